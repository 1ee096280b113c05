// vevaruza-rore-cli: writes one game's config file, built as the desktop program builds its page at
// start-up, without opening a window; or the game's alias snippets as a config.

#include "defaults.h"
#include "games.h"
#include "importer.h"
#include "layouts.h"
#include "paths.h"
#include "snippets.h"
#include "writer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

using namespace vr;

namespace {

constexpr const char* kProgram = "vevaruza-rore-cli";
constexpr const char* kGameChoices = "quake, quake2, halflife or quake3 (also 0-3, q_1, q_2, h_l, q_3)";

enum ExitCode { Success = 0, OutputFailed = 1, UsageFailed = 2 };

void Print(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

int UsageError(const QString& message) {
    Print(stderr, QStringLiteral("%1: %2 (see --help)\n").arg(QLatin1String(kProgram), message));
    return UsageFailed;
}

int GameUsageError(const QString& message) {
    return UsageError(QStringLiteral("%1; GAME is %2").arg(message, QLatin1String(kGameChoices)));
}

void Warn(const QString& text) {
    Print(stderr, QStringLiteral("%1: warning: %2\n").arg(QLatin1String(kProgram), text));
}

QString HelpText() {
    return QStringLiteral(
               "Usage: %1 config GAME [--standard-keys] [--data DIR] [--output FILE]\n"
               "       %1 import GAME FILE [--data DIR]\n"
               "       %1 snippets GAME [--output FILE]\n"
               "config: writes GAME's config file, byte for byte as Save As writes it, for the page that\n"
               "start-up builds: the initial selections, then the defaults saved in the data folder.\n"
               "import: reads the config FILE as GAME's console reads it into a fresh page and saves that\n"
               "page as GAME's defaults, as Save as Default does; what the page cannot hold goes into its\n"
               "alias text. A summary goes to standard error.\n"
               "snippets: writes GAME's alias snippets, each as a comment line with its description, its\n"
               "lines and a blank line: itself a config the game can execute.\n"
               "\n"
               "  GAME             %2\n"
               "  --standard-keys  then bind the keys of the standard layout, as Edit > Use Standard\n"
               "                   Keys does (W/A/S/D, mouse, Space, Ctrl, Shift, 1-0, Tab, T, Y ...)\n"
               "  --data DIR       folder of the Numeric and Alias files (default: the data folder\n"
               "                   that the desktop program installed beside this one uses)\n"
               "  --output FILE    file to write; standard output when absent or \"-\"; a device or\n"
               "                   FIFO is written to, never replaced\n"
               "  --help           show this text\n"
               "  --version        show the version\n"
               "\n"
               "Exit status: 0 written, 1 the output could not be written (import: FILE could not be read\n"
               "or the defaults could not be saved), 2 wrong usage.\n"
               "Defaults that cannot be read or applied are reported and the config is still written.\n")
        .arg(QLatin1String(kProgram), QLatin1String(kGameChoices));
}

struct Options {
    QString command;
    QString game;
    std::optional<QString> data;
    std::optional<QString> output;
    bool standardKeys = false;
};

// The value of an option given as "--name VALUE" or "--name=VALUE".
bool TakeValue(const QStringList& args, qsizetype& i, const QString& name, QString& value, QString& error) {
    const QString& arg = args[i];
    if (arg.startsWith(name + QLatin1Char('='))) {
        value = arg.mid(name.size() + 1);
        return true;
    }
    if (arg != name) return false;
    if (i + 1 >= args.size()) {
        error = QStringLiteral("%1 needs a value").arg(name);
        return true;
    }
    value = args[++i];
    return true;
}

// Standard output (no file or "-") or a file written in one step.
int WriteOutput(const std::optional<QString>& output, const QByteArray& text) {
    if (!output || *output == QLatin1String("-")) {
#ifdef Q_OS_WIN
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        const size_t written = std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
        if (written != static_cast<size_t>(text.size()) || std::fflush(stdout) != 0) {
            Print(stderr,
                  QStringLiteral("%1: cannot write to standard output\n").arg(QLatin1String(kProgram)));
            return OutputFailed;
        }
        return Success;
    }
    if (const FileResult result = SaveFileInOneStep(*output, text); !result) {
        Print(stderr,
              QStringLiteral("%1: cannot write %2: %3\n").arg(QLatin1String(kProgram), *output, result.reason));
        return OutputFailed;
    }
    return Success;
}

// import GAME FILE: the file onto a fresh page, saved as the game's defaults.
int ImportIntoDefaults(Game game, const QString& file, const QString& dataFolder) {
    const ParseResult read = ReadConfigFile(game, file);
    if (!read) {
        Print(stderr, QStringLiteral("%1: cannot import %2: %3\n").arg(QLatin1String(kProgram), file, read.problem));
        return OutputFailed;
    }
    GamePages pages;
    ApplyInitialSelections(pages);
    GameSettings& page = pages.page(game);
    const ImportSummary summary = ApplyImport(page, read.config);
    if (const FilesResult saved = SaveGameDefaults(page, dataFolder); !saved) {
        Print(stderr, QStringLiteral("%1: cannot save the defaults in %2: %3\n")
                          .arg(QLatin1String(kProgram), dataFolder, FilesResultText(saved)));
        return OutputFailed;
    }
    Print(stderr, ImportSummaryText(summary, QFileInfo(file).fileName(), game) + QLatin1Char('\n'));
    return Success;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The desktop program's name, so that both find the same per-user folders.
    QCoreApplication::setApplicationName(QLatin1String(ApplicationName));
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    Options options;
    QStringList positional;
    bool onlyPositional = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (onlyPositional || arg == QLatin1String("-") || !arg.startsWith(QLatin1Char('-'))) {
            positional << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            onlyPositional = true;
            continue;
        }
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            Print(stdout, HelpText());
            return Success;
        }
        if (arg == QLatin1String("--version")) {
            Print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), VersionText()));
            return Success;
        }
        if (arg == QLatin1String("--standard-keys")) {
            options.standardKeys = true;
            continue;
        }
        QString value;
        QString error;
        if (TakeValue(args, i, QStringLiteral("--data"), value, error)) {
            if (!error.isEmpty()) return UsageError(error);
            options.data = value;
        } else if (TakeValue(args, i, QStringLiteral("--output"), value, error)) {
            if (!error.isEmpty()) return UsageError(error);
            if (value.isEmpty()) return UsageError(QStringLiteral("--output needs a file name"));
            options.output = value;
        } else {
            return UsageError(QStringLiteral("unknown option %1").arg(arg));
        }
    }

    if (positional.isEmpty())
        return UsageError(QStringLiteral("missing command \"config\", \"import\" or \"snippets\""));
    const bool snippets = positional[0] == QLatin1String("snippets");
    const bool importing = positional[0] == QLatin1String("import");
    if (positional[0] != QLatin1String("config") && !snippets && !importing)
        return UsageError(QStringLiteral("unknown command %1").arg(positional[0]));
    if (positional.size() < 2) return GameUsageError(QStringLiteral("missing GAME"));
    const qsizetype arguments = importing ? 3 : 2;
    if (positional.size() < arguments) return UsageError(QStringLiteral("missing FILE"));
    if (positional.size() > arguments)
        return UsageError(QStringLiteral("unexpected argument %1").arg(positional[arguments]));
    if (importing && options.output)
        return UsageError(QStringLiteral("--output belongs to \"config\", not \"import\""));
    if (importing && options.standardKeys)
        return UsageError(QStringLiteral("--standard-keys belongs to \"config\", not \"import\""));
    const std::optional<Game> game = GameFromWord(positional[1]);
    if (!game) return GameUsageError(QStringLiteral("unknown game %1").arg(positional[1]));
    if (snippets && (options.standardKeys || options.data))
        return UsageError(QStringLiteral("%1 is for the config command")
                              .arg(QLatin1String(options.standardKeys ? "--standard-keys" : "--data")));
    if (snippets) return WriteOutput(options.output, SnippetsConfigText(*game));

    QString dataFolder;
    if (options.data) {
        if (!FolderExists(*options.data))
            return UsageError(QStringLiteral("no folder %1").arg(*options.data));
        dataFolder = *options.data;
        WithTrailingSeparator(dataFolder);
    } else {
        QStringList problems;
        dataFolder = ResolveDataFolder(AppFolder(), &problems);
        for (const QString& problem : problems)
            Warn(problem);
    }
    if (importing) return ImportIntoDefaults(*game, positional[2], dataFolder);

    GamePages pages;
    ApplyInitialSelections(pages);
    GameSettings& page = pages.page(*game);
    const LoadReport report = LoadGameDefaults(page, dataFolder);
    for (const QString& problem : report.problems)
        Warn(dataFolder + problem);
    if (options.standardKeys) ApplyStandardLayout(pages, *game);
    pages.duplicateRuleActive = true;

    return WriteOutput(options.output, GameConfigText(page));
}
