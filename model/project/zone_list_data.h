// The zone list of a combined run as the project holds it: up to 10 area zones by up to 7 time zones,
// each cell one project file with its share of area and time. Its file routines live with the
// zone-list files (project/zonelist).
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>

namespace kr7::zonelist {

struct BatchFileEntry {
    QString Filname;
    std::int16_t AreaSort = 0;
    float Area = 0.0f;
    std::int16_t TimeSort = 0;
    float Time = 0.0f;
    std::int16_t Satt = 0;
    QString FileId;
    float TotArea = 0.0f;
    bool operator==(const BatchFileEntry&) const = default;
};

using BatchFileArray = Array<BatchFileEntry, 2>;

struct ZoneList {
    float Kr_ZonAntalArea = 0.0f;  // a whole number of area zones, filed as an Integer
    std::int16_t Kr_ZonAntalTime = 0;
    BatchFileArray Kr_BatchFiler{{0, 7}, {0, 10}};
    bool operator==(const ZoneList&) const = default;
};

}  // namespace kr7::zonelist
