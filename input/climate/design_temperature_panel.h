// The design-temperature panel of the climate-data windows: the station data of a site (longitude,
// latitude, height, years of record, WMO number, description) and a ladder of outdoor temperatures
// (highest, exceeded during 0.4 %, 1 % and 2 % of the hours, mean, exceeded during 99 % and 99.6 %,
// lowest), either derived from the current climate's hour table or copied from an ASHRAE reference
// site. The windows that hold it (the climate-data view, the own-climate editor) fill it with one of
// the two calls.
#pragma once

#include "core/base/array.h"

#include <QWidget>

#include <cstdint>

class QLabel;

namespace kr7 {

class ClimateClass;
class ClimateRefAshraeClass;
class Texts;

class DesignTemperaturePanel : public QWidget {
public:
    DesignTemperaturePanel(const Texts& texts, QWidget* parent = nullptr);

    // From the current climate: its station data, the hour table (day part 0..2, series 0..12, class
    // -100..100; series 1 is read) and the extreme table (curve 0..3, row 0..40; row 0 is read: curves 0
    // and 1 the warm ends of day and night, 2 and 3 the cold ends). An empty hour table shows "-" for the
    // derived temperatures.
    void ShowClimateFileData(const ClimateClass& climate, const Array<std::int16_t, 3>& hours,
                             const Array<float, 2>& extremes);
    // From an ASHRAE reference site: its published design values; the highest and the lowest temperature
    // and the description are not shown.
    void ShowAshrae(const ClimateRefAshraeClass& site);
    // The same for a library without sites: its empty entry, every value blank.
    void ShowNoAshrae();

    // The years of record with their caption: the data views show them with the reference data only.
    void setYearsVisible(bool visible);

    // The value label of row n (0 lowest, 1 99.6 %, 2 99 %, 3 mean, 5 2 %, 7 1 %, 9 0.4 %, 10 highest).
    QLabel* TemperaturTimma(int n) const;
    // The WMO number's tooltip, which says what the number is; set when the power reference data exist.
    void setWmoHint();

private:
    void setRowVisible(int n, bool visible);

    const Texts& texts_;
    QLabel* Longitud = nullptr;
    QLabel* Latitud = nullptr;
    QLabel* Altitud = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Dates = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* WMOL = nullptr;
    QLabel* WMO = nullptr;
    QLabel* Beskriv = nullptr;
    QLabel* values_[11] = {};
    QLabel* captions_[11] = {};
    QLabel* units_[11] = {};
};

}  // namespace kr7
