/*
 * Finds internal rates by halving steps: a rate r, kept as a fraction a year, moves until the
 * present value of the savings meets the cost, or a yearly capital cost meets the savings, and is
 * returned times 100. GetRent solves one measure in a loop of its own; the package functions add
 * up the step tables, express one side as a function of r and hand it to bisect. They read the
 * analysis without changing it, so costs, savings and lives must be stored before a call.
 */
#include "economy/total/total_profitability.h"

#include "model/totalanalysis/total_analys.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kr7 {

namespace {

// (1 + r)^(-n) in double precision.
double discount(double r, double n) { return std::pow(1.0 + r, -n); }
// The value today of 1 kr a year for n years; annuity is its inverse. At 10 % over 20 years they
// give 8.51 and 0.117. Both divide by zero at r = 0, so the package sums branch away from them
// near it.
float pv(double r, double n) { return static_cast<float>((1.0 - discount(r, n)) / r); }
float annuity(double r, double n) { return static_cast<float>(r / (1.0 - discount(r, n))); }

// The shared bisection of the package rates from r = 10, s = 5: `sum` gives the compared sum at r,
// `greater` whether the rate must go up when sum > target, `against` the sum the difference is taken
// against.
float bisect(double r, double s, const std::function<float(double)>& sum, float target, bool upWhenGreater,
             float against)
{
    // r moves before the test, so the result lies one step past the last rate tried. From r = 10
    // and s = 5 the loop ends within 19 passes and reaches from 0 to 2000 %.
    for (;;) {
        const float A = sum(r);
        const bool greater = A > target;
        // A present value falls as the rate rises, so a sum above the target calls for a higher
        // rate; a capital cost rises with it and calls for a lower one.
        r = (greater == upWhenGreater) ? r + s : r - s;
        s /= 2;
        if (std::fabs((A - target) / against) < 0.0001f || std::fabs(s) < 0.00001)
            break;
    }
    return static_cast<float>(r * 100);
}

float classLife(const TotalAnalysData& a, int i)
{
    // The measure's Brukstid is an index into the table of lives, not a number of years.
    const TotalAnalysÅtgärdClass* m = a.Åtgärder.at(i);
    return m ? a.BrukstidsTid(m->Brukstid) : 0.0f;
}

}  // namespace

float GetRent(float x, float n)
{
    if (0.005f >= x)
        return 0;
    if (x == 1.0f)
        return 100;
    // The steps 10, 5, 2.5... keep r between 0 and 40. With x = 0.1 over 30 years the loop stops
    // at r = 0.0928, 9.28 %.
    double r = 20, s = 10;
    for (int i = 0; i < 101; ++i) {
        float A = static_cast<float>(1.0 - discount(r, n));
        if (std::fabs(A) > 1e-10f)
            A = static_cast<float>(r / A);
        if (std::fabs(A - x) < 0.001f)
            break;
        r = A > x ? r - s : r + s;
        s /= 2;
    }
    return static_cast<float>(r * 100);
}

float GetRentI(const TotalAnalysData& a, float x) { return GetRent(x, a.MedelBrukstid); }

float KalcylRäntaAccA(const TotalAnalysData& a, int nr)
{
    float S = 0, SW = 0, K = 0, L = 0;
    for (int i = 0; i <= nr; ++i) {
        S += a.Besparing(0, i);
        SW += a.Brukstid(i) * a.Besparing(0, i);
        K += a.kostnad(i);
        L += a.Brukstid(i);
    }
    const float Lm = L / static_cast<float>(nr + 1);
    if (SW == 0)
        return 0;
    double r = 10, s = 5;
    if (K / SW > 1) {
        // A package that does not pay back has a negative rate: the search starts from the first rate
        // below 0.1 whose present-value factor over the mean life exceeds the payback ratio.
        const float P = K / S;
        bool found = false;
        // The offset keeps the tried rates 0.0999, -0.0001, -0.1001... off exactly 0, where pv
        // would divide by zero.
        for (double t = 0.0999; t > -1.0; t -= 0.1)
            if (pv(t, Lm) > P) {
                r = t;
                found = true;
                break;
            }
        if (!found) {
            r = -100;
            s = 50;
        }
    }
    if (0.001f > S)
        return 99999;
    const auto sum = [&a, nr](double rate) {
        float A = 0;
        for (int i = 0; i <= nr; ++i) {
            if (std::fabs(rate) < 0.00001)
                A += a.kostnad(i);
            else if (a.Brukstid(i) >= 1)
                A += a.kostnad(i) * annuity(rate, a.Brukstid(i));
        }
        return A;
    };
    return bisect(r, s, sum, S, false, S);
}

float KalcylRäntaTotNx(const TotalAnalysData& a, int nr)
{
    // Holds nr to the chosen steps: with 2 chosen, 4 reads as 2, and 0 as 1.
    const int n = std::clamp(nr, 1, std::max<int>(1, a.AntalÅtgärderValda));
    float K = 0;
    for (int i = 1; i <= n; ++i)
        K += a.kostnad(i);
    const auto sum = [&a, n](double r) {
        float P = 0;
        for (int i = 1; i <= n; ++i)
            P += std::fabs(r) < 0.00001 ? a.Besparing(0, i) : a.Besparing(0, i) * pv(r, classLife(a, i));
        return P;
    };
    // A cost of 0 can't be the divisor of the stop test, so 1 takes its place; with a saving the
    // rate then climbs to near 2000 %.
    return bisect(10, 5, sum, K, true, K == 0 ? 1.0f : K);
}

float KalcylRäntaTotN(const TotalAnalysData& a, int nr)
{
    float S = 0, K = 0;
    for (int i = 1; i <= nr; ++i) {
        S += a.BesparingTot(0, i);
        K += a.KostnadTot(i);
    }
    if (S < 0.001f || K < 0.001f)
        return 99999;
    const auto sum = [&a, nr](double r) {
        float P = 0;
        for (int i = 1; i <= nr; ++i)
            P += std::fabs(r) < 0.00001 ? a.BesparingTot(0, i) : a.BesparingTot(0, i) * pv(r, a.BruksTidTot(i));
        return P;
    };
    return bisect(10, 5, sum, K, true, K);
}

float KalcylRäntaTotAx(const TotalAnalysData& a, int nr)
{
    float S = 0;
    for (int i = 0; i <= nr; ++i)
        S += a.Besparing(0, i);
    const auto sum = [&a, nr](double r) {
        float A = 0;
        for (int i = 0; i <= nr; ++i) {
            // A life of 0 has to be passed over below, since annuity would divide by zero.
            const float life = classLife(a, i);
            if (std::fabs(r) < 0.00001)
                A += a.kostnad(i);
            else if (life > 0)
                A += a.kostnad(i) * annuity(r, life);
        }
        return A;
    };
    return bisect(10, 5, sum, S, false, S == 0 ? 1.0f : S);
}

float KalcylRäntaTotA(const TotalAnalysData& a, int nr)
{
    float S = 0;
    for (int i = 1; i <= nr; ++i)
        S += a.BesparingTot(0, i);
    if (0.0001f > S)
        return 99999;
    const auto sum = [&a, nr](double r) {
        float A = 0;
        for (int i = 1; i <= nr; ++i) {
            if (std::fabs(r) < 0.00001)
                A += a.kostnad(i);
            else if (a.Brukstid(i) >= 1)
                A += a.kostnad(i) * annuity(r, a.Brukstid(i));
        }
        return A;
    };
    return bisect(10, 5, sum, S, false, S);
}

}  // namespace kr7
