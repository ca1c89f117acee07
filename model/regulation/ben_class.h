// The normal-use values of the building authority's rules for normal use (BEN, version 1): for each of
// six building categories the standard indoor temperature, cooling, air flow, solar shading, hot water,
// business energy, persons and airing that an energy calculation uses when the building's use is
// normalised. Category code 0 means the values are not used; any code outside 1..6 answers as code 0.
//
// Pre-schools (4), schools (5) and universities (6) are mixes of room types: their values are
// area-weighted means over the room shares the caller puts into the object. The shares are weights in
// any unit. A mixed mean over shares that add up to 0 has no value: it raises DivisionByZeroError
// naming the category, and the caller shows it.
#pragma once

#include "core/base/array.h"
#include "core/base/texts.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <cstdint>

namespace kr7 {

class BEN_Class {
public:
    std::int16_t ByggnadsIndex = 0;
    QString BEN_Version = QStringLiteral("1.0");
    float Andel_Kök = 0;
    float Andel_Avdelningar = 0;
    float Andel_Idrott = 0;
    float Andel_Kontor = 0;
    float Andel_Undervisning = 0;
    float Andel_Teknik = 0;
    // The sum of the shares the last mixed mean used.
    float Andel_Total = 0;

    // Apartments with 1..5 rooms and kitchen (index 0..4); the persons of a dwelling follow from them.
    std::array<float, 5> ApartmentCounts{};

    bool Active() const { return ByggnadsIndex > 0; }

    // Hot-water month factors 0..12 (0 unused, 1..12 January..December) and multipliers 0..3; an index
    // outside raises SubscriptError.
    float HW_MonthValue(int Index) const;
    void setHW_MonthValue(int Index, float value);
    float HW_Multiplikator(int Index) const;
    void setHW_Multiplikator(int Index, float value);

    // Copies the category and the month factors 0..11, nothing else.
    void CopyOf(const BEN_Class& Source);

    // The values of category TypAvByggnad (a code, not ByggnadsIndex). The mixed means write Andel_Total.
    float TurnOff_Winter(int TypAvByggnad) const;
    float TurnOff_Summer(int TypAvByggnad) const;
    double Innetemperatur(int TypAvByggnad);
    double Innetemperatur_EjDrift(int TypAvByggnad);
    double Innetemperatur_Tid(int TypAvByggnad) const;
    double kyla(int TypAvByggnad) const;
    double BörtemperaturKyla(int TypAvByggnad) const;
    double Luftflöde(int TypAvByggnad);
    float Luftflöde_Forcering(int TypAvByggnad);
    float Luftflöde_DriftTid(int TypAvByggnad) const;
    float Luftflöde_ForceringsTid(int TypAvByggnad);
    float Solavskärmning(int TypAvByggnad) const;
    float Solavskärmning_Aktivt(int TypAvByggnad) const;
    float Solavskärmning_Fast(int TypAvByggnad) const;
    float Solavskärmning_Rörlig(int TypAvByggnad) const;
    double Tappvarmvatten_Energi(int TypAvByggnad) const;
    float Verksamhetssenergi(int TypAvByggnad);
    float Verksamhetssenergi_Belysning(int TypAvByggnad);
    float Verksamhetssenergi_Belysning_Drifttid(int TypAvByggnad) const;
    float Verksamhetssenergi_Utrustning(int TypAvByggnad);
    float Verksamhetssenergi_Utrustning_Drifttid(int TypAvByggnad) const;
    float Verksamhetssenergi_AndelTillVärme(int TypAvByggnad) const;
    // Dwellings (1, 2): persons of the building from ApartmentCounts; others persons per m².
    float PersonVärme(int TypAvByggnad);
    float Vädringspåslag(int TypAvByggnad) const;

    // Presence and heat per person take the category as the other values do.
    float PersonNärvaro(int TypAvByggnad) const;
    float PersonNärvaro_HelgUppdelning(int TypAvByggnad) const;
    float PersonNärvaro_Helg(int TypAvByggnad) const;
    float PersonVärmePerPerson(int TypAvByggnad);

    // The category names in code order, in the language of the texts, so that a list index is the
    // category code.
    static QStringList Lista_BenBuildings(const Texts& texts);

    bool operator==(const BEN_Class&) const = default;

private:
    // The mean of the category's room-type weights (kitchen, departments, sports, office, teaching,
    // technical) over its shares.
    double mixed(int TypAvByggnad, const std::array<double, 6>& weights);

    std::array<float, 13> monthFactors_{0.0f, 1.14f, 1.17f, 1.14f, 1.10f, 0.90f, 0.85f,
                                        0.70f, 0.75f, 0.95f, 1.10f, 1.14f, 1.16f};
    std::array<float, 4> multipliers_{0.0f, 20.0f, 25.0f, 0.0f};
};

// The person heat of a building by season and day type, as the normal-use window works it out from the
// number of persons N, the heat per person (W) and the presence: h hours a day, d days a week (5: no
// one on holidays), w weeks a year (the other weeks are summer weeks). Power in W; the day and night
// rows in W/m² of floor area, split by the day's share in per cent. Index 0 summer weekday, 1 summer
// holiday, 2 winter weekday, 3 winter holiday. Without a floor area the W/m² rows have no value.
struct BenPersonHeat {
    double N = 0, P = 0;
    std::array<double, 4> V{};
    std::optional<std::array<double, 4>> day, night;
};
BenPersonHeat CalcBenPersonHeat(double persons, double heatPerPerson, double hours, double days, double weeks,
                                double dayShare, double floorArea);

// The persons of a dwelling from its apartments with 1..5 rooms and kitchen.
double BenApartmentPersons(const std::array<double, 5>& apartments);

// Puts the normal-use indoor temperature of the category the normal-use values have chosen into the
// allowed indoor temperatures of the climate-control system, lowest and highest, both day types and
// both periods. Without a chosen category (normal use not used) nothing changes and the answer is false.
// A mixed category whose shares add up to 0 raises DivisionByZeroError, leaving the temperatures.
bool SetBen(BEN_Class& ben, Array<float, 2>& Lv_MinTillatenTemp, Array<float, 2>& Lv_MaxTillatenTemp);

}  // namespace kr7
