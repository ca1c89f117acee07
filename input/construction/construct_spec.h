// The construction specification window: edits the numbered construction descriptions of the
// building geometry (a roof, wall, slab, window, door or advanced part with its U-value, thickness,
// heaviness, leakage reference, glass share, solar factor and shading switches). The shown description
// is edited in a working copy; "Spara" and "Spara dessa data och återgå" write it into the record and
// stamp the project as changed, Cancel drops unsaved changes.
#pragma once

#include "core/ui/number_fields.h"
#include "model/envelope/descriptions.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kr7 {

class Prompt;
class Texts;

class ConstructSpec : public QDialog {
public:
    // stampChange marks the project as changed.
    ConstructSpec(envelope::KR7ArchLists& lists, Prompt& prompt, const Texts& texts, std::function<void()> stampChange,
                  QWidget* parent = nullptr);

    // Number (1-based) of the construction shown and edited; 0 or less: none. Set before showing.
    int IndexToEdit = 0;
    // The construction whose values the controls hold; -1 none.
    int OldIndexToEdit = -1;

    // Fills the list and shows construction IndexToEdit when there is one.
    void load();
    // The U-value calculators return their result here.
    void SetUVal(const QString& text);
    // Refills the leakage lists with the leakage descriptions, keeping the shown construction's
    // leakage reference selected when the list holds it.
    void SetLeakageList();
    // The window of the leakage descriptions, opened on the chosen description (1-based; 0 none) by
    // "Ändra i lista"; without it the button waits for that window.
    // The leakage descriptions' window, opened on the chosen description; it refills this window's list
    // through the routine it is handed when it closes.
    void setLeakageEditor(std::function<void(int actLeakage, std::function<void()> rebuildLists)> edit);
    // The U-value calculators of the buttons "Beräkna Uvärde", "Beräkna Uvärde för bottenplatta" and
    // "Lista med fönsterdata"; each hands its result back to this window (SetUVal, SetWindowValues).
    struct Calculators {
        std::function<void(ConstructSpec& sender, int senderIndex)> layers;
        std::function<void(ConstructSpec& sender)> slab;
        std::function<void(ConstructSpec& supervisor)> windowList;
    };
    void setCalculators(Calculators calculators);
    // The window type list's U-value and solar factor.
    void SetWindowValues(const QString& uValue, const QString& solarFactor);
    void ClearColor();

    const envelope::ConstructValues& working() const { return work_; }

    // Saves the working copy into the shown construction; false when a number was refused (nothing
    // is saved then).
    bool StorIt_Click();
    void Store_Click();
    void DataLista_Click(int index);
    void AddFasade_Click();
    void DelFasade_Click();
    void MenuType_Click(int type);

private:
    void showWorking();
    void showType(int type);
    void setHeaviness(int k);
    void mark(QWidget* w);
    QString text(int n) const;
    bool numbersAccepted();

    envelope::KR7ArchLists& lists_;
    Prompt& prompt_;
    const Texts& texts_;
    std::function<void()> stampChange_;
    std::function<void(int, std::function<void()>)> editLeakage_;
    Calculators calculators_;
    QPushButton* changeLeakage_ = nullptr;
    NumberFields fields_;
    envelope::ConstructValues work_;
    bool filling_ = false;

    QComboBox* DataLista_ = nullptr;
    QLineEdit* Namn_ = nullptr;
    QRadioButton* MenuType_[6] = {};
    QWidget* editing_ = nullptr;
    QLabel* nosel_ = nullptr;
    QLabel* Menulabel_ = nullptr;
    QLineEdit* UVal_ = nullptr;
    QLineEdit* Thickness_ = nullptr;
    QLineEdit* GlasPart_ = nullptr;
    QLineEdit* SolarFactor_ = nullptr;
    QCheckBox* intshade_ = nullptr;
    QCheckBox* skugg_ = nullptr;
    QGroupBox* heavyFrame_ = nullptr;
    QRadioButton* heavyness_[3] = {};
    QGroupBox* Frame3_ = nullptr;
    QComboBox* LeakageLista_ = nullptr;
    QPushButton* Store_ = nullptr;
    // The rows of the inputs, shown by construction type.
    QWidget* rows_[8] = {};
};

}  // namespace kr7
