/*
 * Prints tables of thermal-bridge groups and an envelope summary as framed text cells on a print
 * engine, working in centimetres. Data moves from the model into a TextTable, which measure()
 * sizes with the fonts it will be printed in. Long bridge tables are then cut into page-high
 * parts, the layout functions give each part a page and a top, and draw() puts the cells on paper.
 * Measuring and drawing both read the engine's current target and scales, so these must stay the
 * same between the two. The sheet functions at the end own the print job, while the body functions
 * print into one that is already started.
 */
#include "output/reports/thermal_bridge_sheets.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/settings/printer_prop.h"
#include "model/envelope/construction_rules.h"
#include "model/envelope/um_class.h"
#include "output/print/print_engine.h"
#include "output/reports/page_form.h"

#include <QLocale>

#include <cmath>
#include <vector>

namespace kr7 {

namespace {

// Numbers of the language texts, looked up through Texts::Strings when a sheet is printed.
enum : int {
    TextName = 4141,
    TextInputTitle = 4388,
    TextNothingToPrint = 4389,
    TextNothingToPrintTitle = 4390,
    TextSummaryTitle = 4393,
    TextAreaError = 4242,
};
// The two note lines under a summary with a negative net area, in printing order.
const int TextAreaErrorLines[2] = {4243, 4244};
// Indexed by kind: 0 point, 1 linear, 2 area. The same numbering selects the accessors in
// bridgeInputTable.
const int KindTitle[3] = {4134, 4135, 4136};
// The value column's title and its unit, the size column's (linear and area bridges) and the title over
// the direction columns, by kind.
const int ValueHeader[3] = {7362, 4144, 4168};
// UTF-8 text because of the degree sign and the superscript, so it has to go through
// QString::fromUtf8. Each unit begins with a blank because it is appended directly to the title.
const char* const ValueUnit[3] = {"", " [W/°C,m]", " [W/°C,m²]"};
// Point bridges have no size column, so this array and SizeUnit are indexed by kind - 1.
const int SizeHeader[2] = {4145, 4169};
const char* const SizeUnit[2] = {"", " [m²]"};
const int DirectionsTitle[3] = {7363, 4187, 4187};
const int SurfaceHeader[6] = {4180, 4181, 4182, 4183, 4184, 4185};
// The order must follow the rows of EnvelopeSummary::value, since both are read with the same
// index. Entry 13, text 4378, labels the row whose last cell summaryTable prints large.
const int SummaryRowTexts[envelope::SummaryRowCount] = {4198, 4199, 4200, 4202, 4369, 4370, 4371, 4372,
                                                        4373, 4374, 4375, 4376, 4377, 4378, 4379};
// Same order as the second index of EnvelopeSummary::value. The printed table has one column more,
// for the row labels, so entry c stands over printed column c + 1.
const int SummaryColumnTexts[envelope::SummaryColumnCount] = {4180, 4380, 4381, 4382, 4383, 4384, 4387};

// Row and header heights are minimums that measure() raises when a text needs more lines. The
// title's height is fixed.
constexpr double RowCm = 0.45;
constexpr double HeaderCm = 0.9;
constexpr double TitleCm = 0.6;
// The row over the direction columns of a bridge table.
constexpr double SpanCm = RowCm;
// Sizes on paper: the title, the column headers and the cells; the sum column's mean U-value stands out.
constexpr double TitlePoints = 9;
constexpr double HeaderPoints = 8;
constexpr double CellPoints = 8;
constexpr double LargePoints = 12;
// A cell's text keeps this far from its frame, cm.
constexpr double CellPadCm = 0.05;

// The scale converts print units to centimetres by division, so an unset scale of zero counts as 1
// to avoid dividing by zero.
double scaleOf(float s) { return s == 0.0f ? 1.0 : double(s); }

// A table printed as text: a title line, a header row of wrapped texts and rows of cells, columns of the
// given widths (cm). With a span title, the last `spanColumns` columns get it in a row of their own above
// their headers. A cell whose text does not fit its width is broken into lines and its row grows.
struct TextTable {
    QString title;
    QStringList headers;
    std::vector<QStringList> rows;
    std::vector<double> widths;
    // A flat list, so it must hold widths.size() entries for every row, the label column included.
    // Rows cannot be moved to another table without moving their entries too.
    std::vector<bool> visible;  // by row, then column; empty: every cell shown
    QString spanTitle;
    int spanColumns = 0;
    // At -1 no cell matches, which is the normal case for the bridge tables.
    int largeRow = -1, largeColumn = -1;  // a cell printed larger and bold

    // Measured on the print target (cm).
    double width = 0;
    // Height of the headers under the span title, without the span row itself. Columns outside the
    // span get a header cell taller by SpanCm.
    double headerHeight = HeaderCm;
    std::vector<double> rowHeights;
    // Valid only after measure() has filled rowHeights. A linear table with 10 one-line rows and a
    // one-line header takes 0.6 + 0.45 + 0.9 + 4.5 = 6.45 cm.
    double height() const
    {
        double h = TitleCm + (spanColumns > 0 ? SpanCm : 0.0) + headerHeight;
        for (double r : rowHeights)
            h += r;
        return h;
    }
    // In a table of 8 columns, row 2 and column 3 are entry 2 * 8 + 3 = 19.
    bool shown(std::size_t r, std::size_t c) const { return visible.empty() || visible[r * widths.size() + c]; }
    bool large(std::size_t r, std::size_t c) const { return int(r) == largeRow && int(c) == largeColumn; }
};

// Changes the target's state, which later width and height queries depend on, so it has to come
// before any measuring of text.
void setFont(PrintSurface& t, double points, bool bold)
{
    t.FontSize = points;
    t.FontBold = bold;
    t.FontItalic = false;
}

// The lines of a cell's text in the font set, each at most `width` cm wide: broken at blanks, and a word
// longer than the width broken where it reaches it.
QStringList cellLines(const PrintSurface& t, const QString& text, double width, double sx)
{
    QStringList lines;
    for (const QString& line : t.BreakIntoLines(text, width, sx)) {
        QString rest = line;
        // The size test ends the loop for a single letter wider than the column. With n starting
        // at 1, each round takes at least one letter, so the loop finishes even for a very narrow
        // width.
        while (rest.size() > 1 && t.TextWidth(rest) / sx > width) {
            int n = 1;
            while (n < rest.size() && t.TextWidth(rest.left(n + 1)) / sx <= width)
                ++n;
            // A piece of a word on a line of its own is at least three letters long.
            if (rest.size() - n < 3 && rest.size() > 6)
                n = int(rest.size()) - 3;
            lines << rest.left(n);
            rest = rest.mid(n).trimmed();
        }
        // Blank lines after the first are dropped, but a blank first line is kept as one empty
        // line.
        if (!rest.isEmpty() || lines.isEmpty())
            lines << rest;
    }
    return lines;
}

// The sample has a ring above and a descender below, so it spans the full height of a line. The
// result holds for the font set at the time of the call.
double lineHeight(const PrintSurface& t, double sy) { return t.TextHeight(QStringLiteral("Åg")) / sy; }

// Fills width, headerHeight and rowHeights, which height() and draw() rely on. It breaks texts
// with the same fonts, widths and padding as cell(), so the heights found here match the lines
// printed later.
void measure(PrintEngine& engine, TextTable& table)
{
    PrintSurface& t = engine.target();
    const double sx = scaleOf(engine.prints().Scale_X1), sy = scaleOf(engine.prints().Scale_Y1);
    table.width = 0;
    for (double w : table.widths)
        table.width += w;
    setFont(t, HeaderPoints, true);
    const double spanned = table.spanColumns > 0 ? SpanCm : 0.0;
    double header = HeaderCm + spanned;
    for (std::size_t c = 0; c < table.widths.size() && c < std::size_t(table.headers.size()); ++c) {
        // The last spanColumns columns have the span row above them and so less room: a header
        // needing 1.2 cm fits the 1.35 cm of an ordinary column, but under the span it raises
        // headerHeight from 0.9 to 1.2 cm.
        const bool under = table.spanColumns > 0 && c >= table.widths.size() - std::size_t(table.spanColumns);
        const double lines = double(cellLines(t, table.headers[int(c)], table.widths[c] - 2 * CellPadCm, sx).size());
        header = std::max(header, lines * lineHeight(t, sy) + 2 * CellPadCm + (under ? spanned : 0.0));
    }
    table.headerHeight = header - spanned;
    // Each row starts at the minimum height and can only grow.
    table.rowHeights.assign(table.rows.size(), RowCm);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (std::size_t c = 0; c < table.widths.size() && c < std::size_t(table.rows[r].size()); ++c) {
            // A hidden cell prints no text, so it must not make its row taller.
            if (!table.shown(r, c))
                continue;
            setFont(t, table.large(r, c) ? LargePoints : CellPoints, table.large(r, c));
            const double lines = double(cellLines(t, table.rows[r][int(c)], table.widths[c] - 2 * CellPadCm, sx).size());
            // The tallest cell decides for the row. Three lines of 0.34 cm need 3 * 0.34 + 0.1 =
            // 1.12 cm instead of 0.45.
            table.rowHeights[r] = std::max(table.rowHeights[r], lines * lineHeight(t, sy) + 2 * CellPadCm);
        }
}

enum class Align { Left, Centre, Right };

// Prints one text without its frame, broken into lines and centred vertically. It leaves its font
// set on the target, so the next user has to set its own.
void cell(PrintEngine& engine, const QString& text, double x, double y, double w, double h, double points, bool bold,
          Align align)
{
    PrintSurface& t = engine.target();
    const double sx = scaleOf(engine.prints().Scale_X1), sy = scaleOf(engine.prints().Scale_Y1);
    setFont(t, points, bold);
    // Breaks, line height and line widths are taken at full size, before the preview reduces the
    // font. Breaking at the reduced size could give other lines than those measure() counted for
    // the row height.
    const QStringList lines = cellLines(t, text, w - 2 * CellPadCm, sx);
    const double lh = lineHeight(t, sy);
    const std::vector<double> widths = [&] {
        std::vector<double> v;
        for (const QString& line : lines)
            v.push_back(t.TextWidth(line) / sx);
        return v;
    }();
    // The preview page prints smaller, as every printed text.
    if (engine.prints().preview)
        t.FontSize = points * 0.6;
    double top = y + (h - lh * double(lines.size())) / 2;
    for (int i = 0; i < lines.size(); ++i) {
        // The padding is the least distance from the left edge for every alignment, so a line too
        // wide for the cell runs over on the right. Right-aligned, a 0.5 cm line in a 1.4 cm cell
        // starts at 1.4 - 0.05 - 0.5 = 0.85 cm.
        double left = x + CellPadCm;
        if (align == Align::Centre)
            left = x + std::max(CellPadCm, (w - widths[std::size_t(i)]) / 2);
        else if (align == Align::Right)
            left = x + std::max(CellPadCm, w - CellPadCm - widths[std::size_t(i)]);
        double lineTop = top;
        t.CurrentX = engine.PageX(left);
        t.CurrentY = engine.PageY(lineTop);
        t.Print(lines[i], false);
        top += lh;
    }
}

// Converts both corners to page units rather than a corner and a size, so neighbouring cells that
// share an edge compute it from the same position.
void frame(PrintEngine& engine, double x, double y, double w, double h)
{
    double x1 = x, y1 = y, x2 = x + w, y2 = y + h;
    PrintSurface& t = engine.target();
    t.DrawWidth = 1;
    const float a = engine.PageX(x1), b = engine.PageY(y1), c = engine.PageX(x2), d = engine.PageY(y2);
    t.Box(a, b, c, d, 0);
}

// Draws a measured table with its top-left corner at (left, top), cm.
void draw(PrintEngine& engine, const TextTable& table, double left, double top)
{
    const double span = table.spanColumns > 0 ? SpanCm : 0.0;
    // For a linear table this is 9 - 6 = 3: name, value and size stand outside the span. Without a
    // span it equals the number of columns, so no column counts as spanned.
    const std::size_t firstSpanned = table.widths.size() - std::size_t(std::max(0, table.spanColumns));
    cell(engine, table.title, left, top, table.width, TitleCm, TitlePoints, true, Align::Left);
    double x = left;
    double spanLeft = left;
    const double headerTop = top + TitleCm;
    for (std::size_t c = 0; c < table.widths.size(); ++c) {
        const bool spanned = span > 0 && c >= firstSpanned;
        // The span's left edge is known only once the widths before it are added up, which is why
        // its row is drawn after this loop. For a linear table it lies 5.0 + 2.4 + 2.0 = 9.4 cm
        // from the table's left edge.
        if (spanned && c == firstSpanned)
            spanLeft = x;
        // Headers under the span begin lower and are shorter by the same amount, so all header
        // cells end on one line.
        const double y = headerTop + (spanned ? span : 0.0);
        const double h = table.headerHeight + (spanned ? 0.0 : span);
        frame(engine, x, y, table.widths[c], h);
        cell(engine, c < std::size_t(table.headers.size()) ? table.headers[int(c)] : QString(), x, y, table.widths[c], h,
             HeaderPoints, true, Align::Centre);
        x += table.widths[c];
    }
    if (span > 0) {
        frame(engine, spanLeft, headerTop, left + table.width - spanLeft, span);
        cell(engine, table.spanTitle, spanLeft, headerTop, left + table.width - spanLeft, span, HeaderPoints, true,
             Align::Centre);
    }
    double y = headerTop + span + table.headerHeight;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const double h = table.rowHeights[r];
        x = left;
        for (std::size_t c = 0; c < table.widths.size(); ++c) {
            // Hidden cells and cells missing from a short row still get their frame, which keeps
            // the grid whole.
            frame(engine, x, y, table.widths[c], h);
            if (table.shown(r, c) && c < std::size_t(table.rows[r].size()))
                cell(engine, table.rows[r][int(c)], x, y, table.widths[c], h,
                     table.large(r, c) ? LargePoints : CellPoints, table.large(r, c), c == 0 ? Align::Left : Align::Right);
            x += table.widths[c];
        }
        y += h;
    }
    // cell() leaves its last font on the target, so bold is switched off for whatever is printed
    // next.
    engine.target().FontBold = false;
}

// Seven significant digits suit a float: 0.1f, which widens to about 0.100000001, prints as 0.1.
// The default locale decides the decimal sign.
QString single(float v) { return QLocale().toString(double(v), 'g', 7); }

}  // namespace

std::vector<BridgeSheetPlace> LayoutBridgeSheetPieces(const std::vector<double>& heights, double summaryHeight)
{
    // Gets one place per height, in order, and then the summary's, so it is never empty and back()
    // is the summary.
    std::vector<BridgeSheetPlace> places;
    int page = 0;
    double y = BridgeSheetTop;
    for (double h : heights) {
        // A table that would run off the page starts the next one, unless it is the first on its page.
        if (y + h > BridgeSheetBottom && y > BridgeSheetTop) {
            ++page;
            y = BridgeSheetTop;
        }
        places.push_back(BridgeSheetPlace{page, y});
        // y now includes the gap, and the summary rules below compare this value. Heights 5, 4 and
        // 4 give 10.3, 14.6 and 18.9, which is past 18, so the summary gets page -1.
        y += h + BridgeSheetGap;
    }
    // Without tables the summary goes to 8 cm with no check of its height. Otherwise it needs y
    // below 18 and a height of at most 27.5 - 18 = 9.5 cm to stand at 18. If only its height is
    // too great, it moves to the top of the next page.
    if (heights.empty())
        places.push_back({0, BridgeSheetSummaryAloneTop});
    else if (y < BridgeSheetSummaryTop && BridgeSheetSummaryTop + summaryHeight <= BridgeSheetBottom)
        places.push_back({page, BridgeSheetSummaryTop});
    else if (y >= BridgeSheetSummaryTop)
        places.push_back({-1, 0});
    else
        places.push_back({page + 1, BridgeSheetTop});
    return places;
}

BridgeInputSheetLayout LayoutBridgeInputSheet(const std::array<double, 3>& heights, double summaryHeight)
{
    // Kinds without groups are left out, because a zero height would still take a place and a gap.
    std::vector<double> present;
    for (double h : heights)
        if (h > 0)
            present.push_back(h);
    const std::vector<BridgeSheetPlace> places = LayoutBridgeSheetPieces(present, summaryHeight);
    BridgeInputSheetLayout l;
    // Walks the places in step with the kinds that were kept. For heights 0, 0 and 3 the only
    // table place, places[0], goes to the area table.
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k)
        if (heights[std::size_t(k)] > 0)
            l.tables[std::size_t(k)] = places[i++];
    l.summary = places.back();
    return l;
}

// kind must be 0, 1 or 2, as it indexes the arrays directly. Gives 8 headers for point bridges and
// 9 for the others, in the column order of bridgeInputTable's widths and cells.
BridgeTableTitles BridgeInputTableTitles(int kind, const Texts& texts)
{
    BridgeTableTitles t;
    t.title = texts.Strings(KindTitle[kind]);
    t.headers = {texts.Strings(TextName), texts.Strings(ValueHeader[kind]) + QString::fromUtf8(ValueUnit[kind])};
    if (kind != 0)
        t.headers << texts.Strings(SizeHeader[kind - 1]) + QString::fromUtf8(SizeUnit[kind - 1]);
    for (int s = 0; s < 6; ++s)
        t.headers << texts.Strings(SurfaceHeader[s]);
    t.directions = texts.Strings(DirectionsTitle[kind]);
    return t;
}

namespace {

// The table of one kind of groups (0 point, 1 linear, 2 area), rows first..last (from 1); each part has
// the title and the header.
TextTable bridgeInputTable(envelope::UmClass& um, int kind, const Texts& texts, int first, int last)
{
    const BridgeTableTitles titles = BridgeInputTableTitles(kind, texts);
    TextTable table;
    table.title = titles.title;
    table.headers = titles.headers;
    table.spanTitle = titles.directions;
    table.spanColumns = 6;
    // Widths, headers and row cells are built separately and must keep the same columns. The total
    // is 15.8 cm for point bridges and 17.8 cm with the size column.
    table.widths = {5.0, 2.4};
    if (kind != 0)
        table.widths.push_back(2.0);
    for (int s = 0; s < 6; ++s)
        table.widths.push_back(1.4);
    // Groups are numbered from 1 and directions from 0, as the accessor calls below show.
    for (int r = std::max(1, first); r <= last; ++r) {
        QStringList row;
        if (kind == 0) {
            row << um.Point_Bridge_Name(r) << single(um.Point_Bridge_Uvalue(r));
            for (int s = 0; s < 6; ++s)
                row << single(um.Point_Bridge_NumberPerDirection(s, r));
        } else if (kind == 1) {
            row << um.Length_Bridge_Name(r) << single(um.Length_Bridge_Uvalue(r)) << single(um.Length_Bridge_Length(r));
            for (int s = 0; s < 6; ++s)
                row << single(um.Length_Bridge_NumberPerDirection(s, r));
        } else {
            row << um.Area_Bridge_Name(r) << single(um.Area_Bridge_Uvalue(r)) << single(um.Area_Bridge_Area(r));
            for (int s = 0; s < 6; ++s)
                row << single(um.Area_Bridge_NumberPerDirection(s, r));
        }
        table.rows.push_back(row);
    }
    return table;
}

// The parts of one kind's table, each at most a page high, measured on the print target.
std::vector<TextTable> bridgeInputParts(PrintEngine& engine, envelope::UmClass& um, int kind, const Texts& texts)
{
    // Also serves as the last row number, since groups count from 1. With no groups the result is
    // empty, and the kind takes no space on the sheet.
    const int n = kind == 0 ? um.Point_Bridge_Nr() : kind == 1 ? um.Length_Bridge_Nr() : um.Area_Bridge_Nr();
    std::vector<TextTable> parts;
    if (n < 1)
        return parts;
    TextTable all = bridgeInputTable(um, kind, texts, 1, n);
    // The whole table is measured once, and the parts take over its header height and row heights,
    // so they need no measuring of their own.
    measure(engine, all);
    const double room = BridgeSheetBottom - BridgeSheetTop;
    // The copy keeps title, headers, widths and measured header. Only the rows are exchanged from
    // part to part, which works because these tables set neither visible nor a large cell.
    TextTable part = all;
    part.rows.clear();
    part.rowHeights.clear();
    for (std::size_t r = 0; r < all.rows.size(); ++r) {
        // A part always takes its first row, so a row taller than the page cannot cause an endless
        // or empty part. The small tolerance keeps rounding in the sums from pushing out a row
        // that just fits. With one-line rows and headers, 45 rows make 1.95 + 20.25 = 22.2 cm of
        // the 22.5 available, so 132 rows split into 45, 45 and 42.
        if (!part.rows.empty() && part.height() + all.rowHeights[r] > room + 1e-9) {
            parts.push_back(part);
            part.rows.clear();
            part.rowHeights.clear();
        }
        part.rows.push_back(all.rows[r]);
        part.rowHeights.push_back(all.rowHeights[r]);
    }
    parts.push_back(part);
    return parts;
}

// Builds the table and measures it at once, so the engine's target must be ready. The result can
// go straight to placeSummary.
TextTable summaryTable(PrintEngine& engine, const envelope::EnvelopeSummary& s, const Texts& texts)
{
    TextTable table;
    table.title = texts.Strings(4137);
    // The label column has an empty header.
    table.headers = QStringList{QString()};
    table.widths = {6.4};
    for (int c = 0; c < envelope::SummaryColumnCount; ++c) {
        table.headers << texts.Strings(SummaryColumnTexts[c]);
        table.widths.push_back(1.6);
    }
    const QLocale locale;
    for (int r = 0; r < envelope::SummaryRowCount; ++r) {
        QStringList row{texts.Strings(SummaryRowTexts[r])};
        // The entry for the row label. Without it every later visibility flag would be one column
        // off.
        table.visible.push_back(true);
        for (int c = 0; c < envelope::SummaryColumnCount; ++c) {
            // Hidden values are still added as text so that cells keep their column. The flag
            // alone suppresses them.
            row << kr7::FormatByMagnitude(s.value[r][c], locale);
            table.visible.push_back(s.visible[r][c]);
        }
        table.rows.push_back(row);
    }
    // The mean U-value of the whole envelope, Um, in the sum column.
    table.largeRow = 13;
    // Column 0 holds the labels, so this index is the last column and not one past the end.
    table.largeColumn = envelope::SummaryColumnCount;
    measure(engine, table);
    return table;
}

// The summary table at `top` with, for a part whose windows, doors and bridge areas exceed its whole
// area, the mark beside the title and two lines under the table that say why.
constexpr double AreaErrorNotesCm = 2 * RowCm;

// Must reserve just what placeSummary draws, or the layout could let the notes run past the foot
// of the page. They add 0.9 cm.
double summaryHeightOf(const envelope::EnvelopeSummary& s, const TextTable& table)
{
    return table.height() + (s.netAreaNegative ? AreaErrorNotesCm : 0.0);
}

void placeSummary(PrintEngine& engine, const envelope::EnvelopeSummary& s, const TextTable& table, double top,
                  const Texts& texts)
{
    draw(engine, table, BridgeSheetLeft, top);
    if (!s.netAreaNegative)
        return;
    // PageForm takes twips, and its origin is set to the table's corner, so the positions below
    // are relative to the table and not to the page.
    const double twips = PageForm::TwipsPerCm;
    const double width = table.width, height = table.height();
    PageForm f(engine, BridgeSheetLeft, top);
    // A right-aligned box over the last 4 cm of the title line, so the mark ends flush with the
    // table's right edge.
    f.text(texts.Strings(TextAreaError), (width - 4.0) * twips, 0, 4.0 * twips, TitleCm * twips, 13.5, true,
           PageForm::Align::Right, PageColour(192, 0, 0));
    for (int i = 0; i < 2; ++i)
        f.text(texts.Strings(TextAreaErrorLines[i]), 0, (height + RowCm * i) * twips, width * twips, RowCm * twips,
               CellPoints);
}

}  // namespace

// Everything is built, measured and placed before the first piece is drawn. The caller must have
// the first page open with its header printed.
void PrintBridgeSheetBody(PrintEngine& engine, envelope::UmClass& um, const envelope::EnvelopeSummary& summary,
                          const Texts& texts, const std::function<void()>& nextPage)
{
    // Each kind's table in parts of at most a page.
    std::vector<TextTable> pieces;
    for (int k = 0; k < 3; ++k)
        for (TextTable& part : bridgeInputParts(engine, um, k, texts))
            pieces.push_back(std::move(part));
    // Built even if it ends up without a place, because the layout needs its height to decide
    // that.
    const TextTable summaryPart = summaryTable(engine, summary, texts);
    std::vector<double> heights;
    for (const TextTable& piece : pieces)
        heights.push_back(piece.height());
    const std::vector<BridgeSheetPlace> places =
        LayoutBridgeSheetPieces(heights, summaryHeightOf(summary, summaryPart));
    int page = 0;
    // Only moves forward, which is enough because the pages in places never decrease. It calls
    // nextPage once for each page passed and not at all if everything fits on the first.
    auto toPage = [&](int wanted) {
        while (page < wanted) {
            nextPage();
            ++page;
        }
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        toPage(places[i].page);
        draw(engine, pieces[i], BridgeSheetLeft, places[i].top);
    }
    const BridgeSheetPlace summaryPlace = places.back();
    // Page -1 comes with a top of 0, so drawing it would put the summary over the header.
    if (summaryPlace.page < 0)
        return;
    toPage(summaryPlace.page);
    placeSummary(engine, summary, summaryPart, summaryPlace.top, texts);
}

void PrintBridgeSummaryBody(PrintEngine& engine, const envelope::EnvelopeSummary& summary, const Texts& texts)
{
    placeSummary(engine, summary, summaryTable(engine, summary, texts), BridgeSheetTop, texts);
}

void PrintBridgeInputSheet(PrintEngine& engine, const SheetHeaderSource& header, envelope::UmClass& um,
                           const envelope::EnvelopeSummary& summary, const Texts& texts, Prompt& prompt)
{
    const int counts[3] = {um.Point_Bridge_Nr(), um.Length_Bridge_Nr(), um.Area_Bridge_Nr()};
    const QString title = texts.Strings(TextInputTitle);
    try {
        // Asked before InitPrint, so any answer but Yes leaves without a job having been started.
        // Yes prints a page with the header alone, without the summary.
        if (counts[0] == 0 && counts[1] == 0 && counts[2] == 0) {
            if (prompt.message(texts.Strings(TextNothingToPrint), Buttons::YesNo, Icon::Question,
                               texts.Strings(TextNothingToPrintTitle)) != Answer::Yes)
                return;
            engine.InitPrint();
            PrintBlanketHeader(engine, header, title, std::int16_t{1}, QString());
            engine.printer().EndDoc();
            return;
        }
        engine.InitPrint();
        PrintBlanketHeader(engine, header, title, std::int16_t{1}, QString());
        // The body leaves page changes to this callback, which repeats the header so that
        // BridgeSheetTop is the right start on every page.
        PrintBridgeSheetBody(engine, um, summary, texts, [&] {
            engine.printer().NewPage();
            PrintBlanketHeader(engine, header, title, std::int16_t{1}, QString());
        });
        engine.printer().EndDoc();
    } catch (const RuntimeError& e) {
        // The job could not be started or ended: nothing half-done is sent.
        engine.printer().KillDoc();
        prompt.message(e.message(), Buttons::Ok, Icon::Exclamation);
    }
}

void PrintBridgeSummarySheet(PrintEngine& engine, const SheetHeaderSource& header,
                             const envelope::EnvelopeSummary& summary, const Texts& texts, const QString& title)
{
    try {
        engine.InitPrint();
        // An empty title, the default argument, selects the standard text.
        PrintBlanketHeader(engine, header, title.isEmpty() ? texts.Strings(TextSummaryTitle) : title, std::int16_t{1},
                           QString());
        PrintBridgeSummaryBody(engine, summary, texts);
        engine.printer().EndDoc();
    } catch (const RuntimeError& e) {
        // The job is dropped before the message is shown, as on the input sheet. This function has
        // no prompt parameter and uses the engine's own.
        engine.printer().KillDoc();
        engine.prompt().message(e.message(), Buttons::Ok, Icon::Exclamation);
    }
}

}  // namespace kr7
