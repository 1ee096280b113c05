#pragma once

// The game's own settings: for every setting of a page, the value the game's engine starts with,
// as the page's controls hold it. The keys are not part of it; the game's own binds come from its
// own files, which a config leaves alone unless it clears them.

#include "pages.h"

#include <span>

namespace vr {

struct GameOwnValue {
    SettingRef setting; // the setting, named in its game's Setting names; rows are in table order
    // As the page holds it: the text, the list entry ("" for no choice), "0" or "1" for a check
    // box, the slider's position (the nearest one where the slider cannot hold the value).
    const char* value;
    const char* variable;           // what the engine calls it; "+mlook" and the like for a button's state
    const char* engineValue;        // what the engine starts it with; nullptr where it is decided at run time
    const char* source;             // where the engine sets it
    const char* portNote = nullptr; // where a common port starts otherwise
};

// Every setting of the game's page but its alias text, in table order.
std::span<const GameOwnValue> GameOwnValues(Game game);

// Every setting of one game's page to the value the game itself starts with; the bindings, the
// alias text and whether the game's binds are cleared first stay as they are.
void ApplyGameOwnSettings(GamePages& pages, Game game);
void ApplyGameOwnSettings(GameSettings& page);

// First start: every page set to its game's own settings and the standard keys.
void ApplyGameOwnSettingsAndStandardKeys(GamePages& pages);

} // namespace vr
