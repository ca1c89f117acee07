// The air-handling unit window opened over the climate-control window: its fan schedule reaches the
// project's schedules only through both windows' OK, and its loss panel prints a sheet.
#include "app/wiring_fixture.h"
#include "core/testing/locale_numbers.h"
#include "input/air_handling_unit/v_cav.h"
#include "input/climate_control/v_val.h"
#include "input/languagetool/form_texts.h"
#include "input/schedules/power_sche.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"
#include "model/hvac/special_inair.h"
#include "model/schedules/shema_grupp.h"
#include "output/diagrams/result_diagram_hooks.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace kr7 {
namespace {

struct AirHandlingUnitWiring : kr7::testing::WiredProgram {
    AirHandlingUnitWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    template <typename T>
    static T* child(QWidget& w, const char* name)
    {
        return w.findChild<T*>(QString::fromLatin1(name));
    }
    // The climate-control window of a new office with the unit window of the workday over it.
    V_CAV* openUnit()
    {
        choose("MNUVkv");
        V_VAL* system = visibleWindowNamed<V_VAL>("V_VAL");
        if (!system)
            return nullptr;
        // The user clicks in the climate-control window once it is in front.
        for (int i = 0; i < 20 && QApplication::activeWindow() != system; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        child<QPushButton>(*system, "WorkMode_0")->click();
        return visibleWindowNamed<V_CAV>("V_CAV");
    }
    QString fanScheduleName()
    {
        ShemaGrupp& g = app->scheduleSet();
        if (g.ExistShema(1, 0, 1, 1) < 1)
            return QStringLiteral("<none>");
        return g.LShema(prompt, app->settings().Language(), 1, 0, 1, 1)->Namn;
    }
};

TEST_F(AirHandlingUnitWiring, TheFanScheduleReachesTheProjectThroughBothWindows)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    app->calculate();
    const QString before = fanScheduleName();

    // Made in the editor and named, then the unit window cancelled: the project keeps what it had.
    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    child<QPushButton>(*unit, "tid")->click();
    auto* editor = visibleWindowNamed<PowerSche>("PowerSche");
    ASSERT_NE(editor, nullptr);
    editor->Ok_Click();
    ASSERT_GT(unit->Kr_ShemaGrupp().ExistShema(1, 0, 1, 1), 0);
    child<QLineEdit>(*unit, "NamnSh")->setText(QStringLiteral("Fläktar kontor"));
    child<QPushButton>(*unit, "cancel_0")->click();
    V_VAL* system = visibleWindowNamed<V_VAL>("V_VAL");
    ASSERT_NE(system, nullptr);
    child<QPushButton>(*system, "OK_0")->click();
    ASSERT_FALSE(system->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(fanScheduleName(), before);

    // The same accepted in both windows: the project's schedules hold it.
    unit = openUnit();
    ASSERT_NE(unit, nullptr);
    child<QPushButton>(*unit, "tid")->click();
    editor = visibleWindowNamed<PowerSche>("PowerSche");
    ASSERT_NE(editor, nullptr);
    editor->Ok_Click();
    child<QLineEdit>(*unit, "NamnSh")->setText(QStringLiteral("Fläktar kontor"));
    child<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(fanScheduleName(), before);  // the system window's OK is still to come
    system = visibleWindowNamed<V_VAL>("V_VAL");
    ASSERT_NE(system, nullptr);
    child<QPushButton>(*system, "OK_0")->click();
    ASSERT_FALSE(system->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(fanScheduleName(), QStringLiteral("Fläktar kontor"));
    EXPECT_EQ(app->project().hvac.Bl_DetaljFan(1).Set, 1);
}

// The fan schedule edited from the unit window and confirmed or cancelled leaves the main menus locked
// while the unit and climate-control windows are still open on their working copies.
TEST_F(AirHandlingUnitWiring, TheFanScheduleLeavesTheMainMenusLockedUnderTheOpenWindows)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    app->calculate();
    const char* names[] = {"mnuFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData"};
    for (const char* button : {"Ok", "Cancel"}) {
        SCOPED_TRACE(button);
        V_CAV* unit = openUnit();
        ASSERT_NE(unit, nullptr);
        child<QPushButton>(*unit, "tid")->click();
        auto* editor = visibleWindowNamed<PowerSche>("PowerSche");
        ASSERT_NE(editor, nullptr);
        child<QPushButton>(*editor, button)->click();
        ASSERT_FALSE(editor->isVisible());
        QApplication::processEvents();
        ASSERT_TRUE(unit->isVisible());
        for (const char* name : names) {
            QAction* menu = menuItem(app->mainWindow(), QString::fromLatin1(name));
            ASSERT_NE(menu, nullptr) << name;
            EXPECT_FALSE(menu->isEnabled()) << name;
        }
        child<QPushButton>(*unit, "cancel_0")->click();
        V_VAL* system = visibleWindowNamed<V_VAL>("V_VAL");
        ASSERT_NE(system, nullptr);
        child<QPushButton>(*system, "Cancel")->click();
        ASSERT_FALSE(system->isVisible());
        for (const char* name : names)
            EXPECT_TRUE(menuItem(app->mainWindow(), QString::fromLatin1(name))->isEnabled()) << name;
    }
}

// A new office's flow at low speed: a two-speed constant-flow unit shows it no higher than the full
// flow, and OK stores it so, its text in the row's unit saying the same.
TEST_F(AirHandlingUnitWiring, TheFlowAtLowSpeedNeverShowsAboveTheFullFlow)
{
    choose("MNUFile_new1");
    ProjectHvac& h = app->project().hvac;
    h.Kr_Systemval(1) = 1;
    h.Bl_TwoFlow(1) = 1;
    ASSERT_GT(h.Kr_MinFlow(1, 0), h.Kr_SupplyAirFlow_Max(1));  // the defaults' 100 against a few l/s m²
    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    auto* two = child<QCheckBox>(*unit, "TwoFS");
    ASSERT_TRUE(two->isChecked());
    const auto value = [&](const char* box) { return kr7::testing::ShownNumber(child<QLineEdit>(*unit, box)->text()); };
    const double full = value("invalueMaxFlow");
    EXPECT_GT(full, 0);
    EXPECT_NEAR(value("invalueMinFlow"), full, 1e-6);
    EXPECT_LE(value("MinFlowExc"), value("MaxFlowExc") * 1.0001);
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(name);
        SetFormLanguageTexts(*unit, app->settings().Language());
        testing::SaveScreenshot(*unit, QStringLiteral("air_handling_unit_%1").arg(name.left(2)));
    }
    child<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    V_VAL* system = visibleWindowNamed<V_VAL>("V_VAL");
    ASSERT_NE(system, nullptr);
    child<QPushButton>(*system, "OK_0")->click();
    ASSERT_FALSE(system->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_LE(h.Kr_MinFlow(1, 0), h.Kr_SupplyAirFlow_Max(1));
    EXPECT_NEAR(kr7::testing::ShownNumber(h.Kr_FlowExcData(1, 2)), h.Kr_MinFlow(1, 0), 0.05 * h.Kr_MinFlow(1, 0));
}

// A new office's flows are written as the unit window itself writes them: rounded to two significant
// digits, without trailing zeros, in the user's decimal sign; the window shows them so.
TEST_F(AirHandlingUnitWiring, ANewProjectsFlowsReadAsTheWindowWritesThem)
{
    choose("MNUFile_new1");
    const ProjectHvac& h = app->project().hvac;
    const QString sign = app->settings().SDECIMAL.isEmpty() ? QStringLiteral(".") : app->settings().SDECIMAL;
    const QString half = QStringLiteral("0") + sign + QStringLiteral("5");
    const QString quarter = QStringLiteral("0") + sign + QStringLiteral("25");
    const std::pair<int, QString> stored[] = {{0, QStringLiteral("4")}, {1, QStringLiteral("4")}, {2, QStringLiteral("100")},
                                              {3, half}, {4, quarter}, {5, half}, {6, quarter}};
    for (const auto& [k, text] : stored)
        EXPECT_EQ(h.Kr_FlowExcData(1, k), text) << k;
    app->project().hvac.Kr_Systemval(1) = 1;
    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(child<QLineEdit>(*unit, "HygDayExc_0")->text(), half);
    EXPECT_EQ(child<QLineEdit>(*unit, "HygNightExc_0")->text(), quarter);
    child<QPushButton>(*unit, "cancel_0")->click();
}

// The SFP at the day hygiene flow typed in the unit window reaches the project through both windows' OK
// as typed: no split of the total SFP overwrites it (half of 2.5 would be 1.25, and an exhaust-air unit's
// day value 0), and the night value keeps "by the fan-power curve".
TEST_F(AirHandlingUnitWiring, TheHygieneFlowSfpTypedInTheUnitWindowReachesTheProject)
{
    choose("MNUFile_new1");
    ProjectHvac& h = app->project().hvac;
    h.Kr_Systemval(1) = 1;
    h.Kr_Fantal(1) = 2.5f;
    ASSERT_EQ(h.Bl_FanSplit, 0);
    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    child<QCheckBox>(*unit, "SFP_FlowData_MCH_1")->setChecked(false);
    child<QLineEdit>(*unit, "SFP_FlowData_M_1")->setText(kr7::testing::InLocale("1.8"));
    child<QCheckBox>(*unit, "SFP_FlowData_MCH_2")->setChecked(true);
    child<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    V_VAL* system = visibleWindowNamed<V_VAL>("V_VAL");
    ASSERT_NE(system, nullptr);
    child<QPushButton>(*system, "OK_0")->click();
    ASSERT_FALSE(system->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(h.Kr_Sfp_HygDay(1), 1.8f);
    EXPECT_FLOAT_EQ(h.Kr_SFP_HygNight(1), -999.0f);
    EXPECT_FLOAT_EQ(h.Kr_Fantal(1), 2.5f);
}

TEST_F(AirHandlingUnitWiring, TheLossPanelPrintsASheet)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    child<QPushButton>(*unit, "Avanze")->click();
    prompt.clear();
    auto* print = child<QPushButton>(*unit, "PrintL");
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isVisibleTo(unit));
    print->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_NE(visibleWindowNamed("PrintPreview"), nullptr);
    child<QPushButton>(*unit, "cancel_0")->click();
}

// The language tool lists the unit window's texts, the loss panel's drawing among its controls, without
// a control it cannot handle.
TEST_F(AirHandlingUnitWiring, TheLanguageToolListsTheUnitWindowWithItsDrawing)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    child<QPushButton>(*unit, "Avanze")->click();
    ASSERT_NE(unit->findChild<QWidget*>(QStringLiteral("UnitSchematic")), nullptr);
    prompt.clear();
    const WindowRows rows = windowRows(*unit, prompt);
    EXPECT_FALSE(rows.rows.isEmpty());
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    child<QPushButton>(*unit, "AdvancedCancel")->click();
    child<QPushButton>(*unit, "cancel_0")->click();
}

// The loss panel opened from the unit window's button, in either language: every text its own
// language's, the whole window within a screen of 1366 × 768.
TEST_F(AirHandlingUnitWiring, TheLossPanelShowsInEitherLanguageWithinTheScreen)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    app->project().hvac.Kr_Verkningsgrad(1) = 75;
    app->calculate();
    // With the program's advanced input the panel shows the calculation's temperatures too.
    for (int advanced : {0, 1}) {
        app->diagramDrawer().switches.Pl_AdvancedInput = std::int16_t(advanced);
        V_CAV* unit = openUnit();
        ASSERT_NE(unit, nullptr);
        for (const char* file : {"Svenska.cod", "English.cod"}) {
            QString name = QString::fromLatin1(file);
            app->settings().Language().SetLanguage(name);
            SetFormLanguageTexts(*unit, app->settings().Language());
            child<QPushButton>(*unit, "Avanze")->click();
            QWidget* panel = child<QWidget>(*unit, "AdvancedPic");
            ASSERT_TRUE(panel->isVisible());
            EXPECT_EQ(child<QWidget>(*unit, "SeFrame")->isVisibleTo(unit), advanced == 1);
            const QStringList unbound = testing::UnboundTexts(*panel, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << name.toStdString() << ": " << unbound.join(u'|').toStdString();
            EXPECT_LE(unit->frameGeometry().width(), 1366);
            EXPECT_LE(unit->frameGeometry().height(), 768);
            testing::SaveScreenshot(*unit, QStringLiteral("unit_loss_panel_%1_%2").arg(advanced).arg(name.left(2)));
            if (const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS"); !folder.isEmpty())
                QApplication::primaryScreen()->grabWindow(0).save(
                    folder + QStringLiteral("/unit_loss_panel_screen_%1_%2.png").arg(advanced).arg(name.left(2)));
            child<QPushButton>(*unit, "AdvancedCancel")->click();
        }
        child<QPushButton>(*unit, "cancel_0")->click();
        child<QPushButton>(*visibleWindowNamed<V_VAL>("V_VAL"), "Cancel")->click();
    }
    app->diagramDrawer().switches.Pl_AdvancedInput = 0;
}

}  // namespace
// The fan schedule's two average-level boxes show only in the program mode of their text and in the
// first language; the climate-control window names the unit window's opening in the mode text while it
// lasts and gives the previous mode back.
TEST_F(AirHandlingUnitWiring, TheAverageLevelsShowOnlyInTheirProgramMode)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    const Texts& texts = app->settings().Language();
    QString& mode = app->uiState().Ps_RunMode;
    auto levelsShown = [](V_CAV& unit) {
        return unit.findChild<QLineEdit*>(QStringLiteral("mflow_0"))->isVisibleTo(&unit) &&
               unit.findChild<QLineEdit*>(QStringLiteral("mflow_1"))->isVisibleTo(&unit);
    };

    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(levelsShown(*unit));
    EXPECT_TRUE(mode.isEmpty());
    child<QPushButton>(*unit, "cancel_0")->click();
    child<QPushButton>(*visibleWindowNamed<V_VAL>("V_VAL"), "Cancel")->click();

    mode = texts.Strings(181);
    ASSERT_NE(mode, texts.Strings(3382));
    unit = openUnit();
    ASSERT_NE(unit, nullptr);
    // Opened under the unit window's own mode, then refreshed under the program's mode again.
    EXPECT_FALSE(levelsShown(*unit));
    EXPECT_EQ(mode, texts.Strings(181));
    unit->Form_Activate();
    const bool swedish = app->settings().DefinedLanguage().toUpper() == QStringLiteral("SVENSKA");
    EXPECT_EQ(levelsShown(*unit), swedish);
    child<QPushButton>(*unit, "cancel_0")->click();
    child<QPushButton>(*visibleWindowNamed<V_VAL>("V_VAL"), "Cancel")->click();
    mode.clear();
}

// The unit window opens over the middle of the main window, even when the climate-control window lies
// elsewhere, with its whole frame on a screen of 1366 × 768; moved aside, it comes back there at its next
// activation (here when the fan schedule editor it opened closes, by Cancel or OK).
TEST_F(AirHandlingUnitWiring, TheUnitWindowOpensOverTheMiddleOfTheMainWindow)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    QWidget& main = app->mainWindow();
    const QRect screen = main.screen()->availableGeometry();
    main.setGeometry(screen.adjusted(30, 20, -10, -10));
    choose("MNUVkv");
    V_VAL* system = visibleWindowNamed<V_VAL>("V_VAL");
    ASSERT_NE(system, nullptr);
    system->move(0, 0);
    child<QPushButton>(*system, "WorkMode_0")->click();
    V_CAV* unit = visibleWindowNamed<V_CAV>("V_CAV");
    ASSERT_NE(unit, nullptr);
    const QPoint corner = main.geometry().center() - QPoint(unit->width() / 2, unit->height() / 2);
    const int x = std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - unit->width()));
    const int y = std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - unit->height()));
    EXPECT_LE(std::abs(unit->x() - x), 4);  // within its frame
    EXPECT_LE(std::abs(unit->y() - y), 4);
    EXPECT_LE(unit->width(), 1366);
    EXPECT_LE(unit->height(), 768);
    // A window manager places the frame when it gets to it.
    const auto settle = [](const auto& done) {
        for (int i = 0; i < 100 && !done(); ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
    };
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();  // the opening's placement, laid out, is done
    const QPoint home = unit->pos();
    const auto back = [&] { return (unit->pos() - home).manhattanLength() <= 4; };
    for (const bool ok : {false, true}) {
        unit->move(home + QPoint(0, 60));
        settle([&] { return !back(); });
        ASSERT_FALSE(back()) << ok;
        child<QPushButton>(*unit, "tid")->click();
        auto* editor = visibleWindowNamed<PowerSche>("PowerSche");
        ASSERT_NE(editor, nullptr) << ok;
        if (ok)
            editor->Ok_Click();
        else
            editor->Cancel_Click();
        settle(back);
        EXPECT_TRUE(back()) << ok << " at " << unit->x() << ", " << unit->y();
    }
    child<QPushButton>(*unit, "cancel_0")->click();
    child<QPushButton>(*system, "Cancel")->click();
}

// A fan schedule made in the editor has no name yet: the unit window shows no name box for it. Named in
// the editor, the box on the schedule's picture shows the name, and a name typed there is the schedule's. Deleting asks first and marks the
// project changed either way; Yes takes the schedule and its buttons away, the holiday's stays.
TEST_F(AirHandlingUnitWiring, ANewFanScheduleIsNamedAndDeletedInTheUnitWindow)
{
    choose("MNUFile_new1");
    for (int d = 1; d <= 2; ++d)
        app->project().hvac.Kr_Systemval(d) = 1;
    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    ShemaGrupp& own = unit->Kr_ShemaGrupp();
    if (own.ExistShema(1, 0, 1, 1) > 0) {
        prompt.answer(Answer::Yes);
        child<QPushButton>(*unit, "DelSh")->click();
    }
    const auto shown = [&](const char* name) { return child<QWidget>(*unit, name)->isVisibleTo(unit); };
    EXPECT_FALSE(shown("EditSh"));
    EXPECT_FALSE(shown("NamnSh"));
    const int holiday = own.ExistShema(2, 0, 1, 1);

    child<QPushButton>(*unit, "tid")->click();
    auto* editor = AirHandlingUnitWiring::visibleWindowNamed<PowerSche>("PowerSche");
    ASSERT_NE(editor, nullptr);
    editor->Ok_Click();
    ASSERT_GT(own.ExistShema(1, 0, 1, 1), 0);
    ASSERT_TRUE(own.LShema(prompt, app->settings().Language(), 1, 0, 1, 1)->Namn.isEmpty());
    for (const char* name : {"EditSh", "DelSh", "Shedule"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("NamnSh"));
    child<QPushButton>(*unit, "EditSh")->click();
    editor = AirHandlingUnitWiring::visibleWindowNamed<PowerSche>("PowerSche");
    ASSERT_NE(editor, nullptr);
    child<QLineEdit>(*editor, "Namn")->setText(QStringLiteral("Fläktar"));
    editor->Ok_Click();
    ASSERT_TRUE(shown("NamnSh"));
    auto* name = child<QLineEdit>(*unit, "NamnSh");
    EXPECT_EQ(name->text(), QStringLiteral("Fläktar"));
    name->setFocus();
    name->setText(QStringLiteral("Kontorsfläktar"));
    EXPECT_EQ(own.LShema(prompt, app->settings().Language(), 1, 0, 1, 1)->Namn, QStringLiteral("Kontorsfläktar"));

    // The mouse over a button marks it yellow and the other white.
    auto* del = child<QPushButton>(*unit, "DelSh");
    auto* edit = child<QPushButton>(*unit, "EditSh");
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(del, &move);
    EXPECT_TRUE(del->styleSheet().contains(QStringLiteral("#ffff00")));
    EXPECT_TRUE(edit->styleSheet().contains(QStringLiteral("#ffffff")));

    app->activeProject().PendingChange = false;
    prompt.clear();
    prompt.answer(Answer::No);
    del->click();
    EXPECT_EQ(prompt.messages(), QStringList{app->settings().Language().Strings(3136)});
    EXPECT_GT(own.ExistShema(1, 0, 1, 1), 0);
    EXPECT_TRUE(app->activeProject().PendingChange);
    prompt.answer(Answer::Yes);
    del->click();
    EXPECT_EQ(own.ExistShema(1, 0, 1, 1), 0);
    for (const char* name : {"EditSh", "DelSh", "Shedule"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(own.ExistShema(2, 0, 1, 1), holiday);
    child<QPushButton>(*unit, "cancel_0")->click();
    child<QPushButton>(*AirHandlingUnitWiring::visibleWindowNamed<V_VAL>("V_VAL"), "Cancel")->click();
}

// The two-speed fan and the outdoor-temperature-controlled flow exclude each other; the controlled flow's
// panel shows its two temperatures with the lower as C and says the flow is higher in winter when the
// full flow lies at the colder end; both windows' OK bring it into the project.
TEST_F(AirHandlingUnitWiring, TheOutdoorControlledFlowIsSetUpFromTheUnitWindow)
{
    choose("MNUFile_new1");
    ProjectHvac& h = app->project().hvac;
    h.Kr_Systemval(1) = 1;
    h.Bl_TwoFlow(1) = 0;
    h.Kr_SpecialInairI(1, ahu::OutdoorFlowSwitch) = 0;
    h.Kr_SpecialInairV(1, 4) = 20;
    h.Kr_SpecialInairV(1, 5) = 10;
    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    const auto shown = [&](const char* name) { return child<QWidget>(*unit, name)->isVisibleTo(unit); };
    auto* two = child<QCheckBox>(*unit, "TwoFS");
    auto* outdoor = child<QCheckBox>(*unit, "outdtcaf");
    ASSERT_TRUE(outdoor->isVisibleTo(unit));
    EXPECT_FALSE(shown("hlp_42"));
    EXPECT_FALSE(shown("outdtcafSET"));

    two->click();
    EXPECT_TRUE(shown("Explain_6"));
    EXPECT_TRUE(shown("Explain_8"));
    EXPECT_FALSE(outdoor->isEnabled());
    two->click();
    EXPECT_FALSE(shown("Explain_6"));
    EXPECT_FALSE(shown("Explain_8"));
    EXPECT_TRUE(outdoor->isEnabled());
    EXPECT_FALSE(outdoor->isChecked());

    outdoor->click();
    EXPECT_TRUE(shown("outdtcafSET"));
    EXPECT_TRUE(shown("hlp_42"));
    EXPECT_TRUE(shown("Explain_6"));
    EXPECT_FALSE(shown("Explain_8"));
    for (const char* name : {"TwoFS", "DiffrentInAirTemp_0", "DiffrentInAirTemp_1", "FFnatt"})
        EXPECT_FALSE(child<QWidget>(*unit, name)->isEnabled()) << name;

    const Texts& texts = app->settings().Language();
    child<QPushButton>(*unit, "outdtcafSET")->click();
    auto* panel = child<QWidget>(*unit, "SpecialInairPanel");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(child<QLineEdit>(*unit, "SpecialInairValue_0")->text(), QStringLiteral("10"));
    EXPECT_EQ(child<QLineEdit>(*unit, "SpecialInairValue_1")->text(), QStringLiteral("20"));
    EXPECT_TRUE(child<QCheckBox>(*unit, "MoreFlowWinter")->isChecked());
    EXPECT_EQ(child<QLabel>(*unit, "InfoText")->text(), texts.Strings(7712));
    EXPECT_EQ(child<QLabel>(*unit, "Xax")->text(), texts.Strings(7701));
    EXPECT_EQ(child<QLabel>(*unit, "Label11")->text().count(u'\n'), 3);
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(language);
        SetFormLanguageTexts(*unit, app->settings().Language());
        child<QPushButton>(*unit, "outdtcafSET")->click();
        testing::SaveScreenshot(*unit, QStringLiteral("unit_outdoor_flow_panel_%1").arg(language.left(2)));
    }
    QString swedish = QStringLiteral("Svenska.cod");
    app->settings().Language().SetLanguage(swedish);
    SetFormLanguageTexts(*unit, app->settings().Language());
    child<QPushButton>(*unit, "SpecialInairOK")->click();
    EXPECT_FALSE(panel->isVisible());

    outdoor->click();
    EXPECT_FALSE(shown("hlp_42"));
    EXPECT_FALSE(shown("outdtcafSET"));
    EXPECT_TRUE(two->isEnabled());
    EXPECT_FALSE(two->isChecked());
    outdoor->click();
    child<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(h.Kr_SpecialInairI(1, ahu::OutdoorFlowSwitch), 0);  // the system window's OK is still to come
    child<QPushButton>(*AirHandlingUnitWiring::visibleWindowNamed<V_VAL>("V_VAL"), "OK_0")->click();
    EXPECT_EQ(h.Kr_SpecialInairI(1, ahu::OutdoorFlowSwitch), 1);
    EXPECT_EQ(h.Kr_SpecialInairV(1, 4), 20.0f);
    EXPECT_EQ(h.Kr_SpecialInairV(1, 5), 10.0f);
    EXPECT_EQ(h.Bl_TwoFlow(1), 0);
}

// A natural-draught building's leakage details: "Special" opens them with the stored values, the delete
// button closes them; OK stores the details only while they are open and the two leakage rates otherwise.
TEST_F(AirHandlingUnitWiring, TheLeakageDetailsAreOpenedAndStoredFromTheUnitWindow)
{
    choose("MNUFile_new1");
    ProjectHvac& h = app->project().hvac;
    h.Kr_Systemval(1) = 5;
    h.Kr_Details(1, 5, 6) = 0;
    for (int j = 1; j <= 6; ++j)
        h.Kr_Details(1, 6, j) = float(j);
    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    auto* details = child<QWidget>(*unit, "Details6");
    EXPECT_FALSE(details->isVisibleTo(unit));
    child<QPushButton>(*unit, "Details6Set")->click();
    EXPECT_TRUE(details->isVisibleTo(unit));
    EXPECT_EQ(child<QLineEdit>(*unit, "Krt_DetailsT_2")->text(), QStringLiteral("3"));
    testing::SaveScreenshot(*unit, QStringLiteral("unit_leakage_details_sv"));
    auto* noSet = child<QPushButton>(*unit, "Details6Noset");
    EXPECT_EQ(noSet->text(), app->settings().Language().Strings(1711));
    noSet->click();
    EXPECT_FALSE(details->isVisibleTo(unit));
    EXPECT_EQ(child<QLineEdit>(*unit, "Krt_DetailsT_2")->text(), QStringLiteral("3"));
    child<QLineEdit>(*unit, "leaking")->setText(kr7::testing::InLocale("0.3"));
    child<QLineEdit>(*unit, "leakfakt")->setText(kr7::testing::InLocale("0.4"));
    child<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    child<QPushButton>(*AirHandlingUnitWiring::visibleWindowNamed<V_VAL>("V_VAL"), "OK_0")->click();
    EXPECT_EQ(h.Kr_Details(1, 5, 6), 0.0f);
    EXPECT_EQ(h.Kr_Details(1, 6, 3), 0.0f);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Leaking, 0.3f);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Leaking2, 0.4f);

    unit = openUnit();
    ASSERT_NE(unit, nullptr);
    child<QPushButton>(*unit, "Details6Set")->click();
    child<QLineEdit>(*unit, "Krt_DetailsT_0")->setText(kr7::testing::InLocale("2.5"));
    child<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    child<QPushButton>(*AirHandlingUnitWiring::visibleWindowNamed<V_VAL>("V_VAL"), "OK_0")->click();
    EXPECT_EQ(h.Kr_Details(1, 5, 6), 1.0f);
    EXPECT_EQ(h.Kr_Details(1, 6, 1), 2.5f);
}

// The supply-air picture of the demand-controlled temperature comes up with "visa"; the loss panel's
// temperature view shows the day or the night part as its option says.
TEST_F(AirHandlingUnitWiring, TheSupplyAirPictureAndTheTemperatureViewAnswerTheirButtons)
{
    choose("MNUFile_new1");
    ProjectHvac& h = app->project().hvac;
    h.Kr_Systemval(1) = 1;
    h.Kr_DiffrentInAirTemp(0, 1) = -1;
    app->diagramDrawer().switches.Pl_AdvancedInput = 1;
    app->calculate();
    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    auto* ssh = child<QPushButton>(*unit, "ssh");
    ASSERT_TRUE(ssh->isVisibleTo(unit));
    auto* picture = child<QWidget>(*unit, "pic");
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(unit, &move);
    ASSERT_FALSE(picture->isVisibleTo(unit));
    ssh->click();
    EXPECT_TRUE(picture->isVisibleTo(unit));

    child<QPushButton>(*unit, "Avanze")->click();
    ASSERT_TRUE(child<QWidget>(*unit, "SeTempView")->isVisibleTo(unit));
    child<QLineEdit>(*unit, "FtempT")->setText(QStringLiteral("-10"));
    const auto figures = [&] {
        QStringList t;
        for (int k = 0; k < 14; ++k)
            t << child<QLabel>(*unit, QStringLiteral("Intemp_%1").arg(k).toLatin1().constData())->text();
        return t;
    };
    auto* day = child<QRadioButton>(*unit, "DayS_0");
    auto* night = child<QRadioButton>(*unit, "DayS_1");
    day->click();
    const QStringList byDay = figures();
    night->click();
    const QStringList byNight = figures();
    day->click();
    EXPECT_EQ(figures(), byDay);
    night->click();
    EXPECT_EQ(figures(), byNight);
    child<QPushButton>(*unit, "cancel_0")->click();
    child<QPushButton>(*AirHandlingUnitWiring::visibleWindowNamed<V_VAL>("V_VAL"), "Cancel")->click();
    app->diagramDrawer().switches.Pl_AdvancedInput = 0;
}

// Each system kind's unit window opened as the user opens it, in both languages: the flow diagram shows for
// every kind, every text is of the chosen language and the window fits the screen. An exhaust-air unit
// that the project held with a cooling machine and heat recovery from an earlier kind opens without them,
// and both windows' OK bring that into the project.
TEST_F(AirHandlingUnitWiring, EachSystemKindOpensFromTheMenuWithItsOwnPanels)
{
    choose("MNUFile_new1");
    ProjectHvac& h = app->project().hvac;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(language), 2) << file;
        for (std::int16_t kind = 1; kind <= 5; ++kind) {
            SCOPED_TRACE(kind);
            h.Kr_Systemval(1) = kind;
            V_CAV* unit = openUnit();
            ASSERT_NE(unit, nullptr);
            EXPECT_TRUE(child<QWidget>(*unit, "FanPic")->isVisibleTo(unit));
            QStringList unbound = testing::UnboundTexts(*unit, app->settings().Language());
            // A VAV unit's name is its language text in capitals.
            const QString vav = app->settings().Language().Strings(896).toUpper();
            unbound.removeIf([&](const QString& line) { return kind == 2 && line.contains(vav); });
            EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
            EXPECT_LE(unit->frameGeometry().width(), 1366);
            EXPECT_LE(unit->frameGeometry().height(), 768);
            testing::SaveScreenGrab(*unit, QStringLiteral("unit_kind%1_%2").arg(kind).arg(language.left(2)));
            child<QPushButton>(*unit, "cancel_0")->click();
            child<QPushButton>(*visibleWindowNamed<V_VAL>("V_VAL"), "Cancel")->click();
        }
    }

    h.Kr_Systemval(1) = 4;
    h.Bl_AC(1) = -1;
    h.Kr_Verkningsgrad(1) = 75;
    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(child<QLineEdit>(*unit, "invalue_5")->text(), QStringLiteral("0"));
    child<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(h.Bl_AC(1), -1);  // the system window's OK is still to come
    V_VAL* system = visibleWindowNamed<V_VAL>("V_VAL");
    ASSERT_NE(system, nullptr);
    child<QPushButton>(*system, "OK_0")->click();
    ASSERT_FALSE(system->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(h.Bl_AC(1), 0);
    EXPECT_FLOAT_EQ(h.Kr_Verkningsgrad(1), 0);
}

}  // namespace kr7
