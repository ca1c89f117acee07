// The weights of the zones of a combined building: the share of the floor area of each area zone and
// the share of the time of each time zone. The combined run and the total analysis of a combined
// building weigh their zones by these.
#pragma once

#include "model/project/zone_list_data.h"

namespace kr7::zonelist {

// The zone counts of the list: area zones 1..10, time zones 1..7.
int AreaZones(const ZoneList& zones);
int TimeZones(const ZoneList& zones);

// The area factor of area zone a and the area it stands for, given the file's own floor area: one area
// zone counts whole; an area in m² is its share of the total; a percentage other than 100 is that share;
// 100 % keeps the file's own floor area.
struct AreaShare {
    double factor = 1;
    float zoneArea = 0;
    bool counted = false;  // false with one area zone: ZoneAreas stays untouched
};
AreaShare AreaFactor(const ZoneList& zones, int a, float fileArea);
// The time factor of time zone t: 1 with one time zone; days a week / 7 or percent / 100.
double TimeFactor(const ZoneList& zones, int t);
// The time share the total analysis weighs time zone t by: as TimeFactor for days and percent, while a
// zone of any other kind keeps the share of the time zone before it (0 for the first).
double CarriedTimeFactor(const ZoneList& zones, int t);

}  // namespace kr7::zonelist
