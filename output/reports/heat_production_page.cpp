#include "output/reports/heat_production_page.h"

#include "core/base/texts.h"
#include "model/results/result_figures.h"
#include "output/print/print_engine.h"
#include "output/reports/page_form.h"

#include <algorithm>

namespace kr7 {

namespace {

constexpr int ColumnHeadTexts[4] = {4346, 4347, 4348, 4349};
constexpr int SectionTexts[3] = {4340, 4341, 4342};
constexpr int SumText = 4387;
constexpr int ShortfallText = 4350;

// The columns show the uses radiators, ventilation, hot water and all uses.
constexpr int ColumnUse[4] = {1, 2, 3, 0};

// The boxes of the page, in twips: their heights and how far each moves the page down.
constexpr double BoxWidth = 10095;
constexpr double HeadHeight = 1095, RowHeight = 375, SumHeight = 495, ChartWidth = 10035;
constexpr double BoxOverlap = 75;  // a head or unit row is followed 75 twips before its foot
constexpr double SumGap = 0.4;     // page units below a totals row
constexpr double BodyTop = 4.5, PageFoot = 28.0, BodyLeft = 1.6;
// The chart is an opaque picture: it stops a millimetre above the foot, since on paper the header's
// product line, whose text would reach past the printable 28.35 cm, is lifted to end 2 mm above that, into
// the page above 28 cm, and a chart down to 28 cm would wipe out its upper half.
constexpr double ChartFoot = PageFoot - 0.1;
// The least chart height worth drawing; a lower one goes to a page of its own.
constexpr double LeastChartHeight = 4.0;

// The coloured value columns: left edge and fill colour.
constexpr double ColumnLeft[4] = {1800, 3840, 5880, 7920};
constexpr double ColumnWidth = 1995;
constexpr std::uint32_t ColumnColour[4] = {PageColour(255, 255, 128), PageColour(255, 192, 128), PageColour(128, 255, 128),
                                           PageColour(224, 224, 224)};
// The value labels of a row inside the columns.
constexpr double ValueLeft[4] = {1800, 3840, 5880, 7920};
constexpr double ValueWidth = 1935;
constexpr double HeadLeft[4] = {1440, 3600, 5520, 7560};
constexpr double HeadWidth = 2535;

}  // namespace

HeatProductionPage HeatProductionPageOf(const figures::HeatProductionInput& in, const Texts& texts, const QLocale& locale)
{
    HeatProductionPage page;
    for (int c = 0; c < 4; ++c)
        page.columnHeads[std::size_t(c)] = texts.Strings(ColumnHeadTexts[c]);
    for (int s = 0; s < 3; ++s)
        page.sections[std::size_t(s)].heading = texts.Strings(SectionTexts[s]);
    page.shortfall = !in.productionCovered;
    page.shortfallText = texts.Strings(ShortfallText);

    // The shared measure: the first unit outside the reserved measure sets it, any other measure after it
    // breaks it for good.
    QString reference;
    int referenceUnit = -1;
    bool shared = false, broken = false;
    for (int i = 0; i < in.units.size(); ++i) {
        const QString& sort = in.units[i].measure;
        if (referenceUnit < 0) {
            if (sort != in.reservedMeasure) {
                reference = sort;
                referenceUnit = i;
            }
            shared = !broken;
        } else if (sort != in.reservedMeasure && sort != reference) {
            shared = false;
            broken = true;
        }
    }

    auto produced = [&](const figures::ProductionUnitFigures& u, int use) {
        return figures::AFstr(u.produced[std::size_t(use)], u.demand[std::size_t(use)], locale);
    };
    auto bought = [&](const figures::ProductionUnitFigures& u, int use) {
        return figures::BFstr(u.bought[std::size_t(use)], u.measure, u.fuelShortName, locale);
    };
    auto cost = [&](const figures::ProductionUnitFigures& u, int use) {
        return figures::CFstr(u.bought[std::size_t(use)], u.price, locale);
    };
    const std::function<QString(const figures::ProductionUnitFigures&, int)> cell[3] = {produced, bought, cost};

    std::array<std::array<float, 4>, 3> totals{};
    for (int s = 0; s < 3; ++s) {
        HeatProductionSection& section = page.sections[std::size_t(s)];
        if (in.units.size() >= 2) {
            for (const figures::ProductionUnitFigures& u : in.units) {
                HeatProductionSection::Row row;
                row.name = u.name;
                for (int c = 0; c < 4; ++c) {
                    const auto use = std::size_t(ColumnUse[c]);
                    row.values[std::size_t(c)] = cell[s](u, ColumnUse[c]);
                    const float add = s == 0 ? u.produced[use] : s == 1 ? u.bought[use] : u.bought[use] * u.price;
                    totals[std::size_t(s)][std::size_t(c)] += add;
                }
                section.rows << row;
            }
            section.sum.name = texts.Strings(SumText);
            for (int c = 0; c < 4; ++c) {
                const float total = totals[std::size_t(s)][std::size_t(c)];
                QString& v = section.sum.values[std::size_t(c)];
                if (s == 0)
                    v = figures::Fstr(total, locale) + QStringLiteral(" kWh");
                else if (s == 2)
                    v = figures::FstrKr(total, locale) + QStringLiteral(" kr");
                else if (shared)
                    v = figures::Fstr(total, locale) + (referenceUnit >= 0 ? QLatin1Char(' ') + reference : QString());
            }
            if (s == 1 && !shared)
                section.sum.name.clear();
        } else if (in.units.size() == 1) {
            // One unit: its own figures in the totals row, under its name.
            const figures::ProductionUnitFigures& u = in.units.front();
            section.sum.name = u.name;
            for (int c = 0; c < 4; ++c)
                section.sum.values[std::size_t(c)] = cell[s](u, ColumnUse[c]);
        }
    }
    return page;
}

bool HeatProductionChartShown(bool leaveOutForSingleHeater, int unitNr, int heaterTypeOfUnit1)
{
    return !(leaveOutForSingleHeater && unitNr == 1 && heaterTypeOfUnit1 == 1);
}

void PrintHeatProductionPage(PrintEngine& engine, const HeatProductionPage& page, const charts::BarChartSpec* chart,
                             const NextPage& nextPage)
{
    double y = BodyTop;
    bool ended = false;
    // Room for a box of that height on this page, or a further page; false once no page can be begun.
    auto room = [&](double height) {
        if (ended)
            return false;
        if (y + height <= PageFoot || y == BodyTop)
            return true;
        if (!nextPage || !nextPage()) {
            ended = true;
            return false;
        }
        y = BodyTop;
        return true;
    };
    auto columns = [](PageForm& f, double top, double height) {
        for (int c = 0; c < 4; ++c)
            f.fill(ColumnLeft[c], top, ColumnWidth, height - top, ColumnColour[c]);
    };
    auto values = [](PageForm& f, const std::array<QString, 4>& v, double top) {
        for (int c = 0; c < 4; ++c)
            f.text(v[std::size_t(c)], ValueLeft[c], top, ValueWidth, 255, 8, false, PageForm::Align::Centre);
    };

    for (const HeatProductionSection& section : page.sections) {
        if (!room(PageForm::cm(HeadHeight - BoxOverlap)))
            return;
        {
            PageForm f(engine, BodyLeft, y);
            // The columns begin below the heading, which keeps the whole width.
            columns(f, 420, HeadHeight);
            f.text(section.heading, 120, 120, page.shortfall ? 5520 - 120 - 60 : BoxWidth - 120, 375, 12, true);
            if (page.shortfall) {
                f.fill(5520, 120, 4455, 375, PageColour(255, 0, 0));
                f.text(page.shortfallText, 5520, 120, 4455, 375, 12, true, PageForm::Align::Centre);
            }
            for (int c = 0; c < 4; ++c)
                f.text(page.columnHeads[std::size_t(c)], HeadLeft[c], 480, HeadWidth, 255, 8, true, PageForm::Align::Centre);
        }
        y += PageForm::cm(HeadHeight - BoxOverlap);
        for (const HeatProductionSection::Row& row : section.rows) {
            if (!room(PageForm::cm(RowHeight - BoxOverlap)))
                return;
            PageForm f(engine, BodyLeft, y);
            columns(f, 0, RowHeight);
            // The name has the room left of the first column.
            f.text(row.name, 120, 0, ColumnLeft[0] - 180);
            values(f, row.values, 0);
            y += PageForm::cm(RowHeight - BoxOverlap);
        }
        if (!room(PageForm::cm(SumHeight) + SumGap))
            return;
        {
            PageForm f(engine, BodyLeft, y);
            columns(f, 0, SumHeight);
            f.text(section.sum.name, 120, 120, ColumnLeft[0] - 180, 255, 8, true);
            values(f, section.sum.values, 120);
        }
        y += PageForm::cm(SumHeight) + SumGap;
    }

    if (!chart)
        return;
    if (!room(LeastChartHeight))
        return;
    // The chart fills the page from below the last totals row down to the foot, clear of the product line.
    const double height = ChartFoot - y, width = PageForm::cm(ChartWidth);
    const QSizeF layout = charts::ChartLayoutSize(width, height);
    const QImage image = charts::ChartImage(*chart, QSize(int(width * 80), int(height * 80)), layout);
    PageForm f(engine, BodyLeft, y);
    f.picture(image, 0, 0, ChartWidth, height * PageForm::TwipsPerCm, 1);
}

}  // namespace kr7
