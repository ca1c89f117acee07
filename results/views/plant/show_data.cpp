#include "results/views/plant/show_data.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

// Text numbers of the view.
enum : int {
    TxtCaption = 6120,
    TxtShowAll,
    TxtShowVent,
    TxtShowHeat,
    TxtDemoOn,
    TxtDemoOff,
    TxtPrint,
    TxtWorkday,
    TxtWeekend,
    TxtDaytime,
    TxtNighttime,
    TxtRoom,
    TxtAirflow,
    TxtEfficiency,
    TxtHeatingCoil,
    TxtRadiators,
    TxtCoolingBattery,
    TxtCoolingCoil,
    TxtActual,
    TxtPortion,
    TxtHeatPump,
    TxtHeatFactor,
    TxtVentilation,
    TxtHotWater,
    TxtTotal,
    TxtSupplement,
    TxtElToHP,
    TxtFreeEnergy,
    TxtMaxTotal,
    TxtMaxDay,
    TxtMaxNight,
    TxtNoData,
    TxtRecoveredHeat,
    TxtRecoveredCool,
    TxtRadCircuit,
    TxtVentCircuit,
    TxtHotWaterCircuit,
    TxtCarrierTemp,
    TxtBrineCircuit,
    TxtBrineTemp,
};
constexpr int TxtOutdoorTemp = 1004;

// Weather picture n (0 the warmest .. 9 the coldest): sun, then clouds, rain and at last snow.
QPixmap WeatherPicture(int n)
{
    QPixmap pm(56, 56);
    pm.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double warm = 1.0 - n / 9.0;
    p.setBrush(QColor(int(120 + 100 * warm), int(170 + 60 * warm), 255));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 52, 52), 6, 6);
    if (n <= 5) {
        const double r = 8 + 6 * warm;
        p.setBrush(QColor(255, 210, 0));
        p.drawEllipse(QPointF(20, 20), r, r);
        p.setPen(QPen(QColor(255, 190, 0), 2));
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(QPointF(20 + std::cos(a) * (r + 2), 20 + std::sin(a) * (r + 2)),
                       QPointF(20 + std::cos(a) * (r + 6), 20 + std::sin(a) * (r + 6)));
        }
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
        for (int i = 0; i < n - 4; ++i) {
            const QPointF c(10 + (i * 11) % 38, 44 + (i % 2) * 5);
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
            p.drawEllipse(QPointF(0.50 * w, y * h), 0.025 * w, 0.025 * w);
        }
        // Room.
        p.setBrush(room);
        p.drawRect(QRectF(0.72 * w, 0.08 * h, 0.26 * w, 0.84 * h));
        // Flow arrows.
        p.setPen(QPen(QColor(60, 60, 60), 2));
        const auto arrow = [&](double x1, double x2, double y) {
            p.drawLine(QPointF(x1 * w, y * h), QPointF(x2 * w, y * h));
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

// The heat pump with its three heating circuits and its brine circuit.
class HeatPumpDrawing : public QWidget {
public:
    explicit HeatPumpDrawing(QWidget* parent) : QWidget(parent) { setMinimumSize(300, 170); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width(), h = height();
        p.setPen(QPen(Qt::darkGray, 1));
        p.setBrush(QColor(210, 225, 210));
        p.drawRect(QRectF(0.05 * w, 0.25 * h, 0.30 * w, 0.50 * h));
        p.setBrush(QColor(240, 160, 140));
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(0.55 * w, (0.08 + 0.28 * i) * h, 0.40 * w, 0.20 * h));
        p.setBrush(QColor(150, 190, 240));
        p.drawRect(QRectF(0.05 * w, 0.84 * h, 0.30 * w, 0.12 * h));
        p.setPen(QPen(QColor(200, 60, 40), 2));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(0.35 * w, (0.35 + 0.15 * i) * h), QPointF(0.55 * w, (0.18 + 0.28 * i) * h));
        p.setPen(QPen(QColor(40, 90, 200), 2));
        p.drawLine(QPointF(0.20 * w, 0.75 * h), QPointF(0.20 * w, 0.84 * h));
    }
};

QLabel* valueLabel(const QString& name, QWidget* parent)
{
    auto* l = Named(new QLabel(parent), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(64);
    return l;
}

}  // namespace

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
    for (qsizetype i = barNames.size() - 1; i >= 0; --i) {
        auto* bar = new QFrame(this);
        bar->setObjectName(barNames[i]);
        bar->setAutoFillBackground(true);
        QPalette bp = bar->palette();
        bp.setColor(QPalette::Window, colours.value(i, Qt::blue));
        bar->setPalette(bp);
        bars_.prepend(bar);
        shares_.prepend(0.0f);
    }
}

void PlantBars::setShare(int i, float share)
{
    shares_[i] = LimitedRatio(share);
    bars_[i]->setProperty("share", double(shares_[i]));
    place();
}

float PlantBars::share(int i) const { return shares_[i]; }

void PlantBars::resizeEvent(QResizeEvent*) { place(); }

void PlantBars::place()
{
    for (qsizetype i = 0; i < bars_.size(); ++i) {
        const int h = int(std::lround(height() * double(shares_[i])));
        bars_[i]->setGeometry(2, height() - h, width() - 4, h);
    }
}

// ---- The window ----

ShowData::ShowData(PlantStatusContext context, QWidget* parent) : QWidget(parent, Qt::Window), c_(std::move(context))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    build();
}

ShowData::~ShowData() = default;

QString ShowData::key(int n) const
{
    // Texts looked up by key show with a capital first letter and the rest in lower case.
    const QString t = c_.texts.Strings(n);
    return t.isEmpty() ? t : t.left(1).toUpper() + t.mid(1).toLower();
}

void ShowData::build()
{
    setObjectName(QStringLiteral("ShowData"));
    setProperty("Tag", TxtCaption);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    ShowALL = Named(new QPushButton(this), QStringLiteral("ShowALL"), TxtShowAll);
    ShowVent = Named(new QPushButton(this), QStringLiteral("ShowVent"), TxtShowVent);
    ShowHP = Named(new QPushButton(this), QStringLiteral("ShowHP"), TxtShowHeat);
    for (QPushButton* b : {ShowALL, ShowVent, ShowHP})
        left->addWidget(b);
    left->addWidget(Named(new QLabel(this), QStringLiteral("TempCaption"), TxtOutdoorTemp));
    Temp = Named(new QLineEdit(this), QStringLiteral("Temp"));
    Temp->setMaximumWidth(90);
    left->addWidget(Temp);
    MaxTemp = Named(new QLabel(this), QStringLiteral("MaxTemp"));
    left->addWidget(MaxTemp);
    VScrollTemp = Named(new QScrollBar(Qt::Vertical, this), QStringLiteral("VScrollTemp"));
    // The warm end is at the top.
    VScrollTemp->setInvertedAppearance(true);
    VScrollTemp->setInvertedControls(true);
    VScrollTemp->setMinimumHeight(150);
    left->addWidget(VScrollTemp, 1, Qt::AlignHCenter);
    MinTemp = Named(new QLabel(this), QStringLiteral("MinTemp"));
    left->addWidget(MinTemp);
    Demo = Named(new QPushButton(this), QStringLiteral("Demo"), TxtDemoOn);
    left->addWidget(Demo);
    top->addLayout(left);

    auto* parts = new QVBoxLayout;
    ventPart_ = buildVentPart();
    heatPart_ = buildHeatPart();
    parts->addWidget(ventPart_);
    parts->addWidget(heatPart_);
    parts->addStretch();
    top->addLayout(parts, 1);

    Demotimer = new QTimer(this);
    Demotimer->setObjectName(QStringLiteral("Demotimer"));
    Demotimer->setInterval(100);

    connect(ShowALL, &QPushButton::clicked, this, [this] { ShowALL_Click(); });
    connect(ShowVent, &QPushButton::clicked, this, [this] { ShowVent_Click(); });
    connect(ShowHP, &QPushButton::clicked, this, [this] { ShowHP_Click(); });
    connect(Temp, &QLineEdit::textChanged, this, [this] { Temp_Change(); });
    connect(VScrollTemp, &QScrollBar::valueChanged, this,
            [this](int v) { Temp->setText(QString::number(v)); });
    connect(Demo, &QPushButton::clicked, this, [this] { Demo_Click(); });
    connect(Demotimer, &QTimer::timeout, this, [this] { Demotimer_Timer(); });
    for (QRadioButton* r : {Week[0], Week[1], DayType[0], DayType[1]})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                Temp_Change();
        });
}

QWidget* ShowData::buildVentPart()
{
    auto* part = new QWidget(this);
    part->setObjectName(QStringLiteral("VentPart"));
    auto* g = new QGridLayout(part);

    auto* selection = new QHBoxLayout;
    DayTypeFrame0 = Named(new QGroupBox(part), QStringLiteral("DayType_Frame_0"));
    auto* wl = new QVBoxLayout(DayTypeFrame0);
    Week[0] = Named(new QRadioButton(DayTypeFrame0), QStringLiteral("Week_0"), TxtWorkday);
    Week[1] = Named(new QRadioButton(DayTypeFrame0), QStringLiteral("Week_1"), TxtWeekend);
    Week[0]->setChecked(true);
    wl->addWidget(Week[0]);
    wl->addWidget(Week[1]);
    auto* dayFrame = Named(new QGroupBox(part), QStringLiteral("DayType_Frame_1"));
    auto* dl = new QVBoxLayout(dayFrame);
    DayType[0] = Named(new QRadioButton(dayFrame), QStringLiteral("DayType_0"), TxtDaytime);
    DayType[1] = Named(new QRadioButton(dayFrame), QStringLiteral("DayType_1"), TxtNighttime);
    DayType[0]->setChecked(true);
    dl->addWidget(DayType[0]);
    dl->addWidget(DayType[1]);
    auto* info = new QVBoxLayout;
    Week_Info = Named(new QLabel(part), QStringLiteral("Week_Info"));
    DayType_Info = Named(new QLabel(part), QStringLiteral("DayType_Info"));
    QFont big = Week_Info->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    Week_Info->setFont(big);
    DayType_Info->setFont(big);
    info->addWidget(Week_Info);
    info->addWidget(DayType_Info);
    selection->addLayout(info);
    selection->addWidget(DayTypeFrame0);
    selection->addWidget(dayFrame);
    Print = Named(new QPushButton(part), QStringLiteral("Print"), TxtPrint);
    selection->addWidget(Print, 0, Qt::AlignTop);
    selection->addStretch();
    g->addLayout(selection, 0, 0, 1, 2);

    // The schematic with the weather pictures at its outdoor end and the air temperatures along it.
    auto* schematic = new QWidget(part);
    auto* sg = new QGridLayout(schematic);
    sg->setContentsMargins(0, 0, 0, 0);
    auto* drawing = new AirHandlingDrawing(schematic);
    drawing->setObjectName(QStringLiteral("Picture1"));
    sg->addWidget(drawing, 0, 0, 3, 5);
    for (int i = 0; i < 10; ++i) {
        Whether[i] = Named(new QLabel(schematic), QStringLiteral("Whether_%1").arg(i));
        Whether[i]->setPixmap(WeatherPicture(i));
        sg->addWidget(Whether[i], 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The places of the nine temperatures: outdoor air, after the exchanger, after the coils, supply air
    // (twice: at the unit and at the room), extract air, after the exchanger, after the fan, exhaust air.
    const std::array<std::pair<int, int>, 9> at{{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {0, 4}, {0, 2}, {0, 1}, {0, 0}}};
    for (int i = 0; i < 9; ++i) {
        Temp_[i] = Named(new QLabel(schematic), QStringLiteral("Temp__%1").arg(i));
        Temp_[i]->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray; padding: 1px;"));
        sg->addWidget(Temp_[i], at[i].first, at[i].second, Qt::AlignCenter);
    }
    sg->addWidget(Named(new QLabel(schematic), QStringLiteral("Label1"), TxtRoom), 1, 4, Qt::AlignCenter);
    NoAirTreatment = Named(new QFrame(schematic), QStringLiteral("NoAirTreatment"));
    NoAirTreatment->setAutoFillBackground(true);
    NoAirTreatment->setFrameShape(QFrame::Box);
    auto* ng = new QGridLayout(NoAirTreatment);
    for (int i = 10; i < 20; ++i) {
        Whether[i] = Named(new QLabel(NoAirTreatment), QStringLiteral("Whether_%1").arg(i));
        Whether[i]->setPixmap(WeatherPicture(i - 10));
        ng->addWidget(Whether[i], 0, 0, Qt::AlignCenter);
    }
    NoAirTreatment->hide();
    sg->addWidget(NoAirTreatment, 0, 0, 3, 4);
    g->addWidget(schematic, 1, 0);

    // The six bars with their headings and their values.
    auto* bars = new QGridLayout;
    const std::array<int, 6> headings{TxtAirflow, TxtEfficiency, TxtHeatingCoil, TxtRadiators, TxtCoolingBattery, TxtCoolingCoil};
    const std::array<const char*, 6> barNames{"AirFlow_Shape", "Efficency_Shape", "Heat_Shape",
                                              "Radiators_Shape", "Cool_Shape", "CoolCoil_Shape"};
    const std::array<const char*, 6> valueNames{"AirflowValue", "EfficencyValue", "HeatingValue",
                                                "RadiatorValue", "CoolingValue", "CoolingCoilValue"};
    const std::array<QColor, 6> colours{QColor(120, 180, 120), QColor(230, 190, 80), QColor(230, 100, 80),
                                        QColor(200, 60, 60), QColor(80, 140, 230), QColor(60, 100, 200)};
    bars->addWidget(Named(new QLabel(part), QStringLiteral("Label3_0"), TxtActual), 2, 0);
    bars->addWidget(Named(new QLabel(part), QStringLiteral("Label3_1"), TxtPortion), 3, 0);
    for (int i = 0; i < 6; ++i) {
        auto* h = Named(new QLabel(part), QStringLiteral("Label2_%1").arg(i), headings[i]);
        h->setWordWrap(true);
        h->setAlignment(Qt::AlignCenter);
        bars->addWidget(h, 0, i + 1);
        airBars_[i] = new PlantBars(QStringLiteral("Shape4_%1").arg(i), {QString::fromLatin1(barNames[i])}, {colours[i]}, part);
        bars->addWidget(airBars_[i], 1, i + 1, Qt::AlignHCenter);
        for (int j = 0; j < 2; ++j) {
            airValue_[i][j] = valueLabel(QStringLiteral("%1_%2").arg(QLatin1String(valueNames[i])).arg(j), part);
            bars->addWidget(airValue_[i][j], 2 + j, i + 1);
        }
    }
    for (int j = 0; j < 2; ++j) {
        EfficencyText[j] = Named(new QLabel(part), QStringLiteral("EfficencyValue_%1").arg(j + 2));
        bars->addWidget(EfficencyText[j], 4 + j, 0, 1, 7);
    }
    g->addLayout(bars, 1, 1);
    return part;
}

QWidget* ShowData::buildHeatPart()
{
    auto* part = new QWidget(this);
    part->setObjectName(QStringLiteral("HeatPart"));
    auto* g = new QGridLayout(part);
    auto* title = Named(new QLabel(part), QStringLiteral("Label5"), TxtHeatPump);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    g->addWidget(title, 0, 0, 1, 2);
    auto* drawing = new HeatPumpDrawing(part);
    drawing->setObjectName(QStringLiteral("HeatPumpDrawing"));
    g->addWidget(drawing, 1, 0, 4, 1);
    const std::array<const char*, 4> captions{"Label4", "Label6", "Label7", "Label8"};
    for (int i = 0; i < 4; ++i) {
        circuitCaption_[i] = Named(new QLabel(part), QString::fromLatin1(captions[i]));
        g->addWidget(circuitCaption_[i], 1 + i, 1);
    }

    auto* table = new QGridLayout;
    table->addWidget(Named(new QLabel(part), QStringLiteral("Label2_10"), TxtHeatFactor), 0, 1, Qt::AlignCenter);
    HP_VF = new PlantBars(QStringLiteral("HP_VF"), {QStringLiteral("HP_EL_VF")}, {QColor(230, 190, 80)}, part);
    table->addWidget(HP_VF, 1, 1, Qt::AlignHCenter);
    HPFValue = valueLabel(QStringLiteral("HPFValue_0"), part);
    table->addWidget(HPFValue, 2, 1);
    const std::array<int, 4> headings{TxtRadiators, TxtVentilation, TxtHotWater, TxtTotal};
    const std::array<const char*, 4> headingNames{"Label2_8", "Label2_9", "Label2_7", "Label2_11"};
    const std::array<const char*, 4> frames{"HP_Rad", "HP_Vent", "HP_VV", "HP_Sum"};
    const std::array<const char*, 4> suffix{"Rad", "Vent", "VV", "Sum"};
    const std::array<const char*, 4> values{"RadValue", "VentValue", "VV_Value", "Sum_Value"};
    const QList<QColor> colours{QColor(120, 200, 120), QColor(240, 220, 80), QColor(230, 100, 80)};
    for (int c = 0; c < 4; ++c) {
        auto* h = Named(new QLabel(part), QString::fromLatin1(headingNames[c]), headings[c]);
        h->setAlignment(Qt::AlignCenter);
        table->addWidget(h, 0, c + 2);
        const QString s = QString::fromLatin1(suffix[c]);
        hpBars_[c] = new PlantBars(QString::fromLatin1(frames[c]),
                                   {QStringLiteral("HP_Ground_") + s, QStringLiteral("HP_El_") + s, QStringLiteral("HP_Heat_") + s},
                                   colours, part);
        table->addWidget(hpBars_[c], 1, c + 2, Qt::AlignHCenter);
    }
    // Rows: total, supplement, electricity, free energy, each with its percentage.
    const std::array<int, 4> rowTexts{TxtTotal, TxtSupplement, TxtElToHP, TxtFreeEnergy};
    for (int r = 0; r < 8; ++r) {
        auto* rowLabel = Named(new QLabel(part), QStringLiteral("Label3_%1").arg(r + 2), r % 2 == 0 ? rowTexts[r / 2] : TxtPortion);
        table->addWidget(rowLabel, 3 + r, 0);
        for (int c = 0; c < 4; ++c) {
            hpValues_[c][r] = valueLabel(QStringLiteral("%1_%2").arg(QLatin1String(values[c])).arg(r), part);
            table->addWidget(hpValues_[c][r], 3 + r, c + 2);
        }
    }
    auto* legend = new QHBoxLayout;
    const std::array<int, 3> legendTexts{TxtSupplement, TxtElToHP, TxtFreeEnergy};
    for (int i = 0; i < 3; ++i) {
        auto* swatch = Named(new QFrame(part), QStringLiteral("Shape9_%1").arg(i));
        swatch->setFixedSize(14, 14);
        swatch->setAutoFillBackground(true);
        QPalette sp = swatch->palette();
        sp.setColor(QPalette::Window, colours[2 - i]);
        swatch->setPalette(sp);
        legend->addWidget(swatch);
        legend->addWidget(Named(new QLabel(part), QStringLiteral("Label11_%1").arg(i), legendTexts[i]));
    }
    legend->addStretch();
    table->addLayout(legend, 11, 0, 1, 6);
    g->addLayout(table, 0, 2, 6, 1);

    auto* maxima = new QGridLayout;
    const std::array<int, 3> maxTexts{TxtMaxTotal, TxtMaxDay, TxtMaxNight};
    for (int d = 0; d < 3; ++d) {
        maxima->addWidget(Named(new QLabel(part), QStringLiteral("Label13_%1").arg(d), maxTexts[d]), d, 0);
        Max_Value[d] = valueLabel(QStringLiteral("Max_Value_%1").arg(d), part);
        maxima->addWidget(Max_Value[d], d, 1);
    }
    Label12 = valueLabel(QStringLiteral("Label12"), part);
    maxima->addWidget(Label12, 3, 1);
    g->addLayout(maxima, 5, 0, 1, 2);
    return part;
}

// ---- Start-up, activation, layout ----

void ShowData::Form_Load()
{
    SetFormLanguageTexts(*this, c_.texts);
    SweepDirection = 1;
    Demotimer->stop();
    Demo->setText(c_.texts.Strings(TxtDemoOn));
    tables_ = c_.tables();
    if (tables_.Kr_Systemval[1] == 4 || tables_.Kr_Systemval[1] == 5) {
        NoAirTreatment->show();
        for (int i = 0; i < 10; ++i)
            Whether[i]->hide();
        for (int i = 10; i < 20; ++i)
            Whether[i]->show();
    } else {
        NoAirTreatment->hide();
    }
    if (Temp->text() == QLatin1String("0"))
        Temp_Change();
    else
        Temp->setText(QStringLiteral("0"));
    show();
    raise();
    activateWindow();
    Form_Activate();
}

void ShowData::Form_Activate()
{
    // Activation comes again while the handler shows the window; once is enough.
    if (activating_)
        return;
    activating_ = true;
    tables_ = c_.tables();
    produceHeatAll_ = tables_.run ? ReferenceHeat(tables_) : std::array<float, 3>{};
    for (int d = 0; d < 3; ++d)
        Max_Value[d]->setText(Format(produceHeatAll_[d], QStringLiteral("0.00")));
    ShowVent_Click();
    activating_ = false;
}

bool ShowData::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && isVisible())
        Form_Activate();
    return QWidget::event(e);
}

void ShowData::ShowALL_Click()
{
    ventPart_->show();
    heatPart_->show();
    Print->show();
    adjustSize();
    Temp_Change();
}

void ShowData::ShowVent_Click()
{
    ventPart_->show();
    heatPart_->hide();
    adjustSize();
    Temp_Change();
}

void ShowData::ShowHP_Click()
{
    ventPart_->hide();
    heatPart_->show();
    adjustSize();
    Temp_Change();
}

// ---- Animation ----

void ShowData::Demo_Click()
{
    if (Demotimer->isActive()) {
        Demotimer->stop();
        Demo->setText(c_.texts.Strings(TxtDemoOn));
    } else {
        Demotimer->start();
        Demo->setText(c_.texts.Strings(TxtDemoOff));
    }
}

void ShowData::Demotimer_Timer()
{
    // The scroll bar runs from the warmest (top) to the coldest (bottom) whole degree.
    const int warm = VScrollTemp->maximum();
    const int cold = VScrollTemp->minimum();
    if (warm == cold)
        return;  // a single class: nothing to sweep, and the turning tests would never end
    int v = VScrollTemp->value();
    for (int turn = 0; turn < 2; ++turn) {
        if (SweepDirection == 1) {
            if (v < warm) {
                VScrollTemp->setValue(v + 1);
                break;
            }
            SweepDirection = -1;
        }
        if (SweepDirection == -1) {
            if (v > cold) {
                VScrollTemp->setValue(v - 1);
                break;
            }
            SweepDirection = 1;
        }
    }
    Temp->setText(QString::number(VScrollTemp->value()));
    QApplication::processEvents();
}

void ShowData::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && c_.languageTool)
        c_.languageTool(*this);
    QWidget::mousePressEvent(e);
}

void ShowData::closeEvent(QCloseEvent* e)
{
    Demotimer->stop();
    Demo->setText(c_.texts.Strings(TxtDemoOn));
    QWidget::closeEvent(e);
}

// ---- Figures ----

void ShowData::showNoData()
{
    const QString t = key(TxtNoData);
    for (auto& pair : airValue_)
        for (QLabel* l : pair)
            l->setText(t);
    for (QLabel* l : EfficencyText)
        l->setText(t);
    for (QLabel* l : Temp_)
        l->setText(t);
    for (PlantBars* b : airBars_)
        b->setShare(0, 0);
}

void ShowData::Temp_Change()
{
    if (!tables_.run) {
        showNoData();
        return;
    }
    const bool split = tables_.weekendSplit;
    Week_Info->setVisible(split);
    DayTypeFrame0->setVisible(split);
    if (!split && !Week[0]->isChecked()) {
        const QSignalBlocker block(Week[0]);
        Week[0]->setChecked(true);
    }
    sel_.W = Week[0]->isChecked() ? 1 : 2;
    Week_Info->setText(key(sel_.W == 1 ? TxtWorkday : TxtWeekend));
    sel_.D = DayType[0]->isChecked() ? 1 : 2;
    DayType_Info->setText(key(sel_.D == 1 ? TxtDaytime : TxtNighttime));
    NoAirTreatment->setVisible(tables_.Kr_Systemval[sel_.W] == 5 || tables_.Kr_Systemval[sel_.W] == 4);

    QString text = Temp->text();
    const float entered = float(NumValue(text, c_.prompt, c_.texts).toDouble());
    PlantAirFigures f;
    try {
        f = AirFigures(tables_, sel_, entered);
    } catch (const std::exception&) {
        return;  // a figure that does not fit ends the run without a message
    }
    MaxTemp->setText(Format(f.MaxTemp, QStringLiteral("0.0 °C")));
    MinTemp->setText(Format(f.MinTemp, QStringLiteral("0.0 °C")));
    {
        const QSignalBlocker block(VScrollTemp);
        VScrollTemp->setRange(std::min(f.scrollMax, f.scrollMin), std::max(f.scrollMax, f.scrollMin));
        VScrollTemp->setValue(int(std::lround(sel_.Temperature)));
    }
    if (f.weather >= 0 && f.weather <= 9) {
        weather_ = f.weather;
        Whether[weather_]->raise();
        Whether[weather_ + 10]->raise();
        for (QLabel* l : Temp_)
            l->raise();
    }
    if (f.noData) {
        showNoData();
        return;
    }
    for (int i = 0; i < 9; ++i)
        Temp_[i]->setText(Format(f.temps[i], QStringLiteral("0.0 °C")));
    const QString pct = QStringLiteral("0.0 %");
    airValue_[0][0]->setText(Format(f.airFlow, QStringLiteral("0.0 l/s,m²")));
    airValue_[1][0]->setText(Format(f.efficiency, pct));
    EfficencyText[0]->setText(key(TxtRecoveredHeat) + Format(f.recoveredHeatKW, QStringLiteral(" 0.0 kW")));
    EfficencyText[1]->setText(key(TxtRecoveredCool) + Format(f.recoveredCoolKW, QStringLiteral(" 0.0 kW")));
    airValue_[2][0]->setText(Format(f.heatingKW, QStringLiteral("0.0 kW")));
    airValue_[3][0]->setText(Format(f.radiatorKW, QStringLiteral("0.0 kW")));
    airValue_[4][0]->setText(Format(f.coolingKW, QStringLiteral("0.0 kW")));
    airValue_[5][0]->setText(Format(f.coolingCoilKW, QStringLiteral("0.0 kW")));
    for (int i = 0; i < 6; ++i) {
        airValue_[i][1]->setText(Format(f.portion[i], pct));
        airBars_[i]->setShare(0, f.portion[i]);
    }
    writeHeat(HeatFigures(tables_, sel_, produceHeatAll_));
}

void ShowData::writeHeat(const PlantHeatFigures& h)
{
    Label12->setText(Format(h.reference, QStringLiteral("0.0")));
    HPFValue->setText(Format(h.heatFactor, QStringLiteral("0.00")));
    HP_VF->setShare(0, h.factorBar);
    const auto percent = [](float r) { return Format(100.0 * r, QStringLiteral("0")) + QStringLiteral(" %"); };
    const std::array<int, 3> names{TxtRadCircuit, TxtVentCircuit, TxtHotWaterCircuit};
    for (int c = 0; c < 4; ++c) {
        const PlantCircuitFigures& f = c < 3 ? h.circuits[c] : h.sum;
        auto& v = hpValues_[c];
        v[6]->setText(Format(f.Free, QStringLiteral("0.0")));
        v[7]->setText(percent(f.ratioFree));
        v[4]->setText(Format(f.El, QStringLiteral("0.0")));
        v[5]->setText(percent(f.ratioEl));
        v[2]->setText(Format(f.Supp, QStringLiteral("0.0")));
        v[3]->setText(percent(f.ratioSupp));
        // The circuits' totals have two decimals, the sum's one.
        v[0]->setText(Format(f.Total, c < 3 ? QStringLiteral("0.00") : QStringLiteral("0.0")));
        v[1]->setText(percent(f.ratioTotal));
        // Each bar's height includes the bars below it.
        const float free = LimitedRatio(f.ratioFree);
        const float el = free + LimitedRatio(f.ratioEl);
        const float supp = el + LimitedRatio(f.ratioSupp);
        hpBars_[c]->setShare(0, free);
        hpBars_[c]->setShare(1, el);
        hpBars_[c]->setShare(2, supp);
        if (c < 3)
            circuitCaption_[c]->setText(c_.texts.Strings(names[c]) + QStringLiteral("\r\n") + c_.texts.Strings(TxtCarrierTemp) +
                                        QStringLiteral(" ") + Format(f.circuitTemp, QStringLiteral("0.0")) + QStringLiteral("°C"));
    }
    circuitCaption_[3]->setText(c_.texts.Strings(TxtBrineCircuit) + QStringLiteral("\r\n") + c_.texts.Strings(TxtBrineTemp) +
                                QStringLiteral(" ") + Format(h.brineTemp, QStringLiteral("0.0")) + QStringLiteral("°C"));
}

}  // namespace kr7
