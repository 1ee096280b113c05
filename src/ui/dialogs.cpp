#include "dialogs.h"

#include "defaults.h"
#include "look.h"
#include "paths.h"
#include "placement.h"
#include "twips.h"
#include "undo.h"
#include "workflow.h"
#include "writer.h"
#include "pagerules.h"
#include "programtitle.h"
#include "transfer.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace vr {

namespace {

constexpr const char* kOverwriteTitle = QT_TRANSLATE_NOOP("Dialogs", "Overwrite File.");
constexpr const char* kOverwriteText = QT_TRANSLATE_NOOP("Dialogs", "Do you wish to overwrite the file?");
constexpr const char* kSelfApplyText = QT_TRANSLATE_NOOP("Dialogs", "Can't Apply settings to itself");

// A long list of problems would make a box taller than the screen.
constexpr int kMaxProblemLines = 15;

} // namespace

QString FileProblemText(const QString& path, const QString& verb, const QString& reason) {
    QString text = QCoreApplication::translate("FileProblem", "The file \"%1\" could not be %2.").arg(QDir::toNativeSeparators(path), verb);
    if (!reason.isEmpty()) text += QLatin1Char('\n') + reason;
    return text;
}

void WarnAboutFile(AppContext& context, QWidget* parent, const QString& text) {
    context.prompter.message(parent, Latin(ProgramTitle), text, Prompter::Icon::Warning);
}

void WarnAboutLoadProblems(AppContext& context, QWidget* parent, QStringList problems) {
    if (problems.isEmpty()) return;
    const qsizetype total = problems.size();
    if (total > kMaxProblemLines) {
        problems.resize(kMaxProblemLines);
        problems += QCoreApplication::translate("Dialogs", "... and %1 more.").arg(total - kMaxProblemLines);
    }
    const QString text = QCoreApplication::translate("Dialogs", "Some saved defaults in \"%1\" could not be loaded:\n")
                             .arg(QDir::toNativeSeparators(context.dataFolder)) +
                         problems.join(QLatin1Char('\n'));
    WarnAboutFile(context, parent, text);
}

bool AskOverwrite(AppContext& context, QWidget* parent) {
    return context.prompter.okCancel(parent, QCoreApplication::translate("Dialogs", kOverwriteTitle), QCoreApplication::translate("Dialogs", kOverwriteText));
}

// SmallDialog

SmallDialog::SmallDialog(AppContext& context, DialogId id, const QString& caption, int clientWidth,
                         int clientHeight)
    : QDialog(context.mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::MSWindowsFixedSizeDialogHint),
      m_context(context), m_id(id) {
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    // Same font as the main window, so that the captions fit the same places.
    setAttribute(Qt::WA_WindowPropagation);
    setModal(false);
    setSizeGripEnabled(false);
    setFixedSize(Px(clientWidth), Px(clientHeight));
}

void SmallDialog::present() {
    QPointer<QWidget>& slot = m_context.dialogs[m_id];
    if (slot && slot != this) slot->close();
    slot = this;
    show(); // a dialog with a parent centres itself on it
    KeepOnScreen(this);
    activateWindow();
}

Game SmallDialog::currentGame() const {
    return m_context.currentGame ? m_context.currentGame() : Game::Quake;
}

QLabel* SmallDialog::addLabel(const QString& name, const QString& text, Place place) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(TwipsRect(place));
    return label;
}

QComboBox* SmallDialog::addGameList(const QString& name, Place place) {
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    for (const Game g : kAllGames)
        list->addItem(Latin(GameDefOf(g).name));
    list->setGeometry(TwipsRect(place));
    return list;
}

QPushButton* SmallDialog::addButton(const QString& name, const QString& text, Place place) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setGeometry(TwipsRect(place));
    return button;
}

void SmallDialog::setCancelButton(QPushButton* button) {
    m_cancel = button;
    connect(button, &QPushButton::clicked, this, &SmallDialog::finish);
}

void SmallDialog::reject() {
    if (m_cancel) m_cancel->click();
    else finish();
}

void SmallDialog::finish() {
    unregister();
    QWidget* main = m_context.mainWindow;
    // Closed first: the main window's focus rule would hand the focus straight back to an open dialog.
    done(Rejected);
    if (main) main->activateWindow();
}

void SmallDialog::closeEvent(QCloseEvent* event) {
    // Closed from outside (reopened, or the program ends): no Cancel, no focus hand-over.
    unregister();
    event->accept();
}

void SmallDialog::unregister() {
    if (m_context.dialogs[m_id] == this) m_context.dialogs[m_id] = nullptr;
}

// ResetDialog

ResetDialog::ResetDialog(AppContext& context)
    : SmallDialog(context, DlgReset, QCoreApplication::translate("Dialogs", "Reset Settings"), 4095, 1425) {
    addLabel(QStringLiteral("Label1"), QCoreApplication::translate("Dialogs", "Reset to Default settings for:"), {120, 240, 2175, 255});
    m_games = addGameList(QStringLiteral("Combo_Reset"), {2400, 180, 1575, 315});
    auto* reset = addButton(QStringLiteral("Cmd_reset(0)"), QCoreApplication::translate("Dialogs", "Reset"), {600, 840, 1215, 375});
    setCancelButton(addButton(QStringLiteral("Cmd_reset(1)"), QCoreApplication::translate("Dialogs", "Cancel"), {2280, 840, 1215, 375}));
    connect(reset, &QPushButton::clicked, this, &ResetDialog::reset);

    m_games->setCurrentIndex(GameIndex(currentGame()));
}

void ResetDialog::reset() {
    const std::optional<Game> game = GameAtIndex(m_games->currentIndex());
    if (!game) return;
    RunPageCommand(m_context, QCoreApplication::translate("Undo", "Reset Settings"),
                   [&] { ResetPage(m_context.pages, *game); });
}

// ApplyDialog

ApplyDialog::ApplyDialog(AppContext& context)
    : SmallDialog(context, DlgApply, QCoreApplication::translate("Dialogs", "Apply to all"), 3480, 1785) {
    addLabel(QStringLiteral("Label1(1)"), QCoreApplication::translate("Dialogs", "Apply the settings for"), {120, 300, 1575, 255});
    m_source = addGameList(QStringLiteral("Combo_Apply(1)"), {1800, 270, 1575, 315});
    addLabel(QStringLiteral("Label1(0)"), QCoreApplication::translate("Dialogs", "to:"), {1440, 660, 255, 255});
    m_target = addGameList(QStringLiteral("Combo_Apply(0)"), {1800, 630, 1575, 315});
    m_apply = addButton(QStringLiteral("Cmd_Apply(0)"), QCoreApplication::translate("Dialogs", "Apply"), {120, 1200, 1455, 375});
    auto* cancel = addButton(QStringLiteral("Cmd_Apply(1)"), QCoreApplication::translate("Dialogs", "Cancel"), {1800, 1200, 1455, 375});
    setCancelButton(cancel);
    setTabOrder(m_target, m_apply);
    setTabOrder(m_apply, cancel);
    setTabOrder(cancel, m_source);

    connect(m_source, &QComboBox::currentIndexChanged, this, &ApplyDialog::updateApplyButton);
    connect(m_target, &QComboBox::currentIndexChanged, this, &ApplyDialog::updateApplyButton);
    connect(m_apply, &QPushButton::clicked, this, &ApplyDialog::apply);

    m_source->setCurrentIndex(GameIndex(currentGame()));
    m_apply->setEnabled(false);
    m_target->setCurrentIndex(-1);
    m_target->setFocus();
}

void ApplyDialog::updateApplyButton() {
    const int target = m_target->currentIndex();
    const int source = m_source->currentIndex();
    m_apply->setEnabled(target >= 0 && source >= 0 && target != source);
}

void ApplyDialog::apply() {
    const std::optional<Game> target = GameAtIndex(m_target->currentIndex());
    const std::optional<Game> source = GameAtIndex(m_source->currentIndex());
    if (!target || !source) return;
    if (*target == *source) {
        m_context.prompter.message(this, Latin(ProgramTitle), QCoreApplication::translate("Dialogs", kSelfApplyText));
        return;
    }
    RunPageCommand(m_context, QCoreApplication::translate("Undo", "Apply to All"),
                   [&] { ApplySettingsAcross(m_context.pages, *target, *source); });
}

// DefaultDialog

DefaultDialog::DefaultDialog(AppContext& context)
    : SmallDialog(context, DlgDefault, QCoreApplication::translate("Dialogs", "Save as Default"), 3990, 1440) {
    addLabel(QStringLiteral("Label1(0)"), QCoreApplication::translate("Dialogs", "Save settings for:"), {120, 300, 1335, 255});
    m_games = addGameList(QStringLiteral("Combo_Default"), {1440, 240, 1575, 315});
    addLabel(QStringLiteral("Label1(1)"), QCoreApplication::translate("Dialogs", "as default."), {3120, 300, 735, 255});
    auto* save =
        addButton(QStringLiteral("Cmd_Default(0)"), QCoreApplication::translate("Dialogs", "Save as Default"), {240, 840, 1455, 375});
    auto* cancel = addButton(QStringLiteral("Cmd_Default(1)"), QCoreApplication::translate("Dialogs", "Cancel"), {2280, 840, 1455, 375});
    setCancelButton(cancel);
    setTabOrder(save, cancel);
    setTabOrder(cancel, m_games);
    connect(save, &QPushButton::clicked, this, &DefaultDialog::save);

    m_games->setCurrentIndex(GameIndex(currentGame()));
    save->setFocus();
}

void DefaultDialog::save() {
    const std::optional<Game> chosen = GameAtIndex(m_games->currentIndex());
    if (!chosen) return;
    const Game game = *chosen;
    const QString& folder = m_context.dataFolder;
    const QString path = folder + DefaultFileName(game);
    if (FileExists(path) && !AskOverwrite(m_context, this)) return;

    const FilesResult saved = SaveGameDefaults(m_context.pages.page(game), folder);
    if (saved) {
        MarkPageSaved(m_context, game);
        return;
    }
    const QString text = QCoreApplication::translate("Dialogs", "The defaults of %1 could not be saved in \"%2\".\n")
                             .arg(Latin(GameDefOf(game).name), QDir::toNativeSeparators(folder)) +
                         FilesResultText(saved);
    WarnAboutFile(m_context, this, text);
}

// DefaultFilesDialog

DefaultFilesDialog::DefaultFilesDialog(AppContext& context, Action action)
    : SmallDialog(context, action == Action::Load ? DlgLoad : DlgRemove,
                  action == Action::Load ? QCoreApplication::translate("Dialogs", "Load Default Settings")
                                         : QCoreApplication::translate("Dialogs", "Remove Default Settings"),
                  3225, 2370),
      m_action(action) {
    const bool loading = action == Action::Load;
    addLabel(QStringLiteral("Label1"),
             loading ? QCoreApplication::translate("Dialogs", "Load Default config-files for:") : QCoreApplication::translate("Dialogs", "Remove Default config-files for:"),
             {465, 120, 2295, 255});
    constexpr PerGame<Place> places = {
        {{{120, 600, 1335, 255}, {120, 960, 1335, 255}, {1560, 600, 1335, 255}, {1560, 960, 1575, 255}}}};
    for (const Game g : kAllGames) {
        auto* box = new QCheckBox(Latin(GameDefOf(g).name), this);
        box->setObjectName(QStringLiteral("Check_Remove(%1)").arg(GameIndex(g)));
        box->setGeometry(TwipsRect(places[g]));
        box->setEnabled(false);
        m_games[g] = box;
    }
    m_run = addButton(QStringLiteral("Cmd_Remove(0)"),
                      loading ? QCoreApplication::translate("Dialogs", "Load settings") : QCoreApplication::translate("Dialogs", "Remove Files"),
                      {120, 1800, 1335, 375});
    auto* cancel = addButton(QStringLiteral("Cmd_Remove(1)"), QCoreApplication::translate("Dialogs", "Cancel"), {1680, 1800, 1335, 375});
    setCancelButton(cancel);
    setTabOrder(m_games[Game::Quake], m_games[Game::Quake2]);
    setTabOrder(m_games[Game::Quake2], m_games[Game::HalfLife]);
    setTabOrder(m_games[Game::HalfLife], m_run);
    setTabOrder(m_run, cancel);
    setTabOrder(cancel, m_games[Game::Quake3]);
    connect(m_run, &QPushButton::clicked, this, &DefaultFilesDialog::run);

    bool any = false;
    for (const Game g : kAllGames) {
        const bool saved = FileExists(context.dataFolder + DefaultFileName(g));
        m_games[g]->setEnabled(saved);
        any = any || saved;
    }
    if (!any) m_run->setEnabled(false);
}

void DefaultFilesDialog::run() {
    if (m_action == Action::Load) load();
    else remove();
}

void DefaultFilesDialog::load() {
    QStringList problems;
    RunPageCommand(m_context, QCoreApplication::translate("Undo", "Load default settings"), [&] {
        for (const Game g : kAllGames) {
            if (m_games[g]->isChecked())
                problems += LoadGameDefaults(m_context.pages.page(g), m_context.dataFolder).problems;
        }
    });
    for (const Game g : kAllGames)
        if (m_games[g]->isChecked()) MarkPageSaved(m_context, g);
    AppContext& context = m_context;
    finish();
    WarnAboutLoadProblems(context, context.mainWindow, problems);
}

void DefaultFilesDialog::remove() {
    QStringList problems;
    for (const Game g : kAllGames) {
        if (!m_games[g]->isChecked()) continue;
        // A page whose files are still there keeps the user's edits.
        if (const FilesResult removed = RemoveGameDefaults(g, m_context.dataFolder); !removed) {
            problems += FileProblemText(removed.failed, QCoreApplication::translate("FileProblem", "deleted"), removed.reason);
            continue;
        }
        RunPageCommand(m_context, QCoreApplication::translate("Undo", "Remove default config"),
                       [&] { ResetPage(m_context.pages, g); });
        // As the next start would show it.
        MarkPageSaved(m_context, g);
    }
    AppContext& context = m_context;
    finish();
    if (!problems.isEmpty()) WarnAboutFile(context, context.mainWindow, problems.join(QStringLiteral("\n\n")));
}

} // namespace vr
