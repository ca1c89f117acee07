// The facade specification window FasadeSpec: the surface descriptions of one menu type (roof, wall,
// base, advanced) of the geometry section, each a name, a menu type, the temperature on its outer
// side, a roof form factor and up to 255 construction parts with their measure (the rest of the area,
// a share, an area or a number). It edits a working copy of the shown description; Store writes it
// into the section, Cancel leaves the section as it was. Descriptions are added and deleted in the
// section at once, and the constructions the parts refer to are edited in the construction window.
#pragma once

#include "core/ui/number_fields.h"
#include "model/envelope/descriptions.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kr7 {

class Prompt;
class Texts;
class ConstructSpec;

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
    // Marks the project as changed when a description or a construction is stored.
    void setStampChange(std::function<void()> stamp) { stamp_ = std::move(stamp); }
    // Runs the construction window modally (tests answer it); exec when empty.
    void setExecDialog(std::function<int(QDialog&)> exec) { exec_ = std::move(exec); }
    // Gives the construction window its U-value calculators, window list and leakage editor.
    void setPrepareConstruction(std::function<void(ConstructSpec&)> prepare) { prepare_ = std::move(prepare); }
    // The bodies refer to descriptions by number. usedBy gives the number of a body that uses
    // description nr (0 when none does); renumber is told that description nr went, so that the
    // references to the later ones follow them down.
    void setReferences(std::function<int(int nr)> usedBy, std::function<void(int nr)> renumber)
    {
        usedBy_ = std::move(usedBy);
        renumber_ = std::move(renumber);
    }

    void DataLista_Click(int position);
    // Stores the shown description; false when a value was refused or the user chose to correct the
    // parts first (then nothing is stored).
    bool StorIt_Click();
    void store_Click();
    void AddFasade_Click();
    void DelFasade_Click();
    void MenuType_Click(int type);
    void ConstructMultiLista_Click(int row);
    void AddConstructpart_Click();
    void DelConstructpart_Click();
    // Takes the part panel's construction, measure and value into the selected or the new part.
    bool SelParOk_Click();
    void SelParCancel_Click();
    // The part count typed into its box (1 to 255); new parts take the first construction.
    void ConstructNr_Change();
    // The construction window for the construction chosen in the list, or for a new one.
    void Change_Click();
    void NewConsruct_Click();

private:
    // The controls of adding a construction part, shown while a part is being added.
    void showAddControls(bool on);
    void fillList();
    void load(int nr);
    void fillParts();
    void refillConstructions(int position);
    int measureType() const;
    // The working copy with what the controls show.
    envelope::FasadeValues current() const;
    bool selectPosition(int position);
    void showNoData(bool none);
    void applyMenuType(int type);
    void measureChosen(int type);
    void partValueTyped();
    void constructionChosen(int position);
    void openConstruction(int index);
    void mark(QWidget* w);
    void ClearColor();
    void stamp();
    QString text(int n) const;

    envelope::KR7ArchLists& lists_;
    std::function<void()> stored_;
    std::function<void()> stamp_;
    std::function<int(QDialog&)> exec_;
    std::function<void(ConstructSpec&)> prepare_;
    std::function<int(int)> usedBy_;
    std::function<void(int)> renumber_;
    Prompt& prompt_;
    const Texts& texts_;
    int types_;
    int index_ = 0;
    int oldIndex_ = -1;  // the description loaded by the window, -1 none
    int part_ = 0;       // the selected part, 1-based; 0 none
    bool addMode_ = false;
    float partValue_ = 0;
    envelope::FasadeValues work_;
    std::vector<int> listNr_;
    NumberFields fields_;
    QComboBox* dataLista_ = nullptr;
    QLineEdit* namn_ = nullptr;
    QPushButton* delFasade_ = nullptr;
    std::array<QRadioButton*, 4> menuType_{};
    std::array<QRadioButton*, 4> tempType_{};
    std::array<QRadioButton*, 4> formType_{};
    std::array<QRadioButton*, 4> measure_{};
    QGroupBox* menuBox_ = nullptr;
    QGroupBox* tempBox_ = nullptr;
    QGroupBox* formBox_ = nullptr;
    QGroupBox* partsBox_ = nullptr;
    QFrame* noData_ = nullptr;
    QFrame* deldata_ = nullptr;
    QLabel* excersizeL_ = nullptr;
    QPushButton* newConsruct_ = nullptr;
    QPushButton* delPart_ = nullptr;
    QPushButton* storIt_ = nullptr;
    QPushButton* store_ = nullptr;
    QLineEdit* temperatur_ = nullptr;
    QLineEdit* zone_ = nullptr;
    QLineEdit* formFaktor_ = nullptr;
    QLineEdit* constructPart_ = nullptr;
    QLineEdit* constructNr_ = nullptr;
    QListWidget* parts_ = nullptr;
    QComboBox* valLista_ = nullptr;
    QLabel* sumPart_ = nullptr;
};

}  // namespace kr7
