/*
 * Turns a station number, a standard-climate place or a stored factor into a climate zone, and a
 * zone into its factor. The lookups answer -1 for "no zone", on which the setters keep the
 * caller's value or, for a place, fall back on the station.
 */
#include "model/climate/climate_zone.h"

#include "model/climate/sveby16_places.h"

#include <cmath>

namespace kr7 {

std::int16_t ClimateZoneOfStation(std::int32_t siteNr)
{
    switch (siteNr) {
    case 37411: case 37417: case 37419: case 37428: case 37435: case 37436: case 37437: case 37444: case 37445:
        return 1;
    case 37403: case 37410: case 37434: case 37438: case 37439: case 37440: case 37441:
        return 2;
    case 37405: case 37412: case 37413: case 37416: case 37420: case 37421: case 37422: case 37424: case 37425:
    case 37429: case 37430: case 37431: case 37432: case 37433: case 37442: case 37446: case 37447: case 37448:
    case 37449:
        return 3;
    // Unlike -1, this 0 is stored as the zone; it has no factor, so SetClimateZone leaves the
    // factor as it was.
    case 37443:
        return 0;
    default:
        return -1;
    }
}

float ClimateZoneFactor(std::int16_t zone)
{
    switch (zone) {
    case 1: return 2.0f;
    case 2: return 1.0f;
    case 3: return 0.0f;
    default: return -1.0f;
    }
}

void SetClimateZone(std::int32_t siteNr, std::int16_t& zone, float& zoneFactor)
{
    if (const std::int16_t z = ClimateZoneOfStation(siteNr); z >= 0)
        zone = z;
    // The factor follows the zone the project has now, also when the station left it as it was.
    if (const float f = ClimateZoneFactor(zone); f >= 0.0f)
        zoneFactor = f;
}

std::int16_t ThreeZoneOfRegulationZone(std::int16_t regulationZone)
{
    switch (regulationZone) {
    case 1: return 1;
    case 2: return 2;
    case 3:
    case 4: return 3;
    default: return -1;
    }
}

void SetClimateZoneOfPlace(std::int16_t svebyPlace, std::int32_t siteNr, std::int16_t& zone, float& zoneFactor)
{
    const std::int16_t z = svebyPlace > 0 ? ThreeZoneOfRegulationZone(RegulationZoneOfClimate(svebyPlace, 0.0f, 0.0f)) : -1;
    if (z < 0) {
        SetClimateZone(siteNr, zone, zoneFactor);
        return;
    }
    zone = z;
    // The zone is 1..3 here, so the factor is 2, 1 or 0 and needs no test for -1.
    zoneFactor = ClimateZoneFactor(zone);
}

std::int16_t ClimateZoneOfStoredFactor(float zoneFactor, float editionCode, std::int16_t svebyPlace)
{
    // This must precede the plain factors: for a place in zone 3 the stored 1 means zone 3, not
    // zone 2. Exact comparison works because the values are small whole numbers.
    if ((editionCode == 5.0f || editionCode == 6.0f) && svebyPlace > 0) {
        const std::int16_t placeZone = RegulationZoneOfClimate(svebyPlace, 0.0f, 0.0f);
        if (placeZone >= 1 && placeZone <= 4 && zoneFactor == float(4 - placeZone))
            return ThreeZoneOfRegulationZone(placeZone);
    }
    if (zoneFactor == 2.0f) return 1;
    if (zoneFactor == 1.0f) return 2;
    if (zoneFactor == 0.0f) return 3;
    return 0;
}

}  // namespace kr7
