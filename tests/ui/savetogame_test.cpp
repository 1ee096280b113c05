// File > Save to Game... and File > Restore Backup...

#include "backups.h"
#include "harness.h"
#include "paths.h"
#include "savetogame.h"
#include "writer.h"
#include "quake2ids.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace vr;

namespace {

constexpr Game kGame = Game::Quake2;

// Logs which object name was not found, so a failed lookup can be told apart in the test output.
template <class T> T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QLatin1String(name));
    if (!child) qWarning("no %s", name);
    return child;
}

// Files only, sorted by name, so comparisons are stable.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class SaveToGameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void savesIntoTheFolderKeepsTheOldAndRemembers();
    void otherFolderWhenNoneIsFound();
    void namesTheGameCannotUseOrOverwrites();
    void readOnlyFolderLosesNothing();
    void restoresABackup();
    void realWidgetsAndBoxes();
    void menuOpensTheDialogForTheSelectedTab();

private:
    // Two folders of the game: the first a port's own, the second the game's install.
    struct Folders {
        QTemporaryDir root;
        // These initializers read root.path(). That works because root is declared first and so is
        // built before own and game.
        QString own = root.path() + QStringLiteral("/own");
        QString game = root.path() + QStringLiteral("/game");
        Folders() {
            QDir().mkpath(own);
            QDir().mkpath(game);
        }
        // The Quake3 entry shares a folder with the kGame one, which checks that the dialog lists
        // only kGame's folders.
        QList<GameFolder> found() const {
            return {{kGame, own, QStringLiteral("Yamagi Quake II"), false},
                    {Game::Quake3, game, QStringLiteral("Steam"), true}, // another game's: not listed
                    {kGame, game, QStringLiteral("Steam"), true}};
        }
    };
    // Holds the redirected settings for the whole run.
    QTemporaryDir m_settings;
};

void SaveToGameTest::initTestCase() {
    // Both the native and the INI format are redirected, so no write reaches the real user
    // settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void SaveToGameTest::init() {
    // Cleared before each test, so a folder or name remembered by one test never becomes another's
    // default.
    QSettings(QLatin1String(ApplicationName), QLatin1String(ApplicationName)).clear();
}

void SaveToGameTest::savesIntoTheFolderKeepsTheOldAndRemembers() {
    Harness h;
    Folders folders;
    h.pages.page(kGame).setText(IndexOf(q2::PlayerName), QStringLiteral("Bitterman"));
    const QByteArray config = GameConfigText(h.pages.page(kGame));
    // The old file the save must keep as a backup.
    Harness::write(folders.game + QStringLiteral("/autoexec.cfg"), "old\r\n");

    {
        SaveToGameDialog dialog(h.context, kGame, folders.found(), &h.main);
        auto* list = Child<QListWidget>(&dialog, "List_SaveToGameFolders");
        // Two rows, not three: the other game's entry is left out.
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("Yamagi Quake II: %1").arg(QDir::toNativeSeparators(folders.own)));
        QCOMPARE(list->item(1)->text(),
                 QStringLiteral("Steam: %1  (game files)").arg(QDir::toNativeSeparators(folders.game)));
        // Nothing remembered: the folder with the game's files.
        QCOMPARE(dialog.folder(), folders.game);
        QVERIFY(Child<QRadioButton>(&dialog, "Opt_SaveToGameAutoexec")->isChecked());
        QVERIFY(
            Child<QLabel>(&dialog, "Lbl_SaveToGameStart")->text().contains(QStringLiteral("autoexec.cfg")));
        // Save writes the file and accepts the dialog.
        Child<QPushButton>(&dialog, "Cmd_SaveToGameSave")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(Harness::read(folders.game + QStringLiteral("/autoexec.cfg")), config);
    const QList<Backup> backups = ListBackups(folders.game, QStringLiteral("autoexec.cfg"));
    // Exactly one backup, holding the bytes the file had before.
    QCOMPARE(backups.size(), qsizetype(1));
    QCOMPARE(Harness::read(backups[0].path), QByteArray("old\r\n"));
    QCOMPARE(h.prompter.messages.size(), size_t(1));
    QCOMPARE(h.prompter.messages[0].icon, Prompter::Icon::Information);
    // The message gives the full native path of the written file, but only the file name of the
    // backup.
    QCOMPARE(h.prompter.messages[0].text,
             QStringLiteral("The Quake II config was saved as:\n%1\n\nThe file it replaced was kept as:\n%2")
                 .arg(QDir::toNativeSeparators(folders.game + QStringLiteral("/autoexec.cfg")),
                      QFileInfo(backups[0].path).fileName()));

    // Another folder and a name of one's own: the line that runs it is shown.
    {
        SaveToGameDialog dialog(h.context, kGame, folders.found(), &h.main);
        QCOMPARE(dialog.folder(), folders.game); // remembered
        // Row 0 is the own folder.
        Child<QListWidget>(&dialog, "List_SaveToGameFolders")->setCurrentRow(0);
        auto* name = Child<QLineEdit>(&dialog, "Txt_SaveToGameName");
        name->setFocus();
        // Typing into the name field switches the choice to "Other", which the next line checks.
        QTest::keyClicks(name, QStringLiteral("my binds.cfg"));
        QVERIFY(Child<QRadioButton>(&dialog, "Opt_SaveToGameOther")->isChecked());
        QVERIFY(Child<QLabel>(&dialog, "Lbl_SaveToGameExec")
                    ->text()
                    .endsWith(QStringLiteral("exec \"my binds.cfg\"")));
        Child<QPushButton>(&dialog, "Cmd_SaveToGameSave")->click();
    }
    // The file goes into the own folder under the typed name, with no .cfg added and nothing else
    // written there.
    QCOMPARE(Entries(folders.own), QStringList{QStringLiteral("my binds.cfg")});
    QVERIFY(h.prompter.messages.back().text.endsWith(QStringLiteral(
        "Add this line to autoexec.cfg, or type it in the game's console:\nexec \"my binds.cfg\"")));
    {
        // A third dialog recalls both the folder and the name of the last save.
        SaveToGameDialog dialog(h.context, kGame, folders.found(), &h.main);
        QCOMPARE(dialog.folder(), folders.own);
        QCOMPARE(dialog.fileName(), QStringLiteral("my binds.cfg"));
    }
}

void SaveToGameTest::otherFolderWhenNoneIsFound() {
    Harness h;
    Folders folders;
    // Opened with an empty found list.
    SaveToGameDialog dialog(h.context, kGame, {}, &h.main);
    auto* save = Child<QPushButton>(&dialog, "Cmd_SaveToGameSave");
    // Save stays disabled until a folder is chosen.
    QVERIFY(!save->isEnabled());
    QCOMPARE(Child<QLabel>(&dialog, "Lbl_SaveToGameNone")->text(),
             QStringLiteral("No folder of Quake II was found: choose one."));

    auto* other = Child<QPushButton>(&dialog, "Cmd_SaveToGameOther");
    // No folder answer is queued, so this choice is cancelled and Save stays disabled.
    other->click(); // cancelled
    QVERIFY(!save->isEnabled());
    h.prompter.folderAnswers.push_back(folders.own);
    other->click();
    QCOMPARE(dialog.folder(), folders.own);
    QVERIFY(save->isEnabled());
    save->click();
    // With no name typed, the file written is autoexec.cfg.
    QCOMPARE(Entries(folders.own), QStringList{QStringLiteral("autoexec.cfg")});
}

void SaveToGameTest::namesTheGameCannotUseOrOverwrites() {
    Harness h;
    Folders folders;
    SaveToGameDialog dialog(h.context, kGame, folders.found(), &h.main);
    auto* name = Child<QLineEdit>(&dialog, "Txt_SaveToGameName");
    // "Other" is checked so that the typed name is used.
    Child<QRadioButton>(&dialog, "Opt_SaveToGameOther")->setChecked(true);
    auto* save = Child<QPushButton>(&dialog, "Cmd_SaveToGameSave");

    // A parent path, a drive prefix and quotes; each one gets the same warning.
    for (const char* bad : {"../autoexec.cfg", "C:x.cfg", "say \"hi\".cfg"}) {
        name->setText(QLatin1String(bad));
        save->click();
        QVERIFY(!h.prompter.messages.empty());
        QCOMPARE(h.prompter.messages.back().icon, Prompter::Icon::Warning);
        QVERIFY(h.prompter.messages.back().text.contains(QStringLiteral("is not a file name")));
    }
    // The game writes config.cfg when it quits: asked first.
    name->setText(QStringLiteral("CONFIG.CFG"));
    // The first click gets Cancel and the second gets OK.
    h.prompter.okCancelAnswers = {false, true};
    save->click();
    QCOMPARE(h.prompter.messages.back().text,
             QStringLiteral(
                 "Quake II writes config.cfg itself when it quits, over what is saved here. Save anyway?"));
    // The declined question wrote nothing into the game folder, the dialog's default folder here.
    QCOMPARE(Entries(folders.game), QStringList());
    QVERIFY(dialog.isVisible() || dialog.result() != QDialog::Accepted);
    save->click();
    // The match against config.cfg ignores case, and the file keeps the case as typed.
    QCOMPARE(Entries(folders.game), QStringList{QStringLiteral("CONFIG.CFG")});
}

void SaveToGameTest::readOnlyFolderLosesNothing() {
#ifdef Q_OS_LINUX
    QString why;
    const std::optional<test::TestUser> user = test::UnprivilegedUser(&why);
    if (!user) QSKIP(qPrintable(why));
    Harness h;
    Harness::write(h.path(QStringLiteral("autoexec.cfg")), "old");
    h.lockFor(*user, {QStringLiteral("autoexec.cfg")});
    const QString folder = h.dir.path();
    // The only folder found is the harness folder, which is locked above.
    SaveToGameDialog dialog(h.context, kGame, {{kGame, folder, QStringLiteral("Steam"), true}}, &h.main);
    dialog.show();
    {
        // Only the click runs as the unprivileged user; the checks below run with the test's own
        // rights.
        const test::FileAccessAs asUser(*user);
        Child<QPushButton>(&dialog, "Cmd_SaveToGameSave")->click();
    }
    QCOMPARE(h.prompter.messages.size(), size_t(1));
    QCOMPARE(h.prompter.messages[0].icon, Prompter::Icon::Warning);
    QVERIFY2(h.prompter.messages[0].text.startsWith(
                 QStringLiteral("The file \"%1\" could not be saved.\n")
                     .arg(QDir::toNativeSeparators(folder + QStringLiteral("/autoexec.cfg")))),
             qPrintable(h.prompter.messages[0].text));
    QVERIFY(h.prompter.messages[0].text.endsWith(QStringLiteral("\nNothing in the folder was changed.")));
    // After the failure the dialog stays open, the old bytes remain, no backup or other file was
    // added, and the folder is not remembered.
    QVERIFY(dialog.isVisible());
    QCOMPARE(Harness::read(h.path(QStringLiteral("autoexec.cfg"))), QByteArray("old"));
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("autoexec.cfg")});
    QVERIFY(RememberedGameFolder(kGame).isEmpty());
#else
    QSKIP("permission tests run on Linux only");
#endif
}

void SaveToGameTest::restoresABackup() {
    Harness h;
    Folders folders;
    const QString name = QStringLiteral("autoexec.cfg");
    // A fixed start time makes the backup timestamps predictable; each install is one day later
    // than the one before.
    const QDateTime first(QDate(2024, 3, 1), QTime(9, 0, 0));
    int day = 0;
    // Three installs leave "three" as the current file and the two earlier texts as backups.
    for (const char* text : {"one\r\n", "two two\r\n", "three\r\n"})
        QVERIFY(InstallConfig(folders.game, name, text, first.addDays(day++)).ok);

    RestoreBackupDialog dialog(h.context, kGame, folders.found(), &h.main);
    auto* list = Child<QTreeWidget>(&dialog, "List_RestoreBackups");
    auto* preview = Child<QPlainTextEdit>(&dialog, "Txt_RestorePreview");
    // Newest first.
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("2024-03-03 09:00:00"));
    // "two two\r\n" is 9 bytes: 7 characters plus CR LF.
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("9 bytes"));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("2024-03-02 09:00:00"));
    // The newest backup is selected at the start; the preview shows LF line ends.
    QCOMPARE(preview->toPlainText(), QStringLiteral("two two\n"));
    list->setCurrentItem(list->topLevelItem(1));
    QCOMPARE(preview->toPlainText(), QStringLiteral("one\n"));

    auto* restore = Child<QPushButton>(&dialog, "Cmd_RestoreRestore");
    h.prompter.okCancelAnswers = {false};
    // Restore is declined here, so the current file keeps "three".
    restore->click();
    QCOMPARE(h.prompter.messages.back().text,
             QStringLiteral(
                 "Put the backup of 2024-03-02 09:00:00 back as autoexec.cfg?\nThe current autoexec.cfg is "
                 "kept as a backup first."));
    QCOMPARE(Harness::read(folders.game + QLatin1Char('/') + name), QByteArray("three\r\n"));

    // This second click restores the selected backup, the oldest one, holding "one".
    restore->click();
    QCOMPARE(Harness::read(folders.game + QLatin1Char('/') + name), QByteArray("one\r\n"));
    QCOMPARE(h.prompter.messages.back().icon, Prompter::Icon::Information);
    QVERIFY(h.prompter.messages.back().text.contains(QStringLiteral("The file it replaced was kept as:\n")));
    // The file replaced is now the newest backup.
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(preview->toPlainText(), QStringLiteral("three\n"));

    // Another folder: no backups there.
    Child<QComboBox>(&dialog, "Combo_RestoreFolder")->setCurrentIndex(0);
    QCOMPARE(list->topLevelItemCount(), 0);
    QCOMPARE(Child<QLabel>(&dialog, "Lbl_RestoreNone")->text(),
             QStringLiteral("No backups of autoexec.cfg in this folder."));
    // With nothing listed, Restore is disabled.
    QVERIFY(!restore->isEnabled());
}

void SaveToGameTest::realWidgetsAndBoxes() {
    Harness h;
    Folders folders;
    WidgetPrompter prompter;
    // Uses the real WidgetPrompter, so a real QFileDialog and QMessageBox appear. The lambda
    // reports the current game.
    AppContext context{h.pages, h.folder(), prompter, &h.main, [] { return kGame; }};
    SaveToGameDialog dialog(context, kGame, {}, &h.main);
    dialog.show();
    dialog.activateWindow();
    // Waits until the dialog is active so that the key events below reach it.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    // The real folder dialog, told a folder.
    QString folderTitle;
    // The folder chooser runs its own modal loop inside the click, and this shot runs inside that
    // loop to fill it in and accept it.
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!chooser) return;
        folderTitle = chooser->windowTitle();
        chooser->setDirectory(folders.own);
        chooser->selectFile(folders.own);
        QMetaObject::invokeMethod(chooser, "accept");
    });
    QTest::mouseClick(Child<QPushButton>(&dialog, "Cmd_SaveToGameOther"), Qt::LeftButton);
    QCOMPARE(folderTitle, QStringLiteral("Choose a Game Folder"));
    QCOMPARE(QDir(dialog.folder()), QDir(folders.own));
    // The chooser took the focus, so the dialog is activated again before Return is sent.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    // Enter saves; the real box says where it wrote and is closed with Enter too.
    QString boxText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxText = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Return on the focused widget triggers the dialog's default button, which is Save.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(boxText.startsWith(QStringLiteral("The Quake II config was saved as:\n")), qPrintable(boxText));
    QCOMPARE(Entries(folders.own), QStringList{QStringLiteral("autoexec.cfg")});
    // After a successful save the dialog closes.
    QVERIFY(!dialog.isVisible());
}

void SaveToGameTest::menuOpensTheDialogForTheSelectedTab() {
    QTemporaryDir home;
    // A fake HOME with a folder that the search finds for Game::Quake3. HOME is put back once the
    // dialog exists.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".q3a/baseq3")));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    FakePrompter prompter;
    std::unique_ptr<MainWindow> window;
    test::OpenShownMainWindow(window, prompter);
    window->findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game"))->setCurrentIndex(GameIndex(Game::Quake3));
    auto* action = window->findChild<QAction*>(QStringLiteral("mnu_file_save_to_game"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // Ctrl+G goes to the window and opens the dialog for the tab selected above.
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    auto* dialog = window->findChild<SaveToGameDialog*>();
    qputenv("HOME", oldHome);
    QVERIFY(dialog);
    QCOMPARE(Child<QLabel>(dialog, "Lbl_SaveToGameFolders")->text(),
             QStringLiteral("Folders of Quake III Arena found on this computer:"));
    QCOMPARE(QDir(dialog->folder()), QDir(home.path() + QStringLiteral("/.q3a/baseq3")));
    dialog->close();

    window->findChild<QAction*>(QStringLiteral("mnu_file_restore_backup"))->trigger();
    QVERIFY(window->findChild<RestoreBackupDialog*>());
}

QTEST_MAIN(SaveToGameTest)
#include "savetogame_test.moc"
