#pragma once

#include "games.h"
#include "textfile.h"

#include <QString>
#include <QStringList>

namespace vr {

// "Default.q_1", "Numeric.h_l", "Alias.q_3" ...: the game's files in the data folder.
QString DefaultFileName(Game game);
QString NumericFileName(Game game);
QString AliasFileName(Game game);

// The Numeric and Alias files' bytes for a page.
QByteArray NumericFileText(const GameSettings& page);
QByteArray AliasFileText(const GameSettings& page);

// Writes the page's Numeric file, then its Alias file, into `dataFolder`, each in one step; stops at
// the first failure, whose reason starts with the file's name ("Numeric.q_2: ...").
FileResult SaveNumericDefaults(const GameSettings& page, const QString& dataFolder);

// Save as Default's three files: the Default file (the config), then the Numeric and Alias files.
FileResult SaveGameDefaults(const GameSettings& page, const QString& dataFolder);

// What loading one game's defaults did. `problems` names file and line of anything that could not
// be read or applied ("Numeric.q_1:27: ..."); an absent Numeric file is no problem. A Numeric file
// that cannot be read whole applies nothing; a value its setting cannot take stops the applying there.
struct LoadReport {
    bool numericFound = false;
    QStringList problems;
};

// Puts one game's saved defaults from `dataFolder` back into its page.
LoadReport LoadGameDefaults(GameSettings& page, const QString& dataFolder);

} // namespace vr
