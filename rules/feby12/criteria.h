// The FEBY12 criteria of a passive house or a mini-energy house worked out from one calculation record
// (FEBY12_PAM_Class), the project and the last calculation: the design outdoor temperature of the site's
// station, the building's heat-loss number at that temperature (VFTdvut) against its limit, and the
// weighted delivered energy against its limit. A record's automatic inputs (flag _Auto at 1) are worked
// out here from the inputs in use, never written into the record, so a reading is the same whatever was
// read before.
//
// A figure that cannot be formed (no leakage coefficient, no floor area, no station) is no value
// (std::nullopt) rather than a number that would read as a verdict. The limits start from their own
// no-value numbers, -999 (heat loss) or -9999 (energy) for a zone outside 1..3, and take the allowances
// on top; an unknown style gives -9999 (plus the energy limit's area allowance).
#pragma once

#include "core/base/array.h"
#include "model/passivehouse/feby12.h"
#include "rules/feby12/zero_energy.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace kr7 {

class ProjectModel;
struct RunTables;

namespace feby12 {

// ---- The station table ----

// The station of a place: the station whose name equals the place's (case ignored), else the nearest
// by position (degrees, longitudes west-negative as the table holds them); the lowest number wins a tie.
int GetIndex(const FEBY12_class& table, const QString& TestOrt, double latitude, double longitude);
// The station's DVUT range as one line: "-30.3 till -24.3 °C", or "Ingen info för " and the number.
QString ValInfo(const FEBY12_class& table, int station);

// The station and the zone of a standard-climate place that has no link of its own: the station of
// its name or its position (longitude in degrees east), and the zone of the later editions (the place
// table's four-zone index, whose fourth zone is part of the third).
FEBY12SiteLink PlaceSiteLink(const FEBY12_class& table, const QString& name, double latitude, double longitudeEast,
                             int zone);

// The heating type the last calculation's heat production gives: electrically heated when electricity is
// all it buys, mixed when it buys electricity beside district heat or fuels; none when it buys no
// electricity (district heat or fuels alone), or before a calculation.
struct HeatingType {
    bool electric = false;
    bool mixed = false;
};
std::optional<HeatingType> HeatingTypeOf(const RunFigures& run);

// ---- The inputs of the criteria ----

struct CriteriaInputs {
    float Kr_Totalyta = 0;
    float Kr_VOLYM = 0;
    float Kr_Leaking = 0;
    float envelopeArea = 0;          // walls of the four facades, roof and base, m²
    std::optional<float> bridgeUA;   // the envelope's Um with thermal bridges; none without envelope area
    bool weekSplit = false;          // gains or climate-control system differ between weekdays and weekends
    FEBY12SiteLink site;
    // The last calculation (null tables before the first one).
    const Array<float, 3>* airFlow = nullptr;       // (day type 1..2, part 1..2, class), l/(s·m²)
    const Array<float, 3>* exhaustTemp = nullptr;   // (day type 1..2, part -2..2, class), °C
    float lowestTemp[3] = {0, 0, 0};                // part 0..2, °C
    int lowestClass[3] = {0, 0, 0};                 // part 0..2
    RunFigures run;
};

// What the criteria read of the project and its last calculation (run may be null before the first).
CriteriaInputs CriteriaInputsOf(const ProjectModel& project, const RunTables* run, RunFigures figures,
                                std::optional<float> bridgeUA, FEBY12SiteLink site);

class Criteria {
public:
    Criteria(const FEBY12_class& table, const FEBY12_PAM_Class& record, const CriteriaInputs& in)
        : t_(table), r_(record), in_(in)
    {
    }

    // Site-linked values: the site's link while automatic, else the record's.
    std::int16_t Ort() const;
    std::int16_t Klimatzon() const;
    float DVUT_12() const;
    // Building values.
    float UM() const;
    float Aomslut() const;
    float LäckageFlöde() const;
    // Ventilation over a week at the coldest class of each part of the day.
    float VentilationsFlöde() const;
    float VentilationsEfficiency() const;
    float Efficiency(int dayType, int part, float T, int cls) const;
    float EPart(int dayType, int part) const;
    float PCDQ(int dayType, int part) const;
    float Qvent() const;
    // Leakage flow in use (l/s) after the shielding and the unbalanced flow, and its heat-loss
    // coefficient (W/K); no value without a leakage coefficient or a leakage flow.
    std::optional<float> QLäck() const;
    std::optional<float> QLäck_Energy() const;
    // The building's heat-loss coefficient (W/K) and heat-loss number at DVUT (W/m²).
    std::optional<float> Ht() const;
    std::optional<float> VFTdvut() const;
    // The limits.
    float Krav_Värmeförlusttal() const;
    float Krav_MaxElFörbrukning() const;
    // Delivered energies, kWh/m²; the electricity without the lighting and equipment of the household or
    // business (DeliveredEnergy).
    float E_el() const;
    float E_ö() const;
    float E_fjv() const;
    float E_kyla() const { return r_.E_kyla_; }
    // The weighted delivered energy that SetSumEnergy stores.
    float SumEnergy() const;

private:
    float weekly(const std::function<float(int, int)>& f) const;
    const FEBY12_class& t_;
    const FEBY12_PAM_Class& r_;
    const CriteriaInputs& in_;
};

// The record with the weighted delivered energy of its inputs in use stored in E_sum_.
void SetSumEnergy(FEBY12_PAM_Class& record, const FEBY12_class& table, const CriteriaInputs& in);

// A reading of the record keeps what it read: the station, zone, DVUT, ventilation flow and efficiency
// and the three computed energies whose flag is on are stored in their fields, so that unticking an
// Auto box shows the figure just shown and a save writes the last figures read. The envelope area, the
// average U-value and the leakage flow are worked out on each reading and keep their stored fields.
void KeepAutomaticValues(FEBY12_PAM_Class& record, const FEBY12_class& table, const CriteriaInputs& in);

// The source's inputs copied into target; the source's station, zone and DVUT as read now become the
// target's own values, their automatic flags off.
void CopyOf(FEBY12_PAM_Class& target, const FEBY12_PAM_Class& source, const FEBY12_class& table,
            const CriteriaInputs& in);

}  // namespace feby12
}  // namespace kr7
