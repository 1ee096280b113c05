#pragma once

#include "pages.h"
#include "textfile.h"

#include <QString>
#include <QStringList>

namespace vr {

// "Default.q_1", "Numeric.h_l", "Alias.q_3" ...: the game's files in the data folder.
QString DefaultFileName(Game game);
QString NumericFileName(Game game);
QString AliasFileName(Game game);
// "Page.q_1" ...: what the page holds beyond the three files (whether the game's binds are cleared
// first). Saved beside them where it says something or is there already.
QString PageFileName(Game game);

// The Numeric and Alias files' bytes for a page.
QByteArray NumericFileText(const GameSettings& page);
QByteArray AliasFileText(const GameSettings& page);
QByteArray PageFileText(const GameSettings& page);

// Writes the page's Numeric and Alias files into `dataFolder`, both or none as far as the system
// allows; a failure's reason starts with the file's name ("Numeric.q_2: ...").
FileResult SaveNumericDefaults(const GameSettings& page, const QString& dataFolder);

// Save as Default: the game's Default, Numeric and Alias files (and its Page file), all or none as
// far as the system allows.
FilesResult SaveGameDefaults(const GameSettings& page, const QString& dataFolder);

// What loading one game's defaults did. `problems` names file and line of anything that could not
// be read or applied ("Numeric.q_1:27: ..."); an absent Numeric file is no problem, but a folder,
// FIFO or device of that name is (it counts as absent). A Numeric file that cannot be read whole
// applies nothing; a value its setting cannot take stops the applying there.
struct LoadReport {
    bool numericFound = false;
    QStringList problems;
};

// Whether any game has saved defaults (a Default or Numeric file) in `dataFolder`.
bool AnyGameDefaultsSaved(const QString& dataFolder);

// Puts one game's saved defaults from `dataFolder` back into its page.
LoadReport LoadGameDefaults(GameSettings& page, const QString& dataFolder);

} // namespace vr
