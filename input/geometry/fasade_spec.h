// The facade specification window FasadeSpec: the surface descriptions of one menu type (roof, wall,
// base, advanced) of the geometry section, each a name, a menu type, the temperature on its outer
// side, a roof form factor and up to 255 construction parts with their measure (the rest of the area,
// a share, an area or a number). It edits a working copy of the shown description; Store writes it
// into the section, Cancel leaves the section as it was.
#pragma once

#include "core/ui/number_fields.h"
#include "model/envelope/descriptions.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace kr7 {

class Prompt;
class Texts;

class FasadeSpec : public QDialog {
public:
    // Lists the descriptions of menu type types and shows description indexToEdit (or the first).
    FasadeSpec(envelope::KR7ArchLists& lists, int types, int indexToEdit, Prompt& prompt, const Texts& texts,
               QWidget* parent = nullptr);

    // The description shown (1-based in the section), 0 when none is listed.
    int IndexToEdit() const { return index_; }
    const envelope::FasadeValues& working() const { return work_; }

    // Called after every store, so that the window that opened this one shows the stored description.
    void setStored(std::function<void()> stored) { stored_ = std::move(stored); }

    void DataLista_Click(int position);
    // Stores the shown description; false when a value was refused (then nothing is stored).
    bool StorIt_Click();
    void store_Click();
    void AddFasade_Click();
    void ConstructMultiLista_Click(int row);
    void AddConstructpart_Click();
    void DelConstructpart_Click();
    // Takes the part panel's construction, measure and value into the selected or the new part.
    bool SelParOk_Click();

private:
    void fillList();
    void load(int nr);
    void fillParts();
    int measureType() const;

    envelope::KR7ArchLists& lists_;
    std::function<void()> stored_;
    Prompt& prompt_;
    const Texts& texts_;
    int types_;
    int index_ = 0;
    int part_ = 0;  // the selected part, 1-based; 0 none
    bool addMode_ = false;
    float partValue_ = 0;
    envelope::FasadeValues work_;
    std::vector<int> listNr_;
    NumberFields fields_;
    QComboBox* dataLista_ = nullptr;
    QLineEdit* namn_ = nullptr;
    std::array<QRadioButton*, 4> menuType_{};
    std::array<QRadioButton*, 4> tempType_{};
    std::array<QRadioButton*, 4> formType_{};
    std::array<QRadioButton*, 4> measure_{};
    QLineEdit* temperatur_ = nullptr;
    QLineEdit* zone_ = nullptr;
    QLineEdit* formFaktor_ = nullptr;
    QLineEdit* constructPart_ = nullptr;
    QListWidget* parts_ = nullptr;
    QComboBox* valLista_ = nullptr;
    QLabel* sumPart_ = nullptr;
};

}  // namespace kr7
