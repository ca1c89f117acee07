/*
 * Works out rates of return, payback times and present values for investments from their cost,
 * yearly saving, service life and period, and converts and formats the numbers involved. The
 * helpers at the top turn invalid powers, divisions by zero and results beyond single precision
 * into exceptions. KalcylRänta catches its RuntimeErrors and answers NoRate with a message, while
 * the other functions let them reach the caller. The rate searches share one pattern: evaluate a
 * trial rate, compare with the target, then move by a step that is halved. Rates go in and out as
 * percent but are mostly fractions inside the formulas. No state is kept between calls.
 */
#include "economy/profitability/profitability_math.h"

#include "core/base/errors.h"
#include "core/numbers/axis_scales.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

#include <array>
#include <cfloat>
#include <cmath>

namespace kr7::profitability {
namespace {

constexpr int InvalidCallNumber = 5;

RuntimeError invalidArgument()
{
    return RuntimeError(InvalidCallNumber, QStringLiteral("Invalid procedure call or argument"));
}

// A power as the arithmetic of the rates needs it: an invalid power (a negative base with a fractional
// exponent) and an overflow are errors, not NaN or infinity carried on.
double checkedPow(double base, double exponent)
{
    // std::pow would give infinity here, which the test further down would report as an overflow
    // instead of a division by zero.
    if (base == 0 && exponent < 0)
        throw DivisionByZeroError();
    const double p = std::pow(base, exponent);
    if (std::isnan(p))
        throw invalidArgument();
    if (std::isinf(p))
        throw OverflowError();
    return p;
}

double checkedLog10(double x)
{
    // Written as a negation so that NaN is refused together with zero and negative numbers.
    if (!(x > 0))
        throw invalidArgument();
    return std::log10(x);
}

double checkedDivide(double a, double b)
{
    if (b == 0)
        throw DivisionByZeroError();
    const double q = a / b;
    if (std::isinf(q) || std::isnan(q))
        throw OverflowError();
    return q;
}

// A double rounded to single precision, as a Single variable takes it: beyond its range is an overflow.
float toSingle(double v)
{
    // The range is tested before the cast, because converting a double outside the range of float
    // is undefined in C++.
    if (std::isnan(v) || std::fabs(v) > double(FLT_MAX))
        throw OverflowError();
    return float(v);
}

// The shortest general form of a number with the user's decimal sign, as the error message writes it.
QString general(double v, int digits)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'g', digits).toUpper();
}

}  // namespace

// Present value of 1 a year over n years at r percent: 10 % over 10 years gives about 6.14. At a
// rate of practically zero the formula would be 0 / 0, so its limit n is returned. A strongly
// negative rate with a long life can throw OverflowError, and exactly -100 % throws
// DivisionByZeroError.
float AnnuityFactor(float r, float n)
{
    if (std::fabs(r) <= 0.0001f)
        return std::fabs(n) <= 0.00001f ? 0.0f : n;
    if (std::fabs(n) <= 0.00001f)
        return 0.0f;
    const double rate = double(r) / 100.0;
    return toSingle((1.0 - checkedPow(1.0 + rate, -double(n))) / rate);
}

// Finds the rate at which the annuity factor over Kalkyltid years equals X, the investment divided
// by the yearly saving. 1000 kr saving 150 kr a year for 10 years has X = 6.667 and gives 8.14 %.
// A RuntimeError on the way becomes NoRate, with the text in error if the caller passed a pointer.
float KalcylRänta(float X, double Kalkyltid, QString* error)
{
    const double n = Kalkyltid;
    // Follows the calculation so that the handler can name the place of an error. The handler
    // picks its extra figures by the range of this number, so marks must stay within their
    // hundreds.
    double stepMark = 0;
    // R is the trial rate as a fraction and D the distance of the next move.
    double R = 0, D = 0;
    float Rs = 0, Ds = 0;  // the single-precision copies last stored
    try {
        // The order of these tests decides the answer: a zero or negative period gives -9999, a
        // positive one below 0.001 gives -1e25.
        if (n < 1e-22)
            return -9999.0f;
        stepMark = 100;
        R = 100;
        D = 100.0001;
        float result = 0;
        if (std::fabs(n) < 0.001)
            return -1e25f;
        if (std::fabs(X) < 0.001f)
            return NoRate;
        const double q = double(X) / n;
        // X equal to the period means that the savings just repay the cost without interest, so
        // the rate is exactly 0.
        if (q == 1.0)
            return 0.0f;
        if (std::fabs(q) > 1.0) {
            // Coarse search: the measure doesn't pay back at 0 %, so the rate lies below it.
            bool found = false;
            for (int k = 0;; ++k) {
                // The trial rates run 0.0999, -0.0001, -0.1001 and so on, which keeps them off 0
                // and -1, where the formula divides by zero.
                const double r = 0.0999 - 0.1 * k;
                if (r < -100)
                    break;
                R = r;
                const double A = (1.0 - checkedPow(1.0 + R, -n)) / R;
                if (toSingle(A) > X) {
                    found = true;
                    // Further halvings of 0.05 add up to 0.1, just the way back to the previous
                    // coarse rate. For X = 20 over 10 years the factor is about 18.7 at -0.1001
                    // and 41.6 at -0.2001, so the fine search starts at -0.2001 and can reach the
                    // rate between them.
                    D = 0.05;
                    break;
                }
            }
            if (!found) {
                R = -100;
                D = 50;
            }
        }
        stepMark = 200;
        const bool whole = n == std::floor(n);
        for (;;) {
            double A = 0;
            if (std::fabs(R) >= 1e-22) {
                stepMark = 300;
                if (!whole) {
                    // Through logarithms of the absolute value, so that a negative 1 + R is no error.
                    A = (1.0 - checkedPow(10.0, -n * checkedLog10(std::fabs(1.0 + R)))) / R;
                } else {
                    stepMark = 400;
                    stepMark = 401;
                    // The first condition implies a negative R, so the logarithm is taken only
                    // where it is defined; keep it first. For a whole period above about 60 years,
                    // a rate between -200 % and 0 ends the search here with the current rate,
                    // before the power is computed.
                    if (std::fabs(1.0 + R) < 1.0 && n > 1 && n - checkedLog10(-R) > 60)
                        return toSingle(R * 100.0);
                    double P = checkedPow(1.0 + R, -n);
                    stepMark = 402;
                    P = 1.0 - P;
                    stepMark = 403;
                    A = checkedDivide(P, R);
                }
            }
            stepMark = 500;
            // Stored before R is moved, so the value returned belongs to the factor compared in
            // this same pass.
            result = toSingle(R * 100.0);
            stepMark = 501;
            Rs = toSingle(R);
            stepMark = 501.2;
            Ds = toSingle(D);
            stepMark = 501.3;
            const float U = Ds + Rs;
            stepMark = 501.4;
            const float L = Rs - Ds;
            stepMark = 501.41;
            const bool negative = A < 0;
            stepMark = 501.42;
            const bool belowMinusOne = R < -1 && A > 0;
            stepMark = 501.43;
            const bool positive = A > 0;
            stepMark = 501.44;
            const bool below = toSingle(A) < X;
            stepMark = 501.45;
            const bool above = toSingle(A) > X;
            // Above a rate of -1 the factor falls as the rate rises: raise the rate while it is too large.
            if (negative) {
                stepMark = 502;
                R = below ? U : L;
            } else if (belowMinusOne) {
                stepMark = 503;
                R = below ? U : L;
            } else if (positive) {
                stepMark = 504;
                if (above) {
                    stepMark = 504.1;
                    R = U;
                } else {
                    stepMark = 504.2;
                    R = L;
                }
            } else {
                stepMark = 505;
                R = above ? U : L;
            }
            stepMark = 600;
            stepMark = 601;
            D = double(Ds) * 0.5;
            stepMark = 602;
            stepMark = 700;
            const double e = std::fabs(checkedDivide(A - X, X));
            stepMark = 800;
            // The halving of D ends the loop even if X is never met: from 100.0001 it falls below
            // 1e-8 after 34 passes.
            if (e < 1e-8 || std::fabs(D) < 1e-8)
                return result;
        }
    } catch (const RuntimeError& err) {
        if (error) {
            const QString S = general(stepMark, 15);
            QString text = err.description() + QStringLiteral(" vid steg ") + S;
            if (stepMark > 400 && stepMark < 500) {
                text += QStringLiteral(" R=") + general(R, 15) + QStringLiteral(" (") +
                        general(std::log(std::fabs(R)), 15) + QStringLiteral(") Kalkyltid=") + general(n, 15) +
                        QStringLiteral(" (") + general(std::log(std::fabs(n)), 15) + QStringLiteral(")");
            } else if (stepMark > 500 && stepMark < 600) {
                text += QStringLiteral(" R=") + general(R, 15) + QStringLiteral(" (") + general(Rs, 7) +
                        QStringLiteral(") D=") + general(D, 15) + QStringLiteral(" (") + general(Ds, 7) +
                        QStringLiteral(")");
            } else if (stepMark > 600 && stepMark < 700) {
                text += QStringLiteral(" TD=") + general(Ds, 7) + QStringLiteral(") D=") + general(D, 15);
            }
            *error = text;
        }
        return NoRate;
    }
}

float KalcylRänta(float X, const QString& Kalkyltid, QString* error)
{
    const QString t = Kalkyltid.trimmed();
    // An empty text counts as a period of 0 and therefore gives -9999, not NoRate.
    if (t.isEmpty())
        return KalcylRänta(X, 0.0, error);
    bool ok = false;
    const double n = QLocale::system().toDouble(t, &ok);
    // A text that the system locale can't read is tried once more in the C locale, so a decimal
    // point can be read where the user's sign is a comma.
    const double c = ok ? n : QLocale::c().toDouble(t, &ok);
    if (!ok) {
        if (error)
            *error = TypeMismatchError().description() + QStringLiteral(" vid steg 0");
        return NoRate;
    }
    return KalcylRänta(X, c, error);
}

// Present value of an investment over År years, discounted at the interest less inflation. The
// sign of Livslängd selects the mode: positive means bought again at the end of each life,
// negative means bought once with a life of that length. With RestValue 1, the unused part of the
// last life is deducted in proportion, discounted from the end of the period.
float NuValueInvest(float År, float Investment, float Livslängd, float Ränta, std::int16_t RestValue,
                    float Inflation)
{
    const double r = (double(Ränta) - double(Inflation)) / 100.0;
    const double I = Investment, T = År, L = Livslängd;
    if (L > 0) {
        if (T <= 0)
            return 0.0f;
        // The number of repurchases, with a fraction when the period ends in the middle of a life.
        // For 25 years and a life of 10, x is 1.5 and n becomes 2: purchases in years 10 and 20,
        // and (2 - 1.5) of the last one is left over in year 25.
        const double x = T / L - 1.0;
        if (x <= 0) {
            if (L > T && RestValue == 1)
                return toSingle(I - I * (L - T) / L / checkedPow(1.0 + r, T));
            return Investment;
        }
        int n = FLOOR(x);
        const bool cutShort = x > n;
        if (cutShort)
            ++n;
        double value = I;
        for (int k = 1; k <= n; ++k)
            value += I / checkedPow(1.0 + r, k * L);
        const double rest = cutShort ? (n - x) * I / checkedPow(1.0 + r, T) : 0.0;
        return toSingle(RestValue == 1 ? value - rest : value);
    }
    // Bought once: a rest value exists only if the life is longer than the period. A life of 20
    // over 10 years gives back half the investment, discounted by 10 years.
    const double life = -L;
    if (T <= 0 || life <= T || RestValue != 1)
        return Investment;
    return toSingle(I - (life - T) * I / life / checkedPow(1.0 + r, T));
}

// Present value of a yearly amount paid at the end of each year. A period of zero or less, or
// interest not above inflation, returns the amount of one year unchanged.
float NuValueEnergykost(float År, float Energikostnad, float Ränta, float Energiprisökning, float Inflation)
{
    const double E = Energikostnad, T = År;
    if (T <= 0 || double(Ränta) - double(Inflation) <= 0)
        return Energikostnad;
    const double r = (double(Ränta) - double(Inflation)) / 100.0;
    if (Energiprisökning == 0)
        return toSingle(E * (1.0 - checkedPow(1.0 + r, -T)) / r);
    // The price rise already applies to the first payment, so the sum is q + q² + … + q^T. With
    // 100 kr, 10 % interest, a 5 % rise and 2 years, q is 0.9545 and the value about 186.6.
    const double q = (1.0 + double(Energiprisökning) / 100.0) / (1.0 + r);
    if (q == 1.0)
        return toSingle(T * E);  // the limit of the closed form
    return toSingle(E * q * (checkedPow(q, T) - 1.0) / (q - 1.0));
}

// Searches for the rate in percent at which the present value of the savings equals that of the
// investment. The rate doubles from 1000 while the savings are worth more, and after the first
// overshoot it moves by halved steps. An investment of 1000 saving 150 for 10 years, bought once
// and without rest value, tries 1000, 500, 250 and so on to 7.8125, then 11.71875. It returns 0
// when the rate sinks below 1e-6 and -999 after more than 100 passes.
float Itteration_1(float Investment, float Besparing, float Kalkyltid, float Livslängd, float ReinvestRänta,
                   std::int16_t UseReinvestRänta, std::int16_t UseReinvest, std::int16_t UseRestvalue)
{
    const float L = UseReinvest != 0 ? Livslängd : -Livslängd;
    float R = ReinvestRänta;
    float x = 1000, step = 500;
    bool growing = true;
    int count = 0;
    for (;;) {
        ++count;
        // Without a separate reinvestment rate, repurchases and rest value are discounted at the
        // trial rate itself.
        if (UseReinvestRänta == 0)
            R = x;
        float Iv = NuValueInvest(Kalkyltid, Investment, L, R, UseRestvalue, 0);
        const float Sv = NuValueEnergykost(Kalkyltid, Besparing, x, 0, 0);
        if (Sv > 1e19f) {
            x = x / 10;
            step = x / 2;
        } else {
            // Keeps the relative difference below from dividing by zero.
            if (std::fabs(Iv) < 1e-12f)
                Iv = 1e-9f;
            if (std::fabs(Iv - Sv) / Iv < 0.0001f)
                return x;
            if (Sv < Iv) {
                x = x - step;
                growing = false;
                step = step / 2;
            } else if (growing) {
                x = 2 * x;
            } else {
                x = x + step;
                step = step / 2;
            }
        }
        if (x < 1e-6f)
            return 0.0f;
        if (count > 100)
            return -999.0f;
        if (std::fabs(Iv - Sv) / Iv < 0.0001f)
            return x;
    }
}

// The common rate of a package: the one at which the discounted savings of the measures, each over
// its own life, add up to the total investment. Sums below 0.001 give NoRate.
float KalcylRäntaAccN(std::span<const SheetMeasure> measures)
{
    constexpr std::size_t Slots = 513;
    if (measures.size() > Slots)
        throw SubscriptError(QStringLiteral("more than 513 measures"));
    float B = 0, K = 0;
    for (const SheetMeasure& m : measures) {
        B += m.saving;
        K += m.investment;
    }
    if (B < 0.001f || K < 0.001f)
        return NoRate;
    std::array<float, Slots> terms{};
    // Starts at 1000 %, and the halved steps keep x above 0 and below 20, so the division by x is
    // defined. A package that doesn't pay back even without interest ends just above 0 %.
    double x = 10, step = 5;
    for (;;) {
        float S = 0;
        for (std::size_t i = 0; i < measures.size(); ++i) {
            terms[i] = toSingle(measures[i].saving * (1.0 - checkedPow(1.0 + x, -double(measures[i].life))) / x);
            S += terms[i];
        }
        x = S > K ? x + step : x - step;
        step = step / 2;
        const double rel = std::fabs(double(S) - K) / K;
        if (step < 1e-5 || rel < 0.0001)
            break;
    }
    return toSingle(100.0 * x);
}

namespace {

// The capital-recovery factor of a rate (percent) over N years.
double recoveryFactor(double ratePercent, double N)
{
    const double r = ratePercent / 100.0;
    return r / (1.0 - checkedPow(1.0 + r, -N));
}

// The capital-recovery factor at practically zero interest, about 1 / n.
double zeroRateRecovery(double n)
{
    // A rate of 1e-10 stands in for zero, where the formula would be 0 / 0; 10 years give about
    // 0.1.
    return 1e-10 / (1.0 - checkedPow(1.0000000001, -n));
}

constexpr int MostHalvings = 500;

}  // namespace

// Finds the rate in percent whose recovery factor over N years is P, the yearly saving divided by
// the investment. P = 0.15 over 10 years tries 20, 10, 5, 7.5 and closes in on 8.14. The steps
// stay between 0 and 40, so a P that needs a clearly higher rate uses up the halvings and gives 0,
// as does one that doesn't pay back at all.
float Calc(double P, double N)
{
    if (zeroRateRecovery(N) > P)
        return 0.0f;
    double r = 20, step = 20;
    int k = 0;
    double v = recoveryFactor(r, N);
    while (std::fabs(P - v) > 5e-8) {
        ++k;
        const double half = step / std::ldexp(1.0, k);
        r = v > P ? r - half : r + half;
        if (k > MostHalvings)
            return 0.0f;
        v = recoveryFactor(r, N);
    }
    return toSingle(r);
}

// The payback time in years without interest, close to 1 / P: for 0.1 it tries 20, then 10, and
// stops. If no period fits, it returns the last one tried, so 0.01 ends near 40.
float Pcalc(double P)
{
    double n = 20, step = 20;
    int k = 0;
    // A P that no period between 0 and 40 years meets would halve the step without end: stop as Calc does.
    while (std::fabs(P - zeroRateRecovery(n)) > 5e-5 && k <= MostHalvings) {
        ++k;
        const double half = step / std::ldexp(1.0, k);
        n = zeroRateRecovery(n) < P ? n - half : n + half;
    }
    return toSingle(n);
}

double NVal(const QString& TextStr)
{
    // The decimal comma becomes a point before Val reads the text: "3,5" is passed on as "3.5".
    QString t = TextStr;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Val(t);
}

double Log10(double x)
{
    return checkedLog10(x);
}

// Rounds towards minus infinity, so -0.5 gives -1. The negated range test also refuses NaN, and a
// value outside 16 bits throws.
std::int16_t FLOOR(double Value)
{
    const double f = std::floor(Value);
    if (!(f >= -32768.0 && f <= 32767.0))
        throw OverflowError();
    return std::int16_t(f);
}

QString NStr(double TAL, const QLocale& locale)
{
    const double a = std::fabs(TAL);
    const auto f = [&](double v, const char* pattern) { return Format(v, QString::fromLatin1(pattern), locale); };
    if (a < 1e-10)
        return QStringLiteral("0");
    // The first row whose bound exceeds the absolute value wins, so the bounds must stay in rising
    // order. 0.55 falls below 1 and is written with three decimals as "0.550".
    static const struct {
        double below;
        const char* pattern;
    } plain[] = {{1e-9, "0.00000000000000"}, {1e-8, "0.0000000000000"}, {1e-7, "0.000000000000"},
                 {1e-6, "0.00000000000"},    {1e-5, "0.0000000000"},    {1e-4, "0.000000000"},
                 {0.001, "0.000000"},        {0.01, "0.00000"},         {0.1, "0.0000"},
                 {1, "0.000"},               {10, "0.00"},              {100, "0.0"},
                 {100000, "0"}};
    for (const auto& row : plain)
        if (a < row.below)
            return f(TAL, row.pattern);
    // Four digits at most before the power of ten: 2 500 000 is "2500E+3", 25 000 000 "25.00E+6".
    if (a < 1e7)
        return f(TAL / 1e3, "0") + QStringLiteral("E+3");
    if (a < 1e8)
        return f(TAL / 1e6, "0.00") + QStringLiteral("E+6");
    if (a < 1e9)
        return f(TAL / 1e6, "0.0") + QStringLiteral("E+6");
    if (a < 1e10)
        return f(TAL / 1e6, "0") + QStringLiteral("E+6");
    if (a < 1e12)
        return f(TAL / 1e9, "0") + QStringLiteral("E+9");
    return f(TAL, "0.00E+0");
}

std::int16_t NextR(std::int16_t Index, float Space)
{
    return StepScale::NextScaleStep(Index, Space);
}

// Converts from thousands (choice 0) or millions (choice 1): 2.5 becomes 2500 with choice 0. Any
// other choice gives the marker -1e25 instead of an error, so callers must tell it from a real
// amount.
float UnitToBase(int choice, float Data)
{
    switch (choice) {
    case 0: return Data * 1000.0f;
    case 1: return Data * 1000000.0f;
    default: return -1e25f;
    }
}

// The inverse of UnitToBase for the same choice, with the same marker for an unknown one.
float UnitFromBase(int choice, float Data)
{
    switch (choice) {
    case 0: return Data / 1000.0f;
    case 1: return Data / 1000000.0f;
    default: return -1e25f;
    }
}

}  // namespace kr7::profitability
