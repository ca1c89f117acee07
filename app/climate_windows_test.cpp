// The climate windows in the running program: a site chosen in the site window is the climate of the
// next calculation.
#include "app/wiring_fixture.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "app/test_function_form.h"
#include "core/settings/program_settings.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/result_set_store.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "results/window/res.h"
#include "input/building_dialogs/bbr_options.h"
#include "input/building_dialogs/building_dialogs.h"
#include "project/file/project_file.h"
#include "project/services/project_sections.h"
#include "results/regulation/bbr_text13.h"
#include "results/regulation/regulation_windows.h"

#include <QAbstractButton>

#include <algorithm>
#include <tuple>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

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

// With several columns and no automatic storing the result of the new site waits for a column; the
// map window's OK hands it to the results window, which keeps it in the column picked last. The
// corrected window leaves it waiting.
TEST_F(ClimateWindowsInProgram, TheResultOfANewSiteGoesIntoItsColumnWhenTheMapWindowCloses)
{
    for (const auto& [mode, stored] : {std::pair{0, true}, std::pair{1, false}}) {
        SCOPED_TRACE(mode);
        if (mode == 1)
            prompt.answer(Answer::No);  // the first round's project is not saved
        choose("MNUFile_new1");
        app->calculate();
        ProgramSettings& s = app->settings();
        s.StaplesPropNrOfCol = 2;
        s.StaplesPropAutoStore = 0;
        s.Precentation_Mode_G = 3;
        app->project().file.Pv_StapleIndex = 2;
        ResultSetStore& store = app->resultStore();
        for (int key = 0; key <= ResultSetStore::LastKey; ++key)
            store.SetStoredData(2, key, 0);
        ASSERT_EQ(store.StapelValue(2), 0.0f);
        s.ClimatInputMode = std::int16_t(mode);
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
        ASSERT_EQ(app->climate().SiteNr, 57403);
        EXPECT_EQ(store.StapelValue(2) != 0.0f, stored);
        EXPECT_EQ(store.Witch_do, 1);
        if (stored) {
            EXPECT_FLOAT_EQ(store.GetStoredDataMem(3, 2, 6), app->resultSets().CalcResult.TotalHeat()->Ene(0));
        }
    }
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
    // The added-climate window starts afresh at each opening: the reference place and the type of file
    // picked before Avbryt are gone.
    for (int opening = 0; opening < 2; ++opening) {
        app->openTestFunctionForm();
        app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_29"))->click();
        QWidget* added = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("Sel_ort_Added") && top->isVisible())
                added = top;
        ASSERT_NE(added, nullptr);
        auto* site = added->findChild<QLineEdit*>(QStringLiteral("RefSite_TextBox"));
        auto* type = added->findChild<QRadioButton*>(QStringLiteral("DataType_Option_1"));
        if (opening == 1) {
            EXPECT_TRUE(site->text().isEmpty()) << site->text().toStdString();
            EXPECT_TRUE(added->findChild<QLineEdit*>(QStringLiteral("Lat_TextBox"))->text().isEmpty());
            EXPECT_FALSE(type->isChecked());
        }
        added->findChild<QPushButton*>(QStringLiteral("FetchRef"))->click();
        auto* places = added->findChild<QListWidget*>(QStringLiteral("FetchStandardRef_List"));
        ASSERT_GT(places->count(), 0);
        places->setCurrentRow(0);
        added->findChild<QPushButton*>(QStringLiteral("FetchStandardRef_Ok"))->click();
        ASSERT_FALSE(site->text().isEmpty());
        type->click();
        added->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        ASSERT_FALSE(added->isVisible());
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

// The Sveby site window, open while the user chooses another language, tells in the new one that the
// test-year package is missing.
TEST_F(ClimateWindowsInProgram, TheSvebyWindowsPackageNoteFollowsTheLanguage)
{
    choose("MNUFile_new1");
    QString swedish = QStringLiteral("Svenska.cod"), english = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().switchLanguage(swedish), 2);
    choose("mnusveby16");
    QWidget* sveby = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("sel_ort_sveby") && top->isVisible())
            sveby = top;
    ASSERT_NE(sveby, nullptr);
    auto* note = sveby->findChild<QLabel*>(QStringLiteral("SVEBY2015_WText"));
    ASSERT_NE(note, nullptr);
    const auto composed = [this] {
        const Texts& t = app->settings().Language();
        return t.Strings(8368) + QLatin1Char('\n') + t.Strings(8369) + QLatin1Char('\n') + t.Strings(8370) +
               QLatin1Char('\n') + t.Strings(8371);
    };
    ASSERT_EQ(note->text(), composed());
    ASSERT_EQ(app->settings().switchLanguage(english), 2);
    EXPECT_EQ(note->text(), composed());
    sveby->close();
    ASSERT_EQ(app->settings().switchLanguage(swedish), 2);
}

// The locality look-up, made once for the run, and the open window of own climate curves follow a change
// of language: the look-up's methods and the shown locality's data, the levels of the level list, in the
// language chosen now, with the method, the row and the level chosen kept.
TEST_F(ClimateWindowsInProgram, TheLocalityLookUpAndTheLevelListFollowTheLanguage)
{
    choose("MNUFile_new1");
    QString swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(app->settings().switchLanguage(swedish), 2);
    app->openTestFunctionForm();
    app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_3"))->click();
    QWidget* lookUp = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("StandardClimateFiles") && top->isVisible())
            lookUp = top;
    ASSERT_NE(lookUp, nullptr);
    auto* methods = lookUp->findChild<QComboBox*>(QStringLiteral("Combo1"));
    auto* info = lookUp->findChild<QLabel*>(QStringLiteral("Label1"));
    auto* list = lookUp->findChild<QListWidget*>(QStringLiteral("List1_0"));
    methods->setCurrentIndex(1);
    list->setCurrentRow(3);
    const QString place = list->currentItem()->text();
    ASSERT_TRUE(info->text().startsWith(QStringLiteral("Vald ort\nLän : "))) << info->text().toStdString();

    choose("MNUKlimatOwn");
    QWidget* curves = app->mainWindow().findChild<QWidget*>(QStringLiteral("UserClimate"));
    ASSERT_NE(curves, nullptr);
    curves->findChild<QRadioButton*>(QStringLiteral("Mode_1"))->click();
    auto* levels = curves->findChild<QComboBox*>(QStringLiteral("nivånr"));
    ASSERT_EQ(levels->count(), 2);
    levels->setCurrentIndex(1);
    EXPECT_EQ(levels->itemText(1), QStringLiteral("Nivå 2"));

    for (const auto& [file, first, chosen, level] :
         {std::tuple{"English.cod", "Choose among places that refer to a climate file", "Chosen place\nCounty : ", "Level 2"},
          std::tuple{"Svenska.cod", "Välj bland orter med hänvisning till kimatfil", "Vald ort\nLän : ", "Nivå 2"}}) {
        SCOPED_TRACE(file);
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().switchLanguage(name), 2);
        EXPECT_EQ(methods->itemText(0), QString::fromUtf8(first));
        EXPECT_EQ(methods->currentIndex(), 1);
        EXPECT_EQ(list->currentItem()->text(), place);
        EXPECT_TRUE(info->text().startsWith(QString::fromUtf8(chosen))) << info->text().toStdString();
        EXPECT_EQ(levels->itemText(1), QString::fromUtf8(level));
        EXPECT_EQ(levels->currentIndex(), 1);
    }
    curves->close();
    lookUp->close();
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

namespace {

// A label's number, whatever the decimal sign.
double shown(QWidget& w, const QString& name)
{
    auto* l = w.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name.toStdString();
    return l ? kr7::testing::ShownNumber(l->text()) : 0.0;
}

}  // namespace

// The climate-data entry on a new project's climate, 37405 Göteborg: the design temperatures and the
// degree hours the window shows are those counted by hand from the hour classes of the file's
// side file (8760 hours: 3650 day hours, 5110 night hours).
TEST_F(ClimateWindowsInProgram, TheClimateDataWindowShowsTheFiguresOfTheClimatesHours)
{
    choose("MNUFile_new1");
    ASSERT_EQ(app->climate().SiteNr, 37405);
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), QStringLiteral("ClimateData"));
        // Hand: the thresholds are 35, 88 and 175 hours; the mean is 7.873 °C.
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("TemperaturTimma_1")), -10.0);  // 99.6 %
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("TemperaturTimma_2")), -6.4);   // 99 %
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("TemperaturTimma_3")), 7.9);    // mean
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("TemperaturTimma_9")), 23.4);   // 0.4 %
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("TemperaturTimma_7")), 22.4);   // 1 %
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("TemperaturTimma_5")), 21.3);   // 2 %
        // Heating to 20 °C below 11 °C, °C·h: day 34105, night 58005; 3838 degree days.
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("GrTd_0")), 34105);
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("GrTn_0")), 58005);
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("GrTs_0")), 92110);
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("GrTs_1")), 3838);
        // Cooling to 20 °C above 11 °C: 468 °C·h.
        w->findChild<QRadioButton*>(QStringLiteral("Typ_1"))->setChecked(true);
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("GrTs_0")), 468);
        checked = true;
        w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    choose("MNULoc_selinfo");
    EXPECT_TRUE(checked);
}

// The corrected site window is the site entry's window in its input mode: OK with a correction of
// -2 °C stores it for both day types and recalculates the project.
TEST_F(ClimateWindowsInProgram, TheSiteEntryOpensTheCorrectedWindowInItsModeAndItsCorrectionIsCalculated)
{
    choose("MNUFile_new1");
    app->calculate();
    const double before = yearHeat();
    app->settings().ClimatInputMode = std::int16_t{1};
    QString opened;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        opened = w->objectName();
        w->findChild<QCheckBox*>(QStringLiteral("Specialeclimate"))->setChecked(true);
        w->findChild<QLineEdit*>(QStringLiteral("SpecialeclimateVal"))->setText(QStringLiteral("-2"));
        w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    choose("MNULoc_sel");
    EXPECT_EQ(opened, QStringLiteral("sel_ort_int"));
    for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(app->project().hvac.Kr_SpecialInairI(d, 4), 1) << d;
        EXPECT_EQ(app->project().hvac.Kr_SpecialInairV(d, 12), -2.0f) << d;
    }
    // Two degrees colder: more heat.
    EXPECT_GT(yearHeat(), before);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
}

// A temperature correction is taken as typed, however large: twenty or sixty degrees colder is stored for
// both day types and calculated, the field saying nothing (the calculation tells itself what it cannot
// reckon with such a climate, as it did for a forty degrees' shift, which a range of -50..50 let through);
// a letter is refused with the field's message and nothing is stored.
TEST_F(ClimateWindowsInProgram, ACorrectionOfAnySizeIsStoredAsTyped)
{
    choose("MNUFile_new1");
    app->calculate();
    const double before = yearHeat();
    app->settings().ClimatInputMode = std::int16_t{1};
    const QString field = app->settings().Language().Strings(8354);
    struct Case {
        const char* typed;
        bool refused;
        float stored;
    };
    for (const Case& c : {Case{"x", true, 0.0f}, Case{"-20", false, -20.0f}, Case{"-60", false, -60.0f}}) {
        SCOPED_TRACE(c.typed);
        prompt.clear();
        bool open = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            w->findChild<QCheckBox*>(QStringLiteral("Specialeclimate"))->setChecked(true);
            kr7::testing::TypeInto(w->findChild<QLineEdit*>(QStringLiteral("SpecialeclimateVal")), QString::fromLatin1(c.typed));
            w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            open = w->isVisible();
            if (open)
                w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        });
        choose("MNULoc_sel");
        EXPECT_EQ(open, c.refused);
        const QStringList shown = prompt.messages();
        const auto fieldMessages = std::count_if(shown.begin(), shown.end(), [&](const QString& m) { return m.contains(field); });
        EXPECT_EQ(fieldMessages, c.refused ? 1 : 0) << shown.join(QStringLiteral(" || ")).toStdString();
        for (int d = 1; d <= 2; ++d) {
            EXPECT_EQ(app->project().hvac.Kr_SpecialInairI(d, 4), c.refused ? 0 : 1) << d;
            EXPECT_EQ(app->project().hvac.Kr_SpecialInairV(d, 12), c.stored) << d;
        }
        if (QByteArray(c.typed) == "-20") {
            // Twenty degrees colder: more heat.
            EXPECT_GT(yearHeat(), before);
        }
    }
}

namespace {

struct SvebyInProgram : ClimateWindowsInProgram {
    void SetUp() override
    {
        ClimateWindowsInProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(kr7::testing::CopyKirunaSvebyFiles(data));
    }
};

}  // namespace

// A Sveby place chosen from its entry is the project's climate, and the climate-data entry then opens the
// Sveby statistics, whose figures are those counted by hand from the place's hour classes.
TEST_F(SvebyInProgram, AChosenPlaceIsCalculatedAndTheClimateDataEntryShowsItsStatistics)
{
    choose("MNUFile_new1");
    app->calculate();
    const double before = yearHeat();
    choose("mnusveby16");
    QWidget* site = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("sel_ort_sveby") && top->isVisible())
            site = top;
    ASSERT_NE(site, nullptr);
    auto* list = control<QListWidget>(*site, "Ortlista");
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->text() == QStringLiteral("Kiruna"))
            list->setCurrentRow(r);
    control<QPushButton>(*site, "Ok")->click();
    ASSERT_TRUE(app->climate().Name.startsWith(QStringLiteral("Kiruna"))) << prompt.messages().join(u'|').toStdString();
    EXPECT_GT(app->project().kv.SVEBY16, 0);
    EXPECT_GT(yearHeat(), before);  // Kiruna is colder than Göteborg

    bool checked = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), QStringLiteral("ClimateData_Sveby"));
        EXPECT_EQ(control<QLabel>(*w, "SiteName")->text(), QStringLiteral("Kiruna"));
        EXPECT_TRUE(control<QLabel>(*w, "Info_1_Label")->text().endsWith(QStringLiteral("8760")));
        // The highest, mean and lowest of the place's own hours (not of its station's, Jokkmokk: 22.8,
        // -1.37 and -34.0 °C).
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("TempVal1_0")), 22.1);
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("TempVal1_4")), -2.12);
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("TempVal1_8")), -34.8);
        // The whole year, design temperatures exceeded 0.4, 1 and 2 % of the time, and 98, 99 and 99.6 %.
        const double hand[6] = {19.6, 18.3, 16.9, -22.5, -27.3, -30.8};
        const int rows[6] = {1, 2, 3, 5, 6, 7};
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("TempVal1_%1").arg(rows[i])), hand[i]) << i;
        // Heating to 20 °C up to 17 °C: the band's own hours give 193552 °C·h; scaled up from the band's
        // hours to the year's 3650 day and 5110 night hours 197146 °C·h, 8214 degree days.
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("GrTs_0")), 197146);
        EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("GrTs_1")), 8214);
        // The hours at and above 20 °C and at and below 0, -10 and -20 °C.
        control<QRadioButton>(*w, "GiveTime_Option_1")->setChecked(true);
        const double hours[6] = {0, 37, 560, 4975, 2720, 484};
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(shown(*w, QStringLiteral("TempVal1_%1").arg(rows[i])), hours[i]) << i;
        checked = true;
        control<QPushButton>(*w, "Cancel")->click();
    });
    choose("MNULoc_selinfo");
    EXPECT_TRUE(checked);
}

// Under edition 24 a calculation on a chosen Sveby place finds the regulation zone option of the place's
// zone: Kiruna lies in zone I, the zone option 3 (4 − 1). The option is the run's: the project's choices
// keep what they hold (the sixth value the building window's zone factor), on a station's file, on the
// place and under another edition alike.
TEST_F(SvebyInProgram, ACalculationOnAChosenPlaceFindsItsZoneOptionAndLeavesTheProjectsChoices)
{
    choose("MNUFile_new1");
    ASSERT_EQ(app->project().kr.BBRMinne(5), 6.0f);  // edition 24
    app->project().kr.BBR_Text(1) = 1;
    app->project().kr.BBRMinne(6) = 1;
    app->calculate();
    EXPECT_EQ(app->runTables().BBR24ZoneChoice, -1);
    EXPECT_EQ(app->project().kr.BBR_Text(1), 1);
    EXPECT_EQ(app->project().kr.BBRMinne(6), 1.0f);
    choose("mnusveby16");
    QWidget* site = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("sel_ort_sveby") && top->isVisible())
            site = top;
    ASSERT_NE(site, nullptr);
    auto* list = control<QListWidget>(*site, "Ortlista");
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->text() == QStringLiteral("Kiruna"))
            list->setCurrentRow(r);
    control<QPushButton>(*site, "Ok")->click();
    ASSERT_GT(app->project().kv.SVEBY16, 0);
    EXPECT_EQ(app->project().kr.BBRMinne(6), 2.0f);  // zone 1 in the building window
    app->project().kr.BBR_Text(1) = 1;
    app->project().kr.BBRMinne(6) = 1;
    app->calculate();
    EXPECT_EQ(app->runTables().BBR24ZoneChoice, 3);
    EXPECT_EQ(app->project().kr.BBR_Text(1), 1);
    EXPECT_EQ(app->project().kr.BBRMinne(6), 1.0f);
    // Another edition finds none.
    app->project().kr.BBRMinne(5) = 5.0f;
    app->calculate();
    EXPECT_EQ(app->runTables().BBR24ZoneChoice, -1);
    EXPECT_EQ(app->project().kr.BBR_Text(1), 1);
    EXPECT_EQ(app->project().kr.BBRMinne(6), 1.0f);
}

// A Sveby place in the north chosen from its entry is in the north in the building window too: Help >
// Program administration > Show all menus, then Building > Building shows the climate zone of the list
// (after the regulation of 2008) as "1 - Norra delen av sverige" for Kiruna (zone I), not the southern zone
// of the station the office stood on, and its OK keeps zone 1.
TEST_F(SvebyInProgram, AChosenPlaceInTheNorthIsInTheNorthernZoneOfTheBuildingWindow)
{
    choose("MNUFile_new1");
    choose("mnusveby16");
    QWidget* site = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("sel_ort_sveby") && top->isVisible())
            site = top;
    ASSERT_NE(site, nullptr);
    auto* list = control<QListWidget>(*site, "Ortlista");
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->text() == QStringLiteral("Kiruna"))
            list->setCurrentRow(r);
    control<QPushButton>(*site, "Ok")->click();
    ASSERT_TRUE(app->climate().Name.startsWith(QStringLiteral("Kiruna"))) << prompt.messages().join(u'|').toStdString();

    choose("MNU_ShowAllMenu");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNU_buildingadministation"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible());
    entry->trigger();
    QWidget* building = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("Byggnad") && top->isVisible())
            building = top;
    ASSERT_NE(building, nullptr);
    auto* zone = control<QComboBox>(*building, "BBRKlimatZon");
    EXPECT_EQ(zone->currentIndex(), 1);
    EXPECT_EQ(zone->currentText(), app->settings().Language().Strings(9944));
    control<QPushButton>(*building, "ok")->click();
    EXPECT_EQ(app->project().kr.Pl_ClimateZone, 1);
    choose("MNU_ShowAllMenu");
}

namespace {

// The hour files of a standard-climate place and of its station, copied from the shipped Sveby folder.
void CopySvebyFiles(const QString& data, const QStringList& files)
{
    const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Climate/Sveby16")));
    const QDir here(QDir(data).filePath(QStringLiteral("Climate/Sveby16")));
    ASSERT_TRUE(QDir().mkpath(here.path()));
    for (const QString& f : files) {
        if (!QFile::exists(here.filePath(f))) {
            ASSERT_TRUE(QFile::copy(shipped.filePath(f), here.filePath(f))) << f.toStdString();
        }
    }
}

struct ZoneRoundTrip : SvebyInProgram {
    void SetUp() override
    {
        SvebyInProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(CopySvebyFiles(
            data, {QStringLiteral("Sundsvall 2016.csv"), QStringLiteral("Sundsvall 2016.sta"),
                   QStringLiteral("Sundsvall 81-10 SvebySMHI.csv"), QStringLiteral("Sundsvall 81-10 SvebySMHI.sta"),
                   QStringLiteral("57408 Sundsvall.clm"), QStringLiteral("57408 Sundsvall.hum"),
                   QStringLiteral("57408 Sundsvall.sta"), QStringLiteral("Malmo 2016.csv"), QStringLiteral("Malmo 2016.sta"),
                   QStringLiteral("Malmö 81-10 SvebySMHI.csv"), QStringLiteral("Malmö 81-10 SvebySMHI.sta"),
                   QStringLiteral("57401 Malmo.clm"), QStringLiteral("57401 Malmo.hum"), QStringLiteral("57401 Malmo.sta")}));
    }

    // File > New, the project open before left unsaved.
    void newProject()
    {
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
    }

    // Climate > Sveby places, the place chosen, OK.
    void choosePlace(const QString& name)
    {
        choose("mnusveby16");
        QWidget* site = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("sel_ort_sveby") && top->isVisible())
                site = top;
        ASSERT_NE(site, nullptr);
        auto* list = control<QListWidget>(*site, "Ortlista");
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text() == name)
                list->setCurrentRow(r);
        control<QPushButton>(*site, "Ok")->click();
        ASSERT_TRUE(app->climate().Name.startsWith(name.left(4))) << prompt.messages().join(u'|').toStdString();
        ASSERT_GT(app->project().kv.SVEBY16, 0);
    }

    // Building > Building (all menus shown): the climate zone the window shows (0 = none, 1..3), after
    // `set` chose another when it is not -1; the window closed with OK, or with Cancel when `ok` is false.
    int buildingWindowZone(int set = -1, bool ok = true)
    {
        choose("MNU_ShowAllMenu");
        QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNU_buildingadministation"));
        int shownZone = -2;
        if (entry && entry->isVisible()) {
            entry->trigger();
            QWidget* building = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QStringLiteral("Byggnad") && top->isVisible())
                    building = top;
            if (building) {
                auto* zone = control<QComboBox>(*building, "BBRKlimatZon");
                shownZone = zone->currentIndex();
                if (shownZone > 0) {
                    EXPECT_EQ(zone->currentText(), app->settings().Language().Strings(9943 + shownZone));
                }
                if (set >= 0)
                    zone->setCurrentIndex(set);
                control<QPushButton>(*building, ok ? "ok" : "cancel")->click();
            }
        }
        choose("MNU_ShowAllMenu");
        return shownZone;
    }

    // File > Save under `path` (asked for, the project being new), then a new project and File > Open of
    // that file.
    void saveAndReopen(const QString& path)
    {
        if (app->project().file.Ps_AktuelProjectFile != path)
            prompt.file(path);
        app->mainModule().StampProjectChange();
        choose("MNUFile_save");
        ASSERT_TRUE(QFile::exists(path)) << prompt.messages().join(u'|').toStdString();
        newProject();
        prompt.file(path);
        choose("MNUFile_load");
        ASSERT_EQ(prompt.unused(), 0u) << prompt.messages().join(u'|').toStdString();
        ASSERT_EQ(app->project().file.Ps_AktuelProjectFile, path);
    }

    // The zone the regulation check judged the last calculation in, as the results window and the
    // regulation report (Results > Specific energy) show it.
    QString checkedZone()
    {
        const QString label = app->resultsWindow().findChild<QLabel*>(QStringLiteral("BBR_ZON"))->text();
        choose("MNUSpecEnergy");
        BBRText13& report = app->regulationWindows().compactReport();
        const QString header = report.findChild<QLabel*>(QStringLiteral("SEC_HEADER"))->text();
        report.reject();
        EXPECT_TRUE(header.contains(QStringLiteral(" %1").arg(app->projectSections().CheckedBBR.ZON)))
            << header.toStdString();
        return label;
    }
};

}  // namespace

// A project on a standard-climate place keeps its zone through calculation, File > Save and File > Open,
// twice over: the building window shows the zone of the place (the 2008 list: Kiruna zone 1, Sundsvall
// zone 2, Malmö, zone IV of the newer division, zone 3) and the regulation check judges in the place's
// own zone (I, II, IV).
TEST_F(ZoneRoundTrip, APlacesZoneIsKeptThroughCalculationSaveAndOpen)
{
    struct Case { const char* place; int zone; const char* checked; };
    for (const Case& c : {Case{"Kiruna", 1, "I"}, Case{"Sundsvall", 2, "II"}, Case{"Malmö", 3, "IV"}}) {
        const QString place = QString::fromUtf8(c.place);
        SCOPED_TRACE(c.place);
        newProject();
        ASSERT_EQ(app->project().kr.BBRMinne(5), 6.0f);  // edition 24
        ASSERT_NO_FATAL_FAILURE(choosePlace(place));
        EXPECT_EQ(buildingWindowZone(-1, false), c.zone);
        choose("MNU_recalc");
        EXPECT_EQ(checkedZone(), QString::fromUtf8(c.checked));
        const QString path = QDir(root.path()).filePath(place + QStringLiteral(".kr7"));
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(saveAndReopen(path));
            EXPECT_EQ(app->project().kv.Ps_Sveby16SiteName, place);
            EXPECT_EQ(app->project().kr.Pl_ClimateZone, c.zone);
            EXPECT_EQ(buildingWindowZone(-1, false), c.zone);
            choose("MNU_recalc");
            EXPECT_EQ(checkedZone(), QString::fromUtf8(c.checked));
        }
    }
}

// On a station's climate the zone the user sets in the building window is the project's: the new
// project's station set to zone 1 and zone 2 keeps that zone through calculation, File > Save and File > Open.
TEST_F(ZoneRoundTrip, AZoneSetInTheBuildingWindowOnAStationsClimateIsKept)
{
    for (const int zone : {1, 2}) {
        SCOPED_TRACE(zone);
        newProject();
        ASSERT_EQ(app->project().kv.SVEBY16, 0);
        const int stationZone = buildingWindowZone();
        ASSERT_NE(stationZone, zone);
        EXPECT_EQ(buildingWindowZone(zone), stationZone);
        EXPECT_EQ(app->project().kr.Pl_ClimateZone, zone);
        choose("MNU_recalc");
        const QString path = QDir(root.path()).filePath(QStringLiteral("Station%1.kr7").arg(zone));
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(saveAndReopen(path));
            EXPECT_EQ(app->project().kr.Pl_ClimateZone, zone);
            EXPECT_EQ(buildingWindowZone(-1, false), zone);
            choose("MNU_recalc");
        }
    }
}

// A calculation leaves a project on a standard-climate place as it was: calculated, it saves to the
// bytes it saved to before. The zone option the regulation check takes from the place (4 − zone:
// Kiruna's zone I gives 3) is the run's own.
TEST_F(ZoneRoundTrip, AProjectOnAPlaceSavesTheSameBytesCalculatedAsUncalculated)
{
    const QString path = QDir(root.path()).filePath(QStringLiteral("Plats.kr7"));
    auto bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const char* place : {"Kiruna", "Sundsvall", "Malmö"}) {
        SCOPED_TRACE(place);
        newProject();
        ASSERT_NO_FATAL_FAILURE(choosePlace(QString::fromUtf8(place)));
        // The place's OK calculates at once; the building window's OK puts the zone back as the user
        // leaves it, and calculates nothing.
        ASSERT_GT(buildingWindowZone(), 0);
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), path)) << prompt.messages().join(u'|').toStdString();
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), path));
        const QByteArray uncalculated = bytes();
        ASSERT_FALSE(uncalculated.isEmpty());
        const auto kept = app->project().keptResults;
        choose("MNU_recalc");
        choose("MNU_recalc");
        app->project().keptResults = kept;
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), path));
        EXPECT_TRUE(bytes() == uncalculated);
    }
}

namespace {


// A window opened from its entry fits a screen of 1366 × 768.
void expectFits(QWidget& w, const QString& name)
{
    EXPECT_LE(w.frameGeometry().width(), 1366) << name.toStdString();
    EXPECT_LE(w.frameGeometry().height(), 768) << name.toStdString();
}

QWidget* visibleTopLevel(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return top;
    return nullptr;
}

}  // namespace

// Every climate window, opened the way a user opens it, fits the screen in both languages.
TEST_F(SvebyInProgram, EveryClimateWindowOpenedFromItsEntryFitsTheScreenInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        const QString language = QString::fromLatin1(file).left(2);
        QString fileName = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(fileName), 2) << file;
        if (language == QStringLiteral("Sv"))
            choose("MNUFile_new1");
        // The general climate data view is the entry's window while no Sveby place is chosen.
        app->project().kv.SVEBY16 = 0;
        app->mainWindow().showMaximized();
        auto modal = [&](const char* entry, const QString& name, const std::function<void(QWidget&)>& more = {}) {
            bool seen = false;
            QTimer::singleShot(0, [&] {
                QWidget* w = QApplication::activeModalWidget();
                ASSERT_NE(w, nullptr) << entry;
                seen = true;
                expectFits(*w, name);
                kr7::testing::SaveScreenGrab(*w, name + QStringLiteral("_") + language);
                if (more)
                    more(*w);
                w->close();
            });
            choose(entry);
            EXPECT_TRUE(seen) << entry;
        };
        app->settings().ClimatInputMode = std::int16_t{0};
        modal("MNULoc_sel", QStringLiteral("sel_ort"));
        app->settings().ClimatInputMode = std::int16_t{1};
        modal("MNULoc_sel", QStringLiteral("sel_ort_int"));
        modal("MNULoc_selinfo", QStringLiteral("ClimateData"), [&](QWidget& w) {
            control<QPushButton>(w, "Mode_0")->click();
            kr7::testing::SaveScreenGrab(w, QStringLiteral("ClimateData_power_") + language);
            control<QPushButton>(w, "Mode_5")->click();
            control<QPushButton>(w, "Mode_3")->click();
            kr7::testing::SaveScreenGrab(w, QStringLiteral("ClimateData_energy_") + language);
        });
        modal("MNUClimateChange", QStringLiteral("ClimateData2"), [&](QWidget& w) {
            for (const char* view : {"MNUCreate", "MNUMonth", "MNUSimmple", "MNUDegreeHour", "MNUInfo"}) {
                w.findChild<QAction*>(QString::fromLatin1(view))->trigger();
                if (QString::fromLatin1(view) == QStringLiteral("MNUMonth"))
                    control<QPushButton>(w, "Standard_0")->click();
                expectFits(w, QString::fromLatin1(view));
                kr7::testing::SaveScreenGrab(w, QStringLiteral("ClimateData2_%1_%2").arg(QString::fromLatin1(view), language));
            }
        });
        choose("MNUKlimatOwn");
        QWidget* user = visibleTopLevel(QStringLiteral("UserClimate"));
        if (!user)
            user = app->mainWindow().findChild<QWidget*>(QStringLiteral("UserClimate"));
        ASSERT_NE(user, nullptr);
        expectFits(*user, QStringLiteral("UserClimate"));
        kr7::testing::SaveScreenGrab(*user, QStringLiteral("UserClimate_") + language);
        user->close();
        for (const auto& [button, window] : {std::pair{"Meny_3", "StandardClimateFiles"}, std::pair{"Meny_29", "Sel_ort_Added"}}) {
            app->openTestFunctionForm();
            control<QPushButton>(app->testFunctionForm(), QString::fromLatin1(button))->click();
            QWidget* w = visibleTopLevel(QString::fromLatin1(window));
            ASSERT_NE(w, nullptr) << window;
            expectFits(*w, QString::fromLatin1(window));
            kr7::testing::SaveScreenGrab(*w, QString::fromLatin1(window) + QStringLiteral("_") + language);
            w->close();
            app->testFunctionForm().close();
        }
        choose("mnusveby16");
        QWidget* site = visibleTopLevel(QStringLiteral("sel_ort_sveby"));
        ASSERT_NE(site, nullptr);
        auto* list = control<QListWidget>(*site, "Ortlista");
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text() == QStringLiteral("Kiruna"))
                list->setCurrentRow(r);
        expectFits(*site, QStringLiteral("sel_ort_sveby"));
        kr7::testing::SaveScreenGrab(*site, QStringLiteral("sel_ort_sveby_") + language);
        control<QPushButton>(*site, "Ok")->click();
        ASSERT_GT(app->project().kv.SVEBY16, 0);
        modal("MNULoc_selinfo", QStringLiteral("ClimateData_Sveby"));
    }
}

// The site windows are made once and kept: opened again after the language is switched they speak the
// new language, their captions and the older sites' descriptions alike.
TEST_F(SvebyInProgram, TheSiteWindowsOpenedAgainAfterALanguageSwitchSpeakTheNewLanguage)
{
    choose("MNUFile_new1");
    for (const char* language : {"SVENSKA", "ENGLISH", "SVENSKA"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        const Texts& texts = app->settings().Language();
        for (int mode : {0, 1}) {
            app->settings().ClimatInputMode = std::int16_t(mode);
            bool seen = false;
            QTimer::singleShot(0, [&] {
                QWidget* w = QApplication::activeModalWidget();
                ASSERT_NE(w, nullptr);
                seen = true;
                EXPECT_EQ(w->windowTitle(), texts.Strings(2927));
                control<QCheckBox>(*w, "Läge")->setChecked(true);
                control<QListWidget>(*w, "Ortlista")->setCurrentRow(3);  // Stockholm version 2000
                EXPECT_EQ(control<QLabel>(*w, "beslrivb")->text(), texts.Strings(8351));
                const QStringList unbound = kr7::testing::UnboundTexts(*w, texts);
                EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
                control<QPushButton>(*w, "Command2")->click();
            });
            choose("MNULoc_sel");
            EXPECT_TRUE(seen) << mode;
        }
        choose("mnusveby16");
        QWidget* site = visibleTopLevel(QStringLiteral("sel_ort_sveby"));
        ASSERT_NE(site, nullptr);
        EXPECT_EQ(site->windowTitle(), texts.Strings(2927));
        const QStringList unbound = kr7::testing::UnboundTexts(*site, texts);
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        control<QPushButton>(*site, "cancel")->click();
    }
}

namespace {

// A project on Jokkmokk's climate file with no Sveby place chosen and the zone "by climate": the check
// judges it in Jokkmokk's zone I, not in the zone IV stored before, and the settings window, the results
// window, the report and the figures of the export all name that zone.
TEST_F(ClimateWindowsInProgram, TheZoneByClimateIsTheStationsAndEveryViewShowsTheZoneTheCheckUsed)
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
    ASSERT_EQ(app->climate().SiteNr, 57403);
    ASSERT_EQ(app->project().kv.SVEBY16, 0);
    BBR_Class& record = app->projectSections().CurrentBBR;
    record.Version = 24;
    record.Zon_Auto = 1;
    record.ZON = 4;
    auto* properties = app->resultsWindow().findChild<QPushButton*>(QStringLiteral("BBR_Options_Button"));
    ASSERT_NE(properties, nullptr);
    properties->click();
    BBR_Options& w = app->buildingDialogs().bbrOptions();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.findChild<QCheckBox*>(QStringLiteral("ZonAuto"))->isChecked());
    EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("ZonCom"))->currentText(), QStringLiteral("I"));
    w.findChild<QPushButton*>(QStringLiteral("Ok_Button"))->click();
    ASSERT_FALSE(w.isVisible()) << prompt.messages().join(u'|').toStdString();
    app->calculate();
    const ProjectSections& sections = app->projectSections();
    EXPECT_EQ(sections.CheckedBBR.ZON, 1);
    EXPECT_EQ(sections.CurrentBBR24.Klimatzon, 1);
    EXPECT_EQ(app->resultsWindow().findChild<QLabel*>(QStringLiteral("BBR_ZON"))->text(), QStringLiteral("I"));
    choose("MNUSpecEnergy");
    BBRText13& report = app->regulationWindows().compactReport();
    const QString header = report.findChild<QLabel*>(QStringLiteral("SEC_HEADER"))->text();
    EXPECT_TRUE(header.contains(QStringLiteral(" 1"))) << header.toStdString();
    EXPECT_FALSE(header.contains(QStringLiteral(" 4"))) << header.toStdString();
    report.reject();
}

}  // namespace
