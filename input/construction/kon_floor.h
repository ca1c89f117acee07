// The storeys window: the floor area per storey and the number of storeys above ground (and, carried
// along, below ground and the internal heaviness). Its OK writes them into the open construction
// window's fields and working copy, together with the total floor area they give.
#pragma once

#include "input/construction/key_info.h"
#include "input/construction/part_dialog.h"

#include <QPointer>

class QGroupBox;
class QLineEdit;

namespace kr7 {


class Kon_floor : public ConstructionPartDialog {
public:
    Kon_floor(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, PartDialogHooks hooks,
              QWidget* parent = nullptr);
    ~Kon_floor() override;

    bool floorChanged() const { return Bl_FloorChanged_; }
    // The information pop-up while it is shown.
    KeyInfo* keyInfo() const { return keyInfo_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ok();
    void closeKeyInfo();
    // The number in the construction window's field of that name, or the fallback.
    double ownerValue(const char* name, double fallback) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // 0 area per storey, 1 internal heaviness, 3 storeys above ground, 4 storeys below ground.
    QLineEdit* fvarde_[5] = {};
    QGroupBox* kant_[5] = {};
    QPointer<KeyInfo> keyInfo_;
    bool Bl_FloorChanged_ = false;
};

}  // namespace kr7
