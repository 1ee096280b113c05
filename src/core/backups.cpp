#include "backups.h"

#include "paths.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace vr {

namespace {

constexpr const char* kStampFormat = "yyyyMMdd-HHmmss";

QString InFolder(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

// A second save within the same second gets "-2", "-3" ... after its time.
QString FreeBackupPath(const QString& folder, const QString& name, const QDateTime& now) {
    const QString first = InFolder(folder, BackupName(name, now));
    if (ProbePath(first).kind == PathKind::Absent) return first;
    const QString stamp = now.toString(QLatin1String(kStampFormat));
    for (int n = 2;; ++n) {
        const QString path = InFolder(folder, QStringLiteral("%1.%2-%3.bak").arg(name, stamp).arg(n));
        if (ProbePath(path).kind == PathKind::Absent) return path;
    }
}

struct ReadResult {
    bool ok = false;
    QByteArray bytes;
    QString reason;
};

ReadResult ReadWhole(const QString& path) {
    QFile file;
    if (const FileResult opened = OpenForReading(file, path); !opened) return {false, {}, opened.reason};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return {false, {}, file.errorString()};
    return {true, bytes, {}};
}

InstallResult Failure(const QString& path, const QString& reason) {
    InstallResult result;
    result.path = path;
    result.reason = reason;
    return result;
}

} // namespace

QString BackupName(const QString& name, const QDateTime& time) {
    return QStringLiteral("%1.%2.bak").arg(name, time.toString(QLatin1String(kStampFormat)));
}

QList<Backup> ListBackups(const QString& folder, const QString& name) {
#ifdef Q_OS_WIN
    const auto options = QRegularExpression::CaseInsensitiveOption;
#else
    const auto options = QRegularExpression::NoPatternOption;
#endif
    const QRegularExpression pattern(
        QStringLiteral("^%1\\.(\\d{8}-\\d{6})(?:-(\\d+))?\\.bak$").arg(QRegularExpression::escape(name)),
        options);
    struct Found {
        Backup backup;
        int counter;
    };
    QList<Found> found;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = pattern.match(info.fileName());
        if (!match.hasMatch()) continue;
        const QDateTime time = QDateTime::fromString(match.captured(1), QLatin1String(kStampFormat));
        if (!time.isValid()) continue;
        found << Found{{info.filePath(), time, info.size()},
                       match.captured(2).isEmpty() ? 1 : match.captured(2).toInt()};
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.backup.time != b.backup.time) return a.backup.time > b.backup.time;
        return a.counter > b.counter;
    });
    QList<Backup> backups;
    for (const Found& f : found)
        backups << f.backup;
    return backups;
}

InstallResult InstallConfig(const QString& folder, const QString& name, const QByteArray& bytes,
                            const QDateTime& now) {
    const QString target = InFolder(folder, name);
    if (!FolderExists(folder)) return Failure(target, QStringLiteral("The folder does not exist."));
    const PathState state = ProbePath(target);
    if (state.kind == PathKind::Unknown) return Failure(target, state.reason);
    if (state.kind == PathKind::Folder || state.kind == PathKind::Other)
        return Failure(target, QStringLiteral("Something other than a file has that name."));

    InstallResult result;
    result.path = target;
    if (state.kind == PathKind::File) {
        const ReadResult old = ReadWhole(target);
        if (!old.ok) return Failure(target, old.reason);
        if (old.bytes != bytes) {
            const QString backup = FreeBackupPath(folder, name, now);
            if (const FileResult saved = SaveFileInOneStep(backup, old.bytes); !saved)
                return Failure(target, QStringLiteral("The old file could not be kept as %1: %2")
                                           .arg(QFileInfo(backup).fileName(), saved.reason));
            result.backup = backup;
        }
    }
    if (const FileResult written = SaveFileInOneStep(target, bytes); !written) {
        // The old file is as it was: its copy would only be clutter.
        if (!result.backup.isEmpty()) QFile::remove(result.backup);
        return Failure(target, written.reason);
    }
    result.ok = true;

    const QList<Backup> backups = ListBackups(folder, name);
    for (qsizetype i = kBackupsKept; i < backups.size(); ++i) {
        // A clock set back dates the new backup before the old ones: it is kept all the same.
        if (backups[i].path == result.backup) continue;
        if (QFile::remove(backups[i].path)) result.removed << backups[i].path;
    }
    return result;
}

InstallResult RestoreBackup(const QString& folder, const QString& name, const QString& backupPath,
                            const QDateTime& now) {
    const ReadResult read = ReadWhole(backupPath);
    if (!read.ok) return Failure(InFolder(folder, name), read.reason);
    return InstallConfig(folder, name, read.bytes, now);
}

QString PreviewText(const QString& path, qint64 limit) {
    QFile file;
    if (!OpenForReading(file, path)) return {};
    return DecodeWindows1252(file.read(limit));
}

} // namespace vr
