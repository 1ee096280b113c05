#pragma once

// What names a binding slot or a setting of one game: its game's Slot and Setting enums
// (quakeids.h, quake2ids.h, halflifeids.h, quake3ids.h), each value being the row it names in the
// game's tables. A name of one game does not convert to a row of another.

#include "game.h"

#include <concepts>
#include <type_traits>

namespace vr {

// Each game's ids header gives its Slot and Setting enums here.
template <Game G> struct IdsOf;

// Each game's ids header declares GameOfSlot(Slot) and GameOfSetting(Setting) beside its enums.
template <class E>
concept SlotName = std::is_enum_v<E> && requires(E e) {
    { GameOfSlot(e) } -> std::same_as<Game>;
};
template <class E>
concept SettingName = std::is_enum_v<E> && requires(E e) {
    { GameOfSetting(e) } -> std::same_as<Game>;
};

// The row a name stands for in its game's table.
template <class E>
    requires SlotName<E> || SettingName<E>
constexpr int IndexOf(E name) {
    return static_cast<int>(name);
}

// A slot or setting named in a table, with the game the name came from, so that the table can check
// at compile time that it names only its own game's rows. The default names none.
struct SlotRef {
    Game game = Game::Quake;
    int index = -1;
    constexpr SlotRef() = default;
    template <SlotName E> constexpr SlotRef(E name) : game(GameOfSlot(name)), index(IndexOf(name)) {}
    constexpr bool isNone() const { return index < 0; }
};
struct SettingRef {
    Game game = Game::Quake;
    int index = -1;
    constexpr SettingRef() = default;
    template <SettingName E> constexpr SettingRef(E name) : game(GameOfSetting(name)), index(IndexOf(name)) {}
    constexpr bool isNone() const { return index < 0; }
};

} // namespace vr
