// The wall U-value window: draws a wall section as a row of layer strips, each split into rows, shows
// which strip and row lie under the mouse pointer, and computes the resulting U-value of a list of
// layers as their area-weighted mean. Nothing it computes is written into the project.
#pragma once

#include "core/ui/number_fields.h"
#include "model/envelope/construction_parts.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace kr7 {

class Prompt;
class Texts;

// The drawing of the section; x runs -10..110 and y 0..100 from the top.
class WallSectionPane : public QWidget {
public:
    explicit WallSectionPane(QWidget* parent = nullptr);
    void setStrips(std::vector<std::vector<envelope::MSkikt>> strips);
    const std::vector<std::vector<envelope::MSkikt>>& strips() const { return strips_; }
    // The strip and row marked under the pointer (0 when none).
    int markedStrip() const { return marked_.first; }
    int markedRow() const { return marked_.second; }
    // Marks the rectangle at a point in drawing units; false (and nothing changes) when none holds it.
    bool markAt(double x, double y);
    // A point of the widget in drawing units.
    QPointF toDrawing(const QPointF& p) const;

    std::function<void(int strip, int row, const envelope::MSkikt&)> marked;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointF toWidget(double x, double y) const;
    std::vector<std::vector<envelope::MSkikt>> strips_;
    std::pair<int, int> marked_{0, 0};
};

class CalculateWall : public QDialog {
public:
    CalculateWall(Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    // Computes the resulting U-value of the layers into Resulttesx.
    void Calc();
    // Appends a layer, lists it and makes it the current one.
    void addLayer();
    const std::vector<envelope::WallLayer>& layers() const { return layers_; }

private:
    envelope::WallLayer& current();
    void showCurrent();

    const Texts& texts_;
    NumberFields fields_;
    QLineEdit* NrOfPane_ = nullptr;
    WallSectionPane* Pane_ = nullptr;
    QLineEdit* NameText_ = nullptr;
    QLineEdit* UValText_ = nullptr;
    QLineEdit* AreaText_ = nullptr;
    QLabel* Resulttesx_ = nullptr;
    QLabel* skt_ = nullptr;
    QLabel* vps_ = nullptr;
    QLabel* vpp_ = nullptr;
    QListWidget* layerList_ = nullptr;
    std::vector<envelope::WallLayer> layers_;
    bool showing_ = false;
};

}  // namespace kr7
