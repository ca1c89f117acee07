#include "core/files/ansi_codec.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The text of the bytes, one character appended at a time: what the text of a file must be.
QString oneByOne(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(ansiChar(static_cast<unsigned char>(b)));
    return out;
}

TEST(AnsiCodec, EveryByteReadsAsItsCharacterAndBack)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = fromAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text, oneByOne(all));
    EXPECT_EQ(toAnsi(text), all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x81], QChar(0x81));
    EXPECT_EQ(text[0x9F], QChar(0x178));
    EXPECT_EQ(text[0xE5], QChar(0xE5));
    EXPECT_EQ(text[0xFF], QChar(0xFF));
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(fromAnsi(QByteArray(1, static_cast<char>(b))), QString(ansiChar(b))) << b;
}

TEST(AnsiCodec, TextsOfEverySizeReadAsTheirBytes)
{
    const QString empty = fromAnsi(QByteArray());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.isNull(), oneByOne(QByteArray()).isNull());
    QRandomGenerator random(7);
    for (const int size : {1, 2, 3, 255, 257, 4097, 250001}) {
        SCOPED_TRACE(size);
        QByteArray bytes(size, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random.bounded(256));
        const QString text = fromAnsi(bytes);
        EXPECT_EQ(text.size(), size);
        EXPECT_EQ(text, oneByOne(bytes));
        EXPECT_EQ(toAnsi(text), bytes);
    }
    // A byte array that shares its data keeps it as it was.
    const QByteArray shared = QByteArrayLiteral("K\xE4nd \x80");
    EXPECT_EQ(fromAnsi(shared.left(4)), QString::fromUtf8("Känd"));
}

}  // namespace
}  // namespace kr7
