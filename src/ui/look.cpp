#include "look.h"

#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#ifdef VR_SVG_PICTURES
#include <QSvgRenderer>
#endif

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

namespace {

// The platform's style, but lists drop down below their box rather than pop up over it: only the
// drop-down kind keeps to a number of rows.
class DropDownListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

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
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(Picture(QStringLiteral("vevaruza-rore"), QSize(size, size)));
    return icon;
}

QPixmap Picture(const QString& name, QSize size) {
    InitResourcesOnce();
#ifdef VR_SVG_PICTURES
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QStringLiteral(":/vr/%1.svg").arg(name)).render(&painter);
    painter.end();
    return pixmap;
#else
    return QPixmap(QStringLiteral(":/vr/%1-%2x%3.png").arg(name).arg(size.width()).arg(size.height()));
#endif
}

void UseProgramStyle() {
    // Once for all windows: a style of its own on each list would make every list's popup at once.
    if (dynamic_cast<const DropDownListStyle*>(QApplication::style())) return;
    QApplication::setStyle(new DropDownListStyle(QStyleFactory::create(QApplication::style()->name())));
}

void InitUiResources() {
    InitResourcesOnce();
}

} // namespace vr
