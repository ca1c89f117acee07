// The body dialog BuildPart of the geometry editor, which edits one building body (name, place, sizes,
// angle, levels, floors, heaviness) on a copy and gives it back only on OK. The geometry-values dialog
// Accknow has its own unit.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "input/geometry/accknow.h"
#include "model/envelope/graph_result.h"
#include "model/geometry/cube_class.h"

#include <QDialog>

#include <functional>

#include <array>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace kr7 {

class ConstructSpec;

namespace envelope {
class KR7ArchLists;
struct BuildingValues;
}
namespace geometry {
class KR7ArchFile;
}

class Prompt;
class Texts;

// What the body window works on: the bodies (body i is entry i - 1), the facade descriptions, the
// plot its bodies must stay on, and what a save tells the rest of the program.
struct BuildPartContext {
    std::function<std::vector<geometry::CubeClass*>()> parts;
    envelope::KR7ArchLists* lists = nullptr;
    // The plot's width (x) and length (y); without them no plot check is made.
    std::function<float()> lotWidth, lotLength;
    std::function<void()> stampChange;
    // After a save: the drawing is rebuilt and redrawn (nothing is calculated).
    std::function<void()> saved;
    // Runs a modal dialog (tests answer it); QDialog::exec when empty.
    std::function<int(QDialog&)> execDialog;
    // Gives a construction window opened from the surface descriptions its calculators and editors.
    std::function<void(ConstructSpec&)> prepareConstruction;
    // The number of a body (other than the one shown) that refers to surface description nr, 0 none;
    // and the deletion of description nr, after which the bodies' later references move down one.
    std::function<int(int nr)> descriptionUsedBy;
    std::function<void(int nr)> descriptionDeleted;
};

class BuildPart : public QDialog, public LanguageFollower {
public:
    BuildPart(BuildPartContext context, int valdFigur, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);
    // The window on one body alone (no part list to switch to, no plot check).
    BuildPart(geometry::CubeClass& body, Prompt& prompt, const Texts& texts, envelope::KR7ArchLists* lists = nullptr,
              std::function<int(QDialog&)> execDialog = {}, QWidget* parent = nullptr);

    // The body shown (1-based) and whether the window has been loaded once.
    int ValdFigur = 1;
    int Status = 0;

    void SetDataFromBase();
    void SetDataToBase();
    bool NoChanges() const;
    void SetDataRefTemp(int index, int value);
    // After the facade specification stored description myIndexToEdit for slot myFasadNr.
    void SetFasadDataRefTemp(int myFasadNr, int myIndexToEdit);
    void Form_Load();
    void SetLists();
    void SetData();
    void SetDataToForm(int buildingPart);

    // Save ("Spara"): true when the checks passed and the working copy went into the body.
    bool Apply_Click();
    // OK: saves and closes; a refused save keeps the window open with its changes.
    bool ok();
    void Change_Click(int index);
    void PartSelection_Click(int index);
    void MultiHeight_Click();
    void MultiHeightDo_Click();
    const geometry::CubeData& working() const { return work_; }
    // The editor added, copied or deleted bodies: the list and the number follow the body shown, and
    // the window closes when that body is gone. The working copy stays.
    void PartsChanged();
    // A language chosen while the window is open: the facades' own entries of the lists in it, the
    // choices and the working copy kept.
    void followLanguage() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    geometry::CubeClass* part() const;
    void fillPartList();
    void clearMarks();
    void mark(QWidget* w);
    void SelFasade_Click(int index);
    QString text(int n) const;

    BuildPartContext ctx_;
    geometry::CubeData work_;
    const geometry::CubeClass* shown_ = nullptr;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    bool loading_ = false;
    QLabel* myNrL_ = nullptr;
    QComboBox* partSelection_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* heights_ = nullptr;
    std::array<QComboBox*, 6> selFasade_{};
    std::array<QPushButton*, 6> change_{};
    std::array<QRadioButton*, 3> tyngd_{};
    std::vector<QLineEdit*> boxes_;
    std::vector<std::pair<QLineEdit*, float*>> hidden_;
    QWidget* changeObs_ = nullptr;
    QWidget* multiHeightMenu_ = nullptr;
    QLabel* multiHeightText_ = nullptr;
    QListWidget* multiHeightList_ = nullptr;
    QPushButton* multiHeightDo_ = nullptr;
    QTimer* timer_ = nullptr;
};


// The geometry editor's options: the plot's length and width, the snapping grid step, the drawn grid's
// spacing and thick-line interval, and the plot's direction. It edits copies of the section's values;
// OK writes them into the section and moves the bodies that would stick out of the plot back onto it.
// However it closes (OK, Cancel, the title bar), it then calls closed.
class OptionsGraf : public QDialog {
    Q_OBJECT
public:
    // bodies gives the bodies to keep on the plot besides the section's own (the editor's drawing).
    // building gives the inner mass and the air leakage of the project (may be empty: the second tab then
    // stores nothing); changed marks the project as changed when OK changed a value.
    OptionsGraf(std::function<geometry::KR7ArchFile&()> arch, std::function<std::vector<geometry::CubeClass*>()> bodies,
                Prompt& prompt, const Texts& texts, std::function<void()> closed, QWidget* parent = nullptr,
                std::function<envelope::BuildingValues*()> building = {}, std::function<void()> changed = {});
    // Takes the section's values afresh and shows the window (modeless).
    void Show();
    bool ok();

protected:
    void done(int result) override;
    bool event(QEvent* e) override;

private:
    // Translates the window and turns to the building's data, as at every activation.
    void activated();
    bool refused_ = false;  // OK has just refused a box; the user goes back to it, not to another tab
    std::function<geometry::KR7ArchFile&()> arch_;
    std::function<std::vector<geometry::CubeClass*>()> bodies_;
    std::function<void()> closed_;
    std::function<envelope::BuildingValues*()> building_;
    std::function<void()> changed_;
    NumberFields fields_;
    float length_ = 0, width_ = 0, grid_ = 0, gridDraw_ = 0, direction_ = 0;
    std::int16_t thick_ = 0;
    // The second tab: the inner-mass class (0 heavy, 1 medium, 2 light) chosen when the window opened, and
    // the two leakage values.
    std::array<QRadioButton*, 3> tyngd_{};
    int openedClass_ = 1;
    bool massChosen_ = false;  // the user clicked a class since the window opened
    float leaking_ = 0, leaking2_ = 0;
    const Texts& texts_;  // the language texts, applied again at each opening
    QTabWidget* tabs_ = nullptr;

public:
    // The inner-mass class of a heat-storage value, and the value of a class.
    static int massClassOf(float storeValue);
    static float massValueOf(int massClass);
    // The growth of the leakage, per cent per √K, from the leakage at small and at 20 K difference.
    static float leakageGrowth(float leaking, float leaking2);
};

}  // namespace kr7
