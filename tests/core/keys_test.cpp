#include "game_names.h"
#include "keys.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace vr;

namespace {

// The rules the key rows keep; the tokens themselves are checked where they are written and read
// back (the golden configs, the importer's key tests).
TEST(EngineKeyName, RulesOfTheRows) {
    EXPECT_STREQ(KeyList()[kKeyNoneEntry], "(none)");
    // Letters are shown in capitals and written in lower case; function keys and digits as shown.
    for (int i = 0; i < 26; ++i) {
        const QString upper(QChar('A' + i));
        EXPECT_EQ(QString::fromLatin1(KeyList()[22 + i]), upper);
        for (Game g : kAllGames)
            EXPECT_EQ(EngineKeyName(g, 22 + i), upper.toLower());
    }
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("F%1").arg(i + 1);
        EXPECT_EQ(QString::fromLatin1(KeyList()[69 + i]), name);
        for (Game g : kAllGames)
            EXPECT_EQ(EngineKeyName(g, 69 + i), name);
    }
    for (int i = 0; i < 10; ++i)
        for (Game g : kAllGames)
            EXPECT_EQ(EngineKeyName(g, 48 + i), QString::number(i));
    // The keypad: Quake names its keys as the cursor block's, the others have tokens of their own.
    for (int key = 0; key < kFirstKeysCount; ++key) {
        const bool keypad = QByteArray(KeyList()[key]).startsWith("Num. ");
        const QString quake = EngineKeyName(Game::Quake, key);
        EXPECT_FALSE(quake.startsWith(QLatin1String("KP_"))) << KeyList()[key];
        for (Game g : {Game::Quake2, Game::HalfLife, Game::Quake3}) {
            const QString token = EngineKeyName(g, key);
            if (!keypad) {
                EXPECT_EQ(token, quake) << KeyList()[key];
            } else if (token != QLatin1String("*")) {
                EXPECT_TRUE(token.startsWith(QLatin1String("KP_"))) << KeyList()[key];
            }
        }
    }
}

TEST(EngineKeyName, OutsideTheTablesIsEmpty) {
    for (Game g : kAllGames) {
        EXPECT_TRUE(EngineKeyName(g, -1).isEmpty());
        EXPECT_TRUE(EngineKeyName(g, kKeyCount).isEmpty());
        EXPECT_FALSE(GameCanBind(g, kKeyCount));
        EXPECT_FALSE(GameCanBind(g, kNoSelection));
    }
}

// The keys after the first 97: a slot offers one only where its game has a name for it.
TEST(EngineKeyName, AddedKeysPerGame) {
    for (int key = kFirstKeysCount; key < kKeyCount; ++key) {
        SCOPED_TRACE(KeyList()[key]);
        EXPECT_EQ(KeyIndex(KeyList()[key]), key);
        for (Game g : kAllGames)
            EXPECT_EQ(GameCanBind(g, key), !EngineKeyName(g, key).isEmpty()) << g;
    }
}

// A slot offers "(none)" and the first 97 keys at their positions, then the added keys its game
// can bind, in list order.
TEST(OfferedKeys, TheFirst97ThenTheGamesOwn) {
    for (Game g : kAllGames) {
        const auto offered = OfferedKeys(g);
        ASSERT_GE(offered.size(), static_cast<size_t>(kFirstKeysCount)) << g;
        for (int i = 0; i < kFirstKeysCount; ++i)
            EXPECT_EQ(offered[static_cast<size_t>(i)], i) << g;
        std::vector<int> rest;
        for (int key = kFirstKeysCount; key < kKeyCount; ++key)
            if (GameCanBind(g, key)) rest.push_back(key);
        EXPECT_EQ(std::vector<int>(offered.begin() + kFirstKeysCount, offered.end()), rest) << g;
    }
    EXPECT_EQ(OfferedKeys(Game::Quake3).size(), static_cast<size_t>(kKeyCount));
    EXPECT_EQ(OfferedKeys(Game::Quake2).size(), static_cast<size_t>(kFirstKeysCount + 5));
}

} // namespace
