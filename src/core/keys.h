#pragma once

#include "game.h"

#include <QString>

#include <array>
#include <iterator>
#include <span>
#include <string_view>

namespace vr {

// A position in KeyList: 0 is the entry "(none)", 1 on a key, -1 no selection at all. The first 97
// positions never move: stored defaults files name keys by them.
inline constexpr int kNoSelection = -1;
inline constexpr int kKeyNoneEntry = 0;
inline constexpr int kFirstKeysCount = 97;

// Which tokens a game's console has for the keypad.
enum class KeypadTokens {
    KpNames,     // KP_INS, KP_END ... of its own
    CursorBlock, // none: the keypad sends the cursor-block keys (keypad 0 is Insert)
};

// A key: the entry every binding slot offers for it, and its console token.
struct KeyRow {
    const char* entry;
    const char* token;       // every game, unless a column below says otherwise
    const char* cursorBlock; // rows 81-96 only: the token where the game has no keypad tokens
};

// Letters are lower case: the engines take a one-letter key name literally and the keyboard sends
// lower-case letters.
inline constexpr KeyRow kKeyRows[kFirstKeysCount] = {
    {"(none)", " ", nullptr},
    {"Mouse1", "MOUSE1", nullptr},
    {"Mouse2", "MOUSE2", nullptr},
    {"Mouse3", "MOUSE3", nullptr},
    {"[mwheelUp]", "MWHEELUP", nullptr},
    {"[mwheelDown]", "MWHEELDOWN", nullptr},
    {"LeftArrow", "LEFTARROW", nullptr},
    {"RightArrow", "RIGHTARROW", nullptr},
    {"UpArrow", "UPARROW", nullptr},
    {"DownArrow", "DOWNARROW", nullptr},
    {"Enter", "ENTER", nullptr},
    {"Space", "SPACE", nullptr},
    {"TAB", "TAB", nullptr},
    {"BackSpace", "BACKSPACE", nullptr},
    {"Ctrl", "CTRL", nullptr},
    {"Shift", "SHIFT", nullptr},
    {"Alt", "ALT", nullptr},
    {"PageUp", "PGUP", nullptr},
    {"Page Down", "PGDN", nullptr},
    {"Insert", "INS", nullptr},
    {"Delete", "DEL", nullptr},
    {"Pause", "PAUSE", nullptr},
    {"A", "a", nullptr},
    {"B", "b", nullptr},
    {"C", "c", nullptr},
    {"D", "d", nullptr},
    {"E", "e", nullptr},
    {"F", "f", nullptr},
    {"G", "g", nullptr},
    {"H", "h", nullptr},
    {"I", "i", nullptr},
    {"J", "j", nullptr},
    {"K", "k", nullptr},
    {"L", "l", nullptr},
    {"M", "m", nullptr},
    {"N", "n", nullptr},
    {"O", "o", nullptr},
    {"P", "p", nullptr},
    {"Q", "q", nullptr},
    {"R", "r", nullptr},
    {"S", "s", nullptr},
    {"T", "t", nullptr},
    {"U", "u", nullptr},
    {"V", "v", nullptr},
    {"W", "w", nullptr},
    {"X", "x", nullptr},
    {"Y", "y", nullptr},
    {"Z", "z", nullptr},
    {"0", "0", nullptr},
    {"1", "1", nullptr},
    {"2", "2", nullptr},
    {"3", "3", nullptr},
    {"4", "4", nullptr},
    {"5", "5", nullptr},
    {"6", "6", nullptr},
    {"7", "7", nullptr},
    {"8", "8", nullptr},
    {"9", "9", nullptr},
    {",", ",", nullptr},
    {".", ".", nullptr},
    {"\\", "\\", nullptr},
    {";", ";", nullptr},
    {"'", "'", nullptr},
    {"[", "[", nullptr},
    {"]", "]", nullptr},
    {"/", "/", nullptr},
    {"-", "-", nullptr},
    {"=", "=", nullptr},
    {"~", "~", nullptr},
    {"F1", "F1", nullptr},
    {"F2", "F2", nullptr},
    {"F3", "F3", nullptr},
    {"F4", "F4", nullptr},
    {"F5", "F5", nullptr},
    {"F6", "F6", nullptr},
    {"F7", "F7", nullptr},
    {"F8", "F8", nullptr},
    {"F9", "F9", nullptr},
    {"F10", "F10", nullptr},
    {"F11", "F11", nullptr},
    {"F12", "F12", nullptr},
    {"Num. 0", "KP_INS", "INS"},
    {"Num. 1", "KP_END", "END"},
    {"Num. 2", "KP_DOWNARROW", "DOWNARROW"},
    {"Num. 3", "KP_PGDN", "PGDN"},
    {"Num. 4", "KP_LEFTARROW", "LEFTARROW"},
    {"Num. 5", "KP_5", "5"},
    {"Num. 6", "KP_RIGHTARROW", "RIGHTARROW"},
    {"Num. 7", "KP_HOME", "HOME"},
    {"Num. 8", "KP_UPARROW", "UPARROW"},
    {"Num. 9", "KP_PGUP", "PGUP"},
    {"Num. /", "KP_SLASH", "/"},
    {"Num. *", "*", "*"},
    {"Num. -", "KP_MINUS", "-"},
    {"Num. +", "KP_PLUS", "+"},
    {"Num. ,", "KP_DEL", "DEL"},
    {"Num. Enter", "KP_ENTER", "ENTER"},
};

// The keys after the first 97: each game's console name for it, nullptr where neither the game's
// own engine nor its common ports have one (the key is then not offered for that game). Names as
// the engines' key-name tables spell them:
//   Quake: id's WinQuake keys.c keynames[]; QuakeSpasm keys.c keynames[]; DarkPlaces keys.c keynames[]
//   Quake II: id's client/keys.c keynames[]; Yamagi Quake II cl_keyboard.c keynames[]
//   Half-Life: the Half-Life SDK's engine/keydefs.h (K_HOME, K_END, K_CAPSLOCK, K_MOUSE4, K_MOUSE5);
//              Xash3D engine/client/keys.c keynames[]
//   Quake III Arena: id's code/client/cl_keys.c keynames[]; ioquake3 cl_keys.c keynames[]
struct AddedKeyRow {
    const char* entry;
    std::array<const char*, kGameCount> tokens; // Quake, Quake II, Half-Life, Quake III Arena
};

inline constexpr AddedKeyRow kAddedKeyRows[] = {
    // QuakeSpasm, DarkPlaces; Yamagi; SDK keydefs.h, Xash3D; id's Quake III.
    {"Mouse4", {"MOUSE4", "MOUSE4", "MOUSE4", "MOUSE4"}},
    {"Mouse5", {"MOUSE5", "MOUSE5", "MOUSE5", "MOUSE5"}},
    // Every original engine.
    {"Home", {"HOME", "HOME", "HOME", "HOME"}},
    {"End", {"END", "END", "END", "END"}},
    // DarkPlaces; Yamagi; SDK keydefs.h, Xash3D; id's Quake III.
    {"Caps Lock", {"CAPSLOCK", "CAPSLOCK", "CAPSLOCK", "CAPSLOCK"}},
    // DarkPlaces; none; Xash3D; ioquake3.
    {"Scroll Lock", {"SCROLLOCK", nullptr, "SCROLLOCK", "SCROLLOCK"}},
    // DarkPlaces; none; none; id's Quake III.
    {"Num Lock", {"NUMLOCK", nullptr, nullptr, "KP_NUMLOCK"}},
    // ioquake3 only.
    {"Print Screen", {nullptr, nullptr, nullptr, "PRINT"}},
    {"Menu", {nullptr, nullptr, nullptr, "MENU"}},
};

// Every position of KeyList: the first 97, then the added keys.
inline constexpr int kKeyCount = kFirstKeysCount + static_cast<int>(std::size(kAddedKeyRows));

// Whether a KeyList position is a key, not "(none)" or no selection.
constexpr bool IsKey(int position) {
    return position > kKeyNoneEntry && position < kKeyCount;
}

constexpr std::array<const char*, kKeyCount> MakeKeyEntries() {
    std::array<const char*, kKeyCount> entries{};
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = i < kFirstKeysCount ? kKeyRows[i].entry : kAddedKeyRows[i - kFirstKeysCount].entry;
    return entries;
}
inline constexpr std::array<const char*, kKeyCount> kKeyEntries = MakeKeyEntries();

// The entry text of every key, in order.
const std::array<const char*, kKeyCount>& KeyList();

// The position of the entry `entry` in KeyList, for naming keys in tables; kNoSelection if none.
constexpr int KeyIndex(std::string_view entry) {
    for (size_t i = 0; i < kKeyEntries.size(); ++i) {
        if (std::string_view(kKeyEntries[i]) == entry) return static_cast<int>(i);
    }
    return kNoSelection;
}

// The console's name of a key for one game whose console has `keypad` for the keypad (its table's,
// pageschema.h); empty for a key outside the list or one the game cannot bind. "(none)" gives one
// blank (the writer turns such a line into a comment).
QString EngineKeyName(Game game, KeypadTokens keypad, int key);

// Whether `game`'s binding slots offer `key`: "(none)", the first 97 keys, and the added keys the
// game has a name for.
bool GameCanBind(Game game, int key);

// The KeyList positions a binding slot of `game` offers, in list order: its drop-down's entries.
std::span<const int> OfferedKeys(Game game);

} // namespace vr
