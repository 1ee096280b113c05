#include "keymap.h"

#include <QByteArray>
#include <Qt>

#include <cstring>

namespace vr {

namespace {

struct ByKey {
    int key;
    const char* entry;
};

struct ByPlace {
    quint32 pc;    // set-1 scan code
    quint32 input; // Linux input code
    const char* entry;
};

// The keys whose Qt key depends on the layout, by place; the main block has the same code in both sets.
constexpr ByPlace kPlaces[] = {
    {0x02, 2, "1"},
    {0x03, 3, "2"},
    {0x04, 4, "3"},
    {0x05, 5, "4"},
    {0x06, 6, "5"},
    {0x07, 7, "6"},
    {0x08, 8, "7"},
    {0x09, 9, "8"},
    {0x0A, 10, "9"},
    {0x0B, 11, "0"},
    {0x0C, 12, "-"},
    {0x0D, 13, "="},
    {0x10, 16, "Q"},
    {0x11, 17, "W"},
    {0x12, 18, "E"},
    {0x13, 19, "R"},
    {0x14, 20, "T"},
    {0x15, 21, "Y"},
    {0x16, 22, "U"},
    {0x17, 23, "I"},
    {0x18, 24, "O"},
    {0x19, 25, "P"},
    {0x1A, 26, "["},
    {0x1B, 27, "]"},
    {0x1E, 30, "A"},
    {0x1F, 31, "S"},
    {0x20, 32, "D"},
    {0x21, 33, "F"},
    {0x22, 34, "G"},
    {0x23, 35, "H"},
    {0x24, 36, "J"},
    {0x25, 37, "K"},
    {0x26, 38, "L"},
    {0x27, 39, ";"},
    {0x28, 40, "'"},
    {0x29, 41, "~"},
    {0x2B, 43, "\\"},
    {0x2C, 44, "Z"},
    {0x2D, 45, "X"},
    {0x2E, 46, "C"},
    {0x2F, 47, "V"},
    {0x30, 48, "B"},
    {0x31, 49, "N"},
    {0x32, 50, "M"},
    {0x33, 51, ","},
    {0x34, 52, "."},
    {0x35, 53, "/"},
    // Modifiers: a layout may call right Alt AltGr, and Shift+Alt Meta.
    {0x1D, 29, "Ctrl"},
    {0x11D, 97, "Ctrl"},
    {0x2A, 42, "Shift"},
    {0x36, 54, "Shift"},
    {0x38, 56, "Alt"},
    {0x138, 100, "Alt"},
};

constexpr ByKey kKeypad[] = {
    {Qt::Key_0, "Num. 0"},         {Qt::Key_Insert, "Num. 0"},     {Qt::Key_1, "Num. 1"},
    {Qt::Key_End, "Num. 1"},       {Qt::Key_2, "Num. 2"},          {Qt::Key_Down, "Num. 2"},
    {Qt::Key_3, "Num. 3"},         {Qt::Key_PageDown, "Num. 3"},   {Qt::Key_4, "Num. 4"},
    {Qt::Key_Left, "Num. 4"},      {Qt::Key_5, "Num. 5"},          {Qt::Key_Clear, "Num. 5"},
    {Qt::Key_6, "Num. 6"},         {Qt::Key_Right, "Num. 6"},      {Qt::Key_7, "Num. 7"},
    {Qt::Key_Home, "Num. 7"},      {Qt::Key_8, "Num. 8"},          {Qt::Key_Up, "Num. 8"},
    {Qt::Key_9, "Num. 9"},         {Qt::Key_PageUp, "Num. 9"},     {Qt::Key_Slash, "Num. /"},
    {Qt::Key_Asterisk, "Num. *"},  {Qt::Key_Minus, "Num. -"},      {Qt::Key_Plus, "Num. +"},
    {Qt::Key_Period, "Num. ,"},    {Qt::Key_Comma, "Num. ,"},      {Qt::Key_Delete, "Num. ,"},
    {Qt::Key_Enter, "Num. Enter"}, {Qt::Key_Return, "Num. Enter"}, {Qt::Key_NumLock, "Num Lock"},
};

// The keys that are the same on every layout, by their Qt key.
constexpr ByKey kFixedKeys[] = {
    {Qt::Key_Left, "LeftArrow"}, {Qt::Key_Right, "RightArrow"},
    {Qt::Key_Up, "UpArrow"},     {Qt::Key_Down, "DownArrow"},
    {Qt::Key_Return, "Enter"},   {Qt::Key_Enter, "Num. Enter"},
    {Qt::Key_Space, "Space"},    {Qt::Key_Tab, "TAB"},
    {Qt::Key_Backtab, "TAB"},    {Qt::Key_Backspace, "BackSpace"},
    {Qt::Key_Control, "Ctrl"},   {Qt::Key_Shift, "Shift"},
    {Qt::Key_Alt, "Alt"},        {Qt::Key_AltGr, "Alt"},
    {Qt::Key_PageUp, "PageUp"},  {Qt::Key_PageDown, "Page Down"},
    {Qt::Key_Insert, "Insert"},  {Qt::Key_Delete, "Delete"},
    {Qt::Key_Pause, "Pause"},
    {Qt::Key_Home, "Home"},      {Qt::Key_End, "End"},
    {Qt::Key_CapsLock, "Caps Lock"}, {Qt::Key_ScrollLock, "Scroll Lock"},
    {Qt::Key_NumLock, "Num Lock"}, {Qt::Key_Print, "Print Screen"},
    {Qt::Key_Menu, "Menu"},
};

// Without a scan code, the punctuation of a US layout, shifted or not, gives its key.
constexpr ByKey kUsCharacters[] = {
    {Qt::Key_Comma, ","},        {Qt::Key_Less, ","},        {Qt::Key_Period, "."},
    {Qt::Key_Greater, "."},      {Qt::Key_Backslash, "\\"},  {Qt::Key_Bar, "\\"},
    {Qt::Key_Semicolon, ";"},    {Qt::Key_Colon, ";"},       {Qt::Key_Apostrophe, "'"},
    {Qt::Key_QuoteDbl, "'"},     {Qt::Key_BracketLeft, "["}, {Qt::Key_BraceLeft, "["},
    {Qt::Key_BracketRight, "]"}, {Qt::Key_BraceRight, "]"},  {Qt::Key_Slash, "/"},
    {Qt::Key_Question, "/"},     {Qt::Key_Minus, "-"},       {Qt::Key_Underscore, "-"},
    {Qt::Key_Equal, "="},        {Qt::Key_Plus, "="},        {Qt::Key_QuoteLeft, "~"},
    {Qt::Key_AsciiTilde, "~"},   {Qt::Key_ParenRight, "0"},  {Qt::Key_Exclam, "1"},
    {Qt::Key_At, "2"},           {Qt::Key_NumberSign, "3"},  {Qt::Key_Dollar, "4"},
    {Qt::Key_Percent, "5"},      {Qt::Key_AsciiCircum, "6"}, {Qt::Key_Ampersand, "7"},
    {Qt::Key_Asterisk, "8"},     {Qt::Key_ParenLeft, "9"},
};

int EntryIndex(const char* text) {
    const auto& list = KeyList();
    for (int i = 0; i < kKeyCount; ++i)
        if (std::strcmp(list[i], text) == 0) return i;
    return kNoSelection;
}

template <size_t N> int Find(const ByKey (&table)[N], int key) {
    for (const ByKey& row : table)
        if (row.key == key) return EntryIndex(row.entry);
    return kNoSelection;
}

int ByScanCode(quint32 code, ScanCodeSet codes) {
    if (codes == ScanCodeSet::None || code == 0) return kNoSelection;
    for (const ByPlace& row : kPlaces) {
        if ((codes == ScanCodeSet::Pc && row.pc == code) ||
            (codes == ScanCodeSet::Xkb && row.input + 8 == code))
            return EntryIndex(row.entry);
    }
    return kNoSelection;
}

} // namespace

int KeyListEntry(const PressedKey& press, ScanCodeSet codes) {
    // A keypad key never falls back to the main keys: "Num. 1" and "1" are different keys in the games.
    if (press.keypad) return Find(kKeypad, press.key);
    if (const int entry = ByScanCode(press.scanCode, codes); entry != kNoSelection) return entry;
    if (const int entry = Find(kFixedKeys, press.key); entry != kNoSelection) return entry;
    if (press.key >= Qt::Key_F1 && press.key <= Qt::Key_F12)
        return EntryIndex(QByteArray("F" + QByteArray::number(press.key - Qt::Key_F1 + 1)).constData());
    // With its place known, a character key the list lacks (the key beside left Shift) stays out.
    if (codes != ScanCodeSet::None && press.scanCode != 0) return kNoSelection;
    // Qt's letter and digit keys are their upper-case characters, as the entries are written.
    if ((press.key >= Qt::Key_A && press.key <= Qt::Key_Z) ||
        (press.key >= Qt::Key_0 && press.key <= Qt::Key_9)) {
        const char text[] = {static_cast<char>(press.key), '\0'};
        return EntryIndex(text);
    }
    return Find(kUsCharacters, press.key);
}

int KeyListEntryForButton(int qtMouseButton) {
    switch (qtMouseButton) {
    case Qt::LeftButton:
        return EntryIndex("Mouse1");
    case Qt::RightButton:
        return EntryIndex("Mouse2");
    case Qt::MiddleButton:
        return EntryIndex("Mouse3");
    case Qt::BackButton:
        return EntryIndex("Mouse4");
    case Qt::ForwardButton:
        return EntryIndex("Mouse5");
    default:
        return kNoSelection;
    }
}

int KeyListEntryForWheel(int angleDelta) {
    if (angleDelta == 0) return kNoSelection;
    return EntryIndex(angleDelta > 0 ? "[mwheelUp]" : "[mwheelDown]");
}

bool IsModifierKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

} // namespace vr
