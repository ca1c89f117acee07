#include "output/reportgen/window/report_generate.h"

#include "output/charts/chart_definition.h"
#include "output/charts/legend_list.h"
#include "output/charts/report_diagram_file.h"
#include "output/office/docx_template.h"
#include "output/reportgen/window/report_graphs.h"
#include "output/office/zip_archive.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/result_set_store.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

namespace T = ReportGenerateText;

QByteArray templateDocx()
{
    const QString ns = QStringLiteral("xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"");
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

template <typename W>
W* child(QWidget& w, const char* name)
{
    W* c = w.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

struct ReportGenerateWindow : ::testing::Test {
    QTemporaryDir dir;
    testing::ScriptedPrompt prompt;
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ProjectModel project;
    QStringList calculated;

    QString reports() const { return dir.filePath(QStringLiteral("Reports")); }
    QString templatePath() const { return dir.filePath(QStringLiteral("t.docx")); }

    void SetUp() override
    {
        ASSERT_TRUE(english.loaded());
        QDir().mkpath(reports());
        QFile f(templatePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(templateDocx());
        f.close();
        project.building.Kr_Floor(0) = 120.0f;
    }

    ReportDefinition definition(bool save) const
    {
        ReportDefinition d;
        d.TempletFileName = templatePath();
        d.ReportName = QStringLiteral("Out.doc");
        d.SaveArea = dir.path();
        d.SaveReport = save ? 1 : 0;
        d.NrReffile = 1;
        d.RefFiles(1) = QStringLiteral("/projects/80.kr7");
        d.NrOfVariables = 1;
        d.Variables(1) = {QStringLiteral("KR7_Area"), 50, QStringLiteral("Area per floor"), QStringLiteral("000001"), QString()};
        d.NrOfEquations = 1;
        d.Equations(1) = {QStringLiteral("twice"), QStringLiteral("KR7_Area*2"), QString()};
        return d;
    }

    std::unique_ptr<ReportGenerate> window(const Texts& texts)
    {
        ReportGenerateContext c{prompt, texts, [this] { return reports(); }, [this] { return dir.path(); },
                                [this] {
                                    ReportSources s;
                                    s.project = &project;
                                    s.prompt = &prompt;
                                    s.texts = &english.texts();
                                    s.locale = QLocale::c();
                                    return s;
                                },
                                [this](const QString& path, QString&) -> std::optional<ReportProject> {
                                    calculated << path;
                                    ReportProject p;
                                    p.project = std::make_shared<ProjectModel>();
                                    p.project->building.Kr_Floor(0) = QFileInfo(path).baseName().toFloat();
                                    p.results = std::make_shared<CalcResultSets>();
                                    p.store = std::make_shared<ResultSetStore>();
                                    return p;
                                },
                                {}, dir.path()};
        auto w = std::make_unique<ReportGenerate>(std::move(c));
        w->Form_Load();
        return w;
    }
};

TEST_F(ReportGenerateWindow, EmptyFolderAsksForANewReport)
{
    auto w = window(english.texts());
    w->show();
    EXPECT_EQ(child<QListWidget>(*w, "InstrucFileList")->count(), 0);
    EXPECT_FALSE(child<QLabel>(*w, "Arrow")->isVisible());
    EXPECT_EQ(child<QLabel>(*w, "SelectHelp")->text(), english.texts().Strings(T::AddNewReport));
    EXPECT_EQ(w->windowTitle(), english.texts().Strings(T::Caption));
}

TEST_F(ReportGenerateWindow, GenerateWritesTheFilledReportUnderItsName)
{
    ASSERT_TRUE(WriteReportDefinition(definition(true), QDir(reports()).filePath(QStringLiteral("Office.v2.KR7Report"))));
    auto w = window(english.texts());
    w->show();
    QListWidget* list = child<QListWidget>(*w, "InstrucFileList");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Office.v2"));
    w->InstrucFileList_Click(0);
    EXPECT_TRUE(child<QPushButton>(*w, "GenerateW")->isEnabled());
    EXPECT_EQ(child<QLabel>(*w, "InstLabel_2")->text(), english.texts().Strings(T::SavingIn));
    EXPECT_TRUE(child<QLineEdit>(*w, "RefFile_0")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(*w, "RefFile_1")->isVisible());

    child<QPushButton>(*w, "GenerateW")->click();
    const QString out = dir.filePath(QStringLiteral("Out.docx"));
    ASSERT_TRUE(QFileInfo::exists(out)) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::ReportSaved).arg(QDir::toNativeSeparators(out))));
    EXPECT_EQ(calculated, QStringList{QStringLiteral("/projects/80.kr7")});
    office::DocxTemplate doc(prompt);
    ASSERT_TRUE(doc.open(out));
    EXPECT_EQ(doc.paragraphs(QStringLiteral("word/document.xml")),
              (QStringList{QStringLiteral("Area 120 m\u00B2"), QStringLiteral("Ref 80 m\u00B2 240 Twice"), QString()}));
    // The open project is as it was; the run log was written.
    EXPECT_EQ(project.building.Kr_Floor(0), 120.0f);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("kr7log.log"))));
}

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
    const std::pair<int, const char*> columns[] = {{0, "10"}, {-1, "11"}, {1, "12"}, {2, "13"}};
    for (const auto& [c, v] : columns)
        m.DataMemory(1, c) = QString::fromLatin1(v);
    Graph g;
    SetReportDataToGraph(g, d, m);
    // Column 1 is the economy reference and simulation n is column n + 1.
    EXPECT_EQ(g.GetVariableValue(1, 0), QStringLiteral("10"));
    EXPECT_EQ(g.GetVariableValue(1, 1), QStringLiteral("11"));
    EXPECT_EQ(g.GetVariableValue(1, 2), QStringLiteral("12"));
    EXPECT_EQ(g.GetVariableValue(1, 3), QStringLiteral("13"));
    EXPECT_EQ(g.FilelistData(2), QStringLiteral("a.kr7"));
    EXPECT_EQ(g.FilelistData(0), QStringLiteral("Reference file"));
}

TEST_F(ReportGenerateWindow, GraphsAreDrawnAtTheirMarkers)
{
    Graph graph;
    graph.SerieCount = 1;
    std::int16_t s = 1;
    graph.setSerieRefText(s, QStringLiteral("KR7_Area"));
    graph.FileCount = 2;
    for (std::int16_t f : {1, 2}) {
        std::int16_t k = f;
        graph.setFileRefIndex(k, f == 1 ? 1 : 3);
        k = f;
        graph.setFileInfoIndex(k, 2);
    }
    ASSERT_TRUE(WriteReportDiagram(QDir(reports()).filePath(QStringLiteral("Areas.KR7ReportDiagram")), graph, Legends()));
    ReportDefinition d = definition(true);
    d.GraphNr = 1;
    d.Graphs(1).MallNameGraph = QStringLiteral("Areas");
    d.Graphs(1).NameGraph = QStringLiteral("Areas.KR7ReportDiagram");
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("G.KR7Report"))));
    auto w = window(english.texts());
    w->InstrucFileList_Click(0);
    const QString out = w->GenerateWordReport();
    ASSERT_FALSE(out.isEmpty()) << prompt.messages().join(u'|').toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    office::ZipReader zip;
    ASSERT_TRUE(zip.open(f.readAll()));
    const std::optional<QByteArray> png = zip.read(QStringLiteral("word/media/kr7chart1.png"));
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->startsWith("\x89PNG"));
    EXPECT_TRUE(zip.read(QStringLiteral("word/document.xml"))->contains("cx=\"3600000\""));
}

TEST_F(ReportGenerateWindow, TheShippedSampleFillsItsTemplate)
{
    for (const char* name : {"Sample.KR7Report", "Sample.KR7ReportDiagram", "Sample.docx"})
        ASSERT_TRUE(QFile::copy(kr7::testing::sourcePath(QStringLiteral("data/Reports/") + QString::fromLatin1(name)),
                                QDir(reports()).filePath(QString::fromLatin1(name))));
    project.bs.Bs_beskriv(1) = QStringLiteral("Kv. Tallen");
    project.building.Kr_Totalyta = 1000.0f;
    auto w = window(english.texts());
    w->InstrucFileList_Click(0);
    const QString out = dir.filePath(QStringLiteral("SampleOut.docx"));
    prompt.file(out);
    ASSERT_EQ(w->GenerateWordReport(), out) << prompt.messages().join(u'|').toStdString();
    office::DocxTemplate doc(prompt);
    ASSERT_TRUE(doc.open(out));
    const QStringList body = doc.paragraphs(QStringLiteral("word/document.xml"));
    EXPECT_EQ(body.at(0), QStringLiteral("Energy report for Kv. Tallen "));
    EXPECT_EQ(body.at(1), QStringLiteral("Building total area: 1000 m\u00B2"));
    EXPECT_EQ(doc.paragraphs(QStringLiteral("word/header1.xml")), QStringList{QStringLiteral("Kv. Tallen ")});
    EXPECT_EQ(doc.markers().size(), 2);  // the marker and the chart after it
}

TEST_F(ReportGenerateWindow, WithoutSavingTheUserChoosesTheFileAndMayCancel)
{
    ASSERT_TRUE(WriteReportDefinition(definition(false), QDir(reports()).filePath(QStringLiteral("R.KR7Report"))));
    auto w = window(english.texts());
    w->InstrucFileList_Click(0);
    prompt.file(std::nullopt);
    EXPECT_TRUE(w->GenerateWordReport().isEmpty());
    const QString chosen = dir.filePath(QStringLiteral("chosen"));
    prompt.file(chosen);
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
    EXPECT_FALSE(w->isVisible());
    ReportDefinition back;
    ASSERT_TRUE(ReadReportDefinition(file, back, prompt));
    EXPECT_EQ(back.ReportName, QStringLiteral("Out.doc"));

    auto again = window(english.texts());
    again->InstrucFileList_Click(0);
    child<QLineEdit>(*again, "ReportName")->setText(QStringLiteral("Changed.docx"));
    prompt.file(file);
    child<QAction>(*again, "MNUSaveRIF")->trigger();
    ASSERT_TRUE(ReadReportDefinition(file, back, prompt));
    EXPECT_EQ(back.ReportName, QStringLiteral("Changed.docx"));
    EXPECT_EQ(back.NrOfVariables, 1);
}

TEST_F(ReportGenerateWindow, DamagedDefinitionsAndTemplatesAreRefused)
{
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
    EXPECT_FALSE(child<QPushButton>(*w, "GenerateW")->isEnabled());
    w->InstrucFileList_Click(1);  // NoTemplate
    EXPECT_TRUE(w->GenerateWordReport().isEmpty());
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::TemplateUnreadable).section(QLatin1Char('%'), 0, 0)));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Out.docx"))));
}

TEST_F(ReportGenerateWindow, TheVariableEditorAddsChangesAndDeletesVariables)
{
    auto w = window(english.texts());
    w->show();
    w->InstrucFileNew_Click();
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
    entries->setCurrentRow(3);  // 1004 Total Heat
    child<QRadioButton>(*w, "Timeop_3")->click();
    child<QRadioButton>(*w, "Squar_1")->click();
    child<QRadioButton>(*w, "PowerType_1")->click();
    child<QRadioButton>(*w, "SortO_1")->click();
    child<QComboBox>(*w, "NrOfDigChoise")->setCurrentIndex(0);
    child<QCheckBox>(*w, "AddSort")->setChecked(true);
    EXPECT_EQ(w->StatusString(), QStringLiteral("311101"));
    child<QPushButton>(*w, "AutoName")->click();
    EXPECT_EQ(child<QLineEdit>(*w, "MyVariableName")->text(), QStringLiteral("KR7_RTotal Heat_TBuildEng"));
    ASSERT_TRUE(child<QPushButton>(*w, "VariableOk")->isEnabled());
    child<QPushButton>(*w, "VariableOk")->click();
    ASSERT_EQ(w->definition().NrOfVariables, before + 1);
    const TemplateVariable& v = w->definition().Variables(before + 1);
    EXPECT_EQ(v.NrVariable, 1004);
    EXPECT_EQ(v.CodeVariable, QStringLiteral("311101"));
    EXPECT_EQ(v.VariableCatalogueName, QStringLiteral("Total Heat"));

    // The same name again, and a name with the split character, are refused.
    add->click();
    types->setCurrentRow(1);
    entries->setCurrentRow(0);
    child<QLineEdit>(*w, "MyVariableName")->setText(QStringLiteral("KR7_RTotal Heat_TBuildEng"));
    EXPECT_FALSE(w->VariableOk_Click());
    EXPECT_TRUE(prompt.showed(english.texts().Strings(T::NameExists).arg(QStringLiteral("KR7_RTotal Heat_TBuildEng"))));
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
    ASSERT_EQ(w->definition().NrOfVariables, before + 3);

    // Editing keeps the name; the choices come back from the status code.
    QListWidget* list = child<QListWidget>(*w, "VariableList");
    list->setCurrentRow(before);
    w->VariabelEdit_Click();
    EXPECT_TRUE(child<QRadioButton>(*w, "Timeop_3")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*w, "AddSort")->isChecked());
    EXPECT_TRUE(w->VariableOk_Click());
    EXPECT_EQ(w->definition().Variables(before + 1).TemplateVariableName, QStringLiteral("KR7_RTotal Heat_TBuildEng"));

    // Deleting the second of three moves the third down.
    list->setCurrentRow(before + 1);
    prompt.answer(Answer::Yes);
    child<QPushButton>(*w, "VariableListdel")->click();
    ASSERT_EQ(w->definition().NrOfVariables, before + 2);
    EXPECT_EQ(w->definition().Variables(before + 2).TemplateVariableName, QStringLiteral("Third"));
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
    EXPECT_TRUE(f.readAll().startsWith("Indata\r\n"));
    prompt.file(std::nullopt);
    child<QPushButton>(*w, "printall")->click();  // cancelled: nothing asked again, nothing written

    prompt.file(std::nullopt);
    child<QPushButton>(*w, "TempletFileBrows")->click();
    EXPECT_EQ(child<QLineEdit>(*w, "TempletFileName")->text(), templatePath());
    EXPECT_EQ(prompt.unused(), 0u);
}

TEST_F(ReportGenerateWindow, TheSplitCharacterIsCheckedAgainstTheDefinition)
{
    ReportDefinition d = definition(true);
    d.SplitCharacter = QStringLiteral("|");
    d.Variables(1).CodeVariable = QStringLiteral("00#001");
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports()).filePath(QStringLiteral("Pipe.KR7Report"))));
    auto w = window(english.texts());
    w->InstrucFileList_Click(0);
    QComboBox* list = child<QComboBox>(*w, "SSignList");
    EXPECT_EQ(list->currentIndex(), 91);
    EXPECT_EQ(w->definition().SplitCharacter, QStringLiteral("|"));
    // "#" is in the status code of variable 1: saving is blocked until another character is chosen.
    w->SSignList_Click('#' - 33);
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().title, english.texts().Strings(T::CodeOfVariableNr).arg(1));
    EXPECT_FALSE(child<QAction>(*w, "MNUSaveRIF")->isEnabled());
    w->SSignList_Click('!' - 33);
    EXPECT_TRUE(child<QAction>(*w, "MNUSaveRIF")->isEnabled());
    EXPECT_EQ(w->definition().SplitCharacter, QStringLiteral("!"));
}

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

}  // namespace
}  // namespace kr7
