/*
 * Checks the axis rules and the largest-flow scan on plain numbers, then opens the real view on a
 * profile held by the fixture and looks at what it painted. The view gets a callback that reads
 * the fixture's data, so a test changes the data first and then has the view load it again. Texts
 * come from the shipped Swedish and English language files.
 */
#include "input/air_treatment/air_flow_profile.h"

#include "core/base/texts.h"
#include "core/ui/test_window_texts.h"
#include "input/air_treatment/air_diagram.h"
#include "input/air_treatment/hvac_show_air_flow.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(AirFlowProfile, TheFlowAxisFollowsTheLargestFlow)
{
    struct Case {
        double largest, top, step;
    };
    // Values on a bound, such as 1000, 50, 1 and 0.01, show that a flow equal to a rule's lower
    // bound falls through to the next one: 50 gets top 50, not 100.
    for (const Case c : {Case{3.2, 5, 1}, Case{0.35, 0.5, 0.1}, Case{1500, 10000, 1000}, Case{1000, 1000, 100},
                         Case{60, 100, 10}, Case{50, 50, 10}, Case{7, 10, 1}, Case{1, 1, 0.1}, Case{0.07, 0.1, 0.01},
                         Case{0.02, 0.05, 0.01}, Case{0.01, 0.01, 1}, Case{0, 0, 1}}) {
        const FlowAxis a = FlowAxisOf(c.largest);
        EXPECT_DOUBLE_EQ(a.top, c.top) << c.largest;
        EXPECT_DOUBLE_EQ(a.step, c.step) << c.largest;
    }
}

TEST(AirFlowProfile, TheTemperatureAxisTakesWholeTens)
{
    struct Case {
        int lo, hi, xmin, xmax;
    };
    for (const Case c : {Case{-37, 61, -40, 70}, Case{-40, 60, -40, 60}, Case{-1, 1, -10, 10}, Case{-100, 100, -100, 100}}) {
        const ClassAxis a = ClassAxisOf(c.lo, c.hi);
        EXPECT_EQ(a.xmin, c.xmin) << c.lo;
        EXPECT_EQ(a.xmax, c.xmax) << c.hi;
    }
}

TEST(AirFlowProfile, HolidayFlowsCountOnlyWhenHolidaysAreCalculatedApart)
{
    AirFlowProfileData d;
    d.lo = -10;
    d.hi = 10;
    d.flow(1, 1, 0) = 1.2f;
    d.flow(2, 2, 5) = 3.2f;
    d.flow(1, 2, 20) = 9;  // outside the climate's classes
    // The 3.2 belongs to day type 2, which the scan skips until holidays is set.
    EXPECT_FLOAT_EQ(float(LargestFlow(d)), 1.2f);
    d.holidays = true;
    EXPECT_FLOAT_EQ(float(LargestFlow(d)), 3.2f);
}

class AirFlowView : public ::testing::Test {
protected:
    AirFlowView()
    {
        data.lo = -40;
        data.hi = 60;
        for (int c = -100; c <= 100; ++c) {
            // A class is half a degree wide, so class 60 stands for 30 °C.
            data.classTemp(1, c) = c / 2.0f;
            data.classTemp(2, c) = c / 2.0f;
            data.flow(1, 1, c) = 2.0f;
            data.flow(1, 2, c) = 1.0f;
        }
    }
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    AirFlowProfileData data;
};

TEST_F(AirFlowView, DrawsTheWorkdayCurvesOnTheirScale)
{
    HVAC_ShowAirFlow view(swedish.texts(), [this] { return data; });
    view.resize(700, 480);
    view.Show();
    // The largest flow is 2, which the rule for flows above 1 takes to top 5.
    EXPECT_DOUBLE_EQ(view.axis().top, 5);
    EXPECT_EQ(view.classAxis().xmin, -40);
    EXPECT_EQ(view.classAxis().xmax, 60);
    EXPECT_GT(view.drawings, 0);
    // The day curve runs red at 2 l/s m², the night curve blue at 1.
    AirDiagram& g = view.Graf();
    // Searches a band of 0.03 either side of y, since a thin curve need not cover the exact point
    // asked for.
    auto near = [&g](double x, double y, std::uint32_t colour) {
        for (double dy = -0.03; dy <= 0.03; dy += 0.002)
            if (g.Point(x, y + dy) == colour)
                return true;
        return false;
    };
    EXPECT_TRUE(near(10.5, 2.0 * 1.0025, 0x0000FFu));
    EXPECT_TRUE(near(10.5, 1.0, 0xFF0000u));
    EXPECT_FALSE(near(10.5, 3.0, 0x0000FFu));

    // Without flows the picture is only cleared.
    data = AirFlowProfileData();
    // Counted after Show has drawn, so only a drawing made by Form_Load below could change it.
    const int drawn = view.drawings;
    view.Form_Load();
    EXPECT_EQ(view.drawings, drawn);
}

TEST_F(AirFlowView, EveryTextComesFromTheLanguageFile)
{
    data.holidays = true;
    for (int c = -100; c <= 100; ++c)
        data.flow(2, 1, c) = 3.0f;
    for (auto* language : {&swedish, &english}) {
        HVAC_ShowAirFlow view(language->texts(), [this] { return data; });
        view.resize(760, 520);
        view.Show();
        const QStringList unbound = kr7::testing::UnboundTexts(view, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(view, QStringLiteral("air_flow_profile_%1").arg(language == &swedish ? "sv" : "en"));
    }
}

}  // namespace
}  // namespace kr7
