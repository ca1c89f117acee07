#include "app/mainwindow/program_commands.h"

#include "app/application.h"
#include "app/grunden.h"
#include "app/mainwindow/main_commands.h"
#include "core/settings/program_settings.h"
#include "core/ui/window_openers.h"
#include "model/project/project_model.h"
#include "project/zonelist/zone_list.h"

#include <QAction>

namespace kr7 {

namespace {
constexpr int NotImplementedText = 8201;
}  // namespace

void registerProgramCommands(WindowOpeners& openers, Application& app)
{
    openers.add(QStringLiteral("MNUFile_load"), [&app] { app.MNUFile_load_Click(); });
    openers.add(QStringLiteral("MNUFile_save"), [&app] { app.MNUFile_save_Click(); });
    openers.add(QStringLiteral("MNUFile_save_as"), [&app] { app.MNUFile_save_as_Click(); });
    openers.add(QStringLiteral("MNUFile_save_graph"), [&app] { app.MNUFile_save_graph_Click(); });
    for (std::int16_t type = 1; type <= 3; ++type)
        openers.add(QStringLiteral("MNUFile_new%1").arg(type), [&app, type] { app.newFromTypeBuilding(type); });
    for (std::int16_t i = 1; i <= 15; ++i)
        openers.add(QStringLiteral("MNUFile_last_%1").arg(i), [&app, i] { app.MNUFile_last_Click(i); });
    // The combined run's zone list to a file of its own.
    openers.add(QStringLiteral("MNUBatchSave"), [&app] {
        ProgramSettings& settings = app.settings();
        zonelist::SaveBatchList(app.project().zones, app.prompt(), settings.Language(), settings.Language().startupTexts(),
                                settings.Adress().DirName(QStringLiteral("Project"), app.prompt()));
    });
    // The diagnostic dump of every project variable into prfil.txt of the data folder.
    openers.add(QStringLiteral("MNUPrinta"), [&app] { app.MNUPrinta_Click(); });
    openers.add(QStringLiteral("MNU_recalc"), [&app] { app.MNU_recalc_Click(); });
    // The results menu's "store values" entry answers a click and does nothing.
    openers.add(QStringLiteral("MNURes_lava"), [] {});
    openers.add(QStringLiteral("MNU_emerge"), [&app] {
        // Unlocks the main menus and calculates twice; the diagrams stay as they are.
        app.mainModule().ReleaseMainMenuLocks();
        app.mainWindow().setCursor(Qt::WaitCursor);
        app.activeProject().BackupTag = QStringLiteral("Refresh");
        app.calculate();
        app.calculate();
        app.mainWindow().unsetCursor();
    });
    // A separator line of the results menu that still answers a click: it calculates.
    openers.add(QStringLiteral("lo"), [&app] {
        app.activeProject().BackupTag = QStringLiteral("LO CLICK");
        app.calculate();
    });
    openers.add(QStringLiteral("MNUManual"), [&app] { app.MNUManual_Click(); });
    openers.add(QStringLiteral("MNU_ex"), [&app] { app.MNU_ex_Click(); });
    // The sensitivity analysis has no window in this edition: a click says so.
    openers.add(QStringLiteral("MNUData_sens"), [&app] {
        app.prompt().message(app.settings().Language().Strings(NotImplementedText), Buttons::Ok);
    });
    openers.add(QStringLiteral("MNUCalc"), [&app] { StartCalculatorOrTell(app.prompt(), app.settings().Language()); });
    // Figures on or off: the results window's number table follows the chart view it shows, or none.
    openers.add(QStringLiteral("MNUHelp_ShowResInSiff"), [&app] { app.toggleFigures(); }, [&app](QAction& figures) {
        figures.setCheckable(true);
        figures.setChecked(app.settings().Precentation_Mode_D != 0);
    });
}

}  // namespace kr7
