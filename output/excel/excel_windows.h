// The windows of the Excel transfer: the export window, where an export selection is set up, previewed,
// kept as a template and written as a run or a series of runs, and the small window that adds the next
// run of a series. One export selection, CurrentExcelResults, lives for the run of the program.
#pragma once

#include "output/excel/excel_export.h"
#include "output/excel/excel_series.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace kr7 {

class NumberFields;
class Prompt;
class Texts;
class WindowOpeners;

// What the Excel transfer needs of the program.
struct ExcelWindowsContext {
    Prompt& prompt;
    const Texts& texts;
    // The results of the latest calculation and the project, as a run reads them.
    std::function<ExcelExportSources()> sources;
    ExcelSeriesHost series;
    // ExcelExportVersion of the settings.
    std::function<int()> exportVersion;
    // The check mark of the main window's Excel entry.
    std::function<bool()> exportEntryChecked;
    std::function<void(bool)> setExportEntryChecked;
    // The results window's own copy of the results to a workbook.
    std::function<void()> resultsCopy;
    // The per-user data folder, where the template scratch file lies.
    QString dataFolder;
    QWidget* mainWindow = nullptr;
};

class ExcelWindows;

class CopyToExcelForm : public QWidget {
public:
    CopyToExcelForm(ExcelWindows& windows, QWidget* parent = nullptr);
    ~CopyToExcelForm() override;

    // The loading: a working copy of the current selection shown in the controls.
    void Load();
    void PrintDataToForm(const ExcelResults_Class& sel);
    void Explain();
    // The working copy; null once handed over or dropped.
    ExcelResults_Class* EE() { return ee_.get(); }

    // Leaving commands.
    void Ok_Click();
    void Save_Click();
    void DoExport_Click();
    void Cancel_Click();
    void StartExcelDoc_Command_Click();
    void AddExcelDoc_Command_Click();
    void MNUClosePreVeiw_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExcelWindows& w_;
    std::unique_ptr<ExcelResults_Class> ee_;
    bool filling_ = false;
    int ActualTab = 0;
    std::array<std::vector<QCheckBox*>, 7> items_;
    std::array<std::vector<QLineEdit*>, 7> orders_;
    std::array<QCheckBox*, 7> autos_{};
    std::unique_ptr<NumberFields> fields_;
    QTabWidget* tabs_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* projectArea_ = nullptr;
    QTableWidget* preview_ = nullptr;
    QAction* previewEntry_ = nullptr;
    QLabel* explain_ = nullptr;
    QProgressBar* progress_ = nullptr;
    std::array<QRadioButton*, 2> orientation_{}, sortOption_{}, option4_{};
    QCheckBox *addHeader_ = nullptr, *addDescription_ = nullptr, *addSort_ = nullptr, *dayAndNight_ = nullptr,
              *keepOpen_ = nullptr, *fast_ = nullptr, *makeSheet_ = nullptr, *multiInfo_ = nullptr;
    QLineEdit *templateName_ = nullptr, *kr7File_ = nullptr, *excelDoc_ = nullptr, *runId_ = nullptr, *comment_ = nullptr;
    QPushButton* addRun_ = nullptr;
    QString lastTemplate_;

    void build();
    QString T(int n) const;
    int GetMaxNr(int g) const;
    int number(int g, int i) const;
    void setNumber(int g, int i, int n);
    void storeGroup(int g);
    void RenumberAll(int g);
    void SetNextNr(int g, int i);
    void RemoveNr(int g, int i, int n);
    void ItemClick(int g, int i);
    void OrderBoxClick(int g, int i);
    void SettAllInTab(int k);
    void storeOptions();
    void projectFileChanged(bool excel);
    void GetFile_Command(int k);
    void MNUNEW_Click();
    void mnuLoad_Click();
    void Mnusave_Click();
    void MnusaveAs_Click();
    bool writeScratch(QString* error);
    void handOver();
    bool documentNamed();
    ExcelExportSources runSources();
};

class ConfirmCopyToExcelForm : public QWidget {
public:
    ConfirmCopyToExcelForm(ExcelWindows& windows, QWidget* parent = nullptr);
    void Load();
    void Ok_Click();
    void Cancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ExcelWindows& w_;
    QLabel* name_ = nullptr;
    QLabel* time_ = nullptr;
    QLineEdit* comment_ = nullptr;
    QCheckBox* stop_ = nullptr;
};

class ExcelWindows {
public:
    explicit ExcelWindows(ExcelWindowsContext context);
    ~ExcelWindows();

    ExcelWindowsContext& context() { return c_; }
    // CurrentExcelResults, made (reset) on first use.
    ExcelResults_Class& current();
    // The main window's Excel command; checkedBefore is the entry's check mark when the menu toggled it.
    void MNUExportExcel_Click(std::optional<bool> checkedBefore = std::nullopt);
    CopyToExcelForm& exportForm();
    ConfirmCopyToExcelForm& confirmForm();
    CopyToExcelForm* exportFormIfMade() { return export_.get(); }
    ConfirmCopyToExcelForm* confirmFormIfMade() { return confirm_.get(); }

private:
    ExcelWindowsContext c_;
    std::unique_ptr<ExcelResults_Class> current_;
    std::unique_ptr<CopyToExcelForm> export_;
    std::unique_ptr<ConfirmCopyToExcelForm> confirm_;
};

// The main window's entry "MNUExportExcel" runs the Excel command.
void registerExcelWindows(WindowOpeners& openers, ExcelWindows& windows);

}  // namespace kr7
