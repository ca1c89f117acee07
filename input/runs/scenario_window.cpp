#include "input/runs/scenario_window.h"

#include "input/runs/type_building_grid.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/background_run.h"
#include "core/numbers/num_value.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/heatproduction/floor_units.h"
#include "model/project/input_ranges.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include <limits>

namespace kr7 {

namespace {

enum ScenarioText {
    ScenarioFirstRow = 5676,  // the twelve row captions follow in order
    ScenarioVariantButton = 5688,
    ScenarioStock = 5689,
    ScenarioQuality = 5690,   // three
    ScenarioCalc = 5693,
    ScenarioStop = 5694,
    ScenarioEnergySupply = 5695,
    ScenarioRunHead = 5696,
    ScenarioStandard = 5697,
    ScenarioShare = 5698,
    ScenarioFactor = 5699,
    ScenarioPanelHead = 6042,
    ScenarioValueTitle = 2102,
    ScenarioCaption = 6044,
    ScenarioOne = 2836,
    ScenarioOk = 247,
    ScenarioCancel = 246,
    ScenarioSetSize = 631,
    ScenarioEdit = 5700,
    ScenarioHide = 8366,
    ScenarioStockHead = 4576,
    ScenarioRedraw = 4577,
    ScenarioGridLimit = 4580,
    ScenarioWaiting = 6512,
    ScenarioPanelHeadOne = 6385,
    ScenarioGenerationHead = 6386,
    ScenarioSystemKind = 6387,
    ScenarioPowerShare = 6388,
    ScenarioEfficiency = 6389,
    ScenarioLaterText = 6390,
};

// The energy-generation panel: its columns, its design width and its number among the panels.
constexpr int GenerationColumns = 21;
constexpr int GenerationPanelWidth = 689;
constexpr int GenerationPanel = 6;

// The indicators' states: waiting has the window's own colour.
const QColor InWork(192, 192, 192);
const QColor ClimateDone(0, 0, 160);
const QColor BuildingDone(0, 128, 0);
constexpr int Indicators = 110;

const char* const DesignCounts[scenario::CountRows] = {"5", "2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "5"};

// A panel's row of Standard värde, Ok and Cancel.
QHBoxLayout* PanelButtons(QWidget* panel, const QString& standardName, const QString& okName, const QString& cancelName,
                          const std::function<void()>& standard, const std::function<void()>& ok,
                          const std::function<void()>& cancel)
{
    auto* row = new QHBoxLayout;
    auto* s = Named(new QPushButton(panel), standardName, ScenarioStandard);
    auto* o = Named(new QPushButton(panel), okName, ScenarioOk);
    auto* c = Named(new QPushButton(panel), cancelName, ScenarioCancel);
    row->addWidget(s);
    row->addStretch(1);
    row->addWidget(o);
    row->addWidget(c);
    QObject::connect(s, &QPushButton::clicked, panel, standard);
    QObject::connect(o, &QPushButton::clicked, panel, ok);
    QObject::connect(c, &QPushButton::clicked, panel, cancel);
    return row;
}

// The width of a line whose tabs go to the next tab stop, 80 pixels apart, as a list draws it.
int TabbedWidth(const QFontMetrics& metrics, const QString& line)
{
    constexpr int TabStop = 80;
    int x = 0;
    const QStringList parts = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            x = (x / TabStop + 1) * TabStop;
        x += metrics.horizontalAdvance(parts[i]);
    }
    return x;
}

// The first field index of the panel with n variants.
int FirstIndex(int n) { return n == 2 ? 1 : n == 3 ? 3 : n == 4 ? 6 : 10; }

}  // namespace

ScenarioBars::ScenarioBars(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Staple"));
    setMinimumSize(400, 160);
}

void ScenarioBars::clear(int total)
{
    total_ = std::max(1, total);
    values_.clear();
    lines_.clear();
    update();
}

void ScenarioBars::add(double value)
{
    values_.push_back(value);
    update();
}

void ScenarioBars::climateLine()
{
    lines_.push_back({int(values_.size()), QColor(0, 0, 255)});
    update();
}

void ScenarioBars::buildingLine()
{
    lines_.push_back({int(values_.size()), QColor(224, 224, 224)});
    update();
}

void ScenarioBars::setValueTitle(const QString& title)
{
    valueTitle_ = title;
    update();
}

QRectF ScenarioBars::plotArea() const
{
    // Room at the left for the value labels, above for the axis title and below for the case numbers.
    const QFontMetricsF m(font());
    const double left = m.horizontalAdvance(QStringLiteral("0000")) + 10;
    return QRectF(QPointF(left, m.height() + 6), QPointF(width() - 8, height() - m.height() - 6));
}

void ScenarioBars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // x from 0 to the number of cases, y from 0 to 600000 Wh/m² (or the largest value, when larger).
    double top = 600000;
    for (double v : values_)
        top = std::max(top, v);
    const QRectF area = plotArea();
    const double w = area.width() / total_;
    auto x = [&](double j) { return area.left() + j * w; };
    auto y = [&](double v) { return area.bottom() - v / top * area.height(); };
    const QFontMetricsF m(font());
    // The value axis in kWh/m² (the values are Wh/m²): a grid line and a label every 100 kWh/m², or
    // every tenth of the top when the top is higher.
    const double step = top <= 600000 ? 100000 : std::ceil(top / 10 / 100000) * 100000;
    for (double v = 0; v <= top + 1; v += step) {
        p.setPen(QColor(224, 224, 224));
        p.drawLine(QPointF(area.left(), y(v)), QPointF(area.right(), y(v)));
        p.setPen(Qt::black);
        const QString label = QString::number(floor_units::kWhPerM2(v), 'f', 0);
        p.drawText(QPointF(area.left() - 4 - m.horizontalAdvance(label), y(v) + m.ascent() / 2), label);
    }
    for (const auto& [j, colour] : lines_) {
        p.setPen(colour);
        p.drawLine(QPointF(x(j), area.top()), QPointF(x(j), area.bottom()));
    }
    for (std::size_t j = 0; j < values_.size(); ++j)
        p.fillRect(QRectF(QPointF(x(double(j)), y(values_[j])), QPointF(x(double(j)) + std::max(1.0, w), area.bottom())),
                   QColor(255, 0, 0));
    // The axes, the case numbers under the bars (as many as there is room for) and the value title.
    p.setPen(Qt::black);
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    const double labelWidth = m.horizontalAdvance(QString::number(total_)) + 8;
    const int every = std::max(1, int(std::ceil(labelWidth / std::max(w, 1e-9))));
    for (int j = 1; j <= total_; j += every) {
        const QString label = QString::number(j);
        p.drawText(QPointF(x(j - 0.5) - m.horizontalAdvance(label) / 2, area.bottom() + 3 + m.ascent()), label);
    }
    p.drawText(QPointF(area.left(), m.ascent() + 2), valueTitle_);
}

Scenario::Scenario(ScenarioContext context, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint), c_(std::move(context))
{
    setObjectName(QStringLiteral("Scenario"));
    setProperty("Tag", int(ScenarioCaption));
    fields_ = new NumberFields(c_.prompt, c_.texts, this);
    // The window's own page, and the two panels that cover it when they are opened.
    pages_ = new QStackedLayout(this);
    mainPage_ = new QWidget(this);
    pages_->addWidget(mainPage_);
    // The counts and their panels on the left, the run's view beside them.
    auto* outer = new QVBoxLayout(mainPage_);
    auto* body = new QHBoxLayout;
    auto* top = new QVBoxLayout;
    body->addLayout(top);
    outer->addLayout(body, 1);
    auto* rows = new QGridLayout;
    for (int r = 0; r < scenario::CountRows; ++r) {
        rows->addWidget(Named(new QLabel(this), QStringLiteral("ParamvDesc_%1").arg(r), ScenarioFirstRow + r), r, 0);
        auto* box = Named(new QLineEdit(QString::fromLatin1(DesignCounts[r]), this), QStringLiteral("Paramv_%1").arg(r));
        box->setMaximumWidth(70);
        rows->addWidget(box, r, 1);
        Paramv.push_back(box);
        // A count below 0 is none; any larger count is taken, and a run of too many cases is refused whole.
        fields_->addHeld(box, ScenarioFirstRow + r, input_ranges::NotNegative.min, input_ranges::NotNegative.max);
        connect(box, &QLineEdit::textChanged, this, [this, r] { Paramv_Change(r); });
        // The variant buttons of the building's parameters and of the primary heating systems.
        if (r >= 2 && r <= 10) {
            auto* b = Named(new QPushButton(this), QStringLiteral("PrimRoul_%1").arg(r - 2), ScenarioVariantButton);
            rows->addWidget(b, r, 2);
            PrimRoul.push_back(b);
            connect(b, &QPushButton::clicked, this, [this, r] { PrimRoul_Click(r - 2); });
        }
    }
    rows->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), ScenarioStock), 1, 3);
    auto* editClimates = Named(new QPushButton(this), QStringLiteral("EDITClim"), ScenarioEdit);
    rows->addWidget(editClimates, 0, 2);
    connect(editClimates, &QPushButton::clicked, this, [this] { ReDraw_1_Click(); });
    // The type buildings' EDIT beside the climates' one does nothing when clicked.
    EDITBulid = Named(new QPushButton(this), QStringLiteral("EDITBulid"), ScenarioEdit);
    rows->addWidget(EDITBulid, 1, 2);
    for (int i = 1; i <= 2; ++i) {
        Restext[i] = Named(new QLabel(this), QStringLiteral("Restext_%1").arg(i));
        Restext[i]->setProperty("DataText", true);
        Restext[i]->setWordWrap(true);
    }
    rows->setColumnStretch(4, 1);
    top->addLayout(rows);
    top->addWidget(Restext[1]);
    top->addWidget(Restext[2]);

    auto* qualities = new QHBoxLayout;
    quality_ = new QButtonGroup(this);
    for (int q = 0; q < 3; ++q) {
        auto* o = Named(new QRadioButton(this), QStringLiteral("RealSimulation_%1").arg(q), ScenarioQuality + q);
        quality_->addButton(o, q);
        qualities->addWidget(o);
    }
    quality_->button(1)->setChecked(true);
    qualities->addStretch(1);
    top->addLayout(qualities);

    // The variant panels, one per number of variants (0 to 5): shares and factors, one column per
    // variant, each panel with its own block of the fields.
    for (int n = 0; n <= 5; ++n) {
        auto* panel = Named(new QGroupBox(this), QStringLiteral("PrimTrimPanel_%1").arg(n));
        auto* pl = new QGridLayout(panel);
        QLabel* head = n == 1 ? Named(new QLabel(panel), QStringLiteral("PrimTrimHead_1"), ScenarioPanelHeadOne)
                              : Named(new QLabel(panel), QStringLiteral("PrimTrimHead_%1").arg(n));
        if (n != 1)
            head->setProperty("DataText", true);
        auto* id = Named(new QLabel(panel), QStringLiteral("PrimTrimId_%1").arg(n));
        id->setProperty("DataText", true);
        pl->addWidget(head, 0, 0, 1, 3);
        pl->addWidget(id, 0, 3, 1, 3);
        if (n >= 2) {
            pl->addWidget(Named(new QLabel(panel), QStringLiteral("PartOfStockL_%1").arg(n - 2), ScenarioShare), 1, 0);
            pl->addWidget(Named(new QLabel(panel), QStringLiteral("TrimL_%1").arg(n - 2), ScenarioFactor), 2, 0);
        }
        const int first = n == 1 ? 0 : FirstIndex(n);
        for (int v = 1; v <= (n == 1 ? 1 : n >= 2 ? n : 0); ++v) {
            const int i = first + v - 1;
            auto* part = Named(new QLineEdit(panel), QStringLiteral("Part_%1").arg(i));
            auto* trim = Named(new QLineEdit(panel), QStringLiteral("Trim_%1").arg(i));
            pl->addWidget(part, 1, v);
            pl->addWidget(trim, 2, v);
            Part[std::size_t(i)] = part;
            Trim[std::size_t(i)] = trim;
            // A variant's share and factor are taken as typed: neither is limited to a range.
            constexpr double Largest = std::numeric_limits<float>::max();
            fields_->addHeld(part, ScenarioShare, -Largest, Largest);
            fields_->addHeld(trim, ScenarioFactor, -Largest, Largest);
        }
        pl->addLayout(PanelButtons(panel, QStringLiteral("StandardValue_%1").arg(n), QStringLiteral("PrimTrim_Ok_%1").arg(n),
                                   QStringLiteral("PrimTrim_Cancel_%1").arg(n), [this, n] { StandardValue_Click(n); },
                                   [this, n] { PrimTrim_Ok_Click(n); }, [this, n] { PrimTrim_Cancel_Click(n); }),
                      3, 0, 1, 6);
        panel->hide();
        top->addWidget(panel);
        PrimTrimPanel[n] = panel;
        PrimTrimHead[n] = head;
        PrimTrimId[n] = id;
    }

    // The split of the energy generation of the primary heating systems: 21 columns of a share, a
    // kind of system and the part's share of power and efficiency. Laid out when it opens; it stores
    // nothing.
    PrimTrimPanelEG = Named(new QGroupBox(this), QStringLiteral("PrimTrimPanelEG"));
    {
        auto* eg = new QGridLayout(PrimTrimPanelEG);
        eg->addWidget(Named(new QLabel(PrimTrimPanelEG), QStringLiteral("PrimTrimHead_6"), ScenarioGenerationHead), 0, 0, 1, 6);
        const struct {
            const char* name;
            int text;
        } labels[] = {{"PartOfStockL_4", ScenarioShare}, {"TrimL_5", ScenarioSystemKind}, {"TrimL_6", ScenarioPowerShare},
                      {"TrimL_4", ScenarioEfficiency}};
        for (int r = 0; r < 4; ++r)
            eg->addWidget(Named(new QLabel(PrimTrimPanelEG), QString::fromLatin1(labels[r].name), labels[r].text), r + 1, 0);
        for (int i = 0; i < GenerationColumns; ++i) {
            auto column = [&](QWidget* w, const QString& name, int row) {
                w->setObjectName(name.arg(i));
                w->setMinimumWidth(12);
                w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
                w->setProperty("DataText", true);
                eg->addWidget(w, row, i + 1);
                return w;
            };
            EGPart.push_back(static_cast<QLineEdit*>(column(new QLineEdit(QStringLiteral("EGPart"), PrimTrimPanelEG), QStringLiteral("EGPart_%1"), 1)));
            EGType.push_back(static_cast<QComboBox*>(column(new QComboBox(PrimTrimPanelEG), QStringLiteral("EGType_%1"), 2)));
            EGTrim1.push_back(static_cast<QLineEdit*>(column(new QLineEdit(QStringLiteral("EGTrim"), PrimTrimPanelEG), QStringLiteral("EGTrim1_%1"), 3)));
            EGTrim2.push_back(static_cast<QLineEdit*>(column(new QLineEdit(QStringLiteral("EGTrimP"), PrimTrimPanelEG), QStringLiteral("EGTrim2_%1"), 4)));
        }
        eg->addLayout(PanelButtons(PrimTrimPanelEG, QStringLiteral("StandardValue_6"), QStringLiteral("PrimTrimEG_Ok"),
                                   QStringLiteral("PrimTrimEG_Cancel"), [this] { StandardValue_Click(GenerationPanel); },
                                   [this] { PrimTrimEG_Ok_Click(); }, [this] { PrimTrimEG_Cancel_Click(); }),
                      5, 0, 1, GenerationColumns + 1);
        PrimTrimPanelEG->hide();
    }

    // The run's view: the bars, the list, the two progress bars and the progress text.
    ResultView = Named(new QWidget(this), QStringLiteral("ResultView"));
    auto* rl = new QVBoxLayout(ResultView);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(Named(new QLabel(ResultView), QStringLiteral("Label2"), ScenarioRunHead));
    Staple = new ScenarioBars(ResultView);
    rl->addWidget(Staple, 1);
    for (int i = 0; i < 2; ++i) {
        MYl[i] = Named(new QProgressBar(ResultView), QStringLiteral("MYl_%1").arg(i));
        MYl[i]->setTextVisible(false);
        rl->addWidget(MYl[i]);
    }
    // One indicator per scenario climate and per type building: waiting, in work or done.
    auto* picture = Named(new QWidget(ResultView), QStringLiteral("Picture1_1"));
    auto* pv = new QVBoxLayout(picture);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->setSpacing(2);
    for (auto* row : {&ClimateTypeShow, &BuildingTypeShow}) {
        auto* line = new QHBoxLayout;
        line->setSpacing(2);
        for (int i = 1; i <= Indicators; ++i) {
            auto* shape = new QWidget(picture);
            shape->setObjectName(QStringLiteral("%1_%2").arg(row == &ClimateTypeShow ? QStringLiteral("ClimateTypeShow")
                                                                                       : QStringLiteral("BuildingTypeShow"))
                                     .arg(i));
            shape->setFixedHeight(10);
            shape->setMinimumWidth(2);
            shape->setAutoFillBackground(true);
            shape->hide();
            line->addWidget(shape, 1);
            row->push_back(shape);
        }
        pv->addLayout(line);
    }
    rl->addWidget(picture);
    Restext[0] = Named(new QLabel(ResultView), QStringLiteral("Restext_0"));
    Restext[0]->setProperty("DataText", true);
    rl->addWidget(Restext[0]);
    ResList = Named(new QListWidget(ResultView), QStringLiteral("ResList"));
    ResList->setProperty("DataText", true);
    rl->addWidget(ResList, 1);
    ResultView->hide();
    top->addStretch(1);
    body->addWidget(ResultView, 1);

    besked = Named(new QFrame(this), QStringLiteral("besked"));
    auto* bl = new QHBoxLayout(besked);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(Named(new QLabel(besked), QStringLiteral("Label3"), ScenarioWaiting));
    bl->addStretch(1);
    besked->hide();
    outer->addWidget(besked);

    outer->addWidget(PrimTrimPanelEG);
    outer_ = outer;
    auto* buttons = new QHBoxLayout;
    auto* one = Named(new QPushButton(this), QStringLiteral("one"), ScenarioOne);
    auto* setSize = Named(new QPushButton(this), QStringLiteral("SetSize"), ScenarioSetSize);
    auto* eneg = Named(new QPushButton(this), QStringLiteral("eneg"), ScenarioEnergySupply);
    eneg->setEnabled(bool(c_.energySupply));
    auto* calc = Calc = Named(new QPushButton(this), QStringLiteral("Calc"), ScenarioCalc);
    auto* stop = Named(new QPushButton(this), QStringLiteral("CancelCalc"), ScenarioStop);
    auto* close = Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), ScenarioCancel);
    buttons->addWidget(one);
    buttons->addWidget(setSize);
    buttons->addWidget(eneg);
    buttons->addStretch(1);
    buttons->addWidget(calc);
    buttons->addWidget(stop);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    connect(one, &QPushButton::clicked, this, [this] { one_Click(); });
    connect(setSize, &QPushButton::clicked, this, [this] { SetSize_Click(); });

    // The building stock: 120 twips in from the window's edges.
    grid_ = new TypeBuildingGrid(c_.texts, this);
    stockPage_ = new QWidget(this);
    auto* stockMargin = new QVBoxLayout(stockPage_);
    stockMargin->setContentsMargins(8, 8, 8, 8);
    auto* stock = Named(new QFrame(stockPage_), QStringLiteral("Stock"));
    stock->setFrameShape(QFrame::StyledPanel);
    stockMargin->addWidget(stock);
    auto* sl = new QVBoxLayout(stock);
    sl->addWidget(Named(new QLabel(stock), QStringLiteral("Label4"), ScenarioStockHead));
    stockGridArea_ = new QVBoxLayout;
    sl->addLayout(stockGridArea_, 1);
    auto* sb = new QHBoxLayout;
    auto* stockOk = Named(new QPushButton(stock), QStringLiteral("Stock_Ok"), ScenarioOk);
    auto* stockCancel = Named(new QPushButton(stock), QStringLiteral("Stock_Cancel"), ScenarioCancel);
    sb->addStretch(1);
    sb->addWidget(stockOk);
    sb->addWidget(stockCancel);
    sl->addLayout(sb);
    connect(stockOk, &QPushButton::clicked, this, [this] { Stock_Ok_Click(); });
    connect(stockCancel, &QPushButton::clicked, this, [this] { Stock_Cancel_Click(); });
    pages_->addWidget(stockPage_);

    // The run's grid over the whole window.
    TypicalBuilding_Split = Named(new QFrame(this), QStringLiteral("TypicalBuilding_Split"));
    auto* tl = new QVBoxLayout(TypicalBuilding_Split);
    auto* th = new QHBoxLayout;
    th->addWidget(Named(new QLabel(TypicalBuilding_Split), QStringLiteral("Label5"), ScenarioRunHead));
    th->addStretch(1);
    auto* redraw = Named(new QPushButton(TypicalBuilding_Split), QStringLiteral("ReDraw_1"), ScenarioRedraw);
    auto* hide = Named(new QPushButton(TypicalBuilding_Split), QStringLiteral("Hide_1"), ScenarioHide);
    th->addWidget(redraw);
    th->addWidget(hide);
    tl->addLayout(th);
    // The grid 360 twips in from the panel's sides and bottom.
    splitGridArea_ = new QVBoxLayout;
    splitGridArea_->setContentsMargins(24 - tl->contentsMargins().left(), 16, 24 - tl->contentsMargins().right(),
                                       24 - tl->contentsMargins().bottom());
    tl->addLayout(splitGridArea_, 1);
    connect(redraw, &QPushButton::clicked, this, [this] { ReDraw_1_Click(); });
    connect(hide, &QPushButton::clicked, this, [this] { Hide_1_Click(); });
    pages_->addWidget(TypicalBuilding_Split);
    splitGridArea_->addWidget(grid_);
    gridArea_ = splitGridArea_;
    pages_->setCurrentWidget(mainPage_);
    connect(eneg, &QPushButton::clicked, this, [this] {
        if (c_.energySupply)
            c_.energySupply();
    });
    connect(calc, &QPushButton::clicked, this, [this] { Calc_Click(); });
    connect(stop, &QPushButton::clicked, this, [this] { CancelCalc_Click(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    run_ = new BackgroundRun(this);
    connect(run_, &BackgroundRun::itemDone, this, [this](int i) {
        if (std::size_t(i) < in_.size())
            in_[std::size_t(i)] = true;
        while (shown_ < in_.size() && in_[shown_])
            showCase(shown_++);
    });
    SetFormLanguageTexts(*this, c_.texts);
    panelTexts();
    for (int r = 2; r <= 10; ++r)
        Paramv_Change(r);
    Paramv_Change(0);
}

void Scenario::panelTexts()
{
    Staple->setValueTitle(c_.texts.Strings(ScenarioValueTitle));
    for (int n = 2; n <= 5; ++n)
        PrimTrimHead[n]->setText(c_.texts.Strings(ScenarioPanelHead).arg(n));
}

void Scenario::showProgress(std::function<QString(const Texts&)> text)
{
    progressText_ = std::move(text);
    Restext[0]->setText(progressText_(c_.texts));
}

void Scenario::followLanguage()
{
    panelTexts();
    Paramv_Change(0);
    if (progressText_)
        Restext[0]->setText(progressText_(c_.texts));
    // The lines of the cases shown so far, in order, each with its own figure.
    if (values_) {
        const int current = ResList->currentRow();
        ResList->clear();
        for (std::size_t i = 0; i < shown_ && i < in_.size(); ++i) {
            const ScenarioCaseValue& v = (*values_)[i];
            if (in_[i] && v.calculated)
                ResList->addItem(scenario::CaseLine(v.climateName, running_.cases[i].building, running_.cases[i].facadeText, v.value, c_.texts));
        }
        ResList->setCurrentRow(current);
    }
    grid_->followLanguage();
}

Scenario::~Scenario()
{
    // A run still going on ends before the window's fields go.
    delete run_;
}

void Scenario::closeEvent(QCloseEvent* event)
{
    if (run_->running()) {
        event->ignore();
        return;
    }
    unload();
    QWidget::closeEvent(event);
}

void Scenario::unload()
{
    for (int r = 0; r < scenario::CountRows; ++r)
        setCount(r, QString::fromLatin1(DesignCounts[r]));
    quality_->button(1)->setChecked(true);
    SecondsPerRun = 0.15;
    measured_ = false;
    StopFlag = true;
    for (QGroupBox* panel : PrimTrimPanel)
        panel->hide();
    PrimTrimPanelEG->hide();
    ResultView->hide();
    MYl[0]->setValue(0);
    MYl[1]->setValue(0);
    pages_->setCurrentWidget(mainPage_);
}

void Scenario::paint(QWidget* indicator, const QColor& colour)
{
    QPalette p = indicator->palette();
    p.setColor(QPalette::Window, colour);
    indicator->setPalette(p);
}

void Scenario::fitToScreen()
{
    if (!isVisible() || !screen())
        return;
    layout()->activate();
    // What the frame adds around the window's own area, and the room the screen leaves for it.
    const QRect avail = screen()->availableGeometry();
    const QRect frame = frameGeometry(), inner = geometry();
    const int extraWidth = frame.width() - inner.width(), extraHeight = frame.height() - inner.height();
    const QSize want = size().expandedTo(sizeHint()).boundedTo(QSize(avail.width() - extraWidth, avail.height() - extraHeight));
    if (want != size())
        resize(want);
    const int x = std::clamp(frame.left(), avail.left(), std::max(avail.left(), avail.right() + 1 - want.width() - extraWidth));
    const int y = std::clamp(frame.top(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - want.height() - extraHeight));
    if (x != frame.left() || y != frame.top())
        move(x, y);
}

QDateTime Scenario::now() const { return c_.now ? c_.now() : QDateTime::currentDateTime(); }

void Scenario::showEvent(QShowEvent* event)
{
    // Tied to its owner before it is mapped, so that the window manager keeps it in front of it.
    if (c_.owner && windowHandle() && c_.owner->windowHandle())
        windowHandle()->setTransientParent(c_.owner->windowHandle());
    SetFormLanguageTexts(*this, c_.texts);
    panelTexts();
    Paramv_Change(0);
    // Once after it opens, the window times the calculation of the open project.
    if (!measured_ && c_.measure) {
        measured_ = true;
        QTimer::singleShot(100, this, [this] {
            // Closed again before its tick: the next opening measures.
            if (!isVisible()) {
                measured_ = false;
                return;
            }
            SecondsPerRun = c_.measure();
            Paramv_Change(0);
        });
    }
    QWidget::showEvent(event);
}

scenario::Counts Scenario::counts() const
{
    scenario::Counts n{};
    for (int r = 0; r < scenario::CountRows; ++r)
        // A plain leading number: "2,5" counts 2 and "1.5" counts 1.5, as the run's loops and case
        // counts take them.
        // A count no float holds, which its field refuses on leaving, counts 0 until then.
        n[std::size_t(r)] = scenario::ReadableCount(Paramv[std::size_t(r)]->text()).value_or(0);
    return n;
}

void Scenario::setCount(int row, const QString& text) { Paramv[std::size_t(row)]->setText(text); }

void Scenario::Paramv_Change(int row)
{
    // While a box holds a count no float holds, the estimates and the buttons stay as the last readable
    // counts gave them; the field refuses the count when it is left and puts the old one back.
    for (QLineEdit* box : Paramv)
        if (box && !scenario::ReadableCount(box->text()))
            return;
    const QStringList texts = scenario::EstimateTexts(counts(), c_.texts);
    if (Restext[1]) {
        Restext[1]->setText(texts[0]);
        Restext[2]->setText(texts[1]);
    }
    if (row >= 2 && row <= 10 && std::size_t(row - 2) < PrimRoul.size())
        PrimRoul[std::size_t(row - 2)]->setVisible(counts()[std::size_t(row)] > 1);
}

void Scenario::PrimRoul_Click(int k)
{
    CurrentVariantRow = k + 2;
    const double n = counts()[std::size_t(CurrentVariantRow)];
    if (k == 8) {
        // Across the whole window for more than five columns, else at its own width in the middle.
        if (n > 5) {
            PrimTrimPanelEG->setMinimumWidth(0);
            PrimTrimPanelEG->setMaximumWidth(QWIDGETSIZE_MAX);
            outer_->setAlignment(PrimTrimPanelEG, Qt::Alignment());
        } else {
            PrimTrimPanelEG->setFixedWidth(GenerationPanelWidth);
            outer_->setAlignment(PrimTrimPanelEG, Qt::AlignHCenter);
        }
        auto* eg = static_cast<QGridLayout*>(PrimTrimPanelEG->layout());
        for (int i = 0; i < GenerationColumns; ++i) {
            const bool shown = i < n;
            for (QWidget* w : std::initializer_list<QWidget*>{EGPart[std::size_t(i)], EGType[std::size_t(i)],
                                                              EGTrim1[std::size_t(i)], EGTrim2[std::size_t(i)]})
                w->setVisible(shown);
            // The shown columns share the width evenly; the fields keep what they hold.
            eg->setColumnStretch(i + 1, shown ? 1 : 0);
        }
        PrimTrimPanelEG->show();
        fitToScreen();
        return;
    }
    if (n >= 0 && n <= 5) {
        const int p = int(std::nearbyint(n));  // halves to the even number
        PrimTrimId[p]->setText(c_.texts.Strings(ScenarioFirstRow + CurrentVariantRow));
        PrimTrimPanel[p]->show();
        fitToScreen();
    }
    if (n == 0 || n == 1)
        return;
    if (n != 2 && n != 3 && n != 4 && n != 5) {
        c_.prompt.message(c_.texts.Strings(ScenarioLaterText), Buttons::Ok, Icon::Information);
        return;
    }
    const int count = int(n);
    const int first = FirstIndex(count);
    for (int v = 1; v <= count; ++v) {
        Part[std::size_t(first + v - 1)]->setText(NumberFieldText(c_.variants.VariantPart(CurrentVariantRow, v)));
        Trim[std::size_t(first + v - 1)]->setText(NumberFieldText(c_.variants.VariantTrim(CurrentVariantRow, v)));
    }
}

void Scenario::StandardValue_Click(int n)
{
    if (n == GenerationPanel) {
        c_.prompt.message(c_.texts.Strings(ScenarioLaterText), Buttons::Ok, Icon::Information);
        return;
    }
    const auto values = scenario::StandardValues(n);
    const int first = FirstIndex(n);
    for (std::size_t v = 0; v < values.size(); ++v) {
        Part[std::size_t(first) + v]->setText(values[v].first);
        Trim[std::size_t(first) + v]->setText(values[v].second);
    }
}

void Scenario::PrimTrim_Ok_Click(int n)
{
    // The panel stores into the row whose variant button was clicked last.
    if (n >= 2 && n <= 5) {
        const int first = FirstIndex(n);
        // All or nothing: a field that is no number is refused by name and nothing is stored.
        for (int v = 1; v <= n; ++v)
            for (QLineEdit* box : {Part[std::size_t(first + v - 1)], Trim[std::size_t(first + v - 1)]})
                if (!fields_->check(box))
                    return;
        for (int v = 1; v <= n; ++v) {
            c_.variants.VariantPart(CurrentVariantRow, v) = float(*fields_->value(Part[std::size_t(first + v - 1)]));
            c_.variants.VariantTrim(CurrentVariantRow, v) = float(*fields_->value(Trim[std::size_t(first + v - 1)]));
        }
    }
    if (n >= 0 && n <= 5)
        PrimTrimPanel[n]->hide();
}

void Scenario::PrimTrim_Cancel_Click(int n)
{
    if (n >= 0 && n <= 5)
        PrimTrimPanel[n]->hide();
}

void Scenario::PrimTrimEG_Ok_Click() { PrimTrimPanelEG->hide(); }
void Scenario::PrimTrimEG_Cancel_Click() { PrimTrimPanelEG->hide(); }

void Scenario::one_Click()
{
    for (int r = 2; r <= 10; ++r)
        setCount(r, QStringLiteral("1"));
}

void Scenario::showGridIn(QWidget* page, QVBoxLayout* area)
{
    if (gridArea_ != area) {
        gridArea_->removeWidget(grid_);
        area->addWidget(grid_);
        gridArea_ = area;
    }
    pages_->setCurrentWidget(page);
}

bool Scenario::gridCounts(int& climates, int& buildings)
{
    const scenario::Counts n = counts();
    // The grid holds as many climates and type buildings as the run's indicators show.
    climates = int(std::clamp(std::floor(n[0]), 0.0, double(Indicators)));
    buildings = int(std::clamp(std::floor(n[1]), 0.0, double(Indicators)));
    if (n[0] > Indicators || n[1] > Indicators) {
        c_.prompt.message(c_.texts.Strings(ScenarioGridLimit).arg(Indicators), Buttons::Ok, Icon::Exclamation);
        return false;
    }
    return true;
}

void Scenario::SetSize_Click()
{
    int climates = 0, buildings = 0;
    gridCounts(climates, buildings);
    showGridIn(stockPage_, stockGridArea_);
    grid_->fill(climates, buildings);
}

void Scenario::Stock_Ok_Click() { pages_->setCurrentWidget(mainPage_); }

void Scenario::Stock_Cancel_Click() { pages_->setCurrentWidget(mainPage_); }

void Scenario::ReDraw_1_Click()
{
    int climates = 0, buildings = 0;
    gridCounts(climates, buildings);
    showGridIn(TypicalBuilding_Split, splitGridArea_);
    grid_->layOut(climates, buildings);
}

void Scenario::Hide_1_Click()
{
    grid_->CommitCellEdit();
    pages_->setCurrentWidget(mainPage_);
}

void Scenario::CancelCalc_Click()
{
    StopFlag = true;
    run_->stop();
    ResultView->hide();
    // The cases under way finish before the run ends.
    besked->setVisible(run_->running());
}

bool Scenario::Calc_Click()
{
    for (QLineEdit* box : Paramv)
        if (!fields_->check(box))
            return false;
    const scenario::Counts n = counts();
    const scenario::Cases cases = scenario::MakeCases(n, c_.variants);
    if (cases.errorText != 0) {
        QString text = c_.texts.Strings(cases.errorText);
        if (cases.errorText == scenario::TooManyCasesText) {
            const double looped = scenario::LoopedCases(n);
            // A count past what a number holds would be written as 0.
            text = std::isfinite(looped) ? text.arg(scenario::LargeStr(looped), scenario::LargeStr(scenario::MaxCases))
                                         : c_.texts.Strings(scenario::TooManyToCountText).arg(scenario::LargeStr(scenario::MaxCases));
        }
        c_.prompt.message(text, Buttons::Ok, Icon::Exclamation);
        return false;
    }
    if (run_->running())
        return false;
    counted_ = scenario::CountCases(n);
    running_ = cases;
    ResultView->show();
    fitToScreen();
    Staple->clear(counted_.total);
    if (c_.unlockMenus)
        c_.unlockMenus();
    ResList->clear();
    Paramv_Change(11);
    SecondsPerRun = 0.15;
    StopFlag = false;
    // The run's output file, made anew: one line when the primary heating systems vary.
    {
        QFile out(QDir(c_.tempFolder).filePath(QStringLiteral("SENARIO_KR7.txt")));
        QDir().mkpath(c_.tempFolder);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate) && n[10] > 1)
            out.write("Senariostep \r\n");
    }
    // The indicators: as many as there are climates and type buildings, all waiting.
    const QColor waiting = palette().color(QPalette::Window);
    for (auto* row : {&ClimateTypeShow, &BuildingTypeShow}) {
        const double count = row == &ClimateTypeShow ? n[0] : n[1];
        for (int i = 0; i < Indicators; ++i) {
            paint((*row)[std::size_t(i)], waiting);
            // The first always; the others up to the count rounded half to even (1.5 gives two).
            (*row)[std::size_t(i)]->setVisible(i == 0 || i + 1 <= std::nearbyint(count));
        }
    }
    MYl[0]->setValue(0);
    MYl[1]->setValue(0);
    const std::size_t count = running_.cases.size();
    values_ = std::make_shared<std::vector<ScenarioCaseValue>>(count);
    in_.assign(count, false);
    shown_ = 0;
    j_ = k_ = 0;
    lastClimate_ = lastBuilding_ = 0;
    problems_.clear();
    start_ = now();
    showProgress([total = counted_.total, seconds = SecondsPerRun](const Texts& t) {
        return scenario::ProgressText(0, total, seconds, 0, t);
    });
    const int quality = quality_->checkedId();
    if (quality == 0 || !c_.prepare) {
        // Nothing is read or calculated: every case shows the result in memory.
        if (quality == 0)
            values_->assign(count, c_.inMemory ? c_.inMemory() : ScenarioCaseValue{});
        in_.assign(count, true);
        endRun();
        return true;
    }
    // The files are read here; the cases are calculated off the window thread, and each shows as soon as
    // it and every case before it are in.
    const ScenarioJob job = c_.prepare(running_.cases, quality == 1 ? 2 : 0, problems_);
    Calc->setEnabled(false);
    Cancel->setEnabled(false);
    // The cases, the chart's width and the progress figures are the counts' at the start: a count
    // changed now would run cases past the chart's end and give a negative remaining time, so the
    // counts wait for the run's end.
    for (QLineEdit* box : Paramv)
        box->setEnabled(false);
    // The main window, whose project the run reads, shows the wait too.
    setCursor(Qt::BusyCursor);
    if (c_.owner)
        c_.owner->setCursor(Qt::WaitCursor);
    run_->start([this, job, values = values_] { job(*values, run_->cancelFlag(), [this](std::size_t i) { run_->reportItem(int(i)); }); },
                [this] { endRun(); });
    return true;
}

void Scenario::showCase(std::size_t i)
{
    const scenario::Case& c = running_.cases[i];
    const ScenarioCaseValue& v = (*values_)[i];
    const double elapsed = double(scenario::SecondsBetween(start_, now()));
    if (c.climate != lastClimate_) {
        if (lastClimate_ >= 1 && lastClimate_ <= Indicators)
            paint(ClimateTypeShow[std::size_t(lastClimate_ - 1)], ClimateDone);
        for (QWidget* b : BuildingTypeShow)
            paint(b, palette().color(QPalette::Window));
        if (c.climate >= 1 && c.climate <= Indicators)
            paint(ClimateTypeShow[std::size_t(c.climate - 1)], InWork);
        Staple->climateLine();
        lastClimate_ = c.climate;
        lastBuilding_ = 0;
    }
    if (c.building != lastBuilding_) {
        if (lastBuilding_ >= 1 && lastBuilding_ <= Indicators)
            paint(BuildingTypeShow[std::size_t(lastBuilding_ - 1)], BuildingDone);
        if (j_ > 0)
            SecondsPerRun = scenario::SecondsPerRun(elapsed, j_, 10.0);
        if (c.building > 1)
            Staple->buildingLine();
        if (c.building >= 1 && c.building <= Indicators)
            paint(BuildingTypeShow[std::size_t(c.building - 1)], InWork);
        k_ = 0;
        lastBuilding_ = c.building;
        showProgress([done = j_, total = counted_.total, seconds = SecondsPerRun, elapsed](const Texts& t) {
            return scenario::ProgressText(done, total, seconds, elapsed, t);
        });
    }
    ++k_;
    ++j_;
    MYl[0]->setValue(int(100.0 * k_ / std::max(1, counted_.perBuilding)));
    MYl[1]->setValue(int(100.0 * j_ / std::max(1, counted_.total)));
    Staple->add(v.calculated ? v.value : 0.0);
    if (v.calculated)
        ResList->addItem(scenario::CaseLine(v.climateName, c.building, c.facadeText, v.value, c_.texts));
}

void Scenario::endRun()
{
    // After a stop, the cases that came in still show, in order; those never started are left out.
    for (; shown_ < in_.size(); ++shown_)
        if (in_[shown_])
            showCase(shown_);
    const double elapsed = double(scenario::SecondsBetween(start_, now()));
    unsetCursor();
    if (c_.owner)
        c_.owner->unsetCursor();
    besked->hide();
    Calc->setEnabled(true);
    Cancel->setEnabled(true);
    for (QLineEdit* box : Paramv)
        box->setEnabled(true);
    // A stop (StopFlag set by Avbryt beräkning) ends the run without its closing text and beep.
    if (!StopFlag) {
        if (lastBuilding_ >= 1 && lastBuilding_ <= Indicators)
            paint(BuildingTypeShow[std::size_t(lastBuilding_ - 1)], BuildingDone);
        if (lastClimate_ >= 1 && lastClimate_ <= Indicators)
            paint(ClimateTypeShow[std::size_t(lastClimate_ - 1)], ClimateDone);
        SecondsPerRun = scenario::SecondsPerRun(elapsed, j_, 10.0);
        showProgress([done = j_, elapsed](const Texts& t) { return scenario::EndText(done, elapsed, t); });
        QApplication::beep();
    }
    StopFlag = true;
    // The list as wide as its lines, as far as the screen allows.
    int widest = 0;
    for (int i = 0; i < ResList->count(); ++i)
        widest = std::max(widest, TabbedWidth(ResList->fontMetrics(), ResList->item(i)->text()));
    const int room = screen() ? screen()->availableGeometry().width() / 2 : 600;
    ResList->setMinimumWidth(std::min(room, widest + 2 * ResList->frameWidth() + ResList->verticalScrollBar()->sizeHint().width() + 8));
    fitToScreen();
    if (!problems_.isEmpty())
        c_.prompt.message(problems_.join(QLatin1Char('\n')), Buttons::Ok, Icon::Exclamation);
}

}  // namespace kr7
