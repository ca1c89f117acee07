// The building-input entries of the main window: the average U-value window, the thermal bridges of the
// construction window, the standard input values and the type-building quick start with its library.
#include "app/language_choice_fixture.h"
#include "app/wiring_fixture.h"
#include "core/ui/number_fields.h"
#include "input/construction/bygg_kon.h"
#include "input/internal_gains/user.h"
#include "input/standard_values/set_indata.h"
#include "input/type_buildings/easy_input.h"
#include "core/settings/program_settings.h"
#include "core/settings/adress.h"
#include "core/ui/test_window_texts.h"
#include "input/thermal_bridges/um_itegated.h"
#include "input/thermal_bridges/um_window.h"
#include "model/project/project_model.h"
#include "model/project/standard_use_values.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>
#include <utility>

using namespace kr7;

// Drives the wired program through its menu commands, finds the widgets by object name, and checks
// the effect in the widgets, the project model or the files on disk. The tests lean on members of
// the fixture: `app` is the program, `choose` takes the name of a menu entry, and `prompt` hands
// out prepared answers and keeps the messages shown. An answer has to be queued before the command
// that asks for it. Values typed into a window travel through the OK of that window, and of the
// window it was opened from, before the project is checked. The fixtures further down vary the
// data folders and the language, and one of them measures and photographs the windows.
class BuildingInputWiring : public kr7::testing::WiredProgram {
protected:
    // One folder is added to the basic data set. The tests of this fixture that need a
    // type-building library create its folders themselves, so they know exactly what it holds.
    BuildingInputWiring() : WiredProgram(basicData() << QStringLiteral("Window_Descript")) {}
};

// The window works on a record of its own: it opens empty, its average UNDEF, whatever the project holds.
TEST_F(BuildingInputWiring, TheMenuEntryShowsTheAverageUValueWindowOnARecordOfItsOwn)
{
    QString swedish = QStringLiteral("Svenska.cod");
    // The tests take 2 as the result of a successful language switch. Anything else ends the test
    // here, because the comparisons below are with literal Swedish words.
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    choose("MNUFile_new1");
    // The entry is fetched as an action, not run by name, because its visibility is checked before
    // it is triggered.
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUUM"));
    ASSERT_NE(entry, nullptr);
    // The entry stays out of sight in the menu; its command still shows the window.
    EXPECT_FALSE(entry->isVisible());
    entry->trigger();
    UM& window = app->averageUValue();
    EXPECT_TRUE(window.isVisible());
    auto* um = window.findChild<QLabel*>(QStringLiteral("Umres"));
    ASSERT_NE(um, nullptr);
    EXPECT_EQ(um->text(), QStringLiteral("UNDEF"));
    EXPECT_EQ(window.findChild<QTableWidget*>(QStringLiteral("LK_VName"))->rowCount(), 0);
    // The window's own words: the area groups' count, and the linear bridges' value per metre per bridge.
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Area_NrHeader"))->text(), QStringLiteral("Antal grupper av ytor"));
    // The lists in the window's order: name, count, value per metre per bridge, length per bridge.
    EXPECT_EQ(window.findChild<QTableWidget*>(QStringLiteral("LK_VName"))->horizontalHeaderItem(1)->text(),
              QStringLiteral("Antal"));
    EXPECT_EQ(window.findChild<QTableWidget*>(QStringLiteral("LK_VName"))->horizontalHeaderItem(2)->text(),
              QStringLiteral("Värmegenomgångskoefficient per meter per brygga"));
    // Object names are matched exactly: the button is `ok` here and `Ok` in the construction
    // window. With a wrong name findChild returns null, and the click through it crashes the test
    // program instead of reporting a failed check.
    window.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_FALSE(window.isVisible());
}

// Follows one point bridge through three confirmations: the row's own PointOK_0, the Ok of the
// bridge window and the Ok of the construction window. The project is read after the last of them,
// so a break at any stage shows up as a missing bridge or a wrong value.
TEST_F(BuildingInputWiring, ThermalBridgesOfTheConstructionWindowReachTheProject)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    // The count is taken before the bridge is added, so the test does not depend on how many
    // bridges a new project starts with.
    const int before = app->project().envelope.Um.Point_Bridge_Nr();
    construction.findChild<QPushButton*>(QStringLiteral("BRIGES"))->click();
    auto* bridges = construction.findChild<UmItegated*>(QStringLiteral("UmItegated"));
    ASSERT_NE(bridges, nullptr);
    // isVisibleTo asks whether the button would show whenever its window does. A plain isVisible
    // would also depend on the window and its parents being on screen.
    EXPECT_TRUE(bridges->findChild<QPushButton*>(QStringLiteral("PrinHole"))->isVisibleTo(bridges));
    bridges->findChild<QPushButton*>(QStringLiteral("PK_NrAdd"))->click();
    // The number is typed with a decimal comma, as a Swedish user writes it, and is expected in
    // the project as 0.01.
    bridges->findChild<QLineEdit*>(QStringLiteral("MM_FasadeT1_0"))->setText(QStringLiteral("0,01"));
    bridges->findChild<QPushButton*>(QStringLiteral("PointOK_0"))->click();
    bridges->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    // A window that refuses its OK stays open. The messages collected by the prompt are printed
    // with the failure, so the log shows what the window complained about.
    EXPECT_FALSE(construction.isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->project().envelope.Um.Point_Bridge_Nr(), before + 1);
    // Bridges are numbered from 1: if the project had none before, the count becomes 1 and the new
    // bridge is read at index 1, not 0.
    EXPECT_FLOAT_EQ(app->project().envelope.Um.Point_Bridge_NumberPerDirection(1, before + 1), 0.01f);
}

// The thermal-bridge windows speak the language chosen when they open, also when they were first opened
// in another: the construction window's bridges and the average U-value window, each opened in Swedish,
// closed, and opened again in English.
TEST_F(BuildingInputWiring, TheThermalBridgeWindowsSpeakTheLanguageChosenSinceTheirFirstOpening)
{
    QString swedish = QStringLiteral("Svenska.cod"), english = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    choose("MNUFile_new1");
    // The lambda uses EXPECT because a failing ASSERT returns without a value, which does not
    // compile in a function that returns a pointer. The caller therefore checks the pointer with
    // its own ASSERT_NE before using it.
    const auto openBridges = [&]() -> UmItegated* {
        choose("MNUBuilding_kon");
        Bygg_kon& construction = app->buildingConstruction();
        EXPECT_TRUE(construction.isVisible());
        construction.findChild<QPushButton*>(QStringLiteral("BRIGES"))->click();
        return construction.findChild<UmItegated*>(QStringLiteral("UmItegated"));
    };
    UmItegated* bridges = openBridges();
    ASSERT_NE(bridges, nullptr);
    // `t` refers to the live language object, so the same call gives Swedish now and English after
    // the switch below. Expected texts can be read through it at any time, but they belong to the
    // language of that moment.
    const Texts& t = app->settings().Language();
    EXPECT_EQ(bridges->windowTitle(), t.Strings(4132));
    // The bridges are closed before the construction window they belong to. Both must have been
    // opened and closed once in Swedish, otherwise the second opening would not show whether old
    // texts are kept.
    bridges->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    app->buildingConstruction().findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    choose("MNUUM");
    app->averageUValue().findChild<QPushButton*>(QStringLiteral("Cancel"))->click();

    // Copies are needed here: after the switch `t` can no longer give the Swedish texts that the
    // English ones are compared with.
    const QString swedishTitle = t.Strings(4132), swedishTypical = t.Strings(9751);
    ASSERT_EQ(app->settings().Language().SetLanguage(english), 2);
    // If both languages had the same title, a window still showing its Swedish one would pass the
    // title check that follows. This makes sure that the two can be told apart.
    ASSERT_NE(t.Strings(4132), swedishTitle);
    bridges = openBridges();
    ASSERT_NE(bridges, nullptr);
    EXPECT_EQ(bridges->windowTitle(), t.Strings(4132));
    EXPECT_EQ(bridges->findChild<QPushButton*>(QStringLiteral("PK_NrAdd"))->text(), t.Strings(4176));
    // Besides titles and buttons, a text inside a table cell is checked. Cell texts belong to the
    // table's items and have to be renewed separately from the labels around them.
    EXPECT_EQ(bridges->findChild<QTableWidget*>(QStringLiteral("Image1"))->item(0, 0)->text(), t.Strings(9751));
    EXPECT_NE(t.Strings(9751), swedishTypical);
    EXPECT_EQ(bridges->findChild<QTabWidget*>(QStringLiteral("VISNINGSDATA"))->tabText(3), t.Strings(4137));
    bridges->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    app->buildingConstruction().findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    choose("MNUUM");
    UM& um = app->averageUValue();
    EXPECT_EQ(um.windowTitle(), t.Strings(9771));
    EXPECT_EQ(um.findChild<QTableWidget*>(QStringLiteral("LK_VName"))->horizontalHeaderItem(0)->text(), t.Strings(4141));
    um.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
}

// The standard values and the type-building start speak the language chosen when they open, also when
// they were first opened in another.
TEST_F(BuildingInputWiring, TheStandardValuesAndTypeBuildingWindowsSpeakTheLanguageChosenSince)
{
    QString swedish = QStringLiteral("Svenska.cod"), english = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    choose("MNUFile_new1");
    const Texts& t = app->settings().Language();
    // Both rounds run the same checks. Round 0 opens the windows for the first time in Swedish;
    // the switch at the end of the body then makes round 1 reopen them in English. Since `t`
    // follows the switch, the expected texts change with it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        choose("MNUTypeIndata");
        SetIndata& standard = app->standardValues();
        ASSERT_TRUE(standard.isVisible());
        EXPECT_EQ(standard.windowTitle(), t.Strings(9774));
        EXPECT_EQ(standard.findChild<QTabWidget*>(QStringLiteral("Tab"))->tabText(0), t.Strings(9775));
        auto* sources = standard.findChild<QComboBox*>(QStringLiteral("Källa_BoendestatestikSelect"));
        // One language text can hold several entries joined by a bar, and section with 0, 0 takes
        // the first: from "a|b|c" it gives "a", which belongs to the first item of the list.
        EXPECT_EQ(sources->itemText(0), t.Strings(9776).section(u'|', 0, 0));
        EXPECT_EQ(standard.findChild<QLabel*>(QStringLiteral("AntalPersonerDescript_0"))->text(),
                  t.Strings(9777).section(u'|', 0, 0));
        EXPECT_EQ(standard.findChild<QComboBox*>(QStringLiteral("SelectNorm"))->itemText(0), t.Strings(9788));
        standard.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        choose("MNUTypicalBuilding");
        EasyInput& start = app->typeBuildingStart();
        ASSERT_TRUE(start.isVisible());
        EXPECT_EQ(start.windowTitle(), t.Strings(5000));
        EXPECT_EQ(start.findChild<QLabel*>(QStringLiteral("BuildingTypeLabel"))->text(), t.Strings(5001));
        start.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        ASSERT_EQ(app->settings().Language().SetLanguage(english), 2);
    }
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
}

using StandardValuesOverASwitch = kr7::testing::LanguageChoosingProgram;

// The standard values, open while the user chooses another language in the options window, show it at
// once: the sources and sizes of the apartment statistics, the norm and the person heat it works out.
TEST_F(StandardValuesOverASwitch, TheOpenWindowShowsTheLanguageChosen)
{
    // The options window is given the language's name, "Svenska", where SetLanguage in the tests
    // above takes the name of its file, "Svenska.cod".
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    choose("MNUTypeIndata");
    SetIndata& standard = app->standardValues();
    ASSERT_TRUE(standard.isVisible());
    // Selecting a row of the people list gives the result label something to show. Without a
    // result in the old language before the switch, the test could not tell whether an existing
    // result is translated.
    standard.findChild<QTableWidget*>(QStringLiteral("List_3"))->selectRow(1);
    auto* result = standard.findChild<QLabel*>(QStringLiteral("ResultToRoom"));
    ASSERT_TRUE(result->text().startsWith(app->settings().Language().Strings(9794)));
    chooseLanguage(QStringLiteral("English"));
    // The window is not reopened after the switch, and `result` is still the label found before
    // it. The text therefore has to be renewed in the label that is already on screen.
    const Texts& t = app->settings().Language();
    EXPECT_EQ(standard.findChild<QComboBox*>(QStringLiteral("Källa_BoendestatestikSelect"))->itemText(0),
              t.Strings(9776).section(u'|', 0, 0));
    EXPECT_EQ(standard.findChild<QLabel*>(QStringLiteral("AntalPersonerDescript_0"))->text(),
              t.Strings(9777).section(u'|', 0, 0));
    EXPECT_EQ(standard.findChild<QComboBox*>(QStringLiteral("SelectNorm"))->itemText(0), t.Strings(9788));
    // Just the start of the result is compared, since that is the language text; what follows it
    // is left out of the check.
    EXPECT_TRUE(result->text().startsWith(t.Strings(9794))) << result->text().toStdString();
    standard.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
}

// Runs the language-choosing program with one housing type for each language, under the folder
// name that language uses. With a folder for one language alone, the library would have nothing of
// its own to offer after the switch.
struct TypeBuildingStartOverASwitch : kr7::testing::LanguageChoosingProgram {
    // Static because it is called for the argument of the base constructor, when no part of the
    // object has been built yet.
    static QStringList libraryData()
    {
        QStringList folders = basicData();
        for (const char* type : {"Svenska/Bostad", "English/Dwelling"})
            folders << QStringLiteral("TypicalBuildings/") + QString::fromLatin1(type);
        return folders;
    }
    TypeBuildingStartOverASwitch() : LanguageChoosingProgram(libraryData()) {}
};

// The type-building start, open while the user chooses another language, names the description it shows
// in the new one; the construction's own name stays as its library spells it.
TEST_F(TypeBuildingStartOverASwitch, TheOpenWindowNamesItsDescriptionInTheLanguageChosen)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    choose("MNUTypicalBuilding");
    EasyInput& start = app->typeBuildingStart();
    ASSERT_TRUE(start.isVisible());
    auto* info = start.findChild<QLabel*>(QStringLiteral("InfoLabel"));
    // The label consists of text 5032, a space and the construction's name. The prefix is kept as
    // a copy because it must still be the Swedish one when it is cut off below.
    const QString swedish = app->settings().Language().Strings(5032) + QLatin1Char(' ');
    // An empty list would leave no construction to describe, so the test stops here before it
    // takes the label apart.
    ASSERT_GT(start.findChild<QListWidget*>(QStringLiteral("I_Constr"))->count(), 0);
    ASSERT_TRUE(info->text().startsWith(swedish)) << info->text().toStdString();
    // The prefix length includes the space: if the label were "Om Hus", the prefix "Om " has 3
    // characters and mid(3) leaves "Hus".
    const QString name = info->text().mid(swedish.size());
    chooseLanguage(QStringLiteral("English"));
    // The whole label is compared, which checks both halves at once: the prefix must have become
    // English and the name must be the one cut out before the switch.
    EXPECT_EQ(info->text(), app->settings().Language().Strings(5032) + QLatin1Char(' ') + name) << info->text().toStdString();
    start.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
}

// Sets a single value, the indoor temperature, and reads it from the project while the window is
// still open: no further confirmation is needed. The effect of closing is read from the active
// project, as a new change stamp and a backup tag, and from the menus being usable again.
TEST_F(BuildingInputWiring, StandardValuesFromTheMenuGoIntoTheProjectAndCalculateOnClose)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUTypeIndata"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    SetIndata& window = app->standardValues();
    ASSERT_TRUE(window.isVisible());
    // A message at this point would mean that the window reported or asked something while
    // opening, so the list of messages must still be empty.
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    // The window and people libraries are listed.
    EXPECT_GT(window.findChild<QTableWidget*>(QStringLiteral("List_0"))->rowCount(), 5);
    EXPECT_GT(window.findChild<QTableWidget*>(QStringLiteral("List_3"))->rowCount(), 5);
    // The main menus wait while the window is open.
    QAction* buildingMenu = menuItem(app->mainWindow(), QStringLiteral("MNUBuilding"));
    ASSERT_NE(buildingMenu, nullptr);
    EXPECT_FALSE(buildingMenu->isEnabled());
    // The stamp is read before the button is pressed and compared after the window has closed, so
    // the check covers both steps together.
    const double stampBefore = app->activeProject().ChangeStamp;
    window.findChild<QPushButton*>(QStringLiteral("Set_IndoorTemp"))->click();
    EXPECT_FLOAT_EQ(app->project().hvac.Lv_MinTillatenTemp(1, 1), 21);
    window.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(buildingMenu->isEnabled());
    EXPECT_NE(app->activeProject().ChangeStamp, stampBefore);
    EXPECT_EQ(app->activeProject().BackupTag, "Setindata 1");
}

// Standard values put into the project while the construction window is open stay there when the
// construction window's OK stores a change of its own: its copy of the window values is older. The
// main menus stay locked for as long as the construction window is open.
TEST_F(BuildingInputWiring, StandardValuesPutInWhileTheConstructionWindowIsOpenOutliveItsOk)
{
    choose("MNUFile_new1");
    // `b` is a reference into the project, so each later read through it sees the current value.
    // The two floats below are copies and keep the values from before the windows were used.
    const envelope::BuildingValues& b = app->project().building;
    // The first index is the facade, 0 for south and 3 for north; in the second, 0 is the area and
    // 2 the U-value. The suffix of the Set_Window_U buttons is the same facade number.
    const float area = b.Kr_Window(0, 0), north = b.Kr_Window(3, 2);
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    QAction* fileMenu = menuItem(app->mainWindow(), QStringLiteral("mnuFile"));
    ASSERT_NE(fileMenu, nullptr);
    EXPECT_FALSE(fileMenu->isEnabled());

    choose("MNUTypeIndata");
    SetIndata& standard = app->standardValues();
    ASSERT_TRUE(standard.isVisible());
    auto* list = standard.findChild<QTableWidget*>(QStringLiteral("List_0"));
    // The Set buttons take their value from the selected row of the library, so a row is selected
    // before one is pressed.
    list->selectRow(0);
    standard.findChild<QPushButton*>(QStringLiteral("Set_Window_U_0"))->click();
    const float south = b.Kr_Window(0, 2);
    // The construction window copied the window values when it opened and still holds the old one.
    // If the library value happened to equal it, overwriting the new value with the old could not
    // be noticed, hence the ASSERT_NE.
    const float stale = construction.workingCopy().edit.Kr_WindowEdit(0, 2);
    ASSERT_NE(south, stale);
    standard.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    ASSERT_FALSE(standard.isVisible());
    // Closing the standard values leaves the menus locked: the construction window is still open.
    EXPECT_FALSE(fileMenu->isEnabled());
    EXPECT_FLOAT_EQ(b.Kr_Window(0, 2), south);

    // A change of the window area in the window window, confirmed there and in the construction window.
    construction.findChild<QPushButton*>(QStringLiteral("WINDOWS"))->click();
    QDialog* windows = nullptr;
    // The construction window may own more than one dialog of this name, so the one on screen is
    // picked instead of the first found.
    for (auto* d : construction.findChildren<QDialog*>(QStringLiteral("Kon_win")))
        if (d->isVisible())
            windows = d;
    ASSERT_NE(windows, nullptr);
    // One area for all facades, without the question before a change of input mode.
    app->settings().CheckChange = 0;
    windows->findChild<QRadioButton*>(QStringLiteral("a_val_1_0"))->click();
    auto* areaBox = windows->findChild<QLineEdit*>(QStringLiteral("v0_0"));
    ASSERT_NE(areaBox, nullptr);
    // The text is written with the default locale's decimal sign. Adding 1 makes sure that the
    // area really differs, so the construction window has a change of its own to store.
    areaBox->setText(QLocale().toString(area + 1));
    // setText does not emit editingFinished, which a line edit sends when the user presses Enter
    // or leaves it. It is emitted by hand so that the window takes up the new area as it would
    // after typing.
    emit areaBox->editingFinished();
    windows->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(windows->isVisible()) << prompt.messages().join(u'|').toStdString();
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(construction.isVisible()) << prompt.messages().join(u'|').toStdString();

    // Three values with three origins: the area comes from the construction window, the south
    // U-value from the standard values, and the north U-value was touched by neither. Storing the
    // whole old copy would bring back the former south value; storing nothing would lose the area.
    EXPECT_FLOAT_EQ(b.Kr_Window(0, 0), area + 1);
    EXPECT_FLOAT_EQ(b.Kr_Window(0, 2), south);
    EXPECT_FLOAT_EQ(b.Kr_Window(3, 2), north);
    EXPECT_TRUE(fileMenu->isEnabled());
}

// With the construction window open and its roof window closed, a roof-window value of the standard values
// goes into the project and into the roof data the roof window then opens with.
TEST_F(BuildingInputWiring, AStandardRoofWindowValueReachesTheRoofWindowOpenedAfterwards)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    choose("MNUTypeIndata");
    SetIndata& standard = app->standardValues();
    ASSERT_TRUE(standard.isVisible());
    standard.findChild<QTableWidget*>(QStringLiteral("List_0"))->selectRow(1);
    // Suffix 4 stands for the roof, after the facades 0 to 3, and the value arrives at index 5 of
    // the roof data. The same 5 ends the name of the roof window's box, `rvarde_5`.
    standard.findChild<QPushButton*>(QStringLiteral("Set_Window_S_4"))->click();
    const float solar = app->project().building.Kr_Roof(5);
    // The working copy must hold the value already, while the construction window is open. In the
    // test above the copy of the facade value stayed old; here the roof window, opened later, has
    // to show the new one.
    EXPECT_FLOAT_EQ(construction.workingCopy().edit.Kr_RoofEdit(5), solar);
    standard.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    construction.findChild<QPushButton*>(QStringLiteral("ROOF"))->click();
    QDialog* roof = nullptr;
    // The roof window is recognised by its content: a visible dialog that contains the box
    // `rvarde_5`. No object name of the dialog itself is relied on.
    for (auto* d : construction.findChildren<QDialog*>())
        if (d->isVisible() && d->findChild<QLineEdit*>(QStringLiteral("rvarde_5")))
            roof = d;
    ASSERT_NE(roof, nullptr);
    auto* box = roof->findChild<QLineEdit*>(QStringLiteral("rvarde_5"));
    // The box is read back as a number, so the check does not depend on how many decimals the
    // window writes.
    EXPECT_FLOAT_EQ(QLocale().toFloat(box->text()), solar) << box->text().toStdString();
    roof->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    ASSERT_FALSE(roof->isVisible()) << prompt.messages().join(u'|').toStdString();
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(construction.isVisible()) << prompt.messages().join(u'|').toStdString();
    // Both windows have been confirmed without an edit of their own. The value must survive that,
    // which it would not if either wrote back data from before the standard value was set.
    EXPECT_FLOAT_EQ(app->project().building.Kr_Roof(5), solar);
}

// With the window window open over the construction window, the standard values are still usable, and
// their window values go into its boxes: the project takes them with its OK and the construction
// window's, not before. Without it open the project takes them at once.
TEST_F(BuildingInputWiring, StandardWindowValuesGoIntoTheOpenWindowWindow)
{
    choose("MNUFile_new1");
    const envelope::BuildingValues& b = app->project().building;
    const float south = b.Kr_Window(0, 2), north = b.Kr_Window(3, 2);
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    construction.findChild<QPushButton*>(QStringLiteral("WINDOWS"))->click();
    QDialog* windows = nullptr;
    for (auto* d : construction.findChildren<QDialog*>(QStringLiteral("Kon_win")))
        if (d->isVisible())
            windows = d;
    ASSERT_NE(windows, nullptr);
    // Nothing modal stands between the user and the standard values.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    choose("MNUTypeIndata");
    SetIndata& standard = app->standardValues();
    ASSERT_TRUE(standard.isVisible());
    auto* list = standard.findChild<QTableWidget*>(QStringLiteral("List_0"));
    // Reads the U-value from the second column and narrows it to float, the type the project
    // stores. Without that, the exact comparison with `south` below could miss an equal value.
    auto uValue = [list](int row) { return float(standard_use::ReferenceValue(list->item(row, 1)->text())); };
    int row = 0;
    // Looks for the first row with a positive U-value that differs from the project's. With 1.8 in
    // the project and rows of 0, 1.8 and 1.1 it stops at row 2. The range is tested first, so no
    // item is read past the end, and if no row fits the ASSERT after the loop ends the test.
    while (row < list->rowCount() && (uValue(row) == south || uValue(row) <= 0))
        ++row;
    ASSERT_LT(row, list->rowCount());
    list->selectRow(row);
    const float value = uValue(row);
    standard.findChild<QPushButton*>(QStringLiteral("Set_Window_U_0"))->click();
    // The box is compared as text, using the same formatting function for the expected number. The
    // project is read straight afterwards and must still have the old value, since neither window
    // has been confirmed.
    EXPECT_EQ(windows->findChild<QLineEdit*>(QStringLiteral("vs0_2"))->text(), NumberFieldText(value));
    EXPECT_FLOAT_EQ(b.Kr_Window(0, 2), south);
    standard.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();

    // The standard values are closed by now; their value lives on in the box alone and reaches the
    // project through the two OKs that follow.
    windows->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(windows->isVisible()) << prompt.messages().join(u'|').toStdString();
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(construction.isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(b.Kr_Window(0, 2), value);
    EXPECT_FLOAT_EQ(b.Kr_Window(3, 2), north);

    // No construction window: the project takes the north value at once.
    choose("MNUTypeIndata");
    // `list` and `standard` come from the first opening and are used again: the program keeps one
    // window object and shows it anew. The row is selected again so as not to depend on what the
    // window remembers.
    list->selectRow(row);
    standard.findChild<QPushButton*>(QStringLiteral("Set_Window_U_3"))->click();
    EXPECT_FLOAT_EQ(b.Kr_Window(3, 2), value);
    standard.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
}

// The heat goes from the standard values into a box of the open internal-gains window and from
// there, with that window's OK, into the project. The project is read three times: before, after
// the button and after the OK, and may differ only the third time.
TEST_F(BuildingInputWiring, PersonHeatGoesIntoAnOpenInternalGainsWindowWhoseOkStoresIt)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_user");
    User& gains = app->internalGains();
    ASSERT_TRUE(gains.isVisible());
    const float before = app->project().lv.Lv_Load(1, 2, 1, 1, 1);
    menuItem(app->mainWindow(), QStringLiteral("MNUTypeIndata"))->trigger();
    SetIndata& window = app->standardValues();
    ASSERT_TRUE(window.isVisible());
    window.findChild<QTabWidget*>(QStringLiteral("Tab"))->setCurrentIndex(5);
    window.findChild<QTableWidget*>(QStringLiteral("List_3"))->selectRow(0);
    // The large number of persons gives a heat far from nought, so the text found in the box below
    // can be told from an empty load of "0".
    window.findChild<QLineEdit*>(QStringLiteral("PersonPerM2"))->setText(QStringLiteral("1000"));
    // The 2 in the button's name is the load that is also the second index of Lv_Load. The number
    // after it selects the variant; the next test uses 2 there for the winter button.
    window.findChild<QPushButton*>(QStringLiteral("Set_PersonHeat_2_0"))->click();
    const QString put = gains.findChild<QLineEdit*>(QStringLiteral("pvarde_0"))->text();
    EXPECT_NE(put, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(app->project().lv.Lv_Load(1, 2, 1, 1, 1), before);
    gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
    EXPECT_FALSE(gains.isVisible()) << prompt.messages().join(u'|').toStdString();
    // The expected value is what the box showed, read with the locale. Any rounding done when the
    // box was filled is thus part of the expectation.
    EXPECT_FLOAT_EQ(app->project().lv.Lv_Load(1, 2, 1, 1, 1), QLocale().toFloat(put));
    window.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
}

// The person-heat page follows the open internal-gains window's own year flag, not the project's: a
// load ticked to vary over the year there offers the winter buttons before its OK.
TEST_F(BuildingInputWiring, PersonHeatButtonsFollowTheYearFlagOfAnOpenInternalGainsWindow)
{
    choose("MNUFile_new1");
    // The flag must start at 0 in the project. Otherwise the winter button would show for the
    // project's sake, and the test could not tell which of the two flags is followed.
    ASSERT_EQ(app->project().lv.LI_Different_in_Year(1, 2, 1), 0);
    choose("MNUBuilding_user");
    User& gains = app->internalGains();
    ASSERT_TRUE(gains.isVisible());
    // The box is ticked but the gains window is not confirmed, so its flag is 1 while the
    // project's is still 0, as the check further down confirms.
    gains.findChild<QCheckBox*>(QStringLiteral("vbel_1"))->setChecked(true);
    menuItem(app->mainWindow(), QStringLiteral("MNUTypeIndata"))->trigger();
    SetIndata& window = app->standardValues();
    ASSERT_TRUE(window.isVisible());
    window.findChild<QTabWidget*>(QStringLiteral("Tab"))->setCurrentIndex(5);
    auto* winter = window.findChild<QPushButton*>(QStringLiteral("Set_PersonHeat_2_2"));
    ASSERT_NE(winter, nullptr);
    // isHidden tells whether the button itself has been hidden, regardless of whether the page it
    // sits on is on screen.
    EXPECT_FALSE(winter->isHidden());
    EXPECT_EQ(app->project().lv.LI_Different_in_Year(1, 2, 1), 0);
    window.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    // Cleared there again, the winter buttons hide again.
    gains.findChild<QCheckBox*>(QStringLiteral("vbel_1"))->setChecked(false);
    menuItem(app->mainWindow(), QStringLiteral("MNUTypeIndata"))->trigger();
    window.findChild<QTabWidget*>(QStringLiteral("Tab"))->setCurrentIndex(5);
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("Set_PersonHeat_2_2"))->isHidden());
    window.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
}

// Starts a project from a library of one construction with the dimensions the window offers, and
// checks two results: the building has been scaled, and the library file is unchanged.
TEST_F(BuildingInputWiring, TypeBuildingQuickStartScalesTheConstructionAndLeavesTheLibraryFileAlone)
{
    // A library of one type with the shipped housing project as its construction.
    const QString library = app->settings().Adress().DirName(QStringLiteral("TypeBuild"), prompt);
    const QString construction = QDir(library).filePath(QStringLiteral("Bostad/Lamellhus.kr7"));
    // QFile::copy does not create folders and fails if the target exists, so the type's folder is
    // made first. The folder's name is the type and the file's name is the construction.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(construction).path()));
    ASSERT_TRUE(QFile::copy(kr7::testing::sourcePath(QStringLiteral("data/TypeBuildings/Bostad [Svenska].kr7")), construction));
    // The bytes are read before the window is used and compared at the end, which finds any change
    // to the file, however small.
    const QByteArray libraryBytes = [&] {
        QFile f(construction);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    choose("MNUTypicalBuilding");
    EasyInput& window = app->typeBuildingStart();
    ASSERT_TRUE(window.isVisible());
    ASSERT_EQ(window.findChild<QListWidget*>(QStringLiteral("I_Constr"))->count(), 1);
    window.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_FALSE(window.isVisible());
    const auto& b = app->project().building;
    // The figures agree with each other: 800 m² on each of 3 storeys gives the total of 2400 m².
    EXPECT_FLOAT_EQ(b.Kr_Floor(0), 800);
    EXPECT_FLOAT_EQ(b.Kr_Floor(3), 3);
    EXPECT_FLOAT_EQ(b.Kr_Totalyta, 2400);
    EXPECT_GT(b.Kr_Wall(0, 0), 0.0f);
    // Facades 0 and 3 lie opposite each other, so in a rectangular building their walls must have
    // the same area.
    EXPECT_FLOAT_EQ(b.Kr_Wall(0, 0), b.Kr_Wall(3, 0));
    // The new project has no file: saving it cannot write into the library.
    EXPECT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
    QFile f(construction);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), libraryBytes);
}

// A type building replaces the open project as File > New does: over a changed project each entry that
// starts one asks File > New's save question first. Cancel keeps the changed project; No replaces it and
// leaves its file as it was saved.
TEST_F(BuildingInputWiring, ATypeBuildingOverAChangedProjectAsksWhetherToSaveItFirst)
{
    const QString library = app->settings().Adress().DirName(QStringLiteral("TypeBuild"), prompt);
    const QString construction = QDir(library).filePath(QStringLiteral("Bostad/Lamellhus.kr7"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(construction).path()));
    ASSERT_TRUE(QFile::copy(kr7::testing::sourcePath(QStringLiteral("data/TypeBuildings/Bostad [Svenska].kr7")), construction));
    const QString officeFile = kr7::testing::sourcePath(QStringLiteral("data/TypeBuildings/Kontor [Svenska].kr7"));
    // Each way of starting a type building is wrapped in a function, so both go through the same
    // checks. The name goes into SCOPED_TRACE, which tells in a failure which of them was running.
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"File > Typical building > OK",
         [&] {
             choose("MNUTypicalBuilding");
             app->typeBuildingStart().findChild<QPushButton*>(QStringLiteral("ok"))->click();
         }},
        {"File > New > Office from its type-building file",
         [&] {
             // The name and the file are set inside the function because it runs twice in each
             // round, once for Cancel and once for No.
             app->mainWindow().File1N = QStringLiteral("Kontor");
             app->mainWindow().File1F = officeFile;
             choose("MNUFile_new1");
         }},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString saved = QDir(folder.path()).filePath(QStringLiteral("Mitt kontor.kr7"));
    const QString question = app->settings().Language().Strings(221);
    for (const auto& [name, entry] : entries) {
        SCOPED_TRACE(name);
        // Saving gives the project a file and a state without changes. This is needed in each
        // round, since the one before ends with a new project that has no file.
        app->saveProjectTo(saved);
        ASSERT_FALSE(app->activeProject().hasUnsavedChanges()) << prompt.messages().join(u'|').toStdString();
        const QByteArray bytes = [&] {
            QFile f(saved);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        ASSERT_FALSE(bytes.isEmpty());
        // The value 61 marks the project: as long as it can be read back, the project has not been
        // replaced. Writing to the model is followed by StampProjectChange, which is what makes it
        // count as changed.
        app->project().kr.Lv_PersonVärmeValue = 61.0f;
        app->mainModule().StampProjectChange();
        ASSERT_TRUE(app->activeProject().hasUnsavedChanges());

        prompt.clear();
        prompt.answer(Answer::Cancel);
        entry();
        // No answer may be left over. If one were, the question would not have been asked, and the
        // project would have been kept for some other reason than Cancel.
        EXPECT_EQ(prompt.unused(), 0u);
        ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(prompt.messages().front(), question);
        EXPECT_EQ(prompt.shown().front().buttons, Buttons::YesNoCancel);
        // Cancel must leave all three as they were: the content, the file name and the state of
        // being changed.
        EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 61.0f);
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, saved);
        EXPECT_TRUE(app->activeProject().hasUnsavedChanges());

        prompt.clear();
        prompt.answer(Answer::No);
        entry();
        EXPECT_EQ(prompt.unused(), 0u);
        // After No the program goes on to start the new project and may report more, so here just
        // the first message has to be the question.
        ASSERT_FALSE(prompt.messages().isEmpty());
        EXPECT_EQ(prompt.messages().front(), question);
        EXPECT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file must still hold the bytes from the save, so the 61 set afterwards was not
        // written to it.
        EXPECT_EQ(f.readAll(), bytes);
    }
}

// Stores the open project in the library under a new name. This must not act like an ordinary
// "save as": the project keeps its own file name and its change stamp, both noted before the
// window opens.
TEST_F(BuildingInputWiring, TheOpenProjectIsStoredAsAConstructionOfTheLibraryAndKeepsItsOwnName)
{
    choose("MNUFile_new1");
    const QString library = app->settings().Adress().DirName(QStringLiteral("TypeBuild"), prompt);
    // An empty type folder is enough, since the test itself adds the first construction to it. The
    // folder's name returns in the path checked below.
    ASSERT_TRUE(QDir().mkpath(QDir(library).filePath(QStringLiteral("Kontor"))));
    const QString ownFile = app->activeProject().Ps_AktuelProjectFile;
    const double changeStamp = app->activeProject().ChangeStamp;
    choose("MNUTypicalBuilding");
    EasyInput& window = app->typeBuildingStart();
    window.findChild<QCheckBox*>(QStringLiteral("I_Advanced"))->setChecked(true);
    window.findChild<QPushButton*>(QStringLiteral("NewCon"))->click();
    window.findChild<QLineEdit*>(QStringLiteral("ChangeName"))->setText(QStringLiteral("Mitt kontor"));
    window.findChild<QPushButton*>(QStringLiteral("ChangeOk"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    // QFileInfo gives size 0 for a file that does not exist, so this one check covers both a
    // missing and an empty file.
    EXPECT_TRUE(QFileInfo(QDir(library).filePath(QStringLiteral("Kontor/Mitt kontor.kr7"))).size() > 0);
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, ownFile);
    // The stamp is a double compared exactly. That is right here because it must be the same
    // untouched number, not one worked out again.
    EXPECT_EQ(app->activeProject().ChangeStamp, changeStamp);
    window.close();
}

// A building marked with BL_ArchFileUsed = 1 comes from the drawing. After No the mark stays and
// the window does not open; after Yes the mark becomes 0 and the window opens, and a later opening
// finds the 0 and has nothing to ask.
TEST_F(BuildingInputWiring, TheConstructionWindowTakesOverADrawnBuildingOnlyAfterAYes)
{
    choose("MNUFile_new1");
    app->uiState().GraphicInputMode = 0;
    app->project().kr.BL_ArchFileUsed = 1;
    prompt.answer(Answer::No);
    choose("MNUBuilding_kon");
    EXPECT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(app->project().kr.BL_ArchFileUsed, 1);
    EXPECT_FALSE(app->buildingConstruction().isVisible());

    prompt.clear();
    prompt.answer(Answer::Yes);
    choose("MNUBuilding_kon");
    EXPECT_EQ(app->project().kr.BL_ArchFileUsed, 0);
    EXPECT_TRUE(app->buildingConstruction().isVisible());
    // Once the numeric input has it, the command asks no more.
    app->buildingConstruction().reject();
    prompt.clear();
    choose("MNUBuilding_kon");
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_TRUE(app->buildingConstruction().isVisible());
}

#include "core/ui/form_translation.h"
#include "input/geometry/accknow.h"
#include "input/geometry/graph_menu.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

// Each window of the building input, opened from the entry a user uses, in each language: it fits a
// screen of 1366 x 768 and, under a display, is photographed with the main window behind it.
class BuildingInputWindowsInLanguage : public BuildingInputWiring, public ::testing::WithParamInterface<const char*> {
protected:
    void look(QWidget& window, const QString& name)
    {
        // Pending layout and show events are handled first; before that the frame could still have
        // a provisional size.
        QApplication::processEvents();
        const QRect frame = window.frameGeometry();
        EXPECT_LE(frame.width(), 1366) << name.toStdString();
        EXPECT_LE(frame.height(), 768) << name.toStdString();
        // Under a window manager the whole frame lies on the screen, its bottom edge included.
        if (QScreen* screen = window.screen(); screen && QGuiApplication::platformName() != u"offscreen") {
            // A window manager places windows on its own time, so a local event loop runs for 300
            // ms. Simply sleeping would also stop the events that report the new position.
            QEventLoop placed;
            QTimer::singleShot(300, &placed, &QEventLoop::quit);
            placed.exec();
            // availableGeometry leaves out areas such as a task bar. The frame is read again here
            // because the earlier reading was made before the window had been placed.
            const QRect area = screen->availableGeometry();
            const QRect now = window.frameGeometry();
            EXPECT_TRUE(area.contains(now)) << name.toStdString() << ": frame " << now.x() << "," << now.y() << " "
                                            << now.width() << "x" << now.height() << " on " << area.width() << "x"
                                            << area.height();
        }
        // Without the variable KR7_SCREENSHOTS the checks above still run and no picture is taken.
        const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        // The window system draws the window before it is photographed.
        QEventLoop settle;
        QTimer::singleShot(300, &settle, &QEventLoop::quit);
        settle.exec();
        // The picture is named after the window and the first two letters of the language file:
        // "construction" with "Svenska.cod" becomes construction_Sv.png, so the languages do not
        // overwrite each other.
        const QString file = QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(name, QString::fromLatin1(GetParam()).left(2)));
        // Grabbing window 0 takes the whole screen, with the main window and the frames. The
        // offscreen platform has no such screen to show, so there the window draws itself into the
        // picture.
        if (QScreen* screen = QGuiApplication::primaryScreen(); screen && QGuiApplication::platformName() != u"offscreen")
            screen->grabWindow(0).save(file);
        else
            window.grab().save(file);
    }
};

// One tour through the windows, run once for each language. Each window is closed before the next
// entry is chosen, and every view worth checking is handed to `look`, which measures it and may
// photograph it.
TEST_P(BuildingInputWindowsInLanguage, OpenFromTheirEntries)
{
    QString language = QString::fromLatin1(GetParam());
    app->settings().Language().SetLanguage(language);
    SetFormLanguageTexts(app->mainWindow(), app->settings().Language());
    app->mainWindow().resize(1366, 740);
    app->mainWindow().show();
    choose("MNUFile_new1");

    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    look(construction, QStringLiteral("construction"));
    construction.findChild<QPushButton*>(QStringLiteral("RefView"))->click();
    look(construction, QStringLiteral("construction_summary"));
    // The summary is left again before the bridges are opened, so that the construction window is
    // back in its ordinary view.
    construction.findChild<QPushButton*>(QStringLiteral("Return"))->click();
    construction.findChild<QPushButton*>(QStringLiteral("BRIGES"))->click();
    auto* bridges = construction.findChild<UmItegated*>(QStringLiteral("UmItegated"));
    ASSERT_NE(bridges, nullptr);
    ASSERT_TRUE(bridges->isVisible());
    look(*bridges, QStringLiteral("thermal_bridges_included"));
    bridges->findChild<QCheckBox*>(QStringLiteral("Exist"))->setChecked(false);
    look(*bridges, QStringLiteral("thermal_bridges_summary"));
    bridges->findChild<QTabWidget*>(QStringLiteral("VISNINGSDATA"))->setCurrentIndex(1);
    bridges->findChild<QPushButton*>(QStringLiteral("LK_NrAdd"))->click();
    look(*bridges, QStringLiteral("thermal_bridges_linear"));
    bridges->findChild<QPushButton*>(QStringLiteral("Administera"))->click();
    look(*bridges, QStringLiteral("thermal_bridges_administrator"));
    bridges->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    construction.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    prompt.clear();

    choose("MNUUM");
    UM& um = app->averageUValue();
    ASSERT_TRUE(um.isVisible());
    look(um, QStringLiteral("average_u_value"));
    um.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();

    choose("MNUTypeIndata");
    SetIndata& standard = app->standardValues();
    ASSERT_TRUE(standard.isVisible());
    look(standard, QStringLiteral("standard_values_persons"));
    // Every page's tab is in sight, none behind the tab bar's scroll arrows.
    {
        // Tabs stand side by side, so if the right edge of the last one lies within the bar the
        // others do too. A longer language text widens the tabs, which is why this is checked in
        // each language.
        auto* pages = standard.findChild<QTabWidget*>(QStringLiteral("Tab"));
        const QRect last = pages->tabBar()->tabRect(pages->count() - 1);
        EXPECT_LE(last.right(), pages->tabBar()->width()) << GetParam();
    }
    for (int page : {1, 4, 5}) {
        standard.findChild<QTabWidget*>(QStringLiteral("Tab"))->setCurrentIndex(page);
        look(standard, QStringLiteral("standard_values_page%1").arg(page));
    }
    standard.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();

    choose("MNUTypicalBuilding");
    EasyInput& start = app->typeBuildingStart();
    ASSERT_TRUE(start.isVisible());
    look(start, QStringLiteral("type_building_start"));
    start.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();

    choose("MNUBuilding_kon_sel_graf");
    GraphMenu& editor = app->geometryEditor();
    ASSERT_TRUE(editor.isVisible());
    look(editor, QStringLiteral("geometry_editor"));
    bool seen = false;
    // The timer is set before the click because Calculate opens a modal dialog, and click does not
    // return until that closes. The function therefore runs inside the dialog's own event loop,
    // where it can look at the dialog and press its Cancel.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<Accknow*>(w); d && d->isVisible()) {
                seen = true;
                look(*d, QStringLiteral("geometry_acceptance"));
                d->findChild<QTabWidget*>(QStringLiteral("SNAP"))->setCurrentIndex(2);
                look(*d, QStringLiteral("geometry_acceptance_shading"));
                // Without this the dialog would stay open and the click on Calculate would never
                // return.
                d->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
            }
    });
    editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    // If no dialog had appeared, the function would have found nothing and no check in it would
    // have run. This makes that case a failure.
    EXPECT_TRUE(seen);
    look(editor, QStringLiteral("geometry_editor_calculated"));
    editor.close();
}

INSTANTIATE_TEST_SUITE_P(Languages, BuildingInputWindowsInLanguage, ::testing::Values("Svenska.cod", "English.cod"));

}  // namespace

namespace {

// The program as installed with its type-building library and its climates.
class TypeBuildingLibrary : public kr7::testing::WiredProgram {
protected:
    // Adds three types for each language, which are the same buildings under names such as Kontor
    // and Office. With both sets installed, the test can see that a language lists its own types
    // and not the other's.
    static QStringList libraryData()
    {
        QStringList folders = basicData() << QStringLiteral("HeatPlants") << QStringLiteral("Climate/klm");
        for (const char* type : {"Svenska/Kontor", "Svenska/Bostad", "Svenska/Skola", "English/Office",
                                 "English/Dwelling", "English/School"})
            folders << QStringLiteral("TypicalBuildings/") + QString::fromLatin1(type);
        return folders;
    }
    TypeBuildingLibrary() : WiredProgram(libraryData()) {}
};

// File > Type building in either language: the shipped library lists the language's own types, each
// with its construction and description, the sites under their places' names (with å, ä, ö) and no two
// alike; OK starts the construction at the dimensions given.
TEST_F(TypeBuildingLibrary, TheShippedLibraryListsTheLanguagesTypesAndTheSitesOnceEachByName)
{
    // The types are written in alphabetical order because the list read from the window is sorted
    // before the comparison, and two string lists are equal only if their order is too.
    const struct {
        const char* language;
        QStringList types;
    } cases[] = {{"Svenska", {QStringLiteral("Bostad"), QStringLiteral("Kontor"), QStringLiteral("Skola")}},
                 {"English", {QStringLiteral("Dwelling"), QStringLiteral("Office"), QStringLiteral("School")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        app->settings().setDefinedLanguage(QString::fromLatin1(c.language).toUpper(), prompt);
        // The language names are compared in upper case, so the spelling in which the settings
        // keep them does not matter.
        ASSERT_EQ(app->settings().DefinedLanguage().toUpper(), QString::fromLatin1(c.language).toUpper());
        choose("MNUTypicalBuilding");
        kr7::EasyInput& window = app->typeBuildingStart();
        ASSERT_TRUE(window.isVisible());
        auto* types = window.findChild<QListWidget*>(QStringLiteral("I_Type"));
        auto* constructions = window.findChild<QListWidget*>(QStringLiteral("I_Constr"));
        auto* sites = window.findChild<QListWidget*>(QStringLiteral("I_Site"));
        auto* info = window.findChild<QPlainTextEdit*>(QStringLiteral("I_Info"));
        // The four pointers are checked together before any is used; a renamed widget then fails
        // the test here instead of crashing it further down.
        ASSERT_TRUE(types && constructions && sites && info);
        QStringList listed;
        for (int i = 0; i < types->count(); ++i)
            listed << types->item(i)->text();
        listed.sort();
        EXPECT_EQ(listed, c.types);
        for (int i = 0; i < types->count(); ++i) {
            // Selecting a type refills the list of constructions and the description, so both are
            // read anew after each change of row.
            types->setCurrentRow(i);
            ASSERT_EQ(constructions->count(), 1) << types->item(i)->text().toStdString();
            EXPECT_EQ(constructions->item(0)->text(), types->item(i)->text());
            EXPECT_TRUE(info->toPlainText().contains(QStringLiteral("600 m²"))) << info->toPlainText().toStdString();
        }
        // The description's floor area at the dimensions the window offers is the one OK gives the
        // project: length × width × storeys, 40 × 20 × 3 = 2400 m², not the file's own 600 m².
        const auto field = [&](const char* name) { return window.findChild<QLineEdit*>(QString::fromLatin1(name))->text().toDouble(); };
        const double offered = field("I_BuildingLength") * field("I_BuildingWidth") * field("I_BuildingHeight");
        EXPECT_EQ(offered, 2400.0);
        for (int i = 0; i < types->count(); ++i) {
            types->setCurrentRow(i);
            // With the offered dimensions the Swedish description must contain "40 × 20 m i 3
            // våningar ger 2400 m²". The words in the middle are chosen by the first letter of the
            // language, and QString::number writes 2400 without decimals.
            EXPECT_TRUE(info->toPlainText().contains(QStringLiteral("40 × 20 m") + QString::fromUtf8(c.language[0] == 'S' ? " i 3 våningar ger " : " on 3 storeys gives ")
                                                     + QString::number(offered) + QStringLiteral(" m²")))
                << info->toPlainText().toStdString();
        }
        QStringList placeNames;
        for (int i = 0; i < sites->count(); ++i)
            placeNames << sites->item(i)->text();
        for (const char* place : {"Malmö", "Östersund", "Karlstad", "Göteborg", "Umeå", "Växjö"})
            EXPECT_TRUE(placeNames.contains(QString::fromUtf8(place))) << place << " in " << placeNames.join(u'|').toStdString();
        // Spellings without the Swedish letters, or with a small initial, must be missing. Finding
        // one would mean that a site is listed by something other than its place name, perhaps
        // beside the proper entry.
        for (const char* plain : {"Malmo", "karlstad", "Ostersund"})
            EXPECT_FALSE(placeNames.contains(QString::fromUtf8(plain))) << plain;
        // A set keeps equal names once: three sites of which two are both called "Umeå" would give
        // a set of 2 against a list of 3.
        EXPECT_EQ(QSet<QString>(placeNames.begin(), placeNames.end()).size(), placeNames.size()) << placeNames.join(u'|').toStdString();
        // The type building started before counts as changed: it is not saved, and not kept.
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        window.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        // An answer was queued only where there were changes to ask about. One queued without need
        // would be left over and counted here.
        EXPECT_EQ(prompt.unused(), 0u);
        EXPECT_FALSE(window.isVisible());
        // The project's total area is the 2400 m² the description promised, so the text and the
        // building started from it agree.
        EXPECT_FLOAT_EQ(app->project().building.Kr_Totalyta, 2400);
        EXPECT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
        kr7::testing::SaveScreenshot(window, QStringLiteral("type_building_%1").arg(QString::fromLatin1(c.language).left(2)));
    }
}

// The library's constructions are the start menu's type buildings of the same language, byte for byte.
TEST(TypeBuildingLibraryFiles, TheConstructionsAreTheStartMenusTypeBuildings)
{
    // The files are read from the source tree, without starting the program. The start menu's
    // files keep the Swedish type name in both languages, so the English Office is paired with
    // "Kontor [English].kr7".
    const struct {
        const char* library;
        const char* start;
    } cases[] = {{"Svenska/Kontor/Kontor.kr7", "Kontor [Svenska].kr7"}, {"Svenska/Bostad/Bostad.kr7", "Bostad [Svenska].kr7"},
                 {"Svenska/Skola/Skola.kr7", "Skola [Svenska].kr7"}, {"English/Office/Office.kr7", "Kontor [English].kr7"},
                 {"English/Dwelling/Dwelling.kr7", "Bostad [English].kr7"}, {"English/School/School.kr7", "Skola [English].kr7"}};
    // A file that cannot be opened gives an empty array, not an error, so the caller has to check
    // for that.
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const auto& c : cases) {
        const QByteArray library = bytes(kr7::testing::sourcePath(QStringLiteral("data/TypicalBuildings/") + QString::fromLatin1(c.library)));
        // Two files that both failed to open would compare as equal, so the library's file must
        // have content before the comparison counts.
        ASSERT_FALSE(library.isEmpty()) << c.library;
        EXPECT_EQ(library, bytes(kr7::testing::sourcePath(QStringLiteral("data/TypeBuildings/") + QString::fromUtf8(c.start)))) << c.library;
    }
}

}  // namespace
