#include "firststart.h"

#include "defaults.h"
#include "gameown.h"
#include "look.h"
#include "preferences.h"

namespace vr {

void ApplyFirstStartChoice(AppContext& context) {
    if (AnyGameDefaultsSaved(context.dataFolder)) return;
    FirstStartChoice choice = StoredFirstStartChoice();
    if (choice == FirstStartChoice::Unanswered) {
        const int answer =
            context.prompter.choose(context.mainWindow, Latin(ProgramTitle), Latin(FirstStartQuestion),
                                    {Latin(FirstStartGameSettings), Latin(FirstStartEmpty)});
        choice = answer == 0 ? FirstStartChoice::GameSettings : FirstStartChoice::Empty;
        StoreFirstStartChoice(choice);
    }
    if (choice == FirstStartChoice::GameSettings) ApplyGameOwnSettingsAndStandardKeys(context.pages);
}

} // namespace vr
