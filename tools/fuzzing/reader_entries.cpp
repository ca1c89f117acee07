/*
 * Builds the table of file readers that a fuzzing program can run by name, with sample files to
 * start from. Each run function puts the given bytes in an emptied folder below the work folder,
 * hands them to the program's own reader and returns an empty string, or a sentence that tells
 * which promise was broken. The promise checked again and again is that a refused file leaves the
 * state in memory as it was. An exception that a run function does not catch passes on to its
 * caller. The written functions save small samples with the program's own writers, and readerKinds
 * joins it all once.
 */
#include "tools/fuzzing/reader_entries.h"

#include "tools/fuzzing/default_prompt.h"
#include "tools/fuzzing/document_entries.h"
#include "tools/fuzzing/entry_support.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/files/file_link.h"
#include "core/settings/adress.h"
#include "core/settings/benamningar.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_file.h"
#include "model/climate/climate_info.h"
#include "model/climate/climate_lib.h"
#include "model/climate/climate_tables.h"
#include "model/climate/postnr.h"
#include "model/envelope/layered_construction.h"
#include "model/envelope/material.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/input_ranges.h"
#include "model/project/project_model.h"
#include "model/project/zone_list_data.h"
#include "model/schedules/people_table.h"
#include "model/schedules/schedule_template_file.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"
#include "project/defaults/project_defaults.h"
#include "project/file/project_body.h"
#include "project/file/project_file.h"
#include "project/services/project_services.h"
#include "project/template/template_file.h"
#include "project/zonelist/zone_list.h"
#include "project/backup/program_backup.h"
#include "project/file/project_preview.h"
#include "project/services/project_sections.h"
#include "core/settings/report_header.h"
#include "model/climate/climate_pattern_file.h"
#include "model/envelope/uvalue_calc.h"
#include "model/heatproduction/heat_supply_files.h"
#include "model/heatproduction/primar_energi.h"
#include "model/library/description_libraries.h"
#include "model/regulation/bbr_class.h"
#include "model/shading/horizon_file.h"
#include "model/shading/shading_factor.h"
#include "output/office/workbook.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>

namespace kr7::fuzzing {

namespace {

using namespace support;

// The settings' owned objects are the model's own classes, as in the program.
class ProgramLikeEnvironment : public SettingsEnvironment {
public:
    // Every path of the settings lies in the given folder, and the locale and the day are fixed,
    // so that a run does not depend on the user's profile, the machine's locale or the date. The
    // same input then meets the same settings each time.
    explicit ProgramLikeEnvironment(const QString& folder)
    {
        programFolder = folder;
        programFile = QDir(folder).filePath(QStringLiteral("kr7"));
        currentFolder = folder;
        tempFolder = folder;
        userProfile = folder;
        locale = QLocale(QLocale::Swedish, QLocale::Sweden);
        registryFolder = QDir(folder).filePath(QStringLiteral("registry"));
        today = [] { return QDate(2016, 5, 9); };
    }
    // The settings know these parts only by their base types, and the five factories decide which
    // model class stands behind each. Each call makes a new object, so two settings objects made
    // from one environment do not come to share a part through it.
    std::shared_ptr<ScheduleSetPart> makeScheduleSet() const override { return std::make_shared<ShemaGrupp>(); }
    std::shared_ptr<SlabInputPart> makeSlabInput() const override { return std::make_shared<envelope::UvalBaseType>(); }
    std::shared_ptr<LayerPart> makeLayer() const override { return std::make_shared<envelope::LagerMaterialTyp>(); }
    std::shared_ptr<ClimateLibPart> makeClimateLib() const override { return std::make_shared<ClimateLibClass>(); }
    std::shared_ptr<ClimatInfoPart> makeClimatInfo() const override { return std::make_shared<ClimatInfoClass>(); }
};

// The objects of one running program around an open project, connected as the program connects them.
struct Program {
    // The order of the steps counts. The context gets its folders and services first, the climate
    // has its number and name before the defaults are given it, and the geometry is made for a
    // model that already holds the defaults. The file name is set last, on the finished project.
    Program(const QString& folder, bool affirmative, std::int16_t type = defaults::Office)
        : env(folder), settings(env), prompt(affirmative), geometry(&texts), sections(analysisEnvironment(folder))
    {
        context.dataFolder = QDir(folder).filePath(QStringLiteral("data"));
        context.tempFolder = folder;
        context.services = MakeProjectFileServices(geometry, prompt, texts);
        // The program's own sections (heat production, total analysis, passive house, regulation) are
        // read and written as the program reads and writes them.
        ConnectSectionServices(context.services, sections, model, prompt, texts);
        // The lambda holds this, and context refers to the members beside it, so a Program must
        // stay where it was built: a copy would still point at the old object. The service reads
        // no file; it takes over the number the project asks for, so a project can be opened with
        // no climate folder at hand.
        context.services.ReadClimateFile = [this](std::int32_t& nr) { climate.SiteNr = nr; };
        QDir().mkpath(context.dataFolder);
        climate.SiteNr = 37405;
        climate.Name = QStringLiteral("Göteborg");
        defaults::DefaultsContext d{model, GS, climate, prompt, texts, USERDAY_I, {}, 0.5f, 0.5f, -99.0f,
                                    folder, {}};
        defaults::NewProject(d, type);
        model.kr.BL_GraphmenuStarted = 1;
        NewProjectGeometry(model, geometry, prompt);
        // Only a name: no file is made under it here. It stands for the project that was open
        // before, and openInProgram checks that a failed open leaves it in place.
        model.file.Ps_AktuelProjectFile = QDir(folder).filePath(QStringLiteral("open.KR7"));
    }

    // The members are built in the order they stand here, whatever the order of the initializer
    // list. settings needs env, geometry needs the address of texts, and context binds nearly all
    // the others and therefore comes last. A member moved below one that uses it would be handed
    // over before it is constructed.
    ProgramLikeEnvironment env;
    ProgramSettings settings;
    ShemaGrupp GS;
    BenämningarClass names;
    ClimateClass climate;
    DefaultPrompt prompt;
    std::int16_t USERDAY_I = 1;
    NumberTexts texts;
    ProjectModel model;
    ProjectGeometry geometry;
    ProjectSections sections;
    ProjectFileContext context{model, settings, GS, names, climate, prompt, texts, USERDAY_I, {}, {}, {}};
};

// The bytes of the open project as the project writer writes them, in memory: the saved state without
// a file and its safe replacement (which waits for the disk) for every input.
QByteArray projectState(Program& p, const QString& headerPath)
{
    // An empty result means that the writing raised, since a project that was written holds at
    // least the version number in front of the body. Callers test for it before they compare, as
    // two failures would otherwise look like two equal states.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile file(&buffer);
    // What the project writer does around the body, as it does it.
    p.settings.FileVersion = static_cast<std::int32_t>(ProjectFileVersion);
    try {
        file.writeSingle(ProjectFileVersion);
        WriteProjectBody(file, p.context, headerPath, p.model.file.Ps_AktuelProjectFile);
    } catch (const std::exception&) {
        return {};
    }
    // Once the body is written the project counts as saved, with the current version and no file
    // error. After a raise these two lines are not reached, so both fields keep what they had.
    p.model.file.Pv_ProjectVersion = static_cast<std::int32_t>(ProjectFileVersion);
    p.model.file.Pl_FileError = 0;
    return bytes;
}

// Opens the bytes as a file of that name, as the program's Open command does, and checks that an open
// that failed left the project as it was: the same file name and the same bytes when saved.
QString openInProgram(const ReaderRunPlace& place, const QByteArray& bytes, const QString& fileName)
{
    // The project run and the template run both come through here and use this one folder. It is
    // emptied for each input, so nothing that an earlier input left on the disk can affect the
    // next.
    const QString folder = freshFolder(place, QStringLiteral("program"));
    // The state goes under one name: the header of a saved project names the file it was saved to.
    // Every input starts from the same new project, so its state (as the first save of it writes it)
    // is made once, from a program of its own.
    const QString state = QDir(folder).filePath(QStringLiteral("state.KR7"));
    // The static is filled on the first call and then serves both kinds of file for the rest of
    // the process. This holds only while the work folder stays the same: the saved header carries
    // the path in state, so a call with another work folder would compare two different names and
    // report a change.
    static const QByteArray before = [&] {
        Program fresh(folder, false);
        return projectState(fresh, state);
    }();
    if (before.isEmpty())
        return QStringLiteral("the open project could not be saved before the open");
    // Each input gets a program of its own, so the effects of one open do not reach the next. The
    // prompt's answer here follows the bytes, while the stored state was made with No, so the
    // comparison also relies on a new project looking the same under either answer.
    Program p(folder, affirmativeFor(bytes));
    const QString openFile = p.model.file.Ps_AktuelProjectFile;
    const QString path = QDir(folder).filePath(fileName);
    writeFile(path, bytes);
    OpenProjectOrTemplate(p.context, path, -1, 1);
    // Pl_FileError is the sign that separates the two outcomes. After a good open the project
    // rightly differs from the stored state, so only its ranges are checked; after a failed one
    // the file name and the saved bytes are compared instead.
    if (p.model.file.Pl_FileError == 0) {
        // What was read lies within what the input windows accept.
        if (const auto outside = FirstInputOutsideRange(p.model, p.texts))
            return QStringLiteral("an open left an input outside its range: ") + outside->name;
        return {};
    }
    if (p.model.file.Ps_AktuelProjectFile != openFile)
        return QStringLiteral("a failed open changed the project's file name to ") + p.model.file.Ps_AktuelProjectFile;
    // Saved under the same name as the stored state, since that name is part of the bytes. With
    // another name two equal projects would come out different.
    const QByteArray after = projectState(p, state);
    if (after.isEmpty())
        return QStringLiteral("the project could not be saved after a failed open");
    if (after != before)
        return QStringLiteral("a failed open changed the open project");
    return {};
}

// The name, with its extension, is all that separates this run from the template run. The same
// opener gets both, and both compare with the one stored state.
QString runProject(const ReaderRunPlace& place, const QByteArray& bytes)
{
    return openInProgram(place, bytes, QStringLiteral("fuzz.KR7"));
}

QString runTemplate(const ReaderRunPlace& place, const QByteArray& bytes)
{
    return openInProgram(place, bytes, QStringLiteral("fuzz.mall"));
}

QString runGeometry(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("geometry"));
    const QString path = QDir(folder).filePath(QStringLiteral("fuzz.kr7_graph"));
    writeFile(path, bytes);
    NumberTexts texts;
    DefaultPrompt prompt(affirmativeFor(bytes));
    geometry::GraphMenuModel editor;
    // The number is taken before the load, so the check does not assume that a new drawing is
    // empty. After a refusal only the number of points is compared; a load that reports success
    // may change it freely.
    const int points = editor.PunktNr();
    if (!templates::LoadGeometryFile(path, editor, prompt, texts) && editor.PunktNr() != points)
        return QStringLiteral("a geometry file that was not read changed the drawing");
    return {};
}

QString runZoneList(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("zonelist"));
    const QString path = QDir(folder).filePath(QStringLiteral("fuzz.krs"));
    writeFile(path, bytes);
    NumberTexts texts;
    DefaultPrompt prompt(affirmativeFor(bytes));
    // OpenBatchList is given a folder but no file name. The file to open comes by way of the
    // prompt, which is told here what to answer.
    prompt.openChoice = path;
    zonelist::ZoneList list;
    // The list starts with one zone and a name of its own, so a reader that clears the list before
    // it refuses the file is found as well as one that half fills it. With an untouched list the
    // clearing could go unnoticed.
    list.Kr_ZonAntalArea = 1.0f;
    list.Kr_ZonAntalTime = 1;
    list.Kr_BatchFiler(1, 1).Filname = QStringLiteral("kept.kr7");
    const zonelist::ZoneList before = list;
    zonelist::OpenBatchList(list, prompt, texts, texts, folder);
    // The texts are numbers here, so message 9601 begins with T9601 in every run. It has to be the
    // last message. If there was no message, or another one came last, the list may have been read
    // and is not compared.
    const bool refused = !prompt.messages().isEmpty() && prompt.messages().last().startsWith(QStringLiteral("T9601"));
    if (refused && !(list == before))
        return QStringLiteral("a zone list that was refused changed the list");
    return {};
}

// The climate reader of the program over a climate folder that holds a readable climate (57401) and
// the file under test; the readable one is read first, and a failed read must leave it in place.
struct ClimateRig {
    // QFile::copy does not overwrite, so the folder has to be emptied first. Its result is not
    // looked at here: if the shipped climate is missing, readAfterGood reports that 57401 was not
    // read. The run functions add the file under test after this constructor and before they read.
    ClimateRig(const ReaderRunPlace& place, const QByteArray& bytes)
        : prompt(affirmativeFor(bytes))
    {
        folder = freshFolder(place, QStringLiteral("climate"));
        climateDir = QDir(folder).filePath(QStringLiteral("Climate"));
        QDir().mkpath(climateDir + QStringLiteral("/klm"));
        QFile::copy(QDir(place.dataFolder).filePath(QStringLiteral("Climate/57401 Malmo.clm")),
                    climateDir + QStringLiteral("/57401 Malmo.clm"));
        // The index gets a name, but no file of that name is written, so the reader works with a
        // climate folder that has no index.
        adress.Climate()->Dir = climateDir;
        adress.Climate()->InfoFilename = QStringLiteral("ClimateFiles.kri");
        adress.Program()->Dir = folder;
    }

    // Reads climate 57401, then climate n; empty when the reader kept its promise.
    QString readAfterGood(std::int32_t n)
    {
        // n must differ from 57401, because the number of the current climate is what tells a good
        // read from a failed one. Example with n = 30001: after the first read SiteNr is 57401. If
        // the second read succeeds it is 30001 and the rest may change; if not it must still be
        // 57401, with the old name and the marker in place.
        ClimateReadServices s{adress, QDir(folder).filePath(QStringLiteral("base")), {}, &info, texts, prompt,
                              {}, {}, {}};
        // Neither callback has an effect. The first returns 0 and leaves its two strings as they
        // came, so the reader gets no other file name through it, and the second leaves the tables
        // as they are.
        s.OpenFileAtNear = [](const QString&, QString&, QString&) { return std::int16_t(0); };
        s.BBRASK = [](ClimateTables&) {};
        ClimateReader reader(climate, tables, choice, s);
        choice.Kr_ClimateSite = 57401;
        reader.ReadClimateFile(57401);
        if (climate.SiteNr != 57401)
            return QStringLiteral("the shipped climate 57401 was not read");
        const QString name = climate.Name;
        // The marker is set after the good read, so that read cannot overwrite it. A second read
        // that begins to fill this part of the tables and then gives up is found because 555 is
        // gone.
        tables.Kv_ClassHours(1, 1, 0) = 555;
        choice.Kr_ClimateSite = n;
        reader.ReadClimateFile(n);
        if (climate.SiteNr == n)
            return {};
        if (climate.SiteNr != 57401 || climate.Name != name || tables.Kv_ClassHours(1, 1, 0) != 555)
            return QStringLiteral("a climate that was not read changed the current climate");
        return {};
    }

    DefaultPrompt prompt;
    QString folder;
    QString climateDir;
    Adress adress;
    ClimatInfoClass info;
    NumberTexts texts;
    ClimateClass climate;
    ClimateTables tables;
    ClimateChoice choice;
};

QString runClimateClm(const ReaderRunPlace& place, const QByteArray& bytes)
{
    // The file name begins with the number that is asked for, 30001. As it is not 57401, the good
    // climate and the one under test lie side by side in the same folder, and the reader has both
    // to choose from.
    ClimateRig rig(place, bytes);
    writeFile(rig.climateDir + QStringLiteral("/30001 Fuzz.clm"), bytes);
    return rig.readAfterGood(30001);
}

QString runClimateKlm(const ReaderRunPlace& place, const QByteArray& bytes)
{
    ClimateRig rig(place, bytes);
    // The file name holds no number here; the run asks for climate 3. The subfolder klm must
    // already exist, which ClimateRig sees to, as writeFile makes no folders and the run does not
    // test its result.
    writeFile(rig.climateDir + QStringLiteral("/klm/Stokholm.klm"), bytes);
    return rig.readAfterGood(3);
}

// A side file beside a readable climate file of its own number.
QString runClimateSide(const ReaderRunPlace& place, const QByteArray& bytes, const QString& extension)
{
    // The main file is a copy of the good climate under the number 30001, so the side file is the
    // only part of it that can break the read. The extension is passed without its dot, since the
    // path it is added to already ends with one.
    ClimateRig rig(place, bytes);
    QFile::copy(rig.climateDir + QStringLiteral("/57401 Malmo.clm"), rig.climateDir + QStringLiteral("/30001 Fuzz.clm"));
    writeFile(rig.climateDir + QStringLiteral("/30001 Fuzz.") + extension, bytes);
    return rig.readAfterGood(30001);
}

QString runClimateSta(const ReaderRunPlace& place, const QByteArray& bytes)
{
    return runClimateSide(place, bytes, QStringLiteral("sta"));
}

QString runClimateHum(const ReaderRunPlace& place, const QByteArray& bytes)
{
    return runClimateSide(place, bytes, QStringLiteral("hum"));
}

QString runClimateStf(const ReaderRunPlace& place, const QByteArray& bytes)
{
    return runClimateSide(place, bytes, QStringLiteral("stf"));
}

QString runClimateIndex(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("climateindex"));
    const QString path = QDir(folder).filePath(QStringLiteral("ClimateFiles.kri"));
    writeFile(path, bytes);
    // A new index object holds no files, so 0 is also what it must hold after a refusal. Any other
    // number would mean that part of a refused index is in use.
    ClimatInfoClass info;
    if (!info.ReadFile(path) && info.NrOfFiles() != 0)
        return QStringLiteral("an index that was not read changed the number of files");
    return {};
}

// The three reference climate libraries: a line that breaks the format raises a file error, and the
// library's count keeps its previous value.
template <typename Load, typename Count>
QString runClimateLibrary(const ReaderRunPlace& place, const QByteArray& bytes, const QString& fileName, Load load,
                          Count count)
{
    const QString folder = freshFolder(place, QStringLiteral("climatelib"));
    writeFile(QDir(folder).filePath(fileName), bytes);
    // The library is new, so the previous count is 0 and need not be stored. load and count must
    // belong to the same table: with the count of another table the check would pass whatever load
    // had done. Only a RuntimeError is an accepted way to refuse a file; other exceptions leave
    // the run.
    ClimateLibClass lib;
    AdressSpec entry;
    entry.Dir = folder;
    entry.FileName = fileName;
    try {
        (lib.*load)(entry, {});
    } catch (const RuntimeError&) {
        if ((lib.*count)() != 0)
            return QStringLiteral("a library that broke its format changed the count of records");
    }
    return {};
}

QString runAshrae(const ReaderRunPlace& place, const QByteArray& bytes)
{
    return runClimateLibrary(place, bytes, QStringLiteral("Ashrae_SW.KRI"), &ClimateLibClass::LoadAshraeFromFile,
                             &ClimateLibClass::AshraeNr);
}

QString runEnergy(const ReaderRunPlace& place, const QByteArray& bytes)
{
    return runClimateLibrary(place, bytes, QStringLiteral("Energy_SW.KRI"), &ClimateLibClass::LoadEnergyFromFile,
                             &ClimateLibClass::EnergyNr);
}

QString runAverageYear(const ReaderRunPlace& place, const QByteArray& bytes)
{
    return runClimateLibrary(place, bytes, QStringLiteral("AverageYear_SW.KRI"),
                             &ClimateLibClass::LoadAverageYearFromFile, &ClimateLibClass::AverageYearNr);
}

QString runPostalList(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("postal"));
    writeFile(QDir(folder).filePath(QStringLiteral("as.bin")), bytes);
    // The list is told only the folder. The file name is its own, so the name written above must
    // be the one it looks for.
    PostNr_Class list;
    list.FileDir = folder;
    // All three numbers must still be zero after a refusal. The lookups below run in that case
    // too: the loop is skipped because Antal is 0, and GetNearestCity has to manage with nothing
    // to search.
    if (!list.GetList() && (list.Antal != 0 || list.LanLength != 0 || list.OrtLength != 0))
        return QStringLiteral("a postal list that was not read changed the tables");
    // What the site window does with a list that was read.
    for (std::int32_t id = 1; id <= list.Antal && id <= 50; ++id)
        list.GetInfo(static_cast<std::int16_t>(id));
    list.GetNearestCity(59.3f, 18.0f);
    return {};
}

QString runStandardLink(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("link"));
    const QString path = QDir(folder).filePath(QStringLiteral("Standard_Link.prn"));
    writeFile(path, bytes);
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Read))
        return {};
    // The list around the records: the count as a type-tagged Integer, the records, the zone question.
    try {
        // The integers before the count and after the records are read only to move past them. A
        // count of zero or less reads no record. A count larger than the file can fill ends in a
        // record that reports failure or in a raised error, and both are accepted as an end.
        file.readInteger();
        const std::int16_t count = file.readInteger();
        FileLink_Class link;
        for (int i = 1; i <= count; ++i)
            if (link.LoadFile(file) < 0)
                return {};
        file.readInteger();
    } catch (const RuntimeError&) {
    }
    return {};
}

QString runSettings(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("settings"));
    const QString path = QDir(folder).filePath(QStringLiteral("KR7.INI"));
    writeFile(path, bytes);
    ProgramLikeEnvironment env(folder);
    ProgramSettings settings(env);
    DefaultPrompt prompt(affirmativeFor(bytes));
    // The settings are saved before the file is read and again after it, in two folders because
    // SaveIniFile gives its file a fixed name. Comparing the two files covers what the writer
    // stores and needs no list of fields to be kept up to date.
    QString beforeFolder = QDir(folder).filePath(QStringLiteral("before"));
    QDir().mkpath(beforeFolder);
    try {
        settings.SaveIniFile(beforeFolder, prompt);
    } catch (const RuntimeError&) {
        return QStringLiteral("new settings could not be saved");
    }
    std::int16_t status = 0;
    try {
        status = settings.Load_ProgramImage_ADM(path, prompt);
    } catch (const RuntimeError&) {
        return QStringLiteral("reading the settings file raised an error to its caller");
    }
    // A file with another status may change the settings, so the check ends here for it. Only a
    // file that was reported as damaged must leave them alone.
    if (status != ProgramSettings::Damaged)
        return {};
    QString afterFolder = QDir(folder).filePath(QStringLiteral("after"));
    QDir().mkpath(afterFolder);
    try {
        settings.SaveIniFile(afterFolder, prompt);
    } catch (const RuntimeError&) {
        return QStringLiteral("the settings could not be saved after a damaged settings file");
    }
    if (readFile(QDir(beforeFolder).filePath(QStringLiteral("KR7.INI"))) !=
        readFile(QDir(afterFolder).filePath(QStringLiteral("KR7.INI"))))
        return QStringLiteral("a damaged settings file changed the settings");
    return {};
}

// setParent takes a bare pointer to an object of this class. Each function therefore declares the
// parent before the language, so that the parent is destroyed after it.
class FolderParent : public LanguageParent {
public:
    explicit FolderParent(QString folder) : folder_(std::move(folder)) {}
    std::int16_t NumericalPresentation() const override { return 0; }
    QString SCURRENCY() const override { return QStringLiteral("kr"); }
    QString LanguageFolder() const override { return folder_; }

private:
    QString folder_;
};

QString runLanguage(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("language"));
    writeFile(QDir(folder).filePath(QStringLiteral("Svenska.cod")), bytes);
    FolderParent parent(folder);
    Language language;
    language.setParent(&parent);
    // The folder none is not made, so no file of custom names can be found and the run tests the
    // language file alone. The path is set before the language is chosen, in the same order as in
    // the functions for the custom names.
    language.environment().Benämningar().setNamesFilePath(QDir(folder).filePath(QStringLiteral("none/CustomNames.txt")));
    QString name = QStringLiteral("Svenska.cod");
    language.SetLanguage(name);
    // Every text as the windows ask for it.
    for (int n = Language::FirstText; n <= Language::LastText; ++n)
        language.Strings(n);
    return {};
}

QString runScheduleTemplate(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("schedule"));
    const QString path = QDir(folder).filePath(QStringLiteral("fuzz.bsm"));
    writeFile(path, bytes);
    // The template is read into data, and the schedule is touched only when the read reports Ok. A
    // refused template is an accepted end, with nothing to compare.
    ScheduleTemplateData data;
    if (readScheduleTemplate(path, data) != TemplateFileStatus::Ok)
        return {};
    // What the schedule window does with a template it read: take it over and draw it.
    Shema schedule;
    applyScheduleTemplate(data, schedule);
    schedule.MaxEVärdeAuto = 1;
    schedule.SetMax();
    schedule.CalcAver();
    // Steps of 60 from 0 to 1440 give 25 calls, both ends included. The multiples of 60 in this
    // range are exact in a float, so the last step reaches 1440 and is not lost to rounding.
    for (float t = 0; t <= 1440; t += 60)
        schedule.valueAt(t);
    return {};
}

QString runMaterialLibrary(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("material"));
    // The file name comes from the library's own function, and loadLibrary gets the same language
    // word. If the two words differed, the loader would look for another file and the bytes would
    // not be tested.
    writeFile(QDir(folder).filePath(envelope::Material::libraryFileName(QStringLiteral("Svenska"))), bytes);
    NumberTexts texts;
    envelope::Material material;
    material.Initialize(texts);
    material.loadLibrary(DataFolders{folder, {}}, QStringLiteral("Svenska"));
    // The indexes run from -1 to 250 whatever the file held, so places that the file did not fill
    // are asked for too. The result of Lists is used at once, so it must be a usable object for
    // each of these indexes.
    for (int i = -1; i <= 250; ++i)
        material.Lists(i)->storeLine(i);
    return {};
}

QString runPeople(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("people"));
    const QString path = QDir(folder).filePath(QStringLiteral("People [Svenska].KRI"));
    writeFile(path, bytes);
    PeopleTable table;
    // T1427 is the form NumberTexts gives to text 1427. The same marker goes to both calls, so the
    // rows are counted by the rule they were read by.
    const QString endMarker = QStringLiteral("T1427");
    table.read(path, endMarker);
    table.rowsInUse(endMarker);
    return {};
}

// The heat-plant library: whatever the file holds, a clean file tells nothing, and a Yes to its index
// question ends the program and nothing else; then what the program does with a library it read: the
// named views of every entry, the fuel list and the standard values of every heater type (an entry
// number outside its block may raise, and must do no more).
QString runHeatPlantLibrary(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("heatplant"));
    const QString path = QDir(folder).filePath(QStringLiteral("Data [Svenska].KR7HPData"));
    writeFile(path, bytes);
    NumberTexts texts;
    DefaultPrompt prompt(affirmativeFor(bytes));
    PrimEnergyData lib(&prompt, &texts);
    // Ended does not derive from std::exception, so handlers for RuntimeError or std::exception on
    // the way out let it pass and the handler below receives it. endNow must not return; a throw
    // meets that without ending the fuzzing process, which would look like a crash or stop the
    // run.
    struct Ended {};
    struct EndByThrow : ProgramExit {
        [[noreturn]] void endNow() override { throw Ended{}; }
    } ending;
    lib.setEnding(&ending, {});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    PrimEnergyReadReport report;
    try {
        report = lib.ReadData(file, path);
    } catch (const Ended&) {
        return {};
    }
    if (report.clean() && !prompt.messages().isEmpty())
        return QStringLiteral("reading a clean library gave a message");
    // At most this many entries of a block are used: a block may span the whole Integer range.
    constexpr int Used = 300;
    // Example: a block from -32768 to 32767 is read from -32768 to -32469, which is 300 entries.
    // The handler stands inside the inner loop, so an entry that raises loses the rest of its own
    // views, while the entries after it are still read.
    for (PrimEnergyDataUnitBlock* block : {&lib.Sorts(), &lib.Fuels(), &lib.Heaters(), &lib.Types(), &lib.COPs(),
                                           &lib.SysTemps()}) {
        for (int i = block->IndexStart; i <= block->IndexStop && i < block->IndexStart + Used; ++i) {
            try {
                const PrimEnergyDataUnitBlockUnit& e = block->Unit(i);
                e.HeatersName();
                e.HeatersFuelNr();
                e.HeatersChoise();
                e.HeatersCOP();
                e.HeatersSysTemp();
                e.HeatersEfficiency();
                e.HeatersPower();
                e.FuelsSortNr();
                e.FuelsEnergy();
                e.FuelsPrice();
                e.FuelsCO2();
                float value = 0;
                e.ReadParam(QStringLiteral("BrineLow"), value);
                e.shortNames();
                // The entry's own first index is used when it lies in 0 to 50, otherwise 0. A
                // start of 7 gives Data(7); a start of -3 or 51 gives Data(0).
                e.Data(e.IndexStart < 0 || e.IndexStart > 50 ? 0 : e.IndexStart);
            } catch (const RuntimeError&) {
            }
        }
    }
    try {
        lib.Lista_Fuel(2);
    } catch (const RuntimeError&) {
    }
    for (int h = lib.Heaters().IndexStart; h <= lib.Heaters().IndexStop && h < lib.Heaters().IndexStart + Used;
         ++h) {
        // The prompt keeps the messages of the whole run, so the number is taken anew for each
        // heater type. With 4 messages before a type, 5 after it are accepted and 6 are reported.
        // The check is made after a raise as well.
        const qsizetype before = prompt.messages().size();
        PrimärEnergiUnits unit;
        try {
            unit.SetStandardValues(lib, static_cast<std::int16_t>(h));
        } catch (const RuntimeError&) {
        }
        if (prompt.messages().size() > before + 1)
            return QStringLiteral("the standard values of a heater type gave more than one message");
    }
    return {};
}

// What a file browser shows of a project: the walk asks nothing and reads only into its own scratch.
QString runProjectPreview(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("preview"));
    const QString path = QDir(folder).filePath(QStringLiteral("fuzz.KR7"));
    writeFile(path, bytes);
    ProgramLikeEnvironment env(folder);
    NumberTexts texts;
    // What the preview found is not looked at. There is no handler here either, so damaged bytes
    // have to be dealt with inside read; an exception from it leaves the run.
    ProjectFilePreview preview(env, QStringLiteral(","), texts);
    preview.read(path);
    return {};
}

// The bytes of a horizon as saved; empty when it cannot be saved.
QByteArray savedHorizon(const ShadingFactor& horizon, const QString& path)
{
    // The file at path is written over at each call. A caller that compares two states therefore
    // keeps their bytes in memory and can use one file name for both.
    return SaveHorizonFile(path, horizon) ? readFile(path) : QByteArray();
}

QString runHorizon(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("horizon"));
    const QString path = QDir(folder).filePath(QStringLiteral("fuzz.krh"));
    const QString state = QDir(folder).filePath(QStringLiteral("state.krh"));
    writeFile(path, bytes);
    ShadingFactor horizon;
    // The state has to be saved before the load, because the load fills this same object. After a
    // refusal the horizon is judged by its saved bytes, so the comparison covers what the writer
    // stores.
    const QByteArray before = savedHorizon(horizon, state);
    if (before.isEmpty())
        return QStringLiteral("a new horizon could not be saved");
    QString error;
    if (LoadHorizonFile(path, horizon, &error)) {
        // A horizon that was read is saved again as the program saves it.
        if (savedHorizon(horizon, state).isEmpty())
            return QStringLiteral("a horizon that was read could not be saved");
        return {};
    }
    if (error.isEmpty())
        return QStringLiteral("a horizon file that was not read gave no reason");
    if (savedHorizon(horizon, state) != before)
        return QStringLiteral("a horizon file that was not read changed the horizon");
    return {};
}

QString runHeatUnit(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("heatunit"));
    const QString path = QDir(folder).filePath(QStringLiteral("fuzz.huu"));
    writeFile(path, bytes);
    NumberTexts texts;
    DefaultPrompt prompt(affirmativeFor(bytes));
    PrimärEnergiUnits unit;
    // Two units are made alike and only one goes to the loader, so the other still shows the state
    // from before. The name set on both makes a loader that resets the unit before it gives up
    // show as a difference too.
    PrimärEnergiUnits before;
    unit.Name = before.Name = QStringLiteral("Kvar");
    if (heat::LoadUnitFile(unit, path, {}, prompt, texts))
        return {};
    // Exactly one message is asked for. With none the user would not learn why nothing was loaded,
    // and with two a single failure would be told twice.
    if (prompt.messages().size() != 1)
        return QStringLiteral("a unit file that was not read gave %1 messages").arg(prompt.messages().size());
    if (!unit.sameRecord(before))
        return QStringLiteral("a unit file that was not read changed the unit");
    return {};
}

QString runHeatUnitSet(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("heatunitset"));
    const QString path = QDir(folder).filePath(QStringLiteral("fuzz.hsu"));
    writeFile(path, bytes);
    NumberTexts texts;
    DefaultPrompt prompt(affirmativeFor(bytes));
    Primärenergi model;
    // The unit set is compared by its number of units, while a single unit is compared by its
    // whole record.
    const std::int16_t units = model.UnitNr;
    if (heat::LoadUnitSetFile(model, path, prompt, texts))
        return {};
    if (prompt.messages().size() != 1)
        return QStringLiteral("a unit-set file that was not read gave %1 messages").arg(prompt.messages().size());
    if (model.UnitNr != units)
        return QStringLiteral("a unit-set file that was not read changed the units");
    return {};
}

// The regulation values of a file: what was read is saved and read back to the same values.
QString runRegulation(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("regulation"));
    const QString path = QDir(folder).filePath(QStringLiteral("fuzz.txt"));
    writeFile(path, bytes);
    BBR_Class values;
    // A known line without its value or a number too large for its field raises, and the options window
    // then keeps the values it had.
    try {
        // A false result and a RuntimeError are both accepted refusals. Only values from a file
        // that was read to the end go on to the round trip below.
        if (!values.LoadTextFileAt(path))
            return {};
    } catch (const RuntimeError&) {
        return {};
    }
    // Saved with the C locale, whose decimal sign is a point, while the sample file of this kind
    // is saved with the Swedish locale and its decimal comma. The reader therefore has to take
    // both forms.
    const QString again = QDir(folder).filePath(QStringLiteral("again.txt"));
    if (!values.SaveTextFileAt(again, QLocale::c()))
        return QStringLiteral("regulation values that were read could not be saved");
    // A second, new object reads the saved file. A value that the writer left out would keep its
    // start value there and show as a difference, unless the file under test had given that very
    // value.
    BBR_Class back;
    try {
        if (!back.LoadTextFileAt(again))
            return QStringLiteral("regulation values that were saved could not be read again");
    } catch (const RuntimeError& e) {
        return QStringLiteral("regulation values that were saved raised when read again: ") + e.message();
    }
    if (!(back == values))
        return QStringLiteral("regulation values that were read did not read back the same");
    return {};
}

QString runClimatePattern(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("pattern"));
    const QString path = QDir(folder).filePath(QStringLiteral("fuzz.kcp"));
    writeFile(path, bytes);
    ClimateTables tables;
    // Each of the two tables gets a marker before the copy is taken. Without them, a reader that
    // clears the tables and then refuses the file could leave them equal to new ones, and the
    // comparison would find nothing.
    tables.Kv_ClassHours(1, 1, 0) = 555;
    tables.Kv_DurationCurves(2, 3) = -7.5f;
    const ClimateTables before = tables;
    const ClimatePatternRead read = ReadClimatePattern(tables, path);
    if (!read.ok && !(tables.Kv_ClassHours == before.Kv_ClassHours && tables.Kv_DurationCurves == before.Kv_DurationCurves))
        return QStringLiteral("a climate pattern that was refused changed the climate");
    // Each curve of a day part alone, as the curve window takes it.
    for (int part = 1; part <= 2; ++part)
        for (int kind = 1; kind <= 2; ++kind) {
            // Each of the four combinations of part and kind starts from its own copy of the
            // marked tables. A curve that was accepted in one turn therefore cannot disturb the
            // comparison in the next.
            ClimateTables one = before;
            if (!ReadClimatePatternCurve(one, path, part, kind).ok && !(one.Kv_ClassHours == before.Kv_ClassHours))
                return QStringLiteral("a climate pattern curve that was refused changed the climate");
        }
    return {};
}

QString runConstruction(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("construction"));
    const QString path = QDir(folder).filePath(QStringLiteral("fuzz.krm"));
    writeFile(path, bytes);
    envelope::ConstructionFileContent content;
    // The name marks the content. After a refusal it must still be there, and recordCount must
    // still be LayerRows, the value it has in new content.
    content.rowName[0] = QStringLiteral("Kvar");
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Read))
        return {};
    if (!envelope::ReadConstructionFile(file, content)) {
        if (content.rowName[0] != QLatin1String("Kvar") || content.recordCount != envelope::LayerRows)
            return QStringLiteral("a construction file that was not read changed the construction");
        return {};
    }
    // A construction that was read is saved and read back the same.
    const QString again = QDir(folder).filePath(QStringLiteral("again.krm"));
    BinaryFile out;
    if (!out.open(again, BinaryFile::Mode::Write))
        return QStringLiteral("no file to save the construction to");
    try {
        envelope::WriteConstructionFile(out, content);
    } catch (const RuntimeError&) {
        return QStringLiteral("a construction that was read could not be saved");
    }
    // The commit must come before the file is opened for reading below. A false result counts as a
    // failed save even when every write before it went through.
    if (!out.commit())
        return QStringLiteral("a construction that was read could not be saved");
    BinaryFile in;
    envelope::ConstructionFileContent back;
    if (!in.open(again, BinaryFile::Mode::Read) || !envelope::ReadConstructionFile(in, back))
        return QStringLiteral("a construction that was read and saved could not be read again");
    // The rows are compared by name and by nr, up to the number of records that the first read
    // reported.
    for (int i = 0; i < content.recordCount; ++i)
        if (back.rowName[i] != content.rowName[i] || back.rows[i].nr != content.rows[i].nr)
            return QStringLiteral("a construction that was read did not read back the same");
    return {};
}

// A language table of the shipped Swedish texts of the result categories only: enough for the names
// file, quick to read.
QString categoryLanguageFile(const ReaderRunPlace& place, const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Svenska.cod"));
    if (QFileInfo::exists(path))
        return path;
    // The wanted text numbers are collected in a set first, so each line of the shipped file costs
    // one lookup, and two categories with the same text number do not give the line twice.
    QSet<int> wanted;
    for (int i = 0; i < BenämningarClass::Categories; ++i)
        wanted.insert(BenämningarClass::standardCategory(i).textNumber);
    QByteArray out;
    const QByteArray shipped = readFile(QDir(place.dataFolder).filePath(QStringLiteral("Language/Svenska.cod")));
    for (const QByteArray& line : shipped.split('\n')) {
        const QByteArray number = line.left(line.indexOf('\t'));
        bool ok = false;
        // toInt returns 0 when the part before the tab is no number, so ok has to be tested too,
        // or such a line would be kept if 0 were wanted. The order counts: the left side of &&
        // sets ok before the right side reads it. split has removed the line end, so it is put
        // back.
        if (wanted.contains(number.toInt(&ok)) && ok)
            out += line + '\n';
    }
    writeFile(path, out);
    return path;
}

QString runCustomNames(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("names"));
    const QString path = QDir(folder).filePath(QStringLiteral("CustomNames.txt"));
    writeFile(path, bytes);
    // The table must lie in the folder before SetLanguage is called, since FolderParent sends the
    // language there for its file.
    categoryLanguageFile(place, folder);
    FolderParent parent(folder);
    Language language;
    language.setParent(&parent);
    // A reference into the environment of language, so it is valid only as long as language lives.
    // What is set through it applies to the object that the language itself holds, not to a copy.
    BenämningarClass& names = language.environment().Benämningar();
    names.setNamesFilePath(path);
    QString file = QStringLiteral("Svenska.cod");
    language.SetLanguage(file);
    // The words in use, as every text of the program asks for them.
    names.UseThis = true;
    for (int i = 0; i < BenämningarClass::Categories; ++i) {
        const int n = BenämningarClass::standardCategory(i).textNumber;
        language.Strings(n);
        names.Benämning(n, QStringLiteral("Fasader och fönster"));
    }
    // What was read is saved whole.
    QString error;
    // The path is moved to a new name before the save, so the file under test stays on the disk as
    // it was given.
    names.setNamesFilePath(QDir(folder).filePath(QStringLiteral("again.txt")));
    if (!names.SaveTextFile(&error))
        return QStringLiteral("names that were read could not be saved: ") + error;
    return {};
}

QString runBackupSettings(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("backup"));
    ProgramBackup_Class backup(folder);
    writeFile(backup.settingsPath(), bytes);
    BackupSettings settings;
    // The file has just been written, so a false result cannot be put down to a missing file.
    // Damaged content has to end in usable numbers, zero or more, and not in a refusal.
    if (!ReadBackupSettings(backup.settingsPath(), settings))
        return QStringLiteral("a settings file that exists could not be read");
    if (settings.NumberOfDaysToStore < 0 || settings.MinimumFreeStorage < 0)
        return QStringLiteral("a settings file gave a negative number");
    // A start with a run backup of today: a damaged file never costs it, whatever the days read.
    const QString run = backup.path(QStringLiteral("KR7_20160509-080000&Fuzz.krb"));
    // The backup's name gives 08:00 and the start is set to 12:00 on the same day, so it is four
    // hours old. With one or more days to store it has to survive the start; with 0 days its
    // removal is accepted.
    writeFile(run, "x");
    backup.StartProgram(QDateTime(QDate(2016, 5, 9), QTime(12, 0)));
    if (settings.NumberOfDaysToStore > 0 && !QFileInfo::exists(run))
        return QStringLiteral("a start deleted a run backup of today");
    return {};
}

QString runReportHeader(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("header"));
    const QString path = QDir(folder).filePath(QStringLiteral("fuzz.hdr"));
    writeFile(path, bytes);
    ProgramLikeEnvironment env(folder);
    ProgramSettings settings(env);
    NumberTexts texts;
    // The header gets its start values before the file is read. A raise does not end the run: the
    // drawing below then works on the start values with whatever was read on top of them.
    ResetBlanket(settings, texts);
    // A short file or a number too large for its field raises; the header window then puts back what
    // it had.
    try {
        // The last byte of the input decides the flag, so both ways of reading are reached. The
        // sample headers are stored with 0 and with 1 to match.
        LoadHeader(settings, path, affirmativeFor(bytes) ? 1 : 0);
    } catch (const RuntimeError&) {
    }
    // The header as the reports draw it.
    for (int kind = -1; kind <= 12; ++kind)
        Standard_Header(settings, kind, texts);
    return {};
}

QString runXlsx(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("xlsx"));
    const QString path = QDir(folder).filePath(QStringLiteral("fuzz.xlsx"));
    writeFile(path, bytes);
    QString error;
    const std::optional<office::Workbook> book = office::ReadXlsx(path, &error);
    if (!book) {
        if (error.isEmpty())
            return QStringLiteral("a workbook that was not read gave no reason");
        return {};
    }
    // What the imports read of a sheet; at most this many rows and columns of each.
    constexpr int Used = 200;
    for (const office::Sheet& sheet : book->sheets())
        for (int r = 1; r <= std::min(sheet.lastRow(), Used); ++r)
            for (int c = 1; c <= std::min(sheet.lastColumn(), Used); ++c) {
                // Rows and columns count from 1. A sheet that claims a million rows and 16,000
                // columns costs 200 x 200 = 40,000 cells here, each asked for both as a number and
                // as a text, whatever kind it is.
                sheet.number(r, c);
                sheet.text(r, c);
            }
    // A workbook that was read is written and read again with the same sheets.
    const QString again = QDir(folder).filePath(QStringLiteral("again.xlsx"));
    if (!office::WriteXlsx(*book, again, &error))
        return QStringLiteral("a workbook that was read could not be written: ") + error;
    const std::optional<office::Workbook> back = office::ReadXlsx(again, &error);
    if (!back)
        return QStringLiteral("a workbook that was read and written could not be read again: ") + error;
    // The round trip is judged by the number of sheets; names and cells may differ without a
    // report.
    if (back->sheets().size() != book->sheets().size())
        return QStringLiteral("a workbook that was read and written lost sheets");
    return {};
}

QString runWindowLibrary(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("windowlib"));
    const QString path = QDir(folder).filePath(QStringLiteral("Window [Svenska].KRI"));
    writeFile(path, bytes);
    const QString endMarker = QStringLiteral("T1427");
    WindowTypeTable table;
    table.read(path, endMarker);
    table.rowsInUse(endMarker);
    return {};
}

QString runAuthorityLibrary(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("authoritylib"));
    const QString path = QDir(folder).filePath(QStringLiteral("Authority [Svenska].KRI"));
    writeFile(path, bytes);
    AuthorityTexts texts;
    texts.read(path);
    for (int c = 1; c <= 3; ++c)
        texts.column(c);
    return {};
}

// ---- Files the program writes ----

std::vector<QByteArray> writtenProjects(const ReaderRunPlace& place)
{
    // The folder is emptied at each turn, so the bytes are read into memory before the next type
    // begins. A type that cannot be written is left out, and the others still give their samples.
    std::vector<QByteArray> out;
    for (std::int16_t type : {defaults::General, defaults::Office, defaults::Dwelling, defaults::School}) {
        const QString folder = freshFolder(place, QStringLiteral("written"));
        Program p(folder, false, type);
        const QString path = QDir(folder).filePath(QStringLiteral("new.KR7"));
        if (WriteProjectFile(p.context, path))
            out.push_back(readFile(path));
    }
    return out;
}

std::vector<QByteArray> writtenTemplates(const ReaderRunPlace& place)
{
    std::vector<QByteArray> out;
    for (std::int16_t type : {defaults::Office, defaults::Dwelling}) {
        const QString folder = freshFolder(place, QStringLiteral("written"));
        Program p(folder, false, type);
        const QString path = QDir(folder).filePath(QStringLiteral("new.mall"));
        if (WriteTemplateFile(p.context, p.geometry, path))
            out.push_back(readFile(path));
    }
    // A template of every building the program ships, as the program saves one from the open building.
    const QDir data(place.dataFolder);
    // Each shipped building is opened in a program of its own and then saved as a template, so the
    // samples carry the content of real buildings too. One that cannot be opened is skipped: the
    // program would then still hold the new office project, which the loop above has already
    // saved.
    for (const QString& shipped : {QStringLiteral("TypeBuildings"), QStringLiteral("Scenario")})
        for (const QFileInfo& f : QDir(data.filePath(shipped)).entryInfoList({QStringLiteral("*.kr7")}, QDir::Files)) {
            const QString folder = freshFolder(place, QStringLiteral("written"));
            Program p(folder, false);
            OpenProjectOrTemplate(p.context, f.filePath(), -1, 1);
            if (p.model.file.Pl_FileError != 0)
                continue;
            const QString path = QDir(folder).filePath(QStringLiteral("shipped.mall"));
            if (WriteTemplateFile(p.context, p.geometry, path))
                out.push_back(readFile(path));
        }
    return out;
}

std::vector<QByteArray> writtenGeometry(const ReaderRunPlace& place)
{
    const QString folder = freshFolder(place, QStringLiteral("written"));
    Program p(folder, false);
    const QString path = QDir(folder).filePath(QStringLiteral("new.kr7_graph"));
    // The writer needs both the building part and the editor of the geometry. They come from a
    // whole Program, so the sample is the drawing that a new project has.
    if (!templates::SaveGeometryFile(path, *p.geometry.arch, p.geometry.editor, p.prompt, p.texts))
        return {};
    return {readFile(path)};
}

std::vector<QByteArray> writtenZoneLists(const ReaderRunPlace& place)
{
    const QString folder = freshFolder(place, QStringLiteral("written"));
    const QString path = QDir(folder).filePath(QStringLiteral("new.krs"));
    zonelist::ZoneList list;
    list.Kr_ZonAntalArea = 2.0f;
    list.Kr_ZonAntalTime = 1;
    // The time index comes first in Kr_BatchFiler, the area index second. Example: area 1 and time
    // 0 give the name zon10.kr7 and the area 120.5 x 2 = 241, and area 2 gives 120.5 x 3 = 361.5,
    // so entries that change places can be told apart.
    for (int a = 0; a <= 2; ++a)
        for (int t = 0; t <= 1; ++t) {
            zonelist::BatchFileEntry& e = list.Kr_BatchFiler(t, a);
            e.Filname = QStringLiteral("C:\\Projekt\\zon%1%2.kr7").arg(a).arg(t);
            e.AreaSort = static_cast<std::int16_t>(a);
            e.Area = 120.5f * float(a + 1);
            e.TimeSort = static_cast<std::int16_t>(t);
            e.Time = 0.5f;
            e.Satt = -1;
        }
    NumberTexts texts;
    DefaultPrompt prompt;
    // SaveBatchList is given a folder but no file name, so the path is laid ready in the prompt.
    // The outcome is judged by the file alone: no bytes means no sample.
    prompt.saveChoice = path;
    zonelist::SaveBatchList(list, prompt, texts, texts, folder);
    const QByteArray bytes = readFile(path);
    if (bytes.isEmpty())
        return {};
    return {bytes};
}

std::vector<QByteArray> writtenSettings(const ReaderRunPlace& place)
{
    QString folder = freshFolder(place, QStringLiteral("written"));
    ProgramLikeEnvironment env(folder);
    ProgramSettings settings(env);
    DefaultPrompt prompt;
    // Settings that cannot be saved give no sample here. The same failure is a finding in
    // runSettings, which saves new settings as its first step.
    try {
        settings.SaveIniFile(folder, prompt);
    } catch (const RuntimeError&) {
        return {};
    }
    return {readFile(QDir(folder).filePath(QStringLiteral("KR7.INI")))};
}

std::vector<QByteArray> writtenScheduleTemplates(const ReaderRunPlace& place)
{
    const QString folder = freshFolder(place, QStringLiteral("written"));
    const QString path = QDir(folder).filePath(QStringLiteral("new.bsm"));
    Shema schedule;
    // Ntal is 3 with five points: the three that lie between the ends at 0 and 1440. The last
    // index is thus Ntal + 1 = 4, and a change to the points has to keep the two in step.
    schedule.Ntal = 3;
    const float points[][2] = {{0, 0.2f}, {420, 1.0f}, {1020, 0.6f}, {1200, 0.2f}, {1440, 0.2f}};
    for (int i = 0; i <= 4; ++i) {
        schedule.Mat(i, 0) = points[i][0];
        schedule.Mat(i, 1) = points[i][1];
    }
    if (writeScheduleTemplate(path, QStringLiteral("Kontor vardag"), schedule) != TemplateFileStatus::Ok)
        return {};
    return {readFile(path)};
}

// Detailed temperatures (.stf): for each hour its number (1..24) and 51 values, two days, then -1.
std::vector<QByteArray> writtenDetailedTemperatures(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("new.stf"));
    BinaryFile f;
    if (!f.open(path, BinaryFile::Mode::Write))
        return {};
    // Two days of 24 hours give 48 records. The first value is -5.0 + 0.5 = -4.5; the last one,
    // for day 1, hour 24 and c = 50, is -5.0 + 12.0 + 5.0 + 1 = 13.0.
    for (int day = 0; day < 2; ++day)
        for (std::int16_t h = 1; h <= 24; ++h) {
            f.writeInteger(h);
            for (int c = 0; c <= 50; ++c)
                f.writeDouble(-5.0 + 0.5 * h + 0.1 * c + day);
        }
    // The closing record has its 51 numbers as well, so all 49 records of the file have the same
    // layout.
    f.writeInteger(-1);
    for (int c = 0; c <= 50; ++c)
        f.writeDouble(0.0);
    if (!f.commit())
        return {};
    return {readFile(path)};
}


std::vector<QByteArray> writtenHorizons(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("new.krh"));
    ShadingFactor horizon;
    return {savedHorizon(horizon, path)};
}

std::vector<QByteArray> writtenHeatUnits(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("new.huu"));
    NumberTexts texts;
    DefaultPrompt prompt;
    PrimärEnergiUnits unit;
    unit.Name = QStringLiteral("Panna");
    if (!heat::SaveUnitFile(unit, path, prompt, texts))
        return {};
    return {readFile(path)};
}

std::vector<QByteArray> writtenHeatUnitSets(const ReaderRunPlace& place)
{
    const QString folder = freshFolder(place, QStringLiteral("written"));
    // A unit set is a project's heat production, so a whole Program is made to get the one that a
    // new project starts with.
    Program p(folder, false);
    const QString path = QDir(folder).filePath(QStringLiteral("new.hsu"));
    if (!heat::SaveUnitSetFile(p.model.heatProduction, path, p.prompt, p.texts))
        return {};
    return {readFile(path)};
}

std::vector<QByteArray> writtenRegulationValues(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("new.txt"));
    BBR_Class values;
    if (!values.SaveTextFileAt(path, QLocale(QLocale::Swedish, QLocale::Sweden)))
        return {};
    return {readFile(path)};
}

std::vector<QByteArray> writtenClimatePatterns(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("new.kcp"));
    ClimateTables tables;
    // The classes run from -20 to 20, so the sample has hours at negative indexes as well as at 0
    // and above. The curve rises by one at each step, from -20 at r = 0 to 20 at r = 40.
    for (int c = -20; c <= 20; ++c) {
        tables.Kv_ClassHours(1, 1, c) = 100;
        tables.Kv_ClassHours(2, 3, c) = 50;
    }
    for (int r = 0; r <= 40; ++r)
        tables.Kv_DurationCurves(1, r) = -20.0f + float(r);
    if (!WriteClimatePattern(tables, path))
        return {};
    return {readFile(path)};
}

std::vector<QByteArray> writtenConstructions(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("new.krm"));
    // Only the first row is filled. recordCount keeps its start value, so the other rows are
    // written as new content has them, and the sample holds filled and unfilled rows together.
    envelope::ConstructionFileContent content;
    content.rowName[0] = QStringLiteral("Betong");
    content.rowThickness[0] = 3;
    content.rows[0].nr = 12;
    content.rows[0].Exist = true;
    content.rows[0].Tjocklek = 150.0f;
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Write))
        return {};
    try {
        envelope::WriteConstructionFile(file, content);
    } catch (const RuntimeError&) {
        return {};
    }
    if (!file.commit())
        return {};
    return {readFile(path)};
}

std::vector<QByteArray> writtenCustomNames(const ReaderRunPlace& place)
{
    const QString folder = freshFolder(place, QStringLiteral("written"));
    categoryLanguageFile(place, folder);
    FolderParent parent(folder);
    Language language;
    language.setParent(&parent);
    BenämningarClass& names = language.environment().Benämningar();
    const QString path = QDir(folder).filePath(QStringLiteral("CustomNames.txt"));
    names.setNamesFilePath(path);
    QString file = QStringLiteral("Svenska.cod");
    language.SetLanguage(file);
    names.UseThis = true;
    // Index 0 gives a standard category another word. Index Categories is the first one after the
    // standard ones; there the original ord and its replacement Eget ord form a pair, so both
    // setters must be called with the same index.
    names.setBenämning_Mitt_Nr(0, QStringLiteral("Ytterväggar"));
    names.setBenämning_Mitt_Nr(BenämningarClass::Categories, QStringLiteral("Eget ord"));
    names.setBenämning_Org_Nr(BenämningarClass::Categories, QStringLiteral("ord"));
    if (!names.SaveTextFile())
        return {};
    return {readFile(path)};
}

std::vector<QByteArray> writtenBackupSettings(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("BackUp.ini"));
    BackupSettings settings;
    settings.NumberOfDaysToStore = 7;
    std::vector<QByteArray> out;
    // Both files go to the same path, the second over the first, so each is read before the next
    // is written.
    for (bool storage : {true, false})
        if (WriteBackupSettings(path, settings, storage))
            out.push_back(readFile(path));
    return out;
}

std::vector<QByteArray> writtenReportHeaders(const ReaderRunPlace& place)
{
    const QString folder = freshFolder(place, QStringLiteral("written"));
    ProgramLikeEnvironment env(folder);
    ProgramSettings settings(env);
    NumberTexts texts;
    ResetBlanket(settings, texts);
    std::vector<QByteArray> out;
    // The header is stored once for each value of the flag, under a name of its own. A FileError
    // costs only the one sample, while other errors pass on to the caller.
    for (std::int16_t complete : {0, 1}) {
        const QString path = QDir(folder).filePath(QStringLiteral("new%1.hdr").arg(complete));
        try {
            StoreHeader(settings, path, complete);
        } catch (const FileError&) {
            continue;
        }
        out.push_back(readFile(path));
    }
    return out;
}

std::vector<QByteArray> writtenWorkbooks(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("new.xlsx"));
    office::Workbook book;
    office::Sheet& sheet = book.addSheet(QStringLiteral("Resultat"));
    sheet.setText(1, 1, QStringLiteral("Månad"));
    // The sheet gets a text, a fraction, a large negative number and a column width, and the
    // second sheet stays without cells, so a reader that starts from this sample also meets an
    // empty sheet.
    sheet.setNumber(2, 1, 1.5);
    sheet.setNumber(2, 2, -3e5);
    sheet.setColumnWidth(1, 20);
    book.addSheet(QStringLiteral("Tom"));
    if (!office::WriteXlsx(book, path))
        return {};
    return {readFile(path)};
}
}  // namespace

bool affirmativeFor(const QByteArray& bytes)
{
    // Example: a last byte of 0x31 has its lowest bit set and gives Yes, 0x30 gives No. Empty
    // input gives No, and that test must stand first because back() needs at least one byte. The
    // answer depends on the bytes alone, so an input that led to a finding gets the same answer
    // when it is run again.
    return !bytes.isEmpty() && (static_cast<unsigned char>(bytes.back()) & 1u) != 0;
}

const std::vector<ReaderKind>& readerKinds()
{
    // Built on the first call and not changed afterwards, so the pointers that findReaderKind
    // hands out stay valid for the rest of the run. A kind added to the vector later could move
    // its elements and break them.
    static const std::vector<ReaderKind> kinds = [] {
        // Each row holds the name, the patterns of shipped files, the run function and, for some
        // kinds, the function that writes samples. Every row here without a pattern has such a
        // function; a new row with neither would have no file to start from.
        std::vector<ReaderKind> all = {
        {"project", {QStringLiteral("TypeBuildings/*.kr7"), QStringLiteral("Scenario/*.kr7")}, runProject, writtenProjects},
        {"project-preview", {QStringLiteral("TypeBuildings/*.kr7")}, runProjectPreview, writtenProjects},
        {"template", {}, runTemplate, writtenTemplates},
        {"geometry", {}, runGeometry, writtenGeometry},
        {"zonelist", {}, runZoneList, writtenZoneLists},
        {"climate-clm", {QStringLiteral("Climate/*.clm")}, runClimateClm},
        {"climate-klm", {QStringLiteral("Climate/klm/*.klm")}, runClimateKlm},
        {"climate-sta", {QStringLiteral("Climate/*.sta")}, runClimateSta},
        {"climate-hum", {QStringLiteral("Climate/*.hum")}, runClimateHum},
        {"climate-stf", {}, runClimateStf, writtenDetailedTemperatures},
        {"climate-index", {QStringLiteral("Climate/ClimateFiles.kri")}, runClimateIndex},
        {"climate-ashrae", {QStringLiteral("Climate/InfoFiles/Ashrae_SW.KRI")}, runAshrae},
        {"climate-energy", {QStringLiteral("Climate/InfoFiles/Energy_SW.KRI")}, runEnergy},
        {"climate-averageyear", {QStringLiteral("Climate/InfoFiles/AverageYear_SW.KRI")}, runAverageYear},
        {"postal-list", {QStringLiteral("Climate/InfoFiles/as.bin")}, runPostalList},
        {"standard-link", {QStringLiteral("Climate/Standard_Link.prn")}, runStandardLink},
        {"settings", {}, runSettings, writtenSettings},
        {"language", {QStringLiteral("Language/*.cod")}, runLanguage},
        {"schedule-template", {}, runScheduleTemplate, writtenScheduleTemplates},
        {"material-library", {QStringLiteral("Material_Descript/*.KRI")}, runMaterialLibrary},
        {"people-library", {QStringLiteral("People_Descript/*.KRI")}, runPeople},
        {"heat-plant-library", {QStringLiteral("HeatPlants/*.KR7HPData")}, runHeatPlantLibrary},
        {"window-library", {QStringLiteral("Window_Descript/*.KRI")}, runWindowLibrary},
        {"authority-library", {QStringLiteral("Authority_Descript/*.KRI")}, runAuthorityLibrary},
        {"horizon", {}, runHorizon, writtenHorizons},
        {"heat-unit", {}, runHeatUnit, writtenHeatUnits},
        {"heat-unit-set", {}, runHeatUnitSet, writtenHeatUnitSets},
        {"regulation", {}, runRegulation, writtenRegulationValues},
        {"climate-pattern", {}, runClimatePattern, writtenClimatePatterns},
        {"construction", {}, runConstruction, writtenConstructions},
        {"custom-names", {}, runCustomNames, writtenCustomNames},
        {"backup-settings", {}, runBackupSettings, writtenBackupSettings},
        {"report-header", {}, runReportHeader, writtenReportHeaders},
        {"xlsx", {}, runXlsx, writtenWorkbooks},
        };
        // The function returns a new vector, which the loop keeps alive to its end. Nobody else
        // holds its elements, so they can be moved out and need not be copied.
        for (ReaderKind& k : documentReaderKinds())
            all.push_back(std::move(k));
        // The name without parentheses is the function's address, which is null when a weak symbol
        // is not linked in. The call must stay behind this test, since calling through a null
        // address would end the program.
        if (updateReaderKinds)
            for (ReaderKind& k : updateReaderKinds())
                all.push_back(std::move(k));
        if (appReaderKinds)
            for (ReaderKind& k : appReaderKinds())
                all.push_back(std::move(k));
        return all;
    }();
    return kinds;
}

const ReaderKind* findReaderKind(const QString& name)
{
    // The first match wins, so a kind that comes from another file under a name already in the
    // table above is not reached by that name. An unknown name gives null, which the caller has to
    // test for.
    for (const ReaderKind& k : readerKinds())
        if (name == QLatin1String(k.name))
            return &k;
    return nullptr;
}

}  // namespace kr7::fuzzing
