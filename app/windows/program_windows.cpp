#include "app/windows/program_windows.h"

#include "app/application.h"
#include "app/grunden.h"
#include "app/mainwindow/main_commands.h"
#include "app/windows/clean_registry.h"
#include "app/windows/command_console.h"
#include "app/windows/debug_flags.h"
#include "app/windows/energy_terms_window.h"
#include "app/windows/manual_store.h"
#include "app/windows/project_header.h"
#include "app/windows/recent_files_memory.h"
#include "core/settings/recent_projects.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"
#include "core/ui/window_openers.h"
#include "engine/driver/run_tables.h"
#include "core/settings/settings_parts.h"
#include "model/project/project_model.h"

#include <QAction>
#include <QDir>
#include <QPointer>

#include <memory>

namespace kr7 {

void registerProgramWindows(WindowOpeners& openers, Application& app)
{
    // The program options, modeless.
    openers.add(QStringLiteral("MNUFile_tools"), [&app] { app.openOptionForm(); });
    // The explanation of the building's energy use, modal.
    openers.add(QStringLiteral("MNUDefinitationEnergyElectrical"), [&app] {
        DefinitationEnergyElectrical window(app.settings().Language(), &app.mainWindow());
        window.exec();
    });
    openers.add(QStringLiteral("MNUDefinitationEnergy"), [&app] {
        DefinitationEnergy window(DefinitationEnergy::Terms::Energy, app.settings().Language(), {}, &app.mainWindow());
        window.exec();
    });
    // The heat window leads on to the other two.
    openers.add(QStringLiteral("MNUDefinitationEnergyHeat"), [&app, &openers] {
        DefinitationEnergy window(DefinitationEnergy::Terms::Heat, app.settings().Language(), [&openers](int other) {
            openers.open(other == 0 ? QStringLiteral("MNUDefinitationEnergy") : QStringLiteral("MNUDefinitationEnergyElectrical"));
        }, &app.mainWindow());
        window.exec();
    });
    // The recent-files memory, modal; the File menu shows the list again after OK.
    openers.add(QStringLiteral("LineBeforLastdesc"), [&app] {
        LastFileEdit window(app.settings(), app.settings().Language(), &app.mainWindow());
        if (window.exec() == QDialog::Accepted)
            SetIndivid(app.settings(), app.mainWindow());
    });
    // The registry clean-up of earlier editions, modeless and one at a time: a second click brings the
    // open window forward. A closed one goes for good; the next click reads the registry as it is then.
    auto cleanReg = std::make_shared<QPointer<CleanReg>>();
    openers.add(QStringLiteral("mnu_ClearReg"), [&app, cleanReg] {
        if (CleanReg* open = *cleanReg) {
            open->show();
            open->raise();
            open->activateWindow();
            return;
        }
        std::unique_ptr<Registry> registry = app.openRegistry();
        if (!registry)
            return;
        auto* window = new CleanReg(std::move(registry), app.settings().Language(), app.prompt(), &app.mainWindow(),
                                    app.associationDataHome(), app.associationProgramFile());
        window->setAttribute(Qt::WA_DeleteOnClose);
        *cleanReg = window;
        window->show();
    });
    // The project notes, modeless.
    openers.add(QStringLiteral("MNUNotes"), [&app] { app.openNotes(); });
    openers.add(QStringLiteral("MNUFile_id0"), [&app] {
        set_id window(app.project().bs, app.settings(), app.settings().Language(), app.prompt(),
                      [&app] { app.mainModule().StampProjectChange(); }, &app.mainWindow());
        window.setSheetHeaderEditor([&app] { app.openSheetHeader(true); });
        window.setPendingChange([&app] { return app.activeProject().PendingChange; });
        // Centred over the main window, and the window the Edit menu works on while it is open.
        window.adjustSize();
        app.mainModule().PlaceForm(1, window);
        app.mainModule().SetCurrentForm(&window);
        window.exec();
    });
    // The run backups: the restore window of earlier runs and the undo entry (shown while an older
    // backup generation exists).
    openers.add(QStringLiteral("MNUBackUp_Free"), [&app] { app.openRestoreOldRuns(); });
    openers.add(QStringLiteral("MnuBackUp_1"), [&app] { app.MnuBackUp_1_Click(); });
    // Help: the about window and the update log; Data: the welcome window.
    openers.add(QStringLiteral("MNUHelp_aboat"), [&app] { app.openAbout(); });
    openers.add(QStringLiteral("mnu_Showupdate"), [&app] { app.openUpdateLog(); });
    // The update check, modeless: the program stays usable while the server answers.
    openers.add(QStringLiteral("MNU_Update"), [&app] { app.openCheckUpdate(); });
    openers.add(QStringLiteral("MNUView"), [&app] { app.openWelcome(); });
    // The start form stays up while it offers a newer edition; this entry takes it away.
    openers.add(QStringLiteral("MNUHelp_user"), [&app] { app.closeStartForm(); });
    openers.add(QStringLiteral("MNU_TESTNEW"), [&app] { app.openTestFunctionForm(); });

    // The launcher's buttons: the project search, the three backup generations (newest first), and the
    // construction command back to the numeric input.
    openers.add(QStringLiteral("33"), [&app] { app.openProjectSearch(); });
    openers.add(QStringLiteral("Återställ Bakup 1 (nyaste)"), [&app] { app.RestoreBackUp(1); });
    openers.add(QStringLiteral("Återställ Bakup 2"), [&app] { app.RestoreBackUp(2); });
    openers.add(QStringLiteral("Återställ Bakup 3 (älsta)"), [&app] { app.RestoreBackUp(3); });
    openers.add(QStringLiteral("7101"), [&app] { app.uiState().GraphicInputMode = 0; });
    // The debug window, modal: the developer flags and the shading values of direction 0.
    openers.add(QStringLiteral("MNUHelp_debug"), [&app] {
        // The balance-jump table of the latest calculation, from the codes its air-handling calculation
        // left for each class.
        const auto balanceJumps = [&app] {
            const Texts& texts = app.settings().Language();
            const auto& codes = app.runTables().dayCourse.Pv_DayCourseTrace;
            const QString text = BalanceJumpText(texts, app.runTables().Kv_MinTempClass(0),
                                                 app.runTables().Kv_MaxTempClass(0),
                                                 [&codes](int c, int i) { return int(codes(c, i)); });
            WriteDebugDump(QDir(app.settings().environment().tempFolder).filePath(QStringLiteral("KR7_deb.TXT")), text,
                           app.prompt(), texts);
        };
        debugg window(app.settings().Language(), app.prompt(), app.uiState().DebugFlags, app.project().building,
                      [&app] { app.mainModule().StampProjectChange(); }, balanceJumps, &app.mainWindow());
        if (window.exec() == QDialog::Accepted) {
            // Flag 0 is the diagram's operating-mode band; the others are read nowhere.
            app.diagramDrawer().switches.Pl_DebugFlag0 = app.uiState().DebugFlags(0);
            app.mainModule().RedrawResultDiagrams();
        }
    });
    // The manual store and load of the test launcher, modeless; what it remembers lasts for the run.
    auto manualStoreMemory = std::make_shared<ManualStoreMemory>();
    openers.add(QStringLiteral("Manuell Lagra / Spara"), [&app, manualStoreMemory] {
        auto* window = new ManualSaveandStore(
            ManualStoreContext{app.settings().Language(), app.prompt(), *manualStoreMemory,
                               [&app](const QString& path) { return app.openChosenProject(path); },
                               [&app](const QString& path) { app.saveProjectTo(path); },
                               [&app] { return app.openRegistry(); }},
            &app.mainWindow());
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    });
    // The command console; closing it recalculates the project so that its switches show at once.
    openers.add(QStringLiteral("Kommandotolk"), [&app] {
        CmdCmd console(app.settings().Language(),
                       {app.uiState().DebugFlag, app.uiState().ShowPrimHeatTemp, app.settings().NumericalPresentation},
                       [&app] { app.MNU_recalc_Click(); }, &app.mainWindow());
        console.exec();
    });
}

}  // namespace kr7
