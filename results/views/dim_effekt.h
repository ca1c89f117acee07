// The design-power window: the design heating power of the building from the last calculation, for
// the day part and the night part, per m² or for the whole building, with the design temperatures, the
// UA value and the gains to count. "Lås till ovanstående värden" locks the shown powers into the
// project, "Låt KR7 beräkna" goes back to the calculated ones; both recalculate once and close the
// window. Closing it otherwise changes nothing.
#pragma once

#include "core/ui/number_fields.h"
#include "engine/driver/design_power.h"
#include "model/project/design_power_settings.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kr7 {

class ProjectModel;
class Prompt;
class Texts;

struct DesignPowerWindowContext {
    Prompt& prompt;
    const Texts& texts;
    ProjectModel& project;
    // The day type the windows show (1 weekday, 2 holiday).
    std::function<std::int16_t()> dayType;
    // The design power of the record from the last calculation; nothing when there is none to read
    // (nothing calculated yet, no floor area).
    std::function<std::optional<DimEffektData>(const DimEffektData&)> designPower;
    // The envelope's UA value of the last calculation (windows and doors plus the opaque parts), W/K.
    std::function<float()> envelopeUA;
    // The lock or unlock went into the project: stamp it, name the origin and calculate once.
    std::function<void(const QString& origin)> recalculate;
    // The window opened and closed (the main menus are locked while it is open).
    std::function<void()> opened;
    std::function<void()> closed;
    // Places the window over the middle of the main window.
    std::function<void(QWidget&)> centerInMain;
    // Gives text n the window's own wording where the language file lacks the number.
    std::function<void(int n, const QString& text)> defaultText;
};

class DimEffekt : public QDialog {
public:
    explicit DimEffekt(DesignPowerWindowContext context, QWidget* parent = nullptr);

    // Fills the window from the project and the last calculation and shows it.
    void Form_Load();
    // Refreshes what is shown and recalculates the design power (nothing while loading).
    void Calc();

    void Ok_Click();
    void Use_st_Click();
    void Cancel_Click();

    // The values per m² of the record's unit: "-" where no floor area gives none.
    static QString NoValueText() { return QStringLiteral("-"); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QLabel* valueLabel(const QString& name);
    QLineEdit* box(const QString& name);
    void calcs();
    void showNoResult();
    void DiffDay_Click();
    void Sort_Click();
    void hlp_Click(int k);
    void mirrorOwnOutTemp(int i);
    DesignPowerShown shown() const;
    double number(const QWidget* control) const;
    std::int16_t gainFlags() const;
    bool diff() const;
    void closeWindow();

    DesignPowerWindowContext c_;
    NumberFields fields_;
    // 0 while loading, 1 before the first calculation, 2 after it prefilled the own temperatures.
    int LoadState = 0;
    // Which box the user edits (27 indoor temperature, 28 UA, 100 + i own outdoor temperature, 200 + i
    // own ventilation temperature, 300 + i own gain), so that texts the window sets itself are no edits.
    int EditMarker = 0;
    bool closing_ = false;

    QCheckBox* I_Temp_Kr = nullptr;
    QLineEdit* I_Temp = nullptr;
    QCheckBox* UA_Kr = nullptr;
    QLineEdit* UA = nullptr;
    QLabel* UA_ls = nullptr;
    std::array<QRadioButton*, 3> DUT{};
    std::array<QRadioButton*, 2> EUT{};
    std::array<QLineEdit*, 4> TempDUT_Eg{};
    std::array<QLabel*, 4> TempDUT_Kr{};
    std::array<QLabel*, 4> DUT_Eff{};
    std::array<QCheckBox*, 6> FreeEff_EGS{};
    std::array<QLabel*, 2> FreeEff_KrB{}, FreeEff_KrL{}, FreeEff_KrI{}, FreeEff_KrU{}, FreeEff_Kr{};
    QCheckBox* FreeEff = nullptr;
    std::array<QLineEdit*, 2> FreeEff_Eg{};
    std::array<QLabel*, 2> TempEUT_Kr{};
    std::array<QLineEdit*, 2> TempEUT_Eg{};
    std::array<QLabel*, 10> EUT_Eff{};
    std::array<QLabel*, 2> EffTotal{};
    std::array<QLabel*, 11> EffL{};
    std::array<QLabel*, 10> temp{};
    std::array<QLabel*, 3> Dag_l{}, Natt_l{};
    QCheckBox* DiffDay = nullptr;
    QCheckBox* Temptyp = nullptr;
    QCheckBox* Sort = nullptr;
    QLabel* Label2_0 = nullptr;
};

}  // namespace kr7
