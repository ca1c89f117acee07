// The road from the main window's graphic-input entry to the geometry editor and from its accepted
// calculation to the building values and the next energy calculation.
#include "app/application.h"
#include "app/wiring_fixture.h"
#include "app/grunden.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/main_module.h"
#include "core/ui/test_window_texts.h"
#include "input/building_dialogs/building_dialogs.h"
#include "input/building_dialogs/select_num_or_graph.h"
#include "input/construction/bygg_kon.h"
#include "input/geometry/accknow.h"
#include "input/geometry/geometry_dialogs.h"
#include "input/geometry/graph_menu.h"
#include "input/thermal_bridges/um_itegated.h"
#include "engine/driver/envelope_loss.h"
#include "model/envelope/um_class.h"
#include "model/results/calc_results.h"
#include "results/window/res.h"
#include "project/services/project_scale.h"
#include "model/envelope/envelope_math.h"
#include "model/geometry/cube_class.h"
#include "model/envelope/graph_result.h"
#include "model/envelope/building_values.h"
#include "model/project/project_model.h"
#include "core/settings/program_settings.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "project/geometry/kr7_arch_file.h"
#include "project/services/project_services.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QRadioButton>
#include <QLocale>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

using namespace kr7;

namespace {

TEST(GeometryWiring, GraphicInputOpensTheEditorAndAcceptedValuesReachTheBuilding)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir root;
    const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(kr7::testing::copyShippedData(data, {QStringLiteral("Language"), QStringLiteral("People_Descript")}));
    kr7::testing::ScriptedPrompt prompt;
    Application app(root.path(), &prompt, StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry"))));
    ASSERT_TRUE(app.start());
    app.MNU_File_new_(1);

    QAction* entry = app.mainWindow().findChild<QAction*>(QStringLiteral("MNUBuilding_kon_sel_graf"));
    ASSERT_NE(entry, nullptr);
    // The entry stays out of sight in the menu; its command still chooses graphic input.
    EXPECT_FALSE(entry->isVisible());
    entry->trigger();
    EXPECT_EQ(app.uiState().GraphicInputMode, 1);
    EXPECT_TRUE(entry->isChecked());
    GraphMenu& editor = app.geometryEditor();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("-----"));
    // The new geometry is one body made from the building values.
    ASSERT_GE(editor.CubeNr(), 1);

    // Only one 20 x 10 m body, 6 m high with two floors.
    while (editor.CubeNr() > 1) {
        editor.Lot_MouseDown(Qt::RightButton, false, editor.Cube(2).Xo, editor.Cube(2).Yo);
        prompt.answer(Answer::Yes);
        editor.PropL_Click(3);
    }
    geometry::CubeClass& body = editor.Cube(1);
    body.Xo = 30, body.Yo = 30, body.XL = 20, body.YL = 10, body.Height = 6, body.NrFloor = 2, body.Baselevel = 0;
    body.Angle = 0;
    // An orientation and a door of an earlier input: the drawn facades and their walls replace them.
    app.project().envelope.omgivning.ByggnadsVinkel = 30;
    app.project().building.Kr_PortArea(1) = 2.5f;
    const auto stampBefore = app.activeProject().ChangeStamp;
    // The numeric input chosen meanwhile, the editor left open: the accepted values make the drawing the
    // input again.
    app.uiState().GraphicInputMode = 0;
    entry->setChecked(false);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<Accknow*>(w); d && d->isVisible())
                d->findChild<QPushButton*>(QStringLiteral("Acnolige"))->click();
    });
    editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    EXPECT_EQ(app.uiState().GraphicInputMode, 1);
    EXPECT_TRUE(entry->isChecked());
    EXPECT_FLOAT_EQ(app.project().building.Kr_Floor(0), 200);
    EXPECT_FLOAT_EQ(app.project().building.Kr_VOLYM, 1200);
    EXPECT_FLOAT_EQ(app.project().building.Kr_Totalyta, 400);
    EXPECT_FLOAT_EQ(app.project().envelope.omgivning.ByggnadsVinkel, 0);
    EXPECT_FLOAT_EQ(app.project().building.Kr_PortArea(1), 0);
    EXPECT_EQ(app.project().kr.BL_ArchFileUsed, 1);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_NE(app.activeProject().ChangeStamp, stampBefore);
}

using GeometryPrintWiring = kr7::testing::WiredProgram;

TEST_F(GeometryPrintWiring, TheEditorPrintsItsDescriptionAndItsOptionsSetThePlot)
{
    app->MNU_File_new_(1);
    choose("MNUBuilding_kon_sel_graf");
    GraphMenu& editor = app->geometryEditor();
    ASSERT_TRUE(editor.isVisible());

    auto* print = editor.findChild<QPushButton*>(QStringLiteral("PrintGraph"));
    ASSERT_TRUE(print->isEnabled());
    print->click();
    ASSERT_NE(app->printPreview(), nullptr);
    const PrintDocument& doc = app->printPreview()->document();
    ASSERT_GE(doc.pageCount(), 1);
    bool titled = false;
    for (const PageOp& op : doc.pages[0].ops)
        titled |= op.kind == PageOp::Kind::Text && op.text.startsWith(app->settings().Language().Strings(7102));
    EXPECT_TRUE(titled);

    editor.findChild<QPushButton*>(QStringLiteral("options"))->click();
    auto* options = editor.findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isVisible());
    options->findChild<QLineEdit*>(QStringLiteral("Lot_Width"))->setText(QStringLiteral("120"));
    // Chosen again while open, the settings only come forward and keep what was typed.
    editor.findChild<QPushButton*>(QStringLiteral("options"))->click();
    EXPECT_EQ(options->findChild<QLineEdit*>(QStringLiteral("Lot_Width"))->text(), QStringLiteral("120"));
    options->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_FALSE(options->isVisible());
    EXPECT_FLOAT_EQ(editor.plotWidth(), 120);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'\n').toStdString();

    // The building tab: the heat-storage class and the leakage go into the project on OK and not on
    // Cancel; the window speaks each language.
    auto& building = app->project().building;
    building.Lv_MaxStoreEffekt = 1250000;
    building.Kr_Leaking = 0.2f;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        editor.hide();
        choose("MNUBuilding_kon_sel_graf");
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("-----")) << file;
        editor.findChild<QPushButton*>(QStringLiteral("options"))->click();
        options = editor.findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
        ASSERT_NE(options, nullptr);
        auto* tabs = options->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentIndex(1);
        const QStringList unbound = kr7::testing::UnboundTexts(*options, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(*options, QStringLiteral("options_graf_building_%1").arg(name.left(2)));
        options->findChild<QRadioButton*>(QStringLiteral("Tyngd_2"))->click();
        options->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        EXPECT_FLOAT_EQ(building.Lv_MaxStoreEffekt, 1250000) << file;
    }
    editor.findChild<QPushButton*>(QStringLiteral("options"))->click();
    options = editor.findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
    // 1 250 000 opens as "Medel"; choosing it stores the class's value.
    EXPECT_TRUE(options->findChild<QRadioButton*>(QStringLiteral("Tyngd_1"))->isChecked());
    EXPECT_EQ(options->findChild<QRadioButton*>(QStringLiteral("Tyngd_1"))->text(),
              app->settings().Language().Strings(370));
    options->findChild<QRadioButton*>(QStringLiteral("Tyngd_1"))->click();
    options->findChild<QLineEdit*>(QStringLiteral("leakfakt"))->setText(QLocale::system().toString(0.3));
    options->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_FLOAT_EQ(building.Lv_MaxStoreEffekt, 500000);
    EXPECT_NEAR(building.Kr_Leakfakt, 11.18, 0.005);
}

using GeometryEditorWiring = kr7::testing::WiredProgram;

// Answers the geometry-values dialog, once it is up, with the button of that name.
void AnswerGeometryValues(const char* button)
{
    QTimer::singleShot(0, [button] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<Accknow*>(w); d && d->isVisible())
                d->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
}

TEST_F(GeometryEditorWiring, WhatIsDrawnStaysWhenTheEditorIsClosedAndOpenedAgain)
{
    choose("MNUFile_new1");  // an office
    choose("MNUBuilding_kon_sel_graf");
    GraphMenu& editor = app->geometryEditor();
    ASSERT_TRUE(editor.isVisible());
    const int drawn = editor.CubeNr();
    ASSERT_GE(drawn, 1);
    const float volume = app->project().building.Kr_VOLYM;

    // A second body, a calculation whose values the user does not take, then the close box.
    auto stamp = app->activeProject().ChangeStamp;
    editor.findChild<QPushButton*>(QStringLiteral("NewSquar"))->click();
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);  // a change to save
    AnswerGeometryValues("Cancel");
    editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_FLOAT_EQ(app->project().building.Kr_VOLYM, volume);
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(app->geometry().arch->CubeNr, drawn + 1);
    choose("MNUBuilding_kon_sel_graf");
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.CubeNr(), drawn + 1);

    // Accepted, then one more body and the editor's Cancel: all three are there at the next opening.
    AnswerGeometryValues("Acnolige");
    editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    EXPECT_FALSE(editor.isVisible());
    choose("MNUBuilding_kon_sel_graf");
    ASSERT_EQ(editor.CubeNr(), drawn + 1);
    editor.findChild<QPushButton*>(QStringLiteral("NewSquar"))->click();
    stamp = app->activeProject().ChangeStamp;
    editor.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);  // leaving is no change of its own
    choose("MNUBuilding_kon_sel_graf");
    EXPECT_EQ(editor.CubeNr(), drawn + 2);
    EXPECT_EQ(app->geometry().arch->CubeNr, drawn + 2);
}

// A drawn building has thermal bridges too: the geometry editor's Thermal bridges opens the window of the
// envelope's bridges over the editor, which waits for it. A linear bridge of 0.5 W/(m·K), 10 m long, twice
// on the south facade, added there and confirmed with OK, is the project's, a change to save, and the
// calculation that follows counts it: the building's heat-loss factor grows by 0.5 × 10 × 2 = 10 W/K and
// the heat use grows with it, at 600 and 2400 m² of floor. Cancel changes nothing.
TEST_F(GeometryEditorWiring, ThermalBridgesAreEnteredForTheDrawnBuildingAndCountInItsCalculation)
{
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(::testing::Message() << area << " m2");
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);  // the project before is not saved
        choose("MNUFile_new1");
        prompt.clear();
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        // The drawing chosen and its values accepted: the building comes from the drawing.
        choose("MNUBuilding_kon_sel_graf");
        GraphMenu& editor = app->geometryEditor();
        ASSERT_TRUE(editor.isVisible());
        AnswerGeometryValues("Acnolige");
        editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
        ASSERT_EQ(app->project().kr.BL_ArchFileUsed, 1);
        ASSERT_EQ(app->uiState().GraphicInputMode, 1);
        choose("MNUBuilding_kon");
        ASSERT_TRUE(editor.isVisible());
        const float lossBefore = BuildingHeatLossFactor(app->project(), prompt);
        const float heatBefore = app->resultSets().CalcResult.TotalHeat()->Ene(0);
        const int groups = app->project().envelope.Um.Length_Bridge_Nr();

        auto* bridges = editor.findChild<QPushButton*>(QStringLiteral("BRIGES"));
        ASSERT_NE(bridges, nullptr);
        EXPECT_EQ(bridges->text(), app->settings().Language().Strings(3604));
        // Cancel first: nothing changes.
        auto stamp = app->activeProject().ChangeStamp;
        bridges->click();
        auto* window = editor.findChild<UmItegated*>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowModality(), Qt::WindowModal);
        window->findChild<QPushButton*>(QStringLiteral("LK_NrAdd"))->click();
        window->findChild<QPushButton*>(QStringLiteral("PointOK_1"))->click();
        window->reject();
        EXPECT_EQ(app->project().envelope.Um.Length_Bridge_Nr(), groups);
        EXPECT_EQ(app->activeProject().ChangeStamp, stamp);

        bridges->click();
        ASSERT_TRUE(window->isVisible());
        // The office's U-values hold its bridges: the box is cleared to give them apart.
        window->findChild<QCheckBox*>(QStringLiteral("Exist"))->setChecked(false);
        window->findChild<QPushButton*>(QStringLiteral("LK_NrAdd"))->click();
        window->findChild<QLineEdit*>(QStringLiteral("MM_NameT_1"))->setText(QStringLiteral("Balkong"));
        window->findChild<QLineEdit*>(QStringLiteral("MM_UvalT_1"))->setText(kr7::testing::InLocale("0.5"));
        window->findChild<QLineEdit*>(QStringLiteral("MM_LengthT_1"))->setText(QStringLiteral("10"));
        window->findChild<QLineEdit*>(QStringLiteral("MM_FasadeT1_1"))->setText(QStringLiteral("2"));
        window->findChild<QPushButton*>(QStringLiteral("PointOK_1"))->click();
        window->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        const envelope::UmClass& um = app->project().envelope.Um;
        ASSERT_EQ(um.Length_Bridge_Nr(), groups + 1);
        EXPECT_EQ(um.Length_Bridge_Name(groups + 1), QStringLiteral("Balkong"));
        EXPECT_EQ(um.Exist, 0);
        EXPECT_NE(app->activeProject().ChangeStamp, stamp);
        // Still the drawn building, its bridges counted: 10 W/K more, and more heat.
        EXPECT_EQ(app->project().kr.BL_ArchFileUsed, 1);
        const float lossAfter = BuildingHeatLossFactor(app->project(), prompt);
        EXPECT_NEAR((lossAfter - lossBefore) / 10.0, 1.0, 1e-3) << lossBefore << " " << lossAfter;
        EXPECT_GT(app->resultSets().CalcResult.TotalHeat()->Ene(0), heatBefore);
        std::printf("Drawn building of %.0f m2: heat-loss factor %.2f -> %.2f W/K (hand +10 W/K, ratio %.5f)\n", area,
                    lossBefore, lossAfter, (lossAfter - lossBefore) / 10.0);
        editor.close();
    }
}

// A drawing left for the numeric input is the drawing found when the drawing is chosen again: the editor
// makes its default box of the building values only for a project it has never been started for.
TEST_F(GeometryEditorWiring, ADrawingLeftForTheNumericInputIsThereWhenTheDrawingIsChosenAgain)
{
    choose("MNUFile_new1");
    ASSERT_EQ(app->project().kr.BL_GraphmenuStarted, 0);
    choose("MNUBuilding_kon_sel_graf");
    GraphMenu& editor = app->geometryEditor();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(app->project().kr.BL_GraphmenuStarted, 1);
    const int drawn = editor.CubeNr();
    ASSERT_GE(drawn, 1);
    editor.findChild<QPushButton*>(QStringLiteral("NewSquar"))->click();
    editor.Cube(drawn + 1).XL = 7;
    AnswerGeometryValues("Acnolige");
    editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    ASSERT_FALSE(editor.isVisible());
    ASSERT_EQ(app->project().kr.BL_ArchFileUsed, 1);

    // The numeric input, then the drawing again, through the input-mode window and the building command.
    choose("MNUOptionB");
    SelectNumOrGraph& mode = app->buildingDialogs().selectNumOrGraph();
    mode.findChild<QPushButton*>(QStringLiteral("Convert"))->click();
    ASSERT_EQ(app->uiState().GraphicInputMode, 0);
    ASSERT_EQ(app->project().kr.BL_ArchFileUsed, 0);
    choose("MNUOptionB");
    mode.findChild<QPushButton*>(QStringLiteral("Convert"))->click();
    ASSERT_EQ(app->uiState().GraphicInputMode, 1);
    choose("MNUBuilding_kon");
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.CubeNr(), drawn + 1);
    EXPECT_EQ(app->geometry().arch->CubeNr, drawn + 1);
    EXPECT_FLOAT_EQ(editor.Cube(drawn + 1).XL, 7);
    // Still out of use until its values are accepted again.
    EXPECT_EQ(app->project().kr.BL_ArchFileUsed, 0);
    AnswerGeometryValues("Acnolige");
    editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    EXPECT_EQ(app->project().kr.BL_ArchFileUsed, 1);
}

// The office with its envelope given by numbers (walls U 0.18, roof 0.12, windows 1.0, leakage 0.35),
// saved as a template and opened again: its geometry section holds nothing drawn. The drawing chosen
// then (the input-mode window, then the building command) starts from the box of those numbers, and its
// values accepted keep them: the U-values, the facade and window areas, the floor area and the leakage;
// the building's heat-loss factor (W/K) is that of the numbers with the roof over the box's footprint,
// at 600 and at 2400 m² of floor. A body drawn on an empty plot took U 1 for every part, no windows and
// no leakage instead.
class TemplateDrawing : public GeometryEditorWiring, public ::testing::WithParamInterface<double> {};

TEST_P(TemplateDrawing, TheDrawingOfATemplateNeverDrawnStartsFromItsNumbers)
{
    const double area = GetParam();
    choose("MNUFile_new1");
    prompt.clear();
    ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
    envelope::BuildingValues& b = app->project().building;
    for (int f = 0; f <= 3; ++f)
        b.Kr_Wall(f, 2) = 0.18f, b.Kr_Window(f, 2) = 1.0f;
    b.Kr_Roof(2) = 0.12f;
    b.Kr_Leaking = 0.35f;
    app->mainModule().StampProjectChange();
    choose("MNU_recalc");
    ASSERT_EQ(app->project().kr.BL_GraphmenuStarted, 0);
    const envelope::BuildingValues numbers = b;
    const float lossByNumbers = BuildingHeatLossFactor(app->project(), prompt);

    const QString path = QDir(root.path()).filePath(QStringLiteral("Kontor.kri"));
    prompt.file(path);
    choose("MNUFile_save_as");
    ASSERT_TRUE(QFile::exists(path));
    // A template saved leaves the project changed and under its own name: the open asks first.
    ASSERT_TRUE(app->activeProject().hasUnsavedChanges());
    prompt.clear();
    prompt.answer(Answer::No).file(path);
    choose("MNUFile_load");
    EXPECT_EQ(prompt.unused(), 0u);
    ASSERT_EQ(app->geometry().arch->CubeNr, 0) << "the template carries a drawing";

    choose("MNUOptionB");
    app->buildingDialogs().selectNumOrGraph().findChild<QPushButton*>(QStringLiteral("Convert"))->click();
    ASSERT_EQ(app->uiState().GraphicInputMode, 1);
    choose("MNUBuilding_kon");
    GraphMenu& editor = app->geometryEditor();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.CubeNr(), 1) << "the editor opened on an empty plot";
    // On an empty plot the user draws the building anew.
    if (editor.CubeNr() == 0)
        editor.findChild<QPushButton*>(QStringLiteral("NewSquar"))->click();
    AnswerGeometryValues("Acnolige");
    editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    ASSERT_FALSE(editor.isVisible());
    ASSERT_EQ(app->project().kr.BL_ArchFileUsed, 1);

    const envelope::BuildingValues& drawn = app->project().building;
    for (int f = 0; f <= 3; ++f) {
        SCOPED_TRACE(f);
        EXPECT_NEAR(drawn.Kr_Wall(f, 2), 0.18, 1e-4);
        EXPECT_NEAR(drawn.Kr_Window(f, 2), 1.0, 1e-4);
        EXPECT_NEAR(drawn.Kr_Wall(f, 0) / numbers.Kr_Wall(f, 0), 1.0, 0.005);
        EXPECT_NEAR(drawn.Kr_Window(f, 0) / numbers.Kr_Window(f, 0), 1.0, 0.005);
    }
    EXPECT_NEAR(drawn.Kr_Floor(0) / numbers.Kr_Floor(0), 1.0, 1e-4);
    EXPECT_NEAR(drawn.Kr_Roof(2), 0.12, 1e-5);
    EXPECT_NEAR(drawn.Kr_Leaking, 0.35, 1e-6);
    // By hand: the numbers' heat-loss factor, the roof laid over the box's footprint.
    const double byHand = lossByNumbers - 0.12 * (double(numbers.Kr_Roof(0)) - drawn.Kr_Roof(0));
    const float lossDrawn = BuildingHeatLossFactor(app->project(), prompt);
    EXPECT_NEAR(lossDrawn / byHand, 1.0, 0.005);
    std::printf("Template of %.0f m2 drawn: heat-loss factor by the numbers %.1f W/K, roof %.0f -> %.0f m2, by hand "
                "%.1f W/K, of the drawing %.1f W/K (ratio %.4f); walls U %.4f, windows U %.3f, roof U %.3f, "
                "leakage %.2f 1/h\n",
                area, lossByNumbers, numbers.Kr_Roof(0), drawn.Kr_Roof(0), byHand, lossDrawn, lossDrawn / byHand,
                drawn.Kr_Wall(0, 2), drawn.Kr_Window(0, 2), drawn.Kr_Roof(2), drawn.Kr_Leaking);
    editor.close();
}

INSTANTIATE_TEST_SUITE_P(FloorAreas, TemplateDrawing, ::testing::Values(600.0, 2400.0));

// Without bodies, because the user took them all away, the editor opens on the empty plot: nothing is
// put in their place.
TEST_F(GeometryEditorWiring, AllBodiesTakenAwayStayAwayAtTheNextOpening)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon_sel_graf");
    GraphMenu& editor = app->geometryEditor();
    ASSERT_TRUE(editor.isVisible());
    while (editor.CubeNr() > 0) {
        editor.Lot_MouseDown(Qt::RightButton, false, editor.Cube(1).Xo, editor.Cube(1).Yo);
        prompt.answer(Answer::Yes);
        editor.PropL_Click(3);
    }
    editor.close();
    choose("MNUBuilding_kon_sel_graf");
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.CubeNr(), 0);
}

// The main window's geometry save writes the geometry section alone to a file of the user's choice; the
// editor's open makes the section of such a file the project's, and a file that is none leaves the
// drawing as it was.
TEST_F(GeometryEditorWiring, TheGeometryIsSavedToAFileOfItsOwnAndOpenedFromTheEditor)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon_sel_graf");
    GraphMenu& editor = app->geometryEditor();
    ASSERT_TRUE(editor.isVisible());
    const int drawn = editor.CubeNr();
    editor.findChild<QPushButton*>(QStringLiteral("NewSquar"))->click();
    editor.Cube(drawn + 1).XL = 7;
    editor.close();

    QAction* save = menuItem(app->mainWindow(), QStringLiteral("MNUFile_save_graph"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), app->settings().Language().Strings(220));
    const QString file = QDir(root.path()).filePath(QStringLiteral("house"));
    prompt.clear();
    prompt.answer(Answer::No);  // the changed project is not saved first
    prompt.file(file);
    choose("MNUFile_save_graph");
    ASSERT_TRUE(QFileInfo::exists(file + QStringLiteral(".kr7_graph")))
        << prompt.messages().join(u'|').toStdString();
    ASSERT_GE(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown().back().text, app->settings().Language().Strings(220));

    // Another project: its editor opens on its default body, then reads the file.
    prompt.answer(Answer::No);
    choose("MNUFile_new1");
    choose("MNUBuilding_kon_sel_graf");
    ASSERT_TRUE(editor.isVisible());
    ASSERT_EQ(editor.CubeNr(), drawn);
    auto* open = editor.findChild<QPushButton*>(QStringLiteral("filing"));
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->isVisible());
    const QString notGeometry = QDir(root.path()).filePath(QStringLiteral("notes.kr7_graph"));
    {
        QFile f(notGeometry);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a geometry file");
    }
    prompt.clear();
    prompt.file(notGeometry);
    open->click();
    EXPECT_EQ(editor.CubeNr(), drawn);
    EXPECT_FALSE(prompt.messages().isEmpty());
    const auto stamp = app->activeProject().ChangeStamp;
    prompt.file(file + QStringLiteral(".kr7_graph"));
    open->click();
    EXPECT_EQ(editor.CubeNr(), drawn + 1);
    EXPECT_EQ(app->geometry().arch->CubeNr, drawn + 1);
    EXPECT_FLOAT_EQ(editor.Cube(drawn + 1).XL, 7);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
}

// The editor's open dialog names the geometry files and all files in the user's language.
TEST_F(GeometryEditorWiring, TheEditorsOpenDialogNamesItsFilesInTheUsersLanguage)
{
    choose("MNUFile_new1");
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        choose("MNUBuilding_kon_sel_graf");
        GraphMenu& editor = app->geometryEditor();
        ASSERT_TRUE(editor.isVisible());
        auto* open = editor.findChild<QPushButton*>(QStringLiteral("filing"));
        ASSERT_NE(open, nullptr);
        prompt.clear();
        prompt.file(std::nullopt);
        open->click();
        ASSERT_FALSE(prompt.shown().empty());
        const auto& dialog = prompt.shown().back();
        ASSERT_EQ(dialog.kind, kr7::testing::ScriptedPrompt::Kind::Open);
        ASSERT_EQ(dialog.choices.size(), 2);
        const Texts& texts = app->settings().Language();
        EXPECT_EQ(dialog.choices[1], texts.Strings(5261) + QStringLiteral(";;") + texts.Strings(7828));
        if (QByteArray(language) == "ENGLISH") {
            EXPECT_FALSE(dialog.choices[1].contains(QStringLiteral("Alla filer"))) << dialog.choices[1].toStdString();
        }
        editor.close();
    }
}

TEST_F(GeometryEditorWiring, AVolumeTheUserRevisedIsKeptAtTheNextCalculation)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon_sel_graf");
    GraphMenu& editor = app->geometryEditor();
    ASSERT_TRUE(editor.isVisible());
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<Accknow*>(w); d && d->isVisible()) {
                d->findChild<QLineEdit*>(QStringLiteral("DataOut_47"))->setText(QStringLiteral("4560"));
                d->findChild<QPushButton*>(QStringLiteral("Acnolige"))->click();
            }
    });
    editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    ASSERT_FALSE(editor.isVisible());
    EXPECT_FLOAT_EQ(app->project().building.Kr_VOLYM, 4560);

    // The body grows; the values are taken as offered: the volume stays the user's.
    choose("MNUBuilding_kon_sel_graf");
    editor.Cube(1).XL += 5;
    AnswerGeometryValues("Acnolige");
    editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FLOAT_EQ(app->project().building.Kr_VOLYM, 4560);
    EXPECT_EQ(app->geometry().editor.Rev().RevideratData(47), 1);
}

// The shading factors of the drawing go to the building under the names the values window gives them:
// what is typed for the south windows under "Direkt, varm period" becomes the direct factor of the warm
// part of the year (point 1, which the calculation uses above the stop temperature), under "Direkt, Kall
// peroid" the one of the cold part (point 0, below the start temperature), the diffuse factors likewise,
// and "Varm bryt-temperatur" / "Kall bryt-temperatur" the stop and the start temperature, as the shading
// window and the construction printout name them.
TEST_F(GeometryEditorWiring, TheDrawingsShadingFactorsReachTheBuildingUnderTheirOwnRadiationAndPeriod)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon_sel_graf");
    GraphMenu& editor = app->geometryEditor();
    ASSERT_TRUE(editor.isVisible());
    const Texts& texts = app->settings().Language();
    const struct {
        int heading;        // the row's heading in the values window
        const char* typed;  // typed for the south windows
    } typed[] = {{4325, "0.3"}, {4326, "0.6"}, {4323, "0.9"}, {4324, "0.8"}, {4327, "22"}, {4328, "12"}};
    int found = 0;
    QTimer::singleShot(0, [&] {
        Accknow* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = dynamic_cast<Accknow*>(w); a && a->isVisible())
                d = a;
        ASSERT_NE(d, nullptr);
        // The shading input tab: its rows are headed in column 0, the south windows stand in column 2.
        auto* tabs = d->findChild<QTabWidget*>(QStringLiteral("SNAP"));
        auto* page = qobject_cast<QScrollArea*>(tabs->widget(2));
        ASSERT_NE(page, nullptr);
        auto* grid = qobject_cast<QGridLayout*>(page->widget()->layout());
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(qobject_cast<QLabel*>(grid->itemAtPosition(0, 2)->widget())->text(), texts.Strings(620));
        for (const auto& t : typed)
            for (int r = 1; r < grid->rowCount(); ++r) {
                QLayoutItem* head = grid->itemAtPosition(r, 0);
                auto* label = head ? qobject_cast<QLabel*>(head->widget()) : nullptr;
                if (!label || label->text() != texts.Strings(t.heading))
                    continue;
                auto* box = grid->itemAtPosition(r, 2)->widget()->findChild<QLineEdit*>();
                ASSERT_NE(box, nullptr) << t.heading;
                box->setText(kr7::testing::InLocale(t.typed));
                ++found;
            }
        d->findChild<QPushButton*>(QStringLiteral("Acnolige"))->click();
    });
    editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
    ASSERT_EQ(found, 6);
    ASSERT_FALSE(editor.isVisible()) << prompt.messages().join(u'|').toStdString();
    const envelope::BuildingValues& b = app->project().building;
    // Index 1 of the shading arrays is the south facade; point 0 the cold part, point 1 the warm part.
    EXPECT_FLOAT_EQ(b.Kr_ShadeFaktorDir(1, 1), 0.3f);
    EXPECT_FLOAT_EQ(b.Kr_ShadeFaktorDiff(1, 1), 0.6f);
    EXPECT_FLOAT_EQ(b.Kr_ShadeFaktorDir(1, 0), 0.9f);
    EXPECT_FLOAT_EQ(b.Kr_ShadeFaktorDiff(1, 0), 0.8f);
    EXPECT_FLOAT_EQ(b.Kr_ShadeOnTemp(1, 1), 22.0f);
    EXPECT_FLOAT_EQ(b.Kr_ShadeOnTemp(1, 0), 12.0f);
}

// A block drawn 12 m deep, its roof and slab given U-values of five digits: the building values the
// accepted drawing writes are the drawing's, undiminished (gables of 12 m x the height, the volume, the
// room height, the roof's and the slab's U and their heat loss), at 600 and at 2400 m² of floor.
TEST_F(GeometryEditorWiring, TheDrawnEnvelopeReachesTheBuildingAsDrawn)
{
    struct Block {
        float length, height;
        int floors;
    };
    for (const Block& block : {Block{25, 5.6f, 2}, Block{50, 11.2f, 4}}) {
        const float floorArea = block.length * 12 * block.floors;
        SCOPED_TRACE(floorArea);
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        choose("MNUBuilding_kon_sel_graf");
        GraphMenu& editor = app->geometryEditor();
        ASSERT_TRUE(editor.isVisible());
        while (editor.CubeNr() > 1) {
            editor.Lot_MouseDown(Qt::RightButton, false, editor.Cube(2).Xo, editor.Cube(2).Yo);
            prompt.answer(Answer::Yes);
            editor.PropL_Click(3);
        }
        geometry::CubeClass& body = editor.Cube(1);
        body.XL = block.length, body.YL = 12, body.Height = block.height, body.NrFloor = block.floors;
        body.Baselevel = 0, body.Angle = 0;
        geometry::KR7ArchFile& arch = *app->geometry().arch;
        for (int i = 1; i <= arch.ConstructNr(); ++i) {
            if (arch.Construct(i).MenuType == 0)
                arch.Construct(i).Uval = 0.33598f;  // the roof
            if (arch.Construct(i).MenuType == 2)
                arch.Construct(i).Uval = 0.34778f;  // the slab
        }
        AnswerGeometryValues("Acnolige");
        editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
        ASSERT_FALSE(editor.isVisible());
        const envelope::BuildingValues& b = app->project().building;
        const envelope::GraphResultClass& drawn = app->geometry().editor.Rev();
        // The building values are the drawing's.
        EXPECT_EQ(b.Kr_Roof(2), drawn.RoofUVal);
        EXPECT_EQ(b.Kr_Base(2), drawn.BaseUval);
        EXPECT_EQ(b.Kr_VOLYM, drawn.Volume);
        EXPECT_EQ(b.Kr_Totalyta, drawn.UserArea);
        // And they are the hand figures of the block: m², m³, m, W/m²K, W/K (the drawing's averaged U-values
        // carry four digits).
        const double gable = 12.0 * block.height, volume = double(block.length) * 12 * block.height;
        const double roof = double(block.length) * 12;
        EXPECT_NEAR(b.Kr_Totalyta / floorArea, 1.0, 1e-6);
        EXPECT_NEAR(b.Kr_Wall(1, 0) / gable, 1.0, 1e-6);
        EXPECT_NEAR(b.Kr_Wall(2, 0) / gable, 1.0, 1e-6);
        EXPECT_NEAR(b.Kr_VOLYM / volume, 1.0, 1e-6);
        EXPECT_NEAR(b.Kr_VOLYM / b.Kr_Totalyta / (block.height / block.floors), 1.0, 1e-6);
        EXPECT_NEAR(b.Kr_Roof(2) / 0.33598, 1.0, 1e-4);
        EXPECT_NEAR(b.Kr_Base(2) / 0.34778, 1.0, 1e-4);
        const double roofUA = double(b.Kr_Roof(0)) * b.Kr_Roof(2), slabUA = double(b.Kr_Base(0)) * b.Kr_Base(2);
        EXPECT_NEAR(roofUA / (roof * 0.33598), 1.0, 1e-4);
        EXPECT_NEAR(slabUA / (roof * 0.34778), 1.0, 1e-4);
        std::printf("floor %.0f m2: gable %.2f m2 (program/hand %.6f), volume %.1f m3 (%.6f), room height %.4f m, "
                    "roof U %.5f (%.6f), slab U %.5f (%.6f), roof UA %.2f W/K (%.6f), slab UA %.2f W/K (%.6f)\n",
                    floorArea, b.Kr_Wall(1, 0), b.Kr_Wall(1, 0) / gable, b.Kr_VOLYM, b.Kr_VOLYM / volume,
                    b.Kr_VOLYM / b.Kr_Totalyta, b.Kr_Roof(2), b.Kr_Roof(2) / 0.33598, b.Kr_Base(2),
                    b.Kr_Base(2) / 0.34778, roofUA, roofUA / (roof * 0.33598), slabUA, slabUA / (roof * 0.34778));
    }
}

// A block of flats drawn 12 m deep and 11.2 m high on four floors, its roof U 0.336: the values the
// geometry-values dialog shows, and, after their OK and the change to numeric input, the building window's
// areas and summary and the building values its OK keeps, are the block's own figures: the gables of
// 12 x 11.2 = 134.4 m², the volume, a room height of 2.8 m, the roof's U and heat loss and the walls' U
// of 0.1234, for floors of 600, 2400 and 2880 m² (the last the block of 60 m).
TEST_F(GeometryEditorWiring, TheDrawnBlockKeepsItsFiguresInTheNumericInput)
{
    struct Block {
        float length, height;
        int floors;
    };
    for (const Block& block : {Block{25, 5.6f, 2}, Block{50, 11.2f, 4}, Block{60, 11.2f, 4}}) {
        const double floorArea = double(block.length) * 12 * block.floors;
        SCOPED_TRACE(floorArea);
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        prompt.clear();
        choose("MNUBuilding_kon_sel_graf");
        GraphMenu& editor = app->geometryEditor();
        ASSERT_TRUE(editor.isVisible());
        while (editor.CubeNr() > 1) {
            editor.Lot_MouseDown(Qt::RightButton, false, editor.Cube(2).Xo, editor.Cube(2).Yo);
            prompt.answer(Answer::Yes);
            editor.PropL_Click(3);
        }
        geometry::CubeClass& body = editor.Cube(1);
        body.XL = block.length, body.YL = 12, body.Height = block.height, body.NrFloor = block.floors;
        body.Baselevel = 0, body.Angle = 0;
        geometry::KR7ArchFile& arch = *app->geometry().arch;
        for (int i = 1; i <= arch.ConstructNr(); ++i) {
            if (arch.Construct(i).MenuType == 0)
                arch.Construct(i).Uval = 0.336f;  // the roof
            if (arch.Construct(i).MenuType == 1)
                arch.Construct(i).Uval = 0.1234f;  // the walls
        }
        // By hand: m², m³, m, W/m²K, W/K.
        const double gable = 12.0 * block.height, volume = double(block.length) * 12 * block.height;
        const double roof = double(block.length) * 12, roofUA = roof * 0.336;
        const double roomHeight = volume / floorArea;

        // What the dialog shows: the east gable (slot 1), the roof's U (38) and the volume (47).
        QString shownGable, shownRoofU, shownVolume;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = dynamic_cast<Accknow*>(w); d && d->isVisible()) {
                    shownGable = d->findChild<QLineEdit*>(QStringLiteral("DataOut_1"))->text();
                    shownRoofU = d->findChild<QLineEdit*>(QStringLiteral("DataOut_38"))->text();
                    shownVolume = d->findChild<QLineEdit*>(QStringLiteral("DataOut_47"))->text();
                    d->findChild<QPushButton*>(QStringLiteral("Acnolige"))->click();
                }
        });
        editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
        ASSERT_FALSE(editor.isVisible());
        EXPECT_NEAR(kr7::testing::ShownNumber(shownGable) / gable, 1.0, 1e-6) << shownGable.toStdString();
        EXPECT_NEAR(kr7::testing::ShownNumber(shownRoofU) / 0.336, 1.0, 1e-6) << shownRoofU.toStdString();
        EXPECT_NEAR(kr7::testing::ShownNumber(shownVolume) / volume, 1.0, 1e-6) << shownVolume.toStdString();

        // The numeric input from here on, and the building window.
        choose("MNUOptionB");
        app->buildingDialogs().selectNumOrGraph().findChild<QPushButton*>(QStringLiteral("Convert"))->click();
        ASSERT_EQ(app->uiState().GraphicInputMode, 0);
        choose("MNUBuilding_kon");
        Bygg_kon& w = app->buildingConstruction();
        ASSERT_TRUE(w.isVisible());
        const auto shown = [&w](const char* name) {
            auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(name));
            EXPECT_NE(box, nullptr) << name;
            return box ? kr7::testing::ShownNumber(box->text()) : 0.0;
        };
        EXPECT_NEAR(shown("totyta") / floorArea, 1.0, 1e-6);
        EXPECT_NEAR(shown("voltext") / volume, 1.0, 1e-6);
        EXPECT_NEAR(shown("hpp") / roomHeight, 1.0, 1e-6);
        w.findChild<QPushButton*>(QStringLiteral("RefView"))->click();
        const auto cell = [&w](const char* name) {
            auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
            EXPECT_NE(label, nullptr) << name;
            return label ? kr7::testing::ShownNumber(label->text()) : 0.0;
        };
        // The summary's roof column and the east facade's whole area (four digits shown).
        EXPECT_NEAR(cell("SVaUval_0") / 0.336, 1.0, 1e-4);
        EXPECT_NEAR(cell("SVaAreaT_2") / gable, 1.0, 1e-4);
        EXPECT_NEAR(cell("SVaUAval_0") / roofUA, 1.0, 1e-3);
        EXPECT_NEAR(cell("SVaUval_1") / 0.1234, 1.0, 1e-3);
        // OK with nothing changed keeps the building values as drawn.
        w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        const envelope::BuildingValues& b = app->project().building;
        EXPECT_NEAR(b.Kr_Wall(1, 0) / gable, 1.0, 1e-6);
        EXPECT_NEAR(b.Kr_Wall(2, 0) / gable, 1.0, 1e-6);
        EXPECT_NEAR(b.Kr_Roof(2) / 0.336, 1.0, 1e-6);
        // The walls' U-value is worked back from the facades' averages, which carry four digits.
        for (int f = 0; f <= 3; ++f)
            EXPECT_NEAR(b.Kr_Wall(f, 2) / 0.1234, 1.0, 1e-3) << f;
        EXPECT_NEAR(b.Kr_VOLYM / volume, 1.0, 1e-6);
        EXPECT_NEAR(b.Kr_Totalyta / floorArea, 1.0, 1e-6);
        EXPECT_NEAR(double(b.Kr_Roof(0)) * b.Kr_Roof(2) / roofUA, 1.0, 1e-5);
        std::printf("block %.0f m2: dialog gable %s m2 (hand %.1f), roof U %s, volume %s m3 (hand %.0f); numeric: "
                    "room height %.4f m (hand %.4f), volume %.1f m3, gable %.2f m2 (ratio %.6f), roof U %.5f "
                    "(ratio %.6f), roof UA %.2f W/K (hand %.2f), wall U %.5f (ratio %.6f)\n",
                    floorArea, qPrintable(shownGable), gable, qPrintable(shownRoofU), qPrintable(shownVolume), volume,
                    shown("hpp"), roomHeight, b.Kr_VOLYM, b.Kr_Wall(1, 0), b.Kr_Wall(1, 0) / gable, b.Kr_Roof(2),
                    b.Kr_Roof(2) / 0.336, double(b.Kr_Roof(0)) * b.Kr_Roof(2), roofUA, b.Kr_Wall(0, 2),
                    b.Kr_Wall(0, 2) / 0.1234);
    }
}

}  // namespace

// The office of the start menu, read from its shipped file, through the geometry editor: a second body
// drawn and calculated stays in the drawing through the editor's close box and the next opening,
// whether the geometry values were taken or not.
TEST(GeometryStartMenu, ASecondBodyDrawnInTheOfficeIsThereWhenTheEditorOpensAgain)
{
    struct Walk {
        const char* answer;  // the geometry-values dialog's button
        bool taken;
    };
    for (const Walk walk : {Walk{"Acnolige", true}, Walk{"Cancel", false}}) {
        SCOPED_TRACE(walk.answer);
        // The start menu's first entry: the office.
        kr7::testing::StartMenuRun run(QStringLiteral("TextIn_0"));
        ASSERT_TRUE(run.start());
        Application& app = run.app();
        ASSERT_EQ(app.startData().kind, 1);  // the office from its file

        auto open = [&] {
            QAction* entry = menuItem(app.mainWindow(), QStringLiteral("MNUBuilding_kon_sel_graf"));
            ASSERT_NE(entry, nullptr);
            entry->trigger();
        };
        open();
        GraphMenu& editor = app.geometryEditor();
        ASSERT_TRUE(editor.isVisible());
        // A press on the plot takes the screen from the results window.
        app.resultsWindow().show();
        editor.Lot_MouseDown(Qt::LeftButton, false, 1, 1);
        EXPECT_FALSE(app.resultsWindow().isVisible());
        editor.Lot_MouseUp(1, 1);
        // So does every command of the properties panel.
        app.resultsWindow().show();
        editor.PropL_Click(0);
        EXPECT_FALSE(app.resultsWindow().isVisible());
        const int drawn = editor.CubeNr();
        ASSERT_EQ(drawn, 1);  // the office's one body, made from its building values
        const float volume = app.project().building.Kr_VOLYM;

        editor.findChild<QPushButton*>(QStringLiteral("NewSquar"))->click();
        ASSERT_EQ(editor.CubeNr(), drawn + 1);
        geometry::CubeClass& added = editor.Cube(drawn + 1);
        // The new body stands apart from the first, so the hand figures are plain sums.
        added.Xo = editor.Cube(1).Xo + editor.Cube(1).XL + 10;
        added.Yo = editor.Cube(1).Yo;
        added.Angle = 0;
        added.XL = 20, added.YL = 10, added.Height = 3, added.NrFloor = 1, added.Baselevel = 0;
        const geometry::CubeClass second = added;
        AnswerGeometryValues(walk.answer);
        editor.findChild<QPushButton*>(QStringLiteral("Calculate"))->click();
        EXPECT_EQ(editor.isVisible(), !walk.taken);
        if (walk.taken) {
            // By hand: the two bodies apart, each its plan area times its height (floors for the
            // total floor area); the second adds 20 x 10 m, 3 m high on one floor.
            const geometry::CubeClass& first = editor.Cube(1);
            const double volumeByHand = double(first.XL) * first.YL * first.Height + 20.0 * 10.0 * 3.0;
            const double floorByHand = double(first.XL) * first.YL * first.NrFloor + 20.0 * 10.0;
            // The building values hold the drawing's figures, not cut to three digits.
            EXPECT_NEAR(app.project().building.Kr_VOLYM / volumeByHand, 1.0, 1e-6);
            EXPECT_NEAR(app.project().building.Kr_Totalyta / floorByHand, 1.0, 1e-6);
            open();
            ASSERT_TRUE(editor.isVisible());
        } else {
            EXPECT_FLOAT_EQ(app.project().building.Kr_VOLYM, volume);
        }
        // The close box, then the menu entry again.
        editor.close();
        EXPECT_FALSE(editor.isVisible());
        open();
        ASSERT_TRUE(editor.isVisible());
        ASSERT_EQ(editor.CubeNr(), drawn + 1);
        const geometry::CubeClass& again = editor.Cube(drawn + 1);
        EXPECT_FLOAT_EQ(again.Xo, second.Xo);
        EXPECT_FLOAT_EQ(again.Yo, second.Yo);
        EXPECT_FLOAT_EQ(again.XL, 20);
        EXPECT_FLOAT_EQ(again.YL, 10);
        EXPECT_FLOAT_EQ(again.Height, 3);
        editor.close();
        app.removeRunMarker();
    }
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    kr7::testing::RemoveSettingsFile();
}
