#include "results/feby12/requirement_chart.h"

#include "core/ui/picture_box.h"

#include <gtest/gtest.h>

namespace kr7::feby12 {
namespace {

TEST(Feby12RequirementChart, TheScaleIsOneAndAHalfTimesTheRequirement)
{
    // R 17, V 20: N 26, 27 ticks, a red bar to 76.92 and the requirement line at 65.38.
    const RequirementPanel p = PanelOf(17, 20.0f, 1);
    EXPECT_EQ(p.N, 26);
    EXPECT_EQ(p.ticks.size(), 27u);
    EXPECT_TRUE(p.red);
    EXPECT_NEAR(p.barTop, 76.92, 0.005);
    EXPECT_NEAR(p.requirementY, 65.38, 0.005);
    // Halves round to the even neighbour: 19.5 gives 20.
    EXPECT_EQ(PanelOf(13, 1.0f, 1).N, 20);
    // Met when not above the requirement.
    EXPECT_FALSE(PanelOf(17, 17.0f, 1).red);
    // Above the scale: a full red bar.
    EXPECT_DOUBLE_EQ(PanelOf(17, 40.0f, 1).barTop, 100);
    // Energy: 58 gives 87 with a tick every fifth unit, 0 .. 85.
    const RequirementPanel e = PanelOf(58, 10.0f, 5);
    EXPECT_EQ(e.N, 87);
    EXPECT_EQ(e.ticks.size(), 18u);
    // A requirement that does not apply: no ticks, a red full bar.
    const RequirementPanel none = PanelOf(-999, 0.0f, 1);
    EXPECT_TRUE(none.ticks.empty());
    EXPECT_TRUE(none.red);
    EXPECT_DOUBLE_EQ(none.barTop, 100);
    // No value: no bar; a requirement of no scale: nothing but the axes.
    EXPECT_FALSE(PanelOf(17, std::nullopt, 1).bar);
    EXPECT_FALSE(PanelOf(0.2f, 1.0f, 1).scaled);
    EXPECT_FALSE(PanelOf(1e6f, 1.0f, 1).scaled);
}

TEST(Feby12RequirementChart, TheBarsAreGreenWhenMetAndRedWhenNot)
{
    PictureBox pic;
    pic.resize(300, 260);
    DrawRequirementPicture(pic, 17, 10.0f, 58, 90.0f, QStringLiteral("Värmeförlusttal|Energiförbrukning|Max"));
    EXPECT_EQ(pic.Point(0.5, 20), 0x00FF00u);  // heat loss 10 of 17: green
    EXPECT_EQ(pic.Point(2.5, 20), 0x0000FFu);  // energy 90 of 58: red
}

}  // namespace
}  // namespace kr7::feby12
