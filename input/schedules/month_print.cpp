#include "input/schedules/month_print.h"

#include "output/print/print_engine.h"
#include "output/print/print_view.h"
#include "output/reports/print_do_events.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/printer_prop.h"

namespace kr7 {

MonthPrint::MonthPrint(PrintEngine& engine, std::function<SheetHeaderSource()> header)
    : engine_(engine), header_(std::move(header)), page_(engine)
{
}

bool MonthPrint::printerInstalled() const { return !engine_.PrinterList.empty(); }

void MonthPrint::PrintMonthCutOffs(const MonthCutOffsTexts& window, const MonthDistrubTables& stored)
{
    PrinterProp& p = engine_.prints();
    // The print dialog carries the progress panel; touching it creates it, which turns preview off, so
    // it is left alone in preview mode until it exists.
    PrintView* view = !p.preview || engine_.hasPrintview() ? &engine_.printview() : nullptr;
    const bool panelWasVisible = view && view->gholder->isVisibleTo(view);
    const bool viewWasEnabled = view && view->isEnabled();
    if (view && !p.preview)
        view->gholder->setVisible(true);
    if (p.Scale_X1 == 0.0f)
        p.Scale_X1 = 1.0f;
    if (p.Scale_Y1 == 0.0f)
        p.Scale_Y1 = 1.0f;
    engine_.ProgressShown = 1;
    if (view)
        view->setEnabled(false);
    PrintDoEvents();

    try {
        engine_.InitPrint();
        page_.PrintoutMonthCutOffs(0, header_ ? header_() : SheetHeaderSource{}, &window, &stored);
        engine_.printer().EndDoc();
    } catch (const RuntimeError& e) {
        // The job could not be started or ended: nothing half-done is sent.
        engine_.printer().KillDoc();
        engine_.prompt().message(e.message(), Buttons::Ok, Icon::Exclamation);
    }

    // The dialog is usable again once the job is done.
    if (view) {
        view->setEnabled(viewWasEnabled);
        view->gholder->setVisible(panelWasVisible);
    }
}

}  // namespace kr7
