#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vr {

// The folder of the running program, ending in the platform's separator.
QString AppFolder();

// Appends the platform's separator unless `path` already ends in one (on Windows either slash
// counts); stores the result back into `path` and returns it.
QString WithTrailingSeparator(QString& path);

// What a path names, symbolic links followed. `reason` says why a path could not be looked at.
enum class PathKind { Absent, File, Folder, Other, Unknown };
struct PathState {
    PathKind kind = PathKind::Absent;
    QString reason;
};
PathState ProbePath(const QString& path);

// False for an empty path without asking the file system. FileExists is true for an ordinary file
// only: a folder, FIFO or device of that name counts as absent.
bool FileExists(const QString& path);
bool FolderExists(const QString& path);

// The launcher's path file beside the program.
inline constexpr const char* PathFileName = "duvododoza-path.ini";

// The first field of the path file's first line: leading blanks skipped; a field that starts with
// a double quote runs to the next one (quotes dropped), otherwise to the first comma or the line's
// end, trailing blanks dropped. nullopt when the file holds no line at all. A UTF-8 byte order mark
// is skipped; a field that is not valid UTF-8 is read as windows-1252.
std::optional<QString> PathFileFirstField(const QByteArray& content);

// The folder named by the path file in `folder` when the file is there and the folder it names
// exists, with the platform's separator appended. A relative name is taken from `folder`, a
// leading "~" is the user's home folder; a name holding a NUL byte is refused. A path file that is something else than an
// ordinary file, or cannot be read, adds a line to `problems`.
std::optional<QString> NamedDataFolder(const QString& folder, QStringList* problems = nullptr);

// The program's name in the per-user folders (the Qt application name of both programs).
inline constexpr const char* ApplicationName = "vevaruza-rore";

// The per-user folders: `config` may hold a path file for an installed copy, `data` takes the
// defaults when the program folder cannot. Each ends in the platform's separator, or is empty
// when there is no such folder.
struct UserFolders {
    QString config;
    QString data;
};

// The application's AppConfigLocation and AppDataLocation: ~/.config/vevaruza-rore/ and
// ~/.local/share/vevaruza-rore/ on Linux. On Windows both are %APPDATA%\Vevaruza Rore\.
UserFolders StandardUserFolders();
inline constexpr const char* WindowsUserFolderName = "Vevaruza Rore";

// True when `path` is `folder` or lies below it; on Windows regardless of case and of the kind of
// slash. An empty folder holds nothing.
bool IsInFolder(const QString& path, const QString& folder);

// True when the program folder is the bin folder of an installed layout (its desktop entry in the
// data folder beside it), as `cmake --install` and the package leave it. On Windows: the installer's
// uninstaller is beside the program, or the program lies under Program Files.
bool IsInstalledCopy(const QString& appFolder);

// True when the current user can create files in `folder`.
bool CanWriteIn(const QString& folder);

// The folder of the Default, Numeric and Alias files, the first of: the folder named by the path
// file beside the program; the one named by the path file in the user's config folder; the
// program folder when the user can write it and it is not an installed copy; the user's data
// folder (made by the first save), or the program folder when there is none. Always ends in the
// platform's separator. Path files that cannot be read add their lines to `problems`.
QString ResolveDataFolder(const QString& appFolder, const UserFolders& user, QStringList* problems = nullptr);
QString ResolveDataFolder(const QString& appFolder, QStringList* problems = nullptr);

} // namespace vr
