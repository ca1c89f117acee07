// What the horizon windows use of the rest of the program.
#pragma once

#include "core/base/array.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <functional>

namespace kr7 {

class ShadingFactor;

struct HorizonWindowHooks {
    // The site latitude of the current climate, degrees.
    std::function<float()> siteLatitude;
    // The distribution of the year over the outdoor-temperature classes that the last calculation left
    // (rows 1 and 2 used); nothing before the first calculation.
    std::function<const Array<float, 2>*()> yearDistribution;
    // The building's horizon was applied: mark the project as changed, name the cause of the run and
    // recalculate (the results window selects its result anew).
    std::function<void()> StampProjectChange;
    std::function<void(const QString&)> setCalcCause;
    std::function<void()> calculate;
    // The collectors' horizon was applied: the energy-supply window computes its solar-collector test.
    std::function<void()> collectorTest;
    // The main window's entry that deletes the building's horizon.
    std::function<void(bool visible)> deleteEntryVisible;
    // Prints the horizon page; without it the windows offer no print button.
    std::function<void(const ShadingFactor&)> print;
    // The folder the horizon file dialogs start in (empty: the current folder), and a horizon file chosen
    // for loading, whose folder the climate folder follows where its entry says so.
    std::function<QString()> horizonFolder;
    std::function<void(const QString& file)> horizonFileChosen;
    QLocale locale = QLocale::system();
};

// What a horizon window's exec() gives back besides Accepted and Rejected: the user handed the horizon
// over to the other horizon window, which is to open now.
inline constexpr int HorizonHandedOver = 2;

}  // namespace kr7
