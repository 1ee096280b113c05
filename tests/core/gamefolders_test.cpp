// The games' config folders found on a machine: per-user folders, Steam libraries, GOG.

#include "gamefolders.h"

#include "format_helpers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vr;
using namespace vr::test;

namespace {

// Makes `relative` under `root`, with the given files in it.
void Make(const QString& root, const QString& relative, const QStringList& files = {}) {
    // mkpath creates every missing folder along relative under root; each listed file gets four
    // bytes of filler.
    ASSERT_TRUE(QDir(root).mkpath(relative)) << relative.toStdString();
    for (const QString& file : files)
        WriteAll(QDir(root).filePath(relative + QLatin1Char('/') + file), "data");
}

// Turns each folder into one text line: game word, owner, path, and a marker when game files were
// found. EXPECT_EQ on two such texts then shows a readable difference between whole lists, order
// included.
std::string Describe(const QList<GameFolder>& folders) {
    std::string text;
    for (const GameFolder& f : folders)
        text += std::string(GameWord(f.game)) + " | " + f.owner.toStdString() + " | " + f.path.toStdString() +
                (f.hasGameFiles ? " | game files" : "") + "\n";
    return text;
}

} // namespace

// Each case pairs a library list text with the paths ParseSteamLibraryFolders must return, in file
// order. Besides the two fixture layouts, the hand-written cases cover escaped backslashes and
// quotes in a value, any letter case of the path key, a path key nested under another block that
// must not count, a text cut off inside its last value that still yields that value, and braces in
// the wrong order that yield nothing.
TEST(SteamLibraryFile, EveryLibraryOfEitherFormat) {
    const struct {
        const char* name;
        QByteArray text;
        QStringList expected;
    } cases[] = {
        {"Linux, two libraries",
         ReadFixture(QStringLiteral("steam/libraryfolders.vdf")),
         {QStringLiteral("/home/deck/.local/share/Steam"),
          QStringLiteral("/run/media/mmcblk0p1/SteamLibrary")}},
        {"Windows, older format",
         ReadFixture(QStringLiteral("steam/libraryfolders_windows_old.vdf")),
         {QStringLiteral("D:\\SteamLibrary"), QStringLiteral("E:\\Games\\Steam Library")}},
        {"escaped quote, comment, bare tokens, a path key elsewhere",
         "libraryfolders { // Steam's own\n \"0\" { path \"C:\\\\Program Files (x86)\\\\Steam\" "
         "\"apps\" { \"path\" \"not a library\" } }\n \"1\" { \"PATH\" \"F:\\\\Say \\\"hi\\\"\" } }",
         {QStringLiteral("C:\\Program Files (x86)\\Steam"), QStringLiteral("F:\\Say \"hi\"")}},
        {"cut off in the middle",
         "\"libraryfolders\" { \"0\" { \"path\" \"/a\" } \"1\" { \"path\" \"/b",
         {QStringLiteral("/a"), QStringLiteral("/b")}},
        {"not a library file", "}}} {{ \"path\" \"/x\" \\", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseSteamLibraryFolders(c.text), c.expected) << c.name;
}

#ifndef Q_OS_WIN // a Linux home; Windows finds its folders from its profile and the registry
TEST(GameFolders, FakeLinuxHomeWithTwoSteamLibraries) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // canonicalPath resolves any link in the temporary folder's own path, so the expected strings
    // match the found paths even where the system's temporary folder is itself a link.
    const QString root = QDir(temp.path()).canonicalPath();
    const QString home = root + QStringLiteral("/home");
    const QString steam = home + QStringLiteral("/.local/share/Steam");
    const QString card = root + QStringLiteral("/sd/SteamLibrary");

    // Steam's own library: Quake as Steam ships it, upper-case names and the enhanced edition.
    Make(steam, QStringLiteral("steamapps/common/Quake/ID1"), {QStringLiteral("PAK0.PAK")});
    // Both the upper-case ID1 folder with PAK0.PAK and this lower-case folder are expected with
    // game files, so folder and file names are matched without regard to letter case.
    Make(steam, QStringLiteral("steamapps/common/Quake/rerelease/id1"), {QStringLiteral("pak0.pak")});
    // The second library: Quake III with its data, Half-Life's folder without.
    Make(card, QStringLiteral("steamapps/common/Quake 3 Arena/baseq3"), {QStringLiteral("pak0.pk3")});
    // This folder gets no files, so it is expected with hasGameFiles false.
    Make(card, QStringLiteral("steamapps/common/Half-Life/valve"));
    // The fixture's two library paths are swapped for paths in the fake home, so the finder can
    // reach the second library only through this file.
    QByteArray vdf = ReadFixture(QStringLiteral("steam/libraryfolders.vdf"));
    vdf.replace("/home/deck/.local/share/Steam", steam.toUtf8());
    vdf.replace("/run/media/mmcblk0p1/SteamLibrary", card.toUtf8());
    WriteAll(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), vdf);
    // ~/.steam/steam is a link to the same folder: found once.
    Make(home, QStringLiteral(".steam"));
    ASSERT_TRUE(QFile::link(steam, home + QStringLiteral("/.steam/steam")));
    // Ports' own folders and a GOG install.
    Make(home, QStringLiteral(".yq2/baseq2"));
    Make(home, QStringLiteral(".q3a/baseq3"));
    Make(home, QStringLiteral("GOG Games/Quake II/baseq2"), {QStringLiteral("pak0.pak")});
    // Places of another system, or of no game, are not looked at.
    Make(home, QStringLiteral("Saved Games/Nightdive Studios/Quake/id1"));
    Make(home, QStringLiteral(".quakespasm"));

    const QList<GameFolder> found = FindGameFolders(UnixFolderPlaces(home));
    const QList<GameFolder> expected = {
        {Game::Quake, steam + QStringLiteral("/steamapps/common/Quake/ID1"), QStringLiteral("Steam"), true},
        {Game::Quake, steam + QStringLiteral("/steamapps/common/Quake/rerelease/id1"),
         QStringLiteral("Steam, enhanced"), true},
        {Game::Quake2, home + QStringLiteral("/.yq2/baseq2"), QStringLiteral("Yamagi Quake II"), false},
        {Game::Quake2, home + QStringLiteral("/GOG Games/Quake II/baseq2"), QStringLiteral("GOG"), true},
        {Game::HalfLife, card + QStringLiteral("/steamapps/common/Half-Life/valve"), QStringLiteral("Steam"),
         false},
        {Game::Quake3, home + QStringLiteral("/.q3a/baseq3"), QStringLiteral("Quake III Arena, ioquake3"),
         false},
        {Game::Quake3, card + QStringLiteral("/steamapps/common/Quake 3 Arena/baseq3"),
         QStringLiteral("Steam"), true},
    };
    EXPECT_EQ(Describe(found), Describe(expected));

    // With a game given, only that game's folders come back: mid(5) takes the last two expected
    // entries, both Game::Quake3.
    EXPECT_EQ(Describe(FindGameFolders(UnixFolderPlaces(home), Game::Quake3)), Describe(expected.mid(5)));
    // Libraries come back in the order the list file names them, and the link under .steam adds no
    // third entry.
    EXPECT_EQ(SteamLibraries(UnixFolderPlaces(home)), (QStringList{steam, card}));

    // The file dialogs' side bar: the same folders.
    QStringList paths;
    for (const GameFolder& f : expected)
        paths << f.path;
    // Takes the home folder directly rather than a FolderPlaces, and must give the same paths in
    // the same order.
    EXPECT_EQ(ExistingGameConfigFolders(home), paths);
}

#endif

// The Windows places come from three inputs: a home path, environment variables, and a library
// root passed as registrySteam, so the test runs on any system.
TEST(GameFolders, FakeWindowsProfileRegistryAndEnvironment) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString root = QDir(temp.path()).canonicalPath();
    const QString home = root + QStringLiteral("/Users/me");
    const QString registrySteam = root + QStringLiteral("/Games/Steam");
    const QString programs86 = root + QStringLiteral("/Program Files (x86)");
    const QString drive = root + QStringLiteral("/SystemDrive");
    // This library is reached only through the list file written under registrySteam.
    const QString library = root + QStringLiteral("/D/SteamLibrary");

    Make(home, QStringLiteral("AppData/Roaming/Quake3/baseq3"));
    Make(home, QStringLiteral("Saved Games/Nightdive Studios/Quake II/baseq2"));
    Make(home, QStringLiteral(".yq2/baseq2")); // a Unix port's folder means nothing here
    Make(registrySteam, QStringLiteral("steamapps/common/Half-Life/valve"), {QStringLiteral("liblist.gam")});
    // Writes a library list by hand in which each slash of library becomes two backslashes, the
    // escaped form. The parser must turn them back into single backslashes, and the finder must
    // still report the folder with the slashed path expected below.
    WriteAll(registrySteam + QStringLiteral("/steamapps/libraryfolders.vdf"),
             "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                 QString(library).replace(QLatin1Char('/'), QStringLiteral("\\\\")).toUtf8() +
                 "\"\n\t}\n}\n");
    Make(library, QStringLiteral("steamapps/common/Quake 2/baseq2"), {QStringLiteral("pak0.pak")});
    Make(programs86, QStringLiteral("Steam/steamapps/common/Quake/id1"), {QStringLiteral("pak0.pak")});
    Make(programs86, QStringLiteral("GOG Galaxy/Games/Quake III Arena/baseq3"), {QStringLiteral("pak0.pk3")});
    Make(drive, QStringLiteral("GOG Games/Quake/id1"));

    // The environment as Windows gives it: back slashes.
    const auto windows = [](QString path) { return path.replace(QLatin1Char('/'), QLatin1Char('\\')); };
    // A default QProcessEnvironment is empty, so the finder sees only the four variables inserted
    // below, not the machine's own.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("APPDATA"), windows(home + QStringLiteral("/AppData/Roaming")));
    environment.insert(QStringLiteral("ProgramFiles(x86)"), windows(programs86));
    // ProgramFiles points at a folder that is never created, so it adds nothing.
    environment.insert(QStringLiteral("ProgramFiles"), windows(root + QStringLiteral("/Program Files")));
    environment.insert(QStringLiteral("SystemDrive"), windows(drive));

    // The home path is also given with backslashes, yet the expected paths use slashes.
    const FolderPlaces places = WindowsFolderPlaces(windows(home), environment, registrySteam);
    const QList<GameFolder> expected = {
        {Game::Quake, programs86 + QStringLiteral("/Steam/steamapps/common/Quake/id1"),
         QStringLiteral("Steam"), true},
        {Game::Quake, drive + QStringLiteral("/GOG Games/Quake/id1"), QStringLiteral("GOG"), false},
        {Game::Quake2, home + QStringLiteral("/Saved Games/Nightdive Studios/Quake II/baseq2"),
         QStringLiteral("Quake II enhanced"), false},
        {Game::Quake2, library + QStringLiteral("/steamapps/common/Quake 2/baseq2"), QStringLiteral("Steam"),
         true},
        {Game::HalfLife, registrySteam + QStringLiteral("/steamapps/common/Half-Life/valve"),
         QStringLiteral("Steam"), true},
        {Game::Quake3, home + QStringLiteral("/AppData/Roaming/Quake3/baseq3"), QStringLiteral("ioquake3"),
         false},
        {Game::Quake3, programs86 + QStringLiteral("/GOG Galaxy/Games/Quake III Arena/baseq3"),
         QStringLiteral("GOG"), true},
    };
    EXPECT_EQ(Describe(FindGameFolders(places)), Describe(expected));
}

// A home that does not exist gives an empty list on the Unix side, and an empty home, environment
// and library root give an empty list on the Windows side.
TEST(GameFolders, NoHomeFindsNothing) {
    EXPECT_TRUE(FindGameFolders(UnixFolderPlaces(QStringLiteral("/nonexistent/home"))).isEmpty());
    EXPECT_TRUE(FindGameFolders(WindowsFolderPlaces({}, {}, {})).isEmpty());
}
