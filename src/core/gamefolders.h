#pragma once

// Where the four games' common engines read their configs, for the file dialogs' side bar.

#include "game.h"

#include <QStringList>

namespace vr {

// The game's config folders that can exist on a machine: the engines' per-user folders under
// `home` and the game's folder in each usual Steam library. Nothing is tested here.
QStringList GameConfigFolders(Game game, const QString& home);

// Of every game's folders, those that are folders on this machine, in game order, each once.
QStringList ExistingGameConfigFolders(const QString& home);

} // namespace vr
