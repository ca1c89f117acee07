/*
 * Draws up to four air-flow curves, day and night for workdays and holidays, against outdoor
 * temperature in a window of its own. Opening the window fetches a fresh profile from the source
 * into `data_`, and the drawing routine works from that stored copy, so a repaint or a language
 * change does not ask the source again. Each drawing clears the diagram, derives both axes from
 * the data, sets the scale, then lays down grid, labels, curves and legend in that order, later
 * strokes covering earlier ones.
 */
#include "input/air_treatment/hvac_show_air_flow.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "input/air_treatment/air_diagram.h"

#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

enum : int {
    TitleText = 6740,
    DayWorkText = 6741,
    NightWorkText = 6742,
    DayHolidayText = 6743,
    NightHolidayText = 6744,
    DayText = 6745,
    NightText = 6746,
    FlowAxisText = 6747,
    TemperatureAxisText = 6748,
};

// Colour numbers (blue × 65536 + green × 256 + red).
constexpr std::uint32_t Red = 0x0000FF, Blue = 0xFF0000, Green = 0x00FF00, Yellow = 0x00FFFF;
constexpr std::uint32_t LightGrey = 0xE0E0E0, Grey = 0xC0C0C0;

QString number(double v) { return PlainText(DynamicValue(float(v))); }

}  // namespace

HVAC_ShowAirFlow::HVAC_ShowAirFlow(const Texts& texts, std::function<AirFlowProfileData()> source, QWidget* parent)
    : QWidget(parent, Qt::Window), texts_(texts), source_(std::move(source))
{
    setObjectName(QStringLiteral("HVAC_ShowAirFlow"));
    setProperty("Tag", int(TitleText));
    auto* layout = new QVBoxLayout(this);
    Graf_ = new AirDiagram(this);
    Graf_->setMinimumSize(520, 360);
    Graf_->redraw = [this] { draw(); };
    layout->addWidget(Graf_);
    SetFormLanguageTexts(*this, texts_);
}

void HVAC_ShowAirFlow::Show()
{
    SetFormLanguageTexts(*this, texts_);
    show();
    raise();
    activateWindow();
    Form_Load();
}

void HVAC_ShowAirFlow::Form_Load()
{
    // Without a source the window draws from a default-constructed profile.
    data_ = source_ ? source_() : AirFlowProfileData();
    draw();
}

void HVAC_ShowAirFlow::followLanguage()
{
    // A hidden window needs nothing here, since `Show()` sets the form texts and draws again.
    if (isVisible())
        draw();
}

void HVAC_ShowAirFlow::draw()
{
    AirDiagram& g = *Graf_;
    g.Cls();
    const AirFlowProfileData& d = data_;
    const double ymin = 0;
    axis_ = FlowAxisOf(LargestFlow(d));
    const double ymax = axis_.top;
    const double s = axis_.step;
    classAxis_ = ClassAxisOf(d.lo, d.hi);
    const double xmin = classAxis_.xmin, xmax = classAxis_.xmax;
    // With a top below 0.01 there is no usable span to scale by: the diagram stays cleared, and
    // `drawings` is not counted up.
    if (std::abs(ymax - ymin) < 0.01) {
        g.Scale(0, 1, 1, 0);
        return;
    }
    ++drawings;
    const double span = ymax - ymin;
    g.Scale(xmin - 7, ymax + 0.1 * span, xmax + 4, ymin - 0.1 * span);
    auto print = [&g](double x, double y, const QString& text) {
        g.CurrentX = x;
        g.CurrentY = y;
        g.Print(text);
    };
    // Steps counted in whole numbers, so that a step of 0.01 reaches the top exactly.
    const int minor = int(std::floor(ymax / (s / 10) + 1e-6));
    for (int k = 0; k <= minor; ++k)
        g.Line(xmin, k * s / 10, xmax, k * s / 10, LightGrey);
    const int major = int(std::floor((ymax + s / 2) / s + 1e-6));
    for (int k = 0; k <= major; ++k)
        g.Line(xmin, k * s, xmax, k * s, Grey);
    for (int k = 0; k <= major; ++k)
        print(xmin - 5, k * s + 0.1 * s, number(k * s));
    print(xmin - 5, ymax + 0.4 * s, texts_.Strings(FlowAxisText));
    for (double x = xmin; x <= xmax; x += 2)
        g.Line(x, 0, x, ymax, LightGrey);
    // The x axis runs in half degrees, so 10 units are 5 °C and x = -40 is labelled -20. Counting
    // a character as one unit wide, that label starts at -41.5.
    for (double x = xmin; x <= xmax; x += 10) {
        g.Line(x, 0, x, ymax, Grey);
        const QString t = number(x / 2);
        print(x - t.size() / 2.0, ymin - 0.05 * span, t);
    }
    print(xmax - 18, ymin + 0.1 * span, texts_.Strings(TemperatureAxisText));

    // Each pass joins class t - 1 to class t, so the loop starts one above `lo`, and the classes
    // read stay within -100..100. Day and night have their own x, because `classTemp` is asked for
    // each part.
    for (int t = std::max(d.lo + 1, -99); t <= std::min(d.hi, 100); ++t) {
        const double xd = 2 * d.classTemp(1, t), xn = 2 * d.classTemp(2, t);
        if (d.holidays) {
            g.Line(xd - 1, d.flow(2, 1, t - 1), xd, d.flow(2, 1, t), Green);
            g.Line(xn - 1, d.flow(2, 2, t - 1), xn, d.flow(2, 2, t), Yellow);
        }
        // The workday day curve a little higher, so that it shows where it runs along another.
        g.Line(xd - 1, 1.0025 * d.flow(1, 1, t - 1), xd, 1.0025 * d.flow(1, 1, t), Red);
        g.Line(xn - 1, d.flow(1, 2, t - 1), xn, d.flow(1, 2, t), Blue);
    }

    const double X1 = xmin + (xmax - xmin) / 3, X2 = xmin + 2 * (xmax - xmin) / 3;
    auto legend = [&](double X, double yl, double yt, std::uint32_t colour, int text) {
        g.Line(X - 5, yl, X - 1, yl, colour);
        print(X, yt, texts_.Strings(text));
    };
    // Four curves need two legend rows; without holidays one row with the plain day and night
    // names is enough.
    if (d.holidays) {
        legend(X1, ymax + 0.15 * s, ymax + 0.25 * s, Green, DayHolidayText);
        legend(X2, ymax + 0.15 * s, ymax + 0.25 * s, Yellow, NightHolidayText);
        legend(X1, ymax + 0.4 * s, ymax + 0.5 * s, Red, DayWorkText);
        legend(X2, ymax + 0.4 * s, ymax + 0.5 * s, Blue, NightWorkText);
    } else {
        legend(X1, ymax + 0.3 * s, ymax + 0.4 * s, Red, DayText);
        legend(X2, ymax + 0.3 * s, ymax + 0.4 * s, Blue, NightText);
    }
}

}  // namespace kr7
