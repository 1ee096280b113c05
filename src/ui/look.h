#pragma once

#include <QFont>

namespace vr {

// The font of the main window: narrow enough for every caption to fit its place.
QFont ProgramFont();

// The program's pictures (icons, logo) compiled into the library.
void InitUiResources();

} // namespace vr
