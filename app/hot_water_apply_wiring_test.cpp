// The hot-water window as a user applies it, in Swedish and in English, on the office of the File menu at
// 600 and 2400 m² of floor: opened from the Building menu, a new yearly energy typed and then dropped by
// Cancel and by the close box leaves the project and the results as they were; typed again and taken
// by OK it is stored per m² of floor, and the calculation that OK starts books it, checked by hand in
// kWh per m² of floor and year, in the results and in the results window's table. Opened a second time
// the window shows what the project now holds, and a yearly energy typed for the whole building in MWh
// is stored as its share per m² of floor.
#include "app/wiring_fixture.h"

#include "app/test_function_form.h"
#include "core/testing/locale_numbers.h"
#include "input/hotwater/hot_water_ii_form.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "project/services/project_scale.h"
#include "results/figures/number_table_view.h"
#include "results/window/res.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace kr7 {
namespace {

struct Walk {
    const char* languageFile;
    double area;  // m² of floor
};

double ShownFigure(QString text)
{
    text.remove(u' ');
    return kr7::testing::ShownNumber(text);
}

class HotWaterApply : public testing::WiredProgram, public ::testing::WithParamInterface<Walk> {
protected:
    // The hot-water window of the Building menu, `act` run in it while it shows; `close` then ends it
    // (its Cancel, its close box or its OK).
    void inHotWaterWindow(const std::function<void(QDialog&)>& act, const std::function<void(QDialog&)>& close)
    {
        inWindow(QStringLiteral("HotWater"), [this] { choose("MNUQtvv"); }, act, close);
    }
    // The modal window `name` that `open` shows, `act` run in it, then ended by `close`.
    void inWindow(const QString& name, const std::function<void()>& open, const std::function<void(QDialog&)>& act,
                  const std::function<void(QDialog&)>& close)
    {
        bool shown = false;
        QTimer::singleShot(0, qApp, [&] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            ASSERT_EQ(w->objectName(), name);
            shown = true;
            // Titled in the chosen language.
            EXPECT_EQ(w->windowTitle(), app->settings().Language().Strings(2775));
            act(*w);
            close(*w);
            EXPECT_FALSE(w->isVisible());
        });
        open();
        EXPECT_TRUE(shown) << name.toStdString();
    }
    // The yearly energy typed into the window, its Auto box cleared.
    static void typeEnergy(QDialog& w, const QString& text)
    {
        auto* automatic = control<QCheckBox>(w, QStringLiteral("Tvvenergic"));
        if (automatic->isChecked())
            automatic->click();
        control<QLineEdit>(w, QStringLiteral("TvvenergiT"))->setText(text);
    }
    // The hot-water energy of the last calculation, kWh per m² of floor and year (the results hold Wh/m²).
    double bookedKWhPerM2() const { return app->resultSets().CalcResult.HotWater()->Ene(0) / 1000.0; }
    // The same figure as the results window's energy table shows it in kWh/m² and year.
    double tableKWhPerM2()
    {
        Res& res = app->resultsWindow();
        res.resize(1300, 700);
        ProgramSettings& s = app->settings();
        s.StaplesPropESort = 1;  // kWh/m², year
        s.StaplesPropShowInternalElec = 1;
        res.ViewEnergyStapleSelect_Click();
        EXPECT_NE(res.numberTable(), nullptr);
        return res.numberTable() ? ShownFigure(res.numberTable()->cell("Restot_E", 2)->text()) : -1;
    }
};

class HotWaterApplyOnce : public testing::WiredProgram {};

TEST_P(HotWaterApply, CancelAndTheCloseBoxKeepTheProjectOkStoresAndTheCalculationBooksIt)
{
    const Walk walk = GetParam();
    QString language = QString::fromUtf8(walk.languageFile);
    ASSERT_EQ(app->settings().Language().SetLanguage(language), 2);
    choose("MNUFile_new1");
    ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, 600.0f);
    if (walk.area != 600.0) {
        ASSERT_TRUE(ScaleProject(app->project(), walk.area / 600.0));
    }
    app->project().HotWater.Menu = 0;
    const QVV_Class& use = app->project().QVV;
    const float before = use.Ene(0);
    app->calculate();
    const double bookedBefore = bookedKWhPerM2();
    EXPECT_NEAR(bookedBefore / before, 1.0, 1e-6);
    const int decimals = app->settings().ResDecimals;
    const double shownTolerance = 0.5 * std::pow(10.0, -decimals) + 1e-6;

    // A new yearly energy, dropped by Cancel and then by the close box.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        inHotWaterWindow([](QDialog& w) { typeEnergy(w, QStringLiteral("24")); },
                         [closeBox](QDialog& w) {
                             if (closeBox)
                                 w.close();
                             else
                                 control<QPushButton>(w, QStringLiteral("cancel"))->click();
                         });
        EXPECT_EQ(use.Ene(0), before);
        EXPECT_EQ(app->project().HotWater.Menu, 0);
        EXPECT_NEAR(bookedKWhPerM2(), bookedBefore, 1e-9);  // no calculation ran
    }

    // Typed again and taken by OK: 24 kWh/m² a year, 10 of the 24 hours' share in the day part.
    inHotWaterWindow(
        [&](QDialog& w) {
            // The window shows what the project holds, not the dropped value.
            EXPECT_NEAR(ShownFigure(control<QLineEdit>(w, QStringLiteral("TvvenergiT"))->text()), before, 0.005);
            typeEnergy(w, QStringLiteral("24"));
        },
        [](QDialog& w) { control<QPushButton>(w, QStringLiteral("OK_0"))->click(); });
    EXPECT_FLOAT_EQ(use.Ene(0), 24.0f);
    EXPECT_FLOAT_EQ(use.Ene(1), 10.0f);
    EXPECT_FLOAT_EQ(use.Ene(2), 14.0f);
    EXPECT_EQ(use.Tvvenergic, 0);
    // OK ran the calculation: the results book 24 kWh per m² of floor and year, split by the day share.
    const double hand = 24.0;
    EXPECT_NEAR(bookedKWhPerM2() / hand, 1.0, 1e-6);
    const double dayHand = hand * use.ford / 100;
    EXPECT_NEAR(app->resultSets().CalcResult.HotWater()->Ene(1) / 1000.0 / dayHand, 1.0, 1e-5);
    const double table = tableKWhPerM2();
    EXPECT_NEAR(table, hand, shownTolerance);
    std::printf("%s %g m2: hot water before %.3f kWh/m2,year; after OK booked %.4f, table %.2f, by hand %.2f, ratio %.6f\n",
                walk.languageFile, walk.area, bookedBefore, bookedKWhPerM2(), table, hand, bookedKWhPerM2() / hand);

    // Opened a second time: the window shows the stored 24; the whole building's 18 MWh a year by OK.
    const double perM2 = 18.0 * 1000 / walk.area;
    inHotWaterWindow(
        [&](QDialog& w) {
            EXPECT_FALSE(control<QCheckBox>(w, QStringLiteral("Tvvenergic"))->isChecked());
            EXPECT_DOUBLE_EQ(ShownFigure(control<QLineEdit>(w, QStringLiteral("TvvenergiT"))->text()), 24.0);
            control<QRadioButton>(w, QStringLiteral("sorv_1"))->click();
            // 24 kWh/m² on the whole floor, in MWh with two decimals.
            EXPECT_NEAR(ShownFigure(control<QLineEdit>(w, QStringLiteral("TvvenergiT"))->text()), 24 * walk.area / 1000, 0.005);
            typeEnergy(w, QStringLiteral("18"));
        },
        [](QDialog& w) { control<QPushButton>(w, QStringLiteral("OK_0"))->click(); });
    EXPECT_NEAR(use.Ene(0) / perM2, 1.0, 1e-6);
    EXPECT_NE(use.sorv, 0);
    EXPECT_NEAR(bookedKWhPerM2() / perM2, 1.0, 1e-6);
    EXPECT_NEAR(tableKWhPerM2(), perM2, shownTolerance);
    std::printf("%s %g m2: 18 MWh,year for the building booked %.4f kWh/m2,year, by hand %.4f, ratio %.6f\n",
                walk.languageFile, walk.area, bookedKWhPerM2(), perM2, bookedKWhPerM2() / perM2);

    // And the window opens on it in the building's unit; Cancel keeps it.
    inHotWaterWindow(
        [&](QDialog& w) {
            EXPECT_TRUE(control<QRadioButton>(w, QStringLiteral("sorv_1"))->isChecked());
            EXPECT_NEAR(ShownFigure(control<QLineEdit>(w, QStringLiteral("TvvenergiT"))->text()), 18.0, 0.005);
        },
        [](QDialog& w) { control<QPushButton>(w, QStringLiteral("cancel"))->click(); });
    EXPECT_NEAR(use.Ene(0) / perM2, 1.0, 1e-6);
}

// The normalised window of the launcher and the detailed window of the Building menu the same way: a
// value changed and dropped by Cancel and by the close box, then taken by OK, twice.
TEST_P(HotWaterApply, TheNormalisedAndTheDetailedWindowsStoreOnlyOnOk)
{
    const Walk walk = GetParam();
    QString language = QString::fromUtf8(walk.languageFile);
    ASSERT_EQ(app->settings().Language().SetLanguage(language), 2);
    choose("MNUFile_new1");
    HotWater_Class& system = app->project().HotWater;
    struct Window {
        const char* name;
        const char* box;
        const char* cancel;
        const char* ok;
        std::function<void()> open;
        std::function<float()> stored;
    };
    const Window windows[] = {
        {"HotWater_BEN", "HeatBalance", "Cancel", "Ok_0",
         [this] { app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_26"))->click(); },
         [&system] { return system.HeatBalance; }},
        {"HotWater_II_Form", "HotWatertemp", "Cancel", "Ok",
         [this, &system] {
             system.Menu = 1;  // the detailed model in force: the menu entry opens the detailed window
             choose("MNUQtvv");
         },
         [&system] { return system.HotWatertemp; }},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        const QString name = QString::fromUtf8(window.name);
        for (const float typed : {37.0f, 41.0f}) {
            const float before = window.stored();
            ASSERT_NE(before, typed);
            for (const bool closeBox : {false, true}) {
                inWindow(name, window.open,
                         [&](QDialog& w) {
                             control<QLineEdit>(w, QString::fromUtf8(window.box))->setText(QString::number(typed));
                         },
                         [&](QDialog& w) {
                             if (closeBox)
                                 w.close();
                             else
                                 control<QPushButton>(w, QString::fromUtf8(window.cancel))->click();
                         });
                EXPECT_EQ(window.stored(), before) << closeBox;
            }
            inWindow(name, window.open,
                     [&](QDialog& w) {
                         // Shown as the project holds it, then changed.
                         auto* box = control<QLineEdit>(w, QString::fromUtf8(window.box));
                         EXPECT_DOUBLE_EQ(ShownFigure(box->text()), before);
                         box->setText(QString::number(typed));
                     },
                     [&](QDialog& w) { control<QPushButton>(w, QString::fromUtf8(window.ok))->click(); });
            EXPECT_EQ(window.stored(), typed);
        }
    }
}

// The apartments typed into the building data of a dwelling reach the detailed hot-water window: its
// sizing tip starts from them and its calculation sizes the probable flow by them. 8 apartments lie
// between 5 (0.25 l/s) and 10 (0.31 l/s): 0.25 + 3/5 × 0.06 = 0.286 l/s, 17 l/minute.
TEST_F(HotWaterApplyOnce, TheDetailedWindowSizesADwellingByTheApartmentsOfTheBuildingData)
{
    app->project().kr.Kr_Byggnad_Typ(0) = 2;  // "Bostad"
    choose("MNU_buildingadministation");
    QWidget* building = visibleWindowNamed("Byggnad");
    ASSERT_NE(building, nullptr);
    control<QLineEdit>(*building, QStringLiteral("AntLgt"))->setText(QStringLiteral("8"));
    control<QPushButton>(*building, QStringLiteral("ok"))->click();
    ASSERT_EQ(app->project().kr.Kr_Byggnad_Typ(1), 8);
    app->project().HotWater.Menu = 1;
    const double hand = (3 * 0.31 + 2 * 0.25) / 5;
    QString tip;
    float apartments = 0, flow = 0, areaPerApartment = 0;
    bool shown = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), QStringLiteral("HotWater_II_Form"));
        shown = true;
        control<QPushButton>(*w, QStringLiteral("Help1Command"))->click();
        EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("Help1_AntLäg"))->text(), QStringLiteral("8"));
        tip = control<QLabel>(*w, QStringLiteral("Help1_Tips"))->text();
        // The window's calculation of its working copy.
        const HotWater_Class& copy = static_cast<HotWater_II_Form*>(w)->workingCopy();
        apartments = copy.DesignApartments;
        flow = copy.ProbableFlow;
        areaPerApartment = copy.AreaPerApartment;
        control<QPushButton>(*w, QStringLiteral("Help1_Klar"))->click();
        control<QPushButton>(*w, QStringLiteral("Ok"))->click();
    });
    choose("MNUQtvv");
    ASSERT_TRUE(shown);
    EXPECT_EQ(tip, app->settings().Language().Strings(8876).arg(QStringLiteral("8"), QStringLiteral("17")));
    EXPECT_EQ(apartments, 8.0f);
    EXPECT_NEAR(flow / hand, 1.0, 1e-5);
    EXPECT_NEAR(areaPerApartment, app->project().building.Kr_Totalyta / 8.0, 1e-3);
    std::printf("8 apartments: probable flow %.4f l/s, by hand %.4f, ratio %.6f\n", double(flow), hand, flow / hand);
}

// A building with no floor area (the building-data window's area cleared) stores the hot-water window's
// per-m² figures on OK and calculates; only figures for the whole building, which cannot be shared out
// over no floor, are refused with the window left open and the project as it was.
TEST_F(HotWaterApplyOnce, WithNoFloorAreaPerSquareMetreFiguresAreStoredAndWholeBuildingFiguresRefused)
{
    choose("MNUFile_new1");
    ProjectModel& project = app->project();
    project.building.Kr_Totalyta = 0;
    project.HotWater.Menu = 0;
    project.HotWater.HeatBalance = 0;
    const Language& texts = app->settings().Language();
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole);
        prompt.clear();
        bool shown = false, open = false;
        QTimer::singleShot(0, qApp, [&] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            ASSERT_EQ(w->objectName(), QStringLiteral("HotWater"));
            shown = true;
            auto* unit = control<QRadioButton>(*w, whole ? QStringLiteral("sorv_1") : QStringLiteral("sorv_0"));
            if (!unit->isChecked())
                unit->click();
            control<QLineEdit>(*w, QStringLiteral("HeatBalance"))->setText(QStringLiteral("77"));
            control<QPushButton>(*w, QStringLiteral("OK_0"))->click();
            open = w->isVisible();
            if (open)
                control<QPushButton>(*w, QStringLiteral("cancel"))->click();
        });
        choose("MNUQtvv");
        ASSERT_TRUE(shown);
        EXPECT_EQ(open, whole);
        EXPECT_EQ(project.HotWater.HeatBalance, whole ? 0.0f : 77.0f);
        EXPECT_EQ(prompt.showed(texts.Strings(8789)), whole);
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFloorAreas, HotWaterApply,
                         ::testing::Values(Walk{"Svenska.cod", 600}, Walk{"Svenska.cod", 2400}, Walk{"English.cod", 600},
                                           Walk{"English.cod", 2400}),
                         [](const auto& info) {
                             return std::string(QByteArray(info.param.languageFile).startsWith("Svenska") ? "Swedish" : "English") +
                                    std::to_string(int(info.param.area));
                         });

}  // namespace
}  // namespace kr7
