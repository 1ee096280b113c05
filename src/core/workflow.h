#pragma once

// What the desktop program and the command line both do to pages, once each: the window adds its
// questions and messages around these, the command line its arguments and exit codes.

#include "pages.h"
#include "importer.h"
#include "textfile.h"

#include <QString>
#include <QStringList>

#include <span>

namespace vr {

// Start-up: the initial selections on every page, then the saved defaults of each game in `load`
// from `dataFolder`, each on its own (one that cannot be read leaves the others loading), then the
// duplicate-key rule on. Returns what could not be loaded, game after game.
QStringList StartPages(GamePages& pages, const QString& dataFolder, std::span<const Game> load = kAllGames);

// Reset: one game's page back to its built-in values, then the initial selections on every page.
void ResetPage(GamePages& pages, Game game);

// Import: the game's page reset to the game's own settings with no keys, then the config applied
// with the duplicate-key rule quiet. What the file does not mention keeps the game's own value.
ImportSummary ImportOntoFreshPage(GamePages& pages, Game game, const ParsedConfig& config);

// Remove Default Settings: the game's Numeric, Alias, Page and Default files deleted under the
// folder's lock, after a save that was cut off is completed (its journal would bring the files
// back). Numeric goes first, so that a removal stopped half-way leaves nothing to load; it stops at
// the first file that cannot be deleted, `changed` listing those that were.
FilesResult RemoveGameDefaults(Game game, const QString& dataFolder);

} // namespace vr
