// The program options window opened from the main window's File menu (and from the combined run's
// results window): it shows what the program holds, stores on OK with one recalculation, changes nothing
// on Cancel, refuses a bad number, switches the language at once, and its advanced input shows the
// air-handling unit's temperature view.
#include "app/combined_run_host.h"
#include "app/wiring_fixture.h"
#include "app/windows/option_form.h"
#include "core/ui/typed_values_test_support.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"
#include "core/ui/main_module.h"
#include "core/ui/number_fields.h"
#include "core/ui/test_window_texts.h"
#include "engine/driver/run_tables.h"
#include "input/air_handling_unit/v_cav.h"
#include "input/climate_control/v_val.h"
#include "model/heatproduction/floor_units.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/diagrams/result_diagram_hooks.h"
#include "output/print/print_engine.h"
#include "results/views/combined/result_co_op.h"

#include <QApplication>
#include <QFocusEvent>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QStandardPaths>
#include <QToolBar>

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <utility>

namespace kr7 {
namespace {

// A colour as the settings keep it (blue * 65536 + green * 256 + red), written as a style sheet names it.
QString shownColourOf(std::int32_t v)
{
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff).name();
}

struct OptionsWiring : kr7::testing::WiredProgram {
    OptionsWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    OptionForm& open()
    {
        choose("MNUFile_tools");
        OptionForm* w = app->optionForm();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        return *w;
    }
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        box->insert(text);
    }
    QString settingsFile() const
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("KR7.INI"));
    }
    static QWidget* shownTop(const char* name)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(name) && top->isVisible())
                return top;
        return nullptr;
    }
};

TEST_F(OptionsWiring, TheEntryOpensTheWindowOnWhatTheProgramHolds)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUFile_tools"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_NE(entry->toolTip(), app->settings().Language().Strings(8200));
    app->project().kr.KR_TimePart(1) = 5;
    app->settings().Pl_BalMem = -1;
    app->settings().SKALA = 300;
    OptionForm& w = open();
    EXPECT_EQ(w.windowTitle(), app->settings().Language().Strings(7031));
    // The window the Edit menu works on.
    EXPECT_EQ(app->uiState().CurrentForm, &w);
    EXPECT_EQ(w.Vdag->text(), QStringLiteral("5"));
    EXPECT_TRUE(w.Memkurv[0]->isChecked());
    EXPECT_EQ(w.effskala->text(), QStringLiteral("300"));
    // The language list: one option per language file of the language folder, the one in force chosen.
    int shown = 0;
    for (QRadioButton* option : w.LanSelection)
        if (!option->isHidden()) {
            ++shown;
            EXPECT_EQ(option->isChecked(), option->text().compare(app->settings().DefinedLanguage(), Qt::CaseInsensitive) == 0);
        }
    EXPECT_EQ(shown, 2);
    // Started without the developer's command line the text-number view is never offered.
    EXPECT_TRUE(w.Viewcode->isHidden());
    w.Cancel->click();
    EXPECT_FALSE(w.isVisible());
    // The language-text tool ends the view of text numbers.
    app->settings().Language().environment().ShowTextNumbers = true;
    choose("Menu_SetLanguageTexts");
    EXPECT_FALSE(app->settings().Language().environment().ShowTextNumbers);
}

// With the balance memory on, a run's balance-curve copy is the curve of the run before: the memory
// curve the balance duration diagram draws beside the new one.
TEST_F(OptionsWiring, TheBalanceMemoryCurveIsThePreviousRunsBalanceCurve)
{
    choose("MNUFile_new1");
    app->settings().Pl_BalMem = -1;
    app->calculate();
    Array<float, 2> before{{1, 2}, {-100, 100}};
    float largest = 0;
    for (int p = 1; p <= 2; ++p)
        for (int c = -100; c <= 100; ++c) {
            before(p, c) = app->runTables().hvac.Lv_BalanceHeat(1, p, c);
            largest = std::max(largest, std::fabs(before(p, c)));
        }
    ASSERT_GT(largest, 1.0f);
    app->project().building.Kr_Roof(2) *= 2;
    app->calculate();
    for (int p = 1; p <= 2; ++p)
        for (int c = -100; c <= 100; ++c)
            ASSERT_EQ(app->runKeep().Lv_DiagBalansB(p, c), before(p, c)) << p << " " << c;
}

TEST_F(OptionsWiring, WeekdaysAreLimitedToTheWeekAndOkRecalculatesOnce)
{
    // An office whose climate-control system is off on holidays: the year is the two day types weighted
    // by their days of the week.
    choose("MNUFile_new1");
    app->project().kr.HVACDAY = 1;
    app->project().hvac.Kr_Systemval(2) = 0;
    int runs = 0;
    const std::function<void()> inner = app->mainModule().hooks.calculate;
    app->mainModule().hooks.calculate = [&] {
        ++runs;
        inner();
    };
    struct Case {
        const char* typed;
        float weekdays, holidays;
        float heat = 0;
    };
    Case cases[] = {{"9", 7, 0}, {"-2", 0, 7}, {"5,5", 5.5f, 1.5f}};
    for (Case& c : cases) {
        const double stamp = app->activeProject().ChangeStamp;
        runs = 0;
        OptionForm& w = open();
        type(w.Vdag, QString::fromLatin1(c.typed));
        w.Ok->click();
        EXPECT_FALSE(w.isVisible()) << c.typed;
        EXPECT_EQ(runs, 1) << c.typed;
        EXPECT_FLOAT_EQ(app->project().kr.KR_TimePart(1), c.weekdays) << c.typed;
        EXPECT_FLOAT_EQ(app->project().kr.KR_TimePart(2), c.holidays) << c.typed;
        // The project's own value changed: the project is stamped.
        EXPECT_NE(app->activeProject().ChangeStamp, stamp) << c.typed;
        c.heat = app->resultSets().CalcResult.TotalHeat()->Ene(0);
    }
    EXPECT_EQ(app->activeProject().BackupTag, QStringLiteral("Inställningar"));
    // By hand: 5.5 weekdays and 1.5 holidays weigh the all-weekday and all-holiday years 5.5/7 and 1.5/7.
    const double weighed = (5.5 * cases[0].heat + 1.5 * cases[1].heat) / 7.0;
    EXPECT_NE(cases[0].heat, cases[1].heat);
    EXPECT_NEAR(cases[2].heat / weighed, 1.0, 1e-4);
    // OK with nothing changed recalculates once too, and stamps nothing.
    runs = 0;
    const double stamp = app->activeProject().ChangeStamp;
    open().Ok->click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

// By hand at two floor areas: the heat of the year in Wh per m² of floor with 5.5 weekdays is the
// all-weekday and all-holiday years weighed 5.5/7 and 1.5/7, whatever the area; the building's kWh is that
// figure times the floor area / 1000.
TEST_F(OptionsWiring, TheWeekdaysWeighTheDayTypesAtBothFloorAreas)
{
    choose("MNUFile_new1");
    app->project().kr.HVACDAY = 1;
    app->project().hvac.Kr_Systemval(2) = 0;
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        app->project().building.Kr_Totalyta = area;
        auto heatWith = [&](const char* weekdays) {
            OptionForm& w = open();
            type(w.Vdag, QString::fromLatin1(weekdays));
            w.Ok->click();
            return double(app->resultSets().CalcResult.TotalHeat()->Ene(0));  // Wh/m² of floor, year
        };
        const double allWeekdays = heatWith("7"), allHolidays = heatWith("0"), mixed = heatWith("5,5");
        const double hand = (5.5 * allWeekdays + 1.5 * allHolidays) / 7.0;
        EXPECT_NE(allWeekdays, allHolidays);
        EXPECT_NEAR(mixed / hand, 1.0, 1e-4);
        const double buildingKWh = floor_units::buildingKWh(mixed, area);
        EXPECT_NEAR(buildingKWh / (hand * area / 1000.0), 1.0, 1e-4);
        std::printf("floor %.0f m2: 7 weekdays %.1f, 0 weekdays %.1f, 5.5 weekdays %.1f Wh/m2 of floor a year "
                    "(hand %.1f, ratio %.6f); building %.1f kWh a year\n",
                    double(area), allWeekdays, allHolidays, mixed, hand, mixed / hand, buildingKWh);
    }
}

// The window stays open while the user goes on: a project opened meanwhile, and a folder that followed a
// file window meanwhile, keep their values when OK is pressed without touching them; what the user did
// change is stored.
TEST_F(OptionsWiring, OkNeverWritesTheWindowsOldValuesOverNewerOnes)
{
    app->project().kr.KR_TimePart(1) = 4;
    app->project().kr.KR_TimePart(2) = 3;
    OptionForm& w = open();
    EXPECT_EQ(w.Vdag->text(), QStringLiteral("4"));
    type(w.FreeSolar, QStringLiteral("12"));
    choose("MNUFile_new1");
    ASSERT_FLOAT_EQ(app->project().kr.KR_TimePart(1), 5);
    ProgramSettings& s = app->settings();
    s.Adress().Project()->Dir = QStringLiteral("/followed/meanwhile");
    s.Adress().Climate()->Dir = QStringLiteral("/climate/meanwhile");
    w.Ok->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FLOAT_EQ(app->project().kr.KR_TimePart(1), 5);
    EXPECT_FLOAT_EQ(app->project().kr.KR_TimePart(2), 2);
    EXPECT_FLOAT_EQ(app->project().kr.Kr_FreeSolarHeat, 12);
    EXPECT_EQ(s.Adress().Project()->Dir, QStringLiteral("/followed/meanwhile"));
    EXPECT_EQ(s.Adress().Climate()->Dir, QStringLiteral("/climate/meanwhile"));
}

// The free-heat limits are any temperature and the page corrections any length: OK stores them as typed.
TEST_F(OptionsWiring, AnyFreeHeatLimitAndPageCorrectionIsStoredAsTyped)
{
    choose("MNUFile_new1");
    OptionForm& w = open();
    type(w.FreeSolar, testing::TypedNumber(150));
    type(w.FreePerson, testing::TypedNumber(-150));
    prompt.clear();
    w.Ok->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FLOAT_EQ(app->project().kr.Kr_FreeSolarHeat, 150);
}

TEST_F(OptionsWiring, ABadNumberIsRefusedAndNothingIsStored)
{
    const float solar = app->project().kr.Kr_FreeSolarHeat;
    OptionForm& w = open();
    type(w.Vdag, QStringLiteral("3"));
    type(w.FreeSolar, QStringLiteral("abc"));
    const float weekdays = app->project().kr.KR_TimePart(1);
    prompt.clear();
    w.Ok->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(6660))) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(app->project().kr.Kr_FreeSolarHeat, solar);
    EXPECT_FLOAT_EQ(app->project().kr.KR_TimePart(1), weekdays);
    w.Cancel->click();
}

TEST_F(OptionsWiring, TheFreeHeatLimitsCountOnlyTheCasesColderThanThem)
{
    // The office: with both limits at 99 °C all its sun and persons count as free heat; a limit below
    // every outdoor temperature of the climate counts none of that part, and a limit in between counts
    // the colder cases only.
    choose("MNUFile_new1");
    const ResultatClass& R = app->resultSets().CalcResult;
    const auto limits = [&](const char* solar, const char* person) {
        OptionForm& w = open();
        type(w.FreeSolar, QString::fromLatin1(solar));
        type(w.FreePerson, QString::fromLatin1(person));
        w.Ok->click();
        EXPECT_FALSE(w.isVisible()) << solar << " " << person;
        return std::pair{R.SolarPart()->Ene(0), R.PersonPart()->Ene(0)};
    };
    const auto [sun, persons] = limits("99", "99");
    ASSERT_GT(sun, 100);
    ASSERT_GT(persons, 100);
    EXPECT_FLOAT_EQ(app->project().kr.Kr_FreeSolarHeat, 99);
    const auto [noSun, allPersons] = limits("-50", "99");
    EXPECT_EQ(noSun, 0);
    EXPECT_FLOAT_EQ(allPersons, persons);
    EXPECT_FLOAT_EQ(app->project().kr.Kr_FreeSolarHeat, -50);
    const auto [allSun, noPersons] = limits("99", "-50");
    EXPECT_FLOAT_EQ(allSun, sun);
    EXPECT_EQ(noPersons, 0);
    const auto [coldSun, coldPersons] = limits("10", "10");
    EXPECT_GT(coldSun, 0);
    EXPECT_LT(coldSun, sun);
    EXPECT_GT(coldPersons, 0);
    EXPECT_LT(coldPersons, persons);
}

TEST_F(OptionsWiring, ThePowerScaleBoxTakesOneToTwentyThousand)
{
    app->settings().SKALA = 0;
    OptionForm& w = open();
    // A stored 0 shows as 40, and OK stores what it shows.
    EXPECT_EQ(w.effskala->text(), QStringLiteral("40"));
    for (const char* typed : {"abc", "0", "25000"}) {
        type(w.effskala, QString::fromLatin1(typed));
        EXPECT_EQ(w.effskala->text(), QStringLiteral("40")) << typed;
    }
    type(w.effskala, QStringLiteral("300"));
    EXPECT_EQ(w.effskala->text(), QStringLiteral("300"));
    // Going into the box chooses the manual scale, which OK puts in force for the diagrams.
    EXPECT_TRUE(w.autoeffekt[0]->isChecked());
    w.Ok->click();
    EXPECT_EQ(app->settings().SKALA, 300);
    EXPECT_EQ(app->settings().ManuelScale, -1);
    EXPECT_EQ(app->uiState().Pv_PowerScale, 300);
}

TEST_F(OptionsWiring, OkWithoutEditsKeepsEverySettingAndCancelKeepsOnlyWhatActsAtOnce)
{
    ProgramSettings& s = app->settings();
    s.Pl_BalMem = -1;
    s.Pl_RetMem = 0;
    s.SKALA = 300;
    s.Pv_Enlarge = 20;
    s.Symetri = -1;
    s.setDiagOption_m2(10, 0);
    s.ManuelScale = 0;
    s.prints().FontName = QStringLiteral("Courier");
    s.prints().Fontsize = 9;
    OptionForm& w = open();
    w.Ok->click();
    // What a box shows is what it stores (a checked box stores 1).
    EXPECT_NE(s.Pl_BalMem, 0);
    EXPECT_EQ(s.Pl_RetMem, 0);
    EXPECT_EQ(s.SKALA, 300);
    EXPECT_EQ(s.Pv_Enlarge, 20);
    EXPECT_NE(s.Symetri, 0);
    EXPECT_EQ(s.DiagOption_m2(10), 1);
    EXPECT_EQ(s.prints().FontName, QStringLiteral("Courier"));
    EXPECT_EQ(s.prints().Fontsize, 9);

    QFile::remove(settingsFile());
    const float weekdays = app->project().kr.KR_TimePart(1);
    const QString climateDir = s.Adress().Climate()->Dir;
    OptionForm& again = open();
    again.showPage(4);
    type(again.Vdag, QStringLiteral("2"));
    QAction* tempSpec = app->mainWindow().findChild<QAction*>(QStringLiteral("MNUDiagramtyp_Indoor_TempSpec"));
    ASSERT_NE(tempSpec, nullptr);
    ASSERT_FALSE(again.AdvanceUser->isChecked());
    again.autoeffekt[0]->click();
    EXPECT_EQ(s.ManuelScale, -1);
    again.AdvanceUser->click();
    EXPECT_TRUE(tempSpec->isVisible());
    again.SpaceFiles->setCurrentRow(3);
    type(again.FileDirBox, QStringLiteral("/elsewhere"));
    again.close();  // the title bar's close: as Cancel
    EXPECT_FLOAT_EQ(app->project().kr.KR_TimePart(1), weekdays);
    EXPECT_EQ(s.Adress().Climate()->Dir, climateDir);
    EXPECT_EQ(app->diagramDrawer().switches.Pl_AdvancedInput, 0);
    // The scale choice and the menu entry acted at once and stay.
    EXPECT_EQ(s.ManuelScale, -1);
    EXPECT_TRUE(tempSpec->isVisible());
    // However it closes, the settings are saved; the page shown last opens again.
    EXPECT_TRUE(QFile::exists(settingsFile()));
    OptionForm& third = open();
    EXPECT_TRUE(third.MenuP[4]->isVisible());
    EXPECT_FALSE(third.MenuP[0]->isVisible());
    // The automatic scale chosen, then cancelled: automatic it stays; going into the scale box chooses
    // the manual one, and that stays too.
    third.autoeffekt[1]->click();
    third.Cancel->click();
    EXPECT_EQ(s.ManuelScale, 0);
    OptionForm& fourth = open();
    fourth.showPage(0);
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(fourth.effskala, &in);
    EXPECT_TRUE(fourth.autoeffekt[0]->isChecked());
    fourth.Cancel->click();
    EXPECT_EQ(s.ManuelScale, -1);
}

// The page stored last opens again; a stored page the window does not have shows none, and the stored
// choice stays until the user chooses a page.
TEST_F(OptionsWiring, AStoredPageTheWindowHasNotShowsNoPage)
{
    ProgramSettings& s = app->settings();
    for (const int stored : {9, -1}) {
        s.OptionTap = std::int16_t(stored);
        OptionForm& w = open();
        for (QWidget* page : w.MenuP)
            EXPECT_FALSE(page->isVisible()) << stored;
        EXPECT_EQ(s.OptionTap, stored);
        w.menu[2]->trigger();
        EXPECT_TRUE(w.MenuP[2]->isVisible()) << stored;
        EXPECT_EQ(s.OptionTap, 2);
        w.Cancel->click();
    }
}

// Closing the window always writes the settings file; the registry copy, with the date of the copy, is
// refreshed only when the settings ask for it.
TEST_F(OptionsWiring, ClosingRefreshesTheRegistryCopyOnlyWhenTheSettingsAskForIt)
{
    ProgramSettings& s = app->settings();
    const QString key = Registry::programKey();
    const QString old = QStringLiteral("2001/02/03");
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    for (std::int16_t dontUseReg : {std::int16_t{1}, std::int16_t{0}}) {
        SCOPED_TRACE(dontUseReg);
        s.DontUseReg = dontUseReg;
        s.LatestDate = old;
        {
            const std::unique_ptr<Registry> reg = s.environment().openRegistry();
            reg->SetRegString(RegRoot::CurrentUser, key, QStringLiteral("LatestDate"), old);
            reg->SetRegLong(RegRoot::CurrentUser, key, QStringLiteral("ProjectFileMemoryNrMax"), 99);
        }
        QFile::remove(settingsFile());
        open().Cancel->click();
        EXPECT_TRUE(QFile::exists(settingsFile()));
        const std::unique_ptr<Registry> reg = s.environment().openRegistry();
        const bool copied = dontUseReg == 0;
        EXPECT_EQ(reg->GetRegString(RegRoot::CurrentUser, key, QStringLiteral("LatestDate")), copied ? today : old);
        EXPECT_EQ(reg->GetRegLong(RegRoot::CurrentUser, key, QStringLiteral("ProjectFileMemoryNrMax")),
                  copied ? s.ProjectFileMemoryNrMax() : 99);
        EXPECT_EQ(s.LatestDate, copied ? today : old);
    }
}

// Saving the settings files the project's schedule set, whose record is the workdays': the workday is
// the current day type afterwards, however the window closes.
TEST_F(OptionsWiring, SavingTheSettingsMakesTheWorkdayTheCurrentDayType)
{
    for (const char* button : {"Cancel", "Ok"}) {
        app->uiState().USERDAY_I = 2;
        OptionForm& w = open();
        w.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        EXPECT_EQ(app->uiState().USERDAY_I, 1) << button;
    }
}

TEST_F(OptionsWiring, TheFolderPageEditsCopiesThatOkWritesBack)
{
    ProgramSettings& s = app->settings();
    OptionForm& w = open();
    w.showPage(3);
    EXPECT_EQ(w.SpaceFiles->count(), OptionForm::FolderRows);
    w.SpaceFiles->setCurrentRow(0);
    const QString programFile = w.FileNameBoxL->text();
    EXPECT_FALSE(programFile.isEmpty());
    // The schedule row names no file of its own: the full name of the row before stays.
    w.SpaceFiles->setCurrentRow(5);
    EXPECT_EQ(w.FileNameBoxL->text(), programFile);
    EXPECT_FALSE(w.ReadFile->isEnabled());
    // The climate folder typed on this page wins over the box of the other page.
    w.SpaceFiles->setCurrentRow(3);
    type(w.FileDirBox, QStringLiteral("/from/page"));
    type(w.Klimat_dir, QStringLiteral("/from/box"));
    // A heat-plant file that is not there is named, with the language put into its name.
    w.SpaceFiles->setCurrentRow(15);
    EXPECT_TRUE(w.ReadFile->isEnabled());
    type(w.FileDirBox, QStringLiteral("/nowhere"));
    type(w.FileNameBox, QStringLiteral("Data [Selected language].txt"));
    prompt.clear();
    w.ReadFile->click();
    EXPECT_TRUE(prompt.showed(QStringLiteral("Data [%1].txt").arg(s.DefinedLanguage())))
        << prompt.messages().join(u'|').toStdString();
    // Another row with its button enabled reads nothing.
    w.SpaceFiles->setCurrentRow(16);
    prompt.clear();
    w.ReadFile->click();
    EXPECT_TRUE(prompt.messages().isEmpty());
    w.Ok->click();
    EXPECT_EQ(s.Adress().Climate()->Dir, QStringLiteral("/from/page"));
    EXPECT_EQ(s.Adress().AressReg(4)->Dir, QStringLiteral("/from/page"));
    EXPECT_EQ(s.Adress().HeatPlant()->Dir, QStringLiteral("/nowhere"));
}

TEST_F(OptionsWiring, TheLanguageSwitchesAtOnceAndStaysAfterCancel)
{
    const QString swedishHeat = app->resultSets().CalcResult.TotalHeat()->Namn();
    OptionForm& w = open();
    w.showPage(4);
    w.SpaceFiles->setCurrentRow(2);
    const bool wasEnglish = app->settings().DefinedLanguage().compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0;
    const QString other = wasEnglish ? QStringLiteral("Svenska") : QStringLiteral("English");
    QRadioButton* choice = nullptr;
    for (QRadioButton* option : w.LanSelection)
        if (option->text().compare(other, Qt::CaseInsensitive) == 0)
            choice = option;
    ASSERT_NE(choice, nullptr);
    choice->click();
    EXPECT_EQ(w.windowTitle(), wasEnglish ? QStringLiteral("Inställningar") : QStringLiteral("Settings"));
    EXPECT_EQ(w.menu[0]->text(), wasEnglish ? QStringLiteral("Inställningar") : QStringLiteral("Options"));
    // The folder list holds every row again, none chosen: typing in the folder box changes nothing.
    EXPECT_EQ(w.SpaceFiles->count(), OptionForm::FolderRows);
    EXPECT_EQ(w.SpaceFiles->currentRow(), -1);
    // The explanation of the row chosen before is shown in the new language.
    EXPECT_EQ(w.ovskrinfo->text(), app->settings().Language().Strings(3802));
    const QString language = app->settings().Adress().Language()->Dir;
    type(w.FileDirBox, QStringLiteral("/typed"));
    // The result sets' quantities are named in the new language.
    const QString heat = app->resultSets().CalcResult.TotalHeat()->Namn();
    EXPECT_NE(heat, swedishHeat);
    EXPECT_FALSE(heat.startsWith(u'<')) << heat.toStdString();
    EXPECT_EQ(app->resultSets().Multi.res().TotalHeat()->Namn(), heat);
    w.Cancel->click();
    EXPECT_EQ(app->settings().DefinedLanguage().toLower(), other.toLower());
    EXPECT_EQ(app->settings().Adress().Language()->Dir, language);
    const QStringList unbound = kr7::testing::UnboundTexts(open(), app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    app->optionForm()->Cancel->click();
}

TEST_F(OptionsWiring, ThePrintFontsStylesAndTheMillimetreScaleActAtOnceAndStayWhenCancelled)
{
    PrinterProp& p = app->settings().prints();
    p.FontBold = 0;
    p.FontItalic = 0;
    p.mm_scale = 0;
    OptionForm& w = open();
    w.showPage(1);
    w.Bold->click();
    w.Italic->click();
    w.frames->click();
    EXPECT_EQ(p.FontBold, 1);
    EXPECT_EQ(p.FontItalic, 1);
    EXPECT_EQ(p.mm_scale, 1);
    w.Cancel->click();
    EXPECT_EQ(p.FontBold, 1);
    EXPECT_EQ(p.FontItalic, 1);
    EXPECT_EQ(p.mm_scale, 1);
    OptionForm& again = open();
    again.showPage(1);
    EXPECT_TRUE(again.Bold->isChecked());
    EXPECT_TRUE(again.frames->isChecked());
    again.Italic->click();
    again.Cancel->click();
    EXPECT_EQ(p.FontItalic, 0);
}

TEST_F(OptionsWiring, TheFontDialogsChoiceIsStoredAtOnceInWholePoints)
{
    OptionForm& w = open();
    w.context().chooseFont = [](const QFont&, QWidget*) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(10.5);
        f.setBold(true);
        return std::optional<QFont>(f);
    };
    w.context().chooseColor = [](const QColor&, QWidget*) { return std::optional<QColor>(QColor(1, 2, 3)); };
    w.showPage(1);
    w.BytFont->click();
    EXPECT_TRUE(w.Bold->isChecked());
    EXPECT_EQ(app->settings().prints().FontName, QStringLiteral("Arial"));
    EXPECT_EQ(app->settings().prints().Fontsize, 10);
    w.showPage(2);
    w.Colch[1]->click();
    type(w.valm[0], QStringLiteral("12,5"));
    w.Ok->click();
    const PrinterProp& p = app->settings().prints();
    EXPECT_EQ(p.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(p.Fontsize, 10);
    EXPECT_EQ(p.FontBold, 1);
    EXPECT_FLOAT_EQ(p.Yo, 12.5f);
    EXPECT_EQ(app->settings().lineColorEntry(3, 1), 3 * 65536 + 2 * 256 + 1);
}

// The colour swatches of the indoor-temperature page show the colours the diagram draws its curves in:
// the lowest (1) blue and the highest (2) red as the settings hold them, the mean (0), the sorted hours
// (3) and the outdoor temperature (4) black, whatever the settings file keeps for them (white, black,
// green). A colour chosen for curve 1 is drawn from OK on; one chosen for curve 4 is not stored, and the
// page shows black for it again.
TEST_F(OptionsWiring, TheCurveColoursShownAreThoseTheIndoorDiagramDraws)
{
    ProgramSettings& s = app->settings();
    ASSERT_EQ(s.lineColorEntry(3, 4), 65280);
    ASSERT_EQ(s.lineColorEntry(3, 0), 16777215);
    const auto swatch = [](OptionForm& w, int i) {
        const QString style = w.Co[std::size_t(i)]->styleSheet();
        const qsizetype at = style.indexOf(u'#');
        return at < 0 ? QString() : style.mid(at, 7);
    };
    const char* const drawn[5] = {"#000000", "#0000ff", "#ff0000", "#000000", "#000000"};
    OptionForm& w = open();
    w.showPage(2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(swatch(w, i), QString::fromLatin1(drawn[i])) << i;
        EXPECT_EQ(shownColourOf(s.LineColor(3, i)), QString::fromLatin1(drawn[i])) << i;
    }
    w.context().chooseColor = [](const QColor&, QWidget*) { return std::optional<QColor>(QColor(1, 2, 3)); };
    w.Colch[1]->click();
    w.Colch[4]->click();
    EXPECT_EQ(swatch(w, 4), QStringLiteral("#010203"));
    w.Ok->click();
    EXPECT_EQ(s.LineColor(3, 1), 3 * 65536 + 2 * 256 + 1);
    EXPECT_EQ(s.LineColor(3, 4), 0);
    EXPECT_EQ(s.lineColorEntry(3, 4), 65280);
    OptionForm& again = open();
    again.showPage(2);
    EXPECT_EQ(swatch(again, 1), QStringLiteral("#010203"));
    EXPECT_EQ(swatch(again, 4), QStringLiteral("#000000"));
    again.Cancel->click();
}

// The page's printer: its name and the resolution the print routines scale by, also after the language
// is switched (the name is no text of the language); the printer dialog's choice is shown with a beep.
TEST_F(OptionsWiring, ThePrinterShownIsTheCurrentOneInEveryLanguage)
{
    PrintEngine& engine = app->printEngine();
    const QString device = engine.printer().DeviceName;
    ASSERT_FALSE(device.isEmpty());
    OptionForm& w = open();
    w.showPage(1);
    EXPECT_EQ(w.Printername->text(), device);
    EXPECT_EQ(w.Text1->text(), QString::number(engine.printer().resolution()));
    w.showPage(4);
    for (QRadioButton* option : w.LanSelection)
        if (!option->isHidden() && !option->isChecked()) {
            option->click();
            break;
        }
    EXPECT_EQ(w.Printername->text(), device);
    int asked = 0;
    engine.setPrinterChoice([&](const std::vector<QString>& list, int current) -> std::optional<int> {
        ++asked;
        EXPECT_EQ(list.back(), PrintEngine::pdfPrinterName());
        return current;
    });
    prompt.clear();
    w.Bytskrivare->click();
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].kind, kr7::testing::ScriptedPrompt::Kind::Beep);
    EXPECT_EQ(w.Printername->text(), engine.printer().DeviceName);
    EXPECT_EQ(engine.PrinterList[std::size_t(engine.ActivePrinterIndex)], engine.printer().DeviceName);
    w.Cancel->click();
}

TEST_F(OptionsWiring, AdvancedInputShowsTheUnitsTemperatureView)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    OptionForm& w = open();
    w.AdvanceUser->setChecked(true);
    w.Ok->click();
    EXPECT_NE(app->diagramDrawer().switches.Pl_AdvancedInput, 0);
    EXPECT_TRUE(menuItem(app->mainWindow(), QStringLiteral("MNUDiagramtyp_Indoor_TempSpec"))->isVisible());
    choose("MNUVkv");
    auto* system = static_cast<V_VAL*>(shownTop("V_VAL"));
    ASSERT_NE(system, nullptr);
    system->findChild<QPushButton*>(QStringLiteral("WorkMode_0"))->click();
    auto* unit = static_cast<V_CAV*>(shownTop("V_CAV"));
    ASSERT_NE(unit, nullptr);
    unit->findChild<QPushButton*>(QStringLiteral("Avanze"))->click();
    QWidget* view = unit->findChild<QWidget*>(QStringLiteral("SeFrame"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisibleTo(unit));
    unit->findChild<QPushButton*>(QStringLiteral("cancel_0"))->click();
}

TEST_F(OptionsWiring, TheCombinedRunsResultsWindowOpensTheOptions)
{
    ResultCoOp& co = app->combinedRun().window();
    QAction* options = co.findChild<QAction*>(QStringLiteral("MNUOptions"));
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isEnabled());
    options->trigger();
    ASSERT_NE(app->optionForm(), nullptr);
    EXPECT_TRUE(app->optionForm()->isVisible());
    app->optionForm()->Cancel->click();
}

TEST_F(OptionsWiring, EveryPageShowsOnlyLanguageTextsInBothLanguages)
{
    for (const char* language : {"Svenska", "English"}) {
        OptionForm& w = open();
        w.showPage(4);
        for (QRadioButton* option : w.LanSelection)
            if (option->text().compare(QString::fromLatin1(language), Qt::CaseInsensitive) == 0)
                option->click();
        for (int page = 0; page < OptionForm::Pages; ++page) {
            w.showPage(page);
            w.resize(w.sizeHint());
            EXPECT_LE(w.sizeHint().height(), 740) << language << " page " << page;
            EXPECT_LE(w.sizeHint().width(), 1366) << language << " page " << page;
            const QStringList unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << language << " page " << page << ": " << unbound.join(u'\n').toStdString();
            kr7::testing::SaveScreenshot(w, QStringLiteral("options_%1_%2").arg(QString::fromLatin1(language)).arg(page));
        }
        w.Cancel->click();
    }
}

TEST_F(OptionsWiring, TheToolbarSwitchShowsTheMainWindowsToolStrip)
{
    QToolBar* strip = app->mainWindow().findChild<QToolBar*>(QStringLiteral("Panel3D1"));
    ASSERT_NE(strip, nullptr);
    // The settings' switch is off in a new installation: no strip.
    EXPECT_EQ(app->settings().toolbar, 0);
    EXPECT_TRUE(strip->isHidden());
    struct Step {
        bool ticked;
        bool ok;
        bool shown;
    };
    // Cancel keeps what the box did.
    for (const Step& step : {Step{true, false, true}, Step{false, true, false}, Step{true, true, true},
                             Step{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << step.ticked << step.ok);
        OptionForm& w = open();
        QCheckBox* box = w.findChild<QCheckBox*>(QStringLiteral("toolbar"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), !strip->isHidden());
        if (box->isChecked() != step.ticked)
            box->click();
        // The strip follows the box at once.
        EXPECT_EQ(!strip->isHidden(), step.ticked);
        (step.ok ? w.Ok : w.Cancel)->click();
        EXPECT_EQ(!strip->isHidden(), step.shown);
        EXPECT_EQ(app->settings().toolbar != 0, step.shown);
    }
    // A start with the switch on shows the strip with the window.
    app->settings().toolbar = -1;
    app->mainWindow().showPlaced(app->settings());
    EXPECT_FALSE(strip->isHidden());
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST_F(OptionsWiring, ThePricesButtonClosesTheOptionsAndOpensThePrices)
{
    const double stamp = app->activeProject().ChangeStamp;
    OptionForm& w = open();
    w.showPage(5);
    type(w.Vdag, QStringLiteral("3"));
    w.priser->click();
    EXPECT_FALSE(w.isVisible());
    // As Cancel: nothing of the window is stored.
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    EXPECT_NE(app->project().kr.KR_TimePart(1), 3.0f);
    QWidget* prices = shownTop("energitaxa");
    ASSERT_NE(prices, nullptr);
    // Over the middle of the main window, kept on the screen.
    const QWidget& main = app->mainWindow();
    const QRect screen = main.screen()->availableGeometry();
    const QPoint corner = main.geometry().center() - QPoint(prices->width() / 2, prices->height() / 2);
    EXPECT_LE(std::abs(prices->x() - std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - prices->width()))), 4);
    EXPECT_LE(std::abs(prices->y() - std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - prices->height()))), 4);
    // OK asks the next calculation for a new result set, also without a change.
    app->project().file.Pl_NewResultPending = 0;
    prices->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 1);
    EXPECT_FALSE(prices->isVisible());
}

}  // namespace
}  // namespace kr7
