#include "input/hotwater/hot_water_ii_form.h"

#include "core/testing/locale_numbers.h"
#include "input/hotwater/hot_water_picture.h"

#include "model/hotwater/hot_water_project.h"

#include "results/views/show_hotwaterenergy.h"

#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

struct Fixture {
    HotWaterProjectData project;
    HotWaterEnvironment env;
    // The shipped Swedish texts, so the sentences the window and its calculation put together are
    // checked as the user reads them.
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    const Texts& texts = swedish.texts();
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

// The window's captions in the shipped Swedish file are its own, word for word; a command word the
// window does not know is named in a message and changes nothing.
TEST(DetailedHotWaterWindow, TheSwedishCaptionsAreTheWindowsOwn)
{
    Fixture f;
    f.project.ProjectHotWater.DetaledInputs = 1;
    auto w = f.open();
    auto caption = [&](const char* name) -> QString {
        QWidget* c = w->findChild<QWidget*>(QString::fromUtf8(name));
        if (auto* l = qobject_cast<QLabel*>(c))
            return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            return b->text();
        return QStringLiteral("<%1 missing>").arg(QString::fromUtf8(name));
    };
    const std::pair<const char*, const char*> expected[] = {
        {"HotWatertempLabel", "Varmvatten temperatur"},
        {"ColdWatertempLabel_0", "Kallvatten temperatur"},
        {"ShowCop", "Visa detajerat resultat"},
        {"MaxFlowDescription", "Dimensionerade maxflöde"},
        {"UA_OfAcumulatorDescription_0", "Ackumulatorns UA värde"},
        {"HeatBalanceText_3", "Effekt på vvcutrustning med konternuerlig drift"},
        {"HeatBalanceText_4", "andel som värmer vattnet"},
        {"DistributionOverTimeDiscription_0", "Varmvatten fördelning över dagen"},
        {"DistributionOverTimeDiscription_1", "Varmvatten fördelning över året"},
        {"DistributionOverTimeConsequence_0", "Fördeling i procent"},
        {"DistributionOverTimeConsequence_2", "Fördeling i procent*"},
        {"HeatBalanceSort_2", "[% ]"},
        {"HeatBalanceSort_3", "[W ]"},
        {"Label3", "Individuell tappvarmvattenmätning minskar tappvattenförbrukningen med ca 15 till 30% (8-11 m3/lägenhet)"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(caption(name), QString::fromUtf8(text)) << name;
    auto* kinds = get<QComboBox>(*w, "Dimensioneringstyp_1");
    EXPECT_EQ(kinds->itemText(3), QString::fromUtf8("24 timars ackumulator för typisk brukare"));
    EXPECT_EQ(kinds->itemText(4), QString::fromUtf8("Bestäm effekt efter  Ackumulatorstorlek och vattenuttag"));
    auto* header = get<QLabel>(*w, "HotWatertempLabel");
    w->DoCommandWhithOne(QStringLiteral("Blink"), header, 0);
    EXPECT_EQ(f.prompt.messages().back(), "Cant recognize command Blink");
    EXPECT_FALSE(header->isHidden());
}

// The window puts no limits on the values: any temperature, and any power, flow, volume and UA that is
// not negative, goes into the working copy as typed.
TEST(DetailedHotWaterWindow, AnyTemperatureAndAnySizeThatIsNotNegativeIsTaken)
{
    Fixture f;
    f.project.ProjectHotWater.DetaledInputs = 1;
    auto w = f.open();
    get<QLineEdit>(*w, "HotWatertemp")->setText(testing::TypedNumber(150));
    EXPECT_EQ(w->workingCopy().HotWatertemp, 150.0f);
    get<QLineEdit>(*w, "ColdWatertemp_0")->setText(testing::TypedNumber(-5));
    EXPECT_EQ(w->workingCopy().ColdWaterTempSummer, -5.0f);
    get<QLineEdit>(*w, "DimPower")->setText(testing::TypedNumber(2e6));
    EXPECT_EQ(w->workingCopy().DimEffekt, 2e6f);
    get<QLineEdit>(*w, "DimPower")->setText(testing::TypedNumber(-1));  // a negative power is no power
    EXPECT_EQ(w->workingCopy().DimEffekt, 2e6f);
    get<QLineEdit>(*w, "TempDef_0")->setText(testing::TypedNumber(150));
    EXPECT_TRUE(f.prompt.messages().isEmpty()) << f.prompt.messages().join(u'|').toStdString();
}

TEST(DetailedHotWaterWindow, InputsWriteTheWorkingCopy)
{
    Fixture f;
    f.project.ProjectHotWater.DetaledInputs = 1;
    auto w = f.open();
    get<QLineEdit>(*w, "HotWatertemp")->setText("12,5");
    EXPECT_EQ(w->workingCopy().HotWatertemp, 12.5f);
    get<QLineEdit>(*w, "HotWatertemp")->setText("abc");  // no number: the working copy keeps its value
    EXPECT_EQ(w->workingCopy().HotWatertemp, 12.5f);
    get<QLineEdit>(*w, "ColdWatertemp_0")->setText("9");
    EXPECT_EQ(w->workingCopy().ColdWaterTempSummer, 9.0f);
    EXPECT_EQ(w->workingCopy().ColdWaterTempWinter, 9.0f);
    get<QCheckBox>(*w, "DistributionOverTimeAuto_1")->click();  // summer/winter typed
    get<QLineEdit>(*w, "DistributionOverTime_0")->setText("30");
    EXPECT_EQ(get<QLabel>(*w, "DistributionOverTimeCaption_0")->text(), "70");
    EXPECT_EQ(w->workingCopy().PartSummerTime, 30.0f);
    get<QLineEdit>(*w, "DurationOfMaxflow")->setText(kr7::testing::InLocale("2.5"));
    EXPECT_EQ(w->workingCopy().DurationOfMaxflow, 2);
    get<QLineEdit>(*w, "DurationOfMaxflow")->setText(kr7::testing::InLocale("3.5"));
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

TEST(DetailedHotWaterWindow, HelpPanelRefusesAnApartmentCountItDoesNotTake)
{
    for (const char* bad : {"tolv", "-1e308"}) {
        Fixture f;
        auto w = f.open();
        w->show();  // a hidden field is never checked: only a user can leave it
        get<QPushButton>(*w, "Help1Command")->click();
        auto* count = get<QLineEdit>(*w, "Help1_AntLäg");
        count->setText("15");
        emit count->editingFinished();
        count->setText(QString::fromUtf8(bad));
        EXPECT_EQ(get<QLabel>(*w, "Help1_Tips")->text(), "Skriv in antal lägenheter! Minst 1") << bad;
        emit count->editingFinished();
        ASSERT_EQ(f.prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(f.prompt.messages().front().contains(QStringLiteral("\"Antal lägenheter\""))) << bad;
        EXPECT_EQ(count->text(), "15") << bad;  // the last accepted count again
        EXPECT_EQ(get<QLabel>(*w, "Help1_Tips")->text(), "För 15 är dimensionerande flöde 21 l/minut") << bad;
    }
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


// The result table opens modally, filled from the working copy; it is read and closed while it runs.
TEST(DetailedHotWaterWindow, ShowCopFillsAndShowsTheHotWaterEnergyTable)
{
    Fixture f;
    f.project.ProjectHotWater.DetaledInputs = 1;
    auto w = f.open();
    // A typed summer share makes the winter and summer factors differ, so the power depends on the class.
    get<QCheckBox>(*w, "DistributionOverTimeAuto_1")->click();
    get<QLineEdit>(*w, "DistributionOverTime_0")->setText("30");
    get<QPushButton>(*w, "Define")->click();
    get<QLineEdit>(*w, "TempDef_1")->setText(kr7::testing::InLocale("14.5"));
    get<QLineEdit>(*w, "TempDef_0")->setText(kr7::testing::InLocale("-0.25"));
    const HotWater_Class& m = w->workingCopy();
    ASSERT_EQ(m.SommerTemp, 14.5f);
    ASSERT_EQ(m.WinterTemp, -0.25f);

    struct Seen {
        bool open = false, modal = false;
        QString title;
        QStringList captions;
        std::map<QString, QString> cells;  // visible row labels by name
    } seen;
    QTimer::singleShot(0, w.get(), [&] {
        auto* table = w->findChild<ShowHotwaterenergy*>(QStringLiteral("ShowHotwaterenergy"));
        if (!table) {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        seen.open = table->isVisible();
        seen.modal = table->isModal();
        seen.title = table->windowTitle();
        for (int g = 0; g < 3; ++g)
            seen.captions << table->SuperHead(g)->text();
        for (QLabel* l : table->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^(Data|Descrp|Sort)_"))))
            if (!l->isHidden())
                seen.cells[l->objectName()] = l->text();
        table->close();
    });
    get<QPushButton>(*w, "ShowCop")->click();

    ASSERT_TRUE(seen.open);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.title, "Varmvatten");
    EXPECT_EQ(seen.captions,
              (QStringList{"Med mellanliggande del 30% består vinterhalvåret av4840tim och sommarhalvåret av 3920tim ",
                           "När utetemp är under -0.3°C det motsvarar 41% eller 3548tim)",
                           "När utetemp är över 14.5°C det motsvarar 30% eller 2628tim)"}));
    // Each season group shows its own figures; the power rows use the class 1 °C below the winter
    // limit (-2), 1 °C above the summer limit (31) and the middle of the limits (14) for the whole year.
    ASSERT_NE(m.AveragePower(1, 1, -2), m.AveragePower(1, 1, 31));
    const std::pair<const char*, const char*> cells[] = {
        {"Data_27_0", "100"},    {"Data_27_9", "8760"},  {"Data_1_8", "1.3"},     {"Data_10_8", "0.67"},
        {"Data_19_8", "0.97"},   {"Data_1_5", "6.6"},    {"Data_2_6", "0.405"},   {"Data_11_6", "0.3"},
        {"Data_20_6", "0.295"},  {"Data_8_6", "0.35"},   {"Data_17_6", "0.15"},   {"Data_8_7", "0.63"},
        {"Data_17_7", "0.34"},   {"Descrp_0", "Fördelning"}, {"Descrp_5", "5226.3"}, {"Descrp_6", "Andel av året"},
        {"Descrp_8", "1.0"},     {"Sort_6", "%"},        {"Sort_8", "[W/m2]"},    {"Sort_9", "[tim]"},
    };
    for (const auto& [name, text] : cells) {
        const auto it = seen.cells.find(QString::fromUtf8(name));
        ASSERT_NE(it, seen.cells.end()) << name << " is not shown";
        EXPECT_EQ(it->second, QString::fromUtf8(text)) << name;
    }
    for (const char* name : {"Descrp_7", "Sort_5", "Sort_7", "Data_1_6", "Data_1_7"})
        EXPECT_EQ(seen.cells.count(QString::fromUtf8(name)), 0u) << name;
    int shownCells = 0;
    for (const auto& [name, text] : seen.cells)
        shownCells += name.startsWith("Data_");
    EXPECT_EQ(shownCells, 8 * 27 + 5 + 2);  // rows 6 and 7 hold only the season shares and factors
    EXPECT_TRUE(f.prompt.messages().isEmpty());
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST(DetailedHotWaterWindow, ARefusedConsumptionNamesTheFieldAndStoresNothing)
{
    testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    Fixture f;
    f.project.ProjectHotWater.Consume = 25;
    DetailedHotWaterHooks hooks;
    std::int16_t a = 0, b = 0, c = 0;
    hooks.ClimateWorkdayHolidaySplit = &a;
    hooks.UseWorkdayWeekendSplit = &b;
    hooks.TwoDayTypeCalc = &c;
    hooks.calculate = [&f] { ++f.calculations; };
    HotWater_II_Form w(f.project.view(), f.env, swedish.texts(), f.prompt, hooks);
    auto* consume = w.findChild<QLineEdit*>(QStringLiteral("Consume"));
    consume->setText(QStringLiteral("-1e308"));
    EXPECT_FLOAT_EQ(w.workingCopy().Consume, 25.0f);  // typing a number it does not take changes nothing
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_EQ(f.prompt.messages().size(), 1);
    EXPECT_TRUE(f.prompt.messages().front().contains(QStringLiteral("\"Förbrukning\""))) << f.prompt.messages().front().toStdString();
    EXPECT_EQ(consume->text(), QStringLiteral("25"));
    EXPECT_FLOAT_EQ(f.project.ProjectHotWater.Consume, 25.0f);
    EXPECT_EQ(f.calculations, 0);
    EXPECT_NE(w.result(), QDialog::Accepted);
}

// The two limits of the year split, typed with what is no Single: the working copy keeps its limit, and
// the window's OK names the box once and stores nothing.
TEST(DetailedHotWaterWindow, AYearSplitLimitTakesNoInfinityOrNonNumber)
{
    for (const char* box : {"TempDef_0", "TempDef_1"}) {
        for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
            Fixture f;
            f.project.ProjectHotWater.SommerTemp = 12;
            f.project.ProjectHotWater.WinterTemp = -2;
            auto w = f.open();
            get<QPushButton>(*w, "Define")->click();
            get<QLineEdit>(*w, box)->setText(QString::fromLatin1(typed));
            EXPECT_FLOAT_EQ(w->workingCopy().SommerTemp, 12.0f) << box << " " << typed;
            EXPECT_FLOAT_EQ(w->workingCopy().WinterTemp, -2.0f) << box << " " << typed;
            get<QPushButton>(*w, "SetYearParts_OkCancel_0")->click();
            f.prompt.clear();
            get<QPushButton>(*w, "Ok")->click();
            ASSERT_EQ(f.prompt.messages().size(), 1) << box << " " << typed;
            EXPECT_TRUE(f.prompt.messages().front().contains(f.texts.Strings(std::string_view(box) == "TempDef_0" ? 8720 : 8721)))
                << f.prompt.messages().front().toStdString();
            EXPECT_FALSE(f.prompt.messages().front().contains(f.texts.Strings(4561)));
            EXPECT_FLOAT_EQ(f.project.ProjectHotWater.SommerTemp, 12.0f) << box << " " << typed;
            EXPECT_FLOAT_EQ(f.project.ProjectHotWater.WinterTemp, -2.0f) << box << " " << typed;
            EXPECT_EQ(f.calculations, 0);
        }
    }
}

TEST(DetailedHotWaterWindow, EveryTabShowsOneLanguage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        Fixture f;
        DetailedHotWaterHooks hooks;
        std::int16_t a = 0, b = 0, c = 0;
        hooks.ClimateWorkdayHolidaySplit = &a;
        hooks.UseWorkdayWeekendSplit = &b;
        hooks.TwoDayTypeCalc = &c;
        HotWater_II_Form w(f.project.view(), f.env, language.texts(), f.prompt, hooks);
        w.show();
        EXPECT_EQ(w.windowTitle(), language.texts().Strings(2775));
        auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("Flikar"));
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            testing::SaveScreenshot(w, QStringLiteral("hot_water_detailed_%1_tab%2").arg(QString::fromLatin1(file).left(2)).arg(t));
            const QStringList unbound = testing::UnboundTexts(w, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << file << " tab " << t << ": " << unbound.join(u'\n').toStdString();
        }
        EXPECT_LE(w.minimumSizeHint().height(), 700) << file;
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The use tab's distribution panel: each frame is described by its own split, and the diagram over the
// outdoor temperature fills its picture however wide the window is.
TEST(DetailedHotWaterWindow, TheDistributionPanelDescribesEachSplitAndItsDiagramFillsItsPicture)
{
    Fixture f;
    f.project.ProjectHotWater.DetaledInputs = 1;
    auto w = f.open();
    w->resize(1100, 700);
    w->show();
    auto* tabs = get<QTabWidget>(*w, "Flikar");
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    QApplication::processEvents();
    testing::SaveScreenshot(*w, QStringLiteral("hot_water_distribution"));
    // Frame 0 holds winter/summer, 1 workdays/weekend, 2 day/night; the description under each names
    // the same split (texts 8759 the year, 8760 workday and weekend, 8758 the day).
    const int described[3] = {8759, 8760, 8758};
    for (int k = 0; k < 3; ++k) {
        QWidget* frame = get<QWidget>(*w, QStringLiteral("TypeDay_Frame_%1").arg(k));
        QLabel* under = nullptr;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->objectName().startsWith(QStringLiteral("DistributionOverTimeDiscription_")) &&
                std::abs(l->geometry().left() - frame->geometry().left()) < 8)
                under = l;
        ASSERT_NE(under, nullptr) << k;
        EXPECT_EQ(under->text(), f.texts.Strings(described[k])) << k;
    }
    // The diagram reaches the right part of its picture: its frame and grid stand there too.
    auto* graph = get<HotWaterPicture>(*w, "Distrub_graph");
    const QImage& image = graph->image();
    ASSERT_EQ(image.size(), graph->size());
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() * 3 / 4; x < image.width(); ++x)
            inked += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    EXPECT_GT(inked, image.height() / 2);
}

// The year-split panel tells in its own words what share of the year each part takes (the test climate
// has 1 % of the hours in each half degree from -20 to 29.5 °C).
TEST(DetailedHotWaterWindow, TheYearSplitPanelNamesTheShareOfEachPart)
{
    struct Case { const char* winter; const char* summer; const char* winterText; const char* summerText; const char* between; };
    const Case cases[] = {
        {"0", "10", "Upptar 41%av året", "Upptar 39%av året", "Området mellan sommar och vintertemp upptas av 20%av årets timmar."},
        {"5", "5", "Upptar 51%av året", "Upptar 49%av året", "Området mellan sommar och vintertemp upptas inte av någon timme!"},
        {"-49", "49", "Upptar 0%av året", "Upptar 0%av året", "Området mellan sommar och vintertemp upptas av alla årets timmar!"},
    };
    for (const Case& c : cases) {
        Fixture f;
        auto w = f.open();
        get<QPushButton>(*w, "Define")->click();
        get<QLineEdit>(*w, "TempDef_0")->setText(QString::fromUtf8(c.winter));
        get<QLineEdit>(*w, "TempDef_1")->setText(QString::fromUtf8(c.summer));
        EXPECT_EQ(get<QLabel>(*w, "TempDefConseq_0")->text(), QString::fromUtf8(c.winterText)) << c.winter;
        EXPECT_EQ(get<QLabel>(*w, "TempDefConseq_1")->text(), QString::fromUtf8(c.summerText)) << c.summer;
        EXPECT_EQ(get<QLabel>(*w, "TempDefConseq_2")->text(), QString::fromUtf8(c.between)) << c.winter;
        EXPECT_EQ(get<QPushButton>(*w, "ShowCop")->text(), QString::fromUtf8("Visa detajerat resultat"));
    }
}

// The outdoor-temperature duration graph of the year-split panel writes its hour numbers below the
// hour axis, its temperature title above the picture's frame and its duration title in its own white
// box: each text hangs down from the point it is placed at, since y grows upward in the graph.
TEST(DetailedHotWaterWindow, TheDurationGraphPlacesItsTextsWhereTheyAreRead)
{
    Fixture f;
    auto w = f.open();
    w->resize(1100, 700);
    w->show();
    get<QTabWidget>(*w, "Flikar")->setCurrentIndex(1);
    get<QPushButton>(*w, "Define")->click();
    QApplication::processEvents();
    auto* winter = get<QLineEdit>(*w, "TempDef_0");
    winter->setText("1");
    winter->setText("0");  // draws the graph at the picture's size
    auto* graph = get<HotWaterPicture>(*w, "OutDoorTemp");
    const QImage& image = graph->image();
    ASSERT_GT(image.height(), 100);
    const double h = -graph->TextHeight(QStringLiteral("I"));  // the text height, in °C of the y axis
    ASSERT_GT(h, 0.5);
    // User units of the graph: x -1000..9700 hours, y 40..-30 °C from the top.
    auto px = [&](double x) { return int((x + 1000) / 10700 * image.width()); };
    auto userY = [&](int row) { return 40 - 70 * (row + 0.5) / image.height(); };
    // The mean height of the black ink in a box of the graph; the limit lines are red and blue and the
    // grid grey, so only texts, the frame and the duration curve are black.
    auto inkMean = [&](double x0, double x1, double y0, double y1) {
        double sum = 0;
        int n = 0;
        for (int row = 0; row < image.height(); ++row) {
            const double y = userY(row);
            if (y < y0 || y > y1)
                continue;
            for (int col = std::max(px(x0), 0); col < std::min(px(x1), image.width()); ++col) {
                const QColor c = image.pixelColor(col, row);
                if (c.red() < 100 && c.green() < 100 && c.blue() < 100) {
                    sum += y;
                    ++n;
                }
            }
        }
        EXPECT_GT(n, 0);
        return n ? sum / n : 0.0;
    };
    struct Case { const char* what; double x0, x1, y0, y1, placedAt; };
    const QString hours = QStringLiteral("1000");
    const QString temperatureTitle = f.texts.Strings(8818), durationTitle = f.texts.Strings(8819);
    const double label30 = graph->TextWidth(QStringLiteral("30"));
    const Case cases[] = {
        // The hour number 1000 under the hour axis (the frame line is at -20).
        {"hour number", 1000 - graph->TextWidth(hours), 1000 + graph->TextWidth(hours), -29.9, -21, -25},
        // The temperature title above the frame, right of the number 30.
        {"temperature title", -500 + label30 + 100, -500 + graph->TextWidth(temperatureTitle), 24, 39.9, 35},
        // The duration title over the lower grid lines.
        {"duration title", 5500, 5500 + graph->TextWidth(durationTitle), -19.5, -8, -15},
    };
    for (const Case& c : cases) {
        // A text whose top stands 0.4 heights above the point has its ink around 0.1 to 0.2 heights below
        // it; one printed from 0.4 heights below the point has it about a whole height below.
        const double mean = inkMean(c.x0, c.x1, c.y0, c.y1);
        EXPECT_GT(mean, c.placedAt - 0.5 * h) << c.what;
        EXPECT_LT(mean, c.placedAt + 0.4 * h) << c.what;
    }
}

}  // namespace
}  // namespace kr7
