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

} // namespace
