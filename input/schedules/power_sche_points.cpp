// The schedule window's switch point inserted from the list, the off value of the options panel and
// the error markers that say, beside the field concerned, why an input was refused.
#include "input/schedules/power_sche.h"

#include "input/schedules/power_sche_widgets.h"

#include "core/ui/binding.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace kr7 {

using namespace schedule_widgets;

namespace {
// The markers of the add dialog: a negative value, a negative value after midnight, a time outside the
// day.
constexpr int NegativeValueMarker = 0;
constexpr int NegativeMidnightMarker = 1;
constexpr int OutsideDayMarker = 6;
constexpr int NegativeText = 2211;
constexpr int OutsideDayText = 2226;
// The markers of the rescale panel: a negative new maximum (or single value), a negative new minimum,
// the new maximum and minimum both 0, the new single value 0.
constexpr int NegativeMaxMarker = 2;
constexpr int NegativeMinMarker = 3;
constexpr int BothZeroMarker = 4;
constexpr int ZeroValueMarker = 5;
constexpr int BothZeroText = 9253;
constexpr int ZeroValueText = 9254;
// The markers of a schedule that holds all the switch points it can: beside "+", in the add-change
// panel and beside the list.
constexpr int FullBesidePlus = 7;
constexpr int FullInAddPanel = 8;
constexpr int FullBesideList = 9;
constexpr int FullScheduleText = 5731;
}  // namespace

void PowerSche::buildPointTools()
{
    auto marker = [this](int index, QWidget* beside, int text) {
        QFrame* f = panel(this, arrayName(QStringLiteral("ErrorViewSh"), index));
        f->setStyleSheet(QStringLiteral("QFrame { background-color: rgb(255,0,0); } QLabel { color: white; font-weight: bold; }"));
        auto* row = new QHBoxLayout(f);
        row->setContentsMargins(4, 2, 6, 2);
        row->setSpacing(4);
        row->addWidget(label(f, arrayName(QStringLiteral("ErrorViewShArrow"), index), QStringLiteral("◄")));
        row->addWidget(label(f, arrayName(QStringLiteral("ErrorViewShText"), index), QString(), text));
        f->hide();
        ErrorViewSh_[static_cast<std::size_t>(index)] = {f, beside};
    };
    // The "-" button stands right of "+" whenever the schedule has changes to drop.
    marker(NegativeValueMarker, AdFoEff_, NegativeText);
    marker(NegativeMidnightMarker, AdFoEff_0_, NegativeText);
    marker(OutsideDayMarker, AdFoTime_, OutsideDayText);
    marker(NegativeMaxMarker, scalMaxNew_[0], NegativeText);
    marker(NegativeMinMarker, scalMinNew_, NegativeText);
    marker(BothZeroMarker, scalMinNew_, BothZeroText);
    marker(ZeroValueMarker, scalMaxNew_[1], ZeroValueText);
    marker(FullBesidePlus, Sub_l_, FullScheduleText);
    marker(FullInAddPanel, AdFoTime_, FullScheduleText);
    marker(FullBesideList, ListaSett_, FullScheduleText);
    ErrorViewShTimer_ = timer(this, QStringLiteral("ErrorViewShTimer"));
    connect(ErrorViewShTimer_, &QTimer::timeout, this, [this] { ErrorViewShTimer_Timer(); });

    // A press on a list column sets its focus code; the click acts only after such a press.
    for (int i = 0; i < 2; ++i)
        connect(Lista_[static_cast<std::size_t>(i)], &QListWidget::itemClicked, this, [this, i] { Lista_Click(i); });

    // The off value takes what is typed only while its box has the focus.
    offeff_->setProperty("FocusCode", 921);
    offeff_->installEventFilter(this);
    onChange(offeff_, [this] { offeff_Change(); });
    onClick(onoff_, [this] { onoff_Click(); });
}

bool PowerSche::ShowErrorMarker(bool refused, int index)
{
    if (!refused)
        return false;
    const ErrorMarker& m = ErrorViewSh_[static_cast<std::size_t>(index)];
    if (!m.frame)
        return true;
    // One refusal at a time: a marker still shown from an earlier one goes.
    ErrorViewShTimer_Timer();
    // The list's scroll bar shows only for a long list; the marker then stands beside the list itself.
    QWidget* beside = m.beside == ListaSett_ && !ListaSett_->isVisible() ? Lista_[1] : m.beside;
    m.frame->adjustSize();
    // Right of its field, pointing at it; left of it when the window has no room on the right.
    auto* arrow = m.frame->findChild<QLabel*>(arrayName(QStringLiteral("ErrorViewShArrow"), index));
    QPoint at = beside->mapTo(this, QPoint(beside->width() + 4, 0));
    bool right = at.x() + m.frame->width() <= width();
    if (!right)
        at.setX(std::max(0, beside->mapTo(this, QPoint(0, 0)).x() - m.frame->width() - 4));
    arrow->setText(right ? QStringLiteral("◄") : QStringLiteral("►"));
    at.setY(at.y() + (beside->height() - m.frame->height()) / 2);
    m.frame->move(at);
    m.frame->show();
    m.frame->raise();
    ErrorViewShTimer_->start();
    return true;
}

void PowerSche::ErrorViewShTimer_Timer()
{
    ErrorViewShTimer_->stop();
    for (const ErrorMarker& m : ErrorViewSh_)
        if (m.frame)
            m.frame->hide();
}

void PowerSche::Lista_Click(int index)
{
    // Only a click the user made: a row chosen by code does nothing. A click on a time does nothing.
    if (FocusCode_ != 7800 + index || index != 1)
        return;
    Shema& w = *WorkShema_;
    // The point array ends at index 100: a full schedule takes no further point.
    if (ShowErrorMarker(w.Ntal >= Shema::MaxChangePoints, FullBesideList))
        return;
    // The editor splits the interval of the time row chosen, counted from the scroll position (none
    // chosen counts as the first row, the 24:00 row as the last interval), in two at its middle: the
    // later points move one place on with their times and values, and both halves keep the interval's
    // value, so the schedule's profile stays as it was. A short table lists every point from 00:00 and
    // hides its scroll bar, whatever position it holds.
    const int first = ListaSett_->isHidden() ? 0 : ListaSett_->value();
    if (viewOnly_) {
        // The viewer puts the new point before the point of the time row chosen (none chosen counts as
        // the row above the first), halfway from the point before it and at half its value; 00:00
        // always stays the first point.
        const int j = std::clamp(Lista_[0]->currentRow() + first, 1, int(w.Ntal) + 1);
        for (int k = w.Ntal + 1; k >= j; --k) {
            w.Mat(k + 1, 0) = w.Mat(k, 0);
            w.Mat(k + 1, 1) = w.Mat(k, 1);
        }
        ++w.Ntal;
        w.Mat(j, 0) = w.Mat(j - 1, 0) + (w.Mat(j + 1, 0) - w.Mat(j - 1, 0)) / 2;
        w.Mat(j, 1) = w.Mat(j + 1, 1) / 2;
    } else {
        const int i = std::clamp(std::max(Lista_[0]->currentRow(), 0) + first, 0, int(w.Ntal));
        for (int k = w.Ntal + 1; k > i; --k) {
            w.Mat(k + 1, 0) = w.Mat(k, 0);
            w.Mat(k + 1, 1) = w.Mat(k, 1);
        }
        ++w.Ntal;
        w.Mat(i + 1, 0) = w.Mat(i, 0) + (w.Mat(i + 2, 0) - w.Mat(i, 0)) / 2;
        w.Mat(i + 1, 1) = w.Mat(i, 1);
    }
    Graf_->setCursor(Qt::ArrowCursor);
    w.DrawShema(0, *Graf_, 0, 0);
    // The list and the point table show the new point at once, so an edit in them edits the point
    // it shows.
    skriv_lista();
    // The rows are refilled without a redraw of the graph, which the list covers.
    redrawing_ = true;
    layoutRows();
    redrawing_ = false;
    Rem_po_->setEnabled(true);
    Sub_l_->setVisible(true);
    sorteraf_->setVisible(w.Ntal >= 2);
    orderCheck();
}

void PowerSche::offeff_Change()
{
    if (FocusCode_ != 921)
        return;
    // A text that is no number leaves the off value as it was.
    bool ok = false;
    const float v = QLocale().toFloat(offeff_->text(), &ok);
    if (ok)
        offValue_ = v;
    WorkShema_->DrawShema(0, *Graf_, 0, 0);
}

void PowerSche::onoff_Click()
{
    WorkShema_->DrawShema(0, *Graf_, 0, 0);
}

}  // namespace kr7
