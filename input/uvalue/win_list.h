// The window type list: typical window types from the window library with their U-value and solar
// factor, eight rows at a time. OK copies the chosen type's two values into the ticked facades: into the
// window form when it is open, else into the construction window's working copy, else into the building's
// window values, which are then stamped and calculated. Opened by the construction specification window
// it hands both values to that window instead.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace kr7 {

class Texts;
class WindowTypeTable;
struct ConstructionWorkingCopy;
namespace envelope {
struct BuildingValues;
}

struct WinListHooks {
    // The open window form's boxes: the ticked facades (south, east, west, north) receive the U-value and
    // the solar factor as texts; false when no window form is open, and the values go further down.
    std::function<bool(const std::array<bool, 4>& facades, const QString& uValue, const QString& solarFactor)> windowForm;
    // The working copy of the open construction window, or none.
    std::function<ConstructionWorkingCopy*()> workingCopy;
    // After OK without a supervisor: stamp the change, calculate under the reason, redraw the diagrams and
    // let the results window select its result.
    std::function<void(const QString& reason)> recalculate;
    // OK tells the results window that the input changed, before it writes.
    std::function<void()> inputChanged;
    // After an OK that hands the values to a supervisor: the results window selects its result (without a
    // supervisor the recalculation does it, last).
    std::function<void()> selectResult;
};

class WinList : public QDialog {
public:
    WinList(const WindowTypeTable& table, envelope::BuildingValues& building, const Texts& texts, WinListHooks hooks,
            QWidget* parent = nullptr);

    // The window that opened the list for this showing receives both values as texts.
    void setSupervisor(std::function<void(const QString& uValue, const QString& solarFactor)> supervisor);

    // False when the library holds no window type: the list then has nothing to show.
    bool hasRows() const { return rows_ > 0; }
    int rowCount() const { return rows_; }

    void Scroll_Change(int value);
    void List_Click(int index);
    void OK_knapp_Click();

private:
    void build();
    void fill(int first);
    double selectedValue(int column) const;

    const WindowTypeTable& table_;
    envelope::BuildingValues& building_;
    const Texts& texts_;
    WinListHooks hooks_;
    std::function<void(const QString&, const QString&)> supervisor_;
    int rows_ = 0;
    int first_ = 0;
    bool filling_ = false;

    QListWidget* lists_[3] = {};
    QScrollBar* scroll_ = nullptr;
    QGroupBox* choice_ = nullptr;
    QCheckBox* facades_[4] = {};
    QPushButton* ok_ = nullptr;
};

}  // namespace kr7
