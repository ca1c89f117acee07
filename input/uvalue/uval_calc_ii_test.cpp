#include "input/uvalue/uval_calc_ii.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/material.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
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

// A change of language while the window is open names the patterns, the layer panel and the layer
// captions in the loaded language at once, the choices kept.
TEST_F(WallEditor, TheTextsItComposesFollowAChangeOfLanguage)
{
    ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Uval_calc_II w(stored, library, prompt, language.texts(), {});
    w.ShowSegment(0, 2);
    auto* pattern = w.findChild<QComboBox*>(QString::fromUtf8("Mönsterval"));
    pattern->setCurrentIndex(6);
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(english), 2);
    w.followLanguage();
    EXPECT_EQ(pattern->itemText(0), "Solid");
    EXPECT_EQ(pattern->currentIndex(), 6);
    EXPECT_EQ(w.findChild<QComboBox*>(QString::fromUtf8("Mönsterval_STD"))->itemText(7), "Diagonal cross");
    EXPECT_EQ(w.findChild<QLabel*>("SkiktDescript")->text(), "Layer no. 3");
    EXPECT_TRUE(w.findChild<QLabel*>("Skiktresultat")->text().startsWith("The layer's U-value is "));
    EXPECT_EQ(w.findChild<QLabel*>("SkiktBeskrivning_0")->text(), "Layer 1 Skickt 0");
}

// The layer panel's sample shows the chosen pattern over the chosen base colour; the pointer over the
// drawing tells when it stands near a layer's left edge.
TEST_F(WallEditor, TheSampleFollowsTheChoicesAndThePointerTheLayerEdges)
{
    window->resize(900, 600);
    window->show();
    auto* sample = window->findChild<QWidget*>(QStringLiteral("Test"));
    ASSERT_NE(sample, nullptr);
    find<QComboBox>("Mönsterval")->setCurrentIndex(1);  // transparent: the base colour shows
    click("Colur_0");                                     // the colour dialog answers green
    const QImage look = sample->grab().toImage();
    EXPECT_EQ(look.pixelColor(look.width() / 2, look.height() / 2), QColor(0, 255, 0));
    find<QComboBox>("Mönsterval")->setCurrentIndex(0);  // solid: the front colour, black
    const QImage solid = sample->grab().toImage();
    EXPECT_EQ(solid.pixelColor(solid.width() / 2, solid.height() / 2), QColor(0, 0, 0));

    // Four layers of 100 mm: the drawing spans -40..440 mm over its width.
    auto* drawing = window->findChild<QWidget*>(QStringLiteral("WallPic"));
    auto at = [drawing](double mm) { return QPointF((mm + 40) / 480 * drawing->width(), drawing->height() / 2.0); };
    for (const auto& [mm, near] : {std::pair{103.0, true}, std::pair{150.0, false}}) {
        QMouseEvent move(QEvent::MouseMove, at(mm), drawing->mapToGlobal(at(mm)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(drawing, &move);
        EXPECT_EQ(drawing->cursor().shape(), near ? Qt::PointingHandCursor : Qt::ArrowCursor) << mm;
    }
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
    // The colour boxes under their own captions.
    EXPECT_EQ(window->findChild<QLabel*>("MatColourLabel_0")->text(), QString::fromUtf8("Bakgrundsfärg"));
    EXPECT_EQ(window->findChild<QLabel*>("MatColourLabel_1")->text(), QString::fromUtf8("MönsterFärg"));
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

// The band under the wall keeps its size on screen: its heights in the drawing's scale grow as the
// window shrinks below its load height, up to the top of the picture.
TEST_F(WallEditor, TheBandUnderTheWallKeepsItsSizeWhenTheWindowIsResized)
{
    window->resize(900, 4200);
    window->Form_Load();
    ASSERT_EQ(window->height(), 4200);
    struct Case {
        int height;
        double wallBottom, slotTop, numberTop;
    };
    for (const Case c : {Case{4200, 15, 10, 7}, Case{2100, 30, 20, 14}, Case{600, 100, 70, 49}}) {
        window->resize(900, c.height);
        ASSERT_EQ(window->height(), c.height);
        const Uval_calc_II::Band b = window->LabelBand();
        EXPECT_NEAR(b.wallBottom, c.wallBottom, 1e-3) << c.height;
        EXPECT_NEAR(b.slotTop, c.slotTop, 1e-3) << c.height;
        EXPECT_NEAR(b.numberTop, c.numberTop, 1e-3) << c.height;
    }
}

// Only OK keeps the construction: the close box leaves the kept one as it was, and the next opening
// starts from it again with eight layers in the first area.
TEST_F(WallEditor, TheCloseBoxKeepsNothingAndTheNextOpeningStartsFromTheKeptConstruction)
{
    window->show();
    window->hit(50, 50);
    find("DataIn_0")->setText("70");
    click("SkiktOk_0");
    find("AntLag")->setText("3");
    window->close();
    EXPECT_FLOAT_EQ(stored.LayerThickness(0, 0), 100);
    window->Form_Load();
    EXPECT_FLOAT_EQ(window->work().LayerThickness(0, 0), 100);
    EXPECT_EQ(window->work().NrOfLayer(0), 8);
    EXPECT_EQ(find<QLabel>("SkiktDescript")->text(), "Skikt nr 1");
}

// The layer panel lies over the whole window while it is shown, so a press where the drawing stands
// reaches the panel; its OK uncovers the drawing. The material panel covers the window the same way.
TEST_F(WallEditor, ThePanelsCoverTheWindowWhileTheyAreShown)
{
    window->resize(900, 600);
    window->show();
    auto* panel = window->findChild<QWidget*>(QStringLiteral("SkiktEgenskaper"));
    auto* drawing = window->findChild<QWidget*>(QStringLiteral("WallPic"));
    ASSERT_TRUE(panel->isVisible());
    const QPoint onDrawing = drawing->mapTo(window.get(), drawing->rect().center());
    const auto covered = [&](QWidget* over) {
        QWidget* hitWidget = window->childAt(onDrawing);
        return hitWidget && (hitWidget == over || over->isAncestorOf(hitWidget));
    };
    for (const QSize size : {QSize(900, 600), QSize(1100, 700)}) {
        window->resize(size);
        EXPECT_TRUE(window->rect().adjusted(1, 1, -1, -1).contains(panel->geometry())) << size.width();
        EXPECT_GE(panel->width(), window->width() - 2) << size.width();
        EXPECT_GE(panel->height(), window->height() - 2) << size.width();
        EXPECT_TRUE(covered(panel)) << size.width();
    }
    click("MaterialCom");
    auto* materials = window->findChild<QWidget*>(QStringLiteral("MaterialValFrame"));
    EXPECT_TRUE(covered(materials));
    click("MaterialValCommand_4");
    click("SkiktOk_1");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(covered(panel));
}

TEST_F(WallEditor, Screenshot)
{
    window->show();
    testing::SaveScreenshot(*window, QStringLiteral("uval_calc_ii"));
}

}  // namespace
}  // namespace kr7
