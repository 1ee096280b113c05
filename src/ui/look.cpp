#include "look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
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

bool HasEqualAdvances(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('M'));
    for (QChar c : QStringLiteral("iWm .l0_"))
        if (!qFuzzyCompare(metrics.horizontalAdvance(c), advance)) return false;
    return advance > 0;
}

QFont FixedPitchFont(qreal pointSize) {
    // Fontconfig's "monospace" may name a family without the spacing tag, or a proportional
    // one: take the first candidate whose glyphs really are one width.
    QList<QFont> candidates{QFontDatabase::systemFont(QFontDatabase::FixedFont)};
    for (const char* family : {"DejaVu Sans Mono", "Liberation Mono", "Noto Mono", "Noto Sans Mono",
                               "Nimbus Mono PS", "Courier New", "Cousine", "Consolas", "Courier"})
        candidates.append(QFont(QString::fromLatin1(family)));
    QFont hinted(QStringLiteral("monospace"));
    hinted.setStyleHint(QFont::TypeWriter);
    candidates.append(hinted);
    for (QFont& font : candidates) {
        if (pointSize > 0) font.setPointSizeF(pointSize);
        if (HasEqualAdvances(font)) return font;
    }
    return candidates.constFirst();
}

QPixmap Picture(const QString& name, QSize size, qreal devicePixelRatio, QRectF area) {
    InitResourcesOnce();
    QPixmap pixmap((QSizeF(size) * devicePixelRatio).toSize());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QRectF target = area.isEmpty() ? QRectF(QPointF(), QSizeF(size)) : area;
#ifdef VR_SVG_PICTURES
    QSvgRenderer(QStringLiteral(":/vr/%1.svg").arg(name)).render(&painter, target);
#else
    const QSize drawn = target.size().toSize() * 2;
    const QPixmap rendered(QStringLiteral(":/vr/%1-%2x%3.png").arg(name).arg(drawn.width()).arg(drawn.height()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, rendered, QRectF(rendered.rect()));
#endif
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    // Up to four times the largest size a title bar or task bar asks for, for screens scaled up.
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(Picture(QStringLiteral("vevaruza-rore"), QSize(size, size), 1.0));
    return icon;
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
