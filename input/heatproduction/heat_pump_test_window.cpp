#include "input/heatproduction/heat_pump_test_window.h"

#include "model/heatproduction/heat_class_tables.h"
#include "model/heatproduction/prim_energy_data_fuel.h"
#include "model/heatproduction/production_unit.h"

#include "core/base/errors.h"
#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"
#include "core/ui/screen_fit.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Language texts of the window.
constexpr int TextTitle = 9122;
constexpr int TextDynamic = 9123;
constexpr int TextUses[3] = {9124, 9125, 9126};
constexpr int TextDayParts[2] = {9127, 9128};
constexpr int TextDraw = 9138;
constexpr int TextStop = 9139;
constexpr int TextClose = 9140;
constexpr int TextTestError = 9141;
constexpr int TextTemp = 7964;
constexpr int TextCompressorPower = 7965;
constexpr int TextDeadTime = 7980;
constexpr int TextDeTemp = 7996;
constexpr int TextCalc = 7997;
constexpr int TextStatic = 5918;
constexpr int TextAuto = 3422;
constexpr int TextRadVent = 1681;
constexpr int TextRadiatorAndVentilation = 1684;
constexpr int TextSum = 479;
constexpr int TextOutdoor = 7863;
constexpr int TextNeed = 5919;
constexpr int TextVolume = 7998;
constexpr int TextSupply = 1682;
constexpr int TextBrine = 1683;
constexpr int TextCOP = 9135;
constexpr int TextMaxPower = 7999;
constexpr int TextUtilisation = 9134;

// The rows of the static cells: caption, then the cells of the day and the night row under the
// radiator, ventilation, hot-water and sum columns (-1 none; a row without a night row has none there).
struct StaticRow {
    int text;
    int day[4];
    int night[4];
};
constexpr StaticRow StaticRows[8] = {
    {TextOutdoor, {40, -1, -1, -1}, {41, -1, -1, -1}},    {TextNeed, {0, 1, 2, 21}, {3, 4, 5, 22}},
    {TextVolume, {42, 43, 44, -1}, {-1, -1, -1, -1}},     {TextSupply, {6, 7, 8, -1}, {31, 32, 33, -1}},
    {TextBrine, {9, 10, 11, -1}, {34, 35, 36, -1}},       {TextCOP, {12, 13, 14, -1}, {37, 38, 39, -1}},
    {TextMaxPower, {15, 16, 17, -1}, {18, 19, 20, -1}},   {TextUtilisation, {23, 24, 25, 29}, {26, 27, 28, 30}},
};
// The cells the user types: the power needs and the circuit volumes.
bool isInputCell(int i) { return (i >= 0 && i <= 5) || (i >= 42 && i <= 44); }
// The ventilation cells, hidden (and set to 0) while radiators and ventilation are heated together.
constexpr int VentilationPowerneed[13] = {1, 4, 7, 10, 13, 16, 19, 24, 27, 32, 35, 38, 43};
constexpr int VentilationEnergyneed[14] = {3, 6, 8, 11, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40};

// The rows of results as the window lists them: caption and the check's result number.
struct ResultRow {
    int text;
    int result;
};
constexpr ResultRow Rows[9] = {{9129, 4}, {9130, 1}, {9131, 5}, {9132, 2}, {9133, 7},
                               {9134, 3}, {9135, 6}, {9136, 8}, {9137, 9}};

// Curve colours of the columns (colour numbers: blue * 65536 + green * 256 + red).
constexpr std::uint32_t ColumnColours[6] = {0x0000FF, 0x00FF00, 0xFF0000, 0x000080, 0x008000, 0x800000};

// The display types of the graph: hours across, °C upwards (80 .. -30); the plot area reaches from 0 h
// to its end and from -20 to 70 °C, with hour lines at 0, 1, .., N. The caption is a text, with the
// hours and the cycle for its placeholders.
struct DisplayType {
    int text;
    const char* hours;
    const char* cycle;
    double from, to, plotEnd;
    int hourLines;
};
constexpr DisplayType DisplayTypes[5] = {
    {5903, "24", "3", -1, 25, 24, 3},        {5880, "24", "24", -1, 25, 24, 24}, {5882, "24", nullptr, -1, 25, 24, 24},
    {5882, "1", nullptr, -1, 25, 24, 24},    {5914, nullptr, nullptr, -0.05, 1.05, 1, 1},
};
constexpr std::uint32_t LightGrey = 224 + 224 * 256 + 224 * 65536;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0;

}  // namespace

void HeatPumpTest::GrafPicture::Line(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    box_.Line(x1, y1, x2, y2, static_cast<std::uint32_t>(colour));
}

HeatPumpTest::HeatPumpTest(const PrimärEnergiUnits& unit, const Texts& texts, Prompt& prompt, QWidget* parent)
    : QDialog(parent), texts_(texts), prompt_(prompt), testUnit_(std::make_unique<PrimärEnergiUnits>()),
      classTables_(std::make_unique<HeatClassTables>())
{
    testUnit_->CopyOf(&unit);
    build();
    SetFormLanguageTexts(*this, texts_);
    grafPicture_ = std::make_unique<GrafPicture>(*Graf_);
    seviwvv();
    drawFrame();
}

HeatPumpTest::~HeatPumpTest()
{
    // The dialog hides itself on its way out and a box losing the focus would finish its edit: nothing
    // may calculate on the half-destroyed window.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->blockSignals(true);
    testUnit_->mPicW = nullptr;
}

void HeatPumpTest::build()
{
    setObjectName(QStringLiteral("HeatPumpTest"));
    setProperty("Tag", TextTitle);
    auto* outer = new QVBoxLayout(this);
    auto* panels = new QHBoxLayout();
    outer->addLayout(panels, 1);
    panels->addWidget(buildStatic());
    auto* dynamic = Named(new QGroupBox(this), QStringLiteral("DynamicFrame"));
    panels->addWidget(dynamic, 1);
    auto* right = new QVBoxLayout(dynamic);
    auto* heading = Named(new QLabel(this), QStringLiteral("Label1"), TextDynamic);
    right->addWidget(heading);

    auto* grid = new QGridLayout();
    right->addLayout(grid);
    for (int d = 0; d < 2; ++d) {
        auto* dayPart = Named(new QLabel(this), QStringLiteral("DayPart_%1").arg(d), TextDayParts[d]);
        grid->addWidget(dayPart, 0, 1 + 3 * d, 1, 3, Qt::AlignHCenter);
        for (int c = 0; c < 3; ++c) {
            auto* use = Named(new QLabel(this), QStringLiteral("Label2_%1").arg(3 * d + c), TextUses[c]);
            Label2_[std::size_t(3 * d + c)] = use;
            grid->addWidget(use, 1, 1 + 3 * d + c, Qt::AlignHCenter);
        }
    }
    for (int r = 0; r < 9; ++r) {
        grid->addWidget(Named(new QLabel(this), QStringLiteral("ResultRow_%1").arg(r), Rows[r].text), 2 + r, 0);
        for (int k = 0; k < 6; ++k) {
            const int index = HeatPumpResultBox(Rows[r].result, 1 + k / 3, 1 + k % 3);
            auto* box = Named(new QLineEdit(QStringLiteral("5"), this), QStringLiteral("Energyneed_%1").arg(index));
            box->setReadOnly(true);
            box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 12);
            // A hidden column keeps its place, so that the headings stay over their columns.
            QSizePolicy policy = box->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            box->setSizePolicy(policy);
            Energyneed_[static_cast<std::size_t>(index)] = box;
            grid->addWidget(box, 2 + r, 1 + k);
        }
    }
    for (int k = 0; k < 6; ++k) {
        auto* cell = new QWidget(this);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        Draw_[k] = Named(new QCheckBox(cell), QStringLiteral("Draw_%1").arg(k), TextDraw);
        Colorch_[k] = Named(new QLabel(cell), QStringLiteral("Colorch_%1").arg(k));
        Colorch_[k]->setFixedSize(16, 16);
        Colorch_[k]->setAutoFillBackground(true);
        QPalette pal = Colorch_[k]->palette();
        pal.setColor(QPalette::Window, colorFromNumber(ColumnColours[k]));
        Colorch_[k]->setPalette(pal);
        Colorch_[k]->installEventFilter(this);
        row->addWidget(Colorch_[k]);
        row->addWidget(Draw_[k]);
        row->addStretch(1);
        grid->addWidget(cell, 11, 1 + k);
        grid->setColumnStretch(1 + k, 1);
        connect(Draw_[k], &QCheckBox::toggled, this, [this] { seviwvv(); });
    }

    Graf_ = Named(new PictureBox(this), QStringLiteral("Graf"));
    Graf_->setMinimumSize(420, 220);
    right->addWidget(Graf_, 1);
    Displaytype_ = Named(new QComboBox(this), QStringLiteral("Displaytype"));
    Displaytype_->setProperty("DataText", true);  // the captions are filled from the texts below
    for (const DisplayType& d : DisplayTypes) {
        QString caption = texts_.Strings(d.text);
        if (d.hours)
            caption = caption.arg(QString::fromLatin1(d.hours));
        if (d.cycle)
            caption = caption.arg(QString::fromLatin1(d.cycle));
        Displaytype_->addItem(caption);
    }
    right->addWidget(Displaytype_);
    // A choice redraws the frame and runs the ticked columns, as a click on the graph does.
    connect(Displaytype_, &QComboBox::currentIndexChanged, this, [this] { RunCycleTest(true); });
    // A click on the graph draws it again and runs the ticked columns.
    Graf_->installEventFilter(this);

    auto* buttons = new QHBoxLayout();
    outer->addLayout(buttons);
    auto* stop = Named(new QPushButton(this), QStringLiteral("Stopp"), TextStop);
    auto* close = Named(new QPushButton(this), QStringLiteral("Cancel"), TextClose);
    Calc_ = Named(new QPushButton(this), QStringLiteral("Calc"), TextCalc);
    buttons->addWidget(Calc_);
    connect(Calc_, &QPushButton::clicked, this, [this] { Calc_Click(); });
    buttons->addStretch(1);
    buttons->addWidget(stop);
    buttons->addWidget(close);
    connect(stop, &QPushButton::clicked, this, [this] { running_ = 0; });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Every change of an input counts at once, typed or written: the outdoor temperature and the
    // compressor power fetch the needs anew, the dead time and the band recalculate. A keystroke on the
    // way to a text that is no number in range ("-", "1e400", "60 °C") changes nothing; leaving the box
    // refuses it.
    for (std::size_t i = 0; i < inputs_.size(); ++i)
        connect(inputs_[i].box, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            const Input& in = inputs_[i];
            const std::optional<double> v = ReadNumberField(text, in.min, in.max);
            if (!v)
                return;
            *in.value = float(*v);
            if (i <= 1)
                fetchPowerNeeds();
            else
                calcPowerneed(Autos_->isChecked());
        });
}

QWidget* HeatPumpTest::buildStatic()
{
    auto* panel = Named(new QGroupBox(this), QStringLiteral("StaticFrame"));
    auto* v = new QVBoxLayout(panel);
    v->addWidget(Named(new QLabel(panel), QStringLiteral("StaticLabel"), TextStatic));
    // What the check runs at: the day's outdoor temperature, the compressor, its dead time and band.
    auto* inputs = new QGridLayout();
    v->addLayout(inputs);
    fields_ = new NumberFields(prompt_, texts_, this);
    struct InputBox {
        const char* name;
        int text;
        double min, max;
        float* value;
    };
    // The outdoor temperature lies within the tables' -50..50 °C (the need of a class beyond them is not
    // known); a power, a time and a temperature band are not negative.
    constexpr double High = input_ranges::SingleMax;
    const InputBox boxes[4] = {{"Temp", TextTemp, -50, 50, &temp_},
                            {"Kompressoreffekt", TextCompressorPower, 0, High, &compressorPower_},
                            {"DeadTime", TextDeadTime, 0, High, &deadTime_},
                            {"DeTemp", TextDeTemp, 0, High, &deTemp_}};
    for (int i = 0; i < 4; ++i) {
        const InputBox& in = boxes[i];
        auto* box = Named(new QLineEdit(panel), QString::fromLatin1(in.name));
        box->setMaximumWidth(80);
        inputs->addWidget(Named(new QLabel(panel), QStringLiteral("%1Label").arg(QString::fromLatin1(in.name)), in.text),
                          i / 2, 3 * (i % 2));
        inputs->addWidget(box, i / 2, 3 * (i % 2) + 1);
        float* value = in.value;
        fields_->add(
            box, in.text, in.min, in.max, [value] { return double(*value); }, [value](double v) { *value = float(v); });
        // Leaving the box refuses a text that is no number in range and shows the last good one again.
        connect(box, &QLineEdit::editingFinished, this, [this, box] { fields_->check(box); });
        inputs_[std::size_t(i)] = {box, in.min, in.max, in.value};
        if (i == 0)
            Temp_ = box;
        else if (i == 1)
            Kompressoreffekt_ = box;
    }
    inputs->setColumnStretch(2, 1);
    inputs->setColumnStretch(5, 1);
    fields_->showAll();

    Autos_ = Named(new QCheckBox(panel), QStringLiteral("Autos"), TextAuto);
    RadVent_ = Named(new QCheckBox(panel), QStringLiteral("RadVent"), TextRadVent);
    v->addWidget(Autos_);
    v->addWidget(RadVent_);
    connect(RadVent_, &QCheckBox::clicked, this, [this] { RadVent_MouseUp(); });

    auto* cells = new QGridLayout();
    v->addLayout(cells);
    for (int c = 0; c < 3; ++c) {
        Label2_[std::size_t(6 + c)] = Named(new QLabel(panel), QStringLiteral("Label2_%1").arg(6 + c), TextUses[c]);
        cells->addWidget(Label2_[std::size_t(6 + c)], 0, 2 + c, Qt::AlignHCenter);
    }
    cells->addWidget(Named(new QLabel(panel), QStringLiteral("SumLabel"), TextSum), 0, 5, Qt::AlignHCenter);
    int row = 1;
    for (int r = 0; r < 8; ++r) {
        const StaticRow& s = StaticRows[r];
        cells->addWidget(Named(new QLabel(panel), QStringLiteral("StaticRow_%1").arg(r), s.text), row, 0);
        for (int d = 0; d < 2; ++d) {
            const int* ids = d == 0 ? s.day : s.night;
            if (d == 1 && ids[0] < 0)
                break;
            // The circuit volumes belong to no day part.
            if (s.night[0] >= 0)
                cells->addWidget(
                    Named(new QLabel(panel), QStringLiteral("StaticDay_%1_%2").arg(r).arg(d), TextDayParts[d]), row, 1);
            for (int col = 0; col < 4; ++col) {
                const int i = ids[col];
                if (i < 0)
                    continue;
                auto* box = Named(new QLineEdit(i >= 42 ? QStringLiteral("100") : QStringLiteral("5"), panel),
                                  QStringLiteral("Powerneed_%1").arg(i));
                box->setMaximumWidth(70);
                // A sum of three needs keeps its whole figure in view.
                box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 12);
                box->setReadOnly(!isInputCell(i));
                Powerneed_[std::size_t(i)] = box;
                cells->addWidget(box, row, 2 + col);
                if (isInputCell(i)) {
                    const int nameText = s.text, part = d, use = col;
                    fields_->addHeld(
                        box,
                        [nameText, part, use, ids](const Texts& t) {
                            QString name = t.Strings(nameText);
                            if (ids[1] >= 0 || part == 1)
                                name += QStringLiteral(", ") + t.Strings(TextDayParts[part]);
                            return name + QStringLiteral(", ") + t.Strings(TextUses[use]);
                        },
                        0, input_ranges::SingleMax);
                    connect(box, &QLineEdit::editingFinished, this, [this, box] { fields_->check(box); });
                }
                connect(box, &QLineEdit::textChanged, this, [this, i] { cellChanged(i); });
            }
            ++row;
        }
    }
    v->addStretch(1);
    return panel;
}

void HeatPumpTest::seviwvv()
{
    for (int k = 0; k < 6; ++k)
        for (const ResultRow& r : Rows)
            Energyneed_[static_cast<std::size_t>(HeatPumpResultBox(r.result, 1 + k / 3, 1 + k % 3))]->setVisible(
                Draw_[k]->isChecked());
}

void HeatPumpTest::drawFrame()
{
    PictureBox& g = *Graf_;
    const DisplayType& d = DisplayTypes[std::clamp(Displaytype_ ? Displaytype_->currentIndex() : 0, 0, 4)];
    g.Scale(d.from, 80, d.to, -30);
    g.FilledBox(d.from, 80, d.to, -30, LightGrey);
    g.FilledBox(0, 70, d.plotEnd, -20, White);
    for (int x = 0; x <= d.hourLines; ++x)
        g.Line(x, 70, x, -20, LightGrey);
    for (int y = -20; y <= 70; y += 10)
        g.Line(0, y, 24, y, LightGrey);
    g.Line(0, -20, 24, -20, Black);
    g.Line(0, -20, 0, 70, Black);
}

void HeatPumpTest::setCompressorPower(float power)
{
    compressorPower_ = power;
    fields_->show(Kompressoreffekt_);
}

void HeatPumpTest::setOutdoorTemperatures(std::function<float(int, int)> outdoorTemp)
{
    outdoorTemp_ = std::move(outdoorTemp);
    fetchPowerNeeds();
}

void HeatPumpTest::setPowerNeeds(std::function<float(int, int, int)> need)
{
    powerNeed_ = std::move(need);
}

std::int16_t HeatPumpTest::TempClass() const
{
    return CInt(2.0 * double(temp_));
}

void HeatPumpTest::setColumn(int k, const Column& column)
{
    const int d = 1 + k / 3, c = 1 + k % 3;
    auto text = [](float v) { return PlainText(DynamicValue(v)); };
    Powerneed_.at(std::size_t(d == 1 ? 40 : 41))->setText(text(column.outdoorTemp));
    Powerneed_.at(std::size_t(d == 1 ? 5 + c : 30 + c))->setText(text(column.supplyTemp));
    Powerneed_.at(std::size_t(k))->setText(text(column.need));
}

float HeatPumpTest::cell(int index) const
{
    // Read many times for one change: a number too large to hold counts as 0 here and is refused, with
    // its message, when its box is left.
    const double v = NumValueOrZero(Powerneed_.at(std::size_t(index))->text());
    return std::isfinite(v) && std::fabs(v) <= 3.4e38 ? float(v) : 0.0f;
}

void HeatPumpTest::setCell(int index, float value, const char* pattern)
{
    Powerneed_.at(std::size_t(index))->setText(Format(double(value), QString::fromLatin1(pattern)));
}

void HeatPumpTest::applyTemp()
{
    // The day parts' outdoor temperatures of the class; without a calculation a class stands for its
    // own temperature.
    const int t = TempClass();
    for (int d = 1; d <= 2; ++d)
        classTables_->ClassPartTemperature(d, t) = outdoorTemp_ ? outdoorTemp_(d, t) : float(t) / 2.0f;
}

void HeatPumpTest::fetchPowerNeeds()
{
    applyTemp();
    const int t = TempClass();
    setCell(40, classTables_->ClassPartTemperature(1, t), "0.00");
    setCell(41, classTables_->ClassPartTemperature(2, t), "0.00");
    if (!Autos_->isChecked())
        return;
    float needs[2][3];
    for (int d = 1; d <= 2; ++d) {
        auto need = [&](int use) { return powerNeed_ ? powerNeed_(use, d, t) : 0.0f; };
        if (RadVent_->isChecked()) {
            needs[d - 1][0] = need(1) + need(2);
            needs[d - 1][1] = cell(3 * (d - 1) + 1);  // not fetched: the cell keeps its value
        } else {
            needs[d - 1][0] = need(1);
            needs[d - 1][1] = need(2);
        }
        needs[d - 1][2] = need(3);
    }
    *guard_ = 0;
    for (int d = 0; d < 2; ++d)
        for (int c = 0; c < 3; ++c)
            setCell(3 * d + c, needs[d][c], "0.000");
    *guard_ = 1;
    calcPowerneed(true);
}

void HeatPumpTest::calcPowerneed(bool automatic)
{
    for (int d = 1; d <= 2; ++d)
        for (int c = 1; c <= 3; ++c)
            need_(d, c) = cell(3 * (d - 1) + c - 1);
    PrimärEnergiUnits& u = *testUnit_;
    u.Right();
    u.DeadTime = deadTime_;
    u.DeTemp = deTemp_;
    u.StorageTankVolume(-1) = 0;
    for (int c = 1; c <= 3; ++c)
        u.StorageTankVolume(c) = cell(41 + c);
    applyTemp();
    const std::int16_t t = TempClass();
    // Day part 1 writes cells 6..17, day part 2 cells 31..39 and 18..20.
    const int supply[2] = {6, 31}, brine[2] = {9, 34}, cop[2] = {12, 37}, largest[2] = {15, 18};
    for (int d = 1; d <= 2; ++d) {
        if (automatic)
            u.CalcHeatPumpCOPone(std::int16_t(d), 0, t, -2, -3, u.LimitedPower, need_, *classTables_);
        for (int c = 1; c <= 3; ++c) {
            setCell(supply[d - 1] + c - 1, u.HeatCircTemp(c), "0.00");
            setCell(brine[d - 1] + c - 1, u.BrineTemp, "0.00");
            setCell(cop[d - 1] + c - 1, u.COPResAll(d, c), "0.000");
            setCell(largest[d - 1] + c - 1, compressorPower_ * u.COPResAll(d, c), "0.000");
        }
    }
    setCell(21, cell(0) + cell(1) + cell(2), "0.000");
    setCell(22, cell(3) + cell(4) + cell(5), "0.000");
    for (int i = 0; i <= 5; ++i)
        SetRatioCell(0, 23 + i, i, 15 + i);
    SetRatioCell(1, 29, 23, 0);
    SetRatioCell(1, 30, 26, 0);
    if (automatic)
        RunCycleTest(true);
}

void HeatPumpTest::SetRatioCell(int mode, int target, int a, int b)
{
    const double v = mode == 0 ? double(cell(a)) / (double(cell(b)) + 1e-8)
                               : double(cell(a)) + double(cell(a + 1)) + double(cell(a + 2));
    QLineEdit* box = Powerneed_.at(std::size_t(target));
    box->setText(Format(v, QStringLiteral("0.000")));
    // Above 1 the pump cannot give what is needed.
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, v > 1 ? QColor(255, 0, 0) : QColor(255, 255, 255));
    pal.setColor(QPalette::Text, v > 1 ? QColor(255, 255, 255) : QColor(0, 0, 0));
    box->setPalette(pal);
}

void HeatPumpTest::setswix(QWidget* control, bool visible)
{
    control->setVisible(visible);
    if (!visible)
        if (auto* box = qobject_cast<QLineEdit*>(control))
            box->setText(QStringLiteral("0"));
}

void HeatPumpTest::cellChanged(int index)
{
    if ((index >= 0 && index <= 5 && *guard_ == 1) || (index >= 42 && index <= 44))
        calcPowerneed(Autos_->isChecked());
}

void HeatPumpTest::RadVent_MouseUp()
{
    const bool together = RadVent_->isChecked();
    PrimärEnergiUnits& u = *testUnit_;
    u.Connect = together ? 12 : 0;
    // Separate heating indents the radiator heading by ten blanks, as the window always showed it.
    const QString radiator = together ? texts_.Strings(TextRadiatorAndVentilation)
                                      : QStringLiteral("          ") + texts_.Strings(TextUses[0]);
    for (int k : {0, 3, 6}) {
        Label2_[std::size_t(k)]->setProperty("Tag", together ? TextRadiatorAndVentilation : QVariant());
        Label2_[std::size_t(k)]->setText(radiator);
    }
    for (int k : {1, 4, 7})
        Label2_[std::size_t(k)]->setVisible(!together);
    for (int k : {1, 4}) {
        if (together)
            Draw_[std::size_t(k)]->setChecked(false);
        Draw_[std::size_t(k)]->setVisible(!together);
        Colorch_[std::size_t(k)]->setVisible(!together);
    }
    for (int i : VentilationPowerneed)
        setswix(Powerneed_[std::size_t(i)], !together);
    for (int i : VentilationEnergyneed)
        setswix(Energyneed_[std::size_t(i)], !together);
    if (!together)
        Powerneed_[43]->setText(Powerneed_[42]->text());
    u.Connect = together ? 12 : 0;
    seviwvv();
    fetchPowerNeeds();
}

void HeatPumpTest::setSource(const HeatPumpTestSource& source)
{
    source_ = std::make_unique<HeatPumpTestSource>(source);
}

void HeatPumpTest::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window appears first; the test is prepared once, when the window stands.
    if (source_ && !prepared_ && !preparing_) {
        preparing_ = true;
        QTimer::singleShot(500, this, [this] {
            if (!prepared_)
                Prepare(*source_);
            // The window is wide, and its headings have grown: standing where its opener put it, it
            // moves in wherever a part of it would lie off the screen.
            FitOnScreen(*this);
        });
    }
}

void HeatPumpTest::Prepare(const HeatPumpTestSource& source)
{
    prepared_ = true;
    PrimärEnergiUnits& u = *testUnit_;
    u.LimitedPower = source.limitedPower;
    u.LimitedPowerTypeData = source.limitedPowerTypeData;
    if (source.limitedPowerInputType == 0)
        u.LimitedPowerTemp = u.LimitedPower;
    else if (source.limitedPowerInputType == 1)
        u.LimitedPowerTemp = float(double(u.LimitedPower) / (double(u.LimitedPowerTypeData) + 1e-12));
    else
        u.LimitedPowerTemp = 0;
    u.Heater_TypeNr = 2;
    u.Limited = 1;
    u.Fuel().Name = source.fuelName;
    u.Fuel().NameShort = source.fuelNameShort;
    u.Fuel().setPrice(source.fuelPrice);
    u.Sort = source.fuelSort;
    u.Energy = source.fuelEnergy;
    {
        const QSignalBlocker quiet(RadVent_);
        RadVent_->setChecked(u.Connect == 12);
    }
    RadVent_MouseUp();
    RunCycleTest(true);
}

void HeatPumpTest::Colorch_Click(int k)
{
    QLabel* swatch = Colorch_.at(std::size_t(k));
    const QColor now = swatch->palette().color(QPalette::Window);
    QColor chosen = chooseColour ? chooseColour(now) : QColorDialog::getColor(now, this);
    // A cancelled choice keeps the colour.
    if (!chosen.isValid())
        chosen = now;
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, chosen);
    swatch->setPalette(pal);
}

bool HeatPumpTest::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Graf_ && event->type() == QEvent::MouseButtonPress)
        RunCycleTest(true);
    for (std::size_t k = 0; k < Colorch_.size(); ++k)
        if (watched == Colorch_[k] && event->type() == QEvent::MouseButtonPress)
            Colorch_Click(int(k));
    return QDialog::eventFilter(watched, event);
}

void HeatPumpTest::Calc_Click()
{
    // A check under way finishes first: the columns are not started a second time inside it.
    if (checking_ || !fields_->acceptAll())
        return;
    calcPowerneed(true);
}

void HeatPumpTest::RunCycleTest(bool run)
{
    if (checking_)
        return;
    checking_ = true;
    Calc_->setEnabled(false);
    drawFrame();
    running_ = 1;
    PrimärEnergiUnits& unit = *testUnit_;
    unit.mPicW = grafPicture_.get();
    for (int k : {0, 3, 1, 4, 2, 5}) {
        processEvents();
        unit.PicWc = static_cast<std::int32_t>(numberFromColor(Colorch_[k]->palette().color(QPalette::Window)));
        if (!run || !Draw_[k]->isChecked())
            continue;
        const int d = 1 + k / 3, use = 1 + k % 3;
        try {
            unit.TempIncrease(*this, static_cast<std::int16_t>(use), cell(d == 1 ? 40 : 41),
                              static_cast<std::int16_t>(d), cell(d == 1 ? 5 + use : 30 + use), -2, -3,
                              compressorPower_, cell(k));
        } catch (const RuntimeError& e) {
            prompt_.inform(texts_.Strings(TextTestError).arg(e.message()), Icon::Exclamation);
            break;
        }
    }
    Calc_->setEnabled(true);
    checking_ = false;
}

void HeatPumpTest::setEnergyneed(int index, const QString& text)
{
    Energyneed_.at(static_cast<std::size_t>(index))->setText(text);
}

void HeatPumpTest::processEvents()
{
    QCoreApplication::processEvents();
}

void HeatPumpTest::tooSmallPump()
{
    // The check's own fixed message, the same in every language.
    prompt_.inform(QStringLiteral("to small pump"), Icon::Exclamation);
}

}  // namespace kr7
