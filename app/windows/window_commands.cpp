// The application object's commands of the about, update-log and welcome windows, and the start-time
// update check.
#include "app/application.h"

#include "app/grunden.h"
#include "app/startup/present.h"
#include "app/windows/check_update.h"
#include "app/windows/info_windows.h"
#include "app/windows/update_check.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"
#include "results/window/res.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace kr7 {

UpdateSettings Application::updateSettings() const
{
    UpdateSettings s;
    // The update service program lies beside the program, where its installation put it.
#ifdef Q_OS_WIN
    const QString service = QStringLiteral("Kr7_UpdateService.exe");
#else
    const QString service = QStringLiteral("kr7_update_service");
#endif
    s.UpdateServicePath = QDir(QCoreApplication::applicationDirPath()).filePath(service);
    if (const std::unique_ptr<Registry> reg = openRegistry())
        s.readFrom(*reg);
    // The copies of the server's files lie in the user's cache folder.
    s.workFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("KR7 2016"));
    s.minor = kVersionMinor;
    s.revision = kVersionRevision;
    s.comment = QString::fromLatin1(kVersionComment);
    return s;
}

void Application::checkForUpdate()
{
    if (!setup_.updateCheck || settings_->CheckVersionStatus != 1 || !present_)
        return;
    // In the background: the start form and the program go on while the server answers.
    startUpdateCheck_ = std::make_unique<UpdateCheck>(updateSettings(), *prompt_, settings_->Language());
    startUpdateCheck_->CheckAndUpdate([this](UpdateCheck::Outcome outcome, const QString& availability) {
        if (outcome != UpdateCheck::Outcome::Newer || !present_)
            return;
        present_->offerUpdate(availability);
        present_->update = [this] { startVerifiedUpdate(); };
    });
}

void Application::startVerifiedUpdate()
{
    // One fetch at a time; the windows stay usable while it runs.
    if (installerFetch_)
        return;
    installerFetch_ = std::make_unique<UpdateCheck>(updateSettings(), *prompt_, settings_->Language());
    installerFetch_->fetchVerifiedInstaller([this](const std::optional<QString>& installer) {
        // The fetch is let go once its answer has been handled, not inside its own call.
        QTimer::singleShot(0, mainWindow_.get(), [this] { installerFetch_.reset(); });
        if (!installer)
            return;
        QFile::setPermissions(*installer, QFile::permissions(*installer) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        // The installer takes over: the program ends at once, without its closing steps.
        if (QProcess::startDetached(*installer, {}, QDir::tempPath()))
            QTimer::singleShot(300, [this] {
                endProgram();
                QCoreApplication::exit(0);
            });
    });
}

void Application::openCheckUpdate()
{
    if (checkUpdate_ && checkUpdate_->isVisible()) {
        checkUpdate_->raise();
        return;
    }
    checkUpdate_.reset();
    checkUpdate_ = std::make_unique<CheckUpdate>(
        CheckUpdateContext{updateSettings(), *prompt_, settings_->Language(), {}, {}},
        mainWindow_.get());
    checkUpdate_->setWindowFlag(Qt::Window);
    checkUpdate_->show();
}

void Application::openAbout()
{
    // A closed window is loaded afresh at the next opening: its texts in the language then chosen and
    // the start option as the settings hold it.
    if (about_ && !about_->isVisible())
        about_.reset();
    if (!about_) {
        about_ = std::make_unique<Present1>(*settings_, settings_->Language(), kVersionMinor, kVersionRevision,
                                            QString::fromLatin1(kVersionComment), updateSettings().HomePageAddress,
                                            mainWindow_.get());
        about_->setWindowFlag(Qt::Window);
        about_->SetCurrentForm = [this](QWidget* w) { module_->SetCurrentForm(w); };
        about_->openAddress = [this](const QString& address) { desktop().openAddress(address); };
    }
    about_->Cancel->setVisible(true);
    about_->show();
    about_->raise();
}

void Application::openUpdateLog()
{
    updateLog_ = std::make_unique<ShowUpdateLog>(updateSettings(), *prompt_, settings_->Language(), true, mainWindow_.get());
    updateLog_->setWindowFlag(Qt::Window);
    updateLog_->show();
    updateLog_->raise();
}

void Application::openWelcome()
{
    WelcomeState = 899;
    if (!welcome_) {
        welcome_ = std::make_unique<Welcome>(*settings_, settings_->Language());
        welcome_->done = [this] {
            module_->UnlockMainMenus();
            // Every main menu the welcome window locked gets its own state back.
            mainWindow_->UNLOCKME();
            // The lock showed the hourglass; the choice is made and nothing runs.
            mainWindow_->unsetCursor();
            res_->show();
            res_->raise();
            res_->setFocus();
        };
    }
    // While the welcome window is the program's face no main menu opens another window: the frame's
    // lock covers all of them (their states saved first), the module's lock the ones it tracks.
    mainWindow_->LOCKME();
    module_->LockMainMenus();
    if (!welcome_->Form_Load(WelcomeState))
        return;
    // The window covers the main window's work area until a presentation is chosen.
    QWidget* area = mainWindow_->mdiArea();
    welcome_->setParent(area);
    welcome_->setAutoFillBackground(true);
    // The window waits for the user's choice: its buttons show the ordinary pointer, not the lock's hourglass.
    welcome_->setCursor(Qt::ArrowCursor);
    area->installEventFilter(welcome_.get());
    welcome_->Form_Resize();
    welcome_->show();
    welcome_->raise();
}

}  // namespace kr7
