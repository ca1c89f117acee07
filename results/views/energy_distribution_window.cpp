/*
 * Shows how the heat losses of the last calculation divide among the building parts, as a table of
 * labels, a stacked bar chart and a small pie, and copies, prints or exports them. Form_Load
 * resets the options and draws; later changes go through DrawAll, which takes the current result,
 * has DistributionOf work out the figures and fills labels and charts from them. ResizeMode steers
 * the layouts: 0 while the window is set up or switched, 1 in the copy layout, 2 in the normal
 * one, and the option handlers and resizeEvent test it. Series are counted from 1 in the order of
 * seriesOf, which the figures, the bars and the clicks must share.
 */
#include "results/views/energy_distribution_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/safe_write.h"
#include "core/ui/form_translation.h"
#include "engine/case_balance/case_views.h"
#include "model/results/resultat.h"
#include "output/charts/pie_chart.h"
#include "output/office/workbook.h"
#include "output/print/print_engine.h"
#include "output/reports/energy_distribution_page.h"
#include "output/reports/sheet_header.h"
#include "results/views/energy_distribution_export.h"
#include "model/project/input_ranges.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace kr7 {

namespace {

// Numbers of the translated texts. They are either looked up through c_.texts.Strings or attached
// to a control or menu action, from where SetFormLanguageTexts captions the window.
enum EnergyDistributionText : int {
    EdTitle = 7300,
    EdDetail = 7301,
    EdDayParts = 7302,
    EdWalls = 7303,
    EdWindowsDoors = 7304,
    EdFloor = 7305,
    EdRoof = 7306,
    EdTransmissionTotal = 7307,
    EdLeakage = 7308,
    EdVentilation = 7309,
    EdFontSize = 7311,
    EdShowLegend = 7312,
    EdCopyAs = 7313,
    EdBitmap = 7314,
    EdObjectPicture = 7315,
    EdPictureFile = 7316,
    EdCopyText = 7317,
    EdWindows = 7318,
    EdDoors = 7319,
    EdWallsTotal = 7320,
    EdWindowsTotal = 7321,
    EdDoorsTotal = 7322,
    EdRoofConstruction = 7323,
    EdRoofWindows = 7324,
    EdRoofTotal = 7325,
    EdAbsolute = 6440,
    EdVentCounted = 6441,
    EdDrainCounted = 6442,
    EdDrain = 6443,
    EdPerM2Note = 6444,
    EdProperties = 6445,
    EdCopyGraph = 6446,
    EdTransmission = 6447,
    EdPictureNotSaved = 6448,
    EdExportNotCalculated = 6449,
    EdWorkbookTitle = 6450,
    EdBitmapFilter = 6451,
    EdReplaceFile = 2359,
    EdOptions = 6452,
    EdWorkbookFilter = 8270,
    EdNotSaved = 2893,
    EdProjectCell = 2913,
    EdStampCell = 2914,
    // The export button's caption says that the workbook comes in English, which it does in every language.
    EdExport = 9990,
    EdWorkday = 7578,
    EdWeekend = 7579,
    EdNorth = 617,
    EdEast = 618,
    EdWest = 619,
    EdSouth = 620,
    EdDay = 481,
    EdNight = 480,
    EdSum = 479,
    EdTotal = 4349,
    EdEdit = 45,
    EdClear = 46,
    EdCut = 47,
    EdCopy = 48,
    EdOkSmall = 286,
    EdCancelSmall = 287,
    EdPrint = 7284,
    EdOk = 16,
    EdNoResult = 6110,
    EdLaterVersion = 8200,
};

// The looks of the building parts, shared by the table's swatches, the bars and the small chart. The
// hatch numbers are the chart layer's: 11 horizontal lines, 10 vertical, 12 downward diagonal, 14 grid.
enum class Part { Walls, Windows, Doors, Floor, Roof, Transmission, Leakage, Ventilation, Drain };

// Plain parts set just the fill colour and leave the rest of the Fill at its defaults; hatched
// parts go through the lambda, which clears solid and gives pattern and line colour. Leakage alone
// has lines that are not black.
charts::Fill fillOf(Part p)
{
    charts::Fill f;
    const auto hatch = [&f](int pattern, QColor fill, QColor lines = Qt::black) {
        f.solid = false;
        f.pattern = pattern;
        f.fillColor = fill;
        f.patternColor = lines;
    };
    switch (p) {
    case Part::Walls: hatch(11, QColor(0, 0, 255)); break;
    case Part::Windows: hatch(14, QColor(255, 255, 0)); break;
    case Part::Doors: hatch(10, QColor(255, 128, 0)); break;
    case Part::Floor: f.fillColor = QColor(128, 64, 0); break;
    case Part::Roof: f.fillColor = QColor(0, 255, 0); break;
    case Part::Transmission: f.fillColor = QColor(128, 128, 128); break;
    case Part::Leakage: hatch(12, QColor(255, 192, 192), QColor(192, 0, 0)); break;
    case Part::Ventilation: f.fillColor = QColor(255, 0, 0); break;
    case Part::Drain: f.fillColor = QColor(128, 255, 255); break;
    }
    return f;
}

// A colour swatch of the table: the fill of its part with a black edge.
class Swatch : public QWidget {
public:
    Swatch(Part part, QWidget* parent) : QWidget(parent), fill_(fillOf(part))
    {
        setFixedWidth(21);
        setMinimumHeight(17);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // With a one-pixel pen drawRect reaches one pixel beyond the rectangle's width and height,
        // so the rectangle is made one smaller; otherwise the right and bottom edges would fall
        // outside the widget.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.fillRect(r, fill_.solid ? QBrush(fill_.fillColor) : charts::FillBrush(fill_));
        p.setPen(Qt::black);
        p.drawRect(r);
    }

private:
    charts::Fill fill_;
};

// The small chart: the loss groups as a pie, the air leakage turned to the left. A click reports the
// group under the pointer, counted from 1.
struct PieGroups {
    std::vector<double> values;
    // Runs parallel to values: paintPie reads parts[i] for each value without a check, so it must
    // be at least as long.
    std::vector<Part> parts;
    // Position of the air leakage counted from 1; 0 means that there is none, and the pie then
    // starts at nine o'clock.
    int leakageCell = 0;
};

// The start of the first group, degrees counter-clockwise from three o'clock: nine o'clock turned
// clockwise by half the leakage's slice, as the printed energy-distribution page turns its pie.
double pieStart(const PieGroups& g, double whole)
{
    // A slice of p per cent spans 3.6 p degrees, so half of it is 1.8 p. With leakage 10 of a
    // whole of 100 the start is -180 - 18 = -198 degrees, the same direction as 162. A cell
    // outside the values or a whole of 0 counts as no leakage, which also keeps the division from
    // running on 0.
    const double leak = g.leakageCell >= 1 && std::size_t(g.leakageCell) <= g.values.size() && whole > 0
                            ? g.values[std::size_t(g.leakageCell - 1)] / whole * 100.0
                            : 0.0;
    return -180.0 - 1.8 * leak;
}

// Negative values count as 0 in the whole, as they do in the hit test of GroupsChart. Both must
// compute whole and start alike, or a click would report a neighbour of the slice that is drawn
// under it.
void paintPie(QPainter& p, const QRectF& area, const PieGroups& g)
{
    charts::PieChartSpec spec;
    spec.values = g.values;
    double whole = 0;
    for (double v : g.values)
        whole += std::max(0.0, v);
    spec.startAngle = pieStart(g, whole);
    for (std::size_t i = 0; i < g.values.size(); ++i)
        spec.fills.push_back(fillOf(g.parts[i]));
    charts::PaintPieChart(spec, p, area);
}

// Holds the groups and uses pieStart both for painting and for finding the clicked slice, so the
// two agree as long as the pie fills the fixed 160 by 160 square.
class GroupsChart : public QWidget {
public:
    explicit GroupsChart(QWidget* parent) : QWidget(parent) { setFixedSize(160, 160); }
    void setGroups(PieGroups g)
    {
        groups_ = std::move(g);
        update();
    }
    const PieGroups& groups() const { return groups_; }
    // May be left empty; a press is then ignored.
    std::function<void(int)> clicked;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintPie(p, QRectF(rect()), groups_);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        double whole = 0;
        for (double v : groups_.values)
            whole += std::max(0.0, v);
        const QPointF d = event->position() - QRectF(rect()).center();
        // A press outside the circle, whose radius is 80 pixels at the fixed size, belongs to no
        // group. Without a positive whole there are no slices, and the spans below would divide by
        // 0.
        if (!(whole > 0) || std::hypot(d.x(), d.y()) > std::min(width(), height()) / 2.0 || !clicked)
            return;
        // The angle of the point, counter-clockwise from three o'clock as the pie is drawn.
        double at = std::atan2(-d.y(), d.x()) * 180.0 / std::numbers::pi;
        double angle = pieStart(groups_, whole);
        // Walks the groups clockwise from the start and stops at the one that holds the point.
        // With 50, 30, 10, 10 and leakage third the start is -198. A press at six o'clock is at
        // -90: into is 252 for the first group, beyond its 180, so angle moves to -378; into is
        // then 72, within the second group's 108, and 2 is reported. The double fmod brings
        // negative differences into 0 to 360. A group of 0 has span 0 and cannot be hit.
        for (std::size_t i = 0; i < groups_.values.size(); ++i) {
            const double span = std::max(0.0, groups_.values[i]) / whole * 360.0;
            // How far clockwise from the start of this group the point lies.
            const double into = std::fmod(std::fmod(angle - at, 360.0) + 360.0, 360.0);
            if (into < span) {
                clicked(int(i) + 1);
                return;
            }
            angle -= span;
        }
    }

private:
    PieGroups groups_;
};

// The quantities of the bar series, series 1 first, and the value rows a click on one highlights.
struct SeriesQuantity {
    Part part;
    int nameRow;  // the Benamning label that names it; -1..-4 the group heading ub1(0..3)
    // The rows to mark, as indices of the label arrays. The two tables share these arrays with
    // different indices, so a quantity shown in both can name a row in each; second is empty where
    // one row is enough.
    int first;
    std::optional<int> second;
};

// The place in the list plus 1 is the series number, so the order must be that of
// DistributionFigures::series: drain losses first, walls last. The summary has 7 quantities and
// the detailed table 8, as doors get a series of their own there. A negative nameRow takes a group
// heading, since the detailed table names walls, windows, doors and roof by headings rather than
// by one label.
std::vector<SeriesQuantity> seriesOf(bool detail, bool vent)
{
    std::vector<SeriesQuantity> s;
    if (!detail)
        s = {{Part::Drain, 29, 29, 30},     {Part::Ventilation, 6, 6, 7}, {Part::Leakage, 5, 5, 8},
             {Part::Roof, 3, 3, 10},        {Part::Floor, 2, 2, 11},      {Part::Windows, 1, 1, 23},
             {Part::Walls, 0, 0, std::nullopt}};
    else
        s = {{Part::Drain, 30, 29, 30}, {Part::Ventilation, 7, 6, 7}, {Part::Leakage, 8, 5, 8},
             {Part::Roof, -4, 3, 10},   {Part::Floor, 11, 2, 11},     {Part::Doors, -3, 23, std::nullopt},
             {Part::Windows, -2, 1, 12}, {Part::Walls, -1, 0, 13}};
    // Ventilation stands second in both lists, hence begin() + 1. Without it the later series move
    // down by one: leakage becomes series 2 instead of 3. Moving ventilation in the lists above
    // would make this drop the wrong quantity.
    if (!vent)
        s.erase(s.begin() + 1);
    return s;
}

const QString MarkedStyle = QStringLiteral("background-color: rgb(255, 192, 128);");

}  // namespace

// fields_ is built from c_, not from the parameter, which has been moved from by then. Members are
// initialised in the order of their declaration, so c_ must stand before fields_ in the class.
EnergyDistribution::EnergyDistribution(EnergyDistributionWindowContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this)
{
    setObjectName(QStringLiteral("EnergyDistribution"));
    setProperty("Tag", int(EdTitle));
    setWindowFlag(Qt::Window);
    // The controls and menus must exist before the texts are applied, since the captions go to
    // what the window holds at that moment.
    build();
    SetFormLanguageTexts(*this, c_.texts);
}

EnergyDistribution::~EnergyDistribution() = default;

// Creates two layouts that share the window, normal_ and CopyHolder, of which CopyHolder starts
// hidden. The signals are connected at the end, after the controls have been given their first
// states.
void EnergyDistribution::build()
{
    auto* outer = new QVBoxLayout(this);
    buildMenus();
    outer->setMenuBar(menuBar_);
    normal_ = new QWidget(this);
    outer->addWidget(normal_, 1);
    auto* layout = new QVBoxLayout(normal_);
    layout->setContentsMargins(0, 0, 0, 0);

    // The options and commands along the top.
    auto* top = new QGridLayout;
    Detail = Named(new QCheckBox(normal_), QStringLiteral("Detail"), EdDetail);
    DayP = Named(new QCheckBox(normal_), QStringLiteral("DayP"), EdDayParts);
    ABS_CH = Named(new QCheckBox(normal_), QStringLiteral("ABS_CH"), EdAbsolute);
    top->addWidget(Detail, 0, 0);
    top->addWidget(DayP, 1, 0);
    top->addWidget(ABS_CH, 2, 0);
    auto* commands = new QHBoxLayout;
    excel = Named(new QPushButton(normal_), QStringLiteral("excel"), EdExport);
    CopyGraph = Named(new QPushButton(normal_), QStringLiteral("CopyGraph"), EdCopy);
    copytext = Named(new QPushButton(normal_), QStringLiteral("copytext"), EdCopyText);
    Printme = Named(new QPushButton(normal_), QStringLiteral("Printme"), EdPrint);
    Command2 = Named(new QPushButton(normal_), QStringLiteral("Command2"), EdTransmission);
    for (QPushButton* b : {excel, CopyGraph, copytext, Printme, Command2}) {
        // Push buttons in a QDialog are auto-default, so Enter would press one of them, for
        // instance while the font size is being typed. The other buttons of this window switch it
        // off too.
        b->setAutoDefault(false);
        commands->addWidget(b);
    }
    commands->addStretch(1);
    top->addLayout(commands, 0, 1);
    TypeD = Named(new QComboBox(normal_), QStringLiteral("TypeD"));
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(TypeD);
    typeRow->addStretch(1);
    top->addLayout(typeRow, 1, 1);
    top->setColumnStretch(1, 1);
    layout->addLayout(top);
    NoResult = Named(new QLabel(normal_), QStringLiteral("NoResult"), EdNoResult);
    layout->addWidget(NoResult);

    // The table at the left, the charts at the right.
    auto* body = new QHBoxLayout;
    auto* tables = tables_ = new QVBoxLayout;
    SummaryTable = Named(new QWidget(normal_), QStringLiteral("SummaryTable"));
    buildSummary(SummaryTable);
    Showdetal = Named(new QWidget(normal_), QStringLiteral("Showdetal"));
    buildDetail(Showdetal);
    tables->addWidget(SummaryTable);
    tables->addWidget(Showdetal);
    Showdetal->hide();
    auto* pie = new GroupsChart(normal_);
    // Chart2 is kept as a plain QWidget, and DrawAll casts it back to GroupsChart. Another widget
    // type here would make that cast invalid.
    Chart2 = Named(static_cast<QWidget*>(pie), QStringLiteral("Chart2"));
    pie->clicked = [this](int n) { chart2SeriesClicked(n); };
    tables->addSpacing(8);
    tables->addWidget(Chart2, 0, Qt::AlignHCenter);
    tables->addStretch(1);
    body->addLayout(tables);
    auto* right = new QVBoxLayout;
    Chart = Named(new charts::BarChartView(normal_), QStringLiteral("Chart"));
    Chart->setMinimumSize(380, 300);
    right->addWidget(Chart, 1);
    auto* below = new QHBoxLayout;
    // Creates OptionScreen, so it must run before the panel is added to the layout. The panel is a
    // child of normal_ and therefore disappears whenever normal_ is hidden.
    buildOptions();
    below->addWidget(OptionScreen);
    below->addStretch(1);
    Ok = Named(new QPushButton(normal_), QStringLiteral("Ok"), EdOk);
    Ok->setAutoDefault(false);
    below->addWidget(Ok, 0, Qt::AlignBottom);
    right->addLayout(below);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);

    buildCopyHolder();
    outer->addWidget(CopyHolder, 1);

    // While ResizeMode is 0 the window is being set up or switched and will be drawn by the code
    // doing that, so toggles are ignored. The height is settled after the drawing because Detail
    // swaps the tables, which need different heights.
    for (QCheckBox* box : {Detail, DayP, ABS_CH})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (ResizeMode == 0)
                return;
            DrawAll();
            keepNormalHeight();
        });
    connect(TypeD, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (ResizeMode == 0 || i < 0)
            return;
        // The list position is the day-type slot itself: 0 both day types, 1 workdays, 2 weekend.
        // The entries must keep this order. Qt reports -1 for a list without a current entry,
        // which the test above turns away.
        TypeData = i;
        DrawAll();
    });
    // The click handler counts series from 1, so the chart's series number is raised by one. The
    // second argument is ignored: a click marks the same rows whichever column it hits.
    connect(Chart, &charts::BarChartView::partClicked, this, [this](int series, int) { chartSeriesClicked(series + 1); });
    connect(excel, &QPushButton::clicked, this, [this] { EXCEL_Click(); });
    connect(CopyGraph, &QPushButton::clicked, this, [this] { CopyGraph_Click(); });
    connect(copytext, &QPushButton::clicked, this, [this] { copytext_Click(); });
    connect(Printme, &QPushButton::clicked, this, [this] { Printme_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (c_.openTransmission)
            c_.openTransmission();
    });
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Builds the menu bar with empty captions; each action carries its text number in the Tag property
// and gets its caption when the form's texts are applied. The entries are shown and hidden one by
// one as the layout changes.
void EnergyDistribution::buildMenus()
{
    menuBar_ = new QMenuBar(this);
    MNUEdit = new QMenu(menuBar_);
    MNUEdit->setObjectName(QStringLiteral("MNUEdit"));
    MNUEdit->setProperty("Tag", int(EdEdit));
    MNUEditAction = menuBar_->addMenu(MNUEdit);
    MNUEditAction->setObjectName(QStringLiteral("MNUEdit"));
    auto action = [](QMenu* menu, const char* name, int text) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setProperty("Tag", text);
        return a;
    };
    // Clear and cut have no handler and stay disabled; copying is the one edit command connected
    // here.
    action(MNUEdit, "mnuedit1", EdClear)->setEnabled(false);
    action(MNUEdit, "mnuedit2", EdCut)->setEnabled(false);
    auto* copyMenu = new QMenu(MNUEdit);
    copyMenu->setObjectName(QStringLiteral("MnuEdit3"));
    copyMenu->setProperty("Tag", int(EdCopy));
    MNUEdit->addMenu(copyMenu);
    connect(action(copyMenu, "mnucopytext", EdCopyText), &QAction::triggered, this, [this] { copytext_Click(); });
    connect(action(copyMenu, "MNUCopyGraph", EdCopyGraph), &QAction::triggered, this, [this] { CopyGraph_Click(); });
    auto top = [this](const char* name, int text) {
        QAction* a = menuBar_->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setProperty("Tag", text);
        return a;
    };
    // These three stand directly on the bar and belong to the copy layout: CopyGraph_Click shows
    // them and CopyGraphCancel_Click hides them again, bringing the edit menu in their place.
    MNUCopy = top("MNUCopy", EdCopy);
    MNUCancel = top("MNUCancel", EdCancelSmall);
    mnuoption = top("mnuoption", EdProperties);
    connect(MNUCopy, &QAction::triggered, this, [this] { CopyGraphOk_Click(); });
    connect(MNUCancel, &QAction::triggered, this, [this] { CopyGraphCancel_Click(); });
    connect(mnuoption, &QAction::triggered, this, [this] { OptionScreen->show(); });
    // The window starts without a menu bar.
    for (QAction* a : {MNUEditAction, MNUCopy, MNUCancel, mnuoption})
        a->setVisible(false);
    menuBar_->hide();
}

// Fills the label arrays at indices 0 to 6 and 29; buildDetail fills the other indices up to 30.
// Together they must cover 0 to 30, since DrawAll uses each pointer without testing it. The grid
// columns are swatch, name, day, night and total.
void EnergyDistribution::buildSummary(QWidget* table)
{
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    // The texts start as "0" and are replaced at the first DrawAll. The minimum width keeps the
    // value columns from jumping as figures get shorter or longer.
    const auto value = [table](const QString& name) {
        auto* l = Named(new QLabel(QStringLiteral("0"), table), name);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(60);
        return l;
    };
    DagValueL = Named(new QLabel(table), QStringLiteral("DagValueL"), EdDay);
    NattValueL = Named(new QLabel(table), QStringLiteral("NattValueL"), EdNight);
    TotValueL = Named(new QLabel(table), QStringLiteral("TotValueL"), EdSum);
    for (QLabel* l : {DagValueL, NattValueL, TotValueL})
        l->setAlignment(Qt::AlignCenter);
    grid->addWidget(DagValueL, 0, 2);
    grid->addWidget(NattValueL, 0, 3);
    grid->addWidget(TotValueL, 0, 4);
    struct Line {
        // row is the index into the label arrays and shape the one into Shape. They are not the
        // same thing: the drain losses have row 29 but shape 15, as 7 to 14 and 16 belong to the
        // detailed table.
        int row, nameText, shape;
        Part part;
        bool gapBefore;
    };
    const Line lines[] = {
        {0, EdWalls, 0, Part::Walls, false},         {1, EdWindowsDoors, 1, Part::Windows, false},
        {2, EdFloor, 2, Part::Floor, false},         {3, EdRoof, 3, Part::Roof, false},
        {4, EdTransmissionTotal, 4, Part::Transmission, true}, {5, EdLeakage, 5, Part::Leakage, true},
        {6, EdVentilation, 6, Part::Ventilation, true},         {29, EdDrain, 15, Part::Drain, true},
    };
    int gridRow = 1;
    for (const Line& l : lines) {
        // The gap takes a grid row of its own, so gridRow moves on twice for such a line. Rows 0
        // to 3 stand in grid rows 1 to 4, the gap is 5 and the envelope stands in 6; the drain
        // losses end up in 12 and the note in 13.
        if (l.gapBefore)
            grid->setRowMinimumHeight(gridRow++, 8);
        const auto i = std::size_t(l.row);
        Shape[std::size_t(l.shape)] = Named(static_cast<QWidget*>(new Swatch(l.part, table)), QStringLiteral("Shape_%1").arg(l.shape));
        Benamning[i] = Named(new QLabel(table), QStringLiteral("Benamning_%1").arg(l.row), l.nameText);
        Dagvarde[i] = value(QStringLiteral("Dagvarde_%1").arg(l.row));
        Nattvarde[i] = value(QStringLiteral("Nattvarde_%1").arg(l.row));
        Totvarde[i] = value(QStringLiteral("Totvarde_%1").arg(l.row));
        grid->addWidget(Shape[std::size_t(l.shape)], gridRow, 0);
        grid->addWidget(Benamning[i], gridRow, 1);
        grid->addWidget(Dagvarde[i], gridRow, 2);
        grid->addWidget(Nattvarde[i], gridRow, 3);
        grid->addWidget(Totvarde[i], gridRow, 4);
        ++gridRow;
    }
    EnergySort[0] = Named(new QLabel(table), QStringLiteral("EnergySort_0"), EdPerM2Note);
    grid->addWidget(EnergySort[0], gridRow, 1, 1, 4, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
}

// Builds the detailed table from small lambdas that share gridRow. Each one that adds a line moves
// gridRow on, so the order of the calls is the order on the screen.
void EnergyDistribution::buildDetail(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    const auto value = [panel](const QString& name) {
        auto* l = Named(new QLabel(QStringLiteral("0"), panel), name);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(60);
        return l;
    };
    DagValueL2 = Named(new QLabel(panel), QStringLiteral("DagValueL2"), EdDay);
    NattValueL2 = Named(new QLabel(panel), QStringLiteral("NattValueL2"), EdNight);
    TotValueL2 = Named(new QLabel(panel), QStringLiteral("TotValueL2"), EdSum);
    for (QLabel* l : {DagValueL2, NattValueL2, TotValueL2})
        l->setAlignment(Qt::AlignCenter);
    grid->addWidget(DagValueL2, 0, 2);
    grid->addWidget(NattValueL2, 0, 3);
    grid->addWidget(TotValueL2, 0, 4);
    int gridRow = 1;
    // Headings go into ub1, which also supplies the names of the grouped bar series, so k must
    // match the negative nameRow values in seriesOf: walls 0, windows 1, doors 2, roof 3.
    const auto heading = [&](int k, int text) {
        ub1[std::size_t(k)] = Named(new QLabel(panel), QStringLiteral("ub1_%1").arg(k), text);
        QFont bold = ub1[std::size_t(k)]->font();
        bold.setBold(true);
        ub1[std::size_t(k)]->setFont(bold);
        grid->addWidget(ub1[std::size_t(k)], gridRow++, 1, 1, 4);
    };
    // A line of the table: the value row, the name label beside it and its caption.
    const auto line = [&](int valueRow, int nameRow, int text) {
        // Values and name are filed under separate indices because they differ on some lines. The
        // grid row used is returned, so that a swatch can be put beside the line just added.
        const auto v = std::size_t(valueRow), n = std::size_t(nameRow);
        Benamning[n] = Named(new QLabel(panel), QStringLiteral("Benamning_%1").arg(nameRow), text);
        Dagvarde[v] = value(QStringLiteral("Dagvarde_%1").arg(valueRow));
        Nattvarde[v] = value(QStringLiteral("Nattvarde_%1").arg(valueRow));
        Totvarde[v] = value(QStringLiteral("Totvarde_%1").arg(valueRow));
        grid->addWidget(Benamning[n], gridRow, 1);
        grid->addWidget(Dagvarde[v], gridRow, 2);
        grid->addWidget(Nattvarde[v], gridRow, 3);
        grid->addWidget(Totvarde[v], gridRow, 4);
        return gridRow++;
    };
    const auto underline = [&](const char* name) {
        auto* l = Named(new QFrame(panel), QString::fromLatin1(name));
        l->setFrameShape(QFrame::HLine);
        l->setStyleSheet(QStringLiteral("color: rgb(68, 22, 0);"));
        grid->addWidget(l, gridRow++, 1, 1, 4);
    };
    // The swatch spans the given number of grid rows in column 0, so that one swatch can stand
    // beside a whole group.
    const auto swatch = [&](int shape, Part part, int fromRow, int rows) {
        Shape[std::size_t(shape)] = Named(static_cast<QWidget*>(new Swatch(part, panel)), QStringLiteral("Shape_%1").arg(shape));
        grid->addWidget(Shape[std::size_t(shape)], fromRow, 0, rows, 1);
    };
    // The separators are kept in Shape1 because DrawAll hides number 2, the one above the
    // ventilation line, together with that line. Inserting a bar before it would shift that
    // number.
    const auto bar = [&](int k) {
        auto* b = Named(new QFrame(panel), QStringLiteral("Shape1_%1").arg(k));
        b->setFrameShape(QFrame::HLine);
        b->setLineWidth(2);
        Shape1[std::size_t(k)] = b;
        grid->addWidget(b, gridRow++, 0, 1, 5);
    };
    // Each orientation group: south, east (value row + 1 beside the name label + 2), west, north, total.
    const auto group = [&](int k, int text, int first, int total, int totalText, int shape, Part part, const char* lineName) {
        // The swatch is added last, when the extent of the group is known: heading, four
        // orientations, underline and total make 7 grid rows. For the walls, where first is 14,
        // the east line has values 15 beside name 16 and the west line values 16 beside name 15,
        // so the name and the value at one of these indices are not on the same line.
        const int from = gridRow;
        heading(k, text);
        line(first, first, EdSouth);
        line(first + 1, first + 2, EdEast);
        line(first + 2, first + 1, EdWest);
        line(first + 3, first + 3, EdNorth);
        underline(lineName);
        line(total, total, totalText);
        swatch(shape, part, from, gridRow - from);
    };
    group(0, EdWalls, 14, 13, EdWallsTotal, 13, Part::Walls, "Line1");
    group(1, EdWindows, 18, 12, EdWindowsTotal, 12, Part::Windows, "Line2");
    group(2, EdDoors, 24, 23, EdDoorsTotal, 14, Part::Doors, "Line3");
    underline("Line5");
    // The argument is evaluated before the call, so the line is added first and its grid row is
    // handed to the swatch.
    swatch(11, Part::Floor, line(11, 11, EdFloor), 1);
    // The roof has no orientations and is laid out by hand: heading, two lines, underline and
    // total, with one swatch beside all 5 rows.
    const int roofFrom = gridRow;
    heading(3, EdRoof);
    line(22, 22, EdRoofConstruction);
    line(28, 28, EdRoofWindows);
    underline("Line4");
    line(10, 10, EdRoofTotal);
    swatch(10, Part::Roof, roofFrom, gridRow - roofFrom);
    bar(0);
    swatch(9, Part::Transmission, line(9, 9, EdTransmissionTotal), 1);
    bar(1);
    swatch(8, Part::Leakage, line(8, 8, EdLeakage), 1);
    bar(2);
    swatch(7, Part::Ventilation, line(7, 7, EdVentilation), 1);
    bar(3);
    swatch(16, Part::Drain, line(30, 30, EdDrain), 1);
    EnergySort[1] = Named(new QLabel(panel), QStringLiteral("EnergySort_1"), EdPerM2Note);
    grid->addWidget(EnergySort[1], gridRow, 1, 1, 4, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
}

// The panel serves both layouts: font size, legend and copy format concern the copied chart, while
// Vent changes the figures themselves. None of its controls redraws when it is changed; the
// panel's button applies them together.
void EnergyDistribution::buildOptions()
{
    OptionScreen = Named(new QFrame(normal_), QStringLiteral("OptionScreen"));
    static_cast<QFrame*>(OptionScreen)->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(OptionScreen);
    grid->addWidget(Named(new QLabel(OptionScreen), QStringLiteral("Label1"), EdFontSize), 0, 0);
    FontSizes = Named(new QLineEdit(QStringLiteral("10"), OptionScreen), QStringLiteral("FontSizes"));
    FontSizes->setMaximumWidth(50);
    grid->addWidget(FontSizes, 0, 1);
    Showlegends = Named(new QCheckBox(OptionScreen), QStringLiteral("Showlegends"), EdShowLegend);
    Showlegends->setChecked(true);
    grid->addWidget(Showlegends, 1, 0, 1, 2);
    auto* frame = Named(new QGroupBox(OptionScreen), QStringLiteral("Frame1"), EdCopyAs);
    auto* options = new QVBoxLayout(frame);
    const int texts[3] = {EdBitmap, EdObjectPicture, EdPictureFile};
    for (int i = 0; i < 3; ++i) {
        CopyOption[std::size_t(i)] = Named(new QRadioButton(frame), QStringLiteral("CopyOption_%1").arg(i), texts[i]);
        options->addWidget(CopyOption[std::size_t(i)]);
    }
    CopyOption[0]->setChecked(true);
    grid->addWidget(frame, 2, 0, 1, 2);
    Vent = Named(new QCheckBox(OptionScreen), QStringLiteral("Vent"), EdVentCounted);
    Vent->setChecked(true);
    Check1 = Named(new QCheckBox(OptionScreen), QStringLiteral("Check1"), EdDrainCounted);
    Check1->setChecked(true);
    grid->addWidget(Vent, 3, 0, 1, 2);
    grid->addWidget(Check1, 4, 0, 1, 2);
    auto* close = Named(new QPushButton(OptionScreen), QStringLiteral("Command1"), EdOkSmall);
    close->setAutoDefault(false);
    grid->addWidget(close, 5, 1);
    OptionScreen->hide();
    // The font size of the copied chart: a whole number of points (Integer) above 0.
    fields_.add(FontSizes, EdFontSize, 1, 32767, [this] { return double(fontSize_); },
                [this](double v) { fontSize_ = int(std::lround(v)); });
    // A font size that fails the check keeps the panel open and nothing is applied. In the copy
    // layout normal_ was made visible just to show this panel, so it is hidden again before the
    // redraw. DrawAll then lays out the copy chart as well.
    connect(close, &QPushButton::clicked, this, [this] {
        if (!fields_.check(FontSizes))
            return;
        if (const auto v = fields_.value(FontSizes))
            fontSize_ = int(std::lround(*v));
        OptionScreen->hide();
        // The options take effect at once: the ventilation choice redraws, the copy chart is laid out anew.
        if (ResizeMode == 1)
            normal_->hide();
        DrawAll();
    });
}

// The copy layout has a chart view of its own, so that legend, font and edges can differ from
// those of the main chart. Its buttons run the same handlers as the menu entries for copy and
// cancel.
void EnergyDistribution::buildCopyHolder()
{
    CopyHolder = Named(new QWidget(this), QStringLiteral("CopyHolder"));
    auto* layout = new QVBoxLayout(CopyHolder);
    layout->setContentsMargins(0, 0, 0, 0);
    Chart3 = Named(new charts::BarChartView(CopyHolder), QStringLiteral("Chart3"));
    Chart3->setMinimumSize(540, 380);
    layout->addWidget(Chart3, 1);
    auto* buttons = new QHBoxLayout;
    auto* cancel = Named(new QPushButton(CopyHolder), QStringLiteral("CopyGraphCancel"), EdCancelSmall);
    auto* copy = Named(new QPushButton(CopyHolder), QStringLiteral("CopyGraphOk"), EdCopy);
    auto* option = Named(new QPushButton(CopyHolder), QStringLiteral("CopyGraphOption"), EdOptions);
    for (QPushButton* b : {cancel, copy, option}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    CopyHolder->hide();
    connect(cancel, &QPushButton::clicked, this, [this] { CopyGraphCancel_Click(); });
    connect(copy, &QPushButton::clicked, this, [this] { CopyGraphOk_Click(); });
    // The options panel lies in the normal layout; in the copy layout it opens beside the chart.
    connect(option, &QPushButton::clicked, this, [this] {
        // normal_ has to be visible for its child panel to appear, so its other children are
        // hidden one by one. The search takes direct children alone, because going deeper would
        // hide the controls inside the panel. CopyGraphCancel_Click and Form_Load bring the hidden
        // ones back.
        normal_->show();
        for (QWidget* w : normal_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            w->setVisible(w == OptionScreen);
        OptionScreen->show();
    });
}

// Reads the check boxes as they stand at the moment of the call. A tick of Vent that has not been
// confirmed in the panel is therefore picked up by whichever redraw comes next.
DistributionOptions EnergyDistribution::options() const
{
    DistributionOptions o;
    o.TypeData = TypeData;
    o.vent = Vent->isChecked();
    o.absolute = ABS_CH->isChecked();
    o.detail = Detail->isChecked();
    o.dayParts = DayP->isChecked();
    return o;
}

// Puts the window back to its starting state and draws it, so it can be called before each
// showing. ResizeMode stays 0 until the drawing is done; otherwise the resets could redraw a
// half-filled window and size changes could be kept as its normal size.
void EnergyDistribution::Form_Load()
{
    ResizeMode = 0;
    const ResultatClass* result = c_.results ? c_.results() : nullptr;
    calculated_ = result != nullptr;
    {
        // Clearing and refilling the list and unticking the boxes would each send a signal.
        // TypeData is set by hand below because the list's signal, which normally sets it, is
        // blocked.
        const QSignalBlocker b1(TypeD), b2(Detail), b3(DayP), b4(ABS_CH);
        TypeD->clear();
        TypeD->addItem(c_.texts.Strings(EdWorkday) + QStringLiteral(" & ") + c_.texts.Strings(EdWeekend));
        TypeD->addItem(c_.texts.Strings(EdWorkday));
        TypeD->addItem(c_.texts.Strings(EdWeekend));
        TypeD->setCurrentIndex(1);
        TypeData = 1;
        Detail->setChecked(false);
        DayP->setChecked(false);
        ABS_CH->setChecked(false);
        Vent->setChecked(true);
        Check1->setChecked(true);
        Showlegends->setChecked(true);
        CopyOption[0]->setChecked(true);
    }
    fontSize_ = 10;
    // The field's getter reads fontSize_, so the member is reset first.
    fields_.showAll();
    OptionScreen->hide();
    CopyHolder->hide();
    normal_->show();
    // The normal layout's controls (the options panel may have left them hidden); the tables and the
    // small chart follow the options in DrawAll.
    for (QWidget* w : normal_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != OptionScreen && w != SummaryTable && w != Showdetal && w != Chart2)
            w->show();
    menuBar_->hide();
    for (QAction* a : {MNUEditAction, MNUCopy, MNUCancel, mnuoption})
        a->setVisible(false);
    NoResult->setVisible(!calculated_);
    // The general rule comes first and the exceptions follow, so the order matters: export and
    // printing also need their callbacks or engine, while the transmission button depends on its
    // callback alone and works without a calculation.
    for (QWidget* w : std::initializer_list<QWidget*>{Detail, DayP, ABS_CH, TypeD, excel, CopyGraph, copytext, Printme,
                                                      Command2, Chart, Chart2})
        w->setEnabled(calculated_);
    excel->setEnabled(calculated_ && c_.exportRun != nullptr);
    excel->setToolTip(c_.exportRun ? QString() : c_.texts.Strings(EdLaterVersion));
    Printme->setEnabled(calculated_ && c_.printEngine && c_.header);
    Command2->setEnabled(c_.openTransmission != nullptr);
    Command2->setToolTip(c_.openTransmission ? QString() : c_.texts.Strings(EdLaterVersion));
    DrawAll();
    // Set after the drawing and before the sizing, because keepNormalHeight does nothing in any
    // other mode.
    ResizeMode = 2;
    // The window opens at the size its content asks for, within a small screen, and at the height of
    // its table, before it is placed.
    adjustSize();
    keepNormalHeight();
}

void EnergyDistribution::followLanguage()
{
    // The day-type list was filled in the former language: its entries follow in place, the choice kept.
    if (TypeD->count() == 3) {
        TypeD->setItemText(0, c_.texts.Strings(EdWorkday) + QStringLiteral(" & ") + c_.texts.Strings(EdWeekend));
        TypeD->setItemText(1, c_.texts.Strings(EdWorkday));
        TypeD->setItemText(2, c_.texts.Strings(EdWeekend));
    }
    // The charts name their series and bars by the table's captions, translated now; in the copy layout
    // the copy chart too, so that what is copied next is in the language shown.
    if (isVisible() && ResizeMode != 0)
        DrawAll();
}

void EnergyDistribution::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The charts ask for much room before they are first laid out: the window opens within a small screen.
    if (height() > 700 || width() > 1300)
        resize(std::min(width(), 1300), std::min(height(), 700));
    // Shown, the table's height is known exactly.
    keepNormalHeight();
}

// Gives 373 pixels for the summary and 670 for the detailed table, or more when the content needs
// it, as with long translations or large fonts.
int EnergyDistribution::normalHeight() const
{
    // 5595 twips for the summary, 10050 for the detailed table, at 15 twips to the pixel.
    const int design = (Detail->isChecked() ? 10050 : 5595) / 15;
    return std::max(design, minimumSizeHint().height());
}

// Holds the height at what the current table needs and leaves the width to the user. It does
// nothing outside the normal layout or while the window is maximised, minimised or full screen.
// The resize below comes back here through resizeEvent, and keepingHeight_ stops that second
// entry.
void EnergyDistribution::keepNormalHeight()
{
    if (ResizeMode != 2 || keepingHeight_ || windowState() != Qt::WindowNoState)
        return;
    keepingHeight_ = true;
    // Measured as it will be shown: polished and laid out, also before the first showing.
    ensurePolished();
    if (layout())
        layout()->activate();
    if (height() != normalHeight())
        resize(width(), normalHeight());
    // Kept so that CopyGraphCancel_Click can bring the window back to this size after the copy
    // layout.
    NormalSize = size();
    keepingHeight_ = false;
}

void EnergyDistribution::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Each layout remembers its own size. In mode 0 neither is recorded, as keepNormalHeight
    // returns at once; the resizes made while switching therefore cannot overwrite the size of the
    // layout being left.
    if (ResizeMode == 1)
        CopySize = size();
    else
        keepNormalHeight();
}

// The one place where the options become figures, labels and charts. The result is fetched again
// at each call rather than kept, and without one the labels show "*" and the charts stay empty.
// Both tables are filled each time, so showing the other one is just a matter of visibility.
void EnergyDistribution::DrawAll()
{
    const DistributionOptions o = options();
    // Remembers for the click handlers whether the charts now on the screen contain ventilation.
    VentOffset = o.vent ? 0 : 1;
    const ResultatClass* result = c_.results ? c_.results() : nullptr;
    if (result)
        figures_ = DistributionOf(*result, o);
    else {
        figures_ = DistributionFigures();
        for (auto& column : figures_.texts)
            column.fill(QStringLiteral("*"));
    }
    for (std::size_t i = 0; i < 31; ++i) {
        Dagvarde[i]->setText(figures_.texts[0][i]);
        Nattvarde[i]->setText(figures_.texts[1][i]);
        Totvarde[i]->setText(figures_.texts[2][i]);
    }
    for (QLabel* note : EnergySort)
        note->setVisible(o.absolute);
    SummaryTable->setVisible(!o.detail);
    Showdetal->setVisible(o.detail);
    Chart2->setVisible(!o.detail);
    for (QLabel* head : {DagValueL, NattValueL, DagValueL2, NattValueL2})
        head->setVisible(o.dayParts);
    // Shows the values by column for all rows, ventilation included. The ventilation lines are
    // corrected afterwards, so this loop has to run before them; the other way round it would show
    // their totals again.
    for (std::size_t i = 0; i < 31; ++i) {
        Dagvarde[i]->setVisible(o.dayParts);
        Nattvarde[i]->setVisible(o.dayParts);
        Totvarde[i]->show();
    }
    // The ventilation lines follow whether ventilation is counted.
    for (QWidget* w : std::initializer_list<QWidget*>{Shape[6], Benamning[6], Totvarde[6], Shape[7], Shape1[2], Benamning[7],
                                                      Totvarde[7]})
        w->setVisible(o.vent);
    for (QLabel* l : {Dagvarde[6], Nattvarde[6], Dagvarde[7], Nattvarde[7]})
        l->setVisible(o.vent && o.dayParts);

    // The small chart: the loss groups of the summary.
    PieGroups pie;
    pie.values = figures_.groups;
    // The parts must follow the order of figures_.groups: transmission, ventilation when counted,
    // leakage, drain losses.
    pie.parts = o.vent ? std::vector<Part>{Part::Transmission, Part::Ventilation, Part::Leakage, Part::Drain}
                       : std::vector<Part>{Part::Transmission, Part::Leakage, Part::Drain};
    pie.leakageCell = figures_.leakageCell;
    // Without figures groups is empty, and the parts are cut to match, so that there is one part
    // for each value.
    pie.parts.resize(pie.values.size());
    static_cast<GroupsChart*>(Chart2)->setGroups(std::move(pie));

    // The chart takes its names from the captions of the labels, so it speaks the language the
    // table was last translated into.
    std::array<QString, 31> names;
    for (std::size_t i = 0; i < 31; ++i)
        names[i] = Benamning[i]->text();
    std::array<QString, 4> headings;
    for (std::size_t k = 0; k < 4; ++k)
        headings[k] = ub1[k]->text();
    const QStringList categories = o.dayParts ? QStringList{DagValueL->text(), NattValueL->text(), TotValueL->text()}
                                              : QStringList{c_.texts.Strings(EdTotal)};
    // The layout of a window not yet shown keeps the sizes of the table it showed before.
    tables_->invalidate();
    spec_ = DistributionChart(figures_, o, names, headings, categories);
    Chart->setSpec(spec_);
    // The series may be numbered differently after a change of options, so a mark from an earlier
    // click is dropped.
    clearMarks();
    if (ResizeMode == 1)
        layoutCopyChart();
}

// Turns the figures into the description of the stacked bars without touching any control. The
// parameters Benamning and ub1 hide the label members of the same names: here they are the texts,
// not the labels.
charts::BarChartSpec EnergyDistribution::DistributionChart(const DistributionFigures& f, const DistributionOptions& o,
                                                           const std::array<QString, 31>& Benamning,
                                                           const std::array<QString, 4>& ub1, const QStringList& categories)
{
    charts::BarChartSpec spec;
    spec.categories = categories;
    spec.stacked = true;
    spec.legend = false;
    // Shares stand on a fixed axis of 0 to 100 % in steps of 20 with one minor step between; energies
    // scale to the largest bar. Both start at 0.
    spec.autoScale = o.absolute;
    spec.axisMin = 0;
    spec.axisMax = 100;
    spec.majorDivisions = o.absolute ? 0 : 5;
    spec.minorDivisions = o.absolute ? 0 : 1;
    // Counts from 1 because index 0 of each category's values is unused.
    int n = 1;
    for (const SeriesQuantity& q : seriesOf(o.detail, o.vent)) {
        charts::BarSeries s;
        // A negative nameRow becomes a heading index by -nameRow - 1: -1 gives ub1[0], the walls,
        // and -4 gives ub1[3], the roof.
        s.name = q.nameRow >= 0 ? Benamning[std::size_t(q.nameRow)] : ub1[std::size_t(-q.nameRow - 1)];
        s.fill = fillOf(q.part);
        for (std::size_t c = 0; c < std::size_t(categories.size()); ++c) {
            const auto& row = c < f.series.size() ? f.series[c] : std::vector<std::optional<double>>{};
            // A missing category, series or value becomes 0, so that each series has one number
            // per column and the stacks stay aligned.
            s.values.push_back(std::size_t(n) < row.size() && row[std::size_t(n)] ? *row[std::size_t(n)] : 0.0);
        }
        spec.series.push_back(std::move(s));
        ++n;
    }
    return spec;
}

// An empty style sheet gives the label its normal look back. The Marked property is kept in step
// with the style, here and in mark.
void EnergyDistribution::clearMarks()
{
    for (std::size_t i = 0; i < 31; ++i)
        for (QLabel* l : {Benamning[i], Dagvarde[i], Nattvarde[i], Totvarde[i]}) {
            l->setStyleSheet(QString());
            l->setProperty("Marked", false);
        }
}

// Marks the whole line, name and three values, of one or two rows. An empty or out-of-range row is
// passed over. One of the rows may lie in the table that is hidden; switching tables redraws,
// which clears the marks.
void EnergyDistribution::mark(int first, std::optional<int> second)
{
    for (std::optional<int> row : {std::optional<int>(first), second}) {
        if (!row || *row < 0 || *row > 30)
            continue;
        const auto i = std::size_t(*row);
        for (QLabel* l : {Benamning[i], Dagvarde[i], Nattvarde[i], Totvarde[i]}) {
            l->setStyleSheet(MarkedStyle);
            l->setProperty("Marked", true);
        }
    }
}

void EnergyDistribution::chartSeriesClicked(int n)
{
    clearMarks();
    // Ventilation is judged by VentOffset, the state at the last drawing, and not by the check
    // box, which may have been changed in the open panel without a redraw. With ventilation series
    // 2 marks rows 6 and 7; without it series 2 is the leakage and marks rows 5 and 8.
    const std::vector<SeriesQuantity> series = seriesOf(Detail->isChecked(), VentOffset == 0);
    // The old marks are already gone here, so a click on an unknown series just clears them.
    if (n < 1 || std::size_t(n) > series.size())
        return;
    const SeriesQuantity& q = series[std::size_t(n - 1)];
    mark(q.first, q.second);
}

void EnergyDistribution::chart2SeriesClicked(int n)
{
    clearMarks();
    struct Group {
        int first;
        std::optional<int> second;
    };
    // Same order as the pie's groups: envelope, ventilation, leakage, drain losses. When
    // ventilation is not drawn its entry is removed, so that group 2 becomes the leakage and marks
    // row 5.
    std::vector<Group> groups = {{4, std::nullopt}, {6, std::nullopt}, {5, std::nullopt}, {29, 30}};
    if (VentOffset != 0)
        groups.erase(groups.begin() + 1);
    if (n < 1 || std::size_t(n) > groups.size())
        return;
    mark(groups[std::size_t(n - 1)].first, groups[std::size_t(n - 1)].second);
}

// Takes the texts from the labels themselves, so the copied table has the wording and rounding of
// the screen. Hidden rows and columns are included; DistributionText is told separately which
// layout and columns are in use.
DistributionTableTexts EnergyDistribution::tableTexts() const
{
    DistributionTableTexts t;
    for (std::size_t i = 0; i < 31; ++i) {
        t.Benamning[i] = Benamning[i]->text();
        t.Dagvarde[i] = Dagvarde[i]->text();
        t.Nattvarde[i] = Nattvarde[i]->text();
        t.Totvarde[i] = Totvarde[i]->text();
    }
    t.DagValueL2 = DagValueL2->text();
    t.NattValueL2 = NattValueL2->text();
    t.TotValueL2 = TotValueL2->text();
    for (std::size_t k = 0; k < 4; ++k)
        t.ub1[k] = ub1[k]->text();
    t.absolute = ABS_CH->isChecked();
    return t;
}

void EnergyDistribution::copytext_Click()
{
    QApplication::clipboard()->setText(DistributionText(tableTexts(), Detail->isChecked(), DayP->isChecked()));
}

// Switches to the copy layout. ResizeMode is 0 during the switch and becomes 1 after the resize,
// so NormalSize keeps the size to return to. The first time CopySize is not valid yet, and the
// window keeps the size it has.
void EnergyDistribution::CopyGraph_Click()
{
    ResizeMode = 0;
    normal_->hide();
    CopyHolder->show();
    menuBar_->show();
    for (QAction* a : {MNUCopy, MNUCancel, mnuoption})
        a->setVisible(true);
    MNUEditAction->setVisible(false);
    // The copy layout comes back at the size it was left at.
    if (CopySize.isValid())
        resize(CopySize);
    ResizeMode = 1;
    layoutCopyChart();
}

void EnergyDistribution::layoutCopyChart()
{
    // Works on a copy, so the legend and edge settings of the copied chart do not reach the main
    // chart, which DistributionChart draws without a legend.
    charts::BarChartSpec spec = spec_;
    spec.legend = Showlegends->isChecked();
    spec.barEdges = !copyEdgesOff_;
    Chart3->setSpec(spec);
    QFont font = Chart3->font();
    font.setPointSize(fontSize_);
    // The font is put on the legend and axes the chart holds after setSpec, so this has to follow
    // it. DrawAll calls this method in the copy layout, which is how a new font size takes effect.
    if (QChart* chart = Chart3->chart()) {
        chart->legend()->setFont(font);
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsFont(font);
            axis->setTitleFont(font);
        }
    }
}

QImage EnergyDistribution::copyPicture(bool framed)
{
    // The copy chart as a picture: the legend and axis texts in the options' font size, the bars without
    // edge lines; the copy chart keeps the bars so afterwards.
    copyEdgesOff_ = true;
    charts::BarChartSpec spec = spec_;
    spec.legend = Showlegends->isChecked();
    spec.barEdges = false;
    QFont font = Chart3->font();
    font.setPointSize(fontSize_);
    spec.textFont = font;
    // A chart view without an area would give an empty picture; the fallback is the view's minimum
    // size.
    const QSize size = Chart3->size().isEmpty() ? QSize(540, 380) : Chart3->size();
    QImage image = charts::ChartImage(spec, size);
    // The painter lives in this block, so it has finished with the image before the image is
    // returned. The frame is drawn one pixel smaller to keep its right and bottom lines inside.
    if (framed) {
        QPainter p(&image);
        p.setPen(Qt::black);
        p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    }
    return image;
}

// Copies in the chosen form: the view as grabbed from the screen, a framed BMP file, or, if
// neither is chosen, a picture on the clipboard without a frame. All three return to the normal
// layout afterwards, also when the file dialog is cancelled or the writing fails.
void EnergyDistribution::CopyGraphOk_Click()
{
    if (CopyOption[1]->isChecked()) {
        // The chart as it stands on the screen.
        QApplication::clipboard()->setImage(Chart3->grab().toImage());
    } else if (CopyOption[2]->isChecked()) {
        const QImage picture = copyPicture(true);
        FileChoice choice;
        choice.title = c_.texts.Strings(EdPictureFile);
        choice.filter = c_.texts.Strings(EdBitmapFilter);
        // A name typed without an extension gets "BMP"; the dialog asked about replacing the name as typed,
        // so a picture of the name with its extension that exists already is replaced only when the user says so.
        if (const std::optional<QString> chosen =
                SaveFileWithExtension(c_.prompt, choice, QStringLiteral("BMP"), c_.texts.Strings(EdReplaceFile));
            chosen && !chosen->isEmpty()) {
            const QString path = *chosen;
            // The picture is encoded in memory before anything is written. If the encoding fails,
            // the file is not touched, because || then skips WriteFileSafely; the message in that
            // case has no error text after the path.
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QString error;
            if (!picture.save(&buffer, "BMP") || !WriteFileSafely(path, bytes, &error))
                c_.prompt.message(c_.texts.Strings(EdPictureNotSaved) + path + QLatin1Char(' ') + error, Buttons::Ok,
                                  Icon::Exclamation);
        }
    } else {
        QApplication::clipboard()->setImage(copyPicture(false));
    }
    CopyGraphCancel_Click();
}

// Leaves the copy layout, after copying as well as on cancel. The order matters: children shown,
// redrawn, resized, and then mode 2 with the height check, so that the size of the copy layout is
// not taken for the normal one.
void EnergyDistribution::CopyGraphCancel_Click()
{
    ResizeMode = 0;
    CopyHolder->hide();
    normal_->show();
    // This shows both tables and the pie at once; DrawAll below hides those that the options do
    // not call for.
    for (QWidget* w : normal_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setVisible(w != OptionScreen && w != NoResult);
    NoResult->setVisible(!calculated_);
    OptionScreen->hide();
    for (QAction* a : {MNUCopy, MNUCancel, mnuoption})
        a->setVisible(false);
    // Form_Load hides the edit menu and the bar; they come into view here, after the first visit
    // to the copy layout.
    MNUEditAction->setVisible(true);
    menuBar_->show();
    DrawAll();
    if (NormalSize.isValid())
        resize(NormalSize);
    ResizeMode = 2;
    keepNormalHeight();
}

void EnergyDistribution::Printme_Click()
{
    // Asked for again because the result may be gone since Form_Load set calculated_; the page is
    // printed from this result, not from the figures on the screen.
    const ResultatClass* result = c_.results ? c_.results() : nullptr;
    if (!c_.printEngine || !c_.header || !calculated_ || !result)
        return;
    EnergyDistributionPrint how;
    how.detail = Detail->isChecked();
    how.vent = Vent->isChecked();
    how.dayParts = DayP->isChecked();
    how.TypeData = TypeData;
    // Passes the chosen day-type slot out through the context's pointer, for the detailed page
    // alone; the summary leaves the stored value as it is.
    if (how.detail && c_.detailedPageTypeData)
        *c_.detailedPageTypeData = TypeData;
    PrintEngine& engine = *c_.printEngine;
    engine.InitPrint();
    PrintBlanketHeader(engine, c_.header(), c_.texts.Strings(EnergyDistributionTitle(how.detail)), std::int16_t{1},
                       QString());
    PrintEnergyDistributionPage(engine, *result, how, c_.texts);
    // The page goes to the printer also when the print settings keep the pages of a printout together.
    engine.printer().EndDoc();
}

// Has the rows calculated, fills the sheet and then asks for a file name, so a cancelled dialog
// costs the calculation but writes nothing.
void EnergyDistribution::EXCEL_Click()
{
    if (!c_.exportRun || !calculated_)
        return;
    // The rows come from a calculation of its own, which leaves the program's run and results as they are.
    setCursor(Qt::WaitCursor);
    const std::optional<casebalance::DistributionExport> rows = c_.exportRun();
    // The cursor goes back before any message or dialog opens.
    unsetCursor();
    if (!rows) {
        c_.prompt.message(c_.texts.Strings(EdExportNotCalculated), Buttons::Ok, Icon::Exclamation);
        return;
    }
    // Both callbacks are optional. Without a file name the project cell says that the project is
    // not saved, and without a stamp the cell shows 0.
    const QString file = c_.projectFile ? c_.projectFile() : QString();
    const double stamp = c_.changeStamp ? c_.changeStamp() : 0.0;
    office::Workbook book;
    // The format 'f' with 0 decimals writes a long stamp in full: 260504100001 stays as it is,
    // while the default format would shorten it to 2.60504e+11.
    FillDistributionSheet(book.addSheet(office::FirstSheetName(c_.texts)), *rows,
                          c_.texts.Strings(EdProjectCell) + (file.isEmpty() ? c_.texts.Strings(EdNotSaved) : file),
                          c_.texts.Strings(EdStampCell) + QString::number(stamp, 'f', 0));
    FileChoice choice;
    choice.title = c_.texts.Strings(EdWorkbookTitle);
    choice.filter = c_.texts.Strings(EdWorkbookFilter);
    // A name typed without an extension gets ".xlsx"; a workbook of that name that exists already is
    // replaced only when the user says so, as the dialog asked only about the name as typed.
    const std::optional<QString> path =
        SaveFileWithExtension(c_.prompt, choice, QStringLiteral("xlsx"), c_.texts.Strings(EdReplaceFile));
    if (!path || path->trimmed().isEmpty())
        return;
    // Success is silent; a message with the path and the error text appears when the writing
    // fails.
    if (QString error; !office::WriteXlsx(book, *path, &error))
        c_.prompt.message(c_.texts.Strings(EdPictureNotSaved) + *path + QLatin1Char(' ') + error, Buttons::Ok,
                          Icon::Exclamation);
}

}  // namespace kr7
