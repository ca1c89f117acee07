#include "input/heatproduction/heat_pump_test_window.h"

#include "model/heatproduction/production_unit.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QDir>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::MapTexts;
using testing::ScriptedPrompt;

// Saves a picture of the window when KR7_SCREENSHOTS names a folder.
void screenshot(QWidget& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS");
    if (!folder.isEmpty())
        w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// A heat pump with a COP of 3 at every temperature and a heating factor of 3 on its compressor.
struct Window : ::testing::Test {
    PrimärEnergiUnits unit;
    MapTexts texts{{9120, "För liten pump"}, {9141, "Avbrutet: %1"}};
    ScriptedPrompt prompt;
    std::unique_ptr<HeatPumpTest> w;

    Window()
    {
        unit.COPBrineLowHeatCircLow = unit.COPBrineHighHeatCircLow = 3;
        unit.COPBrineLowHeatCircHigh = unit.COPBrineHighHeatCircHigh = 3;
        unit.HeatCircLow = 30;
        unit.HeatCircHigh = 60;
        unit.LimitedPowerTypeData = 3;
        w = std::make_unique<HeatPumpTest>(unit, texts, prompt);
        PrimärEnergiUnits& test = w->TestUnit();
        test.StorageTankVolume(-1) = 0;
        for (int u = 1; u <= 3; ++u)
            test.StorageTankVolume(u) = 100;
        test.DeTemp = 5;
        test.DeadTime = 30;
        test.LimitedPowerTypeData = 3;
        w->setCompressorPower(2);
        for (int k = 0; k < 6; ++k)
            w->setColumn(k, {0.0f, k % 3 == 2 ? 55.0f : 45.0f, 5.0f});
        w->resize(1100, 800);
        w->show();
    }
    template <typename T>
    T* find(const QString& name) const
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QLineEdit* box(int i) const { return find<QLineEdit>(QStringLiteral("Energyneed_%1").arg(i)); }
};

TEST_F(Window, TickedColumnsShowTheirBoxes)
{
    for (int i = 0; i < 54; ++i)
        EXPECT_TRUE(box(i)->isHidden()) << i;
    find<QCheckBox>(QStringLiteral("Draw_0"))->setChecked(true);
    for (int i : {0, 1, 2, 18, 24, 30, 36, 42, 48})
        EXPECT_FALSE(box(i)->isHidden()) << i;
    EXPECT_TRUE(box(3)->isHidden());
    EXPECT_EQ(box(3)->text(), QStringLiteral("5"));
}

TEST_F(Window, RunChecksTheTickedColumnsAndDrawsTheirCurves)
{
    find<QCheckBox>(QStringLiteral("Draw_0"))->setChecked(true);
    find<QCheckBox>(QStringLiteral("Draw_5"))->setChecked(true);
    w->RunCycleTest(true);
    bool ok = false;
    EXPECT_NEAR(QLocale().toDouble(box(0)->text(), &ok), 45.0, 2.5);
    EXPECT_TRUE(ok) << box(0)->text().toStdString();
    EXPECT_NE(box(7)->text(), QStringLiteral("5"));
    // Unticked columns are left as they were.
    EXPECT_EQ(box(3)->text(), QStringLiteral("5"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    screenshot(*w, QStringLiteral("heat_pump_test_run"));
    // The day radiators' curve is red, drawn an hour into the day at the circuit's temperature band.
    const PictureBox* graf = find<PictureBox>(QStringLiteral("Graf"));
    bool red = false;
    for (double y = 40; y <= 50 && !red; y += 0.25)
        red = graf->Point(0.5, y) == 0x0000FF;
    EXPECT_TRUE(red);
    // The copy was tested, not the unit the window was opened for.
    EXPECT_FLOAT_EQ(unit.IntegradPower, 0.0f);
    EXPECT_EQ(unit.mPicW, nullptr);
}

TEST_F(Window, StopButtonClearsRunning)
{
    EXPECT_EQ(w->Running(), 1);
    find<QPushButton>(QStringLiteral("Stopp"))->click();
    EXPECT_EQ(w->Running(), 0);
    w->RunCycleTest(false);
    EXPECT_EQ(w->Running(), 1);
}

TEST_F(Window, TooSmallPumpIsToldOnce)
{
    w->setCompressorPower(0.5f);
    w->TestUnit().LimitedPowerTypeData = 20;
    find<QCheckBox>(QStringLiteral("Draw_0"))->setChecked(true);
    w->RunCycleTest(true);
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("För liten pump")});
}

TEST_F(Window, ErrorOfTheCheckIsShownAndEndsTheRun)
{
    w->TestUnit().StorageTankVolume(-1) = -3;
    w->TestUnit().DtSet(-2) = 5;
    find<QCheckBox>(QStringLiteral("Draw_0"))->setChecked(true);
    // A division by a zero volume.
    w->TestUnit().StorageTankVolume(-3) = 0;
    w->RunCycleTest(true);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().startsWith(QStringLiteral("Avbrutet: ")));
}

TEST_F(Window, TheTemperatureGivesTheClassAndATemperatureWithoutOneIsRefused)
{
    std::vector<std::pair<int, int>> asked;
    w->setOutdoorTemperatures([&asked](int dayPart, int tempClass) {
        asked.emplace_back(dayPart, tempClass);
        return float(tempClass);
    });
    QLineEdit* temp = find<QLineEdit>(QStringLiteral("Temp"));
    const struct {
        const char* text;
        int tempClass;
    } cases[] = {{"2.25", 4}, {"2,75", 6}, {"-3.3", -7}, {"50", 100}, {"-50", -100}};
    for (const auto& c : cases) {
        asked.clear();
        temp->setText(QString::fromLatin1(c.text));
        emit temp->editingFinished();
        EXPECT_EQ(w->TempClass(), c.tempClass) << c.text;
        ASSERT_EQ(asked.size(), 6u) << c.text;
        EXPECT_EQ(asked.front(), std::make_pair(1, c.tempClass)) << c.text;
        EXPECT_EQ(asked.back(), std::make_pair(2, c.tempClass)) << c.text;
    }
    // A temperature the climate classes do not reach keeps the class in force.
    for (const char* bad : {"50.5", "-60", "1e40", "abc"}) {
        prompt.clear();
        temp->setText(QString::fromLatin1(bad));
        emit temp->editingFinished();
        EXPECT_EQ(prompt.messages().size(), 1u) << bad;
        EXPECT_EQ(w->TempClass(), -100) << bad;
        EXPECT_EQ(temp->text(), QStringLiteral("-50")) << bad;
    }
}

TEST_F(Window, CalcTakesTheBoxesAndDoesNotStartAgainWhileItRuns)
{
    find<QCheckBox>(QStringLiteral("Draw_0"))->setChecked(true);
    QLineEdit* dead = find<QLineEdit>(QStringLiteral("DeadTime"));
    dead->setText(QStringLiteral("45"));
    emit dead->editingFinished();
    QPushButton* calc = find<QPushButton>(QStringLiteral("Calc"));
    bool enabledWhileRunning = true;
    int nestedDraws = -1;
    // Pressed again while the first column runs: the button is off and a call starts nothing.
    QTimer::singleShot(0, w.get(), [&] {
        enabledWhileRunning = calc->isEnabled();
        w->TestUnit().DeadTime = 1;
        w->Calc_Click();
        nestedDraws = w->TestUnit().DeadTime == 1 ? 0 : 1;
    });
    calc->click();
    EXPECT_FALSE(enabledWhileRunning);
    EXPECT_EQ(nestedDraws, 0);
    EXPECT_TRUE(calc->isEnabled());
    EXPECT_NE(box(0)->text(), QStringLiteral("5"));
    calc->click();
    EXPECT_EQ(w->TestUnit().DeadTime, 45.0f);
}

// Every visible text comes from the chosen language, and the window fits a small screen.
TEST(HeatPumpTestLanguage, EveryTextFromTheChosenLanguage)
{
    PrimärEnergiUnits unit;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        ScriptedPrompt prompt;
        HeatPumpTest window(unit, language.texts(), prompt);
        for (int k = 0; k < 6; ++k)
            window.findChild<QCheckBox*>(QStringLiteral("Draw_%1").arg(k))->setChecked(true);
        window.show();
        QApplication::processEvents();
        const QStringList unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << "\n" << unbound.join(u'\n').toStdString();
        EXPECT_EQ(window.windowTitle(), language.texts().Strings(9122));
        EXPECT_LE(window.width(), 1366) << file;
        EXPECT_LE(window.height(), 768 - 60) << file;
        testing::SaveScreenshot(window, QStringLiteral("HeatPumpTest_") + QString::fromLatin1(file).left(2));
    }
}

}  // namespace
}  // namespace kr7
