/*
 * Turns the class powers of a calculation into the data of a duration curve. SetPrimP narrows the
 * results table by table, from day type and day part down to one total per class, and each step
 * reads what the step before left in the members. ClassesByPower ranks the classes by those
 * totals, so the powers must have been built first. PeriodHours uses the inputs and the month
 * percentages alone. Table runs the whole chain and pairs each ranked class with its hours.
 */
#include "engine/driver/power_duration.h"

#include "core/numbers/arithmetic.h"

namespace kr7 {

PowerDuration::PowerDuration()
{
    for (int m = 1; m <= 12; ++m)
        MonthPercent[std::size_t(m)] = {100.0f, 100.0f};
}

void PowerDuration::SetPrimP(const PowerDurationInputs& in, const PowerDurationSelection& s)
{
    // The factor outlives the call, so it is put back before a selection in W/m² uses it. For kW,
    // 600 m² gives 0.6 and 10 W/m² becomes 6 kW.
    UnitFactor = 1;
    if (s.SortToShow == 1)
        UnitFactor = in.Kr_Totalyta / 1000.0f;

    const bool heating = s.TypeOfPower == 0 || s.TypeOfPower == 1;
    const bool cooling = s.TypeOfPower == 2 || s.TypeOfPower == 3;
    // A type outside 0..3 leaves the group powers of the previous call in place.
    if (heating || cooling) {
        for (int t = -100; t <= 100; ++t)
            for (int g = 0; g <= 3; ++g) {
                // The results index the day type and the day part from 1.
                const int dt = g % 2 + 1;
                // Group 2, for example, gives day type 1 and day part 2, the weekday night.
                const int dp = g / 2 + 1;
                if (heating) {
                    const Array<float, 4>& p = *in.Kr_ClassHeatPower;
                    GroupPower(t, g, 1) = (p(dt, 2, dp, t) + p(dt, 3, dp, t)) * UnitFactor;
                    GroupPower(t, g, 2) = p(dt, 1, dp, t) * UnitFactor;
                } else {
                    const Array<float, 4>& p = *in.Kr_ClassCoolPower;
                    GroupPower(t, g, 1) = p(dt, 0, dp, t) * UnitFactor;
                    GroupPower(t, g, 2) = p(dt, 1, dp, t) * UnitFactor;
                }
                GroupPower(t, g, 4) = 0;
                GroupPower(t, g, 5) = 0;
                // Kind 3 is read here but not written, so it adds what the table already holds.
                GroupPower(t, g, 0) = GroupPower(t, g, 1) + GroupPower(t, g, 2) + GroupPower(t, g, 3) +
                                      GroupPower(t, g, 4) + GroupPower(t, g, 5);
            }
    }

    if (s.DayPeriod >= 0 && s.DayPeriod <= 2) {
        for (int t = -100; t <= 100; ++t)
            for (int dt = 0; dt <= 1; ++dt)
                for (int k = 0; k <= 5; ++k) {
                    // The larger part is chosen for each kind by itself. Kinds of 10 and 0 by day
                    // and 4 and 1 by night give 10 and 1, so the later total is 11 although
                    // neither part reaches it.
                    const float day = GroupPower(t, dt, k);
                    const float night = GroupPower(t, dt + 2, k);
                    // Every hour of the class gets the larger power of the two parts, not a weighted mean.
                    DayPartPower(t, dt, k) = s.DayPeriod == 0 ? MaxSingle(day, night) : s.DayPeriod == 1 ? day : night;
                }
    }

    if (s.WeekPeriod >= 0 && s.WeekPeriod <= 2) {
        for (int t = -100; t <= 100; ++t)
            for (int k = 0; k <= 5; ++k) {
                const float weekday = DayPartPower(t, 0, k);
                const float holiday = DayPartPower(t, 1, k);
                if (s.WeekPeriod == 1)
                    KindPower(t, k) = weekday;
                else if (s.WeekPeriod == 2)
                    KindPower(t, k) = holiday;
                else
                    KindPower(t, k) = in.Bl_TwoDayTypes ? MaxSingle(weekday, holiday) : weekday;
            }
    }

    for (int t = -100; t <= 100; ++t) {
        if (s.TypeOfPower == 1 || s.TypeOfPower == 3) {
            // Filled from kind 5 down because each band rests on the sum above it: kinds 1 and 2
            // of 8 and 2 give 10 and 2.
            StackedPower(t, 5) = KindPower(t, 5);
            for (int k = 4; k >= 1; --k)
                StackedPower(t, k) = StackedPower(t, k + 1) + KindPower(t, k);
            TotalPower(t) = StackedPower(t, 1);
        } else if (s.TypeOfPower == 0 || s.TypeOfPower == 2) {
            TotalPower(t) = KindPower(t, 1) + KindPower(t, 2) + KindPower(t, 3) + KindPower(t, 4) + KindPower(t, 5);
        }
    }
}

float PowerDuration::PeriodHours(const PowerDurationInputs& in, const PowerDurationSelection& s, int t) const
{
    const Array<float, 2>& hours = *in.Kv_FikHours;
    const Array<float, 3>& share = *in.Kv_MonthShare;
    const int d = s.DayPeriod >= 0 && s.DayPeriod <= 2 ? s.DayPeriod : 0;
    if (s.YearPeriod == 0)
        return hours(d, t);
    if (s.YearPeriod >= 1 && s.YearPeriod <= 12)
        return share(0, s.YearPeriod, t) * hours(d, t);
    if (s.YearPeriod == PowerDurationOwnPartOfYear) {
        float sum = 0;
        // A month share of 0.25, 40 day hours and a day percentage of 50 add 5 hours.
        for (int m = 1; m <= 12; ++m)
            sum += share(0, m, t) * MonthPercent[std::size_t(m)][0] / 100.0f * hours(1, t) +
                   share(0, m, t) * MonthPercent[std::size_t(m)][1] / 100.0f * hours(2, t);
        return sum;
    }
    return 0;
}

std::vector<int> PowerDuration::ClassesByPower(bool descending) const
{
    // A stable selection: of equal powers the lower class is placed first.
    std::vector<int> order;
    std::array<bool, 201> taken{};
    for (;;) {
        // -101 lies below the lowest class and means none found; it is tested first below so that
        // it never indexes the powers.
        int found = -101;
        for (int t = -100; t <= 100; ++t) {
            if (taken[std::size_t(t + 100)] || !(TotalPower(t) > 0))
                continue;
            if (found == -101 || (descending ? TotalPower(t) > TotalPower(found) : TotalPower(t) < TotalPower(found)))
                found = t;
        }
        if (found == -101)
            return order;
        taken[std::size_t(found + 100)] = true;
        order.push_back(found);
    }
}

std::vector<PowerDurationRow> PowerDuration::Table(const PowerDurationInputs& in, const PowerDurationSelection& s)
{
    SetPrimP(in, s);
    // The table shows the kinds themselves, so both types of a medium give the same rows.
    for (int t = -100; t <= 100; ++t) {
        float sum = 0;
        for (int k = 1; k <= 5; ++k) {
            // This overwrites the stacked sums, so the band boundaries are gone until SetPrimP
            // runs again with a specified type.
            StackedPower(t, k) = KindPower(t, k);
            sum += KindPower(t, k);
        }
        TotalPower(t) = sum;
    }
    std::vector<PowerDurationRow> rows;
    float cumulative = 0;
    for (int t : ClassesByPower(true)) {
        const float h = PeriodHours(in, s, t);
        // A skipped class adds nothing to the running sum.
        if (!(h > 0))
            continue;
        cumulative += h;
        PowerDurationRow r;
        r.t = t;
        r.cumulativeHours = cumulative;
        r.hours = h;
        // Kinds 4 and 5 have no column of their own but count in the total.
        r.kinds = {StackedPower(t, 1), StackedPower(t, 2), StackedPower(t, 3)};
        r.total = TotalPower(t);
        r.temperature = t / 2.0;
        rows.push_back(r);
    }
    return rows;
}

}  // namespace kr7
