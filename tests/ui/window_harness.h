#pragma once

// The main window as the window tests open it, and the user's way of choosing a list entry.

#include "mainwindow.h"
#include "prompter.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace vr::test {

// A main window after its load step (an empty program folder unless one is given), with every page
// built: a shown window makes the other tabs' pages right after it is up, the tests want them now.
inline MainWindow* OpenMainWindow(std::unique_ptr<MainWindow>& window, Prompter& prompter,
                                  const QString& appFolder = {}) {
    window = std::make_unique<MainWindow>(prompter);
    static QTemporaryDir empty;
    window->load(appFolder.isEmpty() ? empty.path() : appFolder);
    window->buildAllPages();
    return window.get();
}

// The same, shown and active.
inline MainWindow* OpenShownMainWindow(std::unique_ptr<MainWindow>& window, Prompter& prompter,
                                       const QString& appFolder = {}) {
    OpenMainWindow(window, prompter, appFolder);
    window->showCentred();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("main window not active");
    return window.get();
}

// The user's choice of entry `index`: keyboard steps on the focused list, as a person would.
inline void ChooseEntry(QComboBox* box, int index) {
    box->setFocus();
    if (box->currentIndex() > index || box->currentIndex() < 0) QTest::keyClick(box, Qt::Key_Home);
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
}

} // namespace vr::test
