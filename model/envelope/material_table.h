// The material table editor's working copy of the material library: the rows as the editor lists
// them, with each material's place in the library when the editor opened (its load number), so that
// the layers of the layer calculator can follow their materials when rows are sorted or removed.
// Nothing reaches the library before writeBack.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kr7::envelope {

class Material;

struct MaterialRow {
    QString Name;
    float Lambda = 1;            // conductivity, or the resistance of a fixed-resistance material
    std::int16_t Thickness = 1;  // typical thickness, whole mm
    std::int16_t Types = 0;      // 0 conducting, 1 air gap, 2 fixed resistance
    std::int16_t loadNr = -1;    // the library number at load; -1 for a row added in the editor
    // The drawing attributes travel with their material.
    std::int16_t Pattern = 0;
    std::int32_t BaseColor = 0;
    std::int32_t FrontColor = 0;
};

class MaterialTable {
public:
    static constexpr int MaxRows = 250;

    // Takes the library's materials 0..NrOfMaterial - 1 (thicknesses rounded to whole mm, halves to
    // even; a stored type -1 reads as an air gap).
    void load(Material& library);
    std::vector<MaterialRow> rows;

    // Appends "Nytt material" (conductivity 1, 1 mm, conducting); false when the table is full.
    bool add(const QString& name);
    void remove(int row);
    // Ascending by the upper-cased name, compared by character code; equal names keep their order.
    void sort();

    // Writes the rows into the library (NrOfMaterial = the row count) and gives, for every load number
    // 0..MaxRows - 1, the row its material now stands in, or -99 when it was removed.
    std::vector<std::int16_t> writeBack(Material& library) const;
    // The new number of a layer's material: -1 stays -1; a removed material or a number that was no
    // load number gives nothing (the layer loses its material).
    static std::optional<std::int16_t> newNumber(std::int16_t oldNr, const std::vector<std::int16_t>& moved);
};

}  // namespace kr7::envelope
