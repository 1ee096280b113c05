// The desktop program as the tests run it as a process: every box is written to stderr and
// answered with OK at once, file dialogs are cancelled.

#include "program.h"
#include "prompter.h"

#include <cstdio>

namespace {

class AutoAnswerPrompter : public vr::Prompter {
  public:
    void message(QWidget*, const QString& title, const QString& text, Icon) override { report(title, text); }
    bool okCancel(QWidget*, const QString& title, const QString& text) override {
        report(title, text);
        return true;
    }
    FileChoice openFile(QWidget*) override { return {}; }
    FileChoice saveFile(QWidget*) override { return {}; }

  private:
    static void report(const QString& title, const QString& text) {
        std::fprintf(stderr, "message: %s: %s\n", qPrintable(title), qPrintable(text));
        std::fflush(stderr);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    AutoAnswerPrompter prompter;
    return vr::RunDesktopProgram(argc, argv, prompter);
}
