// The air-handling unit window opened over the climate-control window: its fan schedule reaches the
// project's schedules only through both windows' OK, and its loss panel prints a sheet.
#include "app/wiring_fixture.h"
#include "input/air_handling_unit/v_cav.h"
#include "input/climate_control/v_val.h"
#include "input/schedules/power_sche.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"
#include "model/schedules/shema_grupp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace kr7 {
namespace {

struct AirHandlingUnitWiring : kr7::testing::WiredProgram {
    AirHandlingUnitWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    template <typename T = QWidget>
    static T* shown(const char* name)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(name) && top->isVisible())
                return static_cast<T*>(top);
        return nullptr;
    }
    template <typename T>
    static T* child(QWidget& w, const char* name)
    {
        return w.findChild<T*>(QString::fromLatin1(name));
    }
    // The climate-control window of a new office with the unit window of the workday over it.
    V_CAV* openUnit()
    {
        choose("MNUVkv");
        V_VAL* system = shown<V_VAL>("V_VAL");
        if (!system)
            return nullptr;
        // The user clicks in the climate-control window once it is in front.
        for (int i = 0; i < 20 && QApplication::activeWindow() != system; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        child<QPushButton>(*system, "WorkMode_0")->click();
        return shown<V_CAV>("V_CAV");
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
    auto* editor = shown<PowerSche>("PowerSche");
    ASSERT_NE(editor, nullptr);
    editor->Ok_Click();
    ASSERT_GT(unit->Kr_ShemaGrupp().ExistShema(1, 0, 1, 1), 0);
    child<QLineEdit>(*unit, "NamnSh")->setText(QStringLiteral("Fläktar kontor"));
    child<QPushButton>(*unit, "cancel_0")->click();
    V_VAL* system = shown<V_VAL>("V_VAL");
    ASSERT_NE(system, nullptr);
    child<QPushButton>(*system, "OK_0")->click();
    ASSERT_FALSE(system->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(fanScheduleName(), before);

    // The same accepted in both windows: the project's schedules hold it.
    unit = openUnit();
    ASSERT_NE(unit, nullptr);
    child<QPushButton>(*unit, "tid")->click();
    editor = shown<PowerSche>("PowerSche");
    ASSERT_NE(editor, nullptr);
    editor->Ok_Click();
    child<QLineEdit>(*unit, "NamnSh")->setText(QStringLiteral("Fläktar kontor"));
    child<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(fanScheduleName(), before);  // the system window's OK is still to come
    system = shown<V_VAL>("V_VAL");
    ASSERT_NE(system, nullptr);
    child<QPushButton>(*system, "OK_0")->click();
    ASSERT_FALSE(system->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(fanScheduleName(), QStringLiteral("Fläktar kontor"));
    EXPECT_EQ(app->project().hvac.Bl_DetaljFan(1).Set, 1);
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
    const auto value = [&](const char* box) { return child<QLineEdit>(*unit, box)->text().replace(u',', u'.').toDouble(); };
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
    V_VAL* system = shown<V_VAL>("V_VAL");
    ASSERT_NE(system, nullptr);
    child<QPushButton>(*system, "OK_0")->click();
    ASSERT_FALSE(system->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_LE(h.Kr_MinFlow(1, 0), h.Kr_SupplyAirFlow_Max(1));
    EXPECT_NEAR(h.Kr_FlowExcData(1, 2).replace(u',', u'.').toDouble(), h.Kr_MinFlow(1, 0), 0.05 * h.Kr_MinFlow(1, 0));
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
    EXPECT_NE(shown("PrintPreview"), nullptr);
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
        child<QPushButton>(*shown<V_VAL>("V_VAL"), "Cancel")->click();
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
    child<QPushButton>(*shown<V_VAL>("V_VAL"), "Cancel")->click();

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
    child<QPushButton>(*shown<V_VAL>("V_VAL"), "Cancel")->click();
    mode.clear();
}

// The unit window opens over the middle of the main window, even when the climate-control window lies
// elsewhere, with its whole frame on a screen of 1366 × 768.
TEST_F(AirHandlingUnitWiring, TheUnitWindowOpensOverTheMiddleOfTheMainWindow)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    QWidget& main = app->mainWindow();
    const QRect screen = main.screen()->availableGeometry();
    main.setGeometry(screen.adjusted(30, 20, -10, -10));
    choose("MNUVkv");
    V_VAL* system = shown<V_VAL>("V_VAL");
    ASSERT_NE(system, nullptr);
    system->move(0, 0);
    child<QPushButton>(*system, "WorkMode_0")->click();
    V_CAV* unit = shown<V_CAV>("V_CAV");
    ASSERT_NE(unit, nullptr);
    const QPoint corner = main.geometry().center() - QPoint(unit->width() / 2, unit->height() / 2);
    const int x = std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - unit->width()));
    const int y = std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - unit->height()));
    EXPECT_LE(std::abs(unit->x() - x), 4);  // within its frame
    EXPECT_LE(std::abs(unit->y() - y), 4);
    EXPECT_LE(unit->width(), 1366);
    EXPECT_LE(unit->height(), 768);
    child<QPushButton>(*unit, "cancel_0")->click();
    child<QPushButton>(*system, "Cancel")->click();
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
            child<QPushButton>(*shown<V_VAL>("V_VAL"), "Cancel")->click();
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
    V_VAL* system = shown<V_VAL>("V_VAL");
    ASSERT_NE(system, nullptr);
    child<QPushButton>(*system, "OK_0")->click();
    ASSERT_FALSE(system->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(h.Bl_AC(1), 0);
    EXPECT_FLOAT_EQ(h.Kr_Verkningsgrad(1), 0);
}

}  // namespace kr7
