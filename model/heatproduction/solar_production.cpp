// What a solar collector or a solar-cell surface delivers in one outdoor-temperature class: the day
// part and the night part of the class, the radiation on five reference surfaces turned to the
// surface's own tilt and direction, less the loss to the outdoor air and the heat the medium takes up.
#include "model/heatproduction/production_unit.h"

#include "core/numbers/arithmetic.h"

namespace kr7 {

std::pair<float, float> PrimärEnergiUnits::SolarSurfaceComponents(int p, std::int16_t FTempI,
                                                                  const HeatClassTables& tables, bool shaded) const
{
    const float Sd = SolarEfficiencyDiffuse * SolarArea;
    const float Sr = SolarEfficiencyDirect * SolarArea;
    // Shading applies only once the building's horizon has been calculated; the collectors' own
    // horizon is then used for UseHorisont 2 and above, whatever its own flag says.
    const HorizonView* horizon = nullptr;
    if (shaded && UseHorisont > 0 && tables.BuildingHorizon.Actual == 1)
        horizon = UseHorisont == 1 ? &tables.BuildingHorizon : &tables.CollectorHorizon;
    if (horizon && !horizon->ShadingFactors)
        horizon = nullptr;

    const float T = tables.ClassPartTemperature(p, FTempI);
    float D[5];
    float R[5];
    for (int g = 0; g <= 4; ++g) {
        float Fd = 1.0f, Fr = 1.0f;
        if (horizon) {
            // Year period 2 is the winter value, 1 the summer value.
            Fd = tables.interpolateTwoPoints(T, horizon->ShadingFactors(2, g, 2), horizon->ShadingFactors(2, g, 1));
            Fr = tables.interpolateTwoPoints(T, horizon->ShadingFactors(1, g, 2), horizon->ShadingFactors(1, g, 1));
        }
        // The reference surfaces' sun is the beam in kind 1 and the sky's radiation in kind 2: the sky's,
        // with the diffuse efficiency and shading, is turned to the surface's tilt between the upright
        // and the flat; the beam, with the direct ones, by the sine and cosine of the tilt.
        D[g] = tables.vstreck(g, 2, T) * Sd * Fd;
        R[g] = tables.vstreck(g, 1, T) * Sr * Fr;
    }
    const float I = InclinationWork;
    const float A = DirectionWork;
    const float f = InclinationFak5s;
    const float c = InclinationPart2;
    const float s = InclinationPart3;
    // Reference surfaces: 1 at 0°, 2 at 90°, 4 at 180°, 3 at 270°.
    const auto V = [](const float* X, float a) { return InterpolateByAzimuth(a, X[1], X[2], X[3], X[4]); };
    float Aopp = A + 180.0f;
    if (Aopp > 360.0f)
        Aopp -= 360.0f;
    float Dt = 0.0f, Rt = 0.0f;
    if (I <= 90.0f) {
        Dt = (1.0f - f) * V(D, A) + f * D[0];
        Rt = s * V(R, A) + c * R[0];
    } else if (I <= 180.0f) {
        Dt = f * V(D, A);
        Rt = s * V(R, A);
    } else if (I < 270.0f) {
        Dt = (1.0f - f) * V(D, Aopp);
        Rt = -s * V(R, Aopp);
    } else if (I <= 360.0f) {
        Dt = f * V(D, Aopp) + (1.0f - f) * D[0];
        Rt = c * R[0] - s * V(R, Aopp);
    }
    return {Dt, Rt};
}

float PrimärEnergiUnits::SolarNetOfLosses(float E, std::int16_t FTempI, const HeatClassTables& tables) const
{
    const float T1 = tables.ClassPartTemperature(1, FTempI);
    const float dT = SolarMediaTemp - T1;
    const float hours = T1 < -10.0f ? 6.0f : (T1 < 0.0f ? 8.0f : 10.0f);
    const float loss = SolarArea * SolarUValue * dT * hours / 24.0f;
    float G = E;
    G = G > loss ? G - loss : 0.0f;
    G = G - dT * SolarMediaMass / 24.0f;
    return G >= 0.0f ? G : 0.0f;
}

float PrimärEnergiUnits::SolarProdFast(std::int16_t FTempI, const HeatClassTables& tables) const
{
    // The class's sun of the day part holds the whole day's sun over its 10 hours (as the windows take
    // it): the night part adds none.
    const auto [Dt, Rt] = SolarSurfaceComponents(1, FTempI, tables, true);
    return SolarNetOfLosses((Dt + Rt) * 10.0f / 24.0f, FTempI, tables);
}

void PrimärEnergiUnits::SetSolarCellPower(float SolarPower, std::int16_t FTempI)
{
    for (int p = 0; p <= 2; ++p)
        for (int u = 0; u <= 3; ++u)
            DayPower(2, p, u, FTempI) = SolarPower;
}

}  // namespace kr7
