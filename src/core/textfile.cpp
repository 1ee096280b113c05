#include "textfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <array>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vr {

namespace {

// Characters 0x80-0x9F of windows-1252; 0 for the five bytes the code page leaves undefined, which
// stand for the control characters of the same number (as Windows maps them), both ways.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char EncodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    if (c < 0xA0 && kHighControls[c - 0x80] == 0) return static_cast<char>(c);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QByteArray EncodeWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    const QChar* p = text.constData();
    const QChar* end = p + text.size();
    for (; p < end; ++p) {
        // A character outside the basic plane arrives as two surrogates: one "?" for both.
        if (p->isHighSurrogate() && p + 1 < end && (p + 1)->isLowSurrogate())
            ++p, bytes.append('?');
        else
            bytes.append(EncodeOne(p->unicode()));
    }
    return bytes;
}

QString DecodeWindows1252(const QByteArray& bytes) {
    // Every byte's character; the five the code page leaves undefined stand for themselves.
    static const std::array<char16_t, 256> kCharacters = [] {
        std::array<char16_t, 256> characters{};
        for (size_t b = 0; b < characters.size(); ++b)
            characters[b] =
                b >= 0x80 && b < 0xA0 && kHighControls[b - 0x80] ? kHighControls[b - 0x80] : char16_t(b);
        return characters;
    }();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const char* in = bytes.constData();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = kCharacters[static_cast<unsigned char>(in[i])];
    return text;
}

QString WindowsNameProblem(const QString& path) {
    const QString name =
        path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return QStringLiteral("Windows drops a dot or blank at the end of a file name: choose another name.");
    // The part before the first dot names the device, blanks before the dot dropped: "nul .cfg" is NUL.
    QString stem = name.left(name.indexOf(QLatin1Char('.'))).toUpper();
    while (stem.endsWith(QLatin1Char(' '))) stem.chop(1);
    static const QStringList kDevices = {QStringLiteral("CON"),    QStringLiteral("PRN"),
                                         QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                         QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    bool device = kDevices.contains(stem);
    if (stem.size() == 4 &&
        (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT")))) {
        const char16_t digit = stem[3].unicode();
        device = (digit >= u'0' && digit <= u'9') || digit == u'\u00B9' || digit == u'\u00B2' ||
                 digit == u'\u00B3';
    }
    if (device)
        return QStringLiteral("%1 is the name of a device on Windows: choose another file name.").arg(stem);
    return {};
}

QString WithCrLf(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            out.append(kCrLf);
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('\n')) {
            out.append(kCrLf);
        } else {
            out.append(c);
        }
    }
    return out;
}

namespace {

constexpr const char* kLockName = ".vevaruza-rore.lock";
constexpr const char* kJournalName = ".vevaruza-rore.journal";
constexpr const char* kJournalHeader = "vevaruza-rore journal 1\n";
constexpr const char* kStagedSuffix = ".vr-new";

QString InFolder(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

// The new text of `target` is written first under this name beside it.
QString StagedPath(const QString& target) {
    const QFileInfo info(target);
    return InFolder(info.path(), QLatin1Char('.') + info.fileName() + QLatin1String(kStagedSuffix));
}

FileResult WriteWhole(QFileDevice& file, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return FileResult::failure(file.errorString());
        done += written;
    }
    return {};
}

#ifdef Q_OS_UNIX
QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

FileResult SystemFailure(int error) {
    return FileResult::failure(qt_error_string(error));
}

// A FIFO with nobody at the other end would block the open; once open, the descriptor blocks as usual.
int OpenWithoutBlocking(const QString& path, int access) {
    const int fd = ::open(Native(path).constData(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Writes all of `bytes` at `offset`; false with errno set.
bool WriteAt(int fd, const QByteArray& bytes, off_t offset) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done),
                                   offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

void SyncFolder(const QString& folder) {
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// In a folder anyone may add to but only owners may delete from (/tmp), a file of someone else's.
bool SharedFolderHoldsOthers(const struct stat& folder, uid_t owner) {
    return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && owner != ::geteuid() &&
           owner != folder.st_uid;
}
#endif

// A device, FIFO or socket (links followed): written to, never replaced by a new file.
bool IsDeviceOrFifo(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(Native(path).constData(), &st) != 0) return false;
    return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
#else
    Q_UNUSED(path);
    return false;
#endif
}

FileResult WriteDirectly(const QString& path, const QByteArray& bytes) {
    QFile file;
#ifdef Q_OS_UNIX
    const int fd = OpenWithoutBlocking(path, O_WRONLY);
    if (fd < 0) return SystemFailure(errno);
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileResult::failure(file.errorString());
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileResult::failure(file.errorString());
#endif
    FileResult result = WriteWhole(file, bytes);
    file.close();
    if (result && file.error() != QFileDevice::NoError) result = FileResult::failure(file.errorString());
    return result;
}

// Replaces `to` by `from` in one step.
FileResult Rename(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    if (!::MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return FileResult::failure(qt_error_string(int(::GetLastError())));
    return {};
#else
    if (::rename(Native(from).constData(), Native(to).constData()) != 0) return SystemFailure(errno);
    return {};
#endif
}

// One file of a save.
struct Entry {
    enum class Way { Staged, InPlace, Direct };
    QString path; // as given
    QString real; // links followed
    const QByteArray* bytes = nullptr;
    Way way = Way::Staged;
    QString staged;
    QByteArray old; // in place: the bytes put back on a failure
    QFile inPlace;  // in place: open for reading and writing
    bool done = false;
};

// Writes the new text beside the target. `noNewFiles`: the folder takes no new file.
FileResult Stage(Entry& entry, bool* noNewFiles) {
    *noNewFiles = false;
    const QString staged = StagedPath(entry.real);
#ifdef Q_OS_UNIX
    struct stat target {};
    const bool exists = ::stat(Native(entry.real).constData(), &target) == 0;
    struct stat folder {};
    if (exists && S_ISDIR(target.st_mode)) return FileResult::failure(QStringLiteral("it is a folder"));
    if (exists && ::stat(Native(QFileInfo(entry.real).path()).constData(), &folder) == 0 &&
        SharedFolderHoldsOthers(folder, target.st_uid))
        return FileResult::failure(QStringLiteral("the file belongs to another user in a shared folder"));
    // A name left by a save that was cut off; another user's cannot be removed and is refused below.
    ::unlink(Native(staged).constData());
    const int fd = ::open(Native(staged).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          exists ? 0600 : 0666);
    if (fd < 0) {
        const int error = errno;
        *noNewFiles = error == EACCES || error == EPERM;
        return SystemFailure(error);
    }
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(Native(staged).constData());
        return SystemFailure(error);
    };
    if (exists && ::fchmod(fd, target.st_mode & 07777) != 0) return fail(errno);
    if (!WriteAt(fd, *entry.bytes, 0) || ::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(Native(staged).constData());
        return SystemFailure(error);
    }
#else
    if (QFileInfo(entry.real).isDir()) return FileResult::failure(QStringLiteral("it is a folder"));
    QFile::remove(staged);
    QFile file(staged);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        *noNewFiles = file.error() == QFileDevice::OpenError && QFileInfo(staged).absoluteDir().exists();
        return FileResult::failure(file.errorString());
    }
    FileResult written = WriteWhole(file, *entry.bytes);
    file.close();
    if (written && file.error() != QFileDevice::NoError) written = FileResult::failure(file.errorString());
    if (!written) {
        QFile::remove(staged);
        return written;
    }
#endif
    entry.staged = staged;
    return {};
}

// A file in a folder that takes no new file: opened to be written in place, its old bytes kept.
FileResult OpenInPlace(Entry& entry) {
#ifdef Q_OS_UNIX
    const int fd = OpenWithoutBlocking(entry.real, O_RDWR | O_NOFOLLOW);
    if (fd < 0) return SystemFailure(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileResult::failure(QStringLiteral("not an ordinary file"));
    }
    if (!entry.inPlace.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileResult::failure(entry.inPlace.errorString());
    }
#else
    entry.inPlace.setFileName(entry.real);
    if (!entry.inPlace.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return FileResult::failure(entry.inPlace.errorString());
#endif
    entry.old = entry.inPlace.readAll();
    if (entry.inPlace.error() != QFileDevice::NoError) return FileResult::failure(entry.inPlace.errorString());
    entry.way = Entry::Way::InPlace;
    return {};
}

// Whether the files to be written in place fit on their disks, as far as the system says.
FileResult RoomForInPlace(std::vector<Entry>& entries) {
#ifdef Q_OS_UNIX
    std::vector<std::pair<dev_t, qint64>> needed; // by file system
    for (Entry& entry : entries) {
        if (entry.way != Entry::Way::InPlace) continue;
        const int fd = entry.inPlace.handle();
        struct stat st;
        struct statvfs fs;
        if (::fstat(fd, &st) != 0 || ::fstatvfs(fd, &fs) != 0 || fs.f_frsize == 0) continue;
        const qint64 block = static_cast<qint64>(fs.f_frsize);
        const qint64 want = (entry.bytes->size() + block - 1) / block * block - qint64(st.st_blocks) * 512;
        auto at = std::find_if(needed.begin(), needed.end(), [&](const auto& n) { return n.first == st.st_dev; });
        if (at == needed.end()) at = needed.insert(needed.end(), {st.st_dev, 0});
        at->second += std::max<qint64>(want, 0);
        const qint64 free = qint64(::geteuid() == 0 ? fs.f_bfree : fs.f_bavail) * block;
        if (at->second > free)
            return FileResult::failure(QStringLiteral("there is not enough free space on its disk (%1 bytes "
                                                      "more are needed, %2 are free)")
                                           .arg(at->second)
                                           .arg(free));
#ifdef Q_OS_LINUX
        // Claimed before a byte changes, where the file system can: a full disk then fails here.
        if (entry.bytes->size() > st.st_size &&
            ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(entry.bytes->size())) != 0 &&
            errno == ENOSPC)
            return SystemFailure(ENOSPC);
#endif
    }
#else
    Q_UNUSED(entries);
#endif
    return {};
}

// What Windows would do wrong or refuse: a device name would be taken as a file name (Qt's long
// paths reach past the device names), and a file marked read-only is the user's to keep.
FileResult CheckWindowsTarget(const QString& path) {
#ifdef Q_OS_WIN
    if (const QString problem = WindowsNameProblem(path); !problem.isEmpty()) return FileResult::failure(problem);
    const QFileInfo info(path);
    if (info.isFile() && !info.isWritable())
        return FileResult::failure(
            QStringLiteral("The file is marked read-only; clear Read-only in its Properties to replace it."));
#else
    Q_UNUSED(path);
#endif
    return {};
}

// Replaces the content of an open file: written over the old bytes, then cut to length, so that
// it is never found empty.
FileResult Overwrite(QFile& file, const QByteArray& bytes) {
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    if (!WriteAt(fd, bytes, 0) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0)
        return SystemFailure(errno);
    return {};
#else
    if (!file.seek(0)) return FileResult::failure(file.errorString());
    if (FileResult written = WriteWhole(file, bytes); !written) return written;
    if (!file.resize(bytes.size())) return FileResult::failure(file.errorString());
    return {};
#endif
}

void RemoveStaged(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (!entry.staged.isEmpty() && !entry.done) QFile::remove(entry.staged);
    }
}

QByteArray JournalText(const std::vector<Entry>& entries) {
    QByteArray text = kJournalHeader;
    for (const Entry& entry : entries) {
        if (entry.way != Entry::Way::Staged) continue;
        text += QFile::encodeName(entry.staged).toPercentEncoding() + ' ' +
                QFile::encodeName(entry.real).toPercentEncoding() + '\n';
    }
    return text;
}

// Writes the journal in one step; false where the folder takes none.
bool WriteJournal(const QString& folder, const std::vector<Entry>& entries, FileResult* failure) {
    const QByteArray text = JournalText(entries);
    Entry journal;
    journal.real = InFolder(folder, QLatin1String(kJournalName));
    journal.bytes = &text;
    bool noNewFiles = false;
    if (FileResult staged = Stage(journal, &noNewFiles); !staged) {
        if (!noNewFiles) *failure = staged;
        return false;
    }
    if (FileResult renamed = Rename(journal.staged, journal.real); !renamed) {
        QFile::remove(journal.staged);
        *failure = renamed;
        return false;
    }
#ifdef Q_OS_UNIX
    SyncFolder(folder);
#endif
    return true;
}

// Writes every file or none as far as the system allows: new files beside their targets, then
// (with a journal in `journalFolder` when it names one) the renames.
FilesResult SaveEntries(const QList<FileWrite>& files, const QString& journalFolder) {
    std::vector<Entry> entries(static_cast<size_t>(files.size()));
    const auto failure = [&](qsizetype at, const QString& reason) {
        RemoveStaged(entries);
        FilesResult result{false, files[at].path, reason, {}, {}};
        for (size_t i = 0; i < entries.size(); ++i)
            (entries[i].done ? result.changed : result.unchanged) << entries[i].path;
        return result;
    };
    // Files written in place get their old bytes back; what cannot be put back stays changed.
    const auto putBack = [&] {
        for (Entry& entry : entries) {
            if (entry.way == Entry::Way::InPlace && entry.done && Overwrite(entry.inPlace, entry.old))
                entry.done = false;
        }
    };

    for (qsizetype i = 0; i < files.size(); ++i) {
        entries[static_cast<size_t>(i)].path = files[i].path;
        entries[static_cast<size_t>(i)].bytes = &files[i].bytes;
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        Entry& entry = entries[static_cast<size_t>(i)];
        if (const FileResult refused = CheckWindowsTarget(entry.path); !refused) return failure(i, refused.reason);
        const LinkFollowed followed = FollowLinks(entry.path);
        if (!followed.refusal.isEmpty()) return failure(i, followed.refusal);
        entry.real = followed.path;
        if (IsDeviceOrFifo(entry.real)) {
            entry.way = Entry::Way::Direct;
            continue;
        }
        bool noNewFiles = false;
        if (const FileResult staged = Stage(entry, &noNewFiles); !staged) {
            if (!noNewFiles || !QFileInfo(entry.real).isFile()) return failure(i, staged.reason);
            if (const FileResult opened = OpenInPlace(entry); !opened) return failure(i, opened.reason);
        }
    }
    if (const FileResult room = RoomForInPlace(entries); !room) {
        const auto full = std::find_if(entries.begin(), entries.end(),
                                       [](const Entry& e) { return e.way == Entry::Way::InPlace; });
        return failure(full - entries.begin(), room.reason);
    }

    // In place and direct first: the first can be undone, and nothing has been replaced yet.
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (entry.way == Entry::Way::Staged) continue;
        entry.done = true;
        const FileResult written = entry.way == Entry::Way::InPlace ? Overwrite(entry.inPlace, *entry.bytes)
                                                                    : WriteDirectly(entry.real, *entry.bytes);
        if (written) continue;
        if (entry.way == Entry::Way::Direct) entry.done = false;
        putBack();
        return failure(static_cast<qsizetype>(i), written.reason);
    }

    const qsizetype renames = std::count_if(entries.begin(), entries.end(),
                                            [](const Entry& e) { return e.way == Entry::Way::Staged; });
    bool journaled = false;
    if (renames > 1 && !journalFolder.isEmpty()) {
        FileResult problem;
        journaled = WriteJournal(journalFolder, entries, &problem);
        if (!problem) {
            putBack();
            return failure(0, problem.reason);
        }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (entry.way != Entry::Way::Staged) continue;
        if (const FileResult renamed = Rename(entry.staged, entry.real); !renamed) {
            if (journaled) QFile::remove(InFolder(journalFolder, QLatin1String(kJournalName)));
            return failure(static_cast<qsizetype>(i), renamed.reason);
        }
        entry.done = true;
    }
#ifdef Q_OS_UNIX
    QStringList folders;
    for (const Entry& entry : entries) {
        const QString folder = QFileInfo(entry.real).path();
        if (entry.way == Entry::Way::Staged && !folders.contains(folder)) folders << folder;
    }
    for (const QString& folder : folders)
        SyncFolder(folder);
#endif
    if (journaled) QFile::remove(InFolder(journalFolder, QLatin1String(kJournalName)));
    return {};
}

} // namespace

LinkFollowed FollowLinks(const QString& path) {
#ifdef Q_OS_UNIX
    QString current = path;
    // As many as the system itself follows.
    for (int links = 0; links <= 40; ++links) {
        struct stat link;
        if (::lstat(Native(current).constData(), &link) != 0 || !S_ISLNK(link.st_mode)) return {current, {}};
        const QString folder = QFileInfo(current).path();
        struct stat owner;
        if (::stat(Native(folder).constData(), &owner) == 0 && SharedFolderHoldsOthers(owner, link.st_uid))
            return {{},
                    QStringLiteral("%1 is a link made by another user in a shared folder; it is not followed")
                        .arg(current)};
        QByteArray target(4096, '\0');
        const ssize_t n = ::readlink(Native(current).constData(), target.data(), static_cast<size_t>(target.size()));
        if (n < 0) return {current, {}};
        target.resize(n);
        const QString named = QFile::decodeName(target);
        const QString next = named.startsWith(QLatin1Char('/')) ? named : InFolder(folder, named);
        // A link whose text names no path the system still follows (/proc/self/fd/1): left to it.
        struct stat st;
        if (::lstat(Native(next).constData(), &st) != 0 && ::stat(Native(current).constData(), &st) == 0)
            return {current, {}};
        current = next;
    }
    return {{}, qt_error_string(ELOOP)};
#else
    return {path, {}};
#endif
}

FileResult SaveFileInOneStep(const QString& path, const QByteArray& bytes) {
    const FilesResult saved = SaveEntries({{path, bytes}}, QString());
    return saved ? FileResult{} : FileResult::failure(saved.reason);
}

FolderLock::FolderLock(const QString& folder, int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    // Short, uneven naps: many programs waiting on one folder take their turns quickly.
    const auto nap = [] { QThread::usleep(500 + QRandomGenerator::global()->bounded(4000)); };
    m_file = std::make_unique<QLockFile>(InFolder(folder, QLatin1String(kLockName)));
    // A lock file that a program which died had only just made holds no process to look for.
    m_file->setStaleLockTime(5000);
#ifdef Q_OS_UNIX
    // The folder itself is locked first, which needs no new file and ends with its holder.
    m_fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(m_fd);
            m_fd = -1;
        } else if (deadline.hasExpired()) {
            m_state = State::Busy;
            release();
            return;
        } else {
            nap();
        }
    }
    if (m_fd >= 0) {
        // Every program takes the folder's lock before the lock file: one found now was left by a
        // program that died.
        bool held = m_file->tryLock(0);
        if (!held && m_file->error() == QLockFile::LockFailedError && m_file->removeStaleLockFile())
            held = m_file->tryLock(0);
        if (!held) m_file.reset();
        m_state = State::Held;
        return;
    }
#endif
    while (!m_file->tryLock(0)) {
        if (m_file->error() != QLockFile::LockFailedError) {
            m_file.reset();
            m_state = State::Unavailable;
            return;
        }
        if (deadline.hasExpired()) {
            m_state = State::Busy;
            release();
            return;
        }
        nap();
    }
    m_state = State::Held;
}

FolderLock::~FolderLock() {
    release();
}

void FolderLock::release() {
    if (m_file && m_file->isLocked()) m_file->unlock();
    m_file.reset();
#ifdef Q_OS_UNIX
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
#endif
}

QString FinishInterruptedSave(const QString& folder) {
    const QString journal = InFolder(folder, QLatin1String(kJournalName));
    QStringList problems;
#ifdef Q_OS_UNIX
    // Only what this user's program left is acted on.
    const auto ours = [](const QString& path) {
        struct stat st;
        return ::lstat(Native(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    };
#else
    const auto ours = [](const QString& path) { return QFileInfo(path).isFile() && !QFileInfo(path).isSymLink(); };
#endif
    if (ours(journal)) {
        QFile file(journal);
        QByteArray text;
        if (file.open(QIODevice::ReadOnly)) text = file.read(1 << 20);
        file.close(); // Windows removes no open file

        QList<QByteArray> lines = text.split('\n');
        if (!text.startsWith(kJournalHeader)) {
            problems << QStringLiteral("%1 is damaged; removed").arg(kJournalName);
        } else {
            // Every new file was complete before the journal was written: the renames are finished.
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QList<QByteArray> names = lines[i].split(' ');
                if (names.size() != 2) continue;
                const QString staged = QFile::decodeName(QByteArray::fromPercentEncoding(names[0]));
                const QString target = QFile::decodeName(QByteArray::fromPercentEncoding(names[1]));
                if (staged != StagedPath(target) || !ours(staged)) continue;
                if (const FileResult renamed = Rename(staged, target); !renamed)
                    problems << QStringLiteral("%1: %2").arg(target, renamed.reason);
#ifdef Q_OS_UNIX
                SyncFolder(QFileInfo(target).path());
#endif
            }
        }
        QFile::remove(journal);
    }
    // New files of a save cut off before its journal: never used.
    const QStringList left = QDir(folder).entryList({QLatin1String(".*") + QLatin1String(kStagedSuffix)},
                                                    QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : left) {
        if (ours(InFolder(folder, name))) QFile::remove(InFolder(folder, name));
    }
    return problems.join(QLatin1Char('\n'));
}

FilesResult SaveFilesTogether(const QString& folder, const QList<FileWrite>& files) {
    const FolderLock lock(folder, kSaveLockWaitMs);
    if (lock.state() == FolderLock::State::Busy) {
        FilesResult busy{false, files.value(0).path,
                         QStringLiteral("another program is saving into the folder"), {}, {}};
        for (const FileWrite& file : files)
            busy.unchanged << file.path;
        return busy;
    }
    if (lock.state() == FolderLock::State::Held) FinishInterruptedSave(folder);
    return SaveEntries(files, lock.state() == FolderLock::State::Held ? folder : QString());
}

QString FilesResultText(const FilesResult& result) {
    const auto names = [](const QStringList& paths) {
        QStringList list;
        for (const QString& path : paths)
            list << QFileInfo(path).fileName();
        return list.join(QStringLiteral(", "));
    };
    QString text = QStringLiteral("%1: %2\n").arg(QFileInfo(result.failed).fileName(), result.reason);
    if (result.changed.isEmpty())
        text += QStringLiteral("No file was changed.");
    else
        text += QStringLiteral("Saved: %1. Not saved: %2.").arg(names(result.changed), names(result.unchanged));
    return text;
}

FileResult OpenForReading(QFile& file, const QString& path) {
    const auto notOrdinary = [] { return FileResult::failure(QStringLiteral("not an ordinary file")); };
#ifdef Q_OS_UNIX
    if (IsDeviceOrFifo(path)) return notOrdinary();
    const LinkFollowed followed = FollowLinks(path);
    if (!followed.refusal.isEmpty()) return FileResult::failure(followed.refusal);
    const int fd = OpenWithoutBlocking(followed.path, O_RDONLY | O_NOFOLLOW);
    if (fd < 0) return SystemFailure(errno);
    // Checked again on what was opened, in case the name was changed in between.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notOrdinary();
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileResult::failure(file.errorString());
    }
#else
    if (!WindowsNameProblem(path).isEmpty() || !QFileInfo(path).isFile()) return notOrdinary();
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) return FileResult::failure(file.errorString());
#endif
    return {};
}

bool OwnedByAnotherUser(const QFile& file) {
#ifdef Q_OS_UNIX
    struct stat st;
    return ::fstat(file.handle(), &st) == 0 && st.st_uid != ::geteuid() && st.st_uid != 0;
#else
    Q_UNUSED(file);
    return false;
#endif
}

} // namespace vr
