#include "writer.h"

#include <algorithm>
#include <span>

namespace vr {

namespace {

// Where the text of one value comes from.
enum class From {
    Literal,            // the piece's `off` text
    Text,               // a text box
    Check,              // "0" or "1"
    CheckChoice,        // `off` unchecked, `on` checked
    ListPosition,       // "-1" with nothing selected
    ListPositionOrZero, // "0" with nothing selected
    ListText,           // the entry shown, empty with nothing selected
    Slider,             // the trimmed label or the position, as the slider's table says
    Quake3Model,        // Quake3ModelName of the list position
};

struct Piece {
    From from = From::Literal;
    int setting = -1;
    const char* off = "";
    const char* on = "";
};

enum class LineKind { Bind, Value, Bare };

struct ConfigLine {
    LineKind kind;
    const char* text; // a bind line's command, a value line's prefix
    int slot = -1;
    Piece value = {};
    const char* joint = nullptr; // a second value follows, joined by this text
    Piece second = {};
};

// clang-format off
constexpr Piece Lit(const char* text) { return {From::Literal, -1, text}; }
constexpr Piece TextOf(int s) { return {From::Text, s}; }
constexpr Piece CheckOf(int s) { return {From::Check, s}; }
constexpr Piece Choice(int s, const char* off, const char* on) { return {From::CheckChoice, s, off, on}; }
constexpr Piece PositionOf(int s) { return {From::ListPosition, s}; }
constexpr Piece PositionOrZero(int s) { return {From::ListPositionOrZero, s}; }
constexpr Piece EntryOf(int s) { return {From::ListText, s}; }
constexpr Piece SliderOf(int s) { return {From::Slider, s}; }
constexpr Piece ModelOf(int s) { return {From::Quake3Model, s}; }

constexpr ConfigLine Bind(int slot, const char* command) { return {LineKind::Bind, command, slot}; }
constexpr ConfigLine Value(const char* prefix, Piece value) { return {LineKind::Value, prefix, -1, value}; }
constexpr ConfigLine Pair(const char* prefix, Piece first, const char* joint, Piece second) {
    return {LineKind::Value, prefix, -1, first, joint, second};
}
constexpr ConfigLine Bare(Piece value) { return {LineKind::Bare, "", -1, value}; }

// The free-look switches: a bare blank leaves the console alone.
constexpr Piece MouseLook(int s) { return Choice(s, " ", "+mlook"); }

constexpr ConfigLine kQuake[] = {
    Bind(0, "+attack"), Bind(1, "impulse 10"), Bind(2, "+jump"), Bind(3, "+forward"), Bind(4, "+back"),
    Bind(5, "+left"), Bind(6, "+right"), Bind(7, "+speed"), Bind(8, "+moveleft"), Bind(9, "+moveright"),
    Bind(10, "+strafe"), Bind(11, "+lookup"), Bind(12, "+lookdown"), Bind(13, "centerview"),
    Bind(14, "+mlook"), Bind(15, "+klook"), Bind(16, "+moveup"), Bind(17, "+movedown"),
    Value("hostname ", TextOf(q1::HostName)),
    Value("name ", TextOf(q1::PlayerName)),
    Pair("color ", PositionOf(q1::ShirtColor), "\" \"", PositionOf(q1::PantsColor)),
    Bind(18, "+showscores"), Bind(19, "messagemode"), Bind(20, "messagemode2"),
    Value("viewsize ", SliderOf(q1::ScreenSize)),
    Value("gamma ", SliderOf(q1::Brightness)),
    Value("sensitivity ", SliderOf(q1::MouseSpeed)),
    Value("bgmvolume ", SliderOf(q1::CdMusicVolume)),
    Value("volume ", SliderOf(q1::Volume)),
    Value("cl_forwardspeed ", Choice(q1::AllwaysRun, "200", "400")),
    Value("cl_backspeed ", Choice(q1::AllwaysRun, "200", "400")),
    Value("m_yaw ", Lit("0.022")),
    Value("m_pitch ", Choice(q1::InvertMouse, "0.022", "-0.022")),
    Value("lookspring ", CheckOf(q1::Lookspring)),
    Value("lookstrafe ", CheckOf(q1::Lookstrafe)),
    Value("crosshair ", CheckOf(q1::Crosshair)),
    Bare(MouseLook(q1::MouseLook)),
};

constexpr ConfigLine kQuake2[] = {
    Bind(0, "+attack"), Bind(1, "weapnext"), Bind(2, "+forward"), Bind(3, "+back"), Bind(4, "+left"),
    Bind(5, "+right"), Bind(6, "+speed"), Bind(7, "+moveleft"), Bind(8, "+moveright"), Bind(9, "+strafe"),
    Bind(10, "+lookup"), Bind(11, "+lookdown"), Bind(12, "centerview"), Bind(13, "+mlook"),
    Bind(14, "+klook"), Bind(15, "+moveup"), Bind(16, "+movedown"), Bind(17, "inven"), Bind(18, "invuse"),
    Bind(19, "invdrop"), Bind(20, "invprev"), Bind(21, "invnext"), Bind(22, "cmd help"),
    Value("hostname ", TextOf(q2::HostName)),
    Value("name ", TextOf(q2::PlayerName)),
    Value("set gender ", EntryOf(q2::Model)),
    Pair("set skin ", EntryOf(q2::Model), "/", EntryOf(q2::Skin)),
    Value("set hand ", PositionOf(q2::Handness)),
    Value("name ", TextOf(q2::PlayerName)),
    Value("set adr0 ", TextOf(q2::Server0)), Value("set adr1 ", TextOf(q2::Server1)),
    Value("set adr2 ", TextOf(q2::Server2)), Value("set adr3 ", TextOf(q2::Server3)),
    Value("set adr4 ", TextOf(q2::Server4)), Value("set adr5 ", TextOf(q2::Server5)),
    Value("set adr6 ", TextOf(q2::Server6)), Value("set adr7 ", TextOf(q2::Server7)),
    Value("set adr8 ", TextOf(q2::Server8)),
    Bind(23, "score"), Bind(24, "messagemode"), Bind(25, "messagemode2"),
    Value("s_volume ", SliderOf(q2::EffectsVolume)),
    Value("set sensitivity ", SliderOf(q2::MouseSpeed)),
    Value("set crosshair ", PositionOrZero(q2::Crosshair)),
    Value("set cl_run ", CheckOf(q2::AllwaysRun)),
    Value("set lookspring ", CheckOf(q2::Lookspring)),
    Value("set lookstrafe ", CheckOf(q2::Lookstrafe)),
    Bare(MouseLook(q2::FreeLook)),
    Value("set cd_nocd ", Choice(q2::CdMusic, "1", "0")),
    Value("set m_pitch ", Choice(q2::InvertMouse, "0.022", "-0.022")),
    Value("set in_joystick ", CheckOf(q2::UseJoystick)),
};

constexpr ConfigLine kHalfLife[] = {
    Bind(0, "+forward"), Bind(1, "+back"), Bind(2, "+left"), Bind(3, "+right"), Bind(4, "+moveleft"),
    Bind(5, "+moveright"), Bind(6, "+jump"), Bind(7, "+duck"), Bind(8, "+moveup"), Bind(9, "+movedown"),
    Bind(10, "+lookup"), Bind(11, "+lookdown"), Bind(12, "centerview"), Bind(13, "+strafe"),
    Bind(14, "+mlook"), Bind(15, "+klook"), Bind(16, "+attack"), Bind(17, "+attack2"), Bind(18, "+reload"),
    Bind(19, "+use"), Bind(20, "+speed"), Bind(21, "impulse 100"), Bind(22, "impulse 201"), Bind(23, "slot1"),
    Bind(24, "slot2"), Bind(25, "slot3"), Bind(26, "slot4"), Bind(27, "slot5"), Bind(28, "invprev"),
    Bind(29, "invnext"), Bind(30, "lastinv"), Bind(31, "+showscores"), Bind(32, "messagemode"),
    Bind(33, "messagemode2"), Bind(34, "snapshot"), Bind(35, "save quick"), Bind(36, "load quick"),
    Bind(37, "pause"), Bind(38, "quit"),
    Value("name ", TextOf(hl::PlayerName)),
    Value("mp_decals ", TextOf(hl::DecalLimit)),
    Value("model ", EntryOf(hl::PlayerModel)),
    Value("crosshair ", CheckOf(hl::Crosshair)),
    Value("m_pitch ", Choice(hl::ReverseMouse, "0.022000", "-0.022000")),
    Bare(MouseLook(hl::MouseLook)),
    Value("lookspring ", CheckOf(hl::LookSpring)),
    Value("lookstrafe ", CheckOf(hl::Lookstrafe)),
    Value("m_filter ", CheckOf(hl::MouseFilter)),
    Value("joystick ", CheckOf(hl::Joystick)),
    Bare(Choice(hl::JoystickLook, " ", "+jlook")),
    Value("sv_aim ", CheckOf(hl::Autoaim)),
    Value("sensitivity ", SliderOf(hl::MouseSensitivity)),
};

constexpr ConfigLine kQuake3[] = {
    Bind(0, "+attack"), Bind(1, "+lookup"), Bind(2, "+lookdown"), Bind(3, "centerview"), Bind(4, "+zoom"),
    Bind(5, "+speed"), Bind(6, "+forward"), Bind(7, "+back"), Bind(8, "+moveleft"), Bind(9, "+moveright"),
    Bind(10, "+moveup"), Bind(11, "+movedown"), Bind(12, "+left"), Bind(13, "+right"), Bind(14, "+strafe"),
    Bind(15, "weapnext"), Bind(16, "weapprev"), Bind(17, "+scores"), Bind(18, "+button2"),
    Bind(19, "+button3"), Bind(20, "messagemode"), Bind(21, "messagemode2"), Bind(22, "messagemode3"),
    Bind(23, "messagemode4"),
    Value("seta name ", TextOf(q3::PlayerName)),
    Value("seta sv_hostname ", TextOf(q3::HostName)),
    Value("seta model ", ModelOf(q3::Model)),
    Value("seta headmodel ", ModelOf(q3::Model)),
    Value("seta handicap ", SliderOf(q3::Handicap)),
    Bind(24, "weapon 1"), Bind(25, "weapon 2"), Bind(26, "weapon 3"), Bind(27, "weapon 4"),
    Bind(28, "weapon 5"), Bind(29, "weapon 6"), Bind(30, "weapon 7"), Bind(31, "weapon 8"),
    Bind(32, "weapon 9"), Bind(33, "weapon 10"),
    Value("seta cl_run ", CheckOf(q3::AllwaysRun)),
    Value("seta m_filter ", CheckOf(q3::SmoothMouse)),
    Value("seta m_pitch ", Choice(q3::InvertMouse, "0.022", "-0.022")),
    Value("seta m_yaw ", Lit("0.022")),
    Value("seta in_joystick ", CheckOf(q3::Joystick)),
    Value("seta cg_autoswitch ", CheckOf(q3::Autoswitch)),
    Value("seta sensitivity ", SliderOf(q3::MouseSpeed)),
    Value("seta joy_threshold ", SliderOf(q3::JoystickThreshold)),
    Value("seta cg_drawCrosshair ", SliderOf(q3::Crosshair)),
};

struct Section {
    std::span<const ConfigLine> lines;
    const char* separator; // commented out: a bare row of hyphens is an unknown command
    int alias;
    std::span<const char* const> closing;
};

constexpr const char* kHalfLifeClosing[] = {" ", " "};

const Section kSections[kGameCount] = {
    {kQuake, "//-----------------------", q1::Alias, {}},
    {kQuake2, "//-----------------------", q2::Alias, {}},
    {kHalfLife, "//-----------------------", hl::Alias, kHalfLifeClosing},
    {kQuake3, "//---------------------------", q3::Alias, {}},
};

constexpr QLatin1String kCrLf("\r\n");
// clang-format on

QString PieceText(const GameSettings& page, const Piece& piece) {
    switch (piece.from) {
    case From::Literal:
        return QString::fromLatin1(piece.off);
    case From::Text:
        return page.text(piece.setting);
    case From::Check:
        return page.checked(piece.setting) ? QStringLiteral("1") : QStringLiteral("0");
    case From::CheckChoice:
        return QString::fromLatin1(page.checked(piece.setting) ? piece.on : piece.off);
    case From::ListPosition:
        return QString::number(page.listPosition(piece.setting));
    case From::ListPositionOrZero:
        return QString::number(std::max(page.listPosition(piece.setting), 0));
    case From::ListText:
        return page.listText(piece.setting);
    case From::Slider:
        if (page.setting(piece.setting).slider.configUsesLabel)
            return page.sliderLabel(piece.setting).trimmed();
        return QString::number(page.sliderPosition(piece.setting));
    case From::Quake3Model:
        return Quake3ModelName(page.listPosition(piece.setting));
    }
    return {};
}

// A quote would close the value early and a line break would start a new command.
void AppendQuotedValue(QString& out, const QString& value) {
    for (const QChar c : value) {
        if (c == QLatin1Char('"'))
            out += QLatin1Char('\'');
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            out += QLatin1Char(' ');
        else
            out += c;
    }
}

void AppendLine(QString& out, const GameSettings& page, const ConfigLine& line) {
    switch (line.kind) {
    case LineKind::Bind: {
        const int key = page.binding(line.slot);
        // An unbound slot would bind Space (" ") or nothing: the game is to skip the line.
        if (key <= kKeyNone) out += QLatin1String("//");
        const QString token = EngineKeyName(page.game(), key);
        // Some engines read a backslash inside quotes as an escape; every engine reads it bare.
        const bool bare = token == QLatin1String("\\");
        out += QLatin1String(bare ? "bind " : "bind \"");
        out += token;
        out += QLatin1String(bare ? " \"" : "\" \"");
        out += QLatin1String(line.text);
        out += QLatin1Char('"');
        break;
    }
    case LineKind::Value:
        out += QLatin1String(line.text);
        out += QLatin1Char('"');
        AppendQuotedValue(out, PieceText(page, line.value));
        if (line.joint) {
            out += QLatin1String(line.joint);
            AppendQuotedValue(out, PieceText(page, line.second));
        }
        out += QLatin1Char('"');
        break;
    case LineKind::Bare:
        out += PieceText(page, line.value);
        break;
    }
    out += kCrLf;
}

} // namespace

QString Quake3ModelName(int position) {
    if (position < 0) return QStringLiteral("ERROR 1");
    const auto entries = Game(3).settings[q3::Model].entries;
    if (position >= static_cast<int>(entries.size())) return QStringLiteral("ERROR 2");
    // The list shows "Model -Skin"; the game takes "Model/Skin", the model's folder name having no
    // blank ("Tank Jr" lives in "tankjr").
    QString token = QString::fromLatin1(entries[position]);
    token.replace(QLatin1String(" -"), QLatin1String("/"));
    token.remove(QLatin1Char(' '));
    return token;
}

QByteArray GameConfigText(const GameSettings& page) {
    const Section& section = kSections[page.game()];
    QString out;
    out.reserve(4096);
    out += QLatin1String("//Created by Vevaruza.\r\n");
    out += QLatin1String("// '") + QLatin1String(WebAddress) + QLatin1String("'\r\n");
    out += QLatin1String("//---------------------------\r\n");
    for (const ConfigLine& line : section.lines)
        AppendLine(out, page, line);
    out += QLatin1String(section.separator) + kCrLf;
    out += WithCrLf(page.text(section.alias)) + kCrLf;
    for (const char* line : section.closing)
        out += QLatin1String(line) + kCrLf;
    return EncodeWindows1252(out);
}

FileResult WriteGameConfig(const QString& path, const GameSettings& page) {
    return SaveFileInOneStep(path, GameConfigText(page));
}

} // namespace vr
