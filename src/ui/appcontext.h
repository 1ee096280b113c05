#pragma once

#include "pages.h"
#include "prompter.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

namespace vr {

class UndoHistory;

// The five modeless dialogs, each open at most once. The order is the one in which the main
// window hands them the focus and in which shut-down closes them.
enum DialogId : int { DlgApply, DlgDefault, DlgLoad, DlgRemove, DlgReset, DialogCount };

// What the dialogs and commands need of the running program.
struct AppContext {
    GamePages& pages;
    QString dataFolder; // ends in the platform's separator
    Prompter& prompter;
    QWidget* mainWindow = nullptr;
    std::function<Game()> currentGame;
    std::array<QPointer<QWidget>, DialogCount> dialogs{};
    bool leaveOutGameValues = false; // Edit > Leave Out the Game's Own Values, for Save As
    UndoHistory* history = nullptr; // the main window's; none where a test runs commands alone
};

} // namespace vr
