/*
 * Edits the advanced heat-recovery settings of one unit and shows the temperature drop through the
 * duct walls at a set of test values. Show() fills the widgets from unit_.Kr_VVXCav and building_
 * with loading_ set, then runs the switch handlers itself to bring panels and sums in line. After
 * that, edits stay in the widgets: Trans_Val_Change() recalculates one loss and both duct sums,
 * and testAll() does so for all six losses. Only Ok_Click() writes back, once fields_.checkAll()
 * has passed, so Cancel leaves the unit and the building as they were.
 */
#include "input/climate_control/heat_exchanger_advanced.h"

#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "input/air_handling_unit/v_cav.h"
#include "model/hvac/advanced_recovery.h"
#include "model/project/project_model.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

// The number for loss i is found as HxTextLosses + i, so the six must stay consecutive and in the
// order of the rows: loss 2 is 4650.
enum : int {
    HxTextCaption = 4639, HxTextLowestExhaust = 4640, HxTextFullUse = 4641, HxTextNoHeat = 4642,
    HxTextVaries = 4643, HxTextReduced = 4644, HxTextReduceBelow = 4646,
    // The duct-wall switch has the caption it carries in the unit's loss window too.
    HxTextDuctWalls = 3962,
    HxTextEfficiency = 4647, HxTextLosses = 4648,  // 4648..4653: the six losses
    HxTextDrop = 4654, HxTextSumSupply = 4655, HxTextSumExhaust = 4656, HxTextSumUa = 4657,
    HxTextTemperature = 4658, HxTextTestHeading = 4659, HxTextTestFlow = 4660, HxTextTestOutdoor = 4661,
    HxTextTestSupplyDuct = 4662, HxTextTestGround = 4663, HxTextTestExhaustDuct = 4664, HxTextT1 = 4665,
    HxTextT2 = 4666, HxTextEffT1 = 4667, HxTextEffT2 = 4668, HxTextReduction = 4669,
    HxTextOk = 286, HxTextCancel = 4682,
};

// The efficiency against the outdoor temperature: constant below T1 and above T2, a straight line between.
class EfficiencySketch : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Draws a fixed picture, not the values in the boxes. Points are fractions of the widget's
    // size, and y grows downwards, so the left level at 0.25 is the higher efficiency. At 150 by
    // 90 pixels T1 lies at x = 52.5 and T2 at x = 105, with the levels at y = 22.5 and 58.5 above
    // an axis at 81.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        const double w = width(), h = height();
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        p.drawLine(QPointF(0.08 * w, 0.9 * h), QPointF(0.95 * w, 0.9 * h));
        p.drawLine(QPointF(0.08 * w, 0.9 * h), QPointF(0.08 * w, 0.08 * h));
        p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
        const QPointF a(0.08 * w, 0.25 * h), b(0.35 * w, 0.25 * h), c(0.7 * w, 0.65 * h), d(0.95 * w, 0.65 * h);
        p.drawPolyline(QPolygonF{a, b, c, d});
        p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::DashLine));
        p.drawLine(QPointF(b.x(), b.y()), QPointF(b.x(), 0.9 * h));
        p.drawLine(QPointF(c.x(), c.y()), QPointF(c.x(), 0.9 * h));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QPointF(b.x() - 8, h - 1), QStringLiteral("T1"));
        p.drawText(QPointF(c.x() - 8, h - 1), QStringLiteral("T2"));
    }
};

// Narrows to a float first, the same precision that Ok_Click() stores, so a box shows the number
// as it is kept.
QString numberText(double v) { return PlainText(DynamicValue(float(v))); }

// Rows and the panel that covers them while their switch is clear, in one place, so that the window keeps
// its size whichever is shown.
QStackedWidget* coveredRows(QWidget* parent, const QString& coverName, const QString& rowsName, QWidget*& cover,
                            QWidget*& rows)
{
    // Hands both pages back through the references. The cover is added first and is therefore the
    // page shown until showCovered() picks another. Both pages must stay direct children of the
    // stack, since showCovered() finds it as the cover's parent.
    auto* place = new QStackedWidget(parent);
    cover = Named(new QWidget(place), coverName);
    rows = Named(new QWidget(place), rowsName);
    place->addWidget(cover);
    place->addWidget(rows);
    return place;
}

}  // namespace

// Only builds and connects; the values come with Show(). The unit, the building and the texts are
// held by reference and must outlive the window.
HeatExchangerAdvanced::HeatExchangerAdvanced(V_CAV& unit, ProjectBuilding& building, Prompt& prompt,
                                             const Texts& texts, QWidget* parent)
    : QDialog(parent), unit_(unit), building_(building), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("HeatExchangerAdvanced"));
    setProperty("Tag", HxTextCaption);
    auto box = [](QWidget* parent, const QString& name) {
        auto* b = Named(new QLineEdit(parent), name);
        b->setMinimumWidth(60);
        b->setMaximumWidth(70);
        return b;
    };
    auto unitLabel = [](QWidget* parent, const QString& text) { return new QLabel(text, parent); };
    // All eight boxes are made here so that the index is fixed by the stored data and not by the
    // place on the window. Each one is moved below to the panel it belongs to, and is then hidden
    // or covered together with that panel.
    for (int i = 0; i < 8; ++i)
        VGRAD_[std::size_t(i)] = box(this, QStringLiteral("VGRAD_%1").arg(i));
    auto* page = new QHBoxLayout(this);
    page->setSizeConstraint(QLayout::SetMinimumSize);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    page->addLayout(left);
    page->addLayout(right);

    // The efficiency, constant or varying with the outdoor temperature.
    auto* eff = new QGroupBox(this);
    auto* ev = new QVBoxLayout(eff);
    VariVerk_ = Named(new QCheckBox(eff), QStringLiteral("VariVerk"), HxTextVaries);
    ev->addWidget(VariVerk_);
    VariVerkFr_ = Named(new QWidget(eff), QStringLiteral("VariVerkFr"));
    {
        auto* h = new QHBoxLayout(VariVerkFr_);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(Named(new QLabel(VariVerkFr_), QStringLiteral("Label_7"), HxTextEfficiency));
        VGRAD_[7]->setParent(VariVerkFr_);
        h->addWidget(VGRAD_[7]);
        h->addWidget(unitLabel(VariVerkFr_, QStringLiteral("[%]")));
        h->addStretch(1);
    }
    ev->addWidget(VariVerkFr_);
    VariVerkInputs_ = Named(new QWidget(eff), QStringLiteral("VariVerkInputs"));
    {
        auto* g = new QGridLayout(VariVerkInputs_);
        g->setContentsMargins(0, 0, 0, 0);
        // The rows follow the reading order, T1 and its efficiency before T2 and its own, while
        // the boxes keep their indexes: 2 and 3 are the temperatures, 0 and 1 the efficiencies.
        const struct { int vgrad, text; const char* unit; } rows[] = {
            {2, HxTextT1, "[°C]"}, {0, HxTextEffT1, "[%]"}, {3, HxTextT2, "[°C]"}, {1, HxTextEffT2, "[%]"}};
        int r = 0;
        for (const auto& row : rows) {
            g->addWidget(Named(new QLabel(VariVerkInputs_), QStringLiteral("VGRADtext_%1").arg(row.vgrad), row.text), r, 0);
            VGRAD_[std::size_t(row.vgrad)]->setParent(VariVerkInputs_);
            g->addWidget(VGRAD_[std::size_t(row.vgrad)], r, 1);
            g->addWidget(unitLabel(VariVerkInputs_, QString::fromUtf8(row.unit)), r, 2);
            ++r;
        }
        auto* sketch = Named(new EfficiencySketch(VariVerkInputs_), QStringLiteral("EfficiencyGraph"));
        sketch->setFixedSize(150, 90);
        // By now r is the number of rows, 4, so the sketch spans all of them in the fourth column.
        g->addWidget(sketch, 0, 3, r, 1);
    }
    ev->addWidget(VariVerkInputs_);
    left->addWidget(eff);

    // The reduction when the exhaust air gets cold, and the lowest allowed exhaust-air temperature.
    auto* cold = new QGroupBox(this);
    auto* cv = new QVBoxLayout(cold);
    Desi_ = Named(new QCheckBox(cold), QStringLiteral("Desi"), HxTextReduced);
    cv->addWidget(Desi_);
    // The row of the reduction, covered while no reduction is used.
    auto* desiPlace = coveredRows(cold, QStringLiteral("DesiFr"), QStringLiteral("DesiRow"), DesiFr_, DesiRow_);
    {
        auto* g = new QGridLayout(DesiRow_);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(Named(new QLabel(DesiRow_), QStringLiteral("Label32"), HxTextReduceBelow), 0, 0);
        VGRAD_[4]->setParent(DesiRow_);
        g->addWidget(VGRAD_[4], 0, 1);
        g->addWidget(unitLabel(DesiRow_, QStringLiteral("[°C]")), 0, 2);
        g->addWidget(Named(new QLabel(DesiRow_), QStringLiteral("Label33"), HxTextReduction), 1, 0);
        VGRAD_[5]->setParent(DesiRow_);
        g->addWidget(VGRAD_[5], 1, 1);
        g->addWidget(unitLabel(DesiRow_, QStringLiteral("[%]")), 1, 2);
    }
    cv->addWidget(desiPlace);
    {
        auto* h = new QHBoxLayout;
        FiLimit_ = Named(new QCheckBox(cold), QStringLiteral("FiLimit"), HxTextLowestExhaust);
        h->addWidget(FiLimit_);
        VGRAD_[6]->setParent(cold);
        h->addWidget(VGRAD_[6]);
        h->addWidget(unitLabel(cold, QStringLiteral("[°C]")));
        h->addStretch(1);
        cv->addLayout(h);
    }
    left->addWidget(cold);
    FullUse_ = Named(new QCheckBox(this), QStringLiteral("FullUse"), HxTextFullUse);
    NoHeat_ = Named(new QCheckBox(this), QStringLiteral("NoHeat"), HxTextNoHeat);
    // The spare switch is kept with the others but has no place on the window.
    FiVari_ = Named(new QCheckBox(this), QStringLiteral("FiVari"));
    // Hidden explicitly, as it is in no layout and would otherwise appear in the window's corner.
    // It carries the value from Show() to Ok_Click(), which writes it back as 0 or 1.
    FiVari_->setVisible(false);
    left->addWidget(FullUse_);
    left->addWidget(NoHeat_);
    left->addStretch(1);

    // The duct-wall losses.
    auto* losses = new QGroupBox(this);
    auto* lv = new QVBoxLayout(losses);
    HeatLossings_ = Named(new QCheckBox(losses), QStringLiteral("HeatLossings"), HxTextDuctWalls);
    lv->addWidget(HeatLossings_);
    // The loss rows, covered while the duct walls are not in use.
    auto* lossPlace = coveredRows(losses, QStringLiteral("HeatLoss"), QStringLiteral("HeatLossRows"), HeatLoss_, HeatLossRows_);
    {
        auto* g = new QGridLayout(HeatLossRows_);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(Named(new QLabel(HeatLossRows_), QStringLiteral("LabelUa"), HxTextSumUa), 0, 1);
        g->addWidget(Named(new QLabel(HeatLossRows_), QStringLiteral("LabelTemp"), HxTextTemperature), 0, 2);
        g->addWidget(Named(new QLabel(HeatLossRows_), QStringLiteral("Label2"), HxTextDrop), 0, 3);
        // Losses 0 to 2 belong to the supply duct and 3 to 5 to the exhaust duct, in both cases in
        // the order outdoor air, ground, fixed temperature. Trans_Val_Change() derives the duct
        // and the surroundings from this index, so the order must not change.
        for (int i = 0; i < 6; ++i) {
            const auto k = std::size_t(i);
            Trans_If_[k] = Named(new QCheckBox(HeatLossRows_), QStringLiteral("Trans_If_%1").arg(i), HxTextLosses + i);
            g->addWidget(Trans_If_[k], i + 1, 0);
            Trans_Val_[k] = box(HeatLossRows_, QStringLiteral("Trans_Val_%1").arg(i));
            g->addWidget(Trans_Val_[k], i + 1, 1);
            // Only the last loss of each duct has a temperature of its own. The other entries have
            // no box, which is why the code below tests the pointer before using it.
            if (i == 2 || i == 5) {
                Trans_Temp_[k] = box(HeatLossRows_, QStringLiteral("Trans_Temp_%1").arg(i));
                g->addWidget(Trans_Temp_[k], i + 1, 2);
            }
            V1_[k] = Named(new QLabel(QStringLiteral("0"), HeatLossRows_), QStringLiteral("V1_%1").arg(i));
            V1_[k]->setMinimumWidth(50);
            g->addWidget(V1_[k], i + 1, 3);
        }
        // Row 0 holds the headings and rows 1 to 6 the losses, so the two sums take rows 7 and 8.
        for (int j = 0; j < 2; ++j) {
            g->addWidget(Named(new QLabel(HeatLossRows_), QStringLiteral("V2text_%1").arg(j),
                               j == 0 ? HxTextSumSupply : HxTextSumExhaust), 7 + j, 0, 1, 3, Qt::AlignRight);
            V2_[std::size_t(j)] = Named(new QLabel(HeatLossRows_), QStringLiteral("V2_%1").arg(j));
            g->addWidget(V2_[std::size_t(j)], 7 + j, 3);
        }
    }
    lv->addWidget(lossPlace);
    right->addWidget(losses);

    // The test values, at the lower right.
    auto* test = Named(new QGroupBox(this), QStringLiteral("Label3"), HxTextTestHeading);
    {
        auto* g = new QGridLayout(test);
        const int texts[] = {HxTextTestFlow, HxTextTestOutdoor, HxTextTestSupplyDuct, HxTextTestGround, HxTextTestExhaustDuct};
        V2u_ = box(test, QStringLiteral("V2u"));
        for (int r = 0; r < 5; ++r) {
            g->addWidget(Named(new QLabel(test), QStringLiteral("V1utext_%1").arg(r), texts[r]), r, 0);
            // The flow box comes first and has its own member, which shifts the others by one: row
            // 1 is V1u_[0], the outdoor temperature, and row 4 is V1u_[3], the exhaust duct.
            QLineEdit* b = r == 0 ? V2u_ : (V1u_[std::size_t(r - 1)] = box(test, QStringLiteral("V1u_%1").arg(r - 1)));
            g->addWidget(b, r, 1);
        }
    }
    right->addWidget(test);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("OK"), HxTextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("CANCEL"), HxTextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);

    fields_.addHeld(VGRAD_[7], HxTextEfficiency, 0, 100);
    fields_.addHeld(VGRAD_[0], HxTextEffT1, 0, 100);
    fields_.addHeld(VGRAD_[1], HxTextEffT2, 0, 100);
    // The efficiencies and the reduction are shares of 0..100 %, the temperatures any, the loss
    // coefficients and the test flow not negative.
    constexpr double Low = input_ranges::AnyFinite.min, High = input_ranges::AnyFinite.max;
    fields_.addHeld(VGRAD_[2], HxTextT1, Low, High);
    fields_.addHeld(VGRAD_[3], HxTextT2, Low, High);
    fields_.addHeld(VGRAD_[4], HxTextReduceBelow, Low, High);
    fields_.addHeld(VGRAD_[5], HxTextReduction, 0, 100);
    fields_.addHeld(VGRAD_[6], HxTextLowestExhaust, Low, High);
    for (int i = 0; i < 6; ++i) {
        const auto k = std::size_t(i);
        fields_.addHeld(Trans_Val_[k], HxTextLosses + i, 0, High);
        if (Trans_Temp_[k])
            fields_.addHeld(Trans_Temp_[k], HxTextLosses + i, Low, High);
        // A changed coefficient or temperature touches only its own loss, so one row is
        // recalculated, and the sums with it. The handlers are quiet during Show(), when the test
        // values may not be in their boxes yet.
        onChange(Trans_Val_[k], [this, i] { if (!loading_) Trans_Val_Change(i); });
        if (Trans_Temp_[k])
            onChange(Trans_Temp_[k], [this, i] { if (!loading_) Trans_Val_Change(i); });
        onChange(Trans_If_[k], [this] { if (!loading_) testAll(); });
    }
    fields_.addHeld(V2u_, HxTextTestFlow, 0, High);
    // In the order of V1u_: outdoor air, supply duct, ground, exhaust duct.
    const int testTexts[] = {HxTextTestOutdoor, HxTextTestSupplyDuct, HxTextTestGround, HxTextTestExhaustDuct};
    for (int r = 0; r < 4; ++r)
        fields_.addHeld(V1u_[std::size_t(r)], testTexts[r], Low, High);
    // Each test value can enter several losses, the flow all six, so everything is recalculated.
    for (QLineEdit* b : {V2u_, V1u_[0], V1u_[1], V1u_[2], V1u_[3]})
        onChange(b, [this] { if (!loading_) testAll(); });
    onChange(VariVerk_, [this] { if (!loading_) VariVerk_Click(); });
    onChange(Desi_, [this] { if (!loading_) Desi_Click(); });
    onChange(HeatLossings_, [this] { if (!loading_) HeatLossings_Click(); });
    onClick(ok, [this] { Ok_Click(); });
    onClick(cancel, [this] { reject(); });
    SetFormLanguageTexts(*this, texts_);
}

// Text that is no number counts as 0, so a half-typed box never stops the calculation; Ok_Click()
// relies on checkAll() to refuse such text first.
double HeatExchangerAdvanced::number(const QLineEdit* box) const { return NumValueOrZero(box->text()); }

void HeatExchangerAdvanced::Show()
{
    const AdvancedRecovery& w = unit_.Kr_VVXCav;
    // The switches are stored as numbers and rounded before the test: 0.4 is clear, 1 and -1 are
    // ticked. In the usual rounding mode 0.5 goes to the even 0 and is clear too.
    auto tick = [](double v) { return std::nearbyint(v) != 0; };
    // Setting texts and ticks fires the change handlers, which would calculate from boxes only
    // partly filled. They are held back here, and their work is done once at the end.
    loading_ = true;
    FiLimit_->setChecked(tick(w.limit));
    FiVari_->setChecked(w.vari != 0);
    VGRAD_[2]->setText(numberText(w.data(0, 1)));
    VGRAD_[3]->setText(numberText(w.data(1, 1)));
    VGRAD_[0]->setText(numberText(w.data(0, 2)));
    VGRAD_[1]->setText(numberText(w.data(1, 2)));
    VGRAD_[4]->setText(numberText(w.data(0, 3)));
    VGRAD_[5]->setText(numberText(w.data(1, 3)));
    VGRAD_[6]->setText(numberText(w.data(0, 4)));
    VGRAD_[7]->setText(numberText(w.data(1, 4)));
    FullUse_->setChecked(tick(w.fullUse));
    NoHeat_->setChecked(tick(w.settings(4)));
    VariVerk_->setChecked(tick(w.settings(2)));
    Desi_->setChecked(tick(w.settings(3)));
    V2u_->setText(numberText(building_.Kr_VVXTestFlow));
    V1u_[0]->setText(numberText(building_.Kr_VVXTestUte));
    V1u_[1]->setText(numberText(building_.Kr_VVXTestSupplyDuct));
    V1u_[2]->setText(numberText(building_.Kr_VVXTestGround));
    V1u_[3]->setText(numberText(building_.Kr_VVXTestExhaustDuct));
    for (int i = 0; i < 6; ++i) {
        const auto k = std::size_t(i);
        Trans_If_[k]->setChecked(tick(w.settings(i + 5)));
        Trans_Val_[k]->setText(numberText(w.data(0, i + 5)));
    }
    // Columns 7 and 10 are those of losses 2 and 5, from i + 5. The second row of column 5 holds
    // the duct-wall switch instead of a temperature.
    Trans_Temp_[2]->setText(numberText(w.data(1, 7)));
    Trans_Temp_[5]->setText(numberText(w.data(1, 10)));
    HeatLossings_->setChecked(tick(w.data(1, 5)));
    // Needed here because the switch's own handler is held back by loading_; the sums follow from
    // testAll() below.
    showCovered(HeatLoss_, HeatLossRows_, HeatLossings_->isChecked());
    loading_ = false;
    // The boxes must be filled before these two calls: with its switch clear, each writes over
    // some of them, and VariVerk_Click() copies the efficiency that was read into box 7.
    VariVerk_Click();
    Desi_Click();
    testAll();
    show();
    raise();
    activateWindow();
}

// Swaps the single efficiency box for the four boxes of the varying one. Clearing the switch
// overwrites those four, so ticking it again starts from a flat line and not from what was typed
// before.
void HeatExchangerAdvanced::VariVerk_Click()
{
    if (!VariVerk_->isChecked()) {
        // A constant efficiency: both points take it, over 0 to 20 °C.
        VGRAD_[0]->setText(VGRAD_[7]->text());
        VGRAD_[1]->setText(VGRAD_[7]->text());
        VGRAD_[2]->setText(QStringLiteral("0"));
        VGRAD_[3]->setText(QStringLiteral("20"));
    }
    VariVerkFr_->setVisible(!VariVerk_->isChecked());
    VariVerkInputs_->setVisible(VariVerk_->isChecked());
}

void HeatExchangerAdvanced::Desi_Click()
{
    if (!Desi_->isChecked()) {
        // Ok_Click() reads both boxes even while they are covered, so the unused state has to be
        // written into them: a reduction of 0 % below -99 °C.
        VGRAD_[5]->setText(QStringLiteral("0"));
        VGRAD_[4]->setText(QStringLiteral("-99"));
    }
    showCovered(DesiFr_, DesiRow_, Desi_->isChecked());
}

void HeatExchangerAdvanced::showCovered(QWidget* cover, QWidget* rows, bool used)
{
    // The cast is unchecked and holds only for covers made by coveredRows(), whose parent is the
    // stack.
    static_cast<QStackedWidget*>(cover->parentWidget())->setCurrentWidget(used ? rows : cover);
}

void HeatExchangerAdvanced::HeatLossings_Click()
{
    showCovered(HeatLoss_, HeatLossRows_, HeatLossings_->isChecked());
    testAll();
}

// Calculates the drop for loss i and then both sums. Loss 4, for example, has kind 1 and is not
// below 3: its duct temperature is V1u_[3], the exhaust duct, and its surroundings are V1u_[2],
// the ground.
void HeatExchangerAdvanced::Trans_Val_Change(int i)
{
    const auto k = std::size_t(i);
    // The supply duct's losses go from its air, the exhaust duct's from its own; the surroundings are the
    // outdoor air, the ground or the loss's fixed temperature.
    const double duct = number(V1u_[i < 3 ? 1 : 3]);
    const int kind = i % 3;
    // The loss's own temperature box is read for kind 2 only, that is for losses 2 and 5, the two
    // that have one.
    const double surrounding = kind == 0 ? number(V1u_[0]) : kind == 1 ? number(V1u_[2]) : number(Trans_Temp_[k]);
    const double drop = DuctLossDrop(number(Trans_Val_[k]), unit_.setting().Kr_Totalyta, number(V2u_), duct, surrounding);
    // The label is also what the sums are read from. A loss that is not ticked must therefore hold
    // "0" and not merely be hidden, or its old drop would still count.
    if (Trans_If_[k]->isChecked()) {
        V1_[k]->setText(Format(drop, QStringLiteral("0.00")));
        V1_[k]->setVisible(true);
    } else {
        V1_[k]->setText(QStringLiteral("0"));
        V1_[k]->setVisible(false);
    }
    // Adds the drops as shown, rounded to two decimals, so that the sum agrees with the rows above
    // it: three drops of 0.404 show as 0.40 each and give 1.20, not 1.21.
    for (int j = 0; j < 2; ++j) {
        double sum = 0;
        for (int m = 3 * j; m < 3 * j + 3; ++m)
            sum += NumValueOrZero(V1_[std::size_t(m)]->text());
        V2_[std::size_t(j)]->setText(Format(sum, QStringLiteral("0.00")));
    }
}

void HeatExchangerAdvanced::testAll()
{
    for (int i = 0; i < 6; ++i)
        Trans_Val_Change(i);
}

void HeatExchangerAdvanced::Ok_Click()
{
    // Every shown number must be one before anything is written.
    if (!fields_.checkAll())
        return;
    // Works on a copy, so that whatever the window has no control for keeps its value and the unit
    // receives the whole set in one assignment.
    AdvancedRecovery w = unit_.Kr_VVXCav;
    w.limit = FiLimit_->isChecked() ? 1.0f : 0.0f;
    w.vari = FiVari_->isChecked() ? 1 : 0;
    w.data(0, 1) = float(number(VGRAD_[2]));
    w.data(1, 1) = float(number(VGRAD_[3]));
    w.data(0, 2) = float(number(VGRAD_[0]));
    w.data(1, 2) = float(number(VGRAD_[1]));
    w.data(0, 3) = float(number(VGRAD_[4]));
    w.data(1, 3) = float(number(VGRAD_[5]));
    w.data(0, 4) = float(number(VGRAD_[6]));
    // Typing in box 7 does not update boxes 0 and 1, which got their copy when the window opened
    // or the switch was cleared. If 70 was copied then and 80 is typed now, 80 must be stored for
    // both points, so the values taken above are replaced.
    if (!VariVerk_->isChecked()) {
        // The efficiency is constant whatever the hidden boxes hold.
        w.data(0, 2) = w.data(1, 2) = float(number(VGRAD_[7]));
        // With the same efficiency at both points the line between them is flat, so these two
        // temperatures do not alter it.
        w.data(0, 1) = -10;
        w.data(1, 1) = 10;
    }
    // Kept also when the efficiency varies, so box 7 has its value again at the next opening.
    w.data(1, 4) = float(number(VGRAD_[7]));
    w.fullUse = FullUse_->isChecked() ? 1.0f : 0.0f;
    w.settings(2) = VariVerk_->isChecked() ? 1.0f : 0.0f;
    w.settings(3) = Desi_->isChecked() ? 1.0f : 0.0f;
    w.settings(4) = NoHeat_->isChecked() ? 1.0f : 0.0f;
    // The coefficient of a loss is stored whether the loss is ticked or not, so it is still there
    // when the loss is taken into use again.
    for (int i = 0; i < 6; ++i) {
        const auto k = std::size_t(i);
        w.settings(i + 5) = Trans_If_[k]->isChecked() ? 1.0f : 0.0f;
        w.data(0, i + 5) = float(number(Trans_Val_[k]));
    }
    w.data(1, 5) = HeatLossings_->isChecked() ? 1.0f : 0.0f;
    w.data(1, 7) = float(number(Trans_Temp_[2]));
    w.data(1, 10) = float(number(Trans_Temp_[5]));
    unit_.Kr_VVXCav = w;
    // Comes after the assignment above, so that anything reacting to the new text finds the new
    // settings in the unit. A unit without such a box is passed over.
    if (auto* efficiency = unit_.findChild<QLineEdit*>(QStringLiteral("invalue_5")))
        efficiency->setText(VGRAD_[7]->text());
    // The test values are stored on the building and not on the unit, so the window shows the same
    // ones for another unit of that building.
    building_.Kr_VVXTestFlow = float(number(V2u_));
    building_.Kr_VVXTestUte = float(number(V1u_[0]));
    building_.Kr_VVXTestSupplyDuct = float(number(V1u_[1]));
    building_.Kr_VVXTestGround = float(number(V1u_[2]));
    building_.Kr_VVXTestExhaustDuct = float(number(V1u_[3]));
    accept();
}

}  // namespace kr7
