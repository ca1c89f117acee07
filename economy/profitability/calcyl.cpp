/*
 * Turns the typed measures of the profitability sheet into rates, present values, axis scales, row
 * texts and totals. Autos_Click drives the work: it checks the number of measures, lets
 * PreSortCalc fill the derived fields, and then builds classes, scales, rows and totals from them.
 * The sheet's data and shown texts live in CalcylSheetData, while the classes, display factors and
 * error flag stay in TotalAnalysCalcylClass between calls. The change events look at ActiveInput
 * to tell whether the change belongs to the input in focus before they store it.
 */
#include "economy/profitability/calcyl.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kr7::profitability {

CalcylTexts CalcylTexts::from(const Texts& t)
{
    // The words are copied at the time of the call, so a change of language needs a new
    // CalcylTexts.
    CalcylTexts c;
    c.Kurva_för = t.Strings(CurveForText);
    c.Year = t.Strings(YearWordText);
    c.Money = t.Strings(MoneyText);
    c.Investering = t.Strings(InvestmentWordText);
    c.Besparing = t.Strings(SavingWordText);
    c.LifeTime1 = t.Strings(CommonLifeText);
    c.DiffLifeTime = t.Strings(DifferentLivesText);
    c.Krav = t.Strings(RequiredWordText);
    c.AntalÅtgärderÄrFel = t.Strings(TooFewMeasuresText);
    c.Antal_brukstider = t.Strings(ServiceLifeCountText);
    c.Före = t.Strings(BeforeText);
    c.Efter = t.Strings(AfterText);
    c.Värme = t.Strings(HeatText);
    c.El = t.Strings(ElectricityText);
    return c;
}

float CalcylMeasure::tbesp() const
{
    return float(NVal(MyTBesp));
}

int CalcylSheetData::n() const
{
    // Rounds to the nearest whole number and keeps it within the list: 2.6 gives 3, or 2 when only
    // two measures exist, and a negative number gives 0.
    const double v = NVal(Nro);
    return std::clamp(int(std::lround(v)), 0, int(measures.size()));
}

namespace {

// The rate (percent) at which the yearly annual costs of the measures, each investment spread over its
// own life, add up to their yearly savings.
float annualCostRate(std::span<const CalcylMeasure> m)
{
    double B = 0, K = 0;
    for (const CalcylMeasure& x : m) {
        B += x.tbesp();
        K += x.My_Kost;
    }
    // Without a saving or an investment there is no rate that balances the two.
    if (B < 0.001 || K < 0.001)
        return NoRate;
    // The yearly cost of the whole package at one rate: an investment of 1000 with the factor 8
    // adds 125 a year.
    const auto cost = [&](double rate) {
        double Q = 0;
        for (const CalcylMeasure& x : m) {
            // Over a long life at a strongly negative rate the factor grows past what a Single holds; the
            // yearly cost it spreads the investment into is then as good as nothing, not an error.
            float A = 0;
            try {
                A = AnnuityFactor(float(rate), x.MyBruk);
            } catch (const OverflowError&) {
                continue;
            }
            if (A != 0)
                Q += x.My_Kost / A;
        }
        return Q;
    };
    // The annual cost grows with the rate: halve the interval 0..1000 % until it is found.
    double lo = -99, hi = 1000;
    // When the savings exceed the yearly cost even at the upper end, the answer stops at 1000 %.
    if (cost(hi) < B)
        return float(hi);
    // The width of 1099 falls below 1e-5 after 27 halvings; the count of 200 is only an upper
    // bound on the loop.
    for (int k = 0; k < 200 && hi - lo > 1e-5; ++k) {
        // A cost above the savings means that the rate is too high, so the upper end moves down.
        // If that holds at every step, the result closes in on -99.
        const double mid = (lo + hi) / 2;
        (cost(mid) > B ? hi : lo) = mid;
    }
    return float((lo + hi) / 2);
}

std::vector<SheetMeasure> asSheetMeasures(std::span<const CalcylMeasure> m)
{
    // The saving is read from its typed text, but the investment from My_Kost, so PreSortCalc must
    // have converted that field for every measure in the span.
    std::vector<SheetMeasure> out;
    out.reserve(m.size());
    for (const CalcylMeasure& x : m)
        out.push_back({x.tbesp(), x.My_Kost, x.MyBruk});
    return out;
}

}  // namespace

// Fills the derived fields of the first n() measures in list order. The accumulated rates cover
// measures 0..i, so they change when the list is reordered.
void CalcylSheetData::PreSortCalc()
{
    const int count = n();
    const float N = float(NVal(YearsValue));
    const float rate = float(NVal(OptionVALUE.KalkylRenta));
    // The longest life must be known before the main loop, as every measure's quoted saving is
    // scaled by it.
    float longest = 0;
    for (int i = 0; i < count; ++i)
        longest = std::max(longest, measures[std::size_t(i)].MyBruk);
    KrPerKwh_V_Change();
    for (int i = 0; i < count; ++i) {
        CalcylMeasure& m = measures[std::size_t(i)];
        m.MyKost = float(NVal(m.MyKostp));
        m.My_Kost = UnitToBase(SOKostData, m.MyKost);
        const float s = m.tbesp();
        // A saving of 1000 a year over 10 years, where the longest life is 20, is quoted as 500 a
        // year. With no life above zero the division is avoided and the quota is 0.
        m.MyTBespKvot = longest > 0 ? s * m.MyBruk / longest : 0;
        // A span of one measure gives the measure's own rate; the same method over upTo below
        // gives the rate of the package so far.
        m.MyProc = KalcylRäntaAccN(asSheetMeasures({&m, 1}));
        m.MyProcS = Itteration_1(m.My_Kost, s, N, m.MyBruk, 0, 0, 1, 1);
        // The span ends at the current measure: later ones have not had My_Kost converted yet in
        // this pass.
        const auto upTo = std::span<const CalcylMeasure>(measures.data(), std::size_t(i) + 1);
        m.MyProcAccN = KalcylRäntaAccN(asSheetMeasures(upTo));
        m.MyProcAccA = annualCostRate(upTo);
        m.MyNuKost = NuValueInvest(N, m.My_Kost, m.MyBruk, rate, 1);
    }
}

void CalcylSheetData::KrPerKwh_V_Change()
{
    // Runs over the whole list, also past the number in Nro, and uses the unit in entry 0 for both
    // kinds of energy.
    for (CalcylMeasure& m : measures) {
        m.My_EBespkWhM2 = UnitToBase(SOEBespData[0], m.MyEBespkWhM2);
        m.My_VBespkWhM2 = UnitToBase(SOVBespData[0], m.MyVBespkWhM2);
    }
}

float TotalAnalysCalcylClass::factorOf(std::int16_t selector)
{
    // A drawn amount is the base amount times this factor: 2 500 000 with selector 2 is drawn as
    // 2.5. An unknown selector counts as plain.
    switch (selector) {
    case 1: return 0.001f;
    case 2: return 0.000001f;
    default: return 1.0f;
    }
}

QString TotalAnalysCalcylClass::cName_(const CalcylSheetData& Form, int Index)
{
    return Form.measures.at(std::size_t(Index)).MyName;
}

float TotalAnalysCalcylClass::cCost(const CalcylSheetData& Form, int Index)
{
    bool ok = false;
    // The text is read with a decimal point whatever the user's locale, and an empty text fails
    // instead of counting as zero. The result is in the sheet's cost unit, not converted to kr.
    const float v = QLocale::c().toFloat(Form.measures.at(std::size_t(Index)).MyKostp.trimmed(), &ok);
    if (!ok)
        throw TypeMismatchError();
    return v;
}

float TotalAnalysCalcylClass::cBruk(const CalcylSheetData& Form, int Index)
{
    // It reads the same box as cBesp, the row's saving; the service life has readers of its own.
    return Form.measures.at(std::size_t(Index)).tbesp();
}

float TotalAnalysCalcylClass::cBesp(const CalcylSheetData& Form, int Index)
{
    return Form.measures.at(std::size_t(Index)).tbesp();
}

std::int16_t TotalAnalysCalcylClass::cNro(const CalcylSheetData& Form)
{
    const double v = std::nearbyint(NVal(Form.Nro));
    // Written as a negated range test so that a value that is not a number, which fails every
    // comparison, also raises the error.
    if (!(v >= -32768 && v <= 32767))
        throw OverflowError();
    return std::int16_t(v);
}

float TotalAnalysCalcylClass::SOEBespI(const CalcylSheetData& s, int Index, float Data) const
{
    return UnitFromBase(s.SOEBespData.at(std::size_t(Index)), Data);
}

float TotalAnalysCalcylClass::SOVBespI(const CalcylSheetData& s, int Index, float Data) const
{
    return UnitFromBase(s.SOVBespData.at(std::size_t(Index)), Data);
}

float TotalAnalysCalcylClass::KalcylRäntaAccN(const CalcylSheetData& s, int nr) const
{
    // nr is the zero-based index of the last measure included, so 2 covers three measures. The
    // investments come from My_Kost as the last PreSortCalc left it.
    if (nr < 0 || nr >= int(s.measures.size()))
        throw SubscriptError(QStringLiteral("measure %1").arg(nr));
    return profitability::KalcylRäntaAccN(
        asSheetMeasures(std::span<const CalcylMeasure>(s.measures.data(), std::size_t(nr) + 1)));
}

namespace {

// An axis end and its major step from the sum H: the next multiple of the power of ten below H.
void axisOf(float H, QString& max, QString& step)
{
    // The logarithm below needs a positive sum; otherwise the axis becomes 0 to 1 in steps of 0.1.
    if (H <= 0) {
        max = QStringLiteral("1");
        step = QStringLiteral("0.1");
        return;
    }
    // For H = 3400, F is 1000 and M is 1000 × (3 + 1) = 4000. A sum right on a step, such as 3000,
    // also gets 4000, which leaves room above it.
    const double F = std::pow(10.0, std::floor(std::log(double(H)) / std::log(10.0)));
    const double M = F * (std::floor(double(H) / F) + 1);
    max = QString::number(float(M), 'g', 7);
    step = QString::number(float(F), 'g', 7);
}

QString rateText(float v, const QLocale& locale)
{
    // Rates of about 100 % and more are shown without decimals: 12.34 keeps two, 150 has none.
    return Format(v, QString::fromLatin1(v > 99.99999f ? "0" : "0.00"), locale);
}

}  // namespace

void TotalAnalysCalcylClass::Autos_Click(CalcylSheetData& s, Prompt& prompt)
{
    const int n = int(NVal(s.Nro));
    if (n < 1) {
        if (!CalcError) {
            prompt.message(s.texts.AntalÅtgärderÄrFel, Buttons::Ok);
            CalcError = true;
            s.CalcErrorTimerEnabled = true;
        }
        return;
    }
    // Raised before anything on the sheet is changed, so the earlier results stay as they were.
    if (n > int(s.measures.size()))
        throw SubscriptError(QStringLiteral("Nro %1").arg(n));
    // A valid count clears the flag, so the next count that is too low shows its message without
    // waiting for the timer.
    CalcError = false;
    // Must come first: the scales, rows and totals below read the fields it derives.
    s.PreSortCalc();
    auto& m = s.measures;
    CalcylOptions& o = s.OptionVALUE;

    // With Autoscale off, the classes, captions and axis texts keep their values, while rows and
    // totals are still renewed.
    if (o.Autoscale == 1) {
        // Classes are the distinct service lives in order of appearance, stored from entry 1.
        ClassLife[1] = m[0].MyBruk;
        ClassCount = 1;
        for (int i = 1; i < n; ++i) {
            bool known = false;
            for (int k = 1; k <= ClassCount; ++k)
                known = known || m[std::size_t(i)].MyBruk == ClassLife[std::size_t(k)];
            if (known)
                continue;
            if (m[std::size_t(i)].MyBruk < 1)
                m[std::size_t(i)].MyBruk = 1;
            // The count stops at 3, and a further life then takes the third entry: 10, 20, 30 and
            // 40 years end as 10, 20 and 40.
            ClassCount = std::int16_t(std::min(ClassCount + 1, 3));
            ClassLife[std::size_t(ClassCount)] = m[std::size_t(i)].MyBruk;
        }
        o.UseLiftimeColor = ClassCount < 2 ? 0 : 1;
        s.AntalBrukstiderVisible = ClassCount > 1;
        s.DRKVisible[0] = s.DRKVisible[1] = s.DRKFVisible[0] = s.DRKFVisible[1] = ClassCount > 1;
        s.DRKVisible[2] = s.DRKFVisible[2] = ClassCount > 2;
        s.AntalBrukstiderCaption = s.texts.Antal_brukstider + QStringLiteral(" = ") + QString::number(ClassCount);
        // All three captions are written, but those beyond ClassCount are hidden by the flags set
        // above.
        for (int k = 0; k < 3; ++k)
            s.DRKCaption[std::size_t(k)] = s.texts.Kurva_för + QStringLiteral(" ") +
                                           QString::number(ClassLife[std::size_t(k) + 1]) + QStringLiteral(" ") +
                                           s.texts.Year;
        // This is the calculator's own TotalMode, which governs the scales and the row colour; the
        // one in the options picks the figures in LVX and the last total.
        if (TotalMode == 0) {
            // The mean life is weighted by cost: 1000 kr over 10 years and 3000 kr over 20 give 70
            // 000 / 4000 = 17.5 years. CFC is in both sums and cancels out.
            float W = 0, G = 0;
            for (int i = 0; i < n; ++i) {
                const float c = SOKost(s, m[std::size_t(i)].MyKost);
                W += CFC * m[std::size_t(i)].MyBruk * c;
                G += c * CFC;
            }
            // The number as the sheet's other figures write it: the user's decimal sign.
            s.MeanLifeText = std::fabs(G) < 1e-20f ? QStringLiteral("0") : PlainText(DynamicValue(W / G), locale);
        }
        // The savings axis comes first, then the cost axis; a mode outside 0..4 adds nothing and
        // gets the default axis.
        float H = 0;
        for (int i = 0; i < n; ++i) {
            if (TotalMode == 2)
                H += CFB * m[std::size_t(i)].MyTBespKvot;
            else if (TotalMode >= 0 && TotalMode <= 4)
                H += CFB * m[std::size_t(i)].tbesp();
        }
        axisOf(H, o.MsX1, o.MsP1);
        H = 0;
        // MyNuKost is derived from the investment in kr and needs no unit conversion, unlike the
        // typed cost.
        for (int i = 0; i < n; ++i)
            H += TotalMode == 1 ? CFC * m[std::size_t(i)].MyNuKost : SOKost(s, m[std::size_t(i)].MyKost) * CFC;
        axisOf(H, o.MsX0, o.MsP0);
    }

    // The sheet shows every measure, from RowOffset on.
    s.rows.assign(std::size_t(std::max(0, n - RowOffset)), {});
    for (std::size_t j = 0; j < s.rows.size(); ++j) {
        const CalcylMeasure& x = m[std::size_t(RowOffset) + j];
        CalcylRowDisplay& r = s.rows[j];
        r.besp = Format(SOBespI(s, x.tbesp()), QStringLiteral("0.00"), locale);
        if (TotalMode == 1)
            r.LVBackColor = 0x80FFFF;  // 255, 255, 128
        else if (TotalMode == 2)
            r.LVBackColor = 0xC0E0FF;  // 255, 224, 192
        else
            r.LVBackColor.reset();
        r.LV = rateText(x.MyProc, locale);
        if (o.TotalMode == 3)
            r.LVX = rateText(x.MyProcAccA, locale);
        else if (o.TotalMode == 4)
            r.LVX = rateText(x.MyProcAccN, locale);
        else
            r.LVX = Format(x.MyProcS, QStringLiteral("0.00"), locale);
    }
    s.SumLabelRow = std::min(n, 10);

    // Entries 1 to 7 match the SumLabel entries they are written to; entry 0 is unused.
    std::array<float, 11> S{};
    const bool byKWh = s.VPrim == 0 || s.VPrim == 1;
    for (int i = 0; i < n; ++i) {
        const CalcylMeasure& x = m[std::size_t(i)];
        S[1] += x.MyKost;
        S[2] += x.MyVBesp;
        S[4] += x.MyEBesp;
        S[3] += byKWh ? x.MyVBespkWh : x.MyVBespkWhM2;
        S[5] += byKWh ? x.MyEBespkWh : x.MyEBespkWhM2;
        S[6] += x.MyOBesp;
        S[7] += SOBespI(s, x.tbesp());
    }
    for (int k = 1; k <= 7; ++k)
        s.SumLabel[std::size_t(k)] = NStr(S[std::size_t(k)], locale);
    s.SumLabel[8] = QStringLiteral("-");
    // Rates cannot be added up, so the total is the accumulated rate of the last measure, which
    // covers the whole package.
    if (o.TotalMode == 3)
        s.SumLabel[9] = NStr(m[std::size_t(n) - 1].MyProcAccA, locale);
    else if (o.TotalMode == 4)
        s.SumLabel[9] = NStr(m[std::size_t(n) - 1].MyProcAccN, locale);
    const bool first = s.VPrim == 0;
    s.SumLabelAlignment[2] = first ? 0 : 2;
    s.SumLabelAlignment[3] = first ? 2 : 0;
    s.SumLabelAlignment[4] = first ? 0 : 2;
    s.SumLabelAlignment[5] = first ? 2 : 0;
}

void TotalAnalysCalcylClass::DelActChange(int Index, std::int16_t value, CalcylSheetData& s)
{
    // Index counts shown rows, so RowOffset leads to the measure. With another input active the
    // tick is not stored, but the button state is still worked out again.
    if (ActiveInput == QStringLiteral("DelAct"))
        s.measures.at(std::size_t(RowOffset + Index)).MyDelAct = value;
    s.Command3Enabled = false;
    const int n = std::min<int>(int(NVal(s.Nro)), int(s.measures.size()));
    for (int i = 0; i < n; ++i)
        if (s.measures[std::size_t(i)].MyDelAct == 1)
            s.Command3Enabled = true;
}

void TotalAnalysCalcylClass::EBespUnitChange(int Index, std::int16_t listIndex, CalcylSheetData& s, Prompt& prompt)
{
    s.ebespSortIn.at(std::size_t(Index)) = listIndex;
    // The second list follows the first, so both labels below show the same unit.
    s.ebespSortIn[1] = s.ebespSortIn[0];
    if (ActiveInput == QStringLiteral("EBESP")) {
        s.SOEBespData.at(std::size_t(Index)) = s.ebespSortIn[std::size_t(Index)];
        // Autos_Click converts these savings too, but returns before that when there are too few
        // measures; this call keeps them in step with the unit in that case as well.
        s.KrPerKwh_V_Change();
        Autos_Click(s, prompt);
    }
    const auto unit = [&s](int k) {
        // An index outside the two units, such as -1 for no choice, leaves the brackets empty.
        const int i = s.ebespSortIn[std::size_t(k)];
        return i >= 0 && i < 2 ? s.ebespSortInText[std::size_t(i)] : QString();
    };
    s.SortLabel[0] = QStringLiteral("[") + unit(0) + QStringLiteral("]");
    s.SortLabel[1] = QStringLiteral("[") + unit(1) + QStringLiteral("]");
}

void TotalAnalysCalcylClass::CalcErrorTimerTick(CalcylSheetData& s)
{
    // One tick is enough: it stops the timer and lets the message about too few measures appear
    // again.
    s.CalcErrorTimerEnabled = false;
    CalcError = false;
}

}  // namespace kr7::profitability
