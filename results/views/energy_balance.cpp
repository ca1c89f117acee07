/*
 * Shows the energy balance of a building as a stacked bar chart beside a table of items and sums,
 * in a yearly and a monthly window that share one base class. The derived windows supply a layout
 * and the figures; the base builds the labels from the layout, fills them and prints them.
 * Form_Load() sets the buttons and the texts and calls draw(), which fetches the figures once and
 * keeps them. The chart, a change of language and the printout then work from the kept figures and
 * the labels, so the paper repeats what the screen shows.
 */
#include "results/views/energy_balance.h"

#include "core/numbers/number_format.h"
#include "core/ui/picture_box.h"
#include "model/results/calc_results.h"
#include "output/charts/bar_chart.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

using balance::BalanceItem;

namespace {

// 1440 twips to the inch over 2.54 cm gives 566.9, rounded up. The printed chart is thus about
// 15.87 by 10.58 cm.
constexpr double TwipsPerCm = 567.0;
// The chart's size on the printed page: 9000 x 6000 twips.
constexpr double PrintChartWidthCm = 9000 / TwipsPerCm;
constexpr double PrintChartHeightCm = 6000 / TwipsPerCm;
// A legend box on the page: 255 twips square.
constexpr double LegendBoxCm = 255 / TwipsPerCm;

QString Value(float v) { return Format(double(v), QStringLiteral("0.00")); }

}  // namespace

// ---- Swatch and legend box ----

std::vector<HatchLine> LegendHatch(int fillStyle)
{
    // Lines are given in a box of 100 by 100 units with y running downwards, so the swatch on
    // screen and the box on paper scale the same pattern. Any style other than 4 and 5 gives no
    // lines and leaves a plain box.
    std::vector<HatchLine> lines;
    if (fillStyle != 4 && fillStyle != 5)
        return lines;
    for (int i = -100; i <= 100; i += 50) {
        // The line runs x = i + t for t from 0 to 100; the part inside the box is t in [-i, 100 - i].
        const double t0 = std::max(0, -i), t1 = std::min(100, 100 - i);
        // The outermost offsets only touch a corner and are skipped: i = -100 gives t from 100 to
        // 100. Three lines remain; i = -50 runs from (0, 50) to (50, 100). Style 5 is the same set
        // turned upside down.
        if (t1 <= t0)
            continue;
        if (fillStyle == 4)
            lines.push_back({i + t0, t0, i + t1, t1});
        else
            lines.push_back({i + t0, 100 - t0, i + t1, 100 - t1});
    }
    return lines;
}

BalanceSwatch::BalanceSwatch(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

void BalanceSwatch::setStyle(std::uint32_t backColor, int fillStyle)
{
    // The style is kept as well as painted: DrawLegend() reads it back from the swatch, so
    // showFigures() must have run before a print.
    backColor_ = backColor;
    fillStyle_ = fillStyle;
    update();
}

void BalanceSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Half a pixel inwards on every side puts the one-pixel frame on pixel centres, inside the
    // widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(r, colorFromNumber(backColor_));
    p.setPen(QPen(Qt::black, 1));
    p.setClipRect(r);
    for (const HatchLine& l : LegendHatch(fillStyle_))
        p.drawLine(QPointF(r.left() + l.x1 * r.width() / 100, r.top() + l.y1 * r.height() / 100),
                   QPointF(r.left() + l.x2 * r.width() / 100, r.top() + l.y2 * r.height() / 100));
    // The clip holds the hatch inside the box. It has to go before the frame is drawn, because the
    // frame runs along the clip's own edge.
    p.setClipping(false);
    p.drawRect(r);
}

// ---- Chart ----

charts::BarChartSpec BalanceChartSpec(const balance::BalanceColumns& columns, const Texts* texts)
{
    charts::BarChartSpec spec;
    spec.categories = columns.columns;
    spec.stacked = true;
    spec.autoScale = true;
    spec.legend = false;  // the table with its swatches is the legend
    spec.valueAxisTitle = texts ? texts->Strings(2786) : QStringLiteral("Energi");
    // The legend, the axis titles and the axis labels are written in 10 points.
    QFont font;
    font.setPointSize(10);
    spec.textFont = font;
    // Twelve months side by side leave too little room for their names across.
    spec.categoryLabelAngle = columns.columns.size() > 3 ? -90 : 0;
    // Series are numbered from 1, and entry 0 of a column is not read. Every number up to
    // ItemCount must have an item, as the result is used without a check.
    for (int s = 1; s <= balance::ItemCount; ++s) {
        const BalanceItem* item = balance::ItemOfSeries(s);
        charts::BarSeries series;
        series.name = balance::ItemLabel(*item, texts);
        // Turns the table round: the figures come as one list per column, while the chart wants
        // one list per item with a value for each column.
        for (std::size_t c = 0; c < columns.values.size(); ++c)
            series.values.push_back(columns.values[c][std::size_t(s)]);
        // Brush style 2 means a pattern, drawn in black over the item's colour; any other style
        // fills the bar with the colour alone.
        series.fill.solid = item->brushStyle != 2;
        series.fill.pattern = item->brushIndex;
        series.fill.fillColor = colorFromNumber(item->color);
        series.fill.patternColor = Qt::black;
        spec.series.push_back(std::move(series));
    }
    return spec;
}

// ---- The common window ----

BalanceTableWindow::BalanceTableWindow(EnergyBalanceContext& context, Layout layout, QWidget* parent)
    : QDialog(parent), c_(context), layout_(std::move(layout))
{
    // The derived window does not exist yet at this point, so build() may use the layout but must
    // not ask for figures(); they are first fetched in draw().
    build();
}

void BalanceTableWindow::build()
{
    auto* top = new QHBoxLayout;
    chart_ = new charts::BarChartView(this);
    chart_->setObjectName(QStringLiteral("EnergyBalanceChart"));
    chart_->setMinimumSize(440, 460);
    top->addWidget(chart_, 1);

    auto* table = new QGridLayout;
    table->setHorizontalSpacing(6);
    table->setVerticalSpacing(1);
    // The pair of label array and element is the label's key for the rest of the class:
    // showFigures() writes through it, and SelectText() finds the texts to print by it.
    auto makeLabel = [&](int array, int element, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Rad%1_%2").arg(array).arg(element));
        labels_[{array, element}] = l;
        return l;
    };
    // Grid columns: 0 swatch, 1 name, 2.. the values, then the unit.
    const int unitColumn = 2 + layout_.valueElements;
    for (int i = 0; i < layout_.headElements.size(); ++i) {
        // The heads share label array 0 and take their elements from the layout: 4, 5 and 6 in the
        // yearly window, above values with elements 1, 2 and 3. Only the grid column ties a head
        // to its values.
        QLabel* h = makeLabel(0, layout_.headElements[i], QString());
        h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->addWidget(h, 0, 2 + i);
    }
    for (int row = 1; row < balance::TableRows; ++row) {
        const int array = balance::LabelArrayOfRow(row);
        const bool sum = row == balance::HeatInRow || row == balance::HeatOutRow;
        QLabel* name = makeLabel(array, 0, QString());
        table->addWidget(name, row, 1);
        for (int e = 1; e <= layout_.valueElements; ++e) {
            QLabel* v = makeLabel(array, e, QString());
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->addWidget(v, row, 1 + e);
        }
        table->addWidget(makeLabel(array, layout_.unitElement, QStringLiteral("kWh/m²")), row, unitColumn);
        if (sum) {
            // The names of the sum rows are kept apart because applyTexts() writes them; the names
            // of the items are written by showFigures().
            heatCaption_[row == balance::HeatInRow ? 0 : 1] = name;
            for (int e = 0; e <= layout_.unitElement; ++e)
                if (QLabel* l = labels_.count({array, e}) ? labels_[{array, e}] : nullptr) {
                    // A label does not paint its palette's background unless told to. The text is
                    // set to black along with the grey, so that it stays readable under a dark
                    // theme.
                    l->setAutoFillBackground(true);
                    QPalette pal = l->palette();
                    pal.setColor(QPalette::Window, QColor(192, 192, 192));
                    pal.setColor(QPalette::WindowText, Qt::black);
                    l->setPalette(pal);
                }
        } else {
            auto* swatch = new BalanceSwatch(this);
            swatch->setObjectName(QStringLiteral("Shape%1").arg(array));
            swatches_[array] = swatch;
            table->addWidget(swatch, row, 0);
        }
    }
    auto* tableBox = new QVBoxLayout;
    tableBox->addLayout(table);
    tableBox->addStretch(1);
    top->addLayout(tableBox);

    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(this);
    print->setObjectName(QStringLiteral("Print"));
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    Print = print;
    Cancel = cancel;
    buttons->addWidget(print);
    buttons->addWidget(cancel);
    buttons->addSpacing(24);
    auto* periods = new QVBoxLayout;
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    periods->addWidget(Label5);
    auto* periodButtons = new QHBoxLayout;
    periodButtons->setSpacing(0);
    Switch = new QPushButton(this);
    Switch->setObjectName(layout_.switchName);
    Temp = new QPushButton(this);
    Temp->setObjectName(QStringLiteral("Temp"));
    Day = new QPushButton(this);
    Day->setObjectName(QStringLiteral("Day"));
    for (QPushButton* b : {Switch, Temp, Day})
        periodButtons->addWidget(b, 1);
    periods->addLayout(periodButtons);
    buttons->addLayout(periods);
    buttons->addStretch(1);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top, 1);
    main->addLayout(buttons);

    connect(print, &QPushButton::clicked, this, &BalanceTableWindow::Print_Click);
    connect(cancel, &QPushButton::clicked, this, &BalanceTableWindow::Cancel_Click);
    // The call goes through a lambda so that the derived window's own switchClicked() runs at the
    // click.
    connect(Switch, &QPushButton::clicked, this, [this] { switchClicked(); });
    connect(Temp, &QPushButton::clicked, this, &BalanceTableWindow::Temp_Click);
    connect(Day, &QPushButton::clicked, this, &BalanceTableWindow::Day_Click);
    // Must come last, since it writes to the buttons and sum captions made above, which have no
    // texts until then.
    applyTexts();
}

QString BalanceTableWindow::text(int number) const { return c_.texts ? c_.texts->Strings(number) : QString(); }

void BalanceTableWindow::applyTexts()
{
    // Every opening writes the captions in the loaded language, so a language chosen meanwhile shows.
    setWindowTitle(text(layout_.titleText));
    Print->setText(text(4936));
    Cancel->setText(text(287));
    Label5->setText(text(6084));
    Switch->setText(text(layout_.switchText));
    Temp->setText(text(185));
    Day->setText(text(481));
    heatCaption_[0]->setText(balance::HeatInCaption(c_.texts));
    heatCaption_[1]->setText(balance::HeatOutCaption(c_.texts));
}

void BalanceTableWindow::Form_Load()
{
    // The period buttons follow the climate: month or year and temperature only with a station side
    // file, the days only with detailed temperatures; the shown buttons share the heading's width.
    const bool station = c_.stationFile && c_.stationFile();
    const bool detailed = c_.detailedTemperatures && c_.detailedTemperatures();
    Label5->setVisible(station);
    Switch->setVisible(station);
    Temp->setVisible(station);
    Day->setVisible(detailed);
    // The window by outdoor temperature may not be part of the program yet.
    Temp->setEnabled(c_.hasTemperatureWindow && c_.hasTemperatureWindow());
    applyTexts();
    draw();
}

void BalanceTableWindow::draw()
{
    // The figures are fetched here and nowhere else. New results therefore show only after the
    // next Form_Load().
    shown_ = figures();
    drawn_ = true;
    showFigures();
}

void BalanceTableWindow::followLanguage()
{
    applyTexts();
    // Before the first drawing there are no figures to write out, so only the captions change.
    // Afterwards the kept figures are shown again without a new fetch.
    if (drawn_)
        showFigures();
}

void BalanceTableWindow::showFigures()
{
    const int columns = int(shown_.values.size());
    // The column heads in the loaded language: the chart's categories too.
    for (int i = 0; i < layout_.columnTexts.size() && i < shown_.columns.size(); ++i)
        shown_.columns[i] = text(layout_.columnTexts[i]);
    for (int i = 0; i < layout_.headElements.size() && i < shown_.columns.size(); ++i)
        labels_[{0, layout_.headElements[i]}]->setText(shown_.columns[i]);
    for (const BalanceItem& item : balance::BalanceItems()) {
        labels_[{item.labelArray, 0}]->setText(balance::ItemLabel(item, c_.texts));
        for (int c = 0; c < columns && c < layout_.valueElements; ++c)
            labels_[{item.labelArray, c + 1}]->setText(Value(shown_.value(c, item.series)));
        swatches_[item.labelArray]->setStyle(item.color, item.boxFillStyle);
    }
    for (int c = 0; c < columns && c < layout_.valueElements; ++c) {
        // Label arrays 18 and 19 belong to the two sum rows and must agree with what
        // LabelArrayOfRow() gave build() for them.
        labels_[{18, c + 1}]->setText(Value(shown_.heatIn[std::size_t(c)]));
        labels_[{19, c + 1}]->setText(Value(shown_.heatOut[std::size_t(c)]));
    }
    // Comes last, since the chart is built from the column names that were replaced above.
    chart_->setSpec(chartSpec());
}

charts::BarChartSpec BalanceTableWindow::chartSpec() const { return BalanceChartSpec(shown_, c_.texts); }

QLabel* BalanceTableWindow::SelectText(int row, int element) const
{
    const auto it = labels_.find({balance::LabelArrayOfRow(row), element});
    return it == labels_.end() ? nullptr : it->second;
}

BalanceSwatch* BalanceTableWindow::SelectLegend(int row) const
{
    // A row without a swatch, or one whose swatch was not built, gives null, and DrawLegend() then
    // draws nothing.
    const std::optional<int> array = balance::SwatchOfRow(row);
    if (!array)
        return nullptr;
    const auto it = swatches_.find(*array);
    return it == swatches_.end() ? nullptr : it->second;
}

void BalanceTableWindow::DrawLegend(int row)
{
    const BalanceSwatch* swatch = SelectLegend(row);
    if (!swatch || !c_.printEngine)
        return;
    PrintSurface& page = c_.printEngine->target();
    // The box in page centimetres, at the height of its row's texts, left of the item name.
    const double x0 = layout_.legendX, y0 = 16.5 + row / 2.0, size = LegendBoxCm;
    // Maps the 100 units of the hatch onto a box of about 0.45 cm. Rows are 0.5 cm apart, so
    // neighbouring boxes do not touch: row 1 starts at 17.0 cm and its box ends at 17.45.
    auto X = [&](double x) { return x0 + x * size / 100; };
    auto Y = [&](double y) { return y0 + y * size / 100; };
    page.FilledBox(X(0), Y(0), X(100), Y(100), swatch->backColor());
    // The page is shared with the rest of the printout, so the line width is put back once the box
    // is done. The fill is drawn first, or it would cover the frame and the hatch.
    const std::int16_t width = page.DrawWidth;
    page.DrawWidth = 2;
    page.Box(X(0), Y(0), X(100), Y(100), 0);
    for (const HatchLine& l : LegendHatch(swatch->fillStyle()))
        page.Line(X(l.x1), Y(l.y1), X(l.x2), Y(l.y2), 0);
    page.DrawWidth = width;
}

void BalanceTableWindow::Print_Click()
{
    if (!c_.printEngine || !c_.header)
        return;
    PrintEngine& engine = *c_.printEngine;
    engine.InitPrint();
    PrintBlanketHeader(engine, c_.header(), text(9338), std::int16_t(1), QString());
    // The chart goes onto the page as a picture painted at its print size; the user's clipboard is left
    // alone.
    const QImage picture = charts::ChartImage(chartSpec(), QSize(1200, 800),
                                              charts::ChartLayoutSize(PrintChartWidthCm, PrintChartHeightCm));
    // The table heads start at 16.5 cm and the chart is 10.58 cm high, so a layout must keep its
    // chart top at 5.9 cm or less to clear them.
    double left = 2, top = layout_.chartTop, width = PrintChartWidthCm, height = PrintChartHeightCm;
    std::int16_t slot = 1;
    engine.PrintPicture(picture, PrintChartWidthCm, PrintChartHeightCm, left, top, slot, width, height);

    PrintSurface& page = engine.target();
    if (layout_.fontSize10)
        page.FontSize = 10;
    auto printAt = [&page](double x, double y, const QString& text) {
        page.CurrentX = x;
        page.CurrentY = y;
        page.Print(text, false);
    };
    page.FontBold = true;
    // Texts are taken from the window's labels, so language and rounding match the screen. Head i
    // is printed at the place of value i + 1, which keeps it above its column.
    for (int i = 0; i < layout_.headElements.size(); ++i)
        if (QLabel* h = SelectText(0, layout_.headElements[i]))
            printAt(layout_.valueX(i + 1), 16.5, h->text());
    for (int r = 1; r < balance::TableRows; ++r) {
        const double y = 16.5 + r / 2.0;
        const bool sum = r == balance::HeatInRow || r == balance::HeatOutRow;
        if (!sum)
            DrawLegend(r);
        // Set anew for every row, because the heads leave the font bold and only the two sums
        // should stay so.
        page.FontBold = sum;
        if (QLabel* name = SelectText(r, 0))
            printAt(layout_.nameX, y, name->text());
        for (int e = 1; e <= layout_.valueElements; ++e)
            if (QLabel* v = SelectText(r, e))
                printAt(layout_.valueX(e), y, v->text());
        if (QLabel* unit = SelectText(r, layout_.unitElement))
            printAt(layout_.unitX, y, unit->text());
    }
    page.FontBold = false;
    engine.printer().EndDoc();
}

void BalanceTableWindow::Temp_Click()
{
    // Returns before hiding, so that this window stays in view when there is no other to take its
    // place.
    if (!c_.openTemperatureWindow)
        return;
    // The yearly window shows the window by outdoor temperature modeless, the monthly one modal.
    const bool modal = dynamic_cast<EnergyBalanceMonth*>(this) != nullptr;
    // Hidden before the call, since a modal window may hold the call until it is closed.
    hide();
    c_.openTemperatureWindow(modal);
}

void BalanceTableWindow::Day_Click()
{
    hide();
    if (c_.showDay)
        c_.showDay();
}

// Hiding keeps the labels and the figures, so the window can still follow a change of language and
// be opened again.
void BalanceTableWindow::Cancel_Click() { hide(); }

void BalanceTableWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QDialog::closeEvent(event);
}

// ---- The yearly window ----

EnergyBalance::EnergyBalance(EnergyBalanceContext& context, QWidget* parent)
    : BalanceTableWindow(context,
                         Layout{1308, 3, 4, {4, 5, 6}, 5.0, 4.0, 3.0, 16.0,
                                [](int column) { return 8.0 + 2.0 * column; }, false, QStringLiteral("Month"), 9855,
                                {481, 480, 6542}},
                         parent)
{
    // Named, so that a language chosen while it stands open reaches it.
    setObjectName(QStringLiteral("EnergyBalance"));
}

balance::BalanceColumns EnergyBalance::figures()
{
    // The results callback is called without a check and must be set before the window is opened;
    // a missing heat balance counts as 0.
    return balance::YearBalance(c_.results().CalcResult, c_.heatBalance ? c_.heatBalance() : 0.0f);
}

void EnergyBalance::switchClicked()
{
    // This window goes before the monthly one comes, so that the two do not stand open together.
    hide();
    if (c_.showMonth)
        c_.showMonth();
}

// ---- The monthly window ----

EnergyBalanceMonth::EnergyBalanceMonth(EnergyBalanceContext& context, QWidget* parent)
    : BalanceTableWindow(context,
                         Layout{3757,
                                12,
                                13,
                                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                4.5,
                                2.0,
                                1.5,
                                18.0,
                                [](int column) { return 5.0 + 1.01 * column; },
                                true,
                                QStringLiteral("Year"),
                                735,
                                {9814, 9815, 9816, 9817, 9818, 9819, 9820, 9821, 9822, 9823, 9824, 9825}},
                         parent)
{
    setObjectName(QStringLiteral("EnergyBalanceMonth"));
}

balance::BalanceColumns EnergyBalanceMonth::figures()
{
    // The day type is held to 1 or 2: 0 becomes 1 and 7 becomes 2. Without a callback it is 1.
    const int dayType = c_.dayType ? std::clamp(c_.dayType(), 1, 2) : 1;
    return balance::MonthBalance(c_.results().MonthResults, dayType, c_.heatBalance ? c_.heatBalance() : 0.0f);
}

void EnergyBalanceMonth::switchClicked()
{
    // The counterpart of the yearly window's switch; the two hand over to each other through
    // callbacks and do not know each other's objects.
    hide();
    if (c_.showYear)
        c_.showYear();
}

}  // namespace kr7
