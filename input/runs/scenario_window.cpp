#include "input/runs/scenario_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFile>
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
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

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
};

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
    auto* top = new QVBoxLayout(this);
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
    Restext[0] = Named(new QLabel(ResultView), QStringLiteral("Restext_0"));
    Restext[0]->setProperty("DataText", true);
    rl->addWidget(Restext[0]);
    ResList = Named(new QListWidget(ResultView), QStringLiteral("ResList"));
    ResList->setProperty("DataText", true);
    rl->addWidget(ResList, 1);
    ResultView->hide();
    top->addWidget(ResultView, 1);

    auto* buttons = new QHBoxLayout;
    auto* one = Named(new QPushButton(this), QStringLiteral("one"), ScenarioOne);
    auto* eneg = Named(new QPushButton(this), QStringLiteral("eneg"), ScenarioEnergySupply);
    eneg->setEnabled(bool(c_.energySupply));
    auto* calc = Named(new QPushButton(this), QStringLiteral("Calc"), ScenarioCalc);
    auto* stop = Named(new QPushButton(this), QStringLiteral("CancelCalc"), ScenarioStop);
    auto* close = Named(new QPushButton(this), QStringLiteral("Cancel"), 5675);
    buttons->addWidget(one);
    buttons->addWidget(eneg);
    buttons->addStretch(1);
    buttons->addWidget(calc);
    buttons->addWidget(stop);
    buttons->addWidget(close);
    top->addLayout(buttons);
    connect(one, &QPushButton::clicked, this, [this] { one_Click(); });
    connect(eneg, &QPushButton::clicked, this, [this] {
        if (c_.energySupply)
            c_.energySupply();
    });
    connect(calc, &QPushButton::clicked, this, [this] { Calc_Click(); });
    connect(stop, &QPushButton::clicked, this, [this] { CancelCalc_Click(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    SetFormLanguageTexts(*this, c_.texts);
    for (int r = 2; r <= 9; ++r)
        Paramv_Change(r);
    Paramv_Change(0);
}

void Scenario::showEvent(QShowEvent* event)
{
    SetFormLanguageTexts(*this, c_.texts);
    Paramv_Change(0);
    // Once after it opens, the window times the calculation of the open project.
    if (!measured_ && c_.measure) {
        measured_ = true;
        QTimer::singleShot(100, this, [this] {
            SecondsPerRun = scenario::SecondsPerRun(c_.measure(), 1, 0.15);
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
    const QStringList texts = scenario::EstimateTexts(counts());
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
        c_.prompt.message(c_.texts.Strings(scenario::TooManyFacadesText), Buttons::Ok, Icon::Exclamation);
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

void Scenario::CancelCalc_Click()
{
    StopFlag = true;
    ResultView->hide();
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
    const scenario::CaseCounts counted = scenario::CountCases(n);
    ResultView->show();
    Staple->clear(counted.total);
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
    const int quality = quality_->checkedId();
    setCursor(Qt::WaitCursor);
    const QDateTime start = QDateTime::currentDateTime();
    std::vector<ScenarioCaseValue> values;
    QStringList problems;
    if (quality == 0) {
        // Nothing is read or calculated: every case shows the result in memory.
        const ScenarioCaseValue memory = c_.inMemory ? c_.inMemory() : ScenarioCaseValue{};
        values.assign(cases.cases.size(), memory);
    } else if (c_.run) {
        values = c_.run(cases.cases, quality == 1 ? 2 : 0, problems);
    }
    unsetCursor();
    const double elapsed = double(start.secsTo(QDateTime::currentDateTime()));
    int lastClimate = 0;
    std::int32_t j = 0;
    for (std::size_t i = 0; i < cases.cases.size() && i < values.size(); ++i) {
        const scenario::Case& k = cases.cases[i];
        if (k.climate != lastClimate) {
            Staple->climateLine();
            lastClimate = k.climate;
        }
        ++j;
        const ScenarioCaseValue& v = values[i];
        Staple->add(v.calculated ? v.value : 0.0);
        if (v.calculated)
            ResList->addItem(scenario::CaseLine(v.climateName, k.building, k.facadeText, v.value));
        MYl[1]->setValue(int(100.0 * j / std::max(1, counted.total)));
    }
    MYl[0]->setValue(100);
    SecondsPerRun = scenario::SecondsPerRun(elapsed, j, 10.0);
    Restext[0]->setText(scenario::EndText(j, elapsed));
    StopFlag = true;
    if (!problems.isEmpty())
        c_.prompt.message(problems.join(QLatin1Char('\n')), Buttons::Ok, Icon::Exclamation);
    return true;
}

}  // namespace kr7
