// The type-building quick start of the program, made on first use and kept for the run, and the entry
// that opens it.
#pragma once

#include "input/type_buildings/easy_input.h"

#include <memory>

class QWidget;

namespace kr7 {

class WindowOpeners;

struct TypeBuildingWindowsContext {
    Prompt& prompt;
    const Texts& texts;
    EasyInputHooks hooks;
    QWidget* mainWindow = nullptr;
};

class TypeBuildingWindows {
public:
    explicit TypeBuildingWindows(TypeBuildingWindowsContext context);
    ~TypeBuildingWindows();
    TypeBuildingWindows(const TypeBuildingWindows&) = delete;
    TypeBuildingWindows& operator=(const TypeBuildingWindows&) = delete;

    EasyInput& typeBuildingStart();

private:
    TypeBuildingWindowsContext c_;
    std::unique_ptr<EasyInput> typeBuildingStart_;
};

// The type-building quick start of the file menu (MNUTypicalBuilding).
void registerTypeBuildingWindows(WindowOpeners& openers, TypeBuildingWindows& windows);

}  // namespace kr7
