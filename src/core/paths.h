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

// The folder of the Default, Numeric and Alias files: the one named by the path file in
// `appFolder` when it exists, else `appFolder`. Always ends in the platform's separator. A path file
// that is something else than an ordinary file, or cannot be read, adds a line to `problems`.
QString ResolveDataFolder(const QString& appFolder, QStringList* problems = nullptr);

} // namespace vr
