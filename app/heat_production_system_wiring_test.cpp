// The heat-production system window reached as a user reaches it: the main window's test menu opens the
// launcher, whose button opens the window on a working copy of the project's heat production. Each
// control shows as the window's view asks, the unit panels open from every "Properties" button, a
// number too large to hold is refused, and the tables' figures agree with the project's own calculation
// per m² of floor at two floor areas. The energy-supply editor's units are added, moved and removed as a
// new user does, from its menu entry.
#include "app/results_tariff_button.h"
#include "app/test_function_form.h"
#include "app/wiring_fixture.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/number_fields.h"
#include "core/ui/test_window_texts.h"
#include "input/energy_supply/energi_tillforsel.h"
#include "input/heatproduction/fjarrvarmetaxa.h"
#include "input/heatproduction/system_window.h"
#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/price_advanced.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "project/services/project_scale.h"
#include "results/window/energy_supply_panel.h"
#include "results/window/res.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedLayout>
#include <QRegularExpression>
#include <QTabWidget>

#include <cmath>
#include <cstdio>
#include <map>
#include <iostream>

namespace kr7 {
namespace {

struct SystemWindowWired : kr7::testing::WiredProgram {
    SystemWindowWired() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    template <typename T = QWidget>
    static T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static bool shown(QWidget& w, const char* name) { return child<QWidget>(w, name)->isVisibleTo(&w); }

    // The main window's test menu, then the launcher's heat-production system button.
    System* openFromMenu()
    {
        choose("MNU_TESTNEW");
        QWidget* launcher = visibleWindowNamed("TestFunctionForm");
        if (!launcher)
            return nullptr;
        auto* button = launcher->findChild<QPushButton*>(QStringLiteral("Meny_21"));
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->text().remove(QLatin1Char('&')), app->settings().Language().Strings(3545));
        button->click();
        launcher->close();
        return visibleWindowNamed<System>("System");
    }
    // The language the user chooses, by its file's name ("Svenska.cod", "English.cod").
    void speak(const char* file)
    {
        app->settings().setDefinedLanguage(
            QString::fromLatin1(file).startsWith(u'S') ? QStringLiteral("SVENSKA") : QStringLiteral("ENGLISH"), prompt);
    }
    // The page the window shows: the main page or one of its panels.
    static QString page(System& w)
    {
        auto* pages = w.findChild<QStackedLayout*>();
        return pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
    }
    // The window fits a 1366 x 768 screen and stands on it whole, its Ok and Cancel included.
    static void fits(QWidget& w, const char* when)
    {
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_LE(w.frameGeometry().width(), 1366) << when;
        EXPECT_LE(w.frameGeometry().height(), 768) << when;
        if (QGuiApplication::platformName() == QLatin1String("xcb") && w.screen()) {
            EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()))
                << when << ": " << w.frameGeometry().y() << " + " << w.frameGeometry().height();
        }
    }
    void picture(System& w, const QString& name)
    {
        testing::SaveScreenGrab(w, name);
    }
};

// Every control of the main page and of the two unit panels, from the launcher, in both languages.
TEST_F(SystemWindowWired, TheLauncherOpensTheWindowAndEveryControlShowsAsTheViewAsks)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        const QString tag = QString::fromLatin1(file).left(2);
        speak(file);
        const Texts& t = app->settings().Language();
        choose("MNUFile_new1");
        app->project().heatProduction.Advanced = 0;
        System* w = openFromMenu();
        ASSERT_NE(w, nullptr) << file;
        EXPECT_EQ(w->windowTitle(), t.Strings(2834));
        EXPECT_EQ(page(*w), QStringLiteral("Main"));
        // The simple view: one source, no system settings, no curves of the building.
        EXPECT_FALSE(child<QCheckBox>(*w, "Advanced")->isChecked());
        EXPECT_FALSE(shown(*w, "SystemFrame"));
        EXPECT_FALSE(shown(*w, "Building"));
        EXPECT_TRUE(shown(*w, "System1"));
        EXPECT_FALSE(shown(*w, "System2"));
        EXPECT_FALSE(shown(*w, "SamePrimEnergi"));
        EXPECT_FALSE(shown(*w, "Simples"));
        EXPECT_FALSE(shown(*w, "ChangeFrame"));
        EXPECT_EQ(w->Working().UnitNr, 1);
        fits(*w, "opened");
        picture(*w, QStringLiteral("system_simple_view_%1").arg(tag));
        QStringList unbound = testing::UnboundTexts(*w, t);
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();

        // The advanced view shows the system settings and the building's curves.
        child<QCheckBox>(*w, "Advanced")->click();
        EXPECT_TRUE(shown(*w, "SystemFrame"));
        EXPECT_TRUE(shown(*w, "Building"));
        EXPECT_EQ(w->Working().Advanced, 1);

        // Two sources: the two-unit table, the common-fuel box and the base-load and peak-load rows.
        child<QRadioButton>(*w, "SystemOption_1")->click();
        EXPECT_TRUE(shown(*w, "System2"));
        EXPECT_FALSE(shown(*w, "System1"));
        EXPECT_TRUE(shown(*w, "SamePrimEnergi"));
        EXPECT_TRUE(shown(*w, "Simples"));
        EXPECT_EQ(w->Working().UnitNr, 2);
        fits(*w, "two sources");
        picture(*w, QStringLiteral("system_two_sources_%1").arg(tag));
        unbound = testing::UnboundTexts(*w, t);
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();

        // The "Properties" of the base-load rows opens unit 1 in the panel its flag names.
        child<QPushButton>(*w, "UnitOptionSet_1")->click();
        const QString heading = t.Strings(7842) + QStringLiteral(" 1");
        const bool advanced = w->Working().Unit(1)->Advance != 0;
        EXPECT_EQ(page(*w), advanced ? QStringLiteral("UnitOptionHolder") : QStringLiteral("UnitOptionSim"));
        EXPECT_EQ(child<QLabel>(*w, advanced ? "idtext_1" : "idtext_0")->text(), heading);
        EXPECT_EQ(w->CurrentUnit(), 1);
        child<QPushButton>(*w, advanced ? "UnitOptionCancel" : "UnitOptionCancelSim")->click();
        EXPECT_EQ(page(*w), QStringLiteral("Main"));

        // The lower block's unit 2 in the simple panel, then in the advanced one: every tab fits.
        child<QPushButton>(*w, "UnitOptionSet_4")->click();
        if (page(*w) == QLatin1String("UnitOptionHolder"))
            child<QPushButton>(*w, "simple")->click();
        ASSERT_EQ(page(*w), QStringLiteral("UnitOptionSim"));
        EXPECT_EQ(child<QLabel>(*w, "idtext_0")->text(), t.Strings(7842) + QStringLiteral(" 2"));
        fits(*w, "simple panel");
        picture(*w, QStringLiteral("system_simple_panel_%1").arg(tag));
        unbound = testing::UnboundTexts(*w, t);
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        child<QPushButton>(*w, "Avancerat")->click();
        ASSERT_EQ(page(*w), QStringLiteral("UnitOptionHolder"));
        auto* tabs = child<QTabWidget>(*w, "SSTab1");
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            fits(*w, "advanced panel");
            picture(*w, QStringLiteral("system_advanced_panel_tab%1_%2").arg(i).arg(tag));
            unbound = testing::UnboundTexts(*w, t);
            EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        }
        child<QPushButton>(*w, "UnitOptionCancel")->click();

        // Any number of sources: five units, the lower block's unit 5 opened and confirmed; the
        // many-unit table stays in view.
        child<QRadioButton>(*w, "SystemOption_2")->click();
        auto* count = child<QLineEdit>(*w, "UnitNr");
        count->setFocus();
        count->setText(QStringLiteral("5"));
        emit count->editingFinished();
        EXPECT_EQ(w->Working().UnitNr, 5);
        EXPECT_TRUE(shown(*w, "System3"));
        EXPECT_EQ(child<QLineEdit>(*w, "SelSys3")->text(), QStringLiteral("5"));
        child<QPushButton>(*w, "UnitOptionSet_6")->click();
        EXPECT_EQ(w->CurrentUnit(), 5);
        child<QPushButton>(*w, page(*w) == QLatin1String("UnitOptionSim") ? "UnitOptionOkSim" : "UnitOptionOk")->click();
        EXPECT_EQ(page(*w), QStringLiteral("Main"));
        EXPECT_TRUE(shown(*w, "System3"));
        EXPECT_TRUE(child<QRadioButton>(*w, "SystemOption_2")->isChecked());
        EXPECT_EQ(child<QLabel>(*w, "System3text_83")->text(), t.Strings(7842) + QStringLiteral(" 5"));
        fits(*w, "five sources");
        picture(*w, QStringLiteral("system_five_sources_%1").arg(tag));
        unbound = testing::UnboundTexts(*w, t);
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();

        // Back to the simple view: one source again, and the settings and curves hidden.
        child<QCheckBox>(*w, "Advanced")->click();
        EXPECT_FALSE(shown(*w, "SystemFrame"));
        EXPECT_FALSE(shown(*w, "Building"));
        EXPECT_TRUE(shown(*w, "System1"));
        EXPECT_EQ(w->Working().UnitNr, 1);
        child<QPushButton>(*w, "Cancelgen")->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_GE(app->project().heatProduction.UnitNr, 1);
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    }
}

// A figure typed into the advanced panel is read at every keystroke: one too large to hold does not stop
// the program, and leaving the box or the panel's OK refuses it, the unit keeping its points.
TEST_F(SystemWindowWired, ANumberTooLargeToHoldIsRefusedInTheAdvancedPanel)
{
    choose("MNUFile_new1");
    PrimärEnergiUnits& unit = *app->project().heatProduction.Unit(1);
    unit.Advance = 1;
    unit.PowerType = 2;
    unit.NrOfSetPointP = 3;
    for (int i = 1; i <= 3; ++i) {
        unit.TempP(i) = float(-20 + 10 * i);
        unit.POwer(i) = float(100 * i);
    }
    System* w = openFromMenu();
    ASSERT_NE(w, nullptr);
    child<QPushButton>(*w, "UnitOptionSet_2")->click();
    ASSERT_EQ(page(*w), QStringLiteral("UnitOptionHolder"));
    const Texts& t = app->settings().Language();
    struct Case {
        const char* box;
        bool leave;  // true: left with Enter; false: the panel's OK
    };
    for (const Case& c : {Case{"MPower_0", true}, Case{"MTempP_1", false}, Case{"PPower", true}, Case{"RiktningDegree", true}}) {
        prompt.clear();
        auto* box = child<QLineEdit>(*w, c.box);
        ASSERT_NE(box, nullptr);
        auto* tabs = child<QTabWidget>(*w, "SSTab1");
        const bool orientation = QLatin1String(c.box) == QLatin1String("RiktningDegree");
        tabs->setCurrentIndex(orientation ? 2 : 0);
        if (QLatin1String(c.box) == QLatin1String("PPower"))
            child<QRadioButton>(*w, "PowerType_1")->click();
        else if (!orientation)
            child<QRadioButton>(*w, "PowerType_2")->click();
        ASSERT_TRUE(box->isVisible()) << c.box;
        const QString before = box->text();
        box->setFocus();
        box->clear();
        for (QChar ch : QStringLiteral("1e400"))
            box->insert(QString(ch));
        // Nothing was said while typing.
        EXPECT_TRUE(prompt.messages().isEmpty()) << c.box << ": " << prompt.messages().join(u'|').toStdString();
        if (c.leave)
            emit box->editingFinished();
        else
            child<QPushButton>(*w, "UnitOptionOk")->click();
        ASSERT_EQ(prompt.messages().size(), 1) << c.box << ": " << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(prompt.shown().front().title, t.Strings(NumberFieldTitleText)) << c.box;
        EXPECT_EQ(box->text(), before) << c.box;
        EXPECT_EQ(page(*w), QStringLiteral("UnitOptionHolder")) << c.box;
    }
    // The points the panel holds are the unit's.
    child<QTabWidget>(*w, "SSTab1")->setCurrentIndex(0);
    child<QRadioButton>(*w, "PowerType_2")->click();
    child<QPushButton>(*w, "UnitOptionOk")->click();
    ASSERT_EQ(page(*w), QStringLiteral("Main")) << prompt.messages().join(u'|').toStdString();
    const PrimärEnergiUnits& edited = *w->Working().Unit(1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(edited.TempP(i), float(-20 + 10 * i)) << i;
        EXPECT_EQ(edited.POwer(i), float(100 * i)) << i;
    }
    child<QPushButton>(*w, "Cancelgen")->click();
}

// The tables show the energies as the heat production keeps them, Wh per m² of floor: the window's
// calculation with its copy gives the figures of the project's own calculation, the same per m² at
// 600 and at 2400 m², and the unit's tariff bills the building's kWh and kW of the same energies.
TEST_F(SystemWindowWired, TheTableFiguresArePerM2OfFloorAndTheTariffBillsTheBuildingsKWh)
{
    choose("MNUFile_new1");
    app->project().heatProduction.Unit(1)->Price().TaxeSystem = 1;
    struct Run {
        double area, producedWhPerM2, tableWhPerM2, tariffKWh, tariffKW;
    };
    std::vector<Run> runs;
    for (double area : {600.0, 2400.0}) {
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        ASSERT_NEAR(app->project().building.Kr_Totalyta, area, 0.01);
        app->calculate();
        Run r{area, 0, 0, 0, 0};
        const Primärenergi& heat = *app->heatModel();
        r.producedWhPerM2 = heat.Energy(0, 0, 2, 0);
        const Taxesystem_Class& bill = heat.Unit(1)->Price().Taxa();
        r.tariffKWh = bill.EnergiYear_Resultat;
        r.tariffKW = bill.MaxEffekt_Resultat;
        // The hand figure of the bill: the unit's produced energy of the year, per m² of floor, for the
        // whole building.
        const double handKWh = floor_units::buildingKWh(heat.Energy(0, 0, 2, 1), area);
        ASSERT_GT(handKWh, 0);
        std::cout << "area " << area << " m2: tariff energy " << r.tariffKWh << " kWh, hand " << handKWh
                  << " kWh, ratio " << r.tariffKWh / handKWh << "\n";
        EXPECT_NEAR(r.tariffKWh / handKWh, 1.0, 1e-3) << area;
        std::cout << "  billed " << bill.MaxEffekt_Resultat << " kW, class " << bill.EffektKlass_Resultat << ", fixed "
                  << bill.FastAvgift_Resultat << " kr, power fee " << bill.Effektavgift_Resultat << " kr, energy fee "
                  << bill.Energiavgift_Resultat << " kr, total " << bill.Totalkostnad_Resultat << " kr; months kWh";
        for (int m = 1; m <= 12; ++m)
            std::cout << " " << bill.EnergiPerMånad(m);
        std::cout << "\n";

        System* w = openFromMenu();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->Working().UnitNr, 1);
        // Row 2 (produced energy, whole day), column 3 (total) of the one-unit table.
        const QString cell = w->tableText(1, 10 + 4 * 2 + 3)->text();
        r.tableWhPerM2 = cell.toDouble();
        EXPECT_EQ(w->tableText(1, 34 + 2)->text(), app->settings().Language().Strings(6626));
        std::cout << "area " << area << " m2: table " << cell.toStdString() << " Wh/m2, project run "
                  << r.producedWhPerM2 << " Wh/m2, ratio " << r.tableWhPerM2 / r.producedWhPerM2 << "\n";
        EXPECT_NEAR(r.tableWhPerM2, r.producedWhPerM2, 0.5) << area;
        // The columns add up to the total.
        double columns = 0;
        for (int c = 0; c < 3; ++c)
            columns += w->Working().Energy(0, c + 1, 2, 0);
        EXPECT_NEAR(columns, w->Working().Energy(0, 0, 2, 0), 0.01 * std::fabs(columns) + 0.01) << area;
        child<QPushButton>(*w, "Cancelgen")->click();
        runs.push_back(r);
    }
    ASSERT_EQ(runs.size(), 2u);
    const double perM2 = runs[1].tableWhPerM2 / runs[0].tableWhPerM2;
    const double energy = runs[1].tariffKWh / runs[0].tariffKWh;
    const double power = runs[1].tariffKW / runs[0].tariffKW;
    std::cout << "2400/600 m2: table per m2 " << perM2 << ", tariff kWh " << energy << ", tariff kW " << power << "\n";
    EXPECT_NEAR(perM2, 1.0, 0.02);
    EXPECT_NEAR(energy, 4.0, 0.08);
    EXPECT_NEAR(power, 4.0, 0.08);
}

// A unit's price typed in the energy supply editor (kr per kWh of its fuel) prices the year's bought
// energy of the whole building in the results window: at 600 and at 2400 m² each unit's cost is its
// delivered heat over its efficiency and its energy content, times the price, in kr per year; the cost
// of the larger building is four times that of the smaller.
TEST_F(SystemWindowWired, TheResultsCostIsTheBuildingsBoughtEnergyTimesTheUnitsPrice)
{
    choose("MNUFile_new1");
    // The price as a user types it into the editor, for the unit the editor shows first.
    choose("MNU_HeatGeneration");
    auto* w = visibleWindowNamed<EnergiTillforsel>("EnergiTillforsel");
    ASSERT_NE(w, nullptr);
    child<QRadioButton>(*w, "TaxeOption_0")->setChecked(true);
    auto* priceBox = child<QLineEdit>(*w, "PropertySimple_FuelPrice");
    priceBox->setFocus();
    priceBox->setText(QStringLiteral("0,85"));
    auto* efficiencyBox = child<QLineEdit>(*w, "DetailDataText_1");
    efficiencyBox->setFocus();
    efficiencyBox->setText(QStringLiteral("0,9"));
    prompt.answer(Answer::Yes);
    child<QPushButton>(*w, "ok")->click();
    ASSERT_FALSE(w->isVisible()) << prompt.messages().join(u'|').toStdString();
    const Primärenergi& supply = app->project().heatProduction;
    int priced = 0;
    for (int u = 1; u <= supply.UnitNr; ++u)
        if (supply.Unit(u) && std::fabs(supply.Unit(u)->Price().Value(0) - 0.85f) < 1e-6f &&
            std::fabs(supply.Unit(u)->Efficiency - 0.9f) < 1e-6f)
            priced = u;
    ASSERT_GT(priced, 0) << "no unit took the typed price";

    auto kronor = [](QString text) {
        return text.contains(u'k') ? text.remove(QRegularExpression(QStringLiteral("[^0-9-]"))).toDouble() : 0.0;
    };
    std::map<int, double> costOf;
    for (double area : {600.0, 2400.0}) {
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        app->calculate();
        const Primärenergi& heat = *app->heatModel();
        Res& res = app->resultsWindow();
        res.ViewSystemSelect_Click();
        EnergySupplyPanel* panel = res.energySupply();
        ASSERT_NE(panel, nullptr);
        double handSum = 0;
        bool everyUnitByHand = true;
        for (int u = 1; u <= heat.UnitNr; ++u) {
            const PrimärEnergiUnits& unit = *heat.Unit(u);
            const double shown = kronor(child<QLabel>(*panel, QStringLiteral("ValueSum3_%1").arg(u - 1).toUtf8())->text());
            // By hand: the heat the unit delivered over the year, Wh per m² of floor, for the building in
            // kWh; over the efficiency and the kWh in each unit of its fuel; times kr per unit of fuel.
            const double deliveredKWh = heat.Energy(0, 0, 2, u) / 1000.0 * area;
            if (unit.Heater_TypeNr == 2 || unit.Price().TaxeSystem != 0) {
                everyUnitByHand = false;
                continue;
            }
            const double fuel = deliveredKWh / (double(unit.Efficiency) * double(unit.Energy));
            const double hand = fuel * unit.Price().Value(0);
            handSum += hand;
            std::printf("%g m2: unit %d %s: delivered %.1f kWh, fuel %.3f %s at %.3f kr, cost %.0f kr, by hand "
                        "%.1f kr, ratio %.5f\n",
                        area, u, qPrintable(unit.Name), deliveredKWh, fuel, qPrintable(unit.Sort),
                        double(unit.Price().Value(0)), shown, hand, hand > 0 ? shown / hand : 1.0);
            EXPECT_NEAR(shown, hand, 0.5 + 1e-4 * hand) << area << " unit " << u;
            if (u == priced)
                costOf[int(area)] = shown;
        }
        if (everyUnitByHand) {
            const double sum = kronor(child<QLabel>(*panel, "ValueSum3s")->text());
            std::printf("%g m2: cost of the year %.0f kr, by hand %.1f kr, ratio %.5f\n", area, sum, handSum,
                        handSum > 0 ? sum / handSum : 1.0);
            EXPECT_NEAR(sum, handSum, 0.5 * heat.UnitNr + 1e-4 * handSum) << area;
        }
    }
    ASSERT_GT(costOf[600], 0.0);
    std::printf("2400/600 m2: cost of the priced unit %.4f\n", costOf[2400] / costOf[600]);
    EXPECT_NEAR(costOf[2400] / costOf[600], 4.0, 0.08);
}

// The energy-supply editor from its menu entry, as a new user meets it: while the add panel is open the
// unit list and its buttons wait, so the panel's placement list always names the units as they stand;
// a unit added after a chosen one lands there, moves up and down, and is removed again. In both
// languages, with pictures of each step.
TEST_F(SystemWindowWired, UnitsAreAddedMovedAndRemovedWithTheAddPanelInTheEnergySupplyEditor)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        const QString tag = QString::fromLatin1(file).left(2);
        speak(file);
        const Texts& t = app->settings().Language();
        choose("MNUFile_new1");
        const int before = app->project().heatProduction.NrOfUnits;
        ASSERT_GE(before, 1);
        choose("MNU_HeatGeneration");
        auto* w = visibleWindowNamed<EnergiTillforsel>("EnergiTillforsel");
        ASSERT_NE(w, nullptr) << file;
        fits(*w, "editor opened");
        testing::SaveScreenGrab(*w, QStringLiteral("supply_opened_%1").arg(tag));
        auto* list = child<QListWidget>(*w, "SelectSystem");
        ASSERT_EQ(list->count(), before);
        const QString first = w->WorkPrim().Unit(1)->Name;

        // The add panel: the list and its buttons wait while it is open.
        child<QPushButton>(*w, "AddUnit")->click();
        QApplication::processEvents();
        ASSERT_TRUE(shown(*w, "SelectANewUnitPic"));
        for (const char* waiting : {"SelectSystem", "AddUnit", "SubUnit", "MoveUp", "MoveDown", "NrOfUnits"})
            EXPECT_FALSE(child<QWidget>(*w, waiting)->isEnabled()) << waiting;
        fits(*w, "add panel");
        testing::SaveScreenGrab(*w, QStringLiteral("supply_add_panel_%1").arg(tag));
        QStringList unbound = testing::UnboundTexts(*w, t);
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        auto* reorder = child<QListWidget>(*w, "SelectANewUnitReorder");
        ASSERT_EQ(reorder->count(), before);
        reorder->setCurrentRow(0);
        child<QRadioButton>(*w, "SelectANewUnitPrioritet_1")->click();  // after the first unit
        auto* name = child<QLineEdit>(*w, "SelectANewUnitText");
        name->setFocus();
        name->setText(QStringLiteral("Ny panna"));
        child<QPushButton>(*w, "SelectANewUnitPicOk")->click();
        QApplication::processEvents();
        EXPECT_FALSE(shown(*w, "SelectANewUnitPic"));
        for (const char* back : {"SelectSystem", "AddUnit", "NrOfUnits"})
            EXPECT_TRUE(child<QWidget>(*w, back)->isEnabled()) << back;
        ASSERT_EQ(w->WorkPrim().NrOfUnits, before + 1);
        EXPECT_EQ(w->WorkPrim().Unit(1)->Name, first);
        EXPECT_EQ(w->WorkPrim().Unit(2)->Name, QStringLiteral("Ny panna"));
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_EQ(child<QLineEdit>(*w, "NrOfUnits")->text(), QString::number(before + 1));
        fits(*w, "unit added");
        testing::SaveScreenGrab(*w, QStringLiteral("supply_added_%1").arg(tag));

        // Up to the top and back down.
        child<QPushButton>(*w, "MoveUp")->click();
        EXPECT_EQ(w->WorkPrim().Unit(1)->Name, QStringLiteral("Ny panna"));
        EXPECT_EQ(w->WorkPrim().Unit(2)->Name, first);
        EXPECT_EQ(list->currentRow(), 0);
        testing::SaveScreenGrab(*w, QStringLiteral("supply_moved_up_%1").arg(tag));
        child<QPushButton>(*w, "MoveDown")->click();
        EXPECT_EQ(w->WorkPrim().Unit(1)->Name, first);
        EXPECT_EQ(w->WorkPrim().Unit(2)->Name, QStringLiteral("Ny panna"));

        // Removed again: the list shows the units as they were.
        list->setCurrentRow(1);
        ASSERT_TRUE(shown(*w, "SubUnit"));
        prompt.answer(Answer::Yes);
        child<QPushButton>(*w, "SubUnit")->click();
        EXPECT_EQ(w->WorkPrim().NrOfUnits, before);
        EXPECT_EQ(list->count(), before);
        EXPECT_EQ(w->WorkPrim().Unit(1)->Name, first);
        fits(*w, "unit removed");
        testing::SaveScreenGrab(*w, QStringLiteral("supply_removed_%1").arg(tag));

        // The add panel's Cancel gives the list back too.
        child<QPushButton>(*w, "AddUnit")->click();
        child<QPushButton>(*w, "SelectANewUnitCancel")->click();
        EXPECT_FALSE(shown(*w, "SelectANewUnitPic"));
        EXPECT_TRUE(list->isEnabled());
        EXPECT_EQ(w->WorkPrim().NrOfUnits, before);
        child<QPushButton>(*w, "cancel")->click();
        EXPECT_EQ(app->project().heatProduction.NrOfUnits, before);
    }
}

// The tariff window from the results window's tariff command, as a user opens it after a calculation:
// it fits the screen in both languages, and its second power mode, confirmed with Ok, bills the
// higher of the day and night part powers (kW) in the next calculation instead of the daily mean.
TEST_F(SystemWindowWired, TheTariffWindowFromTheResultsWindowInBothLanguagesBillsThePartPowerInMode1)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        const QString tag = QString::fromLatin1(file).left(2);
        speak(file);
        const Texts& t = app->settings().Language();
        // The tariff changed in the first pass: the project is not saved before the new one.
        if (QLatin1String(file) == QLatin1String("English.cod"))
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        prompt.clear();
        app->project().heatProduction.Unit(1)->Price().TaxeSystem = 1;
        app->calculate();
        const float mean = app->heatModel()->Unit(1)->Price().Taxa().MaxEffekt_Resultat;
        ASSERT_GT(mean, 0.0f);
        QPushButton* edit = testing::ResultsTariffButton(app->resultsWindow());
        ASSERT_NE(edit, nullptr);
        edit->click();
        auto* w = visibleWindowNamed<Fjarrvarmetaxa>("Fjarrvarmetaxa");
        ASSERT_NE(w, nullptr) << file;
        EXPECT_EQ(w->windowTitle(), t.Strings(7800));
        fits(*w, "tariff window");
        testing::SaveScreenGrab(*w, QStringLiteral("tariff_window_%1").arg(tag));
        const QStringList unbound = testing::UnboundTexts(*w, t);
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // The mode is compared in the first pass, on the office's own tariff.
        if (QLatin1String(file) != QLatin1String("Svenska.cod")) {
            child<QPushButton>(*w, "Avbryt")->click();
            EXPECT_FALSE(w->isVisible());
            continue;
        }
        EXPECT_TRUE(child<QRadioButton>(*w, "Effektavgiftberäkning_0")->isChecked());
        child<QRadioButton>(*w, "Effektavgiftberäkning_1")->click();
        child<QPushButton>(*w, "Ok")->click();
        EXPECT_FALSE(w->isVisible());
        const Taxesystem_Class& bill = app->heatModel()->Unit(1)->Price().Taxa();
        EXPECT_EQ(app->project().heatProduction.Unit(1)->Price().Taxa().EffektberäkningsTyp, 1);
        std::cout << tag.toStdString() << ": daily mean " << mean << " kW, part power " << bill.MaxEffekt_Resultat
                  << " kW, ratio " << bill.MaxEffekt_Resultat / mean << "\n";
        // The part power is at least the mean of the day's 10 and the night's 14 hours.
        EXPECT_GT(bill.MaxEffekt_Resultat, mean);
        EXPECT_LE(bill.MaxEffekt_Resultat, mean * 24.0f / 10.0f);
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    }
}

// A new project starts from its type building: the power mode one project's tariff window set does not
// carry over into the next new project.
TEST_F(SystemWindowWired, ANewProjectDoesNotTakeThePreviousProjectsPowerMode)
{
    choose("MNUFile_new1");
    app->calculate();
    QPushButton* edit = testing::ResultsTariffButton(app->resultsWindow());
    ASSERT_NE(edit, nullptr);
    edit->click();
    auto* w = visibleWindowNamed<Fjarrvarmetaxa>("Fjarrvarmetaxa");
    ASSERT_NE(w, nullptr);
    child<QRadioButton>(*w, "Effektavgiftberäkning_1")->click();
    child<QPushButton>(*w, "Ok")->click();
    ASSERT_EQ(app->project().heatProduction.Unit(1)->Price().Taxa().EffektberäkningsTyp, 1);
    app->project().heatProduction.Unit(1)->Price().Taxa().SetData(3, 0, 0, 12345);
    prompt.answer(Answer::No);  // the changed project is not saved
    choose("MNUFile_new1");
    EXPECT_NE(app->project().heatProduction.Unit(1)->Price().Taxa().Data(3, 0, 0), 12345.0f);
    EXPECT_EQ(app->project().heatProduction.Unit(1)->Price().Taxa().EffektberäkningsTyp, 0);
    EXPECT_EQ(app->heatModel()->Unit(1)->Price().Taxa().EffektberäkningsTyp, 0);
}

}  // namespace
}  // namespace kr7
