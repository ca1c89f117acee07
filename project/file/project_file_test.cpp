/*
 * Saves project models to files in a temporary folder, opens them again and compares values, bytes
 * and the messages shown. A Program bundles one set of the objects a project-file context refers
 * to, and fill gives its model recognisable values, so a typical test fills one Program, saves it,
 * and opens the file in a second, untouched one. Other tests cut, overwrite or hand-write file
 * bytes to see what an open keeps of the project before it, or write the body to a memory buffer
 * and compare its layout field by field. Messages go to a scripted prompt, so an expected question
 * needs its answer queued before the open. The text object yields number codes, which is why
 * expectations read T followed by a number.
 */
#include "project/file/project_file.h"

#include "project/file/project_body.h"

#include "core/files/binary_file.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"
#include "core/testing/disk_full.h"
#include "core/testing/scripted_prompt.h"
#include "model/climate/climate_class.h"
#include "model/project/sol_last_data.h"
#include "model/schedules/shema_grupp.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "project/file/project_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace kr7 {
namespace {

using testing::NumberTexts;

SettingsEnvironment testEnvironment(const QString& folder) { return testing::ProjectTestEnvironment(folder); }

// One program's worth of objects around a project model.
struct Program {
    // The settings are built from env, which works because env is declared before settings and
    // members are built in declaration order. Swapping the two declarations would hand the
    // settings an environment not yet constructed.
    explicit Program(const QString& folder)
        : env(testEnvironment(folder)), settings(env)
    {
        // The decimal sign ends up in the file: it is the first character of the header text, and
        // a program with another sign uses it to convert the stored number texts when it reads
        // them.
        settings.SDECIMAL = QStringLiteral(",");
        // fill writes through the pointers of slots -1 to 12 without testing them, so each slot
        // gets an object here, also in the programs that only read.
        for (int V = -1; V <= 12; ++V)
            settings.setLagerMaterial(V, std::make_shared<LayerPart>());
        // The climate object and the model start at the same site, so a save finds the loaded
        // climate to be the project's own. Tests about a differing climate change the model's site
        // alone.
        climate.SiteNr = 37405;
        climate.Name = QStringLiteral("Stockholm");
        model.kv.Kr_ClimateSite = 37405;
    }

    // The context holds references into this Program, so it must not outlive it, and a change made
    // through either is seen by both. The initialiser follows the member order of
    // ProjectFileContext; its last three empty braces are the two folders and the services. No
    // hook is set, so class sections of other subsystems write and read nothing unless a test sets
    // a hook on its own context.
    ProjectFileContext context()
    {
        ProjectFileContext c{model, settings, GS, names, climate, prompt, texts, USERDAY_I, {}, {}, {}};
        // The data folder lies one level below the program folder, so the temporary copy written
        // by a save does not appear beside the project files there.
        c.dataFolder = QDir(env.programFolder).filePath(QStringLiteral("data"));
        c.tempFolder = env.programFolder;
        return c;
    }

    SettingsEnvironment env;
    ProgramSettings settings;
    ShemaGrupp GS;
    BenämningarClass names;
    ClimateClass climate;
    testing::ScriptedPrompt prompt;
    // The context refers to this variable, so it is one day type shared by the Program and the
    // contexts made from it.
    std::int16_t USERDAY_I = 1;
    NumberTexts texts;
    ProjectModel model;
};

// Every stored value of the model gets a value of its own, within what the reader keeps as stored.
void fill(Program& p)
{
    auto& m = p.model;
    // The first value handed out is 1.75 and each later one is 0.5 higher. Quarters and halves are
    // exact in a float at this size, so the tests can compare with plain equality, and two fields
    // that changed places in the file would show as different numbers.
    float x = 1.25f;
    auto next = [&]() { x += 0.5f; return x; };
    // The first whole number handed out is 4, so no counted field is ever 0 or another small value
    // that a default might also hold. The count stays far below the limit of a 16-bit integer.
    std::int16_t n = 3;
    auto nextI = [&]() { return ++n; };
    auto& b = m.building;
    for (int f = 0; f <= 3; ++f)
        for (int k = 0; k <= 3; ++k) {
            b.Kr_Wall(f, k) = next();
            b.Kr_Window(f, k) = next();
        }
    for (int i = 0; i <= 2; ++i) {
        b.Bl_Wall(i) = nextI();
        b.Bl_Window(i) = nextI();
    }
    for (int i = 0; i <= 3; ++i) {
        b.Bl_Avskuggning(i) = nextI();
        b.Kr_PortArea(i) = next();
        b.Kr_PortUVal(i) = next();
        b.Kr_PortFlag(i) = nextI();
    }
    for (int i = 0; i <= 8; ++i) b.Kr_Roof(i) = next();
    for (int i = 0; i <= 4; ++i) {
        b.Kr_Base(i) = next();
        b.Kr_Floor(i) = next();
        for (int j = 0; j <= 1; ++j) {
            b.Kr_ShadeOnTemp(i, j) = next();
            b.Kr_ShadeFaktorDir(i, j) = next();
            b.Kr_ShadeFaktorDiff(i, j) = next();
        }
    }
    b.Kr_Totalyta = 1250.0f;
    b.Kr_VOLYM = 3375.0f;
    // The test about suspect leakage replaces this pair with 3.0 and 2.0, for which the reader
    // asks its question.
    b.Kr_Leaking = 0.8f;
    b.Kr_Leaking2 = 1.6f;
    b.Kr_Leakfakt = next();
    b.Lv_InternalShade = next();
    b.Lv_MaxStoreEffekt = next();
    m.envelope.omgivning.ByggnadsVinkel = 33.0f;

    auto& k = m.kr;
    k.Lv_FlyttTemp = next();
    k.SOLBELASTNING = nextI();
    k.Kr_TotalOmgivningsyta = next();
    k.Bl_BaseArea = nextI();
    for (int i = 0; i <= 4; ++i) k.Pl_stdkomp(i) = nextI();
    k.Pl_NoSimp = nextI();
    k.Pv_SimpVal = nextI();
    k.Kv_MarkReflektion = next();
    // Elements 1 and 2 keep their defaults. The body stores them twice, in the first section and
    // again with the whole array in the third, so a value given here must come out the same in
    // both places.
    for (int i : {0, 3, 4, 5}) k.Kr_FlowSort(i) = nextI();
    k.Kr_HFlowNSort = nextI();
    k.Kr_HFlowDSort = nextI();
    k.Kr_Wallalfa = next();
    k.Kr_Flooralfa = next();
    k.Kr_Roofalfa = next();
    k.Kr_Basealfa = next();
    k.Kr_Walldeep = next();
    k.Kr_Wallsunheat = next();
    k.Kr_Roofdeep = next();
    k.Kr_Roofsunheat = next();
    k.Bl_CoolLimit = next();
    k.Bl_VolChange = nextI();
    k.Kr_NUTEK = nextI();
    k.Kr_ShadeSame = nextI();
    k.Kr_Ene_Eff = nextI();
    k.Kr_A_Sam = nextI();
    // The body stores this count and then that many entries, so it has to match the entries filled
    // below. With a larger count default entries would be written as well; with a smaller one the
    // last entry would not travel.
    k.Kr_Antal_ExtraEl = 2;
    k.Kr_ExtraEl(0) = ExtraElUser{QStringLiteral("Kyl och frys"), next(), next(), nextI(), next(), next(), next(), next()};
    k.Kr_ExtraEl(1) = ExtraElUser{QStringLiteral("Motorvärmare"), next(), next(), nextI(), next(), next(), next(), next()};
    k.Kr_UseAdvancedSystem = nextI();
    k.Kr_NrFloor = 1;
    for (int i = 0; i <= 4; ++i) k.Kr_ShadeStandard(i) = next();
    for (int N = 0; N <= 3; ++N) {
        k.KR_TimePart(N) = next();
        for (int O = 0; O <= 3; ++O) k.KR_PartStatus(N, O) = nextI();
    }
    k.Kr_FreeSolarHeat = next();
    k.Kr_FreePersonalHeat = next();
    for (int i = 0; i <= 2; ++i) k.Kr_SFP_SV(i) = next();
    for (int i = 1; i <= 15; ++i) k.BBRMinne(i) = next();
    // Replaces the counted value from the loop above. 1 is the factor of zone 2, which the
    // round-trip test expects in Pl_ClimateZone; a counted value names no zone, and the reader
    // would then take the zone of the climate station and rewrite the factor.
    k.BBRMinne(6) = 1.0f;
    k.BBR_Part(0) = next();
    k.BBR_Part(1) = next();
    for (int i = 0; i <= 2; ++i) k.BBR_Text(i) = nextI();
    k.Kr_PersonVariated = nextI();
    k.Kr_BaseFloor_AirInfluence = next();
    k.MonthDistrub_Site = nextI();
    for (int Q = 0; Q <= 10; ++Q)
        for (int R = 0; R <= 12; ++R) {
            k.MonthDistrub_Factors(Q, R) = next();
            k.MonthDistrub_FactorsInd(0, Q, R) = next();
            k.MonthDistrub_FactorsInd(1, Q, R) = next();
            k.DaysOnMonth(Q, R) = next();
            k.MonthPart_Factors(Q, R) = next();
        }
    for (int i = 0; i <= 20; ++i) k.MonthDistrub_Control(i) = nextI();
    k.Lv_InternalMassMode = nextI();
    k.Lv_InternalMassHours = nextI();
    k.Lv_PersonAntal = nextI();
    for (int i = 0; i <= 25; ++i) k.Kr_Byggnad_Typ(i) = nextI();
    k.Lv_PersonVärmeValue = next();
    k.kr_Korr_officiell = nextI();
    k.kr_Korr_officiell_value = next();
    k.kr_Korr_officiell_nr = nextI();
    k.Bl_WindCalc = -1;
    for (int i = 0; i <= 10; ++i) {
        k.Ps_SpareText(i) = QStringLiteral("reserv %1").arg(i);
        k.Kr_SpareValue(i) = next();
        k.Kr_SpareFlag(i) = nextI();
    }
    k.USERDAY = 1;
    k.HVACDAY = 1;
    for (int i = 0; i <= 5; ++i) k.Pv_SolLastFlyttning(i) = next();
    for (int K = 1; K <= 2; ++K)
        for (int L = 0; L <= 5; ++L) {
            for (int j = 0; j <= 2; ++j) k.Pv_SolLastFlyttningFacN(K, L, j) = next();
            for (int a = 0; a <= 1; ++a)
                for (int M = 0; M <= 3; ++M) {
                    k.Pv_SolLastFlyttningFac(K, L, a, M) = next();
                    // Every element is above 0. That matters because a table of zeros is read as
                    // the built-in table with a message, and then the file would not give back
                    // what was saved.
                    for (int R = 0; R <= 9; ++R) k.Pv_SolLastFlyttningFacLat(K, L, a, M, R) = nextI();
                }
        }
    k.BL_ArchFileUsed = 1;
    k.BL_GraphmenuStarted = 1;
    k.DistSTAR_Aktiv = nextI();

    auto& h = m.hvac;
    for (int d = 1; d <= 2; ++d) {
        h.Bl_UserFlowSel(d) = nextI();
        // The type steers how other fields are read, for example type 5 takes its hygiene flows
        // from the flow texts, so it gets the day number, 1 or 2, and not a counted value that
        // would be no type at all.
        h.Kr_Systemval(d) = static_cast<std::int16_t>(d);
        h.Kr_Verkningsgrad(d) = next();
        h.Kr_SupplyAirTemp_low(d) = next();
        h.Kr_SupplyAirTemp_high(d) = next();
        h.Kr_MinFlow(d, 0) = next();
        h.Kr_MinFlow(d, 1) = next();
        h.Kr_SupplyAirFlow_Max(d) = next();
        h.Bl_TwoFlow(d) = nextI();
        h.Kr_SupplyAirFlow_Dim(d) = next();
        h.Kr_DFlowBreak(d, 0) = next();
        h.Kr_DFlowBreak(d, 1) = next();
        h.Kr_Max_int_Belastning(d) = next();
        h.Kr_UteTempMax_inblås(d) = next();
        h.Kr_UteTempMin_inblås(d) = next();
        h.Kr_HygienFlow(d, 1) = next();
        h.Kr_HygienFlow(d, 2) = next();
        h.Kr_CoolRegen(d) = nextI();
        h.Kr_Fantal(d) = next();
        h.Kr_FreqContr(d) = nextI();
        h.Bl_AC(d) = nextI();
        h.Bl_ForcedNightCool(d) = next();
        h.Kr_ForcedNightCool_ON(d) = next();
        h.Kr_ForcedNightCool_OFF(d) = next();
        h.Kr_CoolFactor(d) = next();
        h.Kr_FreeCoolTemp(d) = next();
        h.Pv_BrytPunkt(d) = nextI();
        h.Kr_NightFan(d) = nextI();
        h.Bl_FreeCool(d) = nextI();
        h.Kr_NightOnlyLowFlow(d) = nextI();
        h.Kr_CoolingDimTemp(d) = next();
        h.Bl_DetaljFan(d).Set = nextI();
        h.Bl_DetaljFan(d).nr = nextI();
        h.Bl_ACnight(d) = nextI();
        for (int i = 0; i <= 12; ++i) {
            // The text carries its comma into the file. Day type 2 with i = 3 gives "5,5", which a
            // program with the same sign reads back unchanged; day type 1 with i = 4 gives "5,5"
            // too, which a program with a point reads as "5.5".
            h.Kr_FlowExcData(d, i) = QStringLiteral("%1,5").arg(i + d);
            h.Kr_FlowExcSort(d, i) = nextI();
        }
        for (int K = 1; K <= 5; ++K) {
            h.Lv_extrem(d, 0, K) = next();
            h.Lv_extrem(d, 1, K) = next();
        }
        h.Kr_MaximeraCoolingPower(d) = nextI();
        h.Kr_MaxCoolingPower(d) = next();
        h.Kr_SFP_ZeroFlow(d) = next();
        h.Kr_SFP_Exponent(d) = next();
        h.Kr_SFP_ExponentType(d) = nextI();
        h.Kr_Sfp_HygDay(d) = next();
        h.Kr_SFP_HygNight(d) = next();
        h.Kr_InAirProtected(d) = next();
        h.Kr_HeatingPart_In(d) = next();
        h.Kr_HeatingPart_Exhaust(d) = next();
        for (int i = 1; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j) h.Kr_Details(d, i, j) = next();
        h.Kr_DiffrentInAirTemp(0, d) = nextI();
        h.Kr_DiffrentInAirTemp(1, d) = nextI();
        h.Kr_DiffrentInAirTempValue(d) = next();
        for (int j = 1; j <= 10; ++j) {
            h.Kr_VerkningsgradVariabel(d, 0, j) = next();
            h.Kr_VerkningsgradVariabel(d, 1, j) = next();
            h.Kr_VerkningsgradVariUse(d, j) = next();
        }
        h.Kr_VerkningsgradLimit(d) = next();
        h.Kr_VerkningsgradFull(d) = nextI();
        h.Kr_SpecialInairI(d, 1) = nextI();
        h.Kr_SpecialInairI(d, 2) = nextI();
        h.Kr_SpecialInairI(d, 3) = nextI();
        h.Kr_SpecialInairI(d, 4) = 1;
        for (int i = 0; i <= 12; ++i) h.Kr_SpecialInairV(d, i) = next();
        for (int i = 1; i <= 2; ++i) {
            h.Lv_MinTillatenTemp(d, i) = next();
            h.Lv_MaxTillatenTemp(d, i) = next();
            h.Lv_BörTemp(d, i) = next();
            h.Lv_BörTempSet(d, i) = h.Lv_BörTemp(d, i);
        }
    }
    // Day type 1's limits are stored twice; day type 2 takes them over unless its block says otherwise.
    auto& lv = m.lv;
    lv.Ll_diff_area_m2 = -1;
    lv.Ll_Max_rumstyper = 3.0f;
    for (int I = 1; I <= 3; ++I) {
        lv.Lv_diff_area(I) = next();
        // The letters outside ASCII check that the text keeps its characters through the file, not
        // only its length.
        lv.Ps_Typename(I) = QStringLiteral("Rumstyp %1 åäö ÅÄÖ é°").arg(I);
        for (int d = 1; d <= 2; ++d) {
            for (int j = 1; j <= 3; ++j) {
                lv.LI_Different_in_Year(d, j, I) = nextI();
                for (int a = 1; a <= 2; ++a)
                    for (int bb = 1; bb <= 2; ++bb) {
                        lv.Lv_SamEne(d, j, a, bb, I) = next();
                        lv.Lv_SamEff(d, j, a, bb, I) = next();
                    }
            }
            // The first index goes down to -1. The body does not keep these rows together: rows 1
            // to 3 stand in the room table of the first section, rows 0 and -1 at the end of the
            // fifth.
            for (int j = -1; j <= 5; ++j)
                for (int a = 1; a <= 2; ++a)
                    for (int bb = 1; bb <= 2; ++bb) lv.Lv_Load(d, j, a, bb, I) = next();
        }
    }
    auto& t = m.bs;
    for (int i = 0; i <= 10; ++i) {
        t.Bs_beskriv(i) = QStringLiteral("Beskrivning %1").arg(i);
        t.Bl_beskriv(i) = nextI();
    }
    t.Ps_EkonomiKommentar = QStringLiteral("Rad ett\r\nRad två");
    t.Ps_RefText = QStringLiteral("Referens");
    t.Ps_InstallationUser = QStringLiteral("Användare");
    // This number has twelve digits and needs the Double it is stored as; a Single keeps about
    // seven and would give back a different stamp.
    t.ChangeStamp = 160502140305.0;
    t.Ps_ChangeUser = QStringLiteral("Ändrare");
    t.Pl_ChangeUserNr = 12;
    // The half is there because the body stores this value as text, "42495.5", so both the whole
    // part and the decimals have to survive the conversion.
    t.Pv_ChangeUserDate = 42495.5;
    t.Pl_ChangeUserCode = 7;
    t.Pl_ChangeUserVer = 2016;
    m.kv.SVEBY16 = 4;
    m.kv.Ps_Sveby16SiteName = QStringLiteral("Luleå");
    m.kv.SVEBY16_Generation = 1;
    auto& e = m.KalkylInst;
    for (int i = 0; i <= 2; ++i) e.EnergyCost(i) = next();
    for (int i = 0; i <= 3; ++i) e.Energiprisökning(i) = next();
    e.kostnadt = next();
    e.InvestCost = next();
    e.prisfix = nextI();
    auto& r = m.RefKalkyl;
    r.värmemängd = next();
    r.Cool = nextI();
    for (int i = 0; i <= 3; ++i) {
        r.ökning(i) = next();
        r.Kost(i) = next();
    }
    m.Fönsteröppningar.typ = 2;
    m.Fönsteröppningar.Öppningsgr(1, 0) = next();
    m.Fönsteröppningar.Öppningsgr(0, 1) = next();
    m.AktivNattKyla.MaxTempUte = 30.0f;
    m.AktivNattKyla.UseCoolingset = 1.0f;
    m.designPower.Bl_DimDiffDay = 0;
    m.designPower.Kr_DimOwnOutTemp(0, 1) = next();
    m.designPower.Kr_DimRecoveryPower(1, 0) = next();
    m.designPower.Kr_DimUA = next();
    m.designPower.Kr_DimGainMask = nextI();
    m.designPower.Bl_DimLocked = 1;
    m.designPower.FileTemptyp = nextI();
    for (int z = 1; z <= 12; ++z) {
        m.keptResults(z).name = QStringLiteral("Set %1").arg(z);
        m.keptResults(z).fileName = QStringLiteral("/p/%1.kr7").arg(z);
        for (int i = 1; i <= 12; ++i) m.keptResults(z).values(i) = next();
    }
    // Odd numbers get 0 and even ones -1, so a shift by one place in the file turns every value
    // into the wrong one.
    for (int i = 0; i <= 5; ++i) p.settings.setPartdesk(i, static_cast<std::int16_t>(i % 2 ? 0 : -1));
    // Lies within the 1 to 25 that the reader keeps as stored; a count outside would be changed on
    // reading.
    p.settings.StaplesPropNrOfCol = 4;
    for (int V = -1; V <= 12; ++V) {
        auto layer = p.settings.LagerMaterial(V);
        // The slots run from 19 for V = -1 to 32 for V = 12, so the number read back tells which
        // slot the layer came from.
        layer->nr = static_cast<std::int16_t>(V + 20);
        layer->Tjocklek = 0.01f * (V + 2);
        layer->Editerad = V % 2 == 0;
        layer->Exist = true;
    }
    // Two schedules of day type 1 and one of day type 2.
    auto schedule = [&](int d, int K, int J, int H, float value) {
        auto s = std::make_shared<Shema>();
        // The name is made from the value, so 0.75 gives "Schema 0.75" and a schedule read into
        // the wrong slot is recognised by its name as well as by its matrix.
        s->Namn = QStringLiteral("Schema %1").arg(value);
        s->Mat(0, 1) = value;
        p.GS.setLShema(p.prompt, p.texts, d, K, J, H, s);
    };
    // The four numbers are the key by which ExistShema finds the schedule again. The keys differ
    // in more than one position, so a reader that mixed up two of them would not find the
    // schedule.
    schedule(1, 1, 1, 1, 0.5f);
    schedule(1, 2, 2, 3, 0.75f);
    schedule(2, 0, 1, 2, 0.25f);
}

// A file that cannot be opened gives an empty array and no failure. Two unreadable files would
// therefore compare equal, so the callers check a size or the result of the save where that could
// mislead.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Each test gets a folder of its own, removed with its contents when the fixture is destroyed, so
// file names can be reused from test to test.
struct ProjectFileTest : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

// Project a is saved, read back by itself and saved again before anything is compared, and only
// then does a fresh project b read the file and save it under another name. Equal bytes show that
// the reader lost nothing that the writer puts in the file; the single values checked on the way
// tell which field is wrong when the bytes differ.
TEST_F(ProjectFileTest, AFilledProjectReadsBackAndSavesToTheSameBytes)
{
    Program a(dir.filePath(QStringLiteral("a")));
    QDir().mkpath(dir.filePath(QStringLiteral("a")));
    fill(a);
    a.model.hvac.Bl_DetaljFan(1).Text = QStringLiteral("från systemfil");
    a.model.hvac.Kr_HygienExist(2) = 1;
    a.model.hvac.Kr_SupplyTempByDemand(1) = 1;
    a.model.hvac.Kr_SFPAdvanced(1, 0) = 1.0f;
    a.model.hvac.Kr_SFPAdvanced(2, 6) = 2.5f;
    a.model.hvac.Kr_SFPAdvanced(2, 12) = -0.75f;
    auto ca = a.context();
    a.model.file.Ps_AktuelProjectFile = path(QStringLiteral("Hus.kr7"));
    ASSERT_TRUE(SaveProject(ca));
    EXPECT_EQ(a.model.file.Pl_FileError, 0);
    // Reading lets the hot-water model derive its own values; a project that was read once saves
    // what it reads.
    ASSERT_EQ(LoadProject(ca, 1), 1);
    ASSERT_EQ(a.model.file.Pl_FileError, 0);
    // The load has just emptied this text, as the reader does not take the installation's user
    // from the file. It is set again so that the file holds a text here, which b can then be given
    // as well.
    a.model.bs.Ps_InstallationUser = QStringLiteral("Användare");
    ASSERT_TRUE(SaveProject(ca));
    const QByteArray first = readAll(path(QStringLiteral("Hus.kr7")));
    ASSERT_GT(first.size(), 1000);
    // The first four bytes are the version number of the file, written ahead of the body. The
    // version test below varies just these bytes.
    EXPECT_EQ(first.left(4), QByteArray::fromHex("40E14448"));

    QDir().mkpath(dir.filePath(QStringLiteral("b")));
    // A new Program holds defaults, so every value compared below that differs from a default must
    // have come out of the file.
    Program b(dir.filePath(QStringLiteral("b")));
    auto cb = b.context();
    b.model.file.Ps_AktuelProjectFile = path(QStringLiteral("Hus.kr7"));
    EXPECT_EQ(LoadProject(cb, 1), 1);
    ASSERT_EQ(b.model.file.Pl_FileError, 0) << b.prompt.messages().join(QStringLiteral(" | ")).toStdString();

    auto& m = b.model;
    EXPECT_EQ(m.hvac.Kr_HygienExist, a.model.hvac.Kr_HygienExist);
    EXPECT_EQ(m.hvac.Kr_SupplyTempByDemand, a.model.hvac.Kr_SupplyTempByDemand);
    EXPECT_EQ(m.hvac.Kr_SFPAdvanced, a.model.hvac.Kr_SFPAdvanced);
    EXPECT_EQ(m.hvac.Kr_HygienFlow, a.model.hvac.Kr_HygienFlow);
    EXPECT_EQ(m.hvac.Bl_DetaljFan(2).nr, a.model.hvac.Bl_DetaljFan(2).nr);
    EXPECT_EQ(m.building.Kr_Wall(2, 3), a.model.building.Kr_Wall(2, 3));
    EXPECT_EQ(m.lv.Ps_Typename(2), QStringLiteral("Rumstyp 2 åäö ÅÄÖ é°"));
    EXPECT_EQ(m.lv.Lv_Load(2, 5, 2, 1, 3), a.model.lv.Lv_Load(2, 5, 2, 1, 3));
    EXPECT_EQ(m.lv.Lv_Load(1, -1, 1, 2, 3), a.model.lv.Lv_Load(1, -1, 1, 2, 3));
    EXPECT_EQ(m.hvac.Kr_Details(2, 6, 6), a.model.hvac.Kr_Details(2, 6, 6));
    EXPECT_EQ(m.hvac.Kr_FlowExcData(2, 3), QStringLiteral("5,5"));
    EXPECT_EQ(m.bs.Ps_EkonomiKommentar, QStringLiteral("Rad ett\r\nRad två"));
    EXPECT_EQ(m.bs.Pv_ChangeUserDate, 42495.5);
    // The stamp saved as ChangeStamp is found in SavedStamp after a read.
    EXPECT_EQ(m.bs.SavedStamp, 160502140305.0);
    EXPECT_EQ(m.kv.Kr_ClimateSite, 37405);
    EXPECT_EQ(m.kv.Ps_Sveby16SiteName, QStringLiteral("Luleå"));
    EXPECT_EQ(m.kr.Pv_SolLastFlyttningFacLat(2, 5, 1, 3, 9), a.model.kr.Pv_SolLastFlyttningFacLat(2, 5, 1, 3, 9));
    // fill stores the factor 1, and the zone is 3 minus the factor, which gives 2.
    EXPECT_EQ(m.kr.Pl_ClimateZone, 2);
    EXPECT_EQ(m.envelope.omgivning.ByggnadsVinkel, 33.0f);
    EXPECT_EQ(m.keptResults(12).fileName, QStringLiteral("/p/12.kr7"));
    EXPECT_EQ(b.settings.StaplesPropNrOfCol, 4);
    EXPECT_EQ(b.settings.Partdesk(1), 0);
    EXPECT_EQ(b.settings.LagerMaterial(12)->nr, 32);
    EXPECT_EQ(m.file.Ps_FileDecimalSign, QStringLiteral(","));
    EXPECT_TRUE(m.file.Ps_StoredProjectFile.endsWith(QStringLiteral("KR7LT.KR7")));
    // ExistShema gives the slot number, above 0 when the schedule exists. The check must stop the
    // test, since the next line uses the number as a slot index.
    ASSERT_GT(b.GS.ExistShema(1, 2, 2, 3), 0);
    EXPECT_EQ(b.GS.slotShema(1, b.GS.ExistShema(1, 2, 2, 3))->Namn, QStringLiteral("Schema 0.75"));
    ASSERT_GT(b.GS.ExistShema(2, 0, 1, 2), 0);
    EXPECT_EQ(b.GS.slotShema(2, b.GS.ExistShema(2, 0, 1, 2))->Mat(0, 1), 0.25f);
    // A schedule added after the read takes a slot of its own.
    const ShemaRef added = b.GS.LShema(b.prompt, b.texts, 1, 3, 1, 1);
    ASSERT_TRUE(added);
    EXPECT_NE(b.GS.ExistShema(1, 3, 1, 1), b.GS.ExistShema(1, 2, 2, 3));
    EXPECT_NE(b.GS.ExistShema(1, 3, 1, 1), b.GS.ExistShema(1, 1, 1, 1));
    // The extra schedule has to go again because b is saved below and compared with the file of a,
    // which does not hold it.
    b.GS.RemoveShema_(1, 3, 1, 1);

    // The user of the installation is the installation's own, not read from the file.
    EXPECT_TRUE(b.model.bs.Ps_InstallationUser.isEmpty());
    // The user's text is a field of the first section, so b needs the same one as a or the two
    // files would differ there.
    b.model.bs.Ps_InstallationUser = a.model.bs.Ps_InstallationUser;
    b.model.file.Ps_AktuelProjectFile = path(QStringLiteral("Hus2.kr7"));
    ASSERT_TRUE(SaveProject(cb));
    const QByteArray second = readAll(path(QStringLiteral("Hus2.kr7")));
    // Holds only because the folders "a" and "b" have names of equal length: the header names a
    // temporary copy in each program's own data folder, and a longer folder name would lengthen
    // the file.
    ASSERT_EQ(second.size(), first.size());
    // The header text names the temporary copy of each program; the rest is the same byte for byte.
    const qsizetype headerA = first.indexOf(QByteArray("\0\0", 2), 4);
    // The search starts behind the four version bytes. Text is stored with two bytes a character
    // and ends with a zero character, so for these plain letters the first two zero bytes in a row
    // are the high byte of the last letter and the first byte of the end sign. What follows is
    // compared from the same point in both files.
    const qsizetype headerB = second.indexOf(QByteArray("\0\0", 2), 4);
    EXPECT_EQ(first.mid(headerA), second.mid(headerB));
}


// Gives the four bytes of a Single in the byte order of the machine, which matches the file's
// order, low byte first, on a little-endian one. Used both to forge version numbers and to search
// for fields in a written body.
QByteArray singleBytes(float v)
{
    QByteArray b(4, '\0');
    std::memcpy(b.data(), &v, 4);
    return b;
}

// Replaces the contents of an existing file, and the file is closed when the function returns, so
// the bytes can be read by path at once.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// A saved project of a filled model and its bytes.
QByteArray savedProject(const QString& folder, const QString& target)
{
    QDir().mkpath(folder);
    Program p(folder);
    fill(p);
    auto c = p.context();
    p.model.file.Ps_AktuelProjectFile = target;
    // EXPECT and not ASSERT, because an ASSERT can only be used in a function without a return
    // value. After a failed save the caller gets whatever lies at the target, possibly nothing,
    // and must check the size where it counts.
    EXPECT_TRUE(SaveProject(c));
    return readAll(target);
}

// A project file holding a count of shown result columns the results window cannot show (a damaged file,
// or one from elsewhere) opens with the nearest count it can show, 1 to 25, so that the window's next
// redisplay does not fail; a count it can show is kept as the file holds it.
TEST_F(ProjectFileTest, AResultColumnCountBeyondTheWindowsOpensAsTheNearestItCanShow)
{
    // The limits are tried from both sides: 25 and 1 stay as they are, 26 becomes 25 and 0 becomes
    // 1. 30000 and -7 show that the distance does not matter.
    const struct {
        std::int16_t inFile;
        std::int16_t opened;
    } cases[] = {{26, 25}, {30000, 25}, {25, 25}, {13, 13}, {1, 1}, {0, 1}, {-7, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inFile);
        const QString folder = dir.filePath(QStringLiteral("c%1").arg(c.inFile));
        QDir().mkpath(folder);
        Program a(folder);
        fill(a);
        a.settings.StaplesPropNrOfCol = c.inFile;
        auto ca = a.context();
        a.model.file.Ps_AktuelProjectFile = path(QStringLiteral("Kolumner%1.kr7").arg(c.inFile));
        ASSERT_TRUE(SaveProject(ca));
        Program b(folder);
        // A valid count that is not expected in any case, so a read that left the setting alone
        // would be noticed.
        b.settings.StaplesPropNrOfCol = 3;
        auto cb = b.context();
        b.model.file.Ps_AktuelProjectFile = a.model.file.Ps_AktuelProjectFile;
        ASSERT_EQ(LoadProject(cb, 1), 1);
        EXPECT_EQ(b.model.file.Pl_FileError, 0);
        EXPECT_EQ(b.settings.StaplesPropNrOfCol, c.opened);
        // A count it can show is saved as it was read, and a project read once saves the same bytes.
        if (c.inFile == c.opened) {
            ASSERT_TRUE(SaveProject(cb));
            const QByteArray first = readAll(b.model.file.Ps_AktuelProjectFile);
            ASSERT_EQ(LoadProject(cb, 1), 1);
            EXPECT_EQ(b.settings.StaplesPropNrOfCol, c.inFile);
            ASSERT_TRUE(SaveProject(cb));
            EXPECT_EQ(readAll(b.model.file.Ps_AktuelProjectFile), first);
        }
    }
}

// The unit's support ventilation, supply-air control by cooling demand and detailed fan data come after
// the last section: a file without them (older, or cut there) opens with the new-project values, whatever
// the model held before, and a natural-draught building's hygiene flows follow the switch read.
TEST_F(ProjectFileTest, TheUnitsLaterValuesReadBackAndOlderFilesGiveTheirStartValues)
{
    const QString folder = dir.filePath(QStringLiteral("unit"));
    QDir().mkpath(folder);
    Program a(folder);
    fill(a);
    for (int d = 1; d <= 2; ++d) {
        // With type 5 the reader takes the hygiene flows from the flow texts. For day type 2
        // element 6 holds "0,2" and comes back as 0.2 in Kr_HygienFlow(2, 2), but only while
        // Kr_HygienExist(2) is 1; with the switch at 0 the flow is 0.
        a.model.hvac.Kr_Systemval(d) = 5;
        a.model.hvac.Kr_FlowExcSort(d, 5) = 0;
        a.model.hvac.Kr_FlowExcData(d, 5) = QStringLiteral("0,35");
        a.model.hvac.Kr_FlowExcSort(d, 6) = 0;
        a.model.hvac.Kr_FlowExcData(d, 6) = QStringLiteral("0,2");
    }
    a.model.hvac.Kr_HygienExist(1) = 0;
    a.model.hvac.Kr_HygienExist(2) = 1;
    a.model.hvac.Kr_SupplyTempByDemand(2) = 1;
    a.model.hvac.Kr_SFPAdvanced(1, 3) = 4.25f;
    auto ca = a.context();
    const QString target = QDir(folder).filePath(QStringLiteral("Unit.kr7"));
    a.model.file.Ps_AktuelProjectFile = target;
    ASSERT_TRUE(SaveProject(ca));
    const QByteArray bytes = readAll(target);
    const QString name = QStringLiteral("KR7UnitData");
    QByteArray tag;
    for (QChar ch : name)
        tag += char(ch.unicode()) + QByteArray(1, '\0');
    // The block is found by its name, stored with two bytes a letter, so a zero byte is put after
    // each one. The search runs from the end because the block stands after the last section of
    // the body.
    const qsizetype at = bytes.lastIndexOf(tag);
    ASSERT_GT(at, 0);
    const QString older = QDir(folder).filePath(QStringLiteral("Older.kr7"));
    // The cut falls just before the block's name, so this block and whatever follows it are gone
    // while everything before it is whole. Such a file opens normally; a cut inside a block, as in
    // the damaged-file test, makes the read fail.
    writeBytes(older, bytes.left(at));

    // The fields after the file are the expected values of Kr_HygienExist(2),
    // Kr_SupplyTempByDemand(2), Kr_SFPAdvanced(1, 3) and Kr_HygienFlow(2, 2).
    struct Case { QString file; std::int16_t hygiene2; std::int16_t demand2; float sfp13; float holidayNight; };
    for (const Case& c : {Case{target, 1, 1, 4.25f, 0.2f}, Case{older, 0, 0, 0.0f, 0.0f}}) {
        Program b(folder);
        // Values of a previous project must not survive the open.
        b.model.hvac.Kr_HygienExist.fill(1);
        b.model.hvac.Kr_SupplyTempByDemand.fill(1);
        b.model.hvac.Kr_SFPAdvanced.fill(9.0f);
        auto cb = b.context();
        b.model.file.Ps_AktuelProjectFile = c.file;
        ASSERT_EQ(LoadProject(cb, 1), 1) << c.file.toStdString();
        const ProjectHvac& h = b.model.hvac;
        EXPECT_EQ(h.Kr_HygienExist(1), 0) << c.file.toStdString();
        EXPECT_EQ(h.Kr_HygienExist(2), c.hygiene2) << c.file.toStdString();
        EXPECT_EQ(h.Kr_SupplyTempByDemand(1), 0) << c.file.toStdString();
        EXPECT_EQ(h.Kr_SupplyTempByDemand(2), c.demand2) << c.file.toStdString();
        EXPECT_EQ(h.Kr_SFPAdvanced(1, 3), c.sfp13) << c.file.toStdString();
        EXPECT_EQ(h.Kr_SFPAdvanced(2, 12), 0.0f) << c.file.toStdString();
        // Zero for both files: the switch of day type 1 is 0 in the whole file and takes its start
        // value 0 in the cut one, so the "0,2" stored for this day type is not used.
        EXPECT_EQ(h.Kr_HygienFlow(1, 2), 0.0f) << c.file.toStdString();
        EXPECT_FLOAT_EQ(h.Kr_HygienFlow(2, 2), c.holidayNight) << c.file.toStdString();
    }
}

// The air-handling settings of both day types follow the unit's block: they read back as saved, and a file
// without them (older, or cut there) opens with the settings the older system data give, whatever the
// model held before.
TEST_F(ProjectFileTest, TheAirHandlingSettingsReadBackAndOlderFilesGiveTheDerivedOnes)
{
    const QString folder = dir.filePath(QStringLiteral("hvacday"));
    QDir().mkpath(folder);
    Program a(folder);
    fill(a);
    // The type and the two-flow switch are what the older system data have to offer: SetFromOld
    // derives the settings from them, so the two day types are given different ones.
    a.model.hvac.Kr_Systemval(1) = 2;
    a.model.hvac.Kr_Systemval(2) = 1;
    a.model.hvac.Bl_TwoFlow(2) = 1;
    KR7_2012_HVAC& w = a.model.hvac.HvacDayData(1);
    w.StartTimeHour1 = 6;
    w.StartTimeMinute1 = 30;
    w.MaxFlow1 = 2.5f;
    w.SelSortMaxFlow1 = 7;
    w.Auto_flow1 = 1;
    w.HygFlow2 = 0.35f;
    w.OnlyNightLowFlow2 = 1;
    w.ControlPoints1_2 = 14.5f;
    w.DiffDayAndNight = 1;
    w.Fantype = 1;
    a.model.hvac.HvacDayData(2).StartTimeHour2 = 20;
    a.model.hvac.HvacDayData(2).ControlPoints2_1 = -12;
    auto ca = a.context();
    const QString target = QDir(folder).filePath(QStringLiteral("Hvac.kr7"));
    a.model.file.Ps_AktuelProjectFile = target;
    ASSERT_TRUE(SaveProject(ca));
    const QByteArray bytes = readAll(target);
    const QString name = QStringLiteral("KR7HvacDayData");
    QByteArray tag;
    for (QChar ch : name)
        tag += char(ch.unicode()) + QByteArray(1, '\0');
    const qsizetype at = bytes.lastIndexOf(tag);
    ASSERT_GT(at, 0);
    const QString older = QDir(folder).filePath(QStringLiteral("OlderHvac.kr7"));
    writeBytes(older, bytes.left(at));

    for (const QString& file : {target, older}) {
        Program b(folder);
        // Values neither file holds, so that settings left over from the project before would show
        // up in both cases.
        b.model.hvac.HvacDayData(1).MaxFlow1 = 99;
        b.model.hvac.HvacDayData(2).Fantype = 2;
        auto cb = b.context();
        b.model.file.Ps_AktuelProjectFile = file;
        ASSERT_EQ(LoadProject(cb, 1), 1) << file.toStdString();
        ASSERT_EQ(b.model.file.Pl_FileError, 0);
        const ProjectHvac& h = b.model.hvac;
        if (file == target) {
            EXPECT_EQ(h.HvacDayData(1), a.model.hvac.HvacDayData(1));
            EXPECT_EQ(h.HvacDayData(2), a.model.hvac.HvacDayData(2));
        } else {
            for (int d = 1; d <= 2; ++d) {
                // The expected settings are worked out from the type and switch that b has read,
                // in the same way as the reader should have done it, once for each day type.
                KR7_2012_HVAC derived;
                derived.SetFromOld(d, h.Bl_TwoFlow, h.Kr_Systemval, b.USERDAY_I);
                EXPECT_EQ(h.HvacDayData(d), derived) << d;
                // Two plain numbers beside the comparison with SetFromOld. Without them the test
                // would only compare that function with itself and would not notice a change in
                // what it derives.
                EXPECT_EQ(h.HvacDayData(d).StartTimeHour1, 8);
                EXPECT_EQ(h.HvacDayData(d).MaxFlow1, 0.0f);
            }
        }
    }
}

// The block has no older data to be derived from, so a file cut before its name must give a
// default PressureTestInputs, while the whole file gives back the saved one. Both are compared as
// whole objects, so a field added to the type is covered if its equality includes it.
TEST_F(ProjectFileTest, ThePressureTestInputsReadBackAndOlderFilesHaveNone)
{
    const QString folder = dir.filePath(QStringLiteral("pressuretest"));
    QDir().mkpath(folder);
    Program a(folder);
    fill(a);
    PressureTestInputs& kept = a.model.pressureTest;
    // Only some elements are set, and to different values; the rest stay at their defaults, so an
    // element read into a neighbouring place makes the comparison fail.
    kept.Bl_WindCalcStored = -1;
    kept.Kr_WindCalcIn(2) = 1.8f;
    kept.Kr_WindCalcIn(3) = 3;
    kept.Kr_WindCalcIn(8) = 25;
    kept.Bl_WindCalcIn(0) = -1;
    kept.Bl_WindCalcIn(8) = 1;
    kept.Ps_WindCalcIn(4) = QStringLiteral("anteckning");
    auto ca = a.context();
    const QString target = QDir(folder).filePath(QStringLiteral("Pressure.kr7"));
    a.model.file.Ps_AktuelProjectFile = target;
    ASSERT_TRUE(SaveProject(ca));
    const QByteArray bytes = readAll(target);
    QByteArray tag;
    for (QChar ch : QStringLiteral("KR7PressureTest"))
        tag += char(ch.unicode()) + QByteArray(1, '\0');
    // The name is searched from the end, since the block lies behind the body's last section, and
    // the file is cut right in front of it.
    const qsizetype at = bytes.lastIndexOf(tag);
    ASSERT_GT(at, 0);
    const QString older = QDir(folder).filePath(QStringLiteral("OlderPressure.kr7"));
    writeBytes(older, bytes.left(at));

    for (const QString& file : {target, older}) {
        Program b(folder);
        // What the previous project kept must not stay with a file that has none.
        b.model.pressureTest.Bl_WindCalcStored = -1;
        b.model.pressureTest.Kr_WindCalcIn(2) = 99;
        auto cb = b.context();
        b.model.file.Ps_AktuelProjectFile = file;
        ASSERT_EQ(LoadProject(cb, 1), 1) << file.toStdString();
        ASSERT_EQ(b.model.file.Pl_FileError, 0);
        if (file == target)
            EXPECT_EQ(b.model.pressureTest, kept);
        else
            EXPECT_EQ(b.model.pressureTest, PressureTestInputs());
    }
}

TEST_F(ProjectFileTest, AProjectWithoutARegulationZoneTakesItsClimateStationsZone)
{
    // After the site and the factor put into the file come the zone and the factor expected after
    // the read. A factor of 5 names no zone, so site 37449 gives zone 3 and the factor is
    // rewritten to 3 - 3 = 0, and 37411 gives zone 1 and 2. Site 37404 yields no zone, so zone 0
    // and the factor 5 remain. In the last case the valid factor 1 wins: zone 2, although the
    // station lies in zone 3.
    struct Case { std::int32_t site; float factorIn; std::int16_t zone; float factor; };
    // A factor that names no zone leaves the project without one.
    for (const Case& c : {Case{37449, 5.0f, 3, 0.0f}, Case{37411, 5.0f, 1, 2.0f}, Case{37404, 5.0f, 0, 5.0f},
                          Case{37449, 1.0f, 2, 1.0f}}) {
        const QString folder = dir.filePath(QStringLiteral("z%1").arg(c.site) + QString::number(c.factorIn));
        QDir().mkpath(folder);
        Program a(folder);
        fill(a);
        // The climate object stays at 37405, so the cases also depend on the save writing the
        // project's own site and not the loaded one.
        a.model.kv.Kr_ClimateSite = c.site;
        a.model.kv.Ps_ClimateText(0) = QString::number(c.site);
        a.model.kr.BBRMinne(6) = c.factorIn;
        auto ca = a.context();
        a.model.file.Ps_AktuelProjectFile = QDir(folder).filePath(QStringLiteral("Zon.kr7"));
        ASSERT_TRUE(SaveProject(ca));
        Program b(folder);
        auto cb = b.context();
        b.model.file.Ps_AktuelProjectFile = a.model.file.Ps_AktuelProjectFile;
        ASSERT_EQ(LoadProject(cb, 1), 1);
        EXPECT_EQ(b.model.kv.Kr_ClimateSite, c.site);
        EXPECT_EQ(b.model.kr.Pl_ClimateZone, c.zone) << c.site;
        EXPECT_EQ(b.model.kr.BBRMinne(6), c.factor) << c.site;
    }
}

// The sixth regulation value is the zone factor of the building window (2, 1, 0 for zones 1, 2, 3). Under
// the four-zone editions (edition codes 5 and 6) on a standard-climate place the regulation choices keep
// there their zone option of the place instead (4 − its zone: Kiruna's zone I 3, Sundsvall's II 2,
// Alingsås's III 1, Malmö's IV 0), which reads as the place's own zone. Every other value reads as before.
TEST_F(ProjectFileTest, AStandardClimatePlacesZoneOptionReadsAsThePlacesZone)
{
    constexpr std::int16_t Kiruna = 111, Sundsvall = 220, Alingsas = 4, Malmo = 147;
    struct Case { std::int16_t place; float edition; float value; std::int16_t zone; };
    // The rows that matter are those where the two readings part. Sundsvall with 2 gives zone 2,
    // where the factor would give 3 - 2 = 1; Alingsås with 1 gives 3 and not 2; Kiruna with 3
    // gives 1, though 3 is no factor at all. Sundsvall with 1 is not that place's option, so it is
    // read as a factor and gives 2. Malmö's 0 gives 3 either way.
    const Case cases[] = {
        {Kiruna, 6, 3, 1},     {Kiruna, 6, 2, 1},    {Kiruna, 6, 1, 2},    {Kiruna, 6, 0, 3},
        {Sundsvall, 6, 2, 2},  {Sundsvall, 6, 1, 2}, {Sundsvall, 6, 0, 3}, {Sundsvall, 5, 2, 2},
        {Alingsas, 6, 1, 3},   {Alingsas, 6, 0, 3},  {Alingsas, 6, 2, 1},  {Malmo, 6, 0, 3},
        {Malmo, 6, 1, 2},
        // The three-zone editions keep their option as the zone factor; without a place the value is
        // the factor; a value of no zone leaves the project the zone of its station (37405: zone 3).
        {Sundsvall, 4, 2, 1},  {Kiruna, 1, 3, 3},    {0, 6, 2, 1},         {0, 6, 3, 3},
        {Kiruna, 6, 5, 3},     {Kiruna, 0, 3, 3},
    };
    // The rows repeat places, so the folders are numbered and no case finds the file of an earlier
    // one.
    int n = 0;
    for (const Case& c : cases) {
        const QString folder = dir.filePath(QStringLiteral("place%1").arg(++n));
        QDir().mkpath(folder);
        Program a(folder);
        fill(a);
        // This station's zone is 3, the answer whenever the stored value names no zone.
        a.model.kv.Kr_ClimateSite = 37405;
        a.model.kv.SVEBY16 = c.place;
        a.model.kr.BBRMinne(5) = c.edition;
        a.model.kr.BBRMinne(6) = c.value;
        auto ca = a.context();
        a.model.file.Ps_AktuelProjectFile = QDir(folder).filePath(QStringLiteral("Plats.kr7"));
        ASSERT_TRUE(SaveProject(ca));
        Program b(folder);
        auto cb = b.context();
        b.model.file.Ps_AktuelProjectFile = a.model.file.Ps_AktuelProjectFile;
        ASSERT_EQ(LoadProject(cb, 1), 1);
        // The zone depends on the place read, so a wrong place ends the test here and is not
        // reported as a wrong zone.
        ASSERT_EQ(b.model.kv.SVEBY16, c.place);
        EXPECT_EQ(b.model.kr.Pl_ClimateZone, c.zone) << c.place << " " << c.edition << " " << c.value;
    }
}

// An open that is refused and one that the user declines end alike: the error flag is -1, and the
// model and the name of the current project file are as before. They differ in what is shown and
// in Pl_OpenFailed, which is checked for the refused ones.
TEST_F(ProjectFileTest, VersionNumbersOutsideTheProjectRangeAreRejectedAndNothingChanges)
{
    struct Case { QByteArray bytes; bool rejected; };
    // Covers an empty file, one too short to hold a version, numbers just below and above the
    // accepted ones, and a negative number whose digits alone would pass. NaN is there because
    // every comparison with it is false: a check written only as "below the lowest or above the
    // highest" would let it through. 199500 is accepted as a version but leads to a question.
    const Case cases[] = {
        {QByteArray(), true},
        {QByteArray("\x01\x02", 2), true},
        {singleBytes(199499.0f), true},
        {singleBytes(300001.0f), true},
        {singleBytes(-201605.0f), true},
        {singleBytes(std::numeric_limits<float>::quiet_NaN()), true},
        {singleBytes(199500.0f), false},
    };
    for (const Case& c : cases) {
        QDir().mkpath(path(QStringLiteral("p")));
        Program p(path(QStringLiteral("p")));
        p.model.building.Kr_Totalyta = 777.0f;
        p.model.file.Ps_AktuelProjectFile = path(QStringLiteral("open.kr7"));
        auto ctx = p.context();
        const QString file = path(QStringLiteral("x.kr7"));
        writeBytes(file, c.bytes);
        // Only the 199500 file reaches a question, so only then is an answer queued, and it has to
        // be queued before the open.
        if (!c.rejected)
            p.prompt.answer(Answer::No);
        OpenProjectOrTemplate(ctx, file, -1, 1);
        EXPECT_EQ(p.model.file.Pl_FileError, -1);
        EXPECT_EQ(p.model.building.Kr_Totalyta, 777.0f);
        EXPECT_EQ(p.model.file.Ps_AktuelProjectFile, path(QStringLiteral("open.kr7")));
        if (c.rejected) {
            EXPECT_EQ(p.model.file.Pl_OpenFailed, -1);
            // The program's own words, the path in them (the test texts have no place for it).
            EXPECT_TRUE(p.prompt.showed(QStringLiteral("T7162")));
        } else {
            // The program's own question box: the question alone, its Ja and Nej (Återgå) buttons.
            ASSERT_FALSE(p.prompt.shown().empty());
            const auto& question = p.prompt.shown().back();
            // The version number follows the first text directly, and as the test texts are just
            // their codes it runs into the code: T1457 and 199500.
            EXPECT_EQ(question.text, QStringLiteral("T1457199500\nT1458"));
            EXPECT_EQ(question.choices, (QStringList{QStringLiteral("T2069"), QStringLiteral("T2068")}));
            EXPECT_FALSE(p.prompt.showed(QStringLiteral("T192")));
        }
    }
}

// Yes ends without an error but also without data: the model is untouched, and both file names are
// emptied. The test then saves, because a project that still carried the name of the old file
// would write over it.
TEST_F(ProjectFileTest, A1995FileAnsweredYesLeavesTheProjectWithoutAFileAndSaveCannotOverwriteIt)
{
    QDir().mkpath(path(QStringLiteral("p")));
    Program p(path(QStringLiteral("p")));
    p.model.building.Kr_Totalyta = 777.0f;
    const QString previous = path(QStringLiteral("open.kr7"));
    p.model.file.Ps_AktuelProjectFile = previous;
    auto ctx = p.context();
    const QString old = path(QStringLiteral("old1995.kr7"));
    writeBytes(old, singleBytes(199500.0f));
    p.prompt.answer(Answer::Yes);
    OpenProjectOrTemplate(ctx, old, -1, 1);
    ASSERT_FALSE(p.prompt.shown().empty());
    EXPECT_EQ(p.prompt.shown().back().choices, (QStringList{QStringLiteral("T2069"), QStringLiteral("T2068")}));
    EXPECT_EQ(p.model.file.Pl_FileError, 0);
    EXPECT_EQ(p.model.building.Kr_Totalyta, 777.0f);
    // The project read nothing from the old file and belongs to no file: Save asks for a name.
    EXPECT_TRUE(p.model.file.Ps_AktuelProjectFile.isEmpty());
    EXPECT_TRUE(p.model.file.Ps_StoredProjectFile.isEmpty());
    ASSERT_TRUE(SaveProject(ctx));
    // The four bytes written above are still the whole file, so the save went elsewhere.
    EXPECT_EQ(readAll(old), singleBytes(199500.0f));
    // The project named this file before the open, but it never existed on disk. Its absence shows
    // that the save did not fall back on the earlier name.
    EXPECT_FALSE(QFile::exists(previous));
}

// Each damaged file is opened over a project with known values, and the model, the file name and
// the settings must all be as before. That requires the read to work on values that are taken over
// only when it is complete, since some of the files break off after most of the body has been
// read.
TEST_F(ProjectFileTest, ATruncatedOrDamagedFileLeavesTheOpenProjectAsItWas)
{
    const QString good = path(QStringLiteral("good.kr7"));
    const QByteArray bytes = savedProject(path(QStringLiteral("w")), good);
    // The cuts and the patch below need a file longer than 9000 bytes; with a shorter one
    // left(9000) would give the undamaged file.
    ASSERT_GT(bytes.size(), 10000);
    // The pattern is calculated, not random, so a failure can be repeated. It repeats after 251
    // bytes, which keeps it out of step with fields of two, four or eight bytes.
    QByteArray noise(3000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    // In order: the version alone, the version and one byte of the header, cuts at growing depth,
    // a file lacking its last three bytes, a valid version followed by noise, and a file with 3000
    // bytes in the middle replaced. In that last one 300 + 3000 = 3300, so the rest stands at its
    // old position and the length is unchanged, and only the contents can give the damage away.
    const QByteArray damaged[] = {
        bytes.left(4), bytes.left(5), bytes.left(200), bytes.left(2000), bytes.left(9000),
        bytes.left(bytes.size() - 3), bytes.left(4) + noise,
        bytes.left(300) + noise + bytes.mid(3300),
    };
    for (const QByteArray& file : damaged) {
        QDir().mkpath(path(QStringLiteral("p")));
        Program p(path(QStringLiteral("p")));
        p.model.building.Kr_Totalyta = 777.0f;
        p.model.lv.Ps_Typename(1) = QStringLiteral("kept");
        p.model.file.Ps_AktuelProjectFile = path(QStringLiteral("open.kr7"));
        // This value lies in the program settings, not in the project model. The file stores it
        // too, so a failed read must leave both objects alone.
        p.settings.setPartdesk(3, 5);
        auto ctx = p.context();
        const QString name = path(QStringLiteral("bad.kr7"));
        writeBytes(name, file);
        OpenProjectOrTemplate(ctx, name, -1, 1);
        ASSERT_EQ(p.model.file.Pl_FileError, -1) << file.size();
        EXPECT_EQ(p.model.building.Kr_Totalyta, 777.0f);
        EXPECT_EQ(p.model.lv.Ps_Typename(1), QStringLiteral("kept"));
        EXPECT_EQ(p.model.file.Ps_AktuelProjectFile, path(QStringLiteral("open.kr7")));
        EXPECT_EQ(p.settings.Partdesk(3), 5);
        EXPECT_TRUE(p.prompt.showed(QStringLiteral("T1462\nT1463"))) << file.size();
    }
}

// A file read through activates the project with the caller's result-clearing flag (the File menu's
// open asks for the results window to be rebuilt, the start form's does not); a file not read
// activates nothing.
TEST_F(ProjectFileTest, AReadProjectIsActivatedWithTheCallersClearingFlag)
{
    const QString good = path(QStringLiteral("Hus.kr7"));
    const QByteArray bytes = savedProject(path(QStringLiteral("w")), good);
    const QString bad = path(QStringLiteral("kort.kr7"));
    writeBytes(bad, bytes.left(200));
    struct Case {
        const char* what;
        QString file;
        std::int16_t flag;
        // The calls expected, in order, with the flag each one passes on. An empty list means the
        // hook must not be called at all, and a second call would fail the good cases as well.
        std::vector<std::int16_t> activations;
    };
    for (const Case& c : {Case{"the File menu's open", good, -1, {-1}}, Case{"the start form's open", good, 0, {0}},
                          Case{"a file cut short", bad, -1, {}}}) {
        SCOPED_TRACE(c.what);
        QDir().mkpath(path(QStringLiteral("p")));
        Program p(path(QStringLiteral("p")));
        auto ctx = p.context();
        std::vector<std::int16_t> activations;
        // The hook keeps a reference to the vector of this case and belongs to this context only;
        // other contexts of the same Program would not call it.
        ctx.services.activateProject = [&activations](std::int16_t clear) { activations.push_back(clear); };
        OpenProjectOrTemplate(ctx, c.file, c.flag, 1);
        EXPECT_EQ(activations, c.activations) << p.prompt.messages().join(u'|').toStdString();
    }
}

// The save needs the data folder for its temporary copy. When that cannot be written the save has
// to stop with an error before it touches the project file.
TEST_F(ProjectFileTest, AFailedSaveLeavesTheOldFileIntact)
{
    const QString target = path(QStringLiteral("Hus.kr7"));
    const QByteArray old = savedProject(path(QStringLiteral("w")), target);
    // This Program is not filled, so a save that did reach the target would write other bytes than
    // the old file holds, and the comparison below would show it.
    Program p(path(QStringLiteral("w")));
    p.model.file.Ps_AktuelProjectFile = target;
    auto ctx = p.context();
    // The data folder cannot be made: a file stands where its parent folder should be.
    writeBytes(path(QStringLiteral("blocker")), "x");
    ctx.dataFolder = path(QStringLiteral("blocker/data"));
    EXPECT_FALSE(SaveProject(ctx));
    EXPECT_EQ(p.model.file.Pl_FileError, -1);
    EXPECT_EQ(readAll(target), old);
    ASSERT_FALSE(p.prompt.shown().empty());
    EXPECT_EQ(p.prompt.shown().back().title, QStringLiteral("T1727"));
}

// A full disk: the old project file stays, and one message names it and gives the reason once.
TEST_F(ProjectFileTest, AFullDiskKeepsTheOldFileAndSaysWhyOnce)
{
    const QString target = path(QStringLiteral("Hus.kr7"));
    const QByteArray old = savedProject(path(QStringLiteral("w")), target);
    Program p(path(QStringLiteral("w")));
    p.model.file.Ps_AktuelProjectFile = target;
    auto ctx = p.context();
    // Declared outside the block because the result is checked after the full disk has ended;
    // started as true so that only the save can turn it to false.
    bool saved = true;
    {
        testing::DiskFull disk(100);
        // Without a disk that really refuses, the save would succeed and the test would fail for
        // the wrong reason, so it stops here.
        ASSERT_TRUE(disk.active());
        saved = SaveProject(ctx);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(p.model.file.Pl_FileError, -1);
    EXPECT_EQ(readAll(target), old);
    ASSERT_EQ(p.prompt.shown().size(), 1u);
    const QString text = p.prompt.shown().back().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("T8474 ") + QDir::toNativeSeparators(target) + QStringLiteral("\n")))
        << text.toStdString();
    // Everything after the first line break is the reason. It must not be empty, and since the
    // whole text is searched for it, it is counted once only if the message does not repeat it.
    const QString reason = text.section(QLatin1Char('\n'), 1);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(text.count(reason), 1) << text.toStdString();
    EXPECT_EQ(p.prompt.shown().back().title, QStringLiteral("T1727"));
}

// A project without a file name can still be saved: the save succeeds and leaves the temporary
// copy as its only result.
TEST_F(ProjectFileTest, AProjectWithoutAFileIsSavedToTheTemporaryCopyAlone)
{
    QDir().mkpath(path(QStringLiteral("w")));
    Program p(path(QStringLiteral("w")));
    auto ctx = p.context();
    ASSERT_TRUE(SaveProject(ctx));
    EXPECT_TRUE(QFile::exists(TemporaryCopyPath(ctx)));
    // The listing does not go into subfolders, and the temporary copy lies in the data folder
    // below, so it is not counted. Name filters ignore letter case here, so a project file written
    // with capitals would be found too.
    EXPECT_EQ(QDir(path(QStringLiteral("w"))).entryList(QStringList{QStringLiteral("*.kr7")}, QDir::Files).size(), 0);
}

// Writes only the body to memory, without the version bytes that come first in a file, from a
// nearly empty project whose fields are mostly zero. The expected bytes are put together by hand
// and do not come from the writer's own helpers.
TEST_F(ProjectFileTest, FixedFieldsOfTheFirstSectionHaveTheirLayout)
{
    QDir().mkpath(path(QStringLiteral("w")));
    Program p(path(QStringLiteral("w")));
    p.model.lv.Ll_Max_rumstyper = 0.0f;
    p.model.building.Kr_Totalyta = 1250.0f;
    auto ctx = p.context();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    BinaryFile f(&buffer);
    WriteProjectBody(f, ctx, QStringLiteral("C"), {});
    const QByteArray b = buffer.data();
    // Header: the decimal sign and the path, as a string field.
    EXPECT_EQ(b.left(6), QByteArray("\x2C\0\x43\0\0\0", 6));
    // An empty room table: start mark, the Integer flag, n = 0, end mark, directly after one another.
    const QByteArray table = singleBytes(9998.0f) + QByteArray(2, '\0') + singleBytes(0.0f) + singleBytes(9999.0f);
    // The pattern is looked for anywhere in the body, so this checks that the fields follow one
    // another with the right widths. Where they stand in the body is the subject of the next test.
    EXPECT_GE(b.indexOf(table), 0);
    // Kr_Totalyta, the building angle, Bl_Vind as two zero bytes, Kr_TotalOmgivningsyta, Kr_Totalyta.
    const QByteArray areas = singleBytes(1250.0f) + singleBytes(0.0f) + QByteArray(2, '\0') + singleBytes(0.0f)
        + singleBytes(1250.0f);
    EXPECT_GE(b.indexOf(areas), 0);
    // No extra electricity: the count 0 and then the ventilation mark.
    EXPECT_GE(b.indexOf(QByteArray(2, '\0') + singleBytes(9932.0f)), 0);
}

// The body as a reader that knows only the layout sees it: every field of the first five sections and
// of the block after them is taken in its place with its width and compared with the project's value.
// The class sections of other objects are passed over by their own lengths.
TEST_F(ProjectFileTest, EveryFieldOfTheLeadingSectionsStandsInItsPlace)
{
    QDir().mkpath(path(QStringLiteral("l")));
    Program p(path(QStringLiteral("l")));
    fill(p);
    // Without schedules each schedule slot is written as the same pair of Integers, which the loop
    // near the end of the second section can expect without knowing how a schedule is stored.
    p.GS.RemoveShema_All();
    auto ctx = p.context();
    // A copy taken before the body is written, so the fields are compared with what went in, even
    // if the writing should change the model.
    const ProjectModel m = p.model;
    const auto& b = m.building;
    const auto& h = m.hvac;
    const auto& k = m.kr;
    const auto& lv = m.lv;
    // The lengths of the class sections, each written alone.
    auto length = [](const std::function<void(BinaryFile&)>& write) {
        // Writes one class section into a buffer of its own and gives its size. The same model and
        // version are used as for the body, so the section has the same length there and can be
        // skipped exactly.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        BinaryFile f(&buffer);
        write(f);
        return buffer.data().size();
    };
    const qint64 hotWater = length([&](BinaryFile& f) { m.QVV.PutToFile(f, ProjectFileVersion); });
    const qint64 attached = length([&](BinaryFile& f) { m.envelope.ProjectAttachedSpace.Save(f); });
    const qint64 uValues = length([&](BinaryFile& f) {
        // The saving is done on a copy because m is constant here and filing is a member that may
        // change its object.
        auto um = m.envelope.Um;
        um.filing(QStringLiteral("save"), f, ProjectFileVersion, p.prompt, p.texts);
    });

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    BinaryFile out(&buffer);
    WriteProjectBody(out, ctx, QStringLiteral("C:\\p\\KR7LT.KR7"), {});
    QByteArray bytes = buffer.data();
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    BinaryFile f(&in);
    // Counts the fields compared, for the messages. After a field of the wrong width everything
    // behind it is read out of step, so only the first failure reported says where the layout went
    // wrong; the position shown is the start of that field.
    int field = 0;
    auto S = [&](float x) { ++field; EXPECT_EQ(f.readSingle(), x) << "Single " << field << " at " << in.pos() - 4; };
    auto I = [&](std::int16_t x) { ++field; EXPECT_EQ(f.readInteger(), x) << "Integer " << field << " at " << in.pos() - 2; };
    auto L = [&](std::int32_t x) { ++field; EXPECT_EQ(f.readLong(), x) << "Long " << field << " at " << in.pos() - 4; };
    auto T = [&](const QString& x) { ++field; EXPECT_EQ(f.readString(), x) << "String " << field; };
    auto skip = [&](qint64 n) { in.seek(in.pos() + n); };
    // The version number also stands between sections. After a skipped section it proves that the
    // skipped length was right, because a wrong length would put something else here.
    auto mark = [&] { S(201605.0f); };
    auto pair2 = [&](const Array<float, 2>& a) {
        S(a(0, 0)); S(a(0, 1)); S(a(1, 0)); S(a(1, 1));
    };

    // First section.
    T(QStringLiteral(",C:\\p\\KR7LT.KR7"));
    // For each of the kinds 0 to 2 the four values are followed by that kind's Integer. Kind 3 has
    // no Integer and stands alone behind them, and the windows repeat the pattern.
    for (int kind = 0; kind <= 2; ++kind) {
        for (int fa = 0; fa <= 3; ++fa) S(b.Kr_Wall(fa, kind));
        I(b.Bl_Wall(kind));
    }
    for (int fa = 0; fa <= 3; ++fa) S(b.Kr_Wall(fa, 3));
    for (int kind = 0; kind <= 2; ++kind) {
        for (int fa = 0; fa <= 3; ++fa) S(b.Kr_Window(fa, kind));
        I(b.Bl_Window(kind));
    }
    for (int fa = 0; fa <= 3; ++fa) S(b.Kr_Window(fa, 3));
    for (int i = 0; i <= 3; ++i) I(b.Bl_Avskuggning(i));
    for (int i = 0; i <= 3; ++i) S(b.Kr_Roof(i));
    for (int i = 0; i <= 4; ++i) S(b.Kr_Base(i));
    for (int i = 0; i <= 4; ++i) S(b.Kr_Floor(i));
    S(k.Lv_FlyttTemp);
    S(h.Lv_MinTillatenTemp(1, 1)); S(h.Lv_MinTillatenTemp(1, 2));
    S(h.Lv_MaxTillatenTemp(1, 1)); S(h.Lv_MaxTillatenTemp(1, 2));
    T(m.bs.Ps_InstallationUser);
    I(k.SOLBELASTNING);
    S(b.Kr_Totalyta);
    S(m.envelope.omgivning.ByggnadsVinkel);
    I(0);  // the empty tagged value
    S(k.Kr_TotalOmgivningsyta);
    // The area is stored a second time, a few fields after the first. A writer that put it in one
    // place only would shift everything that follows.
    S(b.Kr_Totalyta);
    I(k.Bl_BaseArea);
    for (int i = 0; i <= 4; ++i) I(k.Pl_stdkomp(i));
    I(h.Bl_UserFlowSel(1));
    I(h.Kr_Systemval(1));
    S(h.Kr_Verkningsgrad(1)); S(h.Kr_SupplyAirTemp_low(1)); S(h.Kr_SupplyAirTemp_high(1));
    S(h.Kr_MinFlow(1, 0)); S(h.Kr_MinFlow(1, 1)); S(h.Kr_SupplyAirFlow_Max(1));
    S(b.Lv_MaxStoreEffekt);
    I(k.Pl_NoSimp); I(k.Pv_SimpVal); I(h.Bl_TwoFlow(1));
    S(h.Kr_SupplyAirFlow_Dim(1)); S(h.Kr_DFlowBreak(1, 0)); S(h.Kr_DFlowBreak(1, 1));
    S(h.Kr_Max_int_Belastning(1)); S(k.Kv_MarkReflektion);
    S(h.Kr_UteTempMax_inblås(1)); S(h.Kr_UteTempMin_inblås(1));
    S(h.Kr_HygienFlow(1, 1)); S(h.Kr_HygienFlow(1, 2));
    I(k.Kr_FlowSort(2)); I(k.Kr_FlowSort(1)); I(k.Kr_HFlowNSort);
    I(h.Kr_CoolRegen(1)); S(h.Kr_Fantal(1)); I(h.Kr_FreqContr(1));
    S(k.Kr_Wallalfa); S(k.Kr_Flooralfa); S(k.Kr_Roofalfa); S(k.Kr_Basealfa);
    I(h.Bl_AC(1));
    S(b.Kr_Leaking); S(b.Kr_Leakfakt);
    S(k.Kr_Walldeep); S(k.Kr_Wallsunheat); S(k.Kr_Roofdeep); S(k.Kr_Roofsunheat);
    S(k.Bl_CoolLimit);
    S(h.Bl_ForcedNightCool(1)); S(h.Kr_ForcedNightCool_ON(1)); S(h.Kr_ForcedNightCool_OFF(1));
    for (int i = 0; i <= 5; ++i) I(p.settings.Partdesk(i));
    S(h.Kr_CoolFactor(1)); S(h.Kr_FreeCoolTemp(1)); S(b.Kr_VOLYM); I(k.Bl_VolChange);
    S(9998.0f);
    I(lv.Ll_diff_area_m2);
    S(lv.Ll_Max_rumstyper);
    // The count is stored as a Single but runs the loops as a whole number. fill sets 3, so the
    // room table has three rows.
    const int n = static_cast<int>(lv.Ll_Max_rumstyper);
    // Four values of day type 1 in the order (1,1), (2,1), (1,2), (2,2): the first of the two
    // inner indexes runs fastest, unlike pair2, where the last one does.
    auto four = [&](const Array5<float>& a, int j, int r) {
        S(a(1, j, 1, 1, r)); S(a(1, j, 2, 1, r)); S(a(1, j, 1, 2, r)); S(a(1, j, 2, 2, r));
    };
    for (int r = 1; r <= n; ++r) {
        S(lv.Lv_diff_area(r));
        T(lv.Ps_Typename(r));
        for (int j = 1; j <= 3; ++j) {
            I(lv.LI_Different_in_Year(1, j, r));
            four(lv.Lv_Load, j, r);
            four(lv.Lv_SamEne, j, r);
            four(lv.Lv_SamEff, j, r);
        }
    }
    S(9999.0f);

    // Second section.
    S(b.Lv_InternalShade); I(h.Pv_BrytPunkt(1)); I(k.Kr_NUTEK);
    for (int i = 0; i <= 9; ++i) T(m.bs.Bs_beskriv(i));
    I(h.Kr_NightFan(1)); I(h.Bl_FreeCool(1));
    I(m.kv.SVEBY16); T(m.kv.Ps_Sveby16SiteName); I(k.DistSTAR_Aktiv); I(m.kv.SVEBY16_Generation);
    T(QStringLiteral("37405"));
    for (int i = 0; i < 3; ++i) T(QStringLiteral("Stockholm"));
    // The site number 37405 is cut to 6 in this Integer; the full number travels in the text
    // before it. The three fields after it are the reserved 0 and the two reserved 10.0.
    I(6); I(0); S(10.0f); S(10.0f);
    // The Double has no helper of its own, so it is counted by hand to keep the numbers in the
    // messages right.
    ++field;
    EXPECT_EQ(f.readDouble(), m.bs.ChangeStamp);
    I(h.Kr_NightOnlyLowFlow(1)); S(h.Kr_CoolingDimTemp(1)); I(k.Kr_ShadeSame);
    for (int i = 0; i <= 4; ++i) {
        S(b.Kr_ShadeOnTemp(i, 0)); S(b.Kr_ShadeOnTemp(i, 1));
        S(b.Kr_ShadeFaktorDir(i, 0)); S(b.Kr_ShadeFaktorDir(i, 1));
        S(b.Kr_ShadeFaktorDiff(i, 0)); S(b.Kr_ShadeFaktorDiff(i, 1));
    }
    I(k.Kr_Ene_Eff); I(k.Kr_A_Sam); I(k.Kr_Antal_ExtraEl);
    for (int i = 0; i < k.Kr_Antal_ExtraEl; ++i) {
        const auto& e = k.Kr_ExtraEl(i);
        T(e.Beskriv); S(e.Antal); S(e.Drifttid); I(e.typ); S(e.Data_1); S(e.Data_2); S(e.Data_3); S(e.Effekt);
    }
    S(9932.0f);
    S(h.Lv_BörTemp(1, 1)); S(h.Lv_BörTemp(1, 2));
    I(h.Bl_DetaljFan(1).Set); I(h.Bl_DetaljFan(1).nr);
    I(h.Bl_ACnight(1));
    skip(hotWater);
    const auto& e = m.designPower;
    I(e.Bl_DimDiffDay); I(e.Kr_DimOutTempChoice); pair2(e.Kr_DimOwnOutTemp); pair2(e.Kr_DimOwnGain);
    I(e.Kr_DimOutTempChoice); pair2(e.Kr_DimBuildingPower); I(e.Kr_DimGainMask); pair2(e.Kr_DimBuildingHeat);
    I(e.Bl_DimLocked); S(e.Kr_DimInTemp); I(e.Bl_DimInTempAuto); I(e.Bl_DimWholeBuilding); I(e.FileTemptyp);
    I(e.Bl_DimStatic); S(e.Kr_DimUA); I(e.Bl_DimUAAuto); I(e.Kr_DimVentTempChoice); pair2(e.Kr_DimOwnVentTemp);
    I(e.Kr_DimVentTempChoice); pair2(e.Kr_DimVentPower); I(e.FileEUTEffChoise); pair2(e.Kr_DimRecoveryPower);
    // There are 3 room types times 4 times 2 = 24 slots, each written as 99 and 0 because the
    // schedules were removed at the start. With a schedule in a slot more data would follow, and
    // the mark after the loop would not be found.
    for (int slot = 0; slot < n * 4 * 2; ++slot) {
        I(99);
        I(0);
    }
    mark();

    // Third section.
    for (int i = 0; i <= 12; ++i) {
        T(h.Kr_FlowExcData(1, i));
        I(h.Kr_FlowExcSort(1, i));
    }
    for (int K = 1; K <= 5; ++K) {
        S(h.Lv_extrem(1, 0, K));
        S(h.Lv_extrem(1, 1, K));
    }
    // Not in index order, and elements 1 and 2 have already been stored in the first section.
    for (int i : {2, 1, 3, 4, 0, 5}) I(k.Kr_FlowSort(i));
    mark();

    // Fourth section.
    I(h.Kr_MaximeraCoolingPower(1)); S(h.Kr_MaxCoolingPower(1));
    for (int K = 0; K <= 3; ++K) {
        S(b.Kr_PortArea(K)); S(b.Kr_PortUVal(K)); I(b.Kr_PortFlag(K));
    }
    const auto& ek = m.KalkylInst;
    for (int i = 0; i <= 2; ++i) S(ek.EnergyCost(i));
    for (int i = 0; i <= 3; ++i) S(ek.Energiprisökning(i));
    S(ek.kostnadt); S(ek.InvestCost); S(ek.Kalkylränta); S(ek.Kalkylperiod);
    I(ek.prisfix); I(ek.Ökningsfix); I(ek.rentfix); I(ek.periodfix);
    // The comment's line break travels as a break tag.
    T(QStringLiteral("Rad ett</br>Rad två"));
    const auto& r = m.RefKalkyl;
    S(r.värmemängd); S(r.elmängd); S(r.kylmängd); I(r.Cool);
    for (int i = 0; i <= 2; ++i) S(r.pris(i));
    for (int i = 0; i <= 3; ++i) S(r.ökning(i));
    for (int i = 0; i <= 3; ++i) S(r.Kost(i));
    S(r.Period); S(r.Ränta); I(r.prisfix); I(r.Ökningsfix); I(r.rentfix); I(r.periodfix);
    T(m.bs.Ps_RefText);
    const auto& w = m.Fönsteröppningar;
    I(w.typ); S(w.TempHigh); S(w.TempLow);
    S(w.Öppningsgr(0, 0)); S(w.Öppningsgr(1, 0)); S(w.Öppningsgr(0, 1)); S(w.Öppningsgr(1, 1));
    const auto& a = m.AktivNattKyla;
    S(a.IndoorTempMin); I(a.IndoorTempMinSet); S(a.IndoorTempStart); I(a.IndoorTempStartSet); I(a.Lowtempaction);
    S(a.MaxInAirTemp); I(a.MaxInAirTempSet); S(a.MaxTempUte); S(a.MinInAirTemp); I(a.MinInAirTempSet);
    S(a.MinTempUte); S(a.UseCoolingset);
    mark();

    // Fifth section and the class-section block.
    for (int i = 4; i <= 8; ++i) S(b.Kr_Roof(i));
    S(b.Kr_Leaking2);
    T(m.bs.Bs_beskriv(10));
    for (int i = 0; i <= 10; ++i) I(m.bs.Bl_beskriv(i));
    I(0);
    for (int rr = 1; rr <= n; ++rr) {
        // Row 0 comes before row -1 for each room type. They are not in the room table of the
        // first section, so both places have to be kept in step when the number of room types
        // changes.
        four(lv.Lv_Load, 0, rr);
        four(lv.Lv_Load, -1, rr);
    }
    mark();
    L(1); L(2); L(3);
    L(k.BL_ArchFileUsed); L(k.BL_GraphmenuStarted);
    mark();
    mark();  // no geometry section in this program's test context: the marks stand together
    I(p.settings.StaplesPropNrOfCol);
    for (int z = 1; z <= 12; ++z) {
        T(m.keptResults(z).name);
        T(m.keptResults(z).fileName);
        for (int i = 1; i <= 12; ++i) S(m.keptResults(z).values(i));
    }
    mark();
    skip(attached);
    mark();
    // No heat-production section here either; then the two marks in a row.
    mark();
    mark();
    skip(uValues);
    mark();
    I(k.Kr_UseAdvancedSystem); S(h.Kr_SFP_ZeroFlow(1)); S(h.Kr_SFP_Exponent(1)); I(h.Kr_SFP_ExponentType(1));
    S(h.Kr_Sfp_HygDay(1)); S(h.Kr_SFP_HygNight(1)); S(h.Kr_InAirProtected(1)); S(h.Kr_HeatingPart_In(1));
    S(h.Kr_HeatingPart_Exhaust(1));
    mark();
    // The date is stored as text with a point although this program's decimal sign is a comma. The
    // text does not follow the setting, so programs with different signs read the same date.
    T(m.bs.Ps_ChangeUser); I(m.bs.Pl_ChangeUserNr); T(QStringLiteral("42495.5")); I(m.bs.Pl_ChangeUserCode);
    I(m.bs.Pl_ChangeUserVer);
    // The reading stops here, with the body not yet at its end. What comes later is covered by the
    // round trip and by the tests that cut the file at a block's name.
    mark();
}

// The file is written with a comma as decimal sign and read by a program that uses a point, and
// its leakage pair is one the reader questions. The two checks share one read and do not depend on
// each other.
TEST_F(ProjectFileTest, ReaderTakesTheFileDecimalSignAndAsksAboutSuspectLeakage)
{
    const QString target = path(QStringLiteral("Hus.kr7"));
    QDir().mkpath(path(QStringLiteral("w")));
    {
        Program w(path(QStringLiteral("w")));
        fill(w);
        w.model.building.Kr_Leaking = 3.0f;
        w.model.building.Kr_Leaking2 = 2.0f;
        w.model.file.Ps_AktuelProjectFile = target;
        auto c = w.context();
        ASSERT_TRUE(SaveProject(c));
    }
    Program p(path(QStringLiteral("w")));
    p.settings.SDECIMAL = QStringLiteral(".");
    p.model.file.Ps_AktuelProjectFile = target;
    // The answer has to be waiting before the load, because the question comes up in the middle of
    // the read.
    p.prompt.answer(Answer::No);
    auto ctx = p.context();
    LoadProject(ctx, 1);
    ASSERT_EQ(p.model.file.Pl_FileError, 0);
    EXPECT_EQ(p.model.file.Ps_FileDecimalSign, QStringLiteral(","));
    // Stored as "5,5"; the reader replaces the file's sign, known from the header, with the
    // program's own.
    EXPECT_EQ(p.model.hvac.Kr_FlowExcData(1, 4), QStringLiteral("5.5"));
    const auto& shown = p.prompt.shown();
    // Looked up by its text because other messages may have been shown before or after it.
    const auto question = std::find_if(shown.begin(), shown.end(), [](const auto& m) {
        return m.text == QStringLiteral("T388\r\nT8906");
    });
    ASSERT_NE(question, shown.end());
    EXPECT_EQ(question->title, QStringLiteral("T8907"));
    // After No the second value is no longer the stored 2.0 but equals the first, 3.0.
    EXPECT_EQ(p.model.building.Kr_Leaking2, 3.0f);
}

// The area comes back as the result and is also put into the model. If nothing can be read the
// model's present area is returned instead, so the caller gets a usable number and has to look at
// the messages to know the difference.
TEST_F(ProjectFileTest, ReadBatchInputGivesTheStoredAreaOrKeepsTheCurrentOne)
{
    const QString target = path(QStringLiteral("Hus.kr7"));
    savedProject(path(QStringLiteral("w")), target);
    Program p(path(QStringLiteral("w")));
    p.model.building.Kr_Totalyta = 10.0f;
    auto ctx = p.context();
    EXPECT_EQ(ReadBatchInput(ctx, target), 1250.0f);
    EXPECT_EQ(p.model.building.Kr_Totalyta, 1250.0f);
    // Set back to a value the file does not hold, so the 10 returned below can only be the current
    // area.
    p.model.building.Kr_Totalyta = 10.0f;
    EXPECT_EQ(ReadBatchInput(ctx, QString()), 10.0f);
    EXPECT_TRUE(p.prompt.showed(QStringLiteral("T152")));
    // "No File: " and the path, with an OK button alone.
    ASSERT_FALSE(p.prompt.shown().empty());
    EXPECT_EQ(p.prompt.shown().back().icon, Icon::None);
    EXPECT_EQ(p.prompt.shown().back().buttons, Buttons::Ok);
    // Long enough for the version and the beginning of the header, but cut long before the area.
    writeBytes(path(QStringLiteral("short.kr7")), readAll(target).left(40));
    EXPECT_EQ(ReadBatchInput(ctx, path(QStringLiteral("short.kr7"))), 10.0f);
}

TEST_F(ProjectFileTest, AnEmptySolarLoadTableIsReadAsTheBuiltInOneAndSaidOnce)
{
    // A file saved before the table was kept holds zeros in its place.
    const QString empty = path(QStringLiteral("empty.kr7"));
    const QString own = path(QStringLiteral("own.kr7"));
    QDir().mkpath(path(QStringLiteral("w")));
    {
        Program w(path(QStringLiteral("w")));
        fill(w);
        auto c = w.context();
        w.model.file.Ps_AktuelProjectFile = own;
        ASSERT_TRUE(SaveProject(c));
        // The second file differs from the first in this table only, so the table alone decides
        // whether the message appears.
        w.model.kr.Pv_SolLastFlyttningFacLat.fill(0);
        w.model.file.Ps_AktuelProjectFile = empty;
        ASSERT_TRUE(SaveProject(c));
    }
    ProjectModel builtIn;
    FillSolLastData(builtIn.kr.Pv_SolLastFlyttningFacLat);
    const QString said = QStringLiteral("T9147");

    struct Case {
        const char* name;
        QString file;
        bool unattended;
        bool expectBuiltIn;
        int expectSaid;
    };
    const Case cases[] = {
        {"empty table", empty, false, true, 1},
        {"empty table, unattended", empty, true, true, 0},
        {"own table", own, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p(path(QStringLiteral("w")));
        p.model.file.Pl_Unattended = c.unattended ? -1 : 0;
        p.model.file.Ps_AktuelProjectFile = c.file;
        auto ctx = p.context();
        ASSERT_EQ(LoadProject(ctx, 1), 1);
        ASSERT_EQ(p.model.file.Pl_FileError, 0) << p.prompt.messages().join(QStringLiteral(" | ")).toStdString();
        const auto& table = p.model.kr.Pv_SolLastFlyttningFacLat;
        if (c.expectBuiltIn) {
            EXPECT_EQ(table, builtIn.kr.Pv_SolLastFlyttningFacLat);
        } else {
            EXPECT_FALSE(SolLastTableIsEmpty(table));
            EXPECT_NE(table, builtIn.kr.Pv_SolLastFlyttningFacLat);
        }
        // The built-in table is taken in either way; only the message depends on the run being
        // attended. The messages are filtered because others may be shown during the read, and the
        // count would reveal a message shown twice.
        EXPECT_EQ(p.prompt.messages().filter(said).size(), c.expectSaid) << p.prompt.messages().join(QStringLiteral(" | ")).toStdString();
    }
}

// One Program goes through several opens in a row, so the later ones also show that an earlier
// failure leaves nothing behind that blocks them.
TEST_F(ProjectFileTest, AnUnattendedOpenShowsOnlyTheNotAProjectMessage)
{
    const QString good = path(QStringLiteral("good.kr7"));
    const QByteArray bytes = savedProject(path(QStringLiteral("w")), good);
    Program p(path(QStringLiteral("w")));
    p.model.file.Pl_Unattended = -1;
    QStringList shown;
    auto ctx = p.context();
    ctx.services.information = [&](const QString& text) { shown << text; };
    writeBytes(path(QStringLiteral("bad.kr7")), bytes.left(600));
    OpenProjectFile(ctx, path(QStringLiteral("bad.kr7")), 1);
    EXPECT_EQ(p.model.file.Pl_FileError, -1);
    EXPECT_TRUE(p.prompt.messages().isEmpty());
    writeBytes(path(QStringLiteral("other.kr7")), singleBytes(300001.0f));
    OpenProjectFile(ctx, path(QStringLiteral("other.kr7")), 1);
    // The file cut short before this one showed nothing, so the one message belongs to the file
    // whose version is out of range. That one is shown even in an unattended run.
    EXPECT_EQ(p.prompt.messages().size(), 1);
    // The hook may be called with an empty text, which closes the information window, so calls are
    // allowed as long as they carry no words.
    EXPECT_TRUE(shown.isEmpty() || shown.join(QString()).isEmpty());
    // A name not ending in "kr7" is a template file; without a template reader it is refused plainly.
    p.model.file.Pl_Unattended = 0;
    // These are the bytes of a good project under another ending. The open goes by the name and
    // not by the contents, and as LoadTemplateFile is not set it ends in a message.
    writeBytes(path(QStringLiteral("hus.kr7_graph")), bytes);
    OpenProjectOrTemplate(ctx, path(QStringLiteral("hus.kr7_graph")), -1, 1);
    EXPECT_EQ(p.model.file.Pl_FileError, -1);
    EXPECT_TRUE(p.prompt.showed(QStringLiteral("T8480 ") + QDir::toNativeSeparators(path(QStringLiteral("hus.kr7_graph")))));
    // Any letter case of the extension opens as a project.
    writeBytes(path(QStringLiteral("HUS.Kr7")), bytes);
    OpenProjectOrTemplate(ctx, path(QStringLiteral("HUS.Kr7")), -1, 1);
    EXPECT_EQ(p.model.file.Pl_FileError, 0);
    EXPECT_EQ(p.model.file.Ps_AktuelProjectFile, path(QStringLiteral("HUS.Kr7")));
    // The title is the file's name with its ending and letter case as they were given, without the
    // folder.
    EXPECT_EQ(p.model.file.Ps_ProjectTitle, QStringLiteral("HUS.Kr7"));
}

TEST_F(ProjectFileTest, AnOpenedProjectIsCalculatedWithItsOwnClimate)
{
    // The file holds the same climate number and standard-climate place as the project open before;
    // what the climate object holds need not be that project's climate (a place the reader could not
    // find left the previous one), so the open asks the reader for the opened project's climate.
    const QString file = path(QStringLiteral("place.kr7"));
    savedProject(path(QStringLiteral("w")), file);
    // Site, place and generation are set to what the file holds. An open that compared old and new
    // and read the climate only on a difference would leave the list empty and fail the test.
    Program p(path(QStringLiteral("w")));
    p.model.kv.SVEBY16 = 4;
    p.model.kv.Ps_Sveby16SiteName = QStringLiteral("Luleå");
    p.model.kv.SVEBY16_Generation = 1;
    QList<std::int32_t> asked;
    QStringList places;
    auto ctx = p.context();
    // Notes the place that the model holds at the moment of the call as well as the number, since
    // a reader of climate data would look at both.
    ctx.services.ReadClimateFile = [&](std::int32_t& n) {
        asked << n;
        places << p.model.kv.Ps_Sveby16SiteName;
    };
    OpenProjectFile(ctx, file, 0);
    ASSERT_EQ(p.model.file.Pl_FileError, 0);
    // One entry, so the climate is asked for exactly once, with the site of the opened project.
    EXPECT_EQ(asked, QList<std::int32_t>{37405});
    EXPECT_EQ(places, QStringList{QStringLiteral("Luleå")});
}

TEST_F(ProjectFileTest, ASaveKeepsTheProjectsClimateWhenAnotherOneIsLoaded)
{
    // The project's climate could not be read, so the climate object still holds the one before:
    // the file keeps the project's own choice.
    QDir().mkpath(path(QStringLiteral("a")));
    Program a(path(QStringLiteral("a")));
    fill(a);
    a.model.kv.Kr_ClimateSite = 57403;
    a.model.kv.Ps_ClimateText(1) = QStringLiteral("Jokkmokk");
    // The test means something only while the two sites differ, 57403 in the model and 37405 in
    // the climate object.
    ASSERT_EQ(a.climate.SiteNr, 37405);
    auto ca = a.context();
    const QString file = path(QStringLiteral("own.kr7"));
    ASSERT_TRUE(WriteProjectFile(ca, file));

    QDir().mkpath(path(QStringLiteral("b")));
    Program b(path(QStringLiteral("b")));
    auto cb = b.context();
    OpenProjectFile(cb, file, 0);
    ASSERT_EQ(b.model.file.Pl_FileError, 0);
    EXPECT_EQ(b.model.kv.Kr_ClimateSite, 57403);
    EXPECT_EQ(b.model.kv.Ps_ClimateText(1), QStringLiteral("Jokkmokk"));
}

TEST_F(ProjectFileTest, TheClimateSiteIsStoredAsItsTextAndCappedAtSixBehindIt)
{
    // The site number as its decimal text, the name three times, then the number capped at 6, the
    // reserved 0 and the two reserved 10.0; a negative number stands as itself in both places.
    struct Case {
        std::int32_t site;
        const char* text;
        std::int16_t capped;
    };
    // 12 becomes 6 while 6 stays 6, so after a read only the text can tell these two apart. -3 is
    // below the cap and stands unchanged in the Integer.
    for (const Case& c : {Case{12, "12", 6}, Case{-3, "-3", -3}, Case{6, "6", 6}, Case{37405, "37405", 6}}) {
        SCOPED_TRACE(c.site);
        QDir().mkpath(path(QStringLiteral("w")));
        Program p(path(QStringLiteral("w")));
        p.model.lv.Ll_Max_rumstyper = 0.0f;
        p.model.kv.Kr_ClimateSite = c.site;
        // The climate object is set to the project's site, so the save takes its name, "Orten",
        // for the three texts.
        p.climate.SiteNr = c.site;
        p.climate.Name = QStringLiteral("Orten");
        auto ctx = p.context();
        QBuffer body;
        body.open(QIODevice::WriteOnly);
        BinaryFile f(&body);
        WriteProjectBody(f, ctx, QStringLiteral("C"), {});

        // Built with the same BinaryFile calls as the body uses, so how a string is framed does
        // not matter here; the test is about which fields come and in what order.
        QBuffer expected;
        expected.open(QIODevice::WriteOnly);
        BinaryFile e(&expected);
        e.writeString(QString::fromLatin1(c.text));
        for (int i = 0; i < 3; ++i)
            e.writeString(QStringLiteral("Orten"));
        e.writeInteger(c.capped);
        e.writeInteger(0);
        e.writeSingle(10.0f);
        e.writeSingle(10.0f);
        e.close();
        EXPECT_GE(body.data().indexOf(expected.data()), 0);

        // Read back, the text gives the site number where the capped Integer is above 5.
        const QString file = path(QStringLiteral("site.kr7"));
        // The cases share one file name, so the file of the case before is removed and the read
        // below can only meet what this case has written.
        QFile::remove(file);
        ASSERT_TRUE(WriteProjectFile(ctx, file));
        QDir().mkpath(path(QStringLiteral("r")));
        Program r(path(QStringLiteral("r")));
        auto cr = r.context();
        OpenProjectFile(cr, file, 0);
        ASSERT_EQ(r.model.file.Pl_FileError, 0);
        EXPECT_EQ(r.model.kv.Kr_ClimateSite, c.site);
        EXPECT_EQ(r.model.kv.Ps_ClimateText(0), QString::fromLatin1(c.text));
    }
}

}  // namespace
}  // namespace kr7
