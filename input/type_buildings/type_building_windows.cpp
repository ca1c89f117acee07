/*
 * Hands out one EasyInput, and the menu entry registered here shows that same object through a
 * captured reference, so the TypeBuildingWindows has to outlive the openers.
 */
#include "input/type_buildings/type_building_windows.h"

#include "core/ui/window_openers.h"

namespace kr7 {

TypeBuildingWindows::TypeBuildingWindows(TypeBuildingWindowsContext context) : c_(std::move(context)) {}

TypeBuildingWindows::~TypeBuildingWindows() = default;

EasyInput& TypeBuildingWindows::typeBuildingStart()
{
    if (!typeBuildingStart_) {
        typeBuildingStart_ = std::make_unique<EasyInput>(c_.prompt, c_.texts, c_.hooks, c_.mainWindow);
        // Keeps it a top-level window even when it has a parent.
        typeBuildingStart_->setWindowFlag(Qt::Window);
    }
    return *typeBuildingStart_;
}

void registerTypeBuildingWindows(WindowOpeners& openers, TypeBuildingWindows& windows)
{
    openers.add(QStringLiteral("MNUTypicalBuilding"), [&windows] { windows.typeBuildingStart().Show(); });
}

}  // namespace kr7
