#include "keyplaces.h"

#include <QHash>

namespace vr {

namespace {

// Keys are 4 quarters wide; rows stand 4 apart, the function row 6 above the number row. The
// navigation block begins at 61, the keypad at 74, the mouse at 94.
constexpr KeyPlace kPlaces[] = {
    {nullptr, "Esc", 0, 0, 4, 4},
    {"F1", "F1", 8, 0, 4, 4},
    {"F2", "F2", 12, 0, 4, 4},
    {"F3", "F3", 16, 0, 4, 4},
    {"F4", "F4", 20, 0, 4, 4},
    {"F5", "F5", 26, 0, 4, 4},
    {"F6", "F6", 30, 0, 4, 4},
    {"F7", "F7", 34, 0, 4, 4},
    {"F8", "F8", 38, 0, 4, 4},
    {"F9", "F9", 44, 0, 4, 4},
    {"F10", "F10", 48, 0, 4, 4},
    {"F11", "F11", 52, 0, 4, 4},
    {"F12", "F12", 56, 0, 4, 4},
    {"Print Screen", "PrtSc", 61, 0, 4, 4},
    {"Scroll Lock", "ScrLk", 65, 0, 4, 4},
    {"Pause", "Pause", 69, 0, 4, 4},
    {"~", "~", 0, 6, 4, 4},
    {"1", "1", 4, 6, 4, 4},
    {"2", "2", 8, 6, 4, 4},
    {"3", "3", 12, 6, 4, 4},
    {"4", "4", 16, 6, 4, 4},
    {"5", "5", 20, 6, 4, 4},
    {"6", "6", 24, 6, 4, 4},
    {"7", "7", 28, 6, 4, 4},
    {"8", "8", 32, 6, 4, 4},
    {"9", "9", 36, 6, 4, 4},
    {"0", "0", 40, 6, 4, 4},
    {"-", "-", 44, 6, 4, 4},
    {"=", "=", 48, 6, 4, 4},
    {"BackSpace", "Backspace", 52, 6, 8, 4},
    {"Insert", "Ins", 61, 6, 4, 4},
    {"Home", "Home", 65, 6, 4, 4},
    {"PageUp", "PgUp", 69, 6, 4, 4},
    {"Num Lock", "Num", 74, 6, 4, 4},
    {"Num. /", "/", 78, 6, 4, 4},
    {"Num. *", "*", 82, 6, 4, 4},
    {"Num. -", "-", 86, 6, 4, 4},
    {"TAB", "Tab", 0, 10, 6, 4},
    {"Q", "Q", 6, 10, 4, 4},
    {"W", "W", 10, 10, 4, 4},
    {"E", "E", 14, 10, 4, 4},
    {"R", "R", 18, 10, 4, 4},
    {"T", "T", 22, 10, 4, 4},
    {"Y", "Y", 26, 10, 4, 4},
    {"U", "U", 30, 10, 4, 4},
    {"I", "I", 34, 10, 4, 4},
    {"O", "O", 38, 10, 4, 4},
    {"P", "P", 42, 10, 4, 4},
    {"[", "[", 46, 10, 4, 4},
    {"]", "]", 50, 10, 4, 4},
    {"\\", "\\", 54, 10, 6, 4},
    {"Delete", "Del", 61, 10, 4, 4},
    {"End", "End", 65, 10, 4, 4},
    {"Page Down", "PgDn", 69, 10, 4, 4},
    {"Num. 7", "7", 74, 10, 4, 4},
    {"Num. 8", "8", 78, 10, 4, 4},
    {"Num. 9", "9", 82, 10, 4, 4},
    {"Num. +", "+", 86, 10, 4, 8},
    {"Caps Lock", "Caps Lock", 0, 14, 7, 4},
    {"A", "A", 7, 14, 4, 4},
    {"S", "S", 11, 14, 4, 4},
    {"D", "D", 15, 14, 4, 4},
    {"F", "F", 19, 14, 4, 4},
    {"G", "G", 23, 14, 4, 4},
    {"H", "H", 27, 14, 4, 4},
    {"J", "J", 31, 14, 4, 4},
    {"K", "K", 35, 14, 4, 4},
    {"L", "L", 39, 14, 4, 4},
    {";", ";", 43, 14, 4, 4},
    {"'", "'", 47, 14, 4, 4},
    {"Enter", "Enter", 51, 14, 9, 4},
    {"Num. 4", "4", 74, 14, 4, 4},
    {"Num. 5", "5", 78, 14, 4, 4},
    {"Num. 6", "6", 82, 14, 4, 4},
    {"Shift", "Shift", 0, 18, 9, 4},
    {"Z", "Z", 9, 18, 4, 4},
    {"X", "X", 13, 18, 4, 4},
    {"C", "C", 17, 18, 4, 4},
    {"V", "V", 21, 18, 4, 4},
    {"B", "B", 25, 18, 4, 4},
    {"N", "N", 29, 18, 4, 4},
    {"M", "M", 33, 18, 4, 4},
    {",", ",", 37, 18, 4, 4},
    {".", ".", 41, 18, 4, 4},
    {"/", "/", 45, 18, 4, 4},
    {"Shift", "Shift", 49, 18, 11, 4, true},
    {"UpArrow", "Up", 65, 18, 4, 4},
    {"Num. 1", "1", 74, 18, 4, 4},
    {"Num. 2", "2", 78, 18, 4, 4},
    {"Num. 3", "3", 82, 18, 4, 4},
    {"Num. Enter", "Enter", 86, 18, 4, 8},
    {"Ctrl", "Ctrl", 0, 22, 5, 4},
    {nullptr, "Win", 5, 22, 5, 4},
    {"Alt", "Alt", 10, 22, 5, 4},
    {"Space", "Space", 15, 22, 25, 4},
    {"Alt", "Alt", 40, 22, 5, 4, true},
    {nullptr, "Win", 45, 22, 5, 4},
    {"Menu", "Menu", 50, 22, 5, 4},
    {"Ctrl", "Ctrl", 55, 22, 5, 4, true},
    {"LeftArrow", "Left", 61, 22, 4, 4},
    {"DownArrow", "Down", 65, 22, 4, 4},
    {"RightArrow", "Right", 69, 22, 4, 4},
    {"Num. 0", "0", 74, 22, 8, 4},
    {"Num. ,", ".", 82, 22, 4, 4},
    {"Mouse1", "Mouse1", 94, 6, 5, 12},
    {"[mwheelUp]", "Wheel up", 99, 6, 6, 4},
    {"Mouse3", "Mouse3", 99, 10, 6, 4},
    {"[mwheelDown]", "Wheel down", 99, 14, 6, 4},
    {"Mouse2", "Mouse2", 105, 6, 5, 12},
    {"Mouse4", "Mouse4", 94, 20, 8, 4},
    {"Mouse5", "Mouse5", 102, 20, 8, 4},
};

} // namespace

std::span<const KeyPlace> KeyPlaces() {
    return kPlaces;
}

int PlaceKey(const KeyPlace& place) {
    return place.entry ? KeyIndex(place.entry) : kNoSelection;
}

std::vector<KeyState> KeyStates(const GameSettings& page) {
    // The game keeps one command per console name: two slots on one name, or on two entries the
    // game names alike (Quake's Home and "Num. 7"), are a key bound twice.
    QHash<QString, int> byName;
    for (int slot = 0; slot < page.slotCount(); ++slot) {
        if (IsKey(page.binding(slot))) ++byName[EngineKeyName(page.game(), page.binding(slot))];
    }
    std::vector<KeyState> states;
    states.reserve(std::size(kPlaces));
    for (const KeyPlace& place : kPlaces) {
        KeyState state;
        state.key = PlaceKey(place);
        state.bindable = state.key != kNoSelection && GameCanBind(page.game(), state.key);
        if (state.bindable) {
            for (int slot = 0; slot < page.slotCount(); ++slot) {
                if (page.binding(slot) == state.key) state.boundSlots.push_back(slot);
            }
            state.boundTwice = byName.value(EngineKeyName(page.game(), state.key)) > 1;
        }
        states.push_back(std::move(state));
    }
    return states;
}

QString ActionShortName(const SlotDef& slot) {
    // Labels too long for one key, by the words a player would use.
    struct Short {
        const char* label;
        const char* name;
    };
    static constexpr Short kShort[] = {
        {"Move left (strafe)", QT_TRANSLATE_NOOP("KeyboardMap", "Strafe left")},
        {"Move right (strafe)", QT_TRANSLATE_NOOP("KeyboardMap", "Strafe right")},
        {"Secondary attack", QT_TRANSLATE_NOOP("KeyboardMap", "Attack 2")},
        {"Take screen shot", QT_TRANSLATE_NOOP("KeyboardMap", "Screen shot")},
    };
    const QString name = ActionName(slot);
    for (const Short& s : kShort) {
        if (name == QLatin1String(s.label)) return QString::fromLatin1(s.name);
    }
    return name;
}

QString ActionName(const SlotDef& slot) {
    QString name = QString::fromLatin1(slot.label).simplified();
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

} // namespace vr
