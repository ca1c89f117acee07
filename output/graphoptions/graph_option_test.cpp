#include "output/graphoptions/graph_option.h"
#include "core/ui/number_fields.h"
#include "core/testing/locale_numbers.h"
#include "output/graphoptions/option_legend.h"

#include "output/charts/chart_control.h"
#include "output/charts/chart_definition.h"
#include "output/charts/legend_list.h"
#include "output/charts/report_diagram_file.h"

#include "core/files/file_reader.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"

#include <QMouseEvent>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;
using testing::TypeInto;

// Members outlive the editors: the context holds references to the prompt and to a language's
// texts, and the tests keep their windows in local variables, which are destroyed before the
// fixture. A new fixture is built for each test, so no file, scripted answer or chosen colour
// carries over from one test to the next.
class GraphOptionTest : public ::testing::Test {
protected:
    // The two language files are loaded once per test and the texts handed by reference to the
    // editors, so several editors of one test can share them.
    GraphOptionTest() : english(QStringLiteral("English.cod")), swedish(QStringLiteral("Svenska.cod")) {}

    // Makes an editor without a diagram, report data or set-up; opened() adds those. The two empty
    // functions in the context stand for the colour choice, replaced on the next line, and for the
    // clipboard, which then is the system's. The last context field keeps its empty default, so a
    // save writes into whatever folder it is given.
    std::unique_ptr<GraphOption> editor(const Texts& texts)
    {
        GraphOptionContext c{prompt, texts, [this] { return folder.path(); }, {}, {}};
        // The lambda reads the fixture's colour when the button is clicked, not when the editor is
        // made, so a test can change the answer between two clicks. As long as no test sets it,
        // the colour is invalid and counts as a cancel.
        c.chooseColour = [this](const QColor&) { return chosenColour; };
        auto w = std::make_unique<GraphOption>(c);
        // A fixed size gives the tabs and the chart the same room on every screen before the
        // set-up fits the window to the chart.
        w->resize(1300, 700);
        return w;
    }

    // The data a report hands over: three variables, two files with values and their ids.
    static void handOver(Graph& g)
    {
        // Variables are numbered from 1 and files from 0, hence names[v - 1] beside index v. The
        // same variable has the list index v - 1 in the VariableList box.
        const char* names[] = {"KR7_Heat", "KR7_Cool", "KR7_El"};
        for (int v = 1; v <= 3; ++v) {
            g.SetVariablelistData(v, QString::fromLatin1(names[v - 1]));
            g.SetNameVariable(v, QStringLiteral("Variable %1").arg(v));
            // The value spells its own indices: 10 * v + f with ",5" behind it. Variable 2 of file
            // 0 is "20,5" and variable 3 of file 2 is "32,5". The comma is part of the data: a row
            // label shows the text as it is, while the chart and the value box turn it into the
            // number 20.5.
            for (int f = 0; f <= 2; ++f)
                g.SetVariableValue(v, f, QString::number(10 * v + f) + QStringLiteral(",5"));
        }
        // Negative rows hold texts that identify a file instead of its figures. Row -7 is the date
        // that the ninth label choice shows: file 2 gives "2026-05-03", as f + 1 is 3.
        for (int f = 0; f <= 2; ++f) {
            g.SetVariableValue(-1, f, QStringLiteral("M%1").arg(f));
            g.SetVariableValue(-7, f, QStringLiteral("2026-05-0%1").arg(f + 1));
        }
        // Three entries, indexed from 0 like the files' values, so entry 2 of the SelectedFile box
        // belongs to the values handed over for file 2.
        g.SetFilelistData(0, QStringLiteral("Reference file"));
        g.SetFilelistData(1, QStringLiteral("Reference file in Economy"));
        g.SetFilelistData(2, QStringLiteral("Other.kr7"));
    }

    // An editor opened as the report generator opens it, on a diagram file of the folder.
    std::unique_ptr<GraphOption> opened(const Texts& texts, const QString& file)
    {
        // A name that is not in the folder is a valid way to start: the editor says that it can't
        // find the file and opens on a new definition of four series and one file. Most tests
        // begin like this and therefore clear the prompt before they count messages.
        auto w = editor(texts);
        OpenGraphOption(*w, QDir(folder.path()).filePath(file), handOver);
        // The user works in the window: its controls get the focus.
        QApplication::setActiveWindow(w.get());
        // The window is activated before it is handed out, because in an inactive window setFocus
        // only marks the control that would get the focus later. The focus flags would then stay
        // unset and the controls would change nothing in the definition.
        return w;
    }

    // The same folder that the editor gets as its reports folder, so files a test writes, files
    // the editor saves and names in messages agree.
    QString path(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }

    // Finds a child by the object name the editor gave it, at any depth. An ASSERT can't be used
    // in a function that returns a value, so a missing control or one of another type is recorded
    // with its name and null goes back to the caller.
    template <typename T>
    static T* control(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }

    // Chooses an entry of a list as the user does: the list has the focus.
    static void choose(QComboBox* list, int index)
    {
        // Focus first, then the index: the list's handler changes the definition only while its
        // group has the focus. Choosing the entry that is already current emits no change in Qt,
        // so a test that wants the handler to run must pick another entry.
        list->setFocus();
        list->setCurrentIndex(index);
    }
    // Brings the tab with that page to the front.
    static void page(GraphOption& w, const char* name)
    {
        // Needed before a control of that page is used: Qt gives a widget on a hidden page no real
        // focus until it is shown, and without focus the change would not reach the definition.
        auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("SSTab"));
        tabs->setCurrentWidget(w.findChild<QWidget*>(QString::fromLatin1(name)));
    }
    static void tick(QCheckBox* box, bool on)
    {
        // The same order as for a list. setChecked emits toggled only when the state changes, so
        // ticking a box that is ticked already runs no handler.
        box->setFocus();
        box->setChecked(on);
    }

    // A diagram file written from a definition.
    void writeDiagram(const char* name, const Graph& g, const Legends& l)
    {
        // An ASSERT leaves just this helper. The calling test goes on after a failed write and
        // would open the editor on a missing file, so look at this failure first when later ones
        // follow it.
        ASSERT_TRUE(WriteReportDiagram(path(name), g, l));
    }

    // Removed with its contents when the fixture goes, so saved diagrams don't meet those of
    // another test and raise no question about replacing them.
    QTemporaryDir folder;
    // Takes messages and questions in place of real dialogs. A test queues the file or answer it
    // wants with file() or answer() before the command that asks, and reads what was said
    // afterwards; clear() drops what has gathered so far.
    ScriptedPrompt prompt;
    ShippedLanguage english;
    ShippedLanguage swedish;
    QColor chosenColour;
};

// The starting state that the other tests build on: combination type, four series, one file, a
// chart of 9000 by 6000 twips. The missing file is reported and the window still opens with the
// handed-over variables and files in its lists.
TEST_F(GraphOptionTest, ANewDefinitionShowsTheCombinationTypeTheFirstSeriesAndRow)
{
    auto w = opened(english.texts(), QStringLiteral("Missing.KR7ReportDiagram"));
    w->show();
    EXPECT_TRUE(prompt.showed(QStringLiteral("Cant find the file:") + path("Missing.KR7ReportDiagram")));
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("GraphType"))->currentText(), QStringLiteral("2D Combination"));
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("GraphType"))->count(), 12);
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("SelectedSerie"))->currentText(), QStringLiteral("Serie 1"));
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("SelectedSerie"))->count(), 4);
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("SelectedFileIndex"))->currentText(), QStringLiteral("File 1"));
    // Row label 0: the value of variable 2 for the first file, read-only.
    QLineEdit* label = control<QLineEdit>(*w, QStringLiteral("DefStapleInfo"));
    // Here the comma stays, since the label is the text of variable 2 for file 0 as the report
    // handed it over, not a number read from it.
    EXPECT_EQ(label->text(), QStringLiteral("20,5"));
    EXPECT_FALSE(label->isEnabled());
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("VariableList"))->count(), 3);
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("SelectedFile"))->count(), 3);
    // The chart: the combination drawn as bars, white, four series.
    charts::ChartControl& chart = w->mschart();
    // The position in the editor's type list is not the chart's own type number. The combination
    // entry is drawn as chart type 9, the pie at index 10 as type 14, while index 3 happens to be
    // type 3.
    EXPECT_EQ(chart.ChartType, 9);
    EXPECT_EQ(chart.seriesCount(), 4);
    EXPECT_EQ(chart.BackdropColor, QColor(Qt::white));
    EXPECT_EQ(chart.seriesFillColor(2), QColor(0, 255, 0));
    EXPECT_EQ(chart.chartGeometry(), QRectF(0, 0, 9000, 6000));
    EXPECT_EQ(w->ProgramStatus, 1);
    // Every shown text comes from the language file.
    const QStringList unbound = testing::UnboundTexts(*w, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
}

TEST_F(GraphOptionTest, SeriesAndFilesFollowTheCountsAndTheirLists)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    w->show();
    Graph& g = w->graph();
    page(*w, "SeriesTab");
    // The count is typed while its page is in front. Three replaces the default four, and the
    // list, the definition and the chart must all follow, with the first series still chosen.
    TypeInto(control<QLineEdit>(*w, QStringLiteral("SerieCount")), QStringLiteral("3"));
    QComboBox* series = control<QComboBox>(*w, QStringLiteral("SelectedSerie"));
    EXPECT_EQ(series->count(), 3);
    EXPECT_EQ(series->currentIndex(), 0);
    EXPECT_EQ(g.SerieCount, 3);
    EXPECT_EQ(w->mschart().seriesCount(), 3);

    // Series 2 shows variable 3 under its display name.
    choose(series, 1);
    // List index 2 is variable 3, KR7_El. Its value for file 0 is 10 * 3 + 0, handed over as
    // "30,5" and shown as 30.5.
    choose(control<QComboBox>(*w, QStringLiteral("VariableList")), 2);
    std::int16_t s = 2;
    EXPECT_EQ(g.SerieRefText(s), QStringLiteral("KR7_El"));
    EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("presentValue"))->text(), QStringLiteral("30.5"));
    // The three caption choices in turn. Choice 2 shows the variable's display name and locks the
    // box, choice 1 opens the box for an own text, and choice 0 hides it. In the chart's data row
    // 0 holds the captions and column 0 the row labels, so the caption of series 2 is at [0][2].
    choose(control<QComboBox>(*w, QStringLiteral("SerieInfo")), 2);
    QLineEdit* text = control<QLineEdit>(*w, QStringLiteral("SerieInfoText"));
    EXPECT_EQ(text->text(), QStringLiteral("Variable 3"));
    EXPECT_FALSE(text->isEnabled());
    choose(control<QComboBox>(*w, QStringLiteral("SerieInfo")), 1);
    EXPECT_TRUE(text->isEnabled());
    TypeInto(text, QStringLiteral("El"));
    EXPECT_EQ(w->mschart().chartData()[0][2].toString(), QStringLiteral("El"));
    choose(control<QComboBox>(*w, QStringLiteral("SerieInfo")), 0);
    EXPECT_TRUE(text->isHidden());

    // The colour button: a cancel changes nothing, a colour is the series' own.
    chosenColour = QColor();
    control<QPushButton>(*w, QStringLiteral("SerieColorEdit"))->click();
    EXPECT_EQ(g.SerieFillColor(s), 65280);
    chosenColour = QColor(10, 20, 30);
    control<QPushButton>(*w, QStringLiteral("SerieColorEdit"))->click();
    EXPECT_EQ(g.SerieFillColor(s), 10 + 256 * 20 + 65536 * 30);
    EXPECT_EQ(w->mschart().seriesFillColor(2), QColor(10, 20, 30));

    // Two files: the second is the third result file, labelled by its date.
    page(*w, "FilesTab");
    TypeInto(control<QLineEdit>(*w, QStringLiteral("FileCount")), QStringLiteral("2"));
    QComboBox* rows = control<QComboBox>(*w, QStringLiteral("SelectedFileIndex"));
    EXPECT_EQ(rows->count(), 2);
    // Row 2 of the chart is pointed at file index 2. Its label becomes that file's date, and
    // series 2, which shows variable 3, gets "32,5" there and so 32.5 at [2][2].
    choose(rows, 1);
    choose(control<QComboBox>(*w, QStringLiteral("SelectedFile")), 2);
    choose(control<QComboBox>(*w, QStringLiteral("DefStapleInfoChoise")), 8);
    EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("DefStapleInfo"))->text(), QStringLiteral("2026-05-03"));
    EXPECT_EQ(w->mschart().chartData()[2][0].toString(), QStringLiteral("2026-05-03"));
    EXPECT_DOUBLE_EQ(w->mschart().chartData()[2][2].toDouble(), 32.5);
    // Leaving the row and coming back refills the boxes from the definition. The choice must still
    // be 8, which shows that it is kept per row and not just left standing in the list.
    choose(rows, 0);
    choose(rows, 1);
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("DefStapleInfoChoise"))->currentIndex(), 8);
    // An own label for row 1.
    choose(rows, 0);
    choose(control<QComboBox>(*w, QStringLiteral("DefStapleInfoChoise")), 0);
    TypeInto(control<QLineEdit>(*w, QStringLiteral("DefStapleInfo")), QStringLiteral("Ref"));
    EXPECT_EQ(w->mschart().chartData()[1][0].toString(), QStringLiteral("Ref"));
}

// Follows a count through three stages: accepted while typed, refused while typed, and refused for
// good when the focus leaves the box. The definition must hold a count that can be saved at each
// of them.
TEST_F(GraphOptionTest, CountsBeyondTheDefinitionAreRefusedWhereTheyAreTyped)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    w->show();
    page(*w, "FilesTab");
    QLineEdit* files = control<QLineEdit>(*w, QStringLiteral("FileCount"));
    TypeInto(files, QStringLiteral("3"));
    // Moving the focus away ends the edit at 3, the count the box goes back to when a later entry
    // is refused. The check is an ASSERT because the rest of the test means nothing without that
    // starting point.
    control<QComboBox>(*w, QStringLiteral("SelectedFileIndex"))->setFocus();
    ASSERT_EQ(w->graph().FileCount, 3);
    prompt.clear();
    // More than 20 files: nothing taken, and leaving the box names the field.
    TypeInto(files, QStringLiteral("25"));
    EXPECT_EQ(w->graph().FileCount, 2);  // the first keystroke is a count the definition takes
    control<QComboBox>(*w, QStringLiteral("SelectedFileIndex"))->setFocus();
    EXPECT_TRUE(prompt.showed(QStringLiteral("Number of files"))) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(files->text(), QStringLiteral("3"));
    EXPECT_EQ(w->graph().FileCount, 3);
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("SelectedFileIndex"))->count(), 3);
    // 0 files list one file; the box keeps its 0.
    TypeInto(files, QStringLiteral("0"));
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("SelectedFileIndex"))->count(), 1);
    EXPECT_EQ(files->text(), QStringLiteral("0"));
    EXPECT_EQ(w->graph().FileCount, 1);
    // A save never meets a count it cannot file.
    prompt.file(path("Counts.KR7ReportDiagram"));
    w->MnusaveAs_Click();
    EXPECT_TRUE(QFileInfo::exists(path("Counts.KR7ReportDiagram")));
}

// Takes one definition through writing, opening, saving under a new name and loading again. The
// values differ from the defaults, so a field that is lost on the way shows up as a default in the
// checks.
TEST_F(GraphOptionTest, ADiagramSavedAndOpenedAgainShowsWhatItWasGiven)
{
    Graph g;
    g.GraphType = 10;  // the pie
    g.SerieCount = 2;
    g.FileCount = 2;
    g.UsePrimAxis = 1;
    // Axis values are counted from 1: maximum, minimum, divisions. The boxes on the page count
    // from 0, so value 1 belongs to Axis1_0. UsePrimAxis must be set as well, or the chart scales
    // itself and ignores the 80.
    g.PrimAxisValue(1) = 80;
    g.PrimAxisValue(3) = 4;
    g.Stacking = 1;
    // The font effect is a sum of flags: 256 is strike-through and 512 underline, together 768.
    // With 256 alone the strike-through box is ticked and the underline box is not.
    g.FontEffect = 256;
    g.FontName = QStringLiteral("Arial");
    g.FontSize = 12;
    // The plot rectangle counts only with the automatic scale off; it is given as left, top, right
    // and bottom in twips. The accessors count from 1 and the boxes from 0, so Scales(2) is
    // PictureBoxScale_1 with 200 and Size(3) is PictureboxSize_2 with 7500.
    g.ScaleAuto = 0;
    g.SetScale(100, 200, 7000, 4500);
    g.SetSize(0, 0, 7500, 5100);
    std::int16_t s = 1;
    g.setSerieRefText(s, QStringLiteral("KR7_Cool"));
    Legends l;
    // A legend is shown when the definition names a style. The box is ticked and the legend drawn
    // because "Standard" is a style of the new list.
    g.LegendName = QStringLiteral("Standard");
    writeDiagram("Pie.KR7ReportDiagram", g, l);

    auto w = opened(english.texts(), QStringLiteral("Pie.KR7ReportDiagram"));
    w->show();
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("GraphType"))->currentIndex(), 10);
    EXPECT_EQ(w->mschart().ChartType, 14);
    EXPECT_TRUE(control<QCheckBox>(*w, QStringLiteral("GFontStrikeThrue"))->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*w, QStringLiteral("GFontUnderLine"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(*w, QStringLiteral("Stacking"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(*w, QStringLiteral("Legent"))->isChecked());
    EXPECT_TRUE(w->mschart().ShowLegend);
    EXPECT_EQ(w->mschart().legend.LocationType, 6);
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("VariableList"))->currentIndex(), 1);
    EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("PictureboxSize_2"))->text(), QStringLiteral("7500"));
    EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("PictureBoxScale_1"))->text(), QStringLiteral("200"));
    EXPECT_TRUE(w->mschart().LocationRectSet);
    EXPECT_EQ(w->mschart().chartGeometry().width(), 7500);
    EXPECT_EQ(w->mschart().valueScale(1).Maximum, 80);
    EXPECT_FALSE(w->mschart().valueScale(1).Auto);
    EXPECT_EQ(control<QWidget>(*w, QStringLiteral("PrimAxisHide"))->isVisible(), false);

    // Save before any Save As asks for a name; a cancel writes nothing.
    prompt.clear();
    // An empty answer stands for a cancelled dialog. Opening a diagram does not make it the
    // current file, so the first Save still asks for a name, and a cancel leaves the current file
    // empty.
    prompt.file(std::nullopt);
    w->Mnusave_Click();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().back().kind, ScriptedPrompt::Kind::Save);
    EXPECT_EQ(prompt.shown().back().text, QStringLiteral("Diagramfiles for reports"));
    EXPECT_TRUE(w->currentFile().isEmpty());
    // A name without an extension gets the report-diagram one; Save then writes there unasked.
    prompt.file(path("Again"));
    w->Mnusave_Click();
    EXPECT_EQ(w->currentFile(), path("Again.KR7ReportDiagram"));
    QFile saved(w->currentFile());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray first = saved.readLine();
    // Each line is a key and a value with the byte 0xA4 between them and ends in a carriage return
    // and a line feed. The bytes are compared as they stand, because text mode or another encoding
    // would hide a change of the format.
    EXPECT_EQ(first, QByteArray("LegendName\xa4Standard\r\n"));
    saved.close();
    std::int16_t f = 1;
    w->graph().setFileInfoData(f, QStringLiteral("Changed"));
    // The number of dialogs and messages so far is kept and compared after the second Save. An
    // equal number proves that neither a file dialog nor a question came up once a current file
    // was set.
    const std::size_t asked = prompt.shown().size();
    w->Mnusave_Click();
    EXPECT_EQ(prompt.shown().size(), asked);

    // Loaded into a new editor: the chart type comes back with the rest.
    auto again = editor(english.texts());
    again->FileToLoad = w->currentFile();
    again->InitMe();
    again->mnuLoad_Click();
    EXPECT_EQ(again->graph().GraphType, 10);
    EXPECT_EQ(again->graph().FileInfoData(f), QStringLiteral("Changed"));
    EXPECT_EQ(again->graph().FontEffect, 256);
    EXPECT_EQ(again->graph().Size(3), 7500.0f);
}

// Save As adds the report-diagram extension to a bare name; a diagram of that name that exists already
// is replaced only after a yes (the dialog asked about the name as typed only), and a no writes nothing.
TEST_F(GraphOptionTest, SaveAsReplacesTheDiagramItsExtensionNamesOnlyAfterAYes)
{
    // The name typed has no extension, so the collision is with a file other than the one named in
    // the dialog. That is why the editor itself has to ask before it replaces anything.
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    const QString file = path("Kept.KR7ReportDiagram");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    // Opens the file again at each call and so sees the disk as it is at that moment. The word in
    // it is no diagram, which makes any write by the editor visible.
    const auto kept = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.readAll() == "kept";
    };
    prompt.clear();
    prompt.file(path("Kept"));
    prompt.answer(Answer::No);
    w->MnusaveAs_Click();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(2359)));
    EXPECT_TRUE(kept());
    // After the no, the name must not become the current file either. Otherwise the next plain
    // Save would write over the diagram without asking.
    EXPECT_TRUE(w->currentFile().isEmpty());
    prompt.file(path("Kept"));
    prompt.answer(Answer::Yes);
    w->MnusaveAs_Click();
    EXPECT_FALSE(kept());
    EXPECT_EQ(w->currentFile(), file);
}

// A damaged diagram file (a count below 0, a count beyond the slots) is said once, by name, and nothing
// of it is kept: the definition shown stays, and Save As writes it.
TEST_F(GraphOptionTest, ADamagedDiagramFileIsSaidOnceAndNothingOfItIsKept)
{
    // The last two literals are split in front of their digits because a hex escape in C++ takes
    // in as many hex digits as follow; "\xa465" would be read as one character. A minus sign ends
    // the escape, so the first two need no split. The value 21 is one more than the 20 files a
    // definition takes.
    const char* const damaged[] = {"SerieCount\xa4-1\r\n", "FileCount\xa4-1\r\n", "SerieCount\xa4" "65\r\n",
                                   "FileCount\xa4" "21\r\n"};
    for (const char* bytes : damaged) {
        SCOPED_TRACE(bytes);
        QFile f(path("Damaged.KR7ReportDiagram"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // The definition is moved away from its defaults before the damaged file is loaded. With
        // two series on show, a check for 2 tells a definition that was kept from one that was
        // reset to four.
        auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
        w->show();
        page(*w, "SeriesTab");
        TypeInto(control<QLineEdit>(*w, QStringLiteral("SerieCount")), QStringLiteral("2"));
        prompt.clear();
        prompt.file(path("Damaged.KR7ReportDiagram"));
        w->findChild<QAction*>(QStringLiteral("mnuLoad"))->trigger();
        const QString said = QStringLiteral("The file ") + QDir::toNativeSeparators(path("Damaged.KR7ReportDiagram"))
                             + QStringLiteral(" is no report diagram or is damaged. The diagram is unchanged.");
        // The whole list of messages is compared and not searched, so a second message about the
        // same file would fail the test as well.
        EXPECT_EQ(prompt.messages(), QStringList{said});
        EXPECT_EQ(w->graph().SerieCount, 2);
        EXPECT_EQ(w->graph().FileCount, 1);
        EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("SerieCount"))->text(), QStringLiteral("2"));
        // Save As writes the definition shown, and it reads back.
        prompt.clear();
        prompt.file(path("Kept"));
        w->findChild<QAction*>(QStringLiteral("MnusaveAs"))->trigger();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(w->currentFile(), path("Kept.KR7ReportDiagram"));
        // Read back into new objects through the file reader and not through the editor, so the
        // count of 2 must come from the saved file.
        FileReader reader(prompt);
        Graph back;
        Legends legends;
        ReadReportDiagram(path("Kept.KR7ReportDiagram"), reader, back, legends);
        EXPECT_EQ(back.SerieCount, 2);
        // Removed because the loop saves under this name again in its next round, and an existing
        // file would bring up the question whether to replace it.
        QFile::remove(path("Kept.KR7ReportDiagram"));
        // The report generator's way in says it the same way, once.
        prompt.clear();
        auto fromReport = opened(english.texts(), QStringLiteral("Damaged.KR7ReportDiagram"));
        EXPECT_EQ(prompt.messages(), QStringList{said});
        // This window was opened straight on the damaged file and had no earlier definition to
        // keep, so it shows the four series of a new one.
        EXPECT_EQ(fromReport->graph().SerieCount, 4);
    }
}

TEST_F(GraphOptionTest, AxesTakeTheChartsAutomaticValuesAndTypedOnes)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    w->show();
    Graph& g = w->graph();
    page(*w, "FilesTab");
    TypeInto(control<QLineEdit>(*w, QStringLiteral("FileCount")), QStringLiteral("2"));
    page(*w, "SeriesTab");
    // Series 1 is given variable 3, whose value for the first file is 30.5. The chart's automatic
    // maximum must reach at least that, which is what the check further down relies on.
    choose(control<QComboBox>(*w, QStringLiteral("VariableList")), 2);
    page(*w, "PrimAxisTab");
    tick(control<QCheckBox>(*w, QStringLiteral("UsePrimAxis")), true);
    EXPECT_EQ(g.UsePrimAxis, 1);
    EXPECT_FALSE(control<QWidget>(*w, QStringLiteral("PrimAxisHide"))->isVisible());
    EXPECT_TRUE(control<QWidget>(*w, QStringLiteral("PrimAxisValues"))->isVisible());
    // Ticking the maximum's box hides it and fills it with the chart's own maximum.
    QCheckBox* autoMax = control<QCheckBox>(*w, QStringLiteral("Axis1Auto_0"));
    QLineEdit* max = control<QLineEdit>(*w, QStringLiteral("Axis1_0"));
    tick(autoMax, true);
    EXPECT_TRUE(max->isHidden());
    EXPECT_EQ(g.PrimAxisAuto(1), 1);
    EXPECT_GE(g.PrimAxisValue(1), 30.5f);
    EXPECT_EQ(max->text(), KeyedNumber(g.PrimAxisValue(1)));
    // Setting the focus on a control that has it already does nothing in Qt. Dropping it first
    // makes the next tick a new entry into the control, as when a user returns to it.
    autoMax->clearFocus();
    tick(autoMax, false);
    EXPECT_FALSE(max->isHidden());
    // A typed maximum fixes the chart's maximum.
    TypeInto(max, QStringLiteral("250"));
    EXPECT_FALSE(autoMax->isChecked());
    EXPECT_EQ(g.PrimAxisValue(1), 250.0f);
    EXPECT_EQ(w->mschart().valueScale(1).Maximum, 250.0);
    EXPECT_FALSE(w->mschart().valueScale(1).Auto);
    // Unused, the axis values are covered and the chart scales itself.
    tick(control<QCheckBox>(*w, QStringLiteral("UsePrimAxis")), false);
    // isVisibleTo asks whether the cover would show if the window did, so the answer does not
    // depend on which page is in front.
    EXPECT_TRUE(control<QWidget>(*w, QStringLiteral("PrimAxisHide"))->isVisibleTo(w.get()));
    EXPECT_TRUE(w->mschart().valueScale(1).Auto);

    // Category labels, chart type, stacking and the font.
    page(*w, "CatAxisTab");
    tick(control<QCheckBox>(*w, QStringLiteral("AutoCatLabel")), true);
    EXPECT_EQ(g.CatAxLabAuto, 1);
    choose(control<QComboBox>(*w, QStringLiteral("TextOrientCatLabel")), 2);
    EXPECT_EQ(w->mschart().axisLabels[0].Orientation, 2);
    page(*w, "OptionsTab");
    choose(control<QComboBox>(*w, QStringLiteral("GraphType")), 3);
    EXPECT_EQ(w->mschart().ChartType, 3);
    EXPECT_EQ(w->mschart().spec().kind, charts::ChartKind::Line);
    tick(control<QCheckBox>(*w, QStringLiteral("Stacking")), true);
    EXPECT_TRUE(w->mschart().Stacking);
    page(*w, "FontTab");
    tick(control<QCheckBox>(*w, QStringLiteral("GFontBold")), true);
    tick(control<QCheckBox>(*w, QStringLiteral("GFontItalic")), true);
    // The style is a sum too: bold 1 and italic 2 give 3. Underline is kept apart from it in the
    // effect, as 512.
    EXPECT_EQ(g.FontStyle, 3);
    tick(control<QCheckBox>(*w, QStringLiteral("GFontUnderLine")), true);
    EXPECT_EQ(g.FontEffect, 512);
    TypeInto(control<QLineEdit>(*w, QStringLiteral("GFontSize")), QStringLiteral("12.5"));
    EXPECT_EQ(g.FontSize, 12.5f);
    // A font of any size above 0 is taken.
    TypeInto(control<QLineEdit>(*w, QStringLiteral("GFontSize")), QStringLiteral("500"));
    EXPECT_EQ(g.FontSize, 500.0f);
    TypeInto(control<QLineEdit>(*w, QStringLiteral("GFontSize")), QStringLiteral("12.5"));
    EXPECT_EQ(g.FontSize, 12.5f);
    EXPECT_EQ(w->mschart().axisLabels[1].fontSize, 12.5f);

    // A new size moves the chart at once.
    page(*w, "OptionsTab");
    TypeInto(control<QLineEdit>(*w, QStringLiteral("PictureboxSize_2")), QStringLiteral("6000"));
    EXPECT_EQ(g.Size(3), 6000.0f);
    // The definition counts in twips and the widget in pixels, 15 twips to a pixel here: 6000 / 15
    // = 400. The default chart of 9000 by 6000 twips is 600 by 400 pixels by the same rule.
    EXPECT_EQ(w->mschart().width(), 400);
    // A small chart, a place outside the window and a plot reaching outside the chart are taken; a
    // width of 0 is refused and the width stays.
    TypeInto(control<QLineEdit>(*w, QStringLiteral("PictureboxSize_2")), QStringLiteral("100"));
    EXPECT_EQ(g.Size(3), 100.0f);
    TypeInto(control<QLineEdit>(*w, QStringLiteral("PictureboxSize_0")), QStringLiteral("-500"));
    EXPECT_EQ(g.Size(1), -500.0f);
    TypeInto(control<QLineEdit>(*w, QStringLiteral("PictureBoxScale_0")), QStringLiteral("-50"));
    EXPECT_EQ(g.Scales(1), -50.0f);
    prompt.clear();
    // The refusal is spoken when the focus leaves the box, so the focus is moved to another box
    // before the message is looked for. The height must stay above 0, as a chart without height
    // could not be drawn.
    TypeInto(control<QLineEdit>(*w, QStringLiteral("PictureboxSize_3")), QStringLiteral("0"));
    control<QLineEdit>(*w, QStringLiteral("PictureboxSize_2"))->setFocus();
    EXPECT_TRUE(prompt.showed(QStringLiteral("Height"))) << prompt.messages().join(u'|').toStdString();
    EXPECT_GT(g.Size(4), 0.0f);
}

// An axis value is any number a Single holds, however unusual (1E+35 as a maximum, -1E+35 as a minimum, as
// many divisions): each is taken and fixes the chart's scale, whose division count then is the most the
// chart counts. A number no Single holds, one too large for a Double, "NaN" and a letter are refused with
// a message, and the value stays.
TEST_F(GraphOptionTest, AnAxisTakesAnyValueASingleHolds)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    w->show();
    Graph& g = w->graph();
    page(*w, "FilesTab");
    TypeInto(control<QLineEdit>(*w, QStringLiteral("FileCount")), QStringLiteral("2"));
    page(*w, "SeriesTab");
    choose(control<QComboBox>(*w, QStringLiteral("VariableList")), 2);
    page(*w, "PrimAxisTab");
    tick(control<QCheckBox>(*w, QStringLiteral("UsePrimAxis")), true);
    // One row for each value box of the axis, in the order maximum, minimum, divisions. The floats
    // are the Singles nearest to the typed text and are compared exactly.
    const struct {
        const char* box;
        const char* text;
        float value;
    } taken[] = {{"Axis1_0", "1E+35", 1e35f}, {"Axis1_1", "-1E+35", -1e35f}, {"Axis1_2", "1E+35", 1e35f}};
    for (const auto& t : taken) {
        SCOPED_TRACE(t.box);
        QLineEdit* box = control<QLineEdit>(*w, QString::fromLatin1(t.box));
        prompt.clear();
        TypeInto(box, QString::fromLatin1(t.text));
        // TypeInto leaves the focus in the box. The signal is emitted by hand to end the edit,
        // which is when an entry is judged for good and a refusal is reported.
        emit box->editingFinished();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    }
    EXPECT_EQ(g.PrimAxisValue(1), 1e35f);
    EXPECT_EQ(g.PrimAxisValue(2), -1e35f);
    EXPECT_EQ(g.PrimAxisValue(3), 1e35f);
    const charts::ChartControl::Valuescale& scale = w->mschart().valueScale(1);
    EXPECT_FALSE(scale.Auto);
    // The Single nearest to 1E+35 is not the same number as the Double 1E+35. The expected value
    // is therefore the float widened to double, which is what the chart gets from the definition.
    EXPECT_EQ(scale.Maximum, double(1e35f));
    EXPECT_EQ(scale.Minimum, double(-1e35f));
    // Divisions are counted as an int, and 1E+35 is far more than an int holds. The count stops at
    // the largest int instead of being converted, which would be undefined in C++.
    EXPECT_EQ(scale.MajorDivision, std::numeric_limits<int>::max());

    QLineEdit* max = control<QLineEdit>(*w, QStringLiteral("Axis1_0"));
    // Four ways to fail: 1E+40 is above the largest Single, about 3.4E+38; 1E+400 is above the
    // largest Double, about 1.8E+308; "NaN" is no usable number and "x" none at all. On the way to
    // 1E+40 the box holds "1", which is valid, so the old value has to be put back after the
    // refusal.
    for (const char* refused : {"1E+40", "1E+400", "NaN", "x"}) {
        SCOPED_TRACE(refused);
        prompt.clear();
        TypeInto(max, QString::fromLatin1(refused));
        emit max->editingFinished();
        EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(g.PrimAxisValue(1), 1e35f);
        EXPECT_EQ(w->mschart().valueScale(1).Maximum, double(1e35f));
    }
    // The font size likewise: above 0, as large as a Single holds; the keystrokes on the way to a refused
    // size leave none behind.
    page(*w, "FontTab");
    QLineEdit* size = control<QLineEdit>(*w, QStringLiteral("GFontSize"));
    TypeInto(size, QStringLiteral("12.5"));
    // Ends the edit at 12.5, so that this is the size a refused entry goes back to. Here "0" is
    // among the refused texts, since a font size must be above 0.
    emit size->editingFinished();
    for (const char* refused : {"1E+40", "1E+400", "NaN", "x", "0"}) {
        SCOPED_TRACE(refused);
        prompt.clear();
        TypeInto(size, QString::fromLatin1(refused));
        emit size->editingFinished();
        EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(g.FontSize, 12.5f);
        // Read back as a number instead of compared as text, so the check holds whatever decimal
        // sign the box uses.
        EXPECT_EQ(ReadNumberField(size->text(), 0, 100), 12.5);
    }
}

// A size or a scale refused ("1E+40", beyond the window's 45 000 twips) leaves the chart where it was, not
// at a keystroke on the way ("1E+4", 10 000 twips).
TEST_F(GraphOptionTest, ARefusedSizeOrScaleLeavesTheChartWhereItWas)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    w->show();
    Graph& g = w->graph();
    page(*w, "OptionsTab");
    QLineEdit* width = control<QLineEdit>(*w, QStringLiteral("PictureboxSize_2"));
    TypeInto(width, QStringLiteral("6000"));
    // Both edits are ended before the loop starts. The refused entries must then bring back 6000
    // and -50, the values last accepted, and not a value from halfway through the typing.
    emit width->editingFinished();
    ASSERT_EQ(g.Size(3), 6000.0f);
    QLineEdit* scale = control<QLineEdit>(*w, QStringLiteral("PictureBoxScale_0"));
    TypeInto(scale, QStringLiteral("-50"));
    emit scale->editingFinished();
    ASSERT_EQ(g.Scales(1), -50.0f);
    for (const char* refused : {"1E+40", "1E+400", "NaN", "x"}) {
        SCOPED_TRACE(refused);
        for (QLineEdit* box : {width, scale}) {
            prompt.clear();
            TypeInto(box, QString::fromLatin1(refused));
            emit box->editingFinished();
            EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        }
        EXPECT_EQ(g.Size(3), 6000.0f);
        EXPECT_EQ(g.Scales(1), -50.0f);
        // The widget is checked as well as the definition: 400 pixels are the 6000 twips at 15 to
        // a pixel. A width of 1, taken at the first key of a refused text, would show here.
        EXPECT_EQ(w->mschart().width(), 400);
    }
}

TEST_F(GraphOptionTest, TheLegendBoxTakesTheChosenStyleAndTheEditorEditsIt)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    w->show();
    Legends& l = w->legend();
    // The list starts with the style "Standard", so the added one is style 2. Styles are counted
    // from 1 and the entries of the list boxes from 0, which makes it entry 1. ListAll is called
    // because the window's list does not follow a change made directly in the style list.
    l.Additem();
    l.style(2).Name = QStringLiteral("Top one");
    l.style(2).LocationType = 6;  // Location Type Top
    l.ListAll(*w, 0);
    QCheckBox* legend = control<QCheckBox>(*w, QStringLiteral("Legent"));
    QComboBox* styles = control<QComboBox>(*w, QStringLiteral("LegentList_0"));
    EXPECT_FALSE(legend->isChecked());
    EXPECT_TRUE(styles->isHidden());
    // The entry is chosen without focus while the list is still hidden. What counts is the entry
    // that is current when the legend box is ticked: its name goes into the definition.
    styles->setCurrentIndex(1);
    legend->setChecked(true);
    EXPECT_EQ(w->graph().LegendName, QStringLiteral("Top one"));
    // The location stored in a style is an index into the editor's list, not the chart's own
    // number. Index 6 is "top" and becomes 1 in the chart, and index 3, the free rectangle,
    // becomes 8.
    EXPECT_EQ(w->mschart().legend.LocationType, 1);
    EXPECT_FALSE(styles->isHidden());
    legend->setChecked(false);
    EXPECT_TRUE(w->graph().LegendName.isEmpty());
    EXPECT_FALSE(w->mschart().ShowLegend);
    styles->setCurrentIndex(0);
    legend->setChecked(true);
    EXPECT_EQ(w->graph().LegendName, QStringLiteral("Standard"));
    EXPECT_EQ(w->mschart().legend.LocationType, 6);

    // The legend editor opens on the chosen style; Cancel gives the style in the editor back as it was
    // shown, and a style added meanwhile stays.
    {
        // The legend editor works on the same list and definition as the window behind it. Its
        // callback redraws that window's chart, so the location chosen below is in the chart
        // before OK is pressed.
        OptionLegend e(*w, l, w->graph(), [&] { w->Redraw(); }, [](const QColor&) { return QColor(1, 2, 3); });
        EXPECT_EQ(control<QLineEdit>(e, QStringLiteral("LegendStyleName"))->text(), QStringLiteral("Standard"));
        EXPECT_EQ(control<QLineEdit>(e, QStringLiteral("scal_2"))->text(), QStringLiteral("6000.0"));
        EXPECT_EQ(control<QLineEdit>(e, QStringLiteral("LegendFontsize"))->text(), QStringLiteral("14.0"));
        EXPECT_FALSE(control<QPushButton>(e, QStringLiteral("SubLegend"))->isHidden());
        control<QComboBox>(e, QStringLiteral("LegendLocationType"))->setCurrentIndex(3);
        EXPECT_EQ(w->mschart().legend.LocationType, 8);
        control<QPushButton>(e, QStringLiteral("Addlegend"))->click();
        EXPECT_EQ(l.Count, 3);
        EXPECT_EQ(control<QLineEdit>(e, QStringLiteral("LegendStyleName"))->text(), QStringLiteral("Legend nr 3"));
        EXPECT_EQ(styles->count(), 3);
        // Copied after the style was added, as this is the state in which the editor shows it.
        // Cancel must bring back this name and leave the list at three styles.
        const Legends::Style added = l.style(3);
        control<QLineEdit>(e, QStringLiteral("LegendStyleName"))->setText(QStringLiteral("Changed"));
        control<QPushButton>(e, QStringLiteral("LegendCancel"))->click();
        EXPECT_EQ(l.Count, 3);
        EXPECT_EQ(l.style(3).Name, added.Name);
        EXPECT_EQ(styles->count(), 3);
    }
    // Cancel right after a change of the style shown gives it back.
    {
        OptionLegend e(*w, l, w->graph(), [&] { w->Redraw(); }, [](const QColor&) { return QColor(1, 2, 3); });
        control<QComboBox>(e, QStringLiteral("LegentList_1"))->setCurrentIndex(0);
        // Taken by value and after the style was chosen, since the entry in the list itself
        // changes with the next edit.
        const Legends::Style shown = l.style(1);
        // Picks a location that differs from the present one, 2 if that is 1 and otherwise 1. The
        // list then emits a change, and Cancel has something to give back.
        control<QComboBox>(e, QStringLiteral("LegendLocationType"))->setCurrentIndex(shown.LocationType == 1 ? 2 : 1);
        control<QPushButton>(e, QStringLiteral("LegendCancel"))->click();
        EXPECT_EQ(l.style(1).LocationType, shown.LocationType);
    }
    // OK takes the edit: a renamed style with a free rectangle and a filled background.
    {
        OptionLegend e(*w, l, w->graph(), [&] { w->Redraw(); }, [](const QColor&) { return QColor(1, 2, 3); });
        TypeInto(control<QLineEdit>(e, QStringLiteral("LegendStyleName")), QStringLiteral("Free"));
        // Change is 1 while an edit of the shown style is open and goes back to 0 when OK takes
        // it.
        EXPECT_EQ(l.Change, 1);
        control<QComboBox>(e, QStringLiteral("LegendLocationType"))->setCurrentIndex(3);
        TypeInto(control<QLineEdit>(e, QStringLiteral("scal_3")), QStringLiteral("2500"));
        control<QCheckBox>(e, QStringLiteral("LegendFontBold"))->setChecked(true);
        control<QCheckBox>(e, QStringLiteral("LegendBackground"))->setChecked(true);
        control<QPushButton>(e, QStringLiteral("LegendBackgroundColor"))->click();
        const QStringList unbound = testing::UnboundTexts(e, english.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        control<QPushButton>(e, QStringLiteral("LegendSet"))->click();
        EXPECT_EQ(e.result(), QDialog::Accepted);
    }
    EXPECT_EQ(l.style(1).Name, QStringLiteral("Free"));
    EXPECT_EQ(l.style(1).Scales[3], 2500.0f);
    EXPECT_EQ(l.style(1).FontStyle, 1);
    EXPECT_EQ(l.Change, 0);
    // The definition refers to its style by name, so a rename has to be carried over to it. With
    // the old name left in place, no style would match and the legend would fall back to the first
    // one.
    EXPECT_EQ(w->graph().LegendName, QStringLiteral("Free"));
    EXPECT_EQ(w->mschart().legend.LocationType, 8);
    // The rectangle runs from 0, 0 to the right and bottom edges in the style: 6000, which was
    // there before, and the 2500 typed above.
    EXPECT_EQ(w->mschart().legend.Rect, QRectF(QPointF(0, 0), QPointF(6000, 2500)));
    EXPECT_EQ(w->mschart().legend.FillStyle, 1);
    EXPECT_EQ(w->mschart().legend.FillColor, QColor(1, 2, 3));

    // With a full list the add button goes; a name no style bears makes the first style present.
    l.style(2).Background = 1;
    l.style(2).BackgroundColor = 77;
    {
        OptionLegend e(*w, l, w->graph(), [&] { w->Redraw(); }, {});
        const std::int16_t count = l.Count;
        // Count is raised to the limit for this one view and set back before a style is chosen
        // again. The slots between were never filled by the list, so nothing else may run while
        // the count stands this high.
        l.Count = Legends::MaxStyles;
        l.ViewData(e);
        EXPECT_TRUE(control<QPushButton>(e, QStringLiteral("Addlegend"))->isHidden());
        EXPECT_FALSE(control<QPushButton>(e, QStringLiteral("SubLegend"))->isHidden());
        l.Count = count;
        // Shown and discarded, a style is exactly as it was, its background too.
        const Legends::Style before = l.style(2);
        control<QComboBox>(e, QStringLiteral("LegentList_1"))->setCurrentIndex(1);
        control<QComboBox>(e, QStringLiteral("LegendVertAlignment"))->setCurrentIndex(2);
        control<QPushButton>(e, QStringLiteral("LegendCancel"))->click();
        EXPECT_EQ(l.style(2).VertAlignment, before.VertAlignment);
        EXPECT_EQ(l.style(2).Background, 1);
        EXPECT_EQ(l.style(2).BackgroundColor, 77);
    }
    // A diagram can name a style that the list does not hold. Running the legend box's command
    // then makes style 1 the present one, so the chart still has a style to draw.
    w->graph().LegendName = QStringLiteral("Nobody");
    w->Legent_Click();
    EXPECT_EQ(l.Present, 1);

    // The last style cannot be deleted; deleting asks first.
    {
        OptionLegend e(*w, l, w->graph(), [&] { w->Redraw(); }, {});
        prompt.clear();
        prompt.answer(Answer::No);
        control<QPushButton>(e, QStringLiteral("SubLegend"))->click();
        EXPECT_EQ(l.Count, 3);
        // Each deletion is asked about, so one yes is queued per click. The list goes from 3 to 2
        // to 1, and then the button is hidden because one style has to remain.
        for (std::int16_t left : {2, 1}) {
            prompt.answer(Answer::Yes);
            control<QPushButton>(e, QStringLiteral("SubLegend"))->click();
            EXPECT_EQ(l.Count, left);
        }
        EXPECT_TRUE(control<QPushButton>(e, QStringLiteral("SubLegend"))->isHidden());
        EXPECT_EQ(control<QComboBox>(e, QStringLiteral("LegentList_1"))->count(), 1);
        control<QPushButton>(e, QStringLiteral("LegendSet"))->click();
    }
    EXPECT_EQ(l.Count, 1);
}

// The legend editor's number boxes (the free rectangle and the font size) refuse a number no Single holds,
// one too large for a Double, "NaN" and a letter on OK: one message, the editor stays open and the style
// keeps its figures.
TEST_F(GraphOptionTest, TheLegendEditorsNumberBoxesRefuseWhatNoSingleHolds)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    Legends& l = w->legend();
    // A copy, made before any editor is opened. The twenty rounds of five boxes and four texts are
    // compared with these figures, so a refused value that leaked into the style in one round
    // would show in the following ones too.
    const Legends::Style before = l.style(l.Present);
    for (const char* box : {"scal_0", "scal_1", "scal_2", "scal_3", "LegendFontsize"}) {
        for (const char* refused : {"1E+40", "1E+400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(box) + " " + refused);
            OptionLegend e(*w, l, w->graph(), [&] { w->Redraw(); }, {});
            TypeInto(control<QLineEdit>(e, QString::fromLatin1(box)), QString::fromLatin1(refused));
            prompt.clear();
            control<QPushButton>(e, QStringLiteral("LegendSet"))->click();
            EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
            EXPECT_NE(e.result(), QDialog::Accepted);
            // The box shows the figure the style holds, as the editor first showed it.
            const QString shown = QString::fromLatin1(box) == QStringLiteral("LegendFontsize")
                                      ? QString::number(double(before.Fontsize), 'f', 1)
                                      : QString::number(double(before.Scales[QString::fromLatin1(box).back().digitValue()]), 'f', 1);
            EXPECT_EQ(control<QLineEdit>(e, QString::fromLatin1(box))->text(), shown);
            const Legends::Style& now = l.style(l.Present);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(now.Scales[i], before.Scales[i]) << i;
            EXPECT_EQ(now.Fontsize, before.Fontsize);
            // The refusal leaves the editor open, so it is closed here before the next round opens
            // another one on the same list.
            e.reject();
        }
    }
}

// A figure with a fraction, typed with the decimal sign of the user's locale, is the figure OK stores in the
// style, as the box's own check read it.
TEST_F(GraphOptionTest, TheLegendEditorStoresAFractionTypedWithTheUsersDecimalSign)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    Legends& l = w->legend();
    OptionLegend e(*w, l, w->graph(), [&] { w->Redraw(); }, {});
    // setText puts the finished text into the box at once, so OK has to read the box itself. Both
    // 12.5 and 6000.5 can be held exactly in a Single, which allows the exact comparison below.
    control<QLineEdit>(e, QStringLiteral("LegendFontsize"))->setText(NumberFieldText(12.5));
    control<QLineEdit>(e, QStringLiteral("scal_2"))->setText(NumberFieldText(6000.5));
    prompt.clear();
    control<QPushButton>(e, QStringLiteral("LegendSet"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(l.style(l.Present).Fontsize, 12.5f);
    EXPECT_EQ(l.style(l.Present).Scales[2], 6000.5f);
}

TEST_F(GraphOptionTest, TheLegendEditorsViewTakesFlagsAndListsNoStyleAsStandard)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    Legends& l = w->legend();
    OptionLegend e(*w, l, w->graph(), [] {}, {});
    for (const char* box : {"LegendFontBold", "LegendFontItalic", "LegendStrikethrue", "LegendFontUnderline"})
        control<QCheckBox>(e, QString::fromLatin1(box))->setChecked(true);
    control<QComboBox>(e, QStringLiteral("LegendHorzAlignment"))->setCurrentIndex(1);
    // Called directly, without OK, to see how the ticks are put together: bold 1 and italic 2 give
    // style 3, strike-through 256 and underline 512 give effect 768.
    l.GetDataFromEdit(e, 1);
    EXPECT_EQ(l.style(1).FontStyle, 3);
    EXPECT_EQ(l.style(1).FontEffekt, 768);
    EXPECT_EQ(l.style(1).HorzAlignment, 1);
    l.SetToChart(w->mschart());
    // Alignment, like location, is translated on the way to the chart: entry 1 of the list becomes
    // the chart's number 3.
    EXPECT_EQ(w->mschart().legend.HorzAlignment, 3);  // fill
    // A list of no styles offers the standard one alone.
    l.Count = 0;
    l.ListAll(e, 1);
    QComboBox* list = control<QComboBox>(e, QStringLiteral("LegentList_1"));
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentText(), QStringLiteral("Standard"));
    e.reject();
}

// The editor's chart-type, label-orientation and label-choice lists read as the chart's own settings
// in either language.
TEST_F(GraphOptionTest, TheEditorsListsNameTheChartsSettingsInBothLanguages)
{
    struct List {
        const char* control;
        int count;
        const char* first;
        const char* last;
    };
    const List lists[] = {
        {"GraphType", 12, "3D Bar", "2D XY"},
        {"TextOrientCatLabel", 4, "Down", "Vertical"},
        {"DefStapleInfoChoise", 9, "Use text below", "Filename's id date"},
    };
    // The same English words are expected from both languages, so the Swedish round checks that
    // these entries are not translated.
    for (const ShippedLanguage* language : {&swedish, &english}) {
        auto w = opened(language->texts(), QStringLiteral("None.KR7ReportDiagram"));
        for (const List& l : lists) {
            QComboBox* box = control<QComboBox>(*w, QString::fromLatin1(l.control));
            // An ASSERT, because the last entry is looked up with the expected count; with a
            // shorter list the next checks would say little.
            ASSERT_EQ(box->count(), l.count) << l.control;
            EXPECT_EQ(box->itemText(0), QString::fromLatin1(l.first)) << l.control;
            EXPECT_EQ(box->itemText(l.count - 1), QString::fromLatin1(l.last)) << l.control;
        }
        QComboBox* info = control<QComboBox>(*w, QStringLiteral("SerieInfo"));
        ASSERT_GE(info->count(), 2);
        EXPECT_EQ(info->itemText(0), QStringLiteral("No text"));
        EXPECT_EQ(info->itemText(1), QStringLiteral("Use text below"));
        EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("SelectedSerie"))->itemText(0), QStringLiteral("Serie 1"));
        EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("SelectedFileIndex"))->itemText(0), QStringLiteral("File 1"));
    }
}

// The English editor says its boxes and commands in its own words, odd spellings included.
TEST_F(GraphOptionTest, TheEnglishEditorNamesItsBoxesAndCommandsInItsOwnWords)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    const struct {
        const char* control;
        const char* caption;
    } boxes[] = {{"Label1", "Type of graph"}, {"LegentDefLabel_9", "Fontname"}, {"LegentDefLabel_10", "Fontsize"}};
    for (const auto& b : boxes)
        EXPECT_EQ(control<QLabel>(*w, QString::fromLatin1(b.control))->text(), QString::fromLatin1(b.caption)) << b.control;
    EXPECT_EQ(control<QCheckBox>(*w, QStringLiteral("Legent"))->text(), QStringLiteral("Legent"));
    EXPECT_EQ(control<QCheckBox>(*w, QStringLiteral("Stacking"))->text(), QStringLiteral("Stacking"));
    const struct {
        const char* action;
        const char* caption;
    } commands[] = {{"MnusaveAs", "Save As"}, {"MNUCopyGraph", "Copy Graph"}, {"MNUPreView", "PreView"}};
    for (const auto& c : commands) {
        auto* a = w->findChild<QAction*>(QString::fromLatin1(c.action));
        ASSERT_NE(a, nullptr) << c.action;
        EXPECT_EQ(a->text(), QString::fromLatin1(c.caption)) << c.action;
    }
    // Nine tabs, in their order, the text box of its own on "Textboxis".
    QTabWidget* tabs = control<QTabWidget>(*w, QStringLiteral("SSTab"));
    // Gathered into one list so that a wrong caption, a missing tab and a changed order are all
    // caught by a single comparison, and a failure prints the whole row.
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i)
        names << tabs->tabText(i);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Prim Axis"), QStringLiteral("Sec axis"), QStringLiteral("Cat axis"),
                                  QStringLiteral("Files"), QStringLiteral("Options"), QStringLiteral("Series"),
                                  QStringLiteral("Textboxis"), QStringLiteral("Font"), QStringLiteral("Graph")}));
    EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("Text2"))->text(), QStringLiteral("Text2"));
    EXPECT_NE(w->findChild<QLabel*>(QStringLiteral("Miveg1_8")), nullptr);
    // The two "Ok" buttons of the series and of the files, and the files' two labels.
    for (const char* name : {"DefLevelOk", "DefStapleOk"})
        EXPECT_EQ(control<QPushButton>(*w, QString::fromLatin1(name))->text(), QStringLiteral("Ok")) << name;
    for (const char* name : {"DefStapleLabel_0", "DefStapleLabel_1"})
        EXPECT_EQ(control<QLabel>(*w, QString::fromLatin1(name))->text(), QStringLiteral("Deflabel")) << name;
}

// A row shown while the file list holds no entry gets the list's stand-in entry "noData", in either
// language.
TEST_F(GraphOptionTest, ARowShownWithAnEmptyFileListSaysNoData)
{
    for (const ShippedLanguage* language : {&swedish, &english}) {
        auto w = opened(language->texts(), QStringLiteral("None.KR7ReportDiagram"));
        QComboBox* files = control<QComboBox>(*w, QStringLiteral("SelectedFile"));
        // Empties the box behind the definition's back and then has row 1 shown. The row looks for
        // its file in the list, finds no entry and adds one instead of choosing from nothing.
        files->clear();
        w->graph().ViewFile(*w, 1);
        ASSERT_EQ(files->count(), 1);
        EXPECT_EQ(files->currentText(), QStringLiteral("noData"));
    }
}

// The legend editor's option lists read as the chart's own settings in either language.
TEST_F(GraphOptionTest, TheLegendEditorsListsNameTheChartsSettingsInBothLanguages)
{
    struct List {
        const char* control;
        int count;
        const char* first;
        const char* last;
    };
    const List lists[] = {
        {"LegendHorzAlignment", 5, "Horizontal Alignment Center", "Horizontal Alignment Right"},
        {"LegendOrientation", 4, "Orientation Down", "Orientation Vertical"},
        {"LegendVertAlignment", 3, "Vertical Alignment Bottom", "Vertical Alignment Top"},
        {"LegendLocationType", 9, "Location Type Bottom", "Location Type Top Right"},
    };
    for (const ShippedLanguage* language : {&swedish, &english}) {
        auto w = opened(language->texts(), QStringLiteral("None.KR7ReportDiagram"));
        OptionLegend e(*w, w->legend(), w->graph(), [] {}, {});
        for (const List& l : lists) {
            QComboBox* box = control<QComboBox>(e, QString::fromLatin1(l.control));
            ASSERT_EQ(box->count(), l.count) << l.control;
            EXPECT_EQ(box->itemText(0), QString::fromLatin1(l.first)) << l.control;
            EXPECT_EQ(box->itemText(l.count - 1), QString::fromLatin1(l.last)) << l.control;
        }
        e.reject();
    }
}

TEST_F(GraphOptionTest, ADamagedDiagramIsReportedAndTheWindowStillOpens)
{
    // A row label beyond the identification texts reads a value row that does not exist.
    QFile f(path("Damaged.KR7ReportDiagram"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Unlike the files with a bad count, this one can be read: one series and one file are valid.
    // The trouble lies in the label choice 15 and the chart type 50 and comes up when the window
    // is filled and the chart drawn, so the window opens and reports it. The bars stand for the
    // separator 0xA4 and are replaced before the text is turned into Latin-1 bytes.
    f.write(QStringLiteral("SerieCount|1\r\nFileCount|1\r\nFileInfo(1)|15|\r\nGraphType|50\r\n")
                .replace(QLatin1Char('|'), QChar(0x00A4))
                .toLatin1());
    f.close();
    {
        auto w = opened(english.texts(), QStringLiteral("Damaged.KR7ReportDiagram"));
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(prompt.showed(QStringLiteral("Subscript out of range"))) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(prompt.showed(QStringLiteral("No list of graphs")));
        // Drawn with an own row label, the type beyond the list is reported and the chart keeps its type.
        std::int16_t row = 1;
        // With a label choice that can be read, the drawing gets past the row labels and reaches
        // the chart type. Type 50 is beyond the twelve in the list, so it is reported and the
        // chart stays at the type it had.
        w->graph().setFileInfoIndex(row, 1);
        prompt.clear();
        w->Redraw();
        EXPECT_TRUE(prompt.showed(QStringLiteral("Error! code 2004-389-12")));
        EXPECT_EQ(w->mschart().ChartType, 1);
    }
    // The two messages are the chart's own words in Swedish too.
    prompt.clear();
    auto w = opened(swedish.texts(), QStringLiteral("Damaged.KR7ReportDiagram"));
    EXPECT_TRUE(prompt.showed(QStringLiteral("No list of graphs"))) << prompt.messages().join(u'|').toStdString();
    std::int16_t row = 1;
    w->graph().setFileInfoIndex(row, 1);
    prompt.clear();
    w->Redraw();
    EXPECT_TRUE(prompt.showed(QStringLiteral("Error! code 2004-389-12")));
}

TEST_F(GraphOptionTest, TheDataPreviewAndTheCopyOfTheChart)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    w->show();
    page(*w, "SeriesTab");
    // Twelve series and seven files are more than the preview can show. It has ten columns and six
    // rows, the first of each for the labels and captions, which leaves nine series and five
    // files.
    TypeInto(control<QLineEdit>(*w, QStringLiteral("SerieCount")), QStringLiteral("12"));
    choose(control<QComboBox>(*w, QStringLiteral("VariableList")), 1);
    page(*w, "FilesTab");
    TypeInto(control<QLineEdit>(*w, QStringLiteral("FileCount")), QStringLiteral("7"));
    w->MNUPreView_Click();
    EXPECT_TRUE(control<QWidget>(*w, QStringLiteral("Preview"))->isVisible());
    EXPECT_TRUE(control<QLineEdit>(*w, QStringLiteral("lt_9"))->isVisible());
    EXPECT_TRUE(control<QLineEdit>(*w, QStringLiteral("MT_59"))->isVisible());
    // The cells are numbered row by row, ten to a row, so cell 11 is row 1, column 1: the first
    // file and the first series. That series shows variable 2, and 10 * 2 + 0 gives 20.5.
    EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("MT_11"))->text(), QStringLiteral("20.5"));
    control<QPushButton>(*w, QStringLiteral("PrevCan"))->click();
    EXPECT_FALSE(control<QWidget>(*w, QStringLiteral("Preview"))->isVisible());
    // No series: the row labels alone.
    page(*w, "SeriesTab");
    TypeInto(control<QLineEdit>(*w, QStringLiteral("SerieCount")), QStringLiteral("0"));
    page(*w, "FilesTab");
    TypeInto(control<QLineEdit>(*w, QStringLiteral("FileCount")), QStringLiteral("2"));
    w->MNUPreView_Click();
    // With no series just column 0 is left, so lt_1 is hidden. Two files need rows 0 to 2, whose
    // first cells are MT_0, MT_10 and MT_20, and MT_30 is the first cell past them.
    EXPECT_TRUE(control<QLineEdit>(*w, QStringLiteral("lt_0"))->isVisible());
    EXPECT_FALSE(control<QLineEdit>(*w, QStringLiteral("lt_1"))->isVisible());
    EXPECT_TRUE(control<QLineEdit>(*w, QStringLiteral("MT_20"))->isVisible());
    EXPECT_FALSE(control<QLineEdit>(*w, QStringLiteral("MT_30"))->isVisible());

    page(*w, "SeriesTab");
    TypeInto(control<QLineEdit>(*w, QStringLiteral("SerieCount")), QStringLiteral("2"));
    // Emptied first, so that a picture left there earlier can't pass for the copy. The copy holds
    // the chart twice: as an image of 600 by 400 pixels and as text with the figures.
    QApplication::clipboard()->clear();
    w->CopyGraph_Click();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).size(), QSize(600, 400));
    EXPECT_TRUE(copied->text().contains(QStringLiteral("20.5"))) << copied->text().toStdString();
}

TEST_F(GraphOptionTest, APlotMovedInTheChartBecomesTheDefinitionsScaleWithoutARedraw)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    w->show();
    page(*w, "OptionsTab");
    // The picture before the move is compared with the one after it. The chart has moved its plot
    // itself and reports the new place; drawing it again from here would be feedback, so the
    // definition and the boxes change and the picture does not.
    const QImage before = w->mschart().picture();
    emit w->mschart().plotUpdated(QRectF(QPointF(150, 300), QPointF(7050.5, 4800)));
    EXPECT_EQ(w->ChartOption, 1);
    EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("PictureBoxScale_0"))->text(), kr7::testing::InLocale("150.0"));
    EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("PictureBoxScale_2"))->text(), kr7::testing::InLocale("7050.5"));
    EXPECT_FLOAT_EQ(w->graph().Scales(2), 300.0f);
    EXPECT_FLOAT_EQ(w->graph().Scales(3), 7050.5f);
    EXPECT_EQ(w->mschart().picture(), before);
    // In the user's own decimal sign.
    {
        // A default-made QLocale is the one in force at this point. It is put back at the end of
        // the block, since the default locale belongs to the whole program and would change how
        // later tests read and show numbers.
        const QLocale was;
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        emit w->mschart().plotUpdated(QRectF(QPointF(150, 300), QPointF(7050.5, 4800)));
        EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("PictureBoxScale_2"))->text(), QStringLiteral("7050,5"));
        EXPECT_FLOAT_EQ(w->graph().Scales(3), 7050.5f);
        QLocale::setDefault(was);
    }
    // The chart sized by its corner: the definition takes the size, the size boxes stay as they were.
    emit w->mschart().chartUpdated(QRectF(0, 0, 7500, 5400));
    // The size takes another way than the plot: 7500 goes into the definition while the box still
    // shows 9000, the width from before the drag.
    EXPECT_FLOAT_EQ(w->graph().Size(3), 7500.0f);
    EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("PictureboxSize_2"))->text(), QStringLiteral("9000"));
    // A click beside the value axis shows the first tab and says which axis it was.
    emit w->mschart().axisSelected(1, 1);
    EXPECT_EQ(control<QTabWidget>(*w, QStringLiteral("SSTab"))->currentIndex(), 0);
    EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("PAXinfo"))->text(), QStringLiteral("axisID=1 AxisIndex=1"));
}

TEST_F(GraphOptionTest, TheTabHandlesMoveTheTabsFromCornerToCorner)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    w->resize(1300, 740);
    w->show();
    QTabWidget* tabs = control<QTabWidget>(*w, QStringLiteral("SSTab"));
    QWidget* chart = control<QWidget>(*w, QStringLiteral("ChartArea"));
    struct Corner { bool right, bottom; };
    // Corner counts 0 to 3 and starts again: 1 adds right and 2 adds bottom. From the top left the
    // clicks lead to top right, bottom left, bottom right, top left and top right, so five clicks
    // end at 1.
    const Corner corners[] = {{true, false}, {false, true}, {true, true}, {false, false}, {true, false}};
    for (const Corner& c : corners) {
        w->Miveg1_Click();
        // The layout is recomputed when events are handled. Without this call the geometry read
        // next could still be that of the previous corner.
        QApplication::processEvents();
        EXPECT_EQ(tabs->geometry().left() > chart->geometry().left(), c.right);
        EXPECT_EQ(tabs->geometry().bottom() >= w->height() - 40, c.bottom) << tabs->geometry().bottom();
    }
    EXPECT_EQ(w->Corner, 1);
    QLabel* handle = w->findChild<QLabel*>(QStringLiteral("Miveg1_6"));
    ASSERT_NE(handle, nullptr);
    // Sends the event straight to the handle with both local and global positions. On a release
    // the button is named as the cause but no longer among those held down, as Qt reports a real
    // one.
    auto mouse = [handle](QEvent::Type type, QPoint at) {
        QMouseEvent e(type, QPointF(at), handle->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &e);
    };
    // A click on a handle is a press and a release over it: the next corner.
    const QPoint inside = handle->rect().center();
    mouse(QEvent::MouseButtonPress, inside);
    mouse(QEvent::MouseButtonRelease, inside);
    QApplication::processEvents();
    EXPECT_EQ(w->Corner, 2);
    // Dragged and released away from the handle, the tabs move by the release point and stay there.
    const QRect before = tabs->geometry();
    mouse(QEvent::MouseButtonPress, inside);
    // The point is relative to the handle and lies above it, so the release is outside and counts
    // as a drag. In the bottom left corner there is room to the right and upwards, so the tabs can
    // move the full 60 and -40 without meeting the window's edge.
    mouse(QEvent::MouseButtonRelease, QPoint(60, -40));
    QApplication::processEvents();
    EXPECT_EQ(w->Corner, 2);
    EXPECT_EQ(tabs->geometry().topLeft(), before.topLeft() + QPoint(60, -40));
    EXPECT_EQ(tabs->size(), before.size());
}

TEST_F(GraphOptionTest, NewStartsAFreshDefinitionOnTheSameDataAndExitCloses)
{
    auto w = opened(english.texts(), QStringLiteral("None.KR7ReportDiagram"));
    w->show();
    page(*w, "SeriesTab");
    TypeInto(control<QLineEdit>(*w, QStringLiteral("SerieCount")), QStringLiteral("2"));
    // The automatic colour shows the colour the chart gave the series.
    tick(control<QCheckBox>(*w, QStringLiteral("SerieAutoColor")), true);
    std::int16_t one = 1;
    EXPECT_EQ(w->graph().SerieFillColorAuto(one), 1);
    // The series is shown again so that the colour label is filled after the chart has chosen its
    // colour. The label must then match the chart and not the colour stored for the series.
    w->graph().ViewSerie(*w, 1);
    EXPECT_EQ(Graph::FillColourOf(*control<QLabel>(*w, QStringLiteral("SerieColor"))), w->mschart().seriesFillColor(1));
    prompt.file(path("First"));
    w->MnusaveAs_Click();
    // Makes sure there is a current file to forget. Without it, the empty name after New would
    // prove nothing.
    ASSERT_FALSE(w->currentFile().isEmpty());
    w->MNUNEW_Click();
    // New goes back to four series and forgets the file, so the next Save asks for a name. The
    // report's data is carried over: three variables are still listed, and variable 2 of file 1 is
    // 10 * 2 + 1, "21,5".
    EXPECT_EQ(w->graph().SerieCount, 4);
    EXPECT_TRUE(w->currentFile().isEmpty());
    EXPECT_EQ(control<QComboBox>(*w, QStringLiteral("VariableList"))->count(), 3);
    EXPECT_EQ(w->graph().GetVariableValue(2, 1), QStringLiteral("21,5"));
    w->MNUEXIT_Click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(GraphOptionTest, ScreenshotsInBothLanguages)
{
    Graph g;
    g.SerieCount = 3;
    g.FileCount = 3;
    // Series s shows variable s and row f a file of its own, so the pictures hold nine different
    // values.
    for (std::int16_t s = 1; s <= 3; ++s) {
        std::int16_t k = s;
        g.setSerieRefText(k, QStringLiteral("KR7_Heat KR7_Cool KR7_El").split(u' ')[s - 1]);
        g.setSerieInfoIndex(k, 3);
    }
    for (std::int16_t f = 1; f <= 3; ++f) {
        std::int16_t k = f;
        g.setFileRefIndex(k, f);
        g.setFileInfoIndex(k, 2);
    }
    g.LegendName = QStringLiteral("Standard");
    g.UsePrimAxis = 1;
    // A fixed maximum of 40 in four divisions. The largest value handed over is 32.5, so no bar is
    // cut off, and the axis looks the same in both languages.
    g.PrimAxisValue(1) = 40;
    g.PrimAxisValue(3) = 4;
    Legends l;
    writeDiagram("Shown.KR7ReportDiagram", g, l);
    for (const ShippedLanguage* language : {&swedish, &english}) {
        auto w = opened(language->texts(), QStringLiteral("Shown.KR7ReportDiagram"));
        w->resize(1366, 740);
        w->show();
        const QStringList unbound = testing::UnboundTexts(*w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        const QString tag = language == &swedish ? QStringLiteral("sv") : QStringLiteral("en");
        QTabWidget* tabs = control<QTabWidget>(*w, QStringLiteral("SSTab"));
        // Every tab is brought to the front, checked for texts that don't come from the language
        // file and then saved as a picture. The file name carries the language tag and the tab's
        // index, so the two languages can be laid side by side.
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            const QStringList tabUnbound = testing::UnboundTexts(*w, language->texts());
            EXPECT_TRUE(tabUnbound.isEmpty()) << unbound.join(u'\n').toStdString();
            testing::SaveScreenshot(*w, QStringLiteral("graph_option_%1_%2").arg(tag).arg(i));
        }
        OptionLegend e(*w, w->legend(), w->graph(), [] {}, {});
        e.show();
        const QStringList legendUnbound = testing::UnboundTexts(e, language->texts());
        EXPECT_TRUE(legendUnbound.isEmpty()) << legendUnbound.join(u'\n').toStdString();
        testing::SaveScreenshot(e, QStringLiteral("option_legend_%1").arg(tag));
        e.close();
    }
}

}  // namespace
}  // namespace kr7
