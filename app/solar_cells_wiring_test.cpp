// Solar cells from the entries a user uses: a calculation and the month table on every shipped numbered
// climate, against the sun of the station's own hour file summed by hand on the cells' plane; the months
// of cells held to the building's own use; the heat-supply window's and the printout's figures beside
// the results'; the option that all caught electricity counts through save and open; and what the
// regulation report credits.
#include "app/application.h"
#include "app/heat_pump_fixture.h"
#include "app/solar_cell_class_table.h"
#include "app/print_wiring_fixture.h"
#include "app/wiring_fixture.h"
#include "results/regulation/regulation_windows.h"
#include "output/print/print_preview_window.h"
#include "results/regulation/bbr_text13.h"
#include "input/internal_gains/user.h"
#include "core/testing/locale_numbers.h"
#include "core/numbers/num_value.h"
#include "core/settings/program_settings.h"
#include "input/energy_supply/energi_tillforsel.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/climate/sveby16_places.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/regulation/bbr_class.h"
#include "model/results/calc_results.h"
#include "output/print/print_engine.h"
#include "output/print/print_view.h"
#include "project/file/project_file.h"
#include "project/services/project_sections.h"
#include "project/services/project_scale.h"
#include "results/month/month_data_window.h"
#include "results/month/month_table_values.h"
#include "results/regulation/bbr_text12.h"
#include "results/window/res.h"

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QProcess>
#include <QJsonObject>
#include <QJsonDocument>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextStream>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

using namespace kr7;

namespace {

// An hour file's sun on a plane, kWh per m² of the plane: the beam and the sky's and the ground's
// radiation apart, month 1..12 and the year (0). Summed hour by hour from the file alone: its beam normal
// times the cosine of the angle of incidence, the sun at the middle of the clock hour in standard time at
// the place the file names; an even sky, and a ground that reflects 0.2 of the horizontal global
// radiation. Direction as the heat-supply window takes it: 0 south, 90 west, -90 east.
struct PlaneSun {
    std::array<double, 13> beam{}, sky{};
};

std::optional<PlaneSun> planeSunOf(const QString& path, double tilt, double direction)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QTextStream in(&file);
    in.readLine();
    const QRegularExpressionMatch place =
        QRegularExpression(QStringLiteral("latitude ([0-9.]+) N; longitude ([0-9.]+) E")).match(in.readLine());
    if (!place.hasMatch())
        return std::nullopt;
    const double lat = place.captured(1).toDouble() * M_PI / 180, lon = place.captured(2).toDouble();
    const QStringList head = in.readLine().split(QLatin1Char(';'));
    const auto column = [&head](const char* name) { return int(head.indexOf(QString::fromLatin1(name))); };
    const int month = column("Month"), day = column("Day"), hour = column("Hour"), normal = column("BeamNormal W/m2"),
              beamH = column("BeamHorizontal W/m2"), diffuseH = column("DiffuseHorizontal W/m2");
    static constexpr int before[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const double t = tilt * M_PI / 180, a = direction * M_PI / 180;
    // The plane's normal: x towards south, y towards west, z up.
    const double nx = std::sin(t) * std::cos(a), ny = std::sin(t) * std::sin(a), nz = std::cos(t);
    PlaneSun s;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().replace(QLatin1Char(','), QLatin1Char('.')).split(QLatin1Char(';'));
        if (f.size() < head.size())
            continue;
        const int m = f[month].toInt();
        const double b = 2 * M_PI * (before[m] + f[day].toInt() - 1) / 365.0;
        const double decl = 0.006918 - 0.399912 * std::cos(b) + 0.070257 * std::sin(b) - 0.006758 * std::cos(2 * b) +
                            0.000907 * std::sin(2 * b) - 0.002697 * std::cos(3 * b) + 0.00148 * std::sin(3 * b);
        const double eot = 229.18 * (0.000075 + 0.001868 * std::cos(b) - 0.032077 * std::sin(b) -
                                     0.014615 * std::cos(2 * b) - 0.040849 * std::sin(2 * b));
        const double h = 15 * (f[hour].toInt() + 0.5 + (lon - 15) / 15 + eot / 60 - 12) * M_PI / 180;
        const double up = std::sin(lat) * std::sin(decl) + std::cos(lat) * std::cos(decl) * std::cos(h);
        const double south = std::sin(lat) * std::cos(decl) * std::cos(h) - std::cos(lat) * std::sin(decl);
        const double west = std::cos(decl) * std::sin(h);
        const double cosI = south * nx + west * ny + up * nz;
        const double beam = up > 0 && cosI > 0 ? f[normal].toDouble() * cosI : 0.0;
        const double global = f[beamH].toDouble() + f[diffuseH].toDouble();
        const double sky = f[diffuseH].toDouble() * (1 + std::cos(t)) / 2 + 0.2 * global * (1 - std::cos(t)) / 2;
        for (int k : {0, m}) {
            s.beam[std::size_t(k)] += beam / 1000;
            s.sky[std::size_t(k)] += sky / 1000;
        }
    }
    return s;
}

struct Plane {
    const char* name;
    std::int16_t tilt, direction;
};
constexpr Plane Planes[] = {{"flat", 0, 0}, {"45° S", 45, 0}, {"45° E", 45, -90}, {"90° W", 90, 90}};

struct SolarCellsWired : kr7::testing::PrintWiredProgram {
    SolarCellsWired() : PrintWiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    QDir shipped() const
    {
        return QDir(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Climate")));
    }
    // The stations' hour files, from the shipped data into the test's climate folder, as they are
    // installed beside the numbered climate files.
    void copyStationHours()
    {
        const QDir from(shipped().filePath(QStringLiteral("Sveby16")));
        const QDir to(QDir(data).filePath(QStringLiteral("Climate/Sveby16")));
        ASSERT_TRUE(QDir().mkpath(to.path()));
        for (const QString& f : from.entryList({QStringLiteral("*SvebySMHI.csv")}, QDir::Files))
            ASSERT_TRUE(QFile::exists(to.filePath(f)) || QFile::copy(from.filePath(f), to.filePath(f))) << f.toStdString();
    }
    // The hour file of the station a numbered climate file is of (by the station's name in both).
    static QString stationHourFile(const QString& climateFile)
    {
        const QString name = climateFile.section(QLatin1Char(' '), 1).toLower();
        for (int i = 0; i < Sveby16PlaceRowCount; ++i) {
            const QString clm = QString::fromUtf8(Sveby16PlaceRows[i].stationClimateFile);
            if (Sveby16PlaceRows[i].stationFlag == 1 && clm.section(QLatin1Char(' '), 1).toLower() == name)
                return QString::fromUtf8(Sveby16PlaceRows[i].stationHourFile);
        }
        return {};
    }
    bool useNumberedClimate(std::int32_t n)
    {
        app->project().kv.SVEBY16 = 0;
        app->project().kv.Kr_ClimateSite = n;
        app->readClimateFile(n);
        return !app->climateTables().Kv_HourSun.empty();
    }
    MonthData* monthTable()
    {
        choose("mnuMonthValues");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<MonthData*>(w); m && m->isVisible()) {
                m->findChild<QRadioButton*>(QStringLiteral("Sort__0"))->click();  // kWh of the building
                return m;
            }
        return nullptr;
    }
    // The cells' row of the month table and its electricity total, kWh of the building, month 0 the year.
    struct Months {
        std::array<double, 13> cells{}, total{}, all{};  // all: Total El, the heat producers' electricity with it
    };
    Months months()
    {
        Months out;
        MonthData* w = monthTable();
        EXPECT_NE(w, nullptr);
        if (!w)
            return out;
        const MonthTableValues& v = w->values();
        for (std::int16_t m = 0; m <= 12; ++m) {
            out.cells[std::size_t(m)] = -v.Value(MonthTableValues::SolarCellRow, m);
            out.total[std::size_t(m)] = v.Value(11, m);
            out.all[std::size_t(m)] = v.Value(24, m);
        }
        w->close();
        return out;
    }
    PrimärEnergiUnits& unit(int n) { return *app->project().heatProduction.Unit(n); }
    double yearKwh() const
    {
        return app->resultSets().CalcResult.SolCellPart()->Ene(0) * app->project().building.Kr_Totalyta / 1000.0;
    }
};

}  // namespace

// On every numbered climate the program ships, the cells catch the sun of their station's hour file on
// their own tilt and direction, in the year and in each month (the month table, kWh of the building),
// the beam with the direct efficiency (0.20) and the sky's and the ground's radiation with the diffuse
// one (0.10): flat, 45° south, 45° east and upright facing west, which the heat-supply window types as
// 90. All caught electricity counts. At 600 and at 2400 m² of floor (200 and 800 m² of cells).
TEST_F(SolarCellsWired, TheCellsOfEveryShippedClimateCatchTheSunOfTheirStationsHourFile)
{
    choose("MNUFile_new1");
    copyStationHours();
    prompt.clear();
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    app->settings().UseEnergyCost = 0;
    unit(cells).NoLimitSolarCell = 1;
    unit(cells).SolarEfficiencyDirect = 0.20f;
    unit(cells).SolarEfficiencyDiffuse = 0.10f;
    const QStringList climates = shipped().entryList({QStringLiteral("*.clm")}, QDir::Files, QDir::Name);
    ASSERT_GE(climates.size(), 23);
    double worstYear = 0, worstMonth = 0;
    for (const double area : {600.0, 2400.0}) {
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        const double cellArea = unit(cells).SolarArea;
        ASSERT_NEAR(cellArea, area / 3, 1e-3);
        for (const QString& clm : climates) {
            const std::int32_t n = clm.section(QLatin1Char(' '), 0, 0).toInt();
            SCOPED_TRACE(::testing::Message() << clm.toStdString() << ", " << area << " m²");
            const QString hours = stationHourFile(clm);
            ASSERT_FALSE(hours.isEmpty());
            ASSERT_TRUE(useNumberedClimate(n));
            for (const Plane& plane : Planes) {
                SCOPED_TRACE(plane.name);
                unit(cells).SolarInClin = plane.tilt;
                unit(cells).SolarDirection = plane.direction;
                const std::optional<PlaneSun> sun = planeSunOf(shipped().filePath(QStringLiteral("Sveby16/") + hours),
                                                               plane.tilt, plane.direction);
                ASSERT_TRUE(sun);
                app->calculate();
                const Months shown = months();
                EXPECT_NEAR(shown.cells[0] / yearKwh(), 1.0, 1e-4);
                for (int m = 0; m <= 12; ++m) {
                    const auto k = std::size_t(m);
                    const double hand = cellArea * (0.20 * sun->beam[k] + 0.10 * sun->sky[k]);
                    const double ratio = shown.cells[k] / hand;
                    if (m == 0) {
                        worstYear = std::max(worstYear, std::fabs(ratio - 1));
                        EXPECT_NEAR(ratio, 1.0, 0.003);
                        if (area == 600.0)
                            std::printf("%-22s %-6s year %9.1f kWh, by hand %9.1f (%.4f)\n", clm.toStdString().c_str(),
                                        plane.name, shown.cells[k], hand, ratio);
                        if (area == 600.0 && (n == 57408 || n == 57401)) {
                            std::printf("   months kWh (program/hand):");
                            for (int j = 1; j <= 12; ++j) {
                                const auto q = std::size_t(j);
                                std::printf(" %.0f/%.0f", shown.cells[q], cellArea * (0.20 * sun->beam[q] + 0.10 * sun->sky[q]));
                            }
                            std::printf("\n");
                        }
                    } else {
                        // Within 1.5 %, or a tenth of a kWh per 100 m² of cells in the darkest months: in the
                        // north's December much of the beam comes with the sun a degree or two above the
                        // horizon, where the file's beam normal is rounded to a whole W/m².
                        worstMonth = std::max(worstMonth, std::fabs(ratio - 1) * (hand > cellArea / 20 ? 1 : 0));
                        EXPECT_NEAR(shown.cells[k], hand, std::max(0.015 * hand, cellArea / 1000)) << "month " << m;
                    }
                }
            }
        }
    }
    std::printf("largest departure from the hand figure: year %.4f, month %.4f\n", worstYear, worstMonth);
}

// Cells held to the building's own use cover in each month at most what the building uses of electricity
// there: no month's electricity total goes below zero, and the months' cells add up to the year's. The
// office in Sundsvall with 200 m² of cells and in Malmö with 400 m² (facing south at 45°, per 600 m² of
// floor), at 600 and at 2400 m².
TEST_F(SolarCellsWired, CellsHeldToTheBuildingsUseLeaveNoMonthsElectricityBelowZero)
{
    struct Case {
        const char* where;
        std::int32_t climate;
        float cells;  // m² per 600 m² of floor
        bool heatPump;  // a ground-source heat pump first, whose electricity the cells cover too
        float westCells = 0;  // m² per 600 m² of a second array after the first, facing west
    };
    for (const Case c : {Case{"Sundsvall", 57408, 200.0f, false}, Case{"Malmö", 57401, 400.0f, false},
                         Case{"Sundsvall, heat pump", 57408, 400.0f, true},
                         Case{"Malmö, a second array to the west", 57401, 400.0f, false, 400.0f}}) {
        SCOPED_TRACE(c.where);
        choose("MNUFile_new1");
        copyStationHours();
        prompt.clear();
        if (c.heatPump) {
            ASSERT_EQ(kr7::testing::PutLimitedHeatPumpFirst(*app, 20.0f), 1);
        }
        const int cells = kr7::testing::PutSolarCellsLast(*app, c.cells);
        ASSERT_GT(cells, 1);
        if (c.westCells > 0) {
            // The second array covers only what the first left in each month.
            const int west = kr7::testing::PutSolarCellsLast(*app, c.westCells);
            ASSERT_EQ(west, cells + 1);
            unit(west).SolarDirection = 90;
        }
        app->settings().UseEnergyCost = 0;
        ASSERT_EQ(unit(cells).NoLimitSolarCell, 0);
        ASSERT_TRUE(useNumberedClimate(c.climate));
        for (const double area : {600.0, 2400.0}) {
            SCOPED_TRACE(area);
            ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
            app->calculate();
            const Months shown = months();
            double sum = 0;
            std::printf("%s, %.0f m2 of cells on %.0f m2, Wh/m2 of floor: ", c.where, c.cells * area / 600, area);
            for (int m = 1; m <= 12; ++m) {
                const auto k = std::size_t(m);
                sum += shown.cells[k];
                std::printf("%d: cells %.0f total %.0f (%.0f); ", m, shown.cells[k] * 1000 / area, shown.total[k] * 1000 / area,
                            shown.all[k] * 1000 / area);
                EXPECT_GE(shown.total[k], -1e-6 * area) << "month " << m;
                EXPECT_GE(shown.all[k], -1e-6 * area) << "month " << m;
                EXPECT_GE(shown.cells[k], 0) << "month " << m;
            }
            std::printf("year: cells %.0f total %.0f\n", shown.cells[0] * 1000 / area, shown.total[0] * 1000 / area);
            EXPECT_NEAR(sum / shown.cells[0], 1.0, 1e-3);
            EXPECT_GE(shown.total[0], 0);
        }
    }
}

// One array, three figures, each saying what it is: the heat-supply window (Beräkna) gives what the cells
// catch (kWh per m² of cells and MWh for all of them), which is the calculation's year when all caught
// electricity counts; held to the building's own use, the results, the month table and the year result
// give what the building uses of it, no more than caught; the unit's printout shows the window's rows
// and no heat to the building. The office in Sundsvall, 200 m² of cells at 45° south per 600 m² of floor,
// at 600 and 2400 m².
TEST_F(SolarCellsWired, TheWindowThePrintoutAndTheResultsSayWhatTheirCellsFiguresAre)
{
    choose("MNUFile_new1");
    copyStationHours();
    prompt.clear();
    app->printEngine().KeepAllPages = 1;
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    app->settings().UseEnergyCost = 0;
    ASSERT_TRUE(useNumberedClimate(57408));
    const std::optional<PlaneSun> sun = planeSunOf(
        shipped().filePath(QStringLiteral("Sveby16/") + stationHourFile(QStringLiteral("57408 Sundsvall.clm"))), 45, 0);
    ASSERT_TRUE(sun);
    const auto number = [](const QString& text) { return NumValueOrZero(text); };
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        PrimärEnergiUnits& u = unit(cells);
        const double hand = u.SolarArea * (u.SolarEfficiencyDirect * sun->beam[0] + u.SolarEfficiencyDiffuse * sun->sky[0]);
        // All caught electricity counted: the calculation's year is what the cells catch.
        u.NoLimitSolarCell = 1;
        app->calculate();
        const double caught = yearKwh();
        u.NoLimitSolarCell = 0;
        app->calculate();
        const double used = yearKwh();
        const Months shown = months();
        choose("MNU_HeatGeneration");
        EnergiTillforsel* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("EnergiTillforsel") && top->isVisible())
                w = static_cast<EnergiTillforsel*>(top);
        ASSERT_NE(w, nullptr);
        w->findChild<QListWidget*>(QStringLiteral("SelectSystem"))->setCurrentRow(cells - 1);
        w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
        w->findChild<QPushButton*>(QStringLiteral("TestSolarcolectorkn"))->click();
        const auto row = [&](int r) { return w->findChild<QLabel*>(QStringLiteral("TestRes_%1").arg(r)); };
        const auto caption = [&](int r) { return w->findChild<QLabel*>(QStringLiteral("TestResLabel_%1").arg(r)); };
        const double windowMWh = number(row(7)->text());
        const double windowPerM2 = number(row(5)->text());
        const double windowSun = number(row(4)->text());
        std::printf("%.0f m2: window %.0f kWh/m2 on the cells, %.1f MWh (%.0f kWh/m2 of cells), caught %.0f kWh, used in "
                    "the building %.0f kWh (month table %.0f), by hand %.0f kWh (%.1f kWh/m2 on the cells)\n",
                    area, windowSun, windowMWh, windowPerM2, caught, used, shown.cells[0], hand, sun->beam[0] + sun->sky[0]);
        // The sun on the cells' plane, kWh per m² of cells.
        EXPECT_NEAR(windowSun, sun->beam[0] + sun->sky[0], 1.0);
        EXPECT_NEAR(windowMWh * 1000 / caught, 1.0, 0.06 / windowMWh + 1e-3);
        EXPECT_NEAR(windowPerM2 * u.SolarArea / caught, 1.0, 0.6 * u.SolarArea / caught + 1e-3);
        EXPECT_NEAR(caught / hand, 1.0, 0.003);
        EXPECT_LE(used, caught * 1.0001);
        // Their power (the power table's) is a mean over the hours of a class's day part, below what the
        // cells give in full sun of 1000 W/m² (kW of the building).
        const double peakKW = app->resultSets().CalcResult.SolCellPart()->Maxeff(1) * area / 1000;
        const double fullSunKW = u.SolarArea * u.SolarEfficiencyDirect;
        std::printf("%.0f m2: the cells' largest day-part power %.1f kW, in full sun %.1f kW\n", area, peakKW, fullSunKW);
        EXPECT_GT(peakKW, 0.1 * fullSunKW);
        EXPECT_LT(peakKW, fullSunKW);
        EXPECT_NEAR(shown.cells[0] / used, 1.0, 1e-4);
        // The window names the cells and what its rows hold.
        EXPECT_EQ(caption(7)->text(), T(5848));
        EXPECT_EQ(caption(5)->text(), T(5065));
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label8"))->text(), T(5064));
        EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("PowerMenyLista"))->currentText(), T(5319));
        for (int r : {3, 6, 8, 9})
            EXPECT_FALSE(row(r)->isVisibleTo(w)) << r;
        // The printout of the unit: the window's figures under the same captions, no heat to the building.
        w->findChild<QPushButton*>(QStringLiteral("PrinSolar"))->click();
        ASSERT_NE(app->printPreview(), nullptr);
        const QStringList page = pageReads(app->printPreview()->document(), 0);
        EXPECT_TRUE(page.contains(T(5848))) << page.join(u'|').toStdString();
        EXPECT_TRUE(page.contains(row(7)->text())) << page.join(u'|').toStdString();
        EXPECT_TRUE(page.contains(T(5065)));
        EXPECT_TRUE(page.contains(T(5064)));
        for (int n : {5394, 5426, 5413, 5422, 2999, 5441})
            EXPECT_FALSE(page.contains(T(n))) << n;
        const QString windowRow7 = row(7)->text();
        app->printPreview()->close();
        prompt.answer(Answer::No);
        w->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        // File > Print, the heat production's input: the cells' sheet holds the same figures.
        printKinds({QStringLiteral("Qption_%1").arg(PrintKind::ProductionInput)});
        ASSERT_NE(app->printPreview(), nullptr);
        ASSERT_GE(app->printPreview()->document().pageCount(), cells);
        const QStringList sheet = pageReads(app->printPreview()->document(), cells - 1);
        EXPECT_TRUE(sheet.contains(T(5848))) << sheet.join(u'|').toStdString();
        EXPECT_TRUE(sheet.contains(windowRow7)) << sheet.join(u'|').toStdString();
        EXPECT_TRUE(sheet.contains(T(5319) + QStringLiteral(" Solceller"))) << sheet.join(u'|').toStdString();
        for (int n : {5394, 5426, 5413, 5422, 2999, 5441})
            EXPECT_FALSE(sheet.contains(T(n))) << n;
        app->printPreview()->close();
    }
}

// The option that all caught electricity counts is the unit's: saved with the project and opened again it
// is still set, and the cells' year is the same.
TEST_F(SolarCellsWired, AllCaughtElectricityCountsThroughSaveAndOpen)
{
    choose("MNUFile_new1");
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    unit(cells).NoLimitSolarCell = 1;
    app->calculate();
    const double before = yearKwh();
    const QString path = QDir(root.path()).filePath(QStringLiteral("cells.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    prompt.clear();
    choose("MNUFile_new1");
    ASSERT_LT(app->project().heatProduction.UnitNr, cells);
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_EQ(prompt.unused(), 0u) << prompt.messages().join(u'|').toStdString();
    ASSERT_GE(app->project().heatProduction.UnitNr, cells);
    EXPECT_EQ(unit(cells).NoLimitSolarCell, 1);
    app->calculate();
    EXPECT_NEAR(yearKwh() / before, 1.0, 1e-6);
    // Held to the building's use again, saved and opened: no option is carried, and none comes back.
    unit(cells).NoLimitSolarCell = 0;
    prompt.file(path);
    choose("MNUFile_save");
    prompt.clear();
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_EQ(unit(cells).NoLimitSolarCell, 0);
}

// A project whose cells are held to the building's use carries no option, and opened over a project whose
// cells count all they catch it has its own cells held to its use: the units take nothing of the project
// open before. At 600 and 2400 m² the opened project's cells give what they gave before it was saved.
TEST_F(SolarCellsWired, AProjectSavedWithoutTheOptionOpensWithoutItOverOneThatHasIt)
{
    choose("MNUFile_new1");
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    copyStationHours();
    ASSERT_TRUE(useNumberedClimate(57408));
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        unit(cells).NoLimitSolarCell = 0;
        app->calculate();
        const double held = yearKwh();
        const QString path = QDir(root.path()).filePath(QStringLiteral("held %1.kr7").arg(area));
        prompt.file(path);
        choose("MNUFile_save_as");
        prompt.clear();
        unit(cells).NoLimitSolarCell = 1;
        app->calculate();
        const double all = yearKwh();
        ASSERT_GT(all, 1.2 * held);
        prompt.file(path);
        choose("MNUFile_load");
        EXPECT_EQ(prompt.unused(), 0u) << prompt.messages().join(u'|').toStdString();
        prompt.clear();
        ASSERT_GE(app->project().heatProduction.UnitNr, cells);
        EXPECT_EQ(unit(cells).NoLimitSolarCell, 0);
        app->calculate();
        std::printf("%.0f m2: held to the use %.0f kWh, all counted %.0f kWh, opened %.0f kWh\n", area, held, all, yearKwh());
        EXPECT_NEAR(yearKwh() / held, 1.0, 1e-6);
    }
}

// The regulation views credit the cells' electricity only against the property electricity used at the
// same time: at each step of the calculation (day type, day part, outdoor class, month) the smaller of
// what the building used of the cells and of the property electricity there, as the view counts that
// (its shares of lighting and machines, the fans, the cooling machines three times). So more of the users'
// own electricity changes nothing: the school's machines of 2 and of 4 W/m² give the same credit although
// the building uses more of the cells. Cells that give more than the property electricity in summer are
// credited with that property electricity there. From the entries a user uses: the compact report (Data >
// Specific energy use), the results window's regulation panel, the older specific-energy window, and
// kr7calc on the saved project; at 600 and 2400 m² of floor, against the hand sum along the class table.
TEST_F(SolarCellsWired, TheRegulationCreditsTheCellsOnlyAgainstThePropertyElectricityOfTheSameTime)
{
    struct Case {
        const char* name;
        const char* type;          // the start menu's type building
        float cells, onFloor;      // m² of cells on m² of floor; on 0: on the type building's own floor
        std::vector<int> machines;  // the machines of the day, W/m², typed in Building > Internal gains; none: as given
        bool holidaysApart = false; // the users' holidays calculated as a day type of their own
        bool heatPump = false;      // a ground-source heat pump first
    };
    const Case cases[] = {
        {"school, machines 2 and 4 W/m2", "MNUFile_new3", 200.0f, 0.0f, {2, 4}},
        {"office", "MNUFile_new1", 200.0f, 600.0f, {}},
        {"school, cells beyond its property electricity in summer", "MNUFile_new3", 800.0f, 600.0f, {}},
        {"office, heat pump", "MNUFile_new1", 400.0f, 600.0f, {}, false, true},
        {"office, holidays apart", "MNUFile_new1", 200.0f, 600.0f, {}, true},
    };
    const auto number = [](QLabel* l) { return l ? kr7::testing::ShownNumber(l->text()) : -1e9; };
    const bool printClasses = qEnvironmentVariableIsSet("KR7_TEST_PRINT_CLASSES");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        prompt.answer(Answer::No);  // the changed project before is not saved
        choose(k.type);
        prompt.clear();
        copyStationHours();
        ASSERT_TRUE(useNumberedClimate(57408));
        if (k.heatPump) {
            ASSERT_EQ(kr7::testing::PutLimitedHeatPumpFirst(*app, 20.0f), 1);
        }
        const int cells = kr7::testing::PutSolarCellsLast(*app, 10.0f);
        ASSERT_GT(cells, 1);
        const float perFloor = k.cells / (k.onFloor > 0 ? k.onFloor : app->project().building.Kr_Totalyta);
        if (k.holidaysApart) {
            // Building > Internal gains: other loads on holidays, the holidays' lighting and machines
            // of the day 2 and 1 W/m², OK.
            QAction* entry = kr7::menuItem(app->mainWindow(), QStringLiteral("MNUBuilding_user"));
            ASSERT_NE(entry, nullptr);
            entry->trigger();
            User& gains = app->internalGains();
            gains.findChild<QCheckBox*>(QStringLiteral("TWOZONE"))->click();
            gains.findChild<QPushButton*>(QStringLiteral("WorkingDay_Weekend_1"))->click();
            gains.findChild<QLineEdit*>(QStringLiteral("bvarde_0"))->setText(kr7::testing::InLocale(QStringLiteral("2")));
            gains.findChild<QLineEdit*>(QStringLiteral("mvarde_0"))->setText(kr7::testing::InLocale(QStringLiteral("1")));
            for (int i = 0; i < 4; ++i)
                prompt.answer(Answer::Yes);
            gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
            prompt.clear();
            ASSERT_EQ(app->project().kr.USERDAY, 1);
        }
        for (const double area : {600.0, 2400.0}) {
            SCOPED_TRACE(area);
            ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
            // The heat the check counts without cells: the heat pump's electricity is heating.
            float heatWithoutCells = 0;
            if (k.heatPump) {
                unit(cells).SolarArea = 0;
                app->calculate();
                heatWithoutCells = app->projectSections().CheckedBBR.Värme_ÄrVärde;
            }
            unit(cells).SolarArea = perFloor * float(area);
            std::map<int, double> credits;
            const std::vector<int> machines = k.machines.empty() ? std::vector<int>{-1} : k.machines;
            for (const int w : machines) {
                SCOPED_TRACE(w);
                if (w >= 0) {
                    // Building > Internal gains: the machines of the day, OK (which calculates).
                    QAction* entry = kr7::menuItem(app->mainWindow(), QStringLiteral("MNUBuilding_user"));
                    ASSERT_NE(entry, nullptr);
                    entry->trigger();
                    User& gains = app->internalGains();
                    QLineEdit* box = gains.findChild<QLineEdit*>(QStringLiteral("mvarde_0"));
                    ASSERT_NE(box, nullptr);
                    box->setText(kr7::testing::InLocale(QString::number(w)));
                    for (int i = 0; i < 4; ++i)
                        prompt.answer(Answer::Yes);
                    gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
                    prompt.clear();
                } else {
                    app->calculate();
                }
                const ResultatClass& y = app->resultSets().CalcResult;
                const double made = y.SolCellPart()->Ene(0) / 1000.0;  // what the building used of the cells
                ASSERT_GT(made, 1.0);
                ASSERT_NE(y.solarCellSteps(), nullptr);
                EXPECT_NEAR(y.solarCellSteps()->cells() / 1000.0, made, 1e-4 * made);
                // The holidays are steps of their own, at their share of the week (2/7 of the cells, less
                // what their smaller use leaves unused).
                double holidays = 0;
                for (int c = -100; c <= 100; ++c)
                    for (int p = 1; p <= 2; ++p)
                        for (float x : y.solarCellSteps()->at(2, p, c).cells)
                            holidays += x / 1000.0;
                if (k.holidaysApart) {
                    EXPECT_GT(holidays / made, 0.15);
                    EXPECT_LT(holidays / made, 2.0 / 7.0);
                } else {
                    EXPECT_EQ(holidays, 0.0);
                }

                // Data > Specific energy use: the compact report.
                choose("MNUSpecEnergy");
                BBRText13& report = app->regulationWindows().compactReport();
                ASSERT_TRUE(report.isVisible());
                report.FillData();
                const BBR_Class& r = app->projectSections().CheckedBBR;
                ASSERT_EQ(r.Fastighetsel_Sort, 1);
                const double credited = number(report.value(QStringLiteral("Solceller")));
                const double heat = number(report.value(QStringLiteral("Värme_Köpt")));
                const double cool = number(report.value(QStringLiteral("Fjärrkyla")));
                const double property = number(report.value(QStringLiteral("Köpt_Fastighetsel")));
                const double specific = number(report.value(QStringLiteral("SpecEnergi")));
                const kr7::testing::ClassTableCredit hand = kr7::testing::CreditAlongTheClassTable(
                    y,
                    {r.Fastighetsel_Belysning_Andel / 100.0, r.Fastighetsel_Maskiner_Andel / 100.0,
                     r.Fastighetsel_Extra_Andel / 100.0, 1, 3, 3, 0},
                    printClasses);
                EXPECT_NEAR(credited, hand.credit, 0.006);
                EXPECT_NEAR(r.Solceller_Fastighetsel_ÄrVärde, hand.credit, 1e-3 * hand.credit + 1e-4);
                EXPECT_NEAR(specific, heat + cool + property - credited, 0.011);
                // The classes' property electricity is the report's.
                EXPECT_NEAR(hand.property, r.Fastighetsel_ÄrVärde, 1e-3 * r.Fastighetsel_ÄrVärde);
                // Never more than the cells gave the building, nor than the property electricity.
                EXPECT_LE(hand.credit, std::min(made, double(r.Fastighetsel_ÄrVärde)) + 1e-6);
                credits[w] = hand.credit;
                // Cells that give more than the property electricity in summer are credited with that
                // property electricity there: a fifth of it and more is met whole.
                if (k.cells / (k.onFloor > 0 ? k.onFloor : 600.0f) > 1) {
                    EXPECT_GT(hand.metWhole, 0.2 * r.Fastighetsel_ÄrVärde);
                    EXPECT_GT(hand.summerCredit, 0.9 * hand.summerProperty);
                }
                // The heat pump's electricity is heating in the check, and the cells leave it as it is: what
                // they give the heat pump is no credit.
                if (k.heatPump) {
                    EXPECT_NEAR(r.Värme_ÄrVärde, heatWithoutCells, 1e-4 * heatWithoutCells);
                }

                // The results window's regulation panel shows the check's specific energy.
                Res& res = app->resultsWindow();
                res.BBR_Calc();
                EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_Simulated_0"))->text(),
                          QLocale::system().toString(double(r.SpecifikEnergi_ÄrVärde), 'f', 1));

                // kr7calc on the saved project gives the same check.
                const QString file = QDir(root.path()).filePath(QStringLiteral("cells credit.kr7"));
                ASSERT_TRUE(WriteProjectFile(app->projectFile(), file));
                QProcess run;
                run.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kr7calc")), {file});
                ASSERT_TRUE(run.waitForFinished(180000));
                const QJsonObject e = QJsonDocument::fromJson(run.readAllStandardOutput())
                                          .object()
                                          .value(QStringLiteral("regulation"))
                                          .toObject()
                                          .value(QStringLiteral("energy_kwh_m2"))
                                          .toObject();
                const double calcCredit = e.value(QStringLiteral("heat")).toDouble() +
                                          e.value(QStringLiteral("district_cooling")).toDouble() +
                                          e.value(QStringLiteral("property_electricity")).toDouble() -
                                          e.value(QStringLiteral("specific_energy")).toDouble();
                EXPECT_NEAR(e.value(QStringLiteral("specific_energy")).toDouble(), r.SpecifikEnergi_ÄrVärde, 0.01);
                EXPECT_NEAR(calcCredit, hand.credit, 0.01);
                report.close();

                // The older specific-energy window credits by its own shares.
                choose("MNU_OldSpecEn");
                BBRText12& old = app->regulationWindows().specificEnergy();
                ASSERT_TRUE(old.isVisible());
                const double light =
                    kr7::testing::ShownNumber(old.findChild<QLineEdit*>(QStringLiteral("LightPartFVal"))->text());
                const double aux =
                    kr7::testing::ShownNumber(old.findChild<QLineEdit*>(QStringLiteral("AuxPartFVal"))->text());
                const double cooling = old.findChild<QCheckBox*>(QStringLiteral("ElectricHeat"))->isChecked() ? 1 : 3;
                const kr7::testing::ClassTableCredit oldHand =
                    kr7::testing::CreditAlongTheClassTable(y, {light / 100, aux / 100, 1, 1, cooling, cooling, 0});
                EXPECT_NEAR(number(old.findChild<QLabel*>(QStringLiteral("Value0_19"))), oldHand.credit, 0.006);
                old.close();

                std::printf("%s, %.0f m2 (cells %.0f m2), machines %d W/m2: cells used %.2f, property %.2f (classes %.2f), credit %.2f, "
                            "by hand %.2f (%.4f; class by class %.2f; met whole %.2f; summer days %.2f of %.2f), kr7calc %.2f, specific energy "
                            "%.2f kWh/m2; older window %.2f, by hand %.2f; year over classes:",
                            k.name, area, double(unit(cells).SolarArea), w, made, double(r.Fastighetsel_ÄrVärde), hand.property, credited, hand.credit,
                            hand.credit > 0 ? credited / hand.credit : 0.0, hand.perClass, hand.metWhole, hand.summerCredit,
                            hand.summerProperty, calcCredit,
                            specific, number(old.findChild<QLabel*>(QStringLiteral("Value0_19"))), oldHand.credit);
                for (double f : hand.yearOverClasses)
                    std::printf(" %.4f", f);
                std::printf("\n");
            }
            if (credits.size() == 2) {
                EXPECT_NEAR(credits.begin()->second, credits.rbegin()->second, 0.006);
            }
        }
    }
}

// The heat-supply window speaks of solar cells where the unit is solar cells, in both languages: their
// area, the power list's item and the catch, and of a collector where it is a collector.
TEST_F(SolarCellsWired, TheWindowCallsSolarCellsSolarCells)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        QString language = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(language);
        choose("MNUFile_new1");
        const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
        const int collector = kr7::testing::PutLibrarySolarUnit(*app, 10, cells + 1, QStringLiteral("Tak"), 10.0f);
        ASSERT_GT(collector, cells);
        app->calculate();
        choose("MNU_HeatGeneration");
        EnergiTillforsel* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("EnergiTillforsel") && top->isVisible())
                w = static_cast<EnergiTillforsel*>(top);
        ASSERT_NE(w, nullptr);
        for (const auto& [n, isCells] : {std::pair{cells, true}, std::pair{collector, false}}) {
            SCOPED_TRACE(isCells);
            w->findChild<QListWidget*>(QStringLiteral("SelectSystem"))->setCurrentRow(n - 1);
            w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
            w->findChild<QPushButton*>(QStringLiteral("TestSolarcolectorkn"))->click();
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label8"))->text(), T(isCells ? 5064 : 5441));
            EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("PowerMenyLista"))->currentText(), T(isCells ? 5319 : 5440));
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("TestResLabel_5"))->text(), T(isCells ? 5065 : 5421));
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("TestResLabel_1"))->text(), T(isCells ? 5066 : 5372));
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("TestResLabel_7"))->text(), T(isCells ? 5848 : 2999));
        }
        prompt.answer(Answer::No);
        w->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    }
}

// The cells face the way the heat-supply window says: 90 west, -90 east. On the station's hours with the
// afternoon's sun taken out, upright cells typed -90 catch the morning's sun (the hand sum of the east),
// and typed 90 the little the west gets before noon; all caught electricity counts. At 600 and 2400 m².
TEST_F(SolarCellsWired, TheCellsFaceTheWayTheWindowTypesThem)
{
    choose("MNUFile_new1");
    const QString name = stationHourFile(QStringLiteral("57408 Sundsvall.clm"));
    const QString morning = QDir(data).filePath(QStringLiteral("Climate/Sveby16/") + name);
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(morning).path()));
        QFile in(shipped().filePath(QStringLiteral("Sveby16/") + name)), out(morning);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        const QList<QByteArray> lines = in.readAll().split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            QList<QByteArray> f = lines[i].split(';');
            // From noon on, no sun (global, beam normal, beam and diffuse on the horizontal).
            if (i >= 3 && f.size() >= 12 && f[3].toInt() >= 12)
                for (int c = 8; c < f.size(); ++c)
                    f[c] = c == f.size() - 1 && lines[i].endsWith('\r') ? QByteArray("0\r") : QByteArray("0");
            out.write(f.join(';'));
            if (i + 1 < lines.size())
                out.write("\n");
        }
    }
    prompt.clear();
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    app->settings().UseEnergyCost = 0;
    unit(cells).NoLimitSolarCell = 1;
    unit(cells).SolarInClin = 90;
    ASSERT_TRUE(useNumberedClimate(57408));
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        std::map<int, double> caught;
        for (const std::int16_t direction : {-90, 90}) {
            SCOPED_TRACE(direction);
            unit(cells).SolarDirection = direction;
            const std::optional<PlaneSun> sun = planeSunOf(morning, 90, direction);
            ASSERT_TRUE(sun);
            const double hand =
                unit(cells).SolarArea * (unit(cells).SolarEfficiencyDirect * sun->beam[0] + unit(cells).SolarEfficiencyDiffuse * sun->sky[0]);
            app->calculate();
            caught[direction] = months().cells[0];
            std::printf("%.0f m2, typed %d: %.0f kWh, by hand %.0f (%.4f)\n", area, direction, caught[direction], hand,
                        caught[direction] / hand);
            EXPECT_NEAR(caught[direction] / hand, 1.0, 0.003);
        }
        EXPECT_GT(caught[-90], 1.5 * caught[90]);
    }
}

// A numbered climate without its station's hour file gives its sun by outdoor class only: the cells'
// year is then that of the classes' curves turned to the cells' tilt and direction, and the months still
// follow the sun, each class's electricity spread over the months it occurs in by a clear sky's sun on
// the cells then. Sundsvall, 45° south, all caught electricity counted, against the hour
// file's sun by hand; at 600 and 2400 m².
TEST_F(SolarCellsWired, OnAClimateWithoutHoursTheCellsMonthsStillFollowTheSun)
{
    choose("MNUFile_new1");
    prompt.clear();
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    app->settings().UseEnergyCost = 0;
    unit(cells).NoLimitSolarCell = 1;
    std::int32_t n = 57408;
    app->project().kv.SVEBY16 = 0;
    app->readClimateFile(n);
    ASSERT_TRUE(app->climateTables().Kv_HourSun.empty());
    const std::optional<PlaneSun> sun = planeSunOf(
        shipped().filePath(QStringLiteral("Sveby16/") + stationHourFile(QStringLiteral("57408 Sundsvall.clm"))), 45, 0);
    ASSERT_TRUE(sun);
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        const PrimärEnergiUnits& u = unit(cells);
        app->calculate();
        const Months shown = months();
        std::array<double, 13> hand{};
        for (int m = 0; m <= 12; ++m)
            hand[std::size_t(m)] = u.SolarArea * (u.SolarEfficiencyDirect * sun->beam[std::size_t(m)] +
                                                  u.SolarEfficiencyDiffuse * sun->sky[std::size_t(m)]);
        std::printf("%.0f m2 without hours: year %.0f kWh, by hand %.0f (%.3f); months (program/hand):", area,
                    shown.cells[0], hand[0], shown.cells[0] / hand[0]);
        for (int m = 1; m <= 12; ++m)
            std::printf(" %.0f/%.0f", shown.cells[std::size_t(m)], hand[std::size_t(m)]);
        std::printf("\n");
        EXPECT_NEAR(shown.cells[0] / hand[0], 1.0, 0.05);
        // June and July hold about the same sun, December next to none.
        EXPECT_NEAR(shown.cells[7] / shown.cells[6], hand[7] / hand[6], 0.15);
        EXPECT_LT(shown.cells[12], 0.1 * shown.cells[6]);
    }
}

// A solar collector on a numbered climate catches the sun of its climate's curves by outdoor class, the
// day part's curves holding the whole day's sun: over the year, on its own tilt and direction, that is
// the sun of the station's hour file summed by hand on the plane, within a few per cent (the heat-supply
// window's loss-free sun, kWh per m² of collector). Facing east at 45° the curves of the upright faces
// give it up to an eighth more, as they give the beam of the afternoon to a face that turns from it. On
// three climates, at 600 and 2400 m² of floor.
TEST_F(SolarCellsWired, ACollectorCatchesTheSunOfItsStationsHourFileOnItsPlane)
{
    choose("MNUFile_new1");
    copyStationHours();
    prompt.clear();
    const int collector = kr7::testing::PutSolarCollectorFirst(*app, 10.0f);
    ASSERT_EQ(collector, 1);
    struct Face {
        std::int16_t tilt, direction;
        double within;
    };
    const Face faces[] = {{0, 0, 0.04}, {45, 0, 0.04}, {90, 0, 0.04}, {90, 90, 0.04}, {90, -90, 0.04}, {30, 45, 0.04},
                          {45, -90, 0.13}};
    for (const std::int32_t station : {57408, 57401, 57403}) {
        SCOPED_TRACE(station);
        ASSERT_TRUE(useNumberedClimate(station));
        const QStringList clm = shipped().entryList({QStringLiteral("%1 *.clm").arg(station)}, QDir::Files);
        ASSERT_EQ(clm.size(), 1);
        const QString hourFile = shipped().filePath(QStringLiteral("Sveby16/") + stationHourFile(clm[0]));
        for (const double area : {600.0, 2400.0}) {
            SCOPED_TRACE(area);
            ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
            app->calculate();
            for (const Face& f : faces) {
                SCOPED_TRACE(f.direction);
                SCOPED_TRACE(f.tilt);
                const std::optional<PlaneSun> sun = planeSunOf(hourFile, f.tilt, f.direction);
                ASSERT_TRUE(sun);
                unit(collector).SolarInClin = f.tilt;
                unit(collector).SolarDirection = f.direction;
                choose("MNU_HeatGeneration");
                EnergiTillforsel* w = nullptr;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->objectName() == QLatin1String("EnergiTillforsel") && top->isVisible())
                        w = static_cast<EnergiTillforsel*>(top);
                ASSERT_NE(w, nullptr);
                w->findChild<QListWidget*>(QStringLiteral("SelectSystem"))->setCurrentRow(collector - 1);
                w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
                w->findChild<QPushButton*>(QStringLiteral("TestSolarcolectorkn"))->click();
                const double shown = kr7::testing::ShownNumber(w->findChild<QLabel*>(QStringLiteral("TestRes_4"))->text());
                const double hand = sun->beam[0] + sun->sky[0];
                std::printf("%s, %.0f m2, tilt %d direction %d: window %.0f kWh/m2 of collector, by hand %.1f (%.4f)\n",
                            clm[0].toUtf8().constData(), area, f.tilt, f.direction, shown, hand, shown / hand);
                EXPECT_NEAR(shown / hand, 1.0, f.within);
                w->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
                prompt.clear();
            }
        }
    }
}
