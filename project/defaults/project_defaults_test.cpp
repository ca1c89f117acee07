/*
 * Checks what a new project leaves in the model, in the objects around it and in the hooks. A test
 * builds a fixture, puts stale values of an earlier project into it, runs NewProject or one step
 * of it, and reads the model back. The hooks write into variables of the fixture or the test, so
 * calls, their order and their arguments can be compared as well. The day type number in USERDAY_I
 * is shared state: the type routines work on the day type it names, and the day type copy moves it
 * to 2. The last test runs that copy alone on a bare model.
 */
#include "project/defaults/project_defaults.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/units.h"
#include "core/testing/scripted_prompt.h"
#include "model/climate/climate_class.h"
#include "model/project/sol_last_data.h"
#include "model/schedules/shema_grupp.h"

#include "project/file/project_test_support.h"

#include <gtest/gtest.h>

namespace kr7::defaults {
namespace {

using kr7::testing::ScriptedPrompt;

using testing::NumberTexts;

// The texts by number, but the name of a result column as the Swedish file has it.
class ColumnNameTexts : public NumberTexts {
public:
    // The %1 takes the number of the kept result, so the default name of slot 12 can be checked as
    // "Simulering 12". Other numbers keep the base class's form, where text 1169 reads "T1169",
    // which lets a test see which text was asked for.
    QString Strings(int n) const override { return n == 8881 ? QStringLiteral("Simulering %1") : NumberTexts::Strings(n); }
};

// The order of the members matters. The model takes the address of texts, and ctx holds references
// to the members above it, so ctx has to come last. The hooks capture this, so a copied or moved
// fixture would still write into the first one.
struct Fixture {
    ColumnNameTexts texts;
    ProjectModel model{&texts};
    ShemaGrupp GS;
    ClimateClass climate;
    ScriptedPrompt prompt;
    std::int16_t USERDAY_I = 1;
    QString language = QStringLiteral("Svenska");
    std::vector<std::int32_t> climatesRead;
    // The values are matched by position with the fields of DefaultsContext: an empty user, the
    // three air-handling settings, the temporary folder and no services. A field added in the
    // middle of that struct has to be added here at the same place.
    DefaultsContext ctx{model, GS, climate, prompt, texts, USERDAY_I, {}, 0.5f, 0.5f, -99.0f, QStringLiteral("/tmp/"), {}};

    Fixture()
    {
        // The language is read when the hook is called, not when it is set, so a test can still
        // change it after the fixture is built.
        ctx.services.DefinedLanguage = [this] { return language; };
        // Stands in for reading a climate: it notes the number asked for and gives it to the
        // climate object. The list shows how often and for which sites a command reads.
        ctx.services.ReadClimateFile = [this](std::int32_t& nr) {
            climatesRead.push_back(nr);
            climate.SiteNr = nr;
        };
        // Each entry gets its own unit number, k + 10, so a mix-up between entries shows: entry 12
        // must end up with 22.
        ctx.services.SortIndexExc = [](int k) { return QString::number(k + 10); };
        ctx.user.name = QStringLiteral("Användare");
        ctx.user.number = 42;
    }
};

// The settings of other windows that a new project resets, whatever the previous project held.
TEST(ProjectDefaults, NewProjectResetsTheSettingsOfOtherWindows)
{
    // Each type gets a new fixture, so a value set for one type cannot hide a missing reset in the
    // next.
    for (std::int16_t type : {General, Office, Dwelling, School}) {
        SCOPED_TRACE(type);
        Fixture f;
        ProjectModel& m = f.model;
        // From here on the fields get values that differ from the expected defaults. A field the
        // command forgets keeps its stale value and fails its check below.
        m.file.Pv_StapleIndex = 4;
        m.kr.MonthReductionTable.fill(55.0f);
        m.kv.Kv_SvebyViewSet.fill(3.0f);
        m.ExportMenuSettings.FastResult = 1;
        m.ExportMenuSettings.ShowIndata = 0;
        m.CurveExportMemory(0) = 0;
        m.kr.HotWaterMonthFactors(6) = 5.0f;
        m.bs.Ps_NotesFile = QStringLiteral("gammal anteckning");
        m.kr.Kr_VVXTestGround = 0.0f;
        m.kr.ElPriceTable.fill(9.0f);
        m.kr.Kr_SFP_Curve.fill(9.0f);
        m.kr.Kr_FlowAverageFactor.fill(0.0f);
        m.kr.Pl_ConstructionSetting = 3;
        m.hvac.Kr_CoolPowerLimit(1) = 7.0f;
        m.kr.Pv_SolLastFlyttningFacLat.fill(0);
        m.kr.Pv_SolLastFlyttningFacLat(1, 0, 0, 2, 4) = 55;  // the spare slot, as old values fill it
        m.kr.Pv_SolLastFlyttningFacLat(1, 1, 0, 2, 4) = 12;
        std::vector<int> memory;
        // The list starts empty, so the comparison with three zeros further down also fails if the
        // hook is not called at all.
        f.ctx.services.setCurveMemory = [&](std::int16_t a, std::int16_t b, std::int16_t c) { memory = {a, b, c}; };
        NewProject(f.ctx, type);

        EXPECT_EQ(m.file.Pv_StapleIndex, -1);
        EXPECT_EQ(m.kr.MonthReductionTable(9, 3), 100.0f);
        EXPECT_EQ(m.kr.MonthReductionTable(1, 1), 100.0f);
        EXPECT_FLOAT_EQ(m.kv.Kv_SvebyViewSet(0), 0.4f);
        EXPECT_FLOAT_EQ(m.kv.Kv_SvebyViewSet(5), 99.6f);
        EXPECT_EQ(m.kv.Kv_SvebyViewSet(15), -20.0f);
        EXPECT_EQ(m.kv.Kv_SvebyViewSet(17), 0.0f);
        EXPECT_EQ(m.ExportMenuSettings, ExportMenuSettingsRecord());
        EXPECT_EQ(m.ExportMenuSettings.ShowIndata, 1);
        EXPECT_EQ(m.CurveExportMemory(0), 1);
        EXPECT_FLOAT_EQ(m.kr.HotWaterMonthFactors(6), 0.8f);
        EXPECT_TRUE(m.bs.Ps_NotesFile.isEmpty());
        EXPECT_EQ(m.kr.Kr_VVXTestFlow, 1.0f);
        EXPECT_EQ(m.kr.Kr_VVXTestUte, -20.0f);
        EXPECT_EQ(m.kr.Kr_VVXTestSupplyDuct, 18.0f);
        EXPECT_EQ(m.kr.Kr_VVXTestGround, 6.0f);
        EXPECT_EQ(m.kr.Kr_VVXTestExhaustDuct, 24.0f);
        EXPECT_FLOAT_EQ(m.kr.ElPriceTable(0), 0.00036f);
        EXPECT_FLOAT_EQ(m.kr.ElPriceTable(5), 0.000096f);
        // The first two curve values depend on the type: 4 and 25 for the three type buildings, 0
        // for the general project. The third is 0 for all four, so the 9 filled in above must go
        // in either case.
        const float curve0 = type == General ? 0.0f : 4.0f;
        const float curve1 = type == General ? 0.0f : 25.0f;
        EXPECT_EQ(m.kr.Kr_SFP_Curve(0), curve0);
        EXPECT_EQ(m.kr.Kr_SFP_Curve(1), curve1);
        EXPECT_EQ(m.kr.Kr_SFP_Curve(2), 0.0f);
        EXPECT_EQ(m.kr.Kr_FlowAverageFactor(0), 1.0f);
        EXPECT_EQ(m.kr.Kr_FlowAverageFactor(1), 1.0f);
        EXPECT_EQ(m.kr.Pl_ConstructionSetting, 0);
        EXPECT_EQ(m.hvac.Kr_CoolPowerLimit(1), 100.0f);
        // The solar heat is split between the day and the night part by the program's own table.
        Array5<std::int16_t> builtIn = m.kr.Pv_SolLastFlyttningFacLat;
        // The copy is taken for its dimensions and then cleared. Comparing whole arrays also
        // covers the places the table leaves at 0, so the stale 55 and 12 set above would be found
        // wherever they remained.
        builtIn.fill(0);
        FillSolLastData(builtIn);
        EXPECT_EQ(m.kr.Pv_SolLastFlyttningFacLat, builtIn);
        EXPECT_EQ(m.kr.Pv_SolLastFlyttningFacLat(1, 1, 0, 0, 0), 97);
        EXPECT_EQ(memory, (std::vector<int>{0, 0, 0}));
    }
}

TEST(ProjectDefaults, NewGeneralProject)
{
    Fixture f;
    // Starting on day type 2 with a stale system choice in day type 1 shows that the command does
    // not depend on the day type the user was in.
    f.USERDAY_I = 2;
    f.model.hvac.Kr_Systemval(1) = 7;
    // A kept result that already has a name must keep it; slot 12, left unnamed here, gets the
    // default name instead.
    f.model.keptResults(3).name = QStringLiteral("Min körning");
    NewProject(f.ctx, General);
    const ProjectModel& m = f.model;
    EXPECT_EQ(f.USERDAY_I, 2);
    EXPECT_EQ(m.building.Kr_Totalyta, 600.0f);
    EXPECT_EQ(m.building.Kr_VOLYM, 1620.0f);
    EXPECT_EQ(m.kv.Kr_ClimateSite, 37405);
    // One New command reads the climate twice, both times for the same site. The test of the
    // failing climate counts its calls from this.
    EXPECT_EQ(f.climatesRead, (std::vector<std::int32_t>{37405, 37405}));
    EXPECT_EQ(m.building.Kr_Wall(1, 0), 108.0f);
    EXPECT_EQ(m.building.Kr_Window(0, 0), 40.3f);
    EXPECT_EQ(m.building.Kr_Roof(0), 237.0f);
    EXPECT_EQ(m.building.Lv_MaxStoreEffekt, 500000.0f);
    EXPECT_EQ(m.kr.Kr_FlowSort(4), 9);
    EXPECT_EQ(m.file.Pv_ProjectVersion, 201605);
    // Filling the model must not leave it marked as changed, or a new project would count as
    // unsaved work at once.
    EXPECT_FALSE(m.hasUnsavedChanges());
    for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(m.hvac.Kr_Systemval(d), 2);
        EXPECT_EQ(m.hvac.Lv_MinTillatenTemp(d, 2), 20.0f);
        EXPECT_EQ(m.hvac.Lv_MaxTillatenTemp(d, 1), 22.0f);
        EXPECT_EQ(m.hvac.Kr_CoolingDimTemp(d), 22.0f);
        EXPECT_EQ(m.hvac.Kr_HygienFlow(d, 2), 0.3f);
        // The unit's SFP 2.5 shared between the two fans at the hygiene flows.
        EXPECT_FLOAT_EQ(m.hvac.Kr_Sfp_HygDay(d), 1.25f);
        EXPECT_FLOAT_EQ(m.hvac.Kr_SFP_HygNight(d), 1.25f);
        EXPECT_EQ(m.hvac.Kr_SFP_ExponentType(d), 1);
        EXPECT_EQ(m.hvac.Kr_FlowExcSort(d, 12), 22);
        EXPECT_EQ(m.hvac.Kr_FlowExcData(d, 9), QStringLiteral("0"));
        EXPECT_EQ(m.lv.Lv_Load(d, 1, 2, 2, 100), 3.0f);
        EXPECT_EQ(m.lv.Lv_SamEff(d, 3, 1, 1, 1), 1.0f);
    }
    EXPECT_EQ(m.kr.KR_TimePart(1), 5.0f);
    EXPECT_EQ(m.kr.KR_TimePart(2), 2.0f);
    EXPECT_EQ(m.lv.Ps_Typename(1), QStringLiteral("T1169"));
    EXPECT_EQ(m.lv.Ps_Typename(5), QStringLiteral("T1173"));
    // A new project's identification texts are empty until the user gives them.
    for (int k = 0; k <= 10; ++k)
        EXPECT_TRUE(m.bs.Bs_beskriv(k).isEmpty()) << k;
    EXPECT_EQ(m.bs.Ps_ChangeUser, QStringLiteral("Användare"));
    EXPECT_EQ(m.bs.Ps_EkonomiKommentar, QStringLiteral("T723"));
    EXPECT_EQ(m.keptResults(3).name, QStringLiteral("Min körning"));
    EXPECT_EQ(m.keptResults(12).name, QStringLiteral("Simulering 12"));
    EXPECT_EQ(m.QVV.Eff(2), 129.0f);
    EXPECT_FLOAT_EQ(m.QVV.Ene(1), 5.0f * 5.0f / 12.0f);
    EXPECT_EQ(m.AktivNattKyla.MaxTempUte, 30.0f);
    EXPECT_EQ(m.Fönsteröppningar.TempLow, 22.0f);
    EXPECT_EQ(m.designPower.Bl_DimUAAuto, 1);
    EXPECT_EQ(m.designPower.Bl_DimDiffDay, 0);
    EXPECT_EQ(m.designPower.Bl_DimStatic, 0);
    EXPECT_EQ(m.designPower.Bl_DimInTempAuto, 1);
    EXPECT_EQ(m.designPower.Bl_DimLocked, 0);
    EXPECT_EQ(m.kr.BBRMinne(5), 6.0f);  // edition code BBR 24
    EXPECT_EQ(m.kr.BBRMinne(4), 0.0f);  // no installed electric heating power
    EXPECT_EQ(f.model.zones.Kr_ZonAntalTime, 2);
    EXPECT_EQ(f.model.zones.Kr_BatchFiler(2, 0).Time, 2.0f);
    EXPECT_EQ(f.model.zones.Kr_BatchFiler(0, 10).Area, 100.0f);
    EXPECT_EQ(f.GS.L_Antal(1), 0);
    // The name is checked by its two ends and its length: 14 characters stand between the prefix
    // and the four of ".rtf". Those 14 are not compared. The folder in the context ends with a
    // slash, and the name follows it directly.
    EXPECT_TRUE(m.bs.NotesTempFile.startsWith(QStringLiteral("/tmp/KR7_Notes_Temp")));
    EXPECT_TRUE(m.bs.NotesTempFile.endsWith(QStringLiteral(".rtf")));
    EXPECT_EQ(m.bs.NotesTempFile.size(), QStringLiteral("/tmp/KR7_Notes_Temp").size() + 14 + 4);
    EXPECT_TRUE(f.prompt.messages().isEmpty());
}

// One row of expected values for a project type. The rows below fill it by position, so the order
// of the fields must match theirs; neighbouring floats that change places would still compile.
struct TypeCase {
    std::int16_t type;
    float window0, window1;
    std::int16_t systemval;
    float minTemp, maxTemp, borTemp, coolingDim;
    float hygien1, hygien2, hygDay, hygNight;
    float load111, ene1, ene2, airingHigh, opening;
    std::int16_t differentInYear, userFlowSel, ac;
};

class TypeBuildings : public ::testing::TestWithParam<TypeCase> {};

// The type's values are written for one day type and must then hold for both, so the checks per
// day type run for 1 and 2. Windows, hot water, airing and floor area have no day type and are
// checked once.
TEST_P(TypeBuildings, GiveTheirValuesToBothDayTypes)
{
    const TypeCase c = GetParam();
    Fixture f;
    NewProject(f.ctx, c.type);
    const ProjectModel& m = f.model;
    EXPECT_EQ(m.building.Kr_Window(0, 0), c.window0);
    EXPECT_EQ(m.building.Kr_Window(1, 0), c.window1);
    for (int d = 1; d <= 2; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(m.hvac.Kr_Systemval(d), c.systemval);
        EXPECT_EQ(m.hvac.Lv_MinTillatenTemp(d, 2), c.minTemp);
        EXPECT_EQ(m.hvac.Lv_MaxTillatenTemp(d, 2), c.maxTemp);
        EXPECT_EQ(m.hvac.Lv_BörTempSet(d, 2), c.borTemp);
        EXPECT_EQ(m.hvac.Kr_CoolingDimTemp(d), c.coolingDim);
        EXPECT_EQ(m.hvac.Kr_HygienFlow(d, 1), c.hygien1);
        EXPECT_EQ(m.hvac.Kr_HygienFlow(d, 2), c.hygien2);
        EXPECT_FLOAT_EQ(m.hvac.Kr_Sfp_HygDay(d), c.hygDay);
        EXPECT_FLOAT_EQ(m.hvac.Kr_SFP_HygNight(d), c.hygNight);
        EXPECT_EQ(m.lv.Lv_Load(d, 1, 1, 1, 1), c.load111);
        EXPECT_EQ(m.lv.LI_Different_in_Year(d, 2, 1), c.differentInYear);
        // The neighbouring entry stays 0 for each type in the table, also for the school, whose
        // entry 2 is -1. This catches a flag written to the wrong index or to the whole row.
        EXPECT_EQ(m.lv.LI_Different_in_Year(d, 3, 1), 0);
        EXPECT_EQ(m.hvac.Bl_UserFlowSel(d), c.userFlowSel);
        EXPECT_EQ(m.hvac.Bl_AC(d), c.ac);
    }
    EXPECT_FLOAT_EQ(m.QVV.Ene(1), c.ene1);
    EXPECT_FLOAT_EQ(m.QVV.Ene(2), c.ene2);
    EXPECT_EQ(m.Fönsteröppningar.TempHigh, c.airingHigh);
    EXPECT_EQ(m.Fönsteröppningar.Öppningsgr(1, 0), c.opening);
    EXPECT_EQ(m.building.Kr_Totalyta, 600.0f);
}

// The rows for 4 and -1 repeat row 0, as a type number outside 1 to 3 falls back to the general
// values on either side of the range. In each row the two fan values add up to 2.5: 1.25 + 1.25,
// or 0 + 2.5 for the dwelling. The dwelling's hot-water values are six times those of the others,
// 12.5 against 25/12.
INSTANTIATE_TEST_SUITE_P(
    Types, TypeBuildings,
    ::testing::Values(
        TypeCase{0, 40.3f, 5.04f, 2, 20, 22, 20, 22, 0.3f, 0.3f, 1.25f, 1.25f, 3, 25.0f / 12, 35.0f / 12, 23, 0, 0, -1, -1},
        TypeCase{4, 40.3f, 5.04f, 2, 20, 22, 20, 22, 0.3f, 0.3f, 1.25f, 1.25f, 3, 25.0f / 12, 35.0f / 12, 23, 0, 0, -1, -1},
        TypeCase{-1, 40.3f, 5.04f, 2, 20, 22, 20, 22, 0.3f, 0.3f, 1.25f, 1.25f, 3, 25.0f / 12, 35.0f / 12, 23, 0, 0, -1, -1},
        TypeCase{1, 40.3f, 5.04f, 3, 21, 25, 23, 23, 0.5f, 0.25f, 1.25f, 1.25f, 5, 25.0f / 12, 35.0f / 12, 23, 0, 0, -1, -1},
        // An exhaust-air building: the whole SFP on the exhaust fan.
        TypeCase{2, 20, 10, 4, 21, 99, 20, 99, 0.5f, 0.5f, 0.0f, 2.5f, 1, 12.5f, 17.5f, 28, 0.7f, 0, -1, -1},
        TypeCase{3, 40.3f, 5.04f, 1, 20, 999, 21, 999, 0.5f, 0.5f, 1.25f, 1.25f, 2, 25.0f / 12, 35.0f / 12, 23, 0, -1, 1, 0}));

// The flow entries of a new project stand in the units the user chose last: each holds its flow in its
// unit, so that the flows read back from the texts are the ones the defaults set. At 600 m² and
// 1620 m³: 4 l/s m² is 4 × 600 × 3.6 = 8640 m³/h, the minimum flow 100 l/s m² is 60000 l/s, the day
// hygiene flow 0.3 l/s m² is 0.3 × 600 × 3.6 / 1620 = 0.4 air changes an hour and the night one 0.3 / 4
// = 7.5 % of the reference flow.
TEST(ProjectDefaults, FlowTextsStandInTheRememberedUnits)
{
    Fixture f;
    // Entries 0 to 5 get the units 0, 7, 3, 8, 9 and 0: l/s m², m³/h, l/s, air changes an hour,
    // percent of the reference flow and l/s m² again. Entry 0 must keep unit 0 here, because its
    // text is used below as the reference for the percentage.
    const std::int16_t units[13] = {0, 7, 3, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0};
    f.ctx.services.SortIndexExc = [&](int k) { return QString::number(units[k]); };
    f.model.building.Lv_InternalShade = 0.6f;
    std::vector<std::pair<int, int>> partdesk;
    f.ctx.services.setPartdesk = [&](int k, std::int16_t v) { partdesk.emplace_back(k, v); };
    NewProject(f.ctx, General);
    const ProjectModel& m = f.model;
    const auto& h = m.hvac;
    EXPECT_EQ(m.building.Lv_InternalShade, 0.0f);
    // Compares the calls in order with their values. Switch 1 is not among them, so a new project
    // leaves it as the user set it, and a second call for the same switch would fail the test.
    EXPECT_EQ(partdesk, (std::vector<std::pair<int, int>>{{0, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}}));
    // The same flow in two forms: shown is the number standing in the text in the entry's own
    // unit, flow is what it must give back in l/s m². Entries 4 and 5 hold the same 0.3, once as
    // 7.5 and once as 0.3.
    struct Entry { int k; double shown; float flow; };
    for (int d = 1; d <= 2; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(NumValueSimple(h.Kr_FlowExcData(d, 0)), 4.0);
        const double reference = NumValueSimple(h.Kr_FlowExcData(d, 0));
        for (const Entry& e : {Entry{1, 8640.0, 4.0f}, Entry{2, 60000.0, 100.0f}, Entry{3, 0.4, 0.3f}, Entry{4, 7.5, 0.3f},
                               Entry{5, 0.3, 0.3f}}) {
            SCOPED_TRACE(e.k);
            EXPECT_EQ(h.Kr_FlowExcSort(d, e.k), units[e.k]);
            // The ratio is compared with 1 because the shown numbers run from 0.3 to 60000, where
            // one absolute tolerance would be too loose for the small ones or too tight for the
            // large ones.
            EXPECT_NEAR(NumValueSimple(h.Kr_FlowExcData(d, e.k)) / e.shown, 1.0, 1e-6);
            // Converts the text back with the unit stored beside it. This fails if text and unit
            // do not belong together, even when each looks right alone: 7.5 read as l/s m² would
            // give 7.5 and not 0.3.
            EXPECT_NEAR(AirFlowTextFromUnit(h.Kr_FlowExcData(d, e.k), h.Kr_FlowExcSort(d, e.k), 600.0, 1620.0, reference),
                        e.flow, 1e-5 * e.flow);
        }
    }
}

// Covers the dwelling's hot-water settings that the table of types above has no column for.
TEST(ProjectDefaults, DwellingHotWater)
{
    Fixture f;
    NewProject(f.ctx, Dwelling);
    EXPECT_EQ(f.model.QVV.DimMode, 1);
    EXPECT_EQ(f.model.QVV.QVV_Type, 0);
    EXPECT_FLOAT_EQ(f.model.QVV.Eff(1), 109.35f);
    EXPECT_EQ(f.model.QVV.Utnytj, 457.0f);
    EXPECT_FLOAT_EQ(f.model.QVV.sannofl, 0.349f);
}

// The program starts with the detailed hot-water model in force. A type building's hot water is its own
// use profile (the table's Eff and Ene, per m² of floor), which the hot-water command then shows and the
// run uses; its shipped file holds the same choice. The general defaults leave the choice as it was.
TEST(ProjectDefaults, TypeBuildingsShowTheirOwnHotWaterProfile)
{
    for (const std::int16_t type : {General, Office, Dwelling, School}) {
        Fixture f;
        f.model.HotWater.SetStartupValues();
        // Makes sure the choice really starts at 1. Without this, a start value of 0 would let the
        // type buildings pass although the command had changed nothing.
        ASSERT_EQ(f.model.HotWater.Menu, 1);
        NewProject(f.ctx, type);
        EXPECT_EQ(f.model.HotWater.Menu, type == General ? 1 : 0) << type;
    }
}

// A new project keeps none of the regulation choices of the project before it, and a type building is
// checked in its own category (an office and a school as premises, a dwelling as a multi-family house):
// left as it was, the check would take the previous project's category and its limit.
TEST(ProjectDefaults, ANewProjectIsCheckedInTheCategoryOfItsType)
{
    const struct {
        std::int16_t type;
        float code;
    } cases[] = {{General, 0}, {Office, 4}, {Dwelling, 2}, {School, 4}};
    for (const auto& c : cases) {
        Fixture f;
        // The stale category 7 is none of the expected codes 0, 2 and 4, so a category left as it
        // was fails for each type, the general one included.
        f.model.kr.BBRMinne(3) = 7;
        f.model.kr.BBRMinne(9) = 55;
        f.model.kr.BBR_Text(1) = 3;
        NewProject(f.ctx, c.type);
        EXPECT_EQ(f.model.kr.BBRMinne(3), c.code) << c.type;
        EXPECT_EQ(f.model.kr.BBRMinne(9), 0.0f) << c.type;
        EXPECT_EQ(f.model.kr.BBR_Text(1), 0) << c.type;
        EXPECT_EQ(f.model.kr.BBRMinne(5), 6.0f) << c.type;
    }
}

// The comparison with the language name must ignore case. The site number then differs from the
// usual 37405, although the type is still the general one.
TEST(ProjectDefaults, EstonianLanguageChoosesItsClimateInAnyCase)
{
    for (const QString& name : {QStringLiteral("EESTI"), QStringLiteral("eesti"), QStringLiteral("Eesti")}) {
        Fixture f;
        f.language = name;
        NewProject(f.ctx, General);
        EXPECT_EQ(f.model.kv.Kr_ClimateSite, 337418);
    }
}

// Calls the type routine without the rest of NewProject. With USERDAY_I at 2 it writes day type 2
// and leaves the 9 and 77 of day type 1, and it does not touch the schedule group's count of 4.
TEST(ProjectDefaults, TypeRoutineWorksOnTheCurrentDayTypeOnly)
{
    Fixture f;
    f.USERDAY_I = 2;
    f.model.hvac.Kr_Systemval(1) = 9;
    f.model.lv.Lv_Load(1, 1, 1, 1, 1) = 77.0f;
    f.GS.L_Antal(1) = 4;
    SetProjectDefaults1(f.ctx);
    EXPECT_EQ(f.USERDAY_I, 2);
    EXPECT_EQ(f.model.hvac.Kr_Systemval(2), 3);
    EXPECT_EQ(f.model.hvac.Kr_Systemval(1), 9);
    EXPECT_EQ(f.model.lv.Lv_Load(2, 1, 1, 1, 1), 5.0f);
    EXPECT_EQ(f.model.lv.Lv_Load(1, 1, 1, 1, 1), 77.0f);
    EXPECT_EQ(f.GS.L_Antal(1), 4);

    // The general defaults fill both day types' room tables and end on day type 1.
    Fixture g;
    // Starting at 2 makes the final 1 mean something: the general routine itself moves the day
    // type, unlike the office routine above. A caller that needs its day type afterwards has to
    // set it again.
    g.USERDAY_I = 2;
    SetProjectDefaults0(g.ctx);
    EXPECT_EQ(g.USERDAY_I, 1);
    EXPECT_EQ(g.model.lv.Lv_Load(1, 2, 1, 1, 50), 2.0f);
    EXPECT_EQ(g.model.lv.Lv_Load(2, 2, 1, 1, 50), 2.0f);
}

// The copy goes from day type 1 to day type 2, so the office values have to be in day type 1
// before it runs. Were they written to day type 2, where the user stands here, the copy would put
// the stale 40 and 9 over them.
TEST(ProjectDefaults, NewProjectFromTheWeekendDayTypeResetsBoth)
{
    Fixture f;
    f.USERDAY_I = 2;
    f.model.hvac.Lv_MaxTillatenTemp(1, 1) = 40.0f;
    f.model.hvac.Kr_Systemval(1) = 9;
    NewProject(f.ctx, Office);
    for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(f.model.hvac.Lv_MaxTillatenTemp(d, 1), 25.0f);
        EXPECT_EQ(f.model.hvac.Kr_Systemval(d), 3);
    }
}

TEST(ProjectDefaults, KeptIdentificationTextsSurvive)
{
    Fixture f;
    // The mark -1 keeps text 1. Text 2 has no mark, so it is emptied although it holds something.
    f.model.bs.Bl_beskriv(1) = -1;
    f.model.bs.Bs_beskriv(1) = QStringLiteral("Mitt projekt");
    f.model.bs.Bs_beskriv(2) = QStringLiteral("Gammal kund");
    NewProject(f.ctx, School);
    EXPECT_EQ(f.model.bs.Bs_beskriv(1), QStringLiteral("Mitt projekt"));
    EXPECT_TRUE(f.model.bs.Bs_beskriv(2).isEmpty());
    EXPECT_TRUE(f.model.bs.Bs_beskriv(7).isEmpty());
    // DefaultIdText gives the name of a field, not its content: field 2 has a name here while its
    // text was emptied above. Field 7 is where the plain names begin, with "ID1".
    EXPECT_EQ(DefaultIdText(2, f.texts), QStringLiteral("T2476"));
    EXPECT_EQ(DefaultIdText(7, f.texts), QStringLiteral("ID1"));
}

TEST(ProjectDefaults, FailedClimateOffersAClimateFileOnce)
{
    Fixture f;
    int calls = 0;
    f.ctx.services.ReadClimateFile = [&](std::int32_t&) {
        // The first read alone fails. The error must be caught inside the command and lead to the
        // file dialog, for which the next line holds the answer.
        if (++calls == 1)
            throw FileError(FileError::FileNotFound, QStringLiteral("climate"));
    };
    f.prompt.file(QStringLiteral("/data/Climate/Lund.klm"));
    NewProject(f.ctx, General);
    // The climate takes the file name without its folder.
    EXPECT_EQ(f.climate.Name, QStringLiteral("Lund.klm"));
    // The failed read, the repeat with the chosen file, and the second read that a New command
    // makes in any case.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(f.prompt.messages().isEmpty());
    EXPECT_EQ(f.model.building.Kr_ShadeOnTemp(4, 1), 15.0f);

    // A name typed without its extension is the climate file of that name.
    Fixture typed;
    int typedCalls = 0;
    typed.ctx.services.ReadClimateFile = [&](std::int32_t&) {
        if (++typedCalls == 1)
            throw FileError(FileError::FileNotFound, QStringLiteral("climate"));
    };
    typed.prompt.file(QStringLiteral("/data/Climate/Lund"));
    NewProject(typed.ctx, General);
    EXPECT_EQ(typed.climate.Name, QStringLiteral("Lund.klm"));
    EXPECT_TRUE(typed.prompt.messages().isEmpty());

    // A second failure ends with the message; a cancelled dialog too.
    Fixture g;
    // Here each read throws, the one after the file choice and the later one included. Still the
    // list must hold the message a single time, so the user is not told twice about one failure.
    g.ctx.services.ReadClimateFile = [](std::int32_t&) { throw FileError(FileError::FileNotFound); };
    g.prompt.file(QStringLiteral("/x/Lund.klm"));
    NewProject(g.ctx, General);
    EXPECT_EQ(g.prompt.messages(), QStringList{QStringLiteral("T1472")});
    Fixture h;
    h.ctx.services.ReadClimateFile = [](std::int32_t&) { throw FileError(FileError::FileNotFound); };
    // An empty answer stands for the cancelled dialog.
    h.prompt.file(std::nullopt);
    NewProject(h.ctx, General);
    EXPECT_EQ(h.prompt.messages(), QStringList{QStringLiteral("T1472")});
}

TEST(DayTypeCopy, CopiesOnlyTheRoomTypesInUseAndTheListedLoadKinds)
{
    NumberTexts texts;
    ProjectModel m(&texts);
    // With one room type in use, the copy takes the indexes 1 and -1. The values set below at -2
    // and 5 lie outside that range, and load kind 2 at room type 1 is not a listed kind, so these
    // three must stay 0 in day type 2.
    m.lv.Ll_Max_rumstyper = 1.0f;
    m.lv.Lv_Load(1, 1, 1, 1, 1) = 4.0f;
    m.lv.Lv_Load(1, 1, 1, 1, 2) = 6.0f;
    m.lv.Lv_Load(1, -2, 1, 1, 1) = 8.0f;
    m.lv.Lv_Load(1, 5, 1, 1, 1) = 9.0f;
    m.lv.Lv_Load(1, -1, 2, 2, 1) = 3.0f;
    // The highest row and column of the table, where a loop ending one step early would miss the
    // value. The flow entry 12 below tests the last index in the same way, with a text whose
    // decimal comma must come through unchanged.
    m.hvac.Kr_Details(1, 6, 6) = 1.5f;
    m.hvac.Lv_extrem(1, 1, 5) = 2.5f;
    m.hvac.Kr_FlowExcData(1, 12) = QStringLiteral("1,5");
    std::int16_t U = 1;
    EXPECT_EQ(CopyDayTypeOneToTwo(m, U), 1);
    // The copy leaves the day type on the one it has just filled, so the variable passed in is
    // changed for the caller.
    EXPECT_EQ(U, 2);
    EXPECT_EQ(m.lv.Lv_Load(2, 1, 1, 1, 1), 4.0f);
    EXPECT_EQ(m.lv.Lv_Load(2, -1, 2, 2, 1), 3.0f);
    EXPECT_EQ(m.lv.Lv_Load(2, 1, 1, 1, 2), 0.0f);
    EXPECT_EQ(m.lv.Lv_Load(2, -2, 1, 1, 1), 0.0f);
    EXPECT_EQ(m.lv.Lv_Load(2, 5, 1, 1, 1), 0.0f);
    EXPECT_EQ(m.hvac.Kr_Details(2, 6, 6), 1.5f);
    EXPECT_EQ(m.hvac.Lv_extrem(2, 1, 5), 2.5f);
    EXPECT_EQ(m.hvac.Kr_FlowExcData(2, 12), QStringLiteral("1,5"));
    EXPECT_EQ(m.kr.Kr_FreeSolarHeat, 99.0f);
}

}  // namespace
}  // namespace kr7::defaults
