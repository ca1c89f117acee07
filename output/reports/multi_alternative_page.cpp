/*
 * Prints the comparison of up to five alternatives as one document, with a stacked bar chart below
 * the table when the page has one. Layout and Groups hold the positions in twips;
 * PrintMultiAlternativeTable walks them and draws through a PageForm, which turns twips into
 * places on the page. PrintMultiAlternativePage wraps this in a print job: it starts the job,
 * prints the header, picks the scale, draws table and chart, and ends the document. The width and
 * height functions decide that scale and the chart's place, so they have to agree with Layout.
 */
#include "output/reports/multi_alternative_page.h"

#include "core/base/texts.h"
#include "output/print/print_engine.h"
#include "output/reports/page_form.h"
#include "output/reports/sheet_header.h"

#include <algorithm>

namespace kr7 {

namespace {

using Align = PageForm::Align;

// Cells start 1800 twips apart and are 1500 wide, which leaves a gap of 300; the third column
// starts at 2040 + 2 * 1800 = 5640.
constexpr double CellLeft = 2040, CellStep = 1800, CellWidth = 1500;
constexpr double Size = 8.25, GroupSize = 9.75;
constexpr double HeadingLeft = 300, HeadingWidth = 1650;
// Lies between NuvärdeTotalt at 6255 and Destcsk at 6750. A row moved across this limit changes
// whether it prints for a single alternative.
constexpr double ComparisonTop = 6480;
constexpr std::uint32_t Yellow = PageColour(255, 255, 192);
constexpr int PrintTitle = 740;

// Of the five rows with None, four have a group heading from Groups beside them; the fifth is
// Descript, the column header.
enum class Heading { None, Right, Centre };

struct RowLayout {
    MultiPrintRow row;
    const char* cell;
    double top;
    int text;  // the heading's language text; 0 none
    Heading heading;
    double height;
    // Applies to the cell texts only; the row heading beside them is printed in normal weight.
    bool boldCell;
    bool yellow;
};

// Must stay in the order of MultiPrintRow, because MultiPrintCellName uses the enum value as the
// index. The drawing loop takes the row from the entry itself, so a misplaced entry would still
// print its own texts but give out a wrong cell name.
constexpr RowLayout Layout[MultiPrintRows] = {
    {MultiPrintRow::Descript, "Descript", 0, 0, Heading::None, 255, false, false},
    {MultiPrintRow::energivh, "energivh", 360, 0, Heading::None, 255, false, false},
    {MultiPrintRow::EnergyCostH, "EnergyCostH", 600, 717, Heading::Right, 255, false, false},
    {MultiPrintRow::EnergiprisökningH, "EnergiprisökningH", 840, 786, Heading::Right, 255, false, false},
    {MultiPrintRow::kostnadh, "kostnadh", 1080, 716, Heading::Right, 255, false, false},
    {MultiPrintRow::energivE, "energivE", 1560, 0, Heading::None, 255, false, false},
    {MultiPrintRow::EnergyCostE, "EnergyCostE", 1800, 717, Heading::Right, 255, false, false},
    {MultiPrintRow::EnergiprisökningE, "EnergiprisökningE", 2040, 786, Heading::Right, 255, false, false},
    {MultiPrintRow::kostnadE, "kostnadE", 2280, 716, Heading::Right, 255, false, false},
    {MultiPrintRow::energivC, "energivC", 2760, 0, Heading::None, 255, false, false},
    {MultiPrintRow::EnergyCostC, "EnergyCostC", 3000, 717, Heading::Right, 255, false, false},
    {MultiPrintRow::EnergiprisökningC, "EnergiprisökningC", 3240, 786, Heading::Right, 255, false, false},
    {MultiPrintRow::kostnadC, "kostnadC", 3480, 716, Heading::Right, 255, false, false},
    {MultiPrintRow::EnergiprisökningF, "EnergiprisökningF", 3960, 786, Heading::Right, 255, false, false},
    {MultiPrintRow::kostnadt, "kostnadt", 4200, 0, Heading::None, 255, false, false},
    {MultiPrintRow::summakostnad, "summakostnad", 4680, 709, Heading::Right, 285, true, false},
    {MultiPrintRow::Kalkylränta, "Kalkylränta", 4920, 720, Heading::Right, 255, false, false},
    {MultiPrintRow::Kalkylperiod, "Kalkylperiod", 5280, 719, Heading::Right, 255, false, false},
    {MultiPrintRow::nuvärde, "nuvärde", 5640, 710, Heading::Centre, 285, true, false},
    {MultiPrintRow::InvestCost, "InvestCost", 6000, 721, Heading::Right, 255, false, false},
    {MultiPrintRow::NuvärdeTotalt, "NuvärdeTotalt", 6255, 707, Heading::Right, 285, true, false},
    {MultiPrintRow::Destcsk, "Destcsk", 6750, 731, Heading::Centre, 285, true, false},
    {MultiPrintRow::RefkostnadDrift, "RefkostnadDrift", 7050, 734, Heading::Centre, 285, false, true},
    {MultiPrintRow::RefkostnadNuDrift, "RefkostnadNuDrift", 7350, 733, Heading::Centre, 285, false, true},
    {MultiPrintRow::RefkostnadInvest, "RefkostnadInvest", 7650, 721, Heading::Centre, 285, false, true},
    {MultiPrintRow::Refkostnad, "Refkostnad", 7950, 707, Heading::Centre, 285, false, true},
    {MultiPrintRow::PayOff, "PayOff", 8250, 736, Heading::Centre, 285, false, true},
};

// The group headings of the carriers and the maintenance row, with their bands.
struct Group {
    double top;
    int text;
    double bandHeight;
    std::uint32_t colour;
};
// The first two bands run 30 twips into the next one (345 + 1230 = 1575, and the next starts at
// 1545), so the order of the entries decides which colour lies on top.
constexpr Group Groups[4] = {{345, 722, 1230, PageColour(255, 128, 128)},
                             {1545, 715, 1230, PageColour(128, 255, 128)},
                             {2745, 713, 1230, PageColour(0, 255, 255)},
                             {4200, 712, 645, PageColour(192, 192, 192)}};

bool InComparison(const RowLayout& r)
{
    return r.top >= ComparisonTop;
}

}  // namespace

const char* MultiPrintCellName(MultiPrintRow row)
{
    return Layout[std::size_t(row)].cell;
}

// Bar k gets k zero-width spaces after its name: three bars called "A" become "A", "A" with one
// and "A" with two, which differ as strings but look alike when drawn.
charts::BarChartSpec MultiChartSpec(const MultiChartTable& table)
{
    charts::BarChartSpec spec;
    // Bars of equal names stay apart: the chart would merge them into one.
    for (int k = 0; k < table.bars.size(); ++k)
        spec.categories << table.bars[k] + QString(k, QChar(0x200B));
    for (const MultiChartSeries& series : table.series) {
        charts::BarSeries b;
        b.name = series.name;
        b.values = series.values;
        const RgbParts rgb = Colorit(series.colour);
        b.fill.fillColor = QColor(rgb.red, rgb.green, rgb.blue);
        b.fill.patternColor = Qt::black;
        b.fill.solid = true;
        spec.series.push_back(std::move(b));
    }
    spec.stacked = true;
    spec.valueAxisTitle = table.valueUnit;
    return spec;
}

namespace {

// The unit column: where the next column's cell would stand; the fifth column's neighbour stands a little
// further out.
double UnitLeft(int columns)
{
    // Up to four columns follow the regular step, so four give 2040 + 4 * 1800 = 9240. Five would
    // give 11040; the fixed value stands 45 twips further right.
    return columns >= 5 ? 11085 : CellLeft + CellStep * columns;
}

}  // namespace

double MultiPrintTableWidth(int columns)
{
    // The 1000 twips hold the unit text, drawn 900 wide, and a margin of 100.
    return UnitLeft(columns) + 1000;
}

double MultiPrintTableHeight(int columns)
{
    // Both heights clear the last row drawn: NuvärdeTotalt ends at 6255 + 285 = 6540 and PayOff at
    // 8250 + 285 = 8535. The chart is placed from these numbers, so they must follow when rows are
    // added or moved in Layout.
    return columns <= 1 ? 6615 : 8655;
}

void PrintMultiAlternativeTable(PrintEngine& engine, const Texts& t, const MultiPrintPage& page, double left,
                                double top, double scale)
{
    PageForm f(engine, left, top, scale);
    // An empty column list counts as one, so headings and units still print at the places for one
    // alternative. Columns after the fifth are not drawn.
    const int n = std::clamp(int(page.columns.size()), 1, 5);
    const bool compare = n > 1;
    const double unitLeft = UnitLeft(n);
    // Beneath the texts: the comparison block's area, the bands of the groups.
    if (compare) {
        // The area runs to the table's edges.
        const double w = std::min(12090.0, MultiPrintTableWidth(n)), h = MultiPrintTableHeight(n) - 6960;
        f.fill(0, 6960, w, h, Yellow);
        f.frame(0, 6960, w, h);
        // This smaller box spans 6600 to 7125 and so straddles the area's top edge at 6960. Drawn
        // after the area, its fill hides that piece of the edge, and the Destcsk heading at 6750
        // stands inside it.
        f.fill(75, 6600, 1815, 525, Yellow);
        f.frame(75, 6600, 1815, 525);
    }
    for (const Group& g : Groups) {
        f.fill(0, g.top, 285, g.bandHeight, g.colour);
        f.text(t.Strings(g.text), 285, g.top, HeadingLeft + HeadingWidth - 285, 255, GroupSize, true, Align::Centre);
    }
    f.line(675, 4560, std::min(11835.0, unitLeft + 750), 4560);
    for (const RowLayout& r : Layout) {
        if (InComparison(r) && !compare)
            continue;
        if (r.heading != Heading::None) {
            // Below the maintenance band the rows have no band at their left: their longer headings take
            // the whole width.
            const double hl = r.top >= 4900 ? 60 : HeadingLeft;
            // Both starting points end at 1950, so the heading's width grows from 1650 to 1890
            // twips when it starts at 60.
            f.text(t.Strings(r.text), hl, r.top, HeadingLeft + HeadingWidth - hl, r.height, Size, false,
                   r.heading == Heading::Right ? Align::Right : Align::Centre);
        }
        for (int i = 0; i < int(page.columns.size()) && i < 5; ++i) {
            const double l = CellLeft + CellStep * i;
            const QString& text = page.columns[std::size_t(i)][std::size_t(r.row)];
            // The fill has to come before the text of the same cell, or it would cover it.
            if (r.yellow)
                f.fill(l, r.top, CellWidth, r.height, Yellow);
            const bool header = r.row == MultiPrintRow::Descript || r.row == MultiPrintRow::Destcsk;
            f.text(text, l + 30, r.top, CellWidth - 60, r.height, Size, r.boldCell || header,
                   header ? Align::Centre : Align::Right);
        }
        f.text(page.units[std::size_t(r.row)], unitLeft, r.top, 900, r.height, Size, true);
    }
}

void PrintMultiAlternativePage(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                               const MultiPrintPage& page)
{
    constexpr double Left = 1.6, Top = 5.0;
    engine.InitPrint();
    PrintBlanketHeader(engine, header, texts.Strings(PrintTitle), std::int16_t{1}, QString());
    const int n = std::clamp(int(page.columns.size()), 1, 5);
    // Five alternatives are wider than the page: the table is shrunk to the printable width.
    // Kept a few millimetres inside the page's frame, so that the last unit does not touch it.
    const double room = 21.0 - PageMarginCm - Left - 0.4;
    const double width = PageForm::cm(MultiPrintTableWidth(n));
    // Five alternatives take 12085 twips, about 21.3 cm, so the scale falls below 1. The upper
    // limit of 1 keeps a narrow table from being enlarged.
    const double scale = std::min(1.0, room / width);
    PrintMultiAlternativeTable(engine, texts, page, Left, Top, scale);
    if (page.hasChart) {
        // The chart one centimetre below the table, at the size of the page's chart picture.
        constexpr double ChartWidth = 9975, ChartHeight = 3975;
        // The height shrinks by the same factor as the width, so the chart moves up with the
        // table's real bottom edge.
        const double h = PageForm::cm(MultiPrintTableHeight(n)) * scale;
        // The image's proportions match the box (1200 / 478 and 9975 / 3975 are both about 2.51),
        // so stretching does not distort it. Change the two sizes together.
        const QImage image = charts::ChartImage(page.chart, QSize(1200, 478));
        // A second form without the table's scale: the chart keeps its full size below a shrunk
        // table.
        PageForm chart(engine, Left, Top + h + 1.0);
        chart.picture(image, 0, 0, ChartWidth, ChartHeight, 0);
    }
    engine.printer().EndDoc();
}

}  // namespace kr7
