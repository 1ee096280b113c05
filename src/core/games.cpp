#include "games.h"

namespace vr {

namespace {

// ---- places -----------------------------------------------------------------------------------

constexpr int kLabelWidth = 1335;
constexpr int kLabelHeight = 255;
constexpr int kComboWidth = 1575;
constexpr int kComboHeight = 315;

// Binding rows: row 1 at top 330, row 2 at 720, then every 360.
constexpr int RowTop(int row) { return row == 1 ? 330 : 720 + 360 * (row - 2); }

constexpr SlotDef Row(const char* label, int pane, int labelLeft, int comboLeft, int comboTop, int labelTop,
                      int key = -1) {
    return {label, pane, {labelLeft, labelTop, kLabelWidth, kLabelHeight},
            {comboLeft, comboTop, kComboWidth, kComboHeight}, key};
}
constexpr SlotDef LeftRow(const char* label, int pane, int row, int key = -1) {
    return Row(label, pane, 120, 1440, RowTop(row), RowTop(row) + 30, key);
}
constexpr SlotDef RightRow(const char* label, int pane, int row) {
    return Row(label, pane, 3240, 4560, RowTop(row), RowTop(row) + 30);
}
// Half-Life's labels stand level with their drop-downs, but for row 1.
constexpr SlotDef HlRow(const char* label, int pane, bool right, int row) {
    return Row(label, pane, right ? 3240 : 120, right ? 4560 : 1440, RowTop(row), row == 1 ? 360 : RowTop(row));
}
constexpr SlotDef FreeRow(const char* label, int pane, int labelLeft, int comboLeft, int comboTop) {
    return Row(label, pane, labelLeft, comboLeft, comboTop, comboTop + 30);
}

// A caption at left 120 on the row of a box or list that starts at `left`.
constexpr Place CaptionBefore(int left, int top, int captionLeft = 120) {
    return {captionLeft, top + 30, left - captionLeft - 45, kLabelHeight};
}

constexpr SettingDef TextBox(const char* name, const char* caption, int pane, int left, int top,
                             const char* initial, int width = kComboWidth) {
    return {name, Kind::Text, caption, pane, {left, top, width, kComboHeight}, CaptionBefore(left, top), initial};
}

constexpr SettingDef ListBox(const char* name, const char* caption, int pane, int left, int top,
                             std::span<const char* const> entries, int initialSelection, bool keptByReset = false) {
    return {name,    Kind::List,      caption,         pane, {left, top, kComboWidth, kComboHeight},
            CaptionBefore(left, top), "", entries, initialSelection, keptByReset};
}

constexpr SettingDef CheckBox(const char* name, const char* caption, int pane, int left, int top,
                              int width = kLabelWidth, int height = kLabelHeight) {
    return {name, Kind::Check, caption, pane, {left, top, width, height}, {}};
}
constexpr SettingDef HlCheckBox(const char* name, const char* caption, int left, int top) {
    return CheckBox(name, caption, PaneOptions, left, top, 1575, 315);
}

constexpr SettingDef AliasBox(const char* name) {
    return {name, Kind::Alias, nullptr, PaneAlias, {120, 240, 6735, 4335}, {}, "//Alias"};
}

struct SliderPlace {
    Place caption;
    Place slider;
    Place label; // width and top; height is always 315
};

constexpr SettingDef Slider(const char* name, const char* caption, int pane, SliderPlace at, SliderDef slider) {
    slider.labelPlace = at.label;
    return {name, Kind::Slider, caption, pane, at.slider, at.caption, "", {}, -1, false, slider};
}

constexpr SliderPlace SliderAt(int captionLeft, int captionTop, int left, int top, int labelLeft, int labelTop,
                               int labelWidth) {
    // A caption on the slider's row ends before it; one above it may run wider.
    const int captionWidth = captionTop == top ? left - captionLeft - 45 : 1815;
    return {{captionLeft, captionTop, captionWidth, kLabelHeight},
            {left, top, 1575, 255},
            {labelLeft, labelTop, labelWidth, 315}};
}

// ---- lists ------------------------------------------------------------------------------------

constexpr QuakeColour kQuakeColours[] = {
    {"00 - White", 255, 255, 255},        {"01 - Brown", 128, 64, 0},
    {"02 - Bright Blue", 128, 128, 255},  {"03 - Green", 0, 128, 0},
    {"04 - Red", 192, 0, 0},              {"05 - Moss Green", 128, 128, 0},
    {"06 - Gold yellow", 255, 255, 0},    {"07 - White-Pink", 255, 224, 192},
    {"08 - Bright Purple", 255, 192, 255}, {"09 - Dark Purple", 255, 128, 255},
    {"10 - White-Pink", 255, 224, 192},   {"11 - Emerald green", 0, 128, 128},
    {"12 - Yellow", 255, 255, 0},         {"13 - Blue", 0, 0, 255},
};

constexpr auto MakeColourEntries() {
    std::array<const char*, std::size(kQuakeColours)> entries{};
    for (size_t i = 0; i < entries.size(); ++i) entries[i] = kQuakeColours[i].entry;
    return entries;
}
constexpr auto kColourEntries = MakeColourEntries();

constexpr const char* kQ2Models[] = {"Male", "Female", "Cyborg"};
constexpr const char* kQ2Handness[] = {"Right", "Left", "Center"};
constexpr const char* kQ2Crosshairs[] = {"(none)", "Cross", "Dot", "Angle"};

constexpr const char* kMaleSkins[] = {
    "Cipher",   "Claymore", "Flak",     "Grunt",   "Howitzer", "Major",    "Nightops", "Pointman",
    "Psycho",   "Rampage",  "Razor",    "Recon",   "Scout",    "Sniper",   "Viper",    "kw_black",
    "kw_blue",  "kw_green", "kw_orange", "kw_pink", "kw_red",  "kw_white", "kw_yellow", "kw_aqua"};
constexpr const char* kFemaleSkins[] = {"Athena",   "Brianna",  "Cobalt",  "Ensign",  "Jezebel",  "Jungle",
                                        "Lotus",    "Stiletto", "Venus",   "Voodoo",  "kw_black", "kw_blue",
                                        "kw_green", "kw_pink",  "kw_red",  "kw_white", "kw_yellow", "kw_aqua"};
constexpr const char* kCyborgSkins[] = {"Oni911",  "Ps9000",   "Tyr574",   "kw_black", "kw_blue", "kw_green",
                                        "kw_pink", "kw_red",   "kw_white", "kw_yellow", "kw_aqua"};

constexpr const char* kHlModels[] = {"Gordon", "Scientist", "Hgrunt", "Helmet", "Gina", "Barney"};

constexpr const char* kQ3Models[] = {
    "Anarki -Blue",     "Anarki -Default",   "Anarki -Red",      "Biker -Blue",      "Biker -Cadaver",
    "Biker -Default",   "Biker -Red",        "Biker -Hossman",   "Biker -Slammer",   "Biker -Stroggo",
    "Bitterman -Red",   "Bitterman -Default", "Bitterman -Blue", "Bones -Blue",      "Bones -Bones",
    "Bones -Default",   "Bones -Red",        "Crash -Blue",      "Crash -Default",   "Crash -Red",
    "Doom -Blue",       "Doom -Default",     "Doom -Phobos",     "Doom -Red",        "Grunt -Blue",
    "Grunt -Default",   "Grunt -Red",        "Grunt -Stripe",    "Hunter -Blue",     "Hunter -Default",
    "Hunter -Harpy",    "Hunter -Red",       "Keel -Blue",       "Keel -Default",    "Keel -Red",
    "Klesk -Blue",      "Klesk -Default",    "Klesk -Flisk",     "Klesk -Red",       "Lucy -Angel",
    "Lucy -Blue",       "Lucy -Default",     "Lucy -Red",        "Major -Blue",      "Major -Daemia",
    "Major -Default",   "Major -Red",        "Mynx -Blue",       "Mynx -Default",    "Mynx -Red",
    "Orb -Blue",        "Orb -Default",      "Orb -Red",         "Ranger -Blue",     "Ranger -Default",
    "Ranger -Red",      "Ranger -Wrack",     "Razor -Blue",      "Razor -Default",   "Razor -ID",
    "Razor -Patriot",   "Razor -Red",        "Sarge -Blue",      "Sarge -Default",   "Sarge -Krusade",
    "Sarge -Red",       "Sarge -Roderic",    "Slash -Blue",      "Slash -Default",   "Slash -Grrl",
    "Slash -Red",       "Slash -Yuriko",     "Sorlag -Blue",     "Sorlag -Default",  "Sorlag -Red",
    "Tank Jr -Blue",    "Tank Jr -Default",  "Tank Jr -Red",     "Uriel -Blue",      "Uriel -Default",
    "Uriel -Red",       "Uriel -Zael",       "Visor -Blue",      "Visor -Default",   "Visor -Gorre",
    "Visor -Red",       "Xaero -Blue",       "Xaero -Default",   "Xaero -Red"};
static_assert(std::size(kQ3Models) == 89);

// ---- Quake ------------------------------------------------------------------------------------

constexpr SlotDef kQ1Slots[] = {
    LeftRow("Attack:", PaneControls, 1),        LeftRow("Change weapon:", PaneControls, 2),
    LeftRow("Jump/Swim up:", PaneControls, 3),  LeftRow("Walk forward:", PaneControls, 4),
    LeftRow("Backspeed:", PaneControls, 5),     LeftRow("Turn Left:", PaneControls, 6),
    LeftRow("Turn Right:", PaneControls, 7),    LeftRow("Run:", PaneControls, 8),
    LeftRow("Step Left:", PaneControls, 9),     RightRow("Step Right", PaneControls, 1),
    RightRow("Sidestep:", PaneControls, 2),     RightRow("Look up:", PaneControls, 3),
    RightRow("Look down:", PaneControls, 4),    RightRow("Center view:", PaneControls, 5),
    RightRow("Mouse look:", PaneControls, 6),   RightRow("Keyboard look:", PaneControls, 7),
    RightRow("Swim up:", PaneControls, 8),      RightRow("Swim down:", PaneControls, 9),
    FreeRow("Show scores:", PaneMultiplayer, 120, 1320, 2370),
    FreeRow("Send message:", PaneMultiplayer, 120, 1320, 2760),
    FreeRow("Team message:", PaneMultiplayer, 120, 1320, 3120),
};
static_assert(std::size(kQ1Slots) == q1::SlotCount);

constexpr SliderDef Decimal(int min, int max, int small, int large, int tick, int initial, const char* label) {
    return {min, max, small, large, tick, initial, LabelRule::Decimal, label};
}
constexpr SliderDef Volume(const char* label) { return {0, 10, 1, 1, 1, 0, LabelRule::Volume, label}; }

constexpr SliderPlace Q1SliderAt(int top, int labelTop) { return SliderAt(120, top, 1440, top, 3240, labelTop, 435); }

constexpr SettingDef kQ1Settings[] = {
    TextBox("Txt_Q1Menu(0)", "Hostname:", PaneMultiplayer, 1080, 330, "(none)"),
    TextBox("Txt_Q1Menu(1)", "Your Name:", PaneMultiplayer, 1080, 690, "(none)"),
    ListBox("Combo_Q1Color(0)", "Shirt Color:", PaneMultiplayer, 1080, 1440, kColourEntries, 0),
    ListBox("Combo_Q1Color(1)", "Pants Color:", PaneMultiplayer, 1080, 1800, kColourEntries, 0),
    CheckBox("Check_Q1AllwaysRun", "Allways run", PaneOptions, 120, 2400),
    CheckBox("Check_Q1InvertMouse", "Invert mouse", PaneOptions, 120, 2760),
    CheckBox("Check_Q1Lookspring", "Lookspring", PaneOptions, 120, 3120),
    CheckBox("Check_Q1Lookstrafe", "Lookstrafe", PaneOptions, 120, 3480),
    CheckBox("Check_Q1Crosshair", "Crosshair", PaneOptions, 1920, 2400),
    CheckBox("Check_Q1MouseLook", "Mouse Look", PaneOptions, 1920, 2760),
    Slider("Slider_Q1ScreenSize", "Screen Size:", PaneOptions, Q1SliderAt(360, 330),
           Decimal(30, 120, 10, 10, 10, 30, "Lbl_Q1Screensize")),
    Slider("Slider_Q1Brightness", "Brightness:", PaneOptions, Q1SliderAt(720, 690),
           {0, 10, 1, 1, 1, 0, LabelRule::Brightness, "Lbl_Q1Brightness"}),
    Slider("Slider_Q1MouseSpeed", "Mouse speed:", PaneOptions, Q1SliderAt(1110, 1080),
           Decimal(1, 50, 1, 5, 5, 1, "Lbl_Q1MouseSpeed")),
    Slider("Slider_Q1CdMusicVolume", "Cd Music volume:", PaneOptions, Q1SliderAt(1470, 1440),
           Volume("Lbl_Q1CdMusicVolume")),
    Slider("Slider_Q1Volume", "Sound volume:", PaneOptions, Q1SliderAt(1830, 1800), Volume("Lbl_Q1Volume")),
    AliasBox("Txt_Q1Alias"),
};
static_assert(std::size(kQ1Settings) == q1::SettingCount);

constexpr DecorationDef kQ1Decorations[] = {
    {DecorationDef::Swatch, "Lbl_Q1Color(0)", "", PaneMultiplayer, {2880, 1440, 915, 315}, q1::ShirtColor},
    {DecorationDef::Swatch, "Lbl_Q1Color(1)", "", PaneMultiplayer, {2880, 1800, 915, 315}, q1::PantsColor},
};

// ---- Quake II ---------------------------------------------------------------------------------

constexpr SlotDef kQ2Slots[] = {
    LeftRow("Attack:", PaneControls, 1),         LeftRow("Next weapon:", PaneControls, 2),
    LeftRow("Forward walk:", PaneControls, 3),   LeftRow("Backpedal:", PaneControls, 4),
    LeftRow("Turn Left:", PaneControls, 5),      LeftRow("Turn Right:", PaneControls, 6),
    LeftRow("Run:", PaneControls, 7),            LeftRow("Step Left:", PaneControls, 8),
    LeftRow("Step Right:", PaneControls, 9),     LeftRow("Sidestep:", PaneControls, 10),
    LeftRow("Look up:", PaneControls, 11),       LeftRow("Look down:", PaneControls, 12),
    RightRow("Center view:", PaneControls, 1),   RightRow("Mouse look:", PaneControls, 2),
    RightRow("Keyboard look:", PaneControls, 3), RightRow("Up/Jump:", PaneControls, 4),
    RightRow("Down/Crouch:", PaneControls, 5),   RightRow("Inventory:", PaneControls, 6),
    RightRow("Use item:", PaneControls, 7),      RightRow("Drop item:", PaneControls, 8),
    RightRow("Previous item:", PaneControls, 9), RightRow("Next item:", PaneControls, 10),
    RightRow("Help Computer:", PaneControls, 11),
    FreeRow("Show scores:", PaneMultiplayer, 3720, 4920, 330),
    FreeRow("Send Message:", PaneMultiplayer, 3720, 4920, 720),
    FreeRow("Team message:", PaneMultiplayer, 3720, 4920, 1080),
};
static_assert(std::size(kQ2Slots) == q2::SlotCount);

constexpr SettingDef ServerBox(const char* name, int left, int top) {
    return {name, Kind::Text, nullptr, PaneMultiplayer, {left, top, 2295, kComboHeight}, {}, ""};
}

constexpr SliderPlace Q2SliderAt(int top, int labelTop) { return SliderAt(120, top, 1440, top, 3240, labelTop, 435); }

constexpr SettingDef kQ2Settings[] = {
    TextBox("Txt_Q2Menu(0)", "Hostname:", PaneMultiplayer, 1080, 330, "(none)"),
    TextBox("Txt_Q2Menu(1)", "Name:", PaneMultiplayer, 1080, 720, "(none)"),
    ListBox("Combo_Q2Model", "Model:", PaneMultiplayer, 1080, 1320, kQ2Models, 0),
    ListBox("Combo_Q2Skin", "Skin:", PaneMultiplayer, 1080, 1680, {}, 0, true),
    ListBox("Combo_Q2Handness", "Handness:", PaneMultiplayer, 1080, 2040, kQ2Handness, 0, true),
    ServerBox("Txt_Q2Server(0)", 1440, 2640),
    ServerBox("Txt_Q2Server(1)", 1440, 3000),
    ServerBox("Txt_Q2Server(2)", 1440, 3360),
    ServerBox("Txt_Q2Server(3)", 1440, 3720),
    ServerBox("Txt_Q2Server(4)", 1440, 4080),
    ServerBox("Txt_Q2Server(5)", 4440, 2640),
    ServerBox("Txt_Q2Server(6)", 4440, 3000),
    ServerBox("Txt_Q2Server(7)", 4440, 3360),
    ServerBox("Txt_Q2Server(8)", 4440, 3720),
    ListBox("Combo_Q2Crosshair", "Crosshair:", PaneOptions, 1440, 1080, kQ2Crosshairs, 0),
    CheckBox("Check_Q2AllwaysRun", "Allways run", PaneOptions, 120, 1680),
    CheckBox("Check_Q2Lookspring", "Lookspring", PaneOptions, 120, 2040),
    CheckBox("Check_Q2Lookstrafe", "Lookstrafe", PaneOptions, 120, 2400),
    CheckBox("Check_Q2FreeLook", "Free look", PaneOptions, 120, 2760),
    CheckBox("Check_Q2CdMusic", "Cd music", PaneOptions, 1920, 1680),
    CheckBox("Check_Q2InvertMouse", "Invert mouse", PaneOptions, 1920, 2040),
    CheckBox("Check_Q2UseJoystick", "Use Joystick", PaneOptions, 1920, 2400),
    Slider("Slider_Q2EffectsVolume", "Effects volume:", PaneOptions, Q2SliderAt(360, 330),
           Volume("Lbl_Q2EffectsVolume")),
    Slider("Slider_Q2MouseSpeed", "Mouse speed:", PaneOptions, Q2SliderAt(720, 690),
           Decimal(0, 50, 1, 5, 5, 1, "Lbl_Q2MouseSpeed")),
    AliasBox("Txt_Q2Alias"),
};
static_assert(std::size(kQ2Settings) == q2::SettingCount);

constexpr DecorationDef ServerNumber(const char* name, const char* text, int left, int top) {
    return {DecorationDef::Label, name, text, PaneMultiplayer, {left - 240, top + 30, 225, kLabelHeight}};
}

constexpr DecorationDef kQ2Decorations[] = {
    {DecorationDef::Line, "Line_Q2Servers", "", PaneMultiplayer, {1080, 2520, 5640, 0}},
    {DecorationDef::Label, "Lbl_Q2ServerList", "Server List:", PaneMultiplayer, {120, 2670, 1080, kLabelHeight}},
    ServerNumber("Lbl_Q2Server(0)", "1.", 1440, 2640), ServerNumber("Lbl_Q2Server(1)", "2.", 1440, 3000),
    ServerNumber("Lbl_Q2Server(2)", "3.", 1440, 3360), ServerNumber("Lbl_Q2Server(3)", "4.", 1440, 3720),
    ServerNumber("Lbl_Q2Server(4)", "5.", 1440, 4080), ServerNumber("Lbl_Q2Server(5)", "6.", 4440, 2640),
    ServerNumber("Lbl_Q2Server(6)", "7.", 4440, 3000), ServerNumber("Lbl_Q2Server(7)", "8.", 4440, 3360),
    ServerNumber("Lbl_Q2Server(8)", "9.", 4440, 3720),
};

// ---- Half-Life --------------------------------------------------------------------------------

constexpr SlotDef kHlSlots[] = {
    HlRow("Move forward:", PaneControls, false, 1),       HlRow("Move back:", PaneControls, false, 2),
    HlRow("Turn Left:", PaneControls, false, 3),          HlRow("Turn Right:", PaneControls, false, 4),
    HlRow("Move left (strafe):", PaneControls, false, 5), HlRow("Move right (strafe):", PaneControls, false, 6),
    HlRow("Jump:", PaneControls, false, 7),               HlRow("Duck:", PaneControls, false, 8),
    HlRow("Swim up:", PaneControls, false, 9),            HlRow("Swim down:", PaneControls, false, 10),
    HlRow("Look up:", PaneControls, true, 1),             HlRow("Look down:", PaneControls, true, 2),
    HlRow("Look ahead:", PaneControls, true, 3),          HlRow("Strafe modifier:", PaneControls, true, 4),
    HlRow("Mouse look:", PaneControls, true, 5),          HlRow("Keyboard look:", PaneControls, true, 6),
    HlRow("Primary attack:", PaneControls, true, 7),      HlRow("Secondary attack:", PaneControls, true, 8),
    HlRow("Reload weapon:", PaneControls, true, 9),       HlRow("Use item:", PaneControls, true, 10),
    HlRow("Walk:", PaneControls2, false, 1),              HlRow("Flashlight:", PaneControls2, false, 2),
    HlRow("Spray logo:", PaneControls2, false, 3),        HlRow("Weapon Cat.  1:", PaneControls2, false, 4),
    HlRow("Weapon Cat.  2:", PaneControls2, false, 5),    HlRow("Weapon Cat.  3:", PaneControls2, false, 6),
    HlRow("Weapon Cat.  4:", PaneControls2, false, 7),    HlRow("Weapon Cat.  5:", PaneControls2, false, 8),
    HlRow("Previous weapon:", PaneControls2, false, 9),   HlRow("Next weapon:", PaneControls2, false, 10),
    HlRow("Last weapon:", PaneControls2, true, 1),        HlRow("Display scores:", PaneControls2, true, 2),
    HlRow("Chat:", PaneControls2, true, 3),               HlRow("Team message:", PaneControls2, true, 4),
    HlRow("Take screen shot:", PaneControls2, true, 5),   HlRow("Quick save:", PaneControls2, true, 6),
    HlRow("Quick load:", PaneControls2, true, 7),         HlRow("Pause Game:", PaneControls2, true, 8),
    HlRow("Quit Game:", PaneControls2, true, 9),
};
static_assert(std::size(kHlSlots) == hl::SlotCount);

constexpr SettingDef kHlSettings[] = {
    TextBox("Txt_HlPlayerName", "Player Name:", PaneMultiplayer, 1440, 330, "(none)"),
    TextBox("Txt_HlMultiplayerdecallimit", "Multiplayer decal limit:", PaneMultiplayer, 2040, 720, "300", 975),
    ListBox("Combo_HlPlayerModel", "Player model:", PaneMultiplayer, 1440, 1080, kHlModels, 0),
    HlCheckBox("Check_HlCrosshair", "Crosshair", 120, 360),
    HlCheckBox("Check_HlReverseMouse", "Reverse mouse", 120, 720),
    HlCheckBox("Check_HlMouseLook", "Mouse look", 120, 1080),
    HlCheckBox("Check_HlLookSpring", "Look spring", 120, 1440),
    HlCheckBox("Check_HlLookstrafe", "Look strafe", 120, 1800),
    HlCheckBox("Check_HlMouseFilter", "Mouse filter", 1680, 360),
    HlCheckBox("Check_HlJoystick", "Joystick", 1680, 720),
    HlCheckBox("Check_HlJoystickLook", "Joystick look", 1680, 1080),
    HlCheckBox("Check_HlAutoaim", "Autoaim", 1680, 1440),
    Slider("Slider_HlMouseSensitivity", "Mouse sensitivity:", PaneOptions, SliderAt(120, 2280, 1560, 2280, 3240, 2250, 435),
           Decimal(1, 50, 1, 10, 5, 1, "Lbl_HlMouseSensitivity")),
    AliasBox("Txt_HlAlias"),
};
static_assert(std::size(kHlSettings) == hl::SettingCount);

// ---- Quake III Arena --------------------------------------------------------------------------

constexpr SlotDef kQ3Slots[] = {
    LeftRow("Attack:", PaneControls, 1),           LeftRow("Loook Up:", PaneControls, 2),
    LeftRow("Look Down:", PaneControls, 3),        LeftRow("Center View:", PaneControls, 4),
    LeftRow("Zoom View:", PaneControls, 5),        LeftRow("Run / Walk:", PaneControls, 6),
    LeftRow("Walk Forward:", PaneControls, 7),     LeftRow("Backpedal:", PaneControls, 8),
    LeftRow("Step Left:", PaneControls, 9),        RightRow("Step Right", PaneControls, 1),
    RightRow("Up / Jump:", PaneControls, 2),       RightRow("Down / Crouch:", PaneControls, 3),
    RightRow("Turn Left:", PaneControls, 4),       RightRow("Turn Right:", PaneControls, 5),
    RightRow("Sidestep / Turn:", PaneControls, 6), RightRow("Next Weapon:", PaneControls, 7),
    RightRow("Prev. Weapon:", PaneControls, 8),
    LeftRow("Show Scores:", PaneMultiplayer, 1),   LeftRow("Use Item:", PaneMultiplayer, 2),
    LeftRow("Gesture:", PaneMultiplayer, 3),       LeftRow("Chat:", PaneMultiplayer, 4),
    LeftRow("Chat -Team:", PaneMultiplayer, 5),    LeftRow("Chat -Target:", PaneMultiplayer, 6),
    LeftRow("Chat -Attacker:", PaneMultiplayer, 7),
    // The weapon keys start on "1" ... "9" and "0" (KeyIndex 49-57, 48).
    LeftRow("Gauntlet:", PaneOptions, 1, 49),      LeftRow("Machinegun:", PaneOptions, 2, 50),
    LeftRow("Shotgun:", PaneOptions, 3, 51),       LeftRow("Grenade L.", PaneOptions, 4, 52),
    LeftRow("Rocket L.", PaneOptions, 5, 53),      LeftRow("Lightning:", PaneOptions, 6, 54),
    LeftRow("Railgun:", PaneOptions, 7, 55),       LeftRow("Plasma Gun:", PaneOptions, 8, 56),
    LeftRow("BFG:", PaneOptions, 9, 57),           LeftRow("Grappling Hook:", PaneOptions, 10, 48),
};
static_assert(std::size(kQ3Slots) == q3::SlotCount);

constexpr SettingDef Q3Slider(const char* name, const char* caption, int pane, SliderPlace at, SliderDef slider) {
    slider.configUsesLabel = false;
    return Slider(name, caption, pane, at, slider);
}

constexpr SettingDef kQ3Settings[] = {
    TextBox("Txt_Q3Menu(0)", "Player Name:", PaneMultiplayer, 1440, 3210, "(none)"),
    TextBox("Txt_Q3Menu(1)", "Hostname:", PaneMultiplayer, 1440, 3600, "(none)"),
    {"Combo_Q3Model", Kind::List, "Player Model:", PaneMultiplayer, {3360, 720, kComboWidth, kComboHeight},
     {3360, 360, kComboWidth, kLabelHeight}, "", kQ3Models, 0},
    CheckBox("Check_Q3AllwaysRun", "Allways run", PaneOptions, 3240, 360),
    CheckBox("Check_Q3SmoothMouse", "Smooth Mouse", PaneOptions, 3240, 750, 1455),
    CheckBox("Check_Q3InvertMouse", "Invert Mouse", PaneOptions, 3240, 1110),
    CheckBox("Check_Q3Joystick", "Joystick", PaneOptions, 3240, 1470),
    CheckBox("Check_Q3Autoswitch", "Autoswitch weapons", PaneOptions, 3240, 1830, 1815),
    Q3Slider("Slider_Q3Handicap", "Handicap:", PaneMultiplayer, SliderAt(3360, 3240, 3360, 3600, 5040, 3570, 615),
             {0, 100, 1, 10, 10, 100, LabelRule::Handicap, "Lbl_Q3Handicap"}),
    Q3Slider("Slider_Q3MouseSpeed", "Mouse speed:", PaneOptions, SliderAt(3240, 2190, 3600, 2520, 5280, 2490, 435),
             Decimal(0, 50, 1, 5, 5, 1, "Lbl_Q3MouseSpeed")),
    Slider("Slider_Q3Joysticktreshold", "Joystick treshold:", PaneOptions,
           SliderAt(3240, 2910, 3600, 3210, 5220, 3180, 555),
           {0, 1, 1, 5, 1, 0, LabelRule::JoystickThreshold, "Lbl_Q3Joysticktreshold"}),
    Q3Slider("Slider_Q3Crosshair", "Crosshair:", PaneOptions, SliderAt(3240, 3750, 3600, 4080, 0, 0, 0),
             {0, 9, 1, 1, 1, 0, LabelRule::None, nullptr}),
    AliasBox("Txt_Q3Alias"),
};
static_assert(std::size(kQ3Settings) == q3::SettingCount);

// ---- the games --------------------------------------------------------------------------------

constexpr std::array<const char*, 5> kPaneCaptions = {" Controls: ", " Multiplayer: ", " Options: ", " Alias: ",
                                                      nullptr};

const GameDef kGames[kGameCount] = {
    {0, "Quake", " Quake", "q_1", "Q1", "Combo_Q1Control", kQ1Slots, kQ1Settings, kQ1Decorations, kPaneCaptions,
     {"Controls", "Multiplay", "Options", "Alias"}},
    {1, "Quake II", " Quake II", "q_2", "Q2", "Combo_Q2Control", kQ2Slots, kQ2Settings, kQ2Decorations,
     kPaneCaptions, {"Controls", "Multiplay", "Options", "Alias"}},
    {2, "Half-Life", " Half-Life", "h_l", "Hl", "Combo_HlControl", kHlSlots, kHlSettings, {},
     {" Controls: ", " Multiplay: ", " Options: ", " Alias: ", " Controls: "},
     {"Controls", "Multiplay", "Options", "Alias"}},
    {3, "Quake III Arena", "Quake III Arena", "q_3", "Q3", "Combo_Q3Control", kQ3Slots, kQ3Settings, {},
     {" Controls: ", " Misc: ", " Options: ", " Alias: ", nullptr}, {"Controls", "Misc", "Options", "Alias"}},
};

} // namespace

QString VersionText() {
    return QStringLiteral("%1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

bool IsGame(GameId game) { return game >= 0 && game < kGameCount; }

const GameDef& Game(GameId game) {
    Q_ASSERT(IsGame(game));
    return kGames[game];
}

std::span<const QuakeColour> QuakeColourTable() { return kQuakeColours; }

QStringList Quake2Skins(int model) {
    std::span<const char* const> skins;
    switch (model) {
    case 0: skins = kMaleSkins; break;
    case 1: skins = kFemaleSkins; break;
    case 2: skins = kCyborgSkins; break;
    default: return {};
    }
    QStringList list;
    list.reserve(static_cast<qsizetype>(skins.size()));
    for (const char* skin : skins) list << QString::fromLatin1(skin);
    return list;
}

std::optional<QString> SliderLabelText(LabelRule rule, int position) {
    switch (rule) {
    case LabelRule::Decimal: return QString::number(position);
    case LabelRule::Volume:
        if (position < 0 || position > 10) return std::nullopt;
        if (position == 0) return QStringLiteral("0");
        if (position == 10) return QStringLiteral("1.0");
        return QStringLiteral("0.%1").arg(position);
    case LabelRule::Brightness:
        if (position < 0 || position > 10) return std::nullopt;
        // In hundredths, so that no binary fraction rounds the last digit.
        return QStringLiteral("%1.%2").arg((50 + 5 * position) / 100).arg((50 + 5 * position) % 100, 2, 10, QLatin1Char('0'));
    case LabelRule::Handicap:
        return position == 100 ? QStringLiteral("(none)") : QString::number(position);
    case LabelRule::JoystickThreshold: return QString::number(position) + QStringLiteral(".15");
    case LabelRule::None: break;
    }
    return std::nullopt;
}

// ---- GameSettings -----------------------------------------------------------------------------

GameSettings::GameSettings(GameId game, QObject* parent) : QObject(parent), m_game(game) {
    Q_ASSERT(IsGame(game));
    clear();
}

void GameSettings::clear() {
    const GameDef& g = def();
    m_values.bindings.assign(g.slotDefs.size(), kNoKey);
    m_values.settings.clear();
    m_values.settings.reserve(g.settings.size());
    for (const SettingDef& s : g.settings) {
        SettingValue v;
        switch (s.kind) {
        case Kind::Text:
        case Kind::Alias: v.text = QString::fromLatin1(s.initialText); break;
        case Kind::List: v.number = -1; break;
        case Kind::Check: v.number = 0; break;
        case Kind::Slider:
            v.number = s.slider.initial;
            v.text = SliderLabelText(s.slider.rule, s.slider.initial).value_or(QString());
            break;
        }
        m_values.settings.push_back(v);
    }
    m_values.skinEntries.clear();
    for (int slot = 0; slot < slotCount(); ++slot) emit bindingChanged(slot);
    for (int s = 0; s < static_cast<int>(g.settings.size()); ++s) emit settingChanged(s);
}

void GameSettings::setBinding(int slot, int key) {
    if (slot < 0 || slot >= slotCount() || key < kNoKey || key >= kKeyCount) return;
    if (m_values.bindings[slot] == key) return;
    m_values.bindings[slot] = key;
    emit bindingChanged(slot);
}

void GameSettings::setNumber(int s, int number) {
    if (m_values.settings[s].number == number) return;
    m_values.settings[s].number = number;
    emit settingChanged(s);
}

void GameSettings::setText(int s, const QString& text) {
    if (m_values.settings[s].text == text) return;
    m_values.settings[s].text = text;
    emit settingChanged(s);
}

QStringList GameSettings::listEntries(int s) const {
    if (m_game == 1 && s == q2::Skin) return m_values.skinEntries;
    QStringList list;
    for (const char* e : setting(s).entries) list << QString::fromLatin1(e);
    return list;
}

QString GameSettings::listText(int s) const {
    const int pos = listPosition(s);
    if (pos < 0) return {};
    if (m_game == 1 && s == q2::Skin) return m_values.skinEntries.value(pos);
    const auto entries = setting(s).entries;
    return pos < static_cast<int>(entries.size()) ? QString::fromLatin1(entries[pos]) : QString();
}

bool GameSettings::setListPosition(int s, int position) {
    const bool skin = m_game == 1 && s == q2::Skin;
    const int count = skin ? static_cast<int>(m_values.skinEntries.size()) : static_cast<int>(setting(s).entries.size());
    if (position < -1 || position >= count) return false;
    if (m_game == 1 && s == q2::Model) {
        // Like the user's choice: the skin list follows the model and starts on its first skin.
        m_values.settings[s].number = position;
        m_values.skinEntries = Quake2Skins(position);
        m_values.settings[q2::Skin].number = m_values.skinEntries.isEmpty() ? -1 : 0;
        emit settingChanged(s);
        emit settingChanged(q2::Skin);
        return true;
    }
    setNumber(s, position);
    return true;
}

void GameSettings::setChecked(int s, bool checked) { setNumber(s, checked ? 1 : 0); }

bool GameSettings::setSlider(int s, int position) {
    const SliderDef& sd = setting(s).slider;
    if (position < sd.minimum || position > sd.maximum) return false;
    SettingValue& v = m_values.settings[s];
    const QString label = SliderLabelText(sd.rule, position).value_or(v.text);
    if (v.number == position && v.text == label) return true;
    v.number = position;
    v.text = label;
    emit settingChanged(s);
    return true;
}

void GameSettings::setSliderLabel(int s, const QString& text) { setText(s, text); }

// ---- the pages --------------------------------------------------------------------------------

GamePages::GamePages() {
    for (GameId g = 0; g < kGameCount; ++g) m_pages[g] = std::make_unique<GameSettings>(g);
}

void ApplyInitialSelections(GamePages& pages) {
    for (GameId g = 0; g < kGameCount; ++g) {
        GameSettings& page = pages.page(g);
        const GameDef& def = page.def();
        for (int s = 0; s < static_cast<int>(def.settings.size()); ++s) {
            if (def.settings[s].kind == Kind::List && def.settings[s].initialSelection >= 0)
                page.setListPosition(s, def.settings[s].initialSelection);
        }
        for (int slot = 0; slot < page.slotCount(); ++slot) {
            if (def.slotDefs[slot].initialKey >= 0) page.setBinding(slot, def.slotDefs[slot].initialKey);
        }
    }
}

void ResetGameSettings(GamePages& pages, GameId game) {
    if (!IsGame(game)) return;
    GameSettings& page = pages.page(game);
    const GameDef& def = page.def();
    for (int slot = 0; slot < page.slotCount(); ++slot) page.setBinding(slot, kNoKey);
    for (int s = 0; s < static_cast<int>(def.settings.size()); ++s) {
        const SettingDef& sd = def.settings[s];
        switch (sd.kind) {
        case Kind::Text:
        case Kind::Alias: page.setText(s, QString::fromLatin1(sd.initialText)); break;
        case Kind::List:
            if (!sd.keptByReset) page.setListPosition(s, sd.initialSelection);
            break;
        case Kind::Check: page.setChecked(s, false); break;
        case Kind::Slider: page.setSlider(s, sd.slider.initial); break;
        }
    }
}

int CheckDuplicateKey(GamePages& pages, GameId game, int slot, int key, int count) {
    if (!pages.startupComplete || !IsGame(game)) return 0;
    if (key == kKeyNone || key == kNoKey) return 0;
    GameSettings& page = pages.page(game);
    count = std::min(count, page.slotCount());
    int messages = 0;
    for (int j = 0; j < count; ++j) {
        if (j == slot) continue;
        if (page.binding(j) == key) {
            page.setBinding(slot, kKeyNone);
            ++messages;
        }
    }
    return messages;
}

} // namespace vr
