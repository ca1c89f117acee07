// The district-heating tariff of an energy price: fixed, power and energy fees by power class and
// season, the power levels that decide the class, and how the billed power is worked out. Every
// price (PriceAdvanced) owns one tariff and the tariff points back to it through Mother. This is the
// record as the price copies and files it, and the bill that every calculation works out for a unit
// billed by its tariff.
#pragma once

#include "core/base/array.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace kr7 {

class BinaryFile;
class PriceAdvanced;
class Texts;

// What one day-type pass of a calculation hands the tariff of one unit.
struct TariffPassData {
    // The unit's bought power of each class, day part 1 (row 1) and night part (row 2), kW: the three
    // consumers together.
    Array<float, 2> PartPower{{1, 2}, {-100, 100}};
    // Hours of the year in each class, day part (row 1) and night part (row 2).
    Array<float, 2> Hours{{1, 2}, {-100, 100}};
    // Share of each class's hours that falls in month 1..12.
    Array<float, 2> MonthShare{{1, 12}, {-100, 100}};
    // True when the calculation runs weekdays and weekend as two day types.
    bool TwoDayTypes = false;
};

class Taxesystem_Class {
public:
    // A new tariff is the standard tariff ("Standard taxa"), power mode 0.
    Taxesystem_Class();

    // Size of the tariff's record in a binary file.
    static constexpr int RecordBytes = 126;

    // 0 the highest daily mean power of the year is billed, 1 the highest part power.
    std::int16_t EffektberäkningsTyp = 0;
    // The price that owns the tariff; set by the price, never read by the tariff.
    PriceAdvanced* Mother = nullptr;
    QString Namn;
    QString FileName;
    std::int16_t StandardTaxa_Antal = 0;

    // The standard levels and fees, name "Standard taxa" and no file name; the mode is kept.
    void SetStandard();

    // One stored value: kind 1 the energy fee (season 1..3, class index 0..4), 2 the power fee and
    // 3 the fixed fee of class index, 4 power level index (0..5); any other kind 0.
    float Data(std::int16_t kind, std::int16_t season, std::int16_t index) const;
    // Sets the value that Data(kind, season, index) returns; any other kind changes nothing.
    void SetData(std::int16_t kind, std::int16_t season, std::int16_t index, float value);

    // The other tariff's fees, levels and mode; name, file name and results stay.
    void CopyOf(const Taxesystem_Class& other);

    // The 126-byte record: per class 0..4 the three energy fees, the power fee and the fixed fee, then
    // the six power levels, then the mode.
    void StoreBin(BinaryFile& file) const;
    void LoadBin(BinaryFile& file);

    bool sameData(const Taxesystem_Class& other) const;

    // The power class of a billed power: 0 below level 1, then one class per level up to 4; a power
    // exactly at a level belongs to the higher class.
    std::int16_t PowerClass(float power) const;
    // The season of month 1..12: 1 winter (December to February), 3 summer (June to August), 2 the rest.
    static int SeasonOf(int month);

    // Bills one day-type pass (1 weekdays or the only day type, 2 weekend): the billed maximum power,
    // its class, the fees and, once the year is complete, the total. Day type 1 starts a new year; a
    // repeated pass of a day type replaces that day type's share instead of adding it a second time.
    void Calc(const TariffPassData& pass, std::int16_t dayType);

    // ---- The bill of the latest calculation (never filed; 0 until a calculation bills the tariff) ----
    float MaxEffekt_Resultat = 0;      // billed power, kW
    std::int16_t EffektKlass_Resultat = 0;  // the power class of that power
    float FastAvgift_Resultat = 0;     // fixed fee, kr
    float Effektavgift_Resultat = 0;   // power fee, kr
    float Energiavgift_Resultat = 0;   // energy fee, kr
    float Totalkostnad_Resultat = 0;   // the three fees together, kr
    float EnergiYear_Resultat = 0;     // billed energy of the year, kWh
    float Energi_Resultat = 0;         // the months' energy before they are scaled to the year, kWh
    // Billed energy by month 1..12 after the last calculation, kWh; index 0 unused.
    Array<float, 1> EnergiPerMånad{{0, 12}};

    // The bill as text for a spreadsheet (CopyData): one item per line, its label, values and units
    // separated by tabs: power, the power class's range, fixed fee, power fee as price times power, energy
    // fee, total cost, then each month's energy times its price. Lines end with CR LF.
    QString CopyDataText(const Texts& texts, const QLocale& locale = QLocale::system()) const;

    // ---- Tariff files: 8 tagged lines, the numbers in the locale's general format ----
    QStringList TextFileLines(const QLocale& locale = QLocale::system()) const;
    // Writes the tariff file whole or not at all; false with the reason in *error.
    bool SaveTextFile(const QString& path, QString* error = nullptr, const QLocale& locale = QLocale::system()) const;
    // Reads a tariff file. Either decimal sign is read; the lines may come in any order and unknown tags
    // are skipped. A file that cannot be read, or that has a line without ">", with too few values for its
    // tag or with a number beyond a Single, changes nothing: false, with *badLine the line's number
    // (0 when the file itself could not be read). FileName is not changed.
    bool LoadTextFile(const QString& path, int* badLine = nullptr);
    bool ReadTextLines(const QStringList& lines, int* badLine = nullptr);

    // ---- Favourites: tariff files "Taxa_Fav_01.ftx" .. "Taxa_Fav_15.ftx" in the user's data folder ----
    static constexpr int MaxFavourites = 15;
    static QString FavouritePath(const QString& folder, int number);
    // FavoritNamn(1..15): the names of the favourites, as DrawFavorits last read them.
    Array<QString, 1> FavoritNamn{{1, MaxFavourites}};
    // Counts the favourite files, closes any gaps in their numbers (keeping their order) and reads their
    // names into FavoritNamn and StandardTaxa_Antal.
    void DrawFavorits(const QString& folder);
    enum class FavouriteAdd { Added, Full, WriteFailed };
    // Stores the tariff as the next favourite and makes that file the tariff's FileName. Nothing is
    // written when 15 exist already or the write fails (*error then says why).
    FavouriteAdd Favorits_Add(const QString& folder, QString* error = nullptr);
    // Removes favourite k (1..StandardTaxa_Antal); the later ones move down one number. False, with
    // nothing changed, for a k that names no favourite.
    bool Favorits_Remove(int k, const QString& folder);

private:
    Array<float, 2> EnergiAvgiftKlass{{1, 3}, {0, 4}};  // kr/kWh by season and class
    Array<float, 1> EffektAvgiftKlass{{0, 4}};          // kr per kW and year
    Array<float, 1> FastAvgiftKlass{{0, 4}};            // kr per year
    Array<float, 1> EffektNivåer{{0, 5}};               // kW

    // Each day type's share of the year as its latest pass left it (index 1 weekdays, 2 weekend).
    struct DayTypeShare {
        float maxPower = 0, yearEnergy = 0, energy = 0;
        std::array<float, 13> month{};
    };
    std::array<DayTypeShare, 3> share_{};
};

}  // namespace kr7
