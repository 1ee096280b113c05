#include "mainwindow.h"

#include "commands.h"
#include "configeditor.h"
#include "configpreview.h"
#include "defaults.h"
#include "dialogs.h"
#include "gamepage.h"
#include "look.h"
#include "paths.h"
#include "snippetmenu.h"
#include "splash.h"
#include "twips.h"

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

namespace vr {

// ---- GameTabs ---------------------------------------------------------------------------------

GameTabs::GameTabs(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("Tabstrip_Game"));
    setToolTip(QStringLiteral("Select what game to create a config-file for"));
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

    auto* client = new QWidget(this);
    client->setFixedSize(Px(7485), Px(6030));
    setCentralWidget(client);

    m_tabs = new GameTabs(client);
    m_tabs->setGeometry(TwipsRect({135, 128, 7215, 5775}));
    for (const Game g : kAllGames) {
        m_gamePages[g] = new GamePage(m_pages, g, prompter);
        m_tabs->addGamePage(m_gamePages[g], Latin(GameDefOf(g).tabCaption));
    }
    m_tabs->setCurrentIndex(GameIndex(Game::Quake));
    m_gamePages[Game::Quake]->ensureBuilt();
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (const std::optional<Game> game = GameAtIndex(index)) m_gamePages[*game]->ensureBuilt();
    });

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
        QAction* action = menu->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.shortcut);
        if (!item.shortcut.isEmpty()) m_shortcutActions << action;
        return action;
    };
    const auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnu_file"));
    connect(add(file, {"mnu_file_open", "&Open File", QKeySequence(Qt::CTRL | Qt::Key_O)}),
            &QAction::triggered, m_editor, &ConfigEditor::openFile);
    m_saveDefault =
        add(file, {"mnu_file_save_default", "&Save as Default", QKeySequence(Qt::CTRL | Qt::Key_S)});
    connect(m_saveDefault, &QAction::triggered, m_commands, &Commands::openSaveAsDefault);
    m_saveAs = add(file, {"mnu_file_save_as", "Save &As...", QKeySequence(Qt::Key_F12)});
    connect(m_saveAs, &QAction::triggered, m_commands, &Commands::saveAs);
    m_import = add(file, {"mnu_file_import", "&Import Config...", QKeySequence(Qt::CTRL | Qt::Key_I)});
    connect(m_import, &QAction::triggered, m_commands, &Commands::importConfig);
    separator(file, "mnu_blank(1)");
    connect(add(file, {"mnu_file_exit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_E)}), &QAction::triggered,
            this, &MainWindow::shutDown);

    m_editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    m_editMenu->setObjectName(QStringLiteral("mnu_edit"));
    connect(add(m_editMenu, {"mnu_edit_Apply_to_all", "&Apply to All", {}}), &QAction::triggered, m_commands,
            &Commands::openApply);
    connect(add(m_editMenu, {"mnu_edit_Reset", "&Reset Settings", {}}), &QAction::triggered, m_commands,
            &Commands::openReset);
    separator(m_editMenu, "mnu_blank2");
    connect(add(m_editMenu, {"mnu_edit_load", "&Load default settings", {}}), &QAction::triggered, m_commands,
            &Commands::openLoad);
    m_removeDefaults = add(m_editMenu, {"mnu_file_clear", "R&emove default config", {}});
    connect(m_removeDefaults, &QAction::triggered, m_commands, &Commands::openRemove);
    separator(m_editMenu, "mnu_blank3");
    connect(add(m_editMenu, {"mnu_edit_standard_keys", "Use &Standard Keys", {}}), &QAction::triggered,
            m_commands, &Commands::useStandardKeys);
    // The snippets of the selected tab's game, usable while its Alias pane is in front.
    QMenu* snippets = m_editMenu->addMenu(Latin(SnippetMenuCaption));
    snippets->setObjectName(QStringLiteral("mnu_edit_snippets"));
    snippets->setEnabled(false);
    const auto shownAliasBox = [this]() -> QPlainTextEdit* {
        GamePage* page = m_gamePages[currentGame()];
        if (!page->isBuilt() || page->currentPane() != PaneAlias) return nullptr;
        return page->pane(PaneAlias)->findChild<QPlainTextEdit*>();
    };
    connect(m_editMenu, &QMenu::aboutToShow, this, [this, snippets, shownAliasBox] {
        FillSnippetMenu(snippets, currentGame(), shownAliasBox);
        snippets->setEnabled(shownAliasBox() != nullptr);
    });

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnu_view"));
    connect(add(view, {"mnu_view_preview", "Config &Preview", QKeySequence(Qt::CTRL | Qt::Key_P)}),
            &QAction::triggered, this, &MainWindow::openPreview);
}

void MainWindow::openPreview() {
    // One preview; it always shows the present state, so an open one is only brought forward.
    if (!m_preview) {
        m_preview = new ConfigPreview(m_pages, currentGame(), m_saveAs, this);
        connect(m_tabs, &QTabWidget::currentChanged, m_preview, [this](int index) {
            if (const std::optional<Game> game = GameAtIndex(index)) m_preview->showGame(*game);
        });
    }
    m_preview->present();
}

void MainWindow::showEditor(bool shown) {
    for (QAction* action : {m_removeDefaults, m_saveAs, m_import, m_saveDefault, m_editMenu->menuAction()})
        action->setEnabled(!shown);
    m_tabs->setVisible(!shown);
    m_editor->setVisible(shown);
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
        splash->setTip(QStringLiteral("Loading Complete. Standby..."));
        splash->timer()->stop();
    }
    setWindowTitle(QString::fromLatin1(ProgramTitle) + QStringLiteral(" v") + VersionText());
    ApplyInitialSelections(m_pages);
    // Each game on its own: one that cannot be read leaves the others loading. What could not be
    // read is shown once the window is up.
    for (const Game g : kAllGames) {
        for (const QString& problem : LoadGameDefaults(m_pages.page(g), m_context.dataFolder).problems) {
            qWarning("%s", qPrintable(QDir::toNativeSeparators(m_context.dataFolder) + problem));
            m_loadProblems << problem;
        }
    }
    m_pages.duplicateRuleActive = true;
    if (splash) splash->close();
}

void MainWindow::showCentred() {
    ensurePolished();
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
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
    close();
    if (m_splash) m_splash->close();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the program like File > Exit.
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
        if (action->isEnabled() && action->shortcut() == pressed) {
            event->ignore();
            return true;
        }
    }
    return false;
}

} // namespace vr
