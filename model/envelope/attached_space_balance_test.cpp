#include "model/envelope/attached_space_balance.h"

#include "core/testing/scripted_prompt.h"
#include "model/envelope/fake_form.h"
#include "model/envelope/test_support.h"

#include <QLocale>

#include <algorithm>

#include <gtest/gtest.h>

using namespace kr7::envelope;
using kr7::envelope::testing::FakeForm;
using kr7::envelope::testing::TableTexts;

namespace {

// A calculation's tables: outdoor temperature and hours per day part and class, the building's indoor
// temperature per day type, plane and class; no solar gain.
struct LastRun {
    kr7::Array<float, 2> out{{0, 2}, {-100, 100}};
    kr7::Array<float, 2> cum{{0, 2}, {-100, 100}};
    kr7::Array<float, 3> indoor{{1, 2}, {-2, 2}, {-100, 100}};
    kr7::Array<float, 2> hours{{0, 2}, {-100, 100}};
    BuildingValues building;
    AttachedSpaceRun run(int first, int last)
    {
        return {{out, cum, indoor, 1, [](int, int, float) { return 0.0f; }, building},
                std::int16_t(first), std::int16_t(last), hours};
    }
};

// A space with a 10 m² roof of U 1 and no glass: below its lowest temperature it needs
// 10 × (lowest − outdoor) − 20 W of heat (the internal loads give 20 W).
ExternalBuildingPart roofedSpace()
{
    ExternalBuildingPart space;
    FakeForm form;
    form.add("Area", 0).setText("10");
    form.add("GlasPart", 0).setText("0");
    kr7::testing::ScriptedPrompt prompt;
    TableTexts texts;
    space.ReadForm(form, prompt, texts);
    return space;
}

std::vector<BalanceLine> passLines(const AttachedSpaceBalance& b, std::int32_t colour)
{
    std::vector<BalanceLine> found;
    std::copy_if(b.lines.begin() + std::ptrdiff_t(b.passLines), b.lines.end(), std::back_inserter(found),
                 [colour](const BalanceLine& l) { return l.colour == colour; });
    return found;
}

}  // namespace

TEST(AttachedSpaceBalance, AxesLabelsAndTheDiagonal)
{
    LastRun r;
    ExternalBuildingPart space;
    const AttachedSpaceBalance b = DrawAttachedSpaceBalance(space, r.run(0, -1), QLocale(QLocale::English));
    // No class: the diagonal, 61 + 7 ticks and the line of the x axis, 51 + 6 ticks and the y axis line.
    EXPECT_EQ(b.passLines, b.lines.size());
    EXPECT_EQ(b.lines.size(), 1u + 61 + 7 + 1 + 51 + 6 + 1);
    EXPECT_EQ(b.lines.front(), (BalanceLine{0, 0, 60, 60, 0xC0C0C0, 1}));
    EXPECT_EQ(b.lines.back(), (BalanceLine{0, 0, 0, 50, BalanceForeground, 1}));
    ASSERT_EQ(b.labels.size(), 13u);
    EXPECT_EQ(b.labels.front(), (BalanceLabel{-21, -2, "-20"}));
    EXPECT_EQ(b.labels[6], (BalanceLabel{39, -2, "40"}));
    EXPECT_EQ(b.labels.back(), (BalanceLabel{1, 53, "50"}));
    EXPECT_EQ(b.heatNight + b.coolNight + b.heatDay + b.coolDay, 0.0);
}

TEST(AttachedSpaceBalance, OneClassSumsButDrawsNoSegment)
{
    LastRun r;
    r.out(1, 4) = 2;
    r.out(2, 4) = 2;
    r.hours(1, 4) = 100;
    r.hours(2, 4) = 61728.35f;
    // An empty space: the internal loads (20 W) are cooled away at the highest temperature.
    ExternalBuildingPart space;
    const AttachedSpaceBalance b = DrawAttachedSpaceBalance(space, r.run(4, 4));
    EXPECT_EQ(b.lines.size(), b.passLines);
    EXPECT_DOUBLE_EQ(b.coolDay, 20.0 * 100);
    EXPECT_EQ(b.heatDay, 0);
    EXPECT_NEAR(b.coolNight, 1234567, 0.1);
    EXPECT_EQ(BalanceMWhText(b.coolNight, QLocale(QLocale::English)), "1.23");
    EXPECT_EQ(BalanceMWhText(b.coolNight, QLocale(QLocale::Swedish)), "1,23");
}

TEST(AttachedSpaceBalance, MWhTexts)
{
    struct Case {
        double wattHours;
        const char* english;
        const char* swedish;
    };
    const Case cases[] = {{1234567, "1.23", "1,23"}, {0, "0.00", "0,00"}, {5000, "0.01", "0,01"},
                          {12345678.9, "12.35", "12,35"}, {-20000, "-0.02", "-0,02"}};
    for (const Case& c : cases) {
        EXPECT_EQ(BalanceMWhText(c.wattHours, QLocale(QLocale::English)), c.english) << c.wattHours;
        EXPECT_EQ(BalanceMWhText(c.wattHours, QLocale(QLocale::Swedish)), c.swedish) << c.wattHours;
    }
}

TEST(AttachedSpaceBalance, PowerOfFiftyWattsOrMoreCountsButDrawsNoSegment)
{
    LastRun r;
    // Classes 0..3 at -10, -2, 0 and 1 °C in both day parts, 100 hours each.
    const float temps[] = {-10, -2, 0, 1};
    for (int i = 0; i <= 3; ++i)
        for (int p = 1; p <= 2; ++p) {
            r.out(p, i) = temps[i];
            r.hours(p, i) = 100;
            r.indoor(1, p, i) = 20.0f + float(i) + float(p);
        }
    ExternalBuildingPart space = roofedSpace();
    const AttachedSpaceBalance b = DrawAttachedSpaceBalance(space, r.run(0, 3));
    // Day (lowest 5 °C): 130, 50, 30 and 20 W; night (lowest 10 °C): 180, 100, 80 and 70 W.
    EXPECT_DOUBLE_EQ(b.heatDay, (130.0 + 50 + 30 + 20) * 100);
    EXPECT_DOUBLE_EQ(b.heatNight, (180.0 + 100 + 80 + 70) * 100);
    EXPECT_EQ(b.coolDay + b.coolNight, 0);
    // Only the day's last two classes lie below 50 W; the first of them starts at the 50 W class.
    const std::vector<BalanceLine> green = passLines(b, 0x00FF00);
    ASSERT_EQ(green.size(), 2u);
    EXPECT_EQ(green[0], (BalanceLine{-2, 50, 0, 30, 0x00FF00, 1}));
    EXPECT_EQ(green[1], (BalanceLine{0, 30, 1, 20, 0x00FF00, 1}));
    EXPECT_TRUE(passLines(b, 0xFF0000).empty());
    // The return-air lines: night in red, day in dark red, width 2, from class to class.
    const std::vector<BalanceLine> night = passLines(b, 0x0000FF);
    ASSERT_EQ(night.size(), 3u);
    EXPECT_EQ(night[0], (BalanceLine{-10, 22, -2, 23, 0x0000FF, 2}));
    const std::vector<BalanceLine> day = passLines(b, 0x000080);
    ASSERT_EQ(day.size(), 3u);
    EXPECT_EQ(day[2], (BalanceLine{0, 23, 1, 24, 0x000080, 2}));
    // The space's temperature stays at its lowest: night in dark grey, day in the foreground colour.
    const std::vector<BalanceLine> nightTemp = passLines(b, 0x808080);
    ASSERT_EQ(nightTemp.size(), 3u);
    EXPECT_EQ(nightTemp[1], (BalanceLine{-2, 10, 0, 10, 0x808080, 2}));
    EXPECT_EQ(passLines(b, BalanceForeground).size(), 3u);
    // The four working limits per segment: night in light grey, day in grey.
    const std::vector<BalanceLine> nightLimits = passLines(b, 0xE0E0E0);
    ASSERT_EQ(nightLimits.size(), 12u);
    EXPECT_EQ(nightLimits[0].y1, 10);  // lowest
    EXPECT_EQ(nightLimits[1].y1, 20);  // start of air cooling
    EXPECT_EQ(nightLimits[2].y1, 30);  // full air cooling
    EXPECT_EQ(nightLimits[3].y1, 40);  // highest
    EXPECT_EQ(passLines(b, 0xC0C0C0).size(), 12u);
    // Night first, then day.
    EXPECT_EQ(b.lines[b.passLines].colour, 0xE0E0E0);
    EXPECT_EQ(b.lines.back().colour, 0x000080);
}

TEST(AttachedSpaceBalance, DrawingTwiceGivesTheSamePicture)
{
    LastRun r;
    for (int i = -6; i <= 30; ++i)
        for (int p = 1; p <= 2; ++p) {
            r.out(p, i) = float(i) / 2 + (p == 1 ? 1.0f : -1.0f);
            r.hours(p, i) = 50;
            r.indoor(1, p, i) = 21;
            r.cum(p, i) = float(i + 6) * 2.5f;
        }
    ExternalBuildingPart space = roofedSpace();
    const AttachedSpaceBalance first = DrawAttachedSpaceBalance(space, r.run(-6, 30));
    const AttachedSpaceBalance second = DrawAttachedSpaceBalance(space, r.run(-6, 30));
    EXPECT_EQ(first, second);
    EXPECT_GT(first.lines.size(), first.passLines);
}
