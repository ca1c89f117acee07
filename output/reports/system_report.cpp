/*
 * Prints one day type's climate-control system as a page of labelled rows, with detail sentences
 * below them or on a second page. PrintoutSystem draws the sheet header, turns the system kind
 * into a mask and hands it with one SystemPage to the flow, supply-air and night-cooling sections,
 * which pick their rows by it. The temperature and schedule section then returns a row number.
 * SystemDetailRows measures the sentences from there before PrintoutSystemDetails writes them, so
 * the page break is settled before the first one is drawn. Both take their choice of blocks from
 * detailBlocks.
 */
#include "output/reports/system_report.h"

#include "output/print/print_engine.h"
#include "output/print/print_table_row.h"
#include "output/reports/print_do_events.h"
#include "output/reports/print_field.h"
#include "output/reports/schedule_drawing.h"
#include "output/reports/sheet_header.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "engine/hvac/design_flow.h"
#include "model/project/project_model.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

#include <cmath>
#include <exception>

namespace kr7 {

namespace {

QString systemErrorText(const std::exception& e)
{
    // The pointer form of dynamic_cast gives null for other exception types instead of throwing,
    // so those fall through to what().
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->description();
    return QString::fromLocal8Bit(e.what());
}

// The foot of the page: a detail line whose box reaches below it goes on a second page.
constexpr double DetailFoot = 27.9;

// Negative values work too: -1 % 2 is -1 in C++, which is not 0, so a flag stored as -1 counts as
// odd.
bool odd(int v) { return v % 2 != 0; }

// The drawing calls of the report, with the settings every section shares.
class SystemPage {
public:
    // source.project must be set before this runs, since it is dereferenced here. The page keeps
    // references to the engine, its texts, the project and the source, so it must not outlive
    // them.
    SystemPage(PrintEngine& engine, const SystemReportSource& source)
        : engine_(engine), texts_(engine.settings().Language()), p_(*source.project), h_(source.project->hvac),
          d_(source.USERDAY_I), source_(source)
    {
    }

    QString T(int n) const { return texts_.Strings(n); }
    bool preview() const { return engine_.prints().preview; }
    const ProjectHvac& h() const { return h_; }
    int d() const { return d_; }

    // A left table row (label 1.5..6.9, value 7..8.9, unit 9..10.5) or, with right, the same in the right
    // half (10.6..15.9, 16..17.9, 18..19.5).
    void row(double r, const QString& label, float value, const QString& unit, int digits, int kind = 0,
             bool right = false)
    {
        PrintTableRow(engine_, std::int16_t(digits), kind, 1, label, {value, 0, 0, 0, 0, 0, 0, 0}, unit,
                      std::int16_t(right ? 11 : 1), right ? 16 : 7, right ? 18 : 9, r, style());
    }
    // A left row with the two day-part values in columns 7..8 and 8..9.
    void row2(double r, const QString& label, float v1, float v2, const QString& unit, int digits)
    {
        PrintTableRow(engine_, std::int16_t(digits), 0, 2, label, {v1, v2, 0, 0, 0, 0, 0, 0}, unit, 1, 7, 9, r,
                      style());
    }
    // One empty framed cell across the left half, from x 1.5 to 10.5.
    void emptyCell(double r) { PrintTableRow(engine_, 2, 5, 0, QString(), {}, QString(), 1, 7, 9, r, style()); }
    // x and y are page positions here, whereas row(), row2() and emptyCell() take a row number.
    // Callers that want a field on the row grid convert with rowY first.
    void field(const QString& label, const QString& value, double x, double y, double width, double labelSize,
               double valueSize, bool bold, double height = 0.6)
    {
        FieldStyle f;
        f.LabelSize = labelSize;
        f.ValueSize = valueSize;
        f.LabelBold = bold;
        f.ValueBold = bold;
        PrintField(engine_, label, value, x, y, width, height, f);
    }
    // Row 0 gives 6.7, row 15 gives 15.7 and row 34 gives 27.1. Fractional rows are allowed and
    // place a box between two table rows.
    static double rowY(double r) { return 6.7 + 0.6 * r; }
    void cell(bool ticked, const QString& label, double x, double y, double width, double height)
    {
        PrintTextCell(engine_, ticked, label, QString(), x, y, width, height, 10, false, false, 1, 0);
    }

    // The value and unit of air-flow entry k: the number as typed in its display unit, or the own
    // variable in l/s per m² when the entry was typed in that unit.
    std::pair<float, QString> flow(int k, float own) const
    {
        // Sort 0 means that no other unit was chosen, and the caller's own value is used. With
        // sort 7 and the text "1200,5" the row shows 1200.5 with the unit text of sort 7, and own
        // is ignored.
        const int sort = h_.Kr_FlowExcSort(d_, k);
        if (sort != 0)
            return {float(NumValueSimple(h_.Kr_FlowExcData(d_, k))), AirFlowSortText(std::int16_t(sort), texts_)};
        return {own, QStringLiteral("[l/s·m²]")};
    }

    PrintEngine& engine() { return engine_; }
    const SystemReportSource& source() const { return source_; }
    const ProjectModel& project() const { return p_; }

private:
    static TableRowStyle style()
    {
        TableRowStyle s;
        s.LabelSize = 10;
        s.ValueSize = 10;
        return s;
    }
    PrintEngine& engine_;
    const Texts& texts_;
    const ProjectModel& p_;
    const ProjectHvac& h_;
    int d_;
    const SystemReportSource& source_;
};

const QString degreesUnit = QStringLiteral("[°C]");

// System kind, air flows and the unit's switches (rows 0 to 6).
void airFlowSection(SystemPage& s, int M)
{
    const ProjectHvac& h = s.h();
    const int d = s.d();
    // The mask M drives the row choice below. Exhaust air and natural draught share mask 8, so a
    // test that concerns just one of them has to look at Kr_Systemval itself.
    const SystemKind kind = SystemKindOf(h.Kr_Systemval(d));
    // A name text of 0 marks an unknown kind; the heading is then drawn empty instead of looking
    // up text 0.
    s.field(kind.nameText ? s.T(kind.nameText) : QString(), QString(), 1.5, SystemPage::rowY(0), 10, 14, 12, true);

    // Mask 0 is an unknown kind, which gets no design-flow row.
    if (M != 0) {
        QString label;
        if (h.Bl_TwoFlow(d) == 1)
            label = s.T(2582);
        else if (h.Kr_NightFan(d) == 0)
            label = s.T(1010) + QLatin1Char(' ') + s.T(481);
        else
            label = s.T(1010);
        const auto [v, unit] = s.flow(1, h.Kr_SupplyAirFlow_Dim(d));
        s.row(2, label, v, unit, 3);
    }
    // Only a CAV system with two flow levels has a low flow to show, together with the temperature
    // at which the flow changes. Flow entry 2 replaces the calculated minimum when it was typed in
    // another unit.
    if (M == 1 && odd(h.Bl_TwoFlow(d))) {
        const auto [v, unit] = s.flow(2, MinFlowCurrent(s.project(), d));
        s.row(3, s.T(2584), v, unit, 3);
        s.row(4, s.T(2585), h.Kr_DFlowBreak(d, 1), degreesUnit, 1);
    }
    if (M == 2 || M == 4 || M == 8) {
        const auto [v, unit] = s.flow(3, h.Kr_HygienFlow(d, 1));
        s.row(5, s.T(2586), v, unit, 2);
    }
    // The second hygiene flow is the night one. A CAV system shows it only when its night-fan
    // value is even, as with 0, where the fans stop at night; the other listed kinds show it
    // regardless.
    if (M == 2 || M == 4 || M == 8 || (M == 1 && !odd(h.Kr_NightFan(d)))) {
        const auto [v, unit] = s.flow(4, h.Kr_HygienFlow(d, 2));
        s.row(6, s.T(2587), v, unit, 2);
    }

    // Outside preview the printing pauses to process events between sections; a preview is drawn
    // without these stops.
    if (!s.preview())
        PrintDoEvents(50);

    if (M == 1)
        s.cell(h.Bl_TwoFlow(d) != 0, s.T(2588), 10.6, SystemPage::rowY(2), 8.9, 0.5);
    if (M == 1 || M == 2)
        s.cell(h.Kr_NightFan(d) != 0, s.T(921), 10.6, SystemPage::rowY(3.6), 8.9, 0.5);
    if (M == 1 || M == 2 || M == 4)
        s.cell(h.Kr_CoolRegen(d) != 0, s.T(2589), 10.6, SystemPage::rowY(5.2), 8.9, 0.5);
    // This tests the stored kind instead of the mask; kind 2 is VAV, the only kind with mask 2, so
    // the result is the same as M == 2.
    if (h.Kr_Systemval(d) == 2)
        s.cell(h.Kr_FreqContr(d) != 0, s.T(2590), 10.6, SystemPage::rowY(6), 8.9, 0.5);
}

// Supply-air temperatures (rows 8, 9), fan power, heat recovery, cooling and free cooling (rows 11 to 14).
void supplyAirSection(SystemPage& s, int M)
{
    const ProjectHvac& h = s.h();
    const int d = s.d();
    if (M == 1 || M == 2 || M == 4) {
        const float low = h.Kr_SupplyAirTemp_low(d);
        const float high = h.Kr_SupplyAirTemp_high(d);
        const float outMax = h.Kr_UteTempMax_inblås(d);
        const float outMin = h.Kr_UteTempMin_inblås(d);
        // Values of -50 or lower mean "not set". With all three set, low is paired with the
        // highest outdoor temperature and high with the lowest, so the two rows describe a supply
        // temperature that follows the weather.
        if (high > -50 && outMax > -50 && outMin > -50) {
            s.row(8, s.T(2591), low, degreesUnit, 1);
            s.row(8, s.T(2592), outMax, degreesUnit, 1, 0, true);
            s.row(9, s.T(2591), high, degreesUnit, 1);
            s.row(9, s.T(2593), outMin, degreesUnit, 1, 0, true);
        } else if (high > -50) {
            // Two supply temperatures without both outdoor limits: a heading takes row 8 and the
            // pair shares row 9, left and right.
            s.field(s.T(7332), QString(), 1.5, SystemPage::rowY(8), 10, 10, 10, true);
            s.row(9, s.T(7333), low, degreesUnit, 1);
            s.row(9, s.T(7334), high, degreesUnit, 1, 0, true);
        } else {
            // Only one supply temperature applies, so low fills both halves of row 8 and is
            // repeated in a sentence. With high at -99 and low at 18, row 8 shows 18 twice and row
            // 9 carries " 18" between its two texts.
            s.row(8, s.T(2593), low, degreesUnit, 1);
            s.row(8, s.T(2594), low, degreesUnit, 1, 0, true);
            s.field(s.T(2595) + SentenceNumber(low) + s.T(2596), QString(), 1.5, SystemPage::rowY(9), 10, 10, 10,
                    true);
        }
    }
    if (!s.preview())
        PrintDoEvents(50);

    if (M != 0)
        s.row(11, s.T(2597), h.Kr_Fantal(d), QStringLiteral("[kW/(m³/s)]"), 3);
    if (M == 1 || M == 2 || M == 4) {
        s.row(12, s.T(2599), h.Kr_Verkningsgrad(d), QStringLiteral("[%]"), 1);
        if (h.Bl_AC(d) != 0) {
            // The row's label is left empty because the ticked cell drawn next starts at the same
            // place and carries the text; the row supplies the frame, value and unit.
            s.row(13, QString(), h.Kr_CoolFactor(d), QStringLiteral("[-]"), 3);
            s.cell(true, s.T(2600), 1.5, SystemPage::rowY(13), 10, 0.6);
        } else {
            // Without cooling there is no factor to show, so an empty frame keeps row 13 in place
            // behind the unticked cell.
            s.emptyCell(13);
            s.cell(false, s.T(2601), 1.5, SystemPage::rowY(13), 10, 0.6);
        }
    }
    // Only water-borne cooling, the one kind with mask 4, has the free-cooling row.
    if (M == 4) {
        if (h.Bl_FreeCool(d) != 0) {
            s.row(14, QString(), h.Kr_FreeCoolTemp(d), degreesUnit, 1);
            s.cell(true, s.T(2602), 1.5, SystemPage::rowY(14), 10, 0.6);
        } else {
            s.emptyCell(14);
            s.cell(false, s.T(1523), 1.5, SystemPage::rowY(14), 10, 0.6);
        }
    }
}

// Active night cooling (row 15 and the right-hand block beside rows 10 to 16) and window airing (the
// right-hand block below it).
void nightCoolingSection(SystemPage& s, int M)
{
    const ProjectHvac& h = s.h();
    const int d = s.d();
    // The block is placed relative to this row. Some calls below add 0.6 * r to a page position,
    // others pass a row number: 3.7 + 0.6 * 15 is 12.7, the top of row 10, while r - 4 is row 11.
    // Moving r shifts both kinds together.
    const double r = 15;
    const AktivNattKylaRecord& n = s.project().AktivNattKyla;
    if (h.Bl_ForcedNightCool(d) != 0 && (M == 1 || M == 2)) {
        const int start = n.IndoorTempStartSet;
        QString label;
        double width = 15;
        // The start setting chooses the label: 0 to 2 have texts of their own (932 to 934), 3 adds
        // the lowest permitted indoor temperature, 4 the set temperature and 5 a separately stored
        // start temperature. Any other value is itself the number shown: 7 is formatted with one
        // decimal after text 936 and followed by a closing bracket.
        switch (start) {
        case 0:
        case 1:
        case 2:
            label = s.T(932 + start);
            width = 10;
            break;
        case 3:
            label = s.T(935) + Format(h.Lv_MinTillatenTemp(d, 1), QStringLiteral("00.0"));
            break;
        case 4:
            label = s.T(935) + Format(h.Lv_BörTemp(d, 1), QStringLiteral("00.0"));
            break;
        case 5:
            label = s.T(935) + Format(n.IndoorTempStart, QStringLiteral("00.0"));
            break;
        default:
            label = s.T(936) + Format(double(start), QStringLiteral("0.0")) + QLatin1Char(')');
            break;
        }
        s.cell(true, label, 1.5, SystemPage::rowY(r), width, 0.6);

        s.field(s.T(2603), QString(), 11.5, 3.7 + 0.6 * r, 18, 10, 10, false);
        s.row(r - 4, s.T(937), n.MinTempUte, degreesUnit, 1, 0, true);
        s.row(r - 3, s.T(938), n.MaxTempUte, degreesUnit, 1, 0, true);
        s.field(s.T(n.Lowtempaction != 0 ? 940 : 939), QString(), 10.6, 5.4 + 0.6 * r, 18, 10, 10, false);
        // The night's lowest and highest supply-air temperatures follow the system when their boxes say so.
        s.row(r - 1, s.T(941), n.MinInAirTempSet == 1 ? h.Kr_SupplyAirTemp_low(d) : n.MinInAirTemp, degreesUnit, 1,
              -1, true);
        // The highest supply-air temperature is shown only when night cooling may use the cooling
        // unit; otherwise text 944 stands there alone and row 16 stays empty on the right.
        if (n.UseCoolingset == 1.0f) {
            s.field(s.T(942), QString(), 10.6, 6.6 + 0.6 * r, 18, 10, 10, false);
            s.row(r + 1, s.T(943), n.MaxInAirTempSet == 1 ? h.Kr_SupplyAirTemp_high(d) : n.MaxInAirTemp, degreesUnit,
                  1, -1, true);
        } else {
            s.field(s.T(944), QString(), 10.6, 6.6 + 0.6 * r, 18, 10, 10, false);
        }
    } else if (h.Bl_ForcedNightCool(d) == 0 && (M == 1 || M == 2)) {
        // For CAV and VAV the unticked box shows that night cooling is off. The other kinds leave
        // row 15 blank, whatever their flag says.
        s.emptyCell(r);
        s.cell(false, s.T(2604), 1.5, SystemPage::rowY(r), 10, 0.6);
    }

    if (M == 8) {
        const FönsteröppningarRecord& a = s.project().Fönsteröppningar;
        // The four opening degrees in the order of the airing window's fields: by day above the high and
        // the low temperature, then at night.
        const float opening[5] = {0, a.Öppningsgr(0, 0), a.Öppningsgr(1, 0), a.Öppningsgr(0, 1), a.Öppningsgr(1, 1)};
        // Formats the temperature that ends each label with two significant digits; the opening
        // degree goes in the value column.
        const auto sig = [](float v) { return SignificantText(DynamicValue(v), 2); };
        s.field(s.T(2605), QString(), 11.5, 6.5 + 0.6 * r, 18, 10, 10, false);
        // The first argument is a row number, not a page position: with r at 15 these lines take
        // rows 16.1 to 20.1, one row apart, under the heading at y 15.5.
        s.row(7.1 + 0.6 * r, s.T(2606) + sig(a.TempHigh), opening[1], QString(), 4, 0, true);
        s.row(8.1 + 0.6 * r, s.T(2607) + sig(a.TempLow), opening[2], QString(), 4, 0, true);
        s.row(9.1 + 0.6 * r, s.T(2608) + sig(a.TempHigh), opening[3], QString(), 4, 0, true);
        s.row(10.1 + 0.6 * r, s.T(2609) + sig(a.TempLow), opening[4], QString(), 4, 0, true);
        // With typ 0 the lower limit for airing is the lowest permitted indoor temperature; with
        // any other typ it is the airing record's own low temperature.
        s.row(11.1 + 0.6 * r, s.T(2610), a.typ != 0 ? a.TempLow : h.Lv_MinTillatenTemp(d, 1), QString(), 1, 0, true);
    }
}

// Indoor temperature limits (rows 17 to 21) and the fan operating schedule (rows 24 to 34); returns the
// row where the page ends.
float temperatureAndScheduleSection(SystemPage& s)
{
    const ProjectHvac& h = s.h();
    const int d = s.d();
    const auto limitField = [&](double r, int text) {
        s.field(s.T(text), QString(), 1.5, SystemPage::rowY(r), 10, 10, 10, false);
    };
    limitField(17, 2611);
    // A lowest temperature of -100 or below means there is no limit, and a sentence replaces the
    // row with its two day-part values. Only the first day part is tested, and it decides for
    // both.
    if (h.Lv_MinTillatenTemp(d, 1) > -100)
        s.row2(18, s.T(2613), h.Lv_MinTillatenTemp(d, 1), h.Lv_MinTillatenTemp(d, 2), degreesUnit, 1);
    else
        limitField(18, 2612);
    // 999 stands for "no set temperature"; row 19 is then left blank. The value is stored, not
    // computed, so the exact comparison holds.
    if (h.Lv_BörTemp(d, 1) != 999.0f)
        s.row2(19, s.T(2614), h.Lv_BörTemp(d, 1), h.Lv_BörTemp(d, 2), degreesUnit, 1);
    // From 100 up the highest temperature counts as no limit.
    if (h.Lv_MaxTillatenTemp(d, 1) >= 100)
        limitField(20, 2615);
    else
        s.row2(20, s.T(2616), h.Lv_MaxTillatenTemp(d, 1), h.Lv_MaxTillatenTemp(d, 2), degreesUnit, 1);
    limitField(21, h.Kr_CoolFactor(d) == 1.0f ? 2618 : 2617);

    // Without a stored fan schedule the section ends here, so the detail sentences can start at
    // row 24.
    float r = 24;
    const ShemaGrupp& GS = *s.source().GS;
    const Shema* fans = StoredShema(GS, d, 0, 1, 1);
    if (!fans)
        return r;
    const int n = fans->Ntal;
    const QString avgPattern = QStringLiteral(".00");
    s.field(s.T(2619), fans->Namn, 1.5, SystemPage::rowY(24), 10, 10, 10, false);
    PrintEngine& engine = s.engine();
    // Up to 17 change points make at most 18 intervals, which fit as two columns of nine lines.
    // Longer schedules are shown by the drawing and averages alone.
    if (n < 18) {
        r = 25;
        s.field(s.T(2620), QString(), 1.5, SystemPage::rowY(25), 10, 10, 10, false);
        QString start = QStringLiteral("00:00");
        QString level;
        double c = 0;
        // n change points cut the day into n + 1 intervals. Interval i ends at the time in entry i
        // and runs at the level stored in entry i - 1, so entry 0 holds the level from midnight
        // and entry n + 1 the end of the day, 1440 for 24:00.
        for (int i = 1; i <= n + 1; ++i) {
            const QString end = ScheduleClock(fans->Mat(i, 0));
            const float v = fans->Mat(i - 1, 1);
            if (v == 0.0f)
                level = s.T(909);
            else if (v == 0.5f)
                level = s.T(2229);
            else if (v == 1.0f)
                level = s.T(2228);
            r += 1;
            // Nine lines fill rows 26 to 34. At the tenth, r has just become 35, so taking off 9
            // brings it back to row 26, and c moves the line from x 1.5 to x 10.
            if (i == 10) {
                r -= 9;
                c = 8.5;
            }
            s.field(s.T(2254) + QLatin1Char(' ') + start + s.T(305) + end + s.T(2621) + level, QString(), 1.5 + c,
                    SystemPage::rowY(r), 10, 12, 12, false);
            // The next interval starts where this one ended, so only end times need to be read
            // from the schedule.
            start = end;
        }
        // With fewer than nine change points the list stays in one column, leaving the right half
        // free for a large curve and the two averages.
        if (n < 9) {
            PrintShemaCurve(engine, GS, d, 0, 1, 1, 10, 21.5, 8, 4.5);
            s.field(s.T(2622), Format(fans->Avg(1), avgPattern), 10, SystemPage::rowY(33), 10, 12, 12, false);
            s.field(s.T(2623), Format(fans->Avg(2), avgPattern), 10, SystemPage::rowY(34), 10, 12, 12, false);
            // The averages reach row 34 even when the list stops earlier, as at row 29 for three
            // change points, so the end row is set to theirs.
            r = 34;
        } else {
            // Two columns leave room only for a small curve, 3 wide and 2 high, above the second
            // column, whose first line is at y 22.3.
            PrintShemaCurve(engine, GS, d, 0, 1, 1, 12, 20, 3, 2);
        }
    } else {
        s.field(s.T(2624), fans->Namn, 1.5, SystemPage::rowY(25), 10, 12, 12, false);
        PrintShemaCurve(engine, GS, d, 0, 1, 1, 3, 23.5, 13.5, 4);
        s.field(s.T(2625), Format(fans->Avg(1), avgPattern), 1.5, SystemPage::rowY(33), 10, 12, 12, false);
        s.field(s.T(2626), Format(fans->Avg(2), avgPattern), 1.5, SystemPage::rowY(34), 10, 12, 12, false);
        r = 34;
    }
    return r;
}

QString systemTitle(PrintEngine& engine, const SystemReportSource& source)
{
    const Texts& texts = engine.settings().Language();
    QString title = texts.Strings(3336);
    // The day type is named only when the project tells weekdays and holidays apart; any USERDAY_I
    // other than 1 gets the holiday text.
    if (source.Bl_DayTypeSplit)
        title += QLatin1Char(' ') + texts.Strings(source.USERDAY_I == 1 ? 7563 : 7564).toLower();
    return title;
}

// Which detail blocks apply: the special supply-air temperature, the outdoor-controlled flow (CAV and
// exhaust-air systems only) and the detailed heat-recovery data.
struct DetailBlocks {
    bool A = false, B = false, C = false;
};
DetailBlocks detailBlocks(const SystemReportSource& source)
{
    // A block needs its switch to be exactly 1, so a stored -1 counts as off. The
    // outdoor-controlled flow compares the kind itself because mask 8 would let natural draught
    // in.
    const ProjectHvac& h = source.project->hvac;
    const int d = source.USERDAY_I;
    const int kind = h.Kr_Systemval(d);
    // The project counts the option switches from 1: element 1 of each table is the report's first.
    return {h.Kr_SpecialInairI(d, 1) == 1, (kind == 1 || kind == 4) && h.Kr_SpecialInairI(d, 2) == 1,
            h.Kr_VerkningsgradVariUse(d, 1) == 1.0f};
}

}  // namespace

SystemKind SystemKindOf(int Kr_Systemval)
{
    switch (Kr_Systemval) {
    case 1: return {2577, 1};
    case 2: return {896, 2};
    case 3: return {2460, 4};
    case 4: return {2436, 8};
    case 5: return {3990, 8};
    default: return {0, 0};
    }
}

// For a VAV unit with a minimum of 40 per cent and a design flow of 1.5, the result is 0.6 l/s per
// m².
float MinFlowCurrent(const ProjectModel& project, int USERDAY_I)
{
    // The design flow's rule, with the design flow the page prints; a system without a low speed shows 0.
    return hvac::LowSpeedFlow(project, USERDAY_I, project.hvac.Kr_SupplyAirFlow_Dim(USERDAY_I)).value_or(0.0f);
}

// The blank belongs to the number so that a minus sign takes its place: 18 becomes " 18", -5
// becomes "-5". Text that already ends in a blank is therefore followed by two blanks before a
// positive number.
QString SentenceNumber(float value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + PlainText(DynamicValue(value), QLocale::c());
}

QString ScheduleClock(float minutes)
{
    // nearbyint follows the current rounding mode, by default halves to even: 450.5 becomes 450
    // and prints 07:30, 451.5 becomes 452 and prints 07:32. Hours are not wrapped at 24, which is
    // what lets 1440 print as 24:00.
    const long t = std::lrint(std::nearbyint(double(minutes)));
    const long hours = t / 60;
    const long rest = t % 60;
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

float SystemDetailRows(const SystemReportSource& source)
{
    const DetailBlocks b = detailBlocks(source);
    // These sums must match the advances in PrintoutSystemDetails: 1.2 + 0.8 + 1.2 = 3.2 for the
    // first two blocks and 1.2 + 3 * 0.8 + 1.2 = 4.8 for heat recovery, 11.2 for all three. If an
    // advance changes only there, the page break is decided on a wrong length.
    return (b.A ? 3.2f : 0.0f) + (b.B ? 3.2f : 0.0f) + (b.C ? 4.8f : 0.0f);
}

void PrintoutSystemDetails(PrintEngine& engine, const SystemReportSource& source, float& row)
{
    const Texts& texts = engine.settings().Language();
    const ProjectHvac& h = source.project->hvac;
    const int d = source.USERDAY_I;
    const DetailBlocks b = detailBlocks(source);
    // Prints at the current row, then moves the caller's row on by advance. The calls must
    // therefore run in reading order; 0.8 leads to the next sentence, 1.2 sets a heading or the
    // end of a block apart.
    const auto line = [&](const QString& label, bool heading, float advance) {
        FieldStyle f;
        f.LabelSize = heading ? 14 : 10;
        // The lines carry no value; a value size above the label's would lift a sentence above the middle
        // of its line, into the heading over it.
        f.ValueSize = heading ? 12 : 10;
        PrintField(engine, label, QString(), 1.5, 6.7 + 0.6 * double(row), heading ? 10 : 20, 0.6, f);
        row += advance;
    };
    const auto t = [](float v) { return SentenceNumber(v); };
    // The sentences are fixed Swedish text and do not follow the language setting, unlike the unit
    // texts.
    const QString under = QStringLiteral("Vid en utetemperatur av (och under)");
    const QString over = QStringLiteral("Vid en utetemperatur av (och över)");
    const QString degrees = QStringLiteral("°C");
    if (b.A) {
        const QString intake = QStringLiteral("°C är tilluftintagets temperatur ");
        line(QStringLiteral("Special tillufts temperatur till byggnaden"), true, 1.2f);
        // Elements 0 and 1 are the low and high outdoor temperatures, 2 and 3 the supply-air
        // temperatures that go with them. With -5 and 18 the line reads "... (och under)-5°C ...
        // 18°C".
        line(under + t(h.Kr_SpecialInairV(d, 0)) + intake + t(h.Kr_SpecialInairV(d, 2)) + degrees, false, 0.8f);
        line(over + t(h.Kr_SpecialInairV(d, 1)) + intake + t(h.Kr_SpecialInairV(d, 3)) + degrees, false, 1.2f);
    }
    if (b.B) {
        // Makes the same choice as SystemPage::flow, but returns the number as text for use inside
        // a sentence.
        const auto flow = [&](int k, float own) -> std::pair<QString, QString> {
            const int sort = h.Kr_FlowExcSort(d, k);
            if (sort != 0)
                return {PlainText(DynamicValue(float(NumValueSimple(h.Kr_FlowExcData(d, k))))),
                        AirFlowSortText(std::int16_t(sort), texts)};
            return {PlainText(DynamicValue(own)), QStringLiteral("[l/s·m²]")};
        };
        const QString airflow = QStringLiteral("°C är luftflödet ");
        line(QStringLiteral("Utetemperaturstyrt luftflöde"), true, 1.2f);
        // Flow entry 2, the low flow, goes with the cold limit and entry 1, the design flow, with
        // the warm one.
        const auto [f1, u1] = flow(2, MinFlowCurrent(*source.project, d));
        line(under + t(h.Kr_SpecialInairV(d, 4)) + airflow + f1 + u1, false, 0.8f);
        const auto [f2, u2] = flow(1, h.Kr_SupplyAirFlow_Dim(d));
        line(over + t(h.Kr_SpecialInairV(d, 5)) + airflow + f2 + u2, false, 1.2f);
    }
    if (b.C) {
        // The heat-recovery data as one list: the table's (point, item) read point first.
        const auto data = [&](int k) { return h.Kr_VerkningsgradVariabel(d, k % 2, k / 2 + 1); };
        const QString efficiency = QStringLiteral("°C är verkningsgraden ");
        line(QStringLiteral("Detaljerad data för värmeåtervinning"), true, 1.2f);
        // data(k) maps k to point k % 2 and item k / 2 + 1: 0 and 1 are the two outdoor
        // temperatures, 2 and 3 the efficiencies at them, 4 and 5 the exhaust-air limit and the
        // reduction below it, and 6 the lowest permitted exhaust temperature.
        line(under + t(data(0)) + efficiency + t(data(2)) + QStringLiteral("%"), false, 0.8f);
        line(over + t(data(1)) + efficiency + t(data(3)) + QStringLiteral("%"), false, 0.8f);
        line(t(data(5)) + QStringLiteral("% Minskning av verkningsgrad när temperatur på avluft är lägre än ") +
                 t(data(4)) + degrees,
             false, 0.8f);
        // Both branches advance by 1.2, so the block's length of 4.8 rows does not depend on the
        // limit switch.
        if (h.Kr_VerkningsgradLimit(d) == 1.0f)
            line(QStringLiteral("Lägsta tillåtna avluftstemperatur ") + t(data(6)) + degrees, false, 1.2f);
        else
            line(QStringLiteral("Ingen lägsta tillåtna avluftstemperatur"), false, 1.2f);
    }
}

void PrintoutSystem(PrintEngine& engine, const SheetHeaderSource& header, const SystemReportSource& source)
{
    try {
        engine.ProgressStepCount = 0;
        // The title is built once because a second page repeats the same header.
        const QString title = systemTitle(engine, source);
        PrintBlanketHeader(engine, header, title);
        SystemPage page(engine, source);
        if (!page.preview())
            PrintDoEvents(25);
        const int M = SystemKindOf(source.project->hvac.Kr_Systemval(source.USERDAY_I)).mask;
        airFlowSection(page, M);
        supplyAirSection(page, M);
        nightCoolingSection(page, M);
        float row = temperatureAndScheduleSection(page);

        const float detail = SystemDetailRows(source);
        // The exact test works because the sum is 0 only when no block applies. The page then ends
        // with the schedule.
        if (detail == 0)
            return;
        // The last detail line stands 1.2 rows above the end of the advance; when it would reach past the
        // foot of the page the sentences start a page of their own.
        const double lastTop = 6.7 + 0.6 * double(row + detail - 1.2f);
        // With all three blocks after row 24 the last line starts at 27.1 and ends at 27.7, so it
        // stays on the page. After row 34 it would end at 33.7 and the sentences move on.
        if (lastTop + 0.6 > DetailFoot) {
            if (!page.preview())
                engine.printer().NewPage();
            PrintBlanketHeader(engine, header, title);
            // The sentences start again at the top of the row grid, at y 6.7 below the repeated
            // header.
            row = 0;
        }
        PrintoutSystemDetails(engine, source, row);
    } catch (const std::exception& e) {
        // Exceptions from the sections and from the detail sentences end up here and are not
        // passed on, so the caller learns of a failure only through the message.
        engine.prompt().message(QStringLiteral("Error:") + systemErrorText(e), Buttons::Ok, Icon::None,
                                QStringLiteral("PRINTOUT SYSTEM"));
    }
}

}  // namespace kr7
