/*
 * Lets the user choose how specific fan power (SFP) varies with air flow for a V_CAV unit, and try
 * the choice on a test flow. Two free functions turn mode, design values, break point and limit
 * into chart data, one in real units and one in percent of design; two widgets paint that data.
 * Each dialog copies the unit's settings into its own controls in Show, and its change handlers
 * end in TestFlöde_Change, which redraws the curve and then writes the result DrawCurve left in
 * TestSFP. The unit is written to only from the OK and save buttons, after the number fields have
 * passed their check.
 */
#include "input/climate_control/sfp_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "input/air_handling_unit/v_cav.h"
#include "model/hvac/fan_power.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QFont>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Numbers of texts looked up through Texts. The modes and the advice are read by adding an offset
// to the first number, as 4603 + 6 = 4609 for the last mode, so each of those ranges must stay
// unbroken and in list order.
constexpr int SfpTextCaption = 4600;
constexpr int SfpTextModes = 4603;        // 4603..4609: the seven modes
constexpr int SfpTextDimFlow = 4610;
constexpr int SfpTextDimSfp = 4611;
constexpr int SfpTextSfpUnit = 4612;
constexpr int SfpTextLowest = 4613;
constexpr int SfpTextHighest = 4614;
constexpr int SfpTextAtFlow = 4615;
constexpr int SfpTextChartTitle = 4616;
constexpr int SfpTextTestFrame = 4618;
constexpr int SfpTextFlow = 4619;
constexpr int SfpTextPutSfp = 4620;
constexpr int SfpTextPutFlowAndSfp = 4621;
constexpr int SfpTextTestResult = 4622;
constexpr int SfpTextAdvice = 4623;       // 4623..4630: the advice on SFP limits
constexpr int SfpTextPower15 = 4631;
constexpr int SfpTextPower1 = 4632;
constexpr int SfpTextConstant = 4633;
constexpr int SfpTextLinear = 4634;
constexpr int SfpTextAbove25 = 4635;
constexpr int SfpTextMark = 4636;
constexpr int SfpTextOlder = 4638;
constexpr int SfpTextSpeedControl = 3485;
constexpr int SfpTextOk = 286;
constexpr int SfpTextCancel = 287;

// The flow a box gives in l/s m², by the unit its list names; what is no flow counts as none.
float SfpFlowOf(const V_CAV& unit, QLineEdit* box, QComboBox* sort, float dimFlow)
{
    const UnitWindowSetting& s = unit.setting();
    try {
        // The list index doubles as the unit number of the conversion. A list without a choice has
        // index -1, which is raised to 0 and so read as the first unit. The unit's total area and
        // volume go along for the flow units that need them.
        return AirFlowTextFromUnit(box->text(), std::int16_t(std::max(0, sort->currentIndex())), s.Kr_Totalyta,
                                   s.Kr_VOLYM, dimFlow);
    } catch (const std::exception&) {
        return 0.0f;
    }
}

QString SfpFlowText(float flow)
{
    return Format(flow, QStringLiteral("0.00")) + QStringLiteral(" l/s m²");
}

QString SfpTestText(const Texts& texts, float sfp)
{
    return texts.Strings(SfpTextTestResult) + Format(sfp, QStringLiteral("0.00")) + QStringLiteral(" ") +
           texts.Strings(SfpTextSfpUnit);
}

// Writes both label lines on every call, also when there is nothing to say, so that a line from an
// earlier mode is cleared. A text number of 0 stands for no line.
void SetSfpLegend(QLabel* const (&desc)[2], const SfpLegend& c, bool shown, const Texts& texts)
{
    for (int i = 0; i < 2; ++i) {
        QString t;
        if (shown && c.legend[i] != 0) {
            t = texts.Strings(c.legend[i]);
            // Only the standard mode with system kind 2 sets marks: its two lines are
            // alternatives, and the one not in force gets an empty pair of brackets in front.
            if (c.legendMark[i])
                t = (c.legendChecked[i] ? texts.Strings(SfpTextMark) : QStringLiteral("( )")) + QStringLiteral(" ") + t;
            if (c.legendBlank[i])
                t += QLatin1Char(' ');
        }
        desc[i]->setText(t);
    }
}

// The controls both fan-power windows show or hide by the mode: the speed control for the standard mode
// only, the limit for modes 1 to 5 (the highest SFP in modes 4 and 5, where a limit not stored for them
// starts at ten times the design SFP), the break flow for modes 1 to 3.
struct SfpModeControls {
    QCheckBox* speedControl;
    QLabel* limitLabel;
    QLineEdit* limit;
    QLabel* limitUnit;
    QLabel* breakLabel;
    QLineEdit* breakFlow;
    QComboBox* breakSort;
    QLabel* breakInfo;
};

void ShowSfpModeControls(const SfpModeControls& w, int mode, bool speedControlShown, int storedMode, float dimSfp,
                         const Texts& texts)
{
    if (mode != 0) {
        w.speedControl->setVisible(false);
        // The box is cleared with its signals blocked, so its change handler does not redraw in
        // the middle of a mode change; the caller recalculates once afterwards. Clearing it also
        // means that modes other than 0 are calculated, and stored, without speed control.
        const QSignalBlocker block(w.speedControl);
        w.speedControl->setChecked(false);
    } else {
        w.speedControl->setVisible(speedControlShown);
    }
    const bool limit = mode >= 1 && mode <= 5;
    w.limitLabel->setVisible(limit);
    w.limit->setVisible(limit);
    w.limitUnit->setVisible(limit);
    // The test is on the stored mode, not on the one shown before. With mode 1 stored and a design
    // SFP of 1.5, choosing mode 4 fills in 15, and going on to mode 5 fills in 15 again over
    // whatever was typed. With mode 4 or 5 stored the box keeps its text. The box's signals are
    // not blocked here, so its window can pick up the new limit.
    if (mode == 4 || mode == 5) {
        w.limitLabel->setText(texts.Strings(SfpTextHighest));
        // Ten times a design SFP above a tenth of the largest number a box holds is that largest number.
        if (storedMode != 4 && storedMode != 5)
            w.limit->setText(PlainText(DynamicValue(float(std::min(10.0 * dimSfp, input_ranges::SingleMax)))));
    } else {
        w.limitLabel->setText(texts.Strings(SfpTextLowest));
    }
    const bool breakFlow = mode >= 1 && mode <= 3;
    for (QWidget* x : std::initializer_list<QWidget*>{w.breakLabel, w.breakFlow, w.breakSort, w.breakInfo})
        x->setVisible(breakFlow);
}

}  // namespace

// Rounds a largest value up to an axis end with one leading digit and picks the steps for labels
// and fine grid. For 2.3 the end is 3, with labels at every 1 and grid lines at every 0.1. Zero,
// negative, infinite and NaN values give a default axis; the negated comparison is what catches
// NaN.
SfpAxis SfpNiceAxis(double v)
{
    SfpAxis a;
    if (!(v > 0) || !std::isfinite(v))
        return a;
    // The power of ten above v: 2.3 gives 10 and 0.8 gives 1. It remains the axis end when none of
    // the steps below reaches v, as for 9.5, where the end and the label step are both 10.
    const double d = std::pow(10.0, std::floor(std::log(v) / std::log(10.0)) + 1);
    a.end = d;
    a.label = d;
    // The smallest of 2 to 9 tenths of d that covers v is taken; one tenth is not tried, so v = 1
    // gets an axis to 2. The candidate is rounded to float because v often comes from one: 0.3
    // held as a float is slightly above 0.3 as a double, and without the rounding the axis would
    // go on to 0.4.
    for (int i = 2; i <= 9; ++i)
        if (float(i * d / 10) >= v) {
            a.end = i * d / 10;
            a.label = a.end / i;
            break;
        }
    a.grid = a.label / 10;
    return a;
}

// Builds the chart in real units: flow along x, SFP along y. The result has shown unset when no
// mode is chosen (-1) or a design value is zero, and callers test that before using the rest. The
// test point and the sampled curve both come from GetSFP_foraflow, while the straight-line modes
// are drawn from their corner points.
SfpChartData SfpChart(int mode, int systemKind, float dimSfp, bool speedControl, float dimFlow, float testFlow,
                      float breakFlow, float limitSfp, const std::function<void(const QString&)>& unknownMode)
{
    SfpChartData c;
    if (mode < 0 || dimSfp == 0 || dimFlow == 0)
        return c;
    c.shown = true;
    const std::int16_t exponent = speedControl ? 1 : 0;
    auto sfp = [&](float q, const std::function<void(const QString&)>& told) {
        return GetSFP_foraflow(std::int16_t(mode), std::int16_t(systemKind), dimSfp, exponent, dimFlow, q, breakFlow,
                               limitSfp, told);
    };
    c.testFlow = testFlow;
    // Only this call passes the message callback on. The hundred calls for the curve get an empty
    // one, so an unknown mode is reported once for each chart and not once for each point.
    c.testSfp = sfp(testFlow, unknownMode);
    // The x axis has to hold both the design flow and the test flow. A design flow of 2 with a
    // test flow of 3 samples the curve from 0.03 to 3 in a hundred steps.
    const float F = std::fabs(MaxSingle(dimFlow, testFlow));
    c.x = SfpNiceAxis(F);
    // Starting from the design SFP keeps that level inside the y axis even when the sampled points
    // all lie below it.
    double top = dimSfp;
    QPolygonF curve;
    // Sampling starts at one hundredth of the range, so zero flow is never evaluated for the
    // curve.
    for (int k = 1; k <= 100; ++k) {
        const float f = F * float(k) / 100;
        const float y = sfp(f, {});
        top = std::max(top, double(y));
        curve << QPointF(f, y);
    }
    c.y = SfpNiceAxis(top);
    const bool vav = systemKind == 2;
    switch (mode) {
    case 0:
        // Only system kind 2 varies its flow in the standard mode, and there the speed control
        // decides between the power of 1.5 and the power of 1. Other kinds get a level line that
        // ends at the design flow.
        if (vav) {
            c.curve = curve;
            c.legend[0] = SfpTextPower15;
            c.legend[1] = SfpTextPower1;
            c.legendMark[0] = c.legendMark[1] = true;
            c.legendChecked[0] = speedControl;
            c.legendChecked[1] = !speedControl;
        } else {
            c.curve << QPointF(0, dimSfp) << QPointF(dimFlow, dimSfp);
            c.legend[0] = SfpTextConstant;
        }
        break;
    case 1:
        // With a break flow the line lies level at the limit up to the break and then runs
        // straight to the design point. Without one the limit is not drawn and the line starts at
        // the origin.
        if (breakFlow > 0)
            c.curve << QPointF(0, limitSfp) << QPointF(breakFlow, limitSfp) << QPointF(dimFlow, dimSfp);
        else
            c.curve << QPointF(0, 0) << QPointF(dimFlow, dimSfp);
        c.legend[0] = SfpTextLinear;
        break;
    case 2:
    case 3:
        c.curve = curve;
        c.legend[0] = mode == 2 ? SfpTextPower15 : SfpTextPower1;
        break;
    case 4:
    case 5:
        c.curve = curve;
        // The first line goes on in the second: it ends with a blank.
        c.legend[0] = mode == 4 ? SfpTextPower15 : SfpTextPower1;
        c.legendBlank[0] = true;
        c.legend[1] = SfpTextAbove25;
        break;
    default:
        // Mode 6, the constant curve, ends up here together with any mode that has no case of its
        // own.
        c.curve << QPointF(0, dimSfp) << QPointF(dimFlow, dimSfp);
        c.legend[0] = SfpTextConstant;
        break;
    }
    return c;
}

SfpGraph::SfpGraph(const Texts& texts, QWidget* parent) : SfpChartWidget(texts, parent)
{
    setMinimumSize(420, 260);
    // The chart writes its scales in Arial (or the font the system puts in its place).
    QFont arial = font();
    arial.setFamily(QStringLiteral("Arial"));
    setFont(arial);
}

void SfpGraph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The mapping below divides by both axis ends, so neither may be zero. The window hides this
    // widget when SfpChart finds no chart to show.
    const double X = chart_.x.end, Y = chart_.y.end;
    // The chart's area runs from -0.1 to 1.1 of each axis, y growing upwards.
    auto at = [&](double x, double y) {
        // A tenth of each axis is left as margin on both sides. In a widget 600 wide, x = 0 lands
        // at 50 and the axis end at 550. The height is subtracted from because pixel rows count
        // downwards.
        return QPointF((x + 0.1 * X) / (1.2 * X) * width(), height() - (y + 0.1 * Y) / (1.2 * Y) * height());
    };
    p.fillRect(rect(), Qt::white);
    const QFontMetricsF fm(font());
    // The grids of both axes, each by its own steps.
    auto axisGrid = [&](double xStep, double yStep, QColor colour, bool labels) {
        p.setPen(colour);
        // The added tenth of a fine step keeps the last line when i * xStep lands a rounding error
        // above the axis end. The test for a positive step matters as well, since a step of zero
        // would never reach the end of the loop.
        for (int i = 0; xStep > 0 && i * xStep <= X + chart_.x.grid / 10; ++i) {
            const double x = i * xStep;
            // A labelled line goes one hundredth of the axis past zero, which makes the small tick
            // outside the chart.
            p.drawLine(at(x, Y), at(x, labels ? -0.01 * Y : 0));
            if (labels) {
                const QString t = Format(x, QStringLiteral("0.0"));
                p.setPen(palette().color(QPalette::WindowText));
                // drawText takes the baseline, so the text is moved down by its ascent to hang
                // below the axis, and left by half its width to centre on the line.
                p.drawText(at(x, 0) + QPointF(-fm.horizontalAdvance(t) / 2, fm.ascent() + 2), t);
                p.setPen(colour);
            }
        }
        for (int i = 0; yStep > 0 && i * yStep <= Y + chart_.y.grid / 10; ++i) {
            const double y = i * yStep;
            p.drawLine(at(X, y), at(labels ? -0.01 * X : 0, y));
            if (labels) {
                const QString t = Format(y, QStringLiteral("0.0"));
                p.setPen(palette().color(QPalette::WindowText));
                p.drawText(at(0, y) + QPointF(-fm.horizontalAdvance(t) - 4, fm.ascent() / 2 - 1), t);
                p.setPen(colour);
            }
        }
    };
    // The pale fine grid comes first so that the darker labelled lines are drawn over it where the
    // two coincide.
    axisGrid(chart_.x.grid, chart_.y.grid, QColor(0xF8, 0xF8, 0xF8), false);
    axisGrid(chart_.x.label, chart_.y.label, QColor(0xE0, 0xE0, 0xE0), true);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(at(0.05 * X, 1.05 * Y), texts_.Strings(chart_.sfpUnitText));
    p.drawText(at(0.75 * X, 0.05 * Y), texts_.Strings(chart_.flowUnitText));
    QPolygonF line;
    for (const QPointF& q : chart_.curve)
        line << at(q.x(), q.y());
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    p.drawPolyline(line);
    // The red cross marks the test point: a level line at its SFP and an upright one at its flow.
    // A test flow of zero, which Show starts with, draws none.
    if (chart_.testFlow > 0) {
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(at(0, chart_.testSfp), at(X, chart_.testSfp));
        p.drawLine(at(chart_.testFlow, 0), at(chart_.testFlow, Y));
    }
}

// Builds the older chart, with flow and SFP both in percent of their design values. It works out
// the curve by its own formulas and does not call GetSFP_foraflow for it; from SfpChart it takes
// only the legend. With a zero design flow or SFP it returns early with shown unset and the design
// SFP as the test result, which avoids the divisions below.
SfpPercentChartData SfpPercentChart(int mode, int systemKind, float dimSfp, bool speedControl, float dimFlow,
                                    float testFlow, float breakFlow, float limitSfp)
{
    SfpPercentChartData c;
    c.dimSfp = dimSfp;
    c.testSfp = dimSfp;
    if (dimFlow == 0 || dimSfp == 0)
        return c;
    c.shown = true;
    // The legend is the newer chart's for the same mode and case.
    const SfpChartData legend = SfpChart(mode, systemKind, dimSfp, speedControl, dimFlow, 0, breakFlow, limitSfp);
    // The cast assigns just the shared SfpLegend part; the curve and axes of the other chart are
    // dropped.
    static_cast<SfpLegend&>(c) = legend;
    const double b = 100.0 * breakFlow / dimFlow;
    const double m = 100.0 * limitSfp / (dimSfp + 0.000001);
    // The level part takes up at least the first percent of flow, also when the break flow is
    // zero.
    const double s = MaxSingle(b, 1);
    const double n = mode == 0 ? (speedControl ? 1.5 : 1.0) : (mode == 2 || mode == 4) ? 1.5 : 1.0;
    // The logarithm has no value at zero or below, so such a flow counts as zero power. Otherwise
    // this is x raised to e.
    auto power = [](double x, double e) { return x > 0 ? std::exp(e * std::log(x)) : 0.0; };
    const bool varies = (mode == 0 && systemKind == 2) || mode == 4 || mode == 5;
    auto y = [&](double p) -> double {
        if (varies) {
            // Half the design flow gives 50 with exponent 1 and about 35.4 with exponent 1.5.
            const double y0 = 100 * power(p / 100, n);
            if (mode == 0 || p >= 25)
                return y0;
            // Below 25 percent flow, modes 4 and 5 add a term that grows quickly as the flow
            // falls, up to the limit. In mode 5 a flow of 13 percent gives 13 + 4^2 = 29. At 1
            // percent the sum is 1 + 4^4 = 257, which a limit of twice the design SFP cuts to 200.
            return std::min(y0 + std::pow(4.0, (25 - p) / 6), 100.0 * limitSfp / dimSfp);
        }
        switch (mode) {
        case 1:
            return InterpolateLimitedSafe(p, b, 100, m, 100);
        case 2:
        case 3:
            // Level at m up to the break, then rising to 100 at full flow. With the break at 20, m
            // = 40 and mode 3, a flow of 60 gives 40 + 60 * 40 / 80 = 70. Both the distance and
            // the span count as at least 1, so a break at 100 percent does not divide by zero.
            return p < s ? m : m + (100 - m) * power(std::max(p - s, 1.0) / std::max(100 - s, 1.0), n);
        default:
            return 100;
        }
    };
    if (varies) {
        for (int p = 1; p <= 100; ++p)
            c.curve << QPointF(p, y(p));
    } else if (mode == 1) {
        c.curve << QPointF(0, m) << QPointF(b, m) << QPointF(100, 100);
    } else if (mode == 2 || mode == 3) {
        c.curve << QPointF(0, m) << QPointF(s, m);
        for (double p = s; p <= 100; p += 1)
            c.curve << QPointF(p, y(p));
    } else {
        c.curve << QPointF(0, 100) << QPointF(100, 100);
    }
    // The test point uses the same function as the curve. In the standard mode with system kind 2
    // and speed control, a test flow of 1 against a design flow of 2 is 50 percent, which gives
    // 35.4 percent of the design SFP: about 0.71 for a design SFP of 2.
    const double pt = 100.0 * testFlow / dimFlow;
    c.testSfp = dimSfp * y(pt) / 100;
    // The percentages for the red lines are set only for a test flow other than zero; the widget
    // takes a testPercent of 0 to mean that there is nothing to mark. The SFP itself is worked out
    // either way.
    if (testFlow != 0) {
        c.testPercent = pt;
        c.testSfpPercent = 100 * c.testSfp / dimSfp;
    }
    return c;
}

SfpPercentGraph::SfpPercentGraph(const Texts& texts, QWidget* parent) : SfpChartWidget(texts, parent)
{
    setMinimumSize(360, 300);
}

void SfpPercentGraph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // This widget stays visible without a chart and is then just a white area.
    if (!chart_.shown)
        return;
    // Percent from -10 to 110 both ways, y growing upwards.
    auto at = [&](double x, double y) { return QPointF((x + 10) / 120 * width(), height() - (y + 10) / 120 * height()); };
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    for (int v = 0; v <= 100; v += 10) {
        p.drawLine(at(v, 100), at(v, 0));
        p.drawLine(at(100, v), at(0, v));
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(at(25, 105), PlainText(DynamicValue(chart_.dimSfp)) + QStringLiteral(" ") + texts_.Strings(SfpTextSfpUnit));
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawLine(at(0, 0), at(0, 100));
    p.drawLine(at(0, 0), at(100, 0));
    for (int v = 0; v <= 100; v += 10) {
        p.drawLine(at(v, -3), at(v, 0));
        p.drawLine(at(-3, v), at(0, v));
    }
    QPolygonF line;
    // Points are not limited to the chart. In modes 4 and 5 the curve can rise above 110 percent,
    // and that part falls outside the top edge of the widget.
    for (const QPointF& q : chart_.curve)
        line << at(q.x(), q.y());
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    p.drawPolyline(line);
    if (chart_.testPercent != 0) {
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(at(chart_.testPercent, 0), at(chart_.testPercent, 100));
        p.drawLine(at(0, chart_.testSfpPercent), at(100, chart_.testSfpPercent));
    }
}

// Builds the controls, hooks up their handlers and sets the texts last, when all the controls
// exist. No values are loaded here; that is done in Show, each time the window is opened.
V_CAV_SFP_12::V_CAV_SFP_12(V_CAV& unit, int systemKind, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), unit_(unit), systemKind_(systemKind), prompt_(prompt), texts_(texts),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("V_CAV_SFP_12"));
    setProperty("Tag", SfpTextCaption);
    auto* page = new QHBoxLayout(this);
    // The wrapped advice text takes the height it needs.
    page->setSizeConstraint(QLayout::SetMinimumSize);
    auto* left = new QVBoxLayout;
    page->addLayout(left);
    auto unitList = [this](const QString& name) {
        auto* c = Named(new QComboBox(this), name);
        c->setProperty("DataText", true);
        // The entries are added in the order of the unit numbers, so a list's index can be handed
        // straight to the conversion and to the unit's own list.
        for (std::int16_t sort = 0; sort <= 11; ++sort)
            c->addItem(AirFlowSortText(sort, texts_));
        return c;
    };
    auto number = [this](const QString& name) {
        auto* b = Named(new QLineEdit(this), name);
        b->setMaximumWidth(90);
        return b;
    };
    SelectSFPMode_ = Named(new QComboBox(this), QStringLiteral("SelectSFPMode"));
    // The entry index is the mode code that is calculated with and stored, so the order of the
    // entries must not change.
    for (int m = 0; m <= 6; ++m)
        SelectSFPMode_->addItem(texts_.Strings(SfpTextModes + m));
    left->addWidget(SelectSFPMode_);
    FreqContr_ = Named(new QCheckBox(this), QStringLiteral("FreqContr"), SfpTextSpeedControl);
    left->addWidget(FreqContr_);
    auto* g = new QGridLayout;
    left->addLayout(g);
    g->addWidget(Named(new QLabel(this), QStringLiteral("Label1_1"), SfpTextDimFlow), 0, 0);
    DimFlow__ = number(QStringLiteral("DimFlow_"));
    g->addWidget(DimFlow__, 0, 1);
    DimFlowSort_ = unitList(QStringLiteral("DimFlowSort"));
    g->addWidget(DimFlowSort_, 0, 2);
    g->addWidget(Named(new QLabel(this), QStringLiteral("Label1_0"), SfpTextDimSfp), 1, 0);
    DimSFP__ = number(QStringLiteral("DimSFP_"));
    g->addWidget(DimSFP__, 1, 1);
    g->addWidget(Named(new QLabel(this), QStringLiteral("godtalsort_0"), SfpTextSfpUnit), 1, 2);
    Label4_ = Named(new QLabel(this), QStringLiteral("Label4"), SfpTextLowest);
    g->addWidget(Label4_, 2, 0);
    BreakSFP__ = number(QStringLiteral("BreakSFP_"));
    g->addWidget(BreakSFP__, 2, 1);
    godtalsort4_ = Named(new QLabel(this), QStringLiteral("godtalsort_4"), SfpTextSfpUnit);
    g->addWidget(godtalsort4_, 2, 2);
    Label6_ = Named(new QLabel(this), QStringLiteral("Label6"), SfpTextAtFlow);
    g->addWidget(Label6_, 3, 0);
    BreakFlow__ = number(QStringLiteral("BreakFlow_"));
    g->addWidget(BreakFlow__, 3, 1);
    BreakFlowSort_ = unitList(QStringLiteral("BreakFlowSort"));
    g->addWidget(BreakFlowSort_, 3, 2);
    Flowinfo_[0] = Named(new QLabel(this), QStringLiteral("Flowinfo_0"));
    Flowinfo_[0]->setProperty("DataText", true);
    g->addWidget(Flowinfo_[0], 4, 1, 1, 2);

    auto* test = Named(new QGroupBox(this), QStringLiteral("TestFrame"), SfpTextTestFrame);
    auto* tg = new QGridLayout(test);
    tg->addWidget(Named(new QLabel(test), QStringLiteral("TestLabel"), SfpTextFlow), 0, 0);
    TestFlöde_ = Named(new QLineEdit(test), QStringLiteral("TestFlöde"));
    TestFlöde_->setMaximumWidth(90);
    tg->addWidget(TestFlöde_, 0, 1);
    TestFlödeSort_ = unitList(QStringLiteral("TestFlödeSort"));
    TestFlödeSort_->setParent(test);
    tg->addWidget(TestFlödeSort_, 0, 2);
    Flowinfo_[1] = Named(new QLabel(test), QStringLiteral("Flowinfo_1"));
    Flowinfo_[1]->setProperty("DataText", true);
    tg->addWidget(Flowinfo_[1], 1, 1, 1, 2);
    TestResultat_ = Named(new QLabel(test), QStringLiteral("TestResultat"));
    tg->addWidget(TestResultat_, 2, 0, 1, 3);
    auto* put = new QHBoxLayout;
    auto* save0 = Named(new QPushButton(test), QStringLiteral("SaveTest_0"), SfpTextPutSfp);
    auto* save1 = Named(new QPushButton(test), QStringLiteral("SaveTest_1"), SfpTextPutFlowAndSfp);
    put->addWidget(save0);
    put->addWidget(save1);
    tg->addLayout(put, 3, 0, 1, 3);
    left->addWidget(test);
    HelpText_ = Named(new QLabel(this), QStringLiteral("HelpText"));
    HelpText_->setWordWrap(true);
    HelpText_->setMaximumWidth(460);
    left->addWidget(HelpText_);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    page->addLayout(right, 1);
    right->addWidget(Named(new QLabel(this), QStringLiteral("Label3"), SfpTextChartTitle));
    SFPGraph_ = Named(new SfpGraph(texts_, this), QStringLiteral("SFPGraph"));
    right->addWidget(SFPGraph_, 1);
    for (int i = 0; i < 2; ++i) {
        Desc_[i] = Named(new QLabel(this), QStringLiteral("Desc_%1").arg(i));
        right->addWidget(Desc_[i]);
    }
    auto* buttons = new QHBoxLayout;
    auto* old = Named(new QPushButton(this), QStringLiteral("Old"), SfpTextOlder);
    buttons->addWidget(old);
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("OK"), SfpTextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), SfpTextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);

    // Flows and fan powers are not negative; how large they are is the user's to say.
    constexpr double High = input_ranges::SingleMax;
    fields_.addHeld(DimFlow__, SfpTextDimFlow, 0, High);
    fields_.addHeld(DimSFP__, SfpTextDimSfp, 0, High);
    // The limit is the highest SFP in modes 4 and 5, the lowest in the others: its message says which.
    fields_.addHeld(
        BreakSFP__,
        [this](const Texts& t) {
            const int mode = SelectSFPMode_->currentIndex();
            return t.Strings(mode == 4 || mode == 5 ? SfpTextHighest : SfpTextLowest);
        },
        0, High);
    fields_.addHeld(BreakFlow__, SfpTextAtFlow, 0, High);
    fields_.addHeld(TestFlöde_, SfpTextFlow, 0, High);
    // Each handler does nothing while loading_ is set. Show fills the controls one at a time, and
    // a handler run in between would calculate from a mixture of old and new values.
    onChange(SelectSFPMode_, [this] { if (!loading_) SelectSFPMode_Click(); });
    onChange(FreqContr_, [this] {
        if (loading_)
            return;
        DrawCurve();
        TestFlöde_Change();
    });
    for (QLineEdit* b : {DimFlow__, DimSFP__})
        onChange(b, [this] { if (!loading_) dimChanged(); });
    onChange(DimFlowSort_, [this] { if (!loading_) dimChanged(); });
    for (QLineEdit* b : {BreakSFP__, BreakFlow__})
        onChange(b, [this] { if (!loading_) breakChanged(); });
    onChange(BreakFlowSort_, [this] { if (!loading_) breakChanged(); });
    onChange(TestFlöde_, [this] { if (!loading_) TestFlöde_Change(); });
    onChange(TestFlödeSort_, [this] { if (!loading_) TestFlöde_Change(); });
    // The argument selects what is stored as the design point: 0 for the design values shown, 1
    // for the SFP of the test, 2 for both the flow and the SFP of the test.
    onClick(ok, [this] { StoreSFPSettings(0); });
    onClick(save0, [this] { StoreSFPSettings(1); });
    onClick(save1, [this] { StoreSFPSettings(2); });
    onClick(cancel, [this] { reject(); });
    // The older window is created at the first click and owned by this one. Later clicks call Show
    // on the same object, which reads the unit's settings again.
    onClick(old, [this] {
        // The older window stays beside this one; each stores on its own OK.
        if (!older_)
            older_ = std::make_unique<V_CAV_SFP>(unit_, systemKind_, prompt_, texts_);
        older_->Show();
    });
    SetFormLanguageTexts(*this, texts_);
}

// Deleting older_ through its unique_ptr needs the complete V_CAV_SFP type, which is known here.
V_CAV_SFP_12::~V_CAV_SFP_12() = default;

float V_CAV_SFP_12::flowOf(QLineEdit* box, QComboBox* sort) const
{
    return SfpFlowOf(unit_, box, sort, DimFlow);
}

// Loads everything from the unit afresh, then runs the handlers by hand to bring the derived
// values and the chart up to date. The unit must have children with the four names looked up here,
// as the pointers are used directly.
void V_CAV_SFP_12::Show()
{
    auto* maxFlow = unit_.findChild<QLineEdit*>(QStringLiteral("MaxFlowExc"));
    auto* fantal = unit_.findChild<QLineEdit*>(QStringLiteral("fantal"));
    auto* sort = unit_.findChild<QComboBox*>(QStringLiteral("SelSortMaxFlow"));
    auto* freq = unit_.findChild<QCheckBox*>(QStringLiteral("FreqContr"));
    loading_ = true;
    DimSFP = float(NumValueOrZero(fantal->text()));
    DimFlow__->setText(maxFlow->text());
    DimSFP__->setText(fantal->text());
    // The unit list must be set before the flow is worked out on the next line, because flowOf
    // reads the number together with the list's current entry.
    DimFlowSort_->setCurrentIndex(sort->currentIndex());
    DimFlow = flowOf(DimFlow__, DimFlowSort_) + 1e-20f;
    FreqContr_->setChecked(freq->isChecked());
    // The mode is the one the curve settings hold: no file keeps a mode of its own.
    const int mode = int(std::nearbyint(unit_.Kr_SFP_CurveCav(0)));
    SelectSFPMode_->setCurrentIndex(mode >= 0 && mode <= 6 ? mode : 0);
    BreakSFP__->setText(PlainText(DynamicValue(unit_.Kr_SFP_CurveCav(1))));
    BreakFlow__->setText(PlainText(DynamicValue(unit_.Kr_SFP_CurveCav(2))));
    // The stored break flow is a converted one, in l/s m², so it is shown with entry 0 whatever
    // unit it was once typed in.
    BreakFlowSort_->setCurrentIndex(0);
    TestFlödeSort_->setCurrentIndex(0);
    TestFlöde_->setText(QStringLiteral("0"));
    QStringList advice;
    for (int i = 0; i < 8; ++i)
        advice << texts_.Strings(SfpTextAdvice + i);
    HelpText_->setText(advice.join(u'\n'));
    // The advice wraps at the width it is given and keeps the height of all its lines.
    HelpText_->setFixedWidth(HelpText_->maximumWidth());
    HelpText_->setMinimumHeight(HelpText_->heightForWidth(HelpText_->width()));
    // Cleared before the calls below, so that the limit box's handler is active again if the mode
    // change puts a new text in it.
    loading_ = false;
    SelectSFPMode_Click();
    breakChanged();
    dimChanged();
    show();
    raise();
    activateWindow();
}

void V_CAV_SFP_12::SelectSFPMode_Click()
{
    // The speed control is offered only for system kind 2. The stored mode is read from the unit
    // on each call, so it stays the same while the user looks through the modes and changes only
    // when something is stored.
    ShowSfpModeControls({FreqContr_, Label4_, BreakSFP__, godtalsort4_, Label6_, BreakFlow__, BreakFlowSort_, Flowinfo_[0]},
                        SelectSFPMode_->currentIndex(), systemKind_ == 2, int(std::nearbyint(unit_.Kr_SFP_CurveCav(0))),
                        DimSFP, texts_);
    TestFlöde_Change();
}

// Reads both design values again. A flow or SFP of zero makes SfpChart return nothing to show, and
// DrawCurve then hides the graph.
void V_CAV_SFP_12::dimChanged()
{
    DimSFP = float(NumValueOrZero(DimSFP__->text()));
    DimFlow = flowOf(DimFlow__, DimFlowSort_);
    TestFlöde_Change();
}

// Takes over the limit and the break flow, and shows the flow in l/s m² beside the box whatever
// unit was chosen for it.
void V_CAV_SFP_12::breakChanged()
{
    LimitSFP = float(NumValueOrZero(BreakSFP__->text()));
    BreakFlow = flowOf(BreakFlow__, BreakFlowSort_);
    Flowinfo_[0]->setText(SfpFlowText(BreakFlow));
    TestFlöde_Change();
}

// The common end of the change handlers. DrawCurve has to come before the result text, since it is
// what puts the new value in TestSFP.
void V_CAV_SFP_12::TestFlöde_Change()
{
    TestFlow = flowOf(TestFlöde_, TestFlödeSort_);
    Flowinfo_[1]->setText(SfpFlowText(TestFlow));
    DrawCurve();
    TestResultat_->setText(SfpTestText(texts_, TestSFP));
}

void V_CAV_SFP_12::DrawCurve()
{
    const int mode = SelectSFPMode_->currentIndex();
    SfpChartData c = SfpChart(mode, systemKind_, DimSFP, FreqContr_->isChecked(), DimFlow, TestFlow, BreakFlow,
                              LimitSFP, [this](const QString& m) { prompt_.message(m, Buttons::Ok); });
    SFPGraph_->setVisible(c.shown);
    if (!c.shown)
        return;
    // The result and the legend are taken from c first, because the last line moves it into the
    // widget.
    TestSFP = float(c.testSfp);
    SetSfpLegend(Desc_, c, true, texts_);
    SFPGraph_->setChart(std::move(c));
}

// Writes the window back to the unit and closes it. If the design flow is 2 and a test at flow 1
// reads an SFP of 0.9, then what = 1 stores flow 2 with SFP 0.9, and what = 2 stores flow 1 with
// SFP 0.9. The curve settings and the speed control are stored in all three cases.
void V_CAV_SFP_12::StoreSFPSettings(int what)
{
    auto* maxFlow = unit_.findChild<QLineEdit*>(QStringLiteral("MaxFlowExc"));
    auto* fantal = unit_.findChild<QLineEdit*>(QStringLiteral("fantal"));
    auto* sort = unit_.findChild<QComboBox*>(QStringLiteral("SelSortMaxFlow"));
    auto* freq = unit_.findChild<QCheckBox*>(QStringLiteral("FreqContr"));
    // Every number must be one before anything is written.
    if (!fields_.checkAll())
        return;
    const int mode = SelectSFPMode_->currentIndex();
    unit_.Kr_SFP_CurveCav(0) = float(mode);
    unit_.Kr_SFP_CurveCav(1) = float(NumValueOrZero(BreakSFP__->text()));
    // The break flow is stored converted, not as typed, because the curve settings hold no unit
    // for it. The limit above is stored as typed.
    unit_.Kr_SFP_CurveCav(2) = BreakFlow;
    freq->setChecked(FreqContr_->isChecked());
    // The unit first, then the flow: a change of the unit converts what the box holds.
    if (what == 2) {
        sort->setCurrentIndex(TestFlödeSort_->currentIndex());
        maxFlow->setText(TestFlöde_->text());
    } else {
        sort->setCurrentIndex(DimFlowSort_->currentIndex());
        maxFlow->setText(DimFlow__->text());
    }
    if (what == 0)
        fantal->setText(PlainText(DynamicValue(DimSFP)));
    // Works out TestSFP once more before it is handed to the unit. DimFlow and DimSFP still hold
    // this window's design values here, so the result belongs to the curve on the screen and not
    // to the design point being stored.
    DrawCurve();
    if (what != 0)
        unit_.SetSFP(TestSFP);
    accept();
}

// Builds the older window in the same way, with the percent chart. It has no boxes for the design
// flow and SFP: both are read from the unit in Show and stay fixed while the window is used.
V_CAV_SFP::V_CAV_SFP(V_CAV& unit, int systemKind, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), unit_(unit), systemKind_(systemKind), prompt_(prompt), texts_(texts),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("V_CAV_SFP"));
    setProperty("Tag", SfpTextCaption);
    auto* page = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    page->addLayout(left);
    auto unitList = [this](const QString& name, QWidget* parent) {
        auto* c = Named(new QComboBox(parent), name);
        c->setProperty("DataText", true);
        for (std::int16_t sort = 0; sort <= 11; ++sort)
            c->addItem(AirFlowSortText(sort, texts_));
        return c;
    };
    auto number = [](const QString& name, QWidget* parent) {
        auto* b = Named(new QLineEdit(parent), name);
        b->setMaximumWidth(90);
        return b;
    };
    SelectSFPMode_ = Named(new QComboBox(this), QStringLiteral("SelectSFPMode"));
    // Only modes 0 to 5 are listed, again with the index as the mode code. Mode 6 is handled by
    // modeCode.
    for (int m = 0; m <= 5; ++m)
        SelectSFPMode_->addItem(texts_.Strings(SfpTextModes + m));
    left->addWidget(SelectSFPMode_);
    FreqContr_ = Named(new QCheckBox(this), QStringLiteral("FreqContr"), SfpTextSpeedControl);
    left->addWidget(FreqContr_);
    auto* g = new QGridLayout;
    left->addLayout(g);
    Label4_ = Named(new QLabel(this), QStringLiteral("Label4"), SfpTextLowest);
    g->addWidget(Label4_, 0, 0);
    SFPV0_ = number(QStringLiteral("SFPV0"), this);
    g->addWidget(SFPV0_, 0, 1);
    godtalsort4_ = Named(new QLabel(this), QStringLiteral("godtalsort_4"), SfpTextSfpUnit);
    g->addWidget(godtalsort4_, 0, 2);
    Label6_ = Named(new QLabel(this), QStringLiteral("Label6"), SfpTextAtFlow);
    g->addWidget(Label6_, 1, 0);
    SFPV1_ = number(QStringLiteral("SFPV1"), this);
    g->addWidget(SFPV1_, 1, 1);
    LowFlowSort_ = unitList(QStringLiteral("LowFlowSort"), this);
    g->addWidget(LowFlowSort_, 1, 2);
    Flowinfo_[0] = Named(new QLabel(this), QStringLiteral("Flowinfo_0"));
    Flowinfo_[0]->setProperty("DataText", true);
    g->addWidget(Flowinfo_[0], 2, 1, 1, 2);

    auto* test = Named(new QGroupBox(this), QStringLiteral("TestFrame"), SfpTextTestFrame);
    auto* tg = new QGridLayout(test);
    tg->addWidget(Named(new QLabel(test), QStringLiteral("TestLabel"), SfpTextFlow), 0, 0);
    TestFlöde_ = number(QStringLiteral("TestFlöde"), test);
    tg->addWidget(TestFlöde_, 0, 1);
    TestSort_ = unitList(QStringLiteral("TestSort"), test);
    tg->addWidget(TestSort_, 0, 2);
    Flowinfo_[1] = Named(new QLabel(test), QStringLiteral("Flowinfo_1"));
    Flowinfo_[1]->setProperty("DataText", true);
    tg->addWidget(Flowinfo_[1], 1, 1, 1, 2);
    TestResultat_ = Named(new QLabel(test), QStringLiteral("TestResultat"));
    tg->addWidget(TestResultat_, 2, 0, 1, 3);
    auto* put = new QHBoxLayout;
    auto* save0 = Named(new QPushButton(test), QStringLiteral("SaveTest_0"), SfpTextPutSfp);
    auto* save1 = Named(new QPushButton(test), QStringLiteral("SaveTest_1"), SfpTextPutFlowAndSfp);
    put->addWidget(save0);
    put->addWidget(save1);
    tg->addLayout(put, 3, 0, 1, 3);
    left->addWidget(test);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    page->addLayout(right, 1);
    right->addWidget(Named(new QLabel(this), QStringLiteral("Label3"), SfpTextChartTitle));
    SFPGraph_ = Named(new SfpPercentGraph(texts_, this), QStringLiteral("SFPGraph"));
    right->addWidget(SFPGraph_, 1);
    for (int i = 0; i < 2; ++i) {
        Desc_[i] = Named(new QLabel(this), QStringLiteral("Desc_%1").arg(i));
        right->addWidget(Desc_[i]);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("OK"), SfpTextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), SfpTextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);

    constexpr double High = input_ranges::SingleMax;
    fields_.addHeld(
        SFPV0_,
        [this](const Texts& t) {
            const int mode = modeCode();
            return t.Strings(mode == 4 || mode == 5 ? SfpTextHighest : SfpTextLowest);
        },
        0, High);
    fields_.addHeld(SFPV1_, SfpTextAtFlow, 0, High);
    fields_.addHeld(TestFlöde_, SfpTextFlow, 0, High);
    onChange(SelectSFPMode_, [this] { if (!loading_) SelectSFPMode_Click(); });
    onChange(FreqContr_, [this] {
        // The test result follows the curve it is read from.
        if (!loading_)
            TestFlöde_Change();
    });
    onChange(SFPV0_, [this] {
        if (loading_)
            return;
        LimitSFP = float(NumValueOrZero(SFPV0_->text()));
        TestFlöde_Change();
    });
    onChange(SFPV1_, [this] { if (!loading_) SFPV1_Change(); });
    onChange(LowFlowSort_, [this] { if (!loading_) SFPV1_Change(); });
    onChange(TestFlöde_, [this] { if (!loading_) TestFlöde_Change(); });
    onChange(TestSort_, [this] { if (!loading_) TestFlöde_Change(); });
    // The check is made here because Ok_Click does none itself; SaveTest_Click makes its own
    // before it calls Ok_Click.
    onClick(ok, [this] {
        if (fields_.checkAll())
            Ok_Click();
    });
    onClick(save0, [this] { SaveTest_Click(0); });
    onClick(save1, [this] { SaveTest_Click(1); });
    onClick(cancel, [this] { reject(); });
    SetFormLanguageTexts(*this, texts_);
}

float V_CAV_SFP::flowOf(QLineEdit* box, QComboBox* sort) const
{
    return SfpFlowOf(unit_, box, sort, DimFlow);
}

int V_CAV_SFP::modeCode() const
{
    // "Konstant" has no entry here: a stored constant curve stays as it is until a mode is chosen.
    const int i = SelectSFPMode_->currentIndex();
    // With mode 6 stored the list has index -1 and this returns 6, so the curve is drawn level at
    // 100 percent and OK writes 6 back. Callers should ask here and not read the list's index
    // themselves.
    return i >= 0 ? i : storedMode_;
}

void V_CAV_SFP::Show()
{
    auto* maxFlow = unit_.findChild<QLineEdit*>(QStringLiteral("MaxFlowExc"));
    auto* fantal = unit_.findChild<QLineEdit*>(QStringLiteral("fantal"));
    auto* sort = unit_.findChild<QComboBox*>(QStringLiteral("SelSortMaxFlow"));
    auto* freq = unit_.findChild<QCheckBox*>(QStringLiteral("FreqContr"));
    loading_ = true;
    // The tiny addition vanishes in any ordinary flow but keeps a zero flow from being exactly
    // zero. SfpPercentChart therefore still draws the curve when the unit has no flow yet, as long
    // as there is an SFP.
    DimFlow = flowOf(maxFlow, sort) + 1e-20f;
    DimSFP = float(NumValueOrZero(fantal->text()));
    FreqContr_->setChecked(freq->isChecked());
    storedMode_ = int(std::nearbyint(unit_.Kr_SFP_CurveCav(0)));
    // storedMode_ is set first, since modeCode falls back on it once the list is left without a
    // choice.
    SelectSFPMode_->setCurrentIndex(storedMode_ >= 0 && storedMode_ <= 5 ? storedMode_ : -1);
    SFPV0_->setText(PlainText(DynamicValue(unit_.Kr_SFP_CurveCav(1))));
    SFPV1_->setText(PlainText(DynamicValue(unit_.Kr_SFP_CurveCav(2))));
    LowFlowSort_->setCurrentIndex(0);
    TestSort_->setCurrentIndex(0);
    TestFlöde_->setText(QStringLiteral("0"));
    // The limit box's handler was silent while the text was set, so its value is read here by hand
    // before the first drawing.
    LimitSFP = float(NumValueOrZero(SFPV0_->text()));
    loading_ = false;
    SelectSFPMode_Click();
    // At load the speed control shows for a variable air volume only; a later change back to the
    // standard mode shows it whatever the system.
    FreqContr_->setVisible(modeCode() == 0 && systemKind_ == 2);
    SFPV1_Change();
    DrawCurve();
    show();
    raise();
    activateWindow();
}

void V_CAV_SFP::SelectSFPMode_Click()
{
    // Unlike the newer window, this passes true for the speed control, which leaves it to Show to
    // hide the box again for other system kinds.
    ShowSfpModeControls({FreqContr_, Label4_, SFPV0_, godtalsort4_, Label6_, SFPV1_, LowFlowSort_, Flowinfo_[0]},
                        modeCode(), true, int(std::nearbyint(unit_.Kr_SFP_CurveCav(0))), DimSFP, texts_);
    TestFlöde_Change();
}

void V_CAV_SFP::SFPV1_Change()
{
    BreakFlow = flowOf(SFPV1_, LowFlowSort_);
    Flowinfo_[0]->setText(SfpFlowText(BreakFlow));
    TestFlöde_Change();
}

void V_CAV_SFP::TestFlöde_Change()
{
    TestFlow = flowOf(TestFlöde_, TestSort_);
    Flowinfo_[1]->setText(SfpFlowText(TestFlow));
    DrawCurve();
    TestResultat_->setText(SfpTestText(texts_, TestSFP));
}

void V_CAV_SFP::DrawCurve()
{
    SfpPercentChartData c = SfpPercentChart(modeCode(), systemKind_, DimSFP, FreqContr_->isChecked(), DimFlow,
                                            TestFlow, BreakFlow, LimitSFP);
    // Without a design flow or SFP this is simply the design SFP, and the call below clears both
    // legend lines. The graph is not hidden; it paints itself blank.
    TestSFP = float(c.testSfp);
    SetSfpLegend(Desc_, c, c.shown, texts_);
    SFPGraph_->setChart(std::move(c));
}

// Stores the curve settings and the speed control, then closes the window. It leaves the unit's
// flow and SFP alone, since those are not edited here; only SaveTest_Click changes them.
void V_CAV_SFP::Ok_Click()
{
    unit_.Kr_SFP_CurveCav(0) = float(modeCode());
    unit_.Kr_SFP_CurveCav(1) = float(NumValueOrZero(SFPV0_->text()));
    unit_.Kr_SFP_CurveCav(2) = BreakFlow;
    unit_.findChild<QCheckBox*>(QStringLiteral("FreqContr"))->setChecked(FreqContr_->isChecked());
    accept();
}

void V_CAV_SFP::SaveTest_Click(int index)
{
    // Every number must be one before anything is written.
    if (!fields_.checkAll())
        return;
    // The flow is handed over as typed together with its unit index, not as the converted
    // TestFlow. Index 0 leaves the unit's flow as it is and stores only the SFP.
    if (index == 1)
        unit_.SetFlowData(float(NumValueOrZero(TestFlöde_->text())), TestSort_->currentIndex());
    DrawCurve();
    // TestSFP comes from the drawing just before and is measured against the DimFlow read when the
    // window opened, also when the test flow has just become the unit's flow. Ok_Click comes last
    // because it closes the window.
    unit_.SetSFP(TestSFP);
    Ok_Click();
}

}  // namespace kr7
