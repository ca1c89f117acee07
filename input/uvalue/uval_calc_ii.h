// The graphic wall layer editor: the layers of one facade area drawn to scale side by side, each filled
// with its pattern and colours and numbered below the drawing. A click on a layer opens the layer panel
// (colours, pattern, thickness, conductivity and the layer's conductance); from there the material panel
// copies a library material into the layer. OK keeps the construction for the next opening; the window
// computes no U-value of the whole wall and sends nothing elsewhere.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/envelope/layered_construction.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kr7 {

class Prompt;
class Texts;
class PatternPreview;
class WallPicture;
namespace envelope {
class Material;
}

struct UvalCalcIIHooks {
    // The colour dialog: the colour chosen from the one given (RGB, red in the lowest byte), or nothing
    // when the user cancels.
    std::function<std::optional<std::int32_t>(std::int32_t colour)> chooseColour;
};

class Uval_calc_II : public QDialog, public LanguageFollower {
public:
    // `stored` is the construction kept between openings; OK copies the working construction into it.
    Uval_calc_II(envelope::UValue_Class& stored, envelope::Material& library, Prompt& prompt, const Texts& texts,
                 UvalCalcIIHooks hooks, QWidget* parent = nullptr);

    // Starts from the kept construction: one area of eight layers, the layer panel on the first layer.
    void Form_Load();
    void DrawWall();
    void ShowSegment(int part, int layer);
    // A press on the drawing at (x, y) in the drawing's scale: mm of wall across, 0..100 upwards.
    void hit(double x, double y);
    void Ok_Click();
    // After a change of language while the window is open: the pattern names, the layer panel's title and
    // conductance and the layer captions in the loaded language.
    void followLanguage() override;

    envelope::UValue_Class& work() { return work_; }
    int CurrentPart = 0;
    int CurrentLayer = 0;
    // The window's inner height when it was loaded: the band under the wall keeps its size on screen
    // when the window is resized.
    double LoadScaleHeight = 0;
    // The heights of the band under the wall in the drawing's 0..100 scale: the rectangles' lower edge,
    // the top of the slots and the top of the numbers.
    struct Band {
        double wallBottom, slotTop, numberTop;
    };
    Band LabelBand() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    // The layer and material panels lie over the whole window, a small margin inside its edges, the
    // layer panel in front: while one is shown the user works in it alone.
    void placePanels();
    void areaCountChanged();
    void layerCountChanged();
    void showConductance();
    void storeLayer();
    void showMaterial(int item);
    void storeMaterial();
    // The samples of the layer and material panels from their colours and patterns.
    void showPreviews();
    void chooseSwatch(QPushButton* swatch);
    QString text(int n) const;

    envelope::UValue_Class& stored_;
    envelope::Material& library_;
    Prompt& prompt_;
    const Texts& texts_;
    UvalCalcIIHooks hooks_;
    NumberFields fields_;
    EditMark loading_;
    envelope::UValue_Class work_;

    WallPicture* picture_ = nullptr;
    QLineEdit* areas_ = nullptr;
    QComboBox* areaChoice_ = nullptr;
    QLineEdit* layers_ = nullptr;
    QVBoxLayout* captions_ = nullptr;
    QGroupBox* layerPanel_ = nullptr;
    QLabel* layerTitle_ = nullptr;
    QPushButton* swatches_[2] = {};
    QComboBox* pattern_ = nullptr;
    PatternPreview* preview_ = nullptr;
    QLineEdit* dataIn_[2] = {};
    QLabel* result_ = nullptr;
    QGroupBox* materialPanel_ = nullptr;
    QComboBox* materials_ = nullptr;
    QLineEdit* matData_[4] = {};
    QPushButton* matColours_[2] = {};
    QComboBox* matPattern_ = nullptr;
    PatternPreview* matPreview_ = nullptr;
};

}  // namespace kr7
