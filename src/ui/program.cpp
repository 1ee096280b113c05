#include "program.h"

#include "programtitle.h"
#include "language.h"
#include "look.h"
#include "paths.h"
#include "startup.h"

#include <QApplication>

namespace vr {

void SetUpDesktopApplication() {
    QApplication::setApplicationName(QLatin1String(ApplicationName));
    QApplication::setApplicationVersion(VersionText());
    QGuiApplication::setDesktopFileName(QLatin1String(ApplicationName));
    QApplication::setFont(ProgramFont());
}

int RunDesktopProgram(int& argc, char** argv, Prompter& prompter) {
    QApplication app(argc, argv);
    SetUpDesktopApplication();
    UseLanguage(ChosenLanguage(QCoreApplication::arguments()));
    Startup startup(prompter, AppFolder());
    if (!startup.begin()) return 0;
    return QApplication::exec();
}

} // namespace vr
