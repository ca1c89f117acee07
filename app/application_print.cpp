// The application object's wiring of the print dialog: what the dialog reads of the open project, the
// pages its print run prints, and the main window's print and standard-print commands.
#include "app/application.h"

#include <algorithm>

#include "app/grunden.h"
#include "core/base/errors.h"
#include "engine/driver/calc_context.h"
#include "engine/driver/driver.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/window_openers.h"
#include "engine/driver/run_tables.h"
#include "model/climate/climate_class.h"
#include "output/reports/extra_electrical_report.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/result_set_store.h"
#include "core/ui/main_module.h"
#include "output/charts/bar_chart.h"
#include "output/diagrams/result_diagram_hooks.h"
#include "model/schedules/shema_grupp.h"
#include "output/print/print_engine.h"
#include "core/settings/printer_prop.h"
#include "results/window/res.h"
#include "output/print/print_view.h"
#include "output/reports/construction_report.h"
#include "input/shading/horizon_texts.h"
#include "output/reports/horizon_page.h"
#include "output/reports/result_table_page.h"
#include "output/reports/internal_use_report.h"
#include "output/reports/schedule_report.h"
#include "output/reports/setpoint_heat_page.h"
#include "output/reports/sheet_header.h"
#include "output/reports/system_report.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace kr7 {

namespace {

constexpr int BarChartEnergyTitle = 5240, BarChartPowerTitle = 5241;

}  // namespace

PrintProjectFacts Application::printProjectFacts() const
{
    const ProjectModel& p = *project_;
    PrintProjectFacts f;
    f.HolidayInternalGains = p.kr.USERDAY == 1 ? 1 : 0;
    f.HolidayClimateSystem = p.kr.HVACDAY == 1 ? 1 : 0;
    f.HolidayDayType = (f.HolidayInternalGains || f.HolidayClimateSystem || runTables_->Pl_DetailMode != 0) ? -1 : 0;
    f.DesignPowerDone = p.designPower.Bl_DimLocked;
    f.SystemWeekday = p.hvac.Kr_Systemval(1);
    f.InternalUsePages = InternalUsePageCount(p.lv);
    // The run prints the project's list of extra electricity users, with that list's rows per page. Rows
    // that name nothing and draw no power (the six blank rows of a new project) are no users: a list of
    // them alone is a page without content, which the page's Auto box leaves out.
    bool anyUser = false;
    for (int i = 0; i < std::min<int>(p.kr.Kr_Antal_ExtraEl, int(p.kr.Kr_ExtraEl.size())); ++i) {
        const ExtraElUser& u = p.kr.Kr_ExtraEl(i);
        if (!u.Beskriv.trimmed().isEmpty() || u.Effekt != 0 || u.Data_1 != 0 || u.Data_2 != 0 || u.Data_3 != 0)
            anyUser = true;
    }
    f.ExtraElectricalPages = anyUser ? ExtraElectricalPageCount(p.kr.Kr_Antal_ExtraEl, 1) : 0;
    f.BuildingHorizonEdited = p.BuildingHorizon.EditData == 1;
    // The collectors' horizon counts when it is entered and a production unit uses it.
    bool collectorHorizonInUse = false;
    if (const Primärenergi* heat = heatModel_.get())
        for (int n = 1; n <= heat->UnitNr; ++n)
            if (const auto unit = heat->Unit(n); unit && unit->UseHorisont == 2)
                collectorHorizonInUse = true;
    f.CollectorHorizonUsed = p.CollectorHorizon.EditData == 1 && collectorHorizonInUse;
    f.StaplesPropNrOfCol = settings_->StaplesPropNrOfCol;
    const ScheduleReportSource schedules = scheduleReportSource();
    f.SchedulePages = ShemaxPageCount(schedules) > 0 ? 1 : 0;
    double blocks = 0, lines = 0;
    f.ScheduleLines = ShemaxPageLines(*prompt_, schedules, blocks, lines);
    pageFormFacts(f);
    return f;
}

ScheduleReportSource Application::scheduleReportSource() const
{
    ScheduleReportSource s;
    s.GS = &dynamic_cast<const ShemaGrupp&>(settings_->GS());
    s.loads = &project_->lv;
    s.USERDAY_I = state_.USERDAY_I;
    return s;
}

void Application::installPrintWindows()
{
    PrintViewContext c;
    c.facts = [this] { return printProjectFacts(); };
    c.GetStaplename = [this](int n) { return resultStore_->GetStaplename(n); };
    c.setBusy = [this](bool busy) {
        if (!mainWindow_)
            return;
        if (busy)
            mainWindow_->setCursor(Qt::WaitCursor);
        else
            mainWindow_->unsetCursor();
    };
    PrintRunPages& pages = c.pages;
    pages.header = [this](const QString& title, const std::optional<QString>& second) {
        PrintBlanketHeader(*printEngine_, sheetHeaderSource(), title, std::int16_t{1}, second);
    };
    pages.setDayType = [this](std::int16_t day) { state_.USERDAY_I = day; };
    pages.construction = [this] { PrintoutConstruction(*printEngine_, sheetHeaderSource(), *project_); };
    pages.system = [this] {
        SystemReportSource s;
        s.project = project_.get();
        s.GS = &scheduleSet();
        s.USERDAY_I = state_.USERDAY_I;
        // The title names the day type when any input separates weekday and holiday, hot water included.
        s.Bl_DayTypeSplit = WorkHolidayFlag(*project_) != 0;
        PrintoutSystem(*printEngine_, sheetHeaderSource(), s);
    };
    pages.schedules = [this] {
        double blocks = 0, lines = 0;
        PrintoutShemax(*printEngine_, sheetHeaderSource(), scheduleReportSource(), blocks, lines);
    };
    pages.internalUse = [this] {
        PrintoutInternalUse(*printEngine_, sheetHeaderSource(), project_->lv, state_.USERDAY_I, project_->kr.USERDAY == 1);
    };
    pages.extraElectrical = [this] {
        PrintoutExtraElectrical(*printEngine_, sheetHeaderSource(), settings_->Language(), project_->kr.Kr_ExtraEl,
                                project_->kr.Kr_Antal_ExtraEl, 1, {}, ExtraElJobEnd::LeaveLastPage);
    };
    // A horizon page is titled in the program's language; printing leaves the project's horizon as it is.
    pages.buildingHorizon = [this] {
        ShadingFactor page = project_->BuildingHorizon;
        page.Name = settings_->Language().Strings(horizon_text::BuildingName);
        PrintHorizonPage(*printEngine_, sheetHeaderSource(), page, false, climate_->Latitude);
    };
    pages.collectorHorizon = [this] {
        ShadingFactor page = project_->CollectorHorizon;
        page.Name = settings_->Language().Strings(horizon_text::CollectorName);
        PrintHorizonPage(*printEngine_, sheetHeaderSource(), page, false, climate_->Latitude);
    };
    pages.resultTable = [this](std::int16_t run, std::int16_t powerUnit, std::int16_t energyUnit) {
        ResultTableChoice choice;
        choice.PSort = powerUnit;
        choice.ESort = energyUnit;
        choice.StapleNr = run;
        PrintoutResultTab(*printEngine_, sheetHeaderSource(), resultSets_->CalcResult, resultStore_.get(),
                          project_->building.Kr_Totalyta, project_->designPower.Bl_DimLocked, choice);
    };
    // The diagram boxes: column 0 the power need, 1 the balance temperature, 2 the indoor temperature,
    // 3 the climate-control system, on the scale the automatic scale gives the day type.
    pages.diagram = [this](int box, std::int16_t dayType, std::int16_t dayPart, float pagePosition) {
        static constexpr std::int16_t Kinds[4] = {1, -1, -2, 0};
        const int column = box >= 14 ? (box - 14) % 4 : box / 3;
        module_->AutoScaleDiagrams();
        diagramDrawer_->drawPrintedDiagram(printEngine_->target(), settings_->prints().preview,
                                           Kinds[std::size_t(column)], dayType, dayPart, pagePosition,
                                           printEngine_.get());
    };
    // The bar charts of the shown result sets, each on a page of its own below its header: the chart
    // 10035 by 9000 twips, 2 cm below the top of the page body, in the preview as on paper.
    pages.barChart = [this](int box) {
        const bool energy = box == 12;
        PrintBlanketHeader(*printEngine_, sheetHeaderSource(),
                           settings_->Language().Strings(energy ? BarChartEnergyTitle : BarChartPowerTitle),
                           std::int16_t{1}, QString());
        constexpr double Width = 10035 / (1440 / 2.54), Height = 9000 / (1440 / 2.54), Top = 4.5;
        const QImage chart = res_->chartImage(energy, QSize(int(Width * 100), int(Height * 100)),
                                              charts::ChartLayoutSize(Width, Height));
        double left = 1.6, top = Top + 2, width = Width, height = Height;
        std::int16_t slot = 1;
        printEngine_->PrintPicture(chart, Width, Height, left, top, slot, width, height);
    };
    pages.setpointHeat = [this] {
        SetpointHeatInputs in;
        in.USERDAY_I = state_.USERDAY_I;
        in.envelopeUA = float(double(runTables_->Lv_PartUA(8)) + runTables_->Lv_PartUA(6));
        in.calculate = [this](const DimEffektData& record) {
            if (!calculated_)
                throw ObjectNotSetError(QStringLiteral("calculation"));
            CalcContext ctx(*project_, *climateTables_, *resultSets_, scheduleSet(), *runTables_, runKeep_, *prompt_,
                            settings_->Language());
            ctx.climateObject = climate_.get();
            ctx.USERDAY_I = state_.USERDAY_I;
            return CalcDesignPower(ctx, record);
        };
        PrintoutSetpointHeat(*printEngine_, sheetHeaderSource(), *project_, project_->designPower, in);
    };
    installPageFormPages(pages);
    printEngine_->setPrintViewContext(c);

    openers_->add(QStringLiteral("MNUPrint"), [this] {
        if (mainPrintBusy_ || (printEngine_->hasPrintview() && printEngine_->printview().printing()))
            return;
        const QScopedValueRollback<bool> busy(mainPrintBusy_, true);
        // The main window shows the hourglass for as long as the print window is open.
        if (mainWindow_)
            mainWindow_->setCursor(Qt::WaitCursor);
        PrintView& view = printEngine_->printview();
        view.exec();
        if (mainWindow_)
            mainWindow_->unsetCursor();
    });
    // The results window's print of its result tables (the launcher's button 3541): the tables of the
    // print dialog's first result list, in the results window's units, in one document.
    openers_->add(QStringLiteral("3541"), [this] {
        printEngine_->InitPrint();
        QCoreApplication::processEvents();
        printEngine_->printview().PrintResultatTabAll(0, std::int16_t(settings_->StaplesPropPSort),
                                                      std::int16_t(settings_->StaplesPropESort));
        printEngine_->printer().EndDoc();
    });
    openers_->add(QStringLiteral("mnuStandardPrint"), [this] {
        // The stored choice printed at once, without showing the dialog. The main window takes commands
        // while such a run lets events run: a second print waits until the first has ended. That holds from
        // the dialog's set-up on, which lets events run (its activation) before the run itself has begun.
        if (mainPrintBusy_ || (printEngine_->hasPrintview() && printEngine_->printview().printing()))
            return;
        const QScopedValueRollback<bool> busy(mainPrintBusy_, true);
        // A dialog kept loaded (by the results window's print) is set up as a load sets it up, so that the
        // stored choice is counted and printed by the project's day types and systems as they are now.
        const bool kept = printEngine_->hasPrintview();
        PrintView& view = printEngine_->printview();
        if (kept)
            view.Form_Activate();
        view.Standardutskrift_Click(0);
        view.Ok_Button_Click();
        printEngine_->unloadPrintview();
    });
}

}  // namespace kr7
