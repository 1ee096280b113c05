#pragma once

// The names of Quake's binding slots and settings, in the order of its tables.

#include "ids.h"

namespace vr {

namespace q1 {
enum class Setting {
    HostName,
    PlayerName,
    ShirtColor,
    PantsColor,
    AllwaysRun,
    InvertMouse,
    Lookspring,
    Lookstrafe,
    Crosshair,
    MouseLook,
    ScreenSize,
    Brightness,
    MouseSpeed,
    CdMusicVolume,
    Volume,
    Alias,
    Count,
};
// q1::HostName and the like name a setting; slots are q1::Slot::Attack and the like.
using enum Setting;

enum class Slot {
    Attack,
    ChangeWeapon,
    Jump,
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
    SwimUp,
    SwimDown,
    ShowScores,
    SendMessage,
    TeamMessage,
    Count,
};

constexpr Game GameOfSetting(Setting) {
    return Game::Quake;
}
constexpr Game GameOfSlot(Slot) {
    return Game::Quake;
}
} // namespace q1

template <> struct IdsOf<Game::Quake> {
    using Setting = q1::Setting;
    using Slot = q1::Slot;
};

} // namespace vr
