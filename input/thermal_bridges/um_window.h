// The average U-value window: the thermal-bridge groups of the project's envelope and the envelope's
// average U-value Um with them, with the parts of the envelope whose areas it is taken over. The
// window shows a copy of the project's values taken when it opens; an area per bridge typed into the
// area list changes that copy and the Um shown, never the project, and its OK and Cancel both close it.
#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace kr7 {

class ProjectModel;
class Prompt;
class Texts;
struct ConstructionWorkingCopy;
namespace envelope {
struct EnvelopeSummary;
}

class UM : public QDialog {
public:
    UM(ProjectModel& project, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);
    ~UM() override;

    // Takes the project's envelope and thermal bridges afresh and shows them.
    void Show();

private:
    void build();
    void fill();
    // Shows the copy's Um and total area; gives the summary they come from.
    envelope::EnvelopeSummary showUm();
    // An area per bridge typed into the area list goes into the copy and its Um.
    void areaEdited(QTableWidgetItem* item);

    ProjectModel& project_;
    Prompt& prompt_;
    const Texts& texts_;
    std::unique_ptr<ConstructionWorkingCopy> copy_;
    QLabel* Umres_ = nullptr;
    QLabel* SumAreaValue_ = nullptr;
    QLabel* Area_Nr_ = nullptr;
    QLabel* Uval_Nr_ = nullptr;
    QLabel* LK_Nr_ = nullptr;
    QLabel* PK_Nr_ = nullptr;
    QTableWidget* Area_VName_ = nullptr;
    QTableWidget* Uval_VName_ = nullptr;
    QTableWidget* LK_VName_ = nullptr;
    QTableWidget* PK_VName_ = nullptr;
    QWidget* Descript_ = nullptr;
    bool filling_ = false;
};

}  // namespace kr7
