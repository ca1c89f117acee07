// The compact report of the last regulation check: heat, cooling, property and business or household
// electricity, the specific energy use with its requirement, the average U-value and the installed
// electric power, each requirement with its verdict as the check gave it, and the allowances made. It
// computes nothing: it shows the checked record afresh at every fill. Its settings button opens the
// check settings window and waits until it closes; the report is then filled again.
#pragma once

#include "model/regulation/bbr_class.h"
#include "core/ui/form_translation.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <map>

class QLabel;
class QPushButton;
class QScrollArea;

namespace kr7 {

class Texts;

struct BBRText13Context {
    const Texts& texts;
    std::function<const BBR_Class&()> checked;       // the record the last check left
    std::function<bool()> hasCheck;                  // a check has been made since the start or the last open
    std::function<QString()> climateName;
    std::function<float()> Kr_Totalyta;              // m², for the allowance text of the area
    std::function<void()> openSettingsAndWait;       // the check settings window, modal
    std::function<void(const QImage& page, const QString& title)> print;
    std::function<void()> openRegulationPage;
};

class BBRText13 : public QDialog, public LanguageFollower {
public:
    explicit BBRText13(BBRText13Context context, QWidget* parent = nullptr);

    // A report open while another language is chosen composes its heading, building line and allowance
    // texts again in that language.
    void followLanguage() override;

    // Fills the report from the checked record and shows it.
    void Show();
    void FillData();
    void CmdPrint_Click();
    void ShowSetting_Click();

    // The value label of a row by its name (Värme_Radiator, SpecEnergi, ...), for tests.
    QLabel* value(const QString& name) const;
    QWidget* page() const { return PicBox; }

private:
    void addRow(int row, int headingText, int captionText, const char* valueName, int unitText, const char* sign = nullptr);
    void setVerdict(QLabel* label, bool met, int metText, int notMetText);
    void placeBelowTheMenus();

    BBRText13Context c_;
    bool placed_ = false;
    QWidget* PicBox = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* Header = nullptr;
    QLabel* SEC_HEADER = nullptr;
    QLabel* SpecEnergi_Godkänd = nullptr;
    QLabel* UMKrav_Godkänd = nullptr;
    QLabel* ElVärmeEffekt_Godkänd = nullptr;
    QLabel* TilläggEnergi_1 = nullptr;
    QLabel* TilläggEnergi_2 = nullptr;
    QLabel* TilläggEffekt_1 = nullptr;
    QLabel* TilläggEffekt_2 = nullptr;
    class QGridLayout* grid_ = nullptr;
    std::map<QString, QLabel*> values_;
};

// The record's allowance lines in the program's language: the energy allowance for a high mean flow, the
// power allowances for a large area and for a high flow at the design outdoor temperature.
QString AllowanceTextEnergy(const BBR_Class& r, const Texts& texts);
QString AllowanceTextArea(const BBR_Class& r, float Kr_Totalyta, const Texts& texts);
QString AllowanceTextDvutFlow(const BBR_Class& r, const Texts& texts);

}  // namespace kr7
