#include "app/application.h"

#include "app/grunden.h"
#include "core/base/data_folder.h"

namespace kr7 {

Application::Application(QString programFolder, Prompt* prompt)
    : programFolder_(std::move(programFolder)), prompt_(prompt ? prompt : &qtPrompt_)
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
    mainWindow_ = std::make_unique<Grunden>();
    qtPrompt_.setParent(mainWindow_.get());
    mainWindow_->show();
    return true;
}

}  // namespace kr7
