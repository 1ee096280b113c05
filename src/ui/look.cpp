#include "look.h"

#include <QFontInfo>

#include <utility>

static void InitResourcesOnce() {
    // A static library drops its resources unless something refers to them.
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace vr {

QFont ProgramFont() {
    // Sizes chosen so that "Move right (strafe):" fits a binding label's 89 pixels.
    const std::pair<const char*, double> candidates[] = {{"Liberation Sans Narrow", 8.0},
                                                         {"DejaVu Sans Condensed", 7.5}};
    for (const auto& [family, points] : candidates) {
        QFont font(QString::fromLatin1(family));
        font.setPointSizeF(points);
        if (QFontInfo(font).family() == font.family()) return font;
    }
    QFont font;
    font.setPointSizeF(7.0);
    return font;
}

void InitUiResources() { InitResourcesOnce(); }

} // namespace vr
