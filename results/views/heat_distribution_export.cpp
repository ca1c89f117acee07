#include "results/views/heat_distribution_export.h"

#include "core/numbers/arithmetic.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/num_value.h"
#include "output/office/workbook.h"
#include "results/views/heat_production_values.h"

namespace kr7 {

namespace {

const char* const ConsumerLabels[4] = {"Alla brukare", "V\u00e4rme", "Ventilation", "Varmvatten"};
const char* const WeekLabels[3] = {"Hela veckan", "Vardagar", "Helger"};
const char* const DayLabels[3] = {"Hela dagen", "Dagtid", "Nattid"};
const char* const SummaryHeads[4] = {"All v\u00e4rme", "RadiatorV\u00e4rme", "Ventilation", "Varmvatten"};

QString text(const char* s) { return QString::fromUtf8(s); }

QString monthLabel(int m) { return m == 0 ? text("\u00c5ret") : GetMonthName(m); }

// A cell the window shows: a number as a number, a text as a text, an empty cell left empty. The window
// writes its numbers with the locale's decimal sign ("12,3" in a Swedish run); they are read by the
// program's own number rules, so that the sheet holds them as numbers in every locale.
void putShown(office::Sheet& sheet, int row, int column, const QString& shown)
{
    if (shown.isEmpty())
        return;
    const DynamicValue v = NumberOrText(shown);
    if (v.kind() == DynamicValue::Kind::String)
        sheet.setText(row, column, shown);
    else
        sheet.setNumber(row, column, v.toDouble());
}

}  // namespace

void FillHeatDistributionSheet(office::Sheet& sheet, const HeatDistributionTable& t, HeatValueStore& HV,
                               const HeatDistributionExportChoice& choice, const QString& projectCell,
                               const QString& stampCell)
{
    const int N = int(choice.unitNames.size());
    sheet.setText(1, 1, projectCell);
    sheet.setText(1, 2, stampCell);

    // The window's table: the months in rows 4..15, the year in row 17.
    const int layout = t.weekSplit && t.daySplit ? 2 : (t.weekSplit || t.daySplit) ? 1 : 0;
    const int unitColumn = layout == 0 ? 3 : layout == 1 ? 5 : 11;
    sheet.setText(3, 1, text("M\u00e5nad"));
    if (layout == 0) {
        putShown(sheet, 3, 2, t.dayHeads[0][0]);
    } else if (layout == 1) {
        for (int k = 0; k < 3; ++k)
            putShown(sheet, 3, 2 + k, t.weekSplit ? t.weekHeads[std::size_t(k)] : t.dayHeads[0][std::size_t(k)]);
    } else {
        for (int g = 0; g < 3; ++g) {
            putShown(sheet, 2, 3 + 3 * g, t.weekHeads[std::size_t(g)]);
            for (int k = 0; k < 3; ++k)
                putShown(sheet, 3, 2 + 3 * g + k, t.dayHeads[std::size_t(g)][std::size_t(k)]);
        }
    }
    const auto tableRow = [&](int sheetRow, int m) {
        sheet.setText(sheetRow, 1, monthLabel(m));
        for (int k = 0; k < 9; ++k)
            putShown(sheet, sheetRow, 2 + k, t.values[std::size_t(m)][std::size_t(k)]);
        putShown(sheet, sheetRow, unitColumn, t.unit[std::size_t(m)]);
    };
    for (int m = 1; m <= 12; ++m)
        tableRow(m + 3, m);
    tableRow(17, 0);

    // The year of every unit from its months, then every unit's share added into the whole.
    for (int c = 0; c <= 3; ++c)
        for (int u = 1; u <= N; ++u)
            for (int d = 0; d <= 2; ++d)
                for (int w = 0; w <= 2; ++w) {
                    double year = 0;
                    for (int m = 1; m <= 12; ++m)
                        year += HV(c, u, d, w, m);
                    HV(c, u, d, w, 0) = year;
                }
    if (N > 0)
        for (int c = 0; c <= 3; ++c)
            for (int d = 0; d <= 2; ++d)
                for (int w = 0; w <= 2; ++w)
                    for (int m = 0; m <= 12; ++m) {
                        double all = 0;
                        for (int u = 1; u <= N; ++u)
                            all += HV(c, u, d, w, m);
                        HV(c, 0, d, w, m) = all;
                    }

    // The summary: whole days of the whole week, by unit and consumer (each unit's cells hold its own
    // figures whatever the window selects; unit 0 now holds their sum).
    const auto unitName = [&choice](int u) { return u >= 1 && u <= choice.unitNames.size() ? choice.unitNames[u - 1] : QString(); };
    const auto kWh = [&sheet](int column) {
        for (int i = 0; i <= 12; ++i)
            sheet.setText(21 + i, column, QStringLiteral("kWh"));
    };
    for (int i = 0; i <= 12; ++i)
        sheet.setText(21 + i, 1, monthLabel(i));
    const auto consumersBlock = [&](int column, int u, const QString& head) {
        if (!head.isEmpty())
            sheet.setText(19, column, head);
        for (int k = 0; k <= 3; ++k) {
            sheet.setText(20, column + k, text(SummaryHeads[k]));
            for (int i = 0; i <= 12; ++i)
                sheet.setNumber(21 + i, column + k, HV(k, u, 0, 0, i));
        }
    };
    const int K = choice.consumer;
    if (choice.unit == 0 && N >= 2) {
        for (int u = 1; u <= N; ++u) {
            if (K == 0) {
                consumersBlock(4 * (u - 1) + 2, u, unitName(u));
            } else {
                sheet.setText(19, u + 1, unitName(u));
                sheet.setText(20, u + 1, text(ConsumerLabels[K]));
                for (int i = 0; i <= 12; ++i)
                    sheet.setNumber(21 + i, u + 1, HV(K, u, 0, 0, i));
            }
        }
        kWh(K == 0 ? 4 * N + 2 : N + 2);
    } else if (K == 0) {
        // One unit: that unit's consumers; a unit chosen among several is named above them.
        consumersBlock(2, N <= 1 ? 1 : choice.unit, N <= 1 ? QString() : unitName(choice.unit));
        kWh(6);
    } else {
        // One consumer of the units chosen: the selection's values under the unit's name.
        sheet.setText(19, 2, choice.unit == 0 ? text("Alla enheter") : unitName(choice.unit));
        sheet.setText(20, 2, text(ConsumerLabels[K]));
        for (int i = 0; i <= 12; ++i)
            sheet.setNumber(21 + i, 2, HV(K, choice.unit, 0, 0, i));
        kWh(3);
    }

    // The list of every value of the units: without the split the workdays and weekends are the whole
    // week's 5/7 and 2/7.
    int row = 36;
    for (int c = 0; c <= 3; ++c) {
        if (!(HV(c, 0, 0, 0, 0) > 0))
            continue;
        for (int u = 1; u <= N; ++u)
            for (int w = 0; w <= 2; ++w)
                for (int d = 0; d <= 2; ++d)
                    for (int m = 0; m <= 12; ++m) {
                        ++row;
                        sheet.setText(row, 1, text(ConsumerLabels[c]));
                        sheet.setText(row, 2, unitName(u));
                        sheet.setText(row, 3, text(WeekLabels[w]));
                        sheet.setText(row, 4, text(DayLabels[d]));
                        sheet.setText(row, 5, monthLabel(m));
                        sheet.setNumber(row, 6, HV(c, u, d, w, m));
                    }
    }
    sheet.setColumnWidth(1, 14);
}

}  // namespace kr7
