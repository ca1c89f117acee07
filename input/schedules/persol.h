// A read-only view for checking a calculation: the solar heat and the person heat of the last
// calculation for the current user day, by day part and night part, in kWh/m².
#pragma once

#include "core/base/array.h"
#include "core/ui/form_translation.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;

namespace kr7 {

class Texts;

struct PersolInputs {
    // Gains summed over the part of the day (Wh/m²) by user day 1..2, quantity 1..10 (5 persons,
    // 9 solar) and part of the day 1..2.
    Array<float, 3> GainSummaryTable{{1, 2}, {1, 10}, {1, 2}};
    std::int16_t USERDAY_I = 1;
    std::int16_t Bl_TwoZone = 0;           // the internal gains differ between workdays and holidays
    std::int16_t ClimateHolidaySplit = 0;  // the climate-control system differs between them
};

class Persol : public QWidget, public LanguageFollower {
    Q_OBJECT
public:
    Persol(const PersolInputs& inputs, const Texts& texts, QWidget* parent = nullptr);
    // Fills the labels from the inputs, in the language of the texts.
    void Form_Load();
    // The lines are put together from texts and figures: a change of language puts them together anew,
    // with the figures the view shows.
    void followLanguage() override { Form_Load(); }

private:
    const PersolInputs& in_;
    const Texts& texts_;
    std::array<QLabel*, 8> Tr_{};
};

}  // namespace kr7
