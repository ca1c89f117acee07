// The air-treatment windows of the program, made on first use and kept for the run, and the entries
// that open them.
#pragma once

#include <memory>

class QWidget;

namespace kr7 {

class ClimateClass;
class LatentCool;
class Prompt;
class Texts;
class WindowOpeners;

struct AirTreatmentWindowsContext {
    Prompt& prompt;
    const Texts& texts;
    // The loaded climate, whose latent cooling factor the latent cooling window sets.
    ClimateClass& climate;
    // The main window, the parent of the modal windows; may be null.
    QWidget* mainWindow = nullptr;
};

class AirTreatmentWindows {
public:
    explicit AirTreatmentWindows(AirTreatmentWindowsContext context);
    ~AirTreatmentWindows();
    AirTreatmentWindows(const AirTreatmentWindows&) = delete;
    AirTreatmentWindows& operator=(const AirTreatmentWindows&) = delete;

    LatentCool& latentCool();

private:
    AirTreatmentWindowsContext c_;
    std::unique_ptr<LatentCool> latentCool_;
};

// The entries MNULatentCool (the climate menu's latent cooling window).
void registerAirTreatmentWindows(WindowOpeners& openers, AirTreatmentWindows& windows);

}  // namespace kr7
