/*
 * Tests the on-screen keyboard and mouse drawing from KeyPlaces, the per-place KeyState list that
 * KeyStates derives from a game page, and the labels from ActionName and ActionShortName. Each
 * KeyPlace is a rectangle with cap text, an optional list entry and a twin flag. KeyStates returns
 * one state per place in the same order, so the tests find a place's position with PlaceOf and use
 * it to index the states.
 */
#include "game_names.h"
#include "keyplaces.h"
#include "quakeids.h"
#include "quake2ids.h"
#include "halflifeids.h"

#include <gtest/gtest.h>

#include <map>

using namespace vr;

namespace {

// Rectangles overlap when they intersect on both axes; right and bottom edges are exclusive, so
// caps that only touch do not count.
bool Overlap(const KeyPlace& a, const KeyPlace& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool InMouse(const KeyPlace& p) {
    return p.left >= kMouseBody.left && p.top >= kMouseBody.top &&
           p.left + p.width <= kMouseBody.left + kMouseBody.width &&
           p.top + p.height <= kMouseBody.top + kMouseBody.height;
}

// Position of the place showing an entry, with twin choosing the second drawing of a key such as
// Shift; places without an entry are skipped and -1 means not found.
int PlaceOf(const char* entry, bool twin = false) {
    const auto places = KeyPlaces();
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i].entry && std::string_view(places[i].entry) == entry && places[i].twin == twin)
            return static_cast<int>(i);
    return -1;
}

// Every key of the list but "(none)" is drawn once (a twin stands beside a drawn key), nothing
// else is named, no two caps overlap, and the mouse's buttons lie in its body, apart from the keyboard.
TEST(KeyPlaces, EveryKeyOfTheListDrawnOnce) {
    std::map<int, int> drawn;
    const auto places = KeyPlaces();
    for (const KeyPlace& p : places) {
        SCOPED_TRACE(p.cap);
        // A place naming an entry must resolve to a real list key other than kKeyNoneEntry.
        const int key = PlaceKey(p);
        if (p.entry) {
            ASSERT_NE(key, kNoSelection) << p.entry;
            EXPECT_NE(key, kKeyNoneEntry);
        }
        // Twins are left out of the count, so a key shown on two caps still counts once.
        if (!p.twin) ++drawn[key];
        EXPECT_GT(p.width, 0);
        EXPECT_GT(p.height, 0);
        EXPECT_GE(p.left, 0);
        EXPECT_GE(p.top, 0);
        EXPECT_LE(p.left + p.width, kKeyPlacesWidth);
        EXPECT_LE(p.top + p.height, kKeyPlacesHeight);
        // Entries beginning with Mouse or [mwheel must lie inside the mouse body, and every other
        // place must end left of it, keeping keyboard and mouse apart.
        const bool mouseButton = QByteArray(p.entry ? p.entry : "").startsWith("Mouse") ||
                                 QByteArray(p.entry ? p.entry : "").startsWith("[mwheel");
        EXPECT_EQ(InMouse(p), mouseButton);
        if (!mouseButton) {
            EXPECT_LT(p.left + p.width, kMouseBody.left);
        }
    }
    for (int key = 1; key < kKeyCount; ++key)
        EXPECT_EQ(drawn[key], 1) << KeyList()[key];
    // A twin must repeat a key that is also drawn on its own, never stand alone.
    for (const KeyPlace& p : places) {
        if (p.twin) {
            EXPECT_EQ(drawn[PlaceKey(p)], 1) << p.cap;
        }
    }
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(Overlap(places[i], places[j])) << places[i].cap << " and " << places[j].cap;
}

TEST(KeyStates, GreyedBoundAndBoundTwice) {
    GamePages pages;
    auto& quake2 = pages.page<Game::Quake2>();
    quake2.setBinding(q2::Slot::Attack, KeyIndex("Mouse1"));
    quake2.setBinding(q2::Slot::NextWeapon, KeyIndex("Shift"));
    quake2.setBinding(q2::Slot::Run, KeyIndex("Shift")); // as a loaded file may leave it
    quake2.setBinding(q2::Slot::Forward, KeyIndex("Caps Lock"));
    // One state per place, so a place position also indexes the states.
    std::vector<KeyState> states = KeyStates(quake2);
    ASSERT_EQ(states.size(), KeyPlaces().size());

    const KeyState& mouse1 = states[static_cast<size_t>(PlaceOf("Mouse1"))];
    EXPECT_TRUE(mouse1.bindable);
    EXPECT_EQ(mouse1.boundSlots, std::vector<int>{IndexOf(q2::Slot::Attack)});
    EXPECT_FALSE(mouse1.boundTwice);
    for (const bool twin : {false, true}) {
        const KeyState& shift = states[static_cast<size_t>(PlaceOf("Shift", twin))];
        // Both Shift caps report the same two slots and boundTwice, since boundTwice follows the
        // key, not the cap.
        EXPECT_EQ(shift.boundSlots, (std::vector<int>{IndexOf(q2::Slot::NextWeapon), IndexOf(q2::Slot::Run)}));
        EXPECT_TRUE(shift.boundTwice);
    }
    EXPECT_EQ(states[static_cast<size_t>(PlaceOf("Caps Lock"))].boundSlots,
              std::vector<int>{IndexOf(q2::Slot::Forward)});
    // Scroll Lock has an entry but the Quake 2 page does not let it be bound, so it is greyed with
    // no slots; the same key is bindable on the Quake page.
    const KeyState& scrollLock = states[static_cast<size_t>(PlaceOf("Scroll Lock"))];
    EXPECT_FALSE(scrollLock.bindable);
    EXPECT_TRUE(scrollLock.boundSlots.empty());
    EXPECT_TRUE(states[static_cast<size_t>(PlaceOf("Home"))].bindable);

    // Quake names "Num. 7" and Home alike: the game keeps one of the two binds.
    auto& quake = pages.page<Game::Quake>();
    quake.setBinding(q1::Slot::Jump, KeyIndex("Home"));
    quake.setBinding(q1::Slot::Forward, KeyIndex("Num. 8"));
    states = KeyStates(quake);
    // boundTwice covers keys the game names alike: Home alone stays single with Num. 8 bound
    // elsewhere, but once Num. 7 is bound too, both Home and Num. 7 are marked while Num. 8 is
    // not.
    EXPECT_FALSE(states[static_cast<size_t>(PlaceOf("Home"))].boundTwice);
    quake.setBinding(q1::Slot::Back, KeyIndex("Num. 7"));
    states = KeyStates(quake);
    EXPECT_TRUE(states[static_cast<size_t>(PlaceOf("Home"))].boundTwice);
    EXPECT_TRUE(states[static_cast<size_t>(PlaceOf("Num. 7"))].boundTwice);
    EXPECT_FALSE(states[static_cast<size_t>(PlaceOf("Num. 8"))].boundTwice);
    EXPECT_TRUE(states[static_cast<size_t>(PlaceOf("Scroll Lock"))].bindable);
    EXPECT_FALSE(states[static_cast<size_t>(PlaceOf("Print Screen"))].bindable);

    // Keys no game binds are greyed in every game.
    for (const Game g : kAllGames) {
        // Places with no entry must be greyed on each game's page.
        const std::vector<KeyState> all = KeyStates(pages.page(g));
        for (size_t i = 0; i < all.size(); ++i) {
            if (!KeyPlaces()[i].entry) {
                EXPECT_FALSE(all[i].bindable) << g << KeyPlaces()[i].cap;
            }
        }
    }
}

TEST(ActionName, LabelWithoutColonAndDoubledBlanksShortenedOnCaps) {
    const GameDef& hl = GameDefOf(Game::HalfLife);
    // ActionName gives the full label, shortened here to Cat., while ActionShortName gives the cap
    // text, which may differ from it, as Strafe right does.
    EXPECT_EQ(ActionName(hl.slotDefs[IndexOf(hl::Slot::WeaponCategory1)]), QStringLiteral("Weapon Cat. 1"));
    EXPECT_EQ(ActionName(hl.slotDefs[IndexOf(hl::Slot::MoveRight)]), QStringLiteral("Move right (strafe)"));
    EXPECT_EQ(ActionShortName(hl.slotDefs[IndexOf(hl::Slot::MoveRight)]), QStringLiteral("Strafe right"));
    EXPECT_EQ(ActionShortName(hl.slotDefs[IndexOf(hl::Slot::Jump)]), QStringLiteral("Jump"));
    const GameDef& q1 = GameDefOf(Game::Quake);
    EXPECT_EQ(ActionName(q1.slotDefs[IndexOf(q1::Slot::StepRight)]), QStringLiteral("Step Right"));
}

} // namespace
