// The project's geometry section as the program holds it, and the services of the project file
// routines that project/ provides itself: the geometry and template section of the project body and
// the opening of template files. The application object owns one ProjectGeometry beside its
// ProjectModel (the section is not copyable, so it stays out of the copyable model) and fills the
// services of its ProjectFileContext with MakeProjectFileServices; the hooks that belong to windows
// and later parts of the program (information window, activation, heat production, ...) it adds
// itself.
#pragma once

#include "model/geometry/geometry_model.h"
#include "project/file/project_file_context.h"
#include "project/geometry/kr7_arch_file.h"

#include <QString>

#include <memory>

namespace kr7 {

class Prompt;
class Texts;

struct ProjectGeometry {
    // texts gives the language texts of the section; it must outlive the geometry.
    explicit ProjectGeometry(const Texts* texts = nullptr);
    ProjectGeometry(const ProjectGeometry&) = delete;
    ProjectGeometry& operator=(const ProjectGeometry&) = delete;

    // The project's geometry section (never null) and the geometry editor's drawing model.
    std::unique_ptr<geometry::KR7ArchFile> arch;
    geometry::GraphMenuModel editor;

    // A section read by an open that has not ended yet; taken over only after a complete read.
    std::unique_ptr<geometry::KR7ArchFile> pendingArch;
    geometry::GraphMenuModel pendingEditor;
    QString pendingPath;  // the file the pending section came from

    const Texts* texts;
};

// The services of the project file routines that project/ provides, connected to geometry: an open
// starts from the defaults of the file's building type; the project body saves the section and reads
// it into a pending section that a complete open takes over;
// a file name not ending in "KR7" opens as a template file, which replaces the section when it is read
// completely. Prompt and texts must outlive the services.
ProjectFileServices MakeProjectFileServices(ProjectGeometry& geometry, Prompt& prompt, const Texts& texts);
// The same on services already partly filled: only these hooks are replaced.
void ConnectProjectServices(ProjectFileServices& services, ProjectGeometry& geometry, Prompt& prompt,
                            const Texts& texts);

// Save As with a name that does not end in "KR7": the project as a template file at path, written
// completely or not at all. Ps_AktuelProjectFile is kept. True when the file was written.
bool WriteTemplateFile(ProjectFileContext& ctx, ProjectGeometry& geometry, const QString& path);

// The New commands: the project's geometry section is replaced by a new one, which takes the default
// geometry of the building values when the geometry editor was in use (BL_GraphmenuStarted 1).
void NewProjectGeometry(ProjectModel& model, ProjectGeometry& geometry, Prompt& prompt);

}  // namespace kr7
