// The thermal bridges of one wall part: the list window (its own list of bridges, made afresh each
// time it opens), the window of one bridge and the window of one bridge type. The list is not stored
// in the wall part, the project or the calculation.
#pragma once

#include "model/envelope/thermal_bridge_catalogue.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace kr7 {

class Texts;

class ThermalBridge_Types_Form : public QDialog {
public:
    explicit ThermalBridge_Types_Form(const Texts& texts, QWidget* parent = nullptr);
    // The type to edit, set before the window is shown; TBII is the working copy.
    envelope::ThermalBridgeType_Class* TBI = nullptr;
    envelope::ThermalBridgeType_Class TBII;
    void Show();
    void Load();

private:
    void bridgeTypeChosen(int index);
    void sizeTypeChosen(int index);
    const Texts& texts_;
    QComboBox* BridgeType_;
    QComboBox* SizeType_;
    std::array<QLineEdit*, 3> Parameter_1_{};
    std::array<QLabel*, 3> Parameter_1_Label_{};
};

class ThermalBridge_Wall_Form;

class ThermalBridge_One_Form : public QDialog {
public:
    ThermalBridge_One_Form(ThermalBridge_Wall_Form& list, const Texts& texts, QWidget* parent = nullptr);
    // The bridge to edit, set before the window is shown; TBE is the working copy.
    envelope::ThermalBridge_Class* TB = nullptr;
    envelope::ThermalBridge_Class TBE;
    void Show();
    void Load();

private:
    ThermalBridge_Wall_Form& list_;
    QLineEdit* BridgeName_;
};

class ThermalBridge_Wall_Form : public QDialog {
public:
    explicit ThermalBridge_Wall_Form(const Texts& texts, QWidget* parent = nullptr);
    ~ThermalBridge_Wall_Form() override;

    // Makes a new list and shows the window.
    void Show();
    void Load();
    // Rebuilds the list: the bridges that are not active go, the others are listed in order.
    void WriteAllData();

    envelope::ThermalBridges_Class& WallBridges() { return *wallBridges_; }
    ThermalBridge_One_Form& oneForm() { return *one_; }
    ThermalBridge_Types_Form& typesForm() { return *types_; }

private:
    void add();
    const Texts& texts_;
    std::unique_ptr<envelope::ThermalBridges_Class> wallBridges_;
    QListWidget* TB_List_;
    std::unique_ptr<ThermalBridge_One_Form> one_;
    std::unique_ptr<ThermalBridge_Types_Form> types_;
};

}  // namespace kr7
