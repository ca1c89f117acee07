// The index of the installed climate files ("ClimateFiles.kri" in the climate folder): for each file its
// id number (climate number), file name, display name and date.
//
// Format: a text file (Windows-1252), one climate file per line, each field followed by a tab: id number
// ("." decimal sign), file name, display name, date (the regional date format; ISO yyyy-MM-dd is read too),
// and a further text that is not kept. A field counts only when a tab follows it.
#pragma once

#include "core/base/array.h"
#include "core/settings/settings_parts.h"

#include <QString>

#include <cstdint>

class QIODevice;

namespace kr7 {

class AdressSpec;

// The run's one instance is held by the settings object (ProgramSettings::ClimatInfo).
class ClimatInfoClass : public ClimatInfoPart {
public:
    static constexpr int Capacity = 1000;

    ClimatInfoClass();

    // Entry lookups (index 0..999; kr7::SubscriptError outside).
    std::int32_t IdNr(std::int16_t index) const { return idNr_(index); }
    QString FileName(std::int16_t index) const { return fileName_(index); }
    // Without an index: the entry at the current climate number (SetClimateNr); a number beyond the
    // entries gives the entry with that id number, else an empty text.
    QString Name(std::int16_t index) const { return name_(index); }
    QString Name() const;
    // The date as a date serial (days since 30 December 1899); 0 when none was read.
    double Dates(std::int16_t index) const { return dates_(index); }
    std::int16_t NrOfFiles() const { return nrOfFiles_; }

    // Reads the index from an open device, line k + 1 into entry k, at most 1000 lines. A date that cannot
    // be read, or a read error, ends the reading: the entries read so far stay and NrOfFiles keeps its
    // previous value. Returns false in that case.
    bool ReadFile(QIODevice& file);
    // Reads the index file of that path; false when it cannot be opened or read.
    bool ReadFile(const QString& path);
    // Reads the index named by the climate entry of the folder table: its folder and information file
    // name ("ClimateFiles.kri" when empty), matched without regard to letter case.
    bool ReadFile(const AdressSpec& climate);
    void SetClimateNr(std::int32_t number) { currentClimateNr_ = number; }
    std::int32_t CurrentClimateNr() const { return currentClimateNr_; }

    // The entry whose id number is climateNr, or -1.
    int indexOfId(std::int32_t climateNr) const;

private:
    Array<std::int32_t, 1> idNr_;
    Array<QString, 1> fileName_;
    Array<QString, 1> name_;
    Array<double, 1> dates_;
    std::int16_t nrOfFiles_ = 0;
    std::int32_t currentClimateNr_ = 0;
};

}  // namespace kr7
