#include "program.h"
#include "prompter.h"

int main(int argc, char* argv[]) {
    vr::WidgetPrompter prompter;
    return vr::RunDesktopProgram(argc, argv, prompter);
}
