// Runs the built vevaruza-rore-cli.

#include "defaults.h"
#include "paths.h"
#include "writer.h"

#include "format_helpers.h"
#include "unprivileged.h"
#include "pagerules.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace vr;
using namespace vr::test;

namespace {

// Result of one run. exitCode is -1 unless the process ended normally.
struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The deadline defaults to 30 seconds. The FIFO tests pass 10 seconds, so a hang fails sooner.
Outcome RunProgram(const QString& program, const QStringList& args, int deadlineMs = 30000) {
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(deadlineMs)) << args.join(QLatin1Char(' ')).toStdString();
    Outcome run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

Outcome RunCli(const QStringList& args) {
    return RunProgram(QStringLiteral(VR_CLI), args);
}

// The expected output of a game: golden/<word>_full.cfg for the filled page,
// golden/<word>_default.cfg for the start-up page.
QByteArray Golden(Game game, bool filled) {
    return ReadFixture(QStringLiteral("golden/%1_%2.cfg")
                           .arg(QLatin1String(GameWord(game)), QLatin1String(filled ? "full" : "default")));
}

// Saves the filled page of `game` as its defaults in `folder`.
void SaveFilledDefaults(Game game, const QString& folder) {
    GamePages pages;
    ApplyInitialSelections(pages);
    FillPage(pages.page(game));
    // Callers pass a folder ending in '/'. A failed ASSERT here ends only this helper, and the
    // calling test goes on.
    ASSERT_TRUE(SaveNumericDefaults(pages.page(game), folder).ok);
}

class Cli : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(Cli, EveryGameNameWritesThatGamesStartUpConfig) {
    // Each game is reached by its word, its number 0 to 3 and its short form, and the word is
    // matched without regard to case ("Quake3").
    const std::pair<const char*, Game> cases[] = {
        {"quake", Game::Quake},       {"0", Game::Quake},    {"q_1", Game::Quake},
        {"quake2", Game::Quake2},     {"1", Game::Quake2},   {"q_2", Game::Quake2},
        {"halflife", Game::HalfLife}, {"2", Game::HalfLife}, {"h_l", Game::HalfLife},
        {"quake3", Game::Quake3},     {"3", Game::Quake3},   {"q_3", Game::Quake3},
        {"Quake3", Game::Quake3},
    };
    for (const auto& [name, game] : cases) {
        const Outcome run =
            RunCli({QStringLiteral("config"), QLatin1String(name), QStringLiteral("--data"), dir.path()});
        EXPECT_EQ(run.exitCode, 0) << name;
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(SameBytes(Golden(game, false), run.out)) << name;
    }
}

TEST_F(Cli, WritesTheSavedDefaultsToAFileOrStandardOutput) {
    SaveFilledDefaults(Game::Quake, dir.path() + QLatin1Char('/'));
    const QString data = QStringLiteral("--data=") + dir.path();

    // The --data=DIR form, with the filled Quake defaults saved in the folder.
    Outcome run = RunCli({QStringLiteral("config"), QStringLiteral("quake"), data});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, true), run.out));

    // An output of "-" writes to standard output, the same as leaving --output out.
    run = RunCli({QStringLiteral("config"), QStringLiteral("quake"), data, QStringLiteral("--output"),
                  QStringLiteral("-")});
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, true), run.out));

    const QString file = Path(QStringLiteral("out.cfg"));
    // The file is filled with 50000 bytes beforehand, so stale bytes past the end of the config
    // would fail the comparison.
    WriteAll(file, QByteArray(50000, 'x'));
    // Options may come before the command, and the game may come after them.
    run = RunCli({QStringLiteral("--output"), file, QStringLiteral("config"), data, QStringLiteral("q_1")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, true), ReadAll(file)));
}

// Without --data the program takes the data folder the desktop program beside it would take.
TEST_F(Cli, DefaultDataFolderIsTheProgramsOwn) {
    const QString app = Path(QStringLiteral("app/"));
    const QString shared = Path(QStringLiteral("shared/"));
    ASSERT_TRUE(QDir().mkpath(app) && QDir().mkpath(shared));
    // The copy keeps the built program's file name, so it runs on each platform.
    const QString program = app + QFileInfo(QStringLiteral(VR_CLI)).fileName(); // with .exe on Windows
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_CLI), program));

    // With no --data, defaults saved beside the program copy are found.
    SaveFilledDefaults(Game::Quake3, app);
    Outcome run = RunProgram(program, {QStringLiteral("config"), QStringLiteral("quake3")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(Game::Quake3, true), run.out));

    SaveFilledDefaults(Game::HalfLife, shared);
    // A path file beside the program names the shared folder, quoted and followed by ",launcher",
    // and the data folder moves there.
    WriteAll(app + QLatin1String(PathFileName), ("\"" + shared + "\",launcher\r\n").toLocal8Bit());
    run = RunProgram(program, {QStringLiteral("config"), QStringLiteral("halflife")});
    EXPECT_TRUE(SameBytes(Golden(Game::HalfLife, true), run.out));
    // Once the path file points elsewhere, the Quake III defaults in the program folder are no
    // longer read.
    run = RunProgram(program, {QStringLiteral("config"), QStringLiteral("quake3")});
    EXPECT_TRUE(SameBytes(Golden(Game::Quake3, false),
                          run.out)); // the shared folder holds no Quake III Arena defaults
}

// One line each; the games are named only where the game word is wrong or missing.
TEST_F(Cli, UsageErrorsExitWith2AndOneLine) {
    const QString missing = Path(QStringLiteral("missing"));
    // Each case pairs its arguments with whether the one error line must list the game names. The
    // cases run from no arguments, through unknown games and number 4, to options without a value
    // or with an empty one, and a --data folder that does not exist.
    const std::pair<QStringList, bool> cases[] = {
        {{}, false},
        {{QStringLiteral("config")}, true},
        {{QStringLiteral("config"), QStringLiteral("doom")}, true},
        {{QStringLiteral("config"), QStringLiteral("4")}, true},
        {{QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("quake2")}, false},
        {{QStringLiteral("write"), QStringLiteral("quake")}, false},
        {{QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--bogus")}, false},
        {{QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data")}, false},
        {{QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--output")}, false},
        {{QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--output"), QString()}, false},
        {{QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--output=")}, false},
        {{QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data"), missing}, false},
    };
    for (const auto& [args, namesGames] : cases) {
        const Outcome run = RunCli(args);
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        // Exactly one newline: the error is a single line.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_EQ(run.err.contains("quake, quake2, halflife or quake3"), namesGames) << run.err.toStdString();
    }
}

TEST_F(Cli, VersionAndHelp) {
    Outcome run = RunCli({QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    // VR_PROJECT_VERSION is a string literal joined onto the expected text.
    EXPECT_EQ(ConsoleText(run.out), "vevaruza-rore-cli " VR_PROJECT_VERSION "\n");

    run = RunCli({QStringLiteral("config"), QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    // Help after the command prints that command's usage line first, with exit code 0.
    EXPECT_TRUE(ConsoleText(run.out).startsWith(
        "Usage: vevaruza-rore-cli config GAME [--game-settings] [--standard-keys] [--leave-out] [--data DIR] "
        "[--output FILE]\n"));
}

TEST_F(Cli, AnOutputThatCannotBeWrittenExitsWith1) {
    // The parent folder does not exist. The write fails, the message names the file, and no file
    // is created.
    const QString file = Path(QStringLiteral("missing/out.cfg"));
    Outcome run = RunCli({QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data"),
                          dir.path(), QStringLiteral("--output"), file});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(file.toLocal8Bit())) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));

#ifdef Q_OS_UNIX
    // A full disk (a file size limit of 512 bytes): the existing file keeps its content.
    const QString existing = Path(QStringLiteral("old.cfg"));
    WriteAll(existing, "old\r\n");
    // The shell ignores SIGXFSZ, so an oversized write fails with an error the program can report
    // instead of killing it. It then caps file size and execs the program. After -c and the
    // script, $0 is VR_CLI, $1 the data folder and $2 the output file.
    const QString script = QStringLiteral(
        "trap '' XFSZ; ulimit -f 1; exec \"$0\" config halflife --data \"$1\" --output \"$2\"");
    run = RunProgram(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), script, QStringLiteral(VR_CLI), dir.path(), existing});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("cannot write " + existing.toLocal8Bit() + ": ")) << run.err.toStdString();
    // After the failed write the old file still holds its old text, not a shortened or partial
    // config.
    EXPECT_EQ(ReadAll(existing), "old\r\n");
#endif
}

TEST_F(Cli, DamagedDefaultsAreReportedAndTheConfigStillWritten) {
    const QString folder = dir.path() + QLatin1Char('/');
    WriteAll(folder + NumericFileName(Game::Quake2), " 5 \r\n 6 \r\n");
    Outcome run =
        RunCli({QStringLiteral("config"), QStringLiteral("quake2"), QStringLiteral("--data"), folder});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(folder.toLocal8Bit() + "Numeric.q_2:3: ")) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(Game::Quake2, false), run.out));

    // Applied up to the bad value: slot 0 from line 1, nothing from line 2 on.
    QList<QByteArray> lines = SplitCrLf(ReadFixture(QStringLiteral("golden/quake_full.numeric")));
    lines[1] = " 200 ";
    WriteAll(folder + NumericFileName(Game::Quake), JoinCrLf(lines));
    run = RunCli({QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data"), folder});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("Numeric.q_1:2: ")) << run.err.toStdString();
    const QList<QByteArray> out = SplitCrLf(run.out);
    ASSERT_GE(out.size(), 5);
    EXPECT_EQ(out[3], "bind \"INS\" \"+attack\"");
    EXPECT_EQ(out[4], "//bind \"\" \"impulse 10\"");
}

#ifdef Q_OS_LINUX

// ---- files as an ordinary user would have them -------------------------------------------------

struct stat StatOf(const QString& path) {
    // On failure the test is marked failed and the stat stays all zeros.
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

void MakeFifo(const QString& path) {
    // The FIFO is made with mode 0666, less the umask.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0666), 0) << path.toStdString();
}

// The program run as an unprivileged user, from a copy that user may run.
class CliAsUser : public Cli {
  protected:
    void SetUp() override {
        Cli::SetUp();
        QString why;
        user = UnprivilegedUser(&why);
        if (!user) GTEST_SKIP() << why.toStdString();
        // Others may enter the scratch folder and read it, so the other user can reach and run the
        // copy inside it.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther);
        program = Path(QStringLiteral("vevaruza-rore-cli"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VR_CLI), program));
        data = Path(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data));
    }
    Outcome Run(const QStringList& args, int deadlineMs = 30000) {
        // AsUser turns the copy and its arguments into the command that runs it as the user.
        const auto [p, a] = AsUser(*user, program, args);
        return RunProgram(p, a, deadlineMs);
    }
    Outcome WriteQuake(const QString& output) {
        return Run({QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data"), data,
                    QStringLiteral("--output"), output});
    }

    std::optional<TestUser> user;
    QString program;
    QString data;
};

// A game folder owned by an administrator, with a config file the user may write.
TEST_F(CliAsUser, AFileThatMayBeWrittenIsWrittenInAReadOnlyFolder) {
    const QString locked = Path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString writable = locked + QStringLiteral("/autoexec.cfg");
    const QString readOnly = locked + QStringLiteral("/readonly.cfg");
    WriteAll(writable, "old\r\n");
    WriteAll(readOnly, "old\r\n");
    // Only autoexec.cfg is handed to the user. readonly.cfg is read-only for everyone.
    ASSERT_TRUE(GiveTo(*user, writable));
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadOther);
    // No one may write the folder, so no new file can be created in it and no file can be replaced
    // by a new one.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // Gives the owner write back at scope exit, so the scratch folder can be removed.
    const auto unlock = qScopeGuard(
        [&] { QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    // The same inode after the run means the file was written in place.
    const ino_t inode = StatOf(writable).st_ino;

    Outcome run = WriteQuake(writable);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, false), ReadAll(writable)));
    EXPECT_EQ(StatOf(writable).st_ino, inode); // in place

    // What the user may not write is still refused and reported.
    run = WriteQuake(readOnly);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("cannot write " + readOnly.toLocal8Bit() + ": ")) << run.err.toStdString();
    EXPECT_EQ(ReadAll(readOnly), "old\r\n");
    const QString fresh = locked + QStringLiteral("/new.cfg");
    run = WriteQuake(fresh);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Permission denied")) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(fresh));
    // Exactly two files, hidden ones included: the failed writes left no temporary file behind.
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // Where the folder takes new files, the file is still replaced in one step.
    const QString open = Path(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_TRUE(GiveTo(*user, open));
    const QString replaced = open + QStringLiteral("/autoexec.cfg");
    WriteAll(replaced, "old\r\n");
    ASSERT_TRUE(GiveTo(*user, replaced));
    const ino_t before = StatOf(replaced).st_ino;
    run = WriteQuake(replaced);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, false), ReadAll(replaced)));
    // A changed inode means the file was replaced by a new one, which this writable folder allows.
    EXPECT_NE(StatOf(replaced).st_ino, before);
}

// Devices through links in the scratch folder, run as the user: a device node is never replaced.
TEST_F(CliAsUser, DevicesAreWrittenToNotReplaced) {
    const QString null = Path(QStringLiteral("null"));
    const QString full = Path(QStringLiteral("full"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), null));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), full));
    // The device number of /dev/null, to prove afterwards that the node itself is unchanged.
    const dev_t nullDevice = StatOf(QStringLiteral("/dev/null")).st_rdev;

    Outcome run = WriteQuake(null);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    // /dev/full fails every write with "No space left on device", which the program reports with
    // exit code 1.
    run = WriteQuake(full);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("cannot write " + full.toLocal8Bit() + ": No space left on device"))
        << run.err.toStdString();

    // The links are still links to the devices, and /dev/null is still the same character device.
    EXPECT_EQ(QFileInfo(null).symLinkTarget(), QStringLiteral("/dev/null"));
    EXPECT_TRUE(S_ISCHR(StatOf(QStringLiteral("/dev/null")).st_mode));
    EXPECT_EQ(StatOf(QStringLiteral("/dev/null")).st_rdev, nullDevice);
    // Three entries: the copied program and the two links. No file took the place of a link and no
    // temporary file remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 3);
}

TEST_F(Cli, AFifoIsWrittenToAndStandardOutputByName) {
    const QString fifo = Path(QStringLiteral("pipe"));
    MakeFifo(fifo);
    const QStringList args{QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data"),
                           dir.path(), QStringLiteral("--output")};

    // Nobody reads: the write fails at once rather than waiting.
    Outcome run = RunProgram(QStringLiteral(VR_CLI), args + QStringList{fifo}, 10000);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));

    // Opening non-blocking returns at once without a writer. The program then finds a reader on
    // the FIFO.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    run = RunProgram(QStringLiteral(VR_CLI), args + QStringList{fifo}, 10000);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The program has exited. Its bytes wait in the pipe while the reader stays open, and one read
    // of up to 64 KiB takes them.
    QByteArray received(64 * 1024, '\0');
    const ssize_t n = ::read(reader, received.data(), received.size());
    ::close(reader);
    // A failed read gives -1, which leaves an empty buffer, so the comparison fails instead of
    // reading garbage.
    received.resize(std::max<ssize_t>(n, 0));
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, false), received));
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));

    // /dev/stdout given by name reaches the captured standard output.
    run = RunProgram(QStringLiteral(VR_CLI), args + QStringList{QStringLiteral("/dev/stdout")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, false), run.out));
}

// A FIFO named like a defaults or path file would hang the program on open.
TEST_F(Cli, AFifoIsNoDefaultsOrPathFile) {
    const QString data = dir.path() + QLatin1Char('/');
    // A FIFO takes the place of the Quake Numeric file. It must be warned about and skipped,
    // giving the start-up config.
    MakeFifo(data + NumericFileName(Game::Quake));
    Outcome run = RunProgram(
        QStringLiteral(VR_CLI),
        {QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data"), data}, 10000);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("warning: " + data.toLocal8Bit() + "Numeric.q_1")) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, false), run.out));

    SaveFilledDefaults(Game::Quake3, data);
    // The saved Alias file is replaced by a FIFO, while the Numeric file saved with it stays.
    QFile::remove(data + AliasFileName(Game::Quake3));
    MakeFifo(data + AliasFileName(Game::Quake3));
    run = RunProgram(QStringLiteral(VR_CLI),
                     {QStringLiteral("config"), QStringLiteral("quake3"), QStringLiteral("--data"), data},
                     10000);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("Alias.q_3")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("seta model \"Sorlag/Default\"")); // the Numeric file still applies

    const QString app = Path(QStringLiteral("app/"));
    ASSERT_TRUE(QDir().mkpath(app));
    const QString program = app + QStringLiteral("vevaruza-rore-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_CLI), program));
    // A FIFO in place of the path file beside a program copy run without --data.
    MakeFifo(app + QLatin1String(PathFileName));
    run = RunProgram(program, {QStringLiteral("config"), QStringLiteral("quake")}, 10000);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(PathFileName)) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, false), run.out));
}

TEST_F(CliAsUser, ADataFolderThatCannotBeReadIsWarnedAbout) {
    SaveFilledDefaults(Game::Quake, data + QLatin1Char('/'));
    // No permissions on the data folder at all. They are given back right after the run, so the
    // folder can be removed.
    QFile::setPermissions(data, QFileDevice::Permissions());
    const Outcome run =
        Run({QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data"), data});
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("warning: ") && run.err.contains("Permission denied"))
        << run.err.toStdString();
    // The defaults cannot be read, so a warning is printed and the start-up config is written with
    // exit code 0.
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, false), run.out));
}
#endif

#ifdef Q_OS_LINUX
// An installed copy: a program folder its user cannot write, the per-user folders under a
// temporary XDG_DATA_HOME and XDG_CONFIG_HOME that the user owns.
class InstalledCli : public Cli {
  protected:
    void SetUp() override {
        Cli::SetUp();
        // Others may enter the scratch folder and run the copy in it.
        ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        home = Path(QStringLiteral("home/"));
        userData = home + QStringLiteral("data/vevaruza-rore/");
        userConfig = home + QStringLiteral("config/vevaruza-rore/");
        app = Path(QStringLiteral("app/"));
        ASSERT_TRUE(QDir().mkpath(userData) && QDir().mkpath(userConfig) && QDir().mkpath(app));
        program = app + QStringLiteral("vevaruza-rore-cli");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VR_CLI), program));

        QString why;
        const std::optional<test::TestUser> found = test::UnprivilegedUser(&why);
        if (!found) GTEST_SKIP() << why.toStdString();
        user = *found;
        // When switched, the fake home and its folders are given to the user. Otherwise the
        // program folder is made read-only (0555), so it cannot be written by the same user.
        asUser = user.switched;
        if (asUser) {
            for (const QString& path : {home, home + QStringLiteral("data/"),
                                        home + QStringLiteral("config/"), userData, userConfig})
                ASSERT_TRUE(test::GiveTo(user, path));
        } else {
            ASSERT_EQ(chmod(QFile::encodeName(app).constData(), 0555), 0);
        }
    }
    // Makes the program folder writable again, so the scratch folder can be removed.
    void TearDown() override { chmod(QFile::encodeName(app).constData(), 0755); }

    // The folder becomes the user's, who may then write it.
    void GiveToUser(const QString& folder) {
        if (asUser)
            ASSERT_TRUE(test::GiveTo(user, folder));
        else
            ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
    }

    void WriteBeside(const QByteArray& pathFile) {
        // The read-only program folder is opened just long enough to place the path file, then
        // closed again.
        if (!asUser) chmod(QFile::encodeName(app).constData(), 0755);
        WriteAll(app + QLatin1String(PathFileName), pathFile);
        if (!asUser) chmod(QFile::encodeName(app).constData(), 0555);
    }

    Outcome RunInstalled(const QString& game) {
        // env sets the per-user folders and HOME inside the fake home, then runs the program.
        // AsUser wraps the whole env command.
        QStringList command = {QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("data"),
                               QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("config"),
                               QStringLiteral("HOME=") + home,
                               program,
                               QStringLiteral("config"),
                               game};
        const auto [run, args] = test::AsUser(user, QStringLiteral("env"), command);
        return RunProgram(run, args);
    }

    QString home, userData, userConfig, app, program;
    test::TestUser user;
    bool asUser = false;
};

TEST_F(InstalledCli, ReadOnlyProgramFolderTakesThePerUserDataFolder) {
    // With the program folder read-only, the defaults come from the per-user data folder.
    SaveFilledDefaults(Game::Quake3, userData);
    const Outcome run = RunInstalled(QStringLiteral("quake3"));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(Game::Quake3, true), run.out));
}

TEST_F(InstalledCli, PathFilesWinBesideTheProgramFirst) {
    SaveFilledDefaults(Game::Quake3, userData);
    const QString launcher = Path(QStringLiteral("launcher/"));
    const QString beside = Path(QStringLiteral("beside/"));
    ASSERT_TRUE(QDir().mkpath(launcher) && QDir().mkpath(beside));
    SaveFilledDefaults(Game::HalfLife, launcher);
    SaveFilledDefaults(Game::Quake2, beside);

    // A path file in the per-user config folder names the launcher folder, which then becomes the
    // data folder.
    WriteAll(userConfig + QLatin1String(PathFileName), ("\"" + launcher + "\"\r\n").toLocal8Bit());
    Outcome run = RunInstalled(QStringLiteral("halflife"));
    EXPECT_TRUE(SameBytes(Golden(Game::HalfLife, true), run.out)) << run.err.toStdString();
    run = RunInstalled(QStringLiteral("quake3")); // not the per-user data folder any more
    EXPECT_TRUE(SameBytes(Golden(Game::Quake3, false), run.out));

    // A path file beside the program is read first. The beside folder wins over the per-user path
    // file's launcher folder.
    WriteBeside(beside.toLocal8Bit());
    run = RunInstalled(QStringLiteral("quake2"));
    EXPECT_TRUE(SameBytes(Golden(Game::Quake2, true), run.out)) << run.err.toStdString();
    run = RunInstalled(QStringLiteral("halflife"));
    EXPECT_TRUE(SameBytes(Golden(Game::HalfLife, false), run.out));
}

TEST_F(InstalledCli, AProgramFolderTheUserCanWriteIsTheDataFolder) {
    SaveFilledDefaults(Game::Quake3, userData);
    // Once the user may write the program folder, it becomes the data folder and the per-user data
    // folder is no longer read.
    GiveToUser(app);
    SaveFilledDefaults(Game::Quake, app);
    Outcome run = RunInstalled(QStringLiteral("quake"));
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, true), run.out)) << run.err.toStdString();
    run = RunInstalled(QStringLiteral("quake3"));
    EXPECT_TRUE(SameBytes(Golden(Game::Quake3, false), run.out));
}
#endif

} // namespace
