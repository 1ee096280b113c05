#pragma once

// The one harness of the window tests: the main window as the tests open it, and for the commands
// and dialogs a stand-in main window with four pages, a scripted prompter and a scratch data folder.

#include "appcontext.h"
#include "fakeprompter.h"
#include "mainwindow.h"
#include "prompter.h"
#include "unprivileged.h"
#include "pagerules.h"
#include "workflow.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

namespace vr {

struct Harness {
    QTemporaryDir dir;
    QWidget main;
    GamePages pages;
    FakePrompter prompter;
    Game current = Game::Quake;
    AppContext context{pages, folder(), prompter, &main, [this] { return current; }};

    Harness() {
        StartPages(pages, folder(), {}); // as start-up leaves them, nothing saved
        main.setGeometry(200, 150, 499, 402);
        main.show();
    }
    ~Harness() {
        for (auto& dialog : context.dialogs) delete dialog;
        if (locked) QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

#ifdef Q_OS_LINUX
    // The scratch folder as an administrator's game folder: the user may read it and write the
    // files given to them, but add or delete none.
    void lockFor(const test::TestUser& user, const QStringList& userFiles) {
        for (const QString& name : userFiles)
            QVERIFY(test::GiveTo(user, path(name)));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        locked = true;
    }
#endif
    bool locked = false;

    QString folder() const { return QDir::toNativeSeparators(dir.path()) + QDir::separator(); }
    QString path(const QString& name) const { return folder() + name; }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

} // namespace vr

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

// One test function of this test program run again in a copy of it on a bare X server of its own
// (offscreen, Qt leaves out what an X server does: Ctrl keys in text boxes, a real clipboard).
struct XServerRun {
    bool xvfb = false;     // Xvfb is installed
    bool finished = false; // the copy ended within a minute
    bool passed = false;   // and with exit status 0
    QByteArray output;     // what the copy printed
};
inline XServerRun RunOnPrivateXServer(const char* testFunction) {
    XServerRun run;
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    run.xvfb = !xvfb.isEmpty();
    if (!run.xvfb) return run;
    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1024x768x24")});
    if (!server.waitForStarted()) return run;
    QDeadlineTimer started(10000);
    while (!server.canReadLine() && !started.hasExpired())
        server.waitForReadyRead(100);
    const QByteArray display = server.readLine().trimmed();

    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display));
    copy.setProcessEnvironment(env);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(testFunction)});
    run.finished = copy.waitForFinished(60000);
    run.output = copy.readAll();
    run.passed = run.finished && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
    server.terminate();
    server.waitForFinished();
    return run;
}

} // namespace vr::test
