// The detailed hot-water window opened from the Building menu as a user meets it: its automatic design
// flow rests on the building of the building-data window, the apartments of a dwelling or the tapping
// points of any other building, at 600 and 2400 m² of floor.
#include "app/wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/picture_box.h"
#include "input/hotwater/hot_water_ii_form.h"
#include "input/hotwater/hot_water_picture.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "project/services/project_scale.h"

#include "engine/driver/run_tables.h"

#include <QApplication>
#include <QComboBox>
#include <cstdio>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class DetailedHotWaterWindowOfTheProject : public testing::WiredProgram {};

TEST_F(DetailedHotWaterWindowOfTheProject, TheAutomaticDesignFlowRestsOnTheBuildingOfTheBuildingData)
{
    struct Case {
        const char* entry;   // the type building of the File menu
        double area;         // m² of floor
        std::int16_t apartments;
        int count;           // apartments or tapping points the design flow is based on
        bool dwelling;
        const char* flow;    // the automatic design flow, l/min with one decimal
        const char* power;   // the power it needs without a storage tank
    };
    const Case cases[] = {
        // Water heated from 8 °C to 60 °C takes 52 K × 4.181 kJ/(l·K) = 217.41 kJ a litre (kW per l/s); the
        // tank loses 5 W/°C at 40 °C over 20 °C, 0.2 kW more.
        // A dwelling without a count takes one apartment per 60 m²: 10 give 0.31 l/s = 18.6 l/min and
        // 0.31 × 217.41 + 0.2 = 67.6 kW; 40 give 0.55 l/s = 33 l/min and 119.8 kW.
        {"MNUFile_new2", 600, 0, 10, true, "18.6", "68 kW"},
        {"MNUFile_new2", 2400, 0, 40, true, "33.0", "120 kW"},
        // A count of its own: 20 apartments give 0.4 l/s = 24 l/min and 87.2 kW on any floor.
        {"MNUFile_new2", 2400, 20, 20, true, "24.0", "87 kW"},
        // An office counts one tapping point per 100 m² and takes 10 l/min: 10 / 60 × 217.41 + 0.2 = 36.4 kW.
        {"MNUFile_new1", 600, 0, 6, false, "10.0", "36 kW"},
        {"MNUFile_new1", 2400, 0, 24, false, "10.0", "36 kW"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.area) + " m², " + std::to_string(c.apartments));
        if (!first)
            prompt.answer(Answer::No);  // the previous project is not saved
        first = false;
        choose(c.entry);
        ProjectModel& project = app->project();
        if (c.area != 600.0) {
            ASSERT_TRUE(ScaleProject(project, c.area / 600.0));
        }
        ASSERT_FLOAT_EQ(project.building.Kr_Totalyta, float(c.area));
        project.kr.Kr_Byggnad_Typ(1) = c.apartments;  // the building-data window's apartment count
        project.HotWater.SetStartupValues();           // the detailed model in force, automatic flow and power
        project.HotWater.MaxFlowAuto = 1;
        project.HotWater.DimEffektAuto = 1;
        project.HotWater.DetaledInputs = 0;
        QString basis, flow, power;
        float rise = 0;
        inModalWindow<QDialog>(
            "MNUQtvv",
            [&](QDialog& w) {
                basis = control<QLabel>(w, QStringLiteral("MaxFlowConsequence"))->text();
                flow = control<QLineEdit>(w, QStringLiteral("MaxFlow"))->text();
                power = control<QLabel>(w, QStringLiteral("DurationOfMaxflowConsequence"))->text();
                rise = static_cast<HotWater_II_Form&>(w).workingCopy().TempRise;
                control<QPushButton>(w, QStringLiteral("Cancel"))->click();
            },
            "HotWater_II_Form");
        // "Based on the building having 10 apartments" in the program's language.
        const Language& texts = app->settings().Language();
        const QString expected = texts.Strings(8851).arg(texts.Strings(c.dwelling ? 8852 : 8853).arg(c.count));
        EXPECT_EQ(basis.toStdString(), expected.toStdString());
        EXPECT_EQ(rise, 52.0f);  // from the type building's 8 °C cold water to 60 °C
        EXPECT_EQ(flow.toStdString(), kr7::testing::InLocale(c.flow).toStdString());
        EXPECT_EQ(power.toStdString(), texts.Strings(8846).arg(kr7::testing::InLocale(c.power)).toStdString());
    }
}

// The loss diagram puts the heated zone at the temperatures the last run found: with 1.2 W/K between
// the hot water and the zone of the office of 600 m² (run when it was chosen), the losses at 10 °C
// outdoors are (60 - T) × 1.2 / 600 W/m², 0.068 to 0.084 for a zone at 18 to 26 °C (0.12 if the zone
// were taken at 0 °C).
TEST_F(DetailedHotWaterWindowOfTheProject, TheLossDiagramHasTheZoneAtTheTemperaturesOfTheLastRun)
{
    choose("MNUFile_new1");
    ProjectModel& project = app->project();
    ASSERT_FLOAT_EQ(project.building.Kr_Totalyta, 600.0f);
    ASSERT_TRUE(app->isCalculated());
    project.HotWater.SetStartupValues();
    project.HotWater.HeatBalance_i = 1.2f;
    project.HotWater.HeatBalance_o = 0;
    project.HotWater.UA = 0;
    double curve = -1;
    inModalWindow<QDialog>(
        "MNUQtvv",
        [&](QDialog& w) {
            w.resize(1100, 700);
            control<QTabWidget>(w, QStringLiteral("Flikar"))->setCurrentIndex(4);
            QApplication::processEvents();
            auto* graph = control<HotWaterPicture>(w, QStringLiteral("Lossisgraph"));
            // The picture's scale is the diagram's (-60..60 °C by W/m²): the black curve at 10 °C.
            for (double y = 0.001; y < 0.3 && curve < 0; y += 0.0005)
                if (colorFromNumber(graph->Point(10, y)) == QColor(Qt::black))
                    curve = y;
            control<QPushButton>(w, QStringLiteral("Cancel"))->click();
        },
        "HotWater_II_Form");
    EXPECT_GT(curve, 0.066);
    EXPECT_LT(curve, 0.086);
    // Exactly the run's day-part and night-part means of the zone at 10 °C (class 20), weighted 10 and 14 h.
    const RunTables& run = app->runTables();
    const double day = run.Lv_InDoorTempCase(1, 1, 20), night = run.Lv_InDoorTempCase(1, 2, 20);
    const double expected = ((60 - day) * 10 / 24 + (60 - night) * 14 / 24) * 1.2 / 600;
    EXPECT_NEAR(curve, expected, 0.0015);
}

// A run takes the hot water from the use profile even while the detailed model is the project's choice,
// whatever unit the detailed use is given in: the office's profile of 25 kWh/m² a year, 40 % of it in the
// day part, is booked (10 and 15 kWh/m²) and neither the detailed 20 kWh/m² nor its 100 m³ a year
// (5802 kWh of the building, 9.67 kWh/m² on 600 m²) reaches the result, at 600 and 2400 m²; the
// project's choice stays the detailed model, so the hot-water entry still opens the detailed window.
TEST_F(DetailedHotWaterWindowOfTheProject, ARunTakesTheUseProfileWhateverUnitTheDetailedUseIsGivenIn)
{
    bool first = true;
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        if (!first)
            prompt.answer(Answer::No);
        first = false;
        choose("MNUFile_new1");
        ProjectModel& project = app->project();
        if (area != 600.0) {
            ASSERT_TRUE(ScaleProject(project, area / 600.0));
        }
        project.QVV.setEne(0, 25);  // kWh/m² a year
        project.QVV.ford = 40;
        HotWater_Class& hw = project.HotWater;
        hw.SetStartupValues();
        hw.HeatBalance_inc = 1;  // the use includes the losses
        hw.UA = 0;
        hw.DimEffekt = 30;  // kW
        const double profile = 25000;  // Wh/m² a year
        for (const int sort : {1, 0}) {
            SCOPED_TRACE(sort);
            hw.ConsumeSort = std::int16_t(sort);
            hw.Consume = sort == 1 ? 20 : 100;  // kWh/m² a year, or m³ a year
            app->calculate();
            const FysikalClass& water = *app->resultSets().CalcResult.HotWater();
            EXPECT_NEAR(water.Ene(0) / profile, 1, 1e-5);
            EXPECT_NEAR(water.Ene(1) / (profile * 0.4), 1, 1e-5);
            EXPECT_NEAR(water.Ene(2) / (profile * 0.6), 1, 1e-5);
            EXPECT_EQ(project.HotWater.Menu, 1);
            std::printf("%g m2, detailed unit %d: the run's hot water %.2f kWh/m2 (the profile's 25, ratio %.6f)\n",
                        area, sort, water.Ene(0) / 1000, water.Ene(0) / profile);
        }
    }
    bool detailed = false;
    inModalWindow<QDialog>(
        "MNUQtvv",
        [&](QDialog& w) {
            detailed = true;
            control<QPushButton>(w, QStringLiteral("Cancel"))->click();
        },
        "HotWater_II_Form");
    EXPECT_TRUE(detailed);
}

// A stored water heater of kind 6 (direct heating by district heating) opens in the detailed window's
// detailed mode with that kind chosen in its list, and an OK keeps it: the opening changes no kind the
// user did not choose. (The standard mode holds its kind at the standard 1.)
TEST_F(DetailedHotWaterWindowOfTheProject, AStoredDistrictHeatingKindIsShownAndKeptByOk)
{
    choose("MNUFile_new1");
    ProjectModel& project = app->project();
    project.HotWater.SetStartupValues();
    project.HotWater.Menu = 1;
    project.HotWater.DetaledInputs = 1;
    project.HotWater.Ackumlatorberäkning = 6;
    int shown = -1;
    inModalWindow<QDialog>(
        "MNUQtvv",
        [&](QDialog& w) {
            shown = control<QComboBox>(w, QStringLiteral("Dimensioneringstyp_1"))->currentIndex();
            EXPECT_EQ(static_cast<HotWater_II_Form&>(w).workingCopy().Ackumlatorberäkning, 6);
            control<QPushButton>(w, QStringLiteral("Ok"))->click();
        },
        "HotWater_II_Form");
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(project.HotWater.Ackumlatorberäkning, 6);
    EXPECT_EQ(project.HotWater.Menu, 1);
}

}  // namespace
}  // namespace kr7
