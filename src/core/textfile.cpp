#include "textfile.h"

#include <QSaveFile>

#include <array>

namespace vr {

namespace {

// Characters 0x80-0x9F of windows-1252; 0 where the code page has none.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char EncodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    // The five bytes the code page leaves undefined decode to themselves, and so come back.
    if (c >= 0x80 && c < 0xA0 && kHighControls[c - 0x80] == 0) return static_cast<char>(c);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c && c != 0) return static_cast<char>(0x80 + i);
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

FileResult SaveFileInOneStep(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered: a buffered flush that writes only part (a full disk) is not reported as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileResult::failure(file.errorString());
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return FileResult::failure(reason);
        }
        done += written;
    }
    if (!file.commit()) return FileResult::failure(file.errorString());
    return {};
}

} // namespace vr
