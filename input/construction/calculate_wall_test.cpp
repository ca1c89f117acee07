/*
 * Drives the wall U-value window through its widgets, found by object name, with the Swedish texts
 * loaded and a prompt whose messages can be read afterwards. The cases cover which numbers the
 * boxes take, the mean of two layers, the marking of strips by the pointer, and what becomes of an
 * unreadable number. Each case gets a new window from SetUp, so no layer or mark carries over.
 */
#include "input/construction/calculate_wall.h"

#include "core/testing/locale_numbers.h"
#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The window is declared last and so destroyed first, before the texts and the prompt it was
// given.
struct WallUValueWindow : ::testing::Test {
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    testing::ScriptedPrompt prompt;
    std::unique_ptr<CalculateWall> window;
    void SetUp() override
    {
        // A failure here also keeps the test body from running, so no case meets a null window.
        ASSERT_TRUE(swedish.loaded());
        window = std::make_unique<CalculateWall>(prompt, swedish.texts());
        window->show();
    }
    template <typename W = QLineEdit>
    W* find(const char* name)
    {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    void type(const char* name, const QString& text)
    {
        find(name)->setText(text);
        // setText emits textChanged but not textEdited, which Qt keeps for typing by the user, so
        // the second signal is sent by hand.
        emit find(name)->textEdited(text);
    }
};

// A layer's area and U-value take any value that is not negative.
TEST_F(WallUValueWindow, AnyAreaOrUValueThatIsNotNegativeIsTaken)
{
    testing::ExpectTypedValues(*window, prompt,
                               {{"AreaText", 2e7, true}, {"UValText", 150, true}, {"UValText", -1, false}});
}

TEST_F(WallUValueWindow, TwoLayersGiveTheirAreaWeightedMean)
{
    // The single starting layer has area 0, and a mean over no area reads as zero.
    EXPECT_EQ(find<QLabel>("Resulttesx")->text(), kr7::testing::InLocale("0.00"));
    type("AreaText", QStringLiteral("10"));
    type("UValText", QStringLiteral("0,2"));
    type("NameText", QStringLiteral("Regel"));
    EXPECT_EQ(find<QListWidget>("LayerList")->item(0)->text(), "Regel");
    find<QPushButton>("AddLayer")->click();
    EXPECT_EQ(find<QListWidget>("LayerList")->count(), 2);
    type("AreaText", QStringLiteral("30"));
    type("UValText", kr7::testing::InLocale("0.4"));
    // (10 * 0.2 + 30 * 0.4) / (10 + 30) = 14 / 40 = 0.35.
    EXPECT_EQ(find<QLabel>("Resulttesx")->text(), kr7::testing::InLocale("0.35"));
    // Selecting a layer shows its values.
    find<QListWidget>("LayerList")->setCurrentRow(0);
    EXPECT_EQ(find("NameText")->text(), "Regel");
    EXPECT_EQ(find("AreaText")->text(), "10");
    ASSERT_EQ(window->layers().size(), 2u);
    // Filling the boxes from the first layer must leave the second as it was.
    EXPECT_DOUBLE_EQ(window->layers()[1].area, 30);
}

TEST_F(WallUValueWindow, StripsAreDrawnAndThePointerMarksOne)
{
    type("NrOfPane", QStringLiteral("3"));
    auto* pane = dynamic_cast<WallSectionPane*>(find<QWidget>("Pane"));
    ASSERT_EQ(pane->strips().size(), 3u);
    EXPECT_EQ(pane->strips()[1].size(), 3u);
    // x = -5 lies in the margin left of the section, so the callback does not run and the label
    // stays empty.
    EXPECT_FALSE(pane->markAt(-5, 50));
    EXPECT_EQ(find<QLabel>("skt")->text(), "");
    // With three strips over a width of 100, x = 50 falls in the second, and y = 90 in the lowest
    // of its rows.
    EXPECT_TRUE(pane->markAt(50, 90));
    EXPECT_EQ(find<QLabel>("skt")->text(), "2");
    EXPECT_EQ(find<QLabel>("vps")->text(), "3");
    const QPointF at = pane->toDrawing(QPointF(pane->width() * 0.2, pane->height() * 0.5));
    // A fifth of the width is x = 14 in drawing units, inside the first strip, so the label has to
    // go back from 2 to 1.
    QMouseEvent move(QEvent::MouseMove, QPointF(pane->width() * 0.2, pane->height() * 0.5), QPointF(), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &move);
    EXPECT_EQ(find<QLabel>("skt")->text(), at.x() <= 100.0 / 3 ? "1" : "2");
    testing::SaveScreenshot(*window, QStringLiteral("calculate_wall"));
}

TEST_F(WallUValueWindow, ABadNumberIsRefusedWhenLeavingTheBox)
{
    type("AreaText", QStringLiteral("10"));
    type("UValText", QStringLiteral("0,2"));
    type("AreaText", QStringLiteral("tio"));
    // The unreadable text leaves the area at 10, so the one layer still gives its own U-value.
    EXPECT_EQ(find<QLabel>("Resulttesx")->text(), kr7::testing::InLocale("0.20"));
    find("AreaText")->setFocus();
    find("UValText")->setFocus();
    // Emitted by hand, so that the check does not depend on the test window really getting the
    // focus.
    emit find("AreaText")->editingFinished();
    QApplication::processEvents();
    ASSERT_FALSE(prompt.messages().isEmpty());
    // 8122 is the number of the area label's text: the message has to name the box it refuses.
    EXPECT_TRUE(prompt.messages().front().contains(swedish.texts().Strings(8122)));
    EXPECT_EQ(find("AreaText")->text(), "10");
}

}  // namespace
}  // namespace kr7
