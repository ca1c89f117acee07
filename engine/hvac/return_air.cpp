/*
 * Works out how warm the supply air leaves a unit with return air and up to two exchangers, and
 * expresses it as an efficiency. CalcEff first settles the flows, mixes the air once, corrects
 * each nominal efficiency for its flow ratio, and then repeats the exchangers and the mix until
 * they agree. The members are both input and working state: ReFlow and flows of 0 are overwritten,
 * so a later call starts from the changed values unless they are set again.
 */
#include "engine/hvac/return_air.h"

#include "core/numbers/arithmetic.h"
#include "core/numbers/number_format.h"

#include <cmath>
#include <limits>

namespace kr7 {

float RetAir_Class::TempAfterRecuric(float ColdTemp, float WarmTemp) const
{
    // The mean is weighted by flow: a ReFlow of 1 at 23° and an InletFlow of 2 at 0° give 23 / 3,
    // about 7.7°.
    const float s = ReFlow + InletFlow;
    if (s == 0)
        return -999;
    float t = float((double(ReFlow) * WarmTemp + double(ColdTemp) * InletFlow) / s);
    if (InletFlow < 0)
        t = WarmTemp;
    if (ReFlow < 0)
        t = ColdTemp;
    // The sign tests run in sequence, so a negative SupFlow overrides what the two before it
    // chose.
    if (SupFlow < 0)
        t = WarmTemp;
    // Flows of opposite sign can put the weighted mean outside the two temperatures; these two
    // limits bring it back between them.
    t = MaxSingle(t, MinSingle(ColdTemp, WarmTemp));
    t = MinSingle(t, MaxSingle(ColdTemp, WarmTemp));
    return t;
}

std::optional<float> RetAir_Class::unbalFlow(float MinFlow, float MaxFlow, float NomEffecency) const
{
    const double e = NomEffecency / 100.0;
    // Also taken when MinFlow is the larger of the two, so the nominal value is then returned
    // uncorrected.
    if (MaxFlow - MinFlow <= 0.0001)
        return float(e * 100);
    // The first test protects the division in the second: past it MinFlow is above 0 and MaxFlow
    // is larger still.
    if (MinFlow <= 0.00001 || MinFlow / MaxFlow <= 0.01)
        return 0.0f;
    const double R = double(MinFlow) / MaxFlow;
    // The number of transfer units at balanced flows; 999 from 99.9 % on.
    const double N = e < 0.999 ? e / (1 - e) : 999.0;
    // Nominal 50 % with flows 1 and 2 gives N = 1, R = 0.5 and an exponent of 1, so the result is
    // (1 - 2.718) / (1 - 5.437), about 38.7 %.
    const double ex = std::exp(N * (1 - R) / R);
    // Beyond the range of the exponential the efficiency has reached its limit, the flow ratio.
    if (!(ex <= std::numeric_limits<float>::max()))
        return float(100 * R);
    const float E = float(ex);
    const double result = (1 - double(E)) / (1 - double(E) / R);
    if (!std::isfinite(result))
        return float(100 * R);
    return float(result * 100);
}

float RetAir_Class::UnbalFlow(float MinFlow, float MaxFlow, float NomEffecency) const
{
    return unbalFlow(MinFlow, MaxFlow, NomEffecency).value_or(0.0f);
}

std::optional<float> RetAir_Class::CalcEff(RetAirDisplay& display, const QLocale& locale)
{
    display.Picture1Visible = true;
    // No more air can be returned than is extracted, which also keeps ExtFlowLeft from going
    // negative here.
    if (ExtFlow < ReFlow)
        ReFlow = ExtFlow;
    ExtFlowLeft = ExtFlow - ReFlow;
    // The tiny flow keeps sums and ratios away from 0, yet is small enough for the later limits to
    // treat it as no flow.
    for (float* v : {&ExtFlowLeft, &ReFlow, &SupFlow, &InletFlow})
        if (*v == 0)
            *v = 0.00001f;
    SupTemp = TempAfterRecuric(InletTemp, ExtTemp);

    const auto degrees = [&](float t) { return Format(t, QStringLiteral("0.0"), locale) + QStringLiteral("°C"); };
    float r2 = 0;
    float r3 = 0;
    // X is the extract temperature that reaches exchanger 3: ExtTemp on its own, ExtTemp2 when
    // exchanger 2 comes first.
    const auto exchanger3 = [&](float X) {
        if (InletFlow < 0) {
            InletTemp3 = X;
            SupTemp = X;
            display.ThirdExchangerVisible = false;
            display.Picture1Visible = false;
            display.ThirdExchangerSet = true;
        } else if (InletFlow < 0.01f || std::fabs(ExtFlowLeft) < 0.01f) {
            InletTemp3 = InletTemp;
            SupTemp = ExtTemp;
            display.ThirdExchangerVisible = false;
            display.Picture1Visible = false;
            display.ThirdExchangerSet = true;
        } else {
            InletTemp3 = float(InletTemp + (double(X) - InletTemp) * r3);
            // The extract air cools by as many degrees as the inlet air warms.
            ExtTemp3 = float(X - (double(X) - InletTemp) * r3);
            SupTemp = TempAfterRecuric(InletTemp3, ExtTemp);
            display.ThirdExchangerVisible = true;
            display.Picture1Visible = true;
            display.ThirdExchangerSet = true;
        }
    };
    const auto exchanger2 = [&] {
        SupTemp2 = float(SupTemp + (double(ExtTemp) - SupTemp) * r2);
        ExtTemp2 = float(ExtTemp - (double(ExtTemp) - SupTemp) * r2);
    };
    const auto show2 = [&] {
        display.TempAfterVXX_2 = degrees(ExtTemp2);
        display.TempBeforeVXX_2 = degrees(SupTemp2);
    };
    const auto show3 = [&] {
        display.TempAfterVXX_3 = degrees(InletTemp3);
        display.TempBeforeVXX_3 = degrees(ExtTemp3);
    };

    const bool has2 = Efficency2 != 0;
    const bool has3 = Efficency3 != 0;
    float T = SupTemp;
    if (has2) {
        const auto u = unbalFlow(ExtFlow, SupFlow, Efficency2);
        if (!u)
            return std::nullopt;
        r2 = std::fmin(*u / 100, 1.0f);
    }
    if (has3) {
        const auto u = unbalFlow(ExtFlowLeft, InletFlow, Efficency3);
        if (!u)
            return std::nullopt;
        r3 = std::fmin(*u / 100, 1.0f);
    }
    // A fixed number of passes: the mixed supply air and the exchangers settle together.
    if (has2 && !has3) {
        // With the default flows and temperatures and r2 = 0.5, the mix starts near 7.7°, falls to
        // 5.1° after one pass and settles at 4.6°, with SupTemp2 at 13.8°.
        for (int i = 0; i < 100; ++i) {
            exchanger2();
            SupTemp = TempAfterRecuric(InletTemp, ExtTemp2);
        }
        show2();
        T = SupTemp2;
    } else if (has3 && !has2) {
        for (int i = 0; i < 100; ++i)
            exchanger3(ExtTemp);
        show3();
        T = SupTemp;
    } else if (has2 && has3) {
        for (int i = 0; i < 100; ++i) {
            // Exchanger 2 must run first, since exchanger 3 takes the ExtTemp2 of the same pass.
            exchanger2();
            exchanger3(ExtTemp2);
        }
        show2();
        show3();
        T = SupTemp2;
    }
    display.SupTemp_Text = Format(SupTemp, QStringLiteral("0.0"), locale);

    if (!has2 && !has3 && ReFlow > SupFlow)
        return 100.0f;
    const double d = double(T) - InletTemp;
    double efficiency = 0;
    // A supply temperature this close to the inlet's gives 0 % and skips the division.
    if (std::fabs(d) >= 0.0001) {
        const double span = double(ExtTemp) - InletTemp;
        if (span == 0)
            return std::nullopt;
        efficiency = d / span;
    }
    // Floor cuts rather than rounds: 0.3339 becomes 333 and then 33.3 %.
    return float(std::floor(efficiency * 1000) / 10);
}

}  // namespace kr7
