/*
 * Shows how an air-handling unit's heat gains and losses are spread over its sections, in a window
 * with a drawn unit diagram, a duct calculator and one tab for each fan. Opening the window runs
 * Form_Load, which copies the stored values of the current day type into the fields, settles which
 * parts the system kind shows, and ends with one recalculation and one temperature display. From
 * then on an edit goes through RecalcLosses for shares and fans, Trans_Val_Change for the duct
 * rows, or ShowCalculatedTemps for the results of the last run. The flag loading_ and the name in
 * FocusedShareField separate what the user types from what the code writes into the same boxes.
 * The diagram keeps no picture of its own: its shapes are worked out from the grid and the buttons
 * at each paint.
 */
#include "input/air_treatment/hvac_losses.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/numbers/num_value.h"
#include "core/numbers/units.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "core/ui/screen_fit.h"
#include "model/project/input_ranges.h"
#include "model/project/project_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kr7 {

namespace {

// Text numbers, given to Named, put in a widget's Tag property or looked up with texts_.Strings.
// They are keys into the text table, so a value here cannot be changed on its own.
enum : int {
    CancelText = 1685,  // "CANCEL"
    OkText = 6586,  // "OK"
    TitleText = 6774,
    DiagramTabText = 6775,
    DuctTabText = 3961,
    DuctSwitchText = 3962,
    PowerUnitText = 3963,
    ExhaustFanText = 5513,
    SupplyFanText = 5514,
    MotorEffText = 5515,
    FanEffText = 5516,
    BeforeText = 5517,
    AfterText = 5518,
    MotorPlacedText = 5519,
    InDuctText = 5520,
    HeatedText = 5521,
    UnheatedText = 5522,
    DefaultsText = 5523,
    NoLossesText = 5524,
    DistributionText = 5525,
    SensorText = 5526,
    RoomText = 5527,
    TemperatureText = 5528,
    HeatText = 5529,
    CoolText = 5530,
    SeeTempText = 5531,
    LowLimitText = 5533,
    SurroundText = 5534,
    RecoveryFormulaText = 5535,
    SfpText = 5536,
    FanPlacedText = 5541,
    SensorHoldsText = 5553,
    PrintText = 7284,
    OutdoorShortText = 6762,
    DayText = 6707,
    NightText = 6708,
    DegreesText = 7988,
    SfpUnitText = 7989,
    OutdoorTempText = 1004,
    AirFlowText = 6755,
    // The first of four consecutive numbers: the duct tab adds the frame index 0..3 to it, giving
    // 6776 to 6779 for the frame captions.
    FrameText0 = 6776,
    MeanDuctTempText = 6780,
    ToGroundText = 6781,
    ToFixedText = 6782,
    ToOutdoorText = 6783,
    ToRoomText = 6784,
    UaSumText = 4657,
    FixedTempText = 4658,
    RiseText = 6785,
    RecoveryEffText = 4647,
};

// The frame of each duct row and the loss kind of the row.
constexpr int RowFrame[12] = {0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
// Indexed by duct row 0..11, like RowFrame. The kinds must agree with IsThereTex2 and with the
// switch in Trans_Val_Change: rows 1, 4, 8 and 11 are the fixed-temperature rows in all three
// places.
constexpr int RowText[12] = {ToGroundText,  ToFixedText,   ToOutdoorText, ToGroundText,  ToFixedText, ToRoomText,
                             ToOutdoorText, ToGroundText,  ToFixedText,   ToOutdoorText, ToGroundText, ToFixedText};
// The air-temperature field of each frame.
constexpr int FrameField[4] = {0, 2, 5, 9};
// Starting mean duct temperature of each frame, kept as text because it goes straight into the
// edit boxes, both when they are made and at each Form_Load.
constexpr const char* FrameDesign[4] = {"-20", "5", "16", "22"};

QString fixed(double v, const char* pattern) { return Format(v, QString::fromLatin1(pattern)); }
QString degrees(double v) { return fixed(v, "0.00") + QStringLiteral("°C"); }

// Text number 0 is passed for labels that carry a literal, such as "[%]", or that get their
// content later.
QLabel* named(QLabel* l, const QString& name, int text = 0) { return Named(l, name, text); }

}  // namespace

// Turns an outdoor temperature into its half-degree class: 0.3 gives floor(0.6) = 0, -0.3 gives
// floor(-0.6) = -1 and -20 gives -40. Rounding down rather than towards zero keeps the classes
// equally wide on both sides of 0 °C.
int LossesDisplayClass(float outdoorTemp)
{
    const double c = std::floor(2.0 * double(outdoorTemp));
    // Limited while still a double, so that a very large temperature is brought to class 100 or
    // -100 (50 or -50 °C) before the conversion to int.
    return int(std::max(-100.0, std::min(100.0, c)));
}

HVAC_Losses::HVAC_Losses(Prompt& prompt, const Texts& texts, HvacLossesContext context, QWidget* parent)
    : QDialog(parent), prompt_(prompt), texts_(texts), c_(std::move(context))
{
    setObjectName(QStringLiteral("HVAC_Losses"));
    setProperty("Tag", int(TitleText));
    // The widgets must exist before the language texts are set, since the texts are placed on the
    // widgets of the finished form.
    build();
    SetFormLanguageTexts(*this, texts_);
}

// Gives 1 or 2 whatever the callback returns: a missing callback and any value other than 2 count
// as 1. The result is used directly as the day index into the working copy.
int HVAC_Losses::day() const
{
    const int d = c_.dayType ? c_.dayType() : 1;
    return d == 2 ? 2 : 1;
}

// System kind of the current day type, or 0 when there is no callback or no working copy. It is
// asked for anew at each call, so a recalculation or a repaint sees the kind as it is at that
// moment.
int HVAC_Losses::kind() const
{
    const ProjectHvac* s = c_.systemCopy ? c_.systemCopy() : nullptr;
    return s ? s->Kr_Systemval(day()) : 0;
}

// Reads the box as it stands; an empty result means the text cannot be used as a number from min
// to max, and callers then show "-" instead of a figure.
std::optional<double> HVAC_Losses::num(const QLineEdit* box, double min, double max) const
{
    return ReadNumberField(box->text(), min, max);
}

// Collects one fan's setup from its tab; index 0 of the arrays is the supply fan and 1 the exhaust
// fan. The result is empty as soon as one of the two efficiencies cannot be read.
std::optional<FanSetup> HVAC_Losses::fan(bool supply) const
{
    const std::size_t f = supply ? 0 : 1;
    const std::optional<double> engEff = num(EngEff_[f], 0, 100), fanEff = num(FanEff_[f], 0, 100);
    if (!engEff || !fanEff)
        return std::nullopt;
    FanSetup s;
    s.engEff = *engEff;
    s.fanEff = *fanEff;
    // The position buttons are hidden by Form_Load but still hold the stored choice, so they
    // remain the source of this value.
    s.position = position_[f][1]->isChecked() ? 1 : 0;
    // 0 is a motor in the duct, 1 one in a heated space; 2, the unheated space, is also the result
    // when no button is checked.
    s.motor = engHeat_[f][0]->isChecked() ? 0 : engHeat_[f][1]->isChecked() ? 1 : 2;
    return s;
}

void HVAC_Losses::build()
{
    auto* v = new QVBoxLayout(this);
    SSTab1_ = Named(new QTabWidget(this), QStringLiteral("SSTab1"));
    // The order of these four tabs is repeated in the list of titles in Show, which sets them by
    // index; the two must be changed together.
    SSTab1_->addTab(buildDiagramTab(), texts_.Strings(DiagramTabText));
    SSTab1_->addTab(buildDuctTab(), texts_.Strings(DuctTabText));
    SSTab1_->addTab(buildFanTab(true), texts_.Strings(SupplyFanText));
    SSTab1_->addTab(buildFanTab(false), texts_.Strings(ExhaustFanText));
    v->addWidget(SSTab1_);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(this), QStringLiteral("OK"), OkText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("CANCEL"), CancelText);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    // A viewer: nothing is stored, both buttons close the window.
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

namespace {

// The frame of the unit's diagram: the ducts, the heat exchanger, the fans, the room and the leader lines
// are drawn on it, under the boxes and labels that sit in its grid.
class LossDiagramFrame : public QGroupBox {
public:
    // Takes a function instead of a finished list, so that each paint asks for shapes that fit the
    // present layout, button choices and system kind.
    LossDiagramFrame(std::function<std::vector<LossDiagramShape>()> shapes, QWidget* parent)
        : QGroupBox(parent), shapes_(std::move(shapes))
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The group box paints itself first so the drawing lies over its background; the child
        // boxes and labels are painted after their parent and therefore end up on top.
        QGroupBox::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The shapes are drawn in list order, so a later one covers an earlier one. This is how a
        // fan comes to lie on its duct.
        for (const LossDiagramShape& s : shapes_()) {
            switch (s.kind) {
            case LossDiagramShape::Band:
                p.setPen(QPen(QColor(90, 90, 90), 1));
                // The colours hang on the shape names given in diagramShapes: Duct_0 is the blue
                // supply duct, any other band the orange exhaust duct. Renaming a shape there
                // changes its colour here.
                p.setBrush(s.name == QStringLiteral("Duct_0") ? QColor(156, 195, 230) : QColor(244, 177, 131));
                p.drawRect(s.rect);
                break;
            case LossDiagramShape::Box:
                p.setPen(QPen(QColor(90, 90, 90), 1));
                p.setBrush(s.name == QStringLiteral("VVX")         ? QColor(255, 242, 204)
                           : s.name.startsWith(QStringLiteral("Fange")) ? QColor(120, 120, 120)
                                                                        : QColor(226, 239, 218));
                p.drawRect(s.rect);
                break;
            case LossDiagramShape::Circle:
                p.setPen(QPen(QColor(40, 40, 40), 2));
                p.setBrush(Qt::white);
                p.drawEllipse(s.rect);
                // The fan's blades.
                p.drawLine(QLineF(s.rect.topLeft(), s.rect.bottomRight()));
                p.drawLine(QLineF(s.rect.bottomLeft(), s.rect.topRight()));
                break;
            case LossDiagramShape::Line:
                p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
                p.drawLine(s.line);
                break;
            }
        }
    }

private:
    std::function<std::vector<LossDiagramShape>()> shapes_;
};

}  // namespace

// Works out the drawing in the frame's own coordinates from the cell rectangles of the grid. The
// order of the list is the paint order: room, ducts, heat exchanger, fans, motors, then the leader
// lines.
std::vector<LossDiagramShape> HVAC_Losses::diagramShapes() const
{
    std::vector<LossDiagramShape> out;
    // Before the diagram tab has made its frame and grid there is nothing to measure, and the list
    // stays empty.
    if (!diagram_ || !diagramFrame_)
        return out;
    const QGridLayout& g = *diagram_;
    // The supply duct runs in the gap above the supply row, the exhaust duct in the gap below the exhaust
    // row, from the outdoor end at the left to the room at the right.
    const double gap = std::max(g.verticalSpacing(), 12);
    const double band = 8;
    // With the row spacing of 22 the duct's centre line lies 11 above the supply row; the band of
    // 8 then leaves 7 free on either side.
    const double supplyY = g.cellRect(1, 0).top() - gap / 2;
    const double exhaustY = g.cellRect(2, 0).bottom() + gap / 2;
    const double left = g.cellRect(1, 0).left();
    const QRectF room = QRectF(g.cellRect(1, 6)).united(QRectF(g.cellRect(2, 6))).adjusted(-4, -4, 4, 4);
    const double roomLeft = room.left();
    auto columnX = [&g](int column) { return QRectF(g.cellRect(1, column)).center().x(); };
    // Asks for the hidden flag set in Form_Load rather than for visibility, which would also be
    // false while another tab is in front.
    const bool supply = !supplyPath_->isHidden();
    const bool exchanger = !hxColumn_->isHidden();
    const int k = kind();
    // The supply air flows to the right, so a fan after the exchanger stands in column 3 and one
    // before it in column 1.
    const double supplyFanX = columnX(position_[0][1]->isChecked() ? 3 : 1);
    // The exhaust air flows to the left, which mirrors the columns: before the exchanger is column
    // 3, after it column 1.
    const double exhaustFanX = columnX(k == 4 || !position_[1][1]->isChecked() ? 3 : 1);

    out.push_back({LossDiagramShape::Box, QStringLiteral("Shape1"), room, {}});
    if (supply)
        out.push_back({LossDiagramShape::Band, QStringLiteral("Duct_0"),
                       QRectF(QPointF(left, supplyY - band / 2), QPointF(roomLeft, supplyY + band / 2)), {}});
    // An exhaust-air system's duct runs from the room to its fan only.
    const double exhaustStart = k == 4 ? exhaustFanX : left;
    out.push_back({LossDiagramShape::Band, QStringLiteral("Duct_1"),
                   QRectF(QPointF(exhaustStart, exhaustY - band / 2), QPointF(roomLeft, exhaustY + band / 2)), {}});
    if (exchanger) {
        // The exchanger's column is taken over both rows and the box is stretched past both ducts,
        // so that it crosses the supply and the exhaust air.
        const QRectF column = QRectF(g.cellRect(1, 2)).united(QRectF(g.cellRect(2, 2)));
        out.push_back({LossDiagramShape::Box, QStringLiteral("VVX"),
                       QRectF(QPointF(column.left() - 4, supplyY - band), QPointF(column.right() + 4, exhaustY + band)),
                       {}});
    }
    const double r = 9;
    if (supply && k != 4)
        out.push_back({LossDiagramShape::Circle, QStringLiteral("Fan_0"),
                       QRectF(supplyFanX - r, supplyY - r, 2 * r, 2 * r), {}});
    out.push_back({LossDiagramShape::Circle, QStringLiteral("Fan_1"),
                   QRectF(exhaustFanX - r, exhaustY - r, 2 * r, 2 * r), {}});
    // A motor outside the duct gives its heat off beside its fan.
    const double m = 10;
    if (supply && k != 4 && !engHeat_[0][0]->isChecked())
        out.push_back({LossDiagramShape::Box, QStringLiteral("Fange_0"), QRectF(supplyFanX + r + 2, supplyY - m / 2, m, m), {}});
    if (k != 4 && !engHeat_[1][0]->isChecked())
        out.push_back({LossDiagramShape::Box, QStringLiteral("Fange_1"), QRectF(exhaustFanX + r + 2, exhaustY - m / 2, m, m), {}});
    // A leader line from each section's share box to its duct.
    auto leader = [&](int share, int number, bool toSupply) {
        // The share index picks the box to start from and the number goes into the line's name;
        // toSupply decides whether the line goes up to the supply duct or down to the exhaust
        // duct.
        const QWidget* box = Lees_[std::size_t(share)];
        // Asks whether the box would show if the frame did. A section hidden for the system kind,
        // such as the part after the exchanger in an exhaust-air system, thus gets no line.
        if (!box->isVisibleTo(diagramFrame_))
            return;
        // The boxes sit in small cell widgets inside the frame, so their own position is relative
        // to the cell and has to be mapped to the frame before drawing.
        const QRectF at(box->mapTo(diagramFrame_, QPoint(0, 0)), box->size());
        const double x = at.center().x();
        // A line ends at the edge of the duct that faces the box: the lower edge of the supply
        // band or the upper edge of the exhaust band.
        const QLineF l = toSupply ? QLineF(x, at.top(), x, supplyY + band / 2) : QLineF(x, at.bottom(), x, exhaustY - band / 2);
        out.push_back({LossDiagramShape::Line, QStringLiteral("Oline_%1").arg(number), {}, l});
    };
    if (supply) {
        leader(0, 0, true);
        leader(2, 4, true);
    }
    leader(3, 6, false);
    leader(5, 10, false);
    return out;
}

// Builds the first tab and fills the arrays that the other methods index: the share boxes Lees_,
// the figures DiffTemp_, the points Tv_ and the display cells. The signals are connected at the
// end, when the widgets their handlers use are in place.
QWidget* HVAC_Losses::buildDiagramTab()
{
    auto* page = new QWidget(this);
    auto* outer = new QVBoxLayout(page);
    outer->addWidget(named(new QLabel(page), QStringLiteral("Label30"), DistributionText));

    // The unit as a table: the supply path left to right from outdoors to the room above, the exhaust path
    // right to left from the room to outdoors below, the heat exchanger in the middle column.
    auto* pathBox = new LossDiagramFrame([this] { return diagramShapes(); }, page);
    diagramFrame_ = pathBox;
    diagram_ = new QGridLayout(pathBox);
    // Room between the rows for the ducts, and beside the sections for the fans.
    diagram_->setVerticalSpacing(22);
    diagram_->setColumnMinimumWidth(1, 26);
    diagram_->setColumnMinimumWidth(3, 26);
    // Makes share box i and records it in Lees_. Boxes 0 to 5 belong to the sections in the
    // diagram; 6, 7 and 8 are made the same way but are laid out in the rows below it.
    auto share = [this, pathBox](int i) {
        auto* box = Named(new QLineEdit(pathBox), QStringLiteral("Lees_%1").arg(i));
        box->setMaximumWidth(70);
        Lees_[std::size_t(i)] = box;
        return box;
    };
    // Makes figure label i and records it in DiffTemp_; RecalcLosses later replaces the starting
    // text.
    auto rise = [this, pathBox](int i) {
        auto* l = named(new QLabel(QStringLiteral("0 °C"), pathBox), QStringLiteral("DiffTemp_%1").arg(i));
        DiffTemp_[std::size_t(i)] = l;
        return l;
    };
    // Joins a share box, its unit and its figure in one widget, so that a whole section can be
    // hidden or shown with a single call.
    auto cell = [pathBox](QLineEdit* box, int i, QLabel* r) {
        auto* w = new QWidget(pathBox);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(box);
        h->addWidget(named(new QLabel(QStringLiteral("[%]"), w), QStringLiteral("LeesL_%1").arg(i)));
        h->addWidget(r);
        return w;
    };
    const QString tv[] = {QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"), QStringLiteral("t4"),
                          QString(), QStringLiteral("t5"), QStringLiteral("t6")};
    // Index 4 is left out because Tv_[4] is the label of the recovery formula, made further down.
    for (int i : {0, 1, 2, 3, 5, 6}) {
        auto* point = named(new QLabel(tv[i], pathBox), QStringLiteral("Tv_%1").arg(i));
        Tv_[std::size_t(i)] = point;
        // The names of the points of the recovery formula, the same in every language.
        point->setProperty("DataText", true);
        // Places t1, t2 and t3 above the supply row in columns 0, 2 and 4, and t4, t5 and t6 below
        // the exhaust row in columns 4, 2 and 0, following the air on its way back.
        diagram_->addWidget(point, i < 4 && i != 3 ? 0 : 3, i == 0 ? 0 : i == 1 ? 2 : i == 2 ? 4 : i == 3 ? 4 : i == 5 ? 2 : 0);
    }
    // Shares 0, 1 and 2 follow the supply air before, in and after the exchanger; 3, 4 and 5
    // follow the exhaust air in the same order from the room outwards.
    supplyPath_ = cell(share(0), 0, rise(0));
    diagram_->addWidget(supplyPath_, 1, 0);
    hxColumn_ = new QWidget(pathBox);
    auto* hx = new QVBoxLayout(hxColumn_);
    hx->setContentsMargins(0, 0, 0, 0);
    hx->addWidget(cell(share(1), 1, rise(1)));
    hx->addWidget(named(new QLabel(hxColumn_), QStringLiteral("VVX"), RecoveryEffText));
    hx->addWidget(cell(share(4), 4, rise(4)));
    // Spans the supply and the exhaust row, since the exchanger holds a share of each; hiding this
    // one widget takes the efficiency caption away too.
    diagram_->addWidget(hxColumn_, 1, 2, 2, 1);
    supplyAfterHX_ = cell(share(2), 2, rise(2));
    diagram_->addWidget(supplyAfterHX_, 1, 4);
    diagram_->addWidget(named(new QLabel(pathBox), QStringLiteral("Label29"), RoomText), 1, 6, 2, 1);
    exhaustAfterHX_ = cell(share(5), 5, rise(5));
    diagram_->addWidget(exhaustAfterHX_, 2, 0);
    diagram_->addWidget(cell(share(3), 3, rise(3)), 2, 4);
    // The fans' own heat and the motor heat outside the duct, placed by the fans' positions.
    for (int f = 0; f < 2; ++f) {
        auto* w = new QWidget(pathBox);
        auto* h = new QVBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        // Figures 6 and 7 are the heat of the supply and the exhaust fan, 8 and 9 the motor heat
        // of the same two fans.
        h->addWidget(rise(6 + f));
        h->addWidget(rise(8 + f));
        fanCell_[std::size_t(f)] = w;
    }
    // Starting places only: RecalcLosses moves both cells to the column that fits the position of
    // the fan.
    diagram_->addWidget(fanCell_[0], 0, 3);
    diagram_->addWidget(fanCell_[1], 3, 1);
    // Figures 10 and 11 share the array but are no temperature rises: 10 shows the room
    // temperature and 11 the text about what the sensor holds.
    rise(10);
    rise(11);
    diagram_->addWidget(DiffTemp_[11], 0, 6);
    diagram_->addWidget(DiffTemp_[10], 0, 5);
    outer->addWidget(pathBox);

    auto* rows = new QGridLayout;
    rows->addWidget(named(new QLabel(page), QStringLiteral("LowLimitL_2"), SurroundText), 0, 0);
    rows->addWidget(share(6), 0, 1);
    rows->addWidget(named(new QLabel(QStringLiteral("[%]"), page), QStringLiteral("LeesL_6")), 0, 2);
    Lees07Label_ = named(new QLabel(page), QStringLiteral("Lees07Label"), SensorText);
    rows->addWidget(Lees07Label_, 1, 0);
    rows->addWidget(share(7), 1, 1);
    sensorUnit_ = named(new QLabel(QStringLiteral("[%]"), page), QStringLiteral("LeesL_7"));
    rows->addWidget(sensorUnit_, 1, 2);
    auto* h38 = Named(new QPushButton(QStringLiteral("?"), page), QStringLiteral("hlp_38"));
    helpButtons_[1] = h38;
    h38->setEnabled(false);
    h38->setMaximumWidth(30);
    rows->addWidget(h38, 1, 3);
    rows->addWidget(named(new QLabel(page), QStringLiteral("Label27"), SfpText), 2, 0);
    // This box holds the specific fan power, not a percentage, and RecalcLosses therefore checks
    // it against a range of its own.
    rows->addWidget(share(8), 2, 1);
    rows->addWidget(named(new QLabel(page), QStringLiteral("Label28"), SfpUnitText), 2, 2);
    lowLimitRow_[0] = named(new QLabel(page), QStringLiteral("LowLimitL_0"), LowLimitText);
    LowLimit_ = Named(new QLineEdit(page), QStringLiteral("LowLimit"));
    LowLimit_->setMaximumWidth(70);
    lowLimitRow_[1] = LowLimit_;
    lowLimitRow_[2] = named(new QLabel(page), QStringLiteral("LowLimitL_1"), DegreesText);
    rows->addWidget(lowLimitRow_[0], 3, 0);
    rows->addWidget(LowLimit_, 3, 1);
    rows->addWidget(lowLimitRow_[2], 3, 2);
    auto* h37 = Named(new QPushButton(QStringLiteral("?"), page), QStringLiteral("hlp_37"));
    helpButtons_[0] = h37;
    h37->setEnabled(false);
    h37->setMaximumWidth(30);
    rows->addWidget(h37, 3, 3);
    Tv_[4] = named(new QLabel(page), QStringLiteral("Tv_4"), RecoveryFormulaText);
    rows->addWidget(Tv_[4], 4, 0, 1, 2);
    Verkningsgrad_ = Named(new QLineEdit(QStringLiteral("75"), page), QStringLiteral("Verkningsgrad"));
    Verkningsgrad_->setMaximumWidth(70);
    rows->addWidget(Verkningsgrad_, 4, 2);
    // Adding the rows to the page's layout also makes their widgets children of the page,
    // including the share boxes 6 to 8 that were created as children of the diagram frame.
    outer->addLayout(rows);

    // The temperature display of the last calculation.
    auto* se = Named(new QGroupBox(page), QStringLiteral("SeFrame"));
    se->setProperty("Tag", int(SeeTempText));
    auto* sg = new QGridLayout(se);
    sg->addWidget(named(new QLabel(se), QStringLiteral("Label14"), OutdoorShortText), 0, 0);
    FtempT_ = Named(new QLineEdit(QStringLiteral("0"), se), QStringLiteral("FtempT"));
    FtempT_->setMaximumWidth(60);
    sg->addWidget(FtempT_, 0, 1);
    auto* minus = Named(new QPushButton(QStringLiteral("-"), se), QStringLiteral("st_0"));
    auto* plus = Named(new QPushButton(QStringLiteral("+"), se), QStringLiteral("st_1"));
    minus->setMaximumWidth(30);
    plus->setMaximumWidth(30);
    sg->addWidget(minus, 0, 2);
    sg->addWidget(plus, 0, 3);
    DayS_[0] = Named(new QRadioButton(se), QStringLiteral("DayS_0"), DayText);
    DayS_[1] = Named(new QRadioButton(se), QStringLiteral("DayS_1"), NightText);
    DayS_[0]->setChecked(true);
    sg->addWidget(DayS_[0], 0, 4);
    sg->addWidget(DayS_[1], 0, 5);
    const int rowTexts[] = {TemperatureText, HeatText, CoolText, 0};
    for (int i = 0; i < 8; ++i) {
        // Labels 0 to 3 are filled by ShowCalculatedTemps and stand below the table; 4 to 7 are
        // the row headings, the last of them the literal "dT".
        ChTemp_[std::size_t(i)] = named(new QLabel(se), QStringLiteral("ChTemp_%1").arg(i), i >= 4 ? rowTexts[i - 4] : 0);
        if (i == 7)
            ChTemp_[7]->setText(QStringLiteral("dT"));
    }
    for (int i = 0; i < 4; ++i)
        sg->addWidget(ChTemp_[std::size_t(i)], 5, 1 + i);
    for (int r = 0; r < 4; ++r)
        sg->addWidget(ChTemp_[std::size_t(4 + r)], 1 + r, 0);
    for (int i = 0; i < 14; ++i)
        Intemp_[std::size_t(i)] = named(new QLabel(se), QStringLiteral("Intemp_%1").arg(i));
    for (int i = 0; i < 8; ++i)
        Uttemp_[std::size_t(i)] = named(new QLabel(se), QStringLiteral("Uttemp_%1").arg(i));
    // Supply path: temperatures in row 1, heat in row 2, cooling in row 3, the steps in row 4.
    for (int i = 0; i <= 4; ++i)
        sg->addWidget(Intemp_[std::size_t(i)], 1, 1 + i);
    // The heat row uses cells 5 to 7 and the cooling row 8 and 9, so the exchanger's heat and
    // cooling (6 and 8) stand in one column and the coils' (7 and 9) in the next.
    sg->addWidget(Intemp_[5], 2, 1);
    sg->addWidget(Intemp_[6], 2, 2);
    sg->addWidget(Intemp_[7], 2, 3);
    sg->addWidget(Intemp_[8], 3, 2);
    sg->addWidget(Intemp_[9], 3, 3);
    // Each step stands under the point where it ends: cell 10, the step from point 0 to point 1,
    // goes to column 2, where point 1 is.
    for (int i = 10; i <= 13; ++i)
        sg->addWidget(Intemp_[std::size_t(i)], 4, i - 8);
    for (int i = 0; i <= 3; ++i)
        sg->addWidget(Uttemp_[std::size_t(i)], 1, 6 + i);
    for (int i = 4; i <= 7; ++i)
        sg->addWidget(Uttemp_[std::size_t(i)], 4, 3 + i);
    // The unit of each row: temperatures and their steps in °C, the powers per m² of heated floor.
    const int rowUnits[] = {DegreesText, PowerUnitText, PowerUnitText, DegreesText};
    for (int r = 0; r < 4; ++r)
        sg->addWidget(named(new QLabel(se), QStringLiteral("SeUnit_%1").arg(r), rowUnits[r]), 1 + r, 11);
    outer->addWidget(se);

    auto* tools = new QHBoxLayout;
    // Buttons the window offers without an action.
    for (auto [name, text] : {std::pair{"AdvancedDefault", int(DefaultsText)}, std::pair{"AdvancedZero", int(NoLossesText)},
                              std::pair{"PrintL", int(PrintText)}}) {
        auto* b = Named(new QPushButton(page), QString::fromLatin1(name), text);
        b->setEnabled(false);
        tools->addWidget(b);
    }
    tools->addStretch();
    outer->addLayout(tools);

    for (int i = 0; i <= 8; ++i) {
        QLineEdit* box = Lees_[std::size_t(i)];
        const QString field = QStringLiteral("Lees%1").arg(i);
        // The filter reports when a share box gains or loses the focus, which is what the test in
        // the handler below depends on.
        box->installEventFilter(this);
        // Recalculates only for text typed into the focused box. Shares written by Form_Load or by
        // RecalcLosses itself also raise this signal and must not start a calculation.
        connect(box, &QLineEdit::textChanged, this, [this, i, field] {
            if (!loading_ && FocusedShareField == field)
                RecalcLosses(i);
        });
    }
    // Half a degree is the width of one display class, so each click moves the display to the
    // neighbouring class until the end of the range is reached.
    connect(minus, &QPushButton::clicked, this, [this] { stepOutdoor(-0.5); });
    connect(plus, &QPushButton::clicked, this, [this] { stepOutdoor(0.5); });
    connect(FtempT_, &QLineEdit::textChanged, this, [this] { ShowCalculatedTemps(); });
    for (QRadioButton* b : DayS_)
        connect(b, &QRadioButton::clicked, this, [this] { ShowCalculatedTemps(); });
    return page;
}

// Builds the tab of one fan. The same code serves both fans, which differ in array index, name
// prefix and frame numbers: Frame5 to Frame8 for the supply fan, Frame1 to Frame4 for the exhaust
// fan.
QWidget* HVAC_Losses::buildFanTab(bool supply)
{
    const std::size_t f = supply ? 0 : 1;
    const QString prefix = supply ? QStringLiteral("InFan_") : QStringLiteral("ExhaustFan_");
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    g->addWidget(named(new QLabel(page), supply ? QStringLiteral("Label4") : QStringLiteral("Label3"),
                       supply ? SupplyFanText : ExhaustFanText),
                 0, 0, 1, 2);
    const int frameBase = supply ? 5 : 1;
    // Returns the frame for the layout and hands the new edit box back through the reference,
    // which is how EngEff_ and FanEff_ are filled.
    auto effFrame = [&](int frame, int text, const QString& name, QLineEdit*& box) {
        auto* fr = Named(new QGroupBox(page), QStringLiteral("Frame%1").arg(frame));
        fr->setProperty("Tag", text);
        auto* h = new QHBoxLayout(fr);
        box = Named(new QLineEdit(QStringLiteral("90"), fr), prefix + name);
        box->setMaximumWidth(70);
        h->addWidget(box);
        h->addWidget(named(new QLabel(QStringLiteral("%"), fr),
                           QStringLiteral("%1_%2").arg(supply ? QStringLiteral("InAirFanFramel") : QStringLiteral("ExhaustFanFramel"))
                               .arg(frame)));
        h->addStretch();
        return fr;
    };
    g->addWidget(effFrame(frameBase, MotorEffText, QStringLiteral("EngEff"), EngEff_[f]), 1, 0);
    g->addWidget(effFrame(frameBase + 1, FanEffText, QStringLiteral("FanEff"), FanEff_[f]), 1, 1);
    // The position buttons and the motor buttons each get a group box of their own: radio buttons
    // exclude one another within a parent, so in a shared one only a single choice could be held.
    auto* posFrame = Named(new QGroupBox(page), QStringLiteral("Frame%1").arg(frameBase + 2));
    posFrame->setProperty("Tag", int(FanPlacedText));
    auto* pv = new QVBoxLayout(posFrame);
    const int posTexts[] = {BeforeText, AfterText};
    for (int k = 0; k < 2; ++k) {
        position_[f][std::size_t(k)] = Named(new QRadioButton(posFrame), prefix + QStringLiteral("position_%1").arg(k), posTexts[k]);
        pv->addWidget(position_[f][std::size_t(k)]);
    }
    g->addWidget(posFrame, 2, 0);
    auto* motorFrame = Named(new QGroupBox(page), QStringLiteral("Frame%1").arg(frameBase + 3));
    motorFrame->setProperty("Tag", int(MotorPlacedText));
    auto* mv = new QVBoxLayout(motorFrame);
    const int heatTexts[] = {InDuctText, HeatedText, UnheatedText};
    for (int k = 0; k < 3; ++k) {
        engHeat_[f][std::size_t(k)] = Named(new QRadioButton(motorFrame), prefix + QStringLiteral("EngHeat_%1").arg(k), heatTexts[k]);
        mv->addWidget(engHeat_[f][std::size_t(k)]);
        // Reacts to clicked, which setChecked does not raise, so filling the buttons in Form_Load
        // starts no calculation.
        connect(engHeat_[f][std::size_t(k)], &QRadioButton::clicked, this, [this] { RecalcLosses(0); });
    }
    g->addWidget(motorFrame, 2, 1);
    g->setRowStretch(3, 1);
    // A changed fan efficiency recalculates at once; a changed motor efficiency waits for the next one.
    connect(FanEff_[f], &QLineEdit::textChanged, this, [this] {
        if (!loading_)
            RecalcLosses(0);
    });
    return page;
}

// Builds the duct calculator: four frames with one mean duct temperature each, and twelve loss
// rows spread over them by RowFrame. Its handlers are not held back by loading_, but they pass
// over rows that are not ticked.
QWidget* HVAC_Losses::buildDuctTab()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    HeatLossings_ = Named(new QCheckBox(page), QStringLiteral("HeatLossings"), DuctSwitchText);
    v->addWidget(HeatLossings_);
    auto* top = new QGridLayout;
    auto* v1ut1 = named(new QLabel(page), QStringLiteral("V1ut1"), OutdoorTempText);
    V1u_ = Named(new QLineEdit(QStringLiteral("-20"), page), QStringLiteral("V1u"));
    auto* v1ut2 = named(new QLabel(page), QStringLiteral("V1ut2"), DegreesText);
    auto* v2ut = named(new QLabel(page), QStringLiteral("V2ut"), AirFlowText);
    V2u_ = Named(new QLineEdit(QStringLiteral("1"), page), QStringLiteral("V2u"));
    SelSort_ = Named(new QComboBox(page), QStringLiteral("SelSort"));
    SelSort_->setProperty("DataText", true);  // unit symbols, the same in every language
    for (QLineEdit* b : {V1u_, V2u_})
        b->setMaximumWidth(70);
    top->addWidget(v1ut1, 0, 0);
    top->addWidget(V1u_, 0, 1);
    top->addWidget(v1ut2, 0, 2);
    top->addWidget(v2ut, 1, 0);
    top->addWidget(V2u_, 1, 1);
    top->addWidget(SelSort_, 1, 2);
    top->setColumnStretch(3, 1);
    v->addLayout(top);
    // These fields serve all the rows together and are shown as one set once some row is ticked.
    flowFields_ = {v1ut1, V1u_, v1ut2, v2ut, V2u_, SelSort_};
    auto* frames = new QGridLayout;
    std::array<QGridLayout*, 4> fg{};
    for (int j = 0; j < 4; ++j) {
        FR_[std::size_t(j)] = Named(new QGroupBox(page), QStringLiteral("FR_%1").arg(j));
        FR_[std::size_t(j)]->setProperty("Tag", FrameText0 + j);
        fg[std::size_t(j)] = new QGridLayout(FR_[std::size_t(j)]);
        // The temperature field of a frame bears the index of the frame's first row, so of V2_ and
        // V3_ only the entries 0, 2, 5 and 9 are filled.
        const int field = FrameField[j];
        V2_[std::size_t(field)] = named(new QLabel(FR_[std::size_t(j)]), QStringLiteral("V2_%1").arg(field), MeanDuctTempText);
        V3_[std::size_t(field)] =
            Named(new QLineEdit(QString::fromLatin1(FrameDesign[j]), FR_[std::size_t(j)]), QStringLiteral("V3_%1").arg(field));
        V3_[std::size_t(field)]->setMaximumWidth(60);
        fg[std::size_t(j)]->addWidget(V2_[std::size_t(field)], 0, 0);
        fg[std::size_t(j)]->addWidget(V3_[std::size_t(field)], 0, 1);
        frames->addWidget(FR_[std::size_t(j)], j / 2, j % 2);
        connect(V3_[std::size_t(field)], &QLineEdit::textChanged, this, [this] { allDuctRows(); });
    }
    // Row 0 of each frame holds the mean duct temperature, so the loss rows begin at 1.
    std::array<int, 4> rowOf{1, 1, 1, 1};
    for (int i = 0; i < 12; ++i) {
        const std::size_t k = std::size_t(i);
        QGroupBox* fr = FR_[std::size_t(RowFrame[i])];
        QGridLayout* g = fg[std::size_t(RowFrame[i])];
        // A reference, because the counter has to advance for the next row of the same frame. Each
        // loss row takes two grid rows, headings and then fields: in frame 0 row 0 uses 1 and 2,
        // row 1 uses 3 and 4.
        int& r = rowOf[std::size_t(RowFrame[i])];
        Trans_Tex_[k] = named(new QLabel(fr), QStringLiteral("Trans_Tex_%1").arg(i), UaSumText);
        Trans_Tex2_[k] = named(new QLabel(fr), QStringLiteral("Trans_Tex2_%1").arg(i), FixedTempText);
        Trans_Tex3_[k] = named(new QLabel(fr), QStringLiteral("Trans_Tex3_%1").arg(i), RiseText);
        g->addWidget(Trans_Tex_[k], r, 1);
        g->addWidget(Trans_Tex2_[k], r, 2);
        g->addWidget(Trans_Tex3_[k], r, 3);
        ++r;
        Trans_If_[k] = Named(new QCheckBox(fr), QStringLiteral("Trans_If_%1").arg(i), RowText[i]);
        Trans_Val_[k] = Named(new QLineEdit(QStringLiteral("0"), fr), QStringLiteral("Trans_Val_%1").arg(i));
        Trans_Temp_[k] = Named(new QLineEdit(QStringLiteral("0"), fr), QStringLiteral("Trans_Temp_%1").arg(i));
        V1_[k] = named(new QLabel(fr), QStringLiteral("V1_%1").arg(i));
        Trans_Val_[k]->setMaximumWidth(60);
        Trans_Temp_[k]->setMaximumWidth(60);
        g->addWidget(Trans_If_[k], r, 0);
        g->addWidget(Trans_Val_[k], r, 1);
        g->addWidget(Trans_Temp_[k], r, 2);
        g->addWidget(V1_[k], r, 3);
        ++r;
        // Rows without a fixed temperature lose that field and its heading here, and transIfClick
        // leaves both alone for such rows.
        if (!IsThereTex2(i)) {
            Trans_Temp_[k]->hide();
            Trans_Tex2_[k]->hide();
        }
        // Connected to toggled rather than clicked, so that a tick removed by heatLossingsClick
        // hides its row as well.
        connect(Trans_If_[k], &QCheckBox::toggled, this, [this, i] { transIfClick(i); });
        connect(Trans_Val_[k], &QLineEdit::textChanged, this, [this, i] { Trans_Val_Change(i); });
        connect(Trans_Temp_[k], &QLineEdit::textChanged, this, [this, i] { Trans_Val_Change(i); });
    }
    v->addLayout(frames);
    v->addStretch();
    connect(HeatLossings_, &QCheckBox::toggled, this, [this] { heatLossingsClick(); });
    connect(V1u_, &QLineEdit::textChanged, this, [this] { allDuctRows(); });
    connect(V2u_, &QLineEdit::textChanged, this, [this] { allDuctRows(); });
    connect(SelSort_, &QComboBox::currentIndexChanged, this, [this] { allDuctRows(); });
    return page;
}

// Keeps FocusedShareField at the name of the share box that has the focus, "Lees0" to "Lees8", or
// empty. The event itself is passed on unchanged, so the boxes behave as usual.
bool HVAC_Losses::eventFilter(QObject* watched, QEvent* event)
{
    for (std::size_t i = 0; i < Lees_.size(); ++i) {
        if (watched != Lees_[i])
            continue;
        if (event->type() == QEvent::FocusIn)
            FocusedShareField = QStringLiteral("Lees%1").arg(i);
        else if (event->type() == QEvent::FocusOut)
            FocusedShareField.clear();
    }
    return QDialog::eventFilter(watched, event);
}

// True for the rows whose surrounding temperature is typed in; the other rows take it from the
// ground, the outdoor air or the room.
bool HVAC_Losses::IsThereTex2(int index) { return index == 1 || index == 4 || index == 8 || index == 11; }

// Fills the window before it is shown, so no old figures appear. Calling it on a window that is
// already open starts that window over from the stored values.
void HVAC_Losses::Show()
{
    // The language may have changed since the window was last open.
    SetFormLanguageTexts(*this, texts_);
    const int tabs[] = {DiagramTabText, DuctTabText, SupplyFanText, ExhaustFanText};
    for (int i = 0; i < 4; ++i)
        SSTab1_->setTabText(i, texts_.Strings(tabs[i]));
    Form_Load();
    show();
    FitOnScreen(*this);
    raise();
    activateWindow();
}

// Brings the window to its starting state: the design values first, then the stored values, then
// what the system kind shows. The recalculation comes last, because it reads the fields and
// buttons set before it.
void HVAC_Losses::Form_Load()
{
    // Holds back the handlers of the shares and the fan efficiencies, which would otherwise
    // calculate with fields that are only partly filled.
    loading_ = true;
    FocusedShareField.clear();
    // Nothing typed in an earlier opening survives: the display and duct fields and the exchanger's
    // efficiency start from their design values, as a window that is loaded afresh.
    FtempT_->setText(QStringLiteral("0"));
    Verkningsgrad_->setText(QStringLiteral("75"));
    DayS_[0]->setChecked(true);
    V1u_->setText(QStringLiteral("-20"));
    V2u_->setText(QStringLiteral("1"));
    for (int j = 0; j < 4; ++j)
        V3_[std::size_t(FrameField[j])]->setText(QString::fromLatin1(FrameDesign[j]));
    for (std::size_t i = 0; i < Trans_Val_.size(); ++i) {
        Trans_Val_[i]->setText(QStringLiteral("0"));
        Trans_Temp_[i]->setText(QStringLiteral("0"));
    }
    // The unit names depend on the language, so the list is made anew. The position in the list is
    // the unit number 0..11, which Trans_Val_Change uses for the conversion.
    SelSort_->clear();
    for (std::int16_t k = 0; k <= 11; ++k)
        SelSort_->addItem(AirFlowSortText(k, texts_));
    SelSort_->setCurrentIndex(0);
    HeatLossings_->setChecked(false);
    // Called directly because setChecked(false) raises no signal when the box is already clear,
    // and the duct rows would then stay shown on a first opening.
    heatLossingsClick();

    const ProjectHvac* s = c_.systemCopy ? c_.systemCopy() : nullptr;
    const int d = day();
    // Reads one stored value by part and item for the current day type, or 0 when there is no
    // working copy.
    auto item = [s, d](int part, int it) { return s ? s->Kr_Details(d, part, it) : 0.0f; };
    auto text = [](float v) { return PlainText(DynamicValue(v)); };
    auto option = [](auto& buttons, float v) {
        // The nearest whole number, halves to the even one, as every conversion to a whole number.
        const double k = std::nearbyint(double(v));
        // Checking the matching button releases the one checked before; Qt does not let
        // setChecked(false) clear the checked button of an exclusive set. A value of 0.5 picks
        // button 0 and 1.5 picks button 2.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->setChecked(double(i) == k);
    };
    for (std::size_t f = 0; f < 2; ++f) {
        // Part 3 holds the supply fan and part 4 the exhaust fan, with the items in the order
        // motor efficiency, fan efficiency, position and motor placement.
        const int part = f == 0 ? 3 : 4;
        EngEff_[f]->setText(text(item(part, 1)));
        FanEff_[f]->setText(text(item(part, 2)));
        option(position_[f], item(part, 3));
        option(engHeat_[f], item(part, 4));
    }
    // The fan power starts from this fixed value and is not read from the working copy.
    Lees_[8]->setText(QStringLiteral("2.5"));
    Lees_[7]->setText(text(item(5, 1)));
    for (int i = 0; i < 3; ++i) {
        // Part 1 holds the three supply shares and part 2 the three exhaust shares; items count
        // from 1, the boxes from 0. Box 6 is not loaded, since the recalculation at the end writes
        // the rest share.
        Lees_[std::size_t(i)]->setText(text(item(1, i + 1)));
        Lees_[std::size_t(3 + i)]->setText(text(item(2, i + 1)));
    }
    const int k = kind();
    // Kinds 1 to 3 have both a supply and an exhaust path. Kind 4 is exhaust air only, and the
    // widgets in the list below are hidden for it.
    const bool full = k >= 1 && k <= 3;
    for (QWidget* w : std::initializer_list<QWidget*>{DiffTemp_[11], Lees07Label_, Lees_[7], DiffTemp_[10], supplyPath_,
                                                      fanCell_[0], lowLimitRow_[0], lowLimitRow_[1], lowLimitRow_[2],
                                                      helpButtons_[0], helpButtons_[1], supplyAfterHX_, sensorUnit_,
                                                      Verkningsgrad_, Tv_[0], Tv_[1], Tv_[2], Tv_[3], Tv_[4]})
        w->setVisible(full || k == 0 || k > 4);
    if (full) {
        DiffTemp_[11]->setText(texts_.Strings(SensorHoldsText) + QStringLiteral(" 16 °C"));
        LowLimit_->setText(text(s ? s->Kr_LowLimit(d) : -99.0f));
        // The exchanger and the names of its points, t1 to t4 and the recovery formula, show with it.
        const bool exchanger = NumValueOrZero(Verkningsgrad_->text()) > 0;
        hxColumn_->setVisible(exchanger);
        for (std::size_t i = 0; i <= 4; ++i)
            Tv_[i]->setVisible(exchanger);
        exhaustAfterHX_->setVisible(true);
    } else if (k == 4) {
        // An exhaust-air system: the exhaust duct runs from the room to the exhaust fan only.
        hxColumn_->setVisible(false);
        exhaustAfterHX_->setVisible(false);
        // The position is set here so that fan() and the diagram both read the exhaust fan of this
        // system as placed before.
        position_[1][0]->setChecked(true);
    }
    // The fans' positions show in the diagram but are not changed here.
    for (auto& pair : position_)
        for (QRadioButton* b : pair)
            b->setVisible(false);
    // Released only when the fields are complete; the two calls below then calculate once for the
    // whole load.
    loading_ = false;
    RecalcLosses(0);
    ShowCalculatedTemps();
}

// Renews the composed texts after a change of language without touching what the user has entered.
// The test on the ending leaves the label alone while it does not hold the sensor text.
void HVAC_Losses::followLanguage()
{
    // Texts put together with a figure or a unit, which the translation cannot find by their caption.
    if (DiffTemp_[11]->text().endsWith(QStringLiteral(" 16 °C")))
        DiffTemp_[11]->setText(texts_.Strings(SensorHoldsText) + QStringLiteral(" 16 °C"));
    // Changing the item texts in place keeps the selected unit. The bound on the count covers the
    // time before Form_Load has filled the list.
    for (std::int16_t k = 0; k <= 11 && k < SelSort_->count(); ++k)
        SelSort_->setItemText(k, AirFlowSortText(k, texts_));
}

// Recalculates only while the first share box has the focus; otherwise the figures stay as they
// are.
void HVAC_Losses::SetFans()
{
    if (FocusedShareField == QStringLiteral("Lees0"))
        RecalcLosses(0);
}

// Reads the shares and both fans, has the free function of the same name calculate, and writes the
// resulting shares and figures back. The index matters only as 6, the rest share, which is refused
// unless its box has the focus; with any other index the whole calculation runs in the same way.
void HVAC_Losses::RecalcLosses(int index)
{
    if (index == 6 && FocusedShareField != QStringLiteral("Lees6"))
        return;
    LossInputs in;
    in.systemKind = kind();
    // Every input must be a number within its range (shares and efficiencies 0..100 %, a fan power that is
    // not negative): otherwise no figure is given and no share is rewritten.
    // The rest share is an input only while the user edits it; otherwise the recalculation writes it.
    in.editingRest = FocusedShareField == QStringLiteral("Lees6");
    const std::optional<FanSetup> supply = fan(true), exhaust = fan(false);
    bool complete = supply && exhaust;
    for (std::size_t i = 0; i < 9 && complete; ++i) {
        // Box 8 is checked against the fan-power range and the rest share may go down to -100; the
        // other boxes must lie in 0 to 100.
        const std::optional<double> v = i == 8 ? num(Lees_[i], input_ranges::FanPower.min, input_ranges::FanPower.max)
                                               : num(Lees_[i], i == 6 ? -100 : 0, 100);
        // An unreadable rest share does not stop the calculation unless the user is editing it; it
        // is then passed as 0.
        complete = v.has_value() || (i == 6 && !in.editingRest);
        in.Lees[i] = v.value_or(0);
    }
    // Leaves before any share is written, so a box that is empty for a moment during typing is not
    // overwritten. Figures 8 and 9 keep their text, and 11 is a fixed message.
    if (!complete) {
        for (std::size_t i = 0; i <= 10; ++i)
            if (i != 8 && i != 9)
                DiffTemp_[i]->setText(QStringLiteral("-"));
        return;
    }
    in.supply = *supply;
    in.exhaust = *exhaust;
    // The namespace has to be written out: inside the class the plain name would find this member
    // function instead.
    const LossResult r = kr7::RecalcLosses(in);
    const bool wasLoading = loading_;
    loading_ = true;  // the shares written here start no second recalculation
    // A share the result does not contain keeps the text in its box. The rest share is written
    // with one decimal, the others with two.
    for (std::size_t i = 0; i < 7; ++i)
        if (r.shares[i])
            Lees_[i]->setText(fixed(*r.shares[i], i == 6 ? "0.0" : "0.00"));
    // Set back to its earlier value rather than to false, so a call made during loading would not
    // lift the flag too early.
    loading_ = wasLoading;

    const bool exhaustOnly = in.systemKind == 4;
    // The fans' heat sits beside the section the fan is in.
    diagram_->removeWidget(fanCell_[0]);
    diagram_->removeWidget(fanCell_[1]);
    // Column 3 is the side of the exchanger towards the room and column 1 the outdoor side; a
    // supply fan placed after the exchanger therefore has its heat shown in column 3.
    diagram_->addWidget(fanCell_[0], 0, in.supply.position == 1 ? 3 : 1);
    diagram_->addWidget(fanCell_[1], 3, exhaustOnly || in.exhaust.position == 1 ? 1 : 3);
    DiffTemp_[7]->setVisible(true);
    if (!exhaustOnly) {
        // Motor value 0 means the motor sits in the duct; the separate figure for heat given off
        // outside the duct is then hidden.
        DiffTemp_[8]->setVisible(in.supply.motor != 0);
        DiffTemp_[9]->setVisible(in.exhaust.motor != 0);
        DiffTemp_[8]->setText(fixed(r.ms, "0.00") + QStringLiteral(" kW/(m³/s)"));
        DiffTemp_[9]->setText(fixed(r.me, "0.00") + QStringLiteral(" kW/(m³/s)"));
    } else {
        DiffTemp_[8]->setVisible(false);
        DiffTemp_[9]->setVisible(false);
    }
    // Only figures 0 to 7 are temperature rises; 8 and 9 are powers per air flow and were written
    // above.
    for (std::size_t i = 0; i < 8; ++i)
        DiffTemp_[i]->setText(degrees(r.rise[i]));
    DiffTemp_[10]->setText(fixed(r.roomTemp, "0.00") + QStringLiteral(" °C"));
    // The fans may have moved: the diagram is drawn again.
    diagramFrame_->update();
}

// Shows the temperatures and powers of the last run for the class of the entered outdoor
// temperature. Without a callback, or when it has no values for this day and class, the cells show
// "-". Text that is not a number counts as 0 °C.
void HVAC_Losses::ShowCalculatedTemps()
{
    // A number beyond what a Single holds is brought within it before it becomes one: like any temperature
    // beyond ±50 °C it shows the first or last class.
    const int c = LossesDisplayClass(float(std::clamp(NumValueOrZero(FtempT_->text()), -1e6, 1e6)));
    using Values = ahu::UnitClassTemperatures;
    const std::optional<Values> v = c_.runValues ? c_.runValues(day(), c) : std::nullopt;
    auto put = [](QLabel* l, std::optional<double> x) { l->setText(x ? Format(*x, QStringLiteral("0.00")) : QStringLiteral("-")); };
    // Applies the getter only when there are values, so the lines below need no test of their own;
    // an empty result becomes "-" in put.
    auto at = [&v](auto get) -> std::optional<double> {
        if (!v)
            return std::nullopt;
        return double(get(*v));
    };
    // The supply path from the outdoor air (point 0) to the room, the exhaust path from the room out.
    for (std::size_t i = 0; i < 5; ++i)
        put(Intemp_[i], at([i](const Values& r) { return r.supply[i]; }));
    for (std::size_t i = 0; i < 4; ++i)
        put(Uttemp_[i], at([i](const Values& r) { return r.exhaust[i]; }));
    // Four steps between the five supply points: cell 10 is point 1 minus point 0, cell 13 point 4
    // minus point 3. The subtraction is done in double.
    for (std::size_t i = 0; i < 4; ++i)
        put(Intemp_[10 + i], at([i](const Values& r) { return double(r.supply[i + 1]) - r.supply[i]; }));
    for (std::size_t i = 0; i < 3; ++i)
        put(Uttemp_[4 + i], at([i](const Values& r) { return double(r.exhaust[i + 1]) - r.exhaust[i]; }));
    // The section before the exchanger is shown with a heat of 0 when there are values, and with
    // "-" like the other cells when there are none.
    put(Intemp_[5], v ? std::optional<double>(0.0) : std::nullopt);
    put(Intemp_[6], at([](const Values& r) { return r.exchangerHeat; }));
    put(Intemp_[7], at([](const Values& r) { return r.coilHeat; }));
    put(Intemp_[8], at([](const Values& r) { return r.exchangerCool; }));
    put(Intemp_[9], at([](const Values& r) { return r.coilCool; }));
    const char* shares[] = {"1%=", "5%=", "10%=", "25%="};
    // Each label gives the part of the fan's temperature rise that such a share stands for: with a
    // rise of 2 they show 0.02, 0.10, 0.20 and 0.50.
    const double factors[] = {0.01, 0.05, 0.1, 0.25};
    for (std::size_t i = 0; i < 4; ++i)
        ChTemp_[i]->setText(QString::fromLatin1(shares[i]) +
                            (v ? Format(factors[i] * v->fanRise, QStringLiteral("0.00")) : QStringLiteral("-")));
}

// Writing the text raises textChanged, which redraws the display, so no call is needed here. An
// unreadable text counts as 0, and "+" then gives 0.5. The number itself has no limit; the class
// stops at ±50 °C.
void HVAC_Losses::stepOutdoor(double by)
{
    FtempT_->setText(Format(NumValueOrZero(FtempT_->text()) + by, QStringLiteral("0.0")));
}

// The main switch of the duct calculator. Switching it on only enables the frames and tick boxes;
// switching it off also clears every tick, so the rows have to be ticked again afterwards.
void HVAC_Losses::heatLossingsClick()
{
    const bool on = HeatLossings_->isChecked();
    for (QGroupBox* fr : FR_)
        fr->setEnabled(on);
    for (int i = 0; i < 12; ++i) {
        Trans_If_[std::size_t(i)]->setEnabled(on);
        if (!on) {
            Trans_If_[std::size_t(i)]->setChecked(false);
            // Called even though setChecked may have done so through its signal, because a row
            // that was not ticked raises none and its fields would not be hidden.
            transIfClick(i);
        }
    }
}

// Shows or hides the fields of one row and then works out the headings of all frames again, since
// a tick in one row can move the heading of another.
void HVAC_Losses::transIfClick(int index)
{
    const std::size_t k = std::size_t(index);
    const bool on = Trans_If_[k]->isChecked();
    Trans_Val_[k]->setVisible(on);
    Trans_Tex3_[k]->setVisible(on);
    V1_[k]->setVisible(on);
    if (IsThereTex2(index)) {
        Trans_Temp_[k]->setVisible(on);
        Trans_Tex2_[k]->setVisible(on);
    }
    bool anyFrame = false;
    for (int j = 0; j < 4; ++j) {
        bool firstShown = false;
        bool any = false;
        for (int i = 0; i < 12; ++i) {
            if (RowFrame[i] != j)
                continue;
            const bool ticked = Trans_If_[std::size_t(i)]->isChecked();
            // The heading of the rise stands once in a frame, above its first ticked row, and
            // overrides what was set for this row at the top.
            Trans_Tex3_[std::size_t(i)]->setVisible(ticked && !firstShown);
            // A UA heading is left out when the row directly above it in the same frame is ticked.
            // With rows 5, 6 and 8 ticked, 5 and 8 have the heading and 6 does not. The test i > 0
            // keeps the table from being read before its start.
            const bool above = i > 0 && RowFrame[i - 1] == j && Trans_If_[std::size_t(i - 1)]->isChecked();
            Trans_Tex_[std::size_t(i)]->setVisible(ticked && !above);
            // The fixed temperature has no column above it: its header shows with its row.
            if (IsThereTex2(i))
                Trans_Tex2_[std::size_t(i)]->setVisible(ticked);
            firstShown = firstShown || ticked;
            any = any || ticked;
        }
        const int field = FrameField[j];
        V2_[std::size_t(field)]->setVisible(any);
        V3_[std::size_t(field)]->setVisible(any);
        anyFrame = anyFrame || any;
    }
    for (QWidget* w : flowFields_)
        w->setVisible(anyFrame);
    // A row is not kept up to date while it is unticked, so its figure is worked out when the tick
    // is set.
    if (on)
        Trans_Val_Change(index);
    // The rows shown make the page wider: the window stays wholly on the screen.
    if (isVisible())
        FitOnScreen(*this);
}

// Used by the fields that several rows share. Unticked rows are skipped, as transIfClick
// calculates them when they are ticked.
void HVAC_Losses::allDuctRows()
{
    for (int i = 0; i < 12; ++i)
        if (Trans_If_[std::size_t(i)]->isChecked())
            Trans_Val_Change(i);
}

// Works out the temperature change of the duct air for one row from the surrounding temperature,
// the frame's mean duct temperature, the UA value and the air flow. An index outside 0..11 is
// ignored, as it would reach beyond the row tables.
void HVAC_Losses::Trans_Val_Change(int index)
{
    if (index < 0 || index > 11)
        return;
    const std::size_t k = std::size_t(index);
    // Without a callback for the ground temperature, 8 °C is used.
    const double ground = c_.groundTemp ? c_.groundTemp() : 8.0;
    // Any temperature, a flow and a UA value that are not negative; any other text gives no figure.
    constexpr InputRange temperature = input_ranges::AnyFinite, notNegative = input_ranges::NotNegative;
    const std::optional<double> outdoor = num(V1u_, temperature.min, temperature.max);
    // The ground is the starting assumption and stays in force for rows 0, 3, 7 and 10, which the
    // switch does not name.
    std::optional<double> Ts = ground;
    switch (index) {
    case 1: case 4: case 8: case 11: Ts = num(Trans_Temp_[k], temperature.min, temperature.max); break;
    // Only these rows depend on the outdoor box; an unreadable outdoor temperature leaves the
    // ground, fixed and room rows with their figures.
    case 2: case 6: case 9: Ts = outdoor; break;
    case 5: Ts = 22; break;
    default: break;
    }
    const std::optional<double> Tin =
        num(V3_[std::size_t(FrameField[RowFrame[index]])], temperature.min, temperature.max);
    const std::optional<double> flow = num(V2u_, notNegative.min, notNegative.max),
                                UA = num(Trans_Val_[k], notNegative.min, notNegative.max);
    // A single unreadable input is enough to show "-", so no old figure remains beside a value
    // that has been changed.
    if (!Ts || !Tin || !flow || !UA) {
        V1_[k]->setText(QStringLiteral("-"));
        return;
    }
    const float area = c_.area ? c_.area() : 0.0f;
    const float volume = c_.volume ? c_.volume() : 0.0f;
    // The typed flow is converted from the unit chosen in the list, for which the floor area and
    // the volume are handed over; either of them is 0 when its callback is missing.
    const double q = AirFlowFromUnitOpt(std::int16_t(SelSort_->currentIndex()), *flow, AirFlowReferences{}, area, volume);
    const double C = AirCapacityFlow(q, area);
    const std::optional<double> change = DuctTemperatureChange(*Ts, *Tin, *UA, C);
    // A row with neither wall nor air flow has no outlet temperature: it shows "-".
    V1_[k]->setText(change ? fixed(*change, "0.00") : QStringLiteral("-"));
}

}  // namespace kr7
