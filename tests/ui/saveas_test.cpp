// Save As and the file dialog every file command shows.

#include "commands.h"
#include "dlg_harness.h"
#include "writer.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QtTest>

using namespace vr;

namespace {

constexpr Game kHalfLife = Game::HalfLife;

QStringList Listed(QFileDialog& dialog, const QString& folder) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model) return {QStringLiteral("<no model>")};
    const QModelIndex root = model->index(folder);
    QStringList names;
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
    void unwritablePathIsReported_data();
    void unwritablePathIsReported();
    void readOnlyFolderTakesAWritableFile();
    void fileDialogSetUp();
    void configFilterIgnoresCase();
};

void SaveAsTest::writesCurrentGame_data() {
    QTest::addColumn<QString>("name"); // empty: the dialog is cancelled
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("answer"); // to the overwrite question; -1 when none is expected
    QTest::addColumn<bool>("written");
    QTest::newRow("new file, typed without extension") << "autoexec" << false << -1 << true;
    QTest::newRow("existing file, OK") << "hl.cfg" << true << 1 << true;
    QTest::newRow("existing file, Cancel") << "hl.cfg" << true << 0 << false;
    QTest::newRow("dialog cancelled") << "" << false << -1 << false;
}

void SaveAsTest::writesCurrentGame() {
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QFETCH(int, answer);
    QFETCH(bool, written);

    Harness h;
    h.current = kHalfLife;
    h.pages.page(kHalfLife).setText(hl::PlayerName, QStringLiteral("Gordon"));
    const QString path = name.isEmpty() ? QString() : h.path(name);
    if (existing) Harness::write(path, "old");
    h.prompter.fileAnswers.push_back({path, name});
    if (answer >= 0) h.prompter.okCancelAnswers.push_back(answer == 1);

    Commands commands(h.context);
    commands.saveAs();

    QCOMPARE(h.prompter.fileDialogs, 1);
    if (answer >= 0) {
        QCOMPARE(h.prompter.messages.size(), size_t(1));
        QCOMPARE(h.prompter.messages[0].title, QStringLiteral("Overwrite File."));
        QCOMPARE(h.prompter.messages[0].text, QStringLiteral("Do you wish to overwrite the file?"));
        QCOMPARE(h.prompter.messages[0].icon, Prompter::Icon::None);
    } else {
        QVERIFY(h.prompter.messages.empty());
    }
    const QStringList files = QDir(h.dir.path()).entryList(QDir::Files);
    if (written) {
        QCOMPARE(files, QStringList{name}); // exactly the name typed, nothing appended
        QCOMPARE(Harness::read(path), GameConfigText(h.pages.page(kHalfLife)));
    } else if (existing) {
        QCOMPARE(Harness::read(path), QByteArray("old"));
    } else {
        QVERIFY(files.isEmpty());
    }
}

void SaveAsTest::unwritablePathIsReported_data() {
    QTest::addColumn<QString>("relative");
    QTest::newRow("parent is a regular file") << "plain/x.cfg";
    QTest::newRow("missing folder") << "missing/x.cfg";
}

void SaveAsTest::unwritablePathIsReported() {
    QFETCH(QString, relative);
    Harness h;
    Harness::write(h.path(QStringLiteral("plain")), "not a folder");
    const QString path = QDir::toNativeSeparators(h.dir.filePath(relative));
    h.prompter.fileAnswers.push_back({path, QStringLiteral("x.cfg")});

    Commands(h.context).saveAs();

    QCOMPARE(h.prompter.messages.size(), size_t(1));
    const FakePrompter::Shown& shown = h.prompter.messages[0];
    QCOMPARE(shown.title, QStringLiteral("Vevaruza Rore"));
    QCOMPARE(shown.icon, Prompter::Icon::Warning);
    QVERIFY2(shown.text.contains(path), qPrintable(shown.text));
    QCOMPARE(QDir(h.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"plain"});
}

// A game folder the user may not add files to, holding a config file the user may write.
void SaveAsTest::readOnlyFolderTakesAWritableFile() {
#ifdef Q_OS_LINUX
    QString why;
    const std::optional<test::TestUser> user = test::UnprivilegedUser(&why);
    if (!user) QSKIP(qPrintable(why));
    Harness h;
    h.current = kHalfLife;
    const QString path = h.path(QStringLiteral("q.cfg"));
    Harness::write(path, "old");
    h.lockFor(*user, {QStringLiteral("q.cfg")});
    const test::FileAccessAs asUser(*user);
    h.prompter.fileAnswers.push_back({path, QStringLiteral("q.cfg")});
    const QString fresh = h.path(QStringLiteral("new.cfg"));
    h.prompter.fileAnswers.push_back({fresh, QStringLiteral("new.cfg")});

    Commands(h.context).saveAs();
    QCOMPARE(h.prompter.messages.size(), size_t(1)); // the question only
    QCOMPARE(Harness::read(path), GameConfigText(h.pages.page(kHalfLife)));

    // No new file can be made there: that is reported.
    Commands(h.context).saveAs();
    QCOMPARE(h.prompter.messages.size(), size_t(2));
    QCOMPARE(h.prompter.messages[1].icon, Prompter::Icon::Warning);
    QVERIFY(h.prompter.messages[1].text.contains(QDir::toNativeSeparators(fresh)));
    QVERIFY(!QFile::exists(fresh));
#else
    QSKIP("permission tests run on Linux only");
#endif
}

void SaveAsTest::fileDialogSetUp() {
    for (const FileDialogMode mode : {FileDialogMode::Open, FileDialogMode::Save}) {
        QFileDialog dialog;
        PrepareFileDialog(dialog, mode);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Config as..."));
        QCOMPARE(dialog.nameFilters(), (QStringList{"Config file (*.CFG)", "All Files (*.*)"}));
        QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("Config file (*.CFG)"));
        QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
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
    for (const char* name : {"x.cfg", "Y.CFG", "mixed.Cfg", "notes.txt", "autoexec"}) Harness::write(dir.filePath(QLatin1String(name)), "");

    QFileDialog dialog;
    PrepareFileDialog(dialog, FileDialogMode::Save);
    dialog.setDirectory(dir.path());
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(QStringLiteral("mine.cfg"));
    QTRY_COMPARE(Listed(dialog, dir.path()), (QStringList{"mixed.Cfg", "x.cfg", "Y.CFG"}));

    // The user picks "All Files (*.*)": every file, with or without a dot; the typed name stays.
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    types->setCurrentIndex(1);
    emit types->activated(1);
    QTRY_COMPARE(Listed(dialog, dir.path()), (QStringList{"autoexec", "mixed.Cfg", "notes.txt", "x.cfg", "Y.CFG"}));
    QCOMPARE(name->text(), QStringLiteral("mine.cfg"));

    types->setCurrentIndex(0);
    emit types->activated(0);
    QTRY_COMPARE(Listed(dialog, dir.path()), (QStringList{"mixed.Cfg", "x.cfg", "Y.CFG"}));
}

QTEST_MAIN(SaveAsTest)
#include "saveas_test.moc"
