// The energy supply editor and the price window opened from the main window's menus: OK stores into the
// open project, Cancel and a refused value store nothing.
#include "app/wiring_fixture.h"
#include "app/language_choice_fixture.h"
#include "core/ui/test_window_texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "core/settings/program_settings.h"
#include "app/test_function_form.h"
#include "input/energy_supply/energi_tillforsel.h"
#include "input/energy_supply/energitaxa.h"
#include "input/energy_supply/heatpump_window.h"
#include "input/heatproduction/system_window.h"
#include "input/heatproduction/fjarrvarmetaxa.h"
#include "input/heatproduction/heat_pump_test_window.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace kr7 {
namespace {

struct EnergySupplyWiring : kr7::testing::WiredProgram {
    EnergySupplyWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    template <typename T>
    static T* visibleWindow(const char* name)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(name) && top->isVisible())
                return static_cast<T*>(top);
        return nullptr;
    }
    template <typename T>
    static T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

TEST_F(EnergySupplyWiring, TheEditorStoresTheEfficiencyOnOkOnly)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNU_HeatGeneration"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    choose("MNUFile_new1");
    Primärenergi& supply = app->project().heatProduction;
    ASSERT_GE(supply.UnitNr, 1);
    const int last = supply.UnitNr;
    const float efficiency = supply.Unit(last)->Efficiency;
    const double stamp = app->activeProject().ChangeStamp;

    choose("MNU_HeatGeneration");
    auto* w = visibleWindow<EnergiTillforsel>("EnergiTillforsel");
    ASSERT_NE(w, nullptr);
    auto* box = child<QLineEdit>(*w, "DetailDataText_1");
    box->setFocus();
    box->setText(QStringLiteral("0,5"));
    child<QPushButton>(*w, "cancel")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FLOAT_EQ(app->project().heatProduction.Unit(last)->Efficiency, efficiency);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);

    choose("MNU_HeatGeneration");
    box->setFocus();
    box->setText(QStringLiteral("abc"));
    child<QPushButton>(*w, "ok")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FLOAT_EQ(app->project().heatProduction.Unit(last)->Efficiency, efficiency);

    box->setText(QStringLiteral("0,5"));
    prompt.answer(Answer::Yes);
    child<QPushButton>(*w, "ok")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FLOAT_EQ(app->project().heatProduction.Unit(last)->Efficiency, 0.5f);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
}

// The height a window has under a window manager at a 1366 x 768 screen, title bar and frame included.
constexpr int UsableHeight = 730;

// "Lägg till" opens its panel in place of the shown unit: the window keeps within the screen, and Enter
// in the name box adds the unit as the panel's OK does. The window fits the screen when it opens and
// after a heat pump, the unit with the most rows, is added.
TEST_F(EnergySupplyWiring, AddingAUnitFitsTheScreenAndEnterConfirmsIt)
{
    choose("MNUFile_new1");
    const int before = app->project().heatProduction.NrOfUnits;
    choose("MNU_HeatGeneration");
    auto* w = visibleWindow<EnergiTillforsel>("EnergiTillforsel");
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    const QRect area = w->screen()->availableGeometry();
    auto fits = [&](const char* when) {
        QApplication::processEvents();
        EXPECT_LE(w->frameGeometry().height(), UsableHeight) << when;
        EXPECT_TRUE(area.contains(w->frameGeometry())) << when;
        EXPECT_LE(w->minimumSizeHint().height(), UsableHeight - 30) << when;
    };
    fits("opened");
    const int height = w->height();
    child<QPushButton>(*w, "AddUnit")->click();
    QApplication::processEvents();
    auto* panel = child<QWidget>(*w, "SelectANewUnitPic");
    ASSERT_TRUE(panel->isVisible());
    // The panel takes the shown unit's place: the window does not grow.
    EXPECT_LE(w->height(), height);
    EXPECT_LE(w->minimumSizeHint().height(), height);
    EXPECT_TRUE(child<QPushButton>(*w, "SelectANewUnitPicOk")->isVisible());
    EXPECT_TRUE(child<QPushButton>(*w, "ok")->isVisible());

    // A heat pump, named and confirmed with the keyboard.
    auto* types = child<QListWidget>(*w, "SelectANewUnitTypelist");
    int pump = -1;
    for (int i = 0; i < types->count(); ++i)
        if (types->item(i)->text().contains(QStringLiteral("värmepump"), Qt::CaseInsensitive) ||
            types->item(i)->text().contains(QStringLiteral("heat pump"), Qt::CaseInsensitive))
            pump = i;
    ASSERT_GE(pump, 0);
    types->setCurrentRow(pump);
    auto* name = child<QLineEdit>(*w, "SelectANewUnitText");
    name->setFocus();
    name->setText(QStringLiteral("VP berg"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(name, &enter);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(child<QWidget>(*w, "PropertySimple")->isVisible());
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("NrOfUnits"))->text(), QString::number(before + 1));
    fits("heat pump added");
    auto* ok = child<QPushButton>(*w, "ok");
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(w->rect().contains(QRect(ok->mapTo(w, QPoint(0, 0)), ok->size())));
    // Every page of the heat pump fits too.
    auto* tabs = child<QTabWidget>(*w, "SSTab2");
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        fits("heat-pump page");
    }
    child<QPushButton>(*w, "cancel")->click();
}

TEST_F(EnergySupplyWiring, TheTariffButtonOpensTheTariffWindowOnTheShownUnit)
{
    choose("MNUFile_new1");
    const int last = app->project().heatProduction.UnitNr;
    ASSERT_GE(last, 1);
    const float fee = app->project().heatProduction.Unit(last)->Price().Taxa().Data(3, 0, 0);
    choose("MNU_HeatGeneration");
    auto* w = visibleWindow<EnergiTillforsel>("EnergiTillforsel");
    ASSERT_NE(w, nullptr);
    child<QTabWidget>(*w, "SSTab2")->setCurrentIndex(4);
    child<QRadioButton>(*w, "TaxeOption_1")->click();
    auto* button = child<QPushButton>(*w, "TaxaEdit");
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled());
    // The tariff window is modal: it is answered once it shows.
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* t = dynamic_cast<Fjarrvarmetaxa*>(top); t && t->isVisible()) {
                shown = true;
                t->findChild<QLineEdit*>(QStringLiteral("FAST_AVGIFT_0"))->setText(QStringLiteral("4321"));
                t->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
            }
    });
    button->click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(w->EditsPending());
    // Nothing reaches the project before the editor's OK.
    EXPECT_FLOAT_EQ(app->project().heatProduction.Unit(last)->Price().Taxa().Data(3, 0, 0), fee);
    prompt.answer(Answer::Yes);
    child<QPushButton>(*w, "ok")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FLOAT_EQ(app->project().heatProduction.Unit(last)->Price().Taxa().Data(3, 0, 0), 4321.0f);
    EXPECT_EQ(app->project().heatProduction.Unit(last)->Price().TaxeSystem, 1);
}

TEST_F(EnergySupplyWiring, TheHeatPumpTestsRunOnTheLastCalculation)
{
    choose("MNUFile_new1");
    Primärenergi& supply = app->project().heatProduction;
    const int last = supply.UnitNr;
    ASSERT_GE(last, 1);
    PrimärEnergiUnits& u = *supply.Unit(last);
    u.TypeNr = 2;
    u.Heater_TypeNr = 2;
    u.Limited = 1;
    u.LimitedPower = 3;
    u.LimitedPowerType = 0;
    app->calculate();
    choose("MNU_HeatGeneration");
    auto* w = visibleWindow<EnergiTillforsel>("EnergiTillforsel");
    ASSERT_NE(w, nullptr);
    child<QTabWidget>(*w, "SSTab2")->setCurrentIndex(1);

    // The building test: the demand of the calculation beside the pump's powers.
    child<QPushButton>(*w, "VPTest2_0")->click();
    EXPECT_TRUE(child<QWidget>(*w, "VPTest2Pic")->isVisible());
    EXPECT_NE(child<QLabel>(*w, "ResVPtp_24")->text(), Format(0.0, QStringLiteral("0.0")));
    child<QPushButton>(*w, "VPTest2Cancel")->click();

    // The heat-pump test window, modal over the editor, on the pump the controls describe.
    auto* button = child<QPushButton>(*w, "TestHP");
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled());
    bool shown = false, prepared = false;
    double need = 0;
    // Past the window's half-second start: it has prepared itself from the editor's pump.
    QTimer::singleShot(900, [&shown, &prepared, &need] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* t = dynamic_cast<HeatPumpTest*>(top); t && t->isVisible()) {
                shown = t->TestUnit().Heater_TypeNr == 2 && t->TestUnit().LimitedPower == 3.0f;
                prepared = t->prepared() && t->TestUnit().LimitedPowerTemp == 3.0f;
                // "Auto" at -10 °C takes the radiator need of the calculation.
                t->findChild<QCheckBox*>(QStringLiteral("Autos"))->setChecked(true);
                auto* temp = t->findChild<QLineEdit*>(QStringLiteral("Temp"));
                temp->setText(QStringLiteral("-10"));
                emit temp->editingFinished();
                need = NumValueSimple(t->findChild<QLineEdit*>(QStringLiteral("Powerneed_0"))->text());
                t->reject();
            }
    });
    button->click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prepared);
    EXPECT_GT(need, 0.5);
    // The first fetch is kept beyond the window: later test windows recalculate typed needs at once.
    EXPECT_EQ(app->uiState().HeatPumpTestGuard, 1);
    child<QPushButton>(*w, "cancel")->click();
    EXPECT_EQ(app->project().heatProduction.Unit(last)->Efficiency, u.Efficiency);
}

TEST_F(EnergySupplyWiring, TheSolarTestUsesTheClimatesSun)
{
    choose("MNUFile_new1");
    PrimärEnergiUnits& u = *app->project().heatProduction.Unit(app->project().heatProduction.UnitNr);
    u.TypeNr = 3;
    u.Heater_Nr = 10;
    u.Heater_TypeNr = 3;
    u.COPMenyNr = 5;
    u.SolarArea = 10;
    u.SolarDirection = 0;
    u.SolarInClin = 45;
    u.SolarEfficiencyDiffuse = 0.7f;
    u.SolarEfficiencyDirect = 0.7f;
    app->calculate();
    choose("MNU_HeatGeneration");
    auto* w = visibleWindow<EnergiTillforsel>("EnergiTillforsel");
    ASSERT_NE(w, nullptr);
    child<QTabWidget>(*w, "SSTab2")->setCurrentIndex(0);
    child<QPushButton>(*w, "TestSolarcolectorkn")->click();
    // A collector facing south at 45° catches the sun of the project's climate.
    const QString irradiance = child<QLabel>(*w, "TestRes_4")->text();
    EXPECT_NE(irradiance, QStringLiteral("0")) << irradiance.toStdString();
    EXPECT_NE(irradiance, QStringLiteral("-"));
    EXPECT_NE(child<QLabel>(*w, "TestRes_5")->text(), QStringLiteral("0"));
    // A typed efficiency of the collector's rows runs the test again at once.
    child<QLineEdit>(*w, "DetailDataText_2")->setText(QStringLiteral("0"));
    child<QLineEdit>(*w, "DetailDataText_3")->setText(QStringLiteral("0"));
    EXPECT_EQ(child<QLabel>(*w, "TestRes_5")->text(), QStringLiteral("0"));
    // The printout: the collector's page under the sheet header, with its two views.
    child<QPushButton>(*w, "PrinSolar")->click();
    ASSERT_NE(app->printPreview(), nullptr);
    const PrintDocument& doc = app->printPreview()->document();
    ASSERT_EQ(doc.pageCount(), 1);
    bool picture = false;
    for (const PageOp& op : doc.pages[0].ops)
        picture |= op.kind == PageOp::Kind::Image;
    EXPECT_TRUE(picture);
    if (const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS"); !folder.isEmpty())
        renderPageImage(doc, 0, 900).save(QDir(folder).filePath(QStringLiteral("energy_supply_solar_print.png")));
    prompt.answer(Answer::No);
    child<QPushButton>(*w, "cancel")->click();
}

TEST_F(EnergySupplyWiring, TheConsolesDebugCommandShowsTheEditorsDeveloperControls)
{
    choose("MNUFile_new1");
    choose("MNU_HeatGeneration");
    auto* w = visibleWindow<EnergiTillforsel>("EnergiTillforsel");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->DebugMode());
    EXPECT_FALSE(child<QPushButton>(*w, "SaveEdits")->isVisibleTo(w));
    child<QPushButton>(*w, "cancel")->click();

    // The launcher's console: "debug" typed, then closed, which recalculates.
    TestFunctionForm& launcher = app->testFunctionForm();
    ASSERT_TRUE(launcher.actions.count(QStringLiteral("Kommandotolk")));
    auto type = [this](const char* command) {
        bool shown = false;
        QTimer::singleShot(0, [&shown, command] {
            if (auto* console = visibleWindow<QDialog>("CmdCmd")) {
                shown = true;
                console->findChild<QLineEdit*>(QStringLiteral("Kommando"))->setText(QString::fromLatin1(command));
                console->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
            }
        });
        app->testFunctionForm().actions[QStringLiteral("Kommandotolk")]();
        EXPECT_TRUE(shown);
    };
    type("debug");
    choose("MNU_HeatGeneration");
    EXPECT_TRUE(w->DebugMode());
    EXPECT_TRUE(child<QPushButton>(*w, "SaveEdits")->isVisibleTo(w));
    EXPECT_TRUE(child<QComboBox>(*w, "COPmenyLista")->isEnabled());
    child<QPushButton>(*w, "cancel")->click();

    type("no debug");
    choose("MNU_HeatGeneration");
    EXPECT_FALSE(w->DebugMode());
    EXPECT_FALSE(child<QComboBox>(*w, "COPmenyLista")->isEnabled());
    child<QPushButton>(*w, "cancel")->click();
}

TEST_F(EnergySupplyWiring, TheSystemWindowOpensTheHeatPumpSelectionBesideIt)
{
    choose("MNUFile_new1");
    TestFunctionForm& launcher = app->testFunctionForm();
    ASSERT_TRUE(launcher.actions.count(QStringLiteral("3545")));
    launcher.actions[QStringLiteral("3545")]();
    System* system = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* s = dynamic_cast<System*>(t); s && s->isVisible())
            system = s;
    ASSERT_NE(system, nullptr);
    auto* button = child<QPushButton>(*system, "selectheatpump");
    ASSERT_TRUE(button->isEnabled());
    button->click();
    auto* w = visibleWindow<HEATPUMP>("HEATPUMP");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->Curves().size(), 3u);
    // Closed and opened again, it starts from its first texts.
    child<QLineEdit>(*w, "COP")->setText(QStringLiteral("4"));
    child<QPushButton>(*w, "CANCEL")->click();
    EXPECT_FALSE(w->isVisible());
    button->click();
    w = visibleWindow<HEATPUMP>("HEATPUMP");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QLineEdit>(*w, "COP")->text(), "3");
    w->close();
    system->findChild<QPushButton*>(QStringLiteral("Cancelgen"))->click();
}

TEST_F(EnergySupplyWiring, ThePriceWindowShowsAndStoresTheElectricityPrices)
{
    choose("MNUFile_new1");
    choose("priser");
    auto* w = visibleWindow<energitaxa>("energitaxa");
    ASSERT_NE(w, nullptr);
    // Winter, spring and autumn, summer: day / night in kr/kWh.
    const char* shown[][2] = {{"dvalue_2", "0.36"}, {"nvalue_2", "0.192"}, {"dvalue_1", "0.174"},
                              {"nvalue_1", "0.144"}, {"dvalue_0", "0.108"}, {"nvalue_0", "0.096"}};
    for (const auto& s : shown)
        EXPECT_EQ(child<QLineEdit>(*w, s[0])->text(), QString::fromLatin1(s[1])) << s[0];

    child<QLineEdit>(*w, "nvalue_0")->setText(QStringLiteral("0,5"));
    child<QPushButton>(*w, "Command3D1")->click();
    EXPECT_FLOAT_EQ(app->project().kr.ElPriceTable(5), 0.000096f);

    choose("priser");
    prompt.clear();
    child<QLineEdit>(*w, "nvalue_0")->setText(QStringLiteral("1e40"));
    child<QPushButton>(*w, "OK")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_FLOAT_EQ(app->project().kr.ElPriceTable(5), 0.000096f);

    child<QLineEdit>(*w, "nvalue_0")->setText(QStringLiteral("0,5"));
    child<QPushButton>(*w, "OK")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FLOAT_EQ(app->project().kr.ElPriceTable(5), 0.0005f);
    EXPECT_FLOAT_EQ(app->project().kr.ElPriceTable(0), 0.00036f);
    // The heat prices are shown, not held: their boxes take no typing.
    EXPECT_TRUE(child<QLineEdit>(*w, "dvalue_10")->isReadOnly());
}

// The editor from the main window's command, in the user's language: every caption a language text,
// within a 1366 x 768 screen over the main window, on the pages, the fuel pick and the add panel. A
// number too large to hold, typed into a box the editor reads as it is typed, stops nothing and is
// refused on OK; in the unit-count box it is said and held to 25 units.
struct EnergySupplyInLanguage : kr7::testing::LanguageChoosingProgram {
    EnergySupplyInLanguage() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}
    template <typename T>
    static T* child(QWidget& w, const char* name)
    {
        return EnergySupplyWiring::child<T>(w, name);
    }
};

TEST_F(EnergySupplyInLanguage, TheEditorInEitherLanguageFitsAndTakesNoNumberTooLarge)
{
    app->mainWindow().show();
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        // The language as the user chooses it, which reads the heat-plant library of that language; a
        // new project takes its units from it.
        chooseLanguage(QString::fromLatin1(language));
        choose("MNUFile_new1");
        const Texts& texts = app->settings().Language();
        const QString tag = QString::fromLatin1(language).left(2).toLower();
        choose("MNU_HeatGeneration");
        auto* w = EnergySupplyWiring::visibleWindow<EnergiTillforsel>("EnergiTillforsel");
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(testing::UnboundTexts(*w, texts).isEmpty()) << testing::UnboundTexts(*w, texts).join(u'|').toStdString();
        EXPECT_LE(w->frameGeometry().width(), 1366);
        EXPECT_LE(w->frameGeometry().height(), 768);
        EXPECT_EQ(child<QLabel>(*w, "Nrofx")->text(),
                  tag == u"en" ? QStringLiteral("Number of units") : texts.Strings(5213));
        auto* tabs = child<QTabWidget>(*w, "SSTab2");
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            EXPECT_EQ(tabs->tabText(page), texts.Strings(std::array{5370, 5472, 5430, 5355, 5376, 5449}[std::size_t(page)]));
            testing::SaveScreenGrab(*w, QStringLiteral("energy_supply_page%1_%2").arg(page).arg(tag));
        }
        tabs->setCurrentIndex(3);
        if (child<QPushButton>(*w, "fetch")->isVisible()) {
            child<QPushButton>(*w, "fetch")->click();
            EXPECT_TRUE(child<QWidget>(*w, "SelectFuel")->isVisible());
            QApplication::processEvents();
            EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
            testing::SaveScreenGrab(*w, QStringLiteral("energy_supply_fuel_pick_%1").arg(tag));
            child<QPushButton>(*w, "Cancelby")->click();
        }
        child<QPushButton>(*w, "AddUnit")->click();
        EXPECT_TRUE(child<QWidget>(*w, "SelectANewUnitPic")->isVisible());
        QApplication::processEvents();
        EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
        testing::SaveScreenGrab(*w, QStringLiteral("energy_supply_add_%1").arg(tag));
        child<QPushButton>(*w, "SelectANewUnitCancel")->click();

        tabs->setCurrentIndex(1);
        auto* efficiency = child<QLineEdit>(*w, "DetailDataText_1");
        ASSERT_TRUE(efficiency->isVisible());
        efficiency->setFocus();
        efficiency->setText(QStringLiteral("1e400"));
        prompt.clear();
        child<QPushButton>(*w, "ok")->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(prompt.messages().size(), 1u);
        efficiency->setText(QStringLiteral("0,9"));
        // An edit is marked and the hint on standard values shows.
        EXPECT_TRUE(child<QLabel>(*w, "Help2")->isVisible());
        testing::SaveScreenGrab(*w, QStringLiteral("energy_supply_edited_%1").arg(tag));

        // The typed efficiency is dropped when the list moves to the last of its 25 units.
        prompt.answer(Answer::No);
        auto* count = child<QLineEdit>(*w, "NrOfUnits");
        count->setText(QStringLiteral("1e400"));
        EXPECT_EQ(child<QListWidget>(*w, "SelectSystem")->count(), 25);
        prompt.clear();
        w->NrOfUnits_LostFocus();
        EXPECT_EQ(prompt.messages(), QStringList{texts.Strings(5505)});
        EXPECT_EQ(count->text(), QStringLiteral("25"));
        child<QPushButton>(*w, "cancel")->click();
        EXPECT_FALSE(w->isVisible());
    }
}

}  // namespace
}  // namespace kr7
