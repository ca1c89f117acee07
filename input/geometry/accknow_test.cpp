#include "input/geometry/accknow.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <QApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// The drawing gave a south facade of 120 m², a volume of 700 m³ and a direct shading factor of the
// roof windows of 0.8 in the cold part of the year; the volume was revised to 800 m³ before.
struct GeometryValues : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    envelope::GraphResultClass calc, rev;
    std::unique_ptr<Accknow> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        calc.Fasade(1).WallArea = 120;
        calc.Volume = 700;
        calc.WindowOutshadeP(0, 0) = 0.8f;
        rev = calc;
        rev.Volume = 800;
        rev.RevideratData(47) = 1;
        window = std::make_unique<Accknow>(calc, rev, prompt, swedish.texts());
    }
    QLineEdit* box(int slot) { return window->findChild<QLineEdit*>(QStringLiteral("DataOut_%1").arg(slot)); }
    QCheckBox* mark(int slot) { return window->findChild<QCheckBox*>(QStringLiteral("DataCC_%1").arg(slot)); }
    QString computed(int slot) { return window->findChild<QLabel*>(QStringLiteral("Data_%1").arg(slot))->text(); }
    static bool yellow(QLineEdit* b) { return b->palette().color(QPalette::Base) == QColor(255, 255, 0); }
    void type(int slot, const QString& text)
    {
        box(slot)->setText(text);
        emit box(slot)->textEdited(text);
    }
};

TEST_F(GeometryValues, OpensWithTheRevisedAndTheComputedValues)
{
    int found = 0;
    for (int i = 0; i <= 129; ++i)
        if (box(i)) {
            ++found;
            EXPECT_TRUE(Accknow::isSlot(i)) << i;
            EXPECT_NE(mark(i), nullptr) << i;
        }
    EXPECT_EQ(found, 84);
    EXPECT_EQ(box(47)->text(), QStringLiteral("800"));
    EXPECT_TRUE(mark(47)->isChecked());
    EXPECT_TRUE(yellow(box(47)));
    EXPECT_EQ(computed(47), QStringLiteral("700"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("120"));
    EXPECT_FALSE(mark(0)->isChecked());
    EXPECT_FALSE(yellow(box(0)));
    // The roof windows' cold direct factor stands in the roof column of the row "Direkt, Kall peroid".
    EXPECT_EQ(box(120)->text(), kr7::testing::InLocale("0.8"));
}

TEST(GeometryValuesWords, TitleAndTabsInEitherLanguage)
{
    struct Case {
        const char* file;
        const char* title;
        const char* tabs[4];
    };
    const Case cases[] = {
        {"Svenska.cod", "KR7 har räknat ut följande värden ur grafen godkänn eller ändra till rätt värden",
         {"Indata till beräkning", "Tolkning av graf", "Solskyddsfaktorer", "Tolkning av graf solskyddsfaktorer"}},
        {"English.cod", "KR7 has worked out the following values from the drawing. Accept them or correct them",
         {"Input to the calculation", "Reading of the drawing", "Shading factors", "Reading of the drawing: shading factors"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ShippedLanguage language{QString::fromLatin1(c.file)};
        ASSERT_TRUE(language.loaded());
        ScriptedPrompt prompt;
        envelope::GraphResultClass calc, rev;
        Accknow window(calc, rev, prompt, language.texts());
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title));
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SNAP"));
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(c.tabs[i])) << i;
    }
}

// Each activation translates the window and names its four tabs again.
TEST_F(GeometryValues, EachActivationNamesTheTabsAgain)
{
    window->show();
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SNAP"));
    ASSERT_NE(tabs, nullptr);
    const QString first = tabs->tabText(0);
    tabs->setTabText(0, QStringLiteral("x"));
    window->activateWindow();
    // On a desktop the window manager hands the activation over a little later.
    QElapsedTimer waited;
    waited.start();
    do
        QApplication::processEvents();
    while (!window->isActiveWindow() && waited.elapsed() < 5000);
    ASSERT_TRUE(window->isActiveWindow());
    EXPECT_EQ(tabs->tabText(0), first);
}

TEST_F(GeometryValues, TheColdPeriodShadingRowsAreHeadedInTheWindowsOwnWords)
{
    QStringList headings;
    for (const QLabel* l : window->findChildren<QLabel*>())
        headings << l->text();
    for (const char* heading : {"Direkt, Kall peroid", "Diffus Kall period."})
        EXPECT_TRUE(headings.contains(QString::fromUtf8(heading))) << heading;
}

TEST_F(GeometryValues, TypingMarksAndClearingAMarkGivesTheComputedValueBack)
{
    type(0, QStringLiteral("120"));
    EXPECT_FALSE(mark(0)->isChecked());
    type(0, QStringLiteral("130"));
    EXPECT_TRUE(mark(0)->isChecked());
    EXPECT_TRUE(yellow(box(0)));
    type(0, QStringLiteral("120"));
    EXPECT_TRUE(mark(0)->isChecked());
    mark(0)->click();
    EXPECT_FALSE(mark(0)->isChecked());
    EXPECT_EQ(box(0)->text(), QStringLiteral("120"));
    EXPECT_FALSE(yellow(box(0)));
    // Återställ drops the edits.
    type(4, QStringLiteral("0,05"));
    window->findChild<QPushButton*>(QStringLiteral("Refersh"))->click();
    EXPECT_FALSE(mark(4)->isChecked());
    EXPECT_EQ(box(47)->text(), QStringLiteral("800"));
}

TEST_F(GeometryValues, OkTakesEveryValueAndItsMark)
{
    type(8, QStringLiteral("0,25"));     // south wall U-value, comma as decimal sign
    type(112, QStringLiteral("18"));     // warm switch temperature (the stop temperature) of the east windows
    mark(47)->click();                   // the volume back to the computed one
    window->findChild<QPushButton*>(QStringLiteral("Acnolige"))->click();
    EXPECT_EQ(window->result(), int(QDialog::Accepted));
    EXPECT_FLOAT_EQ(rev.Fasade(1).WallUval, 0.25f);
    EXPECT_EQ(rev.RevideratData(8), 1);
    EXPECT_FLOAT_EQ(rev.WindowOutshadeP(2, 5), 18);
    EXPECT_EQ(rev.RevideratData(112), 1);
    EXPECT_FLOAT_EQ(rev.Volume, 700);
    EXPECT_EQ(rev.RevideratData(47), 0);
    EXPECT_FLOAT_EQ(rev.Fasade(1).WallArea, 120);
}

// Any finite value is taken in any slot: a volume of 5 000 000 000 m³, a facade of 2 000 000 000 m² and a
// ground temperature of -3e9 °C are beyond what buildings have, but no impossible number.
TEST_F(GeometryValues, AnyFiniteValueIsTakenInAnySlot)
{
    type(47, QStringLiteral("5000000000"));
    type(0, QStringLiteral("2000000000"));
    type(53, QStringLiteral("-3000000000"));
    window->findChild<QPushButton*>(QStringLiteral("Acnolige"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(window->result(), int(QDialog::Accepted));
    EXPECT_FLOAT_EQ(rev.Volume, 5e9f);
    EXPECT_FLOAT_EQ(rev.Fasade(1).WallArea, 2e9f);
    EXPECT_FLOAT_EQ(rev.BaseTemp, -3e9f);
    for (int slot : {47, 0, 53})
        EXPECT_EQ(rev.RevideratData(slot), 1) << slot;
}

TEST_F(GeometryValues, ABadValueIsRefusedNamingItsFieldAndNothingIsStored)
{
    for (const char* bad : {"abc", "", "1e40", "1e400", "NaN", "-1e40"}) {
        prompt.clear();
        type(51, QString::fromLatin1(bad));
        window->findChild<QPushButton*>(QStringLiteral("Acnolige"))->click();
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().first().contains(swedish.texts().Strings(3993))) << bad;
        EXPECT_FLOAT_EQ(rev.Volume, 800);
        EXPECT_EQ(rev.RevideratData(51), 0);
    }
}

TEST_F(GeometryValues, CancelAndTheTitleBarEndTheWaitAndKeepTheRevisions)
{
    type(0, QStringLiteral("150"));
    window->open();
    window->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(window->result(), int(QDialog::Rejected));
    window->setResult(-1);
    window->open();
    window->close();
    // The caller's exec ends with Rejected, as for Cancel.
    EXPECT_EQ(window->result(), int(QDialog::Rejected));
    EXPECT_FLOAT_EQ(rev.Fasade(1).WallArea, 120);
    EXPECT_FLOAT_EQ(rev.Volume, 800);
    EXPECT_EQ(rev.RevideratData(0), 0);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// Two intervals, 0 to 3 m and 3 to 6 m, the upper one smaller, on a plot of 100 x 62 m.
AccknowDrawing twoLevels()
{
    AccknowDrawing d;
    d.heights = {0, 3, 6};
    d.sections.resize(3);
    d.sections[1] = {{10, 10, 30, 10}, {30, 10, 30, 20}, {30, 20, 10, 20}, {10, 20, 10, 10}};
    d.sections[2] = {{10, 10, 20, 10}, {20, 10, 20, 20}, {20, 20, 10, 20}, {10, 20, 10, 10}};
    d.topView = d.sections[1];
    d.lotWidth = 100;
    d.lotLength = 62;
    return d;
}

TEST_F(GeometryValues, HeightIntervalsFromTheTopDownAndTheLowestShownFirst)
{
    window->SetData(twoLevels());
    auto* list = window->findChild<QListWidget*>(QStringLiteral("Intervalllist"));
    ASSERT_EQ(list->count(), 2);
    const QString from = swedish.texts().Strings(4007), to = swedish.texts().Strings(4008);
    EXPECT_EQ(list->item(0)->text(), from + QStringLiteral(" 3 ") + to + QStringLiteral(" 6 m"));
    EXPECT_EQ(list->item(1)->text(), from + QStringLiteral(" 0 ") + to + QStringLiteral(" 3 m"));
    EXPECT_EQ(window->shownLevel(), 1);
    list->setCurrentRow(0);
    EXPECT_EQ(window->shownLevel(), 2);
    testing::SaveScreenshot(*window, QStringLiteral("accknow_levels"));
    // Without intervals nothing is listed or shown.
    window->SetData({});
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(window->shownLevel(), 0);
}

}  // namespace
}  // namespace kr7
