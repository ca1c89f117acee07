// Steps of other parts of the engine that the air-handling calculation calls. They are defined with the
// envelope, indoor-temperature and solar steps of the driver; this header only declares them.
#pragma once

#include <cstdint>

namespace kr7 {

struct CalcContext;

// Heat-loss coefficient of the building's air leakage in day part DayPart (1 day, other values night) at
// the given indoor and outdoor temperatures, W/K.
float GetLeakageLoss(CalcContext& ctx, std::int16_t DayPart, double IndoorTemp, double OutdoorTemp);

// True when forced night cooling runs at the outdoor temperature for the current day type.
bool ActiveNightCoolingOn(CalcContext& ctx, float temperature, std::int16_t flag);

// The envelope's heat-loss coefficients Lv_PartUA and Lv_BaseUA of the current day type.
void SetTotalUA(CalcContext& ctx);

// The loss factors of one class (mode 0: from the indoor limits of the class).
void SetClassLossFactors(CalcContext& ctx, std::int16_t mode, std::int16_t FtempI);

// Solar factor of a direction (0 roof, 1..4 south, east, west, north) and kind (1 direct, 2 diffuse) at
// an outdoor temperature, W per m² of glazing.
float GetVstreck(CalcContext& ctx, int direction, int kind, float temperature);

}  // namespace kr7
