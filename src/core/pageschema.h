#pragma once

// How a game page is declared: its binding slots, settings, decorations and panes, as rows of its
// game's tables (gametables.cpp). The windows, the config writer, the defaults store, the reset and
// the transfer all read these tables.

#include "ids.h"
#include "keys.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

namespace vr {

enum class Kind { Text, List, Check, Slider, Alias };
enum class LabelRule { None, Decimal, Volume, Brightness, Handicap, JoystickThreshold };

// Panes of a game page, each with its pane button but the last: Multiplayer is Misc on Quake III
// Arena, and Controls2 is Half-Life's second page of controls.
enum class Pane { Controls, Multiplayer, Options, Alias, Controls2 };
inline constexpr int kMostPanes = 5;
inline constexpr int kPaneButtons = 4;
// The pane's position among the panes and their buttons (Cmd_Q1Menu(1), Frame_Q1Menu(1)).
constexpr int PaneIndex(Pane pane) {
    return static_cast<int>(pane);
}

// Left, top, width, height in twips (15 twips are one device-independent pixel) within the pane.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A binding slot: what it is called, what it binds and where it stands.
struct SlotDef {
    SlotRef id; // the slot's name in its game's Slot enum; equal to its row in the table
    const char* label;
    const char* command; // the console command its bind line binds
    Pane pane;
    Place labelPlace;
    Place comboPlace;
    int initialKey = kNoSelection; // what ApplyInitialSelections gives the slot; kNoSelection leaves it alone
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
    SettingRef id;    // the setting's name in its game's Setting enum; equal to its row in the table
    const char* name; // the control's name, e.g. "Txt_Q1Menu(0)"
    Kind kind;
    const char* caption; // check boxes carry theirs; nullptr when there is none
    Pane pane;
    Place place;
    Place captionPlace;
    const char* initialText = ""; // texts and alias boxes
    std::span<const char* const> entries = {}; // fixed list entries
    int initialSelection = -1; // what ApplyInitialSelections selects; -1 leaves the list alone
    bool keptByReset = false;  // a list that ResetGameSettings leaves as it is
    SliderDef slider = {};
    // A list whose entries follow another list's choice (Quake II's skins follow the model): the
    // row of the list it follows, and its entries for each position of that list.
    int follows = -1;
    std::span<const std::span<const char* const>> entriesByPosition = {};
    TextRule textRule = {};

    bool followsAnother() const { return follows >= 0; }
    // The entries of a following list while the list it follows is at `position`; none beyond them.
    QStringList entriesFor(int position) const;
};

// Drawn on a pane but holding no setting: labels, the Quake II rule, the Quake colour swatches.
struct DecorationDef {
    enum Type { Label, Line, Swatch } type;
    const char* name;
    const char* text;
    Pane pane;
    Place place;
    SettingRef setting = {}; // a swatch shows the colour chosen in this list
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
    // Frame captions by PaneIndex; nullptr for a pane the game does not have.
    std::array<const char*, kMostPanes> paneCaptions;
    std::array<const char*, kPaneButtons> paneButtonCaptions;
    KeypadTokens keypad;

    constexpr bool hasPane(Pane pane) const { return paneCaptions[static_cast<size_t>(PaneIndex(pane))]; }
    constexpr int paneCount() const {
        int count = 0;
        for (const char* caption : paneCaptions)
            count += caption != nullptr;
        return count;
    }
};

const GameDef& GameDefOf(Game game);

// The console's name of a key for one game, by its table's keypad tokens (keys.h).
inline QString EngineKeyName(Game game, int key) {
    return EngineKeyName(game, GameDefOf(game).keypad, key);
}

// The value label's text for a slider position, by the slider's rule; nullopt where the rule has
// no text for the position (the label then keeps what it shows).
std::optional<QString> SliderLabelText(LabelRule rule, int position);

} // namespace vr
