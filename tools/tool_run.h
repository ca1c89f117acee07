// One project calculated as the program calculates it, without its windows: opened from a project file
// (a shipped type building or any other) with the program's start values and heat-plant library, its
// climate read, calculated with the regulation check at the end of the run, and written back with the
// program's own writer. kr7calc and the tests that compare a project with a scaled copy of it use it.
#pragma once

#include "tools/tool_support.h"

#include "engine/driver/case_setup.h"
#include "engine/driver/driver.h"
#include "model/results/calc_results.h"
#include "project/file/project_file.h"
#include "project/services/project_sections.h"
#include "rules/bbr/run_check.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace kr7::tools {

class ToolRun {
public:
    // bin is the folder of the program's data folder; languageFile the language file of the texts.
    explicit ToolRun(const QString& bin, const QString& languageFile = QStringLiteral("english.cod"))
        : bin_(bin), language_(bin, languageFile), texts(language_.texts), project(&texts),
          climate(bin, texts, prompt), heatPlants(&prompt, &texts, QString()), results(&texts),
          opener_(bin, scratch_.path())
    {
        // The program's own start values come first, as at its start; the heat-plant library gives a
        // new project's production unit its figures.
        project.HotWater.SetStartupValues();
        libraryRead_ = UseHeatPlantLibrary(heatPlants, project, bin,
                                           languageFile.startsWith(QLatin1String("svenska"), Qt::CaseInsensitive)
                                               ? QStringLiteral("Svenska")
                                               : QStringLiteral("English"));
    }
    ToolRun(const ToolRun&) = delete;
    ToolRun& operator=(const ToolRun&) = delete;

    // False when the heat-plant library of the data folder could not be read.
    bool libraryRead() const { return libraryRead_; }

    // Opens a project file as the program does, its regulation and other sections with it; false when
    // it is no project file or cannot be read (prompt.shown says why). The climate the file names is
    // read on the way (climateRead tells whether it could be).
    bool open(const QString& path)
    {
        auto read = [this](std::int32_t& n) { readClimate(n); };
        return opener_.open(path, project, GS, climate.info, prompt, texts, USERDAY_I, read, &sections);
    }

    // The inputs the last open set into range, with the values the file gave and the values taken.
    const std::vector<ProjectFileServices::InputBroughtIntoRange>& broughtIntoRange() const
    {
        return opener_.broughtIntoRange();
    }

    // Climate n, or the one the project names when n is empty (unless the open read it already); false
    // when it cannot be read.
    bool useClimate(std::optional<std::int32_t> n = std::nullopt)
    {
        if (n) {
            std::int32_t number = *n;
            project.kv.Kr_ClimateSite = number;
            readClimate(number);
        } else if (!climateRead) {
            std::int32_t number = project.kv.Kr_ClimateSite;
            readClimate(number);
        }
        return climateRead;
    }

    // Writes the project and its sections with the program's own writer; false after a message.
    bool write(const QString& path)
    {
        SettingsEnvironment env;
        env.programFolder = bin_;
        env.tempFolder = scratch_.path();
        env.settingsFolder = scratch_.path();
        env.registryFolder = QDir(scratch_.path()).filePath(QStringLiteral("registry"));
        ProgramSettings settings(env);
        settings.SDECIMAL = QStringLiteral(",");
        BenämningarClass names;
        ProjectGeometry geometry(&texts);
        ProjectFileContext f{project, settings, GS, names, climate.info, prompt, texts, USERDAY_I,
                             scratch_.path(), scratch_.path(), {}};
        f.services = MakeProjectFileServices(geometry, prompt, texts);
        ConnectSectionServices(f.services, sections, project, prompt, texts);
        project.file.Ps_AktuelProjectFile = path;
        return WriteProjectFile(f, path);
    }

    // A full calculation of the project with the regulation check of the project's own settings at its
    // end; the figures stay in results, tables, heat and sections.CheckedBBR.
    RunOutcome run()
    {
        ctx_ = std::make_unique<CalcContext>(project, climate.tables, results, GS, tables, keep, prompt, texts);
        UseCaseSteps(*ctx_, climate.info);
        ctx_->hooks.RegulationFigures = [this](CalcContext& c, const Primärenergi& booked) {
            return RunRegulationCheck(c, booked, sections);
        };
        // The run books into its own copy of the heat supply, as the program's runs do.
        heat = std::make_shared<Primärenergi>(project.heatProduction);
        return RunCalculation(heat, *ctx_);
    }
    // The context of the last run (null before one).
    const CalcContext* context() const { return ctx_.get(); }

private:
    void readClimate(std::int32_t& n)
    {
        const int before = int(prompt.shown.size());
        climate.read(project, n);
        climateRead = int(prompt.shown.size()) == before;
    }

    QString bin_;
    QTemporaryDir scratch_;
    ToolTexts language_;

public:
    Language& texts;
    ToolPrompt prompt;
    ProjectModel project;
    ShemaGrupp GS;
    ToolClimate climate;
    PrimEnergyData heatPlants;
    ProjectSections sections;
    std::int16_t USERDAY_I = 1;
    bool climateRead = false;
    CalcResultSets results;
    RunTables tables;
    RunKeep keep;
    HeatModelRef heat;

private:
    ProjectOpener opener_;
    bool libraryRead_ = false;
    std::unique_ptr<CalcContext> ctx_;
};

}  // namespace kr7::tools
