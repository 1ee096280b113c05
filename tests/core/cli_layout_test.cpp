// The command line's standard keys and snippets, through the built vevaruza-rore-cli.

#include "defaults.h"
#include "layouts.h"
#include "snippets.h"
#include "writer.h"

#include "format_helpers.h"
#include "pagerules.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace vr;
using namespace vr::test;

namespace {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CliRun Cli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(VR_CLI), args);
    EXPECT_TRUE(process.waitForFinished(30000)) << args.join(QLatin1Char(' ')).toStdString();
    // The braces fill CliRun in field order. The exit code is -1 unless the process ended
    // normally.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

QString Word(Game game) {
    // GameWord gives the word the command line takes for the game, such as the quake used in the
    // other tests.
    return QLatin1String(GameWord(game));
}

TEST(CliStandardKeys, LayoutGoesOverTheSavedDefaults) {
    for (const Game game : kAllGames) {
        SCOPED_TRACE(testing::Message() << game);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // A fresh, empty data folder for each game. The first run below therefore has no defaults
        // to load.
        const QString folder = dir.path() + QLatin1Char('/');

        // No defaults: the start-up page with the layout.
        GamePages pages;
        // Expected output: the start-up selections with the standard layout applied on top.
        ApplyInitialSelections(pages);
        ApplyStandardLayout(pages, game);
        CliRun run = Cli({QStringLiteral("config"), Word(game), QStringLiteral("--standard-keys"),
                       QStringLiteral("--data"), folder});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(SameBytes(GameConfigText(pages.page(game)), run.out));

        // Saved defaults bind every slot and name the player: the names stay, the keys are the layout's.
        GamePages filled;
        ApplyInitialSelections(filled);
        FillPage(filled.page(game));
        // FillPage binds every slot and sets a player name, and SaveNumericDefaults stores that
        // page as the defaults in the folder.
        ASSERT_TRUE(SaveNumericDefaults(filled.page(game), folder).ok);
        GamePages expected;
        ApplyInitialSelections(expected);
        // The expected page is loaded from the same saved files. It therefore holds exactly what
        // the program reads, before the layout is applied.
        ASSERT_TRUE(LoadGameDefaults(expected.page(game), folder).problems.isEmpty());
        const QByteArray withoutLayout = GameConfigText(expected.page(game));
        ApplyStandardLayout(expected, game);
        // The --data=DIR form, placed before the flag, shows that both forms and either order are
        // taken.
        run = Cli({QStringLiteral("config"), Word(game), QStringLiteral("--data=") + folder,
                   QStringLiteral("--standard-keys")});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(SameBytes(GameConfigText(expected.page(game)), run.out));
        // The layout really changes keys. Output equal to the plain defaults would mean
        // --standard-keys was ignored.
        EXPECT_NE(run.out, withoutLayout);
    }
}

TEST(CliSnippets, PrintsEachSnippetAsAConfig) {
    for (const Game game : kAllGames) {
        SCOPED_TRACE(testing::Message() << game);
        const CliRun run = Cli({QStringLiteral("snippets"), Word(game)});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(SameBytes(SnippetsConfigText(game), run.out));
        const QList<QByteArray> lines = SplitCrLf(run.out);
        ASSERT_FALSE(lines.isEmpty());
        // Each snippets config starts with a comment line holding the description of the game's
        // first snippet.
        EXPECT_EQ(lines[0], QByteArray("// ") + SnippetsOf(game)[0].description);
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("snippets.cfg"));
    // The file is filled with 5000 bytes beforehand. Output that left stale bytes at its end would
    // fail the comparison below.
    WriteAll(file, QByteArray(5000, 'x'));
    const CliRun run =
        Cli({QStringLiteral("snippets"), QStringLiteral("q_3"), QStringLiteral("--output"), file});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(SameBytes(SnippetsConfigText(Game::Quake3), ReadAll(file)));
}

TEST(CliSnippets, UsageErrors) {
    // Each case must be a usage error with exit 2, nothing on standard output and exactly one line
    // on standard error. The cases are: no game, an unknown game, options snippets does not take,
    // and --standard-keys given a value.
    const QStringList cases[] = {
        {QStringLiteral("snippets")},
        {QStringLiteral("snippets"), QStringLiteral("doom")},
        {QStringLiteral("snippets"), QStringLiteral("quake"), QStringLiteral("--standard-keys")},
        {QStringLiteral("snippets"), QStringLiteral("quake"), QStringLiteral("--data"), QStringLiteral("/")},
        {QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--standard-keys=1")},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
    const CliRun help = Cli({QStringLiteral("--help")});
    // The help carries the snippets usage as its own indented line.
    EXPECT_TRUE(ConsoleText(help.out).contains("\n       vevaruza-rore-cli snippets GAME [--output FILE]\n"));
    EXPECT_TRUE(help.out.contains("--standard-keys"));
}

} // namespace
