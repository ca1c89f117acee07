// A project file read and calculated with objects of its own (project, schedules, climate, run tables,
// results, heat-production model), for the runs that calculate other files than the open project: the
// zones of a combined run and the reference projects of a report. The open project and the program-wide
// values a read writes are left as they were.
#pragma once

#include <array>
#include <memory>

namespace kr7 {

class ClimateClass;
class Primärenergi;
class ProjectModel;
class ShemaGrupp;
struct CalcResultSets;
struct ClimateTables;
struct ProjectSections;

// A project file read into objects of its own: its project, schedules, climate and records, ready to be
// calculated on any thread (they are only read there).
struct ReadProjectFile {
    std::shared_ptr<ProjectModel> project;
    std::shared_ptr<ShemaGrupp> GS;
    std::shared_ptr<ClimateClass> site;
    std::shared_ptr<ClimateTables> climate;
    // The file's regulation, passive-house and total-analysis records, which its regulation check reads.
    std::shared_ptr<ProjectSections> sections;
};

struct CalculatedProjectFile {
    std::shared_ptr<ProjectModel> project;
    std::shared_ptr<CalcResultSets> results;
    std::shared_ptr<Primärenergi> heat;
    std::array<float, 4> airFlows{};  // the four average air flows, l/s m²
    int runs = 0;                     // the calculation driver's runs that reached their end
};

}  // namespace kr7
