// Save As and the file dialog every file command shows.

#include "commands.h"
#include "harness.h"
#include "gamefolders.h"
#include "writer.h"
#include "halflifeids.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>
#include <QtTest>

using namespace vr;

namespace {

// The game whose page every Save As case writes, so the expected file text is taken from that
// page.
constexpr Game kHalfLife = Game::HalfLife;

// Returns the entry names the dialog's file system model shows under `folder`, sorted without
// regard to case so the comparison does not depend on model order. When the dialog has no
// QFileSystemModel, it returns a single marker entry, so a comparison fails with a readable value.
QStringList Listed(QFileDialog& dialog, const QString& folder) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model) return {QStringLiteral("<no model>")};
    const QModelIndex root = model->index(folder);
    QStringList names;
    // rowCount only covers the rows the model has loaded so far, and the model fills in the
    // background, so callers wrap this in QTRY_COMPARE.
    for (int row = 0; row < model->rowCount(root); ++row) names << model->index(row, 0, root).data().toString();
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

class SaveAsTest : public QObject {
    Q_OBJECT
private slots:
    void writesCurrentGame_data();
    void writesCurrentGame();
    void startsInTheGamesLastFolder();
    void realDialogStartsWhereSuggested();
    void unwritablePathIsReported_data();
    void unwritablePathIsReported();
    void readOnlyFolderTakesAWritableFile();
    void fileDialogSetUp();
    void configFilterIgnoresCase();
};

// Each row gives the name as typed, a file already in the folder, the expected answer to the
// overwrite question, and the file expected afterwards.
void SaveAsTest::writesCurrentGame_data() {
    QTest::addColumn<QString>("name");     // as chosen; empty: the dialog is cancelled
    QTest::addColumn<QString>("existing"); // a file already there, if any
    QTest::addColumn<int>("answer");       // to the overwrite question; -1 when none is expected
    QTest::addColumn<QString>("written");  // the file written, if any
    QTest::newRow("typed without extension") << "autoexec"
                                             << "" << -1 << "autoexec.cfg";
    QTest::newRow("typed with a dot at the end") << "autoexec."
                                                 << "" << -1 << "autoexec.cfg";
    QTest::newRow("another extension is kept") << "mine.txt"
                                               << "" << -1 << "mine.txt";
    QTest::newRow("existing file, OK") << "hl.cfg"
                                       << "hl.cfg" << 1 << "hl.cfg";
    QTest::newRow("existing file, Cancel") << "hl.cfg"
                                           << "hl.cfg" << 0 << "";
    // The .cfg is added before the existence check, so typing "hl" finds hl.cfg and asks before
    // replacing it. Cancel leaves "old" in place.
    QTest::newRow("the .cfg of a typed name exists, Cancel") << "hl"
                                                             << "hl.cfg" << 0 << "";
    // A typed name that already exists as a file is taken as it stands: no .cfg is added, and only
    // the overwrite question follows.
    QTest::newRow("an existing file without extension, chosen") << "autoexec"
                                                                << "autoexec" << 1 << "autoexec";
    QTest::newRow("dialog cancelled") << ""
                                      << "" << -1 << "";
}

void SaveAsTest::writesCurrentGame() {
    QFETCH(QString, name);
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(QString, written);

    Harness h;
    h.current = kHalfLife;
    h.pages.page(kHalfLife).setText(IndexOf(hl::PlayerName), QStringLiteral("Gordon"));
    // An empty path stands for a cancelled dialog.
    const QString path = name.isEmpty() ? QString() : h.path(name);
    if (!existing.isEmpty()) Harness::write(h.path(existing), "old");
    // The fake dialog answer pairs the full path with the name as typed. The command decides from
    // the typed name whether to add .cfg.
    h.prompter.fileAnswers.push_back({path, name});
    // The OK/Cancel answer is queued only for rows that expect the question; an answer of 1 means
    // OK.
    if (answer >= 0) h.prompter.okCancelAnswers.push_back(answer == 1);

    Commands commands(h.context);
    commands.saveAs();

    // One dialog is counted even when it is cancelled.
    QCOMPARE(h.prompter.fileDialogs, 1);
    if (answer >= 0) {
        // The question names the file it would replace.
        QCOMPARE(h.prompter.messages.size(), size_t(1));
        QCOMPARE(h.prompter.messages[0].title, QStringLiteral("Overwrite File."));
        // The text names h.path(existing), the file that would be replaced, not the typed name.
        // For the typed "hl" it names hl.cfg.
        QCOMPARE(h.prompter.messages[0].text,
                 QStringLiteral("The file \"%1\" already exists.\nDo you wish to overwrite the file?")
                     .arg(h.path(existing)));
        QCOMPARE(h.prompter.messages[0].icon, Prompter::Icon::None);
    } else {
        QVERIFY(h.prompter.messages.empty());
    }
    // Only files are listed, so the check sees every file the save left in the folder.
    QStringList files = QDir(h.dir.path()).entryList(QDir::Files);
    if (!written.isEmpty()) {
        QStringList expected = {written};
        // An existing file with a different name from the written one must still be there beside
        // it.
        if (!existing.isEmpty() && existing != written) expected << existing;
        expected.sort();
        QCOMPARE(files, expected);
        // The written bytes are the page's config text, which includes the name set above.
        QCOMPARE(Harness::read(h.path(written)), GameConfigText(h.pages.page(kHalfLife)));
    } else if (!existing.isEmpty()) {
        QCOMPARE(files, QStringList{existing});
        QCOMPARE(Harness::read(h.path(existing)), QByteArray("old"));
    } else {
        QVERIFY(files.isEmpty());
    }
}

// Each game has its own last folder; the first time, autoexec.cfg in the game's own folder if the
// machine has one.
void SaveAsTest::startsInTheGamesLastFolder() {
    // Settings and HOME are pointed at empty temporary folders. Remembered folders then start
    // empty, and the game-folder search sees only the folder made below.
    QTemporaryDir settings, home, a, b;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // The guard puts HOME back even when a failed QCOMPARE returns early.
    const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
    const QString quake2Folder = home.path() + QStringLiteral("/.yq2/baseq2"); // Yamagi Quake II
    QVERIFY(QDir().mkpath(quake2Folder));

    Harness h;
    // No file answer is queued, so the dialog is cancelled and only the suggested path is
    // recorded. Clearing first makes at(0) this call's suggestion.
    const auto suggestion = [&h](Game game) {
        h.current = game;
        h.prompter.suggestions.clear();
        Commands(h.context).saveAs(); // cancelled
        return h.prompter.suggestions.at(0);
    };
    // Queues the path together with its file name as the typed name, the same way the real dialog
    // hands them over.
    const auto save = [&h](Game game, const QString& path) {
        h.current = game;
        h.prompter.fileAnswers.push_back({path, QFileInfo(path).fileName()});
        Commands(h.context).saveAs();
    };
    // No folder for this game exists under the fake HOME, so only the bare name is suggested.
    QCOMPARE(suggestion(Game::Quake), QStringLiteral("autoexec.cfg"));
    // The folder under the fake HOME is found for this game and used on the first save.
    QCOMPARE(suggestion(Game::Quake2), QDir(quake2Folder).filePath(QStringLiteral("autoexec.cfg")));

    save(Game::Quake, QDir(a.path()).filePath(QStringLiteral("mine")));
    save(Game::HalfLife, QDir(b.path()).filePath(QStringLiteral("hl.cfg")));
    // "mine" was saved as mine.cfg, and the suggestion recalls that name along with folder a.
    QCOMPARE(suggestion(Game::Quake), QDir(a.path()).filePath(QStringLiteral("mine.cfg")));
    QCOMPARE(suggestion(Game::HalfLife), QDir(b.path()).filePath(QStringLiteral("hl.cfg")));
    QCOMPARE(suggestion(Game::Quake2), QDir(quake2Folder).filePath(QStringLiteral("autoexec.cfg")));
    // Saves for other games leave this game with nothing remembered.
    QCOMPARE(suggestion(Game::Quake3), QStringLiteral("autoexec.cfg"));

    // A save that fails is not remembered; a folder that is gone is forgotten.
    save(Game::Quake, QDir(b.path()).filePath(QStringLiteral("missing/x.cfg")));
    // The failed save into a missing folder left folder a remembered.
    QCOMPARE(suggestion(Game::Quake), QDir(a.path()).filePath(QStringLiteral("mine.cfg")));
    QVERIFY(a.remove());
    // Removing folder a makes the remembered path be dropped, and the bare name comes back.
    QCOMPARE(suggestion(Game::Quake), QStringLiteral("autoexec.cfg"));
}

// The real dialog opens in the suggested folder with the suggested name.
void SaveAsTest::realDialogStartsWhereSuggested() {
    QTemporaryDir dir;
    const QString suggested = QDir(dir.path()).filePath(QStringLiteral("autoexec.cfg"));
    QString folder, name;
    // saveConfig blocks in the dialog's modal loop, and this zero-time shot runs inside that loop.
    // It reads the folder and the name field, then rejects the dialog.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        folder = dialog->directory().absolutePath();
        // "fileNameEdit" is the name field of Qt's widget-based dialog. If that field is not
        // found, `name` stays empty and the compare below fails.
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name = edit->text();
        dialog->reject();
    });
    WidgetPrompter prompter;
    // A rejected dialog gives an empty path.
    QVERIFY(prompter.saveConfig(nullptr, suggested).path.isEmpty());
    QCOMPARE(folder, QDir(dir.path()).absolutePath());
    QCOMPARE(name, QStringLiteral("autoexec.cfg"));
}

// Two ways the parent of the chosen file cannot take it: a plain file in place of a folder, and a
// folder that does not exist.
void SaveAsTest::unwritablePathIsReported_data() {
    QTest::addColumn<QString>("relative");
    QTest::newRow("parent is a regular file") << "plain/x.cfg";
    QTest::newRow("missing folder") << "missing/x.cfg";
}

void SaveAsTest::unwritablePathIsReported() {
    QFETCH(QString, relative);
    Harness h;
    // "plain" is made as a regular file so that "plain/x.cfg" has a file as its parent.
    Harness::write(h.path(QStringLiteral("plain")), "not a folder");
    // The path is converted to native separators because the warning must contain it in the form
    // it is shown.
    const QString path = QDir::toNativeSeparators(h.dir.filePath(relative));
    h.prompter.fileAnswers.push_back({path, QStringLiteral("x.cfg")});

    Commands(h.context).saveAs();

    QCOMPARE(h.prompter.messages.size(), size_t(1));
    const FakePrompter::Shown& shown = h.prompter.messages[0];
    QCOMPARE(shown.title, QStringLiteral("Vevaruza Rore"));
    QCOMPARE(shown.icon, Prompter::Icon::Warning);
    QVERIFY2(shown.text.contains(path), qPrintable(shown.text));
    // Afterwards only "plain" exists: no folder was created and no partial file was left.
    QCOMPARE(QDir(h.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"plain"});
}

// A game folder the user may not add files to, holding a config file the user may write.
void SaveAsTest::readOnlyFolderTakesAWritableFile() {
#ifdef Q_OS_LINUX
    QString why;
    // Needs an unprivileged account on the machine, and skips with the reason when there is none.
    const std::optional<test::TestUser> user = test::UnprivilegedUser(&why);
    if (!user) QSKIP(qPrintable(why));
    Harness h;
    h.current = kHalfLife;
    const QString path = h.path(QStringLiteral("q.cfg"));
    Harness::write(path, "old");
    h.lockFor(*user, {QStringLiteral("q.cfg")});
    // For the rest of this scope, file access runs as that user, so the lock set up just above
    // applies.
    const test::FileAccessAs asUser(*user);
    // Two answers are queued, one for each saveAs call below, in order.
    h.prompter.fileAnswers.push_back({path, QStringLiteral("q.cfg")});
    const QString fresh = h.path(QStringLiteral("new.cfg"));
    h.prompter.fileAnswers.push_back({fresh, QStringLiteral("new.cfg")});

    Commands(h.context).saveAs();
    // Replacing the existing q.cfg needs no new file in the folder. So the single message is the
    // overwrite question and the write succeeds.
    QCOMPARE(h.prompter.messages.size(), size_t(1)); // the question only
    QCOMPARE(Harness::read(path), GameConfigText(h.pages.page(kHalfLife)));

    // No new file can be made there: that is reported.
    Commands(h.context).saveAs();
    // The second save needs a new file and fails, so the second message is a warning naming that
    // path.
    QCOMPARE(h.prompter.messages.size(), size_t(2));
    QCOMPARE(h.prompter.messages[1].icon, Prompter::Icon::Warning);
    QVERIFY(h.prompter.messages[1].text.contains(QDir::toNativeSeparators(fresh)));
    QVERIFY(!QFile::exists(fresh));
#else
    QSKIP("permission tests run on Linux only");
#endif
}

void SaveAsTest::fileDialogSetUp() {
    // Open and Save share the same title, filters and name field; only the accept and file modes
    // differ.
    for (const FileDialogMode mode : {FileDialogMode::Open, FileDialogMode::Save}) {
        QFileDialog dialog;
        PrepareFileDialog(dialog, mode);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Config as..."));
        QCOMPARE(dialog.nameFilters(), (QStringList{"Config file (*.CFG)", "All Files (*.*)"}));
        QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("Config file (*.CFG)"));
        // Qt's own overwrite prompt is turned off because saveAs asks its own Overwrite File
        // question. Without this the user would be asked twice.
        QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        // No default suffix: the command adds .cfg itself, which keeps "mine.txt" as it is and
        // turns "autoexec." into autoexec.cfg.
        QVERIFY(dialog.defaultSuffix().isEmpty());
        QCOMPARE(dialog.acceptMode(), mode == FileDialogMode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        QCOMPARE(dialog.fileMode(), mode == FileDialogMode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QVERIFY(name->text().isEmpty());
    }
}

void SaveAsTest::configFilterIgnoresCase() {
    QTemporaryDir dir;
    // Config files with lower, upper and mixed case extensions, plus one other extension and one
    // name without a dot.
    for (const char* name : {"x.cfg", "Y.CFG", "mixed.Cfg", "notes.txt", "autoexec"}) Harness::write(dir.filePath(QLatin1String(name)), "");

    QFileDialog dialog;
    PrepareFileDialog(dialog, FileDialogMode::Save);
    dialog.setDirectory(dir.path());
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    // A typed name is set before the filter changes, to check that it survives the switch.
    name->setText(QStringLiteral("mine.cfg"));
    // The *.CFG filter matches all three casings and hides notes.txt and autoexec. QTRY waits for
    // the model to load.
    QTRY_COMPARE(Listed(dialog, dir.path()), (QStringList{"mixed.Cfg", "x.cfg", "Y.CFG"}));

    // The user picks "All Files (*.*)": every file, with or without a dot; the typed name stays.
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    types->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which QComboBox only sends on a user choice. So it
    // is emitted by hand to run the dialog's filter change.
    emit types->activated(1);
    QTRY_COMPARE(Listed(dialog, dir.path()), (QStringList{"autoexec", "mixed.Cfg", "notes.txt", "x.cfg", "Y.CFG"}));
    QCOMPARE(name->text(), QStringLiteral("mine.cfg"));

    types->setCurrentIndex(0);
    // Going back to the config filter hides the other two files again.
    emit types->activated(0);
    QTRY_COMPARE(Listed(dialog, dir.path()), (QStringList{"mixed.Cfg", "x.cfg", "Y.CFG"}));
}

QTEST_MAIN(SaveAsTest)
#include "saveas_test.moc"
