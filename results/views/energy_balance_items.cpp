#include "results/views/energy_balance_items.h"

#include "core/base/texts.h"

#include "core/base/conversions.h"
#include "core/numbers/number_format.h"
#include "engine/aggregation/balance_parts.h"
#include "model/results/calc_results.h"

#include <cmath>
#include <numeric>

namespace kr7::balance {

namespace {

// Table order; the series run 9..1 on the gain side and 10..21 on the loss side.
constexpr std::array<BalanceItem, ItemCount> Items{{
    {9, "Radiatorvärme", 1, 1, 0x0000FF, 2, 13, 4, 5433},
    {8, "Värmebatteri i tilluft", 2, 2, 0x0000FF, 2, 14, 5, 6088},
    {7, "Solinstrålning", 3, 3, 0x00FFFF, 1, 11, 1, 101},
    {6, "Personvärme", 4, 4, 0x404080, 1, 11, 1, 9775},
    {5, "Fläktel", 5, 5, 0x00FF00, 2, 13, 4, 6089},
    {4, "Värme från maskiner", 6, 6, 0x00FF00, 2, 14, 5, 6090},
    {3, "Värme från belysning", 7, 7, 0x00FF00, 1, 4, 1, 6091},
    {2, "Värme från tappvatten", 23, 8, 0x0000FF, 1, 4, 1, 6100},
    {1, "Värme till bortfört vatten", 24, 9, 0xFFFF00, 1, 4, 1, 6099},
    {10, "Kyla i ventilation", 8, 11, 0xFF0000, 2, 13, 4, 6092},
    {11, "Kyla i rum", 9, 12, 0xFF0000, 2, 14, 5, 6093},
    {12, "Frikyla", 10, 13, 0xFF0000, 1, 13, 4, 1523},
    {13, "Transmission Fasad", 11, 14, 0xC0C0C0, 2, 13, 4, 6094},
    {14, "Transmission Fönster", 12, 15, 0xC0C0C0, 2, 14, 5, 6095},
    {15, "Transmission Portar", 13, 16, 0xC0C0C0, 1, 11, 1, 6096},
    {16, "Transmission Tak", 14, 17, 0x808080, 1, 11, 1, 6097},
    {17, "Transmission Bottenplatta", 15, 18, 0x0040C0, 1, 11, 1, 6098},
    {18, "Ventilation", 16, 19, 0xFFFFFF, 2, 13, 4, 6546},
    {19, "Luftläckage", 17, 20, 0xFFFFFF, 2, 14, 5, 365},
    {20, "Avloppsförluster", 22, 21, 0xFFFF00, 1, 11, 1, 6101},
    {21, "Lagring", 21, 22, 0x000000, 2, 14, 1, 6102},
}};

// Label arrays of the table rows 0..23 (Rad<n>), top to bottom.
constexpr std::array<int, TableRows> RowArrays{0, 1, 2, 3, 4, 5, 6, 7, 23, 24, 18, 8,
                                               9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 21, 19};

// The transmission parts in the order of their items: facades, windows, doors, roofs, ground slab.
constexpr std::array<std::int16_t, 5> TransmissionParts{TransIndex::Walls, TransIndex::Windows, TransIndex::Doors,
                                                        TransIndex::Roof, TransIndex::Ground};

// The factor that adds the hot-water heat staying in the building to the transmission items in
// proportion to each part's share. Without transmission there is nothing to share it by: the items
// then show the plain transmission.
float TransmissionFactor(float hotWaterHeat, float transmission)
{
    if (transmission == 0.0f)
        return 1.0f;
    return 1.0f + hotWaterHeat / transmission;
}

}  // namespace

const std::array<BalanceItem, ItemCount>& BalanceItems() { return Items; }

const BalanceItem* ItemOfSeries(int series)
{
    for (const BalanceItem& item : Items)
        if (item.series == series)
            return &item;
    return nullptr;
}

int LabelArrayOfRow(int row)
{
    if (row < 0 || row >= TableRows)
        row = 1;
    return RowArrays[std::size_t(row)];
}

std::optional<int> SwatchOfRow(int row)
{
    if (row == 0)
        return std::nullopt;
    if (row < 0 || row > 22 || row == HeatInRow)
        row = 1;
    return RowArrays[std::size_t(row)];
}

QString HeatInCaption(const Texts* texts)
{
    return texts ? texts->Strings(5484) : QStringLiteral("Värme till byggnaden");
}
QString HeatOutCaption(const Texts* texts)
{
    return texts ? texts->Strings(3756) : QStringLiteral("Värme från byggnaden");
}
QString ItemLabel(const BalanceItem& item, const Texts* texts)
{
    return texts ? texts->Strings(item.labelText) : QString::fromUtf8(item.label);
}

Rgb Colorit(std::uint32_t value)
{
    return {int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)};
}

BalanceColumns YearBalance(const ResultatClass& year, float heatBalance)
{
    BalanceColumns out;
    out.columns = {QStringLiteral("Dag"), QStringLiteral("Natt"), QStringLiteral("Totalt")};
    const std::int16_t dayParts[3] = {1, 2, 0};
    for (std::int16_t d : dayParts) {
        std::array<float, ItemCount + 1> v{};
        const float H = SumHeatParts(year, d);
        const float W = year.HotWater()->Ene(d);
        const float C = SumCoolParts(year, d);
        const float S = d == 0 ? 0.0f : H + C;
        v[9] = year.HeatRad()->Ene(d) / 1000;
        v[8] = year.HeatBatt()->Ene(d) / 1000;
        v[7] = year.SolarPart()->Ene(d) / 1000;
        v[6] = year.PersonPart()->Ene(d) / 1000;
        v[5] = year.FanPart()->Ene(d) / 1000;
        v[4] = year.AuxPart()->Ene(d) / 1000;
        v[3] = year.LightPart()->Ene(d) / 1000;
        v[2] = W / 1000 * heatBalance / 100;
        v[1] = W / 1000 * (100 - heatBalance) / 100;
        v[10] = -year.CoolBatt()->Ene(d) / 1000;
        v[11] = -year.CoolMachWater()->Ene(d) / 1000;
        v[12] = -year.CoolMachWaterFree()->Ene(d) / 1000;
        std::array<float, 5> T{};
        float total = 0;
        for (std::size_t i = 0; i < T.size(); ++i) {
            T[i] = year.Transmission(1, TransmissionParts[i])->Ene(d) / 1000;
            total += T[i];
        }
        const float f = TransmissionFactor(v[2], total);
        for (std::size_t i = 0; i < T.size(); ++i)
            v[13 + i] = -T[i] * f;
        v[18] = -MaxSingle(year.Vent(1)->Ene(d), 0.0f) / 1000;
        v[19] = -year.OfriVent(1)->Ene(d) / 1000;
        v[20] = -W / 1000 * (100 - heatBalance) / 100;
        v[21] = -S / 1000;
        out.values.push_back(v);
        out.heatIn.push_back((W + H) / 1000);
        out.heatOut.push_back(v[20] + (C - S) / 1000);
    }
    return out;
}

BalanceColumns MonthBalance(const MonthResultGrid& months, int dayType, float heatBalance)
{
    BalanceColumns out;
    out.columns = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                   QStringLiteral("Maj"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                   QStringLiteral("Sep"), QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& R = months(dayType, m);
        std::array<float, ItemCount + 1> v{};
        const float HW = R.HotWater()->Ene(0) / 1000;
        v[9] = R.HeatRad()->Ene(0) / 1000;
        v[8] = R.HeatBatt()->Ene(0) / 1000;
        v[7] = R.SolarPart()->Ene(0) / 1000;
        v[6] = R.PersonPart()->Ene(0) / 1000;
        v[5] = R.FanPart()->Ene(0) / 1000;
        v[4] = R.AuxPart()->Ene(0) / 1000;
        v[3] = R.LightPart()->Ene(0) / 1000;
        v[2] = HW * heatBalance / 100;
        v[1] = HW * (100 - heatBalance) / 100;
        v[10] = -R.CoolBatt()->Ene(0) / 1000;
        v[11] = -R.CoolMachWater()->Ene(0) / 1000;
        v[12] = -R.CoolMachWaterFree()->Ene(0) / 1000;
        std::array<float, 5> T{};
        float S = 0;
        for (std::size_t i = 0; i < T.size(); ++i) {
            const std::int16_t p = TransmissionParts[i];
            T[i] = (R.Transmission(1, p)->Ene(0) - R.Transmission(2, p)->Ene(0)) / 1000;
            S += T[i];
        }
        const float F = TransmissionFactor(v[2], S);
        for (std::size_t i = 0; i < T.size(); ++i)
            v[13 + i] = -T[i] * F;
        v[18] = -MaxSingle(R.Vent(1)->Ene(0) - R.Vent(2)->Ene(0), 0.0f) / 1000;
        v[19] = -(R.OfriVent(1)->Ene(0) - R.OfriVent(2)->Ene(0)) / 1000;
        v[20] = -HW * (100 - heatBalance) / 100;
        v[21] = 0;
        out.values.push_back(v);
        out.heatIn.push_back((SumHeatParts(R, 0) + R.HotWater()->Ene(0)) / 1000);
        out.heatOut.push_back((SumCoolPartsEnergy(R, 0) - R.HotWater()->Ene(0)) / 1000);
    }
    return out;
}

// ---- The daily window ----

namespace {

// The language texts of the series: "Radiatorvärme", "Värmebatteri i tilluft", "Solinstrålning",
// "Personvärme", "Fläktel", "Värme från maskiner", "Värme från belysning", "Kyla i ventilation", "Kyla i
// rum", "Frikyla", the five transmission parts, "Ventilation", "Luftläckage", "Lagring", "Obalans".
constexpr std::array<int, DaySeriesCount> DayLabelTexts{5433, 6088, 101,  9775, 6089, 6090, 6091, 6092, 6093, 1523,
                                                        6094, 6095, 6096, 6097, 6098, 6546, 365,  6102, 1673};
// The caption of the table: "Effekter för dagnr =" and "i W/m²", "Energier för dagnr =" and "i Wh/m²".
constexpr int PowerHeadStart = 6556;
constexpr int PowerHeadEnd = 6557;
constexpr int EnergyHeadStart = 1674;
constexpr int EnergyHeadEnd = 1675;
// "Frekvens i timmar" and what the hours are: the year's hours at the day's temperature class.
constexpr int FrequencyText = 6558, FrequencyPerYearText = 9524;

constexpr std::uint32_t rgb(int r, int g, int b) { return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16; }

constexpr std::array<DaySeriesStyle, DaySeriesCount> DayStyles{{
    {1, 13, rgb(192, 0, 0), 0},       {1, 14, rgb(255, 128, 0), 0},   {1, 11, rgb(255, 255, 0), 0},
    {1, 11, rgb(128, 64, 64), 0},     {2, 13, rgb(0, 255, 0), 0},     {2, 14, rgb(0, 255, 0), 0},
    {1, 4, rgb(0, 255, 0), 0},        {1, 13, rgb(0, 255, 255), 0},   {1, 14, rgb(128, 128, 255), 0},
    {1, 13, rgb(0, 0, 255), 0},       {2, 13, rgb(192, 192, 192), 0}, {2, 14, rgb(192, 192, 192), 0},
    {2, 12, rgb(192, 192, 192), 0},   {2, 4, rgb(192, 192, 192), 0},  {1, 11, rgb(192, 192, 192), 0},
    {2, 13, rgb(255, 255, 255), 0},   {2, 14, rgb(255, 255, 255), 0}, {2, 14, rgb(0, 0, 0), 0},
    {2, 14, rgb(255, 0, 255), rgb(255, 0, 255)},
}};

// The value of a balance part in the chosen unit: W/m², or kW of the whole building.
float InUnit(const DayBalanceInputs& in, float wPerM2, int unit)
{
    return unit == 1 ? in.Kr_Totalyta * wPerM2 / 1000 : wPerM2;
}

std::optional<int> ClassOfDay(const DayBalanceInputs& in, int day)
{
    if (!in.dayTemperature)
        return std::nullopt;
    return OutdoorClass(in.dayTemperature(day));
}

}  // namespace

QString DaySeriesLabel(int series, const Texts& texts)
{
    if (series < 1 || series > DaySeriesCount)
        return {};
    return texts.Strings(DayLabelTexts[std::size_t(series - 1)]);
}

DaySeriesStyle DaySeriesStyleOf(int series)
{
    if (series < 1 || series > DaySeriesCount)
        return DayStyles[0];
    return DayStyles[std::size_t(series - 1)];
}

std::optional<int> OutdoorClass(double temperature)
{
    if (!std::isfinite(temperature))
        return std::nullopt;
    const double k = detail::roundHalfEven(2 * temperature);
    if (k < -100 || k > 100)
        return std::nullopt;
    return int(k);
}

DayBalance DailyBalance(const DayBalanceInputs& in, int period, int unit)
{
    DayBalance out;
    out.days.resize(365);
    out.known.assign(365, false);
    if (!in.balanceByTemp || period < 0 || period > 2)
        return out;
    for (int day = 1; day <= 365; ++day) {
        std::array<float, DaySeriesCount + 1>& row = out.days[std::size_t(day - 1)];
        const std::optional<int> k = ClassOfDay(in, day);
        if (!k)
            continue;
        out.known[std::size_t(day - 1)] = true;
        float sum = 0;
        for (int part = 1; part <= 17; ++part) {
            row[std::size_t(part)] = InUnit(in, (*in.balanceByTemp)(period, part, *k), unit);
            sum += row[std::size_t(part)];
        }
        row[18] = -sum;
        row[19] = 0;
    }
    return out;
}

double HourWeightedMean(const Array<float, 3>& balanceByTemp, const Array<float, 2>& useHours, int p, int n,
                        double* hoursOut)
{
    double weighted = 0, hours = 0;
    for (int k = -100; k <= 100; ++k) {
        // The calculation's table of hours is only read.
        const double H = p == 0 ? double(useHours(1, k)) + useHours(2, k) : double(useHours(p, k));
        if (H > 0) {
            weighted += double(balanceByTemp(p, n, k)) * H;
            hours += H;
        }
    }
    if (hoursOut)
        *hoursOut = hours;
    return hours > 0 ? weighted / hours : 0.0;
}

DayTable DailyTable(const DayBalanceInputs& in, int period, int unit, int day, const QString& dayText,
                    const QLocale& locale, const Texts& texts)
{
    DayTable t;
    const bool energy = unit == 1;
    t.headLine = texts.Strings(energy ? EnergyHeadStart : PowerHeadStart) + QLatin1Char(' ') + dayText +
                 QLatin1Char(' ') + texts.Strings(energy ? EnergyHeadEnd : PowerHeadEnd);
    const QString none = QStringLiteral("-");
    for (auto& column : t.parts)
        column.fill(none);
    t.imbalance.fill(none);
    t.hours.fill(none);
    if (in.balanceByTemp && in.useHours) {
        // Rows 1..18 summarise the year in each part of the day over the classes that had hours: the mean
        // power in W/m², each class weighed by its hours so that the mean times the hours is the energy,
        // or that energy itself in Wh/m².
        const QString pattern = energy ? QStringLiteral("0") : QStringLiteral("0.00");
        for (int p = 0; p <= 2; ++p)
            for (int n = 1; n <= 18; ++n) {
                double hours = 0;
                const double mean = HourWeightedMean(*in.balanceByTemp, *in.useHours, p, n, &hours);
                t.parts[std::size_t(p)][std::size_t(n)] = Format(energy ? mean * hours : mean, pattern, locale);
            }
    }
    // Row 19: the sum of the series 1..17 of the chart's last day, in the chart's part of the day and unit.
    const DayBalance chart = DailyBalance(in, period, unit);
    if (!chart.days.empty() && chart.known.back()) {
        const auto& last = chart.days.back();
        const float lastDaySum = std::accumulate(last.begin() + 1, last.begin() + 18, 0.0f);
        t.imbalance.fill(Format(lastDaySum, QStringLiteral("0.00"), locale));
    }
    const std::optional<int> kd = (day >= 1 && day <= 365) ? ClassOfDay(in, day) : std::nullopt;
    if (kd && in.climateHours) {
        // Row 21: the climate's hours over the year at the class the chosen day's temperature falls in,
        // never the day's own: the caption says so, with the class's temperature (class k is k/2 °C).
        t.hoursCaption = texts.Strings(FrequencyText) + QLatin1Char(' ') +
                         texts.Strings(FrequencyPerYearText).arg(Format(*kd / 2.0, QStringLiteral("0.0"), locale));
        const float h1 = in.climateHours(1, *kd);
        const float h2 = in.climateHours(2, *kd);
        t.hours = {Format(h2 + h1, QStringLiteral("0.00"), locale), Format(h1, QStringLiteral("0.00"), locale),
                   Format(h2, QStringLiteral("0.00"), locale)};
    }
    return t;
}

}  // namespace kr7::balance
