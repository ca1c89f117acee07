#include "input/construction/kon_wall.h"

#include "core/testing/locale_numbers.h"
#include "input/construction/part_window_fixture.h"
#include "model/project/construction_working_copy.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QLabel>
#include <QRadioButton>

namespace kr7 {
namespace {

using Walls = testing::PartWindow;
const QString Ok = QStringLiteral("Ok");

TEST_F(Walls, OpenFromTheFacadeButtonAndOkStoresIntoTheCopyThenTheProject)
{
    QDialog* walls = open("FASADER", "Kon_wall");
    ASSERT_NE(walls, nullptr);
    type(walls, QStringLiteral("v0_2"), QStringLiteral("0,35"));
    click(walls, Ok);
    EXPECT_FALSE(walls->isVisible());
    for (int f = 0; f <= 3; ++f)
        EXPECT_EQ(copy().edit.Kr_WallEdit(f, 2), 0.35f) << f;
    EXPECT_EQ(project.building.Kr_Wall(0, 2), 0.2f);
    // The walls changed: they no longer have the standard values.
    EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("Defval_fas"))->isChecked());
    // The heat-loss line follows at once: 4 x 90 m² of wall at 0.35, 4 x 10 m² of window at 1.2 and
    // 200 m² of roof at 0.15 make 126 + 48 + 30 = 204 W/°C.
    const QString ua = window->findChild<QLabel*>(QStringLiteral("ua_text_0"))->text();
    EXPECT_TRUE(ua.endsWith(QStringLiteral(" 204 ") + text(8556))) << ua.toStdString();
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(origin, QStringLiteral("Byggnadskonstruktion Fasader"));
    EXPECT_EQ(project.building.Kr_Wall(3, 2), 0.35f);
    EXPECT_EQ(project.kr.Pl_stdkomp(0), 0);
}

// The change of a row to one value for all facades, once the user said yes to it, waits one tick of the
// window's timer, in which the window's waiting work runs; the row is then one value for all, as OK stores.
TEST_F(Walls, TheChangeToOneValueWaitsOneTickOfTheTimerLettingWaitingWorkRun)
{
    copy().Bl_WallEdit(2) = 2;
    QDialog* walls = open("FASADER", "Kon_wall");
    ASSERT_NE(walls, nullptr);
    auto* w = dynamic_cast<Kon_wall*>(walls);
    ASSERT_NE(w, nullptr);
    auto* timer = walls->findChild<QTimer*>(QStringLiteral("Timer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    bool waitingWorkRan = false;
    QTimer::singleShot(0, [&waitingWorkRan] { waitingWorkRan = true; });
    prompt.answer(Answer::Yes);
    walls->findChild<QRadioButton*>(QStringLiteral("a_val_1_2"))->click();
    EXPECT_TRUE(waitingWorkRan);
    EXPECT_TRUE(w->ticked());
    EXPECT_FALSE(timer->isActive());
    click(walls, Ok);
    EXPECT_FALSE(walls->isVisible());
    EXPECT_EQ(copy().Bl_WallEdit(2), 1);
}

// A row stored with one value per pair shows the south and east values in its pair boxes; the facade
// boxes hold what is stored, so an OK with nothing typed keeps a north or west value of its own.
TEST_F(Walls, AnUntouchedOkKeepsFacadesThatDifferFromTheirPairsValue)
{
    for (int f = 0; f <= 3; ++f)
        copy().edit.Kr_WallEdit(f, 2) = 0.2f + 0.05f * float(f);  // S 0.2, E 0.25, W 0.3, N 0.35 W/m²K
    copy().Bl_WallEdit(2) = 2;
    QDialog* walls = open("FASADER", "Kon_wall");
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(in(walls, QStringLiteral("vns0_2"))->text(), kr7::testing::InLocale("0.2"));
    EXPECT_EQ(in(walls, QStringLiteral("vov0_2"))->text(), kr7::testing::InLocale("0.25"));
    click(walls, Ok);
    EXPECT_FALSE(walls->isVisible());
    for (int f = 0; f <= 3; ++f)
        EXPECT_FLOAT_EQ(copy().edit.Kr_WallEdit(f, 2), 0.2f + 0.05f * float(f)) << f;
    EXPECT_EQ(copy().Bl_WallEdit(2), 2);
    // A value typed into a pair box still goes into both of its facades.
    walls = open("FASADER", "Kon_wall");
    ASSERT_NE(walls, nullptr);
    type(walls, QStringLiteral("vov0_2"), QStringLiteral("0,4"));
    click(walls, Ok);
    EXPECT_FLOAT_EQ(copy().edit.Kr_WallEdit(0, 2), 0.2f);
    EXPECT_FLOAT_EQ(copy().edit.Kr_WallEdit(1, 2), 0.4f);
    EXPECT_FLOAT_EQ(copy().edit.Kr_WallEdit(2, 2), 0.4f);
    EXPECT_FLOAT_EQ(copy().edit.Kr_WallEdit(3, 2), 0.35f);
}

TEST_F(Walls, CancelAndTheTitleBarsCloseLeaveTheCopyAsItWas)
{
    for (const bool titleBar : {false, true}) {
        QDialog* walls = open("FASADER", "Kon_wall");
        ASSERT_NE(walls, nullptr);
        type(walls, QStringLiteral("v0_0"), QStringLiteral("150"));
        if (titleBar)
            walls->close();
        else
            click(walls, QStringLiteral("Command3D1"));
        QApplication::processEvents();
        EXPECT_EQ(copy().edit.Kr_WallEdit(1, 0), 100.0f);
    }
    okConstruction();
    EXPECT_EQ(stored, 0);
}

TEST_F(Walls, RefusedValuesLeaveTheCopyAsItWas)
{
    QDialog* walls = open("FASADER", "Kon_wall");
    ASSERT_NE(walls, nullptr);
    // Not a number: refused when the box is left, with the field named.
    type(walls, QStringLiteral("v0_2"), QStringLiteral("1e40"));
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(text(1934)));
    EXPECT_EQ(in(walls, QStringLiteral("v0_2"))->text(), kr7::testing::InLocale("0.2"));
    // A negative area: OK refuses and stores nothing, the special values neither.
    click(walls, QStringLiteral("spv"));
    type(walls, QStringLiteral("spv_v"), kr7::testing::InLocale("0.7"));
    type(walls, QStringLiteral("v0_0"), QStringLiteral("-1"));
    prompt.clear();
    click(walls, Ok);
    EXPECT_EQ(prompt.messages(), QStringList{text(1978) + QLatin1Char('\n') + text(1979)});
    EXPECT_TRUE(walls->isVisible());
    EXPECT_EQ(copy().edit.Kr_WallEdit(0, 0), 100.0f);
    EXPECT_EQ(copy().Kr_WallalfaEdit, 0.0f);
    // A negative U-value is accepted.
    type(walls, QStringLiteral("v0_0"), QStringLiteral("100"));
    type(walls, QStringLiteral("v0_2"), kr7::testing::InLocale("-0.1"));
    click(walls, Ok);
    EXPECT_EQ(copy().edit.Kr_WallEdit(2, 2), -0.1f);
    EXPECT_EQ(copy().Kr_WallalfaEdit, 0.7f);
}

TEST_F(Walls, AWallSmallerThanItsWindowsIsStoredOnlyAfterAYes)
{
    QDialog* walls = open("FASADER", "Kon_wall");
    ASSERT_NE(walls, nullptr);
    type(walls, QStringLiteral("v0_0"), QStringLiteral("8"));
    prompt.answer(Answer::No);
    click(walls, Ok);
    EXPECT_EQ(prompt.messages(), QStringList{text(1983)});
    // Asked in the program's own question box, with its yes and "no (go back)" buttons.
    EXPECT_EQ(prompt.shown().back().choices, (QStringList{text(2069), text(2068)}));
    EXPECT_TRUE(walls->isVisible());
    EXPECT_EQ(copy().edit.Kr_WallEdit(0, 0), 100.0f);
    prompt.answer(Answer::Yes);
    click(walls, Ok);
    EXPECT_FALSE(walls->isVisible());
    EXPECT_EQ(copy().edit.Kr_WallEdit(0, 0), 8.0f);
}

TEST_F(Walls, TheHeavinessClassSetsTheFactorsOfAllFacades)
{
    project.kr.Pl_NoSimp = 0;
    project.kr.Pv_SimpVal = 2;
    window->Show();
    QDialog* walls = open("FASADER", "Kon_wall");
    ASSERT_NE(walls, nullptr);
    EXPECT_TRUE(in<QRadioButton>(walls, QStringLiteral("heavyness_2"))->isChecked());
    EXPECT_TRUE(in<QWidget>(walls, QStringLiteral("simp_heavy"))->isVisible());
    EXPECT_FALSE(in<QWidget>(walls, QStringLiteral("Panel1_1"))->isVisible());
    click(walls, QStringLiteral("heavyness_0"));
    // Ticking "Ange värde" shows the factors in the stored mode of their row.
    click(walls, QStringLiteral("Nonsimp"));
    EXPECT_TRUE(in<QWidget>(walls, QStringLiteral("Panel1_1"))->isVisible());
    EXPECT_EQ(in(walls, QStringLiteral("vn0_1"))->text(), kr7::testing::InLocale("0.05"));
    click(walls, QStringLiteral("Nonsimp"));
    click(walls, Ok);
    EXPECT_EQ(copy().edit.Kr_WallEdit(3, 1), 0.05f);
    EXPECT_EQ(copy().Pl_NoSimpEdit, 0);
    EXPECT_EQ(copy().Pv_SimpValEdit, 0);
}

// The heat loss and the mean heaviness after OK, by hand: 4 x 90 m² of wall at 0.2 W/m²K and factor
// 0.02, 4 x 10 m² of window at 1.2 W/m²K, 200 m² of roof at 0.15 W/m²K and factor 0: 72 + 48 + 30 =
// 150 W/°C, and (4 x 90 x 0.02 + 200 x 0) / (360 + 200) = 0.01286, cut to 0.012. Walls that are all
// window, with no roof, have no opaque area to weigh the heaviness by: OK stores them, with 0.
TEST_F(Walls, TheHeatLossAndMeanHeavinessFollowOkAlsoForWallsOfOnlyWindows)
{
    const struct {
        float wall, roof;
        const char* ua;
        const char* heaviness;
    } cases[] = {{100, 200, " 150 ", " 0.012 "}, {10, 0, " 48 ", " 0 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wall);
        window->Show();
        copy().edit.Kr_RoofEdit(0) = c.roof;
        QDialog* walls = open("FASADER", "Kon_wall");
        ASSERT_NE(walls, nullptr);
        type(walls, QStringLiteral("v0_0"), QString::number(c.wall));
        click(walls, Ok);
        ASSERT_FALSE(walls->isVisible()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(copy().edit.Kr_WallEdit(2, 0), c.wall);
        const QString ua = window->findChild<QLabel*>(QStringLiteral("ua_text_0"))->text();
        const QString heaviness = window->findChild<QLabel*>(QStringLiteral("ua_text_1"))->text();
        EXPECT_TRUE(ua.contains(QString::fromLatin1(c.ua))) << ua.toStdString();
        EXPECT_TRUE(heaviness.contains(kr7::testing::InLocale(c.heaviness))) << heaviness.toStdString();
        window->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    }
}

TEST_F(Walls, TheSpecialValueButtonStepsThroughTheThreeValues)
{
    QDialog* walls = open("FASADER", "Kon_wall");
    ASSERT_NE(walls, nullptr);
    auto* spv = in<QPushButton>(walls, QStringLiteral("spv"));
    auto* box = in(walls, QStringLiteral("spv_v"));
    EXPECT_FALSE(box->isVisible());
    const int captions[] = {1165, 1166, 1167, 1971};
    for (int step = 0; step < 4; ++step) {
        spv->click();
        EXPECT_EQ(spv->text(), text(captions[step])) << step;
        EXPECT_EQ(box->isVisible(), step < 3) << step;
        if (step == 1)
            type(walls, QStringLiteral("spv_v"), QStringLiteral("0,25"));
    }
    click(walls, Ok);
    EXPECT_EQ(copy().Kr_WalldeepEdit, 0.25f);
}

TEST_F(Walls, ShowsOneLanguageAndFitsASmallScreen)
{
    showsOneLanguage(
        QStringLiteral("kon_wall"), 1927,
        [this](const Texts& texts) { return std::make_unique<Kon_wall>(copy(), prompt, texts, KonWallHooks{}); },
        [](QWidget& w) {
            for (const char* name : {"a_val_4_0", "a_val_4_1", "a_val_4_2"})
                w.findChild<QRadioButton*>(QString::fromLatin1(name))->click();
        });
}

}  // namespace
}  // namespace kr7
