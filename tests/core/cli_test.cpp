// Runs the built vevaruza-rore-cli.

#include "defaults.h"
#include "paths.h"
#include "writer.h"

#include "format_helpers.h"
#include "unprivileged.h"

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

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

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

QByteArray Golden(GameId game, bool filled) {
    return ReadFixture(QStringLiteral("golden/%1_%2.cfg")
                           .arg(QLatin1String(kGameNames[game]), QLatin1String(filled ? "full" : "default")));
}

// Saves the filled page of `game` as its defaults in `folder`.
void SaveFilledDefaults(GameId game, const QString& folder) {
    GamePages pages;
    ApplyInitialSelections(pages);
    FillPage(pages.page(game));
    ASSERT_TRUE(SaveNumericDefaults(pages.page(game), folder).ok);
}

class Cli : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(Cli, EveryGameNameWritesThatGamesStartUpConfig) {
    const std::pair<const char*, GameId> cases[] = {
        {"quake", 0}, {"0", 0},   {"q_1", 0},    {"quake2", 1}, {"1", 1},   {"q_2", 1},    {"halflife", 2},
        {"2", 2},     {"h_l", 2}, {"quake3", 3}, {"3", 3},      {"q_3", 3}, {"Quake3", 3},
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
    SaveFilledDefaults(0, dir.path() + QLatin1Char('/'));
    const QString data = QStringLiteral("--data=") + dir.path();

    Outcome run = RunCli({QStringLiteral("config"), QStringLiteral("quake"), data});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(SameBytes(Golden(0, true), run.out));

    run = RunCli({QStringLiteral("config"), QStringLiteral("quake"), data, QStringLiteral("--output"),
                  QStringLiteral("-")});
    EXPECT_TRUE(SameBytes(Golden(0, true), run.out));

    const QString file = Path(QStringLiteral("out.cfg"));
    WriteAll(file, QByteArray(50000, 'x'));
    run = RunCli({QStringLiteral("--output"), file, QStringLiteral("config"), data, QStringLiteral("q_1")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(SameBytes(Golden(0, true), ReadAll(file)));
}

// Without --data the program takes the data folder the desktop program beside it would take.
TEST_F(Cli, DefaultDataFolderIsTheProgramsOwn) {
    const QString app = Path(QStringLiteral("app/"));
    const QString shared = Path(QStringLiteral("shared/"));
    ASSERT_TRUE(QDir().mkpath(app) && QDir().mkpath(shared));
    const QString program = app + QStringLiteral("vevaruza-rore-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_CLI), program));

    SaveFilledDefaults(3, app);
    Outcome run = RunProgram(program, {QStringLiteral("config"), QStringLiteral("quake3")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(3, true), run.out));

    SaveFilledDefaults(2, shared);
    WriteAll(app + QLatin1String(PathFileName), ("\"" + shared + "\",launcher\r\n").toLocal8Bit());
    run = RunProgram(program, {QStringLiteral("config"), QStringLiteral("halflife")});
    EXPECT_TRUE(SameBytes(Golden(2, true), run.out));
    run = RunProgram(program, {QStringLiteral("config"), QStringLiteral("quake3")});
    EXPECT_TRUE(SameBytes(Golden(3, false), run.out)); // the shared folder holds no Quake III Arena defaults
}

// One line each; the games are named only where the game word is wrong or missing.
TEST_F(Cli, UsageErrorsExitWith2AndOneLine) {
    const QString missing = Path(QStringLiteral("missing"));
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
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_EQ(run.err.contains("quake, quake2, halflife or quake3"), namesGames) << run.err.toStdString();
    }
}

TEST_F(Cli, VersionAndHelp) {
    Outcome run = RunCli({QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "vevaruza-rore-cli 2.0.8\n");

    run = RunCli({QStringLiteral("config"), QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith("Usage: vevaruza-rore-cli config GAME [--data DIR] [--output FILE]\n"));
}

TEST_F(Cli, AnOutputThatCannotBeWrittenExitsWith1) {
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
    const QString script = QStringLiteral(
        "trap '' XFSZ; ulimit -f 1; exec \"$0\" config halflife --data \"$1\" --output \"$2\"");
    run = RunProgram(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), script, QStringLiteral(VR_CLI), dir.path(), existing});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("cannot write " + existing.toLocal8Bit() + ": ")) << run.err.toStdString();
    EXPECT_EQ(ReadAll(existing), "old\r\n");
#endif
}

TEST_F(Cli, DamagedDefaultsAreReportedAndTheConfigStillWritten) {
    const QString folder = dir.path() + QLatin1Char('/');
    WriteAll(folder + NumericFileName(1), " 5 \r\n 6 \r\n");
    Outcome run =
        RunCli({QStringLiteral("config"), QStringLiteral("quake2"), QStringLiteral("--data"), folder});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(folder.toLocal8Bit() + "Numeric.q_2:3: ")) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(1, false), run.out));

    // Applied up to the bad value: slot 0 from line 1, nothing from line 2 on.
    QList<QByteArray> lines = SplitCrLf(ReadFixture(QStringLiteral("golden/quake_full.numeric")));
    lines[1] = " 200 ";
    WriteAll(folder + NumericFileName(0), JoinCrLf(lines));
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
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

void MakeFifo(const QString& path) {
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
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther);
        program = Path(QStringLiteral("vevaruza-rore-cli"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VR_CLI), program));
        data = Path(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data));
    }
    Outcome Run(const QStringList& args, int deadlineMs = 30000) {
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
    ASSERT_TRUE(GiveTo(*user, writable));
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadOther);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const auto unlock = qScopeGuard(
        [&] { QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    const ino_t inode = StatOf(writable).st_ino;

    Outcome run = WriteQuake(writable);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(0, false), ReadAll(writable)));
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
    EXPECT_TRUE(SameBytes(Golden(0, false), ReadAll(replaced)));
    EXPECT_NE(StatOf(replaced).st_ino, before);
}

// Devices through links in the scratch folder, run as the user: a device node is never replaced.
TEST_F(CliAsUser, DevicesAreWrittenToNotReplaced) {
    const QString null = Path(QStringLiteral("null"));
    const QString full = Path(QStringLiteral("full"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), null));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), full));
    const dev_t nullDevice = StatOf(QStringLiteral("/dev/null")).st_rdev;

    Outcome run = WriteQuake(null);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    run = WriteQuake(full);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("cannot write " + full.toLocal8Bit() + ": No space left on device"))
        << run.err.toStdString();

    EXPECT_EQ(QFileInfo(null).symLinkTarget(), QStringLiteral("/dev/null"));
    EXPECT_TRUE(S_ISCHR(StatOf(QStringLiteral("/dev/null")).st_mode));
    EXPECT_EQ(StatOf(QStringLiteral("/dev/null")).st_rdev, nullDevice);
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

    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    run = RunProgram(QStringLiteral(VR_CLI), args + QStringList{fifo}, 10000);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QByteArray received(64 * 1024, '\0');
    const ssize_t n = ::read(reader, received.data(), received.size());
    ::close(reader);
    received.resize(std::max<ssize_t>(n, 0));
    EXPECT_TRUE(SameBytes(Golden(0, false), received));
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));

    run = RunProgram(QStringLiteral(VR_CLI), args + QStringList{QStringLiteral("/dev/stdout")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(0, false), run.out));
}

// A FIFO named like a defaults or path file would hang the program on open.
TEST_F(Cli, AFifoIsNoDefaultsOrPathFile) {
    const QString data = dir.path() + QLatin1Char('/');
    MakeFifo(data + NumericFileName(0));
    Outcome run = RunProgram(
        QStringLiteral(VR_CLI),
        {QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data"), data}, 10000);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("warning: " + data.toLocal8Bit() + "Numeric.q_1")) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(0, false), run.out));

    SaveFilledDefaults(3, data);
    QFile::remove(data + AliasFileName(3));
    MakeFifo(data + AliasFileName(3));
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
    MakeFifo(app + QLatin1String(PathFileName));
    run = RunProgram(program, {QStringLiteral("config"), QStringLiteral("quake")}, 10000);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(PathFileName)) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(0, false), run.out));
}

TEST_F(CliAsUser, ADataFolderThatCannotBeReadIsWarnedAbout) {
    SaveFilledDefaults(0, data + QLatin1Char('/'));
    QFile::setPermissions(data, QFileDevice::Permissions());
    const Outcome run =
        Run({QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data"), data});
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("warning: ") && run.err.contains("Permission denied"))
        << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(0, false), run.out));
}

#endif

} // namespace
