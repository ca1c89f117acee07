// The schedule editor: one day schedule of a schedule set, edited as a graph, input rows and a table,
// with point dialogs, a pattern generator, a rescale tool, options, a local-schedule picker and
// templates. The caller writes a request code into the hidden box ID ("0".."7" the load schedules of
// the internal-gains window, "9" the fans of the air-handling unit) and calls Show(). The editor always
// works on a copy (WorkShema); OK writes it into the caller's working set, Cancel throws it away.
//
// A view mode (setViewOnly) hides OK, so the same window can show a schedule without writing it back.
#pragma once

#include "input/schedules/schedule_host.h"
#include "input/schedules/schedule_picture_widget.h"
#include "model/schedules/shema.h"

#include "core/base/prompt.h"
#include "core/ui/number_fields.h"
#include "model/project/input_ranges.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <cstdint>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace kr7 {

class Prompt;
class Texts;

// Widths of the input rows' fields and of the command column, in pixels.
inline constexpr int RowFieldWidth = 58;
inline constexpr int RowSpacing = 4;
inline constexpr int SideWidth = 200;
// Tool tips of the buttons that add a change at the end of the schedule and drop the last one.
inline constexpr int AddChangeTip = 2236;
inline constexpr int DropChangeTip = 2237;
// The largest value a schedule point takes: any a Single holds (a value below 0 is refused).
inline constexpr double MaxScheduleValue = input_ranges::SingleMax;
// The graph's band left of midnight for the value axis and its labels, in minutes, when the labels fit.
inline constexpr double ValueBandMinutes = 90;

struct PowerScheSettings {
    std::int16_t USERDAY_I = 1;       // the current user day
    std::int16_t MenyLanguageNr = 1;  // 0: built-in English texts of some captions
    // The first folder of the template-file dialogs, asked for at each dialog (the folder table's
    // authority-description folder, which the options window may change meanwhile).
    std::function<QString()> authorityDir;
    // The folder the dialogs fall back on when there is no authority-description folder (the folder
    // table's climate folder, which the program uses as its current folder for these dialogs).
    std::function<QString()> climateDir;
    // Told of the file chosen in a template-file dialog: the folder table keeps its folder as the
    // climate folder where that entry is marked to follow the user's choices.
    std::function<void(const QString& file)> templateFileChosen;
};

class PowerSche : public QWidget {
    Q_OBJECT
public:
    PowerSche(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, QWidget* parent = nullptr);
    ~PowerSche() override;

    PowerScheSettings settings;

    // The window that opens the editor next (the internal-gains or the air-handling-unit window).
    void setCaller(ScheduleEditorCaller* caller) { caller_ = caller; }
    // The request box; the caller writes the code into it before Show().
    QLineEdit* ID() const { return ID_; }
    // Loads the window when needed, shows it and builds the editing state from the request.
    void Show();
    void setViewOnly(bool viewOnly);

    std::int16_t ScheNr = 0;

    // Editor state, read by the tests and the panels.
    Shema& WorkShema() { return *WorkShema_; }
    Shema& PreviewShema() { return *PreviewShema_; }
    std::int16_t ScheTyp() const { return ScheTyp_; }
    std::int16_t ScheÅr() const { return ScheÅr_; }
    std::int16_t ScheRum() const { return ScheRum_; }
    std::int16_t FocusCode() const { return FocusCode_; }
    std::int16_t GraphFull() const { return GraphFull_; }
    std::int16_t ArchiveMode() const { return ArchiveMode_; }
    float OffValue() const { return offValue_; }
    bool isLoaded() const { return loaded_; }

    // The full redraw of graph, input rows and buttons (always called with 4695 and 7800).
    void DraGrafFolder(double Wid, double Hei);
    // The table of change points.
    void skriv_lista();
    // Minutes to "hh:mm".
    static QString Klockslag(double Minuts);
    // Number text of the value fields and value labels.
    static QString FormatScheduleNumber(double x, const QString& pattern);
    // The values of the rescale panel: three decimals.
    static QString ScaleText(double x);

    // Handlers (public so that the callers and tests can run them as the controls do).
    void Form_Activate();
    void Ok_Click();
    void Cancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWindow();
    void layoutWindow();
    void fitRowCaptions();
    void fitSideColumn();
    void declareRowFields();
    void declarePanelFields();
    // Shows a panel over the window's top left corner, as large as its controls need.
    void openPanel(QFrame* panel);
    void buildGraphArea();
    void buildTable();
    void buildPointDialogs();
    void buildPatternPanel();
    void buildArchivePanel();
    void buildPicker();
    void buildTools();
    void buildMenus();
    void buildPartSelector();
    void Form_Load();
    void unloadWindow();
    QString caption(int number, const QString& fallback) const;
    double num(const QString& text);
    // A refusal that no single field's range covers, in a message.
    void refuse(int messageText, int titleText);
    ShemaGrupp& working();

    // Graph.
    void layoutRows();
    void orderCheck();
    // The width in minutes of the band left of the time axis that the value labels need.
    double valueBand(const QStringList& labels) const;
    void drawFanFrame(double M, double B);
    // The value axis up to M, with levels at the step (1, 2 or 5: the first digit of M).
    void drawValueFrame(double M, double B, float step);
    void drawTimeAxis(double B);
    void Graf_MouseDown(Qt::MouseButton button);
    void fanBox_MouseUp(int kind, int r);
    void fanPatternBox_MouseUp(int part, int k);

    // Table.
    void Lista_MouseMove(int index, int x, int y);
    void MNU_Show_List_Click();
    void MNU_Show_graph_Click();
    void Mode_Click(int index);
    void Part_select_Click();
    // Puts a point count, one point and a template name into the schedule from the hidden store boxes.
    void store_Click();
    void Sort_Click();
    // Keeps change point i inside the day (0..1440 minutes) with a value not below zero.
    static void clampPoint(Shema& w, int i);
    // Drops the change points that lie at the day's end and closes the table with the end at 1440.
    static void closeAtDayEnd(Shema& w);

    // Point editing.
    void Add_l_Click();
    void Sub_l_Click();
    void Add_po_Click();
    void followMidnight();
    void AdFoOk_Click();
    void AdFoCancel_Click();
    void Rem_po_Click();
    void RPo_Ok_Click();
    void RPo_Cancel_Click();
    void eff_l_Change(int r);
    void time_l_Change(int r);
    void twv_Change(int i);

    // Patterns and tools.
    void MNU_tools_insert_Click();
    void PatternPreview();
    double patternPartValue(int part);
    void m_ok_Click();
    void m_cancel_Click();
    void MNU_tools_scal_Click();
    void scal_ok_Click();
    bool rescaleFits(const std::function<double(double)>& image);
    void scal_cancel_Click();
    void MNU_Options_op_Click();
    void MaxV_Change();
    void op_ok_Click();

    // Templates and the picker.
    void openArchive(int mode);
    void openStoreAsNew();
    void Effekttyp_Click();
    void Arkiv_ok_Click();
    void Arkiv_cancel_Click();
    void followTemplateMenus();
    void storeTemplateFile();
    void loadTemplateFile();
    // The file dialog's choice for a schedule template (*.bsm in the authority folder), with its title.
    FileChoice templateFileChoice(int titleText) const;
    void MNU_Arch_New_Click();
    void MNU_Arch_Loa_lok_Click();
    void Frrum_Change();
    void stepRoom(int step);
    void FrType_Click(int index);
    void fr_ok_Click();
    void fr_cancel_Click();

    // A switch point inserted from the list, the off value of the options panel, and the error markers
    // that say why an input was refused.
    void buildPointTools();
    void Lista_Click(int index);
    void offeff_Change();
    void onoff_Click();
    // When refused is true, shows marker index beside its field for a second; returns refused.
    bool ShowErrorMarker(bool refused, int index);
    void ErrorViewShTimer_Timer();

    Prompt& prompt_;
    const Texts& texts_;
    ScheduleWindowsHost& host_;
    ScheduleEditorCaller* caller_ = nullptr;
    ScheduleEditorCaller* activeCaller_ = nullptr;

    ShemaRef WorkShema_;
    ShemaRef PreviewShema_;
    std::int16_t ScheTyp_ = 0;
    std::int16_t ScheÅr_ = 0;
    std::int16_t ScheRum_ = 0;
    std::int16_t FocusCode_ = 0;
    std::int16_t FormLoaded_ = 0;
    std::int16_t GraphFull_ = 1;
    std::int16_t ArchiveMode_ = 0;
    float offValue_ = 0;
    std::int16_t CurrentPointIndex_ = 0;
    bool loaded_ = false;
    bool viewOnly_ = false;
    // The viewer's project-schedule panel has been set up once; later openings keep its choices.
    bool pickerChosen_ = false;
    bool redrawing_ = false;
    QString archiveListText_;

    // Frame.
    QMenuBar* menuBar_ = nullptr;
    QLineEdit* ID_ = nullptr;
    QLineEdit* Namn_ = nullptr;
    QLabel* Nrl_ = nullptr;
    QLabel* Beskrivning_ = nullptr;
    std::array<QLabel*, 4> caple_{};
    std::array<QFrame*, 2> input_o_{};
    QFrame* Picture2_ = nullptr;
    QLabel* Label12_ = nullptr;
    QLabel* Label13_ = nullptr;
    QLabel* Graph_mode_ = nullptr;
    QLabel* Förklaring_graf_ = nullptr;
    QPushButton* Ok_ = nullptr;
    QPushButton* Cancel_ = nullptr;
    QFrame* HelpRuta_ = nullptr;
    QLabel* HelpRutaC_ = nullptr;
    QTimer* HelpRutaTimer_ = nullptr;
    QPushButton* Part_select_ = nullptr;
    QLabel* Part_select_text_ = nullptr;
    QPushButton* store_ = nullptr;
    std::array<QLineEdit*, 5> wer5_{};
    QFrame* hides_0_ = nullptr;

    // Graph and rows.
    SchedulePictureWidget* GrafFolder_ = nullptr;
    SchedulePictureWidget* Graf_ = nullptr;
    QPushButton* Rem_po_ = nullptr;
    QPushButton* Add_po_ = nullptr;
    QPushButton* Add_l_ = nullptr;
    QPushButton* Sub_l_ = nullptr;
    QFrame* sorteraf_ = nullptr;
    QPushButton* Sort_ = nullptr;
    QLabel* sortl_ = nullptr;
    QScrollBar* VScrol_l_ = nullptr;
    std::array<QLineEdit*, 8> time_l_{};
    std::array<QLineEdit*, 7> eff_l_{};
    std::array<QCheckBox*, 7> hygien_{};
    std::array<QCheckBox*, 7> halvfart_{};
    std::array<QCheckBox*, 7> helfart_{};

    // Table.
    QFrame* Picture1_ = nullptr;
    std::array<QListWidget*, 2> Lista_{};
    QScrollBar* ListaSett_ = nullptr;
    std::array<QFrame*, 2> siffror_{};
    std::array<QLineEdit*, 6> twv_{};
    std::array<QPushButton*, 3> Mode_{};
    QAction* MNU_Show_graph_ = nullptr;
    QAction* MNU_Show_List_ = nullptr;

    // Add and remove dialogs.
    QFrame* AdFo_ = nullptr;
    QLineEdit* AdFoTime_ = nullptr;
    QGroupBox* AdFo_eff_frame_ = nullptr;
    QLineEdit* AdFoEff_ = nullptr;
    QLineEdit* AdFoEff_0_ = nullptr;
    std::array<QCheckBox*, 2> AdFo_samma_{};
    QGroupBox* AdFo_fan_frame_ = nullptr;
    std::array<QRadioButton*, 3> AdFo_fan_{};
    QFrame* RPo_ = nullptr;
    QListWidget* RPo_List_ = nullptr;
    QPushButton* RPo_Ok_ = nullptr;

    // Pattern panel.
    QFrame* mönster_ = nullptr;
    QLineEdit* Kl1_ = nullptr;
    QLineEdit* påsl_ = nullptr;
    std::array<QLineEdit*, 2> Mönster_SekvTid_{};
    QGroupBox* POwer_ = nullptr;
    std::array<QLineEdit*, 2> Mönster_Eff_{};
    QGroupBox* Fan_ = nullptr;
    std::array<QCheckBox*, 3> Fan_a_1_{};
    std::array<QCheckBox*, 3> Fan_a_2_{};
    std::array<QLabel*, 3> Label10_{};
    QCheckBox* Mönster_integrera_ = nullptr;
    SchedulePictureWidget* mönstergraf_ = nullptr;

    // Archive panel.
    QFrame* Arkiv_ = nullptr;
    QLabel* Arkiv_info_ = nullptr;
    QLabel* Arkiv_text_ = nullptr;
    QListWidget* Effekttyp_ = nullptr;
    QLineEdit* EffekttypText_ = nullptr;
    QLabel* mall_nr_ = nullptr;
    SchedulePictureWidget* exempel2_ = nullptr;
    QLabel* exempel2_namn_ = nullptr;
    QPushButton* Arkiv_ok_ = nullptr;
    QAction* MNU_Arch_Del_ = nullptr;
    QAction* MNU_Arch_Loa_Mall_ = nullptr;
    QAction* MNU_Arch_Sto_Mall_ = nullptr;
    QAction* MNU_tools_scal_ = nullptr;

    // Local-schedule picker.
    QFrame* FR_ = nullptr;
    std::array<QRadioButton*, 4> FrType_{};
    std::array<QRadioButton*, 3> Frår_{};
    QLineEdit* Frame_SameYear_ = nullptr;
    QGroupBox* Framerum_ = nullptr;
    QLineEdit* Frrum_ = nullptr;
    SchedulePictureWidget* exempel_ = nullptr;
    std::array<QLabel*, 11> Yex_{};
    QLabel* Fr_no_gr_ = nullptr;
    QLabel* Fr_g_text_ = nullptr;
    QPushButton* fr_ok_ = nullptr;

    // Tools.
    QFrame* scal_ = nullptr;
    std::array<QGroupBox*, 2> Sh_Sh_{};
    std::array<QLineEdit*, 2> scalMaxAkt_{};
    std::array<QLineEdit*, 2> scalMaxNew_{};
    QLineEdit* scalMinAkt_ = nullptr;
    QLineEdit* scalMinNew_ = nullptr;
    QFrame* Op_ = nullptr;
    QLineEdit* gridtid_ = nullptr;
    QLineEdit* MaxV_ = nullptr;
    QCheckBox* MaxVAuto_ = nullptr;
    QCheckBox* onoff_ = nullptr;
    QLineEdit* offeff_ = nullptr;

    // Error markers: the rescale panel's new maximum and minimum both 0 (4) and new value 0 (5); the
    // one for a full schedule beside "+" (7), in the add-change panel (8) and beside the list (9);
    // each with the field it stands beside.
    struct ErrorMarker {
        QFrame* frame = nullptr;
        QWidget* beside = nullptr;
    };
    std::array<ErrorMarker, 10> ErrorViewSh_{};
    QTimer* ErrorViewShTimer_ = nullptr;

    // The number and clock-time fields: the input rows, and each panel's (one set for each group of
    // fields that is shown together). A panel's fields hold the values last accepted in them.
    NumberFields rowFields_;
    NumberFields tableFields_;
    NumberFields pointFields_;
    NumberFields pointValueFields_;
    NumberFields patternFields_;
    NumberFields patternValueFields_;
    NumberFields scaleRangeFields_;
    NumberFields scaleValueFields_;
    NumberFields optionFields_;
    NumberFields pickerFields_;
    double pointTime_ = 720;
    double pointValue_ = 2;
    double pointMidnightValue_ = 2;
    double patternStart_ = 480;
    double patternCount_ = 4;
    std::array<double, 2> patternLength_{45, 15};
    std::array<double, 2> patternValue_{1, 0};
    bool scaleRange_ = true;
    double scaleMax_ = 0;
    double scaleMin_ = 0;
    double scaleNewMax_ = 0;
    double scaleNewMin_ = 0;
    double scaleNewValue_ = 0;
    double gridMinutes_ = 1;
    double pickerRoom_ = 1;
};

}  // namespace kr7
