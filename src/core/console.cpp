#include "console.h"

#include "consolewords.h"
#include "paths.h"
#include "textfile.h"
#include "writer.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace vr {

namespace {

using namespace console;

// ioquake3 drops comments in its command buffer, before splitting; "/* */" may span lines.
QString WithoutComments(QStringView text) {
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    bool quoted = false;
    bool slash = false;
    bool star = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (star) {
            if (At(text, i, '*', '/')) {
                star = false;
                ++i;
                *out++ = QLatin1Char(' ');
            }
            continue;
        }
        if (IsBreak(c)) {
            slash = quoted = false;
        } else if (slash) {
            continue;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && At(text, i, '/', '/')) {
            slash = true;
            continue;
        } else if (!quoted && At(text, i, '/', '*')) {
            star = true;
            ++i;
            continue;
        }
        *out++ = c;
    }
    result.truncate(out - result.constData());
    return result;
}

// A CR not followed by LF as a blank, for the consoles that read it so. The alias text breaks its
// lines at a CR, so the one inside quotes becomes a blank as well.
void BlankLoneCarriageReturns(QString& text) {
    QChar* p = text.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == QLatin1Char('\r') && (i + 1 == n || p[i + 1] != QLatin1Char('\n'))) p[i] = QLatin1Char(' ');
    }
}

// Calls `command(text, line)` for every command: the text split into lines at CR LF, LF or CR, and
// each line at ";" outside quotes, as the command buffers do. Stops where `command` says false.
template <typename F> bool ForEachCommand(QStringView text, const Dialect& dialect, F&& command) {
    const QChar* p = text.data();
    const qsizetype n = text.size();
    qsizetype start = 0;
    int line = 1;
    bool quoted = false;
    bool comment = false;
    for (qsizetype i = 0; i <= n; ++i) {
        const char16_t c = i < n ? p[i].unicode() : u'\n';
        if (c == u'\n' || c == u'\r') {
            if (!comment && !command(text.mid(start, i - start), line)) return false;
            if (c == u'\r' && i + 1 < n && p[i + 1] == QLatin1Char('\n')) ++i;
            start = i + 1;
            ++line;
            quoted = comment = false;
        } else if (comment) {
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (quoted) {
        } else if (c == u';') {
            if (!command(text.mid(start, i - start), line)) return false;
            start = i + 1;
        } else if (dialect.comment == Comment::AfterBlank && c == u'/' && i + 1 < n &&
                   p[i + 1] == QLatin1Char('/') && (i == 0 || p[i - 1].unicode() <= ' ')) {
            if (!command(text.mid(start, i - start), line)) return false;
            comment = true;
        }
    }
    return true;
}

bool IsSingle(QChar c, const Dialect& dialect) {
    if (!*dialect.singleChars || c.unicode() >= 0x80 || c.unicode() <= ' ') return false;
    for (const char* single = dialect.singleChars; *single; ++single) {
        if (c.unicode() == static_cast<char16_t>(*single)) return true;
    }
    return false;
}

// One command as the console's tokenizer reads it, its words added to `words`. An empty text:
// nothing to run.
ImportCommand Tokenize(QStringView text, const Dialect& dialect, std::vector<QStringView>& words) {
    ImportCommand command;
    command.firstWord = static_cast<qsizetype>(words.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    qsizetype first = -1;
    qsizetype end = 0;
    bool unmatched = false;
    while (true) {
        while (i < n && IsBlank(text[i]))
            ++i;
        if (i >= n || At(text, i, '/', '/')) break;
        if (first < 0) first = i;
        if (text[i] == QLatin1Char('"')) {
            const qsizetype start = ++i;
            while (i < n && text[i] != QLatin1Char('"'))
                ++i;
            words.push_back(text.mid(start, i - start));
            if (i < n)
                ++i;
            else
                unmatched = true;
            end = i;
            continue;
        }
        if (IsSingle(text[i], dialect)) {
            words.push_back(text.mid(i, 1));
            end = ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < n && !IsBlank(text[i]) && !IsSingle(text[i], dialect)) {
            if (dialect.quoteEndsWord && text[i] == QLatin1Char('"')) break;
            // Engines built with signed characters take the upper half of the code page for blanks.
            if (text[i].unicode() >= 0x80) command.plain = false;
            ++i;
        }
        words.push_back(text.mid(start, i - start));
        end = i;
    }
    command.wordCount = static_cast<qsizetype>(words.size()) - command.firstWord;
    if (first < 0) return command;
    command.text = text.mid(first, end - first);
    if (dialect.macros || dialect.dropsUnmatchedQuote) {
        // Quake II expands macros and counts quotes over the whole command, its comment included.
        bool quoted = false;
        for (const QChar c : text) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (!quoted && c == QLatin1Char('$') && dialect.macros)
                command.plain = false;
        }
        if (quoted && dialect.dropsUnmatchedQuote) {
            words.resize(static_cast<size_t>(command.firstWord));
            command.wordCount = 0;
            command.plain = false;
            command.text = text.trimmed();
        }
    } else if (unmatched) {
        // Runs as read, but the text keeps what stood after the open quote.
        command.text = text.mid(first);
    }
    return command;
}

QString TooLarge() {
    return QStringLiteral("The file is larger than %1 bytes.").arg(kImportSizeLimit);
}

ParseResult Failure(const QString& problem) {
    ParseResult result;
    result.problem = problem;
    return result;
}

// UTF-16 text after its byte order mark; nullopt without the mark, a null string where the rest
// is no UTF-16.
std::optional<QString> DecodeUtf16(const QByteArray& bytes) {
    const bool little = bytes.startsWith("\xFF\xFE");
    if (!little && !bytes.startsWith("\xFE\xFF")) return std::nullopt;
    QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    QString text = decoder.decode(QByteArrayView(bytes).sliced(2));
    if (decoder.hasError() || bytes.size() % 2 != 0) return QString();
    return text;
}

// Commands and variables the consoles of the four games know besides those the pages write, and
// the prefixes their variables' names start with; enough to tell a config from other text.
constexpr const char* kConsoleWords[] = {
    "alias", "exec", "echo", "say", "say_team", "tell", "wait", "cmd", "vstr", "name", "color", "skin",
    "model", "team", "hostname", "connect", "reconnect", "disconnect", "map", "changelevel", "record",
    "stop", "demo", "playdemo", "timedemo", "screenshot", "quit", "exit", "kill", "impulse", "messagemode",
    "messagemode2", "messagemode3", "messagemode4", "centerview", "weapnext", "weapprev", "weaplast",
    "weapon", "use", "give", "god", "noclip", "notarget", "fov", "gamma", "volume", "bgmvolume",
    "crosshair", "viewsize", "sensitivity", "lookspring", "lookstrafe", "freelook", "cd", "music",
    "play", "playvol", "stopsound", "clear", "condump", "writeconfig", "version", "status", "ping",
    "rcon", "rcon_password", "rate", "snaps", "vote", "callvote", "inven", "invuse", "invnext", "invprev",
    "invdrop", "score", "help", "developer", "showfps", "fps_max", "lastinv", "slot1", "slot2", "slot3",
    "slot4", "slot5", "slot6", "slot7", "slot8", "slot9", "slot10", "save", "load", "vid_restart",
    "snd_restart", "unbind", "bind", "toggle", "cycle", "inc", "reset", "gender", "hand", "handicap",
    "headmodel", "password", "spectator", "sensitivity", "cmdlist", "cvarlist", "bindlist", "pause",
    "spray", "snapshot", "invert", "joystick", "vid_gamma", "brightness", "contrast", "fps", "timescale",
};
constexpr const char* kVariablePrefixes[] = {
    "cl_", "cg_", "r_", "gl_", "sv_", "s_", "snd_", "m_", "in_", "joy_", "vid_", "scr_", "con_", "net_",
    "com_", "host_", "ui_", "hud_", "mp_", "g_", "v_", "fs_", "sys_", "bot_", "cm_", "d_", "chase_",
    "_cl_", "cd_", "adr", "sw_", "hl_", "cvar_", "team_", "voice_", "ex_", "sk_", "sp_", "fraglimit",
    "timelimit", "capturelimit", "deathmatch", "coop", "skill", "maxplayers", "pausable",
};

// The variables a game's page sets, by the names the engines know them by.
const NameMap<bool>& PageVariables(Game game) {
    static const PerGame<NameMap<bool>> variables = [] {
        PerGame<NameMap<bool>> all;
        for (const Game g : kAllGames) {
            for (const lines::ConfigLine& line : lines::SectionOf(g).lines) {
                if (const QString name = SetName(line); !name.isEmpty()) all[g][name] = true;
            }
            for (const Synonym& synonym : kSynonyms) {
                if (synonym.game == g) all[g][QLatin1String(synonym.name)] = true;
            }
        }
        return all;
    }();
    return variables[game];
}

// A command that binds a key, resets the game's settings or names a variable of the page, or one
// that some console of the game has.
bool Known(Game game, std::span<const QStringView> words) {
    if (words.empty()) return true;
    const QStringView name = words[0];
    const auto variable = [&](QStringView word) { return PageVariables(game).count(word) > 0; };
    const bool bind = Is(name, "bind");
    if (OneOf(kResetsAll, name)) return true;
    if ((bind && words.size() >= 3) || (Is(name, "unbind") && words.size() >= 2)) {
        if (!KeyName(words[1]).isEmpty()) return true;
    } else if (words.size() >= 3 && OneOf(kSetLike, name)) {
        if (variable(words[1])) return true;
    } else if (words.size() >= 2 && (Is(name, "reset") || OneOf(kChangesByValue, name))) {
        if (variable(words[1])) return true;
    } else if (name.startsWith(QLatin1Char('+')) || name.startsWith(QLatin1Char('-'))) {
        if (variable(QString(QLatin1Char('+') + name.mid(1).toString()))) return true;
    } else if (words.size() >= 2 && variable(name)) {
        return true;
    }
    const auto isWordChar = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
    };
    if (name.size() > 1 && (name[0] == QLatin1Char('+') || name[0] == QLatin1Char('-')) &&
        std::all_of(name.begin() + 1, name.end(), isWordChar))
        return true;
    if (OneOf(kConsoleWords, name)) return true;
    if (!std::all_of(name.begin(), name.end(), isWordChar)) return false;
    return std::any_of(std::begin(kVariablePrefixes), std::end(kVariablePrefixes), [&](const char* prefix) {
        return name.size() > static_cast<qsizetype>(std::strlen(prefix)) - 1 &&
               Is(name.left(static_cast<qsizetype>(std::strlen(prefix))), prefix);
    });
}

} // namespace

ParseResult ParseConfigText(Game game, const QByteArray& input) {
    if (input.size() > kImportSizeLimit) return Failure(TooLarge());
    // Windows editors save "Unicode" as UTF-16 after a byte order mark.
    const std::optional<QString> wide = DecodeUtf16(input);
    if (wide && wide->isNull())
        return Failure(QStringLiteral("The file starts as UTF-16 text but is not UTF-16 text."));
    if (wide ? wide->contains(QChar(0)) : input.contains('\0'))
        return Failure(QStringLiteral("The file holds NUL bytes: it is not a text file."));
    // An editor's UTF-8 mark; the engines reading with signed characters take it for blanks.
    const bool marked = input.startsWith("\xEF\xBB\xBF");
    // A UTF-16 file's characters as the written config will hold them: what the code page has no
    // byte for becomes "?" on the page too, so the page shows what the game will read.
    const QString text = DecodeWindows1252(wide ? EncodeWindows1252(*wide) : marked ? input.sliced(3) : input);
    const Dialect& dialect = kDialects[game];

    ParseResult result;
    ParsedConfig& config = result.config;
    config.game = game;
    config.utf16 = wide.has_value();

    // This program's own file: its alias text and its slots bound to no key are taken back as written.
    QStringView pagePart(text);
    if (std::optional<OwnConfig> own = ReadOwnConfig(game, text)) {
        config.ownFile = true;
        config.ownAlias = std::move(own->alias);
        config.unboundSlots = std::move(own->unboundSlots);
        pagePart = QStringView(text).left(own->pageEnd);
    }

    // The commands' views point into the config's own copy of the text.
    if (dialect.comment == Comment::Anywhere) {
        config.source = WithoutComments(pagePart);
        pagePart = config.source;
    } else {
        config.source = text;
        if (!dialect.crEndsCommand) BlankLoneCarriageReturns(config.source);
        pagePart = QStringView(config.source).left(pagePart.size());
    }

    QString problem;
    const bool read = ForEachCommand(pagePart, dialect, [&](QStringView piece, int line) {
        const ImportCommand command = Tokenize(piece, dialect, config.words);
        // A comment after the command is no part of it.
        const qsizetype length =
            command.text.isEmpty() ? 0 : command.text.data() - piece.data() + command.text.size();
        if (length > kImportCommandLimit) {
            problem = QStringLiteral("Line %1 holds a command longer than the %2 characters a console reads.")
                          .arg(line)
                          .arg(kImportCommandLimit);
            return false;
        }
        if (!command.text.isEmpty()) config.commands.push_back(command);
        return true;
    });
    if (!read) return Failure(problem);
    config.unknownCount = std::count_if(config.commands.begin(), config.commands.end(),
                                        [&](const ImportCommand& command) { return !Known(game, config.wordsOf(command)); });
    result.ok = true;
    return result;
}

ParseResult ReadConfigFile(Game game, const QString& path) {
    const PathState state = ProbePath(path);
    if (state.kind == PathKind::Absent) return Failure(QStringLiteral("The file does not exist."));
    if (state.kind == PathKind::Folder) return Failure(QStringLiteral("It is a folder."));
    if (state.kind == PathKind::Other) return Failure(QStringLiteral("It is not an ordinary file."));
    if (state.kind == PathKind::Unknown) return Failure(state.reason + QLatin1Char('.'));
    // Opened without blocking and checked again on the handle: the name may have changed since.
    QFile file;
    if (const FileResult opened = OpenForReading(file, path); !opened)
        return Failure(QStringLiteral("It cannot be read: %1.").arg(opened.reason));
    if (file.size() > kImportSizeLimit) return Failure(TooLarge());
    const QByteArray bytes = file.read(kImportSizeLimit + 1);
    if (file.error() != QFileDevice::NoError) return Failure(file.errorString());
    ParseResult parsed = ParseConfigText(game, bytes);
    // A blank page saved over the user's defaults would be all an empty file gives.
    if (parsed && parsed.config.commands.empty() && parsed.config.ownAlias.isEmpty())
        return Failure(QStringLiteral("There is nothing to import: the file holds no command."));
    return parsed;
}

} // namespace vr
