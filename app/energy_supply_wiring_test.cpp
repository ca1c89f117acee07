// The energy supply editor and the price window opened from the main window's menus: OK stores into the
// open project, Cancel and a refused value store nothing.
#include "app/wiring_fixture.h"
#include "app/language_choice_fixture.h"
#include "core/ui/main_module.h"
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
#include "model/heatproduction/heat_model_fixture.h"
#include "model/heatproduction/heat_pump_on_building.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "project/backup/program_backup.h"
#include "project/services/project_scale.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <iostream>
#include <map>

namespace kr7 {
namespace {

// Runs `act` on the heat-pump test window once it is the modal window and has prepared itself from its
// pump, which it does a moment after it appears (later on a loaded machine), looking every 20 ms while
// `scope` lives. A window that stands a minute unprepared fails the test and is closed.
void WhenHeatPumpTestPrepared(QObject& scope, std::function<void(HeatPumpTest&)> act, int tries = 3000)
{
    QTimer::singleShot(20, &scope, [&scope, act = std::move(act), tries]() mutable {
        auto* t = dynamic_cast<HeatPumpTest*>(QApplication::activeModalWidget());
        if (t && t->prepared()) {
            act(*t);
            return;
        }
        if (tries > 0)
            return WhenHeatPumpTestPrepared(scope, std::move(act), tries - 1);
        ADD_FAILURE() << "the heat-pump test window never stood prepared";
        if (t)
            t->reject();
    });
}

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
    // The row of the heat pump among the unit types of the add panel; -1 when there is none.
    static int heatPumpRow(const QListWidget& types)
    {
        int pump = -1;
        for (int i = 0; i < types.count(); ++i)
            if (types.item(i)->text().contains(QStringLiteral("värmepump"), Qt::CaseInsensitive) ||
                types.item(i)->text().contains(QStringLiteral("heat pump"), Qt::CaseInsensitive))
                pump = i;
        return pump;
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

// The editor's OK stores an automatic backup before its calculation: the data folder's latest backup
// goes, and the run makes its own run backup; while an earlier run is restored nothing is touched.
TEST_F(EnergySupplyWiring, TheEditorsOkCalculatesAfterItsAutomaticBackup)
{
    choose("MNUFile_new1");
    const QString latest = app->programBackup().path(ProgramBackup_Class::latestBackupName());
    for (const bool restoring : {true, false}) {
        QDir().mkpath(QFileInfo(latest).path());
        QFile f(latest);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        app->project().file.Pl_ReadVersionField = restoring ? -1 : 0;
        int runs = 0;
        const auto calculate = app->mainModule().hooks.calculate;
        app->mainModule().hooks.calculate = [&] {
            ++runs;
            calculate();
        };
        choose("MNU_HeatGeneration");
        auto* w = visibleWindow<EnergiTillforsel>("EnergiTillforsel");
        ASSERT_NE(w, nullptr);
        prompt.answer(Answer::Yes);
        child<QPushButton>(*w, "ok")->click();
        app->mainModule().hooks.calculate = calculate;
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(runs, 1) << restoring;
        EXPECT_EQ(QFileInfo::exists(latest), restoring) << restoring;
    }
    app->project().file.Pl_ReadVersionField = 0;
}

// The calculation after the editor's OK names its backup, which the restore list shows, in the words
// of the language chosen, not by the program's own key.
struct EnergySupplyLanguageWiring : kr7::testing::LanguageChoosingProgram {
    EnergySupplyLanguageWiring() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}
};

TEST_F(EnergySupplyLanguageWiring, TheBackupBeforeTheEditorsCalculationIsNamedInTheLanguageChosen)
{
    const struct {
        const char* language;
        const char* label;
    } cases[] = {{"Svenska", "Värmeförsörjning"}, {"English", "Heat supply"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        newProjectIn(QString::fromLatin1(c.language));
        choose("MNU_HeatGeneration");
        auto* w = visibleWindowNamed<EnergiTillforsel>("EnergiTillforsel");
        ASSERT_NE(w, nullptr);
        prompt.answer(Answer::Yes);
        w->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(app->activeProject().BackupTag, QString::fromUtf8(c.label));
        prompt.clear();
    }
}

// The height a window has under a window manager at a 1366 x 768 screen, title bar and frame included.
constexpr int UsableHeight = 730;

// "Lägg till" opens its panel in place of the shown unit: the window keeps within the screen, and Enter
// in the name box adds the unit as the panel's OK does. The window fits the screen when it opens and
// after a heat pump, the unit with the most rows, is added.
TEST_F(EnergySupplyWiring, AddingAUnitFitsTheScreenAndEnterConfirmsIt)
{
    // The window as the English texts lay it out (see the locale runs: the Swedish one is wider).
    chooseEnglish();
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
    const int pump = heatPumpRow(*types);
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

// A unit name shows whole in the list, also a name typed when the unit is added, and the window keeps
// within the screen.
TEST_F(EnergySupplyWiring, TheUnitListShowsEveryNameWhole)
{
    // The window as the English texts lay it out (see the locale runs: the Swedish one is wider).
    chooseEnglish();
    choose("MNUFile_new1");
    choose("MNU_HeatGeneration");
    auto* w = visibleWindow<EnergiTillforsel>("EnergiTillforsel");
    ASSERT_NE(w, nullptr);
    child<QPushButton>(*w, "AddUnit")->click();
    auto* types = child<QListWidget>(*w, "SelectANewUnitTypelist");
    ASSERT_GE(heatPumpRow(*types), 0);
    types->setCurrentRow(heatPumpRow(*types));
    auto* name = child<QLineEdit>(*w, "SelectANewUnitText");
    name->setFocus();
    name->setText(QStringLiteral("Enhet:2 Bergvärmepump Kiruna"));
    child<QPushButton>(*w, "SelectANewUnitPicOk")->click();
    QApplication::processEvents();
    auto* list = child<QListWidget>(*w, "SelectSystem");
    ASSERT_GE(list->count(), 2);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
    // Each name stands whole inside the list: on one line where the screen has room, else broken.
    for (int i = 0; i < list->count(); ++i) {
        const QRect shown = list->visualItemRect(list->item(i));
        const QString text = list->item(i)->text();
        const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, shown.width(), 1000),
                                                              Qt::TextWordWrap, text);
        EXPECT_LE(shown.right(), list->viewport()->width()) << text.toStdString();
        EXPECT_GE(shown.height(), needed.height()) << text.toStdString();
        EXPECT_GE(shown.width(), needed.width()) << text.toStdString() << " " << shown.width();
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
    u.COPMenyNr = 3;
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
    // Once the window has prepared itself from the editor's pump.
    QObject opening;
    WhenHeatPumpTestPrepared(opening, [&shown, &prepared, &need](HeatPumpTest& w) {
        HeatPumpTest* t = &w;
        shown = t->isVisible() && t->TestUnit().Heater_TypeNr == 2 && t->TestUnit().LimitedPower == 3.0f;
        // The test's own compressor power starts at 5 kW, whatever the unit's limit.
        shown = shown && t->findChild<QLineEdit*>(QStringLiteral("Kompressoreffekt"))->text() == QStringLiteral("5");
        prepared = t->prepared() && t->TestUnit().LimitedPowerTemp == 3.0f;
        // "Auto" at -10 °C takes the radiator need of the calculation.
        t->findChild<QCheckBox*>(QStringLiteral("Autos"))->setChecked(true);
        auto* temp = t->findChild<QLineEdit*>(QStringLiteral("Temp"));
        temp->setText(QStringLiteral("-10"));
        emit temp->editingFinished();
        need = NumValueSimple(t->findChild<QLineEdit*>(QStringLiteral("Powerneed_0"))->text());
        t->reject();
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

// The office at 600 and at 2400 m² of floor (the same building four times as large) heated by a pump
// of a 3 kW compressor and a heat factor of 4 at every temperature. Both tests show the building's own
// kW and MWh: the pump's largest heat power is 3 kW x 4 = 12 kW at either size, and the building's
// demand, in the building test's year and in the operation test's power need at -10 °C, four times as
// large on the larger floor.
TEST_F(EnergySupplyWiring, TheHeatPumpTestsShowTheBuildingsKWAtEveryFloorArea)
{
    std::map<float, double> demandMWh, radiatorKW, pumpKW, needKW;
    for (float area : {600.0f, 2400.0f}) {
        choose("MNUFile_new1");
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        Primärenergi& supply = app->project().heatProduction;
        PrimärEnergiUnits& u = *supply.Unit(supply.UnitNr);
        const std::shared_ptr<PrimärEnergiUnits> pump = testing::heatPump();
        pump->Name = u.Name;
        u.CopyOf(pump.get());
        u.TypeNr = 2;
        u.Limited = 1;
        u.LimitedPower = 3;
        u.LimitedPowerType = 0;
        u.LimitedPowerTypeData = 4;
        u.COPMenyNr = 3;
        app->calculate();
        choose("MNU_HeatGeneration");
        auto* w = visibleWindow<EnergiTillforsel>("EnergiTillforsel");
        ASSERT_NE(w, nullptr) << area;
        child<QTabWidget>(*w, "SSTab2")->setCurrentIndex(1);
        child<QPushButton>(*w, "VPTest2_0")->click();
        demandMWh[area] = NumValueSimple(child<QLabel>(*w, "ResVPtp_24")->text());
        radiatorKW[area] = NumValueSimple(child<QLabel>(*w, "ResVPtp_4")->text());  // -10 °C
        pumpKW[area] = NumValueSimple(child<QLabel>(*w, "ResVPt_4")->text());
        child<QPushButton>(*w, "VPTest2Cancel")->click();
        QObject opening;
        WhenHeatPumpTestPrepared(opening, [&needKW, area](HeatPumpTest& t) {
            t.findChild<QCheckBox*>(QStringLiteral("Autos"))->setChecked(true);
            t.findChild<QLineEdit*>(QStringLiteral("Temp"))->setText(QStringLiteral("-10"));
            needKW[area] = NumValueSimple(t.findChild<QLineEdit*>(QStringLiteral("Powerneed_0"))->text());
            t.reject();
        });
        child<QPushButton>(*w, "TestHP")->click();
        child<QPushButton>(*w, "cancel")->click();
    }
    for (float area : {600.0f, 2400.0f}) {
        EXPECT_NEAR(pumpKW[area], 12.0, 0.05) << area;
        EXPECT_GT(demandMWh[area], 1.0) << area;
        EXPECT_GT(needKW[area], 1.0) << area;
    }
    EXPECT_NEAR(demandMWh[2400.0f] / demandMWh[600.0f], 4.0, 0.05);
    EXPECT_NEAR(radiatorKW[2400.0f] / radiatorKW[600.0f], 4.0, 0.05);
    EXPECT_NEAR(needKW[2400.0f] / needKW[600.0f], 4.0, 0.02);
    std::cout << "building test demand MWh " << demandMWh[600.0f] << " / " << demandMWh[2400.0f] << ", radiator kW at -10 "
              << radiatorKW[600.0f] << " / " << radiatorKW[2400.0f] << ", pump kW " << pumpKW[600.0f] << " / "
              << pumpKW[2400.0f] << ", operation test need kW " << needKW[600.0f] << " / " << needKW[2400.0f] << "\n";
}

// The heat-pump windows as a user sees them over the main window, in Swedish and in English: the
// editor's power tab of a limited ground-source pump with its source limit, its COP tab with the quick
// test running, the building test, the operation test window, a solar collector's panel and the
// selection window with its table. Every text is of the chosen language and every window fits a screen
// of 1366 x 768.
TEST_F(EnergySupplyWiring, TheHeatPumpWindowsSpeakTheUsersLanguageAndFitTheScreen)
{
    app->mainWindow().show();
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        const Texts& texts = app->settings().Language();
        const QString tag = QString::fromLatin1(language).left(2).toLower();
        auto look = [&](QWidget& window, const QString& name) {
            const QStringList unbound = testing::UnboundTexts(window, texts);
            EXPECT_TRUE(unbound.isEmpty()) << name.toStdString() << " " << language << ": "
                                           << unbound.join(u'|').toStdString();
            EXPECT_LE(window.frameGeometry().width(), 1366) << name.toStdString() << " " << language;
            EXPECT_LE(window.frameGeometry().height(), 768) << name.toStdString() << " " << language;
            // On a screen of its own the whole window lies on it, wherever its opener placed it.
            if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
                for (int i = 0; i < 5; ++i)
                    QApplication::processEvents();
                EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(window.frameGeometry()))
                    << name.toStdString() << " " << language;
            }
            testing::SaveScreenGrab(window, name + QLatin1Char('_') + tag);
        };
        choose("MNUFile_new1");
        Primärenergi& supply = app->project().heatProduction;
        PrimärEnergiUnits& u = *supply.Unit(supply.UnitNr);
        const std::shared_ptr<PrimärEnergiUnits> pump = testing::heatPump();
        pump->Name = u.Name;
        u.CopyOf(pump.get());
        u.TypeNr = 2;
        u.Limited = 1;
        u.LimitedPower = 3;
        u.LimitedPowerType = 0;
        u.LimitedPowerTypeData = 4;
        u.COPMenyNr = 3;
        u.LimetedSourcePower = 1;
        u.LimetedSourcePowerValue_v = 6;
        u.LimetedSourcePowerValue_s = 8;
        app->calculate();
        choose("MNU_HeatGeneration");
        auto* w = visibleWindow<EnergiTillforsel>("EnergiTillforsel");
        ASSERT_NE(w, nullptr) << language;
        auto* tabs = child<QTabWidget>(*w, "SSTab2");
        tabs->setCurrentIndex(0);
        look(*w, QStringLiteral("es_power"));
        tabs->setCurrentIndex(1);
        child<QPushButton>(*w, "VPTest_0")->click();
        look(*w, QStringLiteral("es_quicktest"));
        child<QPushButton>(*w, "VPTest2_0")->click();
        look(*w, QStringLiteral("es_buildingtest"));
        child<QPushButton>(*w, "VPTest2Cancel")->click();
        bool operationLooked = false;
        QObject opening;
        WhenHeatPumpTestPrepared(opening, [&](HeatPumpTest& t) {
            t.findChild<QCheckBox*>(QStringLiteral("Draw_0"))->setChecked(true);
            t.findChild<QCheckBox*>(QStringLiteral("Draw_5"))->setChecked(true);
            t.findChild<QCheckBox*>(QStringLiteral("Autos"))->setChecked(true);
            t.findChild<QLineEdit*>(QStringLiteral("Temp"))->setText(QStringLiteral("-5"));
            look(t, QStringLiteral("hp_operation"));
            operationLooked = true;
            t.reject();
        });
        child<QPushButton>(*w, "TestHP")->click();
        EXPECT_TRUE(operationLooked) << language;
        child<QPushButton>(*w, "cancel")->click();

        // A solar collector first in the list.
        PrimärEnergiUnits& c = *supply.Unit(supply.UnitNr);
        c.TypeNr = 3;
        c.Heater_Nr = 10;
        c.Heater_TypeNr = 3;
        c.COPMenyNr = 5;
        c.SolarArea = 10;
        c.SolarInClin = 45;
        c.SolarEfficiencyDiffuse = 0.7f;
        c.SolarEfficiencyDirect = 0.7f;
        choose("MNU_HeatGeneration");
        w = visibleWindow<EnergiTillforsel>("EnergiTillforsel");
        ASSERT_NE(w, nullptr) << language;
        child<QTabWidget>(*w, "SSTab2")->setCurrentIndex(0);
        look(*w, QStringLiteral("es_solar"));
        child<QPushButton>(*w, "cancel")->click();

        TestFunctionForm& launcher = app->testFunctionForm();
        ASSERT_TRUE(launcher.actions.count(QStringLiteral("3545")));
        launcher.actions[QStringLiteral("3545")]();
        System* system = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* s = dynamic_cast<System*>(t); s && s->isVisible())
                system = s;
        ASSERT_NE(system, nullptr);
        child<QPushButton>(*system, "selectheatpump")->click();
        auto* h = visibleWindow<HEATPUMP>("HEATPUMP");
        ASSERT_NE(h, nullptr);
        child<QPushButton>(*h, "ShowCurves")->click();
        look(*h, QStringLiteral("heatpump"));
        h->close();
        system->findChild<QPushButton*>(QStringLiteral("Cancelgen"))->click();
    }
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

// The solar test's building rows hold what the building takes up of the collector's heat: the whole
// building's kWh, so at 600 and at 2400 m² a small collector gives the building all it can (the same
// MWh at both sizes, never more than the collector's own year) and a very large one is held to the
// building's demand, which grows with the floor area.
TEST_F(EnergySupplyWiring, TheSolarTestsBuildingRowsFollowTheBuildingAt600And2400)
{
    choose("MNUFile_new1");
    auto number = [](const QString& text) { return NumValueOrZero(text); };
    std::map<std::pair<double, float>, std::pair<double, double>> rows;  // (area, collector m²) -> (row 7, row 9)
    std::map<double, double> demandMWh;
    for (double area : {600.0, 2400.0}) {
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        PrimärEnergiUnits& u = *app->project().heatProduction.Unit(app->project().heatProduction.UnitNr);
        u.TypeNr = 3;
        u.Heater_Nr = 10;
        u.Heater_TypeNr = 3;
        u.COPMenyNr = 5;
        u.SolarArea = 1;
        u.SolarDirection = 0;
        u.SolarInClin = 45;
        u.SolarEfficiencyDiffuse = 0.7f;
        u.SolarEfficiencyDirect = 0.7f;
        u.OutdoorTempMin = -30;  // it works in every outdoor temperature of the climate
        // It serves every consumer first, each on its own.
        u.Connect = 1;
        for (int c = 1; c <= 3; ++c) {
            u.Prior(1, c) = 1;
            u.Prior(2, c) = 0;
            u.Prior(3, c) = 0;
        }
        app->calculate();
        // The hand figure of the demand: each class's loads of the two day parts times its hours, kWh.
        const BuildingClassDemand d = app->lastBuildingDemand();
        double kWh = 0;
        for (int c = d.lowestRealClass; c <= d.highestRealClass; ++c)
            for (int part = 1; part <= 2; ++part)
                for (int use = 1; use <= 3; ++use)
                    kWh += double(d.demand(part, use, c)) * d.hours(part, c);
        demandMWh[area] = kWh / 1000;
        for (float collector : {1.0f, 100000.0f}) {
            choose("MNU_HeatGeneration");
            auto* w = visibleWindow<EnergiTillforsel>("EnergiTillforsel");
            ASSERT_NE(w, nullptr);
            child<QTabWidget>(*w, "SSTab2")->setCurrentIndex(0);
            child<QLineEdit>(*w, "SolarArea")->setText(QString::number(collector));
            child<QPushButton>(*w, "TestSolarcolectorkn")->click();
            const double own = number(child<QLabel>(*w, "TestRes_7")->text());
            const double taken = number(child<QLabel>(*w, "TestRes_9")->text());
            rows[std::pair{area, collector}] = {own, taken};
            std::cout << "  row 8 " << child<QLabel>(*w, "TestRes_8")->text().toStdString() << " row 9 "
                      << child<QLabel>(*w, "TestRes_9")->text().toStdString() << "\n";
            std::cout << "area " << area << " m2, collector " << collector << " m2: collector's year " << own
                      << " MWh, building takes " << taken << " MWh, building demand (hand) " << demandMWh[area]
                      << " MWh\n";
            prompt.answer(Answer::No);
            child<QPushButton>(*w, "cancel")->click();
        }
    }
    for (double area : {600.0, 2400.0}) {
        const auto [own, smallTaken] = rows[std::pair{area, 1.0f}];
        EXPECT_GT(smallTaken, 0) << area;
        EXPECT_LE(smallTaken, own * 1.0001) << area;
        const double largeTaken = rows[std::pair{area, 100000.0f}].second;
        EXPECT_LE(largeTaken, demandMWh[area] * 1.0001) << area;
        // A collector far larger than the building needs covers the whole demand of the year.
        EXPECT_NEAR(largeTaken / demandMWh[area], 1.0, 0.01) << area;
    }
    const auto taken = [&rows](double area, float collector) { return rows[std::pair{area, collector}].second; };
    const double small = taken(2400.0, 1.0f) / taken(600.0, 1.0f);
    const double large = taken(2400.0, 100000.0f) / taken(600.0, 100000.0f);
    const double demand = demandMWh[2400.0] / demandMWh[600.0];
    std::cout << "2400/600 m2: small collector " << small << ", large collector " << large << ", demand " << demand << "\n";
    EXPECT_NEAR(small, 1.0, 0.02);
    EXPECT_NEAR(large, demand, 0.05 * demand);
}

// Solar cells far larger than the building needs, held to the building's own electricity: switching the
// air cooling on adds the electricity of its cooling machines in the day part (Wh/m² of floor, a year)
// to what the cells may cover, at 600 and at 2400 m².
TEST_F(EnergySupplyWiring, SolarCellsHeldToTheBuildingCoverTheCoolingMachinesElectricity)
{
    choose("MNUFile_new1");
    ProjectModel& p = app->project();
    PrimärEnergiUnits& u = *p.heatProduction.Unit(p.heatProduction.UnitNr);
    u.TypeNr = 3;
    u.Heater_Nr = 14;
    u.Heater_TypeNr = 3;
    u.SolarArea = 100000;
    u.SolarDirection = 0;
    u.SolarInClin = 45;
    u.SolarEfficiencyDiffuse = 0.15f;
    u.SolarEfficiencyDirect = 0.15f;
    u.OutdoorTempMin = -30;
    u.NoLimitSolarCell = 0;
    for (const double area : {600.0, 2400.0}) {
        ASSERT_TRUE(ScaleProject(p, area / p.building.Kr_Totalyta));
        std::array<double, 2> cells{}, chillers{};  // Wh/m² of the day part, without and with cooling
        for (const int cooling : {0, 1}) {
            for (int day = 1; day <= 2; ++day) {
                p.hvac.Kr_Systemval(day) = 1;
                p.hvac.Bl_AC(day) = std::int16_t(cooling ? -1 : 0);
                p.hvac.Kr_CoolFactor(day) = 3;
            }
            app->calculate();
            const ResultatClass& r = app->resultSets().CalcResult;
            cells[std::size_t(cooling)] = r.SolCellPart()->Ene(1);
            chillers[std::size_t(cooling)] = r.CoolMachEl()->Ene(1) + r.CoolMachWaterEl()->Ene(1);
        }
        ASSERT_GT(chillers[1], 1000.0) << area;
        // The cells count the power the cooling coil was booked with, the supply fans' heat it takes
        // away included (without that heat they covered 0.94 of it).
        const double added = cells[1] - cells[0], hand = chillers[1] - chillers[0];
        std::cout << area << " m2: the cells cover " << added / 1000 << " kWh/m2 more with cooling, its machines use "
                  << hand / 1000 << " kWh/m2 (" << added / hand << ")\n";
        EXPECT_NEAR(added / hand, 1.0, 0.002) << area;
    }
}

// The same with the type office's own water-borne cooling, over the whole day: where nothing cools (the
// night part of most classes) the machines draw nothing, so what the cells may cover grows by the
// machines' electricity of the year (kWh/m² of floor), at 600 and at 2400 m².
TEST_F(EnergySupplyWiring, SolarCellsHeldToTheBuildingCoverTheWaterCoolingMachinesElectricityDayAndNight)
{
    choose("MNUFile_new1");
    ProjectModel& p = app->project();
    ASSERT_EQ(p.hvac.Kr_Systemval(1), 3);
    PrimärEnergiUnits& u = *p.heatProduction.Unit(p.heatProduction.UnitNr);
    u.TypeNr = 3;
    u.Heater_Nr = 14;
    u.Heater_TypeNr = 3;
    u.SolarArea = 100000;
    u.SolarDirection = 0;
    u.SolarInClin = 45;
    u.SolarEfficiencyDiffuse = 0.15f;
    u.SolarEfficiencyDirect = 0.15f;
    u.OutdoorTempMin = -30;
    u.NoLimitSolarCell = 0;
    const std::array<std::int16_t, 3> cooled = {0, p.hvac.Bl_AC(1), p.hvac.Bl_AC(2)};
    ASSERT_NE(cooled[1], 0);
    for (const double area : {600.0, 2400.0}) {
        ASSERT_TRUE(ScaleProject(p, area / p.building.Kr_Totalyta));
        std::array<double, 2> cells{}, chillers{};  // Wh/m² of floor a year, without and with cooling
        for (const int cooling : {0, 1}) {
            for (int day = 1; day <= 2; ++day)
                p.hvac.Bl_AC(day) = cooling ? cooled[std::size_t(day)] : std::int16_t(0);
            app->calculate();
            const ResultatClass& r = app->resultSets().CalcResult;
            cells[std::size_t(cooling)] = r.SolCellPart()->Ene(0);
            chillers[std::size_t(cooling)] = r.CoolMachEl()->Ene(0) + r.CoolMachWaterEl()->Ene(0);
        }
        ASSERT_GT(chillers[1], 5000.0) << area;
        const double added = cells[1] - cells[0], hand = chillers[1] - chillers[0];
        std::cout << area << " m2: the cells cover " << added / 1000 << " kWh/m2 more with cooling, its machines use "
                  << hand / 1000 << " kWh/m2 (" << added / hand << ")\n";
        EXPECT_NEAR(added / hand, 1.0, 0.002) << area;
    }
}

// Air cooling with cooling machines, with and without cooling in the night part: solar cells far larger
// than the building needs, held to the building's own electricity, cover over the whole year exactly
// the electricity the machines draw (kWh/m² of floor): none where the machines stand still (the night
// part without night cooling), and the fans' heat that the coil takes away with the rest, at 600 and at
// 2400 m².
TEST_F(EnergySupplyWiring, SolarCellsHeldToTheBuildingCoverWhatTheAirCoolingMachinesDrawDayAndNight)
{
    choose("MNUFile_new1");
    ProjectModel& p = app->project();
    PrimärEnergiUnits& u = *p.heatProduction.Unit(p.heatProduction.UnitNr);
    u.TypeNr = 3;
    u.Heater_Nr = 14;
    u.Heater_TypeNr = 3;
    u.SolarArea = 100000;
    u.SolarDirection = 0;
    u.SolarInClin = 45;
    u.SolarEfficiencyDiffuse = 0.15f;
    u.SolarEfficiencyDirect = 0.15f;
    u.OutdoorTempMin = -30;
    u.NoLimitSolarCell = 0;
    for (const std::int16_t night : {std::int16_t(0), std::int16_t(-1)})
        for (const double area : {600.0, 2400.0}) {
            SCOPED_TRACE(std::string(night ? "night cooling, " : "no night cooling, ") + std::to_string(int(area)) + " m²");
            ASSERT_TRUE(ScaleProject(p, area / p.building.Kr_Totalyta));
            std::array<double, 2> cells{}, chillers{};  // Wh/m² of floor a year, without and with cooling
            for (const int cooling : {0, 1}) {
                for (int day = 1; day <= 2; ++day) {
                    p.hvac.Kr_Systemval(day) = 1;
                    p.hvac.Bl_AC(day) = std::int16_t(cooling ? -1 : 0);
                    p.hvac.Bl_ACnight(day) = night;
                    p.hvac.Kr_CoolFactor(day) = 3;
                }
                app->calculate();
                const ResultatClass& r = app->resultSets().CalcResult;
                cells[std::size_t(cooling)] = r.SolCellPart()->Ene(0);
                chillers[std::size_t(cooling)] = r.CoolMachEl()->Ene(0) + r.CoolMachWaterEl()->Ene(0);
            }
            ASSERT_GT(chillers[1], 1000.0);
            const double added = cells[1] - cells[0], hand = chillers[1] - chillers[0];
            std::cout << area << " m2, night " << night << ": the cells cover " << added / 1000
                      << " kWh/m2 more with cooling, its machines draw " << hand / 1000 << " kWh/m2 (" << added / hand << ")\n";
            EXPECT_NEAR(added / hand, 1.0, 0.01);
        }
}

// The type office's water-borne cooling on its own climate and in Stockholm: solar cells far larger than
// the building needs, held to the building's own electricity, cover over the whole year what the
// machines draw (kWh/m² of floor), the water circuit's own need in each class and not its peak so far, at
// 600 and at 2400 m².
TEST_F(EnergySupplyWiring, SolarCellsHeldToTheBuildingCoverWhatTheWaterCoolingMachinesDrawInEachClass)
{
    for (const std::int32_t climate : {0, 57407})
        for (const double area : {600.0, 2400.0}) {
            SCOPED_TRACE(std::to_string(climate) + ", " + std::to_string(int(area)) + " m²");
            prompt.answer(Answer::No);
            choose("MNUFile_new1");
            ProjectModel& p = app->project();
            ASSERT_EQ(p.hvac.Kr_Systemval(1), 3);
            if (climate != 0) {
                std::int32_t n = climate;
                p.kv.Kr_ClimateSite = n;
                app->readClimateFile(n);
            }
            PrimärEnergiUnits& u = *p.heatProduction.Unit(p.heatProduction.UnitNr);
            u.TypeNr = 3;
            u.Heater_Nr = 14;
            u.Heater_TypeNr = 3;
            u.SolarArea = 100000;
            u.SolarDirection = 0;
            u.SolarInClin = 45;
            u.SolarEfficiencyDiffuse = 0.15f;
            u.SolarEfficiencyDirect = 0.15f;
            u.OutdoorTempMin = -30;
            u.NoLimitSolarCell = 0;
            const std::array<std::int16_t, 3> cooled = {0, p.hvac.Bl_AC(1), p.hvac.Bl_AC(2)};
            ASSERT_TRUE(ScaleProject(p, area / p.building.Kr_Totalyta));
            std::array<double, 2> cells{}, chillers{};  // Wh/m² of floor a year, without and with cooling
            for (const int cooling : {0, 1}) {
                for (int day = 1; day <= 2; ++day)
                    p.hvac.Bl_AC(day) = cooling ? cooled[std::size_t(day)] : std::int16_t(0);
                app->calculate();
                const ResultatClass& r = app->resultSets().CalcResult;
                cells[std::size_t(cooling)] = r.SolCellPart()->Ene(0);
                chillers[std::size_t(cooling)] = r.CoolMachEl()->Ene(0) + r.CoolMachWaterEl()->Ene(0);
            }
            ASSERT_GT(chillers[1], 5000.0);
            const double added = cells[1] - cells[0], hand = chillers[1] - chillers[0];
            std::cout << climate << ", " << area << " m2: the cells cover " << added / 1000
                      << " kWh/m2 more with cooling, its machines draw " << hand / 1000 << " kWh/m2 (" << added / hand << ")\n";
            EXPECT_NEAR(added / hand, 1.0, 0.001);
        }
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
    // OK and CANCEL have no handling: the window stays, with what was typed.
    child<QPushButton>(*w, "OK")->click();
    child<QPushButton>(*w, "CANCEL")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(child<QLineEdit>(*w, "COP")->text(), "4");
    w->close();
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
    // Winter, spring and autumn, summer: day / night in kr/kWh, with the locale's decimal sign.
    const char* shown[][2] = {{"dvalue_2", "0.36"}, {"nvalue_2", "0.192"}, {"dvalue_1", "0.174"},
                              {"nvalue_1", "0.144"}, {"dvalue_0", "0.108"}, {"nvalue_0", "0.096"}};
    for (const auto& s : shown)
        EXPECT_EQ(child<QLineEdit>(*w, s[0])->text(),
                  QString::fromLatin1(s[1]).replace(u'.', QLocale::system().decimalPoint())) << s[0];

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
    // The heat prices take typing but are held nowhere: the next opening shows their first text.
    choose("priser");
    child<QLineEdit>(*w, "dvalue_10")->setText(QStringLiteral("0,8"));
    child<QPushButton>(*w, "OK")->click();
    EXPECT_FLOAT_EQ(app->project().kr.ElPriceTable(4), 0.000108f);
    choose("priser");
    EXPECT_EQ(child<QLineEdit>(*w, "dvalue_10")->text(), QStringLiteral(".50"));
    child<QPushButton>(*w, "Command3D1")->click();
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
