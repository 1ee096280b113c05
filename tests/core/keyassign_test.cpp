/*
 * Tests AssignKey, which gives one slot of a game page a key and settles any other slots already
 * holding it by a KeyConflict choice, and SlotsHoldingKey, which lists the slots holding a key.
 * Each case builds a fresh GamePages, sets bindings with setBinding, calls AssignKey with a slot
 * index from IndexOf, then reads bindings back, so no state carries from one case to the next.
 */
#include "keyassign.h"
#include "quakeids.h"
#include "quake3ids.h"

#include <gtest/gtest.h>

using namespace vr;

namespace {

int Key(const char* entry) {
    return KeyIndex(entry);
}

// Attack holds Mouse1, Jump Space, Run Shift; each case gives Run a key.
TEST(AssignKey, HoldersAreSettledByTheChoice) {
    using S = q1::Slot;
    // One row: the key given to Run, the conflict choice, whether TeamMessage shares Mouse1 with
    // Attack, the bindings expected afterwards and AssignKey's expected return.
    struct Case {
        const char* name;
        int key;
        KeyConflict choice;
        bool teamAlsoHoldsMouse1;
        int run, attack, team;
        bool changed;
    };
    const int mouse1 = Key("Mouse1"), shift = Key("Shift"), f5 = Key("F5"), none = kKeyNoneEntry;
    const Case cases[] = {
        {"free key, any choice", f5, KeyConflict::Cancel, false, f5, mouse1, none, true},
        {"held, swap", mouse1, KeyConflict::Swap, false, mouse1, shift, none, true},
        {"held, replace", mouse1, KeyConflict::Replace, false, mouse1, none, none, true},
        {"held, cancel", mouse1, KeyConflict::Cancel, false, shift, mouse1, none, false},
        {"held twice, swap", mouse1, KeyConflict::Swap, true, mouse1, shift, none, true},
        {"held twice, replace", mouse1, KeyConflict::Replace, true, mouse1, none, none, true},
        {"held twice, cancel", mouse1, KeyConflict::Cancel, true, shift, mouse1, mouse1, false},
        {"its own key", shift, KeyConflict::Replace, false, shift, mouse1, none, false},
        {"(none) is never held", none, KeyConflict::Cancel, false, none, mouse1, none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePages pages;
        auto& page = pages.page<Game::Quake>();
        page.setBinding(S::Attack, mouse1);
        page.setBinding(S::Jump, Key("Space"));
        page.setBinding(S::Run, shift);
        // When two slots hold Mouse1, Swap can hand Shift to only one of them: the rows expect
        // Attack to get it and TeamMessage to be cleared, while Replace clears both.
        page.setBinding(S::TeamMessage, c.teamAlsoHoldsMouse1 ? mouse1 : none);
        // The return tells whether any binding changed: Cancel on a held key and giving Run its
        // own key both return false and leave every binding as set.
        EXPECT_EQ(AssignKey(page, IndexOf(S::Run), c.key, c.choice), c.changed);
        EXPECT_EQ(page.binding(S::Run), c.run);
        EXPECT_EQ(page.binding(S::Attack), c.attack);
        EXPECT_EQ(page.binding(S::TeamMessage), c.team);
        EXPECT_EQ(page.binding(S::Jump), Key("Space"));
    }
}

// A slot with no key at all hands exactly that to the holder on Swap.
TEST(AssignKey, SwapFromAnEmptySlot) {
    GamePages pages;
    auto& page = pages.page<Game::Quake3>();
    page.setBinding(q3::Slot::Zoom, Key("Z"));
    ASSERT_EQ(page.binding(q3::Slot::Attack), kNoSelection);
    EXPECT_TRUE(AssignKey(page, IndexOf(q3::Slot::Attack), Key("Z"), KeyConflict::Swap));
    EXPECT_EQ(page.binding(q3::Slot::Attack), Key("Z"));
    EXPECT_EQ(page.binding(q3::Slot::Zoom), kNoSelection);
    // The third argument is a slot left out of the search: leaving out Attack finds nothing, and
    // -1 leaves out no slot.
    EXPECT_EQ(SlotsHoldingKey(page, Key("Z"), IndexOf(q3::Slot::Attack)), std::vector<int>{});
    EXPECT_EQ(SlotsHoldingKey(page, Key("Z"), -1), std::vector<int>{IndexOf(q3::Slot::Attack)});
    // A slot index of 99 and the key index kKeyCount, one past the last list entry, are both
    // refused with false.
    EXPECT_FALSE(AssignKey(page, 99, Key("X"), KeyConflict::Swap));
    EXPECT_FALSE(AssignKey(page, IndexOf(q3::Slot::Attack), kKeyCount, KeyConflict::Swap));
}

} // namespace
