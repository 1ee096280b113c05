#include "textfile.h"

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

} // namespace
