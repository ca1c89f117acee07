// The layer U-value calculator: up to 12 material layers between an outer and an inner surface, each
// layer's material from the material library and its thickness, the two surface resistances on or off,
// and the construction's U-value. The window edits the settings' working copy of the construction; OK
// writes the U-value into the building parts ticked (the building's own values, or the working copy of
// the open construction window) or hands it to the window that opened the calculator, and keeps the
// layers. Cancel and the title bar's close keep the construction as it was. The menu "Arkiv" saves the
// construction to a construction file (*.krm) and loads it again.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/envelope/uvalue_calc.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kr7 {

class BinaryFile;
class ProgramSettings;
class Prompt;
class Texts;
struct ConstructionWorkingCopy;
namespace envelope {
class Material;
struct BuildingValues;
}  // namespace envelope

// Which construction window is active, as the calculator's OK routes its value.
enum class ActiveConstruction {
    None = 0,      // the building's own values
    Building = 1,  // the construction window
    Wall = 2,      // the wall window
    Roof = 3,      // the roof window
    Ground = 4,    // a ground-construction window
};

struct UvalCalcHooks {
    // The construction window active now (None when no construction window is open).
    std::function<ActiveConstruction()> activeConstruction;
    // The working copy of the open construction window (routes Building to Ground).
    std::function<ConstructionWorkingCopy*()> workingCopy;
    // The input boxes of the active part window, when that window offers them: the wall window takes
    // the ticked facades, the roof and ground windows their own U-value box. Without them the value
    // goes into the working copy.
    std::function<void(const envelope::UValueParts& parts, const QString& text)> wallWindow;
    std::function<void(const QString& text)> roofWindow;
    std::function<void(const QString& text)> groundWindow;
    // The facades the wall window's active box stands for, preselected when the wall window is active.
    std::function<envelope::UValueParts()> wallWindowParts;
    // The building's values were changed: stamp the change, name the calculation, calculate and let the
    // results window select its result.
    std::function<void(const QString& reason)> recalculate;
    // OK without any part ticked tells the results window that the input changed.
    std::function<void()> inputChanged;
    // Shows the material table editor (modal).
    std::function<void()> editMaterials;
    // Shows the graphic wall layer editor (the calculator hides meanwhile).
    std::function<void()> alternative;
    // The folder where construction files are offered: the material library's, or the user's own when
    // that one is the program's and only to be read.
    std::function<QString()> materialFolder;
    // Prints the material library as one list on one page (the number is the calculator's 2, which changes
    // nothing).
    std::function<void(int value)> printMaterials;
    // Makes the window the current form of the main window's Edit menu (at every activation).
    std::function<void(QWidget*)> SetCurrentForm;
};

class Uval_calc : public QDialog, public LanguageFollower {
public:
    Uval_calc(ProgramSettings& settings, envelope::BuildingValues& building, envelope::Material& library,
              Prompt& prompt, const Texts& texts, UvalCalcHooks hooks, QWidget* parent = nullptr);

    // The window that opened the calculator for this showing (the construction specification window):
    // OK hands it the U-value text instead of writing the ticked parts. The sender lives only as long as
    // the showing; a later opening from the menu has none.
    void setSender(std::function<void(const QString&)> setUVal, int senderIndex);
    int SenderIndex = 0;

    // Shows the value frames for the material kind of a slot (-1..12).
    void visa(int slot);
    // Construction file: writes or reads the header and the 12 layer records.
    void SaveToFile(BinaryFile& file);
    bool LoadFromFile(BinaryFile& file);
    // The menu commands: choose a file, then save or load it.
    void MNUSave_Click();
    void MNULoad_Click();
    // The menu command that prints the material library.
    void MNUPrint_Click();
    // Rewrites both lists and the material choice from the working copy (after the material editor).
    void refreshFromLibrary();

    void ok();
    void reject() override;

protected:
    // Each activation makes the window the Edit menu's current form, offers the material library as it
    // stands now (item 0 chosen) and shows the U-value again.
    void changeEvent(QEvent* event) override;

public:
    // The result as shown ("-*-" when the layers give no resistance).
    QString resultText() const;

private:
    void build();
    void load();
    void putAtItsPlace();
    void fillMaterials();
    void showRow(int row);
    void selectRow(int row);
    void materialChosen(int item);
    void thicknessTyped();
    void surfaceToggled(int slot, bool on);
    void surfaceTyped(int slot);
    void insertRow();
    void removeRow();
    void removeAll();
    void moveRow(int from, int to);
    void emptyRow(int row);
    void RecalcUValue();
    // The value frames' captions as visa last set them, in the language loaded now.
    void showFrameCaptions();
    void followLanguage() override { showFrameCaptions(); }
    LayerPart& work(int slot);
    envelope::LayerSlots workingSlots();
    QString text(int n) const;

    ProgramSettings& settings_;
    envelope::BuildingValues& building_;
    envelope::Material& library_;
    Prompt& prompt_;
    const Texts& texts_;
    UvalCalcHooks hooks_;
    NumberFields fields_;
    EditMark loading_;
    std::function<void(const QString&)> sender_;
    int current_ = 0;
    // The language texts visa gave the value frames (0 while they show their own captions); the lambda
    // frame's text 685 is followed by " [W/m,°C]".
    int lambdaCaption_ = 0;
    int thicknessCaption_ = 0;

    QListWidget* names_ = nullptr;
    QListWidget* thicknesses_ = nullptr;
    QComboBox* materials_ = nullptr;
    QGroupBox* thicknessFrame_ = nullptr;
    QGroupBox* lambdaFrame_ = nullptr;
    QLineEdit* thickness_ = nullptr;
    QLabel* lambda_ = nullptr;
    QCheckBox* fixed_ = nullptr;
    QCheckBox* outerOn_ = nullptr;
    QCheckBox* innerOn_ = nullptr;
    QLineEdit* outer_ = nullptr;
    QLineEdit* inner_ = nullptr;
    QLabel* result_ = nullptr;
    QCheckBox* parts_[6] = {};
};

}  // namespace kr7
