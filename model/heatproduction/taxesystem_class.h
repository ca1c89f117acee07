// The district-heating tariff of an energy price: fixed, power and energy fees by power class and
// season, the power levels that decide the class, and how the billed power is worked out. Every
// price (PriceAdvanced) owns one tariff and the tariff points back to it through Mother. This is the
// record as the price copies and files it; the yearly cost and the tariff window and files come with
// the heat production system window.
#pragma once

#include "core/base/array.h"

#include <QLocale>
#include <QString>

#include <cstdint>

namespace kr7 {

class BinaryFile;
class PriceAdvanced;
class Texts;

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

    // ---- The bill of the latest calculation (never filed; 0 until a calculation bills the tariff) ----
    float MaxEffekt_Resultat = 0;      // billed power, kW
    std::int16_t EffektKlass_Resultat = 0;  // the power class of that power
    float FastAvgift_Resultat = 0;     // fixed fee, kr
    float Effektavgift_Resultat = 0;   // power fee, kr
    float Energiavgift_Resultat = 0;   // energy fee, kr
    float Totalkostnad_Resultat = 0;   // the three fees together, kr
    // By month 1..12: the billed energy (kWh, index 0), its price per kWh (1) and its cost (kr, 2).
    Array<float, 2> Månadsavgift_Resultat{{1, 12}, {0, 2}};

    // The bill as text for a spreadsheet (CopyData): one item per line, its label and values separated
    // by tabs: power, power class, fixed fee, power fee, energy fee, total cost, then each month's
    // energy, price and cost. Lines end with CR LF.
    QString CopyDataText(const Texts& texts, const QLocale& locale = QLocale::system()) const;

private:
    Array<float, 2> EnergiAvgiftKlass{{1, 3}, {0, 4}};  // kr/kWh by season and class
    Array<float, 1> EffektAvgiftKlass{{0, 4}};          // kr per kW and year
    Array<float, 1> FastAvgiftKlass{{0, 4}};            // kr per year
    Array<float, 1> EffektNivåer{{0, 5}};               // kW
};

}  // namespace kr7
