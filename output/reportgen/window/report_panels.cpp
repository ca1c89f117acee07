// The report generator's panels besides the variable editor: the graph list and the graph panel, the
// reference object and reference simulations with the test chart, the list of projects read, the folder
// panel of the report file and the help panel.
#include "output/reportgen/window/report_generate.h"

#include "output/charts/chart_definition.h"
#include "output/charts/legend_list.h"
#include "output/charts/report_diagram_file.h"
#include "output/reportgen/window/report_graphs.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/file_reader.h"
#include "core/ui/form_translation.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace T = ReportGenerateText;

namespace {
// These are text numbers, not captions: chooseProject looks them up in ctx_.texts each time its
// dialog opens.
constexpr int OpenProjectTitle = 4366, ProjectFilter = 214;
}  // namespace

// ---- Graph list and graph panel ----

QWidget* ReportGenerate::buildGraphList()
{
    // Row r of this list stands for def_.Graphs(r + 1). The edit and delete handlers rely on that,
    // so the list must not be sorted or filtered.
    auto* frame = Named(new QGroupBox, QStringLiteral("DiagramFrame"), T::DiagramListHead);
    auto* l = new QGridLayout(frame);
    DiagramList = Named(new QListWidget, QStringLiteral("DiagramList"));
    DiagramList->setProperty("DataText", true);
    DiagramListAdd = Named(new QPushButton, QStringLiteral("DiagramListAdd"), T::Add);
    GraphEditButton = Named(new QPushButton, QStringLiteral("GraphEdit"), T::Edit);
    DiagramListDel = Named(new QPushButton, QStringLiteral("DiagramListDel"), T::Del);
    l->addWidget(DiagramList, 0, 0, 4, 1);
    l->addWidget(DiagramListAdd, 0, 1);
    l->addWidget(GraphEditButton, 1, 1);
    l->addWidget(DiagramListDel, 2, 1);
    l->setRowStretch(3, 1);
    l->setColumnStretch(0, 1);
    // Delete waits for a click on a row, and DiagramListDel_Click and EnableEditing switch it off
    // again. Otherwise it could ask its question with no graph named.
    DiagramListDel->setEnabled(false);
    connect(DiagramList, &QListWidget::itemClicked, this, [this] { DiagramListDel->setEnabled(true); });
    connect(DiagramListAdd, &QPushButton::clicked, this, [this] { DiagramListAdd_Click(); });
    connect(GraphEditButton, &QPushButton::clicked, this, [this] { GraphEdit_Click(); });
    connect(DiagramListDel, &QPushButton::clicked, this, [this] { DiagramListDel_Click(); });
    return frame;
}

// Builds the page on which a graph entry gets its name and its diagram. New and existing entries
// share it: GraphEditMode and CurrentGraph, set by the handler that opens the page, tell
// GraphOk_Click which of the two it is saving.
QWidget* ReportGenerate::buildGraphPanel()
{
    auto* panel = Named(new QWidget, QStringLiteral("GraphSelectPanel"));
    auto* l = new QGridLayout(panel);
    l->addWidget(Named(new QLabel, QStringLiteral("GraphlistLabel"), T::SelectGraph), 0, 0, 1, 3);
    Graphlist = Named(new QListWidget, QStringLiteral("Graphlist"));
    Graphlist->setProperty("DataText", true);
    l->addWidget(Graphlist, 1, 0, 1, 3);
    l->addWidget(Named(new QLabel, QStringLiteral("MyNameLabel"), T::NameFrame), 2, 0, 1, 3);
    MyName = Named(new QLineEdit, QStringLiteral("MyName"));
    l->addWidget(MyName, 3, 0, 1, 3);
    GraphOptions = Named(new QPushButton, QStringLiteral("GraphOptions"), T::GraphOptionsText);
    GraphOk = Named(new QPushButton, QStringLiteral("GraphOk"), T::Ok);
    auto* cancel = Named(new QPushButton, QStringLiteral("GraphCancel"), T::Cancel);
    l->addWidget(GraphOptions, 4, 0);
    l->addWidget(GraphOk, 4, 1);
    l->addWidget(cancel, 4, 2);
    l->setRowStretch(1, 1);
    // Choosing a diagram allows Ok. A row of -1, as after clearing the list, changes nothing here,
    // so code that empties the list has to switch Ok off itself.
    connect(Graphlist, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            GraphOk->setEnabled(true);
    });
    // Typing can switch Ok on but not off. With a diagram chosen, a name that no variable or graph
    // uses enables the button, while a name in use leaves it as it was. The deciding check is
    // CheckMallName in GraphOk_Click.
    connect(MyName, &QLineEdit::textChanged, this, [this](const QString& name) {
        if (Graphlist->currentRow() < 0)
            return;
        for (int v = 1; v <= def_.NrOfVariables; ++v)
            if (def_.Variables(v).TemplateVariableName == name)
                return;
        for (int g = 1; g <= def_.GraphNr; ++g)
            if (def_.Graphs(g).MallNameGraph == name)
                return;
        GraphOk->setEnabled(true);
    });
    connect(GraphOk, &QPushButton::clicked, this, [this] { GraphOk_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { GraphCancel_Click(); });
    connect(GraphOptions, &QPushButton::clicked, this, [this] { GraphOptions_Click(); });
    return panel;
}

// Puts start values into slot g before it counts as a graph; GraphNr is not touched here. Two
// levels and two staples are in use, but the variables are cleared for five positions in both
// levels.
void ReportGenerate::InitNewGraph(int g)
{
    // Graph numbers run from 1 to Capacity, and a number outside that range is ignored.
    if (g < 1 || g > ReportDefinition::Capacity)
        return;
    ReportGraph& G = def_.Graphs(g);
    G.NrOfLevelsv = 2;
    G.NrOfStapesv = 2;
    for (int s = 1; s <= 5; ++s)
        for (int l = 1; l <= 2; ++l)
            G.LevelVariable(l, s).clear();
    G.LevelColor(1, 1) = 255;
    G.LevelColor(2, 1) = 16711680;
    for (int s = 1; s <= 2; ++s) {
        G.StapleFileNr(s) = 0;
        G.StapleTextType(s) = 0;
    }
    G.StapleName(1) = QStringLiteral("Reference");
    G.StapleName(2) = QStringLiteral("New version");
    // The array counts from 0 and Yax from 1, so Yax(1) becomes 100, Yax(2) becomes 0 and Yax(3)
    // becomes 2.
    const std::int16_t yax[5] = {100, 0, 2, 1, 1};
    for (int i = 1; i <= 5; ++i)
        G.Yax(i) = yax[i - 1];
}

// Rebuilds the list from def_ in its order, so row 0 shows Graphs(1). Clearing also drops the
// selected row, so a caller that needs the row has to read it first, as DiagramListDel_Click does.
void ReportGenerate::ViewAllGraph()
{
    DiagramList->clear();
    for (int g = 1; g <= def_.GraphNr; ++g)
        DiagramList->addItem(def_.Graphs(g).MallNameGraph + QStringLiteral(" - ") + def_.Graphs(g).NameGraph);
}

// Brings the variable and graph lists in line with def_. The graph list does not follow changes of
// def_ by itself, so it has to be filled again after them.
void ReportGenerate::Refrech()
{
    ViewAllVariables();
    ViewAllGraph();
}

void ReportGenerate::DiagramListAdd_Click()
{
    // A full table has no slot GraphNr + 1 to prepare, so the panel is not opened.
    if (def_.GraphNr >= ReportDefinition::Capacity)
        return;
    GraphEditMode = false;
    // One past the last counted graph marks a new entry for GraphSelectPanel_DblClick. With three
    // graphs, slot 4 is prepared while GraphNr stays 3 until Ok, so Cancel leaves the list as it
    // was.
    CurrentGraph = def_.GraphNr + 1;
    InitNewGraph(CurrentGraph);
    // The name box keeps the name typed last, as the variable panel's does: the user edits it into the
    // new entry's name, and a name still in use is refused at Ok.
    GraphSelectPanel_DblClick();
    DisableEditing();
}

void ReportGenerate::GraphEdit_Click()
{
    const int row = DiagramList->currentRow();
    // With no row selected currentRow() is -1, and CurrentGraph would become 0, which is no graph
    // number.
    if (row < 0 || row >= def_.GraphNr) {
        ctx_.prompt.inform(ctx_.texts.Strings(T::SelectGraphFirst));
        return;
    }
    CurrentGraph = row + 1;
    MyName->setText(def_.Graphs(CurrentGraph).MallNameGraph);
    DisableEditing();
    // Ok starts switched off, and GraphSelectPanel_DblClick switches it on through the row change
    // if the entry's diagram is among DiagramFiles. This line has to stay before that call, or an
    // entry with a valid diagram would open with Ok disabled.
    GraphOk->setEnabled(false);
    // Makes GraphOk_Click overwrite entry CurrentGraph instead of adding one at the end.
    GraphEditMode = true;
    GraphSelectPanel_DblClick();
}

// Takes over the present DiagramFiles and finds the earlier choice again by its text, because a
// diagram's row can move when files come or go.
void ReportGenerate::refillGraphlist()
{
    QListWidgetItem* chosen = Graphlist->currentItem();
    // The text is copied before clear() deletes the item. From then on the pointer serves only to
    // tell whether there was a choice and must not be dereferenced.
    const QString name = chosen ? chosen->text() : QString();
    // The choice is the user's: filling the list again neither makes nor allows a new one.
    const QSignalBlocker quiet(Graphlist);
    Graphlist->clear();
    Graphlist->addItems(DiagramFiles);
    int row = -1;
    for (int i = 0; chosen && i < Graphlist->count(); ++i)
        if (Graphlist->item(i)->text() == name)
            row = i;
    Graphlist->setCurrentRow(row);
    // With the signals blocked, nothing else would notice that the chosen diagram is gone. If
    // nothing was chosen before, the button is left alone.
    if (row < 0 && chosen)
        GraphOk->setEnabled(false);
}

// Opens the graph panel for CurrentGraph, which the caller sets first. A number above GraphNr
// means a new entry and is set back to GraphNr + 1; that slot has to exist, which
// DiagramListAdd_Click checks.
void ReportGenerate::GraphSelectPanel_DblClick()
{
    Graphlist->clear();
    Graphlist->addItems(DiagramFiles);
    if (CurrentGraph > def_.GraphNr) {
        // A new entry: the panel's own values of a new entry, and no diagram chosen yet.
        Graphlist->setCurrentRow(-1);
        GraphOk->setEnabled(false);
        CurrentGraph = def_.GraphNr + 1;
        ReportGraph& G = def_.Graphs(CurrentGraph);
        G.NrOfLevelsv = 2;
        G.NrOfStapesv = 2;
        // Coming from DiagramListAdd_Click, these values replace the level variables, staple file
        // numbers and axis values that InitNewGraph has just set. The level colours, staple names
        // and staple text types from there remain.
        for (int l = 1; l <= 5; ++l)
            for (int s = 1; s <= 5; ++s)
                G.LevelVariable(l, s) = QStringLiteral("1");
        for (int s = 1; s <= 5; ++s)
            G.StapleFileNr(s) = 1;
        const std::int16_t yax[5] = {100, 1, 1, 1, 1};
        for (int i = 1; i <= 5; ++i)
            G.Yax(i) = yax[i - 1];
    } else {
        // An entry of the list: its name, and its diagram chosen (which allows Ok).
        MyName->setText(def_.Graphs(CurrentGraph).MallNameGraph);
        // Stays -1 when the entry's diagram is not among DiagramFiles; then no row is chosen and
        // nothing switches Ok on. If the same text occurs twice, the last one counts.
        int chosen = -1;
        for (int i = 0; i < Graphlist->count(); ++i)
            if (Graphlist->item(i)->text() == def_.Graphs(CurrentGraph).NameGraph)
                chosen = i;
        Graphlist->setCurrentRow(chosen);
    }
    showPage(GraphPage);
}

// Saves the panel into def_ and returns true, or returns false and leaves the panel open so that
// the user can correct the name. Nothing is stored here before the checks have passed.
bool ReportGenerate::GraphOk_Click()
{
    QListWidgetItem* diagram = Graphlist->currentItem();
    const QString name = MyName->text();
    if (!diagram)
        return false;
    // Turns CheckMallName's answer into yes or no: 0 accepts the name and every other answer
    // refuses it, so a caller just has to stop on true.
    auto refused = [&](int answer) {
        // A name with the split character has had its message already.
        if (answer == 1 || answer == 3)
            ctx_.prompt.inform(ctx_.texts.Strings(T::NameExists).arg(name));
        return answer != 0;
    };
    if (!GraphEditMode) {
        // The name is tested first, so a refused name gets its message even when the table is
        // full.
        if (refused(CheckMallName(def_, name, 0, name, ctx_.prompt, ctx_.texts)) || def_.GraphNr >= ReportDefinition::Capacity)
            return false;
        // Counting first makes the prepared slot the last graph. From GraphNr 3, slot 4 with its
        // start values becomes entry 4 and then receives its name and diagram.
        ++def_.GraphNr;
        def_.Graphs(def_.GraphNr).MallNameGraph = name;
        def_.Graphs(def_.GraphNr).NameGraph = diagram->text();
    } else {
        ReportGraph& G = def_.Graphs(CurrentGraph);
        // An unchanged name skips the check, which could otherwise find the entry's own name in
        // def_ and refuse it. This lets the user change just the diagram.
        if (name != G.MallNameGraph) {
            if (refused(CheckMallName(def_, name, 0, name, ctx_.prompt, ctx_.texts)))
                return false;
            G.MallNameGraph = name;
        }
        G.NameGraph = diagram->text();
    }
    ViewAllGraph();
    // Ok closes the panel the same way as Cancel, so editing is allowed again on both paths.
    GraphCancel_Click();
    return true;
}

// Leaves the panel without storing the name or the diagram. A slot prepared for a new entry lies
// beyond GraphNr, so it is not listed, and the next new entry fills it afresh.
void ReportGenerate::GraphCancel_Click()
{
    showPage(EditorPage);
    EnableEditing();
}

void ReportGenerate::DiagramListDel_Click()
{
    QListWidgetItem* item = DiagramList->currentItem();
    const QString text = item ? item->text() : QString();
    if (ctx_.prompt.message(ctx_.texts.Strings(T::DeleteGraph).arg(text), Buttons::YesNo, Icon::Question,
                            ctx_.texts.Strings(T::DeleteEquationTitle)) != Answer::Yes)
        return;
    const int row = DiagramList->currentRow();
    if (row < 0 || row >= def_.GraphNr)
        return;
    // Later entries move up one place. Of four graphs with row 1 selected, entry 3 goes to 2 and
    // entry 4 to 3; slot 4 is then emptied and GraphNr becomes 3.
    for (int g = row + 1; g < def_.GraphNr; ++g)
        def_.Graphs(g) = def_.Graphs(g + 1);
    // Has to come before the count goes down; afterwards the same expression would wipe the last
    // remaining graph.
    def_.Graphs(def_.GraphNr) = ReportGraph{};
    --def_.GraphNr;
    ViewAllGraph();
    DiagramListDel->setEnabled(false);
}

// GraphOptions_Click and TestChart_Click call this before they pass memory_ on.
void ReportGenerate::presentValuesUnlessRead()
{
    // Until the first reading the data memory is meant to hold the open project's values, but it was
    // filled before the definition shown was read and knows nothing of the variables added since: a
    // chart drawn from it would have no values. The reference column is filled again from the open
    // project as it is, without a calculation; after a reading the memory holds what was read.
    if (memory_.MemoryModeOn != 0)
        return;
    SetDataMemory(memory_, 0, QString(), def_, dc_, ctx_.prompt);
}

void ReportGenerate::GraphOptions_Click()
{
    QListWidgetItem* diagram = Graphlist->currentItem();
    // Without a handler for the options, or without a chosen diagram, the button does nothing.
    if (!ctx_.graphOptions || !diagram)
        return;
    // Remembered for TestChart_Click, which prefers this diagram to that of the first graph.
    chartDiagram_ = diagram->text();
    presentValuesUnlessRead();
    ctx_.graphOptions(withDir(diagram->text()), def_, memory_);
}

// Draws one diagram with the report's values into the label and puts the picture on the clipboard.
// It takes the diagram last passed to the options, else that of the first graph; with neither, it
// does nothing.
void ReportGenerate::TestChart_Click()
{
    QString name = chartDiagram_;
    if (name.isEmpty() && def_.GraphNr > 0)
        name = def_.Graphs(1).NameGraph;
    if (name.isEmpty())
        return;
    presentValuesUnlessRead();
    FileReader reader(ctx_.prompt);
    Graph graph;
    Legends legends;
    // A diagram file with a line that is no number where one must be raises: it is said like a chart
    // that cannot be drawn.
    try {
        // The order matters: the file supplies the definition, the report's data goes into it, and
        // then it is drawn. A RuntimeError in these steps skips the lines that hand out the
        // picture, so the label and the clipboard keep what they held.
        ReadReportDiagram(withDir(name), reader, graph, legends);
        SetReportDataToGraph(graph, def_, memory_, ctx_.texts);
        const QImage chart = ReportChartPicture(graph, legends, ctx_.prompt, ctx_.texts);
        mschart->setPixmap(QPixmap::fromImage(chart));
        QApplication::clipboard()->setImage(chart);
    } catch (const RuntimeError& e) {
        ctx_.prompt.message(ctx_.texts.Strings(T::RunStopped).arg(name + QStringLiteral(": ") + e.message()), Buttons::Ok,
                            Icon::Exclamation);
    }
}

// ---- Reference object and reference simulations ----

QWidget* ReportGenerate::buildSimulationPanel()
{
    auto* panel = Named(new QWidget, QStringLiteral("ChoisRefFile"));
    auto* l = new QGridLayout(panel);
    auto* reference = Named(new QGroupBox, QStringLiteral("ReferenceObjectFrame"), T::ReferenceObject);
    auto* rl = new QGridLayout(reference);
    // Button 0 is the current object and button 1 a file, while def_.RefFileOption is 1 for the
    // current object and 0 for a file. The click handler below and RefreshRefFileList both turn
    // the number round and have to agree.
    RefFileOption = new QButtonGroup(this);
    auto* current = Named(new QRadioButton, QStringLiteral("RefFileOption_0"), T::Current);
    auto* file = Named(new QRadioButton, QStringLiteral("RefFileOption_1"), T::FromFile);
    RefFileOption->addButton(current, 0);
    RefFileOption->addButton(file, 1);
    ReferenceFileEdit = Named(new QLineEdit, QStringLiteral("ReferenceFile_0"));
    auto* choose = Named(new QPushButton(QStringLiteral("...")), QStringLiteral("Command1"));
    choose->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    rl->addWidget(current, 0, 0);
    rl->addWidget(file, 0, 1);
    rl->addWidget(ReferenceFileEdit, 1, 0, 1, 2);
    rl->addWidget(choose, 1, 2);
    rl->setColumnStretch(1, 1);
    l->addWidget(reference, 0, 0, 1, 2);
    auto* simulations = Named(new QGroupBox, QStringLiteral("SimulationFrame"), T::ReferenceSimulations);
    auto* sl = new QGridLayout(simulations);
    RefFileList = Named(new QListWidget, QStringLiteral("RefFileList"));
    RefFileList->setProperty("DataText", true);
    auto* add = Named(new QPushButton, QStringLiteral("AddSimulation"), T::Add);
    auto* del = Named(new QPushButton, QStringLiteral("DelSimulation"), T::DeleteEquationTitle);
    auto* read = Named(new QPushButton, QStringLiteral("ReadData"), T::ReceiveData);
    sl->addWidget(RefFileList, 0, 0, 4, 1);
    sl->addWidget(add, 0, 1);
    sl->addWidget(del, 1, 1);
    sl->addWidget(read, 2, 1);
    sl->setColumnStretch(0, 1);
    l->addWidget(simulations, 1, 0);
    auto* chart = new QVBoxLayout;
    mschart = Named(new QLabel, QStringLiteral("mschart"));
    mschart->setMinimumSize(280, 175);
    mschart->setAlignment(Qt::AlignCenter);
    mschart->setFrameShape(QFrame::StyledPanel);
    // The picture appears at its own size, centred, instead of being stretched to the label.
    mschart->setScaledContents(false);
    auto* test = Named(new QPushButton, QStringLiteral("TestChart"), T::TestChartText);
    chart->addWidget(mschart, 1);
    chart->addWidget(test);
    l->addLayout(chart, 1, 1);
    auto* ok = Named(new QPushButton, QStringLiteral("FilesOK"), T::Ok);
    l->addWidget(ok, 2, 1, Qt::AlignRight);
    l->setRowStretch(1, 1);
    l->setColumnStretch(0, 1);
    l->setColumnStretch(1, 1);

    // idClicked reports the user's clicks but not setChecked(), so RefreshRefFileList can set a
    // button without writing to def_.
    connect(RefFileOption, &QButtonGroup::idClicked, this, [this](int id) { def_.RefFileOption = id == 0 ? 1 : 0; });
    // textEdited leaves out text set by the program, so this stores what the user types.
    connect(ReferenceFileEdit, &QLineEdit::textEdited, this, [this](const QString& t) { def_.ReferenceFile = t; });
    connect(choose, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(add, &QPushButton::clicked, this, [this] { AddSimulation_Click(); });
    connect(del, &QPushButton::clicked, this, [this] { DelSimulation_Click(); });
    connect(read, &QPushButton::clicked, this, [this] {
        const GatherOutcome out =
            GatherReportData(def_, memory_, dc_, ctx_.calculate, ctx_.prompt, ctx_.texts, ctx_.pendingEvents);
        // The earlier lines are removed, so the page shows this reading alone.
        LoadviewList->clear();
        LoadviewList->addItems(out.list);
        loadReturnPage_ = SimulationPage;
        showPage(LoadPage);
    });
    connect(test, &QPushButton::clicked, this, [this] { TestChart_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { FilesOK_Click(); });
    return panel;
}

// Asks for a project file and returns its path. An empty result means that no file was chosen, and
// the callers then leave def_ as it is. A projectChosen handler, if set, hears of the choice
// before the caller stores it.
QString ReportGenerate::chooseProject()
{
    // Titled with the "open project" text: text 220 titles the geometry file's save dialog.
    const std::optional<QString> file =
        ctx_.prompt.openFile({ctx_.texts.Strings(OpenProjectTitle), ctx_.projectFolder ? ctx_.projectFolder() : QString(),
                              QStringLiteral("*.kr7"), ctx_.texts.Strings(ProjectFilter)});
    if (!file || file->isEmpty())
        return {};
    if (ctx_.projectChosen)
        ctx_.projectChosen(*file);
    return *file;
}

// Shows the reference file, its option and the simulation files of def_ in the panel. Rows count
// from 0 and RefFiles from 1, so row 2 shows RefFiles(3).
void ReportGenerate::RefreshRefFileList()
{
    RefFileList->clear();
    for (int i = 1; i <= def_.NrReffile; ++i)
        RefFileList->addItem(def_.RefFiles(i));
    {
        const QSignalBlocker b(ReferenceFileEdit);
        ReferenceFileEdit->setText(def_.ReferenceFile);
    }
    // A value other than 1 counts as the file option and checks button 1.
    if (QAbstractButton* b = RefFileOption->button(def_.RefFileOption == 1 ? 0 : 1))
        b->setChecked(true);
}

// The limit is tested before the dialog opens, so the user does not choose a file in vain.
void ReportGenerate::AddSimulation_Click()
{
    // The memory holds no more columns: said, not silently ignored.
    if (def_.NrReffile >= ReportDataMemory::MaxSimulations) {
        ctx_.prompt.inform(ctx_.texts.Strings(TooManyFilesText));
        return;
    }
    const QString file = chooseProject();
    if (file.isEmpty())
        return;
    // The count goes up first because RefFiles(NrReffile) is then the new last place.
    ++def_.NrReffile;
    def_.RefFiles(def_.NrReffile) = file;
    RefreshRefFileList();
}

// Removes the selected simulation file after asking. Places 1 to NrReffile have to stay filled
// without a gap, since RefreshRefFileList and SetReportDataToGraph walk through them by number.
void ReportGenerate::DelSimulation_Click()
{
    const int row = RefFileList->currentRow();
    if (row < 0 || row >= def_.NrReffile)
        return;
    const int k = row + 1;
    if (ctx_.prompt.message(ctx_.texts.Strings(T::DeleteRefFile).arg(def_.RefFiles(k)), Buttons::YesNo, Icon::Question,
                            ctx_.texts.Strings(T::DeleteTitle)) != Answer::Yes)
        return;
    // With three files and row 0 selected, k is 1: the second file goes to place 1 and the third
    // to place 2. Place 3 is cleared before the count drops to 2.
    for (int i = k; i < def_.NrReffile; ++i)
        def_.RefFiles(i) = def_.RefFiles(i + 1);
    def_.RefFiles(def_.NrReffile).clear();
    --def_.NrReffile;
    RefreshRefFileList();
}

void ReportGenerate::Command1_Click()
{
    const QString file = chooseProject();
    if (file.isEmpty())
        return;
    // RefFileOption stays as it is, so choosing a file does not by itself select the file option.
    def_.ReferenceFile = file;
    RefreshRefFileList();
    // The folder the choice started from, so the user sees where later choices begin.
    ctx_.prompt.inform(ctx_.projectFolder ? ctx_.projectFolder() : QString());
}

// Box i, counted from 0 to 5, belongs to RefFiles(i + 1). The box is set here directly because
// RefreshRefFileList fills the list and not these boxes.
void ReportGenerate::RefFileGet_Click(int i)
{
    if (i < 0 || i > 5)
        return;
    const QString file = chooseProject();
    if (file.isEmpty())
        return;
    def_.RefFiles(i + 1) = file;
    RefFile[std::size_t(i)]->setText(file);
    RefreshRefFileList();
}

// Nothing is left to store: the option, the reference file and the simulation files went into def_
// as they were changed.
void ReportGenerate::FilesOK_Click() { showPage(EditorPage); }

// Builds the page that lists the lines of a reading. Its Ok button goes to loadReturnPage_ as it
// stands at the click, so the code that opens the page has to set that as well.
QWidget* ReportGenerate::buildLoadView()
{
    auto* panel = Named(new QWidget, QStringLiteral("LoadView"));
    auto* l = new QVBoxLayout(panel);
    l->addWidget(Named(new QLabel, QStringLiteral("LoadViewLabel"), T::LoadViewHead));
    LoadviewList = Named(new QListWidget, QStringLiteral("LoadviewList"));
    LoadviewList->setProperty("DataText", true);
    l->addWidget(LoadviewList, 1);
    auto* ok = Named(new QPushButton, QStringLiteral("LoadViewOk"), T::Ok);
    l->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] { showPage(Page(loadReturnPage_)); });
    return panel;
}

// ---- Folder panel ----

QWidget* ReportGenerate::buildFolderPanel()
{
    // dirsPath_ is the folder whose subfolders are listed, and TheResults is the path that Ok
    // would take. Selecting a row changes just the path, while a double click goes into the
    // folder.
    auto* panel = Named(new QWidget, QStringLiteral("SelecDir"));
    auto* l = new QGridLayout(panel);
    TheResults = Named(new QLineEdit, QStringLiteral("TheResults"));
    TheResults->setProperty("DataText", true);
    l->addWidget(TheResults, 0, 0, 1, 2);
    auto* dirs = Named(new QGroupBox, QStringLiteral("DirF"), T::DirectoryFrame);
    auto* dl = new QVBoxLayout(dirs);
    Dirs = Named(new QListWidget, QStringLiteral("Dirs"));
    Dirs->setProperty("DataText", true);
    dl->addWidget(Dirs);
    l->addWidget(dirs, 1, 0);
    auto* unit = Named(new QGroupBox, QStringLiteral("Unitf"), T::UnitFrame);
    auto* ul = new QGridLayout(unit);
    UnitType = new QButtonGroup(this);
    auto* drive = Named(new QRadioButton, QStringLiteral("UnitType_0"), T::DriveOption);
    auto* url = Named(new QRadioButton, QStringLiteral("UnitType_1"), T::UrlOption);
    UnitType->addButton(drive, 0);
    UnitType->addButton(url, 1);
    drive->setChecked(true);
    Drive = Named(new QComboBox, QStringLiteral("Drive"));
    Drive->setProperty("DataText", true);
    // The drives are added before the signals are connected, so the first one becoming current
    // does not yet call setFolderList.
    for (const QFileInfo& d : QDir::drives())
        Drive->addItem(d.absoluteFilePath());
    Url = Named(new QLineEdit, QStringLiteral("Url"));
    UrlOk = Named(new QPushButton, QStringLiteral("UrlOk"), T::Ok);
    // Stays hidden until the address text changes; UrlOk_Click hides it again.
    UrlOk->hide();
    ul->addWidget(drive, 0, 0);
    ul->addWidget(Drive, 0, 1);
    ul->addWidget(url, 1, 0);
    ul->addWidget(Url, 1, 1);
    ul->addWidget(UrlOk, 1, 2);
    ul->setRowStretch(2, 1);
    l->addWidget(unit, 1, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton, QStringLiteral("SelecDirOk"), T::Ok);
    auto* cancel = Named(new QPushButton, QStringLiteral("SelecDirCancel"), T::Cancel);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    l->addLayout(buttons, 2, 0, 1, 2);
    l->setRowStretch(1, 1);
    l->setColumnStretch(0, 1);

    // The full path is built before setFolderList clears the list and so deletes the item. For the
    // ".." row, absolutePath() in setFolderList resolves the path to the parent folder.
    connect(Dirs, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        setFolderList(QDir(dirsPath_).absoluteFilePath(item->text()), true);
    });
    // cleanPath resolves the dots: in D:/a/b the row ".." gives D:/a. An empty text, as when the
    // list has no current row, is skipped so that it does not change the path.
    connect(Dirs, &QListWidget::currentTextChanged, this, [this](const QString& entry) {
        if (!entry.isEmpty())
            TheResults->setText(QDir::cleanPath(QDir(dirsPath_).absoluteFilePath(entry)));
    });
    // While the address option is set, a newly chosen drive is not listed; a click on the drive
    // option does that through UrlOk_Click.
    connect(Drive, &QComboBox::currentTextChanged, this, [this](const QString& d) {
        if (UnitType->checkedId() == 0)
            setFolderList(d, true);
    });
    connect(Url, &QLineEdit::textChanged, this, [this] { UrlOk->show(); });
    connect(UnitType, &QButtonGroup::idClicked, this, [this] { UrlOk_Click(); });
    connect(UrlOk, &QPushButton::clicked, this, [this] { UrlOk_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { SelecDirOk_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { SelecDirCancel_Click(); });
    return panel;
}

// Lists the subfolders of path and makes it the current folder, or says why it cannot. The drive
// flag affects just the wording of the failure; for an address, text containing "//" gets a
// message of its own.
void ReportGenerate::setFolderList(const QString& path, bool drive)
{
    const QDir dir(path);
    // An empty path is tested separately because QDir takes it as the program's working folder,
    // which would pass the other two tests.
    if (path.isEmpty() || !dir.exists() || !dir.isReadable()) {
        // The list keeps the folder it showed.
        if (drive)
            ctx_.prompt.inform(ctx_.texts.Strings(T::CantReadDirectory).arg(path));
        else if (path.contains(QStringLiteral("//")))
            ctx_.prompt.inform(ctx_.texts.Strings(T::UrlSlashes));
        else
            ctx_.prompt.inform(ctx_.texts.Strings(T::CantAccessUrl).arg(path));
        return;
    }
    dirsPath_ = dir.absolutePath();
    Dirs->clear();
    // A root has no parent, so it gets no row for going up.
    if (!dir.isRoot())
        Dirs->addItem(QStringLiteral(".."));
    Dirs->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    // Until a row is chosen, the folder itself is the result.
    TheResults->setText(dirsPath_);
}

void ReportGenerate::ChangeDir_Click()
{
    // The folder meant for the report: the panel opens on it, or on the reports folder.
    const QString start = writeStart(!SaveArea->text().isEmpty() ? SaveArea->text()
                                     : ctx_.reportsFolder        ? ctx_.reportsFolder()
                                                                 : QString());
    // A typed address comes first while its option is set, then the start folder if it exists,
    // then the chosen drive. If setFolderList refuses the path, the panel still opens, with the
    // folder it showed before.
    if (UnitType->checkedId() == 1 && !Url->text().isEmpty())
        setFolderList(Url->text(), false);
    else if (QDir(start).exists())
        setFolderList(start, true);
    else
        setFolderList(Drive->currentText(), true);
    UrlOk->hide();
    DisableEditing();
    showPage(FolderPage);
}

// Serves the button and a click on either option, so changing the option at once lists the place
// that now applies.
void ReportGenerate::UrlOk_Click()
{
    UrlOk->hide();
    if (UnitType->checkedId() == 0)
        setFolderList(Drive->currentText(), true);
    else
        setFolderList(Url->text(), false);
}

// The path goes into SaveArea before Describe runs; after that the panel closes the way Cancel
// does.
void ReportGenerate::SelecDirOk_Click()
{
    SaveArea->setText(TheResults->text());
    Describe();
    SelecDirCancel_Click();
}

// SaveArea needs no restoring, because browsing changes dirsPath_ and TheResults but not SaveArea.
void ReportGenerate::SelecDirCancel_Click()
{
    showPage(EditorPage);
    EnableEditing();
}

// ---- Help panel ----

QWidget* ReportGenerate::buildHelpPanel()
{
    auto* panel = Named(new QWidget, QStringLiteral("HelpVieWP"));
    auto* l = new QVBoxLayout(panel);
    HelpTextr = Named(new QPlainTextEdit, QStringLiteral("HelpTextr"));
    HelpTextr->setReadOnly(true);
    HelpTextr->setProperty("DataText", true);
    l->addWidget(HelpTextr, 1);
    auto* ok = Named(new QPushButton, QStringLiteral("Helpok"), T::Ok);
    l->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] { showPage(EditorPage); });
    return panel;
}

// Joins the texts from HelpFirstLine to HelpLastLine, both included, one line each. They are
// looked up at every call, so the panel holds no text of its own to keep up to date.
void ReportGenerate::Help_Click()
{
    QStringList lines;
    for (int n = T::HelpFirstLine; n <= T::HelpLastLine; ++n)
        lines << ctx_.texts.Strings(n);
    HelpTextr->setPlainText(lines.join(QStringLiteral("\r\n")));
    showPage(HelpPage);
}

// ---- Pages and editing ----

void ReportGenerate::showPage(Page page)
{
    // The value of page is used as the index in the stack, so the pages have to be added to pages_
    // in the order of the Page values.
    pages_->setCurrentIndex(int(page));
    // The folder, graph and variable panels open over the editor, counted by how deep they were opened
    // and captioned below with their tool tip; every other page closes them. The caption above would be
    // the panel's design name and depth, which says nothing to a user: it stays empty and hidden.
    const bool overEditor = page == FolderPage || page == GraphPage || page == VariablePage;
    // From the editor, the graph panel gives depth 1, and another such panel opened from there
    // gives 2. The count stops at 99.
    PanelDepth = overEditor ? std::min(PanelDepth + 1, 99) : 0;
    QWidget* panel = pages_->currentWidget();
    InfosName[1]->setText(overEditor && panel ? panel->toolTip() : QString());
    InfosName[0]->setVisible(false);
    InfosName[1]->setVisible(overEditor && !InfosName[1]->text().isEmpty());
}

int ReportGenerate::currentPage() const { return pages_->currentIndex(); }

// Locks the editor's inputs while the graph or folder panel is open. A panel that calls this has
// to call EnableEditing on every way out; the graph and folder panels do so through their Cancel
// handlers, which Ok uses too.
void ReportGenerate::DisableEditing()
{
    for (QWidget* w : std::initializer_list<QWidget*>{DiagramListDel, DiagramListAdd, ChangeDir, Cancel, TempletFileBrows,
                                                      Multireport, SaveReport, TempletFileName, ReportName, VariableList,
                                                      DiagramList, SaveArea})
        w->setEnabled(false);
    MNUGenerate->setEnabled(false);
}

void ReportGenerate::EnableEditing()
{
    for (QWidget* w : std::initializer_list<QWidget*>{DiagramListAdd, ChangeDir, Cancel, TempletFileBrows, Multireport,
                                                      SaveReport, TempletFileName, ReportName, VariableList, DiagramList,
                                                      SaveArea})
        w->setEnabled(true);
    // "Del" waits for a row of the graph list to be clicked again.
    DiagramListDel->setEnabled(false);
    // Generating needs a template, so this entry is enabled just when the name in the box leads to
    // an existing file; a folder does not count.
    MNUGenerate->setEnabled(QFileInfo(templatePath(TempletFileName->text())).isFile());
}

}  // namespace kr7
