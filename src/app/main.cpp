#include "games.h"
#include "look.h"
#include "paths.h"
#include "prompter.h"
#include "startup.h"

#include <QApplication>

#include <cstdio>

namespace {

#ifdef VR_AUTO_ANSWER
// Built only into the copy of the program that the tests run: every box is written to stderr and
// answered with OK at once, file dialogs are cancelled.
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
using ProgramPrompter = AutoAnswerPrompter;
#else
using ProgramPrompter = vr::WidgetPrompter;
#endif

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vevaruza-rore"));
    QApplication::setApplicationVersion(vr::VersionText());
    QGuiApplication::setDesktopFileName(QStringLiteral("vevaruza-rore"));
    QApplication::setFont(vr::ProgramFont());

    ProgramPrompter prompter;
    vr::Startup startup(prompter, vr::AppFolder());
    if (!startup.begin()) return 0;
    return QApplication::exec();
}
