/*
 * Draws the printed economy comparison from figures that arrive as finished texts; nothing is
 * summed or converted here. PrintEkonomiPage opens the job, prints the sheet header, runs each
 * panel through Guarded and closes the document. Both panel functions build a PageForm at their
 * own corner, so their coordinates are twips from that corner, and share the helpers for bands,
 * title and carrier rows. Within a panel later drawing lies over earlier drawing, so the bands
 * must come before the texts.
 */
#include "output/reports/economy_page.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "output/print/print_engine.h"
#include "output/reports/page_form.h"
#include "output/reports/sheet_header.h"

#include <exception>
#include <functional>

namespace kr7 {

namespace {

using Align = PageForm::Align;

constexpr double Size = 8.25;
constexpr double TitleSize = 12;
constexpr std::uint32_t White = PageColour(255, 255, 255);

// Numbers of texts in the language file. The values are the lookup keys, so changing one changes
// the printed words. The page's test copies only text 41 and texts 700 to 800 into its language; a
// number outside these must be added there too.
enum EconomyPageTexts {
    PtResult = 41,
    PtCurrent = 705,
    PtTotalNuValue = 707,
    PtOpNuValue = 710,
    PtYear = 711,
    PtMaintenance = 712,
    PtCooling = 713,
    PtElectricity = 715,
    PtCost = 716,
    PtEnergyPrice = 717,
    PtPeriod = 719,
    PtInvestment = 721,
    PtHeat = 722,
    PtPayOff = 736,
    PtFailed = 739,
    PtTitle = 740,
    PtResultTitle = 741,
    PtSumOpCosts = 766,
    PtInterest = 770,
    PtSigns = 776,
    PtDiffInterest = 777,
    PtDiffPeriod = 778,
    PtDiffPrice = 779,
    PtDiffChange = 780,
    PtDiffInvestment = 781,
    PtDiffCost = 782,
    PtDiffOpNuValue = 783,
    PtDiffOpCost = 784,
    PtRealChange = 786,
    PtComments = 787,
};

// The unit texts for one language. Members are initialised in the order they are declared, and
// price and cost are built from currency, so currency must stay first. With "kr" as text -5, price
// becomes "kr/kWh".
struct Units {
    QString currency, price, cost, year;
    explicit Units(const Texts& t)
        : currency(t.Strings(-5)), price(currency + QStringLiteral("/kWh")),
          cost(currency + QStringLiteral("/") + t.Strings(PtYear)), year(t.Strings(-4))
    {
    }
};

// The band colours of a colour print; white without.
struct Bands {
    std::uint32_t heat, electricity, cooling, cost;
    explicit Bands(bool colour)
        : heat(colour ? PageColour(255, 192, 128) : White), electricity(colour ? PageColour(128, 255, 128) : White),
          cooling(colour ? PageColour(128, 255, 255) : White), cost(colour ? PageColour(255, 255, 192) : White)
    {
    }
};

// The bands beneath the texts: the cost column first, the carrier rows over it. `dy` is how much lower
// the result panel's rows stand.
// The bands of a panel whose rows lie dy lower than the object panel's; the electricity band of the
// result panel sits 5 twips higher than that shift gives (electricityTop).
void DrawBands(PageForm& f, bool colour, bool cooling, double dy, double electricityTop)
{
    // Without colour the bands are still painted, in white, so both kinds of print run through the
    // same drawing steps.
    const Bands b(colour);
    f.swatch(4320, 360 + dy, 1815, 2175, b.cost);
    // The upper part of the cost column ends at 360 + 2175 = 2535, so a strip of 30 twips stays
    // open between the two parts.
    f.swatch(4320, 2565 + dy, 1815, 1215, b.cost);
    f.swatch(45, 675 + dy, 7095, 345, b.heat);
    // This top is used as given, without dy: a caller that shifts the panel must pass the shifted
    // value itself.
    f.swatch(45, electricityTop, 7095, 330, b.electricity);
    // Without the cooling band the cost column shows unbroken at this height.
    if (cooling)
        f.swatch(45, 1380 + dy, 7095, 345, b.cooling);
}

// The three carrier rows at tops `first`, +360, +720.
void DrawCarrierRows(PageForm& f, const Texts& t, const Units& u, double first, bool cooling,
                     const std::array<QString, 3>& energy, const std::array<QString, 3>& price,
                     const std::array<QString, 3>& cost, const std::array<QString, 4>& change)
{
    // Must keep the order of the arrays handed in: heat, electricity, cooling. The index i picks
    // the name and the figures alike.
    const int names[3] = {PtHeat, PtElectricity, PtCooling};
    for (std::size_t i = 0; i < 3; ++i) {
        // Cooling is the last row, so leaving the loop drops just that row. Its place stays empty;
        // the rows below have fixed tops and do not move up.
        if (i == 2 && !cooling)
            break;
        // A first top of 720 gives rows at 720, 1080 and 1440; 840 gives 840, 1200 and 1560. The
        // bands start 40 to 60 twips above these tops, so rows and bands must be moved together.
        const double y = first + 360.0 * double(i);
        f.text(t.Strings(names[i]), 120, y, 735, 255, Size, true);
        f.text(energy[i], 840, y, 855, 255, Size, false, Align::Centre);
        f.text(QStringLiteral("MWh"), 1920, y, 495, 255, Size, true);
        f.text(price[i], 2400, y, 975, 255, Size, false, Align::Centre);
        f.text(u.price, 3480, y, 975, 255, Size, true);
        f.text(cost[i], 4200, y, 1215, 255, Size, false, Align::Right);
        f.text(u.cost, 5640, y, 735, 255, Size, true);
        // Only the first three entries of change are used here. The fourth belongs to maintenance
        // and is drawn by the panel functions.
        f.text(change[i], 6240, y, 495, 255, Size, false, Align::Centre);
        f.text(QStringLiteral("%"), 6840, y, 375, 255, Size, true);
    }
}

// A panel title in 12 pt bold on white.
void DrawTitle(PageForm& f, const QString& title, double l, double t, double w, double h)
{
    f.fill(l, t, w, h, White);
    f.text(title, l, t, w, h, TitleSize, true);
}

// Runs one panel; a failure is shown and the print goes on without it.
void Guarded(PrintEngine& engine, const Texts& texts, const std::function<void()>& draw)
{
    // Only exceptions derived from std::exception stop here; others leave PrintEkonomiPage before
    // it ends the document. What the panel drew before it threw is not taken back here.
    try {
        draw();
    } catch (const std::exception& e) {
        engine.prompt().message(QString::fromUtf8(e.what()), Buttons::Ok, Icon::None, texts.Strings(PtFailed));
    }
}

}  // namespace

// Serves both the current and the reference object; the title, the cooling flag and the comment in
// p make the difference. It draws on whatever page is current, so the job must have been started
// before.
void PrintEkonomiObjectPanel(PrintEngine& engine, const Texts& t, const EkonomiObjectPanel& p, bool colour,
                             double left, double top)
{
    PageForm f(engine, left, top);
    const Units u(t);
    DrawBands(f, colour, p.cooling, 0, 1040);
    DrawTitle(f, p.title, 120, 0, 3375, 495);
    f.line(840, 120, 9975, 120, 0, 2);
    f.text(t.Strings(PtRealChange), 6120, 240, 1215, 495, Size, true, Align::Centre);
    f.text(t.Strings(PtEnergyPrice), 1800, 480, 2295, 255, Size, true, Align::Centre);
    f.text(t.Strings(PtCost), 4680, 480, 1215, 255, Size, true);
    DrawCarrierRows(f, t, u, 720, p.cooling, p.energy, p.price, p.cost, p.change);
    // Maintenance takes the fourth step of the carrier grid, 720 + 3 * 360 = 1800, whether or not
    // the cooling row is printed.
    f.text(t.Strings(PtMaintenance), 2040, 1800, 2415, 255, Size, true);
    f.text(p.maintenance, 4200, 1800, 1215, 255, Size, false, Align::Right);
    f.text(u.cost, 5520, 1800, 1095, 255, Size, true);
    f.text(p.change[3], 6240, 1800, 495, 255, Size, false, Align::Centre);
    f.text(QStringLiteral("%"), 6840, 1800, 375, 255, Size, true);
    // The rule closes the column of yearly costs; the sum below it is the caller's text. For
    // example 50000 + 10000 + 2000 for the carriers and 2500 for maintenance stand above 64500.
    f.line(3600, 2160, 6720, 2160);
    f.text(t.Strings(PtSumOpCosts), 2160, 2280, 2055, 255, Size, true, Align::Right);
    f.text(p.opCost, 4200, 2280, 1215, 255, Size, false, Align::Right);
    f.text(u.cost, 5520, 2280, 1095, 255, Size, true);
    f.text(t.Strings(PtOpNuValue), 1920, 2640, 2295, 255, Size, true, Align::Right);
    f.text(p.opNuValue, 4440, 2640, 975, 255, Size, false, Align::Right);
    f.text(u.currency, 5520, 2640, 255, 255, Size, true);
    f.text(t.Strings(PtInterest), 120, 2760, 1215, 495, Size, true);
    f.text(p.interest, 960, 2760, 615, 255, Size, false, Align::Right);
    f.text(QStringLiteral("%"), 1680, 2760, 375, 255, Size, true);
    f.text(t.Strings(PtInvestment), 2400, 3000, 1815, 255, Size, true, Align::Right);
    f.text(p.investment, 4320, 3000, 1095, 255, Size, false, Align::Right);
    f.text(u.currency, 5520, 3000, 2415, 255, Size, true);
    // A second rule, for the total below: 279248 and an investment of 1000 stand above 280248.
    f.line(3480, 3240, 6720, 3240);
    f.text(t.Strings(PtPeriod), 120, 3240, 1215, 735, Size, true);
    f.text(p.period, 960, 3240, 615, 255, Size, false, Align::Right);
    f.text(u.year, 1680, 3240, 735, 255, Size, true);
    f.text(t.Strings(PtTotalNuValue), 2400, 3360, 1815, 255, Size, true, Align::Right);
    f.text(p.totalNuValue, 4320, 3360, 1095, 255, Size, false, Align::Right);
    f.text(u.currency, 5520, 3360, 2415, 255, Size, true);
    // An empty comment leaves out the frame and the heading as well.
    if (!p.comment.isEmpty()) {
        // The order matters: the frame's top edge runs at 360, the white fill from 240 to 495
        // opens a gap in it, and the heading is then written in that gap. The text box ends at
        // 7440 + 2295 = 9735, inside the right edge at 9855.
        f.frame(7320, 360, 2535, 3375);
        f.fill(7560, 240, 1095, 255, White);
        f.text(t.Strings(PtComments), 7560, 240, 1095, 255, Size);
        f.wrappedText(p.comment, 7440, 480, 2295, 3135, Size);
    }
}

// Prints differences that the caller has already formed. Its rows stand 120 twips lower than those
// of the object panel, and its cooling flag is its own, independent of the flags of the two
// objects.
void PrintEkonomiResultPanel(PrintEngine& engine, const Texts& t, const EkonomiResultPanel& p, bool colour,
                             double left, double top)
{
    PageForm f(engine, left, top);
    const Units u(t);
    DrawBands(f, colour, p.cooling, 120, 1155);
    DrawTitle(f, t.Strings(PtResultTitle), 120, 120, 5775, 375);
    f.line(720, 240, 9960, 240, 0, 2);
    f.text(t.Strings(PtDiffPrice), 1320, 600, 2895, 255, Size, true, Align::Centre);
    f.text(t.Strings(PtDiffCost), 4440, 600, 1695, 255, Size, true);
    f.text(t.Strings(PtDiffChange), 6360, 600, 3015, 255, Size, true);
    // The first row at 840 is 720 + 120, the same shift that DrawBands gets above; the two must
    // change together.
    DrawCarrierRows(f, t, u, 840, p.cooling, p.energy, p.price, p.cost, p.change);
    f.text(t.Strings(PtMaintenance), 120, 1920, 3375, 255, Size, true, Align::Right);
    f.text(p.maintenance, 4200, 1920, 1215, 255, Size, false, Align::Right);
    f.text(p.change[3], 6240, 1920, 495, 255, Size, false, Align::Centre);
    f.text(QStringLiteral("%"), 6840, 1920, 375, 255, Size, true);
    f.text(u.cost, 5520, 2040, 1095, 255, Size, true);
    f.line(3600, 2280, 6720, 2280);
    f.text(t.Strings(PtDiffOpCost), 240, 2400, 3975, 255, Size, true, Align::Right);
    f.text(p.opCost, 4440, 2400, 975, 255, Size, false, Align::Right);
    f.text(u.currency, 5520, 2400, 255, 255, Size, true);
    // Built like the comment box: the fill from 2640 to 3135 interrupts the frame's top edge at
    // 2760 so that the heading can stand in it. The pay-off figure at 3360 lies inside the frame,
    // which ends at 3855.
    f.frame(7560, 2760, 1935, 1095);
    f.fill(7680, 2640, 1695, 495, White);
    f.text(t.Strings(PtPayOff), 7680, 2640, 1695, 495, Size, false, Align::Centre);
    f.text(t.Strings(PtDiffOpNuValue), 840, 2760, 3375, 255, Size, true, Align::Right);
    f.text(p.opNuValue, 4440, 2760, 975, 255, Size, false, Align::Right);
    f.text(u.currency, 5520, 2760, 2415, 255, Size, true);
    f.text(t.Strings(PtDiffInterest), 120, 3000, 1335, 495, Size, true);
    f.text(p.interest, 1080, 3000, 615, 255, Size, false, Align::Right);
    f.text(QStringLiteral("%"), 1800, 3000, 375, 255, Size, true);
    f.text(t.Strings(PtDiffInvestment), 1200, 3120, 3015, 255, Size, true, Align::Right);
    f.text(p.investment, 4440, 3120, 975, 255, Size, false, Align::Right);
    f.text(u.currency, 5520, 3120, 2415, 255, Size, true);
    f.line(3480, 3360, 6720, 3360);
    f.text(p.payOff, 7560, 3360, 1095, 255, Size, false, Align::Right);
    f.text(u.year, 8760, 3360, 615, 255, Size);
    f.text(t.Strings(PtResult), 2160, 3480, 2055, 255, Size, true, Align::Right);
    f.text(p.result, 4440, 3480, 975, 255, Size, false, Align::Right);
    f.text(u.currency, 5520, 3480, 2415, 255, Size, true);
    f.wrappedText(t.Strings(PtDiffPeriod), 120, 3600, 1215, 735, Size, true);
    f.text(p.period, 1080, 3600, 615, 255, Size, false, Align::Right);
    f.text(u.year, 1800, 3600, 735, 255, Size, true);
    f.text(t.Strings(PtSigns), 4320, 4080, 3975, 255, Size);
}

void PrintEkonomiPage(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                      const EkonomiPrintPage& page)
{
    // The job must be open before the header and the panels draw. This call and the header are not
    // guarded, so an exception from them reaches the caller.
    engine.InitPrint();
    PrintBlanketHeader(engine, header, texts.Strings(PtTitle), std::int16_t{1}, QString());
    const double left = EkonomiPanelLeft;
    if (!page.compare) {
        Guarded(engine, texts, [&] { PrintEkonomiObjectPanel(engine, texts, page.current, page.colour, left, EkonomiTopAlone); });
    } else {
        // Each panel has a guard of its own, so that a failure in one does not cost the others.
        // The lambdas capture by reference, which holds because Guarded runs them before it
        // returns.
        Guarded(engine, texts,
                [&] { PrintEkonomiObjectPanel(engine, texts, page.current, page.colour, left, EkonomiTopCurrent); });
        // Drawn second but placed above the current object: the fixed tops decide the place, not
        // the order of calls. The tops lie 7 cm apart, about 3969 twips, and the bands of an
        // object panel end at 3780, so there is little room for further rows.
        Guarded(engine, texts,
                [&] { PrintEkonomiObjectPanel(engine, texts, page.reference, page.colour, left, EkonomiTopReference); });
        Guarded(engine, texts,
                [&] { PrintEkonomiResultPanel(engine, texts, page.result, page.colour, left, EkonomiTopResult); });
    }
    // Reached also when a panel has failed, so the document is closed with the panels that could
    // be drawn.
    engine.printer().EndDoc();
}

}  // namespace kr7
