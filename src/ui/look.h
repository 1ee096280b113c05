#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

namespace vr {

// The tables' texts are plain ASCII.
inline QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

// The font of the main window: narrow enough for every caption to fit its place.
QFont ProgramFont();

// A font whose glyphs all have one advance, for the config text boxes; the system's fixed-pitch
// size unless `pointSize` is given.
QFont FixedPitchFont(qreal pointSize = 0);
bool HasEqualAdvances(const QFont& font);

// One of the program's pictures ("logo", "game0" ... "game3", "vevaruza-rore") drawn for a place of
// `size` on a screen of `devicePixelRatio`, over `area` (the whole place when empty), so that it is
// sharp on screens scaled up. Builds without Qt Svg carry each rendered at build time at twice the
// sizes the windows draw it.
QPixmap Picture(const QString& name, QSize size, qreal devicePixelRatio, QRectF area = {});

// The program's icon, drawn here so that no icon plugin has to be loaded at start.
QIcon ProgramIcon();

// The program's style is the platform's, but a drop-down list opens below its box as a list of
// at most its number of visible rows, with a scroll bar and its current entry shown. (Some styles,
// the one of Linux desktops among them, open it over the box as tall as the screen.)
void UseProgramStyle();

// The number of rows a long list shows when it opens.
inline constexpr int kListRows = 20;

// The program's pictures (icons, logo) compiled into the library.
void InitUiResources();

// One of those pictures ("logo", "game0" ... "game3", "vevaruza-rore") drawn to fill `size`. Builds
// without Qt Svg carry it rendered at build time in each size the windows ask for.
QPixmap Picture(const QString& name, QSize size);

} // namespace vr
