#pragma once

// The names of Quake II's binding slots and settings, in the order of its tables.

#include "ids.h"

namespace vr {

namespace q2 {
enum class Setting {
    HostName,
    PlayerName,
    Model,
    Skin,
    Handness,
    Server0,
    Server1,
    Server2,
    Server3,
    Server4,
    Server5,
    Server6,
    Server7,
    Server8,
    Crosshair,
    AllwaysRun,
    Lookspring,
    Lookstrafe,
    FreeLook,
    CdMusic,
    InvertMouse,
    UseJoystick,
    EffectsVolume,
    MouseSpeed,
    Alias,
    Count,
};
// q2::HostName and the like name a setting; slots are q2::Slot::Attack and the like.
using enum Setting;

enum class Slot {
    Attack,
    NextWeapon,
    Forward,
    Back,
    TurnLeft,
    TurnRight,
    Run,
    StepLeft,
    StepRight,
    Sidestep,
    LookUp,
    LookDown,
    CenterView,
    MouseLook,
    KeyboardLook,
    UpJump,
    DownCrouch,
    Inventory,
    UseItem,
    DropItem,
    PreviousItem,
    NextItem,
    HelpComputer,
    ShowScores,
    SendMessage,
    TeamMessage,
    Count,
};

constexpr Game GameOfSetting(Setting) {
    return Game::Quake2;
}
constexpr Game GameOfSlot(Slot) {
    return Game::Quake2;
}
} // namespace q2

template <> struct IdsOf<Game::Quake2> {
    using Setting = q2::Setting;
    using Slot = q2::Slot;
};

} // namespace vr
