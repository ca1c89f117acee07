// The application object's wiring of the page forms into the print run: the heat-production pages, the
// energy distribution, the ventilation losses, the graphic-input
// listing, and what the print dialog counts of them.
#include "app/application.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "project/geometry/kr7_arch_file.h"
#include "project/services/project_services.h"
#include "output/charts/heat_production_chart.h"
#include "output/print/print_engine.h"
#include "output/print/print_view.h"
#include "engine/driver/calc_context.h"
#include "model/results/calc_results.h"
#include "output/reports/energy_distribution_page.h"
#include "output/reports/geometry_description_print.h"
#include "output/reports/heat_production_page.h"
#include "output/reports/heat_pump_page.h"
#include "output/reports/thermal_bridge_sheets.h"
#include "model/envelope/construction_rules.h"
#include "model/envelope/um_class.h"
#include "model/project/construction_working_copy.h"
#include "output/reports/solar_collector_page.h"
#include "engine/driver/solar_collector.h"
#include "model/heatproduction/heat_pump_on_building.h"
#include "output/reports/production_unit_sheet.h"
#include "output/reports/ventilation_loss_page.h"

#include <limits>

namespace kr7 {

namespace {

constexpr int ProductionResultsTitle = 3610, ThermalBridgesTitle = 3604;
constexpr int ListingTitle = 7102, OnePageText = 7160, PageOfText = 7161, ListingTooLong = 8190;
constexpr int NoSuchUnitText = 4557;

}  // namespace

void Application::pageFormFacts(PrintProjectFacts& f) const
{
    f.UnitNr = heatModel_ ? heatModel_->UnitNr : 0;
    f.VentilationLossesEqual = VentilationLossesEqual(project_->hvac);
    f.DrawingPages = geometry::NrOfPage(int(graphicInputListing().value_or(QStringList()).size()));
    try {
        f.TotalNrBridge = project_->envelope.Um.TotalNrBridge();
    } catch (const RuntimeError&) {
        // More bridges than the count holds: the page still prints them.
        f.TotalNrBridge = std::numeric_limits<std::int16_t>::max();
    }
}

envelope::EnvelopeSummary Application::printedUValueSummary(envelope::UmClass& bridges) const
{
    // The pages read the project through a working copy: printing changes nothing of the project.
    ConstructionWorkingCopy copy(&settings_->Language());
    copy.load(*project_);
    bridges = copy.LocalCooldbrige;
    return envelope::SummarizeWithBridges(bridges, project_->building, copy.edit, *prompt_);
}

std::optional<QStringList> Application::graphicInputListing() const
{
    if (!geometry_ || !geometry_->arch)
        return QStringList();
    geometry::KR7ArchFile::Integer count = 0;
    QStringList lines;
    try {
        geometry_->arch->Printme(count, lines);
    } catch (const RuntimeError&) {
        // Longer than the listing holds.
        return std::nullopt;
    }
    return lines.mid(0, count);
}

void Application::installPageFormPages(PrintRunPages& pages)
{
    pages.productionResults = [this] {
        const Primärenergi* heat = heatModel_.get();
        if (!heat)
            return;
        const ProgramSettings& s = *settings_;
        const float area = project_->building.Kr_Totalyta;
        const HeatProductionPage page = HeatProductionPageOf(HeatProductionInputOf(*heat, false, area, false), s.Language());
        const auto unit1 = heat->UnitNr >= 1 ? heat->Unit(1) : nullptr;
        std::optional<charts::BarChartSpec> chart;
        // The print run never asks to leave the chart out.
        if (HeatProductionChartShown(false, heat->UnitNr, unit1 ? unit1->Heater_TypeNr : 0))
            chart = HeatProductionChart(*heat, s.Precentation_Mode_PE, s.StaplesPropEAuto != 0, area, s, s.Language());
        // A body longer than the page goes on under the same header; the preview keeps to its one page.
        const NextPage next = [this] {
            if (printEngine_->prints().preview)
                return false;
            printEngine_->printer().NewPage();
            PrintBlanketHeader(*printEngine_, sheetHeaderSource(), settings_->Language().Strings(ProductionResultsTitle),
                               std::int16_t{1}, QString());
            return true;
        };
        PrintHeatProductionPage(*printEngine_, page, chart ? &*chart : nullptr, next);
    };
    pages.productionUnit = [this](int n) {
        const Primärenergi* heat = heatModel_.get();
        const Texts& texts = settings_->Language();
        // The count the run read when it began may be above what the heat supply holds now: a number
        // it no longer has is said, and nothing is printed for it.
        const auto unit = heat && n >= 1 && n <= heat->UnitNr ? heat->Unit(n) : nullptr;
        if (!unit) {
            prompt_->message(texts.Strings(NoSuchUnitText).arg(n), Buttons::Ok, Icon::Exclamation);
            return;
        }
        // Each kind of unit has a page of its own: a heat pump its temperatures and heat factors, a solar
        // collector its geometry, views and gains; every other unit the plain input sheet.
        switch (unit->Heater_TypeNr) {
        case 2:
            PrintHeatPumpPage(*printEngine_, HeatPumpPageOf(*unit, n, texts), 4.5, texts);
            break;
        case 3: {
            BuildingClassDemand b = lastBuildingDemand();
            SolarGainTableInputs in{b.hours,    b.lowestClass, b.highestClass, b.lowestRealClass, b.highestRealClass,
                                    b.hotWater, b.radiator,    b.ventilation,  b.tables};
            // Solar cells print what the heat-supply window shows them: the sun they catch, as the
            // calculation gives it them; a collector its heat to the building.
            const bool cells = IsSolarCellUnit(*unit);
            if (cells)
                in.hourSun = b.hourSun;
            std::array<QString, 10> gains;
            try {
                gains = cells ? FillSolarGainTableFast(*unit, in) : FillSolarGainTable(*unit, in);
            } catch (const RuntimeError& e) {
                // Without figures the page still shows the collector.
                prompt_->message(e.message(), Buttons::Ok, Icon::Exclamation);
            }
            const SolarCollectorPage page = SolarCollectorPageOf(*unit, n, heatPlants_.get(), gains, project_->BuildingHorizon,
                                                                 project_->CollectorHorizon, texts);
            PrintSolarCollectorPage(*printEngine_, page, 4.5, texts);
            break;
        }
        default:
            PrintProductionUnitSheet(*printEngine_, ProductionUnitSheetOf(*unit, n, texts), 4.5, texts);
        }
    };
    // Among the pages of a printout the energy distribution is the detailed page, with ventilation counted and
    // the whole day alone, of the day types the window last printed that page for (the workdays before).
    pages.energyDistribution = [this] {
        if (!calculated_)
            return;
        EnergyDistributionPrint how;
        how.detail = true;
        how.TypeData = detailedDistributionTypeData_;
        PrintEnergyDistributionPage(*printEngine_, resultSets_->CalcResult, how, settings_->Language());
    };
    pages.drawing = [this] {
        const std::optional<QStringList> lines = graphicInputListing();
        const Texts& texts = settings_->Language();
        if (!lines) {
            prompt_->message(texts.Strings(ListingTooLong), Buttons::Ok, Icon::Exclamation);
            return;
        }
        PrintGraphicInputListing(*printEngine_, sheetHeaderSource(),
                                 geometry::ListingPages(*lines, int(lines->size()), texts.Strings(ListingTitle),
                                                        texts.Strings(OnePageText), texts.Strings(PageOfText)));
    };
    // The thermal-bridge page: the building's bridge tables with the summary below them, continued under
    // the same header where they do not fit; and the summary page alone.
    pages.thermalBridges = [this] {
        envelope::UmClass bridges(&settings_->Language());
        const envelope::EnvelopeSummary summary = printedUValueSummary(bridges);
        const Texts& texts = settings_->Language();
        PrintBridgeSheetBody(*printEngine_, bridges, summary, texts, [this, &texts] {
            printEngine_->printer().NewPage();
            PrintBlanketHeader(*printEngine_, sheetHeaderSource(), texts.Strings(ThermalBridgesTitle), std::int16_t{1},
                               QString());
        });
    };
    pages.uValueSummary = [this] {
        envelope::UmClass bridges(&settings_->Language());
        PrintBridgeSummaryBody(*printEngine_, printedUValueSummary(bridges), settings_->Language());
    };
    pages.ventilationLosses = [this](int day) {
        const Texts& texts = settings_->Language();
        PrintVentilationLossPage(*printEngine_, VentilationLossesOf(project_->hvac, day, texts), texts);
    };
}

}  // namespace kr7
