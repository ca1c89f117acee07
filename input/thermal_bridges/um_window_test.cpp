#include "input/thermal_bridges/um_window.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// The window works on a record of its own, new at every opening: nothing of a project reaches it.
struct AverageUWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    std::unique_ptr<UM> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        window = std::make_unique<UM>(prompt, swedish.texts());
    }
    template <typename W = QLabel>
    W* find(const char* name)
    {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void type(const char* count, const char* text)
    {
        QLineEdit* box = find<QLineEdit>(count);
        box->setText(QString::fromLatin1(text));
        emit box->textEdited(box->text());
    }
};

TEST_F(AverageUWindow, RightAfterOpeningEveryListIsEmptyAndTheAverageIsUndef)
{
    window->Show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(find("Umres")->text(), QStringLiteral("UNDEF"));
    for (const char* count : {"Area_Nr", "Uval_Nr", "LK_Nr", "PK_Nr"})
        EXPECT_EQ(find<QLineEdit>(count)->text(), QStringLiteral("-1")) << count;
    for (const char* list : {"Area_VName", "Uval_VName", "LK_VName", "PK_VName"})
        EXPECT_EQ(find<QTableWidget>(list)->rowCount(), 0) << list;
    kr7::testing::SaveScreenshot(*window, QStringLiteral("um_window"));
}

// The linear and point lists show as many rows as the count box says. A new record stores one empty
// linear row: typing 3 lists it with an empty name and two more named "EmpyValue", all with the numbers
// 0. The point list's first row is the record's default point bridge; a row beyond it gives "EmpyValue".
// A count that is no number, or below 1, lists none; the average stays UNDEF.
TEST_F(AverageUWindow, TypedCountsListAsManyRowsAsTypedWithWhatTheRecordGivesForThem)
{
    window->Show();
    type("LK_Nr", "3");
    auto* linear = find<QTableWidget>("LK_VName");
    ASSERT_EQ(linear->rowCount(), 3);
    EXPECT_EQ(linear->item(0, 0)->text(), QString());
    for (int r : {1, 2})
        EXPECT_EQ(linear->item(r, 0)->text(), QStringLiteral("EmpyValue")) << r;
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(linear->item(r, 1)->text(), QString()) << r;
        EXPECT_EQ(linear->item(r, 2)->text(), QStringLiteral("0")) << r;
        EXPECT_EQ(linear->item(r, 3)->text(), QStringLiteral("0")) << r;
    }
    type("PK_Nr", "2");
    auto* point = find<QTableWidget>("PK_VName");
    ASSERT_EQ(point->rowCount(), 2);
    EXPECT_EQ(point->item(0, 0)->text(), swedish.texts().Strings(4157) + QStringLiteral("1"));
    EXPECT_EQ(point->item(0, 2)->text(), QStringLiteral("1"));
    EXPECT_EQ(point->item(1, 0)->text(), QStringLiteral("EmpyValue"));
    EXPECT_EQ(point->item(1, 2)->text(), QStringLiteral("0"));
    for (const char* text : {"-1", "abc", "0"}) {
        type("LK_Nr", text);
        EXPECT_EQ(linear->rowCount(), 0) << text;
    }
    // The area lists follow the record, not the count box.
    type("Area_Nr", "4");
    EXPECT_EQ(find<QTableWidget>("Area_VName")->rowCount(), 0);
    type("Uval_Nr", "2");
    EXPECT_EQ(find("Umres")->text(), QStringLiteral("UNDEF"));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();

    // The next opening starts from a new record again.
    find<QPushButton>("Cancel")->click();
    window->Show();
    EXPECT_EQ(find<QLineEdit>("LK_Nr")->text(), QStringLiteral("-1"));
    EXPECT_EQ(linear->rowCount(), 0);
    EXPECT_EQ(point->rowCount(), 0);
    window->close();
}

// The count box is read as a whole number, halves going to the even neighbour: a count typed between 0.5
// and 1 lists one row, 0.5 none, 1.5 and 2.5 two, 3.49 three, in the decimal sign of the user's locale.
TEST_F(AverageUWindow, ATypedCountIsRoundedToAWholeNumberOfRows)
{
    window->Show();
    const struct {
        const char* typed;
        int rows;
    } cases[] = {{"0.7", 1}, {"0.51", 1}, {"0.5", 0}, {"0.49", 0}, {"1.5", 2}, {"2.5", 2}, {"3.49", 3}, {"-0.7", 0}};
    for (const char* count : {"LK_Nr", "PK_Nr"}) {
        auto* list = find<QTableWidget>(count[0] == 'L' ? "LK_VName" : "PK_VName");
        for (const auto& c : cases) {
            type(count, kr7::testing::InLocale(c.typed).toUtf8().constData());
            EXPECT_EQ(list->rowCount(), c.rows) << count << " " << c.typed;
        }
    }
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    window->close();
}

TEST_F(AverageUWindow, OkAndCancelBothCloseAndTheDescriptionShowsAndHides)
{
    for (const char* button : {"ok", "Cancel"}) {
        window->Show();
        find<QPushButton>(button)->click();
        EXPECT_FALSE(window->isVisible()) << button;
    }
    window->Show();
    find<QPushButton>("Description")->click();
    EXPECT_TRUE(find<QWidget>("Descript")->isVisible());
    EXPECT_TRUE(find<QPushButton>("HideCom")->isVisible());
    find<QPushButton>("HideCom")->click();
    EXPECT_FALSE(find<QWidget>("Descript")->isVisible());
    EXPECT_FALSE(find<QPushButton>("HideCom")->isVisible());
    window->close();
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// Edit on the U-value tab with no row chosen asks for one.
// Each tab holds its Add and Delete buttons and the result tab the check box for the U-value list's
// areas, captioned in the window's language; using them changes nothing the window shows or says.
TEST_F(AverageUWindow, EachTabsAddAndDeleteAndTheAreaChoiceAreThereAndChangeNothing)
{
    window->Show();
    type("LK_Nr", "2");
    auto* tabs = find<QTabWidget>("UmTabs");
    ASSERT_NE(tabs, nullptr);
    auto* useArea = find<QCheckBox>("UseArea");
    ASSERT_NE(useArea, nullptr);
    EXPECT_EQ(useArea->text(), swedish.texts().Strings(9399));
    EXPECT_TRUE(tabs->widget(0)->isAncestorOf(useArea));
    useArea->click();
    for (int i = 0; i < 4; ++i) {
        const QByteArray add = QStringLiteral("Add_%1").arg(i).toLatin1();
        const QByteArray del = QStringLiteral("Delete_%1").arg(i).toLatin1();
        auto* a = find<QPushButton>(add.constData());
        auto* d = find<QPushButton>(del.constData());
        ASSERT_TRUE(a && d) << i;
        EXPECT_TRUE(tabs->widget(i)->isAncestorOf(a)) << i;
        EXPECT_TRUE(tabs->widget(i)->isAncestorOf(d)) << i;
        EXPECT_EQ(a->text(), swedish.texts().Strings(9403)) << i;
        EXPECT_EQ(d->text(), swedish.texts().Strings(9405)) << i;
        a->click();
        d->click();
    }
    EXPECT_EQ(find<QTableWidget>("LK_VName")->rowCount(), 2);
    EXPECT_EQ(find<QLineEdit>("LK_Nr")->text(), QStringLiteral("2"));
    EXPECT_EQ(find("Umres")->text(), QStringLiteral("UNDEF"));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(AverageUWindow, EditWithoutAChosenRowAsksForOne)
{
    window->Show();
    find<QPushButton>("UvalEdit")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages()[0], swedish.texts().Strings(4156));
    window->close();
}

}  // namespace
}  // namespace kr7
