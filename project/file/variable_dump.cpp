/*
 * Turns the state of an open project into "name=value" text lines and saves them as one file.
 * ProjectVariableLines walks the model in a fixed order and hands each value to PrintVariableLine.
 * DumpProjectVariables then encodes the finished list and writes it in one go, reporting a failure
 * through the context's prompt. Nothing in the model is changed. Several names occur more than
 * once and some index letters are printed literally, so a line is identified by its position, and
 * moving a call changes the meaning of the lines after it.
 */
#include "project/file/variable_dump.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "model/climate/climate_class.h"
#include "model/envelope/omgivning.h"

#include <QDir>

namespace kr7 {

// The blank in front stands in the place of the minus sign, so digits line up whatever the sign:
// the name "X" gives "X= 5 " for 5 and "X=-5 " for -5. The test looks at the formatted text, so it
// follows what PlainText produced for this locale. Text values skip the padding.
QString PrintVariableLine(const DynamicValue& value, const QString& name, const QLocale& locale)
{
    QString text;
    if (value.isNumber()) {
        const QString number = PlainText(value, locale);
        text = (number.startsWith(QLatin1Char('-')) ? number : QStringLiteral(" ") + number) + QStringLiteral(" ");
    } else {
        text = PlainText(value, locale);
    }
    return name + QStringLiteral("=") + text;
}

// The sequence is written out by hand, with loops only where the names differ by an index. Lines
// that depend on the day type use one index, so a dump shows the HVAC values of the selected day
// type and not of the others.
QStringList ProjectVariableLines(ProjectFileContext& ctx, const QLocale& locale)
{
    const auto& m = ctx.model;
    const auto& b = m.building;
    const auto& h = m.hvac;
    const auto& k = m.kr;
    const auto& lv = m.lv;
    // This index goes into the HVAC and load tables, while the printed names keep the word
    // USERDAY_I in place of its number.
    const int U = ctx.USERDAY_I;
    QStringList out;
    // Appends right away, so the order of the calls below is the order of the lines.
    auto put = [&](const DynamicValue& value, const QString& name) { out << PrintVariableLine(value, name, locale); };
    auto S = [](float x) { return DynamicValue(x); };
    auto I = [](std::int16_t x) { return DynamicValue(x); };
    // Decodes as UTF-8 because some names hold letters outside ASCII, such as
    // "Kr_UteTempMax_inblås". The source file must stay in UTF-8 for these to come out right.
    auto n = [](const char* text) { return QString::fromUtf8(text); };

    // The same line closes the list, so a dump that was cut short can be told by its missing last
    // "v" line.
    put(DynamicValue(std::int32_t{201605}), n("v"));
    // Trailing blanks in a name are part of it and end up before the equals sign, here as
    // "Ps_AktuelProjectFile =".
    put(m.file.Ps_AktuelProjectFile, n("Ps_AktuelProjectFile "));
    // Each kind gives four facade values and then its Bl_Wall entry, five lines in a row and
    // fifteen for the three kinds. Kind 3 follows in its own loop because no Bl_Wall line belongs
    // to it. The windows below follow the same pattern.
    for (int kind = 0; kind <= 2; ++kind) {
        for (int f = 0; f <= 3; ++f)
            put(S(b.Kr_Wall(f, kind)), QStringLiteral("Kr_Wall(%1, %2) ").arg(f).arg(kind));
        put(I(b.Bl_Wall(kind)), QStringLiteral("Bl_Wall(%1) ").arg(kind));
    }
    for (int f = 0; f <= 3; ++f)
        put(S(b.Kr_Wall(f, 3)), QStringLiteral("Kr_Wall(%1, 3) ").arg(f));
    for (int kind = 0; kind <= 2; ++kind) {
        for (int f = 0; f <= 3; ++f)
            put(S(b.Kr_Window(f, kind)), QStringLiteral("Kr_Window(%1, %2) ").arg(f).arg(kind));
        put(I(b.Bl_Window(kind)), QStringLiteral("Bl_Window(%1) ").arg(kind));
    }
    for (int f = 0; f <= 3; ++f)
        put(S(b.Kr_Window(f, 3)), QStringLiteral("Kr_Window(%1, 3) ").arg(f));
    for (int i = 0; i <= 3; ++i)
        put(I(b.Bl_Avskuggning(i)), QStringLiteral("Bl_Avskuggning(%1)").arg(i));
    for (int i = 0; i <= 3; ++i)
        put(S(b.Kr_Roof(i)), QStringLiteral("Kr_Roof(%1) ").arg(i));
    for (int i = 0; i <= 4; ++i)
        put(S(b.Kr_Base(i)), QStringLiteral("Kr_Base(%1) ").arg(i));
    for (int i = 0; i <= 4; ++i)
        put(S(b.Kr_Floor(i)), QStringLiteral("Kr_Floor(%1) ").arg(i));
    put(S(k.Lv_FlyttTemp), n("Lv_FlyttTemp "));
    put(S(h.Lv_MinTillatenTemp(U, 1)), n("Lv_MinTillatenTemp(USERDAY_I,1) "));
    put(S(h.Lv_MinTillatenTemp(U, 2)), n("Lv_MinTillatenTemp(USERDAY_I,2) "));
    put(S(h.Lv_MaxTillatenTemp(U, 1)), n("Lv_MaxTillatenTemp(USERDAY_I,1) "));
    put(S(h.Lv_MaxTillatenTemp(U, 2)), n("Lv_MaxTillatenTemp(USERDAY_I,2) "));
    put(m.bs.Ps_InstallationUser, n("Ps_InstallationUser "));
    // This name comes from the language texts and not from a literal, so it changes with the
    // program language, as does the one for ByggnadsVinkel below.
    put(I(k.SOLBELASTNING), ctx.texts.Strings(1608));
    put(S(b.Kr_Totalyta), n("Kr_Totalyta"));
    put(S(m.envelope.omgivning.ByggnadsVinkel), ctx.texts.Strings(1610));
    // An empty value: the line ends right after the equals sign.
    put(DynamicValue(), n("Bl_Vind"));
    put(S(k.Kr_TotalOmgivningsyta), n("Kr_TotalOmgivningsyta"));
    put(S(b.Kr_Totalyta), n("Kr_Totalyta"));
    put(I(k.Bl_BaseArea), n("Bl_BaseArea"));
    for (int i = 0; i <= 4; ++i)
        put(I(k.Pl_stdkomp(i)), QStringLiteral("Pl_stdkomp(%1)").arg(i));
    put(I(h.Bl_UserFlowSel(U)), n("Bl_UserFlowSel(userday_i)"));
    put(I(h.Kr_Systemval(U)), n("Kr_Systemval(USERDAY_I)"));
    put(S(h.Kr_Verkningsgrad(U)), n("Kr_Verkningsgrad(userday_i)"));
    put(S(h.Kr_SupplyAirTemp_low(U)), n("Kr_SupplyAirTemp_low(userday_i)"));
    put(S(h.Kr_SupplyAirTemp_high(U)), n("Kr_SupplyAirTemp_high(USERDAY_I)"));
    put(S(h.Kr_MinFlow(U, 0)), n("Kr_MinFlow(USERDAY_I,0)"));
    put(S(h.Kr_MinFlow(U, 1)), n("Kr_MinFlow(USERDAY_I,1)"));
    put(S(h.Kr_SupplyAirFlow_Max(U)), n("Kr_SupplyAirFlow_Max(USERDAY_I)"));
    put(S(b.Lv_MaxStoreEffekt), n("Lv_MaxStoreEffekt"));
    put(I(k.Pl_NoSimp), n("Pl_NoSimp"));
    put(I(k.Pv_SimpVal), n("Pv_SimpVal"));
    put(I(h.Bl_TwoFlow(U)), n("Bl_TwoFlow(userday_i)"));
    put(S(h.Kr_SupplyAirFlow_Dim(U)), n("Kr_SupplyAirFlow_Dim(USERDAY_I)"));
    put(S(h.Kr_DFlowBreak(U, 0)), n("Kr_DFlowBreak(userday_i,0)"));
    put(S(h.Kr_DFlowBreak(U, 1)), n("Kr_DFlowBreak(userday_i,1)"));
    put(S(h.Kr_Max_int_Belastning(U)), n("Kr_Max_int_Belastning(userday_i)"));
    put(S(k.Kv_MarkReflektion), n("Kv_MarkReflektion"));
    put(S(h.Kr_UteTempMax_inblås(U)), n("Kr_UteTempMax_inblås(userday_i)"));
    put(S(h.Kr_UteTempMin_inblås(U)), n("Kr_UteTempMin_inblås(userday_i)"));
    put(S(h.Kr_HygienFlow(U, 1)), n("Kr_HygienFlow(userday_i,1)"));
    put(S(h.Kr_HygienFlow(U, 2)), n("Kr_HygienFlow(userday_i,2)"));
    put(I(k.Kr_FlowSort(2)), n("Kr_FlowSort(2)"));
    put(I(k.Kr_FlowSort(1)), n("Kr_FlowSort(1)"));
    // The line names the whole array; it shows the six codes in order.
    QStringList codes;
    // Joined into a single text, so the padding that numbers get does not apply: the codes 3, 1,
    // 0, 0, 0, 0 give "Kr_FlowSort=3 1 0 0 0 0".
    for (int i = 0; i <= 5; ++i)
        codes << QString::number(k.Kr_FlowSort(i));
    put(codes.join(QLatin1Char(' ')), n("Kr_FlowSort"));
    put(I(h.Kr_CoolRegen(U)), n("Kr_CoolRegen(userday_i)"));
    put(S(h.Kr_Fantal(U)), n("Kr_Fantal(userday_i)"));
    put(I(h.Kr_FreqContr(U)), n("Kr_FreqContr(userday_i)"));
    put(S(k.Kr_Wallalfa), n("Kr_Wallalfa   "));
    put(S(k.Kr_Flooralfa), n("Kr_Flooralfa  "));
    put(S(k.Kr_Roofalfa), n("Kr_Roofalfa   "));
    put(S(k.Kr_Basealfa), n("Kr_Basealfa   "));
    put(I(h.Bl_AC(U)), n("Bl_AC(USERDAY_I)"));
    put(S(b.Kr_Leaking), n("Kr_Leaking"));
    put(S(b.Kr_Leakfakt), n("Kr_Leakfakt"));
    put(S(k.Kr_Walldeep), n("Kr_Walldeep"));
    put(S(k.Kr_Wallsunheat), n("Kr_Wallsunheat"));
    put(S(k.Kr_Roofdeep), n("Kr_Roofdeep"));
    put(S(k.Kr_Roofsunheat), n("Kr_Roofsunheat"));
    put(S(k.Bl_CoolLimit), n("Bl_CoolLimit"));
    put(S(h.Bl_ForcedNightCool(U)), n("Bl_ForcedNightCool(userday_i)"));
    put(S(h.Kr_ForcedNightCool_ON(U)), n("Kr_ForcedNightCool_ON(USERDAY_I)"));
    put(S(h.Kr_ForcedNightCool_OFF(U)), n("Kr_ForcedNightCool_OFF(userday_i)"));
    for (int i = 0; i <= 5; ++i)
        put(I(ctx.settings.Partdesk(i)), QStringLiteral("popt.Partdesk(%1)").arg(i));
    put(S(h.Kr_CoolFactor(U)), n("Kr_CoolFactor(USERDAY_I)"));
    put(S(h.Kr_FreeCoolTemp(U)), n("Kr_FreeCoolTemp(USERDAY_I)"));
    put(S(b.Kr_VOLYM), n("Kr_VOLYM"));
    put(I(k.Bl_VolChange), n("Bl_VolChange"));
    // Declared outside the loops because its value is printed too: 0 here, and after each of the
    // two counted loops the value at which that loop stopped.
    std::int16_t counter = 0;
    put(I(counter), n("I "));
    put(I(lv.Ll_diff_area_m2), n("Ll_diff_area_m2"));
    put(S(lv.Ll_Max_rumstyper), n("Ll_Max_rumstyper"));
    // Room types count from 1 and at most 100 are listed. Each takes 41 lines: area, name, and for
    // each of three values of j one day count line plus three tables of four values. With 3 room
    // types the counter is printed as 4 afterwards, with none as 1.
    for (counter = 1; counter <= lv.Ll_Max_rumstyper && counter <= 100; ++counter) {
        const int r = counter;
        put(S(lv.Lv_diff_area(r)), n("Lv_diff_area(I)"));
        put(lv.Ps_Typename(r), n("Ps_Typename(I)"));
        for (int j = 1; j <= 3; ++j) {
            put(I(lv.LI_Different_in_Year(U, j, r)), n("LI_Different_in_Year(USERDAY_I,j, I)"));
            const std::pair<const Array5<float>*, const char*> tables[] = {
                {&lv.Lv_Load, "Lv_Load"}, {&lv.Lv_SamEne, "Lv_SamEne"}, {&lv.Lv_SamEff, "Lv_SamEff"}};
            // Table by table, the first of the two inner indices runs fastest: (1,1), (2,1),
            // (1,2), (2,2).
            for (const auto& [table, name] : tables)
                for (const auto& [a, bb] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}})
                    put(S((*table)(U, j, a, bb, r)),
                        QStringLiteral("%1(USERDAY_I,j, %2, %3, I) ").arg(QString::fromUtf8(name)).arg(a).arg(bb));
        }
    }
    put(I(counter), n("I "));
    put(S(b.Lv_InternalShade), n("Lv_InternalShade"));
    put(I(h.Pv_BrytPunkt(U)), n("Pv_BrytPunkt(USERDAY_I)"));
    put(I(k.Kr_NUTEK), n("Kr_NUTEK"));
    for (int i = 0; i <= 9; ++i)
        put(m.bs.Bs_beskriv(i), QStringLiteral("Bs_beskriv(%1)").arg(i));
    put(I(h.Kr_NightFan(U)), n("Kr_NightFan(userday_i)"));
    put(I(h.Bl_FreeCool(U)), n("Bl_FreeCool(USERDAY_I)"));
    put(DynamicValue(ctx.climate.SiteNr), n("MyClimate.SiteNr"));
    // These three lines carry fixed values and do not depend on the project.
    put(I(0), n("L"));
    put(I(10), n("I"));
    put(I(10), n("I"));
    // The value is the ChangeStamp of the model, printed under another name.
    put(DynamicValue(m.bs.ChangeStamp), n("Pv_ChangeTime"));
    put(I(h.Kr_NightOnlyLowFlow(U)), n("Kr_NightOnlyLowFlow(userday_i)"));
    put(S(h.Kr_CoolingDimTemp(U)), n("Kr_CoolingDimTemp(USERDAY_I)"));
    for (int i = 0; i <= 4; ++i) {
        put(S(b.Kr_ShadeOnTemp(i, 0)), QStringLiteral("Kr_ShadeOnTemp(%1,0)").arg(i));
        put(S(b.Kr_ShadeOnTemp(i, 1)), QStringLiteral("Kr_ShadeOnTemp(%1,1)").arg(i));
        put(S(b.Kr_ShadeFaktorDir(i, 0)), QStringLiteral("Kr_ShadeFaktorDir(%1,0)").arg(i));
        put(S(b.Kr_ShadeFaktorDir(i, 1)), QStringLiteral("Kr_ShadeFaktorDir(%1,1)").arg(i));
        put(S(b.Kr_ShadeFaktorDiff(i, 0)), QStringLiteral("Kr_ShadeFaktorDiff(%1,0)").arg(i));
        put(S(b.Kr_ShadeFaktorDiff(i, 1)), QStringLiteral("Kr_ShadeFaktorDiff(%1,1)").arg(i));
    }
    put(I(k.Kr_Ene_Eff), n("Kr_Ene_Eff"));
    put(I(k.Kr_A_Sam), n("Kr_A_Sam"));
    put(I(k.Kr_Antal_ExtraEl), n("Kr_Antal_ExtraEl"));
    // These entries count from 0, unlike the room types, so with 2 of them the indices 0 and 1 are
    // listed and the counter is printed as 2. The second condition ends the list after index 100.
    for (counter = 0; counter < k.Kr_Antal_ExtraEl && counter <= 100; ++counter) {
        const auto& e = k.Kr_ExtraEl(counter);
        // Here the index is put into the name as a number, so each record's lines can be told
        // apart by name.
        const QString p = QStringLiteral("Kr_ExtraEl(%1).").arg(counter);
        put(e.Beskriv, p + n("Beskriv"));
        put(S(e.Antal), p + n("Antal"));
        put(S(e.Drifttid), p + n("Drifttid"));
        put(I(e.typ), p + n("typ"));
        put(S(e.Data_1), p + n("Data_1"));
        put(S(e.Data_2), p + n("Data_2"));
        put(S(e.Data_3), p + n("Data_3"));
        put(S(e.Effekt), p + n("Effekt"));
    }
    put(I(counter), n("I "));
    put(S(h.Lv_BörTemp(U, 1)), n("Lv_BörTemp(USERDAY_I,1)"));
    put(S(h.Lv_BörTemp(U, 2)), n("Lv_BörTemp(USERDAY_I,2)"));
    put(I(h.Bl_DetaljFan(U).Set), n("Bl_DetaljFan(USERDAY_I).Set"));
    put(I(h.Bl_DetaljFan(U).nr), n("Bl_DetaljFan(USERDAY_I).nr"));
    put(h.Bl_DetaljFan(U).Text, n("Bl_DetaljFan(USERDAY_I).Text"));
    put(I(h.Bl_ACnight(U)), n("Bl_ACnight(USERDAY_I)"));
    for (int i = 0; i <= 2; ++i) {
        put(S(m.QVV.Eff(i)), QStringLiteral("QVV.Eff(%1)").arg(i));
        put(S(m.QVV.Ene(i)), QStringLiteral("QVV.Ene(%1)").arg(i));
    }
    put(S(k.Kr_HotWaterSamman), n("Kr_HotWaterSamman"));
    put(I(k.Kr_HeatHotWaterDrifttid), n("Kr_HeatHotWaterDrifttid"));
    put(DynamicValue(std::int32_t{201605}), n("v"));
    return out;
}

bool DumpProjectVariables(ProjectFileContext& ctx, const QLocale& locale)
{
    // The result is not looked at here: success is decided by the write below.
    QDir().mkpath(ctx.dataFolder);
    const QString path = QDir(ctx.dataFolder).filePath(QStringLiteral("prfil.txt"));
    // The whole text is collected in memory first, so the file is written by one call. Each line,
    // the last one included, ends with a carriage return and a line feed.
    QByteArray bytes;
    for (const QString& line : ProjectVariableLines(ctx, locale))
        bytes += toAnsi(line) + "\r\n";
    QString error;
    if (!WriteFileSafely(path, bytes, &error)) {
        ctx.prompt.message(path + QStringLiteral("\n") + error, Buttons::Ok, Icon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace kr7
