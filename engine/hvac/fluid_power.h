// The largest heating or cooling power that an air or water flow carries between two temperatures,
// reduced by defrosting, in kW or in W per m² of floor: the calculator behind the fluid-power window.
// The window stores each control's value in the member of the same name and shows Calculate().
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kr7 {

class Texts;

class CalculateMaxPFF_Class {
public:
    std::int16_t Media = 0;            // 0 air, 1 water
    std::int16_t Flowsort = 0;         // unit of Flow: 0 l/s per m² of floor, 1 m³/h
    std::int16_t DefrostingSort = 0;   // 0 minutes per hour defrosting, 1 a factor 0..1
    std::int16_t ResultSort = 0;       // 0 kW, 1 W/m² of floor
    float Flow = 0.35f;
    float High_temp = 22.0f;
    float High_temp_moister = 30.0f;   // stored only
    float Low_temp = -15.0f;
    float Low_temp_moister = 100.0f;   // stored only
    float Defrosting = 3.0f;
    float Effichency = 1.0f;

    // The items of the window's four lists.
    static QStringList Set_Medialist(const Texts& texts);
    static QStringList Set_Flowsortlist();
    static QStringList Set_DefrostingSortlist(const Texts& texts);
    static QStringList Set_ResultSortlist();

    // The power as text with two decimals; empty for an unknown result unit, or when the floor area is 0
    // and the result is asked per m².
    QString Calculate(float Kr_Totalyta, const QLocale& locale = QLocale::system()) const;
};

}  // namespace kr7
