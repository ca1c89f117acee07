#include "output/reports/energy_distribution_page.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "model/results/energy_distribution_values.h"
#include "output/charts/bar_chart.h"
#include "output/charts/pie_chart.h"
#include "output/reports/page_form.h"
#include "output/print/print_engine.h"

#include <vector>

namespace kr7 {

namespace print_forms {

QString ResV(double value, const QLocale& locale)
{
    if (value == 0)
        return QStringLiteral("0");
    if (value >= 10)
        return Format(value, QStringLiteral("00"), locale) + QLatin1Char('%');
    if (value > 0.1)
        return Format(value, QStringLiteral("0.0"), locale) + QLatin1Char('%');
    return Format(value, QStringLiteral("0.00"), locale) + QLatin1Char('%');
}

}  // namespace print_forms

namespace {

using Hatch = PageForm::Hatch;

constexpr int SummaryTitle = 7355, DetailTitle = 7361;
constexpr int HeadingTexts[3] = {7356, 7357, 7358};
constexpr int VentCounted = 7359, VentLeftOut = 7360;
constexpr int DayText = 481, NightText = 480, WholeDayText = 479;
// The single bar's name and the summary's waste-water row are captions of these pages of their own
// ("Total"; "Avloppsföruster" as the summary page has always spelt it).
constexpr int TotalText = 7395, SummaryDrainText = 7364;

// The page body stands at (1.6, 5); the charts are placed 0.4 (bars) and 1.2 (pie) further right.
constexpr double BodyLeft = 1.6, BodyTop = 5.0, BarLeft = 2.0, PieLeft = 2.8;

// The colours of the parts.
constexpr std::uint32_t Blue = PageColour(0, 0, 255), Yellow = PageColour(255, 255, 0), Brown = PageColour(128, 64, 0),
                        Green = PageColour(0, 255, 0), Grey = PageColour(128, 128, 128), Pink = PageColour(255, 192, 192),
                        DarkRed = PageColour(192, 0, 0), Red = PageColour(255, 0, 0), Cyan = PageColour(128, 255, 255),
                        Orange = PageColour(255, 128, 0);

QColor colourOf(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// A chart fill: solid, or the pattern (the program's pattern numbers) in its colour over the fill.
charts::Fill chartFill(std::uint32_t colour, int pattern = 0, std::uint32_t patternColour = 0)
{
    return {pattern == 0, pattern == 0 ? 16 : pattern, colourOf(patternColour), colourOf(colour)};
}
constexpr int HorizontalLines = 11, VerticalLines = 10, DiagonalLines = 12, CrossHatch = 14;

// One value line of a page: where it stands, its name, which of the distribution's value rows it shows,
// and its bar series with and without ventilation (0: not in the chart).
struct Line {
    double y;
    int nameText;
    int row;
    int seriesWith, seriesWithout;
    charts::Fill fill;
    bool ventilation = false;
};

struct Swatch {
    double y, height;
    std::uint32_t colour;
    Hatch hatch;
    std::uint32_t hatchColour;
    bool ventilation = false;
};

const std::vector<Line>& summaryLines()
{
    static const std::vector<Line> lines = {
        {1020, 7303, 0, 8, 7, chartFill(Blue)},
        {1320, 7304, 1, 7, 6, chartFill(Yellow, CrossHatch)},
        {1620, 7305, 2, 6, 5, chartFill(Brown)},
        {1920, 7306, 3, 5, 4, chartFill(Green)},
        {2700, 7307, 4, 4, 3, chartFill(Grey)},
        {3100, 7308, 5, 3, 2, chartFill(Pink, DiagonalLines)},
        {3500, 7309, 6, 2, 0, chartFill(Red), true},
        {3900, SummaryDrainText, 29, 1, 1, chartFill(Cyan)},
    };
    return lines;
}

const std::vector<Swatch>& summarySwatches()
{
    static const std::vector<Swatch> swatches = {
        {960, 315, Blue, Hatch::Horizontal, 0},  {1260, 315, Yellow, Hatch::Cross, 0},
        {1560, 315, Brown, Hatch::None, 0},      {1860, 315, Green, Hatch::None, 0},
        {2700, 315, Grey, Hatch::None, 0},       {3100, 315, Pink, Hatch::Diagonal, DarkRed},
        {3500, 315, Red, Hatch::None, 0, true},  {3900, 315, Cyan, Hatch::None, 0},
    };
    return swatches;
}

const std::vector<Line>& detailLines()
{
    static const std::vector<Line> lines = {
        {420, 620, 14, 0, 0, {}},   {720, 618, 15, 0, 0, {}},   {1020, 619, 16, 0, 0, {}},  {1320, 617, 17, 0, 0, {}},
        {1620, 7320, 13, 8, 7, chartFill(Blue, HorizontalLines)},
        {2160, 620, 18, 0, 0, {}},  {2460, 618, 19, 0, 0, {}},  {2760, 619, 20, 0, 0, {}},  {3060, 617, 21, 0, 0, {}},
        {3360, 7321, 12, 7, 6, chartFill(Yellow, CrossHatch)},
        {3900, 620, 24, 0, 0, {}},  {4200, 618, 25, 0, 0, {}},  {4500, 619, 26, 0, 0, {}},  {4800, 617, 27, 0, 0, {}},
        {5100, 7322, 23, 6, 5, chartFill(Orange, VerticalLines)},
        {5460, 7305, 11, 5, 4, chartFill(Brown)},
        {6000, 7323, 22, 0, 0, {}}, {6300, 7324, 28, 0, 0, {}},
        {6600, 7325, 10, 4, 3, chartFill(Green)},
        {7080, 7307, 9, 0, 0, {}},
        {7560, 7308, 8, 3, 2, chartFill(Pink, DiagonalLines, DarkRed)},
        {8040, 7309, 7, 2, 0, chartFill(Red), true},
        {8520, 6443, 30, 1, 1, chartFill(Cyan)},
    };
    return lines;
}

const std::vector<Swatch>& detailSwatches()
{
    static const std::vector<Swatch> swatches = {
        {240, 1575, Blue, Hatch::Horizontal, 0},  {1920, 1635, Yellow, Hatch::Cross, 0},
        {3660, 1635, Orange, Hatch::Vertical, 0}, {5400, 315, Brown, Hatch::None, 0},
        {5820, 1035, Green, Hatch::None, 0},      {7020, 315, Grey, Hatch::None, 0},
        {7500, 315, Pink, Hatch::Diagonal, DarkRed}, {7980, 315, Red, Hatch::None, 0, true},
        {8460, 315, Cyan, Hatch::None, 0},
    };
    return swatches;
}

// The group headings of the detailed page: walls, windows, doors, roof.
struct Heading {
    double y, width;
    int text;
};
constexpr Heading DetailHeadings[4] = {{180, 5175, 7303}, {1920, 1695, 7318}, {3660, 1695, 7319}, {5760, 1695, 7306}};

}  // namespace

namespace print_forms {

charts::BarChartSpec DistributionBars(const DistributionFigures& f, const EnergyDistributionPrint& how, const Texts& texts)
{
    const bool detail = how.detail;
    // The stacked share bar: one bar per column shown, the parts bottom up from the waste water.
    charts::BarChartSpec bar;
    bar.categories = how.dayParts ? QStringList{texts.Strings(DayText), texts.Strings(NightText), texts.Strings(WholeDayText)}
                                  : QStringList{texts.Strings(TotalText)};
    bar.stacked = true;
    bar.legend = false;
    bar.autoScale = false;
    bar.axisMin = 0;
    bar.axisMax = 100;
    bar.majorDivisions = 5;
    bar.minorDivisions = 2;
    const int seriesCount = how.vent ? 8 : 7;
    bar.series.resize(std::size_t(seriesCount));
    const std::vector<int> columns = how.dayParts ? std::vector<int>{0, 1, 2} : std::vector<int>{2};
    for (const Line& l : detail ? detailLines() : summaryLines()) {
        const int series = how.vent ? l.seriesWith : l.seriesWithout;
        if (series <= 0)
            continue;
        charts::BarSeries& s = bar.series[std::size_t(series - 1)];
        s.name = texts.Strings(l.nameText);
        s.fill = l.fill;
        // Without the ventilation the summary's windows and doors are drawn in horizontal lines, not
        // cross-hatched.
        if (!detail && !how.vent && l.row == 1)
            s.fill = chartFill(Yellow, HorizontalLines);
        // The transmission total of the summary stands in the table but adds nothing to the bar.
        const bool total = !detail && l.row == 4;
        for (int c : columns)
            s.values.push_back(total ? 0.0 : f.values[std::size_t(c)][std::size_t(l.row)].value_or(0.0));
    }
    return bar;
}

charts::PieChartSpec DistributionPie(const DistributionFigures& f, const EnergyDistributionPrint& how)
{
    charts::PieChartSpec pie;
    auto group = [&](int row) { return f.values[2][std::size_t(row)].value_or(0.0); };
    pie.values = {group(4), how.vent ? group(6) : 0.0, group(5), group(29)};
    pie.fills = {chartFill(Grey), chartFill(Red), chartFill(Pink, DiagonalLines, DarkRed), chartFill(Cyan)};
    // The first slice starts at nine o'clock turned clockwise by half the air leakage's slice (3.6 degrees a
    // per cent); without the ventilation it starts at nine o'clock.
    const double leakage = how.vent ? pie.values[2] : 0.0;
    pie.startAngle = -180.0 - leakage / 2 * 3.6;
    return pie;
}

}  // namespace print_forms

int EnergyDistributionTitle(bool detail) { return detail ? DetailTitle : SummaryTitle; }

void PrintEnergyDistributionPage(PrintEngine& engine, const ResultatClass& result, const EnergyDistributionPrint& how,
                                 const Texts& texts, const QLocale& locale)
{
    DistributionOptions o;
    o.TypeData = how.TypeData;
    o.vent = how.vent;
    o.detail = how.detail;
    o.dayParts = how.dayParts;
    o.printed = true;
    const DistributionFigures f = DistributionOf(result, o, locale);

    PageForm page(engine, BodyLeft, BodyTop);
    const bool detail = how.detail;
    // The value columns: day, night and whole day; the whole day alone stands where the day stands.
    const double dayX = detail ? 2880 : 2700, nightX = detail ? 3840 : 3660;
    const double wholeX = how.dayParts ? 4860 : dayX;
    const double headY = detail ? 60 : 660;

    // The heading names the day types; on the detailed page it stands over the bar, clear of the walls'
    // group heading.
    if (how.TypeData >= 0 && how.TypeData <= 2) {
        if (detail)
            page.text(texts.Strings(HeadingTexts[how.TypeData]), 5760 + (BarLeft - BodyLeft) * PageForm::TwipsPerCm, 0,
                      4215, 375, 12, true, PageForm::Align::Centre);
        else
            page.text(texts.Strings(HeadingTexts[how.TypeData]), 360, 120, 9015, 375, 12, true);
    }
    if (how.dayParts) {
        page.text(texts.Strings(DayText), dayX, headY, 855, 255, 8, true, PageForm::Align::Centre);
        page.text(texts.Strings(NightText), nightX, headY, 855, 255, 8, true, PageForm::Align::Centre);
    }
    page.text(texts.Strings(WholeDayText), wholeX, headY, 855, 255, 8, true, PageForm::Align::Centre);

    for (const Swatch& s : detail ? detailSwatches() : summarySwatches())
        if (!s.ventilation || how.vent)
            page.swatch(detail ? 180 : 0, s.y, 315, s.height, s.colour, s.hatch, s.hatchColour);

    const double nameX = detail ? 660 : 480;
    auto cell = [&](int column, int row) {
        const std::optional<double>& v = f.values[std::size_t(column)][std::size_t(row)];
        return v ? print_forms::ResV(*v, locale) : QStringLiteral("*");
    };
    for (const Line& l : detail ? detailLines() : summaryLines()) {
        if (l.ventilation && !how.vent)
            continue;
        page.text(texts.Strings(l.nameText), nameX, l.y, 2115);
        if (how.dayParts) {
            page.text(cell(0, l.row), dayX, l.y, 855, 255, 8, false, PageForm::Align::Centre);
            page.text(cell(1, l.row), nightX, l.y, 855, 255, 8, false, PageForm::Align::Centre);
        }
        page.text(cell(2, l.row), wholeX, l.y, 855, 255, 8, false, PageForm::Align::Centre);
    }

    if (detail) {
        for (const Heading& h : DetailHeadings)
            page.text(texts.Strings(h.text), 660, h.y, h.width, 195, 8, true);
        // The rules above the totals and the thin bars above the bottom rows end after the last column.
        const double end = how.dayParts ? 5700 : 3840;
        const double rules[5][2] = {{480, 1560}, {480, 3300}, {480, 5040}, {540, 6540}, {420, 5400}};
        for (const auto& r : rules)
            page.line(r[0], r[1], end, r[1]);
        const double barWidth = how.dayParts ? 5535 : 3675;
        const double bars[4] = {6960, 7440, 7920, 8400};
        for (int i = 0; i < 4; ++i)
            if (i != 2 || how.vent)
                page.frame(180, bars[i], barWidth, 75);
    }
    page.text(texts.Strings(how.vent ? VentCounted : VentLeftOut), detail ? 240 : 360, detail ? 9120 : 4560, 9015);

    const charts::BarChartSpec bar = print_forms::DistributionBars(f, how, texts);
    // The pie of the summary: transmission, ventilation, air leakage and waste water, the air leakage
    // turned to the left.
    if (!detail) {
        const charts::PieChartSpec pie = print_forms::DistributionPie(f, how);
        // The bar at its place; the pie keeps to the room below it, so that neither covers the other.
        PageForm barForm(engine, BarLeft, BodyTop);
        const double bw = 4335, bh = 2535;
        // A small chart is laid out larger than its paper size, so that its axis keeps room for its texts.
        const QSizeF layout = charts::ChartLayoutSize(PageForm::cm(bw) * 1.4, PageForm::cm(bh) * 1.4);
        barForm.picture(charts::ChartImage(bar, QSize(int(PageForm::cm(bw) * 80), int(PageForm::cm(bh) * 80)), layout),
                        5640, 120, bw, bh, 1);
        PageForm pieForm(engine, PieLeft, BodyTop);
        const double w = 2655, top = 120 + bh + 60, h = 4455 - top;
        pieForm.picture(charts::PieChartImage(pie, QSize(int(PageForm::cm(w) * 80), int(PageForm::cm(h) * 80))), 6120,
                        top, w, h, 2);
    } else {
        PageForm barForm(engine, BarLeft, BodyTop);
        const double bw = 4215, bh = 8415 - 420;
        const QSizeF layout = charts::ChartLayoutSize(PageForm::cm(bw), PageForm::cm(bh));
        barForm.picture(charts::ChartImage(bar, QSize(int(PageForm::cm(bw) * 80), int(PageForm::cm(bh) * 80)), layout),
                        5760, 420, bw, bh, 1);
    }
}

}  // namespace kr7
