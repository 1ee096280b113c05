#pragma once

// Games by name in test messages.

#include "pageschema.h"

#include <ostream>

namespace vr {
inline std::ostream& operator<<(std::ostream& os, Game game) {
    return os << GameDefOf(game).word;
}
} // namespace vr
