/*
 * Moves model values to or from a binary file in a fixed sequence, so the order and width of the
 * calls are themselves the file format. The short field functions look at rd and either fill the
 * referenced field or write it, and the block functions chain them. Counts and flags read early
 * steer the loops and branches that follow, so moving one call shifts everything behind it. Along
 * the way envelope adds to the two running sums, and scheduleSlots registers schedules with the
 * schedule group. Derived walks change the reaction to a missing slot mark or a non-finite number
 * by overriding the two virtual hooks.
 */
#include "project/file/body_walk.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/settings/program_settings.h"
#include "model/climate/climate_class.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

#include <QDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kr7 {

namespace {
constexpr int TextEconomyName = 1275;
}

namespace body {
// The range checks come before the cast because converting a float that does not fit an int is
// undefined. Rounded, 2.5 gives 2 and 3.5 gives 4; cut, 3.5 gives 3. NaN, infinities and negative
// values give 0, and 5000 gives 1000.
int wholeCount(float n, bool round)
{
    if (!std::isfinite(n) || n < 0.0f)
        return 0;
    if (n > 1000.0f)
        return 1000;
    // Rounded as the program rounds to a whole number: halves to the even neighbour.
    return static_cast<int>(round ? std::nearbyint(n) : std::floor(n));
}

// Each case has to consume exactly the data of its type code. Code 3 takes four more bytes, while
// a code without data takes nothing beyond the two bytes of the code itself.
double ReadTaggedNumber(BinaryFile& f)
{
    switch (f.readInteger()) {
    case 2: case 11: return f.readInteger();   // Integer, Boolean
    case 3: return f.readLong();
    case 4: return f.readSingle();
    case 5: case 7: return f.readDouble();     // Double, Date
    case 6: {                                  // Currency: a whole number of ten-thousandths
        // The eight bytes are stored lowest first; a stored 25000 comes back as 2.5.
        const QByteArray bytes = f.readBytes(8);
        return static_cast<double>(qFromLittleEndian<qint64>(bytes.constData())) / 10000.0;
    }
    case 8: {                                  // String: its length, then its characters
        const std::int16_t n = f.readInteger();
        // The characters are read only to move past them. A negative length counts as none.
        f.readBytes(n < 0 ? 0 : n);
        return 0.0;
    }
    case 17: return f.readByte();              // Byte
    default: return 0.0;                       // Empty, Null: no data
    }
}
}  // namespace body

// Only references are kept, so the file, the context and its model must outlive the walk.
BodyWalk::BodyWalk(BinaryFile& file, ProjectFileContext& ctx, bool reading, float version)
    : f(file), c(ctx), m(ctx.model), rd(reading), v(version)
{
}

// The field is passed by reference so that one call can serve both directions. A value reachable
// only through a getter and setter needs a local copy around the call, as in coolingAndVolume.
void BodyWalk::I(std::int16_t& x) { if (rd) x = f.readInteger(); else f.writeInteger(x); }
void BodyWalk::L(std::int32_t& x) { if (rd) x = f.readLong(); else f.writeLong(x); }
void BodyWalk::S(float& x)
{
    if (!rd) {
        f.writeSingle(x);
        return;
    }
    x = f.readSingle();
    // The value is already in the field when the hook is told, and stays there unless the hook
    // acts. The read has moved the position on by four, so a number starting at byte 100 is
    // reported as 100, not 104.
    if (!std::isfinite(x))
        noFiniteNumber(&x, f.pos() - 4);
}
void BodyWalk::D(double& x)
{
    if (!rd) {
        f.writeDouble(x);
        return;
    }
    x = f.readDouble();
    if (!std::isfinite(x))
        noFiniteNumber(&x, f.pos() - 8);
}
void BodyWalk::T(QString& x) { if (rd) x = f.readString(); else f.writeString(x); }
void BodyWalk::Tx(QString& x) { if (rd) x = f.readText(); else f.writeText(x); }

// When reading, the argument is ignored and the file's value returned; when writing, the argument
// comes back. The caller can therefore compare the result in both directions. Unlike S, this does
// not report a non-finite number.
float BodyWalk::markS(float value)
{
    if (rd)
        return f.readSingle();
    f.writeSingle(value);
    return value;
}

std::int16_t BodyWalk::markI(std::int16_t value)
{
    if (rd)
        return f.readInteger();
    f.writeInteger(value);
    return value;
}

void BodyWalk::message(const QString& text) const { c.prompt.message(text, Buttons::Ok); }
QString BodyWalk::Strings(int n) const { return c.texts.Strings(n); }

// The path goes on a second line, and is left out when the file has no name.
void BodyWalk::damaged(int n) const
{
    const QString path = f.fileName();
    message(path.isEmpty() ? Strings(n) : Strings(n) + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}

void BodyWalk::slotMarkMissing(qint64 /*at*/) { c.prompt.beep(); }

void BodyWalk::fourLoads(Array5<float>& a, int d, int j, int I_)
{
    S(a(d, j, 1, 1, I_));
    S(a(d, j, 2, 1, I_));
    S(a(d, j, 1, 2, I_));
    S(a(d, j, 2, 2, I_));
}

// Each of the three kinds takes one Integer and twelve Singles, 2 + 48 = 50 bytes, so one room
// type takes 150 bytes.
void BodyWalk::roomRecord(int d, int I_)
{
    for (int j = 1; j <= 3; ++j) {
        I(m.lv.LI_Different_in_Year(d, j, I_));
        fourLoads(m.lv.Lv_Load, d, j, I_);
        fourLoads(m.lv.Lv_SamEne, d, j, I_);
        fourLoads(m.lv.Lv_SamEff, d, j, I_);
    }
}

// The sums grow when writing as well as when reading and are not cleared here, so a second call on
// the same walk would add the envelope twice.
void BodyWalk::envelope()
{
    auto& b = m.building;
    for (int kind = 0; kind <= 2; ++kind) {
        for (int fa = 0; fa <= 3; ++fa) {
            S(b.Kr_Wall(fa, kind));
            if (kind == 0) areaSum += b.Kr_Wall(fa, kind);
            if (kind == 2) uSum += b.Kr_Wall(fa, kind);
        }
        I(b.Bl_Wall(kind));
        if (rd && b.Bl_Wall(kind) == 0) b.Bl_Wall(kind) = 1;
    }
    // Index 3 has no choice value behind it, so it stands outside the loop above. Its wall values
    // count towards uSum, whereas index 3 of the windows is not summed.
    for (int fa = 0; fa <= 3; ++fa) {
        S(b.Kr_Wall(fa, 3));
        uSum += b.Kr_Wall(fa, 3);
    }
    for (int kind = 0; kind <= 2; ++kind) {
        for (int fa = 0; fa <= 3; ++fa) {
            S(b.Kr_Window(fa, kind));
            if (kind == 0) areaSum += b.Kr_Window(fa, kind);
            if (kind == 2) uSum += b.Kr_Window(fa, kind);
        }
        I(b.Bl_Window(kind));
        if (rd && b.Bl_Window(kind) == 0) b.Bl_Window(kind) = 1;
    }
    for (int fa = 0; fa <= 3; ++fa)
        S(b.Kr_Window(fa, 3));
    // A stored 0 stays 0 here; only the wall and window choices are raised to 1.
    for (int i = 0; i <= 3; ++i)
        I(b.Bl_Avskuggning(i));
    for (int i = 0; i <= 3; ++i)
        S(b.Kr_Roof(i));
    areaSum += b.Kr_Roof(0);
    uSum += b.Kr_Roof(2);
    for (int i = 0; i <= 4; ++i)
        S(b.Kr_Base(i));
    for (int i = 0; i <= 4; ++i)
        S(b.Kr_Floor(i));
}

void BodyWalk::emptyVariant()
{
    if (!rd) {
        f.writeInteger(0);
        return;
    }
    // The result is dropped. The call is there to step over whatever type and length the file
    // holds, so the next field starts at the right byte.
    body::ReadTaggedNumber(f);
}

// Values without the index d are shared by the day types. When this block is read for more than
// one day type, the last one read decides them.
void BodyWalk::airHandling(int d)
{
    auto& h = m.hvac;
    auto& k = m.kr;
    S(h.Kr_Verkningsgrad(d));
    S(h.Kr_SupplyAirTemp_low(d));
    S(h.Kr_SupplyAirTemp_high(d));
    S(h.Kr_MinFlow(d, 0));
    S(h.Kr_MinFlow(d, 1));
    S(h.Kr_SupplyAirFlow_Max(d));
    S(m.building.Lv_MaxStoreEffekt);
    I(k.Pl_NoSimp);
    I(k.Pv_SimpVal);
    I(h.Bl_TwoFlow(d));
    S(h.Kr_SupplyAirFlow_Dim(d));
    S(h.Kr_DFlowBreak(d, 0));
    S(h.Kr_DFlowBreak(d, 1));
    S(h.Kr_Max_int_Belastning(d));
    S(k.Kv_MarkReflektion);
    S(h.Kr_UteTempMax_inblås(d));
    S(h.Kr_UteTempMin_inblås(d));
    S(h.Kr_HygienFlow(d, 1));
    S(h.Kr_HygienFlow(d, 2));
}

void BodyWalk::coolingAndVolume(int d)
{
    auto& h = m.hvac;
    auto& k = m.kr;
    auto& b = m.building;
    I(h.Kr_CoolRegen(d));
    S(h.Kr_Fantal(d));
    I(h.Kr_FreqContr(d));
    S(k.Kr_Wallalfa);
    S(k.Kr_Flooralfa);
    S(k.Kr_Roofalfa);
    S(k.Kr_Basealfa);
    I(h.Bl_AC(d));
    S(b.Kr_Leaking);
    S(b.Kr_Leakfakt);
    S(k.Kr_Walldeep);
    S(k.Kr_Wallsunheat);
    S(k.Kr_Roofdeep);
    S(k.Kr_Roofsunheat);
    S(k.Bl_CoolLimit);
    S(h.Bl_ForcedNightCool(d));
    S(h.Kr_ForcedNightCool_ON(d));
    S(h.Kr_ForcedNightCool_OFF(d));
    // The stored value has to be read first to keep the position, and is then overruled for system
    // 3. Kr_Systemval(d) is not read in this block, so it must be in the model before the call.
    if (rd && h.Kr_Systemval(d) == 3)
        h.Bl_ForcedNightCool(d) = 0.0f;
    for (int i = 0; i <= 5; ++i) {
        // The switches are reached through a getter and setter, so a local copy passes through I.
        // When reading, its starting 0 is overwritten at once.
        std::int16_t p = rd ? 0 : c.settings.Partdesk(i);
        I(p);
        if (rd) c.settings.setPartdesk(i, p);
    }
    S(h.Kr_CoolFactor(d));
    S(h.Kr_FreeCoolTemp(d));
    S(b.Kr_VOLYM);
    I(k.Bl_VolChange);
}

// Writes whatever rd says, so only a writing walk may call it.
void BodyWalk::writeClimate(float last)
{
    // The project's own climate choice, also when its climate could not be read and another one is
    // still loaded: a save never swaps the project's climate for that one.
    const std::int32_t site = m.kv.Kr_ClimateSite;
    const QString name = c.climate.SiteNr == site ? c.climate.Name : m.kv.Ps_ClimateText(1);
    f.writeString(QString::number(site));
    for (int i = 0; i < 3; ++i)
        f.writeString(name);
    // The number must fit a 16-bit field: site 4 is stored as 4, 37405 as 6 and -40000 as -32768.
    // The full number is kept in the text written first.
    f.writeInteger(static_cast<std::int16_t>(site > 6 ? 6 : std::max<std::int32_t>(site, -32768)));
    f.writeInteger(0);
    f.writeSingle(last);
    f.writeSingle(last);
}

void BodyWalk::roomTypes(int d)
{
    auto& lv = m.lv;
    I(lv.Ll_diff_area_m2);
    S(lv.Ll_Max_rumstyper);
    // The count is a Single, so 2.6 covers room types 1 and 2. When reading, the bound is the
    // value just taken from the file.
    for (int r = 1; r <= lv.Ll_Max_rumstyper; ++r) {
        S(lv.Lv_diff_area(r));
        T(lv.Ps_Typename(r));
        roomRecord(d, r);
    }
}

void BodyWalk::scheduleSlots(int d)
{
    // Rounded here, so a count of 2.6 gives three room types. Each has 4 x 2 = 8 slots, which
    // makes 24 slots in the file.
    const int n = body::wholeCount(m.lv.Ll_Max_rumstyper, true);
    for (int H = 1; H <= n; ++H)
        for (int K = 0; K <= 3; ++K)
            for (int J = 1; J <= 2; ++J) {
                if (rd) {
                    // The position is already past the mark, hence the 2 taken off. If the hook
                    // returns, reading goes on with the slot number as usual.
                    if (f.readInteger() != body::SlotMark)
                        slotMarkMissing(f.pos() - 2);
                    const std::int16_t e = f.readInteger();
                    // The slot is taken through the group, which marks it in use and counts it, so a
                    // schedule added later never lands in a slot that a read schedule holds.
                    c.GS.setExistShema(d, K, J, H, 0);
                    // The stored number only tells whether a schedule follows; it is not handed on
                    // to the group.
                    if (e > 0) {
                        auto s = std::make_shared<Shema>();
                        s->ShemaGet(f);
                        c.GS.setLShema(c.prompt, c.texts, d, K, J, H, s);
                    }
                } else {
                    f.writeInteger(body::SlotMark);
                    std::int16_t e = c.GS.ExistShema(d, K, J, H);
                    // Numbers outside 1 to 100 are never looked up. An entry of 101 therefore
                    // counts as having no schedule and is saved as 0.
                    ShemaRef s = e > 0 && e <= 100 ? c.GS.slotShema(d, e) : nullptr;
                    // A slot entry without its schedule is saved as an empty slot, so the file never
                    // announces a schedule section that does not follow.
                    if (e > 0 && !s) {
                        e = 0;
                        // Saving changes the group as well, so the model agrees with the file just
                        // written.
                        c.GS.setExistShema(d, K, J, H, 0);
                    }
                    f.writeInteger(e);
                    // A positive number here guarantees that s is set, because the branch above
                    // has zeroed the others.
                    if (e > 0)
                        s->ShemaPut(f);
                }
            }
}

void BodyWalk::extraElectricity()
{
    auto& k = m.kr;
    // The count must come first, as it bounds the loop in both directions. Zero or a negative
    // count gives no records. Entries are numbered from 0, unlike the room types.
    I(k.Kr_Antal_ExtraEl);
    for (int i = 0; i < k.Kr_Antal_ExtraEl; ++i) {
        auto& e = k.Kr_ExtraEl(i);
        T(e.Beskriv);
        S(e.Antal);
        S(e.Drifttid);
        I(e.typ);
        S(e.Data_1);
        S(e.Data_2);
        S(e.Data_3);
        S(e.Effekt);
    }
}

void BodyWalk::designPower()
{
    // The file's design-power record (its member names in the comments), mapped onto the design-power
    // settings field by field. The file keeps the choice of each design temperature twice; the second
    // copy is read over the first. The 2 x 2 members run with the second index fastest.
    auto& e = m.designPower;
    // Runs (0,0), (0,1), (1,0), (1,1), which is the opposite index order to the window openings in
    // coolingDoorsEconomy.
    auto pair = [&](Array<float, 2>& a) {
        for (int i = 0; i <= 1; ++i)
            for (int j = 0; j <= 1; ++j)
                S(a(i, j));
    };
    I(e.Bl_DimDiffDay);          // DiffDay
    I(e.Kr_DimOutTempChoice);    // DUT_Choise
    pair(e.Kr_DimOwnOutTemp);    // DUT_Eg
    pair(e.Kr_DimOwnGain);       // DUT_EgA
    I(e.Kr_DimOutTempChoice);    // DUT_Choise again
    pair(e.Kr_DimBuildingPower); // DUTEff
    I(e.Kr_DimGainMask);         // DUTEff_Choise
    pair(e.Kr_DimBuildingHeat);  // DUTEffA
    I(e.Bl_DimLocked);           // Fixed
    S(e.Kr_DimInTemp);           // I_Temp
    I(e.Bl_DimInTempAuto);       // I_Temp_Kr
    I(e.Bl_DimWholeBuilding);    // Sort
    I(e.FileTemptyp);            // Temptyp
    I(e.Bl_DimStatic);           // TempType, the static-temperature flag
    S(e.Kr_DimUA);               // UA
    I(e.Bl_DimUAAuto);           // UA_Kr
    I(e.Kr_DimVentTempChoice);   // EUT_Choise
    pair(e.Kr_DimOwnVentTemp);   // EUT_Eg
    I(e.Kr_DimVentTempChoice);   // EUT_Choise again
    pair(e.Kr_DimVentPower);     // EUTEff
    I(e.FileEUTEffChoise);       // EUTEff_Choise
    pair(e.Kr_DimRecoveryPower); // EUTEffA
}

void BodyWalk::coolingDoorsEconomy(int d)
{
    auto& h = m.hvac;
    auto& b = m.building;
    I(h.Kr_MaximeraCoolingPower(d));
    S(h.Kr_MaxCoolingPower(d));
    // Each door takes two Singles and an Integer, 10 bytes, so the four doors take 40.
    for (int K = 0; K <= 3; ++K) {
        S(b.Kr_PortArea(K));
        S(b.Kr_PortUVal(K));
        I(b.Kr_PortFlag(K));
    }
    // The record goes through field by field, so the order of these calls decides the layout, not
    // the order of the struct's members.
    auto& e = m.KalkylInst;
    for (int i = 0; i <= 2; ++i) S(e.EnergyCost(i));
    for (int i = 0; i <= 3; ++i) S(e.Energiprisökning(i));
    S(e.kostnadt);
    S(e.InvestCost);
    S(e.Kalkylränta);
    S(e.Kalkylperiod);
    I(e.prisfix);
    I(e.Ökningsfix);
    I(e.rentfix);
    I(e.periodfix);
    Tx(m.bs.Ps_EkonomiKommentar);
    auto& r = m.RefKalkyl;
    S(r.värmemängd);
    S(r.elmängd);
    S(r.kylmängd);
    I(r.Cool);
    for (int i = 0; i <= 2; ++i) S(r.pris(i));
    for (int i = 0; i <= 3; ++i) S(r.ökning(i));
    for (int i = 0; i <= 3; ++i) S(r.Kost(i));
    S(r.Period);
    S(r.Ränta);
    I(r.prisfix);
    I(r.Ökningsfix);
    I(r.rentfix);
    I(r.periodfix);
    Tx(m.bs.Ps_RefText);
    auto& w = m.Fönsteröppningar;
    I(w.typ);
    S(w.TempHigh);
    S(w.TempLow);
    // Storage order: the first index runs fastest.
    S(w.Öppningsgr(0, 0));
    S(w.Öppningsgr(1, 0));
    S(w.Öppningsgr(0, 1));
    S(w.Öppningsgr(1, 1));
    auto& a = m.AktivNattKyla;
    S(a.IndoorTempMin);
    I(a.IndoorTempMinSet);
    S(a.IndoorTempStart);
    I(a.IndoorTempStartSet);
    I(a.Lowtempaction);
    S(a.MaxInAirTemp);
    I(a.MaxInAirTempSet);
    S(a.MaxTempUte);
    S(a.MinInAirTemp);
    I(a.MinInAirTempSet);
    S(a.MinTempUte);
    S(a.UseCoolingset);
}

// Touches only the model and leaves the file position alone, so it can replace coolingDoorsEconomy
// when the block is absent.
void BodyWalk::coolingDoorsEconomyDefaults(int d)
{
    auto& h = m.hvac;
    auto& b = m.building;
    // coolingDoorsEconomy does not carry this value; it is set only on the defaults path.
    m.kr.Kr_FlowSort(4) = 0;
    h.Kr_MaximeraCoolingPower(d) = 0;
    h.Kr_MaxCoolingPower(d) = 0.0f;
    for (int K = 0; K <= 3; ++K) {
        b.Kr_PortArea(K) = 0.0f;
        b.Kr_PortUVal(K) = 1.0f;
        b.Kr_PortFlag(K) = K == 0 ? 0 : 1;
    }
    // Starting from a new record and assigning it whole also resets the fields not named here, so
    // nothing from an earlier project remains. RefKalkyl and the two records at the end are
    // replaced in the same way.
    KalkylInstRecord e;
    for (int i = 0; i <= 2; ++i) e.EnergyCost(i) = 0.5f;
    m.KalkylInst = e;
    m.bs.Ps_EkonomiKommentar = Strings(TextEconomyName);
    RefKalkylRecord r;
    for (int i = 0; i <= 2; ++i) r.pris(i) = 0.5f;
    m.RefKalkyl = r;
    m.bs.Ps_RefText = Strings(TextEconomyName);
    m.Fönsteröppningar = FönsteröppningarRecord();
    m.AktivNattKyla = AktivNattKylaRecord();
}

}  // namespace kr7
