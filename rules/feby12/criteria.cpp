#include "rules/feby12/criteria.h"

#include "core/base/errors.h"
#include "core/numbers/number_format.h"
#include "engine/driver/run_tables.h"
#include "model/project/project_model.h"

#include <algorithm>
#include <cmath>

namespace kr7::feby12 {

namespace {

// Air: density 1.293 kg/m³ times heat capacity 1.01 kJ/(kg·K) turns a flow in l/s into W/K.
constexpr float AirHeat = 1.01f * 1.293f;
// The extract-air temperature the heat-recovery efficiency is measured against, °C.
constexpr float ExtractTemp = 21.0f;

QString SingleText(float v) { return PlainText(DynamicValue(v)); }

}  // namespace

// ---- The station table ----

int GetIndex(const FEBY12_class& table, const QString& TestOrt, double latitude, double longitude)
{
    const int count = table.DUT_Antal;
    const QString wanted = TestOrt.toLower();
    for (int i = 1; i <= count; ++i)
        if (table.DUT_ORT(i).toLower() == wanted)
            return i;
    int nearest = 1;
    float best = 0;
    for (int i = 1; i <= count; ++i) {
        const double dLat = double(table.Latitude(i)) - latitude;
        const double dLon = double(table.Longitude(i)) - longitude;
        const float distance = float(std::sqrt(dLat * dLat + dLon * dLon));
        if (i == 1 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

QString ValInfo(const FEBY12_class& table, int station)
{
    if (station < 1 || station > table.DUT_Antal)
        return QStringLiteral("Ingen info för ") + QString::number(station);
    return SingleText(table.DUT_DUT(station, 1)) + QStringLiteral(" till ") + SingleText(table.DUT_DUT(station, 12))
        + QStringLiteral(" °C");
}

FEBY12SiteLink PlaceSiteLink(const FEBY12_class& table, const QString& name, double latitude, double longitudeEast,
                             int zone)
{
    // The station table holds its longitudes west-negative.
    const int station = GetIndex(table, name, latitude, -longitudeEast);
    const std::int16_t z = zone >= 1 ? std::int16_t(std::min(zone, 3)) : std::int16_t(0);
    return {true, std::int16_t(station), z};
}

std::optional<HeatingType> HeatingTypeOf(const RunFigures& run)
{
    if (!run.heat)
        return std::nullopt;
    const float electricity = ProductionBought(Carrier::Electricity, run);
    if (!(electricity > 0))
        return std::nullopt;
    const float others = ProductionBought(Carrier::DistrictHeating, run) + ProductionBought(Carrier::OtherFuels, run);
    HeatingType t;
    t.mixed = others > 0;
    t.electric = !t.mixed;
    return t;
}

// ---- Inputs ----

CriteriaInputs CriteriaInputsOf(const ProjectModel& project, const RunTables* run, RunFigures figures,
                                std::optional<float> bridgeUA, FEBY12SiteLink site)
{
    CriteriaInputs in;
    const auto& b = project.building;
    in.Kr_Totalyta = b.Kr_Totalyta;
    in.Kr_VOLYM = b.Kr_VOLYM;
    in.Kr_Leaking = b.Kr_Leaking;
    in.envelopeArea = b.Kr_Wall(0, 0) + b.Kr_Wall(1, 0) + b.Kr_Wall(2, 0) + b.Kr_Wall(3, 0) + b.Kr_Roof(0) + b.Kr_Base(0);
    in.bridgeUA = bridgeUA;
    in.weekSplit = project.kr.USERDAY == 1 || project.kr.HVACDAY == 1;
    in.site = site;
    in.run = figures;
    if (run) {
        in.airFlow = &run->Lv_AirFlowCase;
        in.exhaustTemp = &run->Lv_ExhaustTemp3;
        for (int p = 0; p <= 2; ++p) {
            in.lowestTemp[p] = run->climateStep.Kv_MinTempReal(p);
            in.lowestClass[p] = run->climateStep.Kv_MinTempClassReal(p);
            // The cases were calculated over the classes of the damped distribution, which a heavy
            // building narrows: below its lowest class the case tables hold nothing. The coldest case
            // calculated stands for the coldest hours then.
            const int computed = run->Kv_MinTempClass(p);
            if (computed > in.lowestClass[p]) {
                in.lowestClass[p] = computed;
                in.lowestTemp[p] = computed / 2.0f;
            }
        }
    }
    return in;
}

// ---- The criteria ----

std::int16_t Criteria::Ort() const
{
    if (r_.Ort_Auto != 1)
        return r_.Ort_;
    return in_.site.found ? in_.site.FEBY_Index : std::int16_t(0);
}

std::int16_t Criteria::Klimatzon() const
{
    if (r_.Klimatzon_Auto != 1)
        return r_.Klimatzon_;
    return in_.site.found ? in_.site.BBR19Zon : std::int16_t(0);
}

float Criteria::DVUT_12() const
{
    if (r_.DVUT_12_Auto != 1)
        return r_.DVUT_12_;
    return in_.site.found ? t_.DUT_DUT(in_.site.FEBY_Index, 12) : 0.0f;
}

float Criteria::UM() const { return r_.UM_Auto == 1 ? in_.bridgeUA.value_or(-1.0f) : r_.UM_; }

float Criteria::Aomslut() const { return r_.AOMSLUT_Auto == 1 ? in_.envelopeArea : r_.AOMSLUT_; }

float Criteria::LäckageFlöde() const
{
    return r_.LäckageFlöde_Auto == 1 ? in_.Kr_VOLYM * in_.Kr_Leaking / 3.6f : r_.LäckageFlöde_;
}

float Criteria::weekly(const std::function<float(int, int)>& f) const
{
    if (in_.weekSplit)
        return (f(1, 1) * 10 * 5 + f(2, 1) * 10 * 2 + f(1, 2) * 14 * 5 + f(2, 2) * 14 * 2) / 24 / 7;
    return (f(1, 1) * 10 + f(1, 2) * 14) / 24;
}

namespace {

float AirFlowAt(const CriteriaInputs& in, int dayType, int part)
{
    const int c = in.lowestClass[part];
    if (!in.airFlow || c < -100 || c > 100)
        return 0;
    return (*in.airFlow)(dayType, part, c);
}

}  // namespace

float Criteria::VentilationsFlöde() const
{
    if (r_.VentilationsFlöde_Auto != 1)
        return r_.VentilationsFlöde_;
    return weekly([this](int w, int p) { return AirFlowAt(in_, w, p); }) * in_.Kr_Totalyta;
}

float Criteria::Efficiency(int dayType, int part, float T, int cls) const
{
    if (std::fabs(ExtractTemp - T) < 0.0001f)
        return 1;
    if (!in_.exhaustTemp || cls < -100 || cls > 100)
        return 0;
    const float h = 1 - ((*in_.exhaustTemp)(dayType, part, cls) - T) / (ExtractTemp - T);
    return h > 1 ? 1.0f : (h < 0 ? 0.0f : h);
}

float Criteria::EPart(int dayType, int part) const
{
    return Efficiency(dayType, part, in_.lowestTemp[part], in_.lowestClass[part]);
}

float Criteria::VentilationsEfficiency() const
{
    if (r_.VentilationsEfficiency_Auto != 1)
        return r_.VentilationsEfficiency_;
    return weekly([this](int w, int p) { return EPart(w, p); });
}

float Criteria::PCDQ(int dayType, int part) const
{
    return (1 - EPart(dayType, part)) * AirFlowAt(in_, dayType, part) * AirHeat * in_.Kr_Totalyta;
}

float Criteria::Qvent() const
{
    // While both are worked out from the calculation, each case counts with its own flow and efficiency;
    // a flow or an efficiency the user gave counts as given.
    if (r_.VentilationsFlöde_Auto == 1 && r_.VentilationsEfficiency_Auto == 1)
        return weekly([this](int w, int p) { return PCDQ(w, p); });
    return (1 - VentilationsEfficiency()) * VentilationsFlöde() * AirHeat;
}

std::optional<float> Criteria::QLäck() const
{
    // The leakage of the envelope under wind and stack effect (ISO 13789, as the FEBY12 criteria take
    // it): e q / (1 + f/e (d/q)²) with q the leakage flow of the whole envelope, l/s, and d the
    // unbalanced ventilation flow.
    const float e = r_.Koefficient_E, f = r_.Koefficient_F, d = r_.OBalans_LäckageFlöde;
    const float q = LäckageFlöde();
    if (e == 0)
        return std::nullopt;
    if (d == 0)
        return e * q;
    if (q == 0)
        return std::nullopt;
    const float ratio = d / q;
    return e * q / (1 + f / e * ratio * ratio);
}

std::optional<float> Criteria::QLäck_Energy() const
{
    const std::optional<float> q = QLäck();
    if (!q)
        return std::nullopt;
    return *q * AirHeat;
}

std::optional<float> Criteria::Ht() const
{
    const std::optional<float> leak = QLäck_Energy();
    const float um = UM();
    if (!leak || um < 0)
        return std::nullopt;
    return Aomslut() * um + *leak + Qvent();
}

std::optional<float> Criteria::VFTdvut() const
{
    const std::optional<float> ht = Ht();
    const float dvut = DVUT_12();
    // Without a floor area, a station or its temperature there is no heat-loss number to judge.
    if (!ht || !(in_.Kr_Totalyta > 0) || dvut <= -999 || (r_.DVUT_12_Auto == 1 && !in_.site.found))
        return std::nullopt;
    return (ExtractTemp - dvut) * *ht / in_.Kr_Totalyta;
}

// A limit that has no value starts from its mark: -999 for the heat-loss limit of a zone outside 1..3,
// -9999 for the energy limit of such a zone. The allowances are added to whatever the zone gave, the
// mark too; only a style other than the two replaces the figure by -9999, after which the energy limit
// still takes its area allowance.
constexpr float NoZoneLimit = -999;
constexpr float NoLimit = -9999;

float Criteria::Krav_Värmeförlusttal() const
{
    float v;
    if (r_.CalcMethod_I != 0) {
        v = 12.3f - 0.0227f * t_.DUT_DUT(Ort(), 12);
    } else {
        switch (Klimatzon()) {
        case 1: v = 17; break;
        case 2: v = 16; break;
        case 3: v = 15; break;
        default: v = NoZoneLimit; break;
        }
    }
    if (in_.Kr_Totalyta > 400)
        v += 2;
    if (r_.Verksamhetstid > 60)
        v += 0.04f * (r_.Verksamhetstid - 60);
    if (r_.Style == QStringLiteral("MiniEnergihus"))
        v += 5;
    else if (r_.Style != QStringLiteral("Passivhus"))
        v = NoLimit;
    return v;
}

float Criteria::Krav_MaxElFörbrukning() const
{
    struct Row {
        float zone[3];
        float mini;
        float area;
    };
    const Row mixed{{73, 68, 63}, 20, 5};
    const Row electric{{29, 27, 25}, 8, 2};
    const Row other{{58, 54, 50}, 20, 5};
    const Row& row = r_.Blandade == 1 ? mixed : (r_.El_värmd == 1 ? electric : other);
    const int zone = Klimatzon();
    float v = zone >= 1 && zone <= 3 ? row.zone[zone - 1] : NoLimit;
    if (r_.Style == QStringLiteral("MiniEnergihus"))
        v += row.mini;
    else if (r_.Style != QStringLiteral("Passivhus"))
        v = NoLimit;
    if (in_.Kr_Totalyta > 400)
        v += row.area;
    return v;
}

float Criteria::E_el() const { return r_.E_el_Auto != 0 ? DeliveredEnergy(Carrier::Electricity, in_.run) : r_.E_el_; }

float Criteria::E_ö() const { return r_.E_ö_Auto != 0 ? DeliveredEnergy(Carrier::OtherFuels, in_.run) : r_.E_ö_; }

float Criteria::E_fjv() const
{
    return r_.E_fjv_Auto != 0 ? DeliveredEnergy(Carrier::DistrictHeating, in_.run) : r_.E_fjv_;
}

float Criteria::SumEnergy() const
{
    if (r_.El_värmd == 1)
        return E_el();
    if (r_.Blandade == 1)
        return 0.8f * E_fjv() + 2.5f * E_el() + E_ö() + 0.4f * E_kyla();
    return E_fjv();
}

void SetSumEnergy(FEBY12_PAM_Class& record, const FEBY12_class& table, const CriteriaInputs& in)
{
    record.E_sum_ = Criteria(table, record, in).SumEnergy();
}

void KeepAutomaticValues(FEBY12_PAM_Class& record, const FEBY12_class& table, const CriteriaInputs& in)
{
    const Criteria cr(table, record, in);
    FEBY12_PAM_Class& r = record;
    // Read first, then stored: every figure is worked out from the record as it was.
    const std::int16_t ort = cr.Ort(), zone = cr.Klimatzon();
    const float dvut = cr.DVUT_12(), flow = cr.VentilationsFlöde(), eff = cr.VentilationsEfficiency();
    const float el = cr.E_el(), fuels = cr.E_ö(), district = cr.E_fjv();
    if (r.Ort_Auto == 1)
        r.Ort_ = ort;
    if (r.Klimatzon_Auto == 1)
        r.Klimatzon_ = zone;
    if (r.DVUT_12_Auto == 1)
        r.DVUT_12_ = dvut;
    if (r.VentilationsFlöde_Auto == 1)
        r.VentilationsFlöde_ = flow;
    if (r.VentilationsEfficiency_Auto == 1)
        r.VentilationsEfficiency_ = eff;
    if (r.E_el_Auto != 0)
        r.E_el_ = el;
    if (r.E_ö_Auto != 0)
        r.E_ö_ = fuels;
    if (r.E_fjv_Auto != 0)
        r.E_fjv_ = district;
}

void CopyOf(FEBY12_PAM_Class& target, const FEBY12_PAM_Class& source, const FEBY12_class& table,
            const CriteriaInputs& in)
{
    const Criteria cr(table, source, in);
    const std::int16_t ort = cr.Ort(), zone = cr.Klimatzon();
    const float dvut = cr.DVUT_12();
    target = source;
    target.Ort_ = ort;
    target.Ort_Auto = 0;
    target.Klimatzon_ = zone;
    target.Klimatzon_Auto = 0;
    target.DVUT_12_ = dvut;
    target.DVUT_12_Auto = 0;
}

}  // namespace kr7::feby12
