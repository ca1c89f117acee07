// The project's current climate: which climate is selected (climate number, name, file), the site data of
// the climate-file head, the Sveby 2016 place table, the outdoor-temperature statistics, and, when the
// climate has a detailed temperature file (".stf"), hourly and daily outdoor temperatures for the heaviness
// classes 0..50.
//
// Climate numbers: 0..5 are the six built-in climates of the old generation (old-climate folder, *.klm):
// 0 Malmö, 1 Växjö, 2 Göteborg, 3 Stockholm, 4 Borlänge, 5 Östersund. Any other number is a climate file
// "*.clm" of the climate folder whose name begins with that number. -1 means that no climate is set.
//
// The climate-file readers fill the object: they open the climate file, call LoadFromFile, read the rest of
// the file, set the identity fields and call SetDetailedTemp.
#pragma once

#include "core/base/array.h"
#include "model/climate/sveby16_places.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kr7 {

class Adress;
class BinaryFile;
class Prompt;
class Texts;

// The two folders the climate files lie in (the folder table's climate and old-climate entries).
struct ClimateFolders {
    QString Climate;     // numbered climate files *.clm
    QString ClimateKLM;  // the old built-in climates *.klm
    // The two folders of the folder table.
    static ClimateFolders of(Adress& adress);
};

class ClimateClass {
public:
    ClimateClass();
    ClimateClass(const ClimateClass&) = delete;
    ClimateClass& operator=(const ClimateClass&) = delete;

    // --- Public fields, as the climate-file readers and the windows use them ---
    float Fuktkompensering = 0.0f;
    float Latitude = 0.0f;
    float Longitude = 0.0f;
    float AverageTemperature = 0.0f;
    QString mvarFileName = QStringLiteral("Unset");
    QString FilenameFull = QStringLiteral("Unset");
    QString Description = QStringLiteral("Unset");
    QString DescriptionSmall = QStringLiteral("Unset");
    float TypeCode = -1.0f;
    float Altitude = -1.0f;
    float Humidity = -1.0f;
    QString mvarSiteName = QStringLiteral("Unset");
    QString mvarFilenameId = QStringLiteral("Unset");
    float Station = -1.0f;
    std::int16_t FileGeneration = -1;
    std::int32_t SiteNr = -1;
    std::int32_t SiteNrLoaded = -1;
    std::int32_t SiteNrOld = -1;
    std::int32_t SiteNrOpt = -1;
    std::int32_t WMO = -1;
    float Years = -1.0f;
    QString Name = QStringLiteral("Unset");
    std::int16_t SiteArea = 0;
    std::int32_t NrOfRead = 0;
    bool DetaljedTemp = false;
    std::int16_t DetaljedTempNr = 0;
    std::int16_t ActHeavy = -1;
    float MaxTempDag = 0.0f, MaxTempNatt = 0.0f, MaxTempDygn = 0.0f;
    float MinTempDag = 0.0f, MinTempNatt = 0.0f, MinTempDygn = 0.0f;
    float AverageTempDag = 0.0f, AverageTempNatt = 0.0f, AverageTempDygn = 0.0f;
    SVEBY16_DataClass D;
    std::int16_t SVEBY16 = 0;

    // --- Detailed temperatures: -999 while DetaljedTemp is false ---
    float OutDoorTempHour(std::int16_t hour, std::int16_t heavy) const;
    float OutDoorTempHourAct(std::int16_t hour) const { return OutDoorTempHour(hour, ActHeavy); }
    float HourOfDay(std::int16_t hour) const { return OutDoorTempHour(hour, -1); }
    void setOutDoorTempHour(std::int16_t hour, std::int16_t heavy, float value) { hourTemp_(hour, heavy) = value; }
    float OutdoorTempDay(std::int16_t dayPart, std::int16_t day, std::int16_t heavy) const;
    float OutDoorTempDayAct(std::int16_t dayPart, std::int16_t day) const { return OutdoorTempDay(dayPart, day, ActHeavy); }
    void setOutdoorTempDay(std::int16_t dayPart, std::int16_t day, std::int16_t heavy, float value)
    {
        dayTemp_(dayPart, day, heavy) = value;
    }

    // --- Identity by file generation (0 old built-in climates, 1 and 2 newer files); any other
    // generation shows a message and gives an empty text ---
    void setSiteName(const QString& value) { mvarSiteName = value; }
    QString SiteName(Prompt& prompt);
    QString FilenameId(const ClimateFolders& folders, Prompt& prompt) const;
    void setFilenameId(const QString& value, Prompt& prompt);
    QString FileName(const ClimateFolders& folders, Prompt& prompt) const;
    // Stores the file name that FileName() gives; the argument is not used.
    void setFileName(const ClimateFolders& folders, Prompt& prompt);

    // Reads the climate-file head from the current position of file (which the caller opened and keeps
    // open) for a file climate, or sets the built-in identity for 0..5; -1 shows "Unset climatefile".
    // Read errors are raised as kr7::FileError. Returns 0.
    std::int16_t LoadFromFile(std::int32_t climateNr, BinaryFile& file, Prompt& prompt, const Texts& texts);
    // Copies the identity and site fields into target (created when empty); the temperature tables, the
    // statistics and D are not copied. Returns 0.
    std::int16_t MakeACopyTo(std::shared_ptr<ClimateClass>& target) const;
    // SiteNrOpt from the file name (generation 0) or 6 (generations 1 and 2). Returns 0.
    std::int16_t SetSiteNrOpt(const ClimateFolders& folders, Prompt& prompt);

    // The climate number of a climate file name; for a .clm name the leading blanks are removed from
    // the caller's text.
    static std::int32_t CheckSiteNr(QString& fileName);
    // The text by which a climate file is listed.
    static QString CheckFilenameId(std::int32_t climateNr, const ClimateFolders& folders);
    static QString CheckFilenameId(std::int32_t climateNr, const QString& fileName);
    // The file name of a climate number: Malmo.klm ... for 0..5, else the first "<number>*.clm" of the
    // climate folder (compared without regard to case), or an empty text.
    static QString CheckFilename(std::int32_t climateNr, const ClimateFolders& folders);
    static QString CheckFilenameFull(std::int32_t climateNr, const ClimateFolders& folders);
    static std::int16_t klimatfilsnr(const QString&) { return 0; }

    // Reads the detailed temperature file (16-bit hour of the day and 51 doubles per record, ending with
    // hour -1 or at the end of the file). A missing file changes nothing; a damaged one raises
    // kr7::FileError and leaves the tables as they were, and so does one that holds a value that is no
    // finite number: the byte of that value is returned (else -1) for the caller to tell.
    qint64 SetDetailedTemp(const QString& path);
    float CorrSol(std::int16_t day, std::int16_t type) const;
    // Selects a Sveby place; a place other than 0 reads the climate-file head from file with fields 7 to
    // 18 as typed values.
    void set_sveby16(std::int16_t index, BinaryFile* file);

private:
    void readHead(BinaryFile& file, bool typedValues);

    Array<double, 2> hourTemp_;  // (hour 0..8800, column -1..50)
    Array<double, 3> dayTemp_;   // (day part 0..2, day 0..370, column -1..50)
};

}  // namespace kr7
