#pragma once

#include "appcontext.h"
#include "pages.h"

#include <QMainWindow>
#include <QPointer>
#include <QTabWidget>

#include <array>

class QAction;
class QMenu;

namespace vr {

class Commands;
class ConfigEditor;
class ConfigPreview;
class GamePage;
class KeyboardMap;
class SplashWindow;
class UndoHistory;

// Tabstrip_Game: one tab per game. Its pages take their places from the tab control's own corner.
class GameTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit GameTabs(QWidget* parent = nullptr);
    void addGamePage(GamePage* page, const QString& caption);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void alignPages();
};

// Frm_Main_Config: the four game pages on their tabs, the menus and the config editor.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Prompter& prompter, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load step of start-up: the data folder from `appFolder`, the caption, the initial
    // selections and every game's saved defaults; then the splash, if any, is closed.
    void load(const QString& appFolder, SplashWindow* splash = nullptr);

    // Shows the window in the middle of its screen.
    void showCentred();

    GamePages& pages() { return m_pages; }
    AppContext& context() { return m_context; }
    UndoHistory& history() { return *m_history; }
    Game currentGame() const;
    GamePage* gamePage(Game game) const;
    // Makes the pages behind the other tabs; showCentred() has it done once the window is up.
    void buildAllPages();

public slots:
    // Closes the dialogs, this window and the splash, and ends the program; nothing is asked.
    void shutDown();
    // File > Exit: asks first about an edited editor text and pages changed since they were
    // saved; ends the program unless the user cancels.
    bool exitProgram();
    void openPreview(); // View > Config Preview (Ctrl+P)
    // Edit > Leave Out the Game's Own Values: Save As and the preview follow it; remembered.
    void setLeaveOutGameValues(bool leaveOut);
    void openKeyboardMap(); // View > Keyboard Map (Ctrl+M)

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void addUndoItems(QMenu* edit);
    bool mayExit();
    void showEditor(bool shown);

    GamePages m_pages;
    AppContext m_context;
    UndoHistory* m_history = nullptr;
    GameTabs* m_tabs = nullptr;
    PerGame<GamePage*> m_gamePages{};
    Commands* m_commands = nullptr;
    ConfigEditor* m_editor = nullptr;
    QMenu* m_editMenu = nullptr;
    QAction* m_saveDefault = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_saveToGame = nullptr;
    QAction* m_import = nullptr;
    QAction* m_removeDefaults = nullptr;
    QPointer<ConfigPreview> m_preview;
    QPointer<KeyboardMap> m_keyboardMap;
    QList<QAction*> m_shortcutActions;
    QPointer<QWidget> m_splash;
    bool m_shuttingDown = false;
    QStringList m_loadProblems; // shown once the window is up
};

} // namespace vr
