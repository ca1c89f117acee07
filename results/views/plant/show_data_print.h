// The printed page of the plant status view: the air-handling schematic with its figures for one day
// type, day part and outdoor temperature, and the four duct parts with their details. The page is made
// for one print and never shown.
#pragma once

#include "results/views/plant/plant_panels.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;

namespace kr7 {

class Texts;

class ShowData_Print : public QWidget {
public:
    ShowData_Print(const Texts& texts, PlantTables tables, QWidget* parent = nullptr);

    // Fills the page at class I1In with the weight PartIn of that class. The temperature, the two
    // differences and the reference heat are kept with the page; they do not change what it shows.
    void SetData(std::int16_t WIn, std::int16_t DIn, float TemperatureIn, std::int16_t I1In, float DT1In, float DT2In,
                 float PartIn, float ProduceHeat_All);
    // The details of the four duct parts, one panel each.
    void setPartDetails(const std::array<PlantPartDetail, 4>& details);

    QWidget& HOLDER() { return *holder_; }
    PartDetailBox& SeePart_Frame(int i) { return *parts_[i]; }
    AirHandlingPanel& airHandling() { return *air_; }
    const PlantSelection& state() const { return state_; }

private:
    const Texts& texts_;
    PlantTables tables_;
    PlantSelection state_;
    float produceHeatAll_ = 0;
    QWidget* holder_ = nullptr;
    QLabel* Week_Info = nullptr;
    QLabel* DayType_Info = nullptr;
    AirHandlingPanel* air_ = nullptr;
    std::array<PartDetailBox*, 4> parts_{};
};

}  // namespace kr7
