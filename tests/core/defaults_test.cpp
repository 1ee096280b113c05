/*
 * Checks how one game's settings page is saved to and loaded from its files in a data folder: the
 * Numeric file of numbered lines, the Alias file, and the default config file. Writing tests
 * compare the bytes produced with golden fixtures and check that a failed save leaves existing
 * files as they were. Round trips save a page, load it into a fresh page and save again to get the
 * same bytes. Loading tests take the golden Numeric lines, damage or edit one line, and check
 * which values reach the page and which single problem line the LoadReport gives.
 */
#include "defaults.h"
#include "writer.h"

#include "format_helpers.h"
#include "pagerules.h"
#include "quakeids.h"
#include "quake2ids.h"
#include "halflifeids.h"
#include "quake3ids.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace vr;
using namespace vr::test;

namespace {

QList<QByteArray> FullNumericLines(Game game) {
    return SplitCrLf(
        ReadFixture(QStringLiteral("golden/%1_full.numeric").arg(QLatin1String(GameWord(game)))));
}

// A data folder and the pages that load from it, as at start-up.
class DefaultsFiles : public ::testing::Test {
  protected:
    // A temporary directory can fail to be created, and every path below is built from it, so the
    // test stops here if it is invalid. The folder keeps a trailing slash so that file names can
    // be appended directly, and the pages start in their start-up selections.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QLatin1Char('/');
        ApplyInitialSelections(pages);
    }
    void WriteNumeric(Game game, const QByteArray& bytes) { WriteAll(folder + NumericFileName(game), bytes); }
    void WriteAlias(Game game, const QByteArray& bytes) { WriteAll(folder + AliasFileName(game), bytes); }
    // Loads the one game's files from the fixture folder into that game's page and returns the
    // report, which tells whether a Numeric file was found and lists any problems.
    LoadReport Load(Game game) { return LoadGameDefaults(pages.page(game), folder); }

    QTemporaryDir dir;
    QString folder;
    GamePages pages;
};

// ---- writing ----------------------------------------------------------------------------------

TEST(NumericFile, MatchesTheHandWrittenFiles) {
    // Quake is also checked unfilled against a "default" fixture; every other game is checked only
    // with a filled page, so each pair names a fixture such as golden/<word>_full.numeric.
    const std::pair<Game, bool> cases[] = {{Game::Quake, false},
                                           {Game::Quake, true},
                                           {Game::Quake2, true},
                                           {Game::HalfLife, true},
                                           {Game::Quake3, true}};
    for (const auto& [game, filled] : cases) {
        GamePages pages;
        ApplyInitialSelections(pages);
        if (filled) FillPage(pages.page(game));
        const QString name =
            QStringLiteral("golden/%1_%2.numeric")
                .arg(QLatin1String(GameWord(game)), QLatin1String(filled ? "full" : "default"));
        // SameBytes compares the whole output, so CRLF line ends and character encoding count as
        // well as the values.
        EXPECT_TRUE(SameBytes(ReadFixture(name), NumericFileText(pages.page(game)))) << name.toStdString();
    }
}

// The pages here skip ApplyInitialSelections, so only the single cleared box differs from the
// page's own starting values.
TEST(NumericFile, EmptyBoxesAreStoredAsTheirStandIns) {
    struct Case {
        Game game;
        int setting;
        int line;
        const char* stored;
    } const cases[] = {
        {Game::Quake, IndexOf(q1::HostName), 19, "(none)"},      {Game::Quake, IndexOf(q1::PlayerName), 20, "(none)"},
        {Game::Quake2, IndexOf(q2::HostName), 24, "(none)"},     {Game::Quake2, IndexOf(q2::PlayerName), 25, "(none)"},
        {Game::Quake2, IndexOf(q2::PlayerName), 29, "(none)"},   {Game::Quake2, IndexOf(q2::Server4), 34, ""},
        {Game::HalfLife, IndexOf(hl::PlayerName), 40, "(none)"}, {Game::HalfLife, IndexOf(hl::DecalLimit), 41, "300"},
        {Game::Quake3, IndexOf(q3::PlayerName), 25, "(none)"},   {Game::Quake3, IndexOf(q3::HostName), 26, "(none)"},
    };
    for (const Case& c : cases) {
        GamePages pages;
        pages.page(c.game).setText(c.setting, QString());
        const QList<QByteArray> lines = SplitCrLf(NumericFileText(pages.page(c.game)));
        // The line numbers count from 1. value() returns an empty array past the end, so a short
        // file fails the comparison instead of indexing out of range.
        EXPECT_EQ(lines.value(c.line - 1).toStdString(), c.stored) << GameWord(c.game) << " line " << c.line;
    }
}

TEST(NumericFile, ALineBreakInABoxKeepsTheLineCount) {
    GamePages pages;
    pages.page<Game::Quake2>().setText(q2::Server0, QStringLiteral("a\nb\r\nc"));
    const QList<QByteArray> lines = SplitCrLf(NumericFileText(pages.page(Game::Quake2)));
    EXPECT_EQ(lines.size(), 53);
    EXPECT_EQ(lines[29], "a b  c");
}

TEST(AliasFile, TextAndOneLineEnd) {
    // Each alias is followed by exactly one CRLF, and every embedded LF also becomes CRLF, so an
    // empty alias gives "\r\n". The last case shows that the euro sign is stored as byte 0x80 and
    // that a character the 8-bit encoding lacks is written as "?".
    const std::pair<const char*, QByteArray> cases[] = {
        {"//Alias", "//Alias\r\n"},
        {"", "\r\n"},
        {"a\nb\n", "a\r\nb\r\n\r\n"},
        {"\u20ac \u2603", "\x80 ?\r\n"},
    };
    for (const auto& [alias, bytes] : cases) {
        GamePages pages;
        pages.page<Game::Quake3>().setText(q3::Alias, QString::fromUtf8(alias));
        EXPECT_EQ(AliasFileText(pages.page(Game::Quake3)), bytes) << alias;
    }
}

TEST_F(DefaultsFiles, SaveFailsWithTheFileAndTheReason) {
    // A "missing/" subfolder that does not exist makes the save fail.
    const FileResult result =
        SaveNumericDefaults(pages.page(Game::Quake), folder + QStringLiteral("missing/"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.reason.startsWith(QStringLiteral("Numeric.q_1: "))) << result.reason.toStdString();
    // The prefix "Numeric.q_1: " is 13 characters long, so the reason must carry text after the
    // file name.
    EXPECT_GT(result.reason.size(), 13);
}

#ifdef Q_OS_UNIX
TEST_F(DefaultsFiles, AFailedSaveLeavesTheOldFilesAsTheyWere) {
    // The old file is the golden content with CRLF after every line, including the last, so the
    // byte comparison below is exact.
    const QByteArray old = FullNumericLines(Game::HalfLife).join("\r\n") + "\r\n";
    WriteNumeric(Game::HalfLife, old);
    // 600 characters in one box push the Numeric file past the 512-byte limit set below.
    pages.page<Game::HalfLife>().setText(hl::PlayerName, QString(600, QLatin1Char('n')));
    FileResult result;
    {
        // The limit object lives only for the save call, so the reads below are not affected by
        // it.
        const FileSizeLimit diskFull(512);
        result = SaveNumericDefaults(pages.page(Game::HalfLife), folder);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(ReadAll(folder + NumericFileName(Game::HalfLife)), old);
    // The Alias file is never created once the Numeric file fails.
    EXPECT_FALSE(QFileInfo::exists(folder + AliasFileName(Game::HalfLife)));
}
#endif

// Save as Default: a file that cannot be written leaves all three as they were.
TEST_F(DefaultsFiles, TheThreeFilesAreSavedAllOrNone) {
    auto& page = pages.page<Game::Quake>();
    FillPage(page);
    const QStringList paths{folder + DefaultFileName(Game::Quake), folder + NumericFileName(Game::Quake),
                            folder + AliasFileName(Game::Quake)};
    // A first save into an empty folder writes all three files with the same bytes the text
    // functions produce.
    ASSERT_TRUE(SaveGameDefaults(page, folder).ok);
    EXPECT_EQ(ReadAll(paths[0]), GameConfigText(page));
    EXPECT_EQ(ReadAll(paths[1]), NumericFileText(page));
    EXPECT_EQ(ReadAll(paths[2]), AliasFileText(page));

    WriteAll(paths[0], "old");
    WriteAll(paths[2], "old");
    ASSERT_TRUE(QFile::remove(paths[1]));
    // A directory takes the Numeric file's place so that this one file cannot be written while the
    // other two still can.
    ASSERT_TRUE(QDir(folder).mkdir(NumericFileName(Game::Quake)));
    const FilesResult result = SaveGameDefaults(page, folder);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failed, paths[1]);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_TRUE(result.changed.isEmpty());
    // All three paths are listed as unchanged and none as changed, in the order default, Numeric,
    // Alias.
    EXPECT_EQ(result.unchanged, paths);
    EXPECT_EQ(ReadAll(paths[0]), "old");
    EXPECT_EQ(ReadAll(paths[2]), "old");
    // Exactly three entries, the two old files and the blocking directory, mean no temporary file
    // was left behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

#ifdef Q_OS_UNIX
// Devices and FIFOs are written to before any file is replaced: a FIFO nobody reads fails while
// the new Numeric file is still only beside its target; what went to a device cannot be taken back.
TEST_F(DefaultsFiles, ALateFailureNamesWhatWasSaved) {
    const QString alias = folder + AliasFileName(Game::Quake2);
    // A FIFO with no reader at the Alias path makes that write fail after the others have started.
    ASSERT_EQ(::mkfifo(QFile::encodeName(alias).constData(), 0666), 0);
    // The default file is a symlink to /dev/null, so writing it succeeds, cannot be undone, and is
    // reported as changed.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), folder + DefaultFileName(Game::Quake2)));
    const FilesResult result = SaveGameDefaults(pages.page(Game::Quake2), folder);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failed, alias);
    EXPECT_EQ(result.changed, QStringList{folder + DefaultFileName(Game::Quake2)});
    EXPECT_EQ(result.unchanged, (QStringList{folder + NumericFileName(Game::Quake2), alias}));
    EXPECT_FALSE(QFileInfo::exists(folder + NumericFileName(Game::Quake2)));
    // QDir::System is needed to list the FIFO. Two entries, the symlink and the FIFO, show that
    // the new Numeric file was not left beside its target.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 2);
    EXPECT_TRUE(QFileInfo(alias).exists() && !QFileInfo(alias).isFile());
}
#endif

// ---- round trips ------------------------------------------------------------------------------

class DefaultsRoundTrip : public ::testing::TestWithParam<std::pair<Game, bool>> {};

TEST_P(DefaultsRoundTrip, SavedPageComesBackAndSavesIdentically) {
    const auto [game, filled] = GetParam();
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    GamePages source;
    ApplyInitialSelections(source);
    if (filled) FillPage(source.page(game));
    ASSERT_TRUE(SaveNumericDefaults(source.page(game), folder).ok);
    const QByteArray numeric = ReadAll(folder + NumericFileName(game));
    const QByteArray alias = ReadAll(folder + AliasFileName(game));

    GamePages target;
    ApplyInitialSelections(target);
    const LoadReport report = LoadGameDefaults(target.page(game), folder);
    EXPECT_TRUE(report.numericFound);
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char('\n')).toStdString();
    // AsStored turns the source values into the form the files can hold them in, so the loaded
    // page is compared with what saving could keep rather than with the raw source.
    EXPECT_EQ(target.page(game).values(), AsStored(source.page(game).values()));
    EXPECT_EQ(GameConfigText(target.page(game)), GameConfigText(source.page(game)));

    // Loading again changes nothing, and saving the loaded page gives the same bytes.
    LoadGameDefaults(target.page(game), folder);
    EXPECT_EQ(target.page(game).values(), AsStored(source.page(game).values()));
    ASSERT_TRUE(SaveNumericDefaults(target.page(game), folder).ok);
    EXPECT_EQ(ReadAll(folder + NumericFileName(game)), numeric);
    EXPECT_EQ(ReadAll(folder + AliasFileName(game)), alias);
}

INSTANTIATE_TEST_SUITE_P(AllGames, DefaultsRoundTrip,
                         ::testing::Values(std::pair{Game::Quake, false}, std::pair{Game::Quake, true},
                                           std::pair{Game::Quake2, false}, std::pair{Game::Quake2, true},
                                           std::pair{Game::HalfLife, false}, std::pair{Game::HalfLife, true},
                                           std::pair{Game::Quake3, false}, std::pair{Game::Quake3, true}),
                         [](const auto& info) {
                             // Builds each instance's name from the game word plus "_full" or
                             // "_default", so every parameter pair gets its own test name.
                             return std::string(GameWord(info.param.first)) +
                                    (info.param.second ? "_full" : "_default");
                         });

// The keys after the first 97 are stored by their list positions like the others.
TEST(DefaultsAddedKeys, AreSavedAndLoadedBack) {
    for (const Game game : kAllGames) {
        SCOPED_TRACE(GameWord(game));
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        GamePages source;
        GameSettings& page = source.page(game);
        // Takes only the keys offered beyond the first kFirstKeysCount, so those positions are the
        // ones the Numeric file must carry.
        const auto added = OfferedKeys(game).subspan(kFirstKeysCount);
        // Slot i gets the i-th added key, so each added key is saved once in its own slot.
        for (size_t i = 0; i < added.size(); ++i)
            page.setBinding(static_cast<int>(i), added[i]);
        ASSERT_TRUE(SaveNumericDefaults(page, folder).ok);
        GamePages target;
        const LoadReport report = LoadGameDefaults(target.page(game), folder);
        EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(target.page(game).values().bindings, page.values().bindings);
    }
}

// ---- loading ----------------------------------------------------------------------------------

TEST_F(DefaultsFiles, WithoutANumericFileNothingIsLoaded) {
    // An Alias file alone is ignored: with no Numeric file the page keeps every value, including
    // the alias text, and no problem is reported.
    WriteAlias(Game::Quake, "alias without numbers\r\n");
    const PageValues before = pages.page(Game::Quake).values();
    const LoadReport report = Load(Game::Quake);
    EXPECT_FALSE(report.numericFound);
    EXPECT_TRUE(report.problems.isEmpty());
    EXPECT_EQ(pages.page(Game::Quake).values(), before);
}

// Anything but an ordinary file counts as absent, with a line that says so.
TEST_F(DefaultsFiles, AFolderNamedLikeADefaultsFileIsNoFile) {
    // A directory at the Numeric path counts as no file at all, but unlike a plain absence it
    // gives one problem line.
    ASSERT_TRUE(QDir(folder).mkdir(NumericFileName(Game::Quake)));
    const PageValues before = pages.page(Game::Quake).values();
    LoadReport report = Load(Game::Quake);
    EXPECT_FALSE(report.numericFound);
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems[0].startsWith(QStringLiteral("Numeric.q_1:")))
        << report.problems[0].toStdString();
    EXPECT_EQ(pages.page(Game::Quake).values(), before);

    // In the second half the Numeric file is valid and only the Alias path is a directory, so the
    // numbers load (Model goes to position 73) while the alias box keeps "kept".
    WriteNumeric(Game::Quake3, FullNumericLines(Game::Quake3).join("\r\n") + "\r\n");
    ASSERT_TRUE(QDir(folder).mkdir(AliasFileName(Game::Quake3)));
    pages.page<Game::Quake3>().setText(q3::Alias, QStringLiteral("kept"));
    report = Load(Game::Quake3);
    EXPECT_TRUE(report.numericFound);
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems[0].startsWith(QStringLiteral("Alias.q_3:")))
        << report.problems[0].toStdString();
    EXPECT_EQ(pages.page<Game::Quake3>().text(q3::Alias), QStringLiteral("kept"));
    EXPECT_EQ(pages.page<Game::Quake3>().listPosition(q3::Model), 73);
}

TEST_F(DefaultsFiles, WithoutAnAliasFileTheAliasBoxKeepsItsText) {
    // Without an Alias file the load reports no problem and the alias box is left untouched, while
    // the Numeric values still apply.
    WriteNumeric(Game::Quake3, FullNumericLines(Game::Quake3).join("\r\n") + "\r\n");
    pages.page<Game::Quake3>().setText(q3::Alias, QStringLiteral("kept"));
    EXPECT_TRUE(Load(Game::Quake3).problems.isEmpty());
    EXPECT_EQ(pages.page<Game::Quake3>().text(q3::Alias), QStringLiteral("kept"));
    EXPECT_EQ(pages.page<Game::Quake3>().listPosition(q3::Model), 73);
}

TEST_F(DefaultsFiles, AliasFileText) {
    // One final line end is dropped on load, and CRLF, a lone LF and a lone CR each become "\n".
    // So "a\r\nb\r\n\r\n" gives "a\nb\n", and bytes 0x80 and 0xE9 read back as the euro sign and
    // é.
    const std::pair<QByteArray, const char*> cases[] = {
        {"//Alias\r\n", "//Alias"},
        {"\r\n", ""},
        {"", ""},
        {"a\r\nb\r\n\r\n", "a\nb\n"},
        {"a\nb\n", "a\nb"},
        {"a\rb", "a\nb"},
        {"\x80 caf\xE9\r\n", "\u20ac caf\u00e9"},
    };
    // This Numeric file has no final CRLF, which must still load so that every case reaches the
    // Alias file.
    WriteNumeric(Game::Quake, FullNumericLines(Game::Quake).join("\r\n"));
    for (const auto& [bytes, text] : cases) {
        WriteAlias(Game::Quake, bytes);
        Load(Game::Quake);
        EXPECT_EQ(pages.page<Game::Quake>().text(q1::Alias).toStdString(), text)
            << bytes.toPercentEncoding().toStdString();
    }
}

// Files that cannot be read: nothing of the game is applied, the alias text included.
TEST_F(DefaultsFiles, UnreadableFilesApplyNothing) {
    struct Case {
        const char* name;
        Game game;
        std::function<void(QList<QByteArray>&)> damage;
        const char* problem;
    } const cases[] = {
        {"ends early", Game::Quake, [](auto& l) { l.removeLast(); }, "Numeric.q_1:38: "},
        {"empty", Game::Quake, [](auto& l) { l.clear(); }, "Numeric.q_1:1: "},
        {"no number", Game::Quake, [](auto& l) { l[25] = "abc"; }, "Numeric.q_1:26: "},
        {"number and more", Game::Quake, [](auto& l) { l[4] = " 5x "; }, "Numeric.q_1:5: "},
        {"decimal fraction", Game::Quake, [](auto& l) { l[25] = " 60.5 "; }, "Numeric.q_1:26: "},
        {"blank number line", Game::Quake, [](auto& l) { l[36] = "  "; }, "Numeric.q_1:37: "},
        {"above 16 bits", Game::Quake, [](auto& l) { l[1] = " 32768 "; }, "Numeric.q_1:2: "},
        {"below 16 bits", Game::Quake, [](auto& l) { l[20] = "-32769"; }, "Numeric.q_1:21: "},
        {"far too many digits", Game::Quake, [](auto& l) { l[0] = QByteArray(50, '9'); }, "Numeric.q_1:1: "},
        {"superseded line is still read", Game::Quake, [](auto& l) { l[30] = "x"; }, "Numeric.q_1:31: "},
        {"line too long", Game::Quake, [](auto& l) { l[18] = QByteArray(5000, 'a'); }, "Numeric.q_1:19: "},
        {"reserved line is still read", Game::Quake2, [](auto& l) { l[19] = "reserved"; },
         "Numeric.q_2:20: "},
        {"Quake II ends before line 51", Game::Quake2, [](auto& l) { l.resize(50); }, "Numeric.q_2:51: "},
        {"Quake II line 52 holds no number", Game::Quake2, [](auto& l) { l[51] = "help"; },
         "Numeric.q_2:52: "},
        {"Half-Life ends early", Game::HalfLife, [](auto& l) { l.resize(10); }, "Numeric.h_l:11: "},
        {"Quake III Arena ends early", Game::Quake3, [](auto& l) { l.resize(45); }, "Numeric.q_3:46: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePages fresh;
        ApplyInitialSelections(fresh);
        GameSettings& page = fresh.page(c.game);
        QList<QByteArray> lines = FullNumericLines(c.game);
        c.damage(lines);
        // An empty list is written as zero bytes. Joining it and appending CRLF would instead give
        // a file with one blank line.
        WriteNumeric(c.game, lines.isEmpty() ? QByteArray() : lines.join("\r\n") + "\r\n");
        WriteAlias(c.game, "not to be loaded\r\n");
        const PageValues before = page.values();
        const LoadReport report = LoadGameDefaults(page, folder);
        EXPECT_TRUE(report.numericFound);
        ASSERT_EQ(report.problems.size(), 1);
        EXPECT_TRUE(report.problems[0].startsWith(QLatin1String(c.problem)))
            << report.problems[0].toStdString();
        // The Alias file holds valid text, yet nothing of the game, alias included, may change
        // when the Numeric file is unreadable.
        EXPECT_EQ(page.values(), before);
    }
}

TEST_F(DefaultsFiles, HugeBinaryFilesAreRefusedQuickly) {
    QByteArray noise(4 * 1024 * 1024, '\0');
    // A linear congruential step from a fixed seed, keeping the top byte each time, so the 4 MiB
    // of noise is the same on every run.
    quint32 x = 12345;
    for (char& b : noise)
        b = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
    // Noise, all zero bytes and 4 Mi line feeds are each refused with a single problem and no
    // change to the page.
    const QByteArray cases[] = {noise, QByteArray(4 * 1024 * 1024, '\0'), QByteArray(4 * 1024 * 1024, '\n')};
    for (const QByteArray& bytes : cases) {
        WriteNumeric(Game::Quake2, bytes);
        const PageValues before = pages.page(Game::Quake2).values();
        const LoadReport report = Load(Game::Quake2);
        EXPECT_EQ(report.problems.size(), 1);
        EXPECT_EQ(pages.page(Game::Quake2).values(), before);
    }

    // An Alias file beyond its cap is not loaded; the numbers still are.
    WriteNumeric(Game::Quake2, FullNumericLines(Game::Quake2).join("\r\n"));
    // The noise exceeds the Alias file's size cap. The alias box keeps its initial "//Alias" while
    // the crosshair from the Numeric file still applies (position 3).
    WriteAlias(Game::Quake2, noise);
    const LoadReport report = Load(Game::Quake2);
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems[0].startsWith(QLatin1String("Alias.q_2:")))
        << report.problems[0].toStdString();
    EXPECT_EQ(pages.page<Game::Quake2>().text(q2::Alias), QStringLiteral("//Alias"));
    EXPECT_EQ(pages.page<Game::Quake2>().listPosition(q2::Crosshair), 3);
}

// A value its setting cannot take stops the applying there: what came before it, and the alias
// text, stay; the rest of the page keeps its state.
TEST_F(DefaultsFiles, AValueOutOfItsRangeStopsTheApplyingThere) {
    struct Case {
        const char* name;
        Game game;
        int line;
        QByteArray value;
        std::function<void(const GameSettings&)> check;
    } const cases[] = {
        {"key beyond the list", Game::Quake, 1, QByteArray::number(kKeyCount),
         [](const GameSettings& p) { EXPECT_EQ(p.binding(IndexOf(q1::Slot::Attack)), kNoSelection); }},
        {"key the game cannot bind", Game::Quake2, 1, QByteArray::number(KeyIndex("Scroll Lock")),
         [](const GameSettings& p) { EXPECT_EQ(p.binding(IndexOf(q2::Slot::Attack)), kNoSelection); }},
        {"key below -1", Game::Quake, 23, "-2",
         [](const GameSettings& p) {
             EXPECT_EQ(p.listPosition(IndexOf(q1::PantsColor)), 13);
             EXPECT_EQ(p.binding(IndexOf(q1::Slot::ShowScores)), kNoSelection);
         }},
        {"colour beyond the list", Game::Quake, 21, "14",
         [](const GameSettings& p) {
             EXPECT_EQ(p.text(IndexOf(q1::PlayerName)), QStringLiteral("Zo\u00eb \"?\" \u20ac"));
             EXPECT_EQ(p.listPosition(IndexOf(q1::ShirtColor)), 0);
             EXPECT_EQ(p.binding(IndexOf(q1::Slot::ShowScores)), kNoSelection);
         }},
        {"slider beyond its range", Game::Quake, 27, " 11 ",
         [](const GameSettings& p) {
             EXPECT_EQ(p.sliderPosition(IndexOf(q1::ScreenSize)), 120);
             EXPECT_EQ(p.sliderLabel(IndexOf(q1::ScreenSize)), QStringLiteral("120"));
             EXPECT_EQ(p.sliderPosition(IndexOf(q1::Brightness)), 0);
             EXPECT_EQ(p.sliderPosition(IndexOf(q1::MouseSpeed)), 1);
         }},
        {"check state 3", Game::Quake, 36, " 3 ",
         [](const GameSettings& p) {
             EXPECT_TRUE(p.checked(IndexOf(q1::Lookspring)));
             EXPECT_FALSE(p.checked(IndexOf(q1::Lookstrafe)));
         }},
        {"negative check state", Game::Quake, 32, "-1 ",
         [](const GameSettings& p) { EXPECT_FALSE(p.checked(IndexOf(q1::AllwaysRun))); }},
        {"skin beyond the model's list", Game::Quake2, 27, " 18 ",
         [](const GameSettings& p) {
             EXPECT_EQ(p.listPosition(IndexOf(q2::Model)), 1);
             EXPECT_EQ(p.listPosition(IndexOf(q2::Skin)), 0); // the first skin, as choosing the model left it
             EXPECT_EQ(p.listPosition(IndexOf(q2::Handness)), 0);
         }},
        {"crosshair beyond the list", Game::Quake2, 53, " 4 ",
         [](const GameSettings& p) {
             EXPECT_EQ(p.binding(IndexOf(q2::Slot::HelpComputer)), 44);
             EXPECT_EQ(p.listPosition(IndexOf(q2::Crosshair)), 0);
         }},
        {"sensitivity below its range", Game::HalfLife, 52, " 0 ",
         [](const GameSettings& p) {
             EXPECT_TRUE(p.checked(IndexOf(hl::Autoaim)));
             EXPECT_EQ(p.sliderPosition(IndexOf(hl::MouseSensitivity)), 1);
         }},
        {"the name before the model", Game::Quake2, 26, " 3 ",
         [](const GameSettings& p) {
             EXPECT_EQ(p.text(IndexOf(q2::PlayerName)), QStringLiteral("P\"1\"")); // line 29
             EXPECT_EQ(p.listPosition(IndexOf(q2::Model)), 0);
             EXPECT_EQ(p.text(IndexOf(q2::Server0)), QString());
         }},
        {"model before the names", Game::Quake3, 27, " 89 ",
         [](const GameSettings& p) {
             EXPECT_EQ(p.binding(IndexOf(q3::Slot::ChatAttacker)), 92);
             EXPECT_EQ(p.text(IndexOf(q3::PlayerName)), QStringLiteral("(none)"));
         }},
        {"threshold beyond its range", Game::Quake3, 45, " 2 ",
         [](const GameSettings& p) {
             EXPECT_EQ(p.sliderPosition(IndexOf(q3::MouseSpeed)), 50);
             EXPECT_EQ(p.sliderLabel(IndexOf(q3::JoystickThreshold)), QStringLiteral("0.15"));
             EXPECT_EQ(p.sliderPosition(IndexOf(q3::Crosshair)), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePages fresh;
        ApplyInitialSelections(fresh);
        QList<QByteArray> lines = FullNumericLines(c.game);
        lines[c.line - 1] = c.value;
        WriteNumeric(c.game, lines.join("\r\n") + "\r\n");
        WriteAlias(c.game, "loaded\r\n");
        const LoadReport report = LoadGameDefaults(fresh.page(c.game), folder);
        ASSERT_EQ(report.problems.size(), 1);
        // The problem must name the Numeric file and the exact line of the bad value, as in
        // "Numeric.q_1:27: ".
        const QString where = QStringLiteral("%1:%2: ").arg(NumericFileName(c.game)).arg(c.line);
        EXPECT_TRUE(report.problems[0].startsWith(where)) << report.problems[0].toStdString();
        // Unlike an unreadable file, a value out of range still lets the Alias text be applied.
        EXPECT_EQ(fresh.page(c.game).text(kAliasSetting[c.game]), QStringLiteral("loaded"));
        c.check(fresh.page(c.game));
    }
}

// Files that differ from what the program writes but still load.
TEST_F(DefaultsFiles, TolerantReading) {
    struct Case {
        const char* name;
        Game game;
        std::function<void(QList<QByteArray>&)> edit;
        std::function<void(const GameSettings&)> check;
    } const cases[] = {
        {"check state 2 is checked", Game::Quake, [](auto& l) { l[37] = " 2 "; },
         [](const GameSettings& p) { EXPECT_TRUE(p.checked(IndexOf(q1::MouseLook))); }},
        {"line 32 supersedes line 31", Game::Quake,
         [](auto& l) {
             l[30] = " 7 ";
             l[31] = " 0 ";
         },
         [](const GameSettings& p) { EXPECT_FALSE(p.checked(IndexOf(q1::AllwaysRun))); }},
        {"line 34 supersedes line 33", Game::Quake, [](auto& l) { l[33] = " 0 "; },
         [](const GameSettings& p) { EXPECT_FALSE(p.checked(IndexOf(q1::InvertMouse))); }},
        {"numbers without blanks, with a plus, with tabs", Game::Quake,
         [](auto& l) {
             // Numbers are read after trimming blanks and tabs, and a leading plus is accepted.
             // Brightness 3 shows as the label "0.65".
             l[25] = "60";
             l[26] = "+3";
             l[27] = "\t7\t";
         },
         [](const GameSettings& p) {
             EXPECT_EQ(p.sliderLabel(IndexOf(q1::ScreenSize)), QStringLiteral("60"));
             EXPECT_EQ(p.sliderLabel(IndexOf(q1::Brightness)), QStringLiteral("0.65"));
             EXPECT_EQ(p.sliderPosition(IndexOf(q1::MouseSpeed)), 7);
         }},
        {"texts come back whole", Game::Quake, [](auto& l) { l[18] = "  a, \"b\" , c  "; },
         [](const GameSettings& p) { EXPECT_EQ(p.text(IndexOf(q1::HostName)), QStringLiteral("  a, \"b\" , c  ")); }},
        {"lines beyond the table", Game::Quake, [](auto& l) { l << "junk" << QByteArray(9000, 'x'); },
         [](const GameSettings& p) { EXPECT_TRUE(p.checked(IndexOf(q1::MouseLook))); }},
        {"line 29 supersedes line 25; reserved lines unused", Game::Quake2,
         [](auto& l) {
             l[24] = "first";
             l[28] = "second";
             l[19] = " 999 ";
             l[43] = "-7 ";
         },
         [](const GameSettings& p) { EXPECT_EQ(p.text(IndexOf(q2::PlayerName)), QStringLiteral("second")); }},
        {"a 51-line file keeps slot 22 and the crosshair", Game::Quake2, [](auto& l) { l.resize(51); },
         [](const GameSettings& p) {
             EXPECT_EQ(p.binding(IndexOf(q2::Slot::NextItem)), 43);
             EXPECT_EQ(p.binding(IndexOf(q2::Slot::HelpComputer)), kNoSelection);
             EXPECT_EQ(p.listPosition(IndexOf(q2::Crosshair)), 0);
             EXPECT_TRUE(p.checked(IndexOf(q2::UseJoystick)));
         }},
        {"a blank line 52 counts as missing", Game::Quake2,
         [](auto& l) {
             l.resize(51);
             l << "";
         },
         [](const GameSettings& p) { EXPECT_EQ(p.binding(IndexOf(q2::Slot::HelpComputer)), kNoSelection); }},
        {"model before skin", Game::Quake2,
         [](auto& l) {
             l[25] = " 2 ";
             l[26] = " 10 ";
         },
         [](const GameSettings& p) { EXPECT_EQ(p.listText(IndexOf(q2::Skin)), QStringLiteral("kw_aqua")); }},
        {"label number as the position", Game::HalfLife, [](auto& l) { l[51] = " 25 "; },
         [](const GameSettings& p) {
             // For this slider the stored number is the position itself, and it is shown unchanged
             // as the label.
             EXPECT_EQ(p.sliderPosition(IndexOf(hl::MouseSensitivity)), 25);
             EXPECT_EQ(p.sliderLabel(IndexOf(hl::MouseSensitivity)), QStringLiteral("25"));
         }},
        {"handicap 100 shows (none)", Game::Quake3, [](auto& l) { l[27] = " 100 "; },
         [](const GameSettings& p) { EXPECT_EQ(p.sliderLabel(IndexOf(q3::Handicap)), QStringLiteral("(none)")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePages fresh;
        ApplyInitialSelections(fresh);
        QList<QByteArray> lines = FullNumericLines(c.game);
        c.edit(lines);
        WriteNumeric(c.game, lines.join("\r\n") + "\r\n");
        const LoadReport report = LoadGameDefaults(fresh.page(c.game), folder);
        EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char('\n')).toStdString();
        c.check(fresh.page(c.game));
    }
}

TEST_F(DefaultsFiles, LineFeedsAloneReadAsCrLf) {
    const QList<QByteArray> lines = FullNumericLines(Game::HalfLife);
    // The same golden lines are joined with LF alone and loaded into the fixture's page.
    WriteNumeric(Game::HalfLife, lines.join("\n") + "\n");
    EXPECT_TRUE(Load(Game::HalfLife).problems.isEmpty());
    const PageValues viaLf = pages.page(Game::HalfLife).values();

    GamePages crlf;
    ApplyInitialSelections(crlf);
    WriteNumeric(Game::HalfLife, lines.join("\r\n") + "\r\n");
    LoadGameDefaults(crlf.page(Game::HalfLife), folder);
    // A second page loaded from the CRLF form must hold exactly the same values.
    EXPECT_EQ(viaLf, crlf.page(Game::HalfLife).values());
}

} // namespace
