#include "project/services/project_sections.h"

#include "core/files/binary_file.h"
#include "model/heatproduction/heat_supply_files.h"
#include "project/file/project_body.h"

#include <cmath>

namespace kr7 {

namespace {

// The file version that a section read from a body of version v was written with.
std::int32_t fileVersionOf(float v)
{
    return std::isfinite(v) && std::fabs(v) < 2.0e9f ? static_cast<std::int32_t>(std::lround(v)) : 0;
}

template <typename T>
T& pendingOf(std::optional<T>& pending, const T& current)
{
    if (!pending)
        pending.emplace(current);
    return *pending;
}

}  // namespace

void ConnectSectionServices(ProjectFileServices& services, ProjectSections& sections, ProjectModel& model,
                            Prompt& prompt, const Texts& texts)
{
    ProjectSections* s = &sections;
    ProjectModel* m = &model;
    Prompt* p = &prompt;
    const Texts* t = &texts;

    // The heat-production model is part of the project model, which an open that fails puts back as
    // it was. A project file's writer puts the file's own version in the section's markers, so a marker
    // older than the file means that the file is out of step there: the project reader refuses it and
    // says so itself. So does a unit of a kind that no writer puts there: the unit would deliver nothing.
    services.heatProduction = [m](BinaryFile& file, const QString& mode, float versionAct, std::int32_t version) {
        const HeatSectionReport report = m->heatProduction.FileIt(file, mode, versionAct, version);
        // Files of earlier editions carry the supply-temperature curves behind the section, after a
        // mark of their own; the section marks follow the section directly in the others.
        if (mode == QStringLiteral("Read"))
            m->heatProduction.fileCurves(file, true);
        return !report.oldLeadingMarker && !report.oldClosingMarker && !report.unknownKind;
    };

    // A section is read over a copy of the record: what the section does not hold keeps its value.
    services.totalAnalysis.save = [s](BinaryFile& file, float version) {
        s->GlobalTotalAnalys.FileHandler(0, file, fileVersionOf(version));
    };
    services.totalAnalysis.load = [s](BinaryFile& file, float version) {
        pendingOf(s->pendingTotalAnalys, s->GlobalTotalAnalys).FileHandler(1, file, fileVersionOf(version));
    };
    services.passiveHouse.save = [s](BinaryFile& file, float) { s->FEBY12.Save(file); };
    // The FEBY12 inputs belong to the project: a file older than the section starts from the defaults,
    // never from the inputs of the project open before.
    services.passiveHouse.load = [s](BinaryFile& file, float) { pendingOf(s->pendingFEBY12, FEBY12_class{}).load(file); };
    services.regulation.save = [s](BinaryFile& file, float) { s->CurrentBBR.StoreBin(file); };
    // The regulation settings belong to the project: a file without the section starts from the
    // defaults, never from the settings of the project open before.
    services.regulation.load = [s, p, t](BinaryFile& file, float) {
        pendingOf(s->pendingBBR, BBR_Class{}).LoadBin(file, *p, *t);
    };
    services.regulationFromLegacy = [s, m]() {
        pendingOf(s->pendingBBR, BBR_Class{}).SetFromLegacy(m->kr.BBRMinne, m->kv.SVEBY16);
    };

    auto drop = [s]() {
        s->pendingTotalAnalys.reset();
        s->pendingFEBY12.reset();
        s->pendingBBR.reset();
    };
    services.readBegins = [drop, before = services.readBegins]() {
        if (before)
            before();
        drop();
    };
    services.readEnds = [s, drop, before = services.readEnds](bool complete) {
        if (before)
            before(complete);
        if (complete) {
            if (s->pendingTotalAnalys)
                s->GlobalTotalAnalys = *s->pendingTotalAnalys;
            s->FEBY12 = s->pendingFEBY12 ? *s->pendingFEBY12 : FEBY12_class{};
            if (s->pendingBBR)
                s->CurrentBBR = *s->pendingBBR;
        }
        drop();
    };
}

void NewProjectRegulation(ProjectSections& sections, ProjectModel& model)
{
    sections.CurrentBBR = BBR_Class{};
    sections.CurrentBBR.SetFromLegacy(model.kr.BBRMinne, model.kv.SVEBY16);
    sections.CheckedBBR = BBR_Class{};
    sections.CurrentBBR24 = BBR24_Class{};
    sections.FEBY12 = FEBY12_class{};
}

}  // namespace kr7
