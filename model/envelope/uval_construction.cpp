/*
 * Computes the U-value of a layer from its type and keeps the numbered list of layers that the
 * editor's rows show. New layers all come from standardLayer, both when a list is created and when
 * a row beyond its end is asked for. FindRGB stands apart and turns a fraction into a row colour.
 */
#include "model/envelope/uval_construction.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kr7::envelope {

void UVal_LayerData::Calc()
{
    // Thickness is in mm and Lambda in W/m K: 100 mm at 0.04 gives 0.04 / 0.1 = 0.4.
    const float metres = Thickness / 1000.0f;
    switch (TypeOfLayer) {
    case LayerWithoutStuds:
        U_Value = metres > 0 ? Lambda / metres : 0.0f;
        break;
    case LayerWithStuds:
        U_Value = metres > 0 ? ((1.0f - Regelandel) * Lambda + Regelandel * RegelLambda) / metres : 0.0f;
        break;
    case AirGap:
        U_Value = ri > 0 ? 1.0f / ri : 0.0f;
        break;
    default:
        // A layer of known U-value (or of a type the list does not know) keeps the typed value.
        break;
    }
}

UVal_Construction::UVal_Construction(int layers)
{
    // A count outside 0..12 is cut to the range and not refused: 20 gives 12 layers.
    for (int i = 1; i <= std::clamp(layers, 0, MaxLayers); ++i)
        layers_.push_back(standardLayer(i));
}

UVal_LayerData UVal_Construction::standardLayer(int nr)
{
    UVal_LayerData layer;
    layer.nr = float(nr);
    layer.Name = QStringLiteral("Skikt %1").arg(nr);
    layer.Thickness = 100;
    layer.Lambda = 1;
    // Must come after the fields are set; 100 mm at lambda 1 gives a U-value of 10.
    layer.Calc();
    return layer;
}

UVal_LayerData& UVal_Construction::UVal_Layer(int i)
{
    if (i < 1 || i > MaxLayers)
        throw std::out_of_range("layer number outside 1..12");
    while (int(layers_.size()) < i)
        layers_.push_back(standardLayer(int(layers_.size()) + 1));
    return layers_[std::size_t(i - 1)];
}

const UVal_LayerData& UVal_Construction::UVal_Layer(int i) const
{
    if (i < 1 || i > int(layers_.size()))
        throw std::out_of_range("layer number outside the list");
    return layers_[std::size_t(i - 1)];
}

void UVal_Construction::ChangeRow(int a, int b)
{
    std::swap(UVal_Layer(a), UVal_Layer(b));
}

std::int32_t FindRGB(float p)
{
    // Distance from the middle: 0 at p = 0.5 and 1 at either end, so both branches meet in the
    // same yellow.
    const float d = 2.0f * std::fabs(p - 0.5f);
    float red, green, blue;
    if (p <= 0.5f) {
        red = 230 - 176 * d;
        green = 187 + 26 * d;
        blue = 54 + 176 * d;
    } else {
        red = 230 - 4 * d;
        green = 187 - 109 * d;
        blue = 54 - 27 * d;
    }
    // Halves to even, as the colour components are whole numbers.
    const auto whole = [](float v) { return std::int32_t(std::nearbyint(v)); };
    return whole(red) + 256 * whole(green) + 65536 * whole(blue);
}

}  // namespace kr7::envelope
