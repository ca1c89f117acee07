// The application object's wiring of the curve export: the export reads the tables the last calculation
// left, the production units of the heat-production model and the climate's day-by-day temperatures, and
// its preview is drawn in the detailed-day view.
#include "app/application.h"

#include "app/grunden.h"
#include "core/numbers/num_value.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "core/ui/window_openers.h"
#include "engine/driver/driver.h"
#include "engine/driver/run_tables.h"
#include "model/climate/climate_class.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "output/export/curve_export_window.h"
#include "results/views/result_view_windows.h"
#include "results/views/show_detailed_day.h"
#include "results/window/res.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QStandardPaths>

namespace kr7 {

namespace {

constexpr int ChosenTemperatureText = 4535, ChosenDayText = 4536, WholeYearText = 4537, WholeYearByDayText = 4538;

// The number of days of the climate's day-by-day temperatures; each stored day carries its own number.
int ClimateDays(const ClimateClass& climate)
{
    if (!climate.DetaljedTemp)
        return 0;
    int n = 0;
    try {
        while (n < 366 && climate.OutdoorTempDay(0, std::int16_t(n + 1), -1) == float(n + 1))
            ++n;
    } catch (const std::exception&) {
    }
    return n;
}

// A preview cell as the chart reads it: a decimal comma as a point, the leading number.
float PreviewNumber(const QString& text)
{
    QString t = text;
    t.replace(u',', u'.');
    const double v = Val(t);
    return std::isfinite(v) ? float(v) : 0.0f;
}

}  // namespace

void Application::installCurveExportWindows()
{
    CurveExportContext c{*prompt_, settings_->Language(), {}, {}, {}, {}, {}, mainWindow_.get()};
    c.sources = [this] {
        CurveSources s;
        s.texts = &settings_->Language();
        if (calculated_) {
            const RunTables& r = *runTables_;
            CurveTables& t = s.tables;
            t.Kv_FikHours = &r.climateStep.Kv_FikHours;
            t.Kv_MeanOutTemp = &r.climateStep.Kv_MeanOutTemp;
            t.Lv_InDoorTempCase = &r.Lv_InDoorTempCase;
            t.Lv_InDoorTempFreq = &r.Lv_InDoorTempFreq;
            t.Lv_SupplyAirTemp = &r.Lv_SupplyAirTemp;
            t.Lv_AirFlowCase = &r.Lv_AirFlowCase;
            t.Lv_BalansTemp = &r.Lv_BalansTemp;
            t.Lv_CoilInTemp = &r.hvac.Lv_CoilInTemp;
            t.Kr_ClassHeatPower = &r.aggregation.Kr_ClassHeatPower;
            t.Kr_ClassCoolPower = &r.aggregation.Kr_ClassCoolPower;
            t.Lv_PowerSet = &r.Lv_PowerSet;
            t.Kvi_HeatGenW = &r.caseBalance.Kvi_HeatGenW;
            t.HotWaterClassTable = &r.hotWaterEnv.HotWaterClassTable;
            t.Kv_MonthShare = &r.climateStep.Kv_MonthShare;
            try {
                s.minClass = r.Kv_MinTempClass(0);
                s.maxClass = r.Kv_MaxTempClass(0);
            } catch (const std::exception&) {
            }
            if (heatModel_)
                for (int u = 1; u <= heatModel_->UnitNr; ++u)
                    s.unitNames << (heatModel_->Unit(u) ? heatModel_->Unit(u)->Name : QString());
            const std::int16_t heaviness = r.climateStep.Kv_HeavinessRow;
            s.detailedTemperatures = climate_->DetaljedTemp;
            s.dayCount = ClimateDays(*climate_);
            // The climate keeps its days from number 1; row d of the export is day d + 1 of the file.
            s.dayTemperature = [this, heaviness](int part, int day) {
                try {
                    return climate_->OutdoorTempDay(std::int16_t(part), std::int16_t(day + 1), heaviness);
                } catch (const std::exception&) {
                    return -999.0f;
                }
            };
        }
        s.weekdayHolidaySplit = WorkHolidayFlag(*project_) != 0;
        return s;
    };
    c.blockMemory = [this]() -> Array<std::int16_t, 1>& { return project_->CurveExportMemory; };
    c.setClipboard = [](const QString& text) {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(text);
    };
    c.dataFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    c.showPreview = [this](const CurvePreview& p) {
        ShowDetailedDay& v = resultViewWindows().detailedDay();
        const Texts& texts = settings_->Language();
        const bool days = p.box == 1;
        qsizetype columns = 0;
        for (const CurveRow& row : p.rows)
            columns = std::max(columns, row.size());
        const int rows = days ? 365 : p.classCount;
        v.XStart = 0;
        v.XStop = std::int16_t(rows);
        v.YStop = std::int16_t(std::min<qsizetype>(columns, 250) - 1);
        v.RedimData();
        // Column 0 holds nothing of this preview.
        v.Headermatrix(0, 0, QString());
        for (int x = 1; x <= std::min(rows, 366); ++x)
            v.DataMatrix(0, x, 0, 0);
        for (int col = 1; col <= std::min<qsizetype>(columns, 250); ++col) {
            const CurveRow& head = p.rows.value(0);
            v.Headermatrix(0, col, col - 1 < head.size() ? head[col - 1].text : QString());
            for (int x = 1; x <= std::min(rows, 366); ++x) {
                const CurveRow row = p.rows.value(x);
                v.DataMatrix(0, x, col, col - 1 < row.size() ? PreviewNumber(row[col - 1].text) : 0.0f);
            }
        }
        // The view speaks the language chosen now, not the one it was made in.
        SetFormLanguageTexts(v, texts);
        v.WhereInDiagram()->setText(texts.Strings(days ? ChosenDayText : ChosenTemperatureText));
        v.setFootnote(p.box == 0 ? texts.Strings(WholeYearText) : days ? texts.Strings(WholeYearByDayText) : p.caption);
        v.exec();
    };
    curveExport_ = std::make_unique<CurveExportWindows>(std::move(c));
    registerCurveExportWindows(*openers_, *curveExport_);

    // The single export entry does the export its caption names: the input data, the curves or the
    // results window's copy of the results.
    openers_->add(QStringLiteral("MNUFileExport_M"), [this] {
        const QString indata = QStringLiteral("MNUFileExportIndata");
        switch (project_->ExportMenuSettings.OneExportType) {
        case 1:
            if (openers_->open(indata))
                return;
            break;
        case 2:
            curveExport_->open();
            return;
        default:
            break;
        }
        res_->CopyToExcel_Click();
    });
}

}  // namespace kr7
