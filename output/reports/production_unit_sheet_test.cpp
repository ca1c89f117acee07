// The unit sheet: its rows from the unit, and the display rules of the work mode and the priorities.
#include "output/reports/production_unit_sheet.h"

#include "output/reports/report_test_support.h"

#include "core/base/texts.h"
#include "model/heatproduction/prim_energy_data_fuel.h"
#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Each text reads as "t" and its number, so an expected string shows which text the sheet asked
// for, whatever the language.
struct SheetTexts : Texts {
    QString Strings(int n) const override { return QStringLiteral("t%1").arg(n); }
};

// Fixes the decimal point; the sheet's default is the system locale, which would make the expected
// figures depend on the machine.
const QLocale SheetLocale = QLocale::c();

// A page in work mode `mode` with the first and second priorities ticked as given ("RVH" letters).
PriorPage pageOf(int mode, const char* first, const char* second = "")
{
    PriorPage p;
    p.workMode = mode;
    // Any letter but R and V ticks column 3. Columns run from 1 to 3 and index 0 stays unused, as
    // in `SheetPriorSet`.
    for (const char* c = first; *c; ++c)
        p.tick[1][*c == 'R' ? 1 : *c == 'V' ? 2 : 3] = true;
    for (const char* c = second; *c; ++c)
        p.tick[2][*c == 'R' ? 1 : *c == 'V' ? 2 : 3] = true;
    return p;
}

TEST(UnitSheetPriors, OffAndAllTogetherShowNoPriorityFrame)
{
    // Two ticks to begin with, so that the check below shows mode 0 clearing the first priority.
    PriorPage off = pageOf(0, "RV");
    SheetPriorSet(off, 1);
    EXPECT_EQ(off.dayAccShown, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(off.frameShown, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_FALSE(off.tick[1][1] || off.tick[1][2] || off.tick[1][3]);

    // The opposite start: nothing is ticked, and mode 3 has to tick the three consumers itself.
    PriorPage all = pageOf(3, "");
    SheetPriorSet(all, 1);
    EXPECT_EQ(all.dayAccShown, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(all.dayAccText[0], 5502);
    EXPECT_EQ(all.frameShown, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_TRUE(all.tick[1][1] && all.tick[1][2] && all.tick[1][3]);
}

TEST(UnitSheetPriors, RadiatorsAndVentilationTogetherTickTheVentilationWithTheRadiators)
{
    // Mode 2 copies the radiators' tick to the ventilation, whose own box is hidden.
    PriorPage p = pageOf(2, "R");
    SheetPriorSet(p, 1);
    EXPECT_TRUE(p.tick[1][2]);
    EXPECT_EQ(p.frameShown, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_FALSE(p.ventilationBoxShown);
    EXPECT_EQ(p.radiatorBoxText, 5432);
    // Day accumulation counts from 0 and the frames from 1: this is the joint radiator and
    // ventilation box and the water box, without the middle one.
    EXPECT_EQ(p.dayAccShown, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(p.dayAccText[0], 5368);
}

TEST(UnitSheetPriors, EachConsumerSeparatelyOpensTheFollowingPriorities)
{
    // In "V" with "R", ventilation is the sole first choice and so locked in both rows; radiators
    // are ticked second, and the water has no priority yet, which opens the third frame. With "RH"
    // as second each consumer is served and that frame stays hidden.
    const struct {
        const char* first;
        const char* second;
        bool frame2, frame3;
        std::array<bool, 4> locked1, locked2, locked3;
    } cases[] = {
        // Ventilation alone first: it cannot be taken away nor given again.
        {"V", "RH", true, false, {false, false, true, false}, {false, false, true, false}, {}},
        {"V", "R", true, true, {false, false, true, false}, {false, false, true, false}, {false, true, true, false}},
        // Nothing first: nothing follows.
        {"", "", false, false, {}, {}, {}},
        // Two first: both are taken for the second priority, the hot water is left for it.
        {"RV", "", true, true, {}, {false, true, true, false}, {false, true, true, false}},
        {"RVH", "", true, false, {}, {false, true, true, true}, {}},
    };
    for (const auto& c : cases) {
        PriorPage p = pageOf(1, c.first, c.second);
        // Ticked beforehand, so that the unticked boxes below prove that `SheetPriorSet` cleared
        // them.
        p.tick[3] = {false, true, true, true};
        SheetPriorSet(p, 1);
        EXPECT_EQ(p.frameShown[2], c.frame2) << c.first << "/" << c.second;
        EXPECT_EQ(p.frameShown[3], c.frame3) << c.first << "/" << c.second;
        EXPECT_EQ(p.locked[1], c.locked1) << c.first << "/" << c.second;
        EXPECT_EQ(p.locked[2], c.locked2) << c.first << "/" << c.second;
        // Without the third frame the function returns before it touches the third row's ticks, so
        // there is nothing to compare.
        if (c.frame3)
            for (int k = 1; k <= 3; ++k)
                if (c.locked3[std::size_t(k)]) {
                    EXPECT_TRUE(p.locked[3][std::size_t(k)]) << c.first << "/" << c.second << k;
                    EXPECT_FALSE(p.tick[3][std::size_t(k)]) << c.first << "/" << c.second << k;
                }
    }
}

TEST(UnitSheetPriors, ASolarHeaterAccumulatesOnEveryConsumer)
{
    // Modes 0 and 3 return before the heater type is looked at, so the solar rule applies to these
    // two.
    for (int mode : {1, 2}) {
        PriorPage p = pageOf(mode, "R");
        SheetPriorSet(p, 3);
        EXPECT_EQ(p.dayAcc, (std::array<bool, 3>{true, true, true})) << mode;
        EXPECT_EQ(p.dayAccLocked, (std::array<bool, 3>{true, true, true})) << mode;
        PriorPage plain = pageOf(mode, "R");
        SheetPriorSet(plain, 1);
        EXPECT_EQ(plain.dayAccLocked, (std::array<bool, 3>{false, false, false})) << mode;
    }
}

TEST(UnitSheet, RowsComeFromTheUnit)
{
    PrimärEnergiUnits u;
    u.Name = QStringLiteral("Oljepanna");
    u.Sort = QStringLiteral("liter");
    u.Fuel().NameShort = QStringLiteral("Olja");
    // The unit's own price is the one the energy supply shows and the calculation charges; the fuel
    // record keeps the library's starting price.
    u.Price().setValue(0, 9.5f);
    // Differs from the unit's price on purpose: a sheet that read the fuel record would show 1
    // instead of 9.5.
    u.Fuel().setPrice(1.0f);
    u.Limited = 0;
    // Fuels 1 to 3 are counted in kWh, so the energy row must stay blank; fuel 5 further down
    // fills it.
    u.FuelNr = 2;
    u.Connect = 5;
    ProductionUnitSheet s = ProductionUnitSheetOf(u, 3, SheetTexts(), SheetLocale);
    // Text 5378 reads "t5378", and unit number 3 is appended without a space.
    EXPECT_EQ(s.identity, QStringLiteral("t53783"));
    EXPECT_EQ(s.limitCaption, QStringLiteral("t5429"));
    EXPECT_TRUE(s.limit.isEmpty() && s.limitUnit.isEmpty());
    EXPECT_TRUE(s.energyCaption.isEmpty() && s.energy.isEmpty() && s.energyUnit.isEmpty());
    EXPECT_EQ(s.price, QStringLiteral("9.5"));
    EXPECT_EQ(s.priceUnit, QStringLiteral("[kr/liter Olja]"));
    EXPECT_EQ(s.capitalCost, QStringLiteral("t5062"));
    EXPECT_EQ(s.lifeTime, QStringLiteral("t5062"));
    EXPECT_EQ(s.priors.workMode, 1);

    // The same unit again with a power limit and another fuel number; the measure and the fuel's
    // short name set above still make up the energy unit.
    u.Limited = 1;
    u.LimitedPower = 12.5f;
    u.FuelNr = 5;
    u.Energy = 10;
    u.Connect = 123;
    s = ProductionUnitSheetOf(u, 1, SheetTexts(), SheetLocale);
    EXPECT_EQ(s.limitCaption, QStringLiteral("t1820"));
    EXPECT_EQ(s.limit, QStringLiteral("12.5"));
    EXPECT_EQ(s.limitUnit, QStringLiteral("[kW]"));
    EXPECT_EQ(s.energy, QStringLiteral("10"));
    EXPECT_EQ(s.energyUnit, QStringLiteral("[kWh/liter Olja]"));
    EXPECT_EQ(s.priors.workMode, 3);
    // A district-heating price of 0.95 kr/kWh prints with its decimals.
    u.Price().setValue(0, 0.95f);
    EXPECT_EQ(ProductionUnitSheetOf(u, 1, SheetTexts(), SheetLocale).price, QStringLiteral("0.95"));
    // Same price, other locale: the decimal sign follows the locale passed in.
    EXPECT_EQ(ProductionUnitSheetOf(u, 1, SheetTexts(), QLocale(QLocale::Swedish)).price, QStringLiteral("0,95"));
}

struct UnitSheetPrint : reports_test::PrintFixture {};

TEST_F(UnitSheetPrint, TheSheetStandsBelowTheHeaderInsideThePage)
{
    PrimärEnergiUnits u;
    u.Name = QStringLiteral("Oljepanna");
    u.Connect = 1;
    u.Prior(1, 1) = 1;
    const SheetTexts texts;
    PrintProductionUnitSheet(engine, ProductionUnitSheetOf(u, 2, texts, SheetLocale), 4.5, texts);
    const PageOp* name = textOp(QStringLiteral("Oljepanna"));
    ASSERT_TRUE(name);
    EXPECT_GT(pageRect(name->rect).top(), 4.5);
    // The first and second priority frames, not the third.
    EXPECT_TRUE(textOp(QStringLiteral("t5462")));
    EXPECT_TRUE(textOp(QStringLiteral("t5463")));
    // The third frame stays away when each consumer is ticked in the first or second priority. The
    // test sets just the radiators' first priority; the other ticks are the unit's starting
    // values, so changing those can break this check.
    EXPECT_FALSE(textOp(QStringLiteral("t5464")));
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Text) {
            const QRectF r = pageRect(op.rect);
            // The sheet's right edge is at 1.6 + 17.4 = 19.0, which leaves 0.7 to spare.
            EXPECT_LE(r.right(), 19.7) << op.text.toStdString();
            // The sheet's height in centimetres (567 twips each), scaled as its width is: 7.86 *
            // 17.4 / 17.80 gives about 7.68, so texts must end above roughly 12.28, tolerance
            // included.
            EXPECT_LE(r.bottom(), 4.5 + 4455 / 567.0 * 17.4 / (10095 / 567.0) + 0.1) << op.text.toStdString();
        }
}

// The service life's unit keeps the sheet's own caption, "[År]" as the Swedish sheet has it.
TEST_F(UnitSheetPrint, TheServiceLifeUnitIsTheSheetsOwn)
{
    const struct {
        const char* file;
        const char* unit;
    } cases[] = {{"Svenska.cod", "[År]"}, {"English.cod", "[years]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The range starts and ends at 7149, the text printed beside the service life.
        reports_test::copyShippedTexts(settings.Language(), QString::fromLatin1(c.file), 7149, 7149);
        PrimärEnergiUnits u;
        u.Name = QStringLiteral("Oljepanna");
        // The sheet starts no page itself, so each language gets its own here.
        engine.printer().NewPage();
        PrintProductionUnitSheet(engine, ProductionUnitSheetOf(u, 1, settings.Language(), SheetLocale), 4.5,
                                 settings.Language());
        // The expected unit is decoded as UTF-8 because of the "Å"; the plain ASCII file names can
        // go through Latin-1.
        EXPECT_TRUE(textOp(QString::fromUtf8(c.unit)));
    }
}

}  // namespace
}  // namespace kr7
