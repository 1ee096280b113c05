// vr_cli_docs: writes what the build derives from the command table.
//   vr_cli_docs completion OUT         the bash completion
//   vr_cli_docs man TEMPLATE OUT       the man page: its @SYNOPSIS@ and @COMMANDS_AND_OPTIONS@
//                                      lines become those sections, @PROJECT_VERSION@ the version

#include "programtitle.h"
#include "grammar.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

bool Write(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("completion"))
        return Write(args[2], vr::cli::CompletionScript()) ? 0 : 1;
    if (args.size() == 4 && args[1] == QLatin1String("man")) {
        QFile in(args[2]);
        if (!in.open(QIODevice::ReadOnly)) return 1;
        QString text = QString::fromUtf8(in.readAll());
        text.replace(QLatin1String("@PROJECT_VERSION@"), vr::VersionText());
        text.replace(QLatin1String("@SYNOPSIS@\n"), vr::cli::ManSynopsis());
        text.replace(QLatin1String("@COMMANDS_AND_OPTIONS@\n"), vr::cli::ManCommandsAndOptions());
        return Write(args[3], text) ? 0 : 1;
    }
    std::fputs("usage: vr_cli_docs completion OUT | man TEMPLATE OUT\n", stderr);
    return 2;
}
