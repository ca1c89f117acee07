// The heat production curves window: for every heat-production unit of the last calculation, the power
// need, the produced and the bought power, the heat ratio or the power taken from the source against the
// outdoor temperature, for a day period and a consumer group, as lines or bars in a chosen unit, with a
// read-out under the mouse and printing. It reads the run's heat model and changes nothing; without a
// calculation it says so.
//
// Controls (objectName): CurveHolder, Controo, Behov, Dagperiod, Värme, Sort, AutoTemp, FTempShow,
// Staple, SolarCell, MinOutdoorTempToDraw, MaxOutdoorTempToDraw, Label1, Label2, DimTemp, DimTempLabel_0,
// DimTempLabel_1, Print, Cancel, PrintViewF, Label3, WithHelpLine, PrintOk, PrintCancel, NoResult.
#pragma once

#include "core/ui/number_fields.h"
#include "core/ui/form_translation.h"
#include "results/views/heat_curve_values.h"

#include <QDialog>

#include <array>
#include <memory>
#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;

namespace kr7 {

class PictureBox;
class PrintEngine;
class Primärenergi;
class Prompt;
class Texts;
struct SheetHeaderSource;

struct HeatCurvesRun {
    std::shared_ptr<const Primärenergi> heat;  // the run's heat-production model, kept while shown
    float Kr_Totalyta = 0;                   // floor area, m²
    std::array<std::int16_t, 3> Kv_FikLow{};  // damped classes with hours by period 0..2
    std::array<std::int16_t, 3> Kv_FikHigh{};
    std::int16_t Kv_TempLow = 0;             // undamped classes of the whole day
    std::int16_t Kv_TempHigh = 0;
};

struct HeatCurvesWindowContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<std::optional<HeatCurvesRun>()> results;
    PrintEngine* printEngine = nullptr;
    std::function<SheetHeaderSource()> header;
    // The language text tool, offered on a right click in the window or its picture (true when it opened).
    std::function<bool(const QMouseEvent&, QWidget&)> languageTool;
    // Translates the window from its own language file when it has one (the files the language text tool
    // makes).
    std::function<void(QWidget&)> windowTexts;
};

class EnergyCurves : public QDialog, public LanguageFollower {
    Q_OBJECT
public:
    explicit EnergyCurves(HeatCurvesWindowContext context, QWidget* parent = nullptr);
    ~EnergyCurves() override;

    void Form_Load();
    // After a change of language: the lists and the texts composed in code in the new one, the choices kept.
    void followLanguage() override;
    void DrawCurve();
    float GetV(float value) const;
    float FMTemp(int cls) const { return float(cls) * TempSpanRatio; }
    void ShowReadout(float x, float y);

    // What the last drawing chose (for the tests).
    float valueTop() const { return ValueTop; }
    float valueStep() const { return ValueStep; }
    float maxSumPower() const { return MaxSumPower; }
    PictureBox* picture() const { return CurveHolder; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void build();
    void fillTemperatureRange();
    void Sort_Click();
    void DimTemp_Change();
    // A calculation made since the window was opened: its heat production is the one drawn from now on.
    void followCalculation();
    void PrintOk_Click();
    std::vector<HeatCurveUnitValues> unitValues(int kind) const;
    float readBox(const QLineEdit* box, float fallback) const;

    HeatCurvesWindowContext c_;
    NumberFields fields_;
    std::optional<HeatCurvesRun> run_;
    int Loaded = 0;
    int PrintPanelOpen = 0;
    float MarkX = 0, MarkY = 0;
    float DimSupplyTemp = 50;
    float MaxSumPower = 0;
    float TempSpanRatio = 1;
    float ClassMin = 0, ClassMax = 0, ValueTop = 0, ValueStep = 0;
    QString ValueFormat;
    // The box values as last accepted.
    float minTemp_ = -30, maxTemp_ = 30;

    PictureBox* CurveHolder = nullptr;
    QWidget *Controo = nullptr, *PrintViewF = nullptr;
    QComboBox *Behov = nullptr, *Dagperiod = nullptr, *Värme = nullptr, *Sort = nullptr;
    QCheckBox *AutoTemp = nullptr, *FTempShow = nullptr, *Staple = nullptr, *SolarCell = nullptr, *WithHelpLine = nullptr;
    QLineEdit *MinOutdoorTempToDraw = nullptr, *MaxOutdoorTempToDraw = nullptr, *DimTemp = nullptr;
    QLabel *DimTempLabel[2] = {}, *NoResult = nullptr;
};

}  // namespace kr7
