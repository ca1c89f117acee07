/*
 * Draws the two ducts, the heat exchanger and the fans of an air-handling unit from small painted
 * widgets laid out in one grid, with labels over and beside them. The constructor builds every
 * part once and gives each an object name. After that, layOut and copyLayout find parts by those
 * names, while placeFan uses stored pointers to move a fan and its figures between two grid
 * columns. Switching the unit's kind therefore only shows and hides widgets, and the result labels
 * handed out by the class stay valid for as long as the drawing exists.
 */
#include "input/air_handling_unit/unit_schematic.h"

#include "core/ui/form_translation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <vector>

namespace kr7 {

namespace {

enum : int { RoomText = 5527, ShareUnitText = 7744 };

// The last and first exchanger stripes repeat these two colours, so a change here needs the same
// change there.
const QColor ExhaustColour(255, 128, 128);
const QColor SupplyColour(128, 128, 255);
// The exchanger's stripes from the outdoor side to the room side.
const std::array<QColor, 4> ExchangerStripes{QColor(128, 128, 255), QColor(170, 128, 221), QColor(204, 128, 170),
                                             QColor(255, 128, 128)};

// Grid rows and columns of the drawing.
// The shares released in the exchanger stand above and below it, the fans' figures beside them.
enum Row { ExhaustInfo = 0, ExhaustDuct, SupplyDuct, SupplyInfo, Formula };
// The values of the two slot columns are also part of object names: the slot at OutdoorSlot on the
// supply duct is DuctSlot_0_1, the one at RoomSlot DuctSlot_0_3. layOut spells these names out, so
// renumbering the columns means changing them there too.
enum Column { OutdoorSection = 0, OutdoorSlot, ExchangerColumn, RoomSlot, RoomSection, RoomColumn };

// A painted piece of the drawing.
class Piece : public QWidget {
public:
    enum Shape { Duct, Fan, Exchanger, HeatArrow };
    Piece(Shape shape, QWidget* parent, const QString& name) : QWidget(parent), shape_(shape)
    {
        setObjectName(name);
        if (shape == Fan)
            setMinimumSize(40, 34);
        else if (shape == HeatArrow)
            setFixedSize(16, 16);
        else if (shape == Exchanger)
            setMinimumWidth(64);
        else
            setMinimumSize(12, 34);
    }
    // The public members are plain settings read by paintEvent. The constructor below sets them
    // before the first paint; changing one on a visible piece needs a call to update().
    QColor colour = ExhaustColour;
    bool flowRight = false;       // a fan's direction: the supply air flows to the right
    bool upRight = false;         // a heat arrow: up to the right (heat into the air), else down to the left
    std::vector<int> bars;        // upright bars across a duct, pixels from the left (negative: from the right)
    bool tallFirstBar = false;    // the first bar reaches below the duct (the intake)

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        switch (shape_) {
        case Duct:
        case Fan:
            p.fillRect(r, colour);
            p.setPen(QPen(Qt::darkGray, 3));
            for (std::size_t k = 0; k < bars.size(); ++k) {
                // With a width of 200, a bar at 14 is drawn at x = 14 and one at -14 at x = 186,
                // so it keeps its distance from the right end when the duct stretches.
                const double x = bars[k] >= 0 ? bars[k] : r.width() + bars[k];
                p.drawLine(QPointF(x, k == 0 && tallFirstBar ? 0 : 4), QPointF(x, r.height() - 4));
            }
            // A fan shares the duct's painting up to here, so its own background is filled in the
            // duct's colour and it covers the slot lying in the same grid cell.
            if (shape_ == Fan) {
                // The smaller side decides, so the symbol stays a circle in a wide cell: 40 by 34
                // gives a diameter of 28 and a radius h of 14.
                const double d = std::min(r.width(), r.height()) - 6;
                const QPointF c = r.center();
                const double h = d / 2;
                p.setPen(QPen(Qt::black, 1.5));
                p.setBrush(Qt::white);
                p.drawEllipse(c, h, h);
                // The blade lines: an upright line at the inflow side and two lines to a point downstream.
                const double s = flowRight ? 1 : -1;
                // The factors 0.5 and 0.86 put both points practically on the circle (0.25 + 0.74
                // is about 1). For h = 14 they lie 7 pixels upstream of the centre and 12 above
                // and below it.
                const QPointF top(c.x() - s * h * 0.5, c.y() - h * 0.86), bottom(c.x() - s * h * 0.5, c.y() + h * 0.86);
                const QPointF tip(c.x() + s * h, c.y());
                p.drawLine(top, bottom);
                p.drawLine(top, tip);
                p.drawLine(bottom, tip);
            }
            break;
        case Exchanger: {
            const double w = r.width() / 4;
            // Each stripe is one pixel wider than its quarter, and the next one paints over the
            // excess. Without it, a width that four does not divide could leave faint seams
            // between the antialiased edges.
            for (int k = 0; k < 4; ++k)
                p.fillRect(QRectF(r.left() + k * w, r.top(), w + 1, r.height()), ExchangerStripes[std::size_t(k)]);
            p.setPen(QPen(Qt::black, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(1, 1, -1, -1));
            // The two air streams crossing in the exchanger.
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(r.topLeft() + QPointF(6, 6), r.bottomRight() - QPointF(6, 6));
            p.drawLine(r.bottomLeft() + QPointF(6, -6), r.topRight() + QPointF(-6, 6));
            break;
        }
        case HeatArrow: {
            p.setPen(QPen(Qt::red, 2));
            const QPointF from = upRight ? QPointF(3, 13) : QPointF(13, 3);
            const QPointF to = upRight ? QPointF(13, 3) : QPointF(3, 13);
            p.drawLine(from, to);
            // The head is one level and one upright stroke from the tip back towards the tail. For
            // an arrow up to the right, from - to is (-10, 10), back is (-4, 4), and the strokes
            // end at (9, 3) and (13, 7).
            const QPointF back = (from - to) / 2.5;
            p.drawLine(to, to + QPointF(back.x(), 0));
            p.drawLine(to, to + QPointF(0, back.y()));
            break;
        }
        }
    }

private:
    Shape shape_;
};

// Makes an empty label for a calculated figure. It is marked as data and gets no language text
// number, unlike the captions.
QLabel* ResultLabel(QWidget* parent, const QString& name)
{
    auto* l = Named(new QLabel(parent), name);
    l->setProperty("DataText", true);
    return l;
}

}  // namespace

// Calls value once for each share from 0 to 5, in the order 0, 2, 3, 5, 4, 1, and only during
// construction, so it must be callable but need not outlive this call. The shares fill DiffTemp_ 0
// to 5 and the fan loop fills 6 to 9, which leaves no null entry for rise().
UnitSchematic::UnitSchematic(QWidget* parent, const std::function<QWidget*(QWidget*, int)>& value)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UnitSchematic"));
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(0);

    // A share with its unit and its rise, inside the duct section it describes or above and below the
    // exchanger for the two shares released in it.
    auto share = [&](QWidget* host, int i) {
        // The layout is created without a parent; the caller must set it on host, which is already
        // the parent of the widgets in it.
        auto* h = new QHBoxLayout;
        h->setContentsMargins(6, 4, 6, 4);
        h->addWidget(value(host, i));
        h->addWidget(Named(new QLabel(host), QStringLiteral("LeesL_%1").arg(i), ShareUnitText));
        DiffTemp_[std::size_t(i)] = ResultLabel(host, QStringLiteral("DiffTemp_%1").arg(i));
        h->addWidget(DiffTemp_[std::size_t(i)]);
        h->addStretch();
        return h;
    };
    auto section = [&](int i, Row row, Column column, std::vector<int> bars, bool tall) {
        auto* piece = new Piece(Piece::Duct, this, QStringLiteral("Duct_%1_%2").arg(row == SupplyDuct ? 0 : 1).arg(i));
        piece->colour = row == SupplyDuct ? SupplyColour : ExhaustColour;
        piece->bars = std::move(bars);
        piece->tallFirstBar = tall;
        auto* h = share(piece, i);
        // Bars at the left end need room: the wider margin starts the share at 22, clear of the
        // intake's bars at 4 and 14.
        if (!piece->bars.empty() && piece->bars.front() >= 0)
            h->setContentsMargins(22, 4, 6, 4);
        piece->setLayout(h);
        grid_->addWidget(piece, row, column);
    };
    // The supply duct's intake damper and filter at the outdoor end, the coil after the exchanger.
    section(0, SupplyDuct, OutdoorSection, {4, 14}, true);
    section(2, SupplyDuct, RoomSection, {8, -14}, false);
    section(3, ExhaustDuct, RoomSection, {}, false);
    section(5, ExhaustDuct, OutdoorSection, {}, false);
    // The slots are the stretches of duct on either side of the exchanger. Both stay in place
    // wherever the fan sits, so the duct looks unbroken on the side without a fan.
    for (Row row : {ExhaustDuct, SupplyDuct})
        for (Column column : {OutdoorSlot, RoomSlot}) {
            auto* slot = new Piece(Piece::Duct, this,
                                   QStringLiteral("DuctSlot_%1_%2").arg(row == SupplyDuct ? 0 : 1).arg(int(column)));
            slot->colour = row == SupplyDuct ? SupplyColour : ExhaustColour;
            slot->setMinimumWidth(44);
            grid_->addWidget(slot, row, column);
        }
    for (int i : {4, 1}) {
        auto* holder = new QWidget(this);
        holder->setObjectName(QStringLiteral("ExchangerShare_%1").arg(i));
        holder->setLayout(share(holder, i));
        grid_->addWidget(holder, i == 4 ? ExhaustInfo : SupplyInfo, ExchangerColumn, Qt::AlignHCenter);
    }

    auto* exchanger = new Piece(Piece::Exchanger, this, QStringLiteral("VVX"));
    auto* eg = new QGridLayout(exchanger);
    eg->setContentsMargins(3, 2, 3, 2);
    // t1 outdoor air in, t2 supply air out, t3 exhaust air out, t4 exhaust air in.
    const std::array<std::pair<int, int>, 4> corners{{{1, 0}, {1, 1}, {0, 0}, {0, 1}}};
    // Doubling the corner's row leaves grid row 1 empty, and its stretch pushes the labels to the
    // top and bottom edges. For k = 0 the corner {1, 0} puts t1 in row 2, column 0, at the outdoor
    // end of the supply duct.
    for (int k = 0; k < 4; ++k) {
        auto* t = Named(new QLabel(QStringLiteral("t%1").arg(k + 1), exchanger), QStringLiteral("Tv_%1").arg(k));
        t->setProperty("DataText", true);
        eg->addWidget(t, corners[std::size_t(k)].first * 2, corners[std::size_t(k)].second,
                      corners[std::size_t(k)].second == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    eg->setRowStretch(1, 1);
    // The exchanger and the room span two rows from ExhaustDuct, so SupplyDuct must remain the row
    // directly after it.
    grid_->addWidget(exchanger, ExhaustDuct, ExchangerColumn, 2, 1);

    auto* room = Named(new QLabel(this), QStringLiteral("Label29"), RoomText);
    room->setAlignment(Qt::AlignCenter);
    room->setMinimumWidth(70);
    room->setFrameShape(QFrame::Box);
    grid_->addWidget(room, ExhaustDuct, RoomColumn, 2, 1);

    // The fans, their own rise, and their motor loss with the arrow of the motor's heat.
    for (int f = 0; f < 2; ++f) {
        auto* fan = new Piece(Piece::Fan, this, QStringLiteral("Fan_%1").arg(f));
        fan->colour = f == 0 ? SupplyColour : ExhaustColour;
        fan->flowRight = f == 0;
        Fan_[std::size_t(f)] = fan;
        auto* info = new QWidget(this);
        info->setObjectName(QStringLiteral("FanInfo_%1").arg(f));
        auto* v = new QVBoxLayout(info);
        v->setContentsMargins(2, 1, 2, 1);
        v->setSpacing(0);
        DiffTemp_[std::size_t(6 + f)] = ResultLabel(info, QStringLiteral("DiffTemp_%1").arg(6 + f));
        DiffTemp_[std::size_t(8 + f)] = ResultLabel(info, QStringLiteral("DiffTemp_%1").arg(8 + f));
        auto* motor = new QHBoxLayout;
        // Fan 0 gets arrows 0 and 2, fan 1 arrows 1 and 3; the first of each pair points down to
        // the left, the second up to the right.
        for (int k : {f, f + 2}) {
            auto* arrow = new Piece(Piece::HeatArrow, info, QStringLiteral("Fange_%1").arg(k));
            arrow->upRight = k >= 2;
            // The arrows and the motor loss start hidden and layOut never shows them, so that is
            // left to the user of the class, or to copyLayout on a copy.
            arrow->hide();
            motor->addWidget(arrow);
        }
        motor->addWidget(DiffTemp_[std::size_t(8 + f)]);
        DiffTemp_[std::size_t(8 + f)]->hide();
        v->addWidget(DiffTemp_[std::size_t(6 + f)]);
        v->addLayout(motor);
        fanInfo_[std::size_t(f)] = info;
        placeFan(f, side_[std::size_t(f)]);
    }

    Tv4_ = ResultLabel(this, QStringLiteral("Tv_4"));
    grid_->addWidget(Tv4_, Formula, OutdoorSection, 1, 5, Qt::AlignHCenter);
    for (Column c : {OutdoorSection, RoomSection})
        grid_->setColumnStretch(c, 1);
}

// Expects fan to be 0 or 1 and both of its widgets to exist, which is why the constructor calls it
// only after storing them. The constructor passes the side already held in side_, so the defaults
// there decide the first position.
void UnitSchematic::placeFan(int fan, Side side)
{
    side_[std::size_t(fan)] = side;
    const Column column = side == OutdoorSide ? OutdoorSlot : RoomSlot;
    QWidget* symbol = Fan_[std::size_t(fan)];
    QWidget* info = fanInfo_[std::size_t(fan)];
    // Taking the widgets out first keeps them from being laid out twice; for a widget not yet in
    // the grid, as on the first call, this does nothing.
    grid_->removeWidget(symbol);
    grid_->removeWidget(info);
    grid_->addWidget(symbol, fan == 0 ? SupplyDuct : ExhaustDuct, column);
    grid_->addWidget(info, fan == 0 ? SupplyInfo : ExhaustInfo, column, Qt::AlignHCenter);
    // The fan shares its cell with a duct slot, so it has to be on top of its siblings to be seen.
    symbol->raise();
}

UnitSchematic::Side UnitSchematic::fanSide(int fan) const { return side_[std::size_t(fan)]; }

// Only visibility changes here; fan sides and texts stay as they are. The exhaust fan, its
// figures, the room and the exhaust duct on the room side are not touched for any kind.
void UnitSchematic::layOut(int kind, bool exchanger)
{
    const bool twoFans = kind >= 1 && kind <= 3;
    auto show = [this](const QString& name, bool on) {
        // A name that matches nothing is skipped silently, so a part renamed in the constructor
        // would simply stop following the kind.
        if (QWidget* w = findChild<QWidget*>(name))
            w->setVisible(on);
    };
    for (const char* name : {"Duct_0_0", "Duct_0_2", "DuctSlot_0_1", "DuctSlot_0_3", "Fan_0", "FanInfo_0"})
        show(QString::fromLatin1(name), twoFans);
    // The exhaust-air unit's duct starts in the room's section.
    for (const char* name : {"Duct_1_5", "DuctSlot_1_1"})
        show(QString::fromLatin1(name), kind != 4);
    for (const char* name : {"VVX", "ExchangerShare_1", "ExchangerShare_4", "Tv_4"})
        show(QString::fromLatin1(name), exchanger);
}

// Pairs the widgets of the two drawings by object name, including named ones made by the
// constructor's value function. Label texts are copied, but the contents of other widgets, such as
// input boxes, are not.
void UnitSchematic::copyLayout(const UnitSchematic& other)
{
    for (const QWidget* w : other.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        QWidget* mine = findChild<QWidget*>(w->objectName());
        if (!mine)
            continue;
        // Visibility is asked relative to the other drawing, so it is right even while that
        // drawing's window is closed. A label inside a hidden panel counts as hidden and is hidden
        // itself in the copy; showing the panel there with layOut alone would not bring it back,
        // but another copyLayout does.
        mine->setVisible(w->isVisibleTo(&other));
        if (const auto* l = qobject_cast<const QLabel*>(w))
            if (auto* m = qobject_cast<QLabel*>(mine))
                m->setText(l->text());
    }
    for (int f = 0; f < 2; ++f)
        placeFan(f, other.fanSide(f));
}

}  // namespace kr7
