// The building input dialogs opened from the main window's menu and from the buttons that open them.
#include "app/wiring_fixture.h"
#include "app/language_choice_fixture.h"
#include "app/test_function_form.h"
#include "core/testing/locale_numbers.h"
#include "input/building_dialogs/building_dialogs.h"
#include "input/building_dialogs/bbr_options.h"
#include "input/building_dialogs/byggnad.h"
#include "input/building_dialogs/controlled_area.h"
#include "input/building_dialogs/schema_viewer.h"
#include "input/building_dialogs/select_num_or_graph.h"
#include "input/building_dialogs/small_tools.h"
#include "input/construction/bygg_kon.h"
#include "core/ui/form_translation.h"
#include "input/schedules/power_sche.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"
#include "model/schedules/shema.h"
#include "input/building_dialogs/set_leakage.h"
#include "project/geometry/kr7_arch_file.h"
#include "project/services/project_services.h"
#include "project/services/project_sections.h"
#include "results/window/res.h"

#include <QCheckBox>
#include <QComboBox>
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace kr7 {
namespace {

// Looks up a descendant of w by object name and type together; findChild searches the whole tree
// below w. The result is null when either does not match, so callers that dereference it at once
// rely on the form having that name with that type.
template <typename T>
T* child(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromLatin1(name));
}

using BuildingDialogsWiring = kr7::testing::WiredProgram;

// Opens the same window twice, leaving by Ok the first time and by close the second. Ok has to
// store the edit and move the change stamp, while closing has to leave the stored value alone;
// both have to set BBROptionsClosed.
TEST_F(BuildingDialogsWiring, RegulationSettingsFromTheResultsWindow)
{
    auto* properties = child<QPushButton>(app->resultsWindow(), "BBR_Options_Button");
    ASSERT_NE(properties, nullptr);
    // Taken before the window opens and later compared only for being different, so the test does
    // not depend on how the stamp is formed.
    const double stamp = app->activeProject().ChangeStamp;
    properties->click();
    BBR_Options& w = app->buildingDialogs().bbrOptions();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(app->buildingDialogs().BBROptionsClosed);
    // The starting value is read, not assumed, and the test stores its opposite: from 0 the box is
    // checked and 1 is expected, from any other value it is cleared and 0 is expected.
    const std::int16_t electric = app->projectSections().CurrentBBR.ElUppvärmt;
    child<QCheckBox>(w, "ElCheckAuto")->setChecked(false);
    child<QCheckBox>(w, "ElCheck")->setChecked(electric == 0);
    child<QPushButton>(w, "Ok_Button")->click();
    EXPECT_TRUE(app->buildingDialogs().BBROptionsClosed);
    EXPECT_EQ(app->projectSections().CurrentBBR.ElUppvärmt, electric == 0 ? 1 : 0);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);

    properties->click();
    // Sets the box against what Ok stored, so a close that wrote the field would show. Starting
    // from 0, Ok stored 1; the box is now cleared, and the value must still be 1 after the close.
    child<QCheckBox>(w, "ElCheck")->setChecked(electric != 0);
    w.close();
    EXPECT_TRUE(app->buildingDialogs().BBROptionsClosed);
    EXPECT_EQ(app->projectSections().CurrentBBR.ElUppvärmt, electric == 0 ? 1 : 0);
}

TEST_F(BuildingDialogsWiring, LeakageDescriptionsStoreIntoTheProject)
{
    geometry::KR7ArchFile& arch = *app->geometry().arch;
    arch.setLeakageNr(2);
    const double stamp = app->activeProject().ChangeStamp;
    // Queued before openLeakage because that call runs the dialog modally and the checks after it
    // read the result directly. The zero timer fires inside the dialog's event loop, where
    // activeModalWidget can find it. A failed ASSERT here leaves only the lambda, not the test
    // body.
    QTimer::singleShot(0, qApp, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), QStringLiteral("SetLeakage"));
        // The number goes through InLocale since the field's text is locale dependent; the value
        // read back below is the plain float 0.4.
        w->findChild<QLineEdit*>(QStringLiteral("leakfakt"))->setText(kr7::testing::InLocale("0.4"));
        w->findChild<QPushButton*>(QStringLiteral("Store"))->click();
    });
    app->buildingDialogs().openLeakage(2);
    EXPECT_FLOAT_EQ(arch.Leakage(2).Data2, 0.4f);
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 1);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
}

TEST_F(BuildingDialogsWiring, BuildingCategoryAndInputModeFromTheBuildingMenu)
{
    // Written before the menu entry is chosen, so that the project already holds the value when
    // the window opens.
    app->project().kr.Kr_Byggnad_Typ(0) = 2;
    choose("MNU_buildingadministation");
    Byggnad& w = app->buildingDialogs().byggnad();
    ASSERT_TRUE(w.isVisible());
    // The climate zone is expected to be stored as the list's index, so index 1 becomes
    // Pl_ClimateZone 1.
    child<QComboBox>(w, "BBRKlimatZon")->setCurrentIndex(1);
    child<QLineEdit>(w, "AntLgt")->setText(QStringLiteral("8"));
    child<QPushButton>(w, "ok")->click();
    EXPECT_EQ(app->project().kr.Kr_Byggnad_Typ(1), 8);
    EXPECT_EQ(app->project().kr.Pl_ClimateZone, 1);
    EXPECT_FLOAT_EQ(app->project().kr.BBRMinne(6), 2);

    choose("MNUOptionB");
    SelectNumOrGraph& s = app->buildingDialogs().selectNumOrGraph();
    EXPECT_TRUE(s.isVisible());
}

// The viewer works on a set of its own. The deletion shows in EditShemaGrupp at once, but the
// project's set keeps the schedule until Ok carries the edit over, which is why both sets are
// queried between the two clicks.
TEST_F(BuildingDialogsWiring, ScheduleViewerFromTheMenuCommitsOnOk)
{
    ShemaGrupp& set = app->scheduleSet();
    // Puts in the one schedule the test looks for. Its numbers 1, 3, 2, 1 are the same ones
    // ExistShema is asked for below, and they correspond to a row key with typ 3, År 2, and Rum
    // and D both 1.
    ASSERT_TRUE(set.Tilldela_PShema(prompt, app->settings().Language(), 1, 3, 2, 1, Shema()));
    choose("MnuSchema");
    Schema_Viewer& w = app->buildingDialogs().schemaViewer();
    ASSERT_TRUE(w.isVisible());
    auto* list = child<QListWidget>(w, "SchemaLista");
    ASSERT_GE(list->count(), 1);
    int row = -1;
    // The row is found by its key, so the test does not rely on the order of the list. Without a
    // match row stays -1 and the assertion below stops the test before a row is selected.
    for (int i = 0; i < list->count(); ++i)
        if (w.rowKey(i).typ == 3 && w.rowKey(i).År == 2 && w.rowKey(i).Rum == 1 && w.rowKey(i).D == 1)
            row = i;
    ASSERT_GE(row, 0);
    list->setCurrentRow(row);
    child<QPushButton>(w, "View_")->click();
    PowerSche& editor = app->buildingDialogs().viewerEditor();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.ID()->text(), "5");
    // Passes when the editor has no Ok button as well as when it has a hidden one: viewing must
    // offer no way to store. The first operand keeps a null pointer from being dereferenced.
    EXPECT_FALSE(child<QPushButton>(editor, "Ok") && child<QPushButton>(editor, "Ok")->isVisible());
    // Viewing must not move the selection, because the deletion below relies on the row chosen
    // earlier.
    EXPECT_EQ(list->currentRow(), row);
    // The answer has to be in place before the click, as the deletion asks for confirmation while
    // the click is being handled.
    prompt.answer(Answer::Yes);
    child<QPushButton>(w, "Delete_")->click();
    EXPECT_EQ(w.EditShemaGrupp().ExistShema(1, 3, 2, 1), 0) << prompt.messages().join(u'|').toStdString();
    EXPECT_NE(set.ExistShema(1, 3, 2, 1), 0);
    child<QPushButton>(w, "Ok")->click();
    EXPECT_EQ(set.ExistShema(1, 3, 2, 1), 0);
}

// The first window is not closed before the second entry is chosen, so the second has to open
// while the first is still up.
TEST_F(BuildingDialogsWiring, SmallToolsFromTheEditMenu)
{
    choose("MNU_tyngd");
    EXPECT_TRUE(app->buildingDialogs().berInreTyngd().isVisible());
    choose("MNUSpecialeSign");
    EXPECT_TRUE(app->buildingDialogs().spcialesign().isVisible());
}

// Follows a typed area through three states: it stays in the window during a calculation, reaches
// the project when the balance is drawn, and remains there after Cancel. The area is typed before
// calculating so that the middle check can tell the window's value, 20, from the project's, 0.
TEST_F(BuildingDialogsWiring, TheAttachedSpaceBalanceIsDrawnFromTheLatestCalculation)
{
    choose("MNUFile_new1");
    ControlledArea& w = app->controlledArea();
    w.Show();
    child<QLineEdit>(w, "Area_0")->setText("20");
    app->calculate();
    EXPECT_FLOAT_EQ(app->project().envelope.ProjectAttachedSpace.Area(0), 0);
    // Messages given by the calculation are counted here, so the comparison after the click
    // concerns only those raised by drawing.
    const auto calculated = prompt.messages().size();
    child<QPushButton>(w, "DrawEffekts")->click();
    EXPECT_EQ(prompt.messages().size(), calculated) << prompt.messages().join(u'|').toStdString();
    // A cold climate: the roof of the space needs heat in the night.
    EXPECT_NE(child<QLineEdit>(w, "Heatingnight")->text(), QLocale().toString(0.0, 'f', 2));
    EXPECT_FALSE(child<QLineEdit>(w, "Coolingday")->text().isEmpty());
    kr7::testing::SaveScreenshot(w, QStringLiteral("controlled_area_after_calculation"));
    // What was drawn stays in the project's record after Cancel.
    child<QPushButton>(w, "Cancel")->click();
    EXPECT_FLOAT_EQ(app->project().envelope.ProjectAttachedSpace.Area(0), 20);
}

// Building > Building envelope, in numeric input, tells where the building is drawn instead: the road
// through the menus with the captions the main window shows, in each language, and the road works to
// the input-mode question, which is modal and offers the change to the graphic mode it names.
TEST_F(BuildingDialogsWiring, TheConstructionWindowTellsWhereTheGraphicInputIsChosen)
{
    choose("MNUFile_new1");
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language).toUpper(), prompt);
        // Comes after the language change and before any caption is read, since the expected texts
        // below are taken from the main window's menu.
        app->mainWindow().MDIForm_Activate();
        ASSERT_EQ(app->uiState().GraphicInputMode, 0);
        choose("MNUBuilding_kon");
        Bygg_kon& construction = app->buildingConstruction();
        ASSERT_TRUE(construction.isVisible());
        auto* where = child<QLabel>(construction, "GraphicInputWhere");
        ASSERT_NE(where, nullptr);
        EXPECT_TRUE(where->isVisible());
        // Access marks and outer blanks are removed because the label holds plain captions. A
        // missing entry is reported with EXPECT and gives an empty string, as ASSERT cannot be
        // used in a function that returns a value.
        const auto caption = [this](const char* entry) {
            QAction* a = menuItem(app->mainWindow(), QString::fromLatin1(entry));
            EXPECT_NE(a, nullptr) << entry;
            return a ? WithoutAccessMarks(a->text()).trimmed() : QString();
        };
        const QString sep = QStringLiteral(" > ");
        // Built from the captions the menu has now, not from fixed strings, so a caption that
        // changes without the label following it makes the test fail in the language concerned.
        const QString choice = caption("mnuFile") + sep + caption("MNU_Main_Settings") + sep + caption("MNUOptionB");
        const QString allMenus = caption("MNUHelp") + sep + caption("PgrAdm") + sep + caption("MNU_ShowAllMenu");
        const Texts& texts = app->settings().Language();
        EXPECT_TRUE(where->text().contains(choice)) << where->text().toStdString() << " / " << choice.toStdString();
        EXPECT_TRUE(where->text().contains(allMenus)) << where->text().toStdString() << " / " << allMenus.toStdString();
        // The same text number is checked on the Convert button further down, which ties the
        // label's wording to the button the user will meet.
        EXPECT_TRUE(where->text().contains(texts.Strings(5256))) << where->text().toStdString();
        const QStringList unbound = kr7::testing::UnboundTexts(construction, texts);
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        construction.reject();

        // The road: all menus shown, then the entry, whose question offers the change the label names.
        choose("MNU_ShowAllMenu");
        QAction* option = menuItem(app->mainWindow(), QStringLiteral("MNUOptionB"));
        ASSERT_TRUE(option->isVisible());
        option->trigger();
        SelectNumOrGraph& question = app->buildingDialogs().selectNumOrGraph();
        ASSERT_TRUE(question.isVisible());
        // Modal, yet trigger() has already returned while the question is up, so the test can
        // drive it directly and needs no timer as the leakage dialog does.
        EXPECT_TRUE(question.isModal());
        EXPECT_EQ(child<QPushButton>(question, "Convert")->text(), texts.Strings(5256));
        child<QPushButton>(question, "Cancel")->click();
        EXPECT_FALSE(question.isVisible());
        EXPECT_EQ(app->uiState().GraphicInputMode, 0);
        // Chosen a second time to undo the first choice, so that the next language starts from the
        // same menu state.
        choose("MNU_ShowAllMenu");
    }
}

// Starts in graphic mode by setting the mode and the drawing flag directly, then converts twice.
// The stamp is read after that setup, so only the conversion can account for a difference.
TEST_F(BuildingDialogsWiring, TheInputModeWindowChangesTheModeBothWays)
{
    choose("MNUFile_new1");
    app->uiState().GraphicInputMode = 1;
    app->project().kr.BL_ArchFileUsed = 1;
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNUOptionB");
    SelectNumOrGraph& s = app->buildingDialogs().selectNumOrGraph();
    ASSERT_TRUE(s.isVisible());
    auto* convert = child<QPushButton>(s, "Convert");
    // click() does nothing on a disabled button, so this stops the test here instead of letting
    // the later checks fail for an unclear reason.
    ASSERT_TRUE(convert->isEnabled());
    // To the numeric input: the drawing goes out of use, which is a change of the project.
    convert->click();
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(app->uiState().GraphicInputMode, 0);
    EXPECT_EQ(app->project().kr.BL_ArchFileUsed, 0);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_FALSE(menuItem(app->mainWindow(), QStringLiteral("MNUBuilding_kon_sel_graf"))->isChecked());
    // And back to the drawing: the building command opens the geometry editor.
    choose("MNUOptionB");
    // The window reference from the first opening is used again: one window serves both
    // directions, and the current mode decides which way Convert goes.
    child<QPushButton>(s, "Convert")->click();
    EXPECT_EQ(app->uiState().GraphicInputMode, 1);
    EXPECT_TRUE(menuItem(app->mainWindow(), QStringLiteral("MNUBuilding_kon_sel_graf"))->isChecked());
}

using BuildingDialogsOverASwitch = kr7::testing::LanguageChoosingProgram;

// The building dialogs that stay open while the user chooses another language in the options window show
// every text of theirs in the new one at once: captions, list entries and the lines they compose.
TEST_F(BuildingDialogsOverASwitch, OpenWindowsShowTheLanguageChosen)
{
    // Starting in Swedish makes the loop's first pass, English, a real change, and its second pass
    // a change back. Both directions are thus covered.
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    app->calculate();
    ShemaGrupp& set = app->scheduleSet();
    ASSERT_TRUE(set.Tilldela_PShema(prompt, app->settings().Language(), 1, 3, 2, 1, Shema()));
    child<QPushButton>(app->resultsWindow(), "BBR_Options_Button")->click();
    choose("MNU_buildingadministation");
    choose("MnuSchema");
    choose("MNU_tyngd");
    choose("MNUSpecialeSign");
    choose("MNU_TESTNEW");
    // The last of the six windows is reached through this button on the test function form, which
    // the menu entry before it opens.
    child<QPushButton>(app->testFunctionForm(), "Meny_2")->click();
    BuildingDialogs& d = app->buildingDialogs();
    QWidget* const windows[] = {&d.bbrOptions(),   &d.byggnad(),     &d.schemaViewer(),
                                &d.berInreTyngd(), &d.spcialesign(), &d.controlledArea()};
    for (QWidget* w : windows)
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    auto* rows = child<QListWidget>(d.schemaViewer(), "SchemaLista");
    int row = -1;
    for (int i = 0; i < rows->count(); ++i)
        if (d.schemaViewer().rowKey(i).typ == 3 && d.schemaViewer().rowKey(i).År == 2)
            row = i;
    ASSERT_GE(row, 0);
    // The row number is found once and reused after each switch, so renaming the entries must keep
    // both their order and the selection.
    rows->setCurrentRow(row);
    auto* type = child<QComboBox>(d.byggnad(), "TypAvByggnad");
    // An entry other than the first is chosen because refilling a combo box usually loses its
    // index. After each switch index 4 must still be current and show text 9936 in the new
    // language.
    type->setCurrentIndex(4);
    for (const char* language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        const Texts& texts = app->settings().Language();
        for (QWidget* w : windows) {
            ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
            const QStringList left = kr7::testing::UnboundTexts(*w, texts);
            EXPECT_TRUE(left.isEmpty()) << w->objectName().toStdString() << ": " << left.join(u'\n').toStdString();
        }
        // The persons' winter schedule's row names its kind and period in the language chosen, and stays chosen.
        EXPECT_TRUE(rows->item(row)->text().startsWith(texts.Strings(9960))) << rows->item(row)->text().toStdString();
        // The comma before and the blank after pin the period as a part of its own in the composed
        // line, not just a word found somewhere in it.
        EXPECT_TRUE(rows->item(row)->text().contains(QLatin1Char(',') + texts.Strings(9965) + QLatin1Char(' ')));
        EXPECT_EQ(rows->currentRow(), row);
        EXPECT_EQ(type->currentIndex(), 4);
        EXPECT_EQ(type->currentText(), texts.Strings(9936));
    }
    for (QWidget* w : windows)
        w->close();
}

}  // namespace
}  // namespace kr7
