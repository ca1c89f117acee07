// The report generator window: a list of report definitions to choose from, the editor of a definition's
// template and report file, and the run that gathers the values of the open project and the reference
// projects and writes them into a copy of the Word template, saved as a .docx file under the report's
// name or a name the user chooses. The open project is never unloaded or changed by a run.
#pragma once

#include "output/reportgen/data_container.h"
#include "output/reportgen/report_data_memory.h"
#include "output/reportgen/report_definition.h"
#include "output/reportgen/report_gathering.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QAction;
class QStackedWidget;

namespace kr7 {

class Prompt;
class Texts;

struct ReportGenerateContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<QString()> reportsFolder;       // where the definitions (*.KR7Report) are kept
    std::function<QString()> projectFolder;       // where project files and templates are looked for
    std::function<ReportSources()> presentSources;  // the catalogue's sources over the open project
    ReportProjectCalculator calculate;            // reads and calculates a reference file on its own
    std::function<void()> pendingEvents;          // lets the window system work between files
    QString tempFolder;                           // where the run log "kr7log.log" goes
};

// The language texts of the window.
namespace ReportGenerateText {
inline constexpr int Caption = 4321;
inline constexpr int SelectInstruction = 7213, New = 7214, Edit = 7215, Generate = 7216, Cancel = 7217;
inline constexpr int SelectReport = 7218, AddNewReport = 7219, CreatingFrom = 7220, SavingIn = 7221,
                     ChosenWhenGenerated = 7222, NoValidTemplate = 7223, TheFileIs = 7224, CompareFiles = 7225,
                     ReferenceObject = 7226, TemplateFrame = 7227, ReportFrame = 7228, EditTheFile = 7229,
                     NameOfReportFile = 7230, SaveAsFile = 7231, FolderLabel = 7232, Multireport = 7233,
                     Files = 7234, SaveInstruction = 7235, Commands = 7236, GenerateWordFile = 7237,
                     GetTemplate = 7238, AddTemplateName = 7239, AddDataInPos = 7240, ReportAsWordFile = 7241,
                     SavedInFolder = 7242, ReportFileWillBe = 7243, NotSaved = 7244, StoreReport = 7245,
                     ReportSaved = 7246, TemplateUnreadable = 7247, PrintAll = 7248, DefinitionFilter = 7249,
                     WordFilter = 7250, Current = 7251, FromFile = 7252, RunStopped = 7253, DumpTitle = 7254,
                     TextFilter = 7255, DefinitionUnreadable = 7256, ChooseFolder = 7257, Description = 7258, CaptionOf = 7259;
}

class ReportGenerate : public QWidget {
public:
    explicit ReportGenerate(ReportGenerateContext context, QWidget* parent = nullptr);

    // Load: a new catalogue, the data memory filled from the open project, the list of definitions.
    void Form_Load();
    // Activation: the list of definitions and diagram files read again.
    void Form_Activate();

    // Chooses the definition of that list entry (the file name without ".KR7Report").
    void InstrucFileList_Click(int row);
    void InstrucFileNew_Click();
    // The run: gathers the values, writes the log, fills the template and saves the report. The path of
    // the report written, or an empty text when nothing was written.
    QString GenerateWordReport();
    // Writes the definition file under a name the user chooses.
    bool SaveFile();
    void Describe();

    // The public values of the window.
    QString MyReportFile;
    QString FreeText(int i) const { return def_.FreeText(i); }
    void setFreeText(int i, const QString& text) { def_.FreeText(i) = text; }
    QString FreeTextN(int i) const { return def_.FreeTextN(i); }
    void setFreeTextN(int i, const QString& text) { def_.FreeTextN(i) = text; }

    const ReportDefinition& definition() const { return def_; }
    const ReportDataMemory& memory() const { return memory_; }
    DataContainer& catalogue() { return dc_; }

private:
    void build();
    void showDefinition();
    void takeEditorValues();
    void writeLog();
    QString reportPath();
    QString withDir(const QString& name) const;
    QString templatePath(const QString& name) const;

    ReportGenerateContext ctx_;
    ReportDefinition def_;
    ReportDataMemory memory_;
    DataContainer dc_;

    QStackedWidget* pages_ = nullptr;
    // Start panel.
    QWidget* InstrucFileMenu = nullptr;
    QListWidget* InstrucFileList = nullptr;
    QPushButton* InstrucFileNew = nullptr;
    QPushButton* Edit = nullptr;
    QPushButton* GenerateW = nullptr;
    QPushButton* InstrucFileCancel = nullptr;
    QLabel* SelectHelp = nullptr;
    QLabel* Arrow = nullptr;
    std::array<QLabel*, 4> InstLabel{};
    QWidget* SelectedReport = nullptr;
    QGroupBox* CompairFiles = nullptr;
    std::array<QLineEdit*, 6> RefFile{};
    std::array<QLabel*, 6> RefFileLabel{};
    QGroupBox* ReferenceFrame = nullptr;
    QLineEdit* ReferenceFile = nullptr;
    // Editor surface.
    QLineEdit* TempletFileName = nullptr;
    QPushButton* TempletFileBrows = nullptr;
    QPushButton* Editinword = nullptr;
    QLineEdit* ReportName = nullptr;
    QCheckBox* SaveReport = nullptr;
    QLabel* SaveArea = nullptr;
    QPushButton* ChangeDir = nullptr;
    QCheckBox* Multireport = nullptr;
    QLabel* DescriptionLabel = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* printall = nullptr;
    QAction* MNUSaveRIF = nullptr;
    QAction* MNUGenerate = nullptr;
};

}  // namespace kr7
