/*
 * Compares a current object with a reference from plain inputs, captures the current object as a
 * new reference, and forms the difference of two operands as text. EkonomiCalc fills the reference
 * side first, then the current side, and takes the differences as reference minus current, so a
 * positive difference in operating cost is a yearly saving. CaptureReference runs EkonomiCalc to
 * get the costs it stores. SubString is independent of both and reads its operands through Read.
 */
#include "economy/ekonomi_calc.h"

#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/numbers/regional.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace kr7 {

namespace {

float Floor(double x)
{
    return float(std::floor(x));
}

}  // namespace

float EnergyShown(float mwh)
{
    // Rounds down to two decimals, 20.4567 to 20.45. EkonomiCalc uses this for the energy it
    // reports, not for the cost.
    return std::floor(mwh * 100.0f) / 100.0f;
}

EkonomiFigures EkonomiCalc(const EkonomiInputs& in, const RefKalkylRecord& r)
{
    EkonomiFigures out;
    // The locks are taken from `in`; those stored in `r` are not looked at here.
    for (int i = 0; i < 3; ++i)
        out.refPrice[std::size_t(i)] = in.prisfix ? r.pris(i) : in.PriceValue[std::size_t(i)];
    const std::array<float, 3> refEnergy{r.värmemängd, r.elmängd, r.kylmängd};
    // Costs in single precision and in the model's order (EconomiClass: MWh x 1000 x price), so that a
    // product near a whole krona is rounded down the same way in both.
    for (std::size_t i = 0; i < 3; ++i)
        out.refCost[i] = std::floor(refEnergy[i] * 1000.0f * out.refPrice[i]);
    out.refCost[3] = r.Mantinence;
    out.refOpCost = out.refCost[0] + out.refCost[1] + out.refCost[2] + out.refCost[3];
    out.refInterest = in.rentfix ? r.Ränta : in.interest;
    out.refPeriod = in.periodfix ? r.Period : in.period;
    // Four changes against three prices: maintenance is given as a yearly sum, so it has a change
    // but no price.
    for (int i = 0; i < 4; ++i)
        out.refChange[std::size_t(i)] = in.Ökningsfix ? r.ökning(i) : in.ChangeValue[std::size_t(i)];
    for (std::size_t i = 0; i < 4; ++i)
        out.refOpNuValue += PresentValue(out.refCost[i], out.refChange[i], out.refInterest, out.refPeriod);
    out.refInvestment = r.Investment;
    out.refTotalNuValue = out.refOpNuValue + out.refInvestment;

    const std::array<double, 3> energy{in.year.heat, in.year.electricity, in.year.cooling};
    for (std::size_t i = 0; i < 3; ++i) {
        const float mwh = float(energy[i]);
        out.energy[i] = EnergyShown(mwh);
        out.cost[i] = std::floor(mwh * 1000.0f * in.PriceValue[i]);
    }
    out.opCost = out.cost[0] + out.cost[1] + out.cost[2] + in.maintenance;
    const std::array<float, 4> c{out.cost[0], out.cost[1], out.cost[2], in.maintenance};
    for (std::size_t i = 0; i < 4; ++i)
        out.opNuValue += PresentValue(c[i], in.ChangeValue[i], in.interest, in.period);
    out.totalNuValue = out.opNuValue + in.investment;

    out.diffOpNuValue = out.refOpNuValue - out.opNuValue;
    out.diffInvestment = out.refInvestment - in.investment;
    out.diffTotalNuValue = out.refTotalNuValue - out.totalNuValue;
    out.diffOpCost = out.refOpCost - out.opCost;
    const double saving = out.diffOpCost;
    // Without a real saving `payOff` stays empty, which also keeps zero out of the division. The
    // time is rounded down to tenths: an extra 12345 for a saving of 1000 a year gives 123.45,
    // then 123, then 12.3.
    if (saving > 0.01)
        out.payOff = Floor(10.0 * -double(out.diffInvestment) / saving) / 10.0f;
    return out;
}

RefKalkylRecord CaptureReference(const EkonomiInputs& in, const RefKalkylRecord& RefCopy, bool coolFactorIsOne)
{
    // Starts as a copy so that the locks and Kost(3), which are not set below, keep their values.
    RefKalkylRecord r = RefCopy;
    const EkonomiFigures now = EkonomiCalc(in, RefCopy);
    r.värmemängd = float(in.year.heat);
    r.elmängd = float(in.year.electricity);
    r.kylmängd = coolFactorIsOne ? float(in.year.cooling) : 0.0f;
    // Cooling counts only when its amount is not 0; otherwise its price, change and cost are
    // stored as 0 too.
    r.Cool = r.kylmängd != 0.0f ? 1 : 0;
    const bool cool = r.Cool == 1;
    r.pris(0) = in.PriceValue[0];
    r.pris(1) = in.PriceValue[1];
    r.pris(2) = cool ? in.PriceValue[2] : 0.0f;
    r.ökning(0) = in.ChangeValue[0];
    r.ökning(1) = in.ChangeValue[1];
    r.ökning(2) = cool ? in.ChangeValue[2] : 0.0f;
    r.ökning(3) = in.ChangeValue[3];
    r.Kost(0) = now.cost[0];
    r.Kost(1) = now.cost[1];
    r.Kost(2) = cool ? now.cost[2] : 0.0f;
    r.Mantinence = in.maintenance;
    r.Investment = in.investment;
    r.Ränta = in.interest;
    r.Period = in.period;
    return r;
}

namespace {

struct Operand {
    double value = 0;
    int decimals = 0;
};

Operand Read(const SubOperand& o, int Numerofz, bool first, const QLocale& locale)
{
    Operand r;
    if (const QString* text = std::get_if<QString>(&o)) {
        // A decimal sign counts as Numerofz decimals, however many digits follow it.
        r.decimals = text->contains(decimalSignOf(locale)) ? Numerofz : 0;
        try {
            // The first text must pass the numeric test or it stays 0; the second is read without
            // it, so "12 kr" gives 12.
            if (!first || IsNumericRegional(*text, locale))
                r.value = NumValueSimple(*text);
        } catch (const std::exception&) {
            r.value = 0;  // a number beyond every range counts as none
        }
    } else if (const float* single = std::get_if<float>(&o)) {
        r.value = double(*single);
        r.decimals = Numerofz;
    } else {
        r.value = double(std::get<std::int32_t>(o));
    }
    return r;
}

}  // namespace

QString SubString(const SubOperand& first, const SubOperand& second, int Numerofz, const QLocale& locale)
{
    const Operand a = Read(first, Numerofz, true, locale);
    const Operand b = Read(second, Numerofz, false, locale);
    const int decimals = std::max(a.decimals, b.decimals);
    // The limit applies to the decimals in use, so a Numerofz of 7 still gives a result for two
    // whole numbers.
    if (decimals > 6)
        return QString();
    QString pattern = QStringLiteral("0");
    if (decimals > 0)
        pattern += QStringLiteral(".") + QString(decimals, QLatin1Char('0'));
    return Format(a.value - b.value, pattern, locale);
}

}  // namespace kr7
