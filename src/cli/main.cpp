// vevaruza-rore-cli: writes one game's config file, built as the desktop program builds its page at
// start-up, without opening a window; or the game's alias snippets as a config.

#include "backups.h"
#include "defaults.h"
#include "gameown.h"
#include "gamefolders.h"
#include "pagerules.h"
#include "programtitle.h"
#include "grammar.h"
#include "importer.h"
#include "layouts.h"
#include "paths.h"
#include "snippets.h"
#include "workflow.h"
#include "writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

using namespace vr;

namespace {

constexpr const char* kProgram = cli::kCliProgram;
const char* const kGameChoices = cli::FindValue(QStringLiteral("GAME"))->help;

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

struct Options {
    std::optional<QString> data;
    std::optional<QString> output;
    std::optional<QString> folder;
    bool standardKeys = false;
    bool gameSettings = false;
    bool leaveOut = false;
    bool force = false;
};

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
int ImportIntoDefaults(Game game, const QString& file, const QString& dataFolder, bool force) {
    const ParseResult read = ReadConfigFile(game, file);
    if (!read) {
        Print(stderr, QStringLiteral("%1: cannot import %2: %3\n").arg(QLatin1String(kProgram), file, read.problem));
        return OutputFailed;
    }
    if (read.config.mostlyUnknown() && !force) {
        Print(stderr, QStringLiteral("%1: cannot import %2: most of its lines are no command %3 knows, it may "
                                     "not be a config (--force imports it anyway)\n")
                          .arg(QLatin1String(kProgram), file, QLatin1String(GameDefOf(game).name)));
        return OutputFailed;
    }
    GamePages pages;
    StartPages(pages, dataFolder, {});
    GameSettings& page = pages.page(game);
    const ImportSummary summary = ImportOntoFreshPage(pages, game, read.config);
    if (const FilesResult saved = SaveGameDefaults(page, dataFolder); !saved) {
        Print(stderr, QStringLiteral("%1: cannot save the defaults in %2: %3\n")
                          .arg(QLatin1String(kProgram), dataFolder, FilesResultText(saved)));
        return OutputFailed;
    }
    Print(stderr, ImportSummaryText(summary, QFileInfo(file).fileName(), game) + QLatin1Char('\n'));
    return Success;
}

// install GAME: the config as autoexec.cfg in a game folder, the old one kept as a backup.
int InstallIntoGame(Game game, const QByteArray& text, const std::optional<QString>& named) {
    const QString folder = named ? *named : DefaultGameFolder(game, FindGameFolders(CurrentFolderPlaces(), game));
    if (folder.isEmpty()) {
        Print(stderr, QStringLiteral("%1: no game folder of %2 found; name one with --folder\n")
                          .arg(QLatin1String(kProgram), QLatin1String(GameDefOf(game).name)));
        return OutputFailed;
    }
    const InstallResult result = InstallConfig(folder, QLatin1String(kAutoexecName), text);
    if (!result) {
        Print(stderr, QStringLiteral("%1: cannot write %2: %3\n")
                          .arg(QLatin1String(kProgram), QDir::toNativeSeparators(result.path), result.reason));
        return OutputFailed;
    }
    RememberGameFolder(game, folder, QLatin1String(kAutoexecName));
    Print(stdout, QStringLiteral("wrote %1\n").arg(QDir::toNativeSeparators(result.path)));
    if (!result.backup.isEmpty())
        Print(stdout, QStringLiteral("kept the old file as %1\n").arg(QDir::toNativeSeparators(result.backup)));
    for (const QString& removed : result.removed)
        Print(stdout, QStringLiteral("removed the older backup %1\n").arg(QDir::toNativeSeparators(removed)));
    return Success;
}

// folders [GAME]: one line per game folder found.
int ListGameFolders(std::optional<Game> game) {
    const QList<GameFolder> found = FindGameFolders(CurrentFolderPlaces(), game);
    for (const GameFolder& folder : found) {
        Print(stdout, QStringLiteral("%1\t%2\t%3\t%4\n")
                          .arg(QLatin1String(GameDefOf(folder.game).word), folder.owner,
                               QLatin1String(folder.hasGameFiles ? "game files" : "settings only"),
                               QDir::toNativeSeparators(folder.path)));
    }
    if (found.isEmpty()) Print(stderr, QStringLiteral("%1: no game folders found\n").arg(QLatin1String(kProgram)));
    return Success;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The desktop program's name, so that both find the same per-user folders.
    QCoreApplication::setApplicationName(QLatin1String(ApplicationName));
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    // Every option the table knows, with its value; checked against the command afterwards.
    QStringList positional;
    QList<std::pair<const cli::OptionDef*, QString>> given;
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
            Print(stdout, cli::CliHelpText());
            return Success;
        }
        if (arg == QLatin1String("--version")) {
            Print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), VersionText()));
            return Success;
        }
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? arg : arg.left(equals);
        const cli::OptionDef* option = cli::FindOption(name);
        if (!option || (!option->value && equals >= 0)) return UsageError(QStringLiteral("unknown option %1").arg(arg));
        QString value;
        if (option->value) {
            if (equals >= 0) {
                value = arg.mid(equals + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return UsageError(QStringLiteral("%1 needs a value").arg(name));
            }
            if (value.isEmpty()) return UsageError(QStringLiteral("%1 needs a value").arg(name));
        }
        given.append({option, value});
    }

    QStringList commandNames;
    for (const cli::CommandDef& command : cli::Commands())
        commandNames << QStringLiteral("\"%1\"").arg(QLatin1String(command.name));
    if (positional.isEmpty())
        return UsageError(QStringLiteral("missing command %1").arg(commandNames.join(QLatin1String(", "))));
    const cli::CommandDef* command = cli::FindCommand(positional[0]);
    if (!command) return UsageError(QStringLiteral("unknown command %1").arg(positional[0]));
    const QStringList allowed = cli::OptionsOf(*command);
    Options options;
    for (const auto& [option, value] : given) {
        const QString name = QLatin1String(option->name);
        if (!allowed.contains(name))
            return UsageError(QStringLiteral("%1 is no option of \"%2\"").arg(name, QLatin1String(command->name)));
        if (name == QLatin1String("--data")) options.data = value;
        if (name == QLatin1String("--output")) options.output = value;
        if (name == QLatin1String("--standard-keys")) options.standardKeys = true;
        if (name == QLatin1String("--force")) options.force = true;
        if (name == QLatin1String("--folder")) options.folder = value;
        if (name == QLatin1String("--game-settings")) options.gameSettings = true;
        if (name == QLatin1String("--leave-out")) options.leaveOut = true;
    }
    const QList<cli::Operand> operands = cli::OperandsOf(*command);
    for (qsizetype i = 0; i < operands.size(); ++i) {
        if (positional.size() > i + 1 || operands[i].optional) continue;
        if (operands[i].name == QLatin1String("GAME")) return GameUsageError(QStringLiteral("missing GAME"));
        return UsageError(QStringLiteral("missing %1").arg(operands[i].name));
    }
    if (positional.size() > operands.size() + 1)
        return UsageError(QStringLiteral("unexpected argument %1").arg(positional[operands.size() + 1]));

    const QString commandName = QLatin1String(command->name);
    if (commandName == QLatin1String("folders")) {
        if (positional.size() < 2) return ListGameFolders(std::nullopt);
        const std::optional<Game> game = GameFromWord(positional[1]);
        if (!game) return GameUsageError(QStringLiteral("unknown game %1").arg(positional[1]));
        return ListGameFolders(*game);
    }
    const bool installing = commandName == QLatin1String("install");
    if (options.folder && !FolderExists(*options.folder))
        return UsageError(QStringLiteral("no folder %1").arg(*options.folder));
    const std::optional<Game> game = GameFromWord(positional[1]);
    if (!game) return GameUsageError(QStringLiteral("unknown game %1").arg(positional[1]));
    if (commandName == QLatin1String("snippets")) return WriteOutput(options.output, SnippetsConfigText(*game));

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
    if (commandName == QLatin1String("import"))
        return ImportIntoDefaults(*game, positional[2], dataFolder, options.force);

    GamePages pages;
    const Game only[] = {*game};
    for (const QString& problem : StartPages(pages, dataFolder, only))
        Warn(dataFolder + problem);
    GameSettings& page = pages.page(*game);
    if (options.gameSettings) ApplyGameOwnSettings(pages, *game);
    if (options.standardKeys) ApplyStandardLayout(pages, *game);

    const QByteArray text = GameConfigText(page, {options.leaveOut});
    if (installing) return InstallIntoGame(*game, text, options.folder);
    return WriteOutput(options.output, text);
}
