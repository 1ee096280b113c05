#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#ifdef Q_OS_WIN
#include <QTemporaryFile>
#endif

namespace vr {

namespace {

bool EndsInSeparator(const QString& path) {
    if (path.endsWith(QDir::separator())) return true;
#ifdef Q_OS_WIN
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))) return true;
#endif
    return false;
}

// A path file is one short line; a larger file is not read beyond this.
constexpr qint64 kPathFileLimit = 64 * 1024;

} // namespace

QString AppFolder() {
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    return WithTrailingSeparator(folder);
}

QString WithTrailingSeparator(QString& path) {
    if (!EndsInSeparator(path)) path += QDir::separator();
    return path;
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool FolderExists(const QString& path) {
    if (path.isEmpty()) return false;
    return QFileInfo(path).isDir();
}

std::optional<QString> PathFileFirstField(const QByteArray& content) {
    if (content.isEmpty()) return std::nullopt;
    qsizetype end = content.indexOf('\n');
    QByteArray line = end < 0 ? content : content.left(end);
    if (line.endsWith('\r')) line.chop(1);

    qsizetype i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    QByteArray field;
    if (i < line.size() && line[i] == '"') {
        const qsizetype close = line.indexOf('"', i + 1);
        field = close < 0 ? line.mid(i + 1) : line.mid(i + 1, close - i - 1);
    } else {
        const qsizetype comma = line.indexOf(',', i);
        field = (comma < 0 ? line.mid(i) : line.mid(i, comma - i));
        while (field.endsWith(' ') || field.endsWith('\t')) field.chop(1);
    }
    return QString::fromLocal8Bit(field);
}

std::optional<QString> NamedDataFolder(const QString& folder) {
    QString fallback = folder;
    WithTrailingSeparator(fallback);
    const QString path = fallback + QLatin1String(PathFileName);
    if (!FileExists(path)) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const std::optional<QString> field = PathFileFirstField(file.read(kPathFileLimit));
    // An empty field names no folder; it is not taken as the root of the file system.
    if (!field || field->isEmpty()) return std::nullopt;
    QString named = *field;
    WithTrailingSeparator(named);
    if (!FolderExists(named)) return std::nullopt;
    return named;
}

UserFolders StandardUserFolders() {
    UserFolders user{
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)),
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))};
    // Without a home folder there is no per-user folder; an empty path must not become the root.
    if (!user.config.isEmpty()) WithTrailingSeparator(user.config);
    if (!user.data.isEmpty()) WithTrailingSeparator(user.data);
    return user;
}

bool IsInstalledCopy(const QString& appFolder) {
    return FileExists(QDir(appFolder).filePath(QStringLiteral(VR_INSTALLED_MARKER)));
}

bool CanWriteIn(const QString& folder) {
#ifdef Q_OS_WIN
    // The read-only attribute says nothing about a folder's access list: try it.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("vevaruza-rore-XXXXXX.tmp")));
    return probe.open();
#else
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
#endif
}

QString ResolveDataFolder(const QString& appFolder, const UserFolders& user) {
    QString program = appFolder;
    WithTrailingSeparator(program);
    if (std::optional<QString> named = NamedDataFolder(program)) return *named;
    if (!user.config.isEmpty()) {
        if (std::optional<QString> named = NamedDataFolder(user.config)) return *named;
    }
    if (user.data.isEmpty() || (CanWriteIn(program) && !IsInstalledCopy(program))) return program;
    QString data = user.data;
    return WithTrailingSeparator(data);
}

QString ResolveDataFolder(const QString& appFolder) {
    return ResolveDataFolder(appFolder, StandardUserFolders());
}

} // namespace vr
