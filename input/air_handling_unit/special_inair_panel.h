// The special panel of the air-handling unit window: four values C, D, B and A of a straight-line function
// between two temperatures, with a sketch of it. It edits the intake-air temperature curve (slots 0..3 of
// the window's panel values), the outdoor-temperature-controlled flow (slots 4, 5) and the indoor-
// temperature-controlled flow (slots 8, 9). It lies over the whole unit window while open.
#pragma once

#include <QFrame>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kr7 {

class PictureBox;
class Texts;

class SpecialInairPanel : public QFrame {
public:
    // values: the thirteen panel values of the day type the window edits; they outlive the panel.
    SpecialInairPanel(std::array<float, 13>& values, const Texts& texts, QWidget* window);

    // Opens the panel on the intake-air curve.
    void openIntakeAir();
    // Opens it on the outdoor- (mode 1) or indoor-controlled (mode 2) flow, showing the flows A and B.
    void openFlow(int mode, const QString& flowA, const QString& flowB);
    int PanelFirstSlot() const { return firstSlot_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void valueTyped(int box);
    void moreFlowWinter();
    void draw();
    void drawSketch();
    QString valueText(int slot) const;
    void fill(int box, const QString& text);

    std::array<float, 13>& values_;
    const Texts& texts_;
    int firstSlot_ = 0;
    QString focusedInput_;
    bool filling_ = false;
    QLabel* InfoText_ = nullptr;
    QCheckBox* MoreFlowWinter_ = nullptr;
    QLabel* Xax_ = nullptr;
    QLabel* Yax_ = nullptr;
    std::array<QLabel*, 2> SpecialInairLabel_{};
    std::array<QLineEdit*, 4> SpecialInairValue_{};
    QLabel* Label11_ = nullptr;
    PictureBox* pic_ = nullptr;
    PictureBox* sketch_ = nullptr;
};

}  // namespace kr7
