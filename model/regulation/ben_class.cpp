/*
 * Answers category values from rows written into the code and derives heat loads and temperature
 * limits from them. Fixed rows are read through byCode, while values that depend on room types go
 * through mixed for codes 4 to 6, which weighs them by the share fields. Those fields must
 * therefore be filled before a mixed value is asked for. A mixed mean leaves its divisor in
 * Andel_Total, so the methods that use one are not const and overwrite the previous sum. SetBen
 * carries the chosen category's temperature into the climate control, and CalcBenPersonHeat works
 * from its arguments alone.
 */
#include "model/regulation/ben_class.h"

#include "core/base/errors.h"

#include <initializer_list>

namespace kr7 {

namespace {

// Picks the value of a category from a row of the fixed table: codes 1..6, then the value of every
// other code.
template <typename T>
T byCode(int code, std::initializer_list<T> row)
{
    // The list is read by pointer without a bounds check, so a row needs seven entries. Code 3
    // reads v[2]; codes 0, 7 and -1 read v[6].
    const T* v = row.begin();
    return code >= 1 && code <= 6 ? v[code - 1] : v[6];
}

}  // namespace

float BEN_Class::HW_MonthValue(int Index) const
{
    // The check comes first because operator[] of std::array does not test the index. Index 12 is
    // valid: the array has 13 places, so that a month number is its own index.
    if (Index < 0 || Index > 12)
        throw SubscriptError(QStringLiteral("HW_MonthValue(%1)").arg(Index));
    return monthFactors_[Index];
}

void BEN_Class::setHW_MonthValue(int Index, float value)
{
    if (Index < 0 || Index > 12)
        throw SubscriptError(QStringLiteral("HW_MonthValue(%1)").arg(Index));
    monthFactors_[Index] = value;
}

float BEN_Class::HW_Multiplikator(int Index) const
{
    if (Index < 0 || Index > 3)
        throw SubscriptError(QStringLiteral("HW_Multiplikator(%1)").arg(Index));
    return multipliers_[Index];
}

void BEN_Class::setHW_Multiplikator(int Index, float value)
{
    if (Index < 0 || Index > 3)
        throw SubscriptError(QStringLiteral("HW_Multiplikator(%1)").arg(Index));
    multipliers_[Index] = value;
}

void BEN_Class::CopyOf(const BEN_Class& Source)
{
    // Assigned one by one because a plain object assignment would also take factor 12, the shares,
    // the multipliers and the apartment counts. Those keep the target's own values.
    ByggnadsIndex = Source.ByggnadsIndex;
    for (int i = 0; i <= 11; ++i)
        monthFactors_[i] = Source.monthFactors_[i];
}

// Returns sum(share × weight) / sum(share) over the room types the category uses. With office 1
// and teaching 1, weights 21 and 22 in category 6 give (21 + 22) / 2 = 21.5.
double BEN_Class::mixed(int TypAvByggnad, const std::array<double, 6>& weights)
{
    // Room types of each mixed category: kitchen, departments, sports, office, teaching, technical.
    static constexpr bool uses[3][6] = {
        {true, true, false, false, false, true},   // pre-schools
        {true, false, true, false, true, true},    // schools
        {false, false, false, true, true, true},   // universities
    };
    // Code 4 reads row 0 and code 6 row 2. Nothing checks the code here, so callers must pass 4, 5
    // or 6 only; their switch cases see to that.
    const bool* use = uses[TypAvByggnad - 4];
    // The order must match the columns of uses and the weights written in each caller, as the
    // three are joined by position alone.
    const float shares[6] = {Andel_Kök, Andel_Avdelningar, Andel_Idrott, Andel_Kontor, Andel_Undervisning, Andel_Teknik};
    float total = 0;
    double weighted = 0;
    for (int i = 0; i < 6; ++i) {
        // An unused room type is left out of the divisor too, so a sports share left in a
        // pre-school does not dilute its mean.
        if (!use[i])
            continue;
        total += shares[i];
        weighted += double(shares[i]) * weights[i];
    }
    // Stored before the test, so that after an exception Andel_Total shows the sum of 0 that
    // caused it.
    Andel_Total = total;
    // Floating-point division by 0 raises nothing in C++ by itself; without this test a NaN or an
    // infinity would go on into the calculation.
    if (total == 0.0f)
        throw DivisionByZeroError(QStringLiteral("BEN: the room shares of category %1 add up to 0").arg(TypAvByggnad));
    return weighted / total;
}

float BEN_Class::TurnOff_Winter(int c) const { return byCode<float>(c, {0, 0, 1, 1, 1, 0, 0}); }
float BEN_Class::TurnOff_Summer(int c) const { return byCode<float>(c, {0, 0, 4, 4, 7, 0, 0}); }

// Codes 4 to 6 return from their own cases, so the three zeros in the default row are only
// placeholders that keep the seventh value in its place. The other methods with such a switch fill
// their rows the same way.
double BEN_Class::Innetemperatur(int c)
{
    switch (c) {
    case 4: return mixed(c, {22, 22, 0, 0, 0, 18});
    case 5: return mixed(c, {22, 0, 22, 0, 22, 18});
    case 6: return mixed(c, {0, 0, 0, 21, 22, 18});
    default: return byCode<double>(c, {20, 22, 21, 0, 0, 0, 21});
    }
}

// Differs from Innetemperatur only in category 6, where office and teaching both count 20 instead
// of 21 and 22.
double BEN_Class::Innetemperatur_EjDrift(int c)
{
    switch (c) {
    case 4: return mixed(c, {22, 22, 0, 0, 0, 18});
    case 5: return mixed(c, {22, 0, 22, 0, 22, 18});
    case 6: return mixed(c, {0, 0, 0, 20, 20, 18});
    default: return byCode<double>(c, {20, 22, 21, 0, 0, 0, 21});
    }
}

double BEN_Class::Innetemperatur_Tid(int c) const { return byCode<double>(c, {1, 1, 1, 1, 1, 15.0 / 24.0, 1}); }
double BEN_Class::kyla(int c) const { return byCode<double>(c, {0, 0, 1, 0, 0, 0, 0}); }
double BEN_Class::BörtemperaturKyla(int c) const { return byCode<double>(c, {0, 0, 23, 0, 0, 0, 0}); }

double BEN_Class::Luftflöde(int c)
{
    switch (c) {
    case 4: return mixed(c, {2, 2.5, 0, 0, 0, 0.35});
    case 5: return mixed(c, {2, 0, 2, 0, 3, 0.35});
    case 6: return mixed(c, {0, 0, 0, 1.3, 2, 0.35});
    default: return byCode<double>(c, {0.35, 0.35, 1.3, 0, 0, 0, 0});
    }
}

float BEN_Class::Luftflöde_Forcering(int c)
{
    switch (c) {
    case 4: return float(mixed(c, {4, 2.5, 0, 0, 0, 0.35}));
    case 5: return float(mixed(c, {4, 0, 4, 0, 3, 0.35}));
    case 6: return float(mixed(c, {0, 0, 0, 1.3, 2, 0.35}));
    default: return byCode<float>(c, {0.02083f, 0.02083f, 1.3f, 0, 0, 0, 0});
    }
}

float BEN_Class::Luftflöde_DriftTid(int c) const
{
    // Shares of a day, divided as floating-point numbers: 9 / 24 in integers would be 0.
    return byCode<float>(c, {float(24.0 / 24.0), float(24.0 / 24.0), float(9.0 / 24.0), float(12.0 / 24.0),
                             float(10.0 / 24.0), float(15.0 / 24.0), 0});
}

float BEN_Class::Luftflöde_ForceringsTid(int c)
{
    // The result comes from the fixed row, but category 4 still leaves the sum mixed would have
    // stored. Shares of 0 raise nothing here.
    if (c == 4)
        Andel_Total = Andel_Kök + Andel_Avdelningar + Andel_Teknik;
    return byCode<float>(c, {0.02083f, 0.02083f, 0, 0.1614f, 0.1259f, 0, 0});
}

float BEN_Class::Solavskärmning(int c) const { return byCode<float>(c, {0.5f, 0.5f, 0.5f, 0.65f, 0.65f, 0.65f, 0}); }
float BEN_Class::Solavskärmning_Aktivt(int c) const { return byCode<float>(c, {0, 0, 0, 1, 1, 1, 0}); }
float BEN_Class::Solavskärmning_Fast(int c) const { return byCode<float>(c, {0.71f, 0.71f, 0.71f, 0, 0, 0, 0}); }
float BEN_Class::Solavskärmning_Rörlig(int c) const { return byCode<float>(c, {0.71f, 0.71f, 0.71f, 0, 0, 0, 0}); }
double BEN_Class::Tappvarmvatten_Energi(int c) const { return byCode<double>(c, {20, 25, 2, 2, 2, 2, 0}); }

// Technical rooms weigh 0 here yet still count in the divisor, so they lower the mean: a
// pre-school with kitchen 1 and technical 1 gives (24 + 0) / 2 = 12.
float BEN_Class::Verksamhetssenergi(int c)
{
    switch (c) {
    case 4: return float(mixed(c, {24, 14, 0, 0, 0, 0}));
    case 5: return float(mixed(c, {22, 0, 22, 0, 22, 0}));
    case 6: return float(mixed(c, {0, 0, 0, 50, 47, 0}));
    default: return byCode<float>(c, {30, 30, 50, 0, 0, 0, 0});
    }
}

float BEN_Class::Verksamhetssenergi_Belysning(int c)
{
    switch (c) {
    case 4: return float(mixed(c, {5, 4, 0, 0, 0, 0}));
    case 5: return float(mixed(c, {5, 0, 5, 0, 5, 0}));
    case 6: return float(mixed(c, {0, 0, 0, 11.4, 15, 0}));
    default: return 0.0f;
    }
}

float BEN_Class::Verksamhetssenergi_Belysning_Drifttid(int c) const
{
    return byCode<float>(c, {0, 0, 0, float(10.0 / 24.0), float(10.0 / 24.0), float(9.0 / 24.0), 0});
}

float BEN_Class::Verksamhetssenergi_Utrustning(int c)
{
    switch (c) {
    case 4: return float(mixed(c, {5, 4, 0, 0, 0, 0}));
    case 5: return float(mixed(c, {5, 0, 5, 0, 5, 0}));
    case 6: return float(mixed(c, {0, 0, 0, 10, 5, 0}));
    default: return 0.0f;
    }
}

float BEN_Class::Verksamhetssenergi_Utrustning_Drifttid(int c) const
{
    // Shares the lighting row, so a change to that row changes the equipment hours as well.
    return Verksamhetssenergi_Belysning_Drifttid(c);
}

float BEN_Class::Verksamhetssenergi_AndelTillVärme(int c) const { return byCode<float>(c, {0.7f, 0.7f, 1, 1, 1, 1, 0}); }

float BEN_Class::PersonVärme(int c)
{
    switch (c) {
    case 1:
    case 2: {
        // The same factors stand in BenApartmentPersons; change both together, or the two person
        // counts drift apart.
        static constexpr float persons[5] = {1.42f, 1.63f, 2.18f, 2.79f, 3.51f};
        float sum = 0;
        for (int i = 0; i < 5; ++i)
            sum += persons[i] * ApartmentCounts[i];
        return sum;
    }
    case 3: return 0.05f;
    case 4: return float(mixed(c, {0.067, 0.067, 0, 0, 0, 0}));
    case 5: return float(mixed(c, {0.067, 0, 0.067, 0, 0.067, 0}));
    case 6: return float(mixed(c, {0, 0, 0, 0.067, 0.067, 0}));
    default: return 0.0f;
    }
}

float BEN_Class::Vädringspåslag(int c) const { return byCode<float>(c, {4, 4, 0, 4, 4, 4, 0}); }

float BEN_Class::PersonNärvaro(int c) const
{
    return byCode<float>(c, {float(14.0 / 24.0), float(14.0 / 24.0), float(9.0 / 24.0), float(6.0 / 24.0),
                             float(6.0 / 24.0), float(9.0 / 24.0), 80});
}

float BEN_Class::PersonNärvaro_HelgUppdelning(int c) const { return byCode<float>(c, {0, 0, 1, 1, 1, 0, 0}); }

float BEN_Class::PersonNärvaro_Helg(int c) const
{
    return byCode<float>(c, {float(14.0 / 24.0), float(14.0 / 24.0), 0, 0, 0, 0, 0});
}

// Category 4 has its own mean because technical rooms are left out of the divisor, which mixed
// would include. Kitchen 1 and departments 3 give (70 + 240) / 4 = 77.5. A pre-school with only
// technical rooms therefore raises the error here, though its other mixed values exist.
float BEN_Class::PersonVärmePerPerson(int c)
{
    if (c == 4) {
        const float total = Andel_Kök + Andel_Avdelningar;
        Andel_Total = total;
        if (total == 0.0f)
            throw DivisionByZeroError(QStringLiteral("BEN: the room shares of category 4 add up to 0"));
        return float((70.0 * Andel_Kök + 80.0 * Andel_Avdelningar) / total);
    }
    return byCode<float>(c, {80, 80, 108, 0, 80, 108, 0});
}

QStringList BEN_Class::Lista_BenBuildings(const Texts& texts)
{
    // "Använd ej BEN", "Småhus", "Flerbostadshus", "Kontorslokaler", "Förskolor", "Grund o Gymnasieskolor",
    // "Högskolor o Universitet".
    QStringList names;
    // The order of these text numbers is the order of the codes 0..6; sorting them would give the
    // list entries the wrong category.
    for (int text : {6373, 9921, 9922, 6374, 6354, 6375, 6376})
        names << texts.Strings(text);
    return names;
}

BenPersonHeat CalcBenPersonHeat(double persons, double heatPerPerson, double hours, double days, double weeks,
                                double dayShare, double floorArea)
{
    BenPersonHeat r;
    r.N = persons;
    r.P = persons * heatPerPerson;
    // Spreads the heat of the hours present over the whole day: 9 h of 3240 W is a mean of 1215 W.
    const double winterWeekday = hours * r.P / 24;
    // A five-day week leaves the holidays empty.
    const double winterHoliday = days != 5 ? winterWeekday : 0;
    // Summer takes the weeks left of 52, as a part of 26: 47 weeks leave 5 / 26 of the winter
    // value, and 52 weeks leave 0.
    r.V = {(52 - weeks) * winterWeekday / 26, (52 - weeks) * winterHoliday / 26, winterWeekday, winterHoliday};
    // Also false for a negative area, so day and night then stay empty instead of holding a wrong
    // figure.
    if (floorArea > 0) {
        std::array<double, 4> day{}, night{};
        for (std::size_t k = 0; k < 4; ++k) {
            // Dividing by 50, not 100, makes the mean of day and night equal V / floorArea. A
            // share of 40 with 1215 W on 600 m² gives 1.62 and 2.43, whose mean is 2.025.
            day[k] = dayShare / 50 / floorArea * r.V[k];
            night[k] = (100 - dayShare) / 50 / floorArea * r.V[k];
        }
        r.day = day;
        r.night = night;
    }
    return r;
}

double BenApartmentPersons(const std::array<double, 5>& a)
{
    return 1.42 * a[0] + 1.63 * a[1] + 2.18 * a[2] + 2.79 * a[3] + 3.51 * a[4];
}

bool SetBen(BEN_Class& ben, Array<float, 2>& Lv_MinTillatenTemp, Array<float, 2>& Lv_MaxTillatenTemp)
{
    if (!ben.Active())
        return false;
    // Worked out before the first write, so an exception from a mix without shares leaves both
    // arrays as they were. An index above 6 counts as active and gives 21.
    const float t = static_cast<float>(ben.Innetemperatur(ben.ByggnadsIndex));
    for (int day = 1; day <= 2; ++day)
        for (int period = 1; period <= 2; ++period) {
            // Lowest and highest get the same value, which leaves no band between them. Both
            // arrays must cover days and periods 1..2; their other elements are not touched.
            Lv_MinTillatenTemp(day, period) = t;
            Lv_MaxTillatenTemp(day, period) = t;
        }
    return true;
}

}  // namespace kr7
