// The FEBY12 zero-energy window (FEBY12_Nollenergihus): for electricity, other fuels, district heating
// and district cooling the energy bought and produced per m² and year, each worked out from the last
// calculation ("Auto") or typed, with the carriers' weights, the two sums and the balance. It edits a
// working copy; OK stores it in the project (and marks the project changed when it differs), Avbryt and
// the title bar's close leave the project as it was. The captions are fixed Swedish texts.
//
// Controls (objectName): Label6, Label3, Label5; Name_<i> (rows 0..5), Qvote_<i> (0..3), ET_<i> and
// EF_<i> (0..4, row 4 the sums), AT_<i> and AF_<i> (0..3), Sort_<i> (0..5), Bal, Print, Ok, Cancel.
#pragma once

#include "results/feby12/feby12_criteria_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kr7 {

class FEBY12_Nollenergihus : public QDialog {
    Q_OBJECT
public:
    explicit FEBY12_Nollenergihus(Feby12WindowContext& context, QWidget* parent = nullptr);
    ~FEBY12_Nollenergihus() override;

    void Form_Load();
    // The two sums and the balance of the carriers in use.
    void SumData();
    void Print_Click();
    const FEBY12_Nollenergihus_Class& workRecord() const { return work_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FEBY12_Nollenergihus_E_Class& carrier(int row);
    // The carriers with the automatic bought energies worked out.
    FEBY12_Nollenergihus_Class inUse() const;
    void valueChanged(int row, bool bought);
    void autoClicked(int row, bool bought);
    void Ok_Click();

    Feby12WindowContext& c_;
    FEBY12_Nollenergihus_Class work_;
    feby12::RunFigures run_;
    bool FormReady = false;
    std::unique_ptr<NumberFields> fields_;
    QLineEdit* ET[5] = {};
    QLineEdit* EF[5] = {};
    QCheckBox* AT[4] = {};
    QCheckBox* AF[4] = {};
    QLineEdit* Bal = nullptr;
};

}  // namespace kr7
