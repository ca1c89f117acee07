#include "model/hotwater/hot_water.h"

#include "core/files/binary_file.h"

namespace kr7 {

HotWater_Class::HotWater_Class()
{
    SetInitialValues();
}

void HotWater_Class::SetInitialValues()
{
    VVC_Exist = 0;
    VVC_Power = 0;
    VVC_PowerToWater = 0;
    SommerTemp = -999;
    WinterTemp = -999;
    SommerTempAndel = WinterTempAndel = BetweenTempAndel = 0;
    SommerPart = WinterPart = 0;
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
    PerHourOfYear = 1.0f / 8760;
    PerMinuteOfYear = 1.0f / 8760 / 60;
    PerSecondOfYear = 1.0f / 8760 / 3600;
}

void HotWater_Class::SetStartupValues()
{
    Menu = 1;
    Consume = 100;
    ConsumeSort = 0;
    ColdWaterTempSummer = 15;
    ColdWaterTempWinter = 5;
    ColdWatertempAuto = 1;
    HotWatertemp = 60;
    PartNightTimeAuto = 1;
    PartNightTime = 1400.0f / 24;
    PartSummerTimeAuto = 1;
    PartSummerTime = 50;
    PartWeekendTimeAuto = 1;
    PartWeekendTime = 200.0f / 7;
    Volume = 500;
    UA = 5;
    SommerTemp = 14;
    WinterTemp = 0;
    SommerTempAndel = WinterTempAndel = BetweenTempAndel = 0;
    SommerPart = WinterPart = 0;
}

// The copied fields, in their order; copy(target, source) is called for each.
template <typename Copier>
void HotWater_Class::copyFields(const HotWater_Class& s, Copier&& copy)
{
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

bool HotWater_Class::CopyOfCheck(const HotWater_Class& source)
{
    bool changed = false;
    copyFields(source, [&changed](auto& target, const auto& value) {
        if (target != value) {
            changed = true;
            target = value;
        }
    });
    return changed;
}

void HotWater_Class::store(BinaryFile& f) const
{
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
    for (int m = 0; m <= 12; ++m)
        for (int k = 1; k <= 4; ++k)
            f.writeSingle(Qm_(m, k));
    f.writeInteger(Distrub_Sort);
    f.writeSingle(SommerCorr);
    f.writeSingle(WinterCorr);
}

void HotWater_Class::load(BinaryFile& f, double v, const QVV_Class& use, HotWaterEnvironment& env, Prompt& prompt)
{
    SetInitialValues();
    if (v > 201201) {
        (void)f.readInteger();
        VVC_Exist = f.readInteger();
        VVC_Power = f.readSingle();
        VVC_PowerToWater = f.readSingle();
        SommerTemp = f.readSingle();
        WinterTemp = f.readSingle();
        SommerTempAndel = f.readSingle();
        WinterTempAndel = f.readSingle();
        BetweenTempAndel = f.readSingle();
        SommerPart = f.readSingle();
        WinterPart = f.readSingle();
        SommerPartInv = f.readSingle();
        WinterPartInv = f.readSingle();
        MenuTab = f.readInteger();
        DurationOfMaxflow = f.readInteger();
        DetaledInputs = f.readInteger();
        Menu = f.readInteger();
        Consume = f.readSingle();
        ConsumeSort = f.readInteger();
        ColdWaterTempSummer = f.readSingle();
        ColdWaterTempWinter = f.readSingle();
        ColdWatertempAuto = f.readInteger();
        HotWatertemp = f.readSingle();
        PartSummerTime = f.readSingle();
        PartSummerTimeAuto = f.readInteger();
        PartWeekendTime = f.readSingle();
        PartWeekendTimeAuto = f.readInteger();
        PartNightTime = f.readSingle();
        PartNightTimeAuto = f.readInteger();
        VolumeAuto = f.readSingle();
        Volume = f.readSingle();
        PartDaytime = f.readSingle();
        PartDaytimeAuto = f.readInteger();
        UA = f.readSingle();
        UA_Int = f.readInteger();
        MaxFlow = f.readSingle();
        MaxFlowAuto = f.readInteger();
        MaxFlowDuration = f.readSingle();
        HeatBalance = f.readSingle();
        HeatBalance_i = f.readSingle();
        HeatBalance_o = f.readSingle();
        HeatBalance_re = f.readSingle();
        HeatBalance_inc = f.readInteger();
        for (int j = 0; j <= 2; ++j)
            for (int i = 0; i <= 2; ++i)
                VarmWaterRecy_(i, j) = f.readSingle();
        DimEffekt = f.readSingle();
        DimEffektAuto = f.readInteger();
        Ackumlatorberäkning = f.readInteger();
        ToIndoor = f.readSingle();
        for (int k = 1; k <= 4; ++k)
            q_(k) = f.readSingle();
        for (int m = 0; m <= 12; ++m)
            for (int k = 1; k <= 4; ++k)
                Qm_(m, k) = f.readSingle();
        Distrub_Sort = f.readInteger();
        SommerCorr = f.readSingle();
        WinterCorr = f.readSingle();
    } else if (v == 201201) {
        SommerTemp = WinterTemp = -999;
        ColdWatertempAuto = f.readInteger();
        HotWatertemp = f.readSingle();
        PartNightTimeAuto = f.readInteger();
        PartNightTime = 100 - f.readSingle();  // the file holds the day share
        if (PartNightTimeAuto == 1)
            PartNightTime = 1400.0f / 24;
        PartSummerTimeAuto = f.readInteger();
        PartSummerTime = f.readSingle();
        if (PartSummerTimeAuto == 1)
            PartSummerTime = 50;
        PartWeekendTimeAuto = 1;
        PartSummerTimeAuto = 1;
        PartSummerTime = 50;
        SommerTemp = 14;
        WinterTemp = 0;
        Distrub_Sort = 0;
        PartWeekendTime = 200.0f / 7;
        Volume = f.readSingle();
        UA = f.readSingle();
        UA_Int = f.readInteger();
        MaxFlow = f.readSingle();
        MaxFlowDuration = f.readSingle();
        HeatBalance = f.readSingle();
        HeatBalance_i = f.readSingle();
        HeatBalance_o = f.readSingle();
        HeatBalance_inc = f.readInteger();
        DimEffekt = f.readSingle();
        DimEffektAuto = f.readInteger();
        for (int j = 0; j <= 2; ++j)
            for (int i = 0; i <= 2; ++i)
                VarmWaterRecy_(i, j) = f.readSingle();
        Ackumlatorberäkning = f.readInteger();
        ToIndoor = f.readSingle();
    } else {
        // Older files have no section: the system is derived from the use profile.
        Menu = 1;
        SommerTemp = WinterTemp = -999;
        Consume = use.Ene(0);
        ConsumeSort = 1;
        ColdWaterTempSummer = ColdWaterTempWinter = use.TempKallvatten;
        ColdWatertempAuto = 1;
        HotWatertemp = use.TempVarmvatten;
        PartNightTimeAuto = 1;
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
        TempRise = use.TempVarmvatten - use.TempKallvatten;
        WaterSpecificHeat = WaterHeatPerLitreKelvin;
        MaxFlowDuration = 15;
        HeatBalance_i = HeatBalance_o = 0;
        DimEffekt = env.Kr_Totalyta * use.Eff(0) / 1000;
        // Equal hot- and cold-water temperatures leave no flow to derive; the flow is then 0 rather
        // than an arithmetic error that would end the project read.
        MaxFlow = TempRise != 0 ? DimEffekt / TempRise / WaterHeatPerLitreKelvin * 60 : 0.0f;
        DimEffektAuto = 1;
        HeatBalance_inc = 1;
        HeatBalance = UA;
        VarmWaterRecy_.fill(0);
        Ackumlatorberäkning = 4;
        ToIndoor = 0;
    }
    // The results follow from the fields just read; a project without a floor area has none to give,
    // and the section is kept as read rather than failing the whole project.
    if (env.Kr_Totalyta != 0)
        Calc(env, prompt);
}

}  // namespace kr7
