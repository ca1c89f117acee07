/*
 * Turns the stored design-power settings into one calculation record, lets the caller's function
 * compute it, and prints the outcome in fixed page positions as pairs of a day and a night value.
 * The print function fills an empty gain mask in the settings before it builds the record, so the
 * ticks on the page and the record rest on the same bits. Flags and units are taken from the
 * record that went in, numbers from the one that came back. A standard exception on the way
 * becomes one message, and what was already drawn stays.
 */
#include "output/reports/setpoint_heat_page.h"

#include "output/print/print_engine.h"
#include "output/print/print_table_row.h"
#include "output/reports/print_field.h"
#include "output/reports/sheet_header.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "model/project/design_power_settings.h"
#include "model/project/project_model.h"

#include <array>
#include <exception>

namespace kr7 {

namespace {

// The cast works on a pointer, so another exception type gives null instead of throwing; its
// what() bytes are then read in the local 8-bit encoding.
QString descriptionOf(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->description();
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

DimEffektData SetpointHeatRecord(const DesignPowerSettings& s, const ProjectModel& project,
                                 const SetpointHeatInputs& inputs)
{
    DimEffektData rec;
    // The test for 0 comes before the cut to bits 0 to 6, so a stored 255 passes as 127 and only a
    // stored 0 is replaced.
    const int mask = (s.Kr_DimGainMask == 0 ? DefaultDimGainMask : s.Kr_DimGainMask) & 127;
    // Serves both as the record's flag and as the second index of the own-value tables, which keep
    // separate numbers for the whole building and for the values per m².
    const int u = s.Bl_DimWholeBuilding != 0 ? 1 : 0;
    rec.DiffDayNight = s.Bl_DimDiffDay != 0 ? 1 : 0;
    rec.WholeBuilding = std::int16_t(u);
    rec.StaticOutdoorTemp = s.Bl_DimStatic != 0 ? 1 : 0;
    rec.UseCalcIndoorTemp = s.Bl_DimInTempAuto != 0 ? 1 : 0;
    // Depends on the flag set just above, so the two lines must keep this order.
    rec.IndoorTemp = rec.UseCalcIndoorTemp ? project.hvac.Lv_MinTillatenTemp(inputs.USERDAY_I, 1) : s.Kr_DimInTemp;
    rec.UseCalcUA = s.Bl_DimUAAuto != 0 ? 1 : 0;
    // The envelope value comes in W/°C and the record holds kW/°C: 1500 becomes 1.5. The value
    // from the settings is taken unscaled and must already be in kW/°C.
    rec.UA = rec.UseCalcUA ? inputs.envelopeUA / 1000.0f : s.Kr_DimUA;
    // The choice becomes a row of option flags with -1 for chosen: choice 1 gives 0, -1, 0. A
    // choice outside 0 to 2 leaves the three at 0.
    for (int k = 0; k < 3; ++k)
        rec.DutOption[std::size_t(k)] = s.Kr_DimOutTempChoice == k ? -1 : 0;
    for (int k = 0; k < 2; ++k)
        rec.EutOption[std::size_t(k)] = s.Kr_DimVentTempChoice == k ? -1 : 0;
    for (int i = 0; i < 2; ++i) {
        // Without separate day and night values the night's own values serve both columns.
        const int k = rec.DiffDayNight ? i : 1;
        rec.OwnDut[std::size_t(i)] = s.Kr_DimOwnOutTemp(k, u);
        // With bit 0 off the calculation gets 0, whatever number the settings still hold. The
        // default mask 126 has bit 0 off, so it leaves the own gain out.
        rec.OwnGain[std::size_t(i)] = (mask & 1) ? s.Kr_DimOwnGain(k, u) : 0.0f;
        rec.OwnEut[std::size_t(i)] = s.Kr_DimOwnVentTemp(i, u);
    }
    rec.UseOwnGain = (mask & 1) ? 1 : 0;
    rec.GainFlags = std::int16_t(mask);
    return rec;
}

// The header catches its own errors and shows its own message, so the rows are still drawn after a
// failed header. The later steps share one try block: the first exception skips the rest of them.
void PrintoutSetpointHeat(PrintEngine& engine, const SheetHeaderSource& header, const ProjectModel& project,
                          DesignPowerSettings& settings, const SetpointHeatInputs& inputs)
{
    const Texts& texts = engine.settings().Language();
    const auto T = [&texts](int n) { return texts.Strings(n); };
    try {
        // 1. No counted gains stored means the default set, which stays.
        if (settings.Kr_DimGainMask == 0)
            settings.Kr_DimGainMask = DefaultDimGainMask;
        // Read after the default is stored, so an empty mask gives 126 here: bit(0) is 0 and
        // bit(1) to bit(6) are 1.
        const int bits = settings.Kr_DimGainMask & 127;
        const auto bit = [bits](int b) { return (bits >> b) & 1; };
        // 2. Header.
        PrintBlanketHeader(engine, header, T(2412));
        // 3.-4. The record and its calculation.
        const DimEffektData rec = SetpointHeatRecord(settings, project, inputs);
        // Without a calculation function the record itself is printed, with its result members as
        // they were built.
        const DimEffektData v = inputs.calculate ? inputs.calculate(rec) : rec;
        // Picks units only; no number is converted here, so the calculation must return kW and l/s
        // for the whole building, and values per m² otherwise.
        const bool whole = rec.WholeBuilding != 0;
        const QString P = whole ? QStringLiteral("[kW]") : QStringLiteral("[W/m²]");
        const QString Q = whole ? QStringLiteral("[l/s]") : QStringLiteral("[l/s.m²]");
        const QString C = QStringLiteral("[°C]");

        // 5. Top block.
        TableRowStyle top;
        top.LabelSize = 12;
        top.ValueSize = 12;
        PrintTableRow(engine, 2, 0, 1, QString(), {v.IndoorTemp}, C, 1, 7, 9, -1, top);
        PrintTextCell(engine, rec.UseCalcIndoorTemp != 0, T(rec.UseCalcIndoorTemp != 0 ? 2413 : 567), QString(), 1.5,
                      6.1, 5, 0.6, 10, false, false, 1, 0);
        PrintTableRow(engine, 2, 0, 1, QString(), {v.UA}, QStringLiteral("[kW/°C]"), 11, 16, 18, -1, top);
        PrintTextCell(engine, rec.UseCalcUA != 0, T(rec.UseCalcUA != 0 ? 2414 : 2415), QString(), 10.6, 6.1, 5, 0.5,
                      10, false, false, 1, 0);

        // 6. Heading line.
        FieldStyle heading;
        heading.LabelSize = 10;
        heading.ValueSize = 12;
        heading.LabelBold = true;
        heading.ValueBold = true;
        const auto headingLine = [&](int first, double y) {
            PrintField(engine, T(first), QString(), 2, y, 9, 0.6, heading);
            PrintField(engine, T(1022), QString(), 11, y, 3.6, 0.6, heading);
            PrintField(engine, T(1023), QString(), 14.2, y, 3.6, 0.6, heading);
        };
        headingLine(577, 7.8);

        // 7. Main block.
        TableRowStyle body;
        body.LabelSize = 10;
        body.ValueSize = 10;
        const auto y = [](int n) { return 8.9 + 0.6 * n; };
        // Label 0 leaves the caption empty because the check box on the same line carries the
        // text. The row is placed by 3.7 + n and the box by y(n), so moving the block means
        // changing both offsets.
        const auto row = [&](int n, int label, const std::array<float, 2>& pair, const QString& unit) {
            PrintTableRow(engine, 2, 7, 2, label == 0 ? QString() : T(label), {pair[0], pair[1]}, unit, 1, 11, 18,
                          3.7 + n, body);
        };
        const auto box = [&](int n, bool ticked, int text) {
            PrintTextCell(engine, ticked, T(text), QString(), 1.5, y(n), 12, 0.6, 10, false, false, 1, 0);
        };
        FieldStyle sub;
        sub.LabelSize = 10;
        sub.ValueSize = 10;
        const auto subHeading = [&](int n, int text) { PrintField(engine, T(text), QString(), 2, y(n), 19, 0.6, sub); };
        const int choice = settings.Kr_DimOutTempChoice;
        const std::array<float, 2> dutInUse{v.DutShown[0], v.DutShown[1]};
        if (choice == 1)
            row(0, 0, dutInUse, C);
        box(0, choice == 1, 3564);
        if (choice == 2)
            row(1, 0, dutInUse, C);
        box(1, choice == 2, 3566);
        row(2, 3567, {v.DutShown[4], v.DutShown[5]}, C);
        row(3, 3568, {v.DutShown[2], v.DutShown[3]}, C);
        row(4, 3569, {v.BuildingPower[2], v.BuildingPower[3]}, P);
        subHeading(5, 3570);
        if (bit(1))
            row(6, 0, v.GainGround, P);
        // A gain that is not counted keeps its line with an empty box and no numbers, so the lines
        // below never move.
        box(6, bit(1), 3571);
        subHeading(7, 3572);
        if (bit(2))
            row(8, 0, v.GainVent, P);
        box(8, bit(2), 3573);
        subHeading(9, 3574);
        if (bit(3))
            row(10, 0, v.GainSun, P);
        box(10, bit(3), 3575);
        if (bit(4))
            row(11, 0, v.GainInternal, P);
        box(11, bit(4), 3576);
        row(12, 3577, v.GainSum, P);
        // The own heat gain: its check box says whether it is counted, and its row shows it in the power
        // unit (a power, not the own design temperature).
        if (bit(0))
            row(13, 0, v.OwnGain, P);
        box(13, bit(0), 3578);
        row(14, 3579, {v.BuildingPower[0], v.BuildingPower[1]}, P);
        headingLine(572, y(16));
        const int vent = settings.Kr_DimVentTempChoice;
        if (vent == 0)
            row(18, 0, v.CalcEut, C);
        box(18, vent == 0, 574);
        if (vent == 1)
            row(19, 0, v.OwnEut, C);
        box(19, vent == 1, 3564);
        if (bit(5))
            row(20, 0, v.HrRise, C);
        // Bits 5 and 6 switch temperature rises, so their rows carry °C, unlike the powers behind
        // bits 0 to 4.
        box(20, bit(5), 3581);
        if (bit(6))
            row(21, 0, v.FanRise, C);
        box(21, bit(6), 3582);
        row(22, 3583, v.CoilInletTemp, C);
        row(23, 3584, v.AirFlow, Q);
        row(24, 2421, v.CoilPower, P);
        headingLine(572, y(26));
        row(28, 3579, v.TotalPower, P);
        // The page is ended by its caller, so that it can stand in a printout of one job.
    } catch (const std::exception& e) {
        // Nothing is thrown on, so the caller regains control as after a complete page and can end
        // it.
        engine.prompt().message(QStringLiteral("Error:") + descriptionOf(e), Buttons::Ok, Icon::None,
                                QStringLiteral("PRINTOUT SETPOINT HEAT"));
    }
}

}  // namespace kr7
