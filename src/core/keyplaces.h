#pragma once

// The keyboard and mouse the keyboard map draws: where each key stands, as on a US full-size
// keyboard (the engines name keys by that layout), and what a game's page binds to it.

#include "pages.h"

#include <QString>

#include <span>
#include <vector>

namespace vr {

// One key or button, in quarters of a key's width from the top-left corner of the function row.
struct KeyPlace {
    const char* entry; // its KeyList entry; nullptr where no game can bind it (Esc, the Windows keys)
    const char* cap;   // the legend printed on it
    int left;
    int top;
    int width;
    int height;
    bool twin = false; // the right-hand copy of a key the engines see as one (Shift, Ctrl, Alt)
};

// Every key of the keyboard (main block, function row, navigation block, arrows, keypad) and the
// mouse (buttons 1-5, wheel up and down). Each key of KeyList but "(none)" stands here once, twins
// aside.
std::span<const KeyPlace> KeyPlaces();

// The mouse's outline around its buttons, in quarters.
struct QuarterRect {
    int left;
    int top;
    int width;
    int height;
};
inline constexpr QuarterRect kMouseBody = {93, 5, 18, 21};

// The extent of the keyboard and the mouse, in quarters.
inline constexpr int kKeyPlacesWidth = kMouseBody.left + kMouseBody.width;
inline constexpr int kKeyPlacesHeight = kMouseBody.top + kMouseBody.height;

// The KeyList position of a place, kNoSelection for a key outside the list.
int PlaceKey(const KeyPlace& place);

// What a page binds to one place of the map.
struct KeyState {
    int key = kNoSelection;      // KeyList position
    bool bindable = false;       // the game can bind it
    std::vector<int> boundSlots; // the slots holding it, in table order
    bool boundTwice = false;     // its console name is bound by more than one slot (the game keeps one)
};

// The state of every place of KeyPlaces(), in the same order.
std::vector<KeyState> KeyStates(const GameSettings& page);

// A slot's name in menus and hover texts: its label without the colon and doubled blanks
// ("Weapon Cat. 1").
QString ActionName(const SlotDef& slot);

// Its name on a key cap: the same, a few long ones shortened ("Screen shot").
QString ActionShortName(const SlotDef& slot);

} // namespace vr
