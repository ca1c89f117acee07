#include "results/views/show_pattern.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "engine/driver/run_tables.h"
#include "engine/hvac/day_course_texts.h"
#include "engine/hvac/day_pattern.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

enum PatternText {
    PtCaption = 6570,
    PtFictiveTemp = 6571,
    PtNotCalculated = 6572,
    PtNightCooling = 21,
    PtNightCoolingRef = 6573,
    PtStaticDay = 6574,
    PtStaticNight = 6575,
    PtMeanDay = 6576,
    PtMeanNight = 6577,
    PtAverage = 6578,
    PtMean = 497,
    PtStartHour = 6587,
    PtStartTemp = 6579,
    PtStopTemp = 6580,
    PtTowardTemp = 6581,
    PtTimeConstant = 6582,
    PtStore = 6583,
    PtDrawRef = 6584,
    PtReset = 646,
    PtStep = 6585,
    PtOk = 6586,
    PtCancel = 15,
    PtDay = 481,
    PtNight = 480,
};

constexpr std::uint32_t Yellow = 0xFFFF;
constexpr std::uint32_t Red = 0xFF;
constexpr std::uint32_t Blue = 0xFF0000;
constexpr std::uint32_t Black = 0;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t DarkGreen = 0xC000;

// The outdoor-temperature scale: a press anywhere picks the temperature under the pointer.
class ScaleStrip : public PictureBox {
public:
    using PictureBox::PictureBox;
    std::function<void(double)> pressed;

protected:
    // The scale is drawn at every size: the outdoor temperatures -50..50 from left to right.
    void resizeEvent(QResizeEvent* event) override
    {
        PictureBox::resizeEvent(event);
        Scale(-50, 1, 50, 0);
        Cls();
        FilledBox(-50, 1, 50, 0, 0xE0E0E0);
        for (int t = -50; t <= 50; t += 10)
            Line(t, 1, t, 0.4, 0);
        Line(-50, 0.5, 50, 0.5, 0);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (pressed && width() > 0)
            pressed(event->position().x() / width());
    }
};

QLineEdit* Box(QWidget* parent, const QString& name, const QString& text = {}, int width = 64)
{
    auto* e = Named(new QLineEdit(text, parent), name);
    e->setMaximumWidth(width);
    return e;
}

QString PointText(double v) { return QString::number(v, 'g', 7); }

}  // namespace

std::array<float, 2> PatternAxisLimits(float hi, float lo)
{
    return {float(10.0 * std::floor(hi / 10.0 + 1.0)), float(10.0 * std::floor(lo / 10.0 - 1.0))};
}

int PatternGridStep(double span) { return span < 20 ? 1 : (span < 40 ? 5 : 10); }

std::optional<int> PatternClassOfTemperature(const Array<float, 2>& ClassTemp, float Q)
{
    for (int i = -100; i <= 100; ++i)
        if (ClassTemp(2, i) < Q && Q < ClassTemp(1, i))
            return i;
    for (int i = -100; i <= 99; ++i)
        if (ClassTemp(1, i) < Q && Q < ClassTemp(1, i + 1))
            return i;
    for (int i = -100; i <= 99; ++i)
        if (ClassTemp(2, i) < Q && Q < ClassTemp(2, i + 1))
            return i;
    for (int i = -100; i <= 100; ++i)
        if (Q < ClassTemp(1, i))
            return i;
    return std::nullopt;
}

void StorePatternReference(const Array<PatternPeriod, 2>& table, Array<PatternPeriod, 2>& reference)
{
    for (int c = -100; c <= 100; ++c) {
        reference(1, c).NightCooling = table(1, c).NightCooling;
        for (int q = 1; q <= 4; ++q) {
            PatternPeriod& r = reference(q, c);
            const PatternPeriod& s = table(q, c);
            const std::int16_t nightCooling = r.NightCooling;
            const float staticTemp = r.StaticTemp;
            r = s;
            r.NightCooling = nightCooling;
            r.StaticTemp = staticTemp;
        }
    }
}

ShowPattern::ShowPattern(DayPatternContext context, QWidget* parent) : QWidget(parent, Qt::Window), c_(std::move(context))
{
    setObjectName(QStringLiteral("ShowPattern"));
    setProperty("Tag", int(PtCaption));
    auto* top = new QVBoxLayout(this);

    // The outdoor-temperature scale with its figures, the picked temperature and the class shown.
    auto* scaleRow = new QHBoxLayout;
    auto* scaleBox = new QVBoxLayout;
    scaleBox->setSpacing(0);
    auto* strip = new ScaleStrip(this);
    strip_ = Named(strip, QStringLiteral("Picture1"));
    strip_->setFixedHeight(18);
    strip->pressed = [this](double share) { qtemp_->setText(PointText(float(share * 100.0 - 50.0))); };
    scaleBox->addWidget(strip_);
    auto* figures = new QHBoxLayout;
    for (int i = 0; i <= 10; ++i) {
        auto* d = Named(new QLabel(QString::number(-50 + 10 * i), this), QStringLiteral("scdig_%1").arg(i));
        figures->addWidget(d, 1, Qt::AlignCenter);
    }
    scaleBox->addLayout(figures);
    scaleRow->addLayout(scaleBox, 1);
    qtemp_ = Box(this, QStringLiteral("Qtemp"), QStringLiteral("0"));
    scaleRow->addWidget(qtemp_, 0, Qt::AlignTop);
    scaleRow->addSpacing(20);
    scaleRow->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), PtFictiveTemp), 0, Qt::AlignTop);
    ftempiin_ = Box(this, QStringLiteral("Ftempiin"), QStringLiteral("25"));
    scaleRow->addWidget(ftempiin_, 0, Qt::AlignTop);
    top->addLayout(scaleRow);

    // The chart with its axis limits and the clock times under it.
    auto* chartRow = new QGridLayout;
    // The chart carries the night-cooling marks at its top right and the notice of a class that was not
    // calculated over its middle.
    graf_ = Named(new PictureBox(this), QStringLiteral("Graf"));
    graf_->setMinimumSize(560, 300);
    auto* over = new QVBoxLayout(graf_);
    nattkyl1_ = Named(new QLabel(graf_), QStringLiteral("Nattkyl1"), PtNightCooling);
    nattkyl2_ = Named(new QLabel(graf_), QStringLiteral("Nattkyl2"), PtNightCoolingRef);
    over->addWidget(nattkyl1_, 0, Qt::AlignRight);
    over->addWidget(nattkyl2_, 0, Qt::AlignRight);
    nattkyl1_->hide();
    nattkyl2_->hide();
    showit_ = Named(new QWidget(graf_), QStringLiteral("showit"));
    auto* showitLayout = new QVBoxLayout(showit_);
    auto* message = Named(new QLabel(showit_), QStringLiteral("Temp"), PtNotCalculated);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setAutoFillBackground(true);
    showitLayout->addWidget(message);
    showit_->hide();
    over->addStretch(1);
    over->addWidget(showit_);
    over->addStretch(1);
    chartRow->addWidget(graf_, 0, 0, 3, 1);
    max_ = Box(this, QStringLiteral("max"), QStringLiteral("30"), 50);
    min_ = Box(this, QStringLiteral("min"), QStringLiteral("15"), 50);
    chartRow->addWidget(max_, 0, 1, Qt::AlignTop);
    chartRow->addWidget(min_, 2, 1, Qt::AlignBottom);
    auto* times = new QHBoxLayout;
    const char* clock[4] = {"8:00", "18:00", "8:00", "24:00"};
    const int stretch[] = {10, 6, 8};  // hours 0, 10, 16, 24 of the axis
    times->addWidget(Named(new QLabel(QString::fromLatin1(clock[0]), this), QStringLiteral("Label4_0")));
    times->addStretch(stretch[0]);
    times->addWidget(Named(new QLabel(QString::fromLatin1(clock[1]), this), QStringLiteral("Label4_1")));
    times->addStretch(stretch[1]);
    times->addWidget(Named(new QLabel(QString::fromLatin1(clock[3]), this), QStringLiteral("Label4_3")));
    times->addStretch(stretch[2]);
    times->addWidget(Named(new QLabel(QString::fromLatin1(clock[2]), this), QStringLiteral("Label4_2")));
    chartRow->addLayout(times, 3, 0);
    top->addLayout(chartRow, 1);

    // The table of the four segments: day first and second, night first and second.
    auto* table = new QGridLayout;
    table->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), PtDay), 0, 1, 1, 2, Qt::AlignCenter);
    table->addWidget(Named(new QLabel(this), QStringLiteral("Label3"), PtNight), 0, 3, 1, 2, Qt::AlignCenter);
    struct Row {
        const char* label;
        int text;
        const char* box;
        std::array<QLineEdit*, 4>* boxes;
    };
    const Row rows[] = {{"nrtex", 0, "nrtex", &nrtex_},
                        {"Label9", PtAverage, "Aver", &aver_},
                        {"Label8", PtStartHour, "St", &st_},
                        {"Label5", PtStartTemp, "Starttemp", &starttemp_},
                        {"Label6", PtStopTemp, "Stopptemp", &stopptemp_},
                        {"Label7", PtTowardTemp, "totemp", &totemp_},
                        {"Ltidsk", PtTimeConstant, "KURVF", &kurvf_}};
    int r = 1;
    for (const Row& row : rows) {
        if (row.text != 0)
            table->addWidget(Named(new QLabel(this), QString::fromLatin1(row.label), row.text), r, 0);
        for (int i = 0; i < 4; ++i) {
            QLineEdit* e = Box(this, QStringLiteral("%1_%2").arg(QString::fromLatin1(row.box)).arg(i), {}, 90);
            e->setReadOnly(true);
            e->setProperty("DataText", true);
            if (row.boxes == &st_)
                e->setStyleSheet(QStringLiteral("background: #FFFFC0"));
            table->addWidget(e, r, 1 + i);
            (*row.boxes)[i] = e;
        }
        ++r;
    }
    const int meanText[2] = {PtMeanDay, PtMeanNight};
    const int staticText[2] = {PtStaticDay, PtStaticNight};
    for (int i = 0; i < 2; ++i) {
        table->addWidget(Named(new QLabel(this), QStringLiteral("Label10_%1").arg(i), meanText[i]), r, 2 * i, 1, 1,
                         Qt::AlignRight);
        // Until the first drawing the boxes say what they will hold.
        medel_[i] = Box(this, QStringLiteral("Medel_%1").arg(i), c_.texts.Strings(PtMean), 90);
        medel_[i]->setStyleSheet(QStringLiteral("background: #80FF80"));
        table->addWidget(medel_[i], r, 2 * i + 1);
        table->addWidget(Named(new QLabel(this), QStringLiteral("Label10_%1").arg(i + 2), staticText[i]), r + 1,
                         2 * i, 1, 1, Qt::AlignRight);
        sttemp_[i] = Box(this, QStringLiteral("Sttemp_%1").arg(i), {}, 90);
        table->addWidget(sttemp_[i], r + 1, 2 * i + 1);
    }
    top->addLayout(table);

    // The tools: store and draw the reference, reset, one degree down or up, a sweep, and closing.
    auto* tools = new QHBoxLayout;
    auto* store = Named(new QPushButton(this), QStringLiteral("Store1"), PtStore);
    drawRef_ = Named(new QCheckBox(this), QStringLiteral("DrawRef"), PtDrawRef);
    nollställ_ = Named(new QCheckBox(this), QStringLiteral("nollställ"), PtReset);
    auto* minska = Named(new QPushButton(QStringLiteral("-"), this), QStringLiteral("minska"));
    auto* öka = Named(new QPushButton(QStringLiteral("+"), this), QStringLiteral("öka"));
    minska->setMaximumWidth(30);
    öka->setMaximumWidth(30);
    steg1_ = Box(this, QStringLiteral("steg1"), QStringLiteral("25"), 44);
    steg2_ = Box(this, QStringLiteral("steg2"), QStringLiteral("35"), 44);
    auto* stega = Named(new QPushButton(this), QStringLiteral("stega"), PtStep);
    auto* ok = Named(new QPushButton(this), QStringLiteral("OK"), PtOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), PtCancel);
    for (QWidget* w : std::initializer_list<QWidget*>{store, drawRef_, nollställ_, minska, öka, steg1_, steg2_, stega})
        tools->addWidget(w);
    tools->addStretch(1);
    tools->addWidget(ok);
    tools->addWidget(cancel);
    top->addLayout(tools);

    connect(ftempiin_, &QLineEdit::textChanged, this, [this] { rita(2.0 * number(ftempiin_)); });
    connect(qtemp_, &QLineEdit::textChanged, this, [this] { Qtemp_Change(); });
    connect(minska, &QPushButton::clicked, this, [this] { ftempiin_->setText(PointText(number(ftempiin_) - 1)); });
    connect(öka, &QPushButton::clicked, this, [this] { ftempiin_->setText(PointText(number(ftempiin_) + 1)); });
    connect(stega, &QPushButton::clicked, this, [this] { stega_Click(); });
    connect(store, &QPushButton::clicked, this, [this] { Store1_Click(); });
    connect(nollställ_, &QCheckBox::clicked, this, [this] { nollställ_Click(); });
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    SetFormLanguageTexts(*this, c_.texts);
}

double ShowPattern::number(const QLineEdit* box) const { return NumValueOrZero(box->text()); }

void ShowPattern::Form_Load()
{
    const RunTables* run = c_.run ? c_.run() : nullptr;
    float hi = -999;
    float lo = 999;
    try {
        if (run) {
            const int U = c_.userDay ? c_.userDay() : 1;
            for (int c = std::max<int>(-100, run->Kv_MinTempClass(0)); c <= std::min<int>(100, run->Kv_MaxTempClass(0)); ++c) {
                hi = std::max(hi, run->Lv_InDoorTempCase(U, 0, c));
                lo = std::min(lo, run->Lv_InDoorTempCase(U, -1, c));
            }
        }
    } catch (const RuntimeError&) {
        // Tables without a class range leave the start values.
    }
    const std::array<float, 2> limits = PatternAxisLimits(hi, lo);
    max_->setText(PointText(limits[0]));
    min_->setText(PointText(limits[1]));
}

void ShowPattern::nollställ_Click()
{
    const double top = number(max_);
    const double bottom = number(min_);
    // A scale of no height has nothing to draw into.
    if (top == bottom)
        return;
    graf_->Scale(0, top, 24, bottom);
    chartSet_ = true;
    graf_->Cls();
    graf_->FilledBox(0, top, 24, bottom, 0x80FF);
    graf_->FilledBox(0, top, 10, bottom, 0xFFFFC0);
    graf_->FilledBox(10, top, 24, bottom, 0xC0C0C0);
    const double low = std::min(top, bottom);
    const double high = std::max(top, bottom);
    const int s = PatternGridStep(high - low);
    // Lines closer together than the chart's pixel rows cross every row: the chart is painted white at
    // once, the picture they would give, where a scale of 1E+40 °C drew lines for longer than the
    // program runs.
    const double rows = std::max(1, graf_->picture().height());
    if (!((high - low) / s <= rows)) {
        graf_->FilledBox(0, top, 24, bottom, White);
    } else {
        for (double y = low; y <= high + 1e-9; y += s)
            graf_->Line(0, y, 24, y, White);
    }
    for (int x = 1; x <= 23; ++x)
        graf_->Line(x, top, x, bottom, White);
}

void ShowPattern::drawSegment(int mode, int q, int c, std::uint32_t colour, const Array<PatternPeriod, 2>& table)
{
    const PatternPeriod& R = table(q, c);
    if (mode == 0) {
        const std::optional<hvac::PatternRowTexts> row = hvac::PatternRow(table, q, c, c_.texts, QLocale::system());
        if (!row)
            return;
        if (row->startLine)
            graf_->Line(R.StartHour, number(max_), R.StartHour, number(min_), DarkGreen);
        writeSegmentTexts(q, c, table);
        if (!row->curve)
            return;
    }
    const hvac::PatternCurve curve = hvac::PatternCurvePoints(R);
    for (int i = 1; i < curve.count; ++i)
        graf_->Line(curve.t[i - 1], curve.T[i - 1], curve.t[i], curve.T[i], colour);
}

bool ShowPattern::writeSegmentTexts(int q, int c, const Array<PatternPeriod, 2>& table)
{
    const std::optional<hvac::PatternRowTexts> row = hvac::PatternRow(table, q, c, c_.texts, QLocale::system());
    if (!row)
        return false;
    const int col = row->row;
    nrtex_[col]->setText(row->nrtex);
    st_[col]->setText(row->st);
    starttemp_[col]->setText(row->Starttemp);
    stopptemp_[col]->setText(row->Stopptemp);
    aver_[col]->setText(row->Aver);
    totemp_[col]->setText(row->totemp);
    kurvf_[col]->setText(row->KURVF);
    emptyShown_[col] = table(q, c).Nr < 1;
    return true;
}

void ShowPattern::followLanguage()
{
    // Only the text of a segment not computed is a text of the language; the figures beside it stay
    // those of the drawing, even when a calculation since has left other figures in the tables (the
    // chart still shows the drawn ones until the user draws again).
    for (int col = 0; col < 4; ++col)
        if (emptyShown_[col])
            st_[col]->setText(c_.texts.Strings(hvac::DayCourseText::EmptyPeriod));
}

void ShowPattern::rita(double value)
{
    const RunTables* run = c_.run ? c_.run() : nullptr;
    if (!run)
        return;
    try {
        if (!(std::abs(value) <= 1000))
            return;
        const int c = CInt(value);
        const Array<PatternPeriod, 2>& table = run->dayCourse.Pv_PatternPeriod;
        // A class outside the tables draws nothing and leaves the chart as it was.
        if (!table.contains(1, c))
            return;
        const int U = c_.userDay ? c_.userDay() : 1;
        showit_->setVisible(table(1, c).Nr == 0);
        // The first drawing lays out the chart's hours and degrees, later ones accumulate on it: without
        // that the day would be drawn in the picture's pixels, a few dots in its corner.
        if (nollställ_->isChecked() || !chartSet_)
            nollställ_Click();
        const std::array<float, 3> limits = c_.limits ? c_.limits(U) : std::array<float, 3>{};
        graf_->Line(0, limits[0] + 0.01, 24, limits[0] + 0.01, Yellow);
        graf_->Line(0, limits[1], 24, limits[1], Red);
        graf_->Line(0, limits[2], 24, limits[2], Blue);
        nattkyl2_->hide();
        if (drawRef_->isChecked() && c_.reference) {
            nattkyl2_->setVisible((*c_.reference)(1, c).NightCooling == 1);
            for (int q = 1; q <= 4; ++q)
                drawSegment(1, q, c, Yellow, *c_.reference);
        }
        nattkyl1_->setVisible(table(1, c).NightCooling == 1);
        for (int q = 1; q <= 4; ++q)
            drawSegment(0, q, c, Black, table);
        const QLocale locale = QLocale::system();
        const float day = run->Lv_InDoorTempCase(U, 1, c);
        const float night = run->Lv_InDoorTempCase(U, 2, c);
        medel_[0]->setText(EditableNumberText(day, 'g', 7, locale));
        medel_[1]->setText(EditableNumberText(night, 'g', 7, locale));
        sttemp_[0]->setText(EditableNumberText(table(1, c).StaticTemp, 'g', 7, locale));
        sttemp_[1]->setText(EditableNumberText(table(2, c).StaticTemp, 'g', 7, locale));
        graf_->Line(0, day, 10, day, Black);
        graf_->Line(10, night, 24, night, Black);
    } catch (const RuntimeError&) {
        // A drawing that fails keeps what it drew so far.
    }
}

void ShowPattern::Qtemp_Change()
{
    const RunTables* run = c_.run ? c_.run() : nullptr;
    if (!run)
        return;
    const std::optional<int> i = PatternClassOfTemperature(run->climateStep.Kv_MeanOutTemp, float(number(qtemp_)));
    if (i)
        ftempiin_->setText(PointText(*i / 2.0));
}

void ShowPattern::stega_Click()
{
    const double from = 2.0 * number(steg1_);
    const double to = 2.0 * number(steg2_);
    // Only the classes of the tables can be drawn; a sweep beyond them stops at their ends.
    for (double i = std::max(from, -101.0); i <= std::min(to, 101.0); i += 1)
        rita(i);
}

void ShowPattern::Store1_Click()
{
    const RunTables* run = c_.run ? c_.run() : nullptr;
    if (run && c_.reference)
        StorePatternReference(run->dayCourse.Pv_PatternPeriod, *c_.reference);
}

}  // namespace kr7
