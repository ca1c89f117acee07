#include "economy/profitability/calcyl.h"

#include "core/base/errors.h"
#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"

#include <gtest/gtest.h>

namespace kr7::profitability {
namespace {

struct CalcylFixture : ::testing::Test {
    kr7::testing::ShippedLanguageTable swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ScriptedPrompt prompt;
    TotalAnalysCalcylClass calc;
    CalcylSheetData sheet;

    CalcylFixture()
    {
        calc.locale = QLocale::c();
        sheet.texts = CalcylTexts::from(swedish.texts());
    }
    // Measures of an investment (in thousands), a yearly saving (kr) and a service life each.
    void measures(std::initializer_list<std::array<float, 3>> list)
    {
        sheet.measures.clear();
        for (const auto& m : list) {
            CalcylMeasure x;
            x.MyName = QStringLiteral("Åtgärd %1").arg(sheet.measures.size());
            x.MyKostp = QString::number(m[0]);
            x.MyTBesp = QString::number(m[1]);
            x.MyBruk = m[2];
            sheet.measures.push_back(x);
        }
        sheet.Nro = QString::number(sheet.measures.size());
    }
};

TEST_F(CalcylFixture, TooFewMeasuresAreToldOnceUntilTheTimerTicks)
{
    ASSERT_TRUE(swedish.loaded());
    measures({});
    calc.Autos_Click(sheet, prompt);
    calc.Autos_Click(sheet, prompt);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages()[0], QStringLiteral("Antal åtgärder är fel. Ange minst en åtgärd."));
    EXPECT_TRUE(sheet.CalcErrorTimerEnabled);
    EXPECT_TRUE(calc.CalcError);
    calc.CalcErrorTimerTick(sheet);
    EXPECT_FALSE(sheet.CalcErrorTimerEnabled);
    calc.Autos_Click(sheet, prompt);
    EXPECT_EQ(prompt.messages().size(), 2);

    // One measure clears the mark at once.
    measures({{1, 150, 10}});
    calc.Autos_Click(sheet, prompt);
    EXPECT_FALSE(calc.CalcError);
    measures({});
    calc.Autos_Click(sheet, prompt);
    EXPECT_EQ(prompt.messages().size(), 3);
}

TEST_F(CalcylFixture, ServiceLivesFormAtMostThreeClasses)
{
    const struct {
        std::vector<float> lives;
        int count;
        std::array<float, 3> classes;
        bool third;
    } cases[] = {
        {{20, 20, 30}, 2, {20, 30, 0}, false},
        {{10, 20, 30, 40}, 3, {10, 20, 40}, true},  // a fourth life takes the place of the third
        {{15}, 1, {15, 0, 0}, false},
        {{10, 0.5f}, 2, {10, 1, 0}, false},         // a life below a year counts as one year
    };
    for (const auto& c : cases) {
        calc = TotalAnalysCalcylClass();
        calc.locale = QLocale::c();
        sheet.measures.clear();
        for (float life : c.lives) {
            CalcylMeasure m;
            m.MyKostp = QStringLiteral("1");
            m.MyTBesp = QStringLiteral("100");
            m.MyBruk = life;
            sheet.measures.push_back(m);
        }
        sheet.Nro = QString::number(c.lives.size());
        calc.Autos_Click(sheet, prompt);
        EXPECT_EQ(calc.ClassCount, c.count);
        for (int k = 0; k < c.count; ++k)
            EXPECT_FLOAT_EQ(calc.ClassLife[std::size_t(k) + 1], c.classes[std::size_t(k)]);
        EXPECT_EQ(sheet.DRKVisible[2], c.third);
        EXPECT_EQ(sheet.DRKFVisible[2], c.third);
        EXPECT_EQ(sheet.DRKVisible[0], c.count > 1);
        EXPECT_EQ(sheet.OptionVALUE.UseLiftimeColor, c.count > 1 ? 1 : 0);
        EXPECT_EQ(sheet.AntalBrukstiderCaption, QStringLiteral("Antal livslängder = %1").arg(c.count));
    }
    EXPECT_FLOAT_EQ(sheet.measures[1].MyBruk, 1);
    EXPECT_EQ(sheet.DRKCaption[0], QStringLiteral("Kurva för 10 år"));
}

TEST_F(CalcylFixture, AxesEndAtTheNextMultipleOfThePowerOfTenBelowTheSum)
{
    const struct {
        float saving;
        const char* max;
        const char* step;
    } cases[] = {{4500, "5000", "1000"}, {1000, "1100", "100"}, {0.5f, "0.6", "0.1"}, {0, "1", "0.1"}};
    for (const auto& c : cases) {
        measures({{2.5f, c.saving, 10}});
        calc.Autos_Click(sheet, prompt);
        EXPECT_EQ(sheet.OptionVALUE.MsX1, QString::fromLatin1(c.max)) << c.saving;
        EXPECT_EQ(sheet.OptionVALUE.MsP1, QString::fromLatin1(c.step)) << c.saving;
        // 2.5 thousand kr of investment: the cost axis ends at 3000.
        EXPECT_EQ(sheet.OptionVALUE.MsX0, QStringLiteral("3000"));
        EXPECT_EQ(sheet.OptionVALUE.MsP0, QStringLiteral("1000"));
    }
    // Shown in thousands the axes follow the factors.
    calc.CFC = calc.CFB = 0.001f;
    measures({{2.5f, 4500, 10}});
    calc.Autos_Click(sheet, prompt);
    EXPECT_EQ(sheet.OptionVALUE.MsX1, QStringLiteral("5"));
    EXPECT_EQ(sheet.OptionVALUE.MsX0, QStringLiteral("3"));
}

// A service life of some centuries is a life as any other: the annual-cost rate of 1000 kr saving 150 kr a
// year is 15 % (1000 × 0.15 / (1 − 1.15^−300) = 150.0), and the package with a second measure pays its
// savings at its rate; the search passes strongly negative rates, where the factor of such a life is
// beyond a Single, without an error.
TEST_F(CalcylFixture, ALifeOfCenturiesGivesItsAnnualCostRate)
{
    sheet.OptionVALUE.TotalMode = 3;
    for (const float life : {300.0f, 450.0f, 10000.0f, 1e30f}) {
        SCOPED_TRACE(life);
        measures({{1, 150, life}, {2, 200, 20}});
        ASSERT_NO_THROW(calc.Autos_Click(sheet, prompt));
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        EXPECT_NEAR(sheet.measures[0].MyProcAccA, 15.0, 1e-3);
        EXPECT_EQ(sheet.rows[0].LVX, QStringLiteral("15.00"));
        const float p = sheet.measures[1].MyProcAccA;
        EXPECT_GT(p, 0);
        const double cost = 1000 / AnnuityFactor(p, life) + 2000 / AnnuityFactor(p, 20);
        EXPECT_NEAR(cost, 350, 0.05);
    }
}

TEST_F(CalcylFixture, RowsShowSavingsInThousandsAndRatesByTheirSize)
{
    // 1000 kr saving 150 kr a year for 10 years pays 8.14 %; 100 kr saving 200 kr a year far above 100 %.
    measures({{1, 150, 10}, {0.1f, 200, 10}, {2, 200, 20}});
    sheet.OptionVALUE.KalkylRenta = QStringLiteral("5");
    calc.Autos_Click(sheet, prompt);
    ASSERT_EQ(sheet.rows.size(), 3u);
    EXPECT_EQ(sheet.rows[0].besp, QStringLiteral("0.15"));
    EXPECT_EQ(sheet.rows[0].LV, QStringLiteral("8.14"));
    EXPECT_EQ(sheet.rows[1].LV, QStringLiteral("200"));
    EXPECT_FALSE(sheet.rows[0].LVBackColor.has_value());
    EXPECT_NEAR(sheet.measures[0].My_Kost, 1000, 1e-3);
    EXPECT_NEAR(sheet.measures[2].MyTBespKvot, 200, 1e-3);   // the longest life itself
    EXPECT_NEAR(sheet.measures[0].MyTBespKvot, 75, 1e-3);    // half the longest life
    // The package of the first two: 1100 kr saving 350 a year.
    EXPECT_NEAR(sheet.measures[1].MyProcAccN, calc.KalcylRäntaAccN(sheet, 1), 1e-4);
    // The annual-cost rate of the package pays its savings exactly.
    const float p = sheet.measures[2].MyProcAccA;
    const double cost = 1000 / AnnuityFactor(p, 10) + 100 / AnnuityFactor(p, 10) + 2000 / AnnuityFactor(p, 20);
    EXPECT_NEAR(cost, 550, 0.05);
    // The present value of 1000 kr lasting 10 years over a period of 10 at 5 %.
    EXPECT_NEAR(sheet.measures[0].MyNuKost, 1000, 1e-3);

    EXPECT_EQ(sheet.SumLabel[1], QStringLiteral("3.10"));
    EXPECT_EQ(sheet.SumLabel[7], QStringLiteral("0.550"));
    EXPECT_EQ(sheet.SumLabel[8], QStringLiteral("-"));
    EXPECT_EQ(sheet.SumLabelRow, 3);
    EXPECT_EQ(sheet.SumLabelAlignment[2], 2);
    EXPECT_EQ(sheet.SumLabelAlignment[3], 0);
    // The mean life weighted by cost: (10 + 1 + 40) / 3.1 thousand.
    EXPECT_NEAR(sheet.MeanLifeText.toDouble(), 51.0 / 3.1, 1e-4);
    EXPECT_EQ(sheet.MeanLifeText, QStringLiteral("16.45161"));
    // A Swedish sheet writes it with the decimal comma, as its other figures.
    calc.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
    calc.Autos_Click(sheet, prompt);
    EXPECT_EQ(sheet.MeanLifeText, QStringLiteral("16,45161"));
    EXPECT_EQ(sheet.rows[0].LV, QStringLiteral("8,14"));
    calc.locale = QLocale::c();

    calc.TotalMode = 1;
    sheet.OptionVALUE.TotalMode = 4;
    calc.Autos_Click(sheet, prompt);
    EXPECT_EQ(sheet.rows[0].LVBackColor, std::optional<std::uint32_t>(0x80FFFF));
    EXPECT_EQ(sheet.rows[2].LVX, Format(sheet.measures[2].MyProcAccN, QStringLiteral("0.00"), QLocale::c()));
    EXPECT_EQ(sheet.SumLabel[9], NStr(sheet.measures[2].MyProcAccN, QLocale::c()));

    // Ten measures or more: the totals stand below the tenth row.
    measures({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1},
              {1, 1, 1}, {1, 1, 1}});
    calc.Autos_Click(sheet, prompt);
    EXPECT_EQ(sheet.SumLabelRow, 10);
}

TEST_F(CalcylFixture, SheetReadersReadTheirOwnColumn)
{
    measures({{2.5f, 150, 12}});
    // cBruk reads the saving's box as cBesp does: the same value for the same row.
    EXPECT_FLOAT_EQ(TotalAnalysCalcylClass::cBruk(sheet, 0), 150);
    EXPECT_FLOAT_EQ(TotalAnalysCalcylClass::cBesp(sheet, 0), 150);
    EXPECT_FLOAT_EQ(TotalAnalysCalcylClass::cCost(sheet, 0), 2.5f);
    EXPECT_EQ(TotalAnalysCalcylClass::cName_(sheet, 0), QStringLiteral("Åtgärd 0"));
    EXPECT_EQ(TotalAnalysCalcylClass::cNro(sheet), 1);
    sheet.measures[0].MyKostp = QStringLiteral("tusen");
    EXPECT_THROW(TotalAnalysCalcylClass::cCost(sheet, 0), TypeMismatchError);
    sheet.measures[0].MyTBesp = QStringLiteral("3,5 kr");
    EXPECT_FLOAT_EQ(TotalAnalysCalcylClass::cBesp(sheet, 0), 3.5f);
    EXPECT_FLOAT_EQ(TotalAnalysCalcylClass::cBruk(sheet, 0), 3.5f);
    EXPECT_FLOAT_EQ(calc.SOKost(sheet, 2.5f), 2500);
    EXPECT_FLOAT_EQ(calc.SOKostI(sheet, 2500), 2.5f);
    sheet.SOKostData = 2;
    EXPECT_FLOAT_EQ(calc.SOKost(sheet, 2.5f), -1e25f);
    EXPECT_FLOAT_EQ(TotalAnalysCalcylClass::factorOf(1), 0.001f);
}

TEST_F(CalcylFixture, DeleteTicksAndEnergyUnitsActOnlyForTheMarkedInput)
{
    measures({{1, 150, 10}, {2, 200, 20}});
    calc.DelActChange(1, 1, sheet);  // no input marked yet: the tick is not taken
    EXPECT_EQ(sheet.measures[1].MyDelAct, 0);
    EXPECT_FALSE(sheet.Command3Enabled);
    calc.FocusDelAct();
    calc.DelActChange(1, 1, sheet);
    EXPECT_EQ(sheet.measures[1].MyDelAct, 1);
    EXPECT_TRUE(sheet.Command3Enabled);
    calc.DelActChange(1, 0, sheet);
    EXPECT_FALSE(sheet.Command3Enabled);

    sheet.measures[0].MyEBespkWhM2 = 2;
    calc.EBespUnitChange(0, 1, sheet, prompt);
    EXPECT_EQ(sheet.SOEBespData[0], 0);  // not the marked input: the unit itself stays
    EXPECT_EQ(sheet.ebespSortIn[1], 1);  // but both lists show one choice
    EXPECT_EQ(sheet.SortLabel[0], QStringLiteral("[MWh]"));
    calc.FocusEBesp();
    calc.EBespUnitChange(0, 1, sheet, prompt);
    EXPECT_EQ(sheet.SOEBespData[0], 1);
    EXPECT_FLOAT_EQ(sheet.measures[0].My_EBespkWhM2, 2e6f);
    EXPECT_EQ(sheet.rows.size(), 2u);  // and the sheet was recalculated
    EXPECT_EQ(sheet.SortLabel[1], QStringLiteral("[MWh]"));
}

}  // namespace
}  // namespace kr7::profitability
