#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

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

// Where a path leads, symbolic links followed as the kernel's protected-symlinks rule allows: in a
// folder anyone may add to but only owners may delete from (/tmp), a link is followed only when it
// is the user's or the folder owner's. `refusal` says why a link was not followed.
struct LinkFollowed {
    QString path;
    QString refusal;
};
LinkFollowed FollowLinks(const QString& path);

// Writes the whole file in one step: on failure an existing file keeps its old content. Where the
// folder takes no new file, a file that may be written is written in place, its old bytes put back
// on a failure, and refused up front when its disk has no room for it; a device or FIFO is written
// to, never replaced. Nothing blocks on open: a FIFO that nobody reads fails. On
// Windows a device name (WindowsNameProblem) and a file marked read-only are refused with a reason
// that says so.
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

// "Numeric.q_1: reason" and what was saved: "No file was changed." or "Saved: ... Not saved: ...".
QString FilesResultText(const FilesResult& result);

// Why Windows cannot take the last part of `path` as the name of an ordinary file: it names a
// device (CON, PRN, AUX, NUL, COM0-COM9, LPT0-LPT9, also with an extension, in any case), or it ends
// in a dot or a blank, which Windows drops. Empty when the name is fine. Checked on every platform,
// applied on Windows.
QString WindowsNameProblem(const QString& path);

// Held while a set of files in one folder is saved or read, so that two programs never interleave:
// on Unix a lock on the folder itself (which needs no new file and ends with its holder), then a
// lock file in the folder.
class FolderLock {
  public:
    enum class State {
        Held,
        Unavailable, // the folder takes no lock (absent, or the file system has none)
        Busy,        // another program held it for the whole wait
    };
    FolderLock(const QString& folder, int waitMs);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    State state() const { return m_state; }

  private:
    void release();
    std::unique_ptr<QLockFile> m_file;
    int m_fd = -1;
    State m_state = State::Unavailable;
};

inline constexpr int kSaveLockWaitMs = 30000;
inline constexpr int kLoadLockWaitMs = 10000;

// Completes a save of a set in `folder` that was cut off (a crash, a kill): the journal it left
// names renames still to be done. Called with the folder's lock held, before reading or saving.
// Returns what could not be completed, empty when nothing.
QString FinishInterruptedSave(const QString& folder);

// Writes the files of a set in `folder` all or none: with the folder's lock held, each is first
// written beside its target; a journal naming the renames is written, the renames done and the
// journal removed, so that a save cut off at any moment is completed by whoever next takes the
// lock. Files that must be written in place are written first, and put back on a failure.
FilesResult SaveFilesTogether(const QString& folder, const QList<FileWrite>& files);

// Opens an ordinary file for reading; anything else (a folder, FIFO or device) is refused, a link
// is followed only as FollowLinks allows, and opening never blocks.
FileResult OpenForReading(QFile& file, const QString& path);

// True for an open file owned by someone else than the user or the administrator.
bool OwnedByAnotherUser(const QFile& file);

} // namespace vr
