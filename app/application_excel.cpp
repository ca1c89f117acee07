// The application object's wiring of the Excel transfer and the data exports: the export reads the latest results, the
// heat-production model, the regulation figures and the project; a series of runs saves the project's
// copy of each run through the program's own project writer.
#include "app/application.h"

#include "app/grunden.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "core/ui/window_openers.h"
#include "engine/driver/envelope_um.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/excel/excel_windows.h"
#include "output/export/export_settings_form.h"
#include "output/export/variable_table.h"
#include "engine/driver/run_tables.h"
#include "project/services/project_sections.h"
#include "results/window/res.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kr7 {

void Application::installExcelWindows()
{
    ExcelWindowsContext c{*prompt_, settings_->Language(), {}, {}, {}, {}, {}, {}, {}, mainWindow_.get()};
    c.sources = [this] {
        ExcelExportSources s;
        s.texts = &settings_->Language();
        // A project without figures of its own (a refused run among them) exports none: not the figures
        // a refused run emptied beside those the run before left.
        s.result = calculated_ ? &resultSets_->CalcResult : nullptr;
        if (const HeatModelRef heat = heatModel_; heat && calculated_)
            s.combined = [heat](int u, int g, int p, int k) { return heat->Combined(u, g, p, k); };
        s.totalArea = project_->building.Kr_Totalyta;
        s.projectPath = activeProject_.Ps_AktuelProjectFile;
        s.changeStamp = activeProject_.ChangeStamp;
        s.bbr = calculated_ ? &sections_->CurrentBBR24 : nullptr;
        s.averageU = [this] { return CalcBridgeUA(*project_, *prompt_); };
        return s;
    };
    // The copy of a run becomes the project's file, as a Save As would make it; a copy that cannot be
    // written leaves the project's file as it was.
    c.series.saveProjectAs = [this](const QString& path, QString* error) {
        const ActiveProject before = activeProject_;
        const QString full = QDir::fromNativeSeparators(path);
        QDir().mkpath(QFileInfo(full).absolutePath());
        activeProject_.ProjectFileTitle = QFileInfo(full).fileName();
        activeProject_.ProjectName = full;
        activeProject_.Ps_AktuelProjectFile = full;
        const bool written = module_->hooks.SaveProject && module_->hooks.SaveProject();
        if (!written) {
            activeProject_ = before;
            if (error)
                *error = lastReportedMessage();
        }
        return written;
    };
    c.exportVersion = [this] { return int(settings_->ExcelExportVersion); };
    c.exportEntryChecked = [this] {
        const QAction* entry = menuItem(*mainWindow_, QStringLiteral("MNUExportExcel"));
        return entry && entry->isChecked();
    };
    c.setExportEntryChecked = [this](bool on) {
        if (QAction* entry = menuItem(*mainWindow_, QStringLiteral("MNUExportExcel")))
            SetExportCheckMark(*entry, on);
    };
    c.resultsCopy = [this] { res_->CopyToExcel_Click(); };
    c.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    excelWindows_ = std::make_unique<ExcelWindows>(std::move(c));
    registerExcelWindows(*openers_, *excelWindows_);

    exportWindows_ = std::make_unique<ExportWindows>(ExportSettingsContext{
        settings_->Language(), [this]() -> ExportMenuSettingsRecord& { return project_->ExportMenuSettings; },
        [this] { mainWindow_->SetExportMenu(); }, mainWindow_.get()});
    registerExportWindows(*openers_, *exportWindows_);

    variableTable_ = std::make_unique<VariableTableWindows>(VariableTableContext{
        *prompt_, settings_->Language(),
        [this] {
            ClassVariableTable t;
            const RunTables& r = *runTables_;
            t.names = &r.dayCourse.Pv_ClassValueText;
            t.values = &r.Pv_ClassValue;
            // Before the first calculation the climate's class range is not known yet.
            try {
                t.minClass = r.Kv_MinTempClass(0);
                t.maxClass = r.Kv_MaxTempClass(0);
            } catch (const std::exception&) {
                t.minClass = t.maxClass = 0;
            }
            return t;
        },
        settings_->environment().tempFolder, mainWindow_.get()});
    registerVariableTableWindows(*openers_, *variableTable_);
}

}  // namespace kr7
