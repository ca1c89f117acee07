// The application object's wiring of the print dialog: what the dialog reads of the open project, the
// pages its print run prints, and the main window's print and standard-print commands.
#include "app/application.h"

#include "app/grunden.h"
#include "core/base/errors.h"
#include "engine/driver/calc_context.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/window_openers.h"
#include "engine/driver/run_tables.h"
#include "input/internal_gains/extra_el_print.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/result_set_store.h"
#include "output/print/print_engine.h"
#include "output/print/print_view.h"
#include "output/reports/construction_report.h"
#include "output/reports/horizon_page.h"
#include "output/reports/setpoint_heat_page.h"
#include "output/reports/sheet_header.h"

namespace kr7 {

PrintProjectFacts Application::printProjectFacts() const
{
    const ProjectModel& p = *project_;
    PrintProjectFacts f;
    f.HolidayInternalGains = p.kr.USERDAY == 1 ? 1 : 0;
    f.HolidayClimateSystem = p.kr.HVACDAY == 1 ? 1 : 0;
    f.HolidayDayType = (f.HolidayInternalGains || f.HolidayClimateSystem || runTables_->Pl_DetailMode != 0) ? -1 : 0;
    f.DesignPowerDone = p.designPower.Bl_DimLocked;
    f.SystemWeekday = p.hvac.Kr_Systemval(1);
    // The run prints the project's list of extra electricity users, with that list's rows per page.
    f.ExtraElectricalPages = ExtraElectricalPageCount(p.kr.Kr_Antal_ExtraEl, ExtraElSource::Project);
    f.BuildingHorizonEdited = p.BuildingHorizon.EditData == 1;
    // The collectors' horizon counts when it is entered and a production unit uses it.
    bool collectorHorizonInUse = false;
    if (const Primärenergi* heat = heatModel_.get())
        for (int n = 1; n <= heat->UnitNr; ++n)
            if (const auto unit = heat->Unit(n); unit && unit->UseHorisont == 2)
                collectorHorizonInUse = true;
    f.CollectorHorizonUsed = p.CollectorHorizon.EditData == 1 && collectorHorizonInUse;
    f.StaplesPropNrOfCol = settings_->StaplesPropNrOfCol;
    pageFormFacts(f);
    return f;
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
    pages.dayType = [this] { return state_.USERDAY_I; };
    pages.setDayType = [this](std::int16_t day) { state_.USERDAY_I = day; };
    pages.construction = [this] { PrintoutConstruction(*printEngine_, sheetHeaderSource(), *project_); };
    pages.extraElectrical = [this] {
        PrintoutExtraElectrical(*printEngine_, sheetHeaderSource(), settings_->Language(), project_->kr.Kr_ExtraEl,
                                project_->kr.Kr_Antal_ExtraEl, ExtraElSource::Project, {}, ExtraElJobEnd::LeaveLastPage);
    };
    pages.buildingHorizon = [this] {
        project_->BuildingHorizon.Name = QStringLiteral("Horisont för byggnad");
        PrintHorizonPage(*printEngine_, sheetHeaderSource(), project_->BuildingHorizon, false);
    };
    pages.collectorHorizon = [this] {
        project_->CollectorHorizon.Name = QStringLiteral("Horisont för solfångare");
        PrintHorizonPage(*printEngine_, sheetHeaderSource(), project_->CollectorHorizon, false);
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
        if (mainWindow_)
            mainWindow_->setCursor(Qt::WaitCursor);
        PrintView& view = printEngine_->printview();
        if (mainWindow_)
            mainWindow_->unsetCursor();
        view.exec();
    });
    openers_->add(QStringLiteral("mnuStandardPrint"), [this] {
        // The stored choice printed at once, without showing the dialog.
        PrintView& view = printEngine_->printview();
        view.Standardutskrift_Click(0);
        view.Ok_Button_Click();
        printEngine_->unloadPrintview();
    });
}

}  // namespace kr7
