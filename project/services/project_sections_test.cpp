// The total-analysis, passive-house and regulation sections of a project file: a new project's file
// holds each at its place in the body's tail, an open reads them back, and a damaged file changes
// none of the program's records.
#include "project/services/project_sections.h"

#include "core/base/errors.h"
#include "core/testing/disk_full.h"
#include "core/files/binary_file.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"
#include "core/testing/scripted_prompt.h"
#include "model/climate/climate_class.h"
#include "model/schedules/shema_grupp.h"
#include "project/defaults/project_defaults.h"
#include "project/file/project_file.h"
#include "project/services/project_services.h"

#include "project/file/project_test_support.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::NumberTexts;

TotalAnalysEnvironment analysisEnvironment(const QString& folder)
{
    TotalAnalysEnvironment env;
    env.tempFolder = folder;
    env.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
    env.clock = [] { return 42496.5; };
    return env;
}

// The objects of one running program, its project file services connected as the program does.
struct Program {
    explicit Program(const QString& folder)
        : env(testing::ProjectTestEnvironment(folder)), settings(env), geometry(&texts),
          sections(analysisEnvironment(folder))
    {
        settings.SDECIMAL = QStringLiteral(",");
        for (int V = -1; V <= 12; ++V)
            settings.setLagerMaterial(V, std::make_shared<LayerPart>());
        climate.SiteNr = 37405;
        context.dataFolder = QDir(folder).filePath(QStringLiteral("data"));
        context.tempFolder = folder;
        context.services = MakeProjectFileServices(geometry, prompt, texts);
        ConnectSectionServices(context.services, sections, model, prompt, texts);
        context.services.ReadClimateFile = [this](std::int32_t& nr) { climate.SiteNr = nr; };
        defaults::DefaultsContext d{model, GS, climate, prompt, texts, context.USERDAY_I, {}, 0.5f, 0.5f,
                                    -99.0f, env.tempFolder, {}};
        defaults::NewProject(d, defaults::Office);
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
    ProjectSections sections;
    ProjectFileContext context{model, settings, GS, names, climate, prompt, texts, USERDAY_I, {}, {}, {}};
};

using testing::fileBytes;

template <typename Write>
QByteArray bytesOf(Write&& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile file(&buffer);
    write(file);
    return bytes;
}

QByteArray singleBytes(float v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

qsizetype stringBytes(const QString& s) { return 2 * (s.size() + 1); }

TEST(ProjectSections, ANewProjectsFileHoldsEverySectionAtItsPlace)
{
    QTemporaryDir dir;
    Program p(dir.path());
    const QString path = dir.filePath(QStringLiteral("ny.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, path));
    const QByteArray file = fileBytes(path);
    auto& s = p.sections;

    // The air-handling unit's later values come next to last: their name, then per day type the support
    // ventilation, the supply-air control by cooling demand and the 13 detailed fan values.
    const QByteArray unit = bytesOf([&](BinaryFile& f) {
        f.writeString(QStringLiteral("KR7UnitData"));
        for (int d = 1; d <= 2; ++d) {
            f.writeInteger(p.model.hvac.Kr_HygienExist(d));
            f.writeInteger(p.model.hvac.Kr_SupplyTempByDemand(d));
            for (int k = 0; k <= 12; ++k)
                f.writeSingle(p.model.hvac.Kr_SFPAdvanced(d, k));
        }
    });
    ASSERT_EQ(unit.size(), 136);
    // After them the air-handling settings of both day types: their name, then each day type's 20 Integers and 12 Singles.
    const QByteArray hvacDays = bytesOf([&](BinaryFile& f) {
        f.writeString(QStringLiteral("KR7HvacDayData"));
        for (int d = 1; d <= 2; ++d) {
            KR7_2012_HVAC h = p.model.hvac.HvacDayData(d);
            h.walk([&](std::int16_t& v) { f.writeInteger(v); }, [&](float& v) { f.writeSingle(v); });
        }
    });
    ASSERT_EQ(hvacDays.size(), 30 + 2 * (20 * 2 + 12 * 4));
    EXPECT_EQ(file.right(hvacDays.size()), hvacDays);
    const qsizetype tail = hvacDays.size() + 136;
    EXPECT_EQ(file.mid(file.size() - tail, 136), unit);

    // Before them the regulation section, 244 bytes.
    const QByteArray bbr = bytesOf([&](BinaryFile& f) { s.CurrentBBR.StoreBin(f); });
    ASSERT_EQ(bbr.size(), 244);
    EXPECT_EQ(file.mid(file.size() - tail - 244, 244), bbr);

    // Before it: the spare records, the wind flag, the 14 layer materials and the custom names, and
    // before those the passive-house section directly after the building-shield section and the
    // official-correction fields.
    qsizetype end = file.size() - tail - 244;
    for (int i = 0; i <= 10; ++i)
        end -= stringBytes(p.model.kr.Ps_SpareText(i)) + 4 + 2;
    end -= 2 + 14 * 10;
    const QByteArray names = bytesOf([&](BinaryFile& f) { p.names.SaveBinFile(f); });
    EXPECT_EQ(file.mid(end - names.size(), names.size()), names);
    end -= names.size();
    const QByteArray feby = bytesOf([&](BinaryFile& f) { s.FEBY12.Save(f); });
    ASSERT_EQ(feby.size(), 258);
    EXPECT_EQ(file.mid(end - 258, 258), feby);
    end -= 258;
    const QByteArray shield = bytesOf([&](BinaryFile& f) { p.model.envelope.ProjectEnvelope.Save(f); });
    EXPECT_EQ(file.mid(end - shield.size(), shield.size()), shield);
    end -= shield.size();
    const QByteArray korr = bytesOf([&](BinaryFile& f) {
        f.writeInteger(p.model.kr.kr_Korr_officiell);
        f.writeSingle(p.model.kr.kr_Korr_officiell_value);
        f.writeInteger(p.model.kr.kr_Korr_officiell_nr);
    });
    EXPECT_EQ(file.mid(end - 8, 8), korr);

    // The total-analysis section follows the monthly table after the block mark 3434.0, and the room
    // loads, the number of persons, the building types and the hot-water section follow it up to the
    // section mark.
    const QByteArray analysis = bytesOf([&](BinaryFile& f) { s.GlobalTotalAnalys.FileHandler(0, f, 201605); });
    const qsizetype at = file.indexOf(analysis);
    ASSERT_GT(at, 0);
    EXPECT_EQ(file.indexOf(analysis, at + 1), -1);
    EXPECT_EQ(file.mid(at - 2882 - 4, 4), singleBytes(3434.0f));
    const int rooms = static_cast<int>(p.model.lv.Ll_Max_rumstyper);
    qsizetype next = at + analysis.size() + rooms * 8 * 4 + 2 + 26 * 2;
    const QByteArray hotWater = bytesOf([&](BinaryFile& f) { p.model.HotWater.store(f); });
    EXPECT_EQ(file.mid(next, hotWater.size()), hotWater);
    next += hotWater.size();
    EXPECT_EQ(file.mid(next, 4), singleBytes(201605.0f));

    // The default content: the standard measures, the two FEBY12 styles' defaults, edition 24.
    EXPECT_EQ(s.GlobalTotalAnalys.AntalÅtgärder, 5);
    EXPECT_EQ(qFromLittleEndian<qint16>(bbr.constData() + 234), 24);
}

TEST(ProjectSections, ANewProjectsFileHoldsItsHeatSupplyAfterTheAttachedSpace)
{
    QTemporaryDir dir;
    Program p(dir.path());
    // A new project has one unit.
    Primärenergi& heat = p.model.heatProduction;
    ASSERT_EQ(heat.UnitNr, 1);
    ASSERT_TRUE(heat.Unit(1));
    const QString path = dir.filePath(QStringLiteral("ny.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, path));
    const QByteArray file = fileBytes(path);

    // The section mark, the attached-space section, the mark, the heat-supply section, the supply and
    // return temperature curves and the two values that close it.
    const QByteArray section = bytesOf([&](BinaryFile& f) {
        std::int32_t version = 201605;
        heat.FileIt(f, QStringLiteral("Save"), 201605.0f, version);
    });
    ASSERT_EQ(qFromLittleEndian<qint32>(section.constData()), 201605);
    const qsizetype at = file.indexOf(section);
    ASSERT_GT(at, 0);
    EXPECT_EQ(file.indexOf(section, at + 1), -1);
    const QByteArray attached = bytesOf([&](BinaryFile& f) { p.model.envelope.ProjectAttachedSpace.Save(f); });
    EXPECT_EQ(file.mid(at - 4, 4), singleBytes(201605.0f));
    EXPECT_EQ(file.mid(at - 4 - attached.size(), attached.size()), attached);
    EXPECT_EQ(file.mid(at - 8 - attached.size(), 4), singleBytes(201605.0f));
    const QByteArray curves = bytesOf([&](BinaryFile& f) { heat.fileCurves(f, false); });
    EXPECT_EQ(file.mid(at + section.size(), curves.size()), curves);
    EXPECT_EQ(file.mid(at + section.size() + curves.size(), 8), singleBytes(201605.0f) + singleBytes(201605.0f));

    // An open reads the heat supply back; a damaged section leaves the model as it was.
    heat.CheckAndSetDim_Units(3);
    heat.UnitNr = 3;
    heat.Unit(2)->Name = QStringLiteral("Solfångare på taket");
    heat.Unit(3)->Price().setValue(0.75f);
    heat.Advanced = 1;
    const QString saved = dir.filePath(QStringLiteral("tre.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, saved));
    Program q(dir.path());
    OpenProjectOrTemplate(q.context, saved, -1, 0);
    ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
    ASSERT_EQ(q.model.heatProduction.UnitNr, 3);
    EXPECT_EQ(q.model.heatProduction.Advanced, 1);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(q.model.heatProduction.Unit(i)->sameRecord(*heat.Unit(i))) << i;

    QByteArray damaged = fileBytes(saved);
    const QByteArray threeUnits = bytesOf([&](BinaryFile& f) {
        std::int32_t version = 201605;
        heat.FileIt(f, QStringLiteral("Save"), 201605.0f, version);
    });
    const qsizetype sectionAt = damaged.indexOf(threeUnits);
    ASSERT_GT(sectionAt, 0);
    qToLittleEndian<qint16>(40, damaged.data() + sectionAt + 6);  // a unit count no list holds
    const QString bad = dir.filePath(QStringLiteral("bad.kr7"));
    ASSERT_TRUE(testing::putFileBytes(bad, damaged));
    Program r(dir.path());
    r.model.heatProduction.Unit(1)->Name = QStringLiteral("Kvar");
    OpenProjectOrTemplate(r.context, bad, -1, 0);
    EXPECT_EQ(r.model.file.Pl_FileError, -1);
    EXPECT_EQ(r.model.heatProduction.UnitNr, 1);
    EXPECT_EQ(r.model.heatProduction.Unit(1)->Name, QStringLiteral("Kvar"));
}

TEST(ProjectSections, AnOpenReadsTheSectionsBackAndSavesTheSameBytes)
{
    QTemporaryDir dir;
    Program p(dir.path());
    auto& s = p.sections;
    s.GlobalTotalAnalys.Namn = QStringLiteral("Renovering");
    s.GlobalTotalAnalys.Åtgärd(7).Namn = QStringLiteral("Solceller på taket");
    s.FEBY12.Passivhus.Verksamhetstid = 55.0f;
    s.FEBY12.Nollenergihus.E_fjv_.Från = 3.5f;
    s.CurrentBBR.A_Temp = 1500.0f;
    s.CurrentBBR.Version = 21;
    s.CurrentBBR.SetVersionsmodul(21);
    const QString first = dir.filePath(QStringLiteral("a.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, first));

    Program q(dir.path());
    q.sections.FEBY12.Minienergihus.Blandade = 1;
    OpenProjectOrTemplate(q.context, first, -1, 0);
    ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(q.sections.FEBY12, s.FEBY12);
    EXPECT_EQ(q.sections.CurrentBBR.A_Temp, 1500.0f);
    EXPECT_EQ(q.sections.CurrentBBR.Version, 21);
    EXPECT_EQ(q.sections.CurrentBBR.Versionsdata, BBREdition::BBR19);
    EXPECT_EQ(q.sections.CurrentBBR, s.CurrentBBR);
    EXPECT_EQ(q.sections.GlobalTotalAnalys.Namn, QStringLiteral("Renovering"));
    EXPECT_EQ(q.sections.GlobalTotalAnalys.AntalÅtgärder, 7);
    EXPECT_EQ(q.sections.GlobalTotalAnalys.Åtgärd(7).Namn, QStringLiteral("Solceller på taket"));
    EXPECT_FALSE(q.sections.pendingTotalAnalys || q.sections.pendingFEBY12 || q.sections.pendingBBR);

    // A project once read saves to bytes that read and save unchanged (a read marks the analysis's
    // filed case texts, so the first file may differ there).
    const QString second = dir.filePath(QStringLiteral("b.kr7"));
    q.model.file.Ps_AktuelProjectFile = first;
    ASSERT_TRUE(WriteProjectFile(q.context, second));
    Program r(dir.path());
    OpenProjectOrTemplate(r.context, second, -1, 0);
    ASSERT_EQ(r.model.file.Pl_FileError, 0);
    EXPECT_EQ(r.sections.GlobalTotalAnalys, q.sections.GlobalTotalAnalys);
    const QString third = dir.filePath(QStringLiteral("c.kr7"));
    r.model.file.Ps_AktuelProjectFile = first;
    ASSERT_TRUE(WriteProjectFile(r.context, third));
    const QByteArray b = fileBytes(second), c = fileBytes(third);
    ASSERT_EQ(b.size(), c.size());
    int differing = 0;
    for (int i = 0; i < b.size(); ++i)
        differing += b[i] != c[i];
    EXPECT_EQ(differing, 1);  // the one letter of the file's own path in its header
}

TEST(ProjectSections, ADamagedSectionKeepsEveryRecordAndShowsTheReadError)
{
    QTemporaryDir dir;
    Program p(dir.path());
    const QString good = dir.filePath(QStringLiteral("good.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, good));
    const QByteArray bytes = fileBytes(good);

    // A measure count that no analysis section holds.
    QByteArray badCount = bytes;
    const QByteArray analysis = bytesOf([&](BinaryFile& f) { p.sections.GlobalTotalAnalys.FileHandler(0, f, 201605); });
    const qsizetype at = badCount.indexOf(analysis);
    ASSERT_GT(at, 0);
    TotalAnalysClass probe(analysisEnvironment(dir.path()));
    probe.AntalÅtgärder = 0x5A5A;
    const QByteArray probeBytes = bytesOf([&](BinaryFile& f) {
        try {
            probe.FileHandler(0, f, 201605);
        } catch (const RuntimeError&) {
        }
    });
    // The count stands where the two sections first differ.
    qsizetype countAt = 0;
    while (probeBytes[countAt] == analysis[countAt])
        ++countAt;
    qToLittleEndian<qint16>(0x5A5A, badCount.data() + at + countAt);

    const QByteArray feby = bytesOf([&](BinaryFile& f) { p.sections.FEBY12.Save(f); });
    const qsizetype febyAt = bytes.lastIndexOf(feby);
    ASSERT_GT(febyAt, 0);

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut inside the regulation section", bytes.left(bytes.size() - 100)},
        {"cut inside the passive-house section", bytes.left(febyAt + 100)},
        {"cut inside the analysis section", bytes.left(at + analysis.size() / 2)},
        {"measure count beyond the table", badCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Program q(dir.path());
        q.sections.GlobalTotalAnalys.Namn = QStringLiteral("Egen");
        q.sections.FEBY12.Passivhus.Verksamhetstid = 77.0f;
        q.sections.CurrentBBR.A_Temp = 99.0f;
        const TotalAnalysClass analysisBefore = q.sections.GlobalTotalAnalys;
        const FEBY12_class febyBefore = q.sections.FEBY12;
        const BBR_Class bbrBefore = q.sections.CurrentBBR;
        const QString damaged = dir.filePath(QStringLiteral("damaged.kr7"));
        ASSERT_TRUE(testing::putFileBytes(damaged, c.bytes));
        OpenProjectOrTemplate(q.context, damaged, -1, 0);
        EXPECT_EQ(q.model.file.Pl_FileError, -1);
        EXPECT_TRUE(q.prompt.showed(QStringLiteral("T1462")));
        EXPECT_EQ(q.sections.GlobalTotalAnalys, analysisBefore);
        EXPECT_EQ(q.sections.FEBY12, febyBefore);
        EXPECT_EQ(q.sections.CurrentBBR, bbrBefore);
        EXPECT_FALSE(q.sections.pendingTotalAnalys || q.sections.pendingFEBY12 || q.sections.pendingBBR);
    }
}

TEST(ProjectSections, TheTwoHorizonsStandBetweenVersionMarks)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.model.CollectorHorizon.Reset(p.texts);
    p.model.CollectorHorizon.Name = QStringLiteral("Horisont för solfångare");
    const QString path = dir.filePath(QStringLiteral("ny.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, path));
    const QByteArray file = fileBytes(path);
    const QByteArray mark = singleBytes(201605.0f);
    const QByteArray building = bytesOf([&](BinaryFile& f) { p.model.BuildingHorizon.Save(f); });
    const QByteArray collector = bytesOf([&](BinaryFile& f) { p.model.CollectorHorizon.Save(f); });
    ASSERT_GT(building.size(), 146512);
    const QByteArray run = mark + building + mark + collector + mark;
    const qsizetype at = file.indexOf(run);
    ASSERT_GT(at, 0);
    EXPECT_EQ(file.indexOf(run, at + 1), -1);
}

TEST(ProjectSections, AHorizonSurvivesItsFileAndADamagedOneChangesNothing)
{
    QTemporaryDir dir;
    Program p(dir.path());
    auto& h = p.model.BuildingHorizon;
    h.Reset(p.texts);
    h.Name = QStringLiteral("Horisont för byggnad");
    ShadingFactorData wall;
    wall.Name = QStringLiteral("Grannhus");
    wall.AngleLow = -40;
    wall.AngleHigh = 25;
    wall.TopAngleLow = wall.TopAngleHigh = 18;
    wall.OpacTopAngleLow = wall.OpacTopAngleHigh = wall.OpacBottomAngleLow = wall.OpacBottomAngleHigh = 1;
    h.AddPart(wall);
    h.RebuildSkyView();
    h.ShadingFactors(1, 1, 2) = 0.375f;
    h.EditData = 1;
    h.LattitudeDeg = 59.33f;
    const QString path = dir.filePath(QStringLiteral("horisont.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, path));

    Program q(dir.path());
    OpenProjectOrTemplate(q.context, path, -1, 0);
    ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(q.model.BuildingHorizon, h);
    EXPECT_EQ(q.model.BuildingHorizon.Part(1).Name, QStringLiteral("Grannhus"));
    EXPECT_EQ(q.model.CollectorHorizon, p.model.CollectorHorizon);

    // A part count of 257 in the building's section: the file is refused and the open project keeps
    // its own horizon.
    QByteArray bytes = fileBytes(path);
    const QByteArray section = bytesOf([&](BinaryFile& f) { h.Save(f); });
    const qsizetype at = bytes.indexOf(section);
    ASSERT_GT(at, 0);
    const qsizetype countAt = at + 2 * (h.Name.size() + 1) + 2 + 2;
    ASSERT_EQ(qFromLittleEndian<float>(bytes.constData() + countAt), 1.0f);
    qToLittleEndian(257.0f, bytes.data() + countAt);
    const QString damaged = dir.filePath(QStringLiteral("damaged.kr7"));
    ASSERT_TRUE(testing::putFileBytes(damaged, bytes));
    Program r(dir.path());
    r.model.BuildingHorizon.Name = QStringLiteral("Egen");
    const ShadingFactor before = r.model.BuildingHorizon;
    OpenProjectOrTemplate(r.context, damaged, -1, 0);
    EXPECT_EQ(r.model.file.Pl_FileError, -1);
    EXPECT_TRUE(r.prompt.showed(QStringLiteral("T1462")));
    EXPECT_EQ(r.model.BuildingHorizon, before);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST(ProjectSections, AFileWithoutTheRegulationSectionStartsFromTheDefaults)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.sections.CurrentBBR.A_Temp = 1500.0f;
    p.sections.CurrentBBR.Fastighetsel_Maskiner = 800.0f;
    // What the reader does for a file older than the section: the window's choices only.
    p.context.services.readBegins();
    p.context.services.regulationFromLegacy();
    p.context.services.readEnds(true);
    BBR_Class expected;
    expected.SetFromLegacy(p.model.kr.BBRMinne, p.model.kv.SVEBY16);
    EXPECT_EQ(p.sections.CurrentBBR, expected);

    p.sections.CurrentBBR.A_Temp = 1500.0f;
    p.sections.CurrentBBR24.Version = 19;
    NewProjectRegulation(p.sections, p.model);
    EXPECT_EQ(p.sections.CurrentBBR, expected);
    EXPECT_EQ(p.sections.CurrentBBR24, BBR24_Class{});
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST(ProjectSections, ANewProjectAndAFileWithoutTheFeby12SectionStartFromTheDefaults)
{
    QTemporaryDir dir;
    Program p(dir.path());
    const FEBY12_class defaults;
    p.sections.FEBY12.Passivhus.Verksamhetstid = 55.0f;
    p.sections.FEBY12.Nollenergihus.E_fjv_.Från = 3.5f;
    p.sections.FEBY12.Passivhus.E_sum_ = 42.0f;  // derived, but filed: it goes too
    NewProjectRegulation(p.sections, p.model);
    EXPECT_EQ(p.sections.FEBY12, defaults);

    // A read that ends without the section (a file of 2016 or older) leaves none of the inputs of the
    // project open before.
    p.sections.FEBY12.Minienergihus.Blandade = 1;
    p.context.services.readBegins();
    p.context.services.readEnds(true);
    EXPECT_EQ(p.sections.FEBY12, defaults);
    // A read that fails keeps them.
    p.sections.FEBY12.Minienergihus.Blandade = 1;
    p.context.services.readBegins();
    p.context.services.readEnds(false);
    EXPECT_EQ(p.sections.FEBY12.Minienergihus.Blandade, 1);
}

}  // namespace
}  // namespace kr7
