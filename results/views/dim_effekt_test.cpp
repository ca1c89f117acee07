#include "results/views/dim_effekt.h"

#include "core/ui/typed_values_test_support.h"
#include "core/base/message_boxes.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "model/project/project_model.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

// The window on a project of its own, with a design power that echoes its inputs in a known way.
struct DesignPowerRig {
    explicit DesignPowerRig(const Texts& texts)
    {
        project.building.Kr_Totalyta = 100;
        project.hvac.Lv_MinTillatenTemp(1, 1) = 21;
        DesignPowerWindowContext c{prompt, texts, project, [] { return std::int16_t(1); }, {}, {}, {}, {}, {}, {}, {}};
        c.designPower = [this](const DimEffektData& in) -> std::optional<DimEffektData> {
            ++calculations;
            last = in;
            DimEffektData out = in;
            for (int i = 0; i < 2; ++i) {
                out.DutShown[std::size_t(4 + i)] = -12.35f - float(i);
                out.DutShown[std::size_t(2 + i)] = -20.0f - float(i);
                out.BuildingPower[std::size_t(i)] = i == 0 ? -950.0f : buildingPower;
                out.BuildingPower[std::size_t(2 + i)] = 40;
                out.CoilPower[std::size_t(i)] = 10;
            }
            return out;
        };
        c.envelopeUA = [] { return 250.0f; };
        c.recalculate = [this](const QString& origin) { origins << origin; };
        window = std::make_unique<DimEffekt>(std::move(c));
    }
    template <typename T>
    T* control(const char* name) const
    {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    testing::ScriptedPrompt prompt;
    ProjectModel project;
    int calculations = 0;
    float buildingPower = 31.5f;  // the night column's summed power, W/m² of floor
    DimEffektData last;
    QStringList origins;
    std::unique_ptr<DimEffekt> window;
};

// The own temperatures are any temperature: the calculation takes one beyond the climate's classes at its end
// class, and gives no coil power for a ventilation temperature beyond -49.5..49.5 °C.
TEST(DimEffektWindow, AnyTemperatureAndAnyUaThatIsNotNegativeIsTaken)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    DesignPowerRig rig(language.texts());
    rig.window->Form_Load();
    rig.window->show();
    rig.control<QRadioButton>("DUT_1")->click();
    rig.control<QRadioButton>("EUT_1")->click();
    testing::ExpectTypedValues(*rig.window, rig.prompt,
                               {{"TempDUT_Eg_1", -60, true}, {"TempEUT_Eg_1", -55, true}});
}

TEST(DimEffektWindow, ShowsEveryTextFromTheLanguageFilesInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        DesignPowerRig rig(language.texts());
        rig.window->Form_Load();
        rig.control<QCheckBox>("FreeEff")->click();
        const QStringList unbound = testing::UnboundTexts(*rig.window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        EXPECT_LE(rig.window->width(), 1366);
        EXPECT_LE(rig.window->height(), 768);
        testing::SaveScreenshot(*rig.window, QStringLiteral("DimEffekt_") + QString::fromLatin1(file).section(u'.', 0, 0));
        rig.window->Cancel_Click();
    }
}

TEST(DimEffektWindow, ShowsTheCalculationAndPrefillsTheOwnTemperatures)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    DesignPowerRig rig(language.texts());
    rig.window->Form_Load();
    // -12.35 °C is shown with one decimal; the leakage temperature becomes the own value.
    EXPECT_EQ(rig.control<QLabel>("TempDUT_Kr_0")->text(), kr7::testing::InLocale("-12.4"));
    EXPECT_EQ(rig.control<QLineEdit>("TempDUT_Eg_1")->text(), rig.control<QLabel>("TempDUT_Kr_3")->text());
    // A summed power below -900 cannot be calculated.
    EXPECT_EQ(rig.control<QLabel>("DUT_Eff_0")->text(), language.texts().Strings(4850));
    EXPECT_EQ(rig.control<QLabel>("DUT_Eff_1")->text(), kr7::testing::InLocale("31.50"));
    // The program's indoor temperature and UA value (250 W/K is 0.25 kW/K).
    EXPECT_EQ(rig.control<QLineEdit>("I_Temp")->text(), QStringLiteral("21"));
    EXPECT_EQ(rig.control<QLineEdit>("UA")->text(), kr7::testing::InLocale("0.250"));
    EXPECT_EQ(rig.last.GainFlags, 126);
    EXPECT_EQ(rig.last.DutOption[0], -1);
    rig.window->Cancel_Click();
}

TEST(DimEffektWindow, TypingReactsButTextsSetByTheWindowDoNot)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    DesignPowerRig rig(language.texts());
    rig.window->Form_Load();
    // Typing in an own outdoor temperature box of the dynamic row selects the own static option and
    // mirrors the box into the static row.
    testing::TypeInto(rig.control<QLineEdit>("TempDUT_Eg_3"), QStringLiteral("-17"));
    EXPECT_TRUE(rig.control<QRadioButton>("DUT_1")->isChecked());
    EXPECT_EQ(rig.control<QLineEdit>("TempDUT_Eg_1")->text(), QStringLiteral("-17"));
    // Typing an own ventilation temperature selects the own option; an own gain does not tick FreeEff.
    testing::TypeInto(rig.control<QLineEdit>("TempEUT_Eg_1"), QStringLiteral("-15"));
    EXPECT_TRUE(rig.control<QRadioButton>("EUT_1")->isChecked());
    testing::TypeInto(rig.control<QLineEdit>("FreeEff_Eg_1"), QStringLiteral("3"));
    EXPECT_FALSE(rig.control<QCheckBox>("FreeEff")->isChecked());
    // The indoor temperature typed clears "enligt KR7"; restoring it from the program does not.
    testing::TypeInto(rig.control<QLineEdit>("I_Temp"), QStringLiteral("23"));
    EXPECT_FALSE(rig.control<QCheckBox>("I_Temp_Kr")->isChecked());
    rig.control<QCheckBox>("I_Temp_Kr")->click();
    EXPECT_EQ(rig.control<QLineEdit>("I_Temp")->text(), QStringLiteral("21"));
    EXPECT_TRUE(rig.control<QCheckBox>("I_Temp_Kr")->isChecked());
    rig.window->Cancel_Click();
}

TEST(DimEffektWindow, HelpShowsItsTextAndLeavesTheNextOpeningWhole)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    DesignPowerRig rig(language.texts());
    rig.window->Form_Load();
    // The information box, headed "Information" whatever child window of the main window is active.
    MessageBoxes::ActiveChildCaption() = [] { return QStringLiteral("Byggnadens konstruktion"); };
    rig.control<QPushButton>("hlp_12")->click();
    MessageBoxes::ActiveChildCaption() = {};
    EXPECT_TRUE(rig.prompt.showed(language.texts().Strings(5311)));
    ASSERT_FALSE(rig.prompt.shown().empty());
    EXPECT_EQ(rig.prompt.shown().back().title, language.texts().Strings(MessageBoxes::TextInformation));
    rig.window->Cancel_Click();
    // The next opening loads and calculates as any opening does.
    rig.project.hvac.Lv_MinTillatenTemp(1, 1) = 19;
    const int before = rig.calculations;
    rig.window->Form_Load();
    EXPECT_GT(rig.calculations, before);
    EXPECT_EQ(rig.control<QLineEdit>("I_Temp")->text(), QStringLiteral("19"));
    rig.window->Cancel_Click();
}

// A number box refuses a number no Single holds, one too large for a Double, "NaN" and a letter with a
// message and shows its value again; the calculation meanwhile takes no infinity. Any temperature it
// takes counts as typed: 1E+35 °C is calculated and locked as 1E+35, where it counted as 0 °C.
TEST(DimEffektWindow, ABoxRefusesWhatNoSingleHoldsAndCountsWhatItTakes)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    DesignPowerRig rig(language.texts());
    rig.window->Form_Load();
    rig.window->show();
    QLineEdit* box = rig.control<QLineEdit>("I_Temp");
    for (const char* refused : {"1E+40", "1E+400", "NaN", "x"}) {
        SCOPED_TRACE(refused);
        rig.prompt.clear();
        testing::TypeInto(box, QString::fromLatin1(refused));
        EXPECT_TRUE(std::isfinite(rig.last.IndoorTemp));
        emit box->editingFinished();
        EXPECT_EQ(rig.prompt.messages().size(), 1);
        EXPECT_EQ(box->text(), QStringLiteral("21"));
        EXPECT_FLOAT_EQ(rig.last.IndoorTemp, 21.0f);
    }
    rig.prompt.clear();
    testing::TypeInto(box, QStringLiteral("1E+35"));
    emit box->editingFinished();
    EXPECT_TRUE(rig.prompt.messages().isEmpty());
    EXPECT_FLOAT_EQ(rig.last.IndoorTemp, 1e35f);
    rig.control<QPushButton>("ok")->click();
    EXPECT_EQ(rig.project.designPower.Bl_DimLocked, 1);
    EXPECT_FLOAT_EQ(rig.project.designPower.Kr_DimInTemp, 1e35f);
}

// A locked power is stored in both units, per m² of floor and for the whole building: a large power per
// m² is stored as the whole building's kW it is (1E+36 W/m² at 600 m² is 6E+35 kW, at 2400 m² 2.4E+36 kW),
// not as an infinity; one whose kW no Single holds (3E+38 W/m² at 2400 m², 7.2E+38 kW) is not locked, and
// the user is told why.
TEST(DimEffektWindow, ALockStoresEveryPowerAsAFiniteValueInBothUnits)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        DesignPowerRig rig(language.texts());
        rig.project.building.Kr_Totalyta = area;
        rig.buildingPower = 1e36f;
        rig.window->Form_Load();
        rig.control<QPushButton>("ok")->click();
        const DesignPowerSettings& s = rig.project.designPower;
        EXPECT_EQ(s.Bl_DimLocked, 1);
        EXPECT_FLOAT_EQ(s.Kr_DimBuildingPower(1, 0), 1e36f);
        EXPECT_FLOAT_EQ(s.Kr_DimBuildingPower(1, 1), area * 1e33f);
        for (const DesignPowerSettings::Matrix* m :
             {&s.Kr_DimOwnGain, &s.Kr_DimBuildingHeat, &s.Kr_DimBuildingPower, &s.Kr_DimVentPower, &s.Kr_DimRecoveryPower})
            for (int i = 0; i <= 1; ++i)
                for (int u = 0; u <= 1; ++u)
                    EXPECT_TRUE(std::isfinite((*m)(i, u))) << i << ' ' << u;
    }
    DesignPowerRig rig(language.texts());
    rig.project.building.Kr_Totalyta = 2400;
    rig.buildingPower = 3e38f;
    rig.window->Form_Load();
    rig.window->show();
    const DesignPowerSettings before = rig.project.designPower;
    rig.control<QPushButton>("ok")->click();
    EXPECT_EQ(rig.prompt.messages(), QStringList(language.texts().Strings(6588)));
    EXPECT_EQ(rig.project.designPower, before);
    EXPECT_TRUE(rig.window->isVisible());
    EXPECT_TRUE(rig.origins.isEmpty());
}

TEST(DimEffektWindow, LockStoresTheShownValuesAndUnlockResets)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    DesignPowerRig rig(language.texts());
    rig.window->Form_Load();
    rig.control<QPushButton>("ok")->click();
    EXPECT_EQ(rig.project.designPower.Bl_DimLocked, 1);
    EXPECT_FLOAT_EQ(rig.project.designPower.Kr_DimBuildingPower(1, 0), 31.5f);
    EXPECT_FLOAT_EQ(rig.project.designPower.Kr_DimBuildingPower(1, 1), 3.15f);
    EXPECT_EQ(rig.origins, QStringList{QStringLiteral("Lås dim effekt")});
    EXPECT_FALSE(rig.window->isVisible());
    rig.window->Form_Load();
    rig.control<QPushButton>("Use_st")->click();
    EXPECT_EQ(rig.project.designPower.Bl_DimLocked, 0);
    EXPECT_EQ(rig.origins.size(), 2);
}

}  // namespace
}  // namespace kr7
