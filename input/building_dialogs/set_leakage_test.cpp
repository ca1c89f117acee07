/*
 * Drives the leakage window through its named controls and checks what reaches the project's
 * lists, the scripted prompt and the three hook counters. The fixture fills the project with three
 * descriptions and one construction that refers to the third; a test opens a window on them, types
 * or clicks, and compares the lists with the values they started from. Edits stay in the window
 * until "StorIt" or "Store" is clicked, so many checks are that the project has not changed. The
 * curve, the refusal of bad numbers and the window in both languages are covered too.
 */
#include "input/building_dialogs/set_leakage.h"

#include "core/testing/locale_numbers.h"
#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/descriptions.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The window keeps references to the lists, the prompt and the texts, so these belong to the
// fixture and outlive each window a test makes. Everything here is fresh for each test, but a test
// that opens several windows shares the lists, messages and counters between them.
class SetLeakageTest : public ::testing::Test {
protected:
    SetLeakageTest()
    {
        lists.setLeakageNr(3);
        // Each pair is the leakage at equal temperatures and the one at 20 °C colder. The third
        // pair has two equal values, and its description is named L3.
        const float values[][2] = {{0.1f, 0.2f}, {0.2f, 0.3f}, {0.05f, 0.05f}};
        for (int i = 1; i <= 3; ++i) {
            lists.Leakage(i).Name = QStringLiteral("L%1").arg(i);
            lists.Leakage(i).Data1 = values[i - 1][0];
            lists.Leakage(i).Data2 = values[i - 1][1];
        }
        lists.setConstructNrInternt(1);
        // LeakageRef counts from 0 while Leakage(i) counts from 1, so 2 here means Leakage(3).
        lists.Construct(1).LeakageRef = 2;  // L3
        hooks.newInput = [this] { ++newInput; };
        hooks.changed = [this] { ++changed; };
        hooks.rebuildLists = [this] { ++rebuilt; };
    }
    // Does the steps of an opener one by one instead of calling Open(), which is modal and would
    // hold the test until the window closed. ActLeakage has to be set before Load(), which selects
    // the description from it.
    std::unique_ptr<SetLeakage> open(int act)
    {
        auto w = std::make_unique<SetLeakage>(lists, prompt, swedish.texts(), hooks);
        w->ActLeakage = act;
        w->Load();
        w->show();
        return w;
    }
    // Looks a control up by its object name, so a control renamed in the window must be renamed
    // here as well.
    template <typename T>
    static T* find(QWidget& w, const char* name)
    {
        return w.findChild<T*>(QString::fromLatin1(name));
    }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    envelope::KR7ArchLists lists;
    kr7::testing::ScriptedPrompt prompt;
    SetLeakageHooks hooks;
    int newInput = 0, changed = 0, rebuilt = 0;
};

TEST_F(SetLeakageTest, OpensOnTheChosenDescriptionAndStoresOnOk)
{
    auto w = open(2);
    EXPECT_EQ(find<QComboBox>(*w, "DataLista")->currentText(), "L2");
    EXPECT_EQ(find<QLineEdit>(*w, "leaking")->text(), kr7::testing::InLocale("0.2"));
    find<QLineEdit>(*w, "leaking")->setText("0,25");
    find<QLineEdit>(*w, "Namn")->setText("Tät");
    EXPECT_EQ(find<QComboBox>(*w, "DataLista")->itemText(1), "L2");  // the list keeps the old name
    find<QPushButton>(*w, "Store")->click();
    EXPECT_FLOAT_EQ(lists.Leakage(2).Data1, 0.25f);
    EXPECT_EQ(lists.Leakage(2).Name, QString::fromUtf8("Tät"));
    EXPECT_EQ(newInput, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// A leakage takes any rate that is not negative.
TEST_F(SetLeakageTest, AnyLeakageThatIsNotNegativeIsStored)
{
    auto w = open(2);
    // The refused -1 comes last on purpose for the checks below: "Store" must still write the 150
    // accepted before it, and without a message.
    kr7::testing::ExpectTypedValues(*w, prompt, {{"leaking", 150, true}, {"leakfakt", 2000, true}, {"leaking", -1, false}});
    find<QPushButton>(*w, "Store")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(lists.Leakage(2).Data1, 150);
    EXPECT_FLOAT_EQ(lists.Leakage(2).Data2, 2000);
}

TEST_F(SetLeakageTest, CancelAndTheTitleBarLeaveTheProject)
{
    auto w = open(1);
    find<QLineEdit>(*w, "leaking")->setText(kr7::testing::InLocale("0.15"));
    find<QPushButton>(*w, "AddFasade")->click();
    find<QPushButton>(*w, "Cancel")->click();
    EXPECT_FLOAT_EQ(lists.Leakage(1).Data1, 0.1f);
    EXPECT_EQ(lists.LeakageNr(), 3);
    // A second window is needed because "Cancel" has closed the first. It loads the project's list
    // again and so starts from 0.1, not from the dropped 0.15.
    w = open(1);
    find<QLineEdit>(*w, "leaking")->setText(kr7::testing::InLocale("0.15"));
    w->close();
    EXPECT_FLOAT_EQ(lists.Leakage(1).Data1, 0.1f);
    // One rebuild for each closing, by button and by title bar alike, although nothing was written
    // and changed stays 0.
    EXPECT_EQ(rebuilt, 2);
    EXPECT_EQ(changed, 0);
}

TEST_F(SetLeakageTest, AnInvalidDescriptionIsNotStored)
{
    auto w = open(1);
    // 0.3 at equal temperatures is more than the 0.2 at 20 °C colder, which makes the pair
    // invalid. The label shows it while typing; the prompt speaks only when a save is tried.
    find<QLineEdit>(*w, "leaking")->setText(kr7::testing::InLocale("0.3"));
    EXPECT_TRUE(find<QLabel>(*w, "Errortext")->isVisible());
    find<QPushButton>(*w, "StorIt")->click();
    EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(9929)});
    find<QPushButton>(*w, "Store")->click();
    EXPECT_EQ(prompt.messages().size(), 2);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FLOAT_EQ(lists.Leakage(1).Data1, 0.1f);
    // Equal values are the limit and pass: 0.2 against 0.2 takes the error label away again.
    find<QLineEdit>(*w, "leaking")->setText(kr7::testing::InLocale("0.2"));
    EXPECT_FALSE(find<QLabel>(*w, "Errortext")->isVisible());
    EXPECT_EQ(changed, 0);
}

TEST_F(SetLeakageTest, ABadNumberIsNamedAndNothingStored)
{
    // 1e40 is a valid double but larger than a float holds (about 3.4e38), so it is refused like a
    // text that is no number.
    for (const char* bad : {"abc", "", "1e40"}) {
        auto w = open(1);
        find<QLineEdit>(*w, "leakfakt")->setText(QString::fromLatin1(bad));
        find<QPushButton>(*w, "StorIt")->click();
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().front().contains(swedish.texts().Strings(367))) << bad;
        EXPECT_FLOAT_EQ(lists.Leakage(1).Data2, 0.2f);
        // After the refusal the box shows the stored 0.2 again, not the bad text.
        EXPECT_EQ(find<QLineEdit>(*w, "leakfakt")->text(), kr7::testing::InLocale("0.2"));
        // The prompt is shared by the passes; without this the next one would count two messages.
        prompt.clear();
    }
}

// Both value boxes, given a number beyond a Single, beyond a double, "NaN" or a letter: "Spara" and "ok" name
// the box in one message, the window stays open and the project's descriptions keep their values.
TEST_F(SetLeakageTest, BothValueBoxesRefuseWhatNoSingleHoldsOnSaveAndOk)
{
    // Each box goes with the number of the text that the message must contain. With four bad texts
    // and two buttons this makes 16 cases, each in a window of its own.
    const std::pair<const char*, int> boxes[] = {{"leaking", 366}, {"leakfakt", 367}};
    for (const auto& [box, caption] : boxes)
        for (const char* bad : {"1e40", "1e400", "NaN", "x"})
            for (const char* button : {"StorIt", "Store"}) {
                SCOPED_TRACE(std::string(box) + " " + bad + " " + button);
                auto w = open(1);
                prompt.clear();
                find<QLineEdit>(*w, box)->setText(QString::fromLatin1(bad));
                find<QPushButton>(*w, button)->click();
                ASSERT_EQ(prompt.messages().size(), 1);
                EXPECT_TRUE(prompt.messages().front().contains(swedish.texts().Strings(caption)));
                EXPECT_TRUE(w->isVisible());
                EXPECT_FLOAT_EQ(lists.Leakage(1).Data1, 0.1f);
                EXPECT_FLOAT_EQ(lists.Leakage(1).Data2, 0.2f);
                EXPECT_EQ(changed, 0);
            }
}

TEST_F(SetLeakageTest, DeletingMovesTheLaterOnesAndKeepsTheConstructionsDescription)
{
    auto w = open(2);
    // The answer must be in place before the click, since the question is asked during it.
    prompt.answer(Answer::Yes);
    find<QPushButton>(*w, "DelFasade")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains("2 (L2)"));
    auto* list = find<QComboBox>(*w, "DataLista");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentText(), "L3");
    // Position 2 stays selected and now holds L3, which moved up from 3.
    EXPECT_EQ(w->ActLeakage, 2);
    find<QPushButton>(*w, "StorIt")->click();
    EXPECT_EQ(lists.LeakageNr(), 2);
    EXPECT_EQ(lists.Leakage(2).Name, "L3");
    // The reference goes from 2 to 1 because L3 is now Leakage(2), counted from 0. The renumbering
    // is checked after "StorIt", which writes list and references together.
    EXPECT_EQ(lists.Construct(1).LeakageRef, 1);  // still L3

    // Two new ones, then the first of them deleted: the second stays after the stored ones.
    find<QPushButton>(*w, "AddFasade")->click();
    find<QLineEdit>(*w, "Namn")->setText("A");
    find<QPushButton>(*w, "AddFasade")->click();
    find<QLineEdit>(*w, "Namn")->setText("B");
    // The combo box counts from 0: L1, L3, A, B, so index 2 is A. With A gone, B takes that index.
    list->setCurrentIndex(2);
    prompt.answer(Answer::Yes);
    find<QPushButton>(*w, "DelFasade")->click();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), "B");

    // The last description cannot be deleted.
    lists.setLeakageNr(1);
    w = open(1);
    find<QPushButton>(*w, "DelFasade")->click();
    EXPECT_EQ(find<QComboBox>(*w, "DataLista")->count(), 1);
}

TEST_F(SetLeakageTest, TheCurveAndItsScale)
{
    auto w = open(1);
    // The diagram follows the boxes without a save. For 0.1 and 0.2 the scale ends at 0.5, above
    // the curve's first value of 0.258.
    EXPECT_DOUBLE_EQ(w->diagram().scale.top, 0.5);
    EXPECT_NEAR(w->diagram().leakage.front(), 0.258, 1e-3);
    find<QLineEdit>(*w, "leaking")->setText("0");
    find<QLineEdit>(*w, "leakfakt")->setText("0");
    EXPECT_TRUE(w->diagram().valid);
    // Two zeros are a valid description with a flat curve, and the scale then ends at 1000 rather
    // than at 0.
    EXPECT_DOUBLE_EQ(w->diagram().scale.top, 1000);
}

TEST_F(SetLeakageTest, ShowsOneLanguageAndFitsASmallScreen)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        // Declared before the window, which refers to its texts, so that it is destroyed after it.
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        SetLeakage w(lists, prompt, language.texts(), hooks);
        w.ActLeakage = 1;
        w.Load();
        w.show();
        const QStringList unbound = kr7::testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.sizeHint().width(), 1366) << file;
        EXPECT_LE(w.sizeHint().height(), 700) << file;
        kr7::testing::SaveScreenshot(w, QStringLiteral("set_leakage_%1").arg(QString::fromLatin1(file).section(u'.', 0, 0)));
    }
}

}  // namespace
}  // namespace kr7
