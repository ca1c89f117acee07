// The place table of the standard reference climates: the 310 Swedish places the program offers with
// these climates (name, latitude, longitude, county, regulation climate zone), the 11 climate stations
// among them, and for every place its nearest station with that station's climate file and hour file.
// Place numbers 1..310 follow the Swedish alphabetical order of the names and are stored in project files,
// so the numbering is fixed. Stations are also held at the numbers -1..-11.
//
// Each place has an hour file of its own in the folder of each climate set (set 0: "Climate/Sveby16/",
// set 1: "Climate/Sveby15/"), found by the file-name form of its name as a prefix. CalcCorr compares the
// radiation sums of a place's hour file with those of its station's and gives the two radiation
// corrections of the place.
//
// The current climate holds one such table as its `D`; a default-constructed table has its rows but no set
// folders until the climate reading sets them (setFileplace) or a filled table is assigned to it.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kr7 {

class ClimateClass;
class Prompt;
struct ClimateTables;

// One row of the built-in table.
struct Sveby16PlaceRow {
    const char* name;
    float latitude;
    float longitude;
    const char* county;
    std::int16_t zone;
    std::int16_t stationFlag;
    const char* stationHourFile;     // "unset" for a place that is not a station
    const char* stationClimateFile;  // "unset" for a place that is not a station
};

// The 310 rows, in place-number order.
extern const Sveby16PlaceRow Sveby16PlaceRows[];
extern const int Sveby16PlaceRowCount;

// The regulation climate zone (1..4) of the climate a project is calculated with: the zone of its
// standard-climate place (svebyPlace 1..310), else that of the place at the climate's own latitude and
// longitude (the nearest, within a quarter of a degree), else 0: a climate outside the table's country has no
// zone. The site windows and the regulation check take the zone from here.
std::int16_t RegulationZoneOfClimate(std::int16_t svebyPlace, float latitude, float longitude);

class SVEBY16_DataClass {
public:
    static constexpr int FirstNumber = -15;
    static constexpr int LastNumber = 315;

    // An empty table whose set folders are baseFolder + "/Climate/Sveby16/" and ".../Sveby15/".
    explicit SVEBY16_DataClass(const QString& baseFolder);
    // An empty table without set folders.
    SVEBY16_DataClass();

    // Fills the table from the built-in rows, finds each place's hour files and gives every place its
    // nearest station. Places without a set-0 hour file are reported in one message and get no radiation
    // correction. Returns the number of such places.
    int Build(Prompt& prompt);

    std::int16_t Generation = 0;
    std::int16_t NrOfSite = 0;
    std::int16_t NrOfRef = 0;

    QString Fileplace(std::int16_t index) const { return fileplace_(index); }
    void setFileplace(std::int16_t index, const QString& folder);

    // The name; set 1 appends " SVEBY TESTÅR 2015"; another set gives "ERROR in sweby 16 climate name!".
    QString SiteName(std::int16_t number, std::int16_t set) const;
    QString FileName(std::int16_t number, std::int16_t set) const { return fileName_(number, set); }
    // The latitude of a place; SubscriptError for a number outside the table.
    float Latitude(std::int16_t number) const { return latitude_(number); }
    float RadCorrection(std::int16_t index) const { return radCorrection_(index); }
    QString Lan(std::int16_t number) const { return lan_(number); }
    float BBR(std::int16_t number) const { return static_cast<float>(bbr_(number)); }
    float Longitud(std::int16_t number) const { return longitude_(number); }
    QString KR7_Name(std::int16_t number) const { return kr7Name_(number); }
    std::int32_t KR7_NR(std::int16_t number) const { return kr7Nr_(number); }
    QString SVEBY_Name(std::int16_t number) const { return svebyName_(number); }
    bool IsStation(std::int16_t number) const { return stationFlag_(number) == 1; }

    // |Δlatitude| + |Δlongitude| in degrees between place n and station k (1E+25 for place 0).
    float GetDistance(std::int16_t SelSiteIndex, std::int16_t SelRefSite) const;
    float GetDistanceFromLatAndLong(float TestLatitud, float TestLongitud, std::int16_t SelSiteIndex) const;
    // The nearest place to the point (the lower number on equal distances).
    std::int16_t SelSiteFromLatAndLong(float TestLatitud, float TestLongitud) const;

    // Appends one place (nothing when NrOfFile is below 1). A station row whose climate-file name does not
    // start with a number shows " Not correct filenr for file " and the name; the row stays.
    void SetData(std::int16_t NrOfFile, const QString& name, float Latitud, float Longitud, const QString& Lan,
                 std::int16_t BBR, std::int16_t stationFlag, const QString& RefName_SVEBY,
                 const QString& RefName_KR7, Prompt& prompt);

    // The file-name form of a place name: å ä ö Å Ä Ö as plain letters, blanks removed, and "A(B)" as "A_B".
    static QString RemoveSwedSign(const QString& name);

    // The two radiation corrections of place n from its own hour file (set `Generation`) and its station's
    // (always from set 0); also puts the place's class hours and month shares into the tables. A missing or
    // empty place file leaves the corrections at 1 and the tables as they were. A damaged file raises a
    // kr7::RuntimeError subclass with the corrections at 1.
    void CalcCorr(std::int16_t number, ClimateTables& tables, ClimateClass& climate, Prompt& prompt);

private:
    void findHourFiles(int number, const QString& form, const QStringList lists[2]);

    Array<QString, 1> fileplace_;
    Array<float, 1> radCorrection_;
    Array<QString, 1> name_;
    Array<float, 1> latitude_;
    Array<float, 1> longitude_;
    Array<QString, 1> lan_;
    Array<std::int16_t, 1> bbr_;
    Array<std::int16_t, 1> stationFlag_;
    Array<QString, 1> kr7Name_;
    Array<std::int32_t, 1> kr7Nr_;
    Array<QString, 1> svebyName_;
    Array<QString, 2> fileName_;
};

// The hour file (its file name, in the folder of the 2016 set) of the station whose climate file was
// measured at latitude and longitude (degrees north and east, as a climate file's head gives them), with
// the station's position; nothing for a climate that is no station's.
struct StationHours {
    QString hourFile;
    float latitude = 0;
    float longitude = 0;
};
std::optional<StationHours> StationHoursAt(float latitude, float longitude);

// Makes the Sveby place table of the current climate ready: built from the program's list with the
// package folders of the climate folder, once. Places without hour files are reported once, when the
// table is made; such a place is read from its station's climate file. The climate reader and the site
// windows both need the table; neither may find it empty.
void PrepareSvebyPlaces(ClimateClass& climate, const QString& climateFolder, Prompt& prompt);

// The name of the climate read for a Sveby place (its name as the place table gives it) of set 0 (2016)
// or 1 (the 2015 test year), and the place and its set back from such a name: false for any other name,
// among them a station climate's. Files that keep the climate only by its name (templates) name the
// place this way.
QString SvebyClimateName(const QString& place, std::int16_t set);
bool SvebyPlaceOfClimateName(const QString& name, QString& place, std::int16_t& set);

}  // namespace kr7
