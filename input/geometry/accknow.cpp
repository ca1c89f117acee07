/*
 * Shows the computed building values beside the ones the user has revised, and stores the
 * revisions when the window is accepted. Each value is a slot with a fixed number, a name and an
 * accessor that works on either data set. buildSlots makes the slots, then the four tab pages add
 * their labels, boxes and marks to them, and only then can Refersh fill them in. Typing changes
 * nothing but the widgets until ok() has checked all marked values and writes them to rev_. The
 * drawings below the tabs are separate: SetData supplies them, and the chosen height interval
 * decides what is painted.
 */
#include "input/geometry/accknow.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

using envelope::GraphResultClass;
using envelope::WallSimple_Class;

enum : int {
    TextTitle = 8213,
    TextFacades = 1927,
    TextRoof = 1858,
    TextWindows = 2008,
    TextShadingNote = 4329,
    TextReset = 643,
    TextOk = 286,
    TextCancel = 287,
    TextInputTab = 4002,
    TextReadingTab = 4001,
    TextShadingTab = 7486,
    TextShadingReadingTab = 7924,
    TextIntervals = 4006,
    TextFrom = 4007,
    TextTo = 4008,
    TextTopView = 2379,
    TextSideView = 2380,
};
// Column headings after the roof: south, east, west, north.
const int DirectionText[4] = {620, 618, 619, 617};

// The nine facade and roof rows: heading, unit, the facade's member and the roof's.
struct FacadeRow {
    int text;
    const char* unit;
    float WallSimple_Class::*facade;
    float GraphResultClass::*roof;
};
// The position in this table is part of the slot number: row r has the facades at 4 * r to 4 * r +
// 3 and the roof at 36 + r. Window area is row 3, so its third facade is slot 14 and its roof slot
// 39. Moving a row would give the marks kept under these numbers to other values.
const FacadeRow FacadeRows[9] = {
    {1961, "[m²]", &WallSimple_Class::WallArea, &GraphResultClass::RoofArea},
    {1945, "[-]", &WallSimple_Class::WallHeavy, &GraphResultClass::RoofHeavy},
    {1934, "[W/m²·°C]", &WallSimple_Class::WallUval, &GraphResultClass::RoofUVal},
    {2029, "[m²]", &WallSimple_Class::WindowArea, &GraphResultClass::RoofWindowArea},
    {2018, "[%]", &WallSimple_Class::WindowProp, &GraphResultClass::RoofWindowProp},
    {855, "[-]", &WallSimple_Class::WindowSolarfactor, &GraphResultClass::RoofWindowSolarfactor},
    {858, "[-]", &WallSimple_Class::WindowIndCur, &GraphResultClass::RoofWindowIndCur},
    {2504, "[-]", &WallSimple_Class::WindowShade, &GraphResultClass::RoofWindowShade},
    {2503, "[W/m²·°C]", &WallSimple_Class::WindowUval, &GraphResultClass::RoofWindowUval},
};

// Slots 45..53.
struct SingleRow {
    int text;
    const char* unit;
    float GraphResultClass::*member;
};
// The slot number is 45 plus the position, so the volume is slot 47. The order may not change
// without the numbers changing too.
const SingleRow SingleRows[9] = {
    {3997, "[m²]", &GraphResultClass::FloorArea},  {4004, "[m²]", &GraphResultClass::UserArea},
    {3998, "[m³]", &GraphResultClass::Volume},     {3996, "[-]", &GraphResultClass::IndoorHeavy},
    {3978, "[1/h]", &GraphResultClass::WallLeakage1}, {3979, "[1/h]", &GraphResultClass::WallLeakage2},
    {3993, "[-]", &GraphResultClass::NrFloor},     {3995, "[W/m²·°C]", &GraphResultClass::BaseUval},
    {3994, "[°C]", &GraphResultClass::BaseTemp}};

// Shading rows: slot base, heading, unit, kind j of WindowOutshadeP. The kinds are the building's shading
// values in their order (direct and diffuse factor of the cold part of the year, the same of the warm
// part, start and stop temperature), so each row heads the value of its own radiation and period: the warm
// rows take kinds 2 and 3, the cold ones 0 and 1, the warm break temperature the stop temperature (5) and
// the cold one the start temperature (4), as the shading window and the construction printout name them.
struct ShadingRow {
    // The row's first slot, which is the roof; the four facades follow it. In the row with base
    // 105 the slot 107 is therefore the east facade.
    int base;
    int text;
    const char* unit;
    int kind;
};
const ShadingRow ShadingRows[6] = {{100, 4325, "[-]*", 2}, {105, 4326, "[-]*", 3}, {110, 4327, "[°C]", 5},
                                   {115, 4328, "[°C]", 4}, {120, 4323, "[-]*", 0}, {125, 4324, "[-]*", 1}};

// A value that the window accepts: any finite number a Single holds. The slots hold areas, volumes,
// temperatures and factors alike, so no bound of one of them is laid on the others.
constexpr double ValueLimit = input_ranges::AnyFinite.max;

// A square picture whose drawing the window does, with user coordinates of its own.
class Picture : public QWidget {
public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;
    Picture(const QString& name, Paint paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint))
    {
        setObjectName(name);
        setMinimumSize(150, 150);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Together with heightForWidth this asks the layout for a height equal to the width.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // This grey is what remains to be seen when a drawing returns early, as the section and
        // the side view do while no interval is chosen.
        p.fillRect(rect(), QColor(0xE0, 0xE0, 0xE0));
        paint_(p, QRectF(rect()));
    }

private:
    Paint paint_;
};

// Maps user coordinates (left, right, bottom, top; y upwards) onto a picture.
struct UserScale {
    double left, right, bottom, top;
    QRectF area;
    QPointF at(double x, double y) const
    {
        // On a scale from 0 to 10 and a picture 200 wide, x = 2.5 lands 50 from the left edge. The
        // y part is taken from the bottom edge, because picture coordinates grow downwards. A
        // scale without width or height puts every point on the left or bottom edge instead of
        // dividing by zero.
        const double w = right - left, h = top - bottom;
        return {area.left() + (w != 0 ? (x - left) / w : 0) * area.width(),
                area.bottom() - (h != 0 ? (y - bottom) / h : 0) * area.height()};
    }
};

}  // namespace

Accknow::Accknow(const GraphResultClass& calc, GraphResultClass& reviderat, Prompt& prompt, const Texts& texts,
                 std::vector<std::array<float, 4>> sketch, QWidget* parent)
    : QDialog(parent), rev_(reviderat), prompt_(prompt), texts_(texts)
{
    setObjectName(QStringLiteral("Accknow"));
    setProperty("Tag", TextTitle);
    setModal(true);
    // The accessors of the slots need an object they may change, so they cannot work on the
    // constant parameter; they get this member instead.
    calc_ = calc;  // all of it, the shading factors too
    // Must come before the pages, which look their slots up by number and keep pointers to them in
    // the box handlers. The list has to stay as it is from then on.
    buildSlots();

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    SNAP_ = Named(new QTabWidget(this), QStringLiteral("SNAP"));
    // The order of the tabs matters: translate() names them by position, and ok() turns to tab 0
    // or tab 2 to show a refused value. The titles stay empty until translate() runs.
    SNAP_->addTab(buildInputPage(false, false), QString());
    SNAP_->addTab(buildInputPage(false, true), QString());
    SNAP_->addTab(buildInputPage(true, false), QString());
    SNAP_->addTab(buildInputPage(true, true), QString());
    row->addWidget(SNAP_, 1);
    layout->addLayout(row, 1);
    // The drawings below the tabs: the height intervals, the section, the side view and the top view.
    drawing_.topView = std::move(sketch);
    auto* drawings = new QHBoxLayout;
    auto* intervals = new QVBoxLayout;
    intervals->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), TextIntervals));
    Intervalllist_ = Named(new QListWidget(this), QStringLiteral("Intervalllist"));
    Intervalllist_->setProperty("DataText", true);
    intervals->addWidget(Intervalllist_);
    drawings->addLayout(intervals);
    connect(Intervalllist_, &QListWidget::currentRowChanged, this, [this] { intervalChosen(); });
    pictures_[0] = new Picture(QStringLiteral("snitt"), [this](QPainter& p, const QRectF& r) { drawSection(p, r); }, this);
    pictures_[1] = new Picture(QStringLiteral("Side"), [this](QPainter& p, const QRectF& r) { drawSide(p, r); }, this);
    pictures_[2] = new Picture(QStringLiteral("WievAda"), [this](QPainter& p, const QRectF& r) { drawTop(p, r); }, this);
    for (QWidget* picture : pictures_)
        drawings->addWidget(picture, 1);
    // The two captions are children of the pictures and lie on top of the drawing, outside any
    // layout.
    auto* sideLabel = Named(new QLabel(pictures_[1]), QStringLiteral("Label3"), TextSideView);
    sideLabel->move(4, 2);
    auto* topLabel = Named(new QLabel(pictures_[2]), QStringLiteral("Label4"), TextTopView);
    topLabel->move(4, 2);
    layout->addLayout(drawings);

    auto* buttons = new QHBoxLayout;
    auto* reset = Named(new QPushButton(this), QStringLiteral("Refersh"), TextReset);
    connect(reset, &QPushButton::clicked, this, [this] { Refersh(); });
    buttons->addWidget(reset);
    buttons->addStretch();
    auto* okButton = Named(new QPushButton(this), QStringLiteral("Acnolige"), TextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    // A refused value keeps the window open, since accept() is reached only when ok() has stored
    // everything.
    connect(okButton, &QPushButton::clicked, this, [this] {
        if (ok())
            accept();
    });
    // Nothing has to be undone here: what was typed lives only in the boxes until ok().
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    translate();
    // Needs all four pages, because every slot must have its computed label as well as its box and
    // mark.
    Refersh();
    resize(1100, 720);
}

void Accknow::translate()
{
    SetFormLanguageTexts(*this, texts_);
    SNAP_->setTabText(0, texts_.Strings(TextInputTab));
    SNAP_->setTabText(1, texts_.Strings(TextReadingTab));
    SNAP_->setTabText(2, texts_.Strings(TextShadingTab));
    SNAP_->setTabText(3, texts_.Strings(TextShadingReadingTab));
}

// The event comes both when the window becomes active and when it stops being so; the check lets
// only the first case through.
void Accknow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Each activation translates the window and names its tabs again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        translate();
}

// Takes over a new drawing and lists its height intervals. The heights are the limits between
// intervals, so the three heights 0, 3 and 6 give two: the list shows 3 to 6 first and 0 to 3
// below it. The lowest interval is chosen at the start.
void Accknow::SetData(AccknowDrawing drawing)
{
    drawing_ = std::move(drawing);
    // Clearing and filling the list would otherwise call intervalChosen on a half-filled list. It
    // is called once at the end instead.
    const QSignalBlocker block(Intervalllist_);
    Intervalllist_->clear();
    // The size is made an int before 1 is taken away, so an empty list of heights gives -1 and the
    // loop does not run.
    const int n = int(drawing_.heights.size()) - 1;
    // From the top interval down.
    for (int level = n; level >= 1; --level)
        Intervalllist_->addItem(texts_.Strings(TextFrom) + QLatin1Char(' ') + NumberFieldText(drawing_.heights[std::size_t(level - 1)])
                                + QLatin1Char(' ') + texts_.Strings(TextTo) + QLatin1Char(' ')
                                + NumberFieldText(drawing_.heights[std::size_t(level)]) + QStringLiteral(" m"));
    level_ = 0;
    if (Intervalllist_->count() > 0)
        Intervalllist_->setCurrentRow(Intervalllist_->count() - 1);
    intervalChosen();
}

void Accknow::intervalChosen()
{
    const int row = Intervalllist_->currentRow();
    // The list runs from the top down and the levels from the ground up. With two intervals, row 0
    // is level 2 and row 1 is level 1. Level 0 means that nothing is chosen.
    level_ = row >= 0 ? Intervalllist_->count() - row : 0;
    for (QWidget* picture : pictures_)
        picture->update();
}

// Draws the chosen interval's outline on the plot seen from above. The shorter side of the scale
// is widened to match the longer one, so that lengths look alike in both directions. For a plot 20
// wide and 10 long, x runs from 0.4 to 20.4 and y from -5 to 15.2. A plot without width or length
// draws nothing.
void Accknow::drawSection(QPainter& p, const QRectF& area)
{
    const double W = drawing_.lotWidth, L = drawing_.lotLength;
    if (level_ < 1 || W <= 0 || L <= 0)
        return;
    // The shorter side of the plot is centred.
    const UserScale s = W > L ? UserScale{0.02 * W, 1.02 * W, -(W - L) / 2, (W - L) / 2 + 1.02 * L, area}
                              : UserScale{0.02 * W - (L - W) / 2, 1.02 * W + (L - W) / 2, 0.02 * L, 1.02 * L, area};
    // The corners are given as upper left and lower right in plot coordinates. As y is turned over
    // on the way to the picture, this gives a rectangle with positive height.
    p.fillRect(QRectF(s.at(0.02 * W, 1.02 * L), s.at(1.02 * W, 0.02 * L)), Qt::white);
    auto section = [&](int level, const QColor& colour) {
        // The list of sections may be shorter than the list of heights, so the index is checked
        // against it. Sections are counted from 1, like the levels.
        if (level < 1 || level >= int(drawing_.sections.size()))
            return;
        p.setPen(QPen(colour, 1));
        for (const auto& l : drawing_.sections[std::size_t(level)])
            p.drawLine(s.at(l[0], l[1]), s.at(l[2], l[3]));
    };
    // The lowest interval stays in grey under the chosen one.
    section(1, QColor(0xC0, 0xC0, 0xC0));
    // Drawn last, so that it covers the grey lines where both run alike, and covers them all when
    // the lowest interval is the chosen one.
    section(level_, Qt::black);
}

// Draws the building from the side as a stack of boxes, one for each section line of every
// interval, with the chosen interval in grey.
void Accknow::drawSide(QPainter& p, const QRectF& area)
{
    const int n = int(drawing_.heights.size()) - 1;
    if (level_ < 1 || n < 1)
        return;
    const double top = drawing_.heights[std::size_t(n)];
    // The larger of building height and plot width sets the scale for both directions, so both
    // fit. A height of 6 on a plot 20 wide gives 20, and the picture then reaches from -0.4 to
    // 20.4 across and up to 21.4.
    const double S = top >= drawing_.lotWidth ? top : drawing_.lotWidth;
    if (S <= 0)
        return;
    const UserScale s{-0.02 * S, 1.02 * S, -0.02 * S, 1.07 * S, area};
    p.fillRect(area, Qt::white);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(s.at(-0.02 * S, 0), s.at(1.02 * S, 0));
    auto level = [&](int lv, const QColor& fill) {
        if (lv < 1 || lv >= int(drawing_.sections.size()))
            return;
        // The lowest interval stands on the ground line at 0, whatever the first height is; the
        // others start at the limit below them.
        const double bottom = lv == 1 ? 0 : drawing_.heights[std::size_t(lv - 1)];
        const double upper = drawing_.heights[std::size_t(lv)];
        p.setPen(QPen(Qt::black, 1));
        for (const auto& l : drawing_.sections[std::size_t(lv)]) {
            // A section line may run from right to left, which would give a box of negative width,
            // so the box is put in order first. Only the line's x values are used here; its depth
            // does not show from the side.
            const QRectF box = QRectF(s.at(l[0], upper), s.at(l[2], bottom)).normalized();
            p.fillRect(box, fill);
            p.drawRect(box);
        }
    };
    // All intervals are painted in white from the ground up, then the chosen one once more, so
    // that its grey is not covered by boxes painted later.
    for (int lv = 1; lv <= n; ++lv)
        level(lv, Qt::white);
    level(level_, QColor(0xC0, 0xC0, 0xC0));
}

void Accknow::drawTop(QPainter& p, const QRectF& area)
{
    p.fillRect(area, Qt::white);
    if (drawing_.topView.empty())
        return;
    // The limits start the wrong way round, far outside any plot, so that the first line replaces
    // all four.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& l : drawing_.topView) {
        x0 = std::min({x0, l[0], l[2]}), x1 = std::max({x1, l[0], l[2]});
        y0 = std::min({y0, l[1], l[3]}), y1 = std::max({y1, l[1], l[3]});
    }
    const double w = x1 - x0, h = y1 - y0;
    // Leaves a margin of a fifth of the size on each side: a sketch 10 wide gets a scale 14 wide.
    // Width and height are scaled each by itself, so the sketch fills the picture in both
    // directions. A sketch with no extent in one direction is handled by UserScale.
    const UserScale s{x0 - 0.2 * w, x1 + 0.2 * w, y0 - 0.2 * h, y1 + 0.2 * h, area};
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    for (const auto& l : drawing_.topView)
        p.drawLine(s.at(l[0], l[1]), s.at(l[2], l[3]));
}

Accknow::~Accknow() = default;

// Makes the slots 0 to 53 and 100 to 129, with the names that ok() uses in its message. Each
// accessor returns a reference, so the same one reads the computed value from calc_ and reads or
// writes the revised one in rev_.
void Accknow::buildSlots()
{
    auto T = [this](int n) { return texts_.Strings(n); };
    for (int r = 0; r < 9; ++r) {
        const FacadeRow& row = FacadeRows[r];
        for (int c = 1; c <= 4; ++c) {
            Slot s;
            s.index = r * 4 + c - 1;
            s.name = T(row.text) + QStringLiteral(", ") + T(DirectionText[c - 1]);
            auto member = row.facade;
            // The facade number and the member are captured by value, as the accessor is used long
            // after this loop has ended.
            s.value = [c, member](GraphResultClass& g) -> float& { return g.Fasade(c).*member; };
            slots_.push_back(std::move(s));
        }
        Slot roof;
        roof.index = 36 + r;
        roof.name = T(row.text) + QStringLiteral(", ") + T(TextRoof);
        auto member = row.roof;
        roof.value = [member](GraphResultClass& g) -> float& { return g.*member; };
        slots_.push_back(std::move(roof));
    }
    for (int r = 0; r < 9; ++r) {
        Slot s;
        s.index = 45 + r;
        s.name = T(SingleRows[r].text);
        auto member = SingleRows[r].member;
        s.value = [member](GraphResultClass& g) -> float& { return g.*member; };
        slots_.push_back(std::move(s));
    }
    for (const ShadingRow& row : ShadingRows)
        for (int f = 0; f <= 4; ++f) {
            Slot s;
            s.index = row.base + f;
            // Position 0 is the roof and 1 to 4 are the facades, so the direction headings are one
            // step behind.
            s.name = T(row.text) + QStringLiteral(", ") + (f == 0 ? T(TextRoof) : T(DirectionText[f - 1]));
            const int kind = row.kind;
            s.value = [f, kind](GraphResultClass& g) -> float& { return g.WindowOutshadeP(f, kind); };
            slots_.push_back(std::move(s));
        }
}

// Returns null for a number that has no slot. The pages use the result unchecked, so each number
// they ask for must have been made in buildSlots.
Accknow::Slot* Accknow::slot(int index)
{
    for (Slot& s : slots_)
        if (s.index == index)
            return &s;
    return nullptr;
}

// Builds one tab page and hangs its widgets on the slots. It runs twice for each group of values:
// the reading page sets the computed label, the input page the box and the mark. Each slot needs
// both before setOutData can work on it.
QWidget* Accknow::buildInputPage(bool shading, bool computed)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    scroll->setWidget(page);
    auto* grid = new QGridLayout(page);
    auto heading = [&](int row, int column, const QString& text) {
        auto* l = new QLabel(text, page);
        l->setWordWrap(true);
        grid->addWidget(l, row, column);
        return l;
    };
    // Unit symbols are the same in every language.
    auto unit = [&](int row, int column, const char* symbol) {
        QLabel* l = heading(row, column, QString::fromUtf8(symbol));
        l->setWordWrap(false);
        l->setProperty("DataText", true);
    };
    // One cell: the computed label on the reading tabs, the box and its mark on the input tabs.
    auto cell = [&](int row, int column, int index) {
        Slot* s = slot(index);
        if (computed) {
            s->data = Named(new QLabel(page), QStringLiteral("Data_%1").arg(index));
            s->data->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            s->data->setAutoFillBackground(true);
            grid->addWidget(s->data, row, column);
            return;
        }
        auto* holder = new QWidget(page);
        auto* h = new QHBoxLayout(holder);
        h->setContentsMargins(0, 0, 0, 0);
        s->dataOut = Named(new QLineEdit(holder), QStringLiteral("DataOut_%1").arg(index));
        s->dataOut->setMinimumWidth(70);
        s->dataCC = Named(new QCheckBox(holder), QStringLiteral("DataCC_%1").arg(index));
        h->addWidget(s->dataOut);
        h->addWidget(s->dataCC);
        grid->addWidget(holder, row, column);
        connect(s->dataOut, &QLineEdit::textChanged, this, [this, s] { textChanged(*s); });
        // Listens to clicks and not to every change of state, because textChanged and setOutData
        // also set the mark from code and must not set off markClicked.
        connect(s->dataCC, &QCheckBox::clicked, this, [this, s] { markClicked(*s); });
    };
    int r = 0;
    if (!shading) {
        heading(r, 1, texts_.Strings(TextRoof));
        heading(r, 2, texts_.Strings(TextFacades));
        for (int c = 0; c < 4; ++c)
            heading(r + 1, 2 + c, texts_.Strings(DirectionText[c]));
        r += 2;
        for (int row = 0; row < 9; ++row) {
            // Rows 3 to 8 are about windows, so a heading with a grid row of its own goes in
            // before them. This is why r is counted apart from row.
            if (row == 3)
                heading(r++, 0, texts_.Strings(TextWindows));
            heading(r, 0, texts_.Strings(FacadeRows[row].text));
            // The roof comes first on the page but after all facades in the numbering. For row 3
            // the roof is slot 39 and the facades are 12 to 15.
            cell(r, 1, 36 + row);
            for (int c = 1; c <= 4; ++c)
                cell(r, 1 + c, row * 4 + c - 1);
            unit(r, 6, FacadeRows[row].unit);
            ++r;
        }
        // The single values: their long headings take the width of the facade columns.
        for (int row = 0; row < 9; ++row) {
            QLabel* h = heading(r, 0, texts_.Strings(SingleRows[row].text));
            // The heading has just been placed in a single cell. It is taken out of the grid
            // before it goes back in over five columns.
            grid->removeWidget(h);
            grid->addWidget(h, r, 0, 1, 5);
            cell(r, 5, 45 + row);
            unit(r, 6, row == 6 && computed ? "[st]" : SingleRows[row].unit);
            ++r;
        }
    } else {
        heading(r, 1, texts_.Strings(TextRoof));
        for (int c = 0; c < 4; ++c)
            heading(r, 2 + c, texts_.Strings(DirectionText[c]));
        ++r;
        for (const ShadingRow& row : ShadingRows) {
            heading(r, 0, texts_.Strings(row.text));
            for (int f = 0; f <= 4; ++f)
                cell(r, 1 + f, row.base + f);
            unit(r, 6, row.unit);
            ++r;
        }
        auto* note = Named(new QLabel(page), computed ? QStringLiteral("ShadingNote_1") : QStringLiteral("ShadingNote_0"), TextShadingNote);
        note->setWordWrap(true);
        grid->addWidget(note, r++, 0, 1, 7);
    }
    // The heading column takes the spare width, and the empty row after the last one takes the
    // spare height, so the rows stay together at the top.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(r, 1);
    return scroll;
}

void Accknow::paint(QLineEdit* box, bool revised)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, revised ? QColor(255, 255, 0) : QColor(255, 255, 255));
    box->setPalette(p);
    box->setProperty("Revised", revised);
}

// Fills every box from the stored data, and is also what the reset button runs. Anything typed
// since is dropped, but revisions already in rev_ come back as such and not as computed values.
void Accknow::Refersh()
{
    for (Slot& s : slots_)
        setOutData(s);
}

void Accknow::setOutData(Slot& s)
{
    // The computed label has to be set first, since a box without a revision copies its text from
    // it.
    s.data->setText(NumberFieldText(s.value(calc_)));
    // The box is filled without running textChanged; its mark and colour are set here from the
    // stored state alone.
    const QSignalBlocker block(s.dataOut);
    // The stored mark decides, not a comparison of the numbers, so a revision equal to the
    // computed value still shows as one.
    const bool revised = rev_.RevideratData(s.index) != 0;
    s.dataCC->setChecked(revised);
    if (revised) {
        s.dataOut->setText(NumberFieldText(s.value(rev_)));
        paint(s.dataOut, true);
    } else {
        s.dataOut->setText(s.data->text());
        paint(s.dataOut, false);
    }
}

// The comparison is between texts, so another way of writing the same number counts as a revision
// too. Typing the computed text back does not take the mark away; only the mark itself or a
// refresh does that.
void Accknow::textChanged(Slot& s)
{
    // Typing anything but the computed value marks the slot as the user's.
    if (s.dataOut->text() != s.data->text()) {
        paint(s.dataOut, true);
        s.dataCC->setChecked(true);
    }
}

// Setting the mark by hand leaves text and colour alone, but ok() will then store the value as the
// user's.
void Accknow::markClicked(Slot& s)
{
    // A mark taken away gives the computed value back at once.
    if (!s.dataCC->isChecked()) {
        // The text and the colour are both put back here, so textChanged has nothing to do.
        const QSignalBlocker block(s.dataOut);
        s.dataOut->setText(s.data->text());
        paint(s.dataOut, false);
    }
}

// Works in two passes, so that a refused value leaves rev_ exactly as it was. The first bad value
// stops the check, and the window shows it with its text selected.
bool Accknow::ok()
{
    // Every typed value in use must be a good number before anything is stored.
    for (Slot& s : slots_) {
        if (!s.dataCC->isChecked())
            continue;
        if (!ReadNumberField(s.dataOut->text(), -ValueLimit, ValueLimit)) {
            // Shading slots begin at 100 and have their boxes on the third tab, the others on the
            // first. The tab is turned before the focus is set, as a box on a hidden page cannot
            // take it.
            SNAP_->setCurrentIndex(s.index >= 100 ? 2 : 0);
            prompt_.message(NumberFieldMessage(texts_, s.name, s.dataOut->text(), -ValueLimit, ValueLimit),
                            Buttons::Ok, Icon::Exclamation, texts_.Strings(NumberFieldTitleText));
            s.dataOut->setFocus();
            s.dataOut->selectAll();
            return false;
        }
    }
    for (Slot& s : slots_) {
        const bool revised = s.dataCC->isChecked();
        // The mark is written for every slot, so one the user has taken away is cleared in the
        // stored data too.
        rev_.RevideratData(s.index) = revised ? 1 : 0;
        // The result can be used without a check because the first pass accepted the same text
        // with the same limits. A slot without a mark gets the computed value, so afterwards rev_
        // holds a value for every slot and not just the revised ones.
        s.value(rev_) = revised ? static_cast<float>(*ReadNumberField(s.dataOut->text(), -ValueLimit, ValueLimit))
                                : s.value(calc_);
    }
    return true;
}

}  // namespace kr7
