// Project files of 1996 and 1997: one day type only; every per-day-type value goes to the current day
// type, the other keeps its values.
#include "project/file/project_body.h"
#include "project/file/id_texts.h"
#include "project/file/body_walk.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/settings/program_settings.h"
#include "model/climate/climate_class.h"

#include <QDir>

namespace kr7 {

namespace {

// Numbers of the language texts this reader shows: the title of its notices, then one text for
// each of the four conditions it reports.
constexpr int TextTitle = 1260;
constexpr int TextNoArea = 1259;
constexpr int TextNoUValues = 1261;
constexpr int TextNoAreas = 1262;
constexpr int TextTrailer = 1263;

void loads(BinaryFile& f, Array5<float>& a, int U, int I)
{
    a(U, 1, 1, 2, I) = f.readSingle();
    a(U, 1, 2, 2, I) = f.readSingle();
    a(U, 1, 1, 1, I) = f.readSingle();
    a(U, 1, 2, 1, I) = f.readSingle();
    a(U, 2, 1, 1, I) = f.readSingle();
    a(U, 2, 2, 1, I) = f.readSingle();
    // The file holds one pair each for loads 2 and 3; the pair is repeated under fourth index 2,
    // so that both halves are filled.
    a(U, 2, 1, 2, I) = a(U, 2, 1, 1, I);
    a(U, 2, 2, 2, I) = a(U, 2, 2, 1, I);
    a(U, 3, 1, 1, I) = f.readSingle();
    a(U, 3, 2, 1, I) = f.readSingle();
    a(U, 3, 1, 2, I) = a(U, 3, 1, 1, I);
    a(U, 3, 2, 2, I) = a(U, 3, 2, 1, I);
}

}  // namespace

// Reads the body field by field in file order and returns 0 when it is complete, 2 when the
// trailer or a number shows damage, and 1 when a read throws. The layout has no marks before the
// trailer, so a field added, dropped or read with another size shifts everything after it. Values
// go straight into the model: after 1 or 2 it is partly overwritten.
int ReadOldProjectBody(BinaryFile& f, ProjectFileContext& ctx, float version)
{
    auto& m = ctx.model;
    auto& b = m.building;
    auto& h = m.hvac;
    auto& k = m.kr;
    auto& lv = m.lv;
    const int U = ctx.USERDAY_I;
    // Shows a notice with an Ok button only; the read goes on afterwards unless the caller
    // returns.
    auto info = [&](int text, const QString& extra = {}) {
        ctx.prompt.message(ctx.texts.Strings(text) + extra, Buttons::Ok, Icon::Information, ctx.texts.Strings(TextTitle));
    };
    try {
        for (int I = 1; I <= 5; ++I)
            for (int j = 1; j <= 2; ++j)
                lv.Lv_SamEne(U, 1, j, 1, I) = 0.0f;
        // sumA gathers the areas and sumB the U-values while they are read; both are tested
        // against zero at the end.
        double sumA = 0.0, sumB = 0.0;
        m.file.Ps_StoredProjectFile = f.readString();
        for (int kind = 0; kind <= 1; ++kind) {
            for (int fa = 0; fa <= 3; ++fa) {
                b.Kr_Wall(fa, kind) = f.readSingle();
                if (kind == 0) sumA += b.Kr_Wall(fa, kind);
            }
            b.Bl_Wall(kind) = f.readInteger();
            // A stored 0 becomes 1 here and for the other wall and window kinds below.
            if (b.Bl_Wall(kind) == 0) b.Bl_Wall(kind) = 1;
        }
        for (int kind = 2; kind <= 3; ++kind)
            for (int fa = 0; fa <= 3; ++fa) {
                b.Kr_Wall(fa, kind) = f.readSingle();
                sumB += b.Kr_Wall(fa, kind);
            }
        // Kinds 2 and 3 share this one Integer, which stands after both their rows of values.
        b.Bl_Wall(2) = f.readInteger();
        if (b.Bl_Wall(2) == 0) b.Bl_Wall(2) = 1;
        for (int kind = 0; kind <= 2; ++kind) {
            for (int fa = 0; fa <= 3; ++fa) {
                b.Kr_Window(fa, kind) = f.readSingle();
                if (kind == 0) sumA += b.Kr_Window(fa, kind);
                if (kind == 2) sumB += b.Kr_Window(fa, kind);
            }
            b.Bl_Window(kind) = f.readInteger();
            if (b.Bl_Window(kind) == 0) b.Bl_Window(kind) = 1;
        }
        for (int fa = 0; fa <= 3; ++fa)
            b.Kr_Window(fa, 3) = f.readSingle();
        for (int i = 0; i <= 3; ++i)
            b.Bl_Avskuggning(i) = f.readInteger();
        for (int i = 0; i <= 3; ++i)
            b.Kr_Roof(i) = f.readSingle();
        sumA += b.Kr_Roof(0);
        sumB += b.Kr_Roof(2);
        // The file has only four roof values. The fourth is read to keep the position and then
        // replaced, and entries 4 to 8 get fixed values because this layout has no place for them.
        b.Kr_Roof(3) = 0.0f;
        b.Kr_Roof(4) = 100.0f;
        b.Kr_Roof(5) = 0.67f;
        b.Kr_Roof(6) = 2.0f;
        b.Kr_Roof(7) = 1.0f;
        b.Kr_Roof(8) = 0.0f;
        for (int i = 0; i <= 4; ++i) b.Kr_Base(i) = f.readSingle();
        for (int i = 0; i <= 4; ++i) b.Kr_Floor(i) = f.readSingle();
        k.Lv_FlyttTemp = f.readSingle();
        // Values read without being stored, here and below, are fields the model does not take;
        // the read must stay, as it moves the file on to the next field.
        f.readSingle();
        h.Lv_MinTillatenTemp(U, 1) = f.readSingle();
        f.readSingle();
        h.Lv_MaxTillatenTemp(U, 1) = f.readSingle();
        f.readString();
        k.SOLBELASTNING = f.readInteger();
        b.Kr_Totalyta = f.readSingle();
        m.envelope.omgivning.ByggnadsVinkel = static_cast<float>(body::ReadTaggedNumber(f));
        f.readSingle();
        k.Kr_TotalOmgivningsyta = f.readSingle();
        // The floor area stands twice in the file and this second copy is the one that counts. A
        // zero is reported and becomes 1.
        b.Kr_Totalyta = f.readSingle();
        if (b.Kr_Totalyta == 0.0f) {
            info(TextNoArea);
            b.Kr_Totalyta = 1.0f;
        }
        k.Bl_BaseArea = f.readInteger();
        for (int i = 0; i <= 4; ++i) k.Pl_stdkomp(i) = f.readInteger();
        const std::int16_t flowSel = f.readInteger();
        // Translates the stored selection: -1 and 1 both give 0, 0 gives 1, and any other value,
        // such as 2, is kept.
        h.Bl_UserFlowSel(U) = flowSel == -1 ? 0 : flowSel == 0 ? 1 : flowSel == 1 ? 0 : flowSel;
        h.Kr_Systemval(U) = f.readInteger();
        if (ctx.services.systemTypeMenus)
            ctx.services.systemTypeMenus(h.Kr_Systemval(U), true);
        h.Kr_Verkningsgrad(U) = f.readSingle();
        h.Kr_SupplyAirTemp_low(U) = f.readSingle();
        h.Kr_SupplyAirTemp_high(U) = f.readSingle();
        h.Kr_MinFlow(U, 0) = f.readSingle();
        h.Kr_MinFlow(U, 1) = f.readSingle();
        h.Kr_SupplyAirFlow_Max(U) = f.readSingle();
        b.Lv_MaxStoreEffekt = f.readSingle();
        k.Pl_NoSimp = f.readInteger();
        k.Pv_SimpVal = f.readInteger();
        h.Bl_TwoFlow(U) = f.readInteger();
        h.Kr_SupplyAirFlow_Dim(U) = f.readSingle();
        h.Kr_DFlowBreak(U, 0) = f.readSingle();
        h.Kr_DFlowBreak(U, 1) = f.readSingle();
        h.Kr_Max_int_Belastning(U) = f.readSingle();
        k.Kv_MarkReflektion = f.readSingle();
        h.Kr_UteTempMax_inblås(U) = f.readSingle();
        h.Kr_UteTempMin_inblås(U) = f.readSingle();
        h.Kr_HygienFlow(U, 1) = f.readSingle();
        h.Kr_HygienFlow(U, 2) = f.readSingle();
        k.Kr_FlowSort(2) = f.readInteger();
        k.Kr_FlowSort(1) = f.readInteger();
        // This loop reads all six entries, so it replaces the two read just before it; all eight
        // Integers are in the file.
        for (int i = 0; i <= 5; ++i) k.Kr_FlowSort(i) = f.readInteger();
        h.Kr_CoolRegen(U) = f.readInteger();
        h.Kr_Fantal(U) = f.readSingle();
        h.Kr_FreqContr(U) = f.readInteger();
        k.Kr_Wallalfa = f.readSingle();
        k.Kr_Flooralfa = f.readSingle();
        k.Kr_Roofalfa = f.readSingle();
        k.Kr_Basealfa = f.readSingle();
        h.Bl_AC(U) = f.readInteger();
        h.Bl_ACnight(U) = 1;
        h.Bl_DetaljFan(U).Set = 0;
        b.Kr_Leaking = f.readSingle();
        b.Kr_Leakfakt = f.readSingle();
        k.Kr_Walldeep = f.readSingle();
        k.Kr_Wallsunheat = f.readSingle();
        k.Kr_Roofdeep = f.readSingle();
        k.Kr_Roofsunheat = f.readSingle();
        k.Bl_CoolLimit = f.readSingle();
        h.Bl_ForcedNightCool(U) = f.readSingle();
        h.Kr_ForcedNightCool_ON(U) = f.readSingle();
        h.Kr_ForcedNightCool_OFF(U) = f.readSingle();
        // These six go into the program settings, not the project, and stay changed even if the
        // read fails later.
        for (int i = 0; i <= 5; ++i) ctx.settings.setPartdesk(i, f.readInteger());
        h.Kr_CoolFactor(U) = f.readSingle();
        h.Kr_FreeCoolTemp(U) = f.readSingle();
        b.Kr_VOLYM = f.readSingle();
        k.Bl_VolChange = f.readInteger();
        f.readInteger();
        lv.Ll_diff_area_m2 = f.readInteger();
        // The layout always holds exactly five room types, so the count is set to match the loop
        // below.
        lv.Ll_Max_rumstyper = 5.0f;
        for (int I = 1; I <= 5; ++I) {
            lv.Lv_diff_area(I) = f.readSingle();
            lv.LI_Different_in_Year(U, 1, I) = f.readInteger();
            lv.LI_Different_in_Year(U, 2, I) = 0;
            lv.LI_Different_in_Year(U, 3, I) = 0;
            loads(f, lv.Lv_Load, U, I);
            lv.Ps_Typename(I) = f.readString();
            loads(f, lv.Lv_SamEne, U, I);
            // The file has one set of these values for both arrays. The copy has to follow loads,
            // which also fills the repeated entries.
            for (int l = 1; l <= 3; ++l)
                for (int a = 1; a <= 2; ++a)
                    for (int bb = 1; bb <= 2; ++bb)
                        lv.Lv_SamEff(U, l, a, bb, I) = lv.Lv_SamEne(U, l, a, bb, I);
        }
        b.Lv_InternalShade = f.readSingle();
        h.Pv_BrytPunkt(U) = f.readInteger();
        k.Kr_NUTEK = f.readInteger();
        for (int i = 0; i <= 9; ++i) m.bs.Bs_beskriv(i) = f.readString();
        h.Kr_NightFan(U) = f.readInteger();
        h.Bl_FreeCool(U) = f.readInteger();
        std::int16_t site = f.readInteger();
        // Renumbers the built-in sites: 3 and 4 become one site, 5 to 9 move down by one (7
        // becomes 6), and other numbers stay.
        if (site == 3 || site == 4) site = 3;
        else if (site >= 5 && site <= 9) site = static_cast<std::int16_t>(site - 1);
        // The site goes into the project only: the open loads its climate after a complete read. Set
        // into the climate object here, a failed read would leave that object naming a climate whose data
        // it does not hold, and a complete one would find the climate "already loaded" and never load it.
        m.kv.Kr_ClimateSite = site;
        body::ReadTaggedNumber(f);
        f.readSingle();
        f.readSingle();
        m.bs.ChangeStamp = f.readDouble();
        m.bs.SavedStamp = m.bs.ChangeStamp;
        m.file.Pl_ScheduleChanged = 0;
        m.bs.PendingChange = false;  // a change not yet saved was the previous project's
        // Versions before 199602 have one Integer and seven Singles more here, 30 bytes. Left
        // unread, they would be taken for the trailer.
        if (version < 199602.0f) {
            f.readInteger();
            for (int i = 0; i < 7; ++i) f.readSingle();
        }
        // From here to the trailer nothing is read: these fields are not in the layout and get
        // start values, some taken from fields read above, in place of what the model held before.
        h.Kr_NightOnlyLowFlow(U) = 0;
        h.Kr_CoolingDimTemp(U) = h.Lv_MaxTillatenTemp(U, 1);
        b.Kr_ShadeOnTemp(0, 0) = -99.0f;
        b.Kr_ShadeOnTemp(0, 1) = -98.0f;
        b.Kr_ShadeFaktorDir(0, 0) = 1.0f;
        b.Kr_ShadeFaktorDir(0, 1) = 0.0f;
        b.Kr_ShadeFaktorDiff(0, 0) = 1.0f;
        b.Kr_ShadeFaktorDiff(0, 1) = 1.0f;
        k.Kr_Ene_Eff = 1;
        k.Kr_A_Sam = 1;
        k.Kr_Antal_ExtraEl = 6;
        for (int i = 0; i <= 5; ++i)
            k.Kr_ExtraEl(i) = ExtraElUser{QString(), 1.0f, 8760.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f};
        h.Lv_BörTemp(U, 1) = h.Lv_MaxTillatenTemp(U, 1);
        h.Lv_BörTemp(U, 2) = h.Lv_MaxTillatenTemp(U, 2);
        h.Lv_BörTempSet(U, 1) = -999.0f;
        h.Lv_BörTempSet(U, 2) = -999.0f;
        for (int i = 0; i <= 2; ++i) {
            m.QVV.setEff(i, 0.0f);
            m.QVV.setEne(i, 0.0f);
        }
        k.Kr_HotWaterSamman = 1.0f;
        k.Kr_HeatHotWaterDrifttid = 8760;
        // The last Single repeats the file's version. Whole numbers of this size are exact in a
        // Single, so a plain comparison is enough to show that the reading stayed in step.
        const float trailer = f.readSingle();
        // With no U-value at all, the user is told and one roof value becomes 1; the areas are
        // treated likewise below. Neither ends the read, and both notices come before the trailer
        // is judged.
        if (sumB == 0.0) {
            info(TextNoUValues);
            b.Kr_Roof(2) = 1.0f;
        }
        if (sumA == 0.0) {
            info(TextNoAreas);
            b.Kr_Roof(0) = 1.0f;
        }
        // The message gives the expected version first and then the value found, for example
        // "199601 - 0".
        if (trailer != version) {
            info(TextTrailer, QString::number(version, 'g', 10) + QStringLiteral(" - ") + QString::number(trailer, 'g', 10)
                                  + QStringLiteral("\n"));
            return 2;
        }
        // No writer puts a value that is no finite number into such a file: one there means the file is
        // damaged, and a run would calculate with it.
        if (const qint64 at = f.firstNonFiniteAt(); at >= 0) {
            // Both arguments go into one arg call, so a percent sign and digit in the path are not
            // taken for the second place.
            ctx.prompt.message(ctx.texts.Strings(body::TextNoFiniteNumber)
                                   .arg(QDir::toNativeSeparators(f.fileName()), QString::number(at)),
                               Buttons::Ok, Icon::Exclamation);
            return 2;
        }
        // Needs the texts read above and runs only after a complete read.
        ClearFieldNamesFromIdTexts(m, ctx.texts);
        return 0;
    } catch (const std::exception&) {
        // A file that ends too early arrives here. No message is shown, so telling the user is
        // left to the caller.
        return 1;
    }
}

}  // namespace kr7
