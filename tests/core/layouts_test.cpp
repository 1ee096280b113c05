/*
 * Tests ApplyStandardLayout, which puts one game's standard bindings onto its page of a GamePages
 * set. Each test starts from ApplyInitialSelections, sometimes binds every slot with FillPage,
 * applies the layout, and then checks the result in one of three ways: per-slot keys against
 * StandardKeyFor and StandardLayout, whole bind lines in the text from GameConfigText, or every
 * page's values before and after. The duplicate-rule flag on GamePages is shared state: the layout
 * must keep it off while it rebinds, and turn it back on afterwards.
 */
#include "layouts.h"
#include "writer.h"

#include "format_helpers.h"
#include "pagerules.h"

#include <set>

using namespace vr;
using namespace vr::test;

namespace {

// The config after the layout, as bind lines written by hand: the keys every player looks for first.
struct ExpectedBinds {
    Game game;
    // Each line must appear verbatim among the config's lines; only presence is checked, not
    // order, and other lines may sit between them.
    std::vector<const char*> lines;
};
// One entry per game; a game left out here gets no bind-line check in
// ConfigHoldsTheExpectedBindLines.
const ExpectedBinds kExpected[] = {
    {Game::Quake,
     {R"(bind "w" "+forward")", R"(bind "a" "+moveleft")", R"(bind "s" "+back")", R"(bind "d" "+moveright")",
      R"(bind "MOUSE1" "+attack")", R"(bind "SPACE" "+jump")", R"(bind "CTRL" "+movedown")",
      R"(bind "SHIFT" "+speed")", R"(bind "MWHEELDOWN" "impulse 10")", R"(bind "TAB" "+showscores")",
      R"(bind "t" "messagemode")", R"(bind "y" "messagemode2")", R"(//bind " " "+mlook")"}},
    {Game::Quake2,
     {R"(bind "w" "+forward")", R"(bind "a" "+moveleft")", R"(bind "s" "+back")", R"(bind "d" "+moveright")",
      R"(bind "MOUSE1" "+attack")", R"(bind "SPACE" "+moveup")", R"(bind "CTRL" "+movedown")",
      R"(bind "SHIFT" "+speed")", R"(bind "e" "invuse")", R"(bind "MWHEELDOWN" "weapnext")",
      R"(bind "TAB" "score")", R"(bind "t" "messagemode")", R"(bind "y" "messagemode2")"}},
    {Game::HalfLife,
     {R"(bind "w" "+forward")", R"(bind "a" "+moveleft")", R"(bind "s" "+back")", R"(bind "d" "+moveright")",
      R"(bind "MOUSE1" "+attack")", R"(bind "MOUSE2" "+attack2")", R"(bind "SPACE" "+jump")",
      R"(bind "CTRL" "+duck")", R"(bind "SHIFT" "+speed")", R"(bind "e" "+use")", R"(bind "r" "+reload")",
      R"(bind "1" "slot1")", R"(bind "5" "slot5")", R"(bind "MWHEELUP" "invprev")",
      R"(bind "MWHEELDOWN" "invnext")", R"(bind "TAB" "+showscores")", R"(bind "t" "messagemode")",
      R"(bind "y" "messagemode2")"}},
    {Game::Quake3,
     {R"(bind "w" "+forward")", R"(bind "a" "+moveleft")", R"(bind "s" "+back")", R"(bind "d" "+moveright")",
      R"(bind "MOUSE1" "+attack")", R"(bind "MOUSE2" "+zoom")", R"(bind "SPACE" "+moveup")",
      R"(bind "CTRL" "+movedown")", R"(bind "SHIFT" "+speed")", R"(bind "e" "+button2")",
      R"(bind "1" "weapon 1")", R"(bind "0" "weapon 10")", R"(bind "MWHEELUP" "weapprev")",
      R"(bind "MWHEELDOWN" "weapnext")", R"(bind "TAB" "+scores")", R"(bind "t" "messagemode")",
      R"(bind "y" "messagemode2")"}},
};

TEST(StandardLayout, BindsEverySlotToOneKeyOfTheListOrNone) {
    for (const Game game : kAllGames) {
        SCOPED_TRACE(testing::Message() << game);
        GamePages pages;
        ApplyInitialSelections(pages);
        FillPage(pages.page(game)); // every slot bound beforehand: none keeps its old key
        ApplyStandardLayout(pages, game);
        const GameSettings& page = pages.page(game);
        std::set<int> used;
        int bound = 0;
        for (int slot = 0; slot < page.slotCount(); ++slot) {
            const int key = page.binding(slot);
            // kKeyNoneEntry marks an unbound slot and is the lowest allowed value; any other key
            // must lie below kKeyCount and appear on no other slot.
            EXPECT_GE(key, kKeyNoneEntry) << "slot " << slot;
            EXPECT_LT(key, kKeyCount) << "slot " << slot;
            EXPECT_EQ(key, StandardKeyFor(game, slot)) << "slot " << slot;
            if (key == kKeyNoneEntry) continue;
            ++bound;
            EXPECT_TRUE(used.insert(key).second)
                << "key " << KeyList()[key] << " twice, again on slot " << slot;
        }
        // The count of bound slots must equal the game's StandardLayout entry count.
        EXPECT_EQ(bound, static_cast<int>(StandardLayout(game).size()));
    }
}

TEST(StandardLayout, ConfigHoldsTheExpectedBindLines) {
    for (const ExpectedBinds& expected : kExpected) {
        SCOPED_TRACE(testing::Message() << expected.game);
        GamePages pages;
        ApplyInitialSelections(pages);
        ApplyStandardLayout(pages, expected.game);
        // Splitting on CR LF means each expected line must equal a whole written line byte for
        // byte, quotes included.
        const QList<QByteArray> lines = SplitCrLf(GameConfigText(pages.page(expected.game)));
        for (const char* line : expected.lines)
            EXPECT_TRUE(lines.contains(QByteArray(line))) << line;
    }
}

TEST(StandardLayout, ChangesOnlyTheBindingsOfItsGameAndKeepsTheRuleQuiet) {
    for (const Game game : kAllGames) {
        SCOPED_TRACE(testing::Message() << game);
        GamePages pages;
        ApplyInitialSelections(pages);
        PerGame<PageValues> before;
        for (const Game g : kAllGames) {
            // Every page is filled and snapshotted, so a change on any page, not only the target
            // one, shows up against the saved values.
            FillPage(pages.page(g));
            before[g] = pages.page(g).values();
        }
        // The rule is switched on first; the slot below records whether this page emits
        // bindingChanged while the rule is still on.
        pages.duplicateRuleActive = true;
        bool ruleActiveMeanwhile = false;
        QObject::connect(&pages.page(game), &GameSettings::bindingChanged,
                         [&] { ruleActiveMeanwhile |= pages.duplicateRuleActive; });

        ApplyStandardLayout(pages, game);

        EXPECT_FALSE(ruleActiveMeanwhile);
        EXPECT_TRUE(pages.duplicateRuleActive);
        for (const Game g : kAllGames) {
            const PageValues& after = pages.page(g).values();
            EXPECT_EQ(after.settings, before[g].settings) << g;
            EXPECT_EQ(after.dependentEntries, before[g].dependentEntries) << g;
            // Other games' bindings must be untouched; settings and dependent entries must be
            // unchanged on every page, the target included.
            if (g != game) {
                EXPECT_EQ(after.bindings, before[g].bindings) << g;
            }
        }
        // The target page's bindings must differ, which is certain only because FillPage bound
        // every slot before the layout ran.
        EXPECT_NE(pages.page(game).values().bindings, before[game].bindings);
    }
}

} // namespace
