// The three reference climate libraries read at start-up, and the conversion of the current climate's
// temperature-class hours to an average year of a given mean temperature.
//
// Library files are tab-separated text (Windows-1252). Numbers are the leading number of a field with "."
// as the decimal sign (a field that begins with no number counts as 0).
//
// Ashrae library ("Ashrae_SW.KRI"), one record per line from entry 0. The text before the first tab is the
// record code: 1 = country line (field 2 the country); 2 = station line: field 2 the name, then numbers;
// value k of the record is the number of field k + 1 (value 1 that of the name field). Values 2 to 7 are
// the WMO number, longitude, latitude, elevation (m, -1 not given), standard pressure (kPa, -1 not given)
// and the period of record (8110 = 1981-2010), also kept in the fields of the record; 8 and 9 are the
// heating design temperatures (99.6 % and 99 %), 25, 27 and 29 the cooling design temperatures (0.4 %,
// 1 %, 2 %); -999 is a value not given. Other codes give an empty record.
//
// Energy library ("Energy_SW.KRI"): lines beginning with "'" or shorter than 3 characters are skipped;
// every other line is a record from entry 1: the name before the first tab, then up to 20 numbers (value k
// = field k, the name field being field 1; an empty field other than the last gives -999).
//
// AverageYear library ("AverageYear_SW.KRI"): lines beginning with "'" (after trimming) are comments. Each
// other line is a record from entry 0: name, second name, WMO number, latitude, longitude, elevation, n1, n2
// ("," or "." as the decimal sign); n2 = -99 marks a missing value, and N is then n1.
#pragma once

#include "core/base/array.h"
#include "core/settings/settings_parts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace kr7 {

class ClimateRefAshraeClass {
public:
    QString Name;
    QString Land;
    std::int32_t WMO = 0;
    float Latitud = 0.0f;
    float Longitud = 0.0f;
    float Elevation = 0.0f;
    float STdP = 0.0f;
    float Dates = 0.0f;

    ClimateRefAshraeClass();
    // Stores when index is 0..50; otherwise nothing.
    void setData(int index, double value);
    // The stored value, or -1 for an index above 50.
    double Data(int index) const;
    // Reads one line of the library; raises kr7::FileError when the line breaks the format.
    void LoadFromLine(const QString& line);

private:
    Array<double, 1> stationValues_;
};

class ClimateRefAverageYearClass {
public:
    QString Name;
    QString NameSec;
    QString Land;
    std::int32_t WMO = 0;
    float Latitud = 0.0f;
    float Longitud = 0.0f;
    float n1 = 0.0f;
    float n2 = 0.0f;
    float N = 0.0f;
    float Elevation = 0.0f;

    ClimateRefAverageYearClass();
    void setData(int index, const QString& value);
    // The stored text, or "-1" for an index above 50.
    QString Data(int index) const;
    void LoadFromLine(const QString& line);
    // True when Name equals siteId, or the site lies within 0.1 degree, or either name contains the other.
    bool IsTheSite(const QString& siteId, double latitude, double longitude) const;

private:
    Array<QString, 1> stationValues_;
};

class ClimateRefEnergyClass {
public:
    ClimateRefEnergyClass();
    // Index 0..20 stores; 51 or more is ignored; 21..50 (and below 0) raise kr7::SubscriptError.
    void setData(int index, float value);
    // 0..20 the stored value (-999 for an empty field); 51 or more give -1.
    float Data(int index) const;
    const QString& Name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    // Reads one line (the name up to the first tab, then the numbers). Returns 1.
    std::int16_t LoadFromLine(const QString& line);

private:
    QString name_;
    Array<float, 1> energyValues_;
};

class AdressSpec;

// The run's one instance is held by the settings object (ProgramSettings::Climate).
class ClimateLibClass : public ClimateLibPart {
public:
    static constexpr int Capacity = 1000;

    ClimateLibClass();

    std::int16_t AshraeNr() const { return ashraeNr_; }
    void setAshraeNr(std::int16_t n) { ashraeNr_ = n; }
    std::int16_t EnergyNr() const { return energyNr_; }
    void setEnergyNr(std::int16_t n) { energyNr_ = n; }
    std::int16_t AverageYearNr() const { return averageYearNr_; }
    void setAverageYearNr(std::int16_t n) { averageYearNr_ = n; }

    // The record of an entry (0..999), or an empty default record when the entry holds none.
    const ClimateRefAshraeClass& Ashrae(std::int16_t index) const;
    const ClimateRefEnergyClass& Energy(std::int16_t index) const;
    const ClimateRefAverageYearClass& AverageYear(std::int16_t index) const;

    // Each loader takes the library's entry of the folder table (Adress.Ashrae, .Energy, .AverageYear),
    // sets an empty file name to its default, reads the library and returns 1, or returns 0 and changes
    // nothing when the file cannot be opened (the name is matched without regard to letter case). progress (when given) runs once the file is
    // open: the start-up shows its progress text there. A line that breaks the format raises
    // kr7::FileError; the records read before it stay and the count keeps its previous value.
    std::int16_t LoadEnergyFromFile(AdressSpec& file, const std::function<void()>& progress = {});
    std::int16_t LoadAshraeFromFile(AdressSpec& file, const std::function<void()>& progress = {});
    std::int16_t LoadAverageYearFromFile(AdressSpec& file, const std::function<void()>& progress = {});

    // The index of the average-year record nearest to the position (degrees, no correction for the
    // latitude; the lowest index wins a tie), or -1 when no record has N, latitude and longitude.
    std::int16_t Nearast_AverageYear(double latitude, double longitude) const;

    // Factors that reweight the class hours to an average year of mean temperature G (°C):
    // tempClassWeight (day part 0..2, class -100..100) and classBins (day part 0..2, quantity 0..12,
    // class -100..100, quantity 1 the whole hours) in; factors (0..3, class -100..100) out: rows 0 and 1
    // for the class weights of day parts 1 and 2, rows 2 and 3 for the whole hours. A G below -30 or
    // above 30 raises kr7::SubscriptError and leaves factors unchanged.
    static void CreateTempFactor_AverageYear(float G, const Array<float, 2>& tempClassWeight,
                                             const Array<std::int16_t, 3>& classBins, Array<float, 2>& factors);

private:
    Array<std::shared_ptr<ClimateRefAshraeClass>, 1> ashrae_;
    Array<std::shared_ptr<ClimateRefEnergyClass>, 1> energy_;
    Array<std::shared_ptr<ClimateRefAverageYearClass>, 1> averageYear_;
    std::int16_t ashraeNr_ = 0;
    std::int16_t energyNr_ = 0;
    std::int16_t averageYearNr_ = 0;
    ClimateRefAshraeClass ashraeDefault_;
    ClimateRefEnergyClass energyDefault_;
    ClimateRefAverageYearClass averageYearDefault_;
};

// The path of a file in a folder, matching the name without regard to letter case when the exact name is
// missing; empty when neither exists. An empty folder name is not searched by letter case (it would be
// the working folder).
QString findFileNoCase(const QString& folder, const QString& fileName);

}  // namespace kr7
