#include "engine/case_balance/case_parts.h"
#include "engine/case_balance/unit_inputs.h"

#include "engine/aggregation/free_heat.h"
#include "engine/aggregation/aggregation_reads.h"
#include "engine/driver/calc_context.h"
#include "engine/hvac/hvac_run.h"
#include "engine/hvac/leakage_loss.h"
#include "engine/hvac/unit_flows.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/base/errors.h"

#include <cmath>

namespace kr7::casebalance {

namespace {

// A switch of the heat-recovery options (0..9) of the current day type; on only at exactly 1.
bool HXFlagOn(const CalcContext& ctx, int k) { return HXFlag(ctx.project, ctx.USERDAY_I, k) == 1.0f; }

// A value of the heat-recovery data of the current day type, numbered flat 0..19.
float HXData(const CalcContext& ctx, int j) { return casebalance::HXData(ctx.project, ctx.USERDAY_I, j); }

// Temperature change of the air in a duct whose three wall paths (outdoor air, ground, a fixed
// temperature) have their switches from firstFlag on and their data from firstData on: outdoor
// coefficient, ground coefficient two further, the fixed path's coefficient and temperature four and
// five further. minFlow keeps the heat-capacity flow above zero.
float DuctRise(const CalcContext& ctx, float flow, float surrounding, float airTemp, int firstFlag, int firstData,
               double minFlow)
{
    const float C = static_cast<float>(double(ctx.project.building.Kr_Totalyta) * flow * hvac::AirHeat / 1000.0 + minFlow);
    float outdoor = 0, ground = 0, fixed = 0;
    if (HXFlagOn(ctx, firstFlag))
        outdoor = (airTemp - surrounding) * HXData(ctx, firstData);
    if (HXFlagOn(ctx, firstFlag + 1))
        ground = (airTemp - ctx.project.building.Kr_Base(3)) * HXData(ctx, firstData + 2);
    if (HXFlagOn(ctx, firstFlag + 2))
        fixed = (airTemp - HXData(ctx, firstData + 5)) * HXData(ctx, firstData + 4);
    return (ground + outdoor + fixed) / C;
}

constexpr std::int16_t SolarCellUnit = 14;

bool DrawsElectricity(std::int16_t heaterNr)
{
    return heaterNr == 13 || heaterNr == 12 || heaterNr == 6 || heaterNr == 2 || heaterNr == 1;
}

}  // namespace

float SupplyDuctRise(const CalcContext& ctx, float flow, float surrounding, float airTemp)
{
    return DuctRise(ctx, flow, surrounding, airTemp, 4, 8, 0.001);
}

float ExhaustDuctRise(const CalcContext& ctx, float flow, float surrounding, float airTemp)
{
    // The exhaust duct counts only while the duct-wall transmission as a whole is switched on.
    if (HXData(ctx, 9) != 1.0f)
        return 0;
    return DuctRise(ctx, flow, surrounding, airTemp, 7, 14, 0.01);
}

void CalcReheatTemp(CalcContext& ctx, float& Tout, std::int16_t cls, std::int16_t dayPart, float flow, float S)
{
    RunTables& t = ctx.tables;
    const std::int16_t U = ctx.USERDAY_I;
    const int p = dayPart, c = cls;
    const float SAT = t.Lv_SupplyAirTemp(U, p, c);
    float& reheat = t.caseBalance.Lv_ReheatTemp(U, p, c);
    if (flow == 0) {
        reheat = SAT;
        return;
    }
    Tout = hvac::ClassTemp(c);

    const double A = ctx.project.building.Kr_Totalyta;
    const double Tex = hvac::ExtractAirTemp(ctx, p, c);
    const double Leak = GetLeakageLoss(ctx, dayPart, Tex, Tout);
    const double C = flow * hvac::AirHeat / 1000.0 * A;
    const double UAt = double(hvac::UA(ctx, 6)) + hvac::UA(ctx, 8);
    const double UAg = hvac::UAGround(ctx);
    const double adjacent = hvac::AdjacentTemp(ctx, p, c);
    const double load = hvac::InternalLoad(ctx, 0, p, c);
    const double offset = double(hvac::BalansTemp(ctx, p, c)) - t.hvac.Lv_BalansTempOffset(U, p, c);
    const double Treq =
        Tex + offset + ((Tex - Tout) * UAt + (Tex - S) * Leak + (Tex - adjacent) * UAg - A * load) / C;
    if (Treq < SAT + 0.1) {
        reheat = SAT;
        return;
    }

    // No reheat while the room of the warmer day part is already above its set level.
    const float E1 = hvac::ExtractAirTemp(ctx, 1, c), E2 = hvac::ExtractAirTemp(ctx, 2, c);
    const float Em1 = hvac::ExtractAirTemp(ctx, -1, c), Em2 = hvac::ExtractAirTemp(ctx, -2, c);
    const float R1 = hvac::RoomSetTemp(ctx, c, 1), R2 = hvac::RoomSetTemp(ctx, c, 2);
    bool noReheat;
    if (E1 > E2)
        noReheat = p == 1 ? E1 > R1 : (p == 2 && Em2 > R2);
    else
        noReheat = p == 2 ? E2 > R2 : (p == 1 && Em1 > R1);
    if (noReheat) {
        reheat = SAT;
        return;
    }

    // No reheat either when the room, left to itself, would stay warmer than the supply air can cool it.
    const double conductance = UAt + Leak + UAg;
    if (conductance == 0)
        throw DivisionByZeroError(QStringLiteral("CalcReheatTemp"));
    const double Tfree = (UAt * Tout + Leak * S + UAg * adjacent + A * load) / conductance;
    const double D = Tfree - Tex;
    const double Qu = hvac::GetUnitFlow(ctx, p, Tout, true);
    const double need = (Tex - SAT) * hvac::AirHeat * Qu / 1000.0 * hvac::ReheatFactor(ctx, p, c);
    if (D > need) {
        reheat = SAT;
        return;
    }
    const float set = hvac::RoomSetTemp(ctx, c, p);
    reheat = Treq > set ? set : static_cast<float>(Treq);
}

void EnvelopeTransmission(const CalcContext& ctx, CaseTransmission& t, std::int16_t dayPart, std::int16_t cls,
                          float dTday, float dTclass, float leakageCoefficient)
{
    const int d = dayPart, c = cls;
    const auto& b = ctx.project.building;
    const auto& Um = ctx.tables.envelopeLoss.Um;
    const double A = b.Kr_Totalyta;
    auto& T = t.TransTable;
    auto set = [&](int part, double loss, double gain) {
        T(1, d, part) = static_cast<float>(loss);
        T(2, d, part) = static_cast<float>(gain);
    };

    // Ground: the room against the space beside the ground construction.
    const float dTg = hvac::ExtractAirTemp(ctx, d, c) - hvac::AdjacentTemp(ctx, d, c);
    if (dTg > 0)
        set(1, double(dTg) * Um.Net_Direction_UA(5) / A, 0);
    else
        set(1, 0, double(dTg) * -double(Um.Net_Direction_UA(5)) / A);

    // Walls and the roof construction follow the class temperature.
    static constexpr int opaqueParts[] = {22, 2, 3, 4, 5};
    for (int k = 0; k < 5; ++k)
        set(opaqueParts[k], double(Um.Net_Direction_UA(k)) * dTclass / A, 0);
    if (dTclass < 0)
        for (int part : opaqueParts) {
            T(2, d, part) = -T(1, d, part);
            T(1, d, part) = 0;
        }

    // Windows, doors, roof windows and leakage follow the outdoor temperature of the day part.
    auto direction = [&](int i) {
        for (int kind = 1; kind <= 2; ++kind)
            T(kind, d, 17 + i) = T(kind, d, 2 + i) + T(kind, d, 7 + i) + T(kind, d, 12 + i);
    };
    if (dTday > 0) {
        t.LeakTable(1, d) = static_cast<float>(double(dTday) * leakageCoefficient / A);
        t.LeakTable(2, d) = 0;
        for (int i = 0; i <= 3; ++i) {
            set(7 + i, double(b.Kr_Window(i, 2)) * b.Kr_Window(i, 0) * dTday / A, 0);
            set(12 + i, double(b.Kr_PortUVal(i)) * b.Kr_PortArea(i) * dTday / A, 0);
            direction(i);
        }
        set(23, double(b.Kr_Roof(6)) * b.Kr_Roof(3) * dTday / A, 0);
    } else {
        t.LeakTable(1, d) = 0;
        t.LeakTable(2, d) = static_cast<float>(-double(leakageCoefficient) * dTday / A);
        for (int i = 0; i <= 3; ++i) {
            set(7 + i, 0, -double(b.Kr_Window(i, 0)) * b.Kr_Window(i, 2) * dTday / A);
            set(12 + i, 0, -double(b.Kr_PortArea(i)) * b.Kr_PortUVal(i) * dTday / A);
            direction(i);
        }
        set(23, 0, -double(b.Kr_Roof(3)) * b.Kr_Roof(6) * dTday / A);
    }

    for (int kind = 1; kind <= 2; ++kind) {
        T(kind, d, 6) = T(kind, d, 2) + T(kind, d, 3) + T(kind, d, 4) + T(kind, d, 5);
        T(kind, d, 11) = T(kind, d, 7) + T(kind, d, 8) + T(kind, d, 9) + T(kind, d, 10);
        T(kind, d, 16) = T(kind, d, 12) + T(kind, d, 13) + T(kind, d, 14) + T(kind, d, 15);
        T(kind, d, 21) = T(kind, d, 17) + T(kind, d, 18) + T(kind, d, 19) + T(kind, d, 20);
        T(kind, d, 24) = T(kind, d, 22) + T(kind, d, 23);
        T(kind, d, 0) = T(kind, d, 21) + T(kind, d, 24) + T(kind, d, 1);
    }
}

SolarCellClass SolarCellClassOf(CalcContext& ctx, std::int16_t cls)
{
    SolarCellClass in;
    in.cls = cls;
    in.W1 = GetClassSolarGain(ctx, 1, cls);
    in.W2 = GetClassSolarGain(ctx, 2, cls);
    in.userEl1 = ClassElUse(ctx, ctx.USERDAY_I, 1, cls);
    in.userEl2 = ClassElUse(ctx, ctx.USERDAY_I, 2, cls);
    in.hours1 = ctx.tables.climateStep.Kv_FikHours(1, cls);
    in.hours2 = ctx.tables.climateStep.Kv_FikHours(2, cls);
    for (std::int16_t p = 1; p <= 2; ++p)
        for (int k = 0; k <= 2; ++k)
            in.userParts[std::size_t(p)][std::size_t(k)] = ClassElUsePart(ctx, ctx.USERDAY_I, p, k, cls);
    return in;
}

double SolarCellDemand::total() const
{
    double sum = 0;
    for (double u : uses)
        sum += u;
    return sum;
}

double SolarCellDemand::left() const
{
    const double d = total() - covered;
    return d < 1e-10 ? 0.0 : d;
}

SolarCellDemand SolarCellDemandOf(const ResultatClass& result, const Primärenergi& PrimEnergi, const SolarCellClass& in,
                                  std::int16_t unit, std::int16_t dayPart)
{
    SolarCellDemand d;
    const std::int16_t c = in.cls;
    const auto p = std::size_t(dayPart == 1 ? 1 : 2);
    // The cooling machines' class grids hold the electric power they draw in the class (W/m² of floor, as
    // the case books it); over the class's hours it is the energy the lighting and machines term is.
    const double hours = dayPart == 1 ? in.hours1 : in.hours2;
    d.uses[CellsAirCooling] = double(result.CoolMachEl()->Energy(dayPart, c)) * hours;
    d.uses[CellsWaterCooling] = double(result.CoolMachWaterEl()->Energy(dayPart, c)) * hours;
    // The lighting, the machines and the extra users; where their parts are not known, all of it as
    // lighting and machines together.
    const double user = dayPart == 1 ? in.userEl1 : in.userEl2;
    const double parts = double(in.userParts[p][0]) + in.userParts[p][1] + in.userParts[p][2];
    if (parts > 0) {
        d.uses[CellsLighting] = in.userParts[p][0] * (user / parts);
        d.uses[CellsMachines] = in.userParts[p][1] * (user / parts);
        d.uses[CellsExtraUsers] = in.userParts[p][2] * (user / parts);
    } else {
        d.uses[CellsLighting] = user;
    }
    // The fans run on the building's electricity as well.
    d.uses[CellsFans] = in.fans[p];
    // The electricity of the electrically driven heat producers counts, wherever they stand in the list:
    // their table holds the power they draw (W/m² of floor) as well.
    for (int l = 1; l <= PrimEnergi.UnitNr; ++l) {
        const auto u = PrimEnergi.Unit(l);
        if (u && DrawsElectricity(u->Heater_Nr))
            d.uses[CellsHeatProducers] += double(u->DayPower(3, dayPart, 0, c)) * hours;
    }
    // What the solar-cell units before this one already cover is not left for it.
    for (int i = 1; i < unit; ++i) {
        const auto u = PrimEnergi.Unit(i);
        if (u && u->Heater_Nr == SolarCellUnit)
            d.covered += u->SolCellEnergy(dayPart, c);
    }
    return d;
}

float UsableSolarCellEnergy(const ResultatClass& result, const Primärenergi& PrimEnergi, const SolarCellClass& in,
                            float production, std::int16_t unit, std::int16_t dayPart, bool limited)
{
    float S = in.W1 + in.W2;
    if (S == 0)
        S = 1;
    const float share = production * (dayPart == 1 ? in.W1 : in.W2) / S;
    return UsableSolarCellPartEnergy(result, PrimEnergi, in, share, unit, dayPart, limited);
}

float UsableSolarCellPartEnergy(const ResultatClass& result, const Primärenergi& PrimEnergi, const SolarCellClass& in,
                                float share, std::int16_t unit, std::int16_t dayPart, bool limited)
{
    if (!limited)
        return share;
    const double demand = SolarCellDemandOf(result, PrimEnergi, in, unit, dayPart).left();
    if (demand <= 0)
        return 0;
    return share / demand > 1 ? static_cast<float>(demand) : share;
}

float UsableSolarCellEnergy(CalcContext& ctx, Primärenergi& PrimEnergi, float production, std::int16_t unit,
                            std::int16_t dayPart, std::int16_t cls, bool limited)
{
    return UsableSolarCellEnergy(ctx.results.CalcResult, PrimEnergi, SolarCellClassOf(ctx, cls), production, unit,
                                 dayPart, limited);
}

void WriteDistributionRow(CalcContext& ctx, std::int16_t cls, const CaseTransmission& t)
{
    if (ctx.keep.Kv_ExportCases == 0)
        return;
    const RunTables& tables = ctx.tables;
    DistributionRow& row = ctx.tables.caseBalance.distribution.rows(cls);
    row.written = true;
    row.Row = static_cast<std::int16_t>(cls - hvac::OutTempMinClass(ctx, 0) + 4);
    const float W[3] = {0, tables.Kv_UseHours(1, cls), tables.Kv_UseHours(2, cls)};

    row.Cells(1) = hvac::ClassTemp(cls);
    // Building parts in the order of the columns: facades, all facades, windows, all windows, doors, all
    // doors, ground, roof construction, roof windows, roof total, total.
    static constexpr int parts[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 22, 23, 24, 0};
    int column = 2;
    for (int part : parts) {
        for (int d = 1; d <= 2; ++d)
            row.Cells(column + d - 1) = t.TransTable(1, d, part) * W[d];
        column += 2;
    }
    const float hotWater = tables.hotWaterPower.Lv_HotWaterPower(0, 0, cls);
    for (int d = 1; d <= 2; ++d) {
        row.Cells(42 + d - 1) = t.LeakTable(1, d) * W[d];
        row.Cells(44 + d - 1) = t.VentLoss(1, d) * W[d];
        row.Cells(46 + d - 1) = W[d] * hotWater;
        row.Cells(48 + d - 1) = W[d];
    }
}

void MonthMeanTemps(CalcContext& ctx)
{
    auto& M = ctx.tables.caseBalance.Lv_MonthMeans;
    for (int m = 1; m <= 12; ++m) {
        for (int col = 1; col <= 2; ++col) {
            const float weight = M(col, 0, m);
            if (weight > 0)
                for (int r = 1; r <= 3; ++r)
                    M(col, r, m) = M(col, r, m) / weight;
        }
        for (int r = 1; r <= 3; ++r)
            M(0, r, m) = (M(2, r, m) * 14.0f + M(1, r, m) * 10.0f) / 24.0f;
    }
}

bool FreeHeatLimitBites(const CalcContext& ctx, float limit)
{
    // The limit is a temperature: it is compared with the temperature of the highest class, which is
    // half the class number.
    return limit < hvac::ClassTemp(hvac::OutTempMaxClass(ctx, 0));
}

void SetGainParts(ResultatClass& result, const GainItems& items, bool withPerson)
{
    auto set = [](FysikalClass& q, float day, float night, float peak) {
        q.setEne(1, day);
        q.setEne(2, night);
        q.setEne(0, q.Ene(1) + q.Ene(2));
        // The peak of the day part stands for the whole day and the night part as well.
        for (int i : {1, 2, 0})
            q.setEff(i, peak);
        for (int i : {0, 1, 2})
            q.setMaxeff(i, peak);
    };
    if (withPerson)
        set(*result.PersonPart(), items.personDay, items.personNight, items.personPeak);
    set(*result.SolarPart(), items.solarDay, items.solarNight, items.solarPeak);
}

void SetGainParts(CalcContext& ctx)
{
    const std::int16_t u = ctx.USERDAY_I;
    GainItems items;
    items.personDay = FreeHeatYear(ctx, u, 4, 1);
    items.personNight = FreeHeatYear(ctx, u, 4, 2);
    items.personPeak = FreeHeatYear(ctx, u, 5, 1);
    items.solarDay = FreeHeatYear(ctx, u, 8, 1);
    items.solarNight = FreeHeatYear(ctx, u, 8, 2);
    items.solarPeak = FreeHeatYear(ctx, u, 9, 1);
    SetGainParts(ctx.results.CalcResult, items, FreeHeatLimitBites(ctx, ctx.project.kr.Kr_FreePersonalHeat));
}

}  // namespace kr7::casebalance
