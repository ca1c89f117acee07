// The heat-pump page: its fields from the unit, and its three panels one under the other on the page.
#include "output/reports/heat_pump_page.h"

#include "output/reports/report_test_support.h"

#include "core/base/texts.h"
#include "model/heatproduction/prim_energy_data_fuel.h"
#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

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
    const double scale = 17.4 / (10215 / (1440 / 2.54));
    EXPECT_NEAR(tops[1], 4.5 + 4455 / (1440 / 2.54) * scale + 0.1, 1e-9);
    EXPECT_NEAR(tops[2], tops[1] + 4215 / (1440 / 2.54) * scale + 0.1, 1e-9);

    const PageTexts texts;
    PrintHeatPumpPage(engine, HeatPumpPageOf(heatPump(), 1, texts), 4.5, texts);
    ASSERT_TRUE(textOp(QStringLiteral("t5291 Bergvärme")));
    ASSERT_TRUE(textOp(QStringLiteral("t5489")));
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Text) {
            const QRectF r = pageRect(op.rect);
            EXPECT_GE(r.top(), 4.5) << op.text.toStdString();
            EXPECT_LE(r.right(), 19.1) << op.text.toStdString();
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

}  // namespace
}  // namespace kr7
