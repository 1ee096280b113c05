#pragma once

// The names of Half-Life's binding slots and settings, in the order of its tables.

#include "ids.h"

namespace vr {

namespace hl {
enum class Setting {
    PlayerName,
    DecalLimit,
    PlayerModel,
    Crosshair,
    ReverseMouse,
    MouseLook,
    LookSpring,
    Lookstrafe,
    MouseFilter,
    Joystick,
    JoystickLook,
    Autoaim,
    MouseSensitivity,
    Alias,
    Count,
};
// hl::HostName and the like name a setting; slots are hl::Slot::Attack and the like.
using enum Setting;

enum class Slot {
    Forward,
    Back,
    TurnLeft,
    TurnRight,
    MoveLeft,
    MoveRight,
    Jump,
    Duck,
    SwimUp,
    SwimDown,
    LookUp,
    LookDown,
    LookAhead,
    StrafeModifier,
    MouseLook,
    KeyboardLook,
    PrimaryAttack,
    SecondaryAttack,
    Reload,
    UseItem,
    Walk,
    Flashlight,
    SprayLogo,
    WeaponCategory1,
    WeaponCategory2,
    WeaponCategory3,
    WeaponCategory4,
    WeaponCategory5,
    PreviousWeapon,
    NextWeapon,
    LastWeapon,
    ShowScores,
    Chat,
    TeamMessage,
    Screenshot,
    QuickSave,
    QuickLoad,
    Pause,
    Quit,
    Count,
};

constexpr Game GameOfSetting(Setting) {
    return Game::HalfLife;
}
constexpr Game GameOfSlot(Slot) {
    return Game::HalfLife;
}
} // namespace hl

template <> struct IdsOf<Game::HalfLife> {
    using Setting = hl::Setting;
    using Slot = hl::Slot;
};

} // namespace vr
