// The costs and areas of an energy-saving measure: the investment (`kostnad` in its unit
// `KostnadSort`) in kronor, the change of running cost (`DriftKostnad` in `DriftKostnadSort`) in kronor
// a year, the label and the area of every unit, the area a measure treats, and the treated area of the
// solar measures, from the project's building and the last calculation's year.
//
// Every unit is worth its own label: a price per flat counts the flats (the floor area over 75 m²), a
// running cost per m² of treated area, per flat or per m² of solar panels takes that area. A unit
// number without a meaning has no amount (factor 0) and is not offered (KostnadSortDefined,
// DriftKostnadSortDefined), rather than turning a cost into a saving.
#pragma once

#include "model/totalanalysis/total_analys_atgard.h"

#include <QString>

#include <array>

namespace kr7 {

class Prompt;
class ResultatClass;
namespace envelope {
struct BuildingValues;
}

// What the measure rules read of the project and of the last calculation.
struct MeasureBuilding {
    std::array<float, 4> wall{};    // Kr_Wall(f, 0), windows included
    std::array<float, 4> window{};  // Kr_Window(f, 0)
    float roof = 0;                 // Kr_Roof(0)
    float base = 0;                 // Kr_Base(0)
    float floor = 0;                // Kr_Totalyta
    float doors = 0;                // Kr_PortArea(f), f 0..3
    double hotWater = 0;            // HotWater Ene(1) + Ene(2), Wh per m² floor
    double electricity = 0;         // ElTotal Ene(1) + Ene(2), Wh per m² floor
    // A calculated case: the solar measures put up there keep the area they were given (ÅtgärdadArea)
    // and are priced on it. Sized again from the case's own year they would come out smaller, since
    // its electricity is what is left after the cells.
    bool solarAreaPutUp = false;

    // `year` may be null (no calculation yet): no hot water, no electricity.
    static MeasureBuilding of(const envelope::BuildingValues& building, const ResultatClass* year);
};

class MeasureCosts {
public:
    // `prompt`, when given, shows "Fel undertyp" for a solar measure of an undefined sub-type.
    MeasureCosts(TotalAnalysÅtgärdClass& measure, const MeasureBuilding& building, Prompt* prompt = nullptr);

    static constexpr int KostnadSortAntal = 11;
    static constexpr int DriftKostnadSortAntal = 24;
    static bool KostnadSortDefined(int unit) { return unit >= 0 && unit < KostnadSortAntal; }
    static bool DriftKostnadSortDefined(int unit) { return unit >= 0 && unit < DriftKostnadSortAntal; }

    // The area the measure's type treats, m²; TreatedAreaOf the same for another type.
    float TreatedArea() const { return TreatedAreaOf(m_.typ); }
    float TreatedAreaOf(int typ) const;
    // The area of the older unit numbering, which the analysis asks for before it combines measures:
    // kind 0 takes the investment unit, any other kind unit 0. 0 none, 1 the floor, 2 the facades
    // without windows, 3 the whole envelope, 4 the treated area of the next type up, 5 the windows, 6 the
    // roof, 7 the slab, 10 the collector area from the hot water; any other unit has no area.
    float CalcArea(int kind);

    static QString KostnadsLabelI(int unit);
    QString KostnadsLabel() const { return KostnadsLabelI(m_.KostnadSort); }
    float NormAreaI_(int unit);
    float NormArea() { return NormAreaI_(m_.KostnadSort); }
    float NormKostnadsFaktorI(int unit);
    float NormKostnadI(int unit) { return m_.kostnad * NormKostnadsFaktorI(unit); }
    float NormKostnad() { return NormKostnadI(m_.KostnadSort); }
    float TotalKostnad() { return NormKostnad(); }

    static QString DriftKostnadsLabelI(int unit);
    QString DriftKostnadsLabel() const { return DriftKostnadsLabelI(m_.DriftKostnadSort); }
    float NormDriftAreaI(int unit);
    float NormDriftArea() { return NormDriftAreaI(m_.DriftKostnadSort); }
    float NormDriftKostnadsFaktorI(int unit);
    float NormDriftKostnadI(int unit) { return m_.DriftKostnad * NormDriftKostnadsFaktorI(unit); }
    float NormDriftKostnad() { return NormDriftKostnadI(m_.DriftKostnadSort); }

    // The collector area that covers the share Data(1) (per cent) of the year's hot-water energy at
    // 500 kWh per m².
    float CalcedSolarAreaFromHotWater() const;
    // Sets ÅtgärdadArea: the area of a solar measure, 0 for any other.
    void SetÅtgärdadArea();

private:
    float flats() const { return b_.floor / 75.0f; }
    TotalAnalysÅtgärdClass& m_;
    const MeasureBuilding& b_;
    Prompt* prompt_;
};

}  // namespace kr7
