#include "input/uvalue/uval_calc_ii.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/material.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

struct WallEditor : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    envelope::UValue_Class stored;
    envelope::Material library;
    ScriptedPrompt prompt;
    std::unique_ptr<Uval_calc_II> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        library.Lists(-1)->Name = "Inget";
        library.Lists(0)->Name = "Tegel";
        library.Lists(0)->Thickness = 120;
        library.Lists(0)->Lambda = 0.6f;
        library.Lists(0)->Pattern = 6;
        library.Lists(0)->BaseColor = 255;
        library.NrOfMaterial = 1;
        UvalCalcIIHooks hooks;
        hooks.chooseColour = [](std::int32_t) { return std::optional<std::int32_t>(65280); };
        window = std::make_unique<Uval_calc_II>(stored, library, prompt, swedish.texts(), hooks);
    }
    template <typename W = QLineEdit>
    W* find(const QString& name) { return window->findChild<W*>(name); }
    void click(const QString& name) { find<QPushButton>(name)->click(); }
};

TEST_F(WallEditor, OpensWithEightLayersAndTheFirstLayersConductance)
{
    EXPECT_EQ(window->windowTitle(), "Beräkna U värde");
    EXPECT_EQ(window->work().NrOfLayer(0), 8);
    EXPECT_FLOAT_EQ(window->work().LayerThickness(0, 3), 100);
    EXPECT_FLOAT_EQ(window->work().LayerThickness(0, 4), 0);
    EXPECT_EQ(find<QLabel>("SkiktDescript")->text(), "Skikt nr 1");
    EXPECT_TRUE(find<QLabel>("Skiktresultat")->text().startsWith("Skiktets uvärde är 10"));
    EXPECT_TRUE(find<QLabel>("Skiktresultat")->text().endsWith(" W/m²,°C"));
    EXPECT_EQ(find<QLabel>("SkiktBeskrivning_0")->text(), "Skikt 1 Skickt 0");
}

TEST_F(WallEditor, ClickOnALayerEditsItAndOkKeepsIt)
{
    // Layers 0..3 are 100 mm each: x = 250 mm lies in layer 3, high up.
    window->hit(250, 50);
    EXPECT_EQ(window->CurrentLayer, 2);
    window->hit(250, 15);  // between the wall and the slots: nothing
    EXPECT_EQ(window->CurrentLayer, 2);
    window->hit(60, 5);  // slots of 50 mm under the wall: slot 2
    EXPECT_EQ(window->CurrentLayer, 1);
    find("DataIn_0")->setText("50");
    find("DataIn_1")->setText("0,04");
    click("Colur_0");
    click("SkiktOk_0");
    EXPECT_FLOAT_EQ(window->work().LayerThickness(0, 1), 50);
    EXPECT_FLOAT_EQ(window->work().LayerLambda(0, 1), 0.04f);
    EXPECT_EQ(window->work().LayerBaseColor(0, 1), 65280);
    EXPECT_FLOAT_EQ(stored.LayerThickness(0, 1), 100);  // not kept before OK
    click("Ok");
    EXPECT_FLOAT_EQ(stored.LayerThickness(0, 1), 50);
}

TEST_F(WallEditor, MaterialPanelCopiesALibraryMaterial)
{
    window->hit(150, 50);
    click("MaterialCom");
    find<QComboBox>("MatLista")->setCurrentIndex(1);
    EXPECT_EQ(find("MatData_0")->text(), "0");
    EXPECT_EQ(find("MatData_1")->text(), "Tegel");
    click("MaterialValCommand_3");
    EXPECT_EQ(window->work().LayerName(0, 1), "Tegel");
    EXPECT_FLOAT_EQ(window->work().LayerThickness(0, 1), 120);
    EXPECT_EQ(window->work().LayerPattern(0, 1), 6);
    EXPECT_EQ(window->work().LayerStdNr(0, 1), 0);
}

TEST_F(WallEditor, BadNumbersAreNamedAndChangeNothing)
{
    window->hit(50, 50);
    for (const char* bad : {"abc", "", "1e40", "-1"}) {
        prompt.clear();
        find("DataIn_0")->setText(QString::fromLatin1(bad));
        click("SkiktOk_0");
        ASSERT_FALSE(prompt.messages().isEmpty()) << bad;
        EXPECT_TRUE(prompt.messages().last().contains("Tjocklek")) << prompt.messages().last().toStdString();
        EXPECT_FLOAT_EQ(window->work().LayerThickness(0, 0), 100) << bad;
    }
}

TEST_F(WallEditor, Screenshot)
{
    window->show();
    testing::SaveScreenshot(*window, QStringLiteral("uval_calc_ii"));
}

}  // namespace
}  // namespace kr7
