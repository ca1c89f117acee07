// What the developer tools beside the program (kr7calc, make_type_buildings, the benchmarks) need to run
// the program's own code without its windows: a prompt that keeps every message and answers each
// question the way that changes nothing, the language texts of the program's data folder, the climate
// reader that a project's climate choice goes through, the heat-plant library, and the opening of a
// project file and of the shipped type buildings.
#pragma once

#include "core/base/data_folder.h"
#include "core/base/prompt.h"
#include "core/settings/adress.h"
#include "core/settings/language.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_file.h"
#include "model/climate/climate_tables.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/project/project_model.h"
#include "model/schedules/shema_grupp.h"
#include "project/file/project_file.h"
#include "project/file/project_file_context.h"
#include "project/services/project_sections.h"
#include "project/services/project_services.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>

namespace kr7::tools {

// The program's data folder for the folder a tool runs from: data/ beside it in the build tree,
// <prefix>/share/kr7 for an installed one (bin/data when neither exists, for the messages).
inline QString ToolDataFolder(const QString& bin)
{
    const QString found = findDataFolder(bin);
    return found.isEmpty() ? QDir(bin).filePath(QStringLiteral("data")) : found;
}

class ToolPrompt : public Prompt {
public:
    QStringList shown;

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon, const QString&) override
    {
        shown.append(text);
        switch (buttons) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::YesNo: return Answer::No;
        case Buttons::AbortRetryIgnore: return Answer::Ignore;
        default: return Answer::Cancel;
        }
    }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFile(bool, const FileChoice&) override { return {}; }
};

// The language folder of the program beside the tool.
class ToolLanguageParent : public LanguageParent {
public:
    explicit ToolLanguageParent(QString folder) : folder_(std::move(folder)) {}
    std::int16_t NumericalPresentation() const override { return 0; }
    QString SCURRENCY() const override { return {}; }
    QString LanguageFolder() const override { return folder_; }

private:
    QString folder_;
};

// The language texts of one language file of the data folder in bin.
struct ToolTexts {
    ToolLanguageParent parent;
    LanguageEnvironment environment;
    Language texts{environment};

    ToolTexts(const QString& bin, QString languageFile)
        : parent(QDir(ToolDataFolder(bin)).filePath(QStringLiteral("Language")))
    {
        texts.setParent(&parent);
        texts.SetLanguage(languageFile);
    }
};

// The climate files of the data folder in bin, read for a project's climate choice.
struct ToolClimate {
    ClimateClass info;
    ClimateTables tables;
    ClimateChoice choice;
    Adress adress;
    ClimateReader reader;

    ToolClimate(const QString& bin, const Texts& texts, Prompt& prompt)
        : reader(info, tables, choice, ClimateReadServices{adress, {}, {}, nullptr, texts, prompt, {}, {}, {}})
    {
        adress.Climate()->Dir = QDir(ToolDataFolder(bin)).filePath(QStringLiteral("Climate"));
        adress.Program()->Dir = bin;
    }
    // Reads climate n with the project's Sveby choice; the climate number read goes back to the project.
    void read(ProjectModel& project, std::int32_t& n)
    {
        ProjectClimate& kv = project.kv;
        choice.Kr_ClimateSite = kv.Kr_ClimateSite;
        choice.SVEBY16 = kv.SVEBY16;
        choice.SVEBY16_Generation = kv.SVEBY16_Generation;
        choice.Ps_Sveby16SiteName = kv.Ps_Sveby16SiteName;
        reader.ReadClimateFile(n);
        kv.Kr_ClimateSite = choice.Kr_ClimateSite;
    }
};

// Reads the heat-plant library of the data folder in bin and gives the project's heat supply its
// standard heater, as the program's start does; false when the library cannot be opened.
inline bool UseHeatPlantLibrary(PrimEnergyData& library, ProjectModel& project, const QString& bin,
                                const QString& language)
{
    QFile file(QDir(ToolDataFolder(bin)).filePath(QStringLiteral("HeatPlants/Data [%1].KR7HPData").arg(language)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    library.ReadData(file, file.fileName());
    project.heatProduction.setLibrary(&library);
    project.heatProduction.TypeNr = library.Heaters().StandardNr;
    return true;
}

// The project file of a type building (1 office, 2 dwelling, 3 school) that ships with the program and
// that its start menu opens, as data/KR7start.ini in bin names it (six quoted fields: name and file of
// each; "[Selected language]" in a file name stands for the language, English here); empty when the list
// cannot be read or has no such entry.
inline QString ShippedTypeBuilding(const QString& bin, int type)
{
    const QDir data(ToolDataFolder(bin));
    QFile ini(data.filePath(QStringLiteral("KR7start.ini")));
    if (type < 1 || type > 3 || !ini.open(QIODevice::ReadOnly))
        return {};
    QStringList fields;
    for (const QString& part : QString::fromLatin1(ini.readAll()).split(QLatin1Char('"')))
        if (!part.trimmed().isEmpty() && part.trimmed() != QLatin1String(","))
            fields << part.trimmed();
    QString file = fields.value(2 * (type - 1) + 1);
    file.replace(QStringLiteral("[Selected language]"), QStringLiteral("[English]"));
    return file.isEmpty() ? QString() : data.filePath(file);
}

// Opens a project file as the program does, with the program's own file services (geometry and class
// sections, the defaults an open starts from), into the objects of the caller; the climate choice of
// the project goes through readClimate. Scratch settings of its own live in scratchFolder.
class ProjectOpener {
public:
    ProjectOpener(const QString& bin, const QString& scratchFolder) : settings_(environment(bin, scratchFolder)) {}
    ProjectOpener(const ProjectOpener&) = delete;
    ProjectOpener& operator=(const ProjectOpener&) = delete;

    // False when the file is no project file or cannot be read (the prompt has said why).
    // The project's own sections (total analysis, passive-house criteria, regulation settings) go into
    // sections when given.
    bool open(const QString& path, ProjectModel& project, ShemaGrupp& GS, ClimateClass& climate, Prompt& prompt,
              const Texts& texts, std::int16_t& USERDAY_I, std::function<void(std::int32_t&)> readClimate,
              ProjectSections* into = nullptr)
    {
        ProjectGeometry geometry(&texts);
        ProjectSections own;
        ProjectSections& sections = into ? *into : own;
        const QString scratch = env_.tempFolder;
        ProjectFileContext f{project, settings_, GS, names_, climate, prompt, texts, USERDAY_I, scratch, scratch, {}};
        f.services = MakeProjectFileServices(geometry, prompt, texts);
        ConnectSectionServices(f.services, sections, project, prompt, texts);
        f.services.ReadClimateFile = std::move(readClimate);
        const bool read = OpenProjectFile(f, QFileInfo(path).absoluteFilePath(), 0) != 0 && project.file.Pl_FileError == 0;
        broughtIntoRange_ = read ? f.services.broughtIntoRange : decltype(f.services.broughtIntoRange){};
        return read;
    }
    // The inputs the last open set into range (none after a read that failed).
    const std::vector<ProjectFileServices::InputBroughtIntoRange>& broughtIntoRange() const { return broughtIntoRange_; }

private:
    const SettingsEnvironment& environment(const QString& bin, const QString& scratchFolder)
    {
        env_.programFolder = bin;
        env_.tempFolder = scratchFolder;
        env_.settingsFolder = scratchFolder;
        env_.registryFolder = QDir(scratchFolder).filePath(QStringLiteral("registry"));
        return env_;
    }

    SettingsEnvironment env_;
    ProgramSettings settings_;
    BenämningarClass names_;
    std::vector<ProjectFileServices::InputBroughtIntoRange> broughtIntoRange_;
};

}  // namespace kr7::tools
