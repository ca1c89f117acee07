// The detailed horizon editor ("HorizontalShading"): the parts of one horizon in a list, a part editor
// to add, change and delete them, the shading calculation with its progress and Stop, the horizon
// diagram, a table of factors typed by hand, horizon files, and the hand-over to the simplified window.
//
// The window works on a copy of the horizon; OK applies the copy (for the building's horizon it then
// marks the project as changed and recalculates), Cancel drops it. Parts edited in the part editor are
// committed by OK and the window stays open; a second OK applies the horizon.
#pragma once

#include "core/ui/form_translation.h"

#include "input/shading/horizon_window_hooks.h"

#include "model/shading/shading_factor.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace kr7 {

class AngleHelpPanel;
class FactorDiagram;
class PartSketch;
class NumberFields;
class Prompt;
class SkyDiagram;
class Texts;

class HorizontalShading : public QDialog, public LanguageFollower {
public:
    // Mode 1 the building's horizon, 2 the solar collectors'.
    HorizontalShading(ShadingFactor& horizon, std::int16_t Mode, HorizonWindowHooks hooks, Prompt& prompt,
                      const Texts& texts, QWidget* parent = nullptr);
    ~HorizontalShading() override;

    // The working copy.
    const ShadingFactor& EditorHorizon() const { return work_; }
    std::int16_t RunV = 0;
    std::int16_t ActuNr = 0;
    // 0 none, 1 add, 2 delete, 3 change.
    int pendingEdit() const { return PendingEdit_; }

    // Runs the shading calculation of the working copy and shows it.
    void Update();

    // A change of language while the window stands open: the captions and lines it composes itself.
    void followLanguage() override;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void WriteParts();
    void listParts();
    void nameResultBoxes();
    void showManualState();
    // Readies the sky view for a calculation, unless the factors are typed by hand.
    void prepareGrid();
    void fillManualTable();
    void redraw();
    void setAct(float pos);
    void runCalculation();
    void openPartEditor(int mode);
    void commitEdit();
    void endEdit();
    void ok();
    void cancel();
    void loadFile();
    void saveFile();
    QString folder() const;
    void switchToSimplified();
    QString heading(int text, int number) const;
    QPushButton* helpButton(int i, QWidget* parent = nullptr);
    void buildHelpPictures();
    void drawSketches();

    ShadingFactor& target_;
    std::int16_t Mode_;
    HorizonWindowHooks hooks_;
    Prompt& prompt_;
    const Texts& texts_;
    ShadingFactor work_;
    int PendingEdit_ = 0;
    QString FocusedFactorColumn_;
    ShadingFactorData cells_;                    // what the part editor shows
    ShadingFactor::ManualFactors manual_;        // what the manual table shows
    std::int16_t steps_ = 0;
    bool running_ = false;

    NumberFields* partFields_;
    NumberFields* manualFields_;
    QListWidget* PointList_;
    QPushButton* Add_;
    QPushButton* Change_;
    QPushButton* Del_;
    QTabWidget* SSTab1_;
    QFrame* PunktEditor_;
    QLineEdit* NameS_;
    QLabel* PunktEditor_descript_;
    std::array<QLineEdit*, 12> cellBoxes_{};
    SkyDiagram* DRW_;
    FactorDiagram* Result_[10];
    QLabel* ResLable_[10] = {};
    QLabel* ManualMode_;
    QWidget* listArea_;
    QWidget* tab0_;
    std::array<std::array<QLineEdit*, 5>, 4> ShFak_{};
    QCheckBox* Manual_;
    QPushButton* Simulate_;
    QFrame* Actvate_;
    QLabel* ActV_;
    QFrame* ActvBase_;
    QFrame* ActvC_;
    QPushButton* Stop_;
    QList<QPushButton*> busyButtons_;
    std::array<PartSketch*, 3> Im_{};
    QFrame* QuestionAnserFrame_;
    QLabel* QuestionAnser_;
    // The help panel's pictures: the example horizon's sky diagram (i1) and its part sketches (I2).
    QLabel* i1_ = nullptr;
    QWidget* I2_ = nullptr;
    // The large explanatory picture that the small one beside the angle help opens.
    QFrame* PcPic_ = nullptr;
    AngleHelpPanel* AngleHelp_;
};

}  // namespace kr7
