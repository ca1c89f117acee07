// The material table editor: adds, changes, removes and sorts the materials of the material library
// that the layer calculator offers, restores the built-in library and prints the list. It works on a
// working copy; OK (and "Spara ") writes the copy into the library, points the calculator's layers at
// their materials' new places and stores the library file. Cancel and the title bar's close drop what
// OK has not written.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/number_fields.h"
#include "model/envelope/material_table.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kr7 {

class ProgramSettings;
class Prompt;
class Texts;
namespace envelope {
class Material;
}

struct EditUvalHooks {
    // Writes the library file; false when it could not be written.
    std::function<bool()> storeLibrary;
    // Prints the rows: starts the print job, then calls `started` (which shows the print panel), and
    // asks `aborted` after every line whether the user stopped the print.
    std::function<void(const std::vector<envelope::MaterialRow>& rows, const std::function<void()>& started,
                       const std::function<bool()>& aborted)>
        print;
    // OK pointed the layer calculator's working layers at their materials' new rows: the calculator,
    // open beneath the editor, shows its layer lists anew.
    std::function<void()> layersMoved;
};

class Edit_Uval : public QDialog {
public:
    Edit_Uval(envelope::Material& library, ProgramSettings& settings, Prompt& prompt, const Texts& texts,
              EditUvalHooks hooks, QWidget* parent = nullptr);

    const envelope::MaterialTable& table() const { return table_; }

    void Addera_Click();
    void takeaway_Click();
    void Sortk_Click();
    void ater_Click();
    void ok_k_Click();
    void skriv_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void Form_Load();
    void fillList();
    void rowChosen(int row);
    void design(int type);
    void lockEntries(bool locked);
    envelope::MaterialRow* selected();
    QString text(int n) const;

    envelope::Material& library_;
    ProgramSettings& settings_;
    Prompt& prompt_;
    const Texts& texts_;
    EditUvalHooks hooks_;
    NumberFields fields_;
    EditMark loading_;
    envelope::MaterialTable table_;
    std::array<std::int16_t, 12> layerLoadNr_{};
    bool printAborted_ = false;

    QListWidget* list_ = nullptr;
    QLineEdit* nr_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* property_ = nullptr;
    QLineEdit* thickness_ = nullptr;
    QLabel* propertyLabel_ = nullptr;
    QLabel* thicknessLabel_ = nullptr;
    QRadioButton* types_[3] = {};
    QCheckBox* verify_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* takeaway_ = nullptr;
    QPushButton* sort_ = nullptr;
    QPushButton* save_ = nullptr;
    QWidget* printPanel_ = nullptr;
};

}  // namespace kr7
