// Steps of other parts of the engine that the air-handling calculation calls: the air-leakage loss, the
// night-cooling test, the envelope's UA values and class loss factors, and the solar factor lookup.
#pragma once

#include "engine/driver/envelope_loss.h"
#include "engine/driver/solar_factor.h"
#include "engine/hvac/active_night_cooling.h"
#include "engine/hvac/leakage_loss.h"
