/*
 * Drives the internal-mass dialog as a user would, finding its controls by object name and
 * collecting its messages in a scripted prompt instead of on screen. The tests cover the switch
 * between the two frames, the closing buttons, the refusal of bad entries and the texts in two
 * languages. Each test loads its own language file and builds its own window, so no state passes
 * between them.
 */
#include "input/uvalue/tyngdmodel.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/typing_test_support.h"
#include "core/ui/test_window_texts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(InternalMassPicture, ShowsTheFrontFrameAtStartAndTheNineBoxesOnRequest)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    testing::ScriptedPrompt prompt;
    Tyngdmodel window(swedish.texts(), prompt);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Inre tyngd");
    EXPECT_EQ(window.findChild<QRadioButton*>("sett_2")->text(), "Medel");
    // The mass classes carry the language texts of their design, 369 to 371.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(window.findChild<QRadioButton*>(QStringLiteral("sett_%1").arg(i))->property("Tag").toInt(), 368 + i) << i;
    EXPECT_TRUE(window.findChild<QRadioButton*>("sett_0")->isChecked());
    EXPECT_TRUE(window.findChild<QRadioButton*>("preview_0")->isChecked());
    // isVisible() tells whether a widget is shown, not whether another covers it, so both frames
    // count as visible at the start.
    EXPECT_TRUE(window.buildingdata[0]->isVisible());
    EXPECT_TRUE(window.buildingdata[1]->isVisible());
    EXPECT_EQ(window.findChild<QLineEdit*>("dataV_9")->text(), "0");
    // click() emits the clicked signal the dialog listens to; setChecked() would move the mark
    // without switching the frames.
    window.findChild<QRadioButton*>("preview_1")->click();
    EXPECT_FALSE(window.buildingdata[0]->isVisible());
    EXPECT_TRUE(window.findChild<QLineEdit*>("dataV_8")->isVisible());
    window.findChild<QRadioButton*>("preview_0")->click();
    EXPECT_TRUE(window.buildingdata[0]->isVisible());
    EXPECT_TRUE(window.buildingdata[1]->isVisible());
}

TEST(InternalMassPicture, BothButtonsCloseIt)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    testing::ScriptedPrompt prompt;
    // Each button gets a new window, because the first one is closed by its click.
    for (const char* button : {"ok", "Cancel"}) {
        Tyngdmodel window(swedish.texts(), prompt);
        window.show();
        window.findChild<QPushButton*>(button)->click();
        EXPECT_FALSE(window.isVisible()) << button;
    }
}

TEST(InternalMassPicture, AnEntryThatIsNoNumberIsRefusedWithTheBoxNamed)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    testing::ScriptedPrompt prompt;
    Tyngdmodel window(swedish.texts(), prompt);
    window.show();
    // Focus moves between the boxes only in an active window, and the entries below are judged
    // when their box loses the focus.
    QApplication::setActiveWindow(&window);
    auto* outdoor = window.findChild<QLineEdit*>("dataV_9");
    // A negative temperature is accepted and becomes the number to which the refused texts below
    // fall back.
    testing::TypeInto(outdoor, QStringLiteral("-5"));
    window.findChild<QRadioButton*>("preview_0")->setFocus();
    EXPECT_TRUE(prompt.messages().isEmpty());
    // Letters and a temperature no climate has: each refused, the box back at the last number.
    for (const char* typed : {"abc", "1e40"}) {
        // Emptied for each text, so that the count of one message belongs to that text alone.
        prompt.clear();
        testing::TypeInto(outdoor, QString::fromLatin1(typed));
        window.findChild<QRadioButton*>("preview_0")->setFocus();
        ASSERT_EQ(prompt.messages().size(), 1) << typed;
        // Text 3064 is the caption beside box 9, so the message names the box the user left.
        EXPECT_TRUE(prompt.messages()[0].contains(swedish.texts().Strings(3064))) << prompt.messages()[0].toStdString();
        EXPECT_EQ(outdoor->text(), "-5") << typed;
    }
    // A heat-loss factor or a heat is taken however large; a negative one is refused.
    auto* totalUA = window.findChild<QLineEdit*>("dataV_0");
    prompt.clear();
    testing::TypeInto(totalUA, QStringLiteral("2000000000"));
    window.findChild<QRadioButton*>("preview_0")->setFocus();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(totalUA->text(), "2000000000");
    // The lower bound of a conductance is 0, so -1 is refused and the box returns to 2000000000.
    testing::TypeInto(totalUA, QStringLiteral("-1"));
    window.findChild<QRadioButton*>("preview_0")->setFocus();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(totalUA->text(), "2000000000");
    // Sets an accepted 0, the number expected back after the refused x.
    totalUA->setText(QStringLiteral("0"));
    // OK does not close over a refused box.
    prompt.clear();
    // The text is set without the box having the focus, so nothing has judged it before the click:
    // the refusal comes from the check behind OK.
    window.findChild<QLineEdit*>("dataV_0")->setText(QStringLiteral("x"));
    window.findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.findChild<QLineEdit*>("dataV_0")->text(), "0");
}

TEST(InternalMassPicture, ShowsOneLanguage)
{
    // A caption left in the other language would show up in at least one of the two runs.
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        testing::ScriptedPrompt prompt;
        Tyngdmodel window(language.texts(), prompt);
        window.show();
        EXPECT_TRUE(testing::UnboundTexts(window, language.texts()).isEmpty())
            << testing::UnboundTexts(window, language.texts()).join(u'\n').toStdString();
        // The first two letters of the file name keep the pictures apart: tyngdmodel_Sv and
        // tyngdmodel_En.
        testing::SaveScreenshot(window, QStringLiteral("tyngdmodel_%1").arg(QString::fromLatin1(file).left(2)));
    }
}

}  // namespace
}  // namespace kr7
