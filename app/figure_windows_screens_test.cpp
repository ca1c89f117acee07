// Windows whose figures and lines follow the calculation, opened from their entries in Swedish and in
// English: the specific-energy window with an electric dwelling's power lines, the daily energy balance
// with its year table, the class hours and the temperature balance. Each speaks one language, fits a
// screen of 1366 × 768 and is saved as a picture with the other screens of the tests.
#include "app/application.h"
#include "app/language_choice_fixture.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/window_openers.h"
#include "results/regulation/bbr_text12.h"
#include "rules/bbr/specific_energy.h"
#include "results/regulation/regulation_windows.h"
#include "results/views/analysis_windows.h"
#include "results/views/balance_views.h"
#include "results/views/energy_balance_windows.h"
#include "results/views/indoor_views.h"
#include "results/views/temp_balance_window.h"
#include "results/figures/change_results.h"
#include "results/figures/number_table_view.h"
#include "results/window/energy_supply_panel.h"
#include "results/window/res.h"
#include "model/results/number_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class FigureWindowsScreens : public testing::LanguageChoosingProgram {
protected:
    FigureWindowsScreens() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}

    void expectShown(QWidget& w, const QString& picture, const QString& language)
    {
        QApplication::processEvents();
        EXPECT_LE(w.frameGeometry().width(), 1366) << picture.toStdString();
        EXPECT_LE(w.frameGeometry().height(), 768) << picture.toStdString();
        const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << picture.toStdString() << ": " << unbound.join(u'|').toStdString();
        testing::SaveScreenshot(w, picture + QLatin1Char('_') + language);
    }
};

TEST_F(FigureWindowsScreens, EachWindowSpeaksItsLanguageAndFitsTheScreen)
{
    for (const QString& language : {QStringLiteral("Svenska"), QStringLiteral("English")}) {
        SCOPED_TRACE(language.toStdString());
        choose("MNUFile_new1");
        chooseLanguage(language);
        app->calculate();

        // An electric dwelling of edition 19 without the regulation's requirements shown.
        choose("MNU_OldSpecEn");
        BBRText12& regulation = app->regulationWindows().specificEnergy();
        ASSERT_TRUE(regulation.isVisible());
        regulation.findChild<QCheckBox*>(QStringLiteral("BBRhelp"))->setChecked(false);
        regulation.findChild<QComboBox*>(QStringLiteral("Site"))->setCurrentIndex(EditionBBR19);
        regulation.findChild<QRadioButton*>(QStringLiteral("BuildingTypes_1"))->click();
        regulation.findChild<QCheckBox*>(QStringLiteral("ElectricHeat"))->setChecked(true);
        EXPECT_TRUE(regulation.findChild<QLabel*>(QStringLiteral("mx_0"))->isVisible());
        expectShown(regulation, QStringLiteral("BBRText12_power_without_requirements"), language);
        regulation.close();

        // The daily balance with its table of the year, day 15 chosen.
        EnergybalanceDay& day = app->energyBalanceWindows().day();
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(300, [&] {
                emit day.chart()->partClicked(0, 14);
                expectShown(day, QStringLiteral("EnergybalanceDay_year_table"), language);
                day.reject();
            });
        });
        app->openers().open(QStringLiteral("MNUEnergyBalanceDay"));

        // The class hours, opened and moved to 5 °C.
        choose("MNUHelp_koll");
        koll& hours = app->analysisWindows().classHours();
        ASSERT_TRUE(hours.isVisible());
        expectShown(hours, QStringLiteral("koll_opened"), language);
        hours.findChild<QScrollBar*>(QStringLiteral("HScroll1"))->setValue(10);
        expectShown(hours, QStringLiteral("koll_moved"), language);
        hours.reject();

        // The temperature balance.
        app->openers().open(QStringLiteral("MNUEnergyBalanceTemp"));
        EnergybalanceTemp& temperature = app->balanceViews().tempBalance();
        ASSERT_TRUE(temperature.isVisible());
        expectShown(temperature, QStringLiteral("EnergybalanceTemp"), language);
        temperature.reject();
    }
}

// After a switch of language the results table, its heat-production figures and the results-corrections
// window opened before speak the new one: captions, headings, sum captions and unit labels.
TEST_F(FigureWindowsScreens, TheResultFiguresFollowASwitchOfLanguage)
{
    choose("MNUFile_new1");
    chooseLanguage(QStringLiteral("Svenska"));
    app->calculate();
    choose("MNUchg");
    ChangeResults* change = app->changeResultsWindow();
    ASSERT_NE(change, nullptr);
    Res& res = app->resultsWindow();
    res.ViewEnergyStapleSelect_Click();
    ASSERT_NE(res.numberTable(), nullptr);
    const Texts& sv = app->settings().Language();
    EXPECT_EQ(change->findChild<QLabel*>(QStringLiteral("TypeOfResult_0"))->text(), sv.Strings(8327));
    const QString swedishHeading = res.numberTable()->findChild<QLabel*>(QStringLiteral("Gruppnamn_4"))->text();

    chooseLanguage(QStringLiteral("English"));
    const Texts& en = app->settings().Language();
    ASSERT_EQ(en.Strings(8327), QStringLiteral("Heat, radiators"));
    EXPECT_EQ(change->findChild<QLabel*>(QStringLiteral("TypeOfResult_0"))->text(), en.Strings(8327));
    EXPECT_EQ(change->findChild<QLabel*>(QStringLiteral("EnergyHead"))->text(), en.Strings(8325));
    EXPECT_EQ(change->findChild<QLabel*>(QStringLiteral("PowerSort_0"))->text(), en.Strings(8775));
    const QString heading = res.numberTable()->findChild<QLabel*>(QStringLiteral("Gruppnamn_4"))->text();
    EXPECT_NE(heading, swedishHeading);
    EXPECT_EQ(heading, figures::HeadWithSort(app->settings(), en, 1, 1));
    EXPECT_EQ(res.numberTable()->cell("Desc_E", 3)->text(), en.Strings(1487));
    EXPECT_EQ(res.numberTable()->findChild<QLabel*>(QStringLiteral("fork_14"))->text(), en.Strings(481));
    // The energy-supply figures of the new language, after a second calculation too.
    res.ViewSystemSelect_Click();
    app->calculate();
    EnergySupplyPanel* supply = res.energySupply();
    ASSERT_NE(supply, nullptr);
    EXPECT_EQ(supply->findChild<QLabel*>(QStringLiteral("DescriptLab1Sum_0"))->text(), en.Strings(4332));
    EXPECT_EQ(supply->findChild<QLabel*>(QStringLiteral("DescriptLab3Sum_1"))->text(), en.Strings(4334));
    EXPECT_EQ(supply->findChild<QLabel*>(QStringLiteral("PartLab_0"))->text(), en.Strings(4346));
    change->close();
}

}  // namespace
}  // namespace kr7
