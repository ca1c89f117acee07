// The standard input values window ("Hjälp till indata"): standard and reference values for the
// building's use, each page with a button that puts its values into the project at once:
// persons from the apartments of the building and their heat per m², standard hot-water use and
// indoor temperature, window U-values and solar factors from the window library, and person heat
// by activity from the people library. The main window is disabled while it is open; closing it (its
// button or the title bar) has the project recalculated when a page put something into it.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QWidget;

namespace kr7 {

class PeopleTable;
class ProjectModel;
class Prompt;
class ShemaGrupp;
class Texts;
class WindowTypeTable;

// What the open internal-gains window says instead of the project while it edits the same values.
struct OpenGainsState {
    bool twoDays = false;         // its workday/holiday box
    bool personsPerZone = false;  // its persons-as-a-number box
    const ShemaGrupp* schedules = nullptr;  // its working schedule set
    // Its working copy: whether the persons' load of day type d and room type r varies over the year,
    // and the share of the floor area (%) of room type r.
    std::function<bool(int d, int r)> personsVary;
    std::function<float(int r)> areaShare;
};

struct SetIndataHooks {
    // The window opens and closes: the main window is disabled meanwhile.
    std::function<void()> opened;
    std::function<void()> closed;
    // Something was put into the project: stamp the change and recalculate, naming the origin.
    std::function<void(const QString& origin)> stored;
    // The open internal-gains window takes a person heat into its boxes (day type, day part, season,
    // room type, the value as text); false when that window is not open, and the project takes it.
    std::function<bool(int dayType, int dayPart, int season, int room, const QString& value)> putPersonHeat;
    // The internal-gains window's state when it is open; nothing when it is not.
    std::function<std::optional<OpenGainsState>()> openGains;
    // An open construction window that edits the target's window values (target 0..3 the facades south,
    // east, west, north, 4 the roof) takes the U-value or solar factor into its box; false when none is
    // open, and the project takes it.
    std::function<bool(int target, bool uValue, float value)> putWindowValue;
};

class SetIndata : public QDialog, public LanguageFollower {
public:
    SetIndata(ProjectModel& project, Prompt& prompt, const Texts& texts, const WindowTypeTable& windows,
              const PeopleTable& people, const ShemaGrupp* schedules, SetIndataHooks hooks, QWidget* parent = nullptr);
    ~SetIndata() override;
    // The lists, captions and the person heat worked out, in the language chosen while the window is open.
    void followLanguage() override;

    // Fills the pages afresh from the project and the libraries and shows the window.
    void Show();
    // Recomputes the person totals of the first page.
    void Calc1();
    // True once a page's button put values into the project.
    bool EditDone = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build();
    void translate();
    QWidget* buildPersonsPage();
    QWidget* buildHotWaterPage();
    QWidget* buildIndoorPage();
    QWidget* buildBridgesPage();
    QWidget* buildWindowsPage();
    QWidget* buildActivityPage();
    void finish();
    void rowChanged(int row);
    void sourceChosen(int source);
    void shareEdited(int box);
    void setPersonHeat();
    void setWindowValue(int target, bool uValue);
    void roomChosen();
    void PersonPerM2_Change();
    void setActivityHeat(int button);
    QString part(int text, int index) const;

    ProjectModel& project_;
    Prompt& prompt_;
    const Texts& texts_;
    const WindowTypeTable& windows_;
    const PeopleTable& people_;
    const ShemaGrupp* schedules_;
    SetIndataHooks hooks_;
    NumberFields fields_;
    // Set while one share box sets the other.
    EditMark sharing_;
    bool open_ = false;
    int source_ = 4;
    double newValue_ = 0;
    // The last accepted counts and shares.
    std::array<double, 7> apartmentValue_{};
    std::array<double, 2> shareValue_{50, 50};

    QTabWidget* tabs_ = nullptr;
    QComboBox* sourceBox_ = nullptr;
    std::array<QLineEdit*, 7> apartments_{};
    std::array<QLabel*, 15> persons_{};
    std::array<QLineEdit*, 2> shares_{};
    QLabel* hint_ = nullptr;
    QCheckBox* internalHeat_ = nullptr;
    QCheckBox* personCount_ = nullptr;
    std::array<QCheckBox*, 4> dataSelect_{};
    QTableWidget* windowList_ = nullptr;
    QTableWidget* heatList_ = nullptr;
    QLineEdit* areaPerPerson_ = nullptr;
    QLabel* result_ = nullptr;
    QComboBox* room_ = nullptr;
    QLabel* roomLabel_ = nullptr;
    std::array<QLabel*, 2> weekPart_{};
    std::array<QPushButton*, 8> heatButtons_{};
};

}  // namespace kr7
