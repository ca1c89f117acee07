#include "output/profitability/calcyl_diagrams.h"

#include "core/base/errors.h"
#include "core/numbers/number_format.h"
#include "economy/profitability/calcyl.h"
#include "economy/profitability/profitability_math.h"
#include "output/profitability/recorded_drawing.h"

#include <gtest/gtest.h>

namespace kr7::profitability {
namespace {

using kr7::testing::Drawn;
constexpr std::uint32_t Grey = 0xC0C0C0, Black = 0;

struct CalcylDiagramFixture : kr7::testing::RecordedDrawing {
    kr7::testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    TotalAnalysCalcylClass calc;
    CalcylSheetData sheet;

    CalcylDiagramFixture()
    {
        calc.ShowTexts = true;
        calc.Language = QStringLiteral("Svenska");
        sheet.texts = CalcylTexts::from(swedish.texts());
    }
    CalcylDrawing drawing() { return CalcylDrawing{d, calc, sheet, swedish.texts(), prompt, QLocale::c()}; }
    // The two measures of the examples: 1000 kr saving 150 kr a year for 10 years, 2000 kr saving 200
    // for 20, on axes of 5000 kr and 1000 kr a year.
    void twoMeasures()
    {
        sheet.measures.assign(2, {});
        sheet.measures[0].MyName = QStringLiteral("Fönster");
        sheet.measures[0].MyKostp = QStringLiteral("1");
        sheet.measures[0].MyTBesp = QStringLiteral("150");
        sheet.measures[0].MyBruk = 10;
        sheet.measures[1].MyName = QStringLiteral("Tak");
        sheet.measures[1].MyKostp = QStringLiteral("2");
        sheet.measures[1].MyTBesp = QStringLiteral("200");
        sheet.measures[1].MyBruk = 20;
        sheet.Nro = QStringLiteral("2");
        sheet.OptionVALUE.MsX0 = QStringLiteral("5000");
        sheet.OptionVALUE.MsX1 = QStringLiteral("1000");
        sheet.OptionVALUE.MsP0 = QStringLiteral("1000");
        sheet.OptionVALUE.MsP1 = QStringLiteral("100");
        sheet.PreSortCalc();
    }
    static bool hasSegment(const std::vector<Drawn>& lines, double x0, double y0, double x1, double y1, double tol = 0.05)
    {
        return std::any_of(lines.begin(), lines.end(), [&](const Drawn& r) {
            return r.kind == PageOp::Kind::Line && near(r.a, x0, y0, tol) && near(r.b, x1, y1, tol);
        });
    }
    static const Drawn* textOf(const std::vector<Drawn>& all, const QString& text)
    {
        const auto it = std::find_if(all.begin(), all.end(), [&](const Drawn& r) { return r.text == text; });
        return it == all.end() ? nullptr : &*it;
    }
    static long count(const std::vector<Drawn>& all, PageOp::Kind kind)
    {
        return std::count_if(all.begin(), all.end(), [kind](const Drawn& r) { return r.kind == kind; });
    }
};

TEST_F(CalcylDiagramFixture, ProfitCurvesRunTheChainOverTheRequirementCurves)
{
    ASSERT_TRUE(swedish.loaded());
    twoMeasures();
    sheet.OptionVALUE.OkorrPlym = 2;
    DrawProfitCurves(drawing());
    const auto all = drawn();
    const auto grey = of(all, PageOp::Kind::Line, Grey);
    const auto chain = of(all, PageOp::Kind::Line, sheet.OptionVALUE.LineColor);

    // The chain (0, 0) -> (1000, 150) -> (3000, 350).
    EXPECT_TRUE(hasSegment(chain, 0, 0, 1000, 150));
    EXPECT_TRUE(hasSegment(chain, 1000, 150, 3000, 350));
    // By hand: 1000 kr over 10 years at 5 % costs 1000 / 7.72173 = 129.50 kr a year; 2000 kr over 20
    // years 2000 / 12.46221 = 160.49; the last segment is stretched twice to the right edge.
    EXPECT_TRUE(hasSegment(grey, 0, 0, 1000, 129.50));
    EXPECT_TRUE(hasSegment(grey, 1000, 129.50, 5000, 450.47));
    // At 0 % the first measure costs nothing, the second 100 kr a year, stretched twice.
    EXPECT_TRUE(hasSegment(grey, 0, 0, 1000, 0));
    EXPECT_TRUE(hasSegment(grey, 1000, 0, 5000, 200));
    // The curves are labelled at their ends; the measures at their segments.
    EXPECT_TRUE(hasText(all, QStringLiteral("0.0%")));
    EXPECT_TRUE(hasText(all, QStringLiteral("5%")));
    EXPECT_TRUE(hasText(all, QStringLiteral("0 Fönster ")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Olika livslängder")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Investering [kr]")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Besparing [kr/år]")));
    // The axes' numbers set their thousands apart by a blank: 0 to 5 000 kr and 0 to 1 000 kr a year.
    for (const char* number : {"0", "100", "900", "1 000", "3 000", "5 000"})
        EXPECT_TRUE(hasText(all, QString::fromLatin1(number))) << number;
    EXPECT_FALSE(hasText(all, QStringLiteral("5000")));
    // Markers at the origin and at both ends.
    EXPECT_EQ(count(all, PageOp::Kind::FilledEllipse), 3);

    // Without texts only the measures' labels are written; with the required rate it is one more curve.
    calc.ShowTexts = false;
    sheet.ShowDemand = 1;
    sheet.DemandRentValue = QStringLiteral("6");
    DrawProfitCurves(drawing());
    const auto silent = drawn();
    std::vector<QString> texts;
    for (const Drawn& r : silent)
        if (r.kind == PageOp::Kind::Text)
            texts.push_back(r.text);
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("0 Fönster "), QStringLiteral("1 Tak ")}));
    EXPECT_EQ(of(silent, PageOp::Kind::Line, 0x80FF80).size(), 2u);

    // The corrected curves alone leave out the 0 % curve, and its label with it.
    calc.ShowTexts = true;
    sheet.OptionVALUE.OkorrPlym = 0;
    DrawProfitCurves(drawing());
    const auto corrected = drawn();
    EXPECT_FALSE(hasText(corrected, QStringLiteral("0.0%")));
    EXPECT_TRUE(hasText(corrected, QStringLiteral("5%")));
    EXPECT_TRUE(of(corrected, PageOp::Kind::Line, 0xC0C0FF).empty());

    // One service life for all: the common-life text, which ends in its own blank, then the life and
    // the year, in both languages.
    for (auto& x : sheet.measures)
        x.MyBruk = 10;
    DrawProfitCurves(drawing());
    EXPECT_TRUE(hasText(drawn(), QStringLiteral("Livslängd 10 år")));
    EXPECT_EQ(CalcylTexts::from(english.texts()).LifeTime1, QStringLiteral("Service life "));
    EXPECT_EQ(CalcylTexts::from(swedish.texts()).LifeTime1, QStringLiteral("Livslängd "));

    // A service life of 0 has no yearly amount that repays its investment: the drawing stops with the
    // division's error, which the sheet shows.
    sheet.measures[1].MyBruk = 0;
    EXPECT_THROW(DrawProfitCurves(drawing()), DivisionByZeroError);
    drawn();
}

TEST_F(CalcylDiagramFixture, AZeroOrNegativeStepDrawsNoGridOfItsAxis)
{
    twoMeasures();
    const auto gridLines = [&](const std::vector<Drawn>& all) {
        return std::count_if(all.begin(), all.end(), [](const Drawn& r) {
            return r.kind == PageOp::Kind::Line && r.color == Grey && std::abs(r.a.x() - r.b.x()) < 1e-6 &&
                   r.a.y() <= 0.5 && r.b.y() > 900;
        });
    };
    DrawProfitCurves(drawing());
    EXPECT_EQ(gridLines(drawn()), 11 + 6);  // every half step and every whole step of 5000
    for (const char* step : {"0", "", "-1000"}) {
        sheet.OptionVALUE.MsP0 = QString::fromLatin1(step);
        DrawProfitCurves(drawing());
        EXPECT_EQ(gridLines(drawn()), 0) << step;
        DrawInvestmentSavings(drawing());
        EXPECT_EQ(gridLines(drawn()), 0) << step;
    }
}

// A step typed far too small for its axis (5000 kr in steps of 0.1 kr) would draw some 150 000 grid
// lines and numbers, and one below about a millionth of the end (10 000 000 kr in steps of 1) never ends
// counting in single precision: the axis is drawn without its grid, the rest of the diagram as ever.
TEST_F(CalcylDiagramFixture, AStepTooFineForItsAxisDrawsNoGridOfIt)
{
    twoMeasures();
    const auto verticalGrid = [&](const std::vector<Drawn>& all) {
        return std::count_if(all.begin(), all.end(), [](const Drawn& r) {
            return r.kind == PageOp::Kind::Line && r.color == Grey && std::abs(r.a.x() - r.b.x()) < 1e-6 &&
                   r.a.y() <= 0.5 && r.b.y() > 900;
        });
    };
    const struct {
        const char* end;
        const char* step;
        long lines;
    } cases[] = {
        {"5000", "1", 10001 + 5001},  // 10 000 half steps are still drawn
        {"5000", "0.1", 0},
        {"10000000", "1", 0},
    };
    for (const auto& k : cases) {
        sheet.OptionVALUE.MsX0 = QString::fromLatin1(k.end);
        sheet.OptionVALUE.MsP0 = QString::fromLatin1(k.step);
        DrawInvestmentSavings(drawing());
        const std::vector<Drawn> all = drawn();
        EXPECT_EQ(verticalGrid(all), k.lines) << k.end << " " << k.step;
        EXPECT_TRUE(textOf(all, QStringLiteral("Fönster")) != nullptr) << k.end << " " << k.step;
        DrawProfitCurves(drawing());
        EXPECT_EQ(verticalGrid(drawn()), k.lines) << k.end << " " << k.step;
    }
}

TEST_F(CalcylDiagramFixture, InvestmentSavingsDrawTheClassLinesAndTheThinnedFan)
{
    twoMeasures();
    calc.ClassCount = 2;
    calc.ClassLife[1] = 10;
    calc.ClassLife[2] = 20;
    sheet.YearsValue = QStringLiteral("10");
    sheet.OptionVALUE.ShowPercentage = 1;
    DrawInvestmentSavings(drawing());
    auto all = drawn();
    // Class 1 (10 years) leaves through the top at 10 000 kr > 5000: the right edge at 500 kr a year.
    EXPECT_TRUE(hasSegment(of(all, PageOp::Kind::Line, sheet.DRKF[0]), 0, 0, 5000, 500, 0.5));
    EXPECT_TRUE(hasText(all, QStringLiteral("0% vid ")));
    EXPECT_TRUE(hasText(all, QStringLiteral("10 år")));
    EXPECT_TRUE(hasSegment(of(all, PageOp::Kind::Line, sheet.DRKF[1]), 0, 0, 5000, 250, 0.5));
    // The rate lines of font size 10: 14 rates, each labelled.
    for (const char* r : {"1%", "6%", "8%", "25%", "40%", "50%"})
        EXPECT_TRUE(hasText(all, QString::fromLatin1(r))) << r;
    EXPECT_FALSE(hasText(all, QStringLiteral("7%")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Antal år = 10.0")));
    // The package's rate in each label: the first measure alone pays 8.144 % over 10 years.
    const float rho = Itteration_1(1000, 150, 10, 10, 0, 0, 0, 0);
    EXPECT_TRUE(hasText(all, QStringLiteral("Fönster (") + Format(rho, QStringLiteral("0.000"), QLocale::c()) +
                                 QStringLiteral("%)")));
    EXPECT_TRUE(hasSegment(of(all, PageOp::Kind::Line, sheet.OptionVALUE.LineColor), 1000, 150, 3000, 350));

    // A required rate of 0 asks the plain payback over the 10 years: 5000 kr need 500 kr a year, the
    // period's 0 % line, drawn thick in its colour and labelled.
    const QString required = sheet.DemandRentValue;
    sheet.ShowDemand = 1;
    sheet.DemandRentValue = QStringLiteral("0");
    ASSERT_NO_THROW(DrawInvestmentSavings(drawing()));
    all = drawn();
    const auto demand = of(all, PageOp::Kind::Line, 175);
    ASSERT_EQ(demand.size(), 1u);
    EXPECT_TRUE(hasSegment(demand, 0, 0, 5000, 500, 0.01));
    EXPECT_TRUE(hasSegment(of(all, PageOp::Kind::Line, Grey), 0, 0, 5000, 500, 0.01));
    EXPECT_TRUE(hasText(all, QStringLiteral("Krav 0%")));
    sheet.ShowDemand = 0;
    sheet.DemandRentValue = required;

    // English, in thousands, font 12: the middle list of rates.
    calc.Language = QStringLiteral("English");
    sheet.OptionVALUE.CFC = 1;
    sheet.OptionVALUE.Fontsize = 12;
    sheet.ShowDemand = 1;
    DrawInvestmentSavings(CalcylDrawing{d, calc, sheet, english.texts(), prompt, QLocale::c()});
    all = drawn();
    EXPECT_TRUE(hasText(all, QStringLiteral("Investering [kEuro]")));
    EXPECT_FALSE(hasText(all, QStringLiteral("Investment [kEuro]")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Savings [Euro/Year]")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Number of years = 10.0")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Required 5%")));
    EXPECT_TRUE(hasText(all, QStringLiteral("30%")));
    EXPECT_FALSE(hasText(all, QStringLiteral("25%")));
    EXPECT_FALSE(hasText(all, QStringLiteral("0% vid ")));

    // Under another language the titles and the life labels are left out, the numbers and rates not;
    // without texts only the measures' names stay.
    calc.Language = QStringLiteral("Deutsch");
    DrawInvestmentSavings(drawing());
    all = drawn();
    EXPECT_FALSE(hasText(all, QStringLiteral("Investering [kkr]")));
    EXPECT_FALSE(hasText(all, QStringLiteral("Antal år = 10.0")));
    EXPECT_TRUE(hasText(all, QStringLiteral("0%")));
    EXPECT_TRUE(hasText(all, QStringLiteral("50%")));
    calc.ShowTexts = false;
    sheet.OptionVALUE.ShowPercentage = 0;
    DrawInvestmentSavings(drawing());
    std::vector<QString> texts;
    for (const Drawn& r : drawn())
        if (r.kind == PageOp::Kind::Text)
            texts.push_back(r.text);
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("Fönster"), QStringLiteral("Tak")}));
}

TEST_F(CalcylDiagramFixture, PresentValueAndQuotedSavingsMoveTheChainAcross)
{
    twoMeasures();
    sheet.measures[0].MyNuKost = 800;
    sheet.measures[1].MyNuKost = 1500;
    DrawPresentValueSavings(drawing());
    auto all = drawn();
    EXPECT_TRUE(hasSegment(of(all, PageOp::Kind::Line, sheet.OptionVALUE.LineColor), 800, 150, 2300, 350));
    EXPECT_TRUE(hasText(all, QStringLiteral("Nuvärde av investering för kalkyltid [kr]")));
    // The label stands 100 kr right of the segment's middle, before the factor.
    const Drawn* label = textOf(all, QStringLiteral("Fönster"));
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->a.x(), 500, 1);

    // The quoted diagram takes the longest life as its period and writes it into the years box.
    sheet.measures[0].MyBruk = 10;
    sheet.measures[1].MyBruk = 25;
    sheet.PreSortCalc();
    sheet.OptionVALUE.IntRent = 0;
    sheet.OptionVALUE.KalkylRenta = QStringLiteral("4");
    DrawInvestmentQuotedSavings(drawing());
    all = drawn();
    EXPECT_EQ(sheet.YearsValue, QStringLiteral("25"));
    EXPECT_TRUE(hasText(all, QStringLiteral("Antal år = 25.0")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Kalkylränta = 4%")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Kvotad Besparing efter åtgärdens livslängd [kr/år]")));
    // 150 kr over 10 of 25 years quotes 60 kr.
    EXPECT_TRUE(hasSegment(of(all, PageOp::Kind::Line, sheet.OptionVALUE.LineColor), 0, 0, 1000, 60));

    // In English the quoted diagram's investment axis has its English word.
    calc.Language = QStringLiteral("English");
    DrawInvestmentQuotedSavings(CalcylDrawing{d, calc, sheet, english.texts(), prompt, QLocale::c()});
    all = drawn();
    EXPECT_TRUE(hasText(all, QStringLiteral("Investment [Euro]")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Qvoted saveng after lifetime [Euro/Year]")));

    // The words stand in the language files as the diagrams write them, the millions of each diagram
    // spelt its own way, in millions on both axes.
    sheet.OptionVALUE.CFC = 2;
    sheet.OptionVALUE.CFB = 2;
    sheet.OptionVALUE.IntRent = 1;
    sheet.ShowDemand = 1;
    const struct {
        void (*draw)(const CalcylDrawing&);
        bool english;
        std::vector<const char*> texts;
    } cases[] = {
        {DrawInvestmentQuotedSavings, false, {"Investering [Mkr]", "Kvotad Besparing efter åtgärdens livslängd mkr/år]",
                                              "Kalkylränta = Åtgärdens lönsamhetsränta", "Krav 5%"}},
        {DrawInvestmentQuotedSavings, true, {"Investment [MEuro]", "Qvoted saveng after lifetime [MEuro/Year]",
                                             "Calkylrent = Measure profit rent", "Demand 5%", "Number of years = 25.0"}},
        {DrawPresentValueSavings, false, {"Nuvärde av investering för kalkyltid [mkr]", "Besparing [mkr/år]"}},
        {DrawPresentValueSavings, true, {"Newvalue of investment and calcyltime [MEuro]", "Savings [MEuro/Year]",
                                         "Number of year = 25.0"}},
    };
    for (const auto& k : cases) {
        calc.Language = k.english ? QStringLiteral("English") : QStringLiteral("Svenska");
        k.draw(CalcylDrawing{d, calc, sheet, k.english ? english.texts() : swedish.texts(), prompt, QLocale::c()});
        all = drawn();
        for (const char* t : k.texts)
            EXPECT_TRUE(hasText(all, QString::fromUtf8(t))) << t;
    }
    calc.Language = QStringLiteral("Svenska");
    EXPECT_EQ(english.texts().Strings(LifeYearsText), QStringLiteral(" year"));
    EXPECT_EQ(swedish.texts().Strings(ZeroRateAtText), QStringLiteral("0% vid "));
}

TEST_F(CalcylDiagramFixture, SavingsValueCurvesMarkThePackageThatReachesTheRequiredRate)
{
    twoMeasures();
    sheet.DemandRentValue = QStringLiteral("8");
    sheet.OptionVALUE.ShowListInGraph = 1;
    sheet.OptionVALUE.XPos = 10000;
    sheet.OptionVALUE.YPos = -5;
    DrawSavingsValueCurves(drawing());
    const auto all = drawn();
    // Only the first measure pays 8 % (8.14 %); the package of both pays 7.84 %.
    ASSERT_LT(calc.KalcylRäntaAccN(sheet, 1), 8);
    const auto blue = of(all, PageOp::Kind::Line, 0xFF8080);
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_NEAR(blue[0].a.x(), 1000, 0.5);
    EXPECT_NEAR(blue[1].a.y(), 150, 0.5);
    // The 5 % curve: 150 kr a year over 10 years is worth 1158.26 kr.
    EXPECT_TRUE(hasSegment(of(all, PageOp::Kind::Line, Grey), 0, 0, 1158.26, 150, 0.05));
    // The list is moved back into the area and the place kept.
    EXPECT_DOUBLE_EQ(sheet.OptionVALUE.XPos, 1.05 * 5000);
    EXPECT_DOUBLE_EQ(sheet.OptionVALUE.YPos, 0);
    EXPECT_TRUE(hasText(all, QStringLiteral("0 Fönster")));
}

TEST_F(CalcylDiagramFixture, RequiredSavingCurvesKeepWithinTheFrameAndTheirTable)
{
    twoMeasures();
    const auto labelled = [&](const std::vector<Drawn>& all) {
        return std::count_if(all.begin(), all.end(), [](const Drawn& r) {
            return r.kind == PageOp::Kind::Text && r.text.endsWith(u'%') && !r.text.contains(u' ');
        });
    };
    const struct {
        double font;
        long curves;
    } cases[] = {{8, 14}, {12, 8}, {30, 25}};  // above 25 the table's 25 curves, not 50
    for (const auto& c : cases) {
        sheet.OptionVALUE.Fontsize = c.font;
        DrawRequiredSavingCurves(drawing());
        const auto all = drawn();
        EXPECT_EQ(labelled(all), c.curves) << c.font;
        for (const Drawn& r : of(all, PageOp::Kind::Line, Grey)) {
            EXPECT_LE(r.b.x(), 5000 * 1.001 + 1);
            EXPECT_LE(r.b.y(), 1000 * 1.001 + 1);
        }
    }
    EXPECT_TRUE(prompt.messages().isEmpty());
    // The 5 % curve: the first measure's 1000 kr needs 129.50 kr a year.
    sheet.OptionVALUE.Fontsize = 8;
    sheet.ShowDemand = 1;
    sheet.DemandRentValue = QStringLiteral("6.5");
    DrawRequiredSavingCurves(drawing());
    const auto all = drawn();
    EXPECT_TRUE(hasSegment(of(all, PageOp::Kind::Line, Grey), 0, 0, 1000, 129.50));
    EXPECT_TRUE(hasText(all, QStringLiteral("s.Krav 6.5%")));
    EXPECT_FALSE(of(all, PageOp::Kind::Line, 0x000040).empty());

    // A required rate of 0: the curve needs the plain payback, 1000 kr over 10 years = 100 kr a year, then
    // the room to the right edge, 4000 kr over 20 years = 200 kr a year more.
    sheet.DemandRentValue = QStringLiteral("0");
    DrawRequiredSavingCurves(drawing());
    const auto zero = drawn();
    const auto demand = of(zero, PageOp::Kind::Line, 0x000040);
    EXPECT_TRUE(hasSegment(demand, 0, 0, 1000, 100));
    EXPECT_TRUE(hasSegment(demand, 1000, 100, 5000, 300));
    EXPECT_TRUE(hasText(zero, QStringLiteral("s.Krav 0%")));
}

// A curve kept within the frame brings up no curve error, whatever the amounts: a first measure of
// 333.3 kr, 123.4 kr or 999.9 kr (typed in thousands) leaves a room to the right edge that single
// precision rounds, and the last step set to it is no step past it.
TEST_F(CalcylDiagramFixture, RequiredSavingCurvesWithinTheFrameBringUpNoCurveError)
{
    twoMeasures();
    for (const char* cost : {"0.3333", "0.1234", "0.9999"})
        for (double font : {8.0, 12.0}) {
            sheet.measures[0].MyKostp = QString::fromLatin1(cost);
            sheet.PreSortCalc();
            sheet.OptionVALUE.Fontsize = font;
            prompt.clear();
            DrawRequiredSavingCurves(drawing());
            const auto all = drawn();
            EXPECT_TRUE(prompt.messages().isEmpty()) << cost << " " << font << ": " << prompt.messages().size();
            // Every curve still ends at the right edge or on the top edge.
            for (const Drawn& r : of(all, PageOp::Kind::Line, Grey)) {
                EXPECT_LE(r.b.x(), 5000 * 1.001 + 1);
                EXPECT_LE(r.b.y(), 1000 * 1.001 + 1);
            }
        }
}

TEST_F(CalcylDiagramFixture, RateLinesAndAnnuityCurves)
{
    sheet.Value_0 = QStringLiteral("30");
    DrawRateLines(drawing());
    auto all = drawn();
    // At 30 years the 2 % line leaves through the right edge: a = 0.04465, so 0.4465 at x = 10.
    const double a = 0.02 / (1 - std::pow(1.02, -30));
    EXPECT_TRUE(hasSegment(of(all, PageOp::Kind::Line, Black), 0, 0, 10, 10 * a, 0.001));
    const Drawn* label = textOf(all, QStringLiteral("r = 2%"));
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->a.x(), 10.3, 0.01);
    EXPECT_NEAR(label->a.y(), 0.447, 0.01);
    EXPECT_TRUE(hasText(all, QStringLiteral("Antal år 30")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Ränta r [%]")));
    // In English the texts of the English language file, the years' text ending in its blank.
    calc.Language = QStringLiteral("English");
    DrawRateLines(CalcylDrawing{d, calc, sheet, english.texts(), prompt, QLocale::c()});
    all = drawn();
    EXPECT_TRUE(hasText(all, QStringLiteral("Number of year 30")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Rent r [%]")));
    EXPECT_EQ(english.texts().Strings(RateLinesYearsText), QStringLiteral("Number of year "));
    EXPECT_EQ(swedish.texts().Strings(RateLinesYearsText), QStringLiteral("Antal år "));
    calc.Language = QStringLiteral("Svenska");
    // N = 0 gives every rate the factor 1e25: no division error.
    sheet.Value_0 = QStringLiteral("0");
    EXPECT_NO_THROW(DrawRateLines(drawing()));
    drawn();

    sheet.Pt_1 = {QStringLiteral("0.15"), QStringLiteral("10")};
    DrawAnnuityCurves(drawing());
    all = drawn();
    EXPECT_EQ(sheet.Ct_1_0, QStringLiteral("Ränta = 8.1"));
    // The user's rate line at 8.144 %, in the user's colour.
    const auto user = of(all, PageOp::Kind::Line, sheet.Colur_1);
    EXPECT_TRUE(hasSegment(user, 0, Calc(0.15, 10), 50, Calc(0.15, 10), 0.01));
    EXPECT_TRUE(hasText(all, QStringLiteral("P = 0.25")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Annuetetsfaktor")));
    // Under another language the rate stays as it was and the language's texts are left out.
    sheet.Ct_1_0.clear();
    calc.Language = QStringLiteral("Deutsch");
    DrawAnnuityCurves(drawing());
    all = drawn();
    EXPECT_TRUE(sheet.Ct_1_0.isEmpty());
    EXPECT_FALSE(hasText(all, QStringLiteral("Annuetetsfaktor")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Ränta r [%]")));
}

TEST_F(CalcylDiagramFixture, EnergyPerAreaStandsTheAfterBarBesideTheBefore)
{
    twoMeasures();
    sheet.ElUseKWhM2 = QStringLiteral("50");
    sheet.HeatUseKWhM2 = QStringLiteral("200");
    sheet.measures[0].MyVBespkWhM2 = 30;
    sheet.measures[1].MyEBespkWhM2 = 10;
    sheet.PreSortCalc();
    DrawEnergyPerArea(drawing());
    auto all = drawn();
    // 250 kWh/m² scales the axis to 300.
    EXPECT_TRUE(hasText(all, QStringLiteral("300")));
    EXPECT_FALSE(hasText(all, QStringLiteral("400")));
    const auto red = of(all, PageOp::Kind::FilledBox, 0x0000FF);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_NEAR(std::max(red[1].a.y(), red[1].b.y()), 170, 0.01);
    const auto green = of(all, PageOp::Kind::FilledBox, 0x00FF00);
    ASSERT_EQ(green.size(), 2u);
    EXPECT_NEAR(std::max(green[1].a.y(), green[1].b.y()), 210, 0.01);
    EXPECT_TRUE(hasText(all, QStringLiteral("Värme")));
    EXPECT_TRUE(hasText(all, QStringLiteral("kWh/m².år")));
    // The same 10 kWh/m² of electricity typed as 0.01 MWh/m² leave the after bar where it was.
    sheet.SOEBespData[0] = 1;
    sheet.measures[1].MyEBespkWhM2 = 0.01f;
    sheet.PreSortCalc();
    DrawEnergyPerArea(drawing());
    all = drawn();
    const auto inMWh = of(all, PageOp::Kind::FilledBox, 0x00FF00);
    ASSERT_EQ(inMWh.size(), 2u);
    EXPECT_NEAR(std::max(inMWh[1].a.y(), inMWh[1].b.y()), 210, 0.01);
    sheet.SOEBespData[0] = 0;
    // Nothing used before the measures: no scale, the logarithm's error before anything is drawn.
    sheet.ElUseKWhM2.clear();
    sheet.HeatUseKWhM2.clear();
    EXPECT_THROW(DrawEnergyPerArea(drawing()), RuntimeError);
}

}  // namespace
}  // namespace kr7::profitability
