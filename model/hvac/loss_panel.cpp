/*
 * Moves the loss panel's values between the panel's struct, the project's loss table and the table
 * of defaults. Loading takes the entries as they stand, while storing depends on the system kind,
 * so only kinds 1 to 3 get back on loading all that was stored. The struct holds doubles and
 * storing narrows them to float. Fan position and motor placement are kept as numbers in the table
 * and pass through StoredOption on each read.
 */
#include "model/hvac/loss_panel.h"

#include "model/project/project_model.h"

#include <algorithm>
#include <cmath>

namespace kr7::ahu {

namespace {

// Component numbers of the loss table.
constexpr int SupplyDuct = 1, ExhaustDuct = 2, SupplyFan = 3, ExhaustFan = 4, Sensor = 5;

FanInputs FanFrom(const ProjectHvac& h, int day, int component)
{
    FanInputs f;
    f.motorEfficiency = h.Kr_Details(day, component, 1);
    f.fanEfficiency = h.Kr_Details(day, component, 2);
    f.position = StoredOption(h.Kr_Details(day, component, 3));
    f.placement = StoredOption(h.Kr_Details(day, component, 4));
    return f;
}

void StoreFan(ProjectHvac& h, int day, int component, const FanInputs& f)
{
    h.Kr_Details(day, component, 1) = float(f.motorEfficiency);
    h.Kr_Details(day, component, 2) = float(f.fanEfficiency);
    h.Kr_Details(day, component, 3) = float(f.position);
    h.Kr_Details(day, component, 4) = float(f.placement);
}

}  // namespace

int StoredOption(float value)
{
    // The clamp comes before the conversion because casting a float beyond the range of int is
    // undefined. Infinities give 0 like NaN, not the limit. With the default rounding mode 2.5
    // gives 2 and 3.5 gives 4.
    return std::isfinite(value) ? int(std::nearbyint(std::clamp(value, -1e6f, 1e6f))) : 0;
}

LossPanelValues LossPanelFromTable(const ProjectHvac& h, int day)
{
    LossPanelValues v;
    // Row r fills two places of the one array: r = 1 goes to index 0 for the supply duct and to
    // index 3 for the exhaust duct.
    for (int r = 1; r <= 3; ++r) {
        v.ductShares[r - 1] = h.Kr_Details(day, SupplyDuct, r);
        v.ductShares[r + 2] = h.Kr_Details(day, ExhaustDuct, r);
    }
    v.afterSensorShare = h.Kr_Details(day, Sensor, 1);
    v.supply = FanFrom(h, day, SupplyFan);
    v.exhaust = FanFrom(h, day, ExhaustFan);
    v.lowLimit = h.Kr_LowLimit(day);
    return v;
}

void StoreLossPanel(ProjectHvac& h, int day, int kind, const LossPanelValues& v)
{
    if (kind >= 1 && kind <= 3) {
        h.Kr_LowLimit(day) = float(v.lowLimit);
        for (int r = 1; r <= 3; ++r) {
            h.Kr_Details(day, SupplyDuct, r) = float(v.ductShares[r - 1]);
            h.Kr_Details(day, ExhaustDuct, r) = float(v.ductShares[r + 2]);
        }
        StoreFan(h, day, SupplyFan, v.supply);
        StoreFan(h, day, ExhaustFan, v.exhaust);
        h.Kr_Details(day, Sensor, 1) = float(v.afterSensorShare);
        return;
    }
    // This path also writes each entry that the branch above writes, so nothing of an earlier
    // system kind stays behind in the table.
    h.Kr_LowLimit(day) = -99.0f;
    for (int r = 1; r <= 3; ++r)
        h.Kr_Details(day, SupplyDuct, r) = 0.0f;
    h.Kr_Details(day, ExhaustDuct, 1) = float(v.ductShares[3]);
    h.Kr_Details(day, ExhaustDuct, 2) = 0.0f;
    h.Kr_Details(day, ExhaustDuct, 3) = 0.0f;
    h.Kr_Details(day, Sensor, 1) = 0.0f;
    if (kind == 4) {
        // The one fan is the exhaust fan, before the exchanger; the supply entries repeat it.
        FanInputs f = v.exhaust;
        // The position held in v.exhaust is overridden and v.supply is not read; both entries end
        // up with the same efficiencies and motor placement.
        f.position = BeforeExchanger;
        StoreFan(h, day, ExhaustFan, f);
        f.position = AfterExchanger;
        StoreFan(h, day, SupplyFan, f);
        return;
    }
    const FanInputs standard;  // 90 %, 90 %, after the exchanger, motor in the duct
    StoreFan(h, day, SupplyFan, standard);
    StoreFan(h, day, ExhaustFan, standard);
}

LossPanelValues LossPanelPreset(const DetailsDefaultTable& t, int row)
{
    LossPanelValues v;
    auto at = [&](int component, int r) { return double(DetailsDefault(t, row, component, r)); };
    for (int r = 1; r <= 3; ++r) {
        v.ductShares[r - 1] = at(SupplyDuct, r);
        v.ductShares[r + 2] = at(ExhaustDuct, r);
    }
    v.afterSensorShare = at(Sensor, 1);
    auto fan = [&](int component) {
        FanInputs f;
        f.motorEfficiency = at(component, 1);
        f.fanEfficiency = at(component, 2);
        f.position = StoredOption(float(at(component, 3)));
        f.placement = StoredOption(float(at(component, 4)));
        return f;
    };
    v.supply = fan(SupplyFan);
    v.exhaust = fan(ExhaustFan);
    v.lowLimit = -99;
    return v;
}

// Classes are half a degree wide and taken by floor: 21.3 °C gives floor(42.6) = 42. The
// temperature is narrowed to single precision first, so 0.4999999999 counts as 0.5 and falls in
// class 1.
int OutdoorClassOf(double temperature)
{
    // Limited before the conversion, so that any finite number (and an infinite one) finds an end class.
    const double c = std::floor(2.0 * double(float(temperature)));
    // Written as a negation so that NaN, which fails every ordered comparison, also enters here
    // and never reaches the int conversion.
    if (!(c > -100))
        return std::isnan(c) ? 0 : -100;
    return c >= 100 ? 100 : int(c);
}

}  // namespace kr7::ahu
