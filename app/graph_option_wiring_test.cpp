// The report-diagram editor from the report generator's graph panel: it opens on the diagram chosen
// there with the report's variables and the values of its data memory, and saves a diagram the report
// generator lists.
#include "app/wiring_fixture.h"
#include "app/language_choice_fixture.h"

#include "app/test_function_form.h"
#include "core/settings/adress.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"
#include "output/charts/chart_control.h"
#include "output/charts/report_diagram_file.h"
#include "output/graphoptions/graph_option.h"
#include "output/graphoptions/option_legend.h"
#include "core/files/file_reader.h"
#include "output/reportgen/window/report_generator_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace kr7 {
namespace {

// The tests here start from an open project, write their report files into its reports folder, and
// go through the report generator's buttons to reach the editor.
class GraphOptionWired : public testing::WiredProgram {
public:
    GraphOptionWired() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // Finds the editor among the program's top-level widgets, hidden ones included, so a caller
    // checks isVisible() itself; nullptr means none has been made. It is public and static because
    // the language test below, built on another fixture, calls it too.
    static GraphOption* editor()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = dynamic_cast<GraphOption*>(w))
                return e;
        return nullptr;
    }
};

TEST_F(GraphOptionWired, TheGraphPanelsOptionsOpenTheEditorOnTheChosenDiagramWithTheReportsData)
{
    choose("MNUFile_new1");
    const QString reports = app->settings().Adress().Reports()->Dir;
    ASSERT_TRUE(QDir().mkpath(reports));
    ReportDefinition d;
    d.NrOfVariables = 1;
    d.Variables(1) = {QStringLiteral("KR7_Area"), 50, QString(), QStringLiteral("000000"), QString()};
    ASSERT_TRUE(WriteReportDefinition(d, QDir(reports).filePath(QStringLiteral("Office.KR7Report"))));
    // One series and type 1, so this diagram cannot be mistaken for the default one written next
    // to it, which shows as type 9 with four series.
    Graph areas;
    areas.SerieCount = 1;
    areas.FileCount = 1;
    areas.GraphType = 1;
    std::int16_t one = 1;
    areas.setSerieRefText(one, QStringLiteral("KR7_Area"));
    areas.setFileRefIndex(one, 1);
    areas.setFileInfoIndex(one, 2);
    ASSERT_TRUE(WriteReportDiagram(QDir(reports).filePath(QStringLiteral("Areas.KR7ReportDiagram")), areas, Legends()));
    ASSERT_TRUE(WriteReportDiagram(QDir(reports).filePath(QStringLiteral("Other.KR7ReportDiagram")), Graph(), Legends()));

    control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_5"))->click();
    ReportGenerate* w = app->reportGeneratorWindows().made();
    ASSERT_NE(w, nullptr);
    w->InstrucFileList_Click(0);
    control<QPushButton>(*w, QStringLiteral("Edit"))->click();
    control<QPushButton>(*w, QStringLiteral("DiagramListAdd"))->click();
    QListWidget* diagrams = control<QListWidget>(*w, QStringLiteral("Graphlist"));
    // The exact count guards the two row numbers used below: row 0 must be Areas and row 1 Other.
    ASSERT_EQ(diagrams->count(), 2);
    diagrams->setCurrentRow(0);
    QPushButton* options = control<QPushButton>(*w, QStringLiteral("GraphOptions"));
    // click() on a disabled button does nothing, so without this check a disabled button would
    // only show up later as a missing editor.
    ASSERT_TRUE(options->isEnabled());
    options->click();

    GraphOption* e = editor();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(e->ProgramStatus, 1);
    // The diagram's definition, the report's variable and the open project's value in the chart.
    EXPECT_EQ(control<QComboBox>(*e, QStringLiteral("GraphType"))->currentIndex(), 1);
    EXPECT_EQ(control<QComboBox>(*e, QStringLiteral("VariableList"))->currentText(), QStringLiteral("KR7_Area"));
    // The reference column's name, in the program's language.
    const QString reference = app->settings().Language().Strings(4552);
    EXPECT_EQ(control<QComboBox>(*e, QStringLiteral("SelectedFile"))->itemText(0), reference);
    const auto& data = e->mschart().chartData();
    // An ASSERT, since the next lines index row 1; there column 0 holds the column's name and
    // column 1 the value.
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[1][0].toString(), reference);
    // The value is the one the report's data memory holds for the open project.
    EXPECT_DOUBLE_EQ(data[1][1].toDouble(), Graph::ValueOf(w->memory().DataMemory(1, 0)));
    // The editor must hand back the memory's entry itself, while the chart above holds the number
    // ValueOf makes of it.
    EXPECT_EQ(e->GetVariableValue(1, 0), w->memory().DataMemory(1, 0));
    const QStringList unbound = testing::UnboundTexts(*e, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();

    // The legend: ticked, with its style edited in the legend editor the "..." button opens.
    QCheckBox* legend = control<QCheckBox>(*e, QStringLiteral("Legent"));
    legend->setChecked(true);
    EXPECT_TRUE(e->mschart().ShowLegend);
    bool edited = false;
    // Queued before the click on EditLegend because that click runs the legend editor's own event
    // loop; the callback fires inside it and its last click ends it. A failed ASSERT in here
    // leaves only the lambda, so the flag checked after the click is what stops the test.
    QTimer::singleShot(0, e, [&] {
        auto* editor = e->findChild<OptionLegend*>(QStringLiteral("OptionLegend"));
        ASSERT_NE(editor, nullptr);
        editor->findChild<QComboBox*>(QStringLiteral("LegendLocationType"))->setCurrentIndex(6);  // top
        editor->findChild<QLineEdit*>(QStringLiteral("LegendStyleName"))->setText(QStringLiteral("Above"));
        const QStringList shown = testing::UnboundTexts(*editor, app->settings().Language());
        EXPECT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
        editor->findChild<QPushButton*>(QStringLiteral("LegendSet"))->click();
        edited = true;
    });
    control<QPushButton>(*e, QStringLiteral("EditLegend"))->click();
    ASSERT_TRUE(edited);
    EXPECT_EQ(e->graph().LegendName, QStringLiteral("Above"));
    // The same choice has two numbers: list index 6 (top) reaches the chart as location 1, while
    // the saved style further down keeps 6.
    EXPECT_EQ(e->mschart().legend.LocationType, 1);

    // Saved under a new name, the diagram is one the report generator lists.
    prompt.file(QDir(reports).filePath(QStringLiteral("Copy")));
    e->MnusaveAs_Click();
    const QString copy = QDir(reports).filePath(QStringLiteral("Copy.KR7ReportDiagram"));
    ASSERT_TRUE(QFileInfo::exists(copy));
    {
        // Read into fresh objects, so the name and location checked can only come from the file
        // and not from the editor's memory.
        FileReader reader(prompt);
        Graph back;
        Legends styles;
        ReadReportDiagram(copy, reader, back, styles);
        EXPECT_EQ(back.LegendName, QStringLiteral("Above"));
        EXPECT_EQ(styles.style(1).LocationType, 6);
    }
    // A second opening reuses the window and shows the other diagram.
    diagrams->setCurrentRow(1);
    options->click();
    EXPECT_EQ(editor(), e);
    // Type 9 and four series are what a default Graph shows; a leftover from Areas would give 1
    // and 1.
    EXPECT_EQ(control<QComboBox>(*e, QStringLiteral("GraphType"))->currentIndex(), 9);
    EXPECT_EQ(e->mschart().seriesCount(), 4);
    e->close();
    w->close();
}


class GraphOptionLanguage : public testing::LanguageChoosingProgram {
protected:
    GraphOptionLanguage() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}
};

// The editor is made once a run; opened again after the user chose another language it names its tabs,
// boxes, lists and menus in that language, as it does when made in it.
TEST_F(GraphOptionLanguage, TheEditorOpenedAgainAfterASwitchIsInTheChosenLanguage)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    const QString reports = app->settings().Adress().Reports()->Dir;
    ASSERT_TRUE(QDir().mkpath(reports));
    ASSERT_TRUE(WriteReportDiagram(QDir(reports).filePath(QStringLiteral("Bars.KR7ReportDiagram")), Graph(), Legends()));
    GraphOption* first = nullptr;
    // The first round makes the editor in Swedish, the second reopens it in English and the third
    // goes back, so texts set only when the window is made would fail in the second round.
    for (const char* language : {"Svenska", "English", "Svenska"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_5"))->click();
        ReportGenerate* w = app->reportGeneratorWindows().made();
        ASSERT_NE(w, nullptr);
        w->InstrucFileList_Click(0);
        control<QPushButton>(*w, QStringLiteral("Edit"))->click();
        control<QPushButton>(*w, QStringLiteral("DiagramListAdd"))->click();
        QListWidget* diagrams = control<QListWidget>(*w, QStringLiteral("Graphlist"));
        ASSERT_GE(diagrams->count(), 1);
        diagrams->setCurrentRow(0);
        control<QPushButton>(*w, QStringLiteral("GraphOptions"))->click();
        GraphOption* e = GraphOptionWired::editor();
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->isVisible());
        if (!first)
            first = e;
        // Proves the texts are checked on a reused window; a newly made one would pass the
        // language checks without any switching.
        EXPECT_EQ(e, first);
        const QStringList unbound = testing::UnboundTexts(*e, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // value(0) gives an empty string for an empty list, so a missing tab text fails the
        // comparison instead of crashing the test.
        EXPECT_EQ(control<QTabWidget>(*e, QStringLiteral("SSTab"))->tabText(0),
                  ListText(app->settings().Language(), ChartEditorText::TabNames).value(0));
        EXPECT_EQ(e->windowTitle(), app->settings().Language().Strings(ChartEditorText::Caption));
        // Closing hides the editor but keeps the object, which the next round has to find again
        // and show in its own language.
        e->close();
        w->close();
    }
}

}  // namespace
}  // namespace kr7
