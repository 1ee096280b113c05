// Edit > Use Game's Own Settings, Edit > Leave Out the Game's Own Values and the first start,
// through the real main window.

#include "configpreview.h"
#include "fakeprompter.h"
#include "firststart.h"
#include "gameown.h"
#include "layouts.h"
#include "mainwindow.h"
#include "preferences.h"
#include "startup.h"
#include "harness.h"
#include "writer.h"
#include "pagerules.h"
#include "quake2ids.h"
#include "quake3ids.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vr;

namespace {

// Presses the button captioned `caption` in the next modal message box, noting what it showed.
struct BoxAnswer {
    QString title, text;
    QStringList buttons;
    void arm(const QString& caption) {
        auto* timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [this, timer, caption] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            QAbstractButton* press = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
                if (button->text() == caption) press = button;
            }
            timer->deleteLater();
            // Another box than the one expected is closed too, so that nothing waits for a person.
            (press ? press : box->buttons().value(0))->click();
        });
        timer->start();
    }
};

int AliasOf(Game game) {
    return static_cast<int>(GameDefOf(game).settings.size()) - 1;
}

// The pages a first start answered "Game's Own Settings" makes.
PerGame<PageValues> OwnPagesWithStandardKeys() {
    GamePages pages;
    ApplyInitialSelections(pages);
    ApplyGameOwnSettingsAndStandardKeys(pages);
    PerGame<PageValues> values;
    for (const Game g : kAllGames)
        values[g] = pages.page(g).values();
    return values;
}

PerGame<PageValues> StartPages() {
    GamePages pages;
    ApplyInitialSelections(pages);
    PerGame<PageValues> values;
    for (const Game g : kAllGames)
        values[g] = pages.page(g).values();
    return values;
}

} // namespace

class GameOwnTest : public QObject {
    Q_OBJECT

private:
    FakePrompter m_prompter;
    std::unique_ptr<MainWindow> m_window;

    QAction* action(const char* name) { return m_window->findChild<QAction*>(QLatin1String(name)); }
    void selectTab(Game game) {
        m_window->findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game"))->setCurrentIndex(GameIndex(game));
    }
    // A start-up of the program in `folder`, run to its shown main window.
    static bool StartUp(Startup& startup) {
        if (!startup.begin()) return false;
        QSignalSpy shown(&startup, &Startup::mainWindowShown);
        return shown.wait(5000);
    }

    QTemporaryDir m_runtime;

private slots:
    // Start-up takes the per-user lock of a running copy; a copy that anyone runs on this machine
    // would hold it, so the tests' copies keep their lock in a folder of their own.
    void initTestCase() {
        QVERIFY(m_runtime.isValid());
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void cleanup() {
        m_window.reset();
        m_prompter = FakePrompter();
        StoreLeaveOutGameValues(false);
        StoreFirstStartChoice(FirstStartChoice::Empty);
    }

    void gameSettingsAskFirstAndLeaveTheKeys_data() {
        QTest::addColumn<Game>("game");
        QTest::newRow("Quake") << Game::Quake;
        QTest::newRow("Quake II") << Game::Quake2;
        QTest::newRow("Half-Life") << Game::HalfLife;
        QTest::newRow("Quake III Arena") << Game::Quake3;
    }
    void gameSettingsAskFirstAndLeaveTheKeys() {
        QFETCH(Game, game);
        MainWindow* w = test::OpenShownMainWindow(m_window, m_prompter);
        selectTab(game);
        GamePages& pages = w->pages();
        PerGame<PageValues> before;
        for (const Game g : kAllGames) {
            ApplyStandardLayout(pages, g);
            pages.page(g).setText(AliasOf(g), QStringLiteral("x"));
            before[g] = pages.page(g).values();
        }

        m_prompter.okCancelAnswers = {false};
        action("mnu_edit_game_settings")->trigger();
        QCOMPARE(m_prompter.messages.size(), size_t(1));
        QCOMPARE(m_prompter.messages[0].title, QStringLiteral("Vevaruza Rore"));
        QCOMPARE(m_prompter.messages[0].text,
                 QStringLiteral(
                     "Replace the settings of %1 with the game's own values? The keys stay as they are.")
                     .arg(QLatin1String(GameDefOf(game).name)));
        for (const Game g : kAllGames)
            QVERIFY(pages.page(g).values() == before[g]);

        action("mnu_edit_game_settings")->trigger(); // OK
        GamePages own;
        ApplyGameOwnSettings(own, game);
        const PageValues after = pages.page(game).values();
        QCOMPARE(after.bindings, before[game].bindings);
        for (int s = 0; s < static_cast<int>(after.settings.size()); ++s) {
            const bool alias = pages.page(game).setting(s).kind == Kind::Alias;
            QVERIFY2(after.settings[s] ==
                         (alias ? before[game].settings[s] : own.page(game).values().settings[s]),
                     pages.page(game).setting(s).name);
        }
        for (const Game g : kAllGames)
            if (g != game) QVERIFY(pages.page(g).values() == before[g]);
    }

    void gameSettingsShowOnThePage() {
        MainWindow* w = test::OpenShownMainWindow(m_window, m_prompter);
        action("mnu_edit_game_settings")->trigger();
        QCOMPARE(w->findChild<QSlider*>(QStringLiteral("Slider_Q1Volume"))->value(), 7);
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("Lbl_Q1Volume"))->text(), QStringLiteral("0.7"));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("Txt_Q1Menu(1)"))->text(), QStringLiteral("player"));
    }

    void gameSettingsThroughTheRealQuestion() {
        WidgetPrompter prompter;
        MainWindow* w = test::OpenShownMainWindow(m_window, prompter);
        selectTab(Game::Quake3);
        const auto& page = w->pages().page<Game::Quake3>();
        const PageValues before = page.values();

        BoxAnswer cancel;
        cancel.arm(QStringLiteral("Cancel"));
        action("mnu_edit_game_settings")->trigger();
        QCOMPARE(cancel.title, QStringLiteral("Vevaruza Rore"));
        QVERIFY(cancel.text.startsWith(QStringLiteral("Replace the settings of Quake III Arena")));
        QCOMPARE(cancel.buttons.size(), 2);
        QVERIFY(page.values() == before);

        BoxAnswer ok;
        ok.arm(QStringLiteral("OK"));
        action("mnu_edit_game_settings")->trigger();
        QCOMPARE(page.text(q3::PlayerName), QStringLiteral("UnnamedPlayer"));
        QCOMPARE(page.sliderPosition(q3::Crosshair), 4);
    }

    // Save As and the preview follow the check item; the next start finds it as it was left.
    void leaveOutFollowsSaveAsAndPreviewAndIsRemembered() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("autoexec.cfg"));
        MainWindow* w = test::OpenShownMainWindow(m_window, m_prompter);
        selectTab(Game::Quake2);
        auto& page = w->pages().page<Game::Quake2>();
        page.setText(q2::PlayerName, QStringLiteral("Strogg"));
        QAction* leaveOut = action("mnu_edit_leave_out");
        QVERIFY(leaveOut->isCheckable());
        QVERIFY(!leaveOut->isChecked());
        QCOMPARE(leaveOut->text(), QStringLiteral("Leave &Out the Game's Own Values"));

        w->openPreview();
        auto* preview = w->findChild<ConfigPreview*>();
        QVERIFY(preview);
        QVERIFY(preview->text().contains(QStringLiteral("set adr0 \"\"")));

        leaveOut->trigger();
        QVERIFY(leaveOut->isChecked());
        QVERIFY(StoredLeaveOutGameValues());
        QVERIFY(!preview->text().contains(QStringLiteral("set adr0")));
        QVERIFY(preview->text().contains(QStringLiteral("name \"Strogg\"")));
        m_prompter.fileAnswers = {{path, QStringLiteral("autoexec.cfg")}};
        action("mnu_file_save_as")->trigger();
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), GameConfigText(page, {true}));
        written.close();
        // The preview's text is the file's.
        QCOMPARE(preview->text().toLatin1().replace("\n", "\r\n"), GameConfigText(page, {true}));

        // A new window starts with it on; turned off, Save As writes every line again.
        m_window.reset();
        w = test::OpenShownMainWindow(m_window, m_prompter);
        selectTab(Game::Quake2);
        QVERIFY(action("mnu_edit_leave_out")->isChecked());
        action("mnu_edit_leave_out")->trigger();
        QVERIFY(!StoredLeaveOutGameValues());
        m_prompter.fileAnswers = {{path, QStringLiteral("autoexec.cfg")}};
        m_prompter.okCancelAnswers = {true}; // overwrite
        action("mnu_file_save_as")->trigger();
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), GameConfigText(w->pages().page(Game::Quake2)));
    }

    void firstStartAnsweredBothWays_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("filled");
        QTest::newRow("the games' own settings") << 0 << true;
        QTest::newRow("empty pages") << 1 << false;
    }
    void firstStartAnsweredBothWays() {
        QFETCH(int, answer);
        QFETCH(bool, filled);
        StoreFirstStartChoice(FirstStartChoice::Unanswered);
        const PerGame<PageValues> expected = filled ? OwnPagesWithStandardKeys() : StartPages();
        QTemporaryDir program;
        {
            FakePrompter prompter;
            prompter.chooseAnswers = {answer};
            Startup startup(prompter, program.path());
            QVERIFY(StartUp(startup));
            QCOMPARE(prompter.messages.size(), size_t(1));
            QCOMPARE(prompter.messages[0].title, QStringLiteral("Vevaruza Rore"));
            QCOMPARE(prompter.messages[0].text, QLatin1String(FirstStartQuestion));
            QCOMPARE(prompter.choices[0],
                     QStringList({QStringLiteral("Game's Own Settings"), QStringLiteral("Empty Pages")}));
            for (const Game g : kAllGames)
                QVERIFY(startup.mainWindow()->pages().page(g).values() == expected[g]);
            QVERIFY(startup.mainWindow()->pages().duplicateRuleActive);
        }
        QCOMPARE(StoredFirstStartChoice(), filled ? FirstStartChoice::GameSettings : FirstStartChoice::Empty);
        // Asked once: the next start remembers the answer.
        {
            FakePrompter prompter;
            Startup startup(prompter, program.path());
            QVERIFY(StartUp(startup));
            QVERIFY(prompter.messages.empty());
            for (const Game g : kAllGames)
                QVERIFY(startup.mainWindow()->pages().page(g).values() == expected[g]);
        }
    }

    // Saved defaults of any game: start-up is as before, nothing is asked or remembered.
    void firstStartIsNoQuestionWithSavedDefaults() {
        StoreFirstStartChoice(FirstStartChoice::Unanswered);
        QTemporaryDir program;
        QFile numeric(program.filePath(QStringLiteral("Numeric.h_l")));
        QVERIFY(numeric.open(QIODevice::WriteOnly));
        numeric.close();
        FakePrompter prompter;
        Startup startup(prompter, program.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Numeric\\.h_l:1: ")));
        QVERIFY(StartUp(startup));
        QVERIFY(prompter.messages.empty());
        QCOMPARE(StoredFirstStartChoice(), FirstStartChoice::Unanswered);
        QVERIFY(startup.mainWindow()->pages().page(Game::Quake).values() == StartPages()[Game::Quake]);
    }

    void firstStartThroughTheRealQuestion() {
        StoreFirstStartChoice(FirstStartChoice::Unanswered);
        QTemporaryDir program;
        WidgetPrompter prompter;
        Startup startup(prompter, program.path());
        BoxAnswer answer;
        answer.arm(QStringLiteral("Game's Own Settings"));
        QVERIFY(StartUp(startup));
        QCOMPARE(answer.title, QStringLiteral("Vevaruza Rore"));
        QCOMPARE(answer.text, QLatin1String(FirstStartQuestion));
        QCOMPARE(answer.buttons.size(), 2);
        QCOMPARE(StoredFirstStartChoice(), FirstStartChoice::GameSettings);
        QVERIFY(startup.mainWindow()->pages().page(Game::Quake3).values() ==
                OwnPagesWithStandardKeys()[Game::Quake3]);
    }
};

QTEST_MAIN(GameOwnTest)
#include "gameown_test.moc"
