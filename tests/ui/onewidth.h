#pragma once

// What a reader of a config sees in a fixed-pitch box: every glyph as wide as every other.

#include <QFontMetricsF>
#include <QString>
#include <QWidget>

namespace vr::test {

// Empty when the widget's font draws "i", "W", "m" and a blank at one advance, else the advances.
inline QString UnequalAdvances(const QWidget* widget) {
    const QFontMetricsF metrics(widget->font());
    QString seen;
    bool equal = true;
    const qreal first = metrics.horizontalAdvance(QLatin1Char('i'));
    for (QChar c : QStringLiteral("iWm ")) {
        const qreal advance = metrics.horizontalAdvance(c);
        equal = equal && qFuzzyCompare(advance, first);
        seen += QStringLiteral("'%1' %2  ").arg(c).arg(advance);
    }
    return equal ? QString() : widget->font().family() + QStringLiteral(": ") + seen;
}

} // namespace vr::test
