#pragma once

#include <QFont>
#include <QIcon>

namespace vr {

// The font of the main window: narrow enough for every caption to fit its place.
QFont ProgramFont();

// The program's icon, drawn here so that no icon plugin has to be loaded at start.
QIcon ProgramIcon();

// The program's pictures (icons, logo) compiled into the library.
void InitUiResources();

} // namespace vr
