#pragma once

class QWidget;

namespace vr {

// A list or slider the mouse wheel passes over changes only once it has the keyboard focus: a
// click or Tab gives it that, a wheel turn does not.
void IgnoreWheelUnlessFocused(QWidget* control);

} // namespace vr
