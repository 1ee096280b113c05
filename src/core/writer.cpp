#include "writer.h"

#include "configlines.h"
#include "consolewords.h"
#include "gameown.h"
#include "halflifeids.h"
#include "quake2ids.h"
#include "quake3ids.h"
#include "quakeids.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace vr {

namespace lines {

namespace {

// clang-format off
constexpr Piece Lit(const char* text) { return {.from = From::Literal, .off = text}; }
constexpr Piece Take(From from, SettingRef s, const char* off = "", const char* on = "") {
    return {.from = from, .setting = s.index, .off = off, .on = on, .game = s.game};
}
constexpr Piece TextOf(SettingRef s) { return Take(From::Text, s); }
constexpr Piece CheckOf(SettingRef s) { return Take(From::Check, s); }
constexpr Piece Choice(SettingRef s, const char* off, const char* on) { return Take(From::CheckChoice, s, off, on); }
constexpr Piece PositionOf(SettingRef s) { return Take(From::ListPosition, s); }
constexpr Piece PositionOrZero(SettingRef s) { return Take(From::ListPositionOrZero, s); }
constexpr Piece EntryOf(SettingRef s) { return Take(From::ListText, s); }
constexpr Piece SliderOf(SettingRef s) { return Take(From::Slider, s); }
constexpr Piece ModelOf(SettingRef s) { return Take(From::ModelToken, s); }

constexpr ConfigLine Binds(SlotRef first, SlotRef last) {
    // A range across two games' names matches neither.
    const Game game = first.game == last.game ? first.game : static_cast<Game>(kGameCount);
    return {.kind = LineKind::Binds, .text = "", .slot = first.index, .lastSlot = last.index, .game = game};
}
constexpr ConfigLine Value(const char* prefix, Piece value) {
    return {.kind = LineKind::Value, .text = prefix, .value = value};
}
constexpr ConfigLine Pair(const char* prefix, Piece first, const char* joint, Piece second) {
    return {.kind = LineKind::Value, .text = prefix, .value = first, .joint = joint, .second = second};
}
constexpr ConfigLine Bare(Piece value) { return {.kind = LineKind::Bare, .text = "", .value = value}; }

// The free-look switches: a bare blank leaves the console alone.
constexpr Piece MouseLook(SettingRef s) { return Choice(s, " ", "+mlook"); }

constexpr ConfigLine kQuake[] = {
    Binds(q1::Slot::Attack, q1::Slot::SwimDown),
    Value("hostname ", TextOf(q1::HostName)),
    Value("name ", TextOf(q1::PlayerName)),
    Pair("color ", PositionOf(q1::ShirtColor), "\" \"", PositionOf(q1::PantsColor)),
    Binds(q1::Slot::ShowScores, q1::Slot::TeamMessage),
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
    Binds(q2::Slot::Attack, q2::Slot::HelpComputer),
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
    Binds(q2::Slot::ShowScores, q2::Slot::TeamMessage),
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
    Binds(hl::Slot::Forward, hl::Slot::Quit),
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
    Binds(q3::Slot::Attack, q3::Slot::ChatAttacker),
    Value("seta name ", TextOf(q3::PlayerName)),
    Value("seta sv_hostname ", TextOf(q3::HostName)),
    Value("seta model ", ModelOf(q3::Model)),
    Value("seta headmodel ", ModelOf(q3::Model)),
    Value("seta handicap ", SliderOf(q3::Handicap)),
    Binds(q3::Slot::Gauntlet, q3::Slot::GrapplingHook),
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

constexpr const char* kHalfLifeClosing[] = {" ", " "};

const PerGame<Section> kSections = {{{
    {kQuake, "//-----------------------", IndexOf(q1::Alias), {}},
    {kQuake2, "//-----------------------", IndexOf(q2::Alias), {}},
    {kHalfLife, "//-----------------------", IndexOf(hl::Alias), kHalfLifeClosing},
    {kQuake3, "//---------------------------", IndexOf(q3::Alias), {}},
}}};

constexpr bool Names(const Piece& piece, Game game) {
    return piece.from == From::Literal || piece.game == game;
}

// Each slot of the game has exactly one bind line, and every line names the game's own rows.
template <size_t N>
constexpr bool BindsEverySlotOnce(const ConfigLine (&lines)[N], Game game, int slotCount) {
    int next = 0;
    for (const ConfigLine& line : lines) {
        if (line.kind != LineKind::Binds) {
            if (!Names(line.value, game) || (line.joint && !Names(line.second, game))) return false;
            continue;
        }
        if (line.game != game) return false;
        if (line.slot != next || line.lastSlot < line.slot) return false;
        next = line.lastSlot + 1;
    }
    return next == slotCount;
}
static_assert(BindsEverySlotOnce(kQuake, Game::Quake, IndexOf(q1::Slot::Count)));
static_assert(BindsEverySlotOnce(kQuake2, Game::Quake2, IndexOf(q2::Slot::Count)));
static_assert(BindsEverySlotOnce(kHalfLife, Game::HalfLife, IndexOf(hl::Slot::Count)));
static_assert(BindsEverySlotOnce(kQuake3, Game::Quake3, IndexOf(q3::Slot::Count)));
// clang-format on

} // namespace

const Section& SectionOf(Game game) {
    return kSections[game];
}

QString HeaderLine(int index) {
    switch (index) {
    case 0: return QStringLiteral("//Created by Vevaruza.");
    case 1: return QLatin1String("// '") + QLatin1String(WebAddress) + QLatin1Char('\'');
    case 2: return QStringLiteral("//---------------------------");
    }
    return {};
}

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
    case From::ModelToken:
        return ModelToken(page.setting(piece.setting), page.listPosition(piece.setting));
    }
    return {};
}

} // namespace lines

namespace {

using namespace lines;
using console::At;
using console::IsBreak;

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

// A slot's bind line without its line end.
QString BindLine(Game game, int slot, int key) {
    QString out;
    // An unbound slot would bind Space (" ") or nothing: the game is to skip the line.
    if (!IsKey(key)) out += QLatin1String("//");
    const QString token = EngineKeyName(game, key);
    // Some engines read a backslash inside quotes as an escape; every engine reads it bare.
    const bool bare = token == QLatin1String("\\");
    out += QLatin1String(bare ? "bind " : "bind \"");
    out += token;
    out += QLatin1String(bare ? " \"" : "\" \"");
    out += QLatin1String(GameDefOf(game).slotDefs[slot].command);
    out += QLatin1Char('"');
    return out;
}

void AppendBind(QString& out, const GameSettings& page, int slot, bool leaveOut) {
    const int key = page.binding(slot);
    if (!IsKey(key) && leaveOut) return;
    out += BindLine(page.game(), slot, key);
    out += kCrLf;
}

// A value or bare line without its line end.
QString LineText(const GameSettings& page, const ConfigLine& line) {
    QString out;
    switch (line.kind) {
    case LineKind::Binds:
        break;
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
    return out;
}

// Each line of the game's section as a page set to the game's own settings writes it.
const std::vector<QString>& GameOwnLines(Game game) {
    static const PerGame<std::vector<QString>> own = [] {
        PerGame<std::vector<QString>> lines;
        for (const Game g : kAllGames) {
            GameSettings page(g);
            ApplyGameOwnSettings(page);
            for (const ConfigLine& line : SectionOf(g).lines)
                lines[g].push_back(LineText(page, line));
        }
        return lines;
    }();
    return own[game];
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

QString ModelToken(const SettingDef& list, int position) {
    if (position < 0) return QStringLiteral("ERROR 1");
    const auto entries = list.entries;
    if (position >= static_cast<int>(entries.size())) return QStringLiteral("ERROR 2");
    // The list shows "Model -Skin"; the game takes "Model/Skin", the model's folder name having no
    // blank ("Tank Jr" lives in "tankjr").
    QString token = QString::fromLatin1(entries[position]);
    token.replace(QLatin1String(" -"), QLatin1String("/"));
    token.remove(QLatin1Char(' '));
    return token;
}

QByteArray GameConfigText(const GameSettings& page, ConfigOptions options) {
    const lines::Section& section = lines::SectionOf(page.game());
    const bool leaveOut = options.leaveOutGameValues;
    QString out;
    out.reserve(4096);
    for (int i = 0; i < lines::kHeaderLineCount; ++i)
        out += lines::HeaderLine(i) + kCrLf;
    // Before every bind line of the file, the page's and the alias text's.
    if (page.clearBindsFirst()) out += QLatin1String("unbindall") + kCrLf;
    for (size_t i = 0; i < section.lines.size(); ++i) {
        const lines::ConfigLine& line = section.lines[i];
        if (line.kind == lines::LineKind::Binds) {
            for (int slot = line.slot; slot <= line.lastSlot; ++slot)
                AppendBind(out, page, slot, leaveOut);
            continue;
        }
        const QString text = LineText(page, line);
        if (leaveOut && text == GameOwnLines(page.game())[i]) continue;
        out += text + kCrLf;
    }
    out += QLatin1String(section.separator) + kCrLf;
    out += WithCrLf(page.text(section.alias)) + kCrLf;
    for (const char* line : section.closing)
        out += QLatin1String(line) + kCrLf;
    return EncodeWindows1252(out);
}

FileResult WriteGameConfig(const QString& path, const GameSettings& page, ConfigOptions options) {
    return SaveFileInOneStep(path, GameConfigText(page, options));
}

std::optional<OwnConfig> ReadOwnConfig(Game game, QStringView text) {
    if (!text.startsWith(lines::HeaderLine(0))) return std::nullopt;
    const lines::Section& section = lines::SectionOf(game);
    const auto separator = FindSeparator(text, section);
    if (!separator) return std::nullopt;
    OwnConfig own;
    own.pageEnd = separator->first;
    own.alias = OwnAliasText(text.mid(separator->second), section);
    // The commented lines of slots bound to no key: "(none)" binds a blank, no selection nothing.
    const int slotCount = static_cast<int>(GameDefOf(game).slotDefs.size());
    for (const QStringView line : SplitLines(text.left(own.pageEnd))) {
        if (!line.startsWith(QLatin1String("//bind \""))) continue;
        for (int slot = 0; slot < slotCount; ++slot) {
            for (const int key : {kNoSelection, kKeyNoneEntry}) {
                if (line == BindLine(game, slot, key)) own.unboundSlots.push_back({slot, key});
            }
        }
    }
    return own;
}

} // namespace vr
