#include "app/application.h"

#include "app/grunden.h"
#include "app/startup_dialogs.h"
#include "core/base/data_folder.h"
#include "core/base/errors.h"
#include "core/settings/program_settings.h"
#include "model/climate/climate_info.h"
#include "model/climate/climate_lib.h"
#include "model/envelope/layered_construction.h"
#include "model/envelope/material.h"
#include "model/schedules/shema_grupp.h"

#include <QCoreApplication>
#include <QDir>

namespace kr7 {

namespace {

// Start-up windows of a run that asks nothing: the first start keeps the program folder, and of two
// settings files none is chosen (the standard one stays).
class QuietStartup : public StartupWindows {
public:
    FirstStart firstStart(ProgramSettings& settings) override { return {false, settings.SROOTDIR}; }
    SettingsFileChoice chooseSettingsFile(const QStringList&, const QStringList&, const QString&) override
    {
        return {};
    }
};

}  // namespace

// The settings' owned objects of the model layer are the model's own classes.
class Application::ProgramEnvironment : public SettingsEnvironment {
public:
    explicit ProgramEnvironment(const SettingsEnvironment& base) : SettingsEnvironment(base) {}
    std::shared_ptr<ScheduleSetPart> makeScheduleSet() const override { return std::make_shared<ShemaGrupp>(); }
    std::shared_ptr<SlabInputPart> makeSlabInput() const override { return std::make_shared<envelope::UvalBaseType>(); }
    std::shared_ptr<LayerPart> makeLayer() const override { return std::make_shared<envelope::LagerMaterialTyp>(); }
    std::shared_ptr<ClimateLibPart> makeClimateLib() const override { return std::make_shared<ClimateLibClass>(); }
    std::shared_ptr<ClimatInfoPart> makeClimatInfo() const override { return std::make_shared<ClimatInfoClass>(); }
};

StartSetup StartSetup::desktop(const QString& command)
{
    StartSetup s;
    s.command = command;
    return s;
}

StartSetup StartSetup::quiet(const QString& registryFolder)
{
    StartSetup s;
    s.registryFolder = registryFolder;
    s.interactive = false;
    return s;
}

Application::Application(QString programFolder, Prompt* prompt)
    : Application(std::move(programFolder), prompt,
                  StartSetup::quiet(QDir(QDir::tempPath()).filePath(QStringLiteral("KR7/registry"))))
{
}

Application::Application(QString programFolder, Prompt* prompt, StartSetup setup)
    : programFolder_(std::move(programFolder)), prompt_(prompt ? prompt : &qtPrompt_), setup_(std::move(setup))
{
}

Application::~Application() = default;

bool Application::start()
{
    dataFolder_ = findDataFolder(programFolder_);
    if (dataFolder_.isEmpty()) {
        prompt_->message(missingDataFolderMessage(programFolder_), Buttons::Ok, Icon::Critical);
        return false;
    }

    // The settings: the program folder of the folder table is the data folder, where KR7.INI and the
    // language files are.
    environment_ = std::make_unique<ProgramEnvironment>(
        SettingsEnvironment::forProgram(dataFolder_, QCoreApplication::applicationFilePath()));
    environment_->registryFolder = setup_.registryFolder;
    QDir().mkpath(environment_->tempFolder);
    try {
        settings_ = std::make_unique<ProgramSettings>(*environment_);
        QuietStartup quiet;
        StartupDialogs dialogs;
        StartupWindows& windows =
            setup_.windows ? *setup_.windows : setup_.interactive ? static_cast<StartupWindows&>(dialogs) : quiet;
        if (settings_->Initialize(setup_.command, windows, *prompt_) != ProgramSettings::StartupResult::Continue)
            return false;
        // The main part of the program starts: the registry copy is refreshed when the settings ask so.
        if (settings_->DontUseReg == 0)
            settings_->Transfer_FromTo_Reg(QStringLiteral("Save"), *prompt_);
    } catch (const RuntimeError& e) {
        prompt_->message(e.message(), Buttons::Ok, Icon::Critical);
        return false;
    }

    mainWindow_ = std::make_unique<Grunden>();
    qtPrompt_.setParent(mainWindow_.get());
    mainWindow_->show();
    return true;
}

}  // namespace kr7
