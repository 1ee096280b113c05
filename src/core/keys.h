#pragma once

#include <QString>

#include <array>

namespace vr {

// 0 Quake, 1 Quake II, 2 Half-Life, 3 Quake III Arena: also the tab index and every game list's position.
using GameId = int;
inline constexpr int kGameCount = 4;

// A position in KeyList: 0 is "(none)", 1-96 a key, -1 no selection at all.
inline constexpr int kNoKey = -1;
inline constexpr int kKeyNone = 0;
inline constexpr int kKeyCount = 97;

// The entry texts every binding slot offers, in order.
const std::array<const char*, kKeyCount>& KeyList();

// The console's name of a key for one game; empty for a game outside 0-3 or a key outside 0-96.
// "(none)" gives one blank (the writer turns such a line into a comment).
QString EngineKeyName(GameId game, int key);

} // namespace vr
