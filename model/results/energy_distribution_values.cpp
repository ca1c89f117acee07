/*
 * Turns the energies of one calculation into the shares or energies of the loss table and its
 * charts, and writes the finished table as tab-separated text. Two fixed row lists, one for each
 * layout, say which quantity a value row holds and which chart series it feeds; DistributionOf
 * walks the list in use and fetches each number through energy. The text functions work apart from
 * this: they read only the label texts handed to them, and share with the figures just the
 * numbering of the value rows.
 */
#include "model/results/energy_distribution_values.h"

#include "core/numbers/number_format.h"
#include "model/results/resultat.h"

#include <cmath>

namespace kr7 {

QString ResV(double value, bool absolute, const QLocale& locale)
{
    // Tested before the zero case, so an energy of 0 keeps the two-digit form and the star.
    if (absolute)
        return Format(value, QStringLiteral("00"), locale) + QStringLiteral(" *");
    if (value == 0)
        return QStringLiteral("0");
    // Exactly 0.1 and all negative shares fall through to two decimals: 0.26 gives "0.3%", but 0.1
    // gives "0.10%" and -0.5 gives "-0.50%".
    if (value > 0.1)
        return Format(value, QStringLiteral("0.0"), locale) + QLatin1Char('%');
    return Format(value, QStringLiteral("0.00"), locale) + QLatin1Char('%');
}

namespace {

// A row of a table: its quantity (transmission parts added up, or the leakage, ventilation or drain
// losses) and its series with and without ventilation counted.
enum class Kind { Transmission, Leakage, Ventilation, Drain };
// The row number indexes the label arrays and must lie in 0..30. Series 0 means that the row is
// shown but not charted; parts is read for Transmission only.
struct Row {
    int row;
    Kind kind;
    std::vector<int> parts;
    int seriesWith, seriesWithout;
};

// Without ventilation its series 2 drops out and the higher ones move down by one, so that no gap
// arises: leakage goes from 3 to 2 and walls from 7 to 6, while the drain stays at 1. The envelope
// has no series because it already contains the rows above it and would be counted twice.
const std::vector<Row>& summaryRows()
{
    static const std::vector<Row> rows = {
        {0, Kind::Transmission, {6}, 7, 6},    {1, Kind::Transmission, {11, 16}, 6, 5},
        {2, Kind::Transmission, {1}, 5, 4},    {3, Kind::Transmission, {24}, 4, 3},
        {4, Kind::Transmission, {0}, 0, 0},    {5, Kind::Leakage, {}, 3, 2},
        {6, Kind::Ventilation, {}, 2, 0},      {29, Kind::Drain, {}, 1, 1},
    };
    return rows;
}

// Windows and doors stand apart here, parts 11 and 16, which makes one series more than in the
// summary. The rows of the single directions have series 0, since their group's total row carries
// the series.
const std::vector<Row>& detailRows()
{
    static const std::vector<Row> rows = {
        {14, Kind::Transmission, {2}, 0, 0},  {15, Kind::Transmission, {3}, 0, 0},  {16, Kind::Transmission, {4}, 0, 0},
        {17, Kind::Transmission, {5}, 0, 0},  {13, Kind::Transmission, {6}, 8, 7},  {18, Kind::Transmission, {7}, 0, 0},
        {19, Kind::Transmission, {8}, 0, 0},  {20, Kind::Transmission, {9}, 0, 0},  {21, Kind::Transmission, {10}, 0, 0},
        {12, Kind::Transmission, {11}, 7, 6}, {24, Kind::Transmission, {12}, 0, 0}, {25, Kind::Transmission, {13}, 0, 0},
        {26, Kind::Transmission, {14}, 0, 0}, {27, Kind::Transmission, {15}, 0, 0}, {23, Kind::Transmission, {16}, 6, 5},
        {11, Kind::Transmission, {1}, 5, 4},  {22, Kind::Transmission, {22}, 0, 0}, {28, Kind::Transmission, {23}, 0, 0},
        {10, Kind::Transmission, {24}, 4, 3}, {9, Kind::Transmission, {0}, 0, 0},   {8, Kind::Leakage, {}, 3, 2},
        {7, Kind::Ventilation, {}, 2, 0},     {30, Kind::Drain, {}, 1, 1},
    };
    return rows;
}

// The drain losses do not depend on the slot: the same quantity is read for every day type.
double energy(const ResultatClass& r, const Row& row, int slot, int p)
{
    switch (row.kind) {
    case Kind::Transmission: {
        double sum = 0;
        for (int k : row.parts)
            sum += r.Transmission(std::int16_t(slot), std::int16_t(k))->Ene(p);
        return sum;
    }
    case Kind::Leakage: return r.OfriVent(std::int16_t(slot))->Ene(p);
    case Kind::Ventilation: return r.Vent(std::int16_t(slot))->Ene(p);
    case Kind::Drain: return r.HeatWaterWaist()->Ene(p);
    }
    return 0;
}

}  // namespace

int DistributionSeries(int row, bool detail, bool vent)
{
    for (const Row& r : detail ? detailRows() : summaryRows())
        if (r.row == row)
            return vent ? r.seriesWith : r.seriesWithout;
    // A row missing from the layout gives the same 0 as a row without a series.
    return 0;
}

DistributionFigures DistributionOf(const ResultatClass& result, const DistributionOptions& o, const QLocale& locale)
{
    DistributionFigures f;
    // Rows of the other layout keep this star, as do the day and night columns when only the total
    // is asked for.
    for (auto& column : f.texts)
        column.fill(QStringLiteral("*"));
    const int s = o.TypeData;
    // The basis is taken from day part 0 for all columns, so day and night are shares of the whole
    // day and add up to the total: walls of 10 and 20 out of 100 show 10 % and 20 %, together 30
    // %.
    const double transmission = result.Transmission(std::int16_t(s), 0)->Ene(0);
    const double leakage = result.OfriVent(std::int16_t(s))->Ene(0);
    const double ventilation = result.Vent(std::int16_t(s))->Ene(0);
    const double drain = result.HeatWaterWaist()->Ene(0);
    // The window's summary shares are of all losses, the ventilation among them whether it is counted or
    // not; the detailed table, the small chart and the printed pages take the ventilation into the whole
    // only while it is counted, so that the rows shown add up to 100 %.
    const double shown = transmission + leakage + drain + (o.vent ? ventilation : 0.0);
    const double whole = o.detail || o.printed ? shown : transmission + leakage + drain + ventilation;
    // Dividing by a hundredth of the whole gives per cent: 30 of 85 is 30 / 0.85 = 35.3. In
    // absolute mode the divisor 1 leaves the energies as they are, and the basis test below then
    // holds even without any loss.
    const double b = o.absolute ? 1.0 : whole / 100.0;
    const bool basis = std::fabs(b) > 1e-20;

    // The small chart of the summary.
    if (o.vent)
        f.groups = {transmission, ventilation, leakage, drain};
    else
        f.groups = {transmission, leakage, drain};
    f.leakageCell = o.vent ? 3 : 2;
    // This basis follows the losses shown even where the table's does not: in the summary without
    // ventilation, a leakage of 20 out of 85 is 23.5 % here but 20 % of 100 in the table.
    const double chartBasis = o.absolute ? 1.0 : shown / 100.0;
    for (double& g : f.groups)
        g = std::fabs(chartBasis) > 1e-20 ? g / chartBasis : 0.0;

    f.dayParts = o.dayParts ? std::vector<int>{1, 2, 0} : std::vector<int>{0};
    f.seriesCount = (o.detail ? 8 : 7) - (o.vent ? 0 : 1);
    // One entry more than there are series, because they are numbered from 1.
    f.series.assign(f.dayParts.size(), std::vector<std::optional<double>>(std::size_t(f.seriesCount + 1)));
    for (std::size_t c = 0; c < f.dayParts.size(); ++c) {
        const int p = f.dayParts[c];
        // The category c is the position among the columns shown, but texts and values have fixed
        // places. With the total alone, category 0 writes to column 2.
        const int column = p == 1 ? 0 : p == 2 ? 1 : 2;
        for (const Row& row : o.detail ? detailRows() : summaryRows()) {
            const int series = o.vent ? row.seriesWith : row.seriesWithout;
            QString& text = f.texts[std::size_t(column)][std::size_t(row.row)];
            if (!basis) {
                // Without any loss there is nothing to share: every row shows 0.
                f.values[std::size_t(column)][std::size_t(row.row)] = 0.0;
                // A row without a series keeps its star here, although its number is set to 0.
                if (series > 0)
                    text = ResV(0, o.absolute, locale);
                continue;
            }
            const double v = energy(result, row, s, p) / b;
            f.values[std::size_t(column)][std::size_t(row.row)] = v;
            // Rows with series 0 must not write, or they would fill the unused entry 0.
            if (series > 0)
                f.series[c][std::size_t(series)] = v;
            text = ResV(v, o.absolute, locale);
        }
    }
    return f;
}

QString DistributionRowName(const DistributionTableTexts& t, int row)
{
    // Value rows 15, 19 and 25 hold the east part and stand beside the name label of 16, 20 and 26.
    switch (row) {
    case 15: case 19: case 25: return t.Benamning[std::size_t(row + 1)];
    case 16: case 20: case 26: return t.Benamning[std::size_t(row - 1)];
    default: return t.Benamning[std::size_t(row)];
    }
}

namespace {

const QString Tab = QStringLiteral("\t");
const QString CrLf = QStringLiteral("\r\n");

QString unitCell(const DistributionTableTexts& t)
{
    // The literal is decoded as UTF-8, so the narrow string must be compiled to UTF-8 for the ² to
    // come out right.
    return t.absolute ? QString::fromUtf8("[Wh/m\u00b2]") : QStringLiteral("[%]");
}

}  // namespace

QString MyText1(const DistributionTableTexts& t, int row)
{
    const auto i = std::size_t(row);
    // Only the name is taken from the paired label; the values keep their own index. Row 15 gives
    // the name of 16 with the values of 15.
    return DistributionRowName(t, row) + Tab + t.Dagvarde[i] + Tab + t.Nattvarde[i] + Tab + t.Totvarde[i] + Tab +
           unitCell(t) + CrLf;
}

QString MyText2(const DistributionTableTexts& t, int row)
{
    return DistributionRowName(t, row) + Tab + t.Totvarde[std::size_t(row)] + Tab + unitCell(t) + CrLf;
}

QString DistributionText(const DistributionTableTexts& t, bool detail, bool dayParts)
{
    const auto line = [&t, dayParts](int row) { return dayParts ? MyText1(t, row) : MyText2(t, row); };
    QString text;
    // The leading tab leaves the name column empty, so that the heads stand over their values.
    if (dayParts)
        text += Tab + t.DagValueL2 + Tab + t.NattValueL2 + Tab + t.TotValueL2 + CrLf;
    if (!detail) {
        if (dayParts)
            text += CrLf;
        for (int row : {0, 1, 2, 3})
            text += line(row);
        // An empty line goes before each of the envelope, leakage and ventilation rows. Row 29,
        // the drain losses, is not written.
        for (int row : {4, 5, 6})
            text += CrLf + line(row);
        return text;
    }
    const auto group = [&](int heading, std::initializer_list<int> rows) {
        text += t.ub1[std::size_t(heading)] + CrLf;
        for (int row : rows)
            text += line(row);
    };
    // Each group names its rows in display order with the group's total last: walls 14..17, then
    // 13. The ground slab, row 11, belongs to no group and is written between the doors and the
    // roof.
    group(0, {14, 15, 16, 17, 13});
    group(1, {18, 19, 20, 21, 12});
    group(2, {24, 25, 26, 27, 23});
    text += line(11);
    group(3, {22, 28, 10});
    for (int row : {9, 8, 7})
        text += line(row);
    return text;
}

}  // namespace kr7
