#pragma once

// Copying the settings two games share between their pages.

#include "pages.h"

namespace vr {

// Copies the settings two games share from `source`'s page onto `target`'s.
void ApplySettingsAcross(GamePages& pages, Game target, Game source);

} // namespace vr
