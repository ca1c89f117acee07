/*
 * Drives the calculator windows through a real UValueWindows object whose settings, building,
 * material library, window types and prompt belong to the test fixture. A test opens a window
 * either by triggering an entry of the Edit menu or by calling an opener directly, then finds the
 * controls by object name and clicks them as a user would. Modal windows block their opener, so
 * the clicks for them are queued beforehand. Results are read back from the sender callbacks, from
 * the building or from the library, which shows where each value went.
 */
#include "input/uvalue/uvalue_windows.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/window_openers.h"

#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"
#include "input/uvalue/uvalue_test_support.h"
#include "model/envelope/building_values.h"
#include "model/envelope/layered_construction.h"
#include "model/envelope/material.h"
#include "model/library/description_libraries.h"
#include "input/uvalue/edit_uval.h"
#include "input/uvalue/tyngdmodel.h"
#include "input/uvalue/uval_calc.h"

#include <QAction>
#include <QGroupBox>
#include <QRadioButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// Members are built in the order declared: settings needs env, and env needs the path of root. The
// windows object comes last, so it is destroyed first, while everything its context refers to
// still exists.
struct CalculatorOpenings : ::testing::Test {
    QTemporaryDir root;
    SettingsEnvironment env = testing::environmentIn(root.path());
    ProgramSettings settings{env};
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    envelope::BuildingValues building;
    envelope::Material library;
    WindowTypeTable types;
    ScriptedPrompt prompt;
    QMainWindow main;
    std::unique_ptr<UValueWindows> windows;

    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test meets a null windows
        // pointer.
        ASSERT_TRUE(swedish.loaded());
        settings.setUvalBase(std::make_shared<envelope::UvalBaseType>());
        testing::KeepSurfacesOnly(settings);
        // The texts carry a decimal comma; the window list test expects them back in the locale's
        // form, "2,8" as InLocale("2.8").
        types.rows(0).Name = "Tvåglas";
        types.rows(0).UValueText = "2,8";
        types.rows(0).SolarFactorText = "0,75";
        types.rows(1).Name = swedish.texts().Strings(1427);
        // The two library lambdas return references to the fixture's members, so what a test
        // writes into library after SetUp is what the calculators read.
        UValueWindowsContext ctx{settings, building, [this]() -> envelope::Material& { return library; }, prompt,
                                 swedish.texts(), &main, {}, {}, [this]() -> const WindowTypeTable& { return types; },
                                 {}, {}};
        windows = std::make_unique<UValueWindows>(ctx);
        // The registry lives only until SetUp returns, while the tests trigger the entries later,
        // so what connectMenus sets up has to work without it.
        WindowOpeners openers;
        registerUValueWindows(openers, *windows);
        openers.connectMenus(main);
    }
    // Acts on the modal window once it is up.
    static void whenModal(std::function<void(QWidget*)> act)
    {
        // The zero timer fires once an event loop runs, which is the modal window's own loop; call
        // this before the opening, not after. The action must close the window, or the opener
        // never returns. With no modal window up the action is skipped silently, so a test has to
        // check something that the action changed.
        QTimer::singleShot(0, [act] {
            if (QWidget* w = QApplication::activeModalWidget())
                act(w);
        });
    }
};

TEST_F(CalculatorOpenings, TheEditMenuOpensTheCalculators)
{
    for (const char* entry : {"MNUEdit_Ucalc", "MNUEdit_UcalcBase", "MNUEdit_wincalc"}) {
        QAction* a = main.findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_NE(a, nullptr) << entry;
        EXPECT_TRUE(a->isEnabled()) << entry;
    }
    main.findChild<QAction*>("MNUEdit_Ucalc")->trigger();
    ASSERT_NE(windows->layerCalculator(), nullptr);
    EXPECT_TRUE(windows->layerCalculator()->isVisible());
    main.findChild<QAction*>("MNUEdit_UcalcBase")->trigger();
    ASSERT_NE(windows->slabCalculator(), nullptr);
    EXPECT_TRUE(windows->slabCalculator()->isVisible());
    windows->slabCalculator()->findChild<QPushButton*>("Cancel")->click();
    // The list opens only when the library holds a window type; the "Tvåglas" row from SetUp
    // provides it.
    main.findChild<QAction*>("MNUEdit_wincalc")->trigger();
    ASSERT_NE(windows->windowList(), nullptr);
    windows->windowList()->findChild<QPushButton*>("Chancel_knapp")->click();
}

TEST_F(CalculatorOpenings, ASenderReceivesTheResultOfItsOwnShowingOnly)
{
    QString layer, slab, u, g;
    whenModal([](QWidget* w) { w->findChild<QPushButton*>("buidquit")->click(); });
    windows->openLayerCalculatorFor([&](const QString& t) { layer = t; }, 3);
    // The opener has returned, so the modal window is closed and its sender has already run.
    EXPECT_EQ(layer, kr7::testing::InLocale("5.88"));

    whenModal([](QWidget* w) { w->findChild<QPushButton*>("store")->click(); });
    windows->openSlabCalculatorFor([&](const QString& t) { slab = t; }, true);
    EXPECT_FALSE(slab.isEmpty());
    // The stored slab value went to the sender alone, so the building's own value is still 0.
    const float before = building.Kr_Base(2);
    EXPECT_FLOAT_EQ(before, 0);

    whenModal([](QWidget* w) {
        // Row 0 is "Tvåglas", hence the expected 2.8 and 0.75 below.
        w->findChild<QListWidget*>("List_0")->setCurrentRow(0);
        w->findChild<QPushButton*>("OK_knapp")->click();
    });
    windows->openWindowListFor([&](const QString& a, const QString& b) {
        u = a;
        g = b;
    });
    EXPECT_EQ(u, kr7::testing::InLocale("2.8"));
    EXPECT_EQ(g, kr7::testing::InLocale("0.75"));
    EXPECT_FLOAT_EQ(building.Kr_Window(0, 2), 0);

    // From the menu afterwards: no sender, the building's slab takes the value.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A window waiting for its deferred delete still exists until that event is delivered; with
    // those events flushed first, this opening cannot pick up a leftover of the showing that had a
    // sender.
    main.findChild<QAction*>("MNUEdit_UcalcBase")->trigger();
    windows->slabCalculator()->findChild<QPushButton*>("store")->click();
    EXPECT_GT(building.Kr_Base(2), 0);
}

// The material editor's OK shows the calculator open beneath it its layers' materials as they now stand,
// while the editor stays open: a layer of the material renamed "Tegel" reads "Tegel" at once.
TEST_F(CalculatorOpenings, TheMaterialEditorsOkShowsTheCalculatorItsLayersAtOnce)
{
    const char* names[] = {"Betong", "Luft", "Gips"};
    for (int i = 0; i < 3; ++i) {
        library.Lists(i)->Name = QString::fromLatin1(names[i]);
        library.Lists(i)->Lambda = 0.5f;
        library.Lists(i)->Thickness = 10;
    }
    library.NrOfMaterial = 3;
    // The layer's nr counts from 0 as Lists does: 2 selects "Gips", the name expected in the first
    // row below. The layer is set before the calculator opens, because its list is checked right
    // after the opening.
    settings.LagerMaterial(0)->nr = 2;
    settings.LagerMaterial(0)->Tjocklek = 13;
    settings.LagerMaterial(0)->Exist = true;
    main.findChild<QAction*>("MNUEdit_Ucalc")->trigger();
    Uval_calc* calc = windows->layerCalculator();
    ASSERT_NE(calc, nullptr);
    auto* layerNames = calc->findChild<QListWidget*>(QString::fromUtf8("Vägg_Lista_Namn"));
    ASSERT_EQ(layerNames->item(0)->text(), "Gips");
    QString whileOpen;
    bool editorWasUp = false;
    // The action writes to locals by reference; they stay valid because the click on "edits"
    // returns only after the editor has closed.
    whenModal([&](QWidget* w) {
        editorWasUp = w->objectName() == QLatin1String("Edit_Uval");
        w->findChild<QListWidget*>("lmaterial")->setCurrentRow(2);
        w->findChild<QPushButton*>("Edit")->click();
        w->findChild<QLineEdit*>("namnet")->setText(QStringLiteral("Tegel"));
        w->findChild<QPushButton*>("ok_k")->click();
        // Read between OK and Cancel, this catches the name while the editor is still up; the
        // check after closing alone could not tell an immediate update from a late one.
        whileOpen = layerNames->item(0)->text();
        EXPECT_TRUE(w->isVisible());
        // Cancel ends the modal loop and does not take back the rename that OK stored, as the
        // library check at the end shows.
        w->findChild<QPushButton*>("cancel_k")->click();
    });
    calc->findChild<QPushButton*>("edits")->click();
    EXPECT_TRUE(editorWasUp);
    EXPECT_EQ(whileOpen, "Tegel");
    EXPECT_EQ(layerNames->item(0)->text(), "Tegel");
    EXPECT_EQ(library.Lists(2)->Name, "Tegel");
}

// The internal-mass picture closed is unloaded: the next opening shows it as designed, not as the user
// left it.
TEST_F(CalculatorOpenings, TheInternalMassPictureOpensAsDesignedAfterItWasClosed)
{
    for (const char* close : {"Cancel", "ok"}) {
        SCOPED_TRACE(close);
        Tyngdmodel* picture = &windows->openInternalMassPicture();
        picture->findChild<QRadioButton*>("sett_3")->click();
        picture->findChild<QRadioButton*>("preview_1")->click();
        picture->findChild<QLineEdit*>("dataV_0")->setText(QStringLiteral("12"));
        // Proves that the clicks really changed the picture; otherwise the checks for the designed
        // state could pass without any reset.
        ASSERT_FALSE(picture->buildingdata[0]->isVisible());
        picture->findChild<QPushButton*>(QString::fromLatin1(close))->click();
        ASSERT_FALSE(picture->isVisible());
        // The pointer is fetched again because the new opening may give another object than the
        // one just closed.
        picture = &windows->openInternalMassPicture();
        EXPECT_TRUE(picture->isVisible());
        EXPECT_TRUE(picture->findChild<QRadioButton*>("sett_0")->isChecked());
        EXPECT_TRUE(picture->findChild<QRadioButton*>("preview_0")->isChecked());
        EXPECT_TRUE(picture->buildingdata[0]->isVisible());
        EXPECT_TRUE(picture->buildingdata[1]->isVisible());
        EXPECT_EQ(picture->findChild<QLineEdit*>("dataV_0")->text(), "0");
        // The mass classes carry their own texts.
        EXPECT_EQ(picture->findChild<QRadioButton*>("sett_1")->property("Tag").toInt(), 369);
        EXPECT_EQ(picture->findChild<QRadioButton*>("sett_3")->property("Tag").toInt(), 371);
        // Leaves the picture closed, so the pass for the other button also begins with a new
        // opening.
        picture->findChild<QPushButton*>("Cancel")->click();
    }
}

}  // namespace
}  // namespace kr7
