/*
 * Holds the data of one climate, taken from a small table of built-in places or from a climate
 * file and its hourly temperature file. LoadFromFile and set_sveby16 fill the site fields through
 * readHead; SetDetailedTemp builds the hourly table and sums it into the daily one. The name and
 * file name an object gives depend on FileGeneration and SiteNr, so callers set both before
 * asking. The static functions translate between climate numbers, file names and list texts
 * without needing an object.
 */
#include "model/climate/climate_class.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/settings/adress.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>

namespace kr7 {

namespace {

constexpr float NoTemperature = -999.0f;
// Last row index of the hour table. Reading stops at row 8799, because every row read also writes
// a 0 into the hour column of the row after it, and that row has to exist.
constexpr int MaxHourRow = 8800;
constexpr int MaxDay = 370;

// The texts are UTF-8 and go through QString::fromUtf8. descriptionText is a number looked up with
// Texts::Strings, so two places can share a text, as 0 and 3 share 1235.
struct BuiltInClimate {
    const char* name;
    int descriptionText;
    const char* descriptionSmall;
    const char* fileName;
    const char* siteName;
    const char* listName;
};
// The six built-in climates of the old generation, by climate number 0..5.
const BuiltInClimate BuiltIn[6] = {
    {"MALMÖ", 1235, "-", "Malmo.klm", "MALMÖ", "(version 2000) Malmö"},
    {"Växjö (Kronhjorten)", 1237, "87 - 88", "Vaxjo.klm", "VÄXJÖ", "(version 2000) Växjö"},
    {"Göteborg (Särö)", 1240, "90 - 96", "Goteborg.klm", "GÖTEBORG", "(version 2000) Göteborg"},
    {"Stockholm", 1235, "-", "Stokholm.klm", "STOCKHOLM", "(version 2000) Stockholm"},
    {"Borlänge (Säter)", 1245, "91 - 94", "Borlange.klm", "BORLÄNGE", "(version 2000) Borlänge"},
    {"Östersund (Torvalla)", 1248, "83 - 85", "Ostersnd.klm", "ÖSTERSUND", "(version 2000) Östersund"},
};

// Guards the indexing of BuiltIn, so the upper bound has to follow the size of that table.
bool isBuiltIn(std::int32_t nr) { return nr >= 0 && nr <= 5; }

void generationMessage(Prompt& prompt, const char* text, std::int16_t generation)
{
    prompt.message(QString::fromUtf8(text) + QString::number(generation), Buttons::Ok);
}

// A value stored with its 16-bit type tag in front, as numbers.
double readTypedNumber(BinaryFile& file)
{
    // The tag comes first because it decides how the value behind it is read.
    const std::int16_t tag = file.readInteger();
    switch (tag) {
    case 2:   // Integer
    case 11:  // Boolean
        return file.readInteger();
    case 3:  // Long
        return file.readLong();
    case 4:  // Single
        return file.readSingle();
    case 5:  // Double
    case 7:  // Date
        return file.readDouble();
    default:
        // The length of a value with an unlisted tag is not known, so the fields behind it could
        // not be found either.
        throw TypeMismatchError(QStringLiteral("value type %1 in the climate-file head").arg(tag));
    }
}

}  // namespace

ClimateFolders ClimateFolders::of(Adress& adress)
{
    // Both members are texts, so swapping the two would compile and send each search to the wrong
    // folder.
    return ClimateFolders{adress.Climate()->Dir, adress.ClimateKLM()->Dir};
}

// Column -1 holds the hour or day number and columns 0 to 50 the heaviness classes.
// SetDetailedTemp replaces both tables and has to use the same bounds.
ClimateClass::ClimateClass() : hourTemp_({0, MaxHourRow}, {-1, 50}), dayTemp_({0, 2}, {0, MaxDay}, {-1, 50}) {}

float ClimateClass::OutDoorTempHour(std::int16_t hour, std::int16_t heavy) const
{
    // The argument hour is the row in the file, counted from 1, not the hour of the day: in a file
    // that starts at hour 0, row 9 is hour 8.
    if (!DetaljedTemp)
        return NoTemperature;
    return static_cast<float>(hourTemp_(hour, heavy));
}

float ClimateClass::OutdoorTempDay(std::int16_t dayPart, std::int16_t day, std::int16_t heavy) const
{
    // Day part 0 is the whole day, 1 the hours 8 to 17 and 2 the remaining hours. Days count from
    // 1.
    if (!DetaljedTemp)
        return NoTemperature;
    return static_cast<float>(dayTemp_(dayPart, day, heavy));
}

// Asking for the name also changes the object: SiteArea becomes 1 for generation 0 and 0 for
// generation 1, while generation 2 keeps the area readHead took from the file.
QString ClimateClass::SiteName(Prompt& prompt)
{
    switch (FileGeneration) {
    case 0:
        SiteArea = 1;
        return isBuiltIn(SiteNr) ? QString::fromUtf8(BuiltIn[SiteNr].siteName) : QString();
    case 1:
        SiteArea = 0;
        return mvarSiteName;
    case 2:
        return mvarSiteName;
    default:
        generationMessage(prompt, "Error in Class:ClimateClass,SiteName,FileGeneration=", FileGeneration);
        return {};
    }
}

QString ClimateClass::FilenameId(const ClimateFolders& folders, Prompt& prompt) const
{
    switch (FileGeneration) {
    case 0:
        // Derived from SiteNr at each call, so mvarFilenameId plays no part for this generation.
        return CheckFilenameId(SiteNr, folders);
    case 1:
    case 2:
        return mvarFilenameId;
    default:
        generationMessage(prompt, "Error in Class:ClimateClass,Get FilenameId,FileGeneration=", FileGeneration);
        return {};
    }
}

void ClimateClass::setFilenameId(const QString& value, Prompt& prompt)
{
    switch (FileGeneration) {
    case 0:
        // Nothing to store: FilenameId works the text out from SiteNr for this generation.
        break;
    case 1:
    case 2:
        mvarFilenameId = value;
        break;
    default:
        generationMessage(prompt, "Error in Class:ClimateClass,Let FilenameId,FileGeneration=", FileGeneration);
    }
}

QString ClimateClass::FileName(const ClimateFolders& folders, Prompt& prompt) const
{
    // The stored mvarFileName is not consulted. A SiteNr outside 0..5 costs a folder search at
    // each call.
    if (FileGeneration >= 0 && FileGeneration <= 2)
        return CheckFilename(SiteNr, folders);
    generationMessage(prompt, "Error in Class:ClimateClass,Get Filename,FileGeneration=", FileGeneration);
    return {};
}

void ClimateClass::setFileName(const ClimateFolders& folders, Prompt& prompt)
{
    // With an unknown generation the message is shown and an empty text is stored.
    mvarFileName = FileName(folders, prompt);
}

std::int16_t ClimateClass::LoadFromFile(std::int32_t climateNr, BinaryFile& file, Prompt& prompt, const Texts& texts)
{
    // Stays in force for the built-in climates; for a file climate readHead replaces it with the
    // humidity of the file.
    Fuktkompensering = 0.3f;
    if (climateNr == -1) {
        prompt.message(QStringLiteral("Unset climatefile"), Buttons::Ok);
        return 0;
    }
    if (isBuiltIn(climateNr)) {
        // Sets the descriptive fields only. Position, mean temperature, SiteNr and FileGeneration
        // keep their values, and the file is not touched.
        const BuiltInClimate& b = BuiltIn[climateNr];
        Name = QString::fromUtf8(b.name);
        Description = texts.Strings(b.descriptionText);
        DescriptionSmall = QString::fromUtf8(b.descriptionSmall);
        WMO = -1;
        Years = -1.0f;
        return 0;
    }
    readHead(file, false);
    return 0;
}

// Reads the fields in their fixed file order and leaves the file just behind the head, where the
// caller goes on. With typedValues the numbers from the type code onwards carry a type tag in
// front.
void ClimateClass::readHead(BinaryFile& file, bool typedValues)
{
    // Read the whole head before anything changes, so that a damaged file leaves the climate as it was.
    const QString name = file.readString();
    const float latitude = file.readSingle();
    const float longitude = file.readSingle();
    const float mean = file.readSingle();
    const QString siteName = file.readString();
    const QString description = file.readString();
    // Without tags the width of a field follows from which of the two lambdas reads it, so they
    // must not be exchanged even though both give a double.
    auto number16 = [&] { return typedValues ? readTypedNumber(file) : static_cast<double>(file.readInteger()); };
    auto number32 = [&] { return typedValues ? readTypedNumber(file) : static_cast<double>(file.readSingle()); };
    const double typeCode = number16();
    const double altitude = number32();
    const double humidity = number32();
    const double station = number32();
    // These values are not kept, but skipping the reads would make the area come from the wrong
    // bytes.
    for (int i = 0; i < 3; ++i)
        number32();
    const double area = number16();
    for (int i = 0; i < 4; ++i)
        number16();
    for (int i = 0; i < 5; ++i)
        file.readString();

    Name = name;
    Latitude = latitude;
    Longitude = longitude;
    AverageTemperature = mean;
    mvarSiteName = siteName;
    Description = description;
    TypeCode = static_cast<float>(typeCode);
    Altitude = static_cast<float>(altitude);
    Humidity = static_cast<float>(humidity);
    Station = static_cast<float>(station);
    SiteArea = CInt(area);
    Fuktkompensering = Humidity;
}

// An existing target is overwritten in place, so everyone sharing it sees the change.
// DetaljedTemp, ActHeavy, SVEBY16, SiteNrLoaded, SiteNrOld and NrOfRead also keep the target's own
// values.
std::int16_t ClimateClass::MakeACopyTo(std::shared_ptr<ClimateClass>& target) const
{
    if (!target)
        target = std::make_shared<ClimateClass>();
    ClimateClass& t = *target;
    t.Fuktkompensering = Fuktkompensering;
    t.Latitude = Latitude;
    t.Longitude = Longitude;
    t.AverageTemperature = AverageTemperature;
    // The file name is copied as it is; deriving it again in the target before its climate number and
    // generation are copied would name the target's previous climate file.
    t.mvarFileName = mvarFileName;
    t.FilenameFull = FilenameFull;
    t.TypeCode = TypeCode;
    t.Altitude = Altitude;
    t.Humidity = Humidity;
    t.mvarSiteName = mvarSiteName;
    t.mvarFilenameId = mvarFilenameId;
    t.Station = Station;
    t.WMO = WMO;
    t.Years = Years;
    t.Name = Name;
    t.Description = Description;
    t.DescriptionSmall = DescriptionSmall;
    t.FileGeneration = FileGeneration;
    t.SiteNr = SiteNr;
    t.SiteNrOpt = SiteNrOpt;
    t.SiteArea = SiteArea;
    return 0;
}

std::int16_t ClimateClass::SetSiteNrOpt(const ClimateFolders& folders, Prompt& prompt)
{
    switch (FileGeneration) {
    case 0: {
        // A local text, because CheckSiteNr may strip blanks from its argument. SiteNr 4 gives
        // "Borlange.klm" here, which leads back to 4.
        QString name = FileName(folders, prompt);
        SiteNrOpt = CheckSiteNr(name);
        break;
    }
    case 1:
    case 2:
        SiteNrOpt = 6;
        break;
    default:
        generationMessage(prompt, "Error in Class:ClimateClass,Get Filename,FileGeneration=", FileGeneration);
    }
    return 0;
}

std::int32_t ClimateClass::CheckSiteNr(QString& fileName)
{
    const QString upper = fileName.toUpper();
    if (upper.contains(QLatin1String(".CLM"))) {
        while (fileName.size() > 1 && fileName.startsWith(QLatin1Char(' ')))
            fileName.remove(0, 1);
        qsizetype digits = 0;
        while (digits < fileName.size() && fileName.at(digits) >= QLatin1Char('0') && fileName.at(digits) <= QLatin1Char('9'))
            ++digits;
        // A .clm name without a leading number gives 0, not the -1 of an unknown place name.
        if (digits == 0)
            return 0;
        return CLng(fileName.left(digits).toDouble());
    }
    struct Place {
        const char* a;
        const char* b;
        std::int32_t nr;
    };
    static const Place places[] = {
        {"MALMO", "MALMÖ", 0},       {"VAXJO", "VAXJÖ", 1},       {"GOTEBORG", "GÖTEBORG", 2},
        {"STOKHOLM", "STOCKHOLM", 3}, {"BORLANGE", "BORLÄNGE", 4}, {"OSTERS", "ÖSTERS", 5},
    };
    // Matches anywhere in the name, and the first hit in table order counts. Both spellings are
    // needed: the built-in file of Stockholm is called "Stokholm.klm".
    for (const Place& p : places)
        if (upper.contains(QString::fromUtf8(p.a)) || upper.contains(QString::fromUtf8(p.b)))
            return p.nr;
    return -1;
}

namespace {

// The first file of the folder named "<number>*.clm" in any letter case, by name.
QString firstNumberedFile(std::int32_t climateNr, const QString& folder)
{
    // QDir takes an empty path as the current directory, which would be searched by mistake.
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    const QStringList files = dir.entryList({QString::number(climateNr) + QStringLiteral("*.clm")},
                                            QDir::Files, QDir::Name);
    return files.isEmpty() ? QString() : files.first();
}

}  // namespace

QString ClimateClass::CheckFilenameId(std::int32_t climateNr, const ClimateFolders& folders)
{
    if (isBuiltIn(climateNr))
        return QString::fromUtf8(BuiltIn[climateNr].listName);
    return CheckFilenameId(climateNr, firstNumberedFile(climateNr, folders.Climate));
}

// For 1234 and "1234 Kiruna.clm" the text behind the number is trimmed to "Kiruna.clm" and cut to
// "Kiruna". A name that is empty or lacks the number gives "Site 1234".
QString ClimateClass::CheckFilenameId(std::int32_t climateNr, const QString& fileName)
{
    if (isBuiltIn(climateNr))
        return QString::fromUtf8(BuiltIn[climateNr].listName);
    const QString number = QString::number(climateNr);
    const qsizetype at = fileName.indexOf(number);
    if (fileName.isEmpty() || at < 0)
        return QStringLiteral("Site ") + number;
    QString rest = fileName.mid(at + number.size()).trimmed();
    const qsizetype ext = rest.toLower().indexOf(QLatin1String(".clm"), 1);
    if (ext > 0)
        rest.truncate(ext);
    return rest;
}

QString ClimateClass::CheckFilename(std::int32_t climateNr, const ClimateFolders& folders)
{
    if (isBuiltIn(climateNr))
        return QString::fromUtf8(BuiltIn[climateNr].fileName);
    return firstNumberedFile(climateNr, folders.Climate);
}

QString ClimateClass::CheckFilenameFull(std::int32_t climateNr, const ClimateFolders& folders)
{
    // Has to make the same choice as CheckFilename, or a name from one folder would be joined to
    // the other.
    const QString& folder = isBuiltIn(climateNr) ? folders.ClimateKLM : folders.Climate;
    return QDir(folder).filePath(CheckFilename(climateNr, folders));
}

// Works in three steps: read the rows, refuse them if a value is not finite, then sum them into
// days. The result -1 covers both a completed reading and a missing file, so DetaljedTemp tells
// whether there are temperatures.
qint64 ClimateClass::SetDetailedTemp(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return -1;
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Read))
        throw FileError(FileError::PathFileAccessError, path);

    // The file is read whole and its records taken from memory: some 450 000 numbers, each read from the
    // file alone, cost every start more than all the rest of its climate reading. A record cut short
    // ends the reading as a read past the file's end does. Only as many bytes as the rows hold are read:
    // what follows them was never looked at, and a large file named by mistake costs no more memory.
    constexpr qint64 RecordSize = 2 + 51 * 8;
    // A record is 410 bytes, so at most 8799 * 410 = 3,607,590 bytes are read.
    const QByteArray bytes = file.readBytes(std::min(file.size(), (MaxHourRow - 1) * RecordSize));
    file.close();
    qint64 at = 0;
    auto take = [&](qint64 size) {
        if (bytes.size() - at < size)
            throw FileError(FileError::InputPastEndOfFile, path);
        const char* p = bytes.constData() + at;
        at += size;
        return p;
    };
    qint64 firstNonFiniteAt = -1;

    // Read into new tables and take them over only when the whole file was read.
    Array<double, 2> hours({0, MaxHourRow}, {-1, 50});
    int n = 0;
    while (at < bytes.size() && n < MaxHourRow - 1) {
        const auto h = qFromLittleEndian<std::int16_t>(take(2));
        ++n;
        hours(n, -1) = h;
        // Marks the end for the day summing below, which compares each hour with the next one; the
        // next record overwrites it.
        hours(n + 1, -1) = 0;
        for (int c = 0; c <= 50; ++c) {
            const double x = std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(take(8)));
            if (!std::isfinite(x) && firstNonFiniteAt < 0)
                firstNonFiniteAt = at - 8;
            hours(n, c) = x;
        }
        if (h == -1)
            break;
    }
    // An hour's temperature share that is no number would be spread over every day of the year.
    if (firstNonFiniteAt >= 0)
        return firstNonFiniteAt;
    // Drops the end record with hour -1, so that n counts hours with temperatures.
    if (n > 0 && !(hours(n, -1) > 0))
        --n;

    Array<double, 3> days({0, 2}, {0, MaxDay}, {-1, 50});
    double daySum[51] = {};
    double nightSum[51] = {};
    int d = 0;
    for (int j = 1; j <= n; ++j) {
        const double h = hours(j, -1);
        // Hours 8 to 17 are the 10 day hours, the others the 14 night hours, matching the divisors
        // below.
        double* sums = (h < 8 || h > 17) ? nightSum : daySum;
        for (int c = 0; c <= 50; ++c)
            sums[c] += hours(j, c);
        // A day ends where the hour number falls, as from 23 to 0 or to the end record's -1. The
        // last row closes its day against the 0 or -1 behind it.
        if (h > hours(j + 1, -1) && d < MaxDay) {
            ++d;
            for (int p = 0; p <= 2; ++p)
                days(p, d, -1) = d;
            for (int c = 0; c <= 50; ++c) {
                // The divisors are fixed, so these are true means only for a day with all 24 rows.
                days(0, d, c) = (daySum[c] + nightSum[c]) / 24.0;
                days(1, d, c) = daySum[c] / 10.0;
                days(2, d, c) = nightSum[c] / 14.0;
                daySum[c] = 0.0;
                nightSum[c] = 0.0;
            }
        }
    }
    hourTemp_ = std::move(hours);
    dayTemp_ = std::move(days);
    DetaljedTempNr = static_cast<std::int16_t>(n);
    // An empty file reaches this point too and switches the detailed temperatures off.
    DetaljedTemp = n > 0;
    return -1;
}

float ClimateClass::CorrSol(std::int16_t, std::int16_t) const
{
    // No solar correction is defined for a Sveby place either.
    return 1.0f;
}

// Without a file only the index is stored, and the site data stay as they were.
void ClimateClass::set_sveby16(std::int16_t index, BinaryFile* file)
{
    SVEBY16 = index;
    if (index != 0 && file)
        readHead(*file, true);
}

}  // namespace kr7
