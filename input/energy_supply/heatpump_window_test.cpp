/*
 * Tests the heat-pump window through its real widgets, found by object name, and reads the result
 * from the curves and axis limits the window keeps. Most tests set a box or a tick from code,
 * which runs the same change handlers as a user's input. Signals that only a user's action gives,
 * such as finishing an edit or picking a row, are emitted or caused by a key event. Expected COP
 * values are the factor in the table times the rated COP.
 */
#include "input/energy_supply/heatpump_window.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QValueAxis>

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

class HeatPumpWindowTest : public ::testing::Test {
protected:
    // A missing widget is reported with its name, but the null pointer is still returned, as the
    // fatal assertions of the test library cannot be used in a function that returns a value. A
    // caller that goes on to use it would then crash.
    template <typename T>
    static T* find(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
};

std::vector<float> copsOf(const CopCurve& c) { return c.cop; }

// All factors start at 1 and the COP at 3, so each curve is flat at 3. Three rows and three
// columns are in use without any tick, which gives three curves from -18 to 0.
TEST_F(HeatPumpWindowTest, OpensWithThreeFlatCurves)
{
    HEATPUMP w(swedish.texts());
    w.show();
    ASSERT_EQ(w.Curves().size(), 3u);
    EXPECT_FLOAT_EQ(w.Curves()[0].supply, 67);
    EXPECT_EQ(copsOf(w.Curves()[1]), (std::vector<float>{3, 3, 3}));
    EXPECT_FLOAT_EQ(w.AxisMin(), -18);
    EXPECT_FLOAT_EQ(w.AxisMax(), 0);
    EXPECT_EQ(find<QChartView>(w, QStringLiteral("mychart"))->chart()->series().size(), 3);
    EXPECT_FALSE(find<QGroupBox>(w, QStringLiteral("SetCurve"))->isVisible());
    const QStringList unbound = kr7::testing::UnboundTexts(w, swedish.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(w, QStringLiteral("heatpump_sv"));
}

// The COP axis of a Swedish run reads its figures with a decimal comma, as the table beside it.
TEST_F(HeatPumpWindowTest, TheCurvesAxesCarryTheUsersDecimalSign)
{
    // Holds the default locale so that it can be put back before the checks; it applies to the
    // whole process and would reach the other tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    HEATPUMP w(swedish.texts());
    // The window gets a good size and its events are run before the labels are read, since the
    // chart lays out its figures only then.
    w.resize(900, 700);
    w.show();
    QApplication::processEvents();
    QStringList numbers;
    for (QGraphicsItem* item : find<QChartView>(w, QStringLiteral("mychart"))->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
            const QString t = text->toPlainText();
            // Picks out the figures by their first character and leaves out labels that were cut
            // short. With a COP of 3 the axis ends at 3.3, so some figure must have a decimal.
            if (!t.isEmpty() && (t.front().isDigit() || t.front() == u'-') && !t.endsWith(QStringLiteral("...")))
                numbers << t;
        }
    QLocale::setDefault(before);
    bool comma = false;
    for (const QString& n : numbers) {
        EXPECT_FALSE(n.contains(u'.')) << n.toStdString();
        comma = comma || n.contains(u',');
    }
    EXPECT_TRUE(comma) << numbers.join(u'|').toStdString();
}

TEST_F(HeatPumpWindowTest, TheExamplePumpFillsItsDataAndThePromptRowChangesNothing)
{
    HEATPUMP w(english.texts());
    w.show();
    // Data_30 is row 4, column 2, and the pump fills rows 0 to 2. The value is set first, so that
    // overwriting it would show below.
    find<QLineEdit>(w, QStringLiteral("Data_30"))->setText(QStringLiteral("5"));
    w.SelectPump_Click(1);
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("Power"))->text(), "9");
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("COP"))->text(), "3");
    ASSERT_EQ(w.Curves().size(), 3u);
    // The last factor of this row is 3, and 3 times the COP of 3 gives 9. The two rows after it
    // have the factor 2 there and reach 6.
    EXPECT_EQ(copsOf(w.Curves()[0]), (std::vector<float>{3, 3, 9}));
    EXPECT_EQ(copsOf(w.Curves()[1]), (std::vector<float>{3, 3, 6}));
    EXPECT_EQ(copsOf(w.Curves()[2]), (std::vector<float>{3, 3, 6}));
    EXPECT_FLOAT_EQ(w.AxisMin(), -10);
    EXPECT_FLOAT_EQ(w.AxisMax(), 10);
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("Data_30"))->text(), "5");  // outside the pump's table

    // Ticks box 0 along with box 1. Choosing the prompt row must clear both and bring the curves
    // back to three points, while the pump's numbers stay in their boxes.
    find<QCheckBox>(w, QStringLiteral("BrainUse_1"))->setChecked(true);
    w.SelectPump_Click(0);
    EXPECT_FALSE(find<QCheckBox>(w, QStringLiteral("BrainUse_0"))->isChecked());
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("Power"))->text(), "9");
    EXPECT_EQ(w.Curves()[0].brine.size(), 3u);
    const QStringList unbound = kr7::testing::UnboundTexts(w, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(w, QStringLiteral("heatpump_en"));
}

// Only a row chosen from the list chooses a pump: what is typed into the list's edit field, even the
// pump's own name, chooses nothing and joins no list.
TEST_F(HeatPumpWindowTest, TypingIntoThePumpListChoosesNothing)
{
    HEATPUMP w(swedish.texts());
    w.show();
    auto* list = find<QComboBox>(w, QStringLiteral("SelectPump"));
    auto* brine = find<QCheckBox>(w, QStringLiteral("BrainUse_0"));
    // Choosing any row would clear this tick, so it shows whether typing was taken for a choice.
    // It also makes four brine columns.
    brine->setChecked(true);
    const QString pump = list->itemText(1);
    for (const QString& typed : {pump, QStringLiteral("NIBE"), QString()}) {
        list->lineEdit()->setText(typed);
        // The Return key makes the edit field report a finished edit, which setText alone does not
        // do.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(list->lineEdit(), &enter);
        EXPECT_EQ(list->count(), 2) << typed.toStdString();
        EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("Power"))->text(), "10") << typed.toStdString();
        EXPECT_TRUE(brine->isChecked()) << typed.toStdString();
        EXPECT_EQ(w.Curves()[0].brine.size(), 4u) << typed.toStdString();
    }
    // The row the user picks from the list does choose it.
    emit list->activated(1);
    // The pump has three columns, so choosing it also takes away the tick set at the start.
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("Power"))->text(), "9");
    EXPECT_FALSE(brine->isChecked());
}

TEST_F(HeatPumpWindowTest, UseBoxesTakeColumnsAndRowsIntoUseAndShowTheTable)
{
    HEATPUMP w(swedish.texts());
    w.show();
    // One tick on box 2 brings in columns 3, 4 and 5, so six columns count and the scale ends at
    // the text of column 5. In row 0 the cell Data_5 shows and Data_6 does not.
    find<QCheckBox>(w, QStringLiteral("BrainUse_2"))->setChecked(true);
    EXPECT_TRUE(find<QCheckBox>(w, QStringLiteral("BrainUse_0"))->isChecked());
    EXPECT_TRUE(find<QCheckBox>(w, QStringLiteral("BrainUse_1"))->isChecked());
    EXPECT_TRUE(find<QGroupBox>(w, QStringLiteral("SetCurve"))->isVisible());
    EXPECT_EQ(w.Curves()[0].brine.size(), 6u);
    EXPECT_FLOAT_EQ(w.AxisMax(), 20);  // brain(5)
    EXPECT_TRUE(find<QLineEdit>(w, QStringLiteral("Data_5"))->isVisible());
    EXPECT_FALSE(find<QLineEdit>(w, QStringLiteral("Data_6"))->isVisible());

    // The first three rounds change nothing. The last one ticks box 3, which ticks 0 to 2 as well,
    // and three fixed rows plus four make seven curves.
    for (int k = 0; k < 4; ++k)
        find<QCheckBox>(w, QStringLiteral("varmUse_%1").arg(k))->setChecked(k == 3);
    EXPECT_EQ(w.Curves().size(), 7u);
    EXPECT_TRUE(find<QFrame>(w, QStringLiteral("Colo_6"))->isVisible());
    // Boxes 2 and 3 fall with box 1 and only box 0 stays ticked, which leaves four curves.
    find<QCheckBox>(w, QStringLiteral("varmUse_1"))->setChecked(false);
    EXPECT_FALSE(find<QCheckBox>(w, QStringLiteral("varmUse_3"))->isChecked());
    EXPECT_EQ(w.Curves().size(), 4u);
    EXPECT_FALSE(find<QFrame>(w, QStringLiteral("Colo_4"))->isVisible());
    EXPECT_FALSE(find<QCheckBox>(w, QStringLiteral("varmUse_4"))->isVisible());  // rows 7 and 8 never
    kr7::testing::SaveScreenshot(w, QStringLiteral("heatpump_table_sv"));
    // The button only closes the panel; the boxes keep their texts and ticks.
    find<QPushButton>(w, QStringLiteral("OKSetCurve"))->click();
    EXPECT_FALSE(find<QGroupBox>(w, QStringLiteral("SetCurve"))->isVisible());

    // An empty COP puts every curve at 0.
    find<QLineEdit>(w, QStringLiteral("COP"))->clear();
    for (const CopCurve& c : w.Curves())
        for (float v : c.cop)
            EXPECT_EQ(v, 0.0f);
}

// A number too large to hold, typed into any box the chart reads: the chart reads it as 0 and goes on,
// leaving the box refuses it with a message and the box shows its last readable text.
TEST_F(HeatPumpWindowTest, ANumberTooLargeToHoldIsReadAsZeroAndRefusedOnLeaving)
{
    kr7::testing::ScriptedPrompt prompt;
    HEATPUMP w(swedish.texts(), &prompt);
    w.show();
    struct Case {
        const char* box;
        QString before;
    };
    // One box of each kind the chart reads, with its first text. Data_8 is row 1, column 1. Each
    // round ends with the old text back, so the next one starts from the opening state.
    for (const Case& c : {Case{"COP", "3"}, Case{"brain_1", "-10"}, Case{"varm_0", "67"}, Case{"Data_8", "1"}}) {
        prompt.clear();
        auto* box = find<QLineEdit>(w, QString::fromLatin1(c.box));
        EXPECT_NO_THROW(box->setText(QStringLiteral("1e400"))) << c.box;
        for (const CopCurve& curve : w.Curves())
            for (float v : curve.cop)
                EXPECT_TRUE(std::isfinite(v)) << c.box;
        // Setting a text from code does not count as leaving the box, so the signal is given by
        // hand.
        emit box->editingFinished();
        ASSERT_EQ(prompt.messages().size(), 1) << c.box;
        EXPECT_EQ(prompt.messages().front(), swedish.texts().Strings(1730));
        EXPECT_EQ(box->text(), c.before) << c.box;
    }
    // The opening chart again: three flat curves at 3.
    EXPECT_EQ(copsOf(w.Curves()[0]), (std::vector<float>{3, 3, 3}));
    // Letters are no number too large: read as 0 and kept, as the window reads every text.
    prompt.clear();
    auto* cop = find<QLineEdit>(w, QStringLiteral("COP"));
    cop->setText(QStringLiteral("abc"));
    emit cop->editingFinished();
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_EQ(copsOf(w.Curves()[0]), (std::vector<float>{0, 0, 0}));
}

}  // namespace
}  // namespace kr7
