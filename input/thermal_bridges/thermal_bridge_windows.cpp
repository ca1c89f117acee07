#include "input/thermal_bridges/thermal_bridge_windows.h"

#include "core/ui/window_openers.h"
#include "input/thermal_bridges/um_window.h"

namespace kr7 {

ThermalBridgeWindows::ThermalBridgeWindows(ThermalBridgeWindowsContext context) : c_(context) {}

ThermalBridgeWindows::~ThermalBridgeWindows() = default;

UM& ThermalBridgeWindows::averageUValue()
{
    if (!averageUValue_) {
        averageUValue_ = std::make_unique<UM>(c_.prompt, c_.texts, c_.mainWindow);
        averageUValue_->setWindowFlag(Qt::Window);
    }
    return *averageUValue_;
}

void registerThermalBridgeWindows(WindowOpeners& openers, ThermalBridgeWindows& windows)
{
    openers.add(QStringLiteral("MNUUM"), [&windows] { windows.averageUValue().Show(); });
}

}  // namespace kr7
