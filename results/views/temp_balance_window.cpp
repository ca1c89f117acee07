#include "results/views/temp_balance_window.h"
#include "results/views/list_entry_texts.h"

#include "core/base/conversions.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "output/charts/bar_chart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedLayout>

#include <cmath>
#include <limits>

namespace kr7 {

const char* const EnergybalanceTemp::YearEntry = "MNUEnergyBalance";
const char* const EnergybalanceTemp::MonthEntry = "MNUEnergyBalanceMonth";
const char* const EnergybalanceTemp::DayEntry = "MNUEnergyBalanceDay";

namespace {

enum TempBalanceText : int {
    CancelText = 15,
    YearText = 735,
    MonthText = 8079,
    DayText = 481,
    NightText = 480,
    WholeDayText = 6771,
    PowerPerAreaText = 2233,
    PowerKwText = 1091,
    TotalText = 4349,
    LaterVersionText = 8200,
    TitleText = 6080,
    AutoScaleText = 6081,
    FromText = 6082,
    ToText = 6083,
    SplitText = 6084,
    EnergyPerAreaText = 6085,
    EnergyKwhText = 6086,
    ShowTableText = 6087,
    StorageText = 6102,
    FictiveTempText = 6104,
    FrequencyText = 6105,
    TitlePowerPerArea = 6106,  // the table's title by unit, %1 the temperature
    NoResultText = 6110,
    ImbalanceText = 1673,
};

// The caption text of a balance part.
int partText(int part)
{
    switch (part) {
    case 1: return 8300;
    case 2: return 6088;
    case 3: return 101;
    case 4: return 9775;
    case 5: return 6089;
    case 6: return 6090;
    case 7: return 6091;
    case 8: return 6092;
    case 9: return 6093;
    case 10: return 1523;
    case 11: return 6094;
    case 12: return 6095;
    case 13: return 6096;
    case 14: return 6097;
    case 15: return 6098;
    case 16: return 4347;
    case 17: return 365;
    case 20: return 6099;
    case 21: return 6100;
    case 22: return 6101;
    default: return 0;
    }
}

// The table's and legend's rows from the top: the row index k of the cells and swatches.
constexpr int RowOrder[] = {1, 2, 3, 4, 5, 6, 7, 22, 23, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 24, 18};

// The balance part of table row k (1..17 themselves, 22..24 the water rows).
int rowPart(int k)
{
    switch (k) {
    case 22: return 21;
    case 23: return 20;
    case 24: return 22;
    default: return k;
    }
}

// Background of the cells of table row k (colour numbers BBGGRR); 0xFFFFFFFF for the window's own.
std::uint32_t rgb(int r, int g, int b) { return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16; }
constexpr std::uint32_t SystemColour = 0xFFFFFFFF;
std::uint32_t rowColour(int k)
{
    switch (k) {
    case 1: case 2: case 22: return rgb(255, 192, 192);
    case 3: return rgb(255, 255, 192);
    case 4: case 15: return rgb(255, 224, 192);
    case 5: case 6: case 7: return rgb(192, 255, 192);
    case 23: case 24: return rgb(192, 255, 255);
    case 8: case 9: case 10: return rgb(192, 192, 255);
    case 11: case 12: case 13: return rgb(224, 224, 224);
    case 14: return rgb(192, 192, 192);
    case 18: return 0;
    default: return SystemColour;
    }
}

// The style of each chart series 1..22: its legend swatch (22: the hidden label Desc19), colour,
// swatch fill style (1 plain, 4 and 5 the two diagonal hatches), brush (1 solid, 2 pattern) and index.
struct SeriesStyle {
    int shape;
    std::uint32_t colour;
    int swatchFill;
    int brush;
    int index;
};
const SeriesStyle Styles[TempBalanceColumns + 1] = {
    {0, 0, 0, 0, 0},
    {23, rgb(0, 255, 255), 1, 1, 4},     {22, rgb(255, 0, 0), 1, 1, 4},      {7, rgb(0, 255, 0), 1, 1, 4},
    {6, rgb(0, 255, 0), 5, 2, 14},       {5, rgb(0, 255, 0), 4, 2, 13},      {4, rgb(128, 64, 64), 1, 1, 11},
    {3, rgb(255, 255, 0), 1, 1, 11},     {2, rgb(255, 0, 0), 5, 2, 14},      {1, rgb(255, 0, 0), 4, 2, 13},
    {8, rgb(0, 0, 255), 4, 2, 13},       {9, rgb(0, 0, 255), 5, 2, 14},      {10, rgb(0, 0, 255), 4, 1, 13},
    {11, rgb(192, 192, 192), 4, 2, 13},  {12, rgb(192, 192, 192), 5, 2, 14}, {13, rgb(192, 192, 192), 1, 1, 11},
    {14, rgb(128, 128, 128), 1, 1, 11},  {15, rgb(192, 64, 0), 1, 1, 11},    {16, rgb(255, 255, 255), 4, 2, 13},
    {17, rgb(255, 255, 255), 5, 2, 14},  {24, rgb(0, 255, 255), 1, 1, 11},   {18, rgb(0, 0, 0), 1, 2, 14},
    {19, rgb(255, 192, 255), 0, 2, 14},
};

// The two diagonal line patterns of the chart (brush indexes 13 and 14, swatch fill styles 4 and 5) in
// the chart layer's own pattern numbers.
int diagonalPattern(int brushIndex) { return brushIndex == 14 ? 12 : 13; }

charts::Fill seriesFill(const SeriesStyle& s)
{
    charts::Fill f;
    f.fillColor = colorFromNumber(s.colour);
    f.patternColor = Qt::black;
    f.solid = s.brush != 2;
    f.pattern = diagonalPattern(s.index);
    return f;
}

QString oneDecimal(double v) { return Format(v, QStringLiteral("0.0")); }
QString twoDecimals(double v) { return Format(v, QStringLiteral("0.00")); }

void paint(QLabel* label, std::uint32_t back, std::uint32_t fore = 0)
{
    if (back == SystemColour) {
        label->setAutoFillBackground(false);
        return;
    }
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colorFromNumber(back));
    p.setColor(QPalette::WindowText, colorFromNumber(fore));
    label->setPalette(p);
    label->setAutoFillBackground(true);
}

}  // namespace

EnergybalanceTemp::EnergybalanceTemp(TempBalanceWindowContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this)
{
    setObjectName(QStringLiteral("EnergybalanceTemp"));
    setProperty("Tag", int(TitleText));
    setModal(true);
    build();
    SetFormLanguageTexts(*this, c_.texts);
}

EnergybalanceTemp::~EnergybalanceTemp() = default;

void EnergybalanceTemp::build()
{
    auto* grid = new QGridLayout(this);
    frames_ = grid;
    grid->setContentsMargins(4, 4, 4, 4);

    // The chart, or the note that nothing has been calculated.
    auto* chartArea = new QWidget(this);
    chartArea_ = chartArea;
    auto* stack = new QStackedLayout(chartArea);
    EnergyBalanceChart = Named(new charts::BarChartView(chartArea), QStringLiteral("EnergyBalanceChart"));
    EnergyBalanceChart->setMinimumSize(480, 380);
    NoResult = Named(new QLabel(chartArea), QStringLiteral("NoResult"), NoResultText);
    NoResult->setAlignment(Qt::AlignCenter);
    NoResult->setWordWrap(true);
    stack->addWidget(EnergyBalanceChart);
    stack->addWidget(NoResult);
    grid->addWidget(chartArea, 0, 0);

    // The control panel under the chart.
    ControlFrame = Named(new QWidget(this), QStringLiteral("ControlFrame"));
    auto* controls = new QGridLayout(ControlFrame);
    controls->setContentsMargins(0, 0, 0, 0);
    auto* label5 = Named(new QLabel(ControlFrame), QStringLiteral("Label5"), SplitText);
    controls->addWidget(label5, 0, 0);
    auto* switches = new QHBoxLayout;
    auto button = [this](const char* name, int text) {
        QPushButton* b = Named(new QPushButton(ControlFrame), QString::fromLatin1(name), text);
        b->setAutoDefault(false);
        return b;
    };
    Year = button("Year", YearText);
    Month = button("Month", MonthText);
    Day = button("Day", DayText);
    for (QPushButton* b : {Year, Month, Day})
        switches->addWidget(b);
    switches->addStretch(1);
    controls->addLayout(switches, 0, 1, 1, 4);
    Combo1 = Named(new QComboBox(ControlFrame), QStringLiteral("Combo1"));
    Combo2 = Named(new QComboBox(ControlFrame), QStringLiteral("Combo2"));
    ShowTable = Named(new QCheckBox(ControlFrame), QStringLiteral("ShowTable"), ShowTableText);
    ShowTable->setChecked(true);
    controls->addWidget(Combo1, 1, 0);
    controls->addWidget(Combo2, 1, 1, 1, 2);
    controls->addWidget(ShowTable, 1, 3, 1, 2);
    controls->addWidget(Named(new QLabel(ControlFrame), QStringLiteral("Label2"), FromText), 2, 0);
    Frtemp = Named(new QLineEdit(ControlFrame), QStringLiteral("Frtemp"));
    Frtemp->setMaximumWidth(70);
    controls->addWidget(Frtemp, 2, 1);
    controls->addWidget(Named(new QLabel(ControlFrame), QStringLiteral("Label3"), ToText), 2, 2);
    Tltemp = Named(new QLineEdit(ControlFrame), QStringLiteral("Tltemp"));
    Tltemp->setMaximumWidth(70);
    controls->addWidget(Tltemp, 2, 3);
    All = button("All", AutoScaleText);
    controls->addWidget(All, 2, 4);
    Cancel = button("Cancel", CancelText);
    Cancel->setProperty("CancelsInput", true);
    controls->addWidget(Cancel, 3, 4);
    controls->setColumnStretch(5, 1);
    grid->addWidget(ControlFrame, 1, 0);

    // The legend and the table beside the chart.
    TableFrame = Named(new QWidget(this), QStringLiteral("TableFrame"));
    auto* table = new QGridLayout(TableFrame);
    table->setContentsMargins(0, 0, 0, 0);
    table->setVerticalSpacing(1);
    HeadLine = Named(new QLabel(TableFrame), QStringLiteral("HeadLine"));
    table->addWidget(HeadLine, 0, 0, 1, 5);
    Desc[0] = Named(new QLabel(TableFrame), QStringLiteral("Desc_0"));
    table->addWidget(Desc[0], 1, 1);
    auto cell = [this](const QString& name) {
        auto* l = Named(new QLabel(TableFrame), name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(70);
        return l;
    };
    auto makeRow = [&](int k) {
        DataT1[k] = cell(QStringLiteral("DataT1_%1").arg(k));
        DataT2[k] = cell(QStringLiteral("DataT2_%1").arg(k));
        DataT[k] = cell(QStringLiteral("DataT_%1").arg(k));
    };
    makeRow(0);
    table->addWidget(DataT1[0], 1, 2);
    table->addWidget(DataT2[0], 1, 3);
    table->addWidget(DataT[0], 1, 4);
    int line = 2;
    for (int k : RowOrder) {
        Shape[k] = Named(new QLabel(TableFrame), QStringLiteral("Shape%1").arg(k));
        Shape[k]->setFixedSize(33, 15);
        Desc[k] = Named(new QLabel(TableFrame), QStringLiteral("Desc%1").arg(k));
        makeRow(k);
        table->addWidget(Shape[k], line, 0);
        table->addWidget(Desc[k], line, 1);
        table->addWidget(DataT1[k], line, 2);
        table->addWidget(DataT2[k], line, 3);
        table->addWidget(DataT[k], line, 4);
        const std::uint32_t colour = rowColour(k);
        for (QLabel* l : {DataT1[k], DataT2[k], DataT[k]})
            paint(l, colour, k == 18 ? 0xFFFFFF : 0);
        ++line;
    }
    // The captions' column is the legend's width at least, and as wide as its widest caption in the
    // language shown: a fixed width of its own would let the window's layout cut a longer caption off.
    table->setColumnMinimumWidth(1, 150);
    // The imbalance series has no row of its own: its swatch is the hidden label Desc19.
    Desc[19] = Named(new QLabel(TableFrame), QStringLiteral("Desc19"));
    Desc[19]->hide();
    for (int k : {20, 21}) {
        makeRow(k);
        table->addWidget(DataT1[k], line, 2);
        table->addWidget(DataT2[k], line, 3);
        table->addWidget(DataT[k], line, 4);
        ++line;
    }
    for (QLabel* l : {DataT1[20], DataT2[20], DataT[20]}) {
        l->setProperty("Tag", int(FrequencyText));
        l->setWordWrap(true);
    }
    table->addWidget(Named(new QLabel(TableFrame), QStringLiteral("Label4"), FictiveTempText), line, 0, 1, 2);
    FTempToView = Named(new QLineEdit(TableFrame), QStringLiteral("FTempToView"));
    FTempToView->setMaximumWidth(70);
    table->addWidget(FTempToView, line, 2);
    ++line;
    ScrollTemp = Named(new QScrollBar(Qt::Horizontal, TableFrame), QStringLiteral("ScrollTemp"));
    table->addWidget(ScrollTemp, line, 0, 1, 5);
    table->setRowStretch(line + 1, 1);
    grid->addWidget(TableFrame, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);

    Array<float, 1>& option = c_.TempBalanceOption;
    // The chart's range is stored as typed, any number a Single holds; the drawing keeps its classes
    // within -25..25 °C. Only a text that is no number is refused.
    constexpr double single = std::numeric_limits<float>::max();
    fields_.add(Frtemp, FromText, -single, single, [&option] { return double(option(1)); },
                [&option](double v) { option(1) = float(v); }, oneDecimal);
    fields_.add(Tltemp, ToText, -single, single, [&option] { return double(option(2)); },
                [&option](double v) { option(2) = float(v); }, oneDecimal);
    // The table's temperature is limited to -50..50 °C without a word, also beyond what a Single holds.
    constexpr double any = std::numeric_limits<double>::max();
    fields_.add(
        FTempToView, FictiveTempText, -any, any,
        [this, &option] {
            return option(3) == float(LimitTableTemperature(tableTyped_)) ? tableTyped_ : double(option(3));
        },
        [this, &option](double v) {
            tableTyped_ = v;
            option(3) = float(LimitTableTemperature(v));
        },
        oneDecimal);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int i) {
        c_.TempBalanceOption(0) = float(i);
        if (Loaded)
            DrawEnergyBalance();
    });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this](int i) {
        c_.TempBalanceOption(5) = float(i);
        if (Loaded)
            DrawEnergyBalance();
    });
    connect(Frtemp, &QLineEdit::textChanged, this, [this] { Frtemp_Change(); });
    connect(Tltemp, &QLineEdit::textChanged, this, [this] { Tltemp_Change(); });
    connect(FTempToView, &QLineEdit::textChanged, this, [this] { FTempToView_Change(); });
    connect(ScrollTemp, &QScrollBar::sliderMoved, this, [this](int v) { ScrollTemp_Scroll(v); });
    connect(ShowTable, &QCheckBox::toggled, this, [this] { ShowTable_Click(); });
    connect(All, &QPushButton::clicked, this, [this] { All_Click(); });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Year, &QPushButton::clicked, this, [this] { switchTo(YearEntry); });
    connect(Month, &QPushButton::clicked, this, [this] { switchTo(MonthEntry); });
    connect(Day, &QPushButton::clicked, this, [this] { switchTo(DayEntry); });
}

void EnergybalanceTemp::Form_Load()
{
    Loaded = false;
    in_ = c_.results ? c_.results() : std::nullopt;
    Array<float, 1>& option = c_.TempBalanceOption;
    StorageByClass_ = Array<float, 2>{{0, 2}, {-100, 100}};

    // The sibling windows: shown as the climate allows, and usable once they exist.
    Month->setVisible(c_.monthValues && c_.monthValues());
    Day->setVisible(c_.detailedTemperatures && c_.detailedTemperatures());
    for (auto [b, entry] : {std::pair{Year, YearEntry}, {Month, MonthEntry}, {Day, DayEntry}}) {
        const bool can = c_.canOpen && c_.canOpen(QString::fromLatin1(entry));
        b->setEnabled(can);
        b->setToolTip(can ? QString() : c_.texts.Strings(LaterVersionText));
    }

    {
        const QSignalBlocker quiet1(Combo1), quiet2(Combo2);
        Combo1->clear();
        for (int t : {WholeDayText, DayText, NightText})
            Combo1->addItem(c_.texts.Strings(t));
        Combo2->clear();
        for (int t : {PowerPerAreaText, EnergyPerAreaText, PowerKwText, EnergyKwhText})
            Combo2->addItem(c_.texts.Strings(t));
    }
    Combo1->setCurrentIndex(std::clamp<int>(CInt(option(0)), 0, 2));
    Combo2->setCurrentIndex(std::clamp<int>(CInt(option(5)), 0, 3));
    option(0) = float(Combo1->currentIndex());
    option(5) = float(Combo2->currentIndex());
    fields_.showAll();

    const bool calculated = in_.has_value();
    NoResult->setVisible(!calculated);
    static_cast<QStackedLayout*>(EnergyBalanceChart->parentWidget()->layout())
        ->setCurrentWidget(calculated ? static_cast<QWidget*>(EnergyBalanceChart) : NoResult);
    for (QWidget* w : {static_cast<QWidget*>(All), static_cast<QWidget*>(Frtemp), static_cast<QWidget*>(Tltemp),
                       static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(ShowTable)})
        w->setEnabled(calculated);
    if (calculated) {
        const QSignalBlocker quiet(ScrollTemp);
        ScrollTemp->setMinimum(CInt(in_->Kv_FikLow / 2.0 - 0.5));
        ScrollTemp->setMaximum(CInt(in_->Kv_FikHigh / 2.0 - 0.5));
        const int wanted = CInt(LimitTableTemperature(option(3)));
        ScrollTemp->setValue(std::clamp(wanted, ScrollTemp->minimum(), ScrollTemp->maximum()));
    }
    ShowTable_Click();
    Loaded = true;
    DrawEnergyBalance();
}

void EnergybalanceTemp::followLanguage()
{
    // The lists were filled in the former language: their entries follow in place, the choices kept; the
    // legend, the axis, the row names and the table's title are composed in code and drawn again.
    SetFormLanguageTexts(*this, c_.texts);
    {
        const QSignalBlocker quiet1(Combo1), quiet2(Combo2);
        RenameEntries(Combo1, c_.texts, {WholeDayText, DayText, NightText});
        RenameEntries(Combo2, c_.texts, {PowerPerAreaText, EnergyPerAreaText, PowerKwText, EnergyKwhText});
    }
    for (QPushButton* b : {Year, Month, Day})
        if (!b->toolTip().isEmpty())
            b->setToolTip(c_.texts.Strings(LaterVersionText));
    // The chart and the table keep the figures they show: a calculation made since shows when the user
    // draws again, as the other result views keep theirs.
    if (Loaded && in_) {
        if (chartDrawn_)
            showChart();
        writeTableCaptions(tableUnit_, tableTemperature_);
    }
}

float EnergybalanceTemp::SetDataForTemp(int variable, int FTempI, int DayType, int SortType) const
{
    return in_ ? kr7::SetDataForTemp(*in_, variable, FTempI, DayType, SortType) : 0.0f;
}

void EnergybalanceTemp::setLegendSwatch(int shape, std::uint32_t colour, int fillStyle)
{
    if (shape == 19) {
        paint(Desc[19], colour);
        return;
    }
    QPixmap pixmap(Shape[shape]->size());
    pixmap.fill(colorFromNumber(colour));
    if (fillStyle == 4 || fillStyle == 5) {
        QPainter p(&pixmap);
        charts::Fill f;
        f.solid = false;
        f.pattern = fillStyle == 5 ? 12 : 13;
        f.fillColor = colorFromNumber(colour);
        p.fillRect(pixmap.rect(), charts::FillBrush(f));
    }
    {
        QPainter p(&pixmap);
        p.setPen(Qt::black);
        p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    }
    Shape[shape]->setPixmap(pixmap);
}

void EnergybalanceTemp::DrawEnergyBalance()
{
    // Each drawing reads the calculation as it is now: a calculation run while the window stands open
    // (modeless from the yearly balance) leaves no figure of the one before, such as its floor area,
    // mixed with the new tables. Without any calculation now, the window keeps what it shows.
    if (Loaded && c_.results)
        if (std::optional<TempBalanceInputs> now = c_.results())
            in_ = now;
    if (!in_)
        return;
    const int dayPart = Combo1->currentIndex() < 0 ? 0 : Combo1->currentIndex();
    const int unit = Combo2->currentIndex();
    // The storage row of the table follows the unit even when the range draws nothing, so that it
    // never shows another unit than the rows above it.
    StorageByClass_ = StorageByClassOf(*in_, unit);
    const auto range = TempBalanceClassRange(c_.TempBalanceOption(1), c_.TempBalanceOption(2));
    if (range) {
        grid_ = TempBalanceGridOf(*in_, *range, dayPart, unit);
        chartDrawn_ = true;
        chartUnit_ = unit;
        showChart();
    }
    FTempToView_Change();
}

void EnergybalanceTemp::showChart()
{
    // Drawn from the figures of the drawing (grid_) alone, so that captions composed again in another
    // language stand over the figures drawn, never over those of a calculation made since.
    {
        const int unit = chartUnit_;
        const ClassRange* range = &grid_.range;
        charts::BarChartSpec spec;
        // Many narrow bars: the labels stand on end. Every class has its caption, as the chart's figures
        // (and their copy) have it; the chart shows as many of them as its axis has room for.
        spec.categories = grid_.categories;
        spec.categoryLabelAngle = -90;
        // The legend, the axis titles and the axis labels in 10 points, as in the other balance charts.
        QFont font;
        font.setPointSize(10);
        spec.textFont = font;
        spec.stacked = true;
        spec.legend = false;
        spec.autoScale = true;
        switch (unit) {
        case 0: spec.valueAxisTitle = c_.texts.Strings(PowerPerAreaText); break;
        case 1: spec.valueAxisTitle = c_.texts.Strings(EnergyPerAreaText); break;
        case 2: spec.valueAxisTitle = c_.texts.Strings(PowerKwText); break;
        default: spec.valueAxisTitle = c_.texts.Strings(EnergyKwhText); break;
        }
        for (int k = 1; k <= TempBalanceColumns; ++k) {
            charts::BarSeries s;
            const int part = GetIndexOfCurve(k);
            // Every series goes by its caption, also the imbalance, which is 0 throughout and has no
            // legend row of its own: a copy of the chart's figures heads each column with it.
            if (k == TempBalanceImbalanceColumn)
                s.name = c_.texts.Strings(ImbalanceText);
            else
                s.name = c_.texts.Strings(k == TempBalanceStorageColumn ? int(StorageText) : partText(part));
            s.values.reserve(std::size_t(range->count()));
            for (int r = 1; r <= range->count(); ++r)
                s.values.push_back(grid_.cells(r, k));
            s.fill = seriesFill(Styles[k]);
            spec.series.push_back(std::move(s));
        }
        EnergyBalanceChart->setSpec(spec);
        for (int k = 1; k <= TempBalanceColumns; ++k)
            setLegendSwatch(Styles[k].shape, Styles[k].colour, Styles[k].swatchFill);
        for (int k : RowOrder)
            Desc[k]->setText(c_.texts.Strings(k == 18 ? int(StorageText) : partText(rowPart(k))));
        Desc[19]->setText(c_.texts.Strings(ImbalanceText));
    }
}

void EnergybalanceTemp::FTempToView_Change()
{
    if (!in_) {
        HeadLine->clear();
        return;
    }
    Array<float, 1>& option = c_.TempBalanceOption;
    if (const auto typed = fields_.value(FTempToView)) {
        tableTyped_ = *typed;
        option(3) = float(LimitTableTemperature(*typed));
    }
    const int N = TableClass(option(3));
    const int unit = Combo2->currentIndex();
    // The table's captions name the unit and the temperature it was filled for, also when they are
    // written again in another language.
    tableUnit_ = unit;
    tableTemperature_ = option(3);
    writeTableCaptions(unit, option(3));
    auto fillRow = [&](int k, int part) {
        DataT[k]->setText(twoDecimals(SetDataForTemp(part, N, 0, unit)));
        DataT1[k]->setText(twoDecimals(SetDataForTemp(part, N, 1, unit)));
        DataT2[k]->setText(twoDecimals(SetDataForTemp(part, N, 2, unit)));
    };
    for (int k = 1; k <= 17; ++k)
        fillRow(k, k);
    DataT[18]->setText(twoDecimals(StorageByClass_(0, N)));
    DataT1[18]->setText(twoDecimals(StorageByClass_(1, N)));
    DataT2[18]->setText(twoDecimals(StorageByClass_(2, N)));
    const Array<float, 2>& hours = *in_->Kv_FikHours;
    DataT1[21]->setText(twoDecimals(hours(1, N)));
    DataT2[21]->setText(twoDecimals(hours(2, N)));
    DataT[21]->setText(twoDecimals(hours(1, N) + hours(2, N)));
    for (int k : {22, 23, 24})
        fillRow(k, rowPart(k));
}

void EnergybalanceTemp::writeTableCaptions(int unit, double temperature)
{
    int title = TitlePowerPerArea + 3;
    if (unit >= 0 && unit <= 2)
        title = TitlePowerPerArea + unit;
    HeadLine->setText(c_.texts.Strings(title).arg(oneDecimal(temperature)));
    DataT1[0]->setText(c_.texts.Strings(DayText));
    DataT2[0]->setText(c_.texts.Strings(NightText));
    DataT[0]->setText(c_.texts.Strings(TotalText));
}

void EnergybalanceTemp::ShowTable_Click()
{
    TableFrame->setVisible(ShowTable->isChecked() && in_.has_value());
    arrangeFrames();
}

void EnergybalanceTemp::arrangeFrames()
{
    if (!frames_)
        return;
    const QSize inner = contentsRect().size();
    const QSize panel = ControlFrame->sizeHint(), table = TableFrame->sizeHint();
    const bool underTable = !TableFrame->isHidden() && inner.width() > panel.width() &&
                            inner.height() > panel.height() + table.height();
    const int panelColumn = underTable ? 1 : 0;
    int row = 0, column = 0, rows = 0, columns = 0;
    frames_->getItemPosition(frames_->indexOf(ControlFrame), &row, &column, &rows, &columns);
    if (column == panelColumn)
        return;
    for (QWidget* w : {chartArea_, ControlFrame, TableFrame})
        frames_->removeWidget(w);
    if (underTable) {
        // The chart takes the whole height beside the table and its panel.
        frames_->addWidget(chartArea_, 0, 0, 2, 1);
        frames_->addWidget(TableFrame, 0, 1);
        frames_->addWidget(ControlFrame, 1, 1);
    } else {
        frames_->addWidget(chartArea_, 0, 0);
        frames_->addWidget(ControlFrame, 1, 0);
        frames_->addWidget(TableFrame, 0, 1, 2, 1);
    }
}

void EnergybalanceTemp::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    arrangeFrames();
}

void EnergybalanceTemp::Frtemp_Change()
{
    if (const auto v = fields_.value(Frtemp))
        c_.TempBalanceOption(1) = float(*v);
    else
        return;
    if (Loaded)
        DrawEnergyBalance();
}

void EnergybalanceTemp::Tltemp_Change()
{
    if (const auto v = fields_.value(Tltemp))
        c_.TempBalanceOption(2) = float(*v);
    else
        return;
    if (Loaded)
        DrawEnergyBalance();
}

void EnergybalanceTemp::All_Click()
{
    if (!in_)
        return;
    Frtemp->setText(oneDecimal(in_->Kv_FikLow / 2.0));
    Tltemp->setText(oneDecimal(in_->Kv_FikHigh / 2.0));
}

void EnergybalanceTemp::ScrollTemp_Scroll(int value)
{
    FTempToView->setText(oneDecimal(value));
}

void EnergybalanceTemp::switchTo(const char* entry)
{
    reject();
    if (c_.open)
        c_.open(QString::fromLatin1(entry));
}

}  // namespace kr7
