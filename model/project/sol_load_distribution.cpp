/*
 * Holds the editable copies of the day shares and storage factors, and computes the figures that
 * guide the choice of values. The constructor copies both arrays out of the project, the setters
 * and loaders change only those copies, and commit writes both back whole. The storage class,
 * seasonal sums and aperture functions are free functions that keep no state and read only their
 * arguments.
 */
#include "model/project/sol_load_distribution.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "model/envelope/building_values.h"
#include "model/project/project_model.h"
#include "model/project/sol_last_data.h"

namespace kr7 {

std::int16_t DefaultStorageClass(float heatStorage)
{
    if (heatStorage < 300000.0f)
        return 1;
    if (heatStorage <= 1250000.0f)
        return 2;
    return 3;
}

std::int16_t RecommendedStorageClass(float internalShade, float heatStorage)
{
    return internalShade > 0.5f ? 0 : DefaultStorageClass(heatStorage);
}

std::int16_t OldAlgorithmDayShare(int storageClass, int direction)
{
    // South, east, west, north, horizontal.
    static constexpr std::int16_t shares[4][5] = {
        {83, 57, 81, 72, 80}, {75, 68, 60, 65, 73}, {68, 64, 55, 60, 67}, {66, 60, 56, 59, 65}};
    // The shares lie in a plain array without bounds checks of its own, so bad indexes must be
    // stopped before the lookup.
    if (storageClass < 0 || storageClass > 3 || direction < 1 || direction > 5)
        throw SubscriptError(QStringLiteral("OldAlgorithmDayShare"));
    return shares[storageClass][direction - 1];
}

SeasonalSolarSums SeasonalSolar(int direction, const std::function<float(int, int)>& hours,
                                const std::function<float(int, int)>& meanTemp,
                                const std::function<float(int, int, float)>& radiation)
{
    // Directions count horizontal as 5, but the radiation function expects it as 0; the facades 1
    // to 4 keep their numbers.
    const int g = direction == 5 ? 0 : direction;
    double total = 0;
    for (int c = -100; c <= 100; ++c)
        total += double(hours(c, 1)) + hours(c, 2);
    SeasonalSolarSums s;
    // Returning here also keeps the share counted / total below from dividing by zero.
    if (total <= 0)
        return s;
    // From one end of the classes towards the other, until the counted hours pass a fifth of the year.
    auto season = [&](int start, int step, float& direct, float& diffuse) {
        double dir = 0, dif = 0, counted = 0;
        for (int c = start; c >= -100 && c <= 100; c += step) {
            const double h1 = hours(c, 1), h2 = hours(c, 2);
            const float t1 = meanTemp(c, 1), t2 = meanTemp(c, 2);
            dir += double(radiation(g, 1, t1)) * h1 + double(radiation(g, 1, t2)) * h2;
            dif += double(radiation(g, 2, t1)) * h1 + double(radiation(g, 2, t2)) * h2;
            counted += h1 + h2;
            // Tested after the class is added, so the class that crosses the limit counts in full.
            // With 10 of 100 hours in each class, two classes give exactly 0.2 and the loop goes
            // on; the third gives 0.3 and ends it.
            if (float(counted / total) > 0.2f)
                break;
        }
        // Radiation times hours gives Wh, and 1000 Wh make one kWh.
        direct = float(dir / 1000);
        diffuse = float(dif / 1000);
    };
    season(100, -1, s.summerDirect, s.summerDiffuse);
    season(-100, 1, s.winterDirect, s.winterDiffuse);
    return s;
}

SolLoadDistribution::SolLoadDistribution(const ProjectBuilding& kr)
    : table_(kr.Pv_SolLastFlyttningFacLat), storage_(kr.Pv_SolLagringFac)
{
}

std::int16_t SolLoadDistribution::cell(int kind, int direction, int season, int storageClass, int row) const
{
    // Callers count seasons from 1, the table from 0.
    return table_(kind, direction, season - 1, storageClass, row);
}

bool SolLoadDistribution::setCell(int kind, int direction, int season, int storageClass, int row, double value)
{
    const double r = detail::roundHalfEven(value);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The cast below needs a value that fits 16 bits. Percentages are not limited to 0 to 100:
    // -3.2 is stored as -3.
    if (!(r >= -32768.0 && r <= 32767.0))
        return false;
    table_(kind, direction, season - 1, storageClass, row) = static_cast<std::int16_t>(r);
    return true;
}

void SolLoadDistribution::setStorageFactorAllDirections(int storageClass, float value)
{
    for (int d = 0; d <= 5; ++d)
        storage_(storageClass, d) = value;
}

void SolLoadDistribution::reset()
{
    // The table only: the storage factors shown stay as they are, and the project's stay until Ok.
    FillSolLastData(table_);
}

void SolLoadDistribution::loadOldAlgorithm()
{
    for (int kind = 1; kind <= 2; ++kind)
        for (int season = 0; season <= 1; ++season)
            for (int c = 0; c <= 3; ++c)
                for (int row = 0; row <= 9; ++row) {
                    for (int d = 1; d <= 5; ++d)
                        table_(kind, d, season, c, row) = OldAlgorithmDayShare(c, d);
                    table_(kind, 0, season, c, row) = OldAlgorithmDayShare(c, 5);
                }
}

void SolLoadDistribution::commit(ProjectBuilding& kr) const
{
    // Both arrays are replaced together; later edits of the copies need another commit to reach
    // the project.
    kr.Pv_SolLastFlyttningFacLat = table_;
    kr.Pv_SolLagringFac = storage_;
}

std::array<float, 6> SolarAperture(const envelope::BuildingValues& b)
{
    std::array<float, 6> a{};
    for (int f = 0; f <= 3; ++f)
        a[std::size_t(f + 1)] = b.Kr_Window(f, 0) * b.Kr_Window(f, 1) * b.Kr_Window(f, 3) / 100.0f;
    a[5] = b.Kr_Roof(3) * b.Kr_Roof(5) * b.Kr_Roof(4) / 100.0f;
    for (int d = 1; d <= 5; ++d)
        a[0] += a[std::size_t(d)];
    return a;
}

float ApertureShare(const std::array<float, 6>& aperture, int direction)
{
    // The tiny addend keeps an all-zero aperture from dividing zero by zero and hardly alters
    // other shares: 4 of 4.6 still gives about 0.87.
    return aperture[std::size_t(direction)] / (aperture[0] + 0.00001f);
}

}  // namespace kr7
