/*
 * Searches for the highest allowed indoor temperature at which the chiller power meets the power
 * available. Loading copies one day type's limits from the project into work_ and takes the
 * present power P and warmest indoor temperature V. A search then moves work_.maxTemp in whole
 * degrees and afterwards in tenths, and each trial calculation renews P and V, which steer the
 * next move. The project is untouched until ok_Click writes work_ back and asks for a
 * recalculation. Trials let waiting events through, so searching_ guards against clicks and
 * closing halfway.
 */
#include "results/views/indoortempcalc.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/project_model.h"
#include "model/results/resultat.h"
#include "model/project/input_ranges.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Text numbers for the language file: most are bound to controls and translated on loading, while
// FailedText is fetched when a search fails.
enum : int {
    TitleText = 1792,
    SearchText = 1793,
    DescriptionText = 1794,
    AvailableText = 1795,
    IndoorTempText = 1796,
    ChillerText = 1797,
    FailedText = 1798,
    AssumptionText = 7472,
    HowToText = 7473,
    OkText = 596,
    CancelText = 287,
    KwText = 3932,
    BracketedDegreeText = 4218,
};

// The highest allowed temperature the search may try, °C.
constexpr float LowestTemp = 0;
// Both ends may still be tried: 50 is calculated, 51 ends the search.
constexpr float HighestTemp = 50;
// The chiller powers accepted, kW: any that is not negative.
constexpr double HighestPower = input_ranges::SingleMax;

QString plain(double v) { return PlainText(DynamicValue(v)); }

QLabel* wrapped(QWidget* parent, const QString& name, int text)
{
    auto* l = Named(new QLabel(parent), name, text);
    l->setWordWrap(true);
    l->setMinimumWidth(420);
    return l;
}

QLabel* figure(QWidget* parent, const QString& name)
{
    auto* l = Named(new QLabel(parent), name);
    l->setMinimumWidth(70);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setProperty("DataText", true);
    return l;
}

}  // namespace

// Adds the two cooling machines' figures for day (1) and for night (2), takes the larger sum and
// scales it by the total area. With 30 + 5 by day, 20 + 2 by night and an area of 2000 the result
// is 35 * 2000 / 1000 = 70. The sums are made in double and narrowed only at the end.
float MaxKylaskin(const ResultatClass& r, float Kr_Totalyta)
{
    const double day = double(r.CoolMachEl()->Eff(1)) + r.CoolMachWaterEl()->Eff(1);
    const double night = double(r.CoolMachEl()->Eff(2)) + r.CoolMachWaterEl()->Eff(2);
    return float(std::max(day, night) * Kr_Totalyta / 1000);
}

// fields_ is built from c_, as the context has been moved from by then; c_ must therefore stay
// declared before fields_ in the class.
Indoortempcalc::Indoortempcalc(LimitedCoolingContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this)
{
    setObjectName(QStringLiteral("Indoortempcalc"));
    setProperty("Tag", int(TitleText));
    auto* grid = new QGridLayout(this);
    grid->addWidget(wrapped(this, QStringLiteral("Label7_0"), AssumptionText), 0, 0, 1, 4);
    grid->addWidget(wrapped(this, QStringLiteral("Label7_1"), HowToText), 1, 0, 1, 4);
    grid->addWidget(wrapped(this, QStringLiteral("Beskr"), DescriptionText), 2, 0, 1, 4);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label3"), AvailableText), 3, 0);
    kylmask = Named(new QLineEdit(QStringLiteral("20"), this), QStringLiteral("kylmask"));
    kylmask->setAlignment(Qt::AlignRight);
    kylmask->setMaximumWidth(90);
    grid->addWidget(kylmask, 3, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), KwText), 3, 2);
    // Made before the field's own check on leaving the box, so that an emptied box is taken as 0 kW.
    connect(kylmask, &QLineEdit::editingFinished, this, [this] { emptyIsNoPower(); });
    fields_.addHeld(kylmask, AvailableText, 0, HighestPower);
    opt1 = Named(new QPushButton(this), QStringLiteral("opt1"), SearchText);
    grid->addWidget(opt1, 4, 0);
    StepG = Named(new QFrame(this), QStringLiteral("StepG"));
    StepG->setFrameShape(QFrame::Box);
    StepG->setFixedHeight(18);
    // The bar lies inside StepG without a layout, so its geometry is set by hand: one pixel in
    // from the frame, 16 high in a frame of 18, and width 0 until a search runs.
    Step = Named(new QFrame(StepG), QStringLiteral("Step"));
    // Without this the frame would not paint its own background and the bar's colour would not
    // show.
    Step->setAutoFillBackground(true);
    QPalette bar = Step->palette();
    bar.setColor(QPalette::Window, QColor(0, 0, 128));
    Step->setPalette(bar);
    Step->setGeometry(1, 1, 0, 16);
    StepG->hide();
    grid->addWidget(StepG, 4, 1, 1, 3);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label4"), IndoorTempText), 5, 0);
    indoortemp = figure(this, QStringLiteral("indoortemp"));
    grid->addWidget(indoortemp, 5, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label6"), BracketedDegreeText), 5, 2);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label5"), ChillerText), 6, 0);
    aktuell_coolm = figure(this, QStringLiteral("aktuell_coolm"));
    grid->addWidget(aktuell_coolm, 6, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), KwText), 6, 2);
    ok = Named(new QPushButton(this), QStringLiteral("ok"), OkText);
    cancel = Named(new QPushButton(this), QStringLiteral("cancel"), CancelText);
    cancel->setProperty("CancelsInput", true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 7, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    connect(opt1, &QPushButton::clicked, this, [this] { opt1_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cancel_Click(); });
}

void Indoortempcalc::Form_Load()
{
    SetFormLanguageTexts(*this, c_.texts);
    const auto& h = c_.project.hvac;
    // Without a callback the window works on day type 1. The choice is kept in work_, so ok_Click
    // writes to the same day type even if the selection has changed since.
    const std::int16_t d = c_.dayType ? c_.dayType() : 1;
    // Only part 1 of the day is read here and written back on Ok; the limits of part 2 stay as
    // they are.
    work_ = {d, h.Lv_MaxTillatenTemp(d, 1), h.Lv_BörTemp(d, 1), h.Lv_MinTillatenTemp(d, 1),
             std::int16_t(h.Bl_UserFlowSel(d))};
    const LimitedCoolingTrial now = c_.current ? c_.current() : LimitedCoolingTrial{};
    P = now.chillerPower;
    // A downward search compares V with the new limit before its first trial, so it needs a value
    // from the start.
    V = now.warmestIndoor;
    indoortemp->setText(Format(work_.maxTemp, QStringLiteral("0.00")));
    aktuell_coolm->setText(Format(P, QStringLiteral("0.00")));
    // The power available starts at the power the building has now.
    kylmask->setText(aktuell_coolm->text());
    // Ok stays without effect until a search has been started in this opening of the window.
    searched_ = false;
    ok->setEnabled(false);
    opt1->setEnabled(true);
    cancel->setEnabled(true);
    StepG->hide();
    // Modal over the main window, without waiting here.
    open();
}

// Calculates one trial with work_ as it stands, so callers set the limits first. P and V are
// renewed before the events are let through; those repaint the bar but can also deliver clicks.
void Indoortempcalc::step()
{
    const LimitedCoolingTrial t = c_.trial ? c_.trial(work_) : LimitedCoolingTrial{};
    P = t.chillerPower;
    V = t.warmestIndoor;
    if (c_.pendingEvents)
        c_.pendingEvents();
}

// An empty box means no cooling power at all, 0 kW; the box shows the 0 it stands for. A letter is
// still refused with a message and the old value kept.
void Indoortempcalc::emptyIsNoPower()
{
    if (kylmask->text().trimmed().isEmpty())
        kylmask->setText(QStringLiteral("0"));
}

void Indoortempcalc::opt1_Click()
{
    if (searching_)
        return;
    // Repeated here because a click can arrive without the box having lost the focus.
    emptyIsNoPower();
    const auto A = fields_.value(kylmask);
    if (!A) {
        fields_.check(kylmask);
        return;
    }
    // Held for the whole search, so both phases aim at the same power.
    available_ = *A;
    searching_ = true;
    // Set before the outcome is known: after a failure that does not lock the buttons, Ok can
    // still store the limits reached.
    searched_ = true;
    // A click during the search would act in the middle of a step: the buttons wait for its end.
    opt1->setEnabled(false);
    ok->setEnabled(false);
    cancel->setEnabled(false);
    Step->resize(0, Step->height());
    StepG->show();
    // The search lets the program choose the air flow.
    if (work_.flowSel == 1)
        work_.flowSel = -1;
    // Too little power calls for a higher limit, ample power allows a lower one. When the two are
    // equal both phases end at once and the limit stays.
    const bool up = available_ < P;
    bool normal = runPhase(up ? Phase::CoarseUp : Phase::CoarseDown);
    // The whole degrees usually overshoot, so the direction is chosen anew. With 10 kW available
    // and 11.3 kW needed at 23 °C but 9.9 at 24, the first phase stops at 24 and the second goes
    // down in tenths until the need is 10 kW or more.
    if (normal)
        normal = runPhase(available_ < P ? Phase::FineUp : Phase::FineDown);
    // After a failure the texts and these two buttons have already been set by fail; only cancel
    // is released for either outcome.
    if (normal) {
        aktuell_coolm->setText(Format(P, QStringLiteral("0.0")));
        StepG->hide();
        ok->setEnabled(true);
        opt1->setEnabled(true);
    }
    cancel->setEnabled(true);
    searching_ = false;
}

// Moves the limit one way until P reaches or passes the available power and then returns true. A
// false return means that fail has already shown its message and set the buttons.
bool Indoortempcalc::runPhase(Phase phase)
{
    const bool upward = phase == Phase::CoarseUp || phase == Phase::FineUp;
    const float stepSize = (phase == Phase::CoarseUp || phase == Phase::CoarseDown) ? 1.0f : 0.1f;
    const double A = available_;
    while (upward ? A < P : A > P) {
        // A reference, so each new value goes straight into the limits the next trial uses.
        float& T = work_.maxTemp;
        T = upward ? T + stepSize : T - stepSize;
        if (T > HighestTemp || T < LowestTemp) {
            // Only the first upward phase names the bound it passed and locks the buttons. The
            // bound below 0 can be met upward too, when the limit started there: -5 becomes -4,
            // which is still too low.
            if (phase == Phase::CoarseUp)
                fail(T > HighestTemp ? QStringLiteral(" (MaxTemp > 50)") : QStringLiteral(" (MaxTemp < 0)"), true);
            else
                fail(QString(), false);
            return false;
        }
        if (!upward) {
            // V comes from the previous trial. If it was 24.2 and the limit has just gone down to
            // 24, the limit becomes 24.7 and the search ends.
            if (V >= T) {
                // The building is warmer than the limit even at full cooling: half a kelvin above it.
                T = V + 0.5f;
                work_.setPoint = std::min(work_.setPoint, T);
                work_.minTemp = std::min(work_.minTemp, T);
                indoortemp->setText(plain(T));
                step();
                fail(QStringLiteral(" (IATemp >= MaxTemp)"), true);
                return false;
            }
            // The set point and lowest temperature may not lie above the highest. With 24 and 20
            // under a limit lowered to 23 they become 23 and 20; a later upward phase does not
            // raise them again.
            work_.setPoint = std::min(work_.setPoint, T);
            work_.minTemp = std::min(work_.minTemp, T);
        }
        indoortemp->setText(plain(T));
        // No chiller power is in use although some is available, so the first downward phase ends
        // here without trying further degrees.
        if (phase == Phase::CoarseDown && P == 0) {
            fail(QString(), false);
            return false;
        }
        // Upward the bar fills as the need falls towards what is available: 10 of 12.5 kW gives
        // 0.8. Downward the ratio is above 1 and is cut to a full bar. A need of 0 is taken as
        // full, which avoids the division.
        const double share = P != 0 ? std::min(1.0, std::abs(A / P)) : 1.0;
        Step->resize(int(share * (StepG->width() - 2)), Step->height());
        // Comes after the resize, so that the events let through in the trial can paint the new
        // width.
        step();
    }
    return true;
}

// With lockOut neither Ok nor a new search is possible until the window is loaded again; otherwise
// both are open. Cancel is released by opt1_Click afterwards.
void Indoortempcalc::fail(const QString& suffix, bool lockOut)
{
    c_.prompt.message(c_.texts.Strings(FailedText) + suffix, Buttons::Ok);
    Restoreit();
    if (lockOut) {
        ok->setEnabled(false);
        opt1->setEnabled(false);
    } else {
        ok->setEnabled(true);
        opt1->setEnabled(true);
    }
}

// Does not go back to the starting limits: it calculates once more with those in work_ and shows
// that limit and its power. The trial must come before P is shown.
void Indoortempcalc::Restoreit()
{
    indoortemp->setText(plain(work_.maxTemp));
    step();
    aktuell_coolm->setText(plain(P));
    ok->setVisible(true);
}

void Indoortempcalc::ok_Click()
{
    if (searching_ || !searched_)
        return;
    auto& h = c_.project.hvac;
    const std::int16_t d = work_.dayType;
    // All four values go in before the recalculation, which is handed only the name of its origin
    // and no limits.
    h.Lv_MaxTillatenTemp(d, 1) = work_.maxTemp;
    h.Lv_BörTemp(d, 1) = work_.setPoint;
    h.Lv_MinTillatenTemp(d, 1) = work_.minTemp;
    h.Bl_UserFlowSel(d) = work_.flowSel;
    if (c_.recalculate)
        c_.recalculate(QStringLiteral("Inomhustemperatur 2"));
    accept();
}

void Indoortempcalc::cancel_Click()
{
    if (searching_)
        return;
    // The search calculated copies: the project holds what it held when the window opened.
    reject();
}

void Indoortempcalc::closeEvent(QCloseEvent* event)
{
    // Never in the middle of a step.
    if (searching_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace kr7
