/*
 * Drives the report window, and the chart and document code beneath it, from end to end against a
 * temporary folder. The fixture writes a small Word template and a definition, builds a window
 * whose callbacks read the fixture's own project and record the paths they are given, and then
 * clicks the window's child widgets by name. Answers and file choices must be queued in the
 * scripted prompt before the click that uses them, because the click runs to its end before it
 * returns. Results are read back from what reached the disk, from the messages the prompt recorded
 * and from the window's definition. Two plain tests call the chart data function directly, with no
 * window.
 */
#include "output/reportgen/window/report_generate.h"

#include "output/charts/chart_definition.h"
#include "output/charts/legend_list.h"
#include "output/charts/report_diagram_file.h"
#include "output/office/docx_template.h"
#include "output/reportgen/report_data_memory.h"
#include "output/reportgen/report_definition.h"
#include "output/reportgen/window/report_graphs.h"
#include "output/office/zip_archive.h"

#include "core/base/errors.h"
#include "core/files/file_reader.h"
#include "core/testing/disk_full.h"
#include "core/testing/paths.h"
#include "core/testing/shipped_language.h"
#include "core/testing/scripted_prompt.h"
#include "core/settings/language.h"
#include "core/ui/form_translation.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/result_set_store.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

namespace T = ReportGenerateText;

// Builds the template in memory as a zip with the single part word/document.xml. The first
// paragraph splits the name KR7_Area over two runs, so filling it needs the paragraph's text
// joined across runs. The second holds the indexed name KR7_Area[1], the equation name twice and
// the word Twice, which differs from it by case alone. The third holds a drawing that a report
// graph called Areas can take.
QByteArray templateDocx()
{
    const QString ns = QStringLiteral("xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"");
    // The %1 stands for the namespace declaration, put in by arg below. The extent is in the
    // drawing's own units, and its width 3600000 is looked for again in the generated document, so
    // the two places must agree.
    const QString body = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document %1><w:body>"
        "<w:p><w:r><w:t>Area KR7_</w:t></w:r><w:r><w:t>Area</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Ref KR7_Area[1] twice Twice</w:t></w:r></w:p>"
        "<w:p><w:r><w:drawing><wp:anchor xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\">"
        "<wp:extent cx=\"3600000\" cy=\"2000000\"/><wp:docPr id=\"5\" name=\"Box\" descr=\"idname:Areas\"/>"
        "</wp:anchor></w:drawing></w:r></w:p></w:body></w:document>")
                             .arg(ns);
    return *office::MakeZip({{QStringLiteral("word/document.xml"), body.toUtf8()}});
}

// Finds a descendant widget or action by its object name, so renaming a child in the window breaks
// these tests at run time and not at compile time. The check is an EXPECT because gtest's ASSERT
// macros cannot be used in a function that returns a value; the failure line carries the name that
// was looked for.
template <typename W>
W* child(QWidget& w, const char* name)
{
    W* c = w.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// The shared setting of the window tests. A test gets a fresh instance, so its folder, project,
// queued answers and recorded paths start anew. The windows' callbacks capture this fixture, and
// the tests keep their windows in local variables, so a window is gone before the members it
// points to.
struct ReportGenerateWindow : ::testing::Test {
    QTemporaryDir dir;
    // Stands in for the dialogs: file() and answer() queue what the user would choose, messages()
    // and showed() tell what was said, and unused() counts queued replies that nobody asked for. A
    // leftover reply therefore shows that an expected question never came.
    testing::ScriptedPrompt prompt;
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ProjectModel project;
    // The reference project paths in the order in which the window asked for them, so a test can
    // tell both which projects were read and that none was.
    QStringList calculated;
    QStringList handed;  // the files handed to the desktop

    QString reports() const { return dir.filePath(QStringLiteral("Reports")); }
    QString templatePath() const { return dir.filePath(QStringLiteral("t.docx")); }
    // Where the definitions write their reports: a folder of the reports folder.
    QString output() const { return QDir(reports()).filePath(QStringLiteral("Ut")); }

    // Creates the reports folder, its subfolder Ut and the template before any window exists,
    // because Form_Load lists the reports folder. A failed ASSERT here ends the set-up, and gtest
    // then skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(english.loaded());
        QDir().mkpath(reports());
        QDir().mkpath(output());
        QFile f(templatePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(templateDocx());
        f.close();
        // The open project's area at index 0. KR7_Area is filled from it, so 120 turns up as "120
        // m²" and the equation twice gives 240.
        project.building.Kr_Floor(0) = 120.0f;
    }

    // A definition with one variable, one equation and one reference file. With save true the
    // report goes to SaveArea under ReportName; with false the user is asked for a file. The name
    // ends in .doc, while the document is expected as Out.docx. The tables count from 1, and the
    // counts must be set along with the entries.
    ReportDefinition definition(bool save) const
    {
        ReportDefinition d;
        d.TempletFileName = templatePath();
        d.ReportName = QStringLiteral("Out.doc");
        d.SaveArea = output();
        d.SaveReport = save ? 1 : 0;
        d.NrReffile = 1;
        d.RefFiles(1) = QStringLiteral("/projects/80.kr7");
        d.NrOfVariables = 1;
        // The members are template name, catalogue number, catalogue name, status code and one
        // that stays empty. In the code 000001 the last digit is the "add unit" choice and the
        // zero before it asks for no decimals, which is why 120 is shown as "120 m²".
        d.Variables(1) = {QStringLiteral("KR7_Area"), 50, QStringLiteral("Area per floor"), QStringLiteral("000001"), QString()};
        d.NrOfEquations = 1;
        // The expression uses the variable's template name, so with an area of 120 it gives 240.
        // The third member is empty and the filled text is a bare "240", with no unit behind it.
        d.Equations(1) = {QStringLiteral("twice"), QStringLiteral("KR7_Area*2"), QString()};
        return d;
    }

    // Writes a definition that shows the reports folder's diagram "Areas", chooses it in the window and
    // generates the report; the document's path, empty when none was written.
    QString generateWithAreasGraph()
    {
        // The diagram file Areas.KR7ReportDiagram must already be in the reports folder, since
        // this helper writes the definition alone. MallNameGraph is matched with the
        // "idname:Areas" description in the template, and NameGraph is the diagram's file name
        // within the reports folder.
        ReportDefinition d = definition(true);
        d.GraphNr = 1;
        d.Graphs(1).MallNameGraph = QStringLiteral("Areas");
        d.Graphs(1).NameGraph = QStringLiteral("Areas.KR7ReportDiagram");
        EXPECT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("G.KR7Report"))));
        auto w = window(english.texts());
        // Row 0 is right as long as G.KR7Report is the one definition in the reports folder; a
        // test that writes more definitions cannot use this helper as it stands.
        w->InstrucFileList_Click(0);
        return w->GenerateWordReport();
    }

    // Builds a window on the fixture's state, with its list already filled by Form_Load. The texts
    // parameter sets the language of the window, whereas the report sources take the English texts
    // in any case. The context is filled by position, so the order of these arguments must follow
    // the order of its members.
    std::unique_ptr<ReportGenerate> window(const Texts& texts)
    {
        ReportGenerateContext c{prompt, texts, [this] { return reports(); }, [this] { return dir.path(); },
                                [this] {
                                    // The sources are made anew at each call but point at the
                                    // fixture's project, so a value changed in a test is seen the
                                    // next time the window asks for them.
                                    ReportSources s;
                                    s.project = &project;
                                    s.prompt = &prompt;
                                    s.texts = &english.texts();
                                    // The C locale keeps number formatting the same on machines
                                    // with different regional settings.
                                    s.locale = QLocale::c();
                                    return s;
                                },
                                [this](const QString& path, QString&) -> std::optional<ReportProject> {
                                    // No file is opened: the path is recorded and a project is
                                    // made up on the spot. The paths under /projects therefore
                                    // need not exist.
                                    calculated << path;
                                    ReportProject p;
                                    p.project = std::make_shared<ProjectModel>();
                                    // The base name becomes the area, so /projects/80.kr7 gives 80
                                    // and the placeholder KR7_Area[1] is filled with "80 m²". A
                                    // name that is not a number would give 0.
                                    p.project->building.Kr_Floor(0) = QFileInfo(path).baseName().toFloat();
                                    p.results = std::make_shared<CalcResultSets>();
                                    p.store = std::make_shared<ResultSetStore>();
                                    return p;
                                },
                                {}, dir.path()};
        // Records the path in place of opening the document, so no desktop program starts during
        // the tests.
        c.openDocument = [this](const QString& path) { handed << path; };
        auto w = std::make_unique<ReportGenerate>(std::move(c));
        // Done here so that a test gets a window with its definitions listed. A definition file
        // must therefore be written before window() is called, or a row chosen right afterwards
        // will not be there.
        w->Form_Load();
        return w;
    }
};

TEST_F(ReportGenerateWindow, EmptyFolderAsksForANewReport)
{
    auto w = window(english.texts());
    // A child of a hidden window counts as not visible, so without this call the check that the
    // arrow is hidden would pass for the wrong reason.
    w->show();
    EXPECT_EQ(child<QListWidget>(*w, "InstrucFileList")->count(), 0);
    EXPECT_FALSE(child<QLabel>(*w, "Arrow")->isVisible());
    EXPECT_EQ(child<QLabel>(*w, "SelectHelp")->text(), english.texts().Strings(T::AddNewReport));
    EXPECT_EQ(w->windowTitle(), english.texts().Strings(T::Caption));
}

// Follows the plain path: choose a definition, check what the window shows of it, click the button
// and read the finished document back through the same template reader the program has.
TEST_F(ReportGenerateWindow, GenerateWritesTheFilledReportUnderItsName)
{
    // The extra dot in the name shows that the list drops the suffix .KR7Report alone:
    // "Office.v2.KR7Report" is listed as "Office.v2" and not as "Office".
    ASSERT_TRUE(WriteReportDefinition(definition(true), QDir(reports()).filePath(QStringLiteral("Office.v2.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    QListWidget* list = child<QListWidget>(*w, "InstrucFileList");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Office.v2"));
    w->InstrucFileList_Click(0);
    EXPECT_TRUE(child<QPushButton>(*w, "GenerateW")->isEnabled());
    EXPECT_EQ(child<QLabel>(*w, "InstLabel_2")->text(), english.texts().Strings(T::SavingIn));
    // The definition has one reference file, so the first box is shown and the second stays
    // hidden. Both checks depend on the window being shown.
    EXPECT_TRUE(child<QLineEdit>(*w, "RefFile_0")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(*w, "RefFile_1")->isVisible());

    child<QPushButton>(*w, "GenerateW")->click();
    const QString out = QDir(output()).filePath(QStringLiteral("Out.docx"));
    // The recorded messages are streamed into the failure, because a refused run says its reason
    // in the prompt and leaves no file to look at.
    ASSERT_TRUE(QFileInfo::exists(out)) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::ReportSaved).arg(QDir::toNativeSeparators(out))));
    // Comparing the whole list shows that the reference project was asked for exactly once,
    // although the second paragraph and the equation are filled in the same run.
    EXPECT_EQ(calculated, QStringList{QStringLiteral("/projects/80.kr7")});
    office::DocxTemplate doc(prompt, english.texts());
    ASSERT_TRUE(doc.open(out));
    // The name split over two runs is joined and becomes "120 m²", KR7_Area[1] takes the first
    // reference file's 80, and twice becomes 240. "Twice" stays because names are matched by case.
    // The third paragraph holds a drawing and no text, hence the empty string.
    EXPECT_EQ(doc.paragraphs(QStringLiteral("word/document.xml")),
              (QStringList{QStringLiteral("Area 120 m\u00B2"), QStringLiteral("Ref 80 m\u00B2 240 Twice"), QString()}));
    // The open project is as it was; the run log was written.
    EXPECT_EQ(project.building.Kr_Floor(0), 120.0f);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("kr7log.log"))));
}

// The report's saved folder and name, or a name typed without ".docx" in the file dialog, may name a
// document that exists: it is replaced only when the user says yes, and no leaves it as it was.
TEST_F(ReportGenerateWindow, AnExistingDocumentIsReplacedOnlyWhenTheUserSaysSo)
{
    // The outcome follows from the answer alone; where the name came from decides merely what has
    // to be scripted.
    struct Case {
        const char* what;
        bool saved;          // the definition's folder and name, else the file dialog
        Answer answer;
    };
    const Case cases[] = {
        {"saved name, no", true, Answer::No},
        {"saved name, yes", true, Answer::Yes},
        {"typed .doc, no", false, Answer::No},
        {"typed .doc, yes", false, Answer::Yes},
    };
    const QString out = QDir(output()).filePath(QStringLiteral("Out.docx"));
    for (const Case& c : cases) {
        // Empties the prompt so that a message or a leftover reply from the former case cannot
        // satisfy this one.
        prompt.clear();
        const QString definitionPath = QDir(reports()).filePath(QStringLiteral("Office.KR7Report"));
        ASSERT_TRUE(WriteReportDefinition(definition(c.saved), definitionPath));
        {
            // The document is put back for each case, since a yes in an earlier case has replaced
            // it. The inner block closes the file before the window works with it.
            QFile f(out);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("the user's own document");
        }
        auto w = window(english.texts());
        w->show();
        w->InstrucFileList_Click(0);
        if (!c.saved)
            prompt.file(QDir(output()).filePath(QStringLiteral("Out.doc")));
        // In the unsaved cases a file was queued too, and the dialog comes before the question.
        // The dialog returns Out.doc, the program turns that into Out.docx, and it is this second
        // name that the question must show.
        prompt.answer(c.answer);
        child<QPushButton>(*w, "GenerateW")->click();
        EXPECT_TRUE(prompt.showed(QDir::toNativeSeparators(out) + QLatin1Char('\n') + english.texts().Strings(T::FileExists)))
            << c.what << ": " << prompt.messages().join(u'|').toStdString();
        // Zero left over means that the question was really put, and in the unsaved cases that the
        // file dialog opened as well.
        EXPECT_EQ(prompt.unused(), 0u) << c.what;
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The known text tells the user's file from a generated one; that the file exists would
        // prove nothing, as it does in both outcomes.
        const bool replaced = f.readAll() != "the user's own document";
        EXPECT_EQ(replaced, c.answer == Answer::Yes) << c.what;
        EXPECT_EQ(prompt.showed(english.texts().Strings(T::ReportSaved).arg(QDir::toNativeSeparators(out))),
                  c.answer == Answer::Yes)
            << c.what;
    }
}

// A report is written into its folder only, under a plain file name: a definition's name with a folder
// in it (a way out, an absolute path, a drive) is refused with a message before any project is read,
// and nothing is written anywhere.
TEST_F(ReportGenerateWindow, AReportNameWithAFolderInItIsRefusedAndNothingIsWritten)
{
    // The folder lies two levels down so that "../../Utanfor" would land in Reports/Utanfor, still
    // inside the temporary folder, where the snapshot can see it.
    QDir().mkpath(QDir(reports()).filePath(QStringLiteral("inner/folder")));
    const QString outside = dir.filePath(QStringLiteral("Utanfor"));
    // The names cover steps upwards with either kind of slash, an absolute path, a drive prefix
    // and the bare parent folder. Backslashes and drives are tried on whatever platform the test
    // runs on.
    const QString names[] = {QStringLiteral("../../Utanfor"), QStringLiteral("../Utanfor.docx"), outside,
                             QStringLiteral("..\\..\\Utanfor"), QStringLiteral("C:Utanfor"), QStringLiteral("..")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        prompt.clear();
        calculated.clear();
        ReportDefinition d = definition(true);
        d.ReportName = name;
        d.SaveArea = QDir(reports()).filePath(QStringLiteral("inner/folder"));
        ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("Office.KR7Report"))));
        // Taken after the definition was written and before the window is made, so a difference
        // afterwards comes from the window or the click.
        const QStringList before = testing::folderSnapshot(dir.path());
        auto w = window(english.texts());
        w->show();
        w->InstrucFileList_Click(0);
        child<QPushButton>(*w, "GenerateW")->click();
        // Equality with a one-entry list means that exactly one message came: no question, no
        // further fault and no "saved" text.
        EXPECT_EQ(prompt.messages(),
                  QStringList{english.texts().Strings(T::ReportNameNotPlain)
                                  .arg(name, QDir::toNativeSeparators(QDir(reports()).filePath(QStringLiteral("inner/folder"))))});
        // The name is refused before the reference projects are asked for, so a bad name does not
        // cost the user the reading of them first.
        EXPECT_TRUE(calculated.isEmpty());
        EXPECT_EQ(testing::folderSnapshot(dir.path()), before);
    }
    // A plain name is written into the folder.
    prompt.clear();
    // Two leading dots with no separator after them are an ordinary file name. This guards against
    // a check that looks for ".." anywhere in the name: "..Utanfor" must be accepted and become
    // "..Utanfor.docx".
    ReportDefinition d = definition(true);
    d.ReportName = QStringLiteral("..Utanfor");
    d.SaveArea = QDir(reports()).filePath(QStringLiteral("inner/folder"));
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("Office.KR7Report"))));
    auto w = window(english.texts());
    w->InstrucFileList_Click(0);
    EXPECT_EQ(w->GenerateWordReport(), QDir(reports()).filePath(QStringLiteral("inner/folder/..Utanfor.docx")));
}

// Pins how the columns of the data memory are laid out in the chart: 0 goes to chart column 0, -1
// to 1, 1 to 2 and 2 to 3. A slip of one would draw a neighbour's value under the wrong file name.
TEST(ReportGraphs, EachChartColumnTakesItsOwnDataColumn)
{
    ReportDefinition d;
    d.NrOfVariables = 1;
    d.Variables(1).TemplateVariableName = QStringLiteral("V");
    d.NrReffile = 2;
    d.RefFiles(1) = QStringLiteral("a.kr7");
    d.RefFiles(2) = QStringLiteral("b.kr7");
    ReportDataMemory m;
    m.NrOfRefSimulations = 2;
    // Four different values, so that two columns changing places cannot go unseen. The first
    // number is the memory's column, which may be negative.
    const std::pair<int, const char*> columns[] = {{0, "10"}, {-1, "11"}, {1, "12"}, {2, "13"}};
    for (const auto& [c, v] : columns)
        m.DataMemory(1, c) = QString::fromLatin1(v);
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    Graph g;
    SetReportDataToGraph(g, d, m, english.texts());
    // Column 1 is the economy reference and simulation n is column n + 1.
    EXPECT_EQ(g.GetVariableValue(1, 0), QStringLiteral("10"));
    EXPECT_EQ(g.GetVariableValue(1, 1), QStringLiteral("11"));
    EXPECT_EQ(g.GetVariableValue(1, 2), QStringLiteral("12"));
    EXPECT_EQ(g.GetVariableValue(1, 3), QStringLiteral("13"));
    EXPECT_EQ(g.FilelistData(2), QStringLiteral("a.kr7"));
}

// The first two names depend on RefFileOption: with 1 they are general words, with 0 they are
// built from the reference file's name. The data memory is empty, so the names are shown not to
// depend on calculated values.
TEST(ReportGraphs, TheColumnNamesAreInTheChosenLanguage)
{
    struct Case {
        const char* language;
        std::int16_t option;
        const char* reference;
        const char* economy;
        const char* parameter;
    };
    // Adjacent rows differ in language alone, which makes a name fixed in one language fail in the
    // other. The Swedish words hold letters outside ASCII and are therefore read as UTF-8 in the
    // checks below.
    const Case cases[] = {
        {"Svenska.cod", 1, "Referensfil", "Referensfil i ekonomi", "Använd texten nedan"},
        {"English.cod", 1, "Reference file", "Reference file in Economy", "Use text below"},
        {"Svenska.cod", 0, "ref.kr7", "Ekonomireferens för ref.kr7", "Använd texten nedan"},
        {"English.cod", 0, "ref.kr7", "Economyref of ref.kr7", "Use text below"},
    };
    for (const Case& c : cases) {
        kr7::testing::ShippedLanguage language{QString::fromLatin1(c.language)};
        ASSERT_TRUE(language.loaded());
        ReportDefinition d;
        d.RefFileOption = c.option;
        d.ReferenceFile = QStringLiteral("ref.kr7");
        Graph g;
        SetReportDataToGraph(g, d, ReportDataMemory(), language.texts());
        EXPECT_EQ(g.FilelistData(0), QString::fromUtf8(c.reference)) << c.language;
        EXPECT_EQ(g.FilelistData(1), QString::fromUtf8(c.economy)) << c.language;
        EXPECT_EQ(g.FileParameterData(0), QString::fromUtf8(c.parameter)) << c.language;
        EXPECT_EQ(g.FileParameterData(1), language.texts().Strings(4556)) << c.language;
    }
}

// Writes a diagram with one series and two file references, generates the report and opens the
// result as a zip, so that both the picture part and the document text can be checked.
TEST_F(ReportGenerateWindow, GraphsAreDrawnAtTheirMarkers)
{
    Graph graph;
    graph.SerieCount = 1;
    std::int16_t s = 1;
    graph.setSerieRefText(s, QStringLiteral("KR7_Area"));
    graph.FileCount = 2;
    for (std::int16_t f : {1, 2}) {
        // k is set again before each setter, so a setter that changed its argument would disturb
        // neither the loop nor the next call.
        std::int16_t k = f;
        // File reference 1 is the reference object and 3 the first reference simulation; 2 between
        // them is the economy reference, which this diagram leaves out. The chart compares the
        // open project's 120 with the 80 from the reference file.
        graph.setFileRefIndex(k, f == 1 ? 1 : 3);
        k = f;
        graph.setFileInfoIndex(k, 2);
    }
    ASSERT_TRUE(WriteReportDiagram(QDir(reports()).filePath(QStringLiteral("Areas.KR7ReportDiagram")), graph, Legends()));
    const QString out = generateWithAreasGraph();
    ASSERT_FALSE(out.isEmpty()) << prompt.messages().join(u'|').toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    office::ZipReader zip;
    ASSERT_TRUE(zip.open(f.readAll()));
    // The pictures are numbered from 1, so the first graph drawn is kr7chart1.png.
    const std::optional<QByteArray> png = zip.read(QStringLiteral("word/media/kr7chart1.png"));
    ASSERT_TRUE(png);
    // Checks for the signature of a PNG file, so a part with the right name but other contents
    // does not pass.
    EXPECT_TRUE(png->startsWith("\x89PNG"));
    // The template's width has to survive the replacement: the chart takes the size of the box it
    // is put into.
    EXPECT_TRUE(zip.read(QStringLiteral("word/document.xml"))->contains("cx=\"3600000\""));
}

// A picture the template describes "idname:" with a name that no diagram of the report has is said,
// once for each such name, and the report is written; a picture with the diagram's name gets the
// chart, and a picture without such a line (a logo) is no place for a diagram and is not named.
TEST_F(ReportGenerateWindow, APictureNamingNoDiagramOfTheReportIsSaid)
{
    Graph graph;
    graph.SerieCount = 1;
    std::int16_t s = 1;
    graph.setSerieRefText(s, QStringLiteral("KR7_Area"));
    ASSERT_TRUE(WriteReportDiagram(QDir(reports()).filePath(QStringLiteral("Areas.KR7ReportDiagram")), graph, Legends()));
    // Makes a paragraph with one anchored picture. A null descr leaves the attribute out
    // altogether, which is the logo's case. The id fills %1 first, and the name and the
    // description then go in together in one call.
    auto picture = [](int id, const char* name, const char* descr) {
        return QStringLiteral("<w:p><w:r><w:drawing><wp:anchor xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\">"
                              "<wp:extent cx=\"3600000\" cy=\"2000000\"/><wp:docPr id=\"%1\" name=\"%2\"%3/>"
                              "</wp:anchor></w:drawing></w:r></w:p>")
            .arg(id)
            .arg(QString::fromLatin1(name), descr ? QStringLiteral(" descr=\"%1\"").arg(QString::fromLatin1(descr)) : QString());
    };
    // Picture 5 matches the diagram. Pictures 6 and 8 name the same missing diagram with different
    // case, in the prefix as well as in the name. Picture 7 has a blank after the colon, which is
    // not trimmed away and therefore makes another name.
    const QString body = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
                                        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
                                        "<w:p><w:r><w:t>Area KR7_Area</w:t></w:r></w:p>") +
                         picture(4, "Logo", nullptr) + picture(5, "Box", "idname:Areas") + picture(6, "Energy box", "idname:Energi") +
                         picture(7, "Spaced", "idname: Areas") + picture(8, "Again", "IDNAME:energi") +
                         QStringLiteral("</w:body></w:document>");
    QFile t(templatePath());
    // Replaces the template that SetUp wrote. The definition names it by path, so the new contents
    // are used without any other change.
    ASSERT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
    t.write(*office::MakeZip({{QStringLiteral("word/document.xml"), body.toUtf8()}}));
    t.close();

    const QString out = generateWithAreasGraph();
    ASSERT_FALSE(out.isEmpty()) << prompt.messages().join(u'|').toStdString();
    const Texts& texts = english.texts();
    const QStringList told = prompt.messages().filter(QStringLiteral("no diagram of the report has"));
    // Two messages for three pictures: "Energi" and "energi" are compared without case and told
    // once, in lower case. The blank in " areas" stays in the message, which lets the user see why
    // that name found nothing.
    EXPECT_EQ(told, (QStringList{texts.Strings(T::MarkerWithoutDiagram).arg(QStringLiteral("energi")),
                                 texts.Strings(T::MarkerWithoutDiagram).arg(QStringLiteral(" areas"))}))
        << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(prompt.messages().filter(QStringLiteral("logo"), Qt::CaseInsensitive).isEmpty());
    // The diagram the report has went to its own picture, and the report says it is saved.
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    office::ZipReader zip;
    ASSERT_TRUE(zip.open(f.readAll()));
    EXPECT_TRUE(zip.read(QStringLiteral("word/media/kr7chart1.png")));
    // One diagram gives one picture. A second part would mean that " Areas" or another unmatched
    // box had been filled as well.
    EXPECT_FALSE(zip.read(QStringLiteral("word/media/kr7chart2.png")));
    EXPECT_TRUE(prompt.messages().contains(texts.Strings(T::ReportSaved).arg(QDir::toNativeSeparators(out))));
}

namespace {

// The box around the pixels near a colour, and how many there are.
struct ColourPatch {
    // Starts as a null rectangle, which matters to united() in patchOf: uniting a null rectangle
    // with a pixel gives that pixel, and does not stretch the box to the image's corner.
    QRect box;
    int count = 0;
};

// Scans the image pixel by pixel and grows the box over the matching ones. With no match the count
// is 0 and the box null, so callers check the count before they divide by the box's size.
ColourPatch patchOf(const QImage& image, QColor colour)
{
    ColourPatch p;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three channel differences are added and must stay below 40. For red, (250, 10,
            // 10) is off by 25 and counts, while (240, 20, 20) is off by 55 and does not. Smoothed
            // edges that blend into the background thus fall outside the patch.
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 40) {
                p.box = p.box.united(QRect(x, y, 1, 1));
                ++p.count;
            }
        }
    return p;
}

// A diagram of the variable KR7_Area: one series a colour (RGB values as the definition keeps them),
// one row a file reference (1 the reference object, 3 the first reference simulation).
Graph areaDiagram(int graphType, const std::vector<std::int32_t>& colours, const std::vector<std::int16_t>& files)
{
    // The lengths of the two vectors set the number of series and rows, so a test chooses the
    // chart's shape by what it passes. Series and rows count from 1 and the vectors from 0, hence
    // the subtraction where they are read.
    Graph graph;
    graph.GraphType = graphType;
    graph.SerieCount = std::int16_t(colours.size());
    for (std::int16_t s = 1; s <= graph.SerieCount; ++s) {
        std::int16_t k = s;
        graph.setSerieRefText(k, QStringLiteral("KR7_Area"));
        k = s;
        // Turns the automatic colour off before the colour is set. The tests find the shapes by
        // their colour, so the drawing has to use exactly the given one.
        graph.setSerieFillColorAuto(k, 0);
        k = s;
        graph.setSerieFillColor(k, colours[std::size_t(s - 1)]);
    }
    graph.FileCount = std::int16_t(files.size());
    for (std::int16_t f = 1; f <= graph.FileCount; ++f) {
        std::int16_t k = f;
        graph.setFileRefIndex(k, files[std::size_t(f - 1)]);
        k = f;
        graph.setFileInfoIndex(k, 2);
    }
    return graph;
}

}  // namespace

// Each report diagram is drawn by its definition as the diagram editor draws it: a line diagram as a
// line, a pie diagram as a pie, at the diagram's own size.
TEST_F(ReportGenerateWindow, ALineDiagramAndAPieDiagramAreDrawnAsALineAndAPie)
{
    const QColor red(255, 0, 0), blue(0, 0, 255);
    // The lowest byte of a stored colour is red, so 0x0000ff is the red looked for below and
    // 0xff0000 the blue. Graph type 3 is drawn as a line and 10 as a pie. The line needs two file
    // references to have two points, and the pie has one row with two series.
    const Graph line = areaDiagram(3, {0x0000ff}, {1, 3});
    const Graph pie = areaDiagram(10, {0x0000ff, 0xff0000}, {1});
    ASSERT_TRUE(WriteReportDiagram(QDir(reports()).filePath(QStringLiteral("Line.KR7ReportDiagram")), line, Legends()));
    ASSERT_TRUE(WriteReportDiagram(QDir(reports()).filePath(QStringLiteral("Pie.KR7ReportDiagram")), pie, Legends()));
    ReportDefinition d = definition(true);
    // Both graphs carry the name Areas while the template has a single marker of that name. Two
    // pictures are still expected, so one marker must serve several diagrams.
    d.GraphNr = 2;
    d.Graphs(1).MallNameGraph = QStringLiteral("Areas");
    d.Graphs(1).NameGraph = QStringLiteral("Line.KR7ReportDiagram");
    d.Graphs(2).MallNameGraph = QStringLiteral("Areas");
    d.Graphs(2).NameGraph = QStringLiteral("Pie.KR7ReportDiagram");
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("G.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QPushButton>(*w, "GenerateW")->click();
    const QString out = QDir(output()).filePath(QStringLiteral("Out.docx"));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << prompt.messages().join(u'|').toStdString();
    office::ZipReader zip;
    ASSERT_TRUE(zip.open(f.readAll()));
    QImage pictures[2];
    for (int g : {0, 1}) {
        // The picture number follows the graph's place in the definition: graph 1, the line, is
        // kr7chart1.png and graph 2, the pie, is kr7chart2.png. Index g counts from 0, hence g +
        // 1.
        const std::optional<QByteArray> png = zip.read(QStringLiteral("word/media/kr7chart%1.png").arg(g + 1));
        ASSERT_TRUE(png) << g;
        ASSERT_TRUE(pictures[g].loadFromData(*png, "PNG")) << g;
        // The definition's own size: 9000 x 6000 twips.
        EXPECT_EQ(pictures[g].size(), QSize(600, 400)) << g;
    }
    // The line from the reference object (120 m²) to the simulation (80 m²): a thin slanting stroke,
    // a sliver of the box it spans, where a bar fills its box.
    const ColourPatch stroke = patchOf(pictures[0], red);
    // Comes first as an ASSERT, because with no red pixel the box would be empty and the ratio
    // below would divide by zero.
    ASSERT_GT(stroke.count, 50);
    EXPECT_GT(stroke.box.height(), 20);
    // A filled bar would cover nearly its whole box, a ratio close to 1, while a slanting stroke
    // covers a small part. The height check before it rules out a flat line, whose box would be
    // thin and full.
    EXPECT_LT(double(stroke.count) / (double(stroke.box.width()) * stroke.box.height()), 0.3);
    // The pie: two slices that together fill a disc, π/4 of the square around it.
    const ColourPatch a = patchOf(pictures[1], red), b = patchOf(pictures[1], blue);
    ASSERT_GT(a.count, 100);
    ASSERT_GT(b.count, 100);
    const QRect disc = a.box.united(b.box);
    EXPECT_NEAR(double(disc.width()) / disc.height(), 1.0, 0.05);
    // π/4 is about 0.785, so a ratio between roughly 0.735 and 0.835 passes. A full square would
    // give 1 and a lone half of the disc about 0.39. Together with the width-to-height check this
    // tells a disc from an ellipse or a set of bars.
    EXPECT_NEAR(double(a.count + b.count) / (double(disc.width()) * disc.height()), 3.14159 / 4.0, 0.05);
}

// A diagram file of the reports folder that is damaged (a legend line that must hold a number holds
// none; the input the fuzz target found) is said, and the report is written without that graph instead
// of ending the program.
TEST_F(ReportGenerateWindow, ADamagedDiagramFileIsSaidAndTheReportIsStillWritten)
{
    const QString diagram = QDir(reports()).filePath(QStringLiteral("Areas.KR7ReportDiagram"));
    // QFile::copy does not write over an existing file, so the target is removed first.
    QFile::remove(diagram);
    ASSERT_TRUE(QFile::copy(kr7::testing::sourcePath(QStringLiteral("fuzz/found/report-diagram/legend-line-no-number")), diagram));
    const QString out = generateWithAreasGraph();
    EXPECT_FALSE(out.isEmpty()) << prompt.messages().join(u'|').toStdString();
    // The message has to name the diagram file, so that the user knows which of the report's files
    // to mend.
    EXPECT_FALSE(prompt.messages().filter(QStringLiteral("Areas.KR7ReportDiagram")).isEmpty())
        << prompt.messages().join(u'|').toStdString();
}

// Runs the sample reports delivered with the program against a known project, in both languages.
// It checks the filled text, the header, the markers and the legend, so a change to a sample file
// or to the catalogue that breaks the match between them shows up here.
TEST_F(ReportGenerateWindow, TheShippedSamplesFillTheirTemplates)
{
    // The project name and the total area are what the samples' title, header and second line are
    // filled from: "Kv. Tallen" and 1000 become the expected texts below.
    project.bs.Bs_beskriv(1) = QStringLiteral("Kv. Tallen");
    project.building.Kr_Totalyta = 1000.0f;
    const struct {
        const char* name;
        const char* language;
        const char* title;
        const char* area;
        const char* legend;
    } samples[] = {{"Sample", "English.cod", "Energy report for Kv. Tallen ", "Building total area: 1000 m\u00B2",
                    "Heat use|Electricity use"},
                   {"Exempel", "Svenska.cod", "Energirapport för Kv. Tallen ", "Byggnadens totala area: 1000 m\u00B2",
                    "Värmeanvändning|Elanvändning"}};
    for (const auto& sample : samples) {
        // The folder is emptied for each sample so that the copied definition is alone in the list
        // and row 0 chooses it. This also removes the subfolder Ut, which this test does not use.
        QDir(reports()).removeRecursively();
        QDir().mkpath(reports());
        for (const char* suffix : {".KR7Report", ".KR7ReportDiagram", ".docx"}) {
            const QString file = QString::fromLatin1(sample.name) + QString::fromLatin1(suffix);
            ASSERT_TRUE(QFile::copy(kr7::testing::sourcePath(QStringLiteral("data/Reports/") + file),
                                    QDir(reports()).filePath(file)));
        }
        kr7::testing::ShippedLanguage language{QString::fromLatin1(sample.language)};
        auto w = window(language.texts());
        w->InstrucFileList_Click(0);
        const QString out = dir.filePath(QString::fromLatin1(sample.name) + QStringLiteral("Out.docx"));
        // The document goes outside the reports folder, and its path comes from the file dialog,
        // queued here before the run.
        prompt.file(out);
        ASSERT_EQ(w->GenerateWordReport(), out) << prompt.messages().join(u'|').toStdString();
        office::DocxTemplate doc(prompt, english.texts());
        ASSERT_TRUE(doc.open(out));
        const QStringList body = doc.paragraphs(QStringLiteral("word/document.xml"));
        EXPECT_EQ(body.at(0), QString::fromUtf8(sample.title));
        EXPECT_EQ(body.at(1), QString::fromUtf8(sample.area));
        // The header is a part of its own in the document, so this shows that placeholders are
        // filled outside the body too. The blank after the name comes with the value.
        EXPECT_EQ(doc.paragraphs(QStringLiteral("word/header1.xml")), QStringList{QStringLiteral("Kv. Tallen ")});
        EXPECT_EQ(doc.markers().size(), 2);  // the marker and the chart after it
        // The template's lines are all for the report's reader: after the figures only the marker and the
        // chart, no word about the marker.
        for (qsizetype i = 5; i < body.size(); ++i)
            EXPECT_TRUE(body[i].trimmed().isEmpty()) << sample.name << " " << i << ": " << body[i].toStdString();
        // The bars' legend speaks the sample's language, not the catalogue's English names.
        ReportDefinition definition;
        // The local variable hides the fixture's method definition() inside this loop, so that
        // method cannot be called here without this->.
        ASSERT_TRUE(ReadReportDefinition(QDir(reports()).filePath(QString::fromLatin1(sample.name) + QStringLiteral(".KR7Report")),
                                         definition, prompt));
        FileReader reader(prompt);
        Graph graph;
        Legends legends;
        ReadReportDiagram(QDir(reports()).filePath(QString::fromLatin1(sample.name) + QStringLiteral(".KR7ReportDiagram")),
                          reader, graph, legends);
        // An empty data memory is enough: the legend needs the series' names and no values. The
        // language is the sample's own, unlike the document reader above, which has the English
        // texts.
        SetReportDataToGraph(graph, definition, ReportDataMemory{}, language.texts());
        // Each series' name, as the diagram's own drawing puts it in the legend.
        graph.SetData();
        QStringList legend;
        // Row 0 of the chart's data holds the series' names and the series count from 1. The names
        // are collected in order and compared with the expected text split at the bar character.
        for (std::int16_t series = 1; series <= graph.SerieCount; ++series)
            legend << graph.Datatograph(0, series).toString();
        EXPECT_EQ(legend, QString::fromUtf8(sample.legend).split(u'|')) << sample.name;
    }
}

TEST_F(ReportGenerateWindow, TheShippedSamplesAreWhatTheProgramWritesItself)
{
    // Read and written again by the program's own writers, the shipped files come out byte for byte.
    const auto bytes = [](const QString& path) {
        QFile f(path);
        // An unreadable file gives an empty array, so comparing two of these does not by itself
        // prove that either was read. The checks on reading and writing, and on an empty message
        // list at the end, cover that.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const char* name : {"Sample.KR7Report", "Exempel.KR7Report"}) {
        const QString definitionFile = kr7::testing::sourcePath(QStringLiteral("data/Reports/") + QString::fromLatin1(name));
        ReportDefinition d;
        ASSERT_TRUE(ReadReportDefinition(definitionFile, d, prompt)) << name;
        // The copy goes into the temporary folder, so the source tree is left as it was.
        const QString again = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(WriteReportDefinition(d, again));
        // Compared as standard strings, which lets gtest print both contents when they differ.
        // Byte equality also covers line ends and text encoding.
        EXPECT_EQ(bytes(again).toStdString(), bytes(definitionFile).toStdString()) << name;
    }
    for (const char* name : {"Sample.KR7ReportDiagram", "Exempel.KR7ReportDiagram", "Standard.KR7ReportDiagram"}) {
        const QString diagramFile = kr7::testing::sourcePath(QStringLiteral("data/Reports/") + QString::fromLatin1(name));
        FileReader reader(prompt);
        Graph graph;
        Legends legends;
        ReadReportDiagram(diagramFile, reader, graph, legends);
        const QString copy = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(WriteReportDiagram(copy, graph, legends));
        EXPECT_EQ(bytes(copy).toStdString(), bytes(diagramFile).toStdString()) << name;
    }
    // Reading a diagram gives no result that is checked above, so trouble with a diagram file
    // would show as a message here.
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// With SaveReport at 0 the folder and name in the definition are not used, and the file dialog
// decides. An empty path back means that no document was written.
TEST_F(ReportGenerateWindow, WithoutSavingTheUserChoosesTheFileAndMayCancel)
{
    ASSERT_TRUE(WriteReportDefinition(definition(false), QDir(reports()).filePath(QStringLiteral("R.KR7Report"))));
    auto w = window(english.texts());
    w->InstrucFileList_Click(0);
    // A queued nullopt is the user cancelling the dialog. The same window is used again
    // afterwards, so a cancelled run must leave it ready for another.
    prompt.file(std::nullopt);
    EXPECT_TRUE(w->GenerateWordReport().isEmpty());
    const QString chosen = dir.filePath(QStringLiteral("chosen"));
    prompt.file(chosen);
    // The name was typed without a suffix, so .docx is added: "chosen" is written as
    // "chosen.docx".
    EXPECT_EQ(w->GenerateWordReport(), chosen + QStringLiteral(".docx"));
    EXPECT_TRUE(QFileInfo::exists(chosen + QStringLiteral(".docx")));
}

TEST_F(ReportGenerateWindow, SaveStoresTheEditedDefinitionAndCancelDoesNot)
{
    const QString file = QDir(reports()).filePath(QStringLiteral("R.KR7Report"));
    ASSERT_TRUE(WriteReportDefinition(definition(true), file));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QPushButton>(*w, "Edit")->click();
    child<QLineEdit>(*w, "ReportName")->setText(QStringLiteral("Changed.docx"));
    child<QPushButton>(*w, "Cancel")->click();
    // Cancel closes the window, and the file read back below still has the old name: an edit lives
    // in the window until it is saved.
    EXPECT_FALSE(w->isVisible());
    ReportDefinition back;
    ASSERT_TRUE(ReadReportDefinition(file, back, prompt));
    EXPECT_EQ(back.ReportName, QStringLiteral("Out.doc"));

    // A second window starts from the file, not from the first window's unsaved edit.
    auto again = window(english.texts());
    again->InstrucFileList_Click(0);
    child<QLineEdit>(*again, "ReportName")->setText(QStringLiteral("Changed.docx"));
    // The full name with its suffix is queued and no answer to a replace question: the name is the
    // one the dialog returned, so nothing needs to be added to it.
    prompt.file(file);
    child<QAction>(*again, "MNUSaveRIF")->trigger();
    ASSERT_TRUE(ReadReportDefinition(file, back, prompt));
    EXPECT_EQ(back.ReportName, QStringLiteral("Changed.docx"));
    // The untouched parts are written along with the changed name; saving must not lose the
    // variables.
    EXPECT_EQ(back.NrOfVariables, 1);
}

// A definition's name typed without its suffix gets it; a definition of that name is replaced only after a
// yes to the program's question (the dialog asked about the name as typed), and a no writes nothing.
TEST_F(ReportGenerateWindow, SaveReplacesTheDefinitionItsSuffixNamesOnlyAfterAYes)
{
    const QString file = QDir(reports()).filePath(QStringLiteral("R.KR7Report"));
    ASSERT_TRUE(WriteReportDefinition(definition(true), file));
    auto w = window(english.texts());
    w->InstrucFileList_Click(0);
    child<QLineEdit>(*w, "ReportName")->setText(QStringLiteral("Changed.docx"));
    ReportDefinition back;
    // The order matters: No comes first, while the file still says Out.doc. After a Yes the file
    // holds the new name, and a later No could not be told from a Yes.
    for (const Answer a : {Answer::No, Answer::Yes}) {
        prompt.clear();
        // The name comes without its suffix, so the program makes R.KR7Report of it, a file the
        // dialog never asked about.
        prompt.file(QDir(reports()).filePath(QStringLiteral("R")));
        prompt.answer(a);
        child<QAction>(*w, "MNUSaveRIF")->trigger();
        EXPECT_TRUE(prompt.showed(english.texts().Strings(2359)));
        ASSERT_TRUE(ReadReportDefinition(file, back, prompt));
        EXPECT_EQ(prompt.unused(), 0u);
        EXPECT_EQ(back.ReportName, a == Answer::Yes ? QStringLiteral("Changed.docx") : QStringLiteral("Out.doc"));
    }
    // Neither answer may leave a file under the bare name as typed.
    EXPECT_FALSE(QFileInfo::exists(QDir(reports()).filePath(QStringLiteral("R"))));

    // "Print all" to "dump" writes the text file dump.txt; once it is there, the same name is asked
    // about and a no leaves it as it was.
    prompt.clear();
    prompt.file(dir.filePath(QStringLiteral("dump")));
    child<QPushButton>(*w, "printall")->click();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("dump.txt"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("dump"))));
    // Text 2359 is the replace question. dump.txt did not exist before this click, so it must not
    // be put.
    EXPECT_FALSE(prompt.showed(english.texts().Strings(2359)));
    EXPECT_EQ(prompt.unused(), 0u);
    {
        QFile mark(dir.filePath(QStringLiteral("dump.txt")));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A known content marks the file, so the loop below can tell a file left alone from one
        // written anew.
        mark.write("kept");
    }
    for (const Answer a : {Answer::No, Answer::Yes}) {
        prompt.clear();
        prompt.file(dir.filePath(QStringLiteral("dump"))).answer(a);
        child<QPushButton>(*w, "printall")->click();
        EXPECT_TRUE(prompt.showed(english.texts().Strings(2359)));
        EXPECT_EQ(prompt.unused(), 0u);
        QFile back2(dir.filePath(QStringLiteral("dump.txt")));
        ASSERT_TRUE(back2.open(QIODevice::ReadOnly));
        // One comparison covers both answers: after No the file must still be "kept", after Yes it
        // must not be.
        EXPECT_EQ(back2.readAll() == "kept", a == Answer::No);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("dump"))));
    // A name whose last dot is followed by no word is a bare name too.
    prompt.clear();
    prompt.file(dir.filePath(QStringLiteral("Etapp 2.1")));
    child<QPushButton>(*w, "printall")->click();
    // The "1" after the dot is part of the name and not a file type, so the suffix is added:
    // "Etapp 2.1" becomes "Etapp 2.1.txt" and not "Etapp 2.txt".
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Etapp 2.1.txt"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Etapp 2.1"))));
    EXPECT_EQ(prompt.unused(), 0u);
}

// The window is kept between openings: a change of language while it is open or hidden reaches its
// menus, buttons and the texts it sets itself.
TEST_F(ReportGenerateWindow, ItsTextsFollowAChangeOfLanguage)
{
    kr7::testing::ShippedLanguage language(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(language.loaded());
    auto w = window(language.texts());
    w->show();
    ASSERT_EQ(child<QAction>(*w, "MNUSaveRIF")->text(), language.texts().Strings(7235));
    // The old texts have to be gathered before the language changes, because afterwards the same
    // texts object gives the new ones. The loop takes both ends of the text range with it.
    QStringList former;
    for (int n = Language::FirstText; n <= Language::LastText; ++n)
        former << language.texts().Strings(n);
    QString englishFile = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(englishFile), 2);
    // Hidden before the texts are changed, to show that a window out of sight is brought along
    // too.
    w->hide();
    FollowLanguageInWindows(*w, language.texts(), former);
    EXPECT_EQ(child<QAction>(*w, "MNUSaveRIF")->text(), english.texts().Strings(7235));
    EXPECT_EQ(child<QAction>(*w, "MNUGenerate")->text(), english.texts().Strings(7237));
    EXPECT_EQ(child<QPushButton>(*w, "InstrucFileNew")->text(), english.texts().Strings(7214));
    EXPECT_EQ(child<QLabel>(*w, "SelectHelp")->text(), english.texts().Strings(7219));
    // Opens the kept window again in the way the program does; its title is then expected in the
    // new language.
    w->Form_Load();
    w->show();
    EXPECT_EQ(w->windowTitle(), english.texts().Strings(4321));
}

// One definition cannot be read at all, the other reads well but names a template that is not
// there. The first is stopped when it is chosen, the second when the report is generated.
TEST_F(ReportGenerateWindow, DamagedDefinitionsAndTemplatesAreRefused)
{
    // "Bad" sorts before "NoTemplate", which is what the rows 0 and 1 below rest on.
    QFile bad(QDir(reports()).filePath(QStringLiteral("Bad.KR7Report")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\r\nMultireport\r\n");
    bad.close();
    ReportDefinition d = definition(true);
    d.TempletFileName = dir.filePath(QStringLiteral("missing.docx"));
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("NoTemplate.KR7Report"))));
    auto w = window(english.texts());
    w->InstrucFileList_Click(0);  // Bad
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::DefinitionUnreadable).arg(QDir(reports()).filePath(QStringLiteral("Bad.KR7Report")))));
    // With an unreadable definition there is nothing to generate, so the button has to be off and
    // not merely give a message when it is clicked.
    EXPECT_FALSE(child<QPushButton>(*w, "GenerateW")->isEnabled());
    w->InstrucFileList_Click(1);  // NoTemplate
    EXPECT_TRUE(w->GenerateWordReport().isEmpty());
    // The message text has a placeholder in it, so the part before the first percent sign is
    // looked for, whatever is filled in behind it.
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::TemplateUnreadable).section(QLatin1Char('%'), 0, 0)));
    EXPECT_FALSE(QFileInfo::exists(QDir(output()).filePath(QStringLiteral("Out.docx"))));
}

// Walks one window through adding, refusing, editing and deleting. The steps build on one another:
// the name stored first is the duplicate used later, and the third variable is the one that moves
// down after the deletion.
TEST_F(ReportGenerateWindow, TheVariableEditorAddsChangesAndDeletesVariables)
{
    auto w = window(english.texts());
    w->show();
    w->InstrucFileNew_Click();
    // Later counts and indexes are relative to this number, so the test does not depend on how
    // many variables a new definition starts with.
    const int before = w->definition().NrOfVariables;
    QPushButton* add = child<QPushButton>(*w, "VariableListAdd");
    QListWidget* types = child<QListWidget>(*w, "VariableTypeList");
    QListWidget* entries = child<QListWidget>(*w, "VariableListIn");

    // Cancel stores nothing.
    add->click();
    EXPECT_TRUE(child<QWidget>(*w, "VariableSelectPanel")->isVisible());
    child<QPushButton>(*w, "VariableCancel")->click();
    EXPECT_EQ(w->definition().NrOfVariables, before);

    // Results have no groups: their entries are listed at once; OK waits for an entry.
    add->click();
    types->setCurrentRow(1);
    EXPECT_EQ(child<QLabel>(*w, "VariableDescription_3")->text(), english.texts().Strings(T::SelectFrom).arg(QStringLiteral("Results")));
    EXPECT_EQ(entries->count(), 18);
    EXPECT_EQ(entries->height(), 4350 / 15);  // 4350 twips
    entries->setCurrentRow(3);  // 1004 Total Heat
    child<QRadioButton>(*w, "Timeop_3")->click();
    child<QRadioButton>(*w, "Squar_1")->click();
    child<QRadioButton>(*w, "PowerType_1")->click();
    child<QRadioButton>(*w, "SortO_1")->click();
    child<QComboBox>(*w, "NrOfDigChoise")->setCurrentIndex(0);
    child<QCheckBox>(*w, "AddSort")->setChecked(true);
    // Read from the left, the code is Timeop 3, Squar 1, PowerType 1, SortO 1, digits 0 and "add
    // sort" 1, which gives 311101. The same code is what the stored variable holds and what sets
    // the buttons again when it is edited.
    EXPECT_EQ(w->StatusString(), QStringLiteral("311101"));
    child<QPushButton>(*w, "AutoName")->click();
    // The automatic name is made from the entry and the choices: KR7_R, the entry's name Total
    // Heat, and an ending for the choices made above.
    EXPECT_EQ(child<QLineEdit>(*w, "MyVariableName")->text(), QStringLiteral("KR7_RTotal Heat_TBuildEng"));
    ASSERT_TRUE(child<QPushButton>(*w, "VariableOk")->isEnabled());
    child<QPushButton>(*w, "VariableOk")->click();
    ASSERT_EQ(w->definition().NrOfVariables, before + 1);
    // Variables count from 1, so the new one stands at before + 1, whereas its row in the list is
    // before.
    const TemplateVariable& v = w->definition().Variables(before + 1);
    EXPECT_EQ(v.NrVariable, 1004);
    EXPECT_EQ(v.CodeVariable, QStringLiteral("311101"));
    EXPECT_EQ(v.VariableCatalogueName, QStringLiteral("Total Heat"));

    // The same name again, and a name with the split character, are refused.
    add->click();
    types->setCurrentRow(1);
    entries->setCurrentRow(0);
    child<QLineEdit>(*w, "MyVariableName")->setText(QStringLiteral("KR7_RTotal Heat_TBuildEng"));
    // Called directly and not through the button, because the method's result tells whether the
    // variable was stored. A refusal leaves the panel open for another name.
    EXPECT_FALSE(w->VariableOk_Click());
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::NameExists).arg(QStringLiteral("KR7_RTotal Heat_TBuildEng"))));
    // OK stays off after the refusal until a free name is typed or an entry is clicked again.
    EXPECT_FALSE(child<QPushButton>(*w, "VariableOk")->isEnabled());
    child<QLineEdit>(*w, "MyVariableName")->setText(QStringLiteral("Free"));
    EXPECT_TRUE(child<QPushButton>(*w, "VariableOk")->isEnabled());
    // U+00A4 is the character that separates fields in a definition, so a name that holds it could
    // not be read back whole.
    child<QLineEdit>(*w, "MyVariableName")->setText(QStringLiteral("A\u00A4B"));
    EXPECT_FALSE(w->VariableOk_Click());
    EXPECT_TRUE(prompt.showed(QStringLiteral("You cant use the \u00A4 sign")));
    child<QLineEdit>(*w, "MyVariableName")->setText(QStringLiteral("Second"));
    EXPECT_TRUE(w->VariableOk_Click());
    child<QLineEdit>(*w, "MyVariableName")->setText(QString());
    add->click();
    types->setCurrentRow(1);
    entries->setCurrentRow(1);
    child<QLineEdit>(*w, "MyVariableName")->setText(QStringLiteral("Third"));
    EXPECT_TRUE(w->VariableOk_Click());
    // Total Heat, Second and Third are stored; the refused attempts in between have added nothing.
    ASSERT_EQ(w->definition().NrOfVariables, before + 3);

    // Editing keeps the name; the choices come back from the status code.
    QListWidget* list = child<QListWidget>(*w, "VariableList");
    list->setCurrentRow(before);
    w->VariabelEdit_Click();
    EXPECT_TRUE(child<QRadioButton>(*w, "Timeop_3")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*w, "AddSort")->isChecked());
    // The variable's own name is in use by itself, and this must not count as a duplicate when it
    // is edited.
    EXPECT_TRUE(w->VariableOk_Click());
    EXPECT_EQ(w->definition().Variables(before + 1).TemplateVariableName, QStringLiteral("KR7_RTotal Heat_TBuildEng"));
    // With names set automatically, editing names the variable after its entry and its own choices.
    list->setCurrentRow(before + 2);
    // The box is ticked only while the editor opens, since that is when the name is set. It is
    // cleared again at once so that the later steps run without it.
    child<QCheckBox>(*w, "AutoSetMallName")->setChecked(true);
    w->VariabelEdit_Click();
    child<QCheckBox>(*w, "AutoSetMallName")->setChecked(false);
    const QString automatic = child<QLineEdit>(*w, "MyVariableName")->text();
    EXPECT_NE(automatic, QStringLiteral("Third"));
    // Asking for the automatic name by hand must give the same text as opening did, so both have
    // to start from this variable's choices and not from those left by the variable edited before.
    child<QPushButton>(*w, "AutoName")->click();
    EXPECT_EQ(child<QLineEdit>(*w, "MyVariableName")->text(), automatic);
    w->VariableCancel_Click();
    // Without, the stored name stands.
    list->setCurrentRow(before + 2);
    w->VariabelEdit_Click();
    EXPECT_EQ(child<QLineEdit>(*w, "MyVariableName")->text(), QStringLiteral("Third"));
    w->VariableCancel_Click();

    // Deleting the second of three moves the third down.
    list->setCurrentRow(before + 1);
    prompt.answer(Answer::Yes);
    child<QPushButton>(*w, "VariableListdel")->click();
    ASSERT_EQ(w->definition().NrOfVariables, before + 2);
    // The deleted entry's place is filled by its follower, so the numbers stay without a gap and
    // the last variable is found at the new count.
    EXPECT_EQ(w->definition().Variables(before + 2).TemplateVariableName, QStringLiteral("Third"));
    // With no row chosen no question is queued; the click is expected to end in a message and not
    // in a deletion.
    list->setCurrentRow(-1);
    child<QPushButton>(*w, "VariableListdel")->click();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::SelectVariableFirst)));
}

TEST_F(ReportGenerateWindow, PrintAllAsksForItsFileAndACancelledTemplateChoiceChangesNothing)
{
    ASSERT_TRUE(WriteReportDefinition(definition(true), QDir(reports()).filePath(QStringLiteral("R.KR7Report"))));
    auto w = window(english.texts());
    w->InstrucFileList_Click(0);
    const QString dump = dir.filePath(QStringLiteral("all.txt"));
    prompt.file(dump);
    child<QPushButton>(*w, "printall")->click();
    QFile f(dump);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The dump starts with the category Indata and has Windows line ends on any platform.
    EXPECT_TRUE(f.readAll().startsWith("Indata\r\n"));
    prompt.file(std::nullopt);
    child<QPushButton>(*w, "printall")->click();  // cancelled: nothing asked again, nothing written

    prompt.file(std::nullopt);
    child<QPushButton>(*w, "TempletFileBrows")->click();
    // A cancelled choice returns no path, and that must not be taken for an empty one: the
    // template from the definition stays in the box.
    EXPECT_EQ(child<QLineEdit>(*w, "TempletFileName")->text(), templatePath());
    // Three dialogs were scripted and three opened, the cancelled ones among them.
    EXPECT_EQ(prompt.unused(), 0u);
}

// The separator may not occur in anything the definition stores, or the file could not be split
// into its fields again. The test starts from a definition where "#" stands in a status code and
// the separator is another character.
TEST_F(ReportGenerateWindow, TheSplitCharacterIsCheckedAgainstTheDefinition)
{
    ReportDefinition d = definition(true);
    d.SplitCharacter = QStringLiteral("|");
    d.Variables(1).CodeVariable = QStringLiteral("00#001");
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("Pipe.KR7Report"))));
    auto w = window(english.texts());
    w->InstrucFileList_Click(0);
    QComboBox* list = child<QComboBox>(*w, "SSignList");
    // The list holds the printable characters from "!" with code 33, so a character's row is its
    // code less 33. "|" has code 124 and stands at row 91; the calls below find "#" at 2 and "!"
    // at 0 in the same way.
    EXPECT_EQ(list->currentIndex(), 91);
    EXPECT_EQ(w->definition().SplitCharacter, QStringLiteral("|"));
    // "#" is in the status code of variable 1: saving is blocked until another character is chosen.
    w->SSignList_Click('#' - 33);
    ASSERT_FALSE(prompt.shown().empty());
    // The message's title names the variable, counted from 1, so that the user can find the code
    // in the way.
    EXPECT_EQ(prompt.shown().back().title, english.texts().Strings(T::CodeOfVariableNr).arg(1));
    EXPECT_FALSE(child<QAction>(*w, "MNUSaveRIF")->isEnabled());
    w->SSignList_Click('!' - 33);
    EXPECT_TRUE(child<QAction>(*w, "MNUSaveRIF")->isEnabled());
    EXPECT_EQ(w->definition().SplitCharacter, QStringLiteral("!"));
}

// Looks for texts that do not come from the language in use, once in each state of the window,
// since lists and captions are filled as panels open. A check at the start alone would miss a text
// set later.
TEST_F(ReportGenerateWindow, TextsComeFromTheLanguageFiles)
{
    ASSERT_TRUE(WriteReportDefinition(definition(true), QDir(reports()).filePath(QStringLiteral("Office.KR7Report"))));
    for (const char* file : {"English.cod", "Svenska.cod"}) {
        kr7::testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        auto w = window(language.texts());
        w->show();
        QStringList unbound = kr7::testing::UnboundTexts(*w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // The first two letters of the file name, En or Sv, keep the pictures of the two languages
        // apart.
        kr7::testing::SaveScreenshot(*w, QStringLiteral("ReportGenerate_start_%1").arg(QString::fromLatin1(file).left(2)));
        w->InstrucFileList_Click(0);
        unbound = kr7::testing::UnboundTexts(*w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(*w, QStringLiteral("ReportGenerate_chosen_%1").arg(QString::fromLatin1(file).left(2)));
        child<QPushButton>(*w, "Edit")->click();
        unbound = kr7::testing::UnboundTexts(*w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(*w, QStringLiteral("ReportGenerate_editor_%1").arg(QString::fromLatin1(file).left(2)));
        child<QPushButton>(*w, "VariableListAdd")->click();
        child<QListWidget>(*w, "VariableTypeList")->setCurrentRow(1);
        unbound = kr7::testing::UnboundTexts(*w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(*w, QStringLiteral("ReportGenerate_variable_%1").arg(QString::fromLatin1(file).left(2)));
    }
}

// One window goes through adding, renaming, inserting, refusing and deleting, first in the
// equation view and then from the variable list. The equations start as twice and Area; the added
// one becomes Heat and moves from number 3 to 2.
TEST_F(ReportGenerateWindow, TheEquationViewAddsRenamesChecksAndDeletesEquations)
{
    ReportDefinition d = definition(true);
    d.NrOfEquations = 2;
    d.Equations(2) = {QStringLiteral("Area"), QStringLiteral("KR7_Area+1"), QStringLiteral("m2")};
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("E.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QPushButton>(*w, "Edit")->click();
    child<QPushButton>(*w, "EquationViewC")->click();
    EXPECT_EQ(w->currentPage(), ReportGenerate::EquationPage);
    QComboBox* list = child<QComboBox>(*w, "SelOper");
    EXPECT_EQ(list->count(), 2);
    // CurrentEquation counts from 1 and the combo box from 0, so equation 1 is the entry at index
    // 0. Index -1 means that none is chosen.
    EXPECT_EQ(w->CurrentEquation, 1);
    EXPECT_EQ(child<QLineEdit>(*w, "VaiableDef")->text(), QStringLiteral("KR7_Area*2"));

    // "Add" makes NewVar3 with the expression X, which is no name of the report.
    child<QPushButton>(*w, "AddOperation")->click();
    ASSERT_EQ(w->definition().NrOfEquations, 3);
    // The number in the name is the new count: with two equations the added one is NewVar3.
    EXPECT_EQ(w->definition().Equations(3).EquationName, QStringLiteral("NewVar3"));
    EXPECT_EQ(child<QLineEdit>(*w, "VaiableDef")->text(), QStringLiteral("X"));
    // An unknown name has no value, so the present value repeats it as text. The blank behind it
    // separates the value from a unit, which is empty here.
    EXPECT_EQ(child<QLineEdit>(*w, "PrValue")->text(), QStringLiteral("X "));

    // Typing renames the equation and its list entry at once; the expression goes to the equation.
    QLineEdit* name = child<QLineEdit>(*w, "SelText");
    name->setText(QStringLiteral("Heat"));
    // setText does not send textEdited, the signal for typing by a user, so it is sent by hand.
    // The expression box below needs no such help: its change is taken up from setText alone.
    emit name->textEdited(name->text());
    EXPECT_EQ(list->itemText(2), QStringLiteral("Heat"));
    child<QLineEdit>(*w, "VaiableDef")->setText(QStringLiteral("2+3*4"));
    EXPECT_EQ(w->definition().Equations(3).EquationText, QStringLiteral("2+3*4"));
    // Multiplication comes first: 3*4 is 12 and 2 more gives 14. Working from the left would have
    // given 20.
    EXPECT_EQ(child<QLineEdit>(*w, "PrValue")->text(), QStringLiteral("14 "));

    // The insert list of equation 2: every variable and the other equations.
    list->setCurrentIndex(1);
    child<QPushButton>(*w, "AddAPar")->click();
    QListWidget* insert = child<QListWidget>(*w, "AddAParList");
    QStringList names;
    for (int r = 0; r < insert->count(); ++r)
        names << insert->item(r)->text();
    // Area, the equation being edited, is left out, so it cannot be inserted into its own
    // expression. Variables come first, then the equations in their order.
    EXPECT_EQ(names, (QStringList{QStringLiteral("KR7_Area"), QStringLiteral("twice"), QStringLiteral("Heat")}));
    EXPECT_FALSE(child<QPushButton>(*w, "AddAParOk")->isEnabled());
    insert->setCurrentRow(1);
    child<QPushButton>(*w, "AddAParOk")->click();
    // Checked at the end of the text alone, because the chosen name is added to the expression
    // already there.
    EXPECT_TRUE(w->definition().Equations(2).EquationText.endsWith(QStringLiteral("twice")));

    // A name used by a template variable, then a blank one, keep the view open.
    name->setText(QStringLiteral("KR7_Area"));
    emit name->textEdited(name->text());
    // Names of variables and equations share one set in the template, so an equation may not take
    // a variable's name. The result is false and the page stays, which gives the user a chance to
    // mend the name.
    EXPECT_FALSE(w->EquationViewOk_Click());
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::EquationNameUsed).arg(2).arg(QStringLiteral("KR7_Area"))));
    EXPECT_TRUE(prompt.messages().last().endsWith(QStringLiteral(") it is used.")));
    // Two blanks are not an empty string, so this shows that a name is judged by what is left
    // without its blanks.
    name->setText(QStringLiteral("  "));
    emit name->textEdited(name->text());
    EXPECT_FALSE(w->EquationViewOk_Click());
    EXPECT_TRUE(prompt.messages().last().endsWith(QStringLiteral(") it is to short.")));
    EXPECT_EQ(w->currentPage(), ReportGenerate::EquationPage);
    // The old name is put back, since the view cannot be closed while the name is refused, and the
    // question about the deletion below quotes it.
    name->setText(QStringLiteral("Area"));
    emit name->textEdited(name->text());

    // "Delete" on equation 2 asks for nr 2 (Area); after Yes equation 3 is number 2.
    prompt.answer(Answer::Yes);
    child<QPushButton>(*w, "DeleteOperation")->click();
    EXPECT_TRUE(prompt.showed(QStringLiteral("Do you whant to delete equation nr 2 (Area)")));
    ASSERT_EQ(w->definition().NrOfEquations, 2);
    EXPECT_EQ(w->definition().Equations(2).EquationName, QStringLiteral("Heat"));
    // No follower is chosen by itself after a deletion, so text typed next must not land in the
    // equation that moved into the freed place.
    EXPECT_EQ(list->currentIndex(), -1);
    // Typing with no equation chosen reaches none.
    child<QLineEdit>(*w, "VaiableDef")->setText(QStringLiteral("lost"));
    EXPECT_EQ(w->definition().Equations(2).EquationText, QStringLiteral("2+3*4"));

    EXPECT_TRUE(w->EquationViewOk_Click());
    EXPECT_EQ(w->currentPage(), ReportGenerate::EditorPage);
    // The equations follow the variables in the variable list; "Edit" on an equation row opens the
    // view at it, "Del" deletes the equation and no variable.
    QListWidget* rows = child<QListWidget>(*w, "VariableList");
    // One variable and two equations make three rows, so row 2 is equation 2: the row less the
    // number of variables, plus 1.
    ASSERT_EQ(rows->count(), 3);
    rows->setCurrentRow(2);
    w->VariabelEdit_Click();
    EXPECT_EQ(w->currentPage(), ReportGenerate::EquationPage);
    EXPECT_EQ(w->CurrentEquation, 2);
    w->EquationViewOk_Click();
    rows->setCurrentRow(2);
    prompt.answer(Answer::Yes);
    child<QPushButton>(*w, "VariableListdel")->click();
    EXPECT_EQ(w->definition().NrOfEquations, 1);
    // The variable count is checked beside the equation count, because an equation row taken for a
    // variable number would delete the wrong thing.
    EXPECT_EQ(w->definition().NrOfVariables, 1);
    EXPECT_EQ(rows->count(), 2);
}

// Covers the way from the variable panel to the equation view and the view's empty state, where
// the boxes for an equation have nothing to show.
TEST_F(ReportGenerateWindow, DeletingTheOnlyEquationHidesItsBoxesAndTheFunctionsCategoryLeadsToTheView)
{
    ReportDefinition d = definition(true);
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("E.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QPushButton>(*w, "Edit")->click();
    child<QPushButton>(*w, "VariableListAdd")->click();
    child<QListWidget>(*w, "VariableTypeList")->setCurrentRow(3);
    EXPECT_TRUE(child<QWidget>(*w, "EditFunkFrame")->isVisible());
    EXPECT_FALSE(child<QPushButton>(*w, "VariableOk")->isEnabled());
    // After an entry was clicked, "Functions" leaves OK as it was: only the edit button comes.
    child<QListWidget>(*w, "VariableTypeList")->setCurrentRow(1);
    QListWidget* entries = child<QListWidget>(*w, "VariableListIn");
    // setCurrentRow chooses a row but sends no click, and it is the click that turns OK on.
    emit entries->itemClicked(entries->item(0));
    ASSERT_TRUE(child<QPushButton>(*w, "VariableOk")->isEnabled());
    child<QListWidget>(*w, "VariableTypeList")->setCurrentRow(3);
    EXPECT_TRUE(child<QWidget>(*w, "EditFunkFrame")->isVisible());
    EXPECT_TRUE(child<QPushButton>(*w, "VariableOk")->isEnabled());
    // The button leaves the variable panel and opens the equation view on the first equation.
    child<QPushButton>(*w, "EditFunk")->click();
    EXPECT_EQ(w->currentPage(), ReportGenerate::EquationPage);
    EXPECT_EQ(w->CurrentEquation, 1);
    prompt.answer(Answer::Yes);
    child<QPushButton>(*w, "DeleteOperation")->click();
    EXPECT_EQ(w->definition().NrOfEquations, 0);
    // These are the boxes for choosing, naming, writing and showing an equation. Hidden, they
    // cannot take text that belongs to no equation.
    for (const char* box : {"SelOper", "SelText", "VaiableDef", "PrValue"})
        EXPECT_FALSE(child<QWidget>(*w, box)->isVisible()) << box;
    // "Add an equation" on the empty view.
    w->EquationViewC_Click();
    EXPECT_TRUE(child<QWidget>(*w, "ADDEQUATION")->isVisible());
    child<QPushButton>(*w, "ADDEQUATIONb")->click();
    EXPECT_EQ(w->definition().NrOfEquations, 1);
    // Counting starts again from the empty table, so the first one added is NewVar1.
    EXPECT_EQ(w->definition().Equations(1).EquationName, QStringLiteral("NewVar1"));
    EXPECT_FALSE(child<QWidget>(*w, "ADDEQUATION")->isVisible());
}

// The captions depend on two choices: whether the value is per area, and whether it is power or
// energy. They go from W/m2 to W when the area is dropped and to Wh when energy is chosen, with
// the steps k, M and G kept.
TEST_F(ReportGenerateWindow, TheMagnitudeCaptionsFollowTheAreaAndTheQuantity)
{
    auto w = window(english.texts());
    w->show();
    w->InstrucFileNew_Click();
    child<QPushButton>(*w, "VariableListAdd")->click();
    child<QListWidget>(*w, "VariableTypeList")->setCurrentRow(1);
    child<QListWidget>(*w, "VariableListIn")->setCurrentRow(3);
    // Reads the four captions afresh at each call, because the same buttons get new texts after a
    // choice.
    const auto captions = [&] {
        QStringList c;
        for (int i = 0; i < 4; ++i)
            c << child<QRadioButton>(*w, QStringLiteral("SortO_%1").arg(i).toLatin1().constData())->text();
        return c;
    };
    EXPECT_EQ(captions(), (QStringList{"W/m2", "kW/m2", "MW/m2", "GW/m2"}));
    child<QRadioButton>(*w, "Squar_1")->click();
    EXPECT_EQ(captions(), (QStringList{"W", "kW", "MW", "GW"}));
    // The second pair of area buttons follows the first, so both show the same choice after a
    // click on one of them.
    EXPECT_TRUE(child<QRadioButton>(*w, "SquarX_1")->isChecked());
    child<QRadioButton>(*w, "PowerType_1")->click();
    EXPECT_EQ(captions(), (QStringList{"Wh", "kWh", "MWh", "GWh"}));
    // The help of an entry (entry 8 of the group "Information"), with its value and unit, when asked for.
    child<QListWidget>(*w, "VariableTypeList")->setCurrentRow(0);
    child<QListWidget>(*w, "VariableListIn")->setCurrentRow(7);
    child<QCheckBox>(*w, "HelpInfo")->setChecked(true);
    EXPECT_TRUE(child<QWidget>(*w, "HelpView")->isVisible());
    EXPECT_TRUE(child<QLineEdit>(*w, "HelpText_1")->text().startsWith(QLatin1Char('"')));
    // Choosing a group hides the help until an entry is clicked.
    child<QListWidget>(*w, "VariableSub1TypeList")->setCurrentRow(1);
    EXPECT_FALSE(child<QWidget>(*w, "HelpView")->isVisible());
    // Going back to the group is not enough to bring the help; an entry has to be chosen again,
    // although the box is still ticked.
    child<QListWidget>(*w, "VariableSub1TypeList")->setCurrentRow(0);
    child<QListWidget>(*w, "VariableListIn")->setCurrentRow(7);
    EXPECT_TRUE(child<QWidget>(*w, "HelpView")->isVisible());
    child<QCheckBox>(*w, "HelpInfo")->setChecked(false);
    EXPECT_FALSE(child<QWidget>(*w, "HelpView")->isVisible());
}

TEST_F(ReportGenerateWindow, TheGraphPanelAddsEditsAndDeletesEntries)
{
    for (const char* name : {"A.KR7ReportDiagram", "B.KR7ReportDiagram"})
        ASSERT_TRUE(WriteReportDiagram(QDir(reports()).filePath(QString::fromLatin1(name)), Graph(), Legends()));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileNew_Click();
    // The files are listed in name order, which the row numbers below rely on: row 0 is A and row
    // 1 is B.
    ASSERT_EQ(w->DiagramFiles, (QStringList{"A.KR7ReportDiagram", "B.KR7ReportDiagram"}));
    QListWidget* files = child<QListWidget>(*w, "Graphlist");
    QLineEdit* name = child<QLineEdit>(*w, "MyName");
    QPushButton* ok = child<QPushButton>(*w, "GraphOk");
    // Sends a double-click to the panel itself at a point near its corner, so the result does not
    // depend on where the mouse is or on how the screen is laid out.
    const auto doubleClickPanel = [&] {
        QWidget* panel = child<QWidget>(*w, "GraphSelectPanel");
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), panel->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &click);
    };

    // Added and cancelled: nothing counted; the entry at the next place has the new-entry values.
    child<QPushButton>(*w, "DiagramListAdd")->click();
    EXPECT_EQ(w->currentPage(), ReportGenerate::GraphPage);
    EXPECT_FALSE(ok->isEnabled());
    child<QPushButton>(*w, "GraphCancel")->click();
    EXPECT_EQ(w->definition().GraphNr, 0);
    // The count is 0, yet the entry at place 1 has been filled with the starting values. An entry
    // belongs to the report only when GraphNr reaches it.
    const ReportGraph& fresh = w->definition().Graphs(1);
    EXPECT_EQ(fresh.NrOfLevelsv, 2);
    EXPECT_EQ(fresh.LevelVariable(5, 5), QStringLiteral("1"));
    EXPECT_EQ(fresh.LevelColor(1, 1), 255);
    // 16711680 is 0xff0000. With red in the lowest byte, as elsewhere in the definitions, the
    // first level is red (255) and the second blue.
    EXPECT_EQ(fresh.LevelColor(2, 1), 16711680);
    EXPECT_EQ(fresh.StapleFileNr(3), 1);
    EXPECT_EQ(fresh.StapleName(2), QStringLiteral("New version"));
    EXPECT_EQ(fresh.Yax(1), 100);
    EXPECT_EQ(fresh.Yax(2), 1);

    // The three graphs share diagram A under different names: a diagram file may be used more than
    // once, while the template name has to be unique.
    for (const char* graph : {"GA", "GB", "GC"}) {
        child<QPushButton>(*w, "DiagramListAdd")->click();
        files->setCurrentRow(0);
        name->setText(QString::fromLatin1(graph));
        ASSERT_TRUE(w->GraphOk_Click());
    }
    ASSERT_EQ(w->definition().GraphNr, 3);
    // An entry is listed as its template name, a dash and the diagram's file name; the question
    // before a deletion quotes the same text.
    EXPECT_EQ(child<QListWidget>(*w, "DiagramList")->item(1)->text(), QStringLiteral("GB - A.KR7ReportDiagram"));

    // A name in use does not enable OK and is refused. A new entry's panel keeps the name typed last.
    child<QPushButton>(*w, "DiagramListAdd")->click();
    EXPECT_EQ(name->text(), QStringLiteral("GC"));
    // Opened afresh on a new entry, the panel has no diagram chosen and Ok waits for one.
    files->setCurrentRow(1);
    // Turned on by the chosen diagram, although GC is already taken: the name's check comes when
    // it is typed or when OK is clicked.
    ASSERT_TRUE(ok->isEnabled());
    doubleClickPanel();
    EXPECT_EQ(files->currentRow(), -1);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(w->definition().GraphNr, 3);
    files->setCurrentRow(-1);
    name->setText(QStringLiteral("GA"));
    // No diagram is chosen and the name GA is taken; either would do to keep OK off.
    EXPECT_FALSE(ok->isEnabled());
    files->setCurrentRow(1);
    // Called directly to reach the refusal itself, whatever the button's state.
    EXPECT_FALSE(w->GraphOk_Click());
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::NameExists).arg(QStringLiteral("GA"))));
    w->GraphCancel_Click();

    // Editing keeps the name and takes the other diagram.
    QListWidget* entries = child<QListWidget>(*w, "DiagramList");
    entries->setCurrentRow(-1);
    w->GraphEdit_Click();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::SelectGraphFirst)));
    entries->setCurrentRow(1);
    w->GraphEdit_Click();
    EXPECT_EQ(name->text(), QStringLiteral("GB"));
    // GB was stored with diagram A, so opening the entry chooses row 0 of the files again.
    EXPECT_EQ(files->currentRow(), 0);
    // A double-click on the open panel opens it afresh on the entry: its own diagram chosen again.
    files->setCurrentRow(1);
    name->setText(QStringLiteral("Other"));
    doubleClickPanel();
    EXPECT_EQ(w->currentPage(), ReportGenerate::GraphPage);
    EXPECT_EQ(files->currentRow(), 0);
    EXPECT_EQ(name->text(), QStringLiteral("GB"));
    EXPECT_TRUE(ok->isEnabled());
    files->setCurrentRow(1);
    // The entry's own name does not count as taken when it is edited; what changes here is the
    // diagram alone.
    ASSERT_TRUE(w->GraphOk_Click());
    EXPECT_EQ(w->definition().Graphs(2).NameGraph, QStringLiteral("B.KR7ReportDiagram"));
    EXPECT_EQ(w->definition().Graphs(2).MallNameGraph, QStringLiteral("GB"));

    // Deleting the middle entry leaves the first and the last; No changes nothing.
    entries->setCurrentRow(1);
    prompt.answer(Answer::No);
    w->DiagramListDel_Click();
    // The count is looked at between the two answers, since after the Yes a wrongly obeyed No
    // could no longer be seen.
    EXPECT_EQ(w->definition().GraphNr, 3);
    prompt.answer(Answer::Yes);
    w->DiagramListDel_Click();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::DeleteGraph).arg(QStringLiteral("GB - B.KR7ReportDiagram"))));
    ASSERT_EQ(w->definition().GraphNr, 2);
    EXPECT_EQ(w->definition().Graphs(1).MallNameGraph, QStringLiteral("GA"));
    // GC has moved from place 3 to place 2, and GA before the gap has kept its own.
    EXPECT_EQ(w->definition().Graphs(2).MallNameGraph, QStringLiteral("GC"));
    // Off after a deletion, so a second click in a row cannot take the entry that moved up.
    EXPECT_FALSE(child<QPushButton>(*w, "DiagramListDel")->isEnabled());
    // Without the report-diagram editor the options stay disabled.
    EXPECT_FALSE(child<QPushButton>(*w, "GraphOptions")->isEnabled());
}

// Goes from the list of reference files, through reading them, to a chart drawn from the values
// read. The chart needs the diagram file and the definition's graph entry written first.
TEST_F(ReportGenerateWindow, TheSimulationPanelKeepsTheReferenceFilesAndTheTestChartDrawsTheGraph)
{
    Graph graph;
    graph.SerieCount = 1;
    std::int16_t s = 1;
    graph.setSerieRefText(s, QStringLiteral("KR7_Area"));
    graph.FileCount = 1;
    std::int16_t f = 1;
    graph.setFileRefIndex(f, 1);
    ASSERT_TRUE(WriteReportDiagram(QDir(reports()).filePath(QStringLiteral("Areas.KR7ReportDiagram")), graph, Legends()));
    ReportDefinition d = definition(true);
    d.GraphNr = 1;
    d.Graphs(1).MallNameGraph = QStringLiteral("Areas");
    d.Graphs(1).NameGraph = QStringLiteral("Areas.KR7ReportDiagram");
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("S.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QPushButton>(*w, "Edit")->click();
    child<QAction>(*w, "MNUSimulationFiles")->trigger();
    EXPECT_EQ(w->currentPage(), ReportGenerate::SimulationPage);
    QListWidget* list = child<QListWidget>(*w, "RefFileList");
    ASSERT_EQ(list->count(), 1);
    for (const char* file : {"/projects/90.kr7", "/projects/100.kr7"}) {
        prompt.file(QString::fromLatin1(file));
        child<QPushButton>(*w, "AddSimulation")->click();
    }
    // A cancelled dialog adds no entry: one file from the definition and two chosen make three,
    // not four.
    prompt.file(std::nullopt);
    child<QPushButton>(*w, "AddSimulation")->click();
    ASSERT_EQ(w->definition().NrReffile, 3);
    // Deleting entry 2 of 3 leaves 1 and 3.
    list->setCurrentRow(1);
    prompt.answer(Answer::Yes);
    child<QPushButton>(*w, "DelSimulation")->click();
    ASSERT_EQ(w->definition().NrReffile, 2);
    // /projects/100.kr7 has moved from place 3 to place 2 after /projects/90.kr7 was deleted.
    EXPECT_EQ(w->definition().RefFiles(2), QStringLiteral("/projects/100.kr7"));

    // Receive data reads every file and lists them.
    child<QPushButton>(*w, "ReadData")->click();
    EXPECT_EQ(w->currentPage(), ReportGenerate::LoadPage);
    QListWidget* read = child<QListWidget>(*w, "LoadviewList");
    // Three lines for two files, because the open project is listed first. The first reference
    // simulation is therefore item 1.
    ASSERT_EQ(read->count(), 3);
    EXPECT_TRUE(read->item(1)->text().startsWith(english.texts().Strings(SimulationLineText).arg(QStringLiteral("1"), QString())));
    child<QPushButton>(*w, "LoadViewOk")->click();
    EXPECT_EQ(w->currentPage(), ReportGenerate::SimulationPage);
    // The deleted file is not read, and the two that remain are read in the order of the list.
    EXPECT_EQ(calculated, (QStringList{"/projects/80.kr7", "/projects/100.kr7"}));
    // The references are read into projects of their own; the open one keeps its area.
    EXPECT_EQ(project.building.Kr_Floor(0), 120.0f);

    // Emptied first, so that the picture found afterwards can only have come from the click on the
    // test chart.
    QApplication::clipboard()->clear();
    child<QPushButton>(*w, "TestChart")->click();
    EXPECT_FALSE(child<QLabel>(*w, "mschart")->pixmap().isNull());
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(ReportGenerateWindow, TheFolderPanelSetsTheReportsFolderAndTheHelpListsTheKindsOfData)
{
    ASSERT_TRUE(WriteReportDefinition(definition(true), QDir(reports()).filePath(QStringLiteral("R.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QPushButton>(*w, "Edit")->click();
    child<QPushButton>(*w, "ChangeDir")->click();
    EXPECT_EQ(w->currentPage(), ReportGenerate::FolderPage);
    // The panel opens at the folder stored in the definition, which is the fixture's Ut folder.
    EXPECT_EQ(child<QLineEdit>(*w, "TheResults")->text(), QDir(output()).absolutePath());
    // A network path with "//" that cannot be read gives the hint; the list keeps its folder.
    child<QLineEdit>(*w, "Url")->setText(QStringLiteral("//nowhere/share"));
    child<QRadioButton>(*w, "UnitType_1")->click();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::UrlSlashes)));
    child<QLineEdit>(*w, "Url")->setText(QStringLiteral("/no/such/folder"));
    child<QPushButton>(*w, "UrlOk")->click();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::CantAccessUrl).arg(QStringLiteral("/no/such/folder"))));
    // A folder that cannot be opened leaves the former choice standing, so OK afterwards would
    // still give a folder that exists.
    EXPECT_EQ(child<QLineEdit>(*w, "TheResults")->text(), QDir(output()).absolutePath());
    child<QLineEdit>(*w, "Url")->setText(reports());
    child<QPushButton>(*w, "UrlOk")->click();
    child<QPushButton>(*w, "SelecDirOk")->click();
    EXPECT_EQ(w->currentPage(), ReportGenerate::EditorPage);
    EXPECT_EQ(child<QLabel>(*w, "SaveArea")->text(), QDir(reports()).absolutePath());
    // The description repeats the folder, so it has to be written anew when the panel closes with
    // OK.
    EXPECT_TRUE(child<QLabel>(*w, "Description")->text().contains(QDir(reports()).absolutePath()));
    // Cancel keeps the folder.
    child<QPushButton>(*w, "ChangeDir")->click();
    child<QPushButton>(*w, "SelecDirCancel")->click();
    EXPECT_EQ(child<QLabel>(*w, "SaveArea")->text(), QDir(reports()).absolutePath());

    child<QPushButton>(*w, "Help_0")->click();
    EXPECT_EQ(w->currentPage(), ReportGenerate::HelpPage);
    const QStringList help = child<QPlainTextEdit>(*w, "HelpTextr")->toPlainText().split(u'\n');
    ASSERT_EQ(help.size(), 13);
    EXPECT_EQ(help[0].trimmed(), QStringLiteral("Here you can select type of data:"));
    EXPECT_EQ(help[11].trimmed(), QStringLiteral("6 : From staples"));
    child<QPushButton>(*w, "Helpok")->click();
    EXPECT_EQ(w->currentPage(), ReportGenerate::EditorPage);
}

TEST_F(ReportGenerateWindow, TheDescriptionSaysWhatIsMissingTopToBottom)
{
    ASSERT_TRUE(WriteReportDefinition(definition(true), QDir(reports()).filePath(QStringLiteral("R.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QPushButton>(*w, "Edit")->click();
    const Texts& t = english.texts();
    auto* templet = child<QLineEdit>(*w, "TempletFileName");
    auto* name = child<QLineEdit>(*w, "ReportName");
    auto* save = child<QCheckBox>(*w, "SaveReport");
    auto* area = child<QLabel>(*w, "SaveArea");
    // The state of the four inputs and the beginning of the text they must lead to. The expected
    // text is made from the language texts, so rewording one of them does not break the test.
    struct Case {
        bool ticked;
        const char* templet;
        const char* folder;
        const char* report;
        QString expected;
    };
    // The full sentence when nothing is missing: the template, the folder and what the file will
    // be, in the order the window puts them together.
    const QString all = t.Strings(T::ReportAsWordFile) + QStringLiteral("T.docx") + t.Strings(T::SavedInFolder) +
                        QStringLiteral("/out") + t.Strings(T::ReportFileWillBe);
    // The first missing item from the top is the one named. Without the tick neither folder nor
    // name is needed, so the fifth case is complete with both empty; the last one still lacks its
    // template, which is needed in either case.
    const Case cases[] = {
        // Every box empty: the template is named first.
        {true, "", "", "", t.Strings(T::AddTemplateName)},
        {true, "T.docx", "", "R", t.Strings(T::AddDataInPos) + t.Strings(T::FolderLabel)},
        {true, "T.docx", "/out", "", t.Strings(T::AddDataInPos) + t.Strings(T::NameOfReportFile)},
        {true, "T.docx", "/out", "R", all},
        {false, "T.docx", "", "", t.Strings(T::ReportAsWordFile) + QStringLiteral("T.docx") + t.Strings(T::NotSaved)},
        {false, "", "/out", "R", t.Strings(T::AddTemplateName)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The inputs are set from case to case on the same window, so the description must follow
        // the changes and keep nothing from the case before.
        save->setChecked(c.ticked);
        area->setText(QString::fromLatin1(c.folder));
        name->setText(QString::fromLatin1(c.report));
        templet->setText(QString::fromLatin1(c.templet));
        const QString shown = child<QLabel>(*w, "Description")->text();
        // Only the beginning is compared, so text that follows the expected part does not matter.
        EXPECT_TRUE(shown.startsWith(c.expected)) << shown.toStdString();
    }
    EXPECT_EQ(t.Strings(T::NameOfReportFile), QStringLiteral("Name of reportfile"));
}

// "Edit the file" hands the template to the desktop only when it is a Word document by its name and by
// what it holds: a definition from someone else may name a script or a desktop entry.
TEST_F(ReportGenerateWindow, OnlyAWordDocumentIsHandedToTheDesktopForEditing)
{
    ASSERT_TRUE(WriteReportDefinition(definition(true), QDir(reports()).filePath(QStringLiteral("R.KR7Report"))));
    const QString script = dir.filePath(QStringLiteral("run.sh"));
    const QString entry = dir.filePath(QStringLiteral("start.desktop"));
    const QString posing = dir.filePath(QStringLiteral("posing.docx"));
    ASSERT_TRUE(testing::putFileBytes(script, "#!/bin/sh\necho hi\n"));
    ASSERT_TRUE(testing::putFileBytes(entry, "[Desktop Entry]\nExec=sh\n"));
    // Named like a Word document but holding plain script text, so a check by name alone would let
    // it pass.
    ASSERT_TRUE(testing::putFileBytes(posing, "#!/bin/sh\necho hi\n"));
    // The suffix is in capitals, which must still count as a Word document's name.
    const QString word = dir.filePath(QStringLiteral("word.DOCX"));
    ASSERT_TRUE(QFile::copy(templatePath(), word));
    // Set without any execute right, so that the accepted case does not depend on the rights the
    // copy happened to get.
    QFile::setPermissions(word, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // A shell script with a Word package appended: the desktop's type lookup calls it a Word document,
    // and marked executable it would be started as a program.
    const QByteArray package = testing::fileBytes(templatePath());
    const QString appended = dir.filePath(QStringLiteral("appended.docx"));
    const QString appendedRunnable = dir.filePath(QStringLiteral("appended-755.docx"));
    const QString wordRunnable = dir.filePath(QStringLiteral("word-755.docx"));
    for (const QString& f : {appended, appendedRunnable})
        ASSERT_TRUE(testing::putFileBytes(f, QByteArray("#!/bin/sh\necho hi\nexit 0\n") + package));
    // A genuine package, so its rights are the one reason to refuse it, and the message says so
    // with a text of its own.
    ASSERT_TRUE(testing::putFileBytes(wordRunnable, package));
    const QFile::Permissions runnable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(appendedRunnable, runnable));
    ASSERT_TRUE(QFile::setPermissions(wordRunnable, runnable));
    struct Case {
        QString file;
        bool handed;
        // The message expected on a refusal. Most refused cases share this one, so just the
        // document marked as executable gives another.
        int told = T::NotAWordDocument;
    };
    for (const Case& c : {Case{script, false}, Case{entry, false}, Case{posing, false}, Case{appended, false},
                          Case{appendedRunnable, false}, Case{wordRunnable, false, T::ExecutableTemplate},
                          Case{word, true}}) {
        SCOPED_TRACE(c.file.toStdString());
        auto w = window(english.texts());
        w->InstrucFileList_Click(0);
        child<QPushButton>(*w, "Edit")->click();
        // Typed into the box after the editor is opened, so the check has to work on the box's
        // present text and not on the template the definition came with.
        child<QLineEdit>(*w, "TempletFileName")->setText(c.file);
        // Cleared after the set-up steps, since the whole message list is compared below.
        prompt.clear();
        handed.clear();
        child<QPushButton>(*w, "Editinword")->click();
        // Together with the next check this covers both sides: a refused file is told about and
        // not handed on, and an accepted one is handed on without a message.
        EXPECT_EQ(handed, c.handed ? QStringList{c.file} : QStringList{});
        EXPECT_EQ(prompt.messages(), c.handed ? QStringList{}
                                               : QStringList{english.texts().Strings(c.told)
                                                                 .arg(QDir::toNativeSeparators(c.file))});
    }
}

// A definition names any folder that exists as the report's, hidden ones too: outside the report
// folders the user is asked first; a No lets the user choose where the report goes.
TEST_F(ReportGenerateWindow, AReportFolderOutsideTheReportFoldersIsAskedAbout)
{
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    // Lies inside the reports folder and is asked about all the same, because its name starts with
    // a dot.
    const QString hidden = QDir(reports()).filePath(QStringLiteral(".autostart"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QDir().mkpath(hidden));
    struct Case {
        QString folder;
        bool asked;
        Answer answer;
    };
    const Case cases[] = {{output(), false, Answer::Yes}, {elsewhere, true, Answer::Yes}, {elsewhere, true, Answer::No},
                          {hidden, true, Answer::No}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString() + (c.answer == Answer::Yes ? " yes" : " no"));
        ReportDefinition d = definition(true);
        d.SaveArea = c.folder;
        ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("R.KR7Report"))));
        // Removed so that no replace question comes; it would take the answer queued for the
        // question about the folder.
        for (const QString& folder : {output(), elsewhere, hidden})
            QFile::remove(QDir(folder).filePath(QStringLiteral("Out.docx")));
        auto w = window(english.texts());
        w->InstrucFileList_Click(0);
        prompt.clear();
        const QString chosen = QDir(output()).filePath(QStringLiteral("Chosen.docx"));
        QFile::remove(chosen);
        // Queued only where a question is expected, and the file only where the user says No, so
        // the script matches the run step for step.
        if (c.asked)
            prompt.answer(c.answer);
        if (c.asked && c.answer == Answer::No)
            prompt.file(chosen);
        const QString written = w->GenerateWordReport();
        const QString question =
            english.texts().Strings(T::WriteOutsideReports).arg(QDir::toNativeSeparators(c.folder));
        EXPECT_EQ(prompt.showed(question), c.asked);
        // Yes writes Out.docx in the named folder, No leads to the file dialog and its path. The
        // case that is not asked about has Yes as its answer and so expects the definition's
        // folder too.
        EXPECT_EQ(written, c.answer == Answer::Yes ? QDir(c.folder).filePath(QStringLiteral("Out.docx")) : chosen);
        EXPECT_TRUE(QFileInfo::exists(written));
        if (c.answer == Answer::No) {
            EXPECT_FALSE(QFileInfo::exists(QDir(c.folder).filePath(QStringLiteral("Out.docx"))));
        }
    }
}

TEST_F(ReportGenerateWindow, EditingAMissingTemplateIsSaidAndTheFolderPanelReopensOnADoubleClick)
{
    ASSERT_TRUE(WriteReportDefinition(definition(true), QDir(reports()).filePath(QStringLiteral("R.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QPushButton>(*w, "Edit")->click();
    // A name with no folder, and the message must quote it as it was typed.
    child<QLineEdit>(*w, "TempletFileName")->setText(QStringLiteral("NoSuch.docx"));
    child<QPushButton>(*w, "Editinword")->click();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::TemplateMissing).arg(QStringLiteral("NoSuch.docx"))));

    // The description follows a click on the folder line too.
    auto* area = child<QLabel>(*w, "SaveArea");
    // Emptied by hand, so that text found after the event must have been written by it.
    child<QLabel>(*w, "Description")->clear();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(area, &release);
    EXPECT_FALSE(child<QLabel>(*w, "Description")->text().isEmpty());

    // The editor shows no panel captions; the folder panel opened over it, again by a double-click and
    // afresh after it was closed, shows no design name above it (no "SelecDir1", "SelecDir2"), and below
    // it the panel's tool tip only when it has one.
    auto* above = child<QLabel>(*w, "InfosName_0");
    auto* below = child<QLabel>(*w, "InfosName_1");
    EXPECT_FALSE(above->isVisible());
    child<QPushButton>(*w, "ChangeDir")->click();
    EXPECT_FALSE(above->isVisible());
    EXPECT_FALSE(above->text().contains(QStringLiteral("SelecDir")));
    EXPECT_FALSE(below->isVisible());
    auto* results = child<QLineEdit>(*w, "TheResults");
    const QString opened = results->text();
    // A typed text marks the panel's state: if the double-click truly opens it afresh, the mark
    // gives way to the folder shown at first.
    results->setText(QStringLiteral("typed"));
    QWidget* panel = child<QWidget>(*w, "SelecDir");
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(panel, &twice);
    EXPECT_EQ(results->text(), opened);
    EXPECT_EQ(w->currentPage(), ReportGenerate::FolderPage);
    EXPECT_FALSE(above->isVisible());
    EXPECT_FALSE(above->text().contains(QStringLiteral("SelecDir")));
    child<QPushButton>(*w, "SelecDirCancel")->click();
    EXPECT_FALSE(above->isVisible());
    // The caption below the panel is taken from its tool tip, so it appears at the next opening
    // and goes when the panel is closed.
    panel->setToolTip(QStringLiteral("Where the report goes"));
    child<QPushButton>(*w, "ChangeDir")->click();
    EXPECT_FALSE(above->isVisible());
    EXPECT_TRUE(below->isVisible());
    EXPECT_EQ(below->text(), QStringLiteral("Where the report goes"));
    child<QPushButton>(*w, "SelecDirCancel")->click();
    EXPECT_FALSE(below->isVisible());
}

// Opens the window's panels one after another in both languages and looks at each while it is
// open, because captions filled on opening cannot be checked from the start page.
TEST_F(ReportGenerateWindow, ThePanelsShowOneLanguage)
{
    ReportDefinition d = definition(true);
    d.GraphNr = 1;
    d.Graphs(1).MallNameGraph = QStringLiteral("Areas");
    d.Graphs(1).NameGraph = QStringLiteral("Areas.KR7ReportDiagram");
    ASSERT_TRUE(WriteReportDiagram(QDir(reports()).filePath(QStringLiteral("Areas.KR7ReportDiagram")), Graph(), Legends()));
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("Office.KR7Report"))));
    for (const char* file : {"English.cod", "Svenska.cod"}) {
        kr7::testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        auto w = window(language.texts());
        // A fixed size makes the pictures comparable from run to run.
        w->resize(1366, 740);
        w->show();
        w->InstrucFileList_Click(0);
        const QString lang = QString::fromLatin1(file).left(2);
        // Checks the page now open and saves a picture of it. The page name goes into the failure
        // text and the file name, since the same check runs for many pages.
        const auto look = [&](const char* page) {
            const QStringList unbound = kr7::testing::UnboundTexts(*w, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << page << ": " << unbound.join(u'\n').toStdString();
            kr7::testing::SaveScreenshot(*w, QStringLiteral("ReportGenerate_%1_%2").arg(QString::fromLatin1(page), lang));
        };
        child<QPushButton>(*w, "Edit")->click();
        w->EquationViewC_Click();
        look("equations");
        child<QPushButton>(*w, "AddAPar")->click();
        look("insert");
        w->EquationViewOk_Click();
        child<QListWidget>(*w, "DiagramList")->setCurrentRow(0);
        w->GraphEdit_Click();
        look("graph");
        w->GraphCancel_Click();
        child<QAction>(*w, "MNUSimulationFiles")->trigger();
        w->TestChart_Click();
        look("simulations");
        child<QPushButton>(*w, "ReadData")->click();
        look("loaded");
        w->FilesOK_Click();
        w->ChangeDir_Click();
        look("folder");
        w->SelecDirCancel_Click();
        w->Help_Click();
        look("help");
    }
}

// Covers what opening the window again and starting a new report do to its state, and between them
// what a run writes to the log.
TEST_F(ReportGenerateWindow, ActivationRebuildsTheListsAndNewKeepsEquationsFilesAndFreeTexts)
{
    ReportDefinition d = definition(false);
    // Without reference files the reference area has nothing to show, and the run below has column
    // 0, the open project, as its one block.
    d.NrReffile = 0;
    d.FreeTextNr = 1;
    d.FreeText(1) = QStringLiteral("Kv. Tallen");
    d.GraphNr = 1;
    d.Graphs(1).MallNameGraph = QStringLiteral("G");
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("R.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    // Without reference files and with the current project as reference object, no reference area.
    EXPECT_FALSE(child<QWidget>(*w, "SelectedReport")->isVisible());
    EXPECT_EQ(child<QLabel>(*w, "InstLabel_2")->text(), english.texts().Strings(T::ChosenWhenGenerated));
    child<QComboBox>(*w, "NrOfDigChoise")->setCurrentIndex(5);
    w->Form_Activate();
    // Twice on purpose: a list that is filled without being emptied first would grow with each
    // activation.
    w->Form_Activate();
    EXPECT_EQ(child<QListWidget>(*w, "InstrucFileList")->count(), 1);
    EXPECT_EQ(child<QComboBox>(*w, "NrOfDigChoise")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(w->definition().NrOfVariables, 1);
    // Catalogue entry 1501 is free text 1.
    EXPECT_EQ(w->catalogue().FormatedValueStatus(1501, QString()), QStringLiteral("Kv. Tallen "));

    // A run without reference simulations logs one block, for column 0, and leaves the clipboard alone.
    QApplication::clipboard()->setText(QStringLiteral("mine"));
    prompt.file(dir.filePath(QStringLiteral("run.docx")));
    w->GenerateWordReport();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("mine"));
    QFile log(dir.filePath(QStringLiteral("kr7log.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Empty lines are skipped, so the line numbers below count the written lines alone.
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(0), QStringLiteral("VariableFileNr=0"));
    EXPECT_EQ(lines.count(QStringLiteral("VariableNr=1")), 1);
    // The line holds the column 0, the variable's place 1, its name, the value as put into the
    // report and the catalogue number 50.
    EXPECT_EQ(lines.value(2), QStringLiteral("01KR7_Area120 m\u00B2 50 "));
    // The equations follow the variables in the table of template names, and the log names them there.
    EXPECT_EQ(w->definition().Variables(2).TemplateVariableName, QStringLiteral("twice"));
    EXPECT_TRUE(lines.value(4).startsWith(QStringLiteral("01twice"))) << lines.value(4).toStdString();
    // The equation has no catalogue entry, hence the number 0 where a variable shows its own.
    EXPECT_TRUE(lines.value(4).endsWith(QStringLiteral(" 0 "))) << lines.value(4).toStdString();

    // "New": the variables and graphs go, the equations, reference files and free texts stay.
    w->InstrucFileNew_Click();
    // The new report gets a working name at once, although no file has been written.
    EXPECT_EQ(w->MyReportFile, QStringLiteral("NewFile"));
    EXPECT_EQ(w->definition().NrOfVariables, 0);
    EXPECT_EQ(w->definition().GraphNr, 0);
    EXPECT_EQ(w->definition().NrOfEquations, 1);
    EXPECT_EQ(w->definition().FreeText(1), QStringLiteral("Kv. Tallen"));
    EXPECT_TRUE(child<QLineEdit>(*w, "TempletFileName")->text().isEmpty());
}

// Collects the cases where a choice made for one kind of entry meets another kind, followed by the
// copying and renaming of variables that graphs refer to.
TEST_F(ReportGenerateWindow, TheVariableEditorsEdgeCases)
{
    ReportDefinition d = definition(true);
    d.GraphNr = 2;
    for (int g : {1, 2}) {
        d.Graphs(g).MallNameGraph = QStringLiteral("G%1").arg(g);
        d.Graphs(g).NrOfLevelsv = 2;
        d.Graphs(g).NrOfStapesv = 2;
        // The two graphs use the variable at different places, (2, 1) and (2, 2), so a rename that
        // looks at one place alone would miss one of them.
        d.Graphs(g).LevelVariable(2, g) = QStringLiteral("KR7_Area");
    }
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("R.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QPushButton>(*w, "Edit")->click();
    QListWidget* types = child<QListWidget>(*w, "VariableTypeList");
    QListWidget* entries = child<QListWidget>(*w, "VariableListIn");

    // "Indata" has groups: its first group, "Information", is listed at once; OK waits for a click.
    child<QPushButton>(*w, "VariableListAdd")->click();
    // The list tells of a change only when the row differs, so another row is chosen first to make
    // sure that choosing row 0 is noticed.
    types->setCurrentRow(1);
    types->setCurrentRow(0);
    EXPECT_EQ(child<QLabel>(*w, "VariableDescription_1")->text(), english.texts().Strings(T::TypeOf).arg(QStringLiteral("Indata")));
    EXPECT_TRUE(child<QLabel>(*w, "VariableDescription_1")->isVisible());
    EXPECT_FALSE(child<QLabel>(*w, "VariableDescription_2")->isVisible());
    EXPECT_EQ(child<QListWidget>(*w, "VariableSub1TypeList")->count(), 5);
    EXPECT_EQ(entries->count(), 11);
    EXPECT_FALSE(child<QPushButton>(*w, "VariableOk")->isEnabled());
    // A facade value with "Average", then a day-and-night entry: the part of day becomes 4, not 3.
    child<QListWidget>(*w, "VariableSub1TypeList")->setCurrentRow(1);
    entries->setCurrentRow(0);  // 12 Wall Facade Area, by facade
    EXPECT_TRUE(child<QWidget>(*w, "Direction")->isVisible());
    child<QRadioButton>(*w, "DirectionOption_5")->click();
    // The first digit is shared: for a facade entry it is the direction, for a day-and-night entry
    // the part of the day. A direction of 5 has no matching part of the day, which is why it must
    // change with the entry.
    EXPECT_EQ(w->StatusString().left(1), QStringLiteral("5"));
    types->setCurrentRow(1);
    EXPECT_FALSE(child<QPushButton>(*w, "VariableOk")->isEnabled());
    // 1001 Radiator Heat, day and night, chosen when the category is chosen.
    EXPECT_EQ(w->StatusString().left(1), QStringLiteral("4"));
    // A click on it enables OK and reads the part of day back from its buttons.
    emit entries->itemClicked(entries->item(0));
    EXPECT_TRUE(child<QPushButton>(*w, "VariableOk")->isEnabled());
    // The digit goes from 5 to 4 when the category is chosen and to 0 at the click, where the
    // day-and-night buttons are read.
    EXPECT_EQ(w->StatusString().left(1), QStringLiteral("0"));
    types->setCurrentRow(2);
    EXPECT_FALSE(child<QPushButton>(*w, "VariableOk")->isEnabled());
    child<QPushButton>(*w, "VariableCancel")->click();

    // A status code beginning with "x" only clears "Add sort".
    child<QCheckBox>(*w, "AddSort")->setChecked(true);
    child<QRadioButton>(*w, "Timeop_2")->click();
    // The rest of the code is zeros, which would otherwise have moved the choice away from
    // Timeop_2.
    w->SetFromStaus(QStringLiteral("x00000"));
    EXPECT_FALSE(child<QCheckBox>(*w, "AddSort")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*w, "Timeop_2")->isChecked());

    // Copy puts the name alone on the clipboard.
    QListWidget* list = child<QListWidget>(*w, "VariableList");
    list->setCurrentRow(0);
    w->Copyvariablename_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("KR7_Area"));

    // Renaming a variable that two graphs use as a level: No changes nothing, Yes changes all three.
    const auto rename = [&](Answer answer) {
        list->setCurrentRow(0);
        w->VariabelEdit_Click();
        child<QLineEdit>(*w, "MyVariableName")->setText(QStringLiteral("KR7_Floor"));
        prompt.answer(answer);
        return w->VariableOk_Click();
    };
    EXPECT_FALSE(rename(Answer::No));
    EXPECT_EQ(w->definition().Variables(1).TemplateVariableName, QStringLiteral("KR7_Area"));
    EXPECT_EQ(w->definition().Graphs(1).LevelVariable(2, 1), QStringLiteral("KR7_Area"));
    // The refused rename leaves the panel open, so it is closed before the second attempt opens it
    // again.
    w->VariableCancel_Click();
    EXPECT_TRUE(rename(Answer::Yes));
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::RenameReferences)));
    EXPECT_EQ(w->definition().Variables(1).TemplateVariableName, QStringLiteral("KR7_Floor"));
    // Both graphs now name the variable as it is called; a level left with the old name would
    // point to nothing.
    EXPECT_EQ(w->definition().Graphs(1).LevelVariable(2, 1), QStringLiteral("KR7_Floor"));
    EXPECT_EQ(w->definition().Graphs(2).LevelVariable(2, 2), QStringLiteral("KR7_Floor"));
}

// Builds its own context in place of window(), because the callback that reads a reference project
// has to throw. The other callbacks do the same work as the fixture's.
TEST_F(ReportGenerateWindow, AFaultDuringARunEndsItWithAMessageAndWritesNothing)
{
    ASSERT_TRUE(WriteReportDefinition(definition(true), QDir(reports()).filePath(QStringLiteral("R.KR7Report"))));
    ReportGenerateContext c{prompt, english.texts(), [this] { return reports(); }, [this] { return dir.path(); },
                            [this] {
                                ReportSources s;
                                s.project = &project;
                                s.prompt = &prompt;
                                s.texts = &english.texts();
                                return s;
                            },
                            [](const QString&, QString&) -> std::optional<ReportProject> {
                                // Thrown from deep inside a run, after the template and the
                                // definition have been accepted.
                                throw RuntimeError(6, QStringLiteral("Overflow"));
                            },
                            {}, dir.path()};
    ReportGenerate w(std::move(c));
    w.Form_Load();
    w.InstrucFileList_Click(0);
    // The error is caught within the run and becomes an empty path; if it came out of this call,
    // the test would fail with an exception.
    EXPECT_TRUE(w.GenerateWordReport().isEmpty());
    // The error's own text is put into the message, so the user learns the cause and not just that
    // the run stopped.
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::RunStopped).arg(QStringLiteral("Overflow"))))
        << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(output()).filePath(QStringLiteral("Out.docx"))));
}

TEST_F(ReportGenerateWindow, TheNetworkAddressIsShownAndSavedWithTheDefinition)
{
    const QString file = QDir(reports()).filePath(QStringLiteral("U.KR7Report"));
    ReportDefinition d = definition(true);
    d.Url = QStringLiteral("//server/share");
    ASSERT_TRUE(WriteReportDefinition(d, file));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QPushButton>(*w, "Edit")->click();
    child<QPushButton>(*w, "ChangeDir")->click();
    QLineEdit* url = child<QLineEdit>(*w, "Url");
    EXPECT_EQ(url->text(), QStringLiteral("//server/share"));
    url->setText(QStringLiteral("//other/reports"));
    // Saved while the folder panel is still open and without its OK, so the address is taken from
    // the box as it stands.
    prompt.file(file);
    child<QAction>(*w, "MNUSaveRIF")->trigger();
    ReportDefinition back;
    ASSERT_TRUE(ReadReportDefinition(file, back, prompt));
    EXPECT_EQ(back.Url, QStringLiteral("//other/reports"));
}

TEST_F(ReportGenerateWindow, ChoosingReferenceFilesSaysWhereTheChoiceStartedAndWhenTheMemoryIsFull)
{
    ReportDefinition d = definition(true);
    // Fills the table to its limit. The paths are never read here, as no data is fetched.
    d.NrReffile = ReportDataMemory::MaxSimulations;
    for (int i = 1; i <= d.NrReffile; ++i)
        d.RefFiles(i) = QStringLiteral("/projects/%1.kr7").arg(i);
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("F.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QAction>(*w, "MNUSimulationFiles")->trigger();
    // Refused before the file dialog opens.
    child<QPushButton>(*w, "AddSimulation")->click();
    EXPECT_EQ(w->definition().NrReffile, ReportDataMemory::MaxSimulations);
    EXPECT_TRUE(prompt.showed(english.texts().Strings(TooManyFilesText)));

    // Choosing the one reference object is a separate button and still works when the list of
    // simulations is full.
    prompt.file(QStringLiteral("/projects/ref.kr7"));
    child<QPushButton>(*w, "Command1")->click();
    EXPECT_EQ(w->definition().ReferenceFile, QStringLiteral("/projects/ref.kr7"));
    EXPECT_EQ(child<QLineEdit>(*w, "ReferenceFile_0")->text(), QStringLiteral("/projects/ref.kr7"));
    EXPECT_TRUE(prompt.showed(dir.path()));
}

TEST_F(ReportGenerateWindow, TheVariableListCaptionsItsDetailsAndAFullReportRefusesANewVariable)
{
    ReportDefinition d = definition(true);
    d.NrOfVariables = ReportDefinition::Capacity;
    // Starts at 2, because definition() has filled place 1. The names must differ, or a duplicate
    // could be the reason for the refusal below.
    for (int v = 2; v <= d.NrOfVariables; ++v)
        d.Variables(v) = {QStringLiteral("KR7_V%1").arg(v), 50, QStringLiteral("Area per floor"), QStringLiteral("000001"), QString()};
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("R.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QPushButton>(*w, "Edit")->click();

    // Each detail stands under its own caption.
    const std::pair<const char*, const char*> captions[] = {{"NameOfVarCaption", "type name"},
                                                             {"VarenameCaption", "Variable name"},
                                                             {"variabnrCaption", "Variablenr"},
                                                             {"MytValueCaption", "Value"},
                                                             {"statusrCaption", "Status"}};
    for (const auto& [name, text] : captions)
        EXPECT_EQ(child<QLabel>(*w, name)->text(), QString::fromLatin1(text)) << name;
    // Row 0 is the first variable, so the details must show KR7_Area and its catalogue number 50.
    child<QListWidget>(*w, "VariableList")->setCurrentRow(0);
    EXPECT_EQ(child<QLabel>(*w, "NameOfVar")->text(), QStringLiteral("KR7_Area"));
    EXPECT_EQ(child<QLabel>(*w, "variabnr")->text(), QStringLiteral("50"));

    // A 1000th variable is refused with its own message, the free name notwithstanding.
    child<QPushButton>(*w, "VariableListAdd")->click();
    QListWidget* entries = child<QListWidget>(*w, "VariableListIn");
    emit entries->itemClicked(entries->item(0));
    child<QLineEdit>(*w, "MyVariableName")->setText(QStringLiteral("KR7_New"));
    EXPECT_FALSE(w->VariableOk_Click());
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::VariablesFull)));
    // The message about a used name must not come as well, since it would send the user looking
    // for another name to no purpose.
    EXPECT_FALSE(prompt.showed(english.texts().Strings(T::NameExists).arg(QStringLiteral("KR7_New"))));
    EXPECT_EQ(w->definition().NrOfVariables, ReportDefinition::Capacity);

    // A stored magnitude of 4 to 7 survives the choices being read back from the buttons.
    for (const char* code : {"000500", "000700", "000200"}) {
        w->SetFromStaus(QString::fromLatin1(code));
        // Reading the buttons back is what a click on an entry does. The fourth digit is the
        // magnitude, so for 000500 it must still be 5 although the button for 5 is hidden; 000200
        // is an ordinary one for comparison.
        w->VariableListIn_MouseUp();
        EXPECT_EQ(w->StatusString().mid(3, 1), QString::fromLatin1(code).mid(3, 1)) << code;
    }
    EXPECT_FALSE(child<QRadioButton>(*w, "SortO_5")->isVisible());
}

// The variable panel opens again on a double-click, keeping what was chosen and asking for the choice
// again before OK; a new variable keeps the name typed last. A click on the equation view's free area
// goes back to the first equation, and a click in the present value reads it anew.
TEST_F(ReportGenerateWindow, ClicksOnThePanelsOpenThemAgainAndReadThePresentValue)
{
    ReportDefinition d = definition(true);
    d.NrOfEquations = 2;
    d.Equations(2) = {QStringLiteral("Area"), QStringLiteral("KR7_Area+1"), QStringLiteral("m2")};
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("E.KR7Report"))));
    // Entry 2 shows this text, so changing it later tells whether the present value is read again
    // or merely kept.
    project.bs.Bs_beskriv(1) = QStringLiteral("Kv. Eken");
    auto w = window(english.texts());
    w->show();
    w->InstrucFileList_Click(0);
    child<QPushButton>(*w, "Edit")->click();
    QListWidget* types = child<QListWidget>(*w, "VariableTypeList");
    QListWidget* entries = child<QListWidget>(*w, "VariableListIn");
    QLineEdit* name = child<QLineEdit>(*w, "MyVariableName");
    QPushButton* ok = child<QPushButton>(*w, "VariableOk");

    child<QPushButton>(*w, "VariableListAdd")->click();
    types->setCurrentRow(0);
    child<QListWidget>(*w, "VariableSub1TypeList")->setCurrentRow(0);
    entries->setCurrentRow(1);  // 2 Project
    emit entries->itemClicked(entries->item(1));
    name->setText(QStringLiteral("KR7_Project"));
    // Clicked again after the name was typed, and the later checks expect the typed name to be
    // still there.
    emit entries->itemClicked(entries->item(1));
    ASSERT_TRUE(ok->isEnabled());
    QLineEdit* present = child<QLineEdit>(*w, "PresentValue");
    EXPECT_TRUE(present->text().startsWith(QStringLiteral("Kv. Eken"))) << present->text().toStdString();

    // The project is changed behind the window's back; nothing tells the panel of it, so the new
    // text can appear only when the value is read again.
    project.bs.Bs_beskriv(1) = QStringLiteral("Kv. Almen");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(present, &release);
    EXPECT_TRUE(present->text().startsWith(QStringLiteral("Kv. Almen"))) << present->text().toStdString();

    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(child<QWidget>(*w, "VariableSelectPanel"), &twice);
    EXPECT_EQ(w->currentPage(), ReportGenerate::VariablePage);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(entries->currentRow(), 1);
    EXPECT_EQ(name->text(), QStringLiteral("KR7_Project"));
    // The list of variables is locked while the panel is open, so the variable being edited cannot
    // be changed under it. Opening the panel again must not unlock it.
    EXPECT_FALSE(child<QListWidget>(*w, "VariableList")->isEnabled());

    child<QPushButton>(*w, "VariableCancel")->click();
    child<QPushButton>(*w, "VariableListAdd")->click();
    EXPECT_EQ(name->text(), QStringLiteral("KR7_Project"));
    child<QPushButton>(*w, "VariableCancel")->click();

    child<QPushButton>(*w, "EquationViewC")->click();
    QComboBox* equations = child<QComboBox>(*w, "SelOper");
    equations->setCurrentIndex(1);
    ASSERT_EQ(w->CurrentEquation, 2);
    QWidget* view = child<QWidget>(*w, "EquationView");
    // (-1, -1) means that no point has been found, and the loops end as soon as x is no longer
    // negative. The search goes upwards from the bottom edge in steps of 3 until it meets a point
    // with no child on it.
    QPoint free(-1, -1);
    for (int y = view->height() - 2; y > 0 && free.x() < 0; y -= 3)
        for (int x = 1; x < view->width() - 1 && free.x() < 0; x += 3)
            if (!view->childAt(x, y))
                free = QPoint(x, y);
    // Stops here if the view has no free point, because the click sent below would then land
    // outside it.
    ASSERT_GE(free.x(), 0);
    // A press on one of the view's boxes is that box's own.
    const QPointF box(view->mapFromGlobal(equations->mapToGlobal(QPoint(2, 2))));
    ASSERT_NE(view->childAt(box.toPoint()), nullptr);
    QMouseEvent onBox(QEvent::MouseButtonPress, box, box, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent to the view itself at a point that lies on the combo box. The view has to see that a
    // box is there and leave the chosen equation alone.
    QApplication::sendEvent(view, &onBox);
    EXPECT_EQ(w->CurrentEquation, 2);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(free), QPointF(free), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    // The same kind of press on free ground does move the choice, from equation 2 back to 1, and
    // the combo box goes along to index 0.
    EXPECT_EQ(w->CurrentEquation, 1);
    EXPECT_EQ(equations->currentIndex(), 0);
    EXPECT_EQ(w->currentPage(), ReportGenerate::EquationPage);
}

}  // namespace
}  // namespace kr7
