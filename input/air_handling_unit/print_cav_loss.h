// The print page form of the unit's loss panel: a copy of the panel on a white background, its text
// boxes written as labels and its option buttons as labels whose colour marks the choice (black chosen,
// light grey not), without the panel's buttons and temperature view. It is made on first print and kept;
// each print translates it and copies the panel's current state into it.
#pragma once

#include <QImage>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;

namespace kr7 {

class Texts;
class UnitSchematic;

class PrintCAVLoss : public QWidget {
public:
    explicit PrintCAVLoss(const Texts& texts, QWidget* parent = nullptr);

    // Copies the panel's values, captions, visibility and choices (found by their names).
    void fill(const QWidget& panel);
    // The picture of the form's AdvancedPic and its size on paper, cm (the design's 9975 twips wide).
    QImage picture(double& widthCm, double& heightCm);

private:
    const Texts& texts_;
    QFrame* AdvancedPic_ = nullptr;
    std::array<QLabel*, 8> LeesLa_{};
    std::array<QLabel*, 8> LeesL_{};
    std::array<QLabel*, 12> DiffTemp_{};
    UnitSchematic* schematic_ = nullptr;
    QLabel* LowLimit_ = nullptr;
    std::array<QLabel*, 3> LowLimitL_{};
    QLabel* Lees07Label_ = nullptr;
    std::array<QLabel*, 2> InAirFanFrame_{};
    std::array<QFrame*, 2> InAirFanFramed_{};
    std::array<QLabel*, 12> InAirFanFramel_{};
    std::array<QLabel*, 4> InAirFanFramet_{};
    std::array<std::array<QLabel*, 2>, 2> position_{};
    std::array<std::array<QLabel*, 3>, 2> EngHeat_{};
};

}  // namespace kr7
