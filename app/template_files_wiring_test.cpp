// Template files from the main window's File menu: Save As under a name that is not a project file's
// writes a template, Save goes on writing the template, and Open reads it into the open project.
#include "app/wiring_fixture.h"
#include "input/geometry/graph_menu.h"
#include "model/project/project_model.h"
#include "project/services/project_services.h"
#include "project/services/project_scale.h"
#include "app/heat_pump_fixture.h"
#include "model/climate/climate_class.h"
#include "model/envelope/um_class.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "core/settings/recent_projects.h"
#include "core/ui/active_project.h"
#include "input/construction/bygg_kon.h"
#include "model/envelope/construction_rules.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct TemplateFilesWired : kr7::testing::WiredProgram {
    TemplateFilesWired() : WiredProgram(basicData()) {}

    static QByteArray head(const QString& path, int n)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
    }
};

TEST_F(TemplateFilesWired, SaveAsTemplateThenSaveKeepsATemplateThatOpens)
{
    choose("MNUFile_new1");
    app->project().building.Kr_Wall(2, 0) = 321.5f;
    app->activeProject().ChangeStamp += 1;
    const QString name = app->activeProject().ProjectName;
    const QString templ = QDir(root.path()).filePath(QStringLiteral("kontor.mall"));
    prompt.clear();
    prompt.file(templ);
    choose("MNUFile_save_as");
    const QByteArray heading = head(templ, 18);
    ASSERT_EQ(heading.size(), 18) << prompt.messages().join(u'|').toStdString();
    // The project stays the project: its name, no file of its own, its change not saved, and no template
    // in the recent list.
    EXPECT_EQ(app->activeProject().ProjectName, name);
    EXPECT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
    EXPECT_NE(ProjectFileMemory(app->settings(), 1), templ);

    // Save asks for the project's own name and writes the project there; the template stays as it was.
    app->project().building.Kr_Wall(2, 0) = 222.5f;
    app->activeProject().ChangeStamp += 1;
    const QString own = QDir(root.path()).filePath(QStringLiteral("kontor.kr7"));
    prompt.clear();
    prompt.file(own);
    choose("MNUFile_save");
    EXPECT_EQ(head(templ, 18), heading) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, own);
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
    EXPECT_TRUE(QFileInfo::exists(own));

    // Another project, then the template opened from the File menu: it holds the wall of its save.
    choose("MNUFile_new2");
    ASSERT_NE(app->project().building.Kr_Wall(2, 0), 321.5f);
    prompt.clear();
    prompt.file(templ);
    choose("MNUFile_load");
    EXPECT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->project().building.Kr_Wall(2, 0), 321.5f);
    // The project opened from it has no file of its own and the template enters no recent list.
    EXPECT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
    EXPECT_EQ(ProjectFileMemory(app->settings(), 1), own);
}

// File > Save As, the name typed with or without its extension and a filter chosen in the dialog: a bare
// name is of the kind of the filter chosen; a name with an extension is of the kind its ending gives. A
// template leaves the saved project under its own name and file, first in the recent list; a project
// takes the name it is saved under.
TEST_F(TemplateFilesWired, SaveAsWritesTheKindOfTheFilterChosenForABareName)
{
    struct Case {
        const char* typed;
        int filter;  // 0 projects, 1 templates, 2 all files
        const char* written;
        bool project;
    };
    const Case cases[] = {{"Lulea_mall", 1, "Lulea_mall.kri", false}, {"Lulea", 0, "Lulea.kr7", true},
                          {"Alla", 2, "Alla.kr7", true},           {"Typad.kri", 0, "Typad.kri", false},
                          {"Stor.KR7", 1, "Stor.KR7", true},       {"kontor.mall", 0, "kontor.mall", false}};
    choose("MNUFile_new1");
    const QString base = QDir(root.path()).filePath(QStringLiteral("Bas.kr7"));
    prompt.file(base);
    choose("MNUFile_save_as");
    ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, base) << prompt.messages().join(u'|').toStdString();
    const Texts& texts = app->settings().Language();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const ActiveProject before = app->activeProject();
        const QString typed = QDir(root.path()).filePath(QString::fromLatin1(c.typed));
        const QString written = QDir(root.path()).filePath(QString::fromLatin1(c.written));
        prompt.clear();
        prompt.file(typed, c.filter);
        choose("MNUFile_save_as");
        ASSERT_TRUE(QFileInfo::exists(written)) << prompt.messages().join(u'|').toStdString();
        const QFileInfo other(QDir(root.path()).filePath(QFileInfo(written).completeBaseName() +
                                                          (c.project ? QStringLiteral(".kri") : QStringLiteral(".kr7"))));
        EXPECT_FALSE(other.exists()) << other.fileName().toStdString();
        EXPECT_EQ(head(written, 18) == head(base, 18), c.project);
        if (c.project) {
            EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, written);
            EXPECT_EQ(ProjectFileMemory(app->settings(), 1), written);
            EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        } else {
            EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, before.Ps_AktuelProjectFile);
            EXPECT_EQ(app->activeProject().ProjectName, before.ProjectName);
            EXPECT_EQ(app->activeProject().ProjectFileTitle, before.ProjectFileTitle);
            EXPECT_EQ(app->activeProject().SavedStamp, before.SavedStamp);
            EXPECT_EQ(ProjectFileMemory(app->settings(), 1), before.Ps_AktuelProjectFile);
            // The save says where the template is, what it holds and what it does not.
            ASSERT_EQ(prompt.messages().size(), 1);
            const QString said = prompt.messages().front();
            EXPECT_TRUE(said.startsWith(texts.Strings(5143).arg(QDir::toNativeSeparators(written)))) << said.toStdString();
            EXPECT_TRUE(said.contains(texts.Strings(5144)));
            EXPECT_TRUE(said.contains(texts.Strings(5146)));
        }
    }
}

// A new project, changed, then File > Open or File > New: Yes to saving the changes first, and in the name
// dialog the template filter and a bare name. The template is written and says what it holds; the project,
// which still has no file of its own, is not replaced by the file opened or the new project: it stays open
// and changed, and nothing enters the recent list.
TEST_F(TemplateFilesWired, ATemplateChosenWhereTheChangesAreSavedFirstKeepsTheProjectOpen)
{
    const QString other = QDir(root.path()).filePath(QStringLiteral("Annat.kr7"));
    choose("MNUFile_new2");
    prompt.file(other);
    choose("MNUFile_save_as");
    ASSERT_TRUE(QFileInfo::exists(other)) << prompt.messages().join(u'|').toStdString();
    const QString listed = ProjectFileMemory(app->settings(), 1);
    int n = 0;
    for (const char* command : {"MNUFile_load", "MNUFile_new3"}) {
        SCOPED_TRACE(command);
        choose("MNUFile_new1");
        app->project().building.Kr_Wall(2, 0) = 321.5f;
        app->mainModule().StampProjectChange();
        ASSERT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
        const QString bare = QDir(root.path()).filePath(QStringLiteral("Forst_mall%1").arg(++n));
        prompt.clear();
        prompt.answer(Answer::Yes).file(bare, 1).file(other);
        choose(command);
        EXPECT_TRUE(QFileInfo::exists(bare + QStringLiteral(".kri"))) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(5146)));
        // The open's own dialog never came.
        EXPECT_EQ(prompt.unused(), 1u);
        EXPECT_EQ(app->project().building.Kr_Wall(2, 0), 321.5f);
        EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
        EXPECT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
        EXPECT_EQ(ProjectFileMemory(app->settings(), 1), listed);
        prompt.clear();
        prompt.answer(Answer::No);  // the next command gives up the change
    }
}

// A template keeps the leakage and its growth with the temperature difference; opened into a project
// whose leakage at a large difference is another, the construction window shows the leakage that the
// template's growth gives, and its OK, with nothing typed, keeps the template's leakage for the calculation.
TEST_F(TemplateFilesWired, TheConstructionWindowKeepsTheLeakageOfAnOpenedTemplate)
{
    choose("MNUFile_new1");
    auto& b = app->project().building;
    b.Kr_Leaking = 0.5f;
    b.Kr_Leaking2 = 0.9f;
    b.Kr_Leakfakt = envelope::LeakGrowthFactor(b.Kr_Leaking, b.Kr_Leaking2);
    const float growth = b.Kr_Leakfakt;
    app->mainModule().StampProjectChange();
    const QString templ = QDir(root.path()).filePath(QStringLiteral("tat"));
    prompt.clear();
    prompt.file(templ, 1);
    choose("MNUFile_save_as");
    ASSERT_TRUE(QFileInfo::exists(templ + QStringLiteral(".kri"))) << prompt.messages().join(u'|').toStdString();

    prompt.clear();
    prompt.answer(Answer::No);
    choose("MNUFile_new1");
    ASSERT_NE(app->project().building.Kr_Leaking2, 0.9f);
    prompt.clear();
    prompt.file(templ + QStringLiteral(".kri"));
    choose("MNUFile_load");
    ASSERT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
    ASSERT_FLOAT_EQ(app->project().building.Kr_Leakfakt, growth);

    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    EXPECT_EQ(construction.findChild<QLineEdit*>(QStringLiteral("leaking"))->text(), kr7::testing::InLocale("0.5"));
    EXPECT_EQ(construction.findChild<QLineEdit*>(QStringLiteral("leakfakt"))->text(), kr7::testing::InLocale("0.9"));
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_NEAR(app->project().building.Kr_Leakfakt, growth, 1e-4f * growth);
    EXPECT_NEAR(app->project().building.Kr_Leaking2, 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Leaking, 0.5f);
}

// A file that is neither a project (its name does not end in .kr7) nor a template (no template header),
// such as a project renamed to .txt, is refused in one message in the program's language that says what
// the file is not and how a project is opened; the open project stays as it was, under its name.
TEST_F(TemplateFilesWired, AProjectRenamedToTxtIsRefusedInTheProgramsOwnWords)
{
    for (const char* language : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(language);
        QString file = QString::fromLatin1(language);
        ASSERT_EQ(app->settings().switchLanguage(file), 2);
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        const QString saved = QDir(root.path()).filePath(QStringLiteral("Projekt.kr7"));
        prompt.clear();
        prompt.file(saved);
        choose("MNUFile_save_as");
        ASSERT_TRUE(QFileInfo::exists(saved));
        const QString renamed = QDir(root.path()).filePath(QStringLiteral("Renamed.txt"));
        QFile::remove(renamed);
        ASSERT_TRUE(QFile::copy(saved, renamed));
        app->project().building.Kr_Wall(1, 0) = 77.5f;
        app->activeProject().ChangeStamp += 1;
        const QByteArray bytes = head(saved, 1 << 24);
        prompt.clear();
        prompt.answer(Answer::No);  // the change is not saved first
        prompt.file(renamed);
        choose("MNUFile_load");
        const Texts& texts = app->settings().Language();
        // The save question, then the one refusal.
        const QStringList said = prompt.messages();
        ASSERT_EQ(said.size(), 2) << said.join(u'|').toStdString();
        EXPECT_EQ(said[1], texts.Strings(5148).arg(QDir::toNativeSeparators(renamed)));
        EXPECT_FALSE(prompt.showed(QStringLiteral("KR7Arch")));
        EXPECT_EQ(app->project().building.Kr_Wall(1, 0), 77.5f);
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, saved);
        EXPECT_EQ(ProjectFileMemory(app->settings(), 1), saved);
        EXPECT_EQ(head(saved, 1 << 24), bytes);
    }
}

TEST_F(TemplateFilesWired, TheEditorShowsTheDrawingOfAnOpenedTemplate)
{
    // A template of a project drawn as two bodies.
    choose("MNUFile_new1");
    app->geometry().arch->CubeNr = 2;
    app->geometry().arch->Cube(1).Name = QStringLiteral("Huvudbyggnad");
    app->geometry().arch->Cube(2).Name = QStringLiteral("Flygel");
    const QString templ = QDir(root.path()).filePath(QStringLiteral("flygel.mall"));
    prompt.clear();
    prompt.file(templ);
    choose("MNUFile_save_as");
    ASSERT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();

    // Opened into a project described by numbers only, then the drawn input chosen: the editor shows
    // the template's bodies, not a default box made from the numbers.
    choose("MNUFile_new2");
    ASSERT_EQ(app->project().kr.BL_ArchFileUsed, 0);
    prompt.clear();
    prompt.file(templ);
    choose("MNUFile_load");
    ASSERT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
    choose("MNUBuilding_kon_sel_graf");
    GraphMenu& editor = app->geometryEditor();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.CubeNr(), 2);
    EXPECT_EQ(app->geometry().arch->Cube(2).Name, QStringLiteral("Flygel"));
    editor.close();
}

// The Luleå office of a user's walk: Luleå (Sveby 2016), a ground-source heat pump of 40 kW before the
// district heating, 200 m² of solar cells and three linear thermal bridges (ψ 0.05 × 180 m, 0.08 × 90 m,
// 0.15 × 90 m: 29.7 W/K), saved as a project and as a template, the template then opened in a fresh start
// of the program (its office of Göteborg, district heating only). The template brings back what it
// holds: the envelope and the location; the heat production, the cells and the bridges are the fresh
// office's, and its save said so. At 600 and 2400 m² of floor.
struct TemplateRoundTrip : kr7::testing::WiredProgram {
    TemplateRoundTrip() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // Luleå's hour files and those of its station, Jokkmokk.
    void copyLuleaFiles()
    {
        const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Climate/Sveby16")));
        const QDir here(QDir(data).filePath(QStringLiteral("Climate/Sveby16")));
        ASSERT_TRUE(QDir().mkpath(here.path()));
        for (const QString& f : shipped.entryList({QStringLiteral("Lulea*"), QStringLiteral("*Jokkmokk*")}, QDir::Files))
            if (!QFileInfo::exists(here.filePath(f))) {
                ASSERT_TRUE(QFile::copy(shipped.filePath(f), here.filePath(f))) << f.toStdString();
            }
    }
    void addBridges()
    {
        envelope::UmClass& um = app->project().envelope.Um;
        um.Exist = 0;
        const struct { const char* name; float psi, metres; } bridges[] = {
            {"Bjälklag", 0.05f, 180}, {"Takfot", 0.08f, 90}, {"Källarvägg", 0.15f, 90}};
        um.setLength_Bridge_Nr(3);
        for (int i = 1; i <= 3; ++i) {
            um.setLength_Bridge_Name(i, QString::fromUtf8(bridges[i - 1].name));
            um.setLength_Bridge_Uvalue(i, bridges[i - 1].psi);
            um.setLength_Bridge_Length(i, 1);
            // The metres shared out on the four facades.
            for (int d = 1; d <= 4; ++d)
                um.setLength_Bridge_NumberPerDirection(d, i, bridges[i - 1].metres / 4);
        }
    }
    // What the comparison reads of the open project after a calculation.
    struct Seen {
        QString climate;
        int units = 0;
        bool heatPump = false;
        bool solarCells = false;
        int bridges = 0;
        float wallSouth = 0, roofU = 0, floor = 0;
        float bbr = 0, requirement = 0;
        float lossFactor = 0;  // W/K, the UA table's totals
    };
    Seen seen()
    {
        app->calculate();
        Seen s;
        const ProjectModel& p = app->project();
        s.climate = app->climate().Name;
        const Primärenergi& supply = p.heatProduction;
        s.units = supply.NrOfUnits;
        for (int u = 1; u <= supply.NrOfUnits; ++u) {
            if (const auto unit = supply.Unit(u)) {
                s.heatPump = s.heatPump || unit->Heater_Nr == 1;
                s.solarCells = s.solarCells || unit->Heater_Nr == 14;
            }
        }
        s.bridges = p.envelope.Um.Length_Bridge_Nr();
        s.wallSouth = p.building.Kr_Wall(0, 0);
        s.roofU = p.building.Kr_Roof(2);
        s.floor = p.building.Kr_Totalyta;
        const FysikalPtr& bbr = app->resultSets().CalcResult.BBR();
        s.bbr = bbr->Ene(0);
        s.requirement = bbr->Ene(2);
        s.lossFactor = app->mainModule().hooks.heatLossFactor();
        return s;
    }
    // A fresh start of the program on the same installation: its own office.
    void startAfresh()
    {
        app.reset();
        removeSettingsFile();
        app = std::make_unique<Application>(
            root.path(), &programPrompt(), StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry"))));
        ASSERT_TRUE(app->start()) << prompt.messages().join(u'|').toStdString();
        QDateTime clock(QDate(2026, 5, 5), QTime(10, 0));
        app->mainModule().now = [clock]() mutable { return clock = clock.addSecs(1); };
    }
};

TEST_F(TemplateRoundTrip, ATemplateOpenedInAFreshStartBringsBackTheEnvelopeAndThePlaceAndItsSaveNamesTheRest)
{
    copyLuleaFiles();
    for (const float floor : {600.0f, 2400.0f}) {
        SCOPED_TRACE(floor);
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        ASSERT_TRUE(ScaleProject(app->project(), floor / app->project().building.Kr_Totalyta));
        ASSERT_TRUE(kr7::testing::UseSvebyPlace(*app, data, prompt, QStringLiteral("Luleå"), 142, QStringLiteral("57403")))
            << prompt.messages().join(u'|').toStdString();
        kr7::testing::PutLimitedHeatPumpFirst(*app, 40);
        kr7::testing::PutSolarCellsLast(*app, 200);
        addBridges();
        app->mainModule().StampProjectChange();
        const Seen saved = seen();
        ASSERT_EQ(saved.climate, QStringLiteral("Luleå(Sveby 2016)"));
        ASSERT_TRUE(saved.heatPump && saved.solarCells);
        ASSERT_EQ(saved.bridges, 3);

        const QString project = QDir(root.path()).filePath(QStringLiteral("Lulea_kontor %1.kr7").arg(int(floor)));
        const QString templ = QDir(root.path()).filePath(QStringLiteral("Lulea_mall %1.kri").arg(int(floor)));
        prompt.clear();
        prompt.file(project);
        choose("MNUFile_save_as");
        ASSERT_TRUE(QFileInfo::exists(project)) << prompt.messages().join(u'|').toStdString();
        // The template filter chosen and the name typed bare.
        prompt.clear();
        prompt.file(templ.chopped(4), 1);
        choose("MNUFile_save_as");
        ASSERT_TRUE(QFileInfo::exists(templ)) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, project);
        EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(5146)));

        // The fresh start's office, as a user takes it first.
        startAfresh();
        choose("MNUFile_new1");
        const Seen fresh = seen();
        EXPECT_EQ(app->project().kv.Kr_ClimateSite, 37405);  // Göteborg
        EXPECT_EQ(app->project().kv.SVEBY16, 0);
        prompt.clear();
        prompt.file(templ);
        choose("MNUFile_load");
        ASSERT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
        const Seen opened = seen();
        // What the template holds: the place and the envelope.
        EXPECT_EQ(opened.climate, saved.climate);
        EXPECT_EQ(app->project().kv.SVEBY16, 142);
        EXPECT_EQ(opened.wallSouth, saved.wallSouth);
        EXPECT_EQ(opened.roofU, saved.roofU);
        EXPECT_EQ(opened.floor, saved.floor);
        // What it does not: the fresh office's heat production, without cells, and no bridges.
        EXPECT_EQ(opened.units, fresh.units);
        EXPECT_FALSE(opened.heatPump);
        EXPECT_FALSE(opened.solarCells);
        EXPECT_EQ(opened.bridges, 0);
        EXPECT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
        // By hand, the three bridges are 0.05 × 180 + 0.08 × 90 + 0.15 × 90 = 29.7 W/K: the whole difference
        // in the building's loss factor between the project and the template opened.
        EXPECT_NEAR(saved.lossFactor - opened.lossFactor, 29.7, 0.05);
        RecordProperty(QStringLiteral("floor_%1").arg(int(floor)).toStdString(),
                       QStringLiteral("saved %1/%2 fresh %3/%4 template %5/%6 kWh/m2 loss %7/%8 W/K")
                           .arg(saved.bbr).arg(saved.requirement).arg(fresh.bbr).arg(fresh.requirement)
                           .arg(opened.bbr).arg(opened.requirement).arg(saved.lossFactor).arg(opened.lossFactor)
                           .toStdString());

        // The project saved opened in the same fresh start brings back all of it.
        prompt.clear();
        prompt.file(project);
        choose("MNUFile_load");
        const Seen reopened = seen();
        EXPECT_EQ(reopened.climate, saved.climate);
        EXPECT_TRUE(reopened.heatPump && reopened.solarCells);
        EXPECT_EQ(reopened.bridges, 3);
        EXPECT_FLOAT_EQ(reopened.bbr, saved.bbr);
    }
}

// The same Luleå office typed as a project in a fresh start (a new office, its floor, Luleå, nothing
// else) and made there from the template of the full project (heat pump, cells and bridges, which the
// template does not hold): the two are one building, and give the same figures, at 600 and 2400 m² of floor.
TEST_F(TemplateRoundTrip, ABuildingMadeFromATemplateIsTheBuildingTypedAsAProject)
{
    copyLuleaFiles();
    for (const float floor : {600.0f, 2400.0f}) {
        SCOPED_TRACE(floor);
        startAfresh();
        choose("MNUFile_new1");
        const float scale = floor / app->project().building.Kr_Totalyta;
        ASSERT_TRUE(ScaleProject(app->project(), scale));
        ASSERT_TRUE(kr7::testing::UseSvebyPlace(*app, data, prompt, QStringLiteral("Luleå"), 142, QStringLiteral("57403")))
            << prompt.messages().join(u'|').toStdString();
        app->mainModule().StampProjectChange();
        const Seen typed = seen();
        ASSERT_EQ(typed.climate, QStringLiteral("Luleå(Sveby 2016)"));
        const std::int16_t zone = app->project().kr.Pl_ClimateZone;

        kr7::testing::PutLimitedHeatPumpFirst(*app, 40);
        kr7::testing::PutSolarCellsLast(*app, 200);
        addBridges();
        app->mainModule().StampProjectChange();
        const QString templ = QDir(root.path()).filePath(QStringLiteral("Lulea_typad %1").arg(int(floor)));
        prompt.clear();
        prompt.file(templ, 1);
        choose("MNUFile_save_as");
        ASSERT_TRUE(QFileInfo::exists(templ + QStringLiteral(".kri"))) << prompt.messages().join(u'|').toStdString();

        startAfresh();
        choose("MNUFile_new1");
        prompt.clear();
        prompt.file(templ + QStringLiteral(".kri"));
        choose("MNUFile_load");
        ASSERT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
        const Seen made = seen();
        EXPECT_EQ(made.climate, typed.climate);
        EXPECT_EQ(app->project().kr.Pl_ClimateZone, zone);
        EXPECT_EQ(made.floor, typed.floor);
        EXPECT_EQ(made.units, typed.units);
        EXPECT_FALSE(made.heatPump || made.solarCells);
        EXPECT_EQ(made.bridges, 0);
        EXPECT_NEAR(made.lossFactor, typed.lossFactor, 1e-3 * typed.lossFactor);
        EXPECT_NEAR(made.bbr, typed.bbr, 1e-3 * typed.bbr);
        EXPECT_FLOAT_EQ(made.requirement, typed.requirement);
        RecordProperty(QStringLiteral("floor_%1").arg(int(floor)).toStdString(),
                       QStringLiteral("typed %1/%2 made %3/%4 kWh/m2 loss %5/%6 W/K")
                           .arg(typed.bbr).arg(typed.requirement).arg(made.bbr).arg(made.requirement)
                           .arg(typed.lossFactor).arg(made.lossFactor).toStdString());
    }
}

}  // namespace

