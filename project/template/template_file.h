// Template files and geometry files. A template file is the coded header "KR7 Arch Version 1", the
// geometry section, the version 201605.0, a body with the envelope, the climate-control settings of
// the current day type, the room types with their schedules, extra electricity, hot water, design
// power, doors, economy, airing and night cooling, and the version again as end mark. A geometry file
// ("*.kr7_graph") holds the geometry section alone.
//
// Loading a template keeps every value it does not carry; the values of the current day type are
// replaced. A template that cannot be read leaves the open project exactly as it was.
#pragma once

#include "model/geometry/cube_class.h"
#include "project/file/project_file_context.h"
#include "project/geometry/kr7_arch_file.h"

#include <QString>

#include <memory>

namespace kr7::templates {

inline constexpr float TemplateVersion = 201605.0f;
inline const QString TemplateHeader = QStringLiteral("KR7 Arch Version 1");

struct TemplateContext {
    ProjectFileContext& files;
    // The project's geometry section; a successful load replaces it.
    std::unique_ptr<geometry::KR7ArchFile>& arch;
    geometry::GraphMenuModel& editor;
};

// Writes a template to Ps_AktuelProjectFile. The file appears complete or not at all; the outcome is
// in Pl_FileError (after a message when writing failed).
void WriteArchFile(TemplateContext& ctx);

// Reads the template at Ps_AktuelProjectFile. The outcome is in Pl_FileError; a template that cannot
// be read is reported and changes nothing.
void LoadTemplateFile(TemplateContext& ctx);

// The body behind the version number. Reading returns 0 (read to the end), 1 (a run-time error) or
// 2 (the end-of-part check failed, after its message); v may be replaced by a separator read.
void WriteTemplateBody(BinaryFile& file, ProjectFileContext& ctx);
int ReadTemplateBody(BinaryFile& file, ProjectFileContext& ctx, float& v);

// Geometry files. Saving writes the section completely or leaves the file as it was (false after a
// message); loading gives a new section, or null after a message when the file is not one.
bool SaveGeometryFile(const QString& path, geometry::KR7ArchFile& arch, geometry::GraphMenuModel& editor,
                      Prompt& prompt, const Texts& texts);
std::unique_ptr<geometry::KR7ArchFile> LoadGeometryFile(const QString& path, geometry::GraphMenuModel& editor,
                                                        Prompt& prompt, const Texts& texts);

}  // namespace kr7::templates
