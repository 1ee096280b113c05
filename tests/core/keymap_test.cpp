/*
 * Tests KeyListEntry, which turns a captured key (Qt key, keypad flag, native scan code) and a
 * ScanCodeSet into an index of KeyList, along with KeyListEntryForButton, KeyListEntryForWheel and
 * IsModifierKey. Results are mostly compared as entry text, so a failure prints a name rather than
 * a bare index. With ScanCodeSet::None only the Qt key and keypad flag decide; with Pc or Xkb a
 * main-block key is found by where it sits on the keyboard. kNoSelection is the result for a key
 * with no entry.
 */
#include "keymap.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <Qt>

#include <cstring>
#include <map>
#include <set>

using namespace vr;

namespace {

// Linear scan of KeyList for an exact text match; an unknown text records a failure as well as
// returning kNoSelection, so a typo in a table cannot pass silently against an expected
// kNoSelection.
int Entry(const char* text) {
    for (int i = 0; i < kKeyCount; ++i)
        if (std::strcmp(KeyList()[i], text) == 0) return i;
    ADD_FAILURE() << "no entry " << text;
    return kNoSelection;
}

const char* EntryText(int index) {
    return index >= 0 && index < kKeyCount ? KeyList()[index] : "<none>";
}

} // namespace

// Without a scan code (tests, unknown platforms) every key entry is reached by its Qt key alone.
TEST(KeyListEntry, EveryKeyEntryByItsQtKey) {
    // A null entry means the expected text is derived from the key itself.
    struct Row {
        int key;
        bool keypad;
        const char* entry;
    };
    std::vector<Row> rows = {
        {Qt::Key_Left, false, "LeftArrow"},
        {Qt::Key_Right, false, "RightArrow"},
        {Qt::Key_Up, false, "UpArrow"},
        {Qt::Key_Down, false, "DownArrow"},
        {Qt::Key_Return, false, "Enter"},
        {Qt::Key_Space, false, "Space"},
        {Qt::Key_Tab, false, "TAB"},
        {Qt::Key_Backspace, false, "BackSpace"},
        {Qt::Key_Control, false, "Ctrl"},
        {Qt::Key_Shift, false, "Shift"},
        {Qt::Key_Alt, false, "Alt"},
        {Qt::Key_PageUp, false, "PageUp"},
        {Qt::Key_PageDown, false, "Page Down"},
        {Qt::Key_Insert, false, "Insert"},
        {Qt::Key_Delete, false, "Delete"},
        {Qt::Key_Pause, false, "Pause"},
        {Qt::Key_Home, false, "Home"},
        {Qt::Key_End, false, "End"},
        {Qt::Key_CapsLock, false, "Caps Lock"},
        {Qt::Key_ScrollLock, false, "Scroll Lock"},
        {Qt::Key_NumLock, false, "Num Lock"},
        {Qt::Key_Print, false, "Print Screen"},
        {Qt::Key_Menu, false, "Menu"},
        {Qt::Key_Comma, false, ","},
        {Qt::Key_Period, false, "."},
        {Qt::Key_Backslash, false, "\\"},
        {Qt::Key_Semicolon, false, ";"},
        {Qt::Key_Apostrophe, false, "'"},
        {Qt::Key_BracketLeft, false, "["},
        {Qt::Key_BracketRight, false, "]"},
        {Qt::Key_Slash, false, "/"},
        {Qt::Key_Minus, false, "-"},
        {Qt::Key_Equal, false, "="},
        {Qt::Key_QuoteLeft, false, "~"},
        {Qt::Key_0, true, "Num. 0"},
        {Qt::Key_1, true, "Num. 1"},
        {Qt::Key_2, true, "Num. 2"},
        {Qt::Key_3, true, "Num. 3"},
        {Qt::Key_4, true, "Num. 4"},
        {Qt::Key_5, true, "Num. 5"},
        {Qt::Key_6, true, "Num. 6"},
        {Qt::Key_7, true, "Num. 7"},
        {Qt::Key_8, true, "Num. 8"},
        {Qt::Key_9, true, "Num. 9"},
        {Qt::Key_Slash, true, "Num. /"},
        {Qt::Key_Asterisk, true, "Num. *"},
        {Qt::Key_Minus, true, "Num. -"},
        {Qt::Key_Plus, true, "Num. +"},
        {Qt::Key_Period, true, "Num. ,"},
        {Qt::Key_Enter, true, "Num. Enter"},
    };
    // Qt key codes for letters and digits equal their ASCII characters, so the char serves as the
    // Qt key and, below, as the one-character expected text.
    for (char c = 'A'; c <= 'Z'; ++c)
        rows.push_back({c, false, nullptr});
    for (char c = '0'; c <= '9'; ++c)
        rows.push_back({c, false, nullptr});
    // F1 to F12 are consecutive Qt key codes; F13 is outside the list and is checked separately.
    for (int f = 0; f < 12; ++f)
        rows.push_back({Qt::Key_F1 + f, false, nullptr});

    std::set<int> reached;
    for (const Row& row : rows) {
        // Expected text: the row's entry, else "F" plus a number for function keys (Qt::Key_F3
        // gives 2 + 1, so "F3"), else the single character; the F branch only catches function
        // keys because every letter and digit code lies below Qt::Key_F1.
        const QByteArray expected = row.entry               ? QByteArray(row.entry)
                                    : row.key >= Qt::Key_F1 ? "F" + QByteArray::number(row.key - Qt::Key_F1 + 1)
                                                            : QByteArray(1, static_cast<char>(row.key));
        // A zero scan code with ScanCodeSet::None leaves the Qt key and keypad flag as the only
        // inputs.
        const int entry = KeyListEntry({row.key, row.keypad, 0}, ScanCodeSet::None);
        EXPECT_STREQ(EntryText(entry), expected.constData()) << "Qt key 0x" << std::hex << row.key;
        reached.insert(entry);
    }
    // Mouse buttons and both wheel directions come from their own helpers, so they are added to
    // the set here to complete the coverage check.
    reached.insert(KeyListEntryForButton(Qt::LeftButton));
    reached.insert(KeyListEntryForButton(Qt::RightButton));
    reached.insert(KeyListEntryForButton(Qt::MiddleButton));
    reached.insert(KeyListEntryForButton(Qt::BackButton));
    reached.insert(KeyListEntryForButton(Qt::ForwardButton));
    reached.insert(KeyListEntryForWheel(120));
    reached.insert(KeyListEntryForWheel(-120));
    // Starting at 1 skips the first list entry, which no capture has to produce; every other entry
    // must have been reached by some key, button or wheel turn.
    for (int i = 1; i < kKeyCount; ++i)
        EXPECT_TRUE(reached.count(i)) << KeyList()[i] << " cannot be captured";
}

TEST(KeyListEntry, MouseButtonsAndWheel) {
    EXPECT_STREQ(EntryText(KeyListEntryForButton(Qt::LeftButton)), "Mouse1");
    EXPECT_STREQ(EntryText(KeyListEntryForButton(Qt::RightButton)), "Mouse2");
    EXPECT_STREQ(EntryText(KeyListEntryForButton(Qt::MiddleButton)), "Mouse3");
    EXPECT_STREQ(EntryText(KeyListEntryForButton(Qt::BackButton)), "Mouse4");
    EXPECT_STREQ(EntryText(KeyListEntryForButton(Qt::ForwardButton)), "Mouse5");
    // Buttons past the fifth have no entry.
    EXPECT_EQ(KeyListEntryForButton(Qt::ExtraButton3), kNoSelection);
    // Direction comes from the sign of the delta alone, so any positive value is wheel up and zero
    // gives kNoSelection.
    EXPECT_STREQ(EntryText(KeyListEntryForWheel(120)), "[mwheelUp]");
    EXPECT_STREQ(EntryText(KeyListEntryForWheel(15)), "[mwheelUp]"); // a touchpad's small step
    EXPECT_STREQ(EntryText(KeyListEntryForWheel(-120)), "[mwheelDown]");
    EXPECT_EQ(KeyListEntryForWheel(0), kNoSelection); // a sideways turn
}

// With a scan code, the place decides, whatever the layout made of the key: every one-character
// entry (letters, digits, punctuation) has one place of the main block, the same in both sets
// (an XKB code is the Linux input code, which is the set-1 code there, plus 8).
TEST(KeyListEntry, LayoutKeysByTheirPlaceInBothScanCodeSets) {
    // Counts, for each one-character entry, how many set-1 codes in the range lead to it.
    std::map<int, int> places;
    // Each set-1 code is also tried as its XKB code pc + 8, e.g. 0x15 = 21 and 21 + 8 = 29, the
    // pair both used for the German Z below.
    for (quint32 pc = 0x01; pc <= 0x58; ++pc) {
        // Qt::Key_unknown leaves the scan code as the only clue, so a missing place shows up
        // instead of being covered by the Qt key.
        const int entry = KeyListEntry({Qt::Key_unknown, false, pc}, ScanCodeSet::Pc);
        EXPECT_EQ(KeyListEntry({Qt::Key_unknown, false, pc + 8}, ScanCodeSet::Xkb), entry)
            << "set-1 0x" << std::hex << pc;
        // Only one-character entries are counted because longer ones such as Shift may sit in two
        // places (0x2A and 0x36 both give Shift).
        if (entry >= 0 && std::strlen(EntryText(entry)) == 1) ++places[entry];
    }
    // Exactly one place per one-character entry: zero means no scan code reaches it, two means two
    // places claim it.
    for (int key = 1; key < kKeyCount; ++key) {
        if (std::strlen(KeyList()[key]) == 1) {
            EXPECT_EQ(places[key], 1) << KeyList()[key];
        }
    }
}

TEST(KeyListEntry, OtherLayouts) {
    struct Row {
        const char* layout;
        int key;           // what the layout makes of the key
        quint32 xkb;       // where it is
        const char* entry; // nullptr: not in the list
    };
    // Each row pairs the Qt key a layout produces with the XKB code of where the key sits; the
    // expected entry is the US key at that spot, with left and right modifiers folded together.
    const Row rows[] = {
        {"German Z, at the US Y", Qt::Key_Z, 29, "Y"},
        {"German Y, at the US Z", Qt::Key_Y, 52, "Z"},
        {"German O umlaut", Qt::Key_Odiaeresis, 47, ";"},
        {"German sharp s", Qt::Key_ssharp, 20, "-"},
        {"German dead circumflex", Qt::Key_Dead_Circumflex, 49, "~"},
        {"German plus", Qt::Key_Plus, 35, "]"},
        {"German key beside left Shift", Qt::Key_Less, 94, nullptr},
        {"French ampersand on the 1 key", Qt::Key_Ampersand, 10, "1"},
        {"French e acute on the 2 key", Qt::Key_Eacute, 11, "2"},
        {"French A, at the US Q", Qt::Key_A, 24, "Q"},
        {"French M, at the US ;", Qt::Key_M, 47, ";"},
        {"US Shift+1", Qt::Key_Exclam, 10, "1"},
        {"US Shift+letter", Qt::Key_A, 38, "A"},
        {"Shift+Alt read as Meta", Qt::Key_Meta, 64, "Alt"},
        {"right Alt as AltGr", Qt::Key_AltGr, 108, "Alt"},
        {"right Ctrl", Qt::Key_Control, 105, "Ctrl"},
        {"right Shift", Qt::Key_Shift, 62, "Shift"},
        {"Japanese yen key", Qt::Key_yen, 132, nullptr},
    };
    for (const Row& row : rows) {
        // Entry cannot take a null text, so rows without an entry expect kNoSelection directly.
        EXPECT_EQ(KeyListEntry({row.key, false, row.xkb}, ScanCodeSet::Xkb),
                  row.entry ? Entry(row.entry) : kNoSelection)
            << row.layout;
    }
    // Windows: the same keys by their set-1 codes, extended ones with 0x100.
    EXPECT_EQ(KeyListEntry({Qt::Key_Z, false, 0x15}, ScanCodeSet::Pc), Entry("Y"));
    // 0x11D is the set-1 Ctrl code 0x1D plus the 0x100 extended flag, and it still reaches the
    // single Ctrl entry.
    EXPECT_EQ(KeyListEntry({Qt::Key_Control, false, 0x11D}, ScanCodeSet::Pc), Entry("Ctrl"));
    EXPECT_EQ(KeyListEntry({Qt::Key_AltGr, false, 0x138}, ScanCodeSet::Pc), Entry("Alt"));
    // 0x56 = 86 and 86 + 8 = 94, the XKB code of the same key beside left Shift in the table, and
    // neither set gives it an entry.
    EXPECT_EQ(KeyListEntry({Qt::Key_Less, false, 0x56}, ScanCodeSet::Pc), kNoSelection);
    // Keys that do not depend on the layout still go by their Qt key, whatever their code.
    EXPECT_EQ(KeyListEntry({Qt::Key_Left, false, 113}, ScanCodeSet::Xkb), Entry("LeftArrow"));
    EXPECT_EQ(KeyListEntry({Qt::Key_F12, false, 0x58}, ScanCodeSet::Pc), Entry("F12"));
    // The same code means nothing to the other set: 38 is "A" for XKB but "L" as set-1.
    EXPECT_EQ(KeyListEntry({Qt::Key_unknown, false, 38}, ScanCodeSet::Pc), Entry("L"));
    // Under ScanCodeSet::None the code is ignored, and Qt::Key_unknown alone has no entry.
    EXPECT_EQ(KeyListEntry({Qt::Key_unknown, false, 38}, ScanCodeSet::None), kNoSelection);
}

// Left and right modifiers reach one entry by Qt key and by scan code in both sets, and AltGr
// counts as Alt.
TEST(KeyListEntry, ModifiersLeftAndRightAreOneEntry) {
    for (const auto& [key, entry] : {std::pair{Qt::Key_Control, "Ctrl"}, std::pair{Qt::Key_Shift, "Shift"},
                                     std::pair{Qt::Key_Alt, "Alt"}, std::pair{Qt::Key_AltGr, "Alt"}}) {
        EXPECT_EQ(KeyListEntry({key, false, 0}, ScanCodeSet::None), Entry(entry)) << entry;
        // IsModifierKey holds for these four and for Meta, which has no entry of its own, but not
        // for Caps Lock, although Caps Lock has an entry.
        EXPECT_TRUE(IsModifierKey(key)) << entry;
    }
    const std::pair<quint32, const char*> pc[] = {{0x1D, "Ctrl"},  {0x11D, "Ctrl"}, {0x2A, "Shift"},
                                                  {0x36, "Shift"}, {0x38, "Alt"},   {0x138, "Alt"}};
    for (const auto& [code, entry] : pc)
        EXPECT_EQ(KeyListEntry({Qt::Key_unknown, false, code}, ScanCodeSet::Pc), Entry(entry)) << code;
    const std::pair<quint32, const char*> xkb[] = {{37, "Ctrl"},  {105, "Ctrl"}, {50, "Shift"},
                                                   {62, "Shift"}, {64, "Alt"},   {108, "Alt"}};
    for (const auto& [code, entry] : xkb)
        EXPECT_EQ(KeyListEntry({Qt::Key_unknown, false, code}, ScanCodeSet::Xkb), Entry(entry)) << code;
    EXPECT_TRUE(IsModifierKey(Qt::Key_Meta));
    EXPECT_FALSE(IsModifierKey(Qt::Key_CapsLock));
    EXPECT_FALSE(IsModifierKey(Qt::Key_A));
}

// Num Lock on and off, and keypad keys that carry a main key's scan code or Qt key.
TEST(KeyListEntry, KeypadKeysAreTheirOwnEntries) {
    // With Num Lock off the keypad sends navigation Qt keys (Clear for 5); the keypad flag turns
    // each into its Num. entry instead of the main navigation key.
    const std::pair<int, const char*> numLockOff[] = {
        {Qt::Key_Insert, "Num. 0"},   {Qt::Key_End, "Num. 1"},   {Qt::Key_Down, "Num. 2"},
        {Qt::Key_PageDown, "Num. 3"}, {Qt::Key_Left, "Num. 4"},  {Qt::Key_Clear, "Num. 5"},
        {Qt::Key_Right, "Num. 6"},    {Qt::Key_Home, "Num. 7"},  {Qt::Key_Up, "Num. 8"},
        {Qt::Key_PageUp, "Num. 9"},   {Qt::Key_Delete, "Num. ,"}};
    for (const auto& [key, entry] : numLockOff)
        EXPECT_EQ(KeyListEntry({key, true, 0}, ScanCodeSet::None), Entry(entry)) << entry;
    EXPECT_EQ(KeyListEntry({Qt::Key_Comma, true, 0}, ScanCodeSet::None), Entry("Num. ,")); // a comma layout
    // Qt::Key_Enter picks Num. Enter even without the keypad flag, while Qt::Key_Return is the
    // main Enter.
    EXPECT_EQ(KeyListEntry({Qt::Key_Enter, false, 0}, ScanCodeSet::None), Entry("Num. Enter"));
    // XKB keypad 1 (input code 79) is Linux's code of no main key; set-1 0x4F neither.
    EXPECT_EQ(KeyListEntry({Qt::Key_1, true, 87}, ScanCodeSet::Xkb), Entry("Num. 1"));
    // The Qt key is the same Key_Slash as the main slash; the keypad flag with the extended code
    // 0x135 gives Num. / instead.
    EXPECT_EQ(KeyListEntry({Qt::Key_Slash, true, 0x135}, ScanCodeSet::Pc), Entry("Num. /"));
    EXPECT_EQ(KeyListEntry({Qt::Key_Equal, true, 0}, ScanCodeSet::None), kNoSelection); // no "Num. =" entry
}

TEST(KeyListEntry, KeysOutsideTheList) {
    // Each key is tried both without a scan code and with a set-1 code attached, so neither path
    // may give these keys an entry.
    for (int key :
         {Qt::Key_Escape, Qt::Key_Meta, Qt::Key_Super_L, Qt::Key_F13, Qt::Key_SysReq, Qt::Key_unknown}) {
        EXPECT_EQ(KeyListEntry({key, false, 0}, ScanCodeSet::None), kNoSelection) << std::hex << key;
        EXPECT_EQ(KeyListEntry({key, false, 0x47}, ScanCodeSet::Pc), kNoSelection) << std::hex << key;
    }
}
