#include "output/print/print_view.h"

#include "output/print/print_engine.h"
#include "output/print/print_page_count.h"

#include "core/base/errors.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace kr7;
using namespace kr7::testing;

namespace {

// ---------------------------------------------------------------------------------------------------
// The page count

TEST(PrintPageCount, KindsCountByTheirRules)
{
    struct Case {
        const char* what;
        std::vector<int> kinds;
        std::vector<int> autoTicked;
        PrintProjectFacts facts;
        int expected;
    };
    PrintProjectFacts none;
    PrintProjectFacts bridges;
    bridges.TotalNrBridge = 3;
    PrintProjectFacts separateDiffering;
    separateDiffering.HolidayDayType = -1;
    separateDiffering.VentilationLossesEqual = false;
    PrintProjectFacts designed;
    designed.DesignPowerDone = 1;
    PrintProjectFacts units;
    units.UnitNr = 4;
    const Case cases[] = {
        {"nothing", {}, {}, none, 0},
        {"extra-electricity users alone", {5}, {}, none, 0},
        {"bridges, Auto, none", {14}, {14}, none, 0},
        // The thermal-bridge sheet is one page, printed also without bridges when Auto is clear.
        {"bridges, no Auto, none", {14}, {}, none, 1},
        {"three bridges, Auto", {14}, {14}, bridges, 1},
        {"three bridges, no Auto", {14}, {}, bridges, 1},
        // The holiday pages as the run prints them.
        {"climate-control system on holidays, holidays not apart", {18}, {}, none, 0},
        {"climate-control system on holidays, holidays apart", {18}, {}, separateDiffering, 1},
        {"internal gains on weekdays and holidays", {1, 19}, {}, none, 2},
        {"schedules, no Auto, none", {7}, {}, none, 1},
        {"schedules, Auto, none", {7}, {7}, none, 0},
        {"ventilation losses, same", {20}, {}, none, 1},
        {"ventilation losses, separate and differing", {20}, {}, separateDiffering, 2},
        {"design power, Auto, not worked out", {8}, {8}, none, 0},
        {"design power, Auto, worked out", {8}, {8}, designed, 1},
        {"production input", {10}, {}, units, 4},
        {"construction and U-values", {0, 17}, {}, none, 2},
        {"extra electricity, Auto, no users", {3}, {3}, none, 0},
        {"extra electricity, no Auto, no users", {3}, {}, none, 1},
        {"building horizon, Auto, not entered", {21}, {21}, none, 0},
    };
    for (const Case& c : cases) {
        PrintChoice choice;
        for (int k : c.kinds)
            choice.Qption[std::size_t(k)] = 1;
        for (int k : c.autoTicked)
            choice.AutoPrint[std::size_t(k)] = 1;
        EXPECT_EQ(TotalPageCount(choice, c.facts, 1), c.expected) << c.what;
    }
    // The holidays' internal gains print as many pages as the weekdays'.
    PrintChoice holidays;
    holidays.Qption[19] = 1;
    EXPECT_EQ(TotalPageCount(holidays, none, 3), 3);
}

TEST(PrintPageCount, ResultListsAndDiagrams)
{
    PrintProjectFacts facts;
    facts.StaplesPropNrOfCol = 5;
    PrintChoice choice;
    choice.Qption[4] = 1;
    EXPECT_EQ(TotalPageCount(choice, facts, 1), 5);  // every stored set
    choice.SelectUnit[0] = 2;
    EXPECT_EQ(TotalPageCount(choice, facts, 1), 1);
    facts.StaplesPropNrOfCol = 1;
    choice.SelectUnit[0] = 0;
    EXPECT_EQ(TotalPageCount(choice, facts, 1), 1);
    // Hidden holiday boxes that are ticked count all the same.
    PrintChoice diagrams;
    diagrams.DurationCheck[0] = 1;
    diagrams.DurationCheck[25] = 1;
    EXPECT_EQ(TotalPageCount(diagrams, facts, 1), 2);
}

TEST(PrintPageCount, ExtraPagesFollowTheReportsOwnCount)
{
    PrintProjectFacts facts;
    EXPECT_EQ(ExtraPagesOf(facts), 1);  // no users: the caption names one page
    facts.ExtraElectricalPages = 2;
    EXPECT_EQ(ExtraPagesOf(facts), 2);
}

// ---------------------------------------------------------------------------------------------------
// The dialog and its run

struct DialogFixture : ::testing::Test {
    QTemporaryDir folder;
    SettingsEnvironment env = environmentIn(folder.path());
    ProgramSettings settings{env};
    ScriptedPrompt prompt;
    PrintEngine engine{settings, prompt};
    std::vector<PrintDocument> jobs;
    PrintProjectFacts facts;
    std::int16_t dayType = 1;
    std::vector<QString> printed;  // the pages' routines in the order they ran
    std::function<void()> failing;  // run by the construction page when set
    std::function<void()> internalUsePrint;  // the internal-gains pages, when set
    bool busy = false;

    DialogFixture()
    {
        settings.SelectedPrinter = 0;
        settings.prints().preview = false;
        for (int n : {2773, 2774, 7336, 3336, 823, 817})
            settings.Language().setStrings(n, QStringLiteral("T%1").arg(n));
        for (int n : {3623})
            settings.Language().setStrings(n, QStringLiteral("T%1").arg(n));
        engine.printer().setSink([this](const PrintDocument& d) { jobs.push_back(d); });
        PrintViewContext c;
        c.facts = [this] { return facts; };
        c.GetStaplename = [](int n) { return n == 2 ? QStringLiteral("Second") : QString(); };
        c.setBusy = [this](bool b) { busy = b; };
        c.pages.header = [this](const QString& title, const std::optional<QString>&) {
            engine.printer().Print(QStringLiteral("header ") + title);
        };
        c.pages.setDayType = [this](std::int16_t d) { dayType = d; };
        const auto page = [this](const char* name) {
            return [this, name] {
                printed.push_back(QString::fromLatin1(name));
                engine.printer().Print(QString::fromLatin1(name));
            };
        };
        c.pages.construction = [this, page] {
            if (failing)
                failing();
            page("construction")();
        };
        c.pages.internalUse = [this, page] {
            if (internalUsePrint)
                internalUsePrint();
            else
                page("internal use")();
        };
        c.pages.system = page("system");
        c.pages.uValueSummary = page("u-values");
        c.pages.energyDistribution = page("energy distribution");
        c.pages.resultTable = [this](std::int16_t run, std::int16_t, std::int16_t) {
            printed.push_back(QStringLiteral("result %1").arg(run));
            engine.printer().Print(QStringLiteral("result"));
        };
        c.pages.setpointHeat = [this, page] {
            settings.ResPer_m2 = 1;  // as the page's caller sets it
            page("setpoint heat")();
        };
        engine.setPrintViewContext(c);
    }

    PrintView& view() { return engine.printview(); }
    void tick(int kind) { view().Qption[std::size_t(kind)]->setChecked(true); }
};

TEST_F(DialogFixture, NothingTickedGivesZeroAndNoOk)
{
    PrintView& v = view();
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("0"));
    EXPECT_FALSE(v.Ok_button->isEnabled());
    tick(PrintKind::Construction);
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("1"));
    EXPECT_EQ(v.totpage->text(), QStringLiteral("1"));
    EXPECT_TRUE(v.Ok_button->isEnabled());
    v.Qption[0]->setChecked(false);
    EXPECT_FALSE(v.Ok_button->isEnabled());
}

TEST_F(DialogFixture, KindsWithoutAPageRoutineAreNotOffered)
{
    PrintView& v = view();
    EXPECT_TRUE(v.Qption[PrintKind::Construction]->isVisibleTo(&v));
    EXPECT_FALSE(v.Qption[PrintKind::Schedules]->isVisibleTo(&v));
    EXPECT_FALSE(v.offered(PrintKind::Schedules));
    v.SetAll_Click();
    EXPECT_FALSE(v.Qption[PrintKind::Schedules]->isChecked());
    EXPECT_TRUE(v.Qption[PrintKind::UValueSummary]->isChecked());
    // Holiday kinds are hidden without separate holidays and not ticked by SetAll.
    EXPECT_FALSE(v.Qption[PrintKind::SystemHoliday]->isChecked());
    v.ResetAll_Click();
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("0"));
}

// "Sätt alla" ticks every kind shown, the disabled ones too: the climate-control page of a project
// without a weekday system is printed, the design-power page only once the design power is worked out.
TEST_F(DialogFixture, SetAllTicksTheShownKindsAlsoWhenDisabled)
{
    facts.SystemWeekday = 0;
    facts.DesignPowerDone = 0;
    PrintView& v = view();
    ASSERT_FALSE(v.Qption[PrintKind::SystemWeekday]->isEnabled());
    ASSERT_FALSE(v.Qption[PrintKind::DesignPower]->isEnabled());
    v.SetAll_Click();
    EXPECT_TRUE(v.Qption[PrintKind::SystemWeekday]->isChecked());
    EXPECT_TRUE(v.Qption[PrintKind::DesignPower]->isChecked());
    // Construction, internal use, system and U-values; design power adds nothing under its Auto box.
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("4"));
    v.Ok_Button_Click();
    EXPECT_EQ(printed, (std::vector<QString>{QStringLiteral("construction"), QStringLiteral("internal use"),
                                             QStringLiteral("system"), QStringLiteral("u-values")}));
}

// The climate-control page of the weekdays is offered once the project has a system for them, also in
// a dialog kept loaded since the project had none.
TEST_F(DialogFixture, TheWeekdaySystemKindFollowsTheProjectAtEveryActivation)
{
    facts.SystemWeekday = 0;
    PrintView& v = view();  // loaded hidden, as a window's own print loads it
    EXPECT_FALSE(v.Qption[PrintKind::SystemWeekday]->isEnabled());
    // Shown again, the window system activates it.
    const auto showActivated = [&v] {
        v.show();
        for (int i = 0; i < 100 && !v.isActiveWindow(); ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(v.isActiveWindow());
    };
    facts.SystemWeekday = 1;
    showActivated();
    EXPECT_TRUE(v.Qption[PrintKind::SystemWeekday]->isEnabled());
    v.hide();
}

// The holiday rows of the diagrams show, and count, once the project calculates holidays as a day type
// of their own, also in a dialog kept loaded since it did not.
TEST_F(DialogFixture, TheHolidayRowsFollowTheProjectAtActivation)
{
    facts.HolidayDayType = 0;
    PrintView& v = view();  // loaded hidden
    ASSERT_TRUE(v.DurationCheck[14]->isHidden());
    facts.HolidayDayType = -1;
    v.show();
    for (int i = 0; i < 100 && !v.isActiveWindow(); ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(v.isActiveWindow());
    EXPECT_FALSE(v.DurationCheck[14]->isHidden());
    EXPECT_FALSE(v.Label14->isHidden());
    EXPECT_EQ(v.SeparateHolidays, -1);
    v.hide();
}

TEST_F(DialogFixture, HolidayCaptionsFollowTheProject)
{
    facts.HolidayDayType = -1;
    facts.HolidayInternalGains = 1;
    settings.Language().setStrings(7563, QStringLiteral("Vardag"));
    settings.Language().setStrings(7564, QStringLiteral("Helgdag"));
    PrintView& v = view();
    EXPECT_EQ(v.Qption[1]->text(), QStringLiteral("T823 vardag"));
    EXPECT_EQ(v.Qption[19]->text(), QStringLiteral("T823 helgdag"));
    EXPECT_TRUE(v.Qption[19]->isVisibleTo(&v));
    EXPECT_FALSE(v.Qption[18]->isVisibleTo(&v));  // the climate-control pair does not change
    EXPECT_EQ(v.Qption[2]->text(), QStringLiteral("T3336"));
    // The line between the weekdays' and the holidays' diagram rows shows with the holiday rows.
    const QWidget* line = v.findChild<QWidget*>(QStringLiteral("MLo"));
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isHidden());
    EXPECT_FALSE(v.Label14->isHidden());
}

TEST_F(DialogFixture, WithoutHolidaysTheLineBetweenTheDiagramRowsIsHidden)
{
    facts.HolidayDayType = 0;
    PrintView& v = view();
    const QWidget* line = v.findChild<QWidget*>(QStringLiteral("MLo"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isHidden());
    EXPECT_TRUE(v.Label14->isHidden());
}

TEST_F(DialogFixture, ThreePagesGiveOneJobOrThreeJobs)
{
    for (int keep : {1, 0}) {
        jobs.clear();
        engine.KeepAllPages = std::int16_t(keep);
        tick(PrintKind::Construction);
        tick(PrintKind::InternalUseWeekday);
        tick(PrintKind::UValueSummary);
        QPointer<PrintView> v = &view();
        EXPECT_EQ(v->ToBeWr->text(), QStringLiteral("3"));
        v->Ok_Button_Click();
        EXPECT_FALSE(engine.hasPrintview());  // the run unloads the dialog
        if (keep) {
            ASSERT_EQ(jobs.size(), 1u);
            EXPECT_EQ(jobs[0].pageCount(), 3);
        } else {
            ASSERT_EQ(jobs.size(), 3u);
            for (const PrintDocument& d : jobs)
                EXPECT_EQ(d.pageCount(), 1);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(v.isNull());
    }
}

// Six room types print on two internal-gains pages (four a page): the dialog announces the pages that
// the print holds, for the weekday and the holiday kind alike.
TEST_F(DialogFixture, TheInternalGainsKindsCountThePagesTheirReportPrints)
{
    facts.InternalUsePages = 2;
    facts.HolidayDayType = -1;
    facts.HolidayInternalGains = 1;
    internalUsePrint = [this] {
        engine.printer().Print(QStringLiteral("room types 1-4"));
        engine.printer().NewPage();
        engine.printer().Print(QStringLiteral("room types 5-6"));
    };
    engine.KeepAllPages = 1;
    tick(PrintKind::InternalUseWeekday);
    EXPECT_EQ(view().ToBeWr->text(), QStringLiteral("2"));
    tick(PrintKind::InternalUseHoliday);
    EXPECT_EQ(view().ToBeWr->text(), QStringLiteral("4"));
    view().Ok_Button_Click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pageCount(), 4);
}

// The result mode is put back; the day type stays as the last day-type page set it (the weekday's
// internal gains here), as the pages after it in the same run see it.
TEST_F(DialogFixture, TheRunRestoresResultModeAndLeavesTheDayTypeOfItsLastDayTypePage)
{
    facts.DesignPowerDone = 1;
    settings.ResPer_m2 = 0;
    dayType = 2;
    tick(PrintKind::InternalUseWeekday);
    tick(PrintKind::DesignPower);
    view().Ok_Button_Click();
    EXPECT_EQ(printed, (std::vector<QString>{QStringLiteral("internal use"), QStringLiteral("setpoint heat")}));
    EXPECT_EQ(settings.ResPer_m2, 0);
    EXPECT_EQ(dayType, 1);
    EXPECT_FALSE(busy);
    EXPECT_EQ(settings.prints().Scale_X1 == 0.0f, false);
}

TEST_F(DialogFixture, ExtraElectricityWithoutUsersLearnsUnderThePagePrintedBefore)
{
    engine.setPrintViewContext([this] {
        PrintViewContext c;
        c.facts = [this] { return facts; };
        c.pages.header = [](const QString&, const std::optional<QString>&) {};
        c.pages.construction = [this] {
            engine.printer().Print(QStringLiteral("construction"));
            engine.ProgressStepCount = 7;
        };
        c.pages.extraElectrical = [this] { printed.push_back(QStringLiteral("extra")); };
        return c;
    }());
    facts.ExtraElectricalPages = 0;
    settings.setCount_Form_Max(12, 0);
    settings.setCount_Form_Max(15, 0);
    tick(PrintKind::Construction);
    tick(PrintKind::ExtraElectrical);
    view().AutoPrint[PrintKind::ExtraElectrical]->setChecked(true);
    view().Ok_Button_Click();
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(settings.Count_Form_Max(15), 0);
    EXPECT_EQ(settings.Count_Form_Max(12), 7);
}

TEST_F(DialogFixture, AbortEndsThePrintJobNotTheProgram)
{
    failing = [] { throw OverflowError(); };
    tick(PrintKind::Construction);
    tick(PrintKind::UValueSummary);
    prompt.answer(Answer::Abort);
    view().Ok_Button_Click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].startsWith(QStringLiteral("T2773\n")));
    EXPECT_TRUE(jobs.empty());  // the job was abandoned
    EXPECT_FALSE(engine.printer().jobActive());
    EXPECT_FALSE(engine.hasPrintview());
}

TEST_F(DialogFixture, RetryAfterAReportStepGoesOnAndIgnoreLeavesTheDialogUsable)
{
    failing = [] { throw OverflowError(); };
    tick(PrintKind::Construction);
    tick(PrintKind::InternalUseWeekday);
    prompt.answer(Answer::Retry);
    view().Ok_Button_Click();
    EXPECT_EQ(printed, std::vector<QString>{QStringLiteral("internal use")});
    ASSERT_EQ(jobs.size(), 1u);

    jobs.clear();
    printed.clear();
    tick(PrintKind::Construction);
    prompt.answer(Answer::Ignore);
    PrintView& v = view();
    v.Ok_Button_Click();
    ASSERT_TRUE(engine.hasPrintview());
    EXPECT_TRUE(v.isEnabled());
    EXPECT_FALSE(v.gholder->isVisibleTo(&v));
    EXPECT_FALSE(engine.printer().jobActive());
}

// Retry after a failing diagram page: a weekday page (below 11) is skipped, a later one printed again;
// each day part and day type reaches the diagram routine as its box says.
TEST(PrintRunDiagrams, RetrySkipsAFailingWeekdayPageAndRepeatsALaterOne)
{
    QTemporaryDir folder;
    SettingsEnvironment env = environmentIn(folder.path());
    ProgramSettings settings{env};
    ScriptedPrompt prompt;
    PrintEngine engine{settings, prompt};
    settings.SelectedPrinter = 0;
    settings.prints().preview = false;
    engine.printer().setSink([](const PrintDocument&) {});
    PrintProjectFacts facts;
    facts.HolidayDayType = -1;
    struct Drawn {
        int box;
        int dayType;
        int dayPart;
        float position;
        bool operator==(const Drawn&) const = default;
    };
    std::vector<Drawn> drawn;
    std::map<int, int> failuresLeft{{5, 1}, {20, 1}};
    PrintViewContext c;
    c.facts = [&facts] { return facts; };
    c.pages.header = [&engine](const QString& title, const std::optional<QString>&) { engine.printer().Print(title); };
    c.pages.diagram = [&](int box, std::int16_t dayType, std::int16_t dayPart, float position) {
        if (failuresLeft[box] > 0) {
            --failuresLeft[box];
            throw OverflowError();
        }
        drawn.push_back({box, dayType, dayPart, position});
    };
    engine.setPrintViewContext(c);
    PrintView& v = engine.printview();
    for (int box : {2, 5, 17, 20})
        v.DurationCheck[std::size_t(box)]->setChecked(true);
    ASSERT_EQ(v.ToBeWr->text(), QStringLiteral("4"));
    prompt.answer(Answer::Retry);
    prompt.answer(Answer::Retry);
    v.Ok_Button_Click();
    EXPECT_EQ(prompt.messages().size(), 2);
    // Box 2: day above, night below; box 5 skipped; box 17: holidays' day page; box 20 again: holidays' night.
    const std::vector<Drawn> expected{{2, 1, 1, 2.0f}, {2, 1, 2, 3.0f}, {17, 2, 1, 1.0f}, {20, 2, 2, 1.0f}};
    EXPECT_EQ(drawn, expected);
}

TEST_F(DialogFixture, StandardPrintoutStoresAndAppliesTheSameChoices)
{
    facts.HolidayDayType = -1;
    {
        PrintView& v = view();
        tick(PrintKind::UValueSummary);  // beyond the first seventeen kinds
        v.DurationCheck[20]->setChecked(true);  // a holiday diagram box
        prompt.answer(Answer::No);
        v.Standardutskrift_Click(1);
        EXPECT_EQ(settings.StdPr2(PrintKind::UValueSummary), 0);  // No stores nothing
        prompt.answer(Answer::Yes);
        v.Standardutskrift_Click(1);
        EXPECT_EQ(settings.StdPr2(PrintKind::UValueSummary), 1);
        EXPECT_EQ(settings.StdPr1(20), 1);
        engine.unloadPrintview();
    }
    // A fresh dialog: applying ticks the stored boxes and recounts.
    PrintView& v = view();
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("0"));
    v.Standardutskrift_Click(0);
    EXPECT_TRUE(v.Qption[PrintKind::UValueSummary]->isChecked());
    EXPECT_TRUE(v.DurationCheck[20]->isChecked());
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("2"));
    EXPECT_TRUE(v.Ok_button->isEnabled());
}

// The standard-print command on a dialog that a window's own print loaded earlier: the count and the
// pages follow the project as it is at the print, not as it was when the dialog was loaded.
TEST_F(DialogFixture, AStandardPrintOnADialogLoadedEarlierFollowsTheProjectAsItIsNow)
{
    facts.DesignPowerDone = 0;
    PrintView& v = view();  // loaded hidden, as the monthly prints load it
    settings.setStdPr2(PrintKind::Construction, 1);
    settings.setStdPr2(PrintKind::DesignPower, 1);
    settings.setStdPr2a(PrintKind::DesignPower, 1);
    // Meanwhile the design power is worked out.
    facts.DesignPowerDone = 1;
    v.Standardutskrift_Click(0);
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("2"));
    v.Ok_Button_Click();
    EXPECT_EQ(printed, (std::vector<QString>{QStringLiteral("construction"), QStringLiteral("setpoint heat")}));
}

TEST_F(DialogFixture, ApplyingWithTheBoxesAlreadySetStillCounts)
{
    // Nothing stored, nothing ticked: the count is still worked out.
    settings.setStdPr2(PrintKind::Construction, 0);
    PrintView& v = view();
    v.Standardutskrift_Click(0);
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("0"));
    EXPECT_EQ(v.totpage->text(), QStringLiteral("0"));
    settings.setStdPr2(PrintKind::Construction, 1);
    v.Qption[0]->setChecked(true);
    v.totpage->setText(QStringLiteral("0"));
    v.Standardutskrift_Click(0);  // the box already matches
    EXPECT_EQ(v.totpage->text(), QStringLiteral("1"));
}

TEST_F(DialogFixture, AStoredListChoiceOutsideItsListIsNotApplied)
{
    settings.Precentation_Mode_G = 1;
    settings.StaplesPropNrOfCol = 3;
    settings.setStdPr3(4, 9);  // run 9 of three
    settings.setStdPr3(0, 2);
    PrintView& v = view();
    ASSERT_FALSE(v.SelectUnit[0]->isHidden());
    EXPECT_EQ(v.SelectUnit[0]->itemText(1), QStringLiteral("T36231"));
    EXPECT_EQ(v.SelectUnit[0]->itemText(2), QStringLiteral("Second"));
    v.SelectUnit[0]->setCurrentIndex(1);
    v.Standardutskrift_Click(0);
    EXPECT_EQ(v.SelectUnit[0]->currentIndex(), 1);
    EXPECT_EQ(v.EneVal1->currentIndex(), 2);
}

TEST_F(DialogFixture, AResultListPrintsEveryStoredSetAsAPageOfItsOwn)
{
    settings.Precentation_Mode_G = 2;
    settings.StaplesPropNrOfCol = 5;
    engine.KeepAllPages = 0;
    tick(PrintKind::ResultList1);
    PrintView& v = view();
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("5"));
    v.Ok_Button_Click();
    EXPECT_EQ(printed.size(), 5u);
    EXPECT_EQ(printed.back(), QStringLiteral("result 5"));
    EXPECT_EQ(jobs.size(), 5u);
}

// Choosing one stored set in a result list's run choice prints one page for it, and the total shown
// follows at once; choosing all sets again counts each.
TEST_F(DialogFixture, ARunChoiceRecountsThePagesAtOnce)
{
    settings.Precentation_Mode_G = 2;
    settings.StaplesPropNrOfCol = 5;
    engine.KeepAllPages = 0;
    tick(PrintKind::ResultList1);
    PrintView& v = view();
    ASSERT_FALSE(v.SelectUnit[0]->isHidden());
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("5"));
    v.SelectUnit[0]->setCurrentIndex(3);
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("1"));
    v.SelectUnit[0]->setCurrentIndex(0);
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("5"));
}

// Without a run choice (a presentation that shows no stored sets) a result list prints the live result
// alone, and the count announces that one page, however many sets are stored.
TEST_F(DialogFixture, AResultListWithoutARunChoiceCountsTheOnePageItPrints)
{
    settings.Precentation_Mode_G = 3;
    settings.StaplesPropNrOfCol = 5;
    tick(PrintKind::ResultList1);
    PrintView& v = view();
    ASSERT_TRUE(v.SelectUnit[0]->isHidden());
    EXPECT_EQ(v.Resantal(0), 1);
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("1"));
    v.Ok_Button_Click();
    EXPECT_EQ(printed, std::vector<QString>{QStringLiteral("result 0")});
}

// The energy distribution is one page whatever the number of production units: the page number shown
// ends at the total announced.
TEST_F(DialogFixture, TheEnergyDistributionAdvancesThePageNumberByItsOnePage)
{
    facts.UnitNr = 3;
    tick(PrintKind::UValueSummary);
    tick(PrintKind::EnergyDistribution);
    PrintView& v = view();
    EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("2"));
    v.Ok_Button_Click();
    EXPECT_EQ(printed, (std::vector<QString>{QStringLiteral("energy distribution"), QStringLiteral("u-values")}));
    EXPECT_EQ(v.nowpage->text(), QStringLiteral("2"));
}

// Each result table shows page 1 of the total, and the page bar follows the number shown.
TEST_F(DialogFixture, EveryResultTableMovesThePageBarToItsFirstPage)
{
    settings.Precentation_Mode_G = 2;
    settings.StaplesPropNrOfCol = 4;
    tick(PrintKind::ResultList1);
    PrintView& v = view();
    ASSERT_EQ(v.ToBeWr->text(), QStringLiteral("4"));
    v.Ok_Button_Click();  // the dialog is deleted once the event loop runs again
    EXPECT_EQ(printed.size(), 4u);
    EXPECT_EQ(v.nowpage->text(), QStringLiteral("1"));
    ASSERT_GT(v.vier[2]->width(), 0);
    EXPECT_EQ(v.vier[3]->width(), v.vier[2]->width() / 4);
}

TEST_F(DialogFixture, RunChoiceIsHiddenAndResetWithOneStoredSet)
{
    settings.StaplesPropNrOfCol = 1;
    settings.setStaplesprintX(0, 2);
    PrintView& v = view();
    EXPECT_TRUE(v.SelectUnit[0]->isHidden());
    EXPECT_EQ(settings.StaplesprintX(0), 0);
}

TEST_F(DialogFixture, DesignPowerIsOfferedOnlyOnceWorkedOut)
{
    PrintView& v = view();
    EXPECT_FALSE(v.Qption[PrintKind::DesignPower]->isEnabled());
    engine.unloadPrintview();
    facts.DesignPowerDone = 1;
    EXPECT_TRUE(view().Qption[PrintKind::DesignPower]->isEnabled());
}

TEST_F(DialogFixture, ScaleChoiceIsStoredAndSetsThePageFrame)
{
    PrintView& v = view();
    engine.InitPrint();
    v.mm_scale->click();
    EXPECT_NE(settings.prints().mm_scale, 0);
    EXPECT_EQ(settings.prints().Scale_X1, 1.0f);
    EXPECT_NEAR(settings.prints().Max_X, engine.printer().ScaleWidth() - 0.2, 1e-4);
    v.mm_scale->click();
    EXPECT_EQ(settings.prints().mm_scale, 0);
    EXPECT_EQ(settings.prints().Max_X, 19.7f);
    EXPECT_NEAR(settings.prints().Scale_X1, 19.7 / engine.printer().ScaleWidth(), 1e-5);
}

TEST_F(DialogFixture, CancelUnloadsAndAZeroTotalStartsNoJob)
{
    view().Chancel_button_Click();
    EXPECT_FALSE(engine.hasPrintview());
    PrintView& v = view();
    v.Ok_Button_Click();  // nothing ticked
    EXPECT_FALSE(engine.hasPrintview());
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(prompt.messages().isEmpty());
}

}  // namespace
