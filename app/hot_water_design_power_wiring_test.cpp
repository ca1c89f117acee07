// The hot-water design power of the office of the File menu, tried as a new user would at 600 and
// 2400 m² of floor: the hot-water window opened from the Building menu shows the sizing chain of the
// office's method, unticking an Auto box changes no figure, and the results window's power table, its
// power bars and the text export of the input data carry the same design power, checked against a hand
// calculation; the smaller office in Swedish, the larger in English.
#include "app/wiring_fixture.h"

#include "core/settings/adress.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "output/charts/bar_chart.h"
#include "input/type_buildings/easy_input.h"
#include "output/export/input_data_window.h"
#include "project/services/project_scale.h"
#include "results/figures/number_table_view.h"
#include "results/window/res.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace kr7 {
namespace {

// The office sizes by the method for offices: qm 0.2 l/s, Qm 0.2 l/s a tapping point, a 3.1, Fi 0.015;
// one tapping point per 80 m², water heated from 10 to 55 °C with ρ·cp 4.18 kJ/l·K.
struct Hand {
    double taps, normFlow, probableFlow, powerPerM2;
};
Hand ByHand(double area)
{
    Hand h;
    h.taps = std::nearbyint(area / 80);  // 7.5 goes to the even 8
    h.normFlow = h.taps * 0.2;
    const double q = (h.normFlow - 0.2) * 0.015 + 0.2 + 3.1 * std::sqrt(0.2 * 0.015) * std::sqrt(h.normFlow - 0.2);
    h.probableFlow = std::round(q * 1000) / 1000;                                // shown with three decimals
    h.powerPerM2 = std::round(h.probableFlow * 45 * 4.18 / area * 1000 * 100) / 100;  // kW → W/m², two decimals
    return h;
}

double Number(QString text)
{
    text.remove(u' ');
    return kr7::testing::ShownNumber(text);
}

class HotWaterDesignPower : public testing::WiredProgram {
protected:
    // Opens the hot-water window from its menu entry and runs `act` in it, then closes it with Cancel.
    void inHotWaterWindow(const std::function<void(QDialog&)>& act) { inModalWindow<QDialog>("MNUQtvv", act, "HotWater"); }
    template <typename T = QLabel>
    static T* at(QWidget& w, const char* name) { return control<T>(w, QString::fromUtf8(name)); }
};

TEST_F(HotWaterDesignPower, TheWindowTheResultsAndTheExportShowOneDesignPowerAtEveryFloorArea)
{
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        // The smaller office in Swedish, the larger in English.
        QString language = area == 600.0 ? QStringLiteral("Svenska.cod") : QStringLiteral("English.cod");
        ASSERT_EQ(app->settings().Language().SetLanguage(language), 2);
        if (area != 600.0)
            prompt.answer(Answer::No);  // the smaller office is not saved
        choose("MNUFile_new1");
        ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, 600.0f);
        if (area != 600.0) {
            ASSERT_TRUE(ScaleProject(app->project(), area / 600.0));
        }
        const Hand h = ByHand(area);
        app->project().HotWater.Menu = 0;

        // The window on opening: every field on Auto, the chain of the office's method.
        inHotWaterWindow([&](QDialog& w) {
            EXPECT_TRUE(at<QCheckBox>(w, "QtvvPowc")->isChecked());
            EXPECT_DOUBLE_EQ(Number(at(w, "LagenhL")->text()), h.taps);
            EXPECT_DOUBLE_EQ(Number(at(w, "NormflperL")->text()), 0.2);
            EXPECT_NEAR(Number(at(w, "NormflL")->text()), h.normFlow, 0.051);  // shown with one decimal
            EXPECT_DOUBLE_EQ(Number(at(w, "sannoflL")->text()), h.probableFlow);
            const double shown = Number(at(w, "QtvvPowL")->text());
            EXPECT_NEAR(shown, h.powerPerM2, 1e-9);
            EXPECT_EQ(at(w, "sort_2")->text(), QStringLiteral("W/m²"));
            std::printf("%g m2: the window's design power %.2f W/m2, by hand %.2f, ratio %.6f\n", area, shown,
                        h.powerPerM2, shown / h.powerPerM2);
            // Unticking Auto with no value changed keeps every figure.
            for (const char* box : {"NormflperC", "Normflc", "sannoflc", "QtvvPowc"})
                at<QCheckBox>(w, box)->click();
            EXPECT_DOUBLE_EQ(Number(at<QLineEdit>(w, "NormflperT")->text()), 0.2);
            EXPECT_DOUBLE_EQ(Number(at<QLineEdit>(w, "sannoflT")->text()), h.probableFlow);
            EXPECT_NEAR(Number(at<QLineEdit>(w, "QtvvPowT")->text()), h.powerPerM2, 1e-9);
        });

        // The calculation takes the same design power, W/m² of floor in both day parts.
        app->calculate();
        const ResultatClass& year = app->resultSets().CalcResult;
        for (int p = 0; p <= 2; ++p)
            EXPECT_NEAR(year.HotWater()->Eff(p) / h.powerPerM2, 1.0, 1e-6) << p;
        std::printf("%g m2: the run's hot-water power %.2f W/m2 (%.2f kW), by hand %.2f W/m2, ratio %.6f\n", area,
                    double(year.HotWater()->Eff(0)), year.HotWater()->Eff(0) * area / 1000, h.powerPerM2,
                    year.HotWater()->Eff(0) / h.powerPerM2);

        // The results window's power table (W/m², then kW for the building) and its power bars.
        Res& res = app->resultsWindow();
        res.resize(1300, 700);
        ProgramSettings& s = app->settings();
        s.StaplesPropPSort = 0;
        s.UsePowerCost = 0;
        s.StaplesPropShowInternalElec = 1;
        res.ViewPowerStapleSelect_Click();
        ASSERT_NE(res.numberTable(), nullptr);
        const double tableWm2 = Number(res.numberTable()->cell("Restot_E", 2)->text());
        EXPECT_NEAR(tableWm2, h.powerPerM2, 0.5 * std::pow(10.0, -s.ResDecimals) + 1e-6);
        double heat = 0;
        for (int p = 1; p <= 2; ++p)
            heat = std::max(heat, double(year.HeatRad()->Eff(p)) + year.HeatBatt()->Eff(p) + h.powerPerM2);
        const charts::BarChartSpec& bars = res.chartEP().spec();
        ASSERT_EQ(bars.series.size(), 7u);
        ASSERT_FALSE(bars.series[5].values.empty());
        const double barHeat = bars.series[5].values.back();
        EXPECT_NEAR(barHeat / heat, 1.0, 1e-5);
        std::printf("%g m2: the power bars' heat %.2f W/m2, by hand %.2f (hot water %.2f), ratio %.6f\n", area, barHeat,
                    heat, h.powerPerM2, barHeat / heat);
        s.StaplesPropPSort = 3;  // kW for the whole building
        res.ViewPowerStapleSelect_Click();
        const double tableKW = Number(res.numberTable()->cell("Restot_E", 2)->text());
        EXPECT_NEAR(tableKW, h.powerPerM2 * area / 1000, 0.5 * std::pow(10.0, -s.ResDecimals) + 1e-3);
        std::printf("%g m2: the power table's hot water %.2f kW, by hand %.3f kW, ratio %.5f\n", area, tableKW,
                    h.powerPerM2 * area / 1000, tableKW / (h.powerPerM2 * area / 1000));
        s.StaplesPropPSort = 0;

        // The text export of the input data: the flows and the power of the chain.
        choose("MNUFileExportIndata");
        Exportf* x = app->inputExport().window();
        ASSERT_TRUE(x && x->isVisible());
        control<QRadioButton>(*x, QStringLiteral("POption_1"))->setChecked(true);
        control<QRadioButton>(*x, QStringLiteral("KOption_1"))->setChecked(true);
        control<QRadioButton>(*x, QStringLiteral("IVOption_3"))->setChecked(true);
        control<QRadioButton>(*x, QStringLiteral("KHOption_1"))->setChecked(true);
        control<QCheckBox>(*x, QStringLiteral("TVVOption"))->setChecked(true);
        control<QPushButton>(*x, QStringLiteral("Minne"))->click();
        const QString text = QApplication::clipboard()->text();
        const Texts& t = app->settings().Language();
        // A line of the office's chain: the quantity's label, its Auto flag (1), a TAB and the figure.
        const auto line = [&](int label) {
            for (const QString& l : text.split(QStringLiteral("\r\n")))
                if (l.startsWith(t.Strings(label) + QStringLiteral("1\t")))
                    return l;
            return QString();
        };
        EXPECT_TRUE(line(979).endsWith(QStringLiteral("\t") + kr7::testing::InLocale(QString::number(h.normFlow)) + QStringLiteral("l/s")))
            << line(979).toStdString();
        EXPECT_TRUE(line(980).endsWith(QStringLiteral("\t") + kr7::testing::InLocale(QString::number(h.probableFlow)) + QStringLiteral("l/s")))
            << line(980).toStdString();
        EXPECT_TRUE(line(981).endsWith(QStringLiteral("\t") + kr7::testing::InLocale(QString::number(h.powerPerM2)) + QStringLiteral("W/m²")))
            << line(981).toStdString();
        std::printf("%g m2: exported '%s'\n", area, qPrintable(line(981)));
        control<QPushButton>(*x, QStringLiteral("cancel"))->click();
    }
}

// A run takes the hot water from the use profile even where the project holds the detailed model as the
// one in force, and leaves that choice in the project: the office's profile at 25 kWh/m² a year, 40 % of
// it in the day part, gives 10 and 15 kWh/m² whatever the detailed model says (60 kWh/m² here), at 600
// and 2400 m²; the total heat is that of a run with the use profile chosen.
TEST_F(HotWaterDesignPower, ARunTakesTheUseProfileAndKeepsTheProjectsChoiceOfModel)
{
    bool first = true;
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        if (!first)
            prompt.answer(Answer::No);  // the smaller office is not saved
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
        hw.ConsumeSort = 1;  // kWh per m² and year
        hw.Consume = 60;
        hw.HeatBalance_inc = 1;
        hw.UA = 0;
        hw.DimEffekt = 30;  // kW
        ASSERT_EQ(hw.Menu, 1);

        app->calculate();
        const ResultatClass& year = app->resultSets().CalcResult;
        EXPECT_EQ(project.HotWater.Menu, 1);
        const double energy = 25000;  // Wh/m² a year
        EXPECT_NEAR(year.HotWater()->Ene(0) / energy, 1, 1e-5);
        EXPECT_NEAR(year.HotWater()->Ene(1) / (energy * 0.4), 1, 1e-5);
        EXPECT_NEAR(year.HotWater()->Ene(2) / (energy * 0.6), 1, 1e-5);
        const double total = year.TotalHeat()->Ene(0);
        const double power = year.HotWater()->Eff(1);
        std::printf("%g m2: a run with the detailed model chosen books %.2f kWh/m2 of hot water (hand 25, ratio "
                    "%.6f) in a total heat of %.2f kWh/m2\n",
                    area, year.HotWater()->Ene(0) / 1000, year.HotWater()->Ene(0) / energy, total / 1000);

        hw.Menu = 0;
        app->calculate();
        EXPECT_NEAR(year.HotWater()->Ene(0) / energy, 1, 1e-5);
        EXPECT_FLOAT_EQ(float(year.HotWater()->Eff(1)), float(power));
        EXPECT_NEAR(year.TotalHeat()->Ene(0) / total, 1, 1e-6);
    }
}

// The office started from the type-building quick start at its user's size, 20 × 10 m or 40 × 20 m on three
// storeys: with the design power on Auto the run sizes the hot water for the floor the project now has,
// as the hot-water window shows it, and not by the power per m² the office's file stored for its own
// floor (129 W/m², which at 2400 m² would book 309.6 kW where the office's tapping points need 130.9).
TEST_F(HotWaterDesignPower, AnOfficeStartedAtAnotherSizeSizesItsHotWaterForItsOwnFloor)
{
    const QString library = app->settings().Adress().DirName(QStringLiteral("TypeBuild"), prompt);
    const QString office = QDir(library).filePath(QStringLiteral("Kontor/Kontor.kr7"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(office).path()));
    ASSERT_TRUE(QFile::copy(kr7::testing::sourcePath(QStringLiteral("data/TypeBuildings/Kontor [Svenska].kr7")), office));
    struct Size {
        const char *length, *width;
        double area;
    };
    for (const Size size : {Size{"20", "10", 600.0}, Size{"40", "20", 2400.0}}) {
        SCOPED_TRACE(size.area);
        prompt.clear();
        prompt.answer(Answer::No);  // a project open before is not saved
        choose("MNUTypicalBuilding");
        EasyInput& start = app->typeBuildingStart();
        ASSERT_TRUE(start.isVisible());
        start.findChild<QLineEdit*>(QStringLiteral("I_BuildingLength"))->setText(QString::fromLatin1(size.length));
        start.findChild<QLineEdit*>(QStringLiteral("I_BuildingWidth"))->setText(QString::fromLatin1(size.width));
        start.findChild<QLineEdit*>(QStringLiteral("I_BuildingHeight"))->setText(QStringLiteral("3"));
        start.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        ASSERT_FALSE(start.isVisible());
        const ProjectModel& project = app->project();
        ASSERT_FLOAT_EQ(project.building.Kr_Totalyta, float(size.area));
        ASSERT_EQ(project.QVV.QtvvPowc, 1);
        ASSERT_EQ(project.HotWater.Menu, 0);

        const Hand h = ByHand(size.area);
        const ResultatClass& year = app->resultSets().CalcResult;
        for (int p = 0; p <= 2; ++p)
            EXPECT_NEAR(year.HotWater()->Eff(p) / h.powerPerM2, 1.0, 1e-6) << p;
        // The month results and the year slot of the month table carry the same power, and the month's
        // total heat power is never below it.
        for (int m = 0; m <= 12; ++m) {
            const ResultatClass& month = app->resultSets().MonthResults(1, std::int16_t(m));
            for (int p = 1; p <= 2; ++p) {
                EXPECT_NEAR(month.HotWater()->Eff(p) / h.powerPerM2, 1.0, 1e-6) << "month " << m << ", part " << p;
                if (m > 0) {
                    EXPECT_GE(month.TotalHeat()->Eff(p), h.powerPerM2 * (1 - 1e-6)) << "month " << m << ", part " << p;
                }
            }
        }
        inHotWaterWindow([&](QDialog& w) { EXPECT_NEAR(Number(at(w, "QtvvPowL")->text()), h.powerPerM2, 1e-9); });
        std::printf("%g m2 started from the quick start: the run's hot-water power %.2f W/m2 (%.2f kW), by hand %.2f "
                    "W/m2 (%.2f kW), ratio %.6f; the file's own %.2f W/m2 would give %.2f kW\n",
                    size.area, double(year.HotWater()->Eff(0)), year.HotWater()->Eff(0) * size.area / 1000,
                    h.powerPerM2, h.powerPerM2 * size.area / 1000, year.HotWater()->Eff(0) / h.powerPerM2,
                    double(project.QVV.Eff(1)), project.QVV.Eff(1) * size.area / 1000);
    }
}

// The quick start calculates the construction twice as its file holds it, and twice more at the user's
// size: the floor each run sees, 600 m² at 20 × 10 m on three storeys.
TEST_F(HotWaterDesignPower, TheQuickStartCalculatesTheConstructionBeforeAndAfterItTakesTheUsersSize)
{
    const QString library = app->settings().Adress().DirName(QStringLiteral("TypeBuild"), prompt);
    const QString office = QDir(library).filePath(QStringLiteral("Kontor/Kontor.kr7"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(office).path()));
    ASSERT_TRUE(QFile::copy(kr7::testing::sourcePath(QStringLiteral("data/TypeBuildings/Kontor [Svenska].kr7")), office));
    std::vector<float> walls;
    const auto calculate = app->mainModule().hooks.calculate;
    app->mainModule().hooks.calculate = [&] {
        walls.push_back(app->project().building.Kr_Wall(0, 0));
        calculate();
    };
    prompt.answer(Answer::No);
    choose("MNUTypicalBuilding");
    EasyInput& start = app->typeBuildingStart();
    start.findChild<QLineEdit*>(QStringLiteral("I_BuildingLength"))->setText(QStringLiteral("20"));
    start.findChild<QLineEdit*>(QStringLiteral("I_BuildingWidth"))->setText(QStringLiteral("10"));
    start.findChild<QLineEdit*>(QStringLiteral("I_BuildingHeight"))->setText(QStringLiteral("3"));
    walls.clear();
    start.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, 600.0f);
    const float scaled = app->project().building.Kr_Wall(0, 0);
    ASSERT_EQ(walls.size(), 4u);
    EXPECT_EQ(walls[0], walls[1]);
    EXPECT_NE(walls[1], scaled);
    EXPECT_EQ(walls[2], scaled);
    EXPECT_EQ(walls[3], scaled);
}

}  // namespace
}  // namespace kr7
