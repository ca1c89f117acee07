// The regulation check after every calculation: the year result carries the project's own check, and a
// new project starts from the default regulation settings.
#include "app/application.h"
#include "app/wiring_fixture.h"
#include "model/results/calc_results.h"
#include "project/services/project_sections.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct RegulationWired : kr7::testing::WiredProgram {
    RegulationWired() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
};

TEST_F(RegulationWired, ACalculationCarriesTheProjectsOwnCheck)
{
    choose("MNUFile_new1");
    app->calculate();
    const ProjectSections& s = app->projectSections();
    const FysikalPtr& bbr = app->resultSets().CalcResult.BBR();
    ASSERT_GT(s.CheckedBBR.SpecifikEnergi_ÄrVärde, 0.0f);
    EXPECT_FLOAT_EQ(bbr->Ene(0), BBR24_Class::read(s.CurrentBBR24.SpecifikEnergi));
    EXPECT_EQ(bbr->Ene(1), s.CurrentBBR24.Version);
    EXPECT_EQ(bbr->Ene(1), float(s.CurrentBBR.Version));
    EXPECT_FLOAT_EQ(bbr->Ene(2), s.CheckedBBR.SpecifikEnergi_Max);
    EXPECT_GT(s.CheckedBBR.SpecifikEnergi_Max, 0.0f);
    EXPECT_GT(BBR24_Class::read(s.CurrentBBR24.SpecifikEnergi), 0.0f);

    // Another edition's limits take effect at the next calculation.
    app->projectSections().CurrentBBR.Version = 19;
    app->projectSections().CurrentBBR.SetVersionsmodul(19);
    // As the settings window does on a change: the project's regulation choices follow.
    app->projectSections().CurrentBBR.PutToLegacy(app->project().kr.BBRMinne, app->project().kr.BBR_Text);
    app->calculate();
    EXPECT_EQ(app->resultSets().CalcResult.BBR()->Ene(1), 19.0f);
    EXPECT_EQ(app->projectSections().CheckedBBR.Versionsdata, BBREdition::BBR19);
}

// Where the check's own settings give the property electricity as fixed figures, the checked record's
// specific energy differs from the regulation form's, which takes the project's shares: the result set
// carries the form's.
TEST_F(RegulationWired, TheResultCarriesTheRegulationFormsSpecificEnergy)
{
    choose("MNUFile_new1");
    BBR_Class& settings = app->projectSections().CurrentBBR;
    settings.Fastighetsel_Sort = 0;
    settings.Fastighetsel_Belysning = 0.0f;
    settings.Fastighetsel_Maskiner = 50000.0f;  // Wh per m² of Atemp: 50 kWh/m²
    settings.Fastighetsel_Extra = 0.0f;
    app->calculate();
    const ProjectSections& s = app->projectSections();
    const FysikalPtr& bbr = app->resultSets().CalcResult.BBR();
    const float form = BBR24_Class::read(s.CurrentBBR24.SpecifikEnergi);
    ASSERT_GT(form, 0.0f);
    EXPECT_GT(std::abs(form - s.CheckedBBR.SpecifikEnergi_ÄrVärde), 1.0f);
    EXPECT_FLOAT_EQ(bbr->Ene(0), form);
    EXPECT_EQ(bbr->Ene(1), s.CurrentBBR24.Version);
}

TEST_F(RegulationWired, ANewProjectStartsFromTheDefaultSettings)
{
    app->projectSections().CurrentBBR.Fastighetsel_Maskiner = 4321.0f;
    app->projectSections().CurrentBBR.A_Temp = 77.0f;
    choose("MNUFile_new1");
    EXPECT_NE(app->projectSections().CurrentBBR.Fastighetsel_Maskiner, 4321.0f);
    EXPECT_NE(app->projectSections().CurrentBBR.A_Temp, 77.0f);
}

}  // namespace
