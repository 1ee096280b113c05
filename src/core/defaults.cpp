/*
 * Saves and loads a game page's defaults as a set of files in a data folder: the page's config
 * text from GameConfigText, a Numeric file with one value per line, an Alias file with the alias
 * text, and a Page file with the clear-binds switch. One table of NumericLine entries per game
 * drives both the writing (NumericFileText) and the reading (ReadNumeric, then Apply), so a line's
 * place in its table is its line in the file. Compile-time code checks each table and works out
 * how many lines a file must have and the order the lines are applied in. Saving first refuses
 * anything the loader would refuse and then writes the files as one set. Loading takes the folder
 * lock, finishes a cut-off save, reads the Numeric file whole, sets the alias text and the switch,
 * and then applies the values.
 */
#include "defaults.h"

#include "halflifeids.h"
#include "paths.h"
#include "quake2ids.h"
#include "quake3ids.h"
#include "quakeids.h"
#include "writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace vr {

namespace {

// How a value is written on its line.
enum class Form {
    Integer,    // " 5 ", "-1 ": a blank in place of the sign and one after
    NumberText, // "5", "-1"
    Text,       // the text as it stands
};

// What a line holds.
enum class Holds {
    Binding,     // a slot's KeyIndex
    Reserved,    // always 0, never applied
    Text,        // a text box; `whenEmpty` stands in for an empty box
    List,        // a list position
    Check,       // a check state
    Slider,      // a slider position
    LabelNumber, // the whole number a slider's label shows; loaded as its position
};

struct NumericLine {
    Form form;
    Holds holds;
    Game game = Game::Quake; // whose names `target` was given in
    int target = -1;         // binding slot or setting
    const char* whenEmpty = nullptr;
    bool repeat = false;   // written again for older readers; another line of the file is applied
    bool optional = false; // added later: a file may end before it
    int loadsBefore = -1;  // the setting before whose line this one is applied; -1: in file order
};

// clang-format off
constexpr NumericLine Line(Holds holds, SlotRef slot) { return {Form::Integer, holds, slot.game, slot.index}; }
// These helpers build Integer-form entries. Unpadded, Repeat, Optional and LoadsBefore each change
// a copy of an entry and return it, so they can be nested.
constexpr NumericLine Line(Holds holds, SettingRef s) { return {Form::Integer, holds, s.game, s.index}; }
constexpr NumericLine Binding(SlotRef slot) { return Line(Holds::Binding, slot); }
constexpr NumericLine List(SettingRef s) { return Line(Holds::List, s); }
constexpr NumericLine Check(SettingRef s) { return Line(Holds::Check, s); }
constexpr NumericLine Slider(SettingRef s) { return Line(Holds::Slider, s); }
constexpr NumericLine LabelNumber(SettingRef s) { return Line(Holds::LabelNumber, s); }
// `whenEmpty` is used only when saving. Loading sets the text exactly as read, so a saved "(none)"
// comes back as the text "(none)".
constexpr NumericLine Txt(SettingRef s, const char* whenEmpty = nullptr) {
    return {Form::Text, Holds::Text, s.game, s.index, whenEmpty};
}
// Has no game and a target of -1, which WellFormed allows only for reserved lines. It is written
// as " 0 " and must still read as a whole number in range, but it is never applied.
constexpr NumericLine kReserved = {Form::Integer, Holds::Reserved};
constexpr NumericLine Unpadded(NumericLine line) { line.form = Form::NumberText; return line; }
constexpr NumericLine Repeat(NumericLine line) { line.repeat = true; return line; }
constexpr NumericLine Optional(NumericLine line) { line.optional = true; return line; }
constexpr NumericLine LoadsBefore(SettingRef s, NumericLine line) {
    line.loadsBefore = s.index;
    return line;
}
// The text saved in place of an empty name box.
constexpr const char* kNone = "(none)";

// The Repeat check lines are written twice in a row with the same value; only the second copy of
// each is applied.
constexpr NumericLine kQuake[] = {
    Binding(q1::Slot::Attack), Binding(q1::Slot::ChangeWeapon), Binding(q1::Slot::Jump),
    Binding(q1::Slot::Forward), Binding(q1::Slot::Back), Binding(q1::Slot::TurnLeft),
    Binding(q1::Slot::TurnRight), Binding(q1::Slot::Run), Binding(q1::Slot::StepLeft),
    Binding(q1::Slot::StepRight),
    Binding(q1::Slot::Sidestep), Binding(q1::Slot::LookUp), Binding(q1::Slot::LookDown),
    Binding(q1::Slot::CenterView), Binding(q1::Slot::MouseLook), Binding(q1::Slot::KeyboardLook),
    Binding(q1::Slot::SwimUp), Binding(q1::Slot::SwimDown),
    Txt(q1::HostName, kNone), Txt(q1::PlayerName, kNone),
    Unpadded(List(q1::ShirtColor)), Unpadded(List(q1::PantsColor)),
    Unpadded(Binding(q1::Slot::ShowScores)), Unpadded(Binding(q1::Slot::SendMessage)),
    Unpadded(Binding(q1::Slot::TeamMessage)),
    Slider(q1::ScreenSize), Slider(q1::Brightness), Slider(q1::MouseSpeed), Slider(q1::CdMusicVolume),
    Slider(q1::Volume),
    Repeat(Check(q1::AllwaysRun)), Check(q1::AllwaysRun),
    Repeat(Check(q1::InvertMouse)), Check(q1::InvertMouse),
    Check(q1::Lookspring), Check(q1::Lookstrafe), Check(q1::Crosshair), Check(q1::MouseLook),
};
constexpr NumericLine kQuake2[] = {
    Binding(q2::Slot::Attack), Binding(q2::Slot::NextWeapon), Binding(q2::Slot::Forward),
    Binding(q2::Slot::Back), Binding(q2::Slot::TurnLeft), Binding(q2::Slot::TurnRight),
    Binding(q2::Slot::Run), Binding(q2::Slot::StepLeft), Binding(q2::Slot::StepRight),
    Binding(q2::Slot::Sidestep),
    Binding(q2::Slot::LookUp), Binding(q2::Slot::LookDown), Binding(q2::Slot::CenterView),
    Binding(q2::Slot::MouseLook), Binding(q2::Slot::KeyboardLook), Binding(q2::Slot::UpJump),
    Binding(q2::Slot::DownCrouch), Binding(q2::Slot::Inventory), Binding(q2::Slot::UseItem),
    kReserved,
    Binding(q2::Slot::DropItem), Binding(q2::Slot::PreviousItem), Binding(q2::Slot::NextItem),
    Txt(q2::HostName, kNone), Repeat(Txt(q2::PlayerName, kNone)),
    List(q2::Model), List(q2::Skin), List(q2::Handness),
    // The name the older line 25 held, applied in its place: before the lists, which may stop the loading.
    LoadsBefore(q2::Model, Txt(q2::PlayerName, kNone)),
    Txt(q2::Server0), Txt(q2::Server1), Txt(q2::Server2), Txt(q2::Server3), Txt(q2::Server4),
    Txt(q2::Server5), Txt(q2::Server6), Txt(q2::Server7), Txt(q2::Server8),
    Unpadded(Binding(q2::Slot::ShowScores)), Unpadded(Binding(q2::Slot::SendMessage)),
    Unpadded(Binding(q2::Slot::TeamMessage)),
    Slider(q2::EffectsVolume), LabelNumber(q2::MouseSpeed),
    kReserved,
    Check(q2::AllwaysRun), Check(q2::Lookspring), Check(q2::Lookstrafe), Check(q2::FreeLook),
    Check(q2::CdMusic), Check(q2::InvertMouse), Check(q2::UseJoystick),
    // Added later: a file without them still loads, leaving both as they are.
    Optional(Binding(q2::Slot::HelpComputer)), Optional(List(q2::Crosshair)),
};
// No reserved, repeated, optional or early-loading lines, so every line is required and the lines
// are applied in file order.
constexpr NumericLine kHalfLife[] = {
    Binding(hl::Slot::Forward), Binding(hl::Slot::Back), Binding(hl::Slot::TurnLeft),
    Binding(hl::Slot::TurnRight), Binding(hl::Slot::MoveLeft), Binding(hl::Slot::MoveRight),
    Binding(hl::Slot::Jump), Binding(hl::Slot::Duck), Binding(hl::Slot::SwimUp), Binding(hl::Slot::SwimDown),
    Binding(hl::Slot::LookUp), Binding(hl::Slot::LookDown), Binding(hl::Slot::LookAhead),
    Binding(hl::Slot::StrafeModifier), Binding(hl::Slot::MouseLook), Binding(hl::Slot::KeyboardLook),
    Binding(hl::Slot::PrimaryAttack), Binding(hl::Slot::SecondaryAttack), Binding(hl::Slot::Reload),
    Binding(hl::Slot::UseItem),
    Binding(hl::Slot::Walk), Binding(hl::Slot::Flashlight), Binding(hl::Slot::SprayLogo),
    Binding(hl::Slot::WeaponCategory1), Binding(hl::Slot::WeaponCategory2),
    Binding(hl::Slot::WeaponCategory3), Binding(hl::Slot::WeaponCategory4),
    Binding(hl::Slot::WeaponCategory5), Binding(hl::Slot::PreviousWeapon), Binding(hl::Slot::NextWeapon),
    Binding(hl::Slot::LastWeapon), Binding(hl::Slot::ShowScores), Binding(hl::Slot::Chat),
    Binding(hl::Slot::TeamMessage), Binding(hl::Slot::Screenshot), Binding(hl::Slot::QuickSave),
    Binding(hl::Slot::QuickLoad), Binding(hl::Slot::Pause), Binding(hl::Slot::Quit),
    Txt(hl::PlayerName, kNone), Txt(hl::DecalLimit, "300"),
    List(hl::PlayerModel),
    Check(hl::Crosshair), Check(hl::ReverseMouse), Check(hl::MouseLook), Check(hl::LookSpring),
    Check(hl::Lookstrafe), Check(hl::MouseFilter), Check(hl::Joystick), Check(hl::JoystickLook),
    Check(hl::Autoaim),
    LabelNumber(hl::MouseSensitivity),
};
constexpr NumericLine kQuake3[] = {
    Binding(q3::Slot::Attack), Binding(q3::Slot::LookUp), Binding(q3::Slot::LookDown),
    Binding(q3::Slot::CenterView), Binding(q3::Slot::Zoom), Binding(q3::Slot::RunWalk),
    Binding(q3::Slot::Forward), Binding(q3::Slot::Back), Binding(q3::Slot::StepLeft),
    Binding(q3::Slot::StepRight),
    Binding(q3::Slot::UpJump), Binding(q3::Slot::DownCrouch), Binding(q3::Slot::TurnLeft),
    Binding(q3::Slot::TurnRight), Binding(q3::Slot::Sidestep), Binding(q3::Slot::NextWeapon),
    Binding(q3::Slot::PreviousWeapon), Binding(q3::Slot::ShowScores), Binding(q3::Slot::UseItem),
    Binding(q3::Slot::Gesture),
    Binding(q3::Slot::Chat), Binding(q3::Slot::ChatTeam), Binding(q3::Slot::ChatTarget),
    Binding(q3::Slot::ChatAttacker),
    Txt(q3::PlayerName, kNone), Txt(q3::HostName, kNone),
    LoadsBefore(q3::PlayerName, List(q3::Model)), Slider(q3::Handicap),
    Binding(q3::Slot::Gauntlet), Binding(q3::Slot::Machinegun), Binding(q3::Slot::Shotgun),
    Binding(q3::Slot::GrenadeLauncher), Binding(q3::Slot::RocketLauncher), Binding(q3::Slot::Lightning),
    Binding(q3::Slot::Railgun), Binding(q3::Slot::PlasmaGun), Binding(q3::Slot::Bfg),
    Binding(q3::Slot::GrapplingHook),
    Check(q3::AllwaysRun), Check(q3::SmoothMouse), Check(q3::InvertMouse), Check(q3::Joystick),
    Check(q3::Autoswitch),
    Slider(q3::MouseSpeed), Slider(q3::JoystickThreshold), Slider(q3::Crosshair),
};
// Reserved and repeated lines are still read and still checked as numbers; they are simply never
// put into a setting.
constexpr bool Applied(const NumericLine& line) {
    return line.holds != Holds::Reserved && !line.repeat;
}

// The line (from 0) that applies setting `s`; -1 if none does.
template <size_t N> constexpr int LineOfSetting(const NumericLine (&table)[N], int s) {
    for (size_t i = 0; i < N; ++i) {
        if (Applied(table[i]) && table[i].holds != Holds::Binding && table[i].target == s && table[i].loadsBefore < 0)
            return static_cast<int>(i);
    }
    return -1;
}

// Every line names its own game's rows; the optional lines end the file; a line that loads before
// another's setting finds that line.
template <size_t N> constexpr bool WellFormed(const NumericLine (&table)[N], Game game) {
    // `optional` holds whether the previous line was optional, so once one optional line is seen,
    // every later line must be optional too.
    bool optional = false;
    for (const NumericLine& line : table) {
        if (line.holds != Holds::Reserved && (line.game != game || line.target < 0)) return false;
        if (optional && !line.optional) return false;
        optional = line.optional;
        // A loadsBefore that names no setting applied in place would never be placed by
        // MakeLoadOrder, so its line would silently never load.
        if (line.loadsBefore >= 0 && LineOfSetting(table, line.loadsBefore) < 0) return false;
    }
    return true;
}
// These checks run at compile time: an edit that breaks a table rule fails the build instead of
// shifting the files.
static_assert(WellFormed(kQuake, Game::Quake));
static_assert(WellFormed(kQuake2, Game::Quake2));
static_assert(WellFormed(kHalfLife, Game::HalfLife));
static_assert(WellFormed(kQuake3, Game::Quake3));

// The lines a file must have: all but the optional ones at its end.
template <size_t N> constexpr int RequiredLines(const NumericLine (&table)[N]) {
    // Counts up to the first optional line. Because WellFormed keeps optional lines last, this
    // equals the number of non-optional lines; for Quake 2 it stops at index 51, giving 51.
    int required = 0;
    while (required < static_cast<int>(N) && !table[required].optional)
        ++required;
    return required;
}

// The lines (from 1) in the order they are applied: file order, but for a line that loads before
// another; reserved and repeated lines are never applied.
template <size_t N>
struct LoadOrder {
    // Holds 1-based line numbers, so a reader indexes with lineNumber - 1. `count` is at most N,
    // because each applied line is placed once.
    std::array<int, N> lines{};
    size_t count = 0;
    constexpr std::span<const int> span() const { return {lines.data(), count}; }
};

template <size_t N>
constexpr LoadOrder<N> MakeLoadOrder(const NumericLine (&table)[N]) {
    // For each line i, first places every applied line whose loadsBefore setting is applied by i,
    // then places i itself unless i waits for another line or is never applied. The work grows
    // with N², but it is all done at compile time.
    LoadOrder<N> order;
    for (size_t i = 0; i < N; ++i) {
        for (size_t j = 0; j < N; ++j) {
            if (table[j].loadsBefore >= 0 && LineOfSetting(table, table[j].loadsBefore) == static_cast<int>(i) &&
                Applied(table[j]))
                order.lines[order.count++] = static_cast<int>(j) + 1;
        }
        if (Applied(table[i]) && table[i].loadsBefore < 0) order.lines[order.count++] = static_cast<int>(i) + 1;
    }
    return order;
}

// Each is a constexpr object with static storage, so the spans kFiles keeps into them stay valid
// for the whole run.
constexpr auto kQuakeOrder = MakeLoadOrder(kQuake);
constexpr auto kQuake2Order = MakeLoadOrder(kQuake2);
constexpr auto kHalfLifeOrder = MakeLoadOrder(kHalfLife);
constexpr auto kQuake3Order = MakeLoadOrder(kQuake3);

// A game's table together with its derived line count and load order. `alias` is the setting index
// whose text goes to the Alias file instead of a Numeric line.
struct NumericFile {
    std::span<const NumericLine> lines;
    int required; // lines beyond these may be missing
    std::span<const int> order;
    int alias;
};

// Indexed by Game. Every save and load looks up its layout here, by the page's game.
const PerGame<NumericFile> kFiles = {{{
    {kQuake, RequiredLines(kQuake), kQuakeOrder.span(), IndexOf(q1::Alias)},
    {kQuake2, RequiredLines(kQuake2), kQuake2Order.span(), IndexOf(q2::Alias)},
    {kHalfLife, RequiredLines(kHalfLife), kHalfLifeOrder.span(), IndexOf(hl::Alias)},
    {kQuake3, RequiredLines(kQuake3), kQuake3Order.span(), IndexOf(q3::Alias)},
}}};

// clang-format on

constexpr qint64 kLineLimit = 4096;
// Checked both before saving (OverTheLimits) and when loading, so anything saved can be loaded
// back. kLineLimit counts a line's bytes without its line end.
constexpr qint64 kAliasLimit = 1024 * 1024;
// Checked only when the Page file is read; PageFileText writes a single short line.
constexpr qint64 kPageFileLimit = 4096;
constexpr QLatin1String kClearBindsKey("ClearBindsFirst");

QString InFolder(const QString& dataFolder, const QString& name) {
    QString folder = dataFolder;
    return WithTrailingSeparator(folder) + name;
}

// A label that shows no whole number falls back to the slider's position.
int LabelNumber(const GameSettings& page, int s) {
    // For example, a label of " 12 " trims to 12, while "fast" does not parse and gives the
    // slider's position instead.
    bool ok = false;
    const int number = page.sliderLabel(s).trimmed().toInt(&ok);
    return ok ? number : page.sliderPosition(s);
}

// Text lines never reach this function: NumericFileText sends them to StoredText, so the 0 after
// the switch is never written for them.
int StoredNumber(const GameSettings& page, const NumericLine& line) {
    switch (line.holds) {
    case Holds::Binding:
        return page.binding(line.target);
    case Holds::Reserved:
        return 0;
    case Holds::List:
        return page.listPosition(line.target);
    case Holds::Check:
        return page.checked(line.target) ? 1 : 0;
    case Holds::Slider:
        return page.sliderPosition(line.target);
    case Holds::LabelNumber:
        return LabelNumber(page, line.target);
    case Holds::Text:
        break;
    }
    return 0;
}

// A line break inside a one-line box would shift every later line of the file.
QString StoredText(const GameSettings& page, const NumericLine& line) {
    // A wholly empty box saves as `whenEmpty`. A box holding only a line break is not empty, so it
    // saves as a blank instead.
    QString text = page.text(line.target);
    if (text.isEmpty() && line.whenEmpty) return QString::fromLatin1(line.whenEmpty);
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    }
    return text;
}

// ---- reading ----------------------------------------------------------------------------------

struct ReadValue {
    // `present` stays false for an optional line that was missing or blank, and Apply skips such a
    // line. A text line fills `text`; any other line fills `number`.
    bool present = false;
    int number = 0;
    QString text;
};

constexpr QLatin1String kOthersFile("the file belongs to another user; loaded all the same");

// For example, Problem(name, 26, "not a whole number") gives "<name>:26: not a whole number".
QString Problem(const QString& file, int line, const QString& reason) {
    return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason);
}

// A whole number in -32768..32767 with blanks around it; nullopt for anything else.
std::optional<int> ParseNumber(QByteArrayView bytes, QString* reason) {
    // Blanks are trimmed first, so the Integer form " 5 " and "-1 " parse the same as "5" and
    // "-1". A lone "-" or an empty line has no digits and is refused.
    bytes = bytes.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (!bytes.isEmpty() && (bytes[0] == '-' || bytes[0] == '+')) {
        negative = bytes[0] == '-';
        i = 1;
    }
    long long value = 0;
    bool digits = false;
    for (; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c < '0' || c > '9') {
            *reason = QStringLiteral("not a whole number");
            return std::nullopt;
        }
        digits = true;
        // Digits stop adding once the value passes 32768, so a long run of digits cannot overflow
        // but still ends out of range. For example, "99999" grows to 99999 and is refused, while
        // "-32768" becomes 32768 and is then negated, which is allowed.
        if (value <= 32768) value = value * 10 + (c - '0');
    }
    if (!digits) {
        *reason = QStringLiteral("not a whole number");
        return std::nullopt;
    }
    if (negative) value = -value;
    if (value < -32768 || value > 32767) {
        *reason = QStringLiteral("the number is outside -32768 to 32767");
        return std::nullopt;
    }
    return static_cast<int>(value);
}

bool IsBlank(QByteArrayView bytes) {
    return bytes.trimmed().isEmpty();
}

// Reads the Numeric file's lines; nullopt, with the problem added, when it cannot be read whole.
std::optional<std::vector<ReadValue>> ReadNumeric(const QString& path, const QString& name,
                                                  const NumericFile& file, QStringList& problems) {
    // Reads exactly as many lines as the table has; anything after them is ignored. Nothing on the
    // page changes here, so a bad line leaves the page as it was.
    QFile in;
    if (const FileResult opened = OpenForReading(in, path); !opened) {
        problems << Problem(name, 1, QStringLiteral("cannot be read: %1").arg(opened.reason));
        return std::nullopt;
    }
    if (OwnedByAnotherUser(in)) problems << Problem(name, 1, kOthersFile);
    const int total = static_cast<int>(file.lines.size());
    std::vector<ReadValue> values(total);
    // The buffer has room for kLineLimit bytes, a CR, an LF and the NUL that readLine adds. A
    // longer line fills the buffer without reaching its LF and so is caught below.
    char buffer[kLineLimit + 3];
    for (int i = 0; i < total; ++i) {
        const int lineNumber = i + 1;
        const qint64 n = in.readLine(buffer, sizeof buffer);
        // readLine returns a negative count when nothing is left to read. A missing required line
        // refuses the whole file; a missing optional line stops the reading and leaves the
        // remaining values not present.
        if (n < 0) {
            if (i < file.required) {
                problems << Problem(
                    name, lineNumber,
                    QStringLiteral("the file ends here; it needs %1 lines").arg(file.required));
                return std::nullopt;
            }
            break;
        }
        QByteArrayView bytes(buffer, n);
        const bool ended = bytes.endsWith('\n');
        if (ended) bytes.chop(1);
        if (bytes.endsWith('\r')) bytes.chop(1);
        // A last line with no line end at the very end of the file is accepted; a line with no
        // line end that is not at the end was cut off by the buffer.
        if (bytes.size() > kLineLimit || (!ended && !in.atEnd())) {
            problems << Problem(name, lineNumber,
                                QStringLiteral("the line is longer than %1 bytes").arg(kLineLimit));
            return std::nullopt;
        }
        const NumericLine& line = file.lines[i];
        ReadValue& value = values[i];
        // The text is decoded as it stands, without trimming, so leading and trailing blanks in a
        // name survive a round trip.
        if (line.form == Form::Text) {
            value.text = DecodeWindows1252(bytes.toByteArray());
        } else {
            // An optional line left blank counts as missing, as after an editor's extra line end.
            if (i >= file.required && IsBlank(bytes)) continue;
            QString reason;
            const std::optional<int> number = ParseNumber(bytes, &reason);
            // The first bad number refuses the whole file. Values are applied only after every
            // line has been read.
            if (!number) {
                problems << Problem(name, lineNumber, reason);
                return std::nullopt;
            }
            value.number = *number;
        }
        value.present = true;
    }
    return values;
}

// Reads one byte past the limit, so a file that is exactly at the limit can be told apart from a
// larger one.
std::optional<QString> ReadAlias(const QString& path, const QString& name, QStringList& problems) {
    QFile in;
    if (const FileResult opened = OpenForReading(in, path); !opened) {
        problems << Problem(name, 1, QStringLiteral("cannot be read: %1").arg(opened.reason));
        return std::nullopt;
    }
    if (OwnedByAnotherUser(in)) problems << Problem(name, 1, kOthersFile);
    QByteArray bytes = in.read(kAliasLimit + 1);
    if (bytes.size() > kAliasLimit) {
        problems << Problem(name, 1, QStringLiteral("the file is larger than %1 bytes").arg(kAliasLimit));
        return std::nullopt;
    }
    // The writer ends the text with one line end of its own.
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    else if (bytes.endsWith('\n'))
        bytes.chop(1);
    // CRLF pairs are replaced before lone CRs; done the other way round, each CRLF would turn into
    // two line breaks.
    QString text = DecodeWindows1252(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The Page file's switch: "ClearBindsFirst=1" on a line of its own; anything else leaves it off.
std::optional<bool> ReadClearBinds(const QString& path, const QString& name, QStringList& problems) {
    // The last matching line wins. There must be no blank before '=', but blanks after it are
    // trimmed: "ClearBindsFirst= 1" turns the switch on, while "ClearBindsFirst=yes" turns it off.
    QFile in;
    if (const FileResult opened = OpenForReading(in, path); !opened) {
        problems << Problem(name, 1, QStringLiteral("cannot be read: %1").arg(opened.reason));
        return std::nullopt;
    }
    const QByteArray bytes = in.read(kPageFileLimit + 1);
    if (bytes.size() > kPageFileLimit) {
        problems << Problem(name, 1, QStringLiteral("the file is larger than %1 bytes").arg(kPageFileLimit));
        return std::nullopt;
    }
    bool clear = false;
    // Splits at LF only; trimmed() then removes the CR of a CRLF line end.
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray entry = line.trimmed();
        if (entry.startsWith(QByteArray(kClearBindsKey.data()) + '='))
            clear = entry.mid(kClearBindsKey.size() + 1).trimmed() == "1";
    }
    return clear;
}

// Puts one value into its setting; the reason when the setting cannot take it.
std::optional<QString> Apply(GameSettings& page, const NumericLine& line, const ReadValue& value) {
    const int v = value.number;
    switch (line.holds) {
    case Holds::Binding:
        // The range runs from kNoSelection, which is no key, up to kKeyCount - 1. A real key must
        // also be one that the page's game can bind.
        if (v < kNoSelection || v >= kKeyCount)
            return QStringLiteral("key %1 is not in -1 to %2").arg(v).arg(kKeyCount - 1);
        if (v != kNoSelection && !GameCanBind(page.game(), v))
            return QStringLiteral("key %1 (%2) is not one %3 can bind")
                .arg(v)
                .arg(QLatin1String(KeyList()[v]))
                .arg(QLatin1String(page.def().name));
        page.setBinding(line.target, v);
        return std::nullopt;
    case Holds::Reserved:
        return std::nullopt;
    case Holds::Text:
        page.setText(line.target, value.text);
        return std::nullopt;
    case Holds::List:
        if (!page.setListPosition(line.target, v)) {
            return QStringLiteral("list position %1 is not in -1 to %2 of %3")
                .arg(v)
                .arg(page.listEntries(line.target).size() - 1)
                .arg(QLatin1String(page.setting(line.target).name));
        }
        return std::nullopt;
    case Holds::Check:
        // All three states are accepted, but only checked or unchecked is kept: 2 is stored as
        // checked, the same as 1.
        if (v < 0 || v > 2) {
            return QStringLiteral("check state %1 of %2 is not 0, 1 or 2")
                .arg(v)
                .arg(QLatin1String(page.setting(line.target).name));
        }
        page.setChecked(line.target, v != 0);
        return std::nullopt;
    case Holds::Slider:
    case Holds::LabelNumber:
        // A LabelNumber line saved the number its label showed, and that number is loaded here as
        // the slider's position.
        if (!page.setSlider(line.target, v)) {
            const SliderDef& sd = page.setting(line.target).slider;
            return QStringLiteral("position %1 of %2 is not in %3 to %4")
                .arg(v)
                .arg(QLatin1String(page.setting(line.target).name))
                .arg(sd.minimum)
                .arg(sd.maximum);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether a defaults file is there to be read. Anything but an ordinary file counts as absent and is
// noted, as is a name the system will not look up.
bool Present(const QString& path, const QString& name, QStringList& problems) {
    // Folder and Other are noted as not ordinary, and Unknown is noted with its reason. Any other
    // kind returns false without a note.
    const PathState state = ProbePath(path);
    if (state.kind == PathKind::Other || state.kind == PathKind::Folder)
        problems << Problem(name, 1, QStringLiteral("not an ordinary file; ignored"));
    else if (state.kind == PathKind::Unknown)
        problems << Problem(name, 1, QStringLiteral("cannot be read: %1").arg(state.reason));
    return state.kind == PathKind::File;
}

} // namespace

// Each file name is a fixed stem, a dot and the game's fileCode, so each game keeps its own set of
// files in one folder.
QString DefaultFileName(Game game) {
    return QStringLiteral("Default.") + QLatin1String(GameDefOf(game).fileCode);
}
QString NumericFileName(Game game) {
    return QStringLiteral("Numeric.") + QLatin1String(GameDefOf(game).fileCode);
}
QString AliasFileName(Game game) {
    return QStringLiteral("Alias.") + QLatin1String(GameDefOf(game).fileCode);
}

QString PageFileName(Game game) {
    return QStringLiteral("Page.") + QLatin1String(GameDefOf(game).fileCode);
}

// A single line, "ClearBindsFirst=1" or "ClearBindsFirst=0", ended by CRLF, which ReadClearBinds
// reads back.
QByteArray PageFileText(const GameSettings& page) {
    return EncodeWindows1252(kClearBindsKey + QLatin1Char('=') + QLatin1Char(page.clearBindsFirst() ? '1' : '0') +
                             kCrLf);
}

// Writes one CRLF-ended line per table entry, in table order, which is the count and order
// ReadNumeric expects. For example, 5 on an Integer line is written as " 5 ", -1 as "-1 ", and 5
// on an Unpadded line as "5". Reserved lines are written as " 0 ".
QByteArray NumericFileText(const GameSettings& page) {
    QString out;
    out.reserve(512);
    for (const NumericLine& line : kFiles[page.game()].lines) {
        if (line.form == Form::Text) {
            out += StoredText(page, line);
        } else {
            const int number = StoredNumber(page, line);
            if (line.form == Form::Integer && number >= 0) out += QLatin1Char(' ');
            out += QString::number(number);
            if (line.form == Form::Integer) out += QLatin1Char(' ');
        }
        out += kCrLf;
    }
    return EncodeWindows1252(out);
}

// The alias text followed by one CRLF of its own, which ReadAlias removes again.
QByteArray AliasFileText(const GameSettings& page) {
    return EncodeWindows1252(WithCrLf(page.text(kFiles[page.game()].alias)) + kCrLf);
}

namespace {

// What the loader would refuse is not saved: a line or an Alias file over its limit.
std::optional<FilesResult> OverTheLimits(const GameSettings& page, const QString& dataFolder,
                                         const QByteArray& numeric, const QByteArray& alias,
                                         const QStringList& paths) {
    // Builds a failed result that names the refused file and the reason, and carries every path of
    // the set.
    const auto refused = [&](const QString& file, const QString& reason) {
        return FilesResult{false, InFolder(dataFolder, file), reason, {}, paths};
    };
    // Splits at CRLF, as NumericFileText writes its lines. Because the last line ends with CRLF
    // too, `start` lands exactly on the end of the data. For example, a 5000-byte player name is
    // refused here, showing its first 24 bytes, before any file is written.
    qsizetype start = 0;
    for (int line = 1; start < numeric.size(); ++line) {
        qsizetype end = numeric.indexOf("\r\n", start);
        if (end < 0) end = numeric.size();
        if (end - start > kLineLimit) {
            const QString text = DecodeWindows1252(numeric.mid(start, 24));
            return refused(NumericFileName(page.game()),
                           QStringLiteral("the text \"%1...\" is %2 bytes long; a line of the defaults holds "
                                          "at most %3 (line %4)")
                               .arg(text)
                               .arg(end - start)
                               .arg(kLineLimit)
                               .arg(line));
        }
        start = end + 2;
    }
    if (alias.size() > kAliasLimit)
        return refused(AliasFileName(page.game()),
                       QStringLiteral("the alias text is %1 bytes long as saved; the defaults hold at most %2")
                           .arg(alias.size())
                           .arg(kAliasLimit));
    return std::nullopt;
}

} // namespace

// Writes only the Numeric and Alias files, as one set; the Default and Page files are left as they
// are. Any refusal or failure becomes one message that starts with the file's name.
FileResult SaveNumericDefaults(const GameSettings& page, const QString& dataFolder) {
    const QString numeric = InFolder(dataFolder, NumericFileName(page.game()));
    const QString alias = InFolder(dataFolder, AliasFileName(page.game()));
    const QByteArray numericText = NumericFileText(page);
    const QByteArray aliasText = AliasFileText(page);
    FilesResult saved;
    if (const auto refused = OverTheLimits(page, dataFolder, numericText, aliasText, {numeric, alias}))
        saved = *refused;
    else
        saved = SaveFilesTogether(dataFolder, {{numeric, numericText}, {alias, aliasText}});
    if (!saved)
        return FileResult::failure(QFileInfo(saved.failed).fileName() + QLatin1String(": ") + saved.reason);
    return {};
}

FilesResult SaveGameDefaults(const GameSettings& page, const QString& dataFolder) {
    const Game game = page.game();
    QList<FileWrite> files = {{InFolder(dataFolder, DefaultFileName(game)), GameConfigText(page)},
                              {InFolder(dataFolder, NumericFileName(game)), NumericFileText(page)},
                              {InFolder(dataFolder, AliasFileName(game)), AliasFileText(page)}};
    // files[1] and files[2] are the Numeric and Alias bytes, in the order OverTheLimits takes
    // them.
    if (const auto refused = OverTheLimits(page, dataFolder, files[1].bytes, files[2].bytes,
                                           {files[0].path, files[1].path, files[2].path}))
        return *refused;
    // The per-user data folder of an installed copy is made by its first save; a failure shows as
    // the files'.
    QDir().mkpath(dataFolder);
    // A folder of a page that never cleared the game's binds keeps its three files only.
    const QString pageFile = InFolder(dataFolder, PageFileName(game));
    // An existing Page file is rewritten even when the switch is off. Otherwise a saved "1" would
    // remain, and loading would turn the switch back on.
    if (page.clearBindsFirst() || ProbePath(pageFile).kind == PathKind::File)
        files.append({pageFile, PageFileText(page)});
    return SaveFilesTogether(dataFolder, files);
}

// Only the Default and Numeric files count; an Alias or Page file on its own does not.
bool AnyGameDefaultsSaved(const QString& dataFolder) {
    for (const Game g : kAllGames) {
        for (const QString& name : {DefaultFileName(g), NumericFileName(g)}) {
            if (FileExists(InFolder(dataFolder, name))) return true;
        }
    }
    return false;
}

// The Alias and Page files are read only after the Numeric file has been read whole. The alias
// text and the switch are set before any Numeric value. The values are then applied in load order,
// and the first value a setting refuses stops the loading: earlier values stay applied and later
// ones are never applied.
LoadReport LoadGameDefaults(GameSettings& page, const QString& dataFolder) {
    LoadReport report;
    // A save in progress is waited for, and one that was cut off is completed: never a mixed set.
    const FolderLock lock(dataFolder, kLoadLockWaitMs);
    // Nothing is read and the page is left unchanged.
    if (lock.state() == FolderLock::State::Busy) {
        report.problems << Problem(NumericFileName(page.game()), 1,
                                   QStringLiteral("another program is saving into the folder; not loaded"));
        return report;
    }
    // A cut-off save is completed only while this lock is held; in any other state the files are
    // read as they stand.
    if (lock.state() == FolderLock::State::Held) {
        if (const QString unfinished = FinishInterruptedSave(dataFolder); !unfinished.isEmpty())
            report.problems << unfinished;
    }
    const NumericFile& file = kFiles[page.game()];
    const QString numericName = NumericFileName(page.game());
    const QString numericPath = InFolder(dataFolder, numericName);
    // Without a Numeric file nothing is loaded, not even the alias text, and numericFound stays
    // false.
    if (!Present(numericPath, numericName, report.problems)) return report;
    report.numericFound = true;

    const auto values = ReadNumeric(numericPath, numericName, file, report.problems);
    if (!values) return report;

    const QString aliasName = AliasFileName(page.game());
    const QString aliasPath = InFolder(dataFolder, aliasName);
    // An Alias file that cannot be read is noted, and its text is left as it is, but the loading
    // goes on.
    if (Present(aliasPath, aliasName, report.problems)) {
        if (const auto alias = ReadAlias(aliasPath, aliasName, report.problems))
            page.setText(file.alias, *alias);
    }
    // Defaults saved without a Page file never cleared the game's binds.
    const QString pageName = PageFileName(page.game());
    const QString pagePath = InFolder(dataFolder, pageName);
    // Defaults saved without a Page file turn the switch off, as the comment above notes.
    if (!Present(pagePath, pageName, report.problems))
        page.setClearBindsFirst(false);
    else if (const auto clear = ReadClearBinds(pagePath, pageName, report.problems))
        page.setClearBindsFirst(*clear);

    for (const int lineNumber : file.order) {
        const ReadValue& value = (*values)[lineNumber - 1];
        if (!value.present) continue;
        if (const auto reason = Apply(page, file.lines[lineNumber - 1], value)) {
            report.problems << Problem(numericName, lineNumber, *reason);
            // Only the first refusal is reported, because the lines after it are not applied at
            // all.
            break;
        }
    }
    return report;
}

} // namespace vr
