/*
 * Builds the tabbed panel for one unit and keeps its power and efficiency curves. Each curve is a
 * pair of stores, x values and y values, shown three points at a time in editable rows beside a
 * chart. A change of the count box goes through rebuild(), which sets the scroll bar, the rows and
 * the chart, while typing in a row goes through pointEdit() into the stores. Controls are found by
 * object name at run time, so the names given while building must match those in the handlers. The
 * counter filling_ keeps the panel's own writes to the rows from being taken as user input.
 */
#include "input/heatproduction/unit_panel.h"

#include "input/heatproduction/priority_list.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Language texts of the panel.
constexpr int TextDesignation = 9020;
constexpr int TextPowerPoints = 9021;
constexpr int TextEfficiencyPoints = 9022;
constexpr int TextPowerFrame = 9023;
constexpr int TextEfficiency = 9024;
// Entry i is the caption of option PowerType_i, so the order has to follow the cases in
// PowerType_Click().
constexpr int TextPowerTypes[5] = {9025, 9026, 9027, 9028, 9029};
// Same rule for EffiType_i and EffiType_Click(). Two numbers are shared with the power kinds, but
// at other positions: 9027 is power kind 2 and efficiency kind 1.
constexpr int TextEffiTypes[4] = {9030, 9027, 9028, 9031};
constexpr int TextMinPowerCH = 9032;
constexpr int TextMaxPowerCH = 9033;
constexpr int TextBelowTemperature = 9034;
constexpr int TextAboveTemperature = 9035;
constexpr int TextMinEffiCH = 9036;
constexpr int TextMaxEffiCH = 9037;
constexpr int TextPower = 9038;
constexpr int TextPriority = 9043;
constexpr int TextFuel = 7872;
constexpr int TextFuelUnit = 5910;
constexpr int TextSortSeeSystem1 = 7875;
constexpr int TextSolar = 1014;
constexpr int TextKW = 3932;
constexpr int TextCelsius = 3938;
constexpr int TextDash = 3342;
constexpr int TextWm2 = 5884;
constexpr int TextOutTemp = 7863;  // Utetemp
constexpr int TextOutTempP = 5872;  // UteTemp, the x of the power curve
constexpr int TextSupplyTempP = 5881;
constexpr int TextSupplyTempE = 7861;  // Framledningstemp
constexpr int TextSolarShort = 5883;
constexpr int TextTemp = 185;
constexpr int TextUnlimited = 5885;
constexpr int TextLowestTemp = 2010;
constexpr int TextHighestTemp = 2009;
constexpr int TextLowestSolar = 5886;
constexpr int TextHighestSolar = 5887;
constexpr int TextLowestPower = 5888;
constexpr int TextHighestPower = 5889;
constexpr int TextBelowSolar = 5890;
constexpr int TextAboveSolar = 5891;
constexpr int TextBelowPower = 5892;
constexpr int TextAbovePower = 5893;
constexpr int TextPowerBelowTemp = 5894;
constexpr int TextPowerAboveTemp = 5895;
// The lead texts the panel starts with, before a kind writes its own.
constexpr int TextPowerBelowTempStart = 5873, TextPowerAboveTempStart = 5874;
constexpr int TextPowerBelowSolar = 5896;
constexpr int TextPowerAboveSolar = 5897;
constexpr int TextEffiBelowTemp = 5898;
constexpr int TextEffiAboveTemp = 5899;
constexpr int TextEffiBelowPower = 5900;
constexpr int TextEffiAbovePower = 5901;
constexpr int TextTestTemperature = 5902;
constexpr int TextStorable = 5904;
constexpr int TextOwn = 5905;
constexpr int TextTilt = 5906;
constexpr int TextSort = 5915;
constexpr int TextTest = 5875;  // test
constexpr int TextKWh = 8824;
constexpr int TextDirection = 9410;
constexpr int TextDegrees = 2147;
// The order is tied to the angles in DirectionOption_Click() and RiktningDegree_Change(): 0, -90,
// 90, 180, then the choice without an angle of its own.
constexpr int TextDirections[5] = {2992, 2991, 2990, 2989, TextOwn};  // south, east, west, north, own
// These become DirectionOption_5 to DirectionOption_7, numbered on from the five directions, so
// the tilt angles sit at positions 5 to 7 of the table in DirectionOption_Click().
constexpr int TextTilts[3] = {621, 4893, TextOwn};                     // horizontal, vertical, own

// The stores hold 255 points; the plus button stops one below.
constexpr int MaxPoints = 255;
constexpr double MaxByPlus = 254;

// The controls each limit check box governs: its value boxes and the labels of its label array.
struct Governed {
    const char* check;
    QStringList boxes;
};
// click() walks this table. The names must equal those buildLimits() puts together, since
// showControls() skips a name it cannot find and a misspelt one would simply stay visible.
const Governed governed[] = {
    {"MinPowerCH", {QStringLiteral("MinPower"), QStringLiteral("MinPowerCHL_0")}},
    {"MaxPowerCH", {QStringLiteral("MaxPower"), QStringLiteral("MaxPowerCHL_0")}},
    {"MinPowerTempCH",
     {QStringLiteral("MinPowerTemp"), QStringLiteral("MinPowerTempP"), QStringLiteral("MinPowerCHL_1"),
      QStringLiteral("MinPowerCHL_2"), QStringLiteral("MinPowerCHL_3")}},
    {"MaxPowerTempCH",
     {QStringLiteral("MaxPowerTemp"), QStringLiteral("MaxPowerTempP"), QStringLiteral("MaxPowerCHL_1"),
      QStringLiteral("MaxPowerCHL_2"), QStringLiteral("MaxPowerCHL_3")}},
    {"MinEffiCH", {QStringLiteral("MinEffi"), QStringLiteral("MinEffiCHL_0")}},
    {"MaxEffiCH", {QStringLiteral("MaxEffi"), QStringLiteral("MaxEffiCHL_0")}},
    {"MinEffiTempCH",
     {QStringLiteral("MinEffiTemp"), QStringLiteral("MinEffiTempE"), QStringLiteral("MinEffiCHL_1"),
      QStringLiteral("MinEffiCHL_2"), QStringLiteral("MinEffiCHL_3")}},
    {"MaxEffiTempCH",
     {QStringLiteral("MaxEffiTemp"), QStringLiteral("MaxEffiTempE"), QStringLiteral("MaxEffiCHL_1"),
      QStringLiteral("MaxEffiCHL_2"), QStringLiteral("MaxEffiCHL_3")}},
};

// These are shown and hidden as one group with the curve kinds, chart and limit frames included.
// The frames hold the check boxes of the limits, which therefore disappear together with the
// table.
const QStringList powerTable = {QStringLiteral("mychartP"), QStringLiteral("MP"), QStringLiteral("MinPowerFrame"),
                                QStringLiteral("MaxPowerFrame"), QStringLiteral("LowTempPFrame"),
                                QStringLiteral("HighTempPFrame")};
const QStringList effiTable = {QStringLiteral("mychartE"), QStringLiteral("MEs"), QStringLiteral("MinEffiFrame"),
                               QStringLiteral("MaxEffiFrame"), QStringLiteral("LowTempEFrame"),
                               QStringLiteral("HighTempEFrame")};

// The text is set before the caller can connect anything, so the starting value never reaches a
// textChanged handler. Boxes for longer text lift the width limit afterwards.
QLineEdit* box(QWidget* parent, const QString& name, const QString& text = QStringLiteral("0"))
{
    auto* b = Named(new QLineEdit(parent), name);
    b->setText(text);
    b->setMaximumWidth(80);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, int text)
{
    return Named(new QLabel(parent), name, text);
}

QString numberText(float v) { return PlainText(DynamicValue(v)); }

}  // namespace

// What the two curves share in handling: pointers to their stores and to the controls that show
// them. buildPoints() fills in the controls and buildCurveTab() the chart; rebuild() uses them
// without a null test and must not run earlier.
struct UnitPanel::Curve {
    // Not owned: both point at array members of the panel and are read from index 1.
    Array<float, 1>* xs = nullptr;
    Array<float, 1>* ys = nullptr;
    QLineEdit* count = nullptr;
    QScrollBar* scroll = nullptr;
    // One entry per visible row, not per point. Which point a row shows depends on the scroll bar,
    // see visiblePoint().
    std::array<QLabel*, 3> nr{}, xName{}, xUnit{}, vName{}, vUnit{};
    std::array<QLineEdit*, 3> x{}, v{};
    CurveChart* chart = nullptr;
};

CurveChart::CurveChart(const Array<float, 1>& xs, const Array<float, 1>& ys, QWidget* parent)
    : QWidget(parent), xs_(xs), ys_(ys)
{
    setMinimumSize(160, 110);
}

// rebuild() may pass a negative count, for instance when -5 is typed. The clamp turns that into an
// empty chart and also keeps paintEvent() from reading past point 255.
void CurveChart::setCount(int n)
{
    count_ = std::clamp(n, 0, MaxPoints);
    update();
}

// Scales the first count_ points to the widget, so the curve fills the area whatever its units.
// With no points just the empty frame is drawn.
void CurveChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setPen(palette().mid().color());
    // The outline of a rectangle is drawn one pixel beyond its right and bottom edges, so it is
    // shrunk by one to stay inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (count_ < 1)
        return;
    // The y range starts from 0 as well as from the first value, so for positive values the height
    // shows their size: 40 to 50 is drawn on a scale of 0 to 50. The x range spans just the
    // points.
    float x0 = xs_(1), x1 = xs_(1), y0 = std::min(0.0f, ys_(1)), y1 = ys_(1);
    for (int i = 2; i <= count_; ++i) {
        x0 = std::min(x0, xs_(i));
        x1 = std::max(x1, xs_(i));
        y0 = std::min(y0, ys_(i));
        y1 = std::max(y1, ys_(i));
    }
    // An infinite bound gives no usable scale, so the curve is left out.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        return;
    // The margin leaves room for the point markers, which reach 2.5 pixels beyond points on the
    // edge.
    const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -8);
    // A range of zero width would divide by zero, as with a single point or equal x values. A
    // width of 1 then places such points at the left edge, or at the bottom for y.
    const double dx = x1 > x0 ? double(x1 - x0) : 1.0, dy = y1 > y0 ? double(y1 - y0) : 1.0;
    auto at = [&](int i) {
        // Example for x from -20 to 20 on an area 200 wide: x = 0 lands at 20 / 40 * 200 = 100
        // from the left. The y part is subtracted from the bottom because widget coordinates grow
        // downwards.
        return QPointF(area.left() + (double(xs_(i) - x0)) / dx * area.width(),
                       area.bottom() - (double(ys_(i) - y0)) / dy * area.height());
    };
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().text().color(), 1.5));
    // With one point the path has no line in it, and the marker drawn further down is what shows.
    QPainterPath path(at(1));
    for (int i = 2; i <= count_; ++i)
        path.lineTo(at(i));
    p.drawPath(path);
    for (int i = 1; i <= count_; ++i)
        p.drawEllipse(at(i), 2.5, 2.5);
}

// The order matters: the curves get their stores before the tabs are built, the priority list
// exists before its tab asks it for rows, and the click handlers run last because they reach for
// controls on the finished tabs.
UnitPanel::UnitPanel(const Texts& texts, Prompt& prompt, QWidget* parent)
    : QWidget(parent), texts_(texts), prompt_(prompt), powerCurve_(std::make_unique<Curve>()),
      effiCurve_(std::make_unique<Curve>())
{
    setObjectName(QStringLiteral("UnitOption"));
    priority_ = new PriorityList(prompt_, texts_, this);
    powerCurve_->xs = &tempP_;
    powerCurve_->ys = &power_;
    effiCurve_->xs = &tempE_;
    effiCurve_->ys = &effi_;

    auto* layout = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    head->addWidget(label(this, QStringLiteral("OptionLabelName"), TextDesignation), 0, 0);
    auto* designation = box(this, QStringLiteral("OptionText_0"), QString());
    // box() limits the width to 80, which suits numbers; the designation and the fuel are free
    // text and may grow.
    designation->setMaximumWidth(QWIDGETSIZE_MAX);
    head->addWidget(designation, 0, 1, 1, 3);
    head->addWidget(label(this, QStringLiteral("OptionLabel_17"), TextFuel), 1, 0);
    auto* fuel = box(this, QStringLiteral("OptionText_17"), QString());
    fuel->setMaximumWidth(QWIDGETSIZE_MAX);
    head->addWidget(fuel, 1, 1);
    head->addWidget(label(this, QStringLiteral("FuelSortL"), TextFuelUnit), 1, 2);
    auto* sort = box(this, QStringLiteral("FuelSort"), QString());
    head->addWidget(sort, 1, 3);
    // Every unit takes the fuel kind of unit 1 while the systems share one: the cover hides the row.
    auto* cover = label(this, QStringLiteral("HidesortL_1"), TextSortSeeSystem1);
    cover->hide();
    head->addWidget(cover, 1, 1, 1, 3);
    head->setColumnStretch(1, 1);
    layout->addLayout(head);
    // The labels this handler writes to do not exist yet. That is no trouble, as it looks them up
    // when the text changes.
    connect(sort, &QLineEdit::textChanged, this, [this] { FuelSort_Change(); });

    tabs_ = Named(new QTabWidget(this), QStringLiteral("SSTab1"));
    const int tabTexts[4] = {TextPower, TextEfficiency, TextSolar, TextPriority};
    QWidget* pages[4];
    for (int t = 0; t < 4; ++t) {
        pages[t] = Named(new QWidget(tabs_), QStringLiteral("SSTab1_%1").arg(t), tabTexts[t]);
        tabs_->addTab(pages[t], QString());
    }
    buildPowerTab(pages[0]);
    buildEffiTab(pages[1]);
    buildSolarTab(pages[2]);
    buildPriorityTab(pages[3]);
    layout->addWidget(tabs_, 1);

    SetFormLanguageTexts(*this, texts_);
    // The check boxes start unchecked and have sent no signal yet, so the handler is run by hand
    // to hide the limit values they govern.
    for (const Governed& g : governed)
        click(QString::fromLatin1(g.check));
    // setOptionValue() blocks the option's signal, so the two click handlers have to be called
    // separately to bring the tabs in line with kind 0.
    setOptionValue(QStringLiteral("PowerType"), 0);
    setOptionValue(QStringLiteral("EffiType"), 0);
    PowerType_Click(0);
    EffiType_Click(0);
}

// Defaulted here rather than in the class because the unique_ptr members need the complete Curve
// to delete it.
UnitPanel::~UnitPanel() = default;

// Builds the count box, three point rows, the scroll bar and the buttons for one curve. The same
// code serves both curves; the letter P or E in the object names keeps their controls apart.
QWidget* UnitPanel::buildPoints(QWidget* parent, Curve& c, const QString& panel, const QString& countName,
                                const QString& countLabel, int countText, int valueText, int valueUnitText)
{
    const bool power = &c == powerCurve_.get();
    const QString s = power ? QStringLiteral("P") : QStringLiteral("E");
    auto* frame = Named(new QWidget(parent), panel);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label(frame, countLabel, countText), 0, 0, 1, 4);
    // No points until a unit fills the panel: a unit that came from the simple panel has none.
    c.count = box(frame, countName, QStringLiteral("0"));
    grid->addWidget(c.count, 0, 4);
    // Capturing c by reference is sound because the Curve lives on the heap, owned by the panel,
    // and its address does not change. The box already holds its 0, so rebuild() does not run
    // while the rows are still missing.
    connect(c.count, &QLineEdit::textChanged, this, [this, &c] { rebuild(c); });
    const QString valueBox = power ? QStringLiteral("MPower") : QStringLiteral("MEffi");
    for (int r = 0; r < 3; ++r) {
        c.nr[std::size_t(r)] = Named(new QLabel(frame), QStringLiteral("TempNr%1_%2").arg(s).arg(r));
        c.nr[std::size_t(r)]->setProperty("DataText", true);
        c.xName[std::size_t(r)] = label(frame, QStringLiteral("MTemp%1L_%2").arg(s).arg(r), power ? TextOutTempP : TextOutTemp);
        c.x[std::size_t(r)] = box(frame, QStringLiteral("MTemp%1_%2").arg(s).arg(r), QString());
        c.xUnit[std::size_t(r)] = label(frame, QStringLiteral("MTemp%1LS_%2").arg(s).arg(r), TextCelsius);
        c.vName[std::size_t(r)] = label(frame, QStringLiteral("%1L_%2").arg(valueBox).arg(r), valueText);
        c.v[std::size_t(r)] = box(frame, QStringLiteral("%1_%2").arg(valueBox).arg(r), QString());
        c.vUnit[std::size_t(r)] = label(frame, QStringLiteral("%1LS_%2").arg(valueBox).arg(r), valueUnitText);
        QWidget* row[7] = {c.nr[std::size_t(r)], c.xName[std::size_t(r)], c.x[std::size_t(r)], c.xUnit[std::size_t(r)],
                           c.vName[std::size_t(r)], c.v[std::size_t(r)], c.vUnit[std::size_t(r)]};
        for (int k = 0; k < 7; ++k)
            grid->addWidget(row[k], 1 + r, k);
        // These also fire when the panel itself fills a row, which pointEdit() recognises by
        // filling_.
        connect(c.x[std::size_t(r)], &QLineEdit::textChanged, this, [this, &c, r] { pointEdit(c, r, true); });
        connect(c.v[std::size_t(r)], &QLineEdit::textChanged, this, [this, &c, r] { pointEdit(c, r, false); });
    }
    c.scroll = Named(new QScrollBar(Qt::Vertical, frame), power ? QStringLiteral("PowerScroll") : QStringLiteral("EffiScroll"));
    grid->addWidget(c.scroll, 1, 7, 3, 1);
    connect(c.scroll, &QScrollBar::valueChanged, this, [this, &c] { scrolled(c); });
    auto* buttons = new QHBoxLayout;
    // The four buttons share one numbering: 0 and 1 are plus and minus for efficiency, 2 and 3 for
    // power. IncEffi_Click() takes the curve and the direction back out of that number.
    const int plus = power ? 2 : 0;
    // The sign is the same in every language.
    auto* more = Named(new QPushButton(QStringLiteral("+"), frame), QStringLiteral("IncEffi_%1").arg(plus));
    auto* fewer = Named(new QPushButton(frame), QStringLiteral("IncEffi_%1").arg(plus + 1), TextDash);
    for (QPushButton* b : {more, fewer}) {
        b->setMaximumWidth(40);
        buttons->addWidget(b);
    }
    connect(more, &QPushButton::clicked, this, [this, plus] { IncEffi_Click(plus); });
    connect(fewer, &QPushButton::clicked, this, [this, plus] { IncEffi_Click(plus + 1); });
    if (power) {
        auto* sortButton = Named(new QPushButton(frame), QStringLiteral("SortP"), TextSort);
        buttons->addWidget(sortButton);
        connect(sortButton, &QPushButton::clicked, this, [this] { SortP_Click(); });
    }
    buttons->addStretch(1);
    grid->addLayout(buttons, 4, 0, 1, 8);
    return frame;
}

// Makes four frames: lower and upper bound in the first row, lower and upper end of the curve in
// the second. The names are composed of side, quantity and suffix, for example Min + Power +
// TempCH, and have to come out as listed in governed.
QWidget* UnitPanel::buildLimits(QWidget* parent, bool power)
{
    auto* holder = new QWidget(parent);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    const QString w = power ? QStringLiteral("Power") : QStringLiteral("Effi");
    const QString unit = power ? QStringLiteral("kW") : QString();
    const int valueUnit = power ? TextKW : TextDash;
    // The two bounds.
    for (int b = 0; b < 2; ++b) {
        const QString side = b == 0 ? QStringLiteral("Min") : QStringLiteral("Max");
        auto* frame = Named(new QGroupBox(holder), side + w + QStringLiteral("Frame"));
        auto* f = new QHBoxLayout(frame);
        const int text = power ? (b == 0 ? TextMinPowerCH : TextMaxPowerCH) : (b == 0 ? TextMinEffiCH : TextMaxEffiCH);
        auto* check = Named(new QCheckBox(frame), side + w + QStringLiteral("CH"), text);
        f->addWidget(check);
        f->addWidget(box(frame, side + w));
        f->addWidget(label(frame, side + w + QStringLiteral("CHL_0"), valueUnit));
        f->addStretch(1);
        // The lambda keeps its own copy of the name, as click() needs it to find the entry in
        // governed.
        const QString name = check->objectName();
        connect(check, &QCheckBox::stateChanged, this, [this, name] { click(name); });
        grid->addWidget(frame, 0, b);
    }
    // The two ends.
    const QString s = power ? QStringLiteral("P") : QStringLiteral("E");
    for (int b = 0; b < 2; ++b) {
        const QString side = b == 0 ? QStringLiteral("Min") : QStringLiteral("Max");
        auto* frame = Named(new QGroupBox(holder), (b == 0 ? QStringLiteral("LowTemp") : QStringLiteral("HighTemp")) + s +
                                                       QStringLiteral("Frame"),
                            b == 0 ? TextLowestTemp : TextHighestTemp);
        auto* f = new QGridLayout(frame);
        auto* check = Named(new QCheckBox(frame), side + w + QStringLiteral("TempCH"),
                            b == 0 ? TextBelowTemperature : TextAboveTemperature);
        f->addWidget(check, 0, 0, 1, 3);
        f->addWidget(box(frame, side + w + QStringLiteral("Temp")), 1, 0);
        f->addWidget(label(frame, side + w + QStringLiteral("CHL_1"), TextCelsius), 1, 1);
        // For power these lead texts last only until a table kind is chosen, when
        // PowerType_Click() writes those for temperature or solar.
        const int lead = power ? (b == 0 ? TextPowerBelowTempStart : TextPowerAboveTempStart)
                               : (b == 0 ? TextEffiBelowTemp : TextEffiAboveTemp);
        f->addWidget(label(frame, side + w + QStringLiteral("CHL_3"), lead), 2, 0, 1, 3);
        f->addWidget(box(frame, side + w + QStringLiteral("Temp") + s), 3, 0);
        f->addWidget(label(frame, side + w + QStringLiteral("CHL_2"), valueUnit), 3, 1);
        f->setColumnStretch(2, 1);
        const QString name = check->objectName();
        connect(check, &QCheckBox::stateChanged, this, [this, name] { click(name); });
        grid->addWidget(frame, 1, b);
    }
    return holder;
}

// What tells the power tab from the efficiency tab: the same layout of kinds, the single value, the
// point table with its chart, the limits and the test row.
struct UnitPanel::CurveTab {
    const char* kindFrame;
    int kindText;
    // A pattern: %1 is replaced by the number of the kind, giving names such as PowerType_3.
    const char* kindOption;
    // Must have at least kindCount entries, as buildCurveTab() reads that many.
    const int* kindTexts;
    int kindCount;
    void (UnitPanel::*kindClick)(std::int16_t);
    const char* single;
    const char* singleLabel;
    // Used twice: as the label of the single value and as the heading of the value column in the
    // point table. unitText is shared in the same way.
    int singleText;
    const char* singleBox;
    const char* unlimitedLabel;  // none on the efficiency tab
    const char* unitLabel;
    int unitText;
    const char* points;
    const char* pointCount;
    const char* pointCountLabel;
    int pointCountText;
    const char* chart;
    bool power;
    const char* testLabel;
    const char* testBox;
    const char* testButton;
    const char* result;
};

// Lays out one curve tab from its description. The kinds, the value area and the chart share the
// first row, with the limits and the test row below.
void UnitPanel::buildCurveTab(QWidget* tab, const CurveTab& t, Curve& curve, Array<float, 1>& temps,
                              Array<float, 1>& values)
{
    auto name = [](const char* n) { return QString::fromLatin1(n); };
    auto* grid = new QGridLayout(tab);
    auto* kinds = Named(new QGroupBox(tab), name(t.kindFrame), t.kindText);
    auto* k = new QVBoxLayout(kinds);
    for (int i = 0; i < t.kindCount; ++i) {
        auto* option = Named(new QRadioButton(kinds), name(t.kindOption).arg(i), t.kindTexts[i]);
        k->addWidget(option);
        // The click method is copied into the lambda because t is a local of the caller and is
        // gone when the user clicks. A change of kind toggles two buttons, and the test of on lets
        // just the newly chosen one act.
        connect(option, &QRadioButton::toggled, this, [this, i, click = t.kindClick](bool on) {
            if (on)
                (this->*click)(std::int16_t(i));
        });
    }
    grid->addWidget(kinds, 0, 0);
    // This frame and the point table go into the same grid cell. The kind handler shows one and
    // hides the other, so the two must not be visible together.
    auto* single = Named(new QWidget(tab), name(t.single));
    auto* s = new QGridLayout(single);
    s->addWidget(label(single, name(t.singleLabel), t.singleText), 0, 0);
    s->addWidget(box(single, name(t.singleBox)), 0, 1);
    // The label shares the cell of the value box; PowerType_Click() shows the label for kind 0 and
    // the box for kind 1.
    if (t.unlimitedLabel)
        s->addWidget(label(single, name(t.unlimitedLabel), TextUnlimited), 0, 1);
    s->addWidget(label(single, name(t.unitLabel), t.unitText), 0, 2);
    s->setColumnStretch(3, 1);
    s->setRowStretch(1, 1);
    grid->addWidget(single, 0, 1);
    grid->addWidget(buildPoints(tab, curve, name(t.points), name(t.pointCount), name(t.pointCountLabel),
                                t.pointCountText, t.singleText, t.unitText),
                    0, 1);
    curve.chart = Named(new CurveChart(temps, values, tab), name(t.chart));
    grid->addWidget(curve.chart, 0, 2);
    grid->addWidget(buildLimits(tab, t.power), 1, 0, 1, 3);
    auto* test = new QHBoxLayout;
    test->addWidget(label(tab, name(t.testLabel), TextTestTemperature));
    test->addWidget(box(tab, name(t.testBox)));
    auto* run = Named(new QPushButton(tab), name(t.testButton), TextTest);
    test->addWidget(run);
    auto* result = Named(new QLabel(tab), name(t.result));
    // The result is computed text without a language number, marked like the point numbers and the
    // fuel unit captions.
    result->setProperty("DataText", true);
    test->addWidget(result);
    test->addStretch(1);
    grid->addLayout(test, 2, 0, 1, 3);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
    // onTest is set from outside and may be empty, in which case the button does nothing. Its
    // argument is true for the power tab and false for efficiency.
    connect(run, &QPushButton::clicked, this, [this, power = t.power] {
        if (onTest)
            onTest(power);
    });
}

void UnitPanel::buildPowerTab(QWidget* tab)
{
    const CurveTab t{"PowerFrame", TextPowerFrame, "PowerType_%1", TextPowerTypes, 5, &UnitPanel::PowerType_Click,
                     "PPowerFr", "PPowerL_0", TextPower, "PPower", "PPowerobg", "PPowerLs_1", TextKW,
                     "MP", "NrOfPointP", "optionlabel_4", TextPowerPoints, "mychartP", true,
                     "testpL", "testp", "TestPC", "ResultP"};
    buildCurveTab(tab, t, *powerCurve_, tempP_, power_);
}

void UnitPanel::buildEffiTab(QWidget* tab)
{
    const CurveTab t{"EffiFrame", TextEfficiency, "EffiType_%1", TextEffiTypes, 4, &UnitPanel::EffiType_Click,
                     "PEffiFr", "PEffiL_0", TextEfficiency, "SEffi", nullptr, "PEffiLs", TextDash,
                     "MEs", "NrOfPointE", "optionlabel_1", TextEfficiencyPoints, "mychartE", false,
                     "testeL", "teste", "TestEC", "ResultE"};
    buildCurveTab(tab, t, *effiCurve_, tempE_, effi_);
}

// Builds two groups of radio buttons, each with a degree box. Button and box follow each other:
// choosing a button writes its angle, and typing an angle selects the matching button.
void UnitPanel::buildSolarTab(QWidget* tab)
{
    auto* layout = new QHBoxLayout(tab);
    auto group = [&](const QString& frameName, int frameText, int first, const int* texts, int count,
                     const QString& boxName, const QString& unitName) {
        auto* frame = Named(new QGroupBox(tab), frameName, frameText);
        auto* v = new QVBoxLayout(frame);
        for (int i = 0; i < count; ++i) {
            // Numbering runs through both groups, 0 to 4 for direction and 5 to 7 for tilt, so one
            // handler serves them. Radio buttons exclude each other within their parent, so each
            // group frame keeps a choice of its own.
            const int index = first + i;
            auto* option = Named(new QRadioButton(frame), QStringLiteral("DirectionOption_%1").arg(index), texts[i]);
            v->addWidget(option);
            connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
                if (on)
                    DirectionOption_Click(index);
            });
        }
        auto* row = new QHBoxLayout;
        auto* degrees = box(frame, boxName);
        row->addWidget(degrees);
        row->addWidget(label(frame, unitName, TextDegrees));
        row->addStretch(1);
        v->addLayout(row);
        v->addStretch(1);
        layout->addWidget(frame);
        return degrees;
    };
    auto* direction = group(QStringLiteral("DirectionFrame"), TextDirection, 0, TextDirections, 5,
                            QStringLiteral("RiktningDegree"), QStringLiteral("Label25"));
    auto* tilt = group(QStringLiteral("InclinationFrame"), TextTilt, 5, TextTilts, 3, QStringLiteral("InclinationDegree"),
                       QStringLiteral("Label26"));
    layout->addStretch(1);
    {
        // Both degree boxes already hold 0, the angle of options 0 and 5. The options are checked
        // silently since there is nothing to write back.
        const QSignalBlocker quiet0(findChild<QRadioButton*>(QStringLiteral("DirectionOption_0")));
        const QSignalBlocker quiet5(findChild<QRadioButton*>(QStringLiteral("DirectionOption_5")));
        findChild<QRadioButton*>(QStringLiteral("DirectionOption_0"))->setChecked(true);
        findChild<QRadioButton*>(QStringLiteral("DirectionOption_5"))->setChecked(true);
    }
    connect(direction, &QLineEdit::textChanged, this, [this] { RiktningDegree_Change(); });
    connect(tilt, &QLineEdit::textChanged, this, [this] { InclinationDegree_Change(); });
}

void UnitPanel::buildPriorityTab(QWidget* tab)
{
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(priority_->buildRows(0, tab));
    auto* row = new QHBoxLayout;
    row->addWidget(label(tab, QStringLiteral("AckEnergiL"), TextStorable));
    row->addWidget(box(tab, QStringLiteral("AckEnergi")));
    row->addWidget(label(tab, QStringLiteral("AckEnergiLs"), TextKWh));
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
}

// Lets a caller ask first: text(), setText() and the check value methods throw ObjectNotSetError
// for a name they cannot find, while option, caption and visibility calls pass over it.
bool UnitPanel::hasControl(const QString& name) const
{
    return findChild<QWidget*>(name) != nullptr;
}

QString UnitPanel::text(const QString& name) const
{
    auto* b = findChild<QLineEdit*>(name);
    if (!b)
        throw ObjectNotSetError(name);
    return b->text();
}

void UnitPanel::setText(const QString& name, const QString& text)
{
    auto* b = findChild<QLineEdit*>(name);
    if (!b)
        throw ObjectNotSetError(name);
    b->setText(text);
}

// Gives 0 for unchecked, 1 for checked and 2 for grey, the numbers setCheckValue() accepts.
std::int16_t UnitPanel::checkValue(const QString& name) const
{
    auto* c = findChild<QCheckBox*>(name);
    if (!c)
        throw ObjectNotSetError(name);
    switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void UnitPanel::setCheckValue(const QString& name, std::int16_t value)
{
    auto* c = findChild<QCheckBox*>(name);
    if (!c)
        throw ObjectNotSetError(name);
    // A value other than 0 and 1 shows grey, as such a check box does.
    c->setTristate(value != 0 && value != 1);
    // If this changes the state, stateChanged runs click() and the governed boxes follow. Setting
    // the state it already has sends no signal.
    c->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

// Shows the controls of a limit only while its box is fully checked; the grey state 2 hides them
// like 0. A name that is not in governed has no effect.
void UnitPanel::click(const QString& name)
{
    for (const Governed& g : governed)
        if (name == QLatin1String(g.check))
            showControls(g.boxes, checkValue(name) == 1);
}

bool UnitPanel::optionValue(const QString& array, std::int16_t index) const
{
    auto* o = findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(array).arg(index));
    return o && o->isChecked();
}

// Checks the option without running its handler, so the visible controls do not follow by
// themselves. Call optionClick() afterwards, as the constructor does with the two click methods.
void UnitPanel::setOptionValue(const QString& array, std::int16_t index)
{
    if (auto* o = findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(array).arg(index))) {
        const QSignalBlocker quiet(o);  // the binding runs the handler itself
        o->setChecked(true);
    }
}

// Handles the two arrays of curve kinds; another array name is ignored.
void UnitPanel::optionClick(const QString& array, std::int16_t index)
{
    if (array == QLatin1String("PowerType"))
        PowerType_Click(index);
    else if (array == QLatin1String("EffiType"))
        EffiType_Click(index);
}

// Changes the language text of a control while running. The text number goes into Tag along with
// the new text, so the control carries the number of the caption it shows.
void UnitPanel::caption(const QString& name, int textNumber)
{
    QWidget* w = findChild<QWidget*>(name);
    if (!w)
        return;
    w->setProperty("Tag", textNumber);
    const QString text = texts_.Strings(textNumber);
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
}

// Switches the power tab to a kind: which controls show, and whether the x axis is outdoor
// temperature (2), supply temperature (3) or solar radiation (4). The stored points stay as they
// are, so switching kinds loses nothing.
void UnitPanel::PowerType_Click(std::int16_t index)
{
    // 0 unlimited, 1 one value, 2..4 a table with its limits.
    showControls({QStringLiteral("PPowerFr")}, index <= 1);
    // Within the single value frame, the box with its unit belongs to kind 1 and the text for
    // unlimited to kind 0.
    showControls({QStringLiteral("PPower"), QStringLiteral("PPowerLs_1")}, index == 1);
    showControls({QStringLiteral("PPowerobg")}, index == 0);
    showControls(powerTable, index >= 2);
    int xName = TextOutTempP, xUnit = TextCelsius;
    if (index >= 2) {
        const bool solar = index == 4;
        caption(QStringLiteral("LowTempPFrame"), solar ? TextLowestSolar : TextLowestTemp);
        caption(QStringLiteral("HighTempPFrame"), solar ? TextHighestSolar : TextHighestTemp);
        caption(QStringLiteral("MinPowerTempCH"), solar ? TextBelowSolar : TextBelowTemperature);
        caption(QStringLiteral("MaxPowerTempCH"), solar ? TextAboveSolar : TextAboveTemperature);
        caption(QStringLiteral("MinPowerCHL_3"), solar ? TextPowerBelowSolar : TextPowerBelowTemp);
        caption(QStringLiteral("MaxPowerCHL_3"), solar ? TextPowerAboveSolar : TextPowerAboveTemp);
        caption(QStringLiteral("MinPowerCHL_1"), solar ? TextWm2 : TextCelsius);
        caption(QStringLiteral("MaxPowerCHL_1"), solar ? TextWm2 : TextCelsius);
        xName = index == 3 ? TextSupplyTempP : solar ? TextSolarShort : TextOutTempP;
        xUnit = solar ? TextWm2 : TextCelsius;
    }
    for (int r = 0; r < 3; ++r) {
        caption(QStringLiteral("MTempPL_%1").arg(r), xName);
        caption(QStringLiteral("MTempPLS_%1").arg(r), xUnit);
    }
    // Runs last, since showing the table frame says nothing about its rows: rebuild() decides from
    // the count which of them are visible.
    NrOfPointP_KeyUp();
}

// The efficiency counterpart, with one value for kind 0 and a table from 1 on. Kind 3 has power as
// its x axis, so its captions and units change to power, while kinds 1 and 2 stay with
// temperatures.
void UnitPanel::EffiType_Click(std::int16_t index)
{
    showControls({QStringLiteral("PEffiFr")}, index == 0);
    showControls(effiTable, index >= 1);
    if (index >= 1) {
        const bool byPower = index == 3;
        caption(QStringLiteral("LowTempEFrame"), byPower ? TextLowestPower : TextLowestTemp);
        caption(QStringLiteral("HighTempEFrame"), byPower ? TextHighestPower : TextHighestTemp);
        caption(QStringLiteral("MinEffiTempCH"), byPower ? TextBelowPower : TextBelowTemperature);
        caption(QStringLiteral("MaxEffiTempCH"), byPower ? TextAbovePower : TextAboveTemperature);
        caption(QStringLiteral("MinEffiCHL_3"), byPower ? TextEffiBelowPower : TextEffiBelowTemp);
        caption(QStringLiteral("MaxEffiCHL_3"), byPower ? TextEffiAbovePower : TextEffiAboveTemp);
        caption(QStringLiteral("MinEffiCHL_1"), byPower ? TextKW : TextCelsius);
        caption(QStringLiteral("MaxEffiCHL_1"), byPower ? TextKW : TextCelsius);
        const int xName = index == 1 ? TextTemp : index == 2 ? TextSupplyTempE : TextPower;
        for (int r = 0; r < 3; ++r) {
            caption(QStringLiteral("MTempEL_%1").arg(r), xName);
            caption(QStringLiteral("MTempELS_%1").arg(r), byPower ? TextKW : TextCelsius);
        }
    }
    NrOfPointE_KeyUp();
}

// Maps a row (0 to 2) to its point number, counted from 1. Below four points row r is point r + 1.
// Otherwise the scroll value is the last visible point: at 10 the rows show 8, 9 and 10.
int UnitPanel::visiblePoint(const Curve& c, int row) const
{
    const double n = NumValueOrZero(c.count->text());
    return n < 4 ? row + 1 : c.scroll->value() - 2 + row;
}

// Brings scroll bar, rows and chart in line with the count box, and moves the view to the last
// points. Run it after the count or the stores have changed.
void UnitPanel::rebuild(Curve& c)
{
    // A count beyond the stores shows their last points; the count box itself refuses it on leaving.
    const double read = NumValueOrZero(c.count->text());
    // The upper clamp keeps the points inside the stores: 300 is treated as 255 and the rows show
    // 253 to 255. The lower one keeps the number within 16 bits; a negative count hides all rows.
    const int n = std::isfinite(read) ? CInt(std::clamp(read, -32768.0, double(MaxPoints))) : 0;
    {
        // Setting range and value would otherwise send valueChanged and fill the rows halfway
        // through. For n = 10 the range is 3 to 10 with value 10; the minimum of 3 keeps the first
        // row from falling below point 1.
        const QSignalBlocker quiet(c.scroll);
        c.scroll->setRange(std::min(3, std::max(n, 0)), std::max(n, 0));
        c.scroll->setValue(n);
    }
    if (n >= 4) {
        c.scroll->show();
        // rowOp() makes the rows visible and fills them with points 1 to 3; scrolled() then
        // replaces these by the last three. It is called directly because the signal is blocked
        // above.
        rowOp(c, 0, true);
        rowOp(c, 1, true);
        rowOp(c, 2, true);
        scrolled(c);
    } else {
        c.scroll->hide();
        rowOp(c, 2, n >= 3);
        rowOp(c, 1, n >= 2);
        rowOp(c, 0, n >= 1);
    }
    c.chart->setCount(n);
}

// Shows or hides the seven controls of a row and, when shown, fills it with point row + 1. That is
// right for an unscrolled table; with four or more points scrolled() has to follow.
void UnitPanel::rowOp(Curve& c, int row, bool visible)
{
    const auto r = std::size_t(row);
    for (QWidget* w : {static_cast<QWidget*>(c.nr[r]), static_cast<QWidget*>(c.xName[r]), static_cast<QWidget*>(c.x[r]),
                       static_cast<QWidget*>(c.xUnit[r]), static_cast<QWidget*>(c.vName[r]),
                       static_cast<QWidget*>(c.v[r]), static_cast<QWidget*>(c.vUnit[r])})
        w->setVisible(visible);
    if (!visible)
        return;
    // Setting the texts fires textChanged, and without the counter pointEdit() would write the
    // displayed text back into the stores, possibly under another point while the view is moving.
    ++filling_;
    c.nr[r]->setText(QString::number(row + 1));
    c.x[r]->setText(numberText((*c.xs)(row + 1)));
    c.v[r]->setText(numberText((*c.ys)(row + 1)));
    --filling_;
}

// Fills the three rows with the points ending at the scroll value, 1 to 3 at its lowest. The chart
// is left alone as it shows the whole curve.
void UnitPanel::scrolled(Curve& c)
{
    const int v = c.scroll->value();
    // Below 3 the first row would need point 0 or less, which does not exist.
    if (v < 3)
        return;
    ++filling_;
    for (int r = 0; r < 3; ++r) {
        const int point = v - 2 + r;
        c.nr[std::size_t(r)]->setText(QString::number(point));
        c.x[std::size_t(r)]->setText(numberText((*c.xs)(point)));
        c.v[std::size_t(r)]->setText(numberText((*c.ys)(point)));
    }
    --filling_;
}

// Stores what the user typed in a row at once and redraws the chart. x selects the store: true for
// the x values, false for the y values.
void UnitPanel::pointEdit(Curve& c, int row, bool x)
{
    // The text comes from rowOp() or scrolled(), not from the user, and the store already has the
    // value.
    if (filling_ > 0)
        return;
    const int point = visiblePoint(c, row);
    if (point < 1 || point > MaxPoints)
        return;
    QLineEdit* b = x ? c.x[std::size_t(row)] : c.v[std::size_t(row)];
    // Read at every keystroke: a number too large to hold stores 0 until the box refuses it on leaving.
    const double v = NumValueOrZero(b->text());
    // The limit lies just under the largest float, as converting a larger double is undefined. So
    // 1e39 stores 0, while 1e30 is kept.
    const float stored = std::isfinite(v) && std::fabs(v) <= 3.4e38 ? float(v) : 0.0f;
    (x ? *c.xs : *c.ys)(point) = stored;
    c.chart->update();
}

// The handlers from here to MEffi_KeyUp() name the curve and pass on to the shared routines that
// the signals also use. Calling one directly does the work even when no text has changed, which a
// signal would not.
void UnitPanel::NrOfPointP_KeyUp() { rebuild(*powerCurve_); }
void UnitPanel::NrOfPointE_KeyUp() { rebuild(*effiCurve_); }
void UnitPanel::PowerScroll_Change() { scrolled(*powerCurve_); }
void UnitPanel::EffiScroll_Change() { scrolled(*effiCurve_); }
void UnitPanel::Help12(int row, bool visible) { rowOp(*powerCurve_, row, visible); }
void UnitPanel::Help13(int row, bool visible) { rowOp(*effiCurve_, row, visible); }
void UnitPanel::MTempP_KeyUp(int row) { pointEdit(*powerCurve_, row, true); }
void UnitPanel::MPower_KeyUp(int row) { pointEdit(*powerCurve_, row, false); }
void UnitPanel::MTempE_KeyUp(int row) { pointEdit(*effiCurve_, row, true); }
void UnitPanel::MEffi_KeyUp(int row) { pointEdit(*effiCurve_, row, false); }

// Steps the count of a curve. Plus works only below 254, so 253 becomes 254 and stays there,
// though 255 can still be typed. Minus stops once the count is 0 or less.
void UnitPanel::IncEffi_Click(int index)
{
    Curve& c = index >= 2 ? *powerCurve_ : *effiCurve_;
    double n = NumValueOrZero(c.count->text());
    // Even numbers are plus and odd ones minus; from 2 on they belong to power. So 3 is minus for
    // power.
    const bool plus = index % 2 == 0;
    if (plus && n < MaxByPlus)
        n += 1;
    else if (!plus && n > 0)
        n -= 1;
    c.count->setText(PlainText(DynamicValue(n)));
    // If the text changed, textChanged has already rebuilt the curve. At a limit the text may be
    // the same and no signal comes, and this call still refreshes the view.
    rebuild(c);
}

// Sorts the points of the power curve that the count covers. Points beyond the count stay in the
// stores untouched, and come back into view if the count is raised.
void UnitPanel::SortP_Click()
{
    Curve& c = *powerCurve_;
    const double read = NumValueOrZero(c.count->text());
    const int n = std::isfinite(read) ? int(std::floor(std::clamp(read, 0.0, double(MaxPoints)))) : 0;
    if (n >= 1) {
        // SortPairs() gets xs and ys as separate arrays for its result, and the loop writes points
        // 1 to n back. Temperature and power are moved under the same index, so a pair stays
        // together.
        Array<float, 1> xs = tempP_, ys = power_;
        SortPairs(tempP_, 1, n, power_, xs, ys);
        for (int i = 1; i <= n; ++i) {
            tempP_(i) = xs(i);
            power_(i) = ys(i);
        }
    }
    // The count has not changed, so no signal redraws the rows and the chart; this call does.
    rebuild(c);
}

// Puts the fuel unit into the efficiency units. If the power text reads kW, typing kg gives kW/kg
// on the single value, both bounds and the three point rows.
void UnitPanel::FuelSort_Change()
{
    const QString caption = texts_.Strings(TextKW) + QLatin1Char('/') + text(QStringLiteral("FuelSort"));
    QStringList names{QStringLiteral("PEffiLs"), QStringLiteral("MinEffiCHL_0"), QStringLiteral("MaxEffiCHL_0")};
    for (int r = 0; r < 3; ++r)
        names << QStringLiteral("MEffiLS_%1").arg(r);
    for (const QString& n : names)
        if (auto* l = findChild<QLabel*>(n)) {
            // The fuel unit is the user's text: the caption is data, no longer a language text.
            l->setProperty("Tag", QVariant());
            l->setProperty("DataText", true);
            l->setText(caption);
        }
}

// Writes the angle of a chosen option into the degree box of its group. The options for an own
// angle, 4 and 7, have no entry, so the number in the box stays for the user to change.
void UnitPanel::DirectionOption_Click(int index)
{
    // The position is the option number: four directions and own, then two tilts and own. The
    // first four and positions 5 and 6 must agree with the angles passed to selectByAngle().
    static const char* const angles[8] = {"0", "-90", "90", "180", nullptr, "0", "90", nullptr};
    if (index < 0 || index > 7 || !angles[index])
        return;
    const QString name = index <= 4 ? QStringLiteral("RiktningDegree") : QStringLiteral("InclinationDegree");
    setText(name, QString::fromLatin1(angles[index]));
}

// Selects the option that matches the typed angle, or own if none does. Typing 90 for the
// direction first gives 9, which selects own and leaves the box alone, then 90, which selects
// option 2. That writes 90 back, and as the text is the same no further signal follows.
void UnitPanel::selectByAngle(QLineEdit* degrees, int first, const std::array<int, 4>& angles, int count, int own)
{
    // A number too large to hold names no direction: "egen" keeps it in the box, which refuses it on
    // leaving, rather than a named choice writing its angle over it.
    bool tooLarge = false;
    try {
        (void)NumValueSimple(degrees->text());
    } catch (const OverflowError&) {
        tooLarge = true;
    }
    // The number is not read again after an overflow. The 0 used in its place is never compared,
    // because tooLarge also skips the loop below and own stays chosen.
    const double v = tooLarge ? 0.0 : NumValueOrZero(degrees->text());
    int chosen = own;
    for (int i = 0; i < count && !tooLarge; ++i)
        if (v == angles[std::size_t(i)]) {
            // Options follow the order of the angles, counted from first: a tilt of 90 is entry 1,
            // which gives 5 + 1 = 6.
            chosen = first + i;
            break;
        }
    if (auto* o = findChild<QRadioButton*>(QStringLiteral("DirectionOption_%1").arg(chosen)))
        o->setChecked(true);
}

void UnitPanel::RiktningDegree_Change()
{
    selectByAngle(findChild<QLineEdit*>(QStringLiteral("RiktningDegree")), 0, {0, -90, 90, 180}, 4, 4);
}

// With a count of 2 only 0 and 90 are compared; the last two zeros just fill the array.
void UnitPanel::InclinationDegree_Change()
{
    selectByAngle(findChild<QLineEdit*>(QStringLiteral("InclinationDegree")), 5, {0, 90, 0, 0}, 2, 7);
}

// Gives access to the stores by name. The comparison is exact, including the spelling POwer, and
// an unknown name throws. Points count from 1, and index goes to the store as it is.
float UnitPanel::table(const QString& name, int index) const
{
    if (name == QLatin1String("TempP"))
        return tempP_(index);
    if (name == QLatin1String("POwer"))
        return power_(index);
    if (name == QLatin1String("TempE"))
        return tempE_(index);
    if (name == QLatin1String("Effi"))
        return effi_(index);
    throw ObjectNotSetError(name);
}

// Writes to the store alone. Rows and chart take up the value at the next rebuild(), so after
// filling a curve call NrOfPointP_KeyUp() or NrOfPointE_KeyUp(); setting the count box to the text
// it already has does not trigger one.
void UnitPanel::setTable(const QString& name, int index, float value)
{
    if (name == QLatin1String("TempP"))
        tempP_(index) = value;
    else if (name == QLatin1String("POwer"))
        power_(index) = value;
    else if (name == QLatin1String("TempE"))
        tempE_(index) = value;
    else if (name == QLatin1String("Effi"))
        effi_(index) = value;
    else
        throw ObjectNotSetError(name);
}

void UnitPanel::SetPrior() { priority_->SetPrior(); }

// Names without a control are passed over, so one list can serve where some of its controls are
// not built.
void UnitPanel::showControls(const QStringList& names, bool visible)
{
    for (const QString& n : names)
        if (auto* w = findChild<QWidget*>(n))
            w->setVisible(visible);
}

}  // namespace kr7
