// The monthly results table from the main window's entry, after a calculation of the default office.
#include "app/application.h"
#include "app/heat_pump_fixture.h"
#include "app/windows/option_form.h"
#include "app/wiring_fixture.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_window_texts.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/office/workbook.h"
#include "output/print/print_engine.h"
#include "project/file/number_text.h"
#include "results/month/month_data_window.h"
#include "results/month/month_table_print.h"

#include "project/file/project_file.h"
#include "project/services/project_scale.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPointer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

using namespace kr7;

namespace {

struct MonthTableWired : kr7::testing::WiredProgram {
    MonthTableWired() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    MonthData* table()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<MonthData*>(w); m && m->isVisible())
                return m;
        return nullptr;
    }
    // Exports the shown table to a workbook of that name in the test folder and reads it back.
    std::optional<office::Workbook> exported(MonthData& w, const QString& name)
    {
        const QString path = QDir(root.path()).filePath(name);
        prompt.file(path);
        w.findChild<QPushButton*>(QStringLiteral("Export"))->click();
        return office::ReadXlsx(path);
    }
    // The month table from its menu entry, in kWh of the building.
    MonthData* tableInKwh()
    {
        choose("mnuMonthValues");
        MonthData* w = table();
        if (w)
            w->findChild<QRadioButton*>(QStringLiteral("Sort__0"))->click();
        return w;
    }
    // The figure a cell of the table shows.
    static double cellOf(MonthData& w, int row, int column)
    {
        return MonthCaptionNumber(w.findChild<QLabel*>(QStringLiteral("Res%1_%2").arg(row).arg(column))->text());
    }
    double yearKwh(ResultatClass::Quantity q)
    {
        // The year energy for the whole building as the command-line calculation reports it.
        return app->resultSets().CalcResult.quantity(q)->Ene(0) * app->project().building.Kr_Totalyta / 1000.0;
    }
    // With all the electricity the cells catch counted, the cells of unit `cells` (facing south at each
    // tilt of `sun`) give in the month table each month, and the year, the climate's own sun on their
    // surface times their area and efficiency: sun(tilt) holds the year and the twelve months in kWh per m²
    // of cells, by hand from the place's hour file (its beam and diffuse radiation on the horizontal, the
    // sun at the middle of each clock hour, an even sky and a ground reflectance of 0.2).
    void expectTheCellsCatchTheHourFilesSun(int cells, const std::map<int, std::array<double, 13>>& sun)
    {
        PrimärEnergiUnits& unit = *app->project().heatProduction.Unit(cells);
        const std::int16_t tilt = unit.SolarInClin;
        unit.NoLimitSolarCell = 1;
        for (const auto& [degrees, hand] : sun) {
            SCOPED_TRACE(degrees);
            unit.SolarInClin = std::int16_t(degrees);
            app->calculate();
            MonthData* w = tableInKwh();
            ASSERT_NE(w, nullptr);
            const MonthTableValues& all = w->values();
            const double perM2 = double(unit.SolarArea) * unit.SolarEfficiencyDirect;
            ASSERT_EQ(unit.SolarEfficiencyDirect, unit.SolarEfficiencyDiffuse);
            EXPECT_NEAR(-all.Value(38, 0) / yearKwh(ResultatClass::Quantity::SolCellPart), 1.0, 1e-4);
            for (int m = 0; m <= 12; ++m) {
                const double cellsKwh = -all.Value(std::int16_t(38), std::int16_t(m));
                std::printf(" %d° month %d: %.1f kWh, by hand %.1f (%.4f)\n", degrees, m, cellsKwh, hand[std::size_t(m)] * perM2,
                            cellsKwh / (hand[std::size_t(m)] * perM2));
                EXPECT_NEAR(cellsKwh / (hand[std::size_t(m)] * perM2), 1.0, m == 0 ? 1e-3 : 3e-3) << m;
            }
            w->close();
        }
        unit.SolarInClin = tilt;
        unit.NoLimitSolarCell = 0;
    }
};

TEST_F(MonthTableWired, TheResultsWindowStartsWithTheTemperatureDiagram)
{
    EXPECT_EQ(app->uiState().DiagramKind, -1);
    // The frame's tick routine draws through the graph primitives onto the results window's picture.
    MainModule& m = app->mainModule();
    ASSERT_TRUE(m.diagrams.GraphLine);
    ASSERT_TRUE(m.diagrams.GraphText);
    m.state.VarakIndex = 1;
    m.PrepareDiagramPicture(0xFFFFFF, 0);
    const QImage before = m.res->Varak(1).picture();
    m.DrawAxisTicks(-1, 1, 255);
    const QImage after = m.res->Varak(1).picture();
    int red = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y) && qRed(after.pixel(x, y)) > 200 && qGreen(after.pixel(x, y)) < 80)
                ++red;
    EXPECT_GT(red, 0);
}

TEST_F(MonthTableWired, TheEntryShowsTheLatestCalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("mnuMonthValues"));
    ASSERT_NE(entry, nullptr);
    // The main window shows the entry while a climate with monthly data is loaded; then it opens the table.
    ASSERT_EQ(app->climateTables().Kv_MonthDataOk, 1);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_TRUE(entry->isEnabled());
    // So do the other month views.
    for (const char* other : {"MNUEnergyBalanceMonth", "MNUMonthLimit"}) {
        QAction* view = menuItem(app->mainWindow(), QString::fromLatin1(other));
        ASSERT_NE(view, nullptr) << other;
        EXPECT_TRUE(view->isVisible()) << other;
        EXPECT_TRUE(view->isEnabled()) << other;
    }
    choose("mnuMonthValues");
    MonthData* w = table();
    ASSERT_NE(w, nullptr);
    // Nothing is offered that does nothing: the rows' "?" marks take no click.
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("HelpE_0"))->isEnabled());
    app->settings().ResDecimals = 1;
    w->findChild<QRadioButton*>(QStringLiteral("Sort__0"))->click();  // builds the table again
    auto shown = [&](int row) {
        return MonthCaptionNumber(w->findChild<QLabel*>(QStringLiteral("Res%1_0").arg(row))->text());
    };
    using Q = ResultatClass::Quantity;
    const std::pair<int, Q> rows[] = {{7, Q::LightPart}, {8, Q::AuxPart}, {9, Q::FanPart}, {2, Q::HotWater}};
    for (const auto& [row, q] : rows) {
        EXPECT_GT(yearKwh(q), 0.0) << row;
        EXPECT_NEAR(shown(row), yearKwh(q), 0.05 + 1e-4 * yearKwh(q)) << row;
    }
    // The months add up to the year.
    double months = 0;
    for (int m = 1; m <= 12; ++m)
        months += MonthCaptionNumber(w->findChild<QLabel*>(QStringLiteral("Res7_%1").arg(m))->text());
    EXPECT_NEAR(months, shown(7), 0.05 * 12 + 1e-3 * shown(7));

    // The sheet goes to paper as a fresh sheet of the latest calculation, at the digits now set (the
    // window shows its last build), and into a workbook with the figures the window shows.
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    w->findChild<QPushButton*>(QStringLiteral("Print"))->click();
    ASSERT_TRUE(printer.lastDocument().has_value());
    QStringList texts;
    for (const PageOp& op : printer.lastDocument()->pages[0].ops)
        if (op.kind == PageOp::Kind::Text)
            texts << op.text;
    EXPECT_TRUE(texts.contains(NumberToText(1, float(yearKwh(Q::LightPart)), 0, 40)))
        << texts.join(QLatin1Char('|')).toStdString();
    const QString pdf = QDir(root.path()).filePath(QStringLiteral("month.pdf"));
    EXPECT_TRUE(writePdf(*printer.lastDocument(), pdf));

    const std::optional<office::Workbook> book = exported(*w, QStringLiteral("month.xlsx"));
    ASSERT_TRUE(book.has_value());
    const office::Sheet* sheet = book->sheet(app->settings().Language().Strings(6620));
    ASSERT_NE(sheet, nullptr);
    EXPECT_NEAR(sheet->value(9, 3).toDouble(), shown(7), 1e-9);  // lighting is the sheet's row 9
    w->close();
}

// The table speaks the language chosen since it was first opened.
TEST_F(MonthTableWired, TheTableFollowsTheChosenLanguage)
{
    choose("MNUFile_new1");
    app->calculate();
    for (const char* file : {"Svenska.cod", "English.cod", "Svenska.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        choose("mnuMonthValues");
        MonthData* w = table();
        ASSERT_NE(w, nullptr);
        const QStringList unbound = kr7::testing::UnboundTexts(*w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        w->close();
    }
}

// Every heading, row title, figure and upright group name of the table shows whole in both languages,
// and neighbouring columns keep apart: the last month's heading and the "EL" column used to read "DecEL".
TEST_F(MonthTableWired, EveryTextOfTheTableShowsWholeAndApart)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2);
        choose("MNUFile_new1");
        app->calculate();
        choose("mnuMonthValues");
        MonthData* w = table();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        kr7::testing::SaveScreenshot(*w, QStringLiteral("month_table_%1").arg(QString::fromLatin1(file).left(2)));
        QWidget* grid = w->findChild<QWidget*>(QStringLiteral("EnergiInSiff"));
        ASSERT_NE(grid, nullptr);
        for (QLabel* l : grid->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(w) || l->text().isEmpty())
                continue;
            const QRect room = l->contentsRect();
            if (l->wordWrap())
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->objectName().toStdString();
            else
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), room.width())
                    << l->objectName().toStdString() << " " << l->text().toStdString();
        }
        const QLabel* december = w->findChild<QLabel*>(QStringLiteral("MyLabel_12"));
        const QLabel* el = w->findChild<QLabel*>(QStringLiteral("Label2"));
        ASSERT_TRUE(december && el);
        EXPECT_GE(el->geometry().left() - december->geometry().right(), 3);
        w->close();
    }
}

// The year column of the exported workbook in kWh is the year the developer's harness kr7calc gives for
// the project saved at that moment.
TEST_F(MonthTableWired, TheExportedYearColumnIsTheYearOfKr7calc)
{
    choose("MNUFile_new1");
    app->calculate();
    const QString file = QDir(root.path()).filePath(QStringLiteral("office.kr7"));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), file));
    QProcess run;
    run.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kr7calc")), {file});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QJsonObject out = QJsonDocument::fromJson(run.readAllStandardOutput()).object();
    ASSERT_TRUE(out.value(QStringLiteral("complete")).toBool());
    const QJsonObject year = out.value(QStringLiteral("year_kwh")).toObject();

    choose("mnuMonthValues");
    MonthData* w = table();
    ASSERT_NE(w, nullptr);
    app->settings().ResDecimals = 1;
    app->settings().UseEnergyCost = 0;
    w->findChild<QRadioButton*>(QStringLiteral("Sort__0"))->click();
    const std::optional<office::Workbook> book = exported(*w, QStringLiteral("office_month.xlsx"));
    ASSERT_TRUE(book.has_value());
    const office::Sheet* sheet = book->sheet(app->settings().Language().Strings(6620));
    ASSERT_NE(sheet, nullptr);
    // Sheet rows of the table rows: radiators 2, hot water 4, heat total 5, lighting 9, fans 11.
    const std::pair<int, const char*> rows[] = {
        {2, "HeatRad"}, {4, "HotWater"}, {5, "TotalHeat"}, {9, "LightPart"}, {11, "FanPart"}};
    for (const auto& [row, name] : rows) {
        ASSERT_TRUE(year.contains(QLatin1String(name))) << name;
        const double expected = year.value(QLatin1String(name)).toDouble();
        EXPECT_GT(expected, 0.0) << name;
        // The table shows fewer decimals as a figure grows; at most the half of a whole kWh is rounded off.
        EXPECT_NEAR(sheet->value(row, 3).toDouble(), expected, 0.5 + 1e-6 * expected) << name;
    }
    w->close();
}

}  // namespace
namespace {

// The free heat, the two kinds of chillers and the cooling total as the default office's calculation
// gives them: persons and sun show their year energy, the chillers are named apart, and the cooling total
// follows the "EL" box beside the cooling rows.
TEST_F(MonthTableWired, TheFreeHeatChillersAndCoolingTotalShowTheCalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    app->settings().ResDecimals = 1;
    app->settings().UseEnergyCost = 0;
    choose("mnuMonthValues");
    MonthData* w = table();
    ASSERT_NE(w, nullptr);
    w->findChild<QRadioButton*>(QStringLiteral("Sort__0"))->click();  // kWh
    auto cell = [&](int row, int column) {
        return MonthCaptionNumber(w->findChild<QLabel*>(QStringLiteral("Res%1_%2").arg(row).arg(column))->text());
    };
    auto title = [&](int row) { return w->findChild<QLabel*>(QStringLiteral("Desc_E_%1").arg(row))->text(); };
    using Q = ResultatClass::Quantity;
    for (const auto& [row, q] : {std::pair{36, Q::PersonPart}, std::pair{37, Q::SolarPart}}) {
        const double kwh = yearKwh(q);
        EXPECT_GT(kwh, 1000.0) << row;
        EXPECT_NEAR(cell(row, 0), kwh, 0.5 + 1e-4 * kwh) << row;
        double months = 0;
        for (int m = 1; m <= 12; ++m)
            months += cell(row, m);
        EXPECT_NEAR(months, kwh, 0.05 * 12 + 1e-3 * kwh) << row;
    }
    EXPECT_NE(title(5), title(6));
    EXPECT_EQ(title(5), app->settings().Language().Strings(7419));
    EXPECT_EQ(title(6), app->settings().Language().Strings(7420));
    EXPECT_NEAR(cell(5, 0), yearKwh(Q::CoolMachWaterEl), 0.5 + 1e-4 * yearKwh(Q::CoolMachWaterEl));
    EXPECT_NEAR(cell(6, 0), yearKwh(Q::CoolMachEl), 0.5 + 1e-4 * yearKwh(Q::CoolMachEl));
    // The office's chillers (cooling factor 2.5) make its cooling: their electricity is in the
    // electricity total, which the locked, ticked box says, and no cooling is bought besides.
    auto* coolingIsEl = w->findChild<QCheckBox*>(QStringLiteral("IsEl_2"));
    ASSERT_GT(app->project().hvac.Kr_CoolFactor(1), 1.0f);
    EXPECT_TRUE(coolingIsEl->isChecked());
    EXPECT_FALSE(coolingIsEl->isEnabled());
    EXPECT_GT(cell(14, 0), 1000.0);
    EXPECT_NEAR(cell(24, 0), cell(11, 0), 1.0);
    EXPECT_EQ(cell(26, 0), 0.0);
    w->close();
    // Cooling bought as it is (factor 1): the chillers' electricity leaves the electricity rows and the
    // cooling total is the cooling rows' total.
    app->project().hvac.Kr_CoolFactor(1) = 1.0f;
    app->project().hvac.Kr_CoolFactor(2) = 1.0f;
    app->calculate();
    choose("mnuMonthValues");
    w = table();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->findChild<QCheckBox*>(QStringLiteral("IsEl_2"))->isChecked());
    EXPECT_EQ(cell(5, 0), 0.0);
    EXPECT_EQ(cell(6, 0), 0.0);
    EXPECT_GT(cell(14, 0), 1000.0);
    EXPECT_NEAR(cell(26, 0), cell(14, 0), 1e-9);
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        w->close();
        choose("mnuMonthValues");
        w = table();
        kr7::testing::SaveScreenshot(*w, QStringLiteral("month_table_%1").arg(name.left(2)));
    }
    w->close();
}

// A heat pump buys electricity for the heat it delivers: with its box ticked the table counts its unit as
// electricity, so that Total El holds the building's electricity and the pump's, and Total Värme the
// district heat of the unit behind it, in kWh of the building at either floor area. Every opening starts
// with the boxes of a new table: the units' unticked, the electricity total counted.
TEST_F(MonthTableWired, TotalElHoldsTheHeatPumpsElectricityAtEveryFloorArea)
{
    choose("MNUFile_new1");
    ASSERT_EQ(kr7::testing::PutLimitedHeatPumpFirst(*app, 1.8f), 1);
    app->settings().ResDecimals = 1;
    app->settings().UseEnergyCost = 0;
    std::map<int, double> pumpPerM2;
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        ASSERT_NEAR(app->project().building.Kr_Totalyta, area, 0.01);
        app->calculate();
        MonthData* w = tableInKwh();
        ASSERT_NE(w, nullptr);
        auto cell = [&](int row, int column) { return cellOf(*w, row, column); };
        // The pump buys electricity: its box opens ticked, so Total El holds the building's electricity and
        // the pump's.
        EXPECT_TRUE(w->findChild<QCheckBox*>(QStringLiteral("IsEl_3"))->isChecked());
        EXPECT_FALSE(w->findChild<QCheckBox*>(QStringLiteral("IsEl_4"))->isChecked());
        // The office's chillers count as electricity (their box is ticked), so row 11 is the whole
        // electricity of the year result.
        ASSERT_TRUE(w->findChild<QCheckBox*>(QStringLiteral("IsEl_2"))->isChecked());
        const double building = yearKwh(ResultatClass::Quantity::ElTotal);
        const double pump = app->heatModel()->BoughtEnergy(0, 0, 1) * area / 1000.0;  // Wh/m² → kWh
        pumpPerM2[area] = pump / area;
        EXPECT_GT(pump, 1000.0);
        // The pump's row shows the heat it delivered, more than the electricity it bought.
        EXPECT_GT(cell(19, 0), 2 * pump);
        EXPECT_NEAR(cell(24, 0) / (building + pump), 1.0, 1e-3);
        EXPECT_NEAR(cell(25, 0), cell(23, 0), 0.1);
        // Each month holds its share: January's Total El is January's electricity and the pump's.
        const double januaryPump =
            app->heatModel()->EnergyMonth_CAL(0, 0, 3, 1, 1) * app->heatModel()->Unit(1)->BoughtEnergyContent() * area / 1000.0;
        EXPECT_NEAR(cell(24, 1), cell(11, 1) + januaryPump, 0.1 + 1e-3 * cell(24, 1));
        // Not counted as electricity, the pump's heat goes to Total Värme and Total El is the building's.
        w->findChild<QCheckBox*>(QStringLiteral("IsEl_3"))->click();
        EXPECT_NEAR(cell(24, 0), cell(11, 0), 0.1);
        EXPECT_NEAR(cell(25, 0), cell(19, 0) + cell(23, 0), 0.2);
        // The boxes ticked or cleared are those of the visit: opened again from the main window's entry,
        // the table counts the electricity total, not the heat total, and the pump as electricity again.
        auto box = [&](int b) { return w->findChild<QCheckBox*>(QStringLiteral("IsEl_%1").arg(b)); };
        for (int b : {0, 1})
            box(b)->click();
        ASSERT_TRUE(box(0)->isChecked() && !box(1)->isChecked() && !box(3)->isChecked());
        w->close();
        w = tableInKwh();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(box(0)->isChecked());
        EXPECT_TRUE(box(1)->isChecked());
        EXPECT_TRUE(box(3)->isChecked());
        EXPECT_FALSE(box(4)->isChecked());
        EXPECT_NEAR(cell(24, 0) / (building + pump), 1.0, 1e-3);
        w->close();
    }
    EXPECT_NEAR(pumpPerM2[2400] / pumpPerM2[600], 1.0, 1e-3);
}

// The heating plant turned into an electric boiler in the heat-production window: the table opens with the
// boiler's box ticked, and its Total El is the building's electricity and the boiler's, in kWh of the
// building, at 600 and at 2400 m².
TEST_F(MonthTableWired, TotalElHoldsAnElectricBoilersElectricityAsTheTableOpens)
{
    app->settings().setDefinedLanguage(QStringLiteral("ENGLISH"), prompt);
    app->settings().ResDecimals = 1;
    app->settings().UseEnergyCost = 0;
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        chooseElectricBoiler();
        app->calculate();
        ASSERT_TRUE(app->heatModel()->Unit(1)->BuysElectricity());
        MonthData* w = tableInKwh();
        ASSERT_NE(w, nullptr);
        auto cell = [&](int row, int column) { return cellOf(*w, row, column); };
        EXPECT_TRUE(w->findChild<QCheckBox*>(QStringLiteral("IsEl_3"))->isChecked());
        const double building = yearKwh(ResultatClass::Quantity::ElTotal);
        const double boilerKwh = app->heatModel()->BoughtEnergy(0, 0, 1) * area / 1000.0;  // Wh/m² → kWh
        ASSERT_GT(boilerKwh, 1000.0);
        // The cooling machines count as electricity when their box is ticked, else they stand apart.
        const bool chillersAsEl = w->findChild<QCheckBox*>(QStringLiteral("IsEl_2"))->isChecked();
        const double chillers = chillersAsEl ? 0.0 : cell(5, 0) + cell(6, 0);
        const double hand = building - chillers + boilerKwh;
        EXPECT_NEAR(cell(24, 0) / hand, 1.0, 1e-3);
        std::printf("%d m2: Total El %.1f kWh = building %.1f + boiler %.1f kWh (program/hand %.6f)\n", area,
                    cell(24, 0), building - chillers, boilerKwh, cell(24, 0) / hand);
        w->close();
    }
}

// The office with a heat pump before its district heating, the pump named by the user "Enhet:2
// Bergvärmepump": every row of a unit carries the unit's own name; the year table gives the units' figures
// in the workday columns (the workdays stand for the whole week, the holidays not being calculated apart)
// and the year copy of the workdays is the sum of their months; each row's months add up to its year, in
// kWh of the building, at 600 and at 2400 m².
TEST_F(MonthTableWired, EachUnitUnderItsOwnNameAndItsFiguresInEveryColumnAtEveryFloorArea)
{
    choose("MNUFile_new1");
    ASSERT_EQ(kr7::testing::PutLimitedHeatPumpFirst(*app, 1.8f), 1);
    Primärenergi& supply = app->project().heatProduction;
    supply.Unit(1)->Name = QStringLiteral("Enhet:2 Bergvärmepump");
    ASSERT_EQ(supply.NrOfUnits, 2);
    const QString district = supply.Unit(2)->Name;
    ASSERT_FALSE(district.isEmpty());
    app->settings().ResDecimals = 0;
    app->settings().UseEnergyCost = 0;
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        ASSERT_FALSE(app->project().kr.HVACDAY == 1);
        choose("mnuMonthValues");
        MonthData* w = table();
        ASSERT_NE(w, nullptr);
        w->findChild<QRadioButton*>(QStringLiteral("Sort__1"))->click();
        w->findChild<QRadioButton*>(QStringLiteral("Sort__0"))->click();  // kWh of the building
        auto text = [&](int row, int column) {
            return w->findChild<QLabel*>(QStringLiteral("Res%1_%2").arg(row).arg(column))->text();
        };
        auto cell = [&](int row, int column) { return MonthCaptionNumber(text(row, column)); };
        for (int r = 16; r <= 23; ++r) {
            const QString title = w->findChild<QLabel*>(QStringLiteral("Desc_E_%1").arg(r))->text();
            EXPECT_TRUE(title.startsWith((r < 20 ? QStringLiteral("Enhet:2 Bergvärmepump ") : district + QLatin1Char(' '))))
                << title.toStdString();
        }
        // Each row's months add up to its year (whole kWh, so within half a kWh a month).
        for (int row : {0, 2, 3, 7, 11, 14, 16, 19, 20, 23, 24, 25}) {
            double months = 0;
            for (int m = 1; m <= 12; ++m)
                months += cell(row, m);
            EXPECT_NEAR(months, cell(row, 0), 6.5) << row;
        }
        // Both units deliver, and together the year's total heat; the pump buys electricity, so Total
        // Värme is the district heat.
        EXPECT_GT(cell(19, 0), 1000.0);
        EXPECT_GT(cell(23, 0), 100.0);
        EXPECT_NEAR(cell(19, 0) + cell(23, 0), cell(3, 0), 1.0);
        EXPECT_NEAR(cell(25, 0), cell(23, 0), 1.0);
        const double heatPerM2 = cell(3, 0) / area;
        std::printf("%d m2: heat total %.0f kWh (%.2f kWh/m2), units %.0f + %.0f kWh; January %.0f against %.0f kWh\n",
                    area, cell(3, 0), heatPerM2, cell(19, 0), cell(23, 0), cell(3, 1), cell(19, 1) + cell(23, 1));

        // The year table: the workdays stand for the whole week, so their columns repeat the units' figures.
        w->findChild<QRadioButton*>(QStringLiteral("TableType__1"))->click();
        for (int row : {19, 23}) {
            for (int part = 0; part <= 2; ++part) {
                EXPECT_FALSE(text(row, 3 + part).isEmpty()) << row;
                EXPECT_EQ(text(row, 3 + part), text(row, part)) << row << ", part " << part;
                EXPECT_EQ(cell(row, 6 + part), 0.0) << row;
            }
        }
        // The workdays' heat total is the sum of their months in the window's copy.
        double months = 0;
        for (int m = 1; m <= 12; ++m)
            months += app->resultSets().MonthResults(1, std::int16_t(m)).TotalHeat()->Ene(0);
        EXPECT_NEAR(cell(3, 3), months * area / 1000.0, 1.0);
        w->close();
    }
}

// A print after a later calculation is a fresh sheet of that calculation, whatever the open window last
// showed: the lighting row of the sheet gives the new year's lighting in kWh of the building, twice the
// old one for a building twice as large.
TEST_F(MonthTableWired, APrintAfterANewCalculationPrintsItsFigures)
{
    choose("MNUFile_new1");
    app->calculate();
    app->settings().ResDecimals = 0;
    choose("mnuMonthValues");
    MonthData* w = table();
    ASSERT_NE(w, nullptr);
    const QString before = w->findChild<QLabel*>(QStringLiteral("Res7_0"))->text();
    // The building grows to twice its size; the table stays open and is not built again.
    ASSERT_TRUE(ScaleProject(app->project(), 2.0));
    app->calculate();
    using Q = ResultatClass::Quantity;
    const QString after = NumberToText(0, float(yearKwh(Q::LightPart)), 0, 40);
    ASSERT_NE(before, after);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Res7_0"))->text(), before);
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    w->findChild<QPushButton*>(QStringLiteral("Print"))->click();
    ASSERT_TRUE(printer.lastDocument().has_value());
    QStringList texts;
    for (const PageOp& op : printer.lastDocument()->pages[0].ops)
        if (op.kind == PageOp::Kind::Text)
            texts << op.text;
    EXPECT_TRUE(texts.contains(after)) << after.toStdString() << " in " << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.contains(before)) << before.toStdString();
    w->close();
}

// The window's print button opens the print page: it prints the sheet while it loads and closes itself
// a moment later; a request while it is loaded brings it to the front and prints nothing. The page's own
// button prints the table again right under the header, without the options, or says there is no printer.
TEST_F(MonthTableWired, ThePrintPagePrintsWhileItLoadsClosesItselfAndItsOwnButtonPrintsTheTableAlone)
{
    choose("MNUFile_new1");
    app->calculate();
    choose("mnuMonthValues");
    MonthData* w = table();
    ASSERT_NE(w, nullptr);
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    std::vector<PrintDocument> printed;
    printer.setSink([&printed](const PrintDocument& d) { printed.push_back(d); });
    auto* print = w->findChild<QPushButton*>(QStringLiteral("Print"));
    print->click();
    ASSERT_EQ(printed.size(), 1u);
    QPointer<MonthDataPrint> page = w->printPage();
    ASSERT_NE(page.data(), nullptr);
    // The page closes itself a moment after it loaded; it is held open while it is looked at here (a
    // busy machine would otherwise close it under the checks) and let go at the end.
    auto* closing = page->findChild<QTimer*>(QStringLiteral("Timer"));
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(closing->isActive());
    EXPECT_TRUE(closing->isSingleShot());
    EXPECT_EQ(closing->interval(), MonthDataPrint::CloseAfterMs);
    closing->stop();
    EXPECT_EQ(page->objectName(), QStringLiteral("MonthDataPrint"));
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(QApplication::topLevelWidgets().contains(page.data()));
    // Still loaded: only brought to the front.
    print->click();
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_EQ(w->printPage(), page.data());

    // The texts of a print and where the table's first column heading stands (in centimetres of the page).
    ASSERT_FALSE(page->printout().heads.empty());
    const QString corner = page->printout().heads.front();
    const QString firstChoice = page->printout().choices.at(0).first + QStringLiteral(": ") +
                                page->printout().choices.at(0).second;
    auto texts = [](const PrintDocument& d) {
        QStringList t;
        for (const PageOp& op : d.pages.at(0).ops)
            if (op.kind == PageOp::Kind::Text)
                t << op.text;
        return t;
    };
    auto cornerAt = [&corner](const PrintDocument& d) {
        for (const PageOp& op : d.pages.at(0).ops)
            if (op.kind == PageOp::Kind::Text && op.text == corner)
                return QPointF(op.rect.left(), op.rect.top()) * 2.54 / d.resolution;
        return QPointF(-1, -1);
    };
    EXPECT_TRUE(texts(printed[0]).contains(firstChoice));
    const QString lighting = w->findChild<QLabel*>(QStringLiteral("Res7_0"))->text();
    EXPECT_TRUE(texts(printed[0]).contains(lighting));

    // The page's own button.
    auto* own = page->findChild<QPushButton*>(QStringLiteral("Print"));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->text(), app->settings().Language().Strings(8227));
    own->click();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_FALSE(texts(printed[1]).contains(firstChoice));
    EXPECT_TRUE(texts(printed[1]).contains(lighting));
    const QPointF atLoad = cornerAt(printed[0]);
    const QPointF alone = cornerAt(printed[1]);
    ASSERT_GE(alone.y(), 0.0) << corner.toStdString() << " in " << texts(printed[1]).join(u'|').toStdString();
    EXPECT_NEAR(alone.x(), atLoad.x(), 1e-6);
    // 8.0 and 5.0 of the page's coordinates, as the engine places them on this sheet (in centimetres).
    double top8 = MonthTableTop;
    double top5 = MonthTableAloneTop;
    const double shift = double(app->printEngine().PageY(top8) - app->printEngine().PageY(top5));
    EXPECT_GT(shift, 2.5);
    EXPECT_NEAR(atLoad.y() - alone.y(), shift, 0.01);
    const QString pdf = QDir(root.path()).filePath(QStringLiteral("month-alone.pdf"));
    EXPECT_TRUE(writePdf(printed[1], pdf));

    // No printer: text 2762 and nothing printed.
    const std::vector<QString> printers = app->printEngine().PrinterList;
    app->printEngine().PrinterList.clear();
    const qsizetype before = prompt.messages().size();
    own->click();
    app->printEngine().PrinterList = printers;
    EXPECT_EQ(printed.size(), 2u);
    ASSERT_EQ(prompt.messages().size(), before + 1);
    EXPECT_EQ(prompt.messages().last(), app->settings().Language().Strings(2762));

    // The timer closes the page; the next request loads a fresh one and prints.
    closing->start();
    const QDeadlineTimer deadline(10000);
    while (page && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(w->printPage(), nullptr);
    print->click();
    EXPECT_EQ(printed.size(), 3u);
    ASSERT_NE(w->printPage(), nullptr);
    printer.setSink({});
    w->close();
}

}  // namespace

// Solar cells of 200 m² facing south at 45° on the office in Sundsvall: each month's cell electricity
// follows the sun the climate gives that month's outdoor classes on the cells (June far above December,
// not a twelfth of the year each month as the building's use would spread it); the table shows the cells
// in its electricity group with a minus sign, and the group's rows add up to its total in every column,
// the year column being the year result's (kWh of the building), at 600 and at 2400 m² of floor.
TEST_F(MonthTableWired, TheSolarCellsFollowTheSunOfEachMonthAndTheElectricityRowsAddUp)
{
    choose("MNUFile_new1");
    // The standard-climate place Sundsvall (SVEBY 2016), read with its hour file.
    ASSERT_TRUE(kr7::testing::UseSvebyPlace(*app, data, prompt, QStringLiteral("Sundsvall"), 220, QStringLiteral("57408")));
    prompt.clear();
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    app->settings().ResDecimals = 1;
    app->settings().UseEnergyCost = 0;
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        const ResultatClass& year = app->resultSets().CalcResult;
        ASSERT_GT(year.SolCellPart()->Ene(0), 1000.0f);
        choose("mnuMonthValues");
        MonthData* w = table();
        ASSERT_NE(w, nullptr);
        w->findChild<QRadioButton*>(QStringLiteral("Sort__0"))->click();  // kWh of the building
        QLabel* title = w->findChild<QLabel*>(QStringLiteral("Desc_E_38"));
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->isVisibleTo(w));
        EXPECT_EQ(title->text(), app->settings().Language().Strings(2538));
        ASSERT_TRUE(w->findChild<QCheckBox*>(QStringLiteral("IsEl_2"))->isChecked());
        const MonthTableValues& v = w->values();
        // The year: the cells' electricity of the year result, kWh of the building, with a minus sign.
        const double cellsYear = yearKwh(ResultatClass::Quantity::SolCellPart);
        EXPECT_NEAR(-v.Value(38, 0) / cellsYear, 1.0, 1e-4);
        double monthsSum = 0;
        for (std::int16_t c = 0; c <= 12; ++c) {
            double rows = v.Value(38, c);
            for (std::int16_t r = 5; r <= 10; ++r)
                rows += v.Value(r, c);
            EXPECT_NEAR(rows, v.Value(11, c), 1e-3 * std::fabs(v.Value(11, c)) + 0.01) << "column " << c;
            if (c > 0)
                monthsSum += -v.Value(38, c);
        }
        EXPECT_NEAR(monthsSum / cellsYear, 1.0, 1e-3);
        const double june = -v.Value(38, 6), december = -v.Value(38, 12);
        std::printf("%d m2: cells %.0f kWh a year, June %.0f kWh, December %.0f kWh (%.2f), electricity total %.0f kWh\n",
                    area, cellsYear, june, december, june / december, v.Value(11, 0));
        EXPECT_GT(june, 3 * december);
        // The shown cells are the cells' own: the printed and exported texts hold the same row.
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Res38_6"))->text(),
                  NumberToText(1, v.Value(38, 6), 0, 40));
        w->close();

        // All the electricity the cells catch counted: each month, and the year, is the sun the hour file
        // gives the cells' surface that month (kWh per m² of cells: 977.2 in the year at 45°).
        expectTheCellsCatchTheHourFilesSun(
            cells, {{45, {977.191, 7.442, 27.685, 80.152, 121.136, 164.091, 167.333, 160.835, 123.464, 82.794, 32.180, 8.184, 1.895}},
                    {90, {706.181, 7.108, 25.498, 69.020, 91.483, 110.240, 106.165, 104.903, 88.842, 68.086, 26.578, 6.879, 1.378}}});
    }
    // A numbered climate read afterwards does not keep the place's hours for its sun: one whose station's
    // hour file is not installed has none, and the station's own numbered climate has the station's hours,
    // measured where the station stands.
    app->project().kv.SVEBY16 = 0;
    std::int32_t numbered = 57401;
    ASSERT_FALSE(QFile::exists(QDir(data).filePath(QStringLiteral("Climate/Sveby16/Malmö 81-10 SvebySMHI.csv"))));
    app->readClimateFile(numbered);
    EXPECT_TRUE(app->climateTables().Kv_HourSun.empty());
    numbered = 57408;
    app->readClimateFile(numbered);
    EXPECT_EQ(app->climateTables().Kv_HourSun.hours.size(), 8760u);
    EXPECT_FLOAT_EQ(app->climateTables().Kv_HourSun.latitude, 62.388f);
}

// The same cells on the office in Stockholm (SVEBY 2016): each month and the year the sun of Stockholm's
// hour file on them, at 45° and upright, at 600 and 2400 m² of floor.
TEST_F(MonthTableWired, TheSolarCellsCatchTheSunOfTheHourFileInStockholm)
{
    choose("MNUFile_new1");
    ASSERT_TRUE(kr7::testing::UseSvebyPlace(*app, data, prompt, QStringLiteral("Stockholm"), 211, QStringLiteral("57407")));
    prompt.clear();
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    app->settings().UseEnergyCost = 0;
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        EXPECT_NEAR(app->project().heatProduction.Unit(cells)->SolarArea, area / 3.0, 1e-3);
        expectTheCellsCatchTheHourFilesSun(
            cells, {{45, {1097.336, 13.994, 35.076, 92.284, 141.037, 171.862, 167.763, 163.930, 146.243, 95.944, 48.976, 14.275, 5.951}},
                    {90, {790.159, 13.535, 31.674, 78.728, 108.008, 111.767, 104.506, 102.647, 104.065, 75.667, 42.423, 12.049, 5.089}}});
    }
}

// The cells of the Sundsvall office behind their own horizon that closes the whole sky: on a climate read
// with its hour file the horizon still shades the hours' sun, so the cells make no electricity in any
// month; without the horizon the same cells catch the hour file's sun, at 600 and 2400 m² of floor.
TEST_F(MonthTableWired, TheSolarCellsOfAnHourFileClimateKeepTheirHorizon)
{
    choose("MNUFile_new1");
    ASSERT_TRUE(kr7::testing::UseSvebyPlace(*app, data, prompt, QStringLiteral("Sundsvall"), 220, QStringLiteral("57408")));
    prompt.clear();
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    app->settings().UseEnergyCost = 0;
    PrimärEnergiUnits& unit = *app->project().heatProduction.Unit(cells);
    unit.NoLimitSolarCell = 1;
    ShadingFactor& own = app->project().CollectorHorizon;
    own.Part(0).AngleLow = -180;
    own.Part(0).AngleHigh = 180;
    own.Part(0).TopAngleLow = own.Part(0).TopAngleHigh = 90;
    own.Part(0).OpacTopAngleLow = own.Part(0).OpacTopAngleHigh = 1;
    own.Part(0).OpacBottomAngleLow = own.Part(0).OpacBottomAngleHigh = 1;
    own.EditData = 1;
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        const double perM2 = double(unit.SolarArea) * unit.SolarEfficiencyDirect;
        for (std::int16_t horizon : {0, 2}) {
            SCOPED_TRACE(horizon);
            unit.UseHorisont = horizon;
            app->project().BuildingHorizon.Actual = 1;
            app->calculate();
            MonthData* w = tableInKwh();
            ASSERT_NE(w, nullptr);
            const MonthTableValues& v = w->values();
            // The hour file's sun on 45° south, kWh per m² of cells (by hand, as above).
            if (horizon == 0)
                EXPECT_NEAR(-v.Value(38, 0) / (977.191 * perM2), 1.0, 1e-3);
            else
                for (std::int16_t m = 0; m <= 12; ++m)
                    EXPECT_LT(-v.Value(38, m), 1.0) << m;
            w->close();
        }
    }
}

namespace {

// The headings of a table left open while the user chooses another language in the options window:
// the same as the table opened afresh in that language shows.
TEST_F(MonthTableWired, AnOpenTableTakesItsHeadingsIntoTheLanguageChosenMeanwhile)
{
    choose("MNUFile_new1");
    app->calculate();
    choose("mnuMonthValues");
    MonthData* w = table();
    ASSERT_NE(w, nullptr);
    auto shown = [w] {
        std::map<QString, QString> texts;
        for (QLabel* label : w->findChildren<QLabel*>())
            if (label->isVisibleTo(w) && !label->objectName().isEmpty())
                texts[label->objectName()] = label->text();
        return texts;
    };
    for (const char* language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        choose("MNUFile_tools");
        OptionForm* options = app->optionForm();
        ASSERT_NE(options, nullptr);
        options->showPage(4);
        QRadioButton* choice = nullptr;
        for (QRadioButton* option : options->LanSelection)
            if (option->text().compare(QString::fromLatin1(language), Qt::CaseInsensitive) == 0)
                choice = option;
        ASSERT_NE(choice, nullptr);
        choice->click();
        options->Cancel->click();
        ASSERT_TRUE(w->isVisible());
        const Texts& texts = app->settings().Language();
        const std::map<QString, QString> meanwhile = shown();
        EXPECT_EQ(meanwhile.at(QStringLiteral("MyLabel_0")).toStdString(), texts.Strings(616).toStdString());
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(meanwhile.at(QStringLiteral("MyLabel_%1").arg(m)).toStdString(),
                      texts.Strings(9813 + m).toStdString())
                << m;
        choose("mnuMonthValues");
        ASSERT_EQ(table(), w);
        for (const auto& [name, text] : shown())
            EXPECT_EQ(meanwhile.at(name).toStdString(), text.toStdString()) << name.toStdString();
    }
}

}  // namespace

namespace {

// A table left open over a new calculation keeps the figures it was built with until the user builds it
// again; a change of language in the meantime puts its headings into the new language and leaves its
// figures as they were, in the month table and in the year table alike (whose day-type groups are of the
// window's own copy of the month results: built again they would stand beside totals of the newer run).
TEST_F(MonthTableWired, AChangeOfLanguageLeavesTheFiguresOfAnOpenTableAsTheyWereBuilt)
{
    const auto chooseLanguage = [this](const char* language) {
        choose("MNUFile_tools");
        OptionForm* options = app->optionForm();
        ASSERT_NE(options, nullptr);
        options->showPage(4);
        QRadioButton* choice = nullptr;
        for (QRadioButton* option : options->LanSelection)
            if (option->text().compare(QString::fromLatin1(language), Qt::CaseInsensitive) == 0)
                choice = option;
        ASSERT_NE(choice, nullptr);
        choice->click();
        options->Cancel->click();
    };
    const std::pair<const char*, const char*> cases[] = {{"TableType__0", "English"}, {"TableType__1", "Svenska"}};
    for (const auto& [tableType, language] : cases) {
        SCOPED_TRACE(tableType);
        choose("MNUFile_new1");
        app->calculate();
        MonthData* w = tableInKwh();
        ASSERT_NE(w, nullptr);
        w->findChild<QRadioButton*>(QString::fromLatin1(tableType))->click();
        auto figures = [w] {
            std::map<QString, QString> texts;
            for (QLabel* label : w->findChildren<QLabel*>())
                if (label->objectName().startsWith(QStringLiteral("Res")))
                    texts[label->objectName()] = label->text();
            return texts;
        };
        const std::map<QString, QString> built = figures();
        ASSERT_FALSE(w->findChild<QLabel*>(QStringLiteral("Res7_0"))->text().isEmpty());
        ASSERT_TRUE(ScaleProject(app->project(), 2.0));
        app->calculate();
        chooseLanguage(language);
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("MyLabel_1"))->text(),
                  app->settings().Language().Strings(w->findChild<QRadioButton*>(QStringLiteral("TableType__0"))->isChecked() ? 9814 : 6643));
        for (const auto& [name, text] : figures())
            EXPECT_EQ(text.toStdString(), built.at(name).toStdString()) << name.toStdString();
        w->close();
    }
}

}  // namespace
