#include "gameown.h"

#include "halflifeids.h"
#include "layouts.h"
#include "quake2ids.h"
#include "quake3ids.h"
#include "quakeids.h"

namespace vr {

namespace {

// clang-format off

// id Software's released Quake source (WinQuake/); the cvar_t definitions give the start values.
constexpr GameOwnValue kQuake[] = {
    {q1::HostName, "UNNAMED", "hostname", "UNNAMED", "WinQuake/net_main.c"},
    {q1::PlayerName, "player", "_cl_name", "player", "WinQuake/cl_main.c"},
    {q1::ShirtColor, "00 - White", "_cl_color", "0", "WinQuake/cl_main.c: shirt = _cl_color / 16"},
    {q1::PantsColor, "00 - White", "_cl_color", "0", "WinQuake/cl_main.c: pants = _cl_color & 15"},
    {q1::AllwaysRun, "0", "cl_forwardspeed", "200", "WinQuake/cl_input.c (cl_backspeed 200 too)",
     "QuakeSpasm adds cl_alwaysrun \"0\"; the speeds stay 200"},
    {q1::InvertMouse, "0", "m_pitch", "0.022", "WinQuake/cl_main.c"},
    {q1::Lookspring, "0", "lookspring", "0", "WinQuake/cl_main.c"},
    {q1::Lookstrafe, "0", "lookstrafe", "0", "WinQuake/cl_main.c"},
    {q1::Crosshair, "0", "crosshair", "0", "WinQuake/view.c"},
    {q1::MouseLook, "0", "+mlook", "0", "WinQuake/cl_input.c: in_mlook starts up",
     "FitzQuake and QuakeSpasm write +mlook into config.cfg while it is down"},
    {q1::ScreenSize, "100", "viewsize", "100", "WinQuake/screen.c, gl_screen.c"},
    {q1::Brightness, "10", "gamma", "1", "WinQuake/view.c"},
    {q1::MouseSpeed, "3", "sensitivity", "3", "WinQuake/cl_main.c"},
    {q1::CdMusicVolume, "10", "bgmvolume", "1", "WinQuake/snd_dma.c"},
    {q1::Volume, "7", "volume", "0.7", "WinQuake/snd_dma.c"},
};

// id Software's released Quake II source; Cvar_Get's second argument is the start value.
constexpr GameOwnValue kQuake2[] = {
    {q2::HostName, "noname", "hostname", "noname", "server/sv_main.c"},
    {q2::PlayerName, "unnamed", "name", "unnamed", "client/cl_main.c"},
    {q2::Model, "Male", "gender", "male", "client/cl_main.c"},
    {q2::Skin, "Grunt", "skin", "male/grunt", "client/cl_main.c"},
    {q2::Handness, "Right", "hand", "0", "client/cl_main.c"},
    {q2::Server0, "", "adr0", "", "client/cl_main.c"},
    {q2::Server1, "", "adr1", "", "client/cl_main.c"},
    {q2::Server2, "", "adr2", "", "client/cl_main.c"},
    {q2::Server3, "", "adr3", "", "client/cl_main.c"},
    {q2::Server4, "", "adr4", "", "client/cl_main.c"},
    {q2::Server5, "", "adr5", "", "client/cl_main.c"},
    {q2::Server6, "", "adr6", "", "client/cl_main.c"},
    {q2::Server7, "", "adr7", "", "client/cl_main.c"},
    {q2::Server8, "", "adr8", "", "client/cl_main.c"},
    {q2::Crosshair, "(none)", "crosshair", "0", "client/cl_view.c"},
    {q2::AllwaysRun, "0", "cl_run", "0", "client/cl_main.c"},
    {q2::Lookspring, "0", "lookspring", "0", "client/cl_main.c"},
    {q2::Lookstrafe, "0", "lookstrafe", "0", "client/cl_main.c"},
    {q2::FreeLook, "0", "+mlook", "0", "win32/in_win.c: in_mlook starts up (freelook \"0\", client/cl_main.c)",
     "Yamagi Quake II starts freelook at \"1\""},
    {q2::CdMusic, "1", "cd_nocd", "0", "win32/cd_win.c, linux/cd_linux.c"},
    {q2::InvertMouse, "0", "m_pitch", "0.022", "client/cl_main.c"},
    {q2::UseJoystick, "0", "in_joystick", "0", "win32/in_win.c"},
    {q2::EffectsVolume, "7", "s_volume", "0.7", "client/snd_dma.c"},
    {q2::MouseSpeed, "3", "sensitivity", "3", "client/cl_main.c"},
};

// The engine's own source is not published: the client's variables from Valve's Half-Life SDK
// (cl_dll/), the engine's from Xash3D FWGS (engine/), the common engine port.
constexpr GameOwnValue kHalfLife[] = {
    {hl::PlayerName, "", "name", nullptr,
     "Xash3D FWGS engine/client/cl_main.c: the system user's name at run time",
     "the Steam engine takes the account's name; an empty box stands for the game's own"},
    {hl::DecalLimit, "300", "mp_decals", "300", "Xash3D engine/client: cvar_t mp_decals"},
    {hl::PlayerModel, "", "model", "", "Xash3D FWGS engine/client/cl_main.c"},
    {hl::Crosshair, "1", "crosshair", "1", "Xash3D FWGS engine/client/cl_main.c"},
    {hl::ReverseMouse, "0", "m_pitch", "0.022", "SDK cl_dll/input.cpp"},
    {hl::MouseLook, "0", "+mlook", "0", "SDK cl_dll/input.cpp: in_mlook starts up",
     "the game's shipped config.cfg may press it"},
    {hl::LookSpring, "0", "lookspring", "0", "SDK cl_dll/input.cpp"},
    {hl::Lookstrafe, "0", "lookstrafe", "0", "SDK cl_dll/input.cpp"},
    {hl::MouseFilter, "0", "m_filter", "0", "SDK cl_dll/inputw32.cpp"},
    {hl::Joystick, "0", "joystick", "0", "SDK cl_dll/inputw32.cpp"},
    {hl::JoystickLook, "0", "+jlook", "0", "SDK cl_dll/input.cpp: in_jlook starts up"},
    {hl::Autoaim, "1", "sv_aim", "1", "Xash3D FWGS engine/server/sv_main.c",
     "Xash3D adds sv_allow_autoaim \"0\" for the anniversary edition's games"},
    {hl::MouseSensitivity, "3", "sensitivity", "3", "SDK cl_dll/inputw32.cpp"},
};

// ioquake3 (code/), the same as id Software's released source for these.
constexpr GameOwnValue kQuake3[] = {
    {q3::PlayerName, "UnnamedPlayer", "name", "UnnamedPlayer", "client/cl_main.c"},
    {q3::HostName, "noname", "sv_hostname", "noname", "server/sv_init.c"},
    {q3::Model, "Sarge -Default", "model", "sarge", "client/cl_main.c (headmodel \"sarge\" too)"},
    {q3::AllwaysRun, "1", "cl_run", "1", "client/cl_main.c"},
    {q3::SmoothMouse, "0", "m_filter", "0", "client/cl_main.c",
     "ioquake3 built for macOS started it at \"1\""},
    {q3::InvertMouse, "0", "m_pitch", "0.022", "client/cl_main.c"},
    {q3::Joystick, "0", "in_joystick", "0", "sdl/sdl_input.c"},
    {q3::Autoswitch, "1", "cg_autoswitch", "1", "cgame/cg_main.c, client/cl_main.c"},
    {q3::Handicap, "100", "handicap", "100", "client/cl_main.c"},
    {q3::MouseSpeed, "5", "sensitivity", "5", "client/cl_main.c"},
    {q3::JoystickThreshold, "0", "joy_threshold", "0.15", "sdl/sdl_input.c"},
    {q3::Crosshair, "4", "cg_drawCrosshair", "4", "cgame/cg_main.c"},
};

// clang-format on

// One row per setting of the game but the alias text, which each game declares last, in table order.
template <size_t N, class Setting>
constexpr bool CoversEverySetting(const GameOwnValue (&table)[N], Game game, Setting alias) {
    if (static_cast<int>(N) != IndexOf(Setting::Count) - 1 || IndexOf(alias) != IndexOf(Setting::Count) - 1)
        return false;
    for (size_t i = 0; i < N; ++i) {
        if (table[i].setting.game != game || table[i].setting.index != static_cast<int>(i) || !table[i].value ||
            !table[i].variable || !table[i].source)
            return false;
    }
    return true;
}
static_assert(CoversEverySetting(kQuake, Game::Quake, q1::Alias));
static_assert(CoversEverySetting(kQuake2, Game::Quake2, q2::Alias));
static_assert(CoversEverySetting(kHalfLife, Game::HalfLife, hl::Alias));
static_assert(CoversEverySetting(kQuake3, Game::Quake3, q3::Alias));

const PerGame<std::span<const GameOwnValue>> kTables = {{{kQuake, kQuake2, kHalfLife, kQuake3}}};

} // namespace

std::span<const GameOwnValue> GameOwnValues(Game game) {
    return kTables[game];
}

void ApplyGameOwnSettings(GamePages& pages, Game game) {
    ApplyGameOwnSettings(pages.page(game));
}

void ApplyGameOwnSettings(GameSettings& page) {
    // In table order: a list that refills another (Quake II's model) comes before it.
    for (const GameOwnValue& own : kTables[page.game()]) {
        const int s = own.setting.index;
        const QString value = QString::fromLatin1(own.value);
        switch (page.setting(s).kind) {
        case Kind::Text:
            page.setText(s, value);
            break;
        case Kind::List:
            page.setListPosition(s, value.isEmpty() ? -1 : static_cast<int>(page.listEntries(s).indexOf(value)));
            break;
        case Kind::Check:
            page.setChecked(s, value == QLatin1String("1"));
            break;
        case Kind::Slider:
            page.setSlider(s, value.toInt());
            break;
        case Kind::Alias:
            break;
        }
    }
}

void ApplyGameOwnSettingsAndStandardKeys(GamePages& pages) {
    for (const Game g : kAllGames) {
        ApplyGameOwnSettings(pages, g);
        ApplyStandardLayout(pages, g);
    }
}

} // namespace vr
