#pragma once

// Importing an existing config into a game's page: the file read as the game's console reads it
// (console.h), what the page can hold goes onto the page, and everything else goes into the alias
// text, so that the config the page writes leaves the game as the file left it.

#include "console.h"
#include "pages.h"

#include <QString>

namespace vr {

struct ImportSummary {
    int settings = 0;   // settings of the page taken from the file
    int keys = 0;       // binding slots taken from the file
    int aliasLines = 0; // lines added to the alias text
    int commented = 0;  // of them, commands kept as comments since they would undo a line of the page
    bool ownFile = false;
    bool clearBindsFirst = false; // an "unbindall" before the file's binds, kept as the page's own
    bool utf16 = false;
};

// Applies a parsed config to the page: settings and slots it can hold, the rest at the end of the
// page's alias text (a file this program wrote brings back its own alias text instead). An
// "unbindall" that only variables precede becomes the page's "clear the game's binds first".
ImportSummary ApplyImport(GameSettings& page, const ParsedConfig& config);

// What an import did, for a box or standard error.
QString ImportSummaryText(const ImportSummary& summary, const QString& fileName, Game game);

// The key list position a console key name stands for in `game` (any case, SEMICOLON, the bare
// or doubled backslash ...); kNoSelection for a key outside the list. "(none)" is never given.
int KeyFromToken(Game game, const QString& token);

} // namespace vr
