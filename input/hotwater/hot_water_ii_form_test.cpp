#include "input/hotwater/hot_water_ii_form.h"

#include "input/hotwater/hot_water_picture.h"

#include "model/hotwater/hot_water_project.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::MapTexts;
using testing::ScriptedPrompt;

struct Fixture {
    HotWaterProjectData project;
    HotWaterEnvironment env;
    MapTexts texts;
    ScriptedPrompt prompt;
    std::int16_t climateSplit = 0, useSplit = 0, twoDays = 0;
    int calculations = 0, systemCopies = 0, scheduleCopies = 0, simpleOpened = 0;
    QString cause;

    Fixture()
    {
        env.locale = QLocale::c();
        float cum = 0;
        for (int n = -100; n <= 100; ++n) {
            const float hours = n >= -40 && n <= 59 ? 87.6f : 0.0f;
            cum += hours / 87.6f;
            for (int d = 0; d <= 2; ++d) {
                env.TempClassHours(d, n) = d == 0 ? hours : d == 1 ? hours * 10 / 24 : hours * 14 / 24;
                env.ClimateClassShare(d, n) = hours / 87.6f;
                env.ClimateCumulativeShare(d, n) = cum;
            }
            for (int t = 1; t <= 2; ++t)
                for (int q = 0; q <= 4; ++q)
                    env.IndoorTempByClass(t, q, n) = 21;
        }
    }
    std::unique_ptr<HotWater_II_Form> open()
    {
        DetailedHotWaterHooks hooks;
        hooks.calculate = [this] { ++calculations; };
        hooks.setCalcCause = [this](const QString& c) { cause = c; };
        hooks.ClimateWorkdayHolidaySplit = &climateSplit;
        hooks.UseWorkdayWeekendSplit = &useSplit;
        hooks.TwoDayTypeCalc = &twoDays;
        hooks.CopySystemWorkdayToHoliday = [this] { ++systemCopies; };
        hooks.CopySchedulesWorkdayToHoliday = [this] { ++scheduleCopies; };
        hooks.openSimpleWindow = [this] { ++simpleOpened; };
        auto w = std::make_unique<HotWater_II_Form>(project.view(), env, texts, prompt, hooks);
        w->setProperty("noModalTables", true);
        return w;
    }
};

template <typename T>
T* get(QWidget& w, const QString& name)
{
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

TEST(DetailedHotWaterWindow, StandardModeOpensWithStandardValuesWithoutAQuestion)
{
    Fixture f;
    f.project.ProjectHotWater.HeatBalance_i = 7;
    f.project.ProjectHotWater.ColdWaterTempSummer = 12;
    auto w = f.open();
    EXPECT_TRUE(f.prompt.messages().isEmpty());
    EXPECT_TRUE(w->Loaded());
    const HotWater_Class& m = w->workingCopy();
    EXPECT_EQ(m.ColdWaterTempSummer, 8.0f);
    EXPECT_EQ(m.ColdWaterTempWinter, 8.0f);
    EXPECT_EQ(m.HeatBalance_i, 0.0f);
    EXPECT_EQ(m.Ackumlatorberäkning, 1);
    EXPECT_EQ(m.MaxFlowAuto, 1);
    EXPECT_TRUE(get<QWidget>(*w, "HeatBalance_0")->isHidden());
    EXPECT_FALSE(get<QLabel>(*w, "HeatBalanceRes")->text().isEmpty());
    // The project's own model is untouched until OK.
    EXPECT_EQ(f.project.ProjectHotWater.HeatBalance_i, 7.0f);
}

TEST(DetailedHotWaterWindow, LeavingDetailedModeAsksFirst)
{
    Fixture f;
    f.project.ProjectHotWater.DetaledInputs = 1;
    f.project.ProjectHotWater.HeatBalance_i = 7;
    auto w = f.open();
    EXPECT_EQ(w->workingCopy().HeatBalance_i, 7.0f);
    auto* box = get<QCheckBox>(*w, "DetaledInputs");
    f.prompt.answer(Answer::No);
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(w->workingCopy().DetaledInputs, 1);
    EXPECT_EQ(w->workingCopy().HeatBalance_i, 7.0f);
    EXPECT_EQ(f.prompt.shown().back().title, "Vill du fortsätta?");
    f.prompt.answer(Answer::Yes);
    box->click();
    EXPECT_EQ(w->workingCopy().DetaledInputs, 0);
    EXPECT_EQ(w->workingCopy().HeatBalance_i, 0.0f);
    EXPECT_EQ(f.prompt.messages().back(), "Nu ändras detaljerade värden(röd text) till standardvärden");
}

TEST(DetailedHotWaterWindow, InputsWriteTheWorkingCopy)
{
    Fixture f;
    f.project.ProjectHotWater.DetaledInputs = 1;
    auto w = f.open();
    get<QLineEdit>(*w, "HotWatertemp")->setText("12,5");
    EXPECT_EQ(w->workingCopy().HotWatertemp, 12.5f);
    get<QLineEdit>(*w, "HotWatertemp")->setText("abc");
    EXPECT_EQ(w->workingCopy().HotWatertemp, 0.0f);
    get<QLineEdit>(*w, "ColdWatertemp_0")->setText("9");
    EXPECT_EQ(w->workingCopy().ColdWaterTempSummer, 9.0f);
    EXPECT_EQ(w->workingCopy().ColdWaterTempWinter, 9.0f);
    get<QCheckBox>(*w, "DistributionOverTimeAuto_1")->click();  // summer/winter typed
    get<QLineEdit>(*w, "DistributionOverTime_0")->setText("30");
    EXPECT_EQ(get<QLabel>(*w, "DistributionOverTimeCaption_0")->text(), "70");
    EXPECT_EQ(w->workingCopy().PartSummerTime, 30.0f);
    get<QLineEdit>(*w, "DurationOfMaxflow")->setText("2.5");
    EXPECT_EQ(w->workingCopy().DurationOfMaxflow, 2);
    get<QLineEdit>(*w, "DurationOfMaxflow")->setText("3.5");
    EXPECT_EQ(w->workingCopy().DurationOfMaxflow, 4);
    get<QLineEdit>(*w, "DurationOfMaxflow")->setText("99999");
    EXPECT_EQ(w->workingCopy().DurationOfMaxflow, 4);
}

TEST(DetailedHotWaterWindow, TankProposalAndEvenSplitBoxes)
{
    Fixture f;
    f.project.ProjectHotWater.DetaledInputs = 1;
    f.project.ProjectHotWater.VolumeAuto = 0;
    auto w = f.open();
    auto* autoVolume = get<QCheckBox>(*w, "VolumeOfAcumulatorAuto");
    EXPECT_FALSE(autoVolume->isChecked());
    get<QComboBox>(*w, "ConsumeSort")->setCurrentIndex(2);  // kWh a year
    get<QLineEdit>(*w, "Consume")->setText("6000");
    autoVolume->click();
    EXPECT_EQ(w->workingCopy().Volume, 1000.0f);
    EXPECT_EQ(w->workingCopy().VolumeAuto, 1.0f);
    autoVolume->click();
    get<QLineEdit>(*w, "Consume")->setText("100");
    autoVolume->click();
    EXPECT_EQ(w->workingCopy().Volume, 300.0f);
    auto* lika = get<QCheckBox>(*w, "DistributionOverTimeAuto_1");
    if (!lika->isChecked())
        lika->click();
    EXPECT_TRUE(get<QLineEdit>(*w, "DistributionOverTime_0")->isHidden());
    lika->click();
    EXPECT_FALSE(get<QLineEdit>(*w, "DistributionOverTime_0")->isHidden());
    EXPECT_EQ(w->workingCopy().PartSummerTimeAuto, 0);
}

TEST(DetailedHotWaterWindow, OkWithAWeekendShareSplitsTheDayTypesOnce)
{
    Fixture f;
    auto w = f.open();
    get<QCheckBox>(*w, "DistributionOverTimeAuto_2")->click();
    get<QLineEdit>(*w, "DistributionOverTime_1")->setText("20");
    get<QPushButton>(*w, "Ok")->click();
    EXPECT_EQ(f.project.HotWaterWeekendSplit, 1);
    EXPECT_EQ(f.twoDays, -1);
    EXPECT_EQ(f.systemCopies, 1);
    EXPECT_EQ(f.scheduleCopies, 1);
    EXPECT_EQ(f.project.ProjectHotWater.Menu, 1);
    EXPECT_EQ(f.project.ProjectHotWater.PartWeekendTime, 20.0f);
    EXPECT_EQ(f.calculations, 1);
    EXPECT_EQ(f.cause, "Varmvatten II");
}

TEST(DetailedHotWaterWindow, OkWithAnEvenWeekKeepsOneDayType)
{
    Fixture f;
    f.climateSplit = 1;
    f.twoDays = -1;
    auto w = f.open();
    get<QPushButton>(*w, "Ok")->click();
    EXPECT_EQ(f.project.HotWaterWeekendSplit, 0);
    EXPECT_NEAR(f.project.ProjectHotWater.PartWeekendTime, 200.0f / 7, 1e-4);
    EXPECT_EQ(f.systemCopies, 0);
    EXPECT_EQ(f.twoDays, -1);
}

TEST(DetailedHotWaterWindow, CancelAndTheYearSplitPanel)
{
    Fixture f;
    auto w = f.open();
    get<QPushButton>(*w, "Define")->click();
    get<QLineEdit>(*w, "TempDef_1")->setText("5");
    get<QLineEdit>(*w, "TempDef_0")->setText("10");
    EXPECT_TRUE(!get<QLabel>(*w, "ErrorPic")->isHidden());
    get<QPushButton>(*w, "SetYearParts_OkCancel_1")->click();
    EXPECT_EQ(w->workingCopy().SommerTemp, 14.0f);
    EXPECT_EQ(w->workingCopy().WinterTemp, 0.0f);
    get<QLineEdit>(*w, "HotWatertemp")->setText("45");
    get<QPushButton>(*w, "Cancel")->click();
    EXPECT_EQ(f.project.ProjectHotWater.HotWatertemp, 60.0f);
    EXPECT_EQ(f.calculations, 0);
}

TEST(DetailedHotWaterWindow, HelpPanelFlow)
{
    Fixture f;
    auto w = f.open();
    get<QPushButton>(*w, "Help1Command")->click();
    get<QLineEdit>(*w, "Help1_AntLäg")->setText("15");
    EXPECT_EQ(get<QLabel>(*w, "Help1_Tips")->text(), "För 15 är dimensionerande flöde 21 l/minut");
    get<QLineEdit>(*w, "Help1_AntLäg")->setText("0");
    EXPECT_EQ(get<QLabel>(*w, "Help1_Tips")->text(), "Skriv in antal lägenheter! Minst 1");
}

TEST(DetailedHotWaterWindow, SwitchToTheSimpleWindow)
{
    Fixture f;
    auto w = f.open();
    get<QLineEdit>(*w, "HotWatertemp")->setText("50");
    f.prompt.answer(Answer::Yes);
    get<QPushButton>(*w, "Menu")->click();
    EXPECT_EQ(f.project.ProjectHotWater.HotWatertemp, 50.0f);
    EXPECT_EQ(f.simpleOpened, 1);
    EXPECT_EQ(f.calculations, 0);
}

}  // namespace
}  // namespace kr7
