// The FEBY12 windows, each made on first use and kept for the run, and the test-function launcher's
// buttons that open them ("Feby Minienergihus", "Feby Passivhus", "Feby Nollenergihus").
#pragma once

#include "results/feby12/feby12_criteria_window.h"
#include "results/feby12/feby12_zero_energy_window.h"

#include <memory>

namespace kr7 {

class WindowOpeners;

class Feby12Windows {
public:
    Feby12Windows(Feby12WindowContext context, QWidget* parent);
    ~Feby12Windows();
    Feby12Windows(const Feby12Windows&) = delete;
    Feby12Windows& operator=(const Feby12Windows&) = delete;

    FEBY12_MiniEnergihus& miniEnergyHouse();
    FEBY12_Passivhus& passiveHouse();
    FEBY12_Nollenergihus& zeroEnergyHouse();
    // Shows a window modeless, filled afresh from the project.
    void openMiniEnergyHouse();
    void openPassiveHouse();
    // Shows the zero-energy window; while it is open it comes to the front as it stands.
    void openZeroEnergyHouse();
    // Another project is open: a window that stands open shows that project's record, so that its OK
    // never writes the inputs of the project that was closed into this one.
    void projectReplaced();
    const Feby12WindowContext& context() const { return c_; }

private:
    Feby12WindowContext c_;
    QWidget* parent_;
    std::unique_ptr<FEBY12_MiniEnergihus> mini_;
    std::unique_ptr<FEBY12_Passivhus> passive_;
    std::unique_ptr<FEBY12_Nollenergihus> zero_;
};

void registerFeby12Windows(WindowOpeners& openers, Feby12Windows& windows);

}  // namespace kr7
