/*
 * Resets, copies, writes and reads the stored state of the hot-water model. The constructor and
 * load start from the same reset, and one list of fields serves both ways of copying. store writes
 * bare values one after another and load takes them back by position, so for a given version the
 * two sequences must agree. Versions before 201201 hold no section, and load then derives the
 * model from the use profile. Where there is a floor area load ends with Calc, so that the yearly
 * energy, the distribution tables and the window texts match the fields just read.
 */
#include "model/hotwater/hot_water.h"

#include "core/files/binary_file.h"

#include <cmath>

namespace kr7 {

HotWater_Class::HotWater_Class()
{
    SetInitialValues();
}

// Runs in the constructor and at the start of load, so a field that a file version lacks gets the
// value given here and not one left from a project read before. Calculated results such as
// AnnualEnergy and the texts in mirror are not touched; Calc writes those.
void HotWater_Class::SetInitialValues()
{
    VVC_Exist = 0;
    VVC_Power = 0;
    VVC_PowerToWater = 0;
    // GetSommerPart compares with exactly -999 to recognise an unset limit and then splits the
    // year evenly, so this number must stay the same here, in the header, in load and in that
    // test.
    SommerTemp = -999;
    WinterTemp = -999;
    SommerTempAndel = WinterTempAndel = BetweenTempAndel = 0;
    SommerPart = WinterPart = 0;
    // GetSommerPart replaces both inverses with 1 / share once the season limits are set; a share
    // of 0.45 gives 2.22.
    SommerPartInv = 1000;
    WinterPartInv = 1000;
    MenuTab = DurationOfMaxflow = DetaledInputs = Menu = 0;
    Consume = 0;
    ConsumeSort = 0;
    ColdWaterTempSummer = ColdWaterTempWinter = 0;
    ColdWatertempAuto = 0;
    HotWatertemp = 0;
    PartSummerTime = 0;
    PartSummerTimeAuto = 0;
    PartWeekendTime = 0;
    PartWeekendTimeAuto = 0;
    PartNightTime = 0;
    PartNightTimeAuto = 0;
    VolumeAuto = Volume = PartDaytime = 0;
    PartDaytimeAuto = 0;
    UA = 0;
    UA_Int = 0;
    MaxFlow = 0;
    MaxFlowAuto = 0;
    MaxFlowDuration = HeatBalance = HeatBalance_i = HeatBalance_o = HeatBalance_re = 0;
    HeatBalance_inc = 0;
    VarmWaterRecy_.fill(0);
    DimEffekt = 0;
    DimEffektAuto = Ackumlatorberäkning = 0;
    ToIndoor = 0;
    q_.fill(0);
    Qm_.fill(0);
    Distrub_Sort = 0;
    SommerCorr = WinterCorr = 0;
    // A year counts 365 × 24 = 8760 hours, with no leap day. The float numerator matters: in
    // integers 1 / 8760 would be 0.
    PerHourOfYear = 1.0f / 8760;
    PerMinuteOfYear = 1.0f / 8760 / 60;
    PerSecondOfYear = 1.0f / 8760 / 3600;
}

// Lays a default system over an object that is already reset. Fields not named here, such as
// MaxFlow or DimEffektAuto, keep what they had, and no result exists until Calc is called.
void HotWater_Class::SetStartupValues()
{
    Menu = 1;
    // With ConsumeSort 0 the figure is a yearly volume, here 100 m³ of hot water.
    Consume = 100;
    ConsumeSort = 0;
    ColdWaterTempSummer = 15;
    ColdWaterTempWinter = 5;
    ColdWatertempAuto = 1;
    HotWatertemp = 60;
    PartNightTimeAuto = 1;
    // The night part has 14 of the 24 hours, so an even use puts 14 / 24 × 100 = 58.33 % there.
    PartNightTime = 1400.0f / 24;
    PartSummerTimeAuto = 1;
    PartSummerTime = 50;
    PartWeekendTimeAuto = 1;
    // Two weekend days of seven: 2 / 7 × 100 = 28.57 %.
    PartWeekendTime = 200.0f / 7;
    Volume = 500;
    UA = 5;
    // Between 0 and 14 °C outdoors the calculation passes gradually from winter to summer use;
    // equal limits would turn that into a step.
    SommerTemp = 14;
    WinterTemp = 0;
    SommerTempAndel = WinterTempAndel = BetweenTempAndel = 0;
    SommerPart = WinterPart = 0;
}

// The copied fields, in their order; copy(target, source) is called for each.
template <typename Copier>
void HotWater_Class::copyFields(const HotWater_Class& s, Copier&& copy)
{
    // A field listed here takes part in both CopyOf and CopyOfCheck. What Calc derives, such as
    // AnnualEnergy, the distribution tables and mirror, is not in the list, so the target shows
    // its own earlier results until it is calculated again.
    copy(VVC_Exist, s.VVC_Exist);
    copy(VVC_Power, s.VVC_Power);
    copy(VVC_PowerToWater, s.VVC_PowerToWater);
    copy(SommerTemp, s.SommerTemp);
    copy(WinterTemp, s.WinterTemp);
    copy(SommerTempAndel, s.SommerTempAndel);
    copy(WinterTempAndel, s.WinterTempAndel);
    copy(BetweenTempAndel, s.BetweenTempAndel);
    copy(SommerPart, s.SommerPart);
    copy(WinterPart, s.WinterPart);
    copy(MenuTab, s.MenuTab);
    copy(DurationOfMaxflow, s.DurationOfMaxflow);
    copy(DetaledInputs, s.DetaledInputs);
    copy(Menu, s.Menu);
    copy(Consume, s.Consume);
    copy(ConsumeSort, s.ConsumeSort);
    copy(ColdWaterTempSummer, s.ColdWaterTempSummer);
    copy(ColdWaterTempWinter, s.ColdWaterTempWinter);
    copy(ColdWatertempAuto, s.ColdWatertempAuto);
    copy(HotWatertemp, s.HotWatertemp);
    copy(PartSummerTime, s.PartSummerTime);
    copy(PartSummerTimeAuto, s.PartSummerTimeAuto);
    copy(PartWeekendTime, s.PartWeekendTime);
    copy(PartWeekendTimeAuto, s.PartWeekendTimeAuto);
    copy(PartNightTime, s.PartNightTime);
    copy(PartNightTimeAuto, s.PartNightTimeAuto);
    copy(VolumeAuto, s.VolumeAuto);
    copy(Volume, s.Volume);
    copy(PartDaytime, s.PartDaytime);
    copy(PartDaytimeAuto, s.PartDaytimeAuto);
    copy(UA, s.UA);
    copy(UA_Int, s.UA_Int);
    copy(MaxFlow, s.MaxFlow);
    copy(MaxFlowAuto, s.MaxFlowAuto);
    copy(MaxFlowDuration, s.MaxFlowDuration);
    copy(HeatBalance, s.HeatBalance);
    copy(HeatBalance_i, s.HeatBalance_i);
    copy(HeatBalance_o, s.HeatBalance_o);
    copy(HeatBalance_re, s.HeatBalance_re);
    copy(HeatBalance_inc, s.HeatBalance_inc);
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i)
            copy(VarmWaterRecy_(i, j), s.VarmWaterRecy_(i, j));
    copy(DimEffekt, s.DimEffekt);
    copy(DimEffektAuto, s.DimEffektAuto);
    copy(Ackumlatorberäkning, s.Ackumlatorberäkning);
    copy(ToIndoor, s.ToIndoor);
    // The subscripts follow the declared bounds: q_ starts at 1, and row 0 of Qm_ is the whole
    // year, ahead of the twelve months.
    for (int k = 1; k <= 4; ++k)
        copy(q_(k), s.q_(k));
    for (int m = 0; m <= 12; ++m)
        for (int k = 1; k <= 4; ++k)
            copy(Qm_(m, k), s.Qm_(m, k));
    copy(Distrub_Sort, s.Distrub_Sort);
    copy(SommerCorr, s.SommerCorr);
    copy(WinterCorr, s.WinterCorr);
}

void HotWater_Class::CopyOf(const HotWater_Class& source)
{
    copyFields(source, [](auto& target, const auto& value) { target = value; });
}

// Copies the same fields as CopyOf and answers true if at least one differed. It does not stop at
// the first difference: with Volume 500 here and 300 in the source, the rest of the list is still
// compared and copied.
bool HotWater_Class::CopyOfCheck(const HotWater_Class& source)
{
    bool changed = false;
    copyFields(source, [&changed](auto& target, const auto& value) {
        // The comparison has no tolerance, so a difference in the last bit of a float counts as a
        // change. A NaN is unequal even to itself and therefore reports a change at each call.
        if (target != value) {
            changed = true;
            target = value;
        }
    });
    return changed;
}

// The order of the calls is the file format. A field added, dropped or moved shifts what load
// reads after it, so load has to change in step, and under a new version if existing files are to
// stay readable.
void HotWater_Class::store(BinaryFile& f, double version) const
{
    if (version < 201201)
        return;
    if (version < 201202) {
        // The first form of the section, of 201201 files: the day share in place of the night share.
        f.writeInteger(ColdWatertempAuto);
        f.writeSingle(HotWatertemp);
        f.writeInteger(PartNightTimeAuto);
        // load undoes this with the same subtraction: a night share of 58.33 is written as 41.67
        // and comes back as 58.33.
        f.writeSingle(100 - PartNightTime);
        f.writeInteger(PartSummerTimeAuto);
        f.writeSingle(PartSummerTime);
        f.writeSingle(Volume);
        f.writeSingle(UA);
        f.writeInteger(UA_Int);
        f.writeSingle(MaxFlow);
        f.writeSingle(MaxFlowDuration);
        f.writeSingle(HeatBalance);
        f.writeSingle(HeatBalance_i);
        f.writeSingle(HeatBalance_o);
        f.writeInteger(HeatBalance_inc);
        f.writeSingle(DimEffekt);
        f.writeInteger(DimEffektAuto);
        // The first subscript runs fastest: (0,0), (1,0), (2,0), then (0,1). load nests its loops
        // the same way; swapping them on one side would transpose the table.
        for (int j = 0; j <= 2; ++j)
            for (int i = 0; i <= 2; ++i)
                f.writeSingle(VarmWaterRecy_(i, j));
        f.writeInteger(Ackumlatorberäkning);
        f.writeSingle(ToIndoor);
        return;
    }
    // load reads this integer and drops it, yet it must be written, because without it VVC_Exist
    // and what follows would be read one value off.
    f.writeInteger(2);
    f.writeInteger(VVC_Exist);
    f.writeSingle(VVC_Power);
    f.writeSingle(VVC_PowerToWater);
    f.writeSingle(SommerTemp);
    f.writeSingle(WinterTemp);
    f.writeSingle(SommerTempAndel);
    f.writeSingle(WinterTempAndel);
    f.writeSingle(BetweenTempAndel);
    f.writeSingle(SommerPart);
    f.writeSingle(WinterPart);
    f.writeSingle(SommerPartInv);
    f.writeSingle(WinterPartInv);
    f.writeInteger(MenuTab);
    f.writeInteger(DurationOfMaxflow);
    f.writeInteger(DetaledInputs);
    f.writeInteger(Menu);
    f.writeSingle(Consume);
    f.writeInteger(ConsumeSort);
    f.writeSingle(ColdWaterTempSummer);
    f.writeSingle(ColdWaterTempWinter);
    f.writeInteger(ColdWatertempAuto);
    f.writeSingle(HotWatertemp);
    f.writeSingle(PartSummerTime);
    f.writeInteger(PartSummerTimeAuto);
    f.writeSingle(PartWeekendTime);
    f.writeInteger(PartWeekendTimeAuto);
    f.writeSingle(PartNightTime);
    f.writeInteger(PartNightTimeAuto);
    f.writeSingle(VolumeAuto);
    f.writeSingle(Volume);
    f.writeSingle(PartDaytime);
    f.writeInteger(PartDaytimeAuto);
    f.writeSingle(UA);
    f.writeInteger(UA_Int);
    f.writeSingle(MaxFlow);
    f.writeInteger(MaxFlowAuto);
    f.writeSingle(MaxFlowDuration);
    f.writeSingle(HeatBalance);
    f.writeSingle(HeatBalance_i);
    f.writeSingle(HeatBalance_o);
    f.writeSingle(HeatBalance_re);
    f.writeInteger(HeatBalance_inc);
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i)
            f.writeSingle(VarmWaterRecy_(i, j));
    f.writeSingle(DimEffekt);
    f.writeInteger(DimEffektAuto);
    f.writeInteger(Ackumlatorberäkning);
    f.writeSingle(ToIndoor);
    for (int k = 1; k <= 4; ++k)
        f.writeSingle(q_(k));
    // Thirteen rows of four, 52 numbers: the year in row 0, then the months.
    for (int m = 0; m <= 12; ++m)
        for (int k = 1; k <= 4; ++k)
            f.writeSingle(Qm_(m, k));
    f.writeInteger(Distrub_Sort);
    f.writeSingle(SommerCorr);
    f.writeSingle(WinterCorr);
}

// The result concerns the floats alone; integers are taken as they come. Even when it is false the
// object is filled and, given a floor area, calculated.
bool HotWater_Class::load(BinaryFile& f, double v, const QVV_Class& use, HotWaterEnvironment& env, const Texts& texts,
                          Prompt& prompt)
{
    SetInitialValues();
    // A stored number that is no finite number (damage, or a fault of an older writer) would spoil
    // every calculation that uses it: the field keeps its default and the user is told once.
    bool replaced = false;
    // The number is read before it is tested, so a rejected one still moves the file position on
    // and the fields after it stay aligned.
    auto single = [&f, &replaced](float& field) {
        const float x = f.readSingle();
        if (std::isfinite(x))
            field = x;
        else
            replaced = true;
    };
    if (v > 201201) {
        (void)f.readInteger();
        VVC_Exist = f.readInteger();
        single(VVC_Power);
        single(VVC_PowerToWater);
        single(SommerTemp);
        single(WinterTemp);
        single(SommerTempAndel);
        single(WinterTempAndel);
        single(BetweenTempAndel);
        single(SommerPart);
        single(WinterPart);
        single(SommerPartInv);
        single(WinterPartInv);
        MenuTab = f.readInteger();
        DurationOfMaxflow = f.readInteger();
        DetaledInputs = f.readInteger();
        Menu = f.readInteger();
        single(Consume);
        ConsumeSort = f.readInteger();
        single(ColdWaterTempSummer);
        single(ColdWaterTempWinter);
        ColdWatertempAuto = f.readInteger();
        single(HotWatertemp);
        single(PartSummerTime);
        PartSummerTimeAuto = f.readInteger();
        single(PartWeekendTime);
        PartWeekendTimeAuto = f.readInteger();
        single(PartNightTime);
        PartNightTimeAuto = f.readInteger();
        single(VolumeAuto);
        single(Volume);
        single(PartDaytime);
        PartDaytimeAuto = f.readInteger();
        single(UA);
        UA_Int = f.readInteger();
        single(MaxFlow);
        MaxFlowAuto = f.readInteger();
        single(MaxFlowDuration);
        single(HeatBalance);
        single(HeatBalance_i);
        single(HeatBalance_o);
        single(HeatBalance_re);
        HeatBalance_inc = f.readInteger();
        for (int j = 0; j <= 2; ++j)
            for (int i = 0; i <= 2; ++i)
                single(VarmWaterRecy_(i, j));
        single(DimEffekt);
        DimEffektAuto = f.readInteger();
        Ackumlatorberäkning = f.readInteger();
        single(ToIndoor);
        for (int k = 1; k <= 4; ++k)
            single(q_(k));
        for (int m = 0; m <= 12; ++m)
            for (int k = 1; k <= 4; ++k)
                single(Qm_(m, k));
        Distrub_Sort = f.readInteger();
        single(SommerCorr);
        single(WinterCorr);
    } else if (v == 201201) {
        SommerTemp = WinterTemp = -999;
        ColdWatertempAuto = f.readInteger();
        single(HotWatertemp);
        PartNightTimeAuto = f.readInteger();
        // The subtraction keeps this value from going through single, so the test is repeated
        // here. A bad day share leaves PartNightTime at 0 unless the automatic flag below sets it.
        const float dayShare = f.readSingle();  // the file holds the day share
        if (std::isfinite(dayShare))
            PartNightTime = 100 - dayShare;
        else
            replaced = true;
        if (PartNightTimeAuto == 1)
            PartNightTime = 1400.0f / 24;
        // Both summer values must be read to reach Volume, although the automatic 50 % set further
        // down replaces them.
        PartSummerTimeAuto = f.readInteger();
        single(PartSummerTime);
        if (PartSummerTimeAuto == 1)
            PartSummerTime = 50;
        PartWeekendTimeAuto = 1;
        PartSummerTimeAuto = 1;
        PartSummerTime = 50;
        SommerTemp = 14;
        WinterTemp = 0;
        Distrub_Sort = 0;
        PartWeekendTime = 200.0f / 7;
        single(Volume);
        single(UA);
        UA_Int = f.readInteger();
        single(MaxFlow);
        single(MaxFlowDuration);
        single(HeatBalance);
        single(HeatBalance_i);
        single(HeatBalance_o);
        HeatBalance_inc = f.readInteger();
        single(DimEffekt);
        DimEffektAuto = f.readInteger();
        for (int j = 0; j <= 2; ++j)
            for (int i = 0; i <= 2; ++i)
                single(VarmWaterRecy_(i, j));
        Ackumlatorberäkning = f.readInteger();
        single(ToIndoor);
    } else {
        // Older files have no section: the system is derived from the use profile.
        Menu = 1;
        SommerTemp = WinterTemp = -999;
        // The profile's figure is per m² of floor, and ConsumeSort 1 makes GetConsume multiply it
        // by the area.
        Consume = use.Ene(0);
        ConsumeSort = 1;
        ColdWaterTempSummer = ColdWaterTempWinter = use.TempKallvatten;
        ColdWatertempAuto = 1;
        HotWatertemp = use.TempVarmvatten;
        PartNightTimeAuto = 1;
        // A yearly use of 30 with a night figure of 12 gives a night share of 40 %. A use of
        // 0.0001 or less cannot carry the division, so the even 58.33 % is taken.
        PartNightTime = use.Ene(0) <= 0.0001f ? 1400.0f / 24 : use.Ene(2) / use.Ene(0) * 100;
        // The night share read from the profile is the user's; as an automatic share the calculation
        // would put the even split in its place.
        if (use.Ene(0) > 0.0001f)
            PartNightTimeAuto = 0;
        PartSummerTime = 50;
        PartWeekendTime = 200.0f / 7;
        PartSummerTimeAuto = PartWeekendTimeAuto = 1;
        Volume = 0;
        UA = 0;
        UA_Int = 1;
        Distrub_Sort = 0;
        // Needed already here, since the design flow below divides by it; Calc sets it again from
        // the temperature fields.
        TempRise = use.TempVarmvatten - use.TempKallvatten;
        WaterSpecificHeat = WaterHeatPerLitreKelvin;
        MaxFlowDuration = 15;
        HeatBalance_i = HeatBalance_o = 0;
        // W per m² times m² gives W, and / 1000 kW: 5 W/m² on 120 m² is 0.6 kW. With a rise of 50
        // K the flow below is then 0.6 / 50 / 4.181 × 60 = 0.17 l/min.
        DimEffekt = env.Kr_Totalyta * use.Eff(0) / 1000;
        // Equal hot- and cold-water temperatures leave no flow to derive; the flow is then 0 rather
        // than an arithmetic error that would end the project read.
        MaxFlow = TempRise != 0 ? DimEffekt / TempRise / WaterHeatPerLitreKelvin * 60 : 0.0f;
        DimEffektAuto = 1;
        HeatBalance_inc = 1;
        HeatBalance = UA;
        VarmWaterRecy_.fill(0);
        // 4 selects sizing from a given tank when DetaledInputs is 1. The reset has left
        // DetaledInputs at 0, and Calc then reaches the same tank sizing through its other branch.
        Ackumlatorberäkning = 4;
        ToIndoor = 0;
    }
    // The results follow from the fields just read; a project without a floor area has none to give,
    // and the section is kept as read rather than failing the whole project.
    if (env.Kr_Totalyta != 0)
        Calc(env, texts, prompt);
    return !replaced;
}

}  // namespace kr7
