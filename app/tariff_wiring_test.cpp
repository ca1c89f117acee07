// The district-heating tariff from end to end: a unit billed by its tariff is billed by every
// calculation, and the tariff window opened from the results window changes the next bill.
#include "app/application.h"
#include "app/results_tariff_button.h"
#include "app/test_function_form.h"
#include "app/wiring_fixture.h"
#include "core/numbers/number_format.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "input/heatproduction/fjarrvarmetaxa.h"
#include "input/heatproduction/system_print.h"
#include "input/heatproduction/system_window.h"
#include "input/solar/editsun.h"
#include "input/solar/show_sun.h"
#include "model/climate/climate_tables.h"
#include "model/heatproduction/price_advanced.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "results/window/energy_supply_panel.h"
#include "results/window/res.h"
#include "core/settings/program_settings.h"
#include "project/services/project_scale.h"
#include "output/charts/bar_chart.h"
#include "output/charts/heat_production_chart.h"
#include "results/views/result_co_energy.h"
#include "results/views/result_view_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>
#include <iostream>
#include <QtEndian>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct TariffWired : kr7::testing::WiredProgram {
    TariffWired() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // The office with its first unit billed by its tariff, calculated.
    void billedOffice()
    {
        choose("MNUFile_new1");
        app->project().heatProduction.Unit(1)->Price().TaxeSystem = 1;
        app->calculate();
    }
    const Taxesystem_Class& bill() const { return app->heatModel()->Unit(1)->Price().Taxa(); }
    Fjarrvarmetaxa* tariffWindow() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = dynamic_cast<Fjarrvarmetaxa*>(w); t && t->isVisible())
                return t;
        return nullptr;
    }
};

TEST_F(TariffWired, EveryCalculationBillsAUnitByItsTariff)
{
    billedOffice();
    ASSERT_TRUE(app->heatModel());
    const Taxesystem_Class& t = bill();
    EXPECT_GT(t.MaxEffekt_Resultat, 0.0f);
    EXPECT_GT(t.EnergiYear_Resultat, 0.0f);
    EXPECT_GT(t.Energiavgift_Resultat, 0.0f);
    EXPECT_FLOAT_EQ(t.Totalkostnad_Resultat, t.FastAvgift_Resultat + t.Effektavgift_Resultat + t.Energiavgift_Resultat);
    // The bill is the run's: the project's own tariff holds no bill.
    EXPECT_EQ(app->project().heatProduction.Unit(1)->Price().Taxa().Totalkostnad_Resultat, 0.0f);
}

// The heat-production window's fuel-cost chart of a unit billed by its tariff shows the tariff's bill,
// shared out over the uses by their fuel cost, as the results window's chart and the window's own cost
// figures do; the unit's fuel times its price (which no bill charges) stands nowhere.
TEST_F(TariffWired, TheHeatProductionWindowsCostChartOfATariffUnitShowsItsBill)
{
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        billedOffice();
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        const Primärenergi& heat = *app->heatModel();
        const double billed = bill().Totalkostnad_Resultat;
        ASSERT_GT(billed, 0.0);
        double fuelTimesPrice = 0;
        for (int p = 1; p <= 3; ++p)
            fuelTimesPrice += WholeBuildingEnergy(heat.Energy(0, p, 4, 1), float(area));
        app->settings().Precentation_Mode_PE = 3;
        app->resultViewWindows().openHeatProduction();
        ResultCoEnergy& w = app->resultViewWindows().heatProduction();
        ASSERT_TRUE(w.isVisible());
        const charts::BarChartSpec& spec = w.ChartEP().spec();
        ASSERT_FALSE(spec.categories.isEmpty());
        double charted = 0;
        for (const charts::BarSeries& s : spec.series)
            charted += s.values.at(0);
        EXPECT_NEAR(charted / billed, 1.0, 1e-5);
        std::cerr << area << " m2: the chart's cost " << charted << " kr, the tariff's bill " << billed
                  << " kr (ratio " << charted / billed << "); the unit's fuel times its price " << fuelTimesPrice
                  << " kr (" << fuelTimesPrice / billed << " of the bill)\n";
        w.close();
    }
}

TEST_F(TariffWired, TheTariffWindowFromTheResultsWindowChangesTheNextBill)
{
    billedOffice();
    const float before = bill().Totalkostnad_Resultat;
    const int klass = bill().EffektKlass_Resultat;
    QPushButton* edit = kr7::testing::ResultsTariffButton(app->resultsWindow());
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isEnabled());

    // Cancel leaves the tariff and the bill.
    edit->click();
    Fjarrvarmetaxa* w = tariffWindow();
    ASSERT_NE(w, nullptr);
    const QString fixed = QStringLiteral("FAST_AVGIFT_%1").arg(klass);
    w->findChild<QLineEdit*>(fixed)->setText(QStringLiteral("100000"));
    w->findChild<QPushButton*>(QStringLiteral("Avbryt"))->click();
    EXPECT_EQ(app->project().heatProduction.Unit(1)->Price().Taxa().Data(3, 0, std::int16_t(klass)),
              Taxesystem_Class().Data(3, 0, std::int16_t(klass)));
    EXPECT_EQ(bill().Totalkostnad_Resultat, before);

    // OK stores the fixed fee and calculates twice: the bill grows by the fee's change.
    int runs = 0;
    auto calculate = app->mainModule().hooks.calculate;
    app->mainModule().hooks.calculate = [&] {
        ++runs;
        calculate();
    };
    edit->click();
    w = tariffWindow();
    ASSERT_NE(w, nullptr);
    const float oldFee = bill().FastAvgift_Resultat;
    w->findChild<QLineEdit*>(fixed)->setText(QStringLiteral("100000"));
    w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(app->project().heatProduction.Unit(1)->Price().Taxa().Data(3, 0, std::int16_t(klass)), 100000.0f);
    EXPECT_EQ(bill().FastAvgift_Resultat, 100000.0f);
    EXPECT_NEAR(bill().Totalkostnad_Resultat, before - oldFee + 100000.0f, 1.0);

    // OK without a change calculates twice all the same and marks the project as changed: the stamp
    // moves on and closing the project asks whether to save it.
    app->activeProject().SavedStamp = app->activeProject().ChangeStamp;
    ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
    const double stamp = app->activeProject().ChangeStamp;
    edit->click();
    w = tariffWindow();
    ASSERT_NE(w, nullptr);
    w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(app->project().heatProduction.Unit(1)->Price().Taxa().Data(3, 0, std::int16_t(klass)), 100000.0f);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
}

TEST_F(TariffWired, AFavouriteLoadedBackBillsTheSame)
{
    billedOffice();
    Primärenergi& heat = app->project().heatProduction;
    Taxesystem_Class& first = heat.Unit(1)->Price().Taxa();
    first.SetData(3, 0, 0, 5000);
    first.SetData(2, 0, 0, 700);
    first.SetData(1, 1, 0, 0.9f);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    first.DrawFavorits(folder);
    ASSERT_EQ(first.Favorits_Add(folder), Taxesystem_Class::FavouriteAdd::Added);
    app->calculate();
    const float billed = bill().Totalkostnad_Resultat;

    // The standard tariff again, then the favourite loaded through the window.
    first.CopyOf(Taxesystem_Class());
    app->testFunctionForm();  // the launcher's "TAXA" opens the tariff of the first billed unit
    ASSERT_TRUE(app->testFunctionForm().actions.count(QStringLiteral("TAXA")));
    app->testFunctionForm().actions[QStringLiteral("TAXA")]();
    Fjarrvarmetaxa* w = tariffWindow();
    ASSERT_NE(w, nullptr);
    w->Mnu_Fav_Click(1);
    w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    app->calculate();
    EXPECT_EQ(bill().Totalkostnad_Resultat, billed);
    QFile::remove(Taxesystem_Class::FavouritePath(folder, 1));
}

TEST_F(TariffWired, TheLauncherOpensTheHeatProductionSystemWindowOnACopy)
{
    choose("MNUFile_new1");
    TestFunctionForm& launcher = app->testFunctionForm();
    ASSERT_TRUE(launcher.actions.count(QStringLiteral("3545")));
    launcher.actions[QStringLiteral("3545")]();
    System* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* s = dynamic_cast<System*>(t); s && s->isVisible())
            w = s;
    ASSERT_NE(w, nullptr);
    // The table holds the figures of a calculation with the window's copy; the project's heat supply
    // books none of them.
    const float produced = w->Working().Energy(0, 0, 2, 0);
    EXPECT_GT(produced, 0.0f);
    EXPECT_EQ(w->tableText(1, 10 + 4 * 2 + 3)->text(), Format(double(produced), QStringLiteral("0")));
    EXPECT_EQ(app->project().heatProduction.Energy(0, 0, 2, 0), 0.0f);
    w->Working().FrWaterFram = 45;
    w->findChild<QPushButton*>(QStringLiteral("Cancelgen"))->click();
    EXPECT_EQ(app->project().heatProduction.FrWaterFram, 60.0f);
    // The window is made anew at each opening.
    launcher.actions[QStringLiteral("3545")]();
    w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* s = dynamic_cast<System*>(t); s && s->isVisible())
            w = s;
    ASSERT_NE(w, nullptr);
    w->Working().FrWaterFram = 45;
    w->findChild<QPushButton*>(QStringLiteral("OkGen"))->click();
    EXPECT_EQ(app->project().heatProduction.FrWaterFram, 45.0f);
}

// OK stores a changed angle and marks the project as changed, so that the question before the program
// ends keeps it; it starts no calculation: the results stay the last calculation's.
TEST_F(TariffWired, TheSunDisplayStoresAChangedAngleOnOkWithoutACalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    const double stampBefore = app->activeProject().ChangeStamp;
    const Primärenergi* heatBefore = app->heatModel().get();
    const float heatFigure = app->resultSets().CalcResult.TotalHeat()->Ene(0);
    ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<show_sun*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        shown = true;
        auto* angle = w->findChild<QLineEdit*>(QStringLiteral("Inpa"));
        angle->selectAll();
        angle->insert(QStringLiteral("30"));
        w->Command1_Click();
    });
    choose("MNUData_sun");
    EXPECT_TRUE(shown);
    EXPECT_EQ(app->project().envelope.omgivning.ByggnadsVinkel, 30.0f);
    EXPECT_NE(app->activeProject().ChangeStamp, stampBefore);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
    EXPECT_EQ(app->heatModel().get(), heatBefore);
    EXPECT_EQ(app->resultSets().CalcResult.TotalHeat()->Ene(0), heatFigure);
    // Closing the program now asks whether to save, so that the new angle is not lost without a word;
    // Cancel keeps the program running.
    const Texts& texts = app->settings().Language();
    app->mainWindow().show();
    prompt.clear();
    prompt.answer(Answer::Cancel);
    app->mainWindow().close();
    EXPECT_TRUE(app->mainWindow().isVisible());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().startsWith(texts.Strings(211)));
}

// The relocation factors of the sun display are those of the last calculation: a change of the internal
// shading, calculated, shows in them (as a heavy storage value would), not only after the next activation.
TEST_F(TariffWired, TheSunDisplayShowsTheRelocationFactorsOfTheLastCalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    const auto shownFactors = [&] {
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto* w = dynamic_cast<show_sun*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            for (int i = 68; i <= 71; ++i)
                texts << w->findChild<QLineEdit*>(QStringLiteral("Sol_%1").arg(i))->text();
            w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        choose("MNUData_sun");
        return texts;
    };
    const QStringList before = shownFactors();
    ASSERT_EQ(before.size(), 4);
    float& shade = app->project().building.Lv_InternalShade;
    shade = shade > 0.5f ? 0.0f : 1.0f;
    app->calculate();
    const QStringList after = shownFactors();
    ASSERT_EQ(after.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i], PlainText(DynamicValue(app->runTables().solar.sun.SolDirFactor(i + 1))));
    }
    // South: b + a·g with the office's normal storage, 0.68 + 0.15 g.
    EXPECT_NE(after[0], before[0]);
    EXPECT_NEAR(app->runTables().solar.sun.SolDirFactor(1), 0.68 + 0.15 * shade, 1e-6);
}

// An angle stored outside 0..360 (the construction window keeps -45..45) is brought into 0..360 by the
// calculation, and an OK without a change stores nothing: the project stays unchanged.
TEST_F(TariffWired, TheSunDisplayShowsAStoredNegativeAngleAsTheCalculationReadsIt)
{
    choose("MNUFile_new1");
    app->project().envelope.omgivning.ByggnadsVinkel = -45;
    app->calculate();
    const double stampBefore = app->activeProject().ChangeStamp;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<show_sun*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        shown = w->findChild<QLineEdit*>(QStringLiteral("Inpa"))->text();
        w->Command1_Click();
    });
    choose("MNUData_sun");
    EXPECT_EQ(shown, QStringLiteral("315"));
    EXPECT_EQ(app->project().envelope.omgivning.ByggnadsVinkel, 315.0f);
    EXPECT_EQ(app->activeProject().ChangeStamp, stampBefore);
}

// A fault of the solar curves is told once in each opening of the sun display, not once for good.
TEST_F(TariffWired, TheSunDisplayTellsAFaultOfTheSolarCurvesInEachOpening)
{
    choose("MNUFile_new1");
    app->calculate();
    app->project().kv.Kv_VstreckTyp = 7;  // no reflection case of the curves
    prompt.clear();
    for (int opening = 1; opening <= 2; ++opening) {
        QTimer::singleShot(0, [&] {
            auto* w = dynamic_cast<show_sun*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        choose("MNUData_sun");
        EXPECT_EQ(prompt.messages().size(), opening) << prompt.messages().join(u'|').toStdString();
    }
}

TEST_F(TariffWired, TheSolarCurveEditorOpensFromTheDataMenuOnTheClimatesCurves)
{
    choose("MNUFile_new1");
    const std::int16_t sunCase = app->project().kv.Kv_VstreckTyp;
    QString southConstant;
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<editsun*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        southConstant = w->findChild<QLineEdit*>(QStringLiteral("vd1_0"))->text();
        w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    choose("MNUData_editsun");
    EXPECT_FALSE(southConstant.isEmpty());
    // The box shows the value as a Single is written out, to seven significant digits, in the user's number format.
    const double held = app->climateTables().Kv_SolarCurves(sunCase, 1, 1, 0);
    EXPECT_NEAR(kr7::testing::ShownNumber(southConstant), held, std::abs(held) * 5e-7) << southConstant.toStdString();
}


// The editor's Save writes the open climate's base file: its header as held, the class hours, the
// duration curves in tenths and the solar curves of the project's set, between the two marks.
TEST_F(TariffWired, TheSolarCurveEditorSavesTheClimateBaseFile)
{
    choose("MNUFile_new1");
    const std::int16_t sunCase = app->project().kv.Kv_VstreckTyp;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("egen.klm"));
    prompt.file(path);
    // The curves live with the climate, not in the project: writing them calculates anew but leaves the
    // project as saved, so closing it asks nothing.
    app->activeProject().SavedStamp = app->activeProject().ChangeStamp;
    ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
    int runs = 0;
    auto calculate = app->mainModule().hooks.calculate;
    app->mainModule().hooks.calculate = [&] {
        ++runs;
        calculate();
    };
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<editsun*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    choose("MNUData_editsun");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(b.size(), 4720);
    const auto i16 = [&](int at) { return qFromLittleEndian<std::int16_t>(b.constData() + at); };
    const auto f32 = [&](int at) { return qFromLittleEndian<float>(b.constData() + at); };
    const ClimateTables& c = app->climateTables();
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(b.constData()), c.Kv_ClimateFileHead[0]);
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(b.constData() + 4), c.Kv_ClimateFileHead[1]);
    // Class 0 is the 101st class: (1, 1..5, 0) then (2, 1..5, 0).
    for (int e = 1; e <= 5; ++e) {
        EXPECT_EQ(i16(8 + 100 * 20 + (e - 1) * 2), c.Kv_ClassHours(1, e, 0));
        EXPECT_EQ(i16(8 + 100 * 20 + 10 + (e - 1) * 2), c.Kv_ClassHours(2, e, 0));
    }
    // Point 20 of the curves, in the order 0, 2, 1, 3, in tenths rounded halves to even.
    const int point = 4028 + 20 * 8;
    const int order[] = {0, 2, 1, 3};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(i16(point + 2 * k), std::int16_t(std::nearbyint(double(c.Kv_DurationCurves(order[k], 20)) * 10.0)));
    EXPECT_EQ(i16(4356), 1111);
    EXPECT_EQ(f32(4358), c.Kv_SolarCurves(sunCase, 1, 0, -4));
    EXPECT_EQ(f32(4358 + 4 * (9 * 5 + 9 * 2 + 4)), c.Kv_SolarCurves(sunCase, 2, 2, 0));
    EXPECT_EQ(i16(4718), 2222);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// The supply and return temperature panels, from the launcher's button through the window's own
// buttons, as a user meets them in each language: over the main window, within a small screen, every
// text from the language.
TEST_F(TariffWired, TheSupplyCurvePanelsAndTheirPrintPageInBothLanguages)
{
    choose("MNUFile_new1");
    app->mainWindow().show();
    TestFunctionForm& launcher = app->testFunctionForm();
    ASSERT_TRUE(launcher.actions.count(QStringLiteral("3545")));
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        const Texts& texts = app->settings().Language();
        const QString tag = QString::fromLatin1(language).left(2);
        launcher.actions[QStringLiteral("3545")]();
        System* w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* s = dynamic_cast<System*>(t); s && s->isVisible())
                w = s;
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->window()->parentWidget(), &app->mainWindow());
        // The print page, a child of the window, names its labels as the panel names its boxes: the
        // panels' controls are looked up in the panels.
        const auto panel = [w](const char* name) {
            for (const char* p : {"FramledningOptions", "FramleldningWaterOptions"})
                if (auto* c = w->findChild<QWidget*>(QString::fromLatin1(p))->findChild<QWidget*>(QString::fromLatin1(name)))
                    return c;
            return w->findChild<QWidget*>(QString::fromLatin1(name));
        };
        const auto child = [&](const char* name) { return panel(name); };
        const auto box = [&](const char* name) { return qobject_cast<QLineEdit*>(panel(name)); };
        const auto typeIn = [&](const char* name, const char* text) {
            QLineEdit* b = box(name);
            b->setFocus();
            b->selectAll();
            kr7::testing::TypeInto(b, QString::fromLatin1(text));
            emit b->editingFinished();
        };
        const auto fits = [&](QWidget& shown, const QString& picture) {
            EXPECT_LE(shown.frameGeometry().width(), 1366) << picture.toStdString();
            EXPECT_LE(shown.frameGeometry().height(), 768) << picture.toStdString();
            const QStringList unbound = kr7::testing::UnboundTexts(shown, texts);
            EXPECT_TRUE(unbound.isEmpty()) << picture.toStdString() << ": " << unbound.join(u'|').toStdString();
            kr7::testing::SaveScreenGrab(shown, picture);
        };

        // The radiator circuit with three break points, the second chosen with the selector.
        qobject_cast<QPushButton*>(child("Framledninsopt_0"))->click();
        ASSERT_TRUE(child("FramledningOptions")->isVisible());
        EXPECT_EQ(qobject_cast<QLabel*>(child("Namv"))->text(), texts.Strings(7855));
        EXPECT_FALSE(child("OutDTemp_1")->isVisible());
        typeIn("FramLedningsBryt", "3");
        auto* selector = qobject_cast<QScrollBar*>(child("VScroll2"));
        ASSERT_TRUE(selector->isVisible());
        EXPECT_EQ(selector->minimum(), 1);
        EXPECT_EQ(selector->maximum(), 3);
        selector->setValue(2);
        EXPECT_EQ(qobject_cast<QLabel*>(child("Snnr"))->text(), QStringLiteral("2"));
        typeIn("OutDTemp_1", "5");
        qobject_cast<QCheckBox*>(child("ReturShow"))->click();
        EXPECT_TRUE(child("ReturTemp_1")->isVisible());
        fits(*w, QStringLiteral("supply_curves_") + tag);
        // Break point 3 is still at 0 °C, colder than break point 2.
        prompt.clear();
        qobject_cast<QPushButton*>(child("FramledningOk"))->click();
        EXPECT_EQ(prompt.messages(), QStringList{texts.Strings(7867)});
        EXPECT_TRUE(child("FramledningOptions")->isVisible());
        selector->setValue(3);
        typeIn("OutDTemp_1", "10");
        qobject_cast<QPushButton*>(child("FramledningOk"))->click();
        EXPECT_FALSE(child("FramledningOptions")->isVisible());
        EXPECT_EQ(w->Working().FrRadCurvFrBryt, 3);
        EXPECT_EQ(w->Working().FrRadCurv(1, 2), 5.0f);
        EXPECT_EQ(w->Working().FrRadCurv(1, 3), 10.0f);
        EXPECT_EQ(w->Working().FrRadCurvReturShow, 1);

        // The hot-water panel.
        qobject_cast<QPushButton*>(child("Framledninsopt_2"))->click();
        ASSERT_TRUE(child("FramleldningWaterOptions")->isVisible());
        EXPECT_EQ(box("FramWater")->text(), QStringLiteral("60"));
        fits(*w, QStringLiteral("hot_water_supply_") + tag);
        typeIn("FramWater", "55");
        qobject_cast<QPushButton*>(child("FramWaterOk"))->click();
        EXPECT_EQ(w->Working().FrWaterFram, 55.0f);

        // The print page shows the copy's curves beside the window.
        qobject_cast<QPushButton*>(child("PrintBuild"))->click();
        Systemprint* page = w->printPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        EXPECT_EQ(page->value(0, 2, 0)->text(), QStringLiteral("5"));
        fits(*page, QStringLiteral("supply_curves_print_") + tag);
        page->close();

        // Only the window's OK puts the copy into the project.
        EXPECT_EQ(app->project().heatProduction.FrRadCurvFrBryt, 0);
        if (tag == QStringLiteral("SV")) {
            qobject_cast<QPushButton*>(child("Cancelgen"))->click();
            EXPECT_EQ(app->project().heatProduction.FrWaterFram, 60.0f);
        } else {
            qobject_cast<QPushButton*>(child("OkGen"))->click();
            EXPECT_EQ(app->project().heatProduction.FrRadCurvFrBryt, 3);
            EXPECT_EQ(app->project().heatProduction.FrWaterFram, 55.0f);
        }
    }
}

// The sun display and the solar curve editor from the data menu, in each language.
// The solar graph and the solar-load window stay open beside the main window; a change of language made
// meanwhile renames their lists and guidance texts at once.
TEST_F(TariffWired, TheOpenSolarWindowsFollowAChangeOfLanguage)
{
    choose("MNUFile_new1");
    app->calculate();
    app->mainWindow().show();
    app->settings().setDefinedLanguage(QStringLiteral("SVENSKA"), prompt);
    choose("MNU_FlowSun");
    choose("MNUSolFlyttning");
    QWidget* graph = nullptr;
    QWidget* load = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (t->objectName() == QLatin1String("SolarGraph") && t->isVisible())
            graph = t;
        if (t->objectName() == QLatin1String("Sollastfordelning") && t->isVisible())
            load = t;
    }
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(load, nullptr);
    auto* type = graph->findChild<QComboBox*>(QStringLiteral("TypSolar"));
    auto* info = load->findChild<QLabel*>(QStringLiteral("Infotext"));
    ASSERT_NE(type, nullptr);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(type->itemText(0), QStringLiteral("Värme i huset"));
    EXPECT_TRUE(info->text().startsWith(QStringLiteral("Orginal, solens del på dagtid = "))) << info->text().toStdString();
    app->settings().setDefinedLanguage(QStringLiteral("ENGLISH"), prompt);
    EXPECT_EQ(type->itemText(0), QStringLiteral("Heat in the building"));
    EXPECT_TRUE(info->text().startsWith(QStringLiteral("Original, the sun's share in the day = "))) << info->text().toStdString();
    app->settings().setDefinedLanguage(QStringLiteral("SVENSKA"), prompt);
    graph->close();
    load->close();
}

TEST_F(TariffWired, TheSunWindowsFromTheDataMenuInBothLanguages)
{
    choose("MNUFile_new1");
    app->calculate();
    app->mainWindow().show();
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        const Texts& texts = app->settings().Language();
        const QString tag = QString::fromLatin1(language).left(2);
        const auto fits = [&](QWidget& shown, const QString& picture) {
            EXPECT_EQ(shown.window()->parentWidget(), &app->mainWindow());
            EXPECT_LE(shown.frameGeometry().width(), 1366) << picture.toStdString();
            EXPECT_LE(shown.frameGeometry().height(), 768) << picture.toStdString();
            const QStringList unbound = kr7::testing::UnboundTexts(shown, texts);
            EXPECT_TRUE(unbound.isEmpty()) << picture.toStdString() << ": " << unbound.join(u'|').toStdString();
            kr7::testing::SaveScreenGrab(shown, picture);
        };
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* w = dynamic_cast<show_sun*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            shown = true;
            EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Inp_0"))->text(), QStringLiteral("50"));
            fits(*w, QStringLiteral("sun_display_") + tag);
            w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        choose("MNUData_sun");
        EXPECT_TRUE(shown);
        shown = false;
        QTimer::singleShot(0, [&] {
            auto* w = dynamic_cast<editsun*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            shown = true;
            EXPECT_EQ(w->windowTitle(), texts.Strings(610));
            fits(*w, QStringLiteral("solar_curve_editor_") + tag);
            w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        choose("MNUData_editsun");
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

}  // namespace
