/*
 * Runs the moisture analysis from six input boxes and shows the outcome as text lines and a
 * diagram. Every route, whether typing, a click in the diagram or opening the window, ends in
 * CalcAndDraw, which reads the boxes, stores the outcome in result_ and has showFigures and draw
 * present it. The two presenters read result_ and never the boxes, so they can run again on their
 * own after a language change or a repaint. Show must load hours_ before it calculates, and busy_
 * keeps box changes made by the code from starting calculations of their own.
 */
#include "input/air_treatment/hum_in_air.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/climate/climate_tables.h"
#include "model/project/input_ranges.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace kr7 {

namespace {

// Numbers of the texts in the language file. Those of the input captions are also handed to
// fields_ along with their boxes.
enum : int {
    TitleText = 9334,
    ReturnAirText = 6720,
    CoolantInText = 6721,
    CoolantOutText = 6722,
    SupplyText = 6723,
    RequirementText = 6724,
    RatioText = 6725,
    ShowStateText = 6726,
    StateShownText = 6727,
    TempText = 6728,
    MoistureText = 6729,
    EnthalpyText = 6730,
    EnthalpyUnitText = 6731,
    AfterMoistureText = 6732,
    MoistureUnitText = 6733,
    AfterEnthalpyText = 6734,
    OccursText = 6735,
    HoursText = 6736,
    WorseText = 6737,
    OutsideText = 6738,
    OkText = 16,
    CancelText = 15,
};

// Colour numbers (blue × 65536 + green × 256 + red).
constexpr std::uint32_t Black = 0x000000, Red = 0x0000FF, LightGrey = 0xE0E0E0, White = 0xFFFFFF;
// The multiplication copies g into all three colour bytes: 105 (0x69) becomes 0x696969. g must
// stay within 0..255, or it spills into the next byte.
std::uint32_t grey(int g) { return std::uint32_t(g) * 0x010101u; }

// The diagram's extent: moisture content -1..31 g/kg across, temperature -1..50 °C upwards.
constexpr double Xleft = -1, Xright = 31, Ybottom = -1, Ytop = 50;

}  // namespace

HumInAir::HumInAir(Prompt& prompt, const Texts& texts, std::function<const ClimateTables&()> climate, QWidget* parent)
    : QWidget(parent, Qt::Window), texts_(texts), climate_(std::move(climate)), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("HumInAir"));
    setProperty("Tag", int(TitleText));
    auto* outer = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    auto* inputs = new QGridLayout;
    // The box is passed as a reference to the member pointer, so the call both creates the widget
    // and fills the member that the rest of the class reads.
    auto addBox = [&](QLineEdit*& box, const char* name, const char* text, int label, int row) {
        box = Named(new QLineEdit(QString::fromLatin1(text), this), QString::fromLatin1(name));
        box->setMaximumWidth(80);
        inputs->addWidget(Named(new QLabel(this), QString::fromLatin1(name) + QStringLiteral("_Label"), label), row, 0);
        inputs->addWidget(box, row, 1);
        // Any number is taken but one no air can have (a temperature far below absolute zero, a share of
        // the return air far beyond the whole); the figures of a point outside the climate's table show as
        // refused.
        fields_.addHeld(box, label, -1000, label == ReturnAirText ? 1000 : input_ranges::SingleMax);
    };
    addBox(ReturnAirPortion_Text_, "ReturnAirPortion_Text", "0", ReturnAirText, 0);
    addBox(SetPointTemp_1_Text_, "SetPointTemp_1_Text", "5", CoolantInText, 1);
    addBox(SetPointTemp_2_Text_, "SetPointTemp_2_Text", "7", CoolantOutText, 2);
    addBox(InletAirTemp_Text_, "InletAirTemp_Text", "16", SupplyText, 3);
    left->addLayout(inputs);
    left->addWidget(Named(new QLabel(this), QStringLiteral("Label3"), RequirementText));
    Label4_ = Named(new QLabel(this), QStringLiteral("Label4"));
    left->addWidget(Label4_);
    left->addStretch(1);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), OkText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CancelText);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    left->addLayout(buttons);
    outer->addLayout(left);

    auto* frame = Named(new QGroupBox(this), QStringLiteral("DiagramFrame"), ShowStateText);
    auto* fl = new QVBoxLayout(frame);
    auto* look = new QHBoxLayout;
    look->addWidget(Named(new QLabel(frame), QStringLiteral("Label_1"), StateShownText));
    LookPointTemp_Text_ = Named(new QLineEdit(QStringLiteral("30"), frame), QStringLiteral("LookPointTemp_Text"));
    LookPointFukt_Text_ = Named(new QLineEdit(QStringLiteral("18"), frame), QStringLiteral("LookPointFukt_Text"));
    for (auto [box, label, name] : {std::tuple{LookPointTemp_Text_, int(TempText), "LookPointTemp_Label"},
                                    std::tuple{LookPointFukt_Text_, int(MoistureText), "LookPointFukt_Label"}}) {
        box->setMaximumWidth(70);
        look->addWidget(Named(new QLabel(frame), QString::fromLatin1(name), label));
        look->addWidget(box);
        fields_.addHeld(box, label, -1000, input_ranges::SingleMax);
    }
    look->addStretch(1);
    fl->addLayout(look);
    for (int i = 0; i < 3; ++i) {
        // Index 0..2 becomes the names Label_2 to Label_4. The ratio line is the separate Label4,
        // without an underscore.
        Label_[std::size_t(i)] = Named(new QLabel(frame), QStringLiteral("Label_%1").arg(i + 2));
        fl->addWidget(Label_[std::size_t(i)]);
    }
    Label7_ = Named(new QLabel(frame), QStringLiteral("Label7"));
    Label7_->setWordWrap(true);
    fl->addWidget(Label7_);
    Diagram_ = Named(new AirDiagram(frame), QStringLiteral("Diagram"));
    Diagram_->setMinimumSize(320, 360);
    Diagram_->clicked = [this](double x, double y) { Diagram_MouseDown(x, y); };
    // The diagram calls back for its picture, so draw must work from result_ as it stands, also
    // before the first calculation.
    Diagram_->redraw = [this] { draw(); };
    fl->addWidget(Diagram_, 1);
    outer->addWidget(frame, 1);

    // Connected after the boxes have got their first texts, so building the window starts no
    // calculation. Later each edit recalculates at once, unless the code itself is writing the
    // boxes.
    for (QLineEdit* box : {ReturnAirPortion_Text_, SetPointTemp_1_Text_, SetPointTemp_2_Text_, InletAirTemp_Text_,
                           LookPointTemp_Text_, LookPointFukt_Text_})
        onChange(box, [this] {
            if (!busy_)
                CalcAndDraw();
        });
    onClick(ok, [this] { close(); });
    onClick(cancel, [this] { close(); });
    SetFormLanguageTexts(*this, texts_);
}

void HumInAir::Show()
{
    // A closed window opens again on its default inputs: nothing typed before it was closed survives.
    if (!isVisible()) {
        // Without the flag each of the six setText calls could recalculate on a mixture of old and
        // default inputs. The single CalcAndDraw at the end covers them all.
        busy_ = true;
        const std::pair<QLineEdit*, const char*> defaults[] = {
            {ReturnAirPortion_Text_, "0"}, {SetPointTemp_1_Text_, "5"}, {SetPointTemp_2_Text_, "7"},
            {InletAirTemp_Text_, "16"},    {LookPointTemp_Text_, "30"}, {LookPointFukt_Text_, "18"}};
        for (const auto& [box, text] : defaults)
            box->setText(QString::fromLatin1(text));
        busy_ = false;
    }
    // The climate's table holds relative humidity; the analysis works in moisture content.
    hours_ = climate_ ? MoistureHoursFromRelative(climate_().Kv_HumidityHours) : EmptyMoistureHours();
    SetFormLanguageTexts(*this, texts_);
    show();
    raise();
    activateWindow();
    CalcAndDraw();
}

// The diagram has temperature upwards and moisture across, so y goes to the temperature box and x
// to the moisture box. Both are rounded to one decimal, and the calculation then uses the rounded
// text: a click at 21.06 °C counts as 21.1. busy_ holds back the calculation until both boxes are
// set.
void HumInAir::Diagram_MouseDown(double x, double y)
{
    busy_ = true;
    LookPointTemp_Text_->setText(Format(y, QStringLiteral("0.0")));
    LookPointFukt_Text_->setText(Format(x, QStringLiteral("0.0")));
    busy_ = false;
    CalcAndDraw();
}

// Reads the boxes into a local input set first, so result_ and the picture change only when all
// six hold a usable number. One unfinished box therefore freezes the figures, including those that
// do not depend on it.
void HumInAir::CalcAndDraw()
{
    MoistureInputs in;
    const std::array<std::pair<QLineEdit*, float*>, 6> boxes{{{ReturnAirPortion_Text_, &in.returnAirPercent},
                                                              {SetPointTemp_1_Text_, &in.coolantIn},
                                                              {SetPointTemp_2_Text_, &in.coolantOut},
                                                              {InletAirTemp_Text_, &in.supplyTemp},
                                                              {LookPointTemp_Text_, &in.lookTemp},
                                                              {LookPointFukt_Text_, &in.lookMoisture}}};
    for (const auto& [box, value] : boxes) {
        // A box on its way to a number (or refused) leaves the figures as they stand.
        const std::optional<double> v = fields_.value(box);
        if (!v)
            return;
        *value = float(*v);
    }
    busy_ = true;
    result_ = CalcMoisture(hours_, in);
    showFigures();
    draw();
    busy_ = false;
}

// While the window is hidden nothing needs doing, because Show writes the figure lines anew
// through CalcAndDraw.
void HumInAir::followLanguage()
{
    // The lines put together from texts and figures are no captions the translation can find.
    if (isVisible())
        showFigures();
}

void HumInAir::showFigures()
{
    const MoistureResult& r = result_;
    Label4_->setText(texts_.Strings(RatioText) + Format(r.ratio.value_or(-9999.0), QStringLiteral("0.000")));
    if (!r.look) {
        // A point outside the climate's table has no figures.
        for (QLabel* l : Label_)
            l->setText(QStringLiteral("-"));
        Label7_->setText(texts_.Strings(OutsideText));
        return;
    }
    const LookPoint& p = *r.look;
    Label_[0]->setText(texts_.Strings(EnthalpyText) + Format(p.enthalpy, QStringLiteral("0.0")) + texts_.Strings(EnthalpyUnitText));
    Label_[1]->setText(texts_.Strings(AfterMoistureText) + Format(double(p.xAfter), QStringLiteral("0.0"))
                       + texts_.Strings(MoistureUnitText));
    Label_[2]->setText(texts_.Strings(AfterEnthalpyText) + Format(p.enthalpyAfter, QStringLiteral("0.0"))
                       + texts_.Strings(EnthalpyUnitText));
    // Without a state that sets the design load the load fraction is undefined.
    const QString load = p.load ? Format(double(*p.load), QStringLiteral("0.0%")) : QStringLiteral("-");
    Label7_->setText(texts_.Strings(OccursText) + QString::number(p.hours) + texts_.Strings(HoursText)
                     + QString::number(p.worse) + texts_.Strings(WorseText) + load);
}

// Paints from back to front: white ground, shaded hours, grid, axes, curves and last the points,
// so that later items stay visible over earlier ones. It may run at any time, as it reads only
// result_ and hours_.
void HumInAir::draw()
{
    AirDiagram& d = *Diagram_;
    const MoistureResult& r = result_;
    d.Cls();
    // Ytop is given as the upper edge, which makes temperature grow upwards.
    d.Scale(Xleft, Ytop, Xright, Ybottom);
    d.FilledBox(Xleft, Ytop, Xright, Ybottom, White);
    // The climate's hours, darker where more frequent.
    std::int32_t Hmax = 0;
    // The table has 50 rows of one degree and 30 columns of one g/kg.
    for (int i = 0; i <= 49; ++i)
        for (int j = 0; j <= 29; ++j)
            Hmax = std::max(Hmax, hours_(i, j));
    // An empty climate has no maximum to divide by, so its ground stays white.
    if (Hmax > 0)
        for (int i = 0; i <= 49; ++i)
            for (int j = 0; j <= 29; ++j) {
                // Scales from white for no hours down to 105 for the most frequent cell. With a
                // maximum of 500, a cell of 300 hours gives 255 - 150 × 300 / 500 = 165.
                const int g = int(std::nearbyint(255.0 - 150.0 * hours_(i, j) / Hmax));
                // Cell (i, j) covers temperatures i to i + 1 and moisture j to j + 1, hence i + 1
                // as the upper edge.
                d.FilledBox(j, i + 1, j + 1, i, grey(g));
            }
    auto axes = [&] {
        d.Line(0, 0, 30, 0, Black);
        d.Line(0, 0, 0, 50, Black);
    };
    axes();
    for (int k = 0; k <= 30; ++k)
        d.Line(k, 0, k, -0.2, Black);
    for (int k = 0; k <= 50; ++k)
        d.Line(0, k, -0.2, k, Black);
    for (int k = 0; k <= 50; ++k)
        d.Line(0, k, 30, k, LightGrey);
    for (int k = 0; k <= 30; ++k)
        d.Line(k, 0, k, 50, LightGrey);
    // Drawn a second time because the grid lines at k = 0 have just covered both axes in light
    // grey.
    axes();
    d.Line(0, r.Tin, 30, r.Tin, Black);
    // The saturation curve is built from straight pieces of one degree, the first from 4 to 5 °C
    // and the last from 29 to 30 °C.
    for (int t = 5; t <= 30; ++t)
        d.Line(SaturationMoisture(float(t - 1)), t - 1, SaturationMoisture(float(t)), t, Black);
    d.Line(r.xm, r.Tm, r.xin, r.Tin, Black);
    auto dot = [&](double x, double y) { d.FilledCircle(x, y, 0.1, Red); };
    dot(r.xm, r.Tm);
    dot(r.xin, r.Tin);
    // A look point outside the table leaves the rest of the picture in place and only omits its
    // own marks.
    if (!r.look)
        return;
    const LookPoint& p = *r.look;
    dot(p.xl, p.Tl);
    dot(p.xcl, p.Tcl);
    // When xcl is below xl the line slants between the two points. Otherwise it runs straight down
    // at xl, showing a change of temperature with no moisture removed.
    if (p.xcl < float(p.xl))
        d.Line(p.xcl, p.Tcl, p.xl, p.Tl, Black);
    else
        d.Line(p.xl, p.Tcl, p.xl, p.Tl, Black);
}

}  // namespace kr7
