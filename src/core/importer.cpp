#include "importer.h"

#include <QCoreApplication>

#include "configlines.h"
#include "gameown.h"
#include "pagerules.h"
#include "paths.h"
#include "quake3ids.h"
#include "textfile.h"
#include "writer.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <unordered_map>

namespace vr {

namespace {

using lines::ConfigLine;
using lines::From;
using lines::LineKind;
using lines::Piece;

// ---- how each game's console reads a file ---------------------------------------------------

enum class Comment {
    AtWord,     // "//" where a word would start; the buffer has already split at ";", so the
                // comment ends there (Quake's and Quake II's COM_Parse)
    AfterBlank, // "//" outside quotes at the line's start or after a blank, to the line's end (Xash3D)
    Anywhere,   // "//" outside quotes to the line's end, and "/* */" (ioquake3's command buffer)
};

struct Dialect {
    bool crEndsCommand; // a lone CR ends a command; else it is a blank, inside quotes part of the string
    Comment comment;
    const char* singleChars;                  // characters that are a word of their own
    bool quoteEndsWord;                       // a quote inside a word starts a new word
    bool macros;                              // "$name" outside quotes stands for a variable's value
    bool dropsUnmatchedQuote;                 // a command with an unmatched quote is not run at all
    std::span<const char* const> setCommands; // "set name value" and the like
};

constexpr const char* kQuake2Set[] = {"set"};
constexpr const char* kQuake3Set[] = {"set", "seta"};

// Where a command ends: Quake's Cbuf_Execute (WinQuake/cmd.c) and Quake II's (qcommon/cmd.c) stop
// at '\n' or an unquoted ';' only, and their tokenizers take a CR for a blank; Half-Life's engine
// keeps Quake's buffer. Quake III's Cbuf_Execute (code/qcommon/cmd.c, ioquake3 alike) also stops
// at '\r'.
const PerGame<Dialect> kDialects = {{{
    {false, Comment::AtWord, "{})(':", false, false, false, {}},
    {false, Comment::AtWord, "", false, true, true, kQuake2Set},
    {false, Comment::AfterBlank, "", false, false, false, {}},
    {true, Comment::Anywhere, "", true, false, false, kQuake3Set},
}}};

// Commands that set a variable named by their first word, in some engine of every game; those that
// undo every line of the page; and those that change a variable by its value.
constexpr const char* kSetLike[] = {"set", "seta", "sets", "setu"};
constexpr const char* kResetsAll[] = {"unbindall", "cvar_restart", "resetall", "resetcfg"};
constexpr const char* kChangesByValue[] = {"toggle", "cycle", "inc"};

bool IsBlank(QChar c) {
    return c.unicode() <= ' ';
}
bool IsBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}
bool At(QStringView text, qsizetype i, char a, char b) {
    return i + 1 < text.size() && text[i] == QLatin1Char(a) && text[i + 1] == QLatin1Char(b);
}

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

// Lines of a text, each without its line end (CR LF, LF or a lone CR).
std::vector<QStringView> SplitLines(QStringView text) {
    std::vector<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsBreak(text[i])) continue;
        lines.push_back(text.mid(start, i - start));
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.mid(start));
    return lines;
}

// Where a file this program wrote keeps its alias text: after its separator line, which follows
// the header. The separator's start and the alias text's start; nullopt for any other file.
std::optional<std::pair<qsizetype, qsizetype>> FindSeparator(QStringView text,
                                                             const lines::Section& section) {
    const QString separator = QLatin1String(section.separator);
    // Earlier versions wrote the hyphens bare.
    const QStringView bare = QStringView(separator).mid(2);
    qsizetype start = 0;
    for (int line = 0; start < text.size(); ++line) {
        qsizetype end = start;
        while (end < text.size() && !IsBreak(text[end]))
            ++end;
        qsizetype next = end;
        if (next < text.size()) next += At(text, next, '\r', '\n') ? 2 : 1;
        const QStringView current = text.mid(start, end - start);
        if (line >= lines::kHeaderLineCount && (current == separator || current == bare))
            return std::make_pair(start, next);
        start = next;
    }
    return std::nullopt;
}

// The alias text as the writer wrote it, back as the page held it.
QString OwnAliasText(QStringView written, const lines::Section& section) {
    QString text = written.toString();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString closing;
    for (const char* line : section.closing)
        closing += QLatin1String(line) + QLatin1Char('\n');
    if (!closing.isEmpty() && text.endsWith(closing)) text.chop(closing.size());
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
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

bool Known(Game game, std::span<const QStringView> words);

} // namespace

// ---- reading ----------------------------------------------------------------------------------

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
    const QString text = wide ? *wide : DecodeWindows1252(marked ? input.sliced(3) : input);
    const Dialect& dialect = kDialects[game];
    const lines::Section& section = lines::SectionOf(game);

    ParseResult result;
    ParsedConfig& config = result.config;
    config.game = game;
    config.utf16 = wide.has_value();

    QStringView pagePart(text);
    if (text.startsWith(lines::HeaderLine(0))) {
        if (const auto separator = FindSeparator(text, section)) {
            config.ownFile = true;
            config.ownAlias = OwnAliasText(QStringView(text).mid(separator->second), section);
            pagePart = QStringView(text).left(separator->first);
            // This program's lines for slots bound to no key: "(none)" has one blank, no selection none.
            const GameDef& def = GameDefOf(game);
            for (const QStringView line : SplitLines(pagePart)) {
                if (!line.startsWith(QLatin1String("//bind \""))) continue;
                for (int slot = 0; slot < static_cast<int>(def.slotDefs.size()); ++slot) {
                    const QString command = QLatin1String(def.slotDefs[slot].command) + QLatin1Char('"');
                    if (line == QLatin1String("//bind \"\" \"") + command)
                        config.unboundSlots.push_back({slot, kNoSelection});
                    else if (line == QLatin1String("//bind \" \" \"") + command)
                        config.unboundSlots.push_back({slot, kKeyNoneEntry});
                }
            }
        }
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

// ---- mapping ----------------------------------------------------------------------------------

namespace {

// A plain decimal number; the consoles' own reading (atof) takes more, but not as the same text.
std::optional<double> Number(QStringView text) {
    char buffer[64];
    if (text.isEmpty() || text.size() >= static_cast<qsizetype>(sizeof buffer)) return std::nullopt;
    qsizetype i = 0;
    size_t used = 0;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) {
        if (text[0] == QLatin1Char('-')) buffer[used++] = '-';
        ++i;
    }
    int digits = 0;
    int points = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
        buffer[used++] = static_cast<char>(c);
    }
    if (digits == 0 || points > 1) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(buffer, buffer + used, value);
    if (error != std::errc() || end != buffer + used) return std::nullopt;
    return value;
}

char16_t Fold(QChar c) {
    const char16_t u = c.unicode();
    return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 32) : u;
}

// Names the consoles compare without case, found without a lower-case copy.
struct NoCase {
    using is_transparent = void;
    size_t operator()(QStringView name) const noexcept {
        size_t hash = 14695981039346656037ull;
        for (const QChar c : name)
            hash = (hash ^ Fold(c)) * 1099511628211ull;
        return hash;
    }
    bool operator()(QStringView a, QStringView b) const noexcept {
        if (a.size() != b.size()) return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (Fold(a[i]) != Fold(b[i])) return false;
        }
        return true;
    }
};
template <typename T> using NameMap = std::unordered_map<QString, T, NoCase, NoCase>;

template <typename T> T Find(const NameMap<T>& map, QStringView name, T otherwise) {
    const auto found = map.find(name);
    return found == map.end() ? otherwise : found->second;
}

bool Is(QStringView word, const char* name) {
    const qsizetype length = static_cast<qsizetype>(std::strlen(name));
    if (word.size() != length) return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (Fold(word[i]) != static_cast<char16_t>(name[i])) return false;
    }
    return true;
}
template <typename Words> bool OneOf(const Words& words, QStringView word) {
    return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return Is(word, w); });
}

// A key as the engines look it up: its name or character without case, the named characters as
// themselves, the doubled backslash earlier versions wrote as one.
QStringView KeyName(QStringView token) {
    if (token == u"\\\\") return u"\\";
    struct Named {
        const char* name;
        const char16_t* character;
    };
    static constexpr Named kNamed[] = {{"semicolon", u";"}, {"space", u" "},     {"tab", u"\t"},
                                       {"enter", u"\r"},    {"escape", u"\x1b"}, {"backspace", u"\x7f"}};
    for (const Named& named : kNamed) {
        if (Is(token, named.name)) return named.character;
    }
    return token;
}

// A slot's command as its words, single blanks between them.
QString CommandWords(QStringView command) {
    bool simple = !command.isEmpty() && !IsBlank(command.front()) && !IsBlank(command.back());
    for (qsizetype i = 1; simple && i < command.size(); ++i)
        simple = !(IsBlank(command[i]) && (command[i] != QLatin1Char(' ') || IsBlank(command[i - 1])));
    return simple ? command.toString() : command.toString().simplified();
}

// What the importer reads of one game's tables.
struct GameTables {
    NameMap<int> keys;                    // key identity: the first list position the writer names so
    std::array<int, kKeyCount> sameKey{}; // a list position: the first one the writer names the same
    NameMap<int> slotOf;                  // a slot's command words: the slot
    std::vector<int> slotWritten;         // a slot: its place among the writer's bind lines
    // The variables and switches the page's lines set ("name", "+mlook"), by number: their lines.
    std::vector<std::vector<const ConfigLine*>> targetLines;
    struct TargetName {
        int target;
        bool synonym; // another name the engine has for it; never taken
    };
    NameMap<TargetName> targets; // lower-case name: the target
    // Per setting: a slider's labels, by position from its least, with the number each shows.
    struct Label {
        QString text;
        std::optional<double> number;
    };
    std::vector<std::vector<Label>> sliderLabels;
    QStringList modelTokens; // Quake3ModelName of every position of the model list
};

// Quake keeps the player's name and colours in variables of its own as well.
struct Synonym {
    Game game;
    const char* name;
    const char* target;
};
constexpr Synonym kSynonyms[] = {{Game::Quake, "_cl_name", "name"}, {Game::Quake, "_cl_color", "color"}};

GameTables BuildTables(Game game) {
    GameTables tables;
    const GameDef& def = GameDefOf(game);
    // Where two entries share a name (Quake's Home and "Num. 7"), the first in the list is taken.
    for (int key = kKeyCount - 1; key > kKeyNoneEntry; --key)
        if (GameCanBind(game, key)) tables.keys[KeyName(EngineKeyName(game, key)).toString()] = key;
    for (int key = kKeyNoneEntry + 1; key < kKeyCount; ++key)
        tables.sameKey[static_cast<size_t>(key)] =
            GameCanBind(game, key) ? Find(tables.keys, KeyName(EngineKeyName(game, key)), kKeyNoneEntry)
                                   : kKeyNoneEntry;
    for (int slot = 0; slot < static_cast<int>(def.slotDefs.size()); ++slot)
        tables.slotOf[CommandWords(QString::fromLatin1(def.slotDefs[slot].command))] = slot;
    tables.slotWritten.resize(def.slotDefs.size());
    int written = 0;
    for (const ConfigLine& line : lines::SectionOf(game).lines) {
        if (line.kind == LineKind::Binds) {
            for (int slot = line.slot; slot <= line.lastSlot; ++slot)
                tables.slotWritten[static_cast<size_t>(slot)] = written++;
        }
    }
    for (const ConfigLine& line : lines::SectionOf(game).lines) {
        QString name;
        if (line.kind == LineKind::Value)
            name = QString::fromLatin1(line.text)
                       .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                       .constLast()
                       .toLower();
        else if (line.kind == LineKind::Bare)
            name = QString::fromLatin1(line.value.on).toLower();
        if (name.isEmpty()) continue;
        if (!tables.targets.count(name)) {
            tables.targets[name] = {static_cast<int>(tables.targetLines.size()), false};
            tables.targetLines.emplace_back();
        }
        tables.targetLines[static_cast<size_t>(tables.targets.at(name).target)].push_back(&line);
    }
    tables.sliderLabels.resize(def.settings.size());
    for (size_t s = 0; s < def.settings.size(); ++s) {
        if (def.settings[s].kind != Kind::Slider) continue;
        const SliderDef& slider = def.settings[s].slider;
        for (int position = slider.minimum; position <= slider.maximum; ++position) {
            const QString text = SliderLabelText(slider.rule, position).value_or(QString()).trimmed();
            tables.sliderLabels[s].push_back({text, Number(text)});
        }
    }
    if (game == Game::Quake3) {
        for (int position = 0; position < static_cast<int>(def.settings[IndexOf(q3::Model)].entries.size());
             ++position)
            tables.modelTokens << Quake3ModelName(position);
    }
    for (const Synonym& synonym : kSynonyms) {
        if (synonym.game == game)
            tables.targets[QLatin1String(synonym.name)] = {
                tables.targets.at(QLatin1String(synonym.target)).target, true};
    }
    return tables;
}

const GameTables& TablesOf(Game game) {
    static const PerGame<GameTables> tables = [] {
        PerGame<GameTables> all;
        for (const Game g : kAllGames)
            all[g] = BuildTables(g);
        return all;
    }();
    return tables[game];
}

// ---- values -----------------------------------------------------------------------------------

// How well a value fits a setting: Near is the nearest the setting holds, so the line stays too.
enum class Fit { None, Near, Exact };

Fit Worse(Fit a, Fit b) {
    return static_cast<int>(a) < static_cast<int>(b) ? a : b;
}

// A value for one setting: a list position, check state or slider position, or a text.
struct Proposal {
    int setting;
    int number = 0;
    QString text;
};

bool SameValue(QStringView value, QStringView reference) {
    const std::optional<double> a = Number(value);
    const std::optional<double> b = Number(reference);
    if (a && b) return *a == *b;
    return value == reference;
}

std::optional<int> WholeNumber(QStringView value) {
    const std::optional<double> number = Number(value);
    if (!number || *number != static_cast<double>(static_cast<long long>(*number)) || std::abs(*number) > 1e6)
        return std::nullopt;
    return static_cast<int>(*number);
}

// The entries of a list as they will be once the proposals so far are applied.
QStringList EntriesFor(const GameSettings& page, int s, const std::vector<Proposal>& proposals) {
    const SettingDef& def = page.setting(s);
    if (!def.followsAnother()) return page.listEntries(s);
    int followed = page.listPosition(def.follows);
    for (const Proposal& p : proposals) {
        if (p.setting == def.follows) followed = p.number;
    }
    return def.entriesFor(followed);
}

Fit ReadSlider(const GameSettings& page, int s, QStringView value, std::vector<Proposal>& out) {
    const SliderDef& slider = page.setting(s).slider;
    const std::optional<double> number = Number(value);
    if (!slider.configUsesLabel) {
        if (!number || *number < slider.minimum || *number > slider.maximum) return Fit::None;
        const int position = static_cast<int>(std::lround(*number));
        out.push_back({s, position});
        return position == *number ? Fit::Exact : Fit::Near;
    }
    int nearest = -1;
    double nearestDistance = 0;
    std::optional<double> low;
    std::optional<double> high;
    const auto& labels = TablesOf(page.game()).sliderLabels[static_cast<size_t>(s)];
    for (int position = slider.minimum; position <= slider.maximum; ++position) {
        const auto& [shown, labelNumber] = labels[static_cast<size_t>(position - slider.minimum)];
        if (shown.isEmpty()) continue;
        if (shown == value || (number && labelNumber && *number == *labelNumber)) {
            out.push_back({s, position});
            return Fit::Exact;
        }
        if (!number || !labelNumber) continue;
        low = low ? std::min(*low, *labelNumber) : *labelNumber;
        high = high ? std::max(*high, *labelNumber) : *labelNumber;
        const double distance = std::abs(*labelNumber - *number);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = position;
            nearestDistance = distance;
        }
    }
    if (nearest < 0 || *number < *low || *number > *high) return Fit::None;
    out.push_back({s, nearest});
    return Fit::Near;
}

Fit ReadQuake3Model(const GameSettings& page, int s, QStringView value, std::vector<Proposal>& out) {
    if (value == Quake3ModelName(-1)) {
        out.push_back({s, -1});
        return Fit::Exact;
    }
    const QStringList& tokens = TablesOf(page.game()).modelTokens;
    int near = -1;
    // The game takes a model without a skin as its default skin.
    const QString withSkin =
        value.contains(QLatin1Char('/')) ? value.toString() : value.toString() + QLatin1String("/default");
    for (int position = 0; position < tokens.size(); ++position) {
        const QString& token = tokens[position];
        if (token == value) {
            out.push_back({s, position});
            return Fit::Exact;
        }
        if (near < 0 && token.compare(withSkin, Qt::CaseInsensitive) == 0) near = position;
    }
    if (near < 0) return Fit::None;
    out.push_back({s, near});
    return Fit::Near;
}

Fit ReadPiece(const GameSettings& page, const Piece& piece, QStringView value, std::vector<Proposal>& out) {
    const int s = piece.setting;
    switch (piece.from) {
    case From::Literal:
        return SameValue(value, QString::fromLatin1(piece.off)) ? Fit::Exact : Fit::None;
    case From::Text:
        // The writer would turn a quote into an apostrophe.
        if (value.contains(QLatin1Char('"'))) return Fit::None;
        out.push_back({s, 0, value.toString()});
        return Fit::Exact;
    case From::Check: {
        const std::optional<int> n = WholeNumber(value);
        if (!n || (*n != 0 && *n != 1)) return Fit::None;
        out.push_back({s, *n});
        return Fit::Exact;
    }
    case From::CheckChoice:
        if (SameValue(value, QString::fromLatin1(piece.off)))
            out.push_back({s, 0});
        else if (SameValue(value, QString::fromLatin1(piece.on)))
            out.push_back({s, 1});
        else
            return Fit::None;
        return Fit::Exact;
    case From::ListPosition:
    case From::ListPositionOrZero: {
        const std::optional<int> n = WholeNumber(value);
        const int lowest = piece.from == From::ListPosition ? -1 : 0;
        const qsizetype entries = page.setting(s).followsAnother()
                                      ? EntriesFor(page, s, out).size()
                                      : static_cast<qsizetype>(page.setting(s).entries.size());
        if (!n || *n < lowest || *n >= entries) return Fit::None;
        out.push_back({s, *n});
        return Fit::Exact;
    }
    case From::ListText: {
        if (value.isEmpty()) {
            out.push_back({s, -1});
            return Fit::Exact;
        }
        const QStringList entries = EntriesFor(page, s, out);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i] == value) {
                out.push_back({s, static_cast<int>(i)});
                return Fit::Exact;
            }
        }
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (QStringView(entries[i]).compare(value, Qt::CaseInsensitive) == 0) {
                out.push_back({s, static_cast<int>(i)});
                return Fit::Near;
            }
        }
        return Fit::None;
    }
    case From::Slider:
        return ReadSlider(page, s, value, out);
    case From::Quake3Model:
        return ReadQuake3Model(page, s, value, out);
    }
    return Fit::None;
}

// What a value line of the file gives its settings; `values` are the words after the variable.
Fit ReadLine(const GameSettings& page, const ConfigLine& line, std::span<const QStringView> values,
             std::vector<Proposal>& out) {
    if (line.kind == LineKind::Bare) {
        if (!values.empty()) return Fit::None;
        out.push_back({line.value.setting, 1});
        return Fit::Exact;
    }
    if (!line.joint) {
        if (values.size() != 1) return Fit::None;
        // A longer line than the console reads would not come back.
        if (line.value.from == From::Text &&
            std::strlen(line.text) + 2 + values[0].size() > static_cast<size_t>(kImportCommandLimit))
            return Fit::None;
        return ReadPiece(page, line.value, values[0], out);
    }
    QStringView first;
    QStringView second;
    if (QLatin1String(line.joint).contains(QLatin1Char('"'))) {
        // Two words; Quake's "color" takes one word for both.
        if (values.size() == 2)
            first = values[0], second = values[1];
        else if (values.size() == 1)
            first = second = values[0];
        else
            return Fit::None;
    } else {
        if (values.size() != 1) return Fit::None;
        const qsizetype at = values[0].indexOf(QLatin1String(line.joint));
        if (at < 0) return Fit::None;
        first = values[0].left(at);
        second = values[0].mid(at + static_cast<qsizetype>(std::strlen(line.joint)));
    }
    const Fit a = ReadPiece(page, line.value, first, out);
    if (a == Fit::None) return Fit::None;
    return Worse(a, ReadPiece(page, line.second, second, out));
}

void Apply(GameSettings& page, const Proposal& p) {
    switch (page.setting(p.setting).kind) {
    case Kind::Text:
    case Kind::Alias:
        page.setText(p.setting, p.text);
        break;
    case Kind::List:
        // Choosing the same model again would refill its skins.
        if (page.listPosition(p.setting) != p.number) page.setListPosition(p.setting, p.number);
        break;
    case Kind::Check:
        page.setChecked(p.setting, p.number != 0);
        break;
    case Kind::Slider:
        page.setSlider(p.setting, p.number);
        break;
    }
}

bool InEffect(const GameSettings& page, const Proposal& p) {
    switch (page.setting(p.setting).kind) {
    case Kind::Text:
    case Kind::Alias:
        return page.text(p.setting) == p.text;
    case Kind::List:
        return page.listPosition(p.setting) == p.number;
    case Kind::Check:
        return page.checked(p.setting) == (p.number != 0);
    case Kind::Slider:
        return page.sliderPosition(p.setting) == p.number;
    }
    return false;
}

// What one command of the file is to the page.
struct Reading {
    enum Role { Other, ResetsAll, Key, Variable } role = Other;
    int target = -1;    // a variable's number, or for a key its list position or its name
    QString keyName;    // a key outside the list
    int firstValue = 0; // a variable's words after its name start here
    bool takeable = false;
    bool changesByValue = false;
    Fit fit = Fit::None;
    std::vector<Proposal> proposals;
    int slot = -1; // a bind line's slot and key, where the page has both
    int key = kNoSelection;
};

Reading Classify(const ImportCommand& command, std::span<const QStringView> t, const GameTables& tables,
                 const Dialect& dialect) {
    Reading r;
    if (t.empty()) return r;
    const QStringView name = t[0];
    const auto variable = [&](QStringView target, int values) {
        const auto found = tables.targets.find(target);
        if (found == tables.targets.end()) return false;
        r.role = Reading::Variable;
        r.target = found->second.target;
        r.firstValue = values;
        r.takeable = command.plain && !found->second.synonym;
        return true;
    };
    const bool bind = Is(name, "bind");
    if (OneOf(kResetsAll, name)) {
        r.role = Reading::ResetsAll;
    } else if ((bind && t.size() >= 3) || (Is(name, "unbind") && t.size() >= 2)) {
        const QStringView key = KeyName(t[1]);
        if (key.isEmpty()) return r;
        r.role = Reading::Key;
        r.key = Find(tables.keys, key, kNoSelection);
        if (r.key == kNoSelection) r.keyName = key.toString().toUpper();
        if (bind && t.size() == 3 && command.plain && r.key != kNoSelection) {
            r.slot = Find(tables.slotOf, CommandWords(t[2]), -1);
            r.takeable = r.slot >= 0;
        }
    } else if (t.size() >= 3 && OneOf(kSetLike, name)) {
        if (variable(t[1], 2)) r.takeable = r.takeable && OneOf(dialect.setCommands, name);
    } else if (t.size() >= 2 && (Is(name, "reset") || OneOf(kChangesByValue, name))) {
        if (variable(t[1], 2)) {
            r.takeable = false;
            r.changesByValue = !Is(name, "reset");
        }
    } else if (name.startsWith(QLatin1Char('+')) || name.startsWith(QLatin1Char('-'))) {
        if (variable(QString(QLatin1Char('+') + name.mid(1).toString()), 1))
            r.takeable = r.takeable && name.startsWith(QLatin1Char('+'));
    } else if (t.size() >= 2) {
        variable(name, 1);
    }
    return r;
}

} // namespace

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

namespace {

bool Known(Game game, std::span<const QStringView> words) {
    if (words.empty()) return true;
    if (Classify(ImportCommand(), words, TablesOf(game), kDialects[game]).role != Reading::Other) return true;
    const QStringView name = words[0];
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

int KeyFromToken(Game game, const QString& token) {
    return Find(TablesOf(game).keys, KeyName(token), kNoSelection);
}

ImportSummary ApplyImport(GameSettings& page, const ParsedConfig& config) {
    const Game game = page.game();
    Q_ASSERT(config.game == game);
    const GameTables& tables = TablesOf(game);
    const std::vector<ImportCommand>& commands = config.commands;
    const size_t count = commands.size();

    // Every key and variable by number: the variables first, then the list's keys, then the keys
    // outside the list.
    const int variables = static_cast<int>(tables.targetLines.size());
    QHash<QString, int> otherKeys;
    std::vector<Reading> readings;
    readings.reserve(count);
    for (const ImportCommand& command : commands) {
        Reading r = Classify(command, config.wordsOf(command), tables, kDialects[game]);
        if (r.role == Reading::Key && r.key != kNoSelection) {
            r.target = variables + r.key;
        } else if (r.role == Reading::Key) {
            // Numbered in order of appearance; the same key again keeps its number.
            if (!otherKeys.contains(r.keyName))
                otherKeys.insert(r.keyName, static_cast<int>(otherKeys.size()));
            r.target = variables + kKeyCount + otherKeys.value(r.keyName);
        }
        readings.push_back(std::move(r));
    }
    // A key's or variable's last command is the one the game keeps.
    std::vector<size_t> last(static_cast<size_t>(variables + kKeyCount + otherKeys.size()), count);
    std::vector<bool> changedByValue(
        static_cast<size_t>(variables)); // their lines stay as they are, in order
    for (size_t i = 0; i < count; ++i) {
        const Reading& r = readings[i];
        if (r.role != Reading::Key && r.role != Reading::Variable) continue;
        last[static_cast<size_t>(r.target)] = i;
        if (r.changesByValue) changedByValue[static_cast<size_t>(r.target)] = true;
    }
    const auto live = [&](size_t i) { return last[static_cast<size_t>(readings[i].target)] == i; };

    ImportSummary summary;
    summary.ownFile = config.ownFile;
    summary.utf16 = config.utf16;

    // An unbindall before anything that binds is where the page's own config starts.
    size_t clearsBinds = count;
    for (size_t i = 0; i < count; ++i) {
        const Reading& r = readings[i];
        if (r.role == Reading::ResetsAll && commands[i].plain && commands[i].wordCount == 1 &&
            Is(config.wordsOf(commands[i])[0], "unbindall")) {
            clearsBinds = i;
            break;
        }
        if (r.role != Reading::Variable) break;
    }
    summary.clearBindsFirst = clearsBinds < count;
    page.setClearBindsFirst(summary.clearBindsFirst);

    // Keys: the first of several keys for one command goes to the slot; a key the file binds
    // elsewhere leaves the slot that held it.
    for (const ParsedConfig::UnboundSlot& unbound : config.unboundSlots)
        page.setBinding(unbound.slot, unbound.key);
    std::array<bool, kKeyCount> fileKeys{};
    std::vector<int> slotTaker(static_cast<size_t>(page.slotCount()), -1);
    for (size_t i = 0; i < count; ++i) {
        Reading& r = readings[i];
        if (r.role != Reading::Key || !live(i)) continue;
        if (r.key != kNoSelection) fileKeys[static_cast<size_t>(r.key)] = true;
        if (r.takeable && slotTaker[static_cast<size_t>(r.slot)] < 0)
            slotTaker[static_cast<size_t>(r.slot)] = static_cast<int>(i);
        else
            r.takeable = false;
    }
    // A bind that a later bind of the same key replaces still takes a free slot where the page
    // writes it before the later one's slot: the game ends the same.
    for (size_t i = 0; i < count; ++i) {
        const Reading& r = readings[i];
        if (r.role != Reading::Key || live(i) || !r.takeable || slotTaker[static_cast<size_t>(r.slot)] >= 0)
            continue;
        const Reading& final = readings[last[static_cast<size_t>(r.target)]];
        if (final.takeable && tables.slotWritten[static_cast<size_t>(r.slot)] <
                                  tables.slotWritten[static_cast<size_t>(final.slot)])
            slotTaker[static_cast<size_t>(r.slot)] = static_cast<int>(i);
    }
    for (int slot = 0; slot < page.slotCount(); ++slot) {
        const int key = page.binding(slot);
        if (key > kKeyNoneEntry && fileKeys[static_cast<size_t>(tables.sameKey[static_cast<size_t>(key)])])
            page.setBinding(slot, kKeyNoneEntry);
    }
    for (int slot = 0; slot < page.slotCount(); ++slot) {
        if (const int i = slotTaker[static_cast<size_t>(slot)]; i >= 0) {
            page.setBinding(slot, readings[static_cast<size_t>(i)].key);
            ++summary.keys;
        }
    }

    // Settings, in file order: a later line wins, as in the game.
    for (size_t i = 0; i < count; ++i) {
        Reading& r = readings[i];
        if (r.role != Reading::Variable || !r.takeable || changedByValue[static_cast<size_t>(r.target)])
            continue;
        const std::span<const QStringView> values =
            config.wordsOf(commands[i]).subspan(static_cast<size_t>(r.firstValue));
        r.fit =
            ReadLine(page, *tables.targetLines[static_cast<size_t>(r.target)].front(), values, r.proposals);
        if (r.fit == Fit::None || !live(i)) continue;
        for (const Proposal& p : r.proposals)
            Apply(page, p);
    }

    // What the page does not write exactly goes to the alias text, in file order; a line that
    // would undo one of the page's if run after it stays as a comment.
    QStringList added;
    QSet<int> settingsTaken;
    const auto inEffect = [&](const Reading& r) {
        return std::all_of(r.proposals.begin(), r.proposals.end(),
                           [&](const Proposal& p) { return InEffect(page, p); });
    };
    for (size_t i = 0; i < count; ++i) {
        const Reading& r = readings[i];
        enum { Drop, Raw, Commented } fate = Raw;
        if (i == clearsBinds) continue;
        switch (r.role) {
        case Reading::Other:
            break;
        case Reading::ResetsAll:
            fate = Commented;
            break;
        case Reading::Key:
            if (live(i)) {
                fate = r.takeable ? Drop : Raw;
            } else {
                // Dropped where the page binds the key to the same command anyway.
                const int bound = r.slot >= 0 ? page.binding(r.slot) : kNoSelection;
                const bool written =
                    bound > kKeyNoneEntry && tables.sameKey[static_cast<size_t>(bound)] == r.key;
                fate = written ? Drop : Commented;
            }
            break;
        case Reading::Variable:
            if (changedByValue[static_cast<size_t>(r.target)]) break;
            if (live(i)) {
                if (r.fit != Fit::None && inEffect(r)) {
                    fate = r.fit == Fit::Exact ? Drop : Raw;
                    for (const Proposal& p : r.proposals)
                        settingsTaken.insert(p.setting);
                }
            } else {
                fate = r.fit == Fit::Exact && inEffect(r) ? Drop : Commented;
            }
            break;
        }
        if (fate == Raw) {
            added << commands[i].text.toString();
        } else if (fate == Commented) {
            added << QLatin1String("// ") + commands[i].text.toString();
            ++summary.commented;
        }
    }
    summary.settings = static_cast<int>(settingsTaken.size());
    summary.aliasLines = static_cast<int>(added.size());

    const int alias = lines::SectionOf(game).alias;
    QString aliasText;
    if (config.ownFile) {
        aliasText = added.join(QLatin1Char('\n'));
        if (!added.isEmpty()) aliasText += QLatin1Char('\n');
        aliasText += config.ownAlias;
    } else {
        aliasText = page.text(alias);
        if (!added.isEmpty()) {
            if (!aliasText.isEmpty() && !aliasText.endsWith(QLatin1Char('\n')))
                aliasText += QLatin1Char('\n');
            aliasText += added.join(QLatin1Char('\n'));
        }
    }
    page.setText(alias, aliasText);
    return summary;
}

QString ImportSummaryText(const ImportSummary& summary, const QString& fileName, Game game) {
    QString text = QCoreApplication::translate("Import", "\"%1\" was imported into the %2 page.\n\n")
                       .arg(fileName, QLatin1String(GameDefOf(game).name));
    text += QCoreApplication::translate("Import", "Settings taken: %1\nKeys taken: %2\nLines added to the alias text: %3")
                .arg(summary.settings)
                .arg(summary.keys)
                .arg(summary.aliasLines);
    if (summary.commented > 0)
        text += QCoreApplication::translate("Import", "\nOf them kept as comments, as they would undo the page: %1")
                    .arg(summary.commented);
    if (summary.clearBindsFirst)
        text += QCoreApplication::translate("Import", "\nThe config clears the game's binds first (unbindall), as the file did.");
    if (summary.ownFile) text += QCoreApplication::translate("Import", "\nThe file's own alias text was taken back as it was.");
    if (summary.utf16) text += QCoreApplication::translate("Import", "\nThe file was read as UTF-16 text.");
    return text;
}

ImportSummary ImportOntoFreshPage(GamePages& pages, Game game, const ParsedConfig& config) {
    ResetGameSettings(pages, game);
    ApplyGameOwnSettings(pages, game);
    const QuietDuplicateRule quiet(pages);
    return ApplyImport(pages.page(game), config);
}

} // namespace vr
