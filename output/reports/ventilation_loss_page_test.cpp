// The ventilation-loss page: the fan figures against a hand calculation, what each system kind, fan
// position and heat recovery shows, a second fill that keeps nothing of the first, the faults the data can
// cause, and the comparison of the two day types.
#include "output/reports/ventilation_loss_page.h"

#include "output/reports/report_test_support.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <optional>

namespace kr7 {
namespace {

struct LossTexts : Texts {
    QString Strings(int n) const override { return QStringLiteral("t%1").arg(n); }
};

const QLocale LossLocale = QLocale::c();

// A CAV unit on both day types: efficiencies 80, both fans after the heat exchanger in the duct, SFP 2,
// heat recovery 75, shares 10/20/5 on the supply side and 15/10/5 on the exhaust side.
struct Unit {
    ProjectHvac h;
    Unit()
    {
        for (int d = 1; d <= 2; ++d) {
            h.Kr_Systemval(d) = 1;
            h.Kr_Verkningsgrad(d) = 75;
            h.Kr_Fantal(d) = 2;
            h.Kr_SupplyAirTemp_low(d) = 18;
            h.Kr_LowLimit(d) = -5;
            const float shares[2][3] = {{10, 20, 5}, {15, 10, 5}};
            for (int c = 1; c <= 2; ++c)
                for (int r = 1; r <= 3; ++r)
                    h.Kr_Details(d, c, r) = shares[c - 1][r - 1];
            for (int c : {3, 4}) {
                h.Kr_Details(d, c, 1) = 80;
                h.Kr_Details(d, c, 2) = 80;
                h.Kr_Details(d, c, 3) = 1;
                h.Kr_Details(d, c, 4) = 0;
            }
            h.Kr_Details(d, 5, 1) = 50;
        }
    }
    VentilationLossPage fill(int d = 1) { return VentilationLossesOf(h, d, LossTexts(), LossLocale); }
};

TEST(VentilationLosses, TheFanFiguresOfTheHandCalculation)
{
    // a = b = 0.8 × 0.8, r = 1 - (a + b) / 2, k = 2 / 1215.6 × 10, u = (1 - r) k.
    const FanLossFigures f = FanLosses(80, 80, 80, 80, 1, 1, 2, false);
    EXPECT_NEAR(f.a, 0.64, 1e-12);
    EXPECT_NEAR(f.b, 0.64, 1e-12);
    EXPECT_NEAR(f.r, 0.36, 1e-12);
    EXPECT_NEAR(f.k, 0.016453, 1e-6);
    EXPECT_NEAR(f.u, 0.010530, 1e-6);
    EXPECT_NEAR(f.o, 0.36, 1e-12);
    // Fans before the heat exchanger lose only their fans' part; their motors heat the air.
    const FanLossFigures before = FanLosses(80, 80, 80, 80, 0, 0, 2, false);
    EXPECT_NEAR(before.o, 0.2, 1e-12);
    EXPECT_NEAR(before.ms, 0.2, 1e-12);
    // An exhaust-air unit: the exhaust fan alone.
    const FanLossFigures exhaust = FanLosses(0, 0, 80, 80, 0, 0, 2, true);
    EXPECT_NEAR(exhaust.a, 0.36, 1e-12);
    EXPECT_EQ(exhaust.b, 0.0);
    EXPECT_NEAR(exhaust.me, 0.4, 1e-12);
}

TEST(VentilationLosses, ACavUnitWithBothFansAfterTheHeatExchanger)
{
    Unit u;
    const VentilationLossPage p = u.fill();
    EXPECT_EQ(p.DiffTemp[0].text, QStringLiteral("0.11°C"));  // 10 × 0.010530
    EXPECT_EQ(p.DiffTemp[6].text, QStringLiteral("0.30°C"));
    EXPECT_EQ(p.DiffTemp[7].text, QStringLiteral("0.30°C"));
    EXPECT_EQ(p.LeesLa[6].text, QStringLiteral("35.0"));
    EXPECT_TRUE(p.VVX.shown && p.VVXp[0].shown && p.Tv[0].shown && p.Tv[3].shown);
    for (const auto& c : p.FCol)
        EXPECT_TRUE(c.shown);
    EXPECT_EQ(p.Tv[4].text, QStringLiteral("t5554 75 %"));
    for (const auto& a : p.Fange)
        EXPECT_FALSE(a.shown);
    EXPECT_FALSE(p.DiffTemp[8].shown || p.DiffTemp[9].shown);
    EXPECT_EQ(p.Fan[0].left, 5160);
    EXPECT_EQ(p.Fan[1].left, 2520);
    EXPECT_EQ(p.DiffTemp[11].text, QStringLiteral("t5553 18°C"));
    EXPECT_EQ(p.LowLimit.text, QStringLiteral("-5"));
    EXPECT_TRUE(p.InFan_position[1].shown && !p.InFan_position[0].shown);
    EXPECT_EQ(p.InAirFanFramel[4].text, QStringLiteral("t5555"));
}

TEST(VentilationLosses, FanPositionMotorAndHeatRecoveryCases)
{
    const struct {
        const char* name;
        float supplyPosition, supplyMotor, recovery;
        float sfp;
        double fanLeft;
        bool downArrow, upArrow, exchanger;
        const char* motorLoss;
    } cases[] = {
        {"before", 0, 80, 75, 2, 2520, true, false, true, "0.20 kW/(m³/s)"},
        {"turned", 0, 120, 75, 2, 2520, false, true, true, "-0.20 kW/(m³/s)"},
        {"no recovery", 1, 80, 0, 2, 5160, false, false, false, nullptr},
        {"no fan power", 0, 80, 75, 0, 2520, true, false, true, "0.00 kW/(m³/s)"},
    };
    for (const auto& c : cases) {
        Unit u;
        u.h.Kr_Details(1, 3, 3) = c.supplyPosition;
        u.h.Kr_Details(1, 3, 1) = c.supplyMotor;
        u.h.Kr_Verkningsgrad(1) = c.recovery;
        u.h.Kr_Fantal(1) = c.sfp;
        const VentilationLossPage p = u.fill();
        EXPECT_EQ(p.Fan[0].left, c.fanLeft) << c.name;
        EXPECT_EQ(p.Fange[0].shown, c.downArrow) << c.name;
        EXPECT_EQ(p.Fange[2].shown, c.upArrow) << c.name;
        EXPECT_EQ(p.VVX.shown, c.exchanger) << c.name;
        EXPECT_EQ(p.LeesLa[1].shown, c.exchanger) << c.name;
        EXPECT_EQ(p.Oline[8].shown, c.exchanger) << c.name;
        if (c.motorLoss) {
            EXPECT_TRUE(p.DiffTemp[8].shown) << c.name;
            EXPECT_EQ(p.DiffTemp[8].left, 2520) << c.name;
            EXPECT_EQ(p.DiffTemp[8].text, QString::fromUtf8(c.motorLoss)) << c.name;
        }
        if (!c.exchanger) {
            EXPECT_FALSE(p.InFan_position[0].shown || p.InFan_position[1].shown) << c.name;
            EXPECT_FALSE(p.ExhaustFan_position[0].shown || p.ExhaustFan_position[1].shown) << c.name;
            EXPECT_EQ(p.InAirFanFramel[4].text, QStringLiteral("t5554")) << c.name;
            EXPECT_EQ(p.InAirFanFramel[10].text, QStringLiteral("t5554")) << c.name;
        }
        if (c.sfp == 0) {
            for (int i : {0, 1, 2, 3, 4, 5, 6, 7}) {
                EXPECT_EQ(p.DiffTemp[std::size_t(i)].text, QStringLiteral("0.00°C")) << c.name << i;
            }
        }
    }
}

TEST(VentilationLosses, AnExhaustUnitOnTheSecondPageShowsNothingOfTheFirstPagesSupplySide)
{
    Unit u;
    u.h.Kr_Systemval(2) = 4;
    u.h.Kr_Details(2, 3, 3) = 0;
    const VentilationLossPage first = u.fill(1);
    ASSERT_TRUE(first.Duct[0].shown && first.Fan[0].shown && first.InAirFanFramed[0].shown);
    const VentilationLossPage second = u.fill(2);
    EXPECT_FALSE(second.Duct[0].shown);
    EXPECT_FALSE(second.Fan[0].shown);
    EXPECT_FALSE(second.InAirFanFramed[0].shown);
    EXPECT_FALSE(second.VVX.shown);
    EXPECT_FALSE(second.Lees07Label.shown);
    EXPECT_FALSE(second.LowLimit.shown);
    EXPECT_FALSE(second.LeesLa[0].shown);
    // The short exhaust duct with its fan, and the losses to the surroundings: 100 - 15.
    EXPECT_EQ(second.Duct[1].left, 4440);
    EXPECT_EQ(second.DuctWidth[1], 3015);
    EXPECT_EQ(second.Fan[1].left, 4680);
    EXPECT_EQ(second.LeesLa[6].text, QStringLiteral("85.0"));
    EXPECT_FALSE(second.InFan_position[0].shown || second.InFan_position[1].shown);
    EXPECT_FALSE(second.Fange[1].shown || second.Fange[3].shown);
}

TEST(VentilationLosses, AnEfficiencyOfAlmostOneGivesNoFanRise)
{
    Unit u;
    u.h.Kr_Details(1, 3, 1) = 100;
    u.h.Kr_Details(1, 3, 2) = 99.96f;
    const VentilationLossPage p = u.fill();
    EXPECT_EQ(p.DiffTemp[6].text, QStringLiteral("0.00°C"));
    EXPECT_EQ(p.DiffTemp[7].text, QStringLiteral("0.00°C"));
}

TEST(VentilationLosses, TheRiseAtTheRoomInletIsThatOfTheShareTheBoxShows)
{
    // Loss-free fans (a = b = 1, r = 0) and SFP 121.56 give u = k = 121.56 / 1215.6 × 10 = 1 (0.99999998 as
    // held): the rise is the share itself. The share 123456.789 is held as 123456.7890625 and shown as
    // 123456.8 (seven digits); the rise follows the box: 123456.80, not 123456.79.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
        Unit u;
        for (int c : {3, 4})
            u.h.Kr_Details(1, c, 1) = u.h.Kr_Details(1, c, 2) = 100;
        u.h.Kr_Fantal(1) = 121.56f;
        u.h.Kr_Details(1, 5, 1) = 123456.789f;
        const VentilationLossPage p = VentilationLossesOf(u.h, 1, LossTexts(), locale);
        const QString sign = locale.decimalPoint();
        EXPECT_EQ(p.LeesLa[7].text, QStringLiteral("123456") + sign + QStringLiteral("8"));
        EXPECT_EQ(p.DiffTemp[10].text, QStringLiteral("123456") + sign + QStringLiteral("80 °C"));
    }
}

TEST(VentilationLosses, DataThatNamesNoChoiceIsRefused)
{
    Unit u;
    EXPECT_THROW(VentilationLossesOf(u.h, 3, LossTexts(), LossLocale), SubscriptError);
    u.h.Kr_Details(1, 3, 3) = 2;
    EXPECT_THROW(u.fill(), SubscriptError);
    u.h.Kr_Details(1, 3, 3) = 1;
    u.h.Kr_Details(1, 4, 4) = 3;
    EXPECT_THROW(u.fill(), SubscriptError);
    u.h.Kr_Details(1, 4, 4) = 2.5f;  // halves to even: 2, in the unheated space
    EXPECT_TRUE(u.fill().ExhaustFan_EngHeat[2].shown);
    // An exhaust-air unit never reads its supply fan's position and motor place as a choice: whatever they
    // hold, its page is filled.
    u.h.Kr_Systemval(1) = 4;
    u.h.Kr_Details(1, 3, 3) = 2;
    u.h.Kr_Details(1, 3, 4) = 7;
    std::optional<VentilationLossPage> exhaust;
    ASSERT_NO_THROW(exhaust.emplace(u.fill()));
    EXPECT_EQ(exhaust->Fan[1].left, 4680);
    EXPECT_FALSE(exhaust->InFan_position[0].shown || exhaust->InFan_position[1].shown);
    for (const auto& place : exhaust->InFan_EngHeat)
        EXPECT_FALSE(place.shown);
    // Its exhaust fan's own data still have to name a choice.
    u.h.Kr_Details(1, 4, 3) = 2;
    EXPECT_THROW(u.fill(), SubscriptError);
}

TEST(VentilationLosses, AFanPositionBetweenTheChoicesIsDrawnAndFiguredAsTheChoiceItTicks)
{
    // A position read from a file as a fraction ticks the nearest choice; the fan is drawn there and its
    // heat counted there, so the ticked box, the drawing and the figures agree. Shares 5 after the exchanger,
    // u = 0.010530: after it the rise is (5 + 100 × 0.36) u = 0.43°C, before it 5 u = 0.05°C.
    struct Case {
        float supply, exhaust;
        bool ticksAfter;
        double supplyLeft, exhaustLeft;
        const char* rise;
        bool supplyMotorShown, exhaustMotorShown;
    };
    const Case cases[] = {{0.7f, 0.7f, true, 5160, 2520, "0.43°C", false, false},
                          {0.3f, 0.3f, false, 2520, 5160, "0.05°C", true, true},
                          {1.4f, 0.4f, true, 5160, 5160, "0.43°C", false, true}};
    for (const Case& c : cases) {
        Unit u;
        u.h.Kr_Details(1, 3, 3) = c.supply;
        u.h.Kr_Details(1, 4, 3) = c.exhaust;
        const VentilationLossPage p = u.fill();
        SCOPED_TRACE(::testing::Message() << "positions " << c.supply << ", " << c.exhaust);
        EXPECT_EQ(p.InFan_position[1].shown, c.ticksAfter);
        EXPECT_EQ(p.InFan_position[0].shown, !c.ticksAfter);
        EXPECT_EQ(p.Fan[0].left, c.supplyLeft);
        EXPECT_EQ(p.Fan[1].left, c.exhaustLeft);
        EXPECT_EQ(p.DiffTemp[2].text, QString::fromUtf8(c.rise));
        EXPECT_EQ(p.DiffTemp[8].shown, c.supplyMotorShown);
        EXPECT_EQ(p.DiffTemp[9].shown, c.exhaustMotorShown);
    }
}

TEST(VentilationLosses, TheDayTypesAreEqualUntilAnyComparedValueDiffers)
{
    Unit same;
    EXPECT_TRUE(VentilationLossesEqual(same.h));
    const int entries[15][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2},
                                {3, 3}, {3, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 1}};
    for (const auto& e : entries) {
        Unit u;
        u.h.Kr_Details(2, e[0], e[1]) += 1;
        EXPECT_FALSE(VentilationLossesEqual(u.h)) << e[0] << "," << e[1];
    }
    // An entry the page does not show leaves them equal.
    Unit other;
    other.h.Kr_Details(2, 6, 1) += 1;
    EXPECT_TRUE(VentilationLossesEqual(other.h));
    for (int k = 0; k < 5; ++k) {
        Unit u;
        switch (k) {
        case 0: u.h.Kr_SupplyAirTemp_low(2) = 17; break;
        case 1: u.h.Kr_LowLimit(2) = -4; break;
        case 2: u.h.Kr_Verkningsgrad(2) = 70; break;
        case 3: u.h.Kr_Fantal(2) = 1.5f; break;
        default: u.h.Kr_Systemval(2) = 2; break;
        }
        EXPECT_FALSE(VentilationLossesEqual(u.h)) << k;
    }
}

struct VentilationLossPrint : reports_test::PrintFixture {};

TEST_F(VentilationLossPrint, TheDrawingAndItsTextsStandOnThePage)
{
    Unit u;
    const LossTexts t;
    PrintVentilationLossPage(engine, VentilationLossesOf(u.h, 1, t, LossLocale), t);
    EXPECT_TRUE(textOp(QStringLiteral("t5525")));
    EXPECT_TRUE(textOp(QStringLiteral("35.0")));
    EXPECT_TRUE(textOp(QStringLiteral("t7150")));
    int images = 0;
    for (const PageOp& op : ops()) {
        images += op.kind == PageOp::Kind::Image;
        if (op.kind == PageOp::Kind::Text) {
            const QRectF r = pageRect(op.rect);
            EXPECT_GE(r.top(), 5.0) << op.text.toStdString();
            EXPECT_LE(r.bottom(), 28.0) << op.text.toStdString();
            EXPECT_LE(r.right(), 19.7) << op.text.toStdString();
        }
    }
    EXPECT_EQ(images, 1);
}

// The fan blocks' captions as the program ships them: the fan efficiency in lower case, and each block its own
// heading over the motor placement; in English the English texts.
TEST_F(VentilationLossPrint, TheFanBlocksCarryTheirOwnCaptionsInEachLanguage)
{
    const struct {
        const char* file;
        const char* fanEfficiency;
        const char* supplyMotor;
        const char* exhaustMotor;
    } cases[] = {{"Svenska.cod", "fläktverkningsgrad", "Elmotorär monterad", "Elmotor är monterad"},
                 {"English.cod", "Fan efficiency", "The motor is mounted", "The motor is mounted"}};
    Unit u;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        reports_test::copyShippedTexts(settings.Language(), QString::fromLatin1(c.file), 7140, 7160);
        const VentilationLossPage p = VentilationLossesOf(u.h, 1, settings.Language(), LossLocale);
        EXPECT_EQ(p.InAirFanFramel[2].text, QString::fromUtf8(c.fanEfficiency));
        EXPECT_EQ(p.InAirFanFramel[8].text, QString::fromUtf8(c.fanEfficiency));
        EXPECT_EQ(p.InAirFanFramel[5].text, QString::fromUtf8(c.supplyMotor));
        EXPECT_EQ(p.InAirFanFramel[11].text, QString::fromUtf8(c.exhaustMotor));
    }
}

}  // namespace
}  // namespace kr7
