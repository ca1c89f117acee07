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
    // Progress on the print dialog's panel while the job runs.
    const WindowPrintProgress progress(engine_);
    if (p.Scale_X1 == 0.0f)
        p.Scale_X1 = 1.0f;
    if (p.Scale_Y1 == 0.0f)
        p.Scale_Y1 = 1.0f;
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
}

}  // namespace kr7
