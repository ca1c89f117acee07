/*
 * Drives the construction window through its real controls, found by object name, against three
 * descriptions and two leakage descriptions built anew for each test. Typed values go into the
 * window's working copy, and the tests then compare the records, the scripted prompt's messages
 * and the number of change stamps. A test opens a description by number, edits it, presses a
 * button or picks another list row, and checks that nothing reached the records before a save. The
 * leakage editor and the calculators are replaced by lambdas that call back into the window, while
 * the solar-shading window is opened for real and answered from a timer.
 */
#include "input/construction/construct_spec.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/typing_test_support.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <functional>

namespace kr7 {
namespace {

// Holds one set of records and one window on them. Record numbers are 1-based here, while rows of
// the combo boxes and LeakageRef count from 0.
struct ConstructionSpecWindow : ::testing::Test {
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    testing::ScriptedPrompt prompt;
    // Declared before the window because the window keeps a reference to the lists: members are
    // destroyed in reverse order, so the window goes first. The same holds for the prompt and the
    // language.
    std::unique_ptr<envelope::KR7ArchLists> lists;
    std::unique_ptr<ConstructSpec> window;
    // Counts calls of the change callback handed to the window. SetUp does not reset it, so a test
    // that calls SetUp again must set it to 0 itself.
    int stamps = 0;
    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        lists = std::make_unique<envelope::KR7ArchLists>(&swedish.texts());
        // The count is set before any record is touched, as Construct(1) to Construct(3) are
        // filled right after.
        lists->setConstructNrInternt(3);
        const char* names[3] = {"Yttertak", "Yttervägg", "Fönster"};
        for (int i = 1; i <= 3; ++i) {
            lists->Construct(i).Name = QString::fromUtf8(names[i - 1]);
            // Gives the types 0, 1 and 3: the third record skips type 2 so that it is a window,
            // the type that shows glass share and solar factor.
            lists->Construct(i).MenuType = std::int16_t(i - 1 == 2 ? 3 : i - 1);
            lists->Construct(i).Uval = 0.1f * i;
            lists->Construct(i).LeakageRef = 0;
        }
        lists->Construct(3).GlasPart = 0.9f;
        lists->setLeakageNr(2);
        lists->Leakage(1).Name = QStringLiteral("Tät");
        lists->Leakage(2).Name = QStringLiteral("Normal");
        // Reference 1 means Leakage(2), "Normal", since the reference counts from 0. The tests see
        // it as row 1 of the leakage list and as description 2 in the editor.
        lists->Construct(2).LeakageRef = 1;
        window = std::make_unique<ConstructSpec>(*lists, prompt, swedish.texts(), [this] { ++stamps; });
    }
    // Looks a control up by object name and type, a line edit unless another type is given. A
    // wrong name or type is reported with the name, which the bare null pointer would not tell.
    template <typename W = QLineEdit>
    W* find(const char* name)
    {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Sets the number before load, which reads it. Calling it again on an open window reloads from
    // the record, so text left in the boxes by an earlier step is replaced.
    void open(int index)
    {
        window->IndexToEdit = index;
        window->load();
        window->show();
    }
    // Picks a row as a user would. Setting the current index from code does not emit activated, so
    // the signal is emitted by hand. The index is a row: choose(2) shows construction 3.
    void choose(int index)
    {
        find<QComboBox>("DataLista")->setCurrentIndex(index);
        emit find<QComboBox>("DataLista")->activated(index);
    }
};

TEST_F(ConstructionSpecWindow, ShowsTheChosenConstructionAndSavesAnEdit)
{
    open(2);
    EXPECT_EQ(find("Namn")->text(), QStringLiteral("Yttervägg"));
    EXPECT_EQ(find("UVal")->text(), kr7::testing::InLocale("0.2"));
    EXPECT_TRUE(find<QRadioButton>("MenuType_1")->isChecked());
    EXPECT_EQ(find<QComboBox>("LeakageLista")->currentIndex(), 1);
    EXPECT_FALSE(find("GlasPart")->isVisible());
    testing::SaveScreenshot(*window, QStringLiteral("construct_spec"));
    find("UVal")->setText(QStringLiteral("0,25"));
    find("Namn")->setText(QStringLiteral("Ny vägg"));
    EXPECT_EQ(lists->Construct(2).Uval, 0.2f);
    find<QPushButton>("Store")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(lists->Construct(2).Uval, 0.25f);
    EXPECT_EQ(lists->Construct(2).Name, "Ny vägg");
    EXPECT_EQ(lists->Construct(2).LeakageRef, 1);
}

// Covers the two ways an edit fails to reach the record. Cancel leaves 0.1 in place of the typed
// 9. 1e40 is a valid double but above the largest Single, about 3.4e38, so the save stops with one
// message and no stamp.
TEST_F(ConstructionSpecWindow, CancelDropsAndABadNumberIsRefused)
{
    open(1);
    find("UVal")->setText(QStringLiteral("9"));
    find<QPushButton>("Cancel")->click();
    EXPECT_EQ(lists->Construct(1).Uval, 0.1f);
    EXPECT_EQ(stamps, 0);

    open(1);
    find("Thickness")->setText(QStringLiteral("1e40"));
    find<QPushButton>("StorIt")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(swedish.texts().Strings(4304)));
    EXPECT_EQ(stamps, 0);
    EXPECT_EQ(lists->Construct(1).Thickness, 0.0f);
}

// Every number box refuses a number beyond a Single, beyond every number, no number and a letter with one
// message, and the description keeps every value it had and the project is not marked changed.
TEST_F(ConstructionSpecWindow, EveryNumberBoxRefusesWhatNoSingleHoldsAndTheDescriptionKeepsItsValues)
{
    // Reads the four numbers from the record at each call, so a before and after comparison also
    // catches a save that changed a box other than the one under test.
    auto values = [this](int i) {
        const envelope::ConstructData& c = lists->Construct(i);
        return std::vector<float>{c.Uval, c.Thickness, c.GlasPart, c.SolarFactor};
    };
    // The wall shows its U-value and thickness; the window its glass share and solar factor as well.
    const std::pair<int, const char*> boxes[] = {{2, "UVal"}, {2, "Thickness"}, {3, "GlasPart"}, {3, "SolarFactor"}};
    // Runs four boxes with five bad texts each, 20 cases on the same window and records. Since no
    // case may save, each one starts from the values of SetUp.
    for (const auto& [construction, name] : boxes) {
        for (const char* bad : {"1e40", "1e400", "-1e400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(name) + " " + bad);
            const std::vector<float> before = values(construction);
            // Cleared before the window is reloaded, not after, so a question raised by loading
            // over the refused text would count too and break the expected single message.
            prompt.clear();
            open(construction);
            QLineEdit* box = find(name);
            ASSERT_NE(box, nullptr);
            // A box is tested on a construction whose type shows it; for example GlasPart is
            // hidden for the wall, so it is tested on construction 3.
            ASSERT_TRUE(box->isVisibleTo(window.get()));
            box->setText(QString::fromLatin1(bad));
            find<QPushButton>("StorIt")->click();
            EXPECT_EQ(prompt.messages().size(), 1);
            EXPECT_EQ(values(construction), before);
            EXPECT_EQ(stamps, 0);
        }
    }
}

// No value is limited beyond what cannot be: a U-value or thickness above 100 is saved as typed; a
// negative U-value is refused.
TEST_F(ConstructionSpecWindow, OnlyImpossibleValuesAreRefused)
{
    open(1);
    find("UVal")->setText(QStringLiteral("150"));
    find("Thickness")->setText(QStringLiteral("120"));
    find<QPushButton>("StorIt")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(lists->Construct(1).Uval, 150.0f);
    EXPECT_EQ(lists->Construct(1).Thickness, 120.0f);
    // Each case reloads construction 1 first, which puts the saved 150 and 120 back. The thickness
    // case then has only -0.1 to refuse, not the -1 typed in the U-value case as well.
    for (const auto& [box, text] : {std::pair{"UVal", "-1"}, std::pair{"Thickness", "-0.1"}}) {
        prompt.clear();
        open(1);
        find(box)->setText(QString::fromLatin1(text));
        find<QPushButton>("StorIt")->click();
        EXPECT_EQ(prompt.messages().size(), 1) << box;
    }
}

// Walks the list with and without pending changes. Moving on from an unchanged description asks
// nothing. Moving on after the type change asks once, and the answer No leaves the record at type
// 3. The same change made again and saved stores type 1 and sets the glass share from 0.9 to 0.
TEST_F(ConstructionSpecWindow, SwitchingAsksOnlyAfterAChangeAndAWindowTurnedWallHasNoGlass)
{
    open(1);
    choose(1);
    EXPECT_TRUE(prompt.messages().isEmpty());
    choose(2);
    EXPECT_TRUE(find("GlasPart")->isVisibleTo(window.get()));
    find<QRadioButton>("MenuType_1")->click();
    EXPECT_FALSE(find("GlasPart")->isVisibleTo(window.get()));
    prompt.answer(Answer::No);
    choose(0);
    // Compares the whole message list, so it also proves that the earlier, unchanged switches
    // raised no question.
    EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(4131)});
    EXPECT_EQ(lists->Construct(3).MenuType, 3);
    choose(2);
    find<QRadioButton>("MenuType_1")->click();
    find<QPushButton>("StorIt")->click();
    EXPECT_EQ(lists->Construct(3).MenuType, 1);
    EXPECT_EQ(lists->Construct(3).GlasPart, 0.0f);
}

// A window turned wall and back to window shows the glass share the turn left it, 0, and a save stores
// what it shows.
TEST_F(ConstructionSpecWindow, AWindowTurnedWallAndBackShowsTheGlassShareItStores)
{
    // Changing the type clears the glass share in the working copy at once, so returning to type 3
    // shows 0 and not the record's 0.9. Box and record must agree after the save.
    open(3);
    EXPECT_EQ(find("GlasPart")->text(), kr7::testing::InLocale("0.9"));
    find<QRadioButton>("MenuType_1")->click();
    find<QRadioButton>("MenuType_3")->click();
    EXPECT_TRUE(find("GlasPart")->isVisibleTo(window.get()));
    EXPECT_EQ(find("GlasPart")->text(), QStringLiteral("0"));
    find<QPushButton>("StorIt")->click();
    EXPECT_EQ(lists->Construct(3).MenuType, 3);
    EXPECT_EQ(lists->Construct(3).GlasPart, 0.0f);
}

// Rebuilding the list must not lose the selection: the row stays 1 and a save afterwards still
// stores reference 1. The U-value passed in by SetUVal is saved like a typed one, here with a
// decimal point where other tests type a comma.
TEST_F(ConstructionSpecWindow, RefillingTheLeakageListKeepsTheReference)
{
    open(2);
    window->SetLeakageList();
    EXPECT_EQ(find<QComboBox>("LeakageLista")->currentIndex(), 1);
    find<QPushButton>("StorIt")->click();
    EXPECT_EQ(lists->Construct(2).LeakageRef, 1);
    window->SetUVal(QStringLiteral("0.33"));
    find<QPushButton>("StorIt")->click();
    EXPECT_EQ(lists->Construct(2).Uval, 0.33f);
}

TEST_F(ConstructionSpecWindow, TheLeakageListButtonOpensTheDescriptionsOnTheChosenOneAndRefillsTheList)
{
    open(2);
    auto* change = find<QPushButton>("Change_Leakage");
    // The button is disabled until an editor is set, as there is nothing for it to open before
    // that.
    EXPECT_FALSE(change->isEnabled());
    int opened = -1;
    // Stands in for the leakage window: it records which description it was opened on, adds a
    // third one and runs the refill routine it was handed.
    window->setLeakageEditor([this, &opened](int actLeakage, const std::function<void()>& rebuildLists) {
        opened = actLeakage;
        lists->setLeakageNr(3);
        lists->Leakage(3).Name = QStringLiteral("Otät");
        // The descriptions' window refills the list as it closes.
        rebuildLists();
    });
    ASSERT_TRUE(change->isEnabled());
    change->click();
    // Construction 2 has reference 1, and the editor takes a 1-based number, so 1 + 1 = 2 arrives.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(find<QComboBox>("LeakageLista")->count(), 3);
}

TEST_F(ConstructionSpecWindow, EveryChangeOfTheRecordsMarksTheProjectChanged)
{
    // The records are the project's: a save on switching, an added and a deleted construction must
    // each make closing the project offer to save it.
    const struct {
        // Each case has a label for the failure text, the action to run on construction 2 and the
        // number of stamps expected from it.
        const char* what;
        std::function<void()> act;
        int stamps;
    } cases[] = {
        {"save on switching",
         [this] {
             find("Namn")->setText(QStringLiteral("Ny"));
             prompt.answer(Answer::Yes);
             choose(0);
         },
         1},
        {"no save on switching",
         [this] {
             find("Namn")->setText(QStringLiteral("Ny"));
             prompt.answer(Answer::No);
             choose(0);
         },
         0},
        {"add", [this] { find<QPushButton>("AddFasade")->click(); }, 1},
        {"delete",
         [this] {
             prompt.answer(Answer::Yes);
             find<QPushButton>("DelFasade")->click();
         },
         1},
        {"delete answered no",
         [this] {
             prompt.answer(Answer::No);
             find<QPushButton>("DelFasade")->click();
         },
         0},
    };
    for (const auto& c : cases) {
        // Builds new records and a new window for every case, so an added or deleted construction
        // does not carry over to the next. The stamp counter is reset separately.
        SetUp();
        stamps = 0;
        open(2);
        c.act();
        EXPECT_EQ(stamps, c.stamps) << c.what;
    }
    // Checks the records of the last case only, where the deletion was answered No and
    // construction 2 must still be there.
    EXPECT_EQ(lists->Construct(2).Name, QStringLiteral("Yttervägg"));
}

// Ties each button's number to its caption. That number is the type stored in the record, so
// MenuType_3 must read "Fönster", matching the type 3 given to the third record in SetUp.
TEST_F(ConstructionSpecWindow, TheTypeOptionsReadAsTheConstructionTypes)
{
    open(1);
    const char* captions[6] = {"Tak", "Vägg", "Bottenplatta", "Fönster", "Portar", "Avancerat"};
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(find<QRadioButton>(QStringLiteral("MenuType_%1").arg(t).toLatin1().constData())->text(),
                  QString::fromUtf8(captions[t]))
            << t;
}

// The advanced part offers both calculators: its layered one is named the wall's, the others plain.
TEST_F(ConstructionSpecWindow, TheAdvancedPartNamesItsWallCalculator)
{
    // Construction 1 is a roof and shows the plain caption. Switching to type 5 changes it and
    // shows the slab calculator too, and switching on to type 1 must bring the plain caption back.
    open(1);
    EXPECT_EQ(find<QPushButton>("UvalCalc")->text(), swedish.texts().Strings(4310));
    find<QRadioButton>("MenuType_5")->click();
    EXPECT_EQ(find<QLabel>("Menulabel")->text(), QStringLiteral("Avancerat"));
    EXPECT_EQ(find<QPushButton>("UvalCalc")->text(), QString::fromUtf8("Beräkna Uvärde för vägg"));
    EXPECT_TRUE(find<QPushButton>("UvalBaseCalc")->isVisibleTo(window.get()));
    find<QRadioButton>("MenuType_1")->click();
    EXPECT_EQ(find<QPushButton>("UvalCalc")->text(), swedish.texts().Strings(4310));
}

TEST_F(ConstructionSpecWindow, AddAndDelete)
{
    // With -1 no construction is shown: the "nosel" control takes the place of the editing
    // controls, and Store is hidden.
    open(-1);
    EXPECT_TRUE(find<QWidget>("nosel")->isVisible());
    EXPECT_FALSE(find<QPushButton>("Store")->isVisible());
    // Nothing chosen: deleting does nothing.
    find<QPushButton>("DelFasade")->click();
    EXPECT_EQ(lists->ConstructNr(), 3);
    find<QPushButton>("AddFasade")->click();
    EXPECT_EQ(lists->ConstructNr(), 4);
    // The added construction is shown at once, and its default name ends with its number, 4.
    EXPECT_EQ(find("Namn")->text(), swedish.texts().Strings(76) + " (4)");
    EXPECT_FALSE(find<QWidget>("nosel")->isVisible());
    choose(1);
    prompt.answer(Answer::Yes);
    find<QPushButton>("DelFasade")->click();
    EXPECT_EQ(lists->ConstructNr(), 3);
    // Deleting construction 2 moves the later ones down a number, and the window shows the one
    // that took its place, "Fönster".
    EXPECT_EQ(find("Namn")->text(), QStringLiteral("Fönster"));
    EXPECT_TRUE(prompt.messages().back().contains(QStringLiteral("Yttervägg")));
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// Checks that each button waits for its own calculator: the set given here has no slab function,
// so UvalBaseCalc stays disabled while WindowList is enabled. Results come back through the
// window's setters and appear in the boxes as the text that was passed.
TEST_F(ConstructionSpecWindow, TheCalculatorButtonsReturnTheirValuesHere)
{
    open(3);
    EXPECT_FALSE(find<QPushButton>("WindowList")->isEnabled());
    int layersIndex = -1;
    ConstructSpec::Calculators calculators;
    calculators.layers = [&](ConstructSpec& spec, int index) {
        layersIndex = index;
        spec.SetUVal(QStringLiteral("0.374"));
    };
    calculators.windowList = [](ConstructSpec& spec) { spec.SetWindowValues(QStringLiteral("1.2"), QStringLiteral("0.6")); };
    window->setCalculators(calculators);
    // The set is passed by value, so all its functions must be filled in before the call.
    EXPECT_TRUE(find<QPushButton>("WindowList")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("UvalBaseCalc")->isEnabled());
    find<QPushButton>("WindowList")->click();
    EXPECT_EQ(find("UVal")->text(), "1.2");
    EXPECT_EQ(find("SolarFactor")->text(), "0.6");
    open(2);
    find<QPushButton>("UvalCalc")->click();
    // The layered calculator receives 0 when it is started from the wall.
    EXPECT_EQ(layersIndex, 0);
    EXPECT_EQ(find("UVal")->text(), "0.374");
}

// The sun-protection parameters of a window description are edited in the solar-shading window on the
// description's own set; its OK puts them into the description's edit, Cancel leaves it.
TEST_F(ConstructionSpecWindow, TheSunProtectionParametersOfADescription)
{
    open(3);
    QPushButton* parameters = find<QPushButton>("skf");
    EXPECT_TRUE(parameters->isEnabled());
    for (const bool accept : {false, true}) {
        // Queued before the click because the shading window is modal: the click returns only once
        // that window closes, so the timer has to fire inside its event loop to type and press a
        // button. The first round cancels, the second accepts.
        QTimer::singleShot(0, [accept] {
            QWidget* shading = QApplication::activeModalWidget();
            ASSERT_NE(shading, nullptr);
            ASSERT_EQ(shading->objectName(), "SolSkPar");
            testing::TypeInto(shading->findChild<QLineEdit*>(QStringLiteral("Solv_1")), QStringLiteral("0,3"));
            shading->findChild<QPushButton*>(QString::fromLatin1(accept ? "ok" : "cancel"))->click();
        });
        parameters->click();
    }
    // The project is stamped when the description is saved, not by the shading window's OK.
    EXPECT_EQ(stamps, 0);
    // Only this save copies the accepted values into the record, and it stamps once for the whole
    // edit.
    find<QPushButton>("Store")->click();
    EXPECT_EQ(stamps, 1);
    EXPECT_FLOAT_EQ(lists->Construct(3).solarParDir2, 0.3f);
    EXPECT_FLOAT_EQ(lists->Construct(3).solarParDiff2, 1.0f);
}

// Parameters changed in the shading window and then dropped with the description's Cancel leave the
// project unchanged and unstamped.
TEST_F(ConstructionSpecWindow, SunProtectionParametersDroppedWithCancelStampNothing)
{
    open(3);
    QTimer::singleShot(0, [] {
        QWidget* shading = QApplication::activeModalWidget();
        ASSERT_NE(shading, nullptr);
        testing::TypeInto(shading->findChild<QLineEdit*>(QStringLiteral("Solv_1")), QStringLiteral("0,3"));
        shading->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    find<QPushButton>("skf")->click();
    // The accepted 0.3 is in the working copy at this point, which shows that the Cancel below
    // really has something to drop. The record then still holds 0.
    EXPECT_FLOAT_EQ(window->working().solarParDir2T, 0.3f);
    find<QPushButton>("Cancel")->click();
    EXPECT_EQ(stamps, 0);
    EXPECT_FLOAT_EQ(lists->Construct(3).solarParDir2, 0.0f);
}

}  // namespace
}  // namespace kr7
