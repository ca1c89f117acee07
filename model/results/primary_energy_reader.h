// What the result tables read of the heat-production model: the stored energies of the production units.
// The heat-production model implements it; the result model does not depend on that model itself.
#pragma once

#include <cstdint>

namespace kr7 {

class PrimaryEnergyReader {
public:
    virtual ~PrimaryEnergyReader() = default;
    // Year energy of production unit Unit (0..25) for day part Period (0..2) and use EType (0 total,
    // 1 radiators, 2 ventilation, 3 domestic hot water) at calculation step StepInEnergyCalc; a step the
    // model does not know gives -9999999. An index out of range raises kr7::SubscriptError.
    virtual float Energy(std::int16_t Period, std::int16_t EType, std::int16_t StepInEnergyCalc,
                         std::int16_t Unit) const = 0;
    // The stored month energy (Month 0..12) of the same arguments.
    virtual float EnergyMonth(std::int16_t Period, std::int16_t EType, std::int16_t StepInEnergyCalc,
                              std::int16_t Unit, std::int16_t Month) const = 0;
    // The month energy adjusted so that the twelve months add up to the year energy.
    virtual float EnergyMonth_CAL(std::int16_t Period, std::int16_t EType, std::int16_t StepInEnergyCalc,
                                  std::int16_t Unit, std::int16_t Month) const = 0;
};

}  // namespace kr7
