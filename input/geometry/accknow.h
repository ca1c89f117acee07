// The geometry-values window: what the geometry editor worked out from the drawing (areas, heaviness
// and U-values of the facades and the roof, the windows, the slab, volume, floors, leakage and the
// window shading factors), each value beside the value that will be used. The user may replace any
// value by an own one; a replaced value is marked (ticked, yellow) and is what OK hands on. OK takes
// every value into the revised set in one step; Cancel and the title bar's close leave it as it was.
#pragma once

#include "model/envelope/graph_result.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QRectF;
class QTabWidget;

namespace kr7 {

class Prompt;
class Texts;

// What the drawings below the tabs show: the height levels Heigth(0..n) in ascending order, the plan
// section of each interval 1..n (sections[0] is unused), the lines of the top view and the plot's size.
struct AccknowDrawing {
    std::vector<float> heights;
    std::vector<std::vector<std::array<float, 4>>> sections;
    std::vector<std::array<float, 4>> topView;
    float lotWidth = 0, lotLength = 0;
};

class Accknow : public QDialog {
public:
    // Shows calc beside the sketch of the building (segments x1, y1, x2, y2 in the oblique view); the
    // boxes start from reviderat's values and marks; on OK every value goes into reviderat.
    Accknow(const envelope::GraphResultClass& calc, envelope::GraphResultClass& reviderat, Prompt& prompt,
            const Texts& texts, std::vector<std::array<float, 4>> sketch = {}, QWidget* parent = nullptr);
    ~Accknow() override;

    // The OK handler: true when every used value was a good number and all went into reviderat.
    bool ok();
    // The drawings and the height intervals; the lowest interval is chosen.
    void SetData(AccknowDrawing drawing);
    // The interval shown in the section and marked in the side view (1..n; 0 none).
    int shownLevel() const { return level_; }
    // The lines the top view draws.
    const std::vector<std::array<float, 4>>& topViewLines() const { return drawing_.topView; }

    // "Återställ": every slot back to reviderat's value (marked) or the computed one (clear).
    void Refersh();

protected:
    void changeEvent(QEvent* event) override;

public:

    // The slots: 0..53 (facades, roof, single values) and 100..129 (shading factors).
    static bool isSlot(int slot) { return (slot >= 0 && slot <= 53) || (slot >= 100 && slot <= 129); }

private:
    void translate();
    struct Slot {
        int index = 0;
        QString name;  // heading and column, as a refused value's message names it
        std::function<float&(envelope::GraphResultClass&)> value;
        QLabel* data = nullptr;      // the computed value
        QLineEdit* dataOut = nullptr;  // the value to use
        QCheckBox* dataCC = nullptr;   // ticked: the typed value is used
    };
    void buildSlots();
    QWidget* buildInputPage(bool shading, bool computed);
    void setOutData(Slot& s);
    void textChanged(Slot& s);
    void markClicked(Slot& s);
    static void paint(QLineEdit* box, bool revised);
    Slot* slot(int index);
    void intervalChosen();
    void drawSection(QPainter& p, const QRectF& area);
    void drawSide(QPainter& p, const QRectF& area);
    void drawTop(QPainter& p, const QRectF& area);

    envelope::GraphResultClass calc_;
    envelope::GraphResultClass& rev_;
    Prompt& prompt_;
    const Texts& texts_;
    std::vector<Slot> slots_;
    QTabWidget* SNAP_ = nullptr;
    AccknowDrawing drawing_;
    int level_ = 0;
    QListWidget* Intervalllist_ = nullptr;
    std::array<QWidget*, 3> pictures_{};  // snitt, Side, WievAda
};

}  // namespace kr7
