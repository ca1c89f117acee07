/*
 * Lays out a read-only page of both circuits' curves and the hot-water temperature, then fills it
 * from a model on request. The constructor makes every control once, with ten rows per circuit,
 * and fillSection later shows, hides and writes them according to the curve's break count. PrintIt
 * takes a snapshot: a later change in the model shows after the next PrintIt. The table and the
 * chart of a section are fed from the same points, but the table stops at eight break points while
 * the chart can take more.
 */
#include "input/heatproduction/system_print.h"

#include "input/heatproduction/supply_curve_chart.h"

#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "model/heatproduction/primar_energi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

constexpr int TextTitle = 5917;        // Byggnadsdata
constexpr int TextSupply = 7861;       // Framledningstemp
constexpr int TextReturn = 7862;       // Returtemp
constexpr int TextBreakCount = 7860;   // Antal brytpunkter mellan max och minvärdet
constexpr int TextMinRow = 7877;       // Min utetemp [0C]
constexpr int TextMaxRow = 7878;       // Max utetemp [0C]
constexpr int TextBreakRow = 7859;     // Brytpunkt
constexpr int TextShowReturn = 7866;   // Visa returtemp
constexpr int TextHighConst = 7865;
constexpr int TextLowConst = 7864;
constexpr int TextWaterTitle = 7868;
constexpr int TextWaterSupply = 7869;
constexpr int TextCelsius = 7870;      // [°C]
constexpr int TextCircuits[2] = {7855, 7856};
constexpr int Rows = 10;                // the minimum point, eight break points, the maximum point

QString numberText(float v) { return PlainText(DynamicValue(v)); }

// The names of a row's controls on the page: the minimum, first break point and maximum rows of each
// section carry the indices of the window's curve panel.
int valueIndex(int section, int row)
{
    // Rows run from minimum to maximum here, but the numbers follow the curve panel, where box 0
    // is the minimum, 1 the break point and 2 the maximum. So the last row of the first section is
    // OutDTemp_2, and the first row of the second section is OutDTemp_12.
    static const int first[Rows] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 2};
    static const int second[Rows] = {12, 11, 13, 14, 15, 16, 17, 18, 19, 10};
    return section == 0 ? first[row] : second[row];
}

int labelIndex(int section, int row)
{
    // Captions are numbered differently from the value boxes: in the curve panel FrLeLabel_1 is
    // the maximum row and FrLeLabel_2 the break point. The two tables therefore swap those numbers
    // and cannot be merged.
    static const int first[Rows] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 1};
    static const int second[Rows] = {12, 10, 13, 14, 15, 16, 17, 18, 19, 11};
    return section == 0 ? first[row] : second[row];
}

}  // namespace

Systemprint::Systemprint(const Texts& texts, QWidget* parent) : QWidget(parent, Qt::Window), texts_(texts)
{
    setObjectName(QStringLiteral("Systemprint"));
    setProperty("Tag", TextTitle);
    auto* outer = new QVBoxLayout(this);
    auto* holder = Named(new QWidget(this), QStringLiteral("HOLDER"));
    outer->addWidget(holder);
    auto* page = new QVBoxLayout(holder);
    auto* title = Named(new QLabel(holder), QStringLiteral("Label1_0"), TextTitle);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);
    page->addWidget(title);
    for (int s = 0; s < 2; ++s) {
        auto* section = new QHBoxLayout;
        auto* grid = new QGridLayout;
        auto* name = Named(new QLabel(holder), QStringLiteral("Circuit_%1").arg(s), TextCircuits[s]);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        grid->addWidget(name, 0, 0, 1, 7);
        grid->addWidget(Named(new QLabel(holder), QStringLiteral("Framlc_%1").arg(s), TextSupply), 1, 3);
        auto* returnHead = Named(new QLabel(holder), QStringLiteral("ReturC_%1").arg(s), TextReturn);
        grid->addWidget(returnHead, 1, 5);
        returnColumn_[std::size_t(s)][0] = returnHead;
        for (int r = 0; r < Rows; ++r) {
            auto* label = Named(new QLabel(holder), QStringLiteral("FrLeLabel_%1").arg(labelIndex(s, r)));
            grid->addWidget(label, 2 + r, 0);
            rowWidgets_[std::size_t(s)][std::size_t(r)] = label;
            static const char* const names[3] = {"OutDTemp", "FramTemp", "ReturTemp"};
            for (int c = 0; c < 3; ++c) {
                auto* v = Named(new QLabel(holder), QStringLiteral("%1_%2").arg(QString::fromLatin1(names[c])).arg(valueIndex(s, r)));
                v->setProperty("DataText", true);
                v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                v->setMinimumWidth(50);
                values_[std::size_t(s)][std::size_t(r)][std::size_t(c)] = v;
                // Grid column 0 holds the caption; values take columns 1, 3 and 5, and their units
                // 2, 4 and 6.
                grid->addWidget(v, 2 + r, 1 + 2 * c);
                // Each section takes 30 numbers and each row three: section 1, row 2, column 1 is
                // Sort_37. fillSection finds the unit label again by this formula, so both places
                // must change together. The last number is 59, which leaves Sort_60 to the
                // hot-water row.
                auto* unit = Named(new QLabel(holder), QStringLiteral("Sort_%1").arg(30 * s + 3 * r + c), TextCelsius);
                grid->addWidget(unit, 2 + r, 2 + 2 * c);
            }
        }
        grid->addWidget(Named(new QLabel(holder), QStringLiteral("Label27_%1").arg(s), TextBreakCount), 2 + Rows, 0, 1, 4);
        breaks_[std::size_t(s)] = Named(new QLabel(holder), QStringLiteral("FramLedningsBryt_%1").arg(s));
        breaks_[std::size_t(s)]->setProperty("DataText", true);
        grid->addWidget(breaks_[std::size_t(s)], 2 + Rows, 5);
        auto* options = new QVBoxLayout;
        returShow_[std::size_t(s)] = Named(new QCheckBox(holder), QStringLiteral("ReturShow_%1").arg(s), TextShowReturn);
        highConst_[std::size_t(s)] = Named(new QCheckBox(holder), QStringLiteral("HighConst_%1").arg(s), TextHighConst);
        lowConst_[std::size_t(s)] = Named(new QCheckBox(holder), QStringLiteral("LowConst_%1").arg(s), TextLowConst);
        for (QCheckBox* c : {returShow_[std::size_t(s)], highConst_[std::size_t(s)], lowConst_[std::size_t(s)]}) {
            c->setEnabled(false);  // the page shows the options; the curve panel sets them
            options->addWidget(c);
        }
        grid->addLayout(options, 3 + Rows, 0, 1, 7);
        section->addLayout(grid);
        charts_[std::size_t(s)] = Named(new SupplyCurveChart(texts_, holder), QStringLiteral("MyChartFra_%1").arg(s));
        section->addWidget(charts_[std::size_t(s)], 1);
        page->addLayout(section);
    }
    auto* water = new QGridLayout;
    water->addWidget(Named(new QLabel(holder), QStringLiteral("Label1_1"), TextWaterTitle), 0, 0, 1, 3);
    water->addWidget(Named(new QLabel(holder), QStringLiteral("Label2"), TextWaterSupply), 1, 0);
    FramWater_ = Named(new QLabel(holder), QStringLiteral("FramWater"));
    FramWater_->setProperty("DataText", true);
    water->addWidget(FramWater_, 1, 1);
    water->addWidget(Named(new QLabel(holder), QStringLiteral("Sort_60"), TextCelsius), 1, 2);
    water->setColumnStretch(3, 1);
    page->addLayout(water);
    page->addStretch(1);
    translate();
}

// The row captions are made without a text number and are therefore written here, after the
// general pass over the form. Row 0 and the last row take the minimum and maximum texts; row 3
// becomes the break-point text followed by 3. It needs every row label to exist, so the
// constructor calls it last.
void Systemprint::translate()
{
    SetFormLanguageTexts(*this, texts_);
    // The end rows' captions carry their unit, the break points their number.
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < Rows; ++r)
            static_cast<QLabel*>(rowWidgets_[std::size_t(s)][std::size_t(r)])
                ->setText(r == 0 ? texts_.Strings(TextMinRow)
                          : r == Rows - 1 ? texts_.Strings(TextMaxRow)
                                          : texts_.Strings(TextBreakRow) + QLatin1Char(' ') + QString::number(r));
}

QLabel* Systemprint::value(int section, int row, int column) const
{
    // The at() calls check the indices: one out of range throws std::out_of_range.
    return values_.at(std::size_t(section)).at(std::size_t(row)).at(std::size_t(column));
}

void Systemprint::PrintIt(const Primärenergi& model)
{
    fillSection(0, model);
    fillSection(1, model);
    FramWater_->setText(numberText(model.FrWaterFram));
}

void Systemprint::fillSection(int s, const Primärenergi& model)
{
    const bool rad = s == 0;
    const int n = rad ? model.FrRadCurvFrBryt : model.FrVentCurvFrBryt;
    const bool ret = (rad ? model.FrRadCurvReturShow : model.FrVentCurvReturShow) == 1;
    // Quantity q is 1 for outdoor, 2 for supply and 3 for return temperature, one more than the
    // page's column number.
    auto at = [&](int q, int p) { return rad ? model.FrRadCurv(q, p) : model.FrVentCurv(q, p); };
    // Row r shows the minimum point (0), break point r, or the maximum point (-1); rows beyond the
    // curve's break points are left out.
    for (int r = 0; r < Rows; ++r) {
        const int point = r == 0 ? 0 : r == Rows - 1 ? -1 : r;
        // With two break points rows 0, 1, 2 and 9 are shown and rows 3 to 8 are hidden. With
        // twelve, all ten rows are shown, and break points 9 to 12 appear in the chart alone.
        const bool shown = r == 0 || r == Rows - 1 || r <= n;
        rowWidgets_[std::size_t(s)][std::size_t(r)]->setVisible(shown);
        for (int c = 0; c < 3; ++c) {
            QLabel* v = values_[std::size_t(s)][std::size_t(r)][std::size_t(c)];
            // The return column needs both a shown row and the curve's option. Texts are written
            // to shown rows only, so a hidden row keeps its old text until it is shown again.
            v->setVisible(shown && (c < 2 || ret));
            if (shown)
                v->setText(numberText(at(c + 1, point)));
            if (QLabel* unit = findChild<QLabel*>(QStringLiteral("Sort_%1").arg(30 * s + 3 * r + c)))
                unit->setVisible(shown && (c < 2 || ret));
        }
    }
    returnColumn_[std::size_t(s)][0]->setVisible(ret);
    breaks_[std::size_t(s)]->setText(QString::number(n));
    returShow_[std::size_t(s)]->setChecked(ret);
    // The chart below reads these two boxes for its level stretches, so they must be set before
    // the grid is made.
    highConst_[std::size_t(s)]->setChecked((rad ? model.FrRadCurvHighConst : model.FrVentCurvHighConst) == 1);
    lowConst_[std::size_t(s)]->setChecked((rad ? model.FrRadCurvLowConst : model.FrVentCurvLowConst) == 1);
    // The number printed above is the model's own; the chart's count is held to 0..256 so that the
    // point accessor is not asked beyond slot 256.
    const int breaks = std::clamp(n, 0, 256);
    // The lambda refers to locals of this method. That holds because MakeSupplyCurveGrid calls it
    // before returning and the finished grid contains plain numbers.
    charts_[std::size_t(s)]->setGrid(MakeSupplyCurveGrid(
        CurvePoint{at(1, 0), at(2, 0), at(3, 0)}, CurvePoint{at(1, -1), at(2, -1), at(3, -1)}, breaks,
        [&](int k) { return CurvePoint{at(1, k), at(2, k), at(3, k)}; }, lowConst_[std::size_t(s)]->isChecked(),
        highConst_[std::size_t(s)]->isChecked(), ret));
}

}  // namespace kr7
