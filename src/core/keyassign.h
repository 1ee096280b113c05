#pragma once

// Giving a binding slot a key that other slots of the page may already hold.

#include "pages.h"

#include <vector>

namespace vr {

// What happens to the slots that already hold the key: Swap gives the first of them the slot's
// old key, Replace gives them "(none)", Cancel leaves the whole page as it is.
enum class KeyConflict { Swap, Replace, Cancel };

// The slots other than `slot` that hold `key`, in table order; none for "(none)" or no selection.
std::vector<int> SlotsHoldingKey(const GameSettings& page, int key, int slot);

// Gives `slot` the key, settling any other holder by `choice` so that no other slot keeps it.
// A slot never loses its own key unless it takes the new one. Returns whether the page changed.
bool AssignKey(GameSettings& page, int slot, int key, KeyConflict choice);

} // namespace vr
