#include "output/office/zip_archive.h"
#include "output/office/workbook.h"

#include "core/testing/paths.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7::office {
namespace {

// Sets the unpacked size that the directory (and the local header) of every part named `name` gives,
// as a crafted archive would; nothing of the data changes.
QByteArray claimSize(QByteArray zip, const QByteArray& name, quint32 size)
{
    auto put = [&](qsizetype at) {
        for (int b = 0; b < 4; ++b)
            zip[at + b] = char((size >> (8 * b)) & 0xff);
    };
    auto word = [&](qsizetype at) { return int(quint8(zip[at])) | int(quint8(zip[at + 1])) << 8; };
    for (qsizetype at = 0; (at = zip.indexOf("PK\x03\x04", at)) >= 0; at += 4)
        if (zip.mid(at + 30, word(at + 26)) == name)
            put(at + 22);
    for (qsizetype at = 0; (at = zip.indexOf("PK\x01\x02", at)) >= 0; at += 4)
        if (zip.mid(at + 46, word(at + 28)) == name)
            put(at + 24);
    return zip;
}

QByteArray noise(qsizetype size)
{
    QByteArray b(size, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char& c : b)
        c = char('0' + random.bounded(10));
    return b;
}

// The archive's directory decides before anything is unpacked: too much in all, or a part that packs
// far better than any workbook or template, is refused with the reason; what this program's own files
// hold opens.
TEST(ZipLimits, AnArchiveThatWouldUnpackToTooMuchIsRefusedWithTheReason)
{
    const std::vector<ZipPart> small = {{QStringLiteral("a.xml"), noise(4000)},
                                        {QStringLiteral("b.xml"), noise(4000)},
                                        {QStringLiteral("c.xml"), noise(4000)}};
    const QByteArray plain = *MakeZip(small);
    struct Case {
        const char* what;
        QByteArray zip;
        const char* reason;  // empty: opens
    };
    const Case cases[] = {
        {"one part claiming 600 MiB", claimSize(plain, "b.xml", 600u * 1024 * 1024), "unpacks to more than 128 MiB"},
        {"three parts of 50 MiB", claimSize(claimSize(claimSize(plain, "a.xml", 50u << 20), "b.xml", 50u << 20), "c.xml", 50u << 20),
         "unpacks to more than 128 MiB"},
        {"2 MiB of zeros", *MakeZip({{QStringLiteral("xl/sharedStrings.xml"), QByteArray(2 << 20, '\0')}}),
         "the part xl/sharedStrings.xml unpacks from"},
        {"900 KiB of zeros", *MakeZip({{QStringLiteral("x.xml"), QByteArray(900 << 10, '\0')}}), ""},
        {"8 MiB of digits", *MakeZip({{QStringLiteral("x.xml"), noise(8 << 20)}}), ""},
        {"the shipped building sheet", [] {
             QFile f(kr7::testing::sourcePath(QStringLiteral("data/Import/BYGGNAD [English].xlsx")));
             return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
         }(), ""},
        {"the shipped report template", [] {
             QFile f(kr7::testing::sourcePath(QStringLiteral("data/Reports/Sample.docx")));
             return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
         }(), ""},
    };
    for (const Case& c : cases) {
        ZipReader zip;
        QString error;
        const bool opened = zip.open(c.zip, &error);
        EXPECT_EQ(opened, *c.reason == 0) << c.what << ": " << error.toStdString();
        EXPECT_EQ(zip.tooLarge(), *c.reason != 0) << c.what;
        if (*c.reason)
            EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.what << ": " << error.toStdString();
        else
            for (const QString& name : zip.names())
                EXPECT_TRUE(zip.read(name, &error).has_value()) << c.what << " " << name.toStdString();
    }
}

// The workbook reader says that the workbook is too large, not that it is no zip archive, and nothing
// of a too large workbook is changed.
TEST(ZipLimits, AWorkbookTooLargeIsNotReadNorUpdated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bomb.xlsx"));
    const QByteArray bomb = *MakeZip({{QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>")},
                                      {QStringLiteral("xl/sharedStrings.xml"), QByteArray(4 << 20, 'a')}});
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bomb);
    }
    QString error;
    EXPECT_FALSE(ReadXlsx(path, &error).has_value());
    EXPECT_TRUE(error.startsWith(QStringLiteral("the workbook is not read: the part xl/sharedStrings.xml unpacks from")))
        << error.toStdString();
    error.clear();
    Sheet cells;
    EXPECT_FALSE(UpdateXlsx(path, cells, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("the workbook is not read:"))) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bomb);
}

}  // namespace
}  // namespace kr7::office
