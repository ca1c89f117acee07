/*
 * Three dialogs: mean indoor temperatures for a chosen period, the climate's hours in a
 * temperature class, and an editor of the allowed indoor temperatures. The constructors build the
 * widgets once, and each Form_Load refreshes texts and values before showing the dialog, so it can
 * run at every opening. The first two only read: they ask the context for the run tables whenever
 * they draw, and show dashes, zeros or empty boxes when there are none. The editor works on a copy
 * of the project's limits and writes back on Ok.
 */
#include "results/views/indoor_views.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "engine/driver/run_tables.h"
#include "model/project/project_model.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

namespace kr7 {

namespace {

enum : int {
    CancelText = 287,
    OkText = 596,
    // The limits dialog's own button captions, "Ok" and "Cancel" in either language.
    PlainOkText = 16,
    PlainCancelText = 3032,
    DayText = 481,
    NightText = 480,
    WeekdayText = 7578,
    HolidayText = 7579,
    WeekdaysText = 4428,
    HolidaysText = 4429,
    DaytimeText = 4426,
    NighttimeText = 4427,
    WholeDayText = 2876,
    DegreeText = 3938,
    BracketedDegreeText = 4217,
    WholeYearText = 8410,
    // January's text; month m is at 3821 + m - 1, so December is at 3832.
    FirstMonthText = 3821,
    // Mean indoor temperatures.
    MeanTitleText = 5928,
    ShowPeriodText = 5929,
    TwoDecimalsText = 5930,
    YearMeanText = 5931,
    SummerMeanText = 5932,
    WinterMeanText = 5933,
    MonthMeanText = 5934,
    SummerText = 5935,
    WinterText = 5936,
    // The allowed indoor temperatures.
    LimitsTitleText = 5937,
    LowestText = 5938,
    HighestText = 5939,
    CoolingSetText = 5940,
    // The climate's hours of a class.
    FrequencyTitleText = 1832,
    FrequencyCancelText = 1833,
    MinText = 1834,
    MaxText = 1835,
    FirstFrequencyText = 1840,  // "Frekvens(0)=", then down to 1836 for level 4
    TemperatureOpenText = 1841,
    TemperatureCloseText = 5941,
    DayHeadText = 1022,
    NightHeadText = 1023,
};

// Periods of the means: the year, the months, the summer and the winter half.
constexpr int PeriodCount = 15;
// A highest allowed temperature or a cooling set point the system does not use.
constexpr float NotUsed = 999;
// The allowed temperatures accepted, °C: those of the climate-control system's window (-999 and 999 mark
// an unused one).
constexpr double LowestLimit = input_ranges::SystemTemperature.min;
constexpr double HighestLimit = input_ranges::SystemTemperature.max;

QLabel* frameLabel(QWidget* parent, const QString& name)
{
    auto* l = Named(new QLabel(parent), name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(70);
    l->setProperty("DataText", true);
    return l;
}

// A box the user can't edit. Its text still changes through setText and clear, and both emit
// textChanged, which koll uses to colour its boxes.
QLineEdit* dataBox(QWidget* parent, const QString& name)
{
    auto* b = Named(new QLineEdit(parent), name);
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignRight);
    b->setMaximumWidth(80);
    b->setProperty("DataText", true);
    return b;
}

QString indexed(const char* base, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i); }

}  // namespace

// ---- Mean indoor temperatures ----

IndoorTempAverageShow::IndoorTempAverageShow(IndoorViewsContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("IndoorTempAverageShow"));
    setProperty("Tag", int(MeanTitleText));
    auto* grid = new QGridLayout(this);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), ShowPeriodText), 0, 0);
    PeriodInd = Named(new QComboBox(this), QStringLiteral("PeriodInd"));
    grid->addWidget(PeriodInd, 0, 1, 1, 2);
    dec = Named(new QCheckBox(this), QStringLiteral("dec"), TwoDecimalsText);
    grid->addWidget(dec, 0, 3, 1, 2);
    const int heads[3] = {WeekdaysText, HolidaysText, YearMeanText};
    for (int j = 0; j < 3; ++j) {
        Head[j] = Named(new QLabel(this), indexed("MedelinomhustemperaturHead", j), heads[j]);
        grid->addWidget(Head[j], 1, j + 1, Qt::AlignHCenter);
    }
    const int captions[3] = {DaytimeText, NighttimeText, WholeDayText};
    // Value label of (row, column): rows day part, night part, whole day; columns weekdays, holidays, all.
    const int label[3][3] = {{0, 1, 6}, {2, 3, 7}, {4, 5, 8}};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(Named(new QLabel(this), indexed("MedelinomhustemperaturCaption", r), captions[r]), r + 2, 0);
        for (int col = 0; col < 3; ++col) {
            // Numbers 0 to 5 are the weekday and holiday columns, 6 to 8 the column for all days.
            // Form_Activate greys the first six by number and showPeriod's element table follows
            // the same numbering, so a change here must be made in both.
            const int i = label[r][col];
            Value[i] = frameLabel(this, indexed("MedelinomhustemperaturValue", i));
            grid->addWidget(Value[i], r + 2, col + 1);
        }
        grid->addWidget(Named(new QLabel(this), indexed("MedelinomhustemperaturSort", r), BracketedDegreeText), r + 2, 4);
    }
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CancelText);
    grid->addWidget(cancel, 5, 3, 1, 2);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(PeriodInd, &QComboBox::currentIndexChanged, this, [this] { showPeriod(); });
    connect(dec, &QCheckBox::toggled, this, [this] { showPeriod(); });
}

void IndoorTempAverageShow::Form_Load()
{
    SetFormLanguageTexts(*this, c_.texts);
    // Clearing and refilling the list moves its current index and would run showPeriod along the
    // way; the signals are held back and the explicit call below draws once.
    const QSignalBlocker quiet(PeriodInd);
    fillPeriods();
    PeriodInd->setCurrentIndex(0);
    {
        // Each opening starts with one decimal.
        const QSignalBlocker quietDecimals(dec);
        dec->setChecked(false);
    }
    showPeriod();
    show();
    raise();
}

// The position in the list is the period index used to read the means: 0 the year, 1 to 12 the
// months, 13 the summer and 14 the winter. The order of the items must therefore stay as it is,
// and their number must equal PeriodCount.
void IndoorTempAverageShow::fillPeriods()
{
    PeriodInd->clear();
    PeriodInd->addItem(c_.texts.Strings(WholeYearText));
    for (int m = 1; m <= 12; ++m)
        PeriodInd->addItem(c_.texts.Strings(FirstMonthText + m - 1));
    PeriodInd->addItem(c_.texts.Strings(SummerText));
    PeriodInd->addItem(c_.texts.Strings(WinterText));
}

// Refilling the list loses the selection, so it is saved and put back. Before the first Form_Load
// the list is empty and the index is -1; adding items would select the first, so -1 is restored.
// The figures don't depend on the language and are left alone, but the third heading is composed
// in code and has to be rebuilt.
void IndoorTempAverageShow::followLanguage()
{
    const int p = PeriodInd->currentIndex();
    const QSignalBlocker quiet(PeriodInd);
    fillPeriods();
    PeriodInd->setCurrentIndex(p >= 0 && p < PeriodCount ? p : -1);
    if (p >= 0 && p < PeriodCount)
        Head[2]->setText(periodHeading(p));
}

QString IndoorTempAverageShow::periodHeading(int p) const
{
    if (p == 0)
        return c_.texts.Strings(YearMeanText);
    if (p == 13)
        return c_.texts.Strings(SummerMeanText);
    if (p == 14)
        return c_.texts.Strings(WinterMeanText);
    // Reached for periods 1 to 12: period 3 joins the month-mean text and text 3823.
    return c_.texts.Strings(MonthMeanText) + QLatin1Char(' ') + c_.texts.Strings(FirstMonthText + p - 1);
}

void IndoorTempAverageShow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void IndoorTempAverageShow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; the test lets only
    // the gain through. The dialog is shown without blocking, so the results may have changed
    // while another window was active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void IndoorTempAverageShow::Form_Activate()
{
    // Without weekdays and holidays apart their columns repeat the whole week's: drawn light grey.
    const RunTables* t = c_.results ? c_.results() : nullptr;
    // Without results this is false too, so the dashes in the weekday and holiday columns are
    // grey.
    const bool two = t && t->Pl_DetailMode != 0;
    const QColor colour = two ? palette().color(QPalette::ButtonText) : QColor(192, 192, 192);
    auto paint = [&colour](QLabel* l) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
    };
    for (int i = 0; i < 6; ++i)
        paint(Value[i]);
    paint(Head[0]);
    paint(Head[1]);
}

void IndoorTempAverageShow::showPeriod()
{
    const int p = PeriodInd->currentIndex();
    // Covers index -1, which an empty list or a missing selection gives.
    if (p < 0 || p >= PeriodCount)
        return;
    const QString pattern = dec->isChecked() ? QStringLiteral("0.00") : QStringLiteral("0.0");
    Head[2]->setText(periodHeading(p));
    const RunTables* t = c_.results ? c_.results() : nullptr;
    // Element (day type, day part) of each value label.
    const int element[9][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {0, 0}};
    // Day type and day part 0 stand for all days and the whole day. Label 3 has element {2, 2} and
    // shows holidays at night; label 8 has {0, 0} and shows the overall mean of the period.
    for (int i = 0; i < 9; ++i)
        Value[i]->setText(t ? Format(t->Lv_IndoorMeanAcc(element[i][0], p, element[i][1]), pattern) : QStringLiteral("-"));
}

// ---- The climate's hours of a class ----

koll::koll(IndoorViewsContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("koll"));
    setProperty("Tag", int(FrequencyTitleText));
    auto* grid = new QGridLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(Named(new QLabel(this), indexed("Label1", 0), TemperatureOpenText));
    Text1[0] = dataBox(this, indexed("Text1", 0));
    top->addWidget(Text1[0]);
    top->addWidget(Named(new QLabel(this), indexed("Label1", 1), TemperatureCloseText));
    Text1[1] = dataBox(this, indexed("Text1", 1));
    top->addWidget(Text1[1]);
    top->addStretch(1);
    grid->addLayout(top, 0, 0, 1, 4);
    HScroll1 = Named(new QScrollBar(Qt::Horizontal, this), QStringLiteral("HScroll1"));
    HScroll1->setRange(-100, 100);
    HScroll1->setValue(0);
    HScroll1->setMinimumWidth(300);
    grid->addWidget(HScroll1, 1, 0, 1, 4);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), DayHeadText), 2, 2, Qt::AlignHCenter);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label3"), NightHeadText), 2, 3, Qt::AlignHCenter);
    // Boxes 0 to 4 hold the day hours and 5 to 9 the night hours of the same five levels, so level
    // j is in boxes j and 5 + j. The caption numbers fall as j rises.
    for (int j = 0; j < 5; ++j) {
        grid->addWidget(Named(new QLabel(this), indexed("Label1", j + 2), FirstFrequencyText - j), j + 3, 1);
        Text2[j] = dataBox(this, indexed("Text2", j));
        Text2[5 + j] = dataBox(this, indexed("Text2", 5 + j));
        grid->addWidget(Text2[j], j + 3, 2);
        grid->addWidget(Text2[5 + j], j + 3, 3);
    }
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(Named(new QLabel(this), indexed("MAX", i), i == 0 ? MaxText : MinText), 3 + 2 * i, 4);
        Text3[i] = dataBox(this, indexed("Text3", i));
        grid->addWidget(Text3[i], 4 + 2 * i, 4);
    }
    auto* close = Named(new QPushButton(this), QStringLiteral("Command1"), FrequencyCancelText);
    grid->addWidget(close, 3, 0);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    for (QLineEdit* box : Text2)
        connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
            box->setAutoFillBackground(true);
            QPalette p = box->palette();
            p.setColor(QPalette::Base, colourOf(text.toDouble()));
            box->setPalette(p);
        });
}

// The limits are exclusive and tested from the highest down, since a value above 1000 passes all
// the tests. 100 is not above 100 and gets the colour of the band above 20; 20 itself gets yellow,
// and 0 or less white.
QColor koll::colourOf(double v)
{
    if (v > 1000)
        return QColor(0, 0, 255);
    if (v > 500)
        return QColor(255, 0, 255);
    if (v > 100)
        return QColor(255, 0, 0);
    if (v > 20)
        return QColor(192, 64, 0);
    if (v > 0)
        return QColor(255, 255, 0);
    return QColor(255, 255, 255);
}

void koll::Form_Load()
{
    SetFormLanguageTexts(*this, c_.texts);
    const RunTables* t = c_.results ? c_.results() : nullptr;
    Text3[0]->setText(t ? PlainText(DynamicValue(t->climateStep.Kv_MaxTempReal(0))) : QString());
    Text3[1]->setText(t ? PlainText(DynamicValue(t->climateStep.Kv_MinTempReal(0))) : QString());
    // Each opening starts at the class of 0 °C with the boxes of a new window: they are filled when the
    // scroll bar moves.
    {
        const QSignalBlocker quiet(HScroll1);
        HScroll1->setValue(0);
    }
    for (QLineEdit* box : Text1)
        box->clear();
    // Clearing a box that held a figure also turns its background white, through the textChanged
    // connection.
    for (QLineEdit* box : Text2)
        box->clear();
    // Modal over the main window, without waiting here.
    open();
}

// The scroll bar counts classes of half a degree: position -25 is class -25, or -12.5 °C. Dividing
// by 2.0 keeps the half that integer division would drop. In Kv_ClimateHours the first index is 1
// for day and 2 for night, and the level starts at 1, hence j + 1.
void koll::HScroll1_Change()
{
    const int k = HScroll1->value();
    Text1[0]->setText(QString::number(k));
    Text1[1]->setText(PlainText(DynamicValue(k / 2.0)));
    const RunTables* t = c_.results ? c_.results() : nullptr;
    for (int j = 0; j < 5; ++j) {
        Text2[j]->setText(QString::number(t ? t->climateStep.Kv_ClimateHours(1, j + 1, k) : 0));
        Text2[5 + j]->setText(QString::number(t ? t->climateStep.Kv_ClimateHours(2, j + 1, k) : 0));
    }
}

// ---- The allowed indoor temperatures ----

KlomatTemperaturer::KlomatTemperaturer(IndoorViewsContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this)
{
    setObjectName(QStringLiteral("KlomatTemperaturer"));
    setProperty("Tag", int(LimitsTitleText));
    auto* grid = new QGridLayout(this);
    auto* weekday = Named(new QLabel(this), QStringLiteral("Label6"), WeekdayText);
    auto* holiday = Named(new QLabel(this), QStringLiteral("Label7"), HolidayText);
    grid->addWidget(weekday, 0, 1, 1, 2, Qt::AlignHCenter);
    grid->addWidget(holiday, 0, 3, 1, 2, Qt::AlignHCenter);
    // The object names don't run in column order: Label3 heads the third column and Label4 the
    // second. The columns are weekday day, weekday night, holiday day and holiday night.
    const char* parts[4] = {"Label2", "Label4", "Label3", "Label5"};
    std::array<QLabel*, 4> partHead{};
    for (int col = 0; col < 4; ++col) {
        partHead[col] = Named(new QLabel(this), QString::fromLatin1(parts[col]), col % 2 == 0 ? DayText : NightText);
        grid->addWidget(partHead[col], 1, col + 1, Qt::AlignHCenter);
    }
    // The weekday heading belongs here too: with one set of settings for all days neither day-type
    // heading applies, while the first day and night heads stay.
    holidayHeads_ = {weekday, holiday, partHead[2], partHead[3]};
    // Static because the caption functions given to fields_ read it after the constructor has
    // returned.
    static constexpr int rows[3] = {LowestText, HighestText, CoolingSetText};
    for (int r = 0; r < 3; ++r) {
        Label1[r] = Named(new QLabel(this), indexed("Label1", r), rows[r]);
        grid->addWidget(Label1[r], r + 2, 0);
        for (int col = 0; col < 4; ++col) {
            const int i = 4 * r + col;
            Value[i] = Named(new QLineEdit(QStringLiteral("-"), this), indexed("Value", i));
            Value[i]->setAlignment(Qt::AlignRight);
            Value[i]->setMaximumWidth(80);
            grid->addWidget(Value[i], r + 2, col + 1);
            // The caption is passed as a function, so it can be looked up in the language in use
            // at the time. The getter and setter touch work_ only; no project value changes while
            // the user types.
            fields_.add(
                Value[i], [r](const Texts& texts) { return texts.Strings(rows[r]); }, LowestLimit, HighestLimit,
                [this, i] { return double(work_[i]); }, [this, i](double v) { work_[i] = float(v); });
        }
    }
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), PlainOkText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), PlainCancelText);
    cancel->setProperty("CancelsInput", true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 5);
    connect(ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Turns a box number 0..11 into the project's own variable, by reference, so that loading and
// storing share one mapping. Box 6 is in row 1, the highest temperature; its day type is (6 % 4) /
// 2 + 1 = 2 and its day part 6 % 2 + 1 = 1, giving holidays by day.
float& KlomatTemperaturer::variable(int i) const
{
    auto& h = c_.project.hvac;
    const int d = (i % 4) / 2 + 1;
    const int part = i % 2 + 1;
    if (i < 4)
        return h.Lv_MinTillatenTemp(d, part);
    if (i < 8)
        return h.Lv_MaxTillatenTemp(d, part);
    return h.Lv_BörTemp(d, part);
}

void KlomatTemperaturer::Form_Load()
{
    SetFormLanguageTexts(*this, c_.texts);
    // work_ takes the edits, while loaded_ keeps the values as they were at opening, so that
    // Ok_Click can tell which boxes the user changed.
    for (int i = 0; i < 12; ++i)
        work_[i] = loaded_[i] = variable(i);
    fields_.showAll();
    // A highest temperature or a set point of 999 is not used: its box and, when all four are, its row
    // heading are hidden.
    for (int r = 1; r <= 2; ++r) {
        // The lowest temperatures, row 0, are left out of this test and are shown whatever their
        // value. 999 is exact in a float, so comparing for equality is reliable.
        bool any = false;
        for (int col = 0; col < 4; ++col) {
            const int i = 4 * r + col;
            Value[i]->setVisible(work_[i] != NotUsed);
            any = any || work_[i] != NotUsed;
        }
        Label1[r]->setVisible(any);
    }
    Label1[0]->setVisible(true);
    for (int col = 0; col < 2; ++col)
        Value[col]->setVisible(true);
    // One set of settings for all days: the holiday columns and the day-type headings go.
    const bool apart = c_.project.kr.HVACDAY == 1;
    for (QWidget* head : holidayHeads_)
        head->setVisible(apart);
    // Must come after the test for unused values: with one set of settings the holiday boxes are
    // hidden whatever that test decided. With separate sets, rows 1 and 2 already have their
    // visibility from it, but row 0 has to be shown again here, as an earlier opening may have
    // hidden it.
    for (int r = 0; r < 3; ++r)
        for (int col = 2; col < 4; ++col)
            if (!apart)
                Value[4 * r + col]->setVisible(false);
            else if (r == 0)
                Value[col]->setVisible(true);
    show();
    raise();
}

void KlomatTemperaturer::Ok_Click()
{
    // A refused entry leaves the dialog open and the project untouched.
    if (!fields_.acceptAll())
        return;
    // Only what the user changed: a limit changed elsewhere since the dialog opened keeps its new value.
    bool changed = false;
    for (int i = 0; i < 12; ++i) {
        float& v = variable(i);
        // A box loaded as 20 and edited to 21 is stored even if the project has since gone to 22.
        // If the project already holds 21, nothing is written and the box does not count as a
        // change.
        if (work_[i] != loaded_[i] && v != work_[i]) {
            v = work_[i];
            changed = true;
        }
    }
    // Called on every accepted Ok, also when nothing was stored; the flag tells the two cases
    // apart.
    if (c_.limitsStored)
        c_.limitsStored(QStringLiteral("KlomatTemp"), changed);
    accept();
}

}  // namespace kr7
