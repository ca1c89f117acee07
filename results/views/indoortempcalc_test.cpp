#include "results/views/indoortempcalc.h"

#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "model/project/project_model.h"
#include "model/results/resultat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The window over a building whose chiller needs 10 kW per kelvin below 30 °C of highest allowed day
// temperature, and whose warmest indoor temperature is `warmest`.
struct CoolingRig {
    explicit CoolingRig(const Texts& texts)
    {
        auto& h = project.hvac;
        h.Lv_MaxTillatenTemp(1, 1) = 26;
        h.Lv_BörTemp(1, 1) = 24;
        h.Lv_MinTillatenTemp(1, 1) = 21;
        h.Lv_MaxTillatenTemp(1, 2) = 27;
        h.Bl_UserFlowSel(1) = 1;
        LimitedCoolingContext c{prompt, texts, project, [] { return std::int16_t(1); }, {}, {}, {}, {}};
        c.current = [this] { return LimitedCoolingTrial{power(project.hvac.Lv_MaxTillatenTemp(1, 1)), warmest}; };
        c.trial = [this](const LimitedCoolingLimits& l) {
            ++trials;
            tried.push_back(l);
            return LimitedCoolingTrial{power(l.maxTemp), warmest};
        };
        c.recalculate = [this](const QString& origin) { origins << origin; };
        window = std::make_unique<Indoortempcalc>(std::move(c));
    }
    float power(float T) const { return flat ? 10.0f : std::max(0.0f, 10 * (30 - T)); }
    template <typename T>
    T* control(const char* name) const
    {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void search(const QString& available)
    {
        QLineEdit* box = control<QLineEdit>("kylmask");
        testing::TypeInto(box, available);
        if (available.isEmpty()) {
            QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(box, &erase);
        }
        control<QPushButton>("opt1")->click();
    }

    testing::ScriptedPrompt prompt;
    ProjectModel project;
    float warmest = 20;
    bool flat = false;
    int trials = 0;
    std::vector<LimitedCoolingLimits> tried;
    QStringList origins;
    std::unique_ptr<Indoortempcalc> window;
};

// The chiller power in kW for the whole building: the larger of the day and the night part of the
// chiller's electric power of the air and of the water circuit, W/m² of floor × floor area / 1000.
// The available chiller power is any that is not negative.
TEST(LimitedCooling, AnyPowerThatIsNotNegativeIsTaken)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    CoolingRig rig(language.texts());
    rig.window->Form_Load();
    rig.window->show();
    testing::ExpectTypedValues(*rig.window, rig.prompt, {{"kylmask", -1, false}, {"kylmask", 2e7, true}});
}

TEST(LimitedCooling, TheChillerPowerIsTheLargerPartTimesTheFloorArea)
{
    ResultatClass r;
    r.CoolMachEl()->setEff(1, 4);       // W/m², day
    r.CoolMachWaterEl()->setEff(1, 3);  // W/m², day: 7 in all
    r.CoolMachEl()->setEff(2, 6);       // W/m², night
    r.CoolMachWaterEl()->setEff(2, 0);  // 6 in all
    for (const auto& [area, kw] : {std::pair{600.0f, 4.2f}, std::pair{2400.0f, 16.8f}}) {
        SCOPED_TRACE(area);
        EXPECT_FLOAT_EQ(MaxKylaskin(r, area), kw);
    }
}

TEST(LimitedCooling, ShowsEveryTextFromTheLanguageFilesInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        CoolingRig rig(language.texts());
        rig.window->Form_Load();
        const QStringList unbound = testing::UnboundTexts(*rig.window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        EXPECT_LE(rig.window->sizeHint().height(), 768);
        testing::SaveScreenshot(*rig.window, QStringLiteral("Indoortempcalc_") + QString::fromLatin1(file).section(u'.', 0, 0));
    }
}

TEST(LimitedCooling, TooLittleCoolingRaisesTheLimitInDegreesThenLowersItInTenths)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    CoolingRig rig(language.texts());
    rig.window->Form_Load();
    EXPECT_FALSE(rig.control<QPushButton>("ok")->isEnabled());
    // 12,5 kW is twelve and a half: 27, 28, 29 °C (30, 20, 10 kW), then down 28.9, 28.8, 28.7 °C (11, 12,
    // 13 kW), where the chiller first needs the power available or more.
    rig.search(QStringLiteral("12,5"));
    EXPECT_FALSE(rig.window->searching());
    EXPECT_NEAR(rig.window->limits().maxTemp, 28.7, 1e-4);
    EXPECT_EQ(rig.trials, 6);
    // The search lets the program choose the air flow and never touches the project.
    EXPECT_EQ(rig.tried.front().flowSel, -1);
    EXPECT_FLOAT_EQ(rig.project.hvac.Lv_MaxTillatenTemp(1, 1), 26);
    EXPECT_TRUE(rig.prompt.messages().isEmpty());
    EXPECT_TRUE(rig.control<QPushButton>("ok")->isEnabled());
    // Ok stores the day limit of the day type, and only it, with one calculation.
    rig.control<QPushButton>("ok")->click();
    EXPECT_NEAR(rig.project.hvac.Lv_MaxTillatenTemp(1, 1), 28.7, 1e-4);
    EXPECT_FLOAT_EQ(rig.project.hvac.Lv_MaxTillatenTemp(1, 2), 27);
    EXPECT_FLOAT_EQ(rig.project.hvac.Lv_BörTemp(1, 1), 24);
    EXPECT_EQ(rig.project.hvac.Bl_UserFlowSel(1), -1);
    EXPECT_EQ(rig.origins, QStringList{QStringLiteral("Inomhustemperatur 2")});
}

TEST(LimitedCooling, PowerToSpareLowersTheLimitAndTheSetPointsFollow)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    CoolingRig rig(language.texts());
    rig.window->Form_Load();
    // 75 kW: down 25, 24, 23 °C (50, 60, 70 kW), 22 °C (80 kW); then up 22.1 (79) ... 22.5 (75).
    rig.search(QStringLiteral("75"));
    EXPECT_NEAR(rig.window->limits().maxTemp, 22.5, 1e-4);
    EXPECT_NEAR(rig.window->limits().setPoint, 22, 1e-4);
    EXPECT_NEAR(rig.window->limits().minTemp, 21, 1e-4);
    // Cancel leaves the project as it was and calculates nothing.
    rig.control<QPushButton>("cancel")->click();
    EXPECT_FALSE(rig.window->isVisible());
    EXPECT_FLOAT_EQ(rig.project.hvac.Lv_MaxTillatenTemp(1, 1), 26);
    EXPECT_FLOAT_EQ(rig.project.hvac.Lv_BörTemp(1, 1), 24);
    EXPECT_TRUE(rig.origins.isEmpty());
}

TEST(LimitedCooling, TheSearchEndsWithAMessageAtItsLimits)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    const QString failed = language.texts().Strings(1798);
    {
        // The indoor temperature can't fall below 24.5 °C: the limit ends half a kelvin above it.
        CoolingRig rig(language.texts());
        rig.warmest = 24.5f;
        rig.window->Form_Load();
        rig.search(QStringLiteral("100"));
        EXPECT_NEAR(rig.window->limits().maxTemp, 25, 1e-4);
        EXPECT_EQ(rig.prompt.messages(), QStringList{failed + QStringLiteral(" (IATemp >= MaxTemp)")});
        EXPECT_FALSE(rig.control<QPushButton>("ok")->isEnabled());
        EXPECT_FALSE(rig.control<QPushButton>("opt1")->isEnabled());
        EXPECT_TRUE(rig.control<QPushButton>("cancel")->isEnabled());
    }
    {
        // No chiller size is small enough: above 50 °C the search gives up.
        CoolingRig rig(language.texts());
        rig.flat = true;
        rig.window->Form_Load();
        rig.search(QStringLiteral("0"));
        EXPECT_EQ(rig.prompt.messages(), QStringList{failed + QStringLiteral(" (MaxTemp > 50)")});
        EXPECT_FALSE(rig.control<QPushButton>("ok")->isEnabled());
    }
}

TEST(LimitedCooling, ABadPowerIsRefusedAndNothingIsCalculated)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    CoolingRig rig(language.texts());
    rig.window->Form_Load();
    for (const char* bad : {"abc", "1e40", "1e400", "NaN", "-5"}) {
        SCOPED_TRACE(bad);
        rig.prompt.clear();
        rig.search(QString::fromLatin1(bad));
        EXPECT_FALSE(rig.prompt.messages().isEmpty());
        EXPECT_EQ(rig.trials, 0);
    }
    // Equal power: nothing to search; the power is shown with one decimal.
    rig.search(QStringLiteral("40"));
    EXPECT_EQ(rig.trials, 0);
    EXPECT_FLOAT_EQ(rig.window->limits().maxTemp, 26);
}

// An emptied box is no cooling power at all: the search runs as for 0 kW, whether the user leaves the
// box or presses the button straight away, and the box shows the 0.
TEST(LimitedCooling, AnEmptyPowerIsNoPowerAtAll)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    CoolingRig zero(language.texts());
    zero.window->Form_Load();
    zero.search(QStringLiteral("0"));
    ASSERT_GT(zero.trials, 0);
    EXPECT_NEAR(zero.window->limits().maxTemp, 30, 1e-4);

    CoolingRig empty(language.texts());
    empty.window->Form_Load();
    empty.search(QString());
    EXPECT_EQ(empty.prompt.messages(), zero.prompt.messages());
    EXPECT_EQ(empty.trials, zero.trials);
    EXPECT_FLOAT_EQ(empty.window->limits().maxTemp, zero.window->limits().maxTemp);
    EXPECT_EQ(empty.control<QLineEdit>("kylmask")->text(), QStringLiteral("0"));

    CoolingRig left(language.texts());
    left.window->Form_Load();
    left.window->show();
    QLineEdit* box = left.control<QLineEdit>("kylmask");
    testing::TypeInto(box, QString());
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
    emit box->editingFinished();
    EXPECT_TRUE(left.prompt.messages().isEmpty());
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_EQ(left.trials, 0);
}

}  // namespace
}  // namespace kr7
