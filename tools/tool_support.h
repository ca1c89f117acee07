// What the developer tools beside the program (kr7calc, make_type_buildings) need to run the program's
// own code without its windows: a prompt that keeps every message and answers each question the way
// that changes nothing, the language texts of the program's data folder, the climate reader that a
// project's climate choice goes through, and the heat-plant library.
#pragma once

#include "core/base/prompt.h"
#include "core/settings/adress.h"
#include "core/settings/language.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_file.h"
#include "model/climate/climate_tables.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/project/project_model.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <utility>

namespace kr7::tools {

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

    ToolTexts(const QString& bin, QString languageFile) : parent(QDir(bin).filePath(QStringLiteral("data/Language")))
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
        : reader(info, tables, choice, ClimateReadServices{adress, {}, 0, nullptr, texts, prompt, {}, {}, {}})
    {
        adress.Climate()->Dir = QDir(bin).filePath(QStringLiteral("data/Climate"));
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
    QFile file(QDir(bin).filePath(QStringLiteral("data/HeatPlants/Data [%1].KR7HPData").arg(language)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    library.ReadData(file, file.fileName());
    project.heatProduction.setLibrary(&library);
    project.heatProduction.TypeNr = library.Heaters().StandardNr;
    return true;
}

}  // namespace kr7::tools
