#include "textfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

FileResult WriteWhole(QFileDevice& file, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return FileResult::failure(file.errorString());
        done += written;
    }
    return {};
}

#ifdef Q_OS_UNIX
// A FIFO with nobody at the other end would block the open; once open, the descriptor blocks as usual.
int OpenWithoutBlocking(const QString& path, int access) {
    const int fd = ::open(QFile::encodeName(path).constData(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
#endif

// A device, FIFO or socket (links followed): written to, never replaced by a new file.
bool IsDeviceOrFifo(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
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
    if (fd < 0) return FileResult::failure(qt_error_string(errno));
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

FileResult WriteThroughTemporaryFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Only where no temporary file can be made beside it (EACCES) is the file written in place.
    file.setDirectWriteFallback(true);
    // Unbuffered: a buffered flush that writes only part (a full disk) is not reported as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileResult::failure(file.errorString());
    if (FileResult written = WriteWhole(file, bytes); !written) {
        file.cancelWriting();
        return written;
    }
    if (!file.commit()) return FileResult::failure(file.errorString());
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

// The folder takes no new file, but the file exists and opens for writing (appending changes nothing).
bool MayWriteInPlace(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;
    QFile probe(path);
    return probe.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly);
}

} // namespace

FileResult SaveFileInOneStep(const QString& path, const QByteArray& bytes) {
    if (FileResult refused = CheckWindowsTarget(path); !refused) return refused;
    return IsDeviceOrFifo(path) ? WriteDirectly(path, bytes) : WriteThroughTemporaryFile(path, bytes);
}

FilesResult SaveFilesTogether(const QList<FileWrite>& files) {
    // The first `replaced` files have replaced their targets.
    const auto failure = [&](qsizetype at, qsizetype replaced, const QString& reason) {
        FilesResult result{false, files[at].path, reason, {}, {}};
        for (qsizetype i = 0; i < files.size(); ++i)
            (i < replaced ? result.changed : result.unchanged) << files[i].path;
        return result;
    };

    // Staged: written to a temporary file beside its target. Not staged: written when its turn comes.
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (const FileResult refused = CheckWindowsTarget(files[i].path); !refused)
            return failure(i, 0, refused.reason);
    }
    std::vector<std::unique_ptr<QSaveFile>> staged(files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const FileWrite& file = files[i];
        if (IsDeviceOrFifo(file.path)) continue;
        auto save = std::make_unique<QSaveFile>(file.path);
        if (save->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            if (const FileResult written = WriteWhole(*save, file.bytes); !written)
                return failure(i, 0, written.reason);
            staged[i] = std::move(save);
        } else if (!MayWriteInPlace(file.path)) {
            return failure(i, 0, save->errorString());
        }
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (staged[i]) {
            if (!staged[i]->commit()) return failure(i, i, staged[i]->errorString());
        } else if (const FileResult written = SaveFileInOneStep(files[i].path, files[i].bytes); !written) {
            return failure(i, i, written.reason);
        }
    }
    return {};
}

FileResult OpenForReading(QFile& file, const QString& path) {
    const auto notOrdinary = [] { return FileResult::failure(QStringLiteral("not an ordinary file")); };
#ifdef Q_OS_UNIX
    if (IsDeviceOrFifo(path)) return notOrdinary();
    const int fd = OpenWithoutBlocking(path, O_RDONLY);
    if (fd < 0) return FileResult::failure(qt_error_string(errno));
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

} // namespace vr
