// The figures of a total analysis run from "Totalanalys" on the office at 600 m² of floor and on the
// same office four times as large: solar cells for a share of the electricity need, less lighting, a
// tighter building and new doors, each costing per m². Energies per m² of floor, profitability and
// internal rates are the same on both; the areas, energies, costs and savings of the building are four
// times as large; and the figures agree with a hand calculation from the analysis's own tables.
#include "app/total_analysis_office.h"
#include "app/wiring_fixture.h"

#include "core/base/texts.h"
#include "economy/total/total_texts.h"
#include "results/totalanalysis/total_result_window.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "core/ui/test_window_texts.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "model/totalanalysis/total_analys.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include <cmath>
#include <iostream>
#include <map>

namespace kr7 {
namespace {

class TotalFiguresWiring : public testing::WiredProgram {
protected:
    TotalFiguresWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    // A new office of that floor area (the 600 m² type building scaled); the office before is not saved.
    bool newOffice(float area)
    {
        if (area != 600.0f)
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        return area == 600.0f || ScaleProject(app->project(), area / 600.0);
    }

    // Cells for 10 % of the electricity (3000 kr/m² of cells), lighting 30 % lower (20 kr/m² of
    // floor), the leakage 40 % lower (10 kr/m² of floor) and doors of U 1.0 W/m²K (5 kr/m² of facade),
    // each lasting 30 years; every measure is taken whatever its rate.
    void supplyMeasures()
    {
        testing::SetOfficeMeasures(analysis(), {{14, 2, "10", "", "Solceller", 3000, 10, 2},
                                                {7, 4, "30", "", "Belysning", 20, 3, 2},
                                                {16, 4, "40", "", "Tätning", 10, 3, 2},
                                                {17, 1, "1.0", "", "Dörrar", 5, 4, 2}});
    }
};

TEST_F(TotalFiguresWiring, TheSameOfficeFourTimesAsLargeGivesTheSameFiguresPerM2AndFourTimesTheCosts)
{
    std::map<float, TotalAnalysClass> done;
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        if (area != 600.0f)
            prompt.answer(Answer::No);  // the smaller office is not saved
        choose("MNUFile_new1");
        ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, 600.0f);
        // Doors of 4 m² on every facade at 600 m² of floor, U 2.0 W/m²K.
        for (int d = 0; d <= 3; ++d) {
            app->project().building.Kr_PortUVal(d) = 2.0f;
            app->project().building.Kr_PortArea(d) = 4.0f;
        }
        if (area != 600.0f) {
            ASSERT_TRUE(ScaleProject(app->project(), area / 600.0));
        }
        ASSERT_FLOAT_EQ(app->project().building.Kr_PortArea(0), 4.0f * area / 600);
        supplyMeasures();
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        ASSERT_TRUE(w.isVisible());
        control<QPushButton>(w, "AutoAnalyse_0")->click();
        w.waitForRun();
        const TotalAnalysClass& a = w.My_TotalAnalysVärde();
        if (qEnvironmentVariableIsSet("KR7_DUMP")) {
            auto* l = control<QTableWidget>(w, "Resultatlista");
            for (int r = 0; r < l->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < l->columnCount(); ++c)
                    cells << (l->item(r, c) ? l->item(r, c)->text() : QString());
                std::cerr << cells.join(u'|').toStdString() << '\n';
            }
        }
        ASSERT_EQ(a.AntalImplementeringar, 4) << control<QListWidget>(w, "Resultatlista_15")->count() << " "
                                              << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(control<QListWidget>(w, "Resultatlista_15")->count(), 0);

        // By hand from the reference case: the need is its electricity per m² of floor (kWh/m²), and
        // 10 % of it at 100 kWh a year per m² of cells is the cell area, m² for the building.
        const double needPerM2 = a.EnergiResult(1, 0) / area;
        const double cells = 0.10 * needPerM2 * area / 100;
        EXPECT_NEAR(a.ElBehov, needPerM2, 1e-4 * needPerM2);
        EXPECT_NEAR(a.SolarAreaUse(1, 1), cells, 1e-3 * cells);
        std::cerr << area << " m2: need " << needPerM2 << " kWh/m2, cells " << a.SolarAreaUse(1, 1) << " m2, by hand "
                  << cells << ", ratio " << a.SolarAreaUse(1, 1) / cells << '\n';
        // The doors are priced per m² of facade without its windows.
        double facade = 0;
        for (int d = 0; d <= 3; ++d)
            facade += app->project().building.Kr_Wall(d, 0) - app->project().building.Kr_Window(d, 0);
        // Each step's own figures: the cost in kr of its measure's unit and area, the saving in kr a
        // year at the analysis's prices, the profitability in kr a year per kr.
        for (int s = 1; s <= a.AntalImplementeringar; ++s) {
            const int m = a.ValdÅtgärd(s);
            const TotalAnalysÅtgärdClass& x = *a.Åtgärder.at(m);
            const double floor = area;
            // The cells are priced on the area put up, sized on the electricity before them.
            const double cost =
                m == 1 ? 3000 * cells : m == 2 ? 20 * floor : m == 3 ? 10 * floor : m == 4 ? 5 * facade : -1;
            if (m == 1)
                std::cerr << area << " m2: the cells are priced for " << a.kostnad(s) / 3000 << " m2 of the "
                          << cells << " m2 added, ratio " << a.kostnad(s) / 3000 / cells << '\n';
            if (cost > 0) {
                EXPECT_NEAR(a.kostnad(s), cost, 1e-3 * cost) << x.Namn.toStdString();
                std::cerr << area << " m2: step " << s << " " << x.Namn.toStdString() << " cost " << a.kostnad(s)
                          << " kr, by hand " << cost << ", ratio " << a.kostnad(s) / cost << '\n';
            }
            const double saving = a.EnergiBesparing(1, s) * a.PrisEl + a.EnergiBesparing(2, s) * a.PrisVärme +
                                  a.EnergiBesparing(3, s) * a.PrisKyla;
            EXPECT_NEAR(a.Besparing(0, s), saving, 1e-3 * std::fabs(saving) + 0.01);
            EXPECT_NEAR(a.Lönsamhet(s), a.Besparing(0, s) / a.kostnad(s), 1e-4 * std::fabs(a.Lönsamhet(s)) + 1e-7);
            std::cerr << area << " m2: step " << s << " saving " << a.Besparing(0, s) << " kr/yr, by hand " << saving
                      << ", profitability " << a.Lönsamhet(s) << " kr/yr per kr, rate " << a.IntRänta(s) << " %/yr\n";
        }
        // The list's first round shows each measure's cost in kkr: the first step's measure at the cost of
        // that step. The cells are priced for all of their area at 3000 kr/m², so they come last.
        auto* list = control<QTableWidget>(w, "Resultatlista");
        ASSERT_GT(list->rowCount(), 5);
        EXPECT_EQ(list->item(1, 0)->text(), QStringLiteral("1"));
        EXPECT_EQ(a.ValdÅtgärd(a.AntalImplementeringar), 1);
        int first = -1;
        for (int r = 1; r <= 4; ++r)
            if (list->item(r, 0)->text() == QString::number(a.ValdÅtgärd(1)))
                first = r;
        ASSERT_GE(first, 1);
        EXPECT_EQ(list->item(first, 2)->text().toDouble(), std::round(a.kostnad(1) / 1000))
            << list->item(first, 2)->text().toStdString();
        const double cellsKkr = list->item(1, 2)->text().toDouble();
        EXPECT_NEAR(cellsKkr, 3000 * cells / 1000, 0.5 + 1e-3 * cellsKkr);
        // The package's investment is its steps' investments, the cells' among them at their full area.
        double invested = 0;
        for (int s = 1; s <= a.AntalImplementeringar; ++s)
            invested += a.kostnad(s);
        EXPECT_NEAR(a.TotalInvestering, invested, 1e-3 * invested);
        if (area == 2400.0f) {
            EXPECT_LE(w.frameGeometry().width(), 1366);
            EXPECT_LE(w.frameGeometry().height(), 768);
            // The run's own texts (the progress line, the summary, the rows) are in the language it
            // ran in: each language gets a run of its own.
            for (const char* file : {"English.cod", "Svenska.cod"}) {
                QString name = QString::fromLatin1(file);
                app->settings().Language().SetLanguage(name);
                SetFormLanguageTexts(w, app->settings().Language());
                control<QPushButton>(w, "AutoAnalyse_0")->click();
                w.waitForRun();
                EXPECT_EQ(w.My_TotalAnalysVärde().AntalImplementeringar, 4);
                testing::SaveScreenshot(w, QStringLiteral("total_analysis_supply_%1").arg(name.left(2)));
            }
        }
        // The measure editor, on the project calculated as it is, prices the cells on the same area.
        app->calculate();
        control<QListWidget>(w, "MeasureList")->setCurrentRow(0);
        control<QPushButton>(w, "Edit")->click();
        ASSERT_NE(w.measureEditor(), nullptr);
        const QString label = control<QLabel>(*w.measureEditor(), "ÅKostnadLabel")->text();
        const QRegularExpressionMatch priced = QRegularExpression(QStringLiteral("= ([-0-9.,]+) k(?:kr|SEK) \\(([0-9]+)m²\\)")).match(label);
        ASSERT_TRUE(priced.hasMatch()) << label.toStdString();
        EXPECT_NEAR(TotalAnalysÅtgärdClass::NumValueH(priced.captured(1)), 3 * cells, 0.05 + 1e-3 * 3 * cells)
            << label.toStdString();
        std::cerr << area << " m2: the editor prices the cells at " << label.toStdString() << ", the analysis "
                  << a.kostnad(a.AntalImplementeringar) / 1000 << " kkr\n";
        w.measureEditor()->reject();
        done.emplace(area, a);
        control<QPushButton>(w, "Cancel")->click();
    }
    const TotalAnalysClass& small = done.at(600.0f);
    const TotalAnalysClass& large = done.at(2400.0f);
    ASSERT_EQ(small.AntalImplementeringar, large.AntalImplementeringar);
    for (int s = 0; s <= small.AntalImplementeringar; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(small.ValdÅtgärd(s), large.ValdÅtgärd(s));
        for (int e = 0; e <= 3; ++e) {
            const double a = small.EnergiResult(e, s) / 600, b = large.EnergiResult(e, s) / 2400;
            EXPECT_NEAR(a, b, 2e-3 * std::fabs(a) + 1e-4) << "kind " << e;  // kWh/m² of floor
        }
        EXPECT_NEAR(large.kostnad(s), 4 * small.kostnad(s), 2e-3 * large.kostnad(s) + 0.01);
        EXPECT_NEAR(large.Besparing(0, s), 4 * small.Besparing(0, s), 3e-3 * std::fabs(large.Besparing(0, s)) + 0.01);
        EXPECT_NEAR(large.Lönsamhet(s), small.Lönsamhet(s), 3e-3 * std::fabs(small.Lönsamhet(s)) + 1e-6);
        EXPECT_NEAR(large.IntRänta(s), small.IntRänta(s), 0.05);
        EXPECT_NEAR(large.KostnadTot(s), 4 * small.KostnadTot(s), 2e-3 * large.KostnadTot(s) + 0.01);
        EXPECT_NEAR(large.IntRäntaTot(s), small.IntRäntaTot(s), 0.05);
        std::cerr << "step " << s << ": energy " << small.EnergiResult(0, s) / 600 << " and "
                  << large.EnergiResult(0, s) / 2400 << " kWh/m2, cost ratio " << large.kostnad(s) / small.kostnad(s)
                  << ", saving ratio " << large.Besparing(0, s) / small.Besparing(0, s) << ", profitability "
                  << small.Lönsamhet(s) << " and " << large.Lönsamhet(s) << ", package rate " << small.IntRäntaTot(s)
                  << " and " << large.IntRäntaTot(s) << " %/yr\n";
    }
    EXPECT_NEAR(large.SolarAreaUse(1, 1), 4 * small.SolarAreaUse(1, 1), 2e-3 * large.SolarAreaUse(1, 1));
}

// A combination of more facade insulation (50 kr/m² of floor) and a better roof (40 kr/m²) and a tighter
// building (30 kr/m²): the result window's row of the whole package costs what its step rows cost,
// 120 kr/m² of floor, the combination priced for both of its members. At 600 and 2400 m².
TEST_F(TotalFiguresWiring, ThePackageRowCostsWhatItsStepsCostWithACombinationAmongThem)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(newOffice(area));
        ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, area);
        testing::SetOfficeMeasures(analysis(), {{2, 5, "100", "*", "Tilläggsisolering", 50, 3, 2},
                                                {4, 5, "200", "*", "Takisolering", 40, 3, 2},
                                                {16, 4, "40", "", "Tätning", 30, 3, 2}});
        analysis().Åtgärd(1).KombinationsIndex = 1;
        analysis().Åtgärd(2).KombinationsIndex = 1;
        analysis().Gruppnamn(2, 1) = QStringLiteral("Klimatskal");
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        ASSERT_TRUE(w.isVisible());
        control<QPushButton>(w, "AutoAnalyse_0")->click();
        w.waitForRun();
        const TotalAnalysClass& a = w.My_TotalAnalysVärde();
        ASSERT_EQ(a.AntalImplementeringar, 2) << prompt.messages().join(u'|').toStdString();
        // By hand: the combination's step costs 90 kr/m² of floor, the tightening's 30 kr/m².
        double steps = 0;
        for (int s = 1; s <= 2; ++s) {
            const bool combination = a.ValdÅtgärd(s) != 3;
            const double cost = (combination ? 90.0 : 30.0) * area;
            EXPECT_NEAR(a.kostnad(s), cost, 1e-3 * cost) << s;
            steps += a.kostnad(s);
        }
        const double package = 120.0 * area;  // kr for the building
        EXPECT_NEAR(steps, package, 1e-3 * package);
        EXPECT_NEAR(a.TotalInvestering, package, 1e-3 * package);
        TotalAnalysResultat* result = app->totalAnalysisResult();
        ASSERT_NE(result, nullptr);
        auto* table = control<QTableWidget>(*result, "CList_0");
        const int last = table->rowCount() - 1;
        ASSERT_EQ(last, 4);  // without measures, two steps, the stars and the package
        EXPECT_TRUE(table->item(last, 0)->text().startsWith(app->settings().Language().Strings(4778)))
            << table->item(last, 0)->text().toStdString();
        EXPECT_EQ(table->item(last, 1)->text(), GetRough(float(package / 1000)));  // kkr
        std::cerr << area << " m2: package " << table->item(last, 1)->text().toStdString() << " kkr, steps "
                  << table->item(1, 1)->text().toStdString() << " + " << table->item(2, 1)->text().toStdString()
                  << " kkr, by hand " << package / 1000 << " kkr\n";
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

// A solar-cell measure sized by its share of the electricity (10 %, 3000 kr per m² of cells) that the
// analysis leaves out (its rate is below the 1000 % asked for) is priced in the result window's second
// table on the year of the last calculation, as the measure editor prices it: 10 % of the year's
// electricity at 100 kWh per m² of cells a year. At 600 and 2400 m² of floor.
TEST_F(TotalFiguresWiring, AMeasureLeftOutIsPricedInTheResultWindowOnTheLastCalculation)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(newOffice(area));
        choose("MNU_recalc");
        testing::SetOfficeMeasures(analysis(), {{14, 2, "10", "", "Solceller", 3000, 10, 2}});
        analysis().LägstaLönsamhetInd = 1000;
        const ResultatClass& year = app->resultSets().CalcResult;
        // Wh per m² of floor, the building's kWh, m² of cells, kkr.
        const double electricity = double(year.ElTotal()->Ene(1)) + double(year.ElTotal()->Ene(2));
        const double cells = 0.10 * electricity * area / 1000.0 / 100.0;
        const double kkr = 3000.0 * cells / 1000.0;
        ASSERT_GT(kkr, 1.0);
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        ASSERT_TRUE(w.isVisible());
        control<QPushButton>(w, "AutoAnalyse_0")->click();
        w.waitForRun();
        EXPECT_EQ(w.My_TotalAnalysVärde().AntalImplementeringar, 0) << prompt.messages().join(u'|').toStdString();
        TotalAnalysResultat* result = app->totalAnalysisResult();
        ASSERT_NE(result, nullptr);
        auto* table = control<QTableWidget>(*result, "CList_14");
        ASSERT_GE(table->rowCount(), 1);
        int row = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0) && table->item(r, 0)->text().contains(QStringLiteral("Solceller")))
                row = r;
        ASSERT_GE(row, 0);
        EXPECT_EQ(table->item(row, 1)->text(), GetRough(float(kkr)));
        std::cerr << area << " m2: cells " << cells << " m2, left-out row " << table->item(row, 1)->text().toStdString()
                  << " kkr, by hand " << kkr << " kkr\n";
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

// With "Använd samma värden i alla menyer i programmet" ticked in Ekonomi > Priser, the analysis is
// priced at the central prices, not its own (0.8, 1 and 1 kr/kWh of a new analysis): its price panel
// shows them locked and every saving is the step's energies times them. At 600 and 2400 m².
TEST_F(TotalFiguresWiring, SharedCentralPricesPriceTheAnalysis)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(newOffice(area));
        testing::SetOfficeMeasures(analysis(), {{7, 4, "30", "", "Belysning", 20, 3, 2}, {16, 4, "40", "", "Tätning", 10, 3, 2}});
        ASSERT_FLOAT_EQ(analysis().PrisVärme, 0.8f);
        ProgramSettings& s = app->settings();
        s.CostSame = 1;
        s.EnergyCostHeat = 0.6f;
        s.EnergyCostElectr = 1.4f;
        s.EnergyCostCool = 1.1f;
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        ASSERT_TRUE(w.isVisible());
        w.findChild<QAction*>(QStringLiteral("MNUPriser"))->trigger();
        for (int i = 0; i < 3; ++i) {
            QLineEdit* price = control<QLineEdit>(w, QStringLiteral("ManuellIndata_%1").arg(i));
            const float central[3] = {0.6f, 1.4f, 1.1f};
            EXPECT_EQ(price->text(), PlainText(DynamicValue(central[i]))) << i;
            EXPECT_FALSE(price->isEnabled()) << i;
            EXPECT_FALSE(control<QCheckBox>(w, QStringLiteral("UsePrice1_%1").arg(i))->isEnabled()) << i;
        }
        control<QPushButton>(w, QStringLiteral("PriceOk"))->click();
        EXPECT_EQ(w.My_TotalAnalysVärde().PrisVärmeVal, 0);  // the analysis's own kind stays
        control<QPushButton>(w, "AutoAnalyse_0")->click();
        w.waitForRun();
        const TotalAnalysClass& a = w.My_TotalAnalysVärde();
        ASSERT_GE(a.AntalImplementeringar, 1) << prompt.messages().join(u'|').toStdString();
        for (int st = 1; st <= a.AntalImplementeringar; ++st) {
            const double saving = a.EnergiBesparing(1, st) * 1.4f + a.EnergiBesparing(2, st) * 0.6f +
                                  a.EnergiBesparing(3, st) * 1.1f;
            EXPECT_NEAR(a.Besparing(0, st), saving, 1e-3 * std::fabs(saving) + 0.01) << st;
            std::cerr << area << " m2: step " << st << " saving " << a.Besparing(0, st)
                      << " kr/yr at the central prices, by hand " << saving << ", ratio " << a.Besparing(0, st) / saving
                      << '\n';
        }
        // Cleared again: the panel's prices are the analysis's to type.
        s.CostSame = 0;
        w.findChild<QAction*>(QStringLiteral("MNUPriser"))->trigger();
        EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("ManuellIndata_0"))->isEnabled());
        EXPECT_TRUE(control<QCheckBox>(w, QStringLiteral("UsePrice1_0"))->isEnabled());
        control<QPushButton>(w, QStringLiteral("PriceCancel"))->click();
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

}  // namespace
}  // namespace kr7
