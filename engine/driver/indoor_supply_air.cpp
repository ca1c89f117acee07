/*
 * Works out the supply-air temperature of one class in stages, where a later write replaces an
 * earlier one. The demand iteration takes precedence over the component calculation, and with
 * neither the stored value goes on unchanged. The balance rule comes last and compares with
 * Lv_BalansTemp, which PreTemp fills, so that step has to come first.
 */
#include "engine/driver/indoor_supply_air.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/indoor_services.h"
#include "model/project/project_model.h"

namespace kr7 {

void CalcSupplyAirTemps(CalcContext& ctx, std::int16_t cls, const Array<float, 1>& base,
                        const Array<float, 1>& rises)
{
    RunTables& t = ctx.tables;
    const ProjectHvac& hvac = ctx.project.hvac;
    const std::int16_t d = ctx.USERDAY_I;
    const int c = cls;
    auto S = [&](int k, int j) { return hvac.Kr_Details(d, k, j); };

    if (hvac.Kr_DiffrentInAirTemp(0, d) == -1) {
        for (std::int16_t p = 1; p <= 2; ++p) {
            float supply = hvac::CalcDemandSupplyTemp(ctx, t.Lv_AirFlowCase(d, p, c), base(p), cls, p);
            // Any non-zero switch is a cooling machine: the water-borne system stores it as -1.
            if (hvac.Bl_AC(d) == 0 && !(supply > base(p) + 1.0f))
                supply = base(p) + 1.0f;
            // S(5, 1) is a percentage of the fan rise, added after the lower bound: 50 with a rise
            // of 2 K gives 1 K.
            t.Lv_SupplyAirTemp(d, p, c) = supply + S(5, 1) * rises(p) / 100;
        }
    } else if (hvac.Kr_VerkningsgradVariUse(d, 4) == 1) {  // no heating after the heat recovery
        for (std::int16_t p = 1; p <= 2; ++p) {
            const float R = rises(p);
            // The repeated run reads the extract air left by the first run; until then the lowest
            // permitted indoor temperature stands in.
            const float exhaustSide = t.Pl_SecondRun != 0 ? t.Lv_AirPathTemps(d, 5, p, c)
                                                          : t.Lv_InDoorTemp_Min(d, c, p);
            float E = S(1, 1) * R / 100;
            if (S(4, 4) == 0 && S(4, 3) == 0)
                E += (1 - S(4, 2) * S(4, 1) / 10000) * R / 2;
            const float exhaustIn = exhaustSide + E;
            float A = S(1, 1) * R / 100;
            const float Bc = S(1, 2) * R / 100;
            // Two percentages are multiplied, hence 10000: with both 0, half of a 2 K rise is 1 K.
            const float F = S(3, 4) == 0 ? (1 - S(3, 2) * S(3, 1) / 10000) * R / 2 : 0.0f;
            float G = 0;
            if (S(3, 3) == 0)
                A += F;
            else
                G = F;
            // The rises of the supply fan and of the duct ahead of the heat exchanger, each counted once.
            const float supplyIn = t.Lv_IntakeAirTemp(d, p, c) + A + Bc;
            // At 50 % efficiency, 11 °C entering and 21 °C on the exhaust side give 16 °C.
            const float H = supplyIn + static_cast<float>(t.Lv_VerkningsgradClass(d, c)) * (exhaustIn - supplyIn) / 100;
            t.Lv_SupplyAirTemp(d, p, c) = H + G + S(1, 1) * R / 100;
        }
    }

    if (hvac.Kr_DiffrentInAirTemp(1, d) != 0) {
        // Class 20 is 10 °C, so T is 9: a balance temperature of 9 applies the rule, 9.5 clears
        // the mark.
        const float T = static_cast<float>(c) / 2.0f - 1.0f;
        for (std::int16_t p = 1; p <= 2; ++p) {
            if (T >= t.Lv_BalansTemp(d, p - 1, c)) {
                float supply = base(p) + 1.0f;
                if (supply < hvac.Kr_SupplyAirTemp_low(d))
                    supply = hvac.Kr_SupplyAirTemp_low(d);
                t.Lv_SupplyAirTemp(d, p, c) = supply;
                t.Lv_AboveBalance(p - 1, c) = -1;
            } else {
                t.Lv_AboveBalance(p - 1, c) = 0;
            }
        }
    }
}

}  // namespace kr7
