/*
 * Creates the construction, leakage and wall windows on demand and ties the menu commands to them.
 * The first two are built once and reused, while the wall window is rebuilt at each opening. The
 * leakage window returns its two figures through a callback, which finds the target boxes in the
 * construction window by object name.
 */
#include "input/construction/construction_windows.h"

#include "core/ui/number_fields.h"
#include "core/ui/window_openers.h"
#include "input/construction/calc_leak_form.h"
#include "input/construction/calculate_wall.h"

#include <QAction>
#include <QLineEdit>

namespace kr7 {

ConstructionWindows::ConstructionWindows(ConstructionWindowsContext context) : c_(std::move(context)) {}

// Defined here because the header only forward-declares two of the window types, and unique_ptr
// needs them complete to delete them.
ConstructionWindows::~ConstructionWindows()
{
    // The leakage window hands its figures to the construction window, so it goes first.
    wallUValue_.reset();
    leakageFactors_.reset();
    construction_.reset();
}

Bygg_kon& ConstructionWindows::construction()
{
    if (!construction_) {
        construction_ = std::make_unique<Bygg_kon>(c_.project, c_.prompt, c_.texts, c_.hooks, c_.mainWindow);
        // A widget with a parent is drawn inside it unless this flag makes it a window of its own.
        construction_->setWindowFlag(Qt::Window);
    }
    return *construction_;
}

void ConstructionWindows::openConstruction()
{
    construction().Show();
}

void ConstructionWindows::openBuildingCommand()
{
    // Callbacks that are not set count as no obstacle: without geometryFromDrawing the command
    // goes on to the numeric input, and without leaveDrawing nothing can stop it there.
    if (c_.geometryFromDrawing && c_.geometryFromDrawing()) {
        if (c_.openGeometryEditor)
            c_.openGeometryEditor();
    } else {
        if (c_.leaveDrawing && !c_.leaveDrawing())
            return;
        openConstruction();
    }
}

void ConstructionWindows::openLeakageFactors()
{
    if (!leakageFactors_) {
        // The lambda keeps this pointer, so the leakage window must not outlive this object.
        auto handOver = [this](float L0, float L20) {
            // The construction window takes the two figures into its leakage fields; its own OK stores
            // them into the project.
            Bygg_kon& window = construction();
            if (!window.isVisible())
                openConstruction();
            // A box that is not found under its name is skipped without a message.
            if (auto* box = window.findChild<QLineEdit*>(QStringLiteral("leaking")))
                box->setText(NumberFieldText(L0));
            if (auto* box = window.findChild<QLineEdit*>(QStringLiteral("leakfakt")))
                box->setText(NumberFieldText(L20));
        };
        leakageFactors_ = std::make_unique<CalcLeakForm>(c_.prompt, c_.texts, handOver, c_.mainWindow);
        leakageFactors_->setWindowFlag(Qt::Window);
    }
    leakageFactors_->start();
}

void ConstructionWindows::openWallUValue()
{
    // Nothing it computes goes into the project: each opening starts afresh.
    wallUValue_ = std::make_unique<CalculateWall>(c_.prompt, c_.texts, c_.mainWindow);
    wallUValue_->setWindowFlag(Qt::Window);
    wallUValue_->show();
}

// The entries hold the windows object by reference, so it must live as long as they can be called.
void registerConstructionWindows(WindowOpeners& openers, ConstructionWindows& windows)
{
    openers.add(QStringLiteral("MNUBuilding_kon"), [&windows] { windows.openBuildingCommand(); });
    openers.add(QStringLiteral("MNU_CalcWind"), [&windows] { windows.openLeakageFactors(); });
    openers.add(QStringLiteral("MNUUVALWALL"), [&windows] { windows.openWallUValue(); });
}

}  // namespace kr7
