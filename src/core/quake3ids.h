#pragma once

// The names of Quake III Arena's binding slots and settings, in the order of its tables.

#include "ids.h"

namespace vr {

namespace q3 {
enum class Setting {
    PlayerName,
    HostName,
    Model,
    AllwaysRun,
    SmoothMouse,
    InvertMouse,
    Joystick,
    Autoswitch,
    Handicap,
    MouseSpeed,
    JoystickThreshold,
    Crosshair,
    Alias,
    Count,
};
// q3::HostName and the like name a setting; slots are q3::Slot::Attack and the like.
using enum Setting;

enum class Slot {
    Attack,
    LookUp,
    LookDown,
    CenterView,
    Zoom,
    RunWalk,
    Forward,
    Back,
    StepLeft,
    StepRight,
    UpJump,
    DownCrouch,
    TurnLeft,
    TurnRight,
    Sidestep,
    NextWeapon,
    PreviousWeapon,
    ShowScores,
    UseItem,
    Gesture,
    Chat,
    ChatTeam,
    ChatTarget,
    ChatAttacker,
    Gauntlet,
    Machinegun,
    Shotgun,
    GrenadeLauncher,
    RocketLauncher,
    Lightning,
    Railgun,
    PlasmaGun,
    Bfg,
    GrapplingHook,
    Count,
};

constexpr Game GameOfSetting(Setting) {
    return Game::Quake3;
}
constexpr Game GameOfSlot(Slot) {
    return Game::Quake3;
}
} // namespace q3

template <> struct IdsOf<Game::Quake3> {
    using Setting = q3::Setting;
    using Slot = q3::Slot;
};

} // namespace vr
