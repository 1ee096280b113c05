#include "keys.h"

#include "games.h"

namespace vr {

const std::array<const char*, kKeyCount>& KeyList() {
    return kKeyEntries;
}

QString EngineKeyName(Game game, int key) {
    if (key < 0 || key >= kKeyCount) return {};
    const KeyRow& row = kKeyRows[static_cast<size_t>(key)];
    if (row.cursorBlock && GameDefOf(game).keypad == KeypadTokens::CursorBlock)
        return QString::fromLatin1(row.cursorBlock);
    return QString::fromLatin1(row.token);
}

} // namespace vr
