#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace vr {

// The outcome of writing or deleting a file: on failure, the system's reason.
struct FileResult {
    bool ok = true;
    QString reason;
    explicit operator bool() const { return ok; }
    static FileResult failure(const QString& reason) { return {false, reason}; }
};

// Every file the program writes is windows-1252 text with CR LF line ends. A character the code
// page cannot hold is written as "?". Every byte reads as a character that writes back as that byte.
QByteArray EncodeWindows1252(const QString& text);
QString DecodeWindows1252(const QByteArray& bytes);

inline constexpr QLatin1String kCrLf("\r\n");

// Line breaks (CR LF, LF or a lone CR) as CR LF.
QString WithCrLf(const QString& text);

// Writes the whole file in one step: on failure an existing file keeps its old content. Where the
// folder takes no new file, a file that may be written is written in place; a device or FIFO is
// written to, never replaced. Nothing blocks on open: a FIFO that nobody reads fails. On Windows a
// device name (WindowsNameProblem) and a file marked read-only are refused with a reason that says so.
FileResult SaveFileInOneStep(const QString& path, const QByteArray& bytes);

struct FileWrite {
    QString path;
    QByteArray bytes;
};

// What writing several files together did. On failure `changed` lists the files already replaced
// (only when a late step failed) and `unchanged` the others, the failed one included.
struct FilesResult {
    bool ok = true;
    QString failed; // the file that failed
    QString reason;
    QStringList changed;
    QStringList unchanged;
    explicit operator bool() const { return ok; }
};

// Writes the files all or none as far as the system allows: each is first written beside its
// target, and only when all of them are ready do they replace their targets, in order.
FilesResult SaveFilesTogether(const QList<FileWrite>& files);

// Why Windows cannot take the last part of `path` as the name of an ordinary file: it names a
// device (CON, PRN, AUX, NUL, COM0-COM9, LPT0-LPT9, also with an extension, in any case), or it ends
// in a dot or a blank, which Windows drops. Empty when the name is fine. Checked on every platform,
// applied on Windows.
QString WindowsNameProblem(const QString& path);

// Opens an ordinary file for reading; anything else (a folder, FIFO or device) is refused, and
// opening never blocks.
FileResult OpenForReading(QFile& file, const QString& path);

} // namespace vr
