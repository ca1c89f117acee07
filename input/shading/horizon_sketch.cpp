#include "input/shading/horizon_sketch.h"

#include "input/shading/horizon_texts.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace t = horizon_text;

// The angles may be in any unit as long as all three share it, since only their ratio counts. The
// grey value is 255 less 255 times the density: 0.25 throughout gives 191, or 0xBFBFBF.
std::uint32_t ColF(double vinkel, double Vink1, double Vink2, double opak1, double opak2)
{
    // Also keeps the share below from dividing by zero; a section whose two angles agree is thus
    // one black line whatever its densities.
    if (Vink1 == Vink2)
        return 0;
    const double share = (vinkel - Vink1) / (Vink2 - Vink1);
    double d = opak1;
    if (opak1 != opak2) {
        const double lo = std::min(opak1, opak2), hi = std::max(opak1, opak2);
        d = lo + (hi - lo) * share;
    }
    // Densities outside 0 to 1 are clamped, so 1.5 draws as black and -0.5 as white, and the grey
    // value stays within one byte.
    const double v = std::max(0.0, std::min(255.0, 255 * d));
    const int g = CInt(255 - v);
    // The same value fills all three colour bytes, so their order does not matter.
    return std::uint32_t(g) | (std::uint32_t(g) << 8) | (std::uint32_t(g) << 16);
}

// Negative when the object's top lies below the eye: H 10, E 40, D 40 gives about -36.9. The
// conversion divides by 3.14, so a slope of 1 gives 45.02, which the help panel shows as 45.0.
float ElevationAngle(double H, double E, double D)
{
    if (D == 0)
        return 90.0f;
    return CSng(std::atan((H - E) / D) / 2 / 3.14 * 360);
}

PartSketch::PartSketch(Kind kind, int index, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setObjectName(QStringLiteral("Im_%1").arg(index));
    setMinimumSize(70, 70);
}

void PartSketch::setAngles(double first, double last, double opak1, double opak2)
{
    first_ = first;
    last_ = last;
    opak1_ = opak1;
    opak2_ = opak2;
    update();
}

// Counts one line at the first angle and one for each further full 0.01 radian. From -10 to 10
// degrees the span is 0.349 radian, which gives 34 steps and 35 lines; two equal angles give one
// line, and 350 to 10 gives none.
int PartSketch::lineCount() const
{
    const double a = first_ * 3.1416 / 180, b = last_ * 3.1416 / 180;
    // The small addend keeps a span of whole steps from losing its last line to rounding.
    return a > b ? 0 : int(std::floor((b - a) / 0.01 + 1e-9)) + 1;
}

void PartSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Coordinates 0..100 both ways, y down.
    const double sx = width() / 100.0, sy = height() / 100.0;
    auto line = [&](double x1, double y1, double x2, double y2) {
        p.drawLine(QPointF(x1 * sx, y1 * sy), QPointF(x2 * sx, y2 * sy));
    };
    // Must convert exactly as lineCount() does, or the number of lines no longer fits the span.
    const double a0 = first_ * 3.1416 / 180, a1 = last_ * 3.1416 / 180;
    const int n = lineCount();
    for (int i = 0; i < n; ++i) {
        const double a = a0 + 0.01 * i;
        if (kind_ == Kind::Plan) {
            p.setPen(QPen(Qt::black, 2));
            // Angle 0 points up and positive angles turn to the right: 90 degrees ends at (90,
            // 50).
            line(50, 50, 50 + 40 * std::sin(a), 50 - 40 * std::cos(a));
        } else {
            p.setPen(QPen(colorFromNumber(ColF(a, a0, a1, opak1_, opak2_)), 2));
            // The fan starts where the axes cross: 0 degrees runs level to (100, 80), 90 degrees
            // straight up to (20, 0).
            line(20, 80, 20 + 80 * std::cos(a), 80 - 80 * std::sin(a));
        }
    }
    // The axes are drawn last so that the fan does not cover them.
    p.setPen(QPen(palette().color(QPalette::WindowText), 2));
    if (kind_ == Kind::Plan) {
        line(5, 50, 95, 50);
        line(50, 5, 50, 95);
    } else {
        line(5, 80, 95, 80);
        line(20, 5, 20, 95);
    }
}

namespace {

// The sketch of the angle help: the simulated building on the left, the shading object on the right and
// the sight lines from the building's roof, mid-height and foot to the object's top.
class AngleSketch : public QWidget {
public:
    // The picture is fixed and does not follow the typed numbers; it only shows which points the
    // angles are measured between.
    explicit AngleSketch(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("AngleSketch"));
        setFixedSize(240, 110);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double ground = height() - 8;
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(4, ground), QPointF(width() - 4, ground));
        const QRectF building(20, ground - 70, 40, 70), object(width() - 60, ground - 90, 30, 90);
        p.fillRect(building, QColor(200, 200, 200));
        p.drawRect(building);
        p.fillRect(object, QColor(90, 90, 90));
        p.drawRect(object);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        const QPointF top(object.center().x(), object.top());
        for (double y : {building.top(), building.center().y(), building.bottom()})
            p.drawLine(QPointF(building.right(), y), top);
    }
};

}  // namespace

AngleHelpPanel::AngleHelpPanel(Prompt& prompt, const Texts& texts, const QLocale& locale, QWidget* parent)
    : QFrame(parent), prompt_(prompt), texts_(texts), locale_(locale)
{
    setObjectName(QStringLiteral("AngleHelp"));
    setFrameShape(QFrame::StyledPanel);
    auto* help = new QGridLayout(this);
    const struct {
        const char* name;
        int text;
        QLineEdit** box;
    } inputs[] = {{"Distance", t::Distance, &Distance_},
                  {"Shaddowheight", t::ObjectHeight, &Shaddowheight_},
                  {"Buildingheight", t::BuildingHeight, &Buildingheight_}};
    int row = 0;
    // Each entry carries the address of its member pointer, so the loop both creates the box and
    // stores it for recompute().
    for (const auto& in : inputs) {
        help->addWidget(Named(new QLabel(this), QStringLiteral("%1Label").arg(QLatin1String(in.name)), in.text), row, 0);
        *in.box = Named(new QLineEdit(QStringLiteral("40"), this), QString::fromLatin1(in.name));
        help->addWidget(*in.box, row, 1);
        connect(*in.box, &QLineEdit::textChanged, this, [this] { recompute(); });
        ++row;
    }
    for (int i = 0; i < 4; ++i) {
        AngleText_[i] = Named(new QLabel(this), QStringLiteral("AngleText_%1").arg(i), t::Angle);
        help->addWidget(AngleText_[i], row++, 0, 1, 2);
    }
    // Spans all rows used so far, three inputs and four angle lines; the captions and the close
    // button share the row below.
    help->addWidget(new AngleSketch(this), 0, 2, row, 2);
    help->addWidget(Named(new QLabel(this), QStringLiteral("SketchBuilding"), t::SketchBuilding), row, 2);
    help->addWidget(Named(new QLabel(this), QStringLiteral("SketchObject"), t::SketchObject), row, 3, Qt::AlignRight);
    auto* close = Named(new QPushButton(this), QStringLiteral("Command2"), t::CancelButton);
    help->addWidget(close, row, 1);
    // Only hides the panel, so the typed numbers are still there when it is shown again.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    // Must wait until here, because it reads all three boxes and writes to the labels; the
    // starting texts were set before the signals were connected.
    recompute();
}

void AngleHelpPanel::mousePressEvent(QMouseEvent* event)
{
    recompute();
    QFrame::mousePressEvent(event);
}

void AngleHelpPanel::recompute()
{
    // The boxes are read as the program reads a typed number: a comma or a point, the leading number.
    auto number = [this](const QLineEdit* box) { return NumValue(box->text(), prompt_, texts_, locale_).toDouble(); };
    const double D = number(Distance_), H = number(Shaddowheight_), B = number(Buildingheight_);
    // The order matches the labels: mid-height, roof, foot. With 40 in every box the eye heights
    // are 20, 40 and 0, which gives 26.6, 0.0 and 45.0 degrees.
    const float angles[3] = {ElevationAngle(H, B / 2, D), ElevationAngle(H, B, D), ElevationAngle(H, 0, D)};
    for (int i = 0; i < 3; ++i)
        AngleText_[i]->setText(texts_.Strings(t::AngleIs) + QLatin1Char(' ') +
                               locale_.toString(double(angles[i]), 'f', 1) + QLatin1Char(' ') +
                               texts_.Strings(t::DegreesWord));
}

}  // namespace kr7
