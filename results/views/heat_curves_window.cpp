/*
 * Builds the dialog that draws the units' curves or bars against outdoor temperature, and handles
 * its read-out and printing. Form_Load takes the results into run_, fills the lists and sets
 * Loaded to 1; until then the controls' handlers do not draw. After that a changed choice ends in
 * DrawCurve, which fetches the latest results, converts them through unitValues and GetV, and
 * paints the whole picture anew. DrawCurve also leaves the axis ends and value scale in members,
 * which ShowReadout uses to lay its help lines over the finished picture. Horizontal positions are
 * classes, two to each °C.
 */
#include "results/views/heat_curves_window.h"
#include "results/views/list_entry_texts.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kr7 {

namespace {

// These numbers are the keys by which captions and list entries are looked up in the language
// texts, so a value may change only together with the text it stands for. The entries of Behov use
// HcPowerNeed to HcPowerNeed + 4, which must therefore stay consecutive.
enum HeatCurvesText : int {
    HcTitle = 4331,
    HcPowerNeed = 6115,  // the five quantities follow in order
    HcWholeDay = 8321,
    HcDayTime = 8319,
    HcNightTime = 8320,
    HcTotal = 4349,
    HcHeat = 3466,
    HcVentilation = 4347,
    HcHotWater = 5452,
    HcTemperature = 544,
    HcAutoRange = 6081,
    HcDamped = 1349,
    HcBars = 5210,
    HcSolarCells = 2538,
    HcMinTemp = 7857,
    HcMaxTemp = 7858,
    HcSupplyTemp = 7869,
    HcDegrees = 3938,
    HcPrint = 7284,
    HcPrinting = 739,
    HcHelpLines = 6103,
    HcOk = 16,
    HcCancel = 15,
    HcNoResult = 6110,
};

constexpr std::uint32_t Black = 0, White = 0xFFFFFF, GridGrey = 0xE0E0E0;

std::uint32_t unitColour(int I)
{
    // Unit numbers above 6 share the sixth colour, and the clamp keeps the index inside the array
    // for any I.
    static constexpr std::uint32_t colours[6] = {0, 0xFF, 0xFF00, 0xFF0000, 0xFF00FF, 0xFFFF};
    return colours[std::clamp(I, 1, 6) - 1];
}

// The axis ends are any temperature whose class (twice the °C) still steps by one in single precision: a
// million degrees either way. The drawing covers an axis of any such length in bounded time: more than
// this many class lines cannot be told apart on a picture, so beyond it every n-th is drawn, and likewise
// the labels every 10 °C.
constexpr double AxisEndLimit = 1.0e6;
constexpr double MostClassLines = 2000, MostTemperatureLabels = 100;

// The classes first..last of the axis that can be drawn, limited to low..high: the curves draw no class
// outside the climate's range, and neither end overflows a whole number.
std::pair<int, int> ClassesWithin(double first, double last, int low, int high)
{
    // The clamp comes before the cast because converting a double beyond the range of int is
    // undefined. low must not exceed high, as std::clamp requires. With limits -101 and 101, an
    // end of 2000000 becomes 101.
    return {int(std::clamp(std::nearbyint(first), double(low), double(high))),
            int(std::clamp(std::nearbyint(last), double(low), double(high)))};
}

// The height of a text in the picture's scale, negative where the values grow upward, so that subtracting
// half of it centres a text on a height.
double textHeight(const PictureBox& pb, const QString& text)
{
    return pb.ScaleHeight() < 0 ? -pb.TextHeight(text) : pb.TextHeight(text);
}

// A class the results cover; a drawing range reaching beyond -100..100 reads nothing there.
bool inTable(int t) { return t >= -100 && t <= 100; }

}  // namespace

// The context is moved into c_, so everything from here on reads c_ and not the parameter. The
// lists are still empty afterwards; Form_Load fills them. The windowTexts hook runs after the
// general translation and so has the last word on the captions.
EnergyCurves::EnergyCurves(HeatCurvesWindowContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this)
{
    setObjectName(QStringLiteral("EnergyCurves"));
    setProperty("Tag", int(HcTitle));
    build();
    SetFormLanguageTexts(*this, c_.texts);
    if (c_.windowTexts)
        c_.windowTexts(*this);
}

EnergyCurves::~EnergyCurves() = default;

// Creates the controls with their defaults first and connects the signals last, so that setting
// the defaults here does not run the handlers.
void EnergyCurves::build()
{
    auto* outer = new QVBoxLayout(this);
    NoResult = Named(new QLabel(this), QStringLiteral("NoResult"), HcNoResult);
    outer->addWidget(NoResult);
    CurveHolder = Named(new PictureBox(this), QStringLiteral("CurveHolder"));
    CurveHolder->setMinimumSize(600, 330);
    // Without tracking, Qt reports moves only while a button is held, and the read-out has to
    // follow the free pointer. The moves arrive in eventFilter, installed on the next line.
    CurveHolder->setMouseTracking(true);
    CurveHolder->installEventFilter(this);
    outer->addWidget(CurveHolder, 1);

    PrintViewF = Named(new QWidget(this), QStringLiteral("PrintViewF"));
    auto* printRow = new QHBoxLayout(PrintViewF);
    printRow->addWidget(Named(new QLabel(PrintViewF), QStringLiteral("Label3"), HcPrinting));
    WithHelpLine = Named(new QCheckBox(PrintViewF), QStringLiteral("WithHelpLine"), HcHelpLines);
    printRow->addWidget(WithHelpLine);
    printRow->addStretch(1);
    auto* printOk = Named(new QPushButton(PrintViewF), QStringLiteral("PrintOk"), HcOk);
    auto* printCancel = Named(new QPushButton(PrintViewF), QStringLiteral("PrintCancel"), HcCancel);
    printRow->addWidget(printOk);
    printRow->addWidget(printCancel);
    PrintViewF->hide();
    outer->addWidget(PrintViewF);

    Controo = Named(new QWidget(this), QStringLiteral("Controo"));
    // Moving from the picture onto the panel takes the read-out's help lines away.
    Controo->setMouseTracking(true);
    Controo->installEventFilter(this);
    auto* panel = new QGridLayout(Controo);
    panel->setContentsMargins(0, 0, 0, 0);
    Behov = Named(new QComboBox(Controo), QStringLiteral("Behov"));
    Dagperiod = Named(new QComboBox(Controo), QStringLiteral("Dagperiod"));
    Värme = Named(new QComboBox(Controo), QString::fromUtf8("Värme"));
    Sort = Named(new QComboBox(Controo), QStringLiteral("Sort"));
    // The units are SI symbols, the same in every language (the one word among them is a language text).
    Sort->setProperty("DataText", true);
    AutoTemp = Named(new QCheckBox(Controo), QStringLiteral("AutoTemp"), HcAutoRange);
    AutoTemp->setChecked(true);
    FTempShow = Named(new QCheckBox(Controo), QStringLiteral("FTempShow"), HcDamped);
    Staple = Named(new QCheckBox(Controo), QStringLiteral("Staple"), HcBars);
    Staple->setChecked(true);
    SolarCell = Named(new QCheckBox(Controo), QStringLiteral("SolarCell"), HcSolarCells);
    auto* first = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Behov, Dagperiod, Värme, Sort, AutoTemp, FTempShow, Staple})
        first->addWidget(w);
    first->addStretch(1);
    first->addWidget(SolarCell);
    panel->addLayout(first, 0, 0);
    auto* second = new QHBoxLayout;
    DimTempLabel[0] = Named(new QLabel(Controo), QStringLiteral("DimTempLabel_0"), HcSupplyTemp);
    DimTemp = Named(new QLineEdit(QStringLiteral("50"), Controo), QStringLiteral("DimTemp"));
    DimTemp->setMaximumWidth(60);
    DimTempLabel[1] = Named(new QLabel(Controo), QStringLiteral("DimTempLabel_1"), HcDegrees);
    auto* label2 = Named(new QLabel(Controo), QStringLiteral("Label2"), HcMinTemp);
    MinOutdoorTempToDraw = Named(new QLineEdit(QStringLiteral("-30"), Controo), QStringLiteral("MinOutdoorTempToDraw"));
    auto* label1 = Named(new QLabel(Controo), QStringLiteral("Label1"), HcMaxTemp);
    MaxOutdoorTempToDraw = Named(new QLineEdit(QStringLiteral("30"), Controo), QStringLiteral("MaxOutdoorTempToDraw"));
    for (QLineEdit* box : {MinOutdoorTempToDraw, MaxOutdoorTempToDraw})
        box->setMaximumWidth(60);
    auto* print = Named(new QPushButton(Controo), QStringLiteral("Print"), HcPrint);
    auto* cancel = Named(new QPushButton(Controo), QStringLiteral("Cancel"), HcCancel);
    cancel->setProperty("CancelsInput", true);
    for (QWidget* w : std::initializer_list<QWidget*>{DimTempLabel[0], DimTemp, DimTempLabel[1], label2,
                                                      MinOutdoorTempToDraw, label1, MaxOutdoorTempToDraw})
        second->addWidget(w);
    second->addStretch(1);
    second->addWidget(print);
    second->addWidget(cancel);
    panel->addLayout(second, 1, 0);
    outer->addWidget(Controo);

    // The temperatures are read as numbers of the program's rules; a bad one is refused by name.
    fields_.add(MinOutdoorTempToDraw, HcMinTemp, -AxisEndLimit, AxisEndLimit, [this] { return double(minTemp_); },
                [this](double v) { minTemp_ = float(v); });
    fields_.add(MaxOutdoorTempToDraw, HcMaxTemp, -AxisEndLimit, AxisEndLimit, [this] { return double(maxTemp_); },
                [this](double v) { maxTemp_ = float(v); });
    // The axis may reach beyond the classes of the results (-50..50 °C), which then draw nothing there; the
    // design supply temperature is any (below 20 °C the curve falls with the power).
    fields_.add(DimTemp, HcSupplyTemp, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, [this] { return double(DimSupplyTemp); },
                [this](double v) { DimSupplyTemp = float(v); });

    // The guard keeps Form_Load from drawing once for each list it fills, at a time when the other
    // lists may still be empty.
    auto redraw = [this] {
        if (Loaded == 1)
            DrawCurve();
    };
    for (QComboBox* list : {Behov, Dagperiod, Värme})
        connect(list, &QComboBox::currentIndexChanged, this, redraw);
    connect(Sort, &QComboBox::currentIndexChanged, this, [this] { Sort_Click(); });
    for (QCheckBox* box : {FTempShow, Staple, SolarCell})
        connect(box, &QCheckBox::toggled, this, redraw);
    // Switching the automatic range on refills the two temperature boxes; switching it off leaves
    // their present temperatures for editing. The explicit drawing is needed because boxes whose
    // text stays the same send no change.
    connect(AutoTemp, &QCheckBox::toggled, this, [this] {
        if (Loaded != 1)
            return;
        if (AutoTemp->isChecked())
            fillTemperatureRange();
        DrawCurve();
    });
    for (QLineEdit* box : {MinOutdoorTempToDraw, MaxOutdoorTempToDraw})
        connect(box, &QLineEdit::textChanged, this, [this, box, redraw] {
            // A text that yields no value, as may happen halfway through typing, leaves the last
            // temperature in force, and the picture is drawn with that.
            if (const auto v = fields_.value(box))
                (box == MinOutdoorTempToDraw ? minTemp_ : maxTemp_) = float(*v);
            redraw();
        });
    connect(DimTemp, &QLineEdit::textChanged, this, [this] { DimTemp_Change(); });
    // Only shows the panel: PrintPanelOpen stays as it is, so the picture can still take a press
    // that sets the mark for the help lines.
    connect(print, &QPushButton::clicked, this, [this] { PrintViewF->show(); });
    connect(printOk, &QPushButton::clicked, this, [this] { PrintOk_Click(); });
    connect(printCancel, &QPushButton::clicked, this, [this] {
        PrintViewF->hide();
        PrintPanelOpen = 0;
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Puts the climate's range into the two boxes. It does not touch minTemp_ and maxTemp_ itself:
// setText triggers the textChanged handlers, which read the boxes back into them and, once Loaded
// is 1, draw.
void EnergyCurves::fillTemperatureRange()
{
    if (!run_)
        return;
    const bool damped = FTempShow->isChecked();
    // Halving turns classes into °C, and 2.0 keeps the half degrees: class -41 becomes -20.5.
    // Index 0 of the damped limits belongs to the whole day, the first entry of Dagperiod.
    const double low = (damped ? run_->Kv_FikLow[0] : run_->Kv_TempLow) / 2.0;
    const double high = (damped ? run_->Kv_FikHigh[0] : run_->Kv_TempHigh) / 2.0;
    // QString::number writes a point in every locale, so it is exchanged for the system's decimal
    // sign before the text goes into the box.
    const QString decimal = QLocale::system().decimalPoint();
    MinOutdoorTempToDraw->setText(QString::number(low).replace(QLatin1Char('.'), decimal));
    MaxOutdoorTempToDraw->setText(QString::number(high).replace(QLatin1Char('.'), decimal));
}

void EnergyCurves::Form_Load()
{
    // Must come first: the changes below run the connected handlers, and with Loaded at 0 these
    // neither draw nor refill the range.
    Loaded = 0;
    PrintPanelOpen = 0;
    MarkX = MarkY = 0;
    PrintViewF->hide();
    // Every opening starts from the window's own defaults, whatever the last one left.
    AutoTemp->setChecked(true);
    FTempShow->setChecked(false);
    Staple->setEnabled(true);
    Staple->setChecked(true);
    SolarCell->setChecked(false);
    WithHelpLine->setChecked(false);
    MaxSumPower = 0;
    MinOutdoorTempToDraw->setText(QStringLiteral("-30"));
    MaxOutdoorTempToDraw->setText(QStringLiteral("30"));
    DimTemp->setText(QStringLiteral("50"));
    // Without a results function, or when it has nothing to give, run_ is empty: the notice takes
    // the picture's place and the panel is disabled.
    run_ = c_.results ? c_.results() : std::nullopt;
    const bool calculated = run_.has_value();
    NoResult->setVisible(!calculated);
    CurveHolder->setVisible(calculated);
    Controo->setEnabled(calculated);
    auto fill = [this](QComboBox* list, const std::vector<int>& texts, int chosen) {
        list->clear();
        for (int t : texts)
            list->addItem(c_.texts.Strings(t));
        list->setCurrentIndex(chosen);
    };
    // The position in this list plus 1 is the kind handed to DayPower, so the order is fixed. The
    // preselected index 2 is kind 3, bought power.
    fill(Behov, {HcPowerNeed, HcPowerNeed + 1, HcPowerNeed + 2, HcPowerNeed + 3, HcPowerNeed + 4}, 2);
    fill(Dagperiod, {HcWholeDay, HcDayTime, HcNightTime}, 0);
    fill(Värme, {HcTotal, HcHeat, HcVentilation, HcHotWater}, 0);
    // Runs after the boxes got -30 and 30, which therefore remain when there are no results.
    if (AutoTemp->isChecked())
        fillTemperatureRange();
    // The ratio of the undamped to the damped range in classes. An undamped range of -45 to 45
    // over a damped one of -30 to 30 gives 90 / 60 = 1.5; the casts to float keep the fraction.
    TempSpanRatio = 1;
    if (calculated) {
        const int damped = run_->Kv_FikHigh[0] - run_->Kv_FikLow[0];
        // A climate whose damped range is one class has no ratio: the classes stay where they are.
        if (damped != 0)
            TempSpanRatio = float(run_->Kv_TempHigh - run_->Kv_TempLow) / float(damped);
    }
    {
        // Sort_Click is not held back by Loaded, so the signals are blocked while the list is
        // rebuilt and it is called once by hand afterwards. The entries must follow the order of
        // HeatCurveUnit, because the index is used as the unit: six symbols for 0 to 5, then the
        // temperature and the ratio.
        const QSignalBlocker quiet(Sort);
        Sort->clear();
        for (const char* unit : {"W/m²", "kW/m²", "W", "kW", "MW", "GW"})
            Sort->addItem(QString::fromUtf8(unit));
        Sort->addItem(c_.texts.Strings(HcTemperature));
        Sort->addItem(QStringLiteral("kWh/kWh"));
        Sort->setCurrentIndex(0);
    }
    // Still with Loaded at 0, so this only hides the supply temperature's box and reads its value.
    // The one drawing follows when Loaded is 1.
    Sort_Click();
    Loaded = 1;
    DrawCurve();
}


void EnergyCurves::followLanguage()
{
    // The entries are renamed in place rather than filled again, so that the user's choices can
    // stand.
    RenameEntries(Behov, c_.texts, {HcPowerNeed, HcPowerNeed + 1, HcPowerNeed + 2, HcPowerNeed + 3, HcPowerNeed + 4});
    RenameEntries(Dagperiod, c_.texts, {HcWholeDay, HcDayTime, HcNightTime});
    RenameEntries(Värme, c_.texts, {HcTotal, HcHeat, HcVentilation, HcHotWater});
    // Before the first Form_Load the list is empty and has no temperature entry to rename.
    if (Sort->count() > CurveTemperature)
        Sort->setItemText(CurveTemperature, c_.texts.Strings(HcTemperature));
    // The value axis names the unit chosen: the picture is drawn again.
    if (Loaded == 1 && isVisible())
        DrawCurve();
}

void EnergyCurves::Sort_Click()
{
    const bool temperature = Sort->currentIndex() == CurveTemperature;
    for (QWidget* w : {static_cast<QWidget*>(DimTempLabel[0]), static_cast<QWidget*>(DimTempLabel[1]),
                       static_cast<QWidget*>(DimTemp)})
        w->setVisible(temperature);
    // Choosing the temperature needs a fresh MaxSumPower, which DimTemp_Change works out before it
    // draws; for other units it goes straight to the drawing.
    DimTemp_Change();
}

// Only refreshes a run that exists: a window opened without results stays empty until the next
// Form_Load, and if no new results are to be had the old ones are kept. It may replace run_, so
// call it before unitValues, whose entries point into the run.
void EnergyCurves::followCalculation()
{
    // Each calculation makes a new heat production; the window opened before it draws the new one at its
    // next drawing, as it reads the program's model.
    if (run_ && c_.results)
        if (std::optional<HeatCurvesRun> now = c_.results())
            run_ = std::move(now);
}

// Reads the design temperature and, for the temperature unit, finds the load at which that
// temperature is reached. MaxSumPower has to be ready before DrawCurve, since GetV divides by it.
void EnergyCurves::DimTemp_Change()
{
    followCalculation();
    if (const auto v = fields_.value(DimTemp))
        DimSupplyTemp = float(*v);
    if (Loaded != 1)
        return;
    if (Sort->currentIndex() == CurveTemperature && run_ && run_->heat) {
        // For each class of the period's damped range, cut to -100..100, the raw W/m² of all units
        // are added and the largest sum is kept. Sums of 5, 20 and 12 give 20, so a unit
        // delivering 10 is later shown at half the rise from 20 °C to the design temperature.
        MaxSumPower = 0;
        // A list with nothing chosen has index -1, which is taken here as its first entry.
        const int P = std::max(0, Dagperiod->currentIndex()), C = std::max(0, Värme->currentIndex());
        const int kind = std::max(0, Behov->currentIndex()) + 1;
        for (int t = std::max(-100, int(run_->Kv_FikLow[std::size_t(P)]));
             t <= std::min(100, int(run_->Kv_FikHigh[std::size_t(P)])); ++t) {
            float s = 0;
            for (int j = 1; j <= run_->heat->UnitNr; ++j)
                if (const auto unit = run_->heat->Unit(j))
                    s += unit->DayPower(kind, P, C, t);
            MaxSumPower = std::max(MaxSumPower, s);
        }
    }
    DrawCurve();
}

// Reads the controls at the moment of the call, so a unit that DrawCurve has just switched applies
// at once to the values fetched after it.
float EnergyCurves::GetV(float value) const
{
    HeatCurveConversion c;
    c.unit = Sort->currentIndex();
    c.periodChosen = Dagperiod->currentIndex() >= 0;
    c.Kr_Totalyta = run_ ? run_->Kr_Totalyta : 0;
    c.MaxSumPower = MaxSumPower;
    c.DimSupplyTemp = DimSupplyTemp;
    // The qualifier is needed: inside the class the plain name finds this member and hides the
    // free function.
    return kr7::GetV(value, c);
}

// Wraps each unit in a function that fetches and converts one class on demand. Kind, period and
// consumer are fixed when the list is made, while the display unit is read at every call. The
// entries hold plain pointers to the units and to this window, so the list serves one drawing and
// must not outlive run_.
std::vector<HeatCurveUnitValues> EnergyCurves::unitValues(int kind) const
{
    std::vector<HeatCurveUnitValues> units;
    if (!run_ || !run_->heat)
        return units;
    const int P = Dagperiod->currentIndex(), C = Värme->currentIndex();
    for (int j = 1; j <= std::min<int>(run_->heat->UnitNr, Primärenergi::MaxUnits); ++j) {
        const auto unit = run_->heat->Unit(j);
        if (!unit)
            continue;
        const PrimärEnergiUnits* u = unit.get();
        units.push_back({u->Heater_Nr == 14, [this, u, kind, P, C](int t) {
                             // Classes outside the table and lists without a choice yield 0 before
                             // DayPower is asked with an index it has no figure for.
                             if (!inTable(t) || P < 0 || C < 0)
                                 return 0.0f;
                             return GetV(u->DayPower(kind, P, C, t));
                         }});
    }
    return units;
}

// Paints everything from the background up: grid, temperature labels, value axis, then for each
// unit its legend entry and its curve or bars. The steps depend on each other: the ratio's switch
// settles the unit, the unit settles the values, and the largest value settles the scale in which
// all else is placed.
void EnergyCurves::DrawCurve()
{
    followCalculation();
    if (!run_)
        return;
    const int kind = std::max(0, Behov->currentIndex()) + 1;
    // A ratio has its own unit and no bars.
    Sort->setVisible(kind != 4);
    Sort->setEnabled(kind != 4);
    Staple->setEnabled(kind != 4);
    if (kind == 4) {
        {
            // Unblocked, these two changes would run the handlers of Sort and Staple and enter
            // DrawCurve again from within itself.
            const QSignalBlocker q1(Sort), q2(Staple);
            Sort->setCurrentIndex(CurveRatio);
            Staple->setChecked(false);
        }
        // The ratio's own unit is no temperature: the supply temperature's box goes with the unit it
        // replaces, as a choice of that unit in the list would take it away.
        for (QWidget* w : {static_cast<QWidget*>(DimTempLabel[0]), static_cast<QWidget*>(DimTempLabel[1]),
                           static_cast<QWidget*>(DimTemp)})
            w->setVisible(false);
    }
    // Read only now, because the block above may just have changed the choice to the ratio.
    const int unit = Sort->currentIndex();
    ClassMax = 2 * maxTemp_;
    ClassMin = 2 * minTemp_;
    float span = std::fabs(ClassMax - ClassMin);
    // Equal ends would leave an axis of no width to scale by, so it is widened by one class: 60 to
    // 60 becomes 60 to 61.
    if (span < 0.1f) {
        ClassMax += 1;
        span = std::fabs(ClassMax - ClassMin);
    }
    const int d = ClassMax > ClassMin ? 1 : -1;
    const std::vector<HeatCurveUnitValues> units = unitValues(kind);
    // The classes beyond the results' table (-100..100) hold 0 and add nothing to the largest value.
    const auto [firstValue, lastValue] = ClassesWithin(ClassMin, ClassMax, -101, 101);
    const HeatCurveScale scale =
        HeatCurveScaleOf(LargestCurveValue(units, kind, unit, firstValue, lastValue, SolarCell->isChecked()));
    // Kept in members for ShowReadout, which places and formats its texts by the scale last drawn.
    ValueTop = scale.top;
    ValueStep = scale.step;
    ValueFormat = scale.format;

    PictureBox& pb = *CurveHolder;
    pb.Cls();
    // Leaves a tenth of the range free on every side. Axis -60 to 60 with top 50 gives -72 to 72
    // across and 55 down to -5; as the upper edge has the larger number, values grow upward.
    pb.Scale(ClassMin - 0.1 * span, 1.1 * ValueTop, ClassMax + 0.1 * span, -0.1 * ValueTop);
    pb.setDrawWidth(1);
    pb.FilledBox(pb.ScaleLeft(), pb.ScaleTop(), pb.ScaleLeft() + pb.ScaleWidth(), pb.ScaleTop() + pb.ScaleHeight(), White);
    // The small addend keeps a span that rounding left just under a whole number from losing its
    // last line.
    const double steps = std::floor(double(span) + 1e-6);
    // From -30 to 30 °C there are 120 steps and every class gets its line. From -1000000 to
    // 1000000 °C there are 4000000, so every 2000th is drawn, 2001 lines in all.
    const double lineStep = steps > MostClassLines ? std::ceil(steps / MostClassLines) : 1;
    for (double i = 0; i <= steps; i += lineStep) {
        const float x = ClassMin + float(d * i);
        pb.Line(x, 0, x, ValueTop, GridGrey);
    }
    for (int i = 0; i <= 20; ++i) {
        const float y = ValueTop * float(i) / 20.0f;
        pb.Line(ClassMin, y, ClassMax, y, GridGrey);
    }
    pb.Line(ClassMin, 0, ClassMax, 0, Black);
    // Past that many classes the labels are taken from the tens of degrees themselves, every n-th of them;
    // a class of the axis lies on a ten only where the axis starts on a whole class.
    const double labelStep = steps > MostClassLines ? 20 * std::ceil(steps / 20 / MostTemperatureLabels) : 1;
    // Rounds the start to a multiple of labelStep that lies inside the axis: upward when the axis
    // rises, downward when it falls. With 4000000 steps labelStep is 20 * 2000 = 40000 classes, or
    // 20000 °C, which makes 101 labels.
    const double firstLabel = steps <= MostClassLines ? double(ClassMin)
                              : d > 0                 ? std::ceil(double(ClassMin) / labelStep) * labelStep
                                                      : std::floor(double(ClassMin) / labelStep) * labelStep;
    const bool labelled = steps <= MostClassLines || std::fabs(ClassMin - std::round(ClassMin)) <= 20e-6;
    for (double i = std::fabs(firstLabel - double(ClassMin)); labelled && i <= steps; i += labelStep) {
        const float x = ClassMin + float(d * i);
        // Twenty classes are 10 °C, so only whole tens are labelled. The tolerance is there
        // because x is a float and need not hit the multiple exactly.
        if (std::fabs(x / 20.0f - std::round(x / 20.0f)) > 1e-6f)
            continue;
        pb.Line(x, 0, x, -ValueTop / 50, Black);
        pb.CurrentX = x;
        pb.CurrentY = -ValueTop / 50;
        pb.Print(QString::number(double(x) / 2.0));
    }
    const QString unitText = Sort->currentText();
    pb.Line(0, 0, 0, ValueTop, Black);
    for (const HeatCurveAxisLabel& label : HeatCurveValueLabels(scale, unitText)) {
        pb.Line(-span / 100, label.y, span / 100, label.y, Black);
        pb.CurrentX = 0.011 * span;
        pb.CurrentY = label.y - textHeight(pb, QStringLiteral("0")) / 2;
        pb.Print(label.text);
    }

    // Each unit is lifted by its number times this small amount, so that curves of equal height do
    // not cover one another. With top 300 the third unit is drawn 3 higher.
    const float off = ValueTop / 300;
    const int P = std::max(0, Dagperiod->currentIndex());
    const int low = run_->Kv_FikLow[std::size_t(P)], high = run_->Kv_FikHigh[std::size_t(P)];
    const bool bars = Staple->isChecked(), damped = FTempShow->isChecked();
    // The classes are those of the damped temperature. With the damped axis chosen a class is its
    // own position; otherwise FMTemp gives the position.
    const auto X = [this, damped](int t) { return damped ? float(t) : FMTemp(t); };
    // The classes from one before the axis to one after it, within the climate's: no class beyond is drawn.
    const auto [firstClass, lastClass] = ClassesWithin(double(ClassMin) - 1, double(ClassMax) + 1, low, high);
    for (int I = 1; I <= int(units.size()); ++I) {
        const std::uint32_t colour = unitColour(I);
        pb.setDrawWidth(2);
        // The legend runs down from the top in steps of a tenth: unit 1 at 0.9 of the top, unit 2
        // at 0.8.
        const float level = 1.0f - float(I) / 10.0f;
        if (bars)
            pb.FilledBox(ClassMax - 0.25 * span, (level - 0.01) * ValueTop, ClassMax - 0.22 * span, (level + 0.01) * ValueTop,
                         colour);
        else
            pb.Line(ClassMax - 0.25 * span, level * ValueTop, ClassMax - 0.22 * span, level * ValueTop, colour);
        pb.CurrentX = ClassMax - 0.21 * span;
        pb.CurrentY = level * ValueTop - textHeight(pb, QStringLiteral("O")) / 2;
        const auto u = run_->heat->Unit(I);
        // The name is written in the picture's own text colour: a yellow name on white could not be read.
        pb.Print((u ? u->Name : QString()) + (units[std::size_t(I - 1)].solar ? QStringLiteral(" ( El )") : QString()));
        // Holds the previous class's value for the line to start from. It is updated for classes
        // that are not drawn too, so the first visible piece starts at the true height.
        float prev = 0;
        for (int t = firstClass; t <= lastClass; ++t) {
            const float v = CurveValue(units, kind, unit, I, t);
            // The climate's lowest class and its two highest are left out: with -30 to 30 the
            // classes -29 to 28 are drawn. A ratio of 0 leaves a gap instead of a line along the
            // axis.
            if (low < t && t + 1 < high && (v > 0 || kind != 4)) {
                if (bars)
                    pb.FilledBox(X(t) - 0.3, BarFoot(units, kind, unit, I, t) + I * off, X(t) + 0.3, v + I * off, colour);
                else
                    pb.Line(X(t - 1), prev + I * off, X(t), v + I * off, colour);
            }
            prev = v;
        }
        // In the stack a solar-cell unit adds nothing, so its own output is drawn here as a
        // separate line from its plain values, without the lift.
        if (units[std::size_t(I - 1)].solar && SolarCell->isChecked()) {
            prev = 0;
            for (int t = firstClass; t <= lastClass; ++t) {
                const float w = units[std::size_t(I - 1)].g(t);
                if (low < t && t + 1 < high)
                    pb.Line(X(t - 1), prev, X(t), w, colour);
                prev = w;
            }
        }
    }
    pb.setDrawWidth(1);
}

// Lays a cross and its two figures over the picture; x is in classes and y in the value unit.
// Drawing the curves first wipes out the previous cross, so the order matters.
void EnergyCurves::ShowReadout(float x, float y)
{
    DrawCurve();
    if (!run_)
        return;
    PictureBox& pb = *CurveHolder;
    pb.setDrawWidth(1);
    pb.Line(ClassMin, y, ClassMax, y, Black);
    pb.Line(x, 0, x, ValueTop, Black);
    const QString T = Format(x / 2.0, QStringLiteral("0.0")) + QString::fromUtf8(" °C");
    double tw = pb.TextWidth(T), th = textHeight(pb, T);
    // The white boxes go in after the cross and before the texts, so that the lines do not run
    // through the figures.
    pb.FilledBox(x - 0.6 * tw, 0.1 * ValueStep, x + 0.6 * tw, 0.1 * ValueStep + 1.2 * th, White);
    pb.CurrentX = x - tw / 2;
    pb.CurrentY = 0.1 * ValueStep;
    pb.Print(T);
    // The read-out shows one decimal more than the axis: "0.0" becomes "0.00", and "0" becomes
    // "0.0", for which the point has to be added first.
    QString F = ValueFormat;
    if (!F.contains(QLatin1Char('.')))
        F += QLatin1Char('.');
    F += QLatin1Char('0');
    const QString V = Format(y, F) + QLatin1Char(' ') + Sort->currentText();
    tw = pb.TextWidth(V);
    th = textHeight(pb, V);
    pb.FilledBox(ClassMax - 1.2 * tw, y - 0.6 * th, ClassMax, y + 0.6 * th, White);
    pb.CurrentX = ClassMax - tw;
    pb.CurrentY = y - th / 2;
    pb.Print(V);
}

bool EnergyCurves::eventFilter(QObject* watched, QEvent* event)
{
    // Redrawing without the read-out removes its cross once the pointer is over the panel.
    if (watched == Controo && run_ && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
        DrawCurve();
    // A new size gives the picture a new, blank surface: the curves are drawn again at once.
    if (watched == CurveHolder && run_ && Loaded == 1 && event->type() == QEvent::Resize)
        DrawCurve();
    if (watched == CurveHolder && run_ &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF p = mouse->position();
        // Converts pixels to the picture's scale: on a width of 600 showing -72 to 72, pixel 300
        // is class 0. ScaleHeight is negative here, so y falls as the pointer moves down; the max
        // avoids dividing by a width of 0.
        const float x = float(CurveHolder->ScaleLeft() + p.x() / std::max(1, CurveHolder->width()) * CurveHolder->ScaleWidth());
        const float y = float(CurveHolder->ScaleTop() + p.y() / std::max(1, CurveHolder->height()) * CurveHolder->ScaleHeight());
        if (event->type() == QEvent::MouseMove) {
            // While the print panel is open from a press, the read-out stands still and the marked
            // point is kept.
            if (PrintPanelOpen == 0)
                ShowReadout(x, y);
        } else if (mouse->button() == Qt::RightButton) {
            if (c_.languageTool)
                c_.languageTool(*mouse, *this);
        } else if (PrintPanelOpen == 0) {
            PrintPanelOpen = -1;
            // The mark is stored in classes and values, not in pixels, so it still fits after the
            // picture is resized for printing.
            MarkX = x;
            MarkY = y;
            PrintViewF->show();
        }
    }
    // The event is passed on in every case, so the picture and the panel still handle it
    // themselves.
    return QDialog::eventFilter(watched, event);
}

void EnergyCurves::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && c_.languageTool)
        c_.languageTool(*event, *this);
    QDialog::mousePressEvent(event);
}

// Draws the picture at print size, sends it to the print engine and puts the window back. Without
// an engine, a header or results it only closes the panel and redraws.
void EnergyCurves::PrintOk_Click()
{
    // The panel's button may have opened it without setting this, and pointer moves must not draw
    // a read-out into the picture being printed.
    PrintPanelOpen = -1;
    if (c_.printEngine && c_.header && run_) {
        PrintEngine& engine = *c_.printEngine;
        // The size is noted before the change and restored only after the document has ended,
        // since the engine is given the live picture itself.
        const QSize onScreen = CurveHolder->size();
        engine.InitPrint();
        // The picture is drawn at the printed size, 11000 by 7000 twips.
        CurveHolder->resize(11000 / 15, 7000 / 15);
        // The picture now measures 733 by 466, the whole-number results of 11000 / 15 and 7000 /
        // 15. The curves must fill this size before it is handed over.
        DrawCurve();
        // If no point was pressed since the window was loaded, the mark is still 0, 0 and the
        // lines cross at 0 °C and value 0.
        if (WithHelpLine->isChecked())
            ShowReadout(MarkX, MarkY);
        PrintBlanketHeader(engine, c_.header(), windowTitle(), std::int16_t(1), QString());
        double left = 2, top = 5, width = 0, height = 0;
        std::int16_t slot = 1;
        engine.PrintPicture(*CurveHolder, left, top, slot, width, height);
        engine.printer().EndDoc();
        CurveHolder->resize(onScreen);
    }
    PrintViewF->hide();
    // Takes printed help lines off the screen again. Only then is the panel marked closed, which
    // lets the read-out follow the pointer once more.
    DrawCurve();
    PrintPanelOpen = 0;
}

}  // namespace kr7
