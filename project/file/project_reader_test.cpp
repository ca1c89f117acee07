// The reader's marks and the oldest files, on files patched or built byte by byte.
#include "project/file/body_walk.h"
#include "project/file/project_body.h"
#include "project/file/project_file.h"

#include "core/files/binary_file.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"
#include "core/testing/disk_full.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "model/climate/climate_class.h"
#include "model/project/input_ranges.h"
#include "model/project/sol_last_data.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "project/file/project_test_support.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <future>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kr7 {
namespace {

using testing::NumberTexts;

QByteArray single(float v)
{
    QByteArray b(4, '\0');
    std::memcpy(b.data(), &v, 4);
    return b;
}

struct Reader : ::testing::Test {
    Reader()
    {
        env.programFolder = dir.path();
        env.tempFolder = dir.path();
        env.registryFolder = dir.filePath(QStringLiteral("registry"));
        settings = std::make_unique<ProgramSettings>(env);
        settings->SDECIMAL = QStringLiteral(",");
    }
    ProjectFileContext context()
    {
        ProjectFileContext c{model, *settings, GS, names, climate, prompt, texts, USERDAY_I,
                             dir.filePath(QStringLiteral("data")), dir.path(), {}};
        // The program's climate loader: the climate object takes the number of the climate it loaded.
        c.services.ReadClimateFile = [this](std::int32_t& n) {
            climateReads.push_back(n);
            climate.SiteNr = n;
        };
        return c;
    }
    // A saved project with three room types, as bytes.
    QByteArray saved()
    {
        auto ctx = context();
        model.lv.Ll_Max_rumstyper = 3.0f;
        model.lv.Ps_Typename(3) = QStringLiteral("Kontor");
        model.kr.USERDAY = 1;
        model.hvac.Kr_Systemval(2) = 2;
        model.building.Kr_Totalyta = 500.0f;
        model.file.Ps_AktuelProjectFile = dir.filePath(QStringLiteral("Hus.kr7"));
        EXPECT_TRUE(SaveProject(ctx));
        QFile f(dir.filePath(QStringLiteral("Hus.kr7")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Opens the bytes as a project into a model whose area is 777.
    void open(const QByteArray& bytes)
    {
        const QString name = dir.filePath(QStringLiteral("patched.kr7"));
        QFile f(name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        model = ProjectModel();
        model.building.Kr_Totalyta = 777.0f;
        prompt.clear();
        climateReads.clear();
        auto ctx = context();
        OpenProjectFile(ctx, name, 1);
    }

    QTemporaryDir dir;
    SettingsEnvironment env;
    std::unique_ptr<ProgramSettings> settings;
    ShemaGrupp GS;
    BenämningarClass names;
    ClimateClass climate;
    testing::ScriptedPrompt prompt;
    std::int16_t USERDAY_I = 1;
    NumberTexts texts;
    ProjectModel model;
    std::vector<std::int32_t> climateReads;  // the climate numbers the open asked the loader for
};

TEST_F(Reader, AMissingRoomTableMarkFailsTheOpenWithoutChangingTheProject)
{
    QByteArray bytes = saved();
    const qsizetype at = bytes.indexOf(single(9998.0f));
    ASSERT_GT(at, 0);
    bytes.replace(at, 4, single(9997.0f));
    open(bytes);
    EXPECT_EQ(model.file.Pl_FileError, -1);
    EXPECT_EQ(model.building.Kr_Totalyta, 777.0f);
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("T1462\nT1463")});
}

// A project whose ventilation mark is damaged is out of step there: it is refused as damaged, with one
// message naming the file, the place and the byte, and the open project stays as it was (reading on would
// calculate values taken from the wrong places).
TEST_F(Reader, AMissingVentilationMarkRefusesTheFileAsDamaged)
{
    QByteArray bytes = saved();
    const qsizetype at = bytes.indexOf(single(9932.0f));
    ASSERT_GT(at, 0);
    bytes.replace(at, 4, single(9931.0f));
    open(bytes);
    EXPECT_EQ(model.file.Pl_FileError, -1);
    EXPECT_EQ(model.building.Kr_Totalyta, 777.0f);
    const QString name = QDir::toNativeSeparators(dir.filePath(QStringLiteral("patched.kr7")));
    EXPECT_EQ(prompt.messages(), (QStringList{QStringLiteral("T4822 %1 | T4823 | %2").arg(name).arg(at),
                                              QStringLiteral("T1462\nT1463")}));
}

TEST_F(Reader, ABlockMarkBelow2010StopsTheReadWithItsMessage)
{
    QByteArray bytes = saved();
    // The block mark 2010 follows the last section mark of the day-type block.
    const qsizetype at = bytes.indexOf(single(201605.0f) + QByteArray("\xDA\x07", 2));
    ASSERT_GT(at, 0);
    bytes.replace(at + 4, 2, QByteArray("\xD9\x07", 2));
    open(bytes);
    EXPECT_EQ(model.file.Pl_FileError, -1);
    EXPECT_EQ(model.building.Kr_Totalyta, 777.0f);
    ASSERT_EQ(prompt.messages().size(), 2);
    EXPECT_TRUE(prompt.messages().at(0).startsWith(QStringLiteral("T1263201605 - ")));
}

TEST_F(Reader, AFirstPartOutOfStepOnBothPassesStopsWithTheVersionMessage)
{
    QByteArray bytes = saved();
    // The section mark that ends the first part follows the six flow-kind codes.
    const QByteArray flowKinds = QByteArray(12, '\0') + single(201605.0f) + QByteArray(2, '\0') + single(0.0f);
    const qsizetype at = bytes.indexOf(flowKinds);
    ASSERT_GT(at, 0);
    bytes.replace(at + 12, 4, single(201604.0f));
    open(bytes);
    EXPECT_EQ(model.file.Pl_FileError, -1);
    EXPECT_EQ(model.building.Kr_Totalyta, 777.0f);
    EXPECT_TRUE(prompt.showed(QStringLiteral("T1274201604")));
    // The retry reads the file being read once more, not the open project's own file.
    EXPECT_FALSE(prompt.showed(QStringLiteral("No File")));
}

TEST_F(Reader, ANewerVersionIsAnnouncedAndStillRead)
{
    QByteArray bytes = saved();
    bytes.replace(0, 4, single(220001.0f));
    open(bytes);
    EXPECT_TRUE(prompt.showed(QStringLiteral("T1459")));
    EXPECT_EQ(prompt.shown().at(1).kind, testing::ScriptedPrompt::Kind::Beep);
}

TEST_F(Reader, TheFlowsAreComputedFromTheStoredTextsInTheirUnits)
{
    auto& h = model.hvac;
    // The floor area of the saved project is 500 m².
    h.Kr_FlowExcData(1, 1) = QStringLiteral("1000");  // l/s
    h.Kr_FlowExcSort(1, 1) = 3;
    h.Kr_FlowExcData(1, 2) = QStringLiteral("0,9");   // m³/h m²
    h.Kr_FlowExcSort(1, 2) = 2;
    h.Kr_FlowExcData(2, 0) = QStringLiteral("4");     // the reference of the per-cent unit
    h.Kr_FlowExcData(2, 1) = QStringLiteral("50");    // per cent
    h.Kr_FlowExcSort(2, 1) = 9;
    h.Kr_FlowExcData(2, 3) = QStringLiteral("0,7");   // l/s m²
    h.Kr_SupplyAirFlow_Max(1) = 99.0f;
    h.Kr_MinFlow(1, 0) = 99.0f;
    const QByteArray bytes = saved();
    open(bytes);
    ASSERT_EQ(model.file.Pl_FileError, 0) << prompt.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_FLOAT_EQ(model.hvac.Kr_SupplyAirFlow_Max(1), 2.0f);
    EXPECT_FLOAT_EQ(model.hvac.Kr_MinFlow(1, 0), 0.25f);
    EXPECT_FLOAT_EQ(model.hvac.Kr_SupplyAirFlow_Max(2), 2.0f);
    EXPECT_FLOAT_EQ(model.hvac.Kr_HygienFlow(2, 1), 0.7f);
}

// The count of the room types' schedule slots is the room-type count rounded as the program rounds,
// halves to even; the room records run while their number is not above the count.
TEST(RoomTypeCount, IsRoundedHalvesToEvenAndCutForTheRecords)
{
    struct Case { float n; int rounded, cut; };
    const Case cases[] = {{0.0f, 0, 0}, {2.0f, 2, 2}, {2.4f, 2, 2}, {2.5f, 2, 2}, {2.6f, 3, 2},
                          {3.5f, 4, 3}, {-1.0f, 0, 0}, {5000.0f, 1000, 1000}};
    for (const Case& c : cases) {
        EXPECT_EQ(body::wholeCount(c.n, true), c.rounded) << c.n;
        EXPECT_EQ(body::wholeCount(c.n, false), c.cut) << c.n;
    }
    EXPECT_EQ(body::wholeCount(std::numeric_limits<float>::quiet_NaN(), true), 0);
}

TEST_F(Reader, CopyDayTypeBlockGivesDayTypeTwoTheValuesOfDayTypeOne)
{
    auto ctx = context();
    model.lv.Ll_Max_rumstyper = 2.0f;
    model.lv.Lv_Load(1, 3, 2, 1, 2) = 4.5f;
    model.hvac.Kr_VerkningsgradVariUse(1, 4) = 0.7f;
    model.hvac.Bl_DetaljFan(1).nr = 9;
    model.hvac.Kr_FlowExcData(1, 5) = QStringLiteral("1,5");
    auto s = std::make_shared<Shema>();
    s->Namn = QStringLiteral("Dag");
    GS.setLShema(prompt, texts, USERDAY_I, 2, 1, 2, s);
    // The five pairs of extreme values that the block holds are copied; the elements 0 and 6 that no
    // file holds keep day type 2's own.
    for (int K = 0; K <= 6; ++K)
        for (int i = 0; i <= 1; ++i) {
            model.hvac.Lv_extrem(1, i, K) = 10.0f + K;
            model.hvac.Lv_extrem(2, i, K) = -1.0f - K;
        }
    CopyDayTypeBlock(ctx, 2);
    for (int K = 0; K <= 6; ++K)
        for (int i = 0; i <= 1; ++i)
            EXPECT_EQ(model.hvac.Lv_extrem(2, i, K), K >= 1 && K <= 5 ? 10.0f + K : -1.0f - K) << i << ", " << K;
    EXPECT_EQ(model.lv.Lv_Load(2, 3, 2, 1, 2), 4.5f);
    EXPECT_EQ(model.hvac.Kr_VerkningsgradVariUse(2, 4), 0.7f);
    EXPECT_EQ(model.hvac.Bl_DetaljFan(2).nr, 9);
    EXPECT_EQ(model.hvac.Kr_FlowExcData(2, 5), QStringLiteral("1,5"));
    ASSERT_GT(GS.ExistShema(2, 2, 1, 2), 0);
    const ShemaRef copy = GS.slotShema(2, GS.ExistShema(2, 2, 1, 2));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Namn, QStringLiteral("Dag"));
    EXPECT_NE(copy.get(), s.get());
}

TEST_F(Reader, TheDayTypeBlockIsReadByItsVersionItsMarksAndTheDetailMode)
{
    // Day type 2 of a project, written as the block of version `version`; then read back into day type
    // 2 of a project whose day type 2 holds other values.
    auto blockOf = [&](float version) {
        auto ctx = context();
        model = ProjectModel();
        model.lv.Ll_Max_rumstyper = 2.0f;
        model.lv.Ps_Typename(2) = QStringLiteral("Förråd");
        model.hvac.Lv_MinTillatenTemp(2, 1) = 19.0f;
        model.hvac.Lv_MaxTillatenTemp(2, 1) = 26.0f;
        model.hvac.Lv_BörTemp(2, 1) = 21.0f;
        model.hvac.Bl_ForcedNightCool(2) = 1.0f;
        model.hvac.Kr_Systemval(2) = 2;
        model.hvac.Kr_Fantal(2) = 1.5f;
        model.hvac.Kr_Sfp_HygDay(2) = 0.9f;
        model.hvac.Kr_FlowExcData(2, 3) = QStringLiteral("0,35");
        model.hvac.Kr_FlowExcSort(2, 3) = 0;
        auto sh = std::make_shared<Shema>();
        sh->Namn = QStringLiteral("Helgschema");
        GS.setLShema(prompt, texts, 2, 1, 1, 2, sh);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        BinaryFile file(&buffer);
        WriteDayTypeBlock(file, ctx, 2, version);
        buffer.close();
        return bytes;
    };
    struct Case {
        const char* name;
        float version;
        std::function<void(QByteArray&)> spoil;
        std::int16_t detailMode;
        bool complete;
        std::function<void()> check;
    };
    // The model the block is read into: day type 2 holds values of its own.
    auto before = [&] {
        model = ProjectModel();
        GS = ShemaGrupp();
        model.lv.Ll_Max_rumstyper = 2.0f;
        model.lv.Ps_Typename(2) = QStringLiteral("Gammal");
        model.hvac.Lv_MinTillatenTemp(2, 1) = 17.0f;
        model.hvac.Lv_MaxTillatenTemp(2, 1) = 24.0f;
        model.hvac.Lv_BörTemp(2, 1) = 20.0f;
        model.hvac.Bl_ForcedNightCool(2) = 2.0f;
        auto old = std::make_shared<Shema>();
        old->Namn = QStringLiteral("Gammalt");
        GS.setLShema(prompt, texts, 2, 1, 1, 2, old);
    };
    auto scheduleName = [&]() -> QString {
        const std::int16_t e = GS.ExistShema(2, 1, 1, 2);
        const ShemaRef s = e > 0 ? GS.slotShema(2, e) : nullptr;
        return s ? s->Namn : QString();
    };
    const Case cases[] = {
        {"201605", 201605.0f, {}, 1, true,
         [&] {
             EXPECT_EQ(model.hvac.Lv_MinTillatenTemp(2, 1), 19.0f);
             EXPECT_EQ(model.lv.Ps_Typename(2), QStringLiteral("Förråd"));
             EXPECT_EQ(scheduleName(), QStringLiteral("Helgschema"));
             EXPECT_FLOAT_EQ(model.hvac.Kr_Sfp_HygDay(2), 0.9f);  // from 200702 the stored value stands
             EXPECT_FLOAT_EQ(model.hvac.Kr_HygienFlow(2, 1), 0.35f);
             EXPECT_EQ(model.kr.Kr_FlowSort(1), 0);
             EXPECT_EQ(model.kr.Kr_FlowSort(2), 0);
         }},
        {"201001 has no indoor temperatures", 201001.0f, {}, 1, true,
         [&] {
             EXPECT_EQ(model.hvac.Lv_MinTillatenTemp(2, 1), 17.0f);
             EXPECT_EQ(model.hvac.Lv_MaxTillatenTemp(2, 1), 24.0f);
             EXPECT_EQ(model.hvac.Lv_MinTillatenTemp(2, 2), 17.0f);
             EXPECT_EQ(model.hvac.Lv_MaxTillatenTemp(2, 2), 24.0f);
             EXPECT_EQ(model.hvac.Lv_BörTemp(2, 2), 21.0f);  // read again at field 27 and copied
         }},
        {"the second room-table mark missing", 201605.0f,
         [](QByteArray& b) {
             const QByteArray mark = single(9998.0f);
             b.replace(b.indexOf(mark, b.indexOf(mark) + 4), 4, single(9997.0f));
         },
         1, false,
         [&] {
             EXPECT_EQ(model.hvac.Bl_ForcedNightCool(2), 2.0f);
             EXPECT_EQ(model.lv.Ps_Typename(2), QStringLiteral("Gammal"));
             EXPECT_EQ(scheduleName(), QStringLiteral("Gammalt"));
         }},
        {"schedules read past without the detail mode", 201605.0f, {}, 0, true,
         [&] {
             EXPECT_EQ(GS.ExistShema(2, 1, 1, 2), 0);
             EXPECT_EQ(model.lv.Ps_Typename(2), QStringLiteral("Förråd"));
             // The block stays in step behind the schedules.
             EXPECT_FLOAT_EQ(model.hvac.Kr_Sfp_HygDay(2), 0.9f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = blockOf(c.version);
        if (c.spoil)
            c.spoil(bytes);
        before();
        model.kr.Pl_DetailMode = c.detailMode;
        auto ctx = context();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        BinaryFile file(&buffer);
        float v = c.version;
        EXPECT_EQ(ReadDayTypeBlock(file, ctx, 2, v), c.complete);
        if (c.complete) {
            EXPECT_EQ(v, c.version);
            EXPECT_TRUE(file.atEnd());
        }
        c.check();
    }
}

TEST_F(Reader, NotesAreKeptBesideTheProjectFileNotBesideTheTemporaryCopy)
{
    const QString notes = dir.filePath(QStringLiteral("notes_work.rtf"));
    {
        QFile f(notes);
        f.open(QIODevice::WriteOnly);
        f.write("{\\rtf1 Anteckning}");
    }
    model.bs.Kr_NoteMode = 1;
    model.bs.Ps_NotesFile = dir.filePath(QStringLiteral("old.rtf"));
    model.bs.NotesTempFile = notes;
    saved();
    const QString beside = dir.filePath(QStringLiteral("Hus.rtf"));
    EXPECT_EQ(model.bs.Ps_NotesFile, beside);
    QFile f(beside);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\\rtf1 Anteckning}"));
    EXPECT_FALSE(QFile::exists(QDir(dir.filePath(QStringLiteral("data"))).filePath(QStringLiteral("KR7LT.rtf"))));
}

TEST_F(Reader, NotesMovedWithTheirProjectAreFoundBesideIt)
{
    const QString work = dir.filePath(QStringLiteral("notes_work.rtf"));
    {
        QFile f(work);
        f.open(QIODevice::WriteOnly);
        f.write("{\\rtf1 Flyttad}");
    }
    model.bs.Kr_NoteMode = 1;
    model.bs.Ps_NotesFile = work;
    model.bs.NotesTempFile = work;
    saved();
    // The project and its notes go to another folder together; the recorded notes file is gone.
    QDir(dir.path()).mkdir(QStringLiteral("moved"));
    const QString project = dir.filePath(QStringLiteral("moved/Hus.kr7"));
    const QString notes = dir.filePath(QStringLiteral("moved/Hus.rtf"));
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("Hus.kr7")), project));
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("Hus.rtf")), notes));
    QFile::remove(work);
    model = ProjectModel();
    auto ctx = context();
    OpenProjectFile(ctx, project, 1);
    EXPECT_EQ(model.bs.Kr_NoteMode, 1);
    EXPECT_EQ(model.bs.Ps_NotesFile, notes);
    QFile copy(model.bs.NotesTempFile);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << model.bs.NotesTempFile.toStdString();
    EXPECT_EQ(copy.readAll(), QByteArray("{\\rtf1 Flyttad}"));
}

// A project received from someone else names its notes file as it likes. Only the file beside it with
// its name, or another in its own folder, is taken; any other name (another folder, a relative way out,
// a link in the folder to a file elsewhere) is not followed, the open says so once, and a later save
// carries nothing of that file.
struct ReceivedNotes : Reader {
    QString received() const { return dir.filePath(QStringLiteral("received")); }
    QString project() const { return dir.filePath(QStringLiteral("received/P.kr7")); }
    QString beside() const { return dir.filePath(QStringLiteral("received/P.rtf")); }
    QString secret() const { return dir.filePath(QStringLiteral("elsewhere/secret.txt")); }

    // The project file as a sender made it, naming `notes` as its notes file; nothing copied anywhere.
    void receive(const QString& notes)
    {
        QDir().mkpath(received());
        QDir().mkpath(dir.filePath(QStringLiteral("elsewhere")));
        ASSERT_TRUE(testing::putFileBytes(secret(), "PRIVATE KEY"));
        model = ProjectModel();
        model.bs.Kr_NoteMode = 1;
        model.bs.Ps_NotesFile = notes;
        model.bs.NotesTempFile = dir.filePath(QStringLiteral("no_working_copy.rtf"));
        auto ctx = context();
        ASSERT_TRUE(WriteProjectFile(ctx, project()));
        model = ProjectModel();
        prompt.clear();
    }
    void openReceived()
    {
        auto ctx = context();
        OpenProjectFile(ctx, project(), 1);
        ASSERT_EQ(model.file.Pl_FileError, 0);
    }
    // Every file below the test folder but the sender's own that holds its bytes.
    QStringList holdersOfTheSecret() const
    {
        QStringList out;
        for (const QString& line : testing::folderSnapshot(dir.path())) {
            const QString name = line.section(u' ', 0, 0);
            const QString path = dir.filePath(name);
            if (path != secret() && !QFileInfo(path).isSymLink() && QFileInfo(path).isFile()
                && testing::fileBytes(path).contains("PRIVATE KEY")) {
                out << name;
            }
        }
        return out;
    }
};

TEST_F(ReceivedNotes, ANotesFileOutsideTheProjectsFolderIsNotFollowed)
{
    struct Case {
        const char* what;
        std::function<QString(ReceivedNotes&)> notes;  // the name the sender stored
        bool ownNotes;                                 // the project's own notes lie beside it
        bool link;                                     // the file beside it is a link to the secret
        int outsideMessages;
        const char* working;                           // what the working copy holds; empty: none
    };
    const Case cases[] = {
        {"another folder", [](ReceivedNotes& r) { return r.secret(); }, false, false, 1, ""},
        {"a relative way out", [](ReceivedNotes&) { return QStringLiteral("../elsewhere/secret.txt"); }, false, false, 1, ""},
        {"another folder, own notes beside", [](ReceivedNotes& r) { return r.secret(); }, true, false, 1, "{\\rtf1 own}"},
        {"a link beside the project", [](ReceivedNotes& r) { return r.beside(); }, false, true, 1, ""},
        {"another file in its folder", [](ReceivedNotes& r) { return r.received() + QStringLiteral("/Other.rtf"); }, false, false, 0,
         "{\\rtf1 other}"},
        {"a folder it was moved from", [](ReceivedNotes& r) { return r.dir.filePath(QStringLiteral("gone/P.rtf")); }, true, false, 0,
         "{\\rtf1 own}"},
    };
    for (const Case& c : cases) {
        QDir(dir.filePath(QStringLiteral("received"))).removeRecursively();
        receive(c.notes(*this));
        if (c.ownNotes) {
            ASSERT_TRUE(testing::putFileBytes(beside(), "{\\rtf1 own}"));
        }
        if (c.link) {
            ASSERT_TRUE(QFile::link(secret(), beside()));
        }
        ASSERT_TRUE(testing::putFileBytes(received() + QStringLiteral("/Other.rtf"), "{\\rtf1 other}"));
        openReceived();
        EXPECT_EQ(prompt.messages().filter(QStringLiteral("T5727")).size(), c.outsideMessages)
            << c.what << ": " << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(model.bs.Kr_NoteMode, 1) << c.what;
        EXPECT_EQ(testing::fileBytes(model.bs.NotesTempFile), QByteArray(c.working)) << c.what;
        // The project keeps no name of a file outside its folder.
        EXPECT_TRUE(model.bs.Ps_NotesFile.isEmpty() || QFileInfo(model.bs.Ps_NotesFile).absolutePath() == received())
            << c.what << ": " << model.bs.Ps_NotesFile.toStdString();
        // Saved, and saved under another name: nothing of the secret goes anywhere.
        model.file.Ps_AktuelProjectFile = project();
        auto ctx = context();
        EXPECT_TRUE(SaveProject(ctx)) << c.what;
        model.file.Ps_AktuelProjectFile = received() + QStringLiteral("/Q.kr7");
        EXPECT_TRUE(SaveProject(ctx)) << c.what;
        EXPECT_EQ(holdersOfTheSecret(), QStringList()) << c.what;
        if (*c.working) {
            EXPECT_EQ(testing::fileBytes(received() + QStringLiteral("/Q.rtf")), QByteArray(c.working)) << c.what;
        }
    }
}

// A notes file far larger than any notes is not read: the open takes no time and memory over it.
TEST_F(ReceivedNotes, ANotesFileTooLargeIsNotReadWithAMessage)
{
    receive(QStringLiteral("P.rtf"));
    {
        QFile f(beside());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(NotesFileMaxBytes + 1));
    }
    openReceived();
    EXPECT_EQ(prompt.messages().filter(QStringLiteral("T5728")).size(), 1) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(model.bs.NotesTempFile));
    // One of the largest size taken is read.
    {
        QFile f(beside());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(NotesFileMaxBytes));
    }
    model = ProjectModel();
    prompt.clear();
    openReceived();
    EXPECT_TRUE(prompt.messages().filter(QStringLiteral("T5728")).isEmpty());
    EXPECT_EQ(QFileInfo(model.bs.NotesTempFile).size(), NotesFileMaxBytes);
}

// The program's run backups in its data folder keep the notes as they were beside them: a backup restored
// finds its notes by the rule of every project file, and the project keeps the name of its own.
TEST_F(ReceivedNotes, TheProgramsOwnBackupFindsTheNotesOfItsProject)
{
    struct Case {
        const char* what;
        bool saved;        // the project has a file of its own, with its notes beside it
        bool workingCopy;  // the notes were edited since: the working copy holds them
    };
    const Case cases[] = {{"saved", true, false}, {"saved, edited", true, true}, {"never saved, edited", false, true}};
    for (const Case& c : cases) {
        QDir(dir.filePath(QStringLiteral("data"))).removeRecursively();
        QDir(dir.filePath(QStringLiteral("projects"))).removeRecursively();
        QDir().mkpath(dir.filePath(QStringLiteral("projects")));
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        const QString notes = dir.filePath(QStringLiteral("projects/Hus.rtf"));
        const QString working = dir.filePath(QStringLiteral("KR7_Notes_Temp1.rtf"));
        QFile::remove(working);
        ASSERT_TRUE(testing::putFileBytes(notes, "{\\rtf1 Hus}"));
        if (c.workingCopy) {
            ASSERT_TRUE(testing::putFileBytes(working, "{\\rtf1 Edited}"));
        }
        model = ProjectModel();
        model.bs.Kr_NoteMode = 1;
        model.bs.Ps_NotesFile = c.saved ? notes : working;
        model.bs.NotesOwnFile = model.bs.Ps_NotesFile;
        model.bs.NotesTempFile = working;
        model.file.Ps_AktuelProjectFile = c.saved ? dir.filePath(QStringLiteral("projects/Hus.kr7")) : QString();
        model.file.Pl_WritingBackup = -1;
        {
            auto ctx = context();
            ASSERT_TRUE(WriteProjectFile(ctx)) << c.what;
        }
        model.file.Pl_WritingBackup = 0;
        // The project's own notes and their name are as they were.
        EXPECT_EQ(model.bs.Ps_NotesFile, c.saved ? notes : working) << c.what;
        EXPECT_EQ(testing::fileBytes(notes), QByteArray("{\\rtf1 Hus}")) << c.what;
        const QByteArray expected = c.workingCopy ? QByteArray("{\\rtf1 Edited}") : QByteArray("{\\rtf1 Hus}");
        model = ProjectModel();
        prompt.clear();
        auto ctx = context();
        OpenProjectFile(ctx, dir.filePath(QStringLiteral("data/KR7_BackUp.kr7")), 0);
        EXPECT_TRUE(prompt.messages().filter(QStringLiteral("T5727")).isEmpty())
            << c.what << ": " << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(testing::fileBytes(model.bs.NotesTempFile), expected) << c.what;
    }
}

// A project file in the program's own data folder is held to the rule of every project file: a notes
// name outside its folder is not followed.
TEST_F(ReceivedNotes, AProjectInTheProgramsDataFolderIsHeldToTheSameRule)
{
    receive(secret());
    QDir().mkpath(dir.filePath(QStringLiteral("data")));
    const QString placed = dir.filePath(QStringLiteral("data/KR7_BackUp.kr7"));
    ASSERT_TRUE(QFile::copy(project(), placed));
    auto ctx = context();
    OpenProjectFile(ctx, placed, 0);
    ASSERT_EQ(model.file.Pl_FileError, 0);
    EXPECT_EQ(prompt.messages().filter(QStringLiteral("T5727")).size(), 1) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(testing::fileBytes(model.bs.NotesTempFile).contains("PRIVATE KEY"));
    EXPECT_TRUE(model.bs.Ps_NotesFile.isEmpty() || QFileInfo(model.bs.Ps_NotesFile).absolutePath() == dir.filePath(QStringLiteral("data")))
        << model.bs.Ps_NotesFile.toStdString();
    EXPECT_EQ(holdersOfTheSecret(), QStringList());
}

// Saved under the name of a document that exists, the project's notes would go to the document's
// ".rtf" beside it: the user is asked first. No keeps the document and asks for another name in the
// project's folder; a backup asks nothing and leaves the document as it is.
TEST_F(ReceivedNotes, SavedOverAnExistingDocumentTheUserIsAskedAndTheNotesAreKept)
{
    struct Case {
        const char* what;
        std::function<void(ReceivedNotes&)> answers;
        bool backup;
        bool documentReplaced;
        const char* otherName;  // where the notes went instead; empty: nowhere else
        int folderMessages;
    };
    const Case cases[] = {
        {"yes", [](ReceivedNotes& r) { r.prompt.answer(Answer::Yes); }, false, true, "", 0},
        {"no, another name", [](ReceivedNotes& r) { r.prompt.answer(Answer::No).file(r.received() + QStringLiteral("/Mine.rtf")); },
         false, false, "Mine.rtf", 0},
        {"no, another name typed without its extension",
         [](ReceivedNotes& r) { r.prompt.answer(Answer::No).file(r.received() + QStringLiteral("/Mine")); }, false, false,
         "Mine.rtf", 0},
        {"no, a name outside, then none", [](ReceivedNotes& r) {
             r.prompt.answer(Answer::No).file(r.dir.filePath(QStringLiteral("elsewhere/Mine.rtf"))).file(std::nullopt);
         }, false, false, "", 1},
        {"no, then none", [](ReceivedNotes& r) { r.prompt.answer(Answer::No).file(std::nullopt); }, false, false, "", 0},
        {"a backup", [](ReceivedNotes&) {}, true, false, "", 0},
    };
    for (const Case& c : cases) {
        QDir(dir.filePath(QStringLiteral("received"))).removeRecursively();
        QDir(dir.filePath(QStringLiteral("elsewhere"))).removeRecursively();
        receive(secret());
        ASSERT_TRUE(testing::putFileBytes(beside(), "{\\rtf1 own}"));
        const QString document = received() + QStringLiteral("/Report.rtf");
        ASSERT_TRUE(testing::putFileBytes(document, "the user's document"));
        openReceived();
        // The project's own notes file is saved over without a question.
        model.file.Ps_AktuelProjectFile = project();
        {
            auto ctx = context();
            ASSERT_TRUE(SaveProject(ctx));
            EXPECT_EQ(prompt.unused(), 0u);
        }
        prompt.clear();
        c.answers(*this);
        model.file.Ps_AktuelProjectFile = received() + QStringLiteral("/Report.kr7");
        model.file.Pl_WritingBackup = c.backup ? -1 : 0;
        auto ctx = context();
        EXPECT_TRUE(c.backup ? WriteProjectFile(ctx) : SaveProject(ctx)) << c.what;
        model.file.Pl_WritingBackup = 0;
        EXPECT_EQ(prompt.unused(), 0u) << c.what;
        EXPECT_EQ(prompt.messages().filter(QStringLiteral("T5729")).size(), c.backup ? 0 : 1)
            << c.what << ": " << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(prompt.messages().filter(QStringLiteral("T5732")).size(), c.folderMessages) << c.what;
        EXPECT_EQ(testing::fileBytes(document), c.documentReplaced ? QByteArray("{\\rtf1 own}") : QByteArray("the user's document"))
            << c.what;
        // The project's notes are kept: in their own file, and wherever the user said.
        EXPECT_EQ(testing::fileBytes(beside()), QByteArray("{\\rtf1 own}")) << c.what;
        if (*c.otherName) {
            EXPECT_EQ(testing::fileBytes(received() + QLatin1Char('/') + QLatin1String(c.otherName)), QByteArray("{\\rtf1 own}"))
                << c.what;
        }
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere/Mine.rtf")))) << c.what;
        EXPECT_EQ(holdersOfTheSecret(), QStringList()) << c.what;
    }
}

// Runs the step on another thread; when it has not ended after a while it is taken to hang on the
// pipe, which a writer that opens and closes its end then lets go (the step sees an empty file).
bool endsWithoutAWriter(const QString& pipe, const std::function<void()>& step)
{
    auto done = std::async(std::launch::async, step);
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return true;
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    done.wait();
    return false;
}

TEST_F(Reader, ANotesFileThatIsNoOrdinaryFileIsSkippedWithAMessage)
{
    const QString work = dir.filePath(QStringLiteral("notes_work.rtf"));
    ASSERT_TRUE(testing::putFileBytes(work, "{\\rtf1 Anteckning}"));
    model.bs.Kr_NoteMode = 1;
    model.bs.Ps_NotesFile = dir.filePath(QStringLiteral("old.rtf"));
    model.bs.NotesTempFile = work;
    const QByteArray bytes = saved();
    const QString beside = dir.filePath(QStringLiteral("Hus.rtf"));
    ASSERT_EQ(model.bs.Ps_NotesFile, beside);
    ASSERT_TRUE(QFile::remove(beside));
    ASSERT_EQ(::mkfifo(QFile::encodeName(beside).constData(), 0600), 0);

    // Reading: the project opens without its notes.
    EXPECT_TRUE(endsWithoutAWriter(beside, [&] { open(bytes); }));
    EXPECT_EQ(model.file.Pl_FileError, 0);
    EXPECT_TRUE(prompt.messages().contains(QStringLiteral("T8930"))) << prompt.messages().join(u'|').toStdString();

    // Saving with the pipe as the notes file and no working copy: the project is saved, the pipe left.
    prompt.clear();
    model.bs.Kr_NoteMode = 1;
    model.bs.Ps_NotesFile = beside;
    model.bs.NotesTempFile = dir.filePath(QStringLiteral("none.rtf"));
    model.file.Ps_AktuelProjectFile = dir.filePath(QStringLiteral("Annat.kr7"));
    bool saved = false;
    EXPECT_TRUE(endsWithoutAWriter(beside, [&] {
        auto ctx = context();
        saved = SaveProject(ctx);
    }));
    EXPECT_TRUE(saved);
    EXPECT_TRUE(prompt.messages().contains(QStringLiteral("T8930"))) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Annat.rtf"))));
}

// Values beyond what their windows accept are taken to the nearest value accepted, each named once.
TEST_F(Reader, ValuesOutsideTheirWindowsRangesAreBroughtIntoRangeAndNamed)
{
    model.building.Kr_Wall(0, 0) = -1e30f;
    model.building.Kr_Base(2) = std::numeric_limits<float>::infinity();
    model.building.Kr_Window(1, 1) = std::numeric_limits<float>::quiet_NaN();
    model.building.Kr_Roof(2) = -0.3f;
    model.building.Kr_Wall(2, 0) = 120.0f;
    const QByteArray bytes = saved();
    open(bytes);
    ASSERT_EQ(model.file.Pl_FileError, 0);
    EXPECT_EQ(model.building.Kr_Wall(0, 0), 0.0f);
    EXPECT_EQ(model.building.Kr_Base(2), 0.0f);
    EXPECT_EQ(model.building.Kr_Window(1, 1), 0.0f);
    EXPECT_EQ(model.building.Kr_Roof(2), 0.0f);
    EXPECT_EQ(model.building.Kr_Wall(2, 0), 120.0f);
    EXPECT_FALSE(FirstInputOutsideRange(model, texts));
    const QStringList shown = prompt.messages().filter(QStringLiteral("T8934"));
    ASSERT_EQ(shown.size(), 1) << prompt.messages().join(u'|').toStdString();
    const QStringList lines = shown[0].split(u'\n');
    ASSERT_EQ(lines.size(), 5) << shown[0].toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("T8934"));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(": -1E+30 -> 0"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("T1927, T1961, T336: "))) << lines[1].toStdString();

    // A file whose values all lie in their ranges says nothing of them.
    model = ProjectModel();
    prompt.clear();
    open(saved());
    EXPECT_TRUE(prompt.messages().filter(QStringLiteral("T8934")).isEmpty());
}

// The internal gains of a received file are held to what the internal-gains window accepts: an infinite
// coincidence factor or a negative load would give lighting of no number or a negative one and a
// negative property electricity, reported as complete.
TEST_F(Reader, InternalGainsOutsideTheWindowsRangesAreBroughtIntoRangeAndNamed)
{
    model.lv.Ll_Max_rumstyper = 2;
    model.lv.Lv_diff_area(1) = 60;
    model.lv.Lv_diff_area(2) = 40;
    model.lv.Lv_SamEne(1, 1, 1, 1, 2) = std::numeric_limits<float>::infinity();
    model.lv.Lv_Load(1, 1, 2, 1, 1) = -1e30f;
    model.lv.Lv_Load(2, 3, 1, 2, 2) = 12.5f;
    open(saved());
    ASSERT_EQ(model.file.Pl_FileError, 0);
    EXPECT_EQ(model.lv.Lv_SamEne(1, 1, 1, 1, 2), 0.0f);
    EXPECT_EQ(model.lv.Lv_Load(1, 1, 2, 1, 1), 0.0f);
    EXPECT_EQ(model.lv.Lv_Load(2, 3, 1, 2, 2), 12.5f);
    EXPECT_FALSE(FirstInputOutsideRange(model, texts));
    const QStringList shown = prompt.messages().filter(QStringLiteral("T8934"));
    ASSERT_EQ(shown.size(), 1) << prompt.messages().join(u'|').toStdString();
    const QStringList lines = shown[0].split(u'\n');
    ASSERT_EQ(lines.size(), 3) << shown[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("T3066: T876 1, T2642, T3130 T1023, T9961: -1E+30 -> 0"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("T3066: T876 2, T2642 T3123, T3130 T1022, T9961: Inf -> 0"))) << lines[2].toStdString();
}

// A building with one day type holds each load for both day types, under one name in the window: a
// lighting load beyond the range is named once, and both copies are brought into range.
TEST_F(Reader, ALoadOfBothDayTypesUnderOneNameIsNamedOnce)
{
    model.kr.USERDAY = 0;
    model.lv.Ll_Max_rumstyper = 1;
    model.lv.Lv_diff_area(1) = 100;
    for (int d = 1; d <= 2; ++d)
        model.lv.Lv_Load(d, 1, 1, 1, 1) = -5000.0f;
    model.file.Ps_AktuelProjectFile = dir.filePath(QStringLiteral("One.kr7"));
    {
        auto ctx = context();
        ASSERT_TRUE(SaveProject(ctx));
    }
    open(testing::fileBytes(dir.filePath(QStringLiteral("One.kr7"))));
    ASSERT_EQ(model.file.Pl_FileError, 0);
    EXPECT_EQ(model.lv.Lv_Load(1, 1, 1, 1, 1), 0.0f);
    EXPECT_EQ(model.lv.Lv_Load(2, 1, 1, 1, 1), 0.0f);
    const QStringList shown = prompt.messages().filter(QStringLiteral("T8934"));
    ASSERT_EQ(shown.size(), 1) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(shown[0].split(u'\n'), (QStringList{QStringLiteral("T8934"),
                                                   QStringLiteral("T3066: T876 1, T2642, T3130 T1022: -5000 -> 0")}))
        << shown[0].toStdString();
}

// What the other windows edit is held to their ranges at open the same way: one message names each
// value with the one it now has.
TEST_F(Reader, TheOtherWindowsValuesOutsideTheirRangesAreBroughtIntoRangeAndNamed)
{
    model.hvac.Kr_CoolFactor(1) = std::numeric_limits<float>::infinity();
    model.Fönsteröppningar.TempHigh = std::numeric_limits<float>::infinity();
    model.QVV.setEne(0, std::numeric_limits<float>::quiet_NaN());
    model.envelope.Um.setArea_Bridge_Nr(1);
    model.envelope.Um.setArea_Bridge_Area(1, -5);
    model.kr.Kv_MarkReflektion = 0.4f;
    open(saved());
    ASSERT_EQ(model.file.Pl_FileError, 0);
    EXPECT_EQ(model.hvac.Kr_CoolFactor(1), 0.0f);
    EXPECT_EQ(model.Fönsteröppningar.TempHigh, 0.0f);
    EXPECT_EQ(model.QVV.Ene(0), 0.0f);
    EXPECT_EQ(model.envelope.Um.Area_Bridge_Area(1), 0.0f);
    EXPECT_EQ(model.kr.Kv_MarkReflektion, 0.4f);
    EXPECT_FALSE(FirstInputOutsideRange(model, texts));
    const QStringList shown = prompt.messages().filter(QStringLiteral("T8934"));
    ASSERT_EQ(shown.size(), 1) << prompt.messages().join(u'|').toStdString();
    const QStringList lines = shown[0].split(u'\n');
    ASSERT_EQ(lines.size(), 5) << shown[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("T4132: T4169 1: -5 -> 0"));
    EXPECT_EQ(lines[2], QStringLiteral("T7987: T7977: Inf -> 0"));
    EXPECT_EQ(lines[3], QStringLiteral("T1159: T1150: Inf -> 0"));
    EXPECT_EQ(lines[4], QStringLiteral("T2775: T2791: NaN -> 0"));
}

// The file holds the floor area and the four indoor temperature limits twice, both copies written from
// one variable. Copies that differ mean that one of them is damaged, and the reader cannot tell which: the
// file is refused with the value and both bytes named, and the open project stays. Before, the second
// copy of the limits was taken: the English dwelling whose bytes 307310..307313 read 0000807f was
// calculated with the lowest allowed night temperature 1.5E-38 °C and the highest allowed day
// temperature 63.9 °C for 21 and 99, bought energy -35.0 %, called complete.
TEST_F(Reader, AValueHeldTwiceWhoseCopiesDifferRefusesTheFileNamingBothBytes)
{
    auto& h = model.hvac;
    h.Lv_MinTillatenTemp(1, 1) = 19.25f;
    h.Lv_MinTillatenTemp(1, 2) = 17.75f;
    h.Lv_MaxTillatenTemp(1, 1) = 26.5f;
    h.Lv_MaxTillatenTemp(1, 2) = 28.25f;
    const QByteArray good = saved();
    const QByteArray limits = single(19.25f) + single(17.75f) + single(26.5f) + single(28.25f);
    const qsizetype limitsFirst = good.indexOf(limits);
    const qsizetype limitsAgain = good.indexOf(limits, limitsFirst + 1);
    ASSERT_GT(limitsFirst, 0);
    ASSERT_GT(limitsAgain, limitsFirst);
    // The floor area (500 m²) stands after the solar-load choice and again after the building's angle,
    // its wind value and the surroundings' area.
    const qsizetype areaFirst = good.indexOf(single(500.0f));
    const qsizetype areaAgain = good.indexOf(single(500.0f), areaFirst + 1);
    ASSERT_GT(areaFirst, limitsFirst);
    ASSERT_LT(areaAgain - areaFirst, 40);
    struct Case {
        qsizetype at;
        float value;
        QString name;
        qsizetype first, second;
    };
    const Case cases[] = {
        {areaAgain, 5000.0f, QStringLiteral("T8547"), areaFirst, areaAgain},
        {areaFirst, 50.0f, QStringLiteral("T8547"), areaFirst, areaAgain},
        {limitsAgain, 21.0f, QStringLiteral("T3336: T3339, T9232"), limitsFirst, limitsAgain},
        {limitsAgain + 4, 1.5e-38f, QStringLiteral("T3336: T3339, T9233"), limitsFirst + 4, limitsAgain + 4},
        {limitsAgain + 8, 63.875f, QStringLiteral("T3336: T3525, T9232"), limitsFirst + 8, limitsAgain + 8},
        {limitsFirst + 12, 99.0f, QStringLiteral("T3336: T3525, T9233"), limitsFirst + 12, limitsAgain + 12},
    };
    const QString name = QDir::toNativeSeparators(dir.filePath(QStringLiteral("patched.kr7")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        QByteArray bytes = good;
        bytes.replace(c.at, 4, single(c.value));
        open(bytes);
        EXPECT_EQ(model.file.Pl_FileError, -1);
        EXPECT_EQ(model.building.Kr_Totalyta, 777.0f);
        EXPECT_EQ(prompt.messages(),
                  (QStringList{QStringLiteral("T4835 %1 | %2 | %3 | %4").arg(name, c.name).arg(c.first).arg(c.second),
                               QStringLiteral("T1462\nT1463")}));
    }
    open(good);
    EXPECT_EQ(model.file.Pl_FileError, 0);
    EXPECT_EQ(model.hvac.Lv_MaxTillatenTemp(1, 2), 28.25f);
}

// A Single or Double that is no finite number where no window brings it into range (the recovery's use
// of its first point, a month factor, a detailed climate-control value, a supply-air value of the
// holiday, an air-handling setting of the second day type, the time of the last change) is a number no
// window gives and nothing can set right: the file is refused with the byte named. Before, the office
// with no number at the recovery's use of its first point was calculated with bought energy +40.7 %,
// called complete. The values a run or an activation derives and the file keeps (the stored result sets,
// the solar day shares at the site) are no inputs and read as they stand; an input whose window ranges
// it is brought into range (the tests above).
TEST_F(Reader, AValueThatIsNoFiniteNumberWhereNoWindowRangesItRefusesTheFile)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void(ProjectModel&)> set;
        QByteArray bytes;  // the value as the file holds it
        bool refused;
    };
    const Case cases[] = {
        {"recovery use", [nan](ProjectModel& p) { p.hvac.Kr_VerkningsgradVariUse(1, 1) = nan; }, single(nan), true},
        {"month factor", [inf](ProjectModel& p) { p.kr.MonthDistrub_Factors(3, 4) = inf; }, single(inf), true},
        {"detail value", [inf](ProjectModel& p) { p.hvac.Kr_Details(1, 2, 3) = -inf; }, single(-inf), true},
        {"holiday supply air", [nan](ProjectModel& p) { p.hvac.Kr_SpecialInairV(2, 3) = nan; }, single(nan), true},
        {"second day type's settings", [inf](ProjectModel& p) { p.hvac.HvacDayData(2).MinFlowBreakPoint2 = inf; },
         single(inf), true},
        {"stored result", [nan](ProjectModel& p) { p.keptResults(4).values(7) = nan; }, single(nan), false},
        {"solar day share at the site", [inf](ProjectModel& p) { p.kr.Pv_SolLastFlyttningFac(2, 3, 1, 2) = inf; },
         single(inf), false},
    };
    const QString name = QDir::toNativeSeparators(dir.filePath(QStringLiteral("patched.kr7")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model = ProjectModel();
        FillSolLastData(model.kr.Pv_SolLastFlyttningFacLat);
        c.set(model);
        const QByteArray bytes = saved();
        const qsizetype at = bytes.indexOf(c.bytes);
        ASSERT_GT(at, 0);
        open(bytes);
        if (c.refused) {
            EXPECT_EQ(model.file.Pl_FileError, -1);
            EXPECT_EQ(model.building.Kr_Totalyta, 777.0f);
            EXPECT_EQ(prompt.messages(), (QStringList{QStringLiteral("T4834 %1 | %2").arg(name).arg(at),
                                                      QStringLiteral("T1462\nT1463")}));
        } else {
            EXPECT_EQ(model.file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
            EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        }
    }
    // The time of the last change, a Double.
    model = ProjectModel();
    QByteArray bytes = saved();
    const double stamp = model.bs.ChangeStamp;
    QByteArray stampBytes(8, '\0');
    std::memcpy(stampBytes.data(), &stamp, 8);
    const qsizetype at = bytes.indexOf(stampBytes);
    ASSERT_GT(at, 0);
    const double none = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(bytes.data() + at, &none, 8);
    open(bytes);
    EXPECT_EQ(model.file.Pl_FileError, -1);
    EXPECT_EQ(prompt.messages(), (QStringList{QStringLiteral("T4834 %1 | %2").arg(name).arg(at),
                                              QStringLiteral("T1462\nT1463")}));
}

// The solar-load distribution's day shares are per cent of the solar heat: a cell outside 0..100, which
// no value set of its window holds, is brought to the nearer end and named as the window shows the cell.
// The spare direction slot 0, which neither the window nor the run uses, keeps what the file holds.
// Before, the English office whose bytes 12860..12863 read 0000c07f calculated -16384 % and 127 % of the
// north facade's diffuse summer and winter heat into the day: bought energy +21.4 %, called complete.
TEST_F(Reader, SolarDaySharesOutsideZeroToHundredAreBroughtIntoRangeAndNamed)
{
    auto& table = model.kr.Pv_SolLastFlyttningFacLat;
    FillSolLastData(table);
    table(2, 4, 0, 2, 6) = 127;     // diffuse, north, summer, normal building, latitude 60
    table(2, 4, 1, 2, 5) = -16384;  // the same in the winter, latitude 50
    table(1, 1, 0, 0, 0) = 101;     // direct, south, summer, no storage, latitude 0
    table(1, 5, 1, 3, 9) = -1;      // direct, horizontal, winter, heavy building, latitude 90
    table(1, 2, 0, 1, 3) = 100;
    table(1, 3, 1, 1, 3) = 0;
    table(1, 0, 0, 0, 0) = 555;
    open(saved());
    ASSERT_EQ(model.file.Pl_FileError, 0);
    EXPECT_EQ(table(2, 4, 0, 2, 6), 100);
    EXPECT_EQ(table(2, 4, 1, 2, 5), 0);
    EXPECT_EQ(table(1, 1, 0, 0, 0), 100);
    EXPECT_EQ(table(1, 5, 1, 3, 9), 0);
    EXPECT_EQ(table(1, 2, 0, 1, 3), 100);
    EXPECT_EQ(table(1, 3, 1, 1, 3), 0);
    EXPECT_EQ(table(1, 0, 0, 0, 0), 555);
    EXPECT_FALSE(FirstInputOutsideRange(model, texts));
    const QStringList shown = prompt.messages().filter(QStringLiteral("T8934"));
    ASSERT_EQ(shown.size(), 1) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(shown[0].split(u'\n'), (QStringList{QStringLiteral("T8934"),
                                                   QStringLiteral("T4856: T4858, T4864, T4869, T4871, T4868 00: 101 -> 100"),
                                                   QStringLiteral("T4856: T4861, T4866, T4869, T4872, T4868 60: 127 -> 100"),
                                                   QStringLiteral("T4856: T4861, T4866, T4870, T4872, T4868 50: -16384 -> 0"),
                                                   QStringLiteral("T4856: T4862, T4867, T4870, T4871, T4868 90: -1 -> 0")}))
        << shown[0].toStdString();

    // A cell outside the range refuses the run by its name, as any input outside its window's range.
    table(1, 4, 1, 2, 7) = 250;
    const auto outside = FirstInputOutsideRange(model, texts);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->name, QStringLiteral("T4856: T4861, T4866, T4870, T4871, T4868 70"));
    EXPECT_EQ(outside->value, 250.0);
}

// Values that a damaged type building gives in full and that no building has (a negative hot-water use,
// windows larger than their facade or the roof, a shading that lets 64 times the sun through) are held to what a building can have: the open
// names each, and the run that follows calculates a building.
TEST_F(Reader, AbsurdButCompleteValuesAreHeldToWhatABuildingCanHave)
{
    model.building.Kr_Totalyta = 1000.0f;
    model.building.Kr_Wall(0, 0) = 300.0f;
    model.building.Kr_Window(0, 0) = 5000.0f;
    model.building.Kr_Wall(3, 0) = 300.0f;
    model.building.Kr_Window(3, 0) = 60.0f;
    model.building.Kr_Roof(0) = 500.0f;
    model.building.Kr_Roof(3) = 800.0f;
    model.QVV.setEne(0, -8760.0f);
    model.QVV.setEff(0, -20000.0f);
    model.building.Kr_ShadeFaktorDir(1, 0) = 64.0f;
    model.building.Kr_ShadeFaktorDiff(4, 1) = -30.0f;
    open(saved());
    ASSERT_EQ(model.file.Pl_FileError, 0);
    EXPECT_EQ(model.building.Kr_Window(0, 0), 300.0f);
    EXPECT_EQ(model.building.Kr_Window(3, 0), 60.0f);
    EXPECT_EQ(model.building.Kr_Roof(3), 500.0f);
    EXPECT_EQ(model.QVV.Ene(0), 0.0f);
    EXPECT_EQ(model.QVV.Eff(0), 0.0f);
    EXPECT_EQ(model.building.Kr_ShadeFaktorDir(1, 0), 10.0f);
    EXPECT_EQ(model.building.Kr_ShadeFaktorDiff(4, 1), -10.0f);
    EXPECT_FALSE(FirstInputOutsideRange(model, texts));
    const QStringList shown = prompt.messages().filter(QStringLiteral("T8934"));
    ASSERT_EQ(shown.size(), 1) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(shown[0].split(u'\n'), (QStringList{QStringLiteral("T8934"), QStringLiteral("T2008, T2029, T336: 5000 -> 300"),
                                                   QStringLiteral("T1858, T3624: 800 -> 500"),
                                                   QStringLiteral("T3015: T4899, T4894, T625, T620: 64 -> 10"),
                                                   QStringLiteral("T3015: T4899, T4895, T626, T617: -30 -> -10"),
                                                   QStringLiteral("T2775: T2791: -8760 -> 0"),
                                                   QStringLiteral("T2775: T2799: -20000 -> 0")}))
        << shown[0].toStdString();
}

// A version mark of the body that a damaged file gives as another number changes the version the body
// is read as; the values read are still brought into their windows' ranges (found by the project fuzz
// target: a cooling set point of -3.7e19 stayed after such an open).
TEST_F(Reader, ValuesAreBroughtIntoRangeWhateverVersionTheBodysMarksGive)
{
    model.building.Kr_Wall(0, 0) = -1e30f;
    const QByteArray bytes = saved();
    const float version = 201605.0f;
    const QByteArray mark(reinterpret_cast<const char*>(&version), sizeof version);
    const float zero = 0.0f;
    int opened = 0;
    for (qsizetype at = bytes.lastIndexOf(mark); at > 4; at = bytes.lastIndexOf(mark, at - 1)) {
        QByteArray damaged = bytes;
        damaged.replace(at, mark.size(), QByteArray(reinterpret_cast<const char*>(&zero), sizeof zero));
        open(damaged);
        if (model.file.Pl_FileError != 0)
            continue;
        ++opened;
        SCOPED_TRACE(at);
        EXPECT_FALSE(FirstInputOutsideRange(model, texts)) << FirstInputOutsideRange(model, texts)->name.toStdString();
        EXPECT_EQ(prompt.messages().filter(QStringLiteral("T8934")).size(), 1) << prompt.messages().join(u'|').toStdString();
    }
    EXPECT_GT(opened, 0);
}

TEST_F(Reader, AForcedVersionIsUsedOnce)
{
    for (int V = -1; V <= 12; ++V)
        settings->setLagerMaterial(V, std::make_shared<LayerPart>());
    settings->LagerMaterial(4)->nr = 44;
    const QByteArray bytes = saved();
    settings->LagerMaterial(4)->nr = 5;
    model.file.Pl_ForcedFileVersion = 201602;
    const QString name = dir.filePath(QStringLiteral("forced.kr7"));
    QFile f(name);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    auto ctx = context();
    OpenProjectFile(ctx, name, 0);
    ASSERT_EQ(model.file.Pl_FileError, 0);
    EXPECT_EQ(model.file.Pl_ForcedFileVersion, 0);
    EXPECT_EQ(settings->FileVersion, 201602);
    // The separators of the file replace the forced version as they are read, so the late groups
    // of this file are still read.
    EXPECT_EQ(settings->LagerMaterial(4)->nr, 44);
    OpenProjectFile(ctx, name, 0);
    EXPECT_EQ(settings->FileVersion, 201605);
}

TEST_F(Reader, TheInformationWindowNamesTheVersionRange)
{
    const QByteArray bytes = saved();
    QStringList shown;
    auto ctx = context();
    ctx.services.information = [&](const QString& text) { shown << text; };
    const QString name = dir.filePath(QStringLiteral("Hus.kr7"));
    OpenProjectFile(ctx, name, 1);
    ASSERT_EQ(model.file.Pl_FileError, 0);
    ASSERT_GE(shown.size(), 3);
    EXPECT_TRUE(shown.at(0).startsWith(QStringLiteral("T1448\nT1449201605\nT1450")));
    EXPECT_TRUE(shown.at(1).endsWith(QStringLiteral("\nT5105 KR7-2007")));
    EXPECT_TRUE(shown.last().isEmpty());
    EXPECT_EQ(model.file.Pv_ProjectVersion, 201605);
}

// Each range of versions is named by its own tag before its reader runs, from the first version of the
// range; 300000 is still read, 220001 on and 300000 with the notice of a newer version.
TEST_F(Reader, EveryVersionRangeIsNamedByItsTag)
{
    struct Case { float version; const char* tag; bool newer; };
    const Case cases[] = {
        {199601.0f, " KR7-1996", false}, {199800.0f, " KR7-1996", false}, {199801.0f, " KR7-1998", false},
        {199901.0f, " KR7-2000", false}, {200101.0f, " KR7-2002", false}, {200301.0f, " KR7-2007", false},
        {210000.0f, " KR7-2007", false}, {210001.0f, " KR7-2200", false}, {220001.0f, nullptr, true},
        {300000.0f, nullptr, true},
    };
    const QByteArray saved201605 = saved();
    for (const Case& c : cases) {
        QByteArray bytes = saved201605;
        bytes.replace(0, 4, single(c.version));
        const QString name = dir.filePath(QStringLiteral("Range.kr7"));
        QFile out(name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        QStringList shown;
        auto ctx = context();
        ctx.services.information = [&](const QString& text) { shown << text; };
        prompt.clear();
        OpenProjectFile(ctx, name, 0);
        EXPECT_FALSE(prompt.showed(QStringLiteral("T7162"))) << c.version;
        const bool tagged = c.tag && std::any_of(shown.begin(), shown.end(), [&](const QString& t) {
            return t.endsWith(QStringLiteral("\nT5105") + QLatin1String(c.tag));
        });
        EXPECT_EQ(tagged, c.tag != nullptr) << c.version;
        EXPECT_EQ(prompt.showed(QStringLiteral("T1459")), c.newer) << c.version;
        if (c.tag) {
            EXPECT_FALSE(std::any_of(shown.begin(), shown.end(),
                                     [](const QString& t) { return t.contains(QStringLiteral("T5105 KR7-1995")); }));
        }
    }
}

// The file's date in the information window stands between the separators of the user's locale.
TEST(FileDate, TheLocalesSeparatorsStandBetweenTheFields)
{
    const QDateTime moment(QDate(2016, 5, 2), QTime(14, 3, 5));
    struct Case { QLocale locale; const char* text; };
    const Case cases[] = {
        {QLocale(QLocale::Swedish, QLocale::Sweden), "2016-05-02 14:03:05"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "2016/05/02 14:03:05"},
        {QLocale(QLocale::German, QLocale::Germany), "2016.05.02 14:03:05"},
        {QLocale(QLocale::Finnish, QLocale::Finland), "2016.05.02 14.03.05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDateText(moment, c.locale), QString::fromLatin1(c.text)) << c.locale.name().toStdString();
}

TEST_F(Reader, ASlotWithoutItsScheduleIsSavedEmpty)
{
    model.lv.Ll_Max_rumstyper = 1.0f;
    GS.setExistShema(1, 0, 1, 1, 7);   // an entry whose slot holds no schedule
    GS.setExistShema(2, 3, 2, 1, 9);
    auto ctx = context();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    BinaryFile f(&buffer);
    WriteProjectBody(f, ctx, QStringLiteral("x"), {});
    EXPECT_EQ(GS.ExistShema(1, 0, 1, 1), 0);
    EXPECT_EQ(GS.ExistShema(2, 3, 2, 1), 0);
    // Eight pairs (99, 0) for the one room type, in both day types.
    QByteArray eight;
    for (int i = 0; i < 8; ++i)
        eight += QByteArray("\x63\x00\x00\x00", 4);
    const QByteArray bytes = buffer.data();
    const qsizetype first = bytes.indexOf(eight);
    ASSERT_GE(first, 0);
    EXPECT_GE(bytes.indexOf(eight, first + 1), 0);
}

// A 1996 body, field by field.
class OldBody {
public:
    OldBody() { buffer.open(QIODevice::WriteOnly); }
    QBuffer buffer;
    BinaryFile f{&buffer};
    void S(float v, int n = 1) { for (int i = 0; i < n; ++i) f.writeSingle(v); }
    void I(std::int16_t v, int n = 1) { for (int i = 0; i < n; ++i) f.writeInteger(v); }
    void T(const QString& t) { f.writeString(t); }
};

// The building angle is stored as a tagged value: its type code and its data (a Single 15 unless given).
QByteArray oldFile(float version, std::int16_t site, std::int16_t flowSel, float trailer, float area,
                   const QByteArray& angle = {}, const QStringList& idTexts = {}, float uValue = 0.3f,
                   float floorArea = 600.0f)
{
    OldBody b;
    b.S(version);
    b.T(QStringLiteral("C:\\gammal.kr7"));
    b.S(area, 4); b.I(0);                 // walls: areas, flag
    b.S(2.0f, 4); b.I(2);                 // heaviness, flag
    b.S(uValue, 8); b.I(0);               // U-values and fourth values, flag
    b.S(area, 4); b.I(0);                 // window areas
    b.S(0.7f, 4); b.I(1);
    b.S(uValue == 0.3f ? 2.0f : uValue, 4); b.I(1);   // window U-values
    b.S(50.0f, 4);
    b.I(0, 4);                            // shading
    b.S(area); b.S(1.0f); b.S(uValue == 0.3f ? 0.2f : uValue); b.S(0.0f);   // roof
    b.S(100.0f, 5); b.S(3.0f, 5);         // base, floor
    b.S(18.0f);                           // Lv_FlyttTemp
    b.S(19.0f); b.S(20.0f);               // min temp, the second kept
    b.S(25.0f); b.S(26.0f);               // max temp
    b.T(QStringLiteral("skipped"));
    b.I(1);                               // solar load
    b.S(123.0f);                          // area, replaced
    if (angle.isEmpty()) {
        b.I(4); b.S(15.0f);               // the angle as a tagged Single
    } else {
        b.f.writeBytes(angle);
    }
    b.S(0.0f);
    b.S(900.0f);                          // envelope area
    b.S(floorArea);                       // floor area
    b.I(1);                               // Bl_BaseArea
    b.I(0, 5);
    b.I(flowSel);
    b.I(2);                               // system type
    b.S(0.6f, 7);
    b.I(0, 3);
    b.S(1.0f, 9);
    b.I(0, 2);
    b.I(0, 6);
    b.I(0); b.S(1.0f); b.I(0);
    b.S(0.9f, 4);
    b.I(1);                               // Bl_AC
    b.S(1.0f, 10);
    b.I(-1, 6);                           // Partdesk
    b.S(1.0f, 2); b.S(1620.0f);
    b.I(0);
    b.I(0);
    b.I(0);                               // Ll_diff_area_m2
    for (int I = 1; I <= 5; ++I) {
        b.S(20.0f * I);
        b.I(1);
        b.S(static_cast<float>(I), 6);
        b.S(2.0f, 2);
        b.T(QStringLiteral("Rum %1").arg(I));
        b.S(3.0f, 6);
        b.S(4.0f, 2);
    }
    b.S(0.5f); b.I(1); b.I(0);
    for (int i = 0; i < 10; ++i) b.T(i < idTexts.size() ? idTexts[i] : QStringLiteral("B%1").arg(i));
    b.I(0, 2);
    b.I(site);
    b.I(4); b.S(0.0f); b.S(0.0f); b.S(0.0f);
    b.f.writeDouble(960101120000.0);
    if (version < 199602.0f) {
        b.I(0);
        b.S(0.0f, 7);
    }
    b.S(trailer);
    return b.buffer.data();
}

TEST_F(Reader, FilesOf1996AreReadIntoTheCurrentDayType)
{
    climate.SiteNr = 37405;
    open(oldFile(199601.0f, 4, -1, 199601.0f, 10.0f));
    ASSERT_EQ(model.file.Pl_FileError, 0) << prompt.messages().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(model.kv.Kr_ClimateSite, 3);
    // The climate of the file's site is loaded, not only named.
    EXPECT_EQ(climateReads, std::vector<std::int32_t>{3});
    EXPECT_EQ(climate.SiteNr, 3);
    EXPECT_EQ(model.hvac.Bl_UserFlowSel(1), 0);
    EXPECT_EQ(model.hvac.Lv_MinTillatenTemp(1, 1), 20.0f);
    EXPECT_EQ(model.building.Kr_Totalyta, 600.0f);
    EXPECT_EQ(model.envelope.omgivning.ByggnadsVinkel, 15.0f);
    EXPECT_EQ(model.lv.Ps_Typename(5), QStringLiteral("Rum 5"));
    EXPECT_EQ(model.lv.Lv_Load(1, 2, 1, 2, 3), 3.0f);
    EXPECT_EQ(model.lv.Lv_SamEff(1, 3, 2, 2, 4), 4.0f);
    EXPECT_EQ(model.building.Bl_Wall(0), 1);
    EXPECT_EQ(model.building.Kr_Roof(4), 100.0f);
    EXPECT_EQ(model.kr.Kr_Antal_ExtraEl, 6);
    EXPECT_EQ(model.bs.SavedStamp, 960101120000.0);
    // The other day type keeps its values.
    EXPECT_EQ(model.hvac.Lv_MinTillatenTemp(2, 1), 0.0f);
    {
        // A change the open project had not yet saved belongs to it, not to the project read.
        model.bs.PendingChange = true;
        auto ctx = context();
        OpenProjectFile(ctx, dir.filePath(QStringLiteral("patched.kr7")), 0);
        ASSERT_EQ(model.file.Pl_FileError, 0);
        EXPECT_FALSE(model.bs.PendingChange);
        EXPECT_EQ(model.bs.ChangeStamp, model.bs.SavedStamp);
    }
}

// A 1996 file holds, in every identification field the user never filled in, the field's own name, in
// Swedish or English: such a text reads as empty; the user's texts stay, also the name of another field.
TEST_F(Reader, TheFieldNamesInTheIdentificationTextsOfA1996FileReadAsEmpty)
{
    const QStringList held{QStringLiteral("Uppdrag nr"), QStringLiteral("Kv. Tallen"), QStringLiteral("Customer"),
                           QStringLiteral("Kunds ref."),  QStringLiteral("Our ref."),   QStringLiteral("Beskrivning"),
                           QStringLiteral("Date"),        QStringLiteral("Projekt"),    QStringLiteral("ID3"),
                           QStringLiteral("ID3")};
    open(oldFile(199601.0f, 4, -1, 199601.0f, 10.0f, {}, held));
    ASSERT_EQ(model.file.Pl_FileError, 0) << prompt.messages().join(QStringLiteral("|")).toStdString();
    const QStringList read{QString(), QStringLiteral("Kv. Tallen"), QString(), QString(), QString(), QString(),
                           QString(), QStringLiteral("Projekt"), QStringLiteral("ID3"), QString()};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(model.bs.Bs_beskriv(k), read[k]) << k;
}

// The angle of a 1996 file is a tagged value of any number type; each is read as its number, in its
// own width, and the fields after it stay in step.
TEST_F(Reader, TheAngleOfA1996FileIsReadInEveryNumberTypeItIsStoredIn)
{
    auto tagged = [](std::int16_t type, const QByteArray& data) {
        QByteArray bytes(2, '\0');
        bytes[0] = static_cast<char>(type & 0xFF);
        bytes[1] = static_cast<char>((type >> 8) & 0xFF);
        return bytes + data;
    };
    auto little = [](auto value) {
        QByteArray bytes(sizeof(value), '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    struct Case { const char* type; QByteArray angle; float expected; };
    const Case cases[] = {
        {"Integer", tagged(2, little(std::int16_t{15})), 15.0f},
        {"Long", tagged(3, little(std::int32_t{-30})), -30.0f},
        {"Single", tagged(4, little(std::bit_cast<std::uint32_t>(22.5f))), 22.5f},
        {"Double", tagged(5, little(std::bit_cast<std::uint64_t>(45.25))), 45.25f},
        // Currency: a whole number of ten-thousandths.
        {"Currency", tagged(6, little(std::int64_t{152500})), 15.25f},
        {"Date", tagged(7, little(std::bit_cast<std::uint64_t>(2.0))), 2.0f},
        {"Boolean", tagged(11, little(std::int16_t{-1})), -1.0f},
        {"Byte", tagged(17, QByteArray(1, '\x5a')), 90.0f},
        {"Empty", tagged(0, {}), 0.0f},
    };
    for (const Case& c : cases) {
        model.envelope.omgivning.ByggnadsVinkel = 77.0f;
        open(oldFile(199700.0f, 1, 0, 199700.0f, 10.0f, c.angle));
        ASSERT_EQ(model.file.Pl_FileError, 0) << c.type << ": " << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(model.envelope.omgivning.ByggnadsVinkel, c.expected) << c.type;
        EXPECT_EQ(model.building.Kr_Totalyta, 600.0f) << c.type;
        EXPECT_EQ(model.lv.Ps_Typename(5), QStringLiteral("Rum 5")) << c.type;
    }
}

TEST_F(Reader, OldFilesRenumberSitesAndReportTheirChecks)
{
    struct Case { std::int16_t site; std::int16_t expected; };
    for (const Case& c : {Case{9, 8}, Case{12, 12}, Case{2, 2}}) {
        open(oldFile(199700.0f, c.site, 0, 199700.0f, 10.0f));
        EXPECT_EQ(model.kv.Kr_ClimateSite, c.expected);
        EXPECT_EQ(model.hvac.Bl_UserFlowSel(1), 1);
    }
    open(oldFile(199700.0f, 1, 2, 199700.0f, 0.0f));
    EXPECT_TRUE(prompt.showed(QStringLiteral("T1262")));
    EXPECT_EQ(model.building.Kr_Roof(0), 1.0f);
    EXPECT_EQ(model.hvac.Bl_UserFlowSel(1), 2);
    // No U-value at all and no floor area: each is said and taken as 1, and the file is read.
    prompt.clear();
    open(oldFile(199700.0f, 1, 0, 199700.0f, 10.0f, {}, {}, 0.0f, 0.0f));
    EXPECT_EQ(model.file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(prompt.showed(QStringLiteral("T1261")));
    EXPECT_TRUE(prompt.showed(QStringLiteral("T1259")));
    EXPECT_FALSE(prompt.showed(QStringLiteral("T1262")));
    EXPECT_EQ(model.building.Kr_Roof(2), 1.0f);
    EXPECT_EQ(model.building.Kr_Totalyta, 1.0f);
    // A file whose end check fails after the site was read leaves the current climate as it was.
    climate.SiteNr = 37405;
    open(oldFile(199700.0f, 1, 0, 199600.0f, 10.0f));
    EXPECT_TRUE(prompt.showed(QStringLiteral("T1263199700 - 199600\n")));
    EXPECT_EQ(model.file.Pl_FileError, -1);
    EXPECT_EQ(model.building.Kr_Totalyta, 777.0f);
    EXPECT_EQ(climate.SiteNr, 37405);
    EXPECT_TRUE(climateReads.empty());
}

// A 1996 file that holds a Single or a Double that is no finite number is damaged: it is refused with
// the byte named and the open project stays, as a file of a later version is. Before, its volume of no
// number or its infinite change time was read and the file opened with them.
TEST_F(Reader, AFileOf1996WithAValueThatIsNoFiniteNumberIsRefused)
{
    const QByteArray good = oldFile(199700.0f, 1, 0, 199700.0f, 10.0f);
    open(good);
    ASSERT_EQ(model.file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
    const float volume = 1620.0f;
    const double stamp = 960101120000.0;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        QByteArray value, damaged;
    };
    const Case cases[] = {
        {"the volume", QByteArray(reinterpret_cast<const char*>(&volume), 4),
         QByteArray(reinterpret_cast<const char*>(&nan), 4)},
        {"the time of the last change", QByteArray(reinterpret_cast<const char*>(&stamp), 8),
         QByteArray(reinterpret_cast<const char*>(&inf), 8)},
    };
    const QString name = QDir::toNativeSeparators(dir.filePath(QStringLiteral("patched.kr7")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        const qsizetype at = bytes.indexOf(c.value);
        ASSERT_GT(at, 0);
        ASSERT_EQ(bytes.indexOf(c.value, at + 1), -1);
        bytes.replace(at, c.value.size(), c.damaged);
        open(bytes);
        EXPECT_EQ(model.file.Pl_FileError, -1);
        EXPECT_EQ(model.building.Kr_Totalyta, 777.0f);
        EXPECT_TRUE(climateReads.empty());
        EXPECT_TRUE(prompt.showed(QStringLiteral("T4834 %1 | %2").arg(name).arg(at)))
            << prompt.messages().join(u'|').toStdString();
    }
}

}  // namespace
}  // namespace kr7
