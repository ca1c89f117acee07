// The hot-water model's calculations: the preparation for the energy calculation (PreSet), the
// model's own calculation (Calc) and its parts (consumption, year split, distribution over time).
#include "model/hotwater/hot_water.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {
// A kind of use that no branch knows (a damaged project file).
constexpr int TextUnknownUseKind = 9211;
}  // namespace

// Uses locale_, which Calc and GetConsume take from the environment; until one of them has run it
// is the system's locale.
QString HotWater_Class::fmt(double v, const char* pattern) const
{
    return Format(v, QString::fromLatin1(pattern), locale_);
}

// Works in a fixed order: heat losses per outdoor temperature class, their yearly sums, the yearly
// volume including losses where the unit calls for it, and last the use per class, which needs
// that volume. Results go to the class table of the environment for the day type USERDAY_I and to
// q_ and Qm_. DimEffekt is taken as it stands.
void HotWater_Class::PreSet(HotWaterEnvironment& env, Prompt& prompt, const Texts& texts)
{
    if (Menu == 0)
        return;
    // Here an automatic summer share is a fixed 50 %, while GetDistrub sets the same field to the
    // summer's share of the year. The field therefore holds the value of whichever ran last.
    if (PartSummerTimeAuto == 1)
        PartSummerTime = 50;
    if (PartNightTimeAuto == 1)
        PartNightTime = 14.0f / 24 * 100;
    // J/(l·K) equals kJ/(m³·K), and dividing by 3600 gives kWh/(m³·K): 4177.43 / 3.6 / 1000 =
    // 1.1604.
    WaterHeatPerVolume = WaterHeatPerVolumeJ / 3.6f / 1000;
    // Cold water warmer than the hot water counts as no rise and not as a negative one. Hot water
    // at 60 °C with cold water at 5 and 15 °C gives w = 55 and s = 45, and a summer share of 50 %
    // a mean rise of 50 K.
    const float w = MaxSingle(HotWatertemp - ColdWaterTempWinter, 0);
    const float s = MaxSingle(HotWatertemp - ColdWaterTempSummer, 0);
    // The summer share of the use is heated from the summer cold water, the rest from the winter's.
    MeanTempRise = (PartSummerTime * s + w * (100 - PartSummerTime)) / 100;

    float inside, outside;
    // The tank's loss coefficient is added on one side, the one where the tank stands, so its heat
    // is counted once.
    if (UA_Int == 1) {
        inside = HeatBalance_i + UA;
        outside = HeatBalance_o;
    } else {
        inside = HeatBalance_i;
        outside = HeatBalance_o + UA;
    }
    const float A = env.Kr_Totalyta;
    // The loop below divides by the area, and a float division by zero would fill the class table
    // with infinities instead of stopping.
    if (A == 0)
        throw DivisionByZeroError(QStringLiteral("HotWater_Class.PreSet"));
    double zoneDay = 0, zoneNight = 0, unheatedDay = 0, unheatedNight = 0;
    const int d = env.USERDAY_I;
    auto& T = env.HotWaterClassTable;
    // A class is half a degree of outdoor temperature: c = -100 is -50 °C and c = 100 is 50 °C.
    for (int c = -100; c <= 100; ++c) {
        // Loss to the heated zone in W per m² of floor, column 7 for the day part and 13 for the
        // night part. Water at 60 °C, a room at 20 °C, 5 W/°C and 100 m² give 2 W/m². A space
        // warmer than the water gives 0, not a gain.
        T(d, 7, c) = MaxSingle((HotWatertemp - env.IndoorTempByClass(d, 3, c)) * inside / A, 0);
        T(d, 13, c) = MaxSingle((HotWatertemp - env.IndoorTempByClass(d, 4, c)) * inside / A, 0);
        T(d, 1, c) = std::max(T(d, 7, c), T(d, 13, c));
        // The same for unheated space, in columns 8 and 14; columns 1 and 2 keep the larger of the
        // day and night values.
        T(d, 8, c) = MaxSingle((HotWatertemp - env.UnheatedTempByClass(c, 1)) * outside / A, 0);
        T(d, 14, c) = MaxSingle((HotWatertemp - env.UnheatedTempByClass(c, 2)) * outside / A, 0);
        T(d, 2, c) = std::max(T(d, 8, c), T(d, 14, c));
        // Hours of the class in the day part (1) and the night part (2) turn W/m² into Wh/m².
        zoneDay += T(d, 7, c) * env.TempClassHours(1, c);
        zoneNight += T(d, 13, c) * env.TempClassHours(2, c);
        unheatedDay += T(d, 8, c) * env.TempClassHours(1, c);
        unheatedNight += T(d, 14, c) * env.TempClassHours(2, c);
    }
    // The sums are Wh per m² of floor over the year; as energies of the building they are kWh.
    LossToZone = float((zoneDay + zoneNight) * A / 1000);
    LossToUnheated = float((unheatedDay + unheatedNight) * A / 1000);
    const float totalLoss = LossToZone + LossToUnheated;
    // Reached when neither season's cold water is colder than the hot water, or when the season
    // with a rise has no share of the use. No volume can then express the loss.
    if (MeanTempRise == 0)
        throw DivisionByZeroError(QStringLiteral("HotWater_Class.PreSet"));
    // The loss is expressed as the volume that the same heat would warm: 1000 kWh at a rise of 50
    // K is 1000 / 50 / 1.1604 = 17.2 m³.
    LossVolume = totalLoss / MeanTempRise / WaterHeatPerVolume;

    switch (ConsumeSort) {
    case 0:
        YearVolume = Consume + LossVolume;
        break;
    case 4:
        // The preset takes 30 % of the total water as hot; the yearly calculation of the window takes a
        // third (below), each as its own rule has it.
        YearVolume = Consume * 0.3f + LossVolume;
        break;
    case 1:
    case 2:
    case 3:
        // Brings the three energy units to kWh for the building: per m² times the area, kWh as
        // given, MWh times 1000.
        YearUseEnergy = ConsumeSort == 1 ? Consume * A : ConsumeSort == 2 ? Consume : Consume * 1000;
        if (MeanTempRise == 0) {
            YearVolume = 0;
        } else {
            // With HeatBalance_inc 0 the losses come on top of the stated energy; otherwise the
            // figure is used without adding them.
            if (HeatBalance_inc == 0)
                YearUseEnergy += totalLoss;
            if (HeatBalance_inc != 0 && YearUseEnergy < 0)
                YearVolume = 0;
            else
                YearVolume = YearUseEnergy / MeanTempRise / WaterHeatPerVolume;
        }
        break;
    default:
        // Leaving here keeps the use columns of the class table, q_ and Qm_ as they were, while
        // the loss columns have already been written.
        prompt.message(texts.Strings(TextUnknownUseKind), Buttons::Ok, Icon::Exclamation);
        return;
    }

    // Both energies take the full yearly volume, one with the winter's cold water and one with the
    // summer's. The season share is applied in the next step.
    WinterEnergy = (HotWatertemp - ColdWaterTempWinter) * WaterHeatPerVolume * YearVolume;
    SummerEnergy = (HotWatertemp - ColdWaterTempSummer) * WaterHeatPerVolume * YearVolume;
    // 1 kWh a year is 1 / 8.76 W on average. A volume of 86.2 m³ lifted 55 K takes about 5501 kWh;
    // half of it in winter, over 8.76 and 100 m², is 3.14 W/m². The season's energy is thus spread
    // over the 8760 hours of the year, not over the season's own.
    WinterUsePower = WinterEnergy * (100 - PartSummerTime) / 100 / 8.76f / A;
    SummerUsePower = PartSummerTime * SummerEnergy / 100 / 8.76f / A;
    // Keeps the ratio used for the equal test from dividing zero by zero.
    if (std::fabs(float(SummerUsePower + WinterUsePower)) < 0.01f)
        WinterUsePower = SummerUsePower = 1;

    // Day and night intensities relative to an even day.
    const float night = PartNightTime / 100;
    // A factor of 1 means use in proportion to the hours. A night share of 40 % gives 0.6 / 0.4167
    // = 1.44 by day and 0.4 / 0.5833 = 0.69 by night.
    const float dayFactor = (1 - night) / (10.0f / 24);
    const float nightFactor = night / (14.0f / 24);
    const bool equal = float(std::fabs(SummerUsePower - WinterUsePower) / std::fabs(SummerUsePower + WinterUsePower)) < 0.01f;
    for (int c = -100; c <= 100; ++c) {
        float use = WinterUsePower;
        float useDay = WinterUsePower, useNight = WinterUsePower;
        if (!equal) {
            // Winter use below the winter limit, summer use above the summer limit, straight between.
            use = float(InterpolateClamped(c / 2.0, WinterTemp, SommerTemp, WinterUsePower, SummerUsePower));
            useDay = use * dayFactor;
            useNight = use * nightFactor;
        }
        // Column 0 is the use without regard to the time of day, 6 the day part and 12 the night
        // part. Columns 9 and 15 add the losses of the same part, so they need columns 7, 8, 13
        // and 14 from the first loop.
        T(d, 0, c) = use;
        T(d, 6, c) = useDay;
        T(d, 12, c) = useNight;
        T(d, 9, c) = T(d, 7, c) + T(d, 6, c) + T(d, 8, c);
        T(d, 15, c) = T(d, 13, c) + T(d, 12, c) + T(d, 14, c);
        T(d, 3, c) = T(d, 15, c) + T(d, 9, c);
    }
    // The design power per m² of floor, in each day part that has a share of the use: the day part
    // unless all the use falls at night, the night part unless none does.
    q_(1) = PartNightTime < 100 ? DimEffekt / A * 1000 : 0.0f;
    q_(2) = PartNightTime > 0 ? DimEffekt / A * 1000 : 0.0f;
    // Yearly energy per m² of the two parts, Wh/m², from the volume heated at the mean lift.
    const float yearWh = YearVolume * MeanTempRise * WaterHeatPerVolume * 1000 / A;
    // A volume of 86.2 m³ at 50 K on 100 m² is about 50 000 Wh/m²; an even night share of 58.33 %
    // puts some 29 200 of it in the night part.
    q_(3) = yearWh * (1 - night);
    q_(4) = yearWh * night;
    Qm_(0, 1) = q_(1);
    Qm_(0, 2) = q_(2);
    Qm_(0, 3) = q_(3);
    Qm_(0, 4) = q_(4);
    // The days add up to 365, so the twelve monthly energies add up to the yearly one.
    static constexpr int Days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        // Powers are the same in each month and are not divided; energies go by days, so January
        // gets 31 / 365, or 8.5 %.
        Qm_(m, 1) = q_(1);
        Qm_(m, 2) = q_(2);
        Qm_(m, 3) = q_(3) * Days[m] / 365;
        Qm_(m, 4) = q_(4) * Days[m] / 365;
    }
}

// Turns the two outdoor limits into season shares of the year as fractions of 1, from climate
// tables in per cent per half-degree class. GetDistrub builds on SommerPart and WinterPart, so
// this has to run before it.
void HotWater_Class::GetSommerPart(const HotWaterEnvironment& env)
{
    // Unset (or, from a damaged source, no number): the year is split evenly.
    if (SommerTemp == -999 || WinterTemp == -999 || !std::isfinite(SommerTemp) || !std::isfinite(WinterTemp)) {
        // This early return leaves the temperature shares and the inverses at their earlier
        // values.
        SommerPart = WinterPart = 0.5f;
        return;
    }
    // The clamped limits are written back to the fields. At 49 °C the class is 98, which leaves
    // room for the neighbouring class i + 1 within the range up to 100.
    SommerTemp = std::clamp(SommerTemp, -49.0f, 49.0f);
    WinterTemp = std::clamp(WinterTemp, -49.0f, 49.0f);
    const auto& cum = env.ClimateCumulativeShare;
    const auto& share = env.ClimateClassShare;
    {
        // trunc cuts towards zero, so r carries the sign of the temperature. A limit of 14.3 °C
        // gives 28.6, hence i = 28 and r = 0.6, and 0.6 of class 29 is taken off the summer share.
        // At -3.2 °C i is -6 and r is -0.4, and the subtraction adds 0.4 of class -6.
        const int i = int(std::trunc(2 * SommerTemp));
        const float r = 2 * SommerTemp - i;
        SommerTempAndel = 1 - cum(0, i) / 100;
        if (r < 0)
            SommerTempAndel -= r * share(0, i) / 100;
        else if (r > 0)
            SommerTempAndel -= r * share(0, i + 1) / 100;
    }
    {
        const int i = int(std::trunc(2 * WinterTemp));
        const float r = 2 * WinterTemp - i;
        WinterTempAndel = cum(0, i) / 100;
        if (r < 0)
            WinterTempAndel += r * share(0, i + 1) / 100;
        else if (r > 0)
            WinterTempAndel += r * share(0, i) / 100;
    }
    BetweenTempAndel = 1 - SommerTempAndel - WinterTempAndel;
    PartWinterTime = 100 - PartSummerTime;
    // The time between the limits is halved between the seasons, so the two shares add up to 1.
    // With 20 % of the year above the summer limit and 30 % below the winter limit, 50 % lies
    // between, giving 0.45 summer and 0.55 winter.
    SommerPart = BetweenTempAndel / 2 + SommerTempAndel;
    // A share of 0.0001 or less gives 1000000, which avoids a division by zero.
    SommerPartInv = SommerPart <= 0.0001f ? 1000000.0f : 1 / SommerPart;
    WinterPart = BetweenTempAndel / 2 + WinterTempAndel;
    WinterPartInv = WinterPart <= 0.0001f ? 1000000.0f : 1 / WinterPart;
}

// Tells whether a cell belongs to kind k: season alone (1), season and day (2), season and week
// (3), or the three together (4). Index 0 means the aspect is not split, so cell (2, 0, 1) belongs
// to kind 2. GetDistrub keeps its maxima per kind.
bool HotWater_Class::SelectDistributionCase(int k, int s, int w, int d)
{
    switch (k) {
    case 1: return s != 0 && w == 0 && d == 0;
    case 2: return s != 0 && w == 0 && d != 0;
    case 3: return s != 0 && w != 0 && d == 0;
    case 4: return s != 0 && w != 0 && d != 0;
    default: return false;
    }
}

namespace {

// A share as the distribution writes it into the window's box: a blank before a number that is not
// negative, a point as the decimal sign whatever the user's locale, no 0 before the point of a number
// below 1, up to seven significant digits.
QString ShareText(float value)
{
    // The sign is set separately, so the number is formatted from its absolute value and the
    // leading 0 is found at the start: 0.5 becomes a blank and .5, while -0.5 becomes -.5.
    QString text = PlainText(DynamicValue(std::fabs(value)), QLocale::c());
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + text;
}

}  // namespace

// Builds the share tables in steps: time shares, then single use shares, then their products, then
// use relative to time. SommerPart and WinterPart must be current. Without distributionTexts the
// automatic shares are still set, just not written as text.
void HotWater_Class::GetDistrub(QString* distributionTexts)
{
    // The second subscript is 0 or 1 here, whereas the share tables number the parts 1 and 2; Calc
    // therefore pairs half h with part h + 1.
    PartOfTime(0, 0) = WinterPart;
    PartOfTime(0, 1) = SommerPart;
    PartOfTime(1, 0) = 5.0f / 7;
    PartOfTime(1, 1) = 2.0f / 7;
    PartOfTime(2, 0) = 10.0f / 24;
    PartOfTime(2, 1) = 14.0f / 24;
    // The shares are held in per cent; the distribution works with fractions of 1.
    if (PartNightTimeAuto == 1) {
        PartNightTime = 1400.0f / 24;
        if (distributionTexts)
            distributionTexts[2] = ShareText(PartNightTime);
    }
    if (PartWeekendTimeAuto == 1) {
        PartWeekendTime = 200.0f / 7;
        if (distributionTexts)
            distributionTexts[1] = ShareText(PartWeekendTime);
    }
    if (PartSummerTimeAuto == 1) {
        // An automatic share follows the length of the season, so use is even over the year: a
        // SommerPart of 0.45 gives 45 %.
        PartSummerTime = SommerPart * 100;
        if (distributionTexts)
            distributionTexts[0] = ShareText(PartSummerTime);
    }
    const float S = PartSummerTime / 100, K = PartWeekendTime / 100, N = PartNightTime / 100;
    auto& D = DistrubFactors;
    D.fill(0);
    D(0, 0, 0) = 1;
    D(2, 0, 0) = S;
    D(1, 0, 0) = 1 - S;
    D(0, 2, 0) = K;
    D(0, 1, 0) = 1 - K;
    D(0, 0, 2) = N;
    D(0, 0, 1) = 1 - N;
    for (int s = 0; s <= 2; ++s)
        for (int w = 0; w <= 2; ++w)
            for (int d = 0; d <= 2; ++d) {
                // Season, week and day are taken as independent, so a combined share is the
                // product of the single ones. With 45 % summer, 28.57 % weekend and 58.33 % night,
                // cell (2, 2, 2) is 0.075. An unsplit aspect contributes D(0, 0, 0) = 1. Cells
                // with fewer than two aspects were set above and stay as they are.
                const int aspects = (s != 0) + (w != 0) + (d != 0);
                if (aspects >= 2)
                    D(s, w, d) = D(s, 0, 0) * D(0, w, 0) * D(0, 0, d);
            }
    for (int k = 1; k <= 4; ++k)
        DistrubMax(k) = DistrubCMax(k) = DistrubShowMax(k) = 0;
    for (int s = 0; s <= 2; ++s)
        for (int w = 0; w <= 2; ++w)
            for (int d = 0; d <= 2; ++d) {
                // f gathers the length of the cell in time and g a weight. A g of 0 makes the
                // factor 0, which is how a season of practically no length avoids a division by
                // its share.
                float f = 1, g = 1;
                if (s != 0) {
                    const float part = s == 1 ? WinterPart : SommerPart;
                    if (part > 0.0001f) {
                        f = 2 * part;
                        g = 1;
                    } else {
                        f = 1;
                        g = 0;
                    }
                }
                if (w == 0) {
                    // The test for 1 lets the week and day steps together halve g at most once,
                    // and leaves a 0 from the season step at 0.
                    if (g == 1)
                        g = 0.5f;
                } else {
                    f *= w == 1 ? 5.0f / 7 : 2.0f / 7;
                }
                if (d == 0) {
                    if (g == 1)
                        g = 0.5f;
                } else {
                    f *= d == 1 ? 10.0f / 24 : 14.0f / 24;
                }
                // In a cell with the three aspects chosen, the factors of 2 cancel and this is the
                // use share divided by the time share. It is 1 for even use; 60 % of the use in a
                // summer of 0.45 of the year, with even week and day, gives 1.33.
                PartOfFactors(s, w, d) = 2 * g * D(s, w, d) / f;
                DistrubFactorsC(s, w, d) = PartOfFactors(s, w, d) * D(s, w, d) / 2;
                DistrubFactorsShow(s, w, d) = D(s, w, d) * 100;
                for (int k = 1; k <= 4; ++k)
                    if (SelectDistributionCase(k, s, w, d)) {
                        DistrubMax(k) = std::max(DistrubMax(k), D(s, w, d));
                        DistrubCMax(k) = std::max(DistrubCMax(k), DistrubFactorsC(s, w, d));
                        DistrubShowMax(k) = std::max(DistrubShowMax(k), DistrubFactorsShow(s, w, d));
                    }
            }
}

// Heat balance of a pipe passing two surroundings, with the water taken at the mean of inlet and
// outlet. In Mode 1 B is the inlet and the outlet is solved; in another mode B is the outlet and
// the inlet is solved. The heats come out in W, as ZoneUA in W/°C times a temperature difference.
void HotWater_Class::SetBalans(std::int16_t Mode, float B, float& InloppsTemperatur, float& UtloppsTemperatur,
                               float AmbientTemp1, float ZoneUA1, float& AvgivenEnergi1, float AmbientTemp2,
                               float ZoneUA2, float& AvgivenEnergi2, float Flöde_l_m)
{
    // Heat carried per degree, in W/K: 6 l/min is 0.1 l/s, or 417 W/K.
    const float C = Flöde_l_m / 60 * PipeWaterHeatPerLitre;
    // Without loss coefficients there is no heat to give off, and the weighted surrounding
    // temperature below would divide by zero. The inlet passed in is handed on as outlet; B plays
    // no part.
    if (ZoneUA1 == 0 && ZoneUA2 == 0) {
        AvgivenEnergi1 = AvgivenEnergi2 = 0;
        UtloppsTemperatur = InloppsTemperatur;
        return;
    }
    if (Mode == 1) {
        // With C = 417, B = 60, ZoneUA1 = 10 at 20 °C and no second zone, the outlet is 24920 /
        // 422 = 59.05 °C. The heat below is then 395 W, equal to what the water loses, 417 ×
        // 0.948.
        UtloppsTemperatur = (C * B - ZoneUA1 * B / 2 - ZoneUA2 * B / 2 + ZoneUA1 * AmbientTemp1 + ZoneUA2 * AmbientTemp2) /
                            (ZoneUA1 / 2 + ZoneUA2 / 2 + C);
        InloppsTemperatur = B;
        // The surrounding temperature weighted by the two coefficients, the level towards which
        // the water cools.
        const float Ta = (ZoneUA1 * AmbientTemp1 + ZoneUA2 * AmbientTemp2) / (ZoneUA1 + ZoneUA2);
        if (UtloppsTemperatur >= Ta) {
            AvgivenEnergi1 = ((UtloppsTemperatur + B) / 2 - AmbientTemp1) * ZoneUA1;
            AvgivenEnergi2 = ((InloppsTemperatur + UtloppsTemperatur) / 2 - AmbientTemp2) * ZoneUA2;
        } else {
            // For water entering warmer than Ta this branch means that C is less than half the
            // summed coefficients, so X is below 1. The share X is counted at the mean of inlet
            // and outlet, the remaining 1 - X at the outlet temperature.
            const float X = 2 * C / (ZoneUA1 + ZoneUA2);
            AvgivenEnergi1 = ((UtloppsTemperatur - AmbientTemp1) * (1 - X) + X * ((B + UtloppsTemperatur) / 2 - AmbientTemp1)) * ZoneUA1;
            AvgivenEnergi2 = ((UtloppsTemperatur - AmbientTemp2) * (1 - X) +
                              X * ((InloppsTemperatur + UtloppsTemperatur) / 2 - AmbientTemp2)) * ZoneUA2;
        }
        return;
    }
    // The outlet is held: the inlet follows from C (Tin - B) = UA1 ((Tin + B)/2 - T1) + UA2 ((Tin + B)/2 - T2).
    const float den = C - ZoneUA1 / 2 - ZoneUA2 / 2;
    // With the same figures but 60 °C held at the outlet, the inlet is 25120 / 412 = 60.97 °C. A
    // zero denominator has no solution, and the inlet is then set to B.
    InloppsTemperatur = den != 0 ? (C * B + ZoneUA1 * (B / 2 - AmbientTemp1) + ZoneUA2 * (B / 2 - AmbientTemp2)) / den : B;
    UtloppsTemperatur = B;
    AvgivenEnergi1 = ((InloppsTemperatur + B) / 2 - AmbientTemp1) * ZoneUA1;
    AvgivenEnergi2 = ((InloppsTemperatur + UtloppsTemperatur) / 2 - AmbientTemp2) * ZoneUA2;
}

// Turns the consumption in its chosen unit into a yearly volume and energy. LossPower,
// EnergyPerLitre and LitrePerEnergy must be set beforehand, as Calc does.
void HotWater_Class::GetConsume(const HotWaterEnvironment& env, const Texts& texts, Prompt& prompt)
{
    locale_ = env.locale;
    // Energy per litre is in kJ; a cubic metre is 1000 l and a kWh 3600 kJ, so m³ × kJ/l / 3.6 is kWh.
    const float yearlyLoss = LossPower * 8.76f;  // W over the year, kWh
    // Used for the units given as energy, after AnnualEnergy is set. With the tank in the heated
    // zone its loss is taken out of the stated energy; otherwise AnnualEnergy stays and the total
    // in HotWaterEnergy_ is raised by the loss.
    auto lossRule = [&] {
        if (UA_Int == 1) {
            if (yearlyLoss > AnnualEnergy)
                MinskaUA(AnnualEnergy, texts, prompt);
            AnnualEnergy -= yearlyLoss;
            HotWaterEnergy_(0, 0) = AnnualEnergy;
        } else {
            HotWaterEnergy_(0, 0) = AnnualEnergy + yearlyLoss;
        }
        // Comes after the loss is settled, so the volume matches the energy left for water: 5000
        // kWh at 209.05 kJ/l is 5000 × 3.6 / 209.05 = 86.1 m³.
        AnnualVolume = LitrePerEnergy * AnnualEnergy * 3.6f;
        mirror.HeatBalanceLossInclVisible = true;
    };
    switch (ConsumeSort) {
    case 0:
        AnnualVolume = Consume;
        // 100 m³ at 209.05 kJ/l is 5807 kWh.
        AnnualEnergy = Consume * EnergyPerLitre / 3.6f;
        mirror.HeatBalanceLossInclVisible = false;
        break;
    case 1:
        AnnualEnergy = env.Kr_Totalyta * Consume;
        lossRule();
        break;
    case 2:
        AnnualEnergy = Consume;
        lossRule();
        break;
    case 3:
        AnnualEnergy = Consume * 1000;
        lossRule();
        break;
    case 4:
        AnnualVolume = Consume * HotShareOfTotalWater;
        AnnualEnergy = AnnualVolume * EnergyPerLitre / 3.6f;
        HotWaterEnergy_(0, 0) = AnnualEnergy + yearlyLoss;
        mirror.HeatBalanceLossInclVisible = false;
        break;
    default:
        break;
    }
    if (env.Kr_Totalyta == 0)
        throw DivisionByZeroError(QStringLiteral("HotWater_Class.GetConsume"));
    mirror.DescriptionOfConsumeText = texts.Strings(8842).arg(fmt(AnnualEnergy / env.Kr_Totalyta, "0"));
}

// Use factor at outdoor temperature t. With limits 0 and 14 °C, t = 3.5 gives x = 0.75: three
// quarters winter factor and one quarter summer. The two tests come first so that the division is
// reached only when t lies strictly between the limits, where their difference cannot be zero.
float HotWater_Class::SeasonPartOfFactor(float t, int w, int d) const
{
    if (t <= WinterTemp)
        return PartOfFactors(1, w, d);
    if (t >= SommerTemp)
        return PartOfFactors(2, w, d);
    const float x = (SommerTemp - t) / (SommerTemp - WinterTemp);
    return (1 - x) * PartOfFactors(2, w, d) + x * PartOfFactors(1, w, d);
}

// The steps depend on each other: season shares, distribution, rise and loss, consumption, power
// per class, then design power and texts. Inputs can change on the way: the season limits are
// clamped, automatic shares replaced, UA zeroed without a tank, and Volume computed when
// Ackumlatorberäkning is 5 in detailed mode.
void HotWater_Class::Calc(const HotWaterEnvironment& env, const Texts& texts, Prompt& prompt)
{
    auto& M = mirror;
    locale_ = env.locale;
    const float A = env.Kr_Totalyta;
    if (A == 0)
        throw DivisionByZeroError(QStringLiteral("HotWater_Class.Calc"));
    GetSommerPart(env);
    // The distribution over time feeds the per-class power below, so it is brought up to date first.
    for (QString& t : mirror.DistributionOverTimeText)
        t.clear();
    GetDistrub(mirror.DistributionOverTimeText);
    Ready = false;
    SelTappStällen(env, texts);

    // The tank stores water at the hot-water temperature and loses UA to its surroundings; the peak
    // shares are the energy shares of the season and week parts set against a half of the time each.
    StoredWaterTemp = HotWatertemp;
    TankLossUA = UA;
    ExtraLossUA1 = ExtraLossUA2 = 0;
    PeakShareTable.fill(0);
    // A summer share of 60 % in 0.45 of the year gives 0.5 × 0.6 / 0.45 = 0.667; the lowest power
    // divides by 0.5 again and gets 1.33 times the mean. A part with no length gets 0.
    for (int h = 0; h <= 1; ++h) {
        const float seasonTime = PartOfTime(0, h), weekTime = PartOfTime(1, h);
        PeakShareTable(0, h) = seasonTime > 0.0001f ? 0.5f * DistrubFactors(h + 1, 0, 0) / seasonTime : 0.0f;
        PeakShareTable(1, h) = weekTime > 0.0001f ? 0.5f * DistrubFactors(0, h + 1, 0) / weekTime : 0.0f;
    }

    // The design flow box is in l/min; the probable flow of a dwelling's apartments is in l/s.
    if (DimEffektAuto == 1 && MaxFlowAuto == 1)
        M.MaxFlowText = env.ProjectBuildingType == 2 ? fmt(ProbableFlow * 60, "0.0") : fmt(10, "0.0");
    // A plain mean of the two seasons, unlike the use-weighted rise in PreSet: 15 and 5 °C give 10
    // °C, and hot water at 60 °C a rise of 50 K.
    MeanColdWaterTemp = (ColdWaterTempSummer + ColdWaterTempWinter) / 2;
    TempRise = HotWatertemp - MeanColdWaterTemp;
    const QString noGain = texts.Strings(8840);
    // Without a usable rise the reciprocal is set to a large finite number, since 1 / 0 would be
    // infinite.
    if (TempRise <= 0.01f) {
        EnergyPerLitre = 0;
        LitrePerEnergy = 1e10f;
        HeatToBuildingPower = 0;
        M.HeatBalanceResCaption = noGain;
    } else {
        EnergyPerLitre = TempRise * WaterHeatPerLitreKelvin;
        LitrePerEnergy = 1 / EnergyPerLitre;
        UAToBuilding = HeatBalance_i + (UA_Int == 1 ? TankLossUA : 0.0f);
        if (UAToBuilding <= 0.01f) {
            HeatToBuildingPower = 0;
            M.HeatBalanceResCaption = noGain;
        } else {
            HeatToBuildingPower = TempRise * UAToBuilding / 1000;
            M.HeatBalanceResCaption = texts.Strings(8841).arg(ShowPower(HeatToBuildingPower));
        }
    }
    // The inputs reached TankLossUA earlier, so both it and UA are cleared; otherwise a system
    // without a tank would still show a tank loss.
    if (Volume < 1e-7f) {
        Volume = 0;
        UA = 0;
        TankLossUA = 0;
    }
    // The tank's surroundings are taken as 20 °C: 5 W/°C at 60 °C is 200 W, or 1752 kWh a year.
    // GetConsume reads this, so it comes first.
    LossPower = (TankLossUA + ExtraLossUA1 + ExtraLossUA2) * (StoredWaterTemp - 20);
    GetConsume(env, texts, prompt);

    // The use of each part of the time in kWh per m² of floor: the part's share of the yearly energy
    // times the year's use per m², the per-cent display in energy. (The product of the share and the
    // part's intensity is no energy: it squares the shares, so 70 % of the use in winter would show 5.4
    // times the summer's 30 % and an even year half of the year's use.)
    for (int k = 1; k <= 4; ++k)
        DistrubCMaxEnergy(k) = DistrubMax(k) * AnnualEnergy / A;
    for (int s = 0; s <= 2; ++s)
        for (int w = 0; w <= 2; ++w)
            for (int d = 0; d <= 2; ++d)
                DistrubFactorsEnergy(s, w, d) = DistrubFactors(s, w, d) * AnnualEnergy / A;
    Annly_Power = AnnualEnergy;
    // kWh per m² a year over 8.76 gives W/m²: 5000 kWh on 100 m² is 5.71 W/m².
    Annly_AveragePower = AnnualEnergy / A / 8.76f;

    double S = 0;
    for (int n = -100; n <= 100; ++n) {
        for (int w = 1; w <= 2; ++w)
            for (int d = 1; d <= 2; ++d) {
                const float f = SeasonPartOfFactor(n / 2.0f, w, d);
                AveragePowerTable(w, d, n) = f * Annly_AveragePower;
                // The hours of the class in this day part, of which 5/7 fall on workdays and 2/7
                // at the weekend.
                RunTimeTable(w, d, n) = PartOfTime(1, w - 1) * env.TempClassHours(d, n);
                S += double(AveragePowerTable(w, d, n)) * RunTimeTable(w, d, n);
            }
        AveragePowerTable(0, 1, n) = AveragePowerTable(1, 1, n) + AveragePowerTable(2, 1, n);
        AveragePowerTable(0, 2, n) = AveragePowerTable(1, 2, n) + AveragePowerTable(2, 2, n);
        AveragePowerTable(1, 0, n) = AveragePowerTable(1, 1, n) + AveragePowerTable(1, 2, n);
        AveragePowerTable(2, 0, n) = AveragePowerTable(2, 1, n) + AveragePowerTable(2, 2, n);
        RunTimeTable(0, 1, n) = env.TempClassHours(1, n);
        RunTimeTable(0, 2, n) = env.TempClassHours(2, n);
        RunTimeTable(1, 0, n) = env.TempClassHours(0, n) * PartOfTime(1, 0);
        RunTimeTable(2, 0, n) = env.TempClassHours(0, n) * PartOfTime(1, 1);
    }
    // The class factors need not reproduce the yearly use exactly once weighted with the real
    // climate hours, so the cells are scaled to it. If S is 49 000 Wh/m² and the use is 50 kWh/m²,
    // F is 1.02. A sum of 0 gives nothing to scale.
    if (S > 0) {
        const float F = float(AnnualEnergy / A / S * 1000);
        for (int n = -100; n <= 100; ++n)
            for (int w = 1; w <= 2; ++w)
                for (int d = 1; d <= 2; ++d)
                    AveragePowerTable(w, d, n) *= F;
    }

    {
        const float E = AnnualEnergy / 8760;
        const auto& T = PeakShareTable;
        // Mean power in the four combinations of season and week part; the largest one plus the
        // tank loss is the lowest power that can serve the use. 5000 kWh a year is 0.571 kW; with
        // a summer intensity of 1.33, an even week and 0.2 kW loss that makes 0.96 kW.
        const float c[4] = {E * T(0, 0) / 0.5f * T(1, 0) / 0.5f, E * T(0, 1) / 0.5f * T(1, 0) / 0.5f,
                            E * T(0, 0) / 0.5f * T(1, 1) / 0.5f, E * T(0, 1) / 0.5f * T(1, 1) / 0.5f};
        float best = c[0];
        for (int i = 1; i < 4; ++i)
            if (c[i] > best)
                best = c[i];
        LowestPower = best + (StoredWaterTemp - 20) * TankLossUA / 1000;
    }
    MaxFlowPerSecond = MaxFlow / 60;
    // Power to heat the peak flow as it is drawn, plus the tank loss: 12 l/min is 0.2 l/s, and 0.2
    // × 209.05 + 0.2 = 42 kW.
    PowerWithoutTank = MaxFlowPerSecond * EnergyPerLitre + (StoredWaterTemp - 20) * TankLossUA / 1000;
    MaxFlowSeconds = DurationOfMaxflow * 60.0f;
    // 1 m³ a year is 1000 / 8760 l an hour, so 86.1 m³ is 9.8 l/h.
    AverageFlowPerHour = AnnualVolume / 8.76f;
    AverageFlowPerSecond = AverageFlowPerHour / 3600;
    M.ShowAverageFlowCaption = texts.Strings(8843).arg(fmt(AnnualVolume, "0"), fmt(AverageFlowPerHour, "0.0"),
                                                       WaterFlow(AverageFlowPerSecond * 60));
    // The litres of an average day, and the flow (l/s) that draws what the maximum-flow period leaves
    // of them over the rest of the day.
    DailyDrawFigure = AverageFlowPerHour * 24;
    {
        const float qd = MaxFlowSeconds * MaxFlowPerSecond;
        // The day draws 236 l in this example; ten minutes at 0.2 l/s take 120 l, and the other
        // 116 l over 85 800 s give 0.00135 l/s. The two conditions keep the flow from going
        // negative and the divisor from reaching 0.
        MinFlow = qd >= DailyDrawFigure || MaxFlowSeconds >= 86400 ? 0.0f : (DailyDrawFigure - qd) / (86400 - MaxFlowSeconds);
    }
    if (std::fabs(LowestPower) > 0.0001f)
        PowerRatio = MaxFlowSeconds * PowerWithoutTank / LowestPower;
    // How long the tank lasts at each flow. No flow gives 1e8 s, about 27 800 hours, which the
    // later test against 8760 hours recognises.
    TankSecondsAverage = AverageFlowPerSecond > 0 ? Volume / AverageFlowPerSecond : 1e8f;
    TankSecondsMax = MaxFlowPerSecond > 0 ? Volume / MaxFlowPerSecond : 1e8f;
    TankSecondsMin = MinFlow > 0 ? Volume / MinFlow : 1e8f;
    TankHoursAverage = TankSecondsAverage / 3600;
    TankHoursMax = TankSecondsMax / 3600;
    TankHoursMin = TankSecondsMin / 3600;

    // First estimate of the design power, kept where the choices below set none of their own, as
    // when there is no tank. No peak duration, or a peak longer than the tank lasts at average
    // flow, gives the tank no credit.
    if (MaxFlowSeconds < 0.01f || MaxFlowSeconds > TankSecondsAverage) {
        DesignPower = PowerWithoutTank;
    } else {
        MaxFlowDraw = MaxFlowSeconds * MaxFlowPerSecond;
        // The peak outlasts the tank, so the stored part is weighted with the lowest power and the
        // rest with the direct one. A draw of 600 l from a 500 l tank, at 42 and 0.96 kW, gives
        // (100 × 42 + 500 × 0.96) / 600 = 7.8 kW.
        if (MaxFlowSeconds > TankSecondsMax) {
            MaxFlowDrawHeat = (StoredWaterTemp - MeanColdWaterTemp) * MaxFlowDraw * WaterHeatPerLitreKelvin;
            const float H = (StoredWaterTemp - MeanColdWaterTemp) * Volume * WaterHeatPerLitreKelvin;
            DesignPower = MaxFlowDrawHeat != 0
                              ? ((MaxFlowDrawHeat - H) * PowerWithoutTank + H * LowestPower) / MaxFlowDrawHeat
                              : PowerWithoutTank;
        } else if (MaxFlowDraw > Volume) {
            DesignPower = PowerWithoutTank;
        } else if (PowerRatio == 0) {
            // No ratio can be formed without a lowest power: the tank cannot be credited.
            DesignPower = PowerWithoutTank;
        } else {
            // Tank temperature once the drawn water is replaced by cold: 120 l out of 500 l at 60
            // °C, refilled at 10 °C, gives 48 °C.
            const float Mx = ((Volume - MaxFlowDraw) * StoredWaterTemp + MaxFlowDraw * MeanColdWaterTemp) / Volume;
            DesignPower = (StoredWaterTemp - Mx) * Volume * WaterHeatPerLitreKelvin / PowerRatio +
                          (StoredWaterTemp - MeanColdWaterTemp) * TankLossUA / 1000;
        }
    }

    M.LowestPowerCaptionText = texts.Strings(8844).arg(ShowPower(LowestPower));
    // Cleared and reset before the branches, since not each of them writes these texts and flags
    // and old ones would otherwise stay.
    M.ShowAckTimeCaption.clear();
    M.DurationOfMaxflowConsequenceCaption.clear();
    TankResultsVisible = DurationRowVisible = false;
    M.DimPowerAutoVisible = true;
    M.DimPowerVisible = true;

    const QString dimCaption = texts.Strings(8845);
    // Sizes the power for a given tank and writes the matching texts. Detailed mode 4 and the
    // simple mode share it; without a tank it reports the power found above.
    auto tankSizing = [&] {
        if (Volume != 0) {
            ConsequenceText = texts.Strings(8846).arg(ShowPower(PowerWithoutTank));
            // The time below divides by this flow, so it is held at 0.001 l/s or more.
            if (MaxFlowPerSecond < 0.001f)
                MaxFlowPerSecond = 0.001f;
            // The heat of the peak draw is supplied during the peak and the time the tank would
            // last at that flow. 120 l at 50 K take 25 086 kJ; 600 + 2500 s for a 500 l tank give
            // 8.09 kW, and the tank loss of 0.2 kW is added after the floor at LowestPower.
            const float qd = MaxFlowSeconds * MaxFlowPerSecond;
            const float h = (StoredWaterTemp - MeanColdWaterTemp) * qd * WaterHeatPerLitreKelvin;
            const float t = qd / MaxFlowPerSecond + Volume / MaxFlowPerSecond;
            DesignPower = t <= 0.0001f ? 1e20f : h / t;
            if (DesignPower < LowestPower)
                DesignPower = LowestPower;
            DesignPower += (StoredWaterTemp - 20) * TankLossUA / 1000;
            const QString base = texts.Strings(8847).arg(fmt(TankHoursAverage, "0.0"), fmt(TankHoursMax, "0.0"));
            if (MaxFlowSeconds * MaxFlowPerSecond >= DailyDrawFigure) {
                M.ShowAckTimeCaption = base;
            } else {
                if (TankHoursMin > 8760)
                    M.ShowAckTimeCaption = base;
                else  // the flow text is in l/min
                    M.ShowAckTimeCaption = base + texts.Strings(8848).arg(fmt(TankHoursMin, "0.0"), WaterFlow(MinFlow * 60));
                M.DurationOfMaxflowBackColor = 0xFFFFFF;
                M.DurationOfMaxflowForeColor = 0;
            }
            // With the automatic box set the caption shows DimEffekt; otherwise it shows the
            // calculated power and the power field is filled from it.
            if (M.DimPowerAutoValue != 0) {
                M.ShowDimPwCaption = dimCaption.arg(ShowPower(DimEffekt));
            } else {
                M.ShowDimPwCaption = dimCaption.arg(ShowPower(DesignPower));
                M.DimPowerText = fmt(DesignPower, "0.0");
            }
            DurationRowVisible = true;
        } else {
            ConsequenceText = texts.Strings(8849).arg(ShowPower(PowerWithoutTank));
            M.ShowAckTimeCaption = texts.Strings(8850);
            DurationRowVisible = false;
            M.ShowDimPwCaption = dimCaption.arg(ShowPower(DesignPower));
            M.DimPowerText = fmt(DesignPower, "0.0");
        }
    };

    if (DetaledInputs == 1) {
        // Direct power in kW for the flow in l/min: 12 × 50 × 4.181 / 60 = 41.8.
        const float P0 = MaxFlow * TempRise * WaterHeatPerLitreKelvin / 60;
        const float rise = TempRise > 0.01f ? TempRise : 0.0f;
        // The reverse step, from kW to l/min; without a usable rise it answers 0 instead of
        // dividing by zero.
        auto flowText = [&](double power) {
            return rise > 0 ? FormatSignificant(NumValueSimple(FlowC(power / rise / WaterHeatPerLitreKelvin * 60)), 3, locale_)
                            : QStringLiteral("0");
        };
        // 0 is direct heating, 1 to 3 the typical users of AccumulatorConvert, 4 a given tank and
        // 5 a given power whose tank is sought. In 0 to 3 DimEffektAuto decides the direction:
        // power from flow when it is 1, flow from power otherwise.
        switch (Ackumlatorberäkning) {
        case 0:
            if (DimEffektAuto == 1) {
                M.DimPowerVisible = false;
                M.DimPowerText = PowerC(P0);
            } else {
                DesignPower = DimEffekt;
                M.MaxFlowText = flowText(DimEffekt);
                M.DimPowerVisible = true;
            }
            break;
        case 1:
        case 2:
        case 3:
            if (DimEffektAuto == 1) {
                M.DimPowerVisible = false;
                double x = P0;
                const auto r = AccumulatorConvert(x, 0, Ackumlatorberäkning);
                M.DimPowerText = FormatSignificant(NumValueSimple(PowerC(r.value_or(0))), 3, locale_);
            } else {
                DesignPower = DimEffekt;
                double x = DesignPower;
                const auto r = AccumulatorConvert(x, 1, Ackumlatorberäkning);
                // x was passed by reference, so DesignPower takes what the call left in it.
                DesignPower = float(x);
                M.MaxFlowText = flowText(r.value_or(0));
                M.DimPowerVisible = true;
            }
            break;
        case 4:
            tankSizing();
            TankResultsVisible = true;
            M.DimPowerVisible = DimEffektAuto == 0;
            break;
        case 5: {
            M.DimPowerAutoValue = 1;
            M.DimPowerAutoVisible = false;
            // The tank loss is taken off first, so what remains heats water.
            DesignPower = DimEffekt - (StoredWaterTemp - 20) * TankLossUA / 1000;
            // Without a maximum flow nothing is drawn, so the tank need hold nothing.
            const float qd = MaxFlowSeconds * MaxFlowPerSecond;
            const float h = (StoredWaterTemp - MeanColdWaterTemp) * qd * WaterHeatPerLitreKelvin;
            // Solves tankSizing backwards for the volume. 25 086 kJ at 8.09 kW take 3100 s, in
            // which 0.2 l/s amounts to 620 l; less the 120 l drawn, the tank is 500 l. A negative
            // result becomes 0.
            const float t = DesignPower <= 0.0001f ? 1e20f : h / DesignPower;
            const float v = t * MaxFlowPerSecond;
            Volume = v > qd ? v - qd : 0.0f;
            M.VolumeOfAcumulatorVisible = false;
            M.VolumeOfAcumulatorText = fmt(Volume, "0");
            DurationRowVisible = TankResultsVisible = true;
            break;
        }
        default:
            M.VolumeOfAcumulatorText = fmt(Volume, "0");
            break;
        }
    } else {
        tankSizing();
        if (MaxFlowAuto == 1) {
            M.DurationOfMaxflowConsequenceVisible = true;
            BasisText = texts.Strings(8851).arg(DesignBasisText);
        } else {
            M.DurationOfMaxflowConsequenceVisible = false;
        }
        M.DimPowerVisible = DimEffektAuto == 0;
        // Must follow tankSizing, which switches the duration row on when there is a tank; the
        // simple mode hides both.
        TankResultsVisible = DurationRowVisible = false;
    }

    M.MaxFlowConsequenceCaption = BasisText;
    M.DurationOfMaxflowConsequenceCaption = ConsequenceText;
    M.ShowAckTimeVisible = M.ShowDimPwVisible = M.ShowResultVisible = TankResultsVisible;
    M.DurationOfMaxflowDescriptionVisible = M.DurationOfMaxflowVisible = M.DurationOfMaxflowSortVisible =
        DurationRowVisible;
    // Mean power over design power, as minutes in an hour: 6752 kWh a year is 0.771 kW, and at
    // 8.29 kW that is 5.6 minutes. The test avoids a division by a power of zero.
    if (std::fabs(DesignPower) > 0.00001f)
        RunMinutesPerHour = HotWaterEnergy_(0, 0) / 8760 / DesignPower * 60;
    M.ShowResultCaption = texts.Strings(8854).arg(fmt(RunMinutesPerHour, "0.0"));
}

}  // namespace kr7
