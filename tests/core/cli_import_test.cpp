// vevaruza-rore-cli import: a config onto a fresh page, saved as the game's defaults.

#include "defaults.h"
#include "importer.h"
#include "workflow.h"
#include "writer.h"

#include "format_helpers.h"
#include "unprivileged.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace vr;
using namespace vr::test;

namespace {

// Result of one finished run. exitCode stays -1 unless the process ended normally, so a crash or
// kill never passes a check for 0, 1 or 2.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program and waits up to 30 seconds. A timeout fails the running test and names the
// arguments, but whatever output was read is still returned, so later checks report too.
Finished Start(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << args.join(QLatin1Char(' ')).toStdString();
    Finished run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Both streams are read only after the wait. They hold everything the process wrote before it
    // ended.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

Finished Cli(const QStringList& args) {
    // VR_CLI expands to a string literal, the program these tests run.
    return Start(QStringLiteral(VR_CLI), args);
}

class CliImport : public ::testing::Test {
protected:
    // Each test gets a fresh scratch folder with an empty "data" folder inside, which is passed as
    // --data. Several tests check that this folder is still empty to prove that nothing was saved.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString Data() const { return Path(QStringLiteral("data")); }
    // QTemporaryDir removes the folder and all that is in it when the fixture is destroyed.
    QTemporaryDir dir;
};

// For each game, the import of that game's fixture is compared with the page built in this
// process. The check runs twice: on the saved Default file and on what "config" prints back from
// it.
TEST_F(CliImport, SavesTheImportedPageAsTheGamesDefaults) {
    for (const Game game : kAllGames) {
        const QString word = QLatin1String(GameWord(game));
        const QByteArray file = ReadFixture(QStringLiteral("import/%1_autoexec.cfg").arg(word));
        // The same autoexec.cfg is overwritten for each game, so each import reads only its own
        // game's fixture.
        WriteAll(Path(QStringLiteral("autoexec.cfg")), file);

        const Finished imported = Cli({QStringLiteral("import"), word, Path(QStringLiteral("autoexec.cfg")),
                                       QStringLiteral("--data"), Data()});
        EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
        // Import prints nothing on standard output. Its report goes to standard error.
        EXPECT_TRUE(imported.out.isEmpty());
        EXPECT_TRUE(imported.err.contains("Keys taken:")) << imported.err.toStdString();

        // The page the desktop program makes of the same file, as "config" writes it from the defaults.
        GamePages pages;
        ImportOntoFreshPage(pages, game, ParseConfigText(game, file).config);
        const QByteArray expected = GameConfigText(pages.page(game));
        EXPECT_TRUE(SameBytes(expected, ReadAll(QDir(Data()).filePath(DefaultFileName(game)))));
        // Reading the defaults back through "config" proves the saved files load to the same page
        // that was built here.
        const Finished config = Cli({QStringLiteral("config"), word, QStringLiteral("--data"), Data()});
        EXPECT_EQ(config.exitCode, 0);
        EXPECT_TRUE(SameBytes(expected, config.out)) << word.toStdString();
    }
}

TEST_F(CliImport, AFileThatCannotBeReadSavesNothing) {
    // Every game gets defaults beforehand, so a refused import that still wrote something would
    // show as changed content.
    const QByteArray old = "old defaults\r\n";
    for (const Game game : kAllGames)
        WriteAll(QDir(Data()).filePath(DefaultFileName(game)), old);
    // The length 18 keeps the two trailing NUL bytes. Without it the constructor would stop at the
    // first NUL.
    QByteArray binary("bind w +forward\n\0\0", 18);
    WriteAll(Path(QStringLiteral("binary.cfg")), binary);
    // An empty file would give a blank page over the user's defaults.
    WriteAll(Path(QStringLiteral("empty.cfg")), "");
    // Four unreadable inputs: a file that does not exist, a folder, a file with NUL bytes, and an
    // empty file.
    const QString cases[] = {Path(QStringLiteral("missing.cfg")), dir.path(),
                             Path(QStringLiteral("binary.cfg")), Path(QStringLiteral("empty.cfg"))};
    for (const QString& file : cases) {
        const Finished run =
            Cli({QStringLiteral("import"), QStringLiteral("quake"), file, QStringLiteral("--data"), Data()});
        EXPECT_EQ(run.exitCode, 1) << file.toStdString();
        EXPECT_TRUE(run.err.contains("cannot import")) << run.err.toStdString();
        // The old Default file is unchanged and no Numeric file appears. A refused import leaves
        // neither a changed file nor a new one.
        EXPECT_EQ(ReadAll(QDir(Data()).filePath(DefaultFileName(Game::Quake))), old);
        EXPECT_FALSE(QFile::exists(QDir(Data()).filePath(NumericFileName(Game::Quake))));
    }
}

// Text that is no config is refused unless --force says otherwise.
TEST_F(CliImport, TextThatIsNoConfigNeedsForce) {
    // Only the last line looks like a setting. With --force it must come through as a quoted name.
    WriteAll(Path(QStringLiteral("readme.txt")), "Read me first.\nCopy the files into the game's folder.\nname Ranger\n");
    const QStringList args{QStringLiteral("import"), QStringLiteral("quake"), Path(QStringLiteral("readme.txt")),
                           QStringLiteral("--data"), Data()};
    const Finished refused = Cli(args);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("--force")) << refused.err.toStdString();
    // The refusal writes nothing at all into the data folder.
    EXPECT_TRUE(QDir(Data()).isEmpty());

    const Finished forced = Cli(args + QStringList{QStringLiteral("--force")});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_TRUE(ReadAll(QDir(Data()).filePath(DefaultFileName(Game::Quake))).contains("name \"Ranger\""));
}

// 1 MB of lines for the alias text: LF becomes CR LF, and the Alias file would be more than the
// loader takes back.
TEST_F(CliImport, DefaultsTheLoaderCannotTakeBackAreNotSaved) {
    // The loop stops at 166,667 lines, which is 1,000,002 bytes. With CR LF each 6-byte line
    // becomes 7 bytes, so the alias text is 1,166,669 bytes.
    QByteArray lines;
    while (lines.size() < 1'000'000)
        lines += "say x\n";
    WriteAll(Path(QStringLiteral("long.cfg")), lines);
    const Finished run = Cli({QStringLiteral("import"), QStringLiteral("quake"), Path(QStringLiteral("long.cfg")),
                              QStringLiteral("--data"), Data()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Alias.q_1: the alias text is")) << run.err.toStdString();
    // The limit is checked before anything is written. The message says so, and the data folder
    // below stays empty.
    EXPECT_TRUE(run.err.contains("No file was changed.")) << run.err.toStdString();
    EXPECT_TRUE(QDir(Data()).isEmpty());
}

// Exit code 2 covers each usage error: a missing FILE, an unknown game, an extra argument, an
// option import does not take, and a --data folder that does not exist.
TEST_F(CliImport, WrongUsageExitsWithTwo) {
    WriteAll(Path(QStringLiteral("a.cfg")), "bind w +forward\n");
    const QStringList cases[] = {
        {QStringLiteral("import"), QStringLiteral("quake")},
        {QStringLiteral("import"), QStringLiteral("doom"), Path(QStringLiteral("a.cfg"))},
        {QStringLiteral("import"), QStringLiteral("quake"), Path(QStringLiteral("a.cfg")),
         QStringLiteral("extra")},
        {QStringLiteral("import"), QStringLiteral("quake"), Path(QStringLiteral("a.cfg")),
         QStringLiteral("--output"), Path(QStringLiteral("b.cfg"))},
        {QStringLiteral("import"), QStringLiteral("quake"), Path(QStringLiteral("a.cfg")),
         QStringLiteral("--data"), Path(QStringLiteral("no such folder"))},
    };
    for (const QStringList& args : cases) {
        const Finished run = Cli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    EXPECT_TRUE(QDir(Data()).isEmpty());
    // The general help lists the import command with its arguments.
    EXPECT_TRUE(Cli({QStringLiteral("--help")}).out.contains("import GAME FILE"));
}

#ifdef Q_OS_LINUX
// Tests run as root, whom permissions do not stop: the unreadable file is tried as another user.
TEST_F(CliImport, AnUnreadableFileIsReportedToAnUnprivilegedUser) {
    QString why;
    // When no unprivileged user can be had, why holds the reason and the test is skipped with it.
    const std::optional<TestUser> user = UnprivilegedUser(&why);
    if (!user) GTEST_SKIP() << why.toStdString();
    const QString file = Path(QStringLiteral("secret.cfg"));
    WriteAll(file, "bind w +forward\n");
    // Only the owner may read and write the file.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    // When the run is not switched to another user, the program runs as the file's owner, so the
    // owner's own permissions must be taken away as well.
    if (!user->switched) {
        ASSERT_TRUE(QFile::setPermissions(file, {})); // unreadable for its owner too
    }
    // Others may enter and list the scratch folder but not write in it, so the other user reaches
    // the file path itself.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    // The data folder is writable for others. A refusal can then only come from the unreadable
    // file, not from a folder the user may not write.
    ASSERT_TRUE(QFile::setPermissions(Data(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    // AsUser gives the program and arguments that run VR_CLI as that user.
    const auto [program, args] = AsUser(*user, QStringLiteral(VR_CLI),
                                        {QStringLiteral("import"), QStringLiteral("quake"), file,
                                         QStringLiteral("--data"), Data()});
    const Finished run = Start(program, args);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("cannot import")) << run.err.toStdString();
    EXPECT_TRUE(QDir(Data()).isEmpty());
}
#endif

} // namespace
