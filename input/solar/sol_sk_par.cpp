#include "input/solar/sol_sk_par.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/screen_fit.h"
#include "model/project/construction_working_copy.h"
#include "model/project/input_ranges.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace kr7 {

namespace {
// The start and stop temperatures of the shading take any temperature (the graph cuts one beyond
// -50..50 °C off at its edge); a factor lies within ten times the sun either way.
constexpr InputRange AnyTemperature = input_ranges::AnyFinite;

enum : int {
    TitleText = 3015,
    StandardTabText = 4884,
    AdvancedTabText = 4885,
    FacadeHeadText = 4886,
    FirstOptionText = 4887,  // 4887..4892 the six standard options
    VerticalText = 4893,
    DirectText = 4894,
    DiffuseText = 4895,
    WinterDiffuseText = 4928,  // the winter box's own caption
    WinterText = 4870,
    WinterLimitText = 4896,
    SummerLimitText = 4897,
    SummerText = 4869,
    UndampedText = 3018,
    NoRadiationText = 3019,
    MoreLightText = 3020,
    OutdoorText = 1004,
    DirectRadiationText = 1138,
    DiffuseRadiationText = 1137,
    AtText = 1135,
    LimitsText = 3021,
    SwitchText = 1140,
    InvertedText = 1141,
    BetweenText = 1142,
    AndText = 1143,
    InvertedMessage1 = 1144,
    InvertedMessage2 = 1145,
    OutOfRangeText = 1146,
    ContinueText = 4042,
    SameText = 3527,
    ValidForText = 3528,
    RoofText = 4902,
    ShowDataText = 623,
    DegreeText = 3140,
    NoClimateText = 4898,
    FactorFieldText = 4899,
    TemperatureFieldText = 1004,
    OkText = 286,
    CancelText = 287,
    LookAtAllText = 624,
    ColdPartText = 625,
    WarmPartText = 626,
    DirectHeadText = 627,
    DiffuseHeadText = 628,
    StartTempText = 629,
    StopTempText = 630,
    SetText = 631,
    ReadText = 632,
    UnaffectedText = 633,
    BlockedText = 634,
    UseNewDataText = 4900,
    SaveTitleText = 4901,
};

// The columns of the all-facades table.
const char* const TableColumns[6] = {"Datadir1", "Datadiff1", "Datatemp1", "Datatemp2", "Datadir2", "Datadiff2"};

// The direction texts of the facades roof, south, east, west, north.
constexpr int FacadeTexts[5] = {RoofText, 620, 618, 619, 617};

QString numberText(float v) { return PlainText(DynamicValue(v)); }

// A box of the editor as the user types in it: its leading number, 0 for none and for a number too
// large for the picture; the box's own check refuses such a text when the user leaves it or presses OK,
// and the text it shows again is read back the same way.
float typedValue(const QString& text)
{
    const double v = NumValueOrZero(text);
    return std::isfinite(v) && std::fabs(v) <= 1e6 ? float(v) : 0.0f;
}

// A temperature box as the user types in it: its leading number as a Single, 0 for none. The picture
// places no line by the temperatures, so any number the box accepts is the one OK writes.
float typedTemperature(const QString& text)
{
    const double v = NumValueOrZero(text);
    return std::isfinite(v) && std::fabs(v) <= double(std::numeric_limits<float>::max()) ? float(v) : 0.0f;
}

}  // namespace

// The principle picture: the cold factors left, the warm factors right and the change between.
// One pointer line: a segment between two points of its parent, drawn in a widget that just holds it.
class SolSkPar::PointerLine : public QWidget {
public:
    explicit PointerLine(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void place(QPoint from, QPoint to)
    {
        from_ = from;
        to_ = to;
        setGeometry(QRect(from, to).normalized().adjusted(-1, -1, 1, 1));
        raise();
        update();
    }
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(from_ - pos(), to_ - pos());
    }

private:
    QPoint from_, to_;
};

class SolSkPar::Principle : public QWidget {
public:
    explicit Principle(const SolSkPar& owner, QWidget* parent) : QWidget(parent), owner_(owner)
    {
        setObjectName(QStringLiteral("Pic"));
        setMinimumSize(300, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const ShadeSet& s = owner_.set_;
        // x from -50 to 50, y from 1.2 (top) to -0.2 (bottom).
        auto pt = [this](double x, double y) { return QPointF((x + 50) / 100 * width(), (1.2 - y) / 1.4 * height()); };
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(pt(-50, 0), pt(50, 0));
        p.setPen(QPen(QColor(192, 192, 192), 1, Qt::DotLine));
        for (int i = 1; i <= 10; ++i)
            p.drawLine(pt(-50, i / 10.0), pt(50, i / 10.0));
        const float d0 = s.factors[0], d1 = s.factors[1], f0 = s.factors[2] + 0.01f, f1 = s.factors[3] + 0.01f;
        auto line = [&](const QColor& c, int w, double x1, double y1, double x2, double y2) {
            p.setPen(QPen(c, w));
            p.drawLine(pt(x1, y1), pt(x2, y2));
        };
        if (s.start == s.stop) {
            line(Qt::black, 2, 0, 0, 0, 1);
            line(Qt::red, 3, -50, d0, 0, d0);
            line(Qt::blue, 3, -50, f0, 0, f0);
            line(Qt::red, 3, 0.01, d0, 0.01, d1);
            line(Qt::blue, 3, 0, f0, 0, f1);
            line(Qt::red, 3, 0, d1, 50, d1);
            line(Qt::blue, 3, 0, f1, 50, f1);
        } else {
            line(Qt::black, 2, -30, 0, -30, 1);
            line(Qt::black, 2, 30, 0, 30, 1);
            line(Qt::red, 3, -50, d0, -30, d0);
            line(Qt::blue, 3, -50, f0, -30, f0);
            line(Qt::red, 3, -30, d0, 30, d1);
            line(Qt::blue, 3, -30, f0, 30, f1);
            line(Qt::red, 3, 30, d1, 50, d1);
            line(Qt::blue, 3, 30, f1, 50, f1);
        }
    }

private:
    const SolSkPar& owner_;
};

// The graph of the all-facades table: every facade's factors over the outdoor temperature, the chosen
// facade drawn strong.
class SolSkPar::FacadeGraph : public QWidget {
public:
    explicit FacadeGraph(const SolSkPar& owner, QWidget* parent) : QWidget(parent), owner_(owner)
    {
        setObjectName(QStringLiteral("Graph2"));
        setMinimumSize(500, 150);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // x from -50 to 50 °C, y from 1.3 (top) to -0.3 (bottom).
        auto pt = [this](double x, double y) { return QPointF((x + 50) / 100 * width(), (1.3 - y) / 1.6 * height()); };
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(pt(-50, 0), pt(50, 0));
        p.drawLine(pt(-50, 1), pt(50, 1));
        // The temperature axis: a tick every 2 °C, a longer one and a label every 10 °C, the unit at the
        // right end; the labels stay inside the picture.
        const QFontMetrics fm(font());
        for (int t = -50; t <= 50; t += 2) {
            const bool major = t % 10 == 0;
            p.drawLine(pt(t, 0), pt(t, major ? -0.06 : -0.03));
            if (!major)
                continue;
            const QString label = t == 50 ? QStringLiteral("50 ") + owner_.texts_.Strings(DegreeText) : QString::number(t);
            const double w = fm.horizontalAdvance(label);
            const double x = std::clamp(pt(t, 0).x() - w / 2, 0.0, width() - w);
            p.drawText(QPointF(x, pt(0, -0.07).y() + fm.ascent()), label);
        }
        const ShadingArrays& a = owner_.in_.arrays;
        const int r = owner_.graphRow_;
        const float s = a.onTemp(r, 0), t = a.onTemp(r, 1);
        p.drawLine(pt(s, 0), pt(s, 1));
        p.drawLine(pt(t, 0), pt(t, 1));
        p.drawText(pt(s - 3, 1.12), numberText(s));
        p.drawText(pt(t, 1.12), numberText(t));
        auto curve = [&](int f, const Array<float, 2>& factor, const QColor& colour, int w) {
            const float si = a.onTemp(f, 0), ti = a.onTemp(f, 1), c = factor(f, 0), wv = factor(f, 1);
            p.setPen(QPen(colour, w));
            p.drawLine(pt(-50, c), pt(si, c));
            p.drawLine(pt(si, c), pt(ti, wv));
            p.drawLine(pt(ti, wv), pt(50, wv));
        };
        for (int f = 0; f <= 4; ++f) {
            curve(f, a.factorDiff, QColor(0, 255, 255), 1);
            curve(f, a.factorDir, QColor(255, 192, 192), 1);
        }
        curve(r, a.factorDiff, Qt::blue, 3);
        curve(r, a.factorDir, Qt::red, 2);
    }

private:
    const SolSkPar& owner_;
};

namespace {

// A small drawing of one standard solution (1 film, 2 fixed homogeneous shading, 3 fixed sparse shading,
// 4 awning) in front of a window pane, for the user to tell the solutions apart. It does nothing when
// clicked.
class StandardPicture : public QWidget {
public:
    StandardPicture(int option, QWidget* parent) : QWidget(parent), option_(option)
    {
        setMinimumSize(72, 60);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    int option() const { return option_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(224, 224, 224));
        const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
        // The facade and its window, with the sun above to the left.
        const QRectF pane(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, r.width() * 0.45, r.height() * 0.6);
        p.fillRect(QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.65, r.height()), QColor(192, 192, 192));
        p.fillRect(pane, QColor(192, 224, 255));
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(pane);
        p.setBrush(QColor(255, 255, 0));
        p.drawEllipse(QPointF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.12), r.height() * 0.1, r.height() * 0.1);
        p.setBrush(Qt::NoBrush);
        switch (option_) {
        case 1:  // film: the whole pane tinted
            p.fillRect(pane, QColor(64, 64, 96, 150));
            break;
        case 2:  // fixed homogeneous shading: a solid screen before the pane
            p.fillRect(QRectF(pane.left() - r.width() * 0.12, pane.top() - 3, r.width() * 0.06, pane.height() + 6),
                       QColor(96, 96, 96));
            p.fillRect(QRectF(pane.left() - r.width() * 0.12, pane.top() - 6, pane.width() + r.width() * 0.12, 4),
                       QColor(96, 96, 96));
            break;
        case 3:  // fixed sparse shading: louvres before the pane
            p.setPen(QPen(QColor(96, 96, 96), 2));
            for (int i = 0; i < 6; ++i) {
                const double y = pane.top() + pane.height() * (i + 0.5) / 6;
                p.drawLine(QPointF(pane.left() - r.width() * 0.1, y - 3), QPointF(pane.right(), y + 1));
            }
            break;
        case 4: {  // awning: a cloth from above the pane, folded out over its upper part
            const double top = pane.top() - 4, bottom = pane.top() + pane.height() * 0.4;
            const QPointF cloth[4] = {{pane.left(), top}, {pane.right(), top}, {pane.right() + 6, bottom},
                                      {pane.left() - 6, bottom}};
            p.setBrush(QColor(200, 48, 48));
            p.drawPolygon(cloth, 4);
            p.setBrush(Qt::NoBrush);
            break;
        }
        default:
            break;
        }
    }

private:
    int option_;
};

}  // namespace

SolSkPar::SolSkPar(SolSkParInputs inputs, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), in_(std::move(inputs)), prompt_(prompt), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("SolSkPar"));
    setProperty("Tag", int(TitleText));
    setModal(true);
    build();
}

void SolSkPar::build()
{
    auto* outer = new QVBoxLayout(this);
    SSTab1 = Named(new QTabWidget(this), QStringLiteral("SSTab1"));
    outer->addWidget(SSTab1);

    // Standard solutions per compass direction.
    auto* standard = new QWidget;
    auto* sg = new QGridLayout(standard);
    sg->addWidget(Named(new QLabel(standard), QStringLiteral("Label8"), FacadeHeadText), 0, 0);
    for (int g = 1; g <= 4; ++g) {
        sg->addWidget(Named(new QLabel(standard), QStringLiteral("DirLabels_%1").arg(g + 4), FacadeTexts[g]), g, 0);
        StdSel[std::size_t(g)] = new QButtonGroup(this);
        for (int o = 0; o <= 5; ++o) {
            auto* b = Named(new QRadioButton(standard), QStringLiteral("StdSel%1_%2").arg(g).arg(o), FirstOptionText + o);
            StdSel[std::size_t(g)]->addButton(b, o);
            sg->addWidget(b, g, o + 1);
            connect(b, &QRadioButton::clicked, this, [this, o, g] { ApplyStdSel(o, g); });
        }
    }
    // Drawings of the solutions with a picture of their own, under their column.
    for (int o = 1; o <= 4; ++o)
        sg->addWidget(Named(new StandardPicture(o, standard), QStringLiteral("Picture_%1").arg(o - 1)), 5, o + 1);
    standardValues_ = Named(new QStackedWidget(standard), QStringLiteral("standardValues"));
    Hideit = Named(new QWidget(standardValues_), QStringLiteral("Hideit"));
    valuesPanel_ = Named(new QWidget(standardValues_), QStringLiteral("valuesPanel"));
    standardValues_->addWidget(Hideit);
    standardValues_->addWidget(valuesPanel_);
    auto* values = new QGridLayout(valuesPanel_);
    values->setContentsMargins(0, 0, 0, 0);
    Direction = Named(new QLabel(standard), QStringLiteral("Direction"), VerticalText);
    values->addWidget(Direction, 1, 0);
    const int heads[4] = {WinterText, WinterLimitText, SummerLimitText, SummerText};
    const int columns[6] = {1, 2, 3, 4, 5, 6};
    values->addWidget(Named(new QLabel(standard), QStringLiteral("TAL_0"), heads[0]), 0, 1, 1, 2, Qt::AlignCenter);
    values->addWidget(Named(new QLabel(standard), QStringLiteral("TAL_1"), heads[1]), 0, 3, Qt::AlignCenter);
    values->addWidget(Named(new QLabel(standard), QStringLiteral("TAL_2"), heads[2]), 0, 4, Qt::AlignCenter);
    values->addWidget(Named(new QLabel(standard), QStringLiteral("TAL_3"), heads[3]), 0, 5, 1, 2, Qt::AlignCenter);
    // Boxes 0, 1 winter direct and diffuse, 2 and 3 the limits, 4, 5 summer direct and diffuse.
    const int boxColumn[6] = {columns[0], columns[1], columns[2], columns[3], columns[4], columns[5]};
    for (int i = 0; i < 6; ++i) {
        TA[std::size_t(i)] = Named(new QLineEdit(standard), QStringLiteral("TA_%1").arg(i));
        TA[std::size_t(i)]->setMaximumWidth(80);
        values->addWidget(TA[std::size_t(i)], 2, boxColumn[i]);
        const bool temperature = i == 2 || i == 3;
        fields_.addHeld(TA[std::size_t(i)], temperature ? TemperatureFieldText : FactorFieldText,
                        temperature ? AnyTemperature.min : input_ranges::ShadingFactor.min,
                        temperature ? AnyTemperature.max : input_ranges::ShadingFactor.max);
        onChange(TA[std::size_t(i)], [this] { TA_Change(); });
    }
    const int kinds[6] = {DirectText, WinterDiffuseText, 0, 0, DirectText, DiffuseText};
    for (int i = 0; i < 6; ++i)
        if (kinds[i] != 0)
            values->addWidget(Named(new QLabel(standard), QStringLiteral("TAL_%1").arg(4 + (i < 2 ? i : i - 2)), kinds[i]), 1,
                              boxColumn[i], Qt::AlignCenter);
    sg->addWidget(standardValues_, 6, 0, 1, 7);
    sg->setRowStretch(7, 1);
    SSTab1->addTab(standard, QString());

    // The parameter set of the current facade.
    auto* advanced = new QWidget;
    auto* ag = new QGridLayout(advanced);
    ag->addWidget(Named(new QLabel(advanced), QStringLiteral("Label6_1"), UndampedText), 0, 1, Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) {
        Solv[std::size_t(i)] = Named(new QLineEdit(advanced), QStringLiteral("Solv_%1").arg(i));
        Solv[std::size_t(i)]->setMaximumWidth(80);
        fields_.addHeld(Solv[std::size_t(i)], FactorFieldText, input_ranges::ShadingFactor.min, input_ranges::ShadingFactor.max);
        auto* box = new QVBoxLayout;
        box->addWidget(Named(new QLabel(advanced), QStringLiteral("Label2_%1").arg(i), i < 2 ? DirectRadiationText : DiffuseRadiationText));
        box->addWidget(Solv[std::size_t(i)]);
        box->addStretch();
        // Box i holds factor i: cold factors (0 direct, 2 diffuse) left, warm (1, 3) right.
        ag->addLayout(box, i < 2 ? 1 : 2, i % 2 == 0 ? 0 : 2);
        onChange(Solv[std::size_t(i)], [this, i](const QString& text) {
            if (loading_)
                return;
            set_.factors[std::size_t(i)] = typedValue(text);
            redraw();
        });
    }
    Pic = new Principle(*this, advanced);
    ag->addWidget(Pic, 1, 1, 2, 1);
    auto* axis = new QHBoxLayout;
    axis->addWidget(Named(new QLabel(advanced), QStringLiteral("Label6_0"), NoRadiationText));
    axis->addStretch();
    axis->addWidget(Named(new QLabel(advanced), QStringLiteral("Label6_3"), OutdoorText));
    ag->addLayout(axis, 3, 1);
    ag->addWidget(Named(new QLabel(advanced), QStringLiteral("Label6_2"), MoreLightText), 0, 0);
    auto* temps = new QHBoxLayout;
    Label4 = Named(new QLabel(advanced), QStringLiteral("Label4"), AtText);
    Temp_Low = Named(new QLineEdit(advanced), QStringLiteral("Temp_Low"));
    Temp_High = Named(new QLineEdit(advanced), QStringLiteral("Temp_High"));
    Label5 = Named(new QLabel(advanced), QStringLiteral("Label5"));
    for (QLineEdit* b : {Temp_Low, Temp_High}) {
        b->setMaximumWidth(70);
        fields_.addHeld(b, TemperatureFieldText, AnyTemperature.min, AnyTemperature.max);
    }
    temps->addWidget(Label4);
    temps->addWidget(Temp_Low);
    temps->addWidget(Named(new QLabel(advanced), QStringLiteral("airtemptext_0"), DegreeText));
    temps->addWidget(Label5);
    temps->addWidget(Temp_High);
    temps->addWidget(Named(new QLabel(advanced), QStringLiteral("airtemptext_1"), DegreeText));
    temps->addStretch();
    ag->addLayout(temps, 4, 0, 1, 3);
    Label1 = Named(new QLabel(advanced), QStringLiteral("Label1"), LimitsText);
    ag->addWidget(Label1, 5, 0, 1, 3);
    for (std::size_t i = 0; i < l1.size(); ++i)
        l1[i] = Named(new PointerLine(advanced), QStringLiteral("l1_%1").arg(i));
    for (std::size_t i = 0; i < l2.size(); ++i)
        l2[i] = Named(new PointerLine(advanced), QStringLiteral("l2_%1").arg(i));
    onChange(Temp_Low, [this](const QString& text) {
        if (loading_)
            return;
        set_.start = typedTemperature(text);
        redraw();
    });
    onChange(Temp_High, [this](const QString& text) {
        if (loading_)
            return;
        set_.stop = typedTemperature(text);
        redraw();
    });
    Same = Named(new QCheckBox(advanced), QStringLiteral("Same"), SameText);
    Same->setChecked(true);
    ag->addWidget(Same, 6, 0, 1, 3);
    connect(Same, &QCheckBox::clicked, this, [this] { Same_Click(); });
    auto* facades = Named(new QGroupBox(advanced), QStringLiteral("Shape2"));
    auto* fg = new QGridLayout(facades);
    Facadedescript = Named(new QLabel(facades), QStringLiteral("Facadedescript"), ValidForText);
    fg->addWidget(Facadedescript, 0, 0, 1, 2);
    for (int f = 0; f <= 4; ++f) {
        Facade[std::size_t(f)] = Named(new QCheckBox(facades), QStringLiteral("Facade_%1").arg(f), FacadeTexts[f]);
        ShowData[std::size_t(f)] = Named(new QPushButton(facades), QStringLiteral("ShowData_%1").arg(f), ShowDataText);
        fg->addWidget(Facade[std::size_t(f)], f + 1, 0);
        fg->addWidget(ShowData[std::size_t(f)], f + 1, 1);
        connect(ShowData[std::size_t(f)], &QPushButton::clicked, this, [this, f] {
            in_.facade = std::int16_t(f);
            Form_Load();
        });
    }
    Lookatall = Named(new QPushButton(facades), QStringLiteral("Lookatall"), LookAtAllText);
    fg->addWidget(Lookatall, 6, 0, 1, 2);
    connect(Lookatall, &QPushButton::clicked, this, [this] { Lookatall_Click(); });
    ag->addWidget(facades, 7, 0, 1, 3);
    SSTab1->addTab(advanced, QString());

    buildTable();
    outer->addWidget(AllData);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = Named(new QPushButton(this), QStringLiteral("ok"), OkText);
    cancel_ = Named(new QPushButton(this), QStringLiteral("cancel"), CancelText);
    cancel_->setProperty("CancelsInput", true);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    outer->addLayout(buttons);
    onClick(ok_, [this] { Ok_Click(); });
    onClick(cancel_, [this] { reject(); });
    SetFormLanguageTexts(*this, texts_);
    SSTab1->setTabText(0, texts_.Strings(StandardTabText));
    SSTab1->setTabText(1, texts_.Strings(AdvancedTabText));
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { fitOnScreen(); });
}

// The all-facades table: its two pointer lines run from the start and the stop temperature columns down
// to those temperatures of the chosen facade on the graph.
class SolSkPar::AllDataPanel : public QWidget {
public:
    explicit AllDataPanel(const SolSkPar& owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QLineEdit* lastRow[2] = {owner_.cells_[4][2], owner_.cells_[4][3]};
        const QWidget* graph = owner_.Graph2;
        if (!lastRow[0] || !graph)
            return;
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        const ShadingArrays& a = owner_.in_.arrays;
        for (int k = 0; k < 2; ++k) {
            const float temperature = std::clamp(a.onTemp(owner_.graphRow_, k), -50.0f, 50.0f);
            const QPoint top = lastRow[k]->mapTo(this, QPoint(lastRow[k]->width() / 2, lastRow[k]->height()));
            const QPoint bottom = graph->mapTo(this, QPoint(int((temperature + 50) / 100 * graph->width()), 0));
            p.drawLine(top, bottom);
        }
    }

private:
    const SolSkPar& owner_;
};

void SolSkPar::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Once the window manager has framed and placed it.
    QTimer::singleShot(0, this, [this] { fitOnScreen(); });
}

void SolSkPar::fitOnScreen()
{
    if (isVisible())
        FitOnScreen(*this);
    // The pointer lines follow the boxes and the picture wherever the layout put them.
    placePointerLines();
}

void SolSkPar::buildTable()
{
    AllData = Named(new AllDataPanel(*this, this), QStringLiteral("AllData"));
    auto* layout = new QVBoxLayout(AllData);
    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(AllData), QStringLiteral("DirLabel_6"), ColdPartText), 0, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(Named(new QLabel(AllData), QStringLiteral("DirLabel_7"), WarmPartText), 0, 5, 1, 2, Qt::AlignCenter);
    const int heads[6] = {DirectHeadText, DiffuseHeadText, StartTempText, StopTempText, DirectHeadText, DiffuseHeadText};
    for (int c = 0; c < 6; ++c)
        grid->addWidget(Named(new QLabel(AllData), QStringLiteral("DirLabel_%1").arg(c), heads[c]), 1, c + 1, Qt::AlignCenter);
    for (int r = 0; r <= 4; ++r) {
        grid->addWidget(Named(new QLabel(AllData), QStringLiteral("DirLabels_%1").arg(r), FacadeTexts[r]), r + 2, 0);
        for (int c = 0; c < 6; ++c) {
            auto* box = Named(new QLineEdit(AllData), QStringLiteral("%1_%2").arg(QLatin1String(TableColumns[c])).arg(r));
            box->setMaximumWidth(70);
            cells_[std::size_t(r)][std::size_t(c)] = box;
            grid->addWidget(box, r + 2, c + 1);
            const bool temperature = c == 2 || c == 3;
            fields_.addHeld(box, temperature ? TemperatureFieldText : FactorFieldText,
                            temperature ? AnyTemperature.min : input_ranges::ShadingFactor.min,
                            temperature ? AnyTemperature.max : input_ranges::ShadingFactor.max);
            // A typed number goes into the working copies at once.
            connect(box, &QLineEdit::textEdited, this, [this, r, c] { tableEdited(r, c); });
        }
        auto* set = Named(new QPushButton(AllData), QStringLiteral("SetData_%1").arg(r), SetText);
        auto* read = Named(new QPushButton(AllData), QStringLiteral("ReadData_%1").arg(r), ReadText);
        grid->addWidget(set, r + 2, 7);
        grid->addWidget(read, r + 2, 8);
        connect(read, &QPushButton::clicked, this, [this, r] {
            const int order[6] = {0, 4, 1, 5, 2, 3};  // direct cold, direct warm, diffuse cold, diffuse warm, start, stop
            for (int k = 0; k < 6; ++k)
                CopyRow[std::size_t(k)] = cells_[std::size_t(r)][std::size_t(order[k])]->text();
            DrawGraph2(r);
        });
        connect(set, &QPushButton::clicked, this, [this, r] {
            const int order[6] = {0, 4, 1, 5, 2, 3};
            for (int k = 0; k < 6; ++k)
                cells_[std::size_t(r)][std::size_t(order[k])]->setText(CopyRow[std::size_t(k)]);
            for (int c = 0; c < 6; ++c)
                tableEdited(r, c);
        });
    }
    layout->addLayout(grid);
    auto* graphRow = new QHBoxLayout;
    Graph2 = new FacadeGraph(*this, AllData);
    graphRow->addWidget(Graph2, 1);
    auto* legend = new QVBoxLayout;
    // Beside the graph's lines of the factors 1 and 0, which lie 3/16 of its height from its top and
    // its bottom.
    legend->addStretch(2);
    legend->addWidget(Named(new QLabel(AllData), QStringLiteral("Label7_0"), UnaffectedText));
    legend->addStretch(7);
    legend->addWidget(Named(new QLabel(AllData), QStringLiteral("Label7_1"), BlockedText));
    legend->addStretch(2);
    graphRow->addLayout(legend);
    layout->addLayout(graphRow);
    auto* ok2 = Named(new QPushButton(AllData), QStringLiteral("OK2"), OkText);
    layout->addWidget(ok2, 0, Qt::AlignRight);
    connect(ok2, &QPushButton::clicked, this, [this] { OK2_Click(); });
    AllData->hide();
}

float SolSkPar::tableValue(int r, int c) const
{
    const ShadingArrays& a = in_.arrays;
    switch (c) {
    case 0: return a.factorDir(r, 0);
    case 1: return a.factorDiff(r, 0);
    case 2: return a.onTemp(r, 0);
    case 3: return a.onTemp(r, 1);
    case 4: return a.factorDir(r, 1);
    default: return a.factorDiff(r, 1);
    }
}

void SolSkPar::tableEdited(int r, int c)
{
    const ShadingArrays& a = in_.arrays;
    // What is no number yet is left for the table's OK to refuse.
    if (const auto v = fields_.value(cells_[std::size_t(r)][std::size_t(c)])) {
        const float x = float(*v);
        switch (c) {
        case 0: a.factorDir(r, 0) = x; break;
        case 1: a.factorDiff(r, 0) = x; break;
        case 2: a.onTemp(r, 0) = x; break;
        case 3: a.onTemp(r, 1) = x; break;
        case 4: a.factorDir(r, 1) = x; break;
        default: a.factorDiff(r, 1) = x; break;
        }
    }
    in_.facade = std::int16_t(r);
    GridChanged = true;
    DrawGraph2(r);
}

void SolSkPar::DrawGraph2(int row)
{
    graphRow_ = row;
    for (int r = 0; r <= 4; ++r)
        for (QLineEdit* box : cells_[std::size_t(r)])
            box->setStyleSheet(r == row ? QStringLiteral("QLineEdit { background-color: rgb(255, 255, 192); }") : QString());
    Graph2->update();
    AllData->update();
}

void SolSkPar::Lookatall_Click()
{
    // The editor's set differs from a checked facade: offered to all checked facades.
    bool differs = false;
    for (int f = 0; f <= 4; ++f)
        if (Facade[std::size_t(f)]->isChecked() && !(ShadeSetOf(in_.arrays, f) == set_))
            differs = true;
    if (differs && prompt_.message(texts_.Strings(UseNewDataText), Buttons::YesNo, Icon::Question,
                                   texts_.Strings(SaveTitleText)) == Answer::Yes)
        for (int f = 0; f <= 4; ++f)
            if (Facade[std::size_t(f)]->isChecked())
                StoreShadeSet(in_.arrays, f, set_);
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c < 6; ++c)
            cells_[std::size_t(r)][std::size_t(c)]->setText(numberText(tableValue(r, c)));
    SSTab1->hide();
    ok_->hide();
    cancel_->hide();
    AllData->show();
    fitOnScreen();
    in_.facade = 0;
    DrawGraph2(0);
    GridChanged = false;
}

void SolSkPar::OK2_Click()
{
    if (!GridChanged) {
        AllData->hide();
        SSTab1->show();
        ok_->show();
        cancel_->show();
        fitOnScreen();
        return;
    }
    // Every cell must be a number in its range; the first that is not is named and nothing closes.
    if (!fields_.checkAll())
        return;
    in_.same = 0;
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c < 6; ++c)
            tableEdited(r, c);
    // The table wrote the working copies; the window closes without the OK of the editor.
    done(QDialog::Rejected);
}

void SolSkPar::Form_Load()
{
    const int f = in_.facade;
    set_ = ShadeSetOf(in_.arrays, f);
    // A box the user cleared stays cleared when a facade's data are shown.
    if (Same->isChecked())
        Same->setChecked(in_.same != 0);
    Same_Click();
    for (int g = 1; g <= 4; ++g) {
        const int o = std::clamp(int(std::nearbyint(in_.standard[std::size_t(g)])), 0, 5);
        StdSel[std::size_t(g)]->button(o)->setChecked(true);
    }
    // In the construction-specification mode the facade choices have no meaning.
    const bool specification = f == -1;
    SSTab1->setTabEnabled(0, !specification);
    if (specification)
        SSTab1->setCurrentIndex(1);
    Same->setEnabled(!specification);
    if (specification)
        Facadedescript->parentWidget()->hide();
    // The table of all facades holds their values while it is hidden too.
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c < 6; ++c)
            cells_[std::size_t(r)][std::size_t(c)]->setText(numberText(tableValue(r, c)));
    // The value boxes of the standard tab show the facade their direction label names, once an option
    // has named one; "show data" of another facade leaves them with it.
    showStandardValues(standardValues_->currentWidget() == valuesPanel_ ? taFacade_ : f >= 1 && f <= 4 ? f : 1);
    showEditor();
}

void SolSkPar::showStandardValues(int group)
{
    taFacade_ = group;
    const ShadeSet s = ShadeSetOf(in_.arrays, group);
    loading_ = true;
    const float shown[6] = {s.factors[0], s.factors[2], s.start, s.stop, s.factors[1], s.factors[3]};
    for (int i = 0; i < 6; ++i)
        TA[std::size_t(i)]->setText(numberText(shown[i]));
    loading_ = false;
}

void SolSkPar::showEditor()
{
    loading_ = true;
    Temp_Low->setText(numberText(set_.start));
    Temp_High->setText(numberText(set_.stop));
    for (int i = 0; i < 4; ++i)
        Solv[std::size_t(i)]->setText(numberText(set_.factors[std::size_t(i)]));
    loading_ = false;
    redraw();
}

void SolSkPar::placePointerLines()
{
    // From the top of each box up to the picture's foot at the picture's x of its temperature: x 0 for
    // one switching temperature, -30 and 30 for two; a short mark under the foot at each such x.
    QWidget* area = Pic->parentWidget();
    const QRect picture(Pic->mapTo(area, QPoint(0, 0)), Pic->size());
    const auto atX = [&](double x) { return picture.left() + int((x + 50) / 100 * picture.width()); };
    const int foot = picture.bottom() + 2;
    const auto top = [area](const QLineEdit* box) { return box->mapTo(area, QPoint(box->width() / 2, 0)); };
    l1[0]->place(top(Temp_Low), QPoint(atX(0), foot));
    l1[1]->place(top(Temp_High), QPoint(atX(0), foot));
    l1[2]->place(QPoint(atX(0), foot), QPoint(atX(0), foot + 6));
    l2[0]->place(top(Temp_Low), QPoint(atX(-30), foot));
    l2[1]->place(top(Temp_High), QPoint(atX(30), foot));
    l2[2]->place(QPoint(atX(-30), foot), QPoint(atX(-30), foot + 6));
    l2[3]->place(QPoint(atX(30), foot), QPoint(atX(30), foot + 6));
}

void SolSkPar::redraw()
{
    const bool one = set_.start == set_.stop;
    for (PointerLine* l : l1)
        l->setVisible(one);
    for (PointerLine* l : l2)
        l->setVisible(!one);
    placePointerLines();
    // The captions just changed move the boxes once the layout has run again.
    QTimer::singleShot(0, this, [this] { placePointerLines(); });
    if (set_.start == set_.stop) {
        Label4->setText(texts_.Strings(SwitchText));
        Label5->setText(QStringLiteral("."));
        Label1->setText(texts_.Strings(LimitsText));
        Temp_Low->setStyleSheet(QString());
        Temp_High->setStyleSheet(QString());
    } else {
        const bool inverted = set_.stop < set_.start;
        Label1->setText(texts_.Strings(inverted ? InvertedText : LimitsText));
        const QString style = inverted ? QStringLiteral("QLineEdit { background-color: rgb(255, 0, 0); }") : QString();
        Temp_Low->setStyleSheet(style);
        Temp_High->setStyleSheet(style);
        Label4->setText(texts_.Strings(BetweenText));
        Label5->setText(texts_.Strings(AndText));
    }
    Pic->update();
}

void SolSkPar::Same_Click()
{
    if (in_.facade == -1)
        return;
    const bool same = Same->isChecked();
    Facadedescript->parentWidget()->setVisible(!same);
    Facadedescript->setVisible(!same);
    for (int f = 0; f <= 4; ++f) {
        Facade[std::size_t(f)]->setVisible(!same);
        ShowData[std::size_t(f)]->setVisible(!same);
        Facade[std::size_t(f)]->setChecked(same);
    }
    Lookatall->setVisible(!same);
}

void SolSkPar::ApplyStdSel(int option, int group)
{
    if (!ApplyStandardShading(in_.arrays, option, group, in_.p20, in_.p80)) {
        // The film and the fixed shading change with the climate's temperatures, which only a
        // calculation gives; the group keeps its earlier choice.
        prompt_.message(texts_.Strings(NoClimateText), Buttons::Ok, Icon::Information);
        const int kept = std::clamp(int(std::nearbyint(in_.standard[std::size_t(group)])), 0, 5);
        StdSel[std::size_t(group)]->button(kept)->setChecked(true);
        return;
    }
    in_.facade = std::int16_t(group);
    Same->setChecked(false);
    Same_Click();
    if (option != ShadeOptionOwn)
        set_ = ShadeSetOf(in_.arrays, group);
    Direction->setText(texts_.Strings(FacadeTexts[group]));
    standardValues_->setCurrentWidget(valuesPanel_);
    showStandardValues(group);
    showEditor();
    fitOnScreen();
}

void SolSkPar::TA_Change()
{
    if (loading_ || taFacade_ < 1)
        return;
    // The boxes of the standard tab write into the facade they show; its option becomes the own one.
    ShadeSet s = ShadeSetOf(in_.arrays, taFacade_);
    const auto read = [this](int i, float& target) {
        if (const auto v = fields_.value(TA[std::size_t(i)]))
            target = float(*v);
    };
    read(0, s.factors[0]);
    read(1, s.factors[2]);
    read(2, s.start);
    read(3, s.stop);
    read(4, s.factors[1]);
    read(5, s.factors[3]);
    StoreShadeSet(in_.arrays, taFacade_, s);
    StdSel[std::size_t(taFacade_)]->button(ShadeOptionOwn)->setChecked(true);
}

void SolSkPar::Ok_Click()
{
    if (!fields_.checkAll())
        return;
    if (set_.start > set_.stop) {
        prompt_.message(texts_.Strings(InvertedMessage1) + u'\n' + texts_.Strings(InvertedMessage2), Buttons::Ok,
                        Icon::Exclamation);
        return;
    }
    const auto outside = ShadeFactorsOutOfRange(set_);
    if (!outside.empty()) {
        QStringList list;
        for (const auto& [i, v] : outside)
            list << QStringLiteral("P%1=%2").arg(i).arg(QLocale::system().toString(v));
        const QString question = texts_.Strings(OutOfRangeText) + QStringLiteral(" (") + list.join(QStringLiteral(", "))
                                 + QStringLiteral(")") + u'\r' + texts_.Strings(ContinueText);
        if (prompt_.message(question, Buttons::YesNo, Icon::Question, QStringLiteral("?")) == Answer::Yes)
            return;
    }
    bool changed = false;
    if (in_.facade == -1) {
        changed = StoreShadeSet(in_.arrays, -1, set_);
    } else {
        in_.same = Same->isChecked() ? 1 : 0;
        for (int f = 0; f <= 4; ++f)
            if (Facade[std::size_t(f)]->isChecked())
                changed = StoreShadeSet(in_.arrays, f, set_) || changed;
    }
    for (int g = 1; g <= 4; ++g)
        in_.standard[std::size_t(g)] = float(StdSel[std::size_t(g)]->checkedId());
    if (changed && in_.changed)
        in_.changed();
    accept();
}

bool OpenShadingParameters(ConstructionWorkingCopy& copy, int facade, std::array<float, 5>& standard,
                           std::pair<float, float> limits, Prompt& prompt, const Texts& texts, QWidget* parent,
                           std::function<void()> changed)
{
    const auto shading = [&copy] {
        return std::make_tuple(copy.Kr_ShadeOnTempEdit, copy.Kr_ShadeFaktorDirEdit, copy.Kr_ShadeFaktorDiffEdit,
                               copy.Kr_ShadeSameEdit);
    };
    const auto before = shading();
    copy.Kr_ShadeFacadeSelEdit = std::int16_t(facade);
    SolSkPar window({{copy.Kr_ShadeOnTempEdit, copy.Kr_ShadeFaktorDirEdit, copy.Kr_ShadeFaktorDiffEdit},
                     copy.Kr_ShadeSameEdit, copy.Kr_ShadeFacadeSelEdit, standard, limits.first, limits.second,
                     std::move(changed)},
                    prompt, texts, parent);
    window.Form_Load();
    window.exec();
    return before != shading();
}

}  // namespace kr7
