#include "keys.h"

#include <vector>

namespace vr {

const std::array<const char*, kKeyCount>& KeyList() {
    return kKeyEntries;
}

QString EngineKeyName(Game game, KeypadTokens keypad, int key) {
    if (key < 0 || key >= kKeyCount) return {};
    if (key >= kFirstKeysCount)
        return QString::fromLatin1(kAddedKeyRows[key - kFirstKeysCount].tokens[GameIndex(game)]);
    const KeyRow& row = kKeyRows[static_cast<size_t>(key)];
    if (row.cursorBlock && keypad == KeypadTokens::CursorBlock)
        return QString::fromLatin1(row.cursorBlock);
    return QString::fromLatin1(row.token);
}

bool GameCanBind(Game game, int key) {
    if (key < 0 || key >= kKeyCount) return false;
    return key < kFirstKeysCount || kAddedKeyRows[key - kFirstKeysCount].tokens[GameIndex(game)] != nullptr;
}

std::span<const int> OfferedKeys(Game game) {
    static const PerGame<std::vector<int>> offered = [] {
        PerGame<std::vector<int>> lists;
        for (const Game g : kAllGames) {
            for (int key = 0; key < kKeyCount; ++key)
                if (GameCanBind(g, key)) lists[g].push_back(key);
        }
        return lists;
    }();
    return offered[game];
}

} // namespace vr
