#include "input/internal_gains/user.h"
#include "core/testing/locale_numbers.h"
#include "input/schedules/schedule_picture_widget.h"

#include "input/internal_gains/internal_gains_windows.h"
#include "input/schedules/persol.h"
#include "input/schedules/schedule_windows.h"
#include "model/schedules/month_periods.h"
#include "model/schedules/people_table.h"

#include "core/ui/typed_values_test_support.h"
#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/window_openers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QMouseEvent>

#include "core/base/message_boxes.h"
#include "core/settings/language.h"

#include <gtest/gtest.h>

#include <array>

namespace kr7 {
namespace {

class Host : public ScheduleWindowsHost {
public:
    QStringList calculations;
    int stamps = 0;
    int selections = 0;
    QList<QWidget*> centred;
    QList<QSize> sizes;
    void calculate(const QString& origin) override { calculations << origin; }
    void StampProjectChange() override { ++stamps; }
    void select_staple() override { ++selections; }
    void centerInMain(QWidget& window, QSize size) override
    {
        centred << &window;
        sizes << size;
    }
};

TEST(InternalGainsMenu, EditorOpensFromTheMenuAndWritesTheScheduleBackOnOk)
{
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    Host host;
    ShemaGrupp GS;
    GS.Initialize();
    PowerSche editor(prompt, texts, host);
    ProjectModel project;
    project.lv.Ll_Max_rumstyper = 2;
    InternalGainsWindows windows({prompt, texts, host, GS, [&]() -> PowerSche& { return editor; }, project, nullptr, {}, {}});
    User& gains = windows.user();
    // The schedule windows' entries share the building menu.
    MonthDistrubTables monthTables;
    PeopleTable people;
    float heatPerPerson = 0;
    PersolInputs persol;
    ScheduleWindows schedules({prompt, texts, host, host, monthTables, {}, nullptr, people, {}, heatPerPerson, persol, {}});
    QMainWindow main;
    WindowOpeners openers;
    registerInternalGainsWindows(openers, windows);
    registerScheduleWindows(openers, schedules);
    openers.connectMenus(main);

    QAction* entry = main.menuBar()->findChild<QAction*>(QStringLiteral("MNUBuilding_user"));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(main.menuBar()->findChild<QAction*>(QStringLiteral("MNUMonthLimit")), nullptr);
    entry->trigger();
    ASSERT_TRUE(gains.isVisible());

    gains.findChild<QLineEdit*>(QStringLiteral("Rumstypsnr"))->setText(QStringLiteral("2"));
    gains.findChild<QLineEdit*>(QStringLiteral("bvarde_0"))->setText(QStringLiteral("10"));
    gains.findChild<QLineEdit*>(QStringLiteral("bvarde_1"))->setText(QStringLiteral("1"));
    gains.findChild<QPushButton*>(QStringLiteral("tid_0"))->click();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_FLOAT_EQ(editor.WorkShema().Mat(1, 1), 10);

    QLineEdit* value = editor.findChild<QLineEdit*>(QStringLiteral("eff_l_1"));
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(value, &in);
    value->setText(QStringLiteral("12"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(value, &out);
    editor.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_GE(gains.activations, 2);

    // The working copy has it; the project's set gets it at the gains window's OK.
    ASSERT_NE(gains.WorkingShemaGrupp().ExistShema(1, 1, 1, 2), 0);
    EXPECT_EQ(GS.ExistShema(1, 1, 1, 2), 0);
    gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
    ASSERT_NE(GS.ExistShema(1, 1, 1, 2), 0);
    const ShemaRef stored = GS.LShema(prompt, texts, 1, 1, 1, 2);
    EXPECT_FLOAT_EQ(stored->Mat(1, 1), 12);
    EXPECT_FLOAT_EQ(stored->Mat(0, 1), 1);
    stored->CalcAver();
    EXPECT_FLOAT_EQ(stored->Avg(1), 12);
    EXPECT_EQ(GS.G_Antal, 2);
    EXPECT_EQ(host.calculations.size(), 2);
}

// A window on a project of its own, with the schedule editor it opens.
struct GainsWindow {
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    Host host;
    ShemaGrupp GS;
    ProjectModel project;
    PowerSche editor{prompt, texts, host};
    User gains{prompt, texts, host, GS, editor, project};

    GainsWindow() { GS.Initialize(); }
    QLineEdit* box(const char* name) { return gains.findChild<QLineEdit*>(QString::fromUtf8(name)); }
    QCheckBox* check(const char* name) { return gains.findChild<QCheckBox*>(QString::fromLatin1(name)); }
    void click(const char* name) { gains.findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
};

TEST(InternalGainsSchedules, TheEditorEditsTheScheduleOfTheDayTypeShown)
{
    GainsWindow w;
    w.project.kr.USERDAY = 1;  // workdays and holidays apart
    w.project.lv.Ll_Max_rumstyper = 1;
    w.gains.Show();
    ASSERT_TRUE(w.gains.findChild<QCheckBox*>(QStringLiteral("TWOZONE"))->isChecked());
    w.click("WorkingDay_Weekend_1");
    ASSERT_EQ(w.gains.dayTypeShown(), 2);
    w.click("tid_0");
    ASSERT_TRUE(w.editor.isVisible());
    w.editor.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(w.editor.isVisible());
    // The holiday lighting schedule is made; the workday one is left alone.
    EXPECT_NE(w.gains.WorkingShemaGrupp().ExistShema(2, 1, 1, 1), 0);
    EXPECT_EQ(w.gains.WorkingShemaGrupp().ExistShema(1, 1, 1, 1), 0);

    // Back on workdays the editor opens the workday schedule again.
    w.click("WorkingDay_Weekend_0");
    w.click("tid_0");
    w.editor.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_NE(w.gains.WorkingShemaGrupp().ExistShema(1, 1, 1, 1), 0);
}

TEST(InternalGainsSchedules, EditingFromTheScheduleListShowsTheCountOfTheProjectsSchedules)
{
    GainsWindow w;
    w.project.lv.Ll_Max_rumstyper = 1;
    for (int room = 1; room <= 3; ++room)
        w.GS.LShema(w.prompt, w.texts, 1, 1, 1, room);
    w.gains.Show();
    w.click("EditSh_0");
    ASSERT_TRUE(w.editor.isVisible());
    EXPECT_EQ(w.editor.ScheNr, 3);
    EXPECT_EQ(w.editor.findChild<QLabel*>(QStringLiteral("Nrl"))->text(), QStringLiteral("3"));
}

TEST(InternalGainsLoads, TheBoxesShowTheProjectsLoadsOfTheRoomTypeAndDayType)
{
    GainsWindow w;
    ProjectLoads& lv = w.project.lv;
    // (kind, day part, season) of room type 1, working days; box i is summer day, summer night,
    // winter day, winter night.
    lv.Lv_Load(1, 1, 1, 1, 1) = 12.0f;
    lv.Lv_Load(1, 1, 2, 1, 1) = 1.5f;
    lv.Lv_Load(1, 2, 1, 2, 1) = 4.0f;
    lv.Lv_Load(1, 3, 2, 2, 1) = 8.25f;
    lv.Lv_Load(2, 1, 1, 1, 1) = 99.0f;  // weekends are not shown
    lv.Lv_Load(1, 1, 1, 1, 2) = 6.0f;   // room type 2
    lv.LI_Different_in_Year(1, 3, 1) = 1;
    lv.Ll_Max_rumstyper = 2;
    w.gains.Show();
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("12"));
    EXPECT_EQ(w.box("bvarde_1")->text(), PlainText(DynamicValue(1.5f)));
    EXPECT_EQ(w.box("pvarde_2")->text(), QStringLiteral("4"));
    EXPECT_EQ(w.box("mvarde_3")->text(), PlainText(DynamicValue(8.25f)));
    EXPECT_EQ(w.box("mvarde_0")->text(), QStringLiteral("0"));
    EXPECT_FALSE(w.check("vbel_0")->isChecked());
    EXPECT_TRUE(w.check("vbel_2")->isChecked());

    // Another room type: the shown one is kept in the working copy, the other one shown.
    EXPECT_TRUE(w.gains.findChild<QWidget*>(QStringLiteral("simple"))->isHidden());
    w.box("bvarde_0")->setText(QStringLiteral("13"));
    w.box("Rumstypsnr")->setText(QStringLiteral("2"));
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("6"));
    w.box("Rumstypsnr")->setText(QStringLiteral("x"));  // no room type: nothing moves
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("6"));
    w.box("Rumstypsnr")->setText(QStringLiteral("1"));
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("13"));
    EXPECT_FLOAT_EQ(lv.Lv_Load(1, 1, 1, 1, 1), 12.0f);  // not stored before OK
}

TEST(InternalGainsLoads, OkStoresTheLoadsAndCancelDropsThem)
{
    GainsWindow w;
    w.gains.Show();
    w.box("bvarde_0")->setText(QStringLiteral("12"));
    w.box("pvarde_3")->setText(QStringLiteral("2,5"));
    w.check("vbel_1")->setChecked(true);
    w.check("TWOZONE")->setChecked(true);
    w.click("OK_knapp");
    const ProjectLoads& lv = w.project.lv;
    EXPECT_FLOAT_EQ(lv.Lv_Load(1, 1, 1, 1, 1), 12.0f);
    EXPECT_FLOAT_EQ(lv.Lv_Load(1, 2, 2, 2, 1), 2.5f);
    EXPECT_EQ(lv.LI_Different_in_Year(1, 2, 1), 1);
    EXPECT_EQ(w.project.kr.USERDAY, 1);
    EXPECT_EQ(w.host.calculations.size(), 2);

    // Reopened, the window shows what was stored; Cancel leaves the project as it was.
    w.gains.Show();
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("12"));
    w.box("bvarde_0")->setText(QStringLiteral("40"));
    w.click("cancel_knapp");
    EXPECT_FLOAT_EQ(lv.Lv_Load(1, 1, 1, 1, 1), 12.0f);
    w.gains.Show();
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("12"));
}

// "<" and ">" copy what the boxes show: a value typed on the shown day type goes with the copy, and
// a copy onto the shown day type appears in its boxes and is what OK stores.
TEST(InternalGainsLoads, TheDayTypeCopiesTakeAndShowTheBoxesOnScreen)
{
    GainsWindow w;
    w.project.kr.USERDAY = 1;
    w.project.lv.Lv_Load(2, 1, 1, 1, 1) = 5.0f;  // weekend lighting, summer day
    w.gains.Show();
    w.click("WorkingDay_Weekend_0");
    w.box("bvarde_0")->setText(QStringLiteral("12"));  // typed on the working day, not stored yet
    w.click("WorkingDay_Weekend_3");                    // ">": working day onto the weekend
    w.click("WorkingDay_Weekend_1");
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("12"));
    w.box("bvarde_0")->setText(QStringLiteral("7"));   // typed on the weekend
    w.click("WorkingDay_Weekend_0");
    w.click("WorkingDay_Weekend_2");                    // "<" seen from the working day
    w.click("WorkingDay_Weekend_1");
    w.click("WorkingDay_Weekend_0");
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("7"));
    // A copy onto the day type shown refreshes its boxes at once; OK keeps it.
    w.click("WorkingDay_Weekend_1");
    w.box("bvarde_0")->setText(QStringLiteral("9"));
    w.click("WorkingDay_Weekend_0");
    w.click("WorkingDay_Weekend_2");
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("9"));
    w.click("OK_knapp");
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 1, 1, 1, 1), 9.0f);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(2, 1, 1, 1, 1), 9.0f);
}

// The day type shown colours the window's background and the year boxes of the three rows: light green
// for the working day, light orange for the weekend, light grey once the weekend is turned off.
TEST(InternalGainsDayTypes, TheDayTypeShownColoursTheYearBoxesToo)
{
    GainsWindow w;
    w.project.kr.USERDAY = 1;
    w.gains.Show();
    const auto coloured = [&](const char* name, const char* colour) {
        return w.gains.findChild<QWidget*>(QString::fromLatin1(name))->styleSheet().contains(QLatin1String(colour));
    };
    w.click("WorkingDay_Weekend_1");
    for (const char* name : {"ShapeBac", "vbel_0", "vbel_1", "vbel_2"})
        EXPECT_TRUE(coloured(name, "ffc080")) << name;
    w.click("WorkingDay_Weekend_0");
    for (const char* name : {"ShapeBac", "vbel_0", "vbel_1", "vbel_2"})
        EXPECT_TRUE(coloured(name, "c0ffc0")) << name;
    w.check("TWOZONE")->setChecked(false);
    for (const char* name : {"ShapeBac", "vbel_0", "vbel_1", "vbel_2"})
        EXPECT_TRUE(coloured(name, "c0c0c0")) << name;
}

TEST(InternalGainsDayTypes, TurningTheWeekendOffShowsTheWorkingDayAndClearsTheWeekendOnOk)
{
    GainsWindow w;
    w.project.kr.USERDAY = 1;
    w.project.lv.Ll_Max_rumstyper = 1;
    w.project.lv.Lv_Load(1, 1, 1, 1, 1) = 8.0f;  // working-day lighting, summer day
    w.project.lv.Lv_Load(2, 1, 1, 1, 1) = 5.0f;  // weekend lighting, summer day
    w.project.lv.Lv_Load(2, 3, 2, 2, 1) = 3.0f;  // weekend machines, winter night
    w.GS.LShema(w.prompt, w.texts, 2, 2, 1, 1);  // a weekend persons schedule
    w.gains.Show();
    w.click("WorkingDay_Weekend_1");
    ASSERT_EQ(w.gains.dayTypeShown(), 2);
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("5"));
    w.check("TWOZONE")->setChecked(false);
    // The weekend shown is stored and the working day comes back before the weekend is cleared.
    EXPECT_EQ(w.gains.dayTypeShown(), 1);
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("8"));
    EXPECT_TRUE(w.gains.findChild<QPushButton*>(QStringLiteral("WorkingDay_Weekend_1"))->isHidden());
    EXPECT_EQ(w.gains.WorkingShemaGrupp().ExistShema(2, 2, 1, 1), 0);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(2, 1, 1, 1, 1), 5.0f);  // the project keeps it until OK
    w.click("OK_knapp");
    EXPECT_EQ(w.project.kr.USERDAY, 0);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 1, 1, 1, 1), 8.0f);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(2, 1, 1, 1, 1), 0.0f);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(2, 3, 2, 2, 1), 0.0f);
    EXPECT_EQ(w.GS.ExistShema(2, 2, 1, 1), 0);
}

// Persons given as a number are kept as kind 5, and kind 2 holds the persons' load the calculation makes
// of them, the heat of one person times the number over the floor: 80 W x 25 / 600 m² = 3.333 W/m², and
// 0.8333 W/m² on 2400 m², which the printout and the export then show.
TEST(InternalGainsLoads, PersonsGivenAsANumberAreKindFiveAndTheirLoadKindTwo)
{
    for (float floor : {600.0f, 2400.0f}) {
        SCOPED_TRACE(floor);
        GainsWindow w;
        ProjectLoads& lv = w.project.lv;
        w.project.building.Kr_Totalyta = floor;
        lv.Lv_diff_area(1) = 100;
        w.project.kr.Lv_PersonVärmeValue = 80;
        lv.Lv_Load(1, 2, 1, 1, 1) = 7.0f;   // W/m², not shown while persons are counted
        lv.Lv_Load(1, 5, 1, 1, 1) = 20.0f;  // persons
        w.project.kr.Lv_PersonAntal = 1;
        w.gains.Show();
        EXPECT_TRUE(w.check("vbel_4")->isChecked());
        EXPECT_EQ(w.box("pvarde_0")->text(), QStringLiteral("20"));
        w.box("pvarde_0")->setText(QStringLiteral("25"));
        w.click("OK_knapp");
        EXPECT_FLOAT_EQ(lv.Lv_Load(1, 5, 1, 1, 1), 25.0f);
        EXPECT_NEAR(lv.Lv_Load(1, 2, 1, 1, 1), 80.0 * 25 / floor, 1e-5);
        EXPECT_EQ(w.project.kr.Lv_PersonAntal, 1);
    }
}

TEST(InternalGainsLoads, ARefusedLoadNamesTheBoxAndStoresNothing)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    GainsWindow w;
    User gains{w.prompt, swedish.texts(), w.host, w.GS, w.editor, w.project};
    w.project.lv.Lv_Load(1, 1, 1, 1, 1) = 9.0f;
    gains.Show();
    auto* box = gains.findChild<QLineEdit*>(QStringLiteral("bvarde_0"));
    for (const char* bad : {"-1e308", "1e400", "abc", "-1", ""}) {
        w.prompt.clear();
        box->setText(QString::fromLatin1(bad));
        gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
        ASSERT_EQ(w.prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(w.prompt.messages().front().contains(QStringLiteral("Belysning Sommar Dag"))) << bad;
        EXPECT_TRUE(gains.isVisible());
        EXPECT_EQ(box->text(), QStringLiteral("9"));
        EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 1, 1, 1, 1), 9.0f);
        EXPECT_TRUE(w.host.calculations.isEmpty());
    }
    // A number too large to hold, typed into the boxes whose change handlers read it as it comes,
    // stops nothing: the share, the heat of a person and a coincidence factor.
    gains.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    for (const char* name : {"Aktyta", "LPersonVärmeVal", "bsvarde_0", "KYvalueEl_0"}) {
        w.prompt.clear();
        gains.findChild<QLineEdit*>(QString::fromUtf8(name))->setText(QStringLiteral("1e400"));
        gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
        EXPECT_TRUE(gains.isVisible()) << name;
        EXPECT_EQ(w.prompt.messages().size(), 1) << name;
        EXPECT_TRUE(w.host.calculations.isEmpty()) << name;
        gains.findChild<QLineEdit*>(QString::fromUtf8(name))->setText(QStringLiteral("1"));
    }
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 1, 1, 1, 1), 9.0f);
}

TEST(InternalGainsWindow, ShowsOneLanguageAndFitsASmallScreen)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        GainsWindow w;
        User gains{w.prompt, language.texts(), w.host, w.GS, w.editor, w.project};
        gains.Show();
        testing::SaveScreenshot(gains, QStringLiteral("internal_gains_") + QString::fromLatin1(file).left(2));
        const QStringList unbound = testing::UnboundTexts(gains, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_EQ(gains.windowTitle(), language.texts().Strings(3066));
        // The column headings and units stand over and beside the boxes.
        EXPECT_EQ(gains.findChild<QLabel*>(QStringLiteral("textvbel_2"))->text(), language.texts().Strings(3130));
        EXPECT_EQ(gains.findChild<QLabel*>(QStringLiteral("tex_1"))->text(), language.texts().Strings(1023));
        EXPECT_EQ(gains.findChild<QLabel*>(QStringLiteral("wa_0"))->text(), QStringLiteral("[W/m²]"));
        // Persons given as a count say what they count.
        gains.findChild<QCheckBox*>(QStringLiteral("vbel_4"))->setChecked(true);
        if (QString::fromLatin1(file) == QStringLiteral("Svenska.cod")) {
            EXPECT_EQ(gains.findChild<QLabel*>(QStringLiteral("wa_1"))->text(), QStringLiteral("[antal personer per zon]"));
        }
        gains.findChild<QCheckBox*>(QStringLiteral("vbel_4"))->setChecked(false);
        EXPECT_LE(gains.minimumSizeHint().width(), 1366) << file;
        EXPECT_LE(gains.minimumSizeHint().height(), 700) << file;
    }
}

// A change of language while the window is open reaches the texts it composes or sets itself: the row
// heading of tied coincidence factors, the tooltips of the schedule buttons, the means printed on a
// schedule's curve and the lines of the schedule list.
TEST(InternalGainsWindow, TheTextsItSetsItselfFollowAChangeOfLanguage)
{
    testing::ShippedLanguage language(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(language.loaded());
    GainsWindow w;
    w.project.kr.Kr_Ene_Eff = 1;
    w.project.kr.Kr_A_Sam = 1;
    ASSERT_TRUE(w.GS.LShema(w.prompt, language.texts(), 1, 1, 1, 1));
    User gains{w.prompt, language.texts(), w.host, w.GS, w.editor, w.project};
    gains.Show();
    gains.findChild<QPushButton*>(QStringLiteral("Special"))->click();
    gains.findChild<QPushButton*>(QStringLiteral("DelAllSc_1"))->click();
    auto* list = gains.findChild<QListWidget*>(QStringLiteral("Infolist"));
    ASSERT_EQ(list->count(), 1);
    auto* heading = gains.findChild<QLabel*>(QStringLiteral("sam_0"));
    ASSERT_EQ(heading->text(), language.texts().Strings(3139));

    QStringList former;
    for (int n = Language::FirstText; n <= Language::LastText; ++n)
        former << language.texts().Strings(n);
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(english), 2);
    FollowLanguageInWindows(gains, language.texts(), former);

    EXPECT_EQ(heading->text(), QStringLiteral("Coincidence"));
    EXPECT_EQ(gains.findChild<QPushButton*>(QStringLiteral("tid_0"))->toolTip(), QStringLiteral("Use and edit the schedule"));
    const QStringList printed = gains.findChild<SchedulePictureWidget*>(QStringLiteral("SheduleCurve_0"))->texts();
    EXPECT_TRUE(printed.contains(QStringLiteral("Day ") + Format(1.0, QStringLiteral("0.00")))) << printed.join(u'|').toStdString();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Room=1 Season=1 Kind=1 Holiday/Workday=1 Index=1"));
    // The loads shown are not touched by the change.
    EXPECT_FLOAT_EQ(gains.workingCopy().Lvt_Load(1, 1, 1, 1, 1), 1);
}

TEST(InternalGainsWindow, TheScheduleListSpeaksTheWindowsLanguage)
{
    for (const auto& [file, line] : {std::pair{"Svenska.cod", "Rum=1 Årstid=2 Typ=3 Helg/Vardag=2 Index=1"},
                                     std::pair{"English.cod", "Room=1 Season=2 Kind=3 Holiday/Workday=2 Index=1"}}) {
        testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        GainsWindow w;
        ASSERT_TRUE(w.GS.setLShema(w.prompt, language.texts(), 2, 3, 2, 1, std::make_shared<Shema>()));
        User gains{w.prompt, language.texts(), w.host, w.GS, w.editor, w.project};
        gains.Show();
        gains.findChild<QPushButton*>(QStringLiteral("Special"))->click();
        gains.findChild<QPushButton*>(QStringLiteral("DelAllSc_1"))->click();
        auto* list = gains.findChild<QListWidget*>(QStringLiteral("Infolist"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 1) << file;
        EXPECT_EQ(list->item(0)->text(), QString::fromUtf8(line)) << file;
    }
}

// A value put in from outside lands in the box of its day type, season, day part and room type, and
// goes into the project with the window's OK.
TEST(InternalGainsPutLoad, TurnsToTheDayTypeAndRoomTypeFirst)
{
    GainsWindow w;
    w.project.kr.USERDAY = 1;
    w.project.lv.Ll_Max_rumstyper = 3;
    w.gains.Show();
    w.box("pvarde_0")->setText(QStringLiteral("3"));  // weekday, room 1
    w.gains.PutLoad(2, 2, 1, 1, 3, QStringLiteral("7,5"));  // weekend, day, summer, room type 3
    EXPECT_EQ(w.gains.TimeZone_, 2);
    EXPECT_EQ(w.gains.Rumstypsnr(), QStringLiteral("3"));
    EXPECT_EQ(w.box("pvarde_0")->text(), QStringLiteral("7,5"));
    // A kind without winter values of its own has them follow the summer ones.
    EXPECT_EQ(w.box("pvarde_2")->text(), QStringLiteral("7,5"));
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(2, 2, 1, 1, 3), 0);
    w.click("OK_knapp");
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(2, 2, 1, 1, 3), 7.5f);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(2, 2, 1, 2, 3), 7.5f);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 2, 1, 1, 1), 3);  // the box typed before the turn is kept
}

// The office of three room types that the checks below work on.
struct ThreeRooms : GainsWindow {
    ThreeRooms()
    {
        ProjectLoads& lv = project.lv;
        lv.Ll_Max_rumstyper = 3;
        lv.Lv_diff_area(1) = 50;
        lv.Lv_diff_area(2) = 30;
        lv.Lv_diff_area(3) = 20;
        project.building.Kr_Totalyta = 600;
        lv.Lv_SamEne.fill(1.0f);
        lv.Lv_SamEff.fill(1.0f);
        for (int I = 1; I <= 3; ++I)
            for (int p = 1; p <= 2; ++p)
                for (int s = 1; s <= 2; ++s)
                    lv.Lv_Load(1, 1, p, s, I) = 10;
    }
    QScrollBar* scroll() { return gains.findChild<QScrollBar*>(QStringLiteral("VScroll1")); }
};

TEST(InternalGainsRoomTypes, TheScrollBarHasRoomTypeOneAtTheBottom)
{
    // The highest room type stands at the top; the arrow at the top goes up to the next room type.
    ThreeRooms w;
    w.gains.Show();
    QScrollBar* bar = w.scroll();
    auto handle = [&](int room) {
        bar->setValue(room);
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    };
    // Drawn tall enough for the handle to travel.
    const int height = bar->height();
    bar->setFixedHeight(200);
    bar->resize(bar->width(), 200);
    EXPECT_GT(handle(1).top(), handle(3).top());
    bar->setFixedHeight(height);
    bar->resize(bar->width(), height);
    bar->setValue(1);
    auto clickAt = [&](double y) {
        const QPointF at(bar->width() / 2.0, y);
        QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(bar, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, {}, {});
        QApplication::sendEvent(bar, &release);
    };
    clickAt(2.0);
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(w.gains.Rumstypsnr(), QStringLiteral("2"));
    clickAt(2.0);
    EXPECT_EQ(bar->value(), 3);
    clickAt(bar->height() - 2.0);  // the lower arrow goes back down
    EXPECT_EQ(bar->value(), 2);
}

TEST(InternalGainsOk, OkWithoutAChangeCalculatesTwiceWithoutStamping)
{
    // OK always ends in two calculations in a row, the second's result taken up by the results window;
    // only a change stamps the project and names the window as the calculations' origin.
    // Each opening: what is typed into the lighting box (nothing: no change), the button that ends
    // it, and the calculations, result selections and stamps counted after it.
    struct Step {
        const char* typed;
        const char* button;
        int calculations, selections, stamps;
    };
    ThreeRooms w;
    for (const Step step : {Step{nullptr, "OK_knapp", 2, 1, 0}, Step{"11", "OK_knapp", 4, 2, 1},
                            Step{"12", "cancel_knapp", 4, 2, 1}}) {
        w.gains.Show();
        if (step.typed)
            w.box("bvarde_0")->setText(QLatin1String(step.typed));
        else {
            w.scroll()->setValue(2);
            w.scroll()->setValue(1);
        }
        w.click(step.button);
        EXPECT_FALSE(w.gains.isVisible());
        EXPECT_EQ(w.host.calculations.size(), step.calculations) << step.button;
        EXPECT_EQ(w.host.selections, step.selections) << step.button;
        EXPECT_EQ(w.host.stamps, step.stamps) << step.button;
    }
    EXPECT_EQ(w.host.calculations, (QStringList{QString(), QString(), QStringLiteral("Intern värmegenerering"),
                                                QStringLiteral("Intern värmegenerering")}));
}

TEST(InternalGainsWindow, OpensOverTheMainWindowWithTheRowsInTheGainsDiagramColours)
{
    // The frames of lighting, persons and machines are shades of the diagram colours of these gains
    // (Windows colour values: 255 red, 0xFF0000 blue, 0x00FF00 green), read at each opening.
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    Host host;
    ShemaGrupp GS;
    GS.Initialize();
    PowerSche editor(prompt, texts, host);
    ProjectModel project;
    std::array<std::int32_t, 3> colours{255, 0xFF0000, 0x00FF00};
    InternalGainsWindows windows({prompt, texts, host, GS, [&]() -> PowerSche& { return editor; }, project, nullptr, {},
                                  [&](int kind) { return colours[static_cast<std::size_t>(kind)]; }});
    QMainWindow main;
    WindowOpeners openers;
    registerInternalGainsWindows(openers, windows);
    openers.connectMenus(main);
    main.menuBar()->findChild<QAction*>(QStringLiteral("MNUBuilding_user"))->trigger();
    User& gains = windows.user();
    ASSERT_TRUE(gains.isVisible());
    EXPECT_TRUE(host.centred.contains(&gains));
    EXPECT_TRUE(host.sizes.contains(QSize(667, 463)));
    const char* const borders[] = {"#ffaaaa", "#aaaaff", "#aaffaa"};
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(gains.findChild<QFrame*>(QStringLiteral("Shape2_%1").arg(k))->styleSheet().contains(
            QLatin1String(borders[k])))
            << k;
    gains.findChild<QPushButton*>(QStringLiteral("cancel_knapp"))->click();
    colours[0] = 0x00FFFF;  // yellow
    main.menuBar()->findChild<QAction*>(QStringLiteral("MNUBuilding_user"))->trigger();
    EXPECT_TRUE(gains.findChild<QFrame*>(QStringLiteral("Shape2_0"))->styleSheet().contains(QLatin1String("#ffffaa")));
    gains.findChild<QPushButton*>(QStringLiteral("cancel_knapp"))->click();
}

TEST(InternalGainsCoincidence, OpeningWithTiedFactorsThatDifferAsksWhetherToTieThem)
{
    // The project says "Energi = Effekt" but a power factor differs from its energy factor: the opening
    // asks; no keeps the power factors on show, yes makes them the energy factors.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        GainsWindow w;
        w.project.kr.Kr_Ene_Eff = 1;
        w.project.lv.Lv_SamEne(1, 1, 1, 1, 1) = 0.8f;
        w.project.lv.Lv_SamEff(1, 1, 1, 1, 1) = 0.9f;
        w.prompt.answer(answer);
        w.gains.Show();
        EXPECT_TRUE(w.prompt.showed(QStringLiteral("<3138>")));
        EXPECT_TRUE(w.check("Ene_Eff")->isChecked());
        EXPECT_EQ(w.box("bsevarde_0")->isVisible(), answer == Answer::No);
        EXPECT_EQ(w.box("bsevarde_0")->text(), answer == Answer::No ? kr7::testing::InLocale("0.9") : kr7::testing::InLocale("0.8"));
        EXPECT_EQ(w.gains.TimeZone(), 0);  // one day type
        w.click("cancel_knapp");
    }
    // Factors that agree are tied without a question.
    GainsWindow w;
    w.project.kr.Kr_Ene_Eff = 1;
    w.gains.Show();
    EXPECT_TRUE(w.prompt.messages().isEmpty());
    EXPECT_FALSE(w.box("bsevarde_0")->isVisible());
}

TEST(InternalGainsShares, SquareMetresAreWholeSquareMetresOfTheFloorArea)
{
    // 33.3 % of the floor shows as whole square metres, rounded down; the share stays in percent.
    struct Case {
        float floor;
        const char* shown;
    };
    for (const Case c : {Case{600, "199"}, Case{2400, "799"}}) {
        ThreeRooms w;
        w.project.building.Kr_Totalyta = c.floor;
        w.project.lv.Lv_diff_area(2) = 33.3f;
        w.gains.Show();
        w.scroll()->setValue(2);
        w.gains.findChild<QRadioButton*>(QStringLiteral("meas_1"))->setChecked(true);
        EXPECT_EQ(w.box("Aktyta")->text(), QLatin1String(c.shown)) << c.floor;
        EXPECT_EQ(w.gains.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("<3157>"));
        w.gains.findChild<QRadioButton*>(QStringLiteral("meas_0"))->setChecked(true);
        EXPECT_EQ(w.box("Aktyta")->text(), kr7::testing::InLocale("33.3")) << c.floor;
        EXPECT_EQ(w.gains.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("<3158>"));
        EXPECT_FLOAT_EQ(w.gains.Get_Lvt_diff_area(2), 33.3f);
    }
}

// The bar of the shares shows the room type's part of their sum: the second of 50, 30 and 20 covers
// three tenths; with every share 0 there is no bar, while the unit options stay.
TEST(InternalGainsShares, TheBarShowsTheRoomTypesPartOfTheShares)
{
    ThreeRooms w;
    w.gains.Show();
    w.scroll()->setValue(2);
    auto* bar = w.gains.findChild<QProgressBar*>(QStringLiteral("HAndelvalue"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_DOUBLE_EQ(double(bar->value() - bar->minimum()) / (bar->maximum() - bar->minimum()), 0.3);
    for (int room : {3, 2, 1}) {
        w.scroll()->setValue(room);
        w.box("Aktyta")->setText(QStringLiteral("0"));
    }
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(w.gains.findChild<QRadioButton*>(QStringLiteral("meas_1"))->isVisible());
}

// A summer box of a kind with one set of values for the year writes its winter box, by its kind's own
// "Varierande under året"; an energy coincidence box with "Energi = Effekt" writes its power box, and that
// one its winter box in turn; a winter box or a power box writes nothing else.
TEST(InternalGainsLoads, TheWinterAndPowerBoxesFollowAsTheyShould)
{
    GainsWindow w;
    w.project.kr.Kr_A_Sam = 1;
    w.project.kr.Kr_Ene_Eff = 1;
    w.project.lv.LI_Different_in_Year(1, 1, 1) = 1;  // lighting varies, machines do not
    w.gains.Show();
    w.box("bsvarde_0")->setText(QStringLiteral("1"));
    w.box("msvarde_0")->setText(QStringLiteral("0.5"));
    EXPECT_EQ(w.box("msvarde_2")->text(), QStringLiteral("0.5"));
    EXPECT_EQ(w.box("msevarde_0")->text(), QStringLiteral("0.5"));
    EXPECT_EQ(w.box("msevarde_2")->text(), QStringLiteral("0.5"));
    w.box("mvarde_0")->setText(QStringLiteral("5"));
    EXPECT_EQ(w.box("mvarde_2")->text(), QStringLiteral("5"));
    w.box("bvarde_0")->setText(QStringLiteral("6"));
    EXPECT_EQ(w.box("bvarde_2")->text(), QStringLiteral("0"));
    w.box("bvarde_2")->setText(QStringLiteral("7"));
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("6"));
    // Untied, a power box is its own.
    w.check("Ene_Eff")->setChecked(false);
    const QString energyNight = w.box("msvarde_1")->text();
    w.box("msevarde_1")->setText(QStringLiteral("0.7"));
    EXPECT_EQ(w.box("msvarde_1")->text(), energyNight);
    EXPECT_EQ(w.box("msevarde_3")->text(), QStringLiteral("0.7"));
}

// The window holds at most 99 room types: with 98 "Lägg till" adds the 99th, with 99 it does nothing.
TEST(InternalGainsRoomTypes, NinetyNineRoomTypesAreTheMost)
{
    GainsWindow w;
    w.project.lv.Ll_Max_rumstyper = 98;
    w.gains.Show();
    w.click("New_rt_0");
    EXPECT_EQ(w.gains.Get_Llt_Max_rumstyper(), 99);
    EXPECT_EQ(w.box("Rumstypsnr")->text(), QStringLiteral("99"));
    w.click("New_rt_0");
    EXPECT_EQ(w.gains.Get_Llt_Max_rumstyper(), 99);
    w.click("OK_knapp");
    EXPECT_FLOAT_EQ(w.project.lv.Ll_Max_rumstyper, 99);
}

// Leaving a load box, an energy coincidence box or a temperature box shows the number it holds in the
// user's form: "1.5" and "1,5" both show as one and a half with the locale's decimal sign, " 2 " as "2";
// a power coincidence box keeps what was typed.
TEST(InternalGainsLoads, LeavingABoxShowsTheNumberItHolds)
{
    GainsWindow w;
    w.project.kr.Kr_Ene_Eff = 0;
    w.gains.Show();
    w.check("heaton")->click();
    const auto leave = [&](const char* name, const char* typed) {
        QLineEdit* box = w.box(name);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(box, &in);
        box->setText(QString::fromLatin1(typed));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
        return box->text();
    };
    for (const char* name : {"bvarde_0", "psvarde_1", "tvarde_0"}) {
        EXPECT_EQ(leave(name, "1.5"), kr7::testing::InLocale("1.5")) << name;
        EXPECT_EQ(leave(name, "1,5"), kr7::testing::InLocale("1.5")) << name;
        EXPECT_EQ(leave(name, " 2 "), QStringLiteral("2")) << name;
    }
    EXPECT_EQ(leave("msevarde_1", " 2 "), QStringLiteral(" 2 "));
    EXPECT_TRUE(w.prompt.messages().isEmpty()) << w.prompt.messages().join(u'|').toStdString();
    // The winter box of a load with one set a year follows the number shown.
    EXPECT_EQ(w.box("bvarde_2")->text(), QStringLiteral("2"));
}

TEST(InternalGainsOk, GoingBackFromAQuestionLeavesTheProjectAsItWas)
{
    // Summer lighting above winter lighting is asked about in the question window "JA", "NEJ (Återgå)",
    // "Ingen mer kontroll !": NEJ (as a closed question window) goes back to the window with nothing
    // stored, JA goes on and the third button skips the remaining checks.
    for (Answer answer : {Answer::No, Answer::Yes, Answer::Cancel}) {
        ThreeRooms w;
        w.project.lv.LI_Different_in_Year(1, 1, 2) = 1;
        w.project.kr.USERDAY = 0;
        w.gains.Show();
        w.scroll()->setValue(2);
        ASSERT_TRUE(w.check("vbel_0")->isChecked());
        w.box("bvarde_0")->setText(QStringLiteral("25"));
        w.check("TWOZONE")->setChecked(true);
        w.prompt.answer(answer);
        if (answer == Answer::Yes)
            w.prompt.answer(Answer::Yes);  // the difference of more than 10 W/m²
        w.click("OK_knapp");
        EXPECT_TRUE(w.prompt.showed(QStringLiteral("<3159>2!"))) << int(answer);
        const auto asked = std::find_if(w.prompt.shown().begin(), w.prompt.shown().end(),
                                        [](const auto& s) { return s.text.startsWith(QStringLiteral("<3159>")); });
        ASSERT_NE(asked, w.prompt.shown().end());
        EXPECT_EQ(asked->choices, (QStringList{QStringLiteral("<2069>"), QStringLiteral("<2068>"), QStringLiteral("<2067>")}));
        if (answer == Answer::No) {
            EXPECT_TRUE(w.gains.isVisible());
            EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 1, 1, 1, 2), 10);
            EXPECT_EQ(w.project.kr.USERDAY, 0);
            EXPECT_TRUE(w.host.calculations.isEmpty());
        } else {
            EXPECT_FALSE(w.gains.isVisible());
            EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 1, 1, 1, 2), 25);
            EXPECT_EQ(w.project.kr.USERDAY, 1);
            EXPECT_EQ(w.host.calculations.size(), 2);
        }
        EXPECT_EQ(w.prompt.unused(), 0u);
    }
}

TEST(InternalGainsOk, SharesAboveAHundredAreAskedAbout)
{
    ThreeRooms w;
    w.gains.Show();
    w.scroll()->setValue(3);
    w.box("Aktyta")->setText(QStringLiteral("40"));
    w.prompt.answer(Answer::No);
    w.click("OK_knapp");
    EXPECT_TRUE(w.prompt.showed(QStringLiteral("<3163>120<3164>600m²)")));
    EXPECT_TRUE(w.gains.isVisible());
    EXPECT_FLOAT_EQ(w.project.lv.Lv_diff_area(3), 20);
    w.prompt.answer(Answer::Yes);
    w.click("OK_knapp");
    EXPECT_FLOAT_EQ(w.project.lv.Lv_diff_area(3), 40);
}

TEST(InternalGainsOk, AShareQuestionClosedWithoutAButtonActsOnTheAnswerLeftStanding)
{
    // The share question shows "Skala om andelarna" disabled. Closed from its title bar it answers as the
    // lighting question of the OK before was answered: NEJ goes back, JA keeps the 120 %, and "Ingen mer
    // kontroll !" rescales them: room type 1 keeps 50, the others shrink by 1 - 20/70 and the last takes
    // up the rounding (30 x 5/7 = 21.43, 40 x 5/7 = 28.57, sum 100).
    struct Case {
        Answer before;
        bool stored;
        float shares[3];
    };
    const Case cases[] = {
        {Answer::No, false, {50, 30, 20}},
        {Answer::Yes, true, {50, 30, 40}},
        {Answer::Cancel, true, {50, 30.0f * 5 / 7, 100 - 50 - 30.0f * 5 / 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.before));
        ThreeRooms w;
        w.project.lv.LI_Different_in_Year(1, 1, 2) = 1;
        w.gains.Show();
        w.scroll()->setValue(2);
        w.box("bvarde_0")->setText(QStringLiteral("25"));
        w.prompt.answer(c.before);
        if (c.before == Answer::Yes)
            w.prompt.answer(Answer::Yes);  // the difference of more than 10 W/m²
        w.click("OK_knapp");
        if (!w.gains.isVisible())
            w.gains.Show();
        w.scroll()->setValue(2);
        w.box("bvarde_0")->setText(QStringLiteral("10"));
        w.scroll()->setValue(3);
        w.box("Aktyta")->setText(QStringLiteral("40"));
        w.prompt.closeBox();
        w.click("OK_knapp");
        const auto asked = std::find_if(w.prompt.shown().begin(), w.prompt.shown().end(),
                                        [](const auto& s) { return s.text.startsWith(QStringLiteral("<3163>120")); });
        ASSERT_NE(asked, w.prompt.shown().end());
        EXPECT_EQ(asked->choices, (QStringList{QStringLiteral("<2069>"), QStringLiteral("<2068>"), QStringLiteral("<3165>")}));
        EXPECT_EQ(asked->disabledChoice, 2);
        EXPECT_EQ(w.gains.isVisible(), !c.stored);
        for (int I = 1; I <= 3; ++I)
            EXPECT_NEAR(w.project.lv.Lv_diff_area(I), c.shares[I - 1], 1e-4) << I;
        EXPECT_EQ(w.prompt.unused(), 0u);
    }
}

TEST(InternalGainsShares, SquareMetresAreTypedAndTheShareKeptInPercent)
{
    ThreeRooms w;
    w.gains.Show();
    w.gains.findChild<QRadioButton*>(QStringLiteral("meas_1"))->setChecked(true);
    EXPECT_EQ(w.box("Aktyta")->text(), QStringLiteral("300"));
    w.scroll()->setValue(2);
    w.box("Aktyta")->setText(QStringLiteral("150"));
    EXPECT_FLOAT_EQ(w.gains.Get_Lvt_diff_area(2), 25);
    w.scroll()->setValue(1);
    w.scroll()->setValue(2);
    EXPECT_EQ(w.box("Aktyta")->text(), QStringLiteral("150"));
    // A share of 33.3 % shows whole square metres, and showing it does not change the share.
    w.box("Aktyta")->setText(kr7::testing::InLocale("199.8"));
    w.scroll()->setValue(1);
    w.scroll()->setValue(2);
    EXPECT_EQ(w.box("Aktyta")->text(), QStringLiteral("199"));
    EXPECT_FLOAT_EQ(w.gains.Get_Lvt_diff_area(2), 33.3f);
    w.prompt.answer(Answer::Yes);
    w.click("OK_knapp");
    EXPECT_TRUE(w.prompt.showed(kr7::testing::InLocale("<3163>103.3<3164>")));
    EXPECT_EQ(w.project.lv.Ll_diff_area_m2, -1);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_diff_area(2), 33.3f);
}

// The boxes take what a building can have, the ranges a run checks the project against: a load of up to
// 1000 W/m², and while persons are counted up to 100 000 of them in a room type.
// A load, a count of persons or a cabinet's power may be as large as a Single holds; only a negative one
// is refused.
TEST(InternalGainsLoads, TheLoadBoxesTakeAnyLoadButANegativeOne)
{
    struct Case {
        const char* box;
        bool counted;
        const char* typed;
        bool taken;
    };
    const Case cases[] = {
        {"bvarde_0", false, "1000", true},     {"bvarde_0", false, "1001", true},   {"bvarde_0", false, "1e6", true},
        {"bvarde_0", false, "-1", false},      {"pvarde_0", false, "1001", true},   {"pvarde_0", true, "5000", true},
        {"pvarde_0", true, "100000", true},    {"pvarde_0", true, "100001", true},  {"pvarde_0", true, "-1", false},
        {"KYvalueEl_0", false, "1001", true},  {"KYvalueEl_0", false, "-1", false}, {"bsvarde_0", false, "25", true},
        {"bsvarde_0", false, "-0.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        GainsWindow w;
        w.project.kr.Lv_PersonAntal = c.counted ? 1 : 0;
        w.gains.Show();
        if (std::string(c.box) == "KYvalueEl_0")
            w.click("Command1");
        w.box(c.box)->setText(QString::fromLatin1(c.typed));
        w.click("OK_knapp");
        EXPECT_EQ(w.gains.isVisible(), !c.taken) << w.prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(w.prompt.messages().size(), c.taken ? 0 : 1) << w.prompt.messages().join(u'|').toStdString();
    }
}

// A person's heat is any above 0 (a count of persons is worked out by dividing by it); none is refused.
TEST(InternalGainsPersons, AnyPersonHeatAbove0IsStored)
{
    GainsWindow w;
    w.gains.Show();
    // The heat per person is shown while persons are given as a count.
    w.check("vbel_4")->click();
    kr7::testing::ExpectTypedValues(w.gains, w.prompt,
                                    {{"LPersonVärmeVal", 0, false}, {"LPersonVärmeVal", 0.5, true}, {"LPersonVärmeVal", 20000, true}});
    w.click("OK_knapp");
    EXPECT_TRUE(w.prompt.messages().isEmpty()) << w.prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(w.project.kr.Lv_PersonVärmeValue, 20000.0f);
}

TEST(InternalGainsPersons, CheckingTheCountTurnsWattsIntoPersonsAndBack)
{
    // 10 W/m² of 80 W persons: 10 x 600 / 80 = 75 persons on 600 m², 10 x 2400 / 80 = 300 on 2400 m².
    struct Case {
        float floor;
        const char* persons;
    };
    for (const Case c : {Case{2400, "300"}, Case{600, "75"}}) {
        GainsWindow w;
        w.project.building.Kr_Totalyta = c.floor;
        w.project.lv.Ll_Max_rumstyper = 1;
        w.project.kr.Lv_PersonVärmeValue = 80;
        for (int p = 1; p <= 2; ++p)
            for (int s = 1; s <= 2; ++s)
                w.project.lv.Lv_Load(1, 2, p, s, 1) = 10;
        w.gains.Show();
        QCheckBox* count = w.check("vbel_4");
        count->click();
        EXPECT_EQ(w.box("pvarde_0")->text(), kr7::testing::InLocale(c.persons)) << c.floor;
        EXPECT_EQ(w.box("pvarde_1")->text(), QLatin1String(c.persons)) << c.floor;
        count->click();
        EXPECT_EQ(w.box("pvarde_0")->text(), QStringLiteral("10")) << c.floor;
        if (c.floor != 600)
            continue;
        // No heat per person: refused, the count could not be turned back.
        count->click();
        w.box("LPersonVärmeVal")->setText(QStringLiteral("0"));
        w.click("OK_knapp");
        EXPECT_TRUE(w.gains.isVisible());
        EXPECT_EQ(w.prompt.messages().size(), 1);
    }
}

TEST(InternalGainsPersons, TheCountOfARoomTypeNotShownFollowsItsShareOfTheFloor)
{
    // Two room types of 50 % each; room type 2 holds 10 W/m² of 80 W persons: 10 x 300 / 80 = 37.5
    // persons on 600 m², 10 x 1200 / 80 = 150 on 2400 m². OK stores the count as the persons count.
    struct Case {
        float floor;
        const char* persons;
        float stored;
    };
    for (const Case c : {Case{600, "37.5", 37.5f}, Case{2400, "150", 150.0f}}) {
        GainsWindow w;
        ProjectLoads& lv = w.project.lv;
        w.project.building.Kr_Totalyta = c.floor;
        lv.Ll_Max_rumstyper = 2;
        lv.Lv_diff_area(1) = 50;
        lv.Lv_diff_area(2) = 50;
        w.project.kr.Lv_PersonVärmeValue = 80;
        for (int p = 1; p <= 2; ++p)
            for (int s = 1; s <= 2; ++s)
                lv.Lv_Load(1, 2, p, s, 2) = 10;
        w.gains.Show();
        w.check("vbel_4")->click();
        w.gains.findChild<QScrollBar*>(QStringLiteral("VScroll1"))->setValue(2);
        EXPECT_EQ(w.box("pvarde_0")->text(), kr7::testing::InLocale(c.persons)) << c.floor;
        w.click("OK_knapp");
        EXPECT_EQ(w.project.kr.Lv_PersonAntal, 1);
        EXPECT_FLOAT_EQ(lv.Lv_Load(1, 5, 1, 1, 2), c.stored) << c.floor;
    }
}

// A room type without floor holds no persons: turned into a count its 10 W/m² become 0 persons (10 x 0
// / 80), as the boxes of a room type shown do; turned back, a room type without floor keeps its value.
TEST(InternalGainsPersons, ARoomTypeWithoutFloorCountsNoPersons)
{
    GainsWindow w;
    ProjectLoads& lv = w.project.lv;
    w.project.building.Kr_Totalyta = 600;
    lv.Ll_Max_rumstyper = 3;
    lv.Lv_diff_area(1) = 50;
    lv.Lv_diff_area(2) = 50;
    lv.Lv_diff_area(3) = 0;
    w.project.kr.Lv_PersonVärmeValue = 80;
    for (int p = 1; p <= 2; ++p)
        for (int s = 1; s <= 2; ++s) {
            lv.Lv_Load(1, 2, p, s, 2) = 10;
            lv.Lv_Load(1, 2, p, s, 3) = 10;
        }
    w.gains.Show();
    w.check("vbel_4")->click();
    EXPECT_FLOAT_EQ(w.gains.workingCopy().Lvt_Load(1, 2, 1, 1, 2), 37.5f);
    EXPECT_FLOAT_EQ(w.gains.workingCopy().Lvt_Load(1, 2, 1, 1, 3), 0.0f);
    EXPECT_FLOAT_EQ(w.gains.workingCopy().Lvt_Load(1, 2, 2, 2, 3), 0.0f);
    // Shown, the room type's boxes say the same.
    w.gains.findChild<QScrollBar*>(QStringLiteral("VScroll1"))->setValue(3);
    EXPECT_EQ(w.box("pvarde_0")->text(), QStringLiteral("0"));
    w.gains.findChild<QScrollBar*>(QStringLiteral("VScroll1"))->setValue(2);
    w.check("vbel_4")->click();
    EXPECT_FLOAT_EQ(w.gains.workingCopy().Lvt_Load(1, 2, 1, 1, 3), 0.0f);
    EXPECT_FLOAT_EQ(w.gains.workingCopy().Lvt_Load(1, 2, 1, 1, 2), 10.0f);
}

// The schedule buttons open the editor for the room type shown, whatever the room-type box holds while
// the user types in it; a text that is no room type of the window is refused with a message when the box
// is left, and the box shows the room type shown again. A number past the room types (200) stopped the
// schedule button with a subscript error.
TEST(InternalGainsRoomTypes, TheScheduleButtonsTakeTheRoomTypeShown)
{
    for (const char* typed : {"200", "4", "1e40", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(typed);
        ThreeRooms w;
        w.gains.Show();
        w.scroll()->setValue(2);
        w.box("Rumstypsnr")->setText(QString::fromLatin1(typed));
        EXPECT_NO_THROW(w.click("tid_0"));
        EXPECT_TRUE(w.editor.isVisible());
        EXPECT_EQ(w.editor.ScheRum(), 2);
        w.editor.hide();
        w.click("OK_knapp");
        EXPECT_TRUE(w.gains.isVisible());
        ASSERT_EQ(w.prompt.messages().size(), 1);
        EXPECT_EQ(w.box("Rumstypsnr")->text(), QStringLiteral("2"));
        EXPECT_TRUE(w.host.calculations.isEmpty());
    }
}

// Every number box of the window, with every row, column and panel on show, refuses a number too large
// for a single, one too large for any number, "NaN" and a letter with one message, shows its value again
// and leaves the project and the run alone.
TEST(InternalGainsLoads, EveryNumberBoxRefusesWhatItCannotHold)
{
    QStringList boxes;
    for (const char* row : {"bvarde", "bsvarde", "bsevarde", "pvarde", "psvarde", "psevarde", "mvarde", "msvarde", "msevarde"})
        for (int i = 0; i < 4; ++i)
            boxes << QString::fromLatin1(row) + QLatin1Char('_') + QString::number(i);
    boxes << QStringLiteral("Aktyta") << QStringLiteral("LPersonVärmeVal") << QStringLiteral("tvarde_0") << QStringLiteral("tvarde_1")
          << QStringLiteral("Rumstypsnr");
    QStringList cabinets;
    for (const char* row : {"KYvalueEl", "KYvalueCool", "KYvalueTime"})
        for (int i = 0; i < 4; ++i)
            cabinets << QString::fromLatin1(row) + QLatin1Char('_') + QString::number(i);
    for (const char* bad : {"1e40", "1e400", "NaN", "x"}) {
        for (const QString& name : boxes + cabinets) {
            SCOPED_TRACE(name.toStdString() + " " + bad);
            ThreeRooms w;
            w.project.kr.Kr_A_Sam = 1;
            w.project.kr.Kr_Ene_Eff = 0;
            w.project.hvac.Kr_CoolPowerLimit(1) = 100;
            for (int j = 1; j <= 3; ++j)
                w.project.lv.LI_Different_in_Year(1, j, 1) = 1;
            w.project.lv.Lv_Load(1, 2, 1, 1, 1) = 4;
            const ProjectLoads before = w.project.lv;
            w.gains.Show();
            if (name == QStringLiteral("LPersonVärmeVal"))
                w.check("vbel_4")->click();
            if (name == QStringLiteral("tvarde_0"))
                w.check("heaton")->click();
            if (name == QStringLiteral("tvarde_1"))
                w.check("coolon")->click();
            const bool cabinet = cabinets.contains(name);
            if (cabinet) {
                w.check("CoolDisp")->setChecked(true);
                w.click("EditCoolDisp");
                w.check("vbel_3")->setChecked(true);
            }
            QLineEdit* box = w.box(name.toUtf8().constData());
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisible());
            const QString shown = box->text();
            box->setText(QString::fromLatin1(bad));
            w.click(cabinet ? "CoolDishVOk" : "OK_knapp");
            ASSERT_EQ(w.prompt.messages().size(), 1);
            EXPECT_FALSE(w.prompt.messages().front().isEmpty());
            EXPECT_EQ(box->text(), shown);
            EXPECT_TRUE(w.gains.isVisible());
            if (cabinet) {
                EXPECT_TRUE(w.gains.findChild<QWidget*>(QStringLiteral("CoolDishV"))->isVisible());
            }
            EXPECT_TRUE(w.host.calculations.isEmpty());
            EXPECT_EQ(w.host.stamps, 0);
            EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 2, 1, 1, 1), before.Lv_Load(1, 2, 1, 1, 1));
            EXPECT_FLOAT_EQ(w.project.kr.Lv_PersonVärmeValue, 80.0f);
        }
    }
}

TEST(InternalGainsRoomTypes, AddingAndRemovingKeepTheValuesOfTheOpening)
{
    GainsWindow w;
    w.project.lv.Ll_Max_rumstyper = 1;
    w.gains.Show();
    EXPECT_FALSE(w.gains.findChild<QWidget*>(QStringLiteral("simple"))->isHidden());
    w.click("Command1");
    EXPECT_TRUE(w.gains.findChild<QWidget*>(QStringLiteral("simple"))->isHidden());
    w.click("New_rt_0");
    EXPECT_EQ(w.gains.Rumstypsnr(), QStringLiteral("3"));
    EXPECT_EQ(w.box("typnamn")->text(), QStringLiteral("<3133>"));
    EXPECT_EQ(w.box("bsvarde_0")->text(), QStringLiteral("1"));
    w.box("bvarde_0")->setText(QStringLiteral("8"));
    w.click("New_rt_1");
    EXPECT_EQ(w.gains.Get_Llt_Max_rumstyper(), 2);
    w.click("New_rt_0");
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("8"));
    w.click("OK_knapp");
    EXPECT_FLOAT_EQ(w.project.lv.Ll_Max_rumstyper, 3);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 1, 1, 1, 3), 8);
    // The new room type's name reached the project with its boxes.
    EXPECT_EQ(w.project.lv.Ps_Typename(3), QStringLiteral("<3133>"));
}

// Removing a room type shows the new highest one, whichever was shown; what was typed into the one shown
// until then is kept.
TEST(InternalGainsRoomTypes, RemovingShowsTheNewHighestRoomType)
{
    ThreeRooms w;
    w.gains.Show();
    ASSERT_EQ(w.gains.Rumstypsnr(), QStringLiteral("1"));
    w.box("bvarde_0")->setText(QStringLiteral("7"));
    w.click("New_rt_1");
    EXPECT_EQ(w.gains.Get_Llt_Max_rumstyper(), 2);
    EXPECT_EQ(w.gains.Rumstypsnr(), QStringLiteral("2"));
    EXPECT_EQ(w.scroll()->value(), 2);
    w.click("New_rt_1");
    EXPECT_EQ(w.gains.Rumstypsnr(), QStringLiteral("1"));
    EXPECT_EQ(w.box("bvarde_0")->text(), QStringLiteral("7"));
    w.click("OK_knapp");
    EXPECT_FLOAT_EQ(w.project.lv.Ll_Max_rumstyper, 1);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 1, 1, 1, 1), 7);
}

TEST(InternalGainsCabinets, StoredCabinetsSurviveShowingAndLeavingTheirRoomType)
{
    ThreeRooms w;
    w.project.lv.Lv_Load(1, 0, 1, 1, 2) = 4;
    w.project.lv.Lv_Load(1, 0, 1, 2, 2) = 4;
    RestoreCoolDispFlags(w.project.lv);
    w.gains.Show();
    w.scroll()->setValue(2);
    EXPECT_TRUE(w.check("CoolDisp")->isChecked());
    w.scroll()->setValue(1);
    w.click("OK_knapp");
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 0, 1, 1, 2), 4);
    EXPECT_EQ(w.host.stamps, 0);  // nothing changed

    // Unticked, the room type's cabinets go when the user leaves it.
    w.gains.Show();
    w.scroll()->setValue(2);
    w.check("CoolDisp")->setChecked(false);
    w.scroll()->setValue(1);
    w.click("OK_knapp");
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 0, 1, 1, 2), 0);
}

// Splitting a one-room building keeps what its cooling-cabinet box says, as leaving a room type does: a
// box cleared before "Olika internlaster..." clears the room type's cabinets, where they came back.
TEST(InternalGainsCabinets, SplittingTheBuildingKeepsTheCabinetBoxOfTheRoomType)
{
    GainsWindow w;
    w.project.lv.Ll_Max_rumstyper = 1;
    w.project.lv.Ll_CoolDisp(1).Active = 1;
    w.project.lv.Lv_Load(1, 0, 1, 1, 1) = 3;
    w.gains.Show();
    ASSERT_TRUE(w.check("CoolDisp")->isChecked());
    w.check("CoolDisp")->setChecked(false);
    w.click("Command1");
    EXPECT_FALSE(w.check("CoolDisp")->isChecked());
    EXPECT_EQ(w.gains.workingCopy().Llt_CoolDisp(1).Active, 0);
    EXPECT_FLOAT_EQ(w.gains.workingCopy().Lvt_Load(1, 0, 1, 1, 1), 0);
    // Both room types carry the name of a new room type.
    EXPECT_EQ(w.gains.workingCopy().Pst_Typename(1), w.texts.Strings(3133));
    EXPECT_EQ(w.gains.workingCopy().Pst_Typename(2), w.texts.Strings(3133));
}

TEST(InternalGainsCabinets, ThePanelStoresTheWinterAsTheSummerUnlessTheyDiffer)
{
    ThreeRooms w;
    w.gains.Show();
    w.check("CoolDisp")->setChecked(true);
    w.click("EditCoolDisp");
    w.box("KYvalueEl_0")->setText(QStringLiteral("6"));
    w.box("KYvalueEl_2")->setText(QStringLiteral("9"));
    w.box("KYvalueCool_3")->setText(QStringLiteral("abc"));  // hidden: no message of its own
    w.box("KYvalueTime_1")->setText(QStringLiteral("15"));  // the night has 14 hours
    w.click("CoolDishVOk");
    EXPECT_EQ(w.prompt.messages().size(), 1);
    w.box("KYvalueTime_1")->setText(QStringLiteral("14"));
    w.click("CoolDishVOk");
    w.click("OK_knapp");
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 0, 1, 1, 1), 6);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 0, 1, 2, 1), 6);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, -2, 2, 2, 1), 14);
}

TEST(InternalGainsCooling, TheRequirementSetsTheCoolingPowerOnlyOnYes)
{
    for (Answer answer : {Answer::No, Answer::Yes}) {
        GainsWindow w;
        w.project.hvac.Kr_Systemval(1) = 0;
        w.project.hvac.Kr_CoolPowerLimit(1) = 0;
        w.gains.Show();
        w.prompt.answer(answer);
        w.check("coolon")->click();
        // Asked in the question window of the checks.
        ASSERT_EQ(w.prompt.shown().size(), 1u);
        EXPECT_EQ(w.prompt.shown()[0].text, QStringLiteral("<3134>"));
        EXPECT_EQ(w.prompt.shown()[0].choices, (QStringList{QStringLiteral("<2069>"), QStringLiteral("<2068>")}));
        EXPECT_EQ(w.box("tvarde_1")->text(), QStringLiteral("22"));
        EXPECT_FLOAT_EQ(w.project.hvac.Kr_CoolPowerLimit(1), 0);  // stored on OK
        w.click("OK_knapp");
        EXPECT_FLOAT_EQ(w.project.hvac.Kr_CoolPowerLimit(1), answer == Answer::Yes ? 100 : 0);
    }
}

TEST(InternalGainsCoincidence, UncheckingCoincidenceResetsTheFactorsAfterAYes)
{
    ThreeRooms w;
    w.project.lv.Lv_SamEne(1, 2, 1, 1, 3) = 0.5f;
    w.project.lv.Lv_SamEff(1, 2, 1, 1, 3) = 0.5f;
    w.gains.Show();
    QCheckBox* coincidence = w.check("A_Sam");
    w.prompt.answer(Answer::No);
    coincidence->click();
    EXPECT_TRUE(coincidence->isChecked());
    EXPECT_FLOAT_EQ(w.gains.workingCopy().Lvt_SamEne(1, 2, 1, 1, 3), 0.5f);
    w.prompt.answer(Answer::Yes);
    coincidence->click();
    EXPECT_FALSE(coincidence->isChecked());
    EXPECT_TRUE(w.box("bsvarde_0")->isHidden());
    // The energy rows' help buttons and the help of "Energi = Effekt" go with the factors.
    for (const char* help : {"hlp_7", "hlp_9", "hlp_11", "hlp_19"})
        EXPECT_TRUE(w.gains.findChild<QWidget*>(QString::fromLatin1(help))->isHidden()) << help;
    coincidence->click();
    EXPECT_FALSE(w.box("bsvarde_0")->isHidden());
    EXPECT_FALSE(w.gains.findChild<QWidget*>(QStringLiteral("hlp_19"))->isHidden());
    coincidence->click();
    w.click("OK_knapp");
    EXPECT_FLOAT_EQ(w.project.lv.Lv_SamEne(1, 2, 1, 1, 3), 1);
    EXPECT_EQ(w.project.kr.Kr_A_Sam, 0);
}

TEST(InternalGainsCoincidence, TickingCoincidenceAgainLeavesTheHeadingOfAKindCoveredBySchedules)
{
    // Machines have a summer schedule and no winter values of their own: the schedule covers all of
    // them, so their energy coincidence row gets its boxes back without its heading. Lighting, free of
    // schedules, gets both; a machines winter without a schedule brings the heading back.
    ThreeRooms w;
    ASSERT_TRUE(w.GS.LShema(w.prompt, w.texts, 1, 3, 1, 1));
    w.project.kr.Kr_A_Sam = 0;
    w.gains.Show();
    auto hidden = [&](const char* name) { return w.gains.findChild<QWidget*>(QString::fromLatin1(name))->isHidden(); };
    ASSERT_FALSE(hidden("Shedule_4"));
    QCheckBox* coincidence = w.check("A_Sam");
    coincidence->click();
    ASSERT_TRUE(coincidence->isChecked());
    EXPECT_FALSE(hidden("sam_0"));
    EXPECT_FALSE(hidden("hlp_7"));
    EXPECT_TRUE(hidden("sam_4"));
    EXPECT_TRUE(hidden("hlp_11"));
    EXPECT_FALSE(w.box("msvarde_0")->isHidden());
    // Turned off and on again with winter values for machines and no winter schedule.
    coincidence->click();
    w.check("vbel_2")->click();
    coincidence->click();
    EXPECT_FALSE(hidden("sam_4"));
    EXPECT_FALSE(hidden("hlp_11"));
}

TEST(InternalGainsSchedules, DeletingAScheduleLeavesItsMeansInTheBoxes)
{
    ThreeRooms w;
    // A fresh schedule holds 1 all day.
    ASSERT_TRUE(w.GS.LShema(w.prompt, w.texts, 1, 3, 1, 1));
    w.project.lv.Lv_Load(1, 3, 1, 1, 1) = 5;
    w.project.kr.Kr_A_Sam = 0;
    w.gains.Show();
    EXPECT_FALSE(w.gains.findChild<QWidget*>(QStringLiteral("Shedule_4"))->isHidden());
    // The curve carries its day and night means, two decimals in the locale's form.
    const QStringList printed = w.gains.findChild<SchedulePictureWidget*>(QStringLiteral("SheduleCurve_4"))->texts();
    EXPECT_TRUE(printed.contains(w.texts.Strings(3169) + Format(1.0, QStringLiteral("0.00")))) << printed.join(u'|').toStdString();
    EXPECT_TRUE(printed.contains(w.texts.Strings(3170) + Format(1.0, QStringLiteral("0.00")))) << printed.join(u'|').toStdString();
    w.prompt.answer(Answer::Yes);
    w.click("DelSh_4");
    EXPECT_TRUE(w.gains.findChild<QWidget*>(QStringLiteral("Shedule_4"))->isHidden());
    EXPECT_EQ(w.box("mvarde_0")->text(), QStringLiteral("1"));
    w.click("OK_knapp");
    EXPECT_EQ(w.GS.ExistShema(1, 3, 1, 1), 0);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_Load(1, 3, 1, 1, 1), 1);
}

// The editor's picker of local schedules offers the summer and the winter schedule of a room type
// whose lighting varies over the year, as the window's check box says.
TEST(InternalGainsSchedules, ThePickerOffersBothSeasonsOfALoadThatVariesOverTheYear)
{
    ThreeRooms w;
    w.project.lv.LI_Different_in_Year(1, 1, 2) = 1;
    for (auto [season, name] : {std::pair{1, "Sommar"}, std::pair{2, "Vinter"}}) {
        Shema s;
        s.Namn = QString::fromUtf8(name);
        ASSERT_TRUE(w.GS.Tilldela_PShema(w.prompt, w.texts, 1, 1, season, 2, s));
    }
    w.gains.Show();
    w.box("Rumstypsnr")->setText(QStringLiteral("2"));
    ASSERT_TRUE(w.check("vbel_0")->isChecked());
    w.click("tid_0");
    ASSERT_TRUE(w.editor.isVisible());
    w.editor.findChild<QAction*>(QStringLiteral("MNU_Arch_Loa_lok"))->trigger();
    auto shown = [&](const char* name) { return w.editor.findChild<QWidget*>(QString::fromLatin1(name))->isVisible(); };
    auto previewed = [&] { return w.editor.findChild<QLabel*>(QStringLiteral("Fr_g_text"))->text(); };
    ASSERT_TRUE(shown("FR"));
    EXPECT_FALSE(shown("Frame_SameYear"));
    EXPECT_EQ(previewed(), QStringLiteral("Sommar"));
    w.editor.findChild<QRadioButton*>(QStringLiteral("Frår_2"))->click();
    EXPECT_EQ(previewed(), QStringLiteral("Vinter"));

    // Room type 1 has one lighting schedule for the whole year.
    w.editor.findChild<QLineEdit*>(QStringLiteral("Frrum"))->setText(QStringLiteral("1"));
    EXPECT_TRUE(shown("Frame_SameYear"));
}

// The schedule buttons of the first lighting slot and of the two cooling-cabinet slots carry the tooltip
// "Använd och editera shema", in the window's language.
TEST(InternalGainsSchedules, TheScheduleButtonsOfSlotsZeroSixAndSevenSayWhatTheyDo)
{
    GainsWindow w;
    w.gains.Show();
    for (int k : {0, 6, 7})
        EXPECT_EQ(w.gains.findChild<QWidget*>(QStringLiteral("tid_%1").arg(k))->toolTip(), w.texts.Strings(5748)) << k;
    EXPECT_NE(w.gains.findChild<QWidget*>(QStringLiteral("tid_1"))->toolTip(), w.texts.Strings(5748));
}

// The "?" buttons put their texts into the information box, each its own.
TEST(InternalGainsHelp, EachHelpButtonShowsItsTextInTheInformationBox)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    GainsWindow w;
    User gains{w.prompt, swedish.texts(), w.host, w.GS, w.editor, w.project};
    gains.Show();
    struct Case { int button, text; };
    for (const Case& c : {Case{0, 3142}, Case{5, 3150}, Case{8, 3153}, Case{20, 3152}, Case{24, 3146}}) {
        w.prompt.clear();
        gains.findChild<QPushButton*>(QStringLiteral("hlp_%1").arg(c.button))->click();
        ASSERT_FALSE(w.prompt.messages().isEmpty()) << c.button;
        EXPECT_TRUE(w.prompt.messages().last().contains(swedish.texts().Strings(c.text))) << c.button;
        // Under the information box's own heading.
        EXPECT_TRUE(w.prompt.shown().back().title.contains(swedish.texts().Strings(MessageBoxes::TextInformation)))
            << c.button;
    }
}

// A load box takes a new value by typing over the old one: its text is selected when it gets the focus.
TEST(InternalGainsLoads, ALoadBoxSelectsItsTextWhenItGetsTheFocus)
{
    GainsWindow w;
    w.gains.Show();
    w.gains.activateWindow();
    QLineEdit* box = w.box("bvarde_0");
    box->setText(QStringLiteral("12"));
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), QStringLiteral("12"));
    // A coincidence box keeps the caret where the click puts it.
    QLineEdit* factor = w.box("bsvarde_0");
    factor->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(factor->selectedText().isEmpty());
}

// A schedule's name box shows only a name it has; typing there renames the schedule at once.
TEST(InternalGainsSchedules, TheNameBoxShowsTheSchedulesNameAndTypingRenamesIt)
{
    GainsWindow w;
    w.project.lv.Ll_Max_rumstyper = 1;
    w.gains.Show();
    w.click("tid_0");
    ASSERT_TRUE(w.editor.isVisible());
    w.editor.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ShemaGrupp& group = w.gains.WorkingShemaGrupp();
    ASSERT_NE(group.ExistShema(1, 1, 1, 1), 0);
    const ShemaRef schedule = group.LShema(w.prompt, w.texts, 1, 1, 1, 1);
    ASSERT_TRUE(schedule);
    schedule->Namn.clear();
    w.gains.VisaShema(1, 1, 1);
    QLineEdit* name = w.box("NamnSh_0");
    EXPECT_TRUE(name->isHidden());
    schedule->Namn = QStringLiteral("Kontor");
    w.gains.VisaShema(1, 1, 1);
    EXPECT_FALSE(name->isHidden());
    EXPECT_EQ(name->text(), QStringLiteral("Kontor"));
    name->setText(QStringLiteral("Kontor dag"));
    EXPECT_EQ(schedule->Namn, QStringLiteral("Kontor dag"));
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST(InternalGainsSolarLoad, TheSolarLoadSwitchIsStoredByOkAndDroppedByCancel)
{
    // Each opening: the switch as the project holds it, the button that ends the window after one click
    // on "Solbelastning", and what the project holds afterwards.
    struct Case {
        std::int16_t before;
        const char* button;
        std::int16_t after;
        int stamps;
    };
    for (const Case c : {Case{0, "OK_knapp", -1, 1}, Case{-1, "OK_knapp", 0, 1}, Case{0, "cancel_knapp", 0, 0},
                         Case{-1, "cancel_knapp", -1, 0}}) {
        ThreeRooms w;
        w.project.kr.SOLBELASTNING = c.before;
        w.gains.Show();
        QCheckBox* sun = w.check("Sollast");
        EXPECT_EQ(sun->isChecked(), c.before != 0);
        sun->click();
        w.click(c.button);
        EXPECT_EQ(w.project.kr.SOLBELASTNING, c.after) << c.button;
        EXPECT_EQ(w.host.stamps, c.stamps) << c.button;
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST(InternalGainsCoincidence, OpeningWithoutCoincidenceFactorsShowsThemAsOneAndOkStoresThat)
{
    ThreeRooms w;
    w.project.kr.Kr_A_Sam = 0;
    w.project.kr.Kr_Ene_Eff = 0;
    w.project.lv.Lv_SamEne(1, 1, 1, 1, 1) = 0.5f;
    w.project.lv.Lv_SamEff(1, 1, 1, 1, 1) = 0.7f;
    w.project.lv.Lv_SamEff(1, 1, 1, 1, 2) = 0.7f;
    w.gains.Show();
    EXPECT_TRUE(w.box("bsvarde_0")->isHidden());
    EXPECT_FALSE(w.box("bsevarde_0")->isHidden());
    EXPECT_EQ(w.box("bsvarde_0")->text(), QStringLiteral("1"));
    EXPECT_EQ(w.box("bsevarde_0")->text(), QStringLiteral("1"));
    w.click("OK_knapp");
    EXPECT_FLOAT_EQ(w.project.lv.Lv_SamEne(1, 1, 1, 1, 1), 1);
    EXPECT_FLOAT_EQ(w.project.lv.Lv_SamEff(1, 1, 1, 1, 1), 1);
    // Only the grid of the opening is set to 1; another room type keeps its factors.
    EXPECT_FLOAT_EQ(w.project.lv.Lv_SamEff(1, 1, 1, 1, 2), 0.7f);
}

}  // namespace
}  // namespace kr7
