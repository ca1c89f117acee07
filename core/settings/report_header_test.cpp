/*
 * Checks the header templates on a plain holder of the tables, with made-up languages whose texts
 * carry their own number, so a label tells which text it came from. The tests cover the standard
 * contents, the change of language, the header file whole and cut short, and a write that fails.
 * Files lie in temporary directories and every test builds its own holder, so no test depends on
 * another.
 */
#include "core/settings/report_header.h"

#include "core/base/array.h"
#include "core/base/errors.h"
#include "core/testing/disk_full.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The tables as the settings object keeps them.
struct HeaderHolder {
    // The bounds match the constants of the header, last index included: 30 rows, three kinds a
    // row and 22 fields.
    Array<QString> header{Bounds{0, 29}};
    Array<std::int16_t> visible{Bounds{0, 29}};
    Array<std::int16_t, 2> index{Bounds{0, 29}, Bounds{0, 2}};
    Array<std::int16_t> mline{Bounds{0, 29}};
    Array<QString> original{Bounds{0, 21}};
    Array<std::int16_t> originalLog{Bounds{0, 21}};

    // The templates find these accessors by name, with no base class between, so the names must
    // stay those of the settings object.
    QString BlanketHeader(int i) const { return header(i); }
    void setBlanketHeader(int i, const QString& v) { header(i) = v; }
    std::int16_t BlanketHeaderVisible(int i) const { return visible(i); }
    void setBlanketHeaderVisible(int i, std::int16_t v) { visible(i) = v; }
    std::int16_t BlanketHeaderIndex(int i, int k) const { return index(i, k); }
    void setBlanketHeaderIndex(int i, int k, std::int16_t v) { index(i, k) = v; }
    std::int16_t BlanketHeaderMLine(int i) const { return mline(i); }
    void setBlanketHeaderMLine(int i, std::int16_t v) { mline(i) = v; }
    QString BlanketOriginal(int j) const { return original(j); }
    void setBlanketOriginal(int j, const QString& v) { original(j) = v; }
    std::int16_t BlanketOriginalLog(int j) const { return originalLog(j); }
    void setBlanketOriginalLog(int j, std::int16_t v) { originalLog(j) = v; }
};

// Every text is "T" and its number.
struct NumberTexts : Texts {
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

// Every text is a prefix and its number: a second language.
struct PrefixTexts : Texts {
    explicit PrefixTexts(QString p) : prefix(std::move(p)) {}
    QString Strings(int n) const override { return prefix + QString::number(n); }
    QString prefix;
};

TEST(ReportHeader, StandardLabelsFollowTheLanguageAndWrittenOnesStay)
{
    HeaderHolder h;
    const PrefixTexts english(QStringLiteral("E")), swedish(QStringLiteral("S"));
    ResetBlanket(h, english);
    // The user wrote the label of row 2 (kind 2) and the name of field 1; row 13 (kind 5) shows field 1.
    h.setBlanketHeader(2, QStringLiteral("Handläggare"));
    h.setBlanketOriginal(1, QStringLiteral("Objekt"));
    h.setBlanketHeader(13, QStringLiteral("Objekt"));
    FollowLanguage(h, report_header::StandardLabelsOf(english), swedish);

    struct Row { int row; QString label; };
    // Kinds from 4 on point to field kind - 4: row 24 has kind 8, so field 4 and text 836. Row 7
    // has kind 0 like row 0, but Head 7 is not the old text E2469, so it stays.
    for (const Row& r : {Row{0, "S2469"}, Row{1, "S2471"}, Row{2, "Handläggare"}, Row{3, "S832"}, Row{4, "S2476"},
                         Row{13, "Objekt"}, Row{22, "S1766"}, Row{24, "S836"}, Row{7, "Head 7"}})
        EXPECT_EQ(h.BlanketHeader(r.row), r.label) << r.row;
    EXPECT_EQ(h.BlanketOriginal(0), "S832");
    EXPECT_EQ(h.BlanketOriginal(1), "Objekt");
    EXPECT_EQ(h.BlanketOriginal(10), "S7088");
    // Back again: the standard ones return, the written ones still stay.
    FollowLanguage(h, report_header::StandardLabelsOf(swedish), english);
    EXPECT_EQ(h.BlanketHeader(1), "E2471");
    EXPECT_EQ(h.BlanketHeader(2), "Handläggare");
    EXPECT_EQ(h.BlanketOriginal(1), "Objekt");
}

TEST(ReportHeader, StandardHeader)
{
    HeaderHolder h;
    NumberTexts texts;
    // Row 12 is not among the eleven standard rows. Its kinds 1 and 2 must outlive the reset,
    // while its visible flag and kind 0 go back to 0.
    h.setBlanketHeaderIndex(12, 1, 7);
    h.setBlanketHeaderIndex(12, 2, 8);
    h.setBlanketHeaderVisible(12, 1);
    h.setBlanketHeaderIndex(12, 0, 3);
    ResetBlanket(h, texts);

    EXPECT_EQ(h.BlanketOriginal(0), "T832");
    EXPECT_EQ(h.BlanketOriginal(10), "T7088");
    EXPECT_EQ(h.BlanketHeader(12), "Head 12");
    EXPECT_EQ(h.BlanketHeaderVisible(12), 0);
    EXPECT_EQ(h.BlanketHeaderIndex(12, 0), 0);
    EXPECT_EQ(h.BlanketHeaderIndex(12, 1), 7);
    EXPECT_EQ(h.BlanketHeaderIndex(12, 2), 8);

    struct Row { int row; int kind; QString label; };
    int shown = 0;
    for (const Row& r : {Row{0, 0, "T2469"}, Row{1, 1, "T2471"}, Row{2, 2, "T2472"}, Row{3, 4, "T832"},
                         Row{4, 6, "T2476"}, Row{5, 9, "T983"}, Row{13, 5, "T833"}, Row{14, 7, "T835"},
                         Row{22, 3, "T1766"}, Row{23, 10, "T2475"}, Row{24, 8, "T836"}}) {
        EXPECT_EQ(h.BlanketHeaderVisible(r.row), 1) << r.row;
        EXPECT_EQ(h.BlanketHeaderIndex(r.row, 0), r.kind) << r.row;
        EXPECT_EQ(h.BlanketHeader(r.row), r.label) << r.row;
        EXPECT_EQ(h.BlanketHeaderMLine(r.row), r.row == 5 ? 1 : 0) << r.row;
    }
    for (int i = 0; i < 30; ++i)
        shown += h.BlanketHeaderVisible(i);
    EXPECT_EQ(shown, 11);

    // Kind 4 reads field 0 from the settings and not from the texts, so the user's name comes
    // back; 15 and -1 lie just outside the known kinds 0 to 14.
    h.setBlanketOriginal(0, "Uppdrag");
    EXPECT_EQ(Standard_Header(h, 4, texts), "Uppdrag");
    EXPECT_EQ(Standard_Header(h, 15, texts), "Std hd 15");
    EXPECT_EQ(Standard_Header(h, -1, texts), "Std hd -1");
}

TEST(ReportHeader, HeaderFile)
{
    QTemporaryDir dir;
    HeaderHolder h;
    NumberTexts texts;
    ResetBlanket(h, texts);
    // -1 tries the sign in a number line, and the label of row 8 tries letters beyond ASCII
    // through the code page.
    h.setBlanketHeaderIndex(7, 2, -1);
    h.setBlanketHeader(8, QString::fromUtf8("Åtgärd"));
    for (int j = 11; j <= 21; ++j) {
        h.setBlanketOriginal(j, QStringLiteral("Extra %1").arg(j));
        h.setBlanketOriginalLog(j, static_cast<std::int16_t>(j % 2));
    }
    const QString part = dir.filePath("part.hdr");
    const QString whole = dir.filePath("whole.hdr");
    StoreHeader(h, part, 0);
    StoreHeader(h, whole, 1);
    // 11 names and 30 rows of six lines: 11 + 180 = 191. The complete file adds two lines for each
    // of the fields 11 to 21: 191 + 22 = 213.
    EXPECT_EQ(report_header::readLines(part).size(), 191);
    const QStringList lines = report_header::readLines(whole);
    ASSERT_EQ(lines.size(), 213);
    EXPECT_EQ(lines[0], "T832");
    EXPECT_EQ(lines[11], "T2469");
    EXPECT_EQ(lines[12], " 1 ");
    // Rows start at index 11, so row 7 starts at 11 + 42 = 53; the fifth line of a row is its kind
    // 2.
    EXPECT_EQ(lines[11 + 7 * 6 + 4], "-1 ");
    EXPECT_EQ(lines[212], " 1 ");

    HeaderHolder read;
    for (int j = 11; j <= 21; ++j)
        read.setBlanketOriginal(j, "kept");
    // The file ends after the rows although complete is 1. That is no error, and the fields from
    // 11 on keep what they had.
    LoadHeader(read, part, 1);
    EXPECT_EQ(read.BlanketHeader(8), QString::fromUtf8("Åtgärd"));
    EXPECT_EQ(read.BlanketHeaderIndex(7, 2), -1);
    EXPECT_EQ(read.BlanketHeaderMLine(5), 1);
    EXPECT_EQ(read.BlanketOriginal(11), "kept");

    LoadHeader(read, whole, 1);
    EXPECT_EQ(read.BlanketOriginal(21), "Extra 21");
    EXPECT_EQ(read.BlanketOriginalLog(21), 1);
    EXPECT_EQ(read.BlanketOriginalLog(20), 0);
}

// A header that cannot be written leaves the old file and names the file and the system's reason.
TEST(ReportHeader, AHeaderThatCannotBeWrittenKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    HeaderHolder h;
    NumberTexts texts;
    ResetBlanket(h, texts);
    const QString path = dir.filePath("kept.hdr");
    StoreHeader(h, path, 1);
    const QByteArray old = testing::fileBytes(path);
    h.setBlanketOriginal(0, "changed");
    const QString inTheWay = dir.filePath("folder.hdr");
    ASSERT_TRUE(QDir().mkpath(inTheWay));
    // The first round runs out of disk space over the existing file; the second fails because a
    // folder has the target's name.
    for (const bool fullDisk : {true, false}) {
        const QString target = fullDisk ? path : inTheWay;
        QString shown;
        {
            // Held in an optional so that it acts in the first round alone, and ended with this
            // block before the checks below.
            std::optional<testing::DiskFull> disk;
            if (fullDisk)
                disk.emplace(100);
            try {
                StoreHeader(h, target, 1);
            } catch (const FileError& e) {
                shown = e.message();
            }
        }
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(target) + QStringLiteral(": "))) << shown.toStdString();
        // A text that ends with the colon would mean that no reason was given.
        EXPECT_FALSE(shown.endsWith(QStringLiteral(": "))) << shown.toStdString();
    }
    EXPECT_EQ(testing::fileBytes(path), old);
    // No temporary file of the failed writes may be left beside the old one.
    EXPECT_EQ(testing::filesIn(dir.path()), QStringList{QStringLiteral("kept.hdr")});
}

TEST(ReportHeader, ShortOrMissingFile)
{
    QTemporaryDir dir;
    HeaderHolder h;
    EXPECT_THROW(LoadHeader(h, dir.filePath("missing.hdr"), 0), FileError);
    QFile f(dir.filePath("short.hdr"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 13 lines: eleven names, then the label and the visible flag of row 0. The line asked for
    // next, kind 0 of that row, is missing.
    f.write("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\nRow 0\r\n 1 \r\n");
    f.close();
    try {
        LoadHeader(h, f.fileName(), 0);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::InputPastEndOfFile);
    }
    EXPECT_EQ(h.BlanketOriginal(10), "k");
    EXPECT_EQ(h.BlanketHeader(0), "Row 0");
    EXPECT_EQ(h.BlanketHeaderVisible(0), 1);
}

}  // namespace
}  // namespace kr7
