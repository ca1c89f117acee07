/*
 * Fills a table of places from built-in rows, ties each place to its nearest station and to hour
 * files on disk, and answers lookups by number or position. Build needs the set folders first; it
 * appends rows, matches files, mirrors the stations at negative numbers and hands their names to
 * the places. CalcCorr relies on that result to load a place's hours into the climate tables and
 * compare its radiation with the station's. StationHoursAt and RegulationZoneOfClimate read the
 * built-in rows directly, so they work before a table is built.
 */
#include "model/climate/sveby16_places.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/numbers/num_value.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/climate/sveby16_climate.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace kr7 {

namespace {

// Larger than any distance between two positions in degrees, so place 0 loses every comparison for
// the nearest station.
constexpr float FarAway = 1e25f;
constexpr int MaxListedMissing = 10;

// The .csv files of a folder in name order, letter case ignored (the order of the folder listing).
QStringList hourFilesOf(const QString& folder)
{
    // A table without set folders has no hour files (an empty path would be the working folder).
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    if (!dir.exists())
        return {};
    // The order matters: findHourFiles takes the first name that matches, so sorting makes its
    // choice repeatable.
    return dir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

float distance(float lat1, float lon1, float lat2, float lon2)
{
    const float dLat = std::fabs(lat1 - lat2);
    const float dLon = std::fabs(lon1 - lon2);
    return dLat + dLon;
}

}  // namespace

// The place arrays share one index: places count up from 1, station copies down from -1, and 0
// stays unused. The bounds therefore cap the table at 315 places and 15 stations.
SVEBY16_DataClass::SVEBY16_DataClass()
    : fileplace_({0, 1}),
      radCorrection_({1, 2}),
      name_({FirstNumber, LastNumber}),
      latitude_({FirstNumber, LastNumber}),
      longitude_({FirstNumber, LastNumber}),
      lan_({FirstNumber, LastNumber}),
      bbr_({FirstNumber, LastNumber}),
      stationFlag_({FirstNumber, LastNumber}),
      kr7Name_({FirstNumber, LastNumber}),
      kr7Nr_({FirstNumber, LastNumber}),
      svebyName_({FirstNumber, LastNumber}),
      fileName_({FirstNumber, LastNumber}, {0, 1})
{
    // A factor of 1 leaves radiation as it is, so the corrections can be used before CalcCorr has
    // run.
    radCorrection_.fill(1.0f);
}

// Sets only the folders; the table holds no places until Build is called.
SVEBY16_DataClass::SVEBY16_DataClass(const QString& baseFolder) : SVEBY16_DataClass()
{
    const QString base = QDir::fromNativeSeparators(baseFolder);
    fileplace_(0) = base + QStringLiteral("/Climate/Sveby16/");
    fileplace_(1) = base + QStringLiteral("/Climate/Sveby15/");
}

void SVEBY16_DataClass::setFileplace(std::int16_t index, const QString& folder)
{
    QString f = QDir::fromNativeSeparators(folder);
    // CalcCorr joins folder and file name without a separator, so the stored folder must end in a
    // slash.
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    fileplace_(index) = f;
}

// Can be run again: the counters restart at zero and the rows are written over from number 1. The
// nearest stations need a second pass, because a place may lie closest to a station that comes
// later in the list.
int SVEBY16_DataClass::Build(Prompt& prompt)
{
    radCorrection_.fill(1.0f);
    NrOfSite = 0;
    for (int i = 0; i < Sveby16PlaceRowCount; ++i) {
        const Sveby16PlaceRow& r = Sveby16PlaceRows[i];
        SetData(static_cast<std::int16_t>(i + 1), QString::fromUtf8(r.name), r.latitude, r.longitude,
                QString::fromUtf8(r.county), r.zone, r.stationFlag, QString::fromUtf8(r.stationHourFile),
                QString::fromUtf8(r.stationClimateFile), prompt);
    }

    const QStringList lists[2] = {hourFilesOf(fileplace_(0)), hourFilesOf(fileplace_(1))};
    QStringList missing;
    NrOfRef = 0;
    for (int n = 1; n <= NrOfSite; ++n) {
        const QString form = RemoveSwedSign(name_(n));
        findHourFiles(n, form, lists);
        // Only set 0 counts as missing; a place without a file in set 1 is not reported.
        if (fileName_(n, 0).isEmpty())
            missing << form;
        if (stationFlag_(n) == 1) {
            ++NrOfRef;
            // The third station found, for example, is copied to number -3. The copy keeps the
            // station's own names safe when the next pass overwrites the names at the positive
            // numbers.
            const int s = -NrOfRef;
            name_(s) = name_(n);
            latitude_(s) = latitude_(n);
            longitude_(s) = longitude_(n);
            kr7Name_(s) = kr7Name_(n);
            svebyName_(s) = svebyName_(n);
            kr7Nr_(s) = kr7Nr_(n);
        }
    }
    for (int n = 1; n <= NrOfSite; ++n) {
        int best = 1;
        float d = GetDistance(static_cast<std::int16_t>(n), 1);
        for (int k = 2; k <= NrOfRef; ++k) {
            const float dk = GetDistance(static_cast<std::int16_t>(n), static_cast<std::int16_t>(k));
            // Strictly greater, so on equal distances the station with the lower number is kept. A
            // station compared with its own copy gets distance 0.
            if (d > dk) {
                d = dk;
                best = k;
            }
        }
        // Read from the negative copies, which this loop does not change; the order in which
        // places are handled therefore has no effect.
        kr7Name_(n) = kr7Name_(-best);
        svebyName_(n) = svebyName_(-best);
        kr7Nr_(n) = kr7Nr_(-best);
    }
    if (!missing.isEmpty()) {
        // One message for all, and the program goes on: the table is made when it is first needed, when a
        // project with unsaved work may be open. A place without an hour file can still be chosen, it only
        // gets no radiation correction.
        QStringList lines;
        for (int i = 0; i < missing.size() && i < MaxListedMissing; ++i)
            lines << QStringLiteral("Site ") + missing[i] + QStringLiteral(" do not have any file!");
        // With 13 places missing, ten are listed and the last line reads (+3).
        if (missing.size() > MaxListedMissing)
            lines << QStringLiteral("(+%1)").arg(missing.size() - MaxListedMissing);
        prompt.message(lines.join(QLatin1Char('\n')), Buttons::Ok, Icon::Exclamation);
    }
    return static_cast<int>(missing.size());
}

// Picks per set the first file whose name begins with the form, ignoring case. No match stores an
// empty name, which Build and CalcCorr take as no file.
void SVEBY16_DataClass::findHourFiles(int number, const QString& form, const QStringList lists[2])
{
    for (int set = 0; set <= 1; ++set) {
        QString found;
        const QStringList& files = lists[set];
        for (int i = 0; i < files.size(); ++i) {
            if (!files[i].startsWith(form, Qt::CaseInsensitive))
                continue;
            found = files[i];
            // A station's own hour file is not the place's: take the next match, whatever it is.
            if (found.contains(QStringLiteral("81-10"))) {
                // Cleared first, so a place whose only match is the station's file ends up with
                // none.
                found.clear();
                for (int j = i + 1; j < files.size(); ++j) {
                    if (files[j].startsWith(form, Qt::CaseInsensitive)) {
                        found = files[j];
                        break;
                    }
                }
            }
            break;
        }
        fileName_(number, set) = found;
    }
}

QString SVEBY16_DataClass::SiteName(std::int16_t number, std::int16_t set) const
{
    const QString name = name_(number);
    switch (set) {
    case 0:
        return name;
    case 1:
        return name + QStringLiteral(" SVEBY TESTÅR 2015");
    default:
        return QStringLiteral("ERROR in sweby 16 climate name!");
    }
}

float SVEBY16_DataClass::GetDistance(std::int16_t SelSiteIndex, std::int16_t SelRefSite) const
{
    if (SelSiteIndex == 0)
        return FarAway;
    // Stations are passed as positive numbers 1..NrOfRef but stored at the negated index.
    const int s = -SelRefSite;
    return distance(latitude_(SelSiteIndex), longitude_(SelSiteIndex), latitude_(s), longitude_(s));
}

float SVEBY16_DataClass::GetDistanceFromLatAndLong(float TestLatitud, float TestLongitud, std::int16_t SelSiteIndex) const
{
    return distance(latitude_(SelSiteIndex), longitude_(SelSiteIndex), TestLatitud, TestLongitud);
}

// Linear search from place 1, so the table must have been built; with no places it still returns
// 1.
std::int16_t SVEBY16_DataClass::SelSiteFromLatAndLong(float TestLatitud, float TestLongitud) const
{
    std::int16_t best = 1;
    float d = GetDistanceFromLatAndLong(TestLatitud, TestLongitud, 1);
    for (std::int16_t n = 2; n <= NrOfSite; ++n) {
        const float dn = GetDistanceFromLatAndLong(TestLatitud, TestLongitud, n);
        if (dn < d) {
            d = dn;
            best = n;
        }
    }
    return best;
}

void SVEBY16_DataClass::SetData(std::int16_t NrOfFile, const QString& name, float Latitud, float Longitud,
                                const QString& Lan, std::int16_t BBR, std::int16_t stationFlag,
                                const QString& RefName_SVEBY, const QString& RefName_KR7, Prompt& prompt)
{
    if (NrOfFile < 1)
        return;
    // NrOfFile only decides whether the row is taken; its number is the next free one. Build
    // passes the same numbers in sequence, which keeps row i at place i + 1.
    const int n = NrOfSite + 1;
    name_(n) = name;  // raises the subscript error before anything changes when the table is full
    NrOfSite = static_cast<std::int16_t>(n);
    latitude_(n) = Latitud;
    longitude_(n) = Longitud;
    lan_(n) = Lan;
    bbr_(n) = BBR;
    stationFlag_(n) = stationFlag == 1 ? 1 : 0;
    // Other places get their station names and number later, in Build's nearest-station pass.
    if (stationFlag != 1)
        return;
    kr7Name_(n) = RefName_KR7;
    svebyName_(n) = RefName_SVEBY;
    // The station number is the leading word of the climate file's name: a name starting with "12
    // " gives 12, and one without a leading number gives 0 and the message below.
    const QString firstWord = RefName_KR7.trimmed().section(QLatin1Char(' '), 0, 0);
    kr7Nr_(n) = CLng(Val(firstWord));
    if (kr7Nr_(n) == 0)
        prompt.message(QStringLiteral(" Not correct filenr for file ") + RefName_KR7, Buttons::Ok);
}

QString SVEBY16_DataClass::RemoveSwedSign(const QString& name)
{
    QString s = name;
    s.replace(QChar(0x00C5), QLatin1Char('A'));  // Å
    s.replace(QChar(0x00C4), QLatin1Char('A'));  // Ä
    s.replace(QChar(0x00D6), QLatin1Char('O'));  // Ö
    s.replace(QChar(0x00E5), QLatin1Char('a'));  // å
    s.replace(QChar(0x00E4), QLatin1Char('a'));  // ä
    s.replace(QChar(0x00F6), QLatin1Char('o'));  // ö
    s.remove(QLatin1Char(' '));
    // "Håbo (Bålsta)" has become "Habo(Balsta)" here and leaves as "Habo_Balsta". A parenthesis in
    // first position is left alone, as there is no name before it.
    if (s.indexOf(QLatin1Char('(')) > 0) {
        s.remove(QLatin1Char(')'));
        const QStringList pieces = s.split(QLatin1Char('('));
        s = pieces.value(0) + QLatin1Char('_') + pieces.value(1);
    }
    return s;
}

void SVEBY16_DataClass::CalcCorr(std::int16_t number, ClimateTables& tables, ClimateClass& climate, Prompt& prompt)
{
    // Reset before any reading, so an exception from a damaged file leaves neutral corrections and
    // not those of the previous place.
    radCorrection_.fill(1.0f);
    SVEBY16_ClimateClass place;
    bool placeRead = false;
    if (Generation == 0 || Generation == 1) {
        const QString file = FileName(number, Generation);
        if (file.isEmpty())
            prompt.message(QStringLiteral("Cant find climatefile ") + fileplace_(Generation) +
                               RemoveSwedSign(name_(number)) + QStringLiteral("*.csv"),
                           Buttons::Ok);
        else
            placeRead = place.SetTempDuration_FromFile(fileplace_(Generation) + file, tables, climate, prompt);
    }
    // The station's file gives only the radiation to compare with: the climate keeps the temperature
    // statistics of the place's own hours, which the climate data view shows.
    struct Statistics {
        float maxDag, maxNatt, maxDygn, minDag, minNatt, minDygn, meanDag, meanNatt, meanDygn;
    };
    // Must be taken between the two reads, since ReadHourFile writes its statistics into the same
    // climate object.
    const Statistics own{climate.MaxTempDag, climate.MaxTempNatt, climate.MaxTempDygn,
                         climate.MinTempDag, climate.MinTempNatt, climate.MinTempDygn,
                         climate.AverageTempDag, climate.AverageTempNatt, climate.AverageTempDygn};
    SVEBY16_ClimateClass station;
    // Also read when the place gave nothing; the station's temperature statistics then stay in the
    // climate.
    station.ReadHourFile(fileplace_(0) + SVEBY_Name(number), QStringLiteral(","), climate, prompt);
    if (!placeRead)
        return;
    climate.MaxTempDag = own.maxDag;
    climate.MaxTempNatt = own.maxNatt;
    climate.MaxTempDygn = own.maxDygn;
    climate.MinTempDag = own.minDag;
    climate.MinTempNatt = own.minNatt;
    climate.MinTempDygn = own.minDygn;
    climate.AverageTempDag = own.meanDag;
    climate.AverageTempNatt = own.meanNatt;
    climate.AverageTempDygn = own.meanDygn;
    for (std::int16_t r = 1; r <= 2; ++r)
        radCorrection_(r) = station.STRL(r) > 0 ? place.STRL(r) / station.STRL(r) : 1.0f;
    // The place's hours were measured where the place lies.
    if (number > 0 && number <= Sveby16PlaceRowCount) {
        // The hour reader does not set the position, so it comes from the built-in row; rows count
        // from 0 and places from 1.
        tables.Kv_HourSun.latitude = Sveby16PlaceRows[number - 1].latitude;
        tables.Kv_HourSun.longitude = Sveby16PlaceRows[number - 1].longitude;
    }
}

void PrepareSvebyPlaces(ClimateClass& climate, const QString& climateFolder, Prompt& prompt)
{
    SVEBY16_DataClass& d = climate.D;
    // A filled table is kept, so a different climateFolder in a later call has no effect.
    if (d.NrOfSite > 0)
        return;
    d.setFileplace(0, QDir(climateFolder).filePath(QStringLiteral("Sveby16")));
    d.setFileplace(1, QDir(climateFolder).filePath(QStringLiteral("Sveby15")));
    d.Build(prompt);
}

std::optional<StationHours> StationHoursAt(float latitude, float longitude)
{
    // A station's climate files give the position of its row: a file measured elsewhere is no station's.
    constexpr float Within = 0.01f;
    for (int i = 0; i < Sveby16PlaceRowCount; ++i) {
        const Sveby16PlaceRow& row = Sveby16PlaceRows[i];
        if (row.stationFlag != 1 || std::fabs(row.latitude - latitude) + std::fabs(row.longitude - longitude) > Within)
            continue;
        // The first matching row wins, and the hour file is named without checking that it exists.
        return StationHours{QString::fromUtf8(row.stationHourFile), row.latitude, row.longitude};
    }
    return std::nullopt;
}

std::int16_t RegulationZoneOfClimate(std::int16_t svebyPlace, float latitude, float longitude)
{
    if (svebyPlace > 0 && svebyPlace <= Sveby16PlaceRowCount)
        return Sveby16PlaceRows[svebyPlace - 1].zone;
    // The table's own distance, |Δlatitude| + |Δlongitude|; the climate files of the places' stations
    // give the place's own position, so a quarter of a degree takes in a station's file and leaves out the
    // places of another country.
    constexpr float Within = 0.25f;
    std::int16_t zone = 0;
    // Starting at the limit makes one comparison do both jobs: a place 0.2 away is taken, one at
    // 0.3 never is, and zone stays 0 when none is closer.
    float nearest = Within;
    for (int i = 0; i < Sveby16PlaceRowCount; ++i) {
        const Sveby16PlaceRow& row = Sveby16PlaceRows[i];
        const float d = std::fabs(row.latitude - latitude) + std::fabs(row.longitude - longitude);
        if (d < nearest) {
            nearest = d;
            zone = row.zone;
        }
    }
    return zone;
}

namespace {
// Shared by the two functions below, so that a name written by one is recognised by the other; the
// index is the set.
const QString SvebyNameEnd[2] = {QStringLiteral("(Sveby 2016)"), QStringLiteral("(Sveby 2015 Testår)")};
}  // namespace

QString SvebyClimateName(const QString& place, std::int16_t set)
{
    return set == 0 || set == 1 ? place + SvebyNameEnd[set] : place;
}

bool SvebyPlaceOfClimateName(const QString& name, QString& place, std::int16_t& set)
{
    for (std::int16_t g = 0; g <= 1; ++g) {
        // The name must be longer than the ending, so an ending without a place is refused. On
        // false, place and set are left untouched.
        if (name.size() > SvebyNameEnd[g].size() && name.endsWith(SvebyNameEnd[g])) {
            place = name.left(name.size() - SvebyNameEnd[g].size());
            set = g;
            return true;
        }
    }
    return false;
}

}  // namespace kr7
