/*
 * Builds and fills the widgets of the plant status view: the weather pictures, the share bars, the
 * detail box of a duct part and the air-handling schematic with its temperatures, bars and values.
 * The constructors create the labels and bars once; later calls change only texts, bar heights,
 * visibility and stacking order. Figures come in ready-made: PlantAirFigures through write(), or
 * showNoData() in its place when they are not valid, and PlantPartDetail through fill(). Pointing
 * at a duct part goes the other way, from the event filter out through the pointedAt callback. The
 * only arithmetic on a figure is limiting a share to 0..1 and turning it into pixels.
 */
#include "results/views/plant/plant_panels.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "results/views/plant/plant_texts.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

using namespace plant_texts;

namespace {

// Weather picture n (0 the warmest .. 9 the coldest): sun, then clouds, rain and at last snow.
QPixmap WeatherPictureImpl(int n)
{
    QPixmap pm(56, 56);
    pm.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs from 1 at n = 0 to 0 at n = 9 and sets both the sky and the size of the sun: the sky
    // goes from (220, 230, 255) to (120, 170, 255), the sun's radius from 14 at n = 0 to about
    // 10.7 at n = 5.
    const double warm = 1.0 - n / 9.0;
    p.setBrush(QColor(int(120 + 100 * warm), int(170 + 60 * warm), 255));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 52, 52), 6, 6);
    // The ranges of sun, cloud and rain overlap on purpose of the picture: n = 5 has all three.
    // The sun is painted before the cloud so that the cloud lies in front of it.
    if (n <= 5) {
        const double r = 8 + 6 * warm;
        p.setBrush(QColor(255, 210, 0));
        p.drawEllipse(QPointF(20, 20), r, r);
        p.setPen(QPen(QColor(255, 190, 0), 2));
        // Eight rays, 45° apart, each from 2 to 6 pixels outside the disc.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(QPointF(20 + std::cos(a) * (r + 2), 20 + std::sin(a) * (r + 2)),
                       QPointF(20 + std::cos(a) * (r + 6), 20 + std::sin(a) * (r + 6)));
        }
        // The pen is switched off again, or the cloud would get the yellow outline of the rays.
        p.setPen(Qt::NoPen);
    }
    if (n >= 3) {
        p.setBrush(n >= 7 ? QColor(170, 170, 180) : QColor(245, 245, 245));
        QPainterPath cloud;
        cloud.addEllipse(QRectF(14, 22, 22, 16));
        cloud.addEllipse(QRectF(26, 18, 22, 20));
        cloud.addEllipse(QRectF(8, 28, 42, 12));
        p.drawPath(cloud.simplified());
    }
    if (n >= 5 && n <= 6) {
        p.setPen(QPen(QColor(40, 90, 200), 2));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(14 + 9 * i, 43), QPointF(11 + 9 * i, 50));
    }
    if (n >= 7) {
        p.setPen(QPen(Qt::white, 1.5));
        // One flake more for each colder picture: 3, 4 and 5 flakes for n = 7, 8 and 9.
        for (int i = 0; i < n - 4; ++i) {
            // The remainder wraps the flakes back into the picture: the fifth (i = 4) gives 44 %
            // 38 = 6 and so x = 16, not 54. Odd flakes sit 5 pixels lower.
            const QPointF c(10 + (i * 11) % 38, 44 + (i % 2) * 5);
            // Three strokes through the centre, 60° apart, make the six arms.
            for (int j = 0; j < 3; ++j) {
                const double a = j * M_PI / 3;
                p.drawLine(c + QPointF(std::cos(a) * 3, std::sin(a) * 3), c - QPointF(std::cos(a) * 3, std::sin(a) * 3));
            }
        }
    }
    return pm;
}

// The air-handling unit as a schematic: outdoor air enters at the left through the heat exchanger and
// the coils to the room, the extract air returns above it through the exchanger to the outdoors.
class AirHandlingDrawing : public QWidget {
public:
    explicit AirHandlingDrawing(QWidget* parent) : QWidget(parent) { setMinimumSize(440, 190); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Places and sizes are fractions of the widget, so the schematic stretches with it. The
        // painting order matters: ducts first, then the casing over their middle, then the parts
        // inside the casing.
        const double w = width(), h = height();
        const QColor duct(200, 200, 210), room(250, 240, 210);
        p.setPen(QPen(Qt::darkGray, 1));
        // Exhaust duct (upper) and supply duct (lower).
        p.setBrush(QColor(230, 200, 190));
        p.drawRect(QRectF(0.02 * w, 0.22 * h, 0.70 * w, 0.12 * h));
        p.setBrush(QColor(190, 210, 240));
        p.drawRect(QRectF(0.02 * w, 0.66 * h, 0.70 * w, 0.12 * h));
        // Unit casing with exchanger, heating and cooling coils, fans.
        p.setBrush(duct);
        p.drawRect(QRectF(0.18 * w, 0.12 * h, 0.36 * w, 0.78 * h));
        p.setBrush(QColor(255, 255, 255));
        QPolygonF hx;
        hx << QPointF(0.22 * w, 0.50 * h) << QPointF(0.28 * w, 0.18 * h) << QPointF(0.34 * w, 0.50 * h)
           << QPointF(0.28 * w, 0.84 * h);
        p.drawPolygon(hx);
        p.drawLine(QPointF(0.22 * w, 0.50 * h), QPointF(0.34 * w, 0.50 * h));
        p.setBrush(QColor(240, 120, 100));
        p.drawRect(QRectF(0.38 * w, 0.64 * h, 0.03 * w, 0.16 * h));
        p.setBrush(QColor(100, 160, 240));
        p.drawRect(QRectF(0.43 * w, 0.64 * h, 0.03 * w, 0.16 * h));
        p.setBrush(Qt::white);
        for (const double y : {0.28, 0.72}) {
            // Both radii come from the width, so the fans stay round whatever the proportions of
            // the widget.
            p.drawEllipse(QPointF(0.50 * w, y * h), 0.025 * w, 0.025 * w);
        }
        // Room.
        p.setBrush(room);
        p.drawRect(QRectF(0.72 * w, 0.08 * h, 0.26 * w, 0.84 * h));
        // Flow arrows.
        p.setPen(QPen(QColor(60, 60, 60), 2));
        // Takes fractions of the width and height; the tip is at x2, so swapping x1 and x2 turns
        // the arrow round. The heights used, 0.28 and 0.72, are the middle lines of the two ducts.
        const auto arrow = [&](double x1, double x2, double y) {
            p.drawLine(QPointF(x1 * w, y * h), QPointF(x2 * w, y * h));
            // Points from the tip back towards the tail. The head is in pixels, 6 long and 4 to
            // each side, and does not grow with the widget.
            const double dir = x2 > x1 ? -1 : 1;
            p.drawLine(QPointF(x2 * w, y * h), QPointF(x2 * w + dir * 6, y * h - 4));
            p.drawLine(QPointF(x2 * w, y * h), QPointF(x2 * w + dir * 6, y * h + 4));
        };
        arrow(0.58, 0.68, 0.72);
        arrow(0.68, 0.58, 0.28);
        arrow(0.14, 0.04, 0.28);
        arrow(0.04, 0.14, 0.72);
    }
};

QLabel* ValueLabelImpl(const QString& name, QWidget* parent)
{
    auto* l = Named(new QLabel(parent), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(64);
    return l;
}

}  // namespace

QPixmap WeatherPicture(int n) { return WeatherPictureImpl(n); }

QLabel* PlantValueLabel(const QString& name, QWidget* parent) { return ValueLabelImpl(name, parent); }

// Sets the first letter in upper case and all the others in lower case, so "NO DATA" becomes "No
// data". Units must be added after the call: passed through it, "°C" would become "°c" and "kW"
// would become "Kw".
QString KeyText(const Texts& texts, int n)
{
    const QString t = texts.Strings(n);
    return t.isEmpty() ? t : t.left(1).toUpper() + t.mid(1).toLower();
}

// ---- Bars ----

PlantBars::PlantBars(const QString& name, const QStringList& barNames, const QList<QColor>& colours, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setMinimumSize(36, 110);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Built from the last bar to the first because Qt stacks a newer child above its older
    // siblings: bar 0 ends up in front. All bars stand on the same bottom line, so with shares 0.3
    // and 0.5 bar 1 shows only between 0.3 and 0.5. Prepending keeps the indices of bars_ and
    // shares_ equal to those of barNames.
    for (qsizetype i = barNames.size() - 1; i >= 0; --i) {
        auto* bar = new QFrame(this);
        bar->setObjectName(barNames[i]);
        bar->setAutoFillBackground(true);
        QPalette bp = bar->palette();
        // A bar without a colour of its own in the list becomes blue.
        bp.setColor(QPalette::Window, colours.value(i, Qt::blue));
        bar->setPalette(bp);
        bars_.prepend(bar);
        shares_.prepend(0.0f);
    }
}

// Takes any ratio, but keeps and shows it limited: 1.4 fills the bar and -0.2 empties it. The
// limited value is also what share() and the "share" property give. The index must be that of a
// bar named in the constructor; it is not checked.
void PlantBars::setShare(int i, float share)
{
    shares_[i] = LimitedRatio(share);
    bars_[i]->setProperty("share", double(shares_[i]));
    place();
}

float PlantBars::share(int i) const { return shares_[i]; }

// Bar heights are pixels worked out from the widget's height, so they have to be set anew whenever
// it changes. A share set before the layout has given the widget its size is put right here.
void PlantBars::resizeEvent(QResizeEvent*) { place(); }

void PlantBars::place()
{
    for (qsizetype i = 0; i < bars_.size(); ++i) {
        // Measured up from the bottom edge: at a height of 110 a share of 0.5 gives 55 pixels,
        // with the top of the bar at y = 55.
        const int h = int(std::lround(height() * double(shares_[i])));
        bars_[i]->setGeometry(2, height() - h, width() - 4, h);
    }
}

// ---- Detail box of a duct part ----

PartDetailBox::PartDetailBox(const QString& name, const Texts& texts, QWidget* parent) : QFrame(parent), texts_(texts)
{
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 225));
    setPalette(pal);
    auto* l = new QVBoxLayout(this);
    title_ = Named(new QLabel(this), QStringLiteral("SeePart_Label1"));
    QFont f = title_->font();
    f.setBold(true);
    title_->setFont(f);
    l->addWidget(title_);
    for (int i = 0; i < 3; ++i) {
        heating_[i] = Named(new QLabel(this), QStringLiteral("Heating_%1_0").arg(i + 1));
        l->addWidget(heating_[i]);
    }
    l->addSpacing(8);
    for (int i = 0; i < 3; ++i) {
        losses_[i] = Named(new QLabel(this), QStringLiteral("Lossis_UA_%1_0").arg(i + 1));
        losses_[i]->setWordWrap(true);
        l->addWidget(losses_[i]);
    }
    l->addStretch();
}

void PartDetailBox::fill(const PlantPartDetail& d)
{
    // The part number selects the title by its offset from TxtPartBase, so those texts must follow
    // the order of the parts 0..3.
    title_->setText(KeyText(texts_, TxtPartBase + d.part));
    // The friction text does not follow the other two, hence the table instead of an offset.
    const std::array<int, 3> heatingTexts{TxtHeatingBase, TxtHeatingBase + 1, TxtFriction};
    const auto line = [this](int text, float value) {
        // Only the name goes through KeyText; the value is added afterwards so that its unit keeps
        // the capital C.
        return KeyText(texts_, text) + QStringLiteral(" = ") + Format(value, QStringLiteral("0.0 °C"));
    };
    for (int i = 0; i < 3; ++i) {
        // A line without a value is emptied, not skipped, or the text of the part shown before
        // would remain. A value of 0 is still a value and is written.
        heating_[i]->setText(d.heating[i] ? line(heatingTexts[i], *d.heating[i]) : QString());
        losses_[i]->setText(d.losses[i] ? line(TxtLossBase + i, *d.losses[i]) : QString());
    }
}

// ---- The air-handling schematic with its figures ----

AirHandlingPanel::AirHandlingPanel(const Texts& texts, bool withWeather, QWidget* parent)
    : QWidget(parent), texts_(texts), withWeather_(withWeather)
{
    setObjectName(QStringLiteral("AirHandling"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);

    // The schematic with the weather pictures at its outdoor end and the air temperatures along it.
    auto* schematic = new QWidget(this);
    auto* sg = new QGridLayout(schematic);
    sg->setContentsMargins(0, 0, 0, 0);
    auto* drawing = new AirHandlingDrawing(schematic);
    drawing->setObjectName(QStringLiteral("Picture1"));
    // The drawing fills the whole grid of 3 rows and 5 columns; what follows is laid over it in
    // the same cells, and later widgets lie above earlier ones.
    sg->addWidget(drawing, 0, 0, 3, 5);
    // The hot spots over the duct parts: supply duct left and right of the unit, exhaust duct right and left.
    const std::array<std::pair<int, int>, 4> spots{{{2, 0}, {2, 3}, {0, 3}, {0, 0}}};
    for (int i = 0; i < 4; ++i) {
        // The index is the number handed to pointedAt, and the order of the spots is that of
        // PlantPartDetail::part.
        hotSpots_[i] = Named(new QWidget(schematic), QStringLiteral("SeePart_%1").arg(i));
        // Without tracking, Qt reports mouse moves only while a button is held down.
        hotSpots_[i]->setMouseTracking(true);
        hotSpots_[i]->installEventFilter(this);
        hotSpots_[i]->setMinimumSize(40, 24);
        sg->addWidget(hotSpots_[i], spots[i].first, spots[i].second);
    }
    // The ten pictures share one cell, and bringWeather() chooses by raising one of them. Without
    // withWeather_ the array is not filled, so every method that uses it checks the flag first.
    if (withWeather_)
        for (int i = 0; i < 10; ++i) {
            weather_[i] = Named(new QLabel(schematic), QStringLiteral("Whether_%1").arg(i));
            weather_[i]->setPixmap(WeatherPicture(i));
            sg->addWidget(weather_[i], 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
    // The places of the nine temperatures: outdoor air, after the exchanger, after the coils, supply air
    // (twice: at the unit and at the room), extract air, after the exchanger, after the fan, exhaust air.
    const std::array<std::pair<int, int>, 9> at{{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {0, 4}, {0, 2}, {0, 1}, {0, 0}}};
    for (int i = 0; i < 9; ++i) {
        temps_[i] = Named(new QLabel(schematic), QStringLiteral("Temp__%1").arg(i));
        temps_[i]->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray; padding: 1px;"));
        // Some of these labels lie on top of hot spots, as Temp__0 does on SeePart_0; letting the
        // mouse through keeps the spot beneath reachable.
        temps_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        sg->addWidget(temps_[i], at[i].first, at[i].second, Qt::AlignCenter);
    }
    sg->addWidget(Named(new QLabel(schematic), QStringLiteral("Label1"), TxtRoom), 1, 4, Qt::AlignCenter);
    cover_ = Named(new QFrame(schematic), QStringLiteral("NoAirTreatment"));
    cover_->setAutoFillBackground(true);
    cover_->setFrameShape(QFrame::Box);
    auto* ng = new QGridLayout(cover_);
    if (withWeather_)
        for (int i = 10; i < 20; ++i) {
            // A second set, 10..19, belongs to the cover: picture n + 10 is the same as picture n.
            // It starts hidden, like the cover itself.
            weather_[i] = Named(new QLabel(cover_), QStringLiteral("Whether_%1").arg(i));
            weather_[i]->setPixmap(WeatherPicture(i - 10));
            weather_[i]->hide();
            ng->addWidget(weather_[i], 0, 0, Qt::AlignCenter);
        }
    cover_->hide();
    // Covers columns 0 to 2, the outdoor end and the unit; the ducts next to the room and the room
    // stay in view.
    sg->addWidget(cover_, 0, 0, 3, 3);
    g->addWidget(schematic, 0, 0);

    // The six bars with their headings and their values.
    auto* bars = new QGridLayout;
    // The arrays below share one order, which must also be that of PlantAirFigures::portion, since
    // write() matches bars and portions by index alone.
    const std::array<int, 6> headings{TxtAirflow, TxtEfficiency, TxtHeatingCoil, TxtRadiators, TxtCoolingBattery, TxtCoolingCoil};
    const std::array<const char*, 6> barNames{"AirFlow_Shape", "Efficency_Shape", "Heat_Shape",
                                              "Radiators_Shape", "Cool_Shape", "CoolCoil_Shape"};
    const std::array<const char*, 6> valueNames{"AirflowValue", "EfficencyValue", "HeatingValue",
                                                "RadiatorValue", "CoolingValue", "CoolingCoilValue"};
    const std::array<QColor, 6> colours{QColor(120, 180, 120), QColor(230, 190, 80), QColor(230, 100, 80),
                                        QColor(200, 60, 60), QColor(80, 140, 230), QColor(60, 100, 200)};
    bars->addWidget(Named(new QLabel(this), QStringLiteral("Label3_0"), TxtActual), 2, 0);
    bars->addWidget(Named(new QLabel(this), QStringLiteral("Label3_1"), TxtPortion), 3, 0);
    for (int i = 0; i < 6; ++i) {
        auto* h = Named(new QLabel(this), QStringLiteral("Label2_%1").arg(i), headings[i]);
        h->setWordWrap(true);
        h->setMinimumWidth(90);
        h->setAlignment(Qt::AlignCenter);
        bars->addWidget(h, 0, i + 1);
        bars_[i] = new PlantBars(QStringLiteral("Shape4_%1").arg(i), {QString::fromLatin1(barNames[i])}, {colours[i]}, this);
        bars->addWidget(bars_[i], 1, i + 1, Qt::AlignHCenter);
        for (int j = 0; j < 2; ++j) {
            values_[i][j] = PlantValueLabel(QStringLiteral("%1_%2").arg(QLatin1String(valueNames[i])).arg(j), this);
            bars->addWidget(values_[i][j], 2 + j, i + 1);
        }
    }
    for (int j = 0; j < 2; ++j) {
        // The numbering starts at 2 because EfficencyValue_0 and _1 are already the two value
        // labels of the efficiency column.
        recovered_[j] = Named(new QLabel(this), QStringLiteral("EfficencyValue_%1").arg(j + 2));
        bars->addWidget(recovered_[j], 4 + j, 0, 1, 7);
    }
    g->addLayout(bars, 0, 1);
}

bool AirHandlingPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Entering a spot and each move within it both report, so pointedAt is called repeatedly for
    // the same part. It may also be left unset.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
        for (int i = 0; i < 4; ++i)
            if (watched == hotSpots_[i] && pointedAt)
                pointedAt(i);
    // The event is only observed; the spot still gets it.
    return QWidget::eventFilter(watched, event);
}

// Replaces every figure left from an earlier write() and empties the bars. The weather picture and
// the cover stay as they are.
void AirHandlingPanel::showNoData()
{
    const QString t = KeyText(texts_, TxtNoData);
    for (auto& pair : values_)
        for (QLabel* l : pair)
            l->setText(t);
    for (QLabel* l : recovered_)
        l->setText(t);
    for (QLabel* l : temps_)
        l->setText(t);
    for (PlantBars* b : bars_)
        b->setShare(0, 0);
}

void AirHandlingPanel::setNoAirTreatment(bool covered)
{
    cover_->setVisible(covered);
    if (!withWeather_)
        return;
    // Exactly one set is switched on: 10..19 when covered, 0..9 when not.
    for (int i = 0; i < 20; ++i)
        weather_[i]->setVisible(covered == (i >= 10));
}

// Asks whether the cover would show if the panel did, so the answer also holds while the panel
// itself is not on screen, where isVisible() would give false. The cast is needed because Qt takes
// a non-const pointer.
bool AirHandlingPanel::noAirTreatment() const { return cover_->isVisibleTo(const_cast<AirHandlingPanel*>(this)); }

void AirHandlingPanel::bringWeather(int n)
{
    // A number outside 0..9, such as the -1 of a day part with a single class, leaves the picture
    // that was on top.
    if (!withWeather_ || n < 0 || n > 9)
        return;
    // Both sets are raised, so the right picture is already on top when setNoAirTreatment()
    // changes between them. Raising puts a picture above the temperature labels too, so these are
    // raised again after it.
    weather_[n]->raise();
    weather_[n + 10]->raise();
    for (QLabel* l : temps_)
        l->raise();
}

// Does not look at f.noData: the caller must choose showNoData() in that case.
void AirHandlingPanel::write(const PlantAirFigures& f)
{
    for (int i = 0; i < 9; ++i)
        temps_[i]->setText(Format(f.temps[i], QStringLiteral("0.0 °C")));
    const QString pct = QStringLiteral("0.0 %");
    values_[0][0]->setText(Format(f.airFlow, QStringLiteral("0.0 l/s,m²")));
    values_[1][0]->setText(Format(f.efficiency, pct));
    recovered_[0]->setText(KeyText(texts_, TxtRecoveredHeat) + Format(f.recoveredHeatKW, QStringLiteral(" 0.0 kW")));
    recovered_[1]->setText(KeyText(texts_, TxtRecoveredCool) + Format(f.recoveredCoolKW, QStringLiteral(" 0.0 kW")));
    values_[2][0]->setText(Format(f.heatingKW, QStringLiteral("0.0 kW")));
    values_[3][0]->setText(Format(f.radiatorKW, QStringLiteral("0.0 kW")));
    values_[4][0]->setText(Format(f.coolingKW, QStringLiteral("0.0 kW")));
    values_[5][0]->setText(Format(f.coolingCoilKW, QStringLiteral("0.0 kW")));
    for (int i = 0; i < 6; ++i) {
        // The text gets the portion as it is, while setShare() limits it for the bar, so the two
        // can differ outside 0..1.
        values_[i][1]->setText(Format(f.portion[i], pct));
        bars_[i]->setShare(0, f.portion[i]);
    }
}

}  // namespace kr7
