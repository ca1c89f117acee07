/*
 * Loads three tab-separated climate reference libraries into arrays of records, and computes the
 * factors that shift a year's temperature-class hours to a chosen mean. The loaders share one
 * path: readLibrary finds the file and returns its lines, each kept line is parsed by a fresh
 * record's LoadFromLine, and the record goes into the next entry, with the count written last.
 * Nearast_AverageYear searches the loaded average-year entries, so it needs
 * LoadAverageYearFromFile first. CreateTempFactor_AverageYear is static and works on its arguments
 * alone.
 */
#include "model/climate/climate_lib.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/files/ansi_codec.h"
#include "core/numbers/num_value.h"
#include "core/settings/adress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace kr7 {

namespace {

// These limits follow the bounds of the record arrays: 51 pieces of a station line end at index
// 50, and energy fields are numbered from 1, so 20 of them end at index 20.
constexpr int MaxStationFields = 51;
constexpr int MaxEnergyFields = 20;

// Does not return, so a caller can index the fields right after its size check. The first 60
// characters of the line go into the message to help locate it.
[[noreturn]] void formatError(const QString& what, const QString& line)
{
    throw FileError(FileError::InputPastEndOfFile, what + QStringLiteral(": ") + line.left(60));
}

// The fields of a line and whether a tab follows field i (every field but the last).
QStringList fieldsOf(const QString& line) { return line.split(QLatin1Char('\t')); }

// Reads a text file (Windows-1252) into lines without their line ends.
bool readLines(const QString& path, QStringList& lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    while (!f.atEnd()) {
        QByteArray raw = f.readLine();
        // readLine keeps the line end, so both "\r\n" and "\n" are stripped here. A line end that
        // closes the file adds no empty line, which matters because the Ashrae loader rejects
        // empty lines.
        while (raw.endsWith('\n') || raw.endsWith('\r'))
            raw.chop(1);
        lines << fromAnsi(raw);
    }
    return true;
}

// Planar distance in degrees, used both for the 0.1 limit of IsTheSite and for the ranking in
// Nearast_AverageYear.
double distance(double lat1, double lon1, double lat2, double lon2)
{
    return std::sqrt((lat1 - lat2) * (lat1 - lat2) + (lon1 - lon2) * (lon1 - lon2));
}

// Finds a reference library (defaultName when the entry names no file), reads its lines and reports the
// progress; false when the file is missing or cannot be read.
bool readLibrary(AdressSpec& file, const char* defaultName, QStringList& lines, const std::function<void()>& progress)
{
    // The default goes into the caller's entry, so the name that was used can be read there
    // afterwards.
    if (file.FileName.isEmpty())
        file.FileName = QString::fromLatin1(defaultName);
    const QString path = findFileNoCase(file.Dir, file.FileName);
    if (path.isEmpty() || !readLines(path, lines))
        return false;
    // Runs after all lines are read and before the first is parsed, so a format error comes later
    // than the progress call.
    if (progress)
        progress();
    return true;
}

}  // namespace

QString findFileNoCase(const QString& folder, const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    const QDir dir(folder);
    // Trying the exact name first lets it win over a file that differs only in letter case, and
    // saves listing the folder.
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    if (folder.isEmpty() || !dir.exists())
        return {};
    const QStringList entries = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& e : entries)
        if (e.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return {};
}

// ---------------------------------------------------------------------------------------------------

ClimateRefAshraeClass::ClimateRefAshraeClass() : stationValues_({0, 50}) {}

// Changes the numbered value alone. Named fields such as Latitud are copied from the values in
// LoadFromLine and do not follow a later setData.
void ClimateRefAshraeClass::setData(int index, double value)
{
    if (index >= 0 && index <= 50)
        stationValues_(index) = value;
}

double ClimateRefAshraeClass::Data(int index) const
{
    return index > 50 ? -1.0 : stationValues_(index);
}

void ClimateRefAshraeClass::LoadFromLine(const QString& line)
{
    const QStringList f = fieldsOf(line);
    // Splitting gives at least one piece, so fewer than two means there was no tab. An empty line
    // fails here too.
    if (f.size() < 2)
        formatError(QStringLiteral("Ashrae line without a tab"), line);
    const double code = Val(f[0]);
    if (code == 1) {
        // The closing tab is required: "1\tSverige\t" splits into three pieces, the last one
        // empty, while "1\tSverige" gives two and is refused.
        if (f.size() < 3)
            formatError(QStringLiteral("Ashrae country line without a tab after the country"), line);
        Land = f[1];
    } else if (code == 2) {
        if (f.size() < 3)
            formatError(QStringLiteral("Ashrae station line without a tab after the name"), line);
        if (f.size() > MaxStationFields)
            formatError(QStringLiteral("Ashrae station line with more than 51 fields"), line);
        Name = f[1];
        // Piece k becomes value k, the record code being piece 0. "2\tA\t101\t1\t2" gives value 1
        // = 0 (from "A"), 2 = 101, 3 = 1 and 4 = 2; higher values stay as the constructor left
        // them.
        for (int k = 1; k + 1 <= f.size(); ++k)
            stationValues_(k) = Val(f[k]);
        // The station fields follow the library's layout, the one the climate data view reads by value
        // number: 2 WMO number, 3 longitude, 4 latitude, 5 elevation, 6 standard pressure, 7 period.
        WMO = CLng(stationValues_(2));
        // Longitude comes before latitude here, the reverse of the average-year library.
        Longitud = static_cast<float>(stationValues_(3));
        Latitud = static_cast<float>(stationValues_(4));
        Elevation = static_cast<float>(stationValues_(5));
        STdP = static_cast<float>(stationValues_(6));
        Dates = static_cast<float>(stationValues_(7));
    }
}

// ---------------------------------------------------------------------------------------------------

ClimateRefAverageYearClass::ClimateRefAverageYearClass() : stationValues_({0, 50}) {}

void ClimateRefAverageYearClass::setData(int index, const QString& value)
{
    if (index >= 0 && index <= 50)
        stationValues_(index) = value;
}

QString ClimateRefAverageYearClass::Data(int index) const
{
    return index > 50 ? QStringLiteral("-1") : stationValues_(index);
}

void ClimateRefAverageYearClass::LoadFromLine(const QString& line)
{
    const QStringList f = fieldsOf(line);
    if (f.size() > MaxStationFields)
        formatError(QStringLiteral("AverageYear line with more than 51 fields"), line);
    for (int i = 0; i < f.size(); ++i)
        stationValues_(i) = f[i];
    // Takes the field number counted from 1, while the array counts from 0: field 4 is
    // stationValues_(3), and "59,5" there gives 59.5. The comma is replaced in a copy, so Data
    // still returns the text as read.
    auto number = [this](int field) {
        QString t = stationValues_(field - 1);
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        return Val(t);
    };
    Name = stationValues_(0);
    NameSec = stationValues_(1);
    WMO = CLng(number(3));
    Latitud = static_cast<float>(number(4));
    Longitud = static_cast<float>(number(5));
    Elevation = static_cast<float>(number(6));
    n1 = static_cast<float>(number(7));
    n2 = static_cast<float>(number(8));
    // If n1 is -99 as well, N becomes -99 and Nearast_AverageYear passes over the record.
    N = n2 == -99.0f ? n1 : n2;
}

bool ClimateRefAverageYearClass::IsTheSite(const QString& siteId, double latitude, double longitude) const
{
    if (Name == siteId)
        return true;
    // For example, 59.30/18.00 against a station at 59.25/18.05 is about 0.07 degrees apart and
    // matches.
    if (distance(latitude, longitude, Latitud, Longitud) < 0.1)
        return true;
    // Catches a longer or shorter form of the same name, such as "Stockholm" and "Stockholm
    // Bromma", in either direction. Letter case counts.
    return siteId.contains(Name) || Name.contains(siteId);
}

// ---------------------------------------------------------------------------------------------------

ClimateRefEnergyClass::ClimateRefEnergyClass() : energyValues_({0, 20}) {}

void ClimateRefEnergyClass::setData(int index, float value)
{
    if (index >= 51)
        return;
    energyValues_(index) = value;
}

float ClimateRefEnergyClass::Data(int index) const
{
    return index >= 51 ? -1.0f : energyValues_(index);
}

std::int16_t ClimateRefEnergyClass::LoadFromLine(const QString& line)
{
    const QStringList f = fieldsOf(line);
    if (f.size() < 2)
        formatError(QStringLiteral("Energy line without a tab"), line);
    // A last empty field (a line ending in a tab) holds nothing.
    const int count = f.last().isEmpty() ? static_cast<int>(f.size()) - 1 : static_cast<int>(f.size());
    // The check uses count, so 20 fields with a closing tab, which split into 21 pieces, still
    // pass.
    if (count > MaxEnergyFields)
        formatError(QStringLiteral("Energy line with more than 20 fields"), line);
    name_ = f[0];
    for (int k = 1; k <= count; ++k) {
        const QString& t = f[k - 1];
        // For "A\t1\t\t3\t" count is 4 and the values are 0, 1, -999 and 3. An empty field at
        // position count itself is read by Val and gives 0 instead of -999.
        energyValues_(k) = (t.trimmed().isEmpty() && k < count) ? -999.0f : static_cast<float>(Val(t));
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------------

ClimateLibClass::ClimateLibClass() : ashrae_({0, Capacity - 1}), energy_({0, Capacity - 1}), averageYear_({0, Capacity - 1})
{
}

// The reference points into this object: to the entry's record until a later load replaces it, or
// to the shared default when the entry holds none.
const ClimateRefAshraeClass& ClimateLibClass::Ashrae(std::int16_t index) const
{
    const auto& r = ashrae_(index);
    return r ? *r : ashraeDefault_;
}

const ClimateRefEnergyClass& ClimateLibClass::Energy(std::int16_t index) const
{
    const auto& r = energy_(index);
    return r ? *r : energyDefault_;
}

const ClimateRefAverageYearClass& ClimateLibClass::AverageYear(std::int16_t index) const
{
    const auto& r = averageYear_(index);
    return r ? *r : averageYearDefault_;
}

std::int16_t ClimateLibClass::LoadAshraeFromFile(AdressSpec& file, const std::function<void()>& progress)
{
    QStringList lines;
    if (!readLibrary(file, "Ashrae_SW.KRI", lines, progress))
        return 0;
    int n = 0;
    // No line is skipped, so entry i is line i + 1 of the file and country lines take up entries
    // as well.
    for (const QString& line : lines) {
        if (n >= Capacity)
            formatError(QStringLiteral("Ashrae library with more than 1000 lines"), line);
        auto record = std::make_shared<ClimateRefAshraeClass>();
        record->LoadFromLine(line);
        // Stored only after parsing succeeded, so a line that throws leaves its entry as it was.
        ashrae_(n++) = std::move(record);
    }
    // Written after the loop, which is why an exception in it leaves the old count. At most 1000,
    // so the value fits 16 bits.
    ashraeNr_ = static_cast<std::int16_t>(n);
    return 1;
}

std::int16_t ClimateLibClass::LoadEnergyFromFile(AdressSpec& file, const std::function<void()>& progress)
{
    QStringList lines;
    if (!readLibrary(file, "Energy_SW.KRI", lines, progress))
        return 0;
    // Every station line is loaded, the last line of the file included.
    int n = 0;
    for (const QString& line : lines) {
        // The line is not trimmed here, so the apostrophe must be its very first character to mark
        // a comment.
        if (line.startsWith(QLatin1Char('\'')) || line.size() < 3)
            continue;
        // Entry 0 stays unused and the next record goes to n + 1, so 999 records fill the array.
        if (n + 1 >= Capacity)
            formatError(QStringLiteral("Energy library with more than 999 records"), line);
        auto record = std::make_shared<ClimateRefEnergyClass>();
        record->LoadFromLine(line);
        energy_(++n) = std::move(record);
    }
    energyNr_ = static_cast<std::int16_t>(n);
    return 1;
}

std::int16_t ClimateLibClass::LoadAverageYearFromFile(AdressSpec& file, const std::function<void()>& progress)
{
    QStringList lines;
    if (!readLibrary(file, "AverageYear_SW.KRI", lines, progress))
        return 0;
    int n = 0;
    for (const QString& line : lines) {
        if (line.trimmed().startsWith(QLatin1Char('\'')))
            continue;
        if (n >= Capacity)
            formatError(QStringLiteral("AverageYear library with more than 1000 records"), line);
        auto record = std::make_shared<ClimateRefAverageYearClass>();
        // Trimming also removes tabs at the ends of the line, so closing tabs add no empty fields.
        record->LoadFromLine(line.trimmed());
        averageYear_(n++) = std::move(record);
    }
    averageYearNr_ = static_cast<std::int16_t>(n);
    return 1;
}

std::int16_t ClimateLibClass::Nearast_AverageYear(double latitude, double longitude) const
{
    int best = -1;
    double bestDistance = 0.0;
    for (int i = 0; i < averageYearNr_; ++i) {
        const ClimateRefAverageYearClass& r = AverageYear(static_cast<std::int16_t>(i));
        // A latitude or longitude of exactly 0 counts as not given.
        if (r.N == -99.0f || r.Latitud == 0.0f || r.Longitud == 0.0f)
            continue;
        const double d = distance(latitude, longitude, r.Latitud, r.Longitud);
        // The strict comparison keeps the earlier record when two are equally near.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<std::int16_t>(best);
}

// Class T stands for T / 2 °C, so the window is centred on class 2G and spans 80 classes, or 40
// °C. For G = 7 it runs from class -26 to 54.
void ClimateLibClass::CreateTempFactor_AverageYear(float G, const Array<float, 2>& tempClassWeight,
                                                   const Array<std::int16_t, 3>& classBins, Array<float, 2>& factors)
{
    constexpr double W = 80.0;
    constexpr double Period = 6.28;
    // Indexed by day part; the loop below uses 1 and 2 only, so the 0 is never a divisor.
    constexpr double Hours[3] = {0.0, 3650.0, 5110.0};
    const double lo = 2.0 * G - W / 2.0;
    const double hi = 2.0 * G + W / 2.0;

    // The sine-shaped profile over the window of classes around the target.
    Array<double, 1> S({-100, 100});
    for (double t = lo; t <= hi; t += 1.0) {
        const int cls = CInt(t);
        // Thrown while only local arrays have been written, so the caller's factors are untouched.
        // G = 31 reaches class 101 and stops here.
        if (cls < -100 || cls > 100)
            throw SubscriptError(QStringLiteral("average-year window class %1").arg(cls));
        S(cls) = std::sin(Period * (t - lo) / W);
    }

    Array<float, 2> out({0, 3}, {-100, 100});
    // m0 is the present mean temperature and m1 the mean with every class weighted by S + 1. With
    // factors 1 + a * S the mean is m0 + a * (m1 - m0), and setting that equal to G gives a.
    // Classes outside the window have S = 0 and keep factor 1.
    auto fillRow = [&](int row, int k, auto hoursOf) {
        double m0 = 0.0, m1 = 0.0;
        for (int T = -100; T <= 100; ++T) {
            const double h = hoursOf(T);
            m0 += T * h / Hours[k] / 2.0;
            m1 += (S(T) + 1.0) * T * h / Hours[k] / 2.0;
        }
        // The shape does not move the mean, so no a can reach G and the division below would blow
        // up. The row is left neutral.
        if (std::fabs(m0 - m1) < 0.00001) {
            for (int T = -100; T <= 100; ++T)
                out(row, T) = 1.0f;
            return;
        }
        const double a = (m0 - G) / (m0 - m1);
        for (int T = -100; T <= 100; ++T)
            out(row, T) = static_cast<float>(S(T) * a + 1.0);
    };
    // Day part k fills row k - 1 from the class weights and row k + 1 from the whole hours.
    for (int k = 1; k <= 2; ++k) {
        fillRow(k - 1, k, [&](int T) { return static_cast<double>(tempClassWeight(k, T)); });
        fillRow(k + 1, k, [&](int T) { return static_cast<double>(classBins(k, 1, T)); });
    }
    factors = std::move(out);
}

}  // namespace kr7
