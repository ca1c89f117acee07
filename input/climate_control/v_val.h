// The climate-control system window: for the workday and the holiday the kind of system, the lowest and
// highest allowed indoor temperatures and set points, heating and cooling, and the design-power figures.
// It opens on a copy of the project's system (the system set) and its memory of the temperature texts of
// each day type; OK checks the temperatures of both day types and then stores everything in one step and
// recalculates, Cancel and the title bar's close leave the project as it was.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/hvac/climate_system.h"
#include "model/schedules/shema.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kr7 {

class Prompt;
class ShemaGrupp;
class Texts;
class FönsteröppningarForm;
class extrem;

struct V_VALHooks {
    std::function<ProjectModel&()> project;              // the open project
    std::function<ShemaGrupp*()> schedules;              // the project's schedule set
    std::function<std::int16_t&()> showNoClimateSystem;  // the program setting ShowNoClimateSystem
    std::function<bool()> benActive;                     // the regulation check's normalised use is on
    // The design cooling and heating powers of the last calculation, W/m² (the larger of the two day
    // parts, cooling positive).
    std::function<std::pair<float, float>()> designPowers;
    // The main window's climate diagram entry enabled, its energy help entry shown.
    std::function<void(bool diagram, bool energyHelp)> systemMenus;
    std::function<void()> opened;                        // locks the main menus
    std::function<void()> closed;                        // unlocks them
    // OK has stored the system and the project is calculated; changed when a value differed (the project
    // is then stamped).
    std::function<void(bool changed)> stored;
    // The air-handling unit window for a day type, with its caption's text number; none: the button
    // is not offered yet.
    std::function<void(int dayType, int captionText)> openUnitWindow;
    // The window-airing form changed the project's airing.
    std::function<void()> airingChanged;
    std::function<void(QWidget&)> centerInMain;           // over the middle of the main window
    // The design air flow of a day type at a supply-air temperature (l/s m²).
    std::function<float(int dayType, float supplyTemp)> calcAirFlow;
    // The unit of air-flow item k as the program remembers it.
    std::function<void(int item, int sort)> rememberFlowUnit;
    // The folder of the climate-control system files.
    std::function<QString()> systemFolder;
};

class V_VAL : public QDialog, public LanguageFollower {
public:
    V_VAL(V_VALHooks hooks, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);
    ~V_VAL() override;
    // The lines the window composes of language texts, in the language chosen while it is open.
    void followLanguage() override;

    // Fills the window from the project and shows it (not modal).
    void Show();
    // The opening: the system set, the memory and the controls from the project.
    void Load();

    // Public members of the window.
    std::int16_t WeekType = 1;
    std::int16_t UseMenu = 0;
    ClimateSystemSet& systemSet() { return set_; }
    ClimateWindowMemory& memory() { return memory_; }

    void sett(int dayType);
    void SetEqual();
    void CollaVadring();
    // Shows the system set on the window, as after loading a system file.
    void ShowClimateSystem();
    // The temperature check of the boxes shown, with the fix dialog; false when the user gave up.
    bool CheckTemperatures();

    // Saves what the window shows to a system file, and loads one into the window (the project takes
    // it on OK); false when the file could not be written or read, with a message.
    bool FileSave(const QString& path);
    bool LoadClimateSystem(const QString& path);
    // The system files of the climate-control folder into the list.
    void fillFileList();

    void ok();
    void reject() override;

    // What the air-handling unit window reads of this window when it opens: the workday/holiday split,
    // the highest-temperature requirement and the lowest allowed day temperature as typed. The design
    // flow the air-handling windows propose reads the highest allowed day temperature as typed.
    bool workholiTicked() const;
    bool coolonTicked() const;
    QString lowestDayTemperatureText() const { return text(0); }
    QString highestDayTemperatureText() const { return text(1); }

    // A heat-recovery efficiency (%) from the return-air calculation for the day type shown: both day
    // types when the holiday has no system of its own.
    void takeRecoveryEfficiency(float efficiency);

    // The fan schedules of the two day types as the window keeps them for its OK, and the mark that they
    // changed: the air-handling unit window's OK hands its schedules over through them.
    std::array<ShemaRef, 2>& fanSchedules() { return schedules_; }
    bool& schedulesChangedMark() { return schedulesChanged_; }

    // The window-airing form and the airing-increase table (created on first use).
    FönsteröppningarForm& airingForm();
    extrem& increasesForm();

protected:
    bool event(QEvent* e) override;

private:
    void systemMenus(bool diagram, bool energy);
    void showAiring(bool shown);
    ProjectModel& project() { return hooks_.project(); }
    void activate();
    void build();
    void resetControls();
    void systemKindDefaults(int index);
    void systemKindClick(int index);
    // After a change of kind chosen by the user: carries over what both kinds have and tells what the
    // new kind set anew.
    void systemKindChanged(int index);
    void workMode();
    void weekClick(int index);
    void workholiClick();
    void workholiMouseUp();
    void tvardeChange(int index);
    void coolonClick();
    void heatonClicked(bool ticked);
    void setpointClick(int index);
    void help(int index);
    void sortClick(int index);
    void selectKind(int kind);
    void selectSetpoint(bool on);
    void showDesignPowers();
    // A power in W/m² as the power figures show it: in the window's unit, to the tenth above.
    QString powerText(double wPerM2);
    void showVentCool();
    void showCoolLimit();
    void writeSystemInfo();
    void saveShownDay();
    bool checkDayType(int dayType);
    // The index of a temperature box in its array, or -1.
    QString text(int box) const;
    void setText(int box, const QString& t);
    float boxNumber(int box) const;
    QString numberText(double v) const;
    bool commitAll();

    V_VALHooks hooks_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    ClimateSystemSet set_;
    ClimateWindowMemory memory_;
    bool wasActivated_ = false;
    bool warningArmed_ = false;
    // While the day type shown changes, the temperature boxes still hold the day type left: nothing
    // written into them then is remembered for the new day type, and the kind's highest temperatures are
    // taken from the boxes once they show the new day type.
    bool switchingDay_ = false;
    // The day type's values a change of kind may set, as they stood when the user pressed a kind, until the
    // press ends; and the kind they belonged to.
    struct KindValues {
        float recovery = 0, hygDay = 0, hygNight = 0, forcedNightCool = 0;
        std::int16_t coolRegen = 0, nightFan = 0, ac = 0;
    };
    KindValues kindValues(int dayType) const;
    std::optional<std::pair<int, KindValues>> pressedFrom_;
    bool dayHighestPending_ = false;
    bool loaded_ = false;
    bool closing_ = false;
    std::int16_t solarLoad_ = 0;
    float coolLimit_ = 0;       // the largest cooling power, W/m²
    float dimCool_ = 0, dimHeat_ = 0;
    int powerUnit_ = 0;         // 0 W/m², 1 kW

    std::array<QRadioButton*, 6> SYSTEMVAL_{};
    std::array<QPushButton*, 11> hlp_{};
    std::array<QLineEdit*, 13> tvarde_{};
    std::array<QLabel*, 3> so_{};
    std::array<QLabel*, 5> sorttext_{};
    std::array<QRadioButton*, 2> Setpoint_on_{};
    std::array<QRadioButton*, 2> sort_{};
    std::array<QPushButton*, 2> Week_{};
    std::array<QLabel*, 2> SystemInfo_{};
    QButtonGroup* kindGroup_ = nullptr;
    QButtonGroup* setpointGroup_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QPushButton* WorkMode_ = nullptr;
    QPushButton* extrem_knapp_ = nullptr;
    QCheckBox* workholi_ = nullptr;
    QCheckBox* heaton_ = nullptr;
    QCheckBox* coolon_ = nullptr;
    QCheckBox* Sollast_ = nullptr;
    QCheckBox* HeatLimit_ = nullptr;
    QLabel* text6_ = nullptr;
    QLabel* SetLabel_ = nullptr;
    QLabel* MaxLabel_ = nullptr;
    QLabel* HelgVarL_ = nullptr;
    QWidget* HelgVar_ = nullptr;
    QWidget* BEN_Picture_ = nullptr;
    QLabel* FrameOfWarning_ = nullptr;
    QLabel* dimcool_ = nullptr;
    QLabel* dimheat_ = nullptr;
    QLabel* ventcool_ = nullptr;
    QLineEdit* komcool0_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QListWidget* SystemFromFile_ = nullptr;
    // The window's copies of the system schedules of the workday and the holiday (none: no schedule of
    // its own), written into the project's schedule set on OK when they changed.
    std::array<ShemaRef, 2> schedules_{};
    bool schedulesChanged_ = false;
    std::unique_ptr<FönsteröppningarForm> airing_;
    std::unique_ptr<extrem> increases_;
};

// The choice dialog of the temperature check: a question and up to five answers; the answer is the index
// of the option chosen, -1 when the dialog was closed without one.
class Fixit : public QDialog {
public:
    Fixit(const Texts& texts, QWidget* parent = nullptr);
    // Shows the question of a check (1..3) modally and gives the answer.
    int Ask(int check);

private:
    const Texts& texts_;
    QLabel* Texts_;
    std::array<QRadioButton*, 5> Select_{};
    int answer_ = -1;
};

}  // namespace kr7
