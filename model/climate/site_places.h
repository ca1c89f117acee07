// The place table of the two site windows: the six built-in older sites (their *.klm files in the
// subfolder "klm" of the climate folder) at indexes 0..5, then every climate file *.CLM of the climate
// folder, in the order of the folder listing, from index 6 on. The windows rebuild it each time they
// become active and show either the six older sites or the climate files.
//
// A climate file's head, as the list reads it: the identification (a string field whose leading number
// is the climate number), latitude, longitude (west positive), yearly mean temperature (Singles), the
// name and the description (string fields). Files of exactly 4720 bytes are older-site bodies without a
// head: in the klm folder they are the six sites, in the climate folder they are skipped.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace kr7 {

class Texts;

struct SitePlace {
    std::int32_t PlaceNr = 0;  // 0..5 the older sites, else the leading number of the identification
    QString PlaceId;           // the older site's file name, or the climate file's identification
    QString PlaceFile;         // file name of a climate file
    QString PlacePath;         // full path of a climate file
    float PlaceLat = 0.0f;     // degrees north
    float PlaceLong = 0.0f;    // degrees, positive to the west
    float PlaceTemp = 0.0f;    // yearly mean temperature, °C
    QString PlaceName;
    QString PlaceText;         // the description shown under the place

    // The longitude east positive, for the maps. The climate-file format gives it west positive
    // (Swedish places negative), but the program's own climate-file generator writes the station's
    // east longitude; the site maps show only places east of Greenwich, so a positive value is taken
    // as east.
    double eastLongitude() const { return PlaceLong <= 0.0f ? -double(PlaceLong) : double(PlaceLong); }
};

// The result of filling the table.
enum class SitePlaceFill {
    Filled,
    NoFolder,      // the climate folder is missing or empty: the window tells so and closes
};

class SitePlaceTable {
public:
    // The table holds at most this many places; further climate files are left out.
    static constexpr int MaxPlaces = 1000;
    static constexpr int OlderSites = 6;

    // Rebuilds the table from the climate folder. language: the chosen language's name, which names
    // the description files beside a climate file ("<file without .clm> [<language>].cod"). Messages
    // (an unknown 4720-byte file in the klm folder) go to `messages`, one text each.
    SitePlaceFill fill(const QString& climateFolder, const QString& language, const Texts& texts,
                       QStringList& messages);

    const SitePlace& place(int index) const { return places_.at(std::size_t(index)); }
    int LastPlace() const { return int(places_.size()) - 1; }
    bool valid(int index) const { return index >= 0 && index <= LastPlace(); }

    // Place i is shown with the older sites (i < 6) or with the climate files (i >= 6).
    static bool visible(int index, bool olderSites) { return olderSites ? index < OlderSites : index >= OlderSites; }
    // The place index of each list row.
    std::vector<int> rows(bool olderSites) const;

    // The index of the project's current climate: a site number up to 5 is its own (an older site, or no
    // place of the table: an own climate made from the one read has -99), a larger one the first climate
    // file with that number, -1 when the folder holds no such file.
    int currentPlace(std::int32_t siteNr) const;

    // The site name that OK gives the climate: the upper-case names of the six older sites, else the
    // place's name.
    QString chosenName(int index) const;

private:
    std::vector<SitePlace> places_ = std::vector<SitePlace>(OlderSites);
};

// The head fields of a climate file, or false when the file cannot be read that far. The climate number
// is the identification's leading number or, when it has none, that of the file name, by which the
// climate reader finds the file.
bool ReadSitePlaceHead(const QString& path, SitePlace& place);

}  // namespace kr7
