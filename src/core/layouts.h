#pragma once

// The standard key layout: the keys most players use today (W/A/S/D, mouse, Space ...), one table
// per game.

#include "pages.h"

#include <span>

namespace vr {

// One binding of the layout: a slot of its game's Slot names and a position in KeyList.
struct StandardKey {
    int slot;
    int key;
    Game game; // whose names the slot was given in
};

// The layout's keys for `game`; its slots not listed here get "(none)".
std::span<const StandardKey> StandardLayout(Game game);

// The layout's key for one slot: kKeyNoneEntry where the layout has none.
int StandardKeyFor(Game game, int slot);

// Sets every binding slot of `game`'s page to the layout, "(none)" where it has no key. Nothing
// else on the page changes, and the duplicate-key rule stays quiet meanwhile.
void ApplyStandardLayout(GamePages& pages, Game game);

} // namespace vr
