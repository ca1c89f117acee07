#include "input/economy/multi_calcyl.h"

#include "core/ui/typed_values_test_support.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QAction>

#include "output/reports/multi_alternative_page.h"
#include "output/charts/bar_chart.h"

#include <QCheckBox>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct MultiWindow : ::testing::TestWithParam<const char*> {
    QTemporaryDir folder;
    SettingsEnvironment env = testing::environmentIn(folder.path());
    ProgramSettings settings{env};
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguage lang{QString::fromLatin1(GetParam())};
    MultiCalkyl global{QStringLiteral("Alternativ")};
    int accepted = 0;

    std::optional<MultiFetchSource> source;
    MultiCalcylContext context()
    {
        return {prompt, lang.texts(), settings, global, [this] { ++accepted; }, [this] { return source; }, nullptr, {}};
    }
    template <typename T = QLabel>
    static T* at(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Types into a cell and presses Enter.
    static void enter(QLineEdit* box, const QString& text)
    {
        testing::TypeInto(box, text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    }
};

TEST_P(MultiWindow, ShowsOneLanguageAndItsOptions)
{
    ASSERT_TRUE(lang.loaded());
    global.NrCol = 3;
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    QStringList unbound = testing::UnboundTexts(w, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    const QString suffix = QString::fromLatin1(GetParam()).left(2);
    // Help: the strip's button opens the panel with the text it last showed (none yet); a row's
    // button with its text and the unit the row shows; an edit of the text closes the panel.
    at<QPushButton>(w, "Help_1")->click();
    EXPECT_TRUE(at<QWidget>(w, "HelpView")->isVisible());
    EXPECT_EQ(at<QPlainTextEdit>(w, "HelpViewText")->toPlainText(), QString());
    at<QPushButton>(w, "Help_4")->click();
    EXPECT_EQ(at<QPlainTextEdit>(w, "HelpViewText")->toPlainText(),
              lang.texts().Strings(7117) + lang.texts().Strings(8825));
    testing::SaveScreenshot(w, QStringLiteral("multicalcyl_help_") + suffix);
    at<QPlainTextEdit>(w, "HelpViewText")->insertPlainText(QStringLiteral("x"));
    EXPECT_FALSE(at<QWidget>(w, "HelpView")->isVisible());
    testing::SaveScreenshot(w, QStringLiteral("multicalcyl_") + suffix);
    w.MnuEgenskaper_Click();
    unbound = testing::UnboundTexts(w, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(w, QStringLiteral("multicalcyl_options_") + suffix);
    EXPECT_EQ(at<QComboBox>(w, "NrOfSim")->currentIndex(), 2);
    EXPECT_TRUE(at<QRadioButton>(w, "AnalyseType_1")->isChecked());
}

TEST_P(MultiWindow, CellsRecalculateAndOkCopiesBackCancelDoesNot)
{
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    // Column B: 2000 kr a year cheaper to run for 10000 kr more.
    enter(at<QLineEdit>(w, "kostnadt_0"), QStringLiteral("5000"));
    enter(at<QLineEdit>(w, "kostnadt_1"), QStringLiteral("3000"));
    enter(at<QLineEdit>(w, "InvestCost_1"), QStringLiteral("10001"));
    EXPECT_FLOAT_EQ(w.Calk().kostnadt(1), 3000);
    EXPECT_EQ(at(w, "PayOff_1")->text(), QLocale::system().toString(5.0, 'f', 1));
    EXPECT_EQ(at<QPushButton>(w, "SetReference_0")->text(), QStringLiteral("A (") + lang.texts().Strings(7122) + QStringLiteral(")"));
    EXPECT_EQ(at(w, "Destcsk_1")->text(), QStringLiteral("B - A"));
    EXPECT_FALSE(at(w, "PayOff_0")->isVisible());
    // Nothing reaches the program's comparison before OK.
    EXPECT_FLOAT_EQ(global.kostnadt(1), 0);
    // A bad value is refused with a message naming the cell, and nothing changes.
    enter(at<QLineEdit>(w, "Kalkylränta_0"), QStringLiteral("abc"));
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_TRUE(prompt.messages()[0].contains(lang.texts().Strings(7763)));
    EXPECT_FLOAT_EQ(w.Calk().Kalkylränta(0), 5);
    w.cancel_Click();
    EXPECT_FLOAT_EQ(global.kostnadt(1), 0);
    EXPECT_EQ(accepted, 0);
    // Opened again: the program's values; this time OK.
    w.Form_Load();
    w.show();
    EXPECT_EQ(at<QLineEdit>(w, "kostnadt_1")->text(), QStringLiteral("0"));
    enter(at<QLineEdit>(w, "kostnadt_1"), QStringLiteral("3000"));
    at<QPushButton>(w, "Ok")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FLOAT_EQ(global.kostnadt(1), 3000);
    EXPECT_EQ(accepted, 1);
}

// A rate and a period take any size; a rate of -100 % a year or below and a negative period are refused.
TEST_P(MultiWindow, AnyRateOrPeriodIsTakenAndAnImpossibleOneRefused)
{
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    testing::ExpectTypedValues(w, prompt,
                               {{"Kalkylränta_0", -100, false},
                                {"EnergiprisökningH_0", -100, false},
                                {"Kalkylperiod_0", -1, false},
                                {"Kalkylränta_0", -99.9999, true},
                                {"EnergiprisökningH_0", -99.995, true},
                                {"Kalkylränta_0", 1500, true},
                                {"Kalkylperiod_0", 2000, true},
                                {"EnergiprisökningH_0", 1500, true}});
    // Enter accepts a typed cell into the comparison.
    enter(at<QLineEdit>(w, "Kalkylränta_0"), testing::TypedNumber(1500));
    enter(at<QLineEdit>(w, "Kalkylperiod_0"), testing::TypedNumber(2000));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(w.Calk().Kalkylränta(0), 1500);
    EXPECT_FLOAT_EQ(w.Calk().Kalkylperiod(0), 2000);
}

TEST_P(MultiWindow, AnInvestmentCostOrPriceOfAnySizeIsTaken)
{
    // 2^42 kr or kr/kWh: absurd but possible, so neither is refused.
    const float big = 4398046511104.0f;
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    enter(at<QLineEdit>(w, "InvestCost_0"), QStringLiteral("4398046511104"));
    enter(at<QLineEdit>(w, "kostnadt_0"), QStringLiteral("-4398046511104"));
    enter(at<QLineEdit>(w, "EnergyCostE_0"), QStringLiteral("4398046511104"));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(w.Calk().InvestCost(0), big);
    EXPECT_FLOAT_EQ(w.Calk().kostnadt(0), -big);
    EXPECT_FLOAT_EQ(w.Calk().EnergyCostE(1), big);
}

// A number too large for the comparison, an overflow, "NaN" or a letter in any cell is refused with a
// message at Enter, and the cell's value stays what it was.
TEST_P(MultiWindow, EveryCellRefusesAnInfiniteOrNonNumberAndKeepsItsValue)
{
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    const char* const cells[] = {"InvestCost", "Kalkylränta", "Kalkylperiod", "energivh", "EnergyCostH",
                                 "EnergiprisökningH", "kostnadh", "energivE", "EnergyCostE", "EnergiprisökningE",
                                 "kostnadE", "energivC", "EnergyCostC", "EnergiprisökningC", "kostnadC", "kostnadt",
                                 "EnergiprisökningF"};
    const QString bad[] = {QStringLiteral("1e40"), QStringLiteral("1e400"), QStringLiteral("NaN"),
                           QStringLiteral("x"), QStringLiteral("-1e40")};
    for (const char* cell : cells)
        for (const QString& text : bad) {
            SCOPED_TRACE(std::string(cell) + " " + text.toStdString());
            const QString name = QString::fromUtf8(cell) + QStringLiteral("_0");
            auto* box = w.findChild<QLineEdit*>(name);
            ASSERT_NE(box, nullptr);
            const MultiCalkyl before = w.Calk();
            prompt.clear();
            enter(box, text);
            EXPECT_EQ(prompt.messages().size(), 1u) << prompt.messages().join(u'|').toStdString();
            EXPECT_FALSE(prompt.messages().join(u'|').contains(QStringLiteral("unexpected"), Qt::CaseInsensitive));
            const MultiCalkyl& after = w.Calk();
            for (int i = 0; i <= 5; ++i) {
                EXPECT_EQ(after.InvestCost(i), before.InvestCost(i));
                EXPECT_EQ(after.Kalkylränta(i), before.Kalkylränta(i));
                EXPECT_EQ(after.Kalkylperiod(i), before.Kalkylperiod(i));
                EXPECT_EQ(after.energivh(i), before.energivh(i));
                EXPECT_EQ(after.EnergyCostH(i), before.EnergyCostH(i));
                EXPECT_EQ(after.EnergiprisökningH(i), before.EnergiprisökningH(i));
                EXPECT_EQ(after.kostnadh(i), before.kostnadh(i));
                EXPECT_EQ(after.energivE(i), before.energivE(i));
                EXPECT_EQ(after.EnergyCostE(i), before.EnergyCostE(i));
                EXPECT_EQ(after.EnergiprisökningE(i), before.EnergiprisökningE(i));
                EXPECT_EQ(after.kostnadE(i), before.kostnadE(i));
                EXPECT_EQ(after.energivC(i), before.energivC(i));
                EXPECT_EQ(after.EnergyCostC(i), before.EnergyCostC(i));
                EXPECT_EQ(after.EnergiprisökningC(i), before.EnergiprisökningC(i));
                EXPECT_EQ(after.kostnadC(i), before.kostnadC(i));
                EXPECT_EQ(after.kostnadt(i), before.kostnadt(i));
                EXPECT_EQ(after.EnergiprisökningF(i), before.EnergiprisökningF(i));
            }
        }
    prompt.clear();
}

TEST_P(MultiWindow, ATypedYearlyCostStandsForItselfUntilItsEnergyIsBroughtBack)
{
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    enter(at<QLineEdit>(w, "energivE_0"), QStringLiteral("3"));
    EXPECT_FLOAT_EQ(w.Calk().kostnadE(0), 3000);
    enter(at<QLineEdit>(w, "kostnadE_0"), QStringLiteral("5000"));
    EXPECT_DOUBLE_EQ(double(w.Calk().energivE(0)), double(NoEnergyValue));
    EXPECT_FLOAT_EQ(w.Calk().kostnadE(0), 5000);
    EXPECT_FALSE(at<QLineEdit>(w, "energivE_0")->isVisible());
    at<QPushButton>(w, "BackE_0")->click();
    EXPECT_FLOAT_EQ(w.Calk().energivE(0), 3);
    EXPECT_FLOAT_EQ(w.Calk().kostnadE(0), 3000);
    // An energy set aside in an earlier opening is not brought back: each opening starts with none saved.
    enter(at<QLineEdit>(w, "kostnadE_0"), QStringLiteral("5000"));
    w.cancel_Click();
    w.Form_Load();
    w.show();
    at<QPushButton>(w, "BackE_0")->click();
    EXPECT_FLOAT_EQ(w.Calk().energivE(0), 0);
}

TEST_P(MultiWindow, TheOptionsPanelChangesTheCopyOnlyOnItsOk)
{
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    w.MnuEgenskaper_Click();
    at<QRadioButton>(w, "AnalyseType_0")->setChecked(true);
    at<QRadioButton>(w, "DiagraphOption_3")->setChecked(true);
    w.OptionCancel_Click();
    EXPECT_EQ(w.Calk().NrCol, 2);
    EXPECT_EQ(w.Calk().ShowGraph, 1);
    w.MnuEgenskaper_Click();
    at<QRadioButton>(w, "AnalyseType_1")->setChecked(true);
    at<QComboBox>(w, "NrOfSim")->setCurrentIndex(4);
    at<QRadioButton>(w, "DiagraphOption_0")->setChecked(true);
    at<QCheckBox>(w, "EqualPeriod")->setChecked(false);
    w.OptionOk_Click();
    EXPECT_EQ(w.Calk().NrCol, 5);
    EXPECT_EQ(w.Calk().ShowGraph, 0);
    EXPECT_EQ(w.Calk().EqualPeriod, 0);
    EXPECT_FALSE(at(w, "MSChart")->isVisible());
    EXPECT_TRUE(at<QLineEdit>(w, "Kalkylperiod_4")->isVisible());
    // Central prices shared: every column takes them and the price cells are locked.
    settings.CostSame = 1;
    settings.EnergyCostHeat = 0.9f;
    w.SetForm();
    EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(3), 0.9f);
    EXPECT_FALSE(at<QLineEdit>(w, "EnergyCostH_0")->isEnabled());
}

TEST_P(MultiWindow, AFetchChangesTheCentralPricesOnlyWithOk)
{
    settings.CostSame = 1;
    settings.EnergyCostHeat = 1;
    MultiFetchSource s;
    s.heat = 25000.5;
    s.floor = 600;
    s.units = {{10000, QStringLiteral("kWh"), 0.9f}, {500, QStringLiteral("kg"), 2.5f}};
    source = s;
    global.FetchOption = 1;
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    at<QPushButton>(w, "SetData_1")->click();
    EXPECT_FLOAT_EQ(w.Calk().kostnadh(1), 10250);
    // The column keeps its own price although the settings still share the central prices.
    EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(1), 1);
    w.cancel_Click();
    EXPECT_EQ(settings.CostSame, 1);
    w.Form_Load();
    at<QPushButton>(w, "SetData_1")->click();
    w.Ok_Click();
    EXPECT_EQ(settings.CostSame, 0);
    EXPECT_FLOAT_EQ(global.kostnadh(1), 10250);
    EXPECT_FLOAT_EQ(global.EnergyCostHPrim(1), -1);
}

TEST_P(MultiWindow, AnEditedCellIsMarkedUntilItIsAccepted)
{
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    QLineEdit* cell = at<QLineEdit>(w, "energivh_1");
    auto* hint = w.findChild<QWidget*>(QStringLiteral("Minihelp"));
    testing::TypeInto(cell, QStringLiteral("12"));
    // Marked light green with the hint, nothing in the comparison yet.
    EXPECT_TRUE(cell->styleSheet().contains(QStringLiteral("C0FFC0")));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FLOAT_EQ(w.Calk().energivh(1), 1);
    enter(cell, QStringLiteral("12"));
    EXPECT_FLOAT_EQ(w.Calk().energivh(1), 12);
    EXPECT_TRUE(cell->styleSheet().isEmpty());
    EXPECT_FALSE(hint->isVisible());
}

// A price entered in any column is every column's: electricity and cooling prices (with the column's
// heat price) always, a heat price only with "Lika energipris", a real price change always.
TEST_P(MultiWindow, APriceEnteredInAnyColumnGoesToEveryColumn)
{
    global.NrCol = 5;
    global.EqualEnergyprice = 0;
    global.EqualRealPriceAlternation = 0;
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    enter(at<QLineEdit>(w, "EnergyCostH_1"), QStringLiteral("0.9"));
    EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(1), 0.9f);
    EXPECT_NE(w.Calk().EnergyCostH(0), 0.9f);
    enter(at<QLineEdit>(w, "EnergyCostE_2"), QStringLiteral("1.5"));
    const float heat2 = w.Calk().EnergyCostH(2), cool2 = w.Calk().EnergyCostC(2);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(w.Calk().EnergyCostE(i), 1.5f) << i;
        EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(i), heat2) << i;
        EXPECT_FLOAT_EQ(w.Calk().EnergyCostC(i), cool2) << i;
    }
    enter(at<QLineEdit>(w, "EnergiprisökningE_3"), QStringLiteral("2"));
    for (int i = 0; i <= 4; ++i)
        EXPECT_FLOAT_EQ(w.Calk().EnergiprisökningE(i), 2) << i;
}

// Leaving a typed cell keeps it marked and out of the comparison; "Verkställ" takes every typed cell.
TEST_P(MultiWindow, OnlyEnterOrApplyTakesATypedCell)
{
    global.NrCol = 3;
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    QLineEdit* a = at<QLineEdit>(w, "kostnadt_0");
    QLineEdit* b = at<QLineEdit>(w, "InvestCost_2");
    const float costBefore = w.Calk().kostnadt(0), investBefore = w.Calk().InvestCost(2);
    testing::TypeInto(a, QStringLiteral("4000"));
    emit a->editingFinished();
    testing::TypeInto(b, QStringLiteral("25000"));
    emit b->editingFinished();
    EXPECT_FLOAT_EQ(w.Calk().kostnadt(0), costBefore);
    EXPECT_FLOAT_EQ(w.Calk().InvestCost(2), investBefore);
    EXPECT_TRUE(a->styleSheet().contains(QStringLiteral("C0FFC0")));
    at<QPushButton>(w, "DoIt")->click();
    EXPECT_FLOAT_EQ(w.Calk().kostnadt(0), 4000);
    EXPECT_FLOAT_EQ(w.Calk().InvestCost(2), 25000);
    EXPECT_TRUE(a->styleSheet().isEmpty());
    EXPECT_TRUE(b->styleSheet().isEmpty());
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("Minihelp"))->isVisible());
}

TEST_P(MultiWindow, SharedCentralPricesTakeTheEqualPriceChoice)
{
    settings.CostSame = 1;
    settings.EnergyCostHeat = 0.8f;
    global.EqualEnergyprice = 0;
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    auto* equal = at<QCheckBox>(w, "EqualEnergyprice");
    EXPECT_TRUE(equal->isChecked());
    EXPECT_FALSE(equal->isEnabled());
    for (int i = 0; i <= 4; ++i)
        EXPECT_FLOAT_EQ(w.Calk().EnergyCostH(i), 0.8f) << i;
    w.MnuEgenskaper_Click();
    EXPECT_TRUE(equal->isChecked());
    // A right press on the options panel closes it.
    QWidget* panel = w.findChild<QWidget*>(QStringLiteral("EconomiOptons"));
    ASSERT_TRUE(panel->isVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &press);
    EXPECT_FALSE(panel->isVisible());
}

TEST_P(MultiWindow, ThePrintedPageTakesTheShownTextsOfTheColumnsInUse)
{
    global.NrCol = 3;
    global.Reference = 1;
    global.kostnadt(3) = 4444;  // a column beyond those in use
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    enter(at<QLineEdit>(w, "kostnadt_2"), QStringLiteral("1500"));
    const MultiPrintPage page = w.printPage();
    ASSERT_EQ(page.columns.size(), 3u);
    for (int r = 0; r < MultiPrintRows; ++r)
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("%1_%2").arg(QString::fromUtf8(MultiPrintCellName(MultiPrintRow(r)))).arg(i);
            QWidget* cell = w.findChild<QWidget*>(name);
            ASSERT_NE(cell, nullptr) << name.toStdString();
            const QString shown = qobject_cast<QLabel*>(cell) ? qobject_cast<QLabel*>(cell)->text()
                                                               : qobject_cast<QLineEdit*>(cell)->text();
            EXPECT_EQ(page.columns[std::size_t(i)][std::size_t(r)], shown) << name.toStdString();
        }
    EXPECT_EQ(page.columns[2][std::size_t(MultiPrintRow::kostnadt)], QStringLiteral("1500"));
    // The reference column's heading reads the reference word; its hidden differences print too.
    EXPECT_EQ(page.columns[1][std::size_t(MultiPrintRow::Destcsk)], lang.texts().Strings(7122));
    EXPECT_EQ(page.columns[1][std::size_t(MultiPrintRow::RefkostnadDrift)], at(w, "RefkostnadDrift_1")->text());
    EXPECT_EQ(page.units[std::size_t(MultiPrintRow::kostnadt)], at(w, "kostnadssortl_3")->text());
    EXPECT_TRUE(page.hasChart);
}

// With "no diagram" chosen the page still prints the chart beneath the table, with its bars' labels and
// no bars.
TEST_P(MultiWindow, WithoutADiagramThePageStillPrintsTheChartsLabels)
{
    global.NrCol = 2;
    global.ShowGraph = 0;
    global.Descript(0) = QStringLiteral("Nu");
    global.Descript(1) = QStringLiteral("Sedan");
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    const MultiPrintPage page = w.printPage();
    EXPECT_TRUE(page.hasChart);
    ASSERT_EQ(page.chart.categories.size(), 2);
    EXPECT_TRUE(page.chart.categories[0].startsWith(QStringLiteral("Nu")));
    EXPECT_TRUE(page.chart.categories[1].startsWith(QStringLiteral("Sedan")));
    EXPECT_TRUE(page.chart.series.empty());
    EXPECT_FALSE(charts::ChartImage(page.chart, QSize(1200, 478)).isNull());
}

TEST_P(MultiWindow, TheHelpPanelStaysInsideTheWindowFollowsTheUnitsAndClosesOnAClick)
{
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    auto* panel = at<QWidget>(w, "HelpView");
    auto* text = at<QPlainTextEdit>(w, "HelpViewText");
    // Every button of the table opens the panel near itself, shifted up or left where it would run past
    // the window's lower or right edge.
    for (int index : {0, 1, 3, 4, 5, 6, 7, 8}) {
        auto* button = at<QPushButton>(w, QStringLiteral("Help_%1").arg(index).toUtf8().constData());
        button->click();
        EXPECT_TRUE(panel->isVisible()) << index;
        EXPECT_TRUE(w.rect().contains(panel->geometry())) << index;
        // The panel stands at the button's place as the button holds it within its container.
        EXPECT_EQ(panel->pos(), QPoint(std::max(0, std::min(button->x(), w.width() - panel->width())),
                                       std::max(0, std::min(button->y(), w.height() - panel->height()))))
            << index;
    }
    // The texts that end in a unit take the unit the window shows at the moment.
    const Texts& t = lang.texts();
    at<QLabel>(w, "costsortl_0")->setText(QStringLiteral("EUR/kWh"));
    at<QLabel>(w, "kostnadssortl_0")->setText(QStringLiteral("EUR/år"));
    // The text and the unit run together as they are: the text ends in its own blank.
    at<QPushButton>(w, "Help_6")->click();
    EXPECT_EQ(text->toPlainText(), t.Strings(7119) + QStringLiteral("EUR/kWh"));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral(" EUR/kWh")));
    at<QPushButton>(w, "Help_8")->click();
    EXPECT_EQ(text->toPlainText(), t.Strings(7120) + QStringLiteral("EUR/år") + t.Strings(7121));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral(" EUR/år")));
    at<QPushButton>(w, "Help_4")->click();
    EXPECT_EQ(text->toPlainText(), t.Strings(7117) + at<QLabel>(w, "sortl_0")->text());
    at<QPushButton>(w, "Help_3")->click();
    EXPECT_EQ(text->toPlainText(), t.Strings(749));
    // A click on the panel closes it and keeps its text for the strip's button.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), panel->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &press);
    EXPECT_FALSE(panel->isVisible());
    at<QPushButton>(w, "Help_1")->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(text->toPlainText(), t.Strings(749));
    at<QPushButton>(w, "HelpViewCancel")->click();
    EXPECT_FALSE(panel->isVisible());
    // Opened again after Avbryt with the panel showing: the panel is hidden and holds no text yet.
    at<QPushButton>(w, "Help_3")->click();
    w.cancel_Click();
    w.Form_Load();
    w.show();
    EXPECT_FALSE(panel->isVisible());
    at<QPushButton>(w, "Help_1")->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(text->toPlainText(), QString());
}

TEST_P(MultiWindow, FiveAlternativesWithTheYearlyCostsFitTheScreen)
{
    global.NrCol = 5;
    global.ShowGraph = 3;
    for (int i = 0; i <= 4; ++i)
        global.Descript(i) = QStringLiteral("Alternativ %1").arg(i + 1);
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    EXPECT_LE(w.frameGeometry().width(), 1366);
    EXPECT_LE(w.frameGeometry().height(), 768);
    const QStringList unbound = testing::UnboundTexts(w, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(w, QStringLiteral("multicalcyl_five_") + QString::fromLatin1(GetParam()).left(2));
}

TEST_P(MultiWindow, ADescriptionNamesItsBarASecondAfterTypingOrAtOk)
{
    global.NrCol = 2;
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    auto* timer = w.findChild<QTimer*>(QStringLiteral("Descripttimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    testing::TypeInto(at<QLineEdit>(w, "Descript_1"), QStringLiteral("Pump"));
    // Typing starts the second's wait; nothing reaches the comparison before it ends.
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_EQ(w.Calk().Descript(1), QStringLiteral("Alternativ"));
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(w.Calk().Descript(1), QStringLiteral("Pump"));
    EXPECT_EQ(w.printPage().chart.categories.value(1).remove(QChar(0x200B)), QStringLiteral("Pump"));
    EXPECT_EQ(at<QLineEdit>(w, "Descript_1")->text(), QStringLiteral("Pump"));
    // OK within the second still takes what was typed.
    testing::TypeInto(at<QLineEdit>(w, "Descript_0"), QStringLiteral("Panna"));
    ASSERT_TRUE(timer->isActive());
    w.Ok_Click();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(global.Descript(0), QStringLiteral("Panna"));
    EXPECT_EQ(global.Descript(1), QStringLiteral("Pump"));
}

TEST_P(MultiWindow, ALanguageFileWithoutTheWindowsTextsShowsItsOwn)
{
    // The window translated with a language file that holds none of its texts.
    for (int n = 5591; n <= 5610; ++n)
        settings.Language().setStrings(n, QStringLiteral("<%1>").arg(n));
    MultiCalcylContext c = context();
    MultiCalcyl w({c.prompt, settings.Language(), settings, global, c.accepted, c.fetchSource, nullptr, {}});
    w.Form_Load();
    const auto action = [&w](const char* name) {
        auto* a = w.findChild<QAction*>(QString::fromLatin1(name));
        return a ? a->text() : QString();
    };
    EXPECT_EQ(action("MnuEgenskaper"), QStringLiteral("Egenskaper"));
    EXPECT_EQ(at<QCheckBox>(w, "EqualRent")->text(), QStringLiteral("Lika Kalkylränta"));
    EXPECT_EQ(at<QRadioButton>(w, "DiagraphOption_3")->text(), QStringLiteral("Visa diagram med summa driftskostnader [kr/år]"));
    EXPECT_EQ(at<QRadioButton>(w, "FetchShoice_1")->text(), QStringLiteral("Hämta värden från värmeproduktion"));
    EXPECT_EQ(at<QRadioButton>(w, "AnalyseType_0")->text(), QStringLiteral("Driftkostnad för in inmatad byggnad"));
    EXPECT_EQ(at(w, "NrOfSimDescr")->text(), QStringLiteral("Jämförelser"));
    EXPECT_EQ(at(w, "minihelptext")->text(), QStringLiteral("Tryck på enter för att acceptera"));
}

TEST_P(MultiWindow, TheTableShowsWhatEachColumnHolds)
{
    const Texts& t = lang.texts();
    const auto shown = [](MultiCalcyl& w, const char* name) {
        QWidget* c = w.findChild<QWidget*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c && !c->isHidden();
    };
    {
        // One alternative: no comparison, no second column.
        global.NrCol = 1;
        MultiCalcyl w(context());
        w.Form_Load();
        w.show();
        EXPECT_TRUE(shown(w, "kostnadt_0"));
        EXPECT_FALSE(shown(w, "kostnadt_1"));
        EXPECT_FALSE(shown(w, "Refkostnad_0"));
        EXPECT_FALSE(shown(w, "Label6"));
    }
    {
        // Column C the reference of four; D's electricity cost typed directly; B's heat priced per MWh by
        // the heat production.
        global.NrCol = 4;
        global.Reference = 2;
        global.EqualEnergyprice = 0;
        global.energivE(3) = NoEnergyValue;
        global.kostnadE(3) = 4321;
        global.EnergyCostHPrim(1) = 750;
        MultiCalcyl w(context());
        w.Form_Load();
        w.show();
        EXPECT_EQ(at<QPushButton>(w, "SetReference_2")->text(), QStringLiteral("C (") + t.Strings(7122) + QStringLiteral(")"));
        EXPECT_EQ(at<QPushButton>(w, "SetReference_0")->text(), QStringLiteral("A"));
        EXPECT_EQ(at(w, "Destcsk_0")->text(), QStringLiteral("A - C"));
        EXPECT_EQ(at(w, "Destcsk_2")->text(), t.Strings(7122));
        EXPECT_FALSE(shown(w, "PayOff_2"));
        EXPECT_TRUE(shown(w, "PayOff_0"));
        EXPECT_FALSE(shown(w, "energivE_3"));
        EXPECT_FALSE(shown(w, "EnergyCostE_3"));
        EXPECT_TRUE(shown(w, "BackE_3"));
        EXPECT_EQ(at<QLineEdit>(w, "kostnadE_3")->text(), QStringLiteral("4321"));
        EXPECT_EQ(at<QLineEdit>(w, "EnergyCostH_1")->text(), QStringLiteral("750"));
        // A price per MWh in one column: the heat units say nothing rather than the wrong unit.
        EXPECT_EQ(at(w, "sortl_0")->text(), QString());
        EXPECT_EQ(at(w, "costsortl_0")->text(), QString());
        EXPECT_EQ(at(w, "sortl_1")->text(), t.Strings(8825));
        // B's heat: 750 kr/MWh × 1 MWh.
        EXPECT_FLOAT_EQ(w.Calk().kostnadh(1), 750);
    }
    {
        // Every shown column's heat cell carries a yearly cost: the heat energy and price cells are hidden.
        global = MultiCalkyl(QStringLiteral("Alternativ"));
        global.EqualEnergyprice = 0;
        for (int i = 0; i <= 4; ++i)
            global.EnergyCostHPrim(i) = -1;
        global.energivh(0) = 12345;
        MultiCalcyl w(context());
        w.Form_Load();
        w.show();
        EXPECT_FALSE(shown(w, "energivh_0"));
        EXPECT_FALSE(shown(w, "EnergyCostH_1"));
        EXPECT_EQ(at(w, "sortl_0")->text(), QString());
        EXPECT_FLOAT_EQ(w.Calk().kostnadh(0), 12345);
    }
    {
        // A total difference of −1234.567 kr with two decimals in the locale's sign; no chart.
        global = MultiCalkyl(QStringLiteral("Alternativ"));
        global.ShowGraph = 0;
        global.kostnadt(0) = 0;
        global.InvestCost(0) = 1;
        global.InvestCost(1) = 1 - 1234.567f;
        MultiCalcyl w(context());
        w.Form_Load();
        w.show();
        // No thousands separator.
        EXPECT_EQ(at(w, "Refkostnad_1")->text(), QStringLiteral("-1234") + QLocale::system().decimalPoint() + QStringLiteral("57"));
        EXPECT_FALSE(shown(w, "MSChart"));
    }
}

TEST_P(MultiWindow, TheWindowIsAsWideAsItsColumnsAndItsChart)
{
    const auto width = [this](std::int16_t columns, std::int16_t graph) {
        global.NrCol = columns;
        global.ShowGraph = graph;
        MultiCalcyl w(context());
        w.Form_Load();
        w.show();
        return w.width();
    };
    const int one = width(1, 1), five = width(5, 1), fiveWithout = width(5, 0);
    EXPECT_LT(one, five);
    EXPECT_LT(fiveWithout, five);
    EXPECT_LE(five, 1366);
    // Through the options: no chart narrows the open window.
    global.NrCol = 3;
    global.ShowGraph = 1;
    MultiCalcyl w(context());
    w.Form_Load();
    w.show();
    const int before = w.width();
    w.MnuEgenskaper_Click();
    at<QRadioButton>(w, "DiagraphOption_0")->setChecked(true);
    at<QPushButton>(w, "OptionOk")->click();
    EXPECT_LT(w.width(), before);
    EXPECT_TRUE(at<QWidget>(w, "MSChart")->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Languages, MultiWindow, ::testing::Values("Svenska.cod", "English.cod"));

}  // namespace
}  // namespace kr7
