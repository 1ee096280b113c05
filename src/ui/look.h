#pragma once

#include <QFont>
#include <QIcon>

class QComboBox;

namespace vr {

// The font of the main window: narrow enough for every caption to fit its place.
QFont ProgramFont();

// The program's icon, drawn here so that no icon plugin has to be loaded at start.
QIcon ProgramIcon();

// A long drop-down list opens as a list of at most 20 rows with a scroll bar, showing its current
// entry, whatever the style would do (some open it as tall as the screen).
void MakeScrollingList(QComboBox* box);

// The program's pictures (icons, logo) compiled into the library.
void InitUiResources();

} // namespace vr
