// The print run of the print dialog: the ticked diagram pages, then the report pages in their fixed order,
// each page ended by the one-job rule, with the progress panel, the error dialog and a clean end.
#include "output/print/print_view.h"

#include "output/print/print_engine.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <exception>

namespace kr7 {

namespace {

// The description an error carries into the run's error dialog.
QString descriptionOf(const std::exception& e)
{
    // A RuntimeError has its message as a QString; the bytes of other exceptions are read in the
    // local encoding.
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->message();
    return QString::fromLocal8Bit(e.what());
}

// The last report step of the run.
constexpr int LastStep = 22;

}  // namespace

// Ends the page just drawn. With `count` the steps it took are stored under the current
// ProgressPageIndex, so that index must be set before the page is drawn. KeepAllPages makes the
// page one of a longer job; otherwise each page becomes a document of its own. NewPage merely
// closes the page, so an EndDoc straight after it adds no blank sheet.
void PrintView::endPage(bool count)
{
    if (count)
        settings_.setCount_Form_Max(engine_.ProgressPageIndex, engine_.ProgressStepCount);
    if (engine_.KeepAllPages)
        engine_.printer().NewPage();
    else
        engine_.printer().EndDoc();
}

void PrintView::header(int text, const std::optional<QString>& second)
{
    if (context_.pages.header)
        context_.pages.header(settings_.Language().Strings(text), second);
}

// Runs the whole print inside one click: checks, panel, diagram pages as step 1, report pages as
// steps 2 to 22, then the end of the job. The pages are drawn by callbacks in the context, which
// may throw; the loop below turns an exception into a question and goes on, gives up or ends early
// according to the answer.
void PrintView::Ok_Button_Click()
{
    // The run lets events through many times, so a click can arrive while it is still going on.
    if (running_)
        return;  // a second run cannot start before the first has ended
    const Texts& texts = settings_.Language();
    Prompt& prompt = engine_.prompt();
    // 1. The print engine always has its PDF entry; a table without any printer can still be refused.
    if (engine_.PrinterList.empty()) {
        prompt.message(texts.Strings(2762), Buttons::Ok);
        unload();
        return;
    }
    // 2.-4. Progress panel, scales, progress shown, the dialog disabled.
    gholder->setGeometry(0, 0, width(), height());
    gholder->show();
    gholder->raise();
    PrinterProp& p = settings_.prints();
    if (p.Scale_X1 == 0.0f)
        p.Scale_X1 = 1.0f;
    if (p.Scale_Y1 == 0.0f)
        p.Scale_Y1 = 1.0f;
    engine_.ProgressShown = 1;
    running_ = true;
    setEnabled(false);
    // Lets the panel and the disabled dialog be painted before the long work begins.
    QCoreApplication::processEvents();
    // 5. The result mode the pages change and the run puts back.
    savedResPer_ = settings_.ResPer_m2;
    // 6. Nothing to print: close without a job.
    if (totpage->text().trimmed().toInt() <= 0) {
        running_ = false;
        if (context_.setBusy)
            context_.setBusy(false);
        unload();
        return;
    }
    // 7.-8.
    if (context_.setBusy)
        context_.setBusy(true);
    engine_.InitPrint();
    // The page number, the step and the diagram index live outside the try block, so that after an
    // error the loop goes on from where it stood instead of printing the earlier pages again.
    int page = 0;
    int step = 1;
    int diagramIndex = 0;

    for (;;) {
        try {
            if (step == 1) {
                printDiagramPages(page, diagramIndex);
                step = 2;
            }
            for (; step <= LastStep; ++step)
                printReportStep(step, page);
            break;
        } catch (const std::exception& e) {
            // The busy state is taken off while the question waits for the user, and set again on
            // the ways that continue the run.
            if (context_.setBusy)
                context_.setBusy(false);
            const Answer a = prompt.message(texts.Strings(2773) + QLatin1Char('\n') + descriptionOf(e),
                                            Buttons::AbortRetryIgnore, Icon::Exclamation, texts.Strings(2774));
            // A failure at diagram 4 goes on with 5; one at diagram 11 or above starts again at
            // the same index.
            if (a == Answer::Retry && step == 1) {
                // A failing weekday diagram is skipped, a later one tried again.
                if (diagramIndex < 11)
                    ++diagramIndex;
                if (context_.setBusy)
                    context_.setBusy(true);
                continue;
            }
            // Here Retry leaves the failed step out: an error in step 5 goes on with step 6. From
            // step 11 on, Retry takes the same way as Ignore below.
            if (a == Answer::Retry && step >= 2 && step <= 10) {
                ++step;
                if (context_.setBusy)
                    context_.setBusy(true);
                continue;
            }
            if (a == Answer::Abort) {
                // Abort gives up the print, not the program: the job is abandoned and nothing else is lost.
                engine_.printer().KillDoc();
                finishRun();
                unload();
                return;
            }
            // Ignore: the pages already ended stay printed, the page begun is ended with them, and the dialog
            // can be used or closed again.
            engine_.printer().EndDoc();
            // No unload here, unlike the other ways out of the run: the dialog stays open and is
            // enabled again.
            finishRun();
            return;
        }
    }

    // 11. End of the job.
    engine_.printer().EndDoc();
    klar[9]->show();
    finishRun();
    // The pages were handed over by EndDoc above, so this takes nothing away from them.
    engine_.printer().KillDoc();
    vier[1]->resize(0, vier[1]->height());
    unload();
}

// The common end of a run that has begun, whether completed, aborted or ignored. It puts back the
// result mode saved at the start, since steps 8 and 9 set it to 1, and clears the running flag so
// that the dialog can start a new run.
void PrintView::finishRun()
{
    settings_.prints().ActivePrint = 0;
    if (context_.setBusy)
        context_.setBusy(false);
    settings_.ResPer_m2 = savedResPer_;
    running_ = false;
    setEnabled(true);
    gholder->hide();
}

// Prints one page for each ticked diagram box from `index` on. Both arguments are references: when
// a callback throws, `index` still names the failing diagram, which the caller needs to skip or
// repeat it, and `page` holds the number reached for the report steps that follow.
void PrintView::printDiagramPages(int& page, int& index)
{
    const Texts& texts = settings_.Language();
    const auto T = [&texts](int n) { return texts.Strings(n); };
    const bool separate = SeparateHolidays != 0;
    for (; index < DiagramBoxCount; ++index) {
        const int k = index;
        // An unticked box takes no page number.
        if (DurationCheck[std::size_t(k)]->isChecked() == false)
            continue;
        engine_.ProgressPageIndex = std::int16_t(k);
        ++page;
        setPageNumber(page);
        // Stays at -1 until finishRun sets it back to 0.
        settings_.prints().ActivePrint = -1;
        // These two are bar charts: they get neither a header nor a day type from here.
        if (k == 12 || k == 13) {
            if (context_.pages.barChart)
                context_.pages.barChart(k);
        } else {
            // Weekday boxes count down the rows first, three to a column, and holiday boxes count
            // across the four columns first. Box 7 is thus column 2, row 1, and box 19 (19 - 14 =
            // 5) is column 1, row 1. The column picks the title pair and the row picks the part of
            // the title.
            const bool holiday = k >= 14;
            const int column = holiday ? (k - 14) % 4 : k / 3;
            const int row = holiday ? (k - 14) / 4 : k % 3;
            static const int titles[4][2] = {{2766, 2767}, {2766, 2768}, {2769, 2770}, {2771, 3336}};
            static const int plainParts[3] = {481, 480, 2765};
            // With separate holidays the part is read from the dialog's own labels, where the
            // holiday rows follow the three weekday rows: box 19 uses label 4. Otherwise row 1
            // takes text 480.
            const QString part = separate ? Label7[std::size_t(row + (holiday ? 3 : 0))]->text() : T(plainParts[row]);
            const QString second = T(titles[column][1]) + QLatin1Char(' ') + part;
            if (context_.pages.header)
                context_.pages.header(T(titles[column][0]), second);
            const std::int16_t dayType = holiday ? 2 : 1;
            // Before the diagram: its automatic power scale reads the day type, so that the page is scaled
            // on its own day type and not on the one the main window or the page before left.
            if (context_.pages.setDayType)
                context_.pages.setDayType(dayType);
            QCoreApplication::processEvents();
            if (context_.pages.diagram) {
                // Row 2 puts two diagrams on the same page, with 1 and then 2 as third argument;
                // rows 0 and 1 draw one diagram each, with 1 and 2. The page is ended once, after
                // both.
                if (row == 2) {
                    context_.pages.diagram(k, dayType, 1, 2.0f);
                    QCoreApplication::processEvents();
                    context_.pages.diagram(k, dayType, 2, 3.0f);
                } else {
                    context_.pages.diagram(k, dayType, std::int16_t(row + 1), 1.0f);
                }
            }
        }
        QCoreApplication::processEvents();
        endPage(true);
        QCoreApplication::processEvents();
    }
}

// Carries out one step of the fixed order, and nothing when its choice is not ticked. The step
// numbers matter to the caller, whose Retry depends on them. Most steps set the progress index
// first, because the step count is stored under it when the page ends. `page` is raised by the
// number of pages the step stands for, which the progress panel shows.
void PrintView::printReportStep(int step, int& page)
{
    const PrintRunPages& pages = context_.pages;
    const Texts& texts = settings_.Language();
    // A box can be ticked while its choice is not offered; both must hold for a page.
    const auto ticked = [this](int kind) { return Qption[std::size_t(kind)]->isChecked() && offered(kind); };
    // True when the automatic box of this choice is not ticked. The page is then printed even if
    // there is nothing to put on it; with the box ticked an empty page is left out.
    const auto autoClear = [this](int kind) { return !AutoPrint[std::size_t(kind)]->isChecked(); };
    const auto pageIndex = [this](int code) { engine_.ProgressPageIndex = std::int16_t(code); };
    const auto advance = [this, &page](int n) {
        page += n;
        setPageNumber(page);
    };
    const auto storeCount = [this] {
        settings_.setCount_Form_Max(engine_.ProgressPageIndex, engine_.ProgressStepCount);
    };
    using namespace PrintKind;
    switch (step) {
    case 2:
        if (ticked(Construction)) {
            pageIndex(12);
            pages.construction();
            advance(1);
            klar[0]->show();
            endPage(true);
        }
        break;
    case 3:
        // Both day types can be ticked, and each then gets its own round. The day type is set
        // before the page is drawn.
        for (const auto& [kind, day] : {std::pair{InternalUseWeekday, 1}, std::pair{InternalUseHoliday, 2}}) {
            if (!ticked(kind))
                continue;
            pageIndex(13);
            pages.setDayType(std::int16_t(day));
            pages.internalUse();
            advance(InternalPages);
            klar[1]->show();
            endPage(true);
        }
        break;
    case 4:
        for (const auto& [kind, day] : {std::pair{SystemWeekday, 1}, std::pair{SystemHoliday, 2}}) {
            // A holiday page makes sense only with separate holidays, so its tick is not enough
            // alone.
            if (!ticked(kind) || (kind == SystemHoliday && SeparateHolidays == 0))
                continue;
            pageIndex(14);
            pages.setDayType(std::int16_t(day));
            pages.system();
            advance(1);
            klar[2]->show();
            endPage(true);
        }
        break;
    case 5:
        if (ticked(ExtraElectrical)) {
            // The code is written with the page: without one the count goes to the page printed before.
            if (facts_.ExtraElectricalPages > 0 || autoClear(ExtraElectrical)) {
                pageIndex(15);
                pages.extraElectrical();
                advance(ExtraPages);
                // The count is not stored here because storeCount below does it, also when the
                // page was left out.
                endPage(false);
            }
            klar[3]->show();
            storeCount();
        }
        break;
    case 6:
        if (ticked(ResultList1)) {
            pageIndex(16);
            // This list takes its units from the program settings, while the other two take them
            // from their combo boxes in the dialog.
            PrintResultatTabAll(0, std::int16_t(settings_.StaplesPropPSort), std::int16_t(settings_.StaplesPropESort));
        }
        break;
    case 7:
        if (ticked(ResultList2)) {
            pageIndex(17);
            PrintResultatTabAll(1, std::int16_t(EffVal1->currentIndex()), std::int16_t(EneVal1->currentIndex()));
        }
        break;
    case 8:
        if (ticked(Schedules)) {
            pageIndex(17);
            if (autoClear(Schedules) || facts_.SchedulePages > 0) {
                // Not put back after this step: the steps that follow also see 1, until finishRun
                // restores the saved mode.
                settings_.ResPer_m2 = 1;
                pages.schedules();
                advance(facts_.ScheduleLines);
                endPage(false);
            }
            klar[7]->show();
            storeCount();
        }
        break;
    case 9:
        // The tick alone does not print this page; the design power must also have been
        // calculated, shown by the value 1.
        if (ticked(DesignPower) && facts_.DesignPowerDone == 1) {
            pageIndex(17);
            settings_.ResPer_m2 = 1;
            pages.setpointHeat();
            advance(1);
            klar[7]->show();
            endPage(true);
        }
        break;
    case 10:
        if (ticked(ProductionResults)) {
            pageIndex(18);
            advance(1);
            header(3610);
            pages.productionResults();
            klar[8]->show();
            endPage(false);
        }
        break;
    case 11:
        if (ticked(ProductionInput)) {
            pageIndex(19);
            const int units = facts_.UnitNr;
            // The page number rises for all units at once, before the first is drawn. Three units
            // add 3 and then end three pages; no units add nothing and print nothing.
            advance(units);
            for (int n = 1; n <= units; ++n) {
                header(3611);
                pages.productionUnit(n);
                endPage(false);
            }
        }
        break;
    case 12:
        if (ticked(DrawingSimple)) {
            pageIndex(20);
            advance(facts_.UnitNr);
            header(3619);
            endPage(false);
        }
        break;
    case 13:
        if (ticked(Drawing)) {
            pageIndex(21);
            if (facts_.DrawingPages > 0 || autoClear(Drawing)) {
                // An empty drawing that is printed all the same still counts as one page.
                advance(std::max(1, facts_.DrawingPages));
                pages.drawing();
            }
        }
        break;
    case 14:
        if (ticked(ResultList3)) {
            pageIndex(22);
            PrintResultatTabAll(2, std::int16_t(EffVal2->currentIndex()), std::int16_t(EneVal2->currentIndex()));
        }
        break;
    case 15:
        if (ticked(ThermalBridges)) {
            pageIndex(23);
            if (facts_.TotalNrBridge > 0 || autoClear(ThermalBridges)) {
                // The sheet is one page, as the dialog counts it.
                advance(1);
                header(3604);
                pages.thermalBridges();
                endPage(false);
            }
        }
        break;
    case 16:
        if (Qption[DrawingComplete]->isChecked())
            pageIndex(24);
        break;
    case 17:
        if (ticked(EnergyDistribution)) {
            pageIndex(25);
            // One page, as the count has it, whatever the number of production units.
            advance(1);
            header(3613);
            pages.energyDistribution();
            endPage(false);
        }
        break;
    case 18:
        if (ticked(UValueSummary)) {
            pageIndex(26);
            advance(1);
            header(3614);
            pages.uValueSummary();
            endPage(false);
        }
        break;
    case 20:
        if (ticked(VentilationLosses)) {
            pageIndex(27);
            // One page serves both day types when their losses are equal or holidays are not
            // separate. Otherwise day 1 and day 2 get a page each, and the title carries the day's
            // name so that the two can be told apart.
            if (facts_.VentilationLossesEqual || SeparateHolidays == 0) {
                advance(1);
                header(7335);
                pages.ventilationLosses(1);
                endPage(false);
            } else {
                advance(2);
                for (int day : {1, 2}) {
                    const QString title = texts.Strings(7335) + QLatin1Char(' ') + texts.Strings(day == 1 ? 7578 : 7579);
                    pages.header(title, QString());
                    pages.ventilationLosses(day);
                    endPage(false);
                }
            }
        }
        break;
    case 21:
        if (ticked(BuildingHorizon)) {
            pageIndex(28);
            if (autoClear(BuildingHorizon) || facts_.BuildingHorizonEdited) {
                advance(1);
                pages.buildingHorizon();
                endPage(false);
            }
        }
        break;
    case 22:
        if (ticked(CollectorHorizon)) {
            pageIndex(29);
            // An unused collector horizon is printed only when its automatic box is not ticked, as
            // with the building horizon above.
            if (autoClear(CollectorHorizon) || facts_.CollectorHorizonUsed) {
                advance(1);
                pages.collectorHorizon();
                endPage(false);
            }
        }
        break;
    default:  // step 19 does not exist
        break;
    }
}

// Chooses which calculation runs the table is printed for. A hidden choice prints one table with
// run 0; an entry other than the first prints that run alone; the first entry prints every run, so
// with three columns it gives three pages numbered 1 to 3.
void PrintView::PrintResultatTabAll(int list, std::int16_t powerUnit, std::int16_t energyUnit)
{
    QComboBox* runChoice = SelectUnit[std::size_t(list)];
    // isHidden tells whether this box itself was hidden, not whether it can be seen at the moment.
    if (runChoice->isHidden()) {
        PrintResultatTab(powerUnit, energyUnit, 0);
        return;
    }
    const int k = runChoice->currentIndex();
    if (k != 0) {
        PrintResultatTab(powerUnit, energyUnit, std::int16_t(k));
        return;
    }
    for (std::int16_t n = 1; n <= settings_.StaplesPropNrOfCol; ++n)
        PrintResultatTab(powerUnit, energyUnit, n);
}

// Prints one table and ends its page. It uses the progress index its caller has set, and like
// endPage it stores the step count before the page is closed. The events let through in between
// keep the panel painted.
void PrintView::PrintResultatTab(std::int16_t powerUnit, std::int16_t energyUnit, std::int16_t run)
{
    QCoreApplication::processEvents();
    if (context_.pages.resultTable)
        context_.pages.resultTable(run, powerUnit, energyUnit);
    QCoreApplication::processEvents();
    setPageNumber(1);
    klar[4]->show();
    settings_.setCount_Form_Max(engine_.ProgressPageIndex, engine_.ProgressStepCount);
    QCoreApplication::processEvents();
    if (engine_.KeepAllPages)
        engine_.printer().NewPage();
    else
        engine_.printer().EndDoc();
}

}  // namespace kr7
