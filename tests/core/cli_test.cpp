// Runs the built vevaruza-rore-cli.

#include "defaults.h"
#include "paths.h"
#include "writer.h"

#include "format_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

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

} // namespace
