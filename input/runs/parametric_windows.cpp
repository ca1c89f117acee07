#include "input/runs/parametric_windows.h"

#include "input/runs/cells_to_sheet.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/background_run.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/project/input_ranges.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/charts/bar_chart.h"
#include "output/office/workbook.h"

#include <QAbstractAxis>
#include <QChart>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

enum ParamText {
    BuildingCaption = 6047,
    UnitCaption = 6048,
    SystemChoiceText = 6049,
    ChooseSystemText = 6050,
    ParameterChoiceText = 6051,
    MinText = 6052,
    MaxText = 6053,
    StepText = 6054,
    DiagramText = 6055,
    DrawText = 6056,
    ExcelText = 6057,
    AnalysisOneText = 6058,
    AnalysisOneOfText = 6059,
    AnalysisUText = 6060,
    FirstParameterText = 6061,  // five
    YearKWhUnitText = 9725,     // "[kWh/år]", the unit of the sheet's result columns
    ProducedText = 6066,        // three
    CurrentOneText = 6069,
    KindText = 6070,
    ChangeValuesText = 6071,
    CurrentOfText = 6072,
    NeedsText = 6073,
    NeedsNoneText = 6074,
    NoStudyText = 6075,
    NoOutputText = 6076,
    ParamNotWrittenText = 6077,
    WorkbookFilterText = 6078,
    ParamCancelText = 15,  // "Avbryt"
    CurrentText = 2478,
    StopText = 5131,
    SolarProducedText = 4581,
    NoCollectorText = 4582,  // and where to add one
    TooManyStepsText = 4584,
};

// The uses of a unit's three columns in the solar collector's displays of every unit.
constexpr int UseTexts[] = {4346, 4347, 4348};
constexpr int EnergyAxisText = 2101;
// The chart's least height, and the part of its height that is not the value axis (with a margin).
constexpr int ChartHeight = 300;
constexpr int ChartBesidesTheAxis = 140;

// The outputs' names: "Totalt", "Radiator", "Ventilation", "Tappvarmvatten".
int OutputText(int output)
{
    constexpr int texts[] = {4349, 2892, 4347, 79};
    return texts[std::size_t(std::clamp(output, 1, 4) - 1)];
}


}  // namespace

ParametricWindow::ParametricWindow(ParametricContext context, int caption, QWidget* parent)
    : QDialog(parent), c_(std::move(context))
{
    setProperty("Tag", caption);
    fields_ = new NumberFields(c_.prompt, c_.texts, this);
    run_ = new BackgroundRun(this);
}

ParametricWindow::~ParametricWindow()
{
    // A run still going on ends before the window's context goes.
    delete run_;
}

void ParametricWindow::showEvent(QShowEvent* event)
{
    SetFormLanguageTexts(*this, c_.texts);
    QDialog::showEvent(event);
    // The texts of another language, or another project's units, may need more room than the last
    // opening left the window; once shown, since showing puts back the size it had.
    QTimer::singleShot(0, this, [this] {
        if (layout())
            layout()->activate();
        resize(size().expandedTo(sizeHint()));
    });
}

void ParametricWindow::addRange(QGridLayout* grid, int row)
{
    const struct {
        const char* label;
        const char* box;
        int text;
        const char* design;
    } range[] = {{"LabelMin", "ParamMin", MinText, "0"}, {"LabelMax", "ParamMax", MaxText, "10"}, {"LabelStep", "ParamStep", StepText, "1"}};
    QLineEdit** boxes[] = {&ParamMin, &ParamMax, &ParamStep};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(Named(new QLabel(this), QString::fromLatin1(range[i].label), range[i].text), row, 2 * i);
        *boxes[i] = Named(new QLineEdit(QString::fromLatin1(range[i].design), this), QString::fromLatin1(range[i].box));
        (*boxes[i])->setMaximumWidth(90);
        grid->addWidget(*boxes[i], row, 2 * i + 1);
        // The range is the user's: any number is taken (a range of more steps than a study takes is refused by Rita).
        fields_->addHeld(*boxes[i], range[i].text, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    }
}

void ParametricWindow::fitChoicesToTheirTexts()
{
    // A choice's longest item shows whole in either language.
    for (QComboBox* box : findChildren<QComboBox*>())
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void ParametricWindow::loadRange()
{
    const std::pair<QLineEdit*, const char*> design[] = {{ParamMin, "0"}, {ParamMax, "10"}, {ParamStep, "1"}};
    for (const auto& [box, text] : design) {
        const QSignalBlocker block(box);
        box->setText(QString::fromLatin1(text));
    }
    table_ = parametric::ResultTable();
    showTable();
}

void ParametricWindow::addChartAndButtons(QVBoxLayout* top, const std::function<void()>& draw,
                                          const std::function<void()>& rangeChanged)
{
    ParamChart = new charts::BarChartView(this);
    ParamChart->setObjectName(QStringLiteral("ParamChart"));
    ParamChart->setMinimumSize(600, ChartHeight);
    top->addWidget(ParamChart, 1);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    top->addWidget(Progress);
    auto* buttons = new QHBoxLayout;
    Draw = Named(new QPushButton(this), QStringLiteral("Draw"), DrawText);
    Stop = Named(new QPushButton(this), QStringLiteral("Stop"), StopText);
    Stop->setEnabled(false);
    EXCEL = Named(new QPushButton(this), QStringLiteral("EXCEL"), ExcelText);
    Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), ParamCancelText);
    buttons->addWidget(Draw);
    buttons->addWidget(Stop);
    buttons->addWidget(EXCEL);
    buttons->addStretch(1);
    buttons->addWidget(Cancel);
    top->addLayout(buttons);
    connect(Draw, &QPushButton::clicked, this, draw);
    connect(Stop, &QPushButton::clicked, this, [this] { Stop_Click(); });
    connect(EXCEL, &QPushButton::clicked, this, [this] { EXCEL_Click(); });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(run_, &BackgroundRun::progressed, Progress, &QProgressBar::setValue);
    connect(run_, &BackgroundRun::itemDone, this, [this](int i) { stepIn(i); });
    for (QLineEdit* box : {ParamMin, ParamMax, ParamStep})
        connect(box, &QLineEdit::textChanged, this, rangeChanged);
}

void ParametricWindow::startRun(std::vector<ParametricCase> cases, StepFill fill, std::function<void()> ended)
{
    // A second Draw, the export and the closing wait for the run's end; Stop is the way out. The range,
    // the diagram and the unit choices wait too: they rebuild the tables the running steps fill.
    lockedDuringRun_.clear();
    QList<QWidget*> locked{Draw, EXCEL, Cancel};
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            locked << w;
    for (QWidget* w : locked)
        if (w->isEnabled()) {
            w->setEnabled(false);
            lockedDuringRun_.emplace_back(w);
        }
    Stop->setEnabled(true);
    Progress->setValue(0);
    setCursor(Qt::BusyCursor);
    fill_ = std::move(fill);
    arrived_ = std::make_shared<std::vector<ParametricStep>>(cases.size());
    in_.assign(cases.size(), false);
    filled_ = 0;
    // The chart shows the run's own tables from its start, every step at 0 until it is in, also when
    // the first step to end is not the first one.
    showTable();
    auto steps = std::make_shared<std::vector<ParametricCase>>(std::move(cases));
    auto done = std::make_shared<std::vector<ParametricStep>>();
    run_->start(
        [this, steps, done, arrived = arrived_] {
            *done = c_.run(
                std::move(*steps), run_->cancelFlag(), [this](int percent) { run_->report(percent); },
                [this, arrived](std::size_t i, const ParametricStep& step) {
                    if (i >= arrived->size())
                        return;
                    (*arrived)[i] = step;
                    run_->reportItem(int(i));
                });
        },
        [this, done, ended = std::move(ended)] {
            unsetCursor();
            for (const QPointer<QWidget>& w : lockedDuringRun_)
                if (w)
                    w->setEnabled(true);
            lockedDuringRun_.clear();
            Stop->setEnabled(false);
            for (std::size_t i = 0; i < done->size(); ++i)
                fill_(i, (*done)[i]);
            arrived_.reset();
            in_.clear();
            showTable();
            if (ended)
                ended();
        });
}

void ParametricWindow::stepIn(int index)
{
    if (!arrived_ || index < 0 || std::size_t(index) >= in_.size())
        return;
    in_[std::size_t(index)] = true;
    const std::size_t before = filled_;
    while (filled_ < in_.size() && in_[filled_]) {
        fill_(filled_, (*arrived_)[filled_]);
        ++filled_;
    }
    if (filled_ != before)
        showTable();
}

void ParametricWindow::Stop_Click() { run_->stop(); }

void ParametricWindow::reject()
{
    if (!run_->running())
        QDialog::reject();
}

void ParametricWindow::closeEvent(QCloseEvent* event)
{
    if (run_->running())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

bool ParametricWindow::stepsAccepted() const
{
    if (parametric::StepCount(value(ParamMin), value(ParamMax), value(ParamStep)) <= parametric::MaxSteps)
        return true;
    c_.prompt.message(c_.texts.Strings(TooManyStepsText).arg(parametric::MaxSteps), Buttons::Ok, Icon::Exclamation);
    return false;
}

float ParametricWindow::value(QLineEdit* box) const { return float(fields_->value(box).value_or(0.0)); }

std::vector<float> ParametricWindow::steps() const
{
    return parametric::StepValues(value(ParamMin), value(ParamMax), value(ParamStep));
}

void ParametricWindow::showTable()
{
    // Each series' bars in a colour of their own, so that the series can be told apart.
    static const QColor colours[] = {QColor(230, 80, 70),  QColor(70, 120, 220), QColor(70, 180, 90),
                                     QColor(240, 170, 40), QColor(150, 90, 190), QColor(40, 170, 180)};
    charts::BarChartSpec spec;
    spec.stacked = false;
    spec.valueAxisTitle = valueAxisTitle();
    // The steps along the axis under the parameter's name and unit, written as numbers of the locale
    // (0,5, not the table's " .5 ").
    spec.categoryAxisTitle = (exportName() + QLatin1Char(' ') + exportUnit()).trimmed();
    const parametric::ResultTable& table = shownTable();
    const QLocale locale = QLocale::system();
    for (int i = 1; i < table.rows(); ++i) {
        const QString step = table.at(i, 0).toString().trimmed();
        bool number = false;
        const double x = step.toDouble(&number);
        spec.categories << (number ? locale.toString(x, 'g', 7) : step);
    }
    for (int k = 1; k < table.columns(); ++k) {
        charts::BarSeries s;
        s.name = seriesCaption(table, k);
        s.fill = charts::Fill{true, 16, Qt::black, colours[std::size_t(k - 1) % std::size(colours)]};
        // The tables keep Wh per m² of floor; the chart shows kWh per m² of floor, as the results do.
        for (int i = 1; i < table.rows(); ++i)
            s.values.push_back(table.at(i, k).toDouble() / 1000);
        spec.series.push_back(s);
    }
    ParamChart->setSpec(spec);
    // The value axis's title is written along the axis and cut off where the axis ends: the chart is made
    // tall enough for it to show whole (the category labels, the parameter's title and the chart's margins
    // take about 110 px of the chart's height besides the axis).
    if (const QChart* chart = ParamChart->chart())
        if (const QList<QAbstractAxis*> axes = chart->axes(Qt::Vertical); !axes.isEmpty()) {
            const int title = QFontMetrics(axes.first()->titleFont()).horizontalAdvance(spec.valueAxisTitle);
            ParamChart->setMinimumHeight(std::max(ChartHeight, title + ChartBesidesTheAxis));
        }
}

QStringList ParametricWindow::exportCaptions() const
{
    QStringList captions;
    for (int k = 1; k < exportTable().columns(); ++k)
        captions << c_.texts.Strings(ProducedText);
    return captions;
}

QStringList ParametricstudiesPrimHeat::exportCaptions() const
{
    const parametric::ResultTable& table = exportTable();
    const int columns = table.columns() - 1;
    QStringList captions;
    if (display_ < 0) {
        for (int k = 1; k <= columns; ++k)
            captions << seriesCaption(table, k);
        return captions;
    }
    for (int k = 1; k <= std::min(columns, display_ == 1 ? 6 : 1); ++k)
        captions << c_.texts.Strings(ProducedText);
    return captions;
}

bool ParametricWindow::EXCEL_Click()
{
    if (!fields_->checkAll())
        return false;
    office::Workbook book;
    office::Sheet& sheet = book.addSheet(exportName().left(31));
    multirun::Cells cells = parametric::ExportCells(exportName(), exportUnit(), value(ParamMin), value(ParamMax),
                                                    value(ParamStep), exportTable(), exportCaptions(),
                                                    c_.project().building.Kr_Totalyta, c_.texts.Strings(YearKWhUnitText));
    // Under its heading, the row before the figures names the quantity a column holds.
    const QStringList quantities = exportQuantities();
    for (int c = 0; c < quantities.size(); ++c)
        cells.push_back({3, 2 + c, quantities[c], false, {}});
    WriteCells(sheet, cells);
    sheet.setColumnWidth(1, 15);
    const std::optional<QString> written = office::SaveWorkbookAs(
        book, c_.prompt, {c_.texts.Strings(ExcelText), c_.folder, exportName() + QStringLiteral(".xlsx"), c_.texts.Strings(WorkbookFilterText)},
        c_.texts.Strings(FileExistsQuestionText), [this](const QString&, const QString& error) {
            c_.prompt.message(c_.texts.Strings(ParamNotWrittenText).arg(error), Buttons::Ok, Icon::Exclamation);
        });
    if (!written)
        return false;
    if (c_.openDocument)
        c_.openDocument(*written);
    return true;
}

// ---- The building study ----

ParametricstudiesGenerell::ParametricstudiesGenerell(ParametricContext context, QWidget* parent)
    : ParametricWindow(std::move(context), BuildingCaption, parent)
{
    setObjectName(QStringLiteral("ParametricstudiesGenerell"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(this), QStringLiteral("AnalysLabel_0"), SystemChoiceText), 0, 0, 1, 2);
    Analys = Named(new QComboBox(this), QStringLiteral("Analys"));
    grid->addWidget(Analys, 0, 2, 1, 4);
    AnalysLabel_1 = Named(new QLabel(this), QStringLiteral("AnalysLabel_1"), ChooseSystemText);
    grid->addWidget(AnalysLabel_1, 1, 0, 1, 2);
    SystemNr = Named(new QComboBox(this), QStringLiteral("SystemNr"));
    SystemNr->setProperty("DataText", true);
    grid->addWidget(SystemNr, 1, 2, 1, 4);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label14"), ParameterChoiceText), 2, 0, 1, 2);
    Variablelista = Named(new QComboBox(this), QStringLiteral("Variablelista"));
    grid->addWidget(Variablelista, 2, 2, 1, 2);
    Sortdescr = Named(new QLabel(QStringLiteral("-"), this), QStringLiteral("Sortdescr"));
    Actval = Named(new QLabel(this), QStringLiteral("Actval"));
    grid->addWidget(Sortdescr, 2, 4);
    grid->addWidget(Actval, 2, 5);
    addRange(grid, 3);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Diagrphsell"), DiagramText), 4, 0, 1, 2);
    Diagrphsel = Named(new QComboBox(this), QStringLiteral("Diagrphsel"));
    grid->addWidget(Diagrphsel, 4, 2, 1, 4);
    top->addLayout(grid);
    addChartAndButtons(top, [this] { Draw_Click(); }, [this] { RitaRutor(); });
    fitChoicesToTheirTexts();
    connect(Diagrphsel, &QComboBox::currentIndexChanged, this, [this] { RitaRutor(); });
    connect(Analys, &QComboBox::currentIndexChanged, this, [this] { Analys_Click(); });
    connect(SystemNr, &QComboBox::activated, this, [this](int i) { SystemNr_Change_ValueChange(i); });
    connect(Variablelista, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i == 0) {
            Sortdescr->setText(QStringLiteral("[-]"));
            Actval->setText(c_.texts.Strings(CurrentOneText));
        }
    });
}

void ParametricstudiesGenerell::Form_Load()
{
    // Avbryt and the close box unload the window: every opening loads it afresh.
    second_ = parametric::ResultTable();
    loadRange();
    const QSignalBlocker block(Diagrphsel);
    {
        const QSignalBlocker blockAnalys(Analys);
        Analys->clear();
        Analys->addItem(c_.texts.Strings(c_.project().heatProduction.NrOfUnits < 2 ? AnalysisOneText : AnalysisOneOfText));
        Analys->addItem(c_.texts.Strings(AnalysisUText));
    }
    Variablelista->clear();
    for (int k = 0; k < 5; ++k)
        Variablelista->addItem(c_.texts.Strings(FirstParameterText + k));
    Variablelista->setCurrentIndex(0);
    Sortdescr->setText(QStringLiteral("[-]"));
    Actval->setText(c_.texts.Strings(CurrentOneText));
    {
        const QSignalBlocker blockAnalys(Analys);
        Analys->setCurrentIndex(0);
    }
    Analys_Click();
    Diagrphsel->clear();
    for (int k = 0; k < 3; ++k)
        Diagrphsel->addItem(c_.texts.Strings(ProducedText + k));
    Diagrphsel->setCurrentIndex(0);
    RitaRutor();
}

void ParametricstudiesGenerell::Analys_Click()
{
    const Primärenergi& heat = c_.project().heatProduction;
    const bool choice = Analys->currentIndex() == 0 && heat.NrOfUnits > 1;
    if (choice) {
        const QSignalBlocker block(SystemNr);
        SystemNr->clear();
        for (int u = 1; u <= heat.NrOfUnits; ++u) {
            const auto unit = u <= heat.UnitNr ? heat.Unit(u) : nullptr;
            SystemNr->addItem(unit ? unit->Name : QString());
        }
        SystemNr->setCurrentIndex(-1);
        chosenSystem = -1;
    }
    AnalysLabel_1->setVisible(choice);
    SystemNr->setVisible(choice);
}

void ParametricstudiesGenerell::SystemNr_Change_ValueChange(int index) { chosenSystem = index; }

const parametric::ResultTable& ParametricstudiesGenerell::shownTable() const
{
    return Diagrphsel->currentIndex() == 1 ? second_ : table_;
}

void ParametricstudiesGenerell::RitaRutor()
{
    if (!(value(ParamStep) > 0))
        return;
    parametric::BuildingTables t =
        parametric::MakeBuildingTables(value(ParamMin), value(ParamMax), value(ParamStep), std::max(0, Diagrphsel->currentIndex()));
    table_ = std::move(t.result);
    second_ = std::move(t.second);
    showTable();
}

QString ParametricstudiesGenerell::exportName() const { return Variablelista->currentText(); }
QString ParametricstudiesGenerell::exportUnit() const { return Sortdescr->text(); }

bool ParametricstudiesGenerell::Draw_Click()
{
    if (!fields_->checkAll() || !(value(ParamStep) > 0) || !stepsAccepted())
        return false;
    RitaRutor();
    // Every step's row reads 0 until that step has run, also the rows a stop leaves out.
    for (parametric::ResultTable* t : {&table_, &second_})
        for (int i = 1; i < t->rows(); ++i)
            for (int k = 1; k < t->columns(); ++k)
                t->at(i, k) = 0.0;
    const int parameter = Variablelista->currentIndex();
    const int diagram = std::max(0, Diagrphsel->currentIndex());
    std::vector<ParametricCase> cases;
    for (float x : steps()) {
        ParametricCase c;
        c.project = std::make_unique<ProjectModel>(c_.project());
        parametric::ApplyStep(*c.project, c.corrections, parameter, x, c_.dayType());
        cases.push_back(std::move(c));
    }
    startRun(std::move(cases), [this, diagram](std::size_t i, const ParametricStep& step) {
        const int row = int(i) + 1;
        if (row >= table_.rows())
            return;
        for (int k = 1; k <= 5; ++k)
            table_.at(row, k) = 0.0;
        if (!step.results)
            return;
        const ResultatClass& r = step.results->CalcResult;
        const FysikalPtr quantities0[] = {r.HeatBatt(), r.HeatRad(), r.CoolTotal(), r.CoolBatt(), r.ElTotal()};
        const FysikalPtr quantities1[] = {r.TotalHeat(), r.CoolTotal(), r.ElTotal(), r.AuxPart(), r.LightPart()};
        for (int k = 1; k <= 5; ++k) {
            const FysikalPtr& q = diagram == 0 ? quantities0[k - 1] : quantities1[k - 1];
            table_.at(row, k) = q ? double(q->Ene(0)) : 0.0;
        }
    }, [this] {
        // The steps ran on copies; the open project is calculated once more as it stands, so that its
        // results are its own also when they were older than its last change.
        if (c_.recalculate)
            c_.recalculate(QStringLiteral("Parametric studie generell"), true);
    });
    return true;
}

// The result table names its series by the result quantities they hold ("HeatBatt", "TotalHeat.Ene(0)"):
// the legend gives each the quantity's own name in the program's language.
QString ParametricstudiesGenerell::seriesCaption(const parametric::ResultTable& table, int k) const
{
    const QString name = table.at(0, k).toString();
    const ResultatClass names(c_.texts);
    using Q = ResultatClass::Quantity;
    static const std::pair<const char*, Q> quantities[] = {
        {"HeatBatt", Q::HeatBatt}, {"HeatRad", Q::HeatRad},     {"CoolTotal", Q::CoolTotal}, {"CoolBatt", Q::CoolBatt},
        {"ElTotal", Q::ElTotal},   {"TotalHeat", Q::TotalHeat}, {"AuxPart", Q::AuxPart},     {"LightPart", Q::LightPart}};
    const QString key = name.section(QLatin1Char('.'), 0, 0);
    for (const auto& [series, q] : quantities)
        if (key == QLatin1String(series))
            if (const FysikalPtr f = names.quantity(q))
                return f->Namn();
    return name;
}

// The sheet holds every series the study worked out, as the chart shows them: the heating coil alone
// says nothing of a dwelling heated by radiators. Each column is named, in the row above its figures,
// by its quantity as the chart's legend names it.
QStringList ParametricstudiesGenerell::exportQuantities() const
{
    const parametric::ResultTable& table = exportTable();
    QStringList quantities;
    for (int k = 1; k < table.columns(); ++k)
        quantities << seriesCaption(table, k);
    return quantities;
}

// The steps' figures are the quantities' year energies per m² of floor, as the result model keeps them.
QString ParametricstudiesGenerell::valueAxisTitle() const { return c_.texts.Strings(EnergyAxisText); }

// ---- The heat-production unit study ----

ParametricstudiesPrimHeat::ParametricstudiesPrimHeat(ParametricContext context, QWidget* parent)
    : ParametricWindow(std::move(context), UnitCaption, parent)
{
    setObjectName(QStringLiteral("ParametricstudiesPrimHeat"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(this), QStringLiteral("AnalysLabel_0"), KindText), 0, 0, 1, 2);
    auto* analys = Named(new QComboBox(this), QStringLiteral("Analys"));
    grid->addWidget(analys, 0, 2, 1, 4);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("AnalysLabel_1"), ChooseSystemText), 1, 0, 1, 2);
    SystemNr = Named(new QComboBox(this), QStringLiteral("SystemNr"));
    SystemNr->setProperty("DataText", true);
    grid->addWidget(SystemNr, 1, 2, 1, 2);
    Selectedsys = Named(new QLabel(this), QStringLiteral("Selectedsys"));
    Selectedsys->setProperty("DataText", true);
    grid->addWidget(Selectedsys, 1, 4, 1, 2);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label14"), ParameterChoiceText), 2, 0, 1, 2);
    Variablelista = Named(new QComboBox(this), QStringLiteral("Variablelista"));
    Variablelista->setProperty("DataText", true);
    grid->addWidget(Variablelista, 2, 2, 1, 2);
    Actval[0] = Named(new QLabel(this), QStringLiteral("Actval_0"));
    Actval[0]->setProperty("DataText", true);
    ParamValue = Named(new QLineEdit(QStringLiteral("-"), this), QStringLiteral("ParamValue"));
    ParamValue->setReadOnly(true);
    ParamValue->setProperty("DataText", true);
    Actval[1] = Named(new QLabel(this), QStringLiteral("Actval_1"));
    Actval[1]->setProperty("DataText", true);
    grid->addWidget(Actval[0], 3, 0, 1, 2);
    grid->addWidget(ParamValue, 3, 2);
    grid->addWidget(Actval[1], 3, 3);
    addRange(grid, 4);
    Sortdescr = Named(new QLabel(this), QStringLiteral("Sortdescr"));
    Sortdescr->setProperty("DataText", true);
    grid->addWidget(Sortdescr, 5, 0, 1, 6);
    auto* outputs = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        ShowOption[i] = Named(new QCheckBox(this), QStringLiteral("ShowOption_%1").arg(i), OutputText(i + 1));
        outputs->addWidget(ShowOption[i]);
    }
    outputs->addStretch(1);
    grid->addLayout(outputs, 6, 0, 1, 6);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Diagrphsell"), DiagramText), 7, 0, 1, 2);
    Diagrphsel = Named(new QComboBox(this), QStringLiteral("Diagrphsel"));
    grid->addWidget(Diagrphsel, 7, 2, 1, 4);
    top->addLayout(grid);
    Analys = analys;
    analys->addItem(QString());
    analys->setProperty("DataText", true);
    NoStud = Named(new QLabel(this), QStringLiteral("NoStud"), NoStudyText);
    NoStud->hide();
    top->addWidget(NoStud);
    // Told while the system holds no solar collector, whose displays the diagram choice offers.
    NoDo = Named(new QFrame(this), QStringLiteral("NoDo"));
    auto* noDo = new QVBoxLayout(NoDo);
    noDo->setContentsMargins(0, 0, 0, 0);
    noDo->addWidget(Named(new QLabel(NoDo), QStringLiteral("NoDoText_0"), NoCollectorText));
    noDo->addWidget(Named(new QLabel(NoDo), QStringLiteral("NoDoText_1"), NoCollectorText + 1));
    top->addWidget(NoDo);
    addChartAndButtons(top, [this] { Draw_Click(); }, [this] { RitaRutor(); });
    fitChoicesToTheirTexts();
    // Another unit brings its own parameters at once, so that a parameter is never varied under the
    // name of another unit's.
    connect(SystemNr, &QComboBox::currentIndexChanged, this, [this](int i) {
        chosenUnit = i + 1;
        Selectedsys->setText(SystemNr->currentText());
        Analys_Click();
    });
    connect(analys, &QComboBox::currentIndexChanged, this, [this] { Analys_Click(); });
    connect(Variablelista, &QComboBox::currentIndexChanged, this, [this] { Variablelista_Click(); });
    // Choosing the parameter already chosen names it too.
    connect(Variablelista, &QComboBox::activated, this, [this] { Variablelista_Click(); });
    connect(Diagrphsel, &QComboBox::currentIndexChanged, this, [this] { RitaRutor(); });
}

void ParametricstudiesPrimHeat::Analys_Click()
{
    const Primärenergi& heat = c_.project().heatProduction;
    const auto unit = chosenUnit >= 1 && chosenUnit <= heat.UnitNr ? heat.Unit(chosenUnit) : nullptr;
    const QSignalBlocker block(Variablelista);
    const QSignalBlocker blockDiagram(Diagrphsel);
    Variablelista->clear();
    Diagrphsel->clear();
    if (unit && Analys->currentIndex() == 0) {
        for (int p = 1; p <= unit->PreTextNr; ++p)
            Variablelista->addItem(unit->ParameterLabel(p, c_.texts));
        // A solar collector shows its own energy, every unit's, or every unit's added up.
        if (unit->Heater_TypeNr == 3) {
            Diagrphsel->addItem(c_.texts.Strings(SolarProducedText));
            Diagrphsel->addItem(c_.texts.Strings(ProducedText + 1));
            Diagrphsel->addItem(c_.texts.Strings(ProducedText + 2));
            Diagrphsel->setCurrentIndex(0);
        }
    }
    Variablelista->setCurrentIndex(Variablelista->count() > 0 ? 0 : -1);
    Variablelista_Click();
}

void ParametricstudiesPrimHeat::Form_Load()
{
    // Avbryt and the close box unload the window: every opening loads it afresh, no output ticked.
    outputs_ = 0;
    display_ = -1;
    second_ = parametric::ResultTable();
    loadRange();
    for (QCheckBox* box : ShowOption)
        box->setChecked(false);
    NoStud->hide();
    const Primärenergi& heat = c_.project().heatProduction;
    Analys->setItemText(0, c_.texts.Strings(ChangeValuesText));
    {
        const QSignalBlocker block(SystemNr);
        SystemNr->clear();
        for (int u = 1; u <= heat.UnitNr; ++u) {
            const auto unit = heat.Unit(u);
            SystemNr->addItem(unit ? unit->Name : QString());
        }
        SystemNr->setVisible(heat.UnitNr > 1);
        if (QWidget* label = findChild<QWidget*>(QStringLiteral("AnalysLabel_1")))
            label->setVisible(heat.UnitNr > 1);
        SystemNr->setCurrentIndex(heat.UnitNr >= 1 ? 0 : -1);
    }
    // Unit 1 is chosen, with its parameters.
    chosenUnit = 1;
    Selectedsys->setText(SystemNr->currentText());
    {
        const QSignalBlocker block(Analys);
        Analys->setCurrentIndex(0);
    }
    Analys_Click();
    bool collector = false;
    for (int u = 1; u <= heat.UnitNr; ++u)
        if (const auto unit = heat.Unit(u))
            collector = collector || unit->Heater_TypeNr == 3;
    NoDo->setVisible(!collector);
    // The label says only that the value beside it is the current one until a parameter is chosen.
    Actval[0]->setText(c_.texts.Strings(CurrentText));
    RitaRutor();
}

void ParametricstudiesPrimHeat::Variablelista_Click()
{
    chosenParameter = Variablelista->currentIndex() + 1;
    const Primärenergi& heat = c_.project().heatProduction;
    const auto unit = chosenUnit >= 1 && chosenUnit <= heat.UnitNr ? heat.Unit(chosenUnit) : nullptr;
    if (!unit || chosenParameter < 1) {
        Actval[0]->clear();
        ParamValue->setText(QStringLiteral("-"));
        Actval[1]->clear();
        return;
    }
    Actval[0]->setText(c_.texts.Strings(CurrentOfText) + unit->ParameterLabel(chosenParameter, c_.texts) + QStringLiteral(" = "));
    const DynamicValue v = unit->ValueOf(chosenParameter);
    ParamValue->setText(v.isEmpty() ? QStringLiteral("-") : NumberFieldText(v.toDouble()));
    Actval[1]->setText(unit->ParameterUnit(chosenParameter, c_.texts));
}

void ParametricstudiesPrimHeat::RitaRutor()
{
    const int n = parametric::StepCount(value(ParamMin), value(ParamMax), value(ParamStep));
    if (!(value(ParamStep) > 0))
        Sortdescr->setText(c_.texts.Strings(NeedsNoneText));
    else if (n > parametric::MaxSteps)
        Sortdescr->setText(c_.texts.Strings(TooManyStepsText).arg(parametric::MaxSteps));
    else
        Sortdescr->setText(c_.texts.Strings(NeedsText).arg(n));
}

// The units' energies are Wh per m² of floor, as the heat-production model keeps them.
QString ParametricstudiesPrimHeat::valueAxisTitle() const { return c_.texts.Strings(EnergyAxisText); }

QString ParametricstudiesPrimHeat::exportName() const { return Variablelista->currentText(); }
QString ParametricstudiesPrimHeat::exportUnit() const { return Sortdescr->text(); }

bool ParametricstudiesPrimHeat::Draw_Click()
{
    std::vector<int> chosen;
    for (int i = 0; i < 4; ++i)
        if (ShowOption[i]->isChecked())
            chosen.push_back(i + 1);
    if (chosen.empty()) {
        c_.prompt.message(c_.texts.Strings(NoOutputText), Buttons::Ok, Icon::Exclamation);
        return false;
    }
    if (!fields_->checkAll() || !(value(ParamStep) > 0) || !stepsAccepted())
        return false;
    const Primärenergi& heat = c_.project().heatProduction;
    const auto unit = chosenUnit >= 1 && chosenUnit <= heat.UnitNr ? heat.Unit(chosenUnit) : nullptr;
    // A unit of kind 1 has no parameter to study. Told by the panel; whether the window is on the
    // screen does not decide it.
    const bool noStudy = !unit || unit->Heater_TypeNr == 1;
    NoStud->setVisible(noStudy);
    if (noStudy) {
        // Such a unit is calculated as it stands, with nothing changed, so the project's results are its
        // own; every step would calculate the same, so once is enough, and a range without steps
        // calculates nothing.
        if (unit && c_.recalculate && !steps().empty())
            c_.recalculate(QStringLiteral("Parametric studie primheat"), false);
        return false;
    }
    // A unit whose power mode has no such parameter calculates the same building at every step.
    NoStud->setVisible(unit->ValueOf(chosenParameter).isEmpty());
    // A solar collector's run shows the display chosen for it.
    display_ = unit->Heater_TypeNr == 3 ? std::max(0, Diagrphsel->currentIndex()) : -1;
    const int units = heat.UnitNr;
    const std::vector<float> xs = steps();
    // The column headings: the ticked outputs, or three uses of every unit.
    QStringList headings;
    if (display_ >= 1) {
        for (int u = 1; u <= units; ++u) {
            const auto each = heat.Unit(u);
            for (int text : UseTexts)
                headings << (each ? each->Name + QLatin1Char(' ') : QString()) + c_.texts.Strings(text);
        }
    } else {
        for (int output : chosen)
            headings << c_.texts.Strings(OutputText(output));
    }
    outputs_ = int(headings.size());
    for (parametric::ResultTable* t : {&table_, &second_}) {
        *t = parametric::MakeTable(int(xs.size()), outputs_);
        for (int k = 1; k <= outputs_; ++k)
            t->at(0, k) = headings[k - 1];
        for (std::size_t i = 0; i < xs.size(); ++i) {
            t->at(int(i) + 1, 0) = QLatin1Char(' ') + parametric::StepValueText(xs[i]) + QLatin1Char(' ');
            for (int k = 1; k <= outputs_; ++k)
                t->at(int(i) + 1, k) = 0.0;
        }
    }
    std::vector<ParametricCase> cases;
    for (float x : xs) {
        ParametricCase c;
        c.project = std::make_unique<ProjectModel>(c_.project());
        // The step's value goes into the case's own heat model; the project's units stay as they are.
        c.heat = std::make_shared<Primärenergi>(c.project->heatProduction);
        if (const auto own = c.heat->Unit(chosenUnit))
            own->setValueOf(chosenParameter, DynamicValue(double(x)));
        cases.push_back(std::move(c));
    }
    startRun(std::move(cases), [this, chosen, units, n = xs.size()](std::size_t i, const ParametricStep& step) {
        // The energy bought for the ticked outputs; a solar collector buys nothing, so its displays show
        // the heat delivered. Both are Wh per m² of floor, as the model keeps them (the axis says so).
        constexpr int Delivered = 2;
        if (i >= n || !step.heat || !step.results)
            return;
        const Primärenergi& h = *step.heat;
        const int row = int(i) + 1;
        if (display_ <= 0) {
            // Each ticked output has its own use of the studied unit: total, radiators, ventilation, hot water.
            for (int k = 1; k <= outputs_; ++k) {
                const int use = parametric::UnitOutputUse(chosen[std::size_t(k - 1)]);
                table_.at(row, k) = double(display_ == 0 ? h.Energy(0, use, Delivered, chosenUnit)
                                                         : h.BoughtEnergy(0, use, chosenUnit));
            }
            return;
        }
        // Radiators, ventilation and hot water of every unit: as they are in the second table, added up
        // from left to right in the result table.
        double sum = 0;
        for (int u = 1; u <= units; ++u)
            for (int use = 1; use <= 3; ++use) {
                const int k = 3 * (u - 1) + use;
                const double e = double(h.Energy(0, use, Delivered, u));
                second_.at(row, k) = e;
                sum += e;
                table_.at(row, k) = sum;
            }
    });
    return true;
}

}  // namespace kr7
