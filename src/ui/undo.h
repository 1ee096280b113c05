#pragma once

#include "pages.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QUndoGroup;
class QUndoStack;

namespace vr {

struct AppContext;

// The undo history of each game page and what each page held when it was last saved or loaded.
// Every change of a page becomes a step on its game's stack by itself; changes of one control while
// it keeps the focus (typing, dragging, stepping through a list) make one step. A command that changes whole
// pages runs through run(), which makes it one step on each page it changed.
class UndoHistory : public QObject {
    Q_OBJECT
public:
    explicit UndoHistory(GamePages& pages, QObject* parent = nullptr);

    QUndoGroup* group() const { return m_group; }
    QUndoStack* stack(Game game) const { return m_pages[game].stack; }
    // Undo and Redo act on this game's page; none while nothing on the pages can be edited.
    void follow(std::optional<Game> game);

    // Runs `change` as one step, named `text`, on each page it changes.
    void run(const QString& text, const std::function<void()>& change);
    // Runs the duplicate-key rule for `slot`: what it changes joins the step that gave the slot
    // its key, when that is the page's last step.
    void joinSlotStep(Game game, int slot, const std::function<void()>& change);
    // The stretch of edits of one control ends (it lost the focus): the next edit is a step of its own.
    void endEdits();
    // Runs `change` (the start-up load), then forgets every step: each page is as saved.
    void restart(const std::function<void()>& change = {});

    // Changed since the page was last saved or loaded.
    bool isChanged(Game game) const;
    std::vector<Game> changedGames() const;
    void markSaved(Game game);

private:
    friend class PageStep;
    struct Page {
        GameSettings* settings = nullptr;
        QUndoStack* stack = nullptr;
        PageValues known; // the page as the last step left it
        PageValues saved;
    };
    void edited(Game game, int key);
    void push(Game game, const QString& text, int key, int flags);
    void show(Game game, const PageValues& values);
    QString editName(Game game, int key) const;

    PerGame<Page> m_pages;
    QUndoGroup* m_group;
    int m_quiet = 0;
    int m_stretch = 0;
};

// A command on whole pages, one undo step: through the main window's history when there is one.
void RunPageCommand(AppContext& context, const QString& text, const std::function<void()>& change);
// The page of `game` now matches what was saved (Save As, Save as Default) or loaded.
void MarkPageSaved(AppContext& context, Game game);

} // namespace vr
