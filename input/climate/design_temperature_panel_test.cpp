/*
 * Checks the panel through the texts and visibility of its labels, reached by object name or by
 * row number. One test fills the hour and extreme tables by hand and then passes an empty hour
 * table to the same panel; the other sets a reference site's values by index. Both end up
 * comparing the panel's texts with a language file.
 */
#include "input/climate/design_temperature_panel.h"

#include "core/testing/locale_numbers.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_lib.h"

#include "core/ui/test_window_texts.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct Panel : ::testing::Test {
    testing::ShippedLanguage english{QStringLiteral("English.cod")};
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ClimateClass climate;
    Array<std::int16_t, 3> hours{{0, 2}, {0, 12}, {-100, 100}};
    Array<float, 2> extremes{{0, 3}, {0, 40}};

    // "(none)" tells a label that does not exist from one whose text is empty.
    QString shown(const DesignTemperaturePanel& p, const char* name)
    {
        auto* l = p.findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("(none)");
    }
};

TEST_F(Panel, TheCurrentClimatesLadderAndStationData)
{
    // The hours add up to 8760 and are spread over two day parts, so the result is right only if
    // the parts are summed.
    hours(1, 1, -41) = 20;
    hours(2, 1, -40) = 30;
    hours(1, 1, 0) = 8660;
    hours(2, 1, 41) = 20;
    hours(1, 1, 40) = 30;
    extremes(0, 0) = 25.5f;
    extremes(1, 0) = 21.0f;
    extremes(2, 0) = -22.0f;
    extremes(3, 0) = -24.5f;
    climate.Years = 6190;
    climate.Altitude = -1;
    climate.WMO = -1;
    DesignTemperaturePanel p(english.texts());
    p.ShowClimateFileData(climate, hours, extremes);
    // isVisible is true only inside a shown window, so without this the altitude check below would
    // pass for any label.
    p.show();
    // 8760 hours: 35 from the cold end falls inside the class of -20 °C.
    EXPECT_EQ(p.TemperaturTimma(1)->text(), kr7::testing::InLocale("-19.8"));
    // The 20 hours of class 41 leave 15 of the 35 for class 40, which holds 30: half way down from
    // 20.5 to 20.0 is 20.25, shown as 20.3.
    EXPECT_EQ(p.TemperaturTimma(9)->text(), kr7::testing::InLocale("20.3"));
    EXPECT_EQ(p.TemperaturTimma(10)->text(), kr7::testing::InLocale("25.5"));
    // The lower of the two cold ends, -22.0 and -24.5.
    EXPECT_EQ(p.TemperaturTimma(0)->text(), kr7::testing::InLocale("-24.5"));
    EXPECT_EQ(shown(p, "Dates"), QStringLiteral("61 - 90"));
    EXPECT_EQ(shown(p, "WMO"), english.texts().Strings(538));
    EXPECT_FALSE(p.findChild<QLabel*>(QStringLiteral("Altitud"))->isVisible());
    const QStringList unbound = testing::UnboundTexts(p, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();

    // An empty table has no ladder, and the panel says so instead of dividing by nothing.
    p.ShowClimateFileData(climate, Array<std::int16_t, 3>({0, 2}, {0, 12}, {-100, 100}), extremes);
    EXPECT_EQ(p.TemperaturTimma(1)->text(), QStringLiteral("-"));
    EXPECT_EQ(p.TemperaturTimma(3)->text(), QStringLiteral("-"));
}

TEST_F(Panel, AnAshraeSiteShowsItsPublishedValuesOnly)
{
    ClimateRefAshraeClass site;
    site.setData(2, 24640);
    site.setData(5, -1);
    site.setData(7, 8201);
    site.setData(8, -28.5);
    site.setData(25, 24.1);
    DesignTemperaturePanel p(swedish.texts());
    // Shown first, so that the visibility checks below tell hidden rows from shown ones.
    p.show();
    p.ShowAshrae(site);
    EXPECT_EQ(shown(p, "WMO"), QStringLiteral("24640"));
    EXPECT_EQ(shown(p, "Dates"), QStringLiteral("82 - 01"));
    // The altitude was set to -1, the mark for none.
    EXPECT_FALSE(p.findChild<QLabel*>(QStringLiteral("Altitud"))->isVisible());
    EXPECT_FALSE(p.TemperaturTimma(10)->isVisible());
    EXPECT_FALSE(p.TemperaturTimma(0)->isVisible());
    EXPECT_TRUE(p.TemperaturTimma(1)->isVisible());
    // The reference data give no mean: the climate file's mean is not shown beside another site's values.
    EXPECT_FALSE(p.TemperaturTimma(3)->isVisible());
    const QStringList unbound = testing::UnboundTexts(p, swedish.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
}

}  // namespace
}  // namespace kr7
