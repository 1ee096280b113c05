#include "paths.h"

#include "textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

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
    const qsizetype start = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype end = content.indexOf('\n', start);
    QByteArray line = content.mid(start, end < 0 ? -1 : end - start);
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
    // UTF-8 where it is valid UTF-8, else the 8-bit text the other files are.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(field);
    return utf8.hasError() ? DecodeWindows1252(field) : text;
}

QString ResolveDataFolder(const QString& appFolder) {
    QString fallback = appFolder;
    WithTrailingSeparator(fallback);
    const QString path = fallback + QLatin1String(PathFileName);
    if (!FileExists(path)) return fallback;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fallback;
    const std::optional<QString> field = PathFileFirstField(file.read(kPathFileLimit));
    // An empty field names no folder; it is not taken as the root of the file system.
    if (!field || field->isEmpty()) return fallback;
    QString folder = *field;
    WithTrailingSeparator(folder);
    return FolderExists(folder) ? folder : fallback;
}

} // namespace vr
