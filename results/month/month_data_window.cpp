#include "results/month/month_data_window.h"

#include "results/month/month_data_print.h"
#include "results/month/month_table_print.h"
#include "output/reports/sheet_header.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "core/ui/window_openers.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/results/detailed_data.h"
#include "model/results/month_results.h"
#include "model/results/month_values.h"
#include "model/results/primary_energy_reader.h"
#include "output/office/workbook.h"
#include "project/file/number_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// The kind of a solar-cell unit of the heat production.
constexpr std::int16_t SolarCellKind = 14;

// The heat-production model as the month table reads it.
class HeatModelReader : public PrimaryEnergyReader {
public:
    explicit HeatModelReader(const Primärenergi& heat) : heat_(heat) {}
    float Energy(std::int16_t Period, std::int16_t EType, std::int16_t Step, std::int16_t Unit) const override
    {
        return heat_.Energy(Period, EType, Step, Unit);
    }
    float EnergyMonth(std::int16_t Period, std::int16_t EType, std::int16_t Step, std::int16_t Unit,
                      std::int16_t Month) const override
    {
        return heat_.EnergyMonth(Period, EType, Step, Unit, Month);
    }
    float EnergyMonth_CAL(std::int16_t Period, std::int16_t EType, std::int16_t Step, std::int16_t Unit,
                          std::int16_t Month) const override
    {
        return heat_.EnergyMonth_CAL(Period, EType, Step, Unit, Month);
    }

private:
    const Primärenergi& heat_;
};

// Option groups: frame name and caption, option array name, texts of its buttons.
struct OptionGroup {
    const char* frame;
    int frameText;
    const char* array;
    std::vector<int> texts;
};

const OptionGroup Groups[] = {
    {"TableType_Frame", 6621, "TableType_", {6620, 6625}},
    {"Frame1", 6622, "DayPart_", {2872, 481, 480}},
    {"Frame2", 6623, "Types_", {2871, 2875}},
    {"Frame3", 6624, "Sort_", {4875, 8825, 6626}},
    {"Frame4", 3096, "Periody", {8410, 4905}},
};

// Rows: number, title text, group colour. The two chiller rows are named apart, as in the results
// table: the water circuit's machines (row 5) and the air cooling's (row 6).
struct RowLook {
    int row;
    int text;
    QRgb colour;
};

constexpr QRgb Heat = 0xFFC0C0;
constexpr QRgb El = 0xB0FFB0;
constexpr QRgb Cool = 0xC0C0FF;
constexpr QRgb Free = 0xFFFF80;
constexpr QRgb Production = 0xE0E0E0;

const RowLook Looks[] = {
    {0, 2892, Heat},  {1, 2889, Heat},   {2, 6630, Heat},   {3, 2872, Heat},   {4, 2891, Heat},
    {5, 7419, El},    {6, 7420, El},     {7, 879, El},      {8, 881, El},      {9, 1476, El},
    {10, 9759, El},   {38, 2538, El},    {11, 2872, El},    {12, 2883, Cool},  {13, 1527, Cool},  {14, 2872, Cool},
    {15, 6642, Cool}, {36, 9828, Free},  {37, 9830, Free},  {16, 9828, Production}, {17, 9828, Production},
    {18, 9828, Production}, {19, 9828, Production}, {20, 9828, Production}, {21, 9828, Production},
    {22, 9828, Production}, {23, 9828, Production}, {24, 6632, El}, {25, 6633, Heat}, {26, 6634, Cool},
};

// The "EL" boxes stand beside these rows.
constexpr int IsElRows[5] = {3, 11, 14, 19, 23};

// The vertical group labels: name, text, first row and number of rows they stand beside.
struct GroupLabel {
    const char* name;
    int text;
    int firstRow;  // position in the display order
    int rows;
};
const GroupLabel GroupLabels[] = {
    {"Label1_1", 6635, 0, 5}, {"Label3_2", 6636, 5, 8}, {"Label4_2", 6637, 13, 4},
    {"Label4_0", 6638, 17, 2}, {"Label3_0", 6639, 19, 8},
};

// A column heading of the window as the detailed table sets it.
class HeadLabel : public ResultLabel {
public:
    explicit HeadLabel(QLabel* label) : label_(label) {}
    void setCaption(const QString& caption) override { label_->setText(caption); }
    void setVisible(bool visible) override { label_->setVisible(visible); }
    void setFontSize(int points) override
    {
        QFont font = label_->font();
        font.setPointSizeF(points);
        label_->setFont(font);
    }

private:
    QLabel* label_;
};

// A column heading of the printed sheet: what the detailed table sets, kept for the print.
class PrintedHead : public ResultLabel {
public:
    void setCaption(const QString& caption) override { caption_ = caption; }
    void setVisible(bool visible) override { visible_ = visible; }
    void setFontSize(int points) override { points_ = points; }
    QString caption_;
    bool visible_ = true;
    int points_ = 7;
};

// Titles of a unit's four rows: radiators, ventilation, hot water, total.
constexpr int UnitUseTexts[4] = {1531, 4347, 818, 2872};
// The first three rows of each of two units: radiator, heating coil, hot water.
constexpr int TwoUnitUseTexts[3] = {2892, 2889, 818};

// A group's name standing upright beside its rows, one spaced letter a line: it asks for the height of
// all its lines, so a group of few rows grows its rows instead of cutting its name.
class StackedLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override
    {
        const QSize hint = QLabel::minimumSizeHint();
        return {hint.width(), std::max(hint.height(), heightForWidth(width() > 0 ? width() : hint.width()))};
    }
    QSize sizeHint() const override { return minimumSizeHint(); }
};

void paint(QWidget* w, QRgb colour)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(colour));
    w->setPalette(p);
}

// The state of the cooling "EL" box: counted as electricity when the cooling is not the plain purchased
// cooling of both day types (a factor counts as 1 only when it is exactly 1).
struct CoolingBox {
    bool ticked = false;
    bool visible = true;
};
CoolingBox coolingBoxOf(const MonthTableInputs& in)
{
    const bool one1 = in.Kr_CoolFactor1 == 1.0f;
    const bool one2 = in.Kr_CoolFactor2 == 1.0f;
    if (in.HVACDAY != 1)
        return {!one1, true};
    if (one1 && one2)
        return {false, true};
    if (one1 != one2)
        return {true, true};
    return {true, false};
}

// The "EL" boxes of the two production units at an opening: ticked for a unit that buys electricity (a
// heat pump, an electric boiler), so that Total El holds the building's electricity and the units'. With
// the boxes unticked, a heat pump's 4 456 kWh of electricity stood in no total the table showed.
std::array<bool, 2> electricUnits(const MonthTableInputs* in)
{
    std::array<bool, 2> electric{};
    if (!in || !in->heat)
        return electric;
    for (int u = 0; u < 2; ++u)
        if (u < in->heat->UnitNr)
            if (const auto unit = in->heat->Unit(std::int16_t(u + 1)))
                electric[std::size_t(u)] = unit->BuysElectricity();
    return electric;
}

}  // namespace

double MonthCaptionNumber(const QString& caption)
{
    QString t = caption;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.remove(QLatin1Char(' '));
    t.remove(QLatin1Char('\t'));
    // The longest leading number: sign, digits, one point, an exponent.
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto digit = [&](qsizetype k) { return k < n && t[k].isDigit(); };
    if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    const qsizetype mantissaStart = i;
    while (digit(i))
        ++i;
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (digit(i))
            ++i;
    }
    if (i == mantissaStart || (i == mantissaStart + 1 && t[mantissaStart] == QLatin1Char('.')))
        return 0.0;
    qsizetype end = i;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        qsizetype k = i + 1;
        if (k < n && (t[k] == QLatin1Char('-') || t[k] == QLatin1Char('+')))
            ++k;
        if (digit(k)) {
            while (digit(k))
                ++k;
            end = k;
        }
    }
    bool ok = false;
    const double v = t.left(end).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

MonthData::MonthData(MonthDataContext context, MonthTableChoice& choice, QWidget* parent)
    : QWidget(parent), c_(std::move(context)), choice_(choice)
{
    setObjectName(QStringLiteral("MonthData"));
    setProperty("Tag", 6620);
    setWindowFlag(Qt::Window);
    for (int m = 0; m <= 12; ++m)
        days_[std::size_t(m)] = MonthTableValues::OperatingDays(m);
    build();
    SetFormLanguageTexts(*this, c_.texts);
}

MonthData::~MonthData()
{
    delete printPage_.data();
}

void MonthData::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* band = new QHBoxLayout;
    for (const OptionGroup& g : Groups) {
        auto* frame = Named(new QGroupBox(this), QString::fromLatin1(g.frame), g.frameText);
        auto* frameLayout = new QVBoxLayout(frame);
        auto* group = new QButtonGroup(frame);
        const QString array = QString::fromLatin1(g.array);
        for (std::size_t i = 0; i < g.texts.size(); ++i) {
            auto* button = Named(new QRadioButton(frame), QStringLiteral("%1_%2").arg(array).arg(i), g.texts[i]);
            group->addButton(button, int(i));
            frameLayout->addWidget(button);
            options_[QStringLiteral("%1_%2").arg(array).arg(i)] = button;
            if (i == 0)
                button->setChecked(true);
            // Each choice is stored before the table is built, so a print sees it even when the build fails.
            connect(button, &QRadioButton::toggled, this, [this, array, i](bool on) {
                if (!on)
                    return;
                const auto index = std::int16_t(i);
                if (array == QLatin1String("TableType_"))
                    choice_.TableType = index;
                else if (array == QLatin1String("DayPart_"))
                    choice_.DayPart = index;
                else if (array == QLatin1String("Types_"))
                    choice_.Types = index;
                else if (array == QLatin1String("Sort_"))
                    choice_.Sort = index;
                else if (array == QLatin1String("Periody"))
                    choice_.Period = index;
                selectFromOptions(detailed());
                dataval();
                if (array == QLatin1String("Periody"))
                    partSet_->setVisible(index == 1);
            });
        }
        if (array == QLatin1String("Periody")) {
            // Shown until the first choice of a period hides it for any other than the second.
            partSet_ = Named(new QPushButton(frame), QStringLiteral("PartSet"), 6627);
            frameLayout->addWidget(partSet_);
            connect(partSet_, &QPushButton::clicked, this, [this] { part_->setVisible(true); });
        }
        frameLayout->addStretch(1);
        band->addWidget(frame);
    }
    auto* buttons = new QVBoxLayout;
    auto* exportButton = Named(new QPushButton(this), QStringLiteral("Export"), 6629);
    auto* printButton = Named(new QPushButton(this), QStringLiteral("Print"), 8227);
    connect(exportButton, &QPushButton::clicked, this, [this] { Export_Click(); });
    connect(printButton, &QPushButton::clicked, this, [this] { Print_Click(); });
    buttons->addWidget(exportButton);
    buttons->addWidget(printButton);
    buttons->addStretch(1);
    band->addLayout(buttons);
    band->addStretch(1);
    layout->addLayout(band);

    part_ = Named(new QWidget(this), QStringLiteral("Part"));
    buildDaysPanel(part_);
    part_->setVisible(false);
    layout->addWidget(part_);

    auto* table = Named(new QWidget(this), QStringLiteral("EnergiInSiff"));
    paint(table, 0xFFFFFF);
    buildTable(table);
    layout->addWidget(table);
    layout->addStretch(1);
}

void MonthData::buildTable(QWidget* table)
{
    auto* grid = new QGridLayout(table);
    // A small gap between the columns keeps the right-aligned figures and headings of one column apart
    // from the next (the last month and the "EL" boxes would otherwise run together).
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    grid->setContentsMargins(4, 4, 4, 4);
    QFont small = table->font();
    small.setPointSizeF(8);
    table->setFont(small);

    corner_ = Named(new QLabel(table), QStringLiteral("Gruppnamn_4"), 6641);
    grid->addWidget(corner_, 0, 1, 1, 2);
    for (int i = 0; i <= 12; ++i) {
        heads_[std::size_t(i)] = Named(new QLabel(table), QStringLiteral("MyLabel_%1").arg(i));
        heads_[std::size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(heads_[std::size_t(i)], 0, 3 + i);
    }
    grid->addWidget(Named(new QLabel(table), QStringLiteral("Label2"), 6640), 0, 16, Qt::AlignCenter);

    int line = 1;
    for (const RowLook& look : Looks) {
        const int k = look.row;
        auto* title = Named(new QLabel(table), QStringLiteral("Desc_E_%1").arg(k), look.text);
        paint(title, look.colour);
        titles_[k] = title;
        grid->addWidget(title, line, 1);
        auto* help = Named(new QPushButton(table), QStringLiteral("HelpE_%1").arg(k), 2283);
        help->setFixedSize(16, 16);
        help->setFocusPolicy(Qt::NoFocus);
        // The table's rows have no explanations of their own: the marks stand as in the results table but
        // offer nothing to click.
        help->setEnabled(false);
        helps_[k] = help;
        grid->addWidget(help, line, 2);
        std::array<QLabel*, 13>& cells = cells_[k];
        for (int i = 0; i <= 12; ++i) {
            auto* cell = Named(new QLabel(table), QStringLiteral("Res%1_%2").arg(k).arg(i));
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            paint(cell, look.colour);
            cells[std::size_t(i)] = cell;
            grid->addWidget(cell, line, 3 + i);
        }
        for (int b = 0; b < 5; ++b) {
            if (IsElRows[b] != k)
                continue;
            auto* box = Named(new QCheckBox(table), QStringLiteral("IsEl_%1").arg(b));
            box->setChecked(b == 1);
            connect(box, &QCheckBox::toggled, this, [this] { dataval(); });
            isEl_[std::size_t(b)] = box;
            grid->addWidget(box, line, 16, Qt::AlignCenter);
        }
        ++line;
    }
    for (const GroupLabel& g : GroupLabels) {
        auto* label = Named(new StackedLabel(table), QString::fromLatin1(g.name), g.text);
        label->setAlignment(Qt::AlignCenter);
        QFont bold = label->font();
        bold.setPointSizeF(7);
        bold.setBold(true);
        label->setFont(bold);
        // The spaced letters wrap one to a line: the group's name stands upright beside its rows.
        label->setWordWrap(true);
        label->setFixedWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("W")) + 4);
        groupLabels_[g.firstRow] = label;
        grid->addWidget(label, 1 + g.firstRow, 0, g.rows, 1);
    }
    // The columns are at least as wide as the design's, and wider where a title or a figure needs it:
    // a column's minimum never cuts the text of its cells.
    grid->setColumnMinimumWidth(1, 140);
    for (int i = 0; i <= 12; ++i)
        grid->setColumnMinimumWidth(3 + i, 52);
}

void MonthData::buildDaysPanel(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->addWidget(Named(new QLabel(panel), QStringLiteral("Label1_0"), 6628), 0, 0, 1, 13);
    dayFields_ = std::make_unique<NumberFields>(c_.prompt, c_.texts, this);
    for (int m = 0; m <= 12; ++m) {
        grid->addWidget(Named(new QLabel(panel), QStringLiteral("TPartL_%1").arg(m), MonthHeaderTexts[std::size_t(m)]), 1, m);
        auto* box = Named(new QLineEdit(panel), QStringLiteral("TPart_%1").arg(m));
        box->setMaximumWidth(48);
        tPart_[std::size_t(m)] = box;
        grid->addWidget(box, 2, m);
        if (m == 0) {
            box->setReadOnly(true);
            continue;
        }
        // A month has at most its own days of operation.
        const std::size_t index = std::size_t(m);
        dayFields_->add(
            box, [m](const Texts& texts) { return texts.Strings(MonthHeaderTexts[std::size_t(m)]); }, 0.0,
            MonthTableValues::OperatingDays(m), [this, index] { return double(days_[index]); },
            [this, index](double v) { days_[index] = float(v); });
        // A month's days count as soon as they are typed, as the total beside them does: a table built
        // before "ok" (by a choice above) takes the days the panel shows. A text that is no number of
        // days for the month keeps the month's last days until "ok" or leaving the box refuses it.
        connect(box, &QLineEdit::textChanged, this, [this, box, index] {
            if (const std::optional<double> v = dayFields_->value(box))
                days_[index] = float(*v);
            updateDaysTotal();
        });
    }
    auto* reset = Named(new QPushButton(panel), QStringLiteral("reset"), 9843);
    auto* ok = Named(new QPushButton(panel), QStringLiteral("ok"), 247);
    grid->addWidget(reset, 3, 10, 1, 2);
    grid->addWidget(ok, 3, 12);
    connect(reset, &QPushButton::clicked, this, [this] {
        for (int m = 1; m <= 12; ++m)
            tPart_[std::size_t(m)]->setText(QString::number(MonthTableValues::OperatingDays(m)));
    });
    connect(ok, &QPushButton::clicked, this, [this] { storeDays(); });
    dayFields_->showAll();
    updateDaysTotal();
}

void MonthData::updateDaysTotal()
{
    double total = 0.0;
    float counted = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        total += dayFields_->value(tPart_[std::size_t(m)]).value_or(0.0);
        counted += days_[std::size_t(m)];
    }
    days_[0] = counted;
    tPart_[0]->setText(EditableNumberText(total, 'g', 6, QLocale::system()));
}

void MonthData::storeDays()
{
    // A refused month is told and keeps the panel open, the table unbuilt.
    if (!dayFields_->acceptAll())
        return;
    float total = 0.0f;
    for (int m = 1; m <= 12; ++m)
        total += days_[std::size_t(m)];
    days_[0] = total;
    part_->setVisible(false);
    dataval();
}

void MonthData::load()
{
    // The language may have changed since the window was made; the build below writes the rest.
    SetFormLanguageTexts(*this, c_.texts);
    options_[QStringLiteral("TableType__0")]->setChecked(true);
    choice_.TableType = 0;
    selectFromOptions(detailed());
    // The cooling total counts as electricity when the cooling is not the plain machine cooling of both
    // day types.
    const std::optional<MonthTableInputs> in = c_.inputs ? c_.inputs() : std::nullopt;
    if (in) {
        QCheckBox* box = isEl_[2];
        const CoolingBox rule = coolingBoxOf(*in);
        box->setEnabled(false);
        box->setVisible(rule.visible);
        box->setChecked(rule.ticked);
    }
    // The window's own copy of the month results, taken now: the year table's groups read it until the
    // window loads again, whatever is calculated meanwhile.
    copy_.reset();
    if (in && in->MonthResults) {
        copy_ = std::make_unique<MonthResultGrid>(&c_.texts);
        TakeMonthResultCopy(*in->MonthResults, *copy_, true);
    }
    // The totals' boxes open as a new table has them (the electricity total counted, the heat total not);
    // a production unit that buys electricity counts in Total El.
    for (std::size_t b : {0u, 1u}) {
        const QSignalBlocker quiet(isEl_[b]);
        isEl_[b]->setChecked(b == 1);
    }
    const std::array<bool, 2> electric = electricUnits(in ? &*in : nullptr);
    for (int u = 0; u < 2; ++u) {
        const QSignalBlocker quiet(isEl_[std::size_t(3 + u)]);
        isEl_[std::size_t(3 + u)]->setChecked(electric[std::size_t(u)]);
    }
    for (int m = 0; m <= 12; ++m)
        days_[std::size_t(m)] = MonthTableValues::OperatingDays(m);
    dayFields_->showAll();
    updateDaysTotal();
    // A panel left open at the last visit would show the month lengths loading just put back.
    part_->setVisible(false);
    dataval();
}

QLabel* MonthData::TextPlace(int row, int column) const
{
    if (!((row >= 0 && row <= 25) || row == 36 || row == 37 || row == MonthTableValues::SolarCellRow))
        return nullptr;
    if (column < 0 || column > 12)
        throw SubscriptError();
    return cells_.at(row)[std::size_t(column)];
}

void MonthData::setRowVisible(int row, bool visible)
{
    titles_[row]->setVisible(visible);
    helps_[row]->setVisible(visible);
    for (QLabel* cell : cells_[row])
        cell->setVisible(visible);
}

MonthData::Composed MonthData::composedOf(const Built& built) const
{
    Composed composed;
    composed.built = true;
    composed.useEnergyCost = c_.settings.UseEnergyCost;
    composed.energyCostSort = c_.settings.EnergyCostSort;
    composed.units = built.units;
    composed.twoUnits = built.heat && built.heat->NrOfUnits > 1;
    composed.unitData = built.heat != nullptr;
    if (built.heat)
        for (int u = 0; u < 2; ++u)
            if (const auto unit = built.heat->Unit(std::int16_t(u + 1)))
                composed.unitNames[std::size_t(u)] = unit->Name;
    return composed;
}

QString MonthData::unitRowTitle(int row, const Composed& composed) const
{
    const int u = (row - 16) / 4;
    const int r = (row - 16) % 4;
    QString name = composed.unitNames[std::size_t(u)];
    if (name.isEmpty())
        name = c_.texts.Strings(6651).arg(u + 1);
    const int use = r == 3 ? 2872 : composed.twoUnits ? TwoUnitUseTexts[r] : UnitUseTexts[r];
    return name + QLatin1Char(' ') + c_.texts.Strings(use);
}

void MonthData::unitRows()
{
    // The month table holds the first two production units of the table built.
    for (int u = 0; u < 2; ++u) {
        const bool shown = composed_.units > u;
        for (int r = 0; r < 4; ++r) {
            const int row = 16 + 4 * u + r;
            setRowVisible(row, shown);
            if (!shown)
                continue;
            // The unit's name (the title composeTexts gives the row) is the user's.
            titles_[row]->setProperty("DataText", composed_.unitData);
        }
        isEl_[std::size_t(3 + u)]->setVisible(shown);
    }
}

void MonthData::composeTexts()
{
    corner_->setText(MonthTableHeading(choice_, composed_.useEnergyCost, composed_.energyCostSort, c_.texts));
    for (std::int16_t i = 0; i <= 12; ++i) {
        HeadLabel head(heads_[std::size_t(i)]);
        detailed().SetLabel(head, QStringLiteral("Header"), 0, i, c_.prompt);
    }
    // Each unit's rows are titled by the unit's own name: the table's place of a unit is not its name,
    // which may well say another number.
    for (int u = 0; u < 2 && u < composed_.units; ++u)
        for (int r = 0; r < 4; ++r)
            titles_[16 + 4 * u + r]->setText(unitRowTitle(16 + 4 * u + r, composed_));
}

void MonthData::followLanguage()
{
    // The translation puts the bare texts of the labels' numbers into the headings and titles the
    // table composes itself; they are composed again. The figures stay those the table was built with
    // (a calculation made since shows when the user builds the table again, as after any calculation).
    if (composed_.built && !building_)
        composeTexts();
}

DetailedData_Class& MonthData::detailed()
{
    if (!detailed_) {
        detailed_ = std::make_unique<DetailedData_Class>();
        detailed_->setHeaderTexts(&c_.texts);
    }
    return *detailed_;
}

std::int16_t MonthData::chosen(const char* array) const
{
    for (std::int16_t i = 0;; ++i) {
        const auto it = options_.find(QStringLiteral("%1_%2").arg(QString::fromLatin1(array)).arg(i));
        if (it == options_.end())
            return 0;
        if (it->second->isChecked())
            return i;
    }
}

void MonthData::selectFromOptions(DetailedData_Class& d) const
{
    d.DayPart = chosen("DayPart_");
    d.Sort = chosen("Sort_");
    d.Types = chosen("Types_");
    d.TableType = chosen("TableType_");
}

void MonthData::storeTotals(DetailedData_Class& d) const
{
    // The totals the "EL" boxes compose (electricity, heat, cooling), by column.
    d.EtZero();
    for (std::int16_t r = 0; r < 3; ++r)
        for (std::int16_t i = 0; i <= 12; ++i)
            d.setET(r, i, values_.Value(std::int16_t(24 + r), i));
}

MonthData::Built MonthData::compute(const MonthTableChoice& choice, const std::array<bool, 5>& isEl,
                                   const std::array<float, 13>& days, const MonthResultGrid* copy,
                                   DetailedData_Class& detailed, MonthTableValues& values) const
{
    const std::optional<MonthTableInputs> in = c_.inputs ? c_.inputs() : std::nullopt;
    const ProgramSettings& s = c_.settings;
    MonthValueToShow_Class table;
    Built built;
    if (in && in->CalcResult && in->MonthResults && in->heat) {
        const HeatModelReader reader(*in->heat);
        const ResultTableSources sources{*in->CalcResult, *in->MonthResults, reader,
                                         in->HolidayDiffers, in->Kr_Totalyta, in->USERDAY_I};
        table.Start(sources);
        detailed.SetValue(sources, detailed.DayPart, s.ResDecimals);
        built.units = in->heat->NrOfUnits;
        built.heat = in->heat;
        for (int u = 1; u <= in->heat->UnitNr && !built.solarCells; ++u)
            if (const auto unit = in->heat->Unit(u))
                built.solarCells = unit->Heater_Nr == SolarCellKind;
    }
    const MonthTableSettings settings{s.UseEnergyCost, s.EnergyCostHeat, s.EnergyCostElectr, s.EnergyCostCool,
                                      in ? in->Kr_Totalyta : 0.0f};
    MonthTableSource source{
        [&table](std::int16_t row, std::int16_t d) { return table.EValTotal(row, d); },
        [&table](std::int16_t row, std::int16_t m, std::int16_t d) { return table.EVal1(row, m, d); },
        // The year values of the day types alone, for the year table, from the copy of the month results.
        [copy](std::int16_t row, std::int16_t group, std::int16_t d) -> float {
            return copy ? MonthTableGroupValue(*copy, row, group, d) : 0.0f;
        },
        // The electricity each unit of the table bought: its bought amount (step 3) by its energy
        // content, Wh/m² of floor as the other rows.
        [heat = in ? in->heat : nullptr](int slot, std::int16_t month, std::int16_t d) -> float {
            const int number = slot + 1;
            if (!heat || heat->NrOfUnits < number)
                return 0.0f;
            const auto unit = heat->Unit(number);
            if (!unit)
                return 0.0f;
            if (month == 0)
                return heat->BoughtEnergy(d, 0, number);
            return heat->EnergyMonth_CAL(d, 0, 3, number, month) * unit->BoughtEnergyContent();
        },
        in && in->HolidayDiffers};
    values.Fill(source, choice, isEl, settings, days);
    return built;
}

void MonthData::dataval()
{
    if (building_)
        return;
    building_ = true;
    try {
        const ProgramSettings& s = c_.settings;
        std::array<bool, 5> isEl{};
        for (int b = 0; b < 5; ++b)
            isEl[std::size_t(b)] = isEl_[std::size_t(b)]->isChecked();
        const Built built = compute(choice_, isEl, days_, copy_.get(), detailed(), values_);

        composed_ = composedOf(built);
        storeTotals(detailed());
        composeTexts();
        unitRows();
        // The solar cells' row stands while the calculation had cells, as in the results table.
        setRowVisible(MonthTableValues::SolarCellRow, built.solarCells);
        for (std::int16_t row : MonthTableValues::Rows())
            for (int i = 0; i <= 12; ++i) {
                QLabel* cell = cells_[row][std::size_t(i)];
                const float v = values_.Value(row, std::int16_t(i));
                // A row without a figure in a column shows nothing there, not a 0.
                cell->setText(std::isnan(v) ? QString() : NumberToText(s.ResDecimals, v, 0, 40));
                if (choice_.TableType != 0)
                    cell->setVisible(i <= 8 && titles_[row]->isVisibleTo(this));
                else if ((row < 16 || row > 23) && row != MonthTableValues::SolarCellRow)
                    cell->setVisible(true);
                else
                    cell->setVisible(titles_[row]->isVisibleTo(this));
            }
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const RuntimeError*>(&e);
        c_.prompt.message(c_.texts.Strings(1307) + (error ? error->description() : QString::fromUtf8(e.what())),
                          Buttons::Ok, Icon::Information, QStringLiteral("ResSiff-dataval"));
    }
    building_ = false;
}

void MonthData::fillSheet(const MonthSheetWriter& writer) const
{
    for (int i = 0; i <= 12; ++i)
        writer.text(1, 3 + i, heads_[std::size_t(i)]->text());
    // The rows in the window's order, each group's label beside its first row; the solar cells' row
    // only while the window shows it.
    int sheetRow = 2;
    int position = -1;
    for (std::int16_t row : MonthTableValues::Rows()) {
        ++position;
        if (row == MonthTableValues::SolarCellRow && !titles_.at(row)->isVisibleTo(this))
            continue;
        if (auto it = groupLabels_.find(position); it != groupLabels_.end())
            writer.text(sheetRow, 1, it->second->text());
        writer.text(sheetRow, 2, titles_.at(row)->text());
        for (int i = 0; i <= 12; ++i) {
            const QString text = cells_.at(row)[std::size_t(i)]->text();
            if (!text.isEmpty())
                writer.number(sheetRow, 3 + i, MonthCaptionNumber(text));
        }
        ++sheetRow;
    }
}

void MonthData::Export_Click()
{
    office::Workbook book;
    office::Sheet& sheet = book.addSheet(c_.texts.Strings(6620));
    fillSheet({[&sheet](int r, int c, const QString& t) { sheet.setText(r, c, t); },
               [&sheet](int r, int c, double v) { sheet.setNumber(r, c, v); }});
    sheet.setColumnWidth(2, 24);
    office::SaveWorkbookAs(book, c_.prompt,
                           {c_.texts.Strings(6629), QString(), c_.texts.Strings(6620) + QStringLiteral(".xlsx"),
                            c_.texts.Strings(6654)},
                           c_.texts.Strings(FileExistsQuestionText),
                           [this](const QString& path, const QString& error) {
                               c_.prompt.message(c_.texts.Strings(6653).arg(error.isEmpty() ? path : error),
                                                 Buttons::Ok, Icon::Exclamation);
                           });
}

void MonthData::Print_Click()
{
    if (!c_.engine || !c_.header)
        return;
    // A request while the last print page is still loaded only brings that page to the front.
    if (printPage_) {
        printPage_->show();
        printPage_->raise();
        printPage_->activateWindow();
        return;
    }
    MonthTablePrintout printout;
    printout.title = c_.texts.Strings(6620);
    // The chosen options, as the frames show them.
    for (const OptionGroup& g : Groups) {
        if (QLatin1String(g.array) == QLatin1String("Periody"))
            continue;
        for (std::size_t i = 0; i < g.texts.size(); ++i) {
            const QString name = QStringLiteral("%1_%2").arg(QString::fromLatin1(g.array)).arg(i);
            if (options_.at(name)->isChecked())
                printout.choices.push_back({c_.texts.Strings(g.frameText), options_.at(name)->text()});
        }
    }
    printout.corner = MonthTablePrintHeading(choice_, c_.settings.UseEnergyCost, c_.settings.EnergyCostSort, c_.texts);
    // Every print is a fresh sheet of the latest calculation: its own copy of the month results and its
    // own table, with the window's first four choices over the whole year and the "EL" boxes as a new
    // sheet has them, the cooling box by the cooling factors and the units' boxes by what they buy.
    MonthTableChoice choice = choice_;
    choice.Period = 0;
    const std::optional<MonthTableInputs> in = c_.inputs ? c_.inputs() : std::nullopt;
    std::array<bool, 5> isEl{false, true, false, false, false};
    if (in)
        isEl[2] = coolingBoxOf(*in).ticked;
    const std::array<bool, 2> electric = electricUnits(in ? &*in : nullptr);
    isEl[3] = electric[0];
    isEl[4] = electric[1];
    std::array<float, 13> days{};
    for (int m = 0; m <= 12; ++m)
        days[std::size_t(m)] = MonthTableValues::OperatingDays(m);
    MonthResultGrid copy(&c_.texts);
    if (in && in->MonthResults)
        TakeMonthResultCopy(*in->MonthResults, copy, false);
    // The sheet's own detailed table, set to the choices, writes the sheet's headings.
    if (!printDetailed_) {
        printDetailed_ = std::make_unique<DetailedData_Class>();
        printDetailed_->setHeaderTexts(&c_.texts);
    }
    DetailedData_Class& d = *printDetailed_;
    d.DayPart = choice.TableType == 0 ? choice.DayPart : std::int16_t(0);
    d.Sort = choice.Sort;
    d.Types = choice.Types;
    d.TableType = choice.TableType;
    MonthTableValues values;
    Built built;
    try {
        built = compute(choice, isEl, days, &copy, d, values);
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const RuntimeError*>(&e);
        c_.prompt.message(c_.texts.Strings(1307) + (error ? error->description() : QString::fromUtf8(e.what())),
                          Buttons::Ok, Icon::Information, QStringLiteral("ResSiff-dataval"));
        return;
    }
    d.EtZero();
    for (std::int16_t r = 0; r < 3; ++r)
        for (std::int16_t i = 0; i <= 12; ++i)
            d.setET(r, i, values.Value(std::int16_t(24 + r), i));
    for (std::int16_t i = 0; i <= 12; ++i) {
        PrintedHead head;
        d.SetLabel(head, QStringLiteral("Header"), 0, i, c_.prompt);
        if (head.visible_) {
            printout.heads.push_back(head.caption_);
            printout.headPoints = head.points_;
        }
    }
    for (const RowLook& look : Looks) {
        const bool unitRow = look.row >= 16 && look.row <= 23;
        if (unitRow && built.units <= (look.row - 16) / 4)
            continue;
        if (look.row == MonthTableValues::SolarCellRow && !built.solarCells)
            continue;
        MonthTablePrintout::Row r;
        r.title = unitRow ? unitRowTitle(look.row, composedOf(built)) : titles_.at(look.row)->text();
        r.colour = look.colour;
        for (std::size_t i = 0; i < printout.heads.size(); ++i) {
            const float v = values.Value(std::int16_t(look.row), std::int16_t(i));
            r.cells.push_back(std::isnan(v) ? QString() : NumberToText(c_.settings.ResDecimals, v, 0, 40));
        }
        printout.rows.push_back(r);
    }
    // The print page carries this sheet, prints it while it loads and closes itself a moment later.
    auto* page = new MonthDataPrint(*c_.engine, c_.header, c_.texts, std::move(printout));
    printPage_ = page;
    page->load();
    if (printPage_)
        page->show();
}

// ---------------------------------------------------------------------------------------------------

MonthTableWindows::MonthTableWindows(MonthDataContext context, QWidget* mainWindow)
    : c_(std::move(context)), mainWindow_(mainWindow)
{
}

MonthTableWindows::~MonthTableWindows() = default;

void MonthTableWindows::open()
{
    // A window of its own, owned here alone (a parent would delete it a second time).
    if (!window_)
        window_ = std::make_unique<MonthData>(c_, choice_, nullptr);
    window_->load();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void registerMonthTableWindows(WindowOpeners& openers, MonthTableWindows& windows)
{
    openers.add(QStringLiteral("mnuMonthValues"), [&windows] { windows.open(); });
}

}  // namespace kr7
