/*
 * Checks that chart definitions and legend lists come back from their keyed text as they were
 * saved, that bad counts are refused without side effects, and that the chart data is built from
 * the owner's values. Tests that load either write a definition to a temporary folder and read it
 * back, or hand literal text to readerOf, which passes it through a real file so that the reader's
 * own decoding is covered. Per-series and per-file calls take their number by reference and may
 * change it, so the tests keep it in a variable and set it again before each new use.
 */
#include "output/charts/chart_definition.h"
#include "output/charts/legend_list.h"
#include "output/charts/report_diagram_file.h"

#include "core/base/errors.h"
#include "core/files/file_reader.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

// Built from its code point, so the source file's encoding does not matter.
const QString S = QString(QChar(0x00A4));

// Turns a saved record into one text that can be compared, with "|" for the split sign. A "|"
// inside a value would look like a split here, so the test data has none.
QString joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).replace(S, QStringLiteral("|"));
}

// GoogleTest makes a new one for each test, so no file, message or reader passes from one test to
// the next.
struct Diagrams : ::testing::Test {
    QTemporaryDir folder;
    ScriptedPrompt prompt;
    kr7::testing::ShippedLanguage englishFile{QStringLiteral("English.cod")};
    // A reference into englishFile, which therefore has to be declared before it.
    const Texts& english = englishFile.texts();
    QString path(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }
    // Writes lines (with "|" for the split sign) as a report-diagram file and reads it into a reader.
    FileReader& readerOf(const QString& text)
    {
        QFile f(path("in.txt"));
        // EXPECT, not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns something.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The copy is needed because replace works in place. Latin-1 makes the split sign the
        // single byte A4, and the lines end in CR LF.
        f.write(QString(text).replace(QStringLiteral("|"), S).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toLatin1());
        // Closing writes out the buffered text; the reader opens the same file right after.
        f.close();
        reader = std::make_unique<FileReader>(prompt);
        reader->load(path("in.txt"));
        return *reader;
    }
    // Owns what readerOf returns, so a second call ends the life of the reader from the first. It
    // is declared after prompt and thus destroyed before it.
    std::unique_ptr<FileReader> reader;
};

TEST_F(Diagrams, ANewDefinitionWritesItsDefaults)
{
    const QString text = joined(Graph().Save(S));
    EXPECT_TRUE(text.startsWith(QStringLiteral("LegendName|\nSeriePresent|1\nSerieCount|4\nSerieLegent|0\n"
                                               "SerieRef(1)|0|Serie 1\nSerieFillColorAuto(1)|0\nSerieFillColor(1)|255\n"
                                               "SerieInfo(1)|0|\nSerieRef(2)|0|Serie 2")))
        << text.toStdString();
    // The default colours have red in the low byte: 255 is red, 16711680 = 255 * 65536 is blue and
    // 65535 = 255 + 255 * 256 is yellow.
    EXPECT_TRUE(text.contains(QStringLiteral("SerieFillColor(3)|16711680\n")));
    // With FileCount 0 the axis lines follow at once: no line is written for a file that is not
    // counted.
    EXPECT_TRUE(text.contains(QStringLiteral("SerieFillColor(4)|65535\nSerieInfo(4)|0|\nFilePresent|0\nFileCount|0\n"
                                             "UsePrimAxis|0\nPrimAxisAuto(1)|0|0|0|0\nPrimAxisValue(1)|0|0|0|0\n")));
    // The two split signs in a row after G.Font(1) are the empty font name of a new definition;
    // the axis-label font has no preset.
    EXPECT_TRUE(text.contains(QStringLiteral("Stacking|0\nG.Font(1)||0|0|0|0\nScaleAuto|1\n"
                                             "G.Scale(1)|0|0|8000|5000\nG.Size(1)|0|0|9000|6000\nGraphType|9")))
        << text.toStdString();
}

TEST_F(Diagrams, TheDefinitionComesBackAsItWasSaved)
{
    Graph g;
    g.GraphType = 10;  // pie
    g.LegendName = QStringLiteral("Standard");
    g.SerieCount = 2;
    g.FileCount = 3;
    // The setters need a variable, not a literal, since the index rule writes the number back.
    std::int16_t s = 2;
    // The "ä" checks letters outside ASCII on their way through the file.
    g.setSerieRefText(s, QStringLiteral("Energi värme"));
    g.setSerieFillColor(s, 123456);
    g.setSerieInfoIndex(s, 2);
    g.setSerieInfoText(s, QStringLiteral("Värme"));
    std::int16_t f = 3;
    g.setFileRefIndex(f, 2);
    g.setFileInfoIndex(f, 1);
    g.setFileInfoData(f, QStringLiteral("Alternativ B"));
    g.PrimAxisValue(1) = 12.5f;
    g.PrimAxisAuto(3) = 1;
    // Every part differs from its default: 10.5 needs a decimal sign in the file, 512 is
    // underline, 255 red, and 3 is bold and italic together.
    g.StoreFont(QStringLiteral("Times New Roman"), 10.5f, 512, 255, 3);
    g.SetScale(10, 20, 7000, 4000.5);
    const QString file = path("d.KR7ReportDiagram");
    Legends legends;
    ASSERT_TRUE(WriteReportDiagram(file, g, legends));

    Graph back;
    Legends backLegends;
    FileReader r(prompt);
    ReadReportDiagram(file, r, back, backLegends);
    EXPECT_EQ(back.GraphType, 10);
    EXPECT_EQ(back.LegendName, QStringLiteral("Standard"));
    EXPECT_EQ(back.SerieCount, 2);
    EXPECT_EQ(back.FileCount, 3);
    s = 2;
    EXPECT_EQ(back.SerieRefText(s), QStringLiteral("Energi värme"));
    EXPECT_EQ(back.SerieFillColor(s), 123456);
    EXPECT_EQ(back.SerieInfoText(s), QStringLiteral("Värme"));
    f = 3;
    EXPECT_EQ(back.FileRefIndex(f), 2);
    EXPECT_EQ(back.FileInfoData(f), QStringLiteral("Alternativ B"));
    EXPECT_FLOAT_EQ(back.PrimAxisValue(1), 12.5f);
    EXPECT_EQ(back.PrimAxisAuto(3), 1);
    EXPECT_EQ(back.FontName, QStringLiteral("Times New Roman"));
    EXPECT_FLOAT_EQ(back.FontSize, 10.5f);
    EXPECT_EQ(back.FontStyle, 3);
    EXPECT_FLOAT_EQ(back.Scales(4), 4000.5f);
    // The legend list is filed behind the definition, so finding its one standard style shows that
    // reading went on past the definition's last line.
    EXPECT_EQ(backLegends.Count, 1);
}

TEST_F(Diagrams, TheShippedDiagramReads)
{
    // The shipped data has to lie beside the test program; the next check names the path when it
    // does not.
    const QString shipped =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Reports/Standard.KR7ReportDiagram"));
    ASSERT_TRUE(QFile::exists(shipped)) << shipped.toStdString();
    Graph g;
    // Unlike the default 9, so that the 9 expected below can only come from the file.
    g.GraphType = 3;
    Legends legends;
    FileReader r(prompt);
    ReadReportDiagram(shipped, r, g, legends);
    EXPECT_EQ(g.SerieCount, 2);
    EXPECT_EQ(g.LegendName, QStringLiteral("Standard"));
    EXPECT_EQ(g.GraphType, 9);  // bars
    EXPECT_EQ(g.FontName, QStringLiteral("Arial"));
    // The building's total heat and total electricity, for the project (the report's first column).
    std::int16_t s = 1;
    EXPECT_EQ(g.SerieRefText(s), QStringLiteral("KR7_RTotal Heat_TBuildEng"));
    s = 2;
    EXPECT_EQ(g.SerieRefText(s), QStringLiteral("KR7_RTotal electricity_TBuildEng"));
    EXPECT_EQ(g.FileCount, 1);
    std::int16_t f = 1;
    EXPECT_EQ(g.FileRefIndex(f), 1);
    EXPECT_EQ(legends.Count, 1);
    std::int16_t slot = 1;
    EXPECT_EQ(legends.Name(slot), QStringLiteral("Standard"));
    EXPECT_TRUE(prompt.shown().empty());

    // A diagram file of the older form, without the chart type, keeps the type held.
    QFile from(shipped);
    ASSERT_TRUE(from.open(QIODevice::ReadOnly));
    QByteArray older;
    // Splitting at the line feed leaves any carriage return on its line, so the lines that stay
    // are copied byte for byte.
    for (const QByteArray& line : from.readAll().split('\n'))
        if (!line.startsWith("GraphType"))
            older += line + '\n';
    QTemporaryDir dir;
    const QString olderFile = QDir(dir.path()).filePath(QStringLiteral("Older.KR7ReportDiagram"));
    QFile to(olderFile);
    ASSERT_TRUE(to.open(QIODevice::WriteOnly));
    // The loop puts a line feed behind the last piece too, one more than the shipped file has;
    // chopping it off restores the original ending.
    to.write(older.chopped(1));
    to.close();
    Graph held;
    // Again not the default: a load that reset the type to 9 would show.
    held.GraphType = 3;
    Legends heldLegends;
    ReadReportDiagram(olderFile, r, held, heldLegends);
    EXPECT_EQ(held.GraphType, 3);
    EXPECT_EQ(held.SerieCount, 2);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(Diagrams, MissingLinesTakeTheirFallbacks)
{
    Graph g;
    std::int16_t s = 1;
    g.setSerieRefText(s, QStringLiteral("kept"));
    g.load(S, readerOf(QStringLiteral("LegendName|x\nPrimAxisValue(1)|12,5|3|4|5\nFileCount|1\nFileRef(1)|2|R")));
    // A missing count reads as 0; it neither keeps the 4 of a new definition nor returns to it.
    EXPECT_EQ(g.SerieCount, 0);
    s = 1;
    EXPECT_EQ(g.SerieRefText(s), QStringLiteral("kept"));  // no series line is read
    EXPECT_FLOAT_EQ(g.PrimAxisValue(1), 12.0f);              // a comma ends the number
    // The font is replaced when its line is missing: a new definition has an empty name and size
    // 0, so Arial 10 comes from the load.
    EXPECT_EQ(g.FontName, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(g.FontSize, 10.0f);
    EXPECT_FLOAT_EQ(g.Scales(3), 8000.0f);                   // the scale line is missing: kept
    std::int16_t f = 1;
    EXPECT_EQ(g.FileRefIndex(f), 2);
}

TEST_F(Diagrams, TheIndexRuleReachesTheCurrentSeriesOrFile)
{
    Graph g;
    g.SeriePresent = 3;
    std::int16_t s3 = 3;
    g.setSerieFillColor(s3, 42);
    // All three lie outside 1..64 and so lead to series 3, the present one; the variable is
    // changed to 3 as well.
    for (std::int16_t asked : {0, 70, -2}) {
        std::int16_t s = asked;
        EXPECT_EQ(g.SerieFillColor(s), 42);
        EXPECT_EQ(s, 3);
    }
    // Now the present series is outside the range too, and the rule ends at series 1, whose
    // default colour is 255.
    g.SeriePresent = 65;
    std::int16_t s = 0;
    EXPECT_EQ(g.SerieFillColor(s), 255);
    EXPECT_EQ(s, 1);
    g.FilePresent = 2;
    std::int16_t f = 0;
    // Called for its effect on f alone; the returned reference number does not matter.
    g.FileRefIndex(f);
    EXPECT_EQ(f, 2);
    // 21 passes the index rule, which reaches to 64, but the row labels end at 20, so the call
    // raises an error instead of falling back to the present file.
    f = 21;
    EXPECT_THROW(g.FileInfoData(f), SubscriptError);

    g.SetVariablelistData(7, QStringLiteral("a"));
    g.SetVariablelistData(5, QStringLiteral("b"));
    // The maximum is the highest index set so far, not the latest: setting 5 after 7 leaves it at
    // 7.
    EXPECT_EQ(g.VariablelistDataMax, 7);
    // One step outside the value table on either side: variables go from -10 to 100 and files from
    // 0 to 100.
    EXPECT_THROW(g.SetVariableValue(-11, 0, QStringLiteral("x")), SubscriptError);
    EXPECT_THROW(g.SetVariableValue(1, 101, QStringLiteral("x")), SubscriptError);
}

// A count the record cannot hold (more files than row labels, a count below 0) is refused before anything
// is written: the writer says so to its caller, which gets the reason, and the old file stays.
TEST_F(Diagrams, CountsOutsideTheSlotsAreRefusedBeforeAnythingIsWritten)
{
    const QString file = path("d.KR7ReportDiagram");
    // Puts a good file in place first, since the test is about what happens to it when a later
    // write is refused.
    ASSERT_TRUE(WriteReportDiagram(file, Graph(), Legends()));
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    // Pairs of series count and file count, each with one number just outside its range: 21 files
    // where 20 fit, 65 series where 64 fit, and -1 for either.
    const std::pair<std::int16_t, std::int16_t> counts[] = {{4, 21}, {4, -1}, {-1, 0}, {65, 0}};
    for (const auto& c : counts) {
        Graph g;
        g.SerieCount = c.first;
        g.FileCount = c.second;
        QString error;
        // Starts as true so that the false expected below has to come from the call.
        bool written = true;
        // Save raises the subscript error; the writer has to turn it into false and a text rather
        // than let it pass to the caller.
        EXPECT_NO_THROW(written = WriteReportDiagram(file, g, Legends(), &error)) << c.first << " " << c.second;
        EXPECT_FALSE(written);
        EXPECT_TRUE(error.startsWith(QStringLiteral("Subscript out of range"))) << error.toStdString();
        QFile after(file);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), old);
    }
}

// A file whose count lies below 0 or beyond the slots is refused whole: the definition and the legends
// keep every value they had, the lines read before the count included.
TEST_F(Diagrams, AFileWithACountOutsideTheSlotsLeavesTheDefinitionAsItWas)
{
    // The literals are broken after \xa4 where a digit follows, because a hex escape takes in all
    // hex digits behind it: "\xa42" would be one escape, not the split sign and a 2. The second
    // and third file have good lines before the bad count, which must not reach the definition
    // either.
    const char* const files[] = {
        "SerieCount\xa4-1\r\n",
        "LegendName\xa4Mine\r\nSeriePresent\xa4" "2\r\nSerieCount\xa4-3\r\n",
        "LegendName\xa4Mine\r\nSerieCount\xa4" "1\r\nSerieRef(1)\xa4" "0\xa4Other\r\nFileCount\xa4-1\r\n",
        "SerieCount\xa4" "65\r\n",
        "FileCount\xa4" "21\r\n",
    };
    for (const char* bytes : files) {
        SCOPED_TRACE(bytes);
        const QString file = path("bad.KR7ReportDiagram");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        Graph g;
        // Values that differ from the defaults, so that a definition reset by the failed load
        // would not pass as unchanged.
        g.SerieCount = 2;
        g.LegendName = QStringLiteral("Before");
        Legends legends;
        // The saved lines serve as a snapshot: comparing them covers every stored field without
        // naming each one.
        const QStringList graphBefore = g.Save(S);
        const QStringList legendsBefore = legends.Save(S);
        FileReader r(prompt);
        EXPECT_THROW(ReadReportDiagram(file, r, g, legends), SubscriptError);
        EXPECT_EQ(g.Save(S), graphBefore);
        EXPECT_EQ(legends.Save(S), legendsBefore);
    }
}

TEST_F(Diagrams, TheChartDataLinksSeriesToVariablesByName)
{
    Graph g;
    g.SerieCount = 2;
    g.FileCount = 2;
    g.SetVariablelistData(1, QStringLiteral("Heat"));
    g.SetVariablelistData(2, QStringLiteral("Cool"));
    g.SetNameVariable(2, QStringLiteral("Cooling"));
    g.SetFilelistData(0, QStringLiteral("a.kr7"));
    g.SetFilelistData(1, QStringLiteral("b.kr7"));
    // In an owner's value the comma is the decimal sign and this reads as 12.5, unlike in a
    // definition's own lines, where a comma ends the number.
    g.SetVariableValue(1, 0, QStringLiteral("12,5"));
    g.SetVariableValue(2, 1, QStringLiteral("3"));
    // Numbers below 1 hold facts about the file instead of plotted values. Row-label choice 4
    // reads number 2 - 4 = -2.
    g.SetVariableValue(-2, 1, QStringLiteral("Project B"));
    std::int16_t s = 1;
    g.setSerieRefText(s, QStringLiteral("Heat"));
    g.setSerieInfoIndex(s, 2);
    g.setSerieInfoText(s, QStringLiteral("Own"));
    s = 2;
    g.setSerieRefText(s, QStringLiteral("Cool"));
    g.setSerieInfoIndex(s, 3);
    std::int16_t f = 1;
    // File references count from 1 and the owner's files from 0, so reference 1 is "a.kr7" and
    // reference 2 is "b.kr7".
    g.setFileRefIndex(f, 1);
    g.setFileInfoIndex(f, 2);
    f = 2;
    g.setFileRefIndex(f, 2);
    g.setFileInfoIndex(f, 4);  // the project of the file
    // There is no table before SetData has run, so even cell 0, 0 is out of range.
    EXPECT_THROW(g.Datatograph(0, 0), SubscriptError);
    g.SetData();
    EXPECT_EQ(g.Datatograph(0, 1).toString(), QStringLiteral("Own"));
    // Label choice 3 takes the variable's display name, found through the link that SetData made
    // from "Cool" to variable 2.
    EXPECT_EQ(g.Datatograph(0, 2).toString(), QStringLiteral("Cooling"));
    EXPECT_EQ(g.Datatograph(1, 0).toString(), QStringLiteral("a.kr7"));
    EXPECT_EQ(g.Datatograph(2, 0).toString(), QStringLiteral("Project B"));
    EXPECT_DOUBLE_EQ(g.Datatograph(1, 1).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(g.Datatograph(2, 2).toDouble(), 3.0);
    // No value was given for Heat in the second file; the empty text is drawn as 0.
    EXPECT_DOUBLE_EQ(g.Datatograph(2, 1).toDouble(), 0.0);
    s = 2;
    // The test set only the name; the number 2 was filled in by SetData.
    EXPECT_EQ(g.SerieRefIndex(s), 2);
}

TEST_F(Diagrams, ANewLegendListWritesTheStandardStyle)
{
    // Compares the whole record, so a line added, dropped or moved in the legend format fails here
    // first.
    EXPECT_EQ(joined(Legends().Save(S)),
              QStringLiteral("NrOfLegend|1\nPresentLegend|1\nName(1)|Standard\nHorzAlignment(1)|0\nOrientation(1)|0\n"
                             "VertAlignment(1)|0\nWordWrap(1)|0\nLocationType(1)|0\nFont(1)|Arial|14|0|0|0\n"
                             "Scale(1)|0|0|6000|2000"));
}

TEST_F(Diagrams, StylesAreAddedSelectedAndDeleted)
{
    Legends l;
    ASSERT_TRUE(l.Additem());
    EXPECT_EQ(l.Count, 2);
    // A new style becomes the present one at once.
    EXPECT_EQ(l.Present, 2);
    EXPECT_EQ(l.style(2).Name, QStringLiteral("Legend nr 2"));
    EXPECT_FLOAT_EQ(l.style(2).Fontsize, 14.0f);
    l.Additem();
    l.style(3).Name = QStringLiteral("Three");
    l.SetPresent(QStringLiteral("standard"));  // letters must match
    EXPECT_EQ(l.Present, 1);
    l.SetPresent(QStringLiteral("Three"));
    EXPECT_EQ(l.Present, 3);
    // Deleting style 2 moves the third into its place, and the present number follows it from 3 to
    // 2.
    l.SubItem(2, prompt, english);
    EXPECT_EQ(l.Count, 2);
    EXPECT_EQ(l.Present, 2);
    EXPECT_EQ(l.style(2).Name, QStringLiteral("Three"));
    l.SubItem(2, prompt, english);
    l.SubItem(1, prompt, english);
    EXPECT_EQ(l.Count, 1);
    // Of the two deletions only the second is refused, so there is one message, and the count
    // stays at 1.
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("You cant delete the last legend!")});
    // The list's own words in a Swedish run too.
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    prompt.clear();
    l.SubItem(1, prompt, swedish.texts());
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("You cant delete the last legend!")});

    std::int16_t slot = 70;
    // The index rule for styles goes by the slots and not by Count: 70 becomes the present number
    // 5 although the list holds one style.
    l.Present = 5;
    l.Name(slot);
    EXPECT_EQ(slot, 5);
    slot = 1;
    l.FontSetBold(slot, true);
    l.FontSetUnderline(slot, true);
    EXPECT_EQ(l.style(1).FontStyle, 1);
    EXPECT_EQ(l.style(1).FontEffekt, 512);
    // Takes away the underline bit alone; bold is kept in another field and is not touched.
    l.FontSetUnderline(slot, false);
    EXPECT_EQ(l.style(1).FontEffekt, 0);
    EXPECT_THROW(l.Copyitem(0, 66), SubscriptError);
}

TEST_F(Diagrams, TheStandardStyleGoesToTheChartInTheChartsCodes)
{
    Legends l;
    const Legends::ChartLegend c = l.SetToChart();
    EXPECT_TRUE(c.ShowLegend);
    // The style stores 0 for location, alignments and orientation, and the chart wants 6, 2, 3 and
    // 1 for them. The returned struct lets this be checked without a chart control.
    EXPECT_EQ(c.LocationType, 6);
    EXPECT_EQ(c.HorzAlignment, 2);
    EXPECT_EQ(c.Orientation, 3);
    EXPECT_EQ(c.VertAlignment, 1);
    EXPECT_EQ(c.FontName, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(c.FontSize, 14.0f);
    EXPECT_FALSE(c.customRect);
    EXPECT_FALSE(c.filled);
    // The free location takes the style's rectangle; a filled box its colour.
    l.style(1).LocationType = 3;
    l.style(1).Background = 1;
    l.style(1).BackgroundColor = 0xFF00;
    const Legends::ChartLegend free = l.SetToChart(1);
    EXPECT_EQ(free.LocationType, 8);
    EXPECT_TRUE(free.customRect);
    EXPECT_FLOAT_EQ(free.Rect[2], 6000.0f);
    EXPECT_TRUE(free.filled);
    EXPECT_EQ(free.FillColor, 0xFF00);
    // 0 is a real chart code here, which is why a position outside the list has to give -1.
    EXPECT_EQ(Legends::LocationTypeCode(7), 0);
    EXPECT_EQ(Legends::LocationTypeCode(9), -1);
    EXPECT_THROW(l.SetToChart(66), SubscriptError);
}

TEST_F(Diagrams, TheLegendListComesBackAsItWasSaved)
{
    Legends l;
    l.Additem();
    l.style(2).Fontsize = 10.5f;
    l.style(2).LocationType = 6;
    l.style(2).BackgroundColor = 99;
    l.style(2).Scales[2] = 1234.5f;
    const QString text = Legends::Style().Name + joined(l.Save(S));
    Legends back;
    back.load(S, readerOf(text));
    EXPECT_EQ(back.Count, 2);
    EXPECT_EQ(back.Present, 2);
    EXPECT_FLOAT_EQ(back.style(2).Fontsize, 10.5f);
    EXPECT_EQ(back.style(2).LocationType, 6);
    // The record has no line for the background, so the 99 set above is not stored and a loaded
    // style has 0.
    EXPECT_EQ(back.style(2).BackgroundColor, 0);
    EXPECT_FLOAT_EQ(back.style(2).Scales[2], 1234.5f);

    // No legend lines at all: no style; a missing font line: Arial 10.
    Legends none;
    none.load(S, readerOf(QStringLiteral("LegendName|")));
    EXPECT_EQ(none.Count, 0);
    EXPECT_EQ(none.Present, 0);
    Legends noFont;
    noFont.load(S, readerOf(QStringLiteral("NrOfLegend|1\nPresentLegend|1\nName(1)|A|B\nHorzAlignment(1)|1\n"
                                           "Orientation(1)|0\nVertAlignment(1)|0\nWordWrap(1)|0\nLocationType(1)|0")));
    // The name ends at the next split sign, so the "B" behind it is not part of it.
    EXPECT_EQ(noFont.style(1).Name, QStringLiteral("A"));
    EXPECT_EQ(noFont.style(1).FontName, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(noFont.style(1).Fontsize, 10.0f);
    // A location that is no number fails the load.
    Legends bad;
    EXPECT_THROW(bad.load(S, readerOf(QStringLiteral("NrOfLegend|1\nPresentLegend|1\nHorzAlignment(1)|x"))),
                 TypeMismatchError);
}

}  // namespace
