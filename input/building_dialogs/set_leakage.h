// The leakage descriptions window: the project's named air-leakage descriptions (a name, the leakage at
// equal indoor and outdoor temperatures and at 20 °C colder outdoors), listed, added, changed, deleted
// and drawn against the outdoor temperature. It edits a working copy of the list; "Spara" and "ok"
// write it into the project in one step (renumbering the constructions' references), "Avbryt" and the
// title bar's close drop what was not saved.
#pragma once

#include "core/ui/number_fields.h"
#include "model/envelope/leakage_list.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kr7 {

class Prompt;
class Texts;

namespace envelope {
class KR7ArchLists;
}

struct SetLeakageHooks {
    std::function<void()> newInput;      // the results window keeps the next result as a new set
    std::function<void()> changed;       // the list was written into the project
    std::function<void()> rebuildLists;  // the construction window's leakage lists, on closing
};

class LeakageCurveView;

class SetLeakage : public QDialog {
public:
    SetLeakage(envelope::KR7ArchLists& lists, Prompt& prompt, const Texts& texts, SetLeakageHooks hooks = {},
               QWidget* parent = nullptr);

    // The description shown and edited, 1-based; set by the opener before the window is shown.
    int ActLeakage = 0;

    // Takes the project's list afresh and selects ActLeakage (the first when out of range).
    void Load();
    // Loads and shows the window modally.
    int Open(int actLeakage);
    // The opener's leakage lists, refilled when the window closes.
    void setRebuildLists(std::function<void()> rebuild) { hooks_.rebuildLists = std::move(rebuild); }
    void DrawLeakage();

    const envelope::LeakageWorkingList& list() const { return work_; }
    const envelope::LeakageDiagram& diagram() const { return diagram_; }

    void reject() override;

private:
    void select(int index);
    void fillList();
    void add();
    void remove();
    bool save();
    bool shownIsValid();

    envelope::KR7ArchLists& lists_;
    Prompt& prompt_;
    const Texts& texts_;
    SetLeakageHooks hooks_;
    NumberFields fields_;
    envelope::LeakageWorkingList work_;
    envelope::LeakageDiagram diagram_;
    bool selecting_ = false;

    QComboBox* DataLista_;
    QLineEdit* Namn_;
    QLineEdit* leaking_;
    QLineEdit* leakfakt_;
    LeakageCurveView* leakv_;
    QLabel* Errortext_;
};

}  // namespace kr7
