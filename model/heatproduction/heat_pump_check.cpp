// The pump check of a heat pump: the pump heats a water volume (a storage tank or a heating circuit)
// that serves one use in one day part, running on and off between a lower and an upper switching
// temperature. The check simulates this second by second: charging with the pump running (after its
// dead time) from the lower to the upper temperature, then discharging with the pump stopped back to
// the lower one. It repeats the cycle, moving the switching band by half the deviation each time, until
// the cycle's mean temperature lies within 0.3 °C of the target (at most six cycles), then writes its
// figures into the test window's boxes and draws the temperature over 24 hours.
//
// Units: temperatures °C, power kW, heat kJ, time in steps of one second, volumes stored in litres.
#include "model/heatproduction/production_unit.h"

#include "model/heatproduction/heat_pump_test_view.h"
#include "model/heatproduction/unit_picture.h"

#include "core/base/fpcheck.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/number_format.h"

#include <cmath>
#include <vector>

namespace kr7 {

namespace {

// Heat capacity of a cubic metre of water, kJ/K.
constexpr double WaterHeatCapacity = 4131.246;
constexpr double StepSeconds = 1.0;
// Steps of one pass at most: one day.
constexpr int MaxSteps = static_cast<int>(60 / StepSeconds * 1440);
constexpr int SecondsPerDay = static_cast<int>(3600 / StepSeconds * 24);

QString number(double value)
{
    return Format(value, QStringLiteral("0.000"));
}

// Whole hours, minutes and seconds, "hh:mm:ss".
QString clockTime(double seconds)
{
    const double h = std::floor(seconds / 3600);
    const double m = std::floor((seconds - h * 3600) / 60);
    const double s = std::floor(seconds - h * 3600 - m * 60);
    const QString pattern = QStringLiteral("00");
    return Format(h, pattern) + QLatin1Char(':') + Format(m, pattern) + QLatin1Char(':') + Format(s, pattern);
}

}  // namespace

float PrimärEnergiUnits::TempIncrease(HeatPumpTestView& view, std::int16_t Types, float OutDoorTemp,
                                      std::int16_t DP, float Temp, std::int16_t DtSetIndex, std::int16_t storage,
                                      float Power, float Powerneed)
{
    // Index errors before anything is touched.
    (void)DtSet(DtSetIndex);
    (void)StorageTankVolume(storage);
    FloatingPointStage stage(QStringLiteral("TempIncrease"));
    const double dt = StepSeconds;

    // COP at the design state.
    const float TB = brineLine(OutDoorTemp, SysTempBrineLow, SysTempBrineHigh);
    const float TC = static_cast<float>(
        InterpolateClamped(OutDoorTemp, OutdoorTempLow, OutdoorTempHigh, SysTempHeatCircLow(Types), SysTempHeatCircHigh(Types)));
    setCOPAtBrine(TB);
    const double designCOP = copAtCircuit(TC);

    const auto box = [&](int result) { return HeatPumpResultBox(result, DP, Types); };
    for (int r = 1; r <= 6; ++r)
        view.setEnergyneed(box(r), QString());
    const auto writeIntegrals = [&] {
        view.setEnergyneed(box(8), number(IntegradPower / 1000.0));
        view.setEnergyneed(box(9), number(IntegradCool / 1000.0));
    };

    float result = 0.0f;
    const double heatOutput = LimitedPowerType == 0 ? designCOP * Power : Power;
    if (heatOutput < Powerneed)
        result = Temp;
    if (Powerneed < 0.00001f)
        return Temp;
    if (LimitedPowerTypeData * Power < Powerneed) {
        writeIntegrals();
        return Temp;
    }

    double V;
    if (StorageTankVolume(-1) != -3.0f) {
        V = StorageTankVolume(Types) / 1000.0;
    } else {
        V = StorageTankVolume(storage) / 1000.0;
        if (LimitedPowerType == 0)
            V *= Power;
        V *= LimitedPowerTypeData;
    }
    const double C = WaterHeatCapacity * V;
    const double H = DeTemp / 2.0;

    const bool hotWater = Types == 3;
    const double Tb = hotWater ? 8.0 : 20.0;
    const double k = hotWater ? 0.0 : Powerneed / (0.0001 + std::pow(Temp - 20.0, 1.3));
    const auto load = [&](double T) {
        return hotWater ? Powerneed * dt * (T - 8.0) / ((Temp - 8.0) + 0.00001) : k * std::pow(T - 20.0, 1.3);
    };

    // A pass may end one discharge step beyond MaxSteps and writes two entries past its last step.
    std::vector<float> history(static_cast<std::size_t>(MaxSteps) + 3);
    int pass = 0;
    double offset = 0.0;
    double M = Temp;
    double best = 1e20;
    bool improving = true;
    bool lastPass = false;
    double T = 0.0, TL = 0.0, d = 0.0;
    int j = 1;
    int R = 1;
    do {
        ++pass;
        view.setEnergyneed(box(4), number(pass));
        offset -= (M - Temp) / 2.0;
        double Sum = 0.0;
        j = 1;
        TL = Temp - H + offset;
        double TU = Temp + H + offset;
        bool upperLowered = false;
        if (TU > MaxTempHP) {
            TU = MaxTempHP;
            TL = MaxTempHP - DeTemp;
            lastPass = true;
            upperLowered = true;
        }
        if (TL < Tb + 1.0) {
            TL = Tb + 1.0;
            lastPass = true;
            if (!upperLowered)
                TU = TL + DeTemp;
        }
        T = TL;
        double previous = TL;
        IntegradPower = 0.0f;
        IntegradCool = 0.0f;
        // Charging: the dead time first, then the pump delivers at the COP of the circuit's temperature.
        do {
            if (dt * j < DeadTime) {
                T -= load(T) / C;
                IntegradCool += static_cast<float>(load(T));
            } else {
                setCOPAtBrine(TB);
                const double Q = copAtCircuit(static_cast<float>(T)) * Power * dt;
                const double L = load(T);
                IntegradPower += static_cast<float>(Q - L);
                T += (Q - L) / C;
                if (T < previous) {
                    view.tooSmallPump();
                    return result;
                }
            }
            Sum += T;
            history[j] = static_cast<float>(T);
            ++j;
            previous = T;
        } while (T >= 0.0 && j < MaxSteps && T < TU);
        R = j;
        // Discharging with the pump stopped.
        do {
            T -= load(T) / C;
            IntegradCool += static_cast<float>(load(T));
            Sum += T;
            history[j] = static_cast<float>(T);
            ++j;
        } while (T >= 0.0 && j < MaxSteps && T > TL);
        history[j] = static_cast<float>(T);
        history[j + 1] = static_cast<float>(T);
        view.processEvents();
        M = Sum / j;
        d = std::fabs(M - Temp);
        if (best + 0.01 >= d)
            best = d + 0.01;
        else
            improving = false;
    } while (!lastPass && d >= 0.3 && view.Running() == 1 && improving && T >= 0.0 && pass <= 5);
    stage.check();

    const double effectiveCOP = Powerneed / ((R / (j + 1e-20)) * Power + 1e-20);
    result = static_cast<float>(M);
    if (mPicW != nullptr) {
        view.setEnergyneed(box(1), number(M));
        view.setEnergyneed(box(2), clockTime(R * dt));
        view.setEnergyneed(box(3), number(static_cast<double>(R) / j * Power));
        view.setEnergyneed(box(4), number(TL));
        view.setEnergyneed(box(5), number(Temp + H + offset));
        view.setEnergyneed(box(6), number(effectiveCOP));
        view.setEnergyneed(box(7), clockTime(j * dt));
        // The cycle, then copies of it one after another over the day.
        for (int shift = 0; shift <= SecondsPerDay; shift += j) {
            for (int s = 1; s <= j; ++s)
                mPicW->Line(static_cast<float>((s + shift) * dt / 3600), history[s],
                            static_cast<float>((s + 1 + shift) * dt / 3600), history[s + 1], PicWc);
            view.processEvents();
        }
    }
    writeIntegrals();
    return result;
}

}  // namespace kr7
