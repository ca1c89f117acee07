// The type buildings that ship as project files (data/TypeBuildings, named in data/KR7start.ini) are
// the built-in type buildings: read through the project file reader they give the project the
// built-in defaults give, and the project they start has no file of its own until it is saved.
#include "app/application.h"
#include "app/grunden.h"
#include "app/total_analysis_office.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "project/services/project_sections.h"
#include "results/totalanalysis/reset_window.h"
#include "results/window/res.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "model/project/project_model.h"
#include "project/file/variable_dump.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

struct TypeBuildingFiles : ::testing::Test {
    QTemporaryDir root;
    QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    ScriptedPrompt prompt;
    std::unique_ptr<Application> app;

    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(kr7::testing::copyShippedData(data, {QStringLiteral("Language"), QStringLiteral("TypeBuildings")}));
        const QString shipped = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/KR7start.ini"));
        ASSERT_TRUE(QFile::copy(shipped, QDir(data).filePath(QStringLiteral("KR7start.ini"))));
        app = std::make_unique<Application>(root.path(), &prompt,
                                            StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry"))));
        ASSERT_TRUE(app->start());
    }
    // Every project variable but the description texts of the type building.
    QStringList variables()
    {
        QStringList lines = ProjectVariableLines(app->projectFile());
        lines.removeIf([](const QString& line) {
            return line.startsWith(QLatin1String("Ps_Typename")) || line.startsWith(QLatin1String("Bs_beskriv"));
        });
        return lines;
    }
    // The name and file of a type building as KR7start.ini gives them (six quoted fields), the file in the
    // language of the run (the file name's "[Selected language]", in any letter case).
    std::pair<QString, QString> slot(const QString& ini, int type)
    {
        QFile f(ini);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList fields;
        for (const QString& part : QString::fromLatin1(f.readAll()).split(QLatin1Char('"')))
            if (!part.trimmed().isEmpty() && part.trimmed() != QLatin1String(","))
                fields << part;
        EXPECT_EQ(fields.size(), 6);
        const QString language = app->settings().DefinedLanguage().trimmed();
        QString file = QDir(QFileInfo(ini).path()).filePath(fields.value(2 * (type - 1) + 1));
        file.replace(QStringLiteral("[Selected language]"), QLatin1Char('[') + language + QLatin1Char(']'));
        const QDir folder = QFileInfo(file).dir();
        for (const QString& name : folder.entryList(QDir::Files))
            if (name.compare(QFileInfo(file).fileName(), Qt::CaseInsensitive) == 0)
                file = folder.filePath(name);
        return {fields.value(2 * (type - 1)), file};
    }
};

}  // namespace

TEST_F(TypeBuildingFiles, EachFileGivesTheBuiltInTypeBuildingAndStartsUnnamed)
{
    const QString ini = QDir(data).filePath(QStringLiteral("KR7start.ini"));
    Grunden& main = app->mainWindow();
    for (std::int16_t type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        // The built-in type building.
        main.File1N.clear();
        main.File2N.clear();
        main.File3N.clear();
        app->MNU_File_new_(type);
        const ProjectModel builtIn = app->project();
        const QStringList builtInVariables = variables();

        // The same type building from its file, as the start menu and the File menu open it.
        const auto [name, file] = slot(ini, type);
        ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        (type == 1 ? main.File1N : type == 2 ? main.File2N : main.File3N) = name;
        (type == 1 ? main.File1F : type == 2 ? main.File2F : main.File3F) = file;
        prompt.clear();
        prompt.answer(Answer::No);  // the built-in project counts as changed: it is not saved
        app->newFromTypeBuilding(type);
        const ProjectModel& read = app->project();
        EXPECT_EQ(variables(), builtInVariables);
        EXPECT_FALSE(prompt.showed(QStringLiteral("KR7"))) << prompt.messages().join(u'\n').toStdString();
        EXPECT_TRUE(read.hvac == builtIn.hvac);
        EXPECT_TRUE(read.designPower == builtIn.designPower);
        EXPECT_EQ(read.designPower.Bl_DimDiffDay, 0);
        EXPECT_EQ(read.designPower.Bl_DimStatic, 0);
        EXPECT_EQ(read.building.Kr_Totalyta, builtIn.building.Kr_Totalyta);
        EXPECT_EQ(read.building.Kr_VOLYM, builtIn.building.Kr_VOLYM);
        EXPECT_EQ(read.kv.Kr_ClimateSite, builtIn.kv.Kr_ClimateSite);
        EXPECT_EQ(read.HotWater.Menu, builtIn.HotWater.Menu);
        // A project of no file of its own, which counts as changed.
        EXPECT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
        EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
    }
}

// The shipped type buildings hold, in every identification field, the field's own name ("Uppdrag nr",
// "Kunder", "Commission no."): a project started from one, in either language, has those fields empty,
// and File > Project id shows them empty, for the user to fill in.
TEST_F(TypeBuildingFiles, AProjectFromATypeBuildingHasEmptyIdentificationTexts)
{
    Grunden& main = app->mainWindow();
    for (const char* language : {"Svenska.cod", "English.cod"}) {
        QString file = QString::fromLatin1(language);
        ASSERT_EQ(app->settings().switchLanguage(file), 2);
        for (std::int16_t type : {1, 2, 3}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(type));
            const auto [name, path] = slot(QDir(data).filePath(QStringLiteral("KR7start.ini")), type);
            (type == 1 ? main.File1N : type == 2 ? main.File2N : main.File3N) = name;
            (type == 1 ? main.File1F : type == 2 ? main.File2F : main.File3F) = path;
            app->activeProject().SavedStamp = app->activeProject().ChangeStamp;
            app->newFromTypeBuilding(type);
            for (int k = 0; k <= 10; ++k)
                EXPECT_TRUE(app->project().bs.Bs_beskriv(k).isEmpty()) << k << " " << app->project().bs.Bs_beskriv(k).toStdString();
            bool shown = false;
            // The window lets pending events run while it places itself: it is looked for until it is up.
            std::function<void()> poll = [&] {
                auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!w) {
                    QTimer::singleShot(10, qApp, poll);
                    return;
                }
                shown = w->objectName() == QStringLiteral("set_id");
                for (int k = 0; k <= 10; ++k) {
                    auto* box = w->findChild<QLineEdit*>(QStringLiteral("Texter_%1").arg(k));
                    EXPECT_TRUE(box && box->text().isEmpty()) << k << " " << (box ? box->text().toStdString() : "");
                }
                w->reject();
            };
            QTimer::singleShot(0, qApp, poll);
            menuItem(main, QStringLiteral("MNUFile_id0"))->trigger();
            EXPECT_TRUE(shown);
        }
    }
}

TEST_F(TypeBuildingFiles, SavingTheTypeBuildingAsksForANameAndNeverWritesIntoTheCurrentFolder)
{
    const auto [name, file] = slot(QDir(data).filePath(QStringLiteral("KR7start.ini")), 1);
    Grunden& main = app->mainWindow();
    main.File1N = name;
    main.File1F = file;
    QTemporaryDir current;
    const QString before = QDir::currentPath();
    QDir::setCurrent(current.path());
    prompt.answer(Answer::No);
    menuItem(main, QStringLiteral("MNUFile_new1"))->trigger();
    const QByteArray shipped = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // Cancelled name dialog: nothing is written, the project stays changed.
    prompt.clear();
    prompt.file(std::nullopt);
    menuItem(main, QStringLiteral("MNUFile_save"))->trigger();
    EXPECT_TRUE(QDir(current.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());

    const QString chosen = QDir(root.path()).filePath(QStringLiteral("Mitt kontor.kr7"));
    prompt.file(chosen);
    menuItem(main, QStringLiteral("MNUFile_save"))->trigger();
    QDir::setCurrent(before);
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_TRUE(QDir(current.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, chosen);
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
    // The shipped file is read, never written.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), shipped);
}

// A fresh installation whose data folder holds what the start menu's type buildings need, with the
// shipped start menu, and no user data or settings of an earlier run.
static void InstallForTheStartMenu(const QTemporaryDir& root)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(kr7::testing::copyShippedData(
        data, {QStringLiteral("Language"), QStringLiteral("HeatPlants"), QStringLiteral("Climate"),
               QStringLiteral("Climate/InfoFiles"), QStringLiteral("People_Descript"), QStringLiteral("Window_Descript"),
               QStringLiteral("Authority_Descript"), QStringLiteral("Material_Descript"),
               QStringLiteral("TypeBuildings")}));
    ASSERT_TRUE(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/KR7start.ini")),
                            QDir(data).filePath(QStringLiteral("KR7start.ini"))));
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
}

TEST(TypeBuildingStart, TheStartAndTheFileMenuOpenTheShippedTypeBuildings)
{
    QTemporaryDir root;
    InstallForTheStartMenu(root);
    if (HasFatalFailure())
        return;
    const QString area = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ScriptedPrompt prompt;
    {
        StartSetup setup = StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry")));
        setup.startSequence = true;
        Application app(root.path(), &prompt, setup);
        ASSERT_TRUE(app.start()) << prompt.messages().join(u'|').toStdString();
        // The office of the start came from its file.
        EXPECT_EQ(app.startData().kind, 1);
        EXPECT_TRUE(app.activeProject().Ps_AktuelProjectFile.isEmpty());
        Grunden& main = app.mainWindow();
        // The shipped names are language texts: the start menu names the type buildings in the run's language.
        EXPECT_EQ(main.File2N, app.settings().Language().Strings(5223));
        EXPECT_FALSE(main.File2N.isEmpty());
        EXPECT_NE(main.File2N, QStringLiteral("5223"));
        // The file of the run's language.
        EXPECT_TRUE(main.File2F.contains(QStringLiteral("TypeBuildings/Bostad [") + app.settings().DefinedLanguage().trimmed(),
                                         Qt::CaseInsensitive))
            << main.File2F.toStdString();
        EXPECT_TRUE(QFileInfo(main.File2F).isFile()) << main.File2F.toStdString();
        // File > New > dwelling opens the dwelling's file, unnamed and counted as changed.
        prompt.clear();
        prompt.answer(Answer::No);
        menuItem(main, QStringLiteral("MNUFile_new2"))->trigger();
        EXPECT_TRUE(app.activeProject().Ps_AktuelProjectFile.isEmpty());
        EXPECT_TRUE(app.activeProject().hasUnsavedChanges());
        EXPECT_EQ(app.activeProject().ProjectFileTitle, app.settings().Language().Strings(5258));
        app.removeRunMarker();
    }
    QDir(area).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
}

TEST(TypeBuildingStart, EachLanguageStartsTheTypeBuildingMadeInItsOwnLanguage)
{
    QStandardPaths::setTestModeEnabled(true);
    const struct { const char* language; const char* unit; } cases[] = {
        {"SVENSKA", "Fjärrvärme"},
        {"ENGLISH", "District heating"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QTemporaryDir root;
        const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
        ASSERT_TRUE(kr7::testing::copyShippedData(
            data, {QStringLiteral("Language"), QStringLiteral("HeatPlants"), QStringLiteral("Climate"),
                   QStringLiteral("Climate/InfoFiles"), QStringLiteral("People_Descript"),
                   QStringLiteral("Window_Descript"), QStringLiteral("Authority_Descript"),
                   QStringLiteral("Material_Descript"), QStringLiteral("TypeBuildings")}));
        ASSERT_TRUE(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/KR7start.ini")),
                                QDir(data).filePath(QStringLiteral("KR7start.ini"))));
        const QString area = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(area).removeRecursively();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
        const QString registry = QDir(root.path()).filePath(QStringLiteral("registry"));
        ScriptedPrompt prompt;
        {
            // The language chosen at an earlier start.
            Application first(root.path(), &prompt, StartSetup::quiet(registry));
            ASSERT_TRUE(first.start());
            first.settings().Language().DefinedLanguage = QString::fromLatin1(c.language);
            first.settings().SaveIniFile(prompt);
        }
        StartSetup setup = StartSetup::quiet(registry);
        setup.startSequence = true;
        Application app(root.path(), &prompt, setup);
        ASSERT_TRUE(app.start()) << prompt.messages().join(u'|').toStdString();
        ASSERT_EQ(app.settings().DefinedLanguage(), QString::fromLatin1(c.language));
        // The office came from its file, the one of the run's language: its production unit is named
        // in that language, and the start menu names it so too.
        EXPECT_EQ(app.startData().kind, 1);
        ASSERT_NE(app.project().heatProduction.Unit(1), nullptr);
        EXPECT_EQ(app.project().heatProduction.Unit(1)->Name, QString::fromUtf8(c.unit));
        EXPECT_EQ(app.mainWindow().File1N, app.settings().Language().Strings(5222));
        app.removeRunMarker();
        QDir(area).removeRecursively();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
    }
}

// The line under the project's file name in the results tells which type building the start project is
// until the project changes: a recalculation changes nothing, and neither does a total analysis whose
// reset brings back the building as it was ("Orginal"); the measures of the analysis applied do.
TEST(TypeBuildingStart, TheStartProjectsLineStaysThroughARecalculationAndAnAnalysisAnsweredOrginal)
{
    QTemporaryDir root;
    InstallForTheStartMenu(root);
    if (HasFatalFailure())
        return;
    const QString area = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ScriptedPrompt prompt;
    StartSetup setup = StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry")));
    setup.startSequence = true;
    Application app(root.path(), &prompt, setup);
    ASSERT_TRUE(app.start()) << prompt.messages().join(u'|').toStdString();
    ASSERT_EQ(app.startData().kind, 1);
    const Texts& texts = app.settings().Language();
    auto* line = app.resultsWindow().findChild<QLabel*>(QStringLiteral("Text2_0"));
    ASSERT_NE(line, nullptr);
    const QString heading = texts.Strings(4351) + app.startData().name;
    EXPECT_EQ(line->text(), heading);
    menuItem(app.mainWindow(), QStringLiteral("MNU_recalc"))->trigger();
    EXPECT_EQ(line->text(), heading);
    EXPECT_FALSE(app.activeProject().hasUnsavedChanges());

    // An analysis of three measures, run, taken with OK and answered "Orginal".
    kr7::testing::PlainOfficeMeasures(app.projectSections().GlobalTotalAnalys, 3);
    menuItem(app.mainWindow(), QStringLiteral("MNU_Total"))->trigger();
    TotalAnalys& w = app.totalAnalysisWindow();
    ASSERT_TRUE(w.isVisible());
    w.findChild<QPushButton*>(QStringLiteral("AutoAnalyse_0"))->click();
    w.waitForRun();
    ASSERT_GT(w.My_TotalAnalysVärde().AntalImplementeringar, 0) << prompt.messages().join(u'|').toStdString();
    const float roof = app.project().building.Kr_Roof(2);
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    TotalAnalys_Reset* reset = app.totalAnalysisReset();
    ASSERT_NE(reset, nullptr);
    reset->findChild<QPushButton*>(QStringLiteral("ValAvByggnadDo_0"))->click();
    EXPECT_EQ(app.project().building.Kr_Roof(2), roof);
    EXPECT_EQ(line->text(), heading);
    EXPECT_FALSE(app.activeProject().hasUnsavedChanges());

    // The treated building is a changed project: the line gives the time of the change.
    menuItem(app.mainWindow(), QStringLiteral("MNU_Total"))->trigger();
    w.findChild<QPushButton*>(QStringLiteral("AutoAnalyse_0"))->click();
    w.waitForRun();
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    app.totalAnalysisReset()->findChild<QPushButton*>(QStringLiteral("ValAvByggnadDo_1"))->click();
    EXPECT_TRUE(app.activeProject().hasUnsavedChanges());
    EXPECT_EQ(line->text(), QString::number(app.activeProject().ChangeStamp, 'f', 0));
    app.removeRunMarker();
    QDir(area).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
}

TEST_F(TypeBuildingFiles, ANewOfficeIsAnOfficeWhateverFileItsSlotNames)
{
    // The office slot names the school's file: the new project is the school's building, of the office kind.
    const auto [name, school] = slot(QDir(data).filePath(QStringLiteral("KR7start.ini")), 3);
    Grunden& main = app->mainWindow();
    main.File1N = name;
    main.File1F = school;
    prompt.answer(Answer::No);
    menuItem(main, QStringLiteral("MNUFile_new1"))->trigger();
    EXPECT_EQ(app->project().kr.Kr_Byggnad_Typ(0), 1);
    main.File2N = name;
    main.File2F = school;
    prompt.clear();
    prompt.answer(Answer::No);
    menuItem(main, QStringLiteral("MNUFile_new2"))->trigger();
    EXPECT_EQ(app->project().kr.Kr_Byggnad_Typ(0), 2);
}

// File > New resets the program's choices that belong to a new project (every result part shown, no
// curve kept in the diagrams) and writes the new building's air-flow entries in the units the user
// chose last, as the air-handling window remembers them; the flows the saved file gives back are the
// project's own. The office at 600 m²: its 4 l/s m² are 4 × 600 × 3.6 = 8640 m³/h, its minimum flow
// 100 l/s m² is 100 × 600 = 60000 l/s.
TEST_F(TypeBuildingFiles, ANewProjectTakesTheFlowUnitsChosenLastAndShowsEveryResultPart)
{
    Grunden& main = app->mainWindow();
    main.File1N.clear();
    ProgramSettings& s = app->settings();
    s.setSortIndexExc(1, QStringLiteral("7"));
    s.setSortIndexExc(2, QStringLiteral("3"));
    s.setPartdesk(3, 0);
    s.Pl_BalMem = 1;
    s.Pl_RetMem = 1;
    s.Pl_OutMem = 1;
    prompt.answer(Answer::No);
    menuItem(main, QStringLiteral("MNUFile_new1"))->trigger();
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const ProjectHvac& h = app->project().hvac;
        for (int d = 1; d <= 2; ++d) {
            EXPECT_EQ(h.Kr_FlowExcSort(d, 1), 7);
            EXPECT_EQ(h.Kr_FlowExcSort(d, 2), 3);
            EXPECT_EQ(NumValueSimple(h.Kr_FlowExcData(d, 1)), 8640.0);
            EXPECT_EQ(NumValueSimple(h.Kr_FlowExcData(d, 2)), 60000.0);
            EXPECT_FLOAT_EQ(h.Kr_SupplyAirFlow_Max(d), 4.0f);
            EXPECT_FLOAT_EQ(h.Kr_MinFlow(d, 0), 100.0f);
            // The office's unit (water-borne cooling): its SFP 2.5 half on each fan.
            EXPECT_FLOAT_EQ(h.Kr_Sfp_HygDay(d), 1.25f);
            EXPECT_FLOAT_EQ(h.Kr_SFP_HygNight(d), 1.25f);
        }
        EXPECT_EQ(app->project().building.Kr_Totalyta, 600.0f);
    };
    check("new");
    for (int k : {0, 2, 3, 4, 5})
        EXPECT_EQ(s.Partdesk(k), -1) << k;
    EXPECT_EQ(s.Pl_BalMem, 0);
    EXPECT_EQ(s.Pl_RetMem, 0);
    EXPECT_EQ(s.Pl_OutMem, 0);

    const QString chosen = QDir(root.path()).filePath(QStringLiteral("Enheter.kr7"));
    prompt.clear();
    prompt.file(chosen);
    menuItem(main, QStringLiteral("MNUFile_save"))->trigger();
    ASSERT_TRUE(QFile::exists(chosen));
    prompt.clear();
    prompt.answer(Answer::No);
    menuItem(main, QStringLiteral("MNUFile_new2"))->trigger();
    prompt.clear();
    prompt.file(chosen);
    menuItem(main, QStringLiteral("MNUFile_load"))->trigger();
    ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, chosen) << prompt.messages().join(u'|').toStdString();
    check("opened");
}

// A project without a file is named by a language text ("Nytt projekt"): after a change of
// language its name, the results window's caption and the name the save dialog proposes are the new
// language's, not the former one's.
TEST_F(TypeBuildingFiles, AProjectWithoutAFileIsNamedInTheLanguageChosenSince)
{
    Grunden& main = app->mainWindow();
    for (const char* language : {"Svenska.cod", "English.cod", "Svenska.cod"}) {
        SCOPED_TRACE(language);
        QString start = QString::fromLatin1(language);
        ASSERT_EQ(app->settings().switchLanguage(start), 2);
        prompt.clear();
        prompt.answer(Answer::No);
        menuItem(main, QStringLiteral("MNUFile_new1"))->trigger();
        prompt.clear();
        ASSERT_EQ(app->activeProject().ProjectName, app->settings().Language().Strings(222));

        QString other = QString::fromLatin1(std::strcmp(language, "English.cod") == 0 ? "Svenska.cod" : "English.cod");
        ASSERT_EQ(app->settings().switchLanguage(other), 2);
        const Texts& texts = app->settings().Language();
        EXPECT_EQ(app->activeProject().ProjectName, texts.Strings(222));
        EXPECT_EQ(app->resultsWindow().windowTitle(), texts.Strings(222));

        // An accepted input, then File > New, Yes to saving the change: the name dialog proposes the name
        // in the language now chosen; a cancel there keeps the project and its caption in that language.
        app->mainModule().StampProjectChange();
        prompt.clear();
        prompt.answer(Answer::Yes).file(std::nullopt);
        menuItem(main, QStringLiteral("MNUFile_new1"))->trigger();
        const auto& shown = prompt.shown();
        const auto dialog = std::find_if(shown.begin(), shown.end(), [](const ScriptedPrompt::Shown& s) {
            return s.kind == ScriptedPrompt::Kind::Save;
        });
        ASSERT_NE(dialog, shown.end());
        EXPECT_EQ(dialog->choices.value(0), texts.Strings(222));
        EXPECT_EQ(app->activeProject().ProjectName, texts.Strings(222));
        EXPECT_EQ(app->resultsWindow().windowTitle(), texts.Strings(222));
    }
}
