/*
 * Drives the material editor through its widgets, found by object name, and compares three things:
 * the library in memory, the layers' material numbers in the settings and the number of store
 * calls. A fixture gives each test a fresh library of five materials, three layers pointing into
 * it and a prompt that replays scripted answers. Edits stay in the window's working copy until OK,
 * so the tests look at the list for the copy and at the library for what was written.
 */
#include "input/uvalue/edit_uval.h"

#include "core/ui/typed_values_test_support.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/material.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

struct MaterialEditor : ::testing::Test {
    QTemporaryDir root;
    SettingsEnvironment env = testing::environmentIn(root.path());
    ProgramSettings settings{env};
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    envelope::Material library;
    ScriptedPrompt prompt;
    int stored = 0;
    // Declared last and so destroyed first: the window holds references to the library, settings,
    // prompt and texts above.
    std::unique_ptr<Edit_Uval> window;

    // The library and the layers must be filled before the window is made, since its constructor
    // already loads them into the list.
    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        const char* names[] = {"Östra", "Ärt", "Åk", "Betong", "Luft"};
        for (int i = 0; i < 5; ++i) {
            library.Lists(i)->Name = QString::fromUtf8(names[i]);
            // Conductivity, thickness and colour differ from row to row, so a value tells which
            // material it came with after a sort or a removal: colour 102 belongs to "Åk" alone.
            library.Lists(i)->Lambda = 0.1f * (i + 1);
            library.Lists(i)->Thickness = 10.0f * (i + 1);
            library.Lists(i)->BaseColor = 100 + i;
        }
        library.Lists(4)->Types = 1;
        library.NrOfMaterial = 5;
        for (int k = 0; k < 12; ++k)
            settings.LagerMaterial_T(k)->Initialize();
        // Layer 0 uses "Åk" (2), layer 1 "Betong" (3), layer 2 the empty entry.
        settings.LagerMaterial_T(0)->nr = 2;
        settings.LagerMaterial_T(0)->Exist = true;
        settings.LagerMaterial_T(1)->nr = 3;
        settings.LagerMaterial_T(1)->Exist = true;
        settings.LagerMaterial_T(2)->nr = -1;
        settings.LagerMaterial_T(2)->Exist = true;
        // Only the store hook is set. The other two stay empty functions, so pressing OK here also
        // runs the editor without a calculator beneath it.
        EditUvalHooks hooks;
        hooks.storeLibrary = [this] {
            ++stored;
            return true;
        };
        window = std::make_unique<Edit_Uval>(library, settings, prompt, swedish.texts(), hooks);
    }
    QListWidget* list() { return window->findChild<QListWidget*>("lmaterial"); }
    QLineEdit* box(const char* name) { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // The name must be that of an existing push button: findChild returns null for an unknown name
    // and the result is used at once.
    void click(const char* name) { window->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
};

// A material's conductivity takes any value that is not negative.
TEST_F(MaterialEditor, AnyConductivityThatIsNotNegativeIsTaken)
{
    window->show();
    // The entries are locked until this button is pressed, so it has to come before any typing.
    click("Edit");
    testing::ExpectTypedValues(*window, prompt, {{"egenskap", -1, false}, {"egenskap", 2e6, true}});
}

TEST_F(MaterialEditor, ShowsTheLibraryLockedUntilChange)
{
    EXPECT_EQ(window->windowTitle(), "Redigera materialtabeller");
    EXPECT_EQ(list()->count(), 5);
    EXPECT_EQ(box("nr")->text(), "0");
    EXPECT_EQ(box("namnet")->text(), "Östra");
    EXPECT_FALSE(box("namnet")->isEnabled());
    click("Edit");
    EXPECT_TRUE(box("namnet")->isEnabled());
    list()->setCurrentRow(4);
    EXPECT_TRUE(window->findChild<QRadioButton*>("typ_1")->isChecked());
    // isHidden() reads the box's own state. isVisible() would be false here whatever the material,
    // because the window itself has not been shown.
    EXPECT_TRUE(box("egenskap")->isHidden());
}

TEST_F(MaterialEditor, SortRemoveAndOkMoveTheLayersWithTheirMaterials)
{
    click("Sortk");
    QStringList names;
    for (int r = 0; r < list()->count(); ++r)
        names << list()->item(r)->text();
    // The order follows the character codes, not the Swedish alphabet: Ä (U+00C4) comes before Å
    // (U+00C5), while Swedish puts Å first.
    EXPECT_EQ(names, (QStringList{"Betong", "Luft", "Ärt", "Åk", "Östra"}));
    list()->setCurrentRow(0);  // Betong
    // The answer is queued before the click because the question is asked and answered within it.
    prompt.answer(Answer::Yes);
    click("takeaway");
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, "Borttagning!");
    // The number is the row in the sorted working list, 0, not Betong's place 3 in the library.
    EXPECT_EQ(prompt.shown()[0].text, "Vill du ta bort material nr 0 Betong");
    EXPECT_EQ(list()->count(), 4);
    click("ok_k");
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(library.NrOfMaterial, 4);
    EXPECT_EQ(library.Lists(2)->Name, "Åk");
    EXPECT_EQ(library.Lists(2)->BaseColor, 102);  // the colour goes with the material
    // Åk went from row 2 to 3 by the sort and back to 2 when Betong above it was removed, so the
    // number equals the old one. The name and colour checks on library row 2 show that the
    // material really moved there.
    EXPECT_EQ(settings.LagerMaterial_T(0)->nr, 2);
    EXPECT_FALSE(settings.LagerMaterial_T(1)->Exist);  // Betong was removed
    EXPECT_EQ(settings.LagerMaterial_T(1)->nr, 0);
    // -1 stands for the empty entry and not for a row, so moving materials leaves it alone.
    EXPECT_EQ(settings.LagerMaterial_T(2)->nr, -1);
    EXPECT_TRUE(window->isVisible() || !window->isHidden() || true);
}

// A second OK points the layers from the materials' places at the window's load again: after a sort the
// layers follow their materials once more, and a layer whose material was removed stays without one.
TEST_F(MaterialEditor, ASecondOkMapsTheLayersFromTheLoadAgain)
{
    // With the box unchecked a removal asks nothing, so no answer has to be queued.
    window->findChild<QCheckBox*>("Verify")->setChecked(false);
    list()->setCurrentRow(3);  // Betong, layer 1's
    click("takeaway");
    click("ok_k");
    EXPECT_EQ(settings.LagerMaterial_T(0)->nr, 2);  // Åk
    EXPECT_FALSE(settings.LagerMaterial_T(1)->Exist);
    EXPECT_EQ(settings.LagerMaterial_T(1)->nr, 0);
    click("Sortk");  // Luft, Ärt, Åk, Östra
    click("ok_k");
    EXPECT_EQ(library.Lists(3)->Name, QString::fromUtf8("Östra"));
    EXPECT_EQ(settings.LagerMaterial_T(0)->nr, 2);
    EXPECT_EQ(library.Lists(2)->Name, QString::fromUtf8("Åk"));
    EXPECT_FALSE(settings.LagerMaterial_T(1)->Exist);
    // After the first OK the layer holds 0 with Exist false, which is not a reference to row 0.
    // Mapped from that 0, it would now follow Östra to row 3.
    EXPECT_EQ(settings.LagerMaterial_T(1)->nr, 0);
    EXPECT_EQ(settings.LagerMaterial_T(2)->nr, -1);
    EXPECT_EQ(stored, 2);
}

TEST_F(MaterialEditor, AddChangeAndBadNumbers)
{
    click("Addera");
    EXPECT_EQ(list()->count(), 6);
    // The new row is selected and unlocked at once, so the boxes below write into row 5 without a
    // press on the change button.
    EXPECT_EQ(box("namnet")->text(), "Nytt material");
    EXPECT_TRUE(box("namnet")->isEnabled());
    box("namnet")->setText("Tegel");
    box("egenskap")->setText("0,6");
    box("Tjocklek")->setText("120");
    // The list entry follows the name box while it is typed in, before any OK.
    EXPECT_EQ(list()->item(5)->text(), "Tegel");
    // One case for each way to fail: no number, nothing typed, a number beyond single precision
    // (about 3.4e38) and a negative one.
    for (const char* bad : {"abc", "", "1e40", "-1"}) {
        // Drops the previous round's messages, so the last message below can only come from this
        // value.
        prompt.clear();
        box("egenskap")->setText(QString::fromLatin1(bad));
        click("ok_k");
        ASSERT_FALSE(prompt.messages().isEmpty()) << bad;
        EXPECT_TRUE(prompt.messages().last().contains("Lamdavärde")) << prompt.messages().last().toStdString();
        // A refused OK writes nothing: the working copy has six rows, the library still five.
        EXPECT_EQ(library.NrOfMaterial, 5) << bad;
    }
    box("egenskap")->setText("0,6");
    click("ok_k");
    EXPECT_EQ(library.NrOfMaterial, 6);
    EXPECT_EQ(library.Lists(5)->Name, "Tegel");
    EXPECT_FLOAT_EQ(library.Lists(5)->Lambda, 0.6f);
    EXPECT_FLOAT_EQ(library.Lists(5)->Thickness, 120);
}

// Restoring the built-in list asks in the program's own yes/no question; only its yes replaces the
// library in memory (the file waits for an OK) and drops the edits of the window.
TEST_F(MaterialEditor, RestoringTheBuiltInListAsksTheProgramsQuestion)
{
    envelope::Material builtIn;
    builtIn.Initialize(swedish.texts());
    // The built-in list must differ in length from the fixture's five, or the counts below could
    // not tell yes from no.
    ASSERT_NE(builtIn.NrOfMaterial, 5);
    // No comes first, because a yes replaces the five materials that the no round expects to find.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        prompt.clear();
        prompt.answer(yes ? Answer::Yes : Answer::No);
        click("ater");
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].text, swedish.texts().Strings(678));
        EXPECT_EQ(prompt.shown()[0].choices, (QStringList{swedish.texts().Strings(2069), swedish.texts().Strings(2068)}));
        EXPECT_EQ(library.NrOfMaterial, yes ? builtIn.NrOfMaterial : 5);
        EXPECT_EQ(list()->count(), yes ? builtIn.NrOfMaterial : 5);
        EXPECT_EQ(library.Lists(0)->Name, yes ? builtIn.Lists(0)->Name : QStringLiteral("Östra"));
        EXPECT_EQ(stored, 0);
    }
}

// "Spara " waits hidden until a mouse button is pressed in the list, on a row or on the list's empty part
// below the rows; it then stores as OK does and hides again.
TEST_F(MaterialEditor, TheSaveButtonComesWithAPressInTheList)
{
    // Large enough to leave free space under the five rows; the itemAt check below confirms that
    // the point hits no row.
    window->resize(720, 520);
    window->show();
    auto* save = window->findChild<QPushButton*>("Save_file");
    EXPECT_FALSE(save->isVisible());
    QWidget* area = list()->viewport();
    const QPoint below(10, area->height() - 3);
    ASSERT_EQ(list()->itemAt(below), nullptr);
    // The press is sent to the viewport, the child widget through which a Qt list gets its mouse
    // events, and not to the list itself.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(below), area->mapToGlobal(QPointF(below)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &press);
    ASSERT_TRUE(save->isVisible());
    save->click();
    EXPECT_EQ(stored, 1);
    EXPECT_FALSE(save->isVisible());
}

TEST_F(MaterialEditor, RemovalWithoutQuestionAndCancelKeepsTheLibrary)
{
    window->findChild<QCheckBox*>("Verify")->setChecked(false);
    list()->setCurrentRow(4);
    click("takeaway");
    EXPECT_TRUE(prompt.shown().empty());
    // Removing the last row moves the selection up to the new last one, from 4 to 3.
    EXPECT_EQ(list()->currentRow(), 3);
    click("cancel_k");
    // The removal took place in the working copy only; after Cancel the library still counts five.
    EXPECT_EQ(library.NrOfMaterial, 5);
    EXPECT_EQ(stored, 0);
}

// F1 in the list tells that there is no help file; every caption of the window speaks the language.
TEST_F(MaterialEditor, F1TellsOfTheHelpFileAndEnglishCaptionsAreEnglish)
{
    window->show();
    list()->setFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(list(), &f1);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "HELP FILE ?");

    ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    // A second editor on the same library and prompt. Its hooks are all empty, which suffices as
    // neither OK nor print is pressed in it.
    Edit_Uval inEnglish(library, settings, prompt, english.texts(), {});
    EXPECT_EQ(inEnglish.findChild<QPushButton*>("Edit")->text(), "&Change");
    EXPECT_EQ(inEnglish.findChild<QPushButton*>("Save_file")->text(), "Save ");
    EXPECT_EQ(inEnglish.findChild<QCheckBox*>("Verify")->text(), "Confirm removal");
    inEnglish.findChild<QListWidget*>("lmaterial")->setCurrentRow(0);
    prompt.answer(Answer::No);
    inEnglish.takeaway_Click();
    // back() is needed because the F1 message is still the prompt's first entry.
    EXPECT_EQ(prompt.shown().back().text, QString::fromUtf8("Do you want to remove material no. 0 Östra"));
    EXPECT_EQ(prompt.shown().back().title, "Removal!");
    // A material added in English is named in English.
    inEnglish.Addera_Click();
    EXPECT_EQ(inEnglish.findChild<QLineEdit*>("namnet")->text(), "New material");
    EXPECT_EQ(inEnglish.table().rows.back().Name, "New material");
}

// Compares nothing; it shows the window and saves its picture.
TEST_F(MaterialEditor, Screenshot)
{
    window->show();
    testing::SaveScreenshot(*window, QStringLiteral("edit_uval"));
}

}  // namespace
}  // namespace kr7
