/*
 * Drives the window through its child widgets, found by object name, and checks what Ok, Reset and
 * Cancel do to the names object, the names file and the two callbacks. The fixture sets its texts
 * in memory and keeps its files in a temporary folder. The later tests load Svenska.cod and
 * English.cod instead and look at the texts and the size of the shown window. Input goes in by
 * setText, setChecked and click, so the signal connections are tested together with the handlers.
 */
#include "input/languagetool/benamningar_window.h"

#include "core/settings/benamningar.h"
#include "core/settings/language.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The window is declared last because it holds references to names, prompt and language, and its
// callbacks write to calls; so it is built after them and destroyed before them. It is also built
// before SetUp puts in any text, which is why a test that reads its texts first shows it or calls
// Form_Load.
class BenamningarWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        names.setNamesFilePath(dir.filePath("KR7/CustomNames.txt"));
        // Puts each category's standard word under that category's own text number, so the names
        // can be looked up without a language file.
        for (int i = 0; i < BenämningarClass::Categories; ++i) {
            const auto& c = BenämningarClass::standardCategory(i);
            language.setStrings(c.textNumber, QString::fromUtf16(c.word));
        }
        names.SetData(language);
        language.setStrings(8650, QString::fromUtf8("Benämningar"));
        language.setStrings(8653, QStringLiteral("Elekrtiska enheter"));
        language.setStrings(8662, QStringLiteral("Orden kunde inte sparas i "));
    }
    QTemporaryDir dir;
    Language language;
    BenämningarClass names;
    testing::ScriptedPrompt prompt;
    QStringList calls;
    // The callbacks only note their name, so a test can compare which ones ran, how often and in
    // what order.
    BenamningarWindow window{names, prompt, language, [this] { calls << "rename"; }, [this] { calls << "calculate"; }};
};

TEST_F(BenamningarWindowTest, Layout)
{
    window.show();
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Benämningar"));
    auto* tabs = window.findChild<QTabWidget*>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    // Tab indexes start at 0, so tabText(2) is the third of the seven pages. The free word pairs
    // also count from 0, which makes NyText_7 the eighth and last.
    EXPECT_EQ(tabs->count(), 7);
    EXPECT_EQ(tabs->tabText(2), "Elekrtiska enheter");
    EXPECT_EQ(window.findChild<QLineEdit*>("Text_6")->text(), "Radiator");
    EXPECT_TRUE(window.findChild<QCheckBox*>("Check1_26")->isChecked());
    EXPECT_NE(window.findChild<QLineEdit*>("NyText_7"), nullptr);
}

TEST_F(BenamningarWindowTest, OkStoresSwitchesOnAndRecalculates)
{
    window.show();
    window.findChild<QLineEdit*>("Text_6")->setText("Element");
    window.findChild<QCheckBox*>("Check1_1")->setChecked(false);
    // Free pair 0 is read back below as number 27, the number after category row 26.
    window.findChild<QLineEdit*>("OrgText_0")->setText("kylbafflar");
    window.findChild<QLineEdit*>("NyText_0")->setText("baffel");
    window.findChild<QPushButton*>("Ok")->click();
    EXPECT_TRUE(names.UseThis);
    EXPECT_EQ(names.Benämning_Mitt_Nr(6), "Element");
    EXPECT_EQ(names.Benämning_ChangeAll(1), 0);
    EXPECT_EQ(names.Benämning_Org_Nr(27), "kylbafflar");
    // The new names must be in place before the calculation, and each callback runs once.
    EXPECT_EQ(calls, (QStringList{"rename", "calculate"}));
    EXPECT_TRUE(QFile::exists(names.namesFilePath()));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(BenamningarWindowTest, ResetKeepsTheWordsAndCancelChangesNothing)
{
    names.setBenämning_Mitt_Nr(6, "Element");
    names.UseThis = true;
    // The window is never shown in this test, so Form_Load is called directly to fill the fields.
    window.Form_Load();
    window.findChild<QLineEdit*>("Text_6")->setText("Ugn");
    window.findChild<QPushButton*>("Cancel")->click();
    EXPECT_EQ(names.Benämning_Mitt_Nr(6), "Element");
    EXPECT_TRUE(calls.isEmpty());

    // Reset only switches the user's words off: the stored word stays for later use, and the
    // project is calculated again without a rename call.
    window.findChild<QPushButton*>("Reset")->click();
    EXPECT_FALSE(names.UseThis);
    EXPECT_EQ(names.Benämning_Mitt_Nr(6), "Element");
    EXPECT_EQ(calls, QStringList{"calculate"});
}

TEST_F(BenamningarWindowTest, NamesFileThatCannotBeWritten)
{
    // An ordinary file stands where the path needs a folder, so CustomNames.txt cannot be created
    // below it, whatever rights the user running the test has.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    names.setNamesFilePath(dir.filePath("blocker/CustomNames.txt"));
    window.findChild<QPushButton*>("Ok")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].startsWith("Orden kunde inte sparas i "));
    // The failed save costs only the file: the words are still switched on in the running program.
    EXPECT_TRUE(names.UseThis);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The callbacks may be empty here because no button is clicked.
TEST(BenamningarWindowLanguage, EveryPageShowsOneLanguageAndTheWindowFitsASmallScreen)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        QTemporaryDir dir;
        BenämningarClass names;
        names.setNamesFilePath(dir.filePath("CustomNames.txt"));
        names.SetData(language.language());
        testing::ScriptedPrompt prompt;
        BenamningarWindow window(names, prompt, language.texts(), {}, {});
        window.show();
        EXPECT_EQ(window.windowTitle(), language.texts().Strings(8650));
        auto* tabs = window.findChild<QTabWidget*>("SSTab1");
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            const QStringList unbound = testing::UnboundTexts(window, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << file << " page " << t << ": " << unbound.join(u'\n').toStdString();
        }
        // Measured once for each language, since longer words make the layout wider.
        EXPECT_LE(window.minimumSizeHint().width(), 1366) << file;
        EXPECT_LE(window.minimumSizeHint().height(), 700) << file;
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The rows carry the program's own names, in the chosen language, beside the user's words: switched on,
// the user's words do not reach the labels.
TEST(BenamningarWindowLanguage, RowLabelsShowTheProgramsOwnNamesWhileTheUsersWordsAreOn)
{
    // Each pair is a row number and the caption expected there; rows that are not listed are not
    // checked.
    struct Case {
        const char* file;
        std::vector<std::pair<int, const char*>> labels;
    };
    const std::vector<Case> cases = {
        {"Svenska.cod",
         {{6, "Radiator"}, {11, "Kylmaskiner"}, {12, "Kylmaskiner"}, {16, "Extra"}, {17, "Lokal elproduktion"},
          {23, "Person"}, {25, "Total Fjärrkyla"}, {26, "Tappvarmv"}}},
        {"English.cod", {{6, "Radiator"}, {11, "Chillers"}, {17, "Local electricity production"}, {26, "Hot water"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testing::ShippedLanguage language(QString::fromLatin1(c.file));
        ASSERT_TRUE(language.loaded());
        QTemporaryDir dir;
        // The names object of the language's own environment is used, not a local one, so that the
        // lookup of text 2892 below also meets the user's words.
        BenämningarClass& names = language.language().environment().Benämningar();
        names.setNamesFilePath(dir.filePath("CustomNames.txt"));
        names.SetData(language.language());
        names.setBenämning_Mitt_Nr(6, QStringLiteral("Element"));
        names.UseThis = true;
        testing::ScriptedPrompt prompt;
        BenamningarWindow window(names, prompt, language.texts(), {}, {});
        window.show();
        for (const auto& [row, caption] : c.labels)
            EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label_%1").arg(row))->text().toStdString(), std::string(caption))
                << row;
        EXPECT_EQ(window.findChild<QLineEdit*>("Text_6")->text(), "Element");
        // Filling the labels with the program's own names must leave the switch as it was.
        EXPECT_TRUE(names.UseThis);
        // The rest of the program still reads the user's words.
        EXPECT_EQ(language.texts().Strings(2892), "Element");
        // A change of language translates the window the same way.
        window.followLanguage();
        EXPECT_EQ(window.findChild<QLabel*>("Label_6")->text(), "Radiator");
    }
}

}  // namespace
}  // namespace kr7
