// The report's view of the economy: the figures of one alternative as the catalogue reads them, and the
// two alternatives of one project's own calculation, so that every column of a report can carry the
// economy of the project it describes.
#pragma once

#include "output/reportgen/report_sources.h"

#include "economy/economi_class.h"

namespace kr7 {

class ProjectModel;
class ResultatClass;

// One alternative's figures read by name. A comparison with another alternative of this kind gives the
// other's figure less this one's; with any other kind of alternative it gives 0.
class EconomyFigures final : public ReportEconomy {
public:
    explicit EconomyFigures(const EconomiClass& economy) : e_(&economy) {}
    const EconomiClass& economy() const { return *e_; }
    double figure(Figure which) const override;
    double diff(Diff which, const ReportEconomy& reference) const override;

private:
    const EconomiClass* e_;
};

// The current and the reference alternative of one project, worked out from its own economy records and
// its own year result (none when it has not been calculated), and their figures for
// the report.
class ProjectEconomy {
public:
    ProjectEconomy(const ProjectModel& project, const ResultatClass* year,
                   const std::optional<CentralPrices>& shared = std::nullopt);
    ProjectEconomy(const ProjectEconomy&) = delete;
    ProjectEconomy& operator=(const ProjectEconomy&) = delete;

    const EconomyPair& pair() const { return pair_; }
    const ReportEconomy& current() const { return current_; }
    const ReportEconomy& reference() const { return reference_; }

private:
    EconomyPair pair_;
    EconomyFigures current_{pair_.EconomiCurrent};
    EconomyFigures reference_{pair_.EconomiReference};
};

}  // namespace kr7
