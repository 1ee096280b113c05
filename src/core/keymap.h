#pragma once

// Which KeyList entry a pressed key, mouse button or wheel turn is: the table behind "Press a Key".

#include "keys.h"

#include <QtGlobal>

namespace vr {

// How a platform's native scan code names a key's place on the keyboard.
enum class ScanCodeSet {
    None, // not known: only the Qt key counts, read as on a US layout
    Pc,   // the PC keyboard's set-1 scan code, 0x100 marking the extended keys (Windows)
    Xkb,  // an XKB keycode, the Linux input code plus 8 (X11 and Wayland)
};

// One key press as the window system reports it.
struct PressedKey {
    int key = 0;          // Qt::Key
    bool keypad = false;  // Qt::KeypadModifier: the numeric keypad sent it
    quint32 scanCode = 0; // the native scan code, 0 when there is none
};

// The KeyList position of a pressed key, kNoSelection when the list has no entry for it. A key counts by
// what it is, not by what it types: the keypad keys are the "Num." entries, the left and right
// modifier keys one entry each, Shift+letter the letter. Letters, digits and punctuation go by
// their place on the keyboard where the scan code is known, named as on a US keyboard, which is
// how the games' own key tables name them; otherwise by the Qt key of a US layout.
int KeyListEntry(const PressedKey& press, ScanCodeSet codes);

// Mouse1-Mouse5 for Qt's left, right, middle, back and forward buttons; kNoSelection for any other.
int KeyListEntryForButton(int qtMouseButton);

// The wheel by the sign of its vertical turn (positive is away from the user); kNoSelection for none.
int KeyListEntryForWheel(int angleDelta);

// Shift, Ctrl, Alt and the other keys that are held while another is pressed.
bool IsModifierKey(int qtKey);

} // namespace vr
