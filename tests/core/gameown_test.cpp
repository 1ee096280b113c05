// The game's own settings, the config that leaves out what the game already has, the game's binds
// cleared first and where that is kept.

#include "defaults.h"
#include "gameown.h"
#include "importer.h"
#include "workflow.h"
#include "layouts.h"
#include "writer.h"

#include "format_helpers.h"
#include "pagerules.h"
#include "quakeids.h"
#include "quake2ids.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace vr;
using namespace vr::test;

namespace {

// Every config starts with these three lines. Expected texts put their own lines right after them,
// and the ClearBinds tests expect unbindall as the fourth line, index 3 after SplitCrLf.
constexpr QLatin1String kHeader("//Created by Vevaruza.\r\n// 'https://vevaruza-rore.example.org/'\r\n"
                                "//---------------------------\r\n");

// The {true} option turns leaving out on, so only what differs from the game's own values gets a
// line.
QByteArray LeftOut(const GameSettings& page) {
    return GameConfigText(page, {true});
}

// The frame every config keeps: the header, the separator, the alias text and Half-Life's closing lines.
QByteArray Frame(Game game, const QString& alias = QStringLiteral("//Alias")) {
    // Quake3 gets a longer separator than the other games.
    const char* separator =
        game == Game::Quake3 ? "//---------------------------" : "//-----------------------";
    // The alias is converted with toLatin1, so this helper only fits alias texts that Latin-1 can
    // hold.
    QByteArray text = QByteArray(kHeader.data()) + separator + "\r\n" + alias.toLatin1() + "\r\n";
    // Half-Life configs end with two lines that each hold one space.
    if (game == Game::HalfLife) text += " \r\n \r\n";
    return text;
}

// For each game, a filled page with clearing turned on keeps its bindings, its alias text and its
// clear flag through ApplyGameOwnSettings. Its settings must then equal those of a fresh page
// given the same call.
TEST(GameOwnSettings, SetEverySettingAndLeaveKeysAliasAndClearingAlone) {
    for (const Game game : kAllGames) {
        SCOPED_TRACE(GameWord(game));
        GamePages pages;
        ApplyInitialSelections(pages);
        GameSettings& page = pages.page(game);
        FillPage(page);
        page.setClearBindsFirst(true);
        // A snapshot taken before the call, so the parts that must not change can be compared
        // afterwards.
        const PageValues before = page.values();
        ApplyGameOwnSettings(pages, game);
        EXPECT_EQ(page.values().bindings, before.bindings);
        EXPECT_EQ(page.text(kAliasSetting[game]), before.settings[kAliasSetting[game]].text);
        EXPECT_TRUE(page.clearBindsFirst());

        // The same from any start: a fresh page, a filled one; the alias texts differ.
        GamePages fresh;
        ApplyGameOwnSettings(fresh, game);
        // The alias text is copied across because it is the one setting ApplyGameOwnSettings
        // leaves as it found it.
        fresh.page(game).setText(kAliasSetting[game], page.text(kAliasSetting[game]));
        EXPECT_EQ(fresh.page(game).values().settings, page.values().settings);
        EXPECT_EQ(fresh.page(game).values().dependentEntries, page.values().dependentEntries);
    }
}

// Checks values as the page shows them, as list text and slider labels rather than raw positions;
// for example, Brightness reads 1.00.
TEST(GameOwnSettings, QuakePageShowsTheEnginesValues) {
    GamePages pages;
    ApplyGameOwnSettings(pages, Game::Quake);
    const auto& page = pages.page<Game::Quake>();
    EXPECT_EQ(page.text(q1::HostName), QStringLiteral("UNNAMED"));
    EXPECT_EQ(page.text(q1::PlayerName), QStringLiteral("player"));
    EXPECT_EQ(page.listText(q1::ShirtColor), QStringLiteral("00 - White"));
    EXPECT_EQ(page.sliderLabel(q1::ScreenSize), QStringLiteral("100"));
    EXPECT_EQ(page.sliderLabel(q1::Brightness), QStringLiteral("1.00"));
    EXPECT_EQ(page.sliderLabel(q1::MouseSpeed), QStringLiteral("3"));
    EXPECT_EQ(page.sliderLabel(q1::CdMusicVolume), QStringLiteral("1.0"));
    EXPECT_EQ(page.sliderLabel(q1::Volume), QStringLiteral("0.7"));
    EXPECT_FALSE(page.checked(q1::Crosshair));
    GamePages q2;
    ApplyGameOwnSettings(q2, Game::Quake2);
    EXPECT_EQ(q2.page<Game::Quake2>().listText(q2::Skin), QStringLiteral("Grunt"));
    EXPECT_TRUE(q2.page<Game::Quake2>().checked(q2::CdMusic)); // cd_nocd "0"
}

// Each expected page is built one game at a time, the game's own settings first and then the
// standard layout. The combined call must give every page those values and leave
// duplicateRuleActive as it was set.
TEST(GameOwnSettings, FirstStartFillsEveryPageWithSettingsAndStandardKeys) {
    GamePages pages;
    ApplyInitialSelections(pages);
    pages.duplicateRuleActive = true;
    ApplyGameOwnSettingsAndStandardKeys(pages);
    for (const Game game : kAllGames) {
        GamePages expected;
        ApplyGameOwnSettings(expected, game);
        ApplyStandardLayout(expected, game);
        EXPECT_EQ(pages.page(game).values(), expected.page(game).values()) << GameWord(game);
    }
    EXPECT_TRUE(pages.duplicateRuleActive);
}

// ---- leaving out ------------------------------------------------------------------------------

TEST(LeaveOut, PageOfTheGamesOwnWritesTheFrameOnly) {
    // With leaving out on, a page that holds only the game's own values writes nothing but the
    // frame.
    for (const Game game : kAllGames) {
        GamePages pages;
        ApplyGameOwnSettings(pages, game);
        EXPECT_TRUE(SameBytes(Frame(game), LeftOut(pages.page(game)))) << GameWord(game);
        // Off, every line is there as before.
        EXPECT_GT(GameConfigText(pages.page(game)).size(), Frame(game).size() + 300);
    }
}

TEST(LeaveOut, FreshQuakePageWritesWhatDiffersFromTheGame) {
    GamePages pages;
    ApplyInitialSelections(pages);
    // A page with the initial selections differs from the game on seven settings, and their lines
    // sit between the header and the separator.
    const QByteArray expected = QByteArray(kHeader.data()) + "hostname \"(none)\"\r\n"
                                                             "name \"(none)\"\r\n"
                                                             "viewsize \"30\"\r\n"
                                                             "gamma \"0.50\"\r\n"
                                                             "sensitivity \"1\"\r\n"
                                                             "bgmvolume \"0\"\r\n"
                                                             "volume \"0\"\r\n"
                                                             "//-----------------------\r\n"
                                                             "//Alias\r\n";
    EXPECT_TRUE(SameBytes(expected, LeftOut(pages.page(Game::Quake))));
}

TEST(LeaveOut, EditedQuakePageWritesItsEditsAndBoundSlots) {
    GamePages pages;
    ApplyGameOwnSettings(pages, Game::Quake);
    auto& page = pages.page<Game::Quake>();
    page.setBinding(q1::Slot::Forward, KeyIndex("W"));
    page.setBinding(q1::Slot::Back, kKeyNoneEntry); // "(none)": no key, no line
    page.setBinding(q1::Slot::ShowScores, KeyIndex("TAB"));
    page.setText(q1::PlayerName, QStringLiteral("Ranger"));
    page.setListPosition(q1::PantsColor, 4);
    // Slider position 4 is written as volume 0.4.
    page.setSlider(q1::Volume, 4);
    // Once checked, AllwaysRun shows up as cl_forwardspeed and cl_backspeed 400, and MouseLook as
    // the +mlook line.
    page.setChecked(q1::AllwaysRun, true);
    page.setChecked(q1::MouseLook, true);
    page.setText(q1::Alias, QStringLiteral("alias +zoom \"fov 30\""));
    // Lines follow the writer's own order, not the order of the edits: the W bind comes first, and
    // the TAB bind comes after name and color.
    const QByteArray expected = QByteArray(kHeader.data()) + "bind \"w\" \"+forward\"\r\n"
                                                             "name \"Ranger\"\r\n"
                                                             "color \"0\" \"4\"\r\n"
                                                             "bind \"TAB\" \"+showscores\"\r\n"
                                                             "volume \"0.4\"\r\n"
                                                             "cl_forwardspeed \"400\"\r\n"
                                                             "cl_backspeed \"400\"\r\n"
                                                             "+mlook\r\n"
                                                             "//-----------------------\r\n"
                                                             "alias +zoom \"fov 30\"\r\n";
    EXPECT_TRUE(SameBytes(expected, LeftOut(page)));
}

// A file that names three settings: the page keeps the game's own value for the rest, so only the
// three are written (Quake II writes the name twice).
TEST(LeaveOut, ImportedPageWritesOnlyWhatTheFileSet) {
    // name and cl_run are given with set and s_volume without it; only cl_run keeps set in the
    // written text.
    const ParseResult parsed =
        ParseConfigText(Game::Quake2, "set name \"Strogg\"\r\ns_volume 0.3\r\nset cl_run 1\r\n");
    ASSERT_TRUE(parsed.ok);
    GamePages pages;
    ApplyInitialSelections(pages);
    FillPage(pages.page(Game::Quake2)); // whatever the page held before
    // ImportOntoFreshPage replaces the values FillPage left rather than merging with them, so only
    // the file's settings differ from the game.
    const ImportSummary summary = ImportOntoFreshPage(pages, Game::Quake2, parsed.config);
    EXPECT_EQ(summary.settings, 3);
    EXPECT_EQ(summary.aliasLines, 0);
    const QByteArray expected = QByteArray(kHeader.data()) + "name \"Strogg\"\r\n"
                                                             "name \"Strogg\"\r\n"
                                                             "s_volume \"0.3\"\r\n"
                                                             "set cl_run \"1\"\r\n"
                                                             "//-----------------------\r\n"
                                                             "//Alias\r\n";
    EXPECT_TRUE(SameBytes(expected, LeftOut(pages.page(Game::Quake2))));
}

// ---- the game's binds cleared first -----------------------------------------------------------

TEST(ClearBinds, UnbindallIsTheFirstCommandOnlyForSuchPages) {
    // For each game, a filled page written without the clear flag has no unbindall. With the flag
    // on, unbindall is line index 3, right after the header, exactly once, whether leaving out is
    // off or on.
    for (const Game game : kAllGames) {
        SCOPED_TRACE(GameWord(game));
        GamePages pages;
        ApplyInitialSelections(pages);
        GameSettings& page = pages.page(game);
        FillPage(page);
        const QByteArray plain = GameConfigText(page);
        EXPECT_FALSE(plain.contains("unbindall"));
        page.setClearBindsFirst(true);
        for (const bool leaveOut : {false, true}) {
            const QList<QByteArray> lines = SplitCrLf(GameConfigText(page, {leaveOut}));
            ASSERT_GT(lines.size(), 4);
            EXPECT_EQ(lines[3], "unbindall");
            EXPECT_EQ(lines.count("unbindall"), 1);
        }
        // Putting unbindall after the first three lines of the plain text must give the whole
        // flagged text, so the flag changes nothing else.
        EXPECT_EQ(GameConfigText(page),
                  JoinCrLf(SplitCrLf(plain).mid(0, 3)) + "unbindall\r\n" + JoinCrLf(SplitCrLf(plain).mid(3)));
        // page is a reference into pages, so the reset is seen through it.
        ResetGameSettings(pages, game);
        EXPECT_FALSE(page.clearBindsFirst());
    }
}

// file is a config text to import. kept says whether its unbindall becomes the page's clear flag.
struct UnbindallCase {
    const char* name;
    Game game;
    const char* file;
    bool kept;
    const char* alias; // what the alias text gets after "//Alias"
};

// An unbindall is taken when only comments, set lines or +mlook come before it. After a bind or
// another command, or with words after it, it goes into the alias text as a comment, together with
// the commands that are not otherwise kept. A second unbindall after the binds becomes a comment
// even when the first one is taken.
const UnbindallCase kUnbindallCases[] = {
    {"first", Game::Quake3, "// mine\nunbindall\nbind w \"+forward\"\n", true, ""},
    {"after variables", Game::Quake2, "set sensitivity 4\n+mlook\nunbindall\nbind w +forward\n", true, ""},
    {"after a bind", Game::Quake, "bind w +forward\nunbindall\nbind s +back\n", false, "\n// unbindall"},
    {"after another command", Game::HalfLife, "exec binds.cfg\nunbindall\nbind w +forward\n", false,
     "\nexec binds.cfg\n// unbindall"},
    {"a second one", Game::Quake3, "unbindall\nbind w +forward\nunbindall\n", true, "\n// unbindall"},
    {"with words after it", Game::Quake, "unbindall all\nbind w +forward\n", false, "\n// unbindall all"},
};

class Unbindall : public ::testing::TestWithParam<UnbindallCase> {};

TEST_P(Unbindall, BeforeTheBindsBecomesThePagesState) {
    const UnbindallCase& c = GetParam();
    const ParseResult parsed = ParseConfigText(c.game, c.file);
    ASSERT_TRUE(parsed.ok);
    GamePages pages;
    const ImportSummary summary = ImportOntoFreshPage(pages, c.game, parsed.config);
    const GameSettings& page = pages.page(c.game);
    EXPECT_EQ(summary.clearBindsFirst, c.kept);
    EXPECT_EQ(page.clearBindsFirst(), c.kept);
    EXPECT_EQ(page.text(kAliasSetting[c.game]), QStringLiteral("//Alias") + QLatin1String(c.alias));
    // The summary text mentions unbindall exactly when the flag was taken.
    EXPECT_EQ(
        ImportSummaryText(summary, QStringLiteral("x.cfg"), c.game).contains(QStringLiteral("unbindall")),
        c.kept);
    // Written and read back, the state stays.
    const ParseResult again = ParseConfigText(c.game, GameConfigText(page));
    GamePages back;
    ImportOntoFreshPage(back, c.game, again.config);
    EXPECT_EQ(back.page(c.game).clearBindsFirst(), c.kept);
    EXPECT_EQ(back.page(c.game).text(kAliasSetting[c.game]), page.text(kAliasSetting[c.game]));
}

// Test names are the case names with spaces turned into underscores, because gtest parameter names
// allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Unbindall, ::testing::ValuesIn(kUnbindallCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

// Kept in a Page file beside the three, which keep their format; written only where it says
// something or is there already, removed with them by the Remove dialog.
TEST(ClearBinds, KeptInThePageFileBesideTheThree) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    GamePages pages;
    ApplyInitialSelections(pages);
    auto& page = pages.page<Game::Quake3>();
    FillPage(page);
    ASSERT_TRUE(SaveGameDefaults(page, folder).ok);
    // With the flag off, no Page file is written; the other two files' bytes are kept so the test
    // can show that turning the flag on leaves them untouched.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Page.q_3")));
    const QByteArray numeric = ReadAll(folder + QStringLiteral("Numeric.q_3"));
    const QByteArray alias = ReadAll(folder + QStringLiteral("Alias.q_3"));

    page.setClearBindsFirst(true);
    ASSERT_TRUE(SaveGameDefaults(page, folder).ok);
    // The Page file holds key=value lines ending in CR LF.
    EXPECT_EQ(ReadAll(folder + QStringLiteral("Page.q_3")), "ClearBindsFirst=1\r\n");
    EXPECT_EQ(ReadAll(folder + QStringLiteral("Numeric.q_3")), numeric);
    EXPECT_EQ(ReadAll(folder + QStringLiteral("Alias.q_3")), alias);
    // The Default file has unbindall right after the header's separator line.
    EXPECT_TRUE(ReadAll(folder + QStringLiteral("Default.q_3")).contains("---\r\nunbindall\r\n"));

    GamePages loaded;
    ApplyInitialSelections(loaded);
    EXPECT_TRUE(LoadGameDefaults(loaded.page(Game::Quake3), folder).problems.isEmpty());
    EXPECT_TRUE(loaded.page(Game::Quake3).clearBindsFirst());

    // Turned off, the file that is there says so.
    page.setClearBindsFirst(false);
    ASSERT_TRUE(SaveGameDefaults(page, folder).ok);
    EXPECT_EQ(ReadAll(folder + QStringLiteral("Page.q_3")), "ClearBindsFirst=0\r\n");
    EXPECT_TRUE(LoadGameDefaults(loaded.page(Game::Quake3), folder).problems.isEmpty());
    EXPECT_FALSE(loaded.page(Game::Quake3).clearBindsFirst());

    // Defaults without a Page file never cleared the binds; an odd file turns nothing on.
    loaded.page(Game::Quake3).setClearBindsFirst(true);
    QFile::remove(folder + QStringLiteral("Page.q_3"));
    EXPECT_TRUE(LoadGameDefaults(loaded.page(Game::Quake3), folder).problems.isEmpty());
    EXPECT_FALSE(loaded.page(Game::Quake3).clearBindsFirst());
    // ClearBindsFirst=yes does not turn the flag on, and the unknown key reports no problem.
    WriteAll(folder + QStringLiteral("Page.q_3"), "ClearBindsFirst=yes\r\nother=1\r\n");
    EXPECT_TRUE(LoadGameDefaults(loaded.page(Game::Quake3), folder).problems.isEmpty());
    EXPECT_FALSE(loaded.page(Game::Quake3).clearBindsFirst());
}

// Only a Default or Numeric file counts as saved defaults. An Alias file does not, nor does a
// folder named like one, while an empty Numeric.h_l does.
TEST(ClearBinds, AnyGameDefaultsSavedLooksForDefaultOrNumericFiles) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    EXPECT_FALSE(AnyGameDefaultsSaved(folder));
    WriteAll(folder + QStringLiteral("Alias.h_l"), "x\r\n");
    QDir().mkdir(folder + QStringLiteral("Numeric.q_1")); // a folder is no file
    EXPECT_FALSE(AnyGameDefaultsSaved(folder));
    WriteAll(folder + QStringLiteral("Numeric.h_l"), "");
    EXPECT_TRUE(AnyGameDefaultsSaved(folder));
}

// ---- the command line -------------------------------------------------------------------------

struct CliRun {
    // Stays -1 when the process did not exit normally.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// VR_CLI is the command-line program's path, set by the build. A run that takes longer than 30 s
// fails the test and shows the arguments.
CliRun Cli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(VR_CLI), args);
    EXPECT_TRUE(process.waitForFinished(30000)) << args.join(QLatin1Char(' ')).toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Defaults saved with the clear flag on are loaded and the game's own settings applied on top. The
// command-line output must equal GameConfigText of that page, with leaving out off and on.
TEST(CliGameSettings, GameSettingsAndLeaveOutOverTheSavedDefaults) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    GamePages saved;
    ApplyInitialSelections(saved);
    FillPage(saved.page(Game::Quake));
    saved.page(Game::Quake).setClearBindsFirst(true);
    ASSERT_TRUE(SaveGameDefaults(saved.page(Game::Quake), folder).ok);

    GamePages expected;
    ApplyInitialSelections(expected);
    ASSERT_TRUE(LoadGameDefaults(expected.page(Game::Quake), folder).problems.isEmpty());
    ApplyGameOwnSettings(expected, Game::Quake);
    const CliRun own = Cli({"config", "quake", "--game-settings", "--data", folder});
    EXPECT_EQ(own.exitCode, 0);
    EXPECT_TRUE(SameBytes(GameConfigText(expected.page(Game::Quake)), own.out));

    const CliRun left = Cli({"config", "quake", "--game-settings", "--leave-out", "--data", folder});
    EXPECT_EQ(left.exitCode, 0);
    // The saved keys and alias text, the game's binds cleared first, no setting line.
    EXPECT_TRUE(SameBytes(GameConfigText(expected.page(Game::Quake), {true}), left.out));
    EXPECT_TRUE(left.out.startsWith(QByteArray(kHeader.data()) + "unbindall\r\nbind "));
    // viewsize is a setting line, so it is absent once the game's own values are left out.
    EXPECT_FALSE(left.out.contains("viewsize"));
}

// Giving --game-settings or --leave-out to import or snippets exits with code 2 and a message that
// names the option and the command.
TEST(CliGameSettings, OptionsBelongToConfig) {
    for (const char* option : {"--game-settings", "--leave-out"}) {
        const CliRun import = Cli({"import", "quake", "x.cfg", option});
        EXPECT_EQ(import.exitCode, 2);
        EXPECT_TRUE(import.err.contains(QByteArray(option) + " is no option of \"import\""))
            << import.err.toStdString();
        const CliRun snippets = Cli({"snippets", "quake", option});
        EXPECT_EQ(snippets.exitCode, 2);
        EXPECT_TRUE(snippets.err.contains(QByteArray(option) + " is no option of \"snippets\""));
    }
    // The help text lists the option under config.
    EXPECT_TRUE(Cli({"--help"}).out.contains("--game-settings"));
}

} // namespace
