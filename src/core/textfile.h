#pragma once

#include <QByteArray>
#include <QString>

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

// Line breaks (CR LF, LF or a lone CR) as CR LF.
QString WithCrLf(const QString& text);

// Writes the whole file in one step: on failure an existing file keeps its old content.
FileResult SaveFileInOneStep(const QString& path, const QByteArray& bytes);

} // namespace vr
