/*
 * Builds the panel's controls and keeps the limits, the captions and the figures in step with the
 * chosen kind and mode. A click on a mode or kind sets FixMode or ValueKind, changes the captions
 * and writes five limits into the boxes; the boxes' change handler stores them, and one recompute
 * then fills the result boxes and calls panelChanged. Typing a limit takes the same path from the
 * change handler on. Form_Load has to come first, since it checks that there are hours to show and
 * sets the starting state. The putting_ flag holds back recomputation while a set of limits is
 * half written.
 */
#include "results/views/extreme_panel.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "engine/driver/run_tables.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <limits>

namespace kr7 {

namespace {

enum : int {
    TitleText = 1046,
    DayText = 481,
    NightText = 480,
    MaxTempText = 1058,
    MinTempText = 1057,
    FixFrameText = 1047,
    TimeOptionText = 1048,
    TemperatureOptionText = 544,
    LevelHoursFrameText = 1055,
    SolarHoursFrameText = 1059,
    SolarLevelText = 1060,
    MaxSolarText = 1061,
    MinSolarText = 1062,
    TimeFrameText = 1063,
    TemperatureText = 1064,
    HoursUnitText = 1065,
    HoursLabelText = 1056,
    DegreeUnitText = 1067,
    SolarUnitText = 3931,
    KindFrameText = 1078,
    // The title is this number plus the kind, so indoor temperature (kind 2) has 1076; the titles
    // of kinds 0 to 3 must stay consecutive.
    FirstKindTitleText = 1074,
    OutdoorKindText = 1052,
    DampedKindText = 1051,
    IndoorKindText = 1050,
    SolarKindText = 1049,
    WeekdayText = 7578,
    HolidayText = 7579,
    CancelText = 287,
};

// The limits a kind switch puts into the boxes.
constexpr std::array<double, 5> SolarLevels{16, 8, 4, 2, 1};
constexpr std::array<double, 5> IndoorLevels{40, 35, 30, 25, 20};
// Serves both outdoor kinds, 0 and 1.
constexpr std::array<double, 5> OutdoorLevels{25, 20, 15, 10, 5};
// Used for any kind in time mode, where the limits are hours and not levels.
constexpr std::array<double, 5> HourLimits{1, 24, 48, 96, 240};
// The limits accepted: levels in °C or W/m², hours (above a year's 8760 h count as the whole year), of
// any size a Single holds; below -1000 lies no temperature, solar gain or number of hours.
constexpr double LowestLimit = -1000;
// A limit is stored as a float, so a larger number such as 1e40 could not be kept and lies out of
// range.
constexpr double HighestLimit = std::numeric_limits<float>::max();

QString plain(double v) { return PlainText(DynamicValue(v)); }

// A read-only result box. It shows a dash until recompute has written its first figure.
QLineEdit* valueBox(QWidget* parent, const QString& name)
{
    auto* b = Named(new QLineEdit(QStringLiteral("-"), parent), name);
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignRight);
    b->setMinimumWidth(70);
    b->setMaximumWidth(90);
    b->setProperty("DataText", true);  // figures, not texts
    return b;
}

}  // namespace

// fields_ takes the prompt and the texts from c_, not from the argument, which has been moved from
// by then. This needs c_ to stay declared before fields_ in the class.
ExtremePanelWindow::ExtremePanelWindow(ExtremeWindowContext context, const QString& name, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this)
{
    setObjectName(name);
    setProperty("Tag", int(TitleText));
    build();
}

void ExtremePanelWindow::build()
{
    auto indexed = [](const char* base, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i); };
    grid_ = new QGridLayout(this);

    // The highest and lowest values of the two day parts, and the mode.
    auto* top = new QGridLayout;
    periodid[0] = Named(new QLabel(this), indexed("periodid", 0), DayText);
    periodid[1] = Named(new QLabel(this), indexed("periodid", 1), NightText);
    top->addWidget(periodid[0], 0, 1, Qt::AlignHCenter);
    top->addWidget(periodid[1], 0, 2, Qt::AlignHCenter);
    for (int r = 0; r < 2; ++r) {
        Maxbeskr[r] = Named(new QLabel(this), indexed("Maxbeskr", r), r == 0 ? MaxTempText : MinTempText);
        dvardet[r] = valueBox(this, indexed("dvardet", r));
        nvardet[r] = valueBox(this, indexed("nvardet", r));
        top->addWidget(Maxbeskr[r], r + 1, 0);
        top->addWidget(dvardet[r], r + 1, 1);
        top->addWidget(nvardet[r], r + 1, 2);
    }
    temperrertid = Named(new QGroupBox(this), QStringLiteral("temperrertid"), FixFrameText);
    auto* modes = new QHBoxLayout(temperrertid);
    Fixlimit[0] = Named(new QRadioButton(temperrertid), indexed("Fixlimit", 0), TimeOptionText);
    Fixlimit[1] = Named(new QRadioButton(temperrertid), indexed("Fixlimit", 1), TemperatureOptionText);
    Fixlimit[1]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        modes->addWidget(Fixlimit[i]);
        // Connected to clicked, which setChecked does not emit: code that marks an option must
        // call the handler itself, as Form_Load and Form_Activate do.
        connect(Fixlimit[i], &QRadioButton::clicked, this, [this, i] { Fixlimit_Click(i); });
    }
    top->addWidget(temperrertid, 0, 3, 3, 1);
    top->setColumnStretch(4, 1);
    grid_->addLayout(top, 0, 0);

    // The five limits with their results; the weekday and holiday hours beside them.
    timframe = Named(new QGroupBox(this), QStringLiteral("timframe"), LevelHoursFrameText);
    auto* rows = new QGridLayout(timframe);
    periodid[2] = Named(new QLabel(timframe), indexed("periodid", 2), DayText);
    periodid[3] = Named(new QLabel(timframe), indexed("periodid", 3), NightText);
    rows->addWidget(periodid[2], 0, 2, Qt::AlignHCenter);
    rows->addWidget(periodid[3], 0, 3, Qt::AlignHCenter);
    dayTypeStack_ = new QStackedWidget(timframe);
    auto* columns = new QWidget(dayTypeStack_);
    auto* split = new QGridLayout(columns);
    split->setContentsMargins(0, 0, 0, 0);
    split->addWidget(Named(new QLabel(columns), QStringLiteral("HolidayHead"), HolidayText), 0, 0, 1, 2, Qt::AlignHCenter);
    split->addWidget(Named(new QLabel(columns), QStringLiteral("WeekdayHead"), WeekdayText), 0, 2, 1, 2, Qt::AlignHCenter);
    // In these two pairs the odd index carries the day text and the even one the night text, the
    // reverse of pairs 0/1 and 2/3.
    periodid[5] = Named(new QLabel(columns), indexed("periodid", 5), DayText);
    periodid[4] = Named(new QLabel(columns), indexed("periodid", 4), NightText);
    periodid[7] = Named(new QLabel(columns), indexed("periodid", 7), DayText);
    periodid[6] = Named(new QLabel(columns), indexed("periodid", 6), NightText);
    split->addWidget(periodid[5], 1, 0, Qt::AlignHCenter);
    split->addWidget(periodid[4], 1, 1, Qt::AlignHCenter);
    split->addWidget(periodid[7], 1, 2, Qt::AlignHCenter);
    split->addWidget(periodid[6], 1, 3, Qt::AlignHCenter);
    // Where the weekday and holiday hours don't apply, a blank panel covers their columns.
    HideIt = Named(new QWidget(dayTypeStack_), QStringLiteral("HideIt"));
    // recompute picks the page by number: 0 for these columns, 1 for the blank cover. The order of
    // the two calls must stay.
    dayTypeStack_->addWidget(columns);
    dayTypeStack_->addWidget(HideIt);
    for (int i = 0; i < 5; ++i) {
        inputv[i] = Named(new QLineEdit(timframe), indexed("inputv", i));
        inputv[i]->setAlignment(Qt::AlignRight);
        inputv[i]->setMinimumWidth(60);
        inputv[i]->setMaximumWidth(90);
        // Labels 0 and 1 describe the highest and lowest value; 2 to 6 stand behind the five limit
        // boxes and give their unit.
        Maxbeskr[i + 2] = Named(new QLabel(timframe), indexed("Maxbeskr", i + 2), HoursLabelText);
        dvarde[i] = valueBox(timframe, indexed("dvarde", i));
        nvarde[i] = valueBox(timframe, indexed("nvarde", i));
        dvardeh[i] = valueBox(columns, indexed("dvardeh", i));
        nvardeh[i] = valueBox(columns, indexed("nvardeh", i));
        dvardev[i] = valueBox(columns, indexed("dvardev", i));
        nvardev[i] = valueBox(columns, indexed("nvardev", i));
        rows->addWidget(inputv[i], i + 2, 0);
        rows->addWidget(Maxbeskr[i + 2], i + 2, 1);
        rows->addWidget(dvarde[i], i + 2, 2);
        rows->addWidget(nvarde[i], i + 2, 3);
        // Both grids put limit i in row i + 2, so the figures line up. The inner grid needs two
        // heading rows, which leaves row 1 of the outer one empty.
        split->addWidget(dvardeh[i], i + 2, 0);
        split->addWidget(nvardeh[i], i + 2, 1);
        split->addWidget(dvardev[i], i + 2, 2);
        split->addWidget(nvardev[i], i + 2, 3);
        // The name is looked up when it is asked for, because the frame's Tag changes with the
        // mode and the kind.
        fields_.addHeld(inputv[i], [this](const Texts& texts) { return texts.Strings(timframe->property("Tag").toInt()); },
                        LowestLimit, HighestLimit);
        onChange(inputv[i], [this, i] { inputv_Change(i); });
    }
    // Seven rows cover the headings in 0 and 1 and the limits in 2 to 6.
    rows->addWidget(dayTypeStack_, 0, 4, 7, 1);
    rows->setColumnStretch(5, 1);
    grid_->addWidget(timframe, 1, 0);

    // The value kinds and the buttons.
    Knapp_ram = Named(new QGroupBox(this), QStringLiteral("Knapp_ram"));
    auto* kinds = new QGridLayout(Knapp_ram);
    const int kindTexts[4] = {OutdoorKindText, DampedKindText, IndoorKindText, SolarKindText};
    for (int i = 0; i < 4; ++i) {
        Typeofvalues[i] = Named(new QRadioButton(Knapp_ram), indexed("Typeofvalues", i), kindTexts[i]);
        kinds->addWidget(Typeofvalues[i], i, 0);
        connect(Typeofvalues[i], &QRadioButton::clicked, this, [this, i] { Typeofvalues_Click(i); });
    }
    // Matches the starting ValueKind of 2.
    Typeofvalues[2]->setChecked(true);
    cancel_knapp = Named(new QPushButton(Knapp_ram), QStringLiteral("cancel_knapp"), CancelText);
    cancel_knapp->setProperty("CancelsInput", true);
    connect(cancel_knapp, &QPushButton::clicked, this, &QDialog::reject);
    kinds->addWidget(cancel_knapp, 3, 2);
    kinds->setColumnStretch(1, 1);
    grid_->addWidget(Knapp_ram, 2, 0);
}

// Sets a caption by its text number. For the window itself none of the casts below fits, so only
// its number is kept and the callers set the title separately.
void ExtremePanelWindow::setCaption(QWidget* control, int textNumber)
{
    // The caption follows the mode and the kind; the number goes with it, so a translation keeps it.
    control->setProperty("Tag", textNumber);
    const QString text = c_.texts.Strings(textNumber);
    if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(text);
    else if (auto* b = qobject_cast<QRadioButton*>(control))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(control))
        g->setTitle(text);
}

// Without tables, or with tables that hold no hours for this panel, it tells the user and returns
// before anything is changed or shown. Otherwise it resets kind and mode, opens the window and
// activates it.
bool ExtremePanelWindow::Form_Load()
{
    const RunTables* t = c_.results ? c_.results() : nullptr;
    if (!t || !HasExtremeHours(*t)) {
        c_.prompt.inform(c_.texts.Strings(NoCalculationText), Icon::Information, c_.texts.Strings(TitleText));
        return false;
    }
    SetFormLanguageTexts(*this, c_.texts);
    ValueKind = 2;
    c_.settings.FixTyp = 1;
    FixMode = 1;
    Fixlimit[1]->setChecked(true);
    Typeofvalues[2]->setChecked(true);
    // The stored levels, then the captions of the mode (which load the same levels).
    Fixlimit_Click(1);
    setCaption(this, FirstKindTitleText + ValueKind);
    setWindowTitle(c_.texts.Strings(FirstKindTitleText + ValueKind));
    // Modal over the main window, without waiting here.
    open();
    Form_Activate();
    return true;
}

void ExtremePanelWindow::activated()
{
    SetFormLanguageTexts(*this, c_.texts);
    if (c_.centerInMain)
        c_.centerInMain(*this);
}

void ExtremePanelWindow::changeEvent(QEvent* event)
{
    // ActivationChange also arrives when the window loses its activation, hence the test for being
    // the active window. The call is virtual, so the bar chart's own activated runs for that
    // window.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && isActiveWindow())
        activated();
}

void ExtremePanelWindow::Form_Activate()
{
    activated();
    // The option marked follows the kind shown, so the figures never stand under another kind's name.
    Typeofvalues[2]->setChecked(true);
    // FixMode is left as it was, so in time mode this puts the hours 1 to 240 and in level mode
    // the indoor levels.
    Typeofvalues_Click(2);
}

// Chooses the captions from ValueKind and FixMode, which must be set before. In level mode on
// indoor temperature the frame gets text 1055 after a mode click but 1078 after a kind switch; for
// solar gain it is 1059 in both cases.
void ExtremePanelWindow::setModeCaptions(bool forKindSwitch)
{
    const bool solar = ValueKind == 3;
    const bool level = FixMode == 1;
    int frame = solar ? SolarHoursFrameText : (level ? LevelHoursFrameText : TimeFrameText);
    if (forKindSwitch && !solar)
        frame = KindFrameText;
    setCaption(timframe, frame);
    setCaption(Fixlimit[1], solar ? int(SolarLevelText) : int(TemperatureText));
    setCaption(Maxbeskr[0], solar ? int(MaxSolarText) : int(MaxTempText));
    setCaption(Maxbeskr[1], solar ? int(MinSolarText) : int(MinTempText));
    // The unit is that of the limits typed, not of the results: hours in time mode, otherwise the
    // unit of the kind.
    const int unit = !level ? HoursUnitText : (solar ? SolarUnitText : DegreeUnitText);
    for (int i = 2; i <= 6; ++i)
        setCaption(Maxbeskr[i], unit);
}

void ExtremePanelWindow::putLimit(int i, double value)
{
    // Writing the box runs its change handler, which keeps the limit in the settings.
    inputv[i]->setText(plain(value));
}

// Changes between hour limits (index 0) and levels (index 1) and brings back the limits stored for
// that mode.
void ExtremePanelWindow::Fixlimit_Click(int index)
{
    // Comes before the boxes are written, because inputv_Change chooses the set to store in by
    // FixMode; with the old mode the new limits would overwrite the other set.
    FixMode = std::int16_t(index);
    c_.settings.FixTyp = std::int16_t(index);
    setModeCaptions(false);
    // The settings number the sets 1 for levels and 2 for hours, and the rows from 1.
    const int set = FixMode == 1 ? 1 : 2;
    // While this is set, each box written is stored but nothing is computed; otherwise the figures
    // would be worked out from a mix of old and new limits.
    putting_ = true;
    for (int i = 0; i < 5; ++i) {
        // In level mode the outdoor and solar kinds count from 0 in the first row.
        const bool fromZero = FixMode == 1 && ValueKind != 2 && i == 0;
        // The 0 goes through the change handler too, so it replaces the first level stored.
        putLimit(i, fromZero ? 0.0 : c_.settings.LimitValue(i + 1, set));
    }
    putting_ = false;
    // With the flag down again, this one call recomputes for the five new limits.
    inputv_Change(0);
}

// Unlike a mode click, a kind switch puts fixed limits and so replaces the stored ones of the
// current mode. Outdoor temperature in level mode gives 25, 20, 15, 10 and 5.
void ExtremePanelWindow::Typeofvalues_Click(int index)
{
    ValueKind = std::int16_t(index);
    setCaption(this, FirstKindTitleText + index);
    setWindowTitle(c_.texts.Strings(FirstKindTitleText + index));
    setModeCaptions(true);
    const std::array<double, 5>& limits =
        FixMode == 0 ? HourLimits : (index == 3 ? SolarLevels : (index == 2 ? IndoorLevels : OutdoorLevels));
    putting_ = true;
    for (int i = 0; i < 5; ++i)
        putLimit(i, limits[i]);
    putting_ = false;
    inputv_Change(0);
}

// Stores one limit, then recomputes unless a whole set is being written. Text that gives no value
// leaves the stored limit as it is.
void ExtremePanelWindow::inputv_Change(int index)
{
    // A limit that is a number in range is kept at once; a keystroke on the way to one is not.
    if (const auto v = fields_.value(inputv[index]))
        c_.settings.setLimitValue(index + 1, FixMode == 1 ? 1 : 2, float(*v));
    if (putting_)
        return;
    recompute();
}

// Works out the figures from the boxes as they stand. Every early return leaves the figures shown
// before and skips panelChanged.
void ExtremePanelWindow::recompute()
{
    const RunTables* t = c_.results ? c_.results() : nullptr;
    if (!t)
        return;
    ExtremeRequest r;
    // The radio button's index is used directly as the kind, so the enumeration has to keep the
    // order of the buttons.
    r.kind = ExtremeKind(ValueKind);
    r.mode = ExtremeMode(FixMode);
    for (int i = 0; i < 5; ++i) {
        const auto v = fields_.value(inputv[i]);
        if (!v)
            return;  // a limit being typed: the figures wait for a number
        r.limits[i] = *v;
    }
    // Without a callback the weekday, 1, is used.
    r.USERDAY_I = c_.dayType ? c_.dayType() : 1;
    r.dayTypesApart = c_.dayTypesApart && c_.dayTypesApart();
    const auto v = ComputeExtremeValues(*t, r);
    // No result for these limits, as with a level of 200000: the last figures stay.
    if (!v)
        return;
    for (int k = 0; k < 2; ++k) {
        // Element 0 is the highest value and 1 the lowest, like the two rows of boxes.
        dvardet[k]->setText(plain(v->dayHighLow[k]));
        nvardet[k]->setText(plain(v->nightHighLow[k]));
    }
    for (int i = 0; i < 5; ++i) {
        dvarde[i]->setText(plain(v->day[i]));
        nvarde[i]->setText(plain(v->night[i]));
    }
    // The hours split by day type belong to level mode; with no split in the result the blank page
    // covers their columns.
    if (FixMode == 1) {
        if (v->perDayType) {
            for (int i = 0; i < 5; ++i) {
                dvardev[i]->setText(plain(v->dayWeekday[i]));
                dvardeh[i]->setText(plain(v->dayHoliday[i]));
                nvardev[i]->setText(plain(v->nightWeekday[i]));
                nvardeh[i]->setText(plain(v->nightHoliday[i]));
            }
            dayTypeStack_->setCurrentIndex(0);
        } else {
            dayTypeStack_->setCurrentIndex(1);
        }
    }
    panelChanged();
}

void ExtremePanelWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // QDialog turns the close into reject(), so closing the window ends it in the same way as the
    // cancel button.
    QDialog::closeEvent(event);
}

}  // namespace kr7
