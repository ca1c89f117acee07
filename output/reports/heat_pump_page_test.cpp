// The heat-pump page: its fields from the unit, and its three panels one under the other on the page.
#include "output/reports/heat_pump_page.h"

#include "output/reports/report_test_support.h"

#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "model/heatproduction/prim_energy_data_fuel.h"
#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace kr7 {
namespace {

struct PageTexts : Texts {
    QString Strings(int n) const override
    {
        if (n == 4241)
            return QStringLiteral("P %1 %2 %3");
        return QStringLiteral("t%1").arg(n);
    }
};

PrimärEnergiUnits heatPump()
{
    PrimärEnergiUnits u;
    u.Name = QStringLiteral("Bergvärme");
    u.Heater_TypeNr = 2;
    u.Sort = QStringLiteral("kWh");
    u.Fuel().NameShort = QStringLiteral("El");
    u.Price().setValue(0, 1.25f);
    u.Fuel().setPrice(1.0f);  // the library's starting price, not the one charged
    u.FuelNr = 1;
    u.LimitedPower = 8.5f;
    u.LimitedPowerType = 0;
    u.LimitedPowerTypeData = 3;
    u.COPBrineLowHeatCircHigh = 2.5f;
    u.COPBrineHighHeatCircLow = 4.75f;
    u.SysTempHeatCircLow(1) = 55;
    u.SysTempHeatCircHigh(2) = 30;
    u.BrineLowLimit = -5;
    return u;
}

TEST(HeatPumpPage, FieldsComeFromTheUnit)
{
    PrimärEnergiUnits u = heatPump();
    const QLocale c = QLocale::c();
    HeatPumpPage p = HeatPumpPageOf(u, 2, PageTexts(), c);
    EXPECT_EQ(p.identity, QStringLiteral("t5378 2"));
    EXPECT_EQ(p.name, QStringLiteral("t5291 Bergvärme"));
    EXPECT_EQ(p.limit, QStringLiteral("8.5"));
    // A power given as compressor power: no second value, the compressor's texts.
    EXPECT_EQ(p.secondLimitCaption, QStringLiteral("t7350"));
    EXPECT_TRUE(p.secondLimit.isEmpty());
    EXPECT_EQ(p.limitUnit, QStringLiteral("t7352"));
    // Fuels 1 to 3 are counted in kWh: no energy-content row.
    EXPECT_TRUE(p.energyCaption.isEmpty() && p.energy.isEmpty() && p.energyUnit.isEmpty());
    EXPECT_EQ(p.price, QStringLiteral("1.25"));
    EXPECT_EQ(p.priceUnit, QStringLiteral("[kr/kWh El]"));
    EXPECT_EQ(p.copLowHigh, QStringLiteral("2.5"));
    EXPECT_EQ(p.copHighLow, QStringLiteral("4.75"));
    EXPECT_EQ(p.heatCarrierLow[1], QStringLiteral("55"));
    EXPECT_EQ(p.heatCarrierHigh[2], QStringLiteral("30"));
    EXPECT_EQ(p.brineLowLimit, QStringLiteral("-5"));

    u.LimitedPowerType = 1;
    u.FuelNr = 5;
    u.Energy = 10;
    p = HeatPumpPageOf(u, 1, PageTexts(), c);
    EXPECT_EQ(p.secondLimitCaption, QStringLiteral("t7351"));
    EXPECT_EQ(p.secondLimit, QStringLiteral("3"));
    EXPECT_EQ(p.limitUnit, QStringLiteral("t7353"));
    EXPECT_EQ(p.energyCaption, QStringLiteral("t5375"));
    EXPECT_EQ(p.energyUnit, QStringLiteral("[kWh/kWh El]"));
}

TEST(HeatPumpPage, EachConsumerGetsItsFirstPriorityLevel)
{
    PrimärEnergiUnits u = heatPump();
    for (int k = 1; k <= 3; ++k)
        for (int c = 1; c <= 3; ++c)
            u.Prior(k, c) = 0;
    u.Prior(2, 1) = 1;
    u.Prior(3, 1) = 1;
    u.Prior(1, 3) = 1;
    EXPECT_EQ(HeatPumpPriorityLevel(u, 1), 2);
    EXPECT_EQ(HeatPumpPriorityLevel(u, 2), 0);  // ticked at no level
    EXPECT_EQ(HeatPumpPriorityLevel(u, 3), 1);
    EXPECT_EQ(HeatPumpPageOf(u, 1, PageTexts()).priorities, QStringLiteral("P 2 0 1"));
}

struct HeatPumpPrint : reports_test::PrintFixture {};

TEST_F(HeatPumpPrint, ThePanelsFollowEachOtherBelowTheHeaderAndStayOnThePage)
{
    const std::array<double, 3> tops = HeatPumpPanelTops(4.5);
    EXPECT_DOUBLE_EQ(tops[0], 4.5);
    // Each panel in its own size: 4455 and 4215 twips high.
    EXPECT_NEAR(tops[1], 4.5 + 4455 / (1440 / 2.54) + 0.1, 1e-9);
    EXPECT_NEAR(tops[2], tops[1] + 4215 / (1440 / 2.54) + 0.1, 1e-9);

    const PageTexts texts;
    PrintHeatPumpPage(engine, HeatPumpPageOf(heatPump(), 1, texts), 4.5, texts);
    ASSERT_TRUE(textOp(QStringLiteral("t5291 Bergvärme")));
    ASSERT_TRUE(textOp(QStringLiteral("t5489")));
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Text) {
            const QRectF r = pageRect(op.rect);
            EXPECT_GE(r.top(), 4.5) << op.text.toStdString();
            // Within the panels' 10215 twips from x 1.6, and so on the 21 cm of the paper.
            EXPECT_LE(r.right(), 1.6 + 10215 / (1440 / 2.54) + 1e-6) << op.text.toStdString();
            EXPECT_LE(r.bottom(), 27.5) << op.text.toStdString();
        }
}

TEST_F(HeatPumpPrint, TwoUnitsInOneJobShowEachItsOwnValues)
{
    const PageTexts texts;
    PrimärEnergiUnits first = heatPump();
    PrintHeatPumpPage(engine, HeatPumpPageOf(first, 1, texts), 4.5, texts);
    engine.printer().NewPage();
    PrimärEnergiUnits second = heatPump();
    second.Name = QStringLiteral("Luft");
    second.COPBrineLowHeatCircHigh = 1.5f;
    PrintHeatPumpPage(engine, HeatPumpPageOf(second, 2, texts), 4.5, texts);
    EXPECT_TRUE(textOp(QStringLiteral("t5291 Luft")));
    EXPECT_FALSE(textOp(QStringLiteral("t5291 Bergvärme")));
    EXPECT_FALSE(textOp(QLocale().toString(2.5)));
}

// The system-temperature figures stand at the places of the page form, whatever their values: the
// schematic is a fixed drawing, and a reader finds each medium's figure where the editor shows it.
TEST_F(HeatPumpPrint, TheSystemTemperaturesStandAtTheirOwnPlacesWhateverTheirValues)
{
    const PageTexts texts;
    const double scale = 1.0, twips = 1440 / 2.54;
    struct Case {
        std::array<float, 4> low, high;
        float brineLow, brineHigh;
    };
    // Radiators, ventilation, hot water (index 1..3): rising, falling and crossing temperatures.
    const Case cases[] = {{{0, 41, 42, 43}, {0, 31, 32, 33}, -3, 7},
                          {{0, 61, 22, 83}, {0, 71, 12, 93}, 14, -9},
                          {{0, 5, 95, 45}, {0, 65, 25, 45.5f}, 45.25f, -45}};
    for (const Case& c : cases) {
        PrimärEnergiUnits u = heatPump();
        for (int i = 1; i <= 3; ++i) {
            u.SysTempHeatCircLow(i) = c.low[std::size_t(i)];
            u.SysTempHeatCircHigh(i) = c.high[std::size_t(i)];
        }
        u.SysTempBrineLow = c.brineLow;
        u.SysTempBrineHigh = c.brineHigh;
        engine.printer().NewPage();
        PrintHeatPumpPage(engine, HeatPumpPageOf(u, 1, texts), 4.5, texts);
        const double panelTop = HeatPumpPanelTops(4.5)[1];
        // The plain text form the page writes its values in.
        const auto figure = [](float v) { return PlainText(DynamicValue(v), QLocale()); };
        // Field, left and top in twips within the panel.
        const std::tuple<QString, double, double> places[] = {
            {figure(c.low[3]), 2640, 240},  {figure(c.low[2]), 2640, 840},   {figure(c.low[1]), 2640, 1320},
            {figure(c.high[3]), 6480, 240}, {figure(c.high[1]), 6480, 1320}, {figure(c.high[2]), 6480, 1920},
            {figure(c.brineLow), 2640, 2760}, {figure(c.brineHigh), 6480, 2520}};
        for (const auto& [text, left, top] : places) {
            bool found = false;
            for (const PageOp& op : ops())
                if (op.kind == PageOp::Kind::Text && op.text == text) {
                    // The printed text lies within its field.
                    const QRectF field(1.6 + left / twips * scale, panelTop + top / twips * scale,
                                       855 / twips * scale, 255 / twips * scale);
                    if (field.adjusted(-0.02, -0.02, 0.02, 0.02).contains(pageRect(op.rect)))
                        found = true;
                }
            EXPECT_TRUE(found) << text.toStdString() << " at " << left << ", " << top;
        }
    }
}

// The captions of the two diagram panels stand where the page form has them; those over the lowest and
// the highest outdoor temperature of operation end where their figures begin.
TEST_F(HeatPumpPrint, TheDiagramCaptionsStandAtTheFormsPlaces)
{
    const PageTexts texts;
    PrintHeatPumpPage(engine, HeatPumpPageOf(heatPump(), 1, texts), 4.5, texts);
    const std::array<double, 3> tops = HeatPumpPanelTops(4.5);
    const double twips = 1440 / 2.54;
    // Text, panel (1 the system temperatures, 2 the heat factors), left and top in twips; the caption
    // 5401 stands in both panels.
    const std::tuple<int, int, double, double> places[] = {
        {5417, 1, 3600, 480}, {5401, 1, 8040, 2520}, {5485, 2, 1320, 1800}, {5401, 2, 4335, 3720}};
    for (const auto& [n, panel, left, top] : places) {
        const double x = 1.6 + left / twips, y = tops[std::size_t(panel)] + top / twips;
        bool found = false;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text && op.text == QStringLiteral("t%1").arg(n)) {
                const QRectF r = pageRect(op.rect);
                // Starts at the place's left and within the height of one label from its top.
                if (std::abs(r.left() - x) < 0.05 && r.top() >= y - 0.02 && r.bottom() <= y + 255 / twips * 2 + 0.02)
                    found = true;
            }
        EXPECT_TRUE(found) << n << " at " << left << ", " << top;
    }
    // The four work modes in a row at the frame's places (the frame from x 120), each caption right of its
    // 195-twip button.
    const std::pair<int, double> modes[] = {{5382, 240}, {5381, 2760}, {5380, 5280}, {5379, 7800}};
    for (const auto& [n, left] : modes) {
        bool found = false;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text && op.text == QStringLiteral("t%1").arg(n) &&
                std::abs(pageRect(op.rect).left() - (1.6 + (left + 255) / twips)) < 0.05)
                found = true;
        EXPECT_TRUE(found) << n;
    }
    // The captions over the lowest and the highest outdoor temperature of operation end above their figures.
    for (const auto& [n, figureTop] : {std::pair{5409, 2160.0}, std::pair{5392, 3240.0}}) {
        for (const PageOp& op : ops()) {
            if (op.kind == PageOp::Kind::Text && op.text == QStringLiteral("t%1").arg(n)) {
                EXPECT_LE(pageRect(op.rect).bottom(), tops[1] + figureTop / twips + 1e-6) << n;
            }
        }
    }
}

}  // namespace
}  // namespace kr7
