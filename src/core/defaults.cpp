#include "defaults.h"

#include "paths.h"
#include "writer.h"

#include <QFile>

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
    int target = -1; // binding slot or setting
    const char* whenEmpty = nullptr;
    bool repeat = false; // written again for older readers; another line of the file is applied
};

// clang-format off
constexpr NumericLine Int(Holds holds, int target) { return {Form::Integer, holds, target}; }
constexpr NumericLine Num(Holds holds, int target) { return {Form::NumberText, holds, target}; }
constexpr NumericLine Txt(int target, const char* whenEmpty = nullptr) {
    return {Form::Text, Holds::Text, target, whenEmpty};
}
constexpr NumericLine Binding(int slot) { return Int(Holds::Binding, slot); }
constexpr NumericLine Check(int s) { return Int(Holds::Check, s); }
constexpr NumericLine Slider(int s) { return Int(Holds::Slider, s); }
constexpr NumericLine kReserved = Int(Holds::Reserved, -1);
constexpr NumericLine Repeat(NumericLine line) { line.repeat = true; return line; }
constexpr const char* kNone = "(none)";

constexpr NumericLine kQuake[] = {
    Binding(q1::Slot::Attack), Binding(q1::Slot::ChangeWeapon), Binding(q1::Slot::Jump), Binding(q1::Slot::Forward), Binding(q1::Slot::Back), Binding(q1::Slot::TurnLeft), Binding(q1::Slot::TurnRight), Binding(q1::Slot::Run), Binding(q1::Slot::StepLeft), Binding(q1::Slot::StepRight),
    Binding(q1::Slot::Sidestep), Binding(q1::Slot::LookUp), Binding(q1::Slot::LookDown), Binding(q1::Slot::CenterView), Binding(q1::Slot::MouseLook), Binding(q1::Slot::KeyboardLook), Binding(q1::Slot::SwimUp), Binding(q1::Slot::SwimDown),
    Txt(q1::HostName, kNone), Txt(q1::PlayerName, kNone),
    Num(Holds::List, q1::ShirtColor), Num(Holds::List, q1::PantsColor),
    Num(Holds::Binding, q1::Slot::ShowScores), Num(Holds::Binding, q1::Slot::SendMessage), Num(Holds::Binding, q1::Slot::TeamMessage),
    Slider(q1::ScreenSize), Slider(q1::Brightness), Slider(q1::MouseSpeed), Slider(q1::CdMusicVolume),
    Slider(q1::Volume),
    Repeat(Check(q1::AllwaysRun)), Check(q1::AllwaysRun), Repeat(Check(q1::InvertMouse)), Check(q1::InvertMouse),
    Check(q1::Lookspring), Check(q1::Lookstrafe), Check(q1::Crosshair), Check(q1::MouseLook),
};
constexpr int kQuakeOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                               19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 34, 35, 36, 37, 38};

constexpr NumericLine kQuake2[] = {
    Binding(q2::Slot::Attack), Binding(q2::Slot::NextWeapon), Binding(q2::Slot::Forward), Binding(q2::Slot::Back), Binding(q2::Slot::TurnLeft), Binding(q2::Slot::TurnRight), Binding(q2::Slot::Run), Binding(q2::Slot::StepLeft), Binding(q2::Slot::StepRight), Binding(q2::Slot::Sidestep),
    Binding(q2::Slot::LookUp), Binding(q2::Slot::LookDown), Binding(q2::Slot::CenterView), Binding(q2::Slot::MouseLook), Binding(q2::Slot::KeyboardLook), Binding(q2::Slot::UpJump), Binding(q2::Slot::DownCrouch), Binding(q2::Slot::Inventory), Binding(q2::Slot::UseItem),
    kReserved,
    Binding(q2::Slot::DropItem), Binding(q2::Slot::PreviousItem), Binding(q2::Slot::NextItem),
    Txt(q2::HostName, kNone), Repeat(Txt(q2::PlayerName, kNone)),
    Int(Holds::List, q2::Model), Int(Holds::List, q2::Skin), Int(Holds::List, q2::Handness),
    Txt(q2::PlayerName, kNone),
    Txt(q2::Server0), Txt(q2::Server1), Txt(q2::Server2), Txt(q2::Server3), Txt(q2::Server4),
    Txt(q2::Server5), Txt(q2::Server6), Txt(q2::Server7), Txt(q2::Server8),
    Num(Holds::Binding, q2::Slot::ShowScores), Num(Holds::Binding, q2::Slot::SendMessage), Num(Holds::Binding, q2::Slot::TeamMessage),
    Slider(q2::EffectsVolume), Int(Holds::LabelNumber, q2::MouseSpeed),
    kReserved,
    Check(q2::AllwaysRun), Check(q2::Lookspring), Check(q2::Lookstrafe), Check(q2::FreeLook),
    Check(q2::CdMusic), Check(q2::InvertMouse), Check(q2::UseJoystick),
    // Added later: a file without them still loads, leaving both as they are.
    Binding(q2::Slot::HelpComputer), Int(Holds::List, q2::Crosshair),
};
// The model comes before the skin, as choosing it refills the skin list; line 29 supersedes 25.
constexpr int kQuake2Order[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                19, 21, 22, 23, 24, 29, 26, 27, 28, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                39, 40, 41, 42, 43, 45, 46, 47, 48, 49, 50, 51, 52, 53};

constexpr NumericLine kHalfLife[] = {
    Binding(hl::Slot::Forward),  Binding(hl::Slot::Back),  Binding(hl::Slot::TurnLeft),  Binding(hl::Slot::TurnRight),  Binding(hl::Slot::MoveLeft),  Binding(hl::Slot::MoveRight),  Binding(hl::Slot::Jump),  Binding(hl::Slot::Duck),  Binding(hl::Slot::SwimUp),  Binding(hl::Slot::SwimDown),
    Binding(hl::Slot::LookUp), Binding(hl::Slot::LookDown), Binding(hl::Slot::LookAhead), Binding(hl::Slot::StrafeModifier), Binding(hl::Slot::MouseLook), Binding(hl::Slot::KeyboardLook), Binding(hl::Slot::PrimaryAttack), Binding(hl::Slot::SecondaryAttack), Binding(hl::Slot::Reload), Binding(hl::Slot::UseItem),
    Binding(hl::Slot::Walk), Binding(hl::Slot::Flashlight), Binding(hl::Slot::SprayLogo), Binding(hl::Slot::WeaponCategory1), Binding(hl::Slot::WeaponCategory2), Binding(hl::Slot::WeaponCategory3), Binding(hl::Slot::WeaponCategory4), Binding(hl::Slot::WeaponCategory5), Binding(hl::Slot::PreviousWeapon), Binding(hl::Slot::NextWeapon),
    Binding(hl::Slot::LastWeapon), Binding(hl::Slot::ShowScores), Binding(hl::Slot::Chat), Binding(hl::Slot::TeamMessage), Binding(hl::Slot::Screenshot), Binding(hl::Slot::QuickSave), Binding(hl::Slot::QuickLoad), Binding(hl::Slot::Pause), Binding(hl::Slot::Quit),
    Txt(hl::PlayerName, kNone), Txt(hl::DecalLimit, "300"),
    Int(Holds::List, hl::PlayerModel),
    Check(hl::Crosshair), Check(hl::ReverseMouse), Check(hl::MouseLook), Check(hl::LookSpring),
    Check(hl::Lookstrafe), Check(hl::MouseFilter), Check(hl::Joystick), Check(hl::JoystickLook),
    Check(hl::Autoaim),
    Int(Holds::LabelNumber, hl::MouseSensitivity),
};
constexpr int kHalfLifeOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                  19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                  37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52};

constexpr NumericLine kQuake3[] = {
    Binding(q3::Slot::Attack),  Binding(q3::Slot::LookUp),  Binding(q3::Slot::LookDown),  Binding(q3::Slot::CenterView),  Binding(q3::Slot::Zoom),  Binding(q3::Slot::RunWalk),  Binding(q3::Slot::Forward),  Binding(q3::Slot::Back),  Binding(q3::Slot::StepLeft),  Binding(q3::Slot::StepRight),
    Binding(q3::Slot::UpJump), Binding(q3::Slot::DownCrouch), Binding(q3::Slot::TurnLeft), Binding(q3::Slot::TurnRight), Binding(q3::Slot::Sidestep), Binding(q3::Slot::NextWeapon), Binding(q3::Slot::PreviousWeapon), Binding(q3::Slot::ShowScores), Binding(q3::Slot::UseItem), Binding(q3::Slot::Gesture),
    Binding(q3::Slot::Chat), Binding(q3::Slot::ChatTeam), Binding(q3::Slot::ChatTarget), Binding(q3::Slot::ChatAttacker),
    Txt(q3::PlayerName, kNone), Txt(q3::HostName, kNone),
    Int(Holds::List, q3::Model), Slider(q3::Handicap),
    Binding(q3::Slot::Gauntlet), Binding(q3::Slot::Machinegun), Binding(q3::Slot::Shotgun), Binding(q3::Slot::GrenadeLauncher), Binding(q3::Slot::RocketLauncher), Binding(q3::Slot::Lightning), Binding(q3::Slot::Railgun), Binding(q3::Slot::PlasmaGun), Binding(q3::Slot::Bfg), Binding(q3::Slot::GrapplingHook),
    Check(q3::AllwaysRun), Check(q3::SmoothMouse), Check(q3::InvertMouse), Check(q3::Joystick),
    Check(q3::Autoswitch),
    Slider(q3::MouseSpeed), Slider(q3::JoystickThreshold), Slider(q3::Crosshair),
};
constexpr int kQuake3Order[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                17, 18, 19, 20, 21, 22, 23, 24, 27, 25, 26, 28, 29, 30, 31, 32,
                                33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};

struct NumericFile {
    std::span<const NumericLine> lines;
    int required; // lines beyond these may be missing
    std::span<const int> order;
    int alias;
};

const PerGame<NumericFile> kFiles = {{{
    {kQuake, 38, kQuakeOrder, q1::Alias},
    {kQuake2, 51, kQuake2Order, q2::Alias},
    {kHalfLife, 52, kHalfLifeOrder, hl::Alias},
    {kQuake3, 46, kQuake3Order, q3::Alias},
}}};

// The load order names every line that is applied exactly once, and no other.
template <size_t N, size_t M>
constexpr bool OrderAppliesEachLineOnce(const NumericLine (&lines)[N], const int (&order)[M]) {
    for (size_t i = 0; i < N; ++i) {
        int times = 0;
        for (const int lineNumber : order) times += lineNumber == static_cast<int>(i) + 1;
        const bool applied = lines[i].holds != Holds::Reserved && !lines[i].repeat;
        if (times != (applied ? 1 : 0)) return false;
    }
    for (const int lineNumber : order) {
        if (lineNumber < 1 || lineNumber > static_cast<int>(N)) return false;
    }
    return true;
}
static_assert(OrderAppliesEachLineOnce(kQuake, kQuakeOrder));
static_assert(OrderAppliesEachLineOnce(kQuake2, kQuake2Order));
static_assert(OrderAppliesEachLineOnce(kHalfLife, kHalfLifeOrder));
static_assert(OrderAppliesEachLineOnce(kQuake3, kQuake3Order));
// clang-format on

constexpr qint64 kLineLimit = 4096;
constexpr qint64 kAliasLimit = 1024 * 1024;

QString InFolder(const QString& dataFolder, const QString& name) {
    QString folder = dataFolder;
    return WithTrailingSeparator(folder) + name;
}

// A label that shows no whole number falls back to the slider's position.
int LabelNumber(const GameSettings& page, int s) {
    bool ok = false;
    const int number = page.sliderLabel(s).trimmed().toInt(&ok);
    return ok ? number : page.sliderPosition(s);
}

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
    QString text = page.text(line.target);
    if (text.isEmpty() && line.whenEmpty) return QString::fromLatin1(line.whenEmpty);
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    }
    return text;
}

// ---- reading ----------------------------------------------------------------------------------

struct ReadValue {
    bool present = false;
    int number = 0;
    QString text;
};

QString Problem(const QString& file, int line, const QString& reason) {
    return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason);
}

// A whole number in -32768..32767 with blanks around it; nullopt for anything else.
std::optional<int> ParseNumber(QByteArrayView bytes, QString* reason) {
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
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        problems << Problem(name, 1, QStringLiteral("cannot be read: %1").arg(in.errorString()));
        return std::nullopt;
    }
    const int total = static_cast<int>(file.lines.size());
    std::vector<ReadValue> values(total);
    char buffer[kLineLimit + 3];
    for (int i = 0; i < total; ++i) {
        const int lineNumber = i + 1;
        const qint64 n = in.readLine(buffer, sizeof buffer);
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
        if (bytes.size() > kLineLimit || (!ended && !in.atEnd())) {
            problems << Problem(name, lineNumber,
                                QStringLiteral("the line is longer than %1 bytes").arg(kLineLimit));
            return std::nullopt;
        }
        const NumericLine& line = file.lines[i];
        ReadValue& value = values[i];
        if (line.form == Form::Text) {
            value.text = DecodeWindows1252(bytes.toByteArray());
        } else {
            // An optional line left blank counts as missing, as after an editor's extra line end.
            if (i >= file.required && IsBlank(bytes)) continue;
            QString reason;
            const std::optional<int> number = ParseNumber(bytes, &reason);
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

std::optional<QString> ReadAlias(const QString& path, const QString& name, QStringList& problems) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        problems << Problem(name, 1, QStringLiteral("cannot be read: %1").arg(in.errorString()));
        return std::nullopt;
    }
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
    QString text = DecodeWindows1252(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Puts one value into its setting; the reason when the setting cannot take it.
std::optional<QString> Apply(GameSettings& page, const NumericLine& line, const ReadValue& value) {
    const int v = value.number;
    switch (line.holds) {
    case Holds::Binding:
        if (v < kNoSelection || v >= kKeyCount)
            return QStringLiteral("key %1 is not in -1 to %2").arg(v).arg(kKeyCount - 1);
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
        if (v < 0 || v > 2) {
            return QStringLiteral("check state %1 of %2 is not 0, 1 or 2")
                .arg(v)
                .arg(QLatin1String(page.setting(line.target).name));
        }
        page.setChecked(line.target, v != 0);
        return std::nullopt;
    case Holds::Slider:
    case Holds::LabelNumber:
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

} // namespace

QString DefaultFileName(Game game) {
    return QStringLiteral("Default.") + QLatin1String(GameDefOf(game).fileCode);
}
QString NumericFileName(Game game) {
    return QStringLiteral("Numeric.") + QLatin1String(GameDefOf(game).fileCode);
}
QString AliasFileName(Game game) {
    return QStringLiteral("Alias.") + QLatin1String(GameDefOf(game).fileCode);
}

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

QByteArray AliasFileText(const GameSettings& page) {
    return EncodeWindows1252(WithCrLf(page.text(kFiles[page.game()].alias)) + kCrLf);
}

FileResult SaveNumericDefaults(const GameSettings& page, const QString& dataFolder) {
    const QString numeric = NumericFileName(page.game());
    FileResult result = SaveFileInOneStep(InFolder(dataFolder, numeric), NumericFileText(page));
    if (!result) return FileResult::failure(numeric + QLatin1String(": ") + result.reason);
    const QString alias = AliasFileName(page.game());
    result = SaveFileInOneStep(InFolder(dataFolder, alias), AliasFileText(page));
    if (!result) return FileResult::failure(alias + QLatin1String(": ") + result.reason);
    return {};
}

FileResult SaveGameDefaults(const GameSettings& page, const QString& dataFolder) {
    const QString name = DefaultFileName(page.game());
    if (const FileResult written = WriteGameConfig(InFolder(dataFolder, name), page); !written)
        return FileResult::failure(name + QLatin1String(": ") + written.reason);
    return SaveNumericDefaults(page, dataFolder);
}

LoadReport LoadGameDefaults(GameSettings& page, const QString& dataFolder) {
    LoadReport report;
    const NumericFile& file = kFiles[page.game()];
    const QString numericName = NumericFileName(page.game());
    const QString numericPath = InFolder(dataFolder, numericName);
    if (!FileExists(numericPath)) return report;
    report.numericFound = true;

    const auto values = ReadNumeric(numericPath, numericName, file, report.problems);
    if (!values) return report;

    const QString aliasName = AliasFileName(page.game());
    const QString aliasPath = InFolder(dataFolder, aliasName);
    if (FileExists(aliasPath)) {
        if (const auto alias = ReadAlias(aliasPath, aliasName, report.problems))
            page.setText(file.alias, *alias);
    }

    for (const int lineNumber : file.order) {
        const ReadValue& value = (*values)[lineNumber - 1];
        if (!value.present) continue;
        if (const auto reason = Apply(page, file.lines[lineNumber - 1], value)) {
            report.problems << Problem(numericName, lineNumber, *reason);
            break;
        }
    }
    return report;
}

} // namespace vr
