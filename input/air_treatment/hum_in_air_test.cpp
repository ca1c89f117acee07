/*
 * Drives the moisture window through its own boxes, buttons and click handler, and compares
 * result() and the label texts with a small climate of known hours. Each test opens a fresh window
 * through the fixture, and setting a box's text recalculates at once, so results can be read on
 * the next line. Where a refusal on leaving a box matters, the test also moves the focus and lets
 * Qt deliver the events.
 */
#include "input/air_treatment/hum_in_air.h"

#include "core/ui/typed_values_test_support.h"
#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/climate/climate_tables.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Holds a climate with just two filled cells, so expected hours can be read off the constructor.
// The window refers to prompt, tables and the language texts; w is declared last and is therefore
// destroyed before them.
class HumInAirTest : public ::testing::Test {
protected:
    HumInAirTest()
    {
        // 300 hours of 28 °C at 60 % (14.3 g/kg) and 500 of 10 °C.
        tables.Kv_HumidityHours(28, 60) = 300;
        tables.Kv_HumidityHours(10, 80) = 500;
    }
    void open(const Texts& texts)
    {
        // The return type is spelled out because a plain lambda would return a copy of the tables,
        // and the window's callback hands out a reference.
        w = std::make_unique<HumInAir>(prompt, texts, [this]() -> const ClimateTables& { return tables; });
        w->resize(1000, 640);
        w->Show();
    }
    QLineEdit* box(const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QString label(const char* name) { return w->findChild<QLabel*>(QString::fromLatin1(name))->text(); }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    ClimateTables tables;
    std::unique_ptr<HumInAir> w;
};

TEST_F(HumInAirTest, OpensAgainOnTheDefaultInputsAfterOkOrCancel)
{
    open(swedish.texts());
    const double ratio = *w->result().ratio;
    const char* names[] = {"ReturnAirPortion_Text", "SetPointTemp_1_Text", "SetPointTemp_2_Text",
                           "InletAirTemp_Text",     "LookPointTemp_Text",  "LookPointFukt_Text"};
    const char* defaults[] = {"0", "5", "7", "16", "30", "18"};
    const char* typed[] = {"40", "6", "9", "18", "28", "14"};
    for (const char* closing : {"Ok", "Cancel"}) {
        for (int i = 0; i < 6; ++i)
            box(names[i])->setText(QString::fromLatin1(typed[i]));
        // Proves that the typed values did reach the calculation; otherwise the comparison after
        // reopening would show nothing.
        EXPECT_NE(*w->result().ratio, ratio) << closing;
        w->findChild<QPushButton*>(QString::fromLatin1(closing))->click();
        ASSERT_FALSE(w->isVisible()) << closing;
        w->Show();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(box(names[i])->text(), QString::fromLatin1(defaults[i])) << names[i] << " after " << closing;
        // Exact equality holds because the same inputs and the same hours go through the same
        // calculation.
        EXPECT_EQ(*w->result().ratio, ratio) << closing;
    }
    // Shown again while open, it keeps what the user typed.
    box("InletAirTemp_Text")->setText(QStringLiteral("18"));
    w->Show();
    EXPECT_EQ(box("InletAirTemp_Text")->text(), QStringLiteral("18"));
}

TEST_F(HumInAirTest, ShowsTheRatioAndTheLookPointOfTheClimatesHours)
{
    open(swedish.texts());
    ASSERT_TRUE(w->result().ratio.has_value());
    EXPECT_EQ(label("Label4"), QStringLiteral("Kvot är ") + Format(*w->result().ratio, QStringLiteral("0.000")));
    // The climate's warm hours lie at 28 °C, 14 g/kg.
    box("LookPointTemp_Text")->setText(QStringLiteral("28"));
    box("LookPointFukt_Text")->setText(QStringLiteral("14"));
    // The first 300 is the hours of the state itself, the second the count that showFigures takes
    // from worse. The 500 hours at 10 °C are in neither.
    EXPECT_TRUE(label("Label7").startsWith(QStringLiteral("Detta klimat förekommer 300 timmar 300 timmar")))
        << label("Label7").toStdString();
    // That state sets the design load.
    EXPECT_TRUE(label("Label7").endsWith(Format(1.0, QStringLiteral("0.0%"))));
    EXPECT_TRUE(label("Label_2").startsWith(QStringLiteral("Entalpi i punkten är ")));

    // The return-air portion changes the ratio.
    const double before = *w->result().ratio;
    box("ReturnAirPortion_Text")->setText(QStringLiteral("50"));
    EXPECT_NE(*w->result().ratio, before);
}

TEST_F(HumInAirTest, AClickInTheDiagramSetsTheLookPoint)
{
    open(swedish.texts());
    // The arguments are moisture first, then temperature, the reverse of the order of the two
    // boxes.
    w->Diagram_MouseDown(12.34, 21.06);
    EXPECT_EQ(box("LookPointTemp_Text")->text(), Format(21.06, QStringLiteral("0.0")));
    EXPECT_EQ(box("LookPointFukt_Text")->text(), Format(12.34, QStringLiteral("0.0")));
    ASSERT_TRUE(w->result().look.has_value());
    // The boxes now hold 21.1 and 12.3, and the look point lands on the whole values 21 and 12.
    EXPECT_EQ(w->result().look->Tl, 21);
    EXPECT_EQ(w->result().look->xl, 12);
    // The diagram's pixels map back to its units.
    const QPointF p = w->diagram().fromPixels(w->diagram().toPixels(12.5, 21.5));
    EXPECT_NEAR(p.x(), 12.5, 1e-9);
    EXPECT_NEAR(p.y(), 21.5, 1e-9);
}

TEST_F(HumInAirTest, APointOutsideTheTableAndABadNumberAreRefused)
{
    open(swedish.texts());
    // The box accepts 60 as a number, but the table ends at 50 °C, so the calculation runs and
    // returns no look point.
    box("LookPointTemp_Text")->setText(QStringLiteral("60"));
    EXPECT_FALSE(w->result().look.has_value());
    EXPECT_EQ(label("Label_2"), QStringLiteral("-"));
    EXPECT_TRUE(label("Label7").startsWith(QStringLiteral("Punkten ligger utanför")));

    // Letters leave the figures as they stand, and leaving the box refuses them with a message.
    box("LookPointTemp_Text")->setText(QStringLiteral("30"));
    const double ratio = *w->result().ratio;
    QLineEdit* supply = box("InletAirTemp_Text");
    supply->setFocus();
    // Lets the focus change arrive before the text is altered, so that moving on later counts as
    // leaving this box.
    QApplication::processEvents();
    supply->setText(QStringLiteral("abc"));
    EXPECT_EQ(*w->result().ratio, ratio);
    box("LookPointFukt_Text")->setFocus();
    QApplication::processEvents();
    // One message comes from leaving the box, none from typing the letters, and the box falls back
    // to 16, its last accepted number.
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(supply->text(), QStringLiteral("16"));
}

// Any temperature air can have is taken, however high; one far below absolute zero, or a return-air share
// far beyond the whole, is refused.
TEST_F(HumInAirTest, AnyPossibleTemperatureIsTakenAndAnImpossibleOneRefused)
{
    open(swedish.texts());
    // Each entry gives a box, a number to type and whether it is taken. -1001 and 1001 lie one
    // beyond the limits of -1000 and 1000 set for those boxes, while 1500 and 2000 are high but
    // allowed temperatures.
    testing::ExpectTypedValues(*w, prompt,
                               {{"InletAirTemp_Text", 1500, true},
                                {"SetPointTemp_1_Text", -1001, false},
                                {"LookPointTemp_Text", 2000, true},
                                {"ReturnAirPortion_Text", 1001, false}});
}

TEST_F(HumInAirTest, OkAndCancelCloseIt)
{
    for (const char* button : {"Ok", "Cancel"}) {
        // Opened inside the loop, so each button is tried on a new window and not on one already
        // closed.
        open(swedish.texts());
        w->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        EXPECT_FALSE(w->isVisible()) << button;
    }
}

TEST_F(HumInAirTest, EveryTextComesFromTheLanguageFile)
{
    for (auto* language : {&swedish, &english}) {
        open(language->texts());
        const QStringList unbound = kr7::testing::UnboundTexts(*w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // The layout must fit these sizes in both languages, as longer captions widen the window.
        EXPECT_LE(w->sizeHint().width(), 1366);
        EXPECT_LE(w->sizeHint().height(), 740);
        kr7::testing::SaveScreenshot(*w, QStringLiteral("hum_in_air_%1").arg(language == &swedish ? "sv" : "en"));
    }
}

}  // namespace
}  // namespace kr7
