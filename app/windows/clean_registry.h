// The registry clean-up: which earlier editions of the program have left information and settings in
// the registry, the removal of one edition's information, and the icon registered for project files.
#pragma once

#include "core/settings/kr7_enviroment.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kr7 {

class Prompt;
class Registry;
class Texts;

// The edition kept when row r is removed: the highest other row 1..4 that is shown as present, or -1.
int OtherEdition(int removed, const std::array<bool, 5>& present);

class CleanReg : public QDialog {
    Q_OBJECT
public:
    static constexpr int Rows = 5;

    // associationDataHome: the user's data folder that holds the desktop's association of project files
    // (empty for the standard one); programFile: the program file of the association (empty for the
    // running executable), beside which an installation's association lies.
    CleanReg(std::unique_ptr<Registry> registry, const Texts& texts, Prompt& prompt, QWidget* parent = nullptr,
             QString associationDataHome = {}, QString programFile = {});
    ~CleanReg() override;

    std::array<QCheckBox*, Rows> Versiondata{};
    std::array<QPushButton*, Rows> TakeAway{};
    QLineEdit* Std_icon;
    QPushButton* SetNewValue;
    QPushButton* Cancel;

    void ShowInstalledVersions();
    void TakeAway_Click(int row);
    // The icon typed in Std_icon becomes the project files' icon.
    void SetNewValue_Click();

private:
    std::unique_ptr<Registry> registry_;
    const Texts& texts_;
    Prompt& prompt_;
    KR7_Enviroment env_;
    QString associationDataHome_;
    QString programFile_;
    std::array<bool, Rows> present_{};
};

}  // namespace kr7
