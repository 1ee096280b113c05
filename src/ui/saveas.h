#pragma once

// Save As for a game's page: where the dialog starts and what name a file gets.

#include "appcontext.h"

namespace vr {

// The file Save As suggests for `game`: the last one saved for it, else "autoexec.cfg" in the
// game's config folder on this machine (a bare name when none is found).
QString SuggestedConfigPath(Game game);
// Remembered per game, in the program's settings.
void RememberConfigPath(Game game, const QString& path);

// The path as Save As writes it: a name without an extension gets ".cfg", unless a file of
// exactly that name was chosen.
QString WithConfigSuffix(const QString& path);

// File > Save As... for the selected tab's game.
void SaveGameConfigAs(AppContext& context);

} // namespace vr
