#include "input/thermal_bridges/thermal_bridge_windows.h"

#include "core/ui/window_openers.h"
#include "input/thermal_bridges/um_window.h"
#include "model/project/project_model.h"

namespace kr7 {

ThermalBridgeWindows::ThermalBridgeWindows(ThermalBridgeWindowsContext context) : c_(context) {}

ThermalBridgeWindows::~ThermalBridgeWindows()
{
    // The drawing's window reports to this object: it goes first.
    delete forDrawing_.data();
}

UM& ThermalBridgeWindows::averageUValue()
{
    if (!averageUValue_) {
        averageUValue_ = std::make_unique<UM>(c_.prompt, c_.texts, c_.mainWindow);
        averageUValue_->setWindowFlag(Qt::Window);
    }
    return *averageUValue_;
}

void ThermalBridgeWindows::openForDrawing(QWidget& editor)
{
    if (!forDrawing_ || forDrawing_->parentWidget() != &editor) {
        delete forDrawing_.data();
        forDrawing_ = new UmItegated(c_.prompt, c_.texts, &editor);
        // The bridges are the project's: the editor waits until they are done.
        forDrawing_->setWindowModality(Qt::WindowModal);
        forDrawing_->setPrint(c_.print);
        QObject::connect(forDrawing_, &QDialog::accepted, forDrawing_, [this] {
            if (c_.drawnBridgesChanged)
                c_.drawnBridgesChanged();
        });
    }
    // No construction window holds copies of the surfaces here: the summary reads what the building holds.
    const envelope::BuildingValues& b = c_.project.building;
    envelope::BuildingEditValues& e = drawnEdit_;
    for (int f = 0; f <= 3; ++f) {
        for (int j = 0; j <= 3; ++j) {
            e.Kr_WallEdit(f, j) = b.Kr_Wall(f, j);
            e.Kr_WindowEdit(f, j) = b.Kr_Window(f, j);
        }
        e.Kr_PortAreaEdit(f) = b.Kr_PortArea(f);
        e.Kr_PortUValEdit(f) = b.Kr_PortUVal(f);
    }
    for (int i = 0; i <= 8; ++i)
        e.Kr_RoofEdit(i) = b.Kr_Roof(i);
    for (int i = 0; i <= 4; ++i)
        e.Kr_BaseEdit(i) = b.Kr_Base(i);
    forDrawing_->setSupervice(editor.objectName(), c_.project.envelope.Um, b, drawnEdit_);
}

void registerThermalBridgeWindows(WindowOpeners& openers, ThermalBridgeWindows& windows)
{
    openers.add(QStringLiteral("MNUUM"), [&windows] { windows.averageUValue().Show(); });
}

}  // namespace kr7
