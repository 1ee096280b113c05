/*
 * Builds, at compile time, the page layout of each supported game: its key-binding slots, its
 * settings widgets, its decorations and its pane captions, all gathered into kGames. Small
 * constexpr helpers turn compact row structs such as SlotRow, BoxRow and SliderRow into SlotDef
 * and SettingDef values, deriving every label, caption and drop-down place from a few numbers.
 * After each table a static_assert checks that each row carries its own game and stands at the
 * index its id names, so other code can index a table by an id. The functions at the end read
 * these tables: they look up a game, parse a game word, fill a following list, check typed text
 * against a TextRule and format slider labels.
 */
#include "halflifeids.h"
#include "pageschema.h"
#include "quake2ids.h"
#include "quake3ids.h"
#include "quakeids.h"

#include "appearance.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace vr {

namespace {

// ---- places -----------------------------------------------------------------------------------

constexpr int kLabelWidth = 1335;
// Label and drop-down sizes shared by every binding slot. The combo size is also the default width
// and the fixed height of text boxes and lists, and the label height is also the caption height.
constexpr int kLabelHeight = 255;
constexpr int kComboWidth = 1575;
constexpr int kComboHeight = 315;

// Binding rows: row 1 at top 330, row 2 at 720, then every 360.
constexpr int RowTop(int row) {
    // Row 1 stands 390 above row 2, while later rows are 360 apart. Row 3 gives 720 + 360 = 1080,
    // row 9 gives 720 + 360 * 7 = 3240, and row 12 gives 4320.
    return row == 1 ? 330 : 720 + 360 * (row - 2);
}

// A slot on a numbered row of its pane's left or right column.
struct SlotRow {
    // A binding slot placed by a column helper from its row number, so the row struct holds no
    // coordinates of its own.
    SlotRef id;
    const char* label;
    const char* command;
    Pane pane;
    int row;
    // Key shown when the page first appears. It stays kNoSelection unless a row sets it, and only
    // Quake III's weapon rows do, through KeyIndex.
    int key = kNoSelection;
};

// Joins a row's texts with the places its caller computes; note that comboTop comes before
// labelTop. Label and drop-down keep fixed sizes, so callers vary only their left and top edges.
constexpr SlotDef SlotAt(const SlotRow& r, int labelLeft, int comboLeft, int comboTop, int labelTop) {
    return {.id = r.id,
            .label = r.label,
            .command = r.command,
            .pane = r.pane,
            .labelPlace = {labelLeft, labelTop, kLabelWidth, kLabelHeight},
            .comboPlace = {comboLeft, comboTop, kComboWidth, kComboHeight},
            .initialKey = r.key};
}
constexpr SlotDef LeftRow(const SlotRow& r) {
    // Left column: the label starts at 120 and the drop-down at 1440, with the label 30 lower than
    // the drop-down. Row 3 gives a drop-down at (1440, 1080) and a label at (120, 1110).
    return SlotAt(r, 120, 1440, RowTop(r.row), RowTop(r.row) + 30);
}
constexpr SlotDef RightRow(const SlotRow& r) {
    // Right column: the left-column places moved 3120 to the right, so labels start at 3240 and
    // drop-downs at 4560, on the same row tops.
    return SlotAt(r, 3240, 4560, RowTop(r.row), RowTop(r.row) + 30);
}
// Half-Life's labels stand level with their drop-downs, but for row 1.
constexpr SlotDef HlLeft(const SlotRow& r) {
    // The row-1 label at 360 is the same top LeftRow gives (330 + 30). From row 2 on, the label
    // top equals the drop-down top, so row 2 puts both at 720.
    return SlotAt(r, 120, 1440, RowTop(r.row), r.row == 1 ? 360 : RowTop(r.row));
}
constexpr SlotDef HlRight(const SlotRow& r) {
    // Right-column twin of HlLeft, with the same row-1 exception and RightRow's left edges.
    return SlotAt(r, 3240, 4560, RowTop(r.row), r.row == 1 ? 360 : RowTop(r.row));
}

// A slot placed on its own.
struct FreeSlotRow {
    SlotRef id;
    const char* label;
    const char* command;
    Pane pane;
    // Left edges of the label and the drop-down, then the drop-down's top; FreeRow derives the
    // label's top from that top.
    int labelLeft;
    int comboLeft;
    int comboTop;
};
constexpr SlotDef FreeRow(const FreeSlotRow& r) {
    // Passes row 0, which SlotAt never reads because the tops are given directly, and leaves key
    // at its kNoSelection default. The label sits 30 below comboTop, so comboTop 2370 puts the
    // label at 2400.
    return SlotAt({r.id, r.label, r.command, r.pane, 0}, r.labelLeft, r.comboLeft, r.comboTop, r.comboTop + 30);
}

// Every row is named by its game's names, each its own row.
template <size_t N> constexpr bool NamedInOrder(const SlotDef (&table)[N], Game game) {
    // A slot table passes only when row i has the given game and index i. A mismatch makes the
    // static_assert after the table fail to compile, which keeps lookups by slot index pointing at
    // the right row.
    for (size_t i = 0; i < N; ++i) {
        if (table[i].id.game != game || table[i].id.index != static_cast<int>(i)) return false;
    }
    return true;
}
template <size_t N> constexpr bool NamedInOrder(const SettingDef (&table)[N], Game game) {
    for (size_t i = 0; i < N; ++i) {
        const SettingDef& s = table[i];
        if (s.id.game != game || s.id.index != static_cast<int>(i)) return false;
        // A list that follows another must name a different row, and that row must be a list. An
        // index past the end of the table is not a constant expression, so such a table also fails
        // to compile. A negative follows means the row follows nothing.
        if (s.follows >= 0 && (s.follows == s.id.index || table[s.follows].kind != Kind::List)) return false;
    }
    return true;
}
template <size_t N> constexpr bool NamedInOrder(const DecorationDef (&table)[N], Game game) {
    // Decorations are not looked up by index, so only a linked setting is checked, and only for
    // its game. A decoration whose setting isNone() passes.
    for (const DecorationDef& d : table) {
        if (!d.setting.isNone() && d.setting.game != game) return false;
    }
    return true;
}

// A caption at left 120 on the row of a box or list that starts at `left`.
constexpr Place CaptionBefore(int left, int top, int captionLeft = 120) {
    // Places a caption 30 lower than its box and ends it 45 before the box. A box at left 1080,
    // top 330 gives {120, 360, 915, 255}; at left 2040 the caption widens to 1875.
    return {captionLeft, top + 30, left - captionLeft - 45, kLabelHeight};
}

// A text box or list, its caption on its row at the pane's left edge.
struct BoxRow {
    // Describes a text box or a list in one shape. TextBox reads the text fields and ListBox reads
    // the list fields, and each ignores the other's.
    SettingRef id;
    const char* name;
    const char* caption;
    Pane pane;
    int left;
    int top;
    // Width of the box or list. Half-Life's decal limit narrows it to 975.
    int width = kComboWidth;
    const char* initial = "";        // text boxes
    TextRule rule = {};              // text boxes
    // Fixed entries of a plain list. A following list leaves this empty and takes
    // entriesByPosition instead.
    std::span<const char* const> entries = {}; // lists
    // FollowingList replaces whatever is given here with 0.
    int initialSelection = -1;       // lists
    bool keptByReset = false;        // lists
};

// A text box whose caption, from CaptionBefore, sits on its own row. Its height is always
// kComboHeight whatever the row gives, and the list fields keep their defaults.
constexpr SettingDef TextBox(const BoxRow& r) {
    return {.id = r.id,
            .name = r.name,
            .kind = Kind::Text,
            .caption = r.caption,
            .pane = r.pane,
            .place = {r.left, r.top, r.width, kComboHeight},
            .captionPlace = CaptionBefore(r.left, r.top),
            .initialText = r.initial,
            .textRule = r.rule};
}

// Same places as TextBox, but carries the entries, the initial selection and keptByReset instead
// of an initial text and a rule.
constexpr SettingDef ListBox(const BoxRow& r) {
    return {.id = r.id,
            .name = r.name,
            .kind = Kind::List,
            .caption = r.caption,
            .pane = r.pane,
            .place = {r.left, r.top, r.width, kComboHeight},
            .captionPlace = CaptionBefore(r.left, r.top),
            .entries = r.entries,
            .initialSelection = r.initialSelection,
            .keptByReset = r.keptByReset};
}

// Entries filled from another list's choice; kept by reset, as that choice refills it.
constexpr SettingDef FollowingList(const BoxRow& r, SettingRef follows,
                                   std::span<const std::span<const char* const>> entriesByPosition) {
    SettingDef def = ListBox(r);
    // A following list always starts on its first entry and survives reset, overriding the row's
    // own values.
    def.initialSelection = 0;
    def.keptByReset = true;
    // Only the index is kept, so the followed list must sit in the same game's table; NamedInOrder
    // checks this along with the followed row's kind.
    def.follows = follows.index;
    // Indexed by the followed list's position. For Quake II, Model position 1 (Female) makes
    // entriesFor(1) give the 18 female skins.
    def.entriesByPosition = entriesByPosition;
    return def;
}

// Place of a check box. Its width and height default to a binding label's size.
struct CheckRow {
    SettingRef id;
    const char* name;
    const char* caption;
    Pane pane;
    int left;
    int top;
    // HlCheckBox widens the default to 1575 × 315.
    int width = kLabelWidth;
    int height = kLabelHeight;
};
// A check box shows its caption as its own text, so it gets no separate caption place.
constexpr SettingDef CheckBox(const CheckRow& r) {
    return {.id = r.id,
            .name = r.name,
            .kind = Kind::Check,
            .caption = r.caption,
            .pane = r.pane,
            .place = {r.left, r.top, r.width, r.height},
            .captionPlace = {}};
}

// Each game's settings table ends with one of these: an uncaptioned text area filling a fixed 6735
// × 4335 place on the Alias pane, starting with the text //Alias.
constexpr SettingDef AliasBox(SettingRef id, const char* name) {
    return {.id = id,
            .name = name,
            .kind = Kind::Alias,
            .caption = nullptr,
            .pane = Pane::Alias,
            .place = {120, 240, 6735, 4335},
            .captionPlace = {},
            .initialText = "//Alias"};
}

// A slider's caption, the slider and its value label (whose height is always 315).
struct SliderPlaces {
    // Caption, slider and value-label positions only; Slider fixes the slider's own size and the
    // label's height.
    int captionLeft;
    int captionTop;
    int left;
    int top;
    int labelLeft;
    int labelTop;
    int labelWidth;
};

// A slider's id, names, pane and places; the SliderDef is passed to Slider separately.
struct SliderRow {
    SettingRef id;
    const char* name;
    const char* caption;
    Pane pane;
    SliderPlaces at;
};

// Takes the SliderDef by value so it can fill in the label's place before storing it. The slider
// itself is always 1575 × 255.
constexpr SettingDef Slider(const SliderRow& r, SliderDef slider) {
    // A caption on the slider's row ends before it; one above it may run wider.
    const SliderPlaces& at = r.at;
    // Quake's screen-size slider has its caption and slider both at top 360 and the slider at left
    // 1440, so its caption gets 1440 − 120 − 45 = 1275. Quake III's handicap caption, at 3240
    // above a slider at 3600, gets 1815.
    const int captionWidth = at.captionTop == at.top ? at.left - at.captionLeft - 45 : 1815;
    // Overwrites any label place the SliderDef held. Quake III's crosshair slider passes zeros
    // here and no label name.
    slider.labelPlace = {at.labelLeft, at.labelTop, at.labelWidth, 315};
    return {.id = r.id,
            .name = r.name,
            .kind = Kind::Slider,
            .caption = r.caption,
            .pane = r.pane,
            .place = {at.left, at.top, 1575, 255},
            .captionPlace = {at.captionLeft, at.captionTop, captionWidth, kLabelHeight},
            .slider = slider};
}

// Quake's and Quake II's sliders: caption at the left on the slider's row, label after it.
constexpr SliderPlaces LeftSlider(int top, int labelTop) {
    // Quake and Quake II put the value label at 3240, 435 wide. Callers pass a labelTop 30 above
    // the slider top, as in LeftSlider(720, 690).
    return {.captionLeft = 120, .captionTop = top, .left = 1440, .top = top, .labelLeft = 3240,
            .labelTop = labelTop, .labelWidth = 435};
}

// Marks a slider whose label shows its position as a plain number, matching SliderLabelText's
// Decimal case.
constexpr SliderDef Decimal(SliderDef slider) {
    slider.rule = LabelRule::Decimal;
    return slider;
}
// A slider from 0 to 10 whose label reads 0, 0.1 … 0.9 and 1.0 through SliderLabelText. Its steps
// keep SliderDef's defaults.
constexpr SliderDef Volume(const char* label) {
    return {.minimum = 0, .maximum = 10, .rule = LabelRule::Volume, .labelName = label};
}
// The config takes the position, not the label.
constexpr SliderDef ByPosition(SliderDef slider) {
    slider.configUsesLabel = false;
    return slider;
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
// Quake II's player name gets the same 15-character, no-backslash limits as Quake's, under its own
// name.
constexpr TextRule kQuake2Name{15, "\\"};
// Caps the host name at 63, one under the 64 limit that the engine note above gives.
constexpr TextRule kQuake2HostName{63, "\\"};
constexpr TextRule kHalfLifeName{31, "\\"};
// Shared by Quake III's player-name and host-name boxes; a semicolon is refused as well as a
// backslash.
constexpr TextRule kQuake3Name{31, "\\;"};
// Sets no length cap (TextRuleProblem skips a cap of 0) and refuses no characters, so only the
// digit check applies. Used by Half-Life's decal limit.
constexpr TextRule kNumber{0, "", true};

// ---- lists ------------------------------------------------------------------------------------

// One column of a table, as a list of its own.
template <class Row, size_t N, class T> constexpr std::array<T, N> Column(const Row (&rows)[N], T Row::*member) {
    // The array is value-initialised first, so every element has a constant value, and is then
    // filled in row order, so position i of the column is row i of the table. kQ2ModelEntries
    // becomes {"Male", "Female", "Cyborg"}.
    std::array<T, N> column{};
    for (size_t i = 0; i < N; ++i)
        column[i] = rows[i].*member;
    return column;
}

// Each caption starts with its position as two digits, so list position 4 shows "04 - Red".
// QuakeColourTable hands out the whole rows. Some names repeat under different numbers, as 07 and
// 10 do.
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
// One caption list serves both the shirt list and the pants list in kQ1Settings.
constexpr auto kColourEntries = Column(kQuakeColours, &QuakeColour::entry);

// Skin names for each Quake II model: 24 male, 18 female and 11 cyborg. Several kw_ skins appear
// in every list.
constexpr const char* kMaleSkins[] = {"Cipher",    "Claymore", "Flak",   "Grunt",    "Howitzer",  "Major",
                                      "Nightops",  "Pointman", "Psycho", "Rampage",  "Razor",     "Recon",
                                      "Scout",     "Sniper",   "Viper",  "kw_black", "kw_blue",   "kw_green",
                                      "kw_orange", "kw_pink",  "kw_red", "kw_white", "kw_yellow", "kw_aqua"};
constexpr const char* kFemaleSkins[] = {"Athena",   "Brianna",  "Cobalt", "Ensign",   "Jezebel",   "Jungle",
                                        "Lotus",    "Stiletto", "Venus",  "Voodoo",   "kw_black",  "kw_blue",
                                        "kw_green", "kw_pink",  "kw_red", "kw_white", "kw_yellow", "kw_aqua"};
constexpr const char* kCyborgSkins[] = {"Oni911",  "Ps9000", "Tyr574",   "kw_black",  "kw_blue", "kw_green",
                                        "kw_pink", "kw_red", "kw_white", "kw_yellow", "kw_aqua"};

// Each Quake II model with its skins: the model list and the skin list are made from it.
struct ModelSkins {
    const char* model;
    std::span<const char* const> skins;
};
// Row order sets the Model list's positions and, through kQ2SkinsByModel, the skins each position
// brings; position 2 gives kCyborgSkins.
constexpr ModelSkins kQ2ModelSkins[] = {
    {"Male", kMaleSkins},
    {"Female", kFemaleSkins},
    {"Cyborg", kCyborgSkins},
};
constexpr auto kQ2ModelEntries = Column(kQ2ModelSkins, &ModelSkins::model);
constexpr auto kQ2SkinsByModel = Column(kQ2ModelSkins, &ModelSkins::skins);

// Handness keeps its choice through reset (keptByReset in kQ2Settings). Position 0, Right, is the
// initial choice.
constexpr const char* kQ2Handness[] = {QT_TRANSLATE_NOOP("Lists", "Right"), QT_TRANSLATE_NOOP("Lists", "Left"), QT_TRANSLATE_NOOP("Lists", "Center")};
// Position 0 is the translated "(none)" entry, which is also the initial selection.
constexpr const char* kQ2Crosshairs[] = {QT_TRANSLATE_NOOP("Lists", "(none)"), QT_TRANSLATE_NOOP("Lists", "Cross"), QT_TRANSLATE_NOOP("Lists", "Dot"), QT_TRANSLATE_NOOP("Lists", "Angle")};

// Half-Life player models, shown as given; position 0 starts selected.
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
// Pins the Quake III model count, so adding or dropping a model fails to compile until this count
// changes too.
static_assert(std::size(kQ3Models) == 89);

// ---- Quake ------------------------------------------------------------------------------------

constexpr SlotDef kQ1Slots[] = {
    LeftRow({.id = q1::Slot::Attack, .label = QT_TRANSLATE_NOOP("Page", "Attack:"), .command = "+attack", .pane = Pane::Controls, .row = 1}),
    LeftRow({.id = q1::Slot::ChangeWeapon, .label = QT_TRANSLATE_NOOP("Page", "Change weapon:"), .command = "impulse 10", .pane = Pane::Controls, .row = 2}),
    LeftRow({.id = q1::Slot::Jump, .label = QT_TRANSLATE_NOOP("Page", "Jump/Swim up:"), .command = "+jump", .pane = Pane::Controls, .row = 3}),
    LeftRow({.id = q1::Slot::Forward, .label = QT_TRANSLATE_NOOP("Page", "Walk forward:"), .command = "+forward", .pane = Pane::Controls, .row = 4}),
    LeftRow({.id = q1::Slot::Back, .label = QT_TRANSLATE_NOOP("Page", "Backspeed:"), .command = "+back", .pane = Pane::Controls, .row = 5}),
    LeftRow({.id = q1::Slot::TurnLeft, .label = QT_TRANSLATE_NOOP("Page", "Turn Left:"), .command = "+left", .pane = Pane::Controls, .row = 6}),
    LeftRow({.id = q1::Slot::TurnRight, .label = QT_TRANSLATE_NOOP("Page", "Turn Right:"), .command = "+right", .pane = Pane::Controls, .row = 7}),
    LeftRow({.id = q1::Slot::Run, .label = QT_TRANSLATE_NOOP("Page", "Run:"), .command = "+speed", .pane = Pane::Controls, .row = 8}),
    LeftRow({.id = q1::Slot::StepLeft, .label = QT_TRANSLATE_NOOP("Page", "Step Left:"), .command = "+moveleft", .pane = Pane::Controls, .row = 9}),
    RightRow({.id = q1::Slot::StepRight, .label = QT_TRANSLATE_NOOP("Page", "Step Right"), .command = "+moveright", .pane = Pane::Controls, .row = 1}),
    RightRow({.id = q1::Slot::Sidestep, .label = QT_TRANSLATE_NOOP("Page", "Sidestep:"), .command = "+strafe", .pane = Pane::Controls, .row = 2}),
    RightRow({.id = q1::Slot::LookUp, .label = QT_TRANSLATE_NOOP("Page", "Look up:"), .command = "+lookup", .pane = Pane::Controls, .row = 3}),
    RightRow({.id = q1::Slot::LookDown, .label = QT_TRANSLATE_NOOP("Page", "Look down:"), .command = "+lookdown", .pane = Pane::Controls, .row = 4}),
    RightRow({.id = q1::Slot::CenterView, .label = QT_TRANSLATE_NOOP("Page", "Center view:"), .command = "centerview", .pane = Pane::Controls, .row = 5}),
    RightRow({.id = q1::Slot::MouseLook, .label = QT_TRANSLATE_NOOP("Page", "Mouse look:"), .command = "+mlook", .pane = Pane::Controls, .row = 6}),
    RightRow({.id = q1::Slot::KeyboardLook, .label = QT_TRANSLATE_NOOP("Page", "Keyboard look:"), .command = "+klook", .pane = Pane::Controls, .row = 7}),
    RightRow({.id = q1::Slot::SwimUp, .label = QT_TRANSLATE_NOOP("Page", "Swim up:"), .command = "+moveup", .pane = Pane::Controls, .row = 8}),
    RightRow({.id = q1::Slot::SwimDown, .label = QT_TRANSLATE_NOOP("Page", "Swim down:"), .command = "+movedown", .pane = Pane::Controls, .row = 9}),
    FreeRow({.id = q1::Slot::ShowScores, .label = QT_TRANSLATE_NOOP("Page", "Show scores:"), .command = "+showscores", .pane = Pane::Multiplayer, .labelLeft = 120, .comboLeft = 1320, .comboTop = 2370}),
    FreeRow({.id = q1::Slot::SendMessage, .label = QT_TRANSLATE_NOOP("Page", "Send message:"), .command = "messagemode", .pane = Pane::Multiplayer, .labelLeft = 120, .comboLeft = 1320, .comboTop = 2760}),
    FreeRow({.id = q1::Slot::TeamMessage, .label = QT_TRANSLATE_NOOP("Page", "Team message:"), .command = "messagemode2", .pane = Pane::Multiplayer, .labelLeft = 120, .comboLeft = 1320, .comboTop = 3120}),
};
// Row order must follow q1::Slot's order, and the count must equal q1::Slot::Count, so each
// declared slot has exactly one row. Nine rows fill each column of the Controls pane, and the
// three messaging slots sit at free places on the Multiplayer pane.
static_assert(NamedInOrder(kQ1Slots, Game::Quake) && std::size(kQ1Slots) == IndexOf(q1::Slot::Count));

// Rows follow q1's setting ids in order. The host and player names share kQuakeName, the shirt and
// pants lists start on entry 00, and the sliders run down the Options pane from top 360 to 1830
// with their labels 30 higher.
constexpr SettingDef kQ1Settings[] = {
    TextBox({.id = q1::HostName, .name = "Txt_Q1Menu(0)", .caption = QT_TRANSLATE_NOOP("Page", "Hostname:"), .pane = Pane::Multiplayer, .left = 1080, .top = 330, .initial = "(none)", .rule = kQuakeName}),
    TextBox({.id = q1::PlayerName, .name = "Txt_Q1Menu(1)", .caption = QT_TRANSLATE_NOOP("Page", "Your Name:"), .pane = Pane::Multiplayer, .left = 1080, .top = 690, .initial = "(none)", .rule = kQuakeName}),
    ListBox({.id = q1::ShirtColor, .name = "Combo_Q1Color(0)", .caption = QT_TRANSLATE_NOOP("Page", "Shirt Color:"), .pane = Pane::Multiplayer, .left = 1080, .top = 1440, .entries = kColourEntries, .initialSelection = 0}),
    ListBox({.id = q1::PantsColor, .name = "Combo_Q1Color(1)", .caption = QT_TRANSLATE_NOOP("Page", "Pants Color:"), .pane = Pane::Multiplayer, .left = 1080, .top = 1800, .entries = kColourEntries, .initialSelection = 0}),
    CheckBox({.id = q1::AllwaysRun, .name = "Check_Q1AllwaysRun", .caption = QT_TRANSLATE_NOOP("Page", "Allways run"), .pane = Pane::Options, .left = 120, .top = 2400}),
    CheckBox({.id = q1::InvertMouse, .name = "Check_Q1InvertMouse", .caption = QT_TRANSLATE_NOOP("Page", "Invert mouse"), .pane = Pane::Options, .left = 120, .top = 2760}),
    CheckBox({.id = q1::Lookspring, .name = "Check_Q1Lookspring", .caption = QT_TRANSLATE_NOOP("Page", "Lookspring"), .pane = Pane::Options, .left = 120, .top = 3120}),
    CheckBox({.id = q1::Lookstrafe, .name = "Check_Q1Lookstrafe", .caption = QT_TRANSLATE_NOOP("Page", "Lookstrafe"), .pane = Pane::Options, .left = 120, .top = 3480}),
    CheckBox({.id = q1::Crosshair, .name = "Check_Q1Crosshair", .caption = QT_TRANSLATE_NOOP("Page", "Crosshair"), .pane = Pane::Options, .left = 1920, .top = 2400}),
    CheckBox({.id = q1::MouseLook, .name = "Check_Q1MouseLook", .caption = QT_TRANSLATE_NOOP("Page", "Mouse Look"), .pane = Pane::Options, .left = 1920, .top = 2760}),
    Slider({.id = q1::ScreenSize, .name = "Slider_Q1ScreenSize", .caption = QT_TRANSLATE_NOOP("Page", "Screen Size:"), .pane = Pane::Options, .at = LeftSlider(360, 330)},
           Decimal({.minimum = 30, .maximum = 120, .smallStep = 10, .largeStep = 10, .tickInterval = 10, .initial = 30, .labelName = "Lbl_Q1Screensize"})),
    Slider({.id = q1::Brightness, .name = "Slider_Q1Brightness", .caption = QT_TRANSLATE_NOOP("Page", "Brightness:"), .pane = Pane::Options, .at = LeftSlider(720, 690)},
           {.minimum = 0, .maximum = 10, .rule = LabelRule::Brightness, .labelName = "Lbl_Q1Brightness"}),
    Slider({.id = q1::MouseSpeed, .name = "Slider_Q1MouseSpeed", .caption = QT_TRANSLATE_NOOP("Page", "Mouse speed:"), .pane = Pane::Options, .at = LeftSlider(1110, 1080)},
           Decimal({.minimum = 1, .maximum = 50, .smallStep = 1, .largeStep = 5, .tickInterval = 5, .initial = 1, .labelName = "Lbl_Q1MouseSpeed"})),
    Slider({.id = q1::CdMusicVolume, .name = "Slider_Q1CdMusicVolume", .caption = QT_TRANSLATE_NOOP("Page", "Cd Music volume:"), .pane = Pane::Options, .at = LeftSlider(1470, 1440)},
           Volume("Lbl_Q1CdMusicVolume")),
    Slider({.id = q1::Volume, .name = "Slider_Q1Volume", .caption = QT_TRANSLATE_NOOP("Page", "Sound volume:"), .pane = Pane::Options, .at = LeftSlider(1830, 1800)},
           Volume("Lbl_Q1Volume")),
    AliasBox(q1::Alias, "Txt_Q1Alias"),
};
// Quake's settings contain no following list, so in effect only ids, game and count are checked.
static_assert(NamedInOrder(kQ1Settings, Game::Quake) && std::size(kQ1Settings) == IndexOf(q1::Setting::Count));

// Colour swatches on the rows of the shirt and pants lists (tops 1440 and 1800). Each is linked
// through its last field to the list it shows.
constexpr DecorationDef kQ1Decorations[] = {
    {DecorationDef::Swatch, "Lbl_Q1Color(0)", "", Pane::Multiplayer, {2880, 1440, 915, 315}, q1::ShirtColor},
    {DecorationDef::Swatch, "Lbl_Q1Color(1)", "", Pane::Multiplayer, {2880, 1800, 915, 315}, q1::PantsColor},
};
static_assert(NamedInOrder(kQ1Decorations, Game::Quake));

// ---- Quake II ---------------------------------------------------------------------------------

constexpr SlotDef kQ2Slots[] = {
    LeftRow({.id = q2::Slot::Attack, .label = QT_TRANSLATE_NOOP("Page", "Attack:"), .command = "+attack", .pane = Pane::Controls, .row = 1}),
    LeftRow({.id = q2::Slot::NextWeapon, .label = QT_TRANSLATE_NOOP("Page", "Next weapon:"), .command = "weapnext", .pane = Pane::Controls, .row = 2}),
    LeftRow({.id = q2::Slot::Forward, .label = QT_TRANSLATE_NOOP("Page", "Forward walk:"), .command = "+forward", .pane = Pane::Controls, .row = 3}),
    LeftRow({.id = q2::Slot::Back, .label = QT_TRANSLATE_NOOP("Page", "Backpedal:"), .command = "+back", .pane = Pane::Controls, .row = 4}),
    LeftRow({.id = q2::Slot::TurnLeft, .label = QT_TRANSLATE_NOOP("Page", "Turn Left:"), .command = "+left", .pane = Pane::Controls, .row = 5}),
    LeftRow({.id = q2::Slot::TurnRight, .label = QT_TRANSLATE_NOOP("Page", "Turn Right:"), .command = "+right", .pane = Pane::Controls, .row = 6}),
    LeftRow({.id = q2::Slot::Run, .label = QT_TRANSLATE_NOOP("Page", "Run:"), .command = "+speed", .pane = Pane::Controls, .row = 7}),
    LeftRow({.id = q2::Slot::StepLeft, .label = QT_TRANSLATE_NOOP("Page", "Step Left:"), .command = "+moveleft", .pane = Pane::Controls, .row = 8}),
    LeftRow({.id = q2::Slot::StepRight, .label = QT_TRANSLATE_NOOP("Page", "Step Right:"), .command = "+moveright", .pane = Pane::Controls, .row = 9}),
    LeftRow({.id = q2::Slot::Sidestep, .label = QT_TRANSLATE_NOOP("Page", "Sidestep:"), .command = "+strafe", .pane = Pane::Controls, .row = 10}),
    LeftRow({.id = q2::Slot::LookUp, .label = QT_TRANSLATE_NOOP("Page", "Look up:"), .command = "+lookup", .pane = Pane::Controls, .row = 11}),
    LeftRow({.id = q2::Slot::LookDown, .label = QT_TRANSLATE_NOOP("Page", "Look down:"), .command = "+lookdown", .pane = Pane::Controls, .row = 12}),
    RightRow({.id = q2::Slot::CenterView, .label = QT_TRANSLATE_NOOP("Page", "Center view:"), .command = "centerview", .pane = Pane::Controls, .row = 1}),
    RightRow({.id = q2::Slot::MouseLook, .label = QT_TRANSLATE_NOOP("Page", "Mouse look:"), .command = "+mlook", .pane = Pane::Controls, .row = 2}),
    RightRow({.id = q2::Slot::KeyboardLook, .label = QT_TRANSLATE_NOOP("Page", "Keyboard look:"), .command = "+klook", .pane = Pane::Controls, .row = 3}),
    RightRow({.id = q2::Slot::UpJump, .label = QT_TRANSLATE_NOOP("Page", "Up/Jump:"), .command = "+moveup", .pane = Pane::Controls, .row = 4}),
    RightRow({.id = q2::Slot::DownCrouch, .label = QT_TRANSLATE_NOOP("Page", "Down/Crouch:"), .command = "+movedown", .pane = Pane::Controls, .row = 5}),
    RightRow({.id = q2::Slot::Inventory, .label = QT_TRANSLATE_NOOP("Page", "Inventory:"), .command = "inven", .pane = Pane::Controls, .row = 6}),
    RightRow({.id = q2::Slot::UseItem, .label = QT_TRANSLATE_NOOP("Page", "Use item:"), .command = "invuse", .pane = Pane::Controls, .row = 7}),
    RightRow({.id = q2::Slot::DropItem, .label = QT_TRANSLATE_NOOP("Page", "Drop item:"), .command = "invdrop", .pane = Pane::Controls, .row = 8}),
    RightRow({.id = q2::Slot::PreviousItem, .label = QT_TRANSLATE_NOOP("Page", "Previous item:"), .command = "invprev", .pane = Pane::Controls, .row = 9}),
    RightRow({.id = q2::Slot::NextItem, .label = QT_TRANSLATE_NOOP("Page", "Next item:"), .command = "invnext", .pane = Pane::Controls, .row = 10}),
    RightRow({.id = q2::Slot::HelpComputer, .label = QT_TRANSLATE_NOOP("Page", "Help Computer:"), .command = "cmd help", .pane = Pane::Controls, .row = 11}),
    FreeRow({.id = q2::Slot::ShowScores, .label = QT_TRANSLATE_NOOP("Page", "Show scores:"), .command = "score", .pane = Pane::Multiplayer, .labelLeft = 3720, .comboLeft = 4920, .comboTop = 330}),
    FreeRow({.id = q2::Slot::SendMessage, .label = QT_TRANSLATE_NOOP("Page", "Send Message:"), .command = "messagemode", .pane = Pane::Multiplayer, .labelLeft = 3720, .comboLeft = 4920, .comboTop = 720}),
    FreeRow({.id = q2::Slot::TeamMessage, .label = QT_TRANSLATE_NOOP("Page", "Team message:"), .command = "messagemode2", .pane = Pane::Multiplayer, .labelLeft = 3720, .comboLeft = 4920, .comboTop = 1080}),
};
// Twelve left-column rows and eleven right-column rows on the Controls pane. The score and message
// slots sit beside the Multiplayer boxes, with labels at 3720 and drop-downs at 4920.
static_assert(NamedInOrder(kQ2Slots, Game::Quake2) && std::size(kQ2Slots) == IndexOf(q2::Slot::Count));

// An uncaptioned text box on the Multiplayer pane, 2295 wide, with no initial text or text rule
// set here. A ServerNumber label built from the same left and top stands beside it.
constexpr SettingDef ServerBox(SettingRef id, const char* name, int left, int top) {
    return {.id = id,
            .name = name,
            .kind = Kind::Text,
            .caption = nullptr,
            .pane = Pane::Multiplayer,
            .place = {left, top, 2295, kComboHeight},
            .captionPlace = {}};
}

// The Skin list follows Model, so choosing a model refills it. There are nine server boxes: five
// at left 1440 from top 2640 to 4080, and four at left 4440 from 2640 to 3720, each 360 apart.
constexpr SettingDef kQ2Settings[] = {
    TextBox({.id = q2::HostName, .name = "Txt_Q2Menu(0)", .caption = QT_TRANSLATE_NOOP("Page", "Hostname:"), .pane = Pane::Multiplayer, .left = 1080, .top = 330, .initial = "(none)", .rule = kQuake2HostName}),
    TextBox({.id = q2::PlayerName, .name = "Txt_Q2Menu(1)", .caption = QT_TRANSLATE_NOOP("Page", "Name:"), .pane = Pane::Multiplayer, .left = 1080, .top = 720, .initial = "(none)", .rule = kQuake2Name}),
    ListBox({.id = q2::Model, .name = "Combo_Q2Model", .caption = QT_TRANSLATE_NOOP("Page", "Model:"), .pane = Pane::Multiplayer, .left = 1080, .top = 1320, .entries = kQ2ModelEntries, .initialSelection = 0}),
    FollowingList({.id = q2::Skin, .name = "Combo_Q2Skin", .caption = QT_TRANSLATE_NOOP("Page", "Skin:"), .pane = Pane::Multiplayer, .left = 1080, .top = 1680},
                  q2::Model, kQ2SkinsByModel),
    ListBox({.id = q2::Handness, .name = "Combo_Q2Handness", .caption = QT_TRANSLATE_NOOP("Page", "Handness:"), .pane = Pane::Multiplayer, .left = 1080, .top = 2040, .entries = kQ2Handness, .initialSelection = 0, .keptByReset = true}),
    ServerBox(q2::Server0, "Txt_Q2Server(0)", 1440, 2640),
    ServerBox(q2::Server1, "Txt_Q2Server(1)", 1440, 3000),
    ServerBox(q2::Server2, "Txt_Q2Server(2)", 1440, 3360),
    ServerBox(q2::Server3, "Txt_Q2Server(3)", 1440, 3720),
    ServerBox(q2::Server4, "Txt_Q2Server(4)", 1440, 4080),
    ServerBox(q2::Server5, "Txt_Q2Server(5)", 4440, 2640),
    ServerBox(q2::Server6, "Txt_Q2Server(6)", 4440, 3000),
    ServerBox(q2::Server7, "Txt_Q2Server(7)", 4440, 3360),
    ServerBox(q2::Server8, "Txt_Q2Server(8)", 4440, 3720),
    ListBox({.id = q2::Crosshair, .name = "Combo_Q2Crosshair", .caption = QT_TRANSLATE_NOOP("Page", "Crosshair:"), .pane = Pane::Options, .left = 1440, .top = 1080, .entries = kQ2Crosshairs, .initialSelection = 0}),
    CheckBox({.id = q2::AllwaysRun, .name = "Check_Q2AllwaysRun", .caption = QT_TRANSLATE_NOOP("Page", "Allways run"), .pane = Pane::Options, .left = 120, .top = 1680}),
    CheckBox({.id = q2::Lookspring, .name = "Check_Q2Lookspring", .caption = QT_TRANSLATE_NOOP("Page", "Lookspring"), .pane = Pane::Options, .left = 120, .top = 2040}),
    CheckBox({.id = q2::Lookstrafe, .name = "Check_Q2Lookstrafe", .caption = QT_TRANSLATE_NOOP("Page", "Lookstrafe"), .pane = Pane::Options, .left = 120, .top = 2400}),
    CheckBox({.id = q2::FreeLook, .name = "Check_Q2FreeLook", .caption = QT_TRANSLATE_NOOP("Page", "Free look"), .pane = Pane::Options, .left = 120, .top = 2760}),
    CheckBox({.id = q2::CdMusic, .name = "Check_Q2CdMusic", .caption = QT_TRANSLATE_NOOP("Page", "Cd music"), .pane = Pane::Options, .left = 1920, .top = 1680}),
    CheckBox({.id = q2::InvertMouse, .name = "Check_Q2InvertMouse", .caption = QT_TRANSLATE_NOOP("Page", "Invert mouse"), .pane = Pane::Options, .left = 1920, .top = 2040}),
    CheckBox({.id = q2::UseJoystick, .name = "Check_Q2UseJoystick", .caption = QT_TRANSLATE_NOOP("Page", "Use Joystick"), .pane = Pane::Options, .left = 1920, .top = 2400}),
    Slider({.id = q2::EffectsVolume, .name = "Slider_Q2EffectsVolume", .caption = QT_TRANSLATE_NOOP("Page", "Effects volume:"), .pane = Pane::Options, .at = LeftSlider(360, 330)},
           Volume("Lbl_Q2EffectsVolume")),
    Slider({.id = q2::MouseSpeed, .name = "Slider_Q2MouseSpeed", .caption = QT_TRANSLATE_NOOP("Page", "Mouse speed:"), .pane = Pane::Options, .at = LeftSlider(720, 690)},
           Decimal({.minimum = 0, .maximum = 50, .smallStep = 1, .largeStep = 5, .tickInterval = 5, .initial = 1, .labelName = "Lbl_Q2MouseSpeed"})),
    AliasBox(q2::Alias, "Txt_Q2Alias"),
};
// Quake II's Skin follows Model, so this check also requires Model to be a list in this table.
static_assert(NamedInOrder(kQ2Settings, Game::Quake2) && std::size(kQ2Settings) == IndexOf(q2::Setting::Count));

constexpr DecorationDef ServerNumber(const char* name, const char* text, int left, int top) {
    // A number caption 240 left of a server box and 225 wide, so it ends 15 before the box, and 30
    // lower. The box at (1440, 2640) gives {1200, 2670, 225, 255}.
    return {DecorationDef::Label, name, text, Pane::Multiplayer, {left - 240, top + 30, 225, kLabelHeight}};
}

// A zero-height line across the Multiplayer pane above the server boxes, the server list's
// caption, and the numbers 1. to 9. built from the same lefts and tops as the nine ServerBox rows.
constexpr DecorationDef kQ2Decorations[] = {
    {DecorationDef::Line, "Line_Q2Servers", "", Pane::Multiplayer, {1080, 2520, 5640, 0}},
    {DecorationDef::Label,
     "Lbl_Q2ServerList",
     QT_TRANSLATE_NOOP("Page", "Server List:"),
     Pane::Multiplayer,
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
    HlLeft({.id = hl::Slot::Forward, .label = QT_TRANSLATE_NOOP("Page", "Move forward:"), .command = "+forward", .pane = Pane::Controls, .row = 1}),
    HlLeft({.id = hl::Slot::Back, .label = QT_TRANSLATE_NOOP("Page", "Move back:"), .command = "+back", .pane = Pane::Controls, .row = 2}),
    HlLeft({.id = hl::Slot::TurnLeft, .label = QT_TRANSLATE_NOOP("Page", "Turn Left:"), .command = "+left", .pane = Pane::Controls, .row = 3}),
    HlLeft({.id = hl::Slot::TurnRight, .label = QT_TRANSLATE_NOOP("Page", "Turn Right:"), .command = "+right", .pane = Pane::Controls, .row = 4}),
    HlLeft({.id = hl::Slot::MoveLeft, .label = QT_TRANSLATE_NOOP("Page", "Move left (strafe):"), .command = "+moveleft", .pane = Pane::Controls, .row = 5}),
    HlLeft({.id = hl::Slot::MoveRight, .label = QT_TRANSLATE_NOOP("Page", "Move right (strafe):"), .command = "+moveright", .pane = Pane::Controls, .row = 6}),
    HlLeft({.id = hl::Slot::Jump, .label = QT_TRANSLATE_NOOP("Page", "Jump:"), .command = "+jump", .pane = Pane::Controls, .row = 7}),
    HlLeft({.id = hl::Slot::Duck, .label = QT_TRANSLATE_NOOP("Page", "Duck:"), .command = "+duck", .pane = Pane::Controls, .row = 8}),
    HlLeft({.id = hl::Slot::SwimUp, .label = QT_TRANSLATE_NOOP("Page", "Swim up:"), .command = "+moveup", .pane = Pane::Controls, .row = 9}),
    HlLeft({.id = hl::Slot::SwimDown, .label = QT_TRANSLATE_NOOP("Page", "Swim down:"), .command = "+movedown", .pane = Pane::Controls, .row = 10}),
    HlRight({.id = hl::Slot::LookUp, .label = QT_TRANSLATE_NOOP("Page", "Look up:"), .command = "+lookup", .pane = Pane::Controls, .row = 1}),
    HlRight({.id = hl::Slot::LookDown, .label = QT_TRANSLATE_NOOP("Page", "Look down:"), .command = "+lookdown", .pane = Pane::Controls, .row = 2}),
    HlRight({.id = hl::Slot::LookAhead, .label = QT_TRANSLATE_NOOP("Page", "Look ahead:"), .command = "centerview", .pane = Pane::Controls, .row = 3}),
    HlRight({.id = hl::Slot::StrafeModifier, .label = QT_TRANSLATE_NOOP("Page", "Strafe modifier:"), .command = "+strafe", .pane = Pane::Controls, .row = 4}),
    HlRight({.id = hl::Slot::MouseLook, .label = QT_TRANSLATE_NOOP("Page", "Mouse look:"), .command = "+mlook", .pane = Pane::Controls, .row = 5}),
    HlRight({.id = hl::Slot::KeyboardLook, .label = QT_TRANSLATE_NOOP("Page", "Keyboard look:"), .command = "+klook", .pane = Pane::Controls, .row = 6}),
    HlRight({.id = hl::Slot::PrimaryAttack, .label = QT_TRANSLATE_NOOP("Page", "Primary attack:"), .command = "+attack", .pane = Pane::Controls, .row = 7}),
    HlRight({.id = hl::Slot::SecondaryAttack, .label = QT_TRANSLATE_NOOP("Page", "Secondary attack:"), .command = "+attack2", .pane = Pane::Controls, .row = 8}),
    HlRight({.id = hl::Slot::Reload, .label = QT_TRANSLATE_NOOP("Page", "Reload weapon:"), .command = "+reload", .pane = Pane::Controls, .row = 9}),
    HlRight({.id = hl::Slot::UseItem, .label = QT_TRANSLATE_NOOP("Page", "Use item:"), .command = "+use", .pane = Pane::Controls, .row = 10}),
    HlLeft({.id = hl::Slot::Walk, .label = QT_TRANSLATE_NOOP("Page", "Walk:"), .command = "+speed", .pane = Pane::Controls2, .row = 1}),
    HlLeft({.id = hl::Slot::Flashlight, .label = QT_TRANSLATE_NOOP("Page", "Flashlight:"), .command = "impulse 100", .pane = Pane::Controls2, .row = 2}),
    HlLeft({.id = hl::Slot::SprayLogo, .label = QT_TRANSLATE_NOOP("Page", "Spray logo:"), .command = "impulse 201", .pane = Pane::Controls2, .row = 3}),
    HlLeft({.id = hl::Slot::WeaponCategory1, .label = QT_TRANSLATE_NOOP("Page", "Weapon Cat.  1:"), .command = "slot1", .pane = Pane::Controls2, .row = 4}),
    HlLeft({.id = hl::Slot::WeaponCategory2, .label = QT_TRANSLATE_NOOP("Page", "Weapon Cat.  2:"), .command = "slot2", .pane = Pane::Controls2, .row = 5}),
    HlLeft({.id = hl::Slot::WeaponCategory3, .label = QT_TRANSLATE_NOOP("Page", "Weapon Cat.  3:"), .command = "slot3", .pane = Pane::Controls2, .row = 6}),
    HlLeft({.id = hl::Slot::WeaponCategory4, .label = QT_TRANSLATE_NOOP("Page", "Weapon Cat.  4:"), .command = "slot4", .pane = Pane::Controls2, .row = 7}),
    HlLeft({.id = hl::Slot::WeaponCategory5, .label = QT_TRANSLATE_NOOP("Page", "Weapon Cat.  5:"), .command = "slot5", .pane = Pane::Controls2, .row = 8}),
    HlLeft({.id = hl::Slot::PreviousWeapon, .label = QT_TRANSLATE_NOOP("Page", "Previous weapon:"), .command = "invprev", .pane = Pane::Controls2, .row = 9}),
    HlLeft({.id = hl::Slot::NextWeapon, .label = QT_TRANSLATE_NOOP("Page", "Next weapon:"), .command = "invnext", .pane = Pane::Controls2, .row = 10}),
    HlRight({.id = hl::Slot::LastWeapon, .label = QT_TRANSLATE_NOOP("Page", "Last weapon:"), .command = "lastinv", .pane = Pane::Controls2, .row = 1}),
    HlRight({.id = hl::Slot::ShowScores, .label = QT_TRANSLATE_NOOP("Page", "Display scores:"), .command = "+showscores", .pane = Pane::Controls2, .row = 2}),
    HlRight({.id = hl::Slot::Chat, .label = QT_TRANSLATE_NOOP("Page", "Chat:"), .command = "messagemode", .pane = Pane::Controls2, .row = 3}),
    HlRight({.id = hl::Slot::TeamMessage, .label = QT_TRANSLATE_NOOP("Page", "Team message:"), .command = "messagemode2", .pane = Pane::Controls2, .row = 4}),
    HlRight({.id = hl::Slot::Screenshot, .label = QT_TRANSLATE_NOOP("Page", "Take screen shot:"), .command = "snapshot", .pane = Pane::Controls2, .row = 5}),
    HlRight({.id = hl::Slot::QuickSave, .label = QT_TRANSLATE_NOOP("Page", "Quick save:"), .command = "save quick", .pane = Pane::Controls2, .row = 6}),
    HlRight({.id = hl::Slot::QuickLoad, .label = QT_TRANSLATE_NOOP("Page", "Quick load:"), .command = "load quick", .pane = Pane::Controls2, .row = 7}),
    HlRight({.id = hl::Slot::Pause, .label = QT_TRANSLATE_NOOP("Page", "Pause Game:"), .command = "pause", .pane = Pane::Controls2, .row = 8}),
    HlRight({.id = hl::Slot::Quit, .label = QT_TRANSLATE_NOOP("Page", "Quit Game:"), .command = "quit", .pane = Pane::Controls2, .row = 9}),
};
// Both the Controls and Controls2 panes hold ten rows in each column, except Controls2's right
// column, which holds nine. From row 2 on, labels stand level with their drop-downs.
static_assert(NamedInOrder(kHlSlots, Game::HalfLife) && std::size(kHlSlots) == IndexOf(hl::Slot::Count));

// Half-Life's check boxes, all on the Options pane and all 1575 × 315 instead of the label size.
constexpr SettingDef HlCheckBox(SettingRef id, const char* name, const char* caption, int left, int top) {
    return CheckBox({.id = id, .name = name, .caption = caption, .pane = Pane::Options, .left = left, .top = top,
                     .width = 1575, .height = 315});
}

// The decal limit is the only digits-only field: it starts at 300, is 975 wide, and its box starts
// further right, at 2040, so its longer caption fits.
constexpr SettingDef kHlSettings[] = {
    TextBox({.id = hl::PlayerName, .name = "Txt_HlPlayerName", .caption = QT_TRANSLATE_NOOP("Page", "Player Name:"), .pane = Pane::Multiplayer, .left = 1440, .top = 330, .initial = "(none)", .rule = kHalfLifeName}),
    TextBox({.id = hl::DecalLimit, .name = "Txt_HlMultiplayerdecallimit", .caption = QT_TRANSLATE_NOOP("Page", "Multiplayer decal limit:"), .pane = Pane::Multiplayer, .left = 2040, .top = 720, .width = 975, .initial = "300", .rule = kNumber}),
    ListBox({.id = hl::PlayerModel, .name = "Combo_HlPlayerModel", .caption = QT_TRANSLATE_NOOP("Page", "Player model:"), .pane = Pane::Multiplayer, .left = 1440, .top = 1080, .entries = kHlModels, .initialSelection = 0}),
    HlCheckBox(hl::Crosshair, "Check_HlCrosshair", QT_TRANSLATE_NOOP("Page", "Crosshair"), 120, 360),
    HlCheckBox(hl::ReverseMouse, "Check_HlReverseMouse", QT_TRANSLATE_NOOP("Page", "Reverse mouse"), 120, 720),
    HlCheckBox(hl::MouseLook, "Check_HlMouseLook", QT_TRANSLATE_NOOP("Page", "Mouse look"), 120, 1080),
    HlCheckBox(hl::LookSpring, "Check_HlLookSpring", QT_TRANSLATE_NOOP("Page", "Look spring"), 120, 1440),
    HlCheckBox(hl::Lookstrafe, "Check_HlLookstrafe", QT_TRANSLATE_NOOP("Page", "Look strafe"), 120, 1800),
    HlCheckBox(hl::MouseFilter, "Check_HlMouseFilter", QT_TRANSLATE_NOOP("Page", "Mouse filter"), 1680, 360),
    HlCheckBox(hl::Joystick, "Check_HlJoystick", QT_TRANSLATE_NOOP("Page", "Joystick"), 1680, 720),
    HlCheckBox(hl::JoystickLook, "Check_HlJoystickLook", QT_TRANSLATE_NOOP("Page", "Joystick look"), 1680, 1080),
    HlCheckBox(hl::Autoaim, "Check_HlAutoaim", QT_TRANSLATE_NOOP("Page", "Autoaim"), 1680, 1440),
    Slider({.id = hl::MouseSensitivity, .name = "Slider_HlMouseSensitivity", .caption = QT_TRANSLATE_NOOP("Page", "Mouse sensitivity:"), .pane = Pane::Options,
            .at = {.captionLeft = 120, .captionTop = 2280, .left = 1560, .top = 2280, .labelLeft = 3240, .labelTop = 2250, .labelWidth = 435}},
           Decimal({.minimum = 1, .maximum = 50, .smallStep = 1, .largeStep = 10, .tickInterval = 5, .initial = 1, .labelName = "Lbl_HlMouseSensitivity"})),
    AliasBox(hl::Alias, "Txt_HlAlias"),
};
// Half-Life's one slider has its caption on its own row at 2280, so Slider gives that caption 1560
// − 120 − 45 = 1395.
static_assert(NamedInOrder(kHlSettings, Game::HalfLife) && std::size(kHlSettings) == IndexOf(hl::Setting::Count));

// ---- Quake III Arena --------------------------------------------------------------------------

constexpr SlotDef kQ3Slots[] = {
    LeftRow({.id = q3::Slot::Attack, .label = QT_TRANSLATE_NOOP("Page", "Attack:"), .command = "+attack", .pane = Pane::Controls, .row = 1}),
    LeftRow({.id = q3::Slot::LookUp, .label = QT_TRANSLATE_NOOP("Page", "Loook Up:"), .command = "+lookup", .pane = Pane::Controls, .row = 2}),
    LeftRow({.id = q3::Slot::LookDown, .label = QT_TRANSLATE_NOOP("Page", "Look Down:"), .command = "+lookdown", .pane = Pane::Controls, .row = 3}),
    LeftRow({.id = q3::Slot::CenterView, .label = QT_TRANSLATE_NOOP("Page", "Center View:"), .command = "centerview", .pane = Pane::Controls, .row = 4}),
    LeftRow({.id = q3::Slot::Zoom, .label = QT_TRANSLATE_NOOP("Page", "Zoom View:"), .command = "+zoom", .pane = Pane::Controls, .row = 5}),
    LeftRow({.id = q3::Slot::RunWalk, .label = QT_TRANSLATE_NOOP("Page", "Run / Walk:"), .command = "+speed", .pane = Pane::Controls, .row = 6}),
    LeftRow({.id = q3::Slot::Forward, .label = QT_TRANSLATE_NOOP("Page", "Walk Forward:"), .command = "+forward", .pane = Pane::Controls, .row = 7}),
    LeftRow({.id = q3::Slot::Back, .label = QT_TRANSLATE_NOOP("Page", "Backpedal:"), .command = "+back", .pane = Pane::Controls, .row = 8}),
    LeftRow({.id = q3::Slot::StepLeft, .label = QT_TRANSLATE_NOOP("Page", "Step Left:"), .command = "+moveleft", .pane = Pane::Controls, .row = 9}),
    RightRow({.id = q3::Slot::StepRight, .label = QT_TRANSLATE_NOOP("Page", "Step Right"), .command = "+moveright", .pane = Pane::Controls, .row = 1}),
    RightRow({.id = q3::Slot::UpJump, .label = QT_TRANSLATE_NOOP("Page", "Up / Jump:"), .command = "+moveup", .pane = Pane::Controls, .row = 2}),
    RightRow({.id = q3::Slot::DownCrouch, .label = QT_TRANSLATE_NOOP("Page", "Down / Crouch:"), .command = "+movedown", .pane = Pane::Controls, .row = 3}),
    RightRow({.id = q3::Slot::TurnLeft, .label = QT_TRANSLATE_NOOP("Page", "Turn Left:"), .command = "+left", .pane = Pane::Controls, .row = 4}),
    RightRow({.id = q3::Slot::TurnRight, .label = QT_TRANSLATE_NOOP("Page", "Turn Right:"), .command = "+right", .pane = Pane::Controls, .row = 5}),
    RightRow({.id = q3::Slot::Sidestep, .label = QT_TRANSLATE_NOOP("Page", "Sidestep / Turn:"), .command = "+strafe", .pane = Pane::Controls, .row = 6}),
    RightRow({.id = q3::Slot::NextWeapon, .label = QT_TRANSLATE_NOOP("Page", "Next Weapon:"), .command = "weapnext", .pane = Pane::Controls, .row = 7}),
    RightRow({.id = q3::Slot::PreviousWeapon, .label = QT_TRANSLATE_NOOP("Page", "Prev. Weapon:"), .command = "weapprev", .pane = Pane::Controls, .row = 8}),
    LeftRow({.id = q3::Slot::ShowScores, .label = QT_TRANSLATE_NOOP("Page", "Show Scores:"), .command = "+scores", .pane = Pane::Multiplayer, .row = 1}),
    LeftRow({.id = q3::Slot::UseItem, .label = QT_TRANSLATE_NOOP("Page", "Use Item:"), .command = "+button2", .pane = Pane::Multiplayer, .row = 2}),
    LeftRow({.id = q3::Slot::Gesture, .label = QT_TRANSLATE_NOOP("Page", "Gesture:"), .command = "+button3", .pane = Pane::Multiplayer, .row = 3}),
    LeftRow({.id = q3::Slot::Chat, .label = QT_TRANSLATE_NOOP("Page", "Chat:"), .command = "messagemode", .pane = Pane::Multiplayer, .row = 4}),
    LeftRow({.id = q3::Slot::ChatTeam, .label = QT_TRANSLATE_NOOP("Page", "Chat -Team:"), .command = "messagemode2", .pane = Pane::Multiplayer, .row = 5}),
    LeftRow({.id = q3::Slot::ChatTarget, .label = QT_TRANSLATE_NOOP("Page", "Chat -Target:"), .command = "messagemode3", .pane = Pane::Multiplayer, .row = 6}),
    LeftRow({.id = q3::Slot::ChatAttacker, .label = QT_TRANSLATE_NOOP("Page", "Chat -Attacker:"), .command = "messagemode4", .pane = Pane::Multiplayer, .row = 7}),
    // The weapon keys start on "1" ... "9" and "0".
    LeftRow({.id = q3::Slot::Gauntlet, .label = QT_TRANSLATE_NOOP("Page", "Gauntlet:"), .command = "weapon 1", .pane = Pane::Options, .row = 1, .key = KeyIndex("1")}),
    LeftRow({.id = q3::Slot::Machinegun, .label = QT_TRANSLATE_NOOP("Page", "Machinegun:"), .command = "weapon 2", .pane = Pane::Options, .row = 2, .key = KeyIndex("2")}),
    LeftRow({.id = q3::Slot::Shotgun, .label = QT_TRANSLATE_NOOP("Page", "Shotgun:"), .command = "weapon 3", .pane = Pane::Options, .row = 3, .key = KeyIndex("3")}),
    LeftRow({.id = q3::Slot::GrenadeLauncher, .label = QT_TRANSLATE_NOOP("Page", "Grenade L."), .command = "weapon 4", .pane = Pane::Options, .row = 4, .key = KeyIndex("4")}),
    LeftRow({.id = q3::Slot::RocketLauncher, .label = QT_TRANSLATE_NOOP("Page", "Rocket L."), .command = "weapon 5", .pane = Pane::Options, .row = 5, .key = KeyIndex("5")}),
    LeftRow({.id = q3::Slot::Lightning, .label = QT_TRANSLATE_NOOP("Page", "Lightning:"), .command = "weapon 6", .pane = Pane::Options, .row = 6, .key = KeyIndex("6")}),
    LeftRow({.id = q3::Slot::Railgun, .label = QT_TRANSLATE_NOOP("Page", "Railgun:"), .command = "weapon 7", .pane = Pane::Options, .row = 7, .key = KeyIndex("7")}),
    LeftRow({.id = q3::Slot::PlasmaGun, .label = QT_TRANSLATE_NOOP("Page", "Plasma Gun:"), .command = "weapon 8", .pane = Pane::Options, .row = 8, .key = KeyIndex("8")}),
    LeftRow({.id = q3::Slot::Bfg, .label = QT_TRANSLATE_NOOP("Page", "BFG:"), .command = "weapon 9", .pane = Pane::Options, .row = 9, .key = KeyIndex("9")}),
    LeftRow({.id = q3::Slot::GrapplingHook, .label = QT_TRANSLATE_NOOP("Page", "Grappling Hook:"), .command = "weapon 10", .pane = Pane::Options, .row = 10, .key = KeyIndex("0")}),
};
// Quake III spreads its slots over three panes: nine and eight rows on Controls, the left column
// of Multiplayer, and the weapon rows on Options, whose keys are preset. Row 10, the grappling
// hook, takes key 0 after keys 1 to 9.
static_assert(NamedInOrder(kQ3Slots, Game::Quake3) && std::size(kQ3Slots) == IndexOf(q3::Slot::Count));

// Model is written out in full because its caption sits above it at top 360, with the same left
// and width, instead of beside it.
constexpr SettingDef kQ3Settings[] = {
    TextBox({.id = q3::PlayerName, .name = "Txt_Q3Menu(0)", .caption = QT_TRANSLATE_NOOP("Page", "Player Name:"), .pane = Pane::Multiplayer, .left = 1440, .top = 3210, .initial = "(none)", .rule = kQuake3Name}),
    TextBox({.id = q3::HostName, .name = "Txt_Q3Menu(1)", .caption = QT_TRANSLATE_NOOP("Page", "Hostname:"), .pane = Pane::Multiplayer, .left = 1440, .top = 3600, .initial = "(none)", .rule = kQuake3Name}),
    // Its caption stands above it.
    {.id = q3::Model,
     .name = "Combo_Q3Model",
     .kind = Kind::List,
     .caption = QT_TRANSLATE_NOOP("Page", "Player Model:"),
     .pane = Pane::Multiplayer,
     .place = {3360, 720, kComboWidth, kComboHeight},
     .captionPlace = {3360, 360, kComboWidth, kLabelHeight},
     .entries = kQ3Models,
     .initialSelection = 0},
    CheckBox({.id = q3::AllwaysRun, .name = "Check_Q3AllwaysRun", .caption = QT_TRANSLATE_NOOP("Page", "Allways run"), .pane = Pane::Options, .left = 3240, .top = 360}),
    CheckBox({.id = q3::SmoothMouse, .name = "Check_Q3SmoothMouse", .caption = QT_TRANSLATE_NOOP("Page", "Smooth Mouse"), .pane = Pane::Options, .left = 3240, .top = 750, .width = 1455}),
    CheckBox({.id = q3::InvertMouse, .name = "Check_Q3InvertMouse", .caption = QT_TRANSLATE_NOOP("Page", "Invert Mouse"), .pane = Pane::Options, .left = 3240, .top = 1110}),
    CheckBox({.id = q3::Joystick, .name = "Check_Q3Joystick", .caption = QT_TRANSLATE_NOOP("Page", "Joystick"), .pane = Pane::Options, .left = 3240, .top = 1470}),
    CheckBox({.id = q3::Autoswitch, .name = "Check_Q3Autoswitch", .caption = QT_TRANSLATE_NOOP("Page", "Autoswitch weapons"), .pane = Pane::Options, .left = 3240, .top = 1830, .width = 1815}),
    Slider({.id = q3::Handicap, .name = "Slider_Q3Handicap", .caption = QT_TRANSLATE_NOOP("Page", "Handicap:"), .pane = Pane::Multiplayer,
            .at = {.captionLeft = 3360, .captionTop = 3240, .left = 3360, .top = 3600, .labelLeft = 5040, .labelTop = 3570, .labelWidth = 615}},
           ByPosition({.minimum = 0, .maximum = 100, .smallStep = 1, .largeStep = 10, .tickInterval = 10, .initial = 100, .rule = LabelRule::Handicap, .labelName = "Lbl_Q3Handicap"})),
    Slider({.id = q3::MouseSpeed, .name = "Slider_Q3MouseSpeed", .caption = QT_TRANSLATE_NOOP("Page", "Mouse speed:"), .pane = Pane::Options,
            .at = {.captionLeft = 3240, .captionTop = 2190, .left = 3600, .top = 2520, .labelLeft = 5280, .labelTop = 2490, .labelWidth = 435}},
           ByPosition(Decimal({.minimum = 0, .maximum = 50, .smallStep = 1, .largeStep = 5, .tickInterval = 5, .initial = 1, .labelName = "Lbl_Q3MouseSpeed"}))),
    Slider({.id = q3::JoystickThreshold, .name = "Slider_Q3Joysticktreshold", .caption = QT_TRANSLATE_NOOP("Page", "Joystick treshold:"), .pane = Pane::Options,
            .at = {.captionLeft = 3240, .captionTop = 2910, .left = 3600, .top = 3210, .labelLeft = 5220, .labelTop = 3180, .labelWidth = 555}},
           {.minimum = 0, .maximum = 1, .smallStep = 1, .largeStep = 5, .tickInterval = 1, .initial = 0, .rule = LabelRule::JoystickThreshold, .labelName = "Lbl_Q3Joysticktreshold"}),
    Slider({.id = q3::Crosshair, .name = "Slider_Q3Crosshair", .caption = QT_TRANSLATE_NOOP("Page", "Crosshair:"), .pane = Pane::Options,
            .at = {.captionLeft = 3240, .captionTop = 3750, .left = 3600, .top = 4080, .labelLeft = 0, .labelTop = 0, .labelWidth = 0}},
           ByPosition({.minimum = 0, .maximum = 9, .smallStep = 1, .largeStep = 1, .tickInterval = 1, .initial = 0, .rule = LabelRule::None, .labelName = nullptr})),
    AliasBox(q3::Alias, "Txt_Q3Alias"),
};
// Handicap runs from 0 to 100 and starts at 100, whose label reads (none). The joystick threshold
// runs from 0 to 1, with labels 0.15 and 1.15. The crosshair runs from 0 to 9 and has no label.
static_assert(NamedInOrder(kQ3Settings, Game::Quake3) && std::size(kQ3Settings) == IndexOf(q3::Setting::Count));

// ---- the games --------------------------------------------------------------------------------

constexpr std::array<const char*, kMostPanes> kPaneCaptions = {
    QT_TRANSLATE_NOOP("Page", " Controls: "), QT_TRANSLATE_NOOP("Page", " Multiplayer: "), QT_TRANSLATE_NOOP("Page", " Options: "), QT_TRANSLATE_NOOP("Page", " Alias: "), nullptr};
// Default captions: kMostPanes pane titles, whose last is nullptr for games without a fifth pane,
// and four pane buttons. Half-Life fills the fifth title for Controls2, and Quake III renames its
// second pane Misc.
constexpr std::array<const char*, kPaneButtons> kPaneButtonCaptions = {
    QT_TRANSLATE_NOOP("Page", "Controls"), QT_TRANSLATE_NOOP("Page", "Multiplay"), QT_TRANSLATE_NOOP("Page", "Options"), QT_TRANSLATE_NOOP("Page", "Alias")};

// One GameDef per game, read by GameDefOf and GameFromWord. The word and fileCode fields are the
// strings GameFromWord accepts, and its first match wins, so a repeated word would hide a later
// game. Only Quake uses the cursor-block keypad tokens, and only Quake and Quake II have
// decorations.
const PerGame<GameDef> kGames = {{{
    {.id = Game::Quake,
     .name = "Quake",
     .word = "quake",
     .tabCaption = " Quake",
     .fileCode = "q_1",
     .prefix = "Q1",
     .bindingArray = "Combo_Q1Control",
     .slotDefs = kQ1Slots,
     .settings = kQ1Settings,
     .decorations = kQ1Decorations,
     .paneCaptions = kPaneCaptions,
     .paneButtonCaptions = kPaneButtonCaptions,
     .keypad = KeypadTokens::CursorBlock},
    {.id = Game::Quake2,
     .name = "Quake II",
     .word = "quake2",
     .tabCaption = " Quake II",
     .fileCode = "q_2",
     .prefix = "Q2",
     .bindingArray = "Combo_Q2Control",
     .slotDefs = kQ2Slots,
     .settings = kQ2Settings,
     .decorations = kQ2Decorations,
     .paneCaptions = kPaneCaptions,
     .paneButtonCaptions = kPaneButtonCaptions,
     .keypad = KeypadTokens::KpNames},
    {.id = Game::HalfLife,
     .name = "Half-Life",
     .word = "halflife",
     .tabCaption = " Half-Life",
     .fileCode = "h_l",
     .prefix = "Hl",
     .bindingArray = "Combo_HlControl",
     .slotDefs = kHlSlots,
     .settings = kHlSettings,
     .decorations = {},
     .paneCaptions = {QT_TRANSLATE_NOOP("Page", " Controls: "), QT_TRANSLATE_NOOP("Page", " Multiplay: "), QT_TRANSLATE_NOOP("Page", " Options: "), QT_TRANSLATE_NOOP("Page", " Alias: "), QT_TRANSLATE_NOOP("Page", " Controls: ")},
     .paneButtonCaptions = kPaneButtonCaptions,
     .keypad = KeypadTokens::KpNames},
    {.id = Game::Quake3,
     .name = "Quake III Arena",
     .word = "quake3",
     .tabCaption = "Quake III Arena",
     .fileCode = "q_3",
     .prefix = "Q3",
     .bindingArray = "Combo_Q3Control",
     .slotDefs = kQ3Slots,
     .settings = kQ3Settings,
     .decorations = {},
     .paneCaptions = {QT_TRANSLATE_NOOP("Page", " Controls: "), QT_TRANSLATE_NOOP("Page", " Misc: "), QT_TRANSLATE_NOOP("Page", " Options: "), QT_TRANSLATE_NOOP("Page", " Alias: "), nullptr},
     .paneButtonCaptions = {QT_TRANSLATE_NOOP("Page", "Controls"), QT_TRANSLATE_NOOP("Page", "Misc"), QT_TRANSLATE_NOOP("Page", "Options"), QT_TRANSLATE_NOOP("Page", "Alias")},
     .keypad = KeypadTokens::KpNames},
}}};

} // namespace

// Checks in a fixed order and reports only the first problem: digits first, then each refused
// character in rule order, then length. It returns an empty string when nothing is wrong. Quake
// III's "a;b" gets the semicolon message, and a 16-character Quake name gets the 15-character
// message.
QString TextRuleProblem(const TextRule& rule, const QString& text, const char* gameName) {
    const QString game = QString::fromLatin1(gameName);
    // all_of over an empty range is true, so empty text passes the digit check.
    if (rule.digitsOnly && !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QCoreApplication::translate("TextRule", "Digits only: %1 reads this as a number.").arg(game);
    // Walks refused up to its terminating NUL, so an empty refused string refuses nothing.
    for (const char* c = rule.refused; *c; ++c) {
        if (text.contains(QLatin1Char(*c)))
            return QCoreApplication::translate("TextRule", "%1 refuses \"%2\" here.").arg(game, QString(QLatin1Char(*c)));
    }
    // Length counts QString UTF-16 units. A cap of 0, as in kNumber, means no cap.
    if (rule.maxLength > 0 && text.size() > rule.maxLength)
        return QCoreApplication::translate("TextRule", "%1 keeps no more than %2 characters here.")
            .arg(game)
            .arg(rule.maxLength);
    return {};
}

// Returns a reference into the static table, which stays valid for the whole run.
const GameDef& GameDefOf(Game game) {
    return kGames[game];
}

// Gives the entries a following list shows when the list it follows is at position. Quake II's
// skin list at Model position 2 gets the 11 cyborg skins as QStrings.
QStringList SettingDef::entriesFor(int position) const {
    QStringList list;
    // A negative position, a position past the end, or any list whose entriesByPosition is empty
    // gives an empty list.
    if (position < 0 || position >= static_cast<int>(entriesByPosition.size())) return list;
    const auto entries = entriesByPosition[static_cast<size_t>(position)];
    list.reserve(static_cast<qsizetype>(entries.size()));
    for (const char* entry : entries)
        list << QString::fromLatin1(entry);
    return list;
}

// Matches case-insensitively against each game's word, its fileCode, or its GameIndex written in
// decimal; "Q_2" and "QUAKE2" both give Quake II. The first match in kAllGames order wins, and an
// unknown word gives nullopt. A padded number such as "02" never matches, because QString::number
// writes no leading zero.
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

// All fourteen colour rows, viewed through a span over the static array.
std::span<const QuakeColour> QuakeColourTable() {
    return kQuakeColours;
}

// Formats a slider's value label from its position, or returns nullopt when the rule gives no
// text.
std::optional<QString> SliderLabelText(LabelRule rule, int position) {
    switch (rule) {
    // The position as a plain integer: Quake's screen size at 30 reads 30.
    case LabelRule::Decimal:
        return QString::number(position);
    // Positions 1 to 9 read 0.1 to 0.9, and 0 and 10 read 0 and 1.0. Any other position gets no
    // label.
    case LabelRule::Volume:
        if (position < 0 || position > 10) return std::nullopt;
        if (position == 0) return QStringLiteral("0");
        if (position == 10) return QStringLiteral("1.0");
        return QStringLiteral("0.%1").arg(position);
    // Counts in hundredths from 50: position 0 reads 0.50, position 3 gives 65 and reads 0.65, and
    // position 10 gives 100 and reads 1.00.
    case LabelRule::Brightness:
        if (position < 0 || position > 10) return std::nullopt;
        // In hundredths, so that no binary fraction rounds the last digit.
        return QStringLiteral("%1.%2")
            .arg((50 + 5 * position) / 100)
            .arg((50 + 5 * position) % 100, 2, 10, QLatin1Char('0'));
    // Position 100, the initial value of Quake III's handicap slider, reads (none); any other
    // position reads as its number.
    case LabelRule::Handicap:
        return position == 100 ? QStringLiteral("(none)") : QString::number(position);
    // The fraction stays fixed, so position 0 reads 0.15 and position 1 reads 1.15.
    case LabelRule::JoystickThreshold:
        return QString::number(position) + QStringLiteral(".15");
    // No label, as for Quake III's crosshair slider. A rule the switch does not list also ends in
    // nullopt after the switch.
    case LabelRule::None:
        break;
    }
    return std::nullopt;
}


} // namespace vr
