// A project scaled by a factor, written with the program's own writer and read back, holds every
// area, the volume and every whole-building input times the factor and everything per m² as it was.
#include "project/services/project_scale.h"

#include "core/numbers/num_value.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"
#include "core/testing/scripted_prompt.h"
#include "model/climate/climate_class.h"
#include "model/heatproduction/production_unit.h"
#include "model/schedules/shema_grupp.h"
#include "project/defaults/project_defaults.h"
#include "project/file/project_file.h"
#include "project/services/project_sections.h"
#include "project/services/project_services.h"

#include <QDir>
#include <QTemporaryDir>

#include "project/file/project_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kr7 {
namespace {

// The objects of one running program, with its project file services connected as the program does.
struct ScaleProgram {
    // Members are initialised in the order they are declared, not in the order of this list, so
    // env has to stay above settings, and texts above geometry, which takes its address.
    explicit ScaleProgram(const QString& folder)
        : env(testing::ProjectTestEnvironment(folder)), settings(env), geometry(&texts)
    {
        settings.SDECIMAL = QStringLiteral(",");
        // Fills the fourteen slots -1 to 12, each with a LayerPart of its own, so a change to one
        // does not show in another.
        for (int V = -1; V <= 12; ++V)
            settings.setLagerMaterial(V, std::make_shared<LayerPart>());
        climate.SiteNr = 37405;
        context.dataFolder = QDir(folder).filePath(QStringLiteral("data"));
        context.tempFolder = folder;
        // The order matters: this assignment replaces the whole services object, so
        // ConnectSectionServices, which works on it, has to come after.
        context.services = MakeProjectFileServices(geometry, prompt, texts);
        ConnectSectionServices(context.services, sections, model, prompt, texts);
        // Opening a project here only notes the site number and reads no climate file. The lambda
        // keeps `this`, so a ScaleProgram must stay where it was built and not be copied or moved.
        context.services.ReadClimateFile = [this](std::int32_t& nr) { climate.SiteNr = nr; };
    }
    void newProject(std::int16_t type)
    {
        defaults::DefaultsContext d{model, GS, climate, prompt, texts, context.USERDAY_I, {}, 0.5f, 0.5f,
                                    -99.0f, env.tempFolder, {}};
        defaults::NewProject(d, type);
    }
    void write(const QString& path)
    {
        model.file.Ps_AktuelProjectFile = path;
        // A failed ASSERT returns from this helper only and the calling test goes on. The prompt's
        // collected messages are added to the failure, as nobody sees them otherwise.
        ASSERT_TRUE(WriteProjectFile(context, path)) << prompt.messages().join(QLatin1Char('|')).toStdString();
    }
    void open(const QString& path)
    {
        OpenProjectOrTemplate(context, path, -1, 1);
        // Success is judged by the error code left in the model, so the check has to follow the
        // call directly.
        ASSERT_EQ(model.file.Pl_FileError, 0) << prompt.messages().join(QLatin1Char('|')).toStdString();
    }

    SettingsEnvironment env;
    ProgramSettings settings;
    ShemaGrupp GS;
    BenämningarClass names;
    ClimateClass climate;
    testing::ScriptedPrompt prompt;
    std::int16_t USERDAY_I = 1;
    testing::NumberTexts texts;
    ProjectModel model;
    ProjectGeometry geometry;
    ProjectSections sections;
    // Built from the members above, so it has to stay the last one declared.
    ProjectFileContext context{model, settings, GS, names, climate, prompt, texts, USERDAY_I, {}, {}, {}};
};

// Whole-building inputs that a type building leaves at 0 or in a per-m² form, so that the scaling of
// each kind is seen: a supply flow typed in l/s, a cooling limit in kW, persons as a number, an extra
// electricity user, bridges counted in pieces, a basement, an attached space, the detailed hot water
// in m³ a year with a tank, a locked design power, a unit's power limit and solar area, economy
// amounts.
void GiveWholeBuildingInputs(ProjectModel& p)
{
    auto& h = p.hvac;
    h.Kr_FlowExcSort(1, 1) = 3;  // l/s
    // The decimal comma takes ScaledNumberText through its comma branch: the text is parsed,
    // multiplied and written with a comma again. Sort 3 is what makes ScaleProject touch this text
    // at all.
    h.Kr_FlowExcData(1, 1) = QStringLiteral("1200,5");
    h.Kr_MaxCoolingPower(1) = 25.0f;
    // Without this 1 ScaleProject skips the person loads, and the "persons" probe would find 30
    // where it expects 60.
    p.kr.Lv_PersonAntal = 1;
    p.lv.Lv_Load(1, 5, 1, 1, 1) = 30.0f;
    p.kr.Kr_Antal_ExtraEl = 1;
    p.kr.Kr_ExtraEl(0).Antal = 3.0f;
    p.kr.Kr_ExtraEl(0).Effekt = 4.5f;
    p.building.Kr_PortArea(0) = 4.0f;
    p.building.Kr_PortUVal(0) = 1.2f;
    auto& um = p.envelope.Um;
    // ScaleBridges runs from 1 to this count, so both bridges must be counted to be reached.
    um.setLength_Bridge_Nr(2);
    um.setLength_Bridge_Meas(1, 0);
    um.setLength_Bridge_Length(1, 2.5f);
    um.setLength_Bridge_Uvalue(1, 0.1f);
    // The direction comes first here and the bridge second, unlike the setters above. Bridge 1 has
    // Meas 0, so its 40 pieces become 80 on doubling; bridge 2 has Meas 1 and keeps 0.25.
    um.setLength_Bridge_NumberPerDirection(1, 1, 40.0f);
    um.setLength_Bridge_Meas(2, 1);
    um.setLength_Bridge_NumberPerDirection(2, 2, 0.25f);
    auto& basement = p.envelope.ProjectEnvelope.Base.Basement;
    basement.Outdoor.SetValue(80.0f, 0.3f);
    auto& w = p.HotWater;
    // Any sort but 1 lets ScaleProject multiply Consume; with 1 the 120 would stay.
    w.ConsumeSort = 0;
    w.Consume = 120.0f;
    w.Volume = 500.0f;
    w.UA = 2.0f;
    p.designPower.Kr_DimUA = 1.5f;
    // Both columns of the same row are filled to show that only column 1 grows: 30 becomes 60
    // while the 50 in column 0 stays.
    p.designPower.Kr_DimBuildingPower(0, 1) = 30.0f;
    p.designPower.Kr_DimBuildingPower(0, 0) = 50.0f;
    // The pointer is shared with the project, so what is set through it changes the project's own
    // unit.
    auto unit = p.heatProduction.Unit(1);
    ASSERT_TRUE(unit);
    unit->Limited = 1;
    unit->LimitedPower = 6.0f;
    unit->SolarArea = 12.0f;
    unit->CapitalCost = 80000.0f;
    p.KalkylInst.InvestCost = 250000.0f;
    p.RefKalkyl.värmemängd = 30000.0f;
}

// One figure of the project and whether it grows with the building.
struct Probe {
    const char* name;
    // Takes the model non-const because the accessors are also used to write through, as
    // ScaleProject does.
    std::function<double(ProjectModel&)> value;
    bool scales;
};

// A new row marked true needs a value other than 0, from the type building or from
// GiveWholeBuildingInputs, and one that survives writing and reading. A row marked false may be 0.
const Probe Probes[] = {
    {"Kr_Totalyta", [](ProjectModel& p) { return p.building.Kr_Totalyta; }, true},
    {"Kr_VOLYM", [](ProjectModel& p) { return p.building.Kr_VOLYM; }, true},
    {"Kr_Floor(0)", [](ProjectModel& p) { return p.building.Kr_Floor(0); }, true},
    {"Kr_Floor(3) storeys", [](ProjectModel& p) { return p.building.Kr_Floor(3); }, false},
    {"Kr_Wall(0, 0)", [](ProjectModel& p) { return p.building.Kr_Wall(0, 0); }, true},
    {"Kr_Wall(3, 0)", [](ProjectModel& p) { return p.building.Kr_Wall(3, 0); }, true},
    {"Kr_Wall(1, 2) U-value", [](ProjectModel& p) { return p.building.Kr_Wall(1, 2); }, false},
    {"Kr_Window(0, 0)", [](ProjectModel& p) { return p.building.Kr_Window(0, 0); }, true},
    {"Kr_Window(2, 0)", [](ProjectModel& p) { return p.building.Kr_Window(2, 0); }, true},
    {"Kr_Window(0, 2) U-value", [](ProjectModel& p) { return p.building.Kr_Window(0, 2); }, false},
    {"Kr_Roof(0)", [](ProjectModel& p) { return p.building.Kr_Roof(0); }, true},
    {"Kr_Base(0)", [](ProjectModel& p) { return p.building.Kr_Base(0); }, true},
    {"Kr_PortArea(0)", [](ProjectModel& p) { return p.building.Kr_PortArea(0); }, true},
    {"Kr_Leaking", [](ProjectModel& p) { return p.building.Kr_Leaking; }, false},
    {"supply flow text in l/s", [](ProjectModel& p) { return NumValueSimple(p.hvac.Kr_FlowExcData(1, 1)); }, true},
    {"supply flow l/s m²", [](ProjectModel& p) { return p.hvac.Kr_SupplyAirFlow_Max(1); }, false},
    {"hygiene flow l/s m²", [](ProjectModel& p) { return p.hvac.Kr_HygienFlow(1, 1); }, false},
    {"cooling limit kW", [](ProjectModel& p) { return p.hvac.Kr_MaxCoolingPower(1); }, true},
    {"persons", [](ProjectModel& p) { return p.lv.Lv_Load(1, 5, 1, 1, 1); }, true},
    {"lighting W/m²", [](ProjectModel& p) { return p.lv.Lv_Load(1, 1, 1, 1, 1); }, false},
    {"extra users", [](ProjectModel& p) { return p.kr.Kr_ExtraEl(0).Antal; }, true},
    {"extra power kW", [](ProjectModel& p) { return p.kr.Kr_ExtraEl(0).Effekt; }, true},
    {"bridge pieces", [](ProjectModel& p) { return p.envelope.Um.Length_Bridge_NumberPerDirection(1, 1); }, true},
    {"bridge per m² facade", [](ProjectModel& p) { return p.envelope.Um.Length_Bridge_NumberPerDirection(2, 2); }, false},
    {"bridge length", [](ProjectModel& p) { return p.envelope.Um.Length_Bridge_Length(1); }, false},
    {"basement wall area", [](ProjectModel& p) { return p.envelope.ProjectEnvelope.Base.Basement.Outdoor.Area; }, true},
    {"basement wall UA", [](ProjectModel& p) { return p.envelope.ProjectEnvelope.Base.Basement.Outdoor.UA; }, true},
    {"basement wall U", [](ProjectModel& p) { return p.envelope.ProjectEnvelope.Base.Basement.Outdoor.Uval; }, false},
    {"hot water m³", [](ProjectModel& p) { return p.HotWater.Consume; }, true},
    {"tank litres", [](ProjectModel& p) { return p.HotWater.Volume; }, true},
    {"tank UA", [](ProjectModel& p) { return p.HotWater.UA; }, true},
    {"hot-water profile kWh/m²", [](ProjectModel& p) { return p.QVV.Ene(0); }, false},
    {"design UA kW/K", [](ProjectModel& p) { return p.designPower.Kr_DimUA; }, true},
    {"design power kW", [](ProjectModel& p) { return p.designPower.Kr_DimBuildingPower(0, 1); }, true},
    {"design power W/m²", [](ProjectModel& p) { return p.designPower.Kr_DimBuildingPower(0, 0); }, false},
    {"unit limit kW", [](ProjectModel& p) { return p.heatProduction.Unit(1)->LimitedPower; }, true},
    {"unit efficiency", [](ProjectModel& p) { return p.heatProduction.Unit(1)->Efficiency; }, false},
    {"solar area", [](ProjectModel& p) { return p.heatProduction.Unit(1)->SolarArea; }, true},
    {"unit capital cost", [](ProjectModel& p) { return p.heatProduction.Unit(1)->CapitalCost; }, true},
    {"investment", [](ProjectModel& p) { return p.KalkylInst.InvestCost; }, true},
    {"reference heat", [](ProjectModel& p) { return p.RefKalkyl.värmemängd; }, true},
};

struct ScaleCase {
    std::int16_t type;
    double area;  // m² of floor before the doubling
};

class ScaledProject : public ::testing::TestWithParam<ScaleCase> {};

// One program builds and scales the project and writes it at two sizes; two fresh programs each
// read one file, so the comparison covers the file format as well as the arithmetic.
TEST_P(ScaledProject, WrittenAndReadBackHoldsTwiceEveryWholeBuildingInput)
{
    const ScaleCase c = GetParam();
    QTemporaryDir dir;
    ScaleProgram start(dir.path());
    start.newProject(c.type);
    // Given before the first scaling, so these inputs follow the building to its start size: with
    // 2400 m² the factor is 4, and 30 persons are 120 in the plain file and 240 in the doubled
    // one.
    GiveWholeBuildingInputs(start.model);
    // The type buildings have 600 m²; the other sizes are the same building scaled.
    ASSERT_TRUE(ScaleProject(start.model, c.area / start.model.building.Kr_Totalyta));
    const QString plain = dir.filePath(QStringLiteral("plain.kr7"));
    // Must be written before the next call, since ScaleProject changes the model in place.
    start.write(plain);
    ASSERT_TRUE(ScaleProject(start.model, 2.0));
    const QString doubled = dir.filePath(QStringLiteral("doubled.kr7"));
    start.write(doubled);

    ScaleProgram a(dir.path());
    a.open(plain);
    ScaleProgram b(dir.path());
    b.open(doubled);
    EXPECT_NEAR(a.model.building.Kr_Totalyta, c.area, 1e-3 * c.area);
    for (const Probe& probe : Probes) {
        SCOPED_TRACE(probe.name);
        const double before = probe.value(a.model);
        const double after = probe.value(b.model);
        // The tolerance is relative, for float rounding and the number texts: 120 must become 240
        // within about 0.0012. The fixed 1e-6 leaves room when the figure is 0.
        EXPECT_NEAR(after, probe.scales ? 2 * before : before, 1e-5 * std::abs(before) + 1e-6);
    }
    // Every probe that scales is given: a 0 would pass unseen.
    for (const Probe& probe : Probes) {
        if (probe.scales) {
            EXPECT_NE(probe.value(a.model), 0.0) << probe.name;
        }
    }
}

// From 600 m² the first factor is 1, about 1.67 or 4, so start sizes with and without rounding are
// both covered.
INSTANTIATE_TEST_SUITE_P(TypeBuildings, ScaledProject,
                         ::testing::Values(ScaleCase{defaults::Office, 600}, ScaleCase{defaults::Office, 1000},
                                           ScaleCase{defaults::Office, 2400}, ScaleCase{defaults::Dwelling, 600},
                                           ScaleCase{defaults::Dwelling, 2400}, ScaleCase{defaults::School, 600},
                                           ScaleCase{defaults::School, 2400}));

TEST(ScaleProject, RefusesAFactorThatIsNoSize)
{
    ProjectModel p;
    const float area = p.building.Kr_Totalyta;
    // Zero and -2 fail the test for being above 0, NaN and infinity the test for being finite.
    for (double f : {0.0, -2.0, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(ScaleProject(p, f)) << f;
    // Exact equality holds because the refusal returns before the first multiplication.
    EXPECT_EQ(p.building.Kr_Totalyta, area);
}

}  // namespace
}  // namespace kr7
