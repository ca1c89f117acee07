// The report generator from the test launcher: a report of the open project beside a reference file,
// written as a .docx file while the open project, unsaved edits and all, stays as it was.
#include "app/wiring_fixture.h"
#include "app/heat_pump_fixture.h"

#include "app/test_function_form.h"
#include "app/runs_host.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/background_run.h"
#include "core/ui/typing_test_support.h"
#include "results/views/dim_effekt.h"
#include "input/construction/bygg_kon.h"
#include "input/energy_supply/energi_tillforsel.h"
#include "input/runs/parametric_windows.h"
#include "input/type_buildings/easy_input.h"
#include "model/envelope/um_class.h"
#include "results/views/analysis_windows.h"
#include "core/testing/paths.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/window_stacking.h"
#include "core/settings/adress.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"
#include "core/base/texts.h"
#include "economy/economi_class.h"
#include "model/heatproduction/heat_model_fixture.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "project/services/project_scale.h"
#include "output/charts/chart_control.h"
#include "output/charts/chart_definition.h"
#include "output/charts/legend_list.h"
#include "output/charts/report_diagram_file.h"
#include "output/office/docx_template.h"
#include "output/office/zip_archive.h"
#include "output/reportgen/report_definition.h"
#include "output/reportgen/window/report_generator_windows.h"
#include "output/graphoptions/graph_option.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <cstdio>

namespace kr7 {
namespace {

class ReportGeneratorWired : public testing::WiredProgram {
protected:
    explicit ReportGeneratorWired(QStringList folders = basicData() << QStringLiteral("HeatPlants"))
        : WiredProgram(std::move(folders))
    {
    }

    // The shipped sample definition, its diagram and its template in the reports folder.
    bool withTheSample()
    {
        const QString reports = app->settings().Adress().Reports()->Dir;
        if (!QDir().mkpath(reports))
            return false;
        bool copied = true;
        for (const char* file : {"Sample.KR7Report", "Sample.KR7ReportDiagram", "Sample.docx"}) {
            const QString to = QDir(reports).filePath(QString::fromLatin1(file));
            copied = (QFile::exists(to) || QFile::copy(testing::sourcePath(QStringLiteral("data/Reports/") + QString::fromLatin1(file)), to)) && copied;
        }
        return copied;
    }

    // The shipped sample of that name (Sample or Exempel) copied into the reports folder afresh and
    // written for the open project from the launcher's report generator: the report's path, or empty.
    QString writtenSample(const char* sample)
    {
        const QString reports = app->settings().Adress().Reports()->Dir;
        if (!QDir().mkpath(reports))
            return {};
        for (const char* ext : {".KR7Report", ".KR7ReportDiagram", ".docx"}) {
            const QString file = QString::fromLatin1(sample) + QString::fromLatin1(ext);
            QFile::remove(QDir(reports).filePath(file));
            if (!QFile::copy(testing::sourcePath(QStringLiteral("data/Reports/") + file), QDir(reports).filePath(file)))
                return {};
        }
        const QString out = generatedFromTheLauncher(QString::fromLatin1(sample));
        EXPECT_FALSE(out.isEmpty()) << prompt.messages().join(u'|').toStdString();
        return out;
    }

    // The report of the reports folder's definition whose name starts with `name`, written from the
    // launcher's report generator as a user writes it (the definition chosen, Generate): the report's
    // path, or empty when none was written. The messages of the run stay in the prompt.
    QString generatedFromTheLauncher(const QString& name)
    {
        app->reportGeneratorWindows().reset();
        control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_5"))->click();
        ReportGenerate* w = app->reportGeneratorWindows().made();
        if (!w)
            return {};
        QListWidget* list = control<QListWidget>(*w, QStringLiteral("InstrucFileList"));
        int row = -1;
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text().startsWith(name))
                row = r;
        if (row < 0)
            return {};
        w->InstrucFileList_Click(row);
        prompt.clear();
        const QString out = QDir(root.path()).filePath(name + QStringLiteral("Out.docx"));
        QFile::remove(out);
        prompt.file(out);
        control<QPushButton>(*w, QStringLiteral("GenerateW"))->click();
        w->close();
        return QFileInfo::exists(out) ? out : QString();
    }

    // Writes `sample` and checks its heat and electricity lines against the year result: its day parts
    // times the floor area, kWh of the building a year. The report's paragraphs go to `paragraphs`.
    void expectSampleIsTheResultTimesTheArea(const char* sample, double area, QStringList* paragraphs = nullptr)
    {
        const ResultatClass& year = app->resultSets().CalcResult;
        const double heatHand = double(year.TotalHeat()->Ene(1) + year.TotalHeat()->Ene(2)) * area / 1000.0;
        const double elHand = double(year.ElTotal()->Ene(1) + year.ElTotal()->Ene(2)) * area / 1000.0;
        const QString out = writtenSample(sample);
        ASSERT_FALSE(out.isEmpty());
        const QStringList p = reportParagraphs(out);
        ASSERT_GE(p.size(), 5);
        EXPECT_NEAR(figureOf(p[2]) / heatHand, 1.0, 0.001) << p[2].toStdString();
        EXPECT_NEAR(figureOf(p[3]) / elHand, 1.0, 0.001) << p[3].toStdString();
        if (paragraphs)
            *paragraphs = p;
    }

    // The paragraphs of the body of a written report; none, and the test failed, when it cannot be read.
    QStringList reportParagraphs(const QString& report)
    {
        office::DocxTemplate doc(prompt, app->settings().Language());
        EXPECT_TRUE(doc.open(report)) << report.toStdString();
        return doc.paragraphs(QStringLiteral("word/document.xml"));
    }
    // A part of a written report (its document, a picture), or none when it cannot be read.
    static std::optional<QByteArray> reportPart(const QString& report, const QString& part)
    {
        QFile written(report);
        office::ZipReader zip;
        if (!written.open(QIODevice::ReadOnly) || !zip.open(written.readAll()))
            return std::nullopt;
        return zip.read(part);
    }
    // The whole number after ": " in a line of a report, -1 when there is none.
    static double figureOf(const QString& line)
    {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(": (\\d+)")).match(line);
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    }

    // A definition that fills the template `docx`, written to `templ`, and saves the report as `name` in the
    // folder the user's reports are written to; the reports folder is made for the definition files.
    ReportDefinition docxReport(const QString& templ, const QByteArray& docx, const QString& name)
    {
        QFile t(templ);
        EXPECT_TRUE(t.open(QIODevice::WriteOnly));
        t.write(docx);
        t.close();
        EXPECT_TRUE(QDir().mkpath(app->settings().Adress().Reports()->Dir));
        ReportDefinition d;
        d.TempletFileName = templ;
        d.SaveReport = 1;
        d.SaveArea = app->writableReportsFolder(app->settings().Adress().Reports()->Dir);
        d.ReportName = name;
        return d;
    }
};

QByteArray templateDocx()
{
    const QString body = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
        "<w:p><w:r><w:t>Open KR7_Area Ref KR7_Area[1] Second KR7_Area[2] Bad KR7_Area[3]</w:t></w:r></w:p>"
        "<w:p><w:r><w:drawing><wp:anchor xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\">"
        "<wp:extent cx=\"3600000\" cy=\"2000000\"/><wp:docPr id=\"5\" name=\"Box\" descr=\"idname:Areas\"/>"
        "</wp:anchor></w:drawing></w:r></w:p></w:body></w:document>");
    return *office::MakeZip({{QStringLiteral("word/document.xml"), body.toUtf8()}});
}

TEST_F(ReportGeneratorWired, TheLauncherOpensItAndAReportLeavesTheOpenProjectAlone)
{
    choose("MNUFile_new1");
    const QString reference = QDir(root.path()).filePath(QStringLiteral("Reference.kr7"));
    app->project().building.Kr_Floor(0) = 150.0f;
    const QString second = QDir(root.path()).filePath(QStringLiteral("Second.kr7"));
    app->project().building.Kr_Floor(0) = 90.0f;
    prompt.file(second);
    choose("MNUFile_save_as");
    app->project().building.Kr_Floor(0) = 150.0f;
    prompt.file(reference);
    choose("MNUFile_save_as");
    // An unsaved edit of the open project, which has a file of its own now.
    app->project().building.Kr_Floor(0) = 275.0f;
    app->mainModule().StampProjectChange();
    ASSERT_TRUE(app->activeProject().hasUnsavedChanges());
    const std::int32_t fileVersion = app->settings().FileVersion;

    const QString templ = QDir(root.path()).filePath(QStringLiteral("Template.docx"));
    ReportDefinition d = docxReport(templ, templateDocx(), QStringLiteral("Result.docx"));
    const QString reports = app->settings().Adress().Reports()->Dir;
    d.NrReffile = 3;
    d.RefFiles(1) = reference;
    d.RefFiles(2) = second;
    d.RefFiles(3) = QDir(root.path()).filePath(QStringLiteral("Missing.kr7"));
    // One graph: the area of the open project and of the two files, drawn at the marker "Areas".
    Graph graph;
    graph.SerieCount = 1;
    std::int16_t s = 1;
    graph.setSerieRefText(s, QStringLiteral("KR7_Area"));
    graph.FileCount = 3;
    for (std::int16_t f : {1, 2, 3}) {
        std::int16_t k = f;
        graph.setFileRefIndex(k, f == 1 ? 1 : f + 1);
        k = f;
        graph.setFileInfoIndex(k, 2);
    }
    ASSERT_TRUE(WriteReportDiagram(QDir(reports).filePath(QStringLiteral("Areas.KR7ReportDiagram")), graph, Legends()));
    d.GraphNr = 1;
    d.Graphs(1).MallNameGraph = QStringLiteral("Areas");
    d.Graphs(1).NameGraph = QStringLiteral("Areas.KR7ReportDiagram");
    d.NrOfVariables = 1;
    d.Variables(1) = {QStringLiteral("KR7_Area"), 50, QString(), QStringLiteral("000000"), QString()};
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports).filePath(QStringLiteral("Office.KR7Report"))));

    TestFunctionForm& launcher = app->testFunctionForm();
    QPushButton* button = control<QPushButton>(launcher, QStringLiteral("Meny_5"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    ReportGenerate* w = app->reportGeneratorWindows().made();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QListWidget* list = control<QListWidget>(*w, QStringLiteral("InstrucFileList"));
    ASSERT_EQ(list->count(), 1);
    w->InstrucFileList_Click(0);
    prompt.clear();
    control<QPushButton>(*w, QStringLiteral("GenerateW"))->click();

    const QString out = QDir(d.SaveArea).filePath(QStringLiteral("Result.docx"));
    ASSERT_TRUE(QFileInfo::exists(out)) << prompt.messages().join(u'|').toStdString();
    office::DocxTemplate doc(prompt, app->settings().Language());
    ASSERT_TRUE(doc.open(out));
    const QString marked = app->settings().Language().Strings(ReferenceMarkerText);
    EXPECT_EQ(doc.paragraphs(QStringLiteral("word/document.xml")),
              (QStringList{QStringLiteral("Open 275 Ref 150 Second 90 Bad 0000 ") + marked, QString()}))
        << prompt.messages().join(u'|').toStdString();
    // The missing file was reported; the open project is the same object with its unsaved edit.
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(ReferenceFailedText).arg(d.RefFiles(3))));
    // The chart stands after its marker.
    const std::optional<QByteArray> png = reportPart(out, QStringLiteral("word/media/kr7chart1.png"));
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->startsWith("\x89PNG"));
    EXPECT_EQ(doc.markers().size(), 2);
    EXPECT_EQ(app->project().building.Kr_Floor(0), 275.0f);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, reference);
    EXPECT_EQ(app->settings().FileVersion, fileVersion);
    // The run log is in the program's temporary folder.
    const QString log = QDir(Registry::TempWorkFolder()).filePath(QStringLiteral("kr7log.log"));
    ASSERT_TRUE(QFileInfo::exists(log)) << log.toStdString();
    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(logFile.readAll().startsWith("VariableFileNr="));
    w->close();
}

// Opened from Help, "TEST OF NEW MENUS", whose launcher closes as soon as its button is pressed: the
// report generator belongs to the main window, so that the window manager keeps it in front of the main
// window when the main window is clicked, each time it opens; it does not keep the main window from the
// user.
TEST_F(ReportGeneratorWired, FromTheLauncherItStaysInFrontOfTheMainWindow)
{
    app->mainWindow().showMaximized();
    choose("MNUFile_new1");
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        choose("MNU_TESTNEW");
        TestFunctionForm& launcher = app->testFunctionForm();
        ASSERT_TRUE(launcher.isVisible());
        launcher.activateWindow();
        QApplication::processEvents();
        control<QPushButton>(launcher, QStringLiteral("Meny_5"))->click();
        QApplication::processEvents();
        EXPECT_FALSE(launcher.isVisible());
        ReportGenerate* w = app->reportGeneratorWindows().made();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), app->mainWindow().windowHandle());
        EXPECT_TRUE(BelongsTo(*w, app->mainWindow()));
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The main window clicked: the report generator is still its window, and the main window's menus
        // answer.
        app->mainWindow().activateWindow();
        QApplication::processEvents();
        EXPECT_TRUE(BelongsTo(*w, app->mainWindow()));
        EXPECT_TRUE(app->mainWindow().isEnabled());
        w->close();
    }
}

// The texts a window shows that are the design name of one of its parts, alone or with a number after it
// (a panel's name and how deep it was opened).
QStringList DesignNamesShown(QWidget& window)
{
    QSet<QString> names;
    for (const QObject* o : window.findChildren<QObject*>())
        if (!o->objectName().isEmpty())
            names.insert(o->objectName());
    QStringList shown;
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (!l->isVisible())
            continue;
        QString text = l->text().trimmed();
        while (!text.isEmpty() && text.back().isDigit())
            text.chop(1);
        if (names.contains(text))
            shown << l->objectName() + QStringLiteral(": ") + l->text();
    }
    return shown;
}

// The folder, graph and variable panels opened over the editor, from the editor's buttons: no caption of
// the window is the design name of a panel, in either language.
TEST_F(ReportGeneratorWired, ThePanelsOverTheEditorShowNoDesignNames)
{
    choose("MNUFile_new1");
    ASSERT_TRUE(withTheSample());
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        QString language = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(language), 2);
        app->reportGeneratorWindows().reset();
        choose("MNU_TESTNEW");
        control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_5"))->click();
        ReportGenerate* w = app->reportGeneratorWindows().made();
        ASSERT_NE(w, nullptr);
        w->InstrucFileList_Click(0);
        control<QPushButton>(*w, QStringLiteral("Edit"))->click();
        const struct {
            const char* open;
            ReportGenerate::Page page;
            const char* close;
        } panels[] = {{"ChangeDir", ReportGenerate::FolderPage, "SelecDirCancel"},
                      {"DiagramListAdd", ReportGenerate::GraphPage, "GraphCancel"},
                      {"VariableListAdd", ReportGenerate::VariablePage, "VariableCancel"}};
        for (const auto& p : panels) {
            SCOPED_TRACE(p.open);
            control<QPushButton>(*w, QString::fromLatin1(p.open))->click();
            QApplication::processEvents();
            ASSERT_EQ(w->currentPage(), p.page);
            const QStringList shown = DesignNamesShown(*w);
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
            testing::SaveScreenshot(*w, QStringLiteral("report_panel_%1_%2").arg(QString::fromLatin1(p.open),
                                                                                 QString::fromLatin1(file).left(2)));
            control<QPushButton>(*w, QString::fromLatin1(p.close))->click();
            ASSERT_EQ(w->currentPage(), ReportGenerate::EditorPage);
        }
        w->close();
    }
}

TEST_F(ReportGeneratorWired, EachColumnsEconomyIsThatOfItsOwnProject)
{
    choose("MNUFile_new1");
    // The same building at twice the heat price, in a file of its own.
    app->project().KalkylInst.EnergyCost(0) = 2.0f;
    const QString dearer = QDir(root.path()).filePath(QStringLiteral("Dearer.kr7"));
    prompt.file(dearer);
    choose("MNUFile_save_as");
    app->project().KalkylInst.EnergyCost(0) = 1.0f;
    app->calculate();
    const EconomyPair before = app->economy();
    const float heat = before.EconomiCurrent.HeatEnergy;
    ASSERT_GT(heat, 1.0f);
    ASSERT_EQ(before.EconomiCurrent.HeatCost, std::floor(heat * 1000.0f * 1.0f));

    const QString templ = QDir(root.path()).filePath(QStringLiteral("Costs.docx"));
    const QString body = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
        "<w:p><w:r><w:t>Open KR7_Cost Dearer KR7_Cost[1]</w:t></w:r></w:p></w:body></w:document>");
    ReportDefinition d = docxReport(templ, *office::MakeZip({{QStringLiteral("word/document.xml"), body.toUtf8()}}),
                                    QStringLiteral("Costs out.docx"));
    const QString reports = app->settings().Adress().Reports()->Dir;
    d.NrReffile = 1;
    d.RefFiles(1) = dearer;
    d.NrOfVariables = 1;
    // The yearly heat cost, whole kronor without a unit.
    d.Variables(1) = {QStringLiteral("KR7_Cost"), 102, QString(), QStringLiteral("111000"), QString()};
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports).filePath(QStringLiteral("Costs.KR7Report"))));

    control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_5"))->click();
    ReportGenerate* w = app->reportGeneratorWindows().made();
    ASSERT_NE(w, nullptr);
    w->InstrucFileList_Click(0);
    prompt.clear();
    control<QPushButton>(*w, QStringLiteral("GenerateW"))->click();

    const QString out = QDir(d.SaveArea).filePath(d.ReportName);
    ASSERT_TRUE(QFileInfo::exists(out)) << prompt.messages().join(u'|').toStdString();
    office::DocxTemplate doc(prompt, app->settings().Language());
    ASSERT_TRUE(doc.open(out));
    // Heat energy × heat price: the open project's at 1 kr/kWh, the file's own calculation at 2 kr/kWh.
    const auto kronor = [](float v) { return QString::number(qint64(v)); };
    EXPECT_EQ(doc.paragraphs(QStringLiteral("word/document.xml")).value(0),
              QStringLiteral("Open %1 Dearer %2").arg(kronor(std::floor(heat * 1000.0f)), kronor(std::floor(heat * 2000.0f))))
        << prompt.messages().join(u'|').toStdString();
    // The open project and its economy are as they were.
    EXPECT_EQ(app->project().KalkylInst.EnergyCost(0), 1.0f);
    EXPECT_EQ(app->economy().EconomiCurrent, before.EconomiCurrent);
    EXPECT_EQ(app->economy().EconomiReference, before.EconomiReference);
    w->close();
}

TEST_F(ReportGeneratorWired, TheWindowInBothLanguagesFitsTheScreen)
{
    choose("MNUFile_new1");
    ASSERT_TRUE(withTheSample());
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        // The window takes the language it is made in.
        app->reportGeneratorWindows().reset();
        control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_5"))->click();
        ReportGenerate* w = app->reportGeneratorWindows().made();
        ASSERT_NE(w, nullptr);
        // The window lies wholly on the screen, title bar and frame included.
        QApplication::processEvents();
        const QRect area = w->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(w->frameGeometry())) << file;
        EXPECT_LE(w->frameGeometry().height(), 730) << file;
        w->InstrucFileList_Click(0);
        testing::SaveScreenshot(*w, QStringLiteral("report_generator_start_%1").arg(name.left(2)));
        control<QPushButton>(*w, QStringLiteral("Edit"))->click();
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(w->frameGeometry())) << file;
        EXPECT_LE(w->sizeHint().width(), 1366) << file;
        EXPECT_LE(w->sizeHint().height(), 740) << file;
        const QStringList unbound = testing::UnboundTexts(*w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(*w, QStringLiteral("report_generator_%1").arg(name.left(2)));
        // The panel of the reference files, and the folder panel that shows the network address.
        w->findChild<QAction*>(QStringLiteral("MNUSimulationFiles"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(control<QPushButton>(*w, QStringLiteral("ReadData"))->isVisible()) << file;
        EXPECT_TRUE(area.contains(w->frameGeometry())) << file;
        testing::SaveScreenshot(*w, QStringLiteral("report_simulation_files_%1").arg(name.left(2)));
        control<QPushButton>(*w, QStringLiteral("FilesOK"))->click();
        control<QPushButton>(*w, QStringLiteral("ChangeDir"))->click();
        QApplication::processEvents();
        EXPECT_TRUE(control<QLineEdit>(*w, QStringLiteral("Url"))->isVisible()) << file;
        testing::SaveScreenshot(*w, QStringLiteral("report_folder_%1").arg(name.left(2)));
        // The graph panel, opened from the graph list's "Add", with the diagrams of the reports folder.
        control<QPushButton>(*w, QStringLiteral("SelecDirCancel"))->click();
        control<QPushButton>(*w, QStringLiteral("DiagramListAdd"))->click();
        QApplication::processEvents();
        EXPECT_EQ(control<QListWidget>(*w, QStringLiteral("Graphlist"))->count(), 1) << file;
        EXPECT_TRUE(control<QLineEdit>(*w, QStringLiteral("MyName"))->isVisible()) << file;
        EXPECT_TRUE(area.contains(w->frameGeometry())) << file;
        testing::SaveScreenGrab(*w, QStringLiteral("report_graph_panel_%1").arg(name.left(2)));
        control<QPushButton>(*w, QStringLiteral("GraphCancel"))->click();
        w->close();
    }
}

// Coming back to the window from the main window reads the reports folder again: a definition written
// meanwhile is listed once, the decimals go back to one, and the definition chosen stays; a variable
// being chosen keeps the user's choices.
TEST_F(ReportGeneratorWired, ComingBackToTheWindowReadsTheFolderAgain)
{
    choose("MNUFile_new1");
    const QString reports = app->settings().Adress().Reports()->Dir;
    ASSERT_TRUE(QDir().mkpath(reports));
    ASSERT_TRUE(WriteReportDefinition(ReportDefinition{}, QDir(reports).filePath(QStringLiteral("First.KR7Report"))));
    control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_5"))->click();
    ReportGenerate* w = app->reportGeneratorWindows().made();
    ASSERT_NE(w, nullptr);
    auto* list = control<QListWidget>(*w, QStringLiteral("InstrucFileList"));
    auto* decimals = control<QComboBox>(*w, QStringLiteral("NrOfDigChoise"));
    ASSERT_EQ(list->count(), 1);
    w->InstrucFileList_Click(0);
    ASSERT_TRUE(WriteReportDefinition(ReportDefinition{}, QDir(reports).filePath(QStringLiteral("Second.KR7Report"))));
    decimals->setCurrentIndex(4);
    const auto comeBack = [&] {
        app->mainWindow().activateWindow();
        QApplication::processEvents();
        w->activateWindow();
        QApplication::processEvents();
    };
    comeBack();
    ASSERT_TRUE(w->isActiveWindow());
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(decimals->currentText(), QStringLiteral("1"));
    EXPECT_EQ(w->MyReportFile, QStringLiteral("First"));
    // Coming back asks for a choice again, the arrow pointing at the list.
    EXPECT_FALSE(control<QLabel>(*w, QStringLiteral("SelectHelp"))->isHidden());
    EXPECT_EQ(control<QLabel>(*w, QStringLiteral("SelectHelp"))->text(),
              app->settings().Language().Strings(ReportGenerateText::SelectReport));
    EXPECT_FALSE(control<QLabel>(*w, QStringLiteral("Arrow"))->isHidden());
    comeBack();
    EXPECT_EQ(list->count(), 2);

    w->VariableListAdd_Click();
    ASSERT_EQ(w->currentPage(), ReportGenerate::VariablePage);
    decimals->setCurrentIndex(3);
    comeBack();
    EXPECT_EQ(decimals->currentText(), QStringLiteral("3"));
    w->close();
}

TEST_F(ReportGeneratorWired, EachReferenceFileIsCalculatedTwice)
{
    choose("MNUFile_new1");
    app->project().building.Kr_Floor(0) = 150.0f;
    const QString reference = QDir(root.path()).filePath(QStringLiteral("Reference.kr7"));
    prompt.file(reference);
    choose("MNUFile_save_as");
    control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_5"))->click();
    ReportGenerate* w = app->reportGeneratorWindows().made();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->context().calculate);
    QString error;
    const std::optional<ReportProject> p = w->context().calculate(reference, error);
    ASSERT_TRUE(p.has_value()) << error.toStdString();
    // The second run starts from the memory curves the first left.
    EXPECT_EQ(p->runs, 2);
    w->close();
}

TEST_F(ReportGeneratorWired, TheProjectsFolderFollowsAChosenReferenceFile)
{
    choose("MNUFile_new1");
    control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_5"))->click();
    ReportGenerate* w = app->reportGeneratorWindows().made();
    ASSERT_NE(w, nullptr);
    w->InstrucFileNew_Click();
    const QString folder = QDir(root.path()).filePath(QStringLiteral("Elsewhere"));
    ASSERT_TRUE(QDir().mkpath(folder));
    prompt.file(QDir(folder).filePath(QStringLiteral("Ref.kr7")));
    w->AddSimulation_Click();
    EXPECT_EQ(w->definition().NrReffile, 1);
    EXPECT_EQ(app->settings().Adress().Project()->Dir, QFileInfo(folder).absoluteFilePath());
    // With the entry's update flag cleared the folder stays.
    app->settings().Adress().Project()->Update = 0;
    prompt.file(QDir(root.path()).filePath(QStringLiteral("Other.kr7")));
    w->AddSimulation_Click();
    EXPECT_EQ(app->settings().Adress().Project()->Dir, QFileInfo(folder).absoluteFilePath());
    w->close();
}

}  // namespace
}  // namespace kr7
namespace kr7 {
namespace {

// The shipped samples, English and Swedish, generated from the window: the formula adds the two figures
// the report shows beside it, and the marker of the chart is a small mark, not an empty box on the page.
TEST_F(ReportGeneratorWired, TheSamplesAddTheirFiguresAndKeepOnlyASmallMarker)
{
    choose("MNUFile_new1");
    app->calculate();
    for (const char* sample : {"Sample", "Exempel"}) {
        const QString out = writtenSample(sample);
        ASSERT_FALSE(out.isEmpty()) << sample;
        office::DocxTemplate doc(prompt, app->settings().Language());
        ASSERT_TRUE(doc.open(out));
        const QStringList p = doc.paragraphs(QStringLiteral("word/document.xml"));
        ASSERT_GE(p.size(), 5);
        // The heading and the page header name the project: a new one, with no project text and no file,
        // by the name the program gives it; the lines after the figures are the marker and the chart, no
        // instruction of the template's.
        const QString heading = QString::fromLatin1(sample) == QLatin1String("Sample") ? QStringLiteral("Energy report for ")
                                                                                       : QStringLiteral("Energirapport för ");
        ASSERT_TRUE(app->project().bs.Bs_beskriv(1).isEmpty());
        const QString identity = app->settings().Language().Strings(222);
        EXPECT_EQ(p[0].trimmed(), heading + identity) << p[0].toStdString();
        EXPECT_EQ(doc.paragraphs(QStringLiteral("word/header1.xml")).join(u'|').trimmed(), identity);
        for (qsizetype i = 5; i < p.size(); ++i)
            EXPECT_TRUE(p[i].trimmed().isEmpty()) << i << ": " << p[i].toStdString();
        // Lines 2 to 4: heat, electricity and their sum, each a label, a number and (the sum) its unit.
        const auto numberIn = [](const QString& line) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+)")).match(line);
            return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
        };
        const double heat = numberIn(p[2]), el = numberIn(p[3]), sum = numberIn(p[4]);
        EXPECT_GT(heat, 0) << p[2].toStdString();
        EXPECT_GT(el, 0) << p[3].toStdString();
        EXPECT_EQ(sum, heat + el) << p[4].toStdString();
        // The marker stays where it was, a centimetre wide; the chart follows it.
        QFile written(out);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        office::ZipReader zip;
        ASSERT_TRUE(zip.open(written.readAll()));
        const QString xml = QString::fromUtf8(*zip.read(QStringLiteral("word/document.xml")));
        const qsizetype named = xml.indexOf(QStringLiteral("Energy chart"));
        ASSERT_GE(named, 0);
        const qsizetype extent = xml.lastIndexOf(QStringLiteral("extent"), named);
        ASSERT_GE(extent, 0);
        // The attributes in either order.
        const QString extentText = xml.mid(extent, named - extent);
        for (const char* size : {"cx", "cy"}) {
            const QRegularExpressionMatch m =
                QRegularExpression(QString::fromLatin1(size) + QStringLiteral("=\"(\\d+)\"")).match(extentText);
            ASSERT_TRUE(m.hasMatch()) << size << extentText.toStdString();
            EXPECT_LE(m.captured(1).toLongLong(), 400000) << size;  // EMU: 1 cm is 360000
        }
        EXPECT_TRUE(zip.read(QStringLiteral("word/media/kr7chart1.png")).has_value());
        // The chart itself is pasted at the diagram's own size, 9000 × 6000 twips or 600 × 400 pixels of
        // 9525 EMU, which fits the 16 cm between the margins of an A4 page with 2.5 cm margins.
        const qsizetype chart = xml.indexOf(QStringLiteral("KR7 chart"));
        ASSERT_GE(chart, 0);
        const QString chartExtent = xml.mid(xml.lastIndexOf(QStringLiteral("extent"), chart), 60);
        EXPECT_TRUE(chartExtent.contains(QStringLiteral("cx=\"5715000\""))) << chartExtent.toStdString();
        EXPECT_TRUE(chartExtent.contains(QStringLiteral("cy=\"3810000\""))) << chartExtent.toStdString();
    }
}

// The report's heading and page header name the project: its project text where the user gave one, else
// its file's name without ".kr7"; a project saved by an earlier version, whose project text is the
// field's own name "Projekt", is named after its file too.
TEST_F(ReportGeneratorWired, TheReportNamesTheProjectByItsTextOrItsFile)
{
    choose("MNUFile_new1");
    const QString saved = QDir(root.path()).filePath(QStringLiteral("Lulea_kontor.kr7"));
    prompt.file(saved);
    choose("MNUFile_save_as");
    ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, saved) << prompt.messages().join(u'|').toStdString();
    app->calculate();
    struct Case { QString text; QString named; };
    const Case cases[] = {{QString(), QStringLiteral("Lulea_kontor")},
                          {QStringLiteral("Kv. Tallen"), QStringLiteral("Kv. Tallen")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        app->project().bs.Bs_beskriv(1) = c.text;
        const QString out = writtenSample("Sample");
        ASSERT_FALSE(out.isEmpty());
        office::DocxTemplate doc(prompt, app->settings().Language());
        ASSERT_TRUE(doc.open(out));
        const QStringList p = doc.paragraphs(QStringLiteral("word/document.xml"));
        ASSERT_FALSE(p.isEmpty());
        EXPECT_EQ(p[0].trimmed(), QStringLiteral("Energy report for ") + c.named) << p[0].toStdString();
        EXPECT_EQ(doc.paragraphs(QStringLiteral("word/header1.xml")).join(u'|').trimmed(), c.named);
    }
    // A file whose project text is the field's name, as earlier versions gave every new project, opens
    // with an empty text.
    app->project().bs.Bs_beskriv(1) = app->settings().Language().Strings(833);
    app->project().bs.Bs_beskriv(2) = app->settings().Language().Strings(2476);
    app->mainModule().StampProjectChange();
    choose("MNUFile_save");
    prompt.clear();
    prompt.file(saved);
    choose("MNUFile_load");
    ASSERT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(app->project().bs.Bs_beskriv(1).isEmpty());
    EXPECT_TRUE(app->project().bs.Bs_beskriv(2).isEmpty());
    app->calculate();
    const QString out = writtenSample("Sample");
    office::DocxTemplate doc(prompt, app->settings().Language());
    ASSERT_TRUE(doc.open(out));
    EXPECT_EQ(doc.paragraphs(QStringLiteral("word/document.xml")).value(0).trimmed(),
              QStringLiteral("Energy report for Lulea_kontor"));
}

// The shipped "Standard" diagram, chosen for a report that holds the building's heat and electricity (as
// the sample's), draws them: a red bar for the heat and a green one for the electricity, as high as the
// figures the report writes beside it (kWh of the building a year), at 600 and 2400 m². A template without
// the diagram's marker picture, and a diagram series that names no variable of the report, are said, and
// the report is written all the same.
TEST_F(ReportGeneratorWired, TheStandardDiagramDrawsTheReportsFiguresAndWhatItLacksIsSaid)
{
    const QString reports = app->settings().Adress().Reports()->Dir;
    ASSERT_TRUE(QDir().mkpath(reports));
    for (const char* file : {"Sample.docx", "Standard.KR7ReportDiagram"}) {
        QFile::remove(QDir(reports).filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(QFile::copy(testing::sourcePath(QStringLiteral("data/Reports/") + QString::fromLatin1(file)),
                                QDir(reports).filePath(QString::fromLatin1(file))));
    }
    ReportDefinition sample;
    ASSERT_TRUE(ReadReportDefinition(testing::sourcePath(QStringLiteral("data/Reports/Sample.KR7Report")), sample, prompt));
    // The report run as the user starts it: the launcher's report generator, the definition chosen, Generate.
    auto generate = [&](const ReportDefinition& d, const QString& name) -> QString {
        for (const QString& old : QDir(reports).entryList({QStringLiteral("*.KR7Report")}, QDir::Files))
            QFile::remove(QDir(reports).filePath(old));
        EXPECT_TRUE(WriteReportDefinition(d, QDir(reports).filePath(name + QStringLiteral(".KR7Report"))));
        return generatedFromTheLauncher(name);
    };
    // The tallest run of pixels of that colour in one column of the chart: the bar's height.
    const auto barHeight = [](const QImage& image, QColor colour) {
        int tallest = 0;
        for (int x = 0; x < image.width(); ++x) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 40;
            }
            tallest = std::max(tallest, n);
        }
        return tallest;
    };
    ReportDefinition standard = sample;
    standard.Graphs(1).NameGraph = QStringLiteral("Standard.KR7ReportDiagram");
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(::testing::Message() << area << " m2");
        choose("MNUFile_new1");
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        const QString out = generate(standard, QStringLiteral("Std"));
        ASSERT_FALSE(out.isEmpty()) << prompt.messages().join(u'|').toStdString();
        // The report says it is saved, and nothing else.
        EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        const QStringList p = reportParagraphs(out);
        ASSERT_GE(p.size(), 4);
        const double heat = figureOf(p[2]), el = figureOf(p[3]);
        ASSERT_GT(heat, 0) << p[2].toStdString();
        ASSERT_GT(el, 0) << p[3].toStdString();
        const std::optional<QByteArray> png = reportPart(out, QStringLiteral("word/media/kr7chart1.png"));
        ASSERT_TRUE(png);
        QImage chart;
        ASSERT_TRUE(chart.loadFromData(*png, "PNG"));
        const int heatBar = barHeight(chart, QColor(255, 0, 0)), elBar = barHeight(chart, QColor(0, 255, 0));
        ASSERT_GT(elBar, 20);
        ASSERT_GT(heatBar, 20);
        // The bars stand in the ratio of the figures (a pixel or two of rounding on each).
        EXPECT_NEAR((double(heatBar) / elBar) / (heat / el), 1.0, 0.06) << heatBar << " " << elBar << " " << heat << " " << el;
        std::printf("Standard diagram at %.0f m2: heat %.0f kWh, electricity %.0f kWh, bars %d and %d px, ratio %.4f\n", area,
                    heat, el, heatBar, elBar, (double(heatBar) / elBar) / (heat / el));
    }

    // A marker the template lacks, and a series of a variable the report lacks.
    ReportDefinition lacking = standard;
    lacking.Graphs(1).MallNameGraph = QStringLiteral("Energi2");
    for (int v = 1; v <= lacking.NrOfVariables; ++v)
        if (lacking.Variables(v).TemplateVariableName == QStringLiteral("KR7_RTotal electricity_TBuildEng"))
            lacking.Variables(v).TemplateVariableName = QStringLiteral("KR7_El");
    lacking.NrOfEquations = 0;
    const QString out = generate(lacking, QStringLiteral("Lacking"));
    EXPECT_FALSE(out.isEmpty()) << prompt.messages().join(u'|').toStdString();
    const Texts& t = app->settings().Language();
    EXPECT_TRUE(prompt.messages().contains(t.Strings(7263).arg(QStringLiteral("Energi2"), QStringLiteral("Standard.KR7ReportDiagram"))))
        << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(prompt.messages().contains(
        t.Strings(7264).arg(QStringLiteral("Standard.KR7ReportDiagram"), QStringLiteral("KR7_RTotal electricity_TBuildEng"))))
        << prompt.messages().join(u'|').toStdString();
}

// The samples' two figures are the building's own heat and electricity use, the heat before the heat
// production, whatever the units are: their lines say so and never call them bought, and each is the
// whole building's kWh of the year, the result per m² times the floor area, with a heat pump before the
// district heat or without one, at 600 and 2400 m².
TEST_F(ReportGeneratorWired, TheSamplesNameTheBuildingsOwnUseNotWhatIsBought)
{
    for (const bool heatPump : {false, true}) {
        for (const double area : {600.0, 2400.0}) {
            SCOPED_TRACE(::testing::Message() << area << (heatPump ? " with a heat pump" : ""));
            choose("MNUFile_new1");
            ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
            if (heatPump) {
                // A heat pump of 3 kW electric (COP 4) first, the district heat after it.
                Primärenergi& supply = app->project().heatProduction;
                ASSERT_EQ(supply.Additem(), 1);
                PrimärEnergiUnits& u = *supply.Unit(supply.UnitNr);
                const QString name = u.Name;
                u.CopyOf(testing::heatPump().get());
                u.Name = name;
                u.FuelNr = 3;
                u.LimitedPower = 3;
                u.Connect = 1;
                for (int c = 1; c <= 3; ++c) {
                    u.Prior(1, c) = 1;
                    u.Prior(2, c) = 0;
                    u.Prior(3, c) = 0;
                }
                const std::shared_ptr<PrimärEnergiUnits> district = supply.Unit(1);
                supply.setUnit(1, supply.Unit(supply.UnitNr));
                supply.setUnit(supply.UnitNr, district);
            }
            app->calculate();
            const ResultatClass& year = app->resultSets().CalcResult;
            // With the pump, the energy bought for the heat (its electricity and the district heat) is less
            // than the heat used: the heat line is no bought energy.
            if (heatPump) {
                EXPECT_LT(app->heatModel()->Combined(0, 0, 0, 3), 0.9f * (year.TotalHeat()->Ene(1) + year.TotalHeat()->Ene(2)));
            }
            const struct {
                const char* sample;
                const char* heat;
                const char* el;
                const char* bought;
            } samples[] = {{"Sample", "Heat use, before the heat production: ",
                            "Electricity use of the building, less the solar cells' electricity: ", "bought"},
                           {"Exempel", "Värmeanvändning, före värmeproduktionen: ",
                            "Byggnadens elanvändning, minus solcellernas el: ", "köpt"}};
            for (const auto& sample : samples) {
                SCOPED_TRACE(sample.sample);
                QStringList p;
                expectSampleIsTheResultTimesTheArea(sample.sample, area, &p);
                ASSERT_GE(p.size(), 5);
                EXPECT_TRUE(p[2].startsWith(QString::fromUtf8(sample.heat))) << p[2].toStdString();
                EXPECT_TRUE(p[3].startsWith(QString::fromUtf8(sample.el))) << p[3].toStdString();
                EXPECT_FALSE(p.join(u' ').contains(QString::fromUtf8(sample.bought), Qt::CaseInsensitive));
            }
        }
    }
}

// With solar cells the samples' electricity is the result's total electricity, the building's own use
// less what the cells make, and its line says so: 200 m² of cells on the office (800 m² at 2400 m²), the
// whole building's kWh of the year by hand from the parts of the year result.
TEST_F(ReportGeneratorWired, TheSamplesElectricityIsTheBuildingsUseLessTheSolarCellsAndSaysSo)
{
    choose("MNUFile_new1");
    const int cells = testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(::testing::Message() << area << " m2");
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->project().heatProduction.Unit(cells)->SolarArea = float(200.0 * area / 600.0);
        app->calculate();
        const ResultatClass& year = app->resultSets().CalcResult;
        double use = 0;
        for (const FysikalPtr& q : {year.LightPart(), year.AuxPart(), year.FanPart(), year.ExtraEl(), year.CoolMachEl(),
                                    year.CoolMachWaterEl()})
            use += q->Ene(0);
        const double made = year.SolCellPart()->Ene(0);
        ASSERT_GT(made, 0.1 * use);
        for (const auto& [sample, caption] : {std::pair{"Sample", "Electricity use of the building, less the solar cells' electricity: "},
                                              std::pair{"Exempel", "Byggnadens elanvändning, minus solcellernas el: "}}) {
            SCOPED_TRACE(sample);
            QStringList p;
            expectSampleIsTheResultTimesTheArea(sample, area, &p);
            ASSERT_GE(p.size(), 5);
            EXPECT_TRUE(p[3].startsWith(QString::fromUtf8(caption))) << p[3].toStdString();
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)")).match(p[3].mid(QString::fromUtf8(caption).size()));
            ASSERT_TRUE(m.hasMatch()) << p[3].toStdString();
            const double shown = m.captured(1).toDouble();
            EXPECT_NEAR(shown / ((use - made) * area / 1000.0), 1.0, 1e-3) << p[3].toStdString();
            std::printf("%s, %.0f m2: %s (by hand %.0f kWh: use %.0f less cells %.0f)\n", sample, area,
                        p[3].toStdString().c_str(), (use - made) * area / 1000.0, use * area / 1000.0, made * area / 1000.0);
        }
    }
}

// A project file that cannot be read leaves the open project as it was, its year result too: after
// File › Open of a damaged file the sample still gives the building's electricity and heat, the result
// per m² times the floor area, as the results window shows them, at 600 and 2400 m².
TEST_F(ReportGeneratorWired, AFileThatCouldNotBeReadLeavesTheYearResultTheSampleReads)
{
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(::testing::Message() << area << " m2");
        choose("MNUFile_new2");
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        const QString damaged = QDir(root.path()).filePath(QStringLiteral("Damaged.kr7"));
        prompt.file(damaged);
        choose("MNUFile_save");
        {
            QFile f(damaged);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(f.size() / 2));
        }
        const ResultatClass& year = app->resultSets().CalcResult;
        const auto parts = [&year] {
            std::vector<float> v;
            for (const FysikalPtr& q : {year.ElTotal(), year.TotalHeat(), year.LightPart(), year.HotWater(), year.FanPart()})
                for (int i = 0; i <= 2; ++i)
                    v.push_back(q->Ene(i));
            return v;
        };
        const std::vector<float> before = parts();
        ASSERT_GT(year.ElTotal()->Ene(1) + year.ElTotal()->Ene(2), 0.0f);
        prompt.clear();
        prompt.file(damaged);
        choose("MNUFile_load");
        ASSERT_TRUE(prompt.showed(app->settings().Language().Strings(1463))) << prompt.messages().join(u'|').toStdString();
        // The result is the one before the open, so the sample gives the figures the results window showed.
        EXPECT_EQ(parts(), before);
        expectSampleIsTheResultTimesTheArea("Sample", area);
    }
}

// The walk of a day on the English type dwelling, each step from the entry a user takes: after every step
// the sample gives the electricity and the heat of the year result the results window shows, the result
// per m² times the floor area, never an electricity of 0 beside the heat.
class ReportGeneratorOnTheDwelling : public ReportGeneratorWired {
protected:
    ReportGeneratorOnTheDwelling()
        : ReportGeneratorWired(basicData() << QStringLiteral("HeatPlants") << QStringLiteral("Climate/klm")
                                           << QStringLiteral("TypicalBuildings/English/Dwelling"))
    {
    }
    void closeOtherWindows()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &app->mainWindow() && top->isVisible() && top->isWindow())
                top->close();
    }
    // The year result's electricity day parts, their whole and the sample's two lines after `step`.
    void sampleAgrees(const char* step)
    {
        SCOPED_TRACE(step);
        const ResultatClass& year = app->resultSets().CalcResult;
        const double area = app->project().building.Kr_Totalyta;
        const FysikalClass& el = *year.ElTotal();
        EXPECT_GT(el.Ene(1), 0.0f);
        EXPECT_GT(el.Ene(2), 0.0f);
        EXPECT_NEAR(el.Ene(0) / (el.Ene(1) + el.Ene(2)), 1.0, 1e-5);
        expectSampleIsTheResultTimesTheArea("Sample", area);
    }
};

TEST_F(ReportGeneratorOnTheDwelling, EveryStepOfTheDayLeavesTheSamplesElectricityTheResultTimesTheArea)
{
    app->settings().setDefinedLanguage(QStringLiteral("ENGLISH"), prompt);
    // File › Typical building › Dwelling, Malmö.
    choose("MNUTypicalBuilding");
    EasyInput& start = app->typeBuildingStart();
    ASSERT_TRUE(start.isVisible());
    auto* sites = control<QListWidget>(start, QStringLiteral("I_Site"));
    const QList<QListWidgetItem*> malmo = sites->findItems(QStringLiteral("Malmö"), Qt::MatchExactly);
    ASSERT_FALSE(malmo.isEmpty());
    sites->setCurrentItem(malmo.front());
    if (app->activeProject().hasUnsavedChanges())
        prompt.answer(Answer::No);
    control<QPushButton>(start, QStringLiteral("ok"))->click();
    ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, 2400);
    sampleAgrees("typical dwelling, Malmo");

    // Building › Heat production: the type of heating plant "Electric boiler", OK, calculated.
    // The heat-plant library is the one of the language the program started in, the locale's.
    chooseElectricBoiler();
    closeOtherWindows();
    sampleAgrees("electric boiler");
    choose("MNU_recalc");
    sampleAgrees("recalculated");

    // Areas/volumes: 5 storeys of 3.0 m, 4000 m².
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    control<QPushButton>(construction, QStringLiteral("FLOOR"))->click();
    testing::TypeInto(control<QLineEdit>(construction, QStringLiteral("fvarde_3")), QStringLiteral("5"));
    testing::TypeInto(control<QLineEdit>(construction, QStringLiteral("hpp")), QStringLiteral("3"));
    control<QPushButton>(construction, QStringLiteral("OK_AREAS"))->click();
    control<QPushButton>(construction, QStringLiteral("Ok"))->click();
    closeOtherWindows();
    ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, 4000);
    sampleAgrees("5 storeys of 3.0 m");

    // A linear bridge of 0.4 W/m·°C, 96 m on the south facade (38.4 W/°C).
    envelope::UmClass& um = app->project().envelope.Um;
    um.Exist = 0;
    um.setLength_Bridge_Nr(1);
    um.setLength_Bridge_Name(1, QStringLiteral("Balcony"));
    um.setLength_Bridge_Uvalue(1, 0.4f);
    um.setLength_Bridge_Length(1, 1);
    um.setLength_Bridge_NumberPerDirection(1, 1, 96);
    choose("MNU_recalc");
    sampleAgrees("thermal bridge");

    // Building › Design power, looked at and locked.
    choose("MNU_DimEff");
    DimEffekt& design = app->analysisWindows().designPower();
    ASSERT_TRUE(design.isVisible());
    control<QPushButton>(design, QStringLiteral("ok"))->click();
    closeOtherWindows();
    sampleAgrees("design power");

    // Data › Specific energy use.
    choose("MNUSpecEnergy");
    closeOtherWindows();
    sampleAgrees("specific energy use");

    // File › Parametric studies › The building: the U-value 0.6 to 1.4 in steps of 0.2, drawn and exported.
    bool studied = false;
    QTimer::singleShot(0, qApp, [&] {
        ParametricstudiesGenerell& study = app->runs().buildingStudy();
        ASSERT_TRUE(study.isVisible());
        auto* variables = control<QComboBox>(study, QStringLiteral("Variablelista"));
        for (int i = 0; i < variables->count(); ++i)
            if (variables->itemText(i).startsWith(QStringLiteral("U-value")))
                variables->setCurrentIndex(i);
        EXPECT_TRUE(variables->currentText().startsWith(QStringLiteral("U-value"))) << variables->currentText().toStdString();
        control<QLineEdit>(study, QStringLiteral("ParamMin"))->setText(kr7::testing::InLocale("0.6"));
        control<QLineEdit>(study, QStringLiteral("ParamMax"))->setText(kr7::testing::InLocale("1.4"));
        control<QLineEdit>(study, QStringLiteral("ParamStep"))->setText(kr7::testing::InLocale("0.2"));
        EXPECT_TRUE(study.Draw_Click());
        study.background().wait();
        EXPECT_EQ(study.table().rows(), 6);
        prompt.file(QDir(root.path()).filePath(QStringLiteral("study.xlsx")));
        EXPECT_TRUE(study.EXCEL_Click());
        control<QPushButton>(study, QStringLiteral("Cancel"))->click();
        studied = true;
    });
    choose("MNUParamStudyBuilding");
    EXPECT_TRUE(studied);
    closeOtherWindows();
    sampleAgrees("parametric study");

    // Building › Domestic hot water, OK.
    bool hotWater = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        hotWater = true;
        if (QPushButton* ok = w->findChild<QPushButton*>(QStringLiteral("OK_0")); ok && ok->isVisible())
            ok->click();
        else if (QPushButton* other = w->findChild<QPushButton*>(QStringLiteral("OK_1")); other && other->isVisible())
            other->click();
        if (w->isVisible())
            w->close();
    });
    choose("MNUQtvv");
    EXPECT_TRUE(hotWater);
    closeOtherWindows();
    sampleAgrees("domestic hot water");

    // File › Settings › Numerical or graphic input › Change to graphic mode, then Building › Building
    // envelope and the building data's OK.
    choose("MNU_ShowAllMenu");
    QAction* option = menuItem(app->mainWindow(), QStringLiteral("MNUOptionB"));
    ASSERT_NE(option, nullptr);
    option->trigger();
    QWidget* select = visibleWindowNamed("SelectNumOrGraph");
    ASSERT_NE(select, nullptr);
    control<QPushButton>(*select, QStringLiteral("Convert"))->click();
    choose("MNUBuilding_kon");
    closeOtherWindows();
    choose("MNU_buildingadministation");
    if (QWidget* building = visibleWindowNamed("Byggnad"))
        control<QPushButton>(*building, QStringLiteral("ok"))->click();
    closeOtherWindows();
    sampleAgrees("graphic mode, building data");

    // File › Open of a damaged project file: refused, and the open project stays as it was.
    QFile shipped(testing::sourcePath(QStringLiteral("data/TypeBuildings/Kontor [Svenska].kr7")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray bytes = shipped.readAll();
    ASSERT_GT(bytes.size(), 894);
    bytes[894] = char(bytes[894] ^ 0xFF);
    const QString damaged = QDir(root.path()).filePath(QStringLiteral("dmg_kontor.kr7"));
    QFile write(damaged);
    ASSERT_TRUE(write.open(QIODevice::WriteOnly));
    write.write(bytes);
    write.close();
    prompt.clear();
    prompt.answer(Answer::No);  // the changed dwelling is not saved first
    prompt.file(damaged);
    choose("MNUFile_load");
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(1463))) << prompt.messages().join(u'|').toStdString();
    ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, 4000);
    sampleAgrees("a damaged file refused");
}

// The program with its own report definitions, diagrams and templates in its data folder.
class ReportGeneratorOwnFiles : public testing::WiredProgram {
protected:
    ReportGeneratorOwnFiles()
        : WiredProgram(basicData() << QStringLiteral("HeatPlants") << QStringLiteral("Reports"))
    {
    }
    void SetUp() override
    {
        QDir(userReports()).removeRecursively();
        WiredProgram::SetUp();
    }
    void TearDown() override
    {
        WiredProgram::TearDown();
        QDir(userReports()).removeRecursively();
    }
    static QString userReports()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("KR7/Reports"));
    }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The report generator from "Test av nya menyer", with the definition of that name chosen.
    ReportGenerate& openOn(const QString& definition)
    {
        choose("MNU_TESTNEW");
        control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_5"))->click();
        ReportGenerate* w = app->reportGeneratorWindows().made();
        EXPECT_NE(w, nullptr);
        QListWidget* list = control<QListWidget>(*w, QStringLiteral("InstrucFileList"));
        int row = -1;
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text() == definition)
                row = r;
        EXPECT_GE(row, 0) << definition.toStdString();
        w->InstrucFileList_Click(row);
        return *w;
    }
    // The diagram editor opened from the report's graph panel ("Add") on the listed diagram that matches.
    GraphOption* optionsOn(ReportGenerate& w, const QString& diagram, Qt::MatchFlags match = Qt::MatchExactly)
    {
        control<QPushButton>(w, QStringLiteral("Edit"))->click();
        control<QPushButton>(w, QStringLiteral("DiagramListAdd"))->click();
        QListWidget* diagrams = control<QListWidget>(w, QStringLiteral("Graphlist"));
        const QList<QListWidgetItem*> found = diagrams->findItems(diagram, match);
        EXPECT_FALSE(found.isEmpty()) << diagram.toStdString();
        if (found.isEmpty())
            return nullptr;
        diagrams->setCurrentItem(found.front());
        control<QPushButton>(w, QStringLiteral("GraphOptions"))->click();
        GraphOption* e = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* g = dynamic_cast<GraphOption*>(top))
                e = g;
        return e;
    }
};

// The sample's chart says the unit of its figures on its value axis: the heat and the electricity of the
// building in kWh a year, "kWh/Year" (the year in the program's language), in the report and in the
// diagram editor the report generator opens on it; the report's picture is the editor's chart with that
// title, not the one without.
TEST_F(ReportGeneratorOwnFiles, TheSamplesChartNamesTheUnitOfItsFiguresOnItsValueAxis)
{
    choose("MNUFile_new1");
    app->calculate();
    const QString reports = app->settings().Adress().Reports()->Dir;
    ASSERT_TRUE(QDir().mkpath(reports));
    for (const char* file : {"Sample.KR7Report", "Sample.KR7ReportDiagram", "Sample.docx"}) {
        const QString to = QDir(reports).filePath(QString::fromLatin1(file));
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(testing::sourcePath(QStringLiteral("data/Reports/") + QString::fromLatin1(file)), to));
    }
    ReportGenerate& w = openOn(QStringLiteral("Sample"));
    prompt.clear();
    const QString out = QDir(root.path()).filePath(QStringLiteral("SampleOut.docx"));
    prompt.file(out);
    control<QPushButton>(w, QStringLiteral("GenerateW"))->click();
    ASSERT_TRUE(QFileInfo::exists(out)) << prompt.messages().join(u'|').toStdString();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    office::ZipReader zip;
    ASSERT_TRUE(zip.open(written.readAll()));
    const std::optional<QByteArray> png = zip.read(QStringLiteral("word/media/kr7chart1.png"));
    ASSERT_TRUE(png);
    const QImage report = QImage::fromData(*png).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(report.isNull());

    GraphOption* e = optionsOn(w, QStringLiteral("Sample.KR7ReportDiagram"));
    ASSERT_NE(e, nullptr);
    const QString unit = QStringLiteral("kWh/") + app->settings().languageEnvironment().YearWord;
    EXPECT_EQ(e->mschart().ValueAxisTitle, unit);
    EXPECT_EQ(e->mschart().spec().valueAxisTitle, unit);
    const QImage titled = e->mschart().picture().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(titled, report);
    e->mschart().ValueAxisTitle.clear();
    e->mschart().Refresh();
    const QImage untitled = e->mschart().picture().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(untitled.size(), report.size());
    EXPECT_NE(untitled, report);
    e->close();
    w.close();
}

// A line diagram of a report of the open project alone has one point a series: each point is drawn where
// it lies, not only named in the legend. The sample's series are stacked, so the electricity point stands
// on the heat point, at the building's heat and electricity together.
TEST_F(ReportGeneratorOwnFiles, ALineDiagramOfOneProjectDrawsItsPoints)
{
    choose("MNUFile_new1");
    app->calculate();
    const QString reports = app->settings().Adress().Reports()->Dir;
    ASSERT_TRUE(QDir().mkpath(reports));
    const QString programReports = QFileInfo(testing::sourcePath(QStringLiteral("data/Reports/Sample.KR7Report"))).path();
    QByteArray definition = contents(QDir(programReports).filePath(QStringLiteral("Sample.KR7Report")));
    QByteArray diagram = contents(QDir(programReports).filePath(QStringLiteral("Sample.KR7ReportDiagram")));
    ASSERT_TRUE(definition.contains("NameGraph(1)\xa4Sample.KR7ReportDiagram"));
    ASSERT_TRUE(diagram.contains("GraphType\xa4" "9"));
    ASSERT_TRUE(diagram.contains("Stacking\xa4" "1"));
    definition.replace("NameGraph(1)\xa4Sample.KR7ReportDiagram", "NameGraph(1)\xa4Line.KR7ReportDiagram");
    diagram.replace("GraphType\xa4" "9", "GraphType\xa4" "3");  // "2D Line"
    for (const auto& [name, bytes] : {std::pair{QStringLiteral("Line.KR7Report"), definition},
                                      std::pair{QStringLiteral("Line.KR7ReportDiagram"), diagram}}) {
        QFile f(QDir(reports).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ReportGenerate& w = openOn(QStringLiteral("Line"));
    prompt.clear();
    const QString out = QDir(root.path()).filePath(QStringLiteral("LineOut.docx"));
    prompt.file(out);
    control<QPushButton>(w, QStringLiteral("GenerateW"))->click();
    ASSERT_TRUE(QFileInfo::exists(out)) << prompt.messages().join(u'|').toStdString();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    office::ZipReader zip;
    ASSERT_TRUE(zip.open(written.readAll()));
    const std::optional<QByteArray> png = zip.read(QStringLiteral("word/media/kr7chart1.png"));
    ASSERT_TRUE(png);
    const QImage chart = QImage::fromData(*png).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(chart.isNull());
    // The series colours of the sample: heat red, electricity blue. The legend stands below the plot and
    // shows both colours; the points lie in the plot above it.
    const auto pointOf = [&](QRgb colour) {
        QRect found;
        for (int y = 0; y < chart.height() * 65 / 100; ++y)
            for (int x = 0; x < chart.width(); ++x)
                if (chart.pixel(x, y) == colour)
                    found |= QRect(x, y, 1, 1);
        return found;
    };
    const QRect heat = pointOf(qRgb(255, 0, 0)), electricity = pointOf(qRgb(0, 0, 255));
    ASSERT_FALSE(heat.isEmpty());
    ASSERT_FALSE(electricity.isEmpty());
    // Same category, the electricity point above the heat point.
    EXPECT_LE(std::abs(heat.center().x() - electricity.center().x()), 2);
    EXPECT_LT(electricity.center().y(), heat.center().y());
    w.close();
}

// The program's data folder is only read: "Lagra Rapport" starts in the user's reports folder, a report
// is never saved over the template it is filled from, and a definition saved from the program's own goes
// to the user's folder, is listed beside the program's own and fills the same template.
TEST_F(ReportGeneratorOwnFiles, WhatTheReportGeneratorWritesGoesToTheUsersFolders)
{
    choose("MNUFile_new1");
    const QString shipped = QDir(data).filePath(QStringLiteral("Reports"));
    const QStringList shippedFiles = QDir(shipped).entryList(QDir::Files, QDir::Name);
    const QString templ = QDir(shipped).filePath(QStringLiteral("Exempel.docx"));
    const QByteArray templateBytes = contents(templ);
    ASSERT_FALSE(templateBytes.isEmpty());
    const Texts& texts = app->settings().Language();

    ReportGenerate& w = openOn(QStringLiteral("Exempel"));
    // The user picks the template itself in the file window.
    prompt.clear();
    prompt.file(templ);
    control<QPushButton>(w, QStringLiteral("GenerateW"))->click();
    ASSERT_FALSE(prompt.shown().empty());
    const testing::ScriptedPrompt::Shown store = prompt.shown().front();
    EXPECT_EQ(store.kind, testing::ScriptedPrompt::Kind::Save);
    EXPECT_EQ(store.text, texts.Strings(7245));
    EXPECT_EQ(QDir::cleanPath(store.folder), QDir::cleanPath(userReports()));
    ASSERT_FALSE(store.choices.isEmpty());
    EXPECT_EQ(store.choices.front(), QStringLiteral("Exempel.docx"));
    EXPECT_TRUE(prompt.showed(texts.Strings(ReportGenerateText::NotOverTemplate))) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(contents(templ), templateBytes);

    // A name in the user's folder: the report is written there.
    const QString report = QDir(userReports()).filePath(QStringLiteral("Exempel.docx"));
    prompt.clear();
    prompt.file(report);
    control<QPushButton>(w, QStringLiteral("GenerateW"))->click();
    EXPECT_TRUE(QFileInfo::exists(report)) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(contents(templ), templateBytes);

    // The definition saved: the file window starts in the user's folder too.
    const QString own = QDir(userReports()).filePath(QStringLiteral("Mitt exempel.KR7Report"));
    prompt.clear();
    prompt.file(own);
    w.findChild<QAction*>(QStringLiteral("MNUSaveRIF"))->trigger();
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(QDir::cleanPath(prompt.shown().front().folder), QDir::cleanPath(userReports()));
    ASSERT_TRUE(QFileInfo::exists(own)) << prompt.messages().join(u'|').toStdString();
    w.close();
    app->reportGeneratorWindows().reset();

    // Both definitions are listed; the one saved fills the program's template, not the report saved
    // beside it under the template's name.
    ReportGenerate& again = openOn(QStringLiteral("Mitt exempel"));
    QListWidget* list = control<QListWidget>(again, QStringLiteral("InstrucFileList"));
    EXPECT_EQ(list->findItems(QStringLiteral("Exempel"), Qt::MatchExactly).size(), 1);
    const QString second = QDir(userReports()).filePath(QStringLiteral("Andra.docx"));
    prompt.clear();
    prompt.file(second);
    control<QPushButton>(again, QStringLiteral("GenerateW"))->click();
    ASSERT_TRUE(QFileInfo::exists(second)) << prompt.messages().join(u'|').toStdString();
    office::DocxTemplate doc(prompt, texts);
    ASSERT_TRUE(doc.open(second));
    const QStringList lines = doc.paragraphs(QStringLiteral("word/document.xml"));
    ASSERT_GE(lines.size(), 5);
    // The template's names are filled in: the heat line holds a number.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\d")).match(lines[2]).hasMatch()) << lines[2].toStdString();

    // Nothing was written in the program's folder.
    EXPECT_EQ(QDir(shipped).entryList(QDir::Files, QDir::Name), shippedFiles);
    EXPECT_EQ(contents(templ), templateBytes);
    again.close();
}

// The diagram editor opened from the graph panel's "Options" on the sample's diagram, before any report
// was run: its chart shows the open project's heat and electricity (the report's data), a pie and a line
// of the same values when the type is changed, and the window's size hint shows the whole chart without
// scroll bars within a 1366 x 768 screen.
TEST_F(ReportGeneratorOwnFiles, TheDiagramEditorShowsTheOpenProjectsValuesInFull)
{
    choose("MNUFile_new1");
    app->calculate();
    ReportGenerate& w = openOn(QStringLiteral("Sample"));
    GraphOption* e = optionsOn(w, QStringLiteral("Sample.KR7ReportDiagram"));
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    // The sample's two series, total heat and total electricity bought, for the open project: the values
    // the report gives them (variables 3 and 4 of the sample), in kWh of the building, more than nothing.
    const ReportDefinition& d = w.definition();
    ASSERT_GE(d.NrOfVariables, 4);
    const auto valueOf = [&](const QString& variable) {
        for (int v = 1; v <= d.NrOfVariables; ++v)
            if (d.Variables(v).TemplateVariableName == variable)
                return Graph::ValueOf(w.memory().DataMemory(v, 0));
        ADD_FAILURE() << variable.toStdString();
        return 0.0;
    };
    const double heat = valueOf(QStringLiteral("KR7_RTotal Heat_TBuildEng"));
    const double electricity = valueOf(QStringLiteral("KR7_RTotal electricity_TBuildEng"));
    EXPECT_GT(heat, 1000.0);
    EXPECT_GT(electricity, 1000.0);
    const auto shows = [&](const char* what) {
        SCOPED_TRACE(what);
        const auto& data = e->mschart().chartData();
        ASSERT_EQ(data.size(), 2u);
        ASSERT_EQ(data[1].size(), 3u);
        EXPECT_DOUBLE_EQ(data[1][1].toDouble(), heat);
        EXPECT_DOUBLE_EQ(data[1][2].toDouble(), electricity);
    };
    shows("as saved");
    QComboBox* type = control<QComboBox>(*e, QStringLiteral("GraphType"));
    const int saved = e->mschart().ChartType;
    for (const char* kind : {"2D Pie", "2D Line"}) {
        const int index = type->findText(QString::fromLatin1(kind));
        ASSERT_GE(index, 0) << kind;
        e->OptionStatus = 1;
        type->setCurrentIndex(index);
        e->OptionStatus = 0;
        EXPECT_NE(e->mschart().ChartType, saved) << kind;
        shows(kind);
    }

    // At the size it asks for, the chart area shows the whole chart: no scroll bar. That size fits a
    // 1366 x 768 screen with the window's frame.
    const QSize hint = e->sizeHint();
    EXPECT_LE(hint.width(), 1366 - 20);
    EXPECT_LE(hint.height(), 768 - 40);
    e->resize(hint);
    QApplication::processEvents();
    auto* area = control<QScrollArea>(*e, QStringLiteral("ChartArea"));
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    const QRect chart = e->mschart().geometry();
    EXPECT_TRUE(area->viewport()->rect().contains(QRect(QPoint(0, 0), chart.bottomRight())))
        << chart.width() << " x " << chart.height() << " in " << area->viewport()->width() << " x "
        << area->viewport()->height();
    e->close();
    w.close();
}

// A diagram saved in the diagram editor (Files, "Save as") goes to the user's reports folder, beside
// the program's own: back in the report generator, the graph panel still open lists it at once, the
// diagram chosen before staying chosen, and so does the panel opened again; chosen, it is the one the
// editor opens.
TEST_F(ReportGeneratorOwnFiles, ADiagramJustSavedIsListedInTheGraphPanel)
{
    app->mainWindow().showMaximized();
    choose("MNUFile_new1");
    ReportGenerate& w = openOn(QStringLiteral("Sample"));
    GraphOption* e = optionsOn(w, QStringLiteral("Sample.KR7ReportDiagram"));
    ASSERT_NE(e, nullptr);
    QListWidget* diagrams = control<QListWidget>(w, QStringLiteral("Graphlist"));
    const auto listed = [diagrams] {
        QStringList names;
        for (int i = 0; i < diagrams->count(); ++i)
            names << diagrams->item(i)->text();
        return names;
    };
    const QString mine = QStringLiteral("LineDiagram.KR7ReportDiagram");
    ASSERT_FALSE(listed().contains(mine));
    ASSERT_TRUE(e->isVisible());
    // A line diagram of the sample's series, saved under a name of the user's.
    e->OptionStatus = 1;
    control<QComboBox>(*e, QStringLiteral("GraphType"))->setCurrentIndex(2);
    e->OptionStatus = 0;
    prompt.clear();
    prompt.file(QDir(userReports()).filePath(QStringLiteral("LineDiagram")));
    e->findChild<QAction*>(QStringLiteral("MnusaveAs"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(QDir(userReports()).filePath(mine))) << prompt.messages().join(u'|').toStdString();
    e->findChild<QAction*>(QStringLiteral("MNUEXIT"))->trigger();
    QApplication::processEvents();
    w.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());

    EXPECT_EQ(w.currentPage(), ReportGenerate::GraphPage);
    EXPECT_TRUE(listed().contains(mine)) << listed().join(u'|').toStdString();
    ASSERT_NE(diagrams->currentItem(), nullptr);
    EXPECT_EQ(diagrams->currentItem()->text(), QStringLiteral("Sample.KR7ReportDiagram"));
    // The program's diagrams are listed once each.
    EXPECT_EQ(listed().removeDuplicates(), 0);
    control<QPushButton>(w, QStringLiteral("GraphCancel"))->click();
    control<QPushButton>(w, QStringLiteral("DiagramListAdd"))->click();
    EXPECT_TRUE(listed().contains(mine)) << listed().join(u'|').toStdString();

    // Chosen, the diagram just saved is the one the editor opens, and the one the entry names.
    const QList<QListWidgetItem*> saved = diagrams->findItems(mine, Qt::MatchExactly);
    ASSERT_EQ(saved.size(), 1);
    diagrams->setCurrentItem(saved.front());
    control<QPushButton>(w, QStringLiteral("GraphOptions"))->click();
    EXPECT_EQ(control<QComboBox>(*e, QStringLiteral("GraphType"))->currentIndex(), 2);
    e->close();
    control<QLineEdit>(w, QStringLiteral("MyName"))->setText(QStringLiteral("Line"));
    ASSERT_TRUE(control<QPushButton>(w, QStringLiteral("GraphOk"))->isEnabled());
    control<QPushButton>(w, QStringLiteral("GraphOk"))->click();
    EXPECT_EQ(w.definition().Graphs(w.definition().GraphNr).NameGraph, mine);
    w.close();
}

// A diagram of the program's own, changed in the diagram editor and saved, is saved as the user's under
// a name the user gives, in the user's reports folder; the program's diagram stays as it was.
TEST_F(ReportGeneratorOwnFiles, SavingAProgramsDiagramAsksForTheUsersName)
{
    choose("MNUFile_new1");
    const QString diagram = QDir(data).filePath(QStringLiteral("Reports/Exempel.KR7ReportDiagram"));
    const QByteArray before = contents(diagram);
    ASSERT_FALSE(before.isEmpty());
    ReportGenerate& w = openOn(QStringLiteral("Exempel"));
    GraphOption* e = optionsOn(w, QStringLiteral("Exempel"), Qt::MatchStartsWith);
    ASSERT_NE(e, nullptr);
    const QString mine = QDir(userReports()).filePath(QStringLiteral("Mitt diagram.KR7ReportDiagram"));
    prompt.clear();
    prompt.file(mine);
    e->findChild<QAction*>(QStringLiteral("Mnusave"))->trigger();
    ASSERT_EQ(prompt.shown().size(), 1u) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(prompt.shown().front().kind, testing::ScriptedPrompt::Kind::Save);
    EXPECT_EQ(QDir::cleanPath(prompt.shown().front().folder), QDir::cleanPath(userReports()));
    EXPECT_TRUE(QFileInfo::exists(mine));
    EXPECT_EQ(contents(diagram), before);
    e->close();
    w.close();
}

}  // namespace
}  // namespace kr7
