#include "writer.h"

namespace vr {

// To be written: the config sections.
QString Quake3ModelName(int) { return {}; }
QByteArray GameConfigText(const GameSettings&) { return {}; }
FileResult WriteGameConfig(const QString& path, const GameSettings& page) {
    return SaveFileInOneStep(path, GameConfigText(page));
}

} // namespace vr
