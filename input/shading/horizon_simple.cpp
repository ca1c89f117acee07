/*
 * Edits a private copy of a horizon, reduced to one all-round part with a single elevation angle,
 * and writes to the caller's horizon only on OK or hand-over. Those two, like printing, first pull
 * the typed angle into the copy and go no further when the field refuses it. OK calculates on the
 * copy while window events keep running, so a running flag and disabled buttons keep a second
 * action out until the calculation returns.
 */
#include "input/shading/horizon_simple.h"
#include "input/shading/horizon_progress.h"

#include "input/shading/horizon_sketch.h"
#include "input/shading/horizon_texts.h"

#include "engine/shading/horizon_calculation.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace t = horizon_text;

// The all-round shape is laid on the copy before the angle field reads it. Ranges and densities
// that the stored part 0 had are replaced here, but the caller's horizon sees that only through
// ok() or handOver().
HorizontalShadingW1::HorizontalShadingW1(ShadingFactor& horizon, std::int16_t Mode, HorizonWindowHooks hooks,
                                         Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), target_(horizon), Mode_(Mode), hooks_(std::move(hooks)), prompt_(prompt), texts_(texts),
      fields_(new NumberFields(prompt, texts, this))
{
    setObjectName(QStringLiteral("HorizontalShadingW1"));
    setProperty("Tag", t::Caption);
    work_.CopyOf(target_);
    const bool collectors = Mode_ == 2;
    work_.Name = texts_.Strings(collectors ? t::CollectorName : t::BuildingName);
    // The horizon is one all-round part.
    auto& p = work_.Part(0);
    p.AngleLow = -180;
    p.AngleHigh = 180;
    p.BottomAngleLow = p.BottomAngleHigh = 0;
    p.OpacTopAngleLow = p.OpacTopAngleHigh = p.OpacBottomAngleLow = p.OpacBottomAngleHigh = 1;
    // Only the high end seeds the field, and takeAngle() writes one value to both ends: a part
    // stored with 10 and 25 opens as 25 and is level at 25 afterwards.
    angle_ = p.TopAngleHigh;

    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    form->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), t::AngleCaption), 0, 0);
    Hights_ = Named(new QLineEdit(this), QStringLiteral("Hights"));
    form->addWidget(Hights_, 0, 1);
    // A horizon below the eye (an obstacle lower than the viewing height) is kept as typed; only an
    // elevation beyond the zenith or the nadir is no angle at all.
    fields_->add(Hights_, t::HorizonAngleField, -90, 90, [this] { return angle_; }, [this](double v) { angle_ = v; },
                 [this](double v) { return PlainText(DynamicValue(float(v)), hooks_.locale); });
    fields_->show(Hights_);
    // Typing an angle puts the horizon in use.
    connect(Hights_, &QLineEdit::textEdited, this, [this] { work_.EditData = 1; });
    auto* note = Named(new QLabel(this), QStringLiteral("Label2"), t::DurationNote);
    note->setWordWrap(true);
    form->addWidget(note, 1, 0, 1, 2);
    layout->addLayout(form);

    // The angle help.
    AngleHelp_ = new AngleHelpPanel(prompt_, texts_, hooks_.locale, this);
    AngleHelp_->hide();
    layout->addWidget(AngleHelp_);

    // The progress display of the calculation.
    Actvate_ = Named(new QFrame(this), QStringLiteral("Actvate"));
    auto* progress = new QHBoxLayout(Actvate_);
    ActV_ = Named(new QLabel(QStringLiteral("-"), Actvate_), QStringLiteral("ActV"));
    ActvBase_ = Named(new QFrame(Actvate_), QStringLiteral("ActvBase"));
    ActvBase_->setFrameShape(QFrame::Box);
    // The fill is sized as a share of this width: with 13 steps, position 6.5 makes it 130 of the
    // 260 pixels.
    ActvBase_->setFixedSize(260, 14);
    ActvC_ = Named(new QFrame(ActvBase_), QStringLiteral("ActvC"));
    ActvC_->setStyleSheet(QStringLiteral("background-color: #3060c0;"));
    ActvC_->setGeometry(0, 0, 0, 14);
    auto* stop = Named(new QPushButton(Actvate_), QStringLiteral("Stop"), t::Stop);
    // The click only raises a flag; the calculation learns of it when it next calls stopRequested.
    connect(stop, &QPushButton::clicked, this, [this] { RunV = 1; });
    progress->addWidget(ActV_);
    progress->addWidget(ActvBase_);
    progress->addWidget(stop);
    Actvate_->hide();
    // Because the bar belongs to the layout, ShowHorizonProgress leaves it in place instead of
    // moving it to the window's corner.
    layout->addWidget(Actvate_);

    auto* buttons = new QHBoxLayout;
    auto* helpButton = Named(new QPushButton(this), QStringLiteral("Command1"), t::AngleHelp);
    auto* detalj = Named(new QPushButton(this), QStringLiteral("Detalj"), t::UseDetailed);
    auto* print = Named(new QPushButton(this), QStringLiteral("PrintIt"), t::SimplePrint);
    auto* okButton = Named(new QPushButton(this), QStringLiteral("ok"), t::SimpleOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), t::SimpleCancel);
    okButton->setDefault(true);
    print->setVisible(bool(hooks_.print));
    for (auto* b : {helpButton, detalj, print})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Stop is left out, since it must stay clickable while these are disabled.
    busyButtons_ = {helpButton, detalj, print, okButton, cancel};
    connect(helpButton, &QPushButton::clicked, this, [this] {
        angleHelp();
        AngleHelp_->show();
    });
    connect(detalj, &QPushButton::clicked, this, [this] { handOver(); });
    connect(print, &QPushButton::clicked, this, [this] {
        if (takeAngle() && hooks_.print)
            hooks_.print(work_);
    });
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    SetFormLanguageTexts(*this, texts_);
    // Must follow the translation, which puts the bare caption back on the angle labels.
    AngleHelp_->recompute();
}

HorizontalShadingW1::~HorizontalShadingW1() = default;

void HorizontalShadingW1::angleHelp() { AngleHelp_->recompute(); }

// Returns false with part 0 untouched when the field refuses its text. Otherwise both ends of the
// part get the same angle, which keeps the horizon level all round.
bool HorizontalShadingW1::takeAngle()
{
    if (!fields_->acceptAll())
        return false;
    auto& p = work_.Part(0);
    p.TopAngleHigh = float(angle_);
    p.TopAngleLow = p.TopAngleHigh;
    return true;
}

// Lets user input through while it updates the bar, so a click on Stop or Cancel arrives during
// the calculation. steps_ has to outlive the call: a start position of -13 stores 13 there for the
// positions that follow.
void HorizontalShadingW1::setAct(float pos)
{
    ShowHorizonProgress({Actvate_, ActV_, ActvBase_, ActvC_}, pos, steps_, hooks_.locale);
}

void HorizontalShadingW1::ok()
{
    // Events run inside the calculation, so this can be entered again before the first call has
    // returned.
    if (running_ || !takeAngle())
        return;
    running_ = true;
    for (auto* b : busyButtons_)
        b->setEnabled(false);
    shading::ShadingRun run;
    run.SetAct = [this](float pos) { setAct(pos); };
    run.stopRequested = [this] {
        QApplication::processEvents();
        return RunV == 1;
    };
    // Clears a stop left from an earlier run, which would otherwise end this one at its first
    // check.
    RunV = 0;
    bool computed = true;
    try {
        shading::Draw(work_, hooks_.siteLatitude ? hooks_.siteLatitude() : 0.0f, run);
    } catch (const RuntimeError& e) {
        prompt_.inform(e.message(), Icon::Exclamation);
        computed = false;
    }
    // An exception can skip the closing position 256 that normally hides the bar.
    Actvate_->hide();
    for (auto* b : busyButtons_)
        b->setEnabled(true);
    running_ = false;
    if (!computed)
        return;
    // Set before the copy, so that the caller's horizon is marked as calculated too.
    work_.Actual = 1;
    target_.CopyOf(work_);
    // Closes the window before the hooks run, so it is already hidden while the project is
    // calculated.
    accept();
    if (Mode_ == 2) {
        if (hooks_.collectorTest)
            hooks_.collectorTest();
        return;
    }
    if (target_.EditData == 1 && hooks_.deleteEntryVisible)
        hooks_.deleteEntryVisible(true);
    if (hooks_.StampProjectChange)
        hooks_.StampProjectChange();
    // The cause has to be named before calculate() starts the run it describes.
    if (hooks_.setCalcCause)
        hooks_.setCalcCause(QStringLiteral("Horizontalshading 2"));
    if (hooks_.calculate)
        hooks_.calculate();
}

// During a calculation this only requests a stop and keeps the dialog open, because ok() is still
// running on its members.
void HorizontalShadingW1::reject()
{
    if (running_) {
        RunV = 1;
        return;
    }
    // Judged by the caller's horizon, not the copy, so an angle typed and then cancelled does not
    // bring up the delete entry.
    if (Mode_ != 2 && target_.EditData == 1 && hooks_.deleteEntryVisible)
        hooks_.deleteEntryVisible(true);
    QDialog::reject();
}

void HorizontalShadingW1::handOver()
{
    if (running_ || !takeAngle())
        return;
    target_.CopyOf(work_);
    // Comes after the copy, which would otherwise overwrite it with the copy's mode. Nothing is
    // calculated here; the result code tells the caller to open the detailed editor.
    target_.WorkingMode = 5;
    done(HorizonHandedOver);
}

}  // namespace kr7
