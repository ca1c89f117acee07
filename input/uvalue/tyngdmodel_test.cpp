#include "input/uvalue/tyngdmodel.h"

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
    Tyngdmodel window(swedish.texts());
    window.show();
    EXPECT_EQ(window.windowTitle(), "Inre tyngd");
    EXPECT_EQ(window.findChild<QRadioButton*>("sett_2")->text(), "Medel");
    EXPECT_TRUE(window.findChild<QRadioButton*>("sett_0")->isChecked());
    EXPECT_TRUE(window.findChild<QRadioButton*>("preview_0")->isChecked());
    EXPECT_TRUE(window.buildingdata[0]->isVisible());
    EXPECT_TRUE(window.buildingdata[1]->isVisible());
    EXPECT_EQ(window.findChild<QLineEdit*>("dataV_9")->text(), "0");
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
    for (const char* button : {"ok", "Cancel"}) {
        Tyngdmodel window(swedish.texts());
        window.show();
        window.findChild<QPushButton*>(button)->click();
        EXPECT_FALSE(window.isVisible()) << button;
    }
}

TEST(InternalMassPicture, ShowsOneLanguage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        Tyngdmodel window(language.texts());
        window.show();
        EXPECT_TRUE(testing::UnboundTexts(window, language.texts()).isEmpty())
            << testing::UnboundTexts(window, language.texts()).join(u'\n').toStdString();
        testing::SaveScreenshot(window, QStringLiteral("tyngdmodel_%1").arg(QString::fromLatin1(file).left(2)));
    }
}

}  // namespace
}  // namespace kr7
