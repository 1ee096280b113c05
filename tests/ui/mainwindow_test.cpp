// The real main window driven through its widgets, with boxes answered by FakePrompter.

#include "fakeprompter.h"
#include "harness.h"
#include "gamepage.h"
#include "mainwindow.h"
#include "paths.h"
#include "program.h"
#include "splash.h"
#include "startup.h"
#include "twips.h"
#include "unprivileged.h"
#include "quakeids.h"
#include "quake2ids.h"
#include "halflifeids.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRawFont>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <memory>
#include <utility>

using namespace vr;
using vr::test::ChooseEntry;
using vr::test::RunOnPrivateXServer;
using vr::test::XServerRun;

namespace {

// A Quake Numeric file as the program writes it: slot 0 on "A", slot 7 on "Space" (or `runKey`),
// names, both colours, sliders (brightness at 7) and two ticked boxes.
QByteArray QuakeNumeric(int runKey = 11) {
    QByteArray text;
    // Every value line ends in "\r\n". A number that is zero or more gets a leading space, so 22
    // becomes " 22 \r\n" and -1 becomes "-1 \r\n". This is the padded form the loaders are
    // expected to read.
    const auto integer = [&text](int v) { text += (v >= 0 ? " " : "") + QByteArray::number(v) + " \r\n"; };
    const auto line = [&text](const QByteArray& s) { text += s + "\r\n"; };
    // There are eighteen slot lines. Slot 0 gets 22, slot 7 gets `runKey`, and every other slot
    // gets -1. A slot written as -1 shows as no selection: Combo_Q1Control(1) reads index -1 after
    // the load.
    for (int slot = 0; slot < 18; ++slot)
        integer(slot == 0 ? 22 : slot == 7 ? runKey : -1);
    // These text lines carry no leading space, unlike the numbers above. The host name shows in
    // Txt_Q1Menu(0) after the load.
    line("myhost");
    line("Ranger");
    // The first colour entry is written as a bare line. stateAfterStartup expects it to come back
    // as "04 - Red", with a red swatch.
    line("4");
    line("13");
    line("-1");
    line("-1");
    line("-1");
    // There are five slider positions in the padded number form. The second one, 7, appears as
    // "0.85" in the brightness label once the file is loaded.
    for (int v : {60, 7, 12, 3, 10})
        integer(v);
    // There are eight check box values, one per line, in the same padded form. The first one is
    // ticked and is read back as Check_Q1AllwaysRun.
    for (int v : {1, 1, 0, 0, 0, 0, 1, 0})
        integer(v);
    return text;
}

// Writes the bytes at the given path, replacing any earlier file there. The QFile closes and
// flushes when it goes out of scope at the end of the call.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // On failure, QVERIFY only returns from this helper, so the calling test goes on running.
    // QTest still records the failure, and the test is reported as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Searches the whole tree below root for the object name, since findChild is recursive by default.
// A miss logs the name and returns null, so the log shows which lookup failed before any use of
// the result.
template <typename W> W* Find(QWidget* root, const char* name) {
    W* widget = root->findChild<W*>(QString::fromLatin1(name));
    if (!widget) qWarning("no widget named %s", name);
    return widget;
}

// Setting names in a page's definition match the widgets' object names, such as
// "Slider_Q1Brightness". A linear scan maps a widget name to its setting index, and -1 means no
// setting has that name.
int SettingIndex(const GameSettings& page, const QString& name) {
    const auto& settings = page.def().settings;
    for (int i = 0; i < static_cast<int>(settings.size()); ++i)
        if (QLatin1String(settings[i].name) == name) return i;
    return -1;
}


} // namespace

// Every test gets a fresh MainWindow from open() or openShown(), or builds one itself. cleanup()
// destroys it after each test function, so no window state carries over between tests.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // This folder stands in for XDG_RUNTIME_DIR and TMPDIR during the whole run. Single-instance
    // locks taken here never meet those of a copy the user is running.
    QTemporaryDir m_runtime;
    // Records every message box the window asks for instead of showing it. Tests check its
    // `messages` list for how many boxes appeared, and their titles and texts.
    FakePrompter m_prompter;
    // The window belongs to the fixture, not to the test. It outlives each test body until
    // cleanup() resets it.
    std::unique_ptr<MainWindow> m_window;

    // A window after its load step with an empty program folder.
    MainWindow* open(const QString& appFolder = {}) {
        // A fresh prompter drops messages left over from an earlier test. The counts the test
        // checks then start at zero.
        m_prompter = FakePrompter();
        return test::OpenMainWindow(m_window, m_prompter, appFolder);
    }
    // Shown windows are needed wherever focus, popups, tool tips or real key handling matter. The
    // hidden variant is enough for checks on state and on isVisibleTo.
    MainWindow* openShown(const QString& appFolder = {}) {
        m_prompter = FakePrompter();
        return test::OpenShownMainWindow(m_window, m_prompter, appFolder);
    }

private slots:
    // Runs once, before any test, so every window and Startup in this process sees the private
    // runtime and temp folders.
    void initTestCase() {
        // The single-instance lock of these tests lives apart from any running copy.
        QVERIFY(m_runtime.isValid());
        // Owner-only rwx matches what QStandardPaths expects of a runtime folder. Looser rights
        // make Qt warn about it.
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        qputenv("TMPDIR", QFile::encodeName(m_runtime.path()));
    }
    // Runs after every test function, including failed ones, so a window left by one test cannot
    // receive events from the next.
    void cleanup() { m_window.reset(); }

    // Runs the same checks twice: once with the defaults file in the program folder, and once in a
    // folder named by a path file.
    void stateAfterStartup_data() {
        QTest::addColumn<bool>("throughPathFile");
        QTest::newRow("defaults in the program folder") << false;
        QTest::newRow("defaults in the folder the path file names") << true;
    }
    void stateAfterStartup() {
        QFETCH(bool, throughPathFile);
        QTemporaryDir program, shared;
        // The defaults are expected in whichever folder this picks. The window's dataFolder must
        // end up equal to it plus a trailing slash.
        const QString dataFolder = throughPathFile ? shared.path() : program.path();
        WriteFile(dataFolder + QStringLiteral("/Numeric.q_1"), QuakeNumeric());
        // The path file holds one folder name ending in "\r\n". Its presence in the program folder
        // moves where Numeric.q_1 is looked for.
        if (throughPathFile)
            WriteFile(program.path() + QStringLiteral("/duvododoza-path.ini"),
                      QFile::encodeName(shared.path()) + "\r\n");
        MainWindow* w = open(program.path());

        QCOMPARE(w->windowTitle(), QStringLiteral("Vevaruza Rore v" VR_PROJECT_VERSION));
        // The data folder is stored with a trailing '/', even though QTemporaryDir::path() has
        // none.
        QCOMPARE(w->context().dataFolder, dataFolder + QLatin1Char('/'));
        QVERIFY(w->pages().duplicateRuleActive);
        auto* tabs = Find<QTabWidget>(w, "Tabstrip_Game");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(w->currentGame(), Game::Quake);
        QCOMPARE(tabs->tabText(1), QStringLiteral(" Quake II"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Quake III Arena"));
        // The editor frame starts hidden. isVisibleTo is used because the window is never shown
        // here, so isVisible would be false for every widget.
        QVERIFY(!Find<QWidget>(w, "Frame_Editor")->isVisibleTo(w));
        // For each of the four games and panes 0 to 3, only pane 0 is on show and only its button
        // is disabled. The other three buttons stay clickable.
        for (const char* game : {"Q1", "Q2", "Hl", "Q3"}) {
            for (int p = 0; p < 4; ++p) {
                // Names are built as, for example, "Cmd_Q2Menu(3)" and "Frame_Q2Menu(3)". The
                // index in parentheses is the pane.
                const QByteArray button = QByteArray("Cmd_") + game + "Menu(" + QByteArray::number(p) + ")";
                const QByteArray pane = QByteArray("Frame_") + game + "Menu(" + QByteArray::number(p) + ")";
                QCOMPARE(Find<QPushButton>(w, button)->isEnabled(), p != 0);
                // Visibility is judged against the pane's own parent widget, so a hidden page or
                // tab does not make every pane look hidden.
                QCOMPARE(Find<QGroupBox>(w, pane)->isVisibleTo(Find<QWidget>(w, pane)->parentWidget()),
                         p == 0);
            }
        }
        // Half-Life's fifth frame, index 4, holds the second controls page. It is hidden at start,
        // as halfLifeControlsHaveTwoPages relies on.
        QVERIFY(!Find<QGroupBox>(w, "Frame_HlMenu(4)")->isVisibleTo(w->gamePage(Game::HalfLife)));
        // The load is no step to undo.
        const QStringList history = {QStringLiteral("mnu_edit_undo"), QStringLiteral("mnu_edit_redo")};
        // Comparing two bools with != is an exclusive or. Each mnu_ action must be enabled unless
        // it is undo or redo, and those two must be disabled. The failure message names the
        // action.
        for (QAction* action : w->findChildren<QAction*>(QRegularExpression(QStringLiteral("^mnu_"))))
            QVERIFY2(action->isEnabled() != history.contains(action->objectName()),
                     qPrintable(action->objectName()));

        // Initial selections, then the saved Quake defaults over them.
        QCOMPARE(Find<QComboBox>(w, "Combo_Q1Control(0)")->currentText(), QStringLiteral("A"));
        // The second slot value from the file is shown through the same key list as slot 0.
        QCOMPARE(Find<QComboBox>(w, "Combo_Q1Control(7)")->currentText(), QStringLiteral("Space"));
        QCOMPARE(Find<QComboBox>(w, "Combo_Q1Control(1)")->currentIndex(), -1);
        // The first 97 keys, then those the game can bind: Quake has Scroll Lock, Quake II not.
        QCOMPARE(Find<QComboBox>(w, "Combo_Q1Control(1)")->count(), 104);
        QCOMPARE(Find<QComboBox>(w, "Combo_Q1Control(1)")->findText(QStringLiteral("Scroll Lock")), 102);
        QCOMPARE(Find<QComboBox>(w, "Combo_Q2Control(1)")->count(), 102);
        QCOMPARE(Find<QComboBox>(w, "Combo_Q2Control(1)")->findText(QStringLiteral("Scroll Lock")), -1);
        // The loaded host name reaches the line edit, and the colour index sets both the list
        // entry and the swatch's window colour.
        QCOMPARE(Find<QLineEdit>(w, "Txt_Q1Menu(0)")->text(), QStringLiteral("myhost"));
        QCOMPARE(Find<QComboBox>(w, "Combo_Q1Color(0)")->currentText(), QStringLiteral("04 - Red"));
        QCOMPARE(Find<QLabel>(w, "Lbl_Q1Color(0)")->palette().color(QPalette::Window), QColor(192, 0, 0));
        QCOMPARE(Find<QSlider>(w, "Slider_Q1Brightness")->value(), 7);
        // The brightness label is derived from the position. The keyboard rows show position 0
        // reads "0.50", so each step adds 0.05: 0.50 + 7 × 0.05 = 0.85.
        QCOMPARE(Find<QLineEdit>(w, "Lbl_Q1Brightness")->text(), QStringLiteral("0.85"));
        QVERIFY(Find<QCheckBox>(w, "Check_Q1AllwaysRun")->isChecked());
        // Quake II, Half-Life and Quake III had no defaults file here. Their lists show the
        // selections the pages start with.
        QCOMPARE(Find<QComboBox>(w, "Combo_Q2Model")->currentText(), QStringLiteral("Male"));
        QCOMPARE(Find<QComboBox>(w, "Combo_Q2Skin")->currentText(), QStringLiteral("Cipher"));
        QCOMPARE(Find<QComboBox>(w, "Combo_Q2Handness")->currentText(), QStringLiteral("Right"));
        QCOMPARE(Find<QComboBox>(w, "Combo_HlPlayerModel")->currentText(), QStringLiteral("Gordon"));
        QCOMPARE(Find<QComboBox>(w, "Combo_Q3Model")->currentText(), QStringLiteral("Anarki -Blue"));
        QCOMPARE(Find<QComboBox>(w, "Combo_Q3Control(24)")->currentText(), QStringLiteral("1"));
        QCOMPARE(Find<QComboBox>(w, "Combo_Q3Control(33)")->currentText(), QStringLiteral("0"));
        // The alias box of a page without a file still holds starting text.
        QCOMPARE(Find<QPlainTextEdit>(w, "Txt_Q2Alias")->toPlainText(), QStringLiteral("//Alias"));
        QCOMPARE(Find<QLineEdit>(w, "Lbl_Q3Handicap")->text(), QStringLiteral("(none)"));
        // A good load reports nothing to the user.
        QVERIFY(m_prompter.messages.empty());
    }

    // Drives the real start-up sequence: begin() shows the splash at once, and the main window
    // appears later from the event loop. The test waits for mainWindowShown to look at the end
    // state.
    void splashRunsStartupInOrder() {
        QTemporaryDir program;
        FakePrompter prompter;
        Startup startup(prompter, program.path());
        QVERIFY(startup.begin());
        SplashWindow* splash = startup.splash();
        QVERIFY(splash->isVisible());
        QCOMPARE(Find<QLabel>(splash, "lblProductName")->text(), QStringLiteral("Vevaruza Rore"));
        QCOMPARE(Find<QLabel>(splash, "lblVersion")->text(), QStringLiteral("Version " VR_PROJECT_VERSION));
        QCOMPARE(splash->tip(), QStringLiteral("Working..."));

        int progressWhenShown = -1;
        // Connected before the spy and run inside the signal, this lambda captures the bar's value
        // at the very moment the window is shown. That proves the bar had reached its maximum
        // first.
        connect(&startup, &Startup::mainWindowShown, this,
                [&] { progressWhenShown = splash->progressBar()->value(); });
        QSignalSpy shown(&startup, &Startup::mainWindowShown);
        // Spins the event loop for up to five seconds, so the asynchronous start-up steps can run.
        QVERIFY(shown.wait(5000));
        QCOMPARE(progressWhenShown, 200);
        QCOMPARE(splash->progressBar()->maximum(), 200);
        QCOMPARE(splash->tip(), QStringLiteral("Loading Complete. Standby..."));
        QVERIFY(!splash->isVisible());
        // The splash's timer must be stopped once loading is complete, not just the splash hidden.
        QVERIFY(!splash->timer()->isActive());
        QVERIFY(startup.mainWindow()->isVisible());
        QVERIFY(startup.mainWindow()->pages().duplicateRuleActive);

        // A second start in the same session is refused while this one holds the lock.
        FakePrompter second;
        // Same process, same runtime folder, while `startup` still holds the lock. begin() must
        // return false, build no window, and give exactly one Information box.
        Startup again(second, program.path());
        QVERIFY(!again.begin());
        QVERIFY(!again.mainWindow());
        QCOMPARE(second.messages.size(), size_t(1));
        QCOMPARE(second.messages[0].title, QStringLiteral("Duvododoza"));
        QCOMPARE(second.messages[0].text, QStringLiteral("Vevaruza is allready running"));
        QCOMPARE(second.messages[0].icon, Prompter::Icon::Information);
    }

    // Two real processes of the program are started, so the lock is tested between separate copies
    // rather than within one process.
    void secondCopyOfTheProgramEndsAtOnce() {
        // The program built with boxes that answer themselves on stderr.
        const QString program = QStringLiteral(VR_AUTO_ANSWER_APP);
        QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets both copies run without any display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The two copies share this runtime folder with each other, but not with this test process
        // and its own runtime folder.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("TMPDIR"), runtime.path());
        // The user's settings of the copies: the first-start question answered, nothing of the user's.
        QTemporaryDir config;
        // QSettings' INI file for the copies, under the private XDG_CONFIG_HOME. It answers the
        // first-start question beforehand, so neither copy stops to ask.
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("vevaruza-rore"))));
        QFile settings(config.filePath(QStringLiteral("vevaruza-rore/vevaruza-rore.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[FirstStart]\nPages=empty\n");
        settings.close();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(program);
        QVERIFY(first.waitForStarted());
        // Polls for up to ten seconds until the first copy's lock file exists. Starting the second
        // copy earlier could let it win the lock instead.
        QTRY_VERIFY_WITH_TIMEOUT(
            !QDir(runtime.path()).entryList({QStringLiteral("vevaruza-rore-*.lock")}).isEmpty(), 10000);

        // A copy that opened its main window would wait for the user; this one must end by itself.
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(program);
        // A second copy that waited for the user would run past twenty seconds and fail here,
        // rather than hang the suite.
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // The auto-answer build writes each box as "message: title: text" on stderr. Exactly one
        // line, the already-running notice, is expected.
        QCOMPARE(QString::fromLocal8Bit(second.readAllStandardError()).trimmed(),
                 QStringLiteral("message: Duvododoza: Vevaruza is allready running"));

        // The first copy must still be alive after the second has ended. It is then killed, and
        // its stderr must show no box at all.
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
        QVERIFY(QString::fromLocal8Bit(first.readAllStandardError()).indexOf(QStringLiteral("message:")) < 0);
    }

    // The application's names decide where an installed copy keeps its defaults.
    void desktopProgramsPerUserFolders() {
        QTemporaryDir xdg;
        // The name, font and two environment variables are saved first. SetUpDesktopApplication
        // and the overrides below touch process-wide state that later tests share.
        const QString name = QApplication::applicationName();
        const QFont font = QApplication::font();
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg.filePath(QStringLiteral("data"))));
        SetUpDesktopApplication();
        // Read while the private XDG folders are still in force, before anything is restored.
        const UserFolders user = StandardUserFolders();
        QApplication::setApplicationName(name);
        QApplication::setFont(font);
        // qgetenv gives a null array for a variable that was unset. Such a variable is unset again
        // rather than set to an empty value.
        for (const auto& [variable, value] :
             {std::pair{"XDG_CONFIG_HOME", config}, std::pair{"XDG_DATA_HOME", data}}) {
            if (value.isNull())
                qunsetenv(variable);
            else
                qputenv(variable, value);
        }
        // Both folders are expected with the application's folder name and a trailing slash.
        QCOMPARE(user.config, xdg.filePath(QStringLiteral("config/vevaruza-rore/")));
        QCOMPARE(user.data, xdg.filePath(QStringLiteral("data/vevaruza-rore/")));
    }

    // Only a lock another copy holds stops the start; a folder in its place does not.
    void aLockThatCannotBeTakenIsNoOtherCopy() {
        // A folder is created where the lock file would go. The lock cannot be taken as a file,
        // but no other copy holds it either.
        const QString lockPath = InstanceLockPath();
        QVERIFY(QDir().mkdir(lockPath));
        // The guard removes the folder even when a QVERIFY returns early, so later tests find the
        // lock path free.
        const auto unblock = qScopeGuard([&] { QDir().rmdir(lockPath); });
        QTemporaryDir program;
        FakePrompter prompter;
        Startup startup(prompter, program.path());
        // QTest fails the test if this warning never arrives. The guard being off must be reported
        // on the log, not left silent.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^The single-copy guard is off: .*\\.lock is not a file\\.$")));
        // Start-up still goes ahead and shows the window, with no box for the user.
        QVERIFY(startup.begin());
        QSignalSpy shown(&startup, &Startup::mainWindowShown);
        QVERIFY(shown.wait(5000));
        QVERIFY(startup.mainWindow()->isVisible());
        QVERIFY(prompter.messages.empty());
    }

    // A user who may not write the runtime folder.
    void aRuntimeFolderThatCannotBeWrittenIsNoOtherCopy() {
#ifdef Q_OS_LINUX
        // The test needs a second account to act as. It skips when none is available, or when the
        // switch did not change user, since the folder would then be writable.
        QString why;
        const std::optional<test::TestUser> user = test::UnprivilegedUser(&why);
        if (!user) QSKIP(qPrintable(why));
        if (!user->switched) QSKIP("the runtime folder is this user's own");
        // The program's folder where the user can reach it; the runtime folder is root's.
        QTemporaryDir program(QStringLiteral("/tmp/vevaruza-rore-test-XXXXXX"));
        QFile::setPermissions(program.path(),
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        // Kept for the rest of the scope, so the Startup below runs under the other user's file
        // access.
        const test::FileAccessAs asUser(*user);
        FakePrompter prompter;
        Startup startup(prompter, program.path());
        // Here the lock file cannot be created at all. That too turns the guard off with a
        // warning, instead of refusing to start.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^The single-copy guard is off: .*\\.lock may not be created\\.$")));
        QVERIFY(startup.begin());
        QSignalSpy shown(&startup, &Startup::mainWindowShown);
        QVERIFY(shown.wait(5000));
        QVERIFY(prompter.messages.empty());
#else
        QSKIP("permission tests run on Linux only");
#endif
    }

    void aDamagedDefaultsFileIsNotedOnStderrOnly() {
        QTemporaryDir program;
        WriteFile(program.path() + QStringLiteral("/Numeric.q_2"), QByteArray(" 5 \r\nnot a number\r\n"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Numeric\\.q_2:2: ")));
        MainWindow* w = open(program.path());
        QVERIFY(m_prompter.messages.empty());
        QVERIFY(w->pages().duplicateRuleActive);
        // Even the valid first line is not applied: a file with any unreadable line leaves Quake
        // II's bindings as they were.
        QCOMPARE(w->pages().page<Game::Quake2>().binding(q2::Slot::Attack),
                 kNoSelection); // an unreadable file applies nothing
    }

    void pagesBehindOtherTabsAreMadeOnceTheWindowIsUp() {
        m_prompter = FakePrompter();
        // Built and loaded by hand instead of through open(), so the state between load() and show
        // can be looked at.
        m_window = std::make_unique<MainWindow>(m_prompter);
        QTemporaryDir empty;
        m_window->load(empty.path());
        // load() builds the page of the first tab at once. The Quake II widgets do not exist yet.
        QVERIFY(m_window->findChild<QComboBox*>(QStringLiteral("Combo_Q1Control(0)")));
        QVERIFY(!m_window->findChild<QComboBox*>(QStringLiteral("Combo_Q2Model")));
        // Pages behind other tabs are made from the event loop once the window is shown. QTRY
        // polls until the Quake II model list appears.
        m_window->showCentred();
        QTRY_VERIFY(m_window->findChild<QComboBox*>(QStringLiteral("Combo_Q2Model")));
        // Made late, they show the page as start-up left it.
        QCOMPARE(Find<QComboBox>(m_window.get(), "Combo_Q2Model")->currentText(), QStringLiteral("Male"));
        QCOMPARE(Find<QComboBox>(m_window.get(), "Combo_Q2Skin")->currentText(), QStringLiteral("Cipher"));
        QCOMPARE(Find<QComboBox>(m_window.get(), "Combo_Q3Control(33)")->currentText(), QStringLiteral("0"));
        // The late-made page opens on its controls pane, like the others. The Multiplayer pane and
        // the tab must then be switched to before the model list is on screen.
        QVERIFY(Find<QComboBox>(m_window.get(), "Combo_Q2Control(0)")
                    ->isVisibleTo(m_window->gamePage(Game::Quake2)));
        m_window->gamePage(Game::Quake2)->showPane(Pane::Multiplayer);
        m_window->findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game"))->setCurrentIndex(1);
        QTRY_VERIFY(Find<QComboBox>(m_window.get(), "Combo_Q2Model")->isVisible());
    }

    void paneButtonsBringTheirPaneForward() {
        MainWindow* w = open();
        GamePage* quake2 = w->gamePage(Game::Quake2);
        // Button 3 brings pane 3, the alias pane, forward on the Quake II page alone. That button
        // turns disabled, and pane 0's button turns usable again.
        Find<QPushButton>(w, "Cmd_Q2Menu(3)")->click();
        QCOMPARE(quake2->currentPane(), Pane::Alias);
        QVERIFY(Find<QPlainTextEdit>(w, "Txt_Q2Alias")->isVisibleTo(quake2));
        QVERIFY(!Find<QPushButton>(w, "Cmd_Q2Menu(3)")->isEnabled());
        QVERIFY(Find<QPushButton>(w, "Cmd_Q2Menu(0)")->isEnabled());
        QVERIFY(!Find<QGroupBox>(w, "Frame_Q2Menu(0)")->isVisibleTo(quake2));
        // Each page keeps its own current pane. Quake stays on Controls.
        QCOMPARE(w->gamePage(Game::Quake)->currentPane(), Pane::Controls);
        QVERIFY(Find<QGroupBox>(w, "Frame_Q1Menu(0)")->isVisibleTo(w->gamePage(Game::Quake)));
        QCOMPARE(Find<QPushButton>(w, "Cmd_Q3Menu(1)")->text(), QStringLiteral("Misc"));
        QCOMPARE(Find<QPushButton>(w, "Cmd_HlMenu(1)")->text(), QStringLiteral("Multiplay"));
    }

    void halfLifeControlsHaveTwoPages() {
        MainWindow* w = open();
        GamePage* hl = w->gamePage(Game::HalfLife);
        auto visible = [&](const char* name) { return Find<QWidget>(w, name)->isVisibleTo(hl); };
        // On the first controls page, paging buttons 1 and 2 are disabled, and only slots up to 19
        // are on show.
        QVERIFY(!Find<QPushButton>(w, "Cmd_HlControls(1)")->isEnabled());
        QVERIFY(!Find<QPushButton>(w, "Cmd_HlControls(2)")->isEnabled());
        QVERIFY(visible("Combo_HlControl(19)") && !visible("Combo_HlControl(20)"));

        // Button 0 turns to the second controls page, which is Frame_HlMenu(4) with slots up to
        // 38. While it shows, the Controls pane button is disabled as well.
        Find<QPushButton>(w, "Cmd_HlControls(0)")->click();
        QVERIFY(visible("Frame_HlMenu(4)") && !visible("Frame_HlMenu(0)"));
        QVERIFY(visible("Combo_HlControl(38)"));
        QVERIFY(!Find<QPushButton>(w, "Cmd_HlMenu(0)")->isEnabled());
        // Button 3 turns back from the second page to the first.
        Find<QPushButton>(w, "Cmd_HlControls(3)")->click();
        QVERIFY(visible("Frame_HlMenu(0)") && !visible("Frame_HlMenu(4)"));

        // "Controls" always brings the first page back.
        Find<QPushButton>(w, "Cmd_HlControls(0)")->click();
        Find<QPushButton>(w, "Cmd_HlMenu(2)")->click();
        QVERIFY(visible("Frame_HlMenu(2)") && !visible("Frame_HlMenu(4)"));
        Find<QPushButton>(w, "Cmd_HlMenu(0)")->click();
        QVERIFY(visible("Frame_HlMenu(0)") && !visible("Frame_HlMenu(4)"));
    }

    void shortcutsReachTheirActions_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("action");
        const QString slot = QStringLiteral("Combo_Q1Control(3)");
        const QString alias = QStringLiteral("Txt_Q1Alias");
        const QString host = QStringLiteral("Txt_Q1Menu(0)");
        const QString name = QStringLiteral("Txt_Q1Menu(1)");
        const QString editor = QStringLiteral("RichTextBox_Editor");
        // Ctrl+E is the row of interest. On X it is also the text boxes' end-of-line key, so the
        // window must take it back from them.
        const QKeySequence ctrlE(Qt::CTRL | Qt::Key_E), ctrlO(Qt::CTRL | Qt::Key_O),
            ctrlS(Qt::CTRL | Qt::Key_S);
        QTest::newRow("Ctrl+O") << slot << ctrlO << "mnu_file_open";
        QTest::newRow("Ctrl+S") << slot << ctrlS << "mnu_file_save_default";
        QTest::newRow("F12") << slot << QKeySequence(Qt::Key_F12) << "mnu_file_save_as";
        QTest::newRow("Ctrl+E") << slot << ctrlE << "mnu_file_exit";
        QTest::newRow("Ctrl+S in the alias box") << alias << ctrlS << "mnu_file_save_default";
        QTest::newRow("Ctrl+E in the alias box") << alias << ctrlE << "mnu_file_exit";
        QTest::newRow("Ctrl+E in the host name box") << host << ctrlE << "mnu_file_exit";
        QTest::newRow("Ctrl+S in the host name box") << host << ctrlS << "mnu_file_save_default";
        QTest::newRow("F12 in the host name box") << host << QKeySequence(Qt::Key_F12) << "mnu_file_save_as";
        QTest::newRow("Ctrl+O in a text box") << name << ctrlO << "mnu_file_open";
        QTest::newRow("Ctrl+E in the editor") << editor << ctrlE << "mnu_file_exit";
        QTest::newRow("Ctrl+O in the editor") << editor << ctrlO << "mnu_file_open";
    }
    // Each row puts the focus in a given control, presses the keys, and expects the named action
    // to fire exactly once.
    void shortcutsReachTheirActions() {
        QFETCH(QString, focus);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, action);
        // On an X server the text boxes want Ctrl+E for themselves.
        const bool xcb = QGuiApplication::platformName() == QLatin1String("xcb");
        // On xcb, this first confirms that Ctrl+E really is a platform end-of-line binding, so the
        // row tests an override and not a free key.
        if (xcb && keys == QKeySequence(Qt::CTRL | Qt::Key_E))
            QVERIFY(QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine).contains(keys));
        MainWindow* w = openShown();
        auto* target = w->findChild<QWidget*>(focus);
        QVERIFY(target);
        // The editor is opened through its slot, so its text box becomes visible and can take the
        // focus.
        if (focus == QLatin1String("RichTextBox_Editor"))
            QMetaObject::invokeMethod(w->findChild<QWidget*>(QStringLiteral("Frame_Editor")), "editorOpened");
        // Walks up from the target. A group box on the Quake page is a pane, and its index is read
        // from a name such as "Frame_Q1Menu(1)": the text after '(' is "1)", chopped to "1". That
        // pane is shown so the target can take focus.
        for (QWidget* p = target->parentWidget(); p; p = p->parentWidget()) {
            if (auto* pane = qobject_cast<QGroupBox*>(p); pane && w->gamePage(Game::Quake)->isAncestorOf(pane)) {
                const int index = pane->objectName().section(QLatin1Char('('), 1).chopped(1).toInt();
                w->gamePage(Game::Quake)->showPane(static_cast<Pane>(index));
            }
        }
        target->setFocus();
        // Focus arrives through window events, so the check polls instead of testing at once.
        QTRY_VERIFY(target->hasFocus());
        QSignalSpy triggered(w->findChild<QAction*>(action), &QAction::triggered);
        QTest::keySequence(target, keys);
        // Exactly one trigger: the key must neither be swallowed by the focused box nor fire the
        // action twice.
        QCOMPARE(triggered.size(), 1);
    }

    void shortcutsReachTheirActionsWithADesktopKeyboard() {
        // Offscreen, text boxes take no Ctrl key; on an X server they take Ctrl+E as "end of line".
        // So the test above runs again in a copy of this program on a bare X server of its own.
        const XServerRun run = RunOnPrivateXServer("shortcutsReachTheirActions");
        if (!run.xvfb) QSKIP("Xvfb is not installed: no X server to run the desktop keyboard on");
        QVERIFY2(run.passed, run.output.constData());
        // Checks that the X-specific row really ran, so a pass cannot come from a run that dropped
        // it.
        QVERIFY2(run.output.contains("Ctrl+E in the host name box"), run.output.constData());
    }

    void sliderMovedByKeyboardShowsItsValueAtOnce_data() {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        // Key codes are kept as plain ints so they fit in a QList<int> column.
        const int right = Qt::Key_Right, left = Qt::Key_Left, end = Qt::Key_End, home = Qt::Key_Home,
                  pageUp = Qt::Key_PageUp;
        QTest::newRow("brightness 7") << Game::Quake << "Slider_Q1Brightness"
                                      << "Lbl_Q1Brightness" << QList<int>(7, right) << 7 << "0.85";
        QTest::newRow("brightness back to 0")
            << Game::Quake << "Slider_Q1Brightness"
            << "Lbl_Q1Brightness" << QList<int>{right, right, home} << 0 << "0.50";
        QTest::newRow("volume to the top") << Game::Quake << "Slider_Q1Volume"
                                           << "Lbl_Q1Volume" << QList<int>{end} << 10 << "1.0";
        // From 0, Right and then PageUp are expected to end at 50, the page step taking the slider
        // by tens.
        QTest::newRow("screen size by tens") << Game::Quake << "Slider_Q1ScreenSize"
                                             << "Lbl_Q1Screensize" << QList<int>{right, pageUp} << 50 << "50";
        // The handicap starts at 100, shown as "(none)". One Left gives 99, shown as a plain
        // number, and Right brings back "(none)".
        QTest::newRow("handicap 99") << Game::Quake3 << "Slider_Q3Handicap"
                                     << "Lbl_Q3Handicap" << QList<int>{left} << 99 << "99";
        QTest::newRow("handicap back to none")
            << Game::Quake3 << "Slider_Q3Handicap"
            << "Lbl_Q3Handicap" << QList<int>{left, right} << 100 << "(none)";
        QTest::newRow("joystick threshold")
            << Game::Quake3 << "Slider_Q3Joysticktreshold"
            << "Lbl_Q3Joysticktreshold" << QList<int>{right, right} << 1 << "1.15";
        QTest::newRow("half-life sensitivity by ten")
            << Game::HalfLife << "Slider_HlMouseSensitivity"
            << "Lbl_HlMouseSensitivity" << QList<int>{pageUp} << 11 << "11";
    }
    // Keys go to the slider without showing the window. The label must change without any
    // event-loop wait, and the page's stored position must match the slider.
    void sliderMovedByKeyboardShowsItsValueAtOnce() {
        QFETCH(Game, game);
        QFETCH(QString, slider);
        QFETCH(QString, label);
        QFETCH(QList<int>, keys);
        QFETCH(int, position);
        QFETCH(QString, text);
        MainWindow* w = open();
        auto* s = w->findChild<QSlider*>(slider);
        for (int key : keys)
            QTest::keyClick(s, static_cast<Qt::Key>(key));
        QCOMPARE(s->value(), position);
        QCOMPARE(w->findChild<QLineEdit*>(label)->text(), text);
        const GameSettings& page = w->pages().page(game);
        QCOMPARE(page.sliderPosition(SettingIndex(page, slider)), position);
    }

    void leavingASlotWithAKeyUsedElsewhereClearsIt() {
        MainWindow* w = openShown();
        auto& quake = w->pages().page<Game::Quake>();
        // Set from code, this leaves Attack on entry 1 without any warning.
        quake.setBinding(q1::Slot::Attack, 1); // "Attack:" on Mouse1
        auto* run = Find<QComboBox>(w, "Combo_Q1Control(7)");
        // Choosing a held key in Run is stored at once, with no box, while the focus stays in that
        // slot.
        ChooseEntry(run, 1);
        QCOMPARE(quake.binding(q1::Slot::Run), 1);
        QVERIFY(m_prompter.messages.empty());
        // Moving the focus to the next slot leaves Run. That brings one box, clears Run to
        // "(none)" and keeps Attack's key.
        Find<QComboBox>(w, "Combo_Q1Control(8)")->setFocus();
        QCOMPARE(m_prompter.messages.size(), size_t(1));
        QCOMPARE(m_prompter.messages[0].title, QStringLiteral("Vevaruza Rore"));
        QCOMPARE(m_prompter.messages[0].text, QStringLiteral("You can't use the same key twice"));
        QCOMPARE(run->currentText(), QStringLiteral("(none)"));
        QCOMPARE(quake.binding(q1::Slot::Attack), 1);
    }

    // A slot's list holds the keys its game can bind: an entry past the first 97 is its key.
    void addedKeysInTheSlotLists() {
        MainWindow* w = openShown();
        w->findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game"))
            ->setCurrentIndex(GameIndex(Game::HalfLife));
        auto& hl = w->pages().page<Game::HalfLife>();
        auto* box = Find<QComboBox>(w, "Combo_HlControl(0)");
        // Choosing an extra key stores that key's index from KeyIndex, not its position in the
        // list.
        ChooseEntry(box, box->findText(QStringLiteral("Scroll Lock")));
        QCOMPARE(hl.binding(hl::Slot::Forward), KeyIndex("Scroll Lock"));
        // A key outside Half-Life's offered keys is refused from code too, and the earlier binding
        // stays.
        hl.setBinding(hl::Slot::Forward, KeyIndex("Num Lock")); // Half-Life has none: refused
        QCOMPARE(hl.binding(hl::Slot::Forward), KeyIndex("Scroll Lock"));
        hl.setBinding(hl::Slot::Forward, KeyIndex("Mouse5"));
        QCOMPARE(box->currentText(), QStringLiteral("Mouse5"));
        // The list holds exactly the keys OfferedKeys gives for Half-Life.
        QCOMPARE(box->count(), static_cast<int>(OfferedKeys(Game::HalfLife).size()));
    }

    void leavingASlotWhoseKeyTwoOthersHoldWarnsTwice() {
        MainWindow* w = openShown();
        auto& q2 = w->pages().page<Game::Quake2>();
        w->findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game"))->setCurrentIndex(1);
        // Duplicates set from code bring no box. Only leaving a slot checks it against the others.
        q2.setBinding(q2::Slot::Attack, 11); // a duplicate left by loaded defaults
        q2.setBinding(q2::Slot::HelpComputer, 11);
        auto* slot = Find<QComboBox>(w, "Combo_Q2Control(5)");
        // Slot 5 takes the key two other slots share. Leaving it warns once for each holder, and
        // clears only slot 5, to 0, the "(none)" entry.
        ChooseEntry(slot, 11);
        Find<QComboBox>(w, "Combo_Q2Control(6)")->setFocus();
        QCOMPARE(m_prompter.messages.size(), size_t(2));
        QCOMPARE(q2.binding(q2::Slot::TurnRight), 0);
        QCOMPARE(q2.binding(q2::Slot::Attack), 11);
        QCOMPARE(q2.binding(q2::Slot::HelpComputer), 11);
    }

    void onlyMovingToAnotherControlLeavesTheSlot() {
        // "Run:" holds "A" as "Attack:" does, both from the saved defaults.
        QTemporaryDir program;
        // runKey 22 puts Run on slot 0's key, so the loaded defaults already hold a duplicate.
        WriteFile(program.path() + QStringLiteral("/Numeric.q_1"), QuakeNumeric(22));
        MainWindow* w = openShown(program.path());
        const auto& quake = w->pages().page<Game::Quake>();
        QCOMPARE(quake.binding(q1::Slot::Run), 22);
        auto* run = Find<QComboBox>(w, "Combo_Q1Control(7)");
        run->setFocus(Qt::MouseFocusReason);
        QVERIFY(run->hasFocus());
        // Sends Escape up to three times to whichever popup is active, or else to the focus
        // widget, until the focus is back in Run. QTRY then waits for it.
        const auto backInTheSlot = [&] {
            // Escape closes a list or menu, a second one leaves the menu bar.
            for (int i = 0; i < 3 && !run->hasFocus(); ++i) {
                QWidget* popup = QApplication::activePopupWidget();
                QTest::keyClick(popup ? popup : QApplication::focusWidget(), Qt::Key_Escape);
            }
            QTRY_VERIFY(run->hasFocus());
        };

        // The list's own popup, the first time and again, by code and by F4 / Alt+Down.
        run->showPopup();
        QTRY_VERIFY(run->view()->isVisible());
        QVERIFY(run->view()->hasFocus());
        backInTheSlot();
        // F4 and Alt+Down are the keyboard ways to open a combo box's list.
        for (const QKeyCombination keys : {QKeyCombination(Qt::Key_F4), Qt::ALT | Qt::Key_Down}) {
            QTest::keyClick(run, keys.key(), keys.keyboardModifiers());
            QTRY_VERIFY(run->view()->isVisible());
            backInTheSlot();
        }
        // The menu bar by its access keys.
        for (const Qt::Key key : {Qt::Key_F, Qt::Key_E}) {
            QTest::keyClick(run, key, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
            QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            backInTheSlot();
        }
        // Another window taking the keyboard, and back.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTRY_VERIFY(run->hasFocus());
        QVERIFY(m_prompter.messages.empty());
        QCOMPARE(quake.binding(q1::Slot::Run), 22);

        // Tab to the next control leaves the slot.
        QTest::keyClick(run, Qt::Key_Tab);
        QVERIFY(!run->hasFocus());
        QCOMPARE(m_prompter.messages.size(), size_t(1));
        QCOMPARE(m_prompter.messages[0].text, QStringLiteral("You can't use the same key twice"));
        QCOMPARE(quake.binding(q1::Slot::Run), 0);
        QCOMPARE(quake.binding(q1::Slot::Attack), 22);
    }

    void widgetsFollowThePage() {
        MainWindow* w = open();
        auto& quake = w->pages().page<Game::Quake>();
        auto& q2 = w->pages().page<Game::Quake2>();
        auto* skins = Find<QComboBox>(w, "Combo_Q2Skin");

        // The user's choice of model refills the skins and picks the first.
        Find<QPushButton>(w, "Cmd_Q2Menu(1)")->click();
        ChooseEntry(skins, 18);
        QCOMPARE(skins->currentText(), QStringLiteral("kw_orange"));
        // Choosing model 1 refills the skins with that model's 18, selects the first one, and
        // drops the old model's skins.
        ChooseEntry(Find<QComboBox>(w, "Combo_Q2Model"), 1);
        QCOMPARE(q2.listPosition(q2::Model), 1);
        QCOMPARE(skins->count(), 18);
        QCOMPARE(skins->currentText(), QStringLiteral("Athena"));
        QCOMPARE(skins->findText(QStringLiteral("kw_orange")), -1);

        // Set from code: the same side effects.
        q2.setListPosition(q2::Model, 2);
        QCOMPARE(Find<QComboBox>(w, "Combo_Q2Model")->currentText(), QStringLiteral("Cyborg"));
        QCOMPARE(skins->count(), 11);
        QCOMPARE(skins->currentText(), QStringLiteral("Oni911"));
        // Position -1 leaves the model unselected and the skin list empty, at index -1.
        q2.setListPosition(q2::Model, -1);
        QCOMPARE(skins->count(), 0);
        QCOMPARE(skins->currentIndex(), -1);

        auto* swatch = Find<QLabel>(w, "Lbl_Q1Color(1)");
        // Colour entry 10 paints the swatch. With no selection (-1), the swatch falls back to the
        // palette's Button colour.
        quake.setListPosition(q1::PantsColor, 10);
        QCOMPARE(swatch->palette().color(QPalette::Window), QColor(255, 224, 192));
        quake.setListPosition(q1::PantsColor, -1);
        QCOMPARE(swatch->palette().color(QPalette::Window), swatch->palette().color(QPalette::Button));

        quake.setSlider(q1::MouseSpeed, 20);
        QCOMPARE(Find<QSlider>(w, "Slider_Q1MouseSpeed")->value(), 20);
        QCOMPARE(Find<QLineEdit>(w, "Lbl_Q1MouseSpeed")->text(), QStringLiteral("20"));
        // The label can be set apart from the slider. It shows "17" while the stored position
        // stays 20.
        quake.setSliderLabel(q1::MouseSpeed, QStringLiteral("17"));
        QCOMPARE(Find<QLineEdit>(w, "Lbl_Q1MouseSpeed")->text(), QStringLiteral("17"));
        QCOMPARE(quake.sliderPosition(q1::MouseSpeed), 20);
        quake.setChecked(q1::Crosshair, true);
        QVERIFY(Find<QCheckBox>(w, "Check_Q1Crosshair")->isChecked());
        quake.setText(q1::Alias, QStringLiteral("alias +x\nbind y"));
        QCOMPARE(Find<QPlainTextEdit>(w, "Txt_Q1Alias")->toPlainText(), QStringLiteral("alias +x\nbind y"));
        // Binding 96 is shown as the list entry at that key index.
        quake.setBinding(q1::Slot::TeamMessage, 96);
        QCOMPARE(Find<QComboBox>(w, "Combo_Q1Control(20)")->currentText(), QStringLiteral("Num. Enter"));

        // And the user's edits reach the page.
        QTest::keyClicks(Find<QLineEdit>(w, "Txt_Q1Menu(1)"), QStringLiteral("!"));
        QCOMPARE(quake.text(q1::PlayerName), QStringLiteral("(none)!"));
        Find<QCheckBox>(w, "Check_Q1Lookspring")->click();
        QVERIFY(quake.checked(q1::Lookspring));
        QTest::keyClicks(Find<QPlainTextEdit>(w, "Txt_Q1Alias"), QStringLiteral("z"));
        QVERIFY(quake.text(q1::Alias).contains(QLatin1Char('z')));
    }

    // The names and numbers the games would cut, refuse or misread cannot be typed or pasted.
    void textBoxesTakeWhatTheirGameKeeps_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("box");
        // 0 means no length limit. Such a box is tested only for the characters it refuses.
        QTest::addColumn<int>("longest");   // 0: any length
        QTest::addColumn<QString>("refused"); // characters refused
        const auto row = [](Game game, const char* box, int longest, const char* refused) {
            QTest::newRow(box) << GameIndex(game) << QString::fromLatin1(box) << longest << QString::fromLatin1(refused);
        };
        row(Game::Quake, "Txt_Q1Menu(0)", 15, "\\");
        row(Game::Quake, "Txt_Q1Menu(1)", 15, "\\");
        row(Game::Quake2, "Txt_Q2Menu(0)", 63, "\\");
        row(Game::Quake2, "Txt_Q2Menu(1)", 15, "\\");
        row(Game::HalfLife, "Txt_HlPlayerName", 31, "\\");
        // The decal limit box is a number box, so letters, spaces, signs and points are refused.
        row(Game::HalfLife, "Txt_HlMultiplayerdecallimit", 0, "x ;-.");
        row(Game::Quake3, "Txt_Q3Menu(0)", 31, "\\;");
        row(Game::Quake3, "Txt_Q3Menu(1)", 31, "\\;");
    }
    void textBoxesTakeWhatTheirGameKeeps() {
        QFETCH(int, game);
        QFETCH(QString, box);
        QFETCH(int, longest);
        QFETCH(QString, refused);
        MainWindow* w = openShown();
        // Rows store the game as its tab index. It is turned back into a Game for the page, and
        // used as is for the tab strip.
        const Game g = *GameAtIndex(game);
        Find<QTabWidget>(w, "Tabstrip_Game")->setCurrentIndex(game);
        w->gamePage(g)->showPane(Pane::Multiplayer);
        auto* edit = w->findChild<QLineEdit*>(box);
        GameSettings& page = w->pages().page(g);
        const int s = SettingIndex(page, box);
        edit->setFocus();
        edit->selectAll();
        // Deleting everything first makes the page's text empty, so the typing below starts from
        // nothing.
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(page.text(s), QString());

        // Typed: what fits goes in, the rest is refused with a word why.
        QTest::keyClicks(edit, QString(70, QLatin1Char('7')));
        // With a limit of 15, seventy typed sevens leave fifteen. Without a limit, all seventy are
        // kept.
        const QString kept = longest > 0 ? QString(longest, QLatin1Char('7')) : QString(70, QLatin1Char('7'));
        QCOMPARE(edit->text(), kept);
        QCOMPARE(page.text(s), kept);
        // Typing past the limit shows a tool tip that names the limit.
        if (longest > 0) QTRY_VERIFY(QToolTip::text().contains(QString::number(longest)));
        // Backspace frees one place. Each refused character below is then turned away for what it
        // is, not for lack of room, and still leaves fourteen sevens in the 15 case.
        QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar c : refused) {
            QToolTip::hideText();
            QTest::keyClicks(edit, QString(c));
            QCOMPARE(edit->text(), kept.chopped(1));
            QTRY_VERIFY(!QToolTip::text().isEmpty());
        }
        // Pasted: a text that does not fit is refused whole.
        QGuiApplication::clipboard()->setText(QStringLiteral("A") + refused + QString(80, QLatin1Char('9')));
        edit->paste();
        QCOMPARE(edit->text(), kept.chopped(1));
        QCOMPARE(page.text(s), kept.chopped(1));

        // Loaded: shown and kept as it is; it may shrink, but nothing more goes in.
        const QString loaded = refused + QString(100, QLatin1Char('8'));
        // Text set by the page is shown as it is, even past the limit or with refused characters.
        page.setText(s, loaded);
        QCOMPARE(edit->text(), loaded);
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(page.text(s), loaded.chopped(1));
        // After one Backspace, a limited box still takes nothing more. The number box, with no
        // limit, takes the digits.
        QTest::keyClicks(edit, QStringLiteral("88"));
        // (a number box holds no more non-digits than it did: digits go in)
        QCOMPARE(page.text(s), longest > 0 ? loaded.chopped(1) : loaded.chopped(1) + QStringLiteral("88"));
    }

    void captionsFitTheirPlaces() {
        // Uses the widgets' own font metrics. Labels may be at most one pixel short in height, and
        // buttons need 8 pixels beyond their text.
        MainWindow* w = open();
        for (const Game g : kAllGames) {
            for (QLabel* label : w->gamePage(g)->findChildren<QLabel*>()) {
                if (label->text().isEmpty()) continue;
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
                QVERIFY2(label->fontMetrics().height() <= label->height() + 1, qPrintable(label->text()));
            }
            for (QCheckBox* box : w->gamePage(g)->findChildren<QCheckBox*>())
                QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
            for (QPushButton* button : w->gamePage(g)->findChildren<QPushButton*>())
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                         qPrintable(button->text()));
        }
        // The widest binding caption, whole.
        auto* hl = w->gamePage(Game::HalfLife);
        bool found = false;
        for (QLabel* label : hl->findChildren<QLabel*>()) {
            if (label->text() != QStringLiteral("Move right (strafe):")) continue;
            found = true;
            QCOMPARE(label->width(), 89);
        }
        QVERIFY(found);
    }

    void longListsOpenTwentyRowsAtTheCurrentEntry_data() {
        QTest::addColumn<Game>("game");
        QTest::addColumn<int>("pane");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("entry");
        QTest::newRow("key list at (none)") << Game::Quake << int(Pane::Controls) << "Combo_Q1Control(3)" << 0;
        QTest::newRow("key list halfway") << Game::Quake << int(Pane::Controls) << "Combo_Q1Control(12)" << 50;
        QTest::newRow("key list at its end") << Game::HalfLife << int(Pane::Controls) << "Combo_HlControl(9)" << 96;
        QTest::newRow("player models") << Game::Quake3 << int(Pane::Multiplayer) << "Combo_Q3Model" << 80;
    }
    void longListsOpenTwentyRowsAtTheCurrentEntry() {
        QFETCH(Game, game);
        QFETCH(int, pane);
        QFETCH(QString, list);
        QFETCH(int, entry);
        // The box is shown and its current entry set before the popup opens. The popup must open
        // at that entry.
        MainWindow* w = openShown();
        w->findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game"))->setCurrentIndex(GameIndex(game));
        w->gamePage(game)->showPane(static_cast<Pane>(pane));
        auto* box = w->findChild<QComboBox*>(list);
        box->setCurrentIndex(entry);
        QTRY_VERIFY(box->isVisible());
        box->showPopup();
        QAbstractItemView* view = box->view();
        QTRY_VERIFY(view->isVisible());

        // Integer division of the viewport's height by the first row's height. A 400-pixel view
        // with 20-pixel rows gives 20, inside the accepted 18 to 21.
        const int rows = view->viewport()->height() / view->sizeHintForRow(0);
        QVERIFY2(rows >= 18 && rows <= 21, qPrintable(QString::number(rows)));
        QVERIFY(view->verticalScrollBar()->isVisible());
        QCOMPARE(view->currentIndex().row(), entry);
        // The current row must be scrolled into the viewport, not just selected.
        QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
        // It drops down from its box.
        const QRect popup = view->window()->geometry();
        const QRect field(box->mapToGlobal(QPoint()), box->size());
        // The popup must lie wholly below or wholly above the box, never over it.
        QVERIFY(popup.top() >= field.bottom() || popup.bottom() <= field.top());
        box->hidePopup();
    }

    // Every English caption fits the width its table gives it, in the pages' first-choice font at
    // its size, read from the font file the tests ship: the run-time widening and eliding are for
    // other languages and fonts, never needed here.
    void captionsFitTheWidthsOfTheTables() {
        // The pixel size is 8 × 96 / 72 ≈ 10.67. The font file comes from the build, so widths do
        // not depend on the fonts installed.
        const QRawFont font(QStringLiteral(VR_TEST_FONT), 8.0 * 96 / 72); // 8 points at 96 dpi
        QVERIFY(font.isValid());
        QCOMPARE(font.familyName(), QStringLiteral("Liberation Sans Narrow"));
        // Adds up the kerned advances of the text's glyphs and rounds up. Advances totalling 52.3
        // pixels count as 53.
        const auto width = [&](const char* text) {
            const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromLatin1(text));
            qreal advance = 0;
            for (const QPointF& a : font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances))
                advance += a.x();
            return std::ceil(advance);
        };
        // A check box's box and the gap to its text, as Qt's own style draws them.
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Fusion")));
        const int box = style->pixelMetric(QStyle::PM_IndicatorWidth) +
                        style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        int checked = 0;
        // Counts every caption it measures, and reports the caption, the width it needs and the
        // width its place gives.
        const auto fits = [&](const char* text, const Place& place, int extra, const char* what) {
            ++checked;
            QVERIFY2(width(text) + extra <= Px(place.width),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 pixels for %4")
                                    .arg(QLatin1String(what), QLatin1String(text))
                                    .arg(width(text) + extra)
                                    .arg(Px(place.width))));
        };
        for (const Game g : kAllGames) {
            const GameDef& def = GameDefOf(g);
            for (const SlotDef& slot : def.slotDefs)
                fits(slot.label, slot.labelPlace, 0, "slot");
            for (const SettingDef& setting : def.settings) {
                // Settings without a caption are skipped. A check box's caption shares the box's
                // own place, so the indicator and gap are added. Other captions are measured only
                // when they have a place of their own.
                if (!setting.caption) continue;
                if (setting.kind == Kind::Check)
                    fits(setting.caption, setting.place, box, setting.name);
                else if (setting.captionPlace.width > 0)
                    fits(setting.caption, setting.captionPlace, 0, setting.name);
            }
            for (const DecorationDef& decoration : def.decorations) {
                // Only label decorations with non-empty text are measured.
                if (decoration.type == DecorationDef::Label && decoration.text && *decoration.text)
                    fits(decoration.text, decoration.place, 0, "label");
            }
        }
        // More than 100 checks prove the loops really walked the tables, rather than passing on
        // empty ones.
        QVERIFY(checked > 100);
    }

    void tabGoesDownEachPaneLeftColumnFirst_data() {
        QTest::addColumn<Game>("game");
        QTest::addColumn<Pane>("pane");
        QTest::addColumn<QStringList>("order");
        // "Name(a-b)" stands for Name(a), Name(a+1) ... Name(b).
        const auto row = [](Game game, Pane pane, const char* order) {
            QStringList names;
            for (const QString& item : QString::fromLatin1(order).split(QLatin1Char(' '))) {
                const QRegularExpressionMatch range =
                    QRegularExpression(QStringLiteral("^(.*)\\((\\d+)-(\\d+)\\)$")).match(item);
                if (!range.hasMatch()) {
                    names << item;
                    continue;
                }
                for (int i = range.captured(2).toInt(); i <= range.captured(3).toInt(); ++i)
                    names << QStringLiteral("%1(%2)").arg(range.captured(1)).arg(i);
            }
            // Rows are named after the game's word and the pane's index.
            QTest::addRow("%s pane %d", GameDefOf(game).word, PaneIndex(pane)) << game << pane << names;
        };
        row(Game::Quake, Pane::Controls, "Combo_Q1Control(0-17)");
        row(Game::Quake, Pane::Multiplayer, "Txt_Q1Menu(0-1) Combo_Q1Color(0-1) Combo_Q1Control(18-20)");
        row(Game::Quake, Pane::Options,
            "Slider_Q1ScreenSize Slider_Q1Brightness Slider_Q1MouseSpeed Slider_Q1CdMusicVolume "
            "Slider_Q1Volume Check_Q1AllwaysRun Check_Q1InvertMouse Check_Q1Lookspring Check_Q1Lookstrafe "
            "Check_Q1Crosshair Check_Q1MouseLook");
        row(Game::Quake, Pane::Alias, "Txt_Q1Alias");
        row(Game::Quake2, Pane::Controls, "Combo_Q2Control(0-22)");
        row(Game::Quake2, Pane::Multiplayer,
            "Txt_Q2Menu(0-1) Combo_Q2Model Combo_Q2Skin Combo_Q2Handness Combo_Q2Control(23-25) "
            "Txt_Q2Server(0-8)");
        row(Game::Quake2, Pane::Options,
            "Slider_Q2EffectsVolume Slider_Q2MouseSpeed Combo_Q2Crosshair Check_Q2AllwaysRun "
            "Check_Q2Lookspring Check_Q2Lookstrafe Check_Q2FreeLook Check_Q2CdMusic Check_Q2InvertMouse "
            "Check_Q2UseJoystick");
        row(Game::Quake2, Pane::Alias, "Txt_Q2Alias");
        // Each controls page ends with its one usable paging button.
        row(Game::HalfLife, Pane::Controls, "Combo_HlControl(0-19) Cmd_HlControls(0)");
        row(Game::HalfLife, Pane::Controls2, "Combo_HlControl(20-38) Cmd_HlControls(3)");
        row(Game::HalfLife, Pane::Multiplayer, "Txt_HlPlayerName Txt_HlMultiplayerdecallimit Combo_HlPlayerModel");
        row(Game::HalfLife, Pane::Options,
            "Check_HlCrosshair Check_HlReverseMouse Check_HlMouseLook Check_HlLookSpring Check_HlLookstrafe "
            "Check_HlMouseFilter Check_HlJoystick Check_HlJoystickLook Check_HlAutoaim "
            "Slider_HlMouseSensitivity");
        row(Game::HalfLife, Pane::Alias, "Txt_HlAlias");
        row(Game::Quake3, Pane::Controls, "Combo_Q3Control(0-16)");
        row(Game::Quake3, Pane::Multiplayer, "Combo_Q3Control(17-23) Combo_Q3Model Txt_Q3Menu(0-1) Slider_Q3Handicap");
        row(Game::Quake3, Pane::Options,
            "Combo_Q3Control(24-33) Check_Q3AllwaysRun Check_Q3SmoothMouse Check_Q3InvertMouse "
            "Check_Q3Joystick Check_Q3Autoswitch Slider_Q3MouseSpeed Slider_Q3Joysticktreshold "
            "Slider_Q3Crosshair");
        row(Game::Quake3, Pane::Alias, "Txt_Q3Alias");
    }
    void tabGoesDownEachPaneLeftColumnFirst() {
        QFETCH(Game, game);
        QFETCH(Pane, pane);
        QFETCH(QStringList, order);
        MainWindow* w = openShown();
        w->findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game"))->setCurrentIndex(GameIndex(game));
        GamePage* page = w->gamePage(game);
        // There is no pane button for the second controls page. It is reached by showing Controls
        // and then turning page 0.
        page->showPane(pane == Pane::Controls2 ? Pane::Controls : pane);
        if (pane == Pane::Controls2) page->turnControlsPage(0);
        QTRY_VERIFY(page->pane(pane)->isVisible());

        // Real Tab presses from the first control until the focus leaves the pane.
        auto* first = w->findChild<QWidget*>(order.first());
        first->setFocus(Qt::TabFocusReason);
        QVERIFY(first->hasFocus());
        QStringList visited = {first->objectName()};
        // Presses Tab from the focus widget at most 60 times. A plain-text box stops the walk,
        // since Tab types there. The walk also stops when the focus returns to the start or leaves
        // the pane.
        for (int i = 0; i < 60; ++i) {
            if (qobject_cast<QPlainTextEdit*>(QApplication::focusWidget())) break; // Tab is a character there
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (!now || now == first || !page->pane(pane)->isAncestorOf(now)) break;
            visited << now->objectName();
        }
        // The visited names must match the expected order exactly, with no widget skipped or
        // repeated.
        QCOMPARE(visited, order);
        QVERIFY(m_prompter.messages.empty());
    }

    void placesAreThoseOfTheTabControl() {
        MainWindow* w = openShown();
        auto* tabs = Find<QTabWidget>(w, "Tabstrip_Game");
        // The tab strip's place inside the window and the central widget's size are fixed numbers.
        // Minimum and maximum sizes being equal means the window cannot be resized.
        QCOMPARE(tabs->geometry(), QRect(9, 9, 481, 385));
        QCOMPARE(w->centralWidget()->size(), QSize(499, 402));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        for (const Game g : kAllGames) {
            tabs->setCurrentIndex(GameIndex(g));
            // Each tab's picture sits at the same point relative to the tab strip, 72 by 32.
            QCOMPARE(Find<QWidget>(w, qPrintable(QStringLiteral("Picture1(%1)").arg(GameIndex(g))))
                         ->mapTo(tabs, QPoint()),
                     QPoint(72, 32));
        }
        QCOMPARE(Find<QWidget>(w, "Cmd_Q3Menu(2)")->mapTo(tabs, QPoint()), QPoint(352, 44));
        QCOMPARE(Find<QWidget>(w, "Frame_Q3Menu(0)")->mapTo(tabs, QPoint()), QPoint(8, 64));
        // The Quake III slot lies inside Frame_Q3Menu(0), offset 304 by 22 from the frame's corner
        // at 8 by 64.
        QCOMPARE(Find<QWidget>(w, "Combo_Q3Control(9)")->mapTo(tabs, QPoint()), QPoint(8 + 304, 64 + 22));
    }

    void editorTakesThePlaceOfTheTabs() {
        MainWindow* w = open();
        auto* editor = Find<QWidget>(w, "Frame_Editor");
        // The editor frame takes exactly the tab strip's geometry, since it is shown in the tabs'
        // place.
        QCOMPARE(editor->geometry(), Find<QWidget>(w, "Tabstrip_Game")->geometry());
        const QStringList switched = {QStringLiteral("mnu_file_clear"), QStringLiteral("mnu_file_save_as"),
                                      QStringLiteral("mnu_file_save_default")};
        // Opening the editor through its slot hides the tabs. It also disables clearing, both
        // saves and the whole Edit menu, while Open and Exit stay usable.
        QMetaObject::invokeMethod(editor, "editorOpened");
        QVERIFY(editor->isVisibleTo(w));
        QVERIFY(!Find<QWidget>(w, "Tabstrip_Game")->isVisibleTo(w));
        for (const QString& name : switched)
            QVERIFY(!w->findChild<QAction*>(name)->isEnabled());
        QVERIFY(!Find<QMenu>(w, "mnu_edit")->menuAction()->isEnabled());
        QVERIFY(w->findChild<QAction*>(QStringLiteral("mnu_file_open"))->isEnabled());
        QVERIFY(w->findChild<QAction*>(QStringLiteral("mnu_file_exit"))->isEnabled());

        // Closing it brings back the tabs and every action it had disabled.
        QMetaObject::invokeMethod(editor, "editorClosed");
        QVERIFY(!editor->isVisibleTo(w));
        QVERIFY(Find<QWidget>(w, "Tabstrip_Game")->isVisibleTo(w));
        for (const QString& name : switched)
            QVERIFY(w->findChild<QAction*>(name)->isEnabled());
        QVERIFY(Find<QMenu>(w, "mnu_edit")->menuAction()->isEnabled());
    }

    void shutDownClosesOpenDialogs_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("File > Exit") << false;
        QTest::newRow("close box") << true;
    }
    void shutDownClosesOpenDialogs() {
        QFETCH(bool, byCloseBox);
        MainWindow* w = openShown();
        QWidget reset, apply;
        // Plain widgets stand in the dialog table. Shutdown must hide every registered dialog that
        // is open.
        w->context().dialogs[DlgReset] = &reset;
        w->context().dialogs[DlgApply] = &apply;
        reset.show();
        apply.show();
        if (byCloseBox)
            QVERIFY(w->close());
        else
            w->findChild<QAction*>(QStringLiteral("mnu_file_exit"))->trigger();
        QVERIFY(!w->isVisible());
        QVERIFY(!reset.isVisible());
        QVERIFY(!apply.isVisible());
        QVERIFY(m_prompter.messages.empty());
    }

    void activatingTheMainWindowHandsTheFocusToOpenDialogs() {
        MainWindow* w = openShown();
        // Apply and Load are open, and Remove is registered but never shown.
        QWidget apply, load, remove;
        w->context().dialogs[DlgApply] = &apply;
        w->context().dialogs[DlgLoad] = &load;
        w->context().dialogs[DlgRemove] = &remove;
        apply.show();
        load.show();
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // Activating the main window passes activation on to an open dialog. With Apply and Load
        // open, Load is expected to end up active, and the hidden Remove must stay hidden.
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &load);
        QVERIFY(!remove.isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
