#include "game_names.h"
#include "keys.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace vr;

namespace {

// Every row, every game: the entry shown and the token written.
TEST(EngineKeyName, EveryRowForEveryGame) {
    struct Row {
        int key;
        const char* entry;
        const char* q1;
        const char* others; // Quake II, Half-Life and Quake III Arena
    };
    const Row rows[] = {
        {0, "(none)", " ", " "},
        {1, "Mouse1", "MOUSE1", "MOUSE1"},
        {2, "Mouse2", "MOUSE2", "MOUSE2"},
        {3, "Mouse3", "MOUSE3", "MOUSE3"},
        {4, "[mwheelUp]", "MWHEELUP", "MWHEELUP"},
        {5, "[mwheelDown]", "MWHEELDOWN", "MWHEELDOWN"},
        {6, "LeftArrow", "LEFTARROW", "LEFTARROW"},
        {7, "RightArrow", "RIGHTARROW", "RIGHTARROW"},
        {8, "UpArrow", "UPARROW", "UPARROW"},
        {9, "DownArrow", "DOWNARROW", "DOWNARROW"},
        {10, "Enter", "ENTER", "ENTER"},
        {11, "Space", "SPACE", "SPACE"},
        {12, "TAB", "TAB", "TAB"},
        {13, "BackSpace", "BACKSPACE", "BACKSPACE"},
        {14, "Ctrl", "CTRL", "CTRL"},
        {15, "Shift", "SHIFT", "SHIFT"},
        {16, "Alt", "ALT", "ALT"},
        {17, "PageUp", "PGUP", "PGUP"},
        {18, "Page Down", "PGDN", "PGDN"},
        {19, "Insert", "INS", "INS"},
        {20, "Delete", "DEL", "DEL"},
        {21, "Pause", "PAUSE", "PAUSE"},
        {48, "0", "0", "0"},
        {57, "9", "9", "9"},
        {58, ",", ",", ","},
        {59, ".", ".", "."},
        {60, "\\", "\\", "\\"},
        {61, ";", ";", ";"},
        {62, "'", "'", "'"},
        {63, "[", "[", "["},
        {64, "]", "]", "]"},
        {65, "/", "/", "/"},
        {66, "-", "-", "-"},
        {67, "=", "=", "="},
        {68, "~", "~", "~"},
        {81, "Num. 0", "INS", "KP_INS"},
        {82, "Num. 1", "END", "KP_END"},
        {83, "Num. 2", "DOWNARROW", "KP_DOWNARROW"},
        {84, "Num. 3", "PGDN", "KP_PGDN"},
        {85, "Num. 4", "LEFTARROW", "KP_LEFTARROW"},
        {86, "Num. 5", "5", "KP_5"},
        {87, "Num. 6", "RIGHTARROW", "KP_RIGHTARROW"},
        {88, "Num. 7", "HOME", "KP_HOME"},
        {89, "Num. 8", "UPARROW", "KP_UPARROW"},
        {90, "Num. 9", "PGUP", "KP_PGUP"},
        {91, "Num. /", "/", "KP_SLASH"},
        {92, "Num. *", "*", "*"},
        {93, "Num. -", "-", "KP_MINUS"},
        {94, "Num. +", "+", "KP_PLUS"},
        {95, "Num. ,", "DEL", "KP_DEL"},
        {96, "Num. Enter", "ENTER", "KP_ENTER"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_STREQ(KeyList()[r.key], r.entry);
        EXPECT_EQ(EngineKeyName(Game::Quake, r.key), QString::fromLatin1(r.q1));
        for (Game g : {Game::Quake2, Game::HalfLife, Game::Quake3})
            EXPECT_EQ(EngineKeyName(g, r.key), QString::fromLatin1(r.others));
    }
    // Letters are shown in capitals and written in lower case; function keys as shown.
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
}

TEST(EngineKeyName, OutsideTheTablesIsEmpty) {
    for (Game g : kAllGames) {
        EXPECT_TRUE(EngineKeyName(g, -1).isEmpty());
        EXPECT_TRUE(EngineKeyName(g, kKeyCount).isEmpty());
        EXPECT_FALSE(GameCanBind(g, kKeyCount));
        EXPECT_FALSE(GameCanBind(g, kNoSelection));
    }
}

// The keys after the first 97 and each game's name for them; empty where the game has none, and
// then the game's slots do not offer the key.
TEST(EngineKeyName, AddedKeysPerGame) {
    struct Row {
        const char* entry;
        std::array<const char*, kGameCount> tokens;
    };
    const Row rows[] = {
        {"Mouse4", {"MOUSE4", "MOUSE4", "MOUSE4", "MOUSE4"}},
        {"Mouse5", {"MOUSE5", "MOUSE5", "MOUSE5", "MOUSE5"}},
        {"Home", {"HOME", "HOME", "HOME", "HOME"}},
        {"End", {"END", "END", "END", "END"}},
        {"Caps Lock", {"CAPSLOCK", "CAPSLOCK", "CAPSLOCK", "CAPSLOCK"}},
        {"Scroll Lock", {"SCROLLOCK", "", "SCROLLOCK", "SCROLLOCK"}},
        {"Num Lock", {"NUMLOCK", "", "", "KP_NUMLOCK"}},
        {"Print Screen", {"", "", "", "PRINT"}},
        {"Menu", {"", "", "", "MENU"}},
    };
    ASSERT_EQ(kKeyCount, kFirstKeysCount + static_cast<int>(std::size(rows)));
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        const int key = kFirstKeysCount + i;
        SCOPED_TRACE(rows[i].entry);
        EXPECT_STREQ(KeyList()[key], rows[i].entry);
        EXPECT_EQ(KeyIndex(rows[i].entry), key);
        for (Game g : kAllGames) {
            const QString token = QString::fromLatin1(rows[i].tokens[GameIndex(g)]);
            EXPECT_EQ(EngineKeyName(g, key), token) << g;
            EXPECT_EQ(GameCanBind(g, key), !token.isEmpty()) << g;
        }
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
