#include "input/uvalue/trans_form.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace kr7 {

namespace {

// The window shows fixed Swedish texts.
const char* const RowCaptions[6] = {"Inumhustemperatur",
                                    "UA mot odämpad temp (fönster,portar)",
                                    "UA mot dämpad temp (fasader,tak)",
                                    "UA mot fast temp (bottenplatta)",
                                    "Temperatur under bottenplatta",
                                    "Transmission pga luftläckage"};
// The conductances are per m² of total floor area, as the results are.
const char* const Units[6] = {"° C", "W/(° C·m²)", "W/(° C·m²)", "W/(° C·m²)", "° C", "W/(° C·m²)"};
// The result row beside each input row: rows 2, 3, 4 and 6 carry Trans_2, Trans_1, Trans_3, Trans_4.
const int ResultOfRow[6] = {-1, 1, 0, 2, -1, 3};
const char* const ResultNames[5] = {"Trans_1", "Trans_2", "Trans_3", "Trans_4", "Trans_s"};
// The language texts of the captions: the rows (also the names in the refusal messages), the column
// heads, the sum, the check box and the button, and the unit of a path's yearly loss.
constexpr int TransRowTexts[6] = {9662, 9663, 9664, 9688, 9689, 9690};
constexpr int TransHeadTexts[3] = {481, 480, 2745};
constexpr int TransCaptionText = 6447;
constexpr int TransSumText = 479;
constexpr int TransBuildingDataText = 4701;
constexpr int TransCalculateText = 59;
constexpr int TransYearlyUnitText = 4702;
// Shown in place of a figure that is too large for the table of results to hold.
constexpr int TransTooLargeText = 9510;

}  // namespace

TransForm::TransForm(TransFormSource source, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), source_(std::move(source)), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("TransForm"));
    setWindowTitle(QStringLiteral("Beräkna transmission"));
    setProperty("Tag", TransCaptionText);
    build();
    // The window speaks the chosen language, as the program does when the language changes while it
    // is open.
    SetFormLanguageTexts(*this, texts_);
    Form_Load(source_);
}

void TransForm::build()
{
    auto* grid = new QGridLayout(this);
    const char* heads[3] = {"Dag", "Natt", "Totalt"};
    for (int h = 0; h < 3; ++h)
        grid->addWidget(Named(new QLabel(QString::fromUtf8(heads[h]), this), QStringLiteral("head_%1").arg(h), TransHeadTexts[h]), 0, 3 + h);
    for (int r = 0; r < 6; ++r) {
        grid->addWidget(Named(new QLabel(QString::fromUtf8(RowCaptions[r]), this), QStringLiteral("RowCaption_%1").arg(r), TransRowTexts[r]), r + 1, 0);
        auto* box = Named(new QLineEdit(this), r == 0 ? QStringLiteral("Temp") : QStringLiteral("UA_%1").arg(r - 1));
        box->setMaximumWidth(90);
        if (r == 0)
            temp_ = box;
        else
            ua_[r - 1] = box;
        grid->addWidget(box, r + 1, 1);
        units_[r] = Named(new QLabel(QString::fromUtf8(Units[r]), this), QStringLiteral("Sort_%1").arg(r));
        grid->addWidget(units_[r], r + 1, 2);
    }
    temp_->setText(QStringLiteral("20"));
    // Columns: day (index 1), night (2), total (0).
    const int columnOf[3] = {5, 3, 4};
    for (int k = 0; k < 5; ++k) {
        int row = 7;
        for (int r = 0; r < 6; ++r)
            if (ResultOfRow[r] == k)
                row = r + 1;
        if (k == 4)
            grid->addWidget(Named(new QLabel(QStringLiteral("Summa"), this), QStringLiteral("SumCaption"), TransSumText), row, 0);
        for (int i = 0; i < 3; ++i) {
            results_[k][i] = Named(new QLabel(QStringLiteral("0"), this), QStringLiteral("%1_%2").arg(QLatin1String(ResultNames[k])).arg(i));
            grid->addWidget(results_[k][i], row, columnOf[i]);
        }
    }
    adv_ = Named(new QCheckBox(QStringLiteral("Använd data från kr7"), this), QStringLiteral("ADV"), TransBuildingDataText);
    grid->addWidget(adv_, 8, 0);
    auto* calc = Named(new QPushButton(QStringLiteral("Beräkna"), this), QStringLiteral("Calc"), TransCalculateText);
    grid->addWidget(calc, 8, 1);

    // The temperatures are any; a UA-value is not negative.
    constexpr double Low = input_ranges::AnyFinite.min, High = input_ranges::SingleMax;
    fields_.addHeld(temp_, TransRowTexts[0], Low, High);
    fields_.addHeld(ua_[0], TransRowTexts[1], 0, High);
    fields_.addHeld(ua_[1], TransRowTexts[2], 0, High);
    fields_.addHeld(ua_[2], TransRowTexts[3], 0, High);
    fields_.addHeld(ua_[3], TransRowTexts[4], Low, High);
    fields_.addHeld(ua_[4], TransRowTexts[5], 0, High);
    onChange(temp_, [this] { Calc_Click(); });
    for (QLineEdit* box : ua_)
        onChange(box, [this] { Calc_Click(); });
    onChange(adv_, [this] { ADV_Click(); });
    connect(calc, &QPushButton::clicked, this, [this] { Calc_Click(); });
}

void TransForm::Form_Load(TransFormSource source)
{
    source_ = std::move(source);
    const float A = source_.totalArea;
    const envelope::TransmissionConductances& ua = source_.buildingUA;
    ua_[1]->setText(Format(ua.damped, QStringLiteral("0.00")));
    ua_[0]->setText(Format(ua.undamped, QStringLiteral("0.00")));
    ua_[2]->setText(Format(ua.fixed, QStringLiteral("0.00")));
    const envelope::TransmissionClassTables& t = source_.tables;
    ua_[3]->setText(Format(t.slabUnderTemp ? t.slabUnderTemp(1, 0) : 8.0f, QStringLiteral("0.0")));
    const float leak = A > 0 && t.leakageLoss && t.indoorTemp
                           ? t.leakageLoss(1, t.indoorTemp(source_.dayType, 1, 0), 0) / A
                           : 0.0f;
    ua_[4]->setText(Format(leak, QStringLiteral("0.00")));
    Calc_Click();
}

void TransForm::ADV_Click()
{
    const bool manual = !adv_->isChecked();
    temp_->setVisible(manual);
    for (QLineEdit* box : ua_)
        box->setVisible(manual);
    for (QLabel* unit : units_)
        unit->setVisible(manual);
    Calc_Click();
}

void TransForm::Calc_Click()
{
    const envelope::TransmissionClassTables& t = source_.tables;
    if (!t.dayPartHours || !t.dayPartTemp)
        return;
    auto value = [this](QLineEdit* box) { return float(fields_.value(box).value_or(0)); };
    envelope::TransmissionInput in;
    in.fromBuilding = adv_->isChecked() && t.indoorTemp && t.slabUnderTemp && t.leakageLoss;
    in.indoorTemp = value(temp_);
    in.ua = {value(ua_[0]), value(ua_[1]), value(ua_[2])};
    in.slabUnderTemp = value(ua_[3]);
    in.uaLeak = value(ua_[4]);
    in.buildingUA = source_.buildingUA;
    in.totalArea = source_.totalArea;
    const Array<float, 2> table = envelope::TransmissionTable(in, t);
    // A figure beyond the table's single-precision range is infinite there, and would show as 0.0: it says
    // that it is too large instead.
    const auto figure = [this](double wh, const QString& unit) {
        return std::isfinite(wh) ? Format(wh / 1000.0, QStringLiteral("0.0")) + unit : texts_.Strings(TransTooLargeText);
    };
    for (int i = 0; i <= 2; ++i) {
        double sum = 0;
        for (int k = 0; k <= 3; ++k) {
            results_[k][i]->setText(figure(table(i, k), texts_.Strings(TransYearlyUnitText)));
            sum += table(i, k);
        }
        results_[4][i]->setText(figure(sum, QStringLiteral(" kWh/m2")));
    }
}

}  // namespace kr7
