#include "project/services/project_scale.h"

#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"

#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"

#include <QLocale>

#include <cmath>
#include <set>

namespace kr7 {

namespace {

// The air-flow display units that hold a flow of the whole building (l/s, l/min, m³/s, m³/min, m³/h,
// cfm); the others are per m² of floor, air changes or a share of the necessary flow.
bool WholeBuildingAirFlowUnit(std::int16_t sort)
{
    switch (sort) {
    case 3: case 4: case 5: case 6: case 7: case 10: return true;
    default: return false;
    }
}

// A typed number times the factor, written with the decimal sign the text had.
QString ScaledNumberText(const QString& text, double factor)
{
    const bool comma = text.contains(QLatin1Char(','));
    QString t = PlainText(DynamicValue(static_cast<float>(NumValueSimple(text) * factor)), QLocale::c());
    if (comma)
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

void ScaleBridges(envelope::UmClass& um, double factor)
{
    // Meas 0 counts pieces (of an area, a length or a point) per direction; 1 counts them per m² of the
    // direction's facade, which the facades' own scaling carries.
    const auto times = [factor](float v) { return static_cast<float>(v * factor); };
    for (int i = 1; i <= um.Area_Bridge_Nr(); ++i)
        if (um.Area_Bridge_Meas(i) == 0)
            for (int d = 0; d <= 5; ++d)
                um.setArea_Bridge_NumberPerDirection(d, i, times(um.Area_Bridge_NumberPerDirection(d, i)));
    for (int i = 1; i <= um.Length_Bridge_Nr(); ++i)
        if (um.Length_Bridge_Meas(i) == 0)
            for (int d = 0; d <= 5; ++d)
                um.setLength_Bridge_NumberPerDirection(d, i, times(um.Length_Bridge_NumberPerDirection(d, i)));
    for (int i = 1; i <= um.Point_Bridge_Nr(); ++i)
        if (um.Point_Bridge_Meas(i) == 0)
            for (int d = 0; d <= 5; ++d)
                um.setPoint_Bridge_NumberPerDirection(d, i, times(um.Point_Bridge_NumberPerDirection(d, i)));
}

}  // namespace

bool ScaleProject(ProjectModel& p, double F)
{
    if (!std::isfinite(F) || !(F > 0))
        return false;
    const auto times = [F](float& v) { v = static_cast<float>(v * F); };

    // The building's surfaces and size.
    auto& b = p.building;
    times(b.Kr_Totalyta);
    times(b.Kr_VOLYM);
    for (int i : {0, 1, 2})
        times(b.Kr_Floor(i));
    for (int i = 0; i <= 3; ++i)
        times(b.Kr_Wall(i, 0));
    for (int i = 0; i <= 4; ++i)
        times(b.Kr_Window(i, 0));
    times(b.Kr_Roof(0));
    times(b.Kr_Roof(3));
    times(b.Kr_Base(0));
    for (int i = 0; i <= 5; ++i)
        times(b.Kr_PortArea(i));
    auto& k = p.kr;
    times(k.Kr_TotalOmgivningsyta);
    times(k.Kr_CellarWall(0));
    times(k.Kr_CellarWall(1));

    ScaleBridges(p.envelope.Um, F);
    auto& shield = p.envelope.ProjectEnvelope;
    auto wallPart = [&](envelope::WallPart_Class& w) {
        for (float* v : {&w.Area, &w.UA, &w.UA_In, &w.SolarArea, &w.WallArea, &w.WindowArea})
            times(*v);
    };
    wallPart(shield.ROOF);
    for (int i = 1; i <= shield.NrOfWall(); ++i)
        wallPart(shield.Wall(i));
    auto& base = shield.Base;
    times(base.GroundSlab.Area);
    times(base.GroundSlab.UA);
    for (envelope::Area_Class* a : {&base.Basement.Outdoor, &base.Basement.BuildingZon, &base.Basement.Ground,
                                    &base.Basement.GroundSlab}) {
        times(a->Area);
        times(a->UA);
    }
    p.envelope.ProjectAttachedSpace.Scale(F);
    p.envelope.renewSimpleFacades(b);

    // Air flows typed in a unit of the whole building: the flow per m² (what the calculation reads)
    // stays, the typed number grows with the building.
    auto& h = p.hvac;
    for (int d = 1; d <= 2; ++d) {
        for (int i = 0; i <= 12; ++i)
            if (WholeBuildingAirFlowUnit(h.Kr_FlowExcSort(d, i)))
                h.Kr_FlowExcData(d, i) = ScaledNumberText(h.Kr_FlowExcData(d, i), F);
        times(h.Kr_MaxCoolingPower(d));  // kW
    }

    // Persons typed as a number of persons (not per m²).
    if (k.Lv_PersonAntal == 1)
        for (int d = 1; d <= 2; ++d)
            for (int part = 1; part <= 2; ++part)
                for (int s = 1; s <= 2; ++s)
                    for (int r = 0; r <= 100; ++r)
                        times(p.lv.Lv_Load(d, 5, part, s, r));

    // The extra electricity users: as many again, with their power (kW) in step.
    for (int i = 0; i <= 100; ++i) {
        times(k.Kr_ExtraEl(i).Antal);
        times(k.Kr_ExtraEl(i).Effekt);
    }

    // Hot water: the profile is per m² (its sizing inputs are the building's); the detailed model's use
    // is per m² only when typed in kWh/m².
    times(p.QVV.Area);
    times(p.QVV.Lägenh);
    times(p.QVV.Normfl);
    times(p.QVV.PowerTot);
    auto& w = p.HotWater;
    if (w.ConsumeSort != 1)
        times(w.Consume);
    for (float* v : {&w.Volume, &w.VolumeAuto, &w.UA, &w.MaxFlow, &w.HeatBalance_i, &w.HeatBalance_o,
                     &w.VVSLossis_i, &w.VVSLossis_o, &w.DimEffekt, &w.VVC_Power, &w.VVC_PowerToWater,
                     &w.Annly_Power})
        times(*v);

    // The locked design power: column 1 of each matrix is kW of the building, column 0 W/m².
    auto& dp = p.designPower;
    times(dp.Kr_DimUA);
    for (auto* m : {&dp.Kr_DimOwnGain, &dp.Kr_DimBuildingPower, &dp.Kr_DimBuildingHeat, &dp.Kr_DimVentPower,
                    &dp.Kr_DimRecoveryPower})
        for (int part = 0; part <= 1; ++part)
            times((*m)(part, 1));

    // Production units (a unit standing in two places is scaled once).
    std::set<const PrimärEnergiUnits*> done;
    for (int i = 0; i <= Primärenergi::MaxUnits; ++i) {
        const std::shared_ptr<PrimärEnergiUnits> u = p.heatProduction.Unit(i);
        if (!u || !done.insert(u.get()).second)
            continue;
        for (float* v : {&u->LimitedPower, &u->LimitedPowerTemp, &u->LimetedSourcePowerValue,
                         &u->LimetedSourcePowerValue_v, &u->LimetedSourcePowerValue_s, &u->SolarArea,
                         &u->SolarMediaMass, &u->SolarCirkPumpCap, &u->CapitalCost})
            times(*v);
        // Storage volumes per use in litres; -3 in place -1 gives them in litres per kW instead.
        if (u->StorageTankVolume(-1) != -3.0f)
            for (int t = 1; t <= 3; ++t)
                times(u->StorageTankVolume(t));
    }

    // Economy: amounts of money and energy of the building; prices per unit stay.
    times(p.KalkylInst.kostnadt);
    times(p.KalkylInst.InvestCost);
    auto& r = p.RefKalkyl;
    for (float* v : {&r.värmemängd, &r.elmängd, &r.kylmängd, &r.Mantinence, &r.Investment})
        times(*v);
    for (int i = 0; i <= 3; ++i)
        times(r.Kost(i));
    return true;
}

}  // namespace kr7
