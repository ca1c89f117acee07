// The settings window of the building-regulation check (BBR): edition, building type, climate zone,
// the size and electric-heating flags with their automatic rules, the building air flow and the air
// flow at the design outdoor temperature, the installed electric heating power and the property
// electricity. It edits a working copy of the program's regulation record and shows, while the user
// edits, the requirement lines that follow from the choices. OK copies the working copy into the
// record in one step; Cancel and the title bar's close drop it. Every way of closing tells the
// caller (closed), so a window that waits for it never waits forever.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/regulation/bbr_class.h"

#include <QDialog>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kr7 {

class Prompt;
class Texts;

// The page of the regulation authority on the current regulation, opened by the window's link button.
inline constexpr const char* BBRInformationAddress =
    "https://www.boverket.se/sv/byggande/bygg-och-renovera/boverkets-byggregler/";

// What the window reads of the program and what it tells it.
struct BBROptionsSources {
    std::function<float()> totalArea;               // Kr_Totalyta, m²
    std::function<int()> climateZone;               // the BBR climate zone (1..4) of the project's climate, 0 none
    // The installed electric heating power of the last calculation, kW of the building (0 before one).
    std::function<float()> maxElectricPower;
    std::function<float(int type)> airFlow;         // mean air flow 0..3 of the last calculation, l/s·m²
    std::function<float()> dvutAirFlow;             // air flow at DVUT of the last calculation, l/s·m²
    // The user's own mean air flow that the check takes, l/s·m², and where OK puts one typed here.
    std::function<float()> ownAirFlow;
    std::function<void(float)> storeOwnAirFlow;
    std::function<float(int row)> electricity;      // Ene(0) of 0 lighting, 1 equipment, 2 extra, Wh per m²
    std::function<QString()> standardValuesFile;    // BBRStandard.txt in the user's data folder
    std::function<void(const QString& url)> openUrl;
    std::function<void()> committed;                // after OK: the results window's regulation panel
    std::function<void()> changed;                  // OK changed the record: the project is changed
    std::function<void()> closed;                   // any close (BBROptionsClosed)
};

class BBR_Options : public QDialog, public LanguageFollower {
public:
    BBR_Options(BBR_Class& global, BBROptionsSources sources, Prompt& prompt, const Texts& texts,
                QWidget* parent = nullptr);

    // Loads the window afresh from the committed record and shows it (not modal).
    void Show();
    // Copies the committed record into the working copy and fills the controls.
    void Load();
    void SetData();
    // The size check box's value and enabled state for a 1-based building type and a floor area.
    static void SetBBRcodes(int MasterType, float BuildingArea, QCheckBox* SmallBuil_Checkbox);

    const BBR_Class& working() const { return working_; }

    void done(int result) override;
    // A language chosen while the window is open: the lists' entries and the requirement lines in it.
    void followLanguage() override;

private:
    QStringList editionEntries() const;
    QStringList flowEntries() const;
    QStringList typeEntries() const;
    void edition(int index);
    void showBBRLimits();
    void airFlowChoice(int index);
    void dvutAuto(bool checked);
    void powerAuto(bool checked);
    // The size and electric-heating flags while automatic: decided by the area and the last calculation.
    void sizeAuto(bool on);
    void electricAuto(bool on);
    void applyElectricityMode(int mode, bool store);
    void electricityEntry(int row);
    // The calculated use of a row: kWh per m² of floor area and year, and the building's MWh per year.
    float electricityTotal(int row) const;
    float buildingTotal(int row) const;
    void ok();
    void getStandardValues();
    void setStandardValues();
    float area() const;

    BBR_Class& global_;
    BBR_Class working_;
    BBR_Class shown_;  // the working copy as the window was filled
    BBROptionsSources sources_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    bool filled_ = false;
    bool settingMode_ = false;

    QComboBox* VerCom_;
    QComboBox* BuiCom_;
    QComboBox* ZonCom_;
    QCheckBox* ZonAuto_;
    QCheckBox* StorCheck_;
    QCheckBox* StorCheckAuto_;
    QCheckBox* ElCheck_;
    QCheckBox* ElCheckAuto_;
    QComboBox* AirFlowSel_;
    QComboBox* BenIndexCombo_;  // the normal-use category, code = list index
    QLineEdit* AirFlowVal_;
    QLineEdit* AirFlowVal_DVUT_;
    QCheckBox* AirflowDVUT_Auto_;
    QLineEdit* InstalledPower_;
    QCheckBox* InstalledPower_Auto_;
    std::array<QLabel*, 3> Add_1_desc_Label_{};
    std::array<QRadioButton*, 2> BuilElOption_{};
    std::array<QLabel*, 3> elCaption_{};
    std::array<QLineEdit*, 3> elEntry_{};
    std::array<QLabel*, 3> elResult_{};
};

}  // namespace kr7
