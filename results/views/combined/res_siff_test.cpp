// The net demand figures window on a result set.
#include "results/views/combined/res_siff.h"

#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"
#include "model/results/resultat.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Opens the window on a small result set with known figures. The context's callbacks read these
// members when they are called, so a test can change system, combined or printFails after open and
// the next call sees it. The order of the members matters: settings is built from env, env from
// folder, and window stands last so that it is destroyed before the prompt, texts and settings it
// refers to.
struct NetDemand : ::testing::TestWithParam<const char*> {
    testing::ShippedLanguage language{QString::fromLatin1(GetParam())};
    QTemporaryDir folder;
    SettingsEnvironment env = testing::environmentIn(folder.path());
    ProgramSettings settings{env};
    testing::ScriptedPrompt prompt;
    ResultatClass result;
    int system = 1;
    bool coolFactorOne = false;
    bool combined = false;
    QString clipboard;
    int printed = 0;
    bool printFails = false;
    QList<QWidget*> currentForms;
    std::unique_ptr<ResSiff> window;

    NetDemand()
    {
        // The figures are chosen to give round numbers: SumEne adds the energies 20000 and 5000 to
        // 25000, shown as 25 kWh/m², and the net cooling energy of 4000 is shown as 4.
        result.Rename(language.texts());
        result.TotalHeat()->setMaxeff(0, 50);
        result.TotalHeat()->setMaxeff(1, 50);
        result.TotalHeat()->setEne(1, 20000);
        result.TotalHeat()->setEne(2, 5000);
        result.TotalHeat()->SumEne();
        result.BuildingHeat()->setMaxeff(0, 30);
        result.BuildingCool()->setEne(1, 4000);
        result.BuildingCool()->SumEne();
    }
    // Each call builds a new window and then destroys the earlier one, so a reference kept from an
    // earlier open dangles. Members a test wants read at load, such as the unit choice, must be
    // set before the call.
    ResSiff& open()
    {
        // The three references have to be bound when the struct is made, so the callbacks start
        // empty and are filled in by name below. PlaceForm stays empty.
        ResSiffContext c{prompt, language.texts(), settings, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        c.result = [this] { return &result; };
        c.projectFile = [] { return QStringLiteral("kontor.kr7"); };
        c.changeStamp = [] { return 260504100000.0; };
        c.systemType = [this] { return system; };
        c.coolFactorIsOne = [this] { return coolFactorOne; };
        c.totalArea = [] { return 1000.0f; };
        c.yearWord = [this] { return language.texts().Strings(711); };
        c.combinedRunShown = [this] { return combined; };
        c.SetCurrentForm = [this](QWidget* w) { currentForms << w; };
        c.copyText = [this](const QString& t) { clipboard = t; };
        c.printResults = [this] { ++printed; };
        // The results page adds 1 and a window picture adds 10, so one counter tells which of the
        // two was printed. An empty picture adds nothing and counts as failed.
        c.printImage = [this](const QImage& image) {
            printed += image.isNull() ? 0 : 10;
            return !image.isNull() && !printFails;
        };
        window = std::make_unique<ResSiff>(std::move(c));
        window->Form_Load();
        return *window;
    }
    // Gives null for a name no label has, and text() follows the pointer unchecked, so a misspelt
    // name crashes the test instead of failing it.
    QLabel* label(const QString& name) { return window->findChild<QLabel*>(name); }
    QString text(const QString& name) { return label(name)->text(); }
    template <typename T>
    T* control(const char* name) { return window->findChild<T*>(QString::fromLatin1(name)); }
};

TEST_P(NetDemand, ShowsOneLanguageAndFitsTheScreen)
{
    ResSiff& w = open();
    // The net demand panel is opened first, so that its texts and its space are part of the checks
    // below.
    control<QPushButton>("Command3")->click();
    const QStringList unbound = testing::UnboundTexts(w, language.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    EXPECT_LE(w.sizeHint().width(), 1366);
    EXPECT_LE(w.sizeHint().height(), 740);
    EXPECT_LE(w.height(), 740);
    testing::SaveScreenshot(w, QStringLiteral("res_siff_") + QString::fromLatin1(GetParam()).left(2));
    EXPECT_EQ(w.windowTitle(), language.texts().Strings(2868));
}

// Each return to the window makes it the Edit menu's window again and shows whether combined-run
// figures are on display, also when a combined run began or ended while the user was elsewhere.
TEST_P(NetDemand, EveryActivationTakesTheCaptionAndTheEditMenu)
{
    ResSiff& w = open();
    EXPECT_EQ(w.windowTitle(), language.texts().Strings(2868));
    // Loading may already have registered the window, so the test counts from here and asks for
    // exactly one more entry for the one activation.
    const qsizetype before = currentForms.size();
    combined = true;
    // The event is sent straight to the window, so the test does not depend on the desktop giving
    // it the focus.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activate);
    EXPECT_EQ(w.windowTitle(), language.texts().Strings(2925));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 255, 0));
    ASSERT_EQ(currentForms.size(), before + 1);
    EXPECT_EQ(currentForms.back(), &w);
    combined = false;
    QCoreApplication::sendEvent(&w, &activate);
    EXPECT_EQ(w.windowTitle(), language.texts().Strings(2868));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST_P(NetDemand, FiguresPerSquareMetreOrForTheWholeBuilding)
{
    // Form_Load takes the unit choice from the settings, so it is set before the window is opened.
    settings.ResPer_m2 = 0;
    open();
    // 50 W/m² and 25 kWh/m² a year, and the net heating demand of 30 W/m².
    EXPECT_EQ(text(QStringLiteral("Restot_0")), QStringLiteral("50"));
    EXPECT_EQ(text(QStringLiteral("Restot_20")), QStringLiteral("25"));
    EXPECT_EQ(text(QStringLiteral("Restot_14")), QStringLiteral("30"));
    EXPECT_EQ(text(QStringLiteral("Restot_21")), QStringLiteral("4"));
    EXPECT_EQ(text(QStringLiteral("sort_0")), QStringLiteral("[W/m²]"));
    // The whole building of 1000 m²: 50 kW and 25 MWh.
    control<QRadioButton>("dataval_1")->click();
    EXPECT_EQ(settings.ResPer_m2, 1);
    // The digits are the same in both units because the area is 1000 m²: 50 W/m² × 1000 m² = 50
    // kW, and 25 kWh/m² × 1000 m² = 25 MWh. The unit label and the stored choice are what show
    // that the switch took place.
    EXPECT_EQ(text(QStringLiteral("Restot_0")), QStringLiteral("50"));
    EXPECT_EQ(text(QStringLiteral("Restot_20")), QStringLiteral("25"));
    EXPECT_EQ(text(QStringLiteral("sort_2")), QStringLiteral("[kW]"));
    // "Kr" leaves the figures as they are.
    control<QRadioButton>("sortval_1")->click();
    // The choice moves to per m² while "Kr" is on, yet the label keeps [kW]. Going back to the
    // first sort below writes the units again with the choice made meanwhile.
    control<QRadioButton>("dataval_0")->click();
    EXPECT_EQ(text(QStringLiteral("sort_0")), QStringLiteral("[kW]"));
    control<QRadioButton>("sortval_0")->click();
    EXPECT_EQ(text(QStringLiteral("sort_0")), QStringLiteral("[W/m²]"));
}

TEST_P(NetDemand, TheRowsFollowTheSystemAndTheCoolingFactor)
{
    // One system type and cooling factor with the row groups expected: type 0 has none of them, 1
    // and 2 have air, 3 has air and water. A cooling factor of 1 takes the chiller rows away even
    // where the system has air.
    struct Case {
        int system;
        bool coolOne;
        bool air, water, machines;
    };
    // Power rows: heating coil 6 (air), water-circuit chillers 16 (water), chillers 5 (air).
    const Case cases[] = {{0, false, false, false, false}, {2, false, true, false, true}, {1, false, true, false, true},
                          {3, false, true, true, true},    {3, true, true, true, false}};
    for (const Case& c : cases) {
        system = c.system;
        coolFactorOne = c.coolOne;
        open();
        // isVisible is false for every child of a window that is not shown, so without this call
        // the expected true values could not be met.
        window->show();
        EXPECT_EQ(label(QStringLiteral("besk_6"))->isVisible(), c.air) << c.system;
        EXPECT_EQ(label(QStringLiteral("besk_17"))->isVisible(), c.water) << c.system;
        EXPECT_EQ(label(QStringLiteral("Resdag_5"))->isVisible(), c.machines) << c.system << c.coolOne;
        EXPECT_TRUE(label(QStringLiteral("besk_0"))->isVisible());
    }
}

TEST_P(NetDemand, CopiesTheTablesAsTextAndAsASpreadsheetRange)
{
    settings.ResPer_m2 = 0;
    system = 3;
    ResSiff& w = open();
    w.Command1_Click();
    // The text ends with a line break, so the split gives one empty piece more than there are
    // lines: 2 + 30 + 8 + 1 = 41.
    const QStringList lines = clipboard.split(QStringLiteral("\r\n"));
    // Project, change, four tables: 2 + (2 + 13) × 2 + (2 + 2) × 2 lines and the end.
    EXPECT_EQ(lines.size(), 2 + 15 * 2 + 4 * 2 + 1);
    EXPECT_EQ(lines[0], language.texts().Strings(2913) + QStringLiteral("kontor.kr7"));
    EXPECT_EQ(lines[2], QStringLiteral("\t") + language.texts().Strings(2875) + QStringLiteral(" [W/m²]"));
    EXPECT_TRUE(lines.contains(text(QStringLiteral("besk_0")) + QStringLiteral("\t50\t0\t50")));
    w.copyknapp_Click();
    const QStringList rows = clipboard.split(QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), 16);
    // Two heading rows come first. The row then holds the name, three power figures and three
    // energy figures, so field 3 is the whole-day power and field 6 the whole-day energy.
    const QStringList heat = rows[2].split(u'\t');
    ASSERT_EQ(heat.size(), 7);
    EXPECT_EQ(heat[0], text(QStringLiteral("besk_0")));
    EXPECT_EQ(heat[3], QStringLiteral("50"));
    EXPECT_EQ(heat[6], QStringLiteral("25"));
}

TEST_P(NetDemand, ThePanelHidesTheCopyAndPrintButtonsAndOkKeepsTheUnitChoice)
{
    ResSiff& w = open();
    w.show();
    auto* panel = window->findChild<QWidget*>(QStringLiteral("b_netto"));
    EXPECT_FALSE(panel->isVisible());
    control<QPushButton>("Command3")->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(control<QPushButton>("Command1")->isVisible());
    EXPECT_EQ(control<QPushButton>("Command3")->text(), language.texts().Strings(2919));
    control<QPushButton>("Command4")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(control<QPushButton>("Command2")->isVisible());
    control<QPushButton>("Command2")->click();
    control<QPushButton>("printa")->click();
    // One results page and one window picture: 1 + 10.
    EXPECT_EQ(printed, 11);
    control<QRadioButton>("dataval_0")->click();
    control<QPushButton>("OK_butt")->click();
    EXPECT_EQ(settings.ResPer_m2, 0);
    EXPECT_FALSE(w.isVisible());
    // A combined run's results: the caption says so.
    combined = true;
    // This destroys the window that w refers to, so the check below goes through the member
    // window.
    open();
    EXPECT_EQ(window->windowTitle(), language.texts().Strings(2925));
}

// A window image that cannot be printed is told with the window's own words.
TEST_P(NetDemand, AWindowImageThatCannotBePrintedIsTold)
{
    printFails = true;
    ResSiff& w = open();
    w.show();
    control<QPushButton>("printa")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages()[0], language.texts().Strings(4937));
    // The wording itself is fixed for English alone; for the other language the comparison by text
    // number has to do.
    if (QString::fromLatin1(GetParam()) == QLatin1String("English.cod")) {
        EXPECT_EQ(prompt.messages()[0], QStringLiteral("The form could not be printed."));
    }
}

// The solar cells' electricity stands taken off above the electricity total, while the result has cells:
// the band's energies add up to the total, which is net of them; the cells' power row stays hidden.
TEST_P(NetDemand, TheSolarCellsAreTakenOffAboveTheElectricityTotalWhileThereAreAny)
{
    settings.ResPer_m2 = 0;
    open();
    // The window is not shown here, so isVisible would be false for every row; isHidden tells
    // whether the row itself was hidden.
    EXPECT_TRUE(label(QStringLiteral("besk_37"))->isHidden());
    EXPECT_TRUE(label(QStringLiteral("besk_36"))->isHidden());
    // kWh/m² a year: lighting 10, equipment 20, fans 6, extra 4, cells 15: the total 25.
    result.LightPart()->setEne(0, 10000);
    result.AuxPart()->setEne(0, 20000);
    result.FanPart()->setEne(0, 6000);
    result.ExtraEl()->setEne(0, 4000);
    result.SolCellPart()->setEne(0, 15000);
    // The total is set by hand to 10 + 20 + 6 + 4 − 15 = 25, in thousands. The test therefore
    // checks the sign and the place of the cells' row, not how the total is calculated.
    result.ElTotal()->setEne(0, 25000);
    // The rows are chosen when the window loads, so the result with solar cells needs a new
    // window.
    ResSiff& w = open();
    EXPECT_FALSE(label(QStringLiteral("besk_37"))->isHidden());
    EXPECT_TRUE(label(QStringLiteral("besk_36"))->isHidden());
    EXPECT_EQ(text(QStringLiteral("besk_37")), language.texts().Strings(2538));
    EXPECT_EQ(text(QStringLiteral("Restot_37")), QStringLiteral("-15"));
    double band = 0;
    for (int row : {15, 25, 29, 24, 30, 34, 37})
        band += text(QStringLiteral("Restot_%1").arg(row)).toDouble();
    EXPECT_DOUBLE_EQ(band, text(QStringLiteral("Restot_22")).toDouble());
    // Its "?" tells what the row is.
    prompt.clear();
    // The messages were cleared just before, so the one counted here comes from this click.
    w.findChild<QPushButton*>(QStringLiteral("ask_37"))->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages()[0], language.texts().Strings(2894));
}

INSTANTIATE_TEST_SUITE_P(Languages, NetDemand, ::testing::Values("Svenska.cod", "English.cod"));

}  // namespace
}  // namespace kr7
