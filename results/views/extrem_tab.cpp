/*
 * Puts a bar chart with a pointer read-out below the shared extreme-value panel. The bars and the
 * read-out both get their hours from hoursAbove, which asks for the current tables at each call,
 * so this window keeps no hours of its own. DrawStaples sets the chart's scale and eventFilter
 * turns pointer pixels back into that scale for Staples_G_MouseMove, so the read-out relies on a
 * chart drawn before. DayTypeMode and SelectedDayType steer both: activated sets them, and
 * TYpd_Click changes the second and redraws. Other redraws come from the panel's recomputation and
 * from a resize.
 */
#include "results/views/extrem_tab.h"

#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "engine/driver/run_tables.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

enum : int {
    WeekdayText = 7578,
    HolidayText = 7579,
    ValuesHereText = 5922,
    HoursText = 5923,
    TemperatureText = 4216,  // the read-out's own spelling
    TotalText = 2872,
    DaytimeText = 4426,
    NightText = 480,
    DegreeText = 3938,
};

// The chart's colours (colour numbers, blue × 65536 + green × 256 + red).
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0;
constexpr std::uint32_t Silver = 0xC0C0C0;
constexpr std::uint32_t LightGrid = 0xE0E0E0;
constexpr std::uint32_t Grey = 0x808080;
// By the rule above, blue 0xC0 with green and red at 0xFF gives light yellow; the next colour
// keeps red alone at 0xFF.
constexpr std::uint32_t LightYellow = 0xC0FFFF;
constexpr std::uint32_t LightRed = 0xC0C0FF;
// The temperature axis runs from 20 °C over 10 K.
constexpr double FirstTemp = 20;
constexpr double XS = 10;

}  // namespace

ExtremTab::ExtremTab(ExtremeWindowContext context, QWidget* parent)
    : ExtremePanelWindow(std::move(context), QStringLiteral("ExtremTab"), parent)
{
    auto indexed = [](const char* base, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i); };
    auto* chart = new QGridLayout;
    Staples_G = Named(new PictureBox(this), QStringLiteral("Staples_G"));
    Staples_G->setMinimumSize(560, 240);
    // Without mouse tracking Qt reports moves only while a button is held, and the read-out would
    // not follow the pointer.
    Staples_G->setMouseTracking(true);
    Staples_G->installEventFilter(this);
    chart->addWidget(Staples_G, 0, 0, 2, 1);
    chart->setColumnStretch(0, 1);

    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        TYpd[i] = Named(new QPushButton(this), indexed("TYpd", i), i == 0 ? WeekdayText : HolidayText);
        // Hidden until activated finds that holidays have settings of their own.
        TYpd[i]->hide();
        buttons->addWidget(TYpd[i]);
        connect(TYpd[i], &QPushButton::clicked, this, [this, i] { TYpd_Click(i); });
    }
    chart->addLayout(buttons, 0, 1);

    MousePlace = Named(new QFrame(this), QStringLiteral("MousePlace"));
    MousePlace->setFrameShape(QFrame::StyledPanel);
    auto* readout = new QGridLayout(MousePlace);
    const int descriptions[5] = {TotalText, DaytimeText, NightText, TemperatureText, HoursText};
    const int sorts[5] = {HoursText, HoursText, HoursText, DegreeText, HoursText};
    std::array<QLabel*, 5> description{}, sort{};
    for (int i = 0; i < 5; ++i) {
        description[i] = Named(new QLabel(MousePlace), indexed("Description", i), descriptions[i]);
        description[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Value[i] = Named(new QLabel(MousePlace), indexed("Value", i));
        Value[i]->setAlignment(Qt::AlignCenter);
        Value[i]->setMinimumWidth(60);
        sort[i] = Named(new QLabel(MousePlace), indexed("Sort", i), sorts[i]);
    }
    WT_Text = Named(new QLabel(MousePlace), QStringLiteral("WT_Text"));
    QFont bold = WT_Text->font();
    bold.setBold(true);
    bold.setPointSize(12);
    WT_Text->setFont(bold);
    auto* label1 = Named(new QLabel(MousePlace), QStringLiteral("Label1"), ValuesHereText);
    // Hours and temperature at the pointer, then the day type and the hours above that temperature.
    const int order[5] = {4, 3, 0, 1, 2};
    // Index 0 first puts in two rows of full width, so the rows become: pointer hours,
    // temperature, day type, heading, total, day, night.
    int row = 0;
    for (int i : order) {
        if (i == 0) {
            readout->addWidget(WT_Text, row++, 0, 1, 3);
            readout->addWidget(label1, row++, 0, 1, 3);
        }
        readout->addWidget(description[i], row, 0);
        readout->addWidget(Value[i], row, 1);
        readout->addWidget(sort[i], row, 2);
        ++row;
    }
    MousePlace->hide();
    chart->addWidget(MousePlace, 1, 1, Qt::AlignTop);
    // The base constructor has filled rows 0 to 2 of this grid, so the chart takes row 3.
    panelGrid()->addLayout(chart, 3, 0);
}

bool ExtremTab::Form_Load() { return ExtremePanelWindow::Form_Load(); }

void ExtremTab::activated()
{
    // Every activation starts again with the weekday when holidays have settings of their own.
    const bool apart = context().dayTypesApart && context().dayTypesApart();
    DayTypeMode = apart;
    WT_Text->setVisible(apart);
    for (QPushButton* b : TYpd)
        b->setVisible(apart);
    // The button handler that follows runs only when the day types are apart; this reset covers
    // the other case.
    SelectedDayType = 0;
    if (apart)
        TYpd_Click(0);
    // The base translates by the Tag numbers, so it runs after TYpd_Click has put the weekday's
    // number on WT_Text.
    ExtremePanelWindow::activated();
}

// Switches the chart to one day type, 0 for weekday and 1 for holiday. The read-out's figures are
// left alone until the pointer moves again.
void ExtremTab::TYpd_Click(int index)
{
    // The button of the day type shown is disabled, which marks the choice.
    TYpd[0]->setEnabled(index != 0);
    TYpd[1]->setEnabled(index != 1);
    WT_Text->setProperty("Tag", index == 0 ? int(WeekdayText) : int(HolidayText));
    WT_Text->setText(context().texts.Strings(index == 0 ? WeekdayText : HolidayText));
    SelectedDayType = std::int16_t(index);
    DrawStaples();
}

// Gives 0 when there are no tables yet, so the chart can be drawn as an empty grid. The dayType
// argument counts from 1, while SelectedDayType counts from 0 and is passed on only in
// DayTypeMode.
std::int32_t ExtremTab::hoursAbove(std::int16_t dayPart, float limit, std::int16_t dayType) const
{
    const RunTables* t = context().results ? context().results() : nullptr;
    if (!t)
        return 0;
    return SetHr(*t, dayPart, limit, dayType, DayTypeMode ? std::optional<std::int16_t>(SelectedDayType) : std::nullopt);
}

void ExtremTab::DrawStaples()
{
    if (!Staples_G)
        return;
    // The scale holds the weekday's largest total, in either mode.
    double top = 1;
    for (int T = 20; T <= 30; ++T)
        top = std::max<double>(top, double(hoursAbove(1, float(T), 1)) + hoursAbove(2, float(T), 1));
    // The largest total started at 1, so the scale is never asked for with a height of zero.
    const ExtremeChartScale s = ExtremeChartScaleFor(top);
    const double YS = s.YS;
    PictureBox& g = *Staples_G;
    g.Cls();
    // The top edge gets the larger y, so hours grow upwards. The margins leave room for the
    // figures: x runs from -1.5 to 11 around an axis of 0 to 10.
    g.Scale(-0.15 * XS, 1.01 * YS, 1.1 * XS, -0.1 * YS);
    g.FilledBox(-0.15 * XS, 1.01 * YS, 1.1 * XS, -0.1 * YS, White);
    if (DayTypeMode) {
        const std::uint32_t edge = SelectedDayType == 0 ? LightYellow : LightRed;
        g.Box(-0.15 * XS, 1.01 * YS, 1.1 * XS, -0.1 * YS, edge);
    }
    for (int x = 1; x <= 10; ++x)
        g.Line(x, 0, x, YS, Silver);
    // The small allowance keeps the line at YS itself when repeated adding of the step ends a
    // rounding error above it.
    for (double y = 0; y <= YS + 1e-9; y += s.minor)
        g.Line(0, y, XS, y, LightGrid);
    for (double y = 0; y <= YS + 1e-9; y += s.major)
        g.Line(0, y, XS, y, Silver);
    g.Line(0, 0, 0, YS, Black);
    g.Line(0, 0, XS, 0, Black);
    for (int T = 20; T <= 30; ++T) {
        // The tick of T lies at T - 20; the further 0.2 moves the figure left, to stand about
        // under its line (25 starts at 4.8).
        g.CurrentX = T - 20.2;
        g.CurrentY = -0.04 * YS;
        g.Print(QString::number(T));
    }
    for (double y = 0; y <= YS + 1e-9; y += s.major) {
        g.CurrentX = -0.14 * XS;
        g.CurrentY = y - 0.004 * YS;
        g.Print(QString::number(y));
    }
    if (DayTypeMode) {
        g.CurrentX = 0.75 * XS;
        g.CurrentY = 0.75 * YS;
        g.Print(WT_Text->text());
    }
    // The tables' day type is one above the button index; without separate day types the weekday's
    // number 1 is used.
    const std::int16_t d = DayTypeMode ? std::int16_t(SelectedDayType + 1) : std::int16_t(1);
    for (int k = 0; k < 100; ++k) {
        // One bar for each tenth of a degree: k = 15 gives 21.5 °C and a bar from 1.5 to 1.6, and
        // k = 99 ends the axis at 10.
        const float T = float(FirstTemp + 0.1 * k);
        const double a = hoursAbove(1, T, d), b = hoursAbove(2, T, d);
        const double x = T - FirstTemp;
        g.FilledBox(x, 0, x + 0.1, b, Grey);
        g.FilledBox(x, b, x + 0.1, a + b, Silver);
        // The outlines follow both fills, so the upper fill does not paint over the edge between
        // night and day.
        g.Box(x, 0, x + 0.1, b, Black);
        g.Box(x, b, x + 0.1, a + b, Black);
    }
    g.update();
}

// The first call makes the read-out visible. Positions in the margins are not cut off: x = -1
// reads as 19 °C.
void ExtremTab::Staples_G_MouseMove(double x, double y)
{
    MousePlace->show();
    const float T = float(x + FirstTemp);
    const std::int16_t d = DayTypeMode ? std::int16_t(SelectedDayType + 1) : std::int16_t(1);
    const double a = hoursAbove(1, T, d), b = hoursAbove(2, T, d);
    Value[0]->setText(Format(a + b, QStringLiteral("0")));
    Value[1]->setText(Format(a, QStringLiteral("0")));
    Value[2]->setText(Format(b, QStringLiteral("0")));
    Value[3]->setText(Format(T, QStringLiteral("0.0")));
    Value[4]->setText(Format(y, QStringLiteral("0")));
}

bool ExtremTab::eventFilter(QObject* watched, QEvent* event)
{
    // The size test keeps the division below from meeting a zero width or height. Half way across,
    // x is -1.5 + 0.5 × 12.5 = 4.75, read as 24.75 °C.
    if (watched == Staples_G && event->type() == QEvent::MouseMove && Staples_G->width() > 0 && Staples_G->height() > 0) {
        const QPointF p = static_cast<QMouseEvent*>(event)->position();
        Staples_G_MouseMove(Staples_G->ScaleLeft() + p.x() / Staples_G->width() * Staples_G->ScaleWidth(),
                            Staples_G->ScaleTop() + p.y() / Staples_G->height() * Staples_G->ScaleHeight());
    }
    if (watched == Staples_G && event->type() == QEvent::Resize)
        DrawStaples();
    // Both events are passed on, so the picture box still handles its own moves and resizes.
    return ExtremePanelWindow::eventFilter(watched, event);
}

}  // namespace kr7
