#include "input/schedules/month_cut_offs.h"
#include "input/schedules/per_list.h"
#include "input/schedules/persol.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class RecordingHost : public ScheduleWindowsHost {
public:
    QStringList calculations;
    int stamps = 0;
    bool mainEnabled = true;
    int staples = 0;
    void calculate(const QString& origin) override { calculations << origin; }
    void StampProjectChange() override { ++stamps; }
    void setMainWindowEnabled(bool e) override { mainEnabled = e; }
    void select_staple() override { ++staples; }
};

struct MonthTest : ::testing::Test {
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts{{2762, QStringLiteral("Ingen skrivare")}};
    RecordingHost host;
    MonthDistrubTables tables;
    MonthCutOffs window{prompt, texts, host, tables};

    void SetUp() override
    {
        tables.newProject();
        window.Show();
    }
    template <typename W>
    W* child(const QString& name)
    {
        W* w = window.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString box(int row, int month) { return window.TextArea(row, month)->text(); }
};

TEST_F(MonthTest, FirstOpeningSetsUpFullOperationWithLightingCopies)
{
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Inputdata_0"))->isChecked());
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(box(r, 6), QStringLiteral("100")) << r;
        EXPECT_EQ(box(r, 0), QStringLiteral("100")) << r;
    }
    for (int r : {2, 3, 5, 6}) {
        EXPECT_EQ(child<QComboBox>(QStringLiteral("Kopia_%1").arg(r))->currentText(), QStringLiteral("Som belysning"));
        EXPECT_FALSE(window.TextArea(r, 1)->isEnabled());
    }
    EXPECT_TRUE(window.TextArea(4, 1)->isEnabled());
    // A row in full operation shows one bar over the whole picture.
    QFrame* bars = child<QFrame>(QStringLiteral("ShowSelection_1"));
    EXPECT_EQ(window.Select_Shape(12, 1)->geometry(), QRect(0, 0, bars->width(), bars->height()));
}

TEST_F(MonthTest, TypingInLightingFollowsInTheCopyingRows)
{
    window.TextArea(1, 1)->setText(QStringLiteral("50"));
    for (int r : {2, 3, 5, 6})
        EXPECT_EQ(box(r, 1), QStringLiteral("50")) << r;
    EXPECT_EQ(box(4, 1), QStringLiteral("100"));
    EXPECT_EQ(box(1, 0), QStringLiteral("96"));
    // A typed total is replaced by the computed one.
    window.TextArea(1, 0)->setText(QStringLiteral("7"));
    EXPECT_EQ(box(1, 0), QStringLiteral("96"));
    // Half a month of lighting: the January bar is half as high as the picture.
    QFrame* bars = child<QFrame>(QStringLiteral("ShowSelection_1"));
    EXPECT_EQ(window.Select_Shape(1, 1)->height(), (bars->height() + 1) / 2);

    QComboBox* own = child<QComboBox>(QStringLiteral("Kopia_3"));
    own->setCurrentIndex(4);  // "Som maskiner" is the row itself
    EXPECT_EQ(own->currentIndex(), 0);
    EXPECT_TRUE(window.TextArea(3, 1)->isEnabled());
}

TEST_F(MonthTest, SwitchingToDaysConvertsAndRounds)
{
    window.TextArea(1, 2)->setText(QStringLiteral("50"));
    window.TextArea(4, 1)->setText(QStringLiteral("33"));
    child<QRadioButton>(QStringLiteral("Inputdata_1"))->click();
    EXPECT_EQ(window.ShownUnit(), 2);
    EXPECT_EQ(box(1, 2), QStringLiteral("14"));
    EXPECT_EQ(box(4, 1), QStringLiteral("10"));
    EXPECT_EQ(box(0, 0), QStringLiteral("365"));
}

TEST_F(MonthTest, PeriodsWriteDaysIntoTheChosenRows)
{
    child<QPushButton>(QStringLiteral("Hole"))->click();
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Inputdata_1"))->isChecked());
    EXPECT_EQ(child<QLabel>(QStringLiteral("FText"))->text(), QStringLiteral("Lägg in ett uppehåll"));
    child<QLineEdit>(QStringLiteral("Dates_0"))->setText(QStringLiteral("10"));
    child<QLineEdit>(QStringLiteral("Dates_1"))->setText(QStringLiteral("6"));
    child<QLineEdit>(QStringLiteral("Dates_2"))->setText(QStringLiteral("20"));
    child<QLineEdit>(QStringLiteral("Dates_3"))->setText(QStringLiteral("6"));
    child<QCheckBox>(QStringLiteral("SelectIt_1"))->setChecked(true);
    child<QPushButton>(QStringLiteral("Ok_u"))->click();
    EXPECT_EQ(box(1, 6), QStringLiteral("19"));
    EXPECT_EQ(box(1, 5), QStringLiteral("100"));

    child<QPushButton>(QStringLiteral("iland"))->click();
    child<QCheckBox>(QStringLiteral("SelectIt_1"))->setChecked(false);
    child<QCheckBox>(QStringLiteral("SelectIt_4"))->setChecked(true);
    child<QLineEdit>(QStringLiteral("Dates_3"))->setText(QStringLiteral("8"));
    child<QPushButton>(QStringLiteral("Ok_u"))->click();
    EXPECT_EQ(box(4, 6), QStringLiteral("20"));
    EXPECT_EQ(box(4, 7), QStringLiteral("31"));
    EXPECT_EQ(box(4, 8), QStringLiteral("20"));
    EXPECT_EQ(box(4, 1), QStringLiteral("0"));

    // A stop month before the start month lies in the start month; day 31 of February is 28.
    child<QPushButton>(QStringLiteral("Hole"))->click();
    child<QLineEdit>(QStringLiteral("Dates_0"))->setText(QStringLiteral("31"));
    child<QLineEdit>(QStringLiteral("Dates_1"))->setText(QStringLiteral("2"));
    child<QLineEdit>(QStringLiteral("Dates_2"))->setText(QStringLiteral("31"));
    child<QLineEdit>(QStringLiteral("Dates_3"))->setText(QStringLiteral("1"));
    child<QPushButton>(QStringLiteral("Ok_u"))->click();
    EXPECT_EQ(box(4, 2), QStringLiteral("27"));
}

TEST_F(MonthTest, OkStoresTheSharesAndRecalculatesTwice)
{
    window.TextArea(1, 1)->setText(QStringLiteral("50"));
    child<QPushButton>(QStringLiteral("ok_0"))->click();
    EXPECT_EQ(tables.MonthDistrub_Control(1), 1);
    EXPECT_EQ(tables.MonthDistrub_Control(2), 1);
    EXPECT_FLOAT_EQ(tables.MonthDistrub_Factors(1, 1), 0.5f);
    EXPECT_FLOAT_EQ(tables.MonthDistrub_Factors(2, 1), 0.5f);
    EXPECT_EQ(tables.MonthDistrub_Control(5), 2);
    EXPECT_EQ(host.stamps, 1);
    EXPECT_EQ(host.calculations, (QStringList{QStringLiteral("Månadsavgränsningar"), QStringLiteral("Månadsavgränsningar")}));
    EXPECT_FALSE(window.isVisible());

    // The days unit comes back when the window opens again.
    window.Show();
    child<QRadioButton>(QStringLiteral("Inputdata_1"))->click();
    child<QPushButton>(QStringLiteral("ok_0"))->click();
    window.Show();
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Inputdata_1"))->isChecked());
    EXPECT_EQ(box(0, 0), QStringLiteral("365"));
}

TEST_F(MonthTest, CancelAfterTheFirstOpeningKeepsTheTablesUnset)
{
    child<QPushButton>(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(tables.MonthDistrub_Control(2), 0);
    EXPECT_EQ(tables.MonthDistrub_Control(5), 0);
    EXPECT_TRUE(host.calculations.isEmpty());
}

TEST_F(MonthTest, PrintingWithoutPrinterTellsSo)
{
    child<QPushButton>(QStringLiteral("Print"))->click();
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Ingen skrivare")});
}

struct PerListTest : ::testing::Test {
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts{{1427, QStringLiteral("end")}};
    RecordingHost host;
    PeopleTable table;
    float heat = 80;

    void rows(int n)
    {
        for (int i = 0; i < n; ++i) {
            table.rows(i).activity = QStringLiteral("a%1").arg(i);
            table.rows(i).heat = QStringLiteral("%1").arg(60 + i);
        }
        table.rows(n).activity = QStringLiteral("end");
    }
};

TEST_F(PerListTest, ScrollsAndTakesTheSelectedValue)
{
    rows(20);
    table.rows(14).heat = QStringLiteral("100-120");
    PerList w(prompt, texts, host, table, heat);
    ASSERT_TRUE(w.Show());
    EXPECT_FALSE(host.mainEnabled);
    QScrollBar* scroll = w.findChild<QScrollBar*>(QStringLiteral("Scroll"));
    EXPECT_EQ(scroll->maximum(), 13);
    scroll->setValue(13);
    QListWidget* values = w.findChild<QListWidget*>(QStringLiteral("List_1"));
    ASSERT_EQ(values->count(), 7);
    EXPECT_EQ(w.findChild<QListWidget*>(QStringLiteral("List_0"))->item(6)->text(), QStringLiteral("a19"));
    QPushButton* ok = w.findChild<QPushButton*>(QStringLiteral("OK_knapp_0"));
    EXPECT_FALSE(ok->isEnabled());
    values->setCurrentRow(1);
    emit values->itemClicked(values->item(1));
    ok->click();
    EXPECT_FLOAT_EQ(heat, 100);
    EXPECT_TRUE(host.mainEnabled);
    EXPECT_EQ(host.calculations, QStringList{QStringLiteral("Personbelastningslista")});
    EXPECT_EQ(host.staples, 1);
}

TEST_F(PerListTest, ScrollingLosesTheSelectionAndZeroIsRefused)
{
    rows(20);
    PerList w(prompt, texts, host, table, heat);
    ASSERT_TRUE(w.Show());
    QListWidget* values = w.findChild<QListWidget*>(QStringLiteral("List_1"));
    values->setCurrentRow(0);
    emit values->itemClicked(values->item(0));
    w.findChild<QScrollBar*>(QStringLiteral("Scroll"))->setValue(2);
    w.findChild<QPushButton*>(QStringLiteral("OK_knapp_0"))->click();
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Kan inte lägga in värdet 0")});
    EXPECT_FLOAT_EQ(heat, 80);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(PerListTest, EmptyTableDoesNotOpenAndShortTableHasNoScrollBar)
{
    rows(0);
    PerList empty(prompt, texts, host, table, heat);
    EXPECT_FALSE(empty.Show());
    EXPECT_TRUE(host.mainEnabled);
    rows(5);
    PerList small(prompt, texts, host, table, heat);
    ASSERT_TRUE(small.Show());
    EXPECT_TRUE(small.findChild<QScrollBar*>(QStringLiteral("Scroll"))->isHidden());
    EXPECT_EQ(small.findChild<QListWidget*>(QStringLiteral("List_0"))->count(), 5);
}

TEST(PersolView, ShowsKilowattHoursByPart)
{
    PersolInputs in;
    in.GainSummaryTable(1, 9, 1) = 12345;
    in.GainSummaryTable(1, 9, 2) = 1000;
    in.GainSummaryTable(1, 5, 1) = 700;
    Persol view(in);
    const QLocale locale;
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("Tr_0"))->text(), QStringLiteral("Dag-tid: ") + locale.toString(12.3, 'f', 1) + QStringLiteral(" kWh/m2"));
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("Tr_2"))->text(), QStringLiteral("Totalt: ") + locale.toString(13.3, 'f', 1) + QStringLiteral(" kWh/m2"));
    in.Bl_TwoZone = 1;
    in.GainSummaryTable(2, 5, 1) = 7000;
    view.Form_Load();
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("Tr_3"))->text(), QStringLiteral("Dag-tid: ") + locale.toString(2.5, 'f', 1) + QStringLiteral(" kWh/m2"));
}

}  // namespace
}  // namespace kr7
