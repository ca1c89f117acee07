#include "app/wiring_fixture.h"
#include "app/heat_pump_fixture.h"
#include "app/test_function_form.h"
#include "core/testing/locale_numbers.h"
#include "results/feby12/feby12_windows.h"
#include "results/feby12/feby12_zero_energy_window.h"
#include "core/ui/form_translation.h"
#include "core/ui/test_window_texts.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "core/numbers/number_format.h"
#include "project/services/project_scale.h"

#include "core/settings/program_settings.h"
#include "core/ui/typing_test_support.h"
#include "input/economy/economy_windows.h"
#include "model/project/project_model.h"
#include "output/print/print_engine.h"
#include "output/reports/page_form.h"
#include "core/settings/printer_prop.h"

#include <QDir>
#include <QFile>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QThread>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <functional>

namespace kr7 {
namespace {

// The open project scaled to `area` m² of floor (every area with it), saved with the program's writer,
// opened again and calculated.
bool ScaleAndReopen(Application& app, float area, const QString& folder)
{
    if (!ScaleProject(app.project(), area / app.project().building.Kr_Totalyta))
        return false;
    const QString path = QDir(folder).filePath(QStringLiteral("scaled.kr7"));
    app.saveProjectTo(path);
    if (!app.openChosenProject(path))
        return false;
    app.calculate();
    return std::fabs(app.project().building.Kr_Totalyta - area) < 0.01f;
}

class EconomyWiring : public testing::WiredProgram {
protected:
    EconomyWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
    // Opens the economy window from its menu entry and runs `act` in it while it is shown.
    void inEconomyWindow(const std::function<void(Ekonomi&)>& act) { inModalWindow<Ekonomi>("MNUEkonomiF", act); }
    template <typename T = QLabel>
    static T* at(QWidget& w, const char* name) { return control<T>(w, QString::fromUtf8(name)); }
};

TEST_F(EconomyWiring, TheEconomyWindowOpensFromTheMenuAndStoresOnOkOnly)
{
    choose("MNUFile_new1");
    app->calculate();
    const ProjectModel& m = app->project();
    const KalkylInstRecord before = m.KalkylInst;
    const double stamp = app->activeProject().ChangeStamp;
    // Cancel keeps the project as it was.
    inEconomyWindow([&](Ekonomi& w) {
        testing::TypeInto(at<QLineEdit>(w, "EnergyCost_0"), kr7::testing::InLocale("0.9"));
        at<QPushButton>(w, "cancel")->click();
    });
    EXPECT_TRUE(m.KalkylInst == before);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    // A bad value is refused with a message naming the field.
    inEconomyWindow([&](Ekonomi& w) {
        testing::TypeInto(at<QLineEdit>(w, "Kalkylperiod"), QStringLiteral("x"));
        at<QPushButton>(w, "Ok")->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(7764)));
    EXPECT_TRUE(m.KalkylInst == before);
    // OK stores the price, marks the project and refreshes the economy.
    inEconomyWindow([&](Ekonomi& w) {
        testing::TypeInto(at<QLineEdit>(w, "EnergyCost_0"), kr7::testing::InLocale("0.9"));
        at<QPushButton>(w, "Ok")->click();
    });
    EXPECT_FLOAT_EQ(m.KalkylInst.EnergyCost(0), 0.9f);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    const EconomiClass& current = app->economy().EconomiCurrent;
    EXPECT_FLOAT_EQ(current.HeatPrice, 0.9f);
    EXPECT_GT(current.HeatEnergy, 0);
    EXPECT_FLOAT_EQ(current.HeatCost, std::floor(current.HeatEnergy * 1000.0f * 0.9f));
}

// A number typed into one of the window's fields with the other decimal sign beeps and asks, in the
// program's own words, whether to change the sign: Yes rewrites the box with the decimal sign, No leaves
// the text as typed (asked again at the next key); either way OK stores the number meant.
TEST_F(EconomyWiring, ANumberTypedWithTheOtherDecimalSignAsksToChangeTheSign)
{
    // The default locale goes back also when an assertion ends the case early: a later case of the suite
    // runs in the same process.
    struct DefaultLocaleKept {
        QLocale before;
        ~DefaultLocaleKept() { QLocale::setDefault(before); }
    } kept;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    ProgramSettings& s = app->settings();
    s.SDECIMAL = s.SMONDECIMALSEP = QStringLiteral(",");
    s.SDECIMALINV = QStringLiteral(".");
    s.STHOUSAND = s.SMONTHOUSANDSEP = QStringLiteral(" ");
    choose("MNUFile_new1");
    app->calculate();
    const Texts& t = s.Language();
    const QString question = t.Strings(3512) + QStringLiteral(" ',' ") + t.Strings(3513) + QStringLiteral(" '.' ")
        + u'\r' + t.Strings(3514) + QStringLiteral(" ',' ?");
    const KalkylInstRecord& stored = app->project().KalkylInst;
    const struct {
        const char* box;
        Answer answer;
        int questions;  // No leaves the wrong sign, so the next key asks again
        const char* shown;
        std::function<float()> value;
    } cases[] = {
        {"EnergyCost_0", Answer::Yes, 1, "0,9", [&] { return stored.EnergyCost(0); }},
        {"EnergyCost_1", Answer::No, 2, "0.9", [&] { return stored.EnergyCost(1); }},
        {"Kalkylränta", Answer::Yes, 1, "0,9", [&] { return stored.Kalkylränta; }},
        {"Energiprisökning_2", Answer::Yes, 1, "0,9", [&] { return stored.Energiprisökning(2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        prompt.clear();
        for (int i = 0; i < c.questions; ++i)
            prompt.answer(c.answer);
        inEconomyWindow([&](Ekonomi& w) {
            QLineEdit* box = at<QLineEdit>(w, c.box);
            testing::TypeInto(box, QStringLiteral("0.9"));  // the other sign of the settings' comma
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
            at<QPushButton>(w, "Ok")->click();
        });
        const auto& shown = prompt.shown();
        ASSERT_EQ(shown.size(), std::size_t(2 * c.questions)) << prompt.messages().join(u'|').toStdString();
        for (int i = 0; i < c.questions; ++i) {
            EXPECT_EQ(shown[2 * i].kind, testing::ScriptedPrompt::Kind::Beep);
            EXPECT_EQ(shown[2 * i + 1].text, question);
            EXPECT_EQ(shown[2 * i + 1].title, t.Strings(3515));
            EXPECT_EQ(shown[2 * i + 1].buttons, Buttons::YesNo);
        }
        EXPECT_FLOAT_EQ(c.value(), 0.9f);
    }
}

// The window prices the building's total heat at the heat price and the building's electricity at the
// electricity price, whatever produces the heat: with a heat pump in front of the district heat, neither
// the district heat bought nor the pump's electricity. Checked at two floor areas.
TEST_F(EconomyWiring, TheWindowPricesTheBuildingsHeatWhateverProducesIt)
{
    choose("MNUFile_new1");
    ASSERT_EQ(testing::PutLimitedHeatPumpFirst(*app, 3), 1);
    // The pump's limit is its compressor's kW for the building: 1.8 kW on 600 m², 0.48 kW on 2400 m²
    // (3 and 0.2 W/m²), so that the district heat behind it has its share at both sizes.
    for (const auto& [area, limit] : {std::pair{600.0f, 1.8f}, std::pair{2400.0f, 0.48f}}) {
        app->project().building.Kr_Totalyta = area;
        app->project().heatProduction.Unit(1)->LimitedPower = limit;
        app->calculate();
        const Primärenergi& heat = *app->heatModel();
        const ResultatClass& year = app->resultSets().CalcResult;
        // By hand: the units' booked Wh/m² (both bought by the kWh) and the year result's Wh/m².
        ASSERT_EQ(heat.Unit(1)->FuelNr, 3);
        ASSERT_EQ(heat.Unit(2)->FuelNr, 1);
        const double pumpMWh = heat.Energy(0, 0, 3, 1) * area / 1e6;
        const double districtMWh = heat.Energy(0, 0, 3, 2) * area / 1e6;
        const double demandMWh = (year.TotalHeat()->Ene(1) + year.TotalHeat()->Ene(2)) * area / 1e6;
        const double ownElMWh = (year.ElTotal()->Ene(1) + year.ElTotal()->Ene(2)) * area / 1e6;
        ASSERT_GT(pumpMWh, 0.5);
        ASSERT_GT(districtMWh, 0.1);
        EXPECT_GT(demandMWh, districtMWh + pumpMWh);  // the pump delivers more heat than it buys
        const EconomiClass& current = app->economy().EconomiCurrent;
        EXPECT_NEAR(current.HeatEnergy / demandMWh, 1.0, 1e-4) << area;
        EXPECT_NEAR(current.ElectricalEnergy / ownElMWh, 1.0, 1e-4) << area;
        std::printf("%g m2: economy heat %.3f MWh, building's heat by hand %.3f MWh, ratio %.5f\n", double(area),
                    double(current.HeatEnergy), demandMWh, current.HeatEnergy / demandMWh);
        inEconomyWindow([&](Ekonomi& w) {
            const auto shown = [&](const char* name) { return kr7::testing::ShownNumber(at(w, name)->text()); };
            // MWh cut to two decimals.
            EXPECT_NEAR(shown("energiv_0"), std::floor(demandMWh * 100) / 100, 0.011) << area;
            EXPECT_NEAR(shown("energiv_1"), std::floor(ownElMWh * 100) / 100, 0.011) << area;
            const double price = app->project().KalkylInst.EnergyCost(0);
            EXPECT_NEAR(shown("kostnad_0"), std::floor(price * demandMWh * 1000), 1.0 + 1e-5 * price * demandMWh * 1000)
                << area;
            if (area == 600.0f)
                for (const char* file : {"Svenska.cod", "English.cod"}) {
                    QString name = QString::fromLatin1(file);
                    app->settings().Language().SetLanguage(name);
                    SetFormLanguageTexts(w, app->settings().Language());
                    testing::SaveScreenshot(w, QStringLiteral("economy_heat_pump_%1").arg(name.left(2)));
                }
        });
    }
}

// A unit whose measure is named "kWh" while its energy content says 9960 kWh in each (what a new unit
// gets): the heat production booked delivered heat / (efficiency × 9960), so the energy bought is that
// amount times 9960, as the regulation check reads it. The zero-energy window counts that energy bought:
// delivered heat over efficiency; the economy window prices the building's heat, at 600 and 2400 m².
TEST_F(EconomyWiring, AUnitsPurchaseIsItsHeatOverEfficiencyWhateverItsMeasureIsCalled)
{
    choose("MNUFile_new1");
    Primärenergi& supply = app->project().heatProduction;
    int district = 0;
    for (int i = 1; i <= supply.UnitNr; ++i)
        if (supply.Unit(i) && supply.Unit(i)->FuelNr == 1 && supply.Unit(i)->Use == 1)
            district = i;
    ASSERT_GT(district, 0);
    PrimärEnergiUnits& unit = *supply.Unit(district);
    unit.Sort = QStringLiteral("kWh");
    unit.SortNr = 0;
    unit.Energy = 9960;
    unit.Efficiency = 0.9f;
    for (float area : {600.0f, 2400.0f}) {
        // The same building at each size: every area scaled with the floor.
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        app->calculate();
        const Primärenergi& heat = *app->heatModel();
        // By hand: the heat the unit delivered (Wh/m²) over its efficiency, kWh/m² and MWh.
        const double kWhPerM2 = heat.Energy(0, 0, 2, district) / 0.9 / 1000;
        const double mwh = kWhPerM2 * area / 1000;
        ASSERT_GT(kWhPerM2, 10);
        const ResultatClass& year = app->resultSets().CalcResult;
        const double demandMWh = (year.TotalHeat()->Ene(1) + year.TotalHeat()->Ene(2)) * area / 1e6;
        const EconomiClass& current = app->economy().EconomiCurrent;
        EXPECT_NEAR(current.HeatEnergy / demandMWh, 1.0, 1e-4) << area;
        EXPECT_GT(std::abs(current.HeatEnergy - mwh), 0.01 * mwh) << area;
        inEconomyWindow([&](Ekonomi& w) {
            const double shown = kr7::testing::ShownNumber(at(w, "energiv_0")->text());
            EXPECT_NEAR(shown, std::floor(demandMWh * 100) / 100, 0.011) << area;
        });
        TestFunctionForm& launcher = app->testFunctionForm();
        launcher.findChild<QPushButton*>(QStringLiteral("Meny_18"))->click();
        FEBY12_Nollenergihus& z = app->feby12Windows().zeroEnergyHouse();
        ASSERT_TRUE(z.isVisible());
        const double fjv = kr7::testing::ShownNumber(control<QLineEdit>(z, QStringLiteral("ET_2"))->text());
        EXPECT_NEAR(fjv, kWhPerM2, 0.006) << area;
        std::printf("%g m2: zero-energy district heat %.2f kWh/m2, by hand %.3f, ratio %.4f\n", double(area), fjv,
                    kWhPerM2, fjv / kWhPerM2);
        control<QPushButton>(z, QStringLiteral("Cancel"))->click();
    }
}

// Ekonomi > Priser with "Använd samma värden i alla menyer i programmet" ticked: the economy window
// prices the current object at the central prices and locks its price fields (the prices are changed in
// the price window only); its OK leaves the project's own prices for when the box is cleared again. At
// 600 and 2400 m² the heat cost is the year's MWh × 1000 × the central price.
TEST_F(EconomyWiring, SharedCentralPricesPriceTheEconomyWindowAndLockItsPriceFields)
{
    choose("MNUFile_new1");
    const float ownHeatPrice = app->project().KalkylInst.EnergyCost(0);  // 0.5 in a new project
    const auto setPrices = [&](bool same, const char* heat) {
        QTimer::singleShot(0, [&] {
            auto* prices = QApplication::activeModalWidget();
            ASSERT_NE(prices, nullptr);
            auto* box = prices->findChild<QCheckBox*>(QStringLiteral("CostSame"));
            if (box->isChecked() != same)
                box->click();
            prices->findChild<QLineEdit*>(QStringLiteral("HeatCE"))->setText(QString::fromLatin1(heat));
            prices->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        });
        choose("MNUCosts");
    };
    for (float area : {600.0f, 2400.0f}) {
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        app->calculate();
        setPrices(true, "0.8");
        ASSERT_EQ(app->settings().CostSame, 1);
        const EconomiClass& current = app->economy().EconomiCurrent;
        const double mwh = current.HeatEnergy;
        ASSERT_GT(mwh, 1.0);
        // The refreshed comparison already prices at the central price.
        EXPECT_FLOAT_EQ(current.HeatPrice, 0.8f) << area;
        EXPECT_FLOAT_EQ(current.ElectricalPrice, app->settings().EnergyCostElectr) << area;
        const double cost = std::floor(mwh * 1000 * 0.8f);
        EXPECT_NEAR(current.HeatCost / cost, 1.0, 1e-6) << area;
        std::printf("%g m2: heat %.3f MWh at the central 0.8 kr/kWh: %.0f kr, by hand %.0f kr, ratio %.6f\n",
                    double(area), mwh, double(current.HeatCost), cost, current.HeatCost / cost);
        inEconomyWindow([&](Ekonomi& w) {
            QLineEdit* price = at<QLineEdit>(w, "EnergyCost_0");
            EXPECT_EQ(price->text(), kr7::testing::InLocale("0.8")) << area;
            for (const char* name : {"EnergyCost_0", "EnergyCost_1", "EnergyCost_2"})
                EXPECT_FALSE(at<QLineEdit>(w, name)->isEnabled()) << name;
            const double shown = at(w, "kostnad_0")->text().toDouble();
            const double byHand = std::floor(0.8 * (std::floor(mwh * 1e5) / 1e5) * 1000);
            EXPECT_NEAR(shown, byHand, 1.0 + 1e-5 * byHand) << area;
            at<QPushButton>(w, "Ok")->click();
        });
        // The project keeps its own price; the comparison stays at the central one.
        EXPECT_FLOAT_EQ(app->project().KalkylInst.EnergyCost(0), ownHeatPrice) << area;
        EXPECT_FLOAT_EQ(current.HeatPrice, 0.8f) << area;
        // Cleared again: the project's own price, open to typing.
        setPrices(false, "0.8");
        EXPECT_FLOAT_EQ(current.HeatPrice, ownHeatPrice) << area;
        inEconomyWindow([&](Ekonomi& w) {
            EXPECT_EQ(at<QLineEdit>(w, "EnergyCost_0")->text(), kr7::testing::InLocale("0.5")) << area;
            EXPECT_TRUE(at<QLineEdit>(w, "EnergyCost_0")->isEnabled());
        });
    }
}

TEST_F(EconomyWiring, TheComparisonFollowsTheNextCalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    // The current object becomes the reference, with a maintenance of its own.
    app->settings().EkonomiMode = 1;
    inEconomyWindow([&](Ekonomi& w) {
        testing::TypeInto(at<QLineEdit>(w, "kostnadt"), QStringLiteral("3000"));
        at<QPushButton>(w, "Lockit")->click();
        testing::TypeInto(at<QLineEdit>(w, "kostnadt"), QStringLiteral("0"));
        testing::TypeInto(at<QLineEdit>(w, "InvestCost"), QStringLiteral("6000"));
        at<QPushButton>(w, "Ok")->click();
    });
    EXPECT_FLOAT_EQ(app->project().RefKalkyl.Mantinence, 3000);
    const EconomyPair& e = app->economy();
    // 3000 kr a year saved for 6000 kr: the operating cost differs by the maintenance alone.
    EXPECT_FLOAT_EQ(e.EconomiCurrent.DiffOpCost(e.EconomiReference), 3000);
    // A dearer heat price and the next calculation: the difference and payback follow.
    app->project().KalkylInst.EnergyCost(0) = 1.0f;
    app->calculate();
    inEconomyWindow([&](Ekonomi& w) {
        EXPECT_EQ(at(w, "Refkostnad_10")->text(), QStringLiteral("3000"));
        EXPECT_EQ(at(w, "PayOff")->text(), QLocale::system().toString(2.0, 'f', 0));
    });
    EXPECT_FLOAT_EQ(e.EconomiCurrent.HeatPrice, 1.0f);
    EXPECT_FLOAT_EQ(e.EconomiReference.HeatPrice, 1.0f);
}

TEST_F(EconomyWiring, AChangedPriceAndTheReferencesMaintenanceSurviveSaveAndReopenAndTheNextYearMovesTheComparison)
{
    choose("MNUFile_new1");
    app->calculate();
    app->settings().EkonomiMode = 1;
    inEconomyWindow([&](Ekonomi& w) {
        testing::TypeInto(at<QLineEdit>(w, "kostnadt"), QStringLiteral("2500"));
        at<QPushButton>(w, "Lockit")->click();
        testing::TypeInto(at<QLineEdit>(w, "kostnadt"), QStringLiteral("0"));
        testing::TypeInto(at<QLineEdit>(w, "EnergyCost_0"), QStringLiteral("0,85"));
        at<QPushButton>(w, "Ok")->click();
    });
    const QString path = QDir(root.path()).filePath(QStringLiteral("ekonomi.kr7"));
    prompt.file(path);
    choose("MNUFile_save_as");
    choose("MNUFile_new2");
    EXPECT_FLOAT_EQ(app->project().RefKalkyl.Mantinence, 0);
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_FLOAT_EQ(app->project().KalkylInst.EnergyCost(0), 0.85f) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(app->project().RefKalkyl.Mantinence, 2500);
    app->calculate();
    inEconomyWindow([&](Ekonomi& w) {
        EXPECT_EQ(at<QLineEdit>(w, "EnergyCost_0")->text(), QLocale::system().toString(0.85, 'g', 7));
        // 2500 kr a year of maintenance less than the reference, and nothing else different.
        EXPECT_EQ(at(w, "Refkostnad_10")->text(), QStringLiteral("2500"));
        testing::TypeInto(at<QLineEdit>(w, "InvestCost"), QStringLiteral("20000"));
        at<QPushButton>(w, "Ok")->click();
    });
    // Better insulated facades: the next calculation's year result moves the difference and the payback.
    const EconomyPair& e = app->economy();
    const float referenceHeat = e.EconomiReference.HeatEnergy;
    for (int facade = 0; facade <= 3; ++facade)
        app->project().building.Kr_Wall(facade, 2) *= 0.5f;
    app->calculate();
    const float heatSaved = referenceHeat - e.EconomiCurrent.HeatEnergy;
    EXPECT_GT(heatSaved, 1.0f);
    // By hand: each side's heat cost is its MWh × 1000 × 0.85 rounded down; the rest of the difference is
    // the maintenance and whatever else the year result moved.
    const float heatCosts = std::floor(referenceHeat * 1000.0f * 0.85f) -
                            std::floor(e.EconomiCurrent.HeatEnergy * 1000.0f * 0.85f);
    const float others = (e.EconomiReference.ElectricalCost - e.EconomiCurrent.ElectricalCost) +
                         (e.EconomiReference.CoolingCost - e.EconomiCurrent.CoolingCost);
    const float saving = 2500 + heatCosts + others;
    EXPECT_GT(saving, 2500.0f);
    QLocale plain = QLocale::system();
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    inEconomyWindow([&](Ekonomi& w) {
        EXPECT_EQ(at(w, "Refkostnad_10")->text(), plain.toString(double(saving), 'g', 7));
        const double payOff = std::floor(10.0 * 20000.0 / double(saving)) / 10.0;
        EXPECT_EQ(at(w, "PayOff")->text(), plain.toString(payOff, 'g', 7));
    });
}

TEST_F(EconomyWiring, PrintingFromTheEconomyWindowGivesOnePageOfTheComparison)
{
    choose("MNUFile_new1");
    app->calculate();
    app->settings().EkonomiMode = 1;
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    const Texts& t = app->settings().Language();
    QString payOff;
    inEconomyWindow([&](Ekonomi& w) {
        at<QPushButton>(w, "Lockit")->click();
        testing::TypeInto(at<QLineEdit>(w, "kostnadt"), QStringLiteral("-500"));
        testing::TypeInto(at<QLineEdit>(w, "InvestCost"), QStringLiteral("2000"));
        payOff = at(w, "PayOff")->text();
        at<QPushButton>(w, "Skrivut")->click();
    });
    ASSERT_TRUE(printer.lastDocument().has_value());
    const PrintDocument& d = *printer.lastDocument();
    ASSERT_EQ(d.pageCount(), 1);
    QStringList printed;
    for (const PageOp& op : d.pages[0].ops)
        if (op.kind == PageOp::Kind::Text)
            printed << op.text;
    for (const int n : {740, 705, 728, 741})
        EXPECT_TRUE(printed.contains(t.Strings(n))) << n;
    // 500 kr a year saved for 2000 kr: four years.
    EXPECT_EQ(payOff, QStringLiteral("4"));
    EXPECT_TRUE(printed.contains(payOff));
    if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
        renderPageImage(d, 0, 1100).save(QDir(dir).filePath(QStringLiteral("economy_print_wired.png")));
    // Printing stored nothing: Cancel closed the window.
    EXPECT_FLOAT_EQ(app->project().KalkylInst.InvestCost, 0);
}

// The print frame of the economy window: its own print button prints in colour when "Färgutskrift" is
// ticked (heat orange, electricity green, the cost column light yellow) and white bands when it is not;
// its OK stores the colour choice, its Cancel leaves it.
TEST_F(EconomyWiring, ThePrintFramePrintsInColourAndItsOkStoresTheChoice)
{
    choose("MNUFile_new1");
    app->calculate();
    app->settings().EkonomiMode = 0;
    app->settings().EkonomiFärg = 0;
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    const auto fills = [&printer] {
        std::set<std::uint32_t> colours;
        for (const PageOp& op : printer.lastDocument()->pages[0].ops)
            if (op.kind == PageOp::Kind::FilledBox)
                colours.insert(op.color);
        return colours;
    };
    const std::uint32_t heat = PageColour(255, 192, 128), electricity = PageColour(128, 255, 128),
                        cost = PageColour(255, 255, 192);
    inEconomyWindow([&](Ekonomi& w) {
        EXPECT_FALSE(at<QCheckBox>(w, "pcolor")->isChecked());
        printer.clearLastDocument();
        at<QPushButton>(w, "Skrivut2")->click();
        ASSERT_TRUE(printer.lastDocument().has_value());
        EXPECT_FALSE(fills().contains(heat));
        at<QCheckBox>(w, "pcolor")->setChecked(true);
        printer.clearLastDocument();
        at<QPushButton>(w, "Skrivut2")->click();
        ASSERT_TRUE(printer.lastDocument().has_value());
        for (const std::uint32_t c : {heat, electricity, cost})
            EXPECT_TRUE(fills().contains(c)) << c;
        at<QPushButton>(w, "Cancel2")->click();
    });
    EXPECT_EQ(app->settings().EkonomiFärg, 0);
    inEconomyWindow([&](Ekonomi& w) {
        EXPECT_FALSE(at<QCheckBox>(w, "pcolor")->isChecked());
        at<QCheckBox>(w, "pcolor")->setChecked(true);
        at<QPushButton>(w, "ok1")->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(app->settings().EkonomiFärg, 1);
    inEconomyWindow([&](Ekonomi& w) { EXPECT_TRUE(at<QCheckBox>(w, "pcolor")->isChecked()); });
}

// The printed comparison at 600 and 2400 m²: the page carries the window's energies (MWh of the
// building) and yearly costs, and its present value of the running costs is the annuity of those costs
// worked out by hand; four times the floor prints four times the energy.
TEST_F(EconomyWiring, ThePrintedPresentValueIsTheAnnuityOfThePrintedCostsAtEveryFloorArea)
{
    choose("MNUFile_new1");
    app->settings().EkonomiMode = 0;
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    std::map<float, double> heatMWh;
    for (float area : {600.0f, 2400.0f}) {
        ASSERT_TRUE(ScaleAndReopen(*app, area, root.path()));
        printer.clearLastDocument();
        QStringList shown;
        double r = 0, n = 0, costs[4] = {}, changes[4] = {};
        inEconomyWindow([&](Ekonomi& w) {
            const auto number = [](const QString& t) { return kr7::testing::ShownNumber(t); };
            for (const char* name : {"energiv_0", "kostnad_0", "kostnad_1", "summakostnad", "nuvärde"})
                shown << at(w, name)->text();
            r = number(at<QLineEdit>(w, "Kalkylränta")->text());
            n = number(at<QLineEdit>(w, "Kalkylperiod")->text());
            for (int i = 0; i < 3; ++i)
                costs[i] = number(at(w, QStringLiteral("kostnad_%1").arg(i).toUtf8().constData())->text());
            costs[3] = number(at<QLineEdit>(w, "kostnadt")->text());
            for (int i = 0; i < 4; ++i)
                changes[i] = number(at<QLineEdit>(w, QStringLiteral("Energiprisökning_%1").arg(i).toUtf8().constData())->text());
            at<QPushButton>(w, "Skrivut")->click();
        });
        ASSERT_TRUE(printer.lastDocument().has_value());
        QStringList printed;
        for (const PageOp& op : printer.lastDocument()->pages[0].ops)
            if (op.kind == PageOp::Kind::Text)
                printed << op.text;
        for (const QString& t : shown)
            EXPECT_TRUE(printed.contains(t)) << area << " " << t.toStdString();
        // kr: each yearly cost C (kr/year) as n payments growing by its real change e, discounted at r.
        double pv = 0;
        for (int i = 0; i < 4; ++i) {
            const double f = double(float((1 + r / 100) / (1 + changes[i] / 100)));
            pv += f == 1.0 ? std::floor(n * costs[i]) : std::floor(costs[i] * (1 - std::pow(f, -n)) / (f - 1));
        }
        const double program = kr7::testing::ShownNumber(shown[4]);
        ASSERT_GT(pv, 1000);
        EXPECT_NEAR(program / pv, 1.0, 1e-6) << area;
        std::printf("floor %.0f m2: heat %s MWh, heat %s kr/year, present value of running costs %s kr, "
                    "program/hand %.6f\n",
                    area, qPrintable(shown[0]), qPrintable(shown[1]), qPrintable(shown[4]), program / pv);
        heatMWh[area] = kr7::testing::ShownNumber(shown[0]);
    }
    EXPECT_NEAR(heatMWh[2400.0f] / heatMWh[600.0f], 4.0, 0.01);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

class MultiWiring : public testing::WiredProgram {
protected:
    // The comparison of alternatives from its menu entry, set to fetch the building's net use.
    MultiCalcyl& comparisonFetchingNetUse()
    {
        choose("MNUMMcalc");
        MultiCalcyl& w = app->economyWindows().multiCalcyl();
        EXPECT_TRUE(w.isVisible());
        w.MnuEgenskaper_Click();
        control<QRadioButton>(w, QStringLiteral("FetchShoice_0"))->click();
        control<QPushButton>(w, QStringLiteral("OptionOk"))->click();
        return w;
    }
};

// The office at 600 and 2400 m², its heat fetched into column B of the comparison from the menu: the
// energy of the building in MWh, its yearly cost, the present value and the payback time against a
// column A whose heat costs a fifth more a year, each against a hand calculation.
TEST_F(MultiWiring, TheBuildingsYearIsPricedAndPaidBackAsByHandAtEveryFloorArea)
{
    std::map<float, float> heatMWh;
    for (float A : {600.0f, 2400.0f}) {
        choose("MNUFile_new1");
        ASSERT_TRUE(ScaleAndReopen(*app, A, root.path()));
        const FysikalPtr& heat = app->resultSets().CalcResult.quantity(ResultatClass::Quantity::TotalHeat);
        const double whPerM2 = double(heat->Ene(1)) + double(heat->Ene(2));
        MultiCalcyl& w = comparisonFetchingNetUse();
        ASSERT_TRUE(w.isVisible());
        control<QPushButton>(w, QStringLiteral("SetData_1"))->click();
        const MultiCalkyl& m = w.Calk();
        // Wh per m² of floor times the floor: the building's kWh, whole, then MWh.
        const double mwh = std::floor(whPerM2 * A / 1000.0) / 1000.0;
        const double price = m.EnergyCostH(1);  // kr/kWh
        const double cost = mwh * 1000.0 * price;  // kr a year
        // Five years at 5 % without a real change: the sum of 1.05^-k, k = 1..5.
        const double annuity = (1.0 - std::pow(1.05, -5.0)) / 0.05;
        const double presentValue = std::floor(cost * annuity);  // kr
        ASSERT_GT(mwh, 1.0);
        EXPECT_NEAR(m.energivh(1) / mwh, 1.0, 1e-6) << A;
        EXPECT_NEAR(m.kostnadh(1) / cost, 1.0, 1e-5) << A;
        EXPECT_NEAR(m.nuvärdeh()(1) / presentValue, 1.0, 1e-5) << A;
        // Column A is the same building with a heat cost a fifth higher; column B costs 100000 kr to build.
        control<QPushButton>(w, QStringLiteral("SetData_0"))->click();
        const double costA = std::round(cost * 1.2);
        control<QLineEdit>(w, QStringLiteral("kostnadh_0"))->setText(QString::number(costA, 'f', 0));
        emit control<QLineEdit>(w, QStringLiteral("kostnadh_0"))->returnPressed();
        control<QLineEdit>(w, QStringLiteral("InvestCost_1"))->setText(QStringLiteral("100000"));
        emit control<QLineEdit>(w, QStringLiteral("InvestCost_1"))->returnPressed();
        const double sumB = m.kostnadh(1) + m.kostnadE(1) + m.kostnadC(1) + m.kostnadt(1);
        const double sumA = costA + m.kostnadE(0) + m.kostnadC(0) + m.kostnadt(0);
        const double payback = (100000.0 - m.InvestCost(0)) / (sumA - sumB);  // years
        EXPECT_NEAR(m.PayOffTid()(1) / payback, 1.0, 1e-5) << A;
        EXPECT_EQ(control<QLabel>(w, QStringLiteral("PayOff_1"))->text(), Format(float(payback), QStringLiteral("0.0")));
        std::printf("floor %.0f m2: heat %.3f MWh (program/hand %.6f), cost %.0f kr/year (%.6f), present value %.0f kr "
                    "(%.6f), payback %.2f years (%.6f)\n",
                    A, mwh, m.energivh(1) / mwh, cost, m.kostnadh(1) / cost, presentValue,
                    m.nuvärdeh()(1) / presentValue, payback, m.PayOffTid()(1) / payback);
        heatMWh[A] = m.energivh(1);
        control<QPushButton>(w, QStringLiteral("cancel"))->click();
    }
    // The same building four times as large uses four times the heat.
    EXPECT_NEAR(heatMWh[2400.0f] / heatMWh[600.0f], 4.0, 0.02);
}

TEST_F(MultiWiring, TheComparisonOfAlternativesOpensFromTheMenuAndTakesTheCentralPrices)
{
    choose("MNUFile_new1");
    choose("MNUMMcalc");
    MultiCalcyl& w = app->economyWindows().multiCalcyl();
    ASSERT_TRUE(w.isVisible());
    // Typed and taken with Enter.
    control<QLineEdit>(w, QStringLiteral("kostnadt_1"))->setText(QStringLiteral("777"));
    emit control<QLineEdit>(w, QStringLiteral("kostnadt_1"))->returnPressed();
    EXPECT_FLOAT_EQ(w.Calk().kostnadt(1), 777);
    // The central prices changed from the main window reach every column of the open comparison.
    QTimer::singleShot(0, [&] {
        auto* prices = QApplication::activeModalWidget();
        ASSERT_NE(prices, nullptr);
        auto* heat = prices->findChild<QLineEdit*>(QStringLiteral("HeatCE"));
        heat->setText(kr7::testing::InLocale("0.7"));
        prices->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    choose("MNUCosts");
    EXPECT_FLOAT_EQ(app->settings().EnergyCostHeat, 0.7f);
    EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(4), 0.7f);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FLOAT_EQ(app->GlobalMultiCalkyl().kostnadt(1), 0);
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    EXPECT_FLOAT_EQ(app->GlobalMultiCalkyl().kostnadt(1), 777);
}

// The comparison of alternatives belongs to the program's run, not to a project: an alternative filled
// in with one project stays when another is opened, so that projects can be compared column by column.
// Column B's investment of 3,840,000 kr, entered after "Flats base" was saved with the default of 1 kr,
// is still there after Save as "Flats P1" and File › Open of "Flats base", and neither file holds it.
TEST_F(MultiWiring, TheComparisonKeepsItsColumnsWhenAnotherProjectIsOpened)
{
    choose("MNUFile_new1");
    const QString base = QDir(root.path()).filePath(QStringLiteral("Flats base.kr7"));
    const QString p1 = QDir(root.path()).filePath(QStringLiteral("Flats P1.kr7"));
    prompt.file(base);
    choose("MNUFile_save_as");
    ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, base);
    QFile before(base);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray baseBytes = before.readAll();
    before.close();

    choose("MNUMMcalc");
    MultiCalcyl& w = app->economyWindows().multiCalcyl();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FLOAT_EQ(w.Calk().InvestCost(1), 1);
    control<QLineEdit>(w, QStringLiteral("InvestCost_1"))->setText(QStringLiteral("3840000"));
    emit control<QLineEdit>(w, QStringLiteral("InvestCost_1"))->returnPressed();
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    EXPECT_FLOAT_EQ(app->GlobalMultiCalkyl().InvestCost(1), 3840000);

    prompt.file(p1);
    choose("MNUFile_save_as");
    ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, p1);
    prompt.file(base);
    choose("MNUFile_load");
    ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, base);

    choose("MNUMMcalc");
    MultiCalcyl& again = app->economyWindows().multiCalcyl();
    ASSERT_TRUE(again.isVisible());
    EXPECT_FLOAT_EQ(again.Calk().InvestCost(1), 3840000);
    EXPECT_EQ(control<QLineEdit>(again, QStringLiteral("InvestCost_1"))->text(), QStringLiteral("3840000"));
    control<QPushButton>(again, QStringLiteral("cancel"))->click();
    // Opening the base project neither wrote it nor took the comparison from it.
    QFile after(base);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), baseBytes);
}

// The interest and the period typed one after the other, Enter pressed in the interest only: the period
// typed stays in its cell, marked, with the hint, until its own Enter takes it; then the present value of
// the building's heat is the yearly cost over 30 years at 4 %, as by hand, at 600 and at 2400 m².
TEST_F(MultiWiring, EnterInOneCellKeepsWhatWasTypedInAnother)
{
    // The second opening starts from what the first one's OK left: it types other figures.
    const std::pair<int, int> typed[] = {{4, 30}, {3, 25}};
    for (const auto& [A, r, n] : {std::tuple{600.0f, typed[0].first, typed[0].second},
                                 std::tuple{2400.0f, typed[1].first, typed[1].second}}) {
        SCOPED_TRACE(A);
        choose("MNUFile_new1");
        ASSERT_TRUE(ScaleAndReopen(*app, A, root.path()));
        MultiCalcyl& w = comparisonFetchingNetUse();
        ASSERT_TRUE(w.isVisible());
        control<QPushButton>(w, QStringLiteral("SetData_0"))->click();
        auto* interest = control<QLineEdit>(w, QStringLiteral("Kalkylränta_0"));
        auto* period = control<QLineEdit>(w, QStringLiteral("Kalkylperiod_0"));
        auto* hint = w.findChild<QWidget*>(QStringLiteral("Minihelp"));
        const float periodBefore = w.Calk().Kalkylperiod(0);
        ASSERT_NE(periodBefore, float(n));
        testing::TypeInto(interest, QString::number(r));
        testing::TypeInto(period, QString::number(n));
        interest->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(interest, &enter);
        EXPECT_FLOAT_EQ(w.Calk().Kalkylränta(0), r);
        EXPECT_TRUE(interest->styleSheet().isEmpty());
        // The period is kept as typed and still waits for its Enter.
        EXPECT_EQ(period->text(), QString::number(n));
        EXPECT_TRUE(period->styleSheet().contains(QStringLiteral("C0FFC0")));
        EXPECT_TRUE(hint->isVisible());
        EXPECT_FLOAT_EQ(w.Calk().Kalkylperiod(0), periodBefore);
        QApplication::sendEvent(period, &enter);
        EXPECT_FLOAT_EQ(w.Calk().Kalkylperiod(0), n);
        EXPECT_EQ(interest->text(), QString::number(r));
        EXPECT_FALSE(hint->isVisible());
        // kr a year of heat, and its present value: the sum over k = 1..n of ((1 + c) / (1 + r))^-k.
        const MultiCalkyl& m = w.Calk();
        const double cost = m.kostnadh(0);
        const double f = (1.0 + r / 100.0) / (1.0 + m.EnergiprisökningH(0) / 100.0);
        const double hand = std::floor(cost * (1.0 - std::pow(f, -double(n))) / (f - 1.0));
        ASSERT_GT(cost, 1000.0);
        EXPECT_NEAR(m.nuvärdeh()(0) / hand, 1.0, 1e-5);
        std::printf("floor %.0f m2: heat %.0f kr/year, present value over %d years at %d %% %.0f kr (program/hand %.6f)\n",
                    A, cost, n, r, double(m.nuvärdeh()(0)), m.nuvärdeh()(0) / hand);
        control<QPushButton>(w, QStringLiteral("Ok"))->click();
        EXPECT_FLOAT_EQ(app->GlobalMultiCalkyl().Kalkylränta(0), r);
        EXPECT_FLOAT_EQ(app->GlobalMultiCalkyl().Kalkylperiod(0), n);
    }
}

TEST_F(MultiWiring, TheComparisonOfAlternativesPrintsItsTableAndChartFromItsFileMenu)
{
    choose("MNUFile_new1");
    choose("MNUMMcalc");
    MultiCalcyl& w = app->economyWindows().multiCalcyl();
    ASSERT_TRUE(w.isVisible());
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    QAction* print = w.findChild<QAction*>(QStringLiteral("MNUFilePrint"));
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isEnabled());
    print->trigger();
    ASSERT_TRUE(printer.lastDocument().has_value());
    const PrintDocument& d = *printer.lastDocument();
    ASSERT_EQ(d.pageCount(), 1);
    QStringList printed;
    int images = 0;
    for (const PageOp& op : d.pages[0].ops) {
        if (op.kind == PageOp::Kind::Text)
            printed << op.text;
        images += op.kind == PageOp::Kind::Image ? 1 : 0;
    }
    EXPECT_TRUE(printed.contains(app->settings().Language().Strings(740)));
    EXPECT_TRUE(printed.contains(control<QLabel>(w, QStringLiteral("NuvärdeTotalt_1"))->text()));
    EXPECT_EQ(images, 1);
    if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
        renderPageImage(d, 0, 1100).save(QDir(dir).filePath(QStringLiteral("multi_print_wired.png")));
    w.close();
}

}  // namespace
}  // namespace kr7


namespace kr7 {
namespace {

// The economy windows, each opened from its menu entry, in each language: every window fits a screen of
// 1366 x 768 with the main window behind it and, under a display, is photographed.
class EconomyWindowsInLanguage : public testing::WiredProgram, public ::testing::WithParamInterface<const char*> {
protected:
    void look(QWidget& window, const QString& name)
    {
        // Under a window manager a dialog just opened is drawn a moment later: the picture waits for it.
        for (int i = 0; i < 100 && window.windowHandle() && !window.windowHandle()->isExposed(); ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        QApplication::processEvents();
        const QRect frame = window.frameGeometry();
        EXPECT_LE(frame.width(), 1366) << name.toStdString();
        EXPECT_LE(frame.height(), 768) << name.toStdString();
        testing::SaveScreenGrab(window, QStringLiteral("%1_%2").arg(name, QString::fromLatin1(GetParam()).left(2)));
    }
    // Runs `act` in the modal window the menu entry `entry` opens, then closes it with its cancel button.
    void inModal(const char* entry, const char* cancel, const std::function<void(QDialog&)>& act)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            shown = true;
            act(*w);
            if (w->isVisible())
                w->findChild<QPushButton*>(QString::fromUtf8(cancel))->click();
        });
        choose(entry);
        EXPECT_TRUE(shown) << entry;
    }
};

TEST_P(EconomyWindowsInLanguage, OpenFromTheirMenuEntries)
{
    QString language = QString::fromLatin1(GetParam());
    app->settings().Language().SetLanguage(language);
    SetFormLanguageTexts(app->mainWindow(), app->settings().Language());
    app->mainWindow().resize(1366, 740);
    app->mainWindow().show();
    choose("MNUFile_new1");
    app->calculate();

    app->settings().EkonomiMode = 0;
    inModal("MNUEkonomiF", "cancel", [&](QDialog& w) { look(w, QStringLiteral("economy_current_only")); });
    app->settings().EkonomiMode = 1;
    inModal("MNUEkonomiF", "cancel", [&](QDialog& w) {
        look(w, QStringLiteral("economy_compare"));
        w.findChild<QPushButton*>(QStringLiteral("Lockit"))->click();
        w.findChild<QPushButton*>(QStringLiteral("showref"))->click();
        look(w, QStringLiteral("economy_reference"));
        w.findChild<QPushButton*>(QStringLiteral("help_20"))->click();
        look(w, QStringLiteral("economy_help"));
    });
    inModal("MNUCosts", "Cancel", [&](QDialog& w) { look(w, QStringLiteral("central_prices")); });

    // The comparison of alternatives with five columns and the yearly costs: the whole table, down to
    // the payback time, is seen without scrolling, and every unit names the currency.
    app->settings().SCURRENCY = QStringLiteral("kr");
    app->GlobalMultiCalkyl().NrCol = 5;
    app->GlobalMultiCalkyl().ShowGraph = 3;
    choose("MNUMMcalc");
    MultiCalcyl& multi = app->economyWindows().multiCalcyl();
    ASSERT_TRUE(multi.isVisible());
    look(multi, QStringLiteral("multi_alternative"));
    auto* table = multi.findChild<QWidget*>(QStringLiteral("Table"));
    ASSERT_NE(table, nullptr);
    auto* scroll = qobject_cast<QScrollArea*>(table->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(multi.findChild<QLabel*>(QStringLiteral("kostnadssortl_0"))->text(),
              QStringLiteral("kr/") + app->settings().Language().Strings(711));
    multi.findChild<QPushButton*>(QStringLiteral("Help_8"))->click();
    look(multi, QStringLiteral("multi_alternative_help"));
    multi.findChild<QPushButton*>(QStringLiteral("HelpViewCancel"))->click();
    multi.MnuEgenskaper_Click();
    look(multi, QStringLiteral("multi_alternative_options"));
    multi.findChild<QPushButton*>(QStringLiteral("OptionCancel"))->click();
    // Its print in the same language: the units of the window on paper.
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    multi.findChild<QAction*>(QStringLiteral("MNUFilePrint"))->trigger();
    ASSERT_TRUE(printer.lastDocument().has_value());
    QStringList printed;
    for (const PageOp& op : printer.lastDocument()->pages[0].ops)
        if (op.kind == PageOp::Kind::Text)
            printed << op.text;
    EXPECT_TRUE(printed.contains(QStringLiteral("kr/") + app->settings().Language().Strings(711)));
    EXPECT_TRUE(printed.contains(QStringLiteral("kr/kWh")));
    if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
        renderPageImage(*printer.lastDocument(), 0, 1100)
            .save(QDir(dir).filePath(QStringLiteral("multi_print_%1.png").arg(language.left(2))));
    multi.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
}

INSTANTIATE_TEST_SUITE_P(Languages, EconomyWindowsInLanguage, ::testing::Values("Svenska.cod", "English.cod"));

}  // namespace
}  // namespace kr7
