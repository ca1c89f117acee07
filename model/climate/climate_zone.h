// The building-regulation climate zone of a climate, from the station number of its climate file.
#pragma once

#include <cstdint>

namespace kr7 {

// The zone (0..3) of a station number 37403..37449 of the fixed list; -1 when the number leaves the
// zone as it is (the other stations, every number outside the list and the older sites 0..5).
std::int16_t ClimateZoneOfStation(std::int32_t siteNr);

// The zone factor the design data keep for a zone: 2 for zone 1, 1 for zone 2, 0 for zone 3; -1 for
// a zone without one.
float ClimateZoneFactor(std::int16_t zone);

// The project's zone and zone factor after a new climate site: the station number decides, and a
// station of no zone keeps the zone the project has. The factor is then set from the zone (a zone without
// one keeps it). Every climate choice, the standard-climate places too, and a project read without a zone
// take it from here.
void SetClimateZone(std::int32_t siteNr, std::int16_t& zone, float& zoneFactor);

// The zone (1..3) of the three-zone list for a regulation zone of the four-zone division (1..4): zones I
// and II are the same in both, III and IV make up zone 3. -1 for no zone.
std::int16_t ThreeZoneOfRegulationZone(std::int16_t regulationZone);

// The project's zone and zone factor after a standard-climate place (1..310) is chosen: the zone of the
// place itself. Choosing a place leaves the station number as it was, so SetClimateZone would keep the
// zone of the site chosen before (a place in the north shown as "3 - Södra delen"). A place without a
// zone falls back on the station, as SetClimateZone does.
void SetClimateZoneOfPlace(std::int16_t svebyPlace, std::int32_t siteNr, std::int16_t& zone, float& zoneFactor);

// The zone (1..3) the sixth regulation value of a project file gives the project, 0 for none. The value is
// the zone factor that the building window and every choice of climate write (2, 1, 0 for zones 1, 2, 3).
// Under the four-zone editions (edition codes 5 and 6) on a standard-climate place the regulation
// choices keep their zone option there instead, which for a place is 4 − the place's zone (3 for Kiruna's
// zone I): read as a factor it would name the zone to the south, or none, so that value stands for the
// place's own zone.
std::int16_t ClimateZoneOfStoredFactor(float zoneFactor, float editionCode, std::int16_t svebyPlace);

}  // namespace kr7
