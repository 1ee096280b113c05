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

using namespace vr;
using namespace vr::test;

namespace {

// ---- golden files -----------------------------------------------------------------------------

struct GoldenCase {
    Game game;
    bool filled;
    friend void PrintTo(const GoldenCase& c, std::ostream* os) {
        *os << GameWord(c.game) << (c.filled ? " full" : " default");
    }
};

std::string GoldenName(const ::testing::TestParamInfo<GoldenCase>& info) {
    return std::string(GameWord(info.param.game)) + (info.param.filled ? "_full" : "_default");
}

class ConfigGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ConfigGolden, MatchesTheHandWrittenFileByteForByte) {
    const GoldenCase c = GetParam();
    GamePages pages;
    ApplyInitialSelections(pages);
    if (c.filled) FillPage(pages.page(c.game));
    const QString name =
        QStringLiteral("golden/%1_%2.cfg")
            .arg(QLatin1String(GameWord(c.game)), QLatin1String(c.filled ? "full" : "default"));
    EXPECT_TRUE(SameBytes(ReadFixture(name), GameConfigText(pages.page(c.game))));
}

INSTANTIATE_TEST_SUITE_P(AllGames, ConfigGolden,
                         ::testing::Values(GoldenCase{Game::Quake, false}, GoldenCase{Game::Quake, true},
                                           GoldenCase{Game::Quake2, false}, GoldenCase{Game::Quake2, true},
                                           GoldenCase{Game::HalfLife, false},
                                           GoldenCase{Game::HalfLife, true}, GoldenCase{Game::Quake3, false},
                                           GoldenCase{Game::Quake3, true}),
                         GoldenName);

// ---- single lines -----------------------------------------------------------------------------

struct LineCase {
    const char* name;
    Game game;
    std::function<void(GameSettings&)> change;
    int line; // 1-based line of the file
    const char* expected;
};

// The line forms that the golden pages do not show.
TEST(ConfigLine, EdgeValues) {
    const LineCase cases[] = {
        {"unbound slot is a comment", Game::Quake,
         [](GameSettings& p) { p.setBinding(IndexOf(q1::Slot::Attack), kNoSelection); }, 4, "//bind \"\" \"+attack\""},
        {"(none) slot is a comment, not Space", Game::Quake,
         [](GameSettings& p) { p.setBinding(IndexOf(q1::Slot::Attack), kKeyNoneEntry); }, 4,
         "//bind \" \" \"+attack\""},
        {"(none) on a later slot", Game::HalfLife,
         [](GameSettings& p) { p.setBinding(IndexOf(hl::Slot::Quit), kKeyNoneEntry); }, 42, "//bind \" \" \"quit\""},
        {"Space is bound", Game::Quake3, [](GameSettings& p) { p.setBinding(IndexOf(q3::Slot::GrapplingHook), 11); },
         42, "bind \"SPACE\" \"weapon 10\""},
        {"colours unselected", Game::Quake,
         [](GameSettings& p) {
             p.setListPosition(IndexOf(q1::ShirtColor), -1);
             p.setListPosition(IndexOf(q1::PantsColor), -1);
         },
         24, "color \"-1\" \"-1\""},
        {"empty host name", Game::Quake, [](GameSettings& p) { p.setText(IndexOf(q1::HostName), QString()); }, 22,
         "hostname \"\""},
        {"trimmed slider label", Game::Quake,
         [](GameSettings& p) { p.setSliderLabel(IndexOf(q1::ScreenSize), QStringLiteral(" 60 ")); }, 28,
         "viewsize \"60\""},
        {"yaw keeps its sign when inverted", Game::Quake,
         [](GameSettings& p) { p.setChecked(IndexOf(q1::InvertMouse), true); }, 35, "m_yaw \"0.022\""},
        {"no handedness", Game::Quake2, [](GameSettings& p) { p.setListPosition(IndexOf(q2::Handness), -1); }, 31,
         "set hand \"-1\""},
        {"no skin selected", Game::Quake2, [](GameSettings& p) { p.setListPosition(IndexOf(q2::Skin), -1); }, 30,
         "set skin \"Male/\""},
        {"no model selected", Game::Quake2, [](GameSettings& p) { p.setListPosition(IndexOf(q2::Model), -1); }, 30,
         "set skin \"/\""},
        {"crosshair unselected writes 0", Game::Quake2,
         [](GameSettings& p) { p.setListPosition(IndexOf(q2::Crosshair), -1); }, 47, "set crosshair \"0\""},
        {"crosshair by position", Game::Quake2, [](GameSettings& p) { p.setListPosition(IndexOf(q2::Crosshair), 2); },
         47, "set crosshair \"2\""},
        {"cd music on: cd_nocd 0", Game::Quake2, [](GameSettings& p) { p.setChecked(IndexOf(q2::CdMusic), true); }, 52,
         "set cd_nocd \"0\""},
        {"line break in a name stays on its line", Game::Quake2,
         [](GameSettings& p) { p.setText(IndexOf(q2::PlayerName), QStringLiteral("a\r\nquit\nb")); }, 28,
         "name \"a  quit b\""},
        {"emptied decal limit", Game::HalfLife, [](GameSettings& p) { p.setText(IndexOf(hl::DecalLimit), QString()); },
         44, "mp_decals \"\""},
        {"mouse filter", Game::HalfLife, [](GameSettings& p) { p.setChecked(IndexOf(hl::MouseFilter), true); }, 51,
         "m_filter \"1\""},
        {"model unselected", Game::Quake3, [](GameSettings& p) { p.setListPosition(IndexOf(q3::Model), -1); }, 30,
         "seta model \"ERROR 1\""},
        {"head model follows", Game::Quake3, [](GameSettings& p) { p.setListPosition(IndexOf(q3::Model), 23); }, 31,
         "seta headmodel \"Doom/Red\""},
        {"handicap by position, not label", Game::Quake3,
         [](GameSettings& p) { p.setSliderLabel(IndexOf(q3::Handicap), QStringLiteral("(none)")); }, 32,
         "seta handicap \"100\""},
        {"backslash bare (Quake)", Game::Quake,
         [](GameSettings& p) { p.setBinding(IndexOf(q1::Slot::Attack), KeyIndex("\\")); }, 4, "bind \\ \"+attack\""},
        {"backslash bare (Quake II)", Game::Quake2,
         [](GameSettings& p) { p.setBinding(IndexOf(q2::Slot::Attack), KeyIndex("\\")); }, 4, "bind \\ \"+attack\""},
        {"backslash bare (Half-Life)", Game::HalfLife,
         [](GameSettings& p) { p.setBinding(IndexOf(hl::Slot::Forward), KeyIndex("\\")); }, 4, "bind \\ \"+forward\""},
        {"backslash bare (Quake III Arena)", Game::Quake3,
         [](GameSettings& p) { p.setBinding(IndexOf(q3::Slot::Attack), KeyIndex("\\")); }, 4, "bind \\ \"+attack\""},
        {"yaw keeps its sign (Quake III Arena)", Game::Quake3,
         [](GameSettings& p) { p.setChecked(IndexOf(q3::InvertMouse), true); }, 46, "seta m_yaw \"0.022\""},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        GamePages pages;
        ApplyInitialSelections(pages);
        c.change(pages.page(c.game));
        const QList<QByteArray> lines = SplitCrLf(GameConfigText(pages.page(c.game)));
        ASSERT_GE(lines.size(), c.line);
        EXPECT_EQ(lines[c.line - 1].toStdString(), c.expected);
    }
}

// What follows the separator: the alias text's own line breaks as CR LF, one CR LF, Half-Life's two lines.
TEST(ConfigEnding, AliasText) {
    struct Case {
        Game game;
        const char* alias;
        const char* ending;
    } const cases[] = {
        {Game::Quake, "", "//-----------------------\r\n\r\n"},
        {Game::Quake, "a\r\nb\rc\n", "-\r\na\r\nb\r\nc\r\n\r\n"},
        {Game::HalfLife, "", "-\r\n\r\n \r\n \r\n"},
        {Game::Quake3, "x \"y\"", "---------------------------\r\nx \"y\"\r\n"},
    };
    for (const Case& c : cases) {
        GamePages pages;
        GameSettings& page = pages.page(c.game);
        page.setText(kAliasSetting[c.game], QString::fromUtf8(c.alias));
        const QByteArray text = GameConfigText(page);
        EXPECT_TRUE(text.endsWith(c.ending))
            << c.alias << " gives ..." << text.right(30).toPercentEncoding().toStdString();
    }
}

TEST(ModelToken, Quake3PositionsToTokens) {
    const std::pair<int, const char*> cases[] = {
        {-5, "ERROR 1"},       {-1, "ERROR 1"},      {0, "Anarki/Blue"}, {4, "Biker/Cadaver"},
        {10, "Bitterman/Red"}, {22, "Doom/Phobos"},  {23, "Doom/Red"},   {73, "Sorlag/Default"},
        {74, "Sorlag/Red"},    {75, "TankJr/Blue"}, {88, "Xaero/Red"},  {89, "ERROR 2"},
        {32767, "ERROR 2"},
    };
    for (const auto& [position, token] : cases)
        EXPECT_EQ(ModelToken(GameDefOf(Game::Quake3).settings[IndexOf(q3::Model)], position).toStdString(), token) << position;
}

// ---- the file ---------------------------------------------------------------------------------

TEST(WriteGameConfig, ReplacesALongerFileWithExactlyTheText) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.cfg"));
    WriteAll(path, QByteArray(100000, 'x'));
    GamePages pages;
    ApplyInitialSelections(pages);
    const FileResult result = WriteGameConfig(path, pages.page(Game::Quake2));
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_EQ(ReadAll(path), GameConfigText(pages.page(Game::Quake2)));
}

TEST(WriteGameConfig, FailureIsReportedWithTheSystemsReason) {
    QTemporaryDir dir;
    GamePages pages;
    const QString inMissingFolder = dir.filePath(QStringLiteral("missing/q.cfg"));
    FileResult result = WriteGameConfig(inMissingFolder, pages.page(Game::Quake));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(inMissingFolder));

    result = WriteGameConfig(dir.path(), pages.page(Game::Quake)); // a folder
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

#ifdef Q_OS_UNIX
TEST(WriteGameConfig, AFailedWriteLeavesTheOldFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.cfg"));
    WriteAll(path, "old config\r\n");
    GamePages pages;
    FileResult result;
    {
        const FileSizeLimit diskFull(512);
        result = WriteGameConfig(path, pages.page(Game::HalfLife));
    }
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_EQ(ReadAll(path), "old config\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("q.cfg")});
}
#endif

} // namespace
