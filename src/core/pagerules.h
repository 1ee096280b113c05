#pragma once

// What the tables say about a whole page: its initial selections, its reset and the rule that a
// key is bound only once per game.

#include "pages.h"

#include <QObject>

namespace vr {

// The first entry of each appearance and crosshair list and the Quake III Arena weapon keys, on
// all four pages.
void ApplyInitialSelections(GamePages& pages);
// The same for one page only.
void ApplyInitialSelections(GameSettings& page);

// One game's page back to its built-in values. Callers follow it with ApplyInitialSelections.
void ResetGameSettings(GamePages& pages, Game game);

// The rule run when the user leaves binding slot `slot` holding `key`: each other slot of the game
// holding the same key sets `slot` to "(none)" and asks for one "You can't use the same key twice".
// Returns how many times that message is to be shown.
int CheckDuplicateKey(GamePages& pages, Game game, int slot, int key, int count);
inline constexpr const char* DuplicateKeyMessage =
    QT_TRANSLATE_NOOP("Messages", "You can't use the same key twice");

} // namespace vr
