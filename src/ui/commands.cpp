#include "commands.h"

#include "dialogs.h"
#include "paths.h"
#include "writer.h"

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
    QWidget* parent = m_context.mainWindow;
    const QString path = m_context.prompter.saveFile(parent).path;
    if (path.isEmpty()) return;
    if (FileExists(path) && !AskOverwrite(m_context, parent)) return;
    const Game game = m_context.currentGame ? m_context.currentGame() : Game::Quake;
    if (const FileResult written = WriteGameConfig(path, m_context.pages.page(game)); !written)
        WarnAboutFile(m_context, parent, FileProblemText(path, QStringLiteral("saved"), written.reason));
}

void Commands::openSaveAsDefault() { Reopen<DefaultDialog>(m_context, DlgDefault); }
void Commands::openApply() { Reopen<ApplyDialog>(m_context, DlgApply); }
void Commands::openReset() { Reopen<ResetDialog>(m_context, DlgReset); }
void Commands::openLoad() { Reopen<DefaultFilesDialog>(m_context, DlgLoad, DefaultFilesDialog::Action::Load); }
void Commands::openRemove() { Reopen<DefaultFilesDialog>(m_context, DlgRemove, DefaultFilesDialog::Action::Remove); }

} // namespace vr
