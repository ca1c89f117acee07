/*
 * Builds the blocks that a combined run puts in the sheet header: formula lines for the files and
 * their identities, then project data and the note. The two term functions turn zone entries into
 * text fragments, which drawBlocks joins with file names or identities when there are exactly two
 * combinations; other counts get a summary and the run's title. Zones, areas and project data come
 * from the object's own facts and source, so both must be filled before printing. Most fields go
 * through combinedField at fixed page positions.
 */
#include "output/reports/combined_run_header.h"

#include "output/print/print_engine.h"
#include "output/reports/print_field.h"

#include "core/numbers/number_format.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"

namespace kr7 {

namespace {

// Rounds to a figure without decimals, so 40.4 prints as 40.
QString wholeNumber(double x)
{
    return Format(x, QStringLiteral("0"));
}

void combinedField(PrintEngine& e, const QString& label, const QString& value, double x, double y, double w, double h,
           double labelSize, double valueSize, int frame)
{
    FieldStyle s;
    s.LabelSize = labelSize;
    s.ValueSize = valueSize;
    s.Frame = frame;
    PrintField(e, label, value, x, y, w, h, s);
}

}  // namespace

// Kind 0 counts days, so 5 gives "5/7*("; other kinds read as per cent, so 60 gives "60% *(". The
// bracket stays open for the file name or identity that the caller appends.
QString CombinedTimeTerm(const zonelist::BatchFileEntry& e)
{
    return wholeNumber(e.Time) + (e.TimeSort != 0 ? QStringLiteral("% *(") : QStringLiteral("/7*("));
}

// Kind 1 is a share in square metres and leaves `area` unused: 120.4 gives "(120" and the unit.
// Otherwise the share is a percentage of the zone: 30 of 50 m² gives "(30% *(50" and the unit, and
// exactly 100 drops the percentage, so a zone of 200 m² gives "(200" and the unit.
QString CombinedAreaTerm(const zonelist::BatchFileEntry& e, float area, const QString& unit)
{
    const float s = e.Area;
    if (e.AreaSort == 1)
        return QStringLiteral("(") + wholeNumber(s) + unit;
    if (s != 100.0f)
        return QStringLiteral("(") + wholeNumber(s) + QStringLiteral("% *(") + wholeNumber(area) + unit;
    return QStringLiteral("(") + wholeNumber(area) + unit;
}

CombinedRunSheetHeader::CombinedRunSheetHeader(const Texts& texts) : texts_(texts) {}

// Reads the page state at the moment of the call, so a change shows from the next header printed.
QString CombinedRunSheetHeader::systemLabel() const
{
    QString label = texts_.Strings(2456);
    if (CombinedRunPageState == 1)
        label += texts_.Strings(2454);
    else if (CombinedRunPageState == 2)
        label += texts_.Strings(2455);
    return label;
}

// The project block reads the member `source`, not the source handed to PrintBlanketHeader; the
// two need the same project and user for the page to agree.
void CombinedRunSheetHeader::drawBlocks(PrintEngine& e)
{
    const auto T = [this](int n) { return texts_.Strings(n); };
    const ProgramSettings& settings = e.settings();
    const zonelist::ZoneList& z = facts.zones;
    // 1. Foot note.
    e.PrintText(T(2461), QString(), 1, 28, 7, 0.5, 8, false, false, 1, 0);

    // 2.-3. The combination lines.
    const QString user = Format(double(source.UserNumber), QStringLiteral("00000"));
    // The number is padded to five digits, so user 42 with file id 11 gives "00042:11)". The
    // bracket closes the one that the share term opened.
    const auto identity = [&](int t, int a) {
        return user + QStringLiteral(":") + z.Kr_BatchFiler(t, a).FileId + QStringLiteral(")");
    };
    const int times = z.Kr_ZonAntalTime;
    const int areas = int(z.Kr_ZonAntalArea);
    QString first, second;
    QString firstLabel = T(2462), secondLabel = T(2464);
    // A single combination, 1 × 1, takes the else branch as well and prints its counts and the
    // run's title.
    if ((times == 2 && areas == 1) || (times == 1 && areas == 2)) {
        // Two combinations: (1, 1) and (2, 1) across the time zones, or (1, 1) and (1, 2) across the areas.
        const bool byTime = times == 2;
        // The second combination moves one step along the direction that has two zones: (2, 1) by
        // time, (1, 2) by area.
        const int t2 = byTime ? 2 : 1, a2 = byTime ? 1 : 2;
        const QString term1 = byTime ? CombinedTimeTerm(z.Kr_BatchFiler(1, 0))
                                     : CombinedAreaTerm(z.Kr_BatchFiler(0, 1), facts.Kr_ZonArea(1), T(2465));
        const QString term2 = byTime ? CombinedTimeTerm(z.Kr_BatchFiler(2, 0))
                                     : CombinedAreaTerm(z.Kr_BatchFiler(0, 2), facts.Kr_ZonArea(2), T(2465));
        first = term1 + z.Kr_BatchFiler(1, 1).Filname + T(2463) + term2 + z.Kr_BatchFiler(t2, a2).Filname +
                QStringLiteral(")");
        second = term1 + identity(1, 1) + T(2334) + term2 + identity(t2, a2);
    } else {
        firstLabel = T(2466);
        first = wholeNumber(times) + T(2467) + wholeNumber(areas) + T(2468);
        second = facts.Kr_BatchTitle;
    }
    combinedField(e, firstLabel, first, 1.5, 1.2, 18.1, 0.6, 8, 9, 1);
    combinedField(e, secondLabel, second, 1.5, 1.8, 18.1, 0.6, 8, 9, 1);

    // 4. Project block: the header-row labels 2..10 with the user, the climate and the description texts.
    const auto value = [&](int kind) { return BlanketHeaderValue(e, source, kind, 0, 0); };
    const auto label = [&](int i) { return settings.BlanketHeader(i); };
    combinedField(e, label(2), value(2), 1.5, 2.4, 18.1, 0.6, 8, 12, 1);
    // The fourth label's field shows what the user chose for that header row.
    combinedField(e, label(3),
                  BlanketHeaderValue(e, source, settings.BlanketHeaderIndex(3, 0), settings.BlanketHeaderIndex(3, 1),
                                     settings.BlanketHeaderIndex(3, 2)),
                  13.5, 2.4, 6.1, 0.6, 8, 12, 1);
    // Label numbers and value kinds do not run in step: label 6 takes kind 4 + 9, while labels 7
    // to 9 take 4 + 2 to 4 + 4.
    combinedField(e, label(4), value(4 + 0), 1.5, 3.1, 6, 0.6, 8, 12, 1);
    combinedField(e, label(5), value(4 + 1), 7.5, 3.1, 6, 0.6, 8, 12, 1);
    combinedField(e, label(6), value(4 + 9), 13.5, 3.1, 6.1, 0.6, 8, 12, 1);
    combinedField(e, label(7), value(4 + 2), 1.5, 3.7, 6, 0.6, 8, 12, 1);
    combinedField(e, label(8), value(4 + 3), 7.5, 3.7, 6, 0.6, 8, 12, 1);
    combinedField(e, label(9), value(4 + 4), 13.5, 3.7, 6.1, 0.6, 8, 12, 1);
    // An empty framed field draws the box for the note; the label and the note text are then
    // placed in it without frames.
    combinedField(e, QString(), QString(), 1.5, 4.3, 18.1, 1.2, 8, 12, 1);
    combinedField(e, label(10), QString(), 1.5, 4.3, 18.1, 0.6, 8, 12, 0);

    // 5. The project note: one line as the value of its field, or its first line and the rest below it.
    const QString note = value(4 + 7);
    // A carriage return selects the two-line form. An empty note has none and takes the
    // single-field branch.
    const qsizetype cr = note.indexOf(QLatin1Char('\r'));
    if (cr < 0) {
        combinedField(e, label(10), note, 1.5, 4, 18.1, 1.2, 8, 12, 0);
    } else {
        // The line feed after the carriage return is skipped; further line breaks print as blanks, so a
        // note of any length keeps its words on the second line.
        QString rest = note.mid(cr + 1);
        if (rest.startsWith(QLatin1Char('\n')))
            rest.remove(0, 1);
        // The pair is replaced before its single characters; the other way round, each line break
        // would leave two blanks. "a\r\nb\r\nc" prints "a" above "b c".
        rest.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\r'), QLatin1Char(' '));
        rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The text is passed as the label, with no value.
        combinedField(e, note.left(cr), QString(), 1.5, 4.4, 18.1, 0.6, 8, 8, 0);
        combinedField(e, rest, QString(), 1.5, 4.9, 18.1, 0.6, 8, 8, 0);
    }
}

}  // namespace kr7
