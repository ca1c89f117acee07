// The COP curves of the heat-pump selection window: one curve for each heat-carrier (supply)
// temperature in use, over the brine temperatures in use, each factor of the table times the rated COP.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace kr7 {

// The factor table as the window's boxes hold it: brine temperature of column c (0..6), supply
// temperature of row r (0..8), factor of row r and column c at 7r + c, the rated COP, and the use boxes
// that take columns 3..6 and rows 3..8 into use.
struct CopCurveTable {
    std::array<QString, 7> brine;
    std::array<QString, 9> supply;
    std::array<QString, 63> factor;
    QString cop;
    std::array<bool, 4> brineUse{};
    std::array<bool, 6> supplyUse{};
};

struct CopCurve {
    float supply = 0;
    std::vector<float> brine, cop;
};

// The last used column and row: columns and rows 0..2 are always used; a later one is used while its
// use box and those of every one before it are ticked.
int LastUsedColumn(const CopCurveTable& t);
int LastUsedRow(const CopCurveTable& t);

// One curve for each used row, its points at the used columns. Texts are read as numbers the program's
// way (an empty or non-numeric text is 0).
std::vector<CopCurve> CopCurves(const CopCurveTable& t);

// Ticking use box i ticks every box before it; clearing it clears every box after it.
template <std::size_t N>
void SettleUseBoxes(std::array<bool, N>& boxes, std::size_t i)
{
    if (boxes[i])
        for (std::size_t k = 0; k < i; ++k)
            boxes[k] = true;
    else
        for (std::size_t k = i + 1; k < N; ++k)
            boxes[k] = false;
}

// The built-in example pump: its rated power and COP texts and its factors by supply row (70, 60 and
// 50 °C) and brine column (-10, 0 and 10 °C).
struct ExampleHeatPump {
    static constexpr int Rows = 3, Columns = 3;
    static constexpr std::array<int, Rows> Supply{70, 60, 50};
    static constexpr std::array<int, Columns> Brine{-10, 0, 10};
    static constexpr std::array<std::array<int, Columns>, Rows> Factor{{{1, 1, 3}, {1, 1, 2}, {1, 1, 2}}};
    static constexpr int Power = 9, Cop = 3;
};

}  // namespace kr7
