#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vr;

namespace {

TEST(Windows1252, EveryByteReadsAndWritesBackAsItself) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = DecodeWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeWindows1252(text), all);

    // The five bytes the code page leaves undefined are the control characters of the same number.
    for (const char16_t c : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(text[c].unicode(), c) << std::hex << int(c);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
}

TEST(Windows1252, CharactersTheCodePageCannotHoldAreQuestionMarks) {
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("\u20ac\u0178\u00e9"), "\x80\x9f\xe9"},
        {QString(QChar(0x0080)), "?"}, // byte 0x80 is the euro sign
        {QString(QChar(0x009F)), "?"},
        {QStringLiteral("\u0100\u2603"), "??"},
        {QStringLiteral("a\U0001F600b"), "a?b"}, // one mark for a surrogate pair
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(EncodeWindows1252(text), bytes) << text.toStdString();
}

TEST(WindowsNames, DeviceNamesAndNamesWindowsWouldChange) {
    const std::pair<const char*, const char*> cases[] = {
        // path, the word the reason starts with ("" for none)
        {"CON", "CON"},
        {"C:\\games\\nul", "NUL"},
        {"C:/games/Aux.cfg", "AUX"},
        {"prn.tar.gz", "PRN"},
        {"nul .cfg", "NUL"},
        {"com1.cfg", "COM1"},
        {"LPT9", "LPT9"},
        {"COM0", "COM0"},
        {"com\u00b9.cfg", "COM\u00b9"},
        {"CONOUT$", "CONOUT$"},
        {"autoexec.cfg.", "Windows"},
        {"autoexec ", "Windows"},
        {"autoexec.cfg", ""},
        {"console.cfg", ""},
        {"COM10", ""},
        {"LPT", ""},
        {"nul\\autoexec.cfg", ""}, // only the file's own name counts
        {"xcon.cfg", ""},
        {"C:\\games\\", ""},
    };
    for (const auto& [path, word] : cases) {
        SCOPED_TRACE(path);
        const QString problem = WindowsNameProblem(QString::fromUtf8(path));
        if (*word == 0)
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        else
            EXPECT_TRUE(problem.startsWith(QString::fromUtf8(word) + QLatin1Char(' ')))
                << problem.toStdString();
    }
}

#ifdef Q_OS_WIN
// Qt's long paths would create a file that Windows programs cannot open under a device's name;
// a file marked read-only is kept as the user marked it.
TEST(WindowsFiles, DeviceNamesAndReadOnlyFilesAreRefusedWithTheirReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"CON.cfg", "nul", "Com1.cfg", "autoexec.cfg."}) {
        SCOPED_TRACE(name);
        const QString path = QDir::toNativeSeparators(dir.filePath(QLatin1String(name)));
        const FileResult saved = SaveFileInOneStep(path, "bind x y\r\n");
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.reason.toStdString(), WindowsNameProblem(path).toStdString());
        QFile in;
        EXPECT_FALSE(OpenForReading(in, path).ok);
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());

    const QString kept = dir.filePath("autoexec.cfg");
    const QString other = dir.filePath("other.cfg");
    for (const QString& path : {kept, other}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::ReadUser));
    const FileResult saved = SaveFileInOneStep(kept, "new\r\n");
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.reason.contains(QLatin1String("read-only"))) << saved.reason.toStdString();
    // Several files together: none is replaced when one of them is kept.
    const FilesResult together = SaveFilesTogether(dir.path(), {{other, "new\r\n"}, {kept, "new\r\n"}});
    EXPECT_FALSE(together.ok);
    EXPECT_EQ(together.failed, kept);
    EXPECT_TRUE(together.changed.isEmpty());
    for (const QString& path : {kept, other}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "old\r\n");
    }

    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                QFile::WriteUser));
    EXPECT_TRUE(SaveFileInOneStep(kept, "new\r\n").ok);
}
#endif

} // namespace
