#include "games.h"
#include "version.h"

#include <algorithm>

#include <utility>

namespace vr {

namespace {

// ---- places -----------------------------------------------------------------------------------

constexpr int kLabelWidth = 1335;
constexpr int kLabelHeight = 255;
constexpr int kComboWidth = 1575;
constexpr int kComboHeight = 315;

// Binding rows: row 1 at top 330, row 2 at 720, then every 360.
constexpr int RowTop(int row) {
    return row == 1 ? 330 : 720 + 360 * (row - 2);
}

constexpr SlotDef Row(int id, const char* label, const char* command, int pane, int labelLeft, int comboLeft,
                      int comboTop, int labelTop, int key = kNoSelection) {
    return {id,
            label,
            command,
            pane,
            {labelLeft, labelTop, kLabelWidth, kLabelHeight},
            {comboLeft, comboTop, kComboWidth, kComboHeight},
            key};
}
constexpr SlotDef LeftRow(int id, const char* label, const char* command, int pane, int row,
                          int key = kNoSelection) {
    return Row(id, label, command, pane, 120, 1440, RowTop(row), RowTop(row) + 30, key);
}
constexpr SlotDef RightRow(int id, const char* label, const char* command, int pane, int row) {
    return Row(id, label, command, pane, 3240, 4560, RowTop(row), RowTop(row) + 30);
}
// Half-Life's labels stand level with their drop-downs, but for row 1.
constexpr SlotDef HlRow(int id, const char* label, const char* command, int pane, bool right, int row) {
    return Row(id, label, command, pane, right ? 3240 : 120, right ? 4560 : 1440, RowTop(row),
               row == 1 ? 360 : RowTop(row));
}
constexpr SlotDef FreeRow(int id, const char* label, const char* command, int pane, int labelLeft,
                          int comboLeft, int comboTop) {
    return Row(id, label, command, pane, labelLeft, comboLeft, comboTop, comboTop + 30);
}

// Every slot's name is its row.
template <size_t N> constexpr bool SlotsInOrder(const SlotDef (&table)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (table[i].id != static_cast<int>(i)) return false;
    }
    return true;
}

// A caption at left 120 on the row of a box or list that starts at `left`.
constexpr Place CaptionBefore(int left, int top, int captionLeft = 120) {
    return {captionLeft, top + 30, left - captionLeft - 45, kLabelHeight};
}

constexpr SettingDef TextBox(const char* name, const char* caption, int pane, int left, int top,
                             const char* initial, int width = kComboWidth, TextRule rule = {}) {
    SettingDef def{name,   Kind::Text, caption, pane, {left, top, width, kComboHeight}, CaptionBefore(left, top),
                   initial};
    def.textRule = rule;
    return def;
}

// The names and host names each game keeps, from the engines' sources:
// - Quake: Host_Name_f cuts a name to 15 characters (newName[15] = 0); a server list keeps 15 of a
//   host name (hostcache_t name[16]). A backslash before the closing quote is an escaped quote to
//   DarkPlaces.
// - Quake II: the game keeps 15 of a name (client_persistant_t netname[16]); the host name is a
//   server info value, which Info_SetValueForKey keeps under 64 characters (MAX_INFO_KEY) and
//   refuses with a backslash ("Can't use keys or values with a \"), as it does the name.
// - Half-Life: names of MAX_PLAYER_NAME_LENGTH (32) with its end, as the SDK's client keeps them;
//   the name is a userinfo value, refused with a backslash.
// - Quake III Arena: the server keeps a name in client_t name[MAX_NAME_LENGTH] (32), a server list
//   a host name in hostName[MAX_NAME_LENGTH]; ioquake3's Info_SetValueForKey refuses values with a
//   backslash or a semicolon.
constexpr TextRule kQuakeName{15, "\\"};
constexpr TextRule kQuake2Name{15, "\\"};
constexpr TextRule kQuake2HostName{63, "\\"};
constexpr TextRule kHalfLifeName{31, "\\"};
constexpr TextRule kQuake3Name{31, "\\;"};
constexpr TextRule kNumber{0, "", true};

constexpr SettingDef ListBox(const char* name, const char* caption, int pane, int left, int top,
                             std::span<const char* const> entries, int initialSelection,
                             bool keptByReset = false) {
    return {name,
            Kind::List,
            caption,
            pane,
            {left, top, kComboWidth, kComboHeight},
            CaptionBefore(left, top),
            "",
            entries,
            initialSelection,
            keptByReset};
}

// Entries filled from another list's choice; kept by reset, as that choice refills it.
constexpr SettingDef FollowingList(const char* name, const char* caption, int pane, int left, int top,
                                   int follows, QStringList (*entriesFor)(int)) {
    SettingDef def = ListBox(name, caption, pane, left, top, {}, 0, true);
    def.follows = follows;
    def.entriesFor = entriesFor;
    return def;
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

constexpr SettingDef Slider(const char* name, const char* caption, int pane, SliderPlace at,
                            SliderDef slider) {
    slider.labelPlace = at.label;
    return {name, Kind::Slider, caption, pane, at.slider, at.caption, "", {}, -1, false, slider};
}

constexpr SliderPlace SliderAt(int captionLeft, int captionTop, int left, int top, int labelLeft,
                               int labelTop, int labelWidth) {
    // A caption on the slider's row ends before it; one above it may run wider.
    const int captionWidth = captionTop == top ? left - captionLeft - 45 : 1815;
    return {{captionLeft, captionTop, captionWidth, kLabelHeight},
            {left, top, 1575, 255},
            {labelLeft, labelTop, labelWidth, 315}};
}

// ---- lists ------------------------------------------------------------------------------------

constexpr QuakeColour kQuakeColours[] = {
    {QT_TRANSLATE_NOOP("Lists", "00 - White"), 255, 255, 255},
    {QT_TRANSLATE_NOOP("Lists", "01 - Brown"), 128, 64, 0},
    {QT_TRANSLATE_NOOP("Lists", "02 - Bright Blue"), 128, 128, 255},
    {QT_TRANSLATE_NOOP("Lists", "03 - Green"), 0, 128, 0},
    {QT_TRANSLATE_NOOP("Lists", "04 - Red"), 192, 0, 0},
    {QT_TRANSLATE_NOOP("Lists", "05 - Moss Green"), 128, 128, 0},
    {QT_TRANSLATE_NOOP("Lists", "06 - Gold yellow"), 255, 255, 0},
    {QT_TRANSLATE_NOOP("Lists", "07 - White-Pink"), 255, 224, 192},
    {QT_TRANSLATE_NOOP("Lists", "08 - Bright Purple"), 255, 192, 255},
    {QT_TRANSLATE_NOOP("Lists", "09 - Dark Purple"), 255, 128, 255},
    {QT_TRANSLATE_NOOP("Lists", "10 - White-Pink"), 255, 224, 192},
    {QT_TRANSLATE_NOOP("Lists", "11 - Emerald green"), 0, 128, 128},
    {QT_TRANSLATE_NOOP("Lists", "12 - Yellow"), 255, 255, 0},
    {QT_TRANSLATE_NOOP("Lists", "13 - Blue"), 0, 0, 255},
};

constexpr auto MakeColourEntries() {
    std::array<const char*, std::size(kQuakeColours)> entries{};
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = kQuakeColours[i].entry;
    return entries;
}
constexpr auto kColourEntries = MakeColourEntries();

constexpr const char* kQ2Models[] = {"Male", "Female", "Cyborg"};
constexpr const char* kQ2Handness[] = {QT_TRANSLATE_NOOP("Lists", "Right"), QT_TRANSLATE_NOOP("Lists", "Left"), QT_TRANSLATE_NOOP("Lists", "Center")};
constexpr const char* kQ2Crosshairs[] = {QT_TRANSLATE_NOOP("Lists", "(none)"), QT_TRANSLATE_NOOP("Lists", "Cross"), QT_TRANSLATE_NOOP("Lists", "Dot"), QT_TRANSLATE_NOOP("Lists", "Angle")};

constexpr const char* kMaleSkins[] = {"Cipher",    "Claymore", "Flak",   "Grunt",    "Howitzer",  "Major",
                                      "Nightops",  "Pointman", "Psycho", "Rampage",  "Razor",     "Recon",
                                      "Scout",     "Sniper",   "Viper",  "kw_black", "kw_blue",   "kw_green",
                                      "kw_orange", "kw_pink",  "kw_red", "kw_white", "kw_yellow", "kw_aqua"};
constexpr const char* kFemaleSkins[] = {"Athena",   "Brianna",  "Cobalt", "Ensign",   "Jezebel",   "Jungle",
                                        "Lotus",    "Stiletto", "Venus",  "Voodoo",   "kw_black",  "kw_blue",
                                        "kw_green", "kw_pink",  "kw_red", "kw_white", "kw_yellow", "kw_aqua"};
constexpr const char* kCyborgSkins[] = {"Oni911",  "Ps9000", "Tyr574",   "kw_black",  "kw_blue", "kw_green",
                                        "kw_pink", "kw_red", "kw_white", "kw_yellow", "kw_aqua"};

// The skins of each Quake II model; none for no model.
QStringList Quake2Skins(int model) {
    std::span<const char* const> skins;
    switch (model) {
    case 0:
        skins = kMaleSkins;
        break;
    case 1:
        skins = kFemaleSkins;
        break;
    case 2:
        skins = kCyborgSkins;
        break;
    default:
        return {};
    }
    QStringList list;
    list.reserve(static_cast<qsizetype>(skins.size()));
    for (const char* skin : skins)
        list << QString::fromLatin1(skin);
    return list;
}

constexpr const char* kHlModels[] = {"Gordon", "Scientist", "Hgrunt", "Helmet", "Gina", "Barney"};

constexpr const char* kQ3Models[] = {
    "Anarki -Blue",   "Anarki -Default",    "Anarki -Red",     "Biker -Blue",     "Biker -Cadaver",
    "Biker -Default", "Biker -Red",         "Biker -Hossman",  "Biker -Slammer",  "Biker -Stroggo",
    "Bitterman -Red", "Bitterman -Default", "Bitterman -Blue", "Bones -Blue",     "Bones -Bones",
    "Bones -Default", "Bones -Red",         "Crash -Blue",     "Crash -Default",  "Crash -Red",
    "Doom -Blue",     "Doom -Default",      "Doom -Phobos",    "Doom -Red",       "Grunt -Blue",
    "Grunt -Default", "Grunt -Red",         "Grunt -Stripe",   "Hunter -Blue",    "Hunter -Default",
    "Hunter -Harpy",  "Hunter -Red",        "Keel -Blue",      "Keel -Default",   "Keel -Red",
    "Klesk -Blue",    "Klesk -Default",     "Klesk -Flisk",    "Klesk -Red",      "Lucy -Angel",
    "Lucy -Blue",     "Lucy -Default",      "Lucy -Red",       "Major -Blue",     "Major -Daemia",
    "Major -Default", "Major -Red",         "Mynx -Blue",      "Mynx -Default",   "Mynx -Red",
    "Orb -Blue",      "Orb -Default",       "Orb -Red",        "Ranger -Blue",    "Ranger -Default",
    "Ranger -Red",    "Ranger -Wrack",      "Razor -Blue",     "Razor -Default",  "Razor -ID",
    "Razor -Patriot", "Razor -Red",         "Sarge -Blue",     "Sarge -Default",  "Sarge -Krusade",
    "Sarge -Red",     "Sarge -Roderic",     "Slash -Blue",     "Slash -Default",  "Slash -Grrl",
    "Slash -Red",     "Slash -Yuriko",      "Sorlag -Blue",    "Sorlag -Default", "Sorlag -Red",
    "Tank Jr -Blue",  "Tank Jr -Default",   "Tank Jr -Red",    "Uriel -Blue",     "Uriel -Default",
    "Uriel -Red",     "Uriel -Zael",        "Visor -Blue",     "Visor -Default",  "Visor -Gorre",
    "Visor -Red",     "Xaero -Blue",        "Xaero -Default",  "Xaero -Red"};
static_assert(std::size(kQ3Models) == 89);

// ---- Quake ------------------------------------------------------------------------------------

constexpr SlotDef kQ1Slots[] = {
    LeftRow(q1::Slot::Attack, QT_TRANSLATE_NOOP("Page", "Attack:"), "+attack", PaneControls, 1),
    LeftRow(q1::Slot::ChangeWeapon, QT_TRANSLATE_NOOP("Page", "Change weapon:"), "impulse 10", PaneControls, 2),
    LeftRow(q1::Slot::Jump, QT_TRANSLATE_NOOP("Page", "Jump/Swim up:"), "+jump", PaneControls, 3),
    LeftRow(q1::Slot::Forward, QT_TRANSLATE_NOOP("Page", "Walk forward:"), "+forward", PaneControls, 4),
    LeftRow(q1::Slot::Back, QT_TRANSLATE_NOOP("Page", "Backspeed:"), "+back", PaneControls, 5),
    LeftRow(q1::Slot::TurnLeft, QT_TRANSLATE_NOOP("Page", "Turn Left:"), "+left", PaneControls, 6),
    LeftRow(q1::Slot::TurnRight, QT_TRANSLATE_NOOP("Page", "Turn Right:"), "+right", PaneControls, 7),
    LeftRow(q1::Slot::Run, QT_TRANSLATE_NOOP("Page", "Run:"), "+speed", PaneControls, 8),
    LeftRow(q1::Slot::StepLeft, QT_TRANSLATE_NOOP("Page", "Step Left:"), "+moveleft", PaneControls, 9),
    RightRow(q1::Slot::StepRight, QT_TRANSLATE_NOOP("Page", "Step Right"), "+moveright", PaneControls, 1),
    RightRow(q1::Slot::Sidestep, QT_TRANSLATE_NOOP("Page", "Sidestep:"), "+strafe", PaneControls, 2),
    RightRow(q1::Slot::LookUp, QT_TRANSLATE_NOOP("Page", "Look up:"), "+lookup", PaneControls, 3),
    RightRow(q1::Slot::LookDown, QT_TRANSLATE_NOOP("Page", "Look down:"), "+lookdown", PaneControls, 4),
    RightRow(q1::Slot::CenterView, QT_TRANSLATE_NOOP("Page", "Center view:"), "centerview", PaneControls, 5),
    RightRow(q1::Slot::MouseLook, QT_TRANSLATE_NOOP("Page", "Mouse look:"), "+mlook", PaneControls, 6),
    RightRow(q1::Slot::KeyboardLook, QT_TRANSLATE_NOOP("Page", "Keyboard look:"), "+klook", PaneControls, 7),
    RightRow(q1::Slot::SwimUp, QT_TRANSLATE_NOOP("Page", "Swim up:"), "+moveup", PaneControls, 8),
    RightRow(q1::Slot::SwimDown, QT_TRANSLATE_NOOP("Page", "Swim down:"), "+movedown", PaneControls, 9),
    FreeRow(q1::Slot::ShowScores, QT_TRANSLATE_NOOP("Page", "Show scores:"), "+showscores", PaneMultiplayer, 120, 1320, 2370),
    FreeRow(q1::Slot::SendMessage, QT_TRANSLATE_NOOP("Page", "Send message:"), "messagemode", PaneMultiplayer, 120, 1320, 2760),
    FreeRow(q1::Slot::TeamMessage, QT_TRANSLATE_NOOP("Page", "Team message:"), "messagemode2", PaneMultiplayer, 120, 1320, 3120),
};
static_assert(SlotsInOrder(kQ1Slots) && std::size(kQ1Slots) == q1::Slot::Count);

constexpr SliderDef Decimal(int min, int max, int small, int large, int tick, int initial,
                            const char* label) {
    return {min, max, small, large, tick, initial, LabelRule::Decimal, label};
}
constexpr SliderDef Volume(const char* label) {
    return {0, 10, 1, 1, 1, 0, LabelRule::Volume, label};
}

constexpr SliderPlace Q1SliderAt(int top, int labelTop) {
    return SliderAt(120, top, 1440, top, 3240, labelTop, 435);
}

constexpr SettingDef kQ1Settings[] = {
    TextBox("Txt_Q1Menu(0)", QT_TRANSLATE_NOOP("Page", "Hostname:"), PaneMultiplayer, 1080, 330, "(none)", kComboWidth, kQuakeName),
    TextBox("Txt_Q1Menu(1)", QT_TRANSLATE_NOOP("Page", "Your Name:"), PaneMultiplayer, 1080, 690, "(none)", kComboWidth, kQuakeName),
    ListBox("Combo_Q1Color(0)", QT_TRANSLATE_NOOP("Page", "Shirt Color:"), PaneMultiplayer, 1080, 1440, kColourEntries, 0),
    ListBox("Combo_Q1Color(1)", QT_TRANSLATE_NOOP("Page", "Pants Color:"), PaneMultiplayer, 1080, 1800, kColourEntries, 0),
    CheckBox("Check_Q1AllwaysRun", QT_TRANSLATE_NOOP("Page", "Allways run"), PaneOptions, 120, 2400),
    CheckBox("Check_Q1InvertMouse", QT_TRANSLATE_NOOP("Page", "Invert mouse"), PaneOptions, 120, 2760),
    CheckBox("Check_Q1Lookspring", QT_TRANSLATE_NOOP("Page", "Lookspring"), PaneOptions, 120, 3120),
    CheckBox("Check_Q1Lookstrafe", QT_TRANSLATE_NOOP("Page", "Lookstrafe"), PaneOptions, 120, 3480),
    CheckBox("Check_Q1Crosshair", QT_TRANSLATE_NOOP("Page", "Crosshair"), PaneOptions, 1920, 2400),
    CheckBox("Check_Q1MouseLook", QT_TRANSLATE_NOOP("Page", "Mouse Look"), PaneOptions, 1920, 2760),
    Slider("Slider_Q1ScreenSize", QT_TRANSLATE_NOOP("Page", "Screen Size:"), PaneOptions, Q1SliderAt(360, 330),
           Decimal(30, 120, 10, 10, 10, 30, "Lbl_Q1Screensize")),
    Slider("Slider_Q1Brightness", QT_TRANSLATE_NOOP("Page", "Brightness:"), PaneOptions, Q1SliderAt(720, 690),
           {0, 10, 1, 1, 1, 0, LabelRule::Brightness, "Lbl_Q1Brightness"}),
    Slider("Slider_Q1MouseSpeed", QT_TRANSLATE_NOOP("Page", "Mouse speed:"), PaneOptions, Q1SliderAt(1110, 1080),
           Decimal(1, 50, 1, 5, 5, 1, "Lbl_Q1MouseSpeed")),
    Slider("Slider_Q1CdMusicVolume", QT_TRANSLATE_NOOP("Page", "Cd Music volume:"), PaneOptions, Q1SliderAt(1470, 1440),
           Volume("Lbl_Q1CdMusicVolume")),
    Slider("Slider_Q1Volume", QT_TRANSLATE_NOOP("Page", "Sound volume:"), PaneOptions, Q1SliderAt(1830, 1800), Volume("Lbl_Q1Volume")),
    AliasBox("Txt_Q1Alias"),
};
static_assert(std::size(kQ1Settings) == q1::SettingCount);

constexpr DecorationDef kQ1Decorations[] = {
    {DecorationDef::Swatch, "Lbl_Q1Color(0)", "", PaneMultiplayer, {2880, 1440, 915, 315}, q1::ShirtColor},
    {DecorationDef::Swatch, "Lbl_Q1Color(1)", "", PaneMultiplayer, {2880, 1800, 915, 315}, q1::PantsColor},
};

// ---- Quake II ---------------------------------------------------------------------------------

constexpr SlotDef kQ2Slots[] = {
    LeftRow(q2::Slot::Attack, QT_TRANSLATE_NOOP("Page", "Attack:"), "+attack", PaneControls, 1),
    LeftRow(q2::Slot::NextWeapon, QT_TRANSLATE_NOOP("Page", "Next weapon:"), "weapnext", PaneControls, 2),
    LeftRow(q2::Slot::Forward, QT_TRANSLATE_NOOP("Page", "Forward walk:"), "+forward", PaneControls, 3),
    LeftRow(q2::Slot::Back, QT_TRANSLATE_NOOP("Page", "Backpedal:"), "+back", PaneControls, 4),
    LeftRow(q2::Slot::TurnLeft, QT_TRANSLATE_NOOP("Page", "Turn Left:"), "+left", PaneControls, 5),
    LeftRow(q2::Slot::TurnRight, QT_TRANSLATE_NOOP("Page", "Turn Right:"), "+right", PaneControls, 6),
    LeftRow(q2::Slot::Run, QT_TRANSLATE_NOOP("Page", "Run:"), "+speed", PaneControls, 7),
    LeftRow(q2::Slot::StepLeft, QT_TRANSLATE_NOOP("Page", "Step Left:"), "+moveleft", PaneControls, 8),
    LeftRow(q2::Slot::StepRight, QT_TRANSLATE_NOOP("Page", "Step Right:"), "+moveright", PaneControls, 9),
    LeftRow(q2::Slot::Sidestep, QT_TRANSLATE_NOOP("Page", "Sidestep:"), "+strafe", PaneControls, 10),
    LeftRow(q2::Slot::LookUp, QT_TRANSLATE_NOOP("Page", "Look up:"), "+lookup", PaneControls, 11),
    LeftRow(q2::Slot::LookDown, QT_TRANSLATE_NOOP("Page", "Look down:"), "+lookdown", PaneControls, 12),
    RightRow(q2::Slot::CenterView, QT_TRANSLATE_NOOP("Page", "Center view:"), "centerview", PaneControls, 1),
    RightRow(q2::Slot::MouseLook, QT_TRANSLATE_NOOP("Page", "Mouse look:"), "+mlook", PaneControls, 2),
    RightRow(q2::Slot::KeyboardLook, QT_TRANSLATE_NOOP("Page", "Keyboard look:"), "+klook", PaneControls, 3),
    RightRow(q2::Slot::UpJump, QT_TRANSLATE_NOOP("Page", "Up/Jump:"), "+moveup", PaneControls, 4),
    RightRow(q2::Slot::DownCrouch, QT_TRANSLATE_NOOP("Page", "Down/Crouch:"), "+movedown", PaneControls, 5),
    RightRow(q2::Slot::Inventory, QT_TRANSLATE_NOOP("Page", "Inventory:"), "inven", PaneControls, 6),
    RightRow(q2::Slot::UseItem, QT_TRANSLATE_NOOP("Page", "Use item:"), "invuse", PaneControls, 7),
    RightRow(q2::Slot::DropItem, QT_TRANSLATE_NOOP("Page", "Drop item:"), "invdrop", PaneControls, 8),
    RightRow(q2::Slot::PreviousItem, QT_TRANSLATE_NOOP("Page", "Previous item:"), "invprev", PaneControls, 9),
    RightRow(q2::Slot::NextItem, QT_TRANSLATE_NOOP("Page", "Next item:"), "invnext", PaneControls, 10),
    RightRow(q2::Slot::HelpComputer, QT_TRANSLATE_NOOP("Page", "Help Computer:"), "cmd help", PaneControls, 11),
    FreeRow(q2::Slot::ShowScores, QT_TRANSLATE_NOOP("Page", "Show scores:"), "score", PaneMultiplayer, 3720, 4920, 330),
    FreeRow(q2::Slot::SendMessage, QT_TRANSLATE_NOOP("Page", "Send Message:"), "messagemode", PaneMultiplayer, 3720, 4920, 720),
    FreeRow(q2::Slot::TeamMessage, QT_TRANSLATE_NOOP("Page", "Team message:"), "messagemode2", PaneMultiplayer, 3720, 4920, 1080),
};
static_assert(SlotsInOrder(kQ2Slots) && std::size(kQ2Slots) == q2::Slot::Count);

constexpr SettingDef ServerBox(const char* name, int left, int top) {
    return {name, Kind::Text, nullptr, PaneMultiplayer, {left, top, 2295, kComboHeight}, {}, ""};
}

constexpr SliderPlace Q2SliderAt(int top, int labelTop) {
    return SliderAt(120, top, 1440, top, 3240, labelTop, 435);
}

constexpr SettingDef kQ2Settings[] = {
    TextBox("Txt_Q2Menu(0)", QT_TRANSLATE_NOOP("Page", "Hostname:"), PaneMultiplayer, 1080, 330, "(none)", kComboWidth, kQuake2HostName),
    TextBox("Txt_Q2Menu(1)", QT_TRANSLATE_NOOP("Page", "Name:"), PaneMultiplayer, 1080, 720, "(none)", kComboWidth, kQuake2Name),
    ListBox("Combo_Q2Model", QT_TRANSLATE_NOOP("Page", "Model:"), PaneMultiplayer, 1080, 1320, kQ2Models, 0),
    FollowingList("Combo_Q2Skin", QT_TRANSLATE_NOOP("Page", "Skin:"), PaneMultiplayer, 1080, 1680, q2::Model, Quake2Skins),
    ListBox("Combo_Q2Handness", QT_TRANSLATE_NOOP("Page", "Handness:"), PaneMultiplayer, 1080, 2040, kQ2Handness, 0, true),
    ServerBox("Txt_Q2Server(0)", 1440, 2640),
    ServerBox("Txt_Q2Server(1)", 1440, 3000),
    ServerBox("Txt_Q2Server(2)", 1440, 3360),
    ServerBox("Txt_Q2Server(3)", 1440, 3720),
    ServerBox("Txt_Q2Server(4)", 1440, 4080),
    ServerBox("Txt_Q2Server(5)", 4440, 2640),
    ServerBox("Txt_Q2Server(6)", 4440, 3000),
    ServerBox("Txt_Q2Server(7)", 4440, 3360),
    ServerBox("Txt_Q2Server(8)", 4440, 3720),
    ListBox("Combo_Q2Crosshair", QT_TRANSLATE_NOOP("Page", "Crosshair:"), PaneOptions, 1440, 1080, kQ2Crosshairs, 0),
    CheckBox("Check_Q2AllwaysRun", QT_TRANSLATE_NOOP("Page", "Allways run"), PaneOptions, 120, 1680),
    CheckBox("Check_Q2Lookspring", QT_TRANSLATE_NOOP("Page", "Lookspring"), PaneOptions, 120, 2040),
    CheckBox("Check_Q2Lookstrafe", QT_TRANSLATE_NOOP("Page", "Lookstrafe"), PaneOptions, 120, 2400),
    CheckBox("Check_Q2FreeLook", QT_TRANSLATE_NOOP("Page", "Free look"), PaneOptions, 120, 2760),
    CheckBox("Check_Q2CdMusic", QT_TRANSLATE_NOOP("Page", "Cd music"), PaneOptions, 1920, 1680),
    CheckBox("Check_Q2InvertMouse", QT_TRANSLATE_NOOP("Page", "Invert mouse"), PaneOptions, 1920, 2040),
    CheckBox("Check_Q2UseJoystick", QT_TRANSLATE_NOOP("Page", "Use Joystick"), PaneOptions, 1920, 2400),
    Slider("Slider_Q2EffectsVolume", QT_TRANSLATE_NOOP("Page", "Effects volume:"), PaneOptions, Q2SliderAt(360, 330),
           Volume("Lbl_Q2EffectsVolume")),
    Slider("Slider_Q2MouseSpeed", QT_TRANSLATE_NOOP("Page", "Mouse speed:"), PaneOptions, Q2SliderAt(720, 690),
           Decimal(0, 50, 1, 5, 5, 1, "Lbl_Q2MouseSpeed")),
    AliasBox("Txt_Q2Alias"),
};
static_assert(std::size(kQ2Settings) == q2::SettingCount);

constexpr DecorationDef ServerNumber(const char* name, const char* text, int left, int top) {
    return {DecorationDef::Label, name, text, PaneMultiplayer, {left - 240, top + 30, 225, kLabelHeight}};
}

constexpr DecorationDef kQ2Decorations[] = {
    {DecorationDef::Line, "Line_Q2Servers", "", PaneMultiplayer, {1080, 2520, 5640, 0}},
    {DecorationDef::Label,
     "Lbl_Q2ServerList",
     QT_TRANSLATE_NOOP("Page", "Server List:"),
     PaneMultiplayer,
     {120, 2670, 1080, kLabelHeight}},
    ServerNumber("Lbl_Q2Server(0)", "1.", 1440, 2640),
    ServerNumber("Lbl_Q2Server(1)", "2.", 1440, 3000),
    ServerNumber("Lbl_Q2Server(2)", "3.", 1440, 3360),
    ServerNumber("Lbl_Q2Server(3)", "4.", 1440, 3720),
    ServerNumber("Lbl_Q2Server(4)", "5.", 1440, 4080),
    ServerNumber("Lbl_Q2Server(5)", "6.", 4440, 2640),
    ServerNumber("Lbl_Q2Server(6)", "7.", 4440, 3000),
    ServerNumber("Lbl_Q2Server(7)", "8.", 4440, 3360),
    ServerNumber("Lbl_Q2Server(8)", "9.", 4440, 3720),
};

// ---- Half-Life --------------------------------------------------------------------------------

constexpr SlotDef kHlSlots[] = {
    HlRow(hl::Slot::Forward, QT_TRANSLATE_NOOP("Page", "Move forward:"), "+forward", PaneControls, false, 1),
    HlRow(hl::Slot::Back, QT_TRANSLATE_NOOP("Page", "Move back:"), "+back", PaneControls, false, 2),
    HlRow(hl::Slot::TurnLeft, QT_TRANSLATE_NOOP("Page", "Turn Left:"), "+left", PaneControls, false, 3),
    HlRow(hl::Slot::TurnRight, QT_TRANSLATE_NOOP("Page", "Turn Right:"), "+right", PaneControls, false, 4),
    HlRow(hl::Slot::MoveLeft, QT_TRANSLATE_NOOP("Page", "Move left (strafe):"), "+moveleft", PaneControls, false, 5),
    HlRow(hl::Slot::MoveRight, QT_TRANSLATE_NOOP("Page", "Move right (strafe):"), "+moveright", PaneControls, false, 6),
    HlRow(hl::Slot::Jump, QT_TRANSLATE_NOOP("Page", "Jump:"), "+jump", PaneControls, false, 7),
    HlRow(hl::Slot::Duck, QT_TRANSLATE_NOOP("Page", "Duck:"), "+duck", PaneControls, false, 8),
    HlRow(hl::Slot::SwimUp, QT_TRANSLATE_NOOP("Page", "Swim up:"), "+moveup", PaneControls, false, 9),
    HlRow(hl::Slot::SwimDown, QT_TRANSLATE_NOOP("Page", "Swim down:"), "+movedown", PaneControls, false, 10),
    HlRow(hl::Slot::LookUp, QT_TRANSLATE_NOOP("Page", "Look up:"), "+lookup", PaneControls, true, 1),
    HlRow(hl::Slot::LookDown, QT_TRANSLATE_NOOP("Page", "Look down:"), "+lookdown", PaneControls, true, 2),
    HlRow(hl::Slot::LookAhead, QT_TRANSLATE_NOOP("Page", "Look ahead:"), "centerview", PaneControls, true, 3),
    HlRow(hl::Slot::StrafeModifier, QT_TRANSLATE_NOOP("Page", "Strafe modifier:"), "+strafe", PaneControls, true, 4),
    HlRow(hl::Slot::MouseLook, QT_TRANSLATE_NOOP("Page", "Mouse look:"), "+mlook", PaneControls, true, 5),
    HlRow(hl::Slot::KeyboardLook, QT_TRANSLATE_NOOP("Page", "Keyboard look:"), "+klook", PaneControls, true, 6),
    HlRow(hl::Slot::PrimaryAttack, QT_TRANSLATE_NOOP("Page", "Primary attack:"), "+attack", PaneControls, true, 7),
    HlRow(hl::Slot::SecondaryAttack, QT_TRANSLATE_NOOP("Page", "Secondary attack:"), "+attack2", PaneControls, true, 8),
    HlRow(hl::Slot::Reload, QT_TRANSLATE_NOOP("Page", "Reload weapon:"), "+reload", PaneControls, true, 9),
    HlRow(hl::Slot::UseItem, QT_TRANSLATE_NOOP("Page", "Use item:"), "+use", PaneControls, true, 10),
    HlRow(hl::Slot::Walk, QT_TRANSLATE_NOOP("Page", "Walk:"), "+speed", PaneControls2, false, 1),
    HlRow(hl::Slot::Flashlight, QT_TRANSLATE_NOOP("Page", "Flashlight:"), "impulse 100", PaneControls2, false, 2),
    HlRow(hl::Slot::SprayLogo, QT_TRANSLATE_NOOP("Page", "Spray logo:"), "impulse 201", PaneControls2, false, 3),
    HlRow(hl::Slot::WeaponCategory1, QT_TRANSLATE_NOOP("Page", "Weapon Cat.  1:"), "slot1", PaneControls2, false, 4),
    HlRow(hl::Slot::WeaponCategory2, QT_TRANSLATE_NOOP("Page", "Weapon Cat.  2:"), "slot2", PaneControls2, false, 5),
    HlRow(hl::Slot::WeaponCategory3, QT_TRANSLATE_NOOP("Page", "Weapon Cat.  3:"), "slot3", PaneControls2, false, 6),
    HlRow(hl::Slot::WeaponCategory4, QT_TRANSLATE_NOOP("Page", "Weapon Cat.  4:"), "slot4", PaneControls2, false, 7),
    HlRow(hl::Slot::WeaponCategory5, QT_TRANSLATE_NOOP("Page", "Weapon Cat.  5:"), "slot5", PaneControls2, false, 8),
    HlRow(hl::Slot::PreviousWeapon, QT_TRANSLATE_NOOP("Page", "Previous weapon:"), "invprev", PaneControls2, false, 9),
    HlRow(hl::Slot::NextWeapon, QT_TRANSLATE_NOOP("Page", "Next weapon:"), "invnext", PaneControls2, false, 10),
    HlRow(hl::Slot::LastWeapon, QT_TRANSLATE_NOOP("Page", "Last weapon:"), "lastinv", PaneControls2, true, 1),
    HlRow(hl::Slot::ShowScores, QT_TRANSLATE_NOOP("Page", "Display scores:"), "+showscores", PaneControls2, true, 2),
    HlRow(hl::Slot::Chat, QT_TRANSLATE_NOOP("Page", "Chat:"), "messagemode", PaneControls2, true, 3),
    HlRow(hl::Slot::TeamMessage, QT_TRANSLATE_NOOP("Page", "Team message:"), "messagemode2", PaneControls2, true, 4),
    HlRow(hl::Slot::Screenshot, QT_TRANSLATE_NOOP("Page", "Take screen shot:"), "snapshot", PaneControls2, true, 5),
    HlRow(hl::Slot::QuickSave, QT_TRANSLATE_NOOP("Page", "Quick save:"), "save quick", PaneControls2, true, 6),
    HlRow(hl::Slot::QuickLoad, QT_TRANSLATE_NOOP("Page", "Quick load:"), "load quick", PaneControls2, true, 7),
    HlRow(hl::Slot::Pause, QT_TRANSLATE_NOOP("Page", "Pause Game:"), "pause", PaneControls2, true, 8),
    HlRow(hl::Slot::Quit, QT_TRANSLATE_NOOP("Page", "Quit Game:"), "quit", PaneControls2, true, 9),
};
static_assert(SlotsInOrder(kHlSlots) && std::size(kHlSlots) == hl::Slot::Count);

constexpr SettingDef kHlSettings[] = {
    TextBox("Txt_HlPlayerName", QT_TRANSLATE_NOOP("Page", "Player Name:"), PaneMultiplayer, 1440, 330, "(none)", kComboWidth, kHalfLifeName),
    TextBox("Txt_HlMultiplayerdecallimit", QT_TRANSLATE_NOOP("Page", "Multiplayer decal limit:"), PaneMultiplayer, 2040, 720, "300",
            975, kNumber),
    ListBox("Combo_HlPlayerModel", QT_TRANSLATE_NOOP("Page", "Player model:"), PaneMultiplayer, 1440, 1080, kHlModels, 0),
    HlCheckBox("Check_HlCrosshair", QT_TRANSLATE_NOOP("Page", "Crosshair"), 120, 360),
    HlCheckBox("Check_HlReverseMouse", QT_TRANSLATE_NOOP("Page", "Reverse mouse"), 120, 720),
    HlCheckBox("Check_HlMouseLook", QT_TRANSLATE_NOOP("Page", "Mouse look"), 120, 1080),
    HlCheckBox("Check_HlLookSpring", QT_TRANSLATE_NOOP("Page", "Look spring"), 120, 1440),
    HlCheckBox("Check_HlLookstrafe", QT_TRANSLATE_NOOP("Page", "Look strafe"), 120, 1800),
    HlCheckBox("Check_HlMouseFilter", QT_TRANSLATE_NOOP("Page", "Mouse filter"), 1680, 360),
    HlCheckBox("Check_HlJoystick", QT_TRANSLATE_NOOP("Page", "Joystick"), 1680, 720),
    HlCheckBox("Check_HlJoystickLook", QT_TRANSLATE_NOOP("Page", "Joystick look"), 1680, 1080),
    HlCheckBox("Check_HlAutoaim", QT_TRANSLATE_NOOP("Page", "Autoaim"), 1680, 1440),
    Slider("Slider_HlMouseSensitivity", QT_TRANSLATE_NOOP("Page", "Mouse sensitivity:"), PaneOptions,
           SliderAt(120, 2280, 1560, 2280, 3240, 2250, 435),
           Decimal(1, 50, 1, 10, 5, 1, "Lbl_HlMouseSensitivity")),
    AliasBox("Txt_HlAlias"),
};
static_assert(std::size(kHlSettings) == hl::SettingCount);

// ---- Quake III Arena --------------------------------------------------------------------------

constexpr SlotDef kQ3Slots[] = {
    LeftRow(q3::Slot::Attack, QT_TRANSLATE_NOOP("Page", "Attack:"), "+attack", PaneControls, 1),
    LeftRow(q3::Slot::LookUp, QT_TRANSLATE_NOOP("Page", "Loook Up:"), "+lookup", PaneControls, 2),
    LeftRow(q3::Slot::LookDown, QT_TRANSLATE_NOOP("Page", "Look Down:"), "+lookdown", PaneControls, 3),
    LeftRow(q3::Slot::CenterView, QT_TRANSLATE_NOOP("Page", "Center View:"), "centerview", PaneControls, 4),
    LeftRow(q3::Slot::Zoom, QT_TRANSLATE_NOOP("Page", "Zoom View:"), "+zoom", PaneControls, 5),
    LeftRow(q3::Slot::RunWalk, QT_TRANSLATE_NOOP("Page", "Run / Walk:"), "+speed", PaneControls, 6),
    LeftRow(q3::Slot::Forward, QT_TRANSLATE_NOOP("Page", "Walk Forward:"), "+forward", PaneControls, 7),
    LeftRow(q3::Slot::Back, QT_TRANSLATE_NOOP("Page", "Backpedal:"), "+back", PaneControls, 8),
    LeftRow(q3::Slot::StepLeft, QT_TRANSLATE_NOOP("Page", "Step Left:"), "+moveleft", PaneControls, 9),
    RightRow(q3::Slot::StepRight, QT_TRANSLATE_NOOP("Page", "Step Right"), "+moveright", PaneControls, 1),
    RightRow(q3::Slot::UpJump, QT_TRANSLATE_NOOP("Page", "Up / Jump:"), "+moveup", PaneControls, 2),
    RightRow(q3::Slot::DownCrouch, QT_TRANSLATE_NOOP("Page", "Down / Crouch:"), "+movedown", PaneControls, 3),
    RightRow(q3::Slot::TurnLeft, QT_TRANSLATE_NOOP("Page", "Turn Left:"), "+left", PaneControls, 4),
    RightRow(q3::Slot::TurnRight, QT_TRANSLATE_NOOP("Page", "Turn Right:"), "+right", PaneControls, 5),
    RightRow(q3::Slot::Sidestep, QT_TRANSLATE_NOOP("Page", "Sidestep / Turn:"), "+strafe", PaneControls, 6),
    RightRow(q3::Slot::NextWeapon, QT_TRANSLATE_NOOP("Page", "Next Weapon:"), "weapnext", PaneControls, 7),
    RightRow(q3::Slot::PreviousWeapon, QT_TRANSLATE_NOOP("Page", "Prev. Weapon:"), "weapprev", PaneControls, 8),
    LeftRow(q3::Slot::ShowScores, QT_TRANSLATE_NOOP("Page", "Show Scores:"), "+scores", PaneMultiplayer, 1),
    LeftRow(q3::Slot::UseItem, QT_TRANSLATE_NOOP("Page", "Use Item:"), "+button2", PaneMultiplayer, 2),
    LeftRow(q3::Slot::Gesture, QT_TRANSLATE_NOOP("Page", "Gesture:"), "+button3", PaneMultiplayer, 3),
    LeftRow(q3::Slot::Chat, QT_TRANSLATE_NOOP("Page", "Chat:"), "messagemode", PaneMultiplayer, 4),
    LeftRow(q3::Slot::ChatTeam, QT_TRANSLATE_NOOP("Page", "Chat -Team:"), "messagemode2", PaneMultiplayer, 5),
    LeftRow(q3::Slot::ChatTarget, QT_TRANSLATE_NOOP("Page", "Chat -Target:"), "messagemode3", PaneMultiplayer, 6),
    LeftRow(q3::Slot::ChatAttacker, QT_TRANSLATE_NOOP("Page", "Chat -Attacker:"), "messagemode4", PaneMultiplayer, 7),
    // The weapon keys start on "1" ... "9" and "0".
    LeftRow(q3::Slot::Gauntlet, QT_TRANSLATE_NOOP("Page", "Gauntlet:"), "weapon 1", PaneOptions, 1, KeyIndex("1")),
    LeftRow(q3::Slot::Machinegun, QT_TRANSLATE_NOOP("Page", "Machinegun:"), "weapon 2", PaneOptions, 2, KeyIndex("2")),
    LeftRow(q3::Slot::Shotgun, QT_TRANSLATE_NOOP("Page", "Shotgun:"), "weapon 3", PaneOptions, 3, KeyIndex("3")),
    LeftRow(q3::Slot::GrenadeLauncher, QT_TRANSLATE_NOOP("Page", "Grenade L."), "weapon 4", PaneOptions, 4, KeyIndex("4")),
    LeftRow(q3::Slot::RocketLauncher, QT_TRANSLATE_NOOP("Page", "Rocket L."), "weapon 5", PaneOptions, 5, KeyIndex("5")),
    LeftRow(q3::Slot::Lightning, QT_TRANSLATE_NOOP("Page", "Lightning:"), "weapon 6", PaneOptions, 6, KeyIndex("6")),
    LeftRow(q3::Slot::Railgun, QT_TRANSLATE_NOOP("Page", "Railgun:"), "weapon 7", PaneOptions, 7, KeyIndex("7")),
    LeftRow(q3::Slot::PlasmaGun, QT_TRANSLATE_NOOP("Page", "Plasma Gun:"), "weapon 8", PaneOptions, 8, KeyIndex("8")),
    LeftRow(q3::Slot::Bfg, QT_TRANSLATE_NOOP("Page", "BFG:"), "weapon 9", PaneOptions, 9, KeyIndex("9")),
    LeftRow(q3::Slot::GrapplingHook, QT_TRANSLATE_NOOP("Page", "Grappling Hook:"), "weapon 10", PaneOptions, 10, KeyIndex("0")),
};
static_assert(SlotsInOrder(kQ3Slots) && std::size(kQ3Slots) == q3::Slot::Count);

constexpr SettingDef Q3Slider(const char* name, const char* caption, int pane, SliderPlace at,
                              SliderDef slider) {
    slider.configUsesLabel = false;
    return Slider(name, caption, pane, at, slider);
}

constexpr SettingDef kQ3Settings[] = {
    TextBox("Txt_Q3Menu(0)", QT_TRANSLATE_NOOP("Page", "Player Name:"), PaneMultiplayer, 1440, 3210, "(none)", kComboWidth, kQuake3Name),
    TextBox("Txt_Q3Menu(1)", QT_TRANSLATE_NOOP("Page", "Hostname:"), PaneMultiplayer, 1440, 3600, "(none)", kComboWidth, kQuake3Name),
    {"Combo_Q3Model",
     Kind::List,
     QT_TRANSLATE_NOOP("Page", "Player Model:"),
     PaneMultiplayer,
     {3360, 720, kComboWidth, kComboHeight},
     {3360, 360, kComboWidth, kLabelHeight},
     "",
     kQ3Models,
     0},
    CheckBox("Check_Q3AllwaysRun", QT_TRANSLATE_NOOP("Page", "Allways run"), PaneOptions, 3240, 360),
    CheckBox("Check_Q3SmoothMouse", QT_TRANSLATE_NOOP("Page", "Smooth Mouse"), PaneOptions, 3240, 750, 1455),
    CheckBox("Check_Q3InvertMouse", QT_TRANSLATE_NOOP("Page", "Invert Mouse"), PaneOptions, 3240, 1110),
    CheckBox("Check_Q3Joystick", QT_TRANSLATE_NOOP("Page", "Joystick"), PaneOptions, 3240, 1470),
    CheckBox("Check_Q3Autoswitch", QT_TRANSLATE_NOOP("Page", "Autoswitch weapons"), PaneOptions, 3240, 1830, 1815),
    Q3Slider("Slider_Q3Handicap", QT_TRANSLATE_NOOP("Page", "Handicap:"), PaneMultiplayer,
             SliderAt(3360, 3240, 3360, 3600, 5040, 3570, 615),
             {0, 100, 1, 10, 10, 100, LabelRule::Handicap, "Lbl_Q3Handicap"}),
    Q3Slider("Slider_Q3MouseSpeed", QT_TRANSLATE_NOOP("Page", "Mouse speed:"), PaneOptions,
             SliderAt(3240, 2190, 3600, 2520, 5280, 2490, 435),
             Decimal(0, 50, 1, 5, 5, 1, "Lbl_Q3MouseSpeed")),
    Slider("Slider_Q3Joysticktreshold", QT_TRANSLATE_NOOP("Page", "Joystick treshold:"), PaneOptions,
           SliderAt(3240, 2910, 3600, 3210, 5220, 3180, 555),
           {0, 1, 1, 5, 1, 0, LabelRule::JoystickThreshold, "Lbl_Q3Joysticktreshold"}),
    Q3Slider("Slider_Q3Crosshair", QT_TRANSLATE_NOOP("Page", "Crosshair:"), PaneOptions, SliderAt(3240, 3750, 3600, 4080, 0, 0, 0),
             {0, 9, 1, 1, 1, 0, LabelRule::None, nullptr}),
    AliasBox("Txt_Q3Alias"),
};
static_assert(std::size(kQ3Settings) == q3::SettingCount);

// ---- the games --------------------------------------------------------------------------------

constexpr std::array<const char*, 5> kPaneCaptions = {
    QT_TRANSLATE_NOOP("Page", " Controls: "), QT_TRANSLATE_NOOP("Page", " Multiplayer: "), QT_TRANSLATE_NOOP("Page", " Options: "), QT_TRANSLATE_NOOP("Page", " Alias: "), nullptr};

const PerGame<GameDef> kGames = {{{
    {Game::Quake,
     "Quake",
     "quake",
     " Quake",
     "q_1",
     "Q1",
     "Combo_Q1Control",
     kQ1Slots,
     kQ1Settings,
     kQ1Decorations,
     kPaneCaptions,
     {QT_TRANSLATE_NOOP("Page", "Controls"), QT_TRANSLATE_NOOP("Page", "Multiplay"), QT_TRANSLATE_NOOP("Page", "Options"), QT_TRANSLATE_NOOP("Page", "Alias")},
     KeypadTokens::CursorBlock},
    {Game::Quake2,
     "Quake II",
     "quake2",
     " Quake II",
     "q_2",
     "Q2",
     "Combo_Q2Control",
     kQ2Slots,
     kQ2Settings,
     kQ2Decorations,
     kPaneCaptions,
     {QT_TRANSLATE_NOOP("Page", "Controls"), QT_TRANSLATE_NOOP("Page", "Multiplay"), QT_TRANSLATE_NOOP("Page", "Options"), QT_TRANSLATE_NOOP("Page", "Alias")},
     KeypadTokens::KpNames},
    {Game::HalfLife,
     "Half-Life",
     "halflife",
     " Half-Life",
     "h_l",
     "Hl",
     "Combo_HlControl",
     kHlSlots,
     kHlSettings,
     {},
     {QT_TRANSLATE_NOOP("Page", " Controls: "), QT_TRANSLATE_NOOP("Page", " Multiplay: "), QT_TRANSLATE_NOOP("Page", " Options: "), QT_TRANSLATE_NOOP("Page", " Alias: "), QT_TRANSLATE_NOOP("Page", " Controls: ")},
     {QT_TRANSLATE_NOOP("Page", "Controls"), QT_TRANSLATE_NOOP("Page", "Multiplay"), QT_TRANSLATE_NOOP("Page", "Options"), QT_TRANSLATE_NOOP("Page", "Alias")},
     KeypadTokens::KpNames},
    {Game::Quake3,
     "Quake III Arena",
     "quake3",
     "Quake III Arena",
     "q_3",
     "Q3",
     "Combo_Q3Control",
     kQ3Slots,
     kQ3Settings,
     {},
     {QT_TRANSLATE_NOOP("Page", " Controls: "), QT_TRANSLATE_NOOP("Page", " Misc: "), QT_TRANSLATE_NOOP("Page", " Options: "), QT_TRANSLATE_NOOP("Page", " Alias: "), nullptr},
     {QT_TRANSLATE_NOOP("Page", "Controls"), QT_TRANSLATE_NOOP("Page", "Misc"), QT_TRANSLATE_NOOP("Page", "Options"), QT_TRANSLATE_NOOP("Page", "Alias")},
     KeypadTokens::KpNames},
}}};

} // namespace

QString TextRuleProblem(const TextRule& rule, const QString& text, const char* gameName) {
    const QString game = QString::fromLatin1(gameName);
    if (rule.digitsOnly && !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QStringLiteral("Digits only: %1 reads this as a number.").arg(game);
    for (const char* c = rule.refused; *c; ++c) {
        if (text.contains(QLatin1Char(*c)))
            return QStringLiteral("%1 refuses \"%2\" here.").arg(game, QString(QLatin1Char(*c)));
    }
    if (rule.maxLength > 0 && text.size() > rule.maxLength)
        return QStringLiteral("%1 keeps no more than %2 characters here.").arg(game).arg(rule.maxLength);
    return {};
}

QString VersionText() {
    return QString::fromLatin1(kVersion);
}

const GameDef& GameDefOf(Game game) {
    return kGames[game];
}

std::optional<Game> GameFromWord(const QString& word) {
    const QString wanted = word.toLower();
    for (const Game game : kAllGames) {
        const GameDef& def = kGames[game];
        if (wanted == QLatin1String(def.word) || wanted == QLatin1String(def.fileCode) ||
            wanted == QString::number(GameIndex(game)))
            return game;
    }
    return std::nullopt;
}

std::span<const QuakeColour> QuakeColourTable() {
    return kQuakeColours;
}

std::optional<QString> SliderLabelText(LabelRule rule, int position) {
    switch (rule) {
    case LabelRule::Decimal:
        return QString::number(position);
    case LabelRule::Volume:
        if (position < 0 || position > 10) return std::nullopt;
        if (position == 0) return QStringLiteral("0");
        if (position == 10) return QStringLiteral("1.0");
        return QStringLiteral("0.%1").arg(position);
    case LabelRule::Brightness:
        if (position < 0 || position > 10) return std::nullopt;
        // In hundredths, so that no binary fraction rounds the last digit.
        return QStringLiteral("%1.%2")
            .arg((50 + 5 * position) / 100)
            .arg((50 + 5 * position) % 100, 2, 10, QLatin1Char('0'));
    case LabelRule::Handicap:
        return position == 100 ? QStringLiteral("(none)") : QString::number(position);
    case LabelRule::JoystickThreshold:
        return QString::number(position) + QStringLiteral(".15");
    case LabelRule::None:
        break;
    }
    return std::nullopt;
}

// ---- GameSettings -----------------------------------------------------------------------------

GameSettings::GameSettings(Game game, QObject* parent) : QObject(parent), m_game(game) {
    clear();
}

void GameSettings::clear() {
    const GameDef& g = def();
    m_values.bindings.assign(g.slotDefs.size(), kNoSelection);
    m_values.settings.clear();
    m_values.settings.reserve(g.settings.size());
    for (const SettingDef& s : g.settings) {
        SettingValue v;
        switch (s.kind) {
        case Kind::Text:
        case Kind::Alias:
            v.text = QString::fromLatin1(s.initialText);
            break;
        case Kind::List:
            v.number = -1;
            break;
        case Kind::Check:
            v.number = 0;
            break;
        case Kind::Slider:
            v.number = s.slider.initial;
            v.text = SliderLabelText(s.slider.rule, s.slider.initial).value_or(QString());
            break;
        }
        m_values.settings.push_back(v);
    }
    m_values.dependentEntries.clear();
    m_values.clearBindsFirst = false;
    for (int slot = 0; slot < slotCount(); ++slot)
        emit bindingChanged(slot);
    for (int s = 0; s < static_cast<int>(g.settings.size()); ++s)
        emit settingChanged(s);
    emit clearBindsFirstChanged();
}

void GameSettings::setValues(const PageValues& values) {
    if (values.bindings.size() != m_values.bindings.size() ||
        values.settings.size() != m_values.settings.size())
        return;
    const PageValues old = std::exchange(m_values, values);
    for (int slot = 0; slot < slotCount(); ++slot)
        if (old.bindings[slot] != m_values.bindings[slot]) emit bindingChanged(slot);
    const bool entriesChanged = old.dependentEntries != m_values.dependentEntries;
    for (int s = 0; s < static_cast<int>(m_values.settings.size()); ++s)
        if (old.settings[s] != m_values.settings[s] || (entriesChanged && setting(s).entriesFor))
            emit settingChanged(s);
}

void GameSettings::setBinding(int slot, int key) {
    if (slot < 0 || slot >= slotCount() || (key != kNoSelection && !GameCanBind(m_game, key))) return;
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

int GameSettings::follower(int s) const {
    const auto& settings = def().settings;
    for (int f = 0; f < static_cast<int>(settings.size()); ++f) {
        if (settings[f].follows == s) return f;
    }
    return -1;
}

QStringList GameSettings::listEntries(int s) const {
    if (setting(s).entriesFor) return m_values.dependentEntries;
    QStringList list;
    for (const char* e : setting(s).entries)
        list << QString::fromLatin1(e);
    return list;
}

QString GameSettings::listText(int s) const {
    const int pos = listPosition(s);
    if (pos < 0) return {};
    if (setting(s).entriesFor) return m_values.dependentEntries.value(pos);
    const auto entries = setting(s).entries;
    return pos < static_cast<int>(entries.size()) ? QString::fromLatin1(entries[pos]) : QString();
}

bool GameSettings::setListPosition(int s, int position) {
    const int count = setting(s).entriesFor ? static_cast<int>(m_values.dependentEntries.size())
                                            : static_cast<int>(setting(s).entries.size());
    if (position < -1 || position >= count) return false;
    if (const int f = follower(s); f >= 0) {
        // Like the user's choice: the following list is refilled and starts on its first entry.
        m_values.settings[s].number = position;
        m_values.dependentEntries = setting(f).entriesFor(position);
        m_values.settings[f].number = m_values.dependentEntries.isEmpty() ? -1 : 0;
        emit settingChanged(s);
        emit settingChanged(f);
        return true;
    }
    setNumber(s, position);
    return true;
}

void GameSettings::setChecked(int s, bool checked) {
    setNumber(s, checked ? 1 : 0);
}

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

void GameSettings::setSliderLabel(int s, const QString& text) {
    setText(s, text);
}

void GameSettings::setClearBindsFirst(bool clear) {
    if (m_values.clearBindsFirst == clear) return;
    m_values.clearBindsFirst = clear;
    emit clearBindsFirstChanged();
}

// ---- the pages --------------------------------------------------------------------------------

GamePages::GamePages() {
    for (const Game g : kAllGames)
        m_pages[g] = std::make_unique<GameSettings>(g);
}

void ApplyInitialSelections(GamePages& pages) {
    for (const Game g : kAllGames)
        ApplyInitialSelections(pages.page(g));
}

void ApplyInitialSelections(GameSettings& page) {
    const GameDef& def = page.def();
    for (int s = 0; s < static_cast<int>(def.settings.size()); ++s) {
        if (def.settings[s].kind == Kind::List && def.settings[s].initialSelection >= 0)
            page.setListPosition(s, def.settings[s].initialSelection);
    }
    for (int slot = 0; slot < page.slotCount(); ++slot) {
        if (def.slotDefs[slot].initialKey != kNoSelection) page.setBinding(slot, def.slotDefs[slot].initialKey);
    }
}

void ResetGameSettings(GamePages& pages, Game game) {
    GameSettings& page = pages.page(game);
    const GameDef& def = page.def();
    for (int slot = 0; slot < page.slotCount(); ++slot)
        page.setBinding(slot, kNoSelection);
    page.setClearBindsFirst(false);
    for (int s = 0; s < static_cast<int>(def.settings.size()); ++s) {
        const SettingDef& sd = def.settings[s];
        switch (sd.kind) {
        case Kind::Text:
        case Kind::Alias:
            page.setText(s, QString::fromLatin1(sd.initialText));
            break;
        case Kind::List:
            if (!sd.keptByReset) page.setListPosition(s, sd.initialSelection);
            break;
        case Kind::Check:
            page.setChecked(s, false);
            break;
        case Kind::Slider:
            page.setSlider(s, sd.slider.initial);
            break;
        }
    }
}

int CheckDuplicateKey(GamePages& pages, Game game, int slot, int key, int count) {
    if (!pages.duplicateRuleActive) return 0;
    if (key == kKeyNoneEntry || key == kNoSelection) return 0;
    GameSettings& page = pages.page(game);
    count = std::min(count, page.slotCount());
    int messages = 0;
    for (int j = 0; j < count; ++j) {
        if (j == slot) continue;
        if (page.binding(j) == key) {
            page.setBinding(slot, kKeyNoneEntry);
            ++messages;
        }
    }
    return messages;
}

} // namespace vr
