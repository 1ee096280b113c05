#include "unsaved.h"

#include "defaults.h"
#include "dialogs.h"
#include "look.h"
#include "undo.h"
#include "programtitle.h"

#include <QCoreApplication>
#include <QDir>

namespace vr {

QString GameNames(const std::vector<Game>& games) {
    QStringList names;
    for (const Game g : games)
        names << Latin(GameDefOf(g).name);
    if (names.size() < 2) return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QCoreApplication::translate("Unsaved", " and ") + last;
}

bool KeepOrDropChanges(AppContext& context, QWidget* parent, const std::vector<Game>& games,
                       const QString& action) {
    if (!context.history) return true;
    std::vector<Game> changed;
    for (const Game g : games)
        if (context.history->isChanged(g)) changed.push_back(g);
    if (changed.empty()) return true;

    const QString text = QCoreApplication::translate("Unsaved", "The settings of %1 have changed since they were last saved.\n\n"
                                        "Save them as default before %2?")
                             .arg(GameNames(changed), action);
    enum { Save, Discard, Cancel };
    const int answer = context.prompter.choose(
        parent, Latin(ProgramTitle), text,
        {QCoreApplication::translate("Unsaved", "Save as Default"), QCoreApplication::translate("Unsaved", "Discard"), QCoreApplication::translate("Unsaved", "Cancel")});
    if (answer == Discard) return true;
    if (answer != Save) return false;
    for (const Game g : changed) {
        const FilesResult saved = SaveGameDefaults(context.pages.page(g), context.dataFolder);
        if (!saved) {
            WarnAboutFile(context, parent,
                          QCoreApplication::translate("Unsaved", "The defaults of %1 could not be saved in \"%2\".\n%3")
                              .arg(Latin(GameDefOf(g).name), QDir::toNativeSeparators(context.dataFolder),
                                   saved.reason));
            return false;
        }
        context.history->markSaved(g);
    }
    return true;
}

} // namespace vr
