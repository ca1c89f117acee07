// The average U-value window: a small window of its own thermal-bridge record, new at every opening,
// that lists the record's area groups, linear and point bridges and shows the record's average U-value
// (UNDEF for a new record). It reads nothing from the project and writes nothing back; an area per
// bridge typed into the area list changes only the window's record, and its OK and Cancel both close it.
#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace kr7 {

class Prompt;
class Texts;
namespace envelope {
class UmClass;
}

class UM : public QDialog {
public:
    UM(Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);
    ~UM() override;

    // Opens the window on a new, empty record.
    void Show();

private:
    void build();
    void translate();
    // The record's average U-value into Umres.
    void showValue();
    // The area groups of the record, as many rows as it holds.
    void fillAreas();
    // The linear or point bridges, as many rows as the count box says.
    void fillBridges(bool linear);
    // An area per bridge typed into the area list goes into the record.
    void areaEdited(QTableWidgetItem* item);

    Prompt& prompt_;
    const Texts& texts_;
    std::unique_ptr<envelope::UmClass> um_;
    QLabel* Umres_ = nullptr;
    QLabel* SumAreaValue_ = nullptr;
    QLineEdit* Area_Nr_ = nullptr;
    QLineEdit* Uval_Nr_ = nullptr;
    QLineEdit* LK_Nr_ = nullptr;
    QLineEdit* PK_Nr_ = nullptr;
    QTableWidget* Area_VName_ = nullptr;
    QTableWidget* Uval_VName_ = nullptr;
    QTableWidget* LK_VName_ = nullptr;
    QTableWidget* PK_VName_ = nullptr;
    QWidget* Descript_ = nullptr;
    // The chosen row of the U-value list, counted from 1; 0 while none is chosen.
    int uvalRow_ = 0;
    bool filling_ = false;
};

}  // namespace kr7
