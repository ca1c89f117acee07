#include "project/file/project_preview.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "model/climate/climate_class.h"
#include "model/project/project_model.h"
#include "model/schedules/shema_grupp.h"
#include "project/file/project_file_context.h"

#include <cmath>

namespace kr7 {

namespace {

// The preview asks nothing: a question of the walk is answered as if the user declined it.
class SilentPrompt : public Prompt {
protected:
    Answer showMessage(const QString&, Buttons buttons, Icon, const QString&) override
    {
        switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
    }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFile(bool, const FileChoice&) override { return std::nullopt; }
};

// The oldest body the walk of today's reader knows; older files show their version only.
constexpr float OldestWalkedVersion = 199801.0f;

}  // namespace

struct ProjectFilePreview::Scratch {
    Scratch(const SettingsEnvironment& e, const QString& decimalSign, const Texts& t)
        : env(e), settings(env), texts(t), model(&t)
    {
        settings.SDECIMAL = decimalSign;
    }
    // The settings keep a reference to their environment: the preview keeps its own copy.
    SettingsEnvironment env;
    ProgramSettings settings;
    const Texts& texts;
    ProjectModel model;
    ShemaGrupp GS;
    BenämningarClass names;
    ClimateClass climate;
    SilentPrompt prompt;
    std::int16_t USERDAY_I = 1;
};

ProjectFilePreview::ProjectFilePreview(const SettingsEnvironment& env, const QString& decimalSign, const Texts& texts)
    : s_(std::make_unique<Scratch>(env, decimalSign, texts))
{
}

ProjectFilePreview::~ProjectFilePreview() = default;

std::optional<ProjectFileHead> ProjectFilePreview::read(const QString& path)
{
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Read) || file.size() < 4)
        return std::nullopt;
    ProjectFileHead head;
    try {
        head.version = file.readSingle();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // A version number is a year and two more digits; anything else is no project file.
    if (!std::isfinite(head.version) || head.version < 199001.0f || head.version > 999999.0f
        || head.version != std::floor(head.version))
        return std::nullopt;
    if (head.version < OldestWalkedVersion)
        return head;
    // Each look starts from a fresh project, so nothing of an earlier file shows in the next.
    s_->model = ProjectModel(&s_->texts);
    ProjectFileContext ctx{s_->model, s_->settings, s_->GS, s_->names, s_->climate, s_->prompt, s_->texts,
                           s_->USERDAY_I, {}, {}, {}};
    ReadProjectFileHead(file, ctx, head.version, head);
    return head;
}

}  // namespace kr7
