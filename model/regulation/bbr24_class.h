// The year energies of the last calculation in the form of the 2016 regulation edition, per m² of
// heated floor area (Atemp): what the result set's BBR quantity and the Excel export carry. The program
// keeps one beside the regulation-check record; every full calculation fills it anew. A field the
// calculation has not set is empty and reads as 0.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace kr7 {

struct BBR24_Class {
    using Value = std::optional<float>;

    std::int16_t Klimatzon = 1;
    float UM = 0.001f;
    QString Namn = QStringLiteral("SVERIGE BBR 22(2015)");
    float Version = 0;
    std::int16_t ByggnadsTyp = 0;
    std::int16_t Eluppvärmd = 0;
    float ATempArea = 100;
    Value Radiatorvärme;
    Value Ventilationsvärme;
    Value Varmvattenvärme;
    Value Värme;
    Value Fjärrkyla;
    Value Fastighetsel_KlylMaskWater;
    Value Fastighetsel_KlylMaskAir;
    Value FastighetselAndel_Belysning;
    Value Fastighetsel_Belysning;
    Value FastighetselAndel_Maskiner;
    Value Fastighetsel_Maskiner;
    Value Fastighetsel_Fläktar;
    Value ExtraElAnvändare;
    Value Solceller;
    Value Fastighetsel;
    Value Solfångare;
    Value SpecifikEnergi;
    Value SpecifikEnergi_Krav;
    Value MaxInstEffekt;
    Value Tillägg_Luftflöde;
    Value Tillägg_Area;

    static float read(const Value& v) { return v.value_or(0.0f); }

    bool operator==(const BBR24_Class&) const = default;
};

}  // namespace kr7
