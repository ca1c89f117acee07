// The special panel of the air-handling unit window: four values C, D, B and A of a straight-line function
// between two temperatures, with a sketch of it. It edits the intake-air temperature curve (slots 0..3 of
// the window's panel values), the outdoor-temperature-controlled flow (slots 4, 5) and the indoor-
// temperature-controlled flow (slots 8, 9). It lies over the whole unit window while open. Its boxes take a
// number, any a Single holds; another text is refused with a message and the slot keeps its value.
#pragma once

#include "core/ui/form_translation.h"

#include <QFrame>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kr7 {

class NumberFields;
class PictureBox;
class Prompt;
class Texts;

class SpecialInairPanel : public QFrame, public LanguageFollower {
public:
    // values: the thirteen panel values of the day type the window edits; they outlive the panel.
    SpecialInairPanel(std::array<float, 13>& values, Prompt& prompt, const Texts& texts, QWidget* window);
    ~SpecialInairPanel() override;

    // Opens the panel on the intake-air curve.
    void openIntakeAir();
    // Opens it on the outdoor- (mode 1) or indoor-controlled (mode 2) flow, showing the flows A and B.
    void openFlow(int mode, const QString& flowA, const QString& flowB);
    int PanelFirstSlot() const { return firstSlot_; }
    // The captions of the open mode in the language loaded now.
    void followLanguage() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void valueTyped(int box);
    void moreFlowWinter();
    void draw();
    void drawSketch();
    QString valueText(int slot) const;
    void fill(int box, const QString& text);
    // The slot that box edits now, and the box's number when its text is one a slot can hold.
    int slotOf(int box) const;
    std::optional<double> boxValue(int box) const;
    void captions();
    void ok();

    std::array<float, 13>& values_;
    const Texts& texts_;
    int firstSlot_ = 0;
    int mode_ = 0;  // 0 the intake-air curve, 1 the outdoor-, 2 the indoor-controlled flow
    int explanation_ = -1;  // the explanation shown: -1 none yet, 0 the intake-air curve's, 1 the flows'
    // Boxes 0 and 1 (C and D) in every mode; boxes 2 and 3 (B and A) only of the intake-air curve, as the
    // flows show their flows as texts with units.
    std::unique_ptr<NumberFields> temperatures_, levels_;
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
