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
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "model/climate/climate_class.h"
#include "model/schedules/shema_grupp.h"
#include "project/defaults/project_defaults.h"
#include "project/file/project_body.h"
#include "project/file/project_file.h"
#include "project/services/project_services.h"

#include "project/file/project_test_support.h"
#include "model/heatproduction/heat_model_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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
    // Last the pressure-test window's inputs: their name, the stored mark, then eleven numbers, choices
    // and texts.
    const QByteArray pressureTest = bytesOf([&](BinaryFile& f) {
        f.writeString(QStringLiteral("KR7PressureTest"));
        const PressureTestInputs& w = p.model.pressureTest;
        f.writeInteger(w.Bl_WindCalcStored);
        for (int k = 0; k <= 10; ++k) {
            f.writeSingle(w.Kr_WindCalcIn(k));
            f.writeInteger(w.Bl_WindCalcIn(k));
            f.writeString(w.Ps_WindCalcIn(k));
        }
    });
    EXPECT_EQ(file.right(pressureTest.size()), pressureTest);
    EXPECT_EQ(file.mid(file.size() - pressureTest.size() - hvacDays.size(), hvacDays.size()), hvacDays);
    const qsizetype tail = pressureTest.size() + hvacDays.size() + 136;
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

    // The section mark, the attached-space section, the mark, the heat-supply section and, directly
    // after its last byte, the two marks that close it.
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
    EXPECT_EQ(file.mid(at + section.size(), 8), singleBytes(201605.0f) + singleBytes(201605.0f));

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

// The heat-supply section of a model as the body writes it.
QByteArray heatSection(Primärenergi& heat)
{
    return bytesOf([&](BinaryFile& f) {
        std::int32_t version = 201605;
        heat.FileIt(f, QStringLiteral("Save"), 201605.0f, version);
    });
}

TEST(ProjectSections, TheSupplyCurvesTravelInTheGeometrySectionAndOlderFilesKeepTheirs)
{
    QTemporaryDir dir;
    Program p(dir.path());
    Primärenergi& heat = p.model.heatProduction;
    testing::EditSupplyCurves(heat);
    const QByteArray section = heatSection(heat);
    const QByteArray curves = heat.curveBytes();
    const QByteArray marks = singleBytes(201605.0f) + singleBytes(201605.0f);

    // The body keeps its layout: the marks follow the heat-supply section, and the curves stand in the
    // geometry section, which comes before it.
    const QString path = dir.filePath(QStringLiteral("kurvor.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, path));
    const QByteArray file = fileBytes(path);
    const qsizetype at = file.indexOf(section);
    ASSERT_GT(at, 0);
    EXPECT_EQ(file.mid(at + section.size(), 8), marks);
    const qsizetype curvesAt = file.indexOf(curves);
    ASSERT_GT(curvesAt, 0);
    EXPECT_LT(curvesAt, at);
    Program q(dir.path());
    OpenProjectOrTemplate(q.context, path, -1, 0);
    ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
    EXPECT_TRUE(q.prompt.messages().isEmpty()) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
    testing::ExpectEditedSupplyCurves(q.model.heatProduction);

    // A file of an earlier edition: no curves in the geometry section, the block behind the heat-supply
    // section. It opens with its curves and saves in the layout above.
    Program old(dir.path());
    testing::EditSupplyCurves(old.model.heatProduction);
    old.context.services.supplyCurvesToSection = nullptr;
    const QString bare = dir.filePath(QStringLiteral("bare.kr7"));
    ASSERT_TRUE(WriteProjectFile(old.context, bare));
    QByteArray earlier = fileBytes(bare);
    ASSERT_EQ(earlier.indexOf(curves), -1);
    const qsizetype oldAt = earlier.indexOf(section);
    ASSERT_GT(oldAt, 0);
    earlier.insert(oldAt + section.size(), curves);
    const QString earlierPath = dir.filePath(QStringLiteral("earlier.kr7"));
    ASSERT_TRUE(testing::putFileBytes(earlierPath, earlier));
    Program r(dir.path());
    OpenProjectOrTemplate(r.context, earlierPath, -1, 0);
    ASSERT_EQ(r.model.file.Pl_FileError, 0) << r.prompt.messages().join(QStringLiteral("|")).toStdString();
    testing::ExpectEditedSupplyCurves(r.model.heatProduction);
    const QString again = dir.filePath(QStringLiteral("again.kr7"));
    ASSERT_TRUE(WriteProjectFile(r.context, again));
    const QByteArray rewritten = fileBytes(again);
    const qsizetype againAt = rewritten.indexOf(section);
    ASSERT_GT(againAt, 0);
    EXPECT_EQ(rewritten.mid(againAt + section.size(), 8), marks);
    EXPECT_GT(rewritten.indexOf(curves), 0);
}

TEST(ProjectSections, TheShippedTypeBuildingsCloseTheirHeatSupplySectionWithTheTwoMarks)
{
    for (const char* name : {"Kontor", "Bostad", "Skola"})
        for (const char* language : {"Svenska", "English"}) {
            const QString shipped = kr7::testing::sourcePath(QStringLiteral("data/TypeBuildings/%1 [%2].kr7")
                                                                 .arg(QLatin1String(name), QLatin1String(language)));
            SCOPED_TRACE(shipped.toStdString());
            QTemporaryDir dir;
            Program p(dir.path());
            OpenProjectOrTemplate(p.context, shipped, -1, 0);
            ASSERT_EQ(p.model.file.Pl_FileError, 0) << p.prompt.messages().join(QStringLiteral("|")).toStdString();
            const QByteArray section = heatSection(p.model.heatProduction);
            const QByteArray file = fileBytes(shipped);
            const qsizetype at = file.indexOf(section);
            ASSERT_GT(at, 0);
            EXPECT_EQ(file.mid(at + section.size(), 8), singleBytes(201605.0f) + singleBytes(201605.0f));
        }
}

// A body of the geometry section whose height is no number is damage: the open fails with its message
// and the project open before stays.
TEST(ProjectSections, AGeometryHeightThatIsNoNumberIsRefusedAsDamage)
{
    QTemporaryDir dir;
    Program p(dir.path());
    p.geometry.arch->CubeNr = 1;
    p.geometry.arch->Cube(1).Height = 7.5f;
    const QString path = dir.filePath(QStringLiteral("hus.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, path));
    QByteArray bytes = fileBytes(path);
    QByteArray key;
    for (const char c : QByteArray("Height"))
        key += static_cast<char>(EncodeCodedByte(static_cast<std::uint8_t>(c)));
    key += '\0';
    const float seven = 7.5f, nan = std::nanf("");
    const qsizetype at = bytes.indexOf(key + QByteArray(reinterpret_cast<const char*>(&seven), 4));
    ASSERT_GT(at, 0);
    bytes.replace(at + key.size(), 4, QByteArray(reinterpret_cast<const char*>(&nan), 4));
    const QString bad = dir.filePath(QStringLiteral("skadad.kr7"));
    ASSERT_TRUE(testing::putFileBytes(bad, bytes));

    Program q(dir.path());
    q.model.building.Kr_Totalyta = 1234.0f;
    OpenProjectOrTemplate(q.context, bad, -1, 0);
    EXPECT_EQ(q.model.file.Pl_FileError, -1);
    EXPECT_FALSE(q.prompt.messages().isEmpty());
    EXPECT_EQ(q.model.building.Kr_Totalyta, 1234.0f);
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
    const QByteArray bbr = bytesOf([&](BinaryFile& f) { p.sections.CurrentBBR.StoreBin(f); });
    const qsizetype bbrAt = bytes.lastIndexOf(bbr);
    ASSERT_GT(bbrAt, 0);

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut inside the regulation section", bytes.left(bbrAt + bbr.size() - 100)},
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

QByteArray longBytes(std::int32_t v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// Every mark the reader tests, damaged in a saved project: the file is out of step there, so it is refused
// as damaged with one message that names the file, the place and the byte, and the open project stays as
// it was. Reading on, as for a file in step, would calculate values taken from the wrong places.
TEST(ProjectSections, AFileOutOfStepAtAnyOfItsMarksIsRefusedAsDamaged)
{
    QTemporaryDir dir;
    Program p(dir.path());
    const QString path = dir.filePath(QStringLiteral("good.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, path));
    const QByteArray good = fileBytes(path);
    const QByteArray v = singleBytes(201605.0f);
    // The heat section opens and closes with its Long marker; the two section marks follow it, then the
    // thermal bridges, which end with their coded end word and their own mark.
    const qsizetype heatEnd = good.indexOf(longBytes(201605) + v + v);
    ASSERT_GT(heatEnd, 0);
    const qsizetype heatStart = good.lastIndexOf(v + longBytes(201605), heatEnd - 1) + 4;
    ASSERT_GT(heatStart, 4);
    const qsizetype bridges = heatEnd + 12;
    QByteArray breakUm;
    for (char ch : QByteArrayLiteral("BreakUm"))
        if (ch)
            breakUm.append(static_cast<char>(EncodeCodedByte(static_cast<std::uint8_t>(ch))));
    const qsizetype breakAt = good.indexOf(breakUm, bridges);
    ASSERT_GT(breakAt, bridges);
    const qsizetype ventilation = good.indexOf(singleBytes(9932.0f));
    ASSERT_GT(ventilation, 0);
    // A usage-schedule slot: its mark 99 and whether a schedule follows (the new office has none).
    const QByteArray slot = QByteArray::fromHex("63000000");
    const qsizetype firstSlot = good.indexOf(slot + slot + slot, ventilation);
    const qsizetype holidaySlot = good.indexOf(slot + slot + slot, bridges);
    ASSERT_GT(firstSlot, 0);
    ASSERT_GT(holidaySlot, bridges);
    struct Case {
        const char* what;
        qsizetype at;
        QByteArray bytes;
        int place;
        qsizetype told;  // the byte the message names
    };
    const Case cases[] = {
        {"the ventilation mark", ventilation, singleBytes(9931.0f), 4823, ventilation},
        {"a usage-schedule slot", firstSlot, QByteArray::fromHex("6200"), 4824, firstSlot},
        {"the heat section's closing marker", heatEnd, longBytes(201604), 4825, heatStart},
        {"the mark before the thermal bridges", heatEnd + 8, singleBytes(201604.0f), 4826, heatEnd + 8},
        {"the thermal bridges' end word", breakAt, QByteArray(1, 'x'), 4827, bridges},
        {"the section mark after the thermal bridges", breakAt + 8 + 4, singleBytes(12345.0f), 4828, breakAt + 8 + 4},
        {"a usage-schedule slot of the holiday", holidaySlot, QByteArray::fromHex("0000"), 4824, holidaySlot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        bytes.replace(c.at, c.bytes.size(), c.bytes);
        const QString name = dir.filePath(QStringLiteral("damaged.kr7"));
        ASSERT_TRUE(testing::putFileBytes(name, bytes));
        Program q(dir.path());
        const float area = q.model.building.Kr_Totalyta = 777.0f;
        OpenProjectOrTemplate(q.context, name, -1, 1);
        EXPECT_EQ(q.model.file.Pl_FileError, -1);
        EXPECT_EQ(q.model.building.Kr_Totalyta, area);
        EXPECT_EQ(q.prompt.messages(),
                  (QStringList{QStringLiteral("T4822 %1 | T%2 | %3").arg(QDir::toNativeSeparators(name)).arg(c.place).arg(c.told),
                               QStringLiteral("T1462\nT1463")}));
    }
    // The project as saved reads in step and saves to the same bytes.
    Program q(dir.path());
    OpenProjectOrTemplate(q.context, path, -1, 1);
    ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(q.prompt.messages().isEmpty()) << q.prompt.messages().join(u'|').toStdString();
}

void writeAsVersion(Program& p, const QString& path, float v);

// The byte that the out-of-step message names, or -1 when the messages hold none at that place.
qsizetype outOfStepByte(const QStringList& messages, const QString& file, int place)
{
    const QString head = QStringLiteral("T4822 %1 | T%2 | ").arg(QDir::toNativeSeparators(file)).arg(place);
    for (const QString& m : messages)
        if (m.startsWith(head)) {
            bool ok = false;
            const qsizetype at = m.mid(head.size()).toLongLong(&ok);
            return ok ? at : -1;
        }
    return -1;
}

// Nothing follows the last block of a file of this version: bytes after it mean that the reading went out
// of step in the sections after the last mark it checks (which carry no mark of their own) or passed over a
// block whose name is damaged. Such a file is refused as damaged at its end, and the open project stays.
// Before, the offices whose bytes from 1568, 10357 or 10433 stand a second time after their first 333 133
// or 333 193 bytes were calculated with the tail read from those places and called complete (bought
// energy -1.20 % and +0.74 %, 2.2E-41 W from each person brought to 1 W), and a damaged block name was
// passed over without a word.
TEST(ProjectSections, AFileWithBytesAfterItsLastBlockIsRefusedAsDamagedAtItsEnd)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.kr7"));
    auto refused = [&](const QByteArray& bytes, qsizetype after, qsizetype at) {
        if (!testing::putFileBytes(damaged, bytes))
            return ::testing::AssertionFailure() << "not written";
        Program q(dir.path());
        const float area = q.model.building.Kr_Totalyta = 777.0f;
        OpenProjectOrTemplate(q.context, damaged, -1, 1);
        const QString told = q.prompt.messages().join(u'|');
        const qsizetype byte = outOfStepByte(q.prompt.messages(), damaged, 4833);
        if (q.model.file.Pl_FileError != -1 || q.model.building.Kr_Totalyta != area)
            return ::testing::AssertionFailure() << "read: " << told.toStdString();
        if (q.prompt.messages().isEmpty() || q.prompt.messages().constLast() != QStringLiteral("T1462\nT1463"))
            return ::testing::AssertionFailure() << "told " << told.toStdString();
        if (at >= 0 ? byte != at : byte <= after)
            return ::testing::AssertionFailure() << "the end named at " << byte << ": " << told.toStdString();
        return ::testing::AssertionSuccess();
    };

    // The shipped offices with a stretch that stands twice.
    for (const testing::TailStretch& c : testing::TailStretches) {
        SCOPED_TRACE(std::string(c.office) + " " + std::to_string(c.to) + " " + std::to_string(c.from));
        const QByteArray shipped =
            fileBytes(testing::sourcePath(QStringLiteral("data/TypeBuildings/") + QLatin1String(c.office)));
        ASSERT_GT(shipped.size(), c.to);
        EXPECT_TRUE(refused(c.of(shipped), c.to, -1));
    }

    // A new office as saved: bytes after its last block, and each block with a damaged name.
    Program p(dir.path());
    const QString path = dir.filePath(QStringLiteral("good.kr7"));
    ASSERT_TRUE(WriteProjectFile(p.context, path));
    const QByteArray good = fileBytes(path);
    EXPECT_TRUE(refused(good + QByteArray(1, '\0'), 0, good.size()));
    EXPECT_TRUE(refused(good + good.mid(100, 4000), 0, good.size()));
    qsizetype blocks[3];
    const char* names[3] = {"KR7UnitData", "KR7HvacDayData", "KR7PressureTest"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        blocks[i] = good.indexOf(bytesOf([&](BinaryFile& f) { f.writeString(QLatin1String(names[i])); }));
        ASSERT_GT(blocks[i], 0);
        QByteArray bytes = good;
        bytes[blocks[i] + 2] = 'x';
        EXPECT_TRUE(refused(bytes, 0, blocks[i]));
    }

    // A file that ends before a block (one written before the block was kept) reads as before, so does
    // one read with a version chosen for it, and one of a later version, which may hold sections this
    // program does not know.
    for (const qsizetype end : {blocks[0], blocks[1], blocks[2], good.size()}) {
        SCOPED_TRACE(end);
        ASSERT_TRUE(testing::putFileBytes(damaged, good.left(end)));
        Program q(dir.path());
        OpenProjectOrTemplate(q.context, damaged, -1, 1);
        EXPECT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(q.prompt.messages().isEmpty()) << q.prompt.messages().join(u'|').toStdString();
    }
    {
        ASSERT_TRUE(testing::putFileBytes(damaged, good + QByteArray(6, '\1')));
        Program q(dir.path());
        q.model.file.Pl_ForcedFileVersion = 201605;
        OpenProjectOrTemplate(q.context, damaged, -1, 1);
        EXPECT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(u'|').toStdString();
    }
    {
        const QString later = dir.filePath(QStringLiteral("later.kr7"));
        writeAsVersion(p, later, 201606.0f);
        {
            Program r(dir.path());
            OpenProjectOrTemplate(r.context, later, -1, 1);
            EXPECT_EQ(r.model.file.Pl_FileError, 0) << r.prompt.messages().join(u'|').toStdString();
        }
        ASSERT_TRUE(testing::putFileBytes(later, fileBytes(later) + QByteArray(6, '\1')));
        Program q(dir.path());
        OpenProjectOrTemplate(q.context, later, -1, 1);
        EXPECT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(u'|').toStdString();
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

// ---- files of older versions ----
// A project written by the program's own writer as a file of version v holds it (the groups that
// version lacks left out, the older forms of the others) and opened again: every gate of the reader
// must stay in step and give the absent groups their values for older files.

// Writes the program's project as a file of version v.
void writeAsVersion(Program& p, const QString& path, float v)
{
    BinaryFile file;
    ASSERT_TRUE(file.open(path, BinaryFile::Mode::Write));
    file.writeSingle(v);
    WriteProjectBody(file, p.context, path, path, v);
    ASSERT_TRUE(file.commit());
}

// The values the older-version checks look for: none is a value that a new project has.
void markGatedGroups(ProjectModel& m)
{
    auto& b = m.building;
    auto& h = m.hvac;
    auto& k = m.kr;
    h.Lv_MinTillatenTemp(1, 1) = 20.0f;
    h.Lv_MinTillatenTemp(1, 2) = 18.5f;
    m.bs.Bs_beskriv(5) = QStringLiteral("Femte");
    m.bs.Bs_beskriv(6) = QStringLiteral("Sjätte");
    m.bs.Bs_beskriv(7) = QStringLiteral("Sjunde");
    m.bs.Bs_beskriv(10) = QStringLiteral("Elfte");
    m.bs.Bl_beskriv(3) = 1;
    m.kv.SVEBY16 = 5;
    k.DistSTAR_Aktiv = 1;
    m.kv.SVEBY16_Generation = 2;
    m.kv.Kr_ClimateSite = 37405;
    k.Kr_ShadeSame = 0;
    b.Kr_ShadeOnTemp(0, 0) = 22.0f;
    b.Kr_ShadeOnTemp(2, 0) = 24.0f;
    h.Lv_BörTemp(1, 1) = 21.5f;
    h.Kr_FlowExcData(1, 7) = QStringLiteral("3");
    h.Lv_extrem(1, 0, 1) = 4.0f;
    b.Kr_PortArea(0) = 2.5f;
    b.Kr_PortUVal(0) = 1.8f;
    m.KalkylInst.Kalkylränta = 7.0f;
    m.Fönsteröppningar.TempHigh = 25.0f;
    b.Kr_Roof(5) = 0.5f;
    b.Kr_Leaking = 2.0f;
    b.Kr_Leakfakt = 10.0f;
    b.Kr_Leaking2 = 2.5f;
    h.Kr_SFP_ZeroFlow(1) = 0.45f;
    h.Kr_Fantal(1) = 1.2f;
    h.Kr_Sfp_HygDay(1) = 1.7f;
    m.bs.Ps_ChangeUser = QStringLiteral("Anna");
    m.bs.Ps_InstallationUser = QStringLiteral("Berit");
    h.Kr_VerkningsgradVariabel(1, 0, 1) = -15.0f;
    k.Kr_FreeSolarHeat = 50.0f;
    k.KR_TimePart(1) = 6.0f;
    k.Kr_SFP_SV(1) = 0.2f;
    k.Kr_PersonVariated = 0;
    k.Kr_BaseFloor_AirInfluence = 0.3f;
    h.Kr_VerkningsgradFull(1) = 1;
    k.MonthDistrub_Control(3) = 1;
    k.Lv_InternalMassMode = 1;
    h.Kr_VerkningsgradVariUse(1, 5) = 0.4f;
    k.Lv_PersonAntal = 12;
    h.Kr_DiffrentInAirTemp(1, 1) = 1;
    k.Lv_PersonVärmeValue = 90.0f;
    k.kr_Korr_officiell = 1;
    m.HotWater.HotWatertemp = 57.0f;
    h.Kr_FreqContr(1) = 1;
    h.Kr_SFP_Exponent(1) = 3.0f;
    h.Kr_Details(1, 2, 3) = 7.5f;
    m.lv.Lv_Load(1, 1, 1, 1, 1) = 4.5f;
    m.lv.Lv_Load(1, 5, 1, 1, 1) = 6.5f;
}

TEST(ProjectSections, FilesOfEveryOlderVersionReadInStepAndGiveTheAbsentGroupsTheirValues)
{
    // One file at each gate of the reader and one just before it.
    const std::vector<float> versions = {
        199801, 199900, 199901, 200001, 200002, 200200, 200201, 200399, 200400, 200401, 200599, 200600,
        200700, 200701, 200702, 200703, 200909, 200910, 201002, 201003, 201004, 201005, 201006, 201007,
        201008, 201009, 201010, 201011, 201200, 201201, 201202, 201203, 201204, 201205, 201206, 201600,
        201601, 201602, 201603, 201604, 201605};
    QTemporaryDir dir;
    Program p(dir.path());
    markGatedGroups(p.model);
    const ProjectModel written = p.model;
    // The project as the program saves it: writing an older version changes nothing of it.
    const QString own = dir.filePath(QStringLiteral("own.kr7"));
    auto saved = [&] { return bytesOf([&](BinaryFile& f) { WriteProjectBody(f, p.context, own, own); }); };
    saved();  // a first save settles what a new project's geometry section leaves open
    const QByteArray before = saved();

    // The value a group gets: as written from its first version on, else the older files' value.
    struct Gate {
        const char* group;
        std::function<bool(float)> held;
        std::function<double(const ProjectModel&)> value;
        std::function<double(const ProjectModel&)> older;
    };
    using M = const ProjectModel&;
    const std::vector<Gate> gates = {
        // The tail stores the two limits again after 201002, the second one as it stands.
        {"second indoor limit", [](float v) { return v >= 201203 || v > 201002; }, [](M m) { return m.hvac.Lv_MinTillatenTemp(1, 2); },
         [](M m) { return m.hvac.Lv_MinTillatenTemp(1, 1); }},
        {"Sveby place", [](float v) { return v > 201205; }, [](M m) { return m.kv.SVEBY16 + 10 * m.kr.DistSTAR_Aktiv; },
         [](M) { return 0.0; }},
        {"Sveby station kind", [](float v) { return v >= 201602; }, [](M m) { return m.kv.SVEBY16_Generation; },
         [](M) { return 0.0; }},
        {"climate by its text", [](float v) { return v >= 200201; }, [](M m) { return m.kv.Kr_ClimateSite; },
         [](M) { return 6.0; }},
        {"shading per facade", [](float v) { return v > 200399; }, [](M m) { return m.building.Kr_ShadeOnTemp(2, 0); },
         [](M) { return 22.0; }},
        {"set point", [](float v) { return v > 199900; }, [](M m) { return m.hvac.Lv_BörTemp(1, 1); },
         [](M m) { return m.hvac.Lv_MaxTillatenTemp(1, 1); }},
        {"air-flow texts", [](float v) { return v > 200700; }, [](M m) { return m.hvac.Kr_FlowExcData(1, 7).toDouble(); },
         [](M) { return 0.0; }},
        {"extreme loads", [](float v) { return v > 200001; }, [](M m) { return m.hvac.Lv_extrem(1, 0, 1); },
         [](M) { return 0.0; }},
        {"door U-value", [](float v) { return v >= 200201; }, [](M m) { return m.building.Kr_PortUVal(0); },
         [](M) { return 1.0; }},
        {"economy rate", [](float v) { return v >= 200201; }, [](M m) { return m.KalkylInst.Kalkylränta; },
         [](M) { return 5.0; }},
        {"window airing", [](float v) { return v >= 200201; }, [](M m) { return m.Fönsteröppningar.TempHigh; },
         [](M) { return 23.0; }},
        {"roof tail", [](float v) { return v >= 200401; }, [](M m) { return m.building.Kr_Roof(5); },
         [](M) { return 0.67; }},
        // 2.0 × (1 + 10 × √20 / 100) = 2.894 for the older files.
        {"second leakage", [](float v) { return v >= 200401; }, [](M m) { return m.building.Kr_Leaking2; },
         [](M) { return 2.0 * (1.0 + 10.0 * std::sqrt(20.0) / 100.0); }},
        {"eleventh text", [](float v) { return v >= 200401; }, [](M m) { return m.bs.Bs_beskriv(10).size() + 10 * m.bs.Bl_beskriv(3); },
         [](M) { return 0.0; }},
        {"fan at zero flow", [](float v) { return v >= 200401; }, [](M m) { return m.hvac.Kr_SFP_ZeroFlow(1); },
         [](M) { return 0.3; }},
        {"hygiene fan power", [](float v) { return v >= 200702; }, [](M m) { return m.hvac.Kr_Sfp_HygDay(1); },
         [](M m) { return m.hvac.Kr_SFP_ZeroFlow(1) == 0.3f ? -999.0 : m.hvac.Kr_Fantal(1); }},
        {"changed by", [](float v) { return v >= 200401; }, [](M m) { return m.bs.Ps_ChangeUser == QStringLiteral("Anna") ? 1 : m.bs.Ps_ChangeUser == QStringLiteral("Berit") ? 2 : 0; },
         [](M) { return 2.0; }},
        {"recovery by temperature", [](float v) { return v >= 200703; }, [](M m) { return m.hvac.Kr_VerkningsgradVariabel(1, 0, 1); },
         [](M) { return -10.0; }},
        {"free solar heat and day parts", [](float v) { return v >= 200910; }, [](M m) { return m.kr.Kr_FreeSolarHeat + m.kr.KR_TimePart(1); },
         [](M) { return 99.0 + 5.0; }},
        {"fan powers of the regulation", [](float v) { return v > 201002; }, [](M m) { return m.kr.Kr_SFP_SV(1); },
         [](M) { return 0.0; }},
        {"person heat by temperature", [](float v) { return v > 201004; }, [](M m) { return m.kr.Kr_PersonVariated; },
         [](M) { return 1.0; }},
        {"floor air influence", [](float v) { return v > 201005; }, [](M m) { return m.kr.Kr_BaseFloor_AirInfluence; },
         [](M) { return 0.0; }},
        {"full recovery", [](float v) { return v > 201006; }, [](M m) { return m.hvac.Kr_VerkningsgradFull(1); },
         [](M) { return 0.0; }},
        {"month operation", [](float v) { return v > 201007; }, [](M m) { return m.kr.MonthDistrub_Control(3); },
         [](M) { return 0.0; }},
        {"heaviness choice", [](float v) { return v > 201008; }, [](M m) { return m.kr.Lv_InternalMassMode; },
         [](M) { return 0.0; }},
        {"recovery uses 5 to 10", [](float v) { return v > 201009; }, [](M m) { return m.hvac.Kr_VerkningsgradVariUse(1, 5); },
         [](M) { return 0.0; }},
        {"inlet temperature choice", [](float v) { return v >= 201011; }, [](M m) { return m.hvac.Kr_DiffrentInAirTemp(1, 1); },
         [](M) { return 0.0; }},
        {"persons", [](float v) { return v >= 201201; }, [](M m) { return m.kr.Lv_PersonAntal; },
         [](M) { return 0.0; }},
        {"heat per person", [](float v) { return v >= 201202; }, [](M m) { return m.kr.Lv_PersonVärmeValue; },
         [](M) { return 80.0; }},
        {"official correction", [](float v) { return v > 201204; }, [](M m) { return m.kr.kr_Korr_officiell; },
         [](M) { return 0.0; }},
        // A frequency-controlled fan of an older file runs with the exponent 2.5.
        {"fan exponent", [](float v) { return v >= 200401; }, [](M m) { return m.hvac.Kr_SFP_Exponent(1); },
         [](M m) { return m.hvac.Kr_FreqContr(1) == 1 ? 2.5 : 2.0; }},
        // The detail table of an older file is the system type's own from the built-in defaults.
        {"detail table", [](float v) { return v >= 200702; }, [](M m) { return m.hvac.Kr_Details(1, 2, 3); },
         [](M m) { return 100.0 * m.hvac.Kr_Systemval(1) + 23.0; }},
        {"fifth load", [](float v) { return v >= 201201; }, [](M m) { return m.lv.Lv_Load(1, 5, 1, 1, 1); },
         [](M m) { return m.lv.Lv_Load(1, 1, 1, 1, 1); }},
    };

    for (const float v : versions) {
        SCOPED_TRACE(static_cast<int>(v));
        const QString path = dir.filePath(QStringLiteral("v%1.kr7").arg(static_cast<int>(v)));
        writeAsVersion(p, path, v);
        {
            const QByteArray after = saved();
            qsizetype at = 0;
            while (at < std::min(after.size(), before.size()) && after[at] == before[at])
                ++at;
            EXPECT_EQ(after.size(), before.size()) << "writing changed the project";
            EXPECT_EQ(at, before.size()) << "writing changed the project at byte " << at;
        }

        Program q(dir.path());
        q.context.services.detailDefaults = [](int system, int i, int j) { return float(100 * system + 10 * i + j); };
        OpenProjectFile(q.context, path, 0);
        ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
        // Files from 200401 to 200699 carry their own version where the reader wants one from 200700 on:
        // the reading goes on after telling it, once after the U-value record and once after the fans.
        const QStringList told = q.prompt.messages();
        const qsizetype readingErrors = told.filter(QStringLiteral("T8909")).size();
        EXPECT_EQ(readingErrors, v >= 200401 && v < 200700 ? 2 : 0) << told.join(QStringLiteral("|")).toStdString();
        EXPECT_EQ(told.size(), readingErrors) << told.join(QStringLiteral("|")).toStdString();
        const ProjectModel& m = q.model;
        for (const Gate& g : gates) {
            SCOPED_TRACE(g.group);
            EXPECT_NEAR(g.value(m), g.held(v) ? g.value(written) : g.older(m), 1e-4);
        }
        // Texts of every version keep their places; the older order had no room for the eighth.
        EXPECT_EQ(m.bs.Bs_beskriv(5), QStringLiteral("Femte"));
        EXPECT_EQ(m.bs.Bs_beskriv(6), QStringLiteral("Sjätte"));
        EXPECT_EQ(m.bs.Bs_beskriv(7), v > 200399 ? QStringLiteral("Sjunde") : QString());
        // Sections that stand behind the gated groups come back as written.
        EXPECT_EQ(m.building.Kr_Totalyta, written.building.Kr_Totalyta);
        if (v >= 201201) {
            EXPECT_EQ(m.HotWater.HotWatertemp, 57.0f);
        }
        EXPECT_EQ(q.settings.FileVersion, static_cast<std::int32_t>(v));
    }
}

// A file older than the solar-load shift table holds none: opened after a project that has a table of
// its own, it takes the program's table, so that the same file computes the same whatever was open before.
TEST(ProjectSections, AFileWithoutTheSolarShiftTableTakesTheProgramsNotTheOneOfTheProjectOpenBefore)
{
    QTemporaryDir dir;
    Program p(dir.path());
    ProjectModel builtIn;
    FillSolLastData(builtIn.kr.Pv_SolLastFlyttningFacLat);
    auto& table = p.model.kr.Pv_SolLastFlyttningFacLat;
    // Day shares the user typed in the solar-load window (each within 0..100 %).
    table(1, 2, 0, 1, 3) = static_cast<std::int16_t>(table(1, 2, 0, 1, 3) + 7);
    table(2, 5, 1, 3, 9) = static_cast<std::int16_t>(table(2, 5, 1, 3, 9) - 5);
    ASSERT_NE(table, builtIn.kr.Pv_SolLastFlyttningFacLat);
    const QString own = dir.filePath(QStringLiteral("own.kr7"));
    writeAsVersion(p, own, 201605);
    const float older[] = {199801, 200601, 200701};
    for (const float v : older) {
        SCOPED_TRACE(static_cast<int>(v));
        const QString old = dir.filePath(QStringLiteral("v%1.kr7").arg(static_cast<int>(v)));
        writeAsVersion(p, old, v);
        Program q(dir.path());
        OpenProjectFile(q.context, own, 0);
        ASSERT_EQ(q.model.file.Pl_FileError, 0);
        ASSERT_EQ(q.model.kr.Pv_SolLastFlyttningFacLat, table);
        OpenProjectFile(q.context, old, 0);
        ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
        EXPECT_EQ(q.model.kr.Pv_SolLastFlyttningFacLat, builtIn.kr.Pv_SolLastFlyttningFacLat);
    }
}

// Files marked 201010 were written in two layouts. The newer one puts the Long 201010 before the
// heat-production section and a second mark before the thermal-bridge record. The older one starts the
// section with its own format number (3, bytes 03 00), has no second mark and holds the thermal-bridge
// record in its earlier form. Such a file reads in step to its end, and the marks after the record give
// the version again.
TEST(ProjectSections, A201010FileWithTheOlderHeatSectionIsReadInStep)
{
    QTemporaryDir dir;
    Program p(dir.path());
    markGatedGroups(p.model);
    auto& heat = p.model.heatProduction;
    heat.MaxType = 3;
    ASSERT_GT(heat.UnitNr, 0);
    heat.Unit(1)->Name = QStringLiteral("Panna i gammal form");
    auto section = [&](float v) {
        return bytesOf([&](BinaryFile& f) {
            std::int32_t version = static_cast<std::int32_t>(v);
            heat.FileIt(f, QStringLiteral("Save"), v, version);
        });
    };
    auto bridges = [&](float v) {
        return bytesOf([&](BinaryFile& f) { p.model.envelope.Um.filing(QStringLiteral("save"), f, v, p.prompt, p.texts); });
    };
    const QString newerPath = dir.filePath(QStringLiteral("ny.kr7"));
    writeAsVersion(p, newerPath, 201010);
    const QByteArray newer = testing::fileBytes(newerPath);
    const QByteArray newerSection = section(201010), newerBridges = bridges(201010), olderBridges = bridges(200999);
    ASSERT_TRUE(newerSection.startsWith(QByteArray("\x32\x11\x03\x00", 4)));
    ASSERT_NE(newerBridges, olderBridges);
    const qsizetype at = newer.indexOf(newerSection);
    ASSERT_GT(at, 0);
    // Behind the section: the first mark (its low half not 0), the second mark, the record.
    const qsizetype marks = at + newerSection.size();
    ASSERT_EQ(newer.mid(marks, 4), singleBytes(201010));
    ASSERT_EQ(newer.mid(marks + 4, 4), singleBytes(201010));
    ASSERT_EQ(newer.mid(marks + 8, newerBridges.size()), newerBridges);
    const QByteArray oldSection = section(201009);
    ASSERT_TRUE(oldSection.startsWith(QByteArray("\x03\x00", 2)));
    const QByteArray mixed = newer.left(at) + oldSection + newer.mid(marks, 4) + olderBridges
        + newer.mid(marks + 8 + newerBridges.size());
    const QString path = dir.filePath(QStringLiteral("gammal.kr7"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(mixed);
    f.close();

    Program q(dir.path());
    OpenProjectFile(q.context, path, 0);
    ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
    EXPECT_TRUE(q.prompt.messages().isEmpty()) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(q.settings.FileVersion, 201010);
    const auto& read = q.model.heatProduction;
    EXPECT_EQ(read.MaxType, 3);
    ASSERT_EQ(read.UnitNr, heat.UnitNr);
    EXPECT_EQ(read.Unit(1)->Name, QStringLiteral("Panna i gammal form"));
    // After the record the marks say 201010 again: the groups of a 201010 file come as written.
    const ProjectModel& m = q.model;
    EXPECT_EQ(m.kr.Kr_SFP_SV(1), 0.2f);
    EXPECT_EQ(m.kr.MonthDistrub_Control(3), 1);
    EXPECT_EQ(m.kr.Kr_BaseFloor_AirInfluence, 0.3f);
    EXPECT_EQ(m.hvac.Kr_VerkningsgradVariUse(1, 5), 0.4f);
    EXPECT_EQ(m.building.Kr_Totalyta, p.model.building.Kr_Totalyta);
    // The newer layout of the same file reads the same units.
    Program r(dir.path());
    OpenProjectFile(r.context, newerPath, 0);
    ASSERT_EQ(r.model.file.Pl_FileError, 0);
    EXPECT_EQ(r.model.heatProduction.Unit(1)->Name, QStringLiteral("Panna i gammal form"));
    EXPECT_EQ(r.model.heatProduction.MaxType, 3);
}

TEST(ProjectSections, AFileWithoutTheGroundSectionGivesItsSlabTheBaseValuesAndAirShareOfItsOwn)
{
    // A file of 2016 or older holds no ground section: the slab takes the base values of the file and
    // the base's outdoor-air share that the file holds, not the share of the project open before.
    QTemporaryDir dir;
    Program p(dir.path());
    p.model.building.Kr_Base(0) = 120.0f;
    p.model.building.Kr_Base(2) = 0.25f;
    p.model.building.Kr_Base(3) = 8.0f;
    p.model.kr.Kr_BaseFloor_AirInfluence = 0.3f;
    const QString path = dir.filePath(QStringLiteral("v201600.kr7"));
    writeAsVersion(p, path, 201600.0f);

    Program q(dir.path());
    q.model.envelope.ProjectEnvelope.Base.GroundSlab.AirInfluence = 0.8f;
    OpenProjectFile(q.context, path, 0);
    ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
    const auto& slab = q.model.envelope.ProjectEnvelope.Base.GroundSlab;
    EXPECT_EQ(slab.Area, 120.0f);
    EXPECT_EQ(slab.Uval, 0.25f);
    EXPECT_EQ(slab.GroundTemp, 8.0f);
    EXPECT_EQ(q.model.kr.Kr_BaseFloor_AirInfluence, 0.3f);
    EXPECT_EQ(slab.AirInfluence, 0.3f);
}

}  // namespace
}  // namespace kr7
