/*
 * Checks the row colours, the U-value for each layer type and the layer list's handling of rows.
 * The first two run through tables of cases, and a failing case prints its input.
 */
#include "model/envelope/uval_construction.h"

#include <gtest/gtest.h>

namespace kr7::envelope {
namespace {

// Packs the parts as FindRGB does, with red in the lowest byte.
std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(FindRGB, RunsFromBlueThroughYellowToRed)
{
    // At 0.75 green is 132.5 and blue 40.5; both go to the even neighbour, 132 and 40.
    const struct { float p; std::int32_t colour; } cases[] = {
        {0.0f, rgb(54, 213, 230)},   {0.5f, rgb(230, 187, 54)},   {1.0f, rgb(226, 78, 27)},
        {0.25f, rgb(142, 200, 142)}, {0.75f, rgb(228, 132, 40)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindRGB(c.p), c.colour) << c.p;
}

TEST(UValLayerCalc, FollowsTheLayerType)
{
    // The typed U-value 9 must be replaced in every row that has it, even by 0. Only the layer of
    // known U-value keeps what was typed. The studs case gives 0.36 + 0.14 = 0.5.
    const struct { std::int16_t type; float thickness, lambda, share, studLambda, ri, typedU, u; } cases[] = {
        {LayerWithoutStuds, 100, 0.04f, 0, 0, 0, 9, 0.4f},
        {LayerWithoutStuds, 0, 0.04f, 0, 0, 0, 9, 0.0f},
        {LayerWithStuds, 100, 0.04f, 0.1f, 0.14f, 0, 9, 0.9f * 0.4f + 0.1f * 1.4f},
        {LayerOfKnownUValue, 100, 0.04f, 0, 0, 0, 0.25f, 0.25f},
        {AirGap, 50, 0, 0, 0, 0.2f, 9, 5.0f},
        {AirGap, 50, 0, 0, 0, 0, 9, 0.0f},
    };
    for (const auto& c : cases) {
        UVal_LayerData layer;
        layer.TypeOfLayer = c.type;
        layer.Thickness = c.thickness;
        layer.Lambda = c.lambda;
        layer.Regelandel = c.share;
        layer.RegelLambda = c.studLambda;
        layer.ri = c.ri;
        layer.U_Value = c.typedU;
        layer.Calc();
        EXPECT_NEAR(layer.U_Value, c.u, 1e-5) << c.type << " " << c.thickness;
    }
}

TEST(UValConstruction, ChangeRowMovesTheWholeLayerAndRowsBeyondTheListExist)
{
    UVal_Construction list(2);
    list.UVal_Layer(1).Name = QStringLiteral("Puts");
    list.UVal_Layer(1).Chk = 1;
    list.ChangeRow(1, 2);
    EXPECT_EQ(list.UVal_Layer(2).Name, QStringLiteral("Puts"));
    EXPECT_EQ(list.UVal_Layer(2).Chk, 1);
    EXPECT_EQ(list.UVal_Layer(1).Chk, 0);
    UVal_Construction empty;
    EXPECT_EQ(empty.UVal_Layer_Nr(), 0);
    // Asking for row 1 of an empty list creates that layer.
    EXPECT_EQ(empty.UVal_Layer(1).nr, 1.0f);
    EXPECT_THROW(empty.UVal_Layer(13), std::out_of_range);
    EXPECT_EQ(UVal_Construction(20).UVal_Layer_Nr(), 12);
}

}  // namespace
}  // namespace kr7::envelope
