// The report generator window: a list of report definitions to choose from, the editor of a definition's
// template and report file, and the run that gathers the values of the open project and the reference
// projects and writes them into a copy of the Word template, saved as a .docx file under the report's
// name or a name the user chooses. The open project is never unloaded or changed by a run.
//
// The editor's panels take the window's place one at a time (`Page`): the template variables and the
// catalogue, the equations, the graph entries, the reference object and simulations with a test chart,
// the projects a reading went through, the report's folder, the split character and the help.
#pragma once

#include "output/reportgen/data_container.h"
#include "output/reportgen/report_data_memory.h"
#include "output/reportgen/report_definition.h"
#include "output/reportgen/report_gathering.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QAction;
class QButtonGroup;
class QComboBox;
class QStackedWidget;
class QPlainTextEdit;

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
    // The report-diagram editor, opened on a diagram file of the reports folder with the report's data;
    // while the program has none, the graph panel's "Options" stays disabled.
    std::function<void(const QString& diagramPath, const ReportDefinition& definition, const ReportDataMemory& memory)>
        graphOptions = {};
    // A project file and a definition file the user chose: the folder table's entry follows the choice
    // where it is set to.
    std::function<void(const QString& projectFile)> projectChosen = {};
    std::function<void(const QString& definitionFile)> definitionChosen = {};
    // The program's own definitions, diagrams and templates, listed and read beside the reports
    // folder's but never written.
    std::function<QString()> shippedReportsFolder = {};
    // The folder a file window that writes starts in, for the folder the window would start in: the
    // program's own folders are only read, so one of them gives the user's reports folder.
    std::function<QString(const QString& folder)> writableFolder = {};
    // Hands a Word document to the desktop's program for it ("Edit the file").
    std::function<void(const QString& path)> openDocument = {};
};

// The language texts of the window.
namespace ReportGenerateText {
inline constexpr int Caption = 4321;
inline constexpr int SelectInstruction = 7213, New = 7214, Edit = 7215, Generate = 7216, Cancel = 7217;
inline constexpr int SelectReport = 7218, AddNewReport = 7219, CreatingFrom = 7220, SavingIn = 7221,
                     ChosenWhenGenerated = 7222, NoValidTemplate = 7223, TheFileIs = 7224, CompareFiles = 7225,
                     ReferenceObject = 7226, TemplateFrame = 7227, ReportFrame = 7228, EditTheFile = 7229, TemplateMissing = 2117,
                     NameOfReportFile = 7230, SaveAsFile = 7231, FolderLabel = 7232, Multireport = 7233,
                     Files = 7234, SaveInstruction = 7235, Commands = 7236, GenerateWordFile = 7237,
                     GetTemplate = 7238, AddTemplateName = 7239, AddDataInPos = 7240, ReportAsWordFile = 7241,
                     SavedInFolder = 7242, ReportFileWillBe = 7243, NotSaved = 7244, StoreReport = 7245,
                     ReportSaved = 7246, TemplateUnreadable = 7247, PrintAll = 7248, DefinitionFilter = 7249,
                     WordFilter = 7250, Current = 7251, FromFile = 7252, RunStopped = 7253, DumpTitle = 7254,
                     TextFilter = 7255, DefinitionUnreadable = 7256, ChooseFolder = 7257, Description = 7258, CaptionOf = 7259,
                     ReportNameNotPlain = 9716, NotAWordDocument = 9556, WriteOutsideReports = 9557,
                     ExecutableTemplate = 4829, MarkerMissing = 7263, SeriesUnknown = 7264,
                     MarkerWithoutDiagram = 7186;
inline constexpr int VariableListHead = 8482, Add = 8483, Del = 8484, Change = 8485, CopyName = 8486,
                     TypeOfVariables = 8487, TypeOf = 8488, SelectFrom = 8489, Time = 8490, Day = 8491,
                     DirectionFrame = 8495, South = 8496, TypeFrame = 8502, PowerWord = 8503, SortFrame = 8507,
                     Watt = 8508, SortType = 8512, PerM2 = 8513, TotalValue = 8514, Decimals = 8515, AddSort = 8516,
                     NameFrame = 8517, Ok = 8518, LongName = 8519, CreateName = 8522, SetNameAutomatic = 8523,
                     NameExists = 8524, SelectVariableFirst = 8525, DeleteVariable = 8526, DeleteTitle = 8527,
                     ValueCaption = 8528, RenameReferences = 8529, QuestionTitle = 8530, Variables = 8531,
                     FileNumberHelp = 8532, SortOfSelected = 8533, Status = 8534, Properties = 8535,
                     SplitLabel = 8536, SignFound = 8537, TemplateNameNr = 8538, CodeOfVariableNr = 8539,
                     NameOfVariable = 8540, TypeNameCaption = 1873, VariableNameCaption = 1874,
                     VariableNrCaption = 1875, VariablesFull = 1876, FileNameNr = 7260, GraphNameNr = 7261, GraphInfoText = 7262;
inline constexpr int NameLabel = 683, ResultLabel = 4246, SortLabel = 4247, InsertParameter = 4248,
                     NoEquations = 4249, AddEquation = 4250, DeleteEquation = 4251, DeleteEquationTitle = 2182,
                     EquationNameUsed = 4253, EquationNameShort = 4254, ShowHelp = 4255, Plus = 4256,
                     HelpFirstLine = 4257, HelpLastLine = 4269, HelpButton = 2283, DirectoryFrame = 4271,
                     UnitFrame = 4272, DriveOption = 4273, UrlOption = 4274, CantReadDirectory = 4275,
                     UrlSlashes = 4276, CantAccessUrl = 4277, DiagramListHead = 4278, SelectGraph = 4279,
                     GraphOptionsText = 314, SelectGraphFirst = 4281, DeleteGraph = 4282, TestChartText = 4283,
                     SimulationFiles = 4284, ReceiveData = 4285, LoadViewHead = 4286, DeleteRefFile = 4287,
                     ReferenceSimulations = 4288;
// The question before an existing file is replaced, as Save As asks it.
inline constexpr int FileExists = 2359;
inline constexpr int NotOverTemplate = 9718;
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
    // The folder the definition shown was read from; its template and diagrams named without a folder
    // are looked for there first.
    QString definitionFolder_;
    QString FreeText(int i) const { return def_.FreeText(i); }
    void setFreeText(int i, const QString& text) { def_.FreeText(i) = text; }
    QString FreeTextN(int i) const { return def_.FreeTextN(i); }
    void setFreeTextN(int i, const QString& text) { def_.FreeTextN(i) = text; }

    // ---- The variable editor ----
    void ViewAllVariables();
    void VariableList_Click(int row);
    void VariableListAdd_Click();
    void VariabelEdit_Click();
    void VariableListdel_Click();
    void Copyvariablename_Click();
    void VariableTypeList_Click(int index);
    void VariableSub1TypeList_Click(int index);
    void VariableListIn_Click(int index);
    void VariableListIn_MouseUp();
    // Stores the variable when its name is free; false when it was refused.
    bool VariableOk_Click();
    void VariableCancel_Click();
    // Opens the variable panel over the editor with its current choices; a double-click on the open panel
    // opens it again.
    void VariableSelectPanel_DblClick();
    void AutoName_Click();
    QString StatusString() const;
    void SetFromStaus(const QString& status);
    // The split character of the list's entry (codes 33 to 254): checked against the definition's names.
    void SSignList_Click(int index);

    // ---- The equation view and the present-value display ----
    void EditFunk_Click();
    void EquationViewC_Click();
    void SelOper_Click(int index);
    void SelText_KeyUp();
    void AddOperation_Click();
    void ADDEQUATIONb_Click();
    void DeleteOperation_Click();
    void AddAPar_Click();
    void AddAParOk_Click();
    void AddParCancel_Click();
    // Closes the view when every equation name is free and not blank; false when one was refused.
    bool EquationViewOk_Click();
    void PresentValue_Click();
    int CurrentEquation = 0;

    // ---- The graph list and the graph panel ----
    void InitNewGraph(int g);
    void ViewAllGraph();
    void DiagramListAdd_Click();
    void GraphEdit_Click();
    // Opens the graph panel on the current entry; a double-click on the open panel opens it afresh.
    void GraphSelectPanel_DblClick();
    // The graph panel's list filled again from the diagram files, the chosen diagram kept.
    void refillGraphlist();
    void DiagramListDel_Click();
    // Stores the entry when its name is free; false when it was refused.
    bool GraphOk_Click();
    void GraphCancel_Click();
    void GraphOptions_Click();
    // Draws the window's chart definition filled with the report's data into the chart box.
    void TestChart_Click();
    // Refills the variable and the graph lists after a definition is opened or created.
    void Refrech();
    int CurrentGraph = 0;
    bool GraphEditMode = false;
    QStringList DiagramFiles;

    // ---- The settings panels ----
    void ChangeDir_Click();
    void Editinword_Click();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void UrlOk_Click();
    void SelecDirOk_Click();
    void SelecDirCancel_Click();
    void Help_Click();

    // ---- The reference simulations ----
    void AddSimulation_Click();
    void DelSimulation_Click();
    void Command1_Click();
    void RefFileGet_Click(int i);
    void RefreshRefFileList();
    void FilesOK_Click();

    // The pages of the window: the start panel, the editor surface and the panels shown over it.
    enum Page { StartPage, EditorPage, VariablePage, PropertiesPage, EquationPage, GraphPage, FolderPage, HelpPage,
                SimulationPage, LoadPage };
    int currentPage() const;

    const ReportDefinition& definition() const { return def_; }
    ReportDefinition& editedDefinition() { return def_; }
    const ReportDataMemory& memory() const { return memory_; }
    const ReportGenerateContext& context() const { return ctx_; }
    DataContainer& catalogue() { return dc_; }

protected:
    // Coming back to the window from another one reads the folder's definitions and diagrams again.
    void changeEvent(QEvent* event) override;

private:
    void build();
    void showDefinition();
    void takeEditorValues();
    void writeLog();
    QString runReport();
    QString reportPath();
    // The report is saved in its folder under the name of the definition (not chosen in a dialog).
    bool savedUnderItsName() const;
    QString withDir(const QString& name) const;
    QString templatePath(const QString& name) const;
    // The file of that name in the first of the folders that holds it, else in the first folder.
    static QString inFirstHolding(const QString& name, const QStringList& folders);
    QStringList readFolders() const;
    QString writeStart(const QString& folder) const;
    // Whether a folder is the reports folder or a folder in it that is not hidden.
    bool insideReportFolders(const QString& folder) const;
    QWidget* buildVariableList();
    QWidget* buildVariablePanel();
    void FillCatalogueList();
    void storeVariable(int v, const QString& name);
    void checkFreeName();

    QWidget* buildEquationView();
    QWidget* buildGraphList();
    QWidget* buildGraphPanel();
    QWidget* buildFolderPanel();
    QWidget* buildHelpPanel();
    QWidget* buildSimulationPanel();
    QWidget* buildLoadView();
    void showPage(Page page);
    void refillSelOper();
    void showEquationControls(bool shown);
    void refreshEquationValue();
    void setFolderList(const QString& path, bool drive);
    // The chosen file of the open dialog for project files; empty when cancelled.
    QString chooseProject();
    void DisableEditing();
    void EnableEditing();
    // The open project's values in the reference column of the data memory while no reading was made.
    void presentValuesUnlessRead();

    ReportGenerateContext ctx_;
    ReportDefinition def_;
    ReportDataMemory memory_;
    DataContainer dc_;

    QStackedWidget* pages_ = nullptr;
    // The cover's captions around a panel opened over the editor: the panel's name with how many times it
    // was opened since the last closing, and its tool tip.
    QWidget* Hide_all = nullptr;
    QLabel* InfosName[2] = {};
    int PanelDepth = 0;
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
    // Variable list and variable panel.
    QListWidget* VariableList = nullptr;
    QLabel* NameOfVar = nullptr;
    QLabel* Varename = nullptr;
    QLabel* variabnr = nullptr;
    QLabel* MytValue = nullptr;
    QLineEdit* statusr = nullptr;
    QWidget* VariableSelectPanel = nullptr;
    QListWidget* VariableTypeList = nullptr;
    QListWidget* VariableSub1TypeList = nullptr;
    QListWidget* VariableListIn = nullptr;
    std::array<QLabel*, 4> VariableDescription{};
    QGroupBox* Timeopf = nullptr;
    QGroupBox* Direction = nullptr;
    QGroupBox* Timedepframe = nullptr;
    QGroupBox* SortF = nullptr;
    QGroupBox* SortTypeF = nullptr;
    QGroupBox* IndataShow = nullptr;
    QGroupBox* SortTypeFX = nullptr;
    QLabel* ShowSort = nullptr;
    QButtonGroup* Timeop = nullptr;
    QButtonGroup* DirectionOption = nullptr;
    QButtonGroup* PowerType = nullptr;
    QButtonGroup* SortO = nullptr;
    QButtonGroup* Squar = nullptr;
    QButtonGroup* SquarX = nullptr;
    QButtonGroup* NameType = nullptr;
    QComboBox* NrOfDigChoise = nullptr;
    QCheckBox* AddSortBox = nullptr;
    QLineEdit* PresentValue = nullptr;
    QLineEdit* MyVariableName = nullptr;
    QCheckBox* AutoSetMallName = nullptr;
    QPushButton* VariableOk = nullptr;
    QPushButton* VariableCancel = nullptr;
    std::vector<int> MyNrVariable;
    int SelectedCatalogueNr = 1;
    int ChosenTimepart = 0, ChosenPerSqM = 0, ChosenPowerType = 0, ChosenSortIndex = 0;
    int EditedVariable = 0;
    bool EditingExisting = false;
    bool filling_ = false;
    QComboBox* SSignList = nullptr;
    // Equation view.
    QWidget* EquationView = nullptr;
    QComboBox* SelOper = nullptr;
    QLineEdit* SelText = nullptr;
    QLineEdit* VaiableDef = nullptr;
    QLineEdit* Sorttext = nullptr;
    QLineEdit* PrValue = nullptr;
    QLabel* NameLab = nullptr;
    QLabel* PrevalueL = nullptr;
    QPushButton* AddAPar = nullptr;
    QWidget* AddAParView = nullptr;
    QListWidget* AddAParList = nullptr;
    QPushButton* AddAParOk = nullptr;
    QWidget* ADDEQUATION = nullptr;
    QWidget* EditFunkFrame = nullptr;
    QWidget* HelpView = nullptr;
    std::array<QLineEdit*, 2> HelpText{};
    QCheckBox* HelpInfo = nullptr;
    bool equationLoading_ = false;
    // Graph list and panel.
    QListWidget* DiagramList = nullptr;
    QPushButton* DiagramListAdd = nullptr;
    QPushButton* DiagramListDel = nullptr;
    QPushButton* GraphEditButton = nullptr;
    QListWidget* Graphlist = nullptr;
    QLineEdit* MyName = nullptr;
    QPushButton* GraphOk = nullptr;
    QPushButton* GraphOptions = nullptr;
    // Folder and help panels.
    QLineEdit* TheResults = nullptr;
    QListWidget* Dirs = nullptr;
    QButtonGroup* UnitType = nullptr;
    QComboBox* Drive = nullptr;
    QLineEdit* Url = nullptr;
    QPushButton* UrlOk = nullptr;
    QString dirsPath_;
    QString chartDiagram_;  // the diagram last filled with the report's data
    QPlainTextEdit* HelpTextr = nullptr;
    // Reference simulations and the reading list.
    QButtonGroup* RefFileOption = nullptr;
    QLineEdit* ReferenceFileEdit = nullptr;
    QListWidget* RefFileList = nullptr;
    QLabel* mschart = nullptr;
    QListWidget* LoadviewList = nullptr;
    int loadReturnPage_ = EditorPage;
    QAction* MNUSaveRIF = nullptr;
    QAction* MNUGenerate = nullptr;
};

}  // namespace kr7
