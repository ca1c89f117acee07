/*
 * Turns an edition number, a building code and a climate zone into requirement limits, read from
 * three constant tables, one for each edition module. ComputeBBRLimits picks the module by number
 * and calls the limit functions, which each hand their own Lookup value to one common lookup. That
 * lookup finds the row for the code and returns the zone's value, or a negative marker when the
 * table has no answer. The tables are never changed after start-up, so calls do not affect one
 * another and may come in any order.
 */
#include "model/regulation/bbr_editions.h"

#include <array>
#include <initializer_list>

namespace kr7 {

namespace {

// One category row of a module: the codes it serves and its values per zone (I..IV).
struct Row {
    // The list only refers to its numbers. They last because the rows are constants at namespace
    // level; a Row built inside a function could not hand its codes on.
    std::initializer_list<int> codes;
    // Zone n is element n - 1. The modules with three zones still fill the fourth element, but
    // lookup refuses zone 4 before it is read.
    std::array<float, 4> energy, um, power, area, flowEnergy, flowPower;
    float leakage;
};

constexpr std::array<float, 4> all(float v) { return {v, v, v, v}; }

// Shared by the three tables, so a change here reaches all the editions at once. The tables copy
// these arrays when they are initialised and therefore stand below them.
const std::array<float, 4> powerBase{5.5f, 5.0f, 4.5f, 4.5f};
const std::array<float, 4> areaBase{0.035f, 0.030f, 0.025f, 0.025f};
const std::array<float, 4> flowPremisesPower{0.030f, 0.026f, 0.022f, 0.022f};

// Each code has a row of its own here, since size and heating both matter. 9999 stands for no
// limit, as in the rows for buildings of at most 50 m².
const Row bbr22[] = {
    {{100}, all(9999), all(0.33f), all(9999), all(0), all(0), all(0), 0.6f},
    {{101}, all(9999), all(0.33f), all(9999), all(0), all(0), all(0), 0.6f},
    {{110}, {130, 110, 90, 80}, all(0.40f), powerBase, areaBase, all(0), all(0), 0.6f},
    {{111}, {95, 75, 55, 50}, all(0.40f), powerBase, areaBase, all(0), all(0), 0.6f},
    {{200}, {125, 110, 90, 80}, all(0.40f), powerBase, areaBase, all(0), all(0), 0.6f},
    {{201}, {90, 70, 55, 50}, all(0.40f), powerBase, areaBase, all(0), all(0), 9.25f},
    {{210}, {115, 100, 80, 75}, all(0.40f), powerBase, areaBase, all(0), all(0), 9.25f},
    {{211}, {85, 65, 50, 45}, all(0.40f), powerBase, areaBase, all(0), all(0), 9.25f},
    {{300}, {125, 110, 90, 80}, all(0.40f), powerBase, areaBase, {110, 90, 70, 70}, flowPremisesPower, 9.25f},
    {{301}, {95, 75, 55, 50}, all(0.40f), powerBase, areaBase, {65, 55, 45, 45}, flowPremisesPower, 9.25f},
    {{310}, {105, 90, 70, 65}, all(0.60f), powerBase, areaBase, {110, 90, 70, 70}, flowPremisesPower, 9.25f},
    {{311}, {85, 65, 50, 45}, all(0.60f), powerBase, areaBase, {65, 55, 45, 45}, flowPremisesPower, 9.25f},
};

// The size flag makes no difference in these editions, so codes such as 100 and 110 share a row,
// and the first two building types share their values as well.
const Row bbr19[] = {
    {{100, 110, 200, 210}, {130, 110, 90, 0}, all(0.40f), powerBase, areaBase, all(0), all(0), -9999},
    {{101, 111, 201, 211}, {95, 75, 55, 0}, all(0.40f), powerBase, areaBase, all(0), all(0), -9999},
    {{300, 310}, {120, 100, 80, 0}, all(0.60f), powerBase, areaBase, {110, 90, 70, 0}, flowPremisesPower, -9999},
    {{301, 311}, {95, 75, 55, 0}, all(0.60f), powerBase, areaBase, {65, 55, 45, 0}, flowPremisesPower, -9999},
};

// Type 2 is premises in this module and so carries the flow additions, which the other two modules
// give to type 3. Codes from 300 have no row.
const Row bbr16[] = {
    {{100, 110}, {150, 130, 110, 0}, all(0.50f), powerBase, areaBase, all(0), all(0), -9999},
    {{101, 111}, {95, 75, 55, 0}, all(0.40f), powerBase, areaBase, all(0), all(0), -9999},
    {{200, 210}, {130, 110, 90, 0}, all(0.70f), powerBase, areaBase, {110, 90, 70, 0}, flowPremisesPower, -9999},
    {{201, 211}, {95, 75, 55, 0}, all(0.60f), powerBase, areaBase, {65, 55, 45, 0}, flowPremisesPower, -9999},
};

enum class Lookup { Energy, Um, Power, Area, FlowPower, FlowEnergy, Leakage };

// Returns a pointer into a constant table, or null when no row lists the code. No code occurs
// twice within a table, so the order of the rows does not matter.
const Row* findRow(BBREdition edition, int code)
{
    // A generic lambda, because the tables differ in length and each has to arrive as an array for
    // the loop to know its end.
    auto search = [code](const auto& rows) -> const Row* {
        for (const Row& r : rows)
            for (int c : r.codes)
                if (c == code)
                    return &r;
        return nullptr;
    };
    switch (edition) {
    case BBREdition::BBR16: return search(bbr16);
    case BBREdition::BBR19: return search(bbr19);
    case BBREdition::BBR22: break;
    }
    return search(bbr22);
}

// Builds the negative answer so that code and zone can be recognised in it: code 105 in zone 1 for
// BBR22 energy gives -(1050 + 1000 + 1) = -2051.
float marker(BBREdition edition, Lookup what, int code, int zone)
{
    int K = 0;
    if (edition == BBREdition::BBR22) {
        K = 2000;
        // Codes 100 and 101 with a zone outside 1 to 4 get the larger constant: code 100 in zone 5
        // gives -(1000 + 10000 + 5) = -11005.
        if (what == Lookup::Energy)
            K = ((code == 100 || code == 101) && (zone < 1 || zone > 4)) ? 10000 : 1000;
    } else {
        // The older modules use a different constant for each kind of value: U value, code 110,
        // zone 4 gives -(1100 + 200 + 4) = -1304.
        switch (what) {
        case Lookup::Energy: K = 100; break;
        case Lookup::Um: K = 200; break;
        case Lookup::Power: K = 300; break;
        case Lookup::Area: K = 400; break;
        case Lookup::FlowPower: K = 500; break;
        case Lookup::FlowEnergy: K = 600; break;
        case Lookup::Leakage: return -9999;
        }
    }
    return -float(10 * code + K + zone);
}

float lookup(BBREdition edition, Lookup what, int code, int zone)
{
    const Row* row = findRow(edition, code);
    // The older modules have no leakage requirement, so the answer is the same for every code and
    // zone, even one without a row.
    if (edition != BBREdition::BBR22 && what == Lookup::Leakage)
        return -9999;
    // Has to come before the row is used: it catches the null pointer and keeps the index below
    // within the four elements. It also applies to leakage, which itself does not vary by zone.
    if (!row || zone < 1 || zone > ZonNr(edition))
        return marker(edition, what, code, zone);
    const int z = zone - 1;
    switch (what) {
    case Lookup::Energy: return row->energy[z];
    case Lookup::Um: return row->um[z];
    case Lookup::Power: return row->power[z];
    case Lookup::Area: return row->area[z];
    case Lookup::FlowPower: return row->flowPower[z];
    case Lookup::FlowEnergy: return row->flowEnergy[z];
    case Lookup::Leakage: return row->leakage;
    }
    return 0;
}

}  // namespace

// There is no lower or upper limit: 15 gives BBR16 and 25 gives BBR22.
BBREdition BBREditionFor(int version)
{
    if (version <= 18)
        return BBREdition::BBR16;
    if (version <= 21)
        return BBREdition::BBR19;
    return BBREdition::BBR22;
}

int ZonNr(BBREdition edition)
{
    return edition == BBREdition::BBR22 ? 4 : 3;
}

QString ZonNamn(BBREdition edition, int zone)
{
    static const char* const names[] = {"I", "II", "III", "IV"};
    if (zone >= 1 && zone <= ZonNr(edition))
        return QString::fromLatin1(names[zone - 1]);
    return QStringLiteral("klimatzon:%1").arg(zone);
}

int BuildNr(BBREdition edition)
{
    return edition == BBREdition::BBR16 ? 2 : 3;
}

// The same number can mean different things: type 2 is "Lokal" in BBR16 but "Flerbostadshus" in
// the later modules.
QString BuildNamn(BBREdition edition, int type)
{
    if (edition == BBREdition::BBR16) {
        if (type == 1)
            return QStringLiteral("Bostad");
        if (type == 2)
            return QStringLiteral("Lokal");
    } else {
        if (type == 1)
            return QStringLiteral("Småhus");
        if (type == 2)
            return QStringLiteral("Flerbostadshus");
        if (type == 3)
            return QStringLiteral("Lokal");
    }
    return QStringLiteral("Byggnadstyp:%1").arg(type);
}

float MaxSpecifikaEnergianvändning(BBREdition e, int code, int zone) { return lookup(e, Lookup::Energy, code, zone); }
float TilläggFörHögtLuftflöde(BBREdition e, int code, int zone) { return lookup(e, Lookup::FlowEnergy, code, zone); }
float MaxInstalleradEffekt(BBREdition e, int code, int zone) { return lookup(e, Lookup::Power, code, zone); }
float TilläggFörStorArea(BBREdition e, int code, int zone) { return lookup(e, Lookup::Area, code, zone); }
float TilläggFörHögtLuftflöde_DVUT(BBREdition e, int code, int zone) { return lookup(e, Lookup::FlowPower, code, zone); }
float U_medel(BBREdition e, int code, int zone) { return lookup(e, Lookup::Um, code, zone); }
float Luftläckage(BBREdition e, int code, int zone) { return lookup(e, Lookup::Leakage, code, zone); }

// A flow of 0.5 counts as 0.15, while 1.2 would give 0.85 and is held at 0.65, which is reached at
// a flow of 1.0.
float Get_ÖverLuftflöde(float q)
{
    if (q <= 0.35f)
        return 0;
    const float over = q - 0.35f;
    return over > 0.65f ? 0.65f : over;
}

float Get_A_Temp_ÖverGräns(float A)
{
    return A > 130 ? A - 130 : 0;
}

// Position 2, not larger than 50 m², with electric heating gives 300 + 0 + 1 = 301. The flags must
// be 0 or 1, or they spill into the neighbouring digits.
int BBRBuildingCode(int buildingPosition, int largerThan50, int electric)
{
    return (buildingPosition + 1) * 100 + largerThan50 * 10 + electric;
}

BBRLimitValues ComputeBBRLimits(int version, int code, int zone, float airFlow, float dvutFlow, float area)
{
    const BBREdition e = BBREditionFor(version);
    BBRLimitValues v;
    v.energy = MaxSpecifikaEnergianvändning(e, code, zone);
    // The product is rounded to a Single before it is added. With a factor of 70 and a flow of
    // 0.45 the addition is 70 × 0.10 = 7.
    v.energyFlowAddition = float(TilläggFörHögtLuftflöde(e, code, zone) * Get_ÖverLuftflöde(airFlow));
    v.energyTotal = v.energyFlowAddition + v.energy;
    v.power = MaxInstalleradEffekt(e, code, zone);
    v.powerAreaAddition = float(TilläggFörStorArea(e, code, zone) * Get_A_Temp_ÖverGräns(area));
    // Rounded once per m² and again after the area: 0.030 × 0.65 = 0.0195, times 1000 m² gives
    // 19.5 kW. The whole area counts here, not just the part above 130 m².
    v.powerFlowAddition = float(float(TilläggFörHögtLuftflöde_DVUT(e, code, zone) * Get_ÖverLuftflöde(dvutFlow)) * area);
    v.powerTotal = v.powerAreaAddition + v.power + v.powerFlowAddition;
    v.um = U_medel(e, code, zone);
    return v;
}

}  // namespace kr7
