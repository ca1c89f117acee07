#include "model/results/bar_chart_data.h"

#include "model/results/result_set_store.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "core/settings/program_settings.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

enum class Price { Electricity, Heat, Cool };

// The caption of the solar cells' rows, as the number table names them.
constexpr int SolarCellsText = 2538;
// The store's row of the solar cells' electricity.
constexpr int SolarCellStoreRow = 40;
// The store's row of the building's electricity, which is net of the cells'.
constexpr int ElectricityStoreRow = 11;

// The keys of one set that a chart reads (energy or power).
struct SetKeys {
    double heat, cool, elTotal, aux, light, extra, solarCells, factor;
};

SetKeys keysOf(const ResultSetStore& store, int slot, bool energy)
{
    auto k = [&](int key) { return double(store.GetStoredData(slot, key)); };
    if (energy)
        return {k(7), k(8), k(9), k(10), k(11), k(14), k(15), k(6)};
    return {k(1), k(2), k(3), k(4), k(5), k(13), 0.0, k(6)};
}

// Cooling made by electric machines of the factor, and cooling bought as district cooling.
double coolingElectricity(const SetKeys& s) { return (s.factor != 0.0 && s.factor != 1.0) ? s.cool / s.factor : 0.0; }
double districtCooling(const SetKeys& s) { return s.factor == 1.0 ? s.cool : 0.0; }

// The electricity left besides the chillers, lighting, equipment and extra users: mainly the fans'.
// What the total leaves of the other parts, so that the electric parts of a bar stack up to the total;
// the energy chart adds the solar cells' electricity back, which the total is net of. Energies add up;
// largest powers need not: each part has its own peak hour, and where they fall in different day parts
// the total's peak is less than the parts' peaks together. What the total then leaves is less than
// nothing, which is no power of the fans: the power chart shows nothing there.
double remainingElectricity(const SetKeys& s, double coolEl, bool energy)
{
    const double rest = s.elTotal - coolEl - s.aux - s.extra - s.light;
    return energy ? rest + s.solarCells : std::max(0.0, rest);
}

float price(const ProgramSettings& p, bool energy, Price kind)
{
    switch (kind) {
    case Price::Electricity: return energy ? p.EnergyCostElectr : p.PowerCostElectr;
    case Price::Heat: return energy ? p.EnergyCostHeat : p.PowerCostHeat;
    case Price::Cool: return energy ? p.EnergyCostCool : p.PowerCostCool;
    }
    return 0.0f;
}

double convert(double value, bool energy, std::int32_t index, float area)
{
    return energy ? EnergySortValue(value, index, area) : PowerSortValue(value, index, area);
}

BarChartMatrix bars(const BarChartSource& src, std::int32_t sortNr, bool energy)
{
    const ProgramSettings& p = src.settings;
    BarChartMatrix m;
    m.energy = energy;
    m.detailed = p.StaplesPropShowInternalElec == 1;
    m.costs = (energy ? p.UseEnergyCost : p.UsePowerCost) == 1;
    m.unitIndex = m.costs ? (energy ? 5 : 3) : sortNr;
    static constexpr int detailedLabels[] = {7019, 1476, 879, 7274, 7279, 7016, 7018};
    static constexpr int summaryLabels[] = {7017, 7016, 7018};
    if (m.detailed)
        for (std::size_t i = 0; i < std::size(detailedLabels); ++i)
            m.seriesLabels << src.texts.Strings(detailedLabels[i]);
    else
        for (std::size_t i = 0; i < std::size(summaryLabels); ++i)
            m.seriesLabels << src.texts.Strings(summaryLabels[i]);
    static constexpr Price detailedPrices[] = {Price::Electricity, Price::Electricity, Price::Electricity,
                                               Price::Electricity, Price::Electricity, Price::Heat, Price::Cool};
    static constexpr Price summaryPrices[] = {Price::Electricity, Price::Heat, Price::Cool};

    double districtSum = 0.0;
    for (int r = 1; r <= p.StaplesPropNrOfCol; ++r) {
        const SetKeys s = keysOf(src.store, r, energy);
        const double coolEl = coolingElectricity(s);
        std::vector<double> raw;
        if (m.detailed) {
            // The solar cells' electricity is added back in the energy chart, so that the electric parts
            // stack up to the building's gross electricity.
            const double remaining = remainingElectricity(s, coolEl, energy);
            raw = {coolEl, remaining, s.light, s.aux, s.extra, s.heat, districtCooling(s)};
        } else {
            // The electricity bar stacks the same way as the detailed bars do.
            raw = {s.elTotal + s.solarCells, s.heat, districtCooling(s)};
        }
        std::vector<double> row;
        for (std::size_t c = 0; c < raw.size(); ++c) {
            double v = convert(raw[c], energy, m.unitIndex, src.totalArea);
            if (c + 1 == raw.size())
                districtSum += v;
            if (m.costs)
                v *= price(p, energy, m.detailed ? detailedPrices[c] : summaryPrices[c]);
            row.push_back(FloorSixDecimals(v));
        }
        m.values.push_back(std::move(row));
        const QString name = src.store.GetStaplename(r);
        m.rowLabels << (name.isEmpty() ? QStringLiteral("x") : name);
        m.rowNamed.push_back(!name.isEmpty());
    }
    m.showCool = districtSum > 0.0 || p.StaplesPropCool;
    return m;
}

}  // namespace

double FloorSixDecimals(double value) { return std::floor(value * 1000000.0) / 1000000.0; }

BarChartMatrix EnergyBars(const BarChartSource& source, std::int32_t sortNr) { return bars(source, sortNr, true); }

BarChartMatrix PowerBars(const BarChartSource& source, std::int32_t sortNr) { return bars(source, sortNr, false); }

FigureTables CopyFigureTables(const BarChartSource& src, const QString& yearWord)
{
    const ProgramSettings& p = src.settings;
    const bool detailed = p.StaplesPropShowInternalElec == 1;
    FigureTables t;
    t.rowNames = QStringList(14, QString());
    t.rowNames[0] = QStringLiteral("Energy");
    t.rowNames[7] = QStringLiteral("Power");
    static constexpr int detailedNames[] = {7016, 7018, 7019, 7017, 7029, 7030};
    static constexpr int summaryNames[] = {7016, 7018, 7017};
    for (int i = 0; i < 6; ++i) {
        QString name;
        if (detailed)
            name = src.texts.Strings(detailedNames[i]);
        else if (i < 3)
            name = src.texts.Strings(summaryNames[i]);
        t.rowNames[1 + i] = name;
        t.rowNames[8 + i] = name;
    }
    // With prices the figures are costs per kWh (kW), per m² or for the whole building as the chosen
    // unit is, so that they agree with the unit text written beside them.
    const bool energyCosts = p.UseEnergyCost == 1;
    const bool powerCosts = p.UsePowerCost == 1;
    const std::int32_t energyIndex = energyCosts ? (p.StaplesPropESort >= 0 && p.StaplesPropESort <= 3 ? 1 : 5) : p.StaplesPropESort;
    const std::int32_t powerIndex = powerCosts ? (p.StaplesPropPSort >= 0 && p.StaplesPropPSort <= 1 ? 1 : 3) : p.StaplesPropPSort;
    t.energyUnit = energyCosts ? EnergySortAreaText(p.EnergyCostSort, p.StaplesPropESort) : EnergySortText(p.StaplesPropESort, yearWord);
    t.powerUnit = powerCosts ? PowerSortAreaText(p.PowerCostSort, p.StaplesPropPSort) : PowerSortText(p.StaplesPropPSort);

    for (int r = 1; r <= p.StaplesPropNrOfCol; ++r) {
        t.setNames << src.store.GetStaplename(r);
        std::vector<double> row(FigureTables::SolarCellsRow + 1, 0.0);
        for (bool energy : {true, false}) {
            const SetKeys s = keysOf(src.store, r, energy);
            const double coolEl = coolingElectricity(s);
            double v[7] = {};
            Price kinds[7] = {Price::Heat, Price::Cool, Price::Electricity, Price::Electricity, Price::Electricity,
                              Price::Electricity, Price::Electricity};
            // The electricity rows are the building's own use, as the bars stack it; the solar cells' row
            // takes off what the cells make, so that the rows add up to the bought electricity (the total,
            // which is net of the cells). Taken off the remainder instead, the cells left less than no
            // electricity for the fans where they make more than the fans and extra users use.
            if (detailed) {
                // The remainder holds the extra users, which the copied figures give no row of their own.
                v[0] = s.heat, v[1] = districtCooling(s), v[2] = coolEl;
                v[3] = remainingElectricity(SetKeys{s.heat, s.cool, s.elTotal, s.aux, s.light, 0.0, s.solarCells, s.factor},
                                            coolEl, energy);
                v[4] = s.aux, v[5] = s.light;
            } else {
                v[0] = s.heat, v[1] = districtCooling(s), v[2] = s.elTotal + s.solarCells, v[3] = v[4] = v[5] = 0.0;
            }
            v[6] = -s.solarCells;
            const bool costs = energy ? energyCosts : powerCosts;
            for (int i = 0; i < (energy ? 7 : 6); ++i) {
                double x = convert(v[i], energy, energy ? energyIndex : powerIndex, src.totalArea);
                if (costs)
                    x *= price(p, energy, kinds[i]);
                const int at = i == 6 ? FigureTables::SolarCellsRow : (energy ? 1 : 8) + i;
                row[std::size_t(at)] = detailed ? FloorSixDecimals(x) : x;
            }
        }
        t.solarCells = t.solarCells || row[FigureTables::SolarCellsRow] != 0.0;
        t.values.push_back(std::move(row));
    }
    t.rowNames << src.texts.Strings(SolarCellsText);
    return t;
}

QString FiguresCopyText(const BarChartSource& src, const QString& yearWord, const QLocale& locale)
{
    const FigureTables t = CopyFigureTables(src, yearWord);
    const ProgramSettings& p = src.settings;
    // As a number box writes it: the locale's decimal sign, no thousands separator, a plain minus (a
    // Swedish spreadsheet takes "-2,5" for a number, the locale's own minus sign for a text).
    const auto number = [&locale](double value) { return EditableNumberText(double(float(value)), 'g', 7, locale); };
    const QChar tab(u'\t');
    // A line feed ends each line: spreadsheets and editors take it as a new row everywhere, and the
    // clipboard turns it into the platform's own line end (CR LF on Windows). A carriage return alone
    // pasted the whole text as one row.
    const QChar end(u'\n');
    const int sets = int(t.values.size());
    QString names;
    for (const QString& name : t.setNames)
        names += tab + name;
    QString out;
    // The energy rows 1..6 and the power rows 8..13 of the figure tables; while a shown set has solar
    // cells, their row under the energy rows.
    for (const bool energy : {true, false}) {
        out += src.texts.Strings(energy ? 2786 : 7023) + end + names + end;
        std::vector<int> rows;
        for (int row = energy ? 1 : 8; row <= (energy ? 6 : 13); ++row)
            rows.push_back(row);
        if (energy && t.solarCells)
            rows.push_back(FigureTables::SolarCellsRow);
        for (const int row : rows) {
            QString line = t.rowNames[row];
            for (int set = 0; set < sets; ++set)
                line += tab + number(t.values[std::size_t(set)][std::size_t(row)]);
            out += line + tab + (energy ? t.energyUnit : t.powerUnit) + end;
        }
    }
    // The stored rows: whole day, day part and night part, energy then power.
    struct Section {
        int heading, kind;
        bool energy;
    };
    static constexpr Section sections[6] = {{7075, 6, true}, {7078, 3, false}, {7076, 4, true},
                                            {7079, 1, false}, {7077, 5, true}, {7080, 2, false}};
    // While a shown set has solar cells, the energy sections hold their row, taken off, above the
    // electricity total, which is net of them: the electricity rows then add up to it. The powers have
    // none: the total's largest power is the parts' own, the cells' not taken off.
    bool storedCells = false;
    for (int set = 1; set <= sets; ++set)
        storedCells = storedCells || src.store.GetStoredDataMem(SolarCellStoreRow, set, 6) != 0;
    for (const Section& section : sections) {
        const QString unit = section.energy ? EnergySortText(p.StaplesPropESort, yearWord) : PowerSortText(p.StaplesPropPSort);
        out += src.texts.Strings(section.heading) + end + names + end;
        const auto storedLine = [&](int row, const QString& caption, double sign) {
            QString line = caption;
            for (int set = 1; set <= sets; ++set) {
                const float raw = src.store.GetStoredDataMem(row, set, section.kind);
                line += tab + number(sign * (section.energy ? EnergySortValue(raw, p.StaplesPropESort, src.totalArea)
                                                            : PowerSortValue(raw, p.StaplesPropPSort, src.totalArea)));
            }
            out += line + tab + unit + end;
        };
        // Every stored row from the radiators on, the net needs under their own heading.
        for (int row = 0; row <= 17; ++row) {
            if (row == 16)
                out += src.texts.Strings(7081) + end;
            if (row == ElectricityStoreRow && section.energy && storedCells)
                storedLine(SolarCellStoreRow, t.rowNames[FigureTables::SolarCellsRow], -1.0);
            storedLine(row, src.store.StoredDataLabel(row), 1.0);
        }
    }
    return out;
}

}  // namespace kr7
