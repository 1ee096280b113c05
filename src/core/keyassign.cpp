#include "keyassign.h"

namespace vr {

std::vector<int> SlotsHoldingKey(const GameSettings& page, int key, int slot) {
    std::vector<int> holders;
    if (key == kKeyNoneEntry || key == kNoSelection) return holders;
    for (int other = 0; other < page.slotCount(); ++other)
        if (other != slot && page.binding(other) == key) holders.push_back(other);
    return holders;
}

bool AssignKey(GameSettings& page, int slot, int key, KeyConflict choice) {
    if (slot < 0 || slot >= page.slotCount() || key < kNoSelection || key >= kKeyCount) return false;
    const int old = page.binding(slot);
    if (old == key) return false;
    const std::vector<int> holders = SlotsHoldingKey(page, key, slot);
    if (!holders.empty() && choice == KeyConflict::Cancel) return false;
    for (size_t i = 0; i < holders.size(); ++i)
        page.setBinding(holders[i], choice == KeyConflict::Swap && i == 0 ? old : kKeyNoneEntry);
    page.setBinding(slot, key);
    return true;
}

} // namespace vr
