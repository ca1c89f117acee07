// A look into a project file without opening it: what a file browser shows of the project (version,
// who saved it, its identification texts and its climate). The file is walked by the project reader's
// own layout into a scratch project of the preview's own, so the open project, the program's settings
// and its schedules stay untouched, and the walk asks the user nothing.
#pragma once

#include "project/file/project_body.h"

#include <QString>

#include <memory>
#include <optional>

namespace kr7 {

class SettingsEnvironment;
class Texts;

class ProjectFilePreview {
public:
    // env: the program's settings environment, for the scratch settings; decimalSign: the program's
    // decimal sign, against which the file's own is told.
    ProjectFilePreview(const SettingsEnvironment& env, const QString& decimalSign, const Texts& texts);
    ~ProjectFilePreview();
    ProjectFilePreview(const ProjectFilePreview&) = delete;
    ProjectFilePreview& operator=(const ProjectFilePreview&) = delete;

    // Nothing when the file cannot be opened or does not begin with a version number (a year and two
    // more digits). A file older than 199801 or
    // one that ends early gives its version with complete false.
    std::optional<ProjectFileHead> read(const QString& path);

private:
    struct Scratch;
    std::unique_ptr<Scratch> s_;
};

}  // namespace kr7
