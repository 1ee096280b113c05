#pragma once

// A config saved into a game folder, keeping the file it replaces as a dated backup beside it,
// and put back from one of those backups.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace vr {

// The newest backups of a file that are kept; older ones are deleted by the next save.
inline constexpr int kBackupsKept = 10;

// "NAME.YYYYMMDD-HHMMSS.bak" for a backup of NAME made at `time` (local time).
QString BackupName(const QString& name, const QDateTime& time);

struct Backup {
    QString path;
    QDateTime time; // from its name
    qint64 size = 0;
};

// The backups of `name` in `folder`, newest first.
QList<Backup> ListBackups(const QString& folder, const QString& name);

// What a save into a game folder did.
struct InstallResult {
    bool ok = false;
    QString reason;      // why it failed; nothing was changed then
    QString path;        // the file written
    QString backup;      // the old file's backup; empty when there was no old file or it was the same
    QStringList removed; // older backups deleted to keep the newest kBackupsKept
    explicit operator bool() const { return ok; }
};

// Writes `bytes` as `name` in `folder` in one step. An old file of that name with other content
// is first copied to its backup; a failure at either step leaves the folder as it was. Then
// backups beyond the newest kBackupsKept are deleted. Only an ordinary file is replaced.
InstallResult InstallConfig(const QString& folder, const QString& name, const QByteArray& bytes,
                            const QDateTime& now = QDateTime::currentDateTime());

// Puts `backupPath`'s content back as `name` in `folder`; the current file becomes a backup first.
InstallResult RestoreBackup(const QString& folder, const QString& name, const QString& backupPath,
                            const QDateTime& now = QDateTime::currentDateTime());

// The first bytes of a file as text (windows-1252), for a preview; empty when it cannot be read.
QString PreviewText(const QString& path, qint64 limit = 64 * 1024);

} // namespace vr
