// The cooling and night-operation choices of the air-handling unit window, reached as a user reaches
// them: the climate-control system from its menu entry, a constant-flow system chosen there, the unit
// window from its button. A choice reaches the project only through both windows' OK, and the saved file
// keeps it; Cancel keeps nothing.
#include "app/wiring_fixture.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "input/air_handling_unit/v_cav.h"
#include "input/climate_control/v_val.h"
#include "core/ui/form_translation.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace kr7 {
namespace {

struct UnitCoolingWiring : kr7::testing::WiredProgram {
    UnitCoolingWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    template <typename T = QLineEdit>
    static T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The whole screen, the main window behind the open windows, when pictures are asked for.
    static void saveScreen(const QString& name)
    {
        const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS");
        if (folder.isEmpty() || !QGuiApplication::primaryScreen())
            return;
        QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
    static bool visible(QWidget& w, const char* name) { return child<QWidget>(w, name)->isVisibleTo(&w); }
    // The climate-control window from its menu entry, with a system chosen in it (constant flow unless
    // another kind is asked for), and the unit window of the workday opened from its button.
    V_CAV* openUnit(const char* kind = "SYSTEMVAL_1")
    {
        choose("MNUVkv");
        V_VAL* system = visibleWindowNamed<V_VAL>("V_VAL");
        if (!system)
            return nullptr;
        child<QRadioButton>(*system, kind)->click();
        // The user's click activates the window it lands on; on a screen with a window manager the unit
        // window then stands over it.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            system->activateWindow();
            for (int i = 0; i < 200 && QApplication::activeWindow() != system; ++i)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        child<QPushButton>(*system, "WorkMode_0")->click();
        return visibleWindowNamed<V_CAV>("V_CAV");
    }
    void acceptBoth(V_CAV& unit, const char* button = "OK_0")
    {
        child<QPushButton>(unit, button)->click();
        ASSERT_FALSE(unit.isVisible()) << prompt.messages().join(u'|').toStdString();
        V_VAL* system = visibleWindowNamed<V_VAL>("V_VAL");
        ASSERT_NE(system, nullptr);
        child<QPushButton>(*system, "OK_0")->click();
        ASSERT_FALSE(system->isVisible()) << prompt.messages().join(u'|').toStdString();
    }
};

TEST_F(UnitCoolingWiring, CoolingAndNightChoicesReachTheProjectAndItsFileOnlyThroughBothOks)
{
    choose("MNUFile_new1");
    const ProjectHvac& h = app->project().hvac;
    ASSERT_NE(h.Kr_Systemval(1), 1);
    V_CAV* unit = openUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(h.Kr_Systemval(1), 1) << "the project's kind changes only with the system window's OK";
    auto* ac = child<QCheckBox>(*unit, "AC");
    ASSERT_TRUE(visible(*unit, "AC"));
    EXPECT_TRUE(visible(*unit, "hlp_11"));
    ac->setChecked(true);
    // A constant-flow unit has no water circuit to cool for free.
    EXPECT_FALSE(visible(*unit, "FreeCooling"));
    acceptBoth(*unit);
    EXPECT_EQ(h.Kr_Systemval(1), 1);
    EXPECT_EQ(h.Bl_AC(1), 1);
    // Water-borne cooling, which always cools: district cooling, the factor 1 and not offered; free cooling
    // below 14 °C; the fans run at night.
    unit = openUnit("SYSTEMVAL_3");
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(visible(*unit, "AC"));
    EXPECT_TRUE(child<QCheckBox>(*unit, "AC")->isChecked());
    EXPECT_TRUE(visible(*unit, "hlp_11"));
    child<QRadioButton>(*unit, "kylmaskin_1")->click();
    EXPECT_EQ(child(*unit, "kylfaktor")->text(), QStringLiteral("1"));
    EXPECT_FALSE(visible(*unit, "kylfaktor"));
    child<QCheckBox>(*unit, "FreeCooling")->setChecked(true);
    ASSERT_TRUE(visible(*unit, "CTTD"));
    child(*unit, "CTTD")->setText(QStringLiteral("14"));
    child<QCheckBox>(*unit, "CoolReGen")->setChecked(true);
    auto* night = child<QCheckBox>(*unit, "nightfan");
    ASSERT_TRUE(visible(*unit, "nightfan"));
    night->setChecked(true);
    acceptBoth(*unit);
    EXPECT_EQ(h.Kr_Systemval(1), 3);
    EXPECT_NE(h.Bl_AC(1), 0) << "water-borne cooling always cools";
    EXPECT_EQ(h.Kr_CoolFactor(1), 1.0f);
    EXPECT_EQ(h.Bl_FreeCool(1), 1);
    EXPECT_EQ(h.Kr_FreeCoolTemp(1), 14.0f);
    EXPECT_EQ(h.Kr_CoolRegen(1), 1);
    EXPECT_EQ(h.Kr_NightFan(1), 1);
    EXPECT_EQ(h.Kr_ForcedNightCool_OFF(1), 17.0f);

    // Saved and read again, the project keeps them.
    const QString path = QDir(root.path()).filePath(QStringLiteral("kyla.kr7"));
    prompt.clear();
    prompt.file(path);
    choose("MNUFile_save");
    choose("MNUFile_new1");
    EXPECT_NE(app->project().hvac.Kr_FreeCoolTemp(1), 14.0f);
    prompt.clear();
    prompt.file(path);
    choose("MNUFile_load");
    const ProjectHvac& loaded = app->project().hvac;
    EXPECT_EQ(loaded.Kr_CoolFactor(1), 1.0f);
    EXPECT_EQ(loaded.Bl_FreeCool(1), 1);
    EXPECT_EQ(loaded.Kr_FreeCoolTemp(1), 14.0f);
    EXPECT_EQ(loaded.Kr_NightFan(1), 1);

    // The chiller chosen again offers 2.5; the unit window's Cancel keeps the district cooling.
    unit = openUnit("SYSTEMVAL_3");
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(child<QRadioButton>(*unit, "kylmaskin_1")->isChecked());
    child<QRadioButton>(*unit, "kylmaskin_0")->click();
    EXPECT_EQ(child(*unit, "kylfaktor")->text(), kr7::testing::InLocale("2.5"));
    child<QCheckBox>(*unit, "FreeCooling")->setChecked(false);
    acceptBoth(*unit, "cancel_0");
    EXPECT_EQ(app->project().hvac.Kr_CoolFactor(1), 1.0f);
    EXPECT_EQ(app->project().hvac.Bl_FreeCool(1), 1);
}

// The help buttons of the cooling and night rows, reached from the unit window that the system window
// opens, put their explanation under the information heading.
TEST_F(UnitCoolingWiring, TheCoolingRowsExplainThemselvesInEitherLanguage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        const QString tag = language.left(2);
        app->settings().Language().SetLanguage(language);
        choose("MNUFile_new1");
        V_CAV* unit = openUnit();
        ASSERT_NE(unit, nullptr);
        const Texts& t = app->settings().Language();
        struct Case { const char* button; QString text; };
        for (const Case& c : {Case{"hlp_11", t.Strings(3298)}, Case{"hlp_14", t.Strings(3301)},
                              Case{"hlp_22", t.Strings(1523) + QLatin1Char('\n') + t.Strings(3310)},
                              Case{"hlp_17", t.Strings(3304)}, Case{"hlp_18", t.Strings(3306)}}) {
            prompt.clear();
            child<QPushButton>(*unit, c.button)->click();
            ASSERT_EQ(prompt.shown().size(), 1u) << c.button;
            EXPECT_EQ(prompt.shown().front().text, c.text) << c.button;
            EXPECT_EQ(prompt.shown().front().title, t.Strings(1816)) << c.button;
        }
        EXPECT_EQ(child<QCheckBox>(*unit, "CoolReGen")->text(), t.Strings(3487));
        // It fits the smallest screen the program is used on, over the climate-control window.
        EXPECT_LE(unit->frameGeometry().width(), 1366);
        EXPECT_LE(unit->frameGeometry().height(), 768);
        testing::SaveScreenshot(*unit, QStringLiteral("unit_cooling_%1").arg(tag));
        saveScreen(QStringLiteral("screen_unit_%1").arg(tag));
        // Without cooling the cover stands over the source of the cooling and the rows quote the one
        // supply-air temperature.
        child<QCheckBox>(*unit, "AC")->setChecked(false);
        EXPECT_TRUE(visible(*unit, "Label9"));
        EXPECT_FALSE(visible(*unit, "kylmaskin_0"));
        EXPECT_TRUE(child<QLabel>(*unit, "airtemptext_3")->text().startsWith(t.Strings(3271)));
        testing::SaveScreenshot(*unit, QStringLiteral("unit_no_cooling_%1").arg(tag));
        child<QPushButton>(*unit, "hlp_29")->click();
        EXPECT_TRUE(visible(*unit, "Forkl1"));
        testing::SaveScreenshot(*unit, QStringLiteral("unit_flow_examples_%1").arg(tag));
        child<QPushButton>(*unit, "CancelBeskrfan")->click();
        child<QPushButton>(*unit, "cancel_0")->click();
        V_VAL* system = visibleWindowNamed<V_VAL>("V_VAL");
        ASSERT_NE(system, nullptr);
        child<QPushButton>(*system, "Cancel")->click();
        EXPECT_FALSE(system->isVisible());
    }
}

}  // namespace
}  // namespace kr7
