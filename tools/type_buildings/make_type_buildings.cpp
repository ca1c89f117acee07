// make_type_buildings: writes the three type buildings of the start menu (office, dwelling, school)
// as project files, from the program's built-in defaults, once in each shipped language (its texts
// and its heat-plant library name the schedules and production units), together with the
// KR7start.ini that names them; the program opens the file of the language it runs in. The files in
// data/TypeBuildings are made with it:
//
//     make_type_buildings OUTPUT_FOLDER
//
// It runs from the build's bin folder, beside the program's data folder. Exit code 0 when all four
// files were written, 1 otherwise (the reason on stderr).
#include "model/climate/climate_class.h"
#include "model/climate/climate_file.h"
#include "model/climate/climate_tables.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/project/details_default.h"
#include "model/project/project_model.h"
#include "model/schedules/shema_grupp.h"
#include "project/defaults/project_defaults.h"
#include "project/file/project_file.h"
#include "project/file/project_file_context.h"
#include "project/services/project_sections.h"
#include "project/services/project_services.h"
#include "tools/tool_support.h"

#include "core/base/prompt.h"
#include "core/files/safe_write.h"
#include "core/numbers/units.h"
#include "core/settings/adress.h"
#include "core/settings/benamningar.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace kr7;

namespace {

using tools::ToolPrompt;  // every message is a failure of this tool

struct TypeBuilding {
    std::int16_t type;
    const char* name;  // the start menu's name of it: a language-text number, shown in the run's language
    const char* file;  // "[Selected language]" stands for the name of the language the program runs in
};
constexpr TypeBuilding TypeBuildings[] = {
    {defaults::Office, "5222", "Kontor [Selected language].kr7"},
    {defaults::Dwelling, "5223", "Bostad [Selected language].kr7"},
    {defaults::School, "5224", "Skola [Selected language].kr7"},
};
// The shipped languages: the name in the file names and the language file.
constexpr const char* Languages[] = {"Svenska", "English"};
// The folder of the type buildings, as KR7start.ini names it (relative to its own folder).
constexpr const char* Folder = "TypeBuildings";
// yymmddhhnnss of the day the shipped type buildings were stamped.
constexpr double EditionStamp = 261230120000.0;

int fail(const QString& text)
{
    std::fprintf(stderr, "make_type_buildings: %s\n", qPrintable(text));
    return 1;
}

// Writes the three type buildings in one language into the folder of the type buildings under out.
int writeTypeBuildings(const QString& bin, const QDir& out, const QString& languageNameText)
{
    QTemporaryDir scratch;
    tools::ToolTexts language(bin, languageNameText + QStringLiteral(".cod"));
    Language& texts = language.texts;

    SettingsEnvironment env;
    env.programFolder = bin;
    env.tempFolder = scratch.path();
    env.settingsFolder = scratch.path();
    env.registryFolder = QDir(scratch.path()).filePath(QStringLiteral("registry"));
    ProgramSettings settings(env);
    settings.SDECIMAL = QStringLiteral(",");

    for (const TypeBuilding& t : TypeBuildings) {
        ToolPrompt prompt;
        ProjectModel project(&texts);
        // The program's own start values come first, as at its start.
        project.HotWater.SetStartupValues();
        ShemaGrupp GS;
        tools::ToolClimate climate(bin, texts, prompt);
        ClimateClass& climateInfo = climate.info;
        auto readClimate = [&](std::int32_t& n) { climate.read(project, n); };
        std::int16_t USERDAY_I = 1;
        // The heat-plant library gives the production unit its figures, as at the program's start.
        PrimEnergyData heatPlants(&prompt, &texts, QString());
        if (!tools::UseHeatPlantLibrary(heatPlants, project, bin, languageNameText))
            return fail(QStringLiteral("the heat-plant library of %1 could not be read").arg(bin));

        const DetailsDefaultTable details = MakeDetailsDefault();
        defaults::DefaultsContext d{project, GS, climateInfo, prompt, texts, USERDAY_I, {}, 0.5f, 0.5f, -99.0f,
                                    scratch.path(), {}};
        d.services.ReadClimateFile = readClimate;
        // The result parts and the flow units of a new project, as the program's New command sets them.
        d.services.setPartdesk = [&settings](int k, std::int16_t v) { settings.setPartdesk(k, v); };
        d.services.SortIndexExc = [&settings](int k) { return settings.SortIndexExc(k); };
        // Flow texts in the writing installation's decimal format, as the program writes them.
        d.services.SignificantStr = [&settings](double v, int digits) {
            return SignificantStr(static_cast<float>(v), digits, settings.SDECIMAL);
        };
        d.services.detailDefaults = [&](int kind, int component, int parameter) {
            return DetailsDefault(details, kind, component, parameter);
        };
        defaults::NewProject(d, t.type);

        BenämningarClass names;
        ProjectGeometry geometry(&texts);
        // The sample measures of the total analysis are named in the file's language.
        ProjectSections sections(TotalAnalysEnvironment{scratch.path(), QLocale::system(), {}, &texts});
        ProjectFileContext f{project, settings, GS, names, climateInfo, prompt, texts, USERDAY_I, scratch.path(),
                             scratch.path(), {}};
        f.services = MakeProjectFileServices(geometry, prompt, texts);
        ConnectSectionServices(f.services, sections, project, prompt, texts);
        // The regulation settings of the type, as the program's New command gives them.
        NewProjectRegulation(sections, project);
        NewProjectGeometry(project, geometry, prompt);
        // Stamped as saved on the day of this edition of the data, as a file the user saves is: a project
        // made by File > New, never stamped, is then told apart from the type building it was made from.
        project.bs.ChangeStamp = EditionStamp;
        // The file names no one: no installation user, and its own name as the stored path.
        project.bs.Ps_InstallationUser.clear();
        project.file.Ps_AktuelProjectFile.clear();
        const QString previous = QDir::currentPath();
        QDir::setCurrent(out.filePath(QString::fromLatin1(Folder)));
        const QString file = QString::fromLatin1(t.file).replace(QStringLiteral("[Selected language]"),
                                                                 QLatin1Char('[') + languageNameText + QLatin1Char(']'));
        const bool written = WriteProjectFile(f, file);
        QDir::setCurrent(previous);
        if (!written || !prompt.shown.isEmpty())
            return fail(QStringLiteral("%1: %2").arg(file, prompt.shown.join(QLatin1Char(' '))));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1)
        return fail(QStringLiteral("usage: make_type_buildings OUTPUT_FOLDER"));
    const QDir out(args[0]);
    if (!QDir().mkpath(out.filePath(QString::fromLatin1(Folder))))
        return fail(QStringLiteral("cannot make %1").arg(out.filePath(QString::fromLatin1(Folder))));

    const QString bin = QCoreApplication::applicationDirPath();
    for (const char* languageName : Languages)
        if (const int failed = writeTypeBuildings(bin, out, QString::fromLatin1(languageName)))
            return failed;

    // Six quoted fields: name and file of the office, the dwelling and the school.
    QByteArray ini;
    for (const TypeBuilding& t : TypeBuildings)
        ini += QStringLiteral("\"%1\",\"%2/%3\"\r\n")
                   .arg(QString::fromLatin1(t.name), QString::fromLatin1(Folder), QString::fromLatin1(t.file))
                   .toLatin1();
    QString error;
    if (!WriteFileSafely(out.filePath(QStringLiteral("KR7start.ini")), ini, &error))
        return fail(error);
    return 0;
}
