/*
 * Drives the workbook layer from outside: sheets are built in memory, written with WriteXlsx, read
 * back with ReadXlsx or changed in place with UpdateXlsx, and the results compared as cell values
 * and as raw XML. Files the writer would not produce itself, such as another program's layout,
 * damaged archives or a user's edited workbook, are put together by hand from XML parts and zipped
 * with MakeZip. Where a read cannot show the result, since looks are not read back, the parts are
 * unpacked with ZipReader and searched for exact text, attribute order included. The fixtures own
 * a temporary folder for each test, so the tests share no files.
 */
#include "output/office/workbook.h"

#include "core/base/errors.h"
#include "core/testing/disk_full.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"
#include "output/office/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace kr7::office {
namespace {

using testing::fileBytes;
using testing::filesIn;
using testing::putFileBytes;

// GoogleTest constructs this fixture anew for every test, so each one starts in an empty folder.
// Tests that list the folder's contents depend on that.
class WorkbookTest : public ::testing::Test {
protected:
    // Only builds a path and creates nothing. Without an argument it names the one file that
    // roundTrip writes, so a second round trip in the same test replaces the first.
    QString path(const QString& name = QStringLiteral("book.xlsx")) const { return dir_.filePath(name); }

    // Writes the workbook and reads it back; fails the test when either step fails.
    Workbook roundTrip(const Workbook& book)
    {
        // The checks are EXPECT and not ASSERT because an ASSERT returns without a value and so
        // cannot stand in a function that returns a Workbook. After a failure the caller gets an
        // empty workbook, which is why callers assert the number of sheets before they index into
        // it.
        QString error;
        EXPECT_TRUE(WriteXlsx(book, path(), &error)) << error.toStdString();
        std::optional<Workbook> back = ReadXlsx(path(), &error);
        EXPECT_TRUE(back.has_value()) << error.toStdString();
        return back.value_or(Workbook());
    }

    // Zips the parts into a file the way another program might have written it.
    QString craft(const std::vector<ZipPart>& parts, const QString& name = QStringLiteral("crafted.xlsx"))
    {
        // The parts go in unchecked, so a test can leave one out or make it malformed on purpose.
        // A second call with the same name replaces the first file; tests that keep several
        // crafted files to read later must pass different names.
        const std::optional<QByteArray> zip = MakeZip(parts);
        EXPECT_TRUE(zip.has_value());
        EXPECT_TRUE(putFileBytes(path(name), zip.value_or(QByteArray())));
        return path(name);
    }

    // Removes the folder with everything in it when the fixture is destroyed, also after a failed
    // test.
    QTemporaryDir dir_;
};

// A double must survive the way through decimal text bit for bit, so the comparisons are exact and
// allow no tolerance.
TEST_F(WorkbookTest, NumbersComeBackExactly)
{
    // The values sit where a number formatter tends to lose something: the largest double and the
    // smallest subnormal one, both zeros, a fraction that no finite decimal gives, and whole
    // numbers on both sides of the step from 15 to 16 digits. The 18-digit literal is already
    // rounded to the nearest double when compiled, and it is that double that has to come back.
    const std::vector<double> numbers = {0.1,
                                         1e-300,
                                         -0.0,
                                         0.0,
                                         std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::denorm_min(),
                                         -123456789012345678.0,
                                         1e15,
                                         999999999999999.0,
                                         1.0 / 3.0,
                                         -2.5e-7,
                                         42};
    Workbook book;
    Sheet& sheet = book.addSheet(QStringLiteral("Numbers"));
    // Index i goes to row i + 1 because rows count from 1: 0.1 lands in B1 and 42 in B12. Column A
    // stays empty for the check at the end.
    for (size_t i = 0; i < numbers.size(); ++i)
        sheet.setNumber(static_cast<int>(i) + 1, 2, numbers[i]);

    const Workbook back = roundTrip(book);
    ASSERT_EQ(back.sheets().size(), 1);
    const Sheet& read = back.sheets()[0];
    for (size_t i = 0; i < numbers.size(); ++i) {
        const QVariant v = read.value(static_cast<int>(i) + 1, 2);
        ASSERT_EQ(v.typeId(), QMetaType::Double) << i;
        EXPECT_EQ(v.toDouble(), numbers[i]) << i;
        // -0.0 == 0.0 is true in C++, so the comparison above cannot tell the two zeros apart;
        // only the sign bit shows that the minus sign was kept.
        EXPECT_EQ(std::signbit(v.toDouble()), std::signbit(numbers[i])) << i;
    }
    EXPECT_FALSE(read.value(1, 1).isValid());
}

// Texts must come back character for character, also where XML or the file format would change
// them if they were written as they are.
TEST_F(WorkbookTest, TextsComeBackExactly)
{
    // Each text has its own trap. An XML parser turns a raw "\r\n" into "\n", so the carriage
    // return has to be written escaped. "_x0041_" would read as "A" if its own underscore were not
    // escaped. U+0001 and U+001F are not allowed in XML 1.0 at all. The emoji takes two UTF-16
    // units, and "1,5" has to stay a text although it reads as a number.
    const QStringList texts = {
        QStringLiteral("Värmeåtervinning ÅÄÖ åäö"),
        QStringLiteral("a<b & c>d \"quoted\" 'apostrophe'"),
        QStringLiteral("   three leading spaces"),
        QStringLiteral("trailing spaces  "),
        QStringLiteral("line one\nline two"),
        QStringLiteral("carriage\r\nreturn"),
        QStringLiteral("tab\there"),
        QStringLiteral("_x0041_ looks like an escape"),
        QStringLiteral("control ") + QChar(1) + QChar(0x1f) + QStringLiteral(" characters"),
        QString::fromUtf8("emoji \xF0\x9F\x8C\xA1 thermometer"),
        QStringLiteral("1,5"),
        QStringLiteral(" "),
    };
    Workbook book;
    Sheet& sheet = book.addSheet(QStringLiteral("Texts"));
    for (int i = 0; i < texts.size(); ++i)
        sheet.setText(1, i + 1, texts[i]);
    // Texts are written as references into a shared table, so two cells with the same text must
    // both find it again; A1 and A2 cover that.
    sheet.setText(2, 1, texts[0]);  // the same text twice

    const Workbook back = roundTrip(book);
    ASSERT_EQ(back.sheets().size(), 1);
    const Sheet& read = back.sheets()[0];
    for (int i = 0; i < texts.size(); ++i) {
        const QVariant v = read.value(1, i + 1);
        // Without the type check a "1,5" that came back as the number 1.5 might only show as an
        // odd difference in the text; here it fails as what it is.
        ASSERT_EQ(v.typeId(), QMetaType::QString) << i;
        EXPECT_EQ(v.toString(), texts[i]) << i;
    }
    EXPECT_EQ(read.text(2, 1), texts[0]);
}

// Forty sheets are enough to show an order that follows the names instead of the positions, since
// sorted as text "Blad 10" comes before "Blad 2".
TEST_F(WorkbookTest, SheetsKeepTheirOrderNamesEmptyCellsAndWidths)
{
    Workbook book;
    for (int i = 1; i <= 40; ++i) {
        // The reference is used only until the next addSheet. The sheets live in a QList, which
        // may move its elements when it grows, so a reference kept across that call could dangle.
        Sheet& s = book.addSheet(QStringLiteral("Blad %1").arg(i));
        s.setNumber(i, i, i);
        // The number of sheet i is at (i, i) and its text at (i + 5, 1). The rows always differ,
        // so the two never share a cell and each sheet holds exactly two, which the size check
        // below relies on.
        s.setText(i + 5, 1, QStringLiteral("rad %1").arg(i));
    }
    book.addSheet(QStringLiteral("Tom"));
    // The widths leave gaps on purpose: column 2 gets none and must read as 0, the value for the
    // default width, and column 300 lies far to the right of any cell on that sheet, so a width
    // must not depend on the column having values.
    book.sheets()[0].setColumnWidth(1, 12.5);
    book.sheets()[0].setColumnWidth(3, 40);
    book.sheets()[0].setColumnWidth(300, 8);

    const Workbook back = roundTrip(book);
    ASSERT_EQ(back.sheets().size(), 41);
    for (int i = 1; i <= 40; ++i) {
        const Sheet& s = back.sheets()[i - 1];
        EXPECT_EQ(s.name(), QStringLiteral("Blad %1").arg(i));
        EXPECT_EQ(s.cells().size(), 2u);
        EXPECT_EQ(s.number(i, i), double(i));
        EXPECT_EQ(s.text(i + 5, 1), QStringLiteral("rad %1").arg(i));
        EXPECT_FALSE(s.value(i, i + 1).isValid());
    }
    EXPECT_EQ(back.sheets()[40].name(), QStringLiteral("Tom"));
    // A sheet without cells has to survive as a sheet of its own and not be dropped; its last row
    // is 0, not 1.
    EXPECT_EQ(back.sheets()[40].lastRow(), 0);
    const Sheet& first = back.sheets()[0];
    EXPECT_EQ(first.columnWidth(1), 12.5);
    EXPECT_EQ(first.columnWidth(2), 0);
    EXPECT_EQ(first.columnWidth(3), 40);
    EXPECT_EQ(first.columnWidth(300), 8);
}

// Names are made valid in two places: by addSheet as the sheet is added, and again in the written
// file for names that setName stored without a check.
TEST_F(WorkbookTest, BadSheetNamesAreMadeValid)
{
    struct Case {
        QString wanted;
        QString made;
    };
    // The order matters because each name is compared with those before it. "RESULTAT" becomes (3)
    // because "RESULTAT (2)" equals "resultat (2)" ignoring case. The first long name is cut to 31
    // characters; the second would give the same cut, so it keeps 27 and gets the 4 of " (2)",
    // which makes 31 again. Apostrophes at the ends are replaced too, and the last two cases show
    // that case is ignored outside ASCII as well.
    const std::vector<Case> cases = {
        {QStringLiteral("Resultat"), QStringLiteral("Resultat")},
        {QStringLiteral("resultat"), QStringLiteral("resultat (2)")},  // names are compared ignoring case
        {QStringLiteral("RESULTAT"), QStringLiteral("RESULTAT (3)")},
        {QString(), QStringLiteral("Sheet")},
        {QStringLiteral("   "), QStringLiteral("Sheet (2)")},
        {QStringLiteral("a:b\\c/d?e*f[g]h"), QStringLiteral("a_b_c_d_e_f_g_h")},
        {QStringLiteral("'quoted'"), QStringLiteral("_quoted_")},
        {QStringLiteral("Ett mycket långt bladnamn som inte får plats"), QStringLiteral("Ett mycket långt bladnamn som i")},
        {QStringLiteral("Ett mycket långt bladnamn som inte heller"), QStringLiteral("Ett mycket långt bladnamn s (2)")},
        {QStringLiteral("Ä"), QStringLiteral("Ä")},
        {QStringLiteral("ä"), QStringLiteral("ä (2)")},
    };
    Workbook book;
    // All the cases go into the same workbook, since the numbering only happens against names that
    // are already there.
    for (const Case& c : cases)
        EXPECT_EQ(book.addSheet(c.wanted).name(), c.made) << c.wanted.toStdString();
    for (const Case& c : cases)
        EXPECT_LE(c.made.size(), 31);

    // A name set on a sheet directly is made valid in the file.
    book.sheets()[0].setName(QStringLiteral("bad/name"));
    // Cleaned, the first sheet's "bad/name" is "bad_name", which equals this name ignoring case.
    // The clash appears only after the cleaning, so the check for duplicates has to run on the
    // cleaned names; the earlier sheet keeps its name and the later one is numbered.
    book.sheets()[1].setName(QStringLiteral("BAD_NAME"));
    const Workbook back = roundTrip(book);
    ASSERT_EQ(back.sheets().size(), static_cast<qsizetype>(cases.size()));
    EXPECT_EQ(back.sheets()[0].name(), QStringLiteral("bad_name"));
    EXPECT_EQ(back.sheets()[1].name(), QStringLiteral("BAD_NAME (2)"));
    // Names that were already valid must pass through the write unchanged, the numbered ones
    // included, or each save would rename a user's sheets.
    for (size_t i = 2; i < cases.size(); ++i)
        EXPECT_EQ(back.sheets()[static_cast<qsizetype>(i)].name(), cases[i].made);
}

// Lookup and removal compare names the way addSheet does, including letters such as Å and Ä.
TEST_F(WorkbookTest, SheetLookUpAndRemovalIgnoreCase)
{
    Workbook book;
    book.addSheet(QStringLiteral("Årsvärden"));
    book.addSheet(QStringLiteral("Månad"));
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(book.sheet(QStringLiteral("MÅNAD")), nullptr);
    EXPECT_EQ(book.sheet(QStringLiteral("MÅNAD"))->name(), QStringLiteral("Månad"));
    EXPECT_EQ(book.sheet(QStringLiteral("Dag")), nullptr);
    EXPECT_TRUE(book.removeSheet(QStringLiteral("årsvärden")));
    // The second removal finds nothing and says so; it must not take the sheet that is left.
    EXPECT_FALSE(book.removeSheet(QStringLiteral("årsvärden")));
    ASSERT_EQ(book.sheets().size(), 1);
    EXPECT_EQ(book.sheets()[0].name(), QStringLiteral("Månad"));
}

// Checks the in-memory rules of a Sheet with no file involved: conversions between text and
// number, the used range and the limits of the grid.
TEST_F(WorkbookTest, CellAccessors)
{
    Sheet s(QStringLiteral("s"));
    s.setNumber(1, 1, 1e6);
    s.setNumber(1, 2, 0.1);
    s.setNumber(1, 3, 1e-300);
    // These four show where a text counts as a number: a decimal comma and surrounding spaces are
    // accepted, a unit after the digits is not, and neither is "1e999", which has the form of a
    // number but is too large for a double.
    s.setText(2, 1, QStringLiteral("1,5"));
    s.setText(2, 2, QStringLiteral(" 2.25 "));
    s.setText(2, 3, QStringLiteral("12 kr"));
    s.setText(2, 4, QStringLiteral("1e999"));
    s.setText(3, 7, QStringLiteral("x"));
    // The cell in G3 is written and emptied again, so it must not count in the used range: the
    // last row below is 2 and not 3, the last column 4 and not 7.
    s.setText(3, 7, QString());  // an empty text empties the cell

    // The shortest exact form is not always the exponent form: a million is written out in digits,
    // while 1e-300 keeps its exponent.
    EXPECT_EQ(s.text(1, 1), QStringLiteral("1000000"));
    EXPECT_EQ(s.text(1, 2), QStringLiteral("0.1"));
    EXPECT_EQ(s.text(1, 3), QStringLiteral("1e-300"));
    EXPECT_EQ(s.text(9, 9), QString());
    EXPECT_EQ(s.number(2, 1), 1.5);
    EXPECT_EQ(s.number(2, 2), 2.25);
    EXPECT_EQ(s.number(2, 3), std::nullopt);
    EXPECT_EQ(s.number(2, 4), std::nullopt);
    EXPECT_EQ(s.number(9, 9), std::nullopt);
    EXPECT_FALSE(s.value(3, 7).isValid());
    EXPECT_EQ(s.lastRow(), 2);
    EXPECT_EQ(s.lastColumn(), 4);
    // With D2 gone the last column falls back to 3, held by C1 and C2. The range follows the cells
    // that hold a value now, not the furthest one ever used.
    s.clear(2, 4);
    EXPECT_EQ(s.lastColumn(), 3);

    // A position outside the grid throws and is not ignored. Row 0 is an error because counting
    // starts at 1, and 16385 and 1048577 are one past the last column and the last row.
    EXPECT_THROW(s.setNumber(0, 1, 1), SubscriptError);
    EXPECT_THROW(s.setText(1, 16385, QStringLiteral("x")), SubscriptError);
    EXPECT_THROW(s.setNumber(1048577, 1, 1), SubscriptError);
    s.setNumber(1048576, 16384, 7);  // the last cell a spreadsheet has
    EXPECT_EQ(s.lastRow(), 1048576);
}

// Values that the format cannot hold are replaced or cut on the way out, so a write still succeeds
// and the file can be read.
TEST_F(WorkbookTest, OddValuesStillGiveAFileThatOpens)
{
    Workbook empty;
    const Workbook back = roundTrip(empty);
    ASSERT_EQ(back.sheets().size(), 1);  // a workbook without sheets is refused by spreadsheet programs
    EXPECT_TRUE(back.sheets()[0].cells().empty());

    Workbook book;
    Sheet& s = book.addSheet(QStringLiteral("Odd"));
    // A numeric cell has no way to write infinity or NaN. Both come back as the text "#NUM!", so a
    // caller that asks for the number of such a cell after a read gets nothing.
    s.setNumber(1, 1, std::numeric_limits<double>::infinity());
    s.setNumber(1, 2, std::nan(""));
    // 32767 characters is the most a spreadsheet cell holds. The rest of the 40000 is cut off
    // without an error.
    s.setText(1, 3, QString(40000, u'x'));
    // A width above 255 comes back as 255; a negative one and NaN come back as 0, which leaves the
    // default width.
    s.setColumnWidth(1, 1000);
    s.setColumnWidth(2, -3);
    s.setColumnWidth(3, std::nan(""));
    const Workbook odd = roundTrip(book);
    ASSERT_EQ(odd.sheets().size(), 1);
    EXPECT_EQ(odd.sheets()[0].text(1, 1), QStringLiteral("#NUM!"));
    EXPECT_EQ(odd.sheets()[0].text(1, 2), QStringLiteral("#NUM!"));
    EXPECT_EQ(odd.sheets()[0].text(1, 3).size(), 32767);
    EXPECT_EQ(odd.sheets()[0].columnWidth(1), 255);
    EXPECT_EQ(odd.sheets()[0].columnWidth(2), 0);
    EXPECT_EQ(odd.sheets()[0].columnWidth(3), 0);
}

// A workbook written the way spreadsheet programs write theirs: shared strings with rich text and
// phonetic guides, inline strings, booleans, formulas with cached values, rows and cells without
// references, a prefixed namespace, an absolute target, a chart sheet and a sheet with only its size.
TEST_F(WorkbookTest, ReadsWhatSpreadsheetProgramsWrite)
{
    // The relation to the workbook is second in the list and the first one points to a part that
    // is not in the archive, so the reader has to go by the relation's type and not by its
    // position.
    const QByteArray rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" Target=\"docProps/app.xml\"/>"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    // The elements carry the prefix x:, so they can be recognised only by namespace and local
    // name. The sheetId values 4, 2, 3 do not follow the order of the sheets; the order in this
    // list counts, and r:id leads to each sheet's part.
    const QByteArray workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<x:workbook xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<x:bookViews><x:workbookView/></x:bookViews>"
        "<x:sheets>"
        "<x:sheet name=\"Värden\" sheetId=\"4\" r:id=\"rId7\"/>"
        "<x:sheet name=\"Diagram\" sheetId=\"2\" r:id=\"rId8\"/>"
        "<x:sheet name=\"Tomt &amp; klart\" sheetId=\"3\" r:id=\"rId9\"/>"
        "</x:sheets><x:calcPr calcId=\"191029\"/></x:workbook>";
    // The three sheet targets are written in three ways. The leading slash counts from the root of
    // the archive, the others from the folder of the workbook part, and
    // "worksheets/../worksheets/empty.xml" has to come out as xl/worksheets/empty.xml. The
    // hyperlink is external and names no part of the archive, so it must not be looked up there.
    const QByteArray workbookRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"/xl/worksheets/data.xml\"/>"
        "<Relationship Id=\"rId8\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet\" Target=\"chartsheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/../worksheets/empty.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" Target=\"http://example.org/\" TargetMode=\"External\"/>"
        "</Relationships>";
    // The second string is split into runs that have to be joined to "Fet och mager", without the
    // phonetic text that follows them. In the third, _x000D_ stands for a carriage return, so
    // together with the line break after it the text holds "\r\n".
    const QByteArray shared =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"3\" uniqueCount=\"3\">"
        "<si><t>Uppvärmning</t></si>"
        "<si><r><rPr><b/></rPr><t xml:space=\"preserve\">Fet </t></r><r><t>och mager</t></r>"
        "<rPh sb=\"0\" eb=\"1\"><t>phonetic</t></rPh></si>"
        "<si><t>rad_x000D_\nbrytning</t></si>"
        "</sst>";
    // The stated dimension ends at D4 though cells reach G7, so it cannot be trusted for the size.
    // A row without a number follows the one before it: after row 3 comes 4. The same goes for
    // cells: in row 7 the first cell is column 1, F7 moves to column 6 and the cell after it is
    // column 7.
    const QByteArray data =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<dimension ref=\"A1:D4\"/>"
        "<cols><col min=\"1\" max=\"2\" width=\"20.7109375\" customWidth=\"1\"/>"
        "<col min=\"3\" max=\"1024\" width=\"8.43\" customWidth=\"false\"/></cols>"
        "<sheetData>"
        "<row r=\"1\" spans=\"1:4\"><c r=\"A1\" t=\"s\" s=\"1\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
        "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" s=\"3\"/></row>"
        "<row r=\"2\"><c r=\"A2\"><v>1.5E-3</v></c><c r=\"B2\" t=\"n\"><v>-7</v></c>"
        "<c r=\"C2\"><f>A2*2</f><v>3.0000000000000001E-3</v></c>"
        "<c r=\"D2\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"b\"><v>1</v></c><c r=\"B3\" t=\"b\"><v>0</v></c>"
        "<c r=\"C3\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c><c r=\"D3\"><f>NOW()</f></c></row>"
        "<row><c t=\"inlineStr\"><is><t>inline å</t></is></c><c><v>42</v></c>"
        "<c t=\"inlineStr\"><is><r><t>run</t></r><r><t>s</t></r></is></c></row>"
        "<row r=\"7\"><c><v>1</v></c><c r=\"F7\"><v>2</v></c><c><v>3</v></c></row>"
        "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"A1:B1\"/></mergeCells></worksheet>";
    // The dimension names A1 although the sheet has no cell at all; the sheet must still come
    // back, and empty.
    const QByteArray empty =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<dimension ref=\"A1\"/><sheetData/></worksheet>";
    const QString file = craft({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                                {QStringLiteral("_rels/.rels"), rels},
                                {QStringLiteral("xl/workbook.xml"), workbook},
                                {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels},
                                {QStringLiteral("xl/sharedStrings.xml"), shared},
                                {QStringLiteral("xl/worksheets/data.xml"), data},
                                {QStringLiteral("xl/worksheets/empty.xml"), empty},
                                {QStringLiteral("xl/chartsheets/sheet1.xml"), "<chartsheet/>"}});

    QString error;
    const std::optional<Workbook> book = ReadXlsx(file, &error);
    ASSERT_TRUE(book.has_value()) << error.toStdString();
    // The workbook lists three sheets but the chart sheet has no cells to read and is left out, so
    // "Tomt & klart" is at index 1 and not 2.
    ASSERT_EQ(book->sheets().size(), 2);
    const Sheet& s = book->sheets()[0];
    EXPECT_EQ(s.name(), QStringLiteral("Värden"));
    EXPECT_EQ(book->sheets()[1].name(), QStringLiteral("Tomt & klart"));
    EXPECT_TRUE(book->sheets()[1].cells().empty());

    struct Expect {
        int row;
        int column;
        QVariant value;
    };
    // An invalid QVariant stands for a cell that must be empty: D1 has only a look, and D3 has a
    // formula without a cached value. The error cell C3 comes back as its text. The logical cells
    // are compared with doubles, because a read gives 1 and 0 and not bool.
    const std::vector<Expect> expected = {
        {1, 1, QStringLiteral("Uppvärmning")},
        {1, 2, QStringLiteral("Fet och mager")},
        {1, 3, QStringLiteral("rad\r\nbrytning")},
        {1, 4, QVariant()},
        {2, 1, 0.0015},
        {2, 2, -7.0},
        {2, 3, 0.003},
        {2, 4, QStringLiteral("ab")},
        {3, 1, 1.0},
        {3, 2, 0.0},
        {3, 3, QStringLiteral("#DIV/0!")},
        {3, 4, QVariant()},
        {4, 1, QStringLiteral("inline å")},
        {4, 2, 42.0},
        {4, 3, QStringLiteral("runs")},
        {7, 1, 1.0},
        {7, 6, 2.0},
        {7, 7, 3.0},
    };
    for (const Expect& e : expected)
        EXPECT_EQ(s.value(e.row, e.column), e.value) << e.row << "," << e.column;
    // The list above has 18 positions, two of them empty, which leaves 16. The count also catches
    // cells that were read into places the list does not look at.
    EXPECT_EQ(s.cells().size(), 16u);
    // One col element covers columns 1 to 2 and must give its width to both. The range from column
    // 3 to 1024 says that its width is not a custom one, so it counts as the default and reads as
    // 0.
    EXPECT_EQ(s.columnWidth(1), 20.7109375);
    EXPECT_EQ(s.columnWidth(2), 20.7109375);
    EXPECT_EQ(s.columnWidth(3), 0);
}

// Each damaged file must give both an empty result and a reason. A workbook with some cells
// silently missing would be worse, since a caller could go on and work with it.
TEST_F(WorkbookTest, DamagedFilesGiveNothingWithAReason)
{
    // A good file to cut and spoil.
    Workbook good;
    Sheet& g = good.addSheet(QStringLiteral("Data"));
    // The varied numbers and texts make the file large enough for the cuts and the changed byte to
    // fall in real content; the size check below guards that.
    for (int r = 1; r <= 200; ++r) {
        g.setNumber(r, 1, r * 0.37);
        g.setText(r, 2, QStringLiteral("text %1").arg(r * 7919));
    }
    ASSERT_TRUE(WriteXlsx(good, path(QStringLiteral("good.xlsx"))));
    const QByteArray goodBytes = fileBytes(path(QStringLiteral("good.xlsx")));
    ASSERT_GT(goodBytes.size(), 1000);

    const QByteArray rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    const QByteArray workbook =
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray workbookRels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "</Relationships>";
    // Gives the smallest set of parts that leads to one worksheet, so each case only has to supply
    // its XML. The sheet must stay the last part, because the case without a sheet part removes it
    // with pop_back.
    auto withSheet = [&](const QByteArray& sheetXml) {
        return std::vector<ZipPart>{{QStringLiteral("_rels/.rels"), rels},
                                    {QStringLiteral("xl/workbook.xml"), workbook},
                                    {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels},
                                    {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml}};
    };
    const QByteArray sheetHead = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    const QByteArray sheetTail = "</sheetData></worksheet>";

    // The label is printed with a failed check, since a loop over many files would otherwise not
    // show which one it was.
    struct Case {
        const char* what;
        QString file;
    };
    std::vector<Case> cases;
    cases.push_back({"missing", path(QStringLiteral("missing.xlsx"))});
    putFileBytes(path(QStringLiteral("text.xlsx")), "Det här är ingen arbetsbok.\n");
    cases.push_back({"not a zip", path(QStringLiteral("text.xlsx"))});
    putFileBytes(path(QStringLiteral("zero.xlsx")), QByteArray());
    cases.push_back({"empty file", path(QStringLiteral("zero.xlsx"))});
    // A zip archive has its directory at the end, so the loss of even one byte damages it. The
    // cuts run from a third of the file to all but the last byte, and the length is part of the
    // name so that the files do not replace each other.
    for (const qsizetype cut : {goodBytes.size() / 3, goodBytes.size() / 2, goodBytes.size() - 30, goodBytes.size() - 1}) {
        const QString name = QStringLiteral("cut%1.xlsx").arg(cut);
        putFileBytes(path(name), goodBytes.left(cut));
        cases.push_back({"truncated", path(name)});
    }
    QByteArray flipped = goodBytes;
    // An exclusive or with a value other than zero is sure to change the byte, whatever it was;
    // writing a fixed value could by chance leave the file as it was.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x55);
    putFileBytes(path(QStringLiteral("flipped.xlsx")), flipped);
    cases.push_back({"a changed byte", path(QStringLiteral("flipped.xlsx"))});
    cases.push_back({"zip without workbook",
                     craft({{QStringLiteral("readme.txt"), "hello"}}, QStringLiteral("noworkbook.xlsx"))});
    // Here the relation still names the worksheet but the archive does not have it. The next case
    // is the reverse: the workbook names a relation, and the part that would list it is not there.
    std::vector<ZipPart> withoutSheet = withSheet({});
    withoutSheet.pop_back();
    cases.push_back({"sheet part missing", craft(withoutSheet, QStringLiteral("nosheet.xlsx"))});
    cases.push_back({"sheet relation missing",
                     craft({{QStringLiteral("_rels/.rels"), rels}, {QStringLiteral("xl/workbook.xml"), workbook}},
                           QStringLiteral("norels.xlsx"))});
    // The cell element is never closed, so the XML breaks off in the middle of a row whose value
    // has already been seen. That value must not be handed out.
    cases.push_back({"not well-formed", craft(withSheet(sheetHead + "<row><c><v>1</v></row>" + sheetTail),
                                              QStringLiteral("badxml.xlsx"))});
    // The cell points to shared text 0 in an archive with no table of shared texts. An empty cell
    // in its place would hide the loss.
    cases.push_back({"shared text that is missing",
                     craft(withSheet(sheetHead + "<row><c t=\"s\"><v>0</v></c></row>" + sheetTail),
                           QStringLiteral("nostring.xlsx"))});
    // A parser that stops at the first bad character would read this as 12, so the whole text has
    // to be a number.
    cases.push_back({"number that is none",
                     craft(withSheet(sheetHead + "<row><c><v>12abc</v></c></row>" + sheetTail),
                           QStringLiteral("badnumber.xlsx"))});
    // XFD is the last column, 16384. XFE is 24 x 676 + 6 x 26 + 5 = 16385, one too many.
    cases.push_back({"cell beyond the last column",
                     craft(withSheet(sheetHead + "<row><c r=\"XFE1\"><v>1</v></c></row>" + sheetTail),
                           QStringLiteral("badref.xlsx"))});
    cases.push_back({"row beyond the last row",
                     craft(withSheet(sheetHead + "<row r=\"1048577\"><c><v>1</v></c></row>" + sheetTail),
                           QStringLiteral("badrow.xlsx"))});
    cases.push_back({"workbook not well-formed",
                     craft({{QStringLiteral("_rels/.rels"), rels}, {QStringLiteral("xl/workbook.xml"), "<workbook><sheets>"}},
                           QStringLiteral("badworkbook.xlsx"))});

    for (const Case& c : cases) {
        // Declared inside the loop so that a reason left by an earlier file cannot pass for this
        // one's.
        QString error;
        const std::optional<Workbook> book = ReadXlsx(c.file, &error);
        EXPECT_FALSE(book.has_value()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

// A part whose data is longer, or shorter, than the archive's directory says is damaged, and the reason
// says which (libzip itself has no error for the first and said "No error").
TEST_F(WorkbookTest, APartWhoseDataDisagreesWithTheDirectoryIsRefusedWithTheReason)
{
    Workbook good;
    Sheet& g = good.addSheet(QStringLiteral("Data"));
    for (int r = 1; r <= 50; ++r)
        g.setNumber(r, 1, r * 0.5);
    ASSERT_TRUE(WriteXlsx(good, path(QStringLiteral("good.xlsx"))));
    const QByteArray bytes = fileBytes(path(QStringLiteral("good.xlsx")));
    const QByteArray part = "xl/worksheets/sheet1.xml";
    // The unpacked size of the part in its local header and in the directory, both, so that the archive
    // is consistent and only the data disagrees.
    auto withSize = [&](qint64 delta) {
        // Works on a copy, so each case starts from the good file and the changes do not add up.
        QByteArray b = bytes;
        auto patch = [&](const QByteArray& signature, int sizeAt, int nameAt) {
            // Goes through the archive from one signature to the next and starts each search 4
            // bytes on, past the signature just found. Headers whose name is not the wanted part
            // are left alone, so only the worksheet's size changes.
            for (qsizetype at = b.indexOf(signature); at >= 0; at = b.indexOf(signature, at + 4)) {
                if (b.mid(at + nameAt, part.size()) != part)
                    continue;
                quint32 size = 0;
                // The position has no sure alignment for a 32-bit number, so it is copied out and
                // back and not read through a cast pointer. Zip stores the size with the low byte
                // first, so the copy gives the right number only on a machine that does the same.
                std::memcpy(&size, b.constData() + at + sizeAt, 4);
                // The sum is made in 64 signed bits so that a negative difference works before the
                // result goes back to 32 unsigned bits.
                size = quint32(qint64(size) + delta);
                std::memcpy(b.data() + at + sizeAt, &size, 4);
            }
        };
        // In a local header the unpacked size is at byte 22 and the name at 30; in a directory
        // entry they are at 24 and 46. The length 4 is given with each signature so that exactly
        // those bytes are searched for.
        patch(QByteArray("PK\x03\x04", 4), 22, 30);
        patch(QByteArray("PK\x01\x02", 4), 24, 46);
        return b;
    };
    struct Case { qint64 delta; const char* reason; };
    // With -100 the archive states 100 bytes fewer than the data unpacks to, so the data is longer
    // than stated. With +100 the data ends before the stated size is reached.
    for (const Case& c : {Case{-100, "longer than"}, Case{+100, ""}}) {
        SCOPED_TRACE(c.delta);
        ASSERT_TRUE(putFileBytes(path(QStringLiteral("sized.xlsx")), withSize(c.delta)));
        QString error;
        EXPECT_FALSE(ReadXlsx(path(QStringLiteral("sized.xlsx")), &error).has_value());
        EXPECT_TRUE(error.contains(QString::fromLatin1(part))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.reason))) << error.toStdString();
        // A reason that says there is no error, or a message that stops after its colon, would
        // tell the user nothing, so both count as failures even though a text was given.
        EXPECT_FALSE(error.contains(QStringLiteral("No error"))) << error.toStdString();
        EXPECT_FALSE(error.endsWith(QStringLiteral(": "))) << error.toStdString();
    }
}

// Covers two ways to fail, a write that stops partway and a folder that does not exist. The first
// must leave the old file byte for byte.
TEST_F(WorkbookTest, AFailedWriteLeavesTheOldFile)
{
    Workbook old;
    old.addSheet(QStringLiteral("Gammal")).setText(1, 1, QStringLiteral("gammalt"));
    ASSERT_TRUE(WriteXlsx(old, path()));
    const QByteArray before = fileBytes(path());

    Workbook big;
    Sheet& s = big.addSheet(QStringLiteral("Ny"));
    // The texts differ from row to row so that compression cannot shrink them below the limit set
    // further down. If the new file fitted in it, the write would succeed and nothing would be
    // tested.
    for (int r = 1; r <= 2000; ++r)
        s.setText(r, 1, QStringLiteral("värde %1 som inte packas ihop så lätt %2").arg(r).arg(r * 104729 % 9973));
    {
        // The limit is 100 bytes above the size of the old file, far too little for the new one.
        // The inner block ends the life of this object before the files are compared.
        testing::DiskFull full(static_cast<rlim_t>(before.size()) + 100);
        if (!full.active())
            GTEST_SKIP() << "the file-size limit cannot be set here";
        QString error;
        EXPECT_FALSE(WriteXlsx(big, path(), &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(fileBytes(path()), before);
    // Only the old file may be left. A partly written temporary file in the folder would show here
    // as a second name.
    EXPECT_EQ(filesIn(dir_.path()), QStringList{QStringLiteral("book.xlsx")});

    QString error;
    // The writer does not create missing folders; it reports them as an error.
    EXPECT_FALSE(WriteXlsx(big, dir_.filePath(QStringLiteral("no/such/folder/book.xlsx")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// Every window that saves a workbook goes through one routine: a name without a suffix gets ".xlsx", a
// name with one (even another) is kept as the user typed it, a cancel writes nothing, and a failure
// reaches the caller's message with the path and the reason.
TEST_F(WorkbookTest, SaveWorkbookAsAddsTheSuffixOnlyWhereTheNameHasNone)
{
    Workbook book;
    book.addSheet(QStringLiteral("Blad")).setNumber(1, 1, 42);
    // The interesting cases are "resultat.xls", where another suffix is kept and the file still
    // holds .xlsx content, and "mapp.v2/resultat", where the dot belongs to the folder and must
    // not be taken for a suffix of the file.
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"resultat", "resultat.xlsx"},
        {"resultat.xlsx", "resultat.xlsx"},
        {"resultat.XLSX", "resultat.XLSX"},
        {"resultat.xls", "resultat.xls"},
        {"mapp.v2/resultat", "mapp.v2/resultat.xlsx"},
    };
    // The folder has to exist beforehand, since the write fails in a missing one.
    QDir(dir_.path()).mkpath(QStringLiteral("mapp.v2"));
    for (const auto& c : cases) {
        testing::ScriptedPrompt prompt;
        // The answer has to be queued before the call, because SaveWorkbookAs asks while it runs.
        prompt.file(path(QString::fromUtf8(c.chosen)));
        bool failed = false;
        const std::optional<QString> saved =
            SaveWorkbookAs(book, prompt, FileChoice{QStringLiteral("Spara"), {}, {}, {}}, QStringLiteral("Ersätta?"),
                           [&](const QString&, const QString&) { failed = true; });
        EXPECT_FALSE(failed) << c.chosen;
        ASSERT_TRUE(saved.has_value()) << c.chosen;
        EXPECT_EQ(*saved, path(QString::fromUtf8(c.written)));
        const std::optional<Workbook> back = ReadXlsx(*saved);
        ASSERT_TRUE(back.has_value()) << c.chosen;
        EXPECT_EQ(back->sheets().at(0).number(1, 1), 42.0);
        // Exactly one prompt, the save dialog. The replace question must not appear, since no file
        // of the final name exists yet.
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].kind, testing::ScriptedPrompt::Kind::Save);
        EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Spara"));
        // The first two cases end in the same file name. Removing the file lets each case start
        // without one, so what is read back comes from its own save.
        QFile::remove(*saved);
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("resultat"))));
}

// A cancel and a failure both return nothing; only the callback tells them apart, so the test
// counts its calls.
TEST_F(WorkbookTest, SaveWorkbookAsWritesNothingOnCancelAndReportsAFailure)
{
    Workbook book;
    book.addSheet(QStringLiteral("Blad")).setText(1, 1, QStringLiteral("x"));
    int failures = 0;
    const WorkbookWriteFailed count = [&](const QString&, const QString&) { ++failures; };
    // A cancelled choice can arrive as no value or as an empty name. Both must end quietly; an
    // empty name that got the suffix added would otherwise become a file called ".xlsx".
    for (const std::optional<QString>& cancel : {std::optional<QString>(), std::optional<QString>(QString())}) {
        testing::ScriptedPrompt prompt;
        prompt.file(cancel);
        EXPECT_FALSE(SaveWorkbookAs(book, prompt, {}, QStringLiteral("Ersätta?"), count).has_value());
    }
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(filesIn(dir_.path()).isEmpty());

    testing::ScriptedPrompt prompt;
    // The folder is missing, so the write fails. The callback must get the path with the added
    // suffix, since that is the file the program tried to write.
    prompt.file(dir_.filePath(QStringLiteral("saknas/bok")));
    QString failedPath;
    QString reason;
    EXPECT_FALSE(SaveWorkbookAs(book, prompt, {}, QStringLiteral("Ersätta?"), [&](const QString& p, const QString& e) {
                     failedPath = p;
                     reason = e;
                 }).has_value());
    EXPECT_EQ(failedPath, dir_.filePath(QStringLiteral("saknas/bok.xlsx")));
    EXPECT_FALSE(reason.isEmpty());
}

// The dialog asked about replacing the name as typed only: a workbook that the added ".xlsx" names is
// replaced after a yes, and a no writes nothing and keeps it. A name typed with its suffix is the dialog's
// own business and is not asked again.
TEST_F(WorkbookTest, SaveWorkbookAsReplacesTheFileItsSuffixNamesOnlyAfterAYes)
{
    Workbook book;
    book.addSheet(QStringLiteral("Blad")).setNumber(1, 1, 7);
    const QString typed = path(QStringLiteral("resultat"));
    const QString file = typed + QStringLiteral(".xlsx");
    // ASSERT_TRUE is possible here because the lambda returns nothing; on failure it leaves only
    // the lambda, not the test. The file is closed when f goes out of scope, so the content is on
    // disk before the next step.
    const auto put = [&] {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    };
    // Compares the content and not just the existence of the file, since a replaced workbook has
    // the same name.
    const auto kept = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.readAll() == "kept";
    };
    // The typed name itself does not exist, only the one with the suffix, so the dialog had no
    // reason to ask about it and the question falls to SaveWorkbookAs.
    put();
    {
        testing::ScriptedPrompt prompt;
        prompt.file(typed);
        prompt.answer(Answer::No);
        EXPECT_FALSE(SaveWorkbookAs(book, prompt, {}, QStringLiteral("Ersätta?"), {}).has_value());
        EXPECT_TRUE(prompt.showed(QStringLiteral("Ersätta?")));
        EXPECT_TRUE(kept());
    }
    {
        testing::ScriptedPrompt prompt;
        prompt.file(typed);
        prompt.answer(Answer::Yes);
        // The empty callback is enough here because the write is expected to succeed. The result
        // is compared with the suffixed path, not the typed one.
        EXPECT_EQ(SaveWorkbookAs(book, prompt, {}, QStringLiteral("Ersätta?"), {}), file);
        EXPECT_FALSE(kept());
        EXPECT_TRUE(ReadXlsx(file).has_value());
    }
    // The yes above replaced the content, so the marker file is put back for the last case.
    put();
    {
        testing::ScriptedPrompt prompt;
        prompt.file(file);
        EXPECT_EQ(SaveWorkbookAs(book, prompt, {}, QStringLiteral("Ersätta?"), {}), file);
        EXPECT_FALSE(prompt.showed(QStringLiteral("Ersätta?")));
        EXPECT_TRUE(ReadXlsx(file).has_value());
    }
}

// Bold cells and number formats reach the file as cell formats of the styles part, each look once.
TEST_F(WorkbookTest, BoldCellsAndNumberFormatsAreWrittenAsCellFormats)
{
    Workbook book;
    Sheet& sheet = book.addSheet(QStringLiteral("Blad"));
    sheet.setText(1, 1, QStringLiteral("Rubrik"));
    sheet.setBold(1, 1);
    // Three looks are used in five cells: bold in A1, "0.00" in A2 and A4, "0.0" in A3. They are
    // numbered 1, 2, 3 in the order they are met, and number 0 is the plain look, which makes the
    // four cell formats checked below. A4 reuses number 2.
    sheet.setNumber(2, 1, 50);
    sheet.setNumberFormat(2, 1, QStringLiteral("0.00"));
    sheet.setNumber(3, 1, 30000);
    sheet.setNumberFormat(3, 1, QStringLiteral("0.0"));
    sheet.setNumber(4, 1, 12.5);
    sheet.setNumberFormat(4, 1, QStringLiteral("0.00"));
    sheet.setNumber(5, 1, 1);
    sheet.setNumberFormat(5, 1, QStringLiteral("0.00"));
    // An empty format takes the format away again, so the look is plain as before and A5 is
    // written without a style number.
    sheet.setNumberFormat(5, 1, QString());
    EXPECT_TRUE(sheet.style(5, 1).isPlain());
    EXPECT_EQ(sheet.style(4, 1).numberFormat, QStringLiteral("0.00"));
    QString error;
    ASSERT_TRUE(WriteXlsx(book, path(), &error)) << error.toStdString();
    ZipReader zip;
    ASSERT_TRUE(zip.open(fileBytes(path())));
    const QString styles = QString::fromUtf8(zip.read(QStringLiteral("xl/styles.xml")).value_or(QByteArray()));
    // Number format ids below 164 are reserved for built-in formats, so the workbook's own start
    // there and count up.
    EXPECT_TRUE(styles.contains(QStringLiteral("<numFmt numFmtId=\"164\" formatCode=\"0.00\"/>"))) << styles.toStdString();
    EXPECT_TRUE(styles.contains(QStringLiteral("<numFmt numFmtId=\"165\" formatCode=\"0.0\"/>")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<cellXfs count=\"4\">")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<b/>")));
    const QString cells = QString::fromUtf8(zip.read(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray()));
    EXPECT_TRUE(cells.contains(QStringLiteral("<c r=\"A1\" s=\"1\" t=\"s\">")));
    EXPECT_TRUE(cells.contains(QStringLiteral("<c r=\"A2\" s=\"2\">")));
    EXPECT_TRUE(cells.contains(QStringLiteral("<c r=\"A3\" s=\"3\">")));
    EXPECT_TRUE(cells.contains(QStringLiteral("<c r=\"A4\" s=\"2\">")));
    EXPECT_TRUE(cells.contains(QStringLiteral("<c r=\"A5\"><v>1</v>")));
    // The values read back as before.
    const std::optional<Workbook> back = ReadXlsx(path());
    ASSERT_TRUE(back.has_value());
    // The format only affects how the number is shown; the stored value stays 30000 and is not
    // turned into the text "30000.0".
    EXPECT_EQ(back->sheets()[0].number(3, 1), 30000.0);
}

// A workbook as a spreadsheet program leaves it after the user worked in it: a formula, a cell with a
// look of its own, shared texts, a second sheet, a calculation chain and parts the layer knows nothing of.
std::vector<ZipPart> userWorkbook()
{
    // Each of these entries names a part by its path. When an update removes a part, its entry
    // here has to go too, or the package describes something it does not contain.
    const QByteArray contentTypes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
        "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>"
        "</Types>";
    const QByteArray rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    const QByteArray workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
        "<sheet name=\"Serie\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Egen\" sheetId=\"2\" r:id=\"rId2\"/></sheets>"
        "<calcPr calcId=\"191029\"/></workbook>";
    const QByteArray workbookRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>"
        "</Relationships>";
    // The user's look is cell format 1: a yellow fill with a percent format under id 164. Because
    // 164 is taken, a format added by an update has to get 165, or the user's percent cell would
    // change its meaning.
    const QByteArray styles =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"0.0%\"/></numFmts>"
        "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
        "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFFFF00\"/></patternFill></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFill=\"1\" applyNumberFormat=\"1\"/></cellXfs>"
        "</styleSheet>";
    const QByteArray strings =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"2\" uniqueCount=\"2\">"
        "<si><t>KR7 filer</t></si><si><t>Summa</t></si></sst>";
    // Row 3 is missing, so a cell written there needs a new row between 2 and 4. Row 2 starts at
    // B2, which tests putting a cell in front of an existing one. The row heights, the x14ac
    // attribute and the page margins are things an update must carry over without knowing them.
    const QByteArray sheet1 =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\" mc:Ignorable=\"x14ac\">"
        "<dimension ref=\"A1:C4\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"15\" x14ac:dyDescent=\"0.25\"/>"
        "<sheetData>"
        "<row r=\"1\" spans=\"1:2\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>7</v></c></row>"
        "<row r=\"2\" spans=\"1:3\" ht=\"30\" customHeight=\"1\"><c r=\"B2\" s=\"1\"><v>0.25</v></c><c r=\"C2\"><f>B1*2</f><v>14</v></c></row>"
        "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>1</v></c><c r=\"B4\"><f>SUM(F7:F9)</f><v>0</v></c></row>"
        "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
        "</worksheet>";
    const QByteArray sheet2 =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetData><row r=\"1\"><c r=\"A1\"><v>99</v></c></row></sheetData></worksheet>";
    const QByteArray calcChain =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<c r=\"C2\" i=\"1\"/><c r=\"B4\"/></calcChain>";
    // The order is part of the contract with the tests: the test of the named sheets takes the
    // first worksheet as element 6 of this list. New parts belong at the end.
    return {{QStringLiteral("[Content_Types].xml"), contentTypes},
            {QStringLiteral("_rels/.rels"), rels},
            {QStringLiteral("xl/workbook.xml"), workbook},
            {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels},
            {QStringLiteral("xl/styles.xml"), styles},
            {QStringLiteral("xl/sharedStrings.xml"), strings},
            {QStringLiteral("xl/worksheets/sheet1.xml"), sheet1},
            {QStringLiteral("xl/worksheets/sheet2.xml"), sheet2},
            {QStringLiteral("xl/calcChain.xml"), calcChain},
            {QStringLiteral("customXml/item1.xml"), QByteArray("<egen>data</egen>")}};
}

// The cells cover the places a value can go: a new column in an existing row, a new row between
// two others, new rows after the last, over a cell with a look, and in front of one.
TEST_F(WorkbookTest, CellsWrittenIntoAUsersWorkbookKeepItsFormulasLooksAndParts)
{
    const std::vector<ZipPart> original = userWorkbook();
    const QString file = craft(original, QStringLiteral("serie.xlsx"));
    Sheet cells;
    cells.setText(1, 6, QStringLiteral("PROJ_2.KR7 & <b>"));
    cells.setNumber(7, 6, 12.5);
    cells.setNumberFormat(7, 6, QStringLiteral("0.00"));
    cells.setNumber(8, 6, 30000);
    cells.setNumberFormat(8, 6, QStringLiteral("0.0"));
    cells.setText(3, 1, QStringLiteral("Rubrik"));
    cells.setBold(3, 1);
    cells.setNumber(2, 2, 0.5);  // over the user's yellow percent cell
    cells.setNumber(2, 1, 1);    // before it in the same row
    QString error;
    ASSERT_TRUE(UpdateXlsx(file, cells, &error)) << error.toStdString();

    ZipReader zip;
    ASSERT_TRUE(zip.open(fileBytes(file)));
    EXPECT_FALSE(zip.contains(QStringLiteral("xl/calcChain.xml")));
    // Skips the parts an update has reason to change; the others must be the same byte for byte.
    // The shared texts are among those, so new texts cannot have been added to that table and have
    // to be stored in the cells themselves.
    for (const ZipPart& part : original) {
        if (part.name.contains(u"calcChain") || part.name == u"xl/worksheets/sheet1.xml" || part.name == u"xl/styles.xml"
            || part.name == u"[Content_Types].xml" || part.name == u"xl/_rels/workbook.xml.rels")
            continue;
        EXPECT_EQ(zip.read(part.name).value_or(QByteArray()), part.bytes) << part.name.toStdString();
    }
    const QString types = QString::fromUtf8(zip.read(QStringLiteral("[Content_Types].xml")).value_or(QByteArray()));
    EXPECT_FALSE(types.contains(u"calcChain"));
    EXPECT_TRUE(types.contains(u"sheet2.xml"));
    const QString rels = QString::fromUtf8(zip.read(QStringLiteral("xl/_rels/workbook.xml.rels")).value_or(QByteArray()));
    // The relation has to go together with the part it leads to, while its neighbours stay.
    EXPECT_FALSE(rels.contains(u"calcChain"));
    EXPECT_TRUE(rels.contains(u"sharedStrings.xml"));

    const QString sheet = QString::fromUtf8(zip.read(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray()));
    EXPECT_TRUE(sheet.contains(u"<c r=\"C2\"><f>B1*2</f><v>14</v></c>"));
    // The formula sums F7 to F9, where the update has just put 12.5 and 30000, yet its cached
    // value stays 0. An update does not calculate, so ReadXlsx gives the old result until a
    // spreadsheet program has recalculated and saved the file.
    EXPECT_TRUE(sheet.contains(u"<c r=\"B4\"><f>SUM(F7:F9)</f><v>0</v></c>"));
    EXPECT_TRUE(sheet.contains(u"<c r=\"B2\" s=\"1\"><v>0.5</v></c>"));  // the user's look stays
    // A2 has to come before B2, since cells stand in column order within their row. The row's
    // spans attribute is gone, because the range it stated may no longer fit, while the height
    // stays.
    EXPECT_TRUE(sheet.contains(u"<row r=\"2\" ht=\"30\" customHeight=\"1\"><c r=\"A2\"><v>1</v></c><c r=\"B2\""));
    EXPECT_TRUE(sheet.contains(u"<row r=\"1\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" t=\"s\"><v>0</v></c>"));
    // The used range grows from A1:C4 to A1:F8: F1 and F7 set the column and F8 sets the row.
    EXPECT_TRUE(sheet.contains(u"<dimension ref=\"A1:F8\"/>"));
    EXPECT_TRUE(sheet.contains(u"mc:Ignorable=\"x14ac\""));
    EXPECT_TRUE(sheet.contains(u"<pageMargins"));

    const QString styles = QString::fromUtf8(zip.read(QStringLiteral("xl/styles.xml")).value_or(QByteArray()));
    // Two formats were used but only "0.0" is added here, as "0.00" is one of the built-in formats
    // and needs no entry. The user's percent format keeps its id.
    EXPECT_TRUE(styles.contains(u"<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"0.0%\"/><numFmt numFmtId=\"165\" formatCode=\"0.0\"/></numFmts>"))
        << styles.toStdString();
    EXPECT_TRUE(styles.contains(u"<fonts count=\"2\">"));
    // The bold font is the workbook's own font with bold added, so a heading written by the
    // program keeps the user's typeface and size.
    EXPECT_TRUE(styles.contains(u"<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font>"));
    // The user's two formats plus one each for "0.00", "0.0" and bold. New ones go after the old,
    // since the cells refer to them by position.
    EXPECT_TRUE(styles.contains(u"<cellXfs count=\"5\">"));
    EXPECT_TRUE(styles.contains(u"<fgColor rgb=\"FFFFFF00\"/>"));

    // Read back: the old cells and the new.
    const std::optional<Workbook> back = ReadXlsx(file, &error);
    ASSERT_TRUE(back.has_value()) << error.toStdString();
    ASSERT_EQ(back->sheets().size(), 2);
    const Sheet& s = back->sheets()[0];
    EXPECT_EQ(s.text(1, 1), QStringLiteral("KR7 filer"));
    EXPECT_EQ(s.text(1, 6), QStringLiteral("PROJ_2.KR7 & <b>"));
    EXPECT_EQ(s.number(7, 6), 12.5);
    EXPECT_EQ(s.number(8, 6), 30000.0);
    EXPECT_EQ(s.text(3, 1), QStringLiteral("Rubrik"));
    EXPECT_EQ(s.number(2, 3), 14.0);
    EXPECT_EQ(s.text(4, 1), QStringLiteral("Summa"));
    EXPECT_EQ(back->sheets()[1].number(1, 1), 99.0);

    // A second run into the same file adds to it again.
    Sheet more;
    // Row 7 now exists because of the first run, so this cell joins it and must not push out the
    // 12.5 in F7.
    more.setNumber(7, 9, 3);
    ASSERT_TRUE(UpdateXlsx(file, more, &error)) << error.toStdString();
    const std::optional<Workbook> again = ReadXlsx(file, &error);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->sheets()[0].number(7, 9), 3.0);
    EXPECT_EQ(again->sheets()[0].number(7, 6), 12.5);
}

// Emptying cells of a user's workbook: the value goes, the user's look of the cell stays, and the other
// cells of the row, the other rows and the other sheet stay as they were; a cell emptied and written
// again keeps the value, and emptying a cell that is not there adds nothing.
TEST_F(WorkbookTest, CellsEmptiedInAUsersWorkbookLoseTheirValuesAndKeepTheirLooks)
{
    const QString file = craft(userWorkbook(), QStringLiteral("tom.xlsx"));
    Sheet cells;
    // The sheet never held this cell, but clear still has to note it: what matters is the cell at
    // that place in the file, which the sheet knows nothing of.
    cells.clear(1, 1);              // a shared text; B1 stays
    cells.clear(2, 2);              // the user's yellow percent cell, in a row that gets nothing new
    cells.setText(4, 1, QString()); // an empty text empties too
    cells.clear(4, 2);
    // Writing a value takes the cell off the list of emptied ones, so the order of the calls
    // decides. Here the 3 wins, and it replaces the user's formula in B4.
    cells.setNumber(4, 2, 3);       // written again after emptying
    cells.clear(9, 9);              // nothing there
    QString error;
    ASSERT_TRUE(UpdateXlsx(file, cells, &error)) << error.toStdString();
    ZipReader zip;
    ASSERT_TRUE(zip.open(fileBytes(file)));
    const QString sheet = QString::fromUtf8(zip.read(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray()));
    // A1 had no look, so nothing of it needs to stay and the element disappears. B2 below has
    // style 1 and stays as an empty element, since that is the only place where its look is kept.
    EXPECT_TRUE(sheet.contains(u"<row r=\"1\" x14ac:dyDescent=\"0.25\"><c r=\"B1\"><v>7</v></c></row>")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"<row r=\"2\" ht=\"30\" customHeight=\"1\"><c r=\"B2\" s=\"1\"/><c r=\"C2\"><f>B1*2</f><v>14</v></c></row>"))
        << sheet.toStdString();
    // I9 is row 9, column 9. Emptying it must not create a row or a cell just to hold nothing.
    EXPECT_FALSE(sheet.contains(u"r=\"I9\""));
    const std::optional<Workbook> back = ReadXlsx(file, &error);
    ASSERT_TRUE(back.has_value()) << error.toStdString();
    const Sheet& s = back->sheets()[0];
    for (const auto& [row, column] : {std::pair{1, 1}, {2, 2}, {4, 1}})
        EXPECT_FALSE(s.value(row, column).isValid()) << row << "," << column;
    EXPECT_EQ(s.number(1, 2), 7.0);
    EXPECT_EQ(s.number(2, 3), 14.0);
    EXPECT_EQ(s.number(4, 2), 3.0);
    EXPECT_EQ(back->sheets()[1].number(1, 1), 99.0);
}

// UpdateXlsx changes an existing workbook and never starts a new one: a file that is no workbook
// keeps its bytes, and a missing file is not created.
TEST_F(WorkbookTest, CellsAreNotWrittenIntoAFileThatIsNoWorkbook)
{
    const QString file = path(QStringLiteral("trasig.xlsx"));
    ASSERT_TRUE(putFileBytes(file, QByteArray("inte en arbetsbok")));
    Sheet cells;
    cells.setNumber(1, 1, 1);
    QString error;
    EXPECT_FALSE(UpdateXlsx(file, cells, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(file), QByteArray("inte en arbetsbok"));
    EXPECT_FALSE(UpdateXlsx(path(QStringLiteral("saknas.xlsx")), cells, &error));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("saknas.xlsx"))));
}

TEST_F(WorkbookTest, NamedSheetsOfAUsersWorkbookAreRenamedAddedAndWrittenKeepingTheOthers)
{
    const std::vector<ZipPart> original = userWorkbook();
    const QString file = craft(original, QStringLiteral("flera.xlsx"));
    WorkbookChanges changes;
    // The old name is found ignoring case, so "egen" matches the sheet "Egen".
    changes.renames.append({QStringLiteral("egen"), QStringLiteral("Indata")});
    changes.added << QStringLiteral("Ny & <sida>") << QStringLiteral("Tredje");
    // Renames are made first and new sheets added next, so the cells must be addressed by the
    // names that hold after that: "Indata" and not "Egen", and the added sheet by its own name.
    Sheet into(QStringLiteral("Indata"));
    into.setNumber(3, 2, 42);
    into.setBold(3, 2);
    Sheet added(QStringLiteral("Ny & <sida>"));
    added.setText(1, 1, QStringLiteral("hej"));
    changes.cells << into << added;
    QString error;
    ASSERT_TRUE(UpdateXlsx(file, changes, &error)) << error.toStdString();
    EXPECT_EQ(SheetNames(file).value_or(QStringList()),
              (QStringList{QStringLiteral("Serie"), QStringLiteral("Indata"), QStringLiteral("Ny & <sida>"), QStringLiteral("Tredje")}));
    const std::optional<Workbook> back = ReadXlsx(file, &error);
    ASSERT_TRUE(back.has_value()) << error.toStdString();
    EXPECT_EQ(back->sheet(QStringLiteral("Indata"))->number(1, 1), 99.0);
    EXPECT_EQ(back->sheet(QStringLiteral("Indata"))->number(3, 2), 42.0);
    EXPECT_EQ(back->sheet(QStringLiteral("Ny & <sida>"))->text(1, 1), QStringLiteral("hej"));
    EXPECT_EQ(back->sheet(QStringLiteral("Tredje"))->lastRow(), 0);
    // The user's first sheet with its formulas is untouched.
    ZipReader zip;
    ASSERT_TRUE(zip.open(fileBytes(file)));
    // Element 6 of the parts is the first worksheet. No cells were meant for it, so it must be the
    // same to the byte.
    EXPECT_EQ(zip.read(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray()), original[6].bytes);
    // A sheet that is not there leaves the file as it was.
    const QByteArray before = fileBytes(file);
    WorkbookChanges wrong;
    // The sheet has no cells, so there would be nothing to write, but its name alone is enough to
    // refuse the whole update. The reason has to give that name.
    wrong.cells << Sheet(QStringLiteral("Saknas"));
    EXPECT_FALSE(UpdateXlsx(file, wrong, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Saknas")));
    EXPECT_EQ(fileBytes(file), before);
}

// A file the layer wrote itself takes cells the same way.
TEST_F(WorkbookTest, CellsWrittenIntoAWorkbookOfTheLayer)
{
    Workbook book;
    book.addSheet(QStringLiteral("Blad")).setText(1, 1, QStringLiteral("A"));
    ASSERT_TRUE(WriteXlsx(book, path()));
    Sheet cells;
    // B1 joins a row that exists and A5 needs a new one, so both ways are tried on the layer's
    // own, more compact XML.
    cells.setNumber(1, 2, 2);
    cells.setBold(1, 2);
    cells.setText(5, 1, QStringLiteral("E"));
    QString error;
    ASSERT_TRUE(UpdateXlsx(path(), cells, &error)) << error.toStdString();
    const std::optional<Workbook> back = ReadXlsx(path());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->sheets()[0].text(1, 1), QStringLiteral("A"));
    EXPECT_EQ(back->sheets()[0].number(1, 2), 2.0);
    EXPECT_EQ(back->sheets()[0].text(5, 1), QStringLiteral("E"));
}

// A logical cell has its own type in the file, so both the writer of new files and the update have
// to mark it with t="b" and not store a plain number.
TEST_F(WorkbookTest, LogicalValuesAreWrittenAsLogicalCellsNewAndIntoAUsersWorkbook)
{
    Workbook book;
    Sheet& sheet = book.addSheet(QStringLiteral("Blad"));
    sheet.setLogical(1, 1, true);
    sheet.setLogical(2, 1, false);
    // In memory the value is still a bool, although its number is 1 and its text TRUE.
    EXPECT_EQ(sheet.value(1, 1), QVariant(true));
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("TRUE"));
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("FALSE"));
    EXPECT_EQ(sheet.number(1, 1), 1.0);
    EXPECT_EQ(sheet.number(2, 1), 0.0);
    ASSERT_TRUE(WriteXlsx(book, path()));
    // Opens the file again at each call, so it shows the state at that moment and is called once
    // after the write and once after the update.
    auto sheetXml = [this] {
        ZipReader zip;
        EXPECT_TRUE(zip.open(fileBytes(path())));
        return QString::fromUtf8(zip.read(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray()));
    };
    QString xml = sheetXml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<c r=\"A1\" t=\"b\"><v>1</v></c>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<c r=\"A2\" t=\"b\"><v>0</v></c>"))) << xml.toStdString();
    Sheet cells;
    cells.setLogical(3, 2, true);
    QString error;
    ASSERT_TRUE(UpdateXlsx(path(), cells, &error)) << error.toStdString();
    xml = sheetXml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<c r=\"B3\" t=\"b\"><v>1</v></c>"))) << xml.toStdString();
    // Read back, a logical value is its number.
    const std::optional<Workbook> back = ReadXlsx(path());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->sheets()[0].number(1, 1), 1.0);
    EXPECT_EQ(back->sheets()[0].number(3, 2), 1.0);
}

}  // namespace
}  // namespace kr7::office

namespace kr7::office {
namespace {

// A fixture of its own for column widths and looks. Its path has no default name, so each test
// names its file.
class WorkbookColumnsTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Unpacks one part as text. A part that is missing gives an empty string, so a search in it
    // fails and prints the text it searched.
    static QString part(const QString& file, const QString& name)
    {
        ZipReader zip;
        EXPECT_TRUE(zip.open(testing::fileBytes(file)));
        return QString::fromUtf8(zip.read(name).value_or(QByteArray()));
    }
    QTemporaryDir dir_;
};

// The fitted width comes from the text as shown, that is after the number format and with the bold
// look, and only from the cells of that column.
TEST_F(WorkbookColumnsTest, FittedWidthsFollowTheLongestShownValue)
{
    Sheet sheet;
    // Without values there is nothing to measure, so the call returns the width the column already
    // has: 0 for an untouched one, and the 30 set by hand for the next.
    EXPECT_EQ(sheet.fitColumnWidth(1), 0.0);  // nothing to fit: the default stays
    sheet.setColumnWidth(2, 30);
    EXPECT_EQ(sheet.fitColumnWidth(2), 30.0);
    // Ten characters give (70 + 5) / 7 = 10.714, cut down to whole 256ths: 2742 / 256 =
    // 10.7109375. The bold width agrees with letters 1.1 times as wide: 13 x 7 x 1.1 + 5 = 105.1,
    // divided by 7 and cut gives 3843 / 256 = 15.01171875. The 300 characters stop at 255, the
    // widest a column can be.
    const struct {
        QString text;
        bool bold;
        double width;  // (characters x 7 px + 5 px) / 7 px, in 1/256
    } cases[] = {
        {QStringLiteral("1234567890"), false, 10.7109375},
        {QStringLiteral("Golvarea [m²]"), false, 13.7109375},
        {QStringLiteral("Golvarea [m²]"), true, 15.01171875},
        {QString(300, u'x'), false, 255},
    };
    for (const auto& c : cases) {
        Sheet s;
        // A shorter text above the measured one, so the result has to come from the longest value
        // and not from the first.
        s.setText(1, 3, QStringLiteral("ab"));
        s.setText(7, 3, c.text);
        s.setBold(7, 3, c.bold);
        s.setText(7, 4, QString(40, u'y'));  // another column does not count
        EXPECT_DOUBLE_EQ(s.fitColumnWidth(3), c.width) << c.text.left(20).toStdString();
    }
    // A number shows as its format gives it: 2 in "0.00" is four characters wide.
    Sheet n;
    n.setNumber(1, 1, 2);
    n.setNumberFormat(1, 1, QStringLiteral("0.00"));
    // "2.00" gives (4 x 7 + 5) / 7 = 4.714, cut to 4.7109375. Measured as the bare "2" the column
    // would be only 1.7109375 wide and too narrow for what it shows.
    EXPECT_DOUBLE_EQ(n.fitColumnWidth(1), 4.7109375);
}

TEST_F(WorkbookColumnsTest, AlignedCellsAndColumnLooksAreWrittenAsCellFormats)
{
    Workbook book;
    Sheet& sheet = book.addSheet(QStringLiteral("Blad"));
    sheet.setText(1, 1, QStringLiteral("Höger"));
    sheet.setAlignment(1, 1, HorizontalAlignment::Right, VerticalAlignment::Top);
    sheet.setNumber(1, 2, 5);
    sheet.setAlignment(1, 2, HorizontalAlignment::Center, VerticalAlignment::Top);
    // The column takes the look of its own cell, so the two must share one cell format: plain plus
    // two alignments makes the count of 3 checked below. The cell needs its look as well, because
    // a column's look only reaches the cells without a value.
    sheet.setColumnStyle(1, sheet.style(1, 1));
    sheet.setColumnWidth(1, 12.5);
    sheet.setColumnStyle(2, sheet.style(1, 2));
    EXPECT_EQ(sheet.columnStyle(2).horizontal, HorizontalAlignment::Center);
    EXPECT_TRUE(sheet.columnStyle(3).isPlain());
    const QString file = path(QStringLiteral("justerad.xlsx"));
    QString error;
    ASSERT_TRUE(WriteXlsx(book, file, &error)) << error.toStdString();
    const QString styles = part(file, QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains(QStringLiteral("<cellXfs count=\"3\">"))) << styles.toStdString();
    EXPECT_TRUE(styles.contains(QStringLiteral("applyAlignment=\"1\"><alignment horizontal=\"right\" vertical=\"top\"/></xf>")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<alignment horizontal=\"center\" vertical=\"top\"/>")));
    const QString cells = part(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    // Column 2 has a look but no width, so its element has no width attributes; writing a 0 there
    // would state a width that nobody set.
    EXPECT_TRUE(cells.contains(QStringLiteral("<cols><col min=\"1\" max=\"1\" width=\"12.5\" customWidth=\"1\" style=\"1\"/>"
                                              "<col min=\"2\" max=\"2\" style=\"2\"/></cols>")))
        << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("<c r=\"A1\" s=\"1\" t=\"s\">")));
    EXPECT_TRUE(cells.contains(QStringLiteral("<c r=\"B1\" s=\"2\">")));
    const std::optional<Workbook> back = ReadXlsx(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->sheets()[0].columnWidth(1), 12.5);
    EXPECT_EQ(back->sheets()[0].text(1, 1), QStringLiteral("Höger"));
}

// A user's sheet with a column range of its own: the columns set are cut out of it and keep the rest
// of its settings; the columns the program does not set stay as the user left them.
TEST_F(WorkbookColumnsTest, WidthsAndColumnLooksGoIntoAUsersSheetSplittingItsRanges)
{
    // One element sets columns 1 to 4 together, so a change to column 2 alone has to split it.
    // Column 7 is hidden and is not touched by the update.
    const QByteArray sheetWithCols =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>"
        "<cols><col min=\"1\" max=\"4\" width=\"20\" customWidth=\"1\" outlineLevel=\"1\"/><col min=\"7\" max=\"7\" width=\"3\" hidden=\"1\"/></cols>"
        "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>";
    const QByteArray sheetWithout =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetFormatPr defaultRowHeight=\"15\"/><sheetData/></worksheet>";
    // The layer writes the workbook first so that the relations, the content types and the styles
    // fit together; then only the two worksheet parts are exchanged.
    Workbook base;
    base.addSheet(QStringLiteral("Ett"));
    base.addSheet(QStringLiteral("Två"));
    const QString file = path(QStringLiteral("kolumner.xlsx"));
    ASSERT_TRUE(WriteXlsx(base, file));
    // The crafted sheet parts put in place of the layer's own.
    ZipReader zip;
    ASSERT_TRUE(zip.open(testing::fileBytes(file)));
    std::vector<ZipPart> parts;
    // Copies every part under its own name and in the same order and swaps only the two
    // worksheets, so the rest of the package stays consistent.
    for (const QString& name : zip.names())
        parts.push_back({name, name == u"xl/worksheets/sheet1.xml"   ? sheetWithCols
                               : name == u"xl/worksheets/sheet2.xml" ? sheetWithout
                                                                     : zip.read(name).value_or(QByteArray())});
    ASSERT_TRUE(testing::putFileBytes(file, MakeZip(parts).value_or(QByteArray())));

    WorkbookChanges changes;
    Sheet first(QStringLiteral("Ett"));
    first.setText(2, 2, QStringLiteral("Mitten"));
    first.setAlignment(2, 2, HorizontalAlignment::Center, VerticalAlignment::Top);
    first.setColumnWidth(2, 30);
    first.setColumnStyle(2, first.style(2, 2));
    Sheet second(QStringLiteral("Två"));
    second.setColumnWidth(1, 15);
    changes.cells << first << second;
    QString error;
    ASSERT_TRUE(UpdateXlsx(file, changes, &error)) << error.toStdString();
    const QString one = part(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    // The range 1 to 4 becomes 1, 2 and 3 to 4. The middle piece gets the new width and style but
    // keeps the outline level it had as part of the range, and the outer pieces keep all their
    // settings. The elements stay in column order and do not overlap.
    EXPECT_TRUE(one.contains(QStringLiteral("<cols><col min=\"1\" max=\"1\" width=\"20\" customWidth=\"1\" outlineLevel=\"1\"/>"
                                            "<col min=\"2\" max=\"2\" width=\"30\" customWidth=\"1\" outlineLevel=\"1\" style=\"1\"/>"
                                            "<col min=\"3\" max=\"4\" width=\"20\" customWidth=\"1\" outlineLevel=\"1\"/>"
                                            "<col min=\"7\" max=\"7\" width=\"3\" hidden=\"1\"/></cols><sheetData>")))
        << one.toStdString();
    // The text is stored in the cell itself and not in the shared table, and the cell shares style
    // 1 with its column.
    EXPECT_TRUE(one.contains(QStringLiteral("<c r=\"B2\" s=\"1\" t=\"inlineStr\">")));
    const QString two = part(file, QStringLiteral("xl/worksheets/sheet2.xml"));
    // This sheet had no cols element, so one is made. Its place is fixed by the format: after
    // sheetFormatPr and before sheetData.
    EXPECT_TRUE(two.contains(QStringLiteral("<sheetFormatPr defaultRowHeight=\"15\"/><cols><col min=\"1\" max=\"1\" width=\"15\" customWidth=\"1\"/></cols><sheetData")))
        << two.toStdString();
    const QString styles = part(file, QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains(QStringLiteral("applyAlignment=\"1\"><alignment horizontal=\"center\" vertical=\"top\"/></xf>")))
        << styles.toStdString();
    const std::optional<Workbook> back = ReadXlsx(file, &error);
    ASSERT_TRUE(back.has_value()) << error.toStdString();
    EXPECT_EQ(back->sheet(QStringLiteral("Ett"))->columnWidth(2), 30.0);
    // Column 4 comes from the split-off end of the user's range and must still have the 20 it had
    // before.
    EXPECT_EQ(back->sheet(QStringLiteral("Ett"))->columnWidth(4), 20.0);
    EXPECT_EQ(back->sheet(QStringLiteral("Två"))->columnWidth(1), 15.0);
    EXPECT_EQ(back->sheet(QStringLiteral("Ett"))->number(1, 1), 1.0);
}

}  // namespace
}  // namespace kr7::office

// A new workbook's first sheet has the name a spreadsheet program of the language gives it.
TEST(WorkbookSheetNames, TheFirstSheetIsNamedInTheProgramsLanguage)
{
    // The names come from the language files the program ships, so the test also fails when such a
    // file lacks the text or has another one.
    for (const auto& [file, name] : {std::pair{"Svenska.cod", "Blad1"}, std::pair{"English.cod", "Sheet1"}}) {
        kr7::testing::ShippedLanguageTable language{QString::fromLatin1(file)};
        // Stops here if the language file did not load, since the name taken from its texts would
        // then say nothing about the language.
        ASSERT_TRUE(language.loaded()) << file;
        EXPECT_EQ(kr7::office::FirstSheetName(language.texts()), QString::fromLatin1(name)) << file;
    }
}
