#pragma once

#include "prompter.h"

namespace vr {

// The names, version and font the desktop program runs with; the per-user folders follow from
// the names. Needs the QApplication.
void SetUpDesktopApplication();

// The desktop program from its arguments to its end: the application, start-up and the event
// loop. `prompter` answers every box; the tests' self-answering copy passes its own.
int RunDesktopProgram(int& argc, char** argv, Prompter& prompter);

} // namespace vr
