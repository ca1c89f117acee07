/*
 * Turns the power each production unit gives each consumer, tabulated by day type, day part and
 * class, into energy by month. ComputeHeatValues walks months, day parts and classes, picks a
 * getter for each cell and adds its scaled result into a HeatValueStore, then forms the sums over
 * day parts and week parts. The getters share one Case, which resolves the day type, the energy
 * slot and the hours, so they differ mainly in which units and consumers they add up. Codex and
 * FourDigit are small helpers for table positions and number texts.
 */
#include "results/views/heat_production_values.h"

#include "core/numbers/number_format.h"

#include <algorithm>

namespace kr7 {

namespace {

// The quantities every getter shares for one case.
struct Case {
    // Held by reference, so a Case must not outlive the inputs; the getters keep it only for one
    // call.
    const HeatGenInputs& in;
    int w;         // day type
    int Day;       // day part 1..2
    int Month;
    int t;         // class
    int slotBase;  // 0 for the delivered heat, 3 for the energy bought
    double H;      // hours of the class in the day part of the month

    // WeekIn 0 means no particular week part and reads day type 1. The hours are the class's share
    // of the month times its hours in the day part: a share of 1 and 10 hours give 10.
    Case(const HeatGenInputs& in, int WeekIn, int Day, int Month, int FTempI, int EnergyType)
        : in(in), w(WeekIn == 0 ? 1 : WeekIn), Day(Day), Month(Month), t(FTempI), slotBase(EnergyType == 0 ? 0 : 3),
          H(double((*in.Kv_FikMonthPart)(0, Month, FTempI)) * double((*in.Kv_FikHours)(Day, FTempI)))
    {
    }
    double F(int c) const
    {
        // Only hot water, consumer 3, follows the year profile. The factor table is touched only
        // when the profile is on.
        return c == 3 && in.HotWaterYearProfile != 0 ? double((*in.HotWaterMonthFactor)(Month)) : 1.0;
    }
    // Slots 1 to 3 hold delivered heat and 4 to 6 bought energy, so consumer 2 with bought energy
    // reads slot 5.
    double P(int y, int u, int c) const { return (*in.Kvi_HeatGenW)(y)(u, c + slotBase, Day, t); }
    double term(int y, int u, int c) const { return P(y, u, c) * F(c); }
    double allConsumers(int y, int u) const { return term(y, u, 1) + term(y, u, 2) + term(y, u, 3); }
};

}  // namespace

// Consumer 0 means all three together. This is the only getter that accepts both 0 and a single
// consumer, which lets a selected unit use it for either choice.
double GetEnergyFor_Std(const HeatGenInputs& in, int WeekIn, int Day, int Unit, int Consumer, int Month, int FTempI,
                        int EnergyType)
{
    const Case k(in, WeekIn, Day, Month, FTempI, EnergyType);
    const double sum = Consumer == 0 ? k.allConsumers(k.w, Unit) : k.term(k.w, Unit, Consumer);
    return sum * double((*in.Kv_FikHours)(Day, FTempI)) * double((*in.Kv_FikMonthPart)(0, Month, FTempI));
}

// Consumer has to be 1 to 3 here: 0 would address slot 0, or for bought energy slot 3, which is
// delivered hot water.
double GetEnergyFor_Std_AllUnits(const HeatGenInputs& in, int WeekIn, int Day, int MaxUnit, int Consumer, int Month,
                                 int FTempI, int EnergyType)
{
    const Case k(in, WeekIn, Day, Month, FTempI, EnergyType);
    // Without separate day types the first one serves both week parts, even if WeekIn is 2.
    const int y = in.AnyWorkHolidaySplit != 0 ? k.w : 1;
    double sum = 0;
    for (int u = 1; u <= MaxUnit; ++u)
        sum += k.term(y, u, Consumer);
    return k.H * sum;
}

double GetEnergyFor_Std_AllUnits_User(const HeatGenInputs& in, int WeekIn, int Day, int MaxUnit, int Consumer,
                                      int Month, int FTempI, int EnergyType)
{
    const Case k(in, WeekIn, Day, Month, FTempI, EnergyType);
    double sum = 0;
    for (int u = 1; u <= MaxUnit; ++u)
        sum += k.term(k.w, u, Consumer);
    return k.H * sum;
}

// Consumer is ignored but stays in the signature, so that every getter fits the one function
// pointer type ComputeHeatValues passes around.
double GetEnergyFor_Std_AllUnits_All(const HeatGenInputs& in, int WeekIn, int Day, int MaxUnit, int /*Consumer*/,
                                     int Month, int FTempI, int EnergyType)
{
    const Case k(in, WeekIn, Day, Month, FTempI, EnergyType);
    double sum = 0;
    for (int u = 1; u <= MaxUnit; ++u)
        sum += k.allConsumers(k.w, u);
    return k.H * sum;
}

double GetEnergyFor_Std_AllUnits_One(const HeatGenInputs& in, int WeekIn, int Day, int Unit, int /*Consumer*/,
                                     int Month, int FTempI, int EnergyType)
{
    const Case k(in, WeekIn, Day, Month, FTempI, EnergyType);
    return k.H * k.allConsumers(k.w, Unit);
}

// MaxUnit is the number of one unit here, not an upper bound; nothing is summed over units.
double GetEnergyFor_Std_OneUnits_User(const HeatGenInputs& in, int WeekIn, int Day, int MaxUnit, int Consumer,
                                      int Month, int FTempI, int EnergyType)
{
    const Case k(in, WeekIn, Day, Month, FTempI, EnergyType);
    return k.H * k.term(k.w, MaxUnit, Consumer);
}

double GetEnergyFor_Std_One(const HeatGenInputs& in, int WeekIn, int Day, int Unit, int Consumer, int Month,
                            int FTempI, int EnergyType)
{
    return GetEnergyFor_Std(in, WeekIn, Day, Unit, Consumer, Month, FTempI, EnergyType);
}

HeatValueStore::HeatValueStore()
{
    // Indices are consumer, unit, day part, week part and month, with 0 for the sum or the
    // selection in the first four. ComputeHeatValues adds into these cells, so they must start at
    // zero.
    for (int k = 0; k <= 3; ++k)
        values_(k).redim({0, 25}, {0, 2}, {0, 2}, {0, 12});
}

HeatValueStore ComputeHeatValues(const HeatGenInputs& in, int NrOfUnits, const HeatSelection& selection, bool split,
                                 double scale)
{
    HeatValueStore v;
    // The store has room for units 1 to 25; further units are left out of the totals too, which
    // keeps the total equal to the sum of the unit cells.
    const int N = std::min(NrOfUnits, 25);
    const int U = selection.Unit, C = selection.Consumer, E = selection.EnergyType;
    // A selection out of range returns the store as constructed, before any table is read.
    if (U < 0 || U > N || C < 0 || C > 3)
        return v;
    using Getter = double (*)(const HeatGenInputs&, int, int, int, int, int, int, int);
    // Months 1 to 12 only; month 0 is not filled here.
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 2; ++d) {
            for (int t = in.Kv_FikLow; t <= in.Kv_FikHigh; ++t) {
                // Adds a getter's value to cell (k, u) for both week parts.
                auto add = [&](int k, int u, Getter get, int unitArg, int consumerArg) {
                    if (split) {
                        v(k, u, d, 1, m) += scale * get(in, 1, d, unitArg, consumerArg, m, t, E);
                        v(k, u, d, 2, m) += scale * get(in, 2, d, unitArg, consumerArg, m, t, E);
                    } else {
                        // Both parts take the same day type 1 figure, divided by days: 1350
                        // becomes about 964 for five weekdays and 386 for two weekend days.
                        v(k, u, d, 1, m) += scale * 5.0 / 7.0 * get(in, 0, d, unitArg, consumerArg, m, t, E);
                        v(k, u, d, 2, m) += scale * 2.0 / 7.0 * get(in, 0, d, unitArg, consumerArg, m, t, E);
                    }
                };
                // The selection, then each unit's share of the selected consumers, then each consumer of
                // the selected units, then each unit's own consumers: every per-unit cell holds that unit's
                // own figures, whatever is selected, so that the units add up to the whole.
                if (U == 0 && C == 0)
                    add(0, 0, GetEnergyFor_Std_AllUnits_All, N, 0);
                else if (U == 0)
                    add(0, 0, GetEnergyFor_Std_AllUnits, N, C);
                else
                    add(0, 0, GetEnergyFor_Std, U, C);
                for (int u = 1; u <= N; ++u) {
                    if (C == 0)
                        add(0, u, GetEnergyFor_Std_AllUnits_One, u, 0);
                    else
                        add(0, u, GetEnergyFor_Std_OneUnits_User, u, C);
                }
                for (int k = 1; k <= 3; ++k) {
                    if (U == 0)
                        add(k, 0, GetEnergyFor_Std_AllUnits_User, N, k);
                    else
                        add(k, 0, GetEnergyFor_Std, U, k);
                    for (int u = 1; u <= N; ++u)
                        add(k, u, GetEnergyFor_Std_OneUnits_User, u, k);
                }
            }
        }
        for (int k = 0; k <= 3; ++k)
            for (int u = 0; u <= N; ++u) {
                // The order matters: the whole-week sums of day and night come first because the
                // grand total reads them. A day of 450 and a night of 900 give 1350.
                v(k, u, 1, 0, m) = v(k, u, 1, 1, m) + v(k, u, 1, 2, m);
                v(k, u, 2, 0, m) = v(k, u, 2, 1, m) + v(k, u, 2, 2, m);
                v(k, u, 0, 0, m) = v(k, u, 1, 0, m) + v(k, u, 2, 0, m);
                v(k, u, 0, 1, m) = v(k, u, 1, 1, m) + v(k, u, 2, 1, m);
                v(k, u, 0, 2, m) = v(k, u, 1, 2, m) + v(k, u, 2, 2, m);
            }
    }
    return v;
}

// Maps a store index, where 0 is the sum, to a table position, where the sum stands last at 3. Any
// other index gives -1, which is no position.
int Codex(int index)
{
    switch (index) {
    case 0: return 3;
    case 1: return 1;
    case 2: return 2;
    default: return -1;
    }
}

QString FourDigit(double value, const QLocale& locale)
{
    // Zero is caught first, as it would otherwise fall through to the four-decimal pattern.
    if (value == 0)
        return QStringLiteral("0");
    // Fewer decimals as the value grows: 1350 gives "1350", 12.34 gives "12.3" and 0.005 gives
    // "0.0050", with the locale's decimal sign. Negative values fail every comparison and get four
    // decimals.
    const char* pattern = value > 99 ? "0" : value > 9 ? "0.0" : value > 0.0099 ? "0.00" : "0.0000";
    return Format(value, QString::fromLatin1(pattern), locale);
}

}  // namespace kr7
