#include "mainwindow.h"

#include "commands.h"
#include "configeditor.h"
#include "configpreview.h"
#include "defaults.h"
#include "dialogs.h"
#include "gamepage.h"
#include "keyboardmap.h"
#include "look.h"
#include "paths.h"
#include "preferences.h"
#include "savetogame.h"
#include "placement.h"
#include "snippetmenu.h"
#include "splash.h"
#include "twips.h"
#include "undo.h"
#include "unsaved.h"
#include "pagerules.h"
#include "programtitle.h"
#include "workflow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QUndoGroup>

namespace vr {

// ---- GameTabs ---------------------------------------------------------------------------------

GameTabs::GameTabs(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("Tabstrip_Game"));
    setToolTip(QCoreApplication::translate("MainWindow", "Select what game to create a config-file for"));
}

void GameTabs::addGamePage(GamePage* page, const QString& caption) {
    addTab(page, caption);
    alignPages();
}

void GameTabs::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    alignPages();
}

void GameTabs::showEvent(QShowEvent* event) {
    QTabWidget::showEvent(event);
    alignPages();
}

void GameTabs::alignPages() {
    // Every page sits where the tab control puts its stack of pages.
    const auto* stack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const QPoint origin = stack ? stack->pos() : QPoint();
    for (int i = 0; i < count(); ++i) {
        if (auto* page = qobject_cast<GamePage*>(widget(i))) page->setOrigin(origin);
    }
}

// ---- MainWindow -------------------------------------------------------------------------------

MainWindow::MainWindow(Prompter& prompter, QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context{m_pages, QString(), prompter, this, {}, {}} {
    InitUiResources();
    UseProgramStyle();
    setObjectName(QStringLiteral("Frm_Main_Config"));
    setFont(ProgramFont());
    m_context.currentGame = [this] { return currentGame(); };
    m_context.leaveOutGameValues = StoredLeaveOutGameValues();
    m_history = new UndoHistory(m_pages, this);
    m_context.history = m_history;
    connect(qApp, &QApplication::focusChanged, m_history, &UndoHistory::endEdits);

    auto* client = new QWidget(this);
    client->setFixedSize(Px(7485), Px(6030));
    setCentralWidget(client);

    m_tabs = new GameTabs(client);
    m_tabs->setGeometry(TwipsRect({135, 128, 7215, 5775}));
    for (const Game g : kAllGames) {
        m_gamePages[g] = new GamePage(m_pages, g, prompter);
        m_gamePages[g]->setHistory(m_history);
        m_tabs->addGamePage(m_gamePages[g], Latin(GameDefOf(g).tabCaption));
    }
    m_tabs->setCurrentIndex(GameIndex(Game::Quake));
    m_gamePages[Game::Quake]->ensureBuilt();
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (const std::optional<Game> game = GameAtIndex(index)) m_gamePages[*game]->ensureBuilt();
        m_history->follow(GameAtIndex(index));
    });
    m_history->follow(Game::Quake);

    m_commands = new Commands(m_context, this);
    m_editor = new ConfigEditor(m_context, client);
    m_editor->setGeometry(TwipsRect({135, 128, 7215, 5775}));
    m_editor->hide();
    connect(m_editor, &ConfigEditor::editorOpened, this, [this] { showEditor(true); });
    connect(m_editor, &ConfigEditor::editorClosed, this, [this] { showEditor(false); });

    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Sees the key presses of every control first, see eventFilter().
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus() {
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    };
    const auto add = [this](QMenu* menu, const Item& item) {
        QAction* action = menu->addAction(QCoreApplication::translate("MainWindow", item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.shortcut);
        if (!item.shortcut.isEmpty()) m_shortcutActions << action;
        return action;
    };
    const auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    QMenu* file = menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&File"));
    file->setObjectName(QStringLiteral("mnu_file"));
    connect(add(file, {"mnu_file_open", QT_TRANSLATE_NOOP("MainWindow", "&Open File"), QKeySequence(Qt::CTRL | Qt::Key_O)}),
            &QAction::triggered, m_editor, &ConfigEditor::openFile);
    m_saveDefault =
        add(file, {"mnu_file_save_default", QT_TRANSLATE_NOOP("MainWindow", "&Save as Default"), QKeySequence(Qt::CTRL | Qt::Key_S)});
    connect(m_saveDefault, &QAction::triggered, m_commands, &Commands::openSaveAsDefault);
    m_saveAs = add(file, {"mnu_file_save_as", QT_TRANSLATE_NOOP("MainWindow", "Save &As..."), QKeySequence(Qt::Key_F12)});
    connect(m_saveAs, &QAction::triggered, m_commands, &Commands::saveAs);
    m_saveToGame = add(file, {"mnu_file_save_to_game", QT_TRANSLATE_NOOP("MainWindow", "Save to &Game..."), QKeySequence(Qt::CTRL | Qt::Key_G)});
    connect(m_saveToGame, &QAction::triggered, this, [this] { OpenSaveToGame(m_context); });
    connect(add(file, {"mnu_file_restore_backup", QT_TRANSLATE_NOOP("MainWindow", "&Restore Backup..."), {}}), &QAction::triggered, this,
            [this] { OpenRestoreBackup(m_context); });
    m_import = add(file, {"mnu_file_import", QT_TRANSLATE_NOOP("MainWindow", "&Import Config..."), QKeySequence(Qt::CTRL | Qt::Key_I)});
    connect(m_import, &QAction::triggered, m_commands, &Commands::importConfig);
    separator(file, "mnu_blank(1)");
    connect(add(file, {"mnu_file_exit", QT_TRANSLATE_NOOP("MainWindow", "&Exit"), QKeySequence(Qt::CTRL | Qt::Key_E)}), &QAction::triggered,
            this, &MainWindow::exitProgram);

    m_editMenu = menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&Edit"));
    m_editMenu->setObjectName(QStringLiteral("mnu_edit"));
    connect(add(m_editMenu, {"mnu_edit_Apply_to_all", QT_TRANSLATE_NOOP("MainWindow", "&Apply to All"), {}}), &QAction::triggered, m_commands,
            &Commands::openApply);
    connect(add(m_editMenu, {"mnu_edit_Reset", QT_TRANSLATE_NOOP("MainWindow", "&Reset Settings"), {}}), &QAction::triggered, m_commands,
            &Commands::openReset);
    separator(m_editMenu, "mnu_blank2");
    connect(add(m_editMenu, {"mnu_edit_load", QT_TRANSLATE_NOOP("MainWindow", "&Load default settings"), {}}), &QAction::triggered, m_commands,
            &Commands::openLoad);
    m_removeDefaults = add(m_editMenu, {"mnu_file_clear", QT_TRANSLATE_NOOP("MainWindow", "R&emove default config"), {}});
    connect(m_removeDefaults, &QAction::triggered, m_commands, &Commands::openRemove);
    separator(m_editMenu, "mnu_blank3");
    connect(add(m_editMenu, {"mnu_edit_standard_keys", QT_TRANSLATE_NOOP("MainWindow", "Use &Standard Keys"), {}}), &QAction::triggered,
            m_commands, &Commands::useStandardKeys);
    connect(add(m_editMenu, {"mnu_edit_game_settings", QT_TRANSLATE_NOOP("MainWindow", "Use &Game's Own Settings"), {}}), &QAction::triggered,
            m_commands, &Commands::useGameOwnSettings);
    // The snippets of the selected tab's game, usable while its Alias pane is in front.
    QMenu* snippets = m_editMenu->addMenu(QCoreApplication::translate("Snippets", SnippetMenuCaption));
    snippets->setObjectName(QStringLiteral("mnu_edit_snippets"));
    snippets->setEnabled(false);
    const auto shownAliasBox = [this]() -> QPlainTextEdit* {
        GamePage* page = m_gamePages[currentGame()];
        if (!page->isBuilt() || page->currentPane() != Pane::Alias) return nullptr;
        return page->pane(Pane::Alias)->findChild<QPlainTextEdit*>();
    };
    connect(m_editMenu, &QMenu::aboutToShow, this, [this, snippets, shownAliasBox] {
        FillSnippetMenu(snippets, currentGame(), shownAliasBox);
        snippets->setEnabled(shownAliasBox() != nullptr);
    });
    separator(m_editMenu, "mnu_blank4");
    QAction* leaveOut = add(m_editMenu, {"mnu_edit_leave_out", QT_TRANSLATE_NOOP("MainWindow", "Leave &Out the Game's Own Values"), {}});
    leaveOut->setCheckable(true);
    leaveOut->setChecked(m_context.leaveOutGameValues);
    connect(leaveOut, &QAction::toggled, this, &MainWindow::setLeaveOutGameValues);

    addUndoItems(m_editMenu);

    QMenu* view = menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&View"));
    view->setObjectName(QStringLiteral("mnu_view"));
    connect(add(view, {"mnu_view_preview", QT_TRANSLATE_NOOP("MainWindow", "Config &Preview"), QKeySequence(Qt::CTRL | Qt::Key_P)}),
            &QAction::triggered, this, &MainWindow::openPreview);
    connect(add(view, {"mnu_view_keyboard_map", QT_TRANSLATE_NOOP("MainWindow", "Keyboard &Map"), QKeySequence(Qt::CTRL | Qt::Key_M)}),
            &QAction::triggered, this, &MainWindow::openKeyboardMap);
}

void MainWindow::addUndoItems(QMenu* edit) {
    edit->addSeparator()->setObjectName(QStringLiteral("mnu_blank_undo"));
    const struct {
        QAction* action;
        const char* name;
        QKeySequence::StandardKey keys;
    } items[] = {{m_history->group()->createUndoAction(this, QCoreApplication::translate("MainWindow", "&Undo")), "mnu_edit_undo",
                  QKeySequence::Undo},
                 {m_history->group()->createRedoAction(this, QCoreApplication::translate("MainWindow", "&Redo")), "mnu_edit_redo",
                  QKeySequence::Redo}};
    for (const auto& item : items) {
        item.action->setObjectName(QString::fromLatin1(item.name));
        item.action->setShortcuts(item.keys);
        edit->addAction(item.action);
        m_shortcutActions << item.action;
    }
}

void MainWindow::openPreview() {
    // One preview; it always shows the present state, so an open one is only brought forward.
    if (!m_preview) {
        m_preview = new ConfigPreview(m_pages, currentGame(), m_saveAs, this);
        connect(m_tabs, &QTabWidget::currentChanged, m_preview, [this](int index) {
            if (const std::optional<Game> game = GameAtIndex(index)) m_preview->showGame(*game);
        });
    }
    m_preview->setLeaveOutGameValues(m_context.leaveOutGameValues);
    m_preview->present();
}

void MainWindow::setLeaveOutGameValues(bool leaveOut) {
    m_context.leaveOutGameValues = leaveOut;
    StoreLeaveOutGameValues(leaveOut);
    if (m_preview) m_preview->setLeaveOutGameValues(leaveOut);
}

void MainWindow::openKeyboardMap() {
    // One map, following the selected tab like the preview.
    if (!m_keyboardMap) {
        m_keyboardMap = new KeyboardMap(m_pages, m_context.prompter, currentGame(), this);
        connect(m_tabs, &QTabWidget::currentChanged, m_keyboardMap, [this](int index) {
            if (const std::optional<Game> game = GameAtIndex(index)) m_keyboardMap->showGame(*game);
        });
    }
    m_keyboardMap->present();
}

void MainWindow::showEditor(bool shown) {
    for (QAction* action : {m_removeDefaults, m_saveAs, m_saveToGame, m_import, m_saveDefault, m_editMenu->menuAction()})
        action->setEnabled(!shown);
    m_tabs->setVisible(!shown);
    m_editor->setVisible(shown);
    // Undo and Redo act on the pages only while they are shown.
    m_history->follow(shown ? std::nullopt : std::optional<Game>(currentGame()));
}

Game MainWindow::currentGame() const {
    return GameAtIndex(m_tabs->currentIndex()).value_or(Game::Quake);
}

void MainWindow::load(const QString& appFolder, SplashWindow* splash) {
    m_splash = splash;
    QStringList pathFileProblems;
    m_context.dataFolder = ResolveDataFolder(appFolder, &pathFileProblems);
    for (const QString& problem : pathFileProblems)
        qWarning("%s", qPrintable(problem));
    m_loadProblems = pathFileProblems;
    if (splash) {
        splash->setTip(QCoreApplication::translate("MainWindow", "Loading Complete. Standby..."));
        splash->timer()->stop();
    }
    setWindowTitle(QString::fromLatin1(ProgramTitle) + QStringLiteral(" v") + VersionText());
    // The loaded pages are where undo starts and what counts as saved.
    // What could not be read is shown once the window is up.
    m_history->restart([this] {
        for (const QString& problem : StartPages(m_pages, m_context.dataFolder)) {
            qWarning("%s", qPrintable(QDir::toNativeSeparators(m_context.dataFolder) + problem));
            m_loadProblems << problem;
        }
    });
    if (splash) splash->close();
}

void MainWindow::showCentred() {
    ensurePolished();
    adjustSize();
    MoveCentred(this);
    show();
    KeepOnScreen(this);
    QTimer::singleShot(0, this, &MainWindow::buildAllPages);
    QTimer::singleShot(0, this, [this] { WarnAboutLoadProblems(m_context, this, std::exchange(m_loadProblems, {})); });
}

GamePage* MainWindow::gamePage(Game game) const {
    m_gamePages[game]->ensureBuilt();
    return m_gamePages[game];
}

void MainWindow::buildAllPages() {
    for (GamePage* page : m_gamePages.values)
        page->ensureBuilt();
}

void MainWindow::shutDown() {
    m_shuttingDown = true;
    for (const QPointer<QWidget>& dialog : m_context.dialogs) {
        if (dialog) dialog->close();
    }
    if (m_preview) m_preview->close();
    if (m_keyboardMap) m_keyboardMap->close();
    close();
    if (m_splash) m_splash->close();
    QCoreApplication::quit();
}

bool MainWindow::mayExit() {
    const QString action = QCoreApplication::translate("Unsaved", "you exit");
    if (!m_editor->mayDropText(action)) return false;
    return KeepOrDropChanges(m_context, this, m_history->changedGames(), action);
}

bool MainWindow::exitProgram() {
    if (!mayExit()) return false;
    shutDown();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the program like File > Exit.
    if (!m_shuttingDown && !mayExit()) {
        event->ignore();
        return;
    }
    if (!m_shuttingDown) shutDown();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // An open dialog stays in front of the main window; the last of the order ends with the focus.
    for (const QPointer<QWidget>& dialog : m_context.dialogs) {
        if (dialog && dialog->isVisible()) {
            dialog->activateWindow();
            dialog->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A focused text box claims some keys of the menus for itself (on Linux desktops Ctrl+E is
    // "end of line"); the menus' shortcuts go first anywhere in this window.
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const QAction* action : std::as_const(m_shortcutActions)) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            event->ignore();
            return true;
        }
    }
    return false;
}

} // namespace vr
