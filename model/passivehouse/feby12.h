// The project's FEBY12 records of the passive-house criteria: the zero-energy balance and the two
// calculation records of the passive house and the mini-energy house, with the built-in table of
// climate stations and their design winter outdoor temperatures (DVUT). The program keeps one
// FEBY12_class for its whole run; a project file stores its three records as one section of 258
// bytes directly after the building-shield section (Save/load). The station table is fixed and is
// never filed.
//
// The figures the criteria windows work out from the last calculation belong to the rules; these
// classes hold the inputs and file them.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>

namespace kr7 {

class BinaryFile;

// The standard-climate link of the project's climate site, as far as the records use it: the site's
// FEBY12 station and its climate zone under editions 16 to 21. Without a link (found false) the
// site-linked values are 0.
struct FEBY12SiteLink {
    bool found = false;
    std::int16_t FEBY_Index = 0;
    std::int16_t BBR19Zon = 0;
};

// The balance of one energy carrier: bought (Till) and produced (Från) energy, kWh per m² and
// year, each with its automatic state, and the carrier's weighting factor. 16 bytes in a file.
struct FEBY12_Nollenergihus_E_Class {
    float Till = 0;
    std::int16_t Till_Auto = 1;
    float Från = 0;
    std::int16_t Från_Auto = 1;
    float Qvote = 0;

    void Clear(float Qvote_in);
    void Save(BinaryFile& file) const;
    void load(BinaryFile& file);

    bool operator==(const FEBY12_Nollenergihus_E_Class&) const = default;
};

// The zero-energy balance of the project: electricity, other fuels, district heating and district
// cooling. 66 bytes in a file.
struct FEBY12_Nollenergihus_Class {
    FEBY12_Nollenergihus_Class() { Clear(); }

    bool DataChecked = false;
    FEBY12_Nollenergihus_E_Class E_el_;
    FEBY12_Nollenergihus_E_Class E_ö_;
    FEBY12_Nollenergihus_E_Class E_fjv_;
    FEBY12_Nollenergihus_E_Class E_kyla_;

    // Not checked, nothing bought or produced, every state automatic, weights 2.5, 1, 0.8 and 0.4.
    void Clear();
    void Save(BinaryFile& file) const;
    void load(BinaryFile& file);

    bool operator==(const FEBY12_Nollenergihus_Class&) const = default;
};

class FEBY12_class;

// The inputs of one FEBY12 check; Style ("Passivhus" or "MiniEnergihus") selects the limits and is
// set by the owner, never filed. A field ending in an underscore is the stored value of an input
// whose _Auto flag, while 1, makes the criteria work the value out afresh. 96 bytes in a file.
struct FEBY12_PAM_Class {
    QString Style;
    bool DataChecked = false;
    std::int16_t CalcMethod_I = 0;
    std::int16_t Ort_ = 0;
    std::int16_t Ort_Auto = 1;
    std::int16_t Klimatzon_ = 0;
    std::int16_t Klimatzon_Auto = 1;
    float DVUT_12_ = 0;
    std::int16_t DVUT_12_Auto = 1;
    float Verksamhetstid = 40;
    std::int16_t El_värmd = 0;
    std::int16_t Blandade = 0;
    float UM_ = 0;
    std::int16_t UM_Auto = 1;
    float AOMSLUT_ = 0;
    std::int16_t AOMSLUT_Auto = 1;
    float VentilationsFlöde_ = 0;
    std::int16_t VentilationsFlöde_Auto = 1;
    float VentilationsEfficiency_ = 0;
    std::int16_t VentilationsEfficiency_Auto = 1;
    float LäckageFlöde_ = 0;
    std::int16_t LäckageFlöde_Auto = 1;
    float OBalans_LäckageFlöde = 0;
    float Koefficient_E = 0.07f;
    float Koefficient_F = 20;
    float E_sum_ = 0;
    float E_el_ = 0;
    float E_ö_ = 0;
    float E_fjv_ = 0;
    float E_kyla_ = 0;
    std::int16_t E_el_Auto = 1;
    std::int16_t E_ö_Auto = 1;
    std::int16_t E_fjv_Auto = 1;
    std::int16_t E_kyla_Auto = 1;

    // Every input back to its default, the three site-linked values taken from the site's link
    // (station, zone and the station's DVUT of heaviness class 12, all 0 without a link). Style and
    // E_sum_ are kept.
    void Clear(const FEBY12_class& stations, const FEBY12SiteLink& link);
    void Save(BinaryFile& file) const;
    void load(BinaryFile& file);

    bool operator==(const FEBY12_PAM_Class&) const = default;
};

class FEBY12_class {
public:
    // Section length in a project file: the zero-energy record and two calculation records.
    static constexpr int SectionBytes = 66 + 96 + 96;
    static constexpr int StationCount = 26;

    // The station table and the three records, cleared without a site link.
    FEBY12_class();

    FEBY12_Nollenergihus_Class Nollenergihus;
    FEBY12_PAM_Class Passivhus;
    FEBY12_PAM_Class Minienergihus;
    std::int16_t DUT_Antal = 0;

    // The station table, stations 1..26. DUT_DUT gives -9999 for a station or column (1..12) outside
    // the table; the others raise SubscriptError.
    QString DUT_ORT(int station) const { return names_(station); }
    float DUT_DUT(int station, int column) const;
    float DUT_max(int station) const { return heavyMax_(station); }
    float DUT_Tmark(int station) const { return tmark_(station); }
    float Latitude(int station) const { return latitude_(station); }
    float Longitude(int station) const { return longitude_(station); }

    // Clears the three records; the calculation records take their site-linked values from link.
    void Clear(const FEBY12SiteLink& link = {});

    // The project-file section: 258 bytes at the current position. load raises FileError when the
    // file ends inside it; the records read before that keep what they read.
    void Save(BinaryFile& file) const;
    void load(BinaryFile& file);

    // The records only: the station table is the same in every instance.
    bool operator==(const FEBY12_class& other) const
    {
        return Nollenergihus == other.Nollenergihus && Passivhus == other.Passivhus
            && Minienergihus == other.Minienergihus;
    }

private:
    Array<QString, 1> names_{{1, StationCount}};
    Array<float, 1> latitude_{{1, StationCount}};
    Array<float, 1> longitude_{{1, StationCount}};
    Array<float, 2> dvut_{{1, StationCount}, {1, 12}};
    Array<float, 1> heavyMax_{{1, StationCount}};
    Array<float, 1> tmark_{{1, StationCount}};
};

}  // namespace kr7
