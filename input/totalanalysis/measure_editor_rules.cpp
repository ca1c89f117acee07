/*
 * Works out what the measure editor shows, without touching a widget. SetUpOf turns a measure
 * type, a sub-type and the stored parameters into a description of the input screen, and EffectOf
 * turns the same parameters and some building values into the old and new figures shown as help.
 * Neither function writes a parameter itself. The captions and units come from language texts that
 * hold several entries divided by "|", picked by Entry from a position counted from 0, so the
 * order of the entries in a text is tied to the index arithmetic here. The remaining functions
 * read stored number texts and choose names, units, list entries and file filters by similar
 * rules.
 */
#include "input/totalanalysis/measure_editor_rules.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

#include <cmath>
#include <limits>

namespace kr7::measure_editor {

namespace {

// Can throw OverflowError, which TooLargeToRead and ListPosition catch around their calls.
double H(const QString& text) { return TotalAnalysÅtgärdClass::NumValueH(text); }

// `value` is the number of the measure parameter the row shows. `box` keeps its default; the
// indoor climate screen sets it itself, because there two boxes share one row.
ScreenRow row(int r, const QString& caption, int value, const QString& unit)
{
    ScreenRow x;
    x.row = r;
    x.caption = caption;
    x.value = value;
    x.unit = unit;
    return x;
}

ScreenRow hidden(int r)
{
    ScreenRow x;
    x.row = r;
    x.shown = false;
    return x;
}

// The caller tells a failure by `ok` being false; `failure` holds the finished message with the
// type and sub-type numbers in it.
ScreenSetUp failed(const Texts& texts, int type, int sub)
{
    ScreenSetUp s;
    s.ok = false;
    s.failure = SetUpFailure(texts, type, sub);
    return s;
}

// A failed set-up that keeps what the set-up did before it looked at the sub-type: the check boxes, the
// column heads and the rows already set up.
ScreenSetUp failedAfter(ScreenSetUp f, const ScreenSetUp& before, std::vector<ScreenRow> rows)
{
    // Only these fields survive a failure. A screen that settles another field before it looks at
    // the sub-type must have that field copied here too, or the failed set-up loses it.
    f.check = before.check;
    f.check2 = before.check2;
    f.secondColumn = before.secondColumn;
    f.readShown = before.readShown;
    f.readCaption = before.readCaption;
    f.screenCaption = before.screenCaption;
    f.rows = std::move(rows);
    return f;
}

// A stored period choice as the analysis takes it, so that a box never shows another choice than the one
// the analysis calculates: the analysis reads values 9 and 10 with a comma or a point and value 7 of the
// indoor climate with a point only, and takes the choice only when it reads exactly 1. A stored state that is
// no whole 0, 1 or 2 ("1,4", from a file written elsewhere) shows as the analysis takes it; it stays stored.
int analysedState(TotalAnalysÅtgärdClass& m, int k, bool pointOnly)
{
    double v = 0;
    try {
        // The two readers differ on "1,4": Val stops at the comma and gives 1, so the state is 1,
        // while the other reader gives 1.4, which ends as 0.
        v = pointOnly ? Val(m.Data(k)) : TotalAnalysÅtgärdClass::NumValueShown(m.Data(k));
    } catch (const OverflowError&) {
        // A number too large to be held counts as a box that is not set.
        return 0;
    }
    return v == 1.0 ? 1 : (v == 2.0 ? 2 : 0);
}

}  // namespace

QString SwatchStyle(std::int32_t rgb)
{
    // The red part lies in the lowest byte: 0x00FF8000 gives rgb(0,128,255).
    return QStringLiteral("background-color: rgb(%1,%2,%3);").arg(rgb & 0xFF).arg((rgb >> 8) & 0xFF).arg((rgb >> 16) & 0xFF);
}

QString Entry(const Texts& texts, int n, int i)
{
    const QStringList entries = texts.Strings(n).split(u'|');
    // A position outside the list gives an empty string, so a text with too few entries leaves a
    // caption blank instead of failing.
    return i >= 0 && i < entries.size() ? entries[i] : QString();
}

QString Num(const QString& data, const QLocale& locale)
{
    return PlainText(DynamicValue(TypedNumber(data)), locale);
}

double TypedNumber(const QString& text)
{
    return TotalAnalysÅtgärdClass::NumValueShown(text);
}

bool TooLargeToRead(const QString& text)
{
    try {
        // The analysis reads a measure's values as Single: a number beyond it would be an infinity there.
        return !(std::fabs(H(text)) <= std::numeric_limits<float>::max());
    } catch (const OverflowError&) {
        return true;
    }
}

// Gives the list position a stored text stands for, or nothing when it fits no entry. -1 is a
// valid answer and differs from nothing. In a list of 3, "2.5" rounds to the even 2 and is taken,
// while "3" is refused.
std::optional<int> ListPosition(const QString& stored, int count, bool pointOnly)
{
    double v = 0;
    try {
        v = pointOnly ? Val(stored) : H(stored);
    } catch (const OverflowError&) {
        return std::nullopt;
    }
    // Must come before the cast, since converting an infinite or far too large double to int is
    // undefined. The limits are wide on purpose of rounding: -1.5 passes here, rounds to -2 and is
    // refused by the next test.
    if (!std::isfinite(v) || v < -1.5 || v > count)
        return std::nullopt;
    const int p = static_cast<int>(detail::roundHalfEven(v));
    if (p < -1 || p >= count)
        return std::nullopt;
    return p;
}

QString SetUpFailure(const Texts& texts, int type, int sub)
{
    return texts.Strings(SetUpFailureText).arg(type).arg(sub);
}

// Each case checks the sub-type against its own range and returns a failed set-up outside it; type
// 1 takes any. Types 7, 9, 10, 12, 15 and 16 settle part of the screen first and fail through
// failedAfter, which keeps that part. The parameters are only read to find check box states and
// list positions; the rows carry parameter numbers, not values.
ScreenSetUp SetUpOf(int type, int sub, TotalAnalysÅtgärdClass& m, const Texts& t)
{
    ScreenSetUp s;
    auto e = [&t](int n, int i) { return Entry(t, n, i); };
    switch (type) {
    case 1:
        // Any sub-type: heat, electricity and cooling savings with their units (parameters 5..7).
        s.unitLists = true;
        for (int k = 1; k <= 3; ++k) {
            ScreenRow r = row(k, e(ManualText, k - 1), k, QString());
            // The unit is chosen in a list beside the row, so the row has no unit label.
            r.hasUnit = false;
            s.rows.push_back(r);
            s.unitPositions[k - 1] = ListPosition(m.Data(k + 4), 3, true);
        }
        return s;
    case 2: case 4: case 5: {
        if (sub < 1 || sub > 5)
            return failed(t, type, sub);
        const int prompts = type == 2 ? FacadePromptsText : (type == 4 ? RoofPromptsText : BasePromptsText);
        s.rows.push_back(row(1, e(prompts, sub - 1), 1, e(EnvelopeUnitsText, sub - 1)));
        // The facade's second row has the unit entry of sub-type 4 (position 3) whichever sub-type
        // is chosen.
        if (type == 2)
            s.rows.push_back(row(2, t.Strings(FacadeLeakText), 2, e(EnvelopeUnitsText, 3)));
        return s;
    }
    case 3:
        if (sub != 1)
            return failed(t, type, sub);
        s.readShown = true;
        // Entry 0 is the caption over the readings, 1 to 3 are the row captions and 4 to 6 their
        // units.
        s.readCaption = e(WindowText, 0);
        for (int k = 1; k <= 3; ++k)
            s.rows.push_back(row(k, e(WindowText, k), k, e(WindowText, 3 + k)));
        return s;
    case 6: {
        if (sub < 1 || sub > 6)
            return failed(t, type, sub);
        if (sub == 1) {
            // Sub-type 1 is described by a file alone. The three rows are returned as hidden, not
            // left out, so the result says outright that they do not show.
            s.fileRow = true;
            s.fileCaption = e(ClimateText, 0);
            for (int k = 1; k <= 3; ++k)
                s.rows.push_back(hidden(k));
            s.kindList = false;
            return s;
        }
        s.fileRow = false;
        s.rows.push_back(row(1, e(ClimateText, sub == 2 ? 1 : 2), 1, e(ClimateText, sub == 2 ? 5 : 6)));
        ScreenRow r2 = row(2, e(ClimateText, 3), 2, QString());
        // Sub-type 5 has a unit in row 2 and no kind list; the other sub-types from 2 to 6 have
        // the list, placed by parameter 4, and no unit.
        r2.hasUnit = sub == 5;
        if (sub == 5)
            r2.unit = e(ClimateText, 5);
        s.rows.push_back(r2);
        s.rows.push_back(hidden(3));
        s.kindList = sub != 5;
        if (sub != 5)
            s.kindPosition = ListPosition(m.Data(4), 4);
        return s;
    }
    case 7: case 9: case 15: {
        // Parameters 1 to 4 fill the first column, 5 to 8 the second, and 9 and 10 hold the check
        // boxes. Only the second box opens the second column.
        s.check = analysedState(m, 9, false);
        s.check2 = analysedState(m, 10, false);
        s.secondColumn = *s.check2 == 1;
        // The second column: filled whether it shows or not, so it keeps its values. It is set up before the
        // sub-type is looked at, so a sub-type without a set-up still leaves it as the check boxes say.
        std::vector<ScreenRow> second;
        for (int k = 5; k <= 8; ++k) {
            ScreenRow r = row(k, QString(), k, QString());
            r.hasLabel = r.hasUnit = false;
            r.shown = *s.check2 == 1;
            second.push_back(r);
        }
        if (sub < 1 || sub > 4)
            return failedAfter(failed(t, type, sub), s, std::move(second));
        // Either box switches the captions to the first four period entries. With neither set, row
        // 1 takes entry 4 instead of entry 0.
        const bool weekdays = *s.check == 1 || *s.check2 == 1;
        s.description = e(type == 15 ? PersonPromptsText : ElectricPromptsText, sub - 1);
        for (int k = 1; k <= 4; ++k)
            s.rows.push_back(row(k, e(PeriodsText, (weekdays ? 0 : 4) + k - 1), k, e(OperationUnitsText, sub - 1)));
        s.rows.insert(s.rows.end(), second.begin(), second.end());
        return s;
    }
    case 8:
        if (sub != 1)
            return failed(t, type, sub);
        {
            ScreenRow r1 = row(1, e(HeatingText, 0), 1, QString());
            // Parameter 1 is kept as text here; treating it as a number would lose what was typed.
            r1.asTyped = true;
            r1.hasUnit = false;
            ScreenRow r3 = row(3, e(HeatingText, 1), 3, QString());
            r3.hasUnit = false;
            ScreenRow r4 = row(4, e(HeatingText, 2), 4, QString());
            r4.hasUnit = false;
            s.rows = {r1, r3, r4};
            s.fetchShown = true;
        }
        return s;
    case 10: {
        s.check = analysedState(m, 7, true);
        // Parameter 7 decides whether the second column shows; the boxes themselves use parameters
        // 1 to 6.
        s.secondColumn = *s.check == 1;
        if (sub < 1 || sub > 2) {
            // The holiday column shows as the check box says before the sub-type is looked at.
            std::vector<ScreenRow> holiday;
            for (int k = 1; k <= 3; ++k) {
                ScreenRow r = row(k, QString(), 0, QString());
                r.box = 2 * k;
                r.hasLabel = r.hasUnit = false;
                r.shown = *s.check == 1;
                holiday.push_back(r);
            }
            return failedAfter(failed(t, type, sub), s, std::move(holiday));
        }
        for (int k = 1; k <= 3; ++k) {
            // Odd boxes form the first column and even ones the second: row 2 has boxes 3 and 4,
            // filled from parameters 3 and 4. The captions lie three to a sub-type, so sub-type 2,
            // row 3 takes entry 5, and entry 6 is the common unit.
            ScreenRow first = row(k, e(IndoorText, (sub - 1) * 3 + k - 1), 2 * k - 1, e(IndoorText, 6));
            first.box = 2 * k - 1;
            s.rows.push_back(first);
            ScreenRow second = row(k, QString(), 2 * k, QString());
            second.box = 2 * k;
            second.hasLabel = second.hasUnit = false;
            second.shown = *s.check == 1;
            s.rows.push_back(second);
        }
        return s;
    }
    case 11:
        if (sub < 1 || sub > 4)
            return failed(t, type, sub);
        // Four captions are followed by four units: sub-type 3 uses entries 2 and 6.
        s.rows.push_back(row(1, e(HotWaterText, sub - 1), 1, e(HotWaterText, 4 + sub - 1)));
        return s;
    case 12: {
        s.readShown = true;
        s.readCaption = e(ShadingText, 0);
        // The four shading values and the screen's caption are set up before the sub-type is looked at; the
        // units of rows 3 and 4 are the sub-type's, "-" while it has none.
        const bool known = sub >= 1 && sub <= 4;
        const QString unit = !known ? QStringLiteral("-") : (sub == 4 ? e(ShadingText, 8) : e(ShadingText, 7));
        s.rows.push_back(row(1, e(ShadingText, 1), 1, e(ShadingText, 3)));
        s.rows.push_back(row(2, e(ShadingText, 2), 2, e(ShadingText, 4)));
        s.rows.push_back(row(3, QString(), 3, unit));
        s.rows.push_back(row(4, QString(), 4, unit));
        s.screenCaption = e(ScreenCaptionsText, 11);
        if (!known)
            return failedAfter(failed(t, type, sub), s, s.rows);
        // Rows 5 and 6 belong to sub-type 3 alone and are hidden for the others.
        if (sub == 3) {
            s.rows.push_back(row(5, e(ShadingText, 5), 5, e(ShadingText, 6)));
            s.rows.push_back(row(6, QString(), 6, e(ShadingText, 6)));
        } else {
            s.rows.push_back(hidden(5));
            s.rows.push_back(hidden(6));
        }
        return s;
    }
    case 13: case 14: {
        if (sub < 1 || sub > 2)
            return failed(t, type, sub);
        // Type 13 has caption entries 0 and 1, type 14 has 2 and 3, and both share units 4 and 5.
        // Type 14, sub-type 2 thus takes entries 3 and 5.
        const int first = type == 13 ? 0 : 2;
        s.rows.push_back(row(1, e(SolarText, first + sub - 1), 1, e(SolarText, 4 + sub - 1)));
        if (type == 14) {
            s.clearHelp = true;
            // Parameter 2 "0" means that a surplus can be exported (the calculation reads it so).
            s.exportCheck = TypedNumber(m.Data(2)) == 0;
            s.noNegativeCheck = TypedNumber(m.Data(3)) == 1;
        }
        return s;
    }
    case 16: {
        s.readShown = false;
        s.readCaption = e(SealingText, 10);
        if (sub < 1 || sub > 4)
            return failedAfter(failed(t, type, sub), s, {});
        s.description = e(SealingText, sub - 1);
        // Unit entries by sub-type: 1 takes 7, 2 and 3 take 8, and 4 takes 9. A new sub-type needs
        // a place here as well as a wider range check above.
        static constexpr int units[] = {7, 8, 8, 9};
        s.rows.push_back(row(1, e(SealingText, sub == 3 ? 5 : 4), 1, e(SealingText, units[sub - 1])));
        // Sub-type 3 states both leakage values directly, so it needs a second parameter; the
        // others derive both from parameter 1, as EffectOf does.
        if (sub == 3)
            s.rows.push_back(row(2, e(SealingText, 6), 2, e(SealingText, 8)));
        else
            s.rows.push_back(hidden(2));
        return s;
    }
    case 17:
        if (sub != 1)
            return failed(t, type, sub);
        s.readShown = true;
        s.readCaption = e(DoorText, 0);
        s.rows.push_back(row(1, e(DoorText, 1), 1, e(DoorText, 2)));
        s.rows.push_back(hidden(2));
        s.rows.push_back(hidden(3));
        return s;
    default:
        return failed(t, type, sub);
    }
}

EffectTexts EffectOf(int type, int sub, TotalAnalysÅtgärdClass& m, const EffectBuilding& b,
                     const std::array<double, 4>& facadeShares, double share, double doorU, double treatedArea,
                     const Texts& texts, const QLocale& locale)
{
    EffectTexts out;
    auto f2 = [&locale](double v) { return Format(v, QStringLiteral("0.00"), locale); };
    // Replaces an exact 0 with a tiny number, so that 1 / x below has a value; with two decimals
    // the replacement still shows as 0.00.
    auto guard = [](double v, double small) { return v == 0 ? small : v; };
    switch (type) {
    case 2: case 4: case 5: {
        out.target = type == 2 ? EffectTexts::Target::Help1 : EffectTexts::Target::Help;
        // Set before the sub-type is looked at, so the second help text of a facade is cleared
        // even when there is no effect to show.
        out.clearHelp2 = type == 2;
        const double x = guard(TypedNumber(m.Data(1)), type == 2 ? 1e-5 : 1e-20);
        const double u0 = type == 2 ? b.wallU : (type == 4 ? b.roofU : b.baseU);
        // An old U-value of 0 has no reciprocal: the added layers then leave nothing to show.
        auto reciprocal = [](double v) { return v == 0 ? 0.0 : 1.0 / v; };
        double u1 = 0;
        switch (sub) {
        case 1: u1 = x * u0; break;
        // Combines the two values by their reciprocals: 0.5 added to an old 0.5 gives 1 / (2 + 2)
        // = 0.25.
        case 2: u1 = reciprocal(1 / x + reciprocal(u0)); break;
        case 3: u1 = x; break;
        // The parameter is a reduction in percent: 20 on an old value of 0.5 gives 0.4.
        case 4: u1 = (1 - x / 100) * u0; break;
        case 5: {
            // With x = 100, r is about 2.70. An old value of 0.5 then gives 1 / (2.70 + 2) = 0.21,
            // and the text shows 0.50, 0.370 and 0.21. This case has its own text with three
            // numbers, so it returns before the common one.
            const double r = (x / 0.037) / 1000;
            u1 = reciprocal(r + reciprocal(u0));
            out.text = texts.Strings(WoolEffectText)
                           .arg(f2(u0), Format(reciprocal(r), QStringLiteral("0.000"), locale), f2(u1));
            return out;
        }
        default: out.text.clear(); return out;
        }
        out.text = texts.Strings(EnvelopeEffectText).arg(f2(u0), f2(u1));
        return out;
    }
    case 3:
        out.target = EffectTexts::Target::Help;
        if (sub == 1)
            out.text = texts.Strings(EnvelopeEffectText).arg(f2(b.windowU), f2(guard(TypedNumber(m.Data(2)), 1e-20)));
        return out;
    case 13: case 14:
        if (sub == 1) {
            out.target = EffectTexts::Target::Help;
            out.text = QStringLiteral(" ");
        } else if (sub == 2) {
            out.target = EffectTexts::Target::Help;
            out.text = texts.Strings(SolarAreaEffectText).arg(Format(treatedArea, QStringLiteral("0"), locale));
        }
        return out;
    case 16: {
        if (sub < 1 || sub > 4)
            return out;
        out.target = EffectTexts::Target::Help;
        const double x1 = guard(TypedNumber(m.Data(1)), 1e-20);
        const double x2 = guard(TypedNumber(m.Data(2)), 1e-20);
        const double l1 = b.leak, l2 = b.leak2;
        double n1 = 0, n2 = 0;
        // The same parameter is a factor, a decrease, a new value or a percentage by sub-type. For
        // sub-type 4, 25 on a leakage of 0.8 gives 0.6.
        switch (sub) {
        case 1: n1 = x1 * l1; n2 = x1 * l2; break;
        case 2: n1 = l1 - x1; n2 = l2 - x1; break;
        case 3: n1 = x1; n2 = x2; break;
        default: n1 = (1 - x1 / 100) * l1; n2 = (1 - x1 / 100) * l2; break;
        }
        out.text = texts.Strings(LeakEffectText).arg(f2(l1), f2(n1)) + QChar(13) +
                   texts.Strings(LeakEffect2Text).arg(f2(l2), f2(n2));
        return out;
    }
    case 17:
        out.target = EffectTexts::Target::Doors;
        for (int k = 0; k < 4; ++k) {
            // The new doors' part of this facade weights the mean of new and old values. A facade
            // share of 0.5 and a share of 0.4 give w = 0.2; with a new value of 1.0 and an old one
            // of 2.0 the result is 1.8. A facade share of 0 leaves the old value.
            const double w = facadeShares[k] * share;
            const double u = w * doorU + (1 - w) * b.doorU[k];
            out.doors[k] = texts.Strings(DoorEffectText).arg(f2(u));
        }
        return out;
    default:
        return out;
    }
}

QString CatalogueName(const Texts& texts, const TotalAnalysClass& a, const TotalAnalysClass& standard, int type, int sub)
{
    const QString stored = a.ÅtgärdsSubTypNamn(type, sub);
    // Only a name still equal to the standard one is replaced by the language text; a name changed
    // in this analysis shows as stored.
    if (type < 1 || type > TypeCount || stored != standard.ÅtgärdsSubTypNamn(type, sub))
        return stored;
    // Sub-type 0 stands for the type itself.
    if (sub == 0)
        return Entry(texts, TypeNamesText, type - 1);
    // The sub-types of every type of the standard catalogue, one after the other.
    int before = 0;
    // Counted in the standard catalogue, not in this analysis, because the language text follows
    // the standard one. If types 1 and 2 had 3 and 5 sub-types, type 3, sub-type 1 would be entry
    // 8.
    for (int t = 1; t < type; ++t)
        before += standard.ÅtgärdsSubTypAntal(t);
    const QString own = Entry(texts, SubTypeNamesText, before + sub - 1);
    // A language text without this entry falls back to the stored name.
    return own.isEmpty() ? stored : own;
}

QString GroupName(const Texts& texts, const QString& stored, int kind, int g)
{
    return ShownGruppnamn(texts, stored, kind, g);
}

FileChoice FileChoiceOf(const Texts& t, MeasureFile which, const QString& folder)
{
    FileChoice choice;
    choice.folder = folder;
    // Added to each filter list below; ";;" is what Qt's file dialogs expect between filters.
    const QString all = Entry(t, FileFiltersText, 3) + QStringLiteral(" (*.*)");
    switch (which) {
    case MeasureFile::ClimateSystem:
        choice.title = Entry(t, FileTitlesText, 0);
        choice.fileName = QStringLiteral("*.krs");
        choice.filter = Entry(t, FileFiltersText, 0) + QStringLiteral(" (*.krs);;") + all;
        break;
    case MeasureFile::HeatingUnit:
        // Unit-set files and single units both name a heating unit.
        choice.title = Entry(t, FileTitlesText, 1);
        choice.fileName = QStringLiteral("*.hsu");
        choice.filter = Entry(t, FileFiltersText, 1) + QStringLiteral(" (*.hsu *.huu);;") + all;
        break;
    case MeasureFile::Horizon:
        choice.title = Entry(t, FileTitlesText, 2);
        choice.fileName = QStringLiteral("*.txt");
        choice.filter = Entry(t, FileFiltersText, 2) + QStringLiteral(" (*.krh);;") + all + QStringLiteral(";;") +
                        Entry(t, FileFiltersText, 4) + QStringLiteral(" (*.txt)");
        break;
    }
    return choice;
}

QString InvestmentUnit(const Texts& texts, int i)
{
    return Entry(texts, InvestmentUnitsText, i);
}

QString MaintenanceUnit(const Texts& texts, int i)
{
    // Positions 0 to 9 have entries of their own. From 10 on the investment units from entry 4 are
    // reused with a period added: 10 to 16 give entries 4 to 10 with the first period, and 17
    // starts again at entry 4 with the second.
    if (i < 10)
        return Entry(texts, MaintenanceUnitsText, i);
    if (i < 17)
        return InvestmentUnit(texts, i - 6) + Entry(texts, PerPeriodText, 0);
    return InvestmentUnit(texts, i - 13) + Entry(texts, PerPeriodText, 1);
}

QStringList FixedPlaces(const Texts& texts, int n)
{
    QStringList out = texts.Strings(FixedPlaceListText).split(u'|');
    // Adds the places strictly between the first and the last, counted from the start and then
    // from the end: n = 4 adds 2 and 3 twice, and n of 2 or less adds none. A stored position in
    // this list therefore depends on n.
    for (int k = 2; k <= n - 1; ++k)
        out << texts.Strings(PlaceFromStartText).arg(k);
    for (int k = 2; k <= n - 1; ++k)
        out << texts.Strings(PlaceFromEndText).arg(k);
    return out;
}

}  // namespace kr7::measure_editor
