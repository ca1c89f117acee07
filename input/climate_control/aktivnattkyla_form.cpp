/*
 * Edits one night-cooling record that the caller owns. Show copies the record and the
 * climate-control system's limits into the widgets, the change handlers then keep boxes, ticks and
 * sketch in step with each other, and ok_Click writes the result back in one assignment. A value
 * taken from the system is displayed as the system's number but stored as -999 beside its tick or
 * option. While Show fills the widgets, loading_ silences the handlers, and Show then calls them
 * itself in a fixed order, because the supply-air handlers read each other's boxes. Every way of
 * closing ends in done, which reports the closing once per Show.
 */
#include "input/climate_control/aktivnattkyla_form.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/project_model.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Text numbers, handed to Named for captions and to texts_.Strings for messages. They index the
// program's texts, so a value may change only together with the text it points to.
enum : int {
    NcTextOutdoorFrame = 1, NcTextHighestOutdoor = 2, NcTextLowestOutdoor = 3, NcTextStopFrame = 4,
    NcTextHeat = 5, NcTextHygiene = 6, NcTextLowAction = 7, NcTextStartFrame = 8, NcTextCancel = 15, NcTextOk = 16,
    NcTextOperation = 17, NcTextSupplyTemp = 18, NcTextLowestSupply = 19, NcTextHighestSupply = 20,
    NcTextHeading = 21, NcTextMaxSupplyRaised = 22, NcTextMaxSupplyRefused = 23, NcTextMaxOutdoorRaised = 24,
    NcTextMinSupplyLowered = 25, NcTextMinSupplyRefused = 26, NcTextMinOutdoorLowered = 27,
    NcTextCaption = 3263, NcTextMinBySystem = 3396, NcTextUseCooling = 3397, NcTextBySystem = 3398,
};
// The start options' captions, by option index.
constexpr int StartTexts[6] = {14, 13, 9, 12, 11, 10};

// One piece of the sketch. The line number is the key that setShown uses; the coordinates are
// fractions of the widget's size with y counted upwards, so the picture scales with the window.
struct Segment {
    int line;
    double x1, y1, x2, y2;
    bool guide;  // a thin dashed guide to an axis
};
// Supply-air temperature (up) against the outdoor temperature (right), in parts of the picture.
constexpr Segment Segments[] = {
    {5, 0.20, 0.40, 0.40, 0.40, false},  {15, 0.20, 0.05, 0.20, 0.40, true}, {8, 0.40, 0.40, 0.65, 0.65, false},
    {9, 0.05, 0.40, 0.20, 0.40, true},   {13, 0.30, 0.05, 0.30, 0.30, true}, {14, 0.05, 0.30, 0.30, 0.30, true},
    {7, 0.30, 0.30, 0.45, 0.45, false},  {22, 0.45, 0.45, 0.65, 0.65, false}, {18, 0.30, 0.30, 0.65, 0.65, false},
    {19, 0.05, 0.18, 0.30, 0.18, true},  {10, 0.05, 0.65, 0.65, 0.65, true}, {11, 0.65, 0.05, 0.65, 0.65, true},
    {16, 0.65, 0.65, 0.88, 0.65, false}, {24, 0.88, 0.05, 0.88, 0.65, true}, {17, 0.65, 0.65, 0.82, 0.82, false},
    {20, 0.82, 0.05, 0.82, 0.82, true},  {21, 0.05, 0.92, 0.82, 0.92, true}, {25, 0.82, 0.82, 0.82, 0.92, true},
};

}  // namespace

// Keeps only the set of visible line numbers, so showing a line twice changes nothing. update()
// merely schedules a repaint, which lets the handlers switch many lines in a loop without painting
// in between.
void NightCoolingSketch::setShown(int line, bool shown)
{
    if (shown)
        shown_.insert(line);
    else
        shown_.remove(line);
    update();
}

void NightCoolingSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // Turns fractions into pixels and flips y, since Qt counts y downwards. In a 300 by 170 widget
    // the point (0.20, 0.40) lands at x = 60, y = 0.60 * 170 = 102.
    auto at = [&](double x, double y) { return QPointF(x * width(), (1 - y) * height()); };
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawLine(at(0.05, 0.05), at(0.95, 0.05));
    p.drawLine(at(0.05, 0.05), at(0.05, 0.95));
    for (const Segment& s : Segments) {
        if (!shown_.contains(s.line))
            continue;
        // Guides are thin grey dashes, while the temperature curve itself is a solid two-pixel
        // line in the palette's text colour.
        p.setPen(s.guide ? QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine) : QPen(palette().color(QPalette::WindowText), 2));
        p.drawLine(at(s.x1, s.y1), at(s.x2, s.y2));
    }
}

// Builds the widgets and connects them, but loads no values: the boxes get their numbers in Show.
// The record, prompt and texts are kept as references and must outlive the window.
AktivnattkylaForm::AktivnattkylaForm(AktivNattKylaRecord& record, Hooks hooks, Prompt& prompt, const Texts& texts,
                                     QWidget* parent)
    : QDialog(parent), record_(record), hooks_(std::move(hooks)), prompt_(prompt), texts_(texts),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("AktivnattkylaForm"));
    setProperty("Tag", NcTextCaption);
    // Makes a temperature box that is both registered with fields_, so that ok_Click can check it,
    // and watched by eventFilter, so that lostFocus can compare it with its partner. A box created
    // without this helper would miss both.
    auto box = [this](QWidget* parent, const QString& name, int text) {
        auto* b = Named(new QLineEdit(parent), name);
        b->setMinimumWidth(60);
        b->setMaximumWidth(70);
        // Any temperature, as typed (-999 marks a limit taken from the climate-control system).
        fields_.addHeld(b, text, input_ranges::NightCoolingTemperature.min, input_ranges::NightCoolingTemperature.max);
        b->installEventFilter(this);
        return b;
    };
    auto* page = new QVBoxLayout(this);
    // The window cannot be made smaller than its layout needs, also after the highest-supply row
    // has been shown.
    page->setSizeConstraint(QLayout::SetMinimumSize);
    page->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), NcTextHeading));
    auto* columns = new QHBoxLayout;
    page->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto* outdoor = Named(new QGroupBox(this), QStringLiteral("Frame2"), NcTextOutdoorFrame);
    {
        auto* g = new QGridLayout(outdoor);
        MinTempUte_ = box(outdoor, QStringLiteral("MinTempUte"), NcTextLowestOutdoor);
        MaxTempUte_ = box(outdoor, QStringLiteral("MaxTempUte"), NcTextHighestOutdoor);
        g->addWidget(MinTempUte_, 0, 0);
        g->addWidget(Named(new QLabel(outdoor), QStringLiteral("Label3"), NcTextLowestOutdoor), 0, 1);
        g->addWidget(MaxTempUte_, 1, 0);
        g->addWidget(Named(new QLabel(outdoor), QStringLiteral("Label4"), NcTextHighestOutdoor), 1, 1);
    }
    left->addWidget(outdoor);
    auto* start = Named(new QGroupBox(this), QStringLiteral("StartFrame"), NcTextStartFrame);
    {
        auto* g = new QGridLayout(start);
        for (int i = 0; i < 6; ++i) {
            IndoorTempStartSet_[std::size_t(i)] =
                Named(new QRadioButton(start), QStringLiteral("IndoorTempStartSet_%1").arg(i), StartTexts[i]);
            g->addWidget(IndoorTempStartSet_[std::size_t(i)], i, 0);
            // A radio button reports a change both when it is chosen and when it loses the choice
            // to another. The isChecked test lets only the newly chosen option act.
            onChange(IndoorTempStartSet_[std::size_t(i)], [this, i] {
                if (!loading_ && IndoorTempStartSet_[std::size_t(i)]->isChecked())
                    IndoorTempStartSet_Click(i);
            });
        }
        // The box stands beside option 5, the only one under which it can be edited, and shares
        // that option's text.
        IndoorTempStart_ = box(start, QStringLiteral("IndoorTempStart"), StartTexts[5]);
        g->addWidget(IndoorTempStart_, 5, 1);
    }
    left->addWidget(start);
    auto* stop = Named(new QGroupBox(this), QStringLiteral("Frame1"), NcTextStopFrame);
    {
        auto* g = new QGridLayout(stop);
        IndoorTempMin_ = box(stop, QStringLiteral("IndoorTempMin"), NcTextStopFrame);
        IndoorTempMinSet_ = Named(new QCheckBox(stop), QStringLiteral("IndoorTempMinSet"), NcTextMinBySystem);
        g->addWidget(IndoorTempMin_, 0, 0);
        g->addWidget(IndoorTempMinSet_, 0, 1);
        g->addWidget(Named(new QLabel(stop), QStringLiteral("Label2"), NcTextLowAction), 1, 0, 1, 2);
        // The index is the value stored in Lowtempaction, not the position on screen: button 1 is
        // placed above button 0. These two have the stop frame as parent, so Qt keeps their choice
        // separate from the six start options.
        Lowtempaction_[1] = Named(new QRadioButton(stop), QStringLiteral("Lowtempaction_1"), NcTextHeat);
        Lowtempaction_[0] = Named(new QRadioButton(stop), QStringLiteral("Lowtempaction_0"), NcTextHygiene);
        g->addWidget(Lowtempaction_[1], 2, 0, 1, 2);
        g->addWidget(Lowtempaction_[0], 3, 0, 1, 2);
    }
    left->addWidget(stop);
    left->addStretch(1);

    UseCoolingset_ = Named(new QCheckBox(this), QStringLiteral("UseCoolingset"), NcTextUseCooling);
    right->addWidget(UseCoolingset_);
    auto* operation = Named(new QGroupBox(this), QStringLiteral("Frame3"), NcTextOperation);
    {
        auto* g = new QGridLayout(operation);
        MinInAirTemp_ = box(operation, QStringLiteral("MinInAirTemp"), NcTextLowestSupply);
        MinInAirTempSet_ = Named(new QCheckBox(operation), QStringLiteral("MinInAirTempSet"), NcTextBySystem);
        MaxInAirTemp_ = box(operation, QStringLiteral("MaxInAirTemp"), NcTextHighestSupply);
        MaxInAirTempSet_ = Named(new QCheckBox(operation), QStringLiteral("MaxInAirTempSet"), NcTextBySystem);
        Label6_ = Named(new QLabel(operation), QStringLiteral("Label6"), NcTextHighestSupply);
        g->addWidget(Named(new QLabel(operation), QStringLiteral("Label5"), NcTextLowestSupply), 0, 0);
        g->addWidget(MinInAirTemp_, 0, 1);
        g->addWidget(MinInAirTempSet_, 0, 2);
        g->addWidget(Label6_, 1, 0);
        g->addWidget(MaxInAirTemp_, 1, 1);
        g->addWidget(MaxInAirTempSet_, 1, 2);
    }
    right->addWidget(operation);
    right->addWidget(Named(new QLabel(this), QStringLiteral("Label7"), NcTextSupplyTemp));
    sketch_ = Named(new NightCoolingSketch(this), QStringLiteral("Sketch"));
    sketch_->setMinimumSize(300, 170);
    right->addWidget(sketch_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("ok"), NcTextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), NcTextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    page->addLayout(buttons);

    // The ticks and boxes are silent while loading_ is set; otherwise filling one widget in Show
    // would run a handler that reads others still holding old values.
    onChange(IndoorTempMinSet_, [this] { if (!loading_) IndoorTempMinSet_MouseUp(); });
    onChange(MinInAirTempSet_, [this] { if (!loading_) MinInAirTempSet_MouseUp(); });
    onChange(MaxInAirTempSet_, [this] { if (!loading_) MaxInAirTempSet_MouseUp(); });
    onChange(UseCoolingset_, [this] { if (!loading_) UseCoolingset_MouseUp(); });
    // The outdoor and the supply-air box of one limit share a handler, because the sketch depends
    // on which of the two is larger.
    onChange(MinTempUte_, [this] { if (!loading_) MinInAirTemp_Change(); });
    onChange(MinInAirTemp_, [this] { if (!loading_) MinInAirTemp_Change(); });
    onChange(MaxTempUte_, [this] { if (!loading_) MaxInAirTemp_Change(); });
    onChange(MaxInAirTemp_, [this] { if (!loading_) MaxInAirTemp_Change(); });
    onClick(ok, [this] { ok_Click(); });
    onClick(cancel, [this] { reject(); });
    SetFormLanguageTexts(*this, texts_);
}

// The window's numbers are read by one rule everywhere: a decimal comma or point.
double AktivnattkylaForm::number(const QLineEdit* box) const { return NumValueOrZero(box->text()); }

// The value is narrowed to float before it becomes text, the same precision as the system's limits
// and the numbers ok_Click stores.
void AktivnattkylaForm::setNumber(QLineEdit* box, double v) { box->setText(PlainText(DynamicValue(float(v)))); }

// Can be called again while the window is open: the widgets are refilled from the record, so
// entries not yet confirmed with OK are dropped. The limits are copied because ticks set later
// still need them.
void AktivnattkylaForm::Show(const NightCoolingSystemLimits& limits)
{
    limits_ = limits;
    closed_ = false;
    const AktivNattKylaRecord& a = record_;
    loading_ = true;
    // A stored option outside 0 to 5 falls back to option 3, the system's lowest indoor
    // temperature; a stored 7, for example, opens as 3. Without the check it would index past the
    // array.
    const int start = a.IndoorTempStartSet >= 0 && a.IndoorTempStartSet <= 5 ? a.IndoorTempStartSet : 3;
    IndoorTempStartSet_[std::size_t(start)]->setChecked(true);
    IndoorTempMinSet_->setChecked(a.IndoorTempMinSet != 0);
    MinInAirTempSet_->setChecked(a.MinInAirTempSet != 0);
    MaxInAirTempSet_->setChecked(a.MaxInAirTempSet != 0);
    // Each supply-air box starts from what it stands for: the system's limit under a tick, else the
    // stored one. A stored -999 only marks a limit taken from the system; read as a temperature it
    // would refuse a stored tick or become the other limit.
    setNumber(MinInAirTemp_, a.MinInAirTempSet != 0 ? limits_.lowestSupply : a.MinInAirTemp);
    setNumber(MaxInAirTemp_, a.MaxInAirTempSet != 0 ? limits_.highestSupply : a.MaxInAirTemp);
    setNumber(MinTempUte_, a.MinTempUte);
    setNumber(MaxTempUte_, a.MaxTempUte);
    // Cleared for now, since MinInAirTempSet_MouseUp can refuse a tick only while the chiller is
    // ticked. The stored choice is put back further down.
    UseCoolingset_->setChecked(false);
    Lowtempaction_[a.Lowtempaction == 1 ? 1 : 0]->setChecked(true);
    loading_ = false;
    // Now the handlers run once each to set texts and enabled states. The lower supply limit is
    // settled before the upper one, which is compared with it.
    IndoorTempStartSet_Click(start);
    IndoorTempMinSet_MouseUp();
    MinInAirTempSet_MouseUp();
    MaxInAirTempSet_MouseUp();
    // The chiller comes after the supply-air ticks, so that a tick stored with it is not refused anew.
    {
        // The stored flag is a float and is rounded before the test: 0.4 counts as off and 0.6 as
        // on. The signal is blocked because loading_ is already false and the handler is called
        // explicitly just below.
        const QSignalBlocker block(UseCoolingset_);
        UseCoolingset_->setChecked(std::nearbyint(a.UseCoolingset) != 0);
    }
    UseCoolingset_MouseUp();
    MinInAirTemp_Change();
    show();
    if (hooks_.centerInMain)
        hooks_.centerInMain(*this);
    raise();
    activateWindow();
}

// Fills the start temperature for the chosen option and opens the box for typing only under option
// 5. Returning to option 5 brings back the record's value, not what was typed before switching
// away. The numbers shown under the other options are for display; ok_Click stores -999 for them.
void AktivnattkylaForm::IndoorTempStartSet_Click(int index)
{
    switch (index) {
    case 3:
        setNumber(IndoorTempStart_, limits_.lowestIndoor);
        break;
    case 4:
        // The highest allowed temperature of the day serves as the cooling set point.
        setNumber(IndoorTempStart_, limits_.highestIndoor);
        break;
    case 5:
        setNumber(IndoorTempStart_, record_.IndoorTempStart);
        break;
    default:
        IndoorTempStart_->setText(QStringLiteral("-999"));
        break;
    }
    IndoorTempStart_->setEnabled(index == 5);
}

// Under a tick the box shows the system's lowest indoor temperature and is locked. Removing the
// tick loads the record's value, not an earlier unsaved entry.
void AktivnattkylaForm::IndoorTempMinSet_MouseUp()
{
    const bool ticked = IndoorTempMinSet_->isChecked();
    setNumber(IndoorTempMin_, ticked ? limits_.lowestIndoor : record_.IndoorTempMin);
    IndoorTempMin_->setEnabled(!ticked);
}

void AktivnattkylaForm::MinInAirTempSet_MouseUp()
{
    if (MinInAirTempSet_->isChecked()) {
        // Narrowed to float so that it compares fairly with the float limit. A typed 16.1 read as
        // double is slightly less than 16.1f, about 16.1000004, and would otherwise count as below
        // an equal limit.
        const float m = float(number(MinInAirTemp_));
        if (m < limits_.lowestSupply && UseCoolingset_->isChecked()) {
            prompt_.message(texts_.Strings(NcTextMinSupplyRefused), Buttons::Ok, Icon::None, texts_.Strings(NcTextCaption));
            setNumber(MinInAirTemp_, number(MaxInAirTemp_));
            // Clearing the tick would signal a change and run this handler again through its
            // unticked branch, overwriting the number just set.
            const QSignalBlocker block(MinInAirTempSet_);
            MinInAirTempSet_->setChecked(false);
            MinInAirTemp_->setEnabled(true);
        } else {
            setNumber(MinInAirTemp_, limits_.lowestSupply);
            MinInAirTemp_->setEnabled(false);
        }
    } else {
        const double x = number(MaxInAirTemp_);
        // Takes the smaller of the stored lower limit and the current upper one, so the pair stays
        // in order. With 15 stored, an upper box of 18 gives 15 and an upper box of 14 gives 14.
        setNumber(MinInAirTemp_, x < record_.MinInAirTemp ? x : record_.MinInAirTemp);
        MinInAirTemp_->setEnabled(true);
    }
}

// Mirror of the lower limit's handler, except that a tick can be refused whether or not the
// chiller is used. With a lower limit of 19 and a system limit of 18 the tick is taken back, and
// the box gets 19, the smallest upper limit that keeps the order.
void AktivnattkylaForm::MaxInAirTempSet_MouseUp()
{
    const float m = float(number(MinInAirTemp_));
    if (MaxInAirTempSet_->isChecked()) {
        if (m > limits_.highestSupply) {
            prompt_.message(texts_.Strings(NcTextMaxSupplyRefused), Buttons::Ok, Icon::None, texts_.Strings(NcTextCaption));
            setNumber(MaxInAirTemp_, m);
            const QSignalBlocker block(MaxInAirTempSet_);
            MaxInAirTempSet_->setChecked(false);
            MaxInAirTemp_->setEnabled(true);
        } else {
            setNumber(MaxInAirTemp_, limits_.highestSupply);
            MaxInAirTemp_->setEnabled(false);
        }
    } else {
        // The larger of the two wins: a lower limit of 16 with 18 stored gives 18, while a lower
        // limit of 20 gives 20. A stored -999 therefore gives way to an ordinary lower limit.
        setNumber(MaxInAirTemp_, m > record_.MaxInAirTemp ? m : record_.MaxInAirTemp);
        MaxInAirTemp_->setEnabled(true);
    }
}

// The highest supply temperature is on view only when the chiller may run. Its box keeps its
// number while hidden, and ok_Click still stores it.
void AktivnattkylaForm::UseCoolingset_MouseUp()
{
    const bool on = UseCoolingset_->isChecked();
    MaxInAirTemp_->setVisible(on);
    MaxInAirTempSet_->setVisible(on);
    Label6_->setVisible(on);
    sketch_->setShown(10, on);
    sketch_->setShown(11, on);
    if (!on)
        for (int line : {16, 20, 21, 24, 25})
            sketch_->setShown(line, false);
    // Must follow the switching above: with the chiller on it makes the final choice of lines from
    // the two upper limits, and with it off it returns at once and leaves them as set here.
    MaxInAirTemp_Change();
}

// Picks the lower part of the curve. With outdoor 12 and supply 16 it runs flat at the supply
// limit and then rises; with 16 and 16 it rises from the start; with 18 and 16 it also starts on
// the slope, and a separate guide marks the supply limit below it.
void AktivnattkylaForm::MinInAirTemp_Change()
{
    const double u = number(MinTempUte_), s = number(MinInAirTemp_);
    QSet<int> shown;
    if (u < s)
        shown = {5, 15, 8, 9};
    else if (u == s)
        shown = {13, 14, 7, 22};
    else
        shown = {13, 18, 19};
    for (int line : {5, 15, 8, 9, 13, 14, 7, 22, 18, 19, 23})
        sketch_->setShown(line, shown.contains(line));
}

// Picks the upper part of the curve. With outdoor 22 and supply 18 the slope levels off at the
// supply limit; with 16 and 18 it goes on to the outdoor limit, and a guide marks the supply limit
// above it. Equal limits take the second form.
void AktivnattkylaForm::MaxInAirTemp_Change()
{
    if (!UseCoolingset_->isChecked())
        return;
    const bool above = number(MaxTempUte_) > number(MaxInAirTemp_);
    for (int line : {16, 10, 11, 24})
        sketch_->setShown(line, above);
    for (int line : {17, 20, 21, 25})
        sketch_->setShown(line, !above);
}

// Order is checked when a box is left, not at each keystroke, because a half-typed number such as
// the 1 of 18 would look out of order. The event is passed on, so the box still does its own focus
// handling.
bool AktivnattkylaForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut)
        if (auto* box = qobject_cast<QLineEdit*>(o))
            lostFocus(box);
    return QDialog::eventFilter(o, e);
}

// Keeps lower and upper limits in order by changing only the box just left, to its partner's
// value. With 20 and 15, leaving the lower box makes it 15, while leaving the upper box makes it
// 20. Equal limits are accepted, and the indoor boxes belong to no pair.
void AktivnattkylaForm::lostFocus(QLineEdit* box)
{
    // A text that is no number is the number fields' to refuse; the order is checked between numbers.
    auto valid = [this](const QLineEdit* b) { return fields_.value(b).has_value(); };
    struct Pair {
        QLineEdit *low, *high;
        int lowered, raised;  // the messages of a corrected lower and upper limit
        bool supply;
    };
    const Pair pairs[] = {{MinTempUte_, MaxTempUte_, NcTextMinOutdoorLowered, NcTextMaxOutdoorRaised, false},
                          {MinInAirTemp_, MaxInAirTemp_, NcTextMinSupplyLowered, NcTextMaxSupplyRaised, true}};
    for (const Pair& p : pairs) {
        if (box != p.low && box != p.high)
            continue;
        if (valid(p.low) && valid(p.high) && number(p.low) > number(p.high)) {
            const bool low = box == p.low;
            // The number is corrected before the message appears, so a focus change while the
            // message is open already finds the pair in order.
            setNumber(box, number(low ? p.high : p.low));
            prompt_.message(texts_.Strings(low ? p.lowered : p.raised), Buttons::Ok, Icon::None,
                            texts_.Strings(NcTextCaption));
        }
        if (p.supply) {
            MinInAirTemp_Change();
            MaxInAirTemp_Change();
        }
    }
}

// Builds the new values in a copy of the record, so fields not edited here keep their values and a
// failed check leaves the record untouched. accept comes last and leads through done to the closed
// hook.
void AktivnattkylaForm::ok_Click()
{
    // Every shown number must be one before anything is stored.
    if (!fields_.checkAll())
        return;
    // Called on each OK that passes the check, even when no value differs; the changed hook below
    // is stricter.
    if (hooks_.newInput)
        hooks_.newInput();
    AktivNattKylaRecord a = record_;
    for (int i = 0; i < 6; ++i)
        if (IndoorTempStartSet_[std::size_t(i)]->isChecked()) {
            a.IndoorTempStartSet = Integer(i);
            // Only option 5 has a temperature of its own. For the others -999 is stored rather
            // than the number on screen, so the next Show takes the system's limit of that time.
            a.IndoorTempStart = i == 5 ? float(number(IndoorTempStart_)) : -999.0f;
            break;
        }
    a.IndoorTempMinSet = IndoorTempMinSet_->isChecked() ? 1 : 0;
    a.IndoorTempMin = a.IndoorTempMinSet == 1 ? -999.0f : float(number(IndoorTempMin_));
    a.MinInAirTempSet = MinInAirTempSet_->isChecked() ? 1 : 0;
    a.MinInAirTemp = a.MinInAirTempSet == 1 ? -999.0f : float(number(MinInAirTemp_));
    a.MaxInAirTempSet = MaxInAirTempSet_->isChecked() ? 1 : 0;
    a.MaxInAirTemp = a.MaxInAirTempSet == 1 ? -999.0f : float(number(MaxInAirTemp_));
    a.MinTempUte = float(number(MinTempUte_));
    a.MaxTempUte = float(number(MaxTempUte_));
    a.UseCoolingset = UseCoolingset_->isChecked() ? 1.0f : 0.0f;
    a.Lowtempaction = Lowtempaction_[1]->isChecked() ? 1 : 0;
    // Compared before the assignment, since afterwards the two would be equal. The hook runs after
    // it and so sees the new values.
    const bool changed = !(a == record_);
    record_ = a;
    if (changed && hooks_.changed)
        hooks_.changed();
    accept();
}

// accept, reject and the close box all pass through here. closed_ starts true and is cleared by
// Show, so a call without a preceding Show reports nothing. It is set before the hook runs, so a
// hook that closes the window again does not cause a second report.
void AktivnattkylaForm::done(int r)
{
    QDialog::done(r);
    if (closed_)
        return;
    closed_ = true;
    if (hooks_.closed)
        hooks_.closed();
}

}  // namespace kr7
