/*
 * Shows solar and person heat as day, night and total lines under two headings. The constructor
 * creates the labels once and ends with Form_Load, which writes into them and reads the inputs
 * anew on each call, so a change of language needs no rebuilding. Inputs and texts are held by
 * reference and must outlive the window.
 */
#include "input/schedules/persol.h"

#include "input/schedules/power_sche_widgets.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QLocale>

namespace kr7 {

using namespace schedule_widgets;

namespace persol_texts {
constexpr int TitleText = 6216;
constexpr int SolarText = 6217;
constexpr int PersonText = 6218;
constexpr int DayLineText = 6219;    // "%1" is the value in kWh/m²
constexpr int NightLineText = 6220;
constexpr int TotalLineText = 6221;
constexpr int CloseText = 6222;
}  // namespace persol_texts


Persol::Persol(const PersolInputs& inputs, const Texts& texts, QWidget* parent)
    : QWidget(parent, Qt::Window), in_(inputs), texts_(texts)
{
    setObjectName(QStringLiteral("Persol"));
    setProperty("Tag", persol_texts::TitleText);
    setWindowTitle(QStringLiteral("Person och Sollaster"));
    resize(twips(4200), twips(3600));
    static const int order[] = {6, 0, 1, 2, 7, 3, 4, 5};
    for (int i = 0; i < 8; ++i) {
        const int t = order[i];
        Tr_[static_cast<std::size_t>(t)] = label(this, arrayName(QStringLiteral("Tr"), t), QString(), 120, 120 + i * 330, 3900, 285);
    }
    Tr_[6]->setText(QStringLiteral("Solinstrålning"));
    Tr_[6]->setProperty("Tag", persol_texts::SolarText);
    Tr_[7]->setText(QStringLiteral("Person genererad värme"));
    Tr_[7]->setProperty("Tag", persol_texts::PersonText);
    QPushButton* close = button(this, QStringLiteral("Command1"), QStringLiteral("Cancel"), 120, 2900, 1400, 400, persol_texts::CloseText);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    Form_Load();
}

void Persol::Form_Load()
{
    SetFormLanguageTexts(*this, texts_);
    const int u = in_.USERDAY_I;
    auto cell = [&](int k, int p) -> double {
        // With either flag set, the user day no longer matters and the result is a mean day of the
        // week: 700 Wh/m² on workdays and 0 on holidays give 3500 / 7000 = 0.5 kWh/m².
        if (in_.Bl_TwoZone == 0 && in_.ClimateHolidaySplit == 0)
            return in_.GainSummaryTable(u, k, p) / 1000.0;
        // A week of five workdays and two holidays.
        return (5.0 * in_.GainSummaryTable(1, k, p) + 2.0 * in_.GainSummaryTable(2, k, p)) / 7000.0;
    };
    const QLocale locale;
    auto line = [&](int text, double v) { return texts_.Strings(text).arg(locale.toString(v, 'f', 1)); };
    const double solarDay = cell(9, 1);
    const double solarNight = cell(9, 2);
    const double personDay = cell(5, 1);
    const double personNight = cell(5, 2);
    Tr_[0]->setText(line(persol_texts::DayLineText, solarDay));
    Tr_[1]->setText(line(persol_texts::NightLineText, solarNight));
    // Summed before rounding, so 0.14 and 0.14 show as 0.1 and 0.1 but total 0.3.
    Tr_[2]->setText(line(persol_texts::TotalLineText, solarNight + solarDay));
    Tr_[3]->setText(line(persol_texts::DayLineText, personDay));
    Tr_[4]->setText(line(persol_texts::NightLineText, personNight));
    Tr_[5]->setText(line(persol_texts::TotalLineText, personNight + personDay));
}

}  // namespace kr7
