/*
 * Checks that a report definition survives the trip through its text file, that damaged files are
 * refused, and that names are checked for clashes. One sample definition feeds nearly all the
 * tests: they write it, or turn it into lines, change a few of them and store the result in a
 * temporary directory, then read it back and compare field by field. The edited lines are found by
 * their exact text, so the values in the sample and the strings in the tests have to change
 * together.
 */
#include "output/reportgen/report_definition.h"

#include "core/files/ansi_codec.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Gives neighbouring elements different values where a mix-up should show. The ten reference files
// are needed because the keys RefFiles(1) and RefFiles(10) begin alike. Lists are filled from
// element 1, although their arrays start at 0.
ReportDefinition sample()
{
    ReportDefinition d;
    d.Multireport = 1;
    d.RefFileOption = 0;
    d.ReferenceFile = QStringLiteral("/p/ref.kr7");
    d.NrReffile = 10;
    for (int i = 1; i <= 10; ++i)
        d.RefFiles(i) = QStringLiteral("/p/sim%1.kr7").arg(i);
    d.SaveArea = QStringLiteral("/reports");
    d.SaveReport = 1;
    d.ReportName = QStringLiteral("Office");
    d.Url = QStringLiteral("http://example.org");
    d.TempletFileName = QStringLiteral("/t/office.docx");
    d.GraphNr = 2;
    for (int g = 1; g <= 2; ++g) {
        ReportGraph& G = d.Graphs(g);
        G.MallNameGraph = QStringLiteral("Graph%1").arg(g);
        G.NameGraph = QStringLiteral("Standard");
        G.RefObjectVariable = QStringLiteral("ref");
        G.NrOfLevelsv = 2;
        G.NrOfStapesv = 2;
        // Graph 1 gets 1, 2, 3, 4, 5 and graph 2 gets 2, 4, 6, 8, 10, so values read into the
        // wrong graph do not compare equal.
        for (int k = 1; k <= 5; ++k)
            G.Yax(k) = static_cast<std::int16_t>(k * g);
        for (int s = 1; s <= 2; ++s) {
            G.StapleFileNr(s) = static_cast<std::int16_t>(s);
            // The second staple has no name, which leaves an empty field in the middle of its
            // line; the level variable below does the same for level 2. A reader that dropped
            // empty fields would shift the ones after them.
            G.StapleName(s) = s == 2 ? QString() : QStringLiteral("Staple %1").arg(s);
            G.StapleTextType(s) = 2;
            for (int l = 1; l <= 2; ++l) {
                // The colour depends on both indexes: level 2 of staple 1 gives 510 + 65536 =
                // 66046, level 1 of staple 2 gives 255 + 131072 = 131327. Exchanged indexes are
                // therefore noticed.
                G.LevelColor(l, s) = 255 * l + 65536 * s;
                G.LevelVariable(l, s) = l == 2 ? QString() : QStringLiteral("KR7_heat");
                G.LevelTextType(l, s) = 1;
                G.LevelText(l, s) = QStringLiteral("level %1 %2").arg(l).arg(s);
            }
        }
    }
    d.NrOfVariables = 3;
    for (int v = 1; v <= 3; ++v)
        d.Variables(v) = {QStringLiteral("KR7_v%1").arg(v), static_cast<std::int16_t>(1000 + v),
                          QStringLiteral("Radiator Heat"), QStringLiteral("311101"), QString()};
    d.FreeTextNr = 1;
    d.FreeText(1) = QStringLiteral("Hello");
    d.FreeTextN(1) = QStringLiteral("Greeting");
    d.NrOfEquations = 1;
    // The last value, the unit, is not stored in the file, so a definition that has been read back
    // lacks it and expectSame leaves it out.
    d.Equations(1) = {QStringLiteral("Sum"), QStringLiteral("KR7_v1+KR7_v2*2"), QStringLiteral("kWh")};
    return d;
}

// Compares what the file stores, and of each list just the elements up to its count. The counts
// are asserted before their loops, so a wrong count ends the comparison instead of running through
// elements that were not read. Such an assert leaves this function only; the calling test goes on.
void expectSame(const ReportDefinition& a, const ReportDefinition& b)
{
    EXPECT_EQ(a.SplitCharacter, b.SplitCharacter);
    EXPECT_EQ(a.Multireport, b.Multireport);
    EXPECT_EQ(a.RefFileOption, b.RefFileOption);
    EXPECT_EQ(a.ReferenceFile, b.ReferenceFile);
    ASSERT_EQ(a.NrReffile, b.NrReffile);
    for (int i = 1; i <= a.NrReffile; ++i)
        EXPECT_EQ(a.RefFiles(i), b.RefFiles(i)) << i;
    EXPECT_EQ(a.SaveArea, b.SaveArea);
    EXPECT_EQ(a.SaveReport, b.SaveReport);
    EXPECT_EQ(a.ReportName, b.ReportName);
    EXPECT_EQ(a.Url, b.Url);
    EXPECT_EQ(a.TempletFileName, b.TempletFileName);
    ASSERT_EQ(a.GraphNr, b.GraphNr);
    for (int g = 1; g <= a.GraphNr; ++g) {
        const ReportGraph &x = a.Graphs(g), &y = b.Graphs(g);
        EXPECT_EQ(x.MallNameGraph, y.MallNameGraph);
        EXPECT_EQ(x.NameGraph, y.NameGraph);
        EXPECT_EQ(x.RefObjectVariable, y.RefObjectVariable);
        ASSERT_EQ(x.NrOfLevelsv, y.NrOfLevelsv);
        ASSERT_EQ(x.NrOfStapesv, y.NrOfStapesv);
        // All five axis numbers are compared whatever the number of staples or levels, since a Yax
        // line has to hold five.
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(x.Yax(k), y.Yax(k));
        for (int s = 1; s <= x.NrOfStapesv; ++s) {
            EXPECT_EQ(x.StapleFileNr(s), y.StapleFileNr(s));
            EXPECT_EQ(x.StapleName(s), y.StapleName(s));
            EXPECT_EQ(x.StapleTextType(s), y.StapleTextType(s));
            for (int l = 1; l <= x.NrOfLevelsv; ++l) {
                EXPECT_EQ(x.LevelColor(l, s), y.LevelColor(l, s));
                EXPECT_EQ(x.LevelVariable(l, s), y.LevelVariable(l, s));
                EXPECT_EQ(x.LevelTextType(l, s), y.LevelTextType(l, s));
                EXPECT_EQ(x.LevelText(l, s), y.LevelText(l, s));
            }
        }
    }
    ASSERT_EQ(a.NrOfVariables, b.NrOfVariables);
    for (int v = 1; v <= a.NrOfVariables; ++v) {
        EXPECT_EQ(a.Variables(v).TemplateVariableName, b.Variables(v).TemplateVariableName);
        EXPECT_EQ(a.Variables(v).NrVariable, b.Variables(v).NrVariable);
        EXPECT_EQ(a.Variables(v).VariableCatalogueName, b.Variables(v).VariableCatalogueName);
        EXPECT_EQ(a.Variables(v).CodeVariable, b.Variables(v).CodeVariable);
        EXPECT_EQ(a.Variables(v).VariableReserve, b.Variables(v).VariableReserve);
    }
    ASSERT_EQ(a.FreeTextNr, b.FreeTextNr);
    for (int i = 1; i <= a.FreeTextNr; ++i) {
        EXPECT_EQ(a.FreeText(i), b.FreeText(i));
        EXPECT_EQ(a.FreeTextN(i), b.FreeTextN(i));
    }
    ASSERT_EQ(a.NrOfEquations, b.NrOfEquations);
    for (int e = 1; e <= a.NrOfEquations; ++e) {
        EXPECT_EQ(a.Equations(e).EquationName, b.Equations(e).EquationName);
        EXPECT_EQ(a.Equations(e).EquationText, b.Equations(e).EquationText);
    }
}

// Each test gets a new fixture, hence an empty directory of its own, which is deleted with its
// files when the test ends.
struct DefinitionFile : ::testing::Test {
    QTemporaryDir dir;
    testing::ScriptedPrompt prompt;
    QString path() const { return dir.filePath(QStringLiteral("r.KR7Report")); }
    // Stores lines as given, without the writer, so that a test can produce files the writer would
    // not. The text is encoded as ANSI with CR LF after each line, the last one included. The file
    // is closed when f goes out of scope, so its content is complete before a test reads it.
    void writeLines(const QStringList& lines)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(toAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
};

TEST_F(DefinitionFile, WrittenDefinitionReadsBackTheSame)
{
    // One split character lies outside ASCII and depends on the ANSI encoding, the other is plain
    // ASCII.
    for (const QString& split : {QStringLiteral("\u00A4"), QStringLiteral("|")}) {
        ReportDefinition d = sample();
        d.SplitCharacter = split;
        d.Equations(1).EquationText = QStringLiteral("a") + split + QStringLiteral("b");  // reads back whole
        ASSERT_TRUE(WriteReportDefinition(d, path()));
        // A new definition starts with the default split character, so in the second round "|" can
        // only have come from the file.
        ReportDefinition back;
        ASSERT_TRUE(ReadReportDefinition(path(), back, prompt));
        expectSame(d, back);
        EXPECT_EQ(back.SplitCharacter, split);
    }
    const QStringList lines = ReportDefinitionLines(sample());
    EXPECT_EQ(lines.at(0), QStringLiteral("\u00A4"));
    EXPECT_EQ(lines.at(1), QStringLiteral("Multireport\u00A41"));
    // Graph 2, staple 2: file number 2, an empty name and text type 2, with a split character at
    // the end. The level line below is level 2 of staple 1, with colour 66046, an empty variable,
    // text type 1 and the text last, with nothing after it.
    EXPECT_TRUE(lines.contains(QStringLiteral("StapleRef(2)12\u00A42\u00A4\u00A42\u00A4")));
    EXPECT_TRUE(lines.contains(QStringLiteral("LevelsRef(2)21\u00A4")+ QString::number(255 * 2 + 65536) +
                               QStringLiteral("\u00A4\u00A41\u00A4level 2 1")));
}

TEST_F(DefinitionFile, RearrangedLinesAndOldBlanksReadTheSame)
{
    QStringList lines = ReportDefinitionLines(sample());
    // The key NameGraph(1) is also the tail of MallNameGraph(1). With the unchanged file of the
    // round trip, the exchange covers both orders of the two lines, so a key matched inside the
    // other one would be noticed.
    const qsizetype mall = lines.indexOf(QStringLiteral("MallNameGraph(1)\u00A4Graph1"));
    const qsizetype name = lines.indexOf(QStringLiteral("NameGraph(1)\u00A4Standard"));
    // indexOf gives -1 for a line that is not there, and swapItemsAt needs valid positions.
    ASSERT_GE(mall, 0);
    ASSERT_GE(name, 0);
    lines.swapItemsAt(mall, name);
    // Older files fill the fields of a variable line with blanks up to fixed columns.
    for (QString& l : lines)
        if (l.startsWith(QStringLiteral("TemplateVariable\u00A4KR7_v1\u00A4")))
            l = QStringLiteral("TemplateVariable\u00A4KR7_v1\u00A4   1001\u00A4Radiator Heat\u00A4   311101\u00A4");
    // The padded number and status code must come back as 1001 and "311101", without their leading
    // blanks, to equal the sample.
    writeLines(lines);
    ReportDefinition back;
    ASSERT_TRUE(ReadReportDefinition(path(), back, prompt));
    expectSame(sample(), back);
}

TEST_F(DefinitionFile, AKeyAnswersOnlyForItsOwnLineAndATextIsTheRestOfItsLine)
{
    // RefFiles(10) moved before RefFiles(1): the key RefFiles(1), closed by its bracket, does not answer
    // for it.
    QStringList lines = ReportDefinitionLines(sample());
    const qsizetype first = lines.indexOf(QStringLiteral("RefFiles(1)\u00A4/p/sim1.kr7"));
    const qsizetype tenth = lines.indexOf(QStringLiteral("RefFiles(10)\u00A4/p/sim10.kr7"));
    ASSERT_GE(first, 0);
    ASSERT_GE(tenth, 0);
    lines.move(tenth, first);
    writeLines(lines);
    ReportDefinition back;
    ASSERT_TRUE(ReadReportDefinition(path(), back, prompt));
    expectSame(sample(), back);

    // Split by ".": the template, the folder and the report's name keep their points.
    ReportDefinition d = sample();
    d.SplitCharacter = QStringLiteral(".");
    d.TempletFileName = QStringLiteral("/t/office.docx");
    d.ReportName = QStringLiteral("Office.2024.docx");
    d.Url = QStringLiteral("http://example.org");
    d.RefFiles(3) = QStringLiteral("/p/sim3.v2.kr7");
    ASSERT_TRUE(WriteReportDefinition(d, path()));
    // A line such as "ReportName.Office.2024.docx" has three split characters, and only the first
    // one ends the key. Cutting the value at the next would leave "Office".
    ReportDefinition dotted;
    ASSERT_TRUE(ReadReportDefinition(path(), dotted, prompt));
    EXPECT_EQ(dotted.TempletFileName, d.TempletFileName);
    EXPECT_EQ(dotted.ReportName, d.ReportName);
    EXPECT_EQ(dotted.Url, d.Url);
    EXPECT_EQ(dotted.RefFiles(3), d.RefFiles(3));
}

TEST_F(DefinitionFile, DamagedFilesFailAndKeepWhatWasRead)
{
    QStringList lines = ReportDefinitionLines(sample());
    for (QString& l : lines)
        if (l == QStringLiteral("NrOfStapesv(1)\u00A42"))
            l = QStringLiteral("NrOfStapesv(1)\u00A46");
    writeLines(lines);
    ReportDefinition back;
    // Six staples are one more than MaxStaples, and the arrays of a graph end at 5, so the count
    // has to be refused before it is used as a loop limit.
    EXPECT_FALSE(ReadReportDefinition(path(), back, prompt));
    EXPECT_EQ(back.ReportName, QStringLiteral("Office"));      // options read before the fault
    EXPECT_EQ(back.Graphs(1).MallNameGraph, QStringLiteral("Graph1"));

    // One damage: the whole line to look for, the line that replaces it, and a label for the
    // failure message.
    struct Case {
        const char* what;
        QString from, to;
    };
    // The last case asks for 1000 graphs, one above the capacity of 999.
    const Case cases[] = {
        {"empty first line", QStringLiteral("\u00A4"), QString()},
        // A split character that the keys hold parts the keys too ("Re" | "erenceFile"): the file would be
        // read, and saved, as another definition (found by the fuzz target).
        {"a letter as split character", QStringLiteral("\u00A4"), QStringLiteral("f")},
        {"a digit as split character", QStringLiteral("\u00A4"), QStringLiteral("1")},
        {"a bracket as split character", QStringLiteral("\u00A4"), QStringLiteral("(")},
        {"staple number not a number", QStringLiteral("StapleRef(1)11\u00A41\u00A4Staple 1\u00A42\u00A4"),
         QStringLiteral("StapleRef(1)11\u00A4x\u00A4Staple 1\u00A42\u00A4")},
        {"short Yax", QStringLiteral("Yax(1)\u00A41\u00A42\u00A43\u00A44\u00A45"), QStringLiteral("Yax(1)\u00A41\u00A42")},
        {"too many graphs", QStringLiteral("GraphNr\u00A42"), QStringLiteral("GraphNr\u00A41000")},
    };
    for (const Case& c : cases) {
        // Every case starts from fresh lines, so a failure comes from its own damage and not from
        // an earlier one.
        QStringList broken = ReportDefinitionLines(sample());
        const qsizetype at = broken.indexOf(c.from);
        ASSERT_GE(at, 0) << c.what;
        broken[at] = c.to;
        writeLines(broken);
        ReportDefinition d;
        EXPECT_FALSE(ReadReportDefinition(path(), d, prompt)) << c.what;
    }
    // A path without a file fails as well, and the user is told so by a message.
    ReportDefinition d;
    EXPECT_FALSE(ReadReportDefinition(dir.filePath(QStringLiteral("missing.KR7Report")), d, prompt));
    EXPECT_TRUE(prompt.showed(QStringLiteral("Cant find the file:")));
}

TEST_F(DefinitionFile, EmptyValuesReadBackEmpty)
{
    ReportDefinition d = sample();
    d.ReportName.clear();
    d.ReferenceFile.clear();
    ASSERT_TRUE(WriteReportDefinition(d, path()));
    // The target already holds "Office" and "/p/ref.kr7". A reader that skipped empty values would
    // leave these standing, which a newly made definition would not reveal.
    ReportDefinition back = sample();
    ASSERT_TRUE(ReadReportDefinition(path(), back, prompt));
    EXPECT_TRUE(back.ReportName.isEmpty());
    EXPECT_TRUE(back.ReferenceFile.isEmpty());
    EXPECT_EQ(back.TempletFileName, d.TempletFileName);
}

TEST(ReportNames, CheckMallName)
{
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    const Texts& texts = english.texts();
    const ReportDefinition d = sample();
    // Code 1001 stands for variable 1, the entry being named.
    EXPECT_EQ(CheckMallName(d, QStringLiteral("a\u00A4b"), 1001, QString(), prompt, texts), 2);
    EXPECT_TRUE(prompt.showed(QStringLiteral("You cant use the \u00A4 sign in this name. \u00A4 is a the character that split strings apart (You can change it in options)")));
    EXPECT_EQ(CheckMallName(d, QStringLiteral("KR7_v1"), 1001, QStringLiteral("x"), prompt, texts), 0);  // its own name
    // Variable 2 may not take the name of variable 1. The editor's name "x" belongs to no graph
    // level, so it cannot lead to result 3 here.
    EXPECT_EQ(CheckMallName(d, QStringLiteral("KR7_v1"), 1002, QStringLiteral("x"), prompt, texts), 1);
    // Variable 4 lies past the three of the sample, as a newly added one would. Names are compared
    // across the kinds: here with a graph, in the next check a graph's name with an equation.
    EXPECT_EQ(CheckMallName(d, QStringLiteral("Graph2"), 1004, QStringLiteral("x"), prompt, texts), 1);
    EXPECT_EQ(CheckMallName(d, QStringLiteral("Sum"), 2001, QStringLiteral("x"), prompt, texts), 1);
    // Upper and lower case count as different, so "sum" is free beside "Sum".
    EXPECT_EQ(CheckMallName(d, QStringLiteral("sum"), 2001, QStringLiteral("x"), prompt, texts), 0);
    // "New" itself is free; the result 3 comes from KR7_heat, which is the variable of level 1 in
    // the sample's graphs.
    EXPECT_EQ(CheckMallName(d, QStringLiteral("New"), 1004, QStringLiteral("KR7_heat"), prompt, texts), 3);
    EXPECT_EQ(ArrayName(QStringLiteral("RefFiles"), 3), QStringLiteral("RefFiles(3)"));
}

}  // namespace
}  // namespace kr7
