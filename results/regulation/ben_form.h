// The normal-use window (internal, under development): works out the persons of a building category and
// the heat they give off by season, day type and part of the day, shows the category's hot-water energy
// and its monthly distribution and the airing allowance. It keeps normal-use values of its own; its
// button "put into the input data" hands the chosen category and the month factors to the regulation
// check's normal-use values. Nothing else of the project changes.
#pragma once

#include "core/ui/form_translation.h"
#include "model/regulation/ben_class.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedLayout;
class QTabWidget;

namespace kr7 {

class NumberFields;
class Prompt;
class Texts;

struct BENFormContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<float()> Kr_Totalyta;                   // m²
    std::function<void(const BEN_Class&)> putIntoInput;  // into the check's normal-use values
};

class BEN_Form : public QDialog, public LanguageFollower {
public:
    explicit BEN_Form(BENFormContext context, QWidget* parent = nullptr);
    ~BEN_Form() override;

    void Form_Load();
    // Names the lists' entries in the language chosen now and composes the lines again, keeping what is
    // chosen and typed.
    void followLanguage() override;
    void SetVersion();
    void SetHW_MonthValue();
    // The figures of the category chosen, from the apartments and the day's share.
    void BType_Click();
    void PersonDygnsFördelning_GotFocus(int index);
    void PersonDygnsFördelning_LostFocus();
    void HotWater_SetDefault_Click();
    void Command1_Click();

    const BEN_Class& BenValues() const { return benValues_; }
    // The category code of the normal-use values for an entry of the window's category list.
    static int BenCode(int entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPresence();
    QWidget* buildHotWater();
    void dayShareChanged(int index);
    double number(QLineEdit* box) const;

    BENFormContext c_;
    BEN_Class benValues_;
    NumberFields* fields_ = nullptr;
    QString FocusBoxName;
    bool sharing_ = false;

    QComboBox* BenVariant = nullptr;
    QComboBox* BType = nullptr;
    QTabWidget* Närvaro = nullptr;
    std::array<QLineEdit*, 7> AntalLägenheter{};
    QStackedLayout* apartmentStack_ = nullptr;
    QLabel* Bostadsskärm = nullptr;
    std::array<QLabel*, 24> AntalPersoner{};
    std::array<QLineEdit*, 2> PersonDygnsFördelning{};
    QComboBox* HeatingAss_Type = nullptr;
    std::array<QLabel*, 6> TVV_C1{};
    std::array<QLabel*, 12> FBT{};
};

}  // namespace kr7
