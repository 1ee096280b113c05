#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

namespace vr {

// The tables' texts are plain ASCII.
inline QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

// The font of the main window: narrow enough for every caption to fit its place.
QFont ProgramFont();

// The program's icon, drawn here so that no icon plugin has to be loaded at start.
QIcon ProgramIcon();

// The program's pictures (icons, logo) compiled into the library.
void InitUiResources();

} // namespace vr
