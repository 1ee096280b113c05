/*
 * Checks the rules of the game pages through their public calls. It covers slider label text, the
 * values a new page starts with, unique control names, and refused slider and list positions. It
 * also covers Quake II's model-driven skin list, restoring a whole page through values() and
 * setValues(), the initial selections, Reset, and the duplicate-key check. Most tests build a
 * GamePages or a single Page<Game> and read back bindings, texts, list positions and slider
 * positions. The Reset tests compare values() snapshots against a fresh GamePages given
 * ApplyInitialSelections. The DuplicateKey fixture applies the initial selections before it turns
 * duplicateRuleActive on, so its checks run with Quake III's weapon keys already bound.
 */
#include "game_names.h"
#include "appearance.h"
#include "halflifeids.h"
#include "pagerules.h"
#include "quake2ids.h"
#include "quake3ids.h"
#include "quakeids.h"

#include <gtest/gtest.h>

#include <set>

using namespace vr;

namespace {

// The table pins each rule's mapping from position to text. Volume shows position/10 to one
// decimal (9 gives "0.9") and nothing outside 0..10. Brightness shows 0.50 plus 0.05 per step to
// two decimals (7 gives "0.85") and nothing past 10. Handicap shows "(none)" at 100 and the number
// below it. JoystickThreshold adds 0.15 (1 gives "1.15"). None never gives a label.
TEST(SliderLabelText, RulesAndTheirEdges) {
    // One row of the table: the rule, the slider position, and the text expected, where
    // std::nullopt means SliderLabelText must give no label.
    struct Case {
        LabelRule rule;
        int position;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {LabelRule::Decimal, 30, "30"},       {LabelRule::Decimal, 105, "105"},
        {LabelRule::Decimal, 0, "0"},         {LabelRule::Volume, 0, "0"},
        {LabelRule::Volume, 1, "0.1"},        {LabelRule::Volume, 9, "0.9"},
        {LabelRule::Volume, 10, "1.0"},       {LabelRule::Volume, 11, std::nullopt},
        {LabelRule::Volume, -1, std::nullopt}, {LabelRule::Brightness, 0, "0.50"},
        {LabelRule::Brightness, 1, "0.55"},   {LabelRule::Brightness, 3, "0.65"},
        {LabelRule::Brightness, 7, "0.85"},   {LabelRule::Brightness, 9, "0.95"},
        {LabelRule::Brightness, 10, "1.00"},  {LabelRule::Brightness, 11, std::nullopt},
        {LabelRule::Handicap, 100, "(none)"}, {LabelRule::Handicap, 99, "99"},
        {LabelRule::Handicap, 0, "0"},        {LabelRule::JoystickThreshold, 0, "0.15"},
        {LabelRule::JoystickThreshold, 1, "1.15"}, {LabelRule::None, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        // The rule is printed as its underlying int, so a failing row names both the rule and the
        // position.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.rule) << " @ " << c.position);
        EXPECT_EQ(SliderLabelText(c.rule, c.position), c.text);
    }
}

// A new page binds no slot and holds "//Alias" in its last setting, so the alias setting is the
// final entry of each game's settings table; the slot counts per game are fixed here too.
TEST(GameSettings, NewPageHasTheTablesInitialValues) {
    GamePages pages;
    for (Game g : kAllGames) {
        const GameSettings& page = pages.page(g);
        for (int slot = 0; slot < page.slotCount(); ++slot)
            EXPECT_EQ(page.binding(slot), kNoSelection);
        // size() - 1 picks the last setting of the game's definition.
        EXPECT_EQ(page.text(static_cast<int>(page.def().settings.size()) - 1), "//Alias");
    }
    EXPECT_EQ(pages.page(Game::Quake).slotCount(), 21);
    EXPECT_EQ(pages.page(Game::Quake2).slotCount(), 26);
    EXPECT_EQ(pages.page(Game::HalfLife).slotCount(), 39);
    EXPECT_EQ(pages.page(Game::Quake3).slotCount(), 34);
    // page<Game>() is the typed access that takes the per-game ids directly; page(g) chooses the
    // page at run time and is used with plain indexes.
    EXPECT_EQ(pages.page<Game::Quake>().sliderLabel(q1::Brightness), "0.50");
    EXPECT_EQ(pages.page<Game::Quake>().sliderPosition(q1::ScreenSize), 30);
    EXPECT_EQ(pages.page<Game::Quake3>().sliderLabel(q3::Handicap), "(none)");
    EXPECT_EQ(pages.page<Game::Quake3>().sliderLabel(q3::JoystickThreshold), "0.15");
    EXPECT_EQ(pages.page<Game::HalfLife>().text(hl::DecalLimit), "300");
    EXPECT_EQ(pages.page<Game::Quake>().text(q1::HostName), "(none)");
    // Quake II's skin list stays empty, with no choice (-1), until a model is chosen.
    EXPECT_TRUE(pages.page<Game::Quake2>().listEntries(q2::Skin).isEmpty());
    EXPECT_EQ(pages.page<Game::Quake2>().listPosition(q2::Skin), -1);
}

// Settings and decorations share one set of names per game; insert().second is false on a repeat,
// and the streamed name shows which control is doubled.
TEST(GameSettings, ControlNamesAreUniqueWithinAGame) {
    for (Game g : kAllGames) {
        std::set<std::string> names;
        for (const SettingDef& s : GameDefOf(g).settings)
            EXPECT_TRUE(names.insert(s.name).second) << s.name;
        for (const DecorationDef& d : GameDefOf(g).decorations)
            EXPECT_TRUE(names.insert(d.name).second) << d.name;
    }
}

// ScreenSize starts at 30: 29 and 121 are both refused, and a refused call leaves the position
// where it was.
TEST(GameSettings, SlidersRefusePositionsOutsideTheirRange) {
    Page<Game::Quake> page;
    // IndexOf turns an id into the plain index that the untyped setters take.
    EXPECT_FALSE(page.setSlider(IndexOf(q1::ScreenSize), 29));
    EXPECT_FALSE(page.setSlider(IndexOf(q1::ScreenSize), 121));
    EXPECT_EQ(page.sliderPosition(IndexOf(q1::ScreenSize)), 30);
    // Brightness 7 reads 0.50 + 7 × 0.05 = 0.85, and 0 falls back to the base 0.50.
    EXPECT_TRUE(page.setSlider(IndexOf(q1::Brightness), 7));
    EXPECT_EQ(page.sliderLabel(IndexOf(q1::Brightness)), "0.85");
    EXPECT_TRUE(page.setSlider(IndexOf(q1::Brightness), 0));
    EXPECT_EQ(page.sliderLabel(IndexOf(q1::Brightness)), "0.50");
}

// Quake's shirt colour list has entries 0..13, so 14 is refused; -1 clears the choice, and
// listText then gives an empty string.
TEST(GameSettings, ListsRefusePositionsBeyondTheirEntries) {
    Page<Game::Quake> page;
    EXPECT_FALSE(page.setListPosition(IndexOf(q1::ShirtColor), 14));
    EXPECT_TRUE(page.setListPosition(IndexOf(q1::ShirtColor), 13));
    EXPECT_EQ(page.listText(IndexOf(q1::ShirtColor)), "13 - Blue");
    EXPECT_TRUE(page.setListPosition(IndexOf(q1::ShirtColor), -1));
    EXPECT_EQ(page.listText(IndexOf(q1::ShirtColor)), "");
}

// The table has 14 colours, in which entries 7 and 10, and entries 6 and 12, have the same RGB
// values.
TEST(AppearanceLists, QuakeColoursShareTwoSwatches) {
    const auto colours = QuakeColourTable();
    ASSERT_EQ(colours.size(), 14u);
    // Packs one entry's three channels into a tuple, so whole colours compare with a single
    // EXPECT_EQ.
    auto rgb = [&](int i) { return std::tuple(colours[i].red, colours[i].green, colours[i].blue); };
    EXPECT_EQ(rgb(7), rgb(10));
    EXPECT_EQ(rgb(6), rgb(12));
    EXPECT_EQ(rgb(1), std::tuple(128, 64, 0));
    EXPECT_EQ(rgb(4), std::tuple(192, 0, 0));
}

// Choosing a model refills the skin list with that model's skins (24, 18 and 11 for models 0, 1
// and 2) and selects its first skin, even when the same model is chosen again. No model leaves an
// empty list that refuses every position.
TEST(AppearanceLists, ChoosingAQuake2ModelRefillsTheSkinsAndSelectsTheFirst) {
    Page<Game::Quake2> page;
    int skinSignals = 0;
    // The lambda adds 1 only when the changed setting is the skin list, so it counts skin-change
    // signals alone.
    QObject::connect(&page, &GameSettings::settingChanged, [&](int s) { skinSignals += s == IndexOf(q2::Skin); });

    ASSERT_TRUE(page.setListPosition(IndexOf(q2::Model), 0));
    EXPECT_EQ(page.listEntries(IndexOf(q2::Skin)).size(), 24);
    // indexOf finds kw_orange among model 0's skins, so the test does not depend on its position
    // in that list.
    ASSERT_TRUE(page.setListPosition(IndexOf(q2::Skin), page.listEntries(IndexOf(q2::Skin)).indexOf("kw_orange")));
    EXPECT_EQ(page.listText(IndexOf(q2::Skin)), "kw_orange");

    ASSERT_TRUE(page.setListPosition(IndexOf(q2::Model), 1));
    EXPECT_EQ(page.listEntries(IndexOf(q2::Skin)).size(), 18);
    // Model 1's skins lack kw_orange, so the earlier choice cannot carry over and the first skin,
    // Athena, is selected.
    EXPECT_FALSE(page.listEntries(IndexOf(q2::Skin)).contains("kw_orange"));
    EXPECT_EQ(page.listText(IndexOf(q2::Skin)), "Athena");

    ASSERT_TRUE(page.setListPosition(IndexOf(q2::Model), 2));
    EXPECT_EQ(page.listEntries(IndexOf(q2::Skin)).size(), 11);
    EXPECT_EQ(page.listText(IndexOf(q2::Skin)), "Oni911");
    // Choosing the same model again still starts on its first skin.
    ASSERT_TRUE(page.setListPosition(IndexOf(q2::Skin), 5));
    ASSERT_TRUE(page.setListPosition(IndexOf(q2::Model), 2));
    EXPECT_EQ(page.listPosition(IndexOf(q2::Skin)), 0);

    ASSERT_TRUE(page.setListPosition(IndexOf(q2::Model), -1));
    EXPECT_TRUE(page.listEntries(IndexOf(q2::Skin)).isEmpty());
    EXPECT_EQ(page.listPosition(IndexOf(q2::Skin)), -1);
    EXPECT_FALSE(page.setListPosition(IndexOf(q2::Skin), 0));
    // Skin changes come from seven calls here (five model choices, two skin choices); the bound is
    // a floor, so the test does not depend on how many signals each refill sends.
    EXPECT_GE(skinSignals, 5);
}

// A page put back as it was, skin list included, names only what it changed.
TEST(GameSettings, SetValuesPutsBackAWholePage) {
    // The snapshot holds model 0 with skin 3, Attack on Mouse1 and a player name; the changes that
    // follow touch the model (and through it the skin list), two slots and a slider.
    Page<Game::Quake2> page;
    ASSERT_TRUE(page.setListPosition(IndexOf(q2::Model), 0));
    ASSERT_TRUE(page.setListPosition(IndexOf(q2::Skin), 3));
    page.setBinding(IndexOf(q2::Slot::Attack), KeyIndex("Mouse1"));
    page.setText(IndexOf(q2::PlayerName), "Bitterman");
    const PageValues earlier = page.values();

    ASSERT_TRUE(page.setListPosition(IndexOf(q2::Model), 1));
    page.setBinding(IndexOf(q2::Slot::Attack), KeyIndex("Ctrl"));
    page.setBinding(IndexOf(q2::Slot::Forward), KeyIndex("W"));
    ASSERT_TRUE(page.setSlider(IndexOf(q2::MouseSpeed), 7));
    // The handlers are connected only after the changes, so they record just what setValues()
    // emits.
    std::set<int> changedSlots, changedSettings;
    QObject::connect(&page, &GameSettings::bindingChanged, [&](int slot) { changedSlots.insert(slot); });
    QObject::connect(&page, &GameSettings::settingChanged, [&](int s) { changedSettings.insert(s); });
    page.setValues(earlier);
    EXPECT_TRUE(page.values() == earlier);
    // Skin position 3 is meaningful only within model 0's list, so the model's skins must be back
    // in place before the skin position is applied.
    EXPECT_EQ(page.listText(IndexOf(q2::Skin)), page.listEntries(IndexOf(q2::Skin)).at(3));
    // Only the two slots whose keys differ from the snapshot are signalled; the player name was
    // not changed, so it is absent from the expected settings set.
    EXPECT_EQ(changedSlots, (std::set<int>{IndexOf(q2::Slot::Attack), IndexOf(q2::Slot::Forward)}));
    EXPECT_EQ(changedSettings, (std::set<int>{IndexOf(q2::Model), IndexOf(q2::Skin), IndexOf(q2::MouseSpeed)}));

    // Another game's values do not fit: nothing changes.
    page.setValues(GameSettings(Game::Quake).values());
    EXPECT_TRUE(page.values() == earlier);
}

// ApplyInitialSelections picks the first entry of each list (with Quake II's first model giving
// its first skin) and binds Quake III's weapon slots; every other game keeps all its slots
// unbound.
TEST(InitialSelections, StartFromTheFirstEntriesAndTheWeaponKeys) {
    GamePages pages;
    ApplyInitialSelections(pages);
    EXPECT_EQ(pages.page<Game::Quake>().listPosition(q1::ShirtColor), 0);
    EXPECT_EQ(pages.page<Game::Quake>().listPosition(q1::PantsColor), 0);
    EXPECT_EQ(pages.page<Game::Quake2>().listText(q2::Model), "Male");
    EXPECT_EQ(pages.page<Game::Quake2>().listText(q2::Skin), "Cipher");
    EXPECT_EQ(pages.page<Game::Quake2>().listText(q2::Handness), "Right");
    EXPECT_EQ(pages.page<Game::Quake2>().listText(q2::Crosshair), "(none)");
    EXPECT_EQ(pages.page<Game::HalfLife>().listText(hl::PlayerModel), "Gordon");
    EXPECT_EQ(pages.page<Game::Quake3>().listText(q3::Model), "Anarki -Blue");
    const auto& q3page = pages.page<Game::Quake3>();
    for (int slot = 0; slot < q3page.slotCount(); ++slot) {
        // Slots 0..23 stay unbound, slot 33 gets key 48, and slots 24..32 get 49 upward; for
        // example, slot 30 expects 49 + 6 = 55.
        const int expected = slot < 24 ? kNoSelection : slot == 33 ? 48 : 49 + (slot - 24);
        EXPECT_EQ(q3page.binding(slot), expected) << slot;
    }
    for (Game g : {Game::Quake, Game::Quake2, Game::HalfLife})
        for (int slot = 0; slot < pages.page(g).slotCount(); ++slot)
            EXPECT_EQ(pages.page(g).binding(slot), kNoSelection);
}

// Puts every setting of a page away from its built-in value.
void Scramble(GameSettings& page) {
    // Key 1 + slot gives each slot a key of its own, different from the no-selection value a new
    // page holds.
    for (int slot = 0; slot < page.slotCount(); ++slot) page.setBinding(slot, 1 + slot);
    const GameDef& def = page.def();
    for (int s = 0; s < static_cast<int>(def.settings.size()); ++s) {
        const SettingDef& sd = def.settings[s];
        switch (sd.kind) {
        case Kind::Text:
        case Kind::Alias: page.setText(s, QStringLiteral("changed %1").arg(s)); break;
        // Each list goes to its last entry; a list with no entries gets size() - 1 = -1, which
        // clears the choice.
        case Kind::List: page.setListPosition(s, static_cast<int>(page.listEntries(s).size()) - 1); break;
        case Kind::Check: page.setChecked(s, true); break;
        // A slider goes to its maximum unless it already starts there, in which case it goes to
        // its minimum, so it moves whenever its range has two ends.
        case Kind::Slider: page.setSlider(s, sd.slider.maximum == sd.slider.initial ? sd.slider.minimum
                                                                                       : sd.slider.maximum);
            break;
        }
    }
}

// Reset followed by the initial selections must give the same values as a page that was never
// touched, and a second round must change nothing.
TEST(Reset, FollowedByTheInitialSelectionsGivesAFreshStart) {
    GamePages fresh;
    ApplyInitialSelections(fresh);
    GamePages pages;
    ApplyInitialSelections(pages);
    for (Game g : kAllGames)
        Scramble(pages.page(g));
    for (Game g : kAllGames) {
        ResetGameSettings(pages, g);
        // The initial selections are applied to all pages at once, so they also put the first list
        // entries back on the game just reset.
        ApplyInitialSelections(pages);
        EXPECT_EQ(pages.page(g).values(), fresh.page(g).values()) << "game " << g;
        // Pressing Reset twice changes nothing more.
        ResetGameSettings(pages, g);
        ApplyInitialSelections(pages);
        EXPECT_EQ(pages.page(g).values(), fresh.page(g).values()) << "game " << g;
    }
}

// Resetting Quake leaves Quake II's scrambled values alone. The initial selections that follow set
// only list choices and Quake III's weapon keys: Quake II's model and handedness return to their
// first entries, while its host name keeps the scrambled text.
TEST(Reset, TouchesOnlyItsGameButTheInitialSelectionsActOnAll) {
    GamePages pages;
    ApplyInitialSelections(pages);
    Scramble(pages.page(Game::Quake2));
    Scramble(pages.page(Game::Quake3));
    const PageValues q2Before = pages.page(Game::Quake2).values();
    ResetGameSettings(pages, Game::Quake);
    EXPECT_EQ(pages.page(Game::Quake2).values(), q2Before);
    ApplyInitialSelections(pages);
    EXPECT_EQ(pages.page<Game::Quake2>().listText(q2::Model), "Male");
    EXPECT_EQ(pages.page<Game::Quake2>().listText(q2::Handness), "Right");
    EXPECT_EQ(pages.page<Game::Quake3>().binding(q3::Slot::GrapplingHook), 48);
    EXPECT_EQ(pages.page<Game::Quake2>().text(q2::HostName), q2Before.settings[IndexOf(q2::HostName)].text);

    GamePages untouched;
    // A GamePages that has had no initial selections holds the same values as a GameSettings built
    // on its own.
    EXPECT_EQ(untouched.page(Game::Quake).values(), GameSettings(Game::Quake).values());
}

// The initial selections are applied in SetUp before the duplicate rule is switched on, as at
// startup; each test then sets keys and asks what leaving a slot reports.
class DuplicateKey : public testing::Test {
protected:
    void SetUp() override {
        ApplyInitialSelections(pages);
        pages.duplicateRuleActive = true;
    }
    // Simulates leaving a slot with the key it now holds; the result is the number of messages,
    // one per other slot of the same game that holds that key.
    int Leave(Game g, int slot) {
        GameSettings& page = pages.page(g);
        return CheckDuplicateKey(pages, g, slot, page.binding(slot), page.slotCount());
    }
    GamePages pages;
};

// Leaving the second holder of a key sets that slot to the (none) entry and leaves the first
// holder's key in place.
TEST_F(DuplicateKey, TheSlotLeftGoesToNoneOncePerOtherHolder) {
    auto& q1page = pages.page<Game::Quake>();
    q1page.setBinding(q1::Slot::Attack, 1); // Attack: Mouse1
    q1page.setBinding(q1::Slot::Run, 1);    // Run: Mouse1
    EXPECT_EQ(Leave(Game::Quake, IndexOf(q1::Slot::Run)), 1);
    EXPECT_EQ(q1page.binding(q1::Slot::Run), kKeyNoneEntry);
    EXPECT_EQ(q1page.binding(q1::Slot::Attack), 1);

    // Two other slots already share the key: two messages.
    q1page.setBinding(q1::Slot::ShowScores, 11);
    q1page.setBinding(q1::Slot::TeamMessage, 11);
    q1page.setBinding(q1::Slot::Forward, 11);
    // Forward is the third holder of key 11, so it gets one message for each of the two others,
    // and it alone is cleared.
    EXPECT_EQ(Leave(Game::Quake, IndexOf(q1::Slot::Forward)), 2);
    EXPECT_EQ(q1page.binding(q1::Slot::Forward), kKeyNoneEntry);
    EXPECT_EQ(q1page.binding(q1::Slot::ShowScores), 11);
    EXPECT_EQ(q1page.binding(q1::Slot::TeamMessage), 11);
}

// The (none) entry and no selection are never counted as duplicates, however many slots hold them.
TEST_F(DuplicateKey, NoneAndNoSelectionNeverCount) {
    auto& page = pages.page<Game::Quake2>();
    for (int slot = 0; slot < 5; ++slot)
        page.setBinding(slot, kKeyNoneEntry);
    EXPECT_EQ(Leave(Game::Quake2, IndexOf(q2::Slot::Forward)), 0);
    EXPECT_EQ(Leave(Game::Quake2, IndexOf(q2::Slot::PreviousItem)), 0); // -1, like every other untouched slot
}

// Quake III's last slot, Grappling Hook, takes part, and so do the slots on Half-Life's second
// controls page.
TEST_F(DuplicateKey, TheLastSlotsAndOtherPanesTakePart) {
    pages.page<Game::Quake3>().setBinding(q3::Slot::Attack, 48); // "0" is Grappling Hook's initial key
    EXPECT_EQ(Leave(Game::Quake3, IndexOf(q3::Slot::Attack)), 1);
    EXPECT_EQ(pages.page<Game::Quake3>().binding(q3::Slot::Attack), kKeyNoneEntry);

    pages.page<Game::HalfLife>().setBinding(hl::Slot::TurnRight, 44);
    pages.page<Game::HalfLife>().setBinding(hl::Slot::Quit, 44); // second controls page against the first
    EXPECT_EQ(Leave(Game::HalfLife, IndexOf(hl::Slot::Quit)), 1);
    EXPECT_EQ(pages.page<Game::HalfLife>().binding(hl::Slot::Quit), kKeyNoneEntry);
}

// The same key in two games gives no message, and neither binding is cleared.
TEST_F(DuplicateKey, GamesAreIndependent) {
    pages.page<Game::Quake>().setBinding(q1::Slot::Attack, 11);
    pages.page<Game::Quake2>().setBinding(q2::Slot::Attack, 11);
    EXPECT_EQ(Leave(Game::Quake, IndexOf(q1::Slot::Attack)), 0);
    EXPECT_EQ(Leave(Game::Quake2, IndexOf(q2::Slot::Attack)), 0);
    EXPECT_EQ(pages.page<Game::Quake2>().binding(q2::Slot::Attack), 11);
}

// With the rule switched off, the call reports nothing and keeps the duplicate binding.
TEST_F(DuplicateKey, SilentUntilStartupIsComplete) {
    pages.duplicateRuleActive = false;
    pages.page<Game::Quake>().setBinding(q1::Slot::Attack, 1);
    pages.page<Game::Quake>().setBinding(q1::Slot::ChangeWeapon, 1);
    EXPECT_EQ(Leave(Game::Quake, IndexOf(q1::Slot::ChangeWeapon)), 0);
    EXPECT_EQ(pages.page<Game::Quake>().binding(q1::Slot::ChangeWeapon), 1);
}

} // namespace
