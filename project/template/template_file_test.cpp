#include "project/template/template_file.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"
#include "core/testing/disk_full.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"
#include "model/climate/climate_class.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"
#include "project/defaults/project_defaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include "project/file/project_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7::templates {
namespace {

using testing::NumberTexts;

SettingsEnvironment testEnvironment(const QString& folder) { return testing::ProjectTestEnvironment(folder); }

struct Program {
    explicit Program(const QString& folder) : env(testEnvironment(folder)), settings(env)
    {
        settings.SDECIMAL = QStringLiteral(",");
        climate.SiteNr = 37405;
        climate.Name = QStringLiteral("Göteborg");
    }

    ProjectFileContext context()
    {
        ProjectFileContext c{model, settings, GS, names, climate, prompt, texts, USERDAY_I, {}, {}, {}};
        c.services.ReadClimateFile = [this](std::int32_t& nr) {
            climatesRead.push_back(nr);
            climate.SiteNr = nr;
        };
        return c;
    }

    // A new office project with a few values of its own.
    void newOffice()
    {
        defaults::DefaultsContext d{model, GS, climate, prompt, texts, USERDAY_I, {}, 0.5f, 0.5f, -99.0f, {}, {}};
        defaults::NewProject(d, defaults::Office);
        USERDAY_I = 1;
        model.building.Kr_Wall(2, 0) = 123.5f;
        model.hvac.Kr_Systemval(1) = 5;
        model.lv.Ll_Max_rumstyper = 2.0f;
        model.lv.Ps_Typename(2) = QStringLiteral("Förråd");
        model.lv.Lv_Load(1, 2, 2, 1, 2) = 7.5f;
        model.kr.Kr_ExtraEl(3).Beskriv = QStringLiteral("Motorvärmare");
        model.QVV.Lägenh = 12.0f;
        model.bs.Ps_EkonomiKommentar = QStringLiteral("rad 1\r\nrad 2");
        model.Fönsteröppningar.Öppningsgr(1, 1) = 0.4f;
        model.envelope.omgivning.ByggnadsVinkel = 15.0f;
        settings.setPartdesk(1, -1);
        ShemaRef s = GS.LShema(prompt, texts, 1, 0, 1, 2);
        s->Namn = QStringLiteral("Kontorstid");
        s->Ntal = 0;
        arch = std::make_unique<geometry::KR7ArchFile>(&texts);
        arch->CubeNr = 2;
        arch->Cube(2).Name = QStringLiteral("Flygel");
    }

    SettingsEnvironment env;
    ProgramSettings settings;
    ShemaGrupp GS;
    BenämningarClass names;
    ClimateClass climate;
    testing::ScriptedPrompt prompt;
    NumberTexts texts;
    ProjectModel model;
    std::int16_t USERDAY_I = 1;
    std::vector<std::int32_t> climatesRead;
    std::unique_ptr<geometry::KR7ArchFile> arch;
    geometry::GraphMenuModel editor;
};

QString write(Program& p, const QString& path)
{
    p.model.file.Ps_AktuelProjectFile = path;
    ProjectFileContext c = p.context();
    TemplateContext t{c, p.arch, p.editor};
    WriteArchFile(t);
    return path;
}

void load(Program& p, const QString& path)
{
    p.model.file.Ps_AktuelProjectFile = path;
    ProjectFileContext c = p.context();
    TemplateContext t{c, p.arch, p.editor};
    LoadTemplateFile(t);
}

TEST(TemplateFile, LayoutOfAWrittenTemplate)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newOffice();
    const QString path = write(p, dir.filePath(QStringLiteral("kontor.mall")));
    EXPECT_EQ(p.model.file.Pl_FileError, 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    BinaryFile probe;
    ASSERT_TRUE(probe.open(path, BinaryFile::Mode::Read));
    EXPECT_EQ(probe.readCodedString(), QStringLiteral("KR7 Arch Version 1"));
    EXPECT_EQ(probe.readCodedString(), QStringLiteral("A1"));
    // The end mark: 201605.0 as a Single.
    EXPECT_TRUE(bytes.endsWith(QByteArray("\x40\xe1\x44\x48", 4)));
    EXPECT_TRUE(bytes.contains(QByteArray("\x00\x3c\x1c\x46", 4)));  // 9999.0, the reserved Singles
}

TEST(TemplateFile, ReadBackIntoTheCurrentDayType)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newOffice();
    const QString path = write(p, dir.filePath(QStringLiteral("kontor.mall")));
    const ProjectModel written = p.model;

    Program q(dir.path());
    q.USERDAY_I = 2;
    q.model.hvac.Kr_Systemval(1) = 9;
    q.model.hvac.Kr_Systemval(2) = 8;
    q.model.kv.Kr_ClimateSite = 1;
    load(q, path);
    EXPECT_EQ(q.model.file.Pl_FileError, 0);
    EXPECT_EQ(q.model.building.Kr_Wall(2, 0), 123.5f);
    EXPECT_EQ(q.model.hvac.Kr_Systemval(2), 5);
    EXPECT_EQ(q.model.hvac.Kr_Systemval(1), 9);
    EXPECT_EQ(q.model.hvac.Lv_MaxTillatenTemp(2, 1), 25.0f);
    EXPECT_EQ(q.model.lv.Ps_Typename(2), QStringLiteral("Förråd"));
    EXPECT_EQ(q.model.lv.Lv_Load(2, 2, 2, 1, 2), 7.5f);
    EXPECT_EQ(q.model.lv.Lv_Load(1, 2, 2, 1, 2), 0.0f);
    EXPECT_EQ(q.model.kr.Kr_ExtraEl(3).Beskriv, QStringLiteral("Motorvärmare"));
    EXPECT_EQ(q.model.QVV.Lägenh, 12.0f);
    EXPECT_FLOAT_EQ(q.model.QVV.Ene(2), written.QVV.Ene(2));
    EXPECT_EQ(q.model.bs.Ps_EkonomiKommentar, QStringLiteral("rad 1\r\nrad 2"));
    EXPECT_EQ(q.model.Fönsteröppningar.Öppningsgr(1, 1), 0.4f);
    EXPECT_EQ(q.model.envelope.omgivning.ByggnadsVinkel, 15.0f);
    EXPECT_EQ(q.model.kv.Kr_ClimateSite, 37405);
    EXPECT_EQ(q.model.kv.Ps_ClimateText(1), QStringLiteral("Göteborg"));
    EXPECT_EQ(q.settings.Partdesk(1), -1);
    EXPECT_EQ(q.model.hvac.Lv_BörTempSet(2, 2), 23.0f);
    ASSERT_GT(q.GS.ExistShema(2, 0, 1, 2), 0);
    EXPECT_EQ(q.GS.LShema(q.prompt, q.texts, 2, 0, 1, 2)->Namn, QStringLiteral("Kontorstid"));
    EXPECT_EQ(q.GS.ExistShema(2, 0, 1, 1), 0);
    EXPECT_EQ(q.model.kr.BL_GraphmenuStarted, 1);
    ASSERT_TRUE(q.arch);
    EXPECT_EQ(q.arch->CubeNr, 2);
    EXPECT_EQ(q.arch->Cube(2).Name, QStringLiteral("Flygel"));
    EXPECT_EQ(q.model.file.Ps_StoredProjectFile, path);
    EXPECT_TRUE(q.model.file.Ps_AktuelProjectFile.isEmpty());
    EXPECT_EQ(q.climatesRead, std::vector<std::int32_t>{});  // the loaded climate is the template's
    EXPECT_TRUE(q.prompt.messages().isEmpty()) << q.prompt.messages().join(QStringLiteral("|")).toStdString();

    // Writing the read template again gives the same body.
    q.USERDAY_I = 2;
    const QString again = write(q, dir.filePath(QStringLiteral("igen00.mall")));
    QFile a(path), b(again);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray ab = a.readAll(), bb = b.readAll();
    EXPECT_EQ(ab.size(), bb.size());
}

TEST(TemplateFile, OtherClimateIsRead)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newOffice();
    const QString path = write(p, dir.filePath(QStringLiteral("kontor.mall")));
    Program q(dir.path());
    q.climate.SiteNr = 12345;
    load(q, path);
    EXPECT_EQ(q.climatesRead, std::vector<std::int32_t>{37405});
}

TEST(TemplateFile, MissingFileChangesNothing)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newOffice();
    const ProjectModel before = p.model;
    load(p, dir.filePath(QStringLiteral("saknas.mall")));
    EXPECT_EQ(p.model.file.Pl_FileError, -1);
    ASSERT_EQ(p.prompt.shown().size(), 1u);
    EXPECT_EQ(p.prompt.shown()[0].text, QStringLiteral("T1445 !"));
    EXPECT_EQ(p.prompt.shown()[0].title, QStringLiteral("T1446"));
    EXPECT_EQ(p.model.building.Kr_Wall(2, 0), before.building.Kr_Wall(2, 0));
}

// A template keeps its climate by the station number and the climate's name; a Sveby place is named
// "<place>(Sveby 2016)" or "<place>(Sveby 2015 Testår)". Read into a project of another place, the
// project takes the template's climate: the Sveby place of that name, or the station with no place, and
// the climate is read again; a template of the climate already read reads none.
TEST(TemplateFile, TheProjectTakesTheClimateTheTemplateNames)
{
    struct Case {
        QString writtenName;  // the climate read when the template was written
        std::int16_t openPlace;  // the Sveby place of the project it is read into (0 none)
        QString openName;
        std::int16_t place;  // what the project has then
        QString placeName;
        std::int16_t set;
        bool read;  // the climate read again
    };
    const Case cases[] = {
        {QStringLiteral("Luleå(Sveby 2016)"), 0, QString(), 1, QStringLiteral("Luleå"), 0, true},
        {QStringLiteral("Kiruna SVEBY TESTÅR 2015(Sveby 2015 Testår)"), 0, QString(), 1,
         QStringLiteral("Kiruna SVEBY TESTÅR 2015"), 1, true},
        {QStringLiteral("Göteborg"), 142, QStringLiteral("Luleå"), 0, QStringLiteral("Luleå"), 0, true},
        {QStringLiteral("Göteborg"), 0, QString(), 0, QString(), 0, false},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writtenName.toStdString());
        Program p(dir.path());
        p.newOffice();
        p.model.kv.Kr_ClimateSite = 37405;
        p.climate.Name = c.writtenName;
        const QString path = write(p, dir.filePath(QStringLiteral("ort.kri")));
        ASSERT_EQ(p.model.file.Pl_FileError, 0);

        Program q(dir.path());
        q.newOffice();
        q.model.kv.Kr_ClimateSite = 37405;
        q.model.kv.SVEBY16 = c.openPlace;
        q.model.kv.Ps_Sveby16SiteName = c.openName;
        load(q, path);
        ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(q.model.kv.SVEBY16, c.place);
        EXPECT_EQ(q.model.kv.Ps_Sveby16SiteName, c.placeName);
        EXPECT_EQ(q.model.kv.SVEBY16_Generation, c.set);
        EXPECT_EQ(q.climatesRead.size(), c.read ? 1u : 0u);
    }
}

// What the save of a template tells the user it holds and what it leaves to the project it is opened
// into, field by field: a value of each is changed in the project written and read into a project whose
// values differ. The fans' specific power and the roof windows' area travel with the template; the
// fans' part-load curve, the variable heat recovery, the system losses and the roof windows' U-value,
// solar factor and shading stay those of the project it is opened into.
TEST(TemplateFile, ATemplateHoldsWhatItsSaveSaysAndLeavesTheRest)
{
    struct Field {
        const char* name;
        float& (*at)(ProjectModel&);
        bool held;
    };
    const Field fields[] = {
        {"floor area", [](ProjectModel& m) -> float& { return m.building.Kr_Totalyta; }, true},
        {"volume", [](ProjectModel& m) -> float& { return m.building.Kr_VOLYM; }, true},
        {"roof-window area", [](ProjectModel& m) -> float& { return m.building.Kr_Roof(3); }, true},
        {"door U-value", [](ProjectModel& m) -> float& { return m.building.Kr_PortUVal(1); }, true},
        {"fans' specific power", [](ProjectModel& m) -> float& { return m.hvac.Kr_Fantal(1); }, true},
        {"heat recovery", [](ProjectModel& m) -> float& { return m.hvac.Kr_Verkningsgrad(1); }, true},
        {"roof-window glass share", [](ProjectModel& m) -> float& { return m.building.Kr_Roof(4); }, false},
        {"window shading", [](ProjectModel& m) -> float& { return m.building.Kr_Window(0, 4); }, false},
        {"leakage", [](ProjectModel& m) -> float& { return m.building.Kr_Leaking; }, true},
        {"ground temperature", [](ProjectModel& m) -> float& { return m.building.Kr_Base(3); }, true},
        {"roof-window solar factor", [](ProjectModel& m) -> float& { return m.building.Kr_Roof(5); }, false},
        {"roof-window U-value", [](ProjectModel& m) -> float& { return m.building.Kr_Roof(6); }, false},
        {"roof-window shading", [](ProjectModel& m) -> float& { return m.building.Kr_Roof(8); }, false},
        {"fans' zero-flow share", [](ProjectModel& m) -> float& { return m.hvac.Kr_SFP_ZeroFlow(1); }, false},
        {"fans' part-load exponent", [](ProjectModel& m) -> float& { return m.hvac.Kr_SFP_Exponent(1); }, false},
        {"variable heat recovery", [](ProjectModel& m) -> float& { return m.hvac.Kr_VerkningsgradVariabel(1, 0, 2); },
         false},
        {"system losses", [](ProjectModel& m) -> float& { return m.hvac.Kr_Details(1, 2, 3); }, false},
        {"regulation values", [](ProjectModel& m) -> float& { return m.kr.BBRMinne(3); }, false},
    };
    QTemporaryDir dir;
    Program p(dir.path());
    p.newOffice();
    for (const Field& f : fields)
        f.at(p.model) = 0.625f;
    const QString path = write(p, dir.filePath(QStringLiteral("innehall.kri")));
    ASSERT_EQ(p.model.file.Pl_FileError, 0);

    Program q(dir.path());
    q.newOffice();
    for (const Field& f : fields)
        f.at(q.model) = 0.375f;
    load(q, path);
    ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(u'|').toStdString();
    for (const Field& f : fields)
        EXPECT_EQ(f.at(q.model), f.held ? 0.625f : 0.375f) << f.name;
}

// The leakage at a large pressure difference follows from the template's leakage and its growth, a
// tight template's too: the open project's value does not stay beside it.
TEST(TemplateFile, TheLeakageAtLargeDifferenceIsTheTemplates)
{
    struct Case {
        float leakage, growth, expected;
    };
    // 0.8 · (1 + 10 · √20 / 100) = 0.8 · 1.44721 = 1.15777
    const Case cases[] = {{0.8f, 10.0f, 1.15777f}, {0.0f, 0.0f, 0.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.leakage);
        QTemporaryDir dir;
        Program p(dir.path());
        p.newOffice();
        p.model.building.Kr_Leaking = k.leakage;
        p.model.building.Kr_Leakfakt = k.growth;
        p.model.building.Kr_Leaking2 = k.expected;
        const QString path = write(p, dir.filePath(QStringLiteral("tat.kri")));
        ASSERT_EQ(p.model.file.Pl_FileError, 0);

        Program q(dir.path());
        q.newOffice();
        q.model.building.Kr_Leaking = 1.5f;
        q.model.building.Kr_Leakfakt = 5.0f;
        q.model.building.Kr_Leaking2 = 2.0f;
        load(q, path);
        ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(q.model.building.Kr_Leaking, k.leakage);
        EXPECT_NEAR(q.model.building.Kr_Leaking2, k.expected, 1e-4);
    }
}

TEST(TemplateFile, DamagedTemplatesLeaveTheProjectAsItWas)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newOffice();
    const QString path = write(p, dir.filePath(QStringLiteral("kontor.mall")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();

    // The last two do not begin as a template does: one message says the file is neither a project nor
    // a template, and nothing of it is read.
    const QByteArray cases[] = {bytes.left(bytes.size() / 2), bytes.left(bytes.size() - 30), QByteArray(3000, '\x5a'),
                                QByteArray()};
    int i = 0;
    for (const QByteArray& damaged : cases) {
        const bool noSection = i >= 2;
        SCOPED_TRACE(i);
        const QString bad = dir.filePath(QStringLiteral("skadad%1.mall").arg(i++));
        QFile g(bad);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(damaged);
        g.close();

        Program q(dir.path());
        q.USERDAY_I = 1;
        q.model.building.Kr_Wall(0, 0) = 77.0f;
        q.model.lv.Ps_Typename(1) = QStringLiteral("Kvar");
        q.model.kr.BL_GraphmenuStarted = 0;
        q.settings.setPartdesk(3, 5);
        ShemaRef s = q.GS.LShema(q.prompt, q.texts, 1, 0, 1, 1);
        s->Namn = QStringLiteral("Behållen");
        q.arch = std::make_unique<geometry::KR7ArchFile>(&q.texts);
        q.arch->MallName = QStringLiteral("gammal");
        q.model.file.Ps_AktuelProjectFile = bad;
        const ProjectModel before = q.model;
        load(q, bad);
        EXPECT_EQ(q.model.file.Pl_FileError, -1);
        const QStringList expected{noSection ? QStringLiteral("T5148")
                                             : QStringLiteral("T7163\n") + QDir::toNativeSeparators(bad)};
        EXPECT_EQ(q.prompt.messages(), expected);
        EXPECT_EQ(q.model.building.Kr_Wall(0, 0), 77.0f);
        EXPECT_EQ(q.model.lv.Ps_Typename(1), QStringLiteral("Kvar"));
        EXPECT_EQ(q.model.kr.BL_GraphmenuStarted, 0);
        EXPECT_EQ(q.settings.Partdesk(3), 5);
        EXPECT_EQ(q.GS.LShema(q.prompt, q.texts, 1, 0, 1, 1)->Namn, QStringLiteral("Behållen"));
        EXPECT_EQ(q.arch->MallName, QStringLiteral("gammal"));
        EXPECT_TRUE(static_cast<const ProjectData&>(q.model).building.Kr_Wall == before.building.Kr_Wall);
    }
}

// Where the mark that ends the first part of a written template stands: the version 201605.0 after the
// geometry section comes first, this mark second.
qsizetype firstPartMark(const QByteArray& bytes)
{
    const QByteArray mark("\x40\xe1\x44\x48", 4);
    return bytes.indexOf(mark, bytes.indexOf(mark) + 4);
}

TEST(TemplateFile, TheEndOfTheFirstPartIsSoughtOnceMore)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newOffice();
    p.model.hvac.Lv_extrem(1, 1, 5) = 31.5f;
    const QByteArray bytes = testing::fileBytes(write(p, dir.filePath(QStringLiteral("kontor.mall"))));
    const qsizetype mark = firstPartMark(bytes);
    ASSERT_GT(mark, 0);

    struct Case {
        const char* name;
        QByteArray file;
        QStringList messages;
    };
    // Without the flow-kind code before the mark: the second pass reads the part without it and the
    // template is taken with no message.
    QByteArray withoutCode = bytes;
    withoutCode.remove(mark - 2, 2);
    // A mark of another version: the second pass, which reads the part without the code, finds the
    // code and half the mark where the mark should be. The reader says what it found, then which
    // version the file said it was, and the load fails.
    QByteArray otherMark = bytes;
    otherMark.replace(mark, 4, QByteArray("\x00\xe1\x44\x48", 4));
    float found = 0.0f;
    const QByteArray foundBytes = otherMark.mid(mark - 2, 4);
    std::memcpy(&found, foundBytes.constData(), 4);
    const QString foundText = QString::number(found, 'g', 10);
    const QString bad = dir.filePath(QStringLiteral("annan.mall"));
    const Case cases[] = {
        {"without the code", withoutCode, {}},
        {"another mark", otherMark,
         {QStringLiteral("T1274") + foundText, QStringLiteral("T1263201605 - ") + foundText + QStringLiteral("\n"),
          QStringLiteral("T7163\n") + QDir::toNativeSeparators(bad)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.file);
        f.close();
        Program q(dir.path());
        q.model.building.Kr_Wall(2, 0) = 9.0f;
        load(q, bad);
        EXPECT_EQ(q.prompt.messages(), c.messages);
        if (c.messages.isEmpty()) {
            EXPECT_EQ(q.model.file.Pl_FileError, 0);
            EXPECT_EQ(q.model.building.Kr_Wall(2, 0), 123.5f);
            EXPECT_EQ(q.model.hvac.Lv_extrem(1, 1, 5), 31.5f);
        } else {
            EXPECT_EQ(q.model.file.Pl_FileError, -1);
            EXPECT_EQ(q.model.building.Kr_Wall(2, 0), 9.0f);
        }
    }
}

// A room table whose marks are not the ones it should have: the reader says which value it found and
// reads on, so the template is still taken.
TEST(TemplateFile, AnOddRoomTableMarkIsToldAndTheTemplateStillRead)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newOffice();
    const QByteArray bytes = testing::fileBytes(write(p, dir.filePath(QStringLiteral("kontor.mall"))));
    const QByteArray start("\x00\x38\x1c\x46", 4), end("\x00\x3c\x1c\x46", 4);  // 9998.0, 9999.0
    const qsizetype at = bytes.indexOf(start);
    ASSERT_GT(at, 0);
    const qsizetype endAt = bytes.indexOf(end, at);
    ASSERT_GT(endAt, at);
    struct Case {
        const char* name;
        qsizetype place;
        QByteArray mark;  // 9997.0 and 9996.0
        QString message;
    };
    const Case cases[] = {
        {"start", at, QByteArray("\x00\x34\x1c\x46", 4), QStringLiteral("T12649997")},
        {"end", endAt, QByteArray("\x00\x30\x1c\x46", 4), QStringLiteral("T12659996")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray odd = bytes;
        odd.replace(c.place, 4, c.mark);
        const QString path = dir.filePath(QStringLiteral("udda.mall"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(odd);
        f.close();
        Program q(dir.path());
        load(q, path);
        EXPECT_EQ(q.prompt.messages(), QStringList{c.message});
        EXPECT_EQ(q.model.file.Pl_FileError, 0);
        EXPECT_EQ(q.model.lv.Ps_Typename(2), QStringLiteral("Förråd"));
        EXPECT_EQ(q.model.building.Kr_Wall(2, 0), 123.5f);
    }
}

// A template whose first part ends out of step on both passes is read on to its end: the plausibility
// checks of what it holds speak before the reader says where it went out of step, and the load fails.
TEST(TemplateFile, AFirstPartOutOfStepTwiceIsCheckedToTheEndBeforeItFails)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newOffice();
    for (int f = 0; f <= 3; ++f) {
        p.model.building.Kr_Wall(f, 0) = 0.0f;
        p.model.building.Kr_Window(f, 0) = 0.0f;
    }
    p.model.building.Kr_Roof(0) = 0.0f;
    QByteArray bytes = testing::fileBytes(write(p, dir.filePath(QStringLiteral("tom.mall"))));
    const qsizetype mark = firstPartMark(bytes);
    ASSERT_GT(mark, 0);
    bytes.replace(mark, 4, QByteArray("\x00\xe1\x44\x48", 4));
    float found = 0.0f;
    std::memcpy(&found, bytes.mid(mark - 2, 4).constData(), 4);
    const QString foundText = QString::number(found, 'g', 10);
    const QString bad = dir.filePath(QStringLiteral("tom2.mall"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    Program q(dir.path());
    q.model.building.Kr_Wall(2, 0) = 9.0f;
    load(q, bad);
    EXPECT_EQ(q.prompt.messages(),
              (QStringList{QStringLiteral("T1274") + foundText, QStringLiteral("T1262"),
                           QStringLiteral("T1263201605 - ") + foundText + QStringLiteral("\n"),
                           QStringLiteral("T7163\n") + QDir::toNativeSeparators(bad)}));
    EXPECT_EQ(q.model.file.Pl_FileError, -1);
    EXPECT_EQ(q.model.building.Kr_Wall(2, 0), 9.0f);
}

TEST(TemplateFile, FailedWriteIsReportedAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.newOffice();
    const QString target = dir.filePath(QStringLiteral("mapp"));
    QDir().mkdir(target);
    write(p, target);
    EXPECT_EQ(p.model.file.Pl_FileError, -1);
    ASSERT_EQ(p.prompt.shown().size(), 1u);
    EXPECT_EQ(p.prompt.shown()[0].title, QStringLiteral("T1727"));
    // The message says once what failed, with the file and the system's reason.
    const QString text = p.prompt.shown()[0].text;
    EXPECT_EQ(text.count(target), 1) << text.toStdString();
    EXPECT_FALSE(text.contains(u'\n')) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Filename refers to a directory"))) << text.toStdString();
    EXPECT_TRUE(QFileInfo(target).isDir());

    // On a full disk the old template stays whole.
    p.prompt.clear();
    const QString kept = write(p, dir.filePath(QStringLiteral("kontor.mall")));
    ASSERT_EQ(p.model.file.Pl_FileError, 0);
    const QByteArray old = testing::fileBytes(kept);
    {
        testing::DiskFull disk(1000);
        ASSERT_TRUE(disk.active());
        write(p, kept);
    }
    EXPECT_EQ(p.model.file.Pl_FileError, -1);
    ASSERT_EQ(p.prompt.shown().size(), 1u);
    EXPECT_EQ(p.prompt.shown()[0].text.count(kept), 1) << p.prompt.shown()[0].text.toStdString();
    EXPECT_EQ(testing::fileBytes(kept), old);
}

TEST(GeometryFile, SaveAndLoad)
{
    QTemporaryDir dir;
    NumberTexts texts;
    testing::ScriptedPrompt prompt;
    geometry::KR7ArchFile a(&texts);
    a.CubeNr = 1;
    a.Cube(1).XL = 33.0f;
    geometry::GraphMenuModel editor;
    const QString path = dir.filePath(QStringLiteral("hus.kr7_graph"));
    ASSERT_TRUE(SaveGeometryFile(path, a, editor, prompt, texts));
    geometry::GraphMenuModel editor2;
    auto b = LoadGeometryFile(path, editor2, prompt, texts);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Cube(1).XL, 33.0f);
    EXPECT_EQ(editor2.PunktNr(), 9);

    // A file of another kind gives no section and leaves the editor alone.
    const QString other = dir.filePath(QStringLiteral("annan.kr7_graph"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a geometry file");
    f.close();
    EXPECT_FALSE(LoadGeometryFile(other, editor2, prompt, texts));
    EXPECT_EQ(editor2.PunktNr(), 9);
}

// Damage in a geometry file gives one message from the language texts that names the file: a record
// in each body that this reader does not know, or a file cut short.
TEST(GeometryFile, ADamagedFileGivesOneMessageNamingIt)
{
    QTemporaryDir dir;
    NumberTexts texts;
    geometry::KR7ArchFile a(&texts);
    a.CubeNr = 4;
    geometry::GraphMenuModel editor;
    const QString path = dir.filePath(QStringLiteral("hus.kr7_graph"));
    testing::ScriptedPrompt prompt;
    ASSERT_TRUE(SaveGeometryFile(path, a, editor, prompt, texts));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    auto coded = [](const char* text) {
        QByteArray b;
        for (const char* c = text; *c; ++c)
            b += static_cast<char>(EncodeCodedByte(static_cast<std::uint8_t>(*c)));
        return b + '\0';
    };
    QByteArray unknown = whole;
    const QByteArray height = coded("Height");
    const QByteArray junk = coded("Heavyn'cXMT") + QByteArray("\x01\x02", 2);
    for (int at = unknown.indexOf(height); at >= 0; at = unknown.indexOf(height, at + junk.size() + height.size()))
        unknown.insert(at, junk);

    // The first body's number is no number: the record cannot be read.
    QByteArray badNumber = whole;
    const int list = badNumber.indexOf(coded("CubeList"));
    ASSERT_GT(list, 0);
    const int id = list + coded("CubeList").size() + 2;
    ASSERT_EQ(badNumber.mid(id, 2), coded("1"));
    badNumber.replace(id, 2, coded("x"));

    // The third body's height is no number, or beyond the Integers that the levels are kept in.
    const auto thirdHeight = [&](float value) {
        QByteArray b = whole;
        int at = -1;
        for (int n = 0; n < 3; ++n)
            at = b.indexOf(height, at + 1);
        EXPECT_GT(at, 0);
        b.replace(at + height.size(), 4, QByteArray(reinterpret_cast<const char*>(&value), 4));
        return b;
    };

    struct Case { const char* name; QByteArray bytes; QString expected; };
    const QString shown = QDir::toNativeSeparators(dir.filePath(QStringLiteral("skadad.kr7_graph")));
    const Case cases[] = {
        {"unknown records", unknown, QStringLiteral("T8475 ") + shown + QStringLiteral("\nT8476 4")},
        {"a body without its number", badNumber, QStringLiteral("T8479 ") + shown},
        {"a height that is no number", thirdHeight(std::nanf("")), QStringLiteral("T8479 ") + shown},
        {"an infinite height", thirdHeight(-HUGE_VALF), QStringLiteral("T8479 ") + shown},
        {"a height beyond the levels", thirdHeight(40000.0f), QStringLiteral("T8479 ") + shown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile g(dir.filePath(QStringLiteral("skadad.kr7_graph")));
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(c.bytes);
        g.close();
        prompt.clear();
        geometry::GraphMenuModel editor2;
        const bool taken = LoadGeometryFile(g.fileName(), editor2, prompt, texts) != nullptr;
        EXPECT_EQ(prompt.messages(), QStringList{c.expected});
        EXPECT_EQ(taken, c.expected.startsWith(QStringLiteral("T8475")));
    }
}

TEST(GeometryFile, AFailedSaveNamesTheFileAndTheReasonOnce)
{
    QTemporaryDir dir;
    NumberTexts texts;
    testing::ScriptedPrompt prompt;
    geometry::KR7ArchFile a(&texts);
    geometry::GraphMenuModel editor;
    const QString path = dir.filePath(QStringLiteral("saknas/hus.kr7_graph"));
    EXPECT_FALSE(SaveGeometryFile(path, a, editor, prompt, texts));
    ASSERT_EQ(prompt.shown().size(), 1u);
    const QString text = prompt.shown()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("T8481 ") + QDir::toNativeSeparators(path) + QStringLiteral("\n")))
        << text.toStdString();
    EXPECT_EQ(text.count(QDir::toNativeSeparators(path)), 1) << text.toStdString();
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("T1727"));
}

// The geometry section's own messages are the program's words in either language: a section that is
// none and a building that its bodies do not give.
TEST(GeometryFile, TheSectionsMessagesAreTheProgramsOwnWords)
{
    for (const QString& file : {QStringLiteral("Svenska.cod"), QStringLiteral("English.cod")}) {
        kr7::testing::ShippedLanguageTable language(file);
        ASSERT_TRUE(language.loaded()) << file.toStdString();
        EXPECT_EQ(language.texts().Strings(9207), QStringLiteral("failed building calculation")) << file.toStdString();
    }
    kr7::testing::ShippedLanguageTable swedish(QStringLiteral("Svenska.cod"));
    EXPECT_EQ(swedish.texts().Strings(5110), QStringLiteral("Detta är ej en giltig KR7Arch fil. "));
}

}  // namespace
}  // namespace kr7::templates
