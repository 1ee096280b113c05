#include "gamefolders.h"

#include "pageschema.h"
#include "paths.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <span>

#include <QSettings>

namespace vr {

namespace {

// What a place's folder is relative to.
enum class Base { Home, AppData, SteamLibrary, Gog };
enum class System { Any, Unix, Windows };

struct Location {
    Game game;
    Base base;
    System system;
    const char* folder;
    const char* owner;
};

// The per-user folders first (a port reads its own before the game's), then the stores.
constexpr Location kPlaces[] = {
    {Game::Quake, Base::Home, System::Unix, ".quakespasm/id1", "QuakeSpasm"},
    {Game::Quake, Base::Home, System::Unix, ".vkquake/id1", "vkQuake"},
    {Game::Quake, Base::Home, System::Unix, ".ironwail/id1", "Ironwail"},
    {Game::Quake, Base::Home, System::Unix, ".darkplaces/id1", "DarkPlaces"},
    {Game::Quake, Base::Home, System::Windows, "Saved Games/Nightdive Studios/Quake/id1", "Quake enhanced"},
    {Game::Quake, Base::SteamLibrary, System::Any, "steamapps/common/Quake/id1", "Steam"},
    {Game::Quake, Base::SteamLibrary, System::Any, "steamapps/common/Quake/rerelease/id1", "Steam, enhanced"},
    {Game::Quake, Base::Gog, System::Any, "Quake/id1", "GOG"},
    {Game::Quake, Base::Gog, System::Any, "Quake/rerelease/id1", "GOG, enhanced"},

    {Game::Quake2, Base::Home, System::Unix, ".yq2/baseq2", "Yamagi Quake II"},
    {Game::Quake2, Base::Home, System::Windows, "Documents/YamagiQ2/baseq2", "Yamagi Quake II"},
    {Game::Quake2, Base::Home, System::Unix, ".q2pro/baseq2", "Q2PRO"},
    {Game::Quake2, Base::Home, System::Windows, "Saved Games/Nightdive Studios/Quake II/baseq2",
     "Quake II enhanced"},
    {Game::Quake2, Base::SteamLibrary, System::Any, "steamapps/common/Quake 2/baseq2", "Steam"},
    {Game::Quake2, Base::SteamLibrary, System::Any, "steamapps/common/Quake 2/rerelease/baseq2",
     "Steam, enhanced"},
    {Game::Quake2, Base::Gog, System::Any, "Quake II/baseq2", "GOG"},
    {Game::Quake2, Base::Gog, System::Any, "Quake II/rerelease/baseq2", "GOG, enhanced"},

    {Game::HalfLife, Base::Home, System::Unix, ".xash3d/valve", "Xash3D FWGS"},
    {Game::HalfLife, Base::SteamLibrary, System::Any, "steamapps/common/Half-Life/valve", "Steam"},

    {Game::Quake3, Base::Home, System::Unix, ".q3a/baseq3", "Quake III Arena, ioquake3"},
    {Game::Quake3, Base::Home, System::Unix, ".local/share/Quake3/baseq3", "ioquake3"},
    {Game::Quake3, Base::Home, System::Unix, "Library/Application Support/Quake3/baseq3", "ioquake3"},
    {Game::Quake3, Base::AppData, System::Windows, "Quake3/baseq3", "ioquake3"},
    {Game::Quake3, Base::SteamLibrary, System::Any, "steamapps/common/Quake 3 Arena/baseq3", "Steam"},
    {Game::Quake3, Base::Gog, System::Any, "Quake III Arena/baseq3", "GOG"},
};

// A file that only a folder holding the game's data has.
constexpr const char* kQuakeData[] = {"pak0.pak"};
constexpr const char* kHalfLifeData[] = {"liblist.gam", "halflife.wad"};
constexpr const char* kQuake3Data[] = {"pak0.pk3"};
const PerGame<std::span<const char* const>> kDataFiles = {
    {{kQuakeData, kQuakeData, kHalfLifeData, kQuake3Data}}};

// The usual places of Steam's own folder under the home folder (native, Flatpak, macOS).
constexpr const char* kSteamUnderHome[] = {".steam/steam", ".local/share/Steam",
                                           ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                                           "Library/Application Support/Steam"};

// A libraryfolders.vdf is a few kilobytes; a larger file is not read beyond this.
constexpr qint64 kVdfLimit = 1024 * 1024;

QString Joined(const QString& base, const char* relative) {
    return base + QLatin1Char('/') + QLatin1String(relative);
}

// The entry of `folder` named `name` in any case, of the kind asked for; empty when none.
QString EntryAnyCase(const QString& folder, const QString& name, bool wantFolder) {
    const QString exact = folder + QLatin1Char('/') + name;
    if (wantFolder ? FolderExists(exact) : FileExists(exact)) return exact;
#ifdef Q_OS_WIN
    return {}; // the file system ignores case already
#else
    const QDir::Filters filter =
        (wantFolder ? QDir::Dirs : QDir::Files) | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString& entry : QDir(folder).entryList(filter)) {
        const QString path = folder + QLatin1Char('/') + entry;
        if (entry.compare(name, Qt::CaseInsensitive) == 0 &&
            (wantFolder ? FolderExists(path) : FileExists(path)))
            return path;
    }
    return {};
#endif
}

// `relative` under `base`, each step matched in any case; empty when some step is missing.
QString FolderAnyCase(const QString& base, const char* relative) {
    if (base.isEmpty() || !FolderExists(base)) return {};
    QString current = base;
    for (const QString& step : QString::fromLatin1(relative).split(QLatin1Char('/'))) {
        current = EntryAnyCase(current, step, true);
        if (current.isEmpty()) return {};
    }
    return current;
}

bool HoldsGameFiles(Game game, const QString& folder) {
    for (const char* name : kDataFiles[game]) {
        if (!EntryAnyCase(folder, QLatin1String(name), false).isEmpty()) return true;
    }
    return false;
}

QStringList GogRoots(const FolderPlaces& places) {
    if (!places.windows)
        return {places.home + QStringLiteral("/GOG Games"), places.home + QStringLiteral("/Games/Heroic")};
    QStringList roots;
    if (!places.systemDrive.isEmpty()) roots << places.systemDrive + QStringLiteral("/GOG Games");
    for (const QString& programs : {places.programFilesX86, places.programFiles}) {
        if (!programs.isEmpty()) roots << programs + QStringLiteral("/GOG Galaxy/Games");
    }
    return roots;
}

QStringList BaseFolders(const FolderPlaces& places, Base base, const QStringList& steamLibraries) {
    switch (base) {
    case Base::Home:
        return {places.home};
    case Base::AppData:
        return {places.appData};
    case Base::SteamLibrary:
        return steamLibraries;
    case Base::Gog:
        return GogRoots(places);
    }
    return {};
}

// Windows paths from the environment or a file, with the separators Qt takes on every system.
QString FromWindows(QString path) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.size() > 3 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString Canonical(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

// One token of a VDF text: a brace or a string (quoted or bare); nullopt at the end.
struct VdfToken {
    bool brace = false;
    QByteArray text; // "{" or "}" for a brace
};

class VdfReader {
public:
    explicit VdfReader(const QByteArray& text) : m_text(text) {}

    std::optional<VdfToken> next() {
        skipBlanksAndComments();
        if (m_at >= m_text.size()) return std::nullopt;
        const char c = m_text[m_at];
        if (c == '{' || c == '}') {
            ++m_at;
            return VdfToken{true, QByteArray(1, c)};
        }
        if (c == '"') return VdfToken{false, quoted()};
        const qsizetype start = m_at;
        while (m_at < m_text.size() && !isBlank(m_text[m_at]) && m_text[m_at] != '{' && m_text[m_at] != '}' &&
               m_text[m_at] != '"')
            ++m_at;
        return VdfToken{false, m_text.mid(start, m_at - start)};
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    void skipBlanksAndComments() {
        while (m_at < m_text.size()) {
            if (isBlank(m_text[m_at])) {
                ++m_at;
            } else if (m_text[m_at] == '/' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '/') {
                while (m_at < m_text.size() && m_text[m_at] != '\n')
                    ++m_at;
            } else {
                return;
            }
        }
    }

    QByteArray quoted() {
        QByteArray value;
        ++m_at; // the opening quote
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            const char c = m_text[m_at++];
            if (c != '\\' || m_at >= m_text.size()) {
                value += c;
                continue;
            }
            const char escaped = m_text[m_at++];
            switch (escaped) {
            case '\\':
                value += '\\';
                break;
            case '"':
                value += '"';
                break;
            case 'n':
                value += '\n';
                break;
            case 't':
                value += '\t';
                break;
            default:
                value += '\\', value += escaped;
                break;
            }
        }
        ++m_at; // the closing quote, if any
        return value;
    }

    const QByteArray& m_text;
    qsizetype m_at = 0;
};

bool IsNumber(const QByteArray& text) {
    if (text.isEmpty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

QByteArray ReadSmallFile(const QString& path) {
    QFile file;
    if (!OpenForReading(file, path)) return {};
    return file.read(kVdfLimit);
}

#ifdef Q_OS_WIN
QString SteamPathFromRegistry() {
    const QSettings steam(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"),
                          QSettings::NativeFormat);
    return steam.value(QStringLiteral("SteamPath")).toString();
}
#endif

FolderPlaces PlacesForHome(const QString& home) {
#ifdef Q_OS_WIN
    return WindowsFolderPlaces(home, QProcessEnvironment::systemEnvironment(), SteamPathFromRegistry());
#else
    return UnixFolderPlaces(home);
#endif
}

} // namespace

FolderPlaces UnixFolderPlaces(const QString& home) {
    FolderPlaces places;
    places.home = QDir::cleanPath(home);
    for (const char* root : kSteamUnderHome)
        places.steamRoots << Joined(places.home, root);
    return places;
}

FolderPlaces WindowsFolderPlaces(const QString& home, const QProcessEnvironment& environment,
                                 const QString& steamRegistryPath) {
    const auto variable = [&environment](const char* name) {
        return FromWindows(environment.value(QLatin1String(name)));
    };
    FolderPlaces places;
    places.windows = true;
    places.home = FromWindows(home);
    places.appData = variable("APPDATA");
    places.programFiles = variable("ProgramFiles");
    places.programFilesX86 = variable("ProgramFiles(x86)");
    places.systemDrive = variable("SystemDrive");
    if (places.systemDrive.isEmpty()) places.systemDrive = QStringLiteral("C:");
    if (!steamRegistryPath.isEmpty()) places.steamRoots << FromWindows(steamRegistryPath);
    for (const QString& programs : {places.programFilesX86, places.programFiles}) {
        if (!programs.isEmpty()) places.steamRoots << programs + QStringLiteral("/Steam");
    }
    return places;
}

FolderPlaces CurrentFolderPlaces() {
    return PlacesForHome(QDir::homePath());
}

QStringList ParseSteamLibraryFolders(const QByteArray& vdf) {
    QStringList libraries;
    VdfReader reader(vdf);
    QList<QByteArray> keys; // the blocks we are in
    std::optional<QByteArray> key;
    while (const std::optional<VdfToken> token = reader.next()) {
        if (token->brace && token->text == "{") {
            keys << key.value_or(QByteArray());
            key.reset();
        } else if (token->brace) {
            if (!keys.isEmpty()) keys.removeLast();
            key.reset();
        } else if (!key) {
            key = token->text;
        } else {
            // "N" "path" directly in the root block (older files) or "path" in block "N".
            const bool oldStyle = keys.size() == 1 && IsNumber(*key);
            const bool newStyle =
                keys.size() == 2 && IsNumber(keys[1]) && key->compare("path", Qt::CaseInsensitive) == 0;
            if ((oldStyle || newStyle) && !token->text.isEmpty()) {
                const QString path = QString::fromUtf8(token->text);
                if (!libraries.contains(path)) libraries << path;
            }
            key.reset();
        }
    }
    return libraries;
}

QStringList SteamLibraries(const FolderPlaces& places) {
    QStringList libraries;
    QStringList seen;
    const auto add = [&](const QString& folder) {
        if (folder.isEmpty() || !FolderExists(folder)) return;
        const QString canonical = Canonical(folder);
        if (seen.contains(canonical)) return;
        seen << canonical;
        libraries << canonical;
    };
    for (const QString& root : places.steamRoots) {
        if (!FolderExists(root)) continue;
        add(root);
        for (const char* list : {"steamapps/libraryfolders.vdf", "config/libraryfolders.vdf"}) {
            for (const QString& library : ParseSteamLibraryFolders(ReadSmallFile(Joined(root, list))))
                add(places.windows ? FromWindows(library) : library);
        }
    }
    return libraries;
}

QList<GameFolder> FindGameFolders(const FolderPlaces& places, std::optional<Game> game) {
    const QStringList steamLibraries = SteamLibraries(places);
    QList<GameFolder> found;
    QStringList seen;
    for (const Location& place : kPlaces) {
        if (game && place.game != *game) continue;
        if (place.system == (places.windows ? System::Unix : System::Windows)) continue;
        for (const QString& base : BaseFolders(places, place.base, steamLibraries)) {
            const QString folder = FolderAnyCase(base, place.folder);
            if (folder.isEmpty()) continue;
            const QString canonical = Canonical(folder);
            if (seen.contains(canonical)) continue;
            seen << canonical;
            found << GameFolder{place.game, canonical, QLatin1String(place.owner),
                                HoldsGameFiles(place.game, canonical)};
        }
    }
    // In game order, each game's in table order.
    std::stable_sort(found.begin(), found.end(), [](const GameFolder& a, const GameFolder& b) {
        return GameIndex(a.game) < GameIndex(b.game);
    });
    return found;
}

QStringList ExistingGameConfigFolders(const QString& home) {
    QStringList paths;
    for (const GameFolder& folder : FindGameFolders(PlacesForHome(home)))
        paths << folder.path;
    return paths;
}

namespace {

// Per user: ~/.config/vevaruza-rore/vevaruza-rore.conf, the registry on Windows.
QString FolderKey(Game game) {
    return QStringLiteral("GameFolders/%1").arg(QLatin1String(GameDefOf(game).word));
}
QString FileKey(Game game) {
    return QStringLiteral("GameFiles/%1").arg(QLatin1String(GameDefOf(game).word));
}

} // namespace

QString RememberedGameFolder(Game game) {
    const QSettings settings{QLatin1String(ApplicationName), QLatin1String(ApplicationName)};
    return settings.value(FolderKey(game)).toString();
}

QString RememberedGameFile(Game game) {
    const QSettings settings{QLatin1String(ApplicationName), QLatin1String(ApplicationName)};
    const QString file = settings.value(FileKey(game)).toString();
    return file.isEmpty() ? QLatin1String(kAutoexecName) : file;
}

void RememberGameFolder(Game game, const QString& folder, const QString& file) {
    QSettings settings{QLatin1String(ApplicationName), QLatin1String(ApplicationName)};
    settings.setValue(FolderKey(game), folder);
    settings.setValue(FileKey(game), file);
}

QString DefaultGameFolder(Game game, const QList<GameFolder>& found) {
    const QString remembered = RememberedGameFolder(game);
    if (!remembered.isEmpty() && FolderExists(remembered)) return remembered;
    const GameFolder* first = nullptr;
    for (const GameFolder& folder : found) {
        if (folder.game != game) continue;
        if (folder.hasGameFiles) return folder.path;
        if (!first) first = &folder;
    }
    return first ? first->path : QString();
}

namespace {

struct StartFiles {
    const char* ownConfig; // written by the game when it quits
    const char* note;
};

// Quake: Host_Init runs quake.rc (exec default.cfg, config.cfg, autoexec.cfg). Quake II:
// Qcommon_Init runs default.cfg and config.cfg, CL_Init then FS_ExecAutoexec (the original engine
// looks in the game's own baseq2 only). Half-Life: valve.rc runs autoexec.cfg, the engine runs
// valve.rc. Quake III Arena: Com_Init / Com_ExecuteCfg run default.cfg, q3config.cfg, autoexec.cfg.
constexpr PerGame<StartFiles> kStartFiles = {{{
    {"config.cfg", QT_TRANSLATE_NOOP("SaveToGame", "Quake runs autoexec.cfg at every start, after config.cfg (through quake.rc: the original "
                   "engine, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).")},
    {"config.cfg",
     QT_TRANSLATE_NOOP("SaveToGame", "Quake II runs autoexec.cfg at every start, after config.cfg (the original engine from the "
     "game's own baseq2 only; Yamagi Quake II and Q2PRO also from their own folder).")},
    {"config.cfg", QT_TRANSLATE_NOOP("SaveToGame", "Half-Life runs autoexec.cfg at every start, after config.cfg (through valve.rc: Steam's "
                   "engine and Xash3D).")},
    {"q3config.cfg",
     QT_TRANSLATE_NOOP("SaveToGame", "Quake III Arena runs autoexec.cfg at every start, after q3config.cfg (the original engine "
     "and ioquake3).")},
}}};

} // namespace

QString GameOwnConfigName(Game game) {
    return QLatin1String(kStartFiles[game].ownConfig);
}

QString GameStartNote(Game game) {
    return QLatin1String(kStartFiles[game].note);
}

QString ExecLine(const QString& name) {
    const bool quote = name.contains(QLatin1Char(' ')) || name.contains(QLatin1Char(';'));
    return QStringLiteral("exec ") + (quote ? QLatin1Char('"') + name + QLatin1Char('"') : name);
}

} // namespace vr
