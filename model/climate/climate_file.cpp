/*
 * Turns a climate number or a standard-climate place into one file path, then reads that file as a
 * transaction. ReadClimateFile and ReadClimateClm only resolve the path, through locateNumbered,
 * and hand a Request to load, which does the reading for both. There the tables and menu entries
 * are filled as copies and taken over at the end, while the climate object, its place table and
 * the folder entry's file name change in place and are put back if an exception arrives. The place
 * and set loaded last stay in the reader and decide whether a later call may skip the read.
 */
#include "model/climate/climate_file.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/settings/adress.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_info.h"
#include "model/climate/climate_lib.h"
#include "model/climate/climate_tables.h"
#include "model/climate/sveby16_climate.h"
#include "model/climate/sveby16_places.h"

#include <QDir>
#include <QFileInfo>

#include <exception>
#include <optional>

namespace kr7 {

namespace {

// One old site: the file's name in the "klm" subfolder and the name shown to the user. Both
// strings are UTF-8 and are decoded as such when used.
struct OldSite {
    const char* fileName;
    const char* displayName;
};
// The index is the climate number, so the order is fixed: number 3 gives "Stokholm.klm" shown as
// "Stockholm version 2000". The file names are used for the lookup exactly as spelled here.
const OldSite OldSites[6] = {
    {"Malmo.klm", "Malmö version 2000"},         {"Vaxjo.klm", "Växjö version 2000"},
    {"Goteborg.klm", "Göteborg version 2000"},   {"Stokholm.klm", "Stockholm version 2000"},
    {"Borlange.klm", "Borlänge version 2000"},   {"Ostersnd.klm", "Östersund version 2000"},
};

// The fields of the current climate that a read changes, so that a failed read can put them back.
struct ClimateSnapshot {
    // A field that a read starts to change must be added to this constructor, to restore and to
    // the members, or a failed read leaves its new value behind. The place table climate_.D is not
    // held here; load saves it separately.
    explicit ClimateSnapshot(const ClimateClass& c)
        : Fuktkompensering(c.Fuktkompensering), Latitude(c.Latitude), Longitude(c.Longitude),
          AverageTemperature(c.AverageTemperature), mvarFileName(c.mvarFileName), FilenameFull(c.FilenameFull),
          Description(c.Description), DescriptionSmall(c.DescriptionSmall), TypeCode(c.TypeCode),
          Altitude(c.Altitude), Humidity(c.Humidity), mvarSiteName(c.mvarSiteName), Station(c.Station),
          SiteNr(c.SiteNr), WMO(c.WMO), Years(c.Years), Name(c.Name), SiteArea(c.SiteArea),
          DetaljedTemp(c.DetaljedTemp),
          temps{c.MaxTempDag, c.MaxTempNatt, c.MaxTempDygn, c.MinTempDag, c.MinTempNatt, c.MinTempDygn,
                c.AverageTempDag, c.AverageTempNatt, c.AverageTempDygn}
    {
    }
    void restore(ClimateClass& c) const
    {
        c.Fuktkompensering = Fuktkompensering;
        c.Latitude = Latitude;
        c.Longitude = Longitude;
        c.AverageTemperature = AverageTemperature;
        c.mvarFileName = mvarFileName;
        c.FilenameFull = FilenameFull;
        c.Description = Description;
        c.DescriptionSmall = DescriptionSmall;
        c.TypeCode = TypeCode;
        c.Altitude = Altitude;
        c.Humidity = Humidity;
        c.mvarSiteName = mvarSiteName;
        c.Station = Station;
        c.SiteNr = SiteNr;
        c.WMO = WMO;
        c.Years = Years;
        c.Name = Name;
        c.SiteArea = SiteArea;
        c.DetaljedTemp = DetaljedTemp;
        // The indexes follow the order of the constructor's list: maximum, minimum, average, each
        // as Dag, Natt, Dygn. So temps[4] is MinTempNatt; a change of order in one place needs the
        // same change in the other.
        c.MaxTempDag = temps[0];
        c.MaxTempNatt = temps[1];
        c.MaxTempDygn = temps[2];
        c.MinTempDag = temps[3];
        c.MinTempNatt = temps[4];
        c.MinTempDygn = temps[5];
        c.AverageTempDag = temps[6];
        c.AverageTempNatt = temps[7];
        c.AverageTempDygn = temps[8];
    }
    float Fuktkompensering, Latitude, Longitude, AverageTemperature;
    QString mvarFileName, FilenameFull, Description, DescriptionSmall;
    float TypeCode, Altitude, Humidity;
    QString mvarSiteName;
    float Station;
    std::int32_t SiteNr, WMO;
    float Years;
    QString Name;
    std::int16_t SiteArea;
    bool DetaljedTemp;
    float temps[9];
};

// A failure of the read with the description to show.
QString describe(const std::exception& e)
{
    // A RuntimeError hands over its message directly; the narrow text of other exceptions is
    // decoded with the system's 8-bit encoding.
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->message();
    return QString::fromLocal8Bit(e.what());
}

QString joinPath(const QString& folder, const QString& name)
{
    // QDir::filePath returns an absolute name unchanged, so the folder counts only for relative
    // names.
    return QDir(folder).filePath(name);
}

// "Cut to one decimal, rounded down".
QString oneDecimalDown(float value)
{
    // 21.47 becomes 214.7, is cut to 214 and shown as "21.4". A whole value such as 21 is shown
    // without a decimal.
    return QString::number(Int(static_cast<double>(value) * 10.0) / 10.0);
}

}  // namespace

// For "600 Lund.CLM" and 600 the digits end at position 3 and the dot is at 8, so " Lund" is cut
// out and trimmed to "Lund".
QString climateDisplayName(const QString& fileName, std::int32_t n)
{
    const QString digits = QString::number(n);
    const qsizetype at = fileName.indexOf(digits);
    // When the name does not hold the number, the text is taken from the start of the name
    // instead.
    const qsizetype start = at < 0 ? 0 : at + digits.size();
    qsizetype dot = fileName.indexOf(QLatin1Char('.'), start);
    // A name without a dot after the number is used to its end.
    if (dot < 0)
        dot = fileName.size();
    return fileName.mid(start, dot - start).trimmed();
}

// Returns an empty string when the folder is missing or nothing matches, which the callers take as
// not found.
QString firstMatch(const QString& folder, const QString& pattern)
{
    QDir dir(folder);
    // An empty path would make QDir stand for the current directory, so it is turned away before
    // the search.
    if (folder.isEmpty() || !dir.exists())
        return {};
    // QDir::IgnoreCase concerns the sorting only; the match ignores letter case because
    // QDir::CaseSensitive is not among the filters.
    const QStringList names = dir.entryList({pattern}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                            QDir::Name | QDir::IgnoreCase);
    return names.value(0);
}

// The climate, the tables and the choice are held by reference, as are the folder table, texts and
// prompt inside the services, so they must outlive the reader.
ClimateReader::ClimateReader(ClimateClass& MyClimate, ClimateTables& tables, ClimateChoice& choice,
                             ClimateReadServices services)
    : climate_(MyClimate), tables_(tables), choice_(choice), s_(std::move(services))
{
}

// Searches the climate folder first and involves the user only when that fails. The result has ok
// set only together with a file name; without it the caller must stop, as the user has already
// been told.
ClimateReader::Located ClimateReader::locateNumbered(std::int32_t n, const QString& subFolder)
{
    Located result;
    // This is a reference into the shared folder table, so a new Dir set below stays in force for
    // later reads and for the rest of the program. It is not undone when the read fails.
    auto& climateEntry = *s_.adress.Climate();
    if (!QDir(climateEntry.Dir).exists() || climateEntry.Dir.isEmpty())
        climateEntry.Dir = s_.adress.Program()->Dir;
    const QString searchFolder = subFolder.isEmpty() ? climateEntry.Dir : joinPath(climateEntry.Dir, subFolder);
    const QString pattern = QString::number(n) + QStringLiteral("*.CLM");
    result.folder = searchFolder;
    result.pattern = joinPath(searchFolder, pattern);
    result.fileName = firstMatch(searchFolder, pattern);
    if (!result.fileName.isEmpty()) {
        result.ok = true;
        return result;
    }

    s_.prompt.message(s_.texts.Strings(9213).arg(n), Buttons::Ok);
    // The index is loaded and set to the missing number before the locator below is called.
    if (s_.ClimatInfo) {
        const QString index = findFileNoCase(climateEntry.Dir, climateEntry.InfoFilename);
        if (!index.isEmpty()) {
            s_.ClimatInfo->ReadFile(index);
            s_.ClimatInfo->SetClimateNr(n);
        }
    }
    QString found;
    std::int16_t located = 0;
    QString description = s_.LStrings ? s_.LStrings(23) : QString();
    const QString baseFolder = joinPath(s_.Wsx, QStringLiteral("Climate"));
    // The search is repeated because a file may have turned up since the first one. The name then
    // comes from this search, and the locator's return value only decides whether it is accepted.
    if (!(found = firstMatch(searchFolder, pattern)).isEmpty()) {
        if (s_.OpenFileAtNear) {
            QString picked;
            located = s_.OpenFileAtNear(QStringLiteral("CLM"), description, picked);
        }
    } else if (!s_.Wsx.isEmpty() && !(found = firstMatch(baseFolder, pattern)).isEmpty()) {
        // The climate folder itself moves to the program's base folder, so the next numbered read
        // looks there at once.
        climateEntry.Dir = baseFolder;
        result.pattern = joinPath(baseFolder, pattern);
        if (subFolder.isEmpty())
            result.folder = baseFolder;
        located = 1;
    } else if (s_.OpenFileAtNear) {
        QString picked;
        // The number is part of the request: for climate 600 the kind is "OneMissingCLM600".
        located = s_.OpenFileAtNear(QStringLiteral("OneMissingCLM") + QString::number(n), description, picked);
        if (located == 1 && !picked.isEmpty()) {
            const QFileInfo info(picked);
            // An absolute path is split, so that the folder and name found here replace the ones
            // searched for.
            if (info.isAbsolute()) {
                result.folder = info.absolutePath();
                found = info.fileName();
            } else {
                // A bare name lies in the climate folder, which the locator may have moved.
                found = picked;
                result.folder = subFolder.isEmpty() ? climateEntry.Dir : joinPath(climateEntry.Dir, subFolder);
            }
        }
    }
    // Both conditions are needed: the locator can report 1 and still leave the picked name empty.
    if (located != 1 || found.isEmpty()) {
        // No file to read: the climate in memory stays as it was.
        s_.prompt.message(s_.texts.Strings(1233) + result.pattern, Buttons::Ok);
        return result;
    }
    result.fileName = found;
    result.ok = true;
    return result;
}

// A chosen place takes precedence over n. Otherwise the number is resolved to a path in one of two
// ways, by the fixed table below 6 and by file search from 6 up, and load reads it.
void ClimateReader::ReadClimateFile(std::int32_t n)
{
    if (choice_.SVEBY16 > 0) {
        ReadClimateClm();
        return;
    }
    climate_.NrOfRead = 0;
    ++climate_.NrOfRead;
    // This comes before the shortcut below, so the adjustments are cleared even when the climate
    // is already loaded and nothing is read.
    tables_.Kv_ClimateAdjust.fill(0.0f);
    // Already loaded; a standard-climate place that was loaded last under the same number is not.
    if (n == climate_.SiteNr && loadedPlace_ < 0)
        return;

    Request r;
    r.n = n;
    auto& climateEntry = *s_.adress.Climate();
    if (n < 6) {
        // Nothing has been read yet, so the name shown is that of the climate still loaded.
        if (!s_.testModeWord.isEmpty() && s_.Ps_DebugWord == s_.testModeWord)
            s_.prompt.message(s_.texts.Strings(1227) + climate_.Name, Buttons::Ok);
        // A negative number has no row in the table and falls back on the names of the climate
        // last read. It is still searched for in the "klm" folder.
        r.fileName = Kv_ClimateFileName;
        r.displayName = Kv_ClimateDisplayName;
        // Together with n < 6 this keeps the index within 0 to 5.
        if (n >= 0) {
            r.fileName = QString::fromUtf8(OldSites[n].fileName);
            r.displayName = QString::fromUtf8(OldSites[n].displayName);
        }
        r.oldSite = true;
        const QString folder = joinPath(climateEntry.Dir, QStringLiteral("klm"));
        r.path = findFileNoCase(folder, r.fileName);
        if (r.path.isEmpty()) {
            s_.prompt.message(s_.texts.Strings(1228) + QLatin1Char('\n') + s_.texts.Strings(1229) + QLatin1Char('\n') +
                                  s_.texts.Strings(1230),
                              Buttons::Ok);
            return;
        }
    } else {
        // The file is then looked up in the folder that locateNumbered returns, which may be one
        // the user picked rather than the climate folder.
        const Located found = locateNumbered(n, QString());
        if (!found.ok)
            return;
        r.fileName = found.fileName;
        r.displayName = climateDisplayName(found.fileName, n);
        r.pattern = found.pattern;
        r.path = findFileNoCase(found.folder, found.fileName);
        if (r.path.isEmpty()) {
            s_.prompt.message(s_.texts.Strings(1233) + r.displayName, Buttons::Ok);
            return;
        }
    }
    load(r);
}

// The place is settled by its name first, then its station's number leads to the file. The catch
// covers the preparation and the search; load deals with exceptions of its own reading.
void ClimateReader::ReadClimateClm()
{
    climate_.NrOfRead = 0;
    int step = -1;
    try {
        const std::int16_t generation = choice_.SVEBY16_Generation;
        // A project opened before any site window has run still finds its place: the place table is
        // made ready here as the windows make it.
        PrepareSvebyPlaces(climate_, s_.adress.Climate()->Dir, s_.prompt);
        if (generation == 0 || generation == 1) {
            // The stored name decides, not the stored number: if the table has another name at
            // that number, the number is corrected from the name. Other sets than 0 and 1 skip
            // this check.
            if (climate_.D.SiteName(choice_.SVEBY16, generation) != choice_.Ps_Sveby16SiteName) {
                // Places count from 1, and the loop runs on after a match, so the highest number
                // with that name is kept.
                for (std::int16_t p = 1; p <= climate_.D.NrOfSite; ++p)
                    if (climate_.D.SiteName(p, generation) == choice_.Ps_Sveby16SiteName)
                        choice_.SVEBY16 = p;
                // The number is unchanged when no place matched, so the same comparison now tells
                // whether the search failed.
                if (climate_.D.SiteName(choice_.SVEBY16, generation) != choice_.Ps_Sveby16SiteName) {
                    // Nothing is read: the user hears which place is missing rather than calculating
                    // on with whatever climate was loaded before.
                    s_.prompt.message(s_.texts.Strings(ClimatePlaceNotFoundText).arg(choice_.Ps_Sveby16SiteName),
                                      Buttons::Ok, Icon::Exclamation);
                    return;
                }
            }
        }
        // The counter was set to 0 at the start, so it stays 0 when the place is not found and is
        // 1 from here on.
        ++climate_.NrOfRead;
        tables_.Kv_ClimateAdjust.fill(0.0f);
        // All three must agree: the same place in the other set, or under another climate number
        // in the project, is read again.
        if (loadedPlace_ == choice_.SVEBY16 && loadedGeneration_ == generation && climate_.SiteNr == choice_.Kr_ClimateSite)
            return;

        Request r;
        r.place = choice_.SVEBY16;
        r.generation = generation;
        r.n = climate_.D.KR7_NR(choice_.SVEBY16);
        const Located found = locateNumbered(r.n, QStringLiteral("Sveby16"));
        // Taken only after locateNumbered, which may have moved the climate folder; an earlier
        // copy could point to the old one.
        const QString climateDir = s_.adress.Climate()->Dir;
        climate_.D.setFileplace(0, joinPath(climateDir, QStringLiteral("Sveby16")));
        climate_.D.setFileplace(1, joinPath(climateDir, QStringLiteral("Sveby15")));
        if (!found.ok)
            return;
        r.fileName = found.fileName;
        r.pattern = found.pattern;
        r.displayName = climateDisplayName(found.fileName, r.n);
        r.path = findFileNoCase(joinPath(climateDir, QStringLiteral("Sveby16")), found.fileName);
        if (r.path.isEmpty()) {
            s_.prompt.message(s_.texts.Strings(1233) + r.displayName, Buttons::Ok);
            return;
        }
        load(r);
    } catch (const std::exception& e) {
        failure(describe(e), step, false);
    }
}

// Runs in three stages: save what is changed in place, read everything into the climate and the
// working copies, then take the copies over. An exception in the second stage leaves tables_, menu
// and the public file names untouched.
void ClimateReader::load(const Request& r)
{
    const ClimateSnapshot before(climate_);
    // A place's read also changes the place table's set and radiation corrections; a failed read puts
    // back those of the climate loaded before.
    std::optional<SVEBY16_DataClass> placesBefore;
    // A read by number does not change the place table here, so the copy is made for places only.
    if (r.place > 0)
        placesBefore = climate_.D;
    auto& climateEntry = *s_.adress.Climate();
    const QString entryFileName = climateEntry.FileName;
    // A full copy, so the tables that this climate's files do not fill keep their present contents
    // once it replaces tables_.
    ClimateTables work = tables_;
    // The hours of the climate read before are not this climate's; a place's own read gives its own.
    work.Kv_HourSun = {};
    // Cleared so that a 0 after the read means that this file gave no zone; the question at the
    // end of the method depends on it.
    work.Kv_BBRZone2006 = 0;
    work.Kv_BBRZone2008 = 0;
    ClimateMenuEntries entries = menu;
    int step = -1;
    bool fileOpen = false;
    try {
        BinaryFile file;
        if (!file.open(r.path, BinaryFile::Mode::Read))
            throw FileError(FileError::PathFileAccessError, r.path);
        // Stays true after the file is closed, so that a failure in a side file is also reported
        // with its step.
        fileOpen = true;
        climate_.LoadFromFile(r.n, file, s_.prompt, s_.texts);
        // The header must be read before the body, as both read from the same open file. The step
        // is passed by reference, so its last value is known when the body read throws.
        const ClimateMarkers markers = ReadClimateBody(file, work, step, s_.prompt);
        // The site's latitude, its temperatures and its solar curves are numbers everywhere; one that is
        // none the file does not hold whole, and the climate open before stays.
        if (file.firstNonFiniteAt() >= 0)
            throw noFiniteNumber(r.path, file.firstNonFiniteAt());
        step = 7;
        file.close();

        // The number stored is the project's choice, not r.n, which for a place is the station's
        // number. The "already loaded" tests of both entry points compare with this value.
        climate_.SiteNr = choice_.Kr_ClimateSite;
        if (r.place == 0)
            climate_.Name = r.displayName;
        else if (r.generation == 0 || r.generation == 1)
            climate_.Name = SvebyClimateName(choice_.Ps_Sveby16SiteName, r.generation);
        climate_.mvarFileName = r.fileName;
        climateEntry.FileName = r.fileName;
        // For a place this holds the search pattern with its wildcard, not a path that can be
        // opened.
        climate_.FilenameFull = r.place == 0 ? r.path : r.pattern;
        step = 8;

        if (!s_.Ps_DebugWord.isEmpty() && s_.Ps_DebugWord == s_.texts.Strings(1202))
            s_.prompt.message(s_.texts.Strings(1250) + oneDecimalDown(work.Kv_DurationCurves(0, 0)) + QLatin1Char('\n') +
                                  s_.texts.Strings(1251) + oneDecimalDown(work.Kv_DurationCurves(3, 0)),
                              Buttons::Ok);
        const QString warning = climateMarkerWarning(markers, s_.texts.Strings(1252));
        if (!warning.isEmpty())
            s_.prompt.message(warning, Buttons::Ok);

        // Hours by month.
        const QString staName = ClimateSidePath(r.path, QStringLiteral(".sta"));
        const QString staPath =
            staName.isEmpty() ? QString() : findFileNoCase(QFileInfo(staName).path(), QFileInfo(staName).fileName());
        // Set before the month file is read; if that read fails, the flag is dropped with the
        // working copy.
        work.Kv_MonthDataOk = staPath.isEmpty() ? 0 : 1;
        // A month file gone since it was found is named before the read ends on it.
        const auto readMonths = [&](const std::function<void(int)>& onBlock) {
            try {
                ReadMonthFile(staPath, work, onBlock);
            } catch (const FileError& e) {
                if (e.kind() == FileError::FileNotFound)
                    s_.prompt.message(QStringLiteral("NoFile:") + QDir::toNativeSeparators(staPath), Buttons::Ok);
                // Thrown on, so a failing month file fails the whole climate and everything is put
                // back.
                throw;
            }
        };
        if (r.place == 0) {
            entries.Climate_1Caption = staPath.isEmpty() ? QString() : QStringLiteral("Information om temperaturfördelning");
            entries.Climate_1Visible = !staPath.isEmpty();
            // An old site gets the menu entry for its month file, but the file is not read here.
            if (!staPath.isEmpty() && !r.oldSite)
                readMonths({});
        } else {
            step = 81;
            if (!staPath.isEmpty()) {
                step = 8101;
                // Maps the block number, which must be 0 to 5, to the step shown on failure: an
                // error that comes after the call for block 3 and before the next one is reported
                // as "step=83".
                static constexpr int StepOfBlock[6] = {0, 0, 82, 83, 85, 87};
                readMonths([&step](int b) { step = StepOfBlock[b]; });
            } else {
                step = 89;
            }
            step = 8100;
        }
        // Must follow the month part, because the menu separator depends on whether the month
        // entry is visible.
        readHumidity(r.path, work, entries);

        // The correction works on the tables just read, so it has to come after the body. It also
        // changes the place table, which is why that was copied above.
        if (r.place > 0) {
            climate_.D.Generation = static_cast<std::int16_t>(r.generation);
            climate_.D.CalcCorr(static_cast<std::int16_t>(r.place), work, climate_, s_.prompt);
        }

        // A station's numbered climate gives its sun by outdoor class only; the station's hour file, which
        // the climate files were made from, gives the sun hour by hour, for what needs the sun on a surface
        // of its own tilt and direction (the solar cells). Without that file the classes' sun stands alone.
        if (r.place == 0)
            if (const std::optional<StationHours> station = StationHoursAt(climate_.Latitude, climate_.Longitude)) {
                // The station was found from the latitude and longitude that this read has just
                // put into the climate. The name is looked up in "Sveby16" also for a climate read
                // by number.
                const QString hourPath =
                    findFileNoCase(joinPath(s_.adress.Climate()->Dir, QStringLiteral("Sveby16")), station->hourFile);
                // With no such file, or no sun in it, Kv_HourSun keeps the empty value it was
                // given at the start.
                if (!hourPath.isEmpty())
                    if (std::optional<ClimateHourSunTable> sun =
                            ReadHourFileSun(hourPath, station->latitude, station->longitude))
                        work.Kv_HourSun = std::move(*sun);
            }

        // The detailed hours go into the climate itself, so they are read last, once everything else of
        // the file has been read: a place whose own hour file fails must not leave its station's hours
        // behind under the climate kept.
        climate_.DetaljedTemp = false;
        // The flag was cleared just above, so a climate without an .stf file does not inherit it
        // from the one before.
        const QString stfName = ClimateSidePath(r.path, QStringLiteral(".stf"));
        if (!stfName.isEmpty()) {
            const QString stfPath = findFileNoCase(QFileInfo(stfName).path(), QFileInfo(stfName).fileName());
            // SetDetailedTemp returns the byte position of a value that is no finite number, or a
            // negative value when there is none. The throw sends this case through the same
            // restore as other errors.
            if (!stfPath.isEmpty())
                if (const qint64 at = climate_.SetDetailedTemp(stfPath); at >= 0)
                    throw noFiniteNumber(stfPath, at);
        }
    } catch (const std::exception& e) {
        // Only what was changed in place needs putting back: the climate's fields, the place table
        // and the entry's file name.
        before.restore(climate_);
        if (placesBefore)
            climate_.D = std::move(*placesBefore);
        climateEntry.FileName = entryFileName;
        failure(describe(e), step, fileOpen);
        return;
    }

    // From here on the new climate is the current one. Anything that can make the read fail
    // belongs above this line, where it can still be undone.
    tables_ = std::move(work);
    menu = entries;
    Kv_ClimateFileName = r.fileName;
    Kv_ClimateFilePath = r.path;
    Kv_ClimateDisplayName = r.displayName;
    Bl_SolarLoad = true;
    // A read by number stores -1 for both, so the next call for a place does not match and reads
    // its file.
    loadedPlace_ = r.place > 0 ? r.place : -1;
    loadedGeneration_ = r.place > 0 ? r.generation : -1;

    // Asked after the takeover, so the answers go straight into the live tables. Both functions
    // may be empty, and then nothing is asked.
    if (s_.GetBBRZone && s_.GetBBRZone() == 1 && tables_.Kv_BBRZone2008 == 0 && s_.BBRASK)
        s_.BBRASK(tables_);
}

// The humidity file is optional: without it the hours are zero and the menu entry is hidden.
// Exceptions other than a vanished file go on to load, which puts the previous climate back.
void ClimateReader::readHumidity(const QString& climatePath, ClimateTables& work, ClimateMenuEntries& entries)
{
    const QString humName = ClimateSidePath(climatePath, QStringLiteral(".hum"));
    const QString humPath =
        humName.isEmpty() ? QString() : findFileNoCase(QFileInfo(humName).path(), QFileInfo(humName).fileName());
    work.Kv_HumidityDataOk = humPath.isEmpty() ? 0 : 1;
    entries.Climate_2Visible = !humPath.isEmpty();
    entries.mnuclimate_sep_0 = entries.Climate_2Visible;
    // The outer separator is shown for either entry. With only a humidity file, both separators
    // are visible.
    entries.mnuclimate_sep = entries.Climate_1Visible || entries.Climate_2Visible;
    // Cleared before the early return, since the working copy still holds the hours of the climate
    // loaded before.
    work.Kv_HumidityHours.fill(0);
    if (humPath.isEmpty())
        return;
    try {
        ReadHumidityFile(humPath, work);
    } catch (const FileError& e) {
        if (e.kind() != FileError::FileNotFound)
            throw;
        // Gone since it was found: the table stays empty.
        s_.prompt.message(QStringLiteral("NoFile:") + QDir::toNativeSeparators(humPath), Buttons::Ok);
    }
}

RuntimeError ClimateReader::noFiniteNumber(const QString& path, qint64 at) const
{
    // The two-argument form of arg fills both places in one pass, so a percent sign and digit in
    // the path is not taken for a place marker.
    return RuntimeError(13, s_.texts.Strings(TextNoFiniteNumber).arg(QDir::toNativeSeparators(path), QString::number(at)));
}

// Shows one of two messages: with the step when the climate file had been opened, otherwise with a
// general line before the description. It restores nothing; load has done that before calling.
void ClimateReader::failure(const QString& description, int step, bool fileOpen)
{
    // The previous climate stays loaded and the program goes on.
    if (fileOpen) {
        // The step starts at -1, so a failure before the first one was reached leaves the text
        // after "step=" empty.
        const QString stepText = step >= 0 ? QString::number(step) : QString();
        s_.prompt.message(description + QStringLiteral("\nstep=") + stepText, Buttons::Ok, Icon::Exclamation,
                          s_.texts.Strings(1254));
    } else {
        s_.prompt.message(s_.texts.Strings(1255) + QLatin1Char('\n') + description, Buttons::Ok, Icon::Exclamation,
                          s_.texts.Strings(1254));
    }
}

}  // namespace kr7
