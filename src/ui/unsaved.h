#pragma once

// Questions asked before unsaved work is dropped.

#include "appcontext.h"

#include <vector>

namespace vr {

// "Quake", "Quake and Half-Life", "Quake, Quake II and Half-Life".
QString GameNames(const std::vector<Game>& games);

// Before `action` ("you exit", "the import") drops what changed on the pages of `games`: asks
// Save as Default / Discard / Cancel, naming the games that changed since they were last saved or
// loaded. Save as Default saves each of them first. True when the action may go on: nothing
// changed, Discard, or every page saved.
bool KeepOrDropChanges(AppContext& context, QWidget* parent, const std::vector<Game>& games,
                       const QString& action);

} // namespace vr
