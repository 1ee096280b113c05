// Runs the built vevaruza-rore-cli.

#include "defaults.h"
#include "paths.h"
#include "writer.h"

#include "format_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <pwd.h>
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

Outcome RunProgram(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << args.join(QLatin1Char(' ')).toStdString();
    Outcome run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

Outcome RunCli(const QStringList& args) {
    return RunProgram(QStringLiteral(VR_CLI), args);
}

QByteArray Golden(Game game, bool filled) {
    return ReadFixture(QStringLiteral("golden/%1_%2.cfg")
                           .arg(QLatin1String(GameWord(game)), QLatin1String(filled ? "full" : "default")));
}

// Saves the filled page of `game` as its defaults in `folder`.
void SaveFilledDefaults(Game game, const QString& folder) {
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

    Outcome run = RunCli({QStringLiteral("config"), QStringLiteral("quake"), data});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, true), run.out));

    run = RunCli({QStringLiteral("config"), QStringLiteral("quake"), data, QStringLiteral("--output"),
                  QStringLiteral("-")});
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, true), run.out));

    const QString file = Path(QStringLiteral("out.cfg"));
    WriteAll(file, QByteArray(50000, 'x'));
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
    const QString program = app + QStringLiteral("vevaruza-rore-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_CLI), program));

    SaveFilledDefaults(Game::Quake3, app);
    Outcome run = RunProgram(program, {QStringLiteral("config"), QStringLiteral("quake3")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(SameBytes(Golden(Game::Quake3, true), run.out));

    SaveFilledDefaults(Game::HalfLife, shared);
    WriteAll(app + QLatin1String(PathFileName), ("\"" + shared + "\",launcher\r\n").toLocal8Bit());
    run = RunProgram(program, {QStringLiteral("config"), QStringLiteral("halflife")});
    EXPECT_TRUE(SameBytes(Golden(Game::HalfLife, true), run.out));
    run = RunProgram(program, {QStringLiteral("config"), QStringLiteral("quake3")});
    EXPECT_TRUE(SameBytes(Golden(Game::Quake3, false),
                          run.out)); // the shared folder holds no Quake III Arena defaults
}

TEST_F(Cli, UsageErrorsExitWith2AndOneLineNamingTheGames) {
    const QString missing = Path(QStringLiteral("missing"));
    const QStringList cases[] = {
        {},
        {QStringLiteral("config")},
        {QStringLiteral("config"), QStringLiteral("doom")},
        {QStringLiteral("config"), QStringLiteral("4")},
        {QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("quake2")},
        {QStringLiteral("write"), QStringLiteral("quake")},
        {QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--bogus")},
        {QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data")},
        {QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--output")},
        {QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data"), missing},
    };
    for (const QStringList& args : cases) {
        const Outcome run = RunCli(args);
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("quake, quake2, halflife or quake3")) << run.err.toStdString();
    }
}

TEST_F(Cli, VersionAndHelp) {
    Outcome run = RunCli({QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "vevaruza-rore-cli 2.0.8\n");

    run = RunCli({QStringLiteral("config"), QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(
        "Usage: vevaruza-rore-cli config GAME [--standard-keys] [--data DIR] [--output FILE]\n"));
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

#ifdef Q_OS_UNIX
// An unprivileged account to run the program as: root may write into any folder.
constexpr const char* kTestUser = "vevaruza-test";

std::optional<passwd> UnprivilegedUser() {
    if (const passwd* user = getpwnam(kTestUser)) return *user;
    QProcess::execute(QStringLiteral("useradd"),
                      {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                       QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"),
                       QLatin1String(kTestUser)});
    if (const passwd* user = getpwnam(kTestUser)) return *user;
    return std::nullopt;
}

// An installed copy: a program folder its user cannot write, the per-user folders under a
// temporary XDG_DATA_HOME and XDG_CONFIG_HOME that the user owns.
class InstalledCli : public Cli {
  protected:
    void SetUp() override {
        Cli::SetUp();
        ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        home = Path(QStringLiteral("home/"));
        userData = home + QStringLiteral("data/vevaruza-rore/");
        userConfig = home + QStringLiteral("config/vevaruza-rore/");
        app = Path(QStringLiteral("app/"));
        ASSERT_TRUE(QDir().mkpath(userData) && QDir().mkpath(userConfig) && QDir().mkpath(app));
        program = app + QStringLiteral("vevaruza-rore-cli");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VR_CLI), program));

        if (geteuid() == 0) {
            const std::optional<passwd> user = UnprivilegedUser();
            if (!user) GTEST_SKIP() << "no user " << kTestUser << " and useradd failed";
            uid = user->pw_uid;
            gid = user->pw_gid;
            asUser = true;
            for (const QString& path : {home, home + QStringLiteral("data/"),
                                        home + QStringLiteral("config/"), userData, userConfig})
                ASSERT_EQ(chown(QFile::encodeName(path).constData(), uid, gid), 0);
        } else {
            ASSERT_EQ(chmod(QFile::encodeName(app).constData(), 0555), 0);
        }
    }
    void TearDown() override { chmod(QFile::encodeName(app).constData(), 0755); }

    // The folder becomes the user's, who may then write it.
    void GiveToUser(const QString& folder) {
        if (asUser)
            ASSERT_EQ(chown(QFile::encodeName(folder).constData(), uid, gid), 0);
        else
            ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
    }

    void WriteBeside(const QByteArray& pathFile) {
        if (!asUser) chmod(QFile::encodeName(app).constData(), 0755);
        WriteAll(app + QLatin1String(PathFileName), pathFile);
        if (!asUser) chmod(QFile::encodeName(app).constData(), 0555);
    }

    Outcome RunInstalled(const QString& game) {
        QStringList command = {QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("data"),
                               QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("config"),
                               QStringLiteral("HOME=") + home,
                               program,
                               QStringLiteral("config"),
                               game};
        if (!asUser) return RunProgram(QStringLiteral("env"), command);
        command.prepend(QStringLiteral("env"));
        return RunProgram(QStringLiteral("runuser"),
                          QStringList{QStringLiteral("-u"), QLatin1String(kTestUser), QStringLiteral("--")} +
                              command);
    }

    QString home, userData, userConfig, app, program;
    uid_t uid = 0;
    gid_t gid = 0;
    bool asUser = false;
};

TEST_F(InstalledCli, ReadOnlyProgramFolderTakesThePerUserDataFolder) {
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

    WriteAll(userConfig + QLatin1String(PathFileName), ("\"" + launcher + "\"\r\n").toLocal8Bit());
    Outcome run = RunInstalled(QStringLiteral("halflife"));
    EXPECT_TRUE(SameBytes(Golden(Game::HalfLife, true), run.out)) << run.err.toStdString();
    run = RunInstalled(QStringLiteral("quake3")); // not the per-user data folder any more
    EXPECT_TRUE(SameBytes(Golden(Game::Quake3, false), run.out));

    WriteBeside(beside.toLocal8Bit());
    run = RunInstalled(QStringLiteral("quake2"));
    EXPECT_TRUE(SameBytes(Golden(Game::Quake2, true), run.out)) << run.err.toStdString();
    run = RunInstalled(QStringLiteral("halflife"));
    EXPECT_TRUE(SameBytes(Golden(Game::HalfLife, false), run.out));
}

TEST_F(InstalledCli, AProgramFolderTheUserCanWriteIsTheDataFolder) {
    SaveFilledDefaults(Game::Quake3, userData);
    GiveToUser(app);
    SaveFilledDefaults(Game::Quake, app);
    Outcome run = RunInstalled(QStringLiteral("quake"));
    EXPECT_TRUE(SameBytes(Golden(Game::Quake, true), run.out)) << run.err.toStdString();
    run = RunInstalled(QStringLiteral("quake3"));
    EXPECT_TRUE(SameBytes(Golden(Game::Quake3, false), run.out));
}
#endif

} // namespace
