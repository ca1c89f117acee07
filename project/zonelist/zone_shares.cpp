#include "project/zonelist/zone_shares.h"

#include <algorithm>

namespace kr7::zonelist {

int AreaZones(const ZoneList& zones) { return std::clamp(int(zones.Kr_ZonAntalArea), 1, 10); }
int TimeZones(const ZoneList& zones) { return std::clamp(int(zones.Kr_ZonAntalTime), 1, 7); }

AreaShare AreaFactor(const ZoneList& zones, int a, float fileArea)
{
    AreaShare s;
    if (AreaZones(zones) <= 1)
        return s;
    const BatchFileEntry& zone = zones.Kr_BatchFiler(0, a);
    const float total = zones.Kr_BatchFiler(0, 0).TotArea;
    s.counted = true;
    if (zone.AreaSort != 0) {
        s.factor = double(zone.Area) / total;
        s.zoneArea = zone.Area;
    } else if (zone.Area != 100) {
        s.factor = double(zone.Area) / 100.0;
        s.zoneArea = zone.Area * total / 100.0f;
    } else {
        // The zone keeps the floor area of its own file.
        s.factor = double(fileArea) / total;
        s.zoneArea = fileArea;
    }
    return s;
}

double TimeFactor(const ZoneList& zones, int t)
{
    if (TimeZones(zones) <= 1)
        return 1.0;
    const BatchFileEntry& zone = zones.Kr_BatchFiler(t, 0);
    return zone.TimeSort == 0 ? zone.Time / 7.0 : zone.Time / 100.0;
}

double CarriedTimeFactor(const ZoneList& zones, int t)
{
    if (TimeZones(zones) <= 1)
        return 1.0;
    // Days of seven or percent; a zone of any other kind keeps the share of the zone before it.
    double share = 0.0;
    for (int k = 1; k <= t; ++k) {
        const BatchFileEntry& zone = zones.Kr_BatchFiler(k, 0);
        if (zone.TimeSort == 0)
            share = zone.Time / 7.0;
        else if (zone.TimeSort == 1)
            share = zone.Time / 100.0;
    }
    return share;
}

}  // namespace kr7::zonelist
