#pragma once

// What the desktop program remembers between runs besides the defaults files: the user's own
// settings (QSettings, per user: on Linux ~/.config/vevaruza-rore/vevaruza-rore.conf).

namespace vr {

enum class FirstStartChoice { Unanswered, GameSettings, Empty };

FirstStartChoice StoredFirstStartChoice();
void StoreFirstStartChoice(FirstStartChoice choice);

// Edit > Leave Out the Game's Own Values; off until the user turns it on.
bool StoredLeaveOutGameValues();
void StoreLeaveOutGameValues(bool leaveOut);

} // namespace vr
