#include "input/building_dialogs/controlled_area.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/external_building_part.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

using kr7::ControlledArea;
using kr7::envelope::ExternalBuildingPart;

TEST(ControlledAreaWindow, ShowsTheRecordAndStoresItOnOk)
{
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts{{8620, "Kontrollerat utrymme"}};
    ControlledArea window(space, prompt, texts);
    EXPECT_EQ(window.windowTitle(), "Kontrollerat utrymme");
    auto* uval = window.findChild<QLineEdit*>("UVal_6");
    ASSERT_NE(uval, nullptr);
    EXPECT_EQ(uval->text(), QLocale::system().toString(0.2, 'g', 7));
    EXPECT_EQ(window.findChild<QLineEdit*>("Maxtemp_1")->text(), "40");
    EXPECT_TRUE(window.findChild<QCheckBox*>("BuildingtempLoc")->isChecked());

    window.findChild<QLineEdit*>("Area_6")->setText("12");
    window.findChild<QLineEdit*>("flow_0")->setText("30");
    window.findChild<QCheckBox*>("FlowTempLoc")->setChecked(true);
    window.findChild<QPushButton*>("OK")->click();
    EXPECT_FLOAT_EQ(space.Area(6), 12);
    EXPECT_FLOAT_EQ(space.Flow(0), 30);
    EXPECT_EQ(space.FlowTempLogic, 1);
    EXPECT_FLOAT_EQ(space.Uval(6), 0.2f);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST(ControlledAreaWindow, CancelLeavesTheRecord)
{
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts;
    ControlledArea window(space, prompt, texts);
    window.findChild<QLineEdit*>("Area_0")->setText("99");
    window.findChild<QPushButton*>("Cancel")->click();
    EXPECT_FLOAT_EQ(space.Area(0), 0);
}

TEST(ControlledAreaWindow, ARefusedBoxNamesItselfAndLeavesTheRecord)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    ControlledArea window(space, prompt, swedish.texts());
    window.findChild<QLineEdit*>("Area_0")->setText("40");
    window.findChild<QLineEdit*>("AirCooling_2")->setText("-1e308");
    window.findChild<QPushButton*>("OK")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(swedish.texts().Strings(8644) + ", " + swedish.texts().Strings(8636)))
        << prompt.messages().front().toStdString();
    EXPECT_FLOAT_EQ(space.Area(0), 0);
    EXPECT_FLOAT_EQ(space.AirCooling(2), 0.5f);
    EXPECT_EQ(window.findChild<QLineEdit*>("AirCooling_2")->text(), QLocale::system().toString(0.5));
    EXPECT_NE(window.result(), QDialog::Accepted);
}

TEST(ControlledAreaWindow, ShowsOneLanguageAndFitsASmallScreen)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        ExternalBuildingPart space;
        kr7::testing::ScriptedPrompt prompt;
        ControlledArea window(space, prompt, language.texts());
        window.show();
        const QStringList unbound = kr7::testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_EQ(window.windowTitle(), language.texts().Strings(8620));
        EXPECT_LE(window.minimumSizeHint().width(), 1366) << file;
        EXPECT_LE(window.minimumSizeHint().height(), 700) << file;
    }
}
