#include "importer.h"

#include "configlines.h"
#include "consolewords.h"
#include "gameown.h"
#include "pagerules.h"
#include "quake3ids.h"
#include "writer.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace vr {

namespace {

using lines::ConfigLine;
using lines::From;
using lines::LineKind;
using lines::Piece;
using namespace console;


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
    std::vector<QStringList> modelTokens; // per setting written as a model token: every position's
};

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
        const QString name = SetName(line);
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
    tables.modelTokens.resize(def.settings.size());
    for (const ConfigLine& line : lines::SectionOf(game).lines) {
        for (const Piece& piece : {line.value, line.second}) {
            if (piece.from != From::ModelToken || !tables.modelTokens[piece.setting].isEmpty()) continue;
            const SettingDef& list = def.settings[piece.setting];
            for (int position = 0; position < static_cast<int>(list.entries.size()); ++position)
                tables.modelTokens[piece.setting] << ModelToken(list, position);
        }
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

Fit ReadModelToken(const GameSettings& page, int s, QStringView value, std::vector<Proposal>& out) {
    if (value == ModelToken(page.setting(s), -1)) {
        out.push_back({s, -1});
        return Fit::Exact;
    }
    const QStringList& tokens = TablesOf(page.game()).modelTokens[s];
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
    case From::ModelToken:
        return ReadModelToken(page, s, value, out);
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
    for (const UnboundSlot& unbound : config.unboundSlots)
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

} // namespace vr
