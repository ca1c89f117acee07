// The start-up sequence of the application object: the start form, the run marker and the restore of an
// interrupted run, the description libraries, the start menu, the start project with its first
// calculation, and the project file named on the command line.
#include "app/application.h"
#include "app/mainwindow/program_exit.h"

#include "app/backup/restore_old_runs_form.h"
#include "app/grunden.h"
#include "app/startup/present.h"
#include "app/startup/start_menu_file.h"
#include "app/windows/info_windows.h"
#include "core/base/conversions.h"
#include "core/files/data_folders.h"
#include "core/settings/adress.h"
#include "core/settings/kr7_enviroment.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/settings/recent_projects.h"
#include "core/settings/registry.h"
#include "core/ui/data_file_locator.h"
#include "core/base/errors.h"
#include "model/climate/climate_lib.h"
#include "model/envelope/material.h"
#include "model/library/description_libraries.h"
#include "model/project/project_model.h"
#include "model/project/sol_last_data.h"
#include "project/backup/program_backup.h"
#include "project/file/project_file.h"
#include "project/file/run_backups.h"
#include "core/ui/main_module.h"
#include "engine/driver/run_tables.h"
#include "results/window/res.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace kr7 {

namespace {

constexpr int LibraryIncompleteText = 6231;
// The people library's name when it has to be found: text 1429 names the energy references, the
// climate library that the same text describes.
constexpr int PeopleLibraryText = 3692;
constexpr int StageText = 4355;
constexpr int TestEditionText = 6233, PreReleaseText = 6234, MadeText = 6235;
// The start menu's "last saved" with no project saved yet.
constexpr int NoLastSavedText = 5149;

}  // namespace

ProgramBackup_Class& Application::programBackup()
{
    if (!backup_)
        backup_ = std::make_unique<ProgramBackup_Class>(fileCtx_ ? fileCtx_->dataFolder
                                                                : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return *backup_;
}

void Application::removeRunMarker()
{
    // Without the start sequence (a quiet start) the marker sits in the data folder all the same.
    if (backup_)
        backup_->QuitSafe();
    else if (fileCtx_)
        RemoveRunMarker(fileCtx_->dataFolder);
}

void Application::deleteProgramSettings(const QStringList& folders)
{
    if (const std::unique_ptr<Registry> reg = openRegistry()) {
        KR7_Enviroment versions(*reg, *prompt_);
        ForgetInstalledVersions(versions);
        reg->DeleteRegKey(RegRoot::CurrentUser, Registry::programKey());
    }
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString ini = QDir(folder).filePath(QStringLiteral("KR7.INI"));
        if (QFileInfo(ini).isFile())
            QFile::remove(ini);
    }
}

void Application::openStartForm()
{
    if (present_)
        return;
    SetStartFormDefaultTexts(settings_->Language());
    present_ = std::make_unique<Present>(settings_->Language());
    if (setup_.interactive) {
        present_->show();
        present_->TimerBase->start();
    }
}

bool Application::runStartSequence(const QString& startFile)
{
    const Texts& texts = settings_->Language();
    // No project is open until the start project is.
    startingUp_ = true;
    openStartForm();
    // The start entries of the editions before this one, which the system kept under their file names.
    present_->deleteOldStarts = [this] {
        const std::unique_ptr<Registry> reg = openRegistry();
        if (!reg)
            return;
        for (const char* program : {"Kr7.exe", "Kr7_.exe", "Kr7_2007.exe", "Kr7_2010.exe", "Kr7_2012.exe"})
            reg->DeleteRegKey(RegRoot::LocalMachine,
                              QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") +
                                  QLatin1String(program));
    };
    for (QLabel* caption : {present_->NewVersionX_0, present_->NewVersionX_1})
        caption->setText(StartVersionLine(texts.Strings(2431), kVersionMinor, kVersionRevision));
    // What kind of edition this is, and when it was made.
    const int editionText = kVersionMinor == 0 ? TestEditionText : kVersionMinor == 999 ? PreReleaseText : MadeText;
    present_->Released->setText(texts.Strings(editionText) + QLatin1Char(' ') + QString::fromLatin1(kVersionComment));
    checkForUpdate();
    present_->showProgress(texts.Strings(2384));
    // A number format whose text of 3.11 holds the list sign ";" would break every list the program
    // writes and reads: the program says so and ends.
    if (QLocale::system().toString(3.11).contains(QLatin1Char(';'))) {
        prompt_->message(texts.Strings(2393) + QLatin1Char('\n') + texts.Strings(2394), Buttons::Ok);
        endProgram();
        return false;
    }
    present_->setStatusLight(1, QColor(0, 255, 0));
    // The end button works during the splash: the start goes no further.
    if (present_->endChosen()) {
        endProgram();
        return false;
    }
    readStartIni();

    // Whether the previous run was interrupted is known before any old run backup is pruned.
    ProgramBackup_Class& backup = programBackup();
    const bool interrupted = backup.StartProgram();
    if (interrupted)
        present_->TextIn[Present::Restore]->setText(texts.Strings(8153));
    present_->FileLaten = settings_->ProjectFileMemoryNrAct != 0 ? ProjectFileMemory(*settings_, 1) : QString();

    if (present_->endChosen() || !initProgram() || present_->endChosen()) {
        endProgram();
        return false;
    }
    present_->shrinkSplash();

    int entry = Present::Office;
    if (startFile.isEmpty()) {
        // After an interrupted run the menu's restore entry resumes it (its caption says so).
        if (setup_.interactive && settings_->WorkingMode == 0) {
            for (;;) {
                // The end button works during the splash too: an end chosen there stands, or the hidden
                // form would wait for a choice that nobody can make.
                const bool endedDuringSplash = present_->SelType != 0 && present_->SetMode == Present::EndChosen;
                if (!endedDuringSplash) {
                    present_->SelType = 0;
                    const QString stage = texts.Strings(StageText);
                    present_->showStage(stage + QStringLiteral(" II:2745"));
                    present_->runMenu();
                    present_->showStage(stage + QStringLiteral(" II:4341"));
                    present_->showStage(stage + QStringLiteral(" III:6339"));
                    // The restore entry is always offered: after an interrupted run it resumes that run,
                    // after a normal end it brings back the project as last calculated, saved or not; a
                    // missing start-up backup is told when it is chosen.
                    present_->TextIn[Present::Restore]->setVisible(true);
                    present_->waitForChoice();
                }
                entry = present_->SetMode;
                break;
            }
        }
    }
    present_->showStage(QString());
    if (entry == Present::EndChosen) {
        endProgram();
        return false;
    }
    switch (settings_->WorkingMode) {
    case 1: settings_->Precentation_Mode_G = 3; break;
    case 2: settings_->Precentation_Mode_G = 1; break;
    case 3: settings_->Precentation_Mode_G = 6; break;
    default: break;
    }
    settings_->Indata_Mode = 0;
    if (!loadStartProject(entry))
        return false;

    // The first calculation of the start project.
    if (module_->hooks.CalcSunFactors)
        module_->hooks.CalcSunFactors();
    calculateTimes(2, QStringLiteral("Starting KR7"));
    module_->RefreshSystemView();
    settings_->NewStart = 0;
    // The main window's load, which follows the start project: the climate-control diagram is offered
    // for a system of kinds 1 to 3 of the current day type, also a built-in type building's.
    if (QAction* diagram = menuItem(*mainWindow_, QStringLiteral("MNUDiagramtyp_Klimat_Temp")))
        if (const int kind = project_->hvac.Kr_Systemval(state_.USERDAY_I); kind >= 0 && kind <= 5)
            diagram->setEnabled(kind >= 1 && kind <= 3);
    mainWindow_->showPlaced(*settings_);
    QCoreApplication::processEvents();

    if (!startFile.isEmpty())
        openStartFile(startFile);
    startingUp_ = false;
    // A start project that could not be read left the project in its place whole (a failed read gives
    // the project back as it was): it is shown with its menus like any other.
    module_->AktivateProj(activeProject_.Ps_AktuelProjectFile.isEmpty() ? 0 : -1, true);

    // From now on a key or a click on the start form puts it away for good.
    present_->unload = [this] { QTimer::singleShot(0, mainWindow_.get(), [this] { present_.reset(); }); };
    // The start form stays behind the main window until the main window has taken over.
    // An offer of a newer edition keeps it up until the user has answered it.
    QTimer::singleShot(100, mainWindow_.get(), [this] {
        if (present_ && present_->Label4_1->text().isEmpty())
            present_.reset();
    });
    return true;
}

bool Application::initProgram()
{
    const Texts& texts = settings_->Language();
    present_->showProgress(texts.Strings(1415));
    if (!settings_->CheckDecimalSign(QLocale::system(), *prompt_))
        return false;
    present_->showProgress(texts.Strings(1422));
    present_->showProgress(texts.Strings(1423));
    readDescriptionLibraries();
    if (present_->endChosen())
        return false;
    // The registry copy of the settings, with the library file names the readers settled.
    if (settings_->DontUseReg == 0) {
        try {
            settings_->Transfer_FromTo_Reg(QStringLiteral("Save"), *prompt_);
        } catch (const RuntimeError& e) {
            prompt_->message(e.message(), Buttons::Ok, Icon::Exclamation, texts.Strings(1444));
        }
    }
    // The reference climates after the libraries: a start ended at the decimal-sign question reads none.
    loadReferenceClimates();
    // The program's own split of the solar heat between the day and the night part, before any project.
    FillSolLastData(project_->kr.Pv_SolLastFlyttningFacLat);
    present_->showProgress(texts.Strings(1440));
    // The start's calculations run as the start's own (the pointer is left alone), whatever the last
    // run left in the settings file.
    settings_->NewStart = -1;
    applyProjectDefaults(0);
    return true;
}

void Application::loadReferenceClimates()
{
    // The three reference climates that the climate-data windows list: the Ashrae design climates, the
    // energy climates and the average years. A library is found through the data-file locator, which
    // asks the user to find a missing one; one not found leaves its list empty, a damaged one is told,
    // keeps the places read before the fault, and the start goes on.
    auto* library = dynamic_cast<ClimateLibClass*>(settings_->Climate().get());
    if (!library)
        return;
    const Texts& texts = settings_->Language();
    Adress& table = settings_->Adress();
    using Loader = std::int16_t (ClimateLibClass::*)(AdressSpec&, const std::function<void()>&);
    struct Library {
        AdressSpecPtr entry;
        const char* kind;
        const char* defaultName;
        int description;
        Loader load;
    };
    const Library libraries[] = {
        {table.Ashrae(), "Ashrae", "Ashrae_SW.KRI", 1438, &ClimateLibClass::LoadAshraeFromFile},
        {table.Energy(), "Energy", "Energy_SW.KRI", 1429, &ClimateLibClass::LoadEnergyFromFile},
        {table.AverageYear(), "AverageYear", "AverageYear_SW.KRI", 1438, &ClimateLibClass::LoadAverageYearFromFile},
    };
    // While nothing else runs, the start form says that the climate references are being read.
    const auto progress = [this, &texts] {
        if (present_ && state_.runState.value() == ProgramRunState::Idle)
            present_->showProgress(texts.Strings(1438));
    };
    for (const Library& l : libraries) {
        if (!l.entry)
            continue;
        if (l.entry->FileName.isEmpty())
            l.entry->FileName = QString::fromLatin1(l.defaultName);
        std::unique_ptr<QFile> file;
        QString what = texts.Strings(l.description);
        if (locator_->OpenFileAtNear(file, QString::fromLatin1(l.kind), QStringLiteral("INPUT"), what) != 1 || !file)
            continue;
        file->close();
        // The reader takes the file the locator found, wherever the user found it.
        const QFileInfo found(locator_->locatedPath());
        AdressSpec located;
        located.Dir = found.absolutePath();
        located.FileName = found.fileName();
        try {
            (library->*l.load)(located, progress);
        } catch (const RuntimeError& e) {
            prompt_->message(e.message(), Buttons::Ok, Icon::Exclamation, texts.Strings(1444));
        }
    }
}

void Application::readDescriptionLibraries()
{
    const Texts& texts = settings_->Language();
    const QString endMarker = texts.Strings(1427);
    Adress& table = settings_->Adress();
    // Opens a library through the data-file locator (which asks the user to find a missing one) and
    // hands the file found to its reader; a library not found stays empty.
    auto read = [&](const QString& kind, int description, int progress, const std::function<void(QFile&)>& reader) {
        std::unique_ptr<QFile> file;
        QString what = texts.Strings(description);
        if (locator_->OpenFileAtNear(file, kind, QStringLiteral("INPUT"), what) != 1 || !file)
            return;
        present_->showProgress(texts.Strings(progress));
        reader(*file);
    };
    // A library with more lines than fit or with lines it cannot use is told; the start goes on with
    // what could be read, and the other libraries are read all the same.
    auto tellIncomplete = [&](bool incomplete) {
        if (incomplete)
            prompt_->message(texts.Strings(LibraryIncompleteText).arg(QDir::toNativeSeparators(locator_->locatedPath())),
                             Buttons::Ok, Icon::Exclamation, texts.Strings(1444));
    };
    if (const AdressSpecPtr e = table.Window(); e && e->FileName.isEmpty())
        e->FileName = QStringLiteral("Window [Selected language].KRI");
    windowLibrary_ = std::make_unique<WindowTypeTable>();
    read(QStringLiteral("Window"), 1425, 1426, [&](QFile& f) {
        f.close();
        windowLibrary_->read(locator_->locatedPath(), endMarker);
        tellIncomplete(windowLibrary_->truncated);
    });
    if (const AdressSpecPtr e = table.People(); e && e->FileName.isEmpty())
        e->FileName = QStringLiteral("People [Selected language].KRI");
    read(QStringLiteral("People"), PeopleLibraryText, 1430, [&](QFile& f) {
        f.close();
        peopleRead_ = people_.read(locator_->locatedPath(), endMarker);
        tellIncomplete(people_.truncated || people_.damaged);
    });
    if (const AdressSpecPtr e = table.Authority())
        e->FileName = QStringLiteral("Authority [Selected language].KRI");
    authorityTexts_ = std::make_unique<AuthorityTexts>();
    read(QStringLiteral("Authority"), 1432, 1433, [&](QFile& f) {
        f.close();
        authorityTexts_->read(locator_->locatedPath());
        tellIncomplete(authorityTexts_->damaged);
    });
    materialLibrary_ = std::make_unique<envelope::Material>();
    materialLibrary_->Initialize(texts);
    if (const AdressSpecPtr e = table.Material(); e && !e->FileName.isEmpty()) {
        e->FileName = QStringLiteral("Material II [Selected language].KRI");
        read(QStringLiteral("Material"), 1435, 1436, [&](QFile& f) {
            // A library the user changed in the material editor lies in the user's own folder and is
            // read in place of the installed one; a damaged own copy leaves the installed one in force.
            // The own copy is looked up as the material editor stores it (any letter case).
            if (materialLibrary_->loadLibrary(DataFolders{QString(), userMaterialFolder()},
                                              settings_->Language().DefinedLanguage))
                return;
            materialLibrary_->load2012(f);
        });
    }
    readHeatPlantLibrary();
}

void Application::readStartIni()
{
    const Texts& texts = settings_->Language();
    // The type buildings of the start menu: KR7start.ini in the settings' data folder wins over the one
    // in the program folder; its file names are relative to its own folder.
    QString folder;
    if (const AdressSpecPtr program = settings_->Adress().Program();
        program && QFileInfo(QDir(program->Dir).filePath(QStringLiteral("KR7start.ini"))).isFile())
        folder = program->Dir;
    if (!settings_->Wsx.isEmpty() && QFileInfo(QDir(settings_->Wsx).filePath(QStringLiteral("KR7start.ini"))).isFile())
        folder = settings_->Wsx;
    const std::array<StartMenuEntry, 3> entries = ReadStartMenuFile(folder, settings_->DefinedLanguage(), texts);
    QString* names[3] = {&present_->File1N, &present_->File2N, &present_->File3N};
    QString* files[3] = {&present_->File1F, &present_->File2F, &present_->File3F};
    for (int i = 0; i < 3; ++i) {
        const StartMenuEntry& entry = entries[std::size_t(i)];
        *names[i] = entry.name;
        // A type building without a file starts from the built-in one.
        *files[i] = entry.file;
        present_->TextIn[i]->setText(entry.name.isEmpty() ? texts.Strings(4361 + i) : entry.name);
    }
    // The File menu's new-project entries open the same type buildings as the start menu.
    if (mainWindow_) {
        Grunden& m = *mainWindow_;
        m.File1N = present_->File1N;
        m.File1F = present_->File1F;
        m.File2N = present_->File2N;
        m.File2F = present_->File2F;
        m.File3N = present_->File3N;
        m.File3F = present_->File3F;
    }
}

bool Application::loadStartProject(int entry)
{
    const Texts& texts = settings_->Language();
    switch (entry) {
    case Present::Office:
    case Present::Dwelling:
    case Present::School: {
        const QString file = entry == 0 ? present_->File1F : entry == 1 ? present_->File2F : present_->File3F;
        const QString name = entry == 0 ? present_->File1N : entry == 1 ? present_->File2N : present_->File3N;
        applyProjectDefaults(std::int16_t(entry + 1));
        // The building kind of the chosen type, the dwelling's one apartment, and the mark that the kind
        // is set: a type-building file older than the building kind keeps them as it is read.
        project_->kr.Kr_Byggnad_Typ(0) = std::int16_t(entry + 1);
        project_->kr.Kr_Byggnad_Typ(1) = entry == Present::Dwelling ? 1 : 0;
        project_->kr.Kr_Byggnad_Typ(25) = 1;
        if (!file.isEmpty() && QFileInfo(file).isFile()) {
            activeToModel();
            OpenProjectFile(*fileCtx_, file, 0);
            modelToActive();
            // The type building is a new project: it has no file of its own yet, and it is this
            // installation's, as a new project is.
            activeProject_.Ps_AktuelProjectFile.clear();
            activeProject_.ProjectName = texts.Strings(222);
            if (module_->hooks.installationIdentity)
                activeProject_.lastChangedBy = module_->hooks.installationIdentity();
            activeToModel();
            startData_ = {2 * entry + 1, activeProject_.ChangeStamp, name};
        } else {
            if (!file.isEmpty())
                prompt_->message(texts.Strings(4358) + QDir::toNativeSeparators(file) + texts.Strings(4359));
            startData_.kind = 2 * entry + 2;
            startData_.stamp = ActiveProject::NeverChanged;
        }
        return true;
    }
    case Present::LastSaved:
        // With no project saved yet there is nothing to reopen: the user hears so and chooses the project
        // to open, as with the start menu's open, rather than going on with a project nobody made.
        if (ProjectFileMemory(*settings_, 1).isEmpty()) {
            prompt_->message(texts.Strings(NoLastSavedText), Buttons::Ok, Icon::Information);
            MNUFile_load_Click(QStringLiteral("*.kr7"), 1, 0);
            return true;
        }
        MNUFile_last_Click(1);
        return true;
    case Present::Reset: {
        // The program's registry entries of every edition and its settings file go, and the program
        // ends; the next start begins afresh.
        deleteProgramSettings({settings_->userSettingsFolder(), settings_->CurrentFolder});
        // This run ends as it should: the next start is no resume of an interrupted one.
        removeRunMarker();
        endProgram();
        return false;
    }
    case Present::Restore: {
        settings_->NewStart = 0;
        const QDir area(programBackup().BackupFileArea);
        QDir().mkpath(area.path());
        // The newest backup holds the project as the user last had it, the last change calculated
        // included, whether the run before ended normally or not: the generation before it lacks that
        // change.
        const QString file = area.filePath(QStringLiteral("KR7_BackUp.kr7"));
        if (!QFileInfo(file).isFile()) {
            prompt_->message(texts.Strings(8155) + QDir::toNativeSeparators(file));
            return true;
        }
        // Another program of the user's that still runs may have backed up its own project since the
        // interrupted run's last change: the newest generation of the interrupted run's project is taken,
        // the newest one when none of them is.
        const auto openGeneration = [&](const QString& generation) {
            activeToModel();
            project_->file.Pl_OpenFailed = 0;
            OpenProjectFile(*fileCtx_, generation, 0);
            modelToActive();
            return project_->file.Pl_OpenFailed == 0 && project_->file.Pl_FileError == 0;
        };
        bool opened = openGeneration(file);
        if (programBackup().CrashDetect &&
            !programBackup().OfAnInterruptedRun(BackedUpProjectFile(project_->file.Ps_StoredProjectFile, area.path()))) {
            bool found = false;
            for (const char* older : {"KR7_BackUp_2.kr7", "KR7_BackUp_3.kr7"}) {
                const QString generation = area.filePath(QString::fromLatin1(older));
                if (QFileInfo(generation).isFile() && openGeneration(generation) &&
                    programBackup().OfAnInterruptedRun(BackedUpProjectFile(project_->file.Ps_StoredProjectFile, area.path()))) {
                    found = true;
                    break;
                }
            }
            if (!found)
                opened = openGeneration(file);
        }
        if (!opened)
            return true;
        // The restored project is the user's unsaved work, under the name of the project's own file that
        // the backup names, and never under the backup file's, which the next calculation replaces.
        activeProject_.Ps_AktuelProjectFile = BackedUpProjectFile(project_->file.Ps_StoredProjectFile, area.path());
        activeProject_.ProjectName =
            activeProject_.Ps_AktuelProjectFile.isEmpty() ? texts.Strings(222) : activeProject_.Ps_AktuelProjectFile;
        activeProject_.ProjectFileTitle = QFileInfo(activeProject_.Ps_AktuelProjectFile).fileName();
        // Marked as changed: the state it holds is saved nowhere yet. Its change stamp stays that of the
        // user's last change.
        activeProject_.SavedStamp = 0.0;
        activeToModel();
        return true;
    }
    default:
        // The start form's open: the results window is made for the project when the program shows it.
        MNUFile_load_Click(QStringLiteral("*.kr7"), 1, 0);
        return true;
    }
}

void Application::openStartFile(const QString& path)
{
    const Texts& texts = settings_->Language();
    if (!QFileInfo(path).isFile()) {
        prompt_->message(texts.Strings(3600) + QLatin1Char('[') + path + QLatin1Char(']'), Buttons::Ok,
                         Icon::Exclamation, texts.Strings(3601));
        return;
    }
    if (!openingThoughOpenElsewhere(path))
        return;
    // Not a command of the main window: a file of an older format is read without its notice.
    if (openNamedProject(path, -1)) {
        calculateTimes(2, QStringLiteral("Start 2"));
        return;
    }
    // A file that could not be read leaves a new project of the general defaults.
    if (activeProject_.ProjectName.isEmpty())
        activeProject_.ProjectName = texts.Strings(222);
    res_->setWindowTitle(activeProject_.ProjectName);
    applyProjectDefaults(0);
    mainWindow_->unsetCursor();
}

void Application::calculateTimes(int count, const QString& action)
{
    for (int i = 0; i < count; ++i) {
        activeProject_.BackupTag = action;
        if (module_->hooks.calculate)
            module_->hooks.calculate();
    }
}


void Application::openRestoreOldRuns()
{
    RestoreOldRunsHooks hooks;
    hooks.restoreRun = [this](const QString& path) { restoreRun(path); };
    hooks.openVersion201602 = [this] {
        // The next project file read gets the field that version 2016-02 added.
        project_->file.Pl_ReadAs201602 = 1;
        MNUFile_load_Click();
    };
    // "Change the file's version when reading": the version-date window takes over from this one.
    hooks.openVersionDateWindow = [this] { openVersionDateWindow(); };
    restoreForm_ = std::make_unique<Restore_OldRuns_Form>(programBackup(), *prompt_, settings_->Language(),
                                                          std::move(hooks), mainWindow_.get());
    restoreForm_->setWindowFlag(Qt::Window);
    restoreForm_->show();
    restoreForm_->raise();
}

void Application::restoreRun(const QString& path)
{
    const Texts& texts = settings_->Language();
    activeToModel();
    project_->file.Pl_OpenFailed = 0;
    OpenProjectFile(*fileCtx_, path, 0);
    modelToActive();
    if (project_->file.Pl_OpenFailed == 0 && project_->file.Pl_FileError == 0) {
        // A run backup may be of another project: it becomes unsaved work of its own, so saving never
        // writes it over the file that was open.
        activeProject_.Ps_AktuelProjectFile.clear();
        activeProject_.ProjectName = texts.Strings(222);
        activeToModel();
        module_->StampProjectChange();
    }
    mainWindow_->setCursor(Qt::WaitCursor);
    // The recalculation of a restored run makes no backup of its own.
    project_->file.Pl_ReadVersionField = -1;
    calculateTimes(2, QStringLiteral("Restore oldrun"));
    project_->file.Pl_ReadVersionField = 0;
    mainWindow_->unsetCursor();
    module_->AktivateProj(activeProject_.Ps_AktuelProjectFile.isEmpty() ? 0 : -1, true);
}

void Application::RestoreBackUp(std::int16_t generation)
{
    const QDir area(programBackup().BackupFileArea);
    QDir().mkpath(area.path());
    static const char* const names[] = {"KR7_BackUp.kr7", "KR7_BackUp_2.kr7", "KR7_BackUp_3.kr7"};
    if (generation >= 1 && generation <= 3) {
        const QString file = area.filePath(QString::fromLatin1(names[generation - 1]));
        if (QFileInfo(file).isFile()) {
            // The backup is no save of the project: what it holds counts as saved only when it is what
            // the project's own file holds, that is when it carries the stamp of the last save.
            const double savedBefore = activeProject_.SavedStamp;
            activeToModel();
            OpenProjectFile(*fileCtx_, file, 0);
            modelToActive();
            activeProject_.SavedStamp = savedBefore;
            activeToModel();
        } else {
            prompt_->message(settings_->Language().Strings(8155) + QDir::toNativeSeparators(file));
        }
    }
    mainWindow_->setCursor(Qt::WaitCursor);
    // The next run is to make a new backup and rotate the generations.
    runKeep_.Pv_LastCalcTime = toDateSerial(QDateTime::currentDateTime().addSecs(-3));
    calculateTimes(2, QStringLiteral("Återställning"));
    mainWindow_->unsetCursor();
    project_->file.Pl_ReadVersionField = 0;
    module_->RedrawResultDiagrams();
}

namespace {

constexpr int UndoAtQuestion = 5111, UndoQuestion = 5112, NothingToUndoText = 9714, UndoneElsewhereText = 9719;

// The moment of a change stamp (yymmddhhnnss); invalid for a stamp of no moment (a project never changed).
QDateTime changeMoment(double stamp)
{
    if (!(stamp >= 0.0 && stamp < 999999999999.0))
        return {};
    qint64 v = qRound64(stamp);
    const int second = int(v % 100);
    v /= 100;
    const int minute = int(v % 100);
    v /= 100;
    const int hour = int(v % 100);
    v /= 100;
    const int day = int(v % 100);
    v /= 100;
    const int month = int(v % 100);
    const int year = 2000 + int(v / 100);
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// The project's notes as they are now, the text of the working copy of formatted notes included. Undo
// goes back in the building only: what the user wrote stays.
struct HeldNotes {
    decltype(ProjectTexts::Kr_NoteMode) mode;
    QString file, working, own;
    std::optional<QByteArray> workingText;

    explicit HeldNotes(const ProjectTexts& t)
        : mode(t.Kr_NoteMode), file(t.Ps_NotesFile), working(t.NotesTempFile), own(t.NotesOwnFile)
    {
        QFile f(working);
        if (!working.isEmpty() && f.open(QIODevice::ReadOnly))
            workingText = f.readAll();
    }
    // Whether the notes read from a backup are other than these.
    bool differFrom(const ProjectTexts& t) const
    {
        if (t.Kr_NoteMode != mode)
            return true;
        if (mode != 1)
            return t.Ps_NotesFile != file;
        QFile f(t.NotesTempFile);
        const std::optional<QByteArray> read =
            !t.NotesTempFile.isEmpty() && f.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(f.readAll()) : std::nullopt;
        return read != workingText;
    }
    // Puts these notes back over the ones read, the working copy under its own name again.
    void restoreInto(ProjectTexts& t) const
    {
        // The working copy made of the backup's notes is the program's own and goes.
        if (t.NotesTempFile != working && QFileInfo(t.NotesTempFile).fileName().startsWith(QStringLiteral("KR7_Notes_Temp")))
            QFile::remove(t.NotesTempFile);
        t.Kr_NoteMode = mode;
        t.Ps_NotesFile = file;
        t.NotesTempFile = working;
        t.NotesOwnFile = own;
        if (!workingText)
            return;
        QSaveFile f(working);
        if (f.open(QIODevice::WriteOnly) && f.write(*workingText) == workingText->size())
            f.commit();
    }
};

}  // namespace

void Application::MnuBackUp_1_Click()
{
    const Texts& texts = settings_->Language();
    const double undone = activeProject_.ChangeStamp;
    const std::optional<UndoGenerations::Step> step = undo_.before(undone);
    if (!step) {
        prompt_->message(texts.Strings(NothingToUndoText), Buttons::Ok, Icon::Information);
        return;
    }
    static const char* const names[] = {"KR7_BackUp.kr7", "KR7_BackUp_2.kr7", "KR7_BackUp_3.kr7"};
    const QString file = QDir(fileCtx_->dataFolder).filePath(QString::fromLatin1(names[step->generation - 1]));
    if (!QFileInfo(file).isFile()) {
        prompt_->message(texts.Strings(8155) + QDir::toNativeSeparators(file));
        return;
    }
    // Another program of the user's has written its own backups over this program's since: the state
    // gone back to would be that program's, maybe of another project, under this project's name.
    if (!undo_.stillOwn(step->generation, QFileInfo(file).lastModified())) {
        undo_.forget();
        prompt_->message(texts.Strings(UndoneElsewhereText), Buttons::Ok, Icon::Information);
        return;
    }
    // Undo is a title of the menu bar: a click on it, made while running along the titles to read them,
    // would take the change back with no way to bring it again, and the next save question would write
    // the state before it over the project's file. It asks first, No the answer that Return gives.
    const QDateTime moment = changeMoment(undone);
    const QString question = moment.isValid()
        ? texts.Strings(UndoAtQuestion).arg(moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        : texts.Strings(UndoQuestion);
    if (prompt_->ask(question, Buttons::YesNo, Icon::Question, QString(), Answer::No) != Answer::Yes)
        return;
    // The state gone back to is no save of the project: it counts as saved only when it is what the
    // project's own file holds, that is when it carries the stamp of the last save.
    const UndoGenerations kept = undo_;
    const double savedBefore = activeProject_.SavedStamp;
    const HeldNotes notes(project_->bs);
    activeToModel();
    OpenProjectFile(*fileCtx_, file, 0);
    const bool notesDiffer = notes.differFrom(project_->bs);
    notes.restoreInto(project_->bs);
    modelToActive();
    undo_ = kept;
    if (project_->file.Pl_FileError != 0)
        return;
    // The building gone back to with notes it did not have is no state of the project's file.
    activeProject_.SavedStamp =
        notesDiffer && activeProject_.ChangeStamp == savedBefore ? 0.0 : savedBefore;
    activeToModel();
    // The newer generations hold the state undone: they go, so that the next undo goes further back.
    if (step->generation > 1) {
        if (DropNewestBackups(fileCtx_->dataFolder, step->generation - 1))
            undo_.wentBackTo(step->generation);
        else
            undo_.forget();
    }
    mainWindow_->setCursor(Qt::WaitCursor);
    // The recalculation of the state gone back to writes no generation of its own.
    project_->file.Pl_ReadVersionField = -1;
    calculateTimes(2, QStringLiteral("Återställning"));
    project_->file.Pl_ReadVersionField = 0;
    mainWindow_->unsetCursor();
    module_->RedrawResultDiagrams();
}

void Application::ShowRestorePos()
{
    if (!mainWindow_ || !fileCtx_)
        return;
    if (QAction* undo = menuItem(*mainWindow_, QStringLiteral("MnuBackUp_1")))
        undo->setVisible(QFileInfo(QDir(fileCtx_->dataFolder).filePath(QStringLiteral("KR7_BackUp_2.kr7"))).isFile());
}

}  // namespace kr7
