/*
 * Fills a table of callbacks that let the project file routines save and read the geometry
 * section, with all state held in one ProjectGeometry. Saving works on arch and editor, the live
 * pair, and the ToSection hooks put their values on arch too. Loading fills a separate pending
 * section, which the FromSection hooks read back. readEnds then either moves that pending pair
 * over the live one or drops it. Template files and new projects work on the live pair instead.
 */
#include "project/services/project_services.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "project/defaults/project_defaults.h"
#include "project/template/template_file.h"

namespace kr7 {

// arch is built from the parameter because it is declared before texts, so the member has no value
// yet at that point.
ProjectGeometry::ProjectGeometry(const Texts* texts_)
    : arch(std::make_unique<geometry::KR7ArchFile>(texts_)), texts(texts_)
{
}

void ConnectProjectServices(ProjectFileServices& services, ProjectGeometry& geometry, Prompt& prompt,
                            const Texts& texts)
{
    // The hooks run after this call has returned, so they hold copied pointers to the caller's
    // objects. The geometry must therefore outlive the services, just as prompt and texts must.
    ProjectGeometry* g = &geometry;
    Prompt* p = &prompt;
    const Texts* t = &texts;
    services.archFile.save = [g, p, t](BinaryFile& file, float) {
        if (!g->arch)
            g->arch = std::make_unique<geometry::KR7ArchFile>(t);
        g->arch->Fileing(file, QStringLiteral("Save"), g->editor, *p);
    };
    services.archFile.load = [g, p, t](BinaryFile& file, float) {
        // Read into a section of its own: the project's section changes only when the whole open
        // succeeds. A section that is no section (its own message) is not taken.
        auto section = std::make_unique<geometry::KR7ArchFile>(t);
        geometry::GraphMenuModel editor;
        // Cleared before the read, so that a load that fails cannot leave an earlier section
        // waiting to be taken over.
        g->pendingArch.reset();
        // A return of 0 means the section was read. The drawing model is read into a local, so a
        // failed read leaves pendingEditor alone.
        if (section->Fileing(file, QStringLiteral("load"), editor, *p) == 0) {
            g->pendingArch = std::move(section);
            g->pendingEditor = std::move(editor);
            g->pendingPath = file.fileName();
        } else {
            section->ReportNotGeometry(*p);
        }
    };
    services.bridgeKindsToSection = [g, t](const envelope::UmBridgeKinds& kinds) {
        if (!g->arch)
            g->arch = std::make_unique<geometry::KR7ArchFile>(t);
        g->arch->UmBridges = kinds;
    };
    services.bridgeKindsFromSection = [g]() -> std::optional<envelope::UmBridgeKinds> {
        // Reads the pending section, not arch, which still belongs to the project open before. No
        // section and an empty record both give nullopt.
        if (!g->pendingArch || g->pendingArch->UmBridges.empty())
            return std::nullopt;
        return g->pendingArch->UmBridges;
    };
    services.refEconomyToSection = [g, t](const RefKalkylExtra& extra) {
        if (!g->arch)
            g->arch = std::make_unique<geometry::KR7ArchFile>(t);
        g->arch->RefEconomy = extra;
    };
    services.refEconomyFromSection = [g]() -> std::optional<RefKalkylExtra> {
        if (!g->pendingArch || g->pendingArch->RefEconomy.empty())
            return std::nullopt;
        return g->pendingArch->RefEconomy;
    };
    services.supplyCurvesToSection = [g, t](const QByteArray& curves) {
        if (!g->arch)
            g->arch = std::make_unique<geometry::KR7ArchFile>(t);
        g->arch->SupplyCurves = curves;
    };
    services.supplyCurvesFromSection = [g]() -> std::optional<QByteArray> {
        if (!g->pendingArch || g->pendingArch->SupplyCurves.isEmpty())
            return std::nullopt;
        return g->pendingArch->SupplyCurves;
    };
    services.solarCellOptionsToSection = [g, t](const std::vector<std::int16_t>& options) {
        if (!g->arch)
            g->arch = std::make_unique<geometry::KR7ArchFile>(t);
        g->arch->SolarCellOptions = options;
    };
    services.solarCellOptionsFromSection = [g]() -> std::optional<std::vector<std::int16_t>> {
        if (!g->pendingArch || g->pendingArch->SolarCellOptions.empty())
            return std::nullopt;
        return g->pendingArch->SolarCellOptions;
    };
    services.readBegins = [g]() {
        g->pendingArch.reset();
        g->pendingEditor = geometry::GraphMenuModel();
    };
    services.readEnds = [g, p](bool complete) {
        // Damage the section passed over is told once the whole project is read; a failed read has
        // its own message.
        if (complete && g->pendingArch) {
            // Must come before the move below, which leaves pendingArch null.
            g->pendingArch->ReportDamage(*p, g->pendingPath);
            g->arch = std::move(g->pendingArch);
            g->editor = std::move(g->pendingEditor);
        }
        // Runs on both outcomes: it discards the section of a failed read, and after a takeover
        // gives the moved-from editor a defined state again.
        g->pendingArch.reset();
        g->pendingEditor = geometry::GraphMenuModel();
        g->pendingPath.clear();
    };
    services.startFromDefaults = [](ProjectFileContext& ctx) { defaults::StartOpenFromDefaults(ctx); };
    services.typeDefaults = [](ProjectModel& model, std::int16_t category) {
        defaults::TypeDefaultsBeyondFile(model, category);
    };
    // The path argument is ignored; the template routine gets the file context with the live
    // section and editor, not the pending pair.
    services.LoadTemplateFile = [g](ProjectFileContext& ctx, const QString&) {
        templates::TemplateContext t{ctx, g->arch, g->editor};
        templates::LoadTemplateFile(t);
    };
}

ProjectFileServices MakeProjectFileServices(ProjectGeometry& geometry, Prompt& prompt, const Texts& texts)
{
    ProjectFileServices services;
    ConnectProjectServices(services, geometry, prompt, texts);
    return services;
}

bool WriteTemplateFile(ProjectFileContext& ctx, ProjectGeometry& geometry, const QString& path)
{
    auto& fs = ctx.model.file;
    // WriteArchFile takes no path, so the target is passed through this field. With project.kr7
    // open and bostad.mall as target, the field names bostad.mall during the write and project.kr7
    // afterwards.
    const QString kept = fs.Ps_AktuelProjectFile;
    fs.Ps_AktuelProjectFile = path;
    templates::TemplateContext t{ctx, geometry.arch, geometry.editor};
    templates::WriteArchFile(t);
    fs.Ps_AktuelProjectFile = kept;
    return fs.Pl_FileError == 0;
}

void NewProjectGeometry(ProjectModel& model, ProjectGeometry& geometry, Prompt& prompt)
{
    geometry.arch = std::make_unique<geometry::KR7ArchFile>(geometry.texts);
    geometry.editor = geometry::GraphMenuModel();
    geometry.pendingArch.reset();
    // With any other value the section stays newly constructed, without default geometry.
    if (model.kr.BL_GraphmenuStarted == 1)
        geometry.arch->NewSet(model.building, model.kr.BL_GraphmenuStarted, geometry.editor, prompt);
}

}  // namespace kr7
