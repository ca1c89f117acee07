// The program-wide records that a project file stores in sections of their own: the total analysis,
// the passive-house criteria (FEBY12) and the building-regulation check. The application object owns
// one ProjectSections for the whole run and connects them to
// the project file routines with ConnectSectionServices. An open reads each section into a copy that
// takes the record's place only when the whole open succeeds; a failed open leaves every record as
// it was.
#pragma once

#include "model/passivehouse/feby12.h"
#include "model/regulation/bbr24_class.h"
#include "model/regulation/bbr_class.h"
#include "model/totalanalysis/total_analys.h"
#include "project/file/project_file_context.h"

#include <optional>

namespace kr7 {

class Prompt;
class Texts;

struct ProjectSections {
    explicit ProjectSections(TotalAnalysEnvironment environment = {}) : GlobalTotalAnalys(std::move(environment)) {}

    TotalAnalysClass GlobalTotalAnalys;
    FEBY12_class FEBY12;
    BBR_Class CurrentBBR;
    // The last calculation checked with CurrentBBR's settings, and its year energies in the form of the
    // 2016 edition. Neither is filed: a calculated project saves the same bytes as an uncalculated one.
    BBR_Class CheckedBBR;
    BBR24_Class CurrentBBR24;

    // The records of an open that has not ended yet.
    std::optional<TotalAnalysClass> pendingTotalAnalys;
    std::optional<FEBY12_class> pendingFEBY12;
    std::optional<BBR_Class> pendingBBR;
};

// Fills the section hooks of services (heat production, total analysis, passive house, regulation and
// the regulation transfer after every read) and chains the open's begin and end hooks already there. model is the
// project model the reader fills; sections, model, prompt and texts must outlive the services.
void ConnectSectionServices(ProjectFileServices& services, ProjectSections& sections, ProjectModel& model,
                            Prompt& prompt, const Texts& texts);

// A new project's regulation settings: the defaults with the project's own window choices taken in;
// its FEBY12 inputs start from their defaults.
void NewProjectRegulation(ProjectSections& sections, ProjectModel& model);

}  // namespace kr7
