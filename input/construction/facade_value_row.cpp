/*
 * Builds a row of option buttons, three panels and seven number boxes, and keeps the boxes
 * consistent while values and modes change. Leaving a box runs boxLeft, which rewrites the text in
 * standard form and spreads it by the rules of the row's kind. Selecting an option runs
 * optionChosen, which may ask first; applyChange then copies the boxes and shows the new panel.
 * The flags selecting_ and writing_ let the signal handlers tell the row's own changes from those
 * made by the user or another window.
 */
#include "input/construction/facade_value_row.h"

#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace kr7 {

namespace {

// In the order of the enum Box, which indexes this array; the row number is appended to give the
// object name.
const char* const BoxNames[FacadeValueRow::BoxCount] = {"v0", "vns0", "vov0", "vs0", "vo0", "vv0", "vn0"};
// The mode at each index of the option, panel and grid arrays; modeIndex is the inverse, so mode 4
// is at index 2.
constexpr int Modes[3] = {1, 2, 4};

}  // namespace

FacadeValueRow::FacadeValueRow(int row, Kind kind, const Captions& captions, NumberFields& fields, Prompt& prompt,
                               const Texts& texts, QWidget* parent)
    : QWidget(parent), row_(row), kind_(kind), captions_(captions), fields_(fields), prompt_(prompt), texts_(texts)
{
    setObjectName(QStringLiteral("FacadeValueRow_%1").arg(row));
    const QString index = QStringLiteral("_%1").arg(row);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    optionPanel_ = Named(new QWidget(this), QStringLiteral("Panel_ay") + index);
    auto* optionLayout = new QVBoxLayout(optionPanel_);
    optionLayout->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < 3; ++k) {
        const int mode = Modes[k];
        options_[k] = Named(new QRadioButton(optionPanel_), QStringLiteral("a_val_%1").arg(mode) + index,
                            captions.options[k]);
        optionLayout->addWidget(options_[k]);
        // Selected by the user or by another window: the row follows; its own re-selections do not.
        connect(options_[k], &QRadioButton::toggled, this, [this, mode](bool on) {
            // Changing the selection also toggles the button that loses it, with on false; only
            // the newly selected one starts a mode change.
            if (on && !selecting_)
                optionChosen(mode);
        });
    }
    optionLayout->addStretch();
    layout->addWidget(optionPanel_);

    for (int k = 0; k < 3; ++k) {
        panels_[k] = Named(new QGroupBox(this), QStringLiteral("Panel%1").arg(Modes[k]) + index, captions.panels[k]);
        grids_[k] = new QGridLayout(panels_[k]);
        grids_[k]->setColumnStretch(1, 1);
        layout->addWidget(panels_[k], 1);
    }
    for (int b = 0; b < BoxCount; ++b) {
        // Panel index by box: V0 in 0, the pair boxes in 1, the facade boxes in 2. Vv0, for
        // example, has enum value 5, so it goes into panel 2, takes facades[5 - 3] as its caption
        // and sits in grid row 2.
        const int k = b == V0 ? 0 : b <= Vov0 ? 1 : 2;
        auto* edit = Named(new QLineEdit(panels_[k]), QString::fromLatin1(BoxNames[b]) + index);
        edit->setMinimumWidth(70);
        boxes_[b] = edit;
        // The all-facades box has no caption of its own.
        int caption = 0;
        if (b >= Vs0)
            caption = captions.facades[b - Vs0];
        else if (b >= Vns0)
            caption = captions.pairs[b - Vns0];
        const int gridRow = b == V0 ? 0 : b <= Vov0 ? b - Vns0 : b - Vs0;
        if (caption != 0)
            grids_[k]->addWidget(Named(new QLabel(panels_[k]), QString::fromLatin1(BoxNames[b]) + QStringLiteral("Label") + index,
                                       caption),
                                 gridRow, 0);
        grids_[k]->addWidget(edit, gridRow, 1);
        // Leaving the box reads and spreads it; connected before the field's own check, which refuses a
        // text that is no number after this handler has left it alone.
        connect(edit, &QLineEdit::editingFinished, this, [this, b] { boxLeft(Box(b)); });
        // textChanged also fires when code sets the text, so a value put in by another window is
        // marked as not yet spread too.
        connect(edit, &QLineEdit::textChanged, this, [this, b] {
            if (!writing_)
                unspread_[std::size_t(b)] = true;
        });
        // Got focus: the whole text is selected, so that typing replaces it.
        edit->installEventFilter(this);
        const int title = captions.title;
        // V0 has no label, so a refusal message names it by the caption of its option.
        const int name = b == V0 ? captions.options[0] : caption;
        fields.addHeld(
            edit, [title, name](const Texts& t) { return t.Strings(title) + QStringLiteral(", ") + t.Strings(name); },
            -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    }
    // No panel shows until showValues is called, in agreement with mode_ being 0.
    for (QGroupBox* p : panels_)
        p->hide();
}

int FacadeValueRow::modeIndex(int mode)
{
    return mode == 1 ? 0 : mode == 2 ? 1 : mode == 4 ? 2 : -1;
}

QRadioButton* FacadeValueRow::option(int mode) const
{
    const int k = modeIndex(mode);
    return k < 0 ? nullptr : options_[k];
}

QGroupBox* FacadeValueRow::panel(int mode) const
{
    const int k = modeIndex(mode);
    return k < 0 ? nullptr : panels_[k];
}

QGridLayout* FacadeValueRow::panelGrid(int mode) const
{
    const int k = modeIndex(mode);
    return k < 0 ? nullptr : grids_[k];
}

void FacadeValueRow::setOptionsShown(bool shown) { optionPanel_->setVisible(shown); }

void FacadeValueRow::select(int mode)
{
    selecting_ = true;
    if (QRadioButton* o = option(mode)) {
        o->setChecked(true);
    } else {
        // No mode: no option is selected.
        for (QRadioButton* r : options_) {
            // An auto-exclusive group does not let its checked button be unchecked, so exclusivity
            // is lifted for the moment of clearing.
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }
    selecting_ = false;
}

void FacadeValueRow::showPanel(int mode)
{
    // An unknown mode gives -1, which matches no panel: all are hidden and mode_ becomes 0.
    const int k = modeIndex(mode);
    for (int j = 0; j < 3; ++j)
        panels_[j]->setVisible(j == k);
    mode_ = k < 0 ? 0 : mode;
}

// Pair and all-facades boxes are derived for display only: values {1, 2, 3, 4} put 1 in Vns0 and
// V0 and 2 in Vov0, while the facade boxes keep all four numbers in any mode.
void FacadeValueRow::showValues(const std::array<float, 4>& values, int mode)
{
    writing_ = true;
    for (int f = 0; f < 4; ++f)
        boxes_[Vs0 + f]->setText(NumberFieldText(values[f]));
    boxes_[Vns0]->setText(boxes_[Vs0]->text());
    boxes_[Vov0]->setText(boxes_[Vo0]->text());
    boxes_[V0]->setText(boxes_[Vs0]->text());
    writing_ = false;
    unspread_.fill(false);
    showPanel(mode);
    // Uses mode_ as showPanel has just set it, so an unknown stored mode arrives as 0 and clears
    // the options.
    select(mode_);
}

// Reads the facade boxes even while their panel is hidden; a box without a readable number counts
// as 0.
std::array<float, 4> FacadeValueRow::values() const
{
    std::array<float, 4> v{};
    for (int f = 0; f < 4; ++f)
        v[f] = static_cast<float>(fields_.value(boxes_[Vs0 + f]).value_or(0));
    return v;
}

// The target is no longer marked as unspread, since the row itself filled it; the mark of the
// source box is left to the caller.
void FacadeValueRow::copy(Box to, Box from)
{
    writing_ = true;
    boxes_[to]->setText(boxes_[from]->text());
    writing_ = false;
    unspread_[std::size_t(to)] = false;
}

void FacadeValueRow::spreadDown(Box from)
{
    unspread_[std::size_t(from)] = false;
    switch (from) {
    case V0:
        // The pair boxes must be filled first, because the next line copies the facades from them.
        copy(Vns0, V0), copy(Vov0, V0);
        copy(Vn0, Vns0), copy(Vs0, Vns0), copy(Vo0, Vov0), copy(Vv0, Vov0);
        break;
    case Vns0:
        copy(Vn0, Vns0), copy(Vs0, Vns0);
        break;
    case Vov0:
        copy(Vo0, Vov0), copy(Vv0, Vov0);
        break;
    default:
        break;
    }
}

// The mark protects facade values that differ behind a shared box. After showValues({1, 2, 3, 4},
// 1) a plain call changes nothing, but with always set V0 overwrites them and all four become 1.
// In modes 4 and 0 nothing is copied.
void FacadeValueRow::copyShownToFacades(bool always)
{
    if (mode_ == 1 && (always || unspread_[V0])) {
        copy(Vs0, V0), copy(Vv0, V0), copy(Vn0, V0), copy(Vo0, V0);
        unspread_[V0] = false;
    } else if (mode_ == 2) {
        // Each pair is judged by its own mark, so a new north/south value leaves east and west
        // alone.
        if (always || unspread_[Vns0])
            copy(Vs0, Vns0), copy(Vn0, Vns0);
        if (always || unspread_[Vov0])
            copy(Vv0, Vov0), copy(Vo0, Vov0);
        unspread_[Vns0] = unspread_[Vov0] = false;
    }
}

void FacadeValueRow::setAllFacades(float value)
{
    // Written without the writing_ guard, so the box is marked as unspread for a moment;
    // spreadDown clears the mark again.
    boxes_[V0]->setText(NumberFieldText(value));
    spreadDown(V0);
}

void FacadeValueRow::boxLeft(Box b)
{
    const std::optional<double> value = fields_.value(boxes_[b]);
    if (!value)
        return;  // the field's check refuses it
    // The text is rebuilt from the value rounded to float, so the box shows the number that
    // values() will return.
    const QString text = NumberFieldText(static_cast<float>(*value));
    if (boxes_[b]->text() != text) {
        writing_ = true;
        boxes_[b]->setText(text);
        writing_ = false;
    }
    if (kind_ == Kind::Walls) {
        spreadDown(b);
    } else {
        // The window kind keeps the pair and all-facades boxes up to date with the facade boxes too.
        switch (b) {
        case V0:
        case Vns0:
        case Vov0:
            spreadDown(b);
            // A pair value also becomes the all-facades value; V0 itself needs no copy.
            if (b != V0)
                copy(V0, b);
            break;
        case Vs0:
        case Vn0:
            // Only the pair and all-facades boxes take the value; the opposite facade keeps its
            // own until the mode changes.
            copy(Vns0, b), copy(V0, b);
            break;
        case Vo0:
        case Vv0:
            copy(Vov0, b), copy(V0, b);
            break;
        default:
            break;
        }
    }
    if (edited)
        edited();
}

// Returns whether the change may go on. With verification off the result is true whatever the
// answer, and always merely decides whether the question is still shown.
bool FacadeValueRow::confirmed(int question, bool always)
{
    const bool verify = verifyChanges && verifyChanges();
    if (!verify && !always)
        return true;
    // The program's own question box, with its yes and "no (go back)" buttons.
    MessageBoxes boxes(prompt_, texts_);
    const bool yes = boxes.OkForm(texts_.Strings(question)) == BoxAnswers::Yes;
    return !verify || yes;
}

void FacadeValueRow::optionChosen(int mode)
{
    // The clicked button is already checked here while mode_ still holds the old mode, so a
    // refusal has to select the old option again.
    const int from = mode_;
    if (from == mode)
        return;
    bool accepted = true;
    // Going to each facade, or from one value to pairs, overwrites no facade value here and needs
    // no question.
    if (mode == 1 && (from == 2 || from == 4))
        accepted = confirmed(captions_.toAllQuestion, false);
    else if (mode == 2 && from == 4)
        // The wall kind always asks here, but honours a "no" only while changes are verified.
        accepted = confirmed(captions_.toPairsQuestion, kind_ == Kind::Walls);
    if (!accepted) {
        select(from);
        return;
    }
    // Runs after the question and before any copying; on false the boxes stay as they are and
    // modeChanged is not called.
    if (mode == 1 && (from == 2 || from == 4) && pauseBeforeOneValue && !pauseBeforeOneValue())
        return;
    applyChange(from, mode);
    if (modeChanged)
        modeChanged(from, mode);
}

// Unlike a choice by option button, this neither pauses nor calls modeChanged; an unknown target
// mode is ignored.
void FacadeValueRow::follow(int from, int to)
{
    if (modeIndex(to) < 0)
        return;
    applyChange(from, to);
}

void FacadeValueRow::applyChange(int from, int to)
{
    if (kind_ == Kind::Walls) {
        if (to == 2 && from == 4) {
            // The pair boxes win over the facade boxes: with Vns0 1, Vov0 2 and facades {9, 2, 3,
            // 4} the result is {1, 2, 2, 1}, and the 9 is lost.
            copy(Vn0, Vns0), copy(Vs0, Vns0), copy(Vo0, Vov0), copy(Vv0, Vov0);
        } else if (to == 1 && (from == 2 || from == 4)) {
            // From pairs the north/south value is taken, from single facades the south value;
            // spreadDown then overwrites the pair boxes as well.
            copy(V0, from == 2 ? Vns0 : Vs0);
            spreadDown(V0);
        }
    } else {
        // Here the facade boxes are the source, so {1, 6, 3, 4} becomes {1, 6, 6, 1} for pairs and
        // {1, 1, 1, 1} for one value.
        if (to == 1 && (from == 2 || from == 4)) {
            // One value for all: the south value.
            copy(V0, Vs0), copy(Vo0, Vs0), copy(Vv0, Vs0), copy(Vn0, Vs0);
        } else if (to == 2) {
            // The pairs take the south and the east value.
            copy(Vns0, Vs0), copy(Vov0, Vo0), copy(Vn0, Vs0), copy(Vv0, Vo0);
        }
    }
    showPanel(to);
    select(to);
}

bool FacadeValueRow::eventFilter(QObject* watched, QEvent* event)
{
    // The selection is queued because a mouse click that gives the focus goes on to place the
    // cursor, which would undo a selection made at once.
    if (event->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    // Another window coming to the front (a message, a menu) takes no focus from the box: the user has
    // not left it.
    if (event->type() == QEvent::FocusOut && focusLeft) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            focusLeft();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kr7
