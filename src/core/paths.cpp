/*
 * Finds the folders the program reads and writes: its own folder, the per-user folders and a data
 * folder that a path file may name. ResolveDataFolder first tries a path file in the program
 * folder, then one in the user config folder. Otherwise it picks the program folder or the user
 * data folder, depending on whether the program folder is writable and not an installed copy.
 * ProbePath underlies every existence test, and problems found on the way are collected as text
 * lines for the caller instead of failing.
 */
#include "paths.h"

#include "textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <QTemporaryFile>
#endif
#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace vr {

namespace {

// On Windows both slash kinds end a path, whatever the native separator.
bool EndsInSeparator(const QString& path) {
    if (path.endsWith(QDir::separator())) return true;
#ifdef Q_OS_WIN
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))) return true;
#endif
    return false;
}

// "~" and "~/..." name the user's home folder, as a shell would read them.
QString ExpandHome(const QString& path) {
    // Only "~" alone or "~" followed by a separator is expanded: "~/games" with home /home/a gives
    // /home/a/games, while "~ann" or "x~" stay as they are.
    const bool separated = path.size() > 1 && (path[1] == QLatin1Char('/') || path[1] == QDir::separator());
    if (!path.startsWith(QLatin1Char('~')) || (path.size() > 1 && !separated)) return path;
    const QString home = QDir::homePath();
    if (home.isEmpty()) return path;
    return QDir::toNativeSeparators(home) + path.mid(1);
}

// A path file is one short line; a larger file is not read beyond this.
constexpr qint64 kPathFileLimit = 64 * 1024;

} // namespace

QString AppFolder() {
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    return WithTrailingSeparator(folder);
}

// Appends in place to the caller's string and also returns the result.
QString WithTrailingSeparator(QString& path) {
    if (!EndsInSeparator(path)) path += QDir::separator();
    return path;
}

PathState ProbePath(const QString& path) {
    if (path.isEmpty()) return {};
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // A missing path, or a missing folder on the way to it, gives the same state as an empty
        // path; other errors, such as refused permission, come back as Unknown with the system's
        // message, and stat follows symbolic links, so a link to a folder probes as a folder.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return {PathKind::Unknown, qt_error_string(errno)};
    }
    if (S_ISREG(st.st_mode)) return {PathKind::File, {}};
    if (S_ISDIR(st.st_mode)) return {PathKind::Folder, {}};
    return {PathKind::Other, {}};
#else
    // A device name is a device in every folder.
    if (!WindowsNameProblem(path).isEmpty()) return {PathKind::Other, {}};
    const QFileInfo info(path);
    if (info.isFile()) return {PathKind::File, {}};
    if (info.isDir()) return {PathKind::Folder, {}};
    return {info.exists() ? PathKind::Other : PathKind::Absent, {}};
#endif
}

bool FileExists(const QString& path) {
    return ProbePath(path).kind == PathKind::File;
}

bool FolderExists(const QString& path) {
    return ProbePath(path).kind == PathKind::Folder;
}

std::optional<QString> PathFileFirstField(const QByteArray& content) {
    // Only empty content gives nullopt; a file with an empty first field gives an empty string.
    if (content.isEmpty()) return std::nullopt;
    // A UTF-8 byte order mark before the first line is skipped.
    const qsizetype start = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype end = content.indexOf('\n', start);
    // Only the first line counts, with the trailing CR of a CRLF ending dropped.
    QByteArray line = content.mid(start, end < 0 ? -1 : end - start);
    if (line.endsWith('\r')) line.chop(1);

    qsizetype i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    QByteArray field;
    // A quoted field runs to the next quote or the line's end and keeps its spaces and commas,
    // while an unquoted one stops at a comma and loses trailing blanks, so '  "a, b" ,c' gives 'a,
    // b' and ' data ,c' gives 'data'.
    if (i < line.size() && line[i] == '"') {
        const qsizetype close = line.indexOf('"', i + 1);
        field = close < 0 ? line.mid(i + 1) : line.mid(i + 1, close - i - 1);
    } else {
        const qsizetype comma = line.indexOf(',', i);
        field = (comma < 0 ? line.mid(i) : line.mid(i, comma - i));
        while (field.endsWith(' ') || field.endsWith('\t')) field.chop(1);
    }
    // UTF-8 where it is valid UTF-8, else the 8-bit text the other files are.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(field);
    return utf8.hasError() ? DecodeWindows1252(field) : text;
}

std::optional<QString> NamedDataFolder(const QString& folder, QStringList* problems) {
    QString fallback = folder;
    WithTrailingSeparator(fallback);
    const QString path = fallback + QLatin1String(PathFileName);
    const auto note = [&](const QString& reason) {
        if (problems) *problems << QDir::toNativeSeparators(path) + QLatin1String(": ") + reason;
    };
    const PathState state = ProbePath(path);
    // A missing path file is the usual case and adds no problem line.
    if (state.kind == PathKind::Absent) return std::nullopt;
    if (state.kind != PathKind::File) {
        note(state.kind == PathKind::Unknown ? state.reason : QStringLiteral("not an ordinary file; ignored"));
        return std::nullopt;
    }
    QFile file;
    if (const FileResult opened = OpenForReading(file, path); !opened) {
        note(opened.reason);
        return std::nullopt;
    }
    const std::optional<QString> field = PathFileFirstField(file.read(kPathFileLimit));
    // An empty field names no folder; it is not taken as the root of the file system.
    if (!field || field->isEmpty()) return std::nullopt;
    if (field->contains(QChar(0))) {
        note(QStringLiteral("the folder name holds a NUL byte; ignored"));
        return std::nullopt;
    }
    QString named = ExpandHome(*field);
    // A relative name is taken from the path file's own folder, not from wherever the program was started.
    if (QDir::isRelativePath(named)) named = QDir::toNativeSeparators(QDir(fallback).filePath(named));
    WithTrailingSeparator(named);
    // A named folder that does not exist is passed over without a problem line, leaving the caller
    // to its fallbacks.
    if (!FolderExists(named)) return std::nullopt;
    return named;
}

UserFolders StandardUserFolders() {
#ifdef Q_OS_WIN
    // One folder under the roaming application data, named as the program is shown.
    const QString appData = qEnvironmentVariable("APPDATA");
    // Without APPDATA both folders are empty, which ResolveDataFolder takes as no per-user folder.
    if (appData.isEmpty()) return {};
    QString folder = QDir::toNativeSeparators(QDir(appData).filePath(QLatin1String(WindowsUserFolderName)));
    WithTrailingSeparator(folder);
    return {folder, folder};
#else
    UserFolders user{
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)),
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))};
    // Without a home folder there is no per-user folder; an empty path must not become the root.
    if (!user.config.isEmpty()) WithTrailingSeparator(user.config);
    if (!user.data.isEmpty()) WithTrailingSeparator(user.data);
    return user;
#endif
}

bool IsInFolder(const QString& path, const QString& folder) {
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
    // An empty folder, such as from an unset environment variable, contains nothing.
    if (folder.isEmpty()) return false;
    const QString inner = QDir::cleanPath(QDir::fromNativeSeparators(path));
    QString outer = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (inner.compare(outer, kCase) == 0) return true;
    // The added slash keeps a sibling out: /opt/ab is not in /opt/a, though its text starts with
    // it.
    if (!outer.endsWith(QLatin1Char('/'))) outer += QLatin1Char('/');
    return inner.startsWith(outer, kCase);
}

bool IsInstalledCopy(const QString& appFolder) {
    if (FileExists(QDir(appFolder).filePath(QStringLiteral(VR_INSTALLED_MARKER)))) return true;
#ifdef Q_OS_WIN
    // An administrator put it there, even where the user may write now.
    for (const char* name : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        if (IsInFolder(appFolder, qEnvironmentVariable(name))) return true;
    }
#endif
    return false;
}

bool CanWriteIn(const QString& folder) {
#ifdef Q_OS_WIN
    // The read-only attribute says nothing about a folder's access list: try it.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("vevaruza-rore-XXXXXX.tmp")));
    // The temporary file is removed again when probe goes out of scope.
    return probe.open();
#else
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
#endif
}

QString ResolveDataFolder(const QString& appFolder, const UserFolders& user, QStringList* problems) {
    QString program = appFolder;
    WithTrailingSeparator(program);
    if (std::optional<QString> named = NamedDataFolder(program, problems)) return *named;
    if (!user.config.isEmpty()) {
        if (std::optional<QString> named = NamedDataFolder(user.config, problems)) return *named;
    }
    // The program folder is used when there is no user data folder, or when it is writable and
    // carries no sign of an installed copy.
    if (user.data.isEmpty() || (CanWriteIn(program) && !IsInstalledCopy(program))) return program;
    QString data = user.data;
    return WithTrailingSeparator(data);
}

QString ResolveDataFolder(const QString& appFolder, QStringList* problems) {
    return ResolveDataFolder(appFolder, StandardUserFolders(), problems);
}

} // namespace vr
