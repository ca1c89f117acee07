/*
 * Shows the heat of the production units as a table of months, a stacked monthly picture and an
 * exported workbook, for a chosen unit, consumer and energy type. Form_Load takes the
 * calculation's result into run_ and fills the lists; after that a change of a list or check box
 * goes through choiceChanged to GetValue, which computes HeatValues_, scales it to the model's own
 * year total, writes the cells and draws. The check boxes first rearrange the columns through
 * SetTable, and GetTable finds a figure's cell by the same two switches. DrawPicture reads what
 * the latest GetValue left in HeatValues_, so it can also run alone when the picture changes size.
 * The export reads the labels as they stand and hands HeatValues_ itself to the sheet, which
 * writes sums into it.
 */
#include "results/views/heat_distribution_window.h"
#include "results/views/list_entry_texts.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/main_module.h"
#include "core/ui/picture_box.h"
#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "output/office/workbook.h"
#include "results/views/heat_distribution_export.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

// Text numbers looked up with c_.texts.Strings or given to Named. HdJanuary must stay the first of
// twelve consecutive month texts, because build() counts on from it: table row 5 takes 3821 + 5 -
// 1 = 3825.
enum HeatDistributionText : int {
    HdTitle = 6111,
    HdEnergyTypeLabel = 6112,
    HdAllConsumers = 2629,
    HdSum = 2638,
    HdAllUnits = 2639,
    HdConsumerLabel = 2699,
    HdUnitLabel = 2700,
    HdDaySplit = 2701,
    HdWeekSplit = 2702,
    HdDelivered = 7493,
    HdUsed = 7494,
    HdWorkdays = 7578,
    HdWeekends = 7579,
    HdTotal = 4349,
    HdDay = 1022,
    HdNight = 1023,
    HdRadiators = 5431,
    HdVentilation = 5470,
    HdHotWater = 5468,
    HdRadiatorHeat = 8300,
    HdVentHeat = 6113,
    HdHotWaterHeat = 6114,
    HdKwh = 4875,
    HdJanuary = 3821,
    HdExport = 7185,
    HdNoResult = 6110,
    HdNotSaved = 2893,
    HdReplaceFile = 2359,
    HdProjectCell = 2913,
    HdStampCell = 2914,
    HdWorkbookTitle = 6453,
    HdWorkbookFilter = 8270,
    HdNotWritten = 6448,
};

// The colour of a unit in the picture and its legend (colour numbers BBGGRR).
std::uint32_t unitColour(int u)
{
    // Units from the fourth on share one colour, so in a picture of five units the two uppermost
    // bands differ only by their position.
    switch (u) {
    case 1: return 0xFF;
    case 2: return 0xFFFF;
    case 3: return 0x40C0;
    default: return 0x404080;
    }
}

// The pattern of a consumer's band: 1 plain, 2 and 3 the two hatches.
std::int16_t consumerPattern(int k) { return k == 2 ? 4 : k == 3 ? 5 : 0; }

// The table's grid row of a table row 0..12 (0 the sum, below December).
int gridRow(int row)
{
    // Rows 1..6 go to grid rows 2..7 and rows 7..12 to 9..14, which leaves grid row 8 free after
    // June and 15 free before the sum in 16. build() gives these two free rows their height, so
    // the numbers must change together.
    if (row == 0)
        return 16;
    return row <= 6 ? 1 + row : 2 + row;
}

}  // namespace

Heatdiffracton::Heatdiffracton(HeatDistributionWindowContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("Heatdiffracton"));
    setProperty("Tag", int(HdTitle));
    build();
    // Comes after build(), since the labels whose texts it sets must exist by then.
    SetFormLanguageTexts(*this, c_.texts);
}

Heatdiffracton::~Heatdiffracton() = default;

// Creates the widgets once, with empty lists and "-" in the value cells. Form_Load fills them and
// may run again on the same widgets. The signals are connected last, when every widget their
// handlers touch has been made.
void Heatdiffracton::build()
{
    auto* outer = new QVBoxLayout(this);
    auto* choices = new QGridLayout;
    SelectUnit_Label = Named(new QLabel(this), QStringLiteral("SelectUnit_Label"), HdUnitLabel);
    SelectUnit = Named(new QComboBox(this), QStringLiteral("SelectUnit"));
    SelectUnit->setMinimumWidth(220);
    SelectUnit->setProperty("DataText", true);  // the units' own names
    SelectConsumerLabel = Named(new QLabel(this), QStringLiteral("SelectConsumerLabel"), HdConsumerLabel);
    SelectConsumer = Named(new QComboBox(this), QStringLiteral("SelectConsumer"));
    Label3 = Named(new QLabel(this), QStringLiteral("Label3"), HdEnergyTypeLabel);
    EnergyType = Named(new QComboBox(this), QStringLiteral("EnergyType"));
    WeekDaySplit = Named(new QCheckBox(this), QStringLiteral("WeekDaySplit"), HdWeekSplit);
    DayAndNightSplit = Named(new QCheckBox(this), QStringLiteral("DayAndNightSplit"), HdDaySplit);
    choices->addWidget(SelectUnit_Label, 0, 0);
    choices->addWidget(SelectUnit, 1, 0);
    choices->addWidget(SelectConsumerLabel, 0, 1);
    choices->addWidget(SelectConsumer, 1, 1);
    choices->addWidget(WeekDaySplit, 2, 0);
    choices->addWidget(Label3, 2, 1);
    choices->addWidget(DayAndNightSplit, 3, 0);
    choices->addWidget(EnergyType, 3, 1);
    choices->setColumnStretch(2, 1);
    outer->addLayout(choices);
    NoResult = Named(new QLabel(this), QStringLiteral("NoResult"), HdNoResult);
    outer->addWidget(NoResult);

    auto* body = new QHBoxLayout;
    // The picture with its legends.
    auto* left = new QVBoxLayout;
    auto* unitLegend = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        UnitShape[i] = Named(new QLabel(this), QStringLiteral("UnitShape_%1").arg(i));
        UnitShape[i]->setFixedSize(25, 15);
        QPixmap swatch(UnitShape[i]->size());
        // The swatch takes its colour from the same function as the bars; the legend index counts
        // from 0 and the units from 1.
        swatch.fill(colorFromNumber(unitColour(i + 1)));
        UnitShape[i]->setPixmap(swatch);
        NameOfUnit[i] = Named(new QLabel(this), QStringLiteral("NameOfUnit_%1").arg(i));
        NameOfUnit[i]->setProperty("DataText", true);
        unitLegend->addWidget(UnitShape[i], i, 0);
        unitLegend->addWidget(NameOfUnit[i], i, 1);
        UnitShape[i]->hide();
        NameOfUnit[i]->hide();
    }
    unitLegend->setColumnStretch(1, 1);
    left->addLayout(unitLegend);
    Curve = Named(new PictureBox(this), QStringLiteral("Curve"));
    Curve->setMinimumSize(209, 273);
    // The monthly picture is drawn again at the size the window gives it.
    Curve->redraw = [this] { DrawPicture(); };
    left->addWidget(Curve, 1);
    auto* consumerLegend = new QHBoxLayout;
    const int legendTexts[3] = {HdRadiatorHeat, HdVentHeat, HdHotWaterHeat};
    for (int i = 0; i < 3; ++i) {
        auto* box = Named(new PictureBox(this), QStringLiteral("LegendPB_%1").arg(i));
        box->setFixedSize(25, 17);
        box->Scale(0, 100, 100, 0);
        // The same pattern function and drawing routine as the bars use, so a legend box and its
        // band match. The three boxes stand for consumers 1..3; consumer 0, all of them together,
        // has no box.
        DrawHatchedBox(*box, consumerPattern(i + 1), 0, 100, 0, 100, 30, 0xFFFFFF, 0, 1);
        consumerLegend->addWidget(box);
        consumerLegend->addWidget(Named(new QLabel(this), QStringLiteral("LegendLabel_%1").arg(i), legendTexts[i]));
    }
    consumerLegend->addStretch(1);
    left->addLayout(consumerLegend);
    body->addLayout(left);

    // The table: week-part headers, column headers, the months with a gap after June, and the sum.
    table_ = new QGridLayout;
    table_->setHorizontalSpacing(6);
    table_->setVerticalSpacing(1);
    auto cellLabel = [this](const QString& name, int text = 0) {
        auto* l = Named(new QLabel(this), name, text);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(57);
        return l;
    };
    // The total stands last here and the sum last among the day heads, while the value store keeps
    // the whole week and the whole day at index 0. Codex turns a store index into a column
    // position.
    const int weekTexts[3] = {HdWorkdays, HdWeekends, HdTotal};
    for (int k = 0; k < 3; ++k) {
        // The week heads are made here but get no grid cell yet; SetPos_Head_1 places them, since
        // their row depends on the split mode.
        TableHead_1[k] = cellLabel(QStringLiteral("TableHead_1_%1").arg(k), weekTexts[k]);
        TableHead_21[k] = cellLabel(QStringLiteral("TableHead_21_%1").arg(k), HdDay);
        TableHead_22[k] = cellLabel(QStringLiteral("TableHead_22_%1").arg(k), HdNight);
        TableHead_23[k] = cellLabel(QStringLiteral("TableHead_23_%1").arg(k), HdSum);
        // Group k takes three columns after the month column: group 0 columns 1..3, group 1
        // columns 4..6, group 2 columns 7..9. Column 10 is left for the unit.
        table_->addWidget(TableHead_21[k], 1, 1 + 3 * k);
        table_->addWidget(TableHead_22[k], 1, 2 + 3 * k);
        table_->addWidget(TableHead_23[k], 1, 3 + 3 * k);
    }
    TableHead_Sort = cellLabel(QStringLiteral("TableHead_Sort"));
    table_->addWidget(TableHead_Sort, 1, 10);
    for (int row = 0; row <= 12; ++row) {
        TableMonth[row] = Named(new QLabel(this), QStringLiteral("TableMonth_%1").arg(row),
                                row == 0 ? int(HdSum) : HdJanuary + row - 1);
        table_->addWidget(TableMonth[row], gridRow(row), 0);
        for (int g = 1; g <= 3; ++g)
            for (int c = 1; c <= 3; ++c) {
                // Indices g and c count from 1, as the object names and GetTable do; index 0 of
                // both stays unused. Group 1 serves every mode, and groups 2 and 3 are shown only
                // when both splits are on.
                TableValue[g][c][row] = cellLabel(QStringLiteral("TableValue_%1_%2_%3").arg(g).arg(c).arg(row));
                TableValue[g][c][row]->setText(QStringLiteral("-"));
                table_->addWidget(TableValue[g][c][row], gridRow(row), 3 * (g - 1) + c);
            }
        TableSort[row] = cellLabel(QStringLiteral("TableSort_%1").arg(row), HdKwh);
        table_->addWidget(TableSort[row], gridRow(row), 10);
    }
    table_->setRowMinimumHeight(8, 8);
    table_->setRowMinimumHeight(15, 8);
    // The empty row under the sum takes the spare height, so the table rows keep together when the
    // window is made taller.
    table_->setRowStretch(17, 1);
    body->addLayout(table_, 1);
    outer->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    // Holds the check line GetValue writes (computed total, model total, factor). It is hidden
    // here, and its text is kept up to date all the same.
    Slach = Named(new QLabel(this), QStringLiteral("Slach"));
    Slach->hide();
    buttons->addWidget(Slach);
    buttons->addStretch(1);
    EXCEL_Command = Named(new QPushButton(this), QStringLiteral("EXCEL_Command"), HdExport);
    // Without this, Enter in the dialog could press the button, as push buttons in a QDialog are
    // auto-default.
    EXCEL_Command->setAutoDefault(false);
    buttons->addWidget(EXCEL_Command);
    outer->addLayout(buttons);

    for (QComboBox* list : {SelectUnit, SelectConsumer, EnergyType})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { choiceChanged(); });
    for (QCheckBox* box : {WeekDaySplit, DayAndNightSplit})
        connect(box, &QCheckBox::toggled, this, [this] {
            // The columns are switched before the values are written, because the same labels mean
            // different things in each mode: TableValue[1][2] is a day part with the day split
            // alone and a week part with the week split alone.
            SetTable();
            choiceChanged();
        });
    connect(EXCEL_Command, &QPushButton::clicked, this, [this] {
        EXCEL_Command_Click();
    });
}

int Heatdiffracton::unitCount() const
{
    // Gives 0 when there is no run or the run has no heat production. Code that uses run_->heat
    // under a count above 0, such as the loops over 1..N, therefore needs no null check of its
    // own.
    return run_ && run_->heat ? std::min<int>(run_->heat->UnitNr, 25) : 0;
}

// Brings the window to its starting state for the current result: lists filled anew, first entries
// chosen, both splits off. It may be called with no result; then the notice is shown and the
// choices and the export are disabled.
void Heatdiffracton::Form_Load()
{
    // Keeps choiceChanged from computing while the lists are half filled. It must be false again
    // before the closing call to choiceChanged, which would otherwise return without filling the
    // table.
    loading_ = true;
    run_ = c_.results ? c_.results() : std::nullopt;
    HeatValues_ = HeatValueStore();
    const bool calculated = run_.has_value();
    NoResult->setVisible(!calculated);
    for (QWidget* w : {static_cast<QWidget*>(SelectUnit), static_cast<QWidget*>(SelectConsumer),
                       static_cast<QWidget*>(EnergyType), static_cast<QWidget*>(WeekDaySplit),
                       static_cast<QWidget*>(DayAndNightSplit)})
        w->setEnabled(calculated);
    EXCEL_Command->setEnabled(calculated);
    {
        // Clearing and filling a combo box changes its index, and unchecking a box toggles it.
        // With the signals blocked no handler runs for these steps, which is why SetTable is
        // called by hand below.
        const QSignalBlocker q1(SelectUnit), q2(SelectConsumer), q3(EnergyType), q4(WeekDaySplit),
            q5(DayAndNightSplit);
        SelectUnit->clear();
        SelectUnit->addItem(c_.texts.Strings(HdAllUnits));
        const int N = unitCount();
        for (int n = 1; n <= N; ++n) {
            const auto unit = run_->heat->Unit(n);
            // Entry n of the list is unit n, because entry 0 is all units; the index is used
            // directly as the unit number. The number after the name keeps units of the same name
            // apart, and a unit that isn't there still takes its place.
            SelectUnit->addItem((unit ? unit->Name : QString()) + QLatin1Char(' ') + QString::number(n));
        }
        SelectUnit->setCurrentIndex(0);
        SelectConsumer->clear();
        for (int t : {HdAllConsumers, HdRadiators, HdVentilation, HdHotWater})
            SelectConsumer->addItem(c_.texts.Strings(t));
        SelectConsumer->setCurrentIndex(0);
        EnergyType->clear();
        for (int t : {HdDelivered, HdUsed})
            EnergyType->addItem(c_.texts.Strings(t));
        EnergyType->setCurrentIndex(0);
        WeekDaySplit->setChecked(false);
        DayAndNightSplit->setChecked(false);
    }
    // With one unit or none the choice stays on all units.
    const bool several = SelectUnit->count() > 2;
    SelectUnit->setVisible(several);
    SelectUnit_Label->setVisible(several);
    SetTable();
    loading_ = false;
    choiceChanged();
}

// Only entry 0 of the unit list is translated, since the others are the units' own names. Nothing
// is computed again here; the figures do not depend on the language.
void Heatdiffracton::followLanguage()
{
    // The lists were filled in the former language: their entries follow in place, the choices kept.
    if (SelectUnit->count() > 0)
        SelectUnit->setItemText(0, c_.texts.Strings(HdAllUnits));
    RenameEntries(SelectConsumer, c_.texts, {HdAllConsumers, HdRadiators, HdVentilation, HdHotWater});
    RenameEntries(EnergyType, c_.texts, {HdDelivered, HdUsed});
    // The first column's header names what the split mode shows (the whole week and day without a split),
    // not the day part its caption names by default.
    TableHead_21[0]->setText(c_.texts.Strings(WeekDaySplit->isChecked() || DayAndNightSplit->isChecked() ? int(HdDay)
                                                                                                          : int(HdTotal)));
}

void Heatdiffracton::choiceChanged()
{
    if (loading_)
        return;
    // A combo box without a choice has index -1. Then there is no selection to compute for, and
    // the picture is only drawn again from the values at hand.
    const int U = SelectUnit->currentIndex(), C = SelectConsumer->currentIndex(), E = EnergyType->currentIndex();
    if (U >= 0 && C >= 0 && E >= 0)
        GetValue(U, C, E);
    else
        DrawPicture();
}

// Sets the column heads for the two check boxes. With the week split alone the week heads move
// down to the column head row (level 2), one over each column; otherwise they belong in the row
// above, each across its group of three.
void Heatdiffracton::SetTable()
{
    const bool W = WeekDaySplit->isChecked(), D = DayAndNightSplit->isChecked();
    TableHead_21[0]->setText(c_.texts.Strings(W || D ? int(HdDay) : int(HdTotal)));
    SetPos_Head_1(W && !D ? 2 : 1);
    SetVisible_Head_1(W, D);
}

void Heatdiffracton::SetPos_Head_1(int level)
{
    for (int k = 0; k < 3; ++k) {
        // The label leaves its former cell before it gets the new one. On the first call it has no
        // cell yet, and the removal does nothing.
        table_->removeWidget(TableHead_1[k]);
        if (level == 1)
            table_->addWidget(TableHead_1[k], 0, 1 + 3 * k, 1, 3);
        else
            table_->addWidget(TableHead_1[k], 1, 1 + k);
    }
}

void Heatdiffracton::SetVisible_Head_1(bool W, bool D)
{
    for (int k = 0; k < 3; ++k)
        TableHead_1[k]->setVisible(W);
    // This head is hidden only with the week split alone, when the first week head stands in the
    // same grid cell.
    TableHead_21[0]->setVisible(!W || D);
    TableHead_22[0]->setVisible(D);
    TableHead_23[0]->setVisible(D);
    for (int k = 1; k < 3; ++k)
        for (QLabel* l : {TableHead_21[k], TableHead_22[k], TableHead_23[k]})
            l->setVisible(W && D);
    for (int row = 0; row <= 12; ++row) {
        // TableValue[1][1] is not touched here because it shows a figure in every mode: one column
        // without a split, three with one, nine with both.
        TableValue[1][2][row]->setVisible(W || D);
        TableValue[1][3][row]->setVisible(W || D);
        for (int g = 2; g <= 3; ++g)
            for (int c = 1; c <= 3; ++c)
                TableValue[g][c][row]->setVisible(W && D);
    }
    // Lets the window follow the number of columns now shown.
    adjustSize();
}

// Finds the label of a figure from its table row and its week and day positions 1..3. With one
// split only that split's position counts, and it selects a column of group 1. Without a split
// both positions are ignored. A position outside 1..3 falls through to the first column.
QLabel* Heatdiffracton::GetTable(int row, int weekPosition, int dayPosition) const
{
    const bool W = WeekDaySplit->isChecked(), D = DayAndNightSplit->isChecked();
    const auto in = [](int p) { return p >= 1 && p <= 3; };
    if (W && D && in(weekPosition) && in(dayPosition))
        return TableValue[weekPosition][dayPosition][row];
    if (W && !D && in(weekPosition))
        return TableValue[1][weekPosition][row];
    if (D && !W && in(dayPosition))
        return TableValue[1][dayPosition][row];
    return TableValue[1][1][row];
}

QString Heatdiffracton::CellValue(const QLabel* label)
{
    // isHidden tells whether the cell itself was hidden by the split mode, whatever the state of
    // the window around it. A hidden cell and the "-" of a cell not yet written both give an empty
    // text, which the export leaves out of the sheet.
    if (!label || label->isHidden() || label->text() == QLatin1String("-"))
        return QString();
    const DynamicValue v = NumberOrText(label->text());
    return v.toString();
}

void Heatdiffracton::followCalculation()
{
    // Each calculation makes a new heat production; the window opened before it tabulates the new one at
    // its next choice, as it reads the program's model.
    if (run_ && c_.results)
        if (std::optional<HeatDistributionRun> now = c_.results())
            run_ = std::move(now);
}

// Computes and shows the figures of one selection. The order matters: fill the store, find the
// factor from the unscaled months, scale every entry once, and only then write the cells and draw.
void Heatdiffracton::GetValue(int Unit, int Consumer, int EnergyTypeIndex)
{
    followCalculation();
    if (!run_)
        return;
    // True when the calculation kept workdays and weekends apart. If not, only the whole week of
    // the selection is used, and the parts are derived from it.
    const bool S = run_->inputs.AnyWorkHolidaySplit != 0;
    const int N = unitCount();
    // The calculation's powers are W per m² of floor; the table is in kWh for the building (the bought
    // amount in thousands of the fuel's measure per m², as the building's measure).
    const double area = run_->Kr_Totalyta;
    HeatValues_ = ComputeHeatValues(run_->inputs, N, {Unit, Consumer, EnergyTypeIndex}, S,
                                    floor_units::buildingKWh(1.0, area));

    // The model's own year total of the selection, for the check line, in the table's unit.
    double Facit = 0;
    // The year total must be of the same kind as the table: entry 0 (delivered) reads step 2 and
    // entry 1 (used) step 3.
    const int step = EnergyTypeIndex == 0 ? 2 : 3;
    if (EnergyTypeIndex == 0 || EnergyTypeIndex == 1) {
        if (Unit == 0)
            for (int u = 1; u <= N; ++u)
                Facit += run_->heat->Energy(0, Consumer, step, u);
        else if (Unit <= N)
            Facit = run_->heat->Energy(0, Consumer, step, Unit);
    }
    Facit = floor_units::buildingKWh(Facit, area);
    // The table's year: its twelve months (month 0 is not filled).
    double total = 0;
    for (int m = 1; m <= 12; ++m)
        total += HeatValues_(0, 0, 0, 0, m);
    // Brings the months to the model's year total: months adding up to 8000 against a Facit of
    // 10000 give 1.25. With no heat in the months the factor is 1, which avoids dividing by zero.
    const double Factor = total > 0 ? Facit / total : 1.0;
    Slach->setText(QStringLiteral("Calc:") + Format(total, QStringLiteral("0")) + QStringLiteral(" Facit:") +
                   Format(Facit, QStringLiteral("0")) + QStringLiteral(" Factor") +
                   Format(Factor, QStringLiteral("0.000000")));

    const bool W = WeekDaySplit->isChecked(), D = DayAndNightSplit->isChecked();
    // The columns a mode shows, as (day part e, week part w).
    const auto written = [W, D](int d) {
        // Each pair returned has e equal to d, and over d = 0..2 each visible column comes up
        // exactly once. That matters below, where pass d reads only entries it has already scaled
        // and the sums must not count a column twice.
        std::vector<std::pair<int, int>> cells;
        if (W && D) {
            for (int w = 0; w <= 2; ++w)
                cells.emplace_back(d, w);
        } else if (W) {
            if (d == 0)
                for (int w = 0; w <= 2; ++w)
                    cells.emplace_back(0, w);
        } else if (D) {
            cells.emplace_back(d, 0);
        } else if (d == 0) {
            cells.emplace_back(0, 0);
        }
        return cells;
    };
    // Indexed by week part: whole week, workdays, weekends. It is used for the cells when the
    // calculation has no split of its own: 70 for the week shows as 50 and 20.
    static constexpr double WeekShare[3] = {1.0, 5.0 / 7.0, 2.0 / 7.0};
    // Each unit's share takes the same factor as the selection, so that the units still add up to it.
    for (int k = 0; k <= 3; ++k)
        for (int u = 1; u <= std::min(N, Primärenergi::MaxUnits); ++u)
            for (int d = 0; d <= 2; ++d)
                for (int w = 0; w <= 2; ++w)
                    for (int m = 0; m <= 12; ++m)
                        HeatValues_(k, u, d, w, m) *= Factor;
    // Year sums by day part and week part. They add the month figures themselves, not the texts in
    // the cells.
    float acc[3][3] = {};
    for (int m = 0; m <= 12; ++m)
        for (int d = 0; d <= 2; ++d) {
            for (int k = 0; k <= 3; ++k) {
                // Unit 0 holds the selection. With a split in the calculation each week part has
                // its own figure and is scaled by itself.
                if (S) {
                    for (int w = 0; w <= 2; ++w)
                        HeatValues_(k, 0, d, w, m) *= Factor;
                } else {
                    // The whole week is scaled first and the parts are taken from the scaled
                    // figure, so they must not be multiplied by Factor again: 70 with a factor of
                    // 1.1 becomes 77, then 55 and 22.
                    HeatValues_(k, 0, d, 0, m) *= Factor;
                    HeatValues_(k, 0, d, 1, m) = HeatValues_(k, 0, d, 0, m) * 5.0 / 7.0;
                    HeatValues_(k, 0, d, 2, m) = HeatValues_(k, 0, d, 0, m) * 2.0 / 7.0;
                }
            }
            for (const auto& [e, w] : written(d)) {
                const double shown = S ? HeatValues_(0, 0, e, w, m) : HeatValues_(0, 0, e, 0, m) * WeekShare[w];
                GetTable(m, Codex(w), Codex(e))->setText(FourDigit(shown));
                // Month 0 is the sum row itself and must stay out of the sum. Whatever this loop
                // writes in that row is replaced by the loop that follows.
                if (m > 0)
                    acc[e][w] += float(shown);
            }
        }
    for (int d = 0; d <= 2; ++d)
        for (const auto& [e, w] : written(d))
            GetTable(0, Codex(w), Codex(e))->setText(FourDigit(acc[e][w]));
    DrawPicture();
}

// Draws twelve bars from the whole-day, whole-week values, the highest month filling the height.
// It is called by GetValue and again when the picture is resized, so it takes the choices from the
// lists and changes no values.
void Heatdiffracton::DrawPicture()
{
    if (!run_) {
        Curve->hide();
        return;
    }
    const int L = SelectUnit->currentIndex(), K = SelectConsumer->currentIndex(), N = unitCount();
    const bool allUnits = L <= 0 && N > 1;
    const auto V = [this](int c, int u, int m) { return HeatValues_(c, u, 0, 0, m); };
    double M = -9999;
    for (int m = 1; m <= 12; ++m) {
        double S = 0;
        if (allUnits) {
            float sum = 0;
            for (int u = 1; u <= N; ++u)
                sum += float(V(0, u, m));
            S = sum;
        } else {
            // With fewer than two units the selection in unit 0 is drawn; otherwise the chosen
            // unit's own entries.
            S = V(0, N < 2 ? 0 : std::max(L, 0), m);
        }
        if (!(M >= S))
            M = S;
    }
    // With no heat in any month there is nothing to scale by, and h below would divide by zero, so
    // the picture is hidden. The unit legend then keeps its former state.
    if (!(M > 0)) {
        Curve->hide();
        return;
    }
    Curve->show();
    Curve->Cls();
    // One unit across is a month and one unit up is a percent of the highest month, with some
    // margin outside 0..12 and 0..100.
    Curve->Scale(-1, 110, 13, -10);
    Curve->Line(0, 0, 12, 0, 0);
    const auto h = [M](double v) { return float(v / M * 100.0); };
    constexpr std::uint32_t Red = 0xFF;
    for (int m = 1; m <= 12; ++m) {
        // A bar is 0.9 wide and ends at its month number, January from 0.1 to 1.0, so a gap of 0.1
        // parts the months.
        const float left = float(m - 0.9), width = 0.9f;
        if (allUnits) {
            float B = 0;
            for (int u = 1; u <= N; ++u) {
                const std::uint32_t colour = unitColour(u);
                if (K <= 0) {
                    // All heights share the scale M. With M = 400, a unit of 200 made up of 100,
                    // 40 and 60 gets h0 = 50, h1 = 25, h2 = 10 and h3 = 15.
                    const float h0 = h(V(0, u, m)), h1 = h(V(1, u, m)), h2 = h(V(2, u, m)), h3 = h(V(3, u, m));
                    // The unit's whole band comes first and the consumers are drawn over it from
                    // the bottom up. With the heights 25, 10 and 15 they start at B, B + 25 and B
                    // + 35.
                    DrawHatchedBox(*Curve, 0, B, h0, left, width, 2, colour, 0, 1);
                    DrawHatchedBox(*Curve, 0, B, h1, left, width, 2, colour, 0, 1);
                    DrawHatchedBox(*Curve, 4, B + h1, h2, left, width, 2, colour, 0, 1);
                    DrawHatchedBox(*Curve, 5, B + h1 + h2, h3, left, width, 2, colour, 0, 1);
                    // The next unit starts on top of this unit's total, so B is raised by h0 and
                    // not by the consumers' heights.
                    B += h0;
                } else {
                    const float hv = h(V(0, u, m));
                    DrawHatchedBox(*Curve, consumerPattern(K), B, hv, left, width, 2, Red, 0, 1);
                    B += hv;
                }
            }
        } else {
            const int U = N < 2 ? 0 : std::max(L, 0);
            if (K <= 0) {
                const float h1 = h(V(1, U, m)), h2 = h(V(2, U, m));
                DrawHatchedBox(*Curve, 0, 0, h(V(0, U, m)), left, width, 2, Red, 0, 1);
                DrawHatchedBox(*Curve, 0, 0, h1, left, width, 2, Red, 0, 1);
                DrawHatchedBox(*Curve, 4, h1, h2, left, width, 2, Red, 0, 1);
                DrawHatchedBox(*Curve, 5, h1 + h2, h(V(3, U, m)), left, width, 3, Red, 0, 1);
            } else {
                DrawHatchedBox(*Curve, consumerPattern(K), 0, h(V(0, 0, m)), left, width, 2, Red, 0, 1);
            }
        }
    }
    // The unit legend.
    const auto nameOf = [this](int n) {
        const auto unit = run_->heat->Unit(n);
        return unit ? unit->Name : QString();
    };
    // The first entry names the chosen unit, or unit 1 when all are chosen. Its swatch appears
    // only when the bars are coloured by unit.
    if (N > 0)
        NameOfUnit[0]->setText(nameOf(L <= 0 ? 1 : L));
    NameOfUnit[0]->setVisible(N > 0);
    UnitShape[0]->setVisible(allUnits);
    for (int k = 1; k <= 3; ++k) {
        // Entry k belongs to unit k + 1, so it needs more than k units. The legend has four
        // entries; further units are drawn without one.
        const bool shown = L <= 0 && N > k;
        UnitShape[k]->setVisible(shown);
        NameOfUnit[k]->setVisible(shown);
        if (N > k)
            NameOfUnit[k]->setText(nameOf(k + 1));
    }
}

// Gathers what the window shows, fills a workbook sheet from it and from the value store, and
// writes the file last, after the user has given a name.
void Heatdiffracton::EXCEL_Command_Click()
{
    if (!run_)
        return;
    HeatDistributionTable t;
    t.weekSplit = WeekDaySplit->isChecked();
    t.daySplit = DayAndNightSplit->isChecked();
    for (int row = 0; row <= 12; ++row) {
        int k = 0;
        // Runs through the cells group by group, so k = 3 * (g - 1) + c - 1; group 2, column 1
        // lands at 3. Hidden cells are passed as empty texts, which keeps the other cells at their
        // fixed places.
        for (int g = 1; g <= 3; ++g)
            for (int c = 1; c <= 3; ++c)
                t.values[std::size_t(row)][std::size_t(k++)] = CellValue(TableValue[g][c][row]);
        t.unit[std::size_t(row)] = CellValue(TableSort[row]);
    }
    for (std::size_t g = 0; g < 3; ++g) {
        // The heads are read even when hidden; the two split flags tell the export which of them
        // to use.
        t.weekHeads[g] = TableHead_1[g]->text();
        t.dayHeads[g] = {TableHead_21[g]->text(), TableHead_22[g]->text(), TableHead_23[g]->text()};
    }
    HeatDistributionExportChoice choice;
    // An index of -1 for no choice becomes 0, the entry for all.
    choice.unit = std::max(0, SelectUnit->currentIndex());
    choice.consumer = std::max(0, SelectConsumer->currentIndex());
    choice.split = run_->inputs.AnyWorkHolidaySplit != 0;
    for (int n = 1; n <= unitCount(); ++n) {
        const auto unit = run_->heat->Unit(n);
        // A unit that isn't there adds an empty name, so that name n - 1 still belongs to unit n.
        choice.unitNames << (unit ? unit->Name : QString());
    }
    const QString file = c_.projectFile ? c_.projectFile() : QString();
    const double stamp = c_.changeStamp ? c_.changeStamp() : 0.0;
    office::Workbook book;
    // The stamp is written in plain digits without decimals; the default format would turn 1234567
    // into 1.23457e+06.
    FillHeatDistributionSheet(book.addSheet(office::FirstSheetName(c_.texts)), t, HeatValues_, choice,
                              c_.texts.Strings(HdProjectCell) + (file.isEmpty() ? c_.texts.Strings(HdNotSaved) : file),
                              c_.texts.Strings(HdStampCell) + QString::number(stamp, 'f', 0));
    FileChoice dialog;
    dialog.title = c_.texts.Strings(HdWorkbookTitle);
    dialog.filter = c_.texts.Strings(HdWorkbookFilter);
    // A name typed without an extension gets ".xlsx"; a workbook of that name that exists already is
    // replaced only when the user says so, as the dialog asked only about the name as typed.
    const std::optional<QString> path =
        SaveFileWithExtension(c_.prompt, dialog, QStringLiteral("xlsx"), c_.texts.Strings(HdReplaceFile));
    // No path, or a name of spaces only, ends the export without a file and without a message.
    if (!path || path->trimmed().isEmpty())
        return;
    if (QString error; !office::WriteXlsx(book, *path, &error))
        c_.prompt.message(c_.texts.Strings(HdNotWritten) + *path + QLatin1Char(' ') + error, Buttons::Ok, Icon::Exclamation);
}

}  // namespace kr7
