#include "input/runs/scenario_window.h"

#include "input/runs/type_building_grid.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/background_run.h"
#include "core/numbers/num_value.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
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
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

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
    ScenarioCaption = 6044,
    ScenarioOne = 6045,
    ScenarioOk = 247,
    ScenarioCancel = 246,
    ScenarioSetSize = 631,
    ScenarioEdit = 4178,
    ScenarioHide = 8366,
    ScenarioStockHead = 4576,
    ScenarioRedraw = 4577,
    ScenarioGridLimit = 4580,
    ScenarioVariantCount = 6511,
    ScenarioWaiting = 6512,
};

// The indicators' states: waiting has the window's own colour.
const QColor InWork(192, 192, 192);
const QColor ClimateDone(0, 0, 160);
const QColor BuildingDone(0, 128, 0);
constexpr int Indicators = 110;

const char* const DesignCounts[scenario::CountRows] = {"5", "2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "5"};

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
    buildingLines_.clear();
    update();
}

void ScenarioBars::add(double value)
{
    values_.push_back(value);
    update();
}

void ScenarioBars::climateLine()
{
    lines_.push_back(int(values_.size()));
    update();
}

void ScenarioBars::buildingLine()
{
    buildingLines_.push_back(int(values_.size()));
    update();
}

void ScenarioBars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // x from 0 to the number of cases, y from 0 to 600000 Wh/m² (or the largest value, when larger).
    double top = 600000;
    for (double v : values_)
        top = std::max(top, v);
    const double w = double(width()) / total_;
    auto y = [&](double v) { return height() - v / top * height(); };
    p.setPen(QColor(224, 224, 224));
    for (int j : buildingLines_)
        p.drawLine(QPointF(j * w, 0), QPointF(j * w, height()));
    p.setPen(QColor(0, 0, 255));
    for (int j : lines_)
        p.drawLine(QPointF(j * w, 0), QPointF(j * w, height()));
    for (std::size_t j = 0; j < values_.size(); ++j)
        p.fillRect(QRectF(double(j) * w, y(values_[j]), std::max(1.0, w), height() - y(values_[j])), QColor(255, 0, 0));
}

Scenario::Scenario(ScenarioContext context, QWidget* parent) : QWidget(parent, Qt::Window), c_(std::move(context))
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
        fields_->addHeld(box, ScenarioFirstRow + r, 0, 1e6);
        connect(box, &QLineEdit::textChanged, this, [this, r] { Paramv_Change(r); });
        // The variant buttons of the building's parameters; the primary heating systems have no panel.
        if (r >= 2 && r <= 9) {
            auto* b = Named(new QPushButton(this), QStringLiteral("PrimRoul_%1").arg(r - 2), ScenarioVariantButton);
            rows->addWidget(b, r, 2);
            PrimRoul.push_back(b);
            connect(b, &QPushButton::clicked, this, [this, r] { PrimRoul_Click(r - 2); });
        }
    }
    rows->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), ScenarioStock), 1, 2, 1, 2);
    auto* editClimates = Named(new QPushButton(this), QStringLiteral("EDITClim"), ScenarioEdit);
    rows->addWidget(editClimates, 0, 2);
    connect(editClimates, &QPushButton::clicked, this, [this] { ReDraw_1_Click(); });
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

    // The variant panel of a row: shares and factors, one column per variant.
    panel_ = Named(new QGroupBox(this), QStringLiteral("PrimTrimPanel"));
    auto* pl = new QGridLayout(panel_);
    PrimTrimHead = Named(new QLabel(panel_), QStringLiteral("PrimTrimHead"));
    PrimTrimHead->setProperty("DataText", true);
    PrimTrimId = Named(new QLabel(panel_), QStringLiteral("PrimTrimId"));
    PrimTrimId->setProperty("DataText", true);
    pl->addWidget(PrimTrimHead, 0, 0, 1, 3);
    pl->addWidget(PrimTrimId, 0, 3, 1, 3);
    pl->addWidget(Named(new QLabel(panel_), QStringLiteral("PartOfStockL"), ScenarioShare), 1, 0);
    pl->addWidget(Named(new QLabel(panel_), QStringLiteral("TrimL"), ScenarioFactor), 2, 0);
    for (int i = 0; i <= 14; ++i) {
        auto* part = Named(new QLineEdit(panel_), QStringLiteral("Part_%1").arg(i));
        auto* trim = Named(new QLineEdit(panel_), QStringLiteral("Trim_%1").arg(i));
        Part.push_back(part);
        Trim.push_back(trim);
        fields_->addHeld(part, ScenarioShare, -1e6, 1e6);
        fields_->addHeld(trim, ScenarioFactor, -1e6, 1e6);
    }
    auto* pb = new QHBoxLayout;
    auto* standard = Named(new QPushButton(panel_), QStringLiteral("StandardValue"), ScenarioStandard);
    auto* ok = Named(new QPushButton(panel_), QStringLiteral("PrimTrim_Ok"), ScenarioOk);
    auto* cancel = Named(new QPushButton(panel_), QStringLiteral("PrimTrim_Cancel"), ScenarioCancel);
    pb->addWidget(standard);
    pb->addStretch(1);
    pb->addWidget(ok);
    pb->addWidget(cancel);
    pl->addLayout(pb, 3, 0, 1, 6);
    connect(standard, &QPushButton::clicked, this, [this] { StandardValue_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { PrimTrim_Ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { PrimTrim_Cancel_Click(); });
    panel_->hide();
    top->addWidget(panel_);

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

    auto* buttons = new QHBoxLayout;
    auto* one = Named(new QPushButton(this), QStringLiteral("one"), ScenarioOne);
    auto* setSize = Named(new QPushButton(this), QStringLiteral("SetSize"), ScenarioSetSize);
    auto* eneg = Named(new QPushButton(this), QStringLiteral("eneg"), ScenarioEnergySupply);
    eneg->setEnabled(bool(c_.energySupply));
    auto* calc = Calc = Named(new QPushButton(this), QStringLiteral("Calc"), ScenarioCalc);
    auto* stop = Named(new QPushButton(this), QStringLiteral("CancelCalc"), ScenarioStop);
    auto* close = Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 5675);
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
    for (int r = 2; r <= 9; ++r)
        Paramv_Change(r);
    Paramv_Change(0);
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
    panel_->hide();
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

void Scenario::showEvent(QShowEvent* event)
{
    SetFormLanguageTexts(*this, c_.texts);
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
        n[std::size_t(r)] = fields_->value(Paramv[std::size_t(r)]).value_or(0.0);
    return n;
}

void Scenario::setCount(int row, const QString& text) { Paramv[std::size_t(row)]->setText(text); }

void Scenario::Paramv_Change(int row)
{
    const QStringList texts = scenario::EstimateTexts(counts(), c_.texts);
    if (Restext[1]) {
        Restext[1]->setText(texts[0]);
        Restext[2]->setText(texts[1]);
    }
    if (row >= 2 && row <= 9 && std::size_t(row - 2) < PrimRoul.size())
        PrimRoul[std::size_t(row - 2)]->setVisible(counts()[std::size_t(row)] > 1);
}

void Scenario::PrimRoul_Click(int k)
{
    CurrentVariantRow = k + 2;
    const double n = counts()[std::size_t(CurrentVariantRow)];
    // The variant table holds two to five variants a row.
    if (n != 2 && n != 3 && n != 4 && n != 5) {
        c_.prompt.message(c_.texts.Strings(ScenarioVariantCount).arg(c_.texts.Strings(ScenarioFirstRow + CurrentVariantRow)), Buttons::Ok,
                          Icon::Exclamation);
        return;
    }
    panelCount_ = int(n);
    PrimTrimHead->setText(c_.texts.Strings(ScenarioPanelHead).arg(panelCount_));
    PrimTrimId->setText(c_.texts.Strings(ScenarioFirstRow + CurrentVariantRow));
    auto* grid = static_cast<QGridLayout*>(panel_->layout());
    for (int i = 0; i <= 14; ++i) {
        Part[std::size_t(i)]->hide();
        Trim[std::size_t(i)]->hide();
    }
    const int first = FirstIndex(panelCount_);
    for (int v = 1; v <= panelCount_; ++v) {
        QLineEdit* part = Part[std::size_t(first + v - 1)];
        QLineEdit* trim = Trim[std::size_t(first + v - 1)];
        grid->addWidget(part, 1, v);
        grid->addWidget(trim, 2, v);
        part->setText(NumberFieldText(c_.variants.VariantPart(CurrentVariantRow, v)));
        trim->setText(NumberFieldText(c_.variants.VariantTrim(CurrentVariantRow, v)));
        part->show();
        trim->show();
    }
    panel_->show();
}

void Scenario::StandardValue_Click()
{
    const auto values = scenario::StandardValues(panelCount_);
    const int first = FirstIndex(panelCount_);
    for (std::size_t v = 0; v < values.size(); ++v) {
        Part[std::size_t(first) + v]->setText(values[v].first);
        Trim[std::size_t(first) + v]->setText(values[v].second);
    }
}

void Scenario::PrimTrim_Ok_Click()
{
    const int first = FirstIndex(panelCount_);
    // All or nothing: a field that is no number is refused by name and nothing is stored.
    for (int v = 1; v <= panelCount_; ++v)
        for (QLineEdit* box : {Part[std::size_t(first + v - 1)], Trim[std::size_t(first + v - 1)]})
            if (!fields_->check(box))
                return;
    for (int v = 1; v <= panelCount_; ++v) {
        c_.variants.VariantPart(CurrentVariantRow, v) = float(*fields_->value(Part[std::size_t(first + v - 1)]));
        c_.variants.VariantTrim(CurrentVariantRow, v) = float(*fields_->value(Trim[std::size_t(first + v - 1)]));
    }
    panel_->hide();
}

void Scenario::PrimTrim_Cancel_Click() { panel_->hide(); }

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
        c_.prompt.message(c_.texts.Strings(cases.errorText), Buttons::Ok, Icon::Exclamation);
        return false;
    }
    if (run_->running())
        return false;
    counted_ = scenario::CountCases(n);
    running_ = cases;
    ResultView->show();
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
            (*row)[std::size_t(i)]->setVisible(i + 1 <= count);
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
    start_ = QDateTime::currentDateTime();
    Restext[0]->setText(scenario::ProgressText(0, counted_.total, SecondsPerRun, 0, c_.texts));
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
    setCursor(Qt::BusyCursor);
    run_->start([this, job, values = values_] { job(*values, run_->cancelFlag(), [this](std::size_t i) { run_->reportItem(int(i)); }); },
                [this] { endRun(); });
    return true;
}

void Scenario::showCase(std::size_t i)
{
    const scenario::Case& c = running_.cases[i];
    const ScenarioCaseValue& v = (*values_)[i];
    const double elapsed = double(scenario::SecondsBetween(start_, QDateTime::currentDateTime()));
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
        if (lastBuilding_ != 0)
            Staple->buildingLine();
        if (c.building >= 1 && c.building <= Indicators)
            paint(BuildingTypeShow[std::size_t(c.building - 1)], InWork);
        k_ = 0;
        lastBuilding_ = c.building;
        Restext[0]->setText(scenario::ProgressText(j_, counted_.total, SecondsPerRun, elapsed, c_.texts));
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
    const double elapsed = double(scenario::SecondsBetween(start_, QDateTime::currentDateTime()));
    unsetCursor();
    besked->hide();
    Calc->setEnabled(true);
    Cancel->setEnabled(true);
    // A stop (StopFlag set by Avbryt beräkning) ends the run without its closing text and beep.
    if (!StopFlag) {
        if (lastBuilding_ >= 1 && lastBuilding_ <= Indicators)
            paint(BuildingTypeShow[std::size_t(lastBuilding_ - 1)], BuildingDone);
        if (lastClimate_ >= 1 && lastClimate_ <= Indicators)
            paint(ClimateTypeShow[std::size_t(lastClimate_ - 1)], ClimateDone);
        SecondsPerRun = scenario::SecondsPerRun(elapsed, j_, 10.0);
        Restext[0]->setText(scenario::EndText(j_, elapsed, c_.texts));
        QApplication::beep();
    }
    StopFlag = true;
    if (!problems_.isEmpty())
        c_.prompt.message(problems_.join(QLatin1Char('\n')), Buttons::Ok, Icon::Exclamation);
}

}  // namespace kr7
