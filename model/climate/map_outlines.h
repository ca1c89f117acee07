// The country outlines the site windows draw their maps from: rings of points in degrees (longitude
// east positive, latitude north positive) read from the text file data/Climate/Maps/Outlines.txt.
// The file names its source; its format is a "[name]" line before each ring and one
// "longitude latitude" line per point; "#" lines and empty lines are ignored.
#pragma once

#include <QPointF>
#include <QString>

#include <vector>

namespace kr7 {

struct MapOutline {
    QString name;                // the country, as the file names it
    std::vector<QPointF> points; // x longitude, y latitude
};

// The rings of the file; a missing or unreadable file gives none (the maps then show their places
// only). A line that is no pair of numbers is skipped.
std::vector<MapOutline> ReadMapOutlines(const QString& path);

// The rings of one country.
std::vector<MapOutline> OutlinesOf(const std::vector<MapOutline>& rings, const QString& name);

// The outline file of a data folder (the folder that holds "Climate").
QString MapOutlinesPath(const QString& climateFolder);

}  // namespace kr7
