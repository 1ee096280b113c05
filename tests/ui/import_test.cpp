// File > Import Config...: the command, its menu item and the file dialog's game folders.

#include "commands.h"
#include "harness.h"
#include "mainwindow.h"
#include "quakeids.h"
#include "quake2ids.h"
#include "halflifeids.h"
#include "quake3ids.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>
#include <QtTest>

using namespace vr;

class ImportTest : public QObject {
    Q_OBJECT
private slots:
    void importsIntoTheCurrentGamesPage();
    void cancelOrUnreadableChangesNothing_data();
    void cancelOrUnreadableChangesNothing();
    void textThatIsNoConfigAsksFirst();
    void menuItemAfterSaveAs();
    void dialogListsGameFolders();
};

void ImportTest::importsIntoTheCurrentGamesPage() {
    Harness h;
    h.current = Game::Quake2;
    auto& page = h.pages.page<Game::Quake2>();
    page.setText(q2::PlayerName, QStringLiteral("before"));
    page.setChecked(q2::Lookstrafe, true); // the reset clears what the file does not set
    h.pages.page<Game::Quake>().setListPosition(q1::ShirtColor, 5);
    h.pages.page<Game::Quake3>().setBinding(q3::Slot::Gauntlet, KeyIndex("G"));
    const QString path = h.path(QStringLiteral("autoexec.cfg"));
    Harness::write(path, "bind w +forward\nname Strogg\nbind MOUSE1 +attack\nsay hi\n");
    h.prompter.fileAnswers.push_back({path, QStringLiteral("autoexec.cfg")});

    Commands(h.context).importConfig();

    QCOMPARE(page.binding(q2::Slot::Forward), KeyIndex("W"));
    QCOMPARE(page.binding(q2::Slot::Attack), KeyIndex("Mouse1"));
    QCOMPARE(page.text(q2::PlayerName), QStringLiteral("Strogg"));
    QVERIFY(!page.checked(q2::Lookstrafe));
    QCOMPARE(page.text(q2::Alias), QStringLiteral("//Alias\nsay hi"));
    // The other pages keep their choices.
    QCOMPARE(h.pages.page<Game::Quake>().listPosition(q1::ShirtColor), 5);
    QCOMPARE(h.pages.page<Game::Quake3>().binding(q3::Slot::Gauntlet), KeyIndex("G"));
    QVERIFY(h.pages.duplicateRuleActive);

    QCOMPARE(h.prompter.messages.size(), size_t(1));
    const FakePrompter::Shown& shown = h.prompter.messages[0];
    QCOMPARE(shown.title, QStringLiteral("Vevaruza Rore"));
    QCOMPARE(shown.icon, Prompter::Icon::Information);
    for (const char* part :
         {"autoexec.cfg", "Quake II", "Settings taken: 1", "Keys taken: 2", "alias text: 1"})
        QVERIFY2(shown.text.contains(QLatin1String(part)), qPrintable(shown.text));
}

void ImportTest::cancelOrUnreadableChangesNothing_data() {
    QTest::addColumn<QString>("name"); // empty: the dialog is cancelled
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("cancelled") << QString() << QByteArray();
    QTest::newRow("not a text file") << "binary.cfg" << QByteArray("bind w +forward\n\0\1\2", 19);
    QTest::newRow("a folder") << "folder" << QByteArray();
    QTest::newRow("missing") << "missing.cfg" << QByteArray();
}

void ImportTest::cancelOrUnreadableChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    Harness h;
    h.current = Game::HalfLife;
    auto& page = h.pages.page<Game::HalfLife>();
    page.setText(hl::PlayerName, QStringLiteral("kept"));
    const PageValues before = page.values();
    if (!name.isEmpty()) {
        const QString path = h.path(name);
        if (name == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (!content.isEmpty())
            Harness::write(path, content);
        h.prompter.fileAnswers.push_back({path, name});
    }

    Commands(h.context).importConfig();

    QCOMPARE(page.values(), before);
    QCOMPARE(h.prompter.fileDialogs, 1);
    if (name.isEmpty()) {
        QVERIFY(h.prompter.messages.empty());
    } else {
        QCOMPARE(h.prompter.messages.size(), size_t(1));
        QCOMPARE(h.prompter.messages[0].icon, Prompter::Icon::Warning);
        QVERIFY2(h.prompter.messages[0].text.contains(QStringLiteral("could not be imported")),
                 qPrintable(h.prompter.messages[0].text));
    }
}

void ImportTest::textThatIsNoConfigAsksFirst() {
    for (const bool anyway : {false, true}) {
        Harness h;
        h.current = Game::Quake3;
        auto& page = h.pages.page<Game::Quake3>();
        page.setText(q3::PlayerName, QStringLiteral("kept"));
        const PageValues before = page.values();
        const QString path = h.path(QStringLiteral("readme.txt"));
        Harness::write(path, "Read me first.\nCopy the files into the game's folder.\nseta name Ranger\n");
        h.prompter.fileAnswers.push_back({path, QStringLiteral("readme.txt")});
        h.prompter.okCancelAnswers.push_back(anyway);

        Commands(h.context).importConfig();

        QVERIFY(h.prompter.okCancelAnswers.empty());
        const QString question = h.prompter.messages.at(0).text;
        QVERIFY2(question.contains(QLatin1String("\"readme.txt\"")) && question.contains(QLatin1String("Quake III Arena")),
                 qPrintable(question));
        if (anyway) {
            QCOMPARE(h.prompter.messages.size(), size_t(2)); // then the summary
            QCOMPARE(page.text(q3::PlayerName), QStringLiteral("Ranger"));
        } else {
            QCOMPARE(h.prompter.messages.size(), size_t(1));
            QCOMPARE(page.values(), before);
        }
    }
}

void ImportTest::menuItemAfterSaveAs() {
    FakePrompter prompter;
    std::unique_ptr<MainWindow> opened;
    MainWindow& window = *test::OpenMainWindow(opened, prompter);
    QTemporaryDir empty;
    auto* file = window.findChild<QMenu*>(QStringLiteral("mnu_file"));
    QVERIFY(file);
    QStringList names;
    for (QAction* action : file->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    QCOMPARE(names, (QStringList{"mnu_file_open", "mnu_file_save_default", "mnu_file_save_as",
                                 "mnu_file_save_to_game", "mnu_file_restore_backup", "mnu_file_import", "-",
                                 "mnu_file_exit"}));
    auto* import = window.findChild<QAction*>(QStringLiteral("mnu_file_import"));
    QCOMPARE(import->text(), QStringLiteral("&Import Config..."));
    QCOMPARE(import->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));

    // Ctrl+I asks for the file, for the game of the selected tab.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString path = empty.filePath(QStringLiteral("hl.cfg"));
    Harness::write(path, "bind F1 quit\n");
    prompter.fileAnswers.push_back({path, QStringLiteral("hl.cfg")});
    window.findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game"))
        ->setCurrentIndex(GameIndex(Game::HalfLife));
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
    QTRY_COMPARE(prompter.fileDialogs, 1);
    QCOMPARE(window.pages().page<Game::HalfLife>().binding(hl::Slot::Quit), KeyIndex("F1"));

    // Like Save As, not while the config editor takes the pages' place.
    auto* open = window.findChild<QAction*>(QStringLiteral("mnu_file_open"));
    prompter.fileAnswers.push_back({path, QStringLiteral("hl.cfg")});
    open->trigger();
    QVERIFY(!import->isEnabled());
}

void ImportTest::dialogListsGameFolders() {
    QTemporaryDir home;
#ifdef Q_OS_WIN
    const QString folder = QStringLiteral("Saved Games/Nightdive Studios/Quake/id1");
#else
    const QString folder = QStringLiteral(".q3a/baseq3");
#endif
    QVERIFY(QDir(home.path()).mkpath(folder));
    const QString games = QDir(home.path() + QLatin1Char('/') + folder).canonicalPath();
    {
        QFileDialog dialog;
        PrepareFileDialog(dialog, FileDialogMode::Open);
        const QList<QUrl> own = dialog.sidebarUrls();
        AddGameFolders(dialog, home.path());
        QCOMPARE(dialog.sidebarUrls(), own + QList<QUrl>{QUrl::fromLocalFile(games)});
    }

    // The real dialog of the command, through the widget prompter: the folder is in its side bar.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    QList<QUrl> shown;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = dialog->sidebarUrls();
        title = dialog->windowTitle();
        dialog->reject();
    });
    WidgetPrompter prompter;
    const Prompter::FileChoice choice = prompter.openConfig(nullptr);
    qputenv("HOME", oldHome);
    QVERIFY(choice.path.isEmpty());
    QCOMPARE(title, QStringLiteral("Import Config"));
    QVERIFY2(shown.contains(QUrl::fromLocalFile(games)),
             qPrintable(QUrl::toStringList(shown).join(QLatin1Char(' '))));

    // Open File keeps the title every other file command shows.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            title = dialog->windowTitle();
            qobject_cast<QDialog*>(dialog)->reject();
        }
    });
    QVERIFY(prompter.openFile(nullptr).path.isEmpty());
    QCOMPARE(title, QStringLiteral("Save Config as..."));
}

QTEST_MAIN(ImportTest)
#include "import_test.moc"
