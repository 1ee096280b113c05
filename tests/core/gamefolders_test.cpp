// The games' config folders offered in the file dialogs' side bar.

#include "gamefolders.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vr;

TEST(GameFolders, OnlyThoseThatExistEachOnceInGameOrder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QDir dir(home.path());
    for (const char* folder :
         {".q3a/baseq3", ".yq2/baseq2", ".local/share/Steam/steamapps/common/Half-Life/valve",
          ".darkplaces/id1", ".xash3d"})
        ASSERT_TRUE(dir.mkpath(QLatin1String(folder)));
    // ~/.steam/steam is usually a link to Steam's own folder.
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".steam")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral(".local/share/Steam")),
                            dir.filePath(QStringLiteral(".steam/steam"))));

    const QString root = QDir(home.path()).canonicalPath();
    const QStringList expected = {
        root + QStringLiteral("/.darkplaces/id1"), root + QStringLiteral("/.yq2/baseq2"),
        root + QStringLiteral("/.local/share/Steam/steamapps/common/Half-Life/valve"),
        root + QStringLiteral("/.q3a/baseq3")};
    EXPECT_EQ(ExistingGameConfigFolders(home.path()), expected);
}

TEST(GameFolders, EveryGameHasPerUserAndSteamFolders) {
    const struct {
        Game game;
        const char* perUser;
        const char* steam;
    } cases[] = {
        {Game::Quake, "/h/.quakespasm/id1", "/h/.steam/steam/steamapps/common/Quake/id1"},
        {Game::Quake2, "/h/.yq2/baseq2", "/h/.steam/steam/steamapps/common/Quake 2/baseq2"},
        {Game::HalfLife, "/h/.xash3d/valve", "/h/.steam/steam/steamapps/common/Half-Life/valve"},
        {Game::Quake3, "/h/.q3a/baseq3", "/h/.steam/steam/steamapps/common/Quake 3 Arena/baseq3"},
    };
    for (const auto& c : cases) {
        const QStringList folders = GameConfigFolders(c.game, QStringLiteral("/h"));
        EXPECT_TRUE(folders.contains(QLatin1String(c.perUser)))
            << folders.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(folders.contains(QLatin1String(c.steam)))
            << folders.join(QLatin1Char('\n')).toStdString();
    }
}
