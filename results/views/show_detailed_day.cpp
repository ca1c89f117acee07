/*
 * Draws the caller's matrices as a bar chart and, beside it, a table of mean powers that comes
 * from the context's inputs instead. The opener sets XStart, XStop and YStop, calls RedimData,
 * fills the matrices and shows the view; a short timer then runs DrawEnergyBalance. That method
 * copies the chosen columns into chartArray_ and builds the chart from there. A picked bar opens
 * the table, and a picked series closes it and shows the title held in chartArray_.
 */
#include "results/views/show_detailed_day.h"
#include "results/views/energy_balance_items.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"

#include <QChart>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kr7 {

namespace {

// Each value is a key into the language texts, either passed to Strings or set as a widget's Tag
// for SetFormLanguageTexts.
enum DetailedDayText {
    DdCaption = 6550,
    DdDayAndNight = 6551,
    DdDay = 481,
    DdNight = 480,
    DdSum = 6552,
    DdFontSize = 6553,
    DdTable = 6554,
    DdDayNumber = 6555,
    DdHeadingStart = 6556,
    DdHeadingEnd = 6557,
    DdTotal = 6542,
    DdFrequency = 6558,
    DdDaySuffix = 6559,
    DdNightSuffix = 6560,
};

// Balance rows 1 to 18 fill the table labels with the same indices; label 0 is the column heading.
constexpr int BalanceRows = 18;

QColor RgbColor(int r, int g, int b) { return QColor(r, g, b); }

// The leading number of a text; a number too large to hold reads as 0.
double LeadingNumber(const QString& text) { return NumValueOrZero(text); }

}  // namespace

// Column 0 is the whole day, 1 the day part and 2 the night part. Column 0 has its own powers in
// the balance and is not the sum of the other two. Without balance or hours all texts stay empty.
// Example: powers 4 and 1 in classes with 100 hours and 1 hour give (4 + 1) / 2 = 2.50.
DetailedDayFigures DetailedDayTable(const DetailedDayInputs& in)
{
    DetailedDayFigures out;
    if (!in.balance || !in.useHours)
        return out;
    for (int f = 1; f <= BalanceRows; ++f) {
        for (int c = 0; c <= 2; ++c) {
            // The plain mean of the part's class powers over the classes that occur in the column (the
            // whole day counts the classes of either day part); it is not weighted by their hours.
            double sum = 0;
            int classes = 0;
            for (int t = -100; t <= 100; ++t) {
                // For the whole day the hours of both parts only decide whether the class counts,
                // so a class found in both still counts once.
                const double hours = c == 0 ? double((*in.useHours)(1, t)) + (*in.useHours)(2, t)
                                            : double((*in.useHours)(c, t));
                if (hours > 0) {
                    sum += (*in.balance)(c, f, t);
                    ++classes;
                }
            }
            // A column without a class of its own has no mean to show.
            out.power[c][f] = classes > 0 ? Format(sum / classes, QStringLiteral("0.00")) : QString();
        }
    }
    // The hours row does not depend on the means: it needs the year table and a class within -100
    // to 100, and is otherwise left empty. Day 12.5 and night 7.25 show as 19.75, 12.50 and 7.25.
    const int k = in.frequencyClass;
    if (in.yearHours && k >= -100 && k <= 100) {
        const float day = (*in.yearHours)(1, k);
        const float night = (*in.yearHours)(2, k);
        out.hours = {Format(day + night, QStringLiteral("0.00")), Format(day, QStringLiteral("0.00")),
                     Format(night, QStringLiteral("0.00"))};
    }
    return out;
}

// Takes the series number counted from 1. Example: 21 gives colour 6 and 22 gives colour 8, both
// unsolid, so they stay distinct from the solid series 6 and 8.
charts::Fill DetailedDaySeriesFill(int n)
{
    // Entry 0 is a filler, so that the series number is the index.
    static const QColor colours[16] = {
        {},
        RgbColor(255, 0, 0),     RgbColor(0, 0, 255),     RgbColor(0, 255, 0),     RgbColor(255, 255, 0),
        RgbColor(128, 64, 64),   RgbColor(192, 192, 192), RgbColor(0, 0, 0),       RgbColor(255, 192, 192),
        RgbColor(0, 255, 255),   RgbColor(192, 255, 192), RgbColor(255, 0, 255),   RgbColor(128, 0, 0),
        RgbColor(0, 0, 128),     RgbColor(0, 128, 0),     RgbColor(255, 255, 255),
    };
    charts::Fill fill;
    fill.pattern = 13;
    fill.patternColor = Qt::black;
    if (n >= 1 && n <= 15) {
        fill.solid = true;
        fill.fillColor = colours[n];
    } else if (n >= 16 && n <= 29) {
        // Series 7 has no partner: 16..21 repeat 1..6 and 22..29 repeat 8..15, under a pattern.
        fill.solid = false;
        fill.fillColor = colours[n <= 21 ? n - 15 : n - 14];
    } else {
        // Numbers below 1 are solid and transparent; from 30 on all series share one black,
        // unsolid fill.
        fill.solid = n <= 29;
        fill.fillColor = n <= 29 ? QColor(Qt::transparent) : QColor(Qt::black);
    }
    return fill;
}

ShowDetailedDay::ShowDetailedDay(DetailedDayContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("ShowDetailedDay"));
    setProperty("Tag", int(DdCaption));
    setModal(true);
    auto* top = new QVBoxLayout(this);

    auto* controls = new QHBoxLayout;
    // The order is fixed: DrawEnergyBalance tests the buttons by index, 0 for both parts, 1 day, 2
    // night and 3 the sum.
    const int periodText[4] = {DdDayAndNight, DdDay, DdNight, DdSum};
    for (int i = 0; i < 4; ++i) {
        dayPeriod_[i] = Named(new QRadioButton(this), QStringLiteral("DayPeriod_%1").arg(i), periodText[i]);
        controls->addWidget(dayPeriod_[i]);
        // The signal clicked comes from the user only, so setChecked in code draws nothing.
        // Restarting the timer merges quick clicks into one drawing.
        connect(dayPeriod_[i], &QRadioButton::clicked, this, [this] { timer_->start(); });
    }
    dayPeriod_[1]->setChecked(true);
    controls->addSpacing(16);
    controls->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), DdFontSize));
    fontSizes_ = Named(new QLineEdit(QStringLiteral("10"), this), QStringLiteral("FontSizes"));
    fontSizes_->setMaximumWidth(50);
    controls->addWidget(fontSizes_);
    controls->addSpacing(16);
    viewTable_ = Named(new QCheckBox(this), QStringLiteral("ViewTable"), DdTable);
    controls->addWidget(viewTable_);
    connect(viewTable_, &QCheckBox::clicked, this, [this] { ViewTable_Click(); });
    controls->addSpacing(16);
    whereInDiagram_ = Named(new QLabel(this), QStringLiteral("WhereInDiagram"), DdDayNumber);
    controls->addWidget(whereInDiagram_);
    text1_ = Named(new QLineEdit(QStringLiteral("-"), this), QStringLiteral("Text1"));
    text1_->setMaximumWidth(70);
    controls->addWidget(text1_);
    // Unlike clicked, textChanged also fires when code changes the text, so setText and clear
    // refresh the table as typing does.
    connect(text1_, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    controls->addStretch(1);
    top->addLayout(controls);

    // The full title of a picked series; a click puts it away.
    serieShow_ = Named(new QPushButton(this), QStringLiteral("SerieShow"));
    serieShow_->setFlat(true);
    serieShow_->setStyleSheet(QStringLiteral("text-align: left"));
    serieShow_->hide();
    connect(serieShow_, &QPushButton::clicked, serieShow_, &QWidget::hide);
    top->addWidget(serieShow_);

    auto* body = new QHBoxLayout;
    chart_ = Named(new charts::BarChartView(this), QStringLiteral("EnergyBalanceChart"));
    chart_->setMinimumSize(560, 380);
    body->addWidget(chart_, 1);
    // The chart's indices are raised by one because series and points count from 1 in this class:
    // row and column 0 of chartArray_ hold titles and labels.
    connect(chart_, &charts::BarChartView::partClicked, this,
            [this](int series, int category) { PointSelected(series + 1, category + 1); });

    tableBack_ = Named(new QWidget(this), QStringLiteral("TableBack"));
    auto* table = new QGridLayout(tableBack_);
    table->setVerticalSpacing(1);
    headLine_ = Named(new QLabel(tableBack_), QStringLiteral("HeadLine"));
    table->addWidget(headLine_, 0, 0, 1, 3);
    const QString names[3] = {QStringLiteral("DataT"), QStringLiteral("DataT1"), QStringLiteral("DataT2")};
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i <= 21; ++i) {
            // No label 19 is made and its grid row stays empty, parting the powers from the
            // frequency rows 20 and 21. Code that walks dataT_ must skip this index.
            if (i == 19)
                continue;
            auto* label = Named(new QLabel(tableBack_), QStringLiteral("%1_%2").arg(names[c]).arg(i));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->addWidget(label, 1 + i, c);
            dataT_[c][i] = label;
        }
        dataT_[c][20]->setProperty("Tag", int(DdFrequency));
    }
    table->setRowStretch(23, 1);
    tableBack_->hide();
    body->addWidget(tableBack_);
    top->addLayout(body, 1);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setSingleShot(true);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] { DrawEnergyBalance(); });
    // The delay lets changeEvent return before the dialog is closed.
    unloadTimer_ = new QTimer(this);
    unloadTimer_->setObjectName(QStringLiteral("UnloadTimer"));
    unloadTimer_->setSingleShot(true);
    unloadTimer_->setInterval(100);
    connect(unloadTimer_, &QTimer::timeout, this, &QDialog::reject);

    // Comes after the widgets are made, since their names and Tags must be in place when the texts
    // are set.
    SetFormLanguageTexts(*this, c_.texts);
    resize(1000, 620);
}

// Columns come in two blocks. With t = YStop / 2, column 1 holds the day labels, 2 to t + 1 the
// day values, t + 2 the night labels and t + 3 onwards the night values. For YStop 5 that is
// labels in 1 and 4, values in 2, 3 and 5, 6. An index outside the matrix throws SubscriptError
// and stores nothing.
void ShowDetailedDay::DataMatrix(int period, int row, int column, float value)
{
    dataMatrix_(period, row, column) = value;
}

void ShowDetailedDay::Headermatrix(int period, int column, const QString& text)
{
    headerMatrix_(period, column) = text;
}

// Must run before the first drawing that has a quantity to show, or DrawEnergyBalance throws
// SubscriptError.
void ShowDetailedDay::RedimData()
{
    // The bounds below add 1, which would pass the 16-bit maximum of 32767.
    if (XStop == 32767 || YStop == 32767)
        throw OverflowError(QStringLiteral("RedimData"));
    chartArray_.redim({XStart, XStop + 1}, {0, YStop + 1});
    chartArrayMade_ = true;
}

void ShowDetailedDay::DrawEnergyBalance()
{
    // Whole division: YStop 4 and 5 both give two quantities per part. Below 2 there is nothing to
    // draw, and the return leaves the earlier chart standing.
    const int t = YStop / 2;
    if (t < 1)
        return;
    if (!chartArrayMade_)
        throw SubscriptError(QStringLiteral("ChartArray"));
    // Row XStart holds the titles. With XStart 0 and XStop 3, rows is 4 and the loops below visit
    // the value rows 1 to 3.
    chartArray_(XStart, 0) = headerMatrix_(0, 0);
    const int rows = XStop - XStart + 1;
    auto label = [this](int r, int column) {
        return QVariant(Format(dataMatrix_(0, r, column), QStringLiteral("0.0")) + QStringLiteral(" C"));
    };
    // Stays -1 if no button is checked; the spec then gets no series.
    int seriesCount = -1;
    int labelColumn = 1;
    // (column of the day-part value, column of the night-part value or -1, title suffix) of series k.
    std::function<std::tuple<int, int, QString>(int)> source;
    const QString daySuffix = QLatin1Char(' ') + c_.texts.Strings(DdDaySuffix);
    const QString nightSuffix = QLatin1Char(' ') + c_.texts.Strings(DdNightSuffix);
    if (dayPeriod_[0]->isChecked()) {
        seriesCount = YStop - 1;
        // Night series skip the night label column: with t = 2, series 1 and 2 read columns 2 and
        // 3, series 3 and 4 read 5 and 6. As the count is YStop - 1, an even YStop leaves out the
        // last night quantity.
        source = [=](int k) { return k <= t ? std::tuple(k + 1, -1, daySuffix) : std::tuple(k + 2, -1, nightSuffix); };
    } else if (dayPeriod_[1]->isChecked()) {
        seriesCount = t;
        source = [](int k) { return std::tuple(k + 1, -1, QString()); };
    } else if (dayPeriod_[2]->isChecked()) {
        seriesCount = t;
        // The night part brings its own labels, which may differ from those of the day block.
        labelColumn = t + 2;
        source = [t](int k) { return std::tuple(t + k + 2, -1, QString()); };
    } else if (dayPeriod_[3]->isChecked()) {
        seriesCount = t;
        // The title comes from the day column alone. Example: day 11 and night 101 are drawn as
        // 112.
        source = [t](int k) { return std::tuple(k + 1, t + k + 2, QString()); };
    }
    charts::BarChartSpec spec;
    spec.stacked = false;
    spec.legend = true;
    spec.valueAxisTitle = QStringLiteral("[-]");
    // The classes of a whole year side by side (as the curve export's preview shows them): their labels
    // stand upright and whole rather than shortened to dots.
    if (rows > 25)
        spec.categoryLabelAngle = -90;
    if (seriesCount >= 0) {
        // The array keeps its cells where it is made smaller or larger.
        chartArray_.redimPreserve({XStart, XStop + 1}, {0, seriesCount});
        for (int r = 1; r < rows && r <= XStop + 1; ++r)
            chartArray_(r, 0) = label(r, labelColumn);
        for (int k = 1; k <= seriesCount; ++k) {
            const auto [column, second, suffix] = source(k);
            charts::BarSeries s;
            s.name = headerMatrix_(0, column) + suffix;
            // SeriesSelected reads this cell later, so the title must be stored here as well as in
            // the series.
            chartArray_(XStart, k) = s.name;
            for (int r = 1; r < rows && r <= XStop + 1; ++r) {
                const float v = dataMatrix_(0, r, column) + (second >= 0 ? dataMatrix_(0, r, second) : 0.0f);
                chartArray_(r, k) = v;
            }
            s.fill = DetailedDaySeriesFill(k);
            spec.series.push_back(s);
        }
    }
    // The chart shows the rows of the array below its title row.
    for (int r = 1; r < rows && r <= chartArray_.ubound(1); ++r)
        spec.categories << chartArray_(r, 0).toString();
    // The values are read back from chartArray_, so it has to be filled before this point.
    for (std::size_t k = 0; k < spec.series.size(); ++k)
        for (int r = 1; r < rows && r <= chartArray_.ubound(1); ++r)
            spec.series[k].values.push_back(chartArray_(r, int(k) + 1).toDouble());
    chart_->setSpec(spec);

    QChart* chart = chart_->chart();
    if (chart) {
        // The size is held to 4..48 points before it becomes a whole number: 1E+40 is 48 points, not
        // a conversion that no whole number holds.
        const int points = int(std::clamp(LeadingNumber(fontSizes_->text()), 4.0, 48.0));
        QFont font = chart->font();
        font.setPointSize(points);
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsFont(font);
            axis->setTitleFont(font);
        }
        chart->setTitleFont(font);
        chart->setTitle(footnote_);
        chart->legend()->setAlignment(Qt::AlignTop);
        // The legend stays at 12 points whatever the font size box holds.
        QFont legendFont = chart->legend()->font();
        legendFont.setPointSize(12);
        chart->legend()->setFont(legendFont);
        const QList<QLegendMarker*> markers = chart->legend()->markers();
        for (int i = 0; i < markers.size(); ++i)
            connect(markers[i], &QLegendMarker::clicked, this, [this, i] { SeriesSelected(i + 1); });
    }
    // The figures are worked out anew at each drawing, but only while the table is wanted.
    if (viewTable_->isChecked())
        Text1_Change();
    tableBack_->setVisible(viewTable_->isChecked());
    chart_->setVisible(true);
}

// The series plays no part, because the table shows the same figures for each of them.
void ShowDetailedDay::PointSelected(int /*series*/, int point)
{
    text1_->setText(QString::number(point));
    if (!viewTable_->isChecked()) {
        // setChecked does not emit clicked, so the handler is called by hand.
        viewTable_->setChecked(true);
        ViewTable_Click();
    }
    // Picking the same point twice leaves the text unchanged and textChanged silent; this call
    // refreshes the table even then.
    Text1_Change();
    // DrawEnergyBalance returns before reaching the table when YStop is below 2, so it is shown
    // here too.
    tableBack_->show();
}

// Clearing the number first leaves the table's heading without a day. The series number is a
// column of chartArray_; one beyond the last column shows an empty title.
void ShowDetailedDay::SeriesSelected(int series)
{
    text1_->clear();
    if (viewTable_->isChecked()) {
        viewTable_->setChecked(false);
        ViewTable_Click();
    }
    tableBack_->hide();
    serieShow_->setText(chartArrayMade_ && series <= chartArray_.ubound(2) ? chartArray_(XStart, series).toString()
                                                                           : QString());
    serieShow_->show();
}

void ShowDetailedDay::ViewTable_Click() { DrawEnergyBalance(); }

// The text goes into the heading only and is not checked as a number. The figures come from the
// inputs callback, asked again on each call; without a callback they are blank.
void ShowDetailedDay::Text1_Change()
{
    headLine_->setText(c_.texts.Strings(DdHeadingStart) + QLatin1Char(' ') + text1_->text() + QLatin1Char(' ') +
                       c_.texts.Strings(DdHeadingEnd));
    dataT_[0][0]->setText(c_.texts.Strings(DdTotal));
    dataT_[1][0]->setText(c_.texts.Strings(DdDay));
    dataT_[2][0]->setText(c_.texts.Strings(DdNight));
    const DetailedDayFigures f = DetailedDayTable(c_.inputs ? c_.inputs() : DetailedDayInputs{});
    for (int c = 0; c < 3; ++c) {
        for (int i = 1; i <= BalanceRows; ++i)
            dataT_[c][i]->setText(f.power[c][i]);
        dataT_[c][21]->setText(f.hours[c]);
    }
}

// Runs at each showing, so a view kept between uses redraws with the matrices as they then stand.
void ShowDetailedDay::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first drawing waits until the opener's data are in place.
    timer_->start();
}

// Rejecting hides the dialog without destroying it, so the matrices survive for the next use.
void ShowDetailedDay::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Minimising the view closes it.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        unloadTimer_->start();
}

}  // namespace kr7
