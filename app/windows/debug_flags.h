// The debug window debugg: the first five developer flags of the run and the shading values of the
// project's direction 0, as plain numbers for a developer to try.
#pragma once

#include "core/base/array.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLineEdit;

namespace kr7 {

class Prompt;
class Texts;
namespace envelope {
struct BuildingValues;
}

// A shading value as the window shows it: "." as the decimal sign, a blank before a value that is not
// negative.
QString DebugNumberText(float value);

class debugg : public QDialog {
    Q_OBJECT
public:
    // `changed` runs after OK stored shading values other than those shown at the start.
    // `writeBalanceJumps` writes the calculation's balance-jump table to the log folder ("Balans Hopp").
    // A shading value too large to be held is told through `prompt`, and OK then stores nothing.
    debugg(const Texts& texts, Prompt& prompt, Array<std::int16_t, 1>& DebugFlags, envelope::BuildingValues& building,
           std::function<void()> changed, std::function<void()> writeBalanceJumps = {}, QWidget* parent = nullptr);

    std::array<QCheckBox*, 5> debug_flagg{};
    std::array<QLineEdit*, 2> shon{};   // Kr_ShadeOnTemp(0, 0..1)
    std::array<QLineEdit*, 4> sueff{};  // Kr_ShadeFaktorDir(0, 0..1), Kr_ShadeFaktorDiff(0, 0..1)

    void OK_Click();

private:
    const Texts& texts_;
    Prompt& prompt_;
    Array<std::int16_t, 1>& DebugFlags_;
    envelope::BuildingValues& building_;
    std::function<void()> changed_;
    std::function<void()> writeBalanceJumps_;
};

}  // namespace kr7
