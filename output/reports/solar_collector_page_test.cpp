// The solar-collector page: identity, data rows, the two views and the gains, and the horizon lines by
// the collector's choice of horizon.
#include "output/reports/solar_collector_page.h"

#include "core/testing/locale_numbers.h"
#include "output/reports/report_test_support.h"

#include "model/heatproduction/production_unit.h"
#include "model/shading/shading_factor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

// Holds one filled unit and the two horizons. The tests change these members and then call page(),
// which builds a new page each time, so a change shows only in pages made after it.
struct SolarPageTest : reports_test::PrintFixture {
    ShadingFactor building, collector;
    PrimärEnergiUnits unit;
    std::array<QString, 10> gains;
    SolarPageTest()
    {
        // The texts are copied before the horizons are reset and before a page is built, since
        // both are handed settings.Language() and the tests compare with the Swedish wording.
        reports_test::copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 600, 9400);
        building.Reset(settings.Language());
        collector.Reset(settings.Language());
        unit.Name = QStringLiteral("Tak söder");
        unit.SolarArea = 12.5f;
        unit.SolarDirection = 370;
        unit.SolarInClin = 40;
        unit.OutdoorTempMin = -5;
        for (int k = 0; k < 10; ++k)
            gains[std::size_t(k)] = QStringLiteral("g%1").arg(k);
    }
    // With no library the captions and units of the six detail rows stay empty, while their values
    // are still filled from the unit.
    SolarCollectorPage page() { return SolarCollectorPageOf(unit, 3, nullptr, gains, building, collector, settings.Language()); }
};

TEST_F(SolarPageTest, TheUnitsIdentityValuesAndViews)
{
    const SolarCollectorPage p = page();
    EXPECT_EQ(p.identity, QStringLiteral("Enhet nr 3"));
    EXPECT_EQ(p.name, QStringLiteral("Solfångare Tak söder"));
    EXPECT_EQ(p.area, kr7::testing::InLocale("12.5"));
    // The text keeps the angle as the unit holds it; SolarCollectorPageOf normalises only a local
    // copy for the compass words.
    EXPECT_EQ(p.direction, QStringLiteral("370"));
    // The first detail value is the unit's OutdoorTempMin.
    EXPECT_EQ(p.detailValue[0], QStringLiteral("-5"));
    // 370° is drawn as 10°: facing south, north behind.
    EXPECT_EQ(p.front, QStringLiteral("Söder"));
    EXPECT_EQ(p.back, QStringLiteral("Norr"));
}

TEST_F(SolarPageTest, TheHorizonLinesFollowTheChoiceAndTheHorizonsMode)
{
    building.Part(0).TopAngleHigh = 15;
    // Mode 1 makes horizonLine put the first part's top angle, 15, into the text, while the
    // collector's mode 0 takes the pointer text. The cases below thus reach both outcomes, and 7
    // reaches the switch's default.
    building.WorkingMode = 1;
    collector.WorkingMode = 0;
    const struct {
        std::int16_t use;
        const char* first;
        const char* second;
    } cases[] = {
        {0, "Ingen horisontavskärmning", ""},
        {1, "Samma horisontavskärmning som för byggnad", "Horisontal avskärmning är 15 grader"},
        {2, "Egen angiven horisontavskärmning",
         "Se data för avskärming under utskrift av Horisontavskärmning för solfångare"},
        {7, "", ""},
    };
    for (const auto& c : cases) {
        unit.UseHorisont = c.use;
        const SolarCollectorPage p = page();
        EXPECT_EQ(p.horizon[0], QString::fromUtf8(c.first)) << c.use;
        EXPECT_EQ(p.horizon[1], QString::fromUtf8(c.second)) << c.use;
    }
    // The top angle is still 15 here, but outside mode 1 it is no longer used and the building's
    // line becomes a pointer too.
    building.WorkingMode = 0;
    unit.UseHorisont = 1;
    EXPECT_EQ(page().horizon[1],
              QStringLiteral("Se data för avskärming under utskrift av Horisontavskärmning för byggnad"));
}

TEST_F(SolarPageTest, ThePrintedPageHasItsTextsAndBothViews)
{
    unit.UseHorisont = 0;
    PrintSolarCollectorPage(engine, page(), 4.5, settings.Language());
    EXPECT_TRUE(prompt.shown().empty());
    const QStringList t = reports_test::WithLinesJoined(texts());
    for (const char* s : {"Enhetsidentitet:", "Enhet nr 3", "Solfångare Tak söder", "12.5", "370", "40", "g0", "g9",
                          "Beräknad utdata", "vy från ovan", "vy från sidan", "Ingen horisontavskärmning"})
        EXPECT_TRUE(t.contains(kr7::testing::InLocale(s))) << s;
    int images = 0;
    // The comparison adds 1 for a picture and 0 for any other operation.
    for (const PageOp& op : ops())
        images += op.kind == PageOp::Kind::Image;
    EXPECT_EQ(images, 2);
    // The views stand between the title above them and their captions below, on the page's scale.
    const PageOp* title = textOp(QStringLiteral("Solfångare"));
    const PageOp* caption = textOp(QStringLiteral("vy från ovan"));
    ASSERT_TRUE(title && caption);
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Image) {
            // The title's box ends at 4440 + 480 = 4920 twips, exactly where the pictures begin,
            // so the tolerance only absorbs rounding.
            EXPECT_GE(pageRect(op.rect).top() + 1e-3, pageRect(title->rect).bottom());
            // The pictures end at 4920 + 2415 = 7335 twips and the captions start at 7440, which
            // leaves about 0.19 cm between them.
            EXPECT_LE(pageRect(op.rect).bottom(), pageRect(caption->rect).top() + 1e-3);
            // Both pictures share this top edge: 4.5 + 8.68, or about 13.18 cm down the sheet.
            EXPECT_NEAR(pageRect(op.rect).top(), 4.5 + 4920 / 567.0, 0.05);
        }
    // The unit's name and the views' title are printed at 18 pt, each inside its row: the name above the
    // area row, the title above the views.
    const PageOp* name = textOp(QStringLiteral("Solfångare Tak söder"));
    const PageOp* area = textOp(kr7::testing::InLocale("12.5"));
    ASSERT_TRUE(name && area);
    EXPECT_DOUBLE_EQ(name->fontSize, 18);
    EXPECT_DOUBLE_EQ(title->fontSize, 18);
    // The name's box runs from 360 to 840 twips and the area row starts at 840, so a taller box
    // would overlap it.
    EXPECT_LE(pageRect(name->rect).bottom(), pageRect(area->rect).top() + 1e-3);
}

// Covers the last two gain rows, which a page for solar cells leaves out; the unit's Heater_Nr
// must therefore not be 14.
TEST_F(SolarPageTest, TheNetEnergyRowsCarryTheirCaptionsAndUnits)
{
    PrintSolarCollectorPage(engine, page(), 4.5, settings.Language());
    const struct {
        const char* caption;
        const char* figure;
        const char* unit;
    } rows[] = {{"Nettoenergi för aktuell byggnad", "g8", "[kWh/m²]"},
                {"Infångad nettoenergi för aktuell byggnad", "g9", "[MWh]"}};
    for (const auto& r : rows) {
        // The caption's box is 8175 - 5700 = 2475 twips wide, about 4.4 cm, so a long caption can
        // take several lines. Its centre is compared with the figure's for that reason, not its
        // top.
        const std::optional<QRectF> caption = textRun(QString::fromUtf8(r.caption));
        const PageOp* figure = textOp(QString::fromUtf8(r.figure));
        ASSERT_TRUE(caption && figure) << r.caption;
        // The caption stands on the figure's line (its lines around it where it is broken).
        EXPECT_NEAR(caption->center().y(), pageRect(figure->rect).center().y(), 0.1) << r.caption;
        // The same unit text is printed on several rows, so finding it somewhere on the page
        // proves nothing; its top must match the figure's. Rows 8 and 9 are 240 twips apart, about
        // 0.42 cm, so a tolerance of 0.1 cm cannot take one for the other.
        bool unitOnLine = false;
        for (const PageOp& op : ops())
            unitOnLine |= op.kind == PageOp::Kind::Text && op.text == QString::fromUtf8(r.unit) &&
                          std::abs(pageRect(op.rect).top() - pageRect(figure->rect).top()) < 0.1;
        EXPECT_TRUE(unitOnLine) << r.unit;
    }
}

}  // namespace
}  // namespace kr7
