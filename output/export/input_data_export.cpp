/*
 * Writes the chosen parts of the project's input data as one text of tab-separated lines, with
 * labels from the language's texts. BuildInputExport starts from an empty string and lets the
 * chosen section functions append to it in a fixed order. Each section puts a Writer around that
 * string, which joins the fields and formats the numbers. The sections read the project, the
 * schedules and the chosen day through the shared sources and pass nothing to each other, so one
 * can be changed or left out without touching the rest.
 */
#include "output/export/input_data_export.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "model/envelope/omgivning.h"
#include "model/project/project_model.h"
#include "model/schedules/shema_grupp.h"
#include "output/export/variable_table.h"
#include "project/file/number_text.h"
#include "model/hotwater/hot_water_sizing.h"

#include <QHash>

#include <cmath>

namespace kr7 {

namespace {

const QString Tab = QStringLiteral("\t");
// The carriage return is already part of the line end; a file opened in Qt's text mode on Windows
// would add a second one.
const QString Eol = QStringLiteral("\r\n");

// Holds references to the output string and the sources, not copies, so it must not outlive
// either. Numbers come in three forms: plain, with the locale's decimal sign, and by a pattern
// with a fixed number of places.
class Writer {
public:
    Writer(QString& out, const InputExportSources& s) : out_(out), s_(s) {}

    QString T(int n) const { return s_.texts.Strings(n); }
    QString plain(double v) const { return ExportPlain(v); }
    QString loc(double v) const { return ExportLocale(v, s_.locale); }
    QString fmt(double v, const char* pattern) const { return Format(v, QString::fromLatin1(pattern), s_.locale); }
    static QString integer(double v) { return QString::number(std::int64_t(v)); }
    QString clock(double minutes) const { return KlSl(minutes, s_.locale); }

    // A line of fields separated by TABs.
    void line(const QStringList& fields) { out_ += fields.join(Tab) + Eol; }
    // Adds text without tab or line end; whoever uses it must close the line with end() or with a
    // following line().
    void add(const QString& text) { out_ += text; }
    void end() { out_ += Eol; }

    const ProjectModel& p() const { return s_.project; }
    int d() const { return s_.userDay; }

private:
    QString& out_;
    const InputExportSources& s_;
};

}  // namespace

QString ExportPlain(double value)
{
    // The stored single-precision value, with its sign place: a blank before a value that is not negative.
    return PlainNumber(double(float(value)));
}

QString ExportLocale(double value, const QLocale& locale)
{
    QString text = QString::number(double(float(value)), 'g', 7).toUpper();
    text.replace(u'.', locale.decimalPoint());
    return text;
}

// Turns minutes since midnight into a clock time: 90 gives 1 whole hour and 30 minutes left,
// "01:30". The end of the day, 1440, stays "24:00" and does not wrap to "00:00".
QString KlSl(double minutes, const QLocale& locale)
{
    const double hours = std::trunc(minutes / 60.0);
    return Format(hours, QStringLiteral("00"), locale) + QLatin1Char(':') +
           Format(minutes - 60.0 * hours, QStringLiteral("00"), locale);
}

void tIDcc(QString& out, const InputExportSources& s)
{
    Writer w(out, s);
    // Each label runs straight into its text.
    for (int i = 0; i <= 6; ++i)
        w.line({w.T(832 + i) + s.project.bs.Bs_beskriv(i)});
}

void tKONcc(QString& out, const InputExportSources& s)
{
    Writer w(out, s);
    const envelope::BuildingValues& b = s.project.building;
    // Writes one line with a label and four values, one for each facade 0 to 3, in the order of
    // the columns that heads() names.
    auto facades = [&](int label, const std::function<QString(int)>& value) {
        QStringList f{w.T(label)};
        for (int q = 0; q <= 3; ++q)
            f << value(q);
        w.line(f);
    };
    auto heads = [&] { w.line({QString(), w.T(846), w.T(847), w.T(848), w.T(849)}); };
    w.line({w.T(839)});
    w.line({w.T(1467) + QLatin1Char(':'), s.climateName});
    // The mean room height; a building without floor area has none, shown as 0.
    const double height = b.Kr_Totalyta != 0 ? double(b.Kr_VOLYM / b.Kr_Totalyta) : 0.0;
    w.line({w.T(374), w.loc(height)});
    w.line({w.T(841), w.plain(b.Kr_Leaking), w.T(842), w.plain(b.Kr_Leakfakt)});
    w.line({w.T(843), w.plain(b.Kr_VOLYM)});
    w.line({w.T(844), w.plain(b.Lv_MaxStoreEffekt)});
    w.line({w.T(845), w.plain(s.project.envelope.omgivning.ByggnadsVinkel)});
    heads();
    facades(850, [&](int q) { return w.plain(b.Kr_Wall(q, 0)); });
    facades(851, [&](int q) { return FormatExportValue(b.Kr_Wall(q, 1), s.texts, s.locale); });
    facades(852, [&](int q) { return w.plain(b.Kr_Wall(q, 2)); });
    facades(853, [&](int q) { return w.plain(b.Kr_Window(q, 0)); });
    facades(1863, [&](int q) { return w.plain(b.Kr_Window(q, 3)); });
    facades(855, [&](int q) { return w.plain(b.Kr_Window(q, 1)); });
    facades(856, [&](int q) { return w.plain(b.Bl_Avskuggning(q)); });
    facades(857, [&](int q) { return w.plain(b.Kr_Window(q, 2)); });
    w.line({w.T(858), w.plain(b.Lv_InternalShade)});
    w.line({w.T(859)});
    w.line({QString(), w.T(860), w.plain(b.Kr_ShadeOnTemp(0, 0))});
    w.line({QString(), w.T(861), w.plain(b.Kr_ShadeOnTemp(0, 1))});
    w.line({QString(), w.T(862), w.plain(b.Kr_ShadeFaktorDiff(0, 0))});
    w.line({QString(), w.T(863), w.plain(b.Kr_ShadeFaktorDir(0, 0))});
    w.line({QString(), w.T(864), w.plain(b.Kr_ShadeFaktorDiff(0, 1))});
    w.line({QString(), w.T(865), w.plain(b.Kr_ShadeFaktorDir(0, 1))});
    w.line({w.T(866), w.plain(b.Kr_Floor(0))});
    w.line({w.T(867), w.plain(b.Kr_Floor(3))});
    w.line({w.T(868), w.plain(b.Kr_Roof(0))});
    w.line({w.T(869), w.plain(b.Kr_Roof(1))});
    w.line({w.T(870), w.plain(b.Kr_Roof(2))});
    w.line({w.T(871), w.plain(b.Kr_Base(0))});
    w.line({w.T(872), w.plain(b.Kr_Base(1))});
    w.line({w.T(873), w.plain(b.Kr_Base(3))});
    // The column heads are repeated because the lines in between carry single values and no longer
    // stand under the facades.
    heads();
    facades(874, [&](int q) { return w.plain(b.Kr_PortArea(q)); });
    facades(875, [&](int q) { return w.plain(b.Kr_PortUVal(q)); });
}

// Writes the internal gains as a table and then the time intervals of each schedule in use. R
// gives one row for each room type, otherwise a single area-weighted row follows the heads. S adds
// a coincidence column beside each load. In the indices t is the group of gains, p the season and
// x day (1) or night (2).
void tWcc(QString& out, const InputExportSources& s, bool R, bool S)
{
    Writer w(out, s);
    const ProjectLoads& lv = s.project.lv;
    const ShemaGrupp& gs = s.schedules;
    const int d = s.userDay;
    const int rooms = int(lv.Ll_Max_rumstyper);
    // A slot of 0 or less means that no schedule is set for this place; the null result sends the
    // callers to the fixed load values. The pointer owns nothing and is used only within this
    // call.
    auto schedule = [&](int t, int p, int I) -> const Shema* {
        const std::int16_t slot = gs.ExistShema(d, t, p, I);
        return slot > 0 ? gs.slotShema(d, slot).get() : nullptr;
    };
    // The listing number each schedule of the table got; a later cell with the same schedule wins.
    QHash<const Shema*, int> numbers;
    int ScheduleCounter = 0;
    // Each cell carries its own trailing tab, unlike line(), which puts tabs only between fields.
    // The heads are built the same way, so heads and cells stay in step.
    const auto cell = [&](const QString& text) { w.add(text + Tab); };
    const auto f00 = [&](double v) { return w.fmt(v, "00.00"); };

    w.line({w.T(878)});
    if (R)
        w.add(w.T(876) + Tab);
    // A group spans two seasons with day and night each, which is 4 cells, or 8 when the
    // coincidence column doubles them. The tabs after a group's name skip exactly that width; a
    // change in the number of cells must be made here and in the two head rows below as well.
    const QString gap = QString(S ? 8 : 4, u'\t');
    w.add(w.T(879) + gap + w.T(880) + gap + w.T(881));
    w.end();
    if (R)
        w.add(Tab);
    for (int t = 1; t <= 3; ++t)
        w.add(S ? w.T(797) + QString(4, u'\t') + w.T(796) + QString(4, u'\t')
                : w.T(797) + Tab + Tab + w.T(796) + Tab + Tab);
    w.end();
    if (R)
        w.add(Tab);
    for (int t = 1; t <= 3; ++t)
        for (int p = 1; p <= 2; ++p)
            w.add(S ? w.T(481) + Tab + w.T(877) + Tab + w.T(480) + Tab + w.T(877) + Tab
                    : w.T(481) + Tab + w.T(480) + Tab);
    w.end();

    if (R) {
        // Without the coincidence column the cell shows the load already multiplied by its factor:
        // a load of 8 with the factor 0.5 gives one cell with 4, while S gives the two cells 8 and
        // 0.5.
        auto fixed = [&](int t, int p, int I) {
            if (S) {
                for (int x = 1; x <= 2; ++x) {
                    cell(f00(lv.Lv_Load(d, t, x, p, I)));
                    cell(f00(lv.Lv_SamEne(d, t, x, p, I)));
                }
            } else {
                for (int x = 1; x <= 2; ++x)
                    cell(f00(float(lv.Lv_Load(d, t, x, p, I) * lv.Lv_SamEne(d, t, x, p, I))));
            }
        };
        // Expects ScheduleCounter to be raised by the caller. Kept out of here, the raise does not
        // happen when the first season's cells are repeated, and both seasons then show the same
        // number. With S the schedule's number stands in the load column and its average in the
        // column beside it.
        auto scheduled = [&](const Shema& sh) {
            if (S) {
                numbers[&sh] = ScheduleCounter;
                cell(w.T(990) + QString::number(ScheduleCounter));
                cell(f00(sh.Avg(1)));
                cell(w.T(990) + QString::number(ScheduleCounter));
                cell(f00(sh.Avg(2)));
            } else {
                cell(f00(sh.Avg(1)));
                cell(f00(sh.Avg(2)));
            }
        };
        for (int I = 1; I <= rooms; ++I) {
            cell(w.fmt(I, "00") + w.fmt(lv.Lv_diff_area(I) / 100.0, "(.00%)"));
            for (int t = 1; t <= 3; ++t) {
                const Shema* first = schedule(t, 1, I);
                if (first) {
                    ++ScheduleCounter;
                    scheduled(*first);
                } else {
                    fixed(t, 1, I);
                }
                // The row must have both seasons' cells even when they are alike, or the next
                // group would slide to the left under the wrong heads. The second season's own
                // schedule is not looked up in this case.
                if (lv.LI_Different_in_Year(d, t, I) == 0) {
                    // The seasons are alike: the first season's cells once more, not counted again.
                    if (first)
                        scheduled(*first);
                    else
                        fixed(t, 1, I);
                    continue;
                }
                if (const Shema* second = schedule(t, 2, I)) {
                    ++ScheduleCounter;
                    scheduled(*second);
                } else {
                    fixed(t, 2, I);
                }
            }
            w.end();
        }
    } else {
        // A sums the loads and B the coincidence factors, both weighted with the room type's area;
        // the bounds follow t, x and p. Two room types with areas 60 and 40 and loads 5 and 10
        // give A = 300 + 400, and divided by the total of 100 the cell shows 7.
        Array<float, 3> A{{1, 3}, {1, 2}, {1, 2}}, B{{1, 3}, {1, 2}, {1, 2}};
        float total = 0;
        for (int I = 1; I <= rooms; ++I)
            total += lv.Lv_diff_area(I);
        for (int I = 1; I <= rooms; ++I) {
            const float a = lv.Lv_diff_area(I);
            for (int p = 1; p <= 2; ++p)
                for (int t = 1; t <= 3; ++t) {
                    const Shema* sh = schedule(t, p, I);
                    for (int x = 1; x <= 2; ++x) {
                        if (sh) {
                            A(t, x, p) += sh->Avg(x) * a;
                            B(t, x, p) += a;  // a schedule counts with the factor 1
                        } else {
                            A(t, x, p) += lv.Lv_Load(d, t, x, p, I) * a;
                            B(t, x, p) += lv.Lv_SamEne(d, t, x, p, I) * a;
                        }
                    }
                }
        }
        // Without any room area the weighted row shows 0 throughout.
        for (int t = 1; t <= 3; ++t)
            for (int p = 1; p <= 2; ++p)
                for (int x = 1; x <= 2; ++x) {
                    cell(f00(total != 0 ? A(t, x, p) / total : 0.0f));
                    if (S)
                        cell(f00(total != 0 ? B(t, x, p) / total : 0.0f));
                }
        w.end();
    }

    // The table shows averages at most, so each schedule is now written out interval by interval.
    // One used in several places is listed once for each of them.
    for (int I = 1; I <= rooms; ++I)
        for (int p = 1; p <= 2; ++p)
            for (int t = 1; t <= 3; ++t) {
                const Shema* sh = schedule(t, p, I);
                if (!sh)
                    continue;
                // The numbers are filled only when both R and S are on. In the other layouts the
                // table shows no schedule number, and the schedule's name identifies it here.
                w.add(w.T(886) + (numbers.contains(sh) ? QString::number(numbers.value(sh)) : sh->Namn) + w.T(887) +
                      w.T(881 + t));
                // With a single room type its number would say nothing, so it is left out.
                if (lv.Ll_Max_rumstyper > 1)
                    w.add(w.T(885) + w.loc(I));
                // Ntal is the index of the last interval, not their count: with Ntal = 2 the line
                // reports 3 intervals and the loop runs over rows 0 to 2.
                w.add(w.T(888) + QString::number(sh->Ntal + 1) + w.T(889));
                w.end();
                // An interval ends where the next row begins, so the last pass reads row Ntal + 1.
                // That row must hold the closing time even though its value is not used.
                for (int j = 0; j <= sh->Ntal; ++j)
                    w.line({w.T(890) + w.clock(sh->Mat(j, 0)) + w.T(891) + w.clock(sh->Mat(j + 1, 0)),
                            w.loc(sh->Mat(j, 1))});
            }
}

// Writes the climate system of the chosen day. Optional settings give a line only when they are
// on, so the number of lines varies. The heading is written before the try and stays even if
// reading the first value fails.
void tKHcc(QString& out, const InputExportSources& s)
{
    Writer w(out, s);
    w.line({w.T(892)});
    try {
        const ProjectHvac& h = s.project.hvac;
        const FönsteröppningarRecord& air = s.project.Fönsteröppningar;
        const AktivNattKylaRecord& night = s.project.AktivNattKyla;
        const int d = s.userDay;
        // The record keeps the opening degrees by (0 the high temperature, 1 the low; 0 day, 1 night).
        const float highDay = air.Öppningsgr(0, 0), highNight = air.Öppningsgr(0, 1);
        const float lowDay = air.Öppningsgr(1, 0), lowNight = air.Öppningsgr(1, 1);
        const float minTemp = h.Lv_MinTillatenTemp(d, 1);
        const float maxTemp = h.Lv_MaxTillatenTemp(d, 1);
        const float setTemp = h.Lv_BörTemp(d, 1);
        const int system = h.Kr_Systemval(d);
        // The systems 0 to 4 have consecutive texts, so system 3 takes text 897. System 5 has its
        // text elsewhere and needs its own branch; for any other value the line is left out.
        if (system >= 0 && system <= 4)
            w.line({w.T(893), w.T(894 + system)});
        else if (system == 5)
            w.line({w.T(893), w.T(3990).toLower()});
        w.line({w.T(899), w.loc(minTemp)});
        // From 100 upwards the maximum is treated as absent, and both the set temperature and the
        // maximum are left out. Below that, a set temperature of -900 or less is reported by a
        // text without a figure.
        if (maxTemp < 100) {
            if (setTemp > -900)
                w.line({w.T(901), w.loc(setTemp)});
            else
                w.line({w.T(900)});
            w.line({w.T(902), w.loc(maxTemp)});
        }
        w.line({w.T(903), w.T(481), w.T(480)});
        w.line({w.T(904), w.loc(air.TempHigh), w.loc(highDay), w.loc(highNight)});
        w.line({w.T(905), w.loc(air.TempLow), w.loc(lowDay), w.loc(lowNight)});
        // The third temperature depends on the type of opening: type 0 shows the lowest permitted
        // room temperature, other types repeat the low opening temperature.
        w.line({w.T(906), w.loc(air.typ == 0 ? minTemp : air.TempLow)});
        if (h.Bl_UserFlowSel(d) != 0)
            w.line({w.T(907), w.loc(h.Kr_SupplyAirFlow_Dim(d))});
        else
            w.line({w.T(908), w.loc(h.Kr_SupplyAirFlow_Max(d))});
        w.line({QString(), w.T(481), w.T(480)});
        w.line({w.T(909), w.loc(h.Kr_HygienFlow(d, 1)), w.loc(h.Kr_HygienFlow(d, 2))});
        w.line({w.T(910), w.loc(h.Kr_UteTempMax_inblås(d)), w.T(911), w.loc(h.Kr_SupplyAirTemp_low(d))});
        w.line({w.T(912), w.loc(h.Kr_UteTempMin_inblås(d)), w.T(911), w.loc(h.Kr_SupplyAirTemp_high(d))});
        const Array<Integer, 1>& sort = s.project.kr.Kr_FlowSort;
        // The sort value picks both the stored figure and the unit printed after it, so the two
        // must be changed together. A value other than 0 or 1 writes no line; the same holds for
        // sort(5) below.
        if (sort(4) == 0)
            w.line({w.T(913), w.loc(h.Kr_MinFlow(d, 0)), w.T(914)});
        else if (sort(4) == 1)
            w.line({w.T(913), w.loc(h.Kr_MinFlow(d, 1)), QStringLiteral("[l/s m²]")});
        if (sort(5) == 0)
            w.line({w.T(916), w.loc(h.Kr_DFlowBreak(d, 0)), w.T(917)});
        else if (sort(5) == 1)
            w.line({w.T(916), w.loc(h.Kr_DFlowBreak(d, 1)), w.T(918)});
        if (h.Bl_TwoFlow(d) != 0)
            w.line({w.T(919)});
        if (h.Kr_NightOnlyLowFlow(d) != 0)
            w.line({w.T(920)});
        // Unlike the two settings above, these three write a line in either state, with one text
        // for on and one for off.
        w.line({w.T(h.Kr_NightFan(d) != 0 ? 921 : 922)});
        w.line({w.T(h.Kr_CoolRegen(d) != 0 ? 923 : 924)});
        w.line({w.T(h.Kr_FreqContr(d) != 0 ? 925 : 926)});
        w.line({w.T(927), w.loc(h.Kr_Fantal(d))});
        w.line({w.T(3258) + QStringLiteral(" [%]"), w.loc(h.Kr_Verkningsgrad(d))});
        if (h.Bl_AC(d) != 0)
            w.line({w.T(h.Kr_CoolFactor(d) == 1.0f ? 929 : 930), w.loc(h.Kr_CoolFactor(d))});
        if (h.Bl_FreeCool(d) != 0)
            w.line({w.T(931), w.loc(h.Kr_FreeCoolTemp(d))});

        if (h.Bl_ForcedNightCool(d) != 0) {
            switch (night.IndoorTempStartSet) {
            case 0: w.line({w.T(932)}); break;
            case 1: w.line({w.T(933)}); break;
            case 2: w.line({w.T(934)}); break;
            // Any other start condition shows its number.
            default: w.line({w.T(936) + w.fmt(night.IndoorTempStartSet, "0.0") + QLatin1Char(')')}); break;
            }
            // The line is left open on purpose of the layout: the next call goes on in it, so the
            // lower and the upper outdoor temperature share one output line.
            w.add(w.T(937) + Tab + w.fmt(night.MinTempUte, "0.0") + Tab + QStringLiteral("[°C]"));
            w.line({w.T(938), w.fmt(night.MaxTempUte, "0.0"), QStringLiteral("[°C]")});
            w.line({w.T(night.Lowtempaction == 0 ? 939 : 940)});
            // With the setting at 1 the supply air limit comes from the ordinary supply
            // temperature of the day, otherwise from the night cooling's own value. The upper
            // limit below follows the same pattern.
            const float lowest = night.MinInAirTempSet == 1 ? h.Kr_SupplyAirTemp_low(d) : night.MinInAirTemp;
            w.line({w.T(941), w.fmt(lowest, "0.0"), QStringLiteral("[°C]")});
            if (night.UseCoolingset == 1.0f) {
                const float highest = night.MaxInAirTempSet == 1 ? h.Kr_SupplyAirTemp_high(d) : night.MaxInAirTemp;
                // No line end here either; the highest supply temperature follows on the same
                // output line.
                w.add(w.T(942));
                w.line({w.T(943), w.fmt(highest, "0.0"), QStringLiteral("[°C]")});
            } else {
                // The line of the night without cooling ends here, so that the next one stands apart.
                w.line({w.T(944)});
            }
            if (air.typ == 0) {
                w.line({QStringLiteral(" "), QString(), QString(), w.T(945), w.T(946)});
                w.line({w.T(947), w.fmt(air.TempLow, "0.0"), w.T(948), w.fmt(lowDay, "0.0"), w.fmt(lowNight, "0.0"),
                        QStringLiteral("[°C]")});
                w.line({w.T(949), w.fmt(air.TempHigh, "0.0"), w.T(948), w.fmt(highDay, "0.0"),
                        w.fmt(highNight, "0.0"), QStringLiteral("[°C]")});
                w.line({w.T(950), w.loc(minTemp)});
            }
        }

        // Group 0 is the climate system's own schedule; the gains use the groups 1 to 3.
        const std::int16_t slot = s.schedules.ExistShema(d, 0, 1, 1);
        if (slot > 0) {
            // The reference is kept in a variable for the whole loop, and is tested although the
            // slot was positive.
            const ShemaRef sh = s.schedules.slotShema(d, slot);
            if (sh) {
                w.line({w.T(951) + QString::number(sh->Ntal + 1) + w.T(889)});
                for (int j = 0; j <= sh->Ntal; ++j) {
                    // The value is a state and not a quantity: exactly 0 and exactly 1 have their
                    // own texts, anything else falls to the third.
                    const float state = sh->Mat(j, 1);
                    w.line({w.T(890) + w.clock(sh->Mat(j, 0)) + w.T(891) + w.clock(sh->Mat(j + 1, 0)) +
                            w.T(state == 0 ? 952 : state == 1.0f ? 953 : 954)});
                }
            }
        }
    } catch (const std::exception&) {
        // What was written stays; the export goes on with the next section.
        if (s.sectionFailed)
            s.sectionFailed(s.texts.Strings(InputExportSystemFaultText));
    }
}

void tEDcc(QString& out, const InputExportSources& s)
{
    Writer w(out, s);
    w.line({w.T(955)});
}

// Writes the hot water figures. In the flags 0 means that the user typed the quantity and any
// other value that it is worked out; the number is printed directly after the label. Types 1 and 2
// list all quantities with their flags, type 0 follows the chain of derivation, and an unknown
// type leaves the heading alone.
void tTVVcc(QString& out, const InputExportSources& s)
{
    Writer w(out, s);
    const QVV_Class& q = s.project.QVV;
    // The figures in force, as the hot-water window shows them and the calculation uses them: a field on
    // Auto is worked out for the floor area of now, a typed one is the stored value.
    const HotWaterSizing z = HotWaterSizingOf(q, s.project.building.Kr_Totalyta);
    auto I = [](int v) { return QString::number(v); };
    w.line({w.T(818)});
    auto common = [&] {
        w.line({w.T(972) + I(q.Tvvenergic), w.loc(q.Ene(0)) + QStringLiteral("kWh/m²,") + s.yearWord});
        // The second share is the remainder to 100: with ford at 70 the line shows 70 and 30.
        w.line({w.T(973), w.loc(q.ford), w.T(974), w.loc(float(100.0f - q.ford)), QStringLiteral("%")});
    };
    auto flagged = [&](int label, int flag, const QString& value) { w.line({w.T(label) + I(flag), value}); };
    // Offices and other buildings: each quantity with its auto flag, offices with the apartments twice.
    auto flaggedLines = [&](bool office) {
        flagged(975, q.AreaC, w.loc(z.area) + QStringLiteral("m²"));
        flagged(office ? 976 : 966, q.Lägenhc, w.loc(z.apartments) + w.T(962));
        if (office)
            flagged(977, q.Lägenhc, w.loc(z.apartments) + w.T(962));
        flagged(978, q.NormflperC, w.loc(z.normFlowEach) + QStringLiteral("l/s"));
        flagged(979, q.Normflc, w.loc(z.normFlow) + QStringLiteral("l/s"));
        flagged(980, q.sannoflc, w.loc(z.probableFlow) + QStringLiteral("l/s"));
        flagged(981, q.QtvvPowc, w.loc(z.powerPerM2) + QStringLiteral("W/m²"));
        common();
    };
    switch (q.QVV_Type) {
    case 1:
    case 2:
        flaggedLines(q.QVV_Type == 1);
        break;
    case 0: {
        // The quantity the user gave, then every quantity derived from it in the chain's order.
        const QString ls = QStringLiteral("l/s"), wm2 = QStringLiteral("W/m²");
        int step = 0;  // the first chain step after the given quantity: 'a' 0 .. 'g' 6, 7 the energy line
        // The tests run from the end of the chain backwards, so of several typed quantities the
        // one nearest to the power wins, since the earlier ones no longer affect what follows.
        // With Normflc at 0 and the two tests before it not met, that flow is written as given,
        // step becomes 5, and only the probable flow and the power follow as derived.
        if (q.QtvvPowc == 0) {
            w.line({w.T(957), w.loc(z.powerPerM2), wm2});
            step = 7;
        } else if (q.sannoflc == 0) {
            w.line({w.T(958), w.loc(z.probableFlow), ls});
            step = 6;
        } else if (q.Normflc == 0) {
            w.line({w.T(959), w.loc(z.normFlow), ls});
            step = 5;
        } else if (q.NormflperC == 0) {
            w.line({w.T(960), w.loc(z.normFlowEach), ls});
            step = 4;
        } else if (q.Lägenhc == 0) {
            w.line({w.T(961), w.loc(z.apartments), w.T(962)});
            step = 3;
        } else {
            // Nothing further down the chain was typed, so the area is the starting point; the
            // label tells whether it was typed itself or worked out.
            w.line({w.T(q.AreaC == 0 ? 964 : 965), w.loc(z.area), QStringLiteral("m²")});
            step = 1;
        }
        if (step <= 1)
            w.line({w.T(966) + I(q.Lägenhc), w.loc(z.apartments), w.T(962)});
        if (step <= 2)
            w.line({w.T(967), w.loc(z.apartments), w.T(962)});
        if (step <= 3)
            w.line({w.T(968), w.loc(z.normFlowEach), ls});
        if (step <= 4)
            w.line({w.T(969), w.loc(z.normFlow), ls});
        if (step <= 5)
            w.line({w.T(970), w.loc(z.probableFlow), ls});
        if (step <= 6)
            w.line({w.T(971), w.loc(z.powerPerM2), wm2});
        common();
        break;
    }
    default:
        break;
    }
}

void tEELFcc(QString& out, const InputExportSources& s)
{
    Writer w(out, s);
    const ProjectBuilding& kr = s.project.kr;
    // Kr_Antal_ExtraEl is used as the highest index and not as a count, so entry 0 is included.
    // The cap of 100 bounds the loops, and a negative value means no entries.
    const int last = std::min<int>(kr.Kr_Antal_ExtraEl, 100);
    // Counted beforehand because the column heads may only be written when at least one row
    // follows. Both loops must use the same test on Effekt, or heads without rows could appear.
    int count = 0;
    for (int i = 0; i <= last; ++i)
        if (kr.Kr_ExtraEl(i).Effekt != 0)
            ++count;
    if (count == 0) {
        w.line({w.T(982)});
        return;
    }
    w.line({w.T(817)});
    w.line({w.T(837), w.T(984), w.T(985), w.T(684), QStringLiteral("Data_1"), QStringLiteral("Data_2"),
            QStringLiteral("Data_3"), w.T(989)});
    for (int i = 0; i <= last; ++i) {
        const ExtraElUser& e = kr.Kr_ExtraEl(i);
        if (e.Effekt == 0)
            continue;
        w.line({e.Beskriv, w.loc(e.Antal), w.loc(e.Drifttid), QString::number(e.typ), w.loc(e.Data_1), w.loc(e.Data_2),
                w.loc(e.Data_3), w.loc(e.Effekt)});
    }
}

// The order of the tests is the order of the sections in the text; with nothing chosen the result
// is empty. A standard exception in the climate section is caught there and the later sections
// still follow. One from another section leaves this function, and the text gathered so far is
// lost with it.
QString BuildInputExport(const InputExportSources& s, const InputExportChoices& c)
{
    QString out;
    if (c.identity)
        tIDcc(out, s);
    if (c.construction)
        tKONcc(out, s);
    if (c.internalGains)
        tWcc(out, s, c.roomDistribution, c.coincidence);
    if (c.climateSystem)
        tKHcc(out, s);
    if (c.designPower)
        tEDcc(out, s);
    if (c.hotWater)
        tTVVcc(out, s);
    if (c.extraElectricity)
        tEELFcc(out, s);
    return out;
}

}  // namespace kr7
