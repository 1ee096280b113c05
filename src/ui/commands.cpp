#include "commands.h"

#include "dialogs.h"
#include "workflow.h"
#include "layouts.h"
#include "look.h"
#include "saveas.h"
#include "undo.h"
#include "unsaved.h"
#include "programtitle.h"
#include "gameown.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vr {

namespace {

// A menu command closes an open instance, so that the new one's opening step sees the current game.
template <class Dialog, class... Args>
void Reopen(AppContext& context, DialogId id, Args... args) {
    if (const QPointer<QWidget> open = context.dialogs[id]) open->close();
    (new Dialog(context, args...))->present();
}

} // namespace

Commands::Commands(AppContext& context, QObject* parent) : QObject(parent), m_context(context) {}

void Commands::saveAs() {
    SaveGameConfigAs(m_context);
}

void Commands::importConfig() {
    QWidget* parent = m_context.mainWindow;
    const Game game = m_context.currentGame ? m_context.currentGame() : Game::Quake;
    if (!KeepOrDropChanges(m_context, parent, {game}, QCoreApplication::translate("Unsaved", "the import"))) return;
    const QString path = m_context.prompter.openConfig(parent).path;
    if (path.isEmpty()) return;
    // Read in full before the page is touched: a file that cannot be read changes nothing.
    const ParseResult read = ReadConfigFile(game, path);
    if (!read) {
        WarnAboutFile(m_context, parent, FileProblemText(path, QCoreApplication::translate("FileProblem", "imported"), read.problem));
        return;
    }
    if (read.config.mostlyUnknown()) {
        const QString question =
            QCoreApplication::translate("Commands", "Most lines of \"%1\" are no command %2 knows: it may not be a config.\n\n"
                           "Import it anyway?")
                .arg(QFileInfo(path).fileName(), Latin(GameDefOf(game).name));
        if (!m_context.prompter.okCancel(parent, Latin(ProgramTitle), question)) return;
    }
    ImportSummary summary;
    RunPageCommand(m_context, QCoreApplication::translate("Undo", "Import Config"),
                   [&] { summary = ImportOntoFreshPage(m_context.pages, game, read.config); });
    m_context.prompter.message(parent, Latin(ProgramTitle), ImportSummaryText(summary, QFileInfo(path).fileName(), game),
                               Prompter::Icon::Information);
}

void Commands::openSaveAsDefault() { Reopen<DefaultDialog>(m_context, DlgDefault); }
void Commands::openApply() { Reopen<ApplyDialog>(m_context, DlgApply); }
void Commands::openReset() { Reopen<ResetDialog>(m_context, DlgReset); }
void Commands::openLoad() { Reopen<DefaultFilesDialog>(m_context, DlgLoad, DefaultFilesDialog::Action::Load); }
void Commands::openRemove() { Reopen<DefaultFilesDialog>(m_context, DlgRemove, DefaultFilesDialog::Action::Remove); }

void Commands::useStandardKeys() {
    const Game game = m_context.currentGame ? m_context.currentGame() : Game::Quake;
    const QString question = QCoreApplication::translate("Commands", "Replace the keys of %1 with the standard layout?")
                                 .arg(Latin(GameDefOf(game).name));
    if (!m_context.prompter.okCancel(m_context.mainWindow, Latin(ProgramTitle), question)) return;
    RunPageCommand(m_context, QCoreApplication::translate("Undo", "Use Standard Keys"),
                   [&] { ApplyStandardLayout(m_context.pages, game); });
}

void Commands::useGameOwnSettings() {
    const Game game = m_context.currentGame ? m_context.currentGame() : Game::Quake;
    const QString question =
        QCoreApplication::translate("Commands", "Replace the settings of %1 with the game's own values? The keys stay as they are.")
            .arg(Latin(GameDefOf(game).name));
    if (!m_context.prompter.okCancel(m_context.mainWindow, Latin(ProgramTitle), question)) return;
    RunPageCommand(m_context, QCoreApplication::translate("Undo", "Use Game's Own Settings"),
                   [&] { ApplyGameOwnSettings(m_context.pages, game); });
}

} // namespace vr
