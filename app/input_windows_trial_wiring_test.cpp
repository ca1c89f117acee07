// Tried as a new user would, in Swedish and in English: the construction window, its ground window, the
// layer U-value calculator and the air-handling unit window, each opened from its menu with one value
// changed. Confirmed, the next calculation and the saved file hold the value; cancelled, nothing is held.
#include "app/application.h"
#include "app/wiring_fixture.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/test_window_texts.h"
#include "input/air_handling_unit/v_cav.h"
#include "input/climate_control/v_val.h"
#include "input/construction/bygg_kon.h"
#include "input/ground/ground_window.h"
#include "input/uvalue/uvalue_windows.h"
#include "model/envelope/material.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

// The base class gets basicData() plus three more names, and the windows under trial come from a
// table, so the one test body serves them all. A new window needs only an entry with a way to
// change it and a way to read the value back.
struct InputWindowsTrial : kr7::testing::WiredProgram {
    InputWindowsTrial()
        : WiredProgram(basicData() << QStringLiteral("HeatPlants") << QStringLiteral("Material_Descript")
                                   << QStringLiteral("Window_Descript"))
    {
    }

    // The name is read as UTF-8 because some object names hold letters outside ASCII, as
    // Vägg_Lista_Namn does. A missing widget is recorded as a failure but the null pointer is
    // still returned, so a caller that uses the result at once depends on the name being right.
    template <typename T>
    static T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Hidden windows of the same name are passed over, so a result also proves that the window is
    // open; null means that none is.
    static QWidget* shownWindow(const char* name)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QString::fromUtf8(name) && top->isVisible())
                return top;
        return nullptr;
    }
    // Reads the results of the last calculation, so a figure needed for comparison must be copied
    // out before the next one runs.
    float heat() { return app->resultSets().CalcResult.TotalHeat()->Ene(0); }

    // One window of the trial: how it is opened from its menu and given the value, confirmed or
    // cancelled, and the project value it stands for.
    struct Window {
        const char* name;
        // An ASSERT inside one of these functions leaves only that function. The test goes on, and
        // its later checks then run on a window that may still be open.
        std::function<void(InputWindowsTrial&, bool confirm, const QString& language)> change;
        std::function<float(const ProjectModel&)> held;
    };
    static std::vector<Window> windows();
};

// The first conducting material of the library (a poor wall), or -1.
int ConductingMaterial(envelope::Material& library)
{
    // The number returned counts from 0 in library order, which is not the row in the calculator's
    // material box.
    for (int n = 0; n < library.NrOfMaterial; ++n)
        if (library.Lists(n)->Types == 0 && library.Lists(n)->Lambda > 0.5f)
            return n;
    return -1;
}

// The function is static and its lambdas capture nothing: each gets the fixture as its argument t,
// so the table holds no tie to one test object.
std::vector<InputWindowsTrial::Window> InputWindowsTrial::windows()
{
    return {
        {"Bygg_kon",
         [](InputWindowsTrial& t, bool confirm, const QString& language) {
             t.choose("MNUBuilding_kon");
             Bygg_kon& w = t.app->buildingConstruction();
             ASSERT_TRUE(w.isVisible());
             kr7::testing::SaveScreenshot(w, QStringLiteral("trial_construction_") + language);
             // The building turned by 30 degrees: the sun reaches its facades at other angles.
             child<QLineEdit>(w, "vink")->setText(QStringLiteral("30"));
             child<QPushButton>(w, confirm ? "Ok" : "cancel")->click();
             EXPECT_FALSE(w.isVisible());
         },
         [](const ProjectModel& p) { return p.envelope.omgivning.ByggnadsVinkel; }},
        {"Kon_base",
         [](InputWindowsTrial& t, bool confirm, const QString& language) {
             t.choose("MNUBuilding_kon");
             Bygg_kon& construction = t.app->buildingConstruction();
             child<QPushButton>(construction, "BFLOOR")->click();
             GroundWindow* ground = construction.groundWindow();
             ASSERT_NE(ground, nullptr);
             ASSERT_TRUE(ground->isVisible());
             kr7::testing::SaveScreenshot(*ground, QStringLiteral("trial_ground_") + language);
             // This value has a fraction, so its decimal sign must suit the locale; the whole
             // numbers typed in the other windows need no such care.
             child<QLineEdit>(*ground, "bvarde_2")->setText(kr7::testing::InLocale("0.45"));
             child<QPushButton>(*ground, confirm ? "ok_0" : "cancel_0")->click();
             EXPECT_FALSE(ground->isVisible());
             // The ground window was opened from the construction window, so the value passes two
             // confirmations before it is looked for in the project. Both windows are confirmed or
             // both cancelled.
             child<QPushButton>(construction, confirm ? "Ok" : "cancel")->click();
         },
         [](const ProjectModel& p) { return p.building.Kr_Base(2); }},
        {"Uval_calc",
         [](InputWindowsTrial& t, bool confirm, const QString& language) {
             t.choose("MNUEdit_Ucalc");
             Uval_calc* w = t.app->uvalueWindows().layerCalculator();
             ASSERT_NE(w, nullptr);
             ASSERT_TRUE(w->isVisible());
             const int conducting = ConductingMaterial(t.app->materialLibrary());
             ASSERT_GE(conducting, 0);
             child<QListWidget>(*w, "Vägg_Lista_Namn")->setCurrentRow(0);
             // The box has one row ahead of the materials, so material 0 is row 1 and material 4
             // is row 5.
             child<QComboBox>(*w, "MaterialLista")->setCurrentIndex(conducting + 1);
             // setChecked leaves a box ticked if it already is, where a click would clear it.
             for (int f = 1; f <= 4; ++f)
                 w->findChild<QCheckBox*>(QStringLiteral("Var_%1").arg(f))->setChecked(true);
             kr7::testing::SaveScreenshot(*w, QStringLiteral("trial_uvalue_") + language);
             child<QPushButton>(*w, confirm ? "buidquit" : "quit")->click();
             EXPECT_FALSE(w->isVisible());
         },
         [](const ProjectModel& p) { return p.building.Kr_Wall(0, 2); }},
        {"V_CAV",
         [](InputWindowsTrial& t, bool confirm, const QString& language) {
             t.choose("MNUVkv");
             // The cast rests on the object name alone. A null pointer stays null through it, so
             // the check below still catches a window that did not open.
             auto* system = static_cast<V_VAL*>(shownWindow("V_VAL"));
             ASSERT_NE(system, nullptr);
             child<QPushButton>(*system, "WorkMode_0")->click();
             auto* unit = static_cast<V_CAV*>(shownWindow("V_CAV"));
             ASSERT_NE(unit, nullptr);
             kr7::testing::SaveScreenshot(*unit, QStringLiteral("trial_unit_") + language);
             child<QLineEdit>(*unit, "invalue_5")->setText(QStringLiteral("55"));
             child<QPushButton>(*unit, confirm ? "OK_0" : "cancel_0")->click();
             EXPECT_FALSE(unit->isVisible());
             // The unit window closes first, then the system window it was opened from. Their
             // cancel buttons have different names, cancel_0 and Cancel.
             child<QPushButton>(*system, confirm ? "OK_0" : "Cancel")->click();
             EXPECT_FALSE(system->isVisible());
         },
         [](const ProjectModel& p) { return p.hvac.Kr_Verkningsgrad(1); }},
    };
}

// Two languages and four windows make eight rounds, each from a new office, so no round builds on
// a value left by another.
TEST_F(InputWindowsTrial, EachWindowsChangeReachesTheCalculationAndTheFileAndCancelHoldsNothing)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString languageFile = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(languageFile), 2) << file;
        // The first two letters, Sv or En, keep the files and pictures of the two languages apart,
        // as in Sv_Kon_base.kr7.
        const QString language = languageFile.left(2);
        for (const Window& window : windows()) {
            SCOPED_TRACE(std::string(file) + " " + window.name);
            // A new office, calculated and saved under a name of its own.
            prompt.answer(Answer::No);  // the project of the window before is not saved again
            choose("MNUFile_new1");
            // Set before the first calculation so that heatBefore already includes it. Set later,
            // it could itself change the heat and hide a window value that never reached the
            // calculation.
            app->project().hvac.Kr_Systemval(1) = app->project().hvac.Kr_Systemval(2) = 1;
            app->calculate();
            const float heatBefore = heat();
            const float before = window.held(app->project());
            const QString path = QDir(root.path()).filePath(QStringLiteral("%1_%2.kr7").arg(language, QString::fromUtf8(window.name)));
            prompt.clear();
            prompt.file(path);
            choose("MNUFile_save");
            ASSERT_TRUE(QFile::exists(path)) << prompt.messages().join(u'|').toStdString();
            // Taken after the save, just before the window opens, so a difference later can only
            // come from the window.
            const double stamp = app->activeProject().ChangeStamp;

            // Cancel holds nothing.
            window.change(*this, false, language);
            EXPECT_EQ(window.held(app->project()), before);
            EXPECT_EQ(app->activeProject().ChangeStamp, stamp);

            // OK holds the value: the next calculation follows it and the saved file keeps it.
            window.change(*this, true, language);
            const float after = window.held(app->project());
            // The value each window enters must differ from that of a new office, or this check
            // fails though the window works.
            EXPECT_NE(after, before);
            app->calculate();
            EXPECT_NE(heat(), heatBefore);
            // No file name is given this time: the project already has its file from the first
            // save.
            choose("MNUFile_save");
            EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
            prompt.clear();
            // A new office replaces the project in memory before the load. Without it the last
            // check would pass even if loading did nothing.
            choose("MNUFile_new1");
            EXPECT_EQ(window.held(app->project()), before);
            prompt.file(path);
            choose("MNUFile_load");
            EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
            // Compared exactly, so the file must give back the same float, not a rounded one.
            EXPECT_EQ(window.held(app->project()), after);
        }
    }
}

}  // namespace
