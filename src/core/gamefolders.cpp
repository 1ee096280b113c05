#include "gamefolders.h"

#include "paths.h"

#include <QDir>

#include <span>

namespace vr {

namespace {

struct GameFolders {
    std::span<const char* const> perUser; // under the home folder
    const char* steamGame;                // steamapps/common/<steamGame>/<modFolder>
    std::span<const char* const> modFolders;
};

constexpr const char* kQuakeUser[] = {".quakespasm/id1", ".darkplaces/id1", ".vkquake/id1", ".ironwail/id1"};
constexpr const char* kQuakeMods[] = {"id1", "rerelease/id1"};
constexpr const char* kQuake2User[] = {".yq2/baseq2", ".q2pro/baseq2"};
constexpr const char* kQuake2Mods[] = {"baseq2", "rerelease/baseq2"};
constexpr const char* kHalfLifeUser[] = {".xash3d/valve"};
constexpr const char* kHalfLifeMods[] = {"valve"};
constexpr const char* kQuake3User[] = {".q3a/baseq3", ".local/share/Quake3/baseq3",
                                       "Library/Application Support/Quake3/baseq3",
                                       "AppData/Roaming/Quake3/baseq3"};
constexpr const char* kQuake3Mods[] = {"baseq3"};

constexpr PerGame<GameFolders> kFolders = {{{
    {kQuakeUser, "Quake", kQuakeMods},
    {kQuake2User, "Quake 2", kQuake2Mods},
    {kHalfLifeUser, "Half-Life", kHalfLifeMods},
    {kQuake3User, "Quake 3 Arena", kQuake3Mods},
}}};

// The usual places of Steam's own library, under the home folder (native, Flatpak, macOS).
constexpr const char* kSteamUnderHome[] = {".steam/steam", ".local/share/Steam",
                                           ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                                           "Library/Application Support/Steam"};
// Windows installs Steam for every user.
constexpr const char* kSteamFixed[] = {"C:/Program Files (x86)/Steam", "C:/Program Files/Steam"};

} // namespace

QStringList GameConfigFolders(Game game, const QString& home) {
    const GameFolders& folders = kFolders[game];
    const QDir homeDir(home);
    QStringList result;
    for (const char* folder : folders.perUser)
        result << homeDir.filePath(QLatin1String(folder));
    QStringList steamRoots;
    for (const char* root : kSteamUnderHome)
        steamRoots << homeDir.filePath(QLatin1String(root));
    for (const char* root : kSteamFixed)
        steamRoots << QLatin1String(root);
    for (const QString& root : steamRoots) {
        const QString gameFolder =
            root + QLatin1String("/steamapps/common/") + QLatin1String(folders.steamGame);
        for (const char* mod : folders.modFolders)
            result << gameFolder + QLatin1Char('/') + QLatin1String(mod);
    }
    return result;
}

QStringList ExistingGameConfigFolders(const QString& home) {
    QStringList result;
    for (const Game game : kAllGames) {
        for (const QString& folder : GameConfigFolders(game, home)) {
            if (!FolderExists(folder)) continue;
            // ~/.steam/steam is usually a link to ~/.local/share/Steam: one entry per real folder.
            const QString canonical = QDir(folder).canonicalPath();
            if (!result.contains(canonical)) result << canonical;
        }
    }
    return result;
}

} // namespace vr
