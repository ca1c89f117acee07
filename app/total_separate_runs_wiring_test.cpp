// Each kind of measure of a total analysis, run from "Totalanalys" (Analyse, and Analyse each measure
// alone), saves what two separate calculations of the building with and without the change made by hand
// give: the building's bought electricity (its electricity total, net of its solar cells, and what its
// heat production buys of electricity) and its bought heat, kWh a year of the building, on the type school
// (supply and exhaust air) and the type dwelling (exhaust air only), at 600 and at 2400 m² of floor.
#include "app/application.h"
#include "app/heat_pump_fixture.h"
#include "app/total_analysis_office.h"
#include "app/wiring_fixture.h"

#include "input/energy_supply/energi_tillforsel.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/unit_list_edit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "model/totalanalysis/total_analys.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include <cmath>
#include <cstdio>
#include <functional>

namespace kr7 {
namespace {

struct Bought {
    double el = 0, heat = 0;  // kWh a year of the building
};

class TotalSeparateRuns : public testing::WiredProgram {
protected:
    TotalSeparateRuns() : WiredProgram(basicData() << QStringLiteral("HeatPlants") << QStringLiteral("TypeBuildings")) {}

    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    // The open project calculated, its bought energies read from the year result and the heat production.
    Bought calculated()
    {
        app->calculate();
        const float area = app->project().building.Kr_Totalyta;
        const ResultatClass& y = app->resultSets().CalcResult;
        Bought b;
        b.el = double(y.ElTotal()->Ene(0)) * area / 1000;
        const Primärenergi& heat = *app->heatModel();
        for (int u = 1; u <= heat.UnitNr; ++u) {
            const auto unit = heat.Unit(u);
            if (!unit)
                continue;
            const double kWh = heat.BoughtEnergy(0, 0, u) * area / 1000;
            (unit->FuelNr == 3 ? b.el : b.heat) += kWh;
        }
        return b;
    }

    // The saving of a change made by hand: the project calculated as it is and changed, then put back.
    Bought byHand(const std::function<void(ProjectModel&)>& change)
    {
        const ProjectModel before = app->project();
        const Bought a = calculated();
        change(app->project());
        const Bought b = calculated();
        app->project() = before;
        return {a.el - b.el, a.heat - b.heat};
    }

    // The saving the analysis gives its one measure, from the button: "AutoAnalyse_0" (Analyse, its step
    // 1) or "AutoAnalyse_2" (each measure alone, its run 1); the measure's values 3 on in `more`.
    Bought analysed(testing::OfficeMeasure m, const char* button, const QStringList& more, QString& failure)
    {
        testing::SetOfficeMeasures(analysis(), {m});
        for (int k = 0; k < more.size(); ++k)
            analysis().Åtgärd(1).setData(3 + k, more[k]);
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        control<QPushButton>(w, button)->click();
        w.waitForRun();
        const TotalAnalysClass& a = w.My_TotalAnalysVärde();
        failure = a.ÅtgärdOK(1) == 1 ? QString() : a.Felbeskrivning(1);
        const Bought b{a.EnergiBesparing(1, 1), a.EnergiBesparing(2, 1)};
        control<QPushButton>(w, "Cancel")->click();
        return b;
    }

    // A heat pump of 60 kW put first, before the building's own units, saved from the heat-supply
    // window: the whole combination ("Save a combination of units", named by the user with the unit
    // file's extension, as a newcomer did) and the heat pump alone ("Save unit"). The project is left as
    // it was.
    void saveHeatPumpFiles(const QString& setFile, const QString& unitFile)
    {
        const ProjectModel before = app->project();
        ASSERT_EQ(testing::PutLimitedHeatPumpFirst(*app, 60), 1);
        choose("MNU_HeatGeneration");
        auto* supply = visibleWindowNamed<EnergiTillforsel>("EnergiTillforsel");
        ASSERT_NE(supply, nullptr);
        for (const auto& [action, file] : {std::pair{"MNUFile_SaveUnits", setFile}, std::pair{"MNUFile_SaveUnit", unitFile}}) {
            supply->findChild<QListWidget*>(QStringLiteral("SelectSystem"))->setCurrentRow(0);
            // The editor asks first to keep what it shows of the unit.
            if (supply->EditsPending())
                prompt.answer(Answer::Yes);
            prompt.file(file);
            supply->findChild<QAction*>(QString::fromLatin1(action))->trigger();
            ASSERT_TRUE(QFile::exists(file)) << action;
        }
        control<QPushButton>(*supply, "cancel")->click();
        app->project() = before;
    }
};

// The solar cells of the measure, as it puts them up: first of the heat-supply units, 10 % efficient,
// facing 10° from south at 45°.
void PutMeasureCellsFirst(ProjectModel& m, float area)
{
    Primärenergi& supply = m.heatProduction;
    const std::shared_ptr<PrimärEnergiUnits> cells = InsertUnitAt(supply, 1);
    ASSERT_TRUE(cells);
    if (supply.Unit(2))
        cells->CopyOf(supply.Unit(2).get());
    cells->Heater_Nr = 14;
    cells->Heater_TypeNr = cells->TypeNr = 3;
    cells->DoRad = cells->DoVent = cells->DoWater = 0;
    cells->SolarArea = area;
    cells->SolarDirection = 10;
    cells->SolarInClin = 45;
    cells->SolarEfficiencyDiffuse = cells->SolarEfficiencyDirect = 0.1f;
    cells->SolarUValue = 0;
    cells->SolarMediaMass = 0;
    cells->SolarMediaTemp = -999;
    cells->UseHorisont = 0;
    cells->FuelNr = -1;
    cells->Price().setValue(0.0f);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            cells->Prior(i, j) = 0;
    if (supply.UnitNr < supply.NrOfUnits)
        supply.UnitNr = supply.NrOfUnits;
}

TEST_F(TotalSeparateRuns, EachKindOfMeasureSavesWhatTwoSeparateCalculationsGive)
{
    const QString setFile = QDir(root.path()).filePath(QStringLiteral("GSHP 60 kW plus DH.huu"));
    const QString unitFile = QDir(root.path()).filePath(QStringLiteral("GSHP 60 kW.huu"));
    const QString noSupplyAir = app->settings().Language().Strings(4793);
    for (const char* type : {"MNUFile_new3", "MNUFile_new2"}) {
        for (const double area : {600.0, 2400.0}) {
            // The building before is not saved, when it is asked.
            prompt.answer(Answer::No);
            choose(type);
            prompt.clear();
            ProjectModel& p = app->project();
            ASSERT_TRUE(ScaleProject(p, area / double(p.building.Kr_Totalyta)));
            const bool exhaustOnly = p.hvac.Kr_Systemval(1) == 4;
            const float glass = p.building.Kr_Window(0, 3);
            saveHeatPumpFiles(setFile, unitFile);
            if (HasFatalFailure())
                return;
            struct Case {
                const char* name;
                testing::OfficeMeasure measure;
                std::function<void(ProjectModel&)> hand;
                QStringList more = {};
            };
            const QByteArray setPath = setFile.toUtf8(), unitPath = unitFile.toUtf8();
            const auto pumpFirst = [this](ProjectModel&) { ASSERT_EQ(testing::PutLimitedHeatPumpFirst(*app, 60), 1); };
            const std::vector<Case> cases = {
                {"added insulation, walls U 0.16", {2, 3, "0.16", "*", "Tilläggsisolering"},
                 [](ProjectModel& m) {
                     for (int d = 0; d <= 3; ++d)
                         m.building.Kr_Wall(d, 2) = 0.16f;
                 }},
                {"new windows, g 0.5, U 1.0", {3, 1, "0.5", "1.0", "Fönster"},
                 [glass](ProjectModel& m) {
                     for (int d = 0; d <= 3; ++d) {
                         m.building.Kr_Window(d, 1) = 0.5f;
                         m.building.Kr_Window(d, 2) = 1.0f;
                         m.building.Kr_Window(d, 3) = glass;
                     }
                 },
                 {QString::number(double(glass))}},
                {"heat recovery 85 %", {6, 2, "85", "*", "FTX"},
                 [exhaustOnly](ProjectModel& m) {
                     // On exhaust air alone there is no heat recovery to change by hand.
                     if (!exhaustOnly)
                         m.hvac.Kr_Verkningsgrad(1) = m.hvac.Kr_Verkningsgrad(2) = 85;
                 }},
                {"air flow 0.3 l/s m2", {6, 3, "0.3", "", "Luftflöde"},
                 [exhaustOnly](ProjectModel& m) {
                     // By hand: the full flow and the hygiene flows of the climate-control window.
                     for (int t = 1; t <= 2; ++t) {
                         if (exhaustOnly) {
                             m.hvac.Kr_HygienFlow(t, 1) = m.hvac.Kr_HygienFlow(t, 2) = 0.3f;
                             m.hvac.Bl_UserFlowSel(t) = 0;
                             continue;
                         }
                         m.hvac.Kr_SupplyAirFlow_Max(t) = 0.3f;
                         m.hvac.Bl_UserFlowSel(t) = 1;
                         m.hvac.Kr_HygienFlow(t, 1) = std::min(m.hvac.Kr_HygienFlow(t, 1), 0.3f);
                         m.hvac.Kr_HygienFlow(t, 2) = std::min(m.hvac.Kr_HygienFlow(t, 2), 0.3f);
                     }
                 }},
                {"solar cells 100 m2", {14, 1, "100", "", "Solceller"},
                 [](ProjectModel& m) { PutMeasureCellsFirst(m, 100); }},
                {"ground-source heat pump 60 kW (set file)", {8, 1, setPath.constData(), "", "Bergvärme"}, pumpFirst,
                 {QStringLiteral("1"), QStringLiteral("60")}},
                {"ground-source heat pump 60 kW (unit file)", {8, 1, unitPath.constData(), "", "Bergvärme"}, pumpFirst,
                 {QStringLiteral("1"), QStringLiteral("60")}},
                {"hot water 20 % less", {11, 4, "20", "", "Varmvatten"},
                 [](ProjectModel& m) {
                     m.QVV.setEne(1, m.QVV.Ene(1) * 0.8f);
                     m.QVV.setEne(2, m.QVV.Ene(2) * 0.8f);
                     m.QVV.setEne(0, m.QVV.Ene(1) + m.QVV.Ene(2));
                     m.QVV.Tvvenergic = 0;
                 }},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(::testing::Message() << type << " " << area << " m², " << c.name);
                const Bought hand = byHand(c.hand);
                QString stepFailure, aloneFailure;
                const Bought step = analysed(c.measure, "AutoAnalyse_0", c.more, stepFailure);
                const Bought alone = analysed(c.measure, "AutoAnalyse_2", c.more, aloneFailure);
                std::printf("%s %.0f m2, %s: by hand el %.0f heat %.0f; Analyse el %.0f heat %.0f (%.4f); each "
                            "alone el %.0f heat %.0f (%.4f) kWh\n",
                            type, area, c.name, hand.el, hand.heat, step.el, step.heat,
                            (step.el + step.heat) / (hand.el + hand.heat), alone.el, alone.heat,
                            (alone.el + alone.heat) / (hand.el + hand.heat));
                const bool refused = exhaustOnly && c.measure.typ == 6 && c.measure.sub == 2;
                if (refused) {
                    // Nothing to recover on exhaust air: the measure says so rather than saving nothing.
                    EXPECT_EQ(stepFailure, noSupplyAir);
                    EXPECT_EQ(aloneFailure, noSupplyAir);
                    EXPECT_EQ(hand.el + hand.heat, 0.0);
                } else {
                    EXPECT_TRUE(stepFailure.isEmpty()) << stepFailure.toStdString();
                    EXPECT_TRUE(aloneFailure.isEmpty()) << aloneFailure.toStdString();
                    EXPECT_GT(std::fabs(hand.el) + std::fabs(hand.heat), 100.0);
                }
                for (const Bought& b : {step, alone}) {
                    EXPECT_NEAR(b.el, hand.el, 1e-3 * std::fabs(hand.el) + 1.0);
                    EXPECT_NEAR(b.heat, hand.heat, 1e-3 * std::fabs(hand.heat) + 1.0);
                }
            }
        }
    }
}

// The school with 200 m² of its own solar cells (the heat supply's, 45° south) held to its own
// electricity: 100 m² more from a measure save only what the building's use leaves them, the same as the
// cells put up by hand, at 600 and at 2400 m² (the building's cells scaled with it).
TEST_F(TotalSeparateRuns, CellsBesideTheBuildingsOwnCellsSaveWhatTheUseLeavesThem)
{
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        prompt.answer(Answer::No);
        choose("MNUFile_new3");
        prompt.clear();
        ASSERT_GT(testing::PutSolarCellsLast(*app, 200), 1);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        const Bought hand = byHand([](ProjectModel& m) { PutMeasureCellsFirst(m, 100); });
        QString failure;
        const Bought step = analysed({14, 1, "100", "", "Solceller"}, "AutoAnalyse_0", {}, failure);
        const Bought single = analysed({14, 1, "100", "", "Solceller"}, "AutoAnalyse_2", {}, failure);
        std::printf("%.0f m2 with its own cells: the measure saves %.0f kWh (by hand %.0f, %.4f), each alone %.0f kWh\n",
                    area, step.el, hand.el, step.el / hand.el, single.el);
        EXPECT_NEAR(step.el, hand.el, 1e-3 * std::fabs(hand.el) + 1.0);
        EXPECT_NEAR(single.el, hand.el, 1e-3 * std::fabs(hand.el) + 1.0);
        EXPECT_GT(hand.el, 0.0);
    }
}

}  // namespace
}  // namespace kr7
