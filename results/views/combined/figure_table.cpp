/*
 * Fixes the layout of the figure table and turns its shown texts into a clipboard text and a
 * workbook. Each row has one index for its power and one for its energy; the same indices name the
 * window's controls, address the caller's row texts and fill the export list, so a changed index
 * must change in all of them. The outputs compute no figures: they ask the caller's function for
 * each index and skip a row returned as not shown.
 */
#include "results/views/combined/figure_table.h"

#include <QLabel>
#include <QPushButton>

#include "core/base/texts.h"
#include "core/ui/day_night_total.h"
#include "output/office/workbook.h"
#include "project/file/number_text.h"

namespace kr7 {

namespace {

using Q = ResultatClass::Quantity;

enum ExportText {
    ExHeading = 2456,
    ExChanged = 2914,
    ExEnergies = 2871,
    ExPowers = 2875,
    ExKind = 684,
    ExDay = 481,
    ExNight = 480,
    ExTotal = 2745,
    ExWholeDay = 2876,
};

QString StampText(const Texts& texts, double changeStamp)
{
    return texts.Strings(ExChanged) + QLatin1Char(' ') + QString::number(changeStamp, 'f', 0);
}

}  // namespace

// The row indices of the solar cells' power and energy rows, and their title.
constexpr int SolarCellPowerRow = 36, SolarCellEnergyRow = 37, SolarCellsTitle = 2538;

// The array is a local static, so the returned reference stays valid. Rows of one band appear on
// screen in the order they have here.
const std::array<FigureRow, 17>& FigureRows()
{
    static const std::array<FigureRow, 17> rows = {{
        {Q::HeatRad, 12, 11, 0, 0},
        {Q::HeatBatt, 6, 26, 0, 1},
        {Q::HotWater, 31, 35, 0, 0},
        {Q::TotalHeat, 0, 20, 0, 0},
        {Q::HeatHX, 8, 28, 0, 1},
        {Q::CoolMachWaterEl, 16, 15, 1, 2},
        {Q::CoolMachEl, 5, 25, 1, 1},
        {Q::LightPart, 9, 29, 1, 0},
        {Q::AuxPart, 4, 24, 1, 0},
        {Q::FanPart, 10, 30, 1, 1},
        {Q::ExtraEl, 32, 34, 1, 0},
        {Q::SolCellPart, SolarCellPowerRow, SolarCellEnergyRow, 1, SolarCellsGroup},
        {Q::ElTotal, 2, 22, 1, 0},
        {Q::CoolMachWater, 17, 18, 2, 2},
        {Q::CoolBatt, 7, 27, 2, 1},
        {Q::CoolTotal, 19, 33, 2, 0},
        {Q::CoolHX, 3, 23, 2, 1},
    }};
    return rows;
}

// Holds each of the 17 quantities of FigureRows once. A refresh that walks this list would leave
// old figures in the rows of a quantity missing from it.
const std::array<ResultatClass::Quantity, 17>& FigureRefreshOrder()
{
    static const std::array<Q, 17> order = {Q::TotalHeat, Q::ElTotal,  Q::CoolHX,   Q::AuxPart,
                                            Q::CoolMachEl, Q::HeatBatt, Q::CoolBatt, Q::HeatHX,
                                            Q::LightPart, Q::FanPart,  Q::HeatRad,  Q::CoolMachWaterEl,
                                            Q::CoolMachWater, Q::CoolTotal, Q::HotWater, Q::ExtraEl,
                                            Q::SolCellPart};
    return order;
}

std::optional<bool> FigureGroupShown(int group, int systemType)
{
    if (group == 0)
        return true;
    // The solar cells' rows follow the result, not the system.
    if (group == SolarCellsGroup)
        return std::nullopt;
    switch (systemType) {
    case 0: return false;
    case 2: return group == 1;
    case 1:
    case 3:
    case 4:
    case 5: return true;
    default: return std::nullopt;
    }
}

// Same sequence as FigureRows with each pair turned round: HeatRad has power row 12 and energy row
// 11 there, and {11, 12} here. The exports pick element 0 for energies and element 1 for powers.
const std::array<std::array<int, 2>, 17>& ExportRows()
{
    static const std::array<std::array<int, 2>, 17> rows = {{{11, 12}, {26, 6}, {35, 31}, {20, 0}, {28, 8}, {15, 16},
                                                             {25, 5}, {29, 9}, {24, 4}, {30, 10}, {34, 32},
                                                             {SolarCellEnergyRow, SolarCellPowerRow}, {22, 2},
                                                             {18, 17}, {27, 7}, {33, 19}, {23, 3}}};
    return rows;
}

QString FigureRowTitle(const FigureRow& row, const ResultatClass* result, const Texts& texts)
{
    // Tested before the result is looked at, so the solar cells have their title even with a null
    // result, while the other titles are then empty.
    if (row.group == SolarCellsGroup)
        return texts.Strings(SolarCellsTitle);
    return result ? result->quantity(row.quantity)->sNamn() : QString();
}

bool IsSolarCellRow(int rad) { return rad == SolarCellPowerRow || rad == SolarCellEnergyRow; }

void ShowSolarCellRows(QWidget& window, const ResultatClass* result)
{
    ShowFigureRow(window, SolarCellPowerRow, false);
    ShowFigureRow(window, SolarCellEnergyRow, result && result->SolCellPart()->Ene(0) != 0.0f);
}

namespace {

// A quantity shown taken off: its powers and energies with the sign turned.
struct TakenOff {
    // A reference, not a copy, so the wrapper must not outlive the quantity. Offering the same
    // Maxeff and Ene calls lets it take the quantity's place in ShowDayNightTotal.
    const FysikalClass& q;
    double Maxeff(int i) const { return -double(q.Maxeff(i)); }
    double Ene(int i) const { return -double(q.Ene(i)); }
};

}  // namespace

void ShowFigureRowValues(DayNightTable& table, const FigureRow& row, const ResultatClass& result, std::int16_t powerDigits,
                         std::int16_t energyDigits, std::int16_t mode, float totalArea)
{
    const NumberToTextFunction text = [](std::int16_t d, double v, std::int16_t e, std::int16_t m) {
        return NumberToText(d, v, e, m);
    };
    const FysikalClass& q = *result.quantity(row.quantity);
    // Only the sign differs between the two calls: an Ene of 500 goes on as -500 for the solar
    // cells and as 500 for other rows.
    if (row.group == SolarCellsGroup)
        ShowDayNightTotal(table, std::int16_t(row.powerRow), std::int16_t(row.energyRow), TakenOff{q}, powerDigits,
                          energyDigits, mode, 40, totalArea, text);
    else
        ShowDayNightTotal(table, std::int16_t(row.powerRow), std::int16_t(row.energyRow), q, powerDigits, energyDigits,
                          mode, 40, totalArea, text);
}

QString CombinedRunClipboardText(const Texts& texts, double changeStamp, const RowTexts& row)
{
    const QString tab = QStringLiteral("\t");
    const QString end = QStringLiteral("\r\n");
    QString out = QStringLiteral("Samkörning av filer  ") + tab + StampText(texts, changeStamp) + end;
    // With 16 shown rows in each group the text has 1 + 2 × (2 + 16) = 37 lines.
    auto group = [&](int which) {
        for (const auto& r : ExportRows()) {
            const ShownRow s = row(r[std::size_t(which)]);
            if (s.shown)
                out += s.title + tab + s.day + tab + s.night + tab + s.total + end;
        }
    };
    out += QStringLiteral("Energier") + end;
    out += QStringLiteral("Typ") + tab + texts.Strings(ExDay) + tab + texts.Strings(ExNight) + tab +
           QStringLiteral("Totalt") + end;
    group(0);
    out += texts.Strings(ExPowers) + end;
    out += QStringLiteral("Typ") + tab + texts.Strings(ExDay) + tab + texts.Strings(ExNight) + tab +
           texts.Strings(ExWholeDay) + end;
    group(1);
    return out;
}

office::Workbook CombinedRunWorkbook(const Texts& texts, double changeStamp, const RowTexts& row)
{
    office::Workbook book;
    office::Sheet& s = book.addSheet(office::FirstSheetName(texts));
    s.setText(1, 1, texts.Strings(ExHeading));
    s.setText(1, 2, StampText(texts, changeStamp));
    // The heading stands in row first, the column titles one below and the figures from two below:
    // first = 2 with 16 shown rows fills rows 4 to 19.
    auto group = [&](int first, int heading, int which) {
        s.setText(first, 1, texts.Strings(heading));
        s.setText(first + 1, 1, texts.Strings(ExKind));
        s.setText(first + 1, 2, texts.Strings(ExDay));
        s.setText(first + 1, 3, texts.Strings(ExNight));
        s.setText(first + 1, 4, texts.Strings(ExTotal));
        // The column headings and the figures stand out in bold; the row titles do not.
        for (int c = 2; c <= 4; ++c)
            s.setBold(first + 1, c);
        int r = first + 2;
        for (const auto& rows : ExportRows()) {
            const ShownRow t = row(rows[std::size_t(which)]);
            // r moves on only after a written row, so a skipped one leaves no gap.
            if (!t.shown)
                continue;
            s.setText(r, 1, t.title);
            s.setText(r, 2, t.day);
            s.setText(r, 3, t.night);
            s.setText(r, 4, t.total);
            for (int c = 2; c <= 4; ++c)
                s.setBold(r, c);
            ++r;
        }
    };
    group(2, ExEnergies, 0);
    // This start row is fixed. With all 17 rows the energies reach row 20 and leave row 21 blank;
    // two more rows would run into this heading.
    group(22, ExPowers, 1);
    s.setColumnWidth(1, 15);
    return book;
}

void ShowFigureRow(QWidget& window, int rad, bool visible)
{
    // Controls are found by name anywhere below the window, and a missing one is passed over. A
    // name must be unique in the window, since findChild returns a single match.
    for (const QString& name : {QStringLiteral("besk_%1"), QStringLiteral("Resdag_%1"), QStringLiteral("Resnatt_%1"),
                                QStringLiteral("Restot_%1")})
        if (QLabel* l = window.findChild<QLabel*>(name.arg(rad)))
            l->setVisible(visible);
    if (auto* ask = window.findChild<QPushButton*>(QStringLiteral("ask_%1").arg(rad)))
        ask->setVisible(visible);
}

}  // namespace kr7
