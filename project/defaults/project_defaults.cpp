#include "project/defaults/project_defaults.h"
#include "project/file/id_texts.h"
#include "core/files/system_helpers.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/numbers/num_value.h"
#include "core/numbers/units.h"
#include "core/settings/registry.h"
#include "model/climate/climate_class.h"
#include "model/project/sol_last_data.h"
#include "model/schedules/shema_grupp.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace kr7::defaults {

namespace {

// The name of a result column not yet named: "Simulering " and its number, in the language chosen.
constexpr int KeptResultNameText = 8881;

// The values in which the type buildings differ from the general defaults.
struct TypeValues {
    float window0[4];          // Kr_Window(k, 0)
    float minTemp, maxTemp, borTemp;
    std::int16_t differentInYear;  // LI_Different_in_Year(U, 1 and 2, I)
    float load[3][2][2];       // Lv_Load(U, j 1..3, p 1..2, s 1..2, I)
    std::int16_t userFlowSel, systemval;
    float supplyMax, supplyDim, hygien1, hygien2;
    std::int16_t nightFan, ac, acNight;
    float fanCurve[3];
    // Hot water
    std::int16_t dimMode, qvvType;
    float normflper, normfl, sannofl, utnytj, eff0, ene0;
    // Window airing
    float airingHigh, airingLow, opening;
};

// load[j][p][s] listed as (p, s) = (1,1), (1,2), (2,1), (2,2) per load kind.
constexpr TypeValues kTypes[4] = {
    // General
    {{40.3f, 5.04f, 5.04f, 40.3f}, 20, 22, 20, 0,
     {{{3, 3}, {3, 3}}, {{2, 2}, {2, 2}}, {{2, 2}, {2, 2}}},
     -1, 2, 4, 5, 0.3f, 0.3f, -1, -1, 1, {0, 0, 0},
     0, 1, 0, 0, 0, 0, 129, 5, 23, 22, 0},
    // Office
    {{40.3f, 5.04f, 5.04f, 40.3f}, 21, 25, 23, 0,
     {{{5, 5}, {1, 1}}, {{4, 4}, {0, 0}}, {{3, 3}, {1, 1}}},
     -1, 3, 4, 5, 0.5f, 0.25f, -1, -1, 1, {4, 25, 0},
     0, 1, 0, 0, 0, 0, 129, 5, 23, 22, 0},
    // Dwelling
    {{20, 10, 10, 20}, 21, 99, 20, 0,
     {{{1, 1}, {2, 2}}, {{1, 1}, {4, 4}}, {{1, 1}, {2, 2}}},
     -1, 4, 4, 5, 0.5f, 0.5f, -1, -1, 1, {4, 25, 0},
     1, 0, 0.2f, 1.6f, 0.349f, 457, 109.35f, 30, 28, 23, 0.7f},
    // School
    {{40.3f, 5.04f, 5.04f, 40.3f}, 20, 999, 21, -1,
     {{{2, 4}, {0, 1}}, {{3, 5}, {0, 1}}, {{2, 2}, {1, 1}}},
     1, 1, 2.5f, 2.5f, 0.5f, 0.5f, 0, 0, 0, {4, 25, 0},
     0, 1, 0, 0, 0, 0, 129, 5, 23, 22, 0},
};

int roomTypes(const ProjectModel& m)
{
    return CInt(m.lv.Ll_Max_rumstyper);
}

// The routine of one stage failed: the message of a failed new project.
void failed(DefaultsContext& ctx)
{
    ctx.prompt.message(ctx.texts.Strings(1472), Buttons::Ok);
}

void stageOne(DefaultsContext& ctx, int type, const TypeValues& tv)
{
    ProjectModel& m = ctx.model;
    auto& b = m.building;
    auto& h = m.hvac;
    std::int16_t& U = ctx.USERDAY_I;

    // Project and program state.
    m.file.Pl_NewResultPending = 1;
    m.file.Pv_StapleIndex = -1;
    m.kr.LvL_CoolCabinet = 0;
    m.file.Pv_ProjectVersion = 201605;
    m.kv.Kv_VstreckTyp = 2;
    for (int i = 0; i <= 1; ++i)
        for (int k = 1; k <= 5; ++k)
            h.Lv_extrem(U, i, k) = 0.0f;
    for (int k = 0; k <= 2; ++k)
        m.kr.Kr_SFP_Curve(k) = tv.fanCurve[k];
    // The building category of the building window: a type building is of its own category (office,
    // dwelling, school), which an open of its file finds again.
    m.kr.Kr_Byggnad_Typ(0) = static_cast<Integer>(type);
    m.kr.Kr_FlowAverageFactor(0) = 1.0f;
    m.kr.Kr_FlowAverageFactor(1) = 1.0f;
    m.bs.PendingChange = false;
    m.file.Pl_ScheduleChanged = 0;
    m.bs.ChangeStamp = 999999999999.0;
    m.bs.SavedStamp = 999999999999.0;
    for (int k = 1; k <= 2; ++k) {
        h.Lv_MinTillatenTemp(U, k) = 22.0f;
        h.Lv_MaxTillatenTemp(U, k) = 22.0f;
    }
    m.kr.Kr_NUTEK = 1;

    SetDefaultIdTexts(m, ctx.texts);
    for (int k = 0; k <= 4; ++k)
        m.kr.Pl_stdkomp(k) = -1;
    if (ctx.services.setCurveMemory)
        ctx.services.setCurveMemory(0, 0, 0);
    m.kr.Kr_Wallalfa = 6.2f;
    m.kr.Kr_Flooralfa = 7.1f;
    m.kr.Kr_Roofalfa = 6.5f;
    m.kr.Kr_Basealfa = 6.4f;
    const float prices[6] = {0.00036f, 0.000192f, 0.000174f, 0.000144f, 0.000108f, 0.000096f};
    for (int k = 0; k <= 5; ++k)
        m.kr.ElPriceTable(k) = prices[k];

    // Envelope.
    const float walls[4] = {195, 108, 108, 195};
    for (int f = 0; f <= 3; ++f) {
        b.Kr_Wall(f, 0) = walls[f];
        b.Kr_Wall(f, 1) = 0.02f;
        b.Kr_Wall(f, 2) = 0.2f;
        b.Kr_Wall(f, 3) = 0.04f;
        b.Kr_Window(f, 0) = tv.window0[f];
        b.Kr_Window(f, 1) = 0.67f;
        b.Kr_Window(f, 2) = 2.0f;
        b.Kr_Window(f, 3) = 100.0f;
        b.Bl_Avskuggning(f) = 0;
    }
    b.Bl_Wall(0) = 2, b.Bl_Wall(1) = 1, b.Bl_Wall(2) = 1;
    b.Bl_Window(0) = 2, b.Bl_Window(1) = 1, b.Bl_Window(2) = 1, b.Bl_Window(3) = 1;
    const float roof[9] = {237, 0.02f, 0.15f, 0, 100, 0.67f, 2, 1, 0};
    for (int k = 0; k <= 8; ++k)
        b.Kr_Roof(k) = roof[k];
    const float base[5] = {237, 0.05f, 0.05f, 8, 0};
    const float floor[5] = {200, 0.05f, 0, 3, 0};
    for (int k = 0; k <= 4; ++k) {
        b.Kr_Base(k) = base[k];
        b.Kr_Floor(k) = floor[k];
    }
    m.kr.Kr_Walldeep = 0.2f, m.kr.Kr_Roofdeep = 0.2f;
    m.kr.Kr_Wallsunheat = 0.0f, m.kr.Kr_Roofsunheat = 0.0f;
    b.Kr_Leaking = 0.2f, b.Kr_Leaking2 = 0.2f, b.Kr_Leakfakt = 0.0f;
    m.kr.Kv_MarkReflektion = 0.0f;
    b.Lv_MaxStoreEffekt = 500000.0f;
    for (int k = 0; k <= 5; ++k) {
        b.Kr_PortArea(k) = 0.0f;
        b.Kr_PortUVal(k) = 1.0f;
    }
    b.Kr_PortFlag(0) = 0, b.Kr_PortFlag(1) = 1;

    // Indoor temperatures of the current day type.
    m.kr.Lv_FlyttTemp = 17.0f;
    for (int k = 1; k <= 2; ++k) {
        h.Lv_MinTillatenTemp(U, k) = tv.minTemp;
        h.Lv_MaxTillatenTemp(U, k) = tv.maxTemp;
    }
    h.Kr_CoolPowerLimit(U) = 100.0f;
    m.kr.Bl_CoolLimit = 0.0f;

    // Room types: both day types for the general defaults, the current one for a type building.
    m.lv.Ll_diff_area_m2 = 0;
    m.lv.Ll_Max_rumstyper = 1.0f;
    const std::int16_t first = type == General ? 1 : U;
    const std::int16_t last = type == General ? 2 : U;
    for (std::int16_t d = first; d <= last; ++d) {
        U = d;
        for (int I = 1; I <= 100; ++I) {
            for (int j = 1; j <= 3; ++j)
                m.lv.LI_Different_in_Year(U, j, I) = j <= 2 ? tv.differentInYear : 0;
            for (int p = 1; p <= 2; ++p)
                for (int s = 1; s <= 2; ++s) {
                    m.lv.Lv_Load(U, -1, p, s, I) = 0.0f;
                    m.lv.Lv_Load(U, 0, p, s, I) = 0.0f;
                    for (int j = 1; j <= 3; ++j) {
                        m.lv.Lv_Load(U, j, p, s, I) = tv.load[j - 1][p - 1][s - 1];
                        m.lv.Lv_SamEne(U, j, p, s, I) = 1.0f;
                        m.lv.Lv_SamEff(U, j, p, s, I) = 1.0f;
                    }
                }
        }
    }
    if (type == General)
        U = 1;

    b.Lv_InternalShade = 0.0f;
    m.lv.Lv_diff_area(1) = 100.0f;
    for (int k = 2; k <= 5; ++k)
        m.lv.Lv_diff_area(k) = 0.0f;
    for (int k = 1; k <= 5; ++k)
        m.lv.Ps_Typename(k) = ctx.texts.Strings(1168 + k);
    m.kr.SOLBELASTNING = -1;
    h.Kr_Fantal(U) = 2.5f;
    b.Kr_Totalyta = 600.0f;
    b.Kr_VOLYM = 1620.0f;
    m.kr.Bl_VolChange = 0;
    m.envelope.omgivning = envelope::Omgivning();
    m.kr.Kr_TotalOmgivningsyta = 2000.0f;
    m.kr.Bl_BaseArea = 0;
    for (int k = 0; k <= 4; ++k)
        m.kr.Pl_stdkomp(k) = -1;

    // Ventilation and air handling of the current day type.
    h.Bl_UserFlowSel(U) = tv.userFlowSel;
    h.Kr_Systemval(U) = tv.systemval;
    h.Kr_Verkningsgrad(U) = 80.0f;
    h.Kr_SupplyAirTemp_low(U) = 16.0f;
    h.Kr_SupplyAirTemp_high(U) = 18.0f;
    h.Kr_MinFlow(U, 0) = 100.0f;
    h.Kr_MinFlow(U, 1) = 2.0f;
    h.Kr_SupplyAirFlow_Max(U) = tv.supplyMax;
    h.Bl_TwoFlow(U) = 0;
    h.Kr_SupplyAirFlow_Dim(U) = tv.supplyDim;
    h.Kr_DFlowBreak(U, 0) = 0.0f;
    h.Kr_DFlowBreak(U, 1) = 0.0f;
    h.Kr_Max_int_Belastning(U) = 1.0f;
    h.Kr_UteTempMax_inblås(U) = 20.0f;
    h.Kr_UteTempMin_inblås(U) = 16.0f;
    h.Kr_HygienFlow(U, 1) = tv.hygien1;
    h.Kr_HygienFlow(U, 2) = tv.hygien2;
    m.kr.Kr_FlowSort(4) = 9;
    m.kr.Pl_NoSimp = 0;
    m.kr.Pv_SimpVal = 1;
    if (ctx.services.setPartdesk)
        for (int k : {0, 2, 3, 4, 5})
            ctx.services.setPartdesk(k, -1);
    h.Kr_CoolRegen(U) = -1;
    h.Kr_Fantal(U) = 2.5f;
    h.Kr_FreqContr(U) = -1;
    h.Kr_NightFan(U) = tv.nightFan;
    h.Bl_AC(U) = tv.ac;
    h.Kr_CoolFactor(U) = 2.5f;
    h.Bl_ForcedNightCool(U) = 0.0f;
    h.Kr_ForcedNightCool_ON(U) = 100.0f;
    h.Kr_ForcedNightCool_OFF(U) = 17.0f;
    h.Bl_FreeCool(U) = 0;
    h.Kr_FreeCoolTemp(U) = 10.0f;
    h.Pv_BrytPunkt(U) = 1;

    // The climate of the language.
    const QString language = ctx.services.DefinedLanguage ? ctx.services.DefinedLanguage() : QString();
    m.kv.Kr_ClimateSite = language.toUpper() == QLatin1String("EESTI") ? 337418 : 37405;
}

void stageTwo(DefaultsContext& ctx, int type, const TypeValues& tv)
{
    ProjectModel& m = ctx.model;
    auto& b = m.building;
    auto& h = m.hvac;
    const std::int16_t U = ctx.USERDAY_I;

    if (ctx.services.ReadClimateFile)
        ctx.services.ReadClimateFile(m.kv.Kr_ClimateSite);

    h.Kr_NightOnlyLowFlow(U) = 0;
    for (int k = 1; k <= 2; ++k) {
        h.Lv_BörTemp(U, k) = tv.borTemp;
        h.Lv_BörTempSet(U, k) = h.Lv_BörTemp(U, k);
    }
    if (type == Office)
        h.Kr_CoolingDimTemp(U) = 23.0f;
    else if (type == Dwelling)
        h.Kr_CoolingDimTemp(U) = std::min(h.Lv_MaxTillatenTemp(U, 1), h.Lv_MaxTillatenTemp(U, 2));
    else
        h.Kr_CoolingDimTemp(U) = h.Lv_MaxTillatenTemp(U, 1);
    m.kr.Kr_ShadeSame = 1;
    for (int k = 0; k <= 4; ++k) {
        b.Kr_ShadeOnTemp(k, 0) = 10.0f, b.Kr_ShadeOnTemp(k, 1) = 15.0f;
        b.Kr_ShadeFaktorDir(k, 0) = 1.0f, b.Kr_ShadeFaktorDir(k, 1) = 0.0f;
        b.Kr_ShadeFaktorDiff(k, 0) = 1.0f, b.Kr_ShadeFaktorDiff(k, 1) = 1.0f;
    }
    m.kr.Kr_Ene_Eff = 1;
    m.kr.Kr_A_Sam = 0;
    m.kr.Kr_Antal_ExtraEl = 6;
    for (int k = 0; k <= 5; ++k)
        m.kr.Kr_ExtraEl(k) = ExtraElUser();
    h.Bl_DetaljFan(U) = DetaljFan();
    h.Bl_ACnight(U) = tv.acNight;

    // Schedules.
    for (int j = -1; j <= 3; ++j)
        for (int v = 1; v <= 2; ++v)
            for (int I = 0; I <= 100; ++I)
                ctx.GS.setExistShema(U, j, v, I, 0);
    if (type == General) {
        ctx.GS.L_Antal(1) = 0;
        ctx.GS.L_Antal(2) = 0;
    } else {
        ctx.GS.L_Antal(U) = 0;
    }

    // Hot water: a type building's use follows its own profile (per m² of floor, so it grows with the
    // building), not the detailed model's start values of a yearly volume.
    if (type != General)
        m.HotWater.Menu = 0;
    m.kr.Kr_HotWaterSamman = 1.0f;
    m.kr.Kr_HeatHotWaterDrifttid = 8760;
    QVV_Class& q = m.QVV;
    q.DimMode = tv.dimMode, q.DimType = 0, q.QVV_Type = tv.qvvType, q.sorv = 0;
    q.AreaC = 1, q.Area = 600.0f;
    q.Lägenhc = 1, q.Lägenh = 8.0f;
    q.Normflc = 1, q.Normfl = tv.normfl;
    q.NormflperC = 1, q.Normflper = tv.normflper;
    q.sannoflc = 1, q.sannofl = tv.sannofl;
    q.QtvvPowc = 1;
    q.Utnytjc = 1, q.Utnytj = tv.utnytj;
    q.Tvvenergic = 1;
    q.YtaPerlagenh = 80.0f;
    q.TempKallvatten = 10.0f, q.TempVarmvatten = 55.0f;
    q.SecV3 = 0.0f;
    q.gm = 0.01f, q.Qm = 0.01f, q.Fi = 0.01f;
    q.a = 3.1f, q.racp = 4.18f;
    q.ford = 41.67f;
    for (int i = 0; i <= 2; ++i)
        q.setEff(i, tv.eff0);
    const double ene0 = tv.ene0;
    q.setEne(0, tv.ene0);
    q.setEne(1, static_cast<float>(ene0 * 5.0 / 12.0));
    q.setEne(2, static_cast<float>(ene0 * 7.0 / 12.0));

    // Design power, then the climate again by the number the climate object reports.
    // A new project keeps one design power for day and night at the dynamic design outdoor temperature;
    // the program's own indoor temperature and UA value are used.
    m.designPower = DesignPowerSettings();
    m.designPower.Bl_DimDiffDay = 0;
    m.designPower.Bl_DimStatic = 0;
    if (ctx.services.ReadClimateFile) {
        std::int32_t site = ctx.climate.SiteNr;
        ctx.services.ReadClimateFile(site);
    }

    // Zone list of combined runs: two time zones (five weekdays, two weekend days), one area zone.
    m.zones.Kr_ZonAntalTime = 2;
    m.zones.Kr_ZonAntalArea = 1.0f;
    for (int t = 1; t <= 7; ++t) {
        m.zones.Kr_BatchFiler(t, 0).Time = 0.0f;
        m.zones.Kr_BatchFiler(t, 0).TimeSort = 0;
    }
    m.zones.Kr_BatchFiler(1, 0).Time = 5.0f;
    m.zones.Kr_BatchFiler(2, 0).Time = 2.0f;
    for (int a = 1; a <= 10; ++a) {
        m.zones.Kr_BatchFiler(0, a).Area = 100.0f;
        m.zones.Kr_BatchFiler(0, a).AreaSort = 0;
    }
    h.Kr_MaximeraCoolingPower(U) = 0;
    h.Kr_MaxCoolingPower(U) = 0.0f;
    for (int k = 0; k <= 5; ++k) {
        b.Kr_PortArea(k) = 0.0f;
        b.Kr_PortUVal(k) = 1.0f;
    }
    b.Kr_PortFlag(0) = 0, b.Kr_PortFlag(1) = 1;
    m.KalkylInst = KalkylInstRecord();
    for (int k = 0; k <= 2; ++k)
        m.KalkylInst.EnergyCost(k) = 0.5f;
    m.bs.Ps_EkonomiKommentar = ctx.texts.Strings(723);
    m.RefKalkyl = RefKalkylRecord();
    for (int k = 0; k <= 2; ++k)
        m.RefKalkyl.pris(k) = 0.5f;
    m.bs.Ps_RefText = ctx.texts.Strings(723);
    m.AktivNattKyla = AktivNattKylaRecord();
    m.AktivNattKyla.MaxTempUte = 30.0f;
    m.pressureTest = PressureTestInputs();
    m.Fönsteröppningar = FönsteröppningarRecord();
    m.Fönsteröppningar.TempHigh = tv.airingHigh;
    m.Fönsteröppningar.TempLow = tv.airingLow;
    // The first two opening values in their filed order.
    m.Fönsteröppningar.Öppningsgr(0, 0) = tv.opening;
    m.Fönsteröppningar.Öppningsgr(1, 0) = tv.opening;

    m.envelope.newProject();
    m.heatProduction.Clear();
    m.kr.Kr_UseAdvancedSystem = 0;
    h.Kr_SFP_ZeroFlow(U) = 0.3f;
    if (h.Kr_FreqContr(U) != 0) {
        h.Kr_SFP_ExponentType(U) = 1;
        h.Kr_SFP_Exponent(U) = 2.0f;
    } else {
        h.Kr_SFP_ExponentType(U) = 2;
        h.Kr_SFP_Exponent(U) = 2.5f;
    }
    // The fan power at the hygiene flows is split from the unit's SFP: an exhaust-air or natural-draught
    // building has no supply fan, so the exhaust side takes it whole; the others share it half and half.
    const int system = h.Kr_Systemval(U);
    if (system == 4 || system == 5) {
        h.Kr_Sfp_HygDay(U) = 0.0f;
        h.Kr_SFP_HygNight(U) = h.Kr_Fantal(U);
    } else if (system >= 0 && system <= 3) {
        h.Kr_Sfp_HygDay(U) = h.Kr_Fantal(U) / 2.0f;
        h.Kr_SFP_HygNight(U) = h.Kr_Fantal(U) / 2.0f;
    }
    h.Kr_InAirProtected(U) = -99.0f;
    h.Kr_HeatingPart_In(U) = 0.5f;
    h.Kr_HeatingPart_Exhaust(U) = 0.5f;
    m.bs.Ps_ChangeUser = ctx.user.name;
    m.bs.Pl_ChangeUserNr = ctx.user.number;
    m.bs.Pv_ChangeUserDate = ctx.user.date;
    m.bs.Pl_ChangeUserCode = ctx.user.code;
    m.bs.Pl_ChangeUserVer = ctx.user.version;

    // Air-flow entries.
    for (int k = 0; k <= 12; ++k) {
        const QString sort = ctx.services.SortIndexExc ? ctx.services.SortIndexExc(k) : QString();
        h.Kr_FlowExcSort(U, k) = CInt(sort.trimmed().toDouble());
    }
    auto significant = [&ctx](double v) {
        return ctx.services.SignificantStr ? ctx.services.SignificantStr(v, 2) : SignificantStr(float(v), 2);
    };
    // Entry 0 is the reference of the per-cent unit and is read back as l/s m². An entry whose remembered
    // unit is another one holds its flow in that unit, as the air-handling window writes it, so that the
    // flows the file gives back at the next open are the ones set here.
    h.Kr_FlowExcData(U, 0) = significant(h.Kr_SupplyAirFlow_Max(U));
    const double reference = NumValueSimple(h.Kr_FlowExcData(U, 0));
    auto inUnit = [&](int k, float q) {
        const std::int16_t sort = h.Kr_FlowExcSort(U, k);
        if (sort == 0)
            return significant(q);
        const double value = AirFlowToUnitExact(q, sort, b.Kr_Totalyta, b.Kr_VOLYM, reference);
        return ctx.services.SignificantStr ? ctx.services.SignificantStr(value, 7) : SignificantStr(float(value), 7);
    };
    h.Kr_FlowExcData(U, 1) = inUnit(1, h.Kr_SupplyAirFlow_Max(U));
    h.Kr_FlowExcData(U, 2) = inUnit(2, h.Kr_MinFlow(U, 0));
    h.Kr_FlowExcData(U, 3) = inUnit(3, h.Kr_HygienFlow(U, 1));
    h.Kr_FlowExcData(U, 5) = inUnit(5, h.Kr_HygienFlow(U, 1));
    h.Kr_FlowExcData(U, 4) = inUnit(4, h.Kr_HygienFlow(U, 2));
    h.Kr_FlowExcData(U, 6) = inUnit(6, h.Kr_HygienFlow(U, 2));
    for (int k = 7; k <= 12; ++k)
        h.Kr_FlowExcData(U, k) = QStringLiteral("0");

    for (int c = 1; c <= 12; ++c)
        if (m.keptResults(c).name.isEmpty())
            m.keptResults(c).name = ctx.texts.Strings(KeptResultNameText).arg(c);

    m.kr.MonthDistrub_Control.fill(0);
    m.kr.MonthDistrub_Factors.fill(0.0f);
    m.kr.MonthDistrub_FactorsInd.fill(0.0f);
}

}  // namespace

QString DefaultIdText(int k, const Texts& texts)
{
    return IdFieldName(k, texts);
}

void SetDefaultIdTexts(ProjectModel& model, const Texts&)
{
    // A new project has no commission number, customer or date yet: its texts are empty until the user
    // gives them. Given the fields' own names, the printed header and the reports would show "Kunder"
    // as the customer and "Projekt" as the project's name.
    for (int k = 0; k <= 10; ++k) {
        if (model.bs.Bl_beskriv(k) != 0)
            continue;
        model.bs.Bs_beskriv(k).clear();
    }
}

void SetProjectDefaults(DefaultsContext& ctx, std::int16_t projectType)
{
    const int type = projectType >= Office && projectType <= School ? static_cast<int>(projectType) : static_cast<int>(General);
    const TypeValues& tv = kTypes[type];
    try {
        stageOne(ctx, type, tv);
    } catch (const RuntimeError&) {
        failed(ctx);
        return;
    }
    // The first failure of the second stage offers a climate file and runs the stage again.
    try {
        stageTwo(ctx, type, tv);
        return;
    } catch (const RuntimeError&) {
    }
    FileChoice choice;
    choice.title = ctx.texts.Strings(1471);
    choice.fileName = QStringLiteral("*.klm");
    choice.filter = ctx.texts.Strings(1469);
    const std::optional<QString> chosen = ctx.prompt.openFile(choice);
    QString title = chosen ? QFileInfo(*chosen).fileName() : QString();
    // A climate file is a "klm" file: a name typed without an extension takes it.
    if (!title.isEmpty() && QFileInfo(title).suffix().isEmpty())
        title += QStringLiteral(".klm");
    if (title.isEmpty()) {
        failed(ctx);
        return;
    }
    ctx.climate.Name = title;
    try {
        stageTwo(ctx, type, tv);
    } catch (const RuntimeError&) {
        failed(ctx);
    }
}

namespace {

template <typename A>
void copy1(A& a)
{
    a(2) = a(1);
}

template <typename A>
void copyRange2(A& a, int first, int last)
{
    for (int k = first; k <= last; ++k)
        a(2, k) = a(1, k);
}

template <typename A>
void copyRange3(A& a, int i0, int i1, int j0, int j1)
{
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j)
            a(2, i, j) = a(1, i, j);
}

template <typename A>
void copyRange5(A& a, int a0, int a1, int rooms)
{
    for (int i = a0; i <= a1; ++i)
        for (int p = 1; p <= 2; ++p)
            for (int s = 1; s <= 2; ++s)
                for (int r = 1; r <= rooms; ++r)
                    a(2, i, p, s, r) = a(1, i, p, s, r);
}

}  // namespace

int CopyDayTypeOneToTwo(ProjectModel& m, std::int16_t& USERDAY_I)
{
    USERDAY_I = 2;
    auto& h = m.hvac;
    auto& l = m.lv;
    copyRange2(h.Lv_MinTillatenTemp, 1, 2);
    copyRange2(h.Lv_MaxTillatenTemp, 1, 2);
    copy1(h.Bl_UserFlowSel);
    copy1(h.Kr_Systemval);
    copy1(h.Kr_Verkningsgrad);
    copy1(h.Kr_SupplyAirTemp_low);
    copy1(h.Kr_SupplyAirTemp_high);
    copyRange2(h.Kr_MinFlow, 0, 1);
    copy1(h.Kr_SupplyAirFlow_Max);
    copy1(h.Bl_TwoFlow);
    copy1(h.Kr_SupplyAirFlow_Dim);
    copyRange2(h.Kr_DFlowBreak, 0, 1);
    copy1(h.Kr_Max_int_Belastning);
    copy1(h.Kr_UteTempMax_inblås);
    copy1(h.Kr_UteTempMin_inblås);
    copyRange2(h.Kr_HygienFlow, 1, 2);
    copy1(h.Kr_CoolRegen);
    copy1(h.Kr_Fantal);
    copy1(h.Kr_FreqContr);
    copy1(h.Bl_AC);
    copy1(h.Bl_ForcedNightCool);
    copy1(h.Kr_ForcedNightCool_ON);
    copy1(h.Kr_ForcedNightCool_OFF);
    copy1(h.Kr_CoolFactor);
    copy1(h.Kr_FreeCoolTemp);
    const int rooms = roomTypes(m);
    copyRange3(l.LI_Different_in_Year, 1, 3, 1, rooms);
    copyRange5(l.Lv_Load, -1, 3, rooms);
    copyRange5(l.Lv_SamEne, 1, 3, rooms);
    copyRange5(l.Lv_SamEff, 1, 3, rooms);
    copy1(h.Kr_NightFan);
    copy1(h.Bl_FreeCool);
    copy1(h.Kr_NightOnlyLowFlow);
    copy1(h.Kr_CoolingDimTemp);
    copyRange2(h.Lv_BörTemp, 1, 2);
    copyRange2(h.Lv_BörTempSet, 1, 2);
    copy1(h.Bl_ACnight);
    copyRange2(h.Kr_FlowExcData, 0, 12);
    copyRange2(h.Kr_FlowExcSort, 0, 12);
    copyRange2(h.Kr_MinFlow, 0, 0);
    copyRange2(h.Kr_HygienFlow, 1, 2);
    // The extreme values are held as (day type, 0..1, 1..5).
    copyRange3(h.Lv_extrem, 0, 1, 1, 5);
    copy1(h.Kr_MaximeraCoolingPower);
    copy1(h.Kr_MaxCoolingPower);
    copy1(h.Kr_SFP_ZeroFlow);
    copy1(h.Kr_SFP_Exponent);
    copy1(h.Kr_SFP_ExponentType);
    copy1(h.Kr_Sfp_HygDay);
    copy1(h.Kr_SFP_HygNight);
    copy1(h.Kr_InAirProtected);
    copy1(h.Kr_HeatingPart_In);
    copy1(h.Kr_HeatingPart_Exhaust);
    copy1(h.Kr_DiffrentInAirTempValue);
    copyRange3(h.Kr_Details, 1, 6, 0, 6);

    m.kr.KR_TimePart(1) = 5.0f;
    m.kr.KR_TimePart(2) = 2.0f;
    m.kr.KR_TimePart(0) = 0.0f;
    m.kr.KR_TimePart(3) = 0.0f;
    m.kr.KR_PartStatus.fill(0);
    m.kr.Kr_FreeSolarHeat = 99.0f;
    m.kr.Kr_FreePersonalHeat = 99.0f;
    return 1;
}

void NewProject(DefaultsContext& ctx, std::int16_t projectType)
{
    ProjectModel& m = ctx.model;
    auto& h = m.hvac;
    // Resets that the defaults leave alone.
    m.kr.MonthReductionTable.fill(100.0f);
    const float sveby[18] = {0.4f, 1, 2, 98, 99, 99.6f, 0, 20, 17, -99, 25, 20, 15, 0, -10, -20, 0, 0};
    for (int k = 0; k <= 17; ++k)
        m.kv.Kv_SvebyViewSet(k) = sveby[k];
    m.ExportMenuSettings = ExportMenuSettingsRecord();
    m.envelope.renewSimpleFacades(m.building);
    m.kv.SVEBY16 = 0;
    m.kr.DistSTAR_Aktiv = 0;
    m.kr.HotWaterMonthFactors = DefaultHotWaterMonthFactors();
    m.bs.Ps_NotesFile.clear();
    m.bs.Kr_NoteMode = 0;
    m.kr.Lv_PersonVärmeValue = 80.0f;
    m.CurveExportMemory(0) = 1;
    m.heatProduction.Clear();
    // The project open before keeps nothing in the new one: its horizons would shade the new building
    // unseen, and its climate names and zone (left by its file) would be saved and shown as the new
    // project's. A new project starts with them as a program just started has them.
    m.BuildingHorizon = ShadingFactor();
    m.CollectorHorizon = ShadingFactor();
    m.kv.Ps_Sveby16SiteName.clear();
    m.kv.Ps_ClimateText.fill(QString());
    m.kr.Pl_ClimateZone = 0;
    h.Kr_SpecialInairI.fill(0);
    h.Kr_SpecialInairV.fill(0.0f);
    // The program's own split of the solar heat between the day and the night part; nothing of the
    // previous project's table stays, not even its spare slot.
    m.kr.Pv_SolLastFlyttningFacLat.fill(0);
    FillSolLastData(m.kr.Pv_SolLastFlyttningFacLat);
    m.kr.Pv_SolLagringFac = SolStorageFactorsBuiltIn();
    // Run inputs start as a new model has them (the project file holds only some of them).
    h.Kr_LowLimit.fill(-99.0f);
    h.Kr_HygienExist.fill(0);
    h.Kr_SupplyTempByDemand.fill(0);
    h.Kr_SFPAdvanced.fill(0.0f);
    h.Kr_SFP_Reserve.fill(0.0f);
    h.Kr_SFP_FlowData2.fill(0.5f);
    h.Kr_SFP_FlowData3.fill(0.5f);
    h.Bl_FanSplit = 0;
    h.Kr_SupplyAirFlow_Calc.fill(0.0f);
    h.Kr_SupplyAirFlow_Extra.fill(0.0f);
    m.kr.HotWaterDaySplit = 0;

    // The defaults fill day type 1, which the copy below hands on to day type 2; starting from day
    // type 2 would leave day type 1 (and so both) with the previous project's settings.
    ctx.USERDAY_I = 1;
    SetProjectDefaults(ctx, projectType);
    const std::int16_t U = ctx.USERDAY_I;

    // The regulation choices count from 1 here and from 0 in the check: element 5 holds the edition
    // code, and 6 is BBR 24; element 3 the building code of the 2015 and later editions (twice the
    // category, plus 1 for a small building): an office and a school are premises (category 2), a
    // dwelling a multi-family house (category 1), of normal size.
    // A new project starts from no choices of the one before it (shares, flows, own cooling).
    m.kr.BBRMinne.fill(0.0f);
    m.kr.BBR_Text.fill(0);
    m.kr.BBRMinne(5) = 6.0f;
    if (projectType == Office || projectType == School)
        m.kr.BBRMinne(3) = 4.0f;
    else if (projectType == Dwelling)
        m.kr.BBRMinne(3) = 2.0f;
    m.kr.Kr_PersonVariated = 1;
    m.kr.Kr_VVXTestFlow = 1.0f;
    m.kr.Kr_VVXTestUte = -20.0f;
    m.kr.Kr_VVXTestSupplyDuct = 18.0f;
    m.kr.Kr_VVXTestGround = 6.0f;
    m.kr.Kr_VVXTestExhaustDuct = 24.0f;
    h.Kr_HeatingPart_In(U) = ctx.defaultHeatingPartIn;
    h.Kr_HeatingPart_Exhaust(U) = ctx.defaultHeatingPartExhaust;
    h.Kr_InAirProtected(U) = ctx.defaultInAirProtected;

    const int system = h.Kr_Systemval(U);
    for (int j = 1; j <= 6; ++j)
        for (int k = 0; k <= 6; ++k)
            h.Kr_Details(U, j, k) =
                ctx.services.detailDefaults && system >= 0 && system <= 9 ? ctx.services.detailDefaults(system, j, k) : 0.0f;

    // The single value and the two switches of the climate-control system's inlet-temperature choice.
    h.Kr_DiffrentInAirTempValue(U) = 0.0f;
    h.Kr_DiffrentInAirTemp(0, U) = 0;
    h.Kr_DiffrentInAirTemp(1, U) = 0;

    CopyDayTypeOneToTwo(m, ctx.USERDAY_I);

    m.kr.Pl_ConstructionSetting = 0;
    m.kr.MonthDistrub_Control.fill(0);
    m.kr.MonthDistrub_Factors.fill(0.0f);
    m.kr.MonthDistrub_FactorsInd.fill(0.0f);
    h.Kr_VerkningsgradVariUse.fill(0.0f);
    h.Kr_VerkningsgradVariabel.fill(0.0f);

    for (int d = 1; d <= 2; ++d)
        h.HvacDayData(d).SetFromOld(d, h.Bl_TwoFlow, h.Kr_Systemval, ctx.USERDAY_I);
    const QString folder = ctx.tempFolder.isEmpty() ? Registry::GetTempFolder() : ctx.tempFolder;
    m.bs.NotesTempFile = QDir(folder).filePath(QStringLiteral("KR7_Notes_Temp") +
                                               TimeStampText() +
                                               QStringLiteral(".rtf"));
    m.bs.Kr_NoteMode = 0;
    m.bs.Ps_NotesFile.clear();
}

std::int16_t TypeOfCategory(std::int16_t category)
{
    return category >= Office && category <= School ? category : static_cast<std::int16_t>(General);
}

void StartOpenFromDefaults(ProjectFileContext& f)
{
    // The open reads the climate of the project it opens, and the program's own settings are none of a
    // new project's defaults: neither is touched here. The file state (the path being opened, the
    // version read, the flags the caller set for the open) belongs to the open, not to the project.
    const std::int16_t day = f.USERDAY_I;
    const ProjectFileState file = f.model.file;
    // The export menu's switches and the curve export's block boxes are the user's choices for the run
    // of the program, in no project file: opening a project keeps them; only a new project resets them.
    const ExportMenuSettingsRecord exportMenu = f.model.ExportMenuSettings;
    const Array<Integer, 1> curveBlocks = f.model.CurveExportMemory;
    // A file older than the building kind holds none: the read keeps the kind and apartments that stand
    // before it when its mark (element 25) is set, as the start-up sets them for a type building's file.
    const Array<Integer, 1> buildingKind = f.model.kr.Kr_Byggnad_Typ;
    DefaultsContext d{f.model, f.GS, f.climate, f.prompt, f.texts, f.USERDAY_I, {}, 0.5f, 0.5f, -99.0f, f.tempFolder, {}};
    d.services.detailDefaults = f.services.detailDefaults;
    d.services.SignificantStr = f.services.SignificantStr;
    NewProject(d, General);
    f.model.file = file;
    f.USERDAY_I = day;
    f.model.ExportMenuSettings = exportMenu;
    f.model.CurveExportMemory = curveBlocks;
    f.model.kr.Kr_Byggnad_Typ = buildingKind;
}

void TypeDefaultsBeyondFile(ProjectModel& model, std::int16_t category)
{
    const std::int16_t type = TypeOfCategory(category);
    if (type == General)
        return;
    const TypeValues& tv = kTypes[type];
    for (int k = 0; k <= 2; ++k)
        model.kr.Kr_SFP_Curve(k) = tv.fanCurve[k];
}

}  // namespace kr7::defaults
