#include "output/profitability/total_print.h"

#include "economy/profitability/profitability_math.h"
#include "model/totalanalysis/total_analys.h"
#include "output/profitability/recorded_drawing.h"

#include <algorithm>

namespace kr7::totalprint {
namespace {

constexpr std::uint32_t DarkRed = 0x000080, LightGrey = 0xC0C0C0, LightBlue = 0xFF8080;

using kr7::testing::Drawn;

struct TotalPrintFixture : kr7::testing::RecordedDrawing {
    TotalAnalysClass analysis;

    // Two chosen measures: 1000 kr saving 150 kr a year for 10 years, then 2000 kr saving 200 for 20.
    void twoMeasures()
    {
        analysis.AntalÅtgärderValda = 2;
        analysis.kostnad(1) = 1000;
        analysis.kostnad(2) = 2000;
        analysis.Besparing(0, 1) = 150;
        analysis.Besparing(0, 2) = 200;
        analysis.Brukstid(1) = 10;
        analysis.Brukstid(2) = 20;
        analysis.KostnadTot(2) = 3000;
        analysis.BesparingTot(0, 2) = 350;
        analysis.IntRäntaTot(1) = 8.1f;
        analysis.IntRäntaTot(2) = 6.5f;
        analysis.ValdÅtgärd(1) = 1;
        analysis.ValdÅtgärd(2) = 2;
    }
};

TEST_F(TotalPrintFixture, TheChainOfMeasuresRunsOverTheRequirementCurves)
{
    ASSERT_TRUE(swedish.loaded());
    twoMeasures();
    analysis.LägstaLönsamhetInd = 5;
    analysis.setÅtgärd(1, std::make_unique<TotalAnalysÅtgärdClass>());
    analysis.Åtgärder.at(1)->Namn = QStringLiteral("Tilläggsisolering");
    analysis.ValdÅtgärd(2) = 200;  // an empty slot
    const auto measures = analysis.AntalÅtgärder;
    DrawProfitability(d, analysis, swedish.texts(), 1, 1, QLocale::c());
    const auto all = drawn();

    // The measures' chain (0, 0) -> (1000, 150) -> (3000, 350), in dark red of width 2.
    const auto chain = of(all, PageOp::Kind::Line, DarkRed);
    const auto segment = [&](double x0, double y0, double x1, double y1) {
        return std::any_of(chain.begin(), chain.end(),
                           [&](const Drawn& r) { return near(r.a, x0, y0, 0.5) && near(r.b, x1, y1, 0.5); });
    };
    EXPECT_TRUE(segment(0, 0, 1000, 150));
    EXPECT_TRUE(segment(1000, 150, 3000, 350));

    // The 5 % curve by hand: 150 a year for 10 years is worth 7.7217 x 150 = 1158.3 kr; the last step is
    // stretched to the top of the 500 kr frame and then cut at its right edge, 5000 kr.
    const float first = profitability::AnnuityFactor(5, 10) * 150;
    EXPECT_NEAR(first, 1158.26, 0.05);
    const auto grey = of(all, PageOp::Kind::Line, LightGrey);
    const double f = (500.0 - 150) / 200, I = profitability::AnnuityFactor(5, 20) * 200.0;
    const double g = (5000 - first) / (f * I);
    EXPECT_TRUE(std::any_of(grey.begin(), grey.end(), [&](const Drawn& r) {
        return near(r.a, first, 150, 0.5) && near(r.b, 5000, 150 + g * f * 200, 0.5);
    }));
    // The required rate is one more curve, dark red and four times as wide in printer pixels.
    const auto thick = std::count_if(chain.begin(), chain.end(), [&](const Drawn& r) { return r.penWidth > 10; });
    EXPECT_EQ(thick, 2);
    EXPECT_TRUE(hasText(all, QStringLiteral("Krav 5.0%")));
    // The 1 % curve twice, entry 0 and entry 1, ends at one place, and both are labelled there.
    EXPECT_TRUE(hasText(all, QStringLiteral("1.0%")));
    EXPECT_TRUE(hasText(all, QStringLiteral("1%")));
    EXPECT_TRUE(hasText(all, QStringLiteral("1 Tilläggsisolering  (8.1%)")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Investering [kr]")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Besparing [kr/år]")));
    // The investment axis sets its thousands apart by a blank, up to the frame's 5 000 kr.
    EXPECT_TRUE(hasText(all, QStringLiteral("5 000")));
    EXPECT_FALSE(hasText(all, QStringLiteral("5000")));
    // Reading the measures named no empty slot into being.
    EXPECT_TRUE(hasText(all, QStringLiteral("200   (6.5%)")));
    EXPECT_EQ(analysis.Åtgärder.at(200), nullptr);
    EXPECT_EQ(analysis.AntalÅtgärder, measures);
}

// The diagram's titles name the money as the language does everywhere in the window, kr in Swedish and
// SEK in English, and the operating-cost bars' title the same.
TEST_F(TotalPrintFixture, TheTitlesNameTheMoneyAsTheLanguageDoes)
{
    kr7::testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    twoMeasures();
    DrawProfitability(d, analysis, english.texts(), 1, 1, QLocale::c());
    auto all = drawn();
    EXPECT_TRUE(hasText(all, QStringLiteral("Investment [SEK]")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Saving [SEK/year]")));
    for (const Drawn& r : all) {
        if (r.kind == PageOp::Kind::Text) {
            EXPECT_FALSE(r.text.contains(QStringLiteral("kr"))) << r.text.toStdString();
        }
    }
    EXPECT_EQ(english.texts().Strings(6872), QStringLiteral("Operating cost [kSEK/year]"));
}

// A measure's label stands just right of the middle of its segment, a long one near the right edge too.
TEST_F(TotalPrintFixture, TheLastMeasuresLabelStandsRightOfItsSegmentsMiddle)
{
    twoMeasures();
    analysis.kostnad(2) = 3800;
    analysis.KostnadTot(2) = 4800;
    analysis.setÅtgärd(2, std::make_unique<TotalAnalysÅtgärdClass>());
    analysis.Åtgärder.at(2)->Namn = QStringLiteral("Spara på varmvatten med snålspolande blandare i alla lägenheter");
    DrawProfitability(d, analysis, swedish.texts(), 1, 1, QLocale::c());
    const auto all = drawn();
    const auto label = std::find_if(all.begin(), all.end(), [](const Drawn& r) {
        return r.kind == PageOp::Kind::Text && r.text.startsWith(QStringLiteral("2 Spara"));
    });
    ASSERT_NE(label, all.end());
    EXPECT_TRUE(label->text.endsWith(QStringLiteral("(6.5%)")));
    // 1000 kr before it, half of its 3800 kr, and a hundredth of the frame's 5 000 kr.
    EXPECT_NEAR(label->a.x(), 1000 + 1900 + 50, 0.5);
}

// Every rate curve is labelled at its end, the coinciding first entry and 1 % step at one place.
TEST_F(TotalPrintFixture, EveryRateCurveIsLabelledAtItsEnd)
{
    twoMeasures();
    analysis.LägstaLönsamhetInd = 5;
    DrawProfitability(d, analysis, swedish.texts(), 1, 1, QLocale::c());
    std::vector<Drawn> labels;
    for (const Drawn& r : drawn())
        if (r.kind == PageOp::Kind::Text && r.text.endsWith(QLatin1Char('%')) && !r.text.contains(QLatin1Char('(')))
            labels.push_back(r);
    EXPECT_EQ(labels.size(), 12u);
    const auto at = [&](const QString& text) {
        const auto it = std::find_if(labels.begin(), labels.end(), [&](const Drawn& r) { return r.text == text; });
        return it == labels.end() ? QPointF(-1e9, -1e9) : it->a;
    };
    ASSERT_GT(at(QStringLiteral("1.0%")).x(), -1e8);
    EXPECT_EQ(at(QStringLiteral("1.0%")), at(QStringLiteral("1%")));
    EXPECT_GT(at(QStringLiteral("Krav 5.0%")).x(), -1e8);
}

TEST_F(TotalPrintFixture, TheProfitableLinesSumTheChosenMeasuresWithANonNegativeRate)
{
    twoMeasures();
    analysis.IntRäntaTot(2) = -1;
    analysis.kostnad(0) = 777;  // the building before any measure is not a measure
    DrawProfitability(d, analysis, swedish.texts(), 1, 1, QLocale::c());
    const auto blue = of(drawn(), PageOp::Kind::Line, LightBlue);
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_NEAR(blue[0].a.x(), 1000, 0.5);
    EXPECT_NEAR(blue[1].a.y(), 150, 0.5);
}

TEST_F(TotalPrintFixture, WithoutMeasuresOrTextsTheFrameStaysAlone)
{
    DrawProfitability(d, analysis, swedish.texts(), 1, 1, QLocale::c());
    const auto empty = drawn();
    EXPECT_TRUE(of(empty, PageOp::Kind::Line, DarkRed).empty());
    EXPECT_TRUE(of(empty, PageOp::Kind::FilledEllipse, 0xFFFFFF).empty());
    EXPECT_TRUE(hasText(empty, QStringLiteral("Investering [kr]")));

    twoMeasures();
    DrawProfitability(d, analysis, swedish.texts(), 1, 1, QLocale::c());
    const auto withTexts = drawn();
    DrawProfitability(d, analysis, swedish.texts(), 0, 1, QLocale::c());
    const auto silent = drawn();
    const auto count = [](const std::vector<Drawn>& all, PageOp::Kind kind) {
        return std::count_if(all.begin(), all.end(), [kind](const Drawn& r) { return r.kind == kind; });
    };
    EXPECT_EQ(count(silent, PageOp::Kind::Text), 0);
    EXPECT_EQ(count(silent, PageOp::Kind::Line), count(withTexts, PageOp::Kind::Line));
    EXPECT_EQ(count(silent, PageOp::Kind::Ellipse), count(withTexts, PageOp::Kind::Ellipse));
    EXPECT_EQ(count(silent, PageOp::Kind::Ellipse), 3);  // the origin and the ends of positions 1 and 2

    // The markers sit on the chain's ends even when the building before any measure has figures.
    analysis.kostnad(0) = 500;
    analysis.Besparing(0, 0) = 6000;
    DrawProfitability(d, analysis, swedish.texts(), 0, 1, QLocale::c());
    const auto rings = of(drawn(), PageOp::Kind::Ellipse, DarkRed);
    ASSERT_EQ(rings.size(), 3u);
    const auto centre = [](const Drawn& r) { return (r.a + r.b) / 2; };
    EXPECT_TRUE(near(centre(rings[1]), 1000, 150, 1));
    EXPECT_TRUE(near(centre(rings[2]), 3000, 350, 1));
}

TEST(BarAxisScale, ThePowerOfTenAboveTheValue)
{
    const struct {
        float x, max, major, minor;
    } cases[] = {{1234, 2000, 1000, 100}, {3456, 5000, 1000, 100}, {7000, 10000, 1000, 100},
                 {150, 200, 100, 10},     {1000, 1000, 100, 10},   {100, 200, 100, 10},
                 {10000, 20000, 10000, 1000}, {0, 1, 0.1f, 0.01f}};
    for (const auto& c : cases) {
        float m = 0, s = 0, n = 0;
        BarAxisScale(c.x, m, s, n);
        EXPECT_FLOAT_EQ(m, c.max) << c.x;
        EXPECT_FLOAT_EQ(s, c.major) << c.x;
        EXPECT_FLOAT_EQ(n, c.minor) << c.x;
    }
}

TEST_F(TotalPrintFixture, StepCaptionsNameTheMeasuresAppliedSoFarInNumberOrder)
{
    analysis.AntalÅtgärder = 7;
    analysis.ValdÅtgärd(1) = 3;
    analysis.ValdÅtgärd(2) = 1;
    auto captions = StepCaptions(analysis, swedish.texts(), 2);
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[0], QStringLiteral("Före åtgärder"));
    EXPECT_EQ(captions[1], QStringLiteral("Efter åtgärd 3"));
    EXPECT_EQ(captions[2], QStringLiteral("Efter åtgärder 1 och 3"));

    // A measure of an exclusion group is named like any other, and counted once.
    analysis.setÅtgärd(6, std::make_unique<TotalAnalysÅtgärdClass>());
    analysis.Åtgärder.at(6)->EjKombinationsIndex = 2;
    const int applied[] = {1, 2, 4, 6, 7, 7};
    for (int k = 0; k < 6; ++k)
        analysis.ValdÅtgärd(k + 1) = std::int16_t(applied[k]);
    captions = StepCaptions(analysis, swedish.texts(), 6);
    EXPECT_EQ(captions[6], QStringLiteral("Efter åtgärder 1, 2, 4, 6 och 7"));

    kr7::testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    captions = StepCaptions(analysis, english.texts(), 2);
    EXPECT_EQ(captions[0], QStringLiteral("Before measures"));
    EXPECT_EQ(captions[2], QStringLiteral("After measures 1 and 2"));
}

// The filled boxes of one colour within the plot, below its top line at `top`.
static std::vector<Drawn> barsOf(const std::vector<Drawn>& all, std::uint32_t color, double top)
{
    std::vector<Drawn> out;
    for (const Drawn& r : kr7::testing::RecordedDrawing::of(all, PageOp::Kind::FilledBox, color))
        if (std::max(r.a.y(), r.b.y()) <= top)
            out.push_back(r);
    return out;
}

TEST_F(TotalPrintFixture, OneBarPerStepStackedOverTheTotal)
{
    // No implementation steps: one bar in the middle eight tenths, captioned as before any measure.
    analysis.AntalImplementeringar = 0;
    analysis.EnergiResult(0, 0) = 120000;
    analysis.EnergiResult(1, 0) = 50000;
    analysis.EnergiResult(2, 0) = 70000;
    DrawEnergyUseBars(d, analysis, swedish.texts(), 1, 1, QLocale::c());
    const auto all = drawn();
    const auto grey = barsOf(all, 0xC0C0C0, 200000);
    ASSERT_EQ(grey.size(), 1u);
    EXPECT_NEAR(std::min(grey[0].a.x(), grey[0].b.x()), 10, 0.01);
    EXPECT_NEAR(std::max(grey[0].a.x(), grey[0].b.x()), 90.5, 0.01);
    EXPECT_NEAR(std::max(grey[0].a.y(), grey[0].b.y()), 120000, 1);
    EXPECT_EQ(barsOf(all, 0x00FF00, 200000).size(), 1u);
    EXPECT_EQ(barsOf(all, 0x0000FF, 200000).size(), 1u);
    EXPECT_TRUE(barsOf(all, 0xFF0000, 200000).empty());  // no cooling, no blue box
    EXPECT_TRUE(hasText(all, QStringLiteral("Före åtgärder")));
    EXPECT_TRUE(hasText(all, QStringLiteral("Energiförbrukning [MWh/år]")));
    EXPECT_TRUE(hasText(all, QStringLiteral("200")));  // the axis top 200 000 kWh in MWh

    analysis.AntalImplementeringar = 1;
    analysis.ValdÅtgärd(1) = 1;
    analysis.AntalÅtgärder = 1;
    analysis.DriftKostnad(0, 0) = 9000;
    analysis.DriftKostnad(3, 1) = 500;
    DrawOperatingCostBars(d, analysis, swedish.texts(), 0, 1, QLocale::c());
    const auto costs = drawn();
    EXPECT_EQ(of(costs, PageOp::Kind::FilledBox, 0xC0C0C0).size(), 2u);
    EXPECT_EQ(of(costs, PageOp::Kind::FilledBox, 0xFF0000).size(), 1u);
    EXPECT_TRUE(std::none_of(costs.begin(), costs.end(), [](const Drawn& r) { return r.kind == PageOp::Kind::Text; }));
}

// The bars write their title, the axis numbers and the steps' captions and nothing else: no key of the
// colours over the plot, in either language, and no filled box above the axis top.
TEST_F(TotalPrintFixture, TheBarsWriteTheirTitleNumbersAndCaptionsOnly)
{
    analysis.AntalImplementeringar = 1;
    analysis.AntalÅtgärder = 1;
    analysis.ValdÅtgärd(1) = 1;
    analysis.EnergiResult(0, 0) = 120000;
    analysis.EnergiResult(1, 0) = 50000;
    analysis.EnergiResult(2, 0) = 60000;
    analysis.EnergiResult(3, 0) = 10000;
    analysis.EnergiResult(0, 1) = 90000;
    analysis.EnergiResult(1, 1) = 40000;
    analysis.EnergiResult(2, 1) = 45000;
    analysis.EnergiResult(3, 1) = 5000;
    kr7::testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    struct Case {
        const Texts& texts;
        const char* title;
        const char* captions[2];
    };
    const Case cases[] = {{swedish.texts(), "Energiförbrukning [MWh/år]", {"Före åtgärder", "Efter åtgärd 1"}},
                          {english.texts(), "Energy use [MWh/year]", {"Before measures", "After measure 1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        DrawEnergyUseBars(d, analysis, c.texts, 1, 1, QLocale::c());
        const auto all = drawn();
        std::vector<QString> texts;
        for (const Drawn& r : all)
            if (r.kind == PageOp::Kind::Text)
                texts.push_back(r.text);
        // The axis top is 200 000 kWh in steps of 100 000: labels 0, 100 and 200 MWh.
        std::vector<QString> expected{QString::fromUtf8(c.title), QString::fromUtf8(c.captions[0]),
                                      QString::fromUtf8(c.captions[1])};
        for (int v = 0; v <= 200; v += 100)
            expected.push_back(QString::number(v));
        std::sort(texts.begin(), texts.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
        for (const std::uint32_t colour : {0x00FF00u, 0x0000FFu, 0xFF0000u})
            for (const Drawn& r : of(all, PageOp::Kind::FilledBox, colour))
                EXPECT_LE(std::max(r.a.y(), r.b.y()), 200000.0) << "a box over the plot";
    }
}

// On a low picture, as the results window shows the bars, the value axis's title stands whole over the
// plot: its letters begin below the picture's top edge instead of being cut off by it.
TEST_F(TotalPrintFixture, TheTitleOfALowBarPictureIsWhole)
{
    analysis.AntalImplementeringar = 0;
    analysis.EnergiResult(0, 0) = 55000;
    analysis.EnergiResult(1, 0) = 35000;
    analysis.EnergiResult(2, 0) = 20000;
    for (const int height : {240, 400}) {
        area.resize(1200, height);
        d.Draw = 1;
        DrawEnergyUseBars(d, analysis, swedish.texts(), 1, 1, QLocale::c());
        const QImage image = area.picture();
        ASSERT_FALSE(image.isNull());
        // The title lies at the left, over the axis labels; the first row with dark pixels there.
        int first = -1;
        for (int y = 0; y < image.height() / 3 && first < 0; ++y)
            for (int x = 0; x < image.width() / 4; ++x)
                if (image.pixelColor(x, y).lightness() < 100) {
                    first = y;
                    break;
                }
        EXPECT_GT(first, 0) << height;
    }
}

}  // namespace
}  // namespace kr7::totalprint
