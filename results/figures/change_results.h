// Corrections of a result set: the energy and maximum power of 18 result quantities for the day part, the
// night part and the whole day, and the building's total floor area, as editable numbers. OK writes the
// corrections into the result set (only the figures the user changed: an untouched figure keeps its
// exact value) and the area into the project; Cancel and closing the window write nothing. The figures
// can be written back only in the per-m² view.
#pragma once

#include "model/results/resultat.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <map>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kr7 {

class NumberFields;
class Prompt;
class Texts;

class ChangeResults : public QDialog {
    Q_OBJECT
public:
    // result: the set being edited (held, not copied); totalArea: the project's Kr_Totalyta.
    ChangeResults(ResultatClass& result, float& totalArea, Prompt& prompt, const Texts& texts,
                  QWidget* parent = nullptr);
    ~ChangeResults() override;

    // The zone of a combined run whose result is edited (0 and 0: no zone).
    std::int16_t ForceT = 0;
    std::int16_t ForceA = 0;
    // Called after OK stored the corrections: the zone's new area for a zone, and a mark that the project
    // changed when its area did.
    std::function<void(std::int16_t ForceT, std::int16_t ForceA, float area)> setZoneArea;
    std::function<void()> projectChanged;
    // Saves the project with the corrected figures under a file name the user chooses; null leaves the
    // Save-as button disabled.
    std::function<void()> saveProjectAs;

    // An opening: the project's floor area in its box, the per-m² view and the figures of the result set.
    void Form_Load();
    // Shows the figures again from the result set; the whole building's figures take the area in the box.
    void PRI();
    // 1 per m², 2 the whole building.
    std::int16_t showMode() const { return ShowMode_; }
    // The text of a value times the factor of kind Ove (0..4), "0.000"; "XXX" for another kind.
    static QString Stra(int Ove, double Value);

private:
    struct RowBoxes {
        QLabel* caption = nullptr;
        QLineEdit* energy[3] = {};
        QLabel* energySort = nullptr;
        QLineEdit* power[3] = {};
        QLabel* powerSort = nullptr;
    };
    void SetRow(int RowNr, const FysikalClass& Matrix);
    void HideRow(int RowNr);
    // Writes the changed figures and the area; false when a figure was refused (nothing is written).
    bool StoreRows();
    void okClicked();
    void saveAsClicked();
    double shownValue(const FysikalClass& q, bool energy, int index) const;
    // The floor area the whole building's figures are shown for: the one in its box, which OK stores.
    double shownArea() const;

    ResultatClass& result_;
    float& totalArea_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields* fields_ = nullptr;
    std::map<int, RowBoxes> rows_;
    // The text each box showed last: a box whose text the user left as it was writes nothing back.
    std::map<const QLineEdit*, QString> shown_;
    QLineEdit* totyta_ = nullptr;
    QCheckBox* showalls_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* saveAs_ = nullptr;
    std::int16_t ShowMode_ = 1;
};

}  // namespace kr7
