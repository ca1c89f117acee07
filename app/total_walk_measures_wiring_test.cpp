// The measures newcomers tried in the total analysis, run from "Totalanalys" (Analyse, and Analyse each
// measure alone) at 600 and 2400 m² of floor, against two separate calculations of the building before
// and after the change made by hand: a manual measure's saving of heat is bought less through a heat pump
// as well as through district heating, in both analyses and in the combinations with it; a heat pump
// without the power for the building saves none of the heat it leaves uncovered; and the result window
// rounds its figures rather than cutting them.
#include "app/application.h"
#include "app/heat_pump_fixture.h"
#include "app/total_analysis_office.h"
#include "app/wiring_fixture.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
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
#include "results/totalanalysis/total_result_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>
#include <cstdio>
#include <functional>

namespace kr7 {
namespace {

// What a calculated building buys, kWh a year of the building: its electricity (net of its solar cells,
// with what its heat production buys of electricity), its bought heat, and of them what the heat
// production buys: the units' electricity and heat, the heat the buying units deliver, and the heat
// demand they left uncovered.
struct Bought {
    double el = 0, heat = 0;
    double unitEl = 0, unitHeat = 0, delivered = 0, uncovered = 0;
    double deliveredEl = 0;  // of delivered, by the units that buy electricity
};

class TotalWalkMeasures : public testing::WiredProgram {
protected:
    TotalWalkMeasures() : WiredProgram(basicData() << QStringLiteral("HeatPlants") << QStringLiteral("TypeBuildings")) {}

    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    // A new type building (the file menu's entry) of that floor area; the building before is not saved.
    void newBuilding(const char* entry, double area)
    {
        prompt.answer(Answer::No);
        choose(entry);
        prompt.clear();
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        ASSERT_NEAR(app->project().building.Kr_Totalyta, area, 1e-3 * area);
    }

    Bought calculated()
    {
        app->calculate();
        const double area = app->project().building.Kr_Totalyta;
        const ResultatClass& y = app->resultSets().CalcResult;
        const Primärenergi& heat = *app->heatModel();
        Bought b;
        b.el = double(y.ElTotal()->Ene(0)) * area / 1000;
        double delivered = 0;
        for (int u = 1; u <= heat.UnitNr; ++u) {
            const auto unit = heat.Unit(u);
            if (!unit)
                continue;
            const double bought = heat.BoughtEnergy(0, 0, u) * area / 1000;
            const double made = heat.Energy(0, 0, 2, u) * area / 1000;
            delivered += made;
            (unit->FuelNr == 3 ? b.unitEl : b.unitHeat) += bought;
            if (bought > 0)
                b.delivered += made;
            if (bought > 0 && unit->FuelNr == 3)
                b.deliveredEl += made;
        }
        b.el += b.unitEl;
        b.heat = b.unitHeat;
        if (!heat.OkCalc)
            b.uncovered = std::max(0.0, double(y.TotalHeat()->Ene(0)) * area / 1000 - delivered);
        return b;
    }

    // The building calculated as it is and with `change` made by hand, then put back.
    std::pair<Bought, Bought> beforeAndAfter(const std::function<void(ProjectModel&)>& change)
    {
        const ProjectModel kept = app->project();
        const Bought before = calculated();
        change(app->project());
        const Bought after = calculated();
        app->project() = kept;
        app->calculate();
        return {before, after};
    }

    // The analysis of `measures` run from the button ("AutoAnalyse_0" Analyse, "AutoAnalyse_2" each
    // measure alone); `more` sets further values of a measure. The run's tables.
    TotalAnalysClass analysed(std::initializer_list<testing::OfficeMeasure> measures, const char* button,
                              const std::function<void(TotalAnalysClass&)>& more = {})
    {
        testing::SetOfficeMeasures(analysis(), measures);
        if (more)
            more(analysis());
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        control<QPushButton>(w, button)->click();
        w.waitForRun();
        TotalAnalysClass done = w.My_TotalAnalysVärde();
        control<QPushButton>(w, "Cancel")->click();
        return done;
    }

    // The heat pump of 60 kW per 600 m² of floor put first, before the building's own units.
    void pumpFirst(ProjectModel& m, double area, bool alone)
    {
        ASSERT_EQ(&m, &app->project());
        ASSERT_EQ(testing::PutLimitedHeatPumpFirst(*app, float(60 * area / 600)), 1);
        if (alone)
            for (int u = 2; u <= m.heatProduction.UnitNr; ++u)
                if (m.heatProduction.Unit(u))
                    m.heatProduction.Unit(u)->Use = 0;
    }
};

// A manual measure's values: heat, electricity and cooling saved, each in the unit of its code ("0"
// percent, "1" MWh, "2" kWh per m² of floor).
void SetManual(TotalAnalysÅtgärdClass& m, const QString& heat, const char* heatCode, const QString& el = QStringLiteral("0"),
               const char* elCode = "0")
{
    m.setData(1, heat);
    m.setData(2, el);
    m.setData(3, QStringLiteral("0"));
    m.setData(5, QString::fromLatin1(heatCode));
    m.setData(6, QString::fromLatin1(elCode));
    m.setData(7, QStringLiteral("0"));
}

// "Spara på varmvatten" (Manuell, a heat saving of 10 %), "Byte av värmesystem" (10 MWh of heat per
// 600 m² of floor) and a heat saving of 5 kWh per m² of floor, in an office heated by a heat pump of
// limited power with district heating after it and in the school heated by district heating: the
// saving is that part of the heat the heat production delivers, bought less as electricity through the
// heat pump and as heat through the district heating, each in proportion to what the unit buys for the
// heat it delivers. By hand from a separate calculation of the building: 10 % of what each unit buys, and
// the amount times each unit's bought energy per delivered heat. The same in Analyse and each alone.
TEST_F(TotalWalkMeasures, AManualHeatSavingIsBoughtLessThroughTheHeatPumpAsThroughDistrictHeating)
{
    for (const char* type : {"MNUFile_new1", "MNUFile_new3"}) {
        for (const double area : {600.0, 2400.0}) {
            newBuilding(type, area);
            if (HasFatalFailure())
                return;
            const bool office = QByteArray(type) == "MNUFile_new1";
            if (office) {
                ASSERT_EQ(testing::PutLimitedHeatPumpFirst(*app, float(area / 600)), 1);
            }
            const Bought b = calculated();
            ASSERT_GT(b.delivered, 1000.0);
            if (office) {
                // Both carriers buy heat: the heat pump electricity, the district heating heat.
                ASSERT_GT(b.unitEl, 100.0);
                ASSERT_GT(b.unitHeat, 100.0);
            } else {
                ASSERT_EQ(b.unitEl, 0.0);
            }
            const double amount = 10000 * area / 600;  // kWh of heat
            const struct {
                const char* name;
                QString value;
                const char* code;
                double share;  // of what the heat production buys
            } cases[] = {{"10 % of the heat", QStringLiteral("10"), "0", 0.10},
                         {"10 MWh of heat per 600 m2", QString::number(amount / 1000), "1", amount / b.delivered},
                         {"5 kWh/m2 of heat", QStringLiteral("5"), "2", 5 * area / b.delivered}};
            for (const auto& c : cases) {
                const double el = c.share * b.unitEl, heat = c.share * b.unitHeat;
                for (const char* button : {"AutoAnalyse_0", "AutoAnalyse_2"}) {
                    SCOPED_TRACE(::testing::Message() << type << " " << area << " m2, " << c.name << ", " << button);
                    const TotalAnalysClass a = analysed({{1, 1, "", "", "Manuell", 1, 1}}, button, [&](TotalAnalysClass& t) {
                        SetManual(t.Åtgärd(1), c.value, c.code);
                    });
                    std::printf("%s %.0f m2, %s, %s: saves el %.0f heat %.0f kWh; by hand el %.0f heat %.0f (%.4f)\n", type,
                                area, c.name, button, a.EnergiBesparing(1, 1), a.EnergiBesparing(2, 1), el, heat,
                                (a.EnergiBesparing(1, 1) + a.EnergiBesparing(2, 1)) / (el + heat));
                    EXPECT_NEAR(a.EnergiBesparing(1, 1), el, 1e-3 * el + 1);
                    EXPECT_NEAR(a.EnergiBesparing(2, 1), heat, 1e-3 * heat + 1);
                    EXPECT_GT(a.EnergiBesparing(0, 1), 100.0);
                }
            }
        }
    }
}

// The same savings where the heat is made by a boiler of 85 % efficiency (the type building's heating
// unit with that efficiency): the school heated by the boiler alone saves, of an amount of heat, that
// amount of bought heat, as the amount typed (10 MWh per 600 m² saves 10 000 kWh per 600 m², not the
// 11 765 kWh the boiler buys for 10 MWh of its heat), and of a percentage that share of what it buys.
// The office with the heat pump before the boiler shares the amount by the heat each delivers: the heat
// pump's share comes off its electricity in proportion, the boiler's share off the bought heat as it
// stands. By hand from a separate calculation of the building.
TEST_F(TotalWalkMeasures, AnAmountOfHeatSavedThroughABoilerIsThatMuchBoughtHeat)
{
    for (const char* type : {"MNUFile_new3", "MNUFile_new1"}) {
        for (const double area : {600.0, 2400.0}) {
            newBuilding(type, area);
            if (HasFatalFailure())
                return;
            const bool office = QByteArray(type) == "MNUFile_new1";
            Primärenergi& supply = app->project().heatProduction;
            ASSERT_TRUE(supply.Unit(1));
            supply.Unit(1)->Efficiency = 0.85f;
            if (office) {
                ASSERT_EQ(testing::PutLimitedHeatPumpFirst(*app, float(area / 600)), 1);
            }
            const Bought b = calculated();
            ASSERT_GT(b.delivered, 1000.0);
            // The boiler buys more than it delivers.
            ASSERT_GT(b.unitHeat, 1.1 * (b.delivered - b.deliveredEl));
            if (!office) {
                ASSERT_EQ(b.unitEl, 0.0);
            }
            const double amount = 10000 * area / 600;  // kWh of heat
            const struct {
                const char* name;
                QString value;
                const char* code;
                double heat, el;  // saved, kWh
            } cases[] = {{"10 % of the heat", QStringLiteral("10"), "0", 0.10 * b.unitHeat, 0.10 * b.unitEl},
                         {"10 MWh of heat per 600 m2", QString::number(amount / 1000), "1",
                          amount * (b.delivered - b.deliveredEl) / b.delivered, b.unitEl * amount / b.delivered},
                         {"5 kWh/m2 of heat", QStringLiteral("5"), "2", 5 * area * (b.delivered - b.deliveredEl) / b.delivered,
                          b.unitEl * 5 * area / b.delivered}};
            for (const auto& c : cases) {
                for (const char* button : {"AutoAnalyse_0", "AutoAnalyse_2"}) {
                    SCOPED_TRACE(::testing::Message() << type << " " << area << " m2, " << c.name << ", " << button);
                    const TotalAnalysClass a = analysed({{1, 1, "", "", "Manuell", 1, 1}}, button, [&](TotalAnalysClass& t) {
                        SetManual(t.Åtgärd(1), c.value, c.code);
                    });
                    std::printf("%s %.0f m2 boiler 85 %%, %s, %s: saves el %.0f heat %.0f kWh; by hand el %.0f heat %.0f "
                                "(%.4f)\n",
                                type, area, c.name, button, a.EnergiBesparing(1, 1), a.EnergiBesparing(2, 1), c.el, c.heat,
                                a.EnergiBesparing(2, 1) / c.heat);
                    EXPECT_NEAR(a.EnergiBesparing(2, 1), c.heat, 1e-3 * c.heat + 1);
                    EXPECT_NEAR(a.EnergiBesparing(1, 1), c.el, 1e-3 * c.el + 1);
                    if (!office && QByteArray(c.code) != "0") {
                        EXPECT_NEAR(a.EnergiBesparing(2, 1), QByteArray(c.code) == "1" ? amount : 5 * area, 1.0);
                    }
                }
            }
        }
    }
}

// More facade insulation (walls U 0.10) and "Spara på varmvatten" (10 % of the heat) in the office heated
// by its heat pump: each alone, the combination of the two saves what the insulation saves and 10 % of
// what the heat production of the insulated building buys; the combination no longer equals the
// insulation alone. By hand: the insulation made in the building and calculated, before and after.
TEST_F(TotalWalkMeasures, TheCombinationWithAManualHeatSavingSavesMoreThanTheOtherMeasureAlone)
{
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        newBuilding("MNUFile_new1", area);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(testing::PutLimitedHeatPumpFirst(*app, float(area / 600)), 1);
        const auto [before, after] = beforeAndAfter([](ProjectModel& m) {
            for (int d = 0; d <= 3; ++d)
                m.building.Kr_Wall(d, 2) = 0.10f;
        });
        const TotalAnalysClass a = analysed({{2, 3, "0.10", "*", "Tilläggsisolering", 1, 1}, {1, 1, "", "", "Varmvatten", 2, 1}},
                                            "AutoAnalyse_2",
                                            [](TotalAnalysClass& t) { SetManual(t.Åtgärd(2), QStringLiteral("10"), "0"); });
        ASSERT_EQ(a.AntalSimulations, 3);
        const double el = before.el - after.el + 0.1 * after.unitEl;
        const double heat = before.heat - after.heat + 0.1 * after.unitHeat;
        std::printf("%.0f m2: insulation alone el %.0f heat %.0f (by hand %.0f %.0f); with the hot water el %.0f heat %.0f "
                    "(by hand %.0f %.0f, %.4f) kWh\n",
                    area, a.EnergiBesparing(1, 1), a.EnergiBesparing(2, 1), before.el - after.el, before.heat - after.heat,
                    a.EnergiBesparing(1, 3), a.EnergiBesparing(2, 3), el, heat,
                    (a.EnergiBesparing(1, 3) + a.EnergiBesparing(2, 3)) / (el + heat));
        EXPECT_NEAR(a.EnergiBesparing(1, 1), before.el - after.el, 1e-3 * std::fabs(before.el - after.el) + 1);
        EXPECT_NEAR(a.EnergiBesparing(1, 3), el, 1e-3 * std::fabs(el) + 1);
        EXPECT_NEAR(a.EnergiBesparing(2, 3), heat, 1e-3 * std::fabs(heat) + 1);
        EXPECT_GT(a.EnergiBesparing(0, 3) - a.EnergiBesparing(0, 1), 0.05 * after.unitEl);
    }
}

// A ground-source heat pump read from a file of the heat supply saved with the heat pump alone, put in
// by the heating-system measure with the power typed in its row: 0 kW leaves the dwelling's whole heat
// demand uncovered, and the measure saves none of it (it saved all the heat and bought no electricity
// for it); 60 kW per 600 m² covers the demand, and the measure saves what the same heat pump put in by
// hand saves: the district heat, less the heat pump's electricity.
TEST_F(TotalWalkMeasures, AHeatPumpWithoutThePowerForTheBuildingSavesNoHeatItLeavesUncovered)
{
    const QString setFile = QDir(root.path()).filePath(QStringLiteral("GSHP.hsu"));
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        newBuilding("MNUFile_new2", area);
        if (HasFatalFailure())
            return;
        {
            const ProjectModel kept = app->project();
            pumpFirst(app->project(), area, true);
            if (HasFatalFailure())
                return;
            choose("MNU_HeatGeneration");
            auto* supply = visibleWindowNamed<EnergiTillforsel>("EnergiTillforsel");
            ASSERT_NE(supply, nullptr);
            supply->findChild<QListWidget*>(QStringLiteral("SelectSystem"))->setCurrentRow(0);
            if (supply->EditsPending())
                prompt.answer(Answer::Yes);
            prompt.file(setFile);
            QFile::remove(setFile);
            supply->findChild<QAction*>(QStringLiteral("MNUFile_SaveUnits"))->trigger();
            ASSERT_TRUE(QFile::exists(setFile));
            control<QPushButton>(*supply, "cancel")->click();
            app->project() = kept;
        }
        const auto [before, after] = beforeAndAfter([&](ProjectModel& m) { pumpFirst(m, area, true); });
        ASSERT_EQ(after.uncovered, 0.0);
        ASSERT_EQ(after.heat, 0.0);
        const QByteArray path = setFile.toUtf8();
        for (const char* button : {"AutoAnalyse_0", "AutoAnalyse_2"}) {
            for (const double power : {0.0, 60 * area / 600}) {
                SCOPED_TRACE(::testing::Message() << button << ", " << power << " kW");
                const TotalAnalysClass a = analysed({{8, 1, path.constData(), "", "Bergvärme", 1, 1}}, button,
                                                    [power](TotalAnalysClass& t) {
                                                        t.Åtgärd(1).setData(3, QStringLiteral("1"));
                                                        t.Åtgärd(1).setData(4, QString::number(power));
                                                    });
                ASSERT_EQ(a.ÅtgärdOK(1), 1) << a.Felbeskrivning(1).toStdString();
                const double el = power == 0 ? 0.0 : before.el - after.el;
                const double heat = power == 0 ? 0.0 : before.heat - after.heat;
                std::printf("%.0f m2, %s, heat pump %.0f kW: saves el %.0f heat %.0f kWh; by hand el %.0f heat %.0f\n",
                            area, button, power, a.EnergiBesparing(1, 1), a.EnergiBesparing(2, 1), el, heat);
                EXPECT_NEAR(a.EnergiBesparing(1, 1), el, 1e-3 * std::fabs(el) + 1);
                EXPECT_NEAR(a.EnergiBesparing(2, 1), heat, 1e-3 * std::fabs(heat) + 1);
            }
        }
    }
}

// Solar cells of a measure as the measure puts them up, first of the heat-supply units: 10 % efficient,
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

// "Solceller 100 m2" for 200 kkr on the school with 600 m² of its own solar cells per 600 m² of floor held
// to its use: the result window lists it as saving too little and says why, with the figures of the run:
// the cells save what the same cells put up by hand save, far less per m² than the building's own cells
// make, whose use they already cover. (The cells cover each month's use only as far as that month's sun
// goes: 200 m² of own cells leave the winter's use to the measure's cells, which then pay.) Each measure
// alone tells the same.
TEST_F(TotalWalkMeasures, CellsBesideTheBuildingsOwnSayWhyTheySaveTooLittle)
{
    const Texts& texts = app->settings().Language();
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        newBuilding("MNUFile_new3", area);
        if (HasFatalFailure())
            return;
        ASSERT_GT(testing::PutSolarCellsLast(*app, float(600 * area / 600)), 1);
        const auto [before, after] = beforeAndAfter([](ProjectModel& m) { PutMeasureCellsFirst(m, 100); });
        const double saved = before.el - after.el;
        const double ownArea = 600 * area / 600;
        const double own = app->resultSets().CalcResult.SolCellPart()->Ene(0) * area / 1000;  // kWh a year
        ASSERT_GT(saved, 0.0);
        ASSERT_LT(saved / 100, 0.5 * own / ownArea);
        const QLocale l = QLocale::system();
        const QString why = texts.Strings(5623).arg(Format(saved, QStringLiteral("0"), l), Format(saved / 100, QStringLiteral("0.0"), l),
                                                    Format(own / ownArea, QStringLiteral("0.0"), l),
                                                    Format(ownArea, QStringLiteral("0"), l));
        std::printf("%.0f m2: 100 m2 of cells save %.0f kWh (%.1f kWh/m2), the own %.0f m2 make %.0f kWh (%.1f kWh/m2)\n",
                    area, saved, saved / 100, ownArea, own, own / ownArea);

        testing::SetOfficeMeasures(analysis(), {{14, 1, "100", "", "Solceller 100 m2", 200, 1, 2}});
        analysis().LägstaLönsamhetInd = 0;
        analysis().LägstaLönsamhet = 0;
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        control<QPushButton>(w, "AutoAnalyse_0")->click();
        w.waitForRun();
        const TotalAnalysClass& a = w.My_TotalAnalysVärde();
        EXPECT_EQ(a.AntalImplementeringar, 0);
        EXPECT_NEAR(a.EnergiBesparing(1, 1), saved, 1e-3 * saved + 1);
        TotalAnalysResultat* result = app->totalAnalysisResult();
        ASSERT_NE(result, nullptr);
        auto* second = control<QTableWidget>(*result, "CList_14");
        ASSERT_GE(second->rowCount(), 1);
        const QString row = second->item(0, 0)->text();
        std::printf("%s\n", row.toUtf8().constData());
        EXPECT_TRUE(row.endsWith(texts.Strings(4776) + why)) << row.toStdString() << "\n" << why.toStdString();
        control<QPushButton>(w, "AutoAnalyse_2")->click();
        w.waitForRun();
        EXPECT_EQ(w.My_TotalAnalysVärde().LowSavingReason(1), why);
        control<QPushButton>(w, "Cancel")->click();
    }
}

// A figure of the result window as the window cuts it, by hand: whole thousands above 100 000, hundreds
// above 10 000, tens above 1000, whole units above 100, one decimal above 10, towards minus infinity.
double CutByHand(double x)
{
    const double a = std::fabs(x);
    const double step = a > 100000 ? 1000 : a > 10000 ? 100 : a > 1000 ? 10 : a > 100 ? 1 : a > 10 ? 0.1 : 0.01;
    return std::floor(x / step + 1e-9) * step;
}

// The result window of Analyse on the office with its three sample measures: the building without
// measures, and every step, show each energy cut to its digits (139 701 kWh as 139000), never rounded up.
TEST_F(TotalWalkMeasures, TheResultWindowCutsItsEnergiesToTheirDigits)
{
    int roundWouldDiffer = 0;
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        newBuilding("MNUFile_new1", area);
        if (HasFatalFailure())
            return;
        testing::SetOfficeMeasures(analysis(), {{2, 3, "0.10", "*", "Tilläggsisolering", 1, 1},
                                                {4, 5, "200", "*", "Takisolering", 1, 1},
                                                {1, 1, "", "", "Varmvatten", 1, 1}});
        SetManual(analysis().Åtgärd(3), QStringLiteral("10"), "0");
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        control<QPushButton>(w, "AutoAnalyse_0")->click();
        w.waitForRun();
        const TotalAnalysClass& a = w.My_TotalAnalysVärde();
        ASSERT_GE(a.AntalImplementeringar, 1);
        TotalAnalysResultat* result = app->totalAnalysisResult();
        ASSERT_NE(result, nullptr);
        auto* table = control<QTableWidget>(*result, "CList_0");
        for (int s = 0; s <= a.AntalImplementeringar; ++s)
            for (int c = 0; c < 4; ++c) {
                const int kind = c == 3 ? 0 : c + 1;
                const double x = a.EnergiResult(kind, s);
                const QString cell = table->item(s, 2 + 2 * c)->text();
                EXPECT_NEAR(QLocale::system().toDouble(cell), CutByHand(x), 1e-6) << s << " " << kind << " " << x;
                EXPECT_LE(QLocale::system().toDouble(cell), x + 1e-3) << s << " " << kind;
                const double size = std::fabs(x);
                const double step = size > 100000 ? 1000 : size > 10000 ? 100 : size > 1000 ? 10 : 1;
                roundWouldDiffer += size > 100 && std::round(x / step) * step != CutByHand(x);
                std::printf("%.0f m2 step %d kind %d: %.1f kWh shown %s\n", area, s, kind, x, cell.toUtf8().constData());
            }
        control<QPushButton>(w, "Cancel")->click();
    }
    EXPECT_GT(roundWouldDiffer, 0);
}

}  // namespace
}  // namespace kr7
