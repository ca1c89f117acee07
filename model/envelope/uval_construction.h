// The layer list of the layered-construction editor: up to 12 layers from the outdoor side, each with its
// own thickness and conductivity, a share of studs of another conductivity, a resistance and a U-value.
// Also the colour ramp of the editor's row bands.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace kr7::envelope {

// Layer types, in the order of the editor's type list.
enum LayerType : std::int16_t {
    LayerWithoutStuds = 0,
    LayerWithStuds = 1,
    LayerOfKnownUValue = 2,
    AirGap = 3,
};

struct UVal_LayerData {
    float nr = 0;
    QString Name;
    std::int16_t TypeOfLayer = LayerWithoutStuds;
    float Thickness = 0;  // mm
    float Lambda = 0;     // W/m K
    // 0: Lambda is the user's own value; 1: it was taken from the list and Lambda_Str is shown instead.
    std::int16_t Lambda_M = 0;
    QString Lambda_Str;
    float Regelandel = 0;  // stud fraction 0..1
    float RegelLambda = 0;  // W/m K
    std::int16_t RegelLambda_M = 0;
    QString RegelLambda_Str;
    float ri = 0;       // m²K/W
    float U_Value = 0;  // W/m²K
    std::int16_t Chk = 0;

    // Recomputes U_Value from the layer's fields: a plain layer conducts lambda / thickness; a layer with
    // studs conducts through its material and its studs side by side, by their shares; a layer of known
    // U-value keeps the typed one; an air gap conducts 1 / ri. Anything that would divide by zero or less
    // (no thickness, no resistance) gives 0.
    void Calc();
};

class UVal_Construction {
public:
    // The list starts with `layers` standard layers, numbered from 1.
    explicit UVal_Construction(int layers = 0);

    int UVal_Layer_Nr() const { return int(layers_.size()); }
    // Layer i counted from 1. The editor always shows at least one row and may show more rows than the
    // list has layers: asking beyond the end lengthens the list with standard layers (up to 12), so every
    // row shown has a layer of its own.
    UVal_LayerData& UVal_Layer(int i);
    const UVal_LayerData& UVal_Layer(int i) const;
    // Exchanges the places of layers a and b with all their fields, the mark included.
    void ChangeRow(int a, int b);

    static constexpr int MaxLayers = 12;

private:
    static UVal_LayerData standardLayer(int nr);
    std::vector<UVal_LayerData> layers_;
};

// The band colour of a row for a fraction 0..1 (row i of n gets i / (n + 1)): from light blue through
// yellow to red; RGB with red in the lowest byte.
std::int32_t FindRGB(float fraction);

}  // namespace kr7::envelope
