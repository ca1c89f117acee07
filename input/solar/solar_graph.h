// The solar radiation graph: for one direction (or the sum of all) the solar heat that entered through
// the windows in the last calculation, by day and by night, or the radiation on a surface facing it
// (total, direct or diffuse), against the outdoor-temperature classes of the year's climate. Its print
// panel puts the direct and diffuse radiation of every direction on paper: one sheet with all
// directions and one sheet per direction.
#pragma once

#include "core/base/array.h"
#include "core/ui/form_translation.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace kr7 {

class PictureBox;
class PrintEngine;
class Prompt;
class Texts;
struct SheetHeaderSource;

// What the graph reads of the last calculation.
struct SolarGraphInputs {
    // Solar values by slot 0..35 and class: slot k·18 + b·6 + d with k the day (0) or night (1) part,
    // b the heat through the windows (0, W), the direct (1) or the diffuse (2) radiation (W/m²), d the
    // direction 0 horizontal, 1 south, 2 east, 3 west, 4 north, 5 their sum. Nothing before a calculation.
    const Array<float, 2>* Lv_SolFTemp = nullptr;
    // The lowest and highest outdoor class with hours.
    int lo = 0;
    int hi = -1;
    float Kr_Totalyta = 0;
};

// The value axis of the graph: its top and the steps of the labelled and the thin grid lines.
struct SolarAxis {
    double M = 1;
    double major = 0.1;
    double minor = 0.01;
};
// The top for the largest value: the first of 0.02, 0.05, 0.1, 0.2 ... (1, 2 and 5 times powers of ten)
// that reaches the value held in single precision (below 0.1 taken as 0.1).
SolarAxis SolarAxisFor(float ymax);

// The kinds of the type list: 0 the heat through the windows, 1 total, 2 direct, 3 diffuse radiation.
// sort 1 gives the heat per m² of floor. The curve never falls above +5 °C (class 10).
std::array<float, 201> SolarCurve(const SolarGraphInputs& in, int direction, int kind, int sort);

struct SolarGraphContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<SolarGraphInputs()> results;
    // Printing: the run's print engine and the project block of the page header.
    PrintEngine* printEngine = nullptr;
    std::function<SheetHeaderSource()> header;
};

class SolarGraph : public QDialog, public LanguageFollower {
public:
    explicit SolarGraph(SolarGraphContext context, QWidget* parent = nullptr);

    void Form_Load();
    // Draws the graph of the lists' choices.
    void rita();
    // The lists and the graph speak the language chosen now; the choices stay.
    void followLanguage() override;
    // Draws one graph into a picture; on paper with a white ground, a font by the picture's width and
    // the direction in the title.
    void ritaOn(PictureBox& box, int kind, int direction, int sort, bool paper);

    void Print_Click();
    void PrintVal_Click();
    void PrintDo_Click();
    // The sheets' graphs, drawn before they go on paper.
    PictureBox& printGraph(int index) { return *printGraphs_[std::size_t(index)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrintPage_10();
    void PrintPage_2(int direction);
    void EndPrintPage(int& sheetsLeft);
    void PrintSolarHeader();
    // The lists' entries in the current language, the chosen entries kept.
    void fillLists(int direction, int type, int sort);

    SolarGraphContext c_;
    bool FormLoaded = false;
    PictureBox* Graf = nullptr;
    QComboBox* Vstr = nullptr;
    QComboBox* TypSolar = nullptr;
    QComboBox* Sort = nullptr;
    QLabel* SortLabel = nullptr;
    QFrame* PrintPanel = nullptr;
    std::array<QCheckBox*, 6> PrintVal{};
    QPushButton* PrintDo = nullptr;
    std::array<PictureBox*, 10> printGraphs_{};
};

}  // namespace kr7
