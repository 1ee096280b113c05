#include "defaults.h"

namespace vr {

// To be written: the Numeric and Alias files.
QString DefaultFileName(GameId game) { return QStringLiteral("Default.") + QLatin1String(Game(game).fileCode); }
QString NumericFileName(GameId game) { return QStringLiteral("Numeric.") + QLatin1String(Game(game).fileCode); }
QString AliasFileName(GameId game) { return QStringLiteral("Alias.") + QLatin1String(Game(game).fileCode); }
QByteArray NumericFileText(const GameSettings&) { return {}; }
QByteArray AliasFileText(const GameSettings&) { return {}; }
FileResult SaveNumericDefaults(const GameSettings&, const QString&) { return {}; }
LoadReport LoadGameDefaults(GameSettings&, const QString&) { return {}; }

} // namespace vr
