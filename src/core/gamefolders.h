#pragma once

// Where the four games' common engines read their configs on this machine: the per-user folders
// of the original engines and the common ports, every Steam library, GOG's usual places.

#include "game.h"

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace vr {

// The places a machine keeps per-user and store folders in. Filled from this machine by
// CurrentFolderPlaces(); the tests fill it for a fake home, on Linux for Windows too.
struct FolderPlaces {
    bool windows = false;
    QString home;
    QString appData;         // Windows: %APPDATA%
    QString programFiles;    // Windows: %ProgramFiles%
    QString programFilesX86; // Windows: %ProgramFiles(x86)%
    QString systemDrive;     // Windows: %SystemDrive%, "C:"
    QStringList steamRoots;  // Steam's own folders: where its libraryfolders.vdf lives
};

// The places of a Unix or Windows machine with this home folder and environment. On Windows
// `steamRegistryPath` is the registry's SteamPath (HKEY_CURRENT_USER\Software\Valve\Steam).
FolderPlaces UnixFolderPlaces(const QString& home);
FolderPlaces WindowsFolderPlaces(const QString& home, const QProcessEnvironment& environment,
                                 const QString& steamRegistryPath);
FolderPlaces CurrentFolderPlaces();

// One folder where a game's engine reads its configs.
struct GameFolder {
    Game game = Game::Quake;
    QString path;              // '/' separators, symbolic links followed
    QString owner;             // the engine or store: "Yamagi Quake II", "Steam", "GOG"
    bool hasGameFiles = false; // the game's own data files are in it, not only settings
};

// The library folders a Steam libraryfolders.vdf names: each library's "path" (the older format:
// each numbered value), back-slash escapes undone. Comments and unknown keys are passed over.
QStringList ParseSteamLibraryFolders(const QByteArray& vdf);

// Every Steam library: each Steam folder and the libraries its libraryfolders.vdf lists, those
// that are folders, each once.
QStringList SteamLibraries(const FolderPlaces& places);

// The game folders that exist, in table order (per-user folders, Steam, GOG), each once; only
// `game`'s when one is given. Names are matched regardless of case (Steam's Quake has ID1/PAK0.PAK).
QList<GameFolder> FindGameFolders(const FolderPlaces& places, std::optional<Game> game = std::nullopt);

// Of every game's folders under `home` (and this machine's Steam and GOG places), the paths, in
// game order, each once: the file dialogs' side bar.
QStringList ExistingGameConfigFolders(const QString& home);

// The folder the user last saved the game's config into, shared by both programs; empty when none.
// The file name saved under goes with it (autoexec.cfg when none was remembered).
QString RememberedGameFolder(Game game);
QString RememberedGameFile(Game game);
void RememberGameFolder(Game game, const QString& folder, const QString& file);

// The folder a save goes to when the user names none: the remembered one while it exists, else
// the first found that holds the game's files, else the first found; empty when there is none.
QString DefaultGameFolder(Game game, const QList<GameFolder>& found);

// The file every engine of every game executes by itself at start (quake.rc, Qcommon_Init,
// valve.rc, Com_Init run "exec autoexec.cfg").
inline constexpr const char* kAutoexecName = "autoexec.cfg";

// The config the game writes itself when it quits: anything saved under that name is lost.
QString GameOwnConfigName(Game game);

// A sentence for players: which file the game runs at start, and by which engines.
QString GameStartNote(Game game);

// The console line that runs a config saved under `name`: exec NAME (quoted when it has blanks).
QString ExecLine(const QString& name);

} // namespace vr
