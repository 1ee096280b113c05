#include "look.h"

#include <QFontInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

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

QIcon ProgramIcon() {
    InitResourcesOnce();
    QSvgRenderer renderer(QStringLiteral(":/vr/vevaruza-rore.svg"));
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void InitUiResources() {
    InitResourcesOnce();
}

} // namespace vr
