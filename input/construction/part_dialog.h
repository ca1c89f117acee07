// The common frame of the roof, storeys, doors and orientation windows: each edits the construction
// window's working copy (and, for the storeys and the orientation, fields of the construction window
// itself), checks its number fields, and on OK tells the construction window through its hooks.
#pragma once

#include "core/ui/number_fields.h"

#include <QDialog>

#include <functional>
#include <utility>

class QGridLayout;
class QPushButton;

namespace kr7 {

class Prompt;
class Texts;
struct ConstructionWorkingCopy;
namespace envelope {
class UmClass;
}

struct PartDialogHooks {
    // OK stored the part into the working copy; changed: a value of the part changed; stored: something
    // else that the construction window must still commit changed (the part keeps its default values).
    std::function<void(bool changed, bool stored)> confirmed;
    // Starts the system calculator; without it the window has no calculator button.
    std::function<void()> startCalculator;
    // Opens the thermal-bridge window for the calling part window on the part window's own copy of the
    // thermal bridges; accepted runs when that window's OK handed the copy back.
    std::function<void(QWidget& caller, envelope::UmClass& bridges, std::function<void()> accepted)> thermalBridges;
    // The outdoor temperatures below which 20 % and 80 % of the year's day hours lie, from the last
    // calculation (-999 before one): the solar-control film and the fixed shading change between them.
    std::function<std::pair<float, float>()> shadeLimitTemps;
    // The solar-shading window's OK changed a shading parameter of the working copies: the project is
    // stamped as changed.
    std::function<void()> shadingChanged;
};

class ConstructionPartDialog : public QDialog {
public:
    // owner is the construction window, whose fields some part windows read and write.
    ConstructionPartDialog(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, PartDialogHooks hooks,
                           QWidget* owner, const QString& name, int titleText);

protected:
    // The construction window's control of that name (not one of this window's own).
    template <typename W>
    W* ownerControl(const char* name) const
    {
        if (!owner_)
            return nullptr;
        for (W* w : owner_->findChildren<W*>(QString::fromLatin1(name)))
            if (w->window() == owner_->window())
                return w;
        return nullptr;
    }
    // OK: reports the part and closes.
    void confirm(bool changed, bool stored = false);
    // The calculator button (when there is a calculator), OK named okName and Cancel named cancelName
    // in a row of the grid.
    void addButtons(QGridLayout* grid, int row, int columns, const char* okName, int okText, const char* cancelName,
                    std::function<void()> ok, bool withCalculator = true);

    ConstructionWorkingCopy& copy_;
    Prompt& prompt_;
    const Texts& texts_;
    PartDialogHooks hooks_;
    QWidget* owner_;
    NumberFields fields_;
};

}  // namespace kr7
