#include "importer.h"

#include "configlines.h"
#include "textfile.h"
#include "writer.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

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
    Comment comment;
    const char* singleChars;                  // characters that are a word of their own
    bool quoteEndsWord;                       // a quote inside a word starts a new word
    bool macros;                              // "$name" outside quotes stands for a variable's value
    bool dropsUnmatchedQuote;                 // a command with an unmatched quote is not run at all
    std::span<const char* const> setCommands; // "set name value" and the like
};

constexpr const char* kQuake2Set[] = {"set"};
constexpr const char* kQuake3Set[] = {"set", "seta"};

const PerGame<Dialect> kDialects = {{{
    {Comment::AtWord, "{})(':", false, false, false, {}},
    {Comment::AtWord, "", false, true, true, kQuake2Set},
    {Comment::AfterBlank, "", false, false, false, {}},
    {Comment::Anywhere, "", true, false, false, kQuake3Set},
}}};

// Commands that set a variable named by their first word, in some engine of every game; those that
// undo every line of the page; and those that change a variable by its value.
constexpr const char* kSetLike[] = {"set", "seta", "sets", "setu"};
constexpr const char* kResetsAll[] = {"unbindall", "cvar_restart", "resetall", "resetcfg"};
constexpr const char* kChangesByValue[] = {"toggle", "cycle", "inc"};

template <size_t N> bool OneOf(const char* const (&words)[N], const QString& word) {
    return std::any_of(std::begin(words), std::end(words),
                       [&](const char* w) { return word == QLatin1String(w); });
}
bool OneOf(std::span<const char* const> words, const QString& word) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return word == QLatin1String(w); });
}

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
    QString out;
    out.reserve(text.size());
    bool quoted = false;
    bool slash = false;
    bool star = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (star) {
            if (At(text, i, '*', '/')) {
                star = false;
                ++i;
                out += QLatin1Char(' ');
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
        out += c;
    }
    return out;
}

// The commands of one line: split at ";" outside quotes, as the command buffers do.
void SplitLine(QStringView line, const Dialect& dialect, std::vector<QStringView>& out) {
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char(';')) {
            out.push_back(line.mid(start, i - start));
            start = i + 1;
        } else if (!quoted && dialect.comment == Comment::AfterBlank && At(line, i, '/', '/') &&
                   (i == 0 || IsBlank(line[i - 1]))) {
            out.push_back(line.mid(start, i - start));
            return;
        }
    }
    out.push_back(line.mid(start));
}

bool IsSingle(QChar c, const Dialect& dialect) {
    return c.unicode() < 0x80 && c.unicode() != 0 && std::strchr(dialect.singleChars, c.toLatin1());
}

// One command as the console's tokenizer reads it. An empty text: nothing to run.
ImportCommand Tokenize(QStringView text, const Dialect& dialect) {
    ImportCommand command;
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
            command.tokens << text.mid(start, i - start).toString();
            if (i < n)
                ++i;
            else
                unmatched = true;
            end = i;
            continue;
        }
        if (IsSingle(text[i], dialect)) {
            command.tokens << QString(text[i]);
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
        command.tokens << text.mid(start, i - start).toString();
        end = i;
    }
    if (first < 0) return command;
    command.text = text.mid(first, end - first).toString();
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
            command.tokens.clear();
            command.plain = false;
            command.text = text.trimmed().toString();
        }
    } else if (unmatched) {
        // Runs as read, but the text keeps what stood after the open quote.
        command.text = text.mid(first).toString();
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

} // namespace

// ---- reading ----------------------------------------------------------------------------------

ParseResult ParseConfigText(Game game, const QByteArray& input) {
    if (input.size() > kImportSizeLimit) return Failure(TooLarge());
    if (input.contains('\0'))
        return Failure(QStringLiteral("The file holds NUL bytes: it is not a text file."));
    QByteArrayView bytes(input);
    // An editor's UTF-8 mark; the engines reading with signed characters take it for blanks.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    const QString text = DecodeWindows1252(bytes.toByteArray());
    const Dialect& dialect = kDialects[game];
    const lines::Section& section = lines::SectionOf(game);

    ParseResult result;
    ParsedConfig& config = result.config;
    config.game = game;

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

    QString uncommented;
    if (dialect.comment == Comment::Anywhere) {
        uncommented = WithoutComments(pagePart);
        pagePart = uncommented;
    }

    std::vector<QStringView> pieces;
    const std::vector<QStringView> lineViews = SplitLines(pagePart);
    for (size_t lineIndex = 0; lineIndex < lineViews.size(); ++lineIndex) {
        const QStringView line = lineViews[lineIndex];
        pieces.clear();
        SplitLine(line, dialect, pieces);
        for (const QStringView piece : pieces) {
            if (piece.size() > kImportCommandLimit) {
                return Failure(
                    QStringLiteral("Line %1 holds a command longer than the %2 characters a console "
                                   "reads.")
                        .arg(lineIndex + 1)
                        .arg(kImportCommandLimit));
            }
            ImportCommand command = Tokenize(piece, dialect);
            if (!command.text.isEmpty()) config.commands.push_back(std::move(command));
        }
    }
    result.ok = true;
    return result;
}

ParseResult ReadConfigFile(Game game, const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return Failure(QStringLiteral("The file does not exist."));
    if (info.isDir()) return Failure(QStringLiteral("It is a folder."));
    if (!info.isFile()) return Failure(QStringLiteral("It is not an ordinary file."));
    if (info.size() > kImportSizeLimit) return Failure(TooLarge());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Failure(file.errorString());
    const QByteArray bytes = file.read(kImportSizeLimit + 1);
    if (file.error() != QFileDevice::NoError) return Failure(file.errorString());
    return ParseConfigText(game, bytes);
}

// ---- mapping ----------------------------------------------------------------------------------

namespace {

// A key as the engines look it up: names without case, a single character as lower case, the
// named characters as themselves.
QString KeyIdentity(const QString& token) {
    if (token.size() == 1) return token.toLower();
    if (token == QLatin1String("\\\\")) return QStringLiteral("\\");
    const QString upper = token.toUpper();
    static const QHash<QString, QString> named = {
        {QStringLiteral("SEMICOLON"), QStringLiteral(";")},
        {QStringLiteral("SPACE"), QStringLiteral(" ")},
        {QStringLiteral("TAB"), QStringLiteral("\t")},
        {QStringLiteral("ENTER"), QStringLiteral("\r")},
        {QStringLiteral("ESCAPE"), QStringLiteral("\x1b")},
        {QStringLiteral("BACKSPACE"), QStringLiteral("\x7f")},
    };
    return named.value(upper, upper);
}

QString CommandWords(const QString& command) {
    return command.simplified().toLower();
}

// What the importer reads of one game's tables.
struct GameTables {
    QHash<QString, int> keys;   // key identity: the first list position that the writer names so
    QHash<QString, int> slotOf; // a slot's command words: the slot
    // A variable or switch the page's lines set ("name", "+mlook"): the lines that set it.
    QHash<QString, std::vector<const ConfigLine*>> targets;
    QHash<QString, QString> synonyms; // another name the engine has for a target; never taken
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
    for (int key = kKeyCount - 1; key > kKeyNoneEntry; --key)
        tables.keys.insert(KeyIdentity(EngineKeyName(game, key)), key);
    for (int slot = 0; slot < static_cast<int>(def.slotDefs.size()); ++slot)
        tables.slotOf.insert(CommandWords(QLatin1String(def.slotDefs[slot].command)), slot);
    for (const ConfigLine& line : lines::SectionOf(game).lines) {
        QString target;
        if (line.kind == LineKind::Value)
            target = QString::fromLatin1(line.text)
                         .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                         .constLast()
                         .toLower();
        else if (line.kind == LineKind::Bare)
            target = QString::fromLatin1(line.value.on).toLower();
        if (!target.isEmpty()) tables.targets[target].push_back(&line);
    }
    for (const Synonym& synonym : kSynonyms) {
        if (synonym.game == game)
            tables.synonyms.insert(QLatin1String(synonym.name), QLatin1String(synonym.target));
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

// A plain decimal number; the consoles' own reading (atof) takes more, but not as the same text.
std::optional<double> Number(QStringView text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
    int digits = 0;
    int points = 0;
    for (; i < text.size(); ++i) {
        if (text[i].isDigit() && text[i].unicode() < 0x80)
            ++digits;
        else if (text[i] == QLatin1Char('.'))
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1) return std::nullopt;
    bool ok = false;
    const double value = text.toString().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

bool SameValue(const QString& value, const QString& reference) {
    const std::optional<double> a = Number(value);
    const std::optional<double> b = Number(reference);
    if (a && b) return *a == *b;
    return value == reference;
}

std::optional<int> WholeNumber(const QString& value) {
    const std::optional<double> number = Number(value);
    if (!number || *number != static_cast<double>(static_cast<long long>(*number)) || std::abs(*number) > 1e6)
        return std::nullopt;
    return static_cast<int>(*number);
}

// The entries of a list as they will be once the proposals so far are applied.
QStringList EntriesFor(const GameSettings& page, int s, const std::vector<Proposal>& proposals) {
    const SettingDef& def = page.setting(s);
    if (!def.entriesFor) return page.listEntries(s);
    int followed = page.listPosition(def.follows);
    for (const Proposal& p : proposals) {
        if (p.setting == def.follows) followed = p.number;
    }
    return def.entriesFor(followed);
}

Fit ReadSlider(const GameSettings& page, int s, const QString& value, std::vector<Proposal>& out) {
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
    for (int position = slider.minimum; position <= slider.maximum; ++position) {
        const std::optional<QString> label = SliderLabelText(slider.rule, position);
        if (!label) continue;
        const QString shown = label->trimmed();
        const std::optional<double> labelNumber = Number(shown);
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

Fit ReadQuake3Model(const GameSettings& page, int s, const QString& value, std::vector<Proposal>& out) {
    if (value == Quake3ModelName(-1)) {
        out.push_back({s, -1});
        return Fit::Exact;
    }
    const int count = static_cast<int>(page.setting(s).entries.size());
    int near = -1;
    // The game takes a model without a skin as its default skin.
    const QString withSkin = value.contains(QLatin1Char('/')) ? value : value + QLatin1String("/default");
    for (int position = 0; position < count; ++position) {
        const QString token = Quake3ModelName(position);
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

Fit ReadPiece(const GameSettings& page, const Piece& piece, const QString& value,
              std::vector<Proposal>& out) {
    const int s = piece.setting;
    switch (piece.from) {
    case From::Literal:
        return SameValue(value, QString::fromLatin1(piece.off)) ? Fit::Exact : Fit::None;
    case From::Text:
        // The writer would turn a quote into an apostrophe.
        if (value.contains(QLatin1Char('"'))) return Fit::None;
        out.push_back({s, 0, value});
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
        if (!n || *n < lowest || *n >= page.listEntries(s).size()) return Fit::None;
        out.push_back({s, *n});
        return Fit::Exact;
    }
    case From::ListText: {
        if (value.isEmpty()) {
            out.push_back({s, -1});
            return Fit::Exact;
        }
        const QStringList entries = EntriesFor(page, s, out);
        if (const qsizetype exact = entries.indexOf(value); exact >= 0) {
            out.push_back({s, static_cast<int>(exact)});
            return Fit::Exact;
        }
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i].compare(value, Qt::CaseInsensitive) == 0) {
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
Fit ReadLine(const GameSettings& page, const ConfigLine& line, const QStringList& values,
             std::vector<Proposal>& out) {
    if (line.kind == LineKind::Bare) {
        if (!values.isEmpty()) return Fit::None;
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
    QString first;
    QString second;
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
    QString target;     // "key:<identity>" or the variable's name
    QStringList values; // a variable's words after its name
    bool takeable = false;
    Fit fit = Fit::None;
    std::vector<Proposal> proposals;
    int slot = -1; // a bind line's slot and key, where the page has both
    int key = kNoSelection;
};

Reading Classify(const ImportCommand& command, const GameTables& tables, const Dialect& dialect) {
    Reading r;
    const QStringList& t = command.tokens;
    if (t.isEmpty()) return r;
    const QString name = t[0].toLower();
    const auto variable = [&](const QString& word) {
        const QString lower = word.toLower();
        return tables.synonyms.value(lower, lower);
    };
    if (OneOf(kResetsAll, name)) {
        r.role = Reading::ResetsAll;
    } else if ((name == QLatin1String("bind") && t.size() >= 3) ||
               (name == QLatin1String("unbind") && t.size() >= 2)) {
        const QString identity = KeyIdentity(t[1]);
        if (identity.isEmpty()) return r;
        r.role = Reading::Key;
        r.target = QLatin1String("key:") + identity;
        if (name == QLatin1String("bind") && t.size() == 3 && command.plain) {
            r.key = tables.keys.value(identity, kNoSelection);
            r.slot = tables.slotOf.value(CommandWords(t[2]), -1);
            r.takeable = r.key != kNoSelection && r.slot >= 0;
        }
    } else if (OneOf(kSetLike, name) && t.size() >= 3 && tables.targets.contains(variable(t[1]))) {
        r.role = Reading::Variable;
        r.target = variable(t[1]);
        r.values = t.mid(2);
        r.takeable =
            command.plain && OneOf(dialect.setCommands, name) && !tables.synonyms.contains(t[1].toLower());
    } else if ((name == QLatin1String("reset") || OneOf(kChangesByValue, name)) && t.size() >= 2 &&
               tables.targets.contains(variable(t[1]))) {
        r.role = Reading::Variable;
        r.target = variable(t[1]);
    } else if ((name.startsWith(QLatin1Char('+')) || name.startsWith(QLatin1Char('-'))) &&
               tables.targets.contains(QLatin1Char('+') + name.mid(1))) {
        r.role = Reading::Variable;
        r.target = QLatin1Char('+') + name.mid(1);
        r.values = t.mid(1);
        r.takeable = command.plain && name.startsWith(QLatin1Char('+'));
    } else if (t.size() >= 2 && tables.targets.contains(variable(t[0]))) {
        r.role = Reading::Variable;
        r.target = variable(t[0]);
        r.values = t.mid(1);
        r.takeable = command.plain && !tables.synonyms.contains(name);
    }
    return r;
}

} // namespace

int KeyFromToken(Game game, const QString& token) {
    return TablesOf(game).keys.value(KeyIdentity(token), kNoSelection);
}

ImportSummary ApplyImport(GameSettings& page, const ParsedConfig& config) {
    const Game game = page.game();
    Q_ASSERT(config.game == game);
    const GameTables& tables = TablesOf(game);
    const std::vector<ImportCommand>& commands = config.commands;
    const size_t count = commands.size();

    std::vector<Reading> readings;
    readings.reserve(count);
    QHash<QString, size_t> last;  // a key's or variable's last command: the one the game keeps
    QSet<QString> changedByValue; // toggled and the like: their lines stay as they are, in order
    for (size_t i = 0; i < count; ++i) {
        readings.push_back(Classify(commands[i], tables, kDialects[game]));
        const Reading& r = readings.back();
        if (r.role == Reading::Key || r.role == Reading::Variable) last.insert(r.target, i);
        if (r.role == Reading::Variable && !commands[i].tokens.isEmpty() &&
            OneOf(kChangesByValue, commands[i].tokens[0].toLower()))
            changedByValue.insert(r.target);
    }
    const auto live = [&](size_t i) { return last.value(readings[i].target) == i; };

    ImportSummary summary;
    summary.ownFile = config.ownFile;

    // Keys: the first of several keys for one command goes to the slot; a key the file binds
    // elsewhere leaves the slot that held it.
    for (const ParsedConfig::UnboundSlot& unbound : config.unboundSlots)
        page.setBinding(unbound.slot, unbound.key);
    QSet<QString> fileKeys;
    std::vector<int> slotTaker(static_cast<size_t>(page.slotCount()), -1);
    for (size_t i = 0; i < count; ++i) {
        Reading& r = readings[i];
        if (r.role != Reading::Key || !live(i)) continue;
        fileKeys.insert(r.target);
        if (r.takeable && slotTaker[static_cast<size_t>(r.slot)] < 0)
            slotTaker[static_cast<size_t>(r.slot)] = static_cast<int>(i);
        else
            r.slot = -1;
    }
    for (int slot = 0; slot < page.slotCount(); ++slot) {
        const int key = page.binding(slot);
        if (key > kKeyNoneEntry &&
            fileKeys.contains(QLatin1String("key:") + KeyIdentity(EngineKeyName(game, key))))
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
        if (r.role != Reading::Variable || !r.takeable || changedByValue.contains(r.target)) continue;
        r.fit = ReadLine(page, *tables.targets.value(r.target).front(), r.values, r.proposals);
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
        switch (r.role) {
        case Reading::Other:
            break;
        case Reading::ResetsAll:
            fate = Commented;
            break;
        case Reading::Key:
            if (live(i)) {
                fate = r.takeable && r.slot >= 0 ? Drop : Raw;
            } else {
                // Dropped where the page binds the key to the same command anyway.
                const bool written =
                    r.slot >= 0 && r.key != kNoSelection && page.binding(r.slot) > kKeyNoneEntry &&
                    KeyIdentity(EngineKeyName(game, page.binding(r.slot))) == r.target.mid(4);
                fate = written ? Drop : Commented;
            }
            break;
        case Reading::Variable:
            if (changedByValue.contains(r.target)) break;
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
            added << commands[i].text;
        } else if (fate == Commented) {
            added << QLatin1String("// ") + commands[i].text;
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
    QString text = QStringLiteral("\"%1\" was imported into the %2 page.\n\n")
                       .arg(fileName, QLatin1String(GameDefOf(game).name));
    text += QStringLiteral("Settings taken: %1\nKeys taken: %2\nLines added to the alias text: %3")
                .arg(summary.settings)
                .arg(summary.keys)
                .arg(summary.aliasLines);
    if (summary.commented > 0)
        text += QStringLiteral(" (%1 of them kept as comments, as they would undo the page's lines)")
                    .arg(summary.commented);
    if (summary.ownFile) text += QStringLiteral("\nThe file's own alias text was taken back as it was.");
    return text;
}

} // namespace vr
