/*
 * Shows the plant's air and heat figures for one outdoor temperature, one day type and day or
 * night. Nearly all input ends in Temp_Change: the scroll bar and the animation write the
 * temperature field, whose change signal runs it, and the radio buttons call it directly. It fills
 * sel_ through AirFigures, writes the air panel and then passes sel_ on to HeatFigures. The tables
 * and the reference heats are fetched again at each activation, which also brings back the
 * ventilation part. Printing works on a copy of sel_, so the page leaves the screen's selection
 * alone.
 */
#include "results/views/plant/show_data.h"

#include "results/views/plant/plant_texts.h"
#include "results/views/plant/show_data_print.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"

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

using namespace plant_texts;

namespace {


// The heat pump with its three heating circuits and its brine circuit.
class HeatPumpDrawing : public QWidget {
public:
    // The shapes are placed as shares of the widget's size, so the drawing follows the layout; the
    // minimum keeps the boxes distinguishable.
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
        // The boxes start at 0.08, 0.36 and 0.64 of the height and are 0.20 high, so the last one
        // ends at 0.84.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(0.55 * w, (0.08 + 0.28 * i) * h, 0.40 * w, 0.20 * h));
        p.setBrush(QColor(150, 190, 240));
        p.drawRect(QRectF(0.05 * w, 0.84 * h, 0.30 * w, 0.12 * h));
        p.setPen(QPen(QColor(200, 60, 40), 2));
        // Each pipe leaves the pump's right edge at 0.35, 0.50 or 0.65 of the height and meets its
        // box at mid-height, for the first one 0.08 + 0.10 = 0.18. Changing the boxes above means
        // changing these numbers too.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(0.35 * w, (0.35 + 0.15 * i) * h), QPointF(0.55 * w, (0.18 + 0.28 * i) * h));
        p.setPen(QPen(QColor(40, 90, 200), 2));
        p.drawLine(QPointF(0.20 * w, 0.75 * h), QPointF(0.20 * w, 0.84 * h));
    }
};

}  // namespace

// ---- The window ----

ShowData::ShowData(PlantStatusContext context, QWidget* parent) : QWidget(parent, Qt::Window), c_(std::move(context))
{
    // Closing must only hide the window: PlantWindows owns it through a unique_ptr and opens the
    // same object again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    build();
}

ShowData::~ShowData() = default;

QString ShowData::key(int n) const { return KeyText(c_.texts, n); }

// Creates the widgets first and connects the signals last. The parts must exist before the
// connections, since Print and the radio buttons are made in buildVentPart, and their initial
// setChecked calls must not start Temp_Change while widgets are still absent.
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
    // Ten ticks a second, each moving the temperature by one degree.
    Demotimer->setInterval(100);
    Timer_TurnOffSeePart = new QTimer(this);
    Timer_TurnOffSeePart->setObjectName(QStringLiteral("Timer_TurnOffSeePart"));
    Timer_TurnOffSeePart->setInterval(2000);
    connect(Timer_TurnOffSeePart, &QTimer::timeout, this, [this] { Timer_TurnOffSeePart_Timer(); });
    connect(Print, &QPushButton::clicked, this, [this] { Print_Click(); });

    connect(ShowALL, &QPushButton::clicked, this, [this] { ShowALL_Click(); });
    connect(ShowVent, &QPushButton::clicked, this, [this] { ShowVent_Click(); });
    connect(ShowHP, &QPushButton::clicked, this, [this] { ShowHP_Click(); });
    connect(Temp, &QLineEdit::textChanged, this, [this] { Temp_Change(); });
    // The bar only writes the text; the field's textChanged then does the calculation. Temp_Change
    // moves the bar back with its signals blocked, which keeps the two from calling each other in
    // a circle.
    connect(VScrollTemp, &QScrollBar::valueChanged, this,
            [this](int v) { Temp->setText(QString::number(v)); });
    connect(Demo, &QPushButton::clicked, this, [this] { Demo_Click(); });
    connect(Demotimer, &QTimer::timeout, this, [this] { Demotimer_Timer(); });
    // Switching within a pair emits toggled twice, once for the button going off and once for the
    // one going on. Only the latter recalculates, so a change costs one pass.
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
    // Radio buttons exclude each other within one parent, so the week pair and the day pair need a
    // group box each. This one is a member because Temp_Change hides it when the tables do not
    // split off the weekend.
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

    air_ = new AirHandlingPanel(c_.texts, true, part);
    air_->pointedAt = [this](int i) { SeePart_MouseMove(i); };
    g->addWidget(air_, 1, 0, 1, 2);
    // The box of a duct part lies over the room and closes two seconds after the last movement.
    SeePart_Frame = new PartDetailBox(QStringLiteral("SeePart_Frame"), c_.texts, part);
    SeePart_Frame->hide();
    g->addWidget(SeePart_Frame, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignTop);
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
    // Captions 0 to 2 belong to the radiator, ventilation and hot water circuits, 3 to the brine.
    // They get no text number here because writeHeat composes them from texts and temperatures.
    const std::array<const char*, 4> captions{"Label4", "Label6", "Label7", "Label8"};
    for (int i = 0; i < 4; ++i) {
        circuitCaption_[i] = Named(new QLabel(part), QString::fromLatin1(captions[i]));
        g->addWidget(circuitCaption_[i], 1 + i, 1);
    }

    auto* table = new QGridLayout;
    table->addWidget(Named(new QLabel(part), QStringLiteral("Label2_10"), TxtHeatFactor), 0, 1, Qt::AlignCenter);
    HP_VF = new PlantBars(QStringLiteral("HP_VF"), {QStringLiteral("HP_EL_VF")}, {QColor(230, 190, 80)}, part);
    table->addWidget(HP_VF, 1, 1, Qt::AlignHCenter);
    HPFValue = PlantValueLabel(QStringLiteral("HPFValue_0"), part);
    HPFValue->setAlignment(Qt::AlignCenter);
    table->addWidget(HPFValue, 2, 1);
    const std::array<int, 4> headings{TxtRadiators, TxtVentilation, TxtHotWater, TxtTotal};
    const std::array<const char*, 4> headingNames{"Label2_8", "Label2_9", "Label2_7", "Label2_11"};
    const std::array<const char*, 4> frames{"HP_Rad", "HP_Vent", "HP_VV", "HP_Sum"};
    const std::array<const char*, 4> suffix{"Rad", "Vent", "VV", "Sum"};
    const std::array<const char*, 4> values{"RadValue", "VentValue", "VV_Value", "Sum_Value"};
    // In the order of the bars, front to back: free energy, electricity, supplement. The legend
    // below reads the list backwards.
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
    // Even rows hold an amount and the odd row after it the percentage: r = 4 takes rowTexts[2],
    // the electricity, and r = 5 its portion. writeHeat addresses hpValues_ by these same row
    // numbers, so both places must change together.
    for (int r = 0; r < 8; ++r) {
        auto* rowLabel = Named(new QLabel(part), QStringLiteral("Label3_%1").arg(r + 2), r % 2 == 0 ? rowTexts[r / 2] : TxtPortion);
        table->addWidget(rowLabel, 3 + r, 0);
        for (int c = 0; c < 4; ++c) {
            hpValues_[c][r] = PlantValueLabel(QStringLiteral("%1_%2").arg(QLatin1String(values[c])).arg(r), part);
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
        // The legend starts with the supplement, the last bar: swatch 0 takes colours[2] and
        // swatch 2 takes colours[0].
        sp.setColor(QPalette::Window, colours[2 - i]);
        swatch->setPalette(sp);
        legend->addWidget(swatch);
        legend->addWidget(Named(new QLabel(part), QStringLiteral("Label11_%1").arg(i), legendTexts[i]));
    }
    legend->addStretch();
    table->addLayout(legend, 11, 0, 1, 6);
    g->addLayout(table, 0, 2, 6, 1);

    // The reference heats under the table, the one of the day part shown beside them.
    const std::array<int, 3> maxTexts{TxtMaxTotal, TxtMaxDay, TxtMaxNight};
    // Index 0 is the total, 1 the day and 2 the night, the same order as in produceHeatAll_; 1 and
    // 2 also equal the values of sel_.D.
    for (int d = 0; d < 3; ++d) {
        table->addWidget(Named(new QLabel(part), QStringLiteral("Label13_%1").arg(d), maxTexts[d]), 12 + d, 0);
        Max_Value[d] = PlantValueLabel(QStringLiteral("Max_Value_%1").arg(d), part);
        table->addWidget(Max_Value[d], 12 + d, 2);
    }
    Label12 = PlantValueLabel(QStringLiteral("Label12"), part);
    table->addWidget(Label12, 12, 5);
    g->setRowStretch(5, 1);
    return part;
}

// ---- Start-up, activation, layout ----

void ShowData::Form_Load()
{
    SetFormLanguageTexts(*this, c_.texts);
    if (c_.windowTexts)
        c_.windowTexts(*this);
    // The sweep starts towards the warm end.
    SweepDirection = 1;
    Demotimer->stop();
    Demo->setText(c_.texts.Strings(TxtDemoOn));
    tables_ = c_.tables();
    SeePart_Frame->hide();
    Timer_TurnOffSeePart->start();
    air_->setNoAirTreatment(tables_.Kr_Systemval[1] == 4 || tables_.Kr_Systemval[1] == 5);
    // Setting a text that is already there emits no textChanged, so a field still holding "0" from
    // the last opening needs the direct call to be recalculated.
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
    // Results may have been recalculated while another window was active, so the tables and the
    // reference heats are taken afresh before anything is drawn. Without a run the three heats
    // become zero.
    tables_ = c_.tables();
    produceHeatAll_ = tables_.run ? ReferenceHeat(tables_) : std::array<float, 3>{};
    for (int d = 0; d < 3; ++d)
        Max_Value[d]->setText(Format(produceHeatAll_[d], QStringLiteral("0.00")));
    ShowVent_Click();
    activating_ = false;
}

void ShowData::followLanguage()
{
    // In the order of the load: the window's own language file, when it has one, stands over the
    // translation just made; the button's caption by number is the one of the stopped animation.
    if (c_.windowTexts)
        c_.windowTexts(*this);
    Demo->setText(c_.texts.Strings(Demotimer->isActive() ? TxtDemoOff : TxtDemoOn));
    // The captions that are put together from texts and figures are not reached by a plain
    // translation; recalculating writes them in the new language.
    if (isVisible())
        Temp_Change();
}

// Each return to the window refreshes its figures. Activation that arrives while the window is
// hidden is passed over, and the event goes on to QWidget in both cases.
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

// The day and week buttons lie in the part hidden here but keep their state, so the heat figures
// still follow the last choice made there. Print disappears with that part as well.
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


// Moves the bar one degree per tick and turns round at the ends. The direction is kept in
// SweepDirection between ticks, so stopping and restarting the animation continues the same way.
void ShowData::Demotimer_Timer()
{
    // The scroll bar runs from the warmest (top) to the coldest (bottom) whole degree.
    const int warm = VScrollTemp->maximum();
    const int cold = VScrollTemp->minimum();
    if (warm == cold)
        return;  // a single class: nothing to sweep, and the turning tests would never end
    int v = VScrollTemp->value();
    // The second pass is for the cold end. At the warm end the direction flips and the test below
    // steps down in the same pass; at the cold end the flip comes after the upward test, so the
    // step up has to wait for another pass.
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
    // Temp_Change may have moved the bar while its signals were blocked; this brings the field
    // into line with where the bar ended up. If the text is already equal, nothing is
    // recalculated.
    Temp->setText(QString::number(VScrollTemp->value()));
    // Lets the new picture be painted and clicks be handled between steps. Other handlers,
    // including the one that stops the animation, can therefore run inside this call.
    QApplication::processEvents();
}

// ---- Details of a duct part ----

void ShowData::SeePart_MouseMove(int Index)
{
    // The wall losses of the day type shown: the figures beside them are of that day type too.
    const DuctLossSettings losses = c_.ductLosses ? c_.ductLosses(sel_.W) : DuctLossSettings{};
    QString t3 = air_->temperature(3)->text();
    QString tout = Temp->text();
    const float T3 = float(NumValue(t3, c_.prompt, c_.texts).toDouble());
    const float Tout = float(NumValue(tout, c_.prompt, c_.texts).toDouble());
    SeePart_Frame->fill(PartDetail(Index, losses, SupplyHeatCapacityFlow(tables_.Kr_Totalyta, sel_.AirFlow), T3, Tout));
    SeePart_Frame->show();
    SeePart_Frame->raise();
    Timer_TurnOffSeePart->start();  // the two seconds start anew
}

void ShowData::Timer_TurnOffSeePart_Timer()
{
    // QTimer repeats by default; stopping it here makes it fire once per showing.
    Timer_TurnOffSeePart->stop();
    SeePart_Frame->hide();
}

// ---- Printing ----

namespace {

// A widget's picture with its own size in centimetres.
void printWidget(PrintEngine& engine, QWidget& w, double left, double top)
{
    const QImage image = w.grab().toImage();
    const double dpi = w.logicalDpiX() > 0 ? w.logicalDpiX() : 96.0;
    double x = left, y = top, width = 0, height = 0;
    std::int16_t slot = 1;
    engine.PrintPicture(image, w.width() / dpi * 2.54, w.height() / dpi * 2.54, x, y, slot, width, height);
}

}  // namespace

// Builds the page from a copy of the selection, recalculated from the present input. Without a
// print engine or a header source the button does nothing.
void ShowData::Print_Click()
{
    if (!c_.printEngine || !c_.header)
        return;
    PrintEngine& engine = *c_.printEngine;
    engine.InitPrint();
    PrintBlanketHeader(engine, c_.header(), c_.texts.Strings(TxtCaption), std::int16_t(1), QString());
    PlantSelection state = sel_;
    // A weekend counts only while its group box is displayed; without a weekend split the box is
    // hidden and the workday is printed.
    state.W = DayTypeFrame0->isVisibleTo(this) && Week[1]->isChecked() ? 2 : 1;
    state.D = DayType[0]->isChecked() ? 1 : 2;
    QString text = Temp->text();
    const float temperature = float(NumValue(text, c_.prompt, c_.texts).toDouble());
    // The page shows what the screen shows for the temperature: a temperature outside the classes
    // takes the nearest end's class, never a class that has nothing to do with it.
    if (!tables_.run) {
        // Nothing calculated: the page shows no data, as the view does.
        state.I1 = -100;
        state.Temperature = temperature;
    } else {
        try {
            AirFigures(tables_, state, temperature);
        } catch (const std::exception&) {
            // The document was already begun by InitPrint, so it has to be dropped here or an
            // unfinished page would remain open.
            engine.printer().KillDoc();
            return;
        }
    }
    printed_ = state;
    ShowData_Print page(c_.texts, tables_);
    // SetData must come before the duct details: their supply temperature and air flow are read
    // from the page, not from the view.
    page.SetData(state.W, state.D, state.Temperature, state.I1, state.DT1, state.DT2, state.Part, produceHeatAll_[state.D]);
    const DuctLossSettings losses = c_.ductLosses ? c_.ductLosses(state.W) : DuctLossSettings{};
    std::array<PlantPartDetail, 4> details;
    QString t3 = page.airHandling().temperature(3)->text();
    const float T3 = float(NumValue(t3, c_.prompt, c_.texts).toDouble());
    for (int i = 0; i < 4; ++i)
        details[i] = PartDetail(i, losses, SupplyHeatCapacityFlow(tables_.Kr_Totalyta, page.state().AirFlow), T3, temperature);
    page.setPartDetails(details);
    printWidget(engine, page.HOLDER(), 2, 5);
    // Systems 1 to 3 print the boxes of all four duct parts in two rows of two. For another system
    // only part 2 is printed, and it keeps its usual place at the lower left.
    const bool treated = tables_.Kr_Systemval[1] >= 1 && tables_.Kr_Systemval[1] <= 3;
    const std::array<std::pair<double, double>, 4> at{{{4, 12.5}, {12, 12.5}, {4, 16.5}, {12, 16.5}}};
    for (int i = 0; i < 4; ++i)
        if (treated || i == 2)
            printWidget(engine, page.SeePart_Frame(i), at[i].first, at[i].second);
    engine.printer().EndDoc();
}

// A right click opens the language tool when the context supplies one; the press is handed on to
// QWidget regardless.
void ShowData::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && c_.languageTool)
        c_.languageTool(*this);
    QWidget::mousePressEvent(e);
}

void ShowData::closeEvent(QCloseEvent* e)
{
    // The window object survives closing, so a running timer would go on changing it unseen. The
    // caption is set back to match the stopped animation.
    Demotimer->stop();
    Timer_TurnOffSeePart->stop();
    Demo->setText(c_.texts.Strings(TxtDemoOn));
    QWidget::closeEvent(e);
}

// ---- Figures ----

void ShowData::Temp_Change()
{
    if (!tables_.run) {
        air_->showNoData();
        return;
    }
    const bool split = tables_.weekendSplit;
    Week_Info->setVisible(split);
    DayTypeFrame0->setVisible(split);
    // Without a weekend split the workday has to be selected, as the tables hold nothing separate
    // for the weekend. The blocker keeps the button's toggled signal from entering this function a
    // second time.
    if (!split && !Week[0]->isChecked()) {
        const QSignalBlocker block(Week[0]);
        Week[0]->setChecked(true);
    }
    sel_.W = Week[0]->isChecked() ? 1 : 2;
    Week_Info->setText(key(sel_.W == 1 ? TxtWorkday : TxtWeekend));
    sel_.D = DayType[0]->isChecked() ? 1 : 2;
    DayType_Info->setText(key(sel_.D == 1 ? TxtDaytime : TxtNighttime));
    air_->setNoAirTreatment(tables_.Kr_Systemval[sel_.W] == 5 || tables_.Kr_Systemval[sel_.W] == 4);

    QString text = Temp->text();
    const float entered = float(NumValue(text, c_.prompt, c_.texts).toDouble());
    PlantAirFigures f;
    try {
        // AirFigures also updates sel_; the scroll bar below and HeatFigures depend on that, so it
        // has to run first. If it throws, the earlier figures remain on screen.
        f = AirFigures(tables_, sel_, entered);
    } catch (const std::exception&) {
        return;  // a figure that does not fit ends the run without a message
    }
    MaxTemp->setText(Format(f.MaxTemp, QStringLiteral("0.0 °C")));
    MinTemp->setText(Format(f.MinTemp, QStringLiteral("0.0 °C")));
    {
        // With signals on, the bar would write its whole degree into the field: someone typing 3.7
        // could see it replaced by 4.
        const QSignalBlocker block(VScrollTemp);
        // The two limits are sorted, so either may be the larger one.
        VScrollTemp->setRange(std::min(f.scrollMax, f.scrollMin), std::max(f.scrollMax, f.scrollMin));
        VScrollTemp->setValue(int(std::lround(sel_.Temperature)));
    }
    // A number outside 0 to 9 has no picture; the one shown before stays in front.
    if (f.weather >= 0 && f.weather <= 9) {
        weather_ = f.weather;
        air_->bringWeather(weather_);
    }
    // The limits, the scroll range and the weather above are still updated when the class has no
    // data, so the user can move on to a temperature that has some.
    if (f.noData) {
        air_->showNoData();
        return;
    }
    air_->write(f);
    writeHeat(HeatFigures(tables_, sel_, produceHeatAll_));
}

// Writes the three circuits and, as fourth column, their sum. The index into hpValues_ is the
// table row set up in buildHeatPart: amounts on even rows, percentages on the odd row after each.
void ShowData::writeHeat(const PlantHeatFigures& h)
{
    Label12->setText(Format(h.reference, QStringLiteral("0.0")));
    HPFValue->setText(Format(h.heatFactor, QStringLiteral("0.00")));
    HP_VF->setShare(0, h.factorBar);
    // Ratios are fractions of one: 0.25 becomes "25 %".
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
        // The bars overlap from the same bottom edge, so only the strip above the bar in front
        // stays visible. Limited ratios of 0.5, 0.25 and 0.25 give heights of 0.5, 0.75 and 1.0,
        // and each strip then shows its own ratio.
        const float el = free + LimitedRatio(f.ratioEl);
        const float supp = el + LimitedRatio(f.ratioSupp);
        hpBars_[c]->setShare(0, free);
        hpBars_[c]->setShare(1, el);
        hpBars_[c]->setShare(2, supp);
        // The sum has no circuit temperature; caption 3 is for the brine and is written after the
        // loop.
        if (c < 3)
            circuitCaption_[c]->setText(c_.texts.Strings(names[c]) + QStringLiteral("\r\n") + c_.texts.Strings(TxtCarrierTemp) +
                                        QStringLiteral(" ") + Format(f.circuitTemp, QStringLiteral("0.0")) + QStringLiteral("°C"));
    }
    circuitCaption_[3]->setText(c_.texts.Strings(TxtBrineCircuit) + QStringLiteral("\r\n") + c_.texts.Strings(TxtBrineTemp) +
                                QStringLiteral(" ") + Format(h.brineTemp, QStringLiteral("0.0")) + QStringLiteral("°C"));
}

}  // namespace kr7
