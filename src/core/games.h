#pragma once

// The four game pages. Every setting of every game is declared once, as data (games.cpp); the
// windows, the config writer, the defaults store, the reset and the transfer all read these tables.

#include "keys.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vr {

inline constexpr const char* ProgramTitle = "Vevaruza Rore";
QString VersionText(); // the project's version, as CMake has it

enum class Kind { Text, List, Check, Slider, Alias };
enum class LabelRule { None, Decimal, Volume, Brightness, Handicap, JoystickThreshold };

// Panes of a game page: 0 Controls, 1 Multiplayer (Misc on Quake III Arena), 2 Options, 3 Alias,
// and for Half-Life 4, the second page of its controls.
enum Pane : int { PaneControls = 0, PaneMultiplayer = 1, PaneOptions = 2, PaneAlias = 3, PaneControls2 = 4 };

// Left, top, width, height in twips (15 twips are one device-independent pixel) within the pane.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A binding slot: what it is called, what it binds and where it stands.
struct SlotDef {
    int id; // the slot's name in its game's Slot enum; equal to its row in the table
    const char* label;
    const char* command; // the console command its bind line binds
    int pane;
    Place labelPlace;
    Place comboPlace;
    int initialKey; // what ApplyInitialSelections gives the slot; kNoSelection leaves it alone
};

struct SliderDef {
    int minimum = 0;
    int maximum = 0;
    int smallStep = 1;
    int largeStep = 1;
    int tickInterval = 1;
    int initial = 0;
    LabelRule rule = LabelRule::None;
    const char* labelName = nullptr; // the value label's control name; none for the Quake III crosshair
    Place labelPlace;
    bool configUsesLabel = true; // the config takes the label's text, else the position
};

// What a text box takes from the user, as far as its game keeps the value. Typed and pasted text
// is held to it; a text loaded from defaults or a file is shown and written as it is.
struct TextRule {
    int maxLength = 0;        // characters the game keeps; 0: no limit
    const char* refused = ""; // characters the game refuses or misreads in the value
    bool digitsOnly = false;  // the game reads the value as a number
};

// Why `text` breaks the rule, for a short tooltip; empty when it keeps it.
QString TextRuleProblem(const TextRule& rule, const QString& text, const char* gameName);

struct SettingDef {
    const char* name; // the control's name, e.g. "Txt_Q1Menu(0)"
    Kind kind;
    const char* caption; // check boxes carry theirs; nullptr when there is none
    int pane;
    Place place;
    Place captionPlace;
    const char* initialText = ""; // texts and alias boxes
    std::span<const char* const> entries =
        {};                    // fixed list entries; the Quake II skin list is filled at run time
    int initialSelection = -1; // what ApplyInitialSelections selects; -1 leaves the list alone
    bool keptByReset = false;  // a list that ResetGameSettings leaves as it is
    SliderDef slider = {};
    // A list whose entries follow another list's choice (Quake II's skins follow the model): the
    // list it follows and its entries for each position of that list.
    int follows = -1;
    QStringList (*entriesFor)(int position) = nullptr;
    TextRule textRule = {};
};

// Drawn on a pane but holding no setting: labels, the Quake II rule, the Quake colour swatches.
struct DecorationDef {
    enum Type { Label, Line, Swatch } type;
    const char* name;
    const char* text;
    int pane;
    Place place;
    int setting = -1; // a swatch shows the colour chosen in this list
};

struct GameDef {
    Game id;
    const char* name;         // "Quake II": the entry in every four-game list
    const char* word;         // "quake2": its name on the command line
    const char* tabCaption;   // " Quake II"
    const char* fileCode;     // "q_2"
    const char* prefix;       // "Q2", as in Combo_Q2Control
    const char* bindingArray; // "Combo_Q2Control"
    std::span<const SlotDef> slotDefs;
    std::span<const SettingDef> settings;
    std::span<const DecorationDef> decorations;
    std::array<const char*, 5> paneCaptions; // frame captions; [4] is Half-Life's second controls page
    std::array<const char*, 4> paneButtonCaptions;
    KeypadTokens keypad;
};

const GameDef& GameDefOf(Game game);

// Setting indexes into GameDef::settings and slot indexes into GameDef::slotDefs, per game, in
// table order.
namespace q1 {
enum Setting : int {
    HostName,
    PlayerName,
    ShirtColor,
    PantsColor,
    AllwaysRun,
    InvertMouse,
    Lookspring,
    Lookstrafe,
    Crosshair,
    MouseLook,
    ScreenSize,
    Brightness,
    MouseSpeed,
    CdMusicVolume,
    Volume,
    Alias,
    SettingCount
};
struct Slot {
    enum Id : int {
        Attack,
        ChangeWeapon,
        Jump,
        Forward,
        Back,
        TurnLeft,
        TurnRight,
        Run,
        StepLeft,
        StepRight,
        Sidestep,
        LookUp,
        LookDown,
        CenterView,
        MouseLook,
        KeyboardLook,
        SwimUp,
        SwimDown,
        ShowScores,
        SendMessage,
        TeamMessage,
        Count
    };
};
} // namespace q1

namespace q2 {
enum Setting : int {
    HostName,
    PlayerName,
    Model,
    Skin,
    Handness,
    Server0,
    Server1,
    Server2,
    Server3,
    Server4,
    Server5,
    Server6,
    Server7,
    Server8,
    Crosshair,
    AllwaysRun,
    Lookspring,
    Lookstrafe,
    FreeLook,
    CdMusic,
    InvertMouse,
    UseJoystick,
    EffectsVolume,
    MouseSpeed,
    Alias,
    SettingCount
};
struct Slot {
    enum Id : int {
        Attack,
        NextWeapon,
        Forward,
        Back,
        TurnLeft,
        TurnRight,
        Run,
        StepLeft,
        StepRight,
        Sidestep,
        LookUp,
        LookDown,
        CenterView,
        MouseLook,
        KeyboardLook,
        UpJump,
        DownCrouch,
        Inventory,
        UseItem,
        DropItem,
        PreviousItem,
        NextItem,
        HelpComputer,
        ShowScores,
        SendMessage,
        TeamMessage,
        Count
    };
};
} // namespace q2

namespace hl {
enum Setting : int {
    PlayerName,
    DecalLimit,
    PlayerModel,
    Crosshair,
    ReverseMouse,
    MouseLook,
    LookSpring,
    Lookstrafe,
    MouseFilter,
    Joystick,
    JoystickLook,
    Autoaim,
    MouseSensitivity,
    Alias,
    SettingCount
};
struct Slot {
    enum Id : int {
        Forward,
        Back,
        TurnLeft,
        TurnRight,
        MoveLeft,
        MoveRight,
        Jump,
        Duck,
        SwimUp,
        SwimDown,
        LookUp,
        LookDown,
        LookAhead,
        StrafeModifier,
        MouseLook,
        KeyboardLook,
        PrimaryAttack,
        SecondaryAttack,
        Reload,
        UseItem,
        Walk,
        Flashlight,
        SprayLogo,
        WeaponCategory1,
        WeaponCategory2,
        WeaponCategory3,
        WeaponCategory4,
        WeaponCategory5,
        PreviousWeapon,
        NextWeapon,
        LastWeapon,
        ShowScores,
        Chat,
        TeamMessage,
        Screenshot,
        QuickSave,
        QuickLoad,
        Pause,
        Quit,
        Count
    };
};
} // namespace hl

namespace q3 {
enum Setting : int {
    PlayerName,
    HostName,
    Model,
    AllwaysRun,
    SmoothMouse,
    InvertMouse,
    Joystick,
    Autoswitch,
    Handicap,
    MouseSpeed,
    JoystickThreshold,
    Crosshair,
    Alias,
    SettingCount
};
struct Slot {
    enum Id : int {
        Attack,
        LookUp,
        LookDown,
        CenterView,
        Zoom,
        RunWalk,
        Forward,
        Back,
        StepLeft,
        StepRight,
        UpJump,
        DownCrouch,
        TurnLeft,
        TurnRight,
        Sidestep,
        NextWeapon,
        PreviousWeapon,
        ShowScores,
        UseItem,
        Gesture,
        Chat,
        ChatTeam,
        ChatTarget,
        ChatAttacker,
        Gauntlet,
        Machinegun,
        Shotgun,
        GrenadeLauncher,
        RocketLauncher,
        Lightning,
        Railgun,
        PlasmaGun,
        Bfg,
        GrapplingHook,
        Count
    };
};
} // namespace q3

// Appearance lists.
struct QuakeColour {
    const char* entry;
    int red, green, blue;
};
std::span<const QuakeColour> QuakeColourTable();

// The value label's text for a slider position, by the slider's rule; nullopt where the rule has
// no text for the position (the label then keeps what it shows).
std::optional<QString> SliderLabelText(LabelRule rule, int position);

// One setting's state: a list position, check state (0/1) or slider position in `number`; a text,
// alias text or slider label in `text`.
struct SettingValue {
    int number = -1;
    QString text;
    bool operator==(const SettingValue&) const = default;
};

// A page's whole state, copyable and comparable.
struct PageValues {
    std::vector<int> bindings;
    std::vector<SettingValue> settings;
    QStringList dependentEntries; // the entries of the list that follows another (Quake II's skins)
    bool clearBindsFirst = false; // the config starts with "unbindall": the game's own binds go
    bool operator==(const PageValues&) const = default;
};

// One game's page. Setting a list position has the side effects of the user's choice (a list that
// another follows refills it and selects its first entry); setting a binding has none.
class GameSettings : public QObject {
    Q_OBJECT
public:
    explicit GameSettings(Game game, QObject* parent = nullptr);

    Game game() const { return m_game; }
    const GameDef& def() const { return GameDefOf(m_game); }
    const SettingDef& setting(int s) const { return def().settings[s]; }
    const PageValues& values() const { return m_values; }

    int slotCount() const { return static_cast<int>(m_values.bindings.size()); }
    int binding(int slot) const { return m_values.bindings[slot]; }
    void setBinding(int slot, int key); // kNoSelection or a key the game can bind; anything else is ignored

    QString text(int s) const { return m_values.settings[s].text; } // text and alias boxes
    void setText(int s, const QString& text);

    int listPosition(int s) const { return m_values.settings[s].number; }
    QStringList listEntries(int s) const;
    QString listText(int s) const;             // the selected entry's text, empty with no selection
    bool setListPosition(int s, int position); // -1 clears; false (and no change) beyond the list

    bool checked(int s) const { return m_values.settings[s].number != 0; }
    void setChecked(int s, bool checked);

    int sliderPosition(int s) const { return m_values.settings[s].number; }
    QString sliderLabel(int s) const { return m_values.settings[s].text; }
    // Moves the slider and sets its label by its rule; false (and no change) outside the range.
    bool setSlider(int s, int position);
    void setSliderLabel(int s, const QString& text);

    bool clearBindsFirst() const { return m_values.clearBindsFirst; }
    void setClearBindsFirst(bool clear);

    // Back to the state of a new window: no selections, the tables' initial values.
    void clear();

    // The whole page as `values` held it (taken from values() of a page of the same game), with a
    // change signal for each slot and setting that differs.
    void setValues(const PageValues& values);

signals:
    void bindingChanged(int slot);
    void settingChanged(int setting); // for the skin list also when its entries change
    void clearBindsFirstChanged();

private:
    void setNumber(int s, int number);
    int follower(int s) const; // the list that follows list s, or -1
    Game m_game;
    PageValues m_values;
};

// The four pages, and the switch of the duplicate-key rule: off while start-up loads the pages
// and while a transfer copies keys across.
class GamePages {
public:
    GamePages();
    GameSettings& page(Game game) { return *m_pages[game]; }
    const GameSettings& page(Game game) const { return *m_pages[game]; }
    bool duplicateRuleActive = false;

private:
    PerGame<std::unique_ptr<GameSettings>> m_pages;
};

// Keeps the duplicate-key rule quiet for its lifetime, then restores what it was.
class QuietDuplicateRule {
public:
    explicit QuietDuplicateRule(GamePages& pages) : m_pages(pages), m_was(pages.duplicateRuleActive) {
        pages.duplicateRuleActive = false;
    }
    ~QuietDuplicateRule() { m_pages.duplicateRuleActive = m_was; }
    QuietDuplicateRule(const QuietDuplicateRule&) = delete;
    QuietDuplicateRule& operator=(const QuietDuplicateRule&) = delete;

private:
    GamePages& m_pages;
    bool m_was;
};

// The first entry of each appearance and crosshair list and the Quake III Arena weapon keys, on
// all four pages.
void ApplyInitialSelections(GamePages& pages);
// The same for one page only.
void ApplyInitialSelections(GameSettings& page);

// One game's page back to its built-in values. Callers follow it with ApplyInitialSelections.
void ResetGameSettings(GamePages& pages, Game game);

// Every setting of one game's page to the value the game itself starts with (gameown.h); the
// bindings, the alias text and whether the game's binds are cleared first stay as they are.
void ApplyGameOwnSettings(GamePages& pages, Game game);
void ApplyGameOwnSettings(GameSettings& page);

// The rule run when the user leaves binding slot `slot` holding `key`: each other slot of the game
// holding the same key sets `slot` to "(none)" and asks for one "You can't use the same key twice".
// Returns how many times that message is to be shown.
int CheckDuplicateKey(GamePages& pages, Game game, int slot, int key, int count);
inline constexpr const char* DuplicateKeyMessage =
    QT_TRANSLATE_NOOP("Messages", "You can't use the same key twice");

// Copies the settings two games share from `source`'s page onto `target`'s.
void ApplySettingsAcross(GamePages& pages, Game target, Game source);

} // namespace vr
