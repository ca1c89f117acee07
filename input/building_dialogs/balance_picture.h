// The picture of the attached space's balance diagram: it paints the diagram's drawing in the
// diagram's own coordinate system, scaled to the widget, and keeps it until the next drawing, so
// resizing or covering the window repaints the same picture.
#pragma once

#include "model/envelope/attached_space_balance.h"

#include <QWidget>

namespace kr7 {

class BalancePicture : public QWidget {
public:
    explicit BalancePicture(QWidget* parent = nullptr);

    void setDrawing(envelope::AttachedSpaceBalance drawing);
    const envelope::AttachedSpaceBalance& drawing() const { return drawing_; }

    QSize sizeHint() const override { return {360, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    envelope::AttachedSpaceBalance drawing_;
};

}  // namespace kr7
