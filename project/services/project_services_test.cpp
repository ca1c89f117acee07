// The program's project file services: a project saves and opens with its geometry section, a failed
// open keeps the project's section, and a file name not ending in "KR7" opens as a template.
#include "project/services/project_services.h"

#include "core/files/binary_file.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"
#include "core/testing/scripted_prompt.h"
#include "model/climate/climate_class.h"
#include "model/schedules/shema_grupp.h"
#include "project/defaults/project_defaults.h"
#include "project/file/project_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "project/file/project_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kr7 {
namespace {

using testing::NumberTexts;

SettingsEnvironment testEnvironment(const QString& folder) { return testing::ProjectTestEnvironment(folder); }

// The objects of one running program, with its services connected as the program does.
struct Program {
    explicit Program(const QString& folder) : env(testEnvironment(folder)), settings(env), geometry(&texts)
    {
        settings.SDECIMAL = QStringLiteral(",");
        for (int V = -1; V <= 12; ++V)
            settings.setLagerMaterial(V, std::make_shared<LayerPart>());
        climate.SiteNr = 37405;
        climate.Name = QStringLiteral("Göteborg");
        context.dataFolder = QDir(folder).filePath(QStringLiteral("data"));
        context.tempFolder = folder;
        context.services = MakeProjectFileServices(geometry, prompt, texts);
        context.services.ReadClimateFile = [this](std::int32_t& nr) { climate.SiteNr = nr; };
    }

    void newProject(std::int16_t type)
    {
        defaults::DefaultsContext d{model, GS, climate, prompt, texts, context.USERDAY_I, {}, 0.5f, 0.5f,
                                    -99.0f, env.tempFolder, {}};
        defaults::NewProject(d, type);
        model.kr.BL_GraphmenuStarted = 1;
        NewProjectGeometry(model, geometry, prompt);
    }

    SettingsEnvironment env;
    ProgramSettings settings;
    ShemaGrupp GS;
    BenämningarClass names;
    ClimateClass climate;
    testing::ScriptedPrompt prompt;
    std::int16_t USERDAY_I = 1;
    NumberTexts texts;
    ProjectModel model;
    ProjectGeometry geometry;
    ProjectFileContext context{model, settings, GS, names, climate, prompt, texts, USERDAY_I, {}, {}, {}};
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(ProjectServices, ProjectWithGeometrySavesOpensAndSavesToTheSameBytes)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newProject(defaults::Office);
    ASSERT_GT(p.geometry.arch->ConstructNr(), 0);
    ASSERT_EQ(p.geometry.arch->CubeNr, 1);
    p.geometry.arch->MallName = QStringLiteral("Kontorsmall");
    p.geometry.arch->Description(3) = QStringLiteral("tredje raden");
    const QString first = dir.filePath(QStringLiteral("a.kr7"));
    p.model.file.Ps_AktuelProjectFile = first;
    ASSERT_TRUE(WriteProjectFile(p.context, first));

    Program q(dir.path());
    OpenProjectOrTemplate(q.context, first, -1, 1);
    ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(q.geometry.arch->MallName, QStringLiteral("Kontorsmall"));
    EXPECT_EQ(q.geometry.arch->Description(3), QStringLiteral("tredje raden"));
    EXPECT_EQ(q.geometry.arch->ConstructNr(), p.geometry.arch->ConstructNr());
    EXPECT_EQ(q.geometry.arch->FasadeDataNr(), p.geometry.arch->FasadeDataNr());
    EXPECT_EQ(q.geometry.arch->CubeNr, 1);
    EXPECT_FLOAT_EQ(q.geometry.arch->Cube(1).Height, p.geometry.arch->Cube(1).Height);
    EXPECT_FALSE(q.geometry.pendingArch);
    EXPECT_EQ(q.model.file.Ps_AktuelProjectFile, first);

    // Saved again under a name of the same length: only the path's letter and the section's lock
    // (stored 0 by a fresh section, then 1 after a load) may differ.
    const QString second = dir.filePath(QStringLiteral("b.kr7"));
    ASSERT_TRUE(WriteProjectFile(q.context, second));
    const QByteArray a = readAll(first), b = readAll(second);
    ASSERT_EQ(a.size(), b.size());
    int differing = 0;
    for (int i = 0; i < a.size(); ++i)
        differing += a[i] != b[i];
    EXPECT_LE(differing, 8);
    // A third save of the opened project gives the second file's bytes exactly.
    const QString third = dir.filePath(QStringLiteral("c.kr7"));
    Program r(dir.path());
    OpenProjectOrTemplate(r.context, second, -1, 1);
    ASSERT_EQ(r.model.file.Pl_FileError, 0);
    ASSERT_TRUE(WriteProjectFile(r.context, third));
    QByteArray c = readAll(third);
    const QByteArray b2 = readAll(second);
    ASSERT_EQ(c.size(), b2.size());
    int differingThird = 0;
    for (int i = 0; i < c.size(); ++i)
        differingThird += c[i] != b2[i];
    EXPECT_EQ(differingThird, 1);  // the one letter of the path in the header
}

// An open starts from the defaults of the file's building type: the same file gives the same project
// whatever project was open before, and the values the file does not hold are those of a new project
// of its type (the fan part-load control differs by type), never the previous project's.
TEST(ProjectServices, AFileOpensToTheSameProjectWhateverWasOpenBefore)
{
    QTemporaryDir dir;
    const std::int16_t types[] = {defaults::General, defaults::Office, defaults::Dwelling, defaults::School};
    for (std::int16_t type : types) {
        SCOPED_TRACE(type);
        Program a(dir.path());
        a.newProject(type);
        EXPECT_EQ(a.model.kr.Kr_Byggnad_Typ(0), type);
        const QString file = dir.filePath(QStringLiteral("type%1.kr7").arg(type));
        ASSERT_TRUE(WriteProjectFile(a.context, file));

        std::vector<std::unique_ptr<Program>> opened;
        for (std::int16_t before : types) {
            auto b = std::make_unique<Program>(dir.path());
            b->newProject(before);
            // Run inputs that no project file holds, as another project may have left them.
            b->model.kr.Kr_SFP_Curve(0) = 5;
            b->model.kr.Kr_SFP_Curve(1) = 40.0f + before;
            b->model.kr.ElPriceTable(3) = 1.0f;
            b->model.kr.HotWaterDaySplit = 1;
            b->model.hvac.Kr_LowLimit(1) = 4.0f;
            b->model.hvac.Kr_HygienExist(2) = 1;
            b->USERDAY_I = 2;
            OpenProjectFile(b->context, file, 0);
            ASSERT_EQ(b->model.file.Pl_FileError, 0) << b->prompt.messages().join(QStringLiteral("|")).toStdString();
            EXPECT_EQ(b->USERDAY_I, 2);
            for (int k = 0; k <= 2; ++k)
                EXPECT_EQ(b->model.kr.Kr_SFP_Curve(k), a.model.kr.Kr_SFP_Curve(k)) << before << " " << k;
            EXPECT_EQ(b->model.kr.ElPriceTable, a.model.kr.ElPriceTable) << before;
            EXPECT_EQ(b->model.kr.HotWaterDaySplit, 0) << before;
            EXPECT_EQ(b->model.hvac.Kr_LowLimit, a.model.hvac.Kr_LowLimit) << before;
            EXPECT_EQ(b->model.hvac.Kr_HygienExist, a.model.hvac.Kr_HygienExist) << before;
            opened.push_back(std::move(b));
        }
        for (std::size_t i = 1; i < opened.size(); ++i) {
            const ProjectModel& first = opened.front()->model;
            const ProjectModel& other = opened[i]->model;
            EXPECT_TRUE(other.kr == first.kr) << i;
            EXPECT_TRUE(other.hvac == first.hvac) << i;
            EXPECT_TRUE(other.lv == first.lv) << i;
            EXPECT_TRUE(other.kv == first.kv) << i;
        }
    }
}

// Thermal bridges counted per m² of net wall keep their kind through a saved and reopened project:
// a point bridge of chi 0.01 W/K at 2 per m² on 75 m² of net south wall is 1.5 W/K before and after.
TEST(ProjectServices, BridgesPerSquareMetreGiveTheSameUAAfterSavingAndReopening)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newProject(defaults::Office);
    auto& b = p.model.building;
    b.Kr_Wall(0, 0) = 100;
    b.Kr_Window(0, 0) = 20;
    b.Kr_PortArea(0) = 5;
    auto& um = p.model.envelope.Um;
    um.setPoint_Bridge_Nr(1);
    um.setPoint_Bridge_Uvalue(1, 0.01f);
    um.setPoint_Bridge_Meas(1, 1);
    um.setPoint_Bridge_Detalj(1, 4);
    for (int d = 0; d <= 5; ++d)
        um.setPoint_Bridge_NumberPerDirection(d, 1, d == 1 ? 2.0f : 0.0f);
    envelope::BuildingEditValues edit;
    um.IntegratedCalc(0, {p.model.building, edit, p.prompt});
    ASSERT_NEAR(um.Point_Bridge_Direction_UA(1), 1.5, 1e-5);
    const QString file = dir.filePath(QStringLiteral("bridges.kr7"));
    p.model.file.Ps_AktuelProjectFile = file;
    ASSERT_TRUE(WriteProjectFile(p.context, file));

    Program q(dir.path());
    OpenProjectOrTemplate(q.context, file, -1, 1);
    ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
    auto& back = q.model.envelope.Um;
    ASSERT_EQ(back.Point_Bridge_Nr(), 1);
    EXPECT_EQ(back.Point_Bridge_Meas(1), 1);
    EXPECT_EQ(back.Point_Bridge_Detalj(1), 4);
    back.IntegratedCalc(0, {q.model.building, edit, q.prompt});
    EXPECT_NEAR(back.Point_Bridge_Direction_UA(1), 1.5, 1e-5);
    EXPECT_NEAR(back.AllCoolBridge_ToFTemp_UA(), 1.5, 1e-5);

    // Saved again, the file is the same but for the path's letter in the header and the geometry
    // section's lock (0 from a fresh section, 1 after a load).
    const QString again = dir.filePath(QStringLiteral("bridgez.kr7"));
    ASSERT_TRUE(WriteProjectFile(q.context, again));
    const QByteArray x = readAll(file), y = readAll(again);
    ASSERT_EQ(x.size(), y.size());
    int differing = 0;
    for (int i = 0; i < x.size(); ++i)
        differing += x[i] != y[i];
    EXPECT_LE(differing, 8);
}

// A project without thermal bridges saves no kinds record: its file is as it always was.
TEST(ProjectServices, AProjectWithoutBridgesWritesNoKindsRecord)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newProject(defaults::Office);
    const QString file = dir.filePath(QStringLiteral("plain.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, file));
    QByteArray key;
    QBuffer buffer(&key);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile coded(&buffer);
    coded.writeCodedString(QStringLiteral("UmBridgeKinds"));
    buffer.close();
    EXPECT_FALSE(readAll(file).contains(key));
    p.model.envelope.Um.setLength_Bridge_Nr(1);
    ASSERT_TRUE(WriteProjectFile(p.context, file));
    EXPECT_TRUE(readAll(file).contains(key));
}

// The economy reference's maintenance and investment survive saving and reopening, and a project
// without them writes no record for them; a new project starts them at 0.
TEST(ProjectServices, TheEconomyReferencesMaintenanceAndInvestmentSurviveReopening)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newProject(defaults::Office);
    const QString plain = dir.filePath(QStringLiteral("plain.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, plain));
    QByteArray key;
    QBuffer buffer(&key);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile coded(&buffer);
    coded.writeCodedString(QStringLiteral("RefKalkylExtra"));
    buffer.close();
    EXPECT_FALSE(readAll(plain).contains(key));

    p.model.RefKalkyl.Mantinence = 1250.5f;
    p.model.RefKalkyl.Investment = 40000;
    const QString file = dir.filePath(QStringLiteral("economy.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, file));
    EXPECT_TRUE(readAll(file).contains(key));

    Program q(dir.path());
    q.newProject(defaults::School);
    q.model.RefKalkyl.Mantinence = 7;
    q.model.RefKalkyl.Investment = 8;
    OpenProjectOrTemplate(q.context, file, -1, 1);
    ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
    EXPECT_FLOAT_EQ(q.model.RefKalkyl.Mantinence, 1250.5f);
    EXPECT_FLOAT_EQ(q.model.RefKalkyl.Investment, 40000);

    // A file without the record leaves nothing of the previous project.
    OpenProjectOrTemplate(q.context, plain, -1, 1);
    ASSERT_EQ(q.model.file.Pl_FileError, 0);
    EXPECT_FLOAT_EQ(q.model.RefKalkyl.Mantinence, 0);
    EXPECT_FLOAT_EQ(q.model.RefKalkyl.Investment, 0);
    q.model.RefKalkyl.Investment = 8;
    q.newProject(defaults::Dwelling);
    EXPECT_FLOAT_EQ(q.model.RefKalkyl.Investment, 0);
}

TEST(ProjectServices, FailedOpenKeepsTheProjectsGeometrySection)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newProject(defaults::School);
    p.geometry.arch->MallName = QStringLiteral("Skolmall");
    const QString good = dir.filePath(QStringLiteral("good.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, good));
    const QByteArray bytes = readAll(good);

    Program q(dir.path());
    q.newProject(defaults::Dwelling);
    q.geometry.arch->MallName = QStringLiteral("Bostad");
    const geometry::KR7ArchFile* before = q.geometry.arch.get();
    // Cut off just behind the geometry section: the section itself reads, the body fails later.
    for (int cut : {static_cast<int>(bytes.size() * 3 / 4), static_cast<int>(bytes.size() - 10)}) {
        SCOPED_TRACE(cut);
        const QString damaged = dir.filePath(QStringLiteral("damaged.kr7"));
        writeBytes(damaged, bytes.left(cut));
        q.prompt.clear();
        OpenProjectOrTemplate(q.context, damaged, -1, 0);
        EXPECT_EQ(q.model.file.Pl_FileError, -1);
        EXPECT_EQ(q.geometry.arch.get(), before);
        EXPECT_EQ(q.geometry.arch->MallName, QStringLiteral("Bostad"));
        EXPECT_FALSE(q.geometry.pendingArch);
        EXPECT_EQ(readAll(good), bytes);
    }
}

// A project file cut anywhere, the geometry section included, fails its open cleanly: no crash, the
// open project and its section unchanged, no file written over.
TEST(ProjectServices, TruncatedProjectFilesNeverChangeTheOpenProject)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newProject(defaults::Office);
    const QString good = dir.filePath(QStringLiteral("good.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, good));
    const QByteArray bytes = readAll(good);

    Program q(dir.path());
    q.newProject(defaults::School);
    q.geometry.arch->MallName = QStringLiteral("Skola");
    const QString own = dir.filePath(QStringLiteral("own.kr7"));
    q.model.file.Ps_AktuelProjectFile = own;
    ASSERT_TRUE(SaveProject(q.context));
    const QByteArray ownBytes = readAll(own);
    const ProjectModel before = q.model;
    const QString damaged = dir.filePath(QStringLiteral("cut.kr7"));
    const int step = std::max<int>(1, static_cast<int>(bytes.size() / 150));
    for (int cut = 0; cut < bytes.size(); cut += step) {
        SCOPED_TRACE(cut);
        writeBytes(damaged, bytes.left(cut));
        q.prompt.clear();
        OpenProjectOrTemplate(q.context, damaged, -1, 0);
        ASSERT_EQ(q.model.file.Pl_FileError, -1);
        EXPECT_EQ(q.geometry.arch->MallName, QStringLiteral("Skola"));
        EXPECT_FALSE(q.geometry.pendingArch);
        EXPECT_EQ(q.model.file.Ps_AktuelProjectFile, own);
        EXPECT_EQ(q.model.hvac.Kr_Systemval(1), before.hvac.Kr_Systemval(1));
        EXPECT_EQ(q.model.building.Kr_Window(0, 0), before.building.Kr_Window(0, 0));
    }
    EXPECT_EQ(readAll(own), ownBytes);
    EXPECT_EQ(readAll(good), bytes);
}

TEST(ProjectServices, NameNotEndingInKr7OpensAsTemplate)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newProject(defaults::Dwelling);
    p.geometry.arch->MallName = QStringLiteral("Bostadsmall");
    p.model.file.Ps_AktuelProjectFile = dir.filePath(QStringLiteral("project.kr7"));
    const QString mall = dir.filePath(QStringLiteral("bostad.mall"));
    ASSERT_TRUE(WriteTemplateFile(p.context, p.geometry, mall));
    EXPECT_EQ(p.model.file.Ps_AktuelProjectFile, dir.filePath(QStringLiteral("project.kr7")));

    Program q(dir.path());
    q.newProject(defaults::Office);
    ASSERT_NE(q.model.hvac.Kr_Systemval(q.context.USERDAY_I), p.model.hvac.Kr_Systemval(p.context.USERDAY_I));
    OpenProjectOrTemplate(q.context, mall, -1, 1);
    ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(q.geometry.arch->MallName, QStringLiteral("Bostadsmall"));
    EXPECT_EQ(q.geometry.arch->ConstructNr(), p.geometry.arch->ConstructNr());
    EXPECT_EQ(q.model.hvac.Kr_Systemval(q.context.USERDAY_I), 4);
    EXPECT_EQ(q.model.building.Kr_Window(0, 0), 20.0f);
    // A template has no project file of its own: the next Save asks for a name.
    EXPECT_TRUE(q.model.file.Ps_AktuelProjectFile.isEmpty());
    EXPECT_EQ(q.model.kr.BL_GraphmenuStarted, 1);
}

// A template body out of step at the end of its first part on both passes stops the read at once,
// with its message, and changes nothing.
TEST(ProjectServices, TemplateOutOfStepStopsTheRead)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newProject(defaults::Dwelling);
    const QString mall = dir.filePath(QStringLiteral("bostad.mall"));
    ASSERT_TRUE(WriteTemplateFile(p.context, p.geometry, mall));
    QByteArray bytes = readAll(mall);
    const QByteArray version = QByteArray::fromHex("40E14448");
    const qsizetype first = bytes.indexOf(version);
    const qsizetype mark = bytes.indexOf(version, first + 4);
    ASSERT_GT(first, 0);
    ASSERT_GT(mark, first);
    ASSERT_LT(mark, bytes.size() - 4);  // inside the body, not the file's last mark
    bytes.replace(mark, 4, QByteArray::fromHex("00004040"));
    const QString damaged = dir.filePath(QStringLiteral("step.mall"));
    writeBytes(damaged, bytes);

    Program q(dir.path());
    q.newProject(defaults::Office);
    const ProjectModel before = q.model;
    OpenProjectOrTemplate(q.context, damaged, -1, 1);
    EXPECT_EQ(q.model.file.Pl_FileError, -1);
    EXPECT_TRUE(q.prompt.showed(QStringLiteral("T1274")));
    EXPECT_TRUE(q.prompt.showed(QStringLiteral("T7163\n") + QDir::toNativeSeparators(damaged)));
    // Which version the file claimed and what stood where its first part should end.
    EXPECT_TRUE(q.prompt.showed(QStringLiteral("T1263201605 - ")));
    EXPECT_EQ(q.model.hvac.Kr_Systemval(1), before.hvac.Kr_Systemval(1));
    EXPECT_EQ(q.model.building.Kr_Window(0, 0), before.building.Kr_Window(0, 0));
}

TEST(ProjectServices, DamagedTemplateChangesNothing)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newProject(defaults::Dwelling);
    const QString mall = dir.filePath(QStringLiteral("bostad.mall"));
    ASSERT_TRUE(WriteTemplateFile(p.context, p.geometry, mall));
    const QByteArray bytes = readAll(mall);

    Program q(dir.path());
    q.newProject(defaults::Office);
    q.model.file.Ps_AktuelProjectFile = dir.filePath(QStringLiteral("office.kr7"));
    q.geometry.arch->MallName = QStringLiteral("Kontor");
    const ProjectModel before = q.model;
    const QString damaged = dir.filePath(QStringLiteral("damaged.mall"));
    writeBytes(damaged, bytes.left(bytes.size() / 2));
    q.prompt.clear();
    OpenProjectOrTemplate(q.context, damaged, -1, 1);
    EXPECT_EQ(q.model.file.Pl_FileError, -1);
    EXPECT_TRUE(q.prompt.messages().contains(QStringLiteral("T7163\n") + QDir::toNativeSeparators(damaged)));
    EXPECT_EQ(q.geometry.arch->MallName, QStringLiteral("Kontor"));
    EXPECT_EQ(q.model.hvac.Kr_Systemval(1), before.hvac.Kr_Systemval(1));
    EXPECT_EQ(q.model.file.Ps_AktuelProjectFile, dir.filePath(QStringLiteral("office.kr7")));
}

}  // namespace
}  // namespace kr7
