// What the catalogue of report variables reads its values from: the project, the year result of its
// latest calculation, the two economy alternatives, the kept result sets of the results window, the
// report's free texts, the prompt and the language texts. The catalogue keeps no values of its own; every
// value is read from these at the moment it is asked for.
#pragma once

#include <QLocale>
#include <QString>

#include "economy/economi_class.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace kr7 {

class ProjectModel;
class Prompt;
class ResultatClass;
class ResultSetStore;
class Texts;

// The figures of one economy alternative (the current project or its reference). The economy calculation
// implements it; the report reads the figures by name and the comparisons against the other alternative.
class ReportEconomy {
public:
    virtual ~ReportEconomy() = default;

    enum class Figure {
        HeatPrice, HeatAlteration, HeatCost, ElectricalPrice, ElectricalAlteration, ElectricalCost,
        CoolingPrice, CoolingAlteration, CoolingCost, MantinenceCost, MantinenceAlteration, InterestRate,
        LifeTime, OpCost, OpNuvalue, Investment, TotalNuvalue
    };
    // Comparisons of this alternative with a reference alternative.
    enum class Diff {
        DiffOpCost, DiffOpNuvalue, DiffInvestment, DiffTotalNuvalue, PayBackTime,
        DiffHeatEnergy, DiffHeatPrice, DiffHeatAlteration, DiffHeatCost, DiffHeatNuValue,
        DiffElectricalEnergy, DiffElectricalPrice, DiffElectricalAlteration, DiffElectricalCost, DiffElectricalNuValue,
        DiffCoolingEnergy, DiffCoolingPrice, DiffCoolingAlteration, DiffCoolingCost, DiffCoolingNuValue,
        DiffMantinence, DiffMantinencePrice, DiffMantinenceAlteration, DiffMantinenceCost, DiffMantinenceNuValue,
        DiffInterestRate, DiffLifeTime
    };

    virtual double figure(Figure which) const = 0;
    virtual double diff(Diff which, const ReportEconomy& reference) const = 0;
};

struct ReportSources {
    const ProjectModel* project = nullptr;          // input data and Kr_Totalyta
    const ResultatClass* YearResult = nullptr;      // the year result of the project's latest calculation
    const ReportEconomy* CurrentEconomy = nullptr;  // economy of the project
    const ReportEconomy* ReferenceEconomy = nullptr;
    const ResultSetStore* res = nullptr;            // kept result sets (stored bars)
    std::function<QString(int)> FreeText;           // free text n of the report (1..)
    Prompt* prompt = nullptr;                       // the message of an entry without a source
    const Texts* texts = nullptr;                   // heaviness words
    QString YearWord = QStringLiteral("Year");
    std::int16_t USERDAY_I = 1;                     // the day type whose settings are read (1 or 2)
    QLocale locale = QLocale::system();
    // The central prices when they are shared by every window: they price the current object of every
    // project the report reads, the open one's and each file's alike.
    std::optional<CentralPrices> SharedPrices;
};

}  // namespace kr7
