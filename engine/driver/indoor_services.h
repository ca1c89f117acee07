// Steps of other parts of the engine that the indoor-temperature steps call: the class loss factors
// (envelope heat loss), the air-leakage loss, the solar factor lookup and the supply-air temperature at
// which the air-handling unit's balance closes.
#pragma once

#include "engine/driver/envelope_loss.h"
#include "engine/driver/solar_factor.h"
#include "engine/hvac/demand_supply_temp.h"
#include "engine/hvac/leakage_loss.h"
