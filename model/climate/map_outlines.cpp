/*
 * Reads named rings of map points from a text file and picks out those of one name.
 * ReadMapOutlines goes line by line, and a heading opens the ring that the following points join,
 * so the order of lines matters.
 */
#include "model/climate/map_outlines.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cmath>

namespace kr7 {

std::vector<MapOutline> ReadMapOutlines(const QString& path)
{
    std::vector<MapOutline> rings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rings;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            rings.push_back({line.mid(1, line.size() - 2), {}});
            continue;
        }
        // Points before the first heading have no ring to join.
        if (rings.empty())
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        bool okX = false, okY = false;
        const double x = parts[0].toDouble(&okX);
        const double y = parts[1].toDouble(&okY);
        if (okX && okY && std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= 180 && std::fabs(y) <= 90)
            rings.back().points.emplace_back(x, y);
    }
    // Done last, when the rings are complete: skipped points can leave fewer than the three that
    // an area needs.
    std::erase_if(rings, [](const MapOutline& r) { return r.points.size() < 3; });
    return rings;
}

std::vector<MapOutline> OutlinesOf(const std::vector<MapOutline>& rings, const QString& name)
{
    std::vector<MapOutline> found;
    // A country may have several rings, such as islands, so the search goes on after a match.
    for (const MapOutline& r : rings)
        if (r.name == name)
            found.push_back(r);
    return found;
}

QString MapOutlinesPath(const QString& climateFolder)
{
    return QDir(climateFolder).filePath(QStringLiteral("Maps/Outlines.txt"));
}

}  // namespace kr7
