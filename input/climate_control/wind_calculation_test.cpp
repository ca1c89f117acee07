#include "input/climate_control/wind_calculation.h"

#include "core/settings/language.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/numbers/number_format.h"
#include "model/project/project_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class WindCalculationTest : public ::testing::Test {
protected:
    WindCalculationTest()
    {
        auto& b = project.building;
        b.Kr_Wall(0, 0) = 300;
        b.Kr_Wall(1, 0) = 200;
        b.Kr_Wall(2, 0) = 200;
        b.Kr_Wall(3, 0) = 100;
        b.Kr_Roof(0) = 100;
        b.Kr_Base(0) = 100;
        b.Kr_VOLYM = 3000;
        b.Kr_Totalyta = 600;
        b.Kr_Floor(3) = 2;
        b.Kr_Leaking = 0.2f;
        b.Kr_Leaking2 = 0.2f;
    }
    std::unique_ptr<WindCalculation_II> open(const Texts& texts, bool swedish = false)
    {
        WindCalculationHooks h;
        h.project = [this]() -> ProjectModel& { return project; };
        h.swedish = [swedish] { return swedish; };
        h.stored = [this] { ++stores; };
        auto w = std::make_unique<WindCalculation_II>(std::move(h), prompt, texts);
        w->Show();
        return w;
    }
    static QLineEdit* edit(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(QString::fromUtf8(name)); }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    ProjectModel project;
    int stores = 0;
};

TEST_F(WindCalculationTest, APressureTestPutIntoTheBuilding)
{
    auto w = open(english.texts());
    EXPECT_EQ(edit(*w, "Surroundingarea")->text(), "1000.0");
    EXPECT_EQ(edit(*w, "höjd")->text(), "10.0");
    EXPECT_EQ(edit(*w, "Flow")->text(), "0.6");
    EXPECT_EQ(edit(*w, "ResultatText_0")->text(), "0.08");
    EXPECT_EQ(edit(*w, "ResultatText_7")->text(), "0.12");
    EXPECT_EQ(edit(*w, "ResultatText_3")->text(), "64.63");
    // Without the roof the envelope is smaller.
    w->findChild<QCheckBox*>("Part_4")->click();
    EXPECT_EQ(edit(*w, "Surroundingarea")->text(), "900.0");
    w->findChild<QCheckBox*>("Part_4")->click();
    w->findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FLOAT_EQ(project.building.Kr_Leaking, 0.08f);
    EXPECT_FLOAT_EQ(project.building.Kr_Leaking2, 0.12f);
    EXPECT_NEAR(project.building.Kr_Leakfakt, 11.18f, 0.01f);
    EXPECT_EQ(stores, 1);
    // The next opening starts from what was kept, the roof box included.
    project.building.Kr_Roof(0) = 200;
    w->Show();
    EXPECT_EQ(edit(*w, "Surroundingarea")->text(), "1100.0");
}

TEST_F(WindCalculationTest, NoTestOrABadNumberStoresNothing)
{
    auto w = open(english.texts());
    edit(*w, "PressureMeasurment")->setText("0");
    EXPECT_EQ(w->findChild<QLabel*>("Result_1")->text(), "?");
    EXPECT_EQ(edit(*w, "ResultatText_0")->text(), "0.00");
    edit(*w, "PressureMeasurment")->setText("50");
    edit(*w, "Flow")->setText("mycket");
    EXPECT_EQ(edit(*w, "ResultatText_0")->text(), "0.00");
    w->findChild<QPushButton*>("Command2")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_FLOAT_EQ(project.building.Kr_Leaking, 0.2f);
    EXPECT_EQ(stores, 0);
}

TEST_F(WindCalculationTest, InSwedishTheRegulationValueLocksTheParts)
{
    auto w = open(swedish.texts(), true);
    EXPECT_EQ(w->findChild<QComboBox*>("Startvalue")->currentIndex(), 1);
    EXPECT_FALSE(w->findChild<QCheckBox*>("Part_0")->isEnabled());
    w->findChild<QRadioButton*>("AverageWind_3")->click();
    EXPECT_EQ(edit(*w, "ResultatText_0")->text(), Format(0.72, QStringLiteral("0.00"), QLocale()));
}

TEST_F(WindCalculationTest, EveryTextComesFromTheLanguageFiles)
{
    for (auto* language : {&swedish, &english}) {
        auto w = open(language->texts(), language == &swedish);
        const QStringList unbound = kr7::testing::UnboundTexts(*w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        EXPECT_LE(w->sizeHint().width(), 1366);
        EXPECT_LE(w->sizeHint().height(), 740);
        kr7::testing::SaveScreenshot(*w, QStringLiteral("wind_calculation_%1").arg(language == &swedish ? "sv" : "en"));
    }
}

}  // namespace
}  // namespace kr7
