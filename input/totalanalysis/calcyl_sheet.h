// The profitability calculator's sheet (CalcylSheet): a list of measures (name, investment, yearly
// saving, service life, savings per m²), the options of the calculator's diagrams, and the chosen diagram
// drawn beside. Every accepted edit recalculates the sheet and redraws the diagram; a number that is
// refused keeps the value the sheet had. The sheet is a calculator: it works on a copy of the measures it
// was opened with and writes nothing back into the analysis or the project.
//
// Controls (objectName): per measure i MyName_i, MyKostp_i, MyTBesp_i, MyBruk_i, MyVBespkWhM2_i,
// MyEBespkWhM2_i, DelAct_i, the unit list ebespSortIn_0 of the electricity savings per m², and the shown besp_i, LV_i, LVX_i; the totals SumLabel_1, _3, _5 (with SortLabel_3), _7, _8, _9;
// NewMeasure, Command3, YearsValue, KalkylRenta, DemandRentValue, ShowDemand, ShowNames, TotalMode,
// CFC, CFB, DiagramKind, MeanLifeText, Antal_brukstider, DRK_0..2, DRKF_0..2, ElUseKWhM2,
// HeatUseKWhM2, Pt_1_0, Pt_1_1, Value_0, Ct_1_0, Picture1, CopyDiagram, Close; on the settings page
// (SheetPages, page 1) DiagramTitle, ShowTexts, ColorMode, ShowNrInGraph, ShowNameInGraph,
// ShowPercentInGraph, ShowPercentage, ShowListInGraph, Advanced, UseKalkylRenta, OkorrPlym, IntRent,
// Autoscale, MsX0, MsP0, MsX1, MsP1, Fontsize, XPos, YPos, XposAtCurve, YposAtCurve.
#pragma once

#include "economy/profitability/calcyl.h"
#include "output/charts/draw_object.h"
#include "output/profitability/calcyl_diagrams.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kr7 {

class NumberFields;
class PictureBox;
class Prompt;
class Texts;
class TotalAnalysClass;

// Text numbers of the sheet.
namespace calcylsheet {
inline constexpr int TitleText = 8663;
}

// The measures an analysis has chosen, in their order, as the sheet's list: investment in thousands,
// yearly saving, service life, and each step's savings of electricity and heat per m² of floor; the
// building's use before the measures per m² of floor (floorArea, m², the area the analysis ran on); the
// analysis' required rate as the sheet's required return. A combination step is named in the language
// of `texts` when they are given.
profitability::CalcylSheetData SheetOfAnalysis(const TotalAnalysClass& analysis, double floorArea,
                                               const Texts* texts = nullptr);

class CalcylSheet : public QDialog {
    Q_OBJECT
public:
    // languageName: the program's language ("Svenska", "English", ...), which chooses the diagrams' words.
    CalcylSheet(Prompt& prompt, const Texts& texts, const QString& languageName,
                profitability::CalcylSheetData sheet, QWidget* parent = nullptr);
    ~CalcylSheet() override;

    const profitability::CalcylSheetData& sheet() const { return sheet_; }
    const profitability::TotalAnalysCalcylClass& calculator() const { return calc_; }
    const DrawO& target() const { return target_; }

    // Recalculates the sheet and redraws the chosen diagram.
    void Autos_Click();
    // The diagram's picture onto the clipboard.
    void CopyDiagramToClipboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSettings(QWidget* parent);
    void showScale();
    void buildRows();
    void showSheet();
    void redraw();
    void factorsFromSelectors();
    void addMeasure();
    void energyUnitChanged(int listIndex);
    // Runs `accept` with each value of the box that its number field accepts.
    void onNumber(NumberFields& fields, QLineEdit* box, std::function<void(double)> accept);
    void deleteTicked();

    Prompt& prompt_;
    const Texts& texts_;
    profitability::CalcylSheetData sheet_;
    profitability::TotalAnalysCalcylClass calc_;
    DrawO target_;
    std::unique_ptr<NumberFields> fields_;
    std::unique_ptr<NumberFields> rowFields_;
    std::unique_ptr<NumberFields> settingFields_;
    QCheckBox* autoscale_ = nullptr;
    QComboBox* unit_ = nullptr;
    QLabel* sortLabel_ = nullptr;
    QLineEdit* years_ = nullptr;
    QLineEdit* scale_[4] = {};

    QWidget* rowsHost_ = nullptr;
    QGridLayout* rowsGrid_ = nullptr;
    struct Row {
        QLineEdit *name, *cost, *saving, *life, *heat, *el;
        QCheckBox* del;
        QLabel *besp, *lv, *lvx;
    };
    std::vector<Row> rows_;
    std::vector<QWidget*> rowWidgets_;
    std::vector<std::pair<int, QLabel*>> sums_;  // SumLabel(k) by k
    QLabel* sumTitle_ = nullptr;
    QPushButton* delete_ = nullptr;
    QComboBox* diagram_ = nullptr;
    QComboBox* totalMode_ = nullptr;
    QComboBox* cfc_ = nullptr;
    QComboBox* cfb_ = nullptr;
    QLineEdit* meanLife_ = nullptr;
    QLabel* classes_ = nullptr;
    QCheckBox* drk_[3] = {};
    QLabel* drkf_[3] = {};
    QLabel* rate_ = nullptr;
    PictureBox* picture_ = nullptr;
    QTimer* errorTimer_ = nullptr;
    bool building_ = false;
};

}  // namespace kr7
