// The climate windows in the running program: a site chosen in the site window is the climate of the
// next calculation.
#include "app/wiring_fixture.h"
#include "app/test_function_form.h"
#include "core/settings/program_settings.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "results/window/res.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct ClimateWindowsInProgram : kr7::testing::WiredProgram {
    ClimateWindowsInProgram()
        : WiredProgram(basicData() << QStringLiteral("Climate/klm") << QStringLiteral("Climate/Maps")
                                   << QStringLiteral("Climate/InfoFiles") << QStringLiteral("HeatPlants"))
    {
    }

    double yearHeat() { return app->resultSets().CalcResult.TotalHeat()->Ene(1); }
};

TEST_F(ClimateWindowsInProgram, AnotherSiteChosenInTheSiteWindowIsTheClimateOfTheNextCalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    const double before = yearHeat();
    const std::int32_t site = app->project().kv.Kr_ClimateSite;
    ASSERT_NE(site, 57403);

    app->settings().ClimatInputMode = std::int16_t{0};
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        auto* list = w->findChild<QListWidget*>(QStringLiteral("Ortlista"));
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text().startsWith(QStringLiteral("Jokkmokk"))) {
                list->setCurrentRow(r);
                chosen = true;
            }
        w->findChild<QPushButton*>(chosen ? QStringLiteral("Command1") : QStringLiteral("Command2"))->click();
    });
    choose("MNULoc_sel");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(app->project().kv.Kr_ClimateSite, 57403);
    EXPECT_EQ(app->climate().SiteNr, 57403);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
    // The window's OK recalculated: the colder site needs more heat.
    EXPECT_GT(yearHeat(), before);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(QLatin1Char('|')).toStdString();
}

}  // namespace

namespace {

TEST_F(ClimateWindowsInProgram, TheTestFunctionWindowOpensTheLocalityLookUpAndTheAddedClimateWindow)
{
    app->openTestFunctionForm();
    for (const auto& [button, window] : {std::pair{"Meny_3", "StandardClimateFiles"}, std::pair{"Meny_29", "Sel_ort_Added"}}) {
        app->openTestFunctionForm();
        auto* b = app->testFunctionForm().findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
        QWidget* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QString::fromLatin1(window))
                w = top;
        ASSERT_NE(w, nullptr) << window;
        EXPECT_TRUE(w->isVisible()) << window;
        w->close();
    }
    // The Sveby site window opens from its entry of the location menu.
    choose("mnusveby16");
    bool found = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("sel_ort_sveby") && top->isVisible()) {
            found = true;
            top->close();
        }
    EXPECT_TRUE(found);
}

}  // namespace

namespace {

// The own-climate editor and the user-defined levels change the climate's hour table in place: the
// next calculation uses the changed climate, and no calculation writes into it.
TEST_F(ClimateWindowsInProgram, AChangedHourTableIsTheClimateOfTheNextCalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    const double before = yearHeat();
    ClimateTables& t = app->climateTables();
    // Every hour five degrees colder.
    for (int part = 1; part <= 2; ++part)
        for (int group = 1; group <= 5; ++group) {
            for (int c = -100; c <= 90; ++c)
                t.Kv_ClassHours(part, group, c) = t.Kv_ClassHours(part, group, c + 10);
            for (int c = 91; c <= 100; ++c)
                t.Kv_ClassHours(part, group, c) = 0;
        }
    const Array<std::int16_t, 3> changed = t.Kv_ClassHours;
    app->calculate();
    const double colder = yearHeat();
    EXPECT_GT(colder, before);
    app->calculate();
    EXPECT_EQ(yearHeat(), colder);
    EXPECT_TRUE(t.Kv_ClassHours == changed);
}

}  // namespace

TEST_F(ClimateWindowsInProgram, TheReferenceClimatesAreReadAtTheStartAndListedInTheClimateDataWindow)
{
    choose("MNUFile_new1");
    // The climate-data window of the project's site lists the places of the shipped Ashrae and energy
    // climates.
    int designPlaces = -1, energyPlaces = -1;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        if (auto* list = window->findChild<QListWidget*>(QStringLiteral("SelectOrt")))
            designPlaces = list->count();
        if (auto* list = window->findChild<QListWidget*>(QStringLiteral("EnergyList")))
            energyPlaces = list->count();
        window->close();
    });
    choose("MNULoc_selinfo");
    EXPECT_GT(designPlaces, 10);
    EXPECT_GT(energyPlaces, 10);
}

namespace {

// The texts printed on a page, in drawing order.
QStringList pageTexts(const PrintDocument& document)
{
    QStringList texts;
    for (const PrintPage& page : document.pages)
        for (const PageOp& op : page.ops)
            if (op.kind == PageOp::Kind::Text && !op.text.isEmpty())
                texts << op.text;
    return texts;
}

}  // namespace

TEST_F(ClimateWindowsInProgram, ThePrintedChartNamesTheProjectsOwnClimate)
{
    choose("MNUFile_new1");
    app->settings().ClimatInputMode = std::int16_t{0};
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        auto* list = w->findChild<QListWidget*>(QStringLiteral("Ortlista"));
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text().startsWith(QStringLiteral("Jokkmokk")))
                list->setCurrentRow(r);
        w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    choose("MNULoc_sel");
    ASSERT_EQ(app->project().kv.Kr_ClimateSite, 57403);

    // The copy panel's print: one sheet with the page header and the chart.
    Res& res = app->resultsWindow();
    res.CopyP_Click();
    res.findChild<QAbstractButton*>(QStringLiteral("Selection_1"))->setChecked(true);
    res.findChild<QPushButton*>(QStringLiteral("printmu2"))->click();
    PrintPreviewWindow* preview = app->printPreview();
    ASSERT_NE(preview, nullptr);
    const QStringList texts = pageTexts(preview->document());
    const QString all = texts.join(u'|');
    EXPECT_TRUE(all.contains(QStringLiteral("Jokkmokk"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Göteborg"))) << all.toStdString();
    // The sheet as the user keeps it.
    const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        writePdf(preview->document(), QDir(folder).filePath(QStringLiteral("printed_chart.pdf")));
    }
}
