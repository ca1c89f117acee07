#include "input/heatproduction/heat_pump_test_window.h"

#include "model/heatproduction/production_unit.h"

#include "core/base/errors.h"
#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Language texts of the window.
constexpr int TextTooSmallPump = 9120;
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

// The rows of results as the window lists them: caption and the check's result number.
struct ResultRow {
    int text;
    int result;
};
constexpr ResultRow Rows[9] = {{9129, 4}, {9130, 1}, {9131, 5}, {9132, 2}, {9133, 7},
                               {9134, 3}, {9135, 6}, {9136, 8}, {9137, 9}};

// Curve colours of the columns (colour numbers: blue * 65536 + green * 256 + red).
constexpr std::uint32_t ColumnColours[6] = {0x0000FF, 0x00FF00, 0xFF0000, 0x000080, 0x008000, 0x800000};

// The graph: hours across (-1 .. 25), °C upwards (80 .. -30); the plot area 0..24 h, -20..70 °C with
// hour lines up to N = 3.
constexpr int HourLines = 3;
constexpr std::uint32_t LightGrey = 224 + 224 * 256 + 224 * 65536;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0;

}  // namespace

void HeatPumpTest::GrafPicture::Line(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    box_.Line(x1, y1, x2, y2, static_cast<std::uint32_t>(colour));
}

HeatPumpTest::HeatPumpTest(const PrimärEnergiUnits& unit, const Texts& texts, Prompt& prompt, QWidget* parent)
    : QDialog(parent), texts_(texts), prompt_(prompt), testUnit_(std::make_unique<PrimärEnergiUnits>())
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
    testUnit_->mPicW = nullptr;
}

void HeatPumpTest::build()
{
    setObjectName(QStringLiteral("HeatPumpTest"));
    setProperty("Tag", TextTitle);
    auto* outer = new QVBoxLayout(this);
    auto* heading = Named(new QLabel(this), QStringLiteral("Label1"), TextDynamic);
    outer->addWidget(heading);

    auto* grid = new QGridLayout();
    outer->addLayout(grid);
    for (int d = 0; d < 2; ++d) {
        auto* dayPart = Named(new QLabel(this), QStringLiteral("DayPart_%1").arg(d), TextDayParts[d]);
        grid->addWidget(dayPart, 0, 1 + 3 * d, 1, 3, Qt::AlignHCenter);
        for (int c = 0; c < 3; ++c) {
            auto* use = Named(new QLabel(this), QStringLiteral("Label2_%1").arg(3 * d + c), TextUses[c]);
            grid->addWidget(use, 1, 1 + 3 * d + c, Qt::AlignHCenter);
        }
    }
    for (int r = 0; r < 9; ++r) {
        grid->addWidget(Named(new QLabel(this), QStringLiteral("ResultRow_%1").arg(r), Rows[r].text), 2 + r, 0);
        for (int k = 0; k < 6; ++k) {
            const int index = HeatPumpResultBox(Rows[r].result, 1 + k / 3, 1 + k % 3);
            auto* box = Named(new QLineEdit(QStringLiteral("5"), this), QStringLiteral("Energyneed_%1").arg(index));
            box->setReadOnly(true);
            box->setMinimumWidth(70);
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
        row->addWidget(Colorch_[k]);
        row->addWidget(Draw_[k]);
        row->addStretch(1);
        grid->addWidget(cell, 11, 1 + k);
        grid->setColumnStretch(1 + k, 1);
        connect(Draw_[k], &QCheckBox::toggled, this, [this] { seviwvv(); });
    }

    // What the check runs at: the day's outdoor temperature, the compressor, its dead time and band.
    auto* inputs = new QGridLayout();
    outer->addLayout(inputs);
    fields_ = new NumberFields(prompt_, texts_, this);
    struct Input {
        const char* name;
        int text;
        double min, max;
        float* value;
    };
    const Input boxes[4] = {{"Temp", TextTemp, -50, 50, &temp_},
                            {"Kompressoreffekt", TextCompressorPower, 0, 1e6, &compressorPower_},
                            {"DeadTime", TextDeadTime, 0, 86400, &deadTime_},
                            {"DeTemp", TextDeTemp, 0, 100, &deTemp_}};
    for (int i = 0; i < 4; ++i) {
        const Input& in = boxes[i];
        auto* box = Named(new QLineEdit(this), QString::fromLatin1(in.name));
        box->setMaximumWidth(80);
        inputs->addWidget(Named(new QLabel(this), QStringLiteral("%1Label").arg(QString::fromLatin1(in.name)), in.text),
                          i / 2, 3 * (i % 2));
        inputs->addWidget(box, i / 2, 3 * (i % 2) + 1);
        float* value = in.value;
        fields_->add(
            box, in.text, in.min, in.max, [value] { return double(*value); }, [value](double v) { *value = float(v); });
        connect(box, &QLineEdit::editingFinished, this, [this, box, i] {
            if (fields_->check(box) && fields_->acceptAll() && i == 0)
                applyTemp();
        });
        if (i == 0)
            Temp_ = box;
        else if (i == 1)
            Kompressoreffekt_ = box;
    }
    inputs->setColumnStretch(2, 1);
    inputs->setColumnStretch(5, 1);
    fields_->showAll();

    Graf_ = Named(new PictureBox(this), QStringLiteral("Graf"));
    Graf_->setMinimumSize(480, 260);
    outer->addWidget(Graf_, 1);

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
    g.Scale(-1, 80, 25, -30);
    g.FilledBox(-1, 80, 25, -30, LightGrey);
    g.FilledBox(0, 70, 24, -20, White);
    for (int x = 0; x <= HourLines; ++x)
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
    applyTemp();
}

std::int16_t HeatPumpTest::TempClass() const
{
    return CInt(2.0 * double(temp_));
}

void HeatPumpTest::applyTemp()
{
    const int t = TempClass();
    for (int k = 0; k < 6; ++k) {
        const int d = 1 + k / 3;
        columns_[std::size_t(k)].outdoorTemp = outdoorTemp_ ? outdoorTemp_(d, t) : float(t) / 2.0f;
    }
}

void HeatPumpTest::Calc_Click()
{
    // A check under way finishes first: the columns are not started a second time inside it.
    if (checking_ || !fields_->acceptAll())
        return;
    testUnit_->DeadTime = deadTime_;
    testUnit_->DeTemp = deTemp_;
    RunCycleTest(true);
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
        const Column& c = columns_[static_cast<std::size_t>(k)];
        try {
            unit.TempIncrease(*this, static_cast<std::int16_t>(1 + k % 3), c.outdoorTemp,
                              static_cast<std::int16_t>(1 + k / 3), c.supplyTemp, -2, -3, compressorPower_, c.need);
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
    prompt_.inform(texts_.Strings(TextTooSmallPump), Icon::Exclamation);
}

}  // namespace kr7
