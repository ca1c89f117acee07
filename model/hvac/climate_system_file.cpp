#include "model/hvac/climate_system_file.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/numbers/num_value.h"
#include "model/envelope/construction_rules.h"
#include "model/schedules/shema_grupp.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kr7 {

namespace {

// One walk over the file for both directions: the writer writes what the reader reads, field by field.
class Walk {
public:
    Walk(BinaryFile& f, bool reading) : f_(f), rd_(reading) {}

    bool reading() const { return rd_; }
    // The day type written in the holiday's place: 2 when the holiday has a schedule of its own.
    int second = 2;
    float version = ClimateSystemFileVersion;

    void I(std::int16_t& v)
    {
        if (rd_)
            v = f_.readInteger();
        else
            f_.writeInteger(v);
    }
    void S(float& v)
    {
        if (rd_)
            v = f_.readSingle();
        else
            f_.writeSingle(v);
    }
    // An Integer field kept in a Single, and a Single field kept in an Integer. A value that is no
    // number has no whole number to keep: the file is damaged (or the system is, when writing).
    static std::int16_t whole(float x)
    {
        if (!std::isfinite(x))
            throw TypeMismatchError(QStringLiteral("climate-control system file: a whole number that is no number"));
        return static_cast<std::int16_t>(std::clamp(std::nearbyint(x), -32768.0f, 32767.0f));
    }
    void IasS(std::int16_t& v)
    {
        float x = v;
        S(x);
        if (rd_)
            v = whole(x);
    }
    void SasI(float& v)
    {
        std::int16_t x = rd_ ? std::int16_t(0) : whole(v);
        I(x);
        if (rd_)
            v = x;
    }
    void T(QString& v)
    {
        if (rd_)
            v = f_.readString();
        else
            f_.writeString(v);
    }
    // The characters of a text, one byte each, as long as `like`.
    void raw(QString& v, const QString& like)
    {
        if (rd_) {
            const QByteArray b = f_.readBytes(like.size());
            if (b.size() != like.size())
                throw FileError(FileError::InputPastEndOfFile);
            v = QString::fromLatin1(b);
        } else {
            QByteArray b = v.toLatin1();
            b.resize(like.size(), ' ');
            f_.writeBytes(b);
        }
    }
    // The version mark: the same in every place of a file of this kind.
    void V()
    {
        float v = version;
        S(v);
        if (!rd_)
            return;
        if (!(v >= 1.0f && v <= 1.45f) || (seenVersion_ && v != version))
            throw TypeMismatchError(QStringLiteral("climate-control system file: version mark"));
        version = v;
        seenVersion_ = true;
    }

    template <typename T, typename F>
    void pair(Array<T, 1>& a, F field)
    {
        field(a(1));
        if (rd_)
            field(a(2));
        else
            field(a(second));
    }

private:
    BinaryFile& f_;
    bool rd_;
    bool seenVersion_ = false;
};

void walkDay(Walk& w, ClimateSystemFile& c, int d, const QString (&lengths)[4])
{
    ProjectHvac& s = c.set.hvac;
    w.S(s.Kr_SupplyAirTemp_low(d));
    w.I(s.Kr_MaximeraCoolingPower(d));
    w.S(s.Kr_MaxCoolingPower(d));
    w.I(c.coolOn(d));
    w.I(s.Kr_CoolRegen(d));
    w.S(s.Kr_SupplyAirTemp_low(d));
    w.I(s.Bl_UserFlowSel(d));
    for (int r = 1; r <= 5; ++r) {
        w.S(s.Lv_extrem(d, 0, r));
        w.S(s.Lv_extrem(d, 1, r));
    }
    w.I(c.coolOn(d));
    w.I(s.Kr_MaximeraCoolingPower(d));
    w.S(s.Kr_MaxCoolingPower(d));
    w.S(s.Kr_FreeCoolTemp(d));
    w.I(s.Pv_BrytPunkt(d));
    w.I(s.Bl_AC(d));
    w.I(s.Bl_ACnight(d));
    w.S(s.Kr_CoolFactor(d));
    w.I(s.Bl_FreeCool(d));
    w.I(s.Kr_FlowExcSort(d, 4));
    w.I(s.Bl_UserFlowSel(d));
    w.I(s.Kr_Systemval(d));
    w.S(s.Kr_Verkningsgrad(d));
    w.S(s.Kr_VerkningsgradLimit(d));
    w.S(s.Kr_VerkningsgradVariUse(d, 1));
    w.IasS(s.Kr_VerkningsgradFull(d));
    // The heat-recovery table's items in the file's order: (1, 2), (2, 2), (1, 1), (2, 1), (1, 3), ...
    for (const int k : {2, 1, 3, 4})
        for (int m = 0; m <= 1; ++m)
            w.S(s.Kr_VerkningsgradVariabel(d, m, k));
    w.S(s.Kr_SupplyAirTemp_low(d));
    w.S(s.Kr_SupplyAirTemp_high(d));
    w.S(s.Kr_MinFlow(d, 0));
    w.S(s.Kr_MinFlow(d, 1));
    w.I(s.Bl_TwoFlow(d));
    w.S(s.Kr_DFlowBreak(d, 0));
    w.S(s.Kr_DFlowBreak(d, 1));
    w.I(s.Kr_FlowExcSort(d, 5));
    w.I(s.Kr_NightOnlyLowFlow(d));
    w.S(s.Kr_SupplyAirFlow_Max(d));
    w.S(s.Kr_SupplyAirFlow_Dim(d));
    w.S(s.Kr_Max_int_Belastning(d));
    w.S(s.Kr_UteTempMax_inblås(d));
    w.S(s.Kr_UteTempMin_inblås(d));
    w.S(s.Kr_HygienFlow(d, 1));
    w.S(s.Kr_HygienFlow(d, 2));
    w.I(s.Kr_FlowExcSort(d, 2));
    w.I(s.Kr_FlowExcSort(d, 1));
    w.I(s.Kr_CoolRegen(d));
    w.I(c.projectSystemval(d));
    w.S(s.Kr_Fantal(d));
    for (int k = 0; k <= 12; ++k)
        w.S(s.Kr_SFPAdvanced(d, k));
    w.I(s.Kr_FreqContr(d));
    w.I(s.Kr_NightFan(d));
    w.S(s.Bl_ForcedNightCool(d));
    w.S(s.Kr_ForcedNightCool_OFF(d));
    w.I(s.Kr_HygienExist(d));
    w.I(s.Bl_FanSplit);
    w.S(s.Kr_Sfp_HygDay(d));
    w.S(s.Kr_SFP_HygNight(d));
    w.S(s.Kr_SFP_ZeroFlow(d));
    w.IasS(s.Kr_SFP_ExponentType(d));
    w.SasI(s.Kr_SFP_Exponent(d));
    w.S(s.Kr_SFP_Reserve(d));
    w.S(s.Kr_Sfp_HygDay(d));
    w.S(s.Kr_SFP_HygNight(d));
    w.S(s.Kr_LowLimit(d));
    w.S(s.Kr_SFP_FlowData2(d));
    w.S(s.Kr_SFP_FlowData3(d));
    w.I(c.projectUserFlowSel(d));
    w.I(c.projectSystemval(d));
    w.I(c.projectUserFlowSel(d));
    w.S(c.projectSupplyAirFlowDim(d));
    w.S(c.projectHygienFlow(d, 1));
    w.S(c.projectHygienFlow(d, 2));
    for (int i = 1; i <= 3; ++i) {
        // The three flow texts again, each as long as it was in the block of both day types.
        QString kept = s.Kr_FlowExcData(d, i);
        w.raw(kept, lengths[i]);
    }
    for (int i = 0; i <= 12; ++i) {
        w.T(s.Kr_FlowExcData(d, i));
        w.I(s.Kr_FlowExcSort(d, i));
    }
    w.S(s.Bl_ForcedNightCool(d));
    w.S(s.Kr_ForcedNightCool_OFF(d));
    w.V();
}

void walkFile(Walk& w, ClimateSystemFile& c, BinaryFile& f)
{
    ProjectHvac& s = c.set.hvac;
    std::int16_t split = c.workHoliSplit;
    w.I(split);
    w.I(split);
    c.workHoliSplit = split;
    std::int16_t hasWork = c.workdaySchedule ? 1 : 0, hasHoliday = c.holidaySchedule ? 1 : 0;
    w.I(hasWork);
    w.I(hasHoliday);
    // A holiday with a system of its own keeps its values even without a schedule of its own; the
    // reader reads both day types whatever the flags say.
    w.second = w.reading() ? 2 : (hasHoliday == 1 || split != 0 ? 2 : 1);
    for (auto [flag, schedule] : {std::pair{hasWork, &c.workdaySchedule}, std::pair{hasHoliday, &c.holidaySchedule}}) {
        if (flag != 1) {
            if (w.reading())
                schedule->reset();
            continue;
        }
        if (w.reading()) {
            *schedule = std::make_shared<Shema>();
            (*schedule)->ShemaGet(f);
        } else {
            (*schedule)->ShemaPut(f);
        }
    }
    w.V();
    for (int i = 1; i <= 4; ++i) {
        Array<std::int16_t, 1> a{{1, 2}};
        a(1) = s.Kr_SpecialInairI(1, i), a(2) = s.Kr_SpecialInairI(2, i);
        w.pair(a, [&w](std::int16_t& v) { w.I(v); });
        s.Kr_SpecialInairI(1, i) = a(1), s.Kr_SpecialInairI(2, i) = a(2);
    }
    w.V();
    for (int i = 0; i <= 12; ++i) {
        Array<float, 1> a{{1, 2}};
        a(1) = s.Kr_SpecialInairV(1, i), a(2) = s.Kr_SpecialInairV(2, i);
        w.pair(a, [&w](float& v) { w.S(v); });
        s.Kr_SpecialInairV(1, i) = a(1), s.Kr_SpecialInairV(2, i) = a(2);
    }
    w.V();
    w.pair(s.Kr_Systemval, [&w](std::int16_t& v) { w.I(v); });
    {
        const int days[2] = {1, w.reading() ? 2 : w.second};
        for (const int d : days) {
            std::int16_t a = s.Kr_DiffrentInAirTemp(0, d) != 0 ? -1 : 0;
            w.I(a);
            if (w.reading())
                s.Kr_DiffrentInAirTemp(0, d) = a != 0 ? -1 : 0;
            w.S(s.Kr_DiffrentInAirTempValue(d));
        }
    }
    w.V();
    {
        const int days[2] = {1, w.reading() ? 2 : w.second};
        for (int i = 1; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j)
                for (const int d : days)
                    w.S(s.Kr_Details(d, i, j));
        for (int i = 0; i <= 12; ++i) {
            w.T(s.Kr_FlowExcData(1, i));
            w.T(s.Kr_FlowExcData(days[1], i));
            w.I(s.Kr_FlowExcSort(1, i));
            w.I(s.Kr_FlowExcSort(days[1], i));
        }
    }
    // The lengths of the flow texts 1..3 of each day type as this block holds them.
    QString lengths[3][4];
    for (int d = 1; d <= 2; ++d)
        for (int i = 1; i <= 3; ++i)
            lengths[d][i] = s.Kr_FlowExcData(w.reading() ? d : (d == 1 ? 1 : w.second), i);
    w.V();
    w.pair(s.Kr_Fantal, [&w](float& v) { w.S(v); });
    w.S(c.set.Kr_Leaking);
    w.S(c.set.Kr_Leaking2);
    {
        const int days[2] = {1, w.reading() ? 2 : w.second};
        for (const int d : days)
            w.I(s.Bl_DetaljFan(d).Set);
        for (const int d : days)
            w.I(s.Bl_DetaljFan(d).nr);
        for (const int d : days)
            w.T(s.Bl_DetaljFan(d).Text);
    }
    w.pair(s.Bl_AC, [&w](std::int16_t& v) { w.I(v); });
    w.pair(s.Bl_ACnight, [&w](std::int16_t& v) { w.I(v); });
    {
        const int days[2] = {1, w.reading() ? 2 : w.second};
        for (int r = 1; r <= 5; ++r)
            for (const int d : days) {
                w.S(s.Lv_extrem(d, 0, r));
                w.S(s.Lv_extrem(d, 1, r));
            }
    }
    w.pair(s.Kr_HygienExist, [&w](std::int16_t& v) { w.I(v); });
    {
        // Day and night temperatures; a file older than 1.4 gave the workday one value for both.
        const int days[2] = {1, w.reading() ? 2 : w.second};
        Array<float, 2>* temps[6] = {&s.Lv_MinTillatenTemp, &s.Lv_MaxTillatenTemp, &s.Lv_BörTemp,
                                     &s.Lv_MinTillatenTemp, &s.Lv_BörTemp,         &s.Lv_MaxTillatenTemp};
        for (int k = 0; k < 6; ++k) {
            const int period = k < 3 ? 1 : 2;
            w.S((*temps[k])(days[0], period));
            if (w.reading() && period == 2 && w.version < 1.4f - 1e-4f)
                (*temps[k])(1, 2) = (*temps[k])(1, 1);
            w.S((*temps[k])(days[1], period));
        }
    }
    w.pair(s.Kr_CoolPowerLimit, [&w](float& v) { w.S(v); });
    w.pair(s.Kr_SupplyAirFlow_Dim, [&w](float& v) { w.S(v); });
    w.pair(s.Kr_SupplyAirTemp_low, [&w](float& v) { w.S(v); });
    walkDay(w, c, 1, lengths[1]);
    walkDay(w, c, w.reading() ? 2 : w.second, lengths[2]);
    const int days[2] = {1, w.reading() ? 2 : w.second};
    if (w.version > 1.1f + 1e-4f) {
        for (int k = 0; k <= 2; ++k)
            w.S(c.set.Kr_SFP_Curve(k));
    } else {
        c.set.Kr_SFP_Curve.fill(0.0f);
    }
    if (w.version > 1.2f + 1e-4f) {
        for (int k = 2; k <= 4; ++k)
            for (const int d : days)
                w.S(s.Kr_VerkningsgradVariUse(d, k));
        for (const int d : days)
            w.SasI(s.Kr_InAirProtected(d));
    } else {
        for (const int d : days) {
            for (int k = 2; k <= 4; ++k)
                s.Kr_VerkningsgradVariUse(d, k) = 0;
            s.Kr_InAirProtected(d) = 0;
        }
    }
    // The second supply-temperature switches close the file; older files end before them.
    if (w.reading())
        c.hasSecondSwitches = !f.atEnd();
    else
        c.hasSecondSwitches = w.version >= ClimateSystemFileVersion - 1e-4f;
    if (!c.hasSecondSwitches)
        return;
    for (const int d : days) {
        std::int16_t b = s.Kr_DiffrentInAirTemp(1, d) != 0 ? -1 : 0;
        w.I(b);
        if (w.reading())
            s.Kr_DiffrentInAirTemp(1, d) = b != 0 ? -1 : 0;
    }
    // The day blocks hold the fan-power exponent as a whole number; its exact value follows here, where
    // a reader that stops after the switches does not look.
    if (w.reading()) {
        c.hasExactExponents = !f.atEnd();
        if (!c.hasExactExponents)
            return;
    } else {
        c.hasExactExponents = true;
    }
    for (const int d : days) {
        w.S(s.Kr_SFP_Exponent(d));
        // The day block keeps the exponent as a whole number too: one that is no number has none.
        if (w.reading())
            Walk::whole(s.Kr_SFP_Exponent(d));
    }
}

}  // namespace

void WriteClimateSystemFile(BinaryFile& file, const QString& path, const ClimateSystemFile& content, float version)
{
    file.writeString(path);
    ClimateSystemFile c = content;
    Walk w(file, false);
    w.version = version;
    walkFile(w, c, file);
}

ClimateSystemFile ReadClimateSystemFile(BinaryFile& file)
{
    (void)file.readString();
    ClimateSystemFile c;
    Walk w(file, true);
    walkFile(w, c, file);
    c.version = w.version;
    if (!file.atEnd())
        throw TypeMismatchError(QStringLiteral("climate-control system file: trailing bytes"));
    return c;
}

ClimateSystemFile ClimateSystemFileOf(const ClimateSystemSet& set, const ClimateWindowMemory& memory,
                                      bool workHoliSplit, bool setPointMode, ShemaRef workdaySchedule,
                                      ShemaRef holidaySchedule, const ProjectHvac& project)
{
    ClimateSystemFile c;
    c.workHoliSplit = workHoliSplit ? 1 : 0;
    c.workdaySchedule = std::move(workdaySchedule);
    c.holidaySchedule = std::move(holidaySchedule);
    c.set = set;
    // The temperatures as the window shows them, as OK would store them.
    auto number = [](const QString& t) { return static_cast<float>(NumValueSimple(t)); };
    ProjectHvac& s = c.set.hvac;
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p) {
            const int o = p == 1 ? 0 : 10;
            s.Lv_MinTillatenTemp(d, p) = number(memory.Memory_TVarde(d, o));
            if (memory.Memory_CoolOn(d) != 0) {
                s.Lv_MaxTillatenTemp(d, p) = number(memory.Memory_TVarde(d, o + 1));
                s.Lv_BörTemp(d, p) = setPointMode ? number(memory.Memory_TVarde(d, o + 2)) : s.Lv_MaxTillatenTemp(d, p);
            } else {
                s.Lv_MaxTillatenTemp(d, p) = s.Lv_BörTemp(d, p) = 999.0f;
            }
        }
    for (int d = 1; d <= 2; ++d) {
        c.coolOn(d) = memory.Memory_CoolOn(d);
        c.projectSystemval(d) = project.Kr_Systemval(d);
        c.projectUserFlowSel(d) = project.Bl_UserFlowSel(d);
        c.projectSupplyAirFlowDim(d) = project.Kr_SupplyAirFlow_Dim(d);
        c.projectHygienFlow(d, 1) = project.Kr_HygienFlow(d, 1);
        c.projectHygienFlow(d, 2) = project.Kr_HygienFlow(d, 2);
    }
    return c;
}

void TakeClimateSystemFileValues(ProjectHvac& to, const ClimateSystemFile& file)
{
    const ProjectHvac& from = file.set.hvac;
    to.Kr_SpecialInairI = from.Kr_SpecialInairI;
    to.Kr_SpecialInairV = from.Kr_SpecialInairV;
    for (int d = 1; d <= 2; ++d) {
        to.Kr_DiffrentInAirTemp(0, d) = from.Kr_DiffrentInAirTemp(0, d);
        if (file.hasSecondSwitches)
            to.Kr_DiffrentInAirTemp(1, d) = from.Kr_DiffrentInAirTemp(1, d);
    }
    to.Kr_DiffrentInAirTempValue = from.Kr_DiffrentInAirTempValue;
    to.Kr_Details = from.Kr_Details;
    to.Kr_FlowExcData = from.Kr_FlowExcData;
    to.Kr_FlowExcSort = from.Kr_FlowExcSort;
    to.Kr_Fantal = from.Kr_Fantal;
    to.Bl_DetaljFan = from.Bl_DetaljFan;
    to.Bl_AC = from.Bl_AC;
    to.Bl_ACnight = from.Bl_ACnight;
    for (int d = 1; d <= 2; ++d)
        for (int part = 0; part <= 1; ++part)
            for (int r = 1; r <= 5; ++r)
                to.Lv_extrem(d, part, r) = from.Lv_extrem(d, part, r);
    to.Kr_HygienExist = from.Kr_HygienExist;
    to.Lv_MinTillatenTemp = from.Lv_MinTillatenTemp;
    to.Lv_MaxTillatenTemp = from.Lv_MaxTillatenTemp;
    to.Lv_BörTemp = from.Lv_BörTemp;
    to.Kr_CoolPowerLimit = from.Kr_CoolPowerLimit;
    to.Kr_SupplyAirFlow_Dim = from.Kr_SupplyAirFlow_Dim;
    to.Kr_SupplyAirTemp_low = from.Kr_SupplyAirTemp_low;
    to.Kr_MaximeraCoolingPower = from.Kr_MaximeraCoolingPower;
    to.Kr_MaxCoolingPower = from.Kr_MaxCoolingPower;
    to.Kr_CoolRegen = from.Kr_CoolRegen;
    to.Bl_UserFlowSel = from.Bl_UserFlowSel;
    to.Kr_FreeCoolTemp = from.Kr_FreeCoolTemp;
    to.Pv_BrytPunkt = from.Pv_BrytPunkt;
    to.Kr_CoolFactor = from.Kr_CoolFactor;
    to.Bl_FreeCool = from.Bl_FreeCool;
    to.Kr_Systemval = from.Kr_Systemval;
    to.Kr_Verkningsgrad = from.Kr_Verkningsgrad;
    to.Kr_VerkningsgradLimit = from.Kr_VerkningsgradLimit;
    to.Kr_VerkningsgradFull = from.Kr_VerkningsgradFull;
    to.Kr_InAirProtected = from.Kr_InAirProtected;
    for (int d = 1; d <= 2; ++d) {
        for (int k = 1; k <= 4; ++k) {
            to.Kr_VerkningsgradVariUse(d, k) = from.Kr_VerkningsgradVariUse(d, k);
            for (int m = 0; m <= 1; ++m)
                to.Kr_VerkningsgradVariabel(d, m, k) = from.Kr_VerkningsgradVariabel(d, m, k);
        }
    }
    to.Kr_SupplyAirTemp_high = from.Kr_SupplyAirTemp_high;
    to.Kr_MinFlow = from.Kr_MinFlow;
    to.Bl_TwoFlow = from.Bl_TwoFlow;
    to.Kr_DFlowBreak = from.Kr_DFlowBreak;
    to.Kr_NightOnlyLowFlow = from.Kr_NightOnlyLowFlow;
    to.Kr_SupplyAirFlow_Max = from.Kr_SupplyAirFlow_Max;
    to.Kr_Max_int_Belastning = from.Kr_Max_int_Belastning;
    to.Kr_UteTempMax_inblås = from.Kr_UteTempMax_inblås;
    to.Kr_UteTempMin_inblås = from.Kr_UteTempMin_inblås;
    to.Kr_HygienFlow = from.Kr_HygienFlow;
    to.Kr_SFPAdvanced = from.Kr_SFPAdvanced;
    to.Kr_FreqContr = from.Kr_FreqContr;
    to.Kr_NightFan = from.Kr_NightFan;
    to.Bl_ForcedNightCool = from.Bl_ForcedNightCool;
    to.Kr_ForcedNightCool_OFF = from.Kr_ForcedNightCool_OFF;
    to.Bl_FanSplit = from.Bl_FanSplit;
    to.Kr_Sfp_HygDay = from.Kr_Sfp_HygDay;
    to.Kr_SFP_HygNight = from.Kr_SFP_HygNight;
    to.Kr_SFP_ZeroFlow = from.Kr_SFP_ZeroFlow;
    to.Kr_SFP_ExponentType = from.Kr_SFP_ExponentType;
    to.Kr_SFP_Exponent = from.Kr_SFP_Exponent;
    to.Kr_SFP_Reserve = from.Kr_SFP_Reserve;
    to.Kr_LowLimit = from.Kr_LowLimit;
    to.Kr_SFP_FlowData2 = from.Kr_SFP_FlowData2;
    to.Kr_SFP_FlowData3 = from.Kr_SFP_FlowData3;
}

namespace {

// The holiday of a project without a system of its own: every value the file carries follows the
// workday's (the file's pairs, its temperatures and the day block's values alike).
void holidayLikeWorkday(ProjectHvac& w)
{
    // Day type 2 takes day type 1 of an array whose first index is the day type.
    auto both = [](auto& a) {
        const std::size_t per = a.size() / 2;
        std::copy(a.data(), a.data() + per, a.data() + per);
    };
    both(w.Kr_SpecialInairI), both(w.Kr_SpecialInairV), both(w.Kr_DiffrentInAirTempValue), both(w.Kr_Details);
    both(w.Kr_FlowExcData), both(w.Kr_FlowExcSort), both(w.Kr_Fantal), both(w.Bl_DetaljFan), both(w.Bl_AC);
    both(w.Bl_ACnight), both(w.Lv_extrem), both(w.Kr_HygienExist), both(w.Lv_MinTillatenTemp);
    both(w.Lv_MaxTillatenTemp), both(w.Lv_BörTemp), both(w.Kr_CoolPowerLimit), both(w.Kr_SupplyAirFlow_Dim);
    both(w.Kr_SupplyAirTemp_low), both(w.Kr_MaximeraCoolingPower), both(w.Kr_MaxCoolingPower);
    both(w.Kr_CoolRegen), both(w.Bl_UserFlowSel), both(w.Kr_FreeCoolTemp), both(w.Pv_BrytPunkt);
    both(w.Kr_CoolFactor), both(w.Bl_FreeCool), both(w.Kr_Systemval), both(w.Kr_Verkningsgrad);
    both(w.Kr_VerkningsgradLimit), both(w.Kr_VerkningsgradFull), both(w.Kr_InAirProtected);
    both(w.Kr_VerkningsgradVariUse), both(w.Kr_VerkningsgradVariabel), both(w.Kr_SupplyAirTemp_high);
    both(w.Kr_MinFlow), both(w.Bl_TwoFlow), both(w.Kr_DFlowBreak), both(w.Kr_NightOnlyLowFlow);
    both(w.Kr_SupplyAirFlow_Max), both(w.Kr_Max_int_Belastning), both(w.Kr_UteTempMax_inblås);
    both(w.Kr_UteTempMin_inblås), both(w.Kr_HygienFlow), both(w.Kr_SFPAdvanced), both(w.Kr_FreqContr);
    both(w.Kr_NightFan), both(w.Bl_ForcedNightCool), both(w.Kr_ForcedNightCool_OFF), both(w.Kr_Sfp_HygDay);
    both(w.Kr_SFP_HygNight), both(w.Kr_SFP_ZeroFlow), both(w.Kr_SFP_ExponentType), both(w.Kr_SFP_Exponent);
    both(w.Kr_SFP_Reserve), both(w.Kr_LowLimit), both(w.Kr_SFP_FlowData2), both(w.Kr_SFP_FlowData3);
    // This one has the day type second.
    for (int item = 0; item <= 1; ++item)
        w.Kr_DiffrentInAirTemp(item, 2) = w.Kr_DiffrentInAirTemp(item, 1);
}

// The design supply-air flow of day type d by its flow choice. A choice outside -1..1 keeps the design
// flow and is told; without the air-flow calculation the computed choices keep it too.
void designFlowAfterLoad(ProjectHvac& h, int d, const ClimateSystemLoadServices& s)
{
    const Integer choice = h.Bl_UserFlowSel(d);
    if (choice == 1) {
        h.Kr_SupplyAirFlow_Dim(d) = h.Kr_SupplyAirFlow_Max(d);
    } else if (choice == -1 || choice == 0) {
        if (!s.calcAirFlow)
            return;
        h.Kr_SupplyAirFlow_Calc(d) = s.calcAirFlow(d, h.Kr_SupplyAirTemp_low(d));
        h.Kr_SupplyAirFlow_Dim(d) = choice == -1 ? h.Kr_SupplyAirFlow_Calc(d)
                                                 : std::min(h.Kr_SupplyAirFlow_Calc(d), h.Kr_SupplyAirFlow_Max(d));
    } else if (s.prompt && s.texts) {
        s.prompt->message(s.texts->Strings(1194), Buttons::Ok, Icon::Question, QStringLiteral("Modul: Darire Vovovoro"));
    }
}

// The supply-air flows of day type d once the file's values are in: the lowest design flow, the design
// flow by the flow choice, and the hygiene flow as the design flow of a system without an air-handling
// unit of its own.
void flowsAfterLoad(ProjectHvac& h, int d, const ClimateSystemLoadServices& s)
{
    if (h.Kr_SupplyAirFlow_Max(d) < 0.01f)
        h.Kr_SupplyAirFlow_Max(d) = 0.01f;
    designFlowAfterLoad(h, d, s);
    const Integer kind = h.Kr_Systemval(d);
    if (kind == 3 || kind == 4 || kind == 5) {
        h.Bl_UserFlowSel(d) = 1;
        h.Kr_SupplyAirFlow_Dim(d) = std::max(h.Kr_HygienFlow(d, 1), h.Kr_HygienFlow(d, 2));
    }
}

}  // namespace

bool LoadClimateSystemFile(const QString& path, ProjectModel& project, const ClimateSystemLoadServices& services)
{
    ClimateSystemFile file;
    {
        BinaryFile f;
        if (!f.open(path, BinaryFile::Mode::Read))
            throw FileError(FileError::FileNotFound);
        file = ReadClimateSystemFile(f);
    }
    // What a system file can change in the project.
    auto state = [&project] {
        return std::tuple(project.hvac, project.kr.HVACDAY, project.kr.Kr_SFP_Curve, project.building.Kr_Leaking,
                          project.building.Kr_Leaking2, project.building.Kr_Leakfakt);
    };
    const auto before = state();
    const bool split = file.workHoliSplit != 0;
    ProjectHvac& h = project.hvac;
    project.kr.HVACDAY = split ? 1 : 0;
    if (services.schedules && services.prompt && services.texts)
        for (int d = 1; d <= 2; ++d)
            if (const ShemaRef& sh = d == 1 ? file.workdaySchedule : file.holidaySchedule)
                services.schedules->setLShema(*services.prompt, *services.texts, d, 0, 1, 1, sh);
    TakeClimateSystemFileValues(h, file);
    // The values the file keeps as the project had them when it was written are the project's now.
    for (int d = 1; d <= 2; ++d) {
        h.Kr_Systemval(d) = file.projectSystemval(d);
        h.Bl_UserFlowSel(d) = file.projectUserFlowSel(d);
        h.Kr_SupplyAirFlow_Dim(d) = file.projectSupplyAirFlowDim(d);
        h.Kr_HygienFlow(d, 1) = file.projectHygienFlow(d, 1);
        h.Kr_HygienFlow(d, 2) = file.projectHygienFlow(d, 2);
        for (int i = 0; i <= 12; ++i)
            h.Kr_FlowExcData(d, i).replace(QLatin1Char(','), QLatin1Char('.'));
    }
    if (!split)
        holidayLikeWorkday(h);
    project.kr.Kr_SFP_Curve = file.set.Kr_SFP_Curve;
    project.building.Kr_Leaking = file.set.Kr_Leaking;
    project.building.Kr_Leaking2 = file.set.Kr_Leaking2;
    auto leakFactor = [&project] {
        project.building.Kr_Leakfakt = envelope::LeakGrowthFactor(project.building.Kr_Leaking,
                                                                   project.building.Kr_Leaking2);
    };
    leakFactor();
    flowsAfterLoad(h, 1, services);
    if (split) {
        flowsAfterLoad(h, 2, services);
    } else {
        h.Kr_SupplyAirFlow_Max(2) = h.Kr_SupplyAirFlow_Max(1);
        h.Kr_SupplyAirFlow_Calc(2) = h.Kr_SupplyAirFlow_Calc(1);
        h.Kr_SupplyAirFlow_Dim(2) = h.Kr_SupplyAirFlow_Dim(1);
        h.Bl_UserFlowSel(2) = h.Bl_UserFlowSel(1);
        for (int i = 0; i <= 12; ++i) {
            h.Kr_FlowExcData(2, i) = h.Kr_FlowExcData(1, i);
            h.Kr_FlowExcSort(2, i) = h.Kr_FlowExcSort(1, i);
        }
    }
    for (int d = 1; d <= 2; ++d) {
        h.Bl_ACnight(d) = 1;
        if (h.Kr_CoolRegen(d) != -1)
            designFlowAfterLoad(h, d, services);
        // Without fan powers of their own the fan power goes half to each fan, or all to the exhaust fan
        // of an exhaust-air or natural-draught system.
        if (h.Bl_FanSplit == 0) {
            const Integer kind = h.Kr_Systemval(d);
            if (kind == 4 || kind == 5) {
                h.Kr_Sfp_HygDay(d) = 0.0f;
                h.Kr_SFP_HygNight(d) = h.Kr_Fantal(d);
            } else if (kind >= 0 && kind <= 3) {
                h.Kr_Sfp_HygDay(d) = h.Kr_SFP_HygNight(d) = h.Kr_Fantal(d) / 2;
            }
        }
        // An input change waiting to be stamped: the loaded project is stamped, which clears the flag, so
        // this runs for the first day type only. The project loaded here is a case's own copy, whose
        // change stamp nothing reads; clearing the flag is what the stamp leaves in it.
        if (project.bs.PendingChange) {
            leakFactor();
            project.bs.PendingChange = false;
            flowsAfterLoad(h, d, services);
            if (services.rememberFlowUnit)
                for (int i = 0; i <= 12; ++i)
                    services.rememberFlowUnit(i, h.Kr_FlowExcSort(d, i));
        }
    }
    const bool changed = state() != before;
    return changed;
}

}  // namespace kr7
