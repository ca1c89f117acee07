// The program options window: the program settings, the folder and file table, the print settings, the
// program-wide display switches and the week and free-heat values of the project, on six pages chosen
// from the window's own menu bar. It opens on what the program holds and stores only on OK; OK ends with
// one recalculation of the open project. The language choice is the exception: it takes effect at once
// and stays when the window is cancelled. However the window closes, the settings are then saved.
#pragma once

#include "core/ui/form_translation.h"

#include <QDialog>
#include <QFont>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QColor;
class QComboBox;
class QEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kr7 {

class AdressSpec;
class NumberFields;
class ProgramSettings;
class ProjectModel;
class Prompt;
struct DiagramSwitches;
struct UiState;

// What the options window reads and changes of the program besides the settings.
struct OptionFormContext {
    ProgramSettings& settings;
    Prompt& prompt;
    ProjectModel& project;
    // The diagrams' switches: curves as bars, highest and lowest indoor temperature, advanced input.
    DiagramSwitches& switches;
    // The power diagrams' value axis (Pv_PowerScale) when the scale is chosen by hand.
    UiState& state;
    // A click on a graph opens an information menu.
    bool& ShowGraphInfoMenu;
    // The program was started with a command line beginning "Internal": the text-number view is offered.
    bool developer = false;

    // The main window: its entry of the natural-draught indoor temperatures follows the advanced input;
    // the language-text tool is shown; whether its Edit menu is shown.
    std::function<void(bool)> showIndoorTempSpecEntry;
    // The main window's tool strip follows the toolbar switch.
    std::function<void(bool)> showToolStrip;
    std::function<void()> showLanguageTextTool;
    std::function<bool()> editMenuVisible;
    std::function<void()> redrawDiagrams;
    // OK's recalculation of the open project; projectChanged says that the project's own values changed.
    std::function<void(bool projectChanged)> calculate;
    // Another language was chosen and loaded.
    std::function<void()> languageChanged;
    // The electricity and heat price window (after the options window has closed).
    std::function<void()> openPrices;
    // The sheet-header editor; none: its button says that it comes later.
    std::function<void()> openSheetHeader;
    // The printer dialog (false: cancelled) and the current printer's name.
    std::function<bool()> choosePrinter;
    std::function<QString()> printerName;
    // The current printer's resolution in device units per inch, by which the print routines scale.
    std::function<double()> printerResolution;
    // The font and colour dialogs; nothing when cancelled.
    std::function<std::optional<QFont>(const QFont&, QWidget*)> chooseFont;
    std::function<std::optional<QColor>(const QColor&, QWidget*)> chooseColor;
    // Reads the heat-plant library file at the path into the program's library.
    std::function<void(const QString& path)> readHeatPlantLibrary;
    // Saves the settings (registry copy and settings file) when the window closes.
    std::function<void()> saveSettings;
};

// The hooks of the options window by name and whether each is set; the program sets every one.
inline std::vector<std::pair<const char*, bool>> HookStates(const OptionFormContext& c)
{
    return {{"showIndoorTempSpecEntry", bool(c.showIndoorTempSpecEntry)},
            {"showToolStrip", bool(c.showToolStrip)},
            {"showLanguageTextTool", bool(c.showLanguageTextTool)},
            {"editMenuVisible", bool(c.editMenuVisible)},
            {"redrawDiagrams", bool(c.redrawDiagrams)},
            {"calculate", bool(c.calculate)},
            {"languageChanged", bool(c.languageChanged)},
            {"openPrices", bool(c.openPrices)},
            {"openSheetHeader", bool(c.openSheetHeader)},
            {"choosePrinter", bool(c.choosePrinter)},
            {"printerName", bool(c.printerName)},
            {"printerResolution", bool(c.printerResolution)},
            {"chooseFont", bool(c.chooseFont)},
            {"chooseColor", bool(c.chooseColor)},
            {"readHeatPlantLibrary", bool(c.readHeatPlantLibrary)},
            {"saveSettings", bool(c.saveSettings)}};
}

class OptionForm : public QDialog, public LanguageFollower {
    Q_OBJECT
public:
    static constexpr int Pages = 6;
    static constexpr int LanguageSlots = 9;
    static constexpr int FolderRows = 21;

    explicit OptionForm(OptionFormContext context, QWidget* parent = nullptr);
    ~OptionForm() override;

    // Translates the window into the language in force and fills the folder list again (no row chosen).
    void Rename_OtionForm();
    void followLanguage() override { Rename_OtionForm(); }
    // The page items of the window's menu bar.
    void showPage(int page);
    void Ok_Click();
    // What the window works with; a test may put in its own dialogs.
    OptionFormContext& context() { return c_; }

    // Page 0.
    QCheckBox* ExportExcel_Version_1_checkbox;
    QCheckBox* OnlyClipboard_Check;
    QComboBox* SellectionOfStart;
    QLineEdit* Vdag;
    QLineEdit* FreeSolar;
    QLineEdit* FreePerson;
    QGroupBox* AdvanceUserFrame;
    QCheckBox* AdvanceUser;
    QCheckBox* TagLine;
    QCheckBox* ShowNoClimateSystem;
    QCheckBox* ShowBuildingNetNeed;
    std::array<QCheckBox*, 3> Memkurv{};
    QLineEdit* effskala;
    std::array<QRadioButton*, 2> autoeffekt{};
    QCheckBox* lines;
    QCheckBox* OP_Raster;
    QCheckBox* Start_m_n_p;
    QCheckBox* Timskala;
    QCheckBox* Symetri;
    QCheckBox* showmeny;
    QCheckBox* showmaxandmin;
    // Page 1.
    QCheckBox* Sel_printer;
    QLabel* Printername;
    QLineEdit* Text1;
    QPushButton* Bytskrivare;
    QLabel* Namn;
    QLabel* size;
    QCheckBox* Bold;
    QCheckBox* Italic;
    QPushButton* BytFont;
    std::array<QLineEdit*, 4> valm{};
    QCheckBox* frames;
    QPushButton* OptionBlankett;
    // Page 2.
    std::array<QCheckBox*, 10> Diag_m2{};
    std::array<QPushButton*, 5> Colch{};
    std::array<QLabel*, 5> Co{};
    // Page 3.
    QListWidget* SpaceFiles;
    QLineEdit* FileDirBox;
    QLineEdit* FileNameBox;
    QCheckBox* FileUpdateBox;
    QLabel* FileNameBoxL;
    QLabel* ovskrinfo;
    QPushButton* ReadFile;
    QFrame* WaitPanel;
    QTimer* WaitPanelTimer;
    // Page 4.
    std::array<QRadioButton*, LanguageSlots> LanSelection{};
    std::array<QLabel*, LanguageSlots> LanSelectionFlag{};
    QCheckBox* Viewcode;
    std::array<QRadioButton*, 2> RegSel{};
    // Page 5.
    QCheckBox* color;
    QLineEdit* Klimat_dir;
    QLineEdit* Axelstart;
    QCheckBox* Auto_view;
    QCheckBox* toolbar;
    QCheckBox* Check_change;
    QCheckBox* Auto_calc;
    QPushButton* priser;

    QPushButton* Ok;
    QPushButton* Cancel;
    std::array<QAction*, Pages> menu{};
    std::array<QWidget*, Pages> MenuP{};

    // The folder-table entry that a row of the folder list edits, and its kind word (empty: none).
    static int folderEntryOfRow(int row);
    static QString kindWordOfRow(int row);
    // The working copy of the folder entry of a row.
    const AdressSpec& folderCopy(int row) const;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void fillFolderList();
    void SpaceFiles_Click();
    void ReadFile_Click();
    void buildLanguageList();
    void LanSelection_Click(int index);
    void Bytskrivare_Click();
    void BytFont_Click();
    // The power axis's scale chosen by hand or automatic, in force at once.
    void chooseManualScale(bool manual);
    void Colch_Click(int index);
    void priser_Click();
    void effskala_Change();
    void showFont();
    void showPrinter();

    OptionFormContext c_;
    std::unique_ptr<NumberFields> fields_;
    std::array<std::shared_ptr<AdressSpec>, 23> copies_{};
    // The folder entries and the project's values as the window opened on them: OK writes back only
    // what the user changed, never the window's old copy over a value changed meanwhile elsewhere (the
    // window is modeless: a project may be opened, or a file window follow its last folder, while it
    // stays open).
    std::array<std::shared_ptr<AdressSpec>, 23> opened_{};
    double weekdaysOpened_ = 5, freeSolarOpened_ = 99, freePersonOpened_ = 99;
    int selectedRow_ = -1;
    QString selectedKind_;
    // What OK stores of the number boxes, read by the number fields.
    double weekdays_ = 5, freeSolar_ = 99, freePerson_ = 99, powerScale_ = 40, axisStart_ = 0;
    std::array<double, 4> margins_{};
    // The print font being edited and the swatch colours.
    QFont font_;
    std::array<std::int32_t, 5> colours_{};
    bool editingEffskala_ = false;
    bool closed_ = false;
    bool openPricesAfter_ = false;
};

}  // namespace kr7
