// Supply-temperature curves of the heating circuits, and a unit's power and efficiency at a temperature
// through the same scheme of points. All comparisons are exact comparisons of Single values.
#include "model/heatproduction/primar_energi.h"

namespace kr7 {

namespace {

struct CurveEnds {
    std::int16_t lowConst;
    std::int16_t highConst;
    std::int16_t breaks;  // breakpoint count n: points 0 (cold end), 1..n, -1 (warm end)
};

// The supply and return of a curve table (column 1 outdoor, 2 supply, 3 return) at T.
void evaluateCurve(const Array<float, 2>& c, const CurveEnds& e, float T, float& Fram, float& Retur)
{
    const int n = e.breaks;
    const auto line = [&](int a, int b) {
        Fram = Primärenergi::ExtraP(T, c(1, a), c(1, b), c(2, a), c(2, b));
        Retur = Primärenergi::ExtraP(T, c(1, a), c(1, b), c(3, a), c(3, b));
    };
    if (T < c(1, 0)) {
        if (e.lowConst != 0) {
            Fram = c(2, 0);
            Retur = c(3, 0);
        } else {
            line(0, n > 0 ? 1 : -1);
        }
        return;
    }
    if (T > c(1, -1)) {
        if (e.highConst != 0) {
            Fram = c(2, -1);
            Retur = c(3, -1);
        } else {
            line(n > 0 ? n : 0, -1);
        }
        return;
    }
    // A point exactly at T: the highest supply and the highest return of all such points (a vertical
    // step gives its upper value).
    bool found = false;
    float bestFram = 0.0f, bestRetur = 0.0f;
    for (int p = -1; p <= n; ++p) {
        if (c(1, p) != T)
            continue;
        if (!found || c(2, p) > bestFram)
            bestFram = c(2, p);
        if (!found || c(3, p) > bestRetur)
            bestRetur = c(3, p);
        found = true;
    }
    if (found) {
        Fram = bestFram;
        Retur = bestRetur;
        return;
    }
    if (n == 0) {
        line(0, -1);
        return;
    }
    int k = 0;
    while (k < n && T > c(1, k + 1))
        ++k;
    line(k, k < n ? k + 1 : -1);
}

}  // namespace

float Primärenergi::ExtraP(float x, float X0, float X1, float Y0, float Y1)
{
    if (X0 == X1)
        return NoLine;
    if (Y0 == Y1)
        return Y0;
    if (x > X1)
        return Y1 + (x - X1) * (Y1 - Y0) / (X1 - X0);
    return Y0 + (x - X0) * (Y1 - Y0) / (X1 - X0);
}

void Primärenergi::FindFramRadTemp(float Temp, float& Fram, float& Retur) const
{
    evaluateCurve(frRadCurv_, {FrRadCurvLowConst, FrRadCurvHighConst, FrRadCurvFrBryt}, Temp, Fram, Retur);
}

void Primärenergi::FindFramVentTemp(float Temp, float& Fram, float& Retur) const
{
    evaluateCurve(frVentCurv_, {FrVentCurvLowConst, FrVentCurvHighConst, FrVentCurvFrBryt}, Temp, Fram, Retur);
}

void Primärenergi::FindFramWaterTemp(float /*Temp*/, float& Fram, float& Retur) const
{
    Fram = FrWaterFram;
    Retur = FrWaterRetur;
}

void Primärenergi::FindTemp(float Variabel, const PrimärEnergiUnits& Unit, float& Effekt, float& Effi) const
{
    const float T = Variabel;
    const bool minSet = Unit.MinTempE != NoLine;
    const bool maxSet = Unit.MaxTempE != NoLine;
    const int N = Unit.NrOfSetPointE;
    if (N != 0) {
        // Points 0 (lower limit), 1..N (set points), N + 1 (upper limit); at most 299 set points.
        Array<float, 2> P({0, 300}, {0, 2});
        P(0, 0) = minSet ? Unit.MinTempE : -1e10f;
        P(0, 1) = Unit.MinPower;
        P(0, 2) = Unit.MinEffi;
        for (int i = 1; i <= N; ++i) {
            P(i, 0) = Unit.TempE(i);
            P(i, 1) = Unit.POwer(i);
            P(i, 2) = Unit.Effi(i);
        }
        P(N + 1, 0) = maxSet ? Unit.MaxTempE : 1e10f;
        P(N + 1, 1) = Unit.MaxPower;
        P(N + 1, 2) = Unit.MaxEffi;
        if (T < P(0, 0)) {
            Effekt = 0.0f;
            Effi = Unit.MinEffi;
            return;
        }
        if (T > P(N + 1, 0)) {
            Effekt = 0.0f;
            Effi = Unit.MaxEffi;
            return;
        }
        bool found = false;
        float bestPower = 0.0f, bestEffi = 0.0f;
        for (int i = 0; i <= N + 1; ++i) {
            if (P(i, 0) != T)
                continue;
            if (!found || P(i, 1) > bestPower)
                bestPower = P(i, 1);
            if (!found || P(i, 2) > bestEffi)
                bestEffi = P(i, 2);
            found = true;
        }
        if (found) {
            Effekt = bestPower;
            Effi = bestEffi;
            return;
        }
        int k = 0;
        while (k < N && T > P(k + 1, 0))
            ++k;
        int j = N + 1;
        while (j > 0 && T < P(j - 1, 0))
            --j;
        Effekt = ExtraP(T, P(k, 0), P(j, 0), P(k, 1), P(j, 1));
        Effi = ExtraP(T, P(k, 0), P(j, 0), P(k, 2), P(j, 2));
        return;
    }
    if (!minSet && !maxSet) {
        Effekt = Unit.MinPower;
        Effi = Unit.MinEffi;
    } else if (maxSet && T > Unit.MaxTempE) {
        Effekt = 0.0f;
        Effi = Unit.MaxEffi;
    } else if (minSet && T < Unit.MinTempE) {
        Effekt = 0.0f;
        Effi = Unit.MinEffi;
    } else if (minSet != maxSet) {
        if (maxSet && T == Unit.MaxTempE) {
            Effekt = Unit.MaxPower;
            Effi = Unit.MaxEffi;
        } else {
            Effekt = Unit.MinPower;
            Effi = Unit.MinEffi;
        }
    } else {
        Effekt = ExtraP(T, Unit.MinTempE, Unit.MaxTempE, Unit.MinPower, Unit.MaxPower);
        Effi = ExtraP(T, Unit.MinTempE, Unit.MaxTempE, Unit.MinEffi, Unit.MaxEffi);
    }
}

void Primärenergi::FindEffekt(float Variabel, const PrimärEnergiUnits& Unit, float& Effi) const
{
    float power = 0.0f;
    FindTemp(Variabel, Unit, power, Effi);
}

std::optional<float> Primärenergi::FindTempP(float Variabel, int Types, const PrimärEnergiUnits& Unit,
                                             float& Effekt, float& Effei) const
{
    // PowerType 0 and 1 follow the outdoor temperature and 2 the supply temperature (the numbering of
    // the power-type rule of the model, not that of the window's options).
    if (Unit.PowerType == 0 || Unit.PowerType == 1) {
        FindTemp(Variabel, Unit, Effekt, Effei);
        return Variabel;
    }
    if (Unit.PowerType != 2 || Types < 0 || Types > 2)
        return std::nullopt;
    float supply = 0.0f, ret = 0.0f;
    if (Types == 0)
        FindFramVentTemp(Variabel, supply, ret);
    else if (Types == 1)
        FindFramRadTemp(Variabel, supply, ret);
    else
        supply = 60.0f;  // hot water: a fixed 60 °C, whatever the hot-water circuit's setting
    FindTemp(supply, Unit, Effekt, Effei);
    return supply;
}

}  // namespace kr7
