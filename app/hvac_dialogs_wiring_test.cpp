// The air-handling dialog hub, opened by its name (no entry of the program opens it) while the climate-control window is
// open: it works on that window's copy, its OK hands the settings back, and the climate-control window's OK
// stores them with the project; Cancel and a refused time hand nothing back.
#include "app/language_choice_fixture.h"
#include "app/test_function_form.h"
#include "app/wiring_fixture.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/window_openers.h"
#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "engine/driver/run_tables.h"
#include "input/air_handling_unit/v_cav.h"
#include "input/air_treatment/air_treatment_windows.h"
#include "input/air_treatment/hyg_flow_calc_form.h"
#include "input/air_treatment/hvac_dialogs.h"
#include "input/air_treatment/hvac_losses.h"
#include "input/climate_control/climate_control_windows.h"
#include "input/climate_control/v_val.h"
#include "model/project/project_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace kr7 {
namespace {

// Drives the running program through its menus and windows and follows one set of air-handling
// settings through three copies: the hub's working copy, the climate-control window's copy and the
// project. An OK moves values one step outward, and a Cancel leaves the next copy as it was. The
// order of opening matters: a project first, then the climate-control window by MNUVkv, then the
// hub through the openers, because the hub works on that window's copy. Later tests check the
// figures of the losses window against the run tables, and the texts of the dialogs in both
// languages.
struct HvacDialogsWiring : kr7::testing::WiredProgram {
    HvacDialogsWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
};

// Looks a control up by object name and by class, at any depth below the window. T must fit the
// real class; QWidget fits any control and is used for panels. A miss is recorded with the name by
// EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
template <typename T>
T* in(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Finds the open window among the program's top-level widgets. The qobject_cast proves only a
// QDialog, so the cast to V_VAL rests on the object name. The visibility test passes over a window
// that still exists but is closed.
V_VAL* climateWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<QDialog*>(top); w && w->objectName() == QStringLiteral("V_VAL") && w->isVisible())
            return static_cast<V_VAL*>(w);
    // Null means that no such window is open; the tests assert on it before they use the pointer.
    return nullptr;
}

TEST_F(HvacDialogsWiring, TheHubEditsTheClimateWindowsCopyAndItsOkStoresThemWithTheProject)
{
    choose("MNUFile_new1");
    // Without the climate-control window the hub says so and does not open.
    const qsizetype shown = prompt.messages().size();
    // open() returns true here although the hub stays hidden, so the message count and the
    // visibility are checked on their own.
    ASSERT_TRUE(app->openers().open(QStringLiteral("HVAC")));
    EXPECT_EQ(prompt.messages().size(), shown + 1);
    // The reference is taken while the hub is closed and is used through all later openings, so
    // the test relies on the hub being one object that outlives its OK and Cancel.
    HVAC& hub = app->airTreatment().hvac();
    EXPECT_FALSE(hub.isVisible());

    choose("MNUVkv");
    V_VAL* system = climateWindow();
    ASSERT_NE(system, nullptr);
    ASSERT_TRUE(app->openers().open(QStringLiteral("HVAC")));
    ASSERT_TRUE(hub.isVisible());
    // A new project: the day part from 8:00, the night part from 18:00, day and night alike.
    EXPECT_EQ(in<QLineEdit>(hub, "Hour1")->text(), QStringLiteral("8"));
    EXPECT_EQ(in<QLineEdit>(hub, "Minute1")->text(), QStringLiteral("0"));
    EXPECT_EQ(in<QLineEdit>(hub, "Hour2")->text(), QStringLiteral("18"));
    EXPECT_FALSE(in<QCheckBox>(hub, "TwoPart")->isChecked());
    // isVisibleTo asks whether the panel would show whenever the hub does, so it tests the panel's
    // own hiding and not the state of the hub.
    EXPECT_TRUE(in<QWidget>(hub, "DayAndNight")->isVisibleTo(&hub));
    // The two-speed option is offered exactly when the system is no variable-flow system.
    const int kind = system->systemSet().hvac.Kr_Systemval(app->uiState().USERDAY_I == 2 ? 2 : 1);
    // The two options exclude each other: kind 2 enables Fantype_2 alone, and any other kind
    // enables Fantype_1 alone.
    EXPECT_EQ(in<QRadioButton>(hub, "Fantype_1")->isEnabled(), kind != 2);
    EXPECT_EQ(in<QRadioButton>(hub, "Fantype_2")->isEnabled(), kind == 2);

    // Cancel hands nothing back.
    in<QCheckBox>(hub, "TwoPart")->click();
    EXPECT_FALSE(in<QWidget>(hub, "DayAndNight")->isVisibleTo(&hub));
    in<QPushButton>(hub, "Cancel")->click();
    // The tick had already hidden the panel in the hub, yet the climate-control window's copy must
    // still hold 0.
    EXPECT_EQ(system->systemSet().hvac.HvacDayData(1).DiffDayAndNight, 0);

    // A time that is no number is refused with a message naming the box, and nothing is handed back.
    ASSERT_TRUE(hub.Show());
    in<QLineEdit>(hub, "Hour1")->setText(QStringLiteral("abc"));
    // The count is taken just before the click, so messages from earlier steps cannot pass for the
    // refusal.
    const qsizetype before = prompt.messages().size();
    in<QPushButton>(hub, "Ok")->click();
    EXPECT_GT(prompt.messages().size(), before);
    // A refused OK leaves the hub open, and the 8 in the climate-control window's copy shows that
    // the check comes before any hand-over.
    EXPECT_TRUE(hub.isVisible());
    EXPECT_EQ(system->systemSet().hvac.HvacDayData(1).StartTimeHour1, 8);

    // OK takes the whole hour and hands both day types back; the project has them only after the
    // climate-control window's OK.
    in<QLineEdit>(hub, "Hour1")->setText(kr7::testing::InLocale("7.9"));
    // One click must switch the option on, so the hub has to have been loaded afresh after the
    // Cancel. A tick left over from the cancelled round would be cleared here and the flag below
    // would be 0.
    in<QCheckBox>(hub, "TwoPart")->click();
    in<QPushButton>(hub, "Ok")->click();
    EXPECT_FALSE(hub.isVisible());
    // The day type in view: USERDAY_I of 2 gives 2 and every other value gives 1, so the index is
    // valid for HvacDayData whatever the state holds.
    const int d = app->uiState().USERDAY_I == 2 ? 2 : 1;
    // 7.9 must be cut to 7. Rounding would give 8, which is also the starting value, and a
    // hand-over that never happened would then go unnoticed.
    EXPECT_EQ(system->systemSet().hvac.HvacDayData(d).StartTimeHour1, 7);
    EXPECT_EQ(system->systemSet().hvac.HvacDayData(d).DiffDayAndNight, 1);
    // The project still has the 8 while the climate-control window's copy has the 7, which proves
    // that the hub does not write past that window.
    EXPECT_EQ(app->project().hvac.HvacDayData(d).StartTimeHour1, 8);

    // The dialogs behind the buttons open and store nothing; the losses window shows the working copy.
    ASSERT_TRUE(hub.Show());
    in<QPushButton>(hub, "Flow_1")->click();
    // The click returns with the dialog still open, so the test can go on working with the hub and
    // the dialog side by side.
    EXPECT_TRUE(hub.airFlow().isVisible());
    hub.airFlow().close();
    in<QPushButton>(hub, "Command5")->click();
    HVAC_Losses& losses = hub.losses();
    EXPECT_TRUE(losses.isVisible());
    in<QPushButton>(losses, "OK")->click();
    EXPECT_FALSE(losses.isVisible());
    // The heat recovery's advanced inputs show with "advanced" only; its limit and reduction are switches.
    in<QPushButton>(hub, "Exchanger")->click();
    HvacInfoDialog& recovery = hub.dialog(QStringLiteral("HVAC_HeatExchange"));
    EXPECT_TRUE(recovery.isVisible());
    in<QRadioButton>(recovery, "AdvancedVVX_1")->click();
    EXPECT_TRUE(in<QWidget>(recovery, "AvanceradHR")->isVisibleTo(&recovery));
    EXPECT_NE(in<QCheckBox>(recovery, "FiLimit"), nullptr);
    EXPECT_NE(in<QCheckBox>(recovery, "Desi"), nullptr);
    in<QRadioButton>(recovery, "AdvancedVVX_0")->click();
    EXPECT_FALSE(in<QWidget>(recovery, "AvanceradHR")->isVisibleTo(&recovery));
    recovery.close();
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        // A second hub on the same context is built for each language, so its texts are loaded in
        // the language just set while the hub under test stays open. Form_Load is called by hand
        // before the window is shown.
        HVAC probe(hub.context());
        probe.Form_Load();
        probe.show();
        kr7::testing::SaveScreenshot(probe, QStringLiteral("hvac_hub_%1").arg(QLatin1String(language)));
        EXPECT_TRUE(kr7::testing::UnboundTexts(probe, app->settings().Language()).isEmpty());
    }
    in<QPushButton>(hub, "Cancel")->click();

    in<QPushButton>(*system, "OK_0")->click();
    // The hub was opened and cancelled once more since its OK, so this also shows that the later
    // Cancel did not undo the 7 already handed over.
    EXPECT_EQ(app->project().hvac.HvacDayData(d).StartTimeHour1, 7);
    EXPECT_EQ(app->project().hvac.HvacDayData(d).DiffDayAndNight, 1);
}

TEST_F(HvacDialogsWiring, TheLossesWindowShowsTheLastCalculationAlongTheAirPaths)
{
    choose("MNUFile_new1");
    // The losses window reads the run tables, so the calculation has to come before the windows
    // are opened.
    app->calculate();
    choose("MNUVkv");
    V_VAL* system = climateWindow();
    ASSERT_NE(system, nullptr);
    ASSERT_TRUE(app->openers().open(QStringLiteral("HVAC")));
    HVAC& hub = app->airTreatment().hvac();
    ASSERT_TRUE(hub.isVisible());
    in<QPushButton>(hub, "Command5")->click();
    HVAC_Losses& losses = hub.losses();
    ASSERT_TRUE(losses.isVisible());
    // -5 °C is class -10; the day part of the day type shown.
    in<QLineEdit>(losses, "FtempT")->setText(QStringLiteral("-5"));
    const int d = app->uiState().USERDAY_I == 2 ? 2 : 1;
    const RunTables& r = app->runTables();
    // Formats a table value with two decimals as the window does, so the comparison is between
    // texts and a difference beyond the second decimal does not count.
    auto shown = [](double v) { return Format(v, QStringLiteral("0.00")); };
    ASSERT_NE(r.Lv_SupplyTemp1(d, 1, -10), 99.0f);
    // The outdoor mean is looked up without a day type; the supply and indoor temperatures below
    // also take the day type d.
    EXPECT_EQ(in<QLabel>(losses, "Intemp_0")->text(), shown(r.climateStep.Kv_MeanOutTemp(1, -10)));
    EXPECT_EQ(in<QLabel>(losses, "Intemp_4")->text(), shown(r.Lv_SupplyAirTemp(d, 1, -10)));
    EXPECT_EQ(in<QLabel>(losses, "Uttemp_0")->text(), shown(r.Lv_InDoorTempCase(d, 1, -10)));
    EXPECT_EQ(in<QLabel>(losses, "Intemp_6")->text(), shown(r.aggregation.Kr_ClassHeatPower(d, 0, 1, -10)));
    EXPECT_EQ(in<QLabel>(losses, "Intemp_7")->text(), shown(r.aggregation.Kr_ClassHeatPower(d, 1, 1, -10)));
    // The fans' rise of this day type, whichever day type the calculation did last.
    EXPECT_EQ(in<QLabel>(losses, "ChTemp_3")->text(),
              QStringLiteral("25%=") + shown(0.25 * r.Lv_DayFanRise(d, 1, -10)));
    // Both are copies by value, not references, so they keep the state from before the edits for
    // the comparisons further down.
    const ProjectHvac before = app->project().hvac;
    const ProjectHvac copyBefore = system->systemSet().hvac;
    // A share that is no number, typed as the user types it, gives no figure; nothing is stored.
    QLineEdit* share = in<QLineEdit>(losses, "Lees_0");
    // setText moves no focus, so the focus-in event is sent by hand to let the box see itself
    // entered before its text changes.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(share, &focusIn);
    share->setText(QStringLiteral("abc"));
    EXPECT_EQ(in<QLabel>(losses, "DiffTemp_0")->text(), QStringLiteral("-"));
    in<QPushButton>(losses, "OK")->click();
    // The window was closed by its OK and not by its Cancel, so an equal copy shows that even the
    // OK hands nothing back.
    EXPECT_TRUE(system->systemSet().hvac == copyBefore);

    // The air-flow dialog of the day part: its OK stores nothing either.
    in<QPushButton>(hub, "Flow_1")->click();
    HVAC_AirFlow& flow = hub.airFlow();
    ASSERT_TRUE(flow.isVisible());
    const KR7_2012_HVAC work = hub.current();
    in<QLineEdit>(flow, "HygFlow")->setText(QStringLiteral("abc"));
    in<QPushButton>(flow, "Ok")->click();
    // Unlike the hub, which stays open on a bad time, this dialog closes on OK with "abc" in a
    // flow box, and the hub's working copy stays equal to the one saved before.
    EXPECT_FALSE(flow.isVisible());
    EXPECT_TRUE(hub.current() == work);
    in<QPushButton>(hub, "Cancel")->click();
    in<QPushButton>(*system, "Cancel")->click();
    EXPECT_TRUE(app->project().hvac == before);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST_F(HvacDialogsWiring, TheLossesWindowFromTheHubSpeaksTheUsersLanguage)
{
    choose("MNUFile_new1");
    app->calculate();
    app->mainWindow().show();
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        // The language is set before the windows are opened, and they are closed at the end of
        // each round, so this covers opening in a language and not switching while open.
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        choose("MNUVkv");
        V_VAL* system = climateWindow();
        ASSERT_NE(system, nullptr);
        ASSERT_TRUE(app->openers().open(QStringLiteral("HVAC")));
        HVAC& hub = app->airTreatment().hvac();
        ASSERT_TRUE(hub.isVisible());
        in<QPushButton>(hub, "Command5")->click();
        HVAC_Losses& losses = hub.losses();
        ASSERT_TRUE(losses.isVisible());
        // The texts found are joined with | in the failure message, so that a failing run names
        // them.
        EXPECT_TRUE(kr7::testing::UnboundTexts(losses, app->settings().Language()).isEmpty())
            << kr7::testing::UnboundTexts(losses, app->settings().Language()).join(u'|').toStdString();
        for (int tab = 0; tab < 4; ++tab) {
            in<QTabWidget>(losses, "SSTab1")->setCurrentIndex(tab);
            // The loss rows are clicked on tab 1 before its picture is taken, so the picture shows
            // them switched. Two languages by four tabs give eight pictures.
            if (tab == 1) {
                in<QCheckBox>(losses, "HeatLossings")->click();
                for (const char* row : {"Trans_If_0", "Trans_If_1", "Trans_If_5", "Trans_If_7", "Trans_If_9"})
                    in<QCheckBox>(losses, row)->click();
            }
            kr7::testing::SaveScreenGrab(losses, QStringLiteral("losses_%1_%2").arg(QLatin1String(language)).arg(tab));
        }
        in<QPushButton>(losses, "CANCEL")->click();
        in<QPushButton>(hub, "Cancel")->click();
        in<QPushButton>(*system, "Cancel")->click();
    }
}

// Uses the same basic data as the other fixture, on a base that offers chooseLanguage(), which the
// test calls while the dialogs are open.
struct HvacDialogsLanguage : kr7::testing::LanguageChoosingProgram {
    HvacDialogsLanguage() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}
};

// While the climate-control window is open the options window may still choose another language. The
// air-handling dialogs and the hygiene flow calculator beside it then name their flow units, the
// supply-air sensor and their flow lines in it, as their captions do.
TEST_F(HvacDialogsLanguage, TheOpenAirHandlingDialogsFollowAnotherLanguage)
{
    // Each language is once the starting one and once the one switched to, so a text that stays in
    // the old language shows up in either direction.
    for (const char* first : {"Svenska", "English"}) {
        const QString other = QLatin1String(first) == QLatin1String("Svenska") ? QStringLiteral("English")
                                                                                : QStringLiteral("Svenska");
        chooseLanguage(QString::fromLatin1(first));
        choose("MNUFile_new1");
        // Both day types get kind 2, so the system is the same whichever of them is in view. This
        // has to come before MNUVkv, since the window edits a copy of the project's settings.
        app->project().hvac.Kr_Systemval(1) = 2;
        app->project().hvac.Kr_Systemval(2) = 2;
        choose("MNUVkv");
        V_VAL* system = climateWindow();
        ASSERT_NE(system, nullptr);
        ASSERT_TRUE(app->openers().open(QStringLiteral("HVAC")));
        HVAC& hub = app->airTreatment().hvac();
        // From here each window is opened by a button of its parent: the hub opens the air flow
        // and the losses, the air flow its control points, and the climate-control window the unit
        // with its hygiene calculator. All must be open together when the language changes.
        in<QPushButton>(hub, "Flow_0")->click();
        HVAC_AirFlow& flow = hub.airFlow();
        ASSERT_TRUE(flow.isVisible());
        in<QPushButton>(flow, "ControlPoints")->click();
        HVAC_AirFlow_Control& points = flow.control();
        ASSERT_TRUE(points.isVisible());
        in<QPushButton>(hub, "Command5")->click();
        HVAC_Losses& losses = hub.losses();
        ASSERT_TRUE(losses.isVisible());
        in<QPushButton>(*system, "WorkMode_0")->click();
        V_CAV* unit = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("V_CAV") && top->isVisible())
                unit = static_cast<V_CAV*>(top);
        ASSERT_NE(unit, nullptr);
        in<QPushButton>(*unit, "CalcHygFlow")->click();
        // The dynamic_cast gives null for a missing widget as well as for one of another class, so
        // the single assertion below covers both.
        auto* hygiene = dynamic_cast<HygFlowCalcForm*>(unit->findChild<QWidget*>(QStringLiteral("HygFlowCalcForm")));
        ASSERT_NE(hygiene, nullptr);
        ASSERT_TRUE(hygiene->isVisible());
        // The index is kept rather than the text, because the text of the entry may change with
        // the language while the choice must not.
        const int unitShown = in<QComboBox>(flow, "SelSortMaxFlow")->currentIndex();

        chooseLanguage(other);
        const Texts& texts = app->settings().Language();
        // The share of the design flow is a text of its own; the unit chosen stays.
        const QString share = AirFlowSortText(9, texts);
        for (const char* list : {"SelSortMaxFlow", "SelSortMinFlow", "SelSortHygFlow"})
            EXPECT_EQ(in<QComboBox>(flow, list)->itemText(9), share) << list;
        EXPECT_EQ(in<QComboBox>(flow, "SelSortMaxFlow")->currentIndex(), unitShown);
        EXPECT_EQ(points.SelSortFlow->itemText(9), share);
        // The control points list shows the same unit as the maximum flow list of its parent,
        // before and after the switch.
        EXPECT_EQ(points.SelSortFlow->currentIndex(), unitShown);
        EXPECT_EQ(in<QComboBox>(losses, "SelSort")->itemText(9), share);
        EXPECT_EQ(in<QComboBox>(losses, "SelSort")->currentIndex(), 0);
        EXPECT_EQ(in<QLabel>(losses, "DiffTemp_11")->text(), texts.Strings(5553) + QStringLiteral(" 16 °C"));
        const QString line = in<QLabel>(*hygiene, "ResText_0")->text();
        // Only the beginning of the line is compared, four texts in a row; whatever follows them
        // is left open.
        EXPECT_TRUE(line.startsWith(texts.Strings(6707) + texts.Strings(6709) + texts.Strings(6711) + texts.Strings(6712)))
            << line.toStdString();
        // The windows are closed from the innermost outward, so the next round opens them all
        // again on a new project.
        hygiene->close();
        in<QPushButton>(losses, "CANCEL")->click();
        points.close();
        flow.close();
        in<QPushButton>(hub, "Cancel")->click();
        in<QPushButton>(*unit, "cancel_0")->click();
        in<QPushButton>(*system, "Cancel")->click();
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// Reads a caption according to the kind of control: the text of a button, check box or radio
// button, the text of a label, and otherwise the window title.
QString captionOf(QWidget& w, const char* name)
{
    QWidget* c = w.findChild<QWidget*>(QString::fromLatin1(name));
    // A missing control gives a text that contains its name, so the comparison fails with a
    // readable message and the remaining rows are still checked.
    if (!c)
        return QStringLiteral("<no %1>").arg(QLatin1String(name));
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text();
    return c->windowTitle();
}

TEST_F(HvacDialogsWiring, TheHubAndItsDialogsCarryTheirOwnSwedishTexts)
{
    choose("MNUFile_new1");
    app->settings().setDefinedLanguage(QStringLiteral("SVENSKA"), prompt);
    choose("MNUVkv");
    V_VAL* system = climateWindow();
    ASSERT_NE(system, nullptr);
    ASSERT_TRUE(app->openers().open(QStringLiteral("HVAC")));
    HVAC& hub = app->airTreatment().hvac();
    ASSERT_TRUE(hub.isVisible());
    EXPECT_EQ(hub.windowTitle(), QStringLiteral("HVAC"));
    EXPECT_EQ(captionOf(hub, "TwoPart"), QStringLiteral("O=lika drift dag och natt"));

    in<QPushButton>(hub, "Exchanger")->click();
    HvacInfoDialog& recovery = hub.dialog(QStringLiteral("HVAC_HeatExchange"));
    in<QPushButton>(hub, "Flow_1")->click();
    HVAC_AirFlow& flow = hub.airFlow();
    in<QPushButton>(flow, "ControlPoints")->click();
    // The dialog is found as a child of the air-flow dialog, and the plain QDialog type is enough
    // because only its captions are read.
    QDialog* control = flow.findChild<QDialog*>(QStringLiteral("HVAC_AirFlow_Control"));
    ASSERT_NE(control, nullptr);
    in<QPushButton>(hub, "Command5")->click();
    HVAC_Losses& losses = hub.losses();
    struct Caption {
        QWidget* window;
        const char* control;
        const char* text;
    };
    // The table holds the addresses of the windows, so it is filled after they have been opened.
    // The texts are compared character for character, including the trailing blank of "Utetemp
    // [°C] ".
    const Caption captions[] = {
        {&hub, "Desc", "SYSTEM"},
        {&recovery, "AdvancedVVX_1", "Avanserad"},
        {&recovery, "FullUse", "Kör alltid värmeåtervinning fullt"},
        {&recovery, "NoHeat", "Ingen värme efter värmeåtervinning"},
        {&recovery, "Desi", "Minskning av verkningsgrad när temperatur på avluft vid lägre utetemp"},
        {&recovery, "VariatingEff_1", "Varierande med utetemperaturen"},
        {&recovery, "FullUseHelp", "När denna checkbox är vald styrs inte verkningsgraden ned när den är för stor. "
                                   "Detta kan göras med t.ex bypass."},
        {&recovery, "NoHeatHelp", "När denna checkbox är vald simuleras ett fall då det inte finns någon tillgänglig "
                                  "värme efter återvinningen. Detta är vanligt i många bostadshus."},
        {&flow, "HygFlowLabel", "HygienVentilation"},
        {&flow, "OutdoorTempFlow", "outdoor temp controled airflow"},
        {&flow, "IndoorTempFlow", "indoor temp controled airflow"},
        {control, "Label2", "Utetemp [°C] "},
        {&losses, "OK", "OK"},
        {&losses, "CANCEL", "CANCEL"},
    };
    for (const Caption& c : captions)
        EXPECT_EQ(captionOf(*c.window, c.control), QString::fromUtf8(c.text)) << c.control;
    in<QPushButton>(losses, "CANCEL")->click();
    in<QPushButton>(hub, "Cancel")->click();
    in<QPushButton>(*system, "Cancel")->click();
}

}  // namespace
}  // namespace kr7
