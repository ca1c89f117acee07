#include "input/climate_control/window_airing.h"
#include "core/testing/locale_numbers.h"
#include "input/climate_control/v_val.h"

#include "core/ui/typed_values_test_support.h"
#include "core/settings/language.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class AiringTest : public ::testing::Test {
protected:
    AiringTest()
    {
        auto& w = project.Fönsteröppningar;
        w.typ = 0;
        w.TempLow = 21;
        w.TempHigh = 25;
        w.Öppningsgr(0, 0) = 0.2f;  // day, high
        w.Öppningsgr(1, 0) = 0.1f;  // day, low
        w.Öppningsgr(0, 1) = 0.3f;  // night, high
        w.Öppningsgr(1, 1) = 0.0f;  // night, low
    }
    std::unique_ptr<FönsteröppningarForm> open(const Texts& texts)
    {
        AiringHooks h;
        h.project = [this]() -> ProjectModel& { return project; };
        h.lowestAllowed = [this] { return lowest; };
        h.changed = [this] { ++changes; };
        h.closed = [this] { ++closes; };
        auto w = std::make_unique<FönsteröppningarForm>(std::move(h), prompt, texts);
        w->Show();
        return w;
    }
    std::unique_ptr<FönsteröppningarForm> open() { return open(swedish.texts()); }
    static QLineEdit* edit(QWidget& w, const QString& name) { return w.findChild<QLineEdit*>(name); }
    static void click(QWidget& w, const char* name) { w.findChild<QAbstractButton*>(QString::fromUtf8(name))->click(); }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    ProjectModel project;
    float lowest = 20;
    int changes = 0, closes = 0;
};

TEST_F(AiringTest, ShowsTheDegreesInTheirBoxesAndStoresThemOnOk)
{
    auto w = open();
    EXPECT_EQ(edit(*w, "föd_0")->text(), kr7::testing::InLocale("0.2"));
    EXPECT_EQ(edit(*w, "föd_1")->text(), kr7::testing::InLocale("0.1"));
    EXPECT_EQ(edit(*w, "föd_2")->text(), kr7::testing::InLocale("0.3"));
    EXPECT_EQ(edit(*w, "TempLow")->text(), "21");
    // Above the lowest allowed temperature the second choice names the low temperature.
    EXPECT_EQ(w->findChild<QRadioButton*>("tmode_1")->text(), swedish.texts().Strings(1161) + "21" + swedish.texts().Strings(3938));
    edit(*w, "TempLow")->setText("20");
    EXPECT_EQ(w->findChild<QRadioButton*>("tmode_1")->text(), swedish.texts().Strings(1163));
    edit(*w, "föd_3")->setText("1");
    edit(*w, "TempHigh")->setText("20");
    w->findChild<QRadioButton*>("tmode_1")->click();
    click(*w, "ok");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(project.Fönsteröppningar.Öppningsgr(1, 1), 1.0f);
    EXPECT_EQ(project.Fönsteröppningar.TempHigh, 20.0f);
    EXPECT_EQ(project.Fönsteröppningar.typ, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(closes, 1);
}

// The two temperatures take any value as typed and OK stores them.
TEST_F(AiringTest, AnyTemperatureIsStoredAsTyped)
{
    auto w = open();
    testing::ExpectTypedValues(*w, prompt, {{"TempHigh", 150, true}, {"TempLow", -120, true}});
    click(*w, "ok");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(project.Fönsteröppningar.TempHigh, 150.0f);
    EXPECT_EQ(project.Fönsteröppningar.TempLow, -120.0f);
}

TEST_F(AiringTest, BadInputIsRefusedAndNothingStored)
{
    const FönsteröppningarRecord before = project.Fönsteröppningar;
    // The order of the temperatures is checked before the degrees, each with a message of its own.
    struct Case { const char* box; const char* text; int message; };
    for (const Case& c : {Case{"föd_0", "1.01", 1160}, Case{"föd_2", "-0.01", 1160}, Case{"föd_1", "hel", 0},
                          Case{"föd_3", "2000000000000000000000000000000", 1160},
                          Case{"TempHigh", "20.5", 1158}, Case{"TempLow", "1e40", 0}, Case{"TempHigh", "", 0}}) {
        prompt.clear();
        auto w = open();
        edit(*w, QString::fromUtf8(c.box))->setText(QString::fromUtf8(c.text));
        click(*w, "ok");
        EXPECT_TRUE(w->isVisible()) << c.box << c.text;
        ASSERT_EQ(prompt.messages().size(), 1) << c.box << c.text;
        if (c.message) {
            EXPECT_EQ(prompt.messages().last(), swedish.texts().Strings(c.message)) << c.box << c.text;
        }
        EXPECT_TRUE(project.Fönsteröppningar == before) << c.box << c.text;
        click(*w, "cancel");
    }
    EXPECT_EQ(changes, 0);
    // High equal to low passes.
    auto w = open();
    edit(*w, "TempHigh")->setText("21");
    click(*w, "ok");
    EXPECT_EQ(project.Fönsteröppningar.TempHigh, 21.0f);
}

TEST_F(AiringTest, TheIncreasesEditTheDayTypesColumnsOfTheWorkingCopy)
{
    Array<float, 3> table{{1, 2}, {0, 1}, {0, 6}};
    table(2, 0, 1) = 5;
    int dayType = 2, closed = 0;
    extrem e([&]() -> Array<float, 3>& { return table; }, [&] { return dayType; }, [&] { ++closed; }, prompt,
             swedish.texts());
    e.Show();
    EXPECT_EQ(edit(e, "vard_1")->text(), "5");
    edit(e, "varn_5")->setText("-100");
    edit(e, "vard_1")->setText("12,5");
    click(e, "ok_knapp");
    EXPECT_EQ(table(2, 1, 5), -100.0f);
    EXPECT_EQ(table(2, 0, 1), 12.5f);
    EXPECT_EQ(table(1, 0, 1), 0.0f);
    EXPECT_EQ(closed, 1);
    // Below -100 % is refused with its message and nothing of the table changes; a large increase passes.
    e.Show();
    prompt.clear();
    edit(e, "vard_1")->setText("7");
    edit(e, "vard_2")->setText(kr7::testing::InLocale("-100.5"));
    click(e, "ok_knapp");
    EXPECT_TRUE(e.isVisible());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().last(), swedish.texts().Strings(1118));
    EXPECT_EQ(table(2, 0, 1), 12.5f);
    edit(e, "vard_2")->setText("1500");
    testing::ExpectTypedValues(e, prompt, {{"varn_1", 2e30, true}});
    click(e, "ok_knapp");
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(table(2, 0, 2), 1500.0f);
    EXPECT_EQ(table(2, 1, 1), 2e30f);
    EXPECT_EQ(closed, 2);
}

// The 10-15 °C row, which takes no input, says why in the language of the window.
TEST_F(AiringTest, TheIncreasesRowThatTakesNoInputSaysWhyInEitherLanguage)
{
    for (const Texts* texts : {&swedish.texts(), &english.texts()}) {
        Array<float, 3> table{{1, 2}, {0, 1}, {0, 6}};
        int dayType = 1;
        extrem e([&]() -> Array<float, 3>& { return table; }, [&] { return dayType; }, [] {}, prompt, *texts);
        e.Show();
        for (const char* name : {"vard_0", "varn_0"}) {
            ASSERT_NE(edit(e, name), nullptr);
            EXPECT_FALSE(edit(e, name)->isEnabled()) << name;
            EXPECT_EQ(edit(e, name)->toolTip(), texts->Strings(9159)) << name;
            EXPECT_TRUE(edit(e, name)->toolTip().contains(u' ')) << name;
        }
        EXPECT_TRUE(edit(e, "vard_1")->toolTip().isEmpty());
    }
    EXPECT_NE(swedish.texts().Strings(9159), english.texts().Strings(9159));
}

TEST_F(AiringTest, TheClimateControlWindowWaitsWhileTheAiringIsSet)
{
    V_VALHooks hooks;
    hooks.project = [this]() -> ProjectModel& { return project; };
    hooks.airingChanged = [this] { ++changes; };
    project.hvac.Kr_Systemval(1) = 4;
    project.hvac.Kr_Systemval(2) = 4;
    V_VAL v(std::move(hooks), prompt, swedish.texts());
    v.Show();
    auto* button = v.findChild<QPushButton*>("extrem_knapp");
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), swedish.texts().Strings(3264));
    project.Fönsteröppningar.Öppningsgr.fill(0);
    button->click();
    EXPECT_FALSE(v.isEnabled());
    FönsteröppningarForm& form = v.airingForm();
    EXPECT_TRUE(form.isVisible());
    // The help of the first choice comes in the information box.
    prompt.clear();
    click(form, "ask_0");
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(prompt.messages().last().contains(swedish.texts().Strings(1156)));
    click(form, "cancel");
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(button->text(), swedish.texts().Strings(3253));
    EXPECT_EQ(changes, 0);
    v.reject();
}

// The second choice names the low temperature when it lies above the lowest allowed temperature that
// the project holds for the day type shown; a lowest temperature typed in the climate-control window but
// not yet stored by its OK does not count.
TEST_F(AiringTest, TheLowTemperatureIsComparedWithTheStoredLowestAllowed)
{
    struct Case { int dayType; float stored; const char* typed; bool namesTheLowTemperature; };
    for (const Case& c : {Case{1, 20, "23", true}, Case{1, 22, "19", false}, Case{2, 19, "23", true},
                          Case{2, 21, "18", false}}) {
        SCOPED_TRACE(::testing::Message() << c.dayType << " " << c.stored << " " << c.typed);
        project.kr.HVACDAY = 1;
        for (int d = 1; d <= 2; ++d) {
            project.hvac.Kr_Systemval(d) = 4;
            project.hvac.Lv_MinTillatenTemp(d, 1) = project.hvac.Lv_MinTillatenTemp(d, 2) = 20;
        }
        project.hvac.Lv_MinTillatenTemp(c.dayType, 1) = c.stored;
        V_VALHooks hooks;
        hooks.project = [this]() -> ProjectModel& { return project; };
        V_VAL v(std::move(hooks), prompt, swedish.texts());
        v.Show();
        if (c.dayType == 2)
            click(v, "Week_1");
        edit(v, "tvarde_0")->setText(QString::fromUtf8(c.typed));
        click(v, "extrem_knapp");
        FönsteröppningarForm& form = v.airingForm();
        ASSERT_TRUE(form.isVisible());
        ASSERT_EQ(edit(form, "TempLow")->text(), "21");
        EXPECT_EQ(form.findChild<QRadioButton*>("tmode_1")->text(),
                  c.namesTheLowTemperature ? swedish.texts().Strings(1161) + "21" + swedish.texts().Strings(3938)
                                           : swedish.texts().Strings(1163));
        click(form, "cancel");
        v.reject();
    }
}

TEST_F(AiringTest, InSwedishTheCaptionsAreTheWindowsOwnWords)
{
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("\u00d6ppningsgrad vid olika utomhustemperaturer"));
    EXPECT_EQ(w->findChild<QRadioButton*>("tmode_0")->text(),
              QString::fromUtf8("V\u00e4dringen f\u00e5r inte ske s\u00e5 att temperaturen s\u00e4nks under "
                                "l\u00e4gsta till\u00e5tna enligt klimath\u00e5llningssytemet"));
    Array<float, 3> table{{1, 2}, {0, 1}, {0, 6}};
    extrem e([&]() -> Array<float, 3>& { return table; }, [] { return 1; }, [] {}, prompt, swedish.texts());
    e.Show();
    EXPECT_EQ(e.findChild<QGroupBox*>("winframe_1")->title(),
              QString::fromUtf8("Avst\u00e4ngningar vid temp \u00f6ver 25 \u00b0C inne"));
}

TEST_F(AiringTest, EveryTextComesFromTheLanguageFiles)
{
    for (auto* language : {&swedish, &english}) {
        auto w = open(language->texts());
        const QStringList unbound = kr7::testing::UnboundTexts(*w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        const char* tag = language == &swedish ? "sv" : "en";
        kr7::testing::SaveScreenshot(*w, QStringLiteral("airing_%1").arg(tag));
        Array<float, 3> table{{1, 2}, {0, 1}, {0, 6}};
        extrem e([&]() -> Array<float, 3>& { return table; }, [] { return 1; }, [] {}, prompt, language->texts());
        e.Show();
        const QStringList unboundIncreases = kr7::testing::UnboundTexts(e, language->texts());
        EXPECT_TRUE(unboundIncreases.isEmpty()) << unboundIncreases.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(e, QStringLiteral("airing_increases_%1").arg(tag));
    }
}

}  // namespace
}  // namespace kr7
