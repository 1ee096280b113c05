#pragma once

#include "pages.h"
#include "prompter.h"

#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QPushButton;

namespace vr {

class KeyCapturePrompt;
class UndoHistory;

// One tab of the main window: the game's icon, its four pane buttons and its panes, every
// setting built from the game's tables and bound to its page of settings.
class GamePage : public QWidget {
    Q_OBJECT
public:
    GamePage(GamePages& pages, Game game, Prompter& prompter, QWidget* parent = nullptr);

    // The widgets are made on first need, so that only the tab in front delays start-up; once
    // made they show the page as it is.
    void ensureBuilt();
    bool isBuilt() const { return m_canvas != nullptr; }

    Game game() const { return m_game; }
    GameSettings& settings() { return m_pages.page(m_game); }
    const GameSettings& settings() const { return m_pages.page(m_game); }

    // The pane in front.
    Pane currentPane() const { return m_currentPane; }
    QGroupBox* pane(Pane pane) const { return m_panes[static_cast<size_t>(PaneIndex(pane))]; }
    int paneCount() const { return settings().def().paneCount(); }

    // Places on a page are given within the whole tab control; `origin` is where this page's
    // top-left corner lies in it.
    void setOrigin(QPoint origin);

    // "Press a Key..." on binding slot `slot`: the key taken is the slot's; an action that held it
    // swaps keys with the slot or is left without one, as the prompt's question settled.
    KeyCapturePrompt* captureKey(int slot);

    // Where the page's edits that change more than one thing become one undo step.
    void setHistory(UndoHistory* history) { m_history = history; }

public slots:
    void showPane(vr::Pane pane);      // a click on the pane's button
    void turnControlsPage(int button); // a click on Half-Life's Next/Previous `button`

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Refresh = std::function<void()>;
    void build();
    void buildSlots();
    void buildSettings();
    void buildDecorations();
    QWidget* paneWidget(Pane pane) const;
    void leaveSlot(int slot);

    GamePages& m_pages;
    Game m_game;
    Prompter& m_prompter;
    UndoHistory* m_history = nullptr;
    QWidget* m_canvas = nullptr;
    QPoint m_origin;
    std::array<QPushButton*, kPaneButtons> m_paneButtons{};
    std::array<QGroupBox*, kMostPanes> m_panes{};
    Pane m_currentPane = Pane::Controls;
    std::vector<Refresh> m_bindingRefresh;
    std::vector<std::vector<Refresh>> m_settingRefresh;
};

} // namespace vr
