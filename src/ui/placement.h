#pragma once

// Where windows go on their screen: inside its available area (without panels and docks), the
// preview beside the main window where there is room. Rectangles are window frames, title bar and
// borders included, in the screen's logical pixels.

#include <QRect>

class QWidget;

namespace vr {

// The frame moved so that it lies inside `available`; one larger than the area keeps its top-left
// corner in it, so that its title bar can be reached.
QRect KeptInside(QRect frame, const QRect& available);

struct Beside {
    QRect owner;  // where the owner goes (it moves only where both fit no other way)
    QRect window; // the window placed beside it
};

// A window of `size` beside `owner`: right of it, else left of it, else with the owner moved over
// so that both fit side by side, else inside the area at its right. Never taller than the area.
Beside PlaceBeside(const QRect& owner, QSize size, const QRect& available, int gap);

// The frame a top-level window will have: its size and the frame margins the window system gives
// it, or those of `like` (an already shown window) while it has none yet.
QSize FrameSize(const QWidget* window, const QWidget* like = nullptr);

// The available area of the screen a window is on (or the primary screen's).
QRect AvailableArea(const QWidget* window);

// A window centred on its screen's available area and kept inside it.
void MoveCentred(QWidget* window);

// Once shown: a window whose frame reaches beyond its screen's available area moves back inside.
void KeepOnScreen(QWidget* window);

} // namespace vr
