#include "results/views/energy_balance_day.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"
#include "output/charts/bar_chart.h"
#include "results/views/energy_balance.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCheckBox>
#include <QChart>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Language texts of the window.
enum : int {
    EbdCaptionText = 6550,           // "Värmebalans vid olika temperaturer"
    EbdYearButtonText = 9339,        // "Årsbalans"
    EbdMonthButtonText = 1671,       // "Månadsbalans"
    EbdTemperatureButtonText = 544,  // "Temperatur"
    EbdWholeDayText = 2876,          // "Dygn"
    EbdDayText = 481,                // "Dag"
    EbdNightText = 480,              // "Natt"
    EbdTotalText = 6542,             // "Totalt"
    EbdTableText = 6554,             // "Tabell"
    EbdDayNumberText = 6555,         // "Dagnummer"
    EbdNotSetText = 1672,            // "ej satt"
    EbdFrequencyText = 6558,         // "Frekvens i timmar"
    EbdPowerPerM2AxisText = 2233,    // "Effekt [W/m²]"
    EbdPowerKwAxisText = 1091,       // "Effekt [kW]"
    EbdNoDetailedFileText = 1676,    // "Det finns ingen fil som ger temperaturdetaljeringen för denna ort!"
};

struct RowColours {
    QColor back;
    QColor text;
};

// The table rows 1..19 echo the series colours.
RowColours RowColour(int row)
{
    if (row == 1) return {QColor(192, 0, 0), Qt::black};
    if (row == 2) return {QColor(255, 128, 0), Qt::black};
    if (row == 3) return {QColor(255, 255, 0), Qt::black};
    if (row == 4) return {QColor(64, 0, 0), Qt::white};
    if (row <= 7) return {QColor(0, 192, 0), Qt::black};
    if (row == 8) return {QColor(0, 255, 255), Qt::white};
    if (row == 9) return {QColor(128, 128, 255), Qt::white};
    if (row == 10) return {QColor(0, 0, 192), Qt::white};
    if (row <= 15) return {QColor(192, 192, 192), Qt::black};
    if (row <= 17) return {QColor(255, 255, 255), Qt::black};
    if (row == 18) return {QColor(0, 0, 0), Qt::white};
    return {QColor(255, 0, 255), Qt::black};
}

// Every 30th day names its bar; the others stay unnamed so that the labels stay readable.
QString DayCategory(int day, const QString& dayWord)
{
    return (day - 1) % 30 == 0 ? dayWord + QLatin1Char(' ') + QString::number(day) : QString();
}

void SetTag(QObject* control, int number) { control->setProperty("Tag", number); }

}  // namespace

EnergybalanceDay::EnergybalanceDay(EnergyBalanceContext& context, QWidget* parent) : QDialog(parent), c_(context)
{
    setObjectName(QStringLiteral("EnergybalanceDay"));
    SetTag(this, EbdCaptionText);
    build();
    SetFormLanguageTexts(*this, *c_.texts);
    nameRows();
}

void EnergybalanceDay::nameRows()
{
    for (int r = 1; r <= balance::DaySeriesCount; ++r)
        RowName[r]->setText(balance::DaySeriesLabel(r, *c_.texts));
}

void EnergybalanceDay::build()
{
    auto* bar = new QHBoxLayout;
    const int periods[3] = {EbdYearButtonText, EbdMonthButtonText, EbdTemperatureButtonText};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("ChangePeriod_%1").arg(i));
        SetTag(b, periods[i]);
        // Enter in the day-number box shows that day's table; it never switches to another window.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { ChangePeriod_Click(i); });
        bar->addWidget(b);
    }
    bar->addSpacing(12);
    const int parts[3] = {EbdWholeDayText, EbdDayText, EbdNightText};
    auto* picture1 = new QFrame(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    auto* p1 = new QHBoxLayout(picture1);
    p1->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        DayPeriod[i] = new QRadioButton(picture1);
        DayPeriod[i]->setObjectName(QStringLiteral("DayPeriod_%1").arg(i));
        SetTag(DayPeriod[i], parts[i]);
        p1->addWidget(DayPeriod[i]);
        connect(DayPeriod[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !filling_) {
                PeriodIndex = i;
                deferDrawing();
            }
        });
    }
    bar->addWidget(picture1);
    bar->addSpacing(12);
    auto* picture2 = new QFrame(this);
    picture2->setObjectName(QStringLiteral("Picture2"));
    auto* p2 = new QHBoxLayout(picture2);
    p2->setContentsMargins(0, 0, 0, 0);
    const char* units[2] = {"[W/m²]", "[kW]"};
    for (int i = 0; i < 2; ++i) {
        SortOption[i] = new QRadioButton(QString::fromUtf8(units[i]), picture2);
        SortOption[i]->setObjectName(QStringLiteral("SortOption_%1").arg(i));
        p2->addWidget(SortOption[i]);
        connect(SortOption[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !filling_) {
                UnitIndex = i;
                deferDrawing();
            }
        });
    }
    bar->addWidget(picture2);
    bar->addSpacing(12);
    ViewTable = new QCheckBox(this);
    ViewTable->setObjectName(QStringLiteral("ViewTable"));
    SetTag(ViewTable, EbdTableText);
    bar->addWidget(ViewTable);
    auto* label4 = new QLabel(this);
    label4->setObjectName(QStringLiteral("Label4"));
    SetTag(label4, EbdDayNumberText);
    bar->addWidget(label4);
    Text1 = new QLineEdit(QStringLiteral("-"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaximumWidth(120);
    bar->addWidget(Text1);
    bar->addStretch(1);

    SerieShow = new QLineEdit(this);
    SerieShow->setObjectName(QStringLiteral("SerieShow"));
    SerieShow->setReadOnly(true);
    SerieShow->setProperty("DataText", true);
    SerieShow->setMaximumWidth(300);
    SerieShow->installEventFilter(this);

    chart_ = new charts::BarChartView(this);
    chart_->setObjectName(QStringLiteral("EnergyBalanceChart"));
    chart_->setMinimumSize(760, 560);

    // Without daily temperatures there is nothing to draw: the notice stands where the chart would.
    NoDetailedTemp = new QLabel(this);
    NoDetailedTemp->setObjectName(QStringLiteral("NoDetailedTemp"));
    SetTag(NoDetailedTemp, EbdNoDetailedFileText);
    NoDetailedTemp->setAlignment(Qt::AlignCenter);
    NoDetailedTemp->setWordWrap(true);
    NoDetailedTemp->setMinimumSize(760, 560);
    QFont notice = NoDetailedTemp->font();
    notice.setPointSizeF(notice.pointSizeF() * 1.4);
    notice.setBold(true);
    NoDetailedTemp->setFont(notice);
    NoDetailedTemp->hide();

    TableBack = new QFrame(this);
    TableBack->setObjectName(QStringLiteral("TableBack"));
    TableBack->setFrameShape(QFrame::Box);
    auto* grid = new QGridLayout(TableBack);
    grid->setVerticalSpacing(1);
    HeadLine = new QLabel(TableBack);
    HeadLine->setObjectName(QStringLiteral("HeadLine"));
    grid->addWidget(HeadLine, 0, 0, 1, 4);
    // Each row is named by its balance part in a column of its own before the three value columns.
    for (int r = 1; r <= balance::DaySeriesCount; ++r) {
        auto* name = new QLabel(TableBack);
        name->setObjectName(QStringLiteral("RowName_%1").arg(r));
        RowName[r] = name;
        grid->addWidget(name, r + 1, 0);
    }
    QLabel** columns[3] = {DataT1, DataT2, DataT};
    const char* names[3] = {"DataT1", "DataT2", "DataT"};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r <= 21; ++r) {
            auto* l = new QLabel(QStringLiteral("0.0"), TableBack);
            l->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(names[c])).arg(r));
            l->setAlignment(Qt::AlignCenter);
            l->setMinimumWidth(70);
            if (r >= 1 && r <= 19) {
                const RowColours rc = RowColour(r);
                l->setAutoFillBackground(true);
                QPalette pal = l->palette();
                pal.setColor(QPalette::Window, rc.back);
                pal.setColor(QPalette::WindowText, rc.text);
                l->setPalette(pal);
            }
            columns[c][r] = l;
            grid->addWidget(l, r + 1, c + 1);
        }
    const int headers[3] = {EbdDayText, EbdNightText, EbdTotalText};
    for (int c = 0; c < 3; ++c)
        SetTag(columns[c][0], headers[c]);
    // The caption of the hours row stands across the three columns.
    for (QLabel** column : columns) {
        SetTag(column[20], EbdFrequencyText);
        column[20]->hide();
    }
    grid->removeWidget(DataT1[20]);
    grid->addWidget(DataT1[20], 21, 0, 1, 4);
    // A caption longer than the table breaks its line rather than running past the table's edges.
    DataT1[20]->setWordWrap(true);
    DataT1[20]->show();
    TableBack->hide();

    auto* body = new QHBoxLayout;
    auto* chartBox = new QVBoxLayout;
    chartBox->addWidget(SerieShow);
    chartBox->addWidget(chart_, 1);
    chartBox->addWidget(NoDetailedTemp, 1);
    body->addLayout(chartBox, 1);
    body->addWidget(TableBack);

    auto* main = new QVBoxLayout(this);
    main->addLayout(bar);
    main->addLayout(body, 1);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setSingleShot(true);
    Timer->setInterval(100);
    connect(Timer, &QTimer::timeout, this, &EnergybalanceDay::DrawEnergyBalance);
    connect(ViewTable, &QCheckBox::toggled, this, [this] {
        if (!filling_)
            DrawEnergyBalance();
    });
    connect(Text1, &QLineEdit::textChanged, this, &EnergybalanceDay::refreshTable);
    connect(Text1, &QLineEdit::editingFinished, this, &EnergybalanceDay::checkDayNumber);
    connect(chart_, &charts::BarChartView::partClicked, this,
            [this](int, int category) { pointActivated(category + 1); });
}

void EnergybalanceDay::Form_Load()
{
    inputs_ = c_.dayInputs ? c_.dayInputs() : balance::DayBalanceInputs{};
    // The outdoor-temperature window keeps kW and kWh as units 2 and 3: both are powers of the whole
    // building here; a part of the day outside 0..2 is the whole day.
    const int period = c_.viewPeriod ? c_.viewPeriod() : 0;
    const int unit = c_.viewUnit ? c_.viewUnit() : 0;
    PeriodIndex = period >= 0 && period <= 2 ? period : 0;
    UnitIndex = unit >= 1 && unit <= 3 ? 1 : 0;
    filling_ = true;
    DayPeriod[PeriodIndex]->setChecked(true);
    SortOption[UnitIndex]->setChecked(true);
    ViewTable->setChecked(false);
    Text1->setText(QStringLiteral("-"));
    dayText_ = Text1->text();
    SerieShow->clear();
    SerieShow->show();
    shownSeries_ = 0;
    TableBack->hide();
    tableFilled_ = false;
    HeadLine->setText(text(EbdNotSetText));
    filling_ = false;
    // The window by outdoor temperature may not be part of the program yet.
    if (auto* temp = findChild<QPushButton*>(QStringLiteral("ChangePeriod_2")))
        temp->setEnabled(c_.hasTemperatureWindow && c_.hasTemperatureWindow());
    // The drawing waits for the window to be painted first.
    deferDrawing();
}

void EnergybalanceDay::deferDrawing() { Timer->start(); }

QString EnergybalanceDay::text(int n) const { return c_.texts->Strings(n); }

bool EnergybalanceDay::hasDailyTemperatures() const
{
    return c_.detailedTemperatures ? c_.detailedTemperatures() : bool(inputs_.dayTemperature);
}

void EnergybalanceDay::DrawEnergyBalance()
{
    Timer->stop();
    ++drawings_;
    drawn_ = true;
    shown_ = balance::DailyBalance(inputs_, PeriodIndex, UnitIndex);
    // A chart of zeros on an empty axis would look like a building without a balance: without the
    // climate's daily temperatures the window says what is missing instead.
    const bool daily = hasDailyTemperatures();
    NoDetailedTemp->setVisible(!daily);
    if (!daily) {
        chart_->hide();
        TableBack->hide();
        return;
    }
    charts::BarChartSpec spec;
    spec.stacked = true;
    spec.autoScale = true;
    spec.legend = true;
    spec.valueAxisTitle = text(UnitIndex == 1 ? EbdPowerKwAxisText : EbdPowerPerM2AxisText);
    // The axis titles and labels are written in 10 points (the legend a little smaller, below).
    QFont font;
    font.setPointSize(10);
    spec.textFont = font;
    const QString dayWord = text(EbdDayText);
    for (int day = 1; day <= 365; ++day)
        spec.categories << DayCategory(day, dayWord);
    for (int s = 1; s <= balance::DaySeriesCount; ++s) {
        const balance::DaySeriesStyle style = balance::DaySeriesStyleOf(s);
        charts::BarSeries series;
        series.name = balance::DaySeriesLabel(s, *c_.texts);
        series.values.reserve(365);
        for (const auto& day : shown_.days)
            series.values.push_back(day[std::size_t(s)]);
        series.fill.solid = style.brushStyle != 2;
        series.fill.pattern = style.brushIndex;
        series.fill.fillColor = colorFromNumber(style.fillColor);
        series.fill.patternColor = colorFromNumber(style.patternColor);
        spec.series.push_back(std::move(series));
    }
    chart_->setSpec(spec);
    if (QChart* chart = chart_->chart()) {
        // 365 bars are about two pixels wide: an outline round each would hide their colours.
        for (QAbstractSeries* series : chart->series())
            if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
                for (QBarSet* set : bars->barSets())
                    set->setPen(Qt::NoPen);
        // Day names under bars of two pixels overlap and the chart leaves them out: an axis of day
        // numbers under the bars (one step a day, a number every 30 days from day 1) takes their place.
        for (QAbstractAxis* axis : chart->axes(Qt::Horizontal))
            axis->setVisible(false);
        auto* days = new QValueAxis;
        days->setObjectName(QStringLiteral("DayAxis"));
        days->setRange(0.5, 365.5);
        days->setTickType(QValueAxis::TicksDynamic);
        days->setTickAnchor(1);
        days->setTickInterval(30);
        days->setLabelFormat(QStringLiteral("%.0f"));
        days->setGridLineVisible(false);
        days->setTitleText(dayWord);
        days->setLabelsFont(font);
        days->setTitleFont(font);
        chart->addAxis(days, Qt::AlignBottom);
    }
    // A series is chosen through its legend entry. The nineteen entries stand beside the plot in a
    // smaller type than the axes so that all of them fit.
    if (QChart* chart = chart_->chart()) {
        QFont small = chart->legend()->font();
        small.setPointSizeF(std::max(6.0, small.pointSizeF() - 2));
        chart->legend()->setFont(small);
        const QList<QLegendMarker*> markers = chart->legend()->markers();
        for (int i = 0; i < markers.size(); ++i)
            connect(markers[i], &QLegendMarker::clicked, this, [this, i] { seriesActivated(i + 1); });
    }
    if (ViewTable->isChecked())
        refreshTable();
    TableBack->setVisible(ViewTable->isChecked());
    chart_->setVisible(true);
}

namespace {

// The day numbers the box takes; the climate's days beyond 0..370 show the table of day 0's class.
constexpr double DayLimit = 1e6;

bool NoDay(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == QStringLiteral("-");
}

}  // namespace

int EnergybalanceDay::chosenDay() const
{
    // An empty box or "-" is day 0.
    const std::optional<double> v = ReadNumberField(Text1->text(), -DayLimit, DayLimit);
    return v ? int(std::lround(*v)) : 0;
}

void EnergybalanceDay::checkDayNumber()
{
    const QString typed = Text1->text();
    if (NoDay(typed) || ReadNumberField(typed, -DayLimit, DayLimit)) {
        dayText_ = typed;
        return;
    }
    if (refusingDay_)
        return;
    refusingDay_ = true;
    // The box shows its day again before the message takes the focus, so that leaving it once more
    // finds a day.
    Text1->setText(dayText_);
    if (c_.prompt) {
        const QString name = NumberFields::withoutAccelerators(text(EbdDayNumberText));
        c_.prompt->message(NumberFieldMessage(*c_.texts, name, typed, -DayLimit, DayLimit), Buttons::Ok,
                           Icon::Exclamation, text(NumberFieldTitleText));
    }
    refusingDay_ = false;
}

void EnergybalanceDay::refreshTable()
{
    const balance::DayTable t =
        balance::DailyTable(inputs_, PeriodIndex, UnitIndex, chosenDay(), Text1->text(), QLocale::system(), *c_.texts);
    tableFilled_ = true;
    HeadLine->setText(t.headLine);
    DataT1[0]->setText(text(EbdDayText));
    DataT2[0]->setText(text(EbdNightText));
    DataT[0]->setText(text(EbdTotalText));
    for (int n = 1; n <= 18; ++n) {
        DataT[n]->setText(t.parts[0][std::size_t(n)]);
        DataT1[n]->setText(t.parts[1][std::size_t(n)]);
        DataT2[n]->setText(t.parts[2][std::size_t(n)]);
    }
    DataT[19]->setText(t.imbalance[0]);
    DataT1[19]->setText(t.imbalance[1]);
    DataT2[19]->setText(t.imbalance[2]);
    DataT1[20]->setText(t.hoursCaption.isEmpty() ? text(EbdFrequencyText) : t.hoursCaption);
    DataT1[20]->setProperty("DataText", !t.hoursCaption.isEmpty());
    DataT[21]->setText(t.hours[0]);
    DataT1[21]->setText(t.hours[1]);
    DataT2[21]->setText(t.hours[2]);
}

void EnergybalanceDay::pointActivated(int day)
{
    Text1->setText(QString::number(day));
    dayText_ = Text1->text();
    ViewTable->setChecked(true);
    refreshTable();
    TableBack->setVisible(ViewTable->isChecked());
}

void EnergybalanceDay::seriesActivated(int series)
{
    Text1->clear();
    dayText_ = Text1->text();
    ViewTable->setChecked(false);
    TableBack->hide();
    shownSeries_ = series;
    SerieShow->setText(balance::DaySeriesLabel(series, *c_.texts));
    SerieShow->show();
}

void EnergybalanceDay::followLanguage()
{
    SetFormLanguageTexts(*this, *c_.texts);
    nameRows();
    if (tableFilled_)
        refreshTable();
    else
        HeadLine->setText(text(EbdNotSetText));
    if (shownSeries_ > 0 && !SerieShow->text().isEmpty())
        SerieShow->setText(balance::DaySeriesLabel(shownSeries_, *c_.texts));
    if (drawn_)
        DrawEnergyBalance();
}

bool EnergybalanceDay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SerieShow && event->type() == QEvent::MouseButtonPress)
        SerieShow->hide();
    return QDialog::eventFilter(watched, event);
}

void EnergybalanceDay::ChangePeriod_Click(int index)
{
    // The chosen window opens over this one; this one closes when that one has closed.
    if (index == 0 && c_.showYear)
        c_.showYear();
    else if (index == 1 && c_.showMonth)
        c_.showMonth();
    else if (index == 2 && c_.openTemperatureWindow)
        c_.openTemperatureWindow(true);
    reject();
}

void EnergybalanceDay::closeEvent(QCloseEvent* event)
{
    Timer->stop();
    event->accept();
    QDialog::closeEvent(event);
}

}  // namespace kr7
