#include "firststart.h"

#include "defaults.h"
#include "gameown.h"
#include "look.h"
#include "preferences.h"
#include "programtitle.h"

#include <QCoreApplication>

namespace vr {

void ApplyFirstStartChoice(AppContext& context) {
    if (AnyGameDefaultsSaved(context.dataFolder)) return;
    FirstStartChoice choice = StoredFirstStartChoice();
    if (choice == FirstStartChoice::Unanswered) {
        const int answer =
            context.prompter.choose(context.mainWindow, Latin(ProgramTitle), QCoreApplication::translate("FirstStart", FirstStartQuestion),
                                    {QCoreApplication::translate("FirstStart", FirstStartGameSettings), QCoreApplication::translate("FirstStart", FirstStartEmpty)});
        choice = answer == 0 ? FirstStartChoice::GameSettings : FirstStartChoice::Empty;
        StoreFirstStartChoice(choice);
    }
    if (choice == FirstStartChoice::GameSettings) ApplyGameOwnSettingsAndStandardKeys(context.pages);
}

} // namespace vr
