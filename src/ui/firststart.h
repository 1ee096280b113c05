#pragma once

#include "appcontext.h"

namespace vr {

inline constexpr const char* FirstStartQuestion = QT_TRANSLATE_NOOP(
    "FirstStart",
    "No saved defaults were found for any game.\n\n"
    "Start with each game's own settings and the standard keys on all four pages, or with empty pages?");
inline constexpr const char* FirstStartGameSettings = QT_TRANSLATE_NOOP("FirstStart", "Game's Own Settings");
inline constexpr const char* FirstStartEmpty = QT_TRANSLATE_NOOP("FirstStart", "Empty Pages");

// Start-up without saved defaults for any game: the pages as the user chose, asked once and
// remembered. Saved defaults make it do nothing.
void ApplyFirstStartChoice(AppContext& context);

} // namespace vr
