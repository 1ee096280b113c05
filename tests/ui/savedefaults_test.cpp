// What Save as Default writes, the loader takes back; what the loader cannot take is shown.

#include "commands.h"
#include "defaults.h"
#include "harness.h"
#include "pagerules.h"
#include "quakeids.h"

#include <QPushButton>
#include <QtTest>

using namespace vr;

class SaveDefaultsTest : public QObject {
    Q_OBJECT
  private slots:
    void textsTheLoaderWouldRefuseAreNotSaved_data();
    void textsTheLoaderWouldRefuseAreNotSaved();
    void loadProblemsAreShownOnceTheWindowIsUp();
};

// Each row pairs a setting and its text with the start of the message that names the problem.
void SaveDefaultsTest::textsTheLoaderWouldRefuseAreNotSaved_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("a name of 5,000 characters") << int(q1::PlayerName) << QString(5000, QLatin1Char('n'))
                                                << "Numeric.q_1: the text \"nnn";
    // 600,000 line feeds become 1.2 MB of CR LF.
    QTest::newRow("an alias text over 1 MiB as saved")
        << int(q1::Alias) << QString(600000, QLatin1Char('\n')) << "Alias.q_1: the alias text is 1200002 bytes";
}

void SaveDefaultsTest::textsTheLoaderWouldRefuseAreNotSaved() {
    QFETCH(int, setting);
    QFETCH(QString, text);
    QFETCH(QString, named);
    Harness h;
    h.pages.page(Game::Quake).setText(setting, text);
    Commands commands(h.context);
    commands.openSaveAsDefault();
    // Presses the Cmd_Default(0) button of the Save as Default dialog opened just above.
    h.context.dialogs[DlgDefault]->findChild<QPushButton*>(QStringLiteral("Cmd_Default(0)"))->click();
    QCOMPARE(h.prompter.messages.size(), size_t(1));
    const QString shown = h.prompter.messages[0].text;
    QVERIFY2(shown.contains(named), qPrintable(shown.left(300)));
    // The check runs before anything is written: the message ends with "No file was changed." and
    // neither file exists.
    QVERIFY2(shown.endsWith(QLatin1String("No file was changed.")), qPrintable(shown.left(300)));
    QVERIFY(!QFileInfo::exists(h.path(DefaultFileName(Game::Quake))));
    QVERIFY(!QFileInfo::exists(h.path(NumericFileName(Game::Quake))));
}

// A Numeric file with a line over the loader's limit: the page keeps its start-up values, and the
// window says why once it is up.
void SaveDefaultsTest::loadProblemsAreShownOnceTheWindowIsUp() {
    QTemporaryDir program;
    GamePages pages;
    // The page holds its start-up values, so the file written is a normal Numeric file apart from
    // the one long line.
    ApplyInitialSelections(pages);
    Harness::write(QDir(program.path()).filePath(NumericFileName(Game::Quake2)),
                   NumericFileText(pages.page(Game::Quake2)).replace("(none)", QByteArray(5000, 'n')));
    FakePrompter prompter;
    std::unique_ptr<MainWindow> window;
    test::OpenMainWindow(window, prompter, program.path());
    // Nothing is shown while the window is still hidden.
    QVERIFY(prompter.messages.empty());
    window->showCentred();
    // The message comes after showCentred, so QTRY waits for it.
    QTRY_COMPARE(prompter.messages.size(), size_t(1));
    QVERIFY2(prompter.messages[0].text.contains(QLatin1String("Numeric.q_2:24: the line is longer than 4096 bytes")),
             qPrintable(prompter.messages[0].text));
    QCOMPARE(prompter.messages[0].icon, Prompter::Icon::Warning);
}

QTEST_MAIN(SaveDefaultsTest)
#include "savedefaults_test.moc"
