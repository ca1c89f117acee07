#include "rules/bbr/bbr_check.h"

#include "core/base/errors.h"
#include "model/heatproduction/floor_units.h"
#include "model/regulation/bbr_editions.h"
#include "model/results/resultat.h"

#include <algorithm>

namespace kr7 {

namespace {

using Q = ResultatClass::Quantity;

// The whole-day energy of a quantity as the sum of its two day parts, Wh per m² and year. The result
// set's own whole-day figure stays as the run left it.
float dayEnergy(const ResultatClass& result, Q q)
{
    const FysikalPtr& f = result.quantity(q);
    return f ? f->Ene(1) + f->Ene(2) : 0.0f;
}

void requireArea(float area)
{
    if (!(area > 0.0f))
        throw DivisionByZeroError(QStringLiteral("The heated floor area (Atemp) is 0: the regulation check has no specific energy use"));
}

// A figure of the heat-production model (Wh/m²) as the check's kWh per m² of Atemp.
float kWhPerM2(float whPerM2) { return float(floor_units::kWhPerM2(whPerM2)); }

}  // namespace

float SolarCellPropertyCredit(const ResultatClass& result, const PropertyElectricityWeights& weights,
                              float propertyElectricity)
{
    const FysikalPtr& cells = result.quantity(Q::SolCellPart);
    const float made = cells ? cells->Ene(0) / 1000.0f : 0.0f;
    if (!(propertyElectricity > 0) || !(made > 0))
        return 0.0f;
    const SolarCellSteps* steps = result.solarCellSteps();
    if (!steps || !(steps->cells() > 0))
        return SolarCellCredit(made, propertyElectricity);

    // The result's quantity of each use; the heat producers' electricity is no property electricity.
    static constexpr Q useQuantity[SolarCellUseCount - 1] = {Q::LightPart, Q::AuxPart,    Q::ExtraEl,
                                                             Q::FanPart,   Q::CoolMachEl, Q::CoolMachWaterEl};
    // Property electricity per Wh of each use's steps, by day part: the use's weight times its year figure
    // over the sum of its steps.
    double stepSum[SolarCellUseCount][3] = {};
    steps->forEachStep([&stepSum](int, int p, int, const SolarCellStep& s) {
        for (int k = 0; k < SolarCellUseCount; ++k)
            stepSum[k][p] += s.uses[std::size_t(k)];
    });
    // The credit is the cells' electricity that met property electricity, Wh for Wh: the part of the
    // lighting, machines and extra users that is property electricity, the fans, and all the cooling
    // machines' electricity, whatever weight the view gives it (three times in the check). Weighed first,
    // a cooling machine's electricity would let the users' own electricity raise the credit: the cells left
    // over beside the users' machines would be credited against three times what the cooling machines
    // used, though no more of the cooling machines' electricity was met.
    double perStepWh[SolarCellUseCount][3] = {};
    for (int k = 0; k < SolarCellUseCount - 1; ++k) {
        const FysikalPtr& q = result.quantity(useQuantity[k]);
        const double weight = weights[std::size_t(k)];
        const bool cooling = k == CellsAirCooling || k == CellsWaterCooling;
        const double part = weight > 0 ? (cooling ? 1.0 : std::min(weight, 1.0)) : 0.0;
        for (int p = 1; p <= 2; ++p)
            if (q && stepSum[k][p] > 0)
                perStepWh[k][p] = part * q->Ene(p) / stepSum[k][p];
    }

    double credit = 0;
    steps->forEachStep([&](int, int p, int, const SolarCellStep& s) {
        double property = 0;
        for (int k = 0; k < SolarCellUseCount; ++k)
            property += s.uses[std::size_t(k)] * perStepWh[k][p];
        double building = 0;
        for (int m = 1; m <= 12; ++m)
            building += s.building[std::size_t(m)];
        if (!(property > 0) || !(building > 0))
            return;
        // The property electricity falls in the class's months as the building's electricity does.
        for (int m = 1; m <= 12; ++m) {
            const double inMonth = property * s.building[std::size_t(m)] / building;
            credit += std::max(0.0, std::min(double(s.cells[std::size_t(m)]), inMonth));
        }
    });
    return std::clamp(float(credit / 1000.0), 0.0f, propertyElectricity);
}

float GetLuftflöde(const BbrCheckInputs& in, int kind)
{
    return kind >= 0 && kind <= 3 ? in.averageFlows[std::size_t(kind)] : 0.0f;
}

float GetLuftflöde_DVUT(const BBR_Class& r, const BbrCheckInputs& in)
{
    return r.Luftflöde_DVUT_Auto == 1 ? in.dvutFlow : r.Luftflöde_DVUT_Eget;
}

void CheckEdition(BBR_Class& r, float Kr_Totalyta)
{
    const BBREdition e = r.Versionsdata;
    const int code = r.Byggnads_Kod, zone = r.ZON;
    r.SpecifikEnergi_Max_UtanTillägg = MaxSpecifikaEnergianvändning(e, code, zone);
    r.UM_Max = U_medel(e, code, zone);
    r.UM_Godkänd = r.UM_Ärvärde <= r.UM_Max;
    r.Effekt_MaxInstallerad_UtanTillägg = MaxInstalleradEffekt(e, code, zone);
    r.Luftläckage_Max = Luftläckage(e, code, zone);
    const float flowCoefficient = TilläggFörHögtLuftflöde(e, code, zone);
    const float dvutCoefficient = TilläggFörHögtLuftflöde_DVUT(e, code, zone);
    r.A_Temp_ÖverGräns = Get_A_Temp_ÖverGräns(Kr_Totalyta);
    r.A_Temp_Tillägg = TilläggFörStorArea(e, code, zone) * r.A_Temp_ÖverGräns;
    r.Luftflöde_Övergräns = Get_ÖverLuftflöde(r.Luftflöde_ÄrVärde);
    r.Luftflöde_Tillskott = flowCoefficient * r.Luftflöde_Övergräns;
    r.Luftflöde_DVUT_Övergräns = Get_ÖverLuftflöde(r.Luftflöde_DVUT_ÄrVärde);
    r.Luftflöde_DVUT_tillskott = dvutCoefficient * r.Luftflöde_DVUT_Övergräns * Kr_Totalyta;
    r.Effekt_MaxInstallerad = r.A_Temp_Tillägg + r.Effekt_MaxInstallerad_UtanTillägg + r.Luftflöde_DVUT_tillskott;
    r.Effekt_MaxInstallerad_Godkänd = r.Effekt_ÄrVärde <= r.Effekt_MaxInstallerad ? -1.0f : 0.0f;
    r.SpecifikEnergi_Max = r.Luftflöde_Tillskott + r.SpecifikEnergi_Max_UtanTillägg;
    r.Energi_Ok = r.SpecifikEnergi_ÄrVärde <= r.SpecifikEnergi_Max;
}

void CalcBBR(BBR_Class& r, const BbrCheckInputs& in)
{
    requireArea(in.Kr_Totalyta);
    const float A = in.Kr_Totalyta;
    BBR_Class c = r;  // the record takes the check's values only when the whole check has run

    c.Effekt_ÄrVärde = c.Effekt_MaxInstallerad_Auto == 1 ? in.electricHeatingKW : c.Effekt_MaxInstallerad_Eget;
    // The automatic choices enter this check's building code and zone, not the next one's.
    if (c.ElUppvärmt_Auto == 1) {
        // kW per m² of Atemp in every edition; the newest take the check's own installed power.
        const float power = c.Versionsdata == BBREdition::BBR22 ? c.Effekt_ÄrVärde : in.electricHeatingKW;
        c.ElUppvärmt = float(power / A) > 0.01f ? 1 : 0;
    }
    if (c.NormalStorlek_Auto == 1)
        c.NormalStorlek = A > 50.0f ? 1 : 0;
    if (c.Versionsdata != BBREdition::BBR22)
        c.Zon_Auto = 0;
    else if (c.Zon_Auto == 1 && in.climateZone > 0)
        c.ZON = in.climateZone;

    c.ZON = std::int16_t(std::clamp<int>(c.ZON, 1, c.ZonNr()));
    c.Luftflöde_DVUT_ÄrVärde = GetLuftflöde_DVUT(c, in);
    c.Luftflöde_ÄrVärde = GetLuftflöde(in, c.Luftflöde_Typ);
    c.Byggnads_Index = std::int16_t(std::clamp<int>(c.Byggnads_Index, 0, c.BuildNr() - 1));
    c.Byggnads_Kod = std::int16_t(100 * (c.Byggnads_Index + 1) + 10 * c.NormalStorlek + c.ElUppvärmt);

    auto combined = [&in](int a, int b, int d, int e) { return in.Combined ? in.Combined(a, b, d, e) : 0.0f; };
    c.Värme_Radiator_ÄrVärde = kWhPerM2(combined(0, 1, 0, 3));
    c.Värme_Ventilation_ÄrVärde = kWhPerM2(combined(0, 2, 0, 3));
    c.Värme_Varmvatten_ÄrVärde = kWhPerM2(combined(0, 3, 0, 3));
    c.Värme_ÄrVärde = c.Värme_Radiator_ÄrVärde + c.Värme_Ventilation_ÄrVärde + c.Värme_Varmvatten_ÄrVärde;

    const ResultatClass& res = *in.result;
    // District cooling is held in Wh per m² like the other quantities.
    c.Fjärrkyla_ÄrVärde = dayEnergy(res, Q::CoolDistrict) / 1000.0f;
    c.Fastighetsel_KlylMaskWater_ÄrVärde = dayEnergy(res, Q::CoolMachWaterEl) / 1000.0f * 3.0f;
    c.Fastighetsel_KlylMaskAir_ÄrVärde = dayEnergy(res, Q::CoolMachEl) / 1000.0f * 3.0f;
    c.Fastighetsel_Fläktar_ÄrVärde = dayEnergy(res, Q::FanPart) / 1000.0f;
    const FysikalPtr& cells = res.quantity(Q::SolCellPart);
    c.Solceller_ÄrVärde = cells ? cells->Ene(0) / 1000.0f : 0.0f;

    const float light = dayEnergy(res, Q::LightPart) / 1000.0f;
    const float aux = dayEnergy(res, Q::AuxPart) / 1000.0f;
    const float extra = dayEnergy(res, Q::ExtraEl) / 1000.0f;
    if (c.Fastighetsel_Sort == 1) {
        c.Fastighetsel_Belysning_ÄrVärde = light * c.Fastighetsel_Belysning_Andel / 100.0f;
        c.Fastighetsel_Maskiner_ÄrVärde = aux * c.Fastighetsel_Maskiner_Andel / 100.0f;
        c.Fastighetsel_Extra_ÄrVärde = extra * c.Fastighetsel_Extra_Andel / 100.0f;
    } else {
        c.Fastighetsel_Belysning_ÄrVärde = c.Fastighetsel_Belysning / 1000.0f;
        c.Fastighetsel_Maskiner_ÄrVärde = c.Fastighetsel_Maskiner / 1000.0f;
        c.Fastighetsel_Extra_ÄrVärde = c.Fastighetsel_Extra / 1000.0f;
    }
    c.Brukarel_Belysning_ÄrVärde = std::max(0.0f, light - c.Fastighetsel_Belysning_ÄrVärde);
    c.Brukarel_Maskiner_ÄrVärde = std::max(0.0f, aux - c.Fastighetsel_Maskiner_ÄrVärde);
    c.Brukarel_Extra_ÄrVärde = std::max(0.0f, extra - c.Fastighetsel_Extra_ÄrVärde);
    c.Brukarel_ÄrVärde = c.Brukarel_Belysning_ÄrVärde + c.Brukarel_Maskiner_ÄrVärde + c.Brukarel_Extra_ÄrVärde;
    c.Fastighetsel_ÄrVärde = c.Fastighetsel_KlylMaskWater_ÄrVärde + c.Fastighetsel_KlylMaskAir_ÄrVärde
                             + c.Fastighetsel_Belysning_ÄrVärde + c.Fastighetsel_Maskiner_ÄrVärde
                             + c.Fastighetsel_Fläktar_ÄrVärde + c.Fastighetsel_Extra_ÄrVärde;
    // The heat the solar collectors (heater 10) delivered over the whole day and year. (Energy type 0,
    // which the combined table never fills, would give every building 0.)
    c.Solfångare_ÄrVärde = kWhPerM2(combined(10, 0, 0, 2));
    // The solar cells' electricity lowers the property electricity used at the same time. Where the
    // property electricity is given as fixed figures, each is that part of its use's electricity.
    const auto part = [](float property, float all) { return all > 0 ? property / all : 0.0f; };
    const PropertyElectricityWeights weights = {part(c.Fastighetsel_Belysning_ÄrVärde, light),
                                                part(c.Fastighetsel_Maskiner_ÄrVärde, aux),
                                                part(c.Fastighetsel_Extra_ÄrVärde, extra),
                                                1.0f,
                                                3.0f,
                                                3.0f,
                                                0.0f};
    c.Solceller_Fastighetsel_ÄrVärde = SolarCellPropertyCredit(res, weights, c.Fastighetsel_ÄrVärde);
    c.SpecifikEnergi_ÄrVärde =
        c.Värme_ÄrVärde + c.Fjärrkyla_ÄrVärde + c.Fastighetsel_ÄrVärde - c.Solceller_Fastighetsel_ÄrVärde;
    c.UM_Ärvärde = float(in.UM);
    CheckEdition(c, A);
    r = c;
}

std::int16_t CalcBBR24(BBR24_Class& r, const Array<float, 1>& BBRMinne, const BbrCheckInputs& in)
{
    requireArea(in.Kr_Totalyta);
    auto legacy = [&BBRMinne](int n) { return BBRMinne(n + 1); };
    BBR24_Class c = r;
    static constexpr float versions[] = {15, 16, 19, 20, 21, 22, 24};
    const float edition = legacy(4);
    for (int i = 0; i <= 6; ++i)
        if (edition == float(i))
            c.Version = versions[i];
    // Edition 24 on a chosen Sveby place: the place's zone becomes the choices' zone option (0 the
    // southernmost zone IV, 3 zone I).
    std::int16_t zoneChoice = -1;
    if (edition == 6.0f && in.svebyPlace > 0 && in.climateZone >= 1 && in.climateZone <= 4)
        zoneChoice = std::int16_t(4 - in.climateZone);
    c.UM = 0.001f;
    c.ATempArea = in.Kr_Totalyta;
    auto combined = [&in](int a, int b, int d, int e) { return in.Combined ? in.Combined(a, b, d, e) : 0.0f; };
    c.Radiatorvärme = kWhPerM2(combined(0, 1, 0, 3));
    c.Ventilationsvärme = kWhPerM2(combined(0, 2, 0, 3));
    c.Varmvattenvärme = kWhPerM2(combined(0, 3, 0, 3));
    c.Värme = kWhPerM2(combined(0, 0, 0, 3));
    const ResultatClass& res = *in.result;
    c.Fjärrkyla = dayEnergy(res, Q::CoolDistrict) / 1000.0f;
    c.Fastighetsel_KlylMaskWater = dayEnergy(res, Q::CoolMachWaterEl) / 1000.0f * 3.0f;
    c.Fastighetsel_KlylMaskAir = dayEnergy(res, Q::CoolMachEl) / 1000.0f * 3.0f;
    c.FastighetselAndel_Belysning = legacy(0) / 100.0f;
    c.Fastighetsel_Belysning = *c.FastighetselAndel_Belysning * dayEnergy(res, Q::LightPart) / 1000.0f;
    c.FastighetselAndel_Maskiner = legacy(1) / 100.0f;
    c.Fastighetsel_Maskiner = *c.FastighetselAndel_Maskiner * dayEnergy(res, Q::AuxPart) / 1000.0f;
    c.Fastighetsel_Fläktar = dayEnergy(res, Q::FanPart) / 1000.0f;
    c.ExtraElAnvändare = dayEnergy(res, Q::ExtraEl) / 1000.0f;
    c.Fastighetsel = *c.Fastighetsel_KlylMaskWater + *c.Fastighetsel_KlylMaskAir + *c.Fastighetsel_Belysning
                     + *c.Fastighetsel_Maskiner + *c.Fastighetsel_Fläktar + *c.ExtraElAnvändare;
    c.Solfångare = kWhPerM2(combined(10, 0, 0, 2));
    // All the extra users' electricity is property electricity here, and the cooling machines' three times.
    // The cells' figure beside the specific energy (the Excel export's "Solceller") is what it takes off,
    // as the regulation report's row is: the property electricity the cells met, not all the building
    // used of them.
    const PropertyElectricityWeights weights = {legacy(0) / 100.0f, legacy(1) / 100.0f, 1.0f, 1.0f, 3.0f, 3.0f, 0.0f};
    c.Solceller = SolarCellPropertyCredit(res, weights, *c.Fastighetsel);
    c.SpecifikEnergi = *c.Värme + *c.Fjärrkyla + *c.Fastighetsel - *c.Solceller;
    c.MaxInstEffekt = legacy(3);
    c.Tillägg_Luftflöde = 0.0f;
    c.Tillägg_Area = 0.0f;
    r = c;
    return zoneChoice;
}

}  // namespace kr7
