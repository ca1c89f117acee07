/*
 * Shows a dialog that graphs solar heat against outdoor temperature for one chosen direction, and
 * prints chosen sheets of the same graphs. Results come as a table read by row and temperature
 * class, where a class is half a degree, so -100 to 100 spans -50 to 50 °C. Form_Load fills the
 * lists, and their indexes then go straight into ritaOn, which asks for the results anew, builds
 * the curve, picks the axis and draws. Screen and paper share that routine; printing only feeds it
 * hidden pictures of a set size. FormLoaded keeps half-filled lists from starting a drawing.
 */
#include "input/solar/solar_graph.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Numbers of the texts looked up in the language texts. FirstFacadeText and FirstSheetText each
// begin a run that is reached by adding an index, so the order within those runs must match the
// direction and check box order.
enum : int {
    TitleText = 5942,
    DirectionText = 5943,
    KindLabelText = 684,
    HorizontalText = 3863,
    FirstFacadeText = 4181,  // south, east, west, north
    AllDirectionsText = 5944,
    HeatText = 5945,
    TotalText = 5946,
    DirectText = 3859,
    DiffuseText = 3860,
    DirectLegendText = 3861,
    DiffuseLegendText = 3862,
    UnitLabelText = 5947,
    PowerText = 5948,
    PowerPerAreaText = 5949,
    PrintText = 7284,
    PrintChosenText = 5769,
    CancelText = 287,
    DayLegendText = 5950,
    NightLegendText = 5951,
    OutdoorAxisText = 1176,
    WattAxisText = 5952,
    WattPerAreaAxisText = 5953,
    FirstSheetText = 5954,  // 5954 all directions, 5955 horizontal, 5956..5959 south .. north
    NothingChosenText = 5920,
    SheetTitleText = 1049,
    FacadeText = 4886,
};

// Colours (colour numbers: blue × 65536 + green × 256 + red).
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t LightGrey = 0xE0E0E0;
constexpr std::uint32_t Silver = 0xC0C0C0;
constexpr std::uint32_t Red = 0x0000FF;
constexpr std::uint32_t Blue = 0xFF0000;
constexpr std::uint32_t Yellow = 0x00FFFF;
constexpr std::uint32_t Black = 0;
constexpr double TwipsPerPixel = 15.0;
// Above +5 °C the curve never falls from one class to the next.
constexpr int NoFallAbove = 10;

// Direction 0 is the horizontal surface, 1 to 4 the facades and 5 all of them together. Direction
// 3 gives 4181 + 3 - 1 = 4183, the west facade.
int DirectionTextOf(int d) { return d == 0 ? int(HorizontalText) : d == 5 ? int(AllDirectionsText) : FirstFacadeText + d - 1; }

}  // namespace

// Walks the series 0.02, 0.05, 0.1, 0.2, 0.5, 1 and so on, and takes the first member that reaches
// ymax. A ymax of 37 gives a top of 50 with major lines every 10 and minor lines every 1. Anything
// below 0.1 is lifted to 0.1f, which as a double lies just above 0.1, so an empty graph gets the
// top 0.2. Beyond 5e30 no member fits and a value-initialised axis is returned.
SolarAxis SolarAxisFor(float ymax)
{
    const float held = ymax < 0.1f ? 0.1f : ymax;
    const double y = held;
    double previous = 0.01;
    for (int e = -2; e <= 30; ++e) {
        for (int m : {1, 2, 5}) {
            if (e == -2 && m == 1)
                continue;  // the walk starts at the second member
            const double member = m * std::pow(10.0, e);
            if (member >= y && previous < y) {
                // The divisor makes the major step a power of ten: a top of 100 is split in ten,
                // 200 in two and 500 in five, each into steps of 100 for 200 and 500 and of 10 for
                // 100.
                const double major = member / (m == 1 ? 10 : m == 2 ? 2 : 5);
                return {member, major, major / 10};
            }
            previous = member;
        }
    }
    return {};
}

// Gives one value per temperature class, stored at index T + 100, so lo and hi must stay within
// -100 to 100. Classes outside lo..hi, or a missing table, leave zeros. Type 1 adds the direct
// rows (6 + d) and the diffuse rows (12 + d), while 2 and 3 take one of them.
std::array<float, 201> SolarCurve(const SolarGraphInputs& in, int d, int t, int sort)
{
    std::array<float, 201> Y{};
    if (!in.Lv_SolFTemp)
        return Y;
    const auto& S = *in.Lv_SolFTemp;
    for (int T = in.lo; T <= in.hi; ++T) {
        float y = 0;
        switch (t) {
        case 1:
            y = S(6 + d, T) + S(12 + d, T);
            break;
        case 2:
            y = S(6 + d, T);
            break;
        case 3:
            y = S(12 + d, T);
            break;
        default:
            // Heat has a day row and a night row; the larger one is kept so that an axis fitted to
            // this curve has room for both lines.
            y = MaxSingle(S(d, T), S(18 + d, T));
            break;
        }
        // Per m² only where there is a floor area to divide by.
        if (t == 0 && sort == 1)
            y = in.Kr_Totalyta != 0 ? y / in.Kr_Totalyta : 0;
        // The previous value has itself been raised already, so this is a running maximum: 300 at
        // class 12 followed by 280 at class 13 gives 300 in both.
        if (T > NoFallAbove && T > -100 && y < Y[std::size_t(T - 1 + 100)])
            y = Y[std::size_t(T - 1 + 100)];
        Y[std::size_t(T + 100)] = y;
    }
    return Y;
}

SolarGraph::SolarGraph(SolarGraphContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("SolarGraph"));
    setProperty("Tag", int(TitleText));
    auto* grid = new QGridLayout(this);
    Graf = Named(new PictureBox(this), QStringLiteral("Graf"));
    // The sizes are in twips, 15 to a pixel: 7695 by 4455 becomes 513 by 297 pixels.
    Graf->setMinimumSize(int(7695 / TwipsPerPixel), int(4455 / TwipsPerPixel));
    grid->addWidget(Graf, 0, 0, 1, 3);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto* lists = new QGridLayout;
    lists->addWidget(Named(new QLabel(this), QStringLiteral("VäderstreckLabel"), DirectionText), 0, 0);
    lists->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), KindLabelText), 0, 1);
    Vstr = Named(new QComboBox(this), QStringLiteral("Vstr"));
    TypSolar = Named(new QComboBox(this), QStringLiteral("TypSolar"));
    lists->addWidget(Vstr, 1, 0);
    lists->addWidget(TypSolar, 1, 1);
    SortLabel = Named(new QLabel(this), QStringLiteral("SortLabel"), UnitLabelText);
    Sort = Named(new QComboBox(this), QStringLiteral("Sort"));
    lists->addWidget(SortLabel, 2, 0, 1, 2);
    lists->addWidget(Sort, 3, 0, 1, 2);
    grid->addLayout(lists, 1, 0, 2, 1);
    auto* print = Named(new QPushButton(this), QStringLiteral("Print"), PrintText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CancelText);
    grid->addWidget(print, 1, 2);
    grid->addWidget(cancel, 2, 2, Qt::AlignBottom);
    connect(print, &QPushButton::clicked, this, [this] { Print_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Clearing and filling a list also changes its current index, so this signal fires in the
    // middle of fillLists. Without the check the graph would be drawn while the other lists are
    // still empty or out of date.
    connect(Vstr, &QComboBox::currentIndexChanged, this, [this] {
        if (FormLoaded)
            rita();
    });
    // The choice between power and power per m² applies to heat alone. Its visibility is set
    // outside the FormLoaded check so that it is right after the lists have been filled too.
    connect(TypSolar, &QComboBox::currentIndexChanged, this, [this] {
        const bool heat = TypSolar->currentIndex() == 0;
        Sort->setVisible(heat);
        SortLabel->setVisible(heat);
        if (FormLoaded)
            rita();
    });
    connect(Sort, &QComboBox::currentIndexChanged, this, [this] {
        if (FormLoaded)
            rita();
    });

    // The print choices cover the graph and the lists while they are open.
    PrintPanel = Named(new QFrame(this), QStringLiteral("PrintPanel"));
    PrintPanel->setFrameShape(QFrame::StyledPanel);
    PrintPanel->setAutoFillBackground(true);
    auto* panel = new QVBoxLayout(PrintPanel);
    for (int k = 0; k < 6; ++k) {
        // Box 0 stands for the sheet of all directions and box k for direction k - 1, the same
        // mapping PrintDo_Click uses.
        PrintVal[k] = Named(new QCheckBox(PrintPanel), QStringLiteral("PrintVal_%1").arg(k), FirstSheetText + k);
        panel->addWidget(PrintVal[k]);
        connect(PrintVal[k], &QCheckBox::toggled, this, [this] { PrintVal_Click(); });
    }
    panel->addStretch(1);
    auto* panelButtons = new QHBoxLayout;
    PrintDo = Named(new QPushButton(PrintPanel), QStringLiteral("PrintDo"), PrintChosenText);
    PrintDo->setEnabled(false);
    auto* printCancel = Named(new QPushButton(PrintPanel), QStringLiteral("PrintCancel"), CancelText);
    panelButtons->addStretch(1);
    panelButtons->addWidget(PrintDo);
    panelButtons->addWidget(printCancel);
    panel->addLayout(panelButtons);
    connect(PrintDo, &QPushButton::clicked, this, [this] { PrintDo_Click(); });
    connect(printCancel, &QPushButton::clicked, PrintPanel, &QWidget::hide);
    PrintPanel->hide();

    // A new size clears the picture: it is drawn again.
    Graf->installEventFilter(this);

    // The sheets' pictures, never shown.
    for (int i = 0; i < 10; ++i) {
        // Ten pictures are enough for the largest sheet, five directions by two kinds. The dialog
        // owns them as their parent.
        printGraphs_[std::size_t(i)] = Named(new PictureBox(this), QStringLiteral("SolarGraphPrint_%1").arg(i));
        printGraphs_[std::size_t(i)]->hide();
    }
}

// Only watches: the event goes on to the base class afterwards. A resize that comes before the
// lists are filled draws nothing.
bool SolarGraph::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Graf && event->type() == QEvent::Resize && FormLoaded)
        rita();
    return QDialog::eventFilter(watched, event);
}

// The item order is a contract with ritaOn, which takes the bare indexes as direction, type and
// unit. The caller must have FormLoaded false, or each step here would start a drawing.
void SolarGraph::fillLists(int direction, int type, int sort)
{
    Vstr->clear();
    for (int d = 0; d <= 5; ++d)
        Vstr->addItem(c_.texts.Strings(DirectionTextOf(d)));
    Vstr->setCurrentIndex(direction);
    TypSolar->clear();
    for (int n : {HeatText, TotalText, DirectText, DiffuseText})
        TypSolar->addItem(c_.texts.Strings(n));
    TypSolar->setCurrentIndex(type);
    Sort->clear();
    Sort->addItem(c_.texts.Strings(PowerText));
    Sort->addItem(c_.texts.Strings(PowerPerAreaText));
    Sort->setCurrentIndex(sort);
}

// The three choices are read as arguments before fillLists clears the lists, so the user's
// selection survives the change of language. An index of -1, nothing selected, becomes 0.
void SolarGraph::followLanguage()
{
    // A window not yet opened fills its lists when it opens.
    if (!FormLoaded)
        return;
    FormLoaded = false;
    fillLists(std::max(0, Vstr->currentIndex()), std::max(0, TypSolar->currentIndex()), std::max(0, Sort->currentIndex()));
    FormLoaded = true;
    rita();
}

void SolarGraph::Form_Load()
{
    SetFormLanguageTexts(*this, c_.texts);
    // A window opened anew: the print choices closed and none ticked.
    PrintPanel->hide();
    for (QCheckBox* box : PrintVal)
        box->setChecked(false);
    // On a second opening the flag is still true from the first, so it has to be lowered again
    // before the lists are refilled. The window then starts with all directions, heat and total
    // power.
    FormLoaded = false;
    fillLists(5, 0, 0);
    FormLoaded = true;
    show();
    raise();
    rita();
}

void SolarGraph::rita()
{
    ritaOn(*Graf, TypSolar->currentIndex(), Vstr->currentIndex(), Sort->currentIndex(), false);
}

// Draws one complete graph into g. An index of -1 from an empty list leaves the picture untouched.
// Paper differs in its font, its white background and a title that also names the direction, since
// no list stands beside it.
void SolarGraph::ritaOn(PictureBox& g, int t, int d, int sort, bool paper)
{
    if (t < 0 || d < 0 || sort < 0)
        return;
    const SolarGraphInputs in = c_.results ? c_.results() : SolarGraphInputs{};
    const bool perArea = t == 0 && sort == 1;
    // Per m² of no floor area there is nothing to show.
    const bool noArea = perArea && in.Kr_Totalyta == 0;
    const bool any = in.Lv_SolFTemp && in.lo <= in.hi && !noArea;
    const std::array<float, 201> Y = any ? SolarCurve(in, d, t, sort) : std::array<float, 201>{};
    // Follows the table pointer unchecked, so it may be called only where any is true.
    auto S = [&in](int i, int T) { return (*in.Lv_SolFTemp)(i, T); };
    float ymax = 0;
    if (any)
        for (int T = in.lo; T <= in.hi; ++T)
            ymax = std::max(ymax, Y[std::size_t(T + 100)]);
    const SolarAxis axis = SolarAxisFor(ymax);
    const double M = axis.M;
    const int lo = any ? in.lo : -20, hi = any ? in.hi : 60;
    int xmin = -100, xmax = 100;
    // Widens the range outward to whole tens, that is to steps of 5 °C: classes -13 to 47 give an
    // axis from -20 to 50. Without results the axis runs from -20 to 60, which is -10 to 30 °C.
    for (int x = -100; x <= 100; x += 10) {
        if (x <= lo && lo < x + 10)
            xmin = x;
        if (x - 10 < hi && hi <= x)
            xmax = x;
    }

    g.Cls();
    if (paper) {
        const double twips = g.width() * TwipsPerPixel;
        g.setFontName(QStringLiteral("Arial"));
        // The font follows the picture's width. The small print graph of 300 pixels is 4500 twips
        // and gets size 8; the large one rounds to 667 pixels, 10005 twips, and gets 13.
        g.setFontSize(twips < 3000 ? 6 : twips < 6000 ? 8 : twips < 10000 ? 10 : 13);
    }
    // From here on x is in temperature classes and y in the curve's own unit. The margins hold the
    // value labels on the left, the legend and title above M and the temperatures below zero.
    g.Scale(xmin - 7, 1.1 * M, xmax + 4, -0.1 * M);
    const double left = xmin - 7;
    if (paper)
        g.FilledBox(left, 1.1 * M, xmax + 4, -0.1 * M, White);
    else
        g.FilledBox(xmin, 0, xmax, M, LightGrey);
    // Minor lines come first so that the silver major lines cover them where they meet. The slack
    // in the end conditions keeps the top line when repeated adding lands slightly above M.
    for (double y = 0; y <= M + 1e-12; y += axis.minor)
        g.Line(xmin, y, xmax, y, White);
    for (double y = 0; y <= M + axis.major / 2; y += axis.major)
        g.Line(xmin, y, xmax, y, Silver);
    for (double y = 0; y <= M + axis.major / 2; y += axis.major) {
        // Rounding to the nearest minor step removes the error gathered by repeated adding, which
        // would otherwise show up as stray decimals in the label.
        const QString label = PlainText(DynamicValue(std::round(y / axis.minor) * axis.minor));
        g.CurrentX = xmin - 5.0;
        g.CurrentY = y + 0.1 * axis.major;
        g.Print(label);
    }
    for (int x = xmin; x <= xmax; x += 2)
        g.Line(x, 0, x, M, White);
    for (int x = xmin; x <= xmax; x += 10) {
        g.Line(x, 0, x, M, Silver);
        const QString label = PlainText(DynamicValue(x / 2.0));
        // Moves the label left by half a unit per character, which roughly centres it: "-10"
        // starts 1.5 units before its line.
        g.CurrentX = x - 0.5 * label.size();
        g.CurrentY = (paper ? -0.03 : -0.05) * M;
        g.Print(label);
    }
    if (any) {
        // Each step joins a class to the one before it, so a range of a single class shows only
        // the grid.
        for (int T = in.lo + 1; T <= in.hi; ++T) {
            const float y0 = Y[std::size_t(T - 1 + 100)], y1 = Y[std::size_t(T + 100)];
            if (t != 0) {
                g.Line(T - 1, y0, T, y1, Red);
            } else {
                // Cannot be zero here: a zero floor area with this unit has already made any
                // false.
                const double div = sort == 1 ? in.Kr_Totalyta : 1.0;
                // The heat lines come straight from the table, so the rule against falling values
                // affects only the height of their axis, not their shape.
                g.Line(T - 1, S(d, T - 1) / div, T, S(d, T) / div, Red);
                g.Line(T - 1, S(18 + d, T - 1) / div, T, S(18 + d, T) / div, Blue);
            }
            if (t == 1) {
                // The two parts are stacked: diffuse 100 and direct 250 give silver from 0 to 100
                // and yellow from 100 to 350. Where the curve was held up above +5 °C, the yellow
                // part takes up the difference.
                g.FilledBox(T - 1, 0, T, S(12 + d, T), Silver);
                g.FilledBox(T - 1, S(12 + d, T), T, y1, Yellow);
            }
        }
    } else if (noArea) {
        g.CurrentX = (xmin + xmax) / 2.0;
        g.CurrentY = 0.55 * M;
        g.Print(QStringLiteral("-"));
    }
    const double x1 = xmin + (xmax - xmin) / 3.0, x2 = xmin + 2.0 * (xmax - xmin) / 3.0;
    auto legend = [&](double x, int text) {
        g.CurrentX = x;
        g.CurrentY = 1.06 * M;
        g.Print(c_.texts.Strings(text));
    };
    if (t == 0) {
        g.Line(x1 - 5, 1.04 * M, x1 - 1, 1.04 * M, Red);
        legend(x1, DayLegendText);
        g.Line(x2 - 5, 1.04 * M, x2 - 1, 1.04 * M, Blue);
        legend(x2, NightLegendText);
    } else if (t == 1) {
        g.FilledBox(x1 - 5, 1.02 * M, x1 - 1, 1.06 * M, Yellow);
        legend(x1, DirectLegendText);
        g.FilledBox(x2 - 5, 1.02 * M, x2 - 1, 1.06 * M, Silver);
        legend(x2, DiffuseLegendText);
    } else {
        legend(x2, t == 2 ? DirectLegendText : DiffuseLegendText);
    }
    const QString outdoor = c_.texts.Strings(OutdoorAxisText);
    // The title stays inside the picture whatever the font.
    g.CurrentX = std::min(xmax - 18.0, xmax + 3.5 - g.TextWidth(outdoor));
    g.CurrentY = 0.1 * M;
    g.Print(outdoor, Black);
    g.CurrentX = xmin + 1;
    g.CurrentY = 1.06 * M;
    // Only heat in total power is labelled in watts. The other types carry the per-area title
    // whatever the hidden unit list holds.
    QString title = c_.texts.Strings(t == 0 && sort == 0 ? WattAxisText : WattPerAreaAxisText);
    if (paper)
        title += QStringLiteral("  ") + c_.texts.Strings(DirectionTextOf(d)) + QLatin1Char(' ') +
                 c_.texts.Strings(FacadeText).toLower();
    g.Print(title, Black);
    g.update();
}

// The panel lies outside the layout, so it is given the dialog's current size each time it opens
// and raised above the other controls.
void SolarGraph::Print_Click()
{
    PrintVal_Click();
    PrintPanel->setGeometry(rect());
    PrintPanel->raise();
    PrintPanel->show();
}

void SolarGraph::PrintVal_Click()
{
    const auto ticked = std::count_if(PrintVal.begin(), PrintVal.end(), [](QCheckBox* b) { return b->isChecked(); });
    PrintDo->setEnabled(ticked > 0);
}

// Uses the print engine and the header callback unchecked; PrintDo_Click makes sure of both before
// any sheet is started.
void SolarGraph::PrintSolarHeader()
{
    PrintBlanketHeader(*c_.printEngine, c_.header(), c_.texts.Strings(SheetTitleText), std::int16_t(1), QString());
}

// Counts down the caller's number of sheets. With three ticked, the first two end in a new page
// and the third ends the document, so no empty page follows the last.
void SolarGraph::EndPrintPage(int& sheetsLeft)
{
    --sheetsLeft;
    if (sheetsLeft > 0)
        c_.printEngine->printer().NewPage();
    else
        c_.printEngine->printer().EndDoc();
}

// Before a sheet's graphs are drawn: the window's pending work runs and a beep says a sheet starts.
static void StartSheet()
{
    QApplication::processEvents();
    QApplication::beep();
}

// Five rows for directions 0 to 4, with direct light in the left column and diffuse in the right,
// as j + 1 gives types 2 and 3. Row i = 3 in column j = 2 uses picture 5 × 1 + 3 = 8 and is placed
// at x 11, y 18.
void SolarGraph::PrintPage_10()
{
    StartSheet();
    for (int i = 0; i <= 4; ++i)
        for (int j = 1; j <= 2; ++j) {
            PictureBox& box = printGraph(5 * (j - 1) + i);
            box.resize(int(std::lround(4500 / TwipsPerPixel)), int(std::lround(2500 / TwipsPerPixel)));
            ritaOn(box, j + 1, i, 0, true);
            double x = 2.5 + 8.5 * (j - 1), y = 4.5 + 4.5 * i, width = 0, height = 0;
            std::int16_t slot = 1;
            c_.printEngine->PrintPicture(box, x, y, slot, width, height);
        }
}

// One direction on a sheet, direct light above diffuse, at y 4.5 and 14.5. It reuses pictures that
// PrintPage_10 gives another size, so each must be resized before ritaOn, whose font depends on
// the width.
void SolarGraph::PrintPage_2(int direction)
{
    StartSheet();
    for (int n = 1; n <= 2; ++n) {
        PictureBox& box = printGraph(n);
        box.resize(int(std::lround(10000 / TwipsPerPixel)), int(std::lround(5000 / TwipsPerPixel)));
        ritaOn(box, n + 1, direction, 0, true);
        double x = 2.5, y = 4.5 + 10.0 * (n - 1), width = 0, height = 0;
        std::int16_t slot = 1;
        c_.printEngine->PrintPicture(box, x, y, slot, width, height);
    }
}

// n must equal the number of ticked boxes, since EndPrintPage closes the document when it reaches
// zero. Without a print engine or a header nothing is printed and the panel stays open.
void SolarGraph::PrintDo_Click()
{
    int n = int(std::count_if(PrintVal.begin(), PrintVal.end(), [](QCheckBox* b) { return b->isChecked(); }));
    if (n < 1) {
        c_.prompt.message(c_.texts.Strings(NothingChosenText), Buttons::Ok);
        return;
    }
    if (!c_.printEngine || !c_.header)
        return;
    c_.printEngine->InitPrint();
    for (int k = 0; k < 6; ++k) {
        if (!PrintVal[k]->isChecked())
            continue;
        PrintSolarHeader();
        if (k == 0)
            PrintPage_10();
        else
            PrintPage_2(k - 1);
        EndPrintPage(n);
    }
    PrintPanel->hide();
}

}  // namespace kr7
