/*
 * Turns a combined run's zone table into printed rows, walking the time zones in the outer loop
 * and the area zones in the inner one. The sheet header and the rows depend on each other through
 * CombinedRunPageState: it is written here and read back by the header's systemLabel, so it has to
 * be set before each PrintBlanketHeader call. Shares are read from a local copy of the table,
 * while floor areas come straight from the facts. Exceptions thrown while printing end in one
 * message box and do not reach the caller.
 */
#include "output/reports/batch_page.h"

#include "output/print/print_engine.h"
#include "output/reports/combined_run_header.h"
#include "output/reports/print_do_events.h"
#include "output/reports/print_field.h"
#include "output/reports/sheet_header.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/numbers/number_format.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"

#include <exception>

namespace kr7 {

namespace {

constexpr int RowsPerPage = 40;

// A RuntimeError carries its own description; other exceptions give the bytes of what(), read in
// the local 8-bit encoding.
QString batchError(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->description();
    return QString::fromLocal8Bit(e.what());
}

// A cell of the table: a bold label without value or frame.
void cell(PrintEngine& e, const QString& text, double x, double y, double w)
{
    FieldStyle s;
    s.LabelSize = 10;
    s.ValueSize = 12;
    s.LabelBold = true;
    PrintField(e, text, QString(), x, y, w, 0.6, s);
}

void headings(PrintEngine& e, const Texts& texts)
{
    // Pairs of x position and text number. The positions repeat those of the row cells below, so a
    // column that moves has to move in both places; text 2491 heads both unit columns.
    const std::pair<double, int> heads[] = {{1.5, 2488}, {11, 2489}, {14, 2490}, {15, 2491}, {16, 1048}, {17, 2491}};
    for (const auto& [x, n] : heads)
        cell(e, texts.Strings(n), x, 6.5, 4);
}

}  // namespace

void PrintoutBatch(PrintEngine& engine, const SheetHeaderSource& source, CombinedRunSheetHeader& header)
{
    const CombinedRunFacts& facts = header.facts;
    const Texts& texts = engine.settings().Language();
    try {
        // A single zone is the whole time or the whole area; the run's own table is not touched.
        zonelist::ZoneList z = facts.zones;
        const int times = z.Kr_ZonAntalTime;
        const int areas = int(z.Kr_ZonAntalArea);
        // 4 × 10 zones make 40 rows and leave the state at 0, 7 × 6 make 42 and set it to 1.
        header.CombinedRunPageState = times * areas > RowsPerPage ? 1 : 0;
        PrintBlanketHeader(engine, source, texts.Strings(2487));
        PrintDoEvents(25);
        // Index 0 in either direction holds the zone's share, not a file. With kind 1 the row
        // prints 100 and "%", whatever share the run had stored.
        if (times == 1) {
            z.Kr_BatchFiler(1, 0).Time = 100;
            z.Kr_BatchFiler(1, 0).TimeSort = 1;
        }
        // 100 with kind 0 is the pair that the row loop prints as text 2494 instead of a figure.
        if (areas == 1) {
            z.Kr_BatchFiler(0, 1).Area = 100;
            z.Kr_BatchFiler(0, 1).AreaSort = 0;
        }
        headings(engine, texts);
        double y = 7;
        int n = 0;
        for (int t = 1; t <= times; ++t) {
            for (int a = 1; a <= areas; ++a) {
                if (++n > RowsPerPage) {
                    engine.printer().NewPage();
                    header.CombinedRunPageState = 2;
                    PrintBlanketHeader(engine, source, texts.Strings(2492));
                    headings(engine, texts);
                    y = 7;
                    // The row that overflowed is the first on the new page, so the count restarts
                    // at 1 and the row lands at 7.5.
                    n = 1;
                }
                y += 0.5;
                const zonelist::BatchFileEntry& file = z.Kr_BatchFiler(t, a);
                const zonelist::BatchFileEntry& time = z.Kr_BatchFiler(t, 0);
                const zonelist::BatchFileEntry& area = z.Kr_BatchFiler(0, a);
                cell(engine,
                     file.Filname + QStringLiteral(" (") + Format(double(facts.Kr_ZonArea(a)), QStringLiteral("0")) +
                         QStringLiteral("m²)"),
                     1.5, y, 9);
                cell(engine, file.FileId, 11, y, 3);
                const QString share = Format(double(area.Area), QStringLiteral("0"));
                if (area.AreaSort == 1) {
                    cell(engine, share, 14, y, 1);
                    cell(engine, QStringLiteral("m²"), 15, y, 1);
                } else if (area.AreaSort == 0 && area.Area != 100.0f) {
                    // Kind 0 is a percentage, here anything but exactly 100.
                    cell(engine, share, 14, y, 1);
                    cell(engine, QStringLiteral("%"), 15, y, 1);
                } else if (area.AreaSort == 0) {
                    cell(engine, texts.Strings(2494), 14, y, 2);
                }
                cell(engine, PlainText(DynamicValue(time.Time)), 16, y, 1);
                // Days of seven or percent; a share of any other kind has no unit to print.
                if (time.TimeSort == 0)
                    cell(engine, texts.Strings(255), 17, y, 2);
                else if (time.TimeSort == 1)
                    cell(engine, QStringLiteral("%"), 17, y, 2);
            }
        }
    } catch (const std::exception& e) {
        engine.prompt().message(QStringLiteral("Error:") + batchError(e), Buttons::Ok, Icon::None,
                                QStringLiteral("PRINTOUT BATCH"));
    }
}

}  // namespace kr7
