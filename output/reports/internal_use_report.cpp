/*
 * Prints the loads of a project's types in blocks, up to four blocks to a page, with sum rows at
 * the foot. PrintoutInternalUse splits the types into pages, prints each header and hands the
 * page's range to PrintoutInternalUse98, which reads the values from ProjectLoads, draws the
 * blocks and adds up the sums. The header has to come first, as the block drawing prints none.
 * Both printing functions catch standard exceptions and show them through the engine's prompt, so
 * callers get no error back.
 */
#include "output/reports/internal_use_report.h"

#include "output/print/print_engine.h"
#include "output/print/print_table_row.h"
#include "output/reports/print_do_events.h"
#include "output/reports/print_field.h"
#include "output/reports/sheet_header.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "model/project/project_model.h"

#include <array>
#include <cmath>
#include <exception>

namespace kr7 {

namespace {

// A RuntimeError gives its own description; other exceptions give what(), read in the system's
// local 8-bit encoding.
QString internalUseErrorText(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->description();
    return QString::fromLocal8Bit(e.what());
}

// The four value columns: (day part a, season b) = (1, 1), (2, 1), (1, 2), (2, 2).
constexpr int ColumnA[4] = {1, 2, 1, 2};
constexpr int ColumnB[4] = {1, 1, 2, 2};

}  // namespace

// Draws types first..last, both included, on the current page. The range may hold at most four: a
// fifth block would start its rows at 31.2 + 1.75 = 32.95, among the sum rows. An empty range
// (first 1, last 0) prints just the sum rows, all zero.
void PrintoutInternalUse98(PrintEngine& engine, const ProjectLoads& loads, std::int16_t USERDAY_I, int first,
                           int last)
{
    const Texts& texts = engine.settings().Language();
    const auto T = [&texts](int n) { return texts.Strings(n); };
    try {
        PrintDoEvents(50);
        const int d = USERDAY_I;
        TableRowStyle rowStyle;
        rowStyle.LabelSize = 8;
        rowStyle.ValueSize = 8;
        const auto row = [&](double r, const QString& label, const std::array<float, 4>& v, const QString& unit,
                             bool boxed) {
            PrintTableRow(engine, 2, 0, 4, label, {v[0], v[1], v[2], v[3], 0, 0, 0, 0}, unit, std::int16_t(boxed ? 1 : 0),
                          8, 18, r, rowStyle, std::nullopt, 0.4);
        };
        const auto field = [&](const QString& label, double x, double y, double size, bool bold) {
            FieldStyle f;
            f.LabelSize = size;
            f.ValueSize = size;
            f.LabelBold = bold;
            f.ValueBold = bold;
            PrintField(engine, label, QString(), x, y, 4, 0.6, f);
        };
        const QString perM2 = QStringLiteral("[W/m²]");
        // Starts at zero on each call, so the sums cover this page's types and not those of
        // earlier pages.
        float S[4][5] = {};  // kind 1..3, column 1..4
        for (int I = first; I <= last; ++I) {
            // B is the block's offset in row units: -2, 6.3, 14.6 and 22.9 for the four blocks.
            // Text fields are placed at 0.6 of it, so the first title stands at 6.7 - 1.2 = 5.5.
            const double B = 8.3 * (I - first) - 2;
            const double titleY = 6.7 + 0.6 * B;
            const double headingY = 6.5 + 0.6 * (B + 1);
            // Tests last, not the size of the range: a project with a single type prints no title
            // or name, while a lone fifth type on page two still gets both.
            if (last > 1)
                field(T(2641) + QString::number(I) + QStringLiteral(" (") +
                          QString::number(qint64(std::floor(double(loads.Lv_diff_area(I))))) + T(2673),
                      1.5, titleY, 12, true);
            // These two headings each stand over a pair of columns, and the four below repeat in
            // the order of ColumnA and ColumnB; change them together.
            field(T(2662), 10, titleY, 8, false);
            field(T(2661), 15, titleY, 8, false);
            if (last > 1)
                field(loads.Ps_Typename(I), 1.5, headingY, 8, true);
            field(T(1022), 8.7, headingY, 8, false);
            field(T(1023), 11.2, headingY, 8, false);
            field(T(1022), 13.7, headingY, 8, false);
            field(T(1023), 16.3, headingY, 8, false);
            for (int k = 1; k <= 3; ++k) {
                const double Bk = B + 2.16 * (k - 1);
                std::array<float, 4> load{}, factor{}, product{};
                for (int c = 0; c < 4; ++c) {
                    load[c] = loads.Lv_Load(d, k, ColumnA[c], ColumnB[c], I);
                    factor[c] = loads.Lv_SamEne(d, k, ColumnA[c], ColumnB[c], I);
                    product[c] = load[c] * factor[c];
                }
                row(Bk + 1.75, T(2641 + k), load, perM2, true);
                row(Bk + 2.5, T(2647), factor, QStringLiteral("[-]"), true);
                row(Bk + 3.25, T(2674), product, perM2, false);
                for (int c = 0; c < 4; ++c)
                    S[k][c + 1] += product[c];
            }
        }
        // Indexed by kind from 1, and the text numbers are not in ascending order.
        const int sumText[4] = {0, 2670, 2672, 2671};
        std::array<float, 4> total{};
        for (int k = 1; k <= 3; ++k) {
            std::array<float, 4> sums{};
            for (int c = 0; c < 4; ++c) {
                sums[c] = S[k][c + 1];
                total[c] += sums[c];
            }
            // Fixed rows 32.25 to 33.75, below the fourth block's last row at 22.9 + 4.32 + 3.25 =
            // 30.47, however few blocks are drawn.
            row(31.5 + 0.75 * k, T(sumText[k]), sums, perM2, true);
        }
        row(34.5, T(2573), total, perM2, false);
    } catch (const std::exception& e) {
        // The error stops here, so PrintoutInternalUse carries on with its next page.
        engine.prompt().message(QStringLiteral("Error:") + internalUseErrorText(e), Buttons::Ok, Icon::None,
                                QStringLiteral("PRINTOUT INTERNALUSE 98"));
    }
}

int InternalUsePageCount(const ProjectLoads& loads)
{
    if (loads.Ll_Max_rumstyper <= 4.0f)
        return 1;
    // Taking 1 off first keeps full pages from counting one too many: 8 types give 1 + 1 = 2
    // pages, 9 give 3.
    return int(std::floor((double(loads.Ll_Max_rumstyper) - 1) / 4)) + 1;
}

void PrintoutInternalUse(PrintEngine& engine, const SheetHeaderSource& header, const ProjectLoads& loads,
                         std::int16_t USERDAY_I, bool workdayWeekendSplit)
{
    const Texts& texts = engine.settings().Language();
    const auto T = [&texts](int n) { return texts.Strings(n); };
    try {
        const bool preview = engine.prints().preview;
        const float rooms = loads.Ll_Max_rumstyper;
        if (rooms <= 4.0f) {
            QString title = T(2561);
            if (workdayWeekendSplit)
                title += QLatin1Char(' ') + T(USERDAY_I == 1 ? 7563 : 7564);
            PrintBlanketHeader(engine, header, title);
            if (!preview)
                PrintDoEvents(25);
            PrintoutInternalUse98(engine, loads, USERDAY_I, 1, int(rooms));
            if (!preview)
                PrintDoEvents(100);
            return;
        }
        const int pages = InternalUsePageCount(loads);
        for (std::int16_t I = 1; rooms >= float(I); I = std::int16_t(I + 4)) {
            const int last = float(I + 3) < rooms ? I + 3 : int(rooms);
            const QString title = T(2562) + QString::number(I / 4 + 1) + QLatin1Char('(') + QString::number(pages) +
                                  QLatin1Char(')');
            PrintBlanketHeader(engine, header, title);
            if (!preview)
                PrintDoEvents(25);
            PrintoutInternalUse98(engine, loads, USERDAY_I, I, last);
            if (!preview)
                PrintDoEvents(100);
            // Breaks the page only when another type follows, so no blank page ends the printout.
            if (rooms >= float(I + 4) && !preview)
                engine.printer().NewPage();
        }
    } catch (const std::exception& e) {
        engine.prompt().message(QStringLiteral("Error:") + internalUseErrorText(e), Buttons::Ok, Icon::None,
                                QStringLiteral("PRINTOUT INTERNALUSE"));
    }
}

}  // namespace kr7
