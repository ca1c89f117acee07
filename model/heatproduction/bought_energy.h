// What the heat production bought in the last calculation, per energy carrier: the electricity of heat
// pumps and electric boilers, the district heat, and the other fuels, each in kWh per m² of floor and
// year. A unit's booked quantity (step 3 of the model's Energy) is in thousandths of its fuel's measure
// per m²; it turns into energy by the unit's energy content (Primärenergi::BoughtEnergy), the same
// conversion the regulation check, the Excel export and the total analysis read, whatever the name of
// the measure says.
#pragma once

namespace kr7 {

class Primärenergi;

struct ProductionPurchases {
    float electricity = 0;      // fuel 3
    float districtHeating = 0;  // fuel 1
    float otherFuels = 0;       // every other fuel
    // True when the model has a unit in use: without one the heat production says nothing bought.
    bool anyUnit = false;
};

// The purchases of the units in use, kWh per m² of floor and year.
ProductionPurchases BoughtByCarrier(const Primärenergi& heat);

}  // namespace kr7
