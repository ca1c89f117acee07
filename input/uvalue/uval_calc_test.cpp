/*
 * Drives the layer calculator window through its named widgets and checks what reaches the layers,
 * the building values, a construction file and the user's messages. Choices and typed numbers go
 * at once into the working layers (LagerMaterial_T), from which the shown U-value follows; OK
 * copies them to the kept layers (LagerMaterial), which the next window starts from. The fixture
 * holds the settings, building, library and scripted prompt that the window works on, and its
 * hooks record calls in plain members. Answers for a dialog must be queued in the prompt before
 * the command that opens it is triggered.
 */
#include "input/uvalue/uval_calc.h"

#include "core/ui/typed_values_test_support.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/typing_test_support.h"
#include "core/ui/test_window_texts.h"
#include "input/uvalue/uvalue_test_support.h"
#include "model/envelope/building_values.h"
#include "model/envelope/material.h"
#include "model/project/construction_working_copy.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// A library of concrete (0), insulation of λ 0.04 (1) and an air gap (2); the kept construction has
// both surfaces on.
struct LayerCalculator : ::testing::Test {
    // The order of the members matters: the environment is made from this folder and the settings
    // from the environment. The window comes last, so it is destroyed first, while everything it
    // was given still exists.
    QTemporaryDir root;
    SettingsEnvironment env = testing::environmentIn(root.path());
    ProgramSettings settings{env};
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    envelope::BuildingValues building;
    envelope::Material library;
    ScriptedPrompt prompt;
    // The hooks read this at the moment of the call. A test that wants a construction window
    // active at the opening sets it and then calls open() again.
    ActiveConstruction active = ActiveConstruction::None;
    ConstructionWorkingCopy copy;
    QStringList recalculated;
    int inputChanged = 0;
    QString sent;
    std::unique_ptr<Uval_calc> window;

    // Language, library and kept layers must be in place before open(), since the window takes its
    // texts and first layers from them. If the language fails to load, the assertion ends the
    // setup and the test body does not run.
    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        auto set = [&](int n, const char* name, std::int16_t type, float lambda, float thickness) {
            library.Lists(n)->Name = QString::fromUtf8(name);
            library.Lists(n)->Types = type;
            library.Lists(n)->Lambda = lambda;
            library.Lists(n)->Thickness = thickness;
        };
        set(-1, "Inget material", -1, 0, 0);
        set(0, "Betong", 0, 1.7f, 150);
        set(1, "Mineralull", 0, 0.04f, 100);
        set(2, "Luftspalt", 1, 0, 20);
        // Counts entries 0 to 2; the empty entry at -1 is not included.
        library.NrOfMaterial = 3;
        testing::KeepSurfacesOnly(settings);
        for (int f = 0; f <= 3; ++f)
            building.Kr_Wall(f, 2) = 0.5f;
        // A known start value, so that the OK test can see it change to 2.
        building.Bl_Wall(2) = 1;
        open();
    }
    // Builds a new window over the same settings, building and library, which is how the tests
    // play a later opening. Working input that OK has not kept is not expected to carry over, but
    // changes made directly to the kept layers are.
    void open()
    {
        UvalCalcHooks hooks;
        hooks.activeConstruction = [this] { return active; };
        hooks.workingCopy = [this] { return active == ActiveConstruction::None ? nullptr : &copy; };
        hooks.recalculate = [this](const QString& reason) { recalculated << reason; };
        hooks.inputChanged = [this] { ++inputChanged; };
        hooks.materialFolder = [this] { return root.path(); };
        window = std::make_unique<Uval_calc>(settings, building, library, prompt, swedish.texts(), hooks);
    }
    // A widget name that does not exist gives null; the expectation writes the name into the
    // report before the caller uses the pointer.
    template <typename W>
    W* find(const QString& name)
    {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString result() { return find<QLabel>("resultat")->text(); }
    void chooseRow(int row) { find<QListWidget>("Vägg_Lista_Namn")->setCurrentRow(row); }
    // The list begins with the empty entry, library number -1, so material nr stands at item nr +
    // 1: concrete (0) is item 1.
    void chooseMaterial(int nr) { find<QComboBox>("MaterialLista")->setCurrentIndex(nr + 1); }
    // setText replaces the text without moving the focus, so the check made on leaving the box
    // does not run. Tests of that check use TypeInto and setFocus instead.
    void typeThickness(const QString& text) { find<QLineEdit>("Aktuell_Tjocklek")->setText(text); }
    // Part 0 is the roof, and the walls follow one step later: part 1 writes Kr_Wall(0, 2) and
    // part 4 writes Kr_Wall(3, 2).
    void tick(int part) { find<QCheckBox>(QStringLiteral("Var_%1").arg(part))->setChecked(true); }
    void click(const char* name) { find<QPushButton>(QString::fromLatin1(name))->click(); }
};

// A layer's thickness and the surface resistances take any size that is not negative.
TEST_F(LayerCalculator, AnyThicknessOrResistanceThatIsNotNegativeIsTaken)
{
    window->show();
    testing::ExpectTypedValues(*window, prompt,
                               {{"Aktuell_Tjocklek", -1, false}, {"Aktuell_Tjocklek", 200000, true}, {"Ry_value", 150, true}});
}

TEST_F(LayerCalculator, ShowsTheUValueOfTheLayers)
{
    EXPECT_EQ(window->windowTitle(), "Beräkna U värde");
    EXPECT_TRUE(find<QCheckBox>("Ry_chk")->isChecked());
    // Only the two surfaces count here: 1 / (0.04 + 0.13) = 5.882, shown as 5.88.
    EXPECT_EQ(result(), kr7::testing::InLocale("5.88"));
    chooseRow(0);
    chooseMaterial(1);
    EXPECT_EQ(find<QListWidget>("Vägg_Lista_Namn")->item(0)->text(), "Mineralull");
    EXPECT_EQ(find<QListWidget>("Vägg_Lista_Tjock")->item(0)->text(), "100");
    // 100 mm of λ 0.04 gives 0.1 / 0.04 = 2.5; with the surfaces 2.67, and 1 / 2.67 = 0.37453. The
    // text reads 0.374, so the digits are cut and not rounded.
    EXPECT_EQ(result(), kr7::testing::InLocale("0.374"));
    // A 20 mm gap between the insulation and a concrete row.
    chooseRow(1);
    // The gap has λ 0 in the library, so its resistance cannot come from thickness / λ; the window
    // must treat type 1 separately.
    chooseMaterial(2);
    chooseRow(2);
    chooseMaterial(0);
    typeThickness("100");
    // The sum is 2.67 for insulation and surfaces, 0.16 for the gap and 0.0588 for 100 mm of
    // concrete, together 2.889, which gives about 0.346. The tolerance leaves room for the digits
    // the text drops.
    EXPECT_NEAR(kr7::testing::ShownNumber(find<QLabel>("resultat")->text()), 1 / (2.67 + 0.16 + 0.1 / 1.7), 0.001);
    click("clearall");
    // Clearing empties the material rows but leaves the surfaces on, so the value returns to that
    // of the surfaces alone.
    EXPECT_EQ(result(), kr7::testing::InLocale("5.88"));
    find<QCheckBox>("Ry_chk")->setChecked(false);
    find<QCheckBox>("Ri_chk")->setChecked(false);
    // With no resistance left there is nothing to divide by, and a mark stands in place of a
    // number.
    EXPECT_EQ(result(), "-*-");
    EXPECT_FALSE(find<QLineEdit>("Ri_value")->isVisible());
}

TEST_F(LayerCalculator, SurfaceBoxesFollowTheKeptConstruction)
{
    // A construction kept with its outer surface off shows the box cleared and a U-value without it.
    settings.LagerMaterial(-1)->Exist = false;
    // Row -1 is the outer surface, and its Tjocklek holds a resistance, not a thickness in mm.
    settings.LagerMaterial(-1)->Tjocklek = 0;
    open();
    EXPECT_FALSE(find<QCheckBox>("Ry_chk")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("Ri_chk")->isChecked());
    EXPECT_EQ(result(), kr7::testing::InLocale("7.69"));  // 1 / 0.13
    // The kept resistance is 0, yet ticking the box must bring back 0.04; otherwise the result
    // would stay at 7.69.
    find<QCheckBox>("Ry_chk")->setChecked(true);
    EXPECT_EQ(result(), kr7::testing::InLocale("5.88"));
}

TEST_F(LayerCalculator, FixedThicknessStaysWhenTheMaterialChanges)
{
    chooseRow(0);
    chooseMaterial(0);
    typeThickness("200");
    // Editerad fixes the thickness of the row: without it the insulation would bring its own 100
    // mm from the library.
    find<QCheckBox>("Editerad")->setChecked(true);
    chooseMaterial(1);
    EXPECT_FLOAT_EQ(settings.LagerMaterial_T(0)->Tjocklek, 200);
    // Going to another row and back loads the box from each row in turn. That loading must not be
    // taken for a click by the user, or row 1 would become fixed or row 0 lose its mark.
    chooseRow(1);
    chooseRow(0);
    EXPECT_TRUE(settings.LagerMaterial_T(0)->Editerad);
    EXPECT_FALSE(settings.LagerMaterial_T(1)->Editerad);
}

// An empty row shows the list's empty entry: the first material chosen for it then counts. Showing the
// row's own number (item nr + 1 = 1 for an empty row) would make that choice no change, and the row would
// stay empty.
TEST_F(LayerCalculator, AMaterialChosenForAnEmptyRowAlwaysCounts)
{
    chooseRow(5);
    EXPECT_EQ(find<QComboBox>("MaterialLista")->currentIndex(), 0);
    chooseMaterial(0);
    EXPECT_EQ(find<QListWidget>("Vägg_Lista_Namn")->item(5)->text(), library.Lists(0)->Name);
}

TEST_F(LayerCalculator, InsertAndRemoveMoveTheRows)
{
    chooseRow(0);
    chooseMaterial(0);
    chooseRow(1);
    chooseMaterial(1);
    chooseRow(0);
    click("insert");
    auto* names = find<QListWidget>("Vägg_Lista_Namn");
    EXPECT_EQ(names->item(0)->text(), "-");
    EXPECT_EQ(names->item(1)->text(), "Betong");
    // The insulation was in row 1 and has moved to row 2 in the layers too, not just in the list
    // on screen.
    EXPECT_EQ(settings.LagerMaterial_T(2)->nr, 1);
    // Row 11 is the last of the twelve, with no row below it to move to.
    chooseRow(11);
    click("insert");  // the last row: nothing happens
    EXPECT_EQ(names->item(2)->text(), "Mineralull");
    chooseRow(1);
    // Removing closes the gap: concrete leaves row 1, the insulation moves up from row 2, and the
    // last row is empty.
    click("clearone");
    EXPECT_EQ(names->item(1)->text(), "Mineralull");
    EXPECT_EQ(names->item(11)->text(), "-");
}

TEST_F(LayerCalculator, BadThicknessIsNamedAndChangesNothing)
{
    chooseRow(0);
    chooseMaterial(1);
    prompt.clear();
    // Text that is no number, an empty box, a number too large for a float and a negative one. OK
    // itself has to refuse them, as the focus never leaves the box here.
    for (const char* bad : {"abc", "", "1e40", "-5"}) {
        typeThickness(QString::fromLatin1(bad));
        click("buidquit");
        ASSERT_FALSE(prompt.messages().isEmpty()) << bad;
        EXPECT_TRUE(prompt.messages().last().contains("T&jocklek") || prompt.messages().last().contains("Tjocklek"))
            << prompt.messages().last().toStdString();
        EXPECT_FLOAT_EQ(settings.LagerMaterial_T(0)->Tjocklek, 100) << bad;
        // The kept row is still empty, which shows that OK stopped before copying the working
        // layers.
        EXPECT_EQ(settings.LagerMaterial(0)->nr, 0) << bad;
        EXPECT_FALSE(settings.LagerMaterial(0)->Exist) << bad;
        prompt.clear();
    }
}

TEST_F(LayerCalculator, ARefusedTypedValueLeavesTheValueBeforeTheTyping)
{
    window->show();
    // Focus changes reach the boxes only in an active window, and the check under test runs when
    // the box loses the focus.
    QApplication::setActiveWindow(window.get());
    auto* outer = find<QLineEdit>("Ry_value");
    auto* thickness = find<QLineEdit>("Aktuell_Tjocklek");
    // Taken before the typing, because the first keystroke already changes the working layer and
    // the result.
    const float outerBefore = settings.LagerMaterial_T(-1)->Tjocklek;
    const QString shownBefore = outer->text();
    const QString resultBefore = result();
    // Each keystroke that reads as a number goes into the layers at once; "1" does on the way to
    // "1e40", which the field refuses when the user leaves it.
    for (const char* typed : {"1e40", "1x"}) {
        prompt.clear();
        testing::TypeInto(outer, QString::fromLatin1(typed));
        // Moving the focus away is what makes the outer box check its text.
        thickness->setFocus();
        ASSERT_EQ(prompt.messages().size(), 1) << typed;
        EXPECT_EQ(outer->text(), shownBefore) << typed;
        EXPECT_FLOAT_EQ(settings.LagerMaterial_T(-1)->Tjocklek, outerBefore) << typed;
        // Putting the old text back is not enough: the layer and the U-value must also lose the 1
        // that was taken in on the way.
        EXPECT_EQ(result(), resultBefore) << typed;
    }
    // A thickness: the message names the field as the user reads it, without the accelerator mark.
    chooseRow(0);
    chooseMaterial(1);
    prompt.clear();
    testing::TypeInto(thickness, QStringLiteral("1e40"));
    outer->setFocus();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].contains("Tjocklek")) << prompt.messages()[0].toStdString();
    EXPECT_FALSE(prompt.messages()[0].contains("T&jocklek")) << prompt.messages()[0].toStdString();
    EXPECT_EQ(thickness->text(), "100");
    EXPECT_FLOAT_EQ(settings.LagerMaterial_T(0)->Tjocklek, 100);
}

TEST_F(LayerCalculator, OkWritesTheTickedBuildingPartsAndCalculates)
{
    chooseRow(0);
    chooseMaterial(1);
    tick(1);
    tick(4);
    click("buidquit");
    // The building takes the number as shown, 0.374, and not the full quotient 0.37453.
    EXPECT_FLOAT_EQ(building.Kr_Wall(0, 2), 0.374f);
    EXPECT_FLOAT_EQ(building.Kr_Wall(3, 2), 0.374f);
    // Wall 1 belongs to part 2, which was not ticked, and keeps the 0.5 from the setup.
    EXPECT_FLOAT_EQ(building.Kr_Wall(1, 2), 0.5f);
    EXPECT_EQ(building.Bl_Wall(2), 2);
    EXPECT_EQ(recalculated, QStringList{"Uvärdes beräkning"});
    // The layers are kept for the next opening.
    EXPECT_TRUE(settings.LagerMaterial(0)->Exist);
    EXPECT_EQ(settings.LagerMaterial(0)->nr, 1);
    open();
    EXPECT_EQ(result(), kr7::testing::InLocale("0.374"));
}

TEST_F(LayerCalculator, CancelKeepsTheConstructionAndTheBuilding)
{
    chooseRow(0);
    chooseMaterial(1);
    // A ticked part makes the test stricter: without the tick the roof would stay unchanged
    // whichever button was used.
    tick(0);
    click("quit");
    EXPECT_FALSE(settings.LagerMaterial(0)->Exist);
    EXPECT_FLOAT_EQ(building.Kr_Roof(2), 0);
    EXPECT_TRUE(recalculated.isEmpty());
}

TEST_F(LayerCalculator, NoUValueIsNeverWrittenAsZero)
{
    find<QCheckBox>("Ry_chk")->setChecked(false);
    find<QCheckBox>("Ri_chk")->setChecked(false);
    ASSERT_EQ(result(), "-*-");
    // A value other than 0, so that a zero written by mistake would show.
    building.Kr_Roof(2) = 0.2f;
    tick(0);
    click("buidquit");
    EXPECT_TRUE(prompt.showed("Inget U-värde är beräknat"));
    EXPECT_FLOAT_EQ(building.Kr_Roof(2), 0.2f);
    EXPECT_TRUE(recalculated.isEmpty());
    EXPECT_TRUE(settings.LagerMaterial(-1)->Exist);  // nothing kept either
}

TEST_F(LayerCalculator, NothingTickedOnlyKeepsTheLayers)
{
    click("buidquit");
    // Without a ticked part no building value changes, so the change is reported once and nothing
    // is recalculated; the window still closes as accepted.
    EXPECT_EQ(inputChanged, 1);
    EXPECT_TRUE(recalculated.isEmpty());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(LayerCalculator, WithAConstructionWindowTheWorkingCopyTakesTheValue)
{
    active = ActiveConstruction::Roof;
    open();
    // The active roof construction decides which box is ticked at the opening, so OK needs no tick
    // from the user.
    EXPECT_TRUE(find<QCheckBox>("Var_0")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("Var_5")->isChecked());
    click("buidquit");
    // The value goes to the copy being edited; the building and its calculation stay untouched.
    EXPECT_FLOAT_EQ(copy.edit.Kr_RoofEdit(2), 5.88f);
    EXPECT_FLOAT_EQ(building.Kr_Roof(2), 0);
    EXPECT_TRUE(recalculated.isEmpty());
}

TEST_F(LayerCalculator, SenderReceivesTheTextOnceOnly)
{
    window->setSender([this](const QString& text) { sent = text; }, 2);
    tick(0);
    click("buidquit");
    EXPECT_EQ(sent, kr7::testing::InLocale("5.88"));
    // The roof is ticked, but while a sender is set the text goes to it alone.
    EXPECT_FLOAT_EQ(building.Kr_Roof(2), 0);
    sent.clear();
    // A later showing without a sender writes the ticked parts instead.
    tick(0);
    // The same window is used again and no sender is set, so this passes only if the first OK
    // dropped the sender.
    click("buidquit");
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FLOAT_EQ(building.Kr_Roof(2), 5.88f);
}

// With nothing ticked the input counts as changed, also when a construction window opened the calculator
// and takes the text.
TEST_F(LayerCalculator, NothingTickedMarksTheInputChangedAlsoForASender)
{
    window->setSender([this](const QString& text) { sent = text; }, 2);
    click("buidquit");
    EXPECT_EQ(sent, kr7::testing::InLocale("5.88"));
    EXPECT_EQ(inputChanged, 1);
}

TEST_F(LayerCalculator, TwelveLayersSurviveTheirFile)
{
    for (int r = 0; r < 12; ++r) {
        chooseRow(r);
        chooseMaterial(r % 2);
        // The thickness is typed after the material, since choosing a material puts in its library
        // thickness. The rows get 10 to 21, each different, so a shifted or swapped row would be
        // noticed.
        typeThickness(QString::number(10 + r));
    }
    find<QCheckBox>("Ry_chk")->setChecked(false);
    const QString path = QDir(root.path()).filePath("vägg.krm");
    // A longer file of the same name is replaced whole.
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(2000, 'x'));
    }
    prompt.file(path);
    window->findChild<QAction*>("MNUSave")->trigger();
    // If the old content were only overwritten from the start, its tail would remain and the size
    // would still be 2000.
    EXPECT_LT(QFileInfo(path).size(), 2000);
    EXPECT_TRUE(prompt.messages().isEmpty());

    // The layers are emptied and the outer surface turned on, so what is checked after loading can
    // only come from the file.
    click("clearall");
    find<QCheckBox>("Ry_chk")->setChecked(true);
    ASSERT_EQ(result(), kr7::testing::InLocale("5.88"));
    prompt.file(path);
    window->findChild<QAction*>("MNULoad")->trigger();
    EXPECT_TRUE(prompt.messages().isEmpty());
    auto* names = find<QListWidget>("Vägg_Lista_Namn");
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(names->item(r)->text(), r % 2 ? "Mineralull" : "Betong") << r;
        EXPECT_EQ(settings.LagerMaterial_T(r)->nr, r % 2) << r;
        EXPECT_FLOAT_EQ(settings.LagerMaterial_T(r)->Tjocklek, 10 + r) << r;
    }
    EXPECT_FALSE(find<QCheckBox>("Ry_chk")->isChecked());
    EXPECT_FALSE(settings.LagerMaterial_T(-1)->Exist);
    EXPECT_NE(result(), "5.88");
}

TEST_F(LayerCalculator, DamagedFileIsNamedAndChangesNothing)
{
    const QString path = QDir(root.path()).filePath("trasig.krm");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content ends directly after the count, so reading fails before the first record.
        f.write(QByteArray::fromHex("0100 0ad7233c 0100 b81e053e 0d00"));  // 13 records announced
    }
    chooseRow(0);
    chooseMaterial(1);
    prompt.file(path);
    window->findChild<QAction*>("MNULoad")->trigger();
    EXPECT_TRUE(prompt.showed("Konstruktionsfilen kunde inte läsas"));
    EXPECT_EQ(find<QListWidget>("Vägg_Lista_Namn")->item(0)->text(), "Mineralull");
    EXPECT_EQ(result(), kr7::testing::InLocale("0.374"));
}

// A name typed without its extension is saved as a construction file (.krm), and a file of that name is
// replaced only when the user says so: the dialog asked only about the name as typed.
TEST_F(LayerCalculator, SavingAsTheExtensionNamesAsksBeforeReplacingAFile)
{
    const QString typed = QDir(root.path()).filePath("vägg");
    const QString path = typed + ".krm";
    const QByteArray old(40, 'x');
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    prompt.file(typed).answer(Answer::No);
    window->findChild<QAction*>("MNUSave")->trigger();
    // Both the file name and the No were used, which shows that the question was really asked.
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_TRUE(prompt.showed("Filen finns redan"));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    kept.close();
    // The dialog offers construction files first.
    const auto dialog = std::find_if(prompt.shown().begin(), prompt.shown().end(),
                                     [](const ScriptedPrompt::Shown& s) { return s.kind == ScriptedPrompt::Kind::Save; });
    ASSERT_NE(dialog, prompt.shown().end());
    EXPECT_EQ(dialog->text, "Spara konstruktion");
    EXPECT_TRUE(dialog->choices.contains("konstruktion (*.krm);;Alla filer (*)")) << dialog->choices.join('|').toStdString();

    // Clears the messages of the first round, so the counts below belong to the second save alone.
    prompt.clear();
    prompt.file(typed).answer(Answer::Yes);
    window->findChild<QAction*>("MNUSave")->trigger();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_NE(QFileInfo(path).size(), old.size());
    // Nothing may be left under the name as typed, without the extension.
    EXPECT_FALSE(QFileInfo::exists(typed));
}

// The menu leaves the focus in the box typed in, which has not been checked yet: its text is named and
// refused before anything is written, so 1e40 (no Single) never reaches the file as an infinity, and
// loading keeps the layers the box would otherwise write its last value over.
TEST_F(LayerCalculator, ATextTheBoxWouldRefuseIsNamedBeforeAFileIsSavedOrLoaded)
{
    window->show();
    QApplication::setActiveWindow(window.get());
    const QString path = QDir(root.path()).filePath("yttre.krm");
    auto* outer = find<QLineEdit>("Ry_value");
    const QString shownBefore = outer->text();
    for (const char* command : {"MNUSave", "MNULoad"}) {
        for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
            prompt.clear();
            testing::TypeInto(outer, QString::fromLatin1(typed));
            ASSERT_TRUE(outer->hasFocus());
            // Queued although it must not be used: if it is still there afterwards, the command
            // stopped before the file dialog.
            prompt.file(path);
            window->findChild<QAction*>(command)->trigger();
            // Exactly one message: the same text must not be refused once by the command and again
            // by the box.
            ASSERT_EQ(prompt.messages().size(), 1) << command << " " << typed;
            EXPECT_TRUE(prompt.messages()[0].contains("Rse")) << prompt.messages()[0].toStdString();
            EXPECT_EQ(prompt.unused(), 1u) << command << " " << typed;  // no file chosen
            EXPECT_FALSE(QFileInfo::exists(path)) << command << " " << typed;
            EXPECT_EQ(outer->text(), shownBefore) << command << " " << typed;
            // The 1 of 1e40 went into the layer during the typing, so the refusal must also
            // restore the resistance of 0.04.
            EXPECT_FLOAT_EQ(settings.LagerMaterial_T(-1)->Tjocklek, 0.04f) << command << " " << typed;
        }
    }
}

TEST_F(LayerCalculator, Screenshot)
{
    // Two filled rows, so the picture shows a wall with layers and not an empty list.
    chooseRow(0);
    chooseMaterial(0);
    chooseRow(1);
    chooseMaterial(1);
    window->show();
    testing::SaveScreenshot(*window, QStringLiteral("uval_calc"));
}

}  // namespace
}  // namespace kr7
