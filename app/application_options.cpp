// The program options window and what it changes of the program: the main window's entries, the
// diagrams' switches, the language of the result sets, and the settings saved when it closes.
#include "app/application.h"

#include "core/files/binary_transfer.h"

#include "app/grunden.h"
#include "app/windows/notes_window.h"
#include "app/windows/option_form.h"
#include "app/windows/sheet_header_editor.h"
#include "output/reportgen/data_container.h"
#include "output/reports/sheet_header.h"
#include "core/base/errors.h"
#include "project/file/project_file_context.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "core/ui/screen_fit.h"
#include "input/energy_supply/energy_supply_windows.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/results/calc_results.h"
#include "output/print/print_engine.h"

#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QFontDialog>

namespace kr7 {

bool Application::advancedInput() const { return diagramDrawer_ && diagramDrawer_->switches.Pl_AdvancedInput != 0; }

void Application::renameResults()
{
    const Texts& texts = settings_->Language();
    CalcResultSets& sets = *resultSets_;
    sets.CalcResult.Rename(texts);
    for (int group = 0; group <= 2; ++group)
        for (int month = 0; month <= 12; ++month)
            if (const std::shared_ptr<ResultatClass> cell = sets.MonthResults.cell(group, month))
                cell->Rename(texts);
    sets.Multi.res().Rename(texts);
}

void Application::openOptionForm(bool modal)
{
    if (optionForm_ && optionForm_->isVisible()) {
        optionForm_->raise();
        optionForm_->activateWindow();
        return;
    }
    Grunden& main = *mainWindow_;
    OptionFormContext c{*settings_, *prompt_, *project_, diagramDrawer_->switches, state_, ShowGraphInfoMenu,
                        false, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    c.developer = setup_.command.startsWith(QStringLiteral("Internal"));
    c.showIndoorTempSpecEntry = [&main](bool visible) {
        if (QAction* a = menuItem(main, QStringLiteral("MNUDiagramtyp_Indoor_TempSpec")))
            a->setVisible(visible);
    };
    c.showToolStrip = [&main](bool visible) { main.setToolStripVisible(visible); };
    c.showLanguageTextTool = [&main] {
        if (QAction* a = menuItem(main, QStringLiteral("Menu_SetLanguageTexts")))
            a->setVisible(true);
    };
    // The Edit menu is hidden while the watch folder runs the program; the results window is then not shown.
    c.editMenuVisible = [&main] {
        const QAction* a = menuItem(main, QStringLiteral("MNUEdit"));
        return a && a->isVisible();
    };
    c.redrawDiagrams = [this] { module_->RedrawResultDiagrams(); };
    // One recalculation; the diagrams are drawn after it, with the new options and the new figures.
    c.calculate = [this](bool projectChanged) {
        mainWindow_->setCursor(Qt::WaitCursor);
        if (projectChanged)
            module_->StampProjectChange();
        activeProject_.BackupTag = QStringLiteral("Inställningar");
        if (module_->hooks.calculate)
            module_->hooks.calculate();
        module_->RedrawResultDiagrams();
        mainWindow_->unsetCursor();
    };
    c.languageChanged = [this] { renameResults(); };
    c.openPrices = [this] { energySupplyWindows_->openPriceWindow(); };
    // The system's printers are read again after the choice; the chosen one stays current by its name.
    c.choosePrinter = [this] {
        const bool chosen = printEngine_->ShowPrinter();
        printEngine_->refillPrinterList();
        return chosen;
    };
    c.printerName = [this] { return printEngine_->printer().DeviceName; };
    c.printerResolution = [this] { return printEngine_->printer().resolution(); };
    c.chooseFont = [](const QFont& font, QWidget* parent) -> std::optional<QFont> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, parent);
        return ok ? std::optional<QFont>(chosen) : std::nullopt;
    };
    c.chooseColor = [](const QColor& colour, QWidget* parent) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(colour, parent);
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    };
    c.readHeatPlantLibrary = [this](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        // While a project is open, a Yes to the library's question whether to end the program ends it
        // through the exit, which asks about a changed project first; ending at once would lose it.
        struct EndThroughExit : ProgramExit {
            struct Requested {};
            [[noreturn]] void endNow() override { throw Requested{}; }
        } ending;
        const auto quiet = [this] { return runKeep_.Pl_AutoCalc == 1; };
        heatPlants_->setEnding(&ending, quiet);
        bool endRequested = false;
        try {
            heatPlants_->ReadData(file, heatPlantFileName());
        } catch (const EndThroughExit::Requested&) {
            endRequested = true;
        } catch (...) {
            heatPlants_->setEnding(nullptr, quiet);
            throw;
        }
        heatPlants_->setEnding(nullptr, quiet);
        if (endRequested)
            QTimer::singleShot(0, mainWindow_.get(), [this] { mainWindow_->close(); });
    };
    c.openSheetHeader = [this] { openSheetHeader(false); };
    c.saveSettings = [this] {
        if (settings_->DontUseReg == 0)
            settings_->Transfer_FromTo_Reg(QStringLiteral("Save"), *prompt_);
        QString folder;
        settings_->saveIniFileOrReport(folder, *prompt_);
        // The schedule set's record in the settings speaks of the workdays; filing it makes the workday
        // the current day type.
        state_.USERDAY_I = 1;
    };
    optionForm_.reset();
    optionForm_ = std::make_unique<OptionForm>(std::move(c), mainWindow_.get());
    optionForm_->setWindowFlag(Qt::Window);
    FitOnScreen(*optionForm_);
    // The window the Edit menu's cut, copy and paste work on while it is open.
    module_->SetCurrentForm(optionForm_.get());
    if (modal) {
        optionForm_->exec();
        return;
    }
    optionForm_->show();
    optionForm_->raise();
}

void Application::openSheetHeader(bool modal)
{
    if (sheetHeader_ && sheetHeader_->isVisible()) {
        sheetHeader_->raise();
        return;
    }
    SheetHeaderEditorContext c{*settings_, *prompt_, settings_->Language(),
                               [this] {
                                   auto catalogue = std::make_unique<DataContainer>();
                                   catalogue->setSources(presentReportSources());
                                   return catalogue;
                               },
                               [this](int kind, int variable, int direction) {
                                   // A field the header cannot fill shows nothing, as on the page.
                                   try {
                                       return BlanketHeaderValue(*printEngine_, sheetHeaderSource(), kind, variable, direction);
                                   } catch (const RuntimeError&) {
                                       return QString();
                                   }
                               }};
    // Owned here and parented by the main window: it outlives the options window that may open it.
    sheetHeader_.reset();
    sheetHeader_ = std::make_unique<OptionalBlankett>(std::move(c), mainWindow_.get());
    sheetHeader_->setWindowFlag(Qt::Window);
    if (modal) {
        sheetHeader_->exec();
        return;
    }
    sheetHeader_->show();
    sheetHeader_->raise();
}

void Application::openNotes()
{
    if (notes_ && notes_->isVisible()) {
        notes_->raise();
        notes_->activateWindow();
        return;
    }
    NotesContext c{project_->bs, *prompt_, settings_->Language(), settings_->Adress().Project()->Dir,
                   fileCtx_->tempFolder,
                   [this] {
                       module_->StampProjectChange();
                       forgetNotesWorkingCopy(project_->bs.NotesTempFile);
                   },
                   [this] { return printEngine_->ShowPrinter(); },
                   [this](const QImage& page, double widthCm, double heightCm, const QString& title) {
                       printUnitSheet(page, widthCm, heightCm, title);
                   }};
    notes_.reset();
    notes_ = std::make_unique<Notes>(std::move(c), mainWindow_.get());
    notes_->setWindowFlag(Qt::Window);
    notes_->show();
    notes_->raise();
    // The window takes the keyboard: typing, and Escape, go to the notes and not to the main window.
    notes_->activateWindow();
}

}  // namespace kr7
