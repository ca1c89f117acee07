// The geometry editor Graph_Menu: the plot with its grid, north arrow and building bodies in plan, the
// buttons of the editor (new body, body list, calculate, cancel, turning), the mouse editing of the
// selected body and its properties panel, the options of the plot, the printed description of the
// geometry, and the fill mode, in which one extent of the plot fills the window and a scroll bar with a
// mini-map moves the view along the other. It draws on the project's own bodies, so that what is drawn
// stays in the project when the editor is left by Cancel or its title bar's close and is there again at
// the next opening; Calculate, once the user accepts the values worked out from the drawing, hands the
// values to the building and runs the energy calculation.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "input/construction/construct_spec.h"
#include "input/geometry/accknow.h"
#include "model/geometry/body_edit.h"
#include "model/geometry/description_pages.h"
#include "model/geometry/geometry_model.h"
#include "model/geometry/plot_fit.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;

namespace kr7 {

class Prompt;
class Texts;
namespace envelope {
struct BuildingValues;
struct Omgivning;
}  // namespace envelope
namespace geometry {
class KR7ArchFile;
}

struct GraphMenuContext {
    geometry::KR7ArchFile* arch = nullptr;             // the project's geometry section
    std::function<geometry::KR7ArchFile&()> archOf;    // or where to find it (when it can be replaced)
    geometry::GeometryModel* projectModel = nullptr;   // the project's drawing model (its revised values are filed)
    envelope::BuildingValues* building = nullptr;
    envelope::Omgivning* omgivning = nullptr;
    Prompt* prompt = nullptr;
    const Texts* texts = nullptr;
    // Marks the project as changed.
    std::function<void()> stampChange;
    // Opens the window of the leakage descriptions on description actLeakage (1-based) and waits for it.
    std::function<void(int actLeakage, std::function<void()> rebuildLists)> editLeakage;
    // The U-value calculators of the construction descriptions window.
    ConstructSpec::Calculators specCalculators;
    // Runs the energy calculation of the project once, named as started from the drawing.
    std::function<void()> calculate;
    // Shows the results window.
    std::function<void()> showResults;
    // Hides the results window: a press on the plot takes the screen for the drawing.
    std::function<void()> hideResults;
    // Shows the window of the last combined run again, as that run left it (its empty table before any run).
    std::function<void()> showCombinedRunResult;
    // Runs a modal dialog (tests answer it); QDialog::exec when empty.
    std::function<int(QDialog&)> execDialog;
    // Prints the pages of the geometry description as one job.
    std::function<void(const std::vector<geometry::DescriptionPage>&)> print;
    // Asks for a geometry file and makes the section it holds the project's; true when one was read.
    std::function<bool()> openGeometryFile;
    // Opens the thermal bridges of the building's envelope over the editor: a drawn building has them as
    // a building described with figures does.
    std::function<void(QWidget& editor)> editThermalBridges;
};

// The hooks of the editor by name and whether each is set; the program sets every one (a modal dialog
// left to QDialog::exec needs none).
inline std::vector<std::pair<const char*, bool>> HookStates(const GraphMenuContext& c)
{
    return {{"archOf", bool(c.archOf) || c.arch != nullptr},
            {"stampChange", bool(c.stampChange)},
            {"editLeakage", bool(c.editLeakage)},
            {"specCalculators.layers", bool(c.specCalculators.layers)},
            {"specCalculators.slab", bool(c.specCalculators.slab)},
            {"specCalculators.windowList", bool(c.specCalculators.windowList)},
            {"calculate", bool(c.calculate)},
            {"showResults", bool(c.showResults)},
            {"hideResults", bool(c.hideResults)},
            {"showCombinedRunResult", bool(c.showCombinedRunResult)},
            {"print", bool(c.print)},
            {"openGeometryFile", bool(c.openGeometryFile)},
            {"editThermalBridges", bool(c.editThermalBridges)}};
}

class BuildPart;
class GraphMenu;
class OptionsGraf;

struct PlotFrame {
    double scale;   // pixels per metre
    double left;    // pixel x of plot x = 0
    double bottom;  // pixel y of plot y = 0
};

// The plot: plan metres, x to the east and y to the north, with a margin of 2 % around the plot.
class PlotView : public QWidget {
public:
    explicit PlotView(GraphMenu& menu, QWidget* parent);
    QPointF toPlot(QPointF pixel) const;
    QPointF toPixel(QPointF plot) const;
    double scale() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    GraphMenu& menu_;
};

class GraphMenu : public QWidget, public LanguageFollower {
public:
    explicit GraphMenu(GraphMenuContext context, QWidget* parent = nullptr);
    ~GraphMenu() override;
    // The tooltip of the turning step is set in code: a change of language sets it again.
    void followLanguage() override;
    const GraphMenuContext& context() const { return ctx_; }

    // Opens the editor on the project's bodies; an open editor only comes forward.
    void Show();

    // The project's bodies, 1..CubeNr.
    int CubeNr() const;
    geometry::CubeClass& Cube(int i);
    geometry::GeometryModel& model() { return model_; }
    int ValdFigur() const { return ValdFigur_; }
    // The outline of the lowest height interval drawn on the plot since the last calculation.
    const std::vector<std::array<float, 4>>& shownOutline() const { return outline_; }
    const std::vector<geometry::DrawnPolygon>& shownPolygons() const { return polygons_; }
    const std::vector<std::array<float, 4>>& shownTurnCross() const { return turnCross_; }
    // The property window of a body, once opened.
    BuildPart* buildPart() { return buildPart_.get(); }
    int GraphicMode() const { return GraphicMode_; }
    PlotView& lot() { return *lot_; }
    // The side-drag throttle: a side handle reshapes the body at most once a tick of GraphTimer; moves
    // in between are dropped (WaitFlag is 1 until the tick).
    int WaitFlag() const { return WaitFlag_; }
    // The "N" of the north arrow: twice the arrow's size (a tenth of the plot width) in points.
    float northLetterPoints() const;
    QTimer& graphTimer() { return *graphTimer_; }
    void GraphTimer_Timer();

    // The commands.
    void NewSquar_Click();
    void Calculate_Click();
    void Cancel_Click();
    void Turnx_Click(int index);
    void elPart_Click();
    void PartSelection_Click(int index);
    void PropL_Click(int index);
    void Options_Click();
    void PrintGraph_Click();
    void filing_Click();
    void ShowResult_Click();
    void Side_Click();
    void PicScroll_Change();
    // Lays out the plot for the window's size (and in fill mode the scroll bar and the mini-map), then
    // redraws it; the options window calls it when it closes.
    void Form_Resize() { DrawLot(); }
    void DrawLot();
    // Fill mode: the layout of the last DrawLot (valid only when fillValid()).
    const geometry::FillLayout& fillLayout() const { return fill_; }
    bool fillMode() const;
    bool fillValid() const { return fillValid_; }
    // The plot rectangle the mini-map marks as shown, in plot metres.
    QRectF miniMapBox() const { return miniBox_; }
    float plotWidth() const;
    float plotLength() const;

    // The plot's mouse events, in plan metres.
    void Lot_MouseDown(Qt::MouseButton button, bool modifier, float x, float y);
    void Lot_MouseMove(Qt::MouseButtons buttons, float x, float y);
    void Lot_MouseUp(float x, float y);

    void DrawAll() { update(); }
    void paintPlot(QPainter& p, const QWidget& view);
    PlotFrame plotFrame() const;
    // The handle radius of a body drawn as selected, in plan metres, for the plot picture's size now.
    float handleRadius() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    geometry::Bodies bodies() const;
    // Names the controls in the language in force.
    void nameControls();
    // Registers the bodies in the drawing afresh; with tell, after an edit, the drawing's notices go to the
    // user.
    void rebuild(bool tell = false);
    int GetPointedObject(float x, float y);
    void SelectCube(float x, float y);
    void ShowPart(float x, float y);
    void ShowPartSelection();
    void clearSelection();
    // Whether ValdFigur_ names one of the bodies.
    bool bodySelected() const { return ValdFigur_ >= 1 && ValdFigur_ <= CubeNr(); }
    void stampChange() const;
    // The construction window of the surface descriptions with its calculators and editors.
    void prepareConstruction(ConstructSpec& spec) const;
    int exec(QDialog& d);
    QString text(int n) const;
    geometry::KR7ArchFile& arch() const { return ctx_.archOf ? ctx_.archOf() : *ctx_.arch; }
    // The height levels and their plan sections for the geometry-values window's drawings.
    AccknowDrawing drawingOfLevels() const;
    // The plot's visible part in plot metres, with the margins.
    geometry::PlotRange visibleRange() const;

    GraphMenuContext ctx_;
    geometry::GeometryModel model_;
    geometry::BodyEdit edit_;
    NumberFields fields_;
    int ValdFigur_ = 0;
    int GraphicMode_ = 0;
    int Moved_ = 0;
    int dragCode_ = 0;
    int WaitFlag_ = 0;
    QTimer* graphTimer_ = nullptr;
    bool preview_ = false;

    PlotView* lot_ = nullptr;
    QPushButton* options_ = nullptr;
    QPushButton* newSquar_ = nullptr;
    QPushButton* elPart_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLineEdit* degrq_ = nullptr;
    QComboBox* partSelection_ = nullptr;
    QFrame* partProperty_ = nullptr;
    // The progress of the geometry calculation, shown on the plot while it runs.
    QFrame* showCalcs_ = nullptr;
    QProgressBar* timeS_ = nullptr;
    QProgressBar* splitBar_ = nullptr;
    // The outline of the lowest height interval of the last calculation, drawn until the bodies change.
    std::vector<std::array<float, 4>> outline_;
    std::vector<geometry::DrawnPolygon> polygons_;  // drawn by the last calculation, shown with its outline
    // The cross through the centre the last turn turned about, across the plan's extent before it.
    std::vector<std::array<float, 4>> turnCross_;
    QCheckBox* side_ = nullptr;
    QScrollBar* picScroll_ = nullptr;
    QWidget* scrollPic_ = nullptr;
    geometry::FillLayout fill_;
    bool fillValid_ = false;
    bool layingOut_ = false;
    QRectF miniBox_;
    std::unique_ptr<OptionsGraf> options_dialog_;
    std::unique_ptr<BuildPart> buildPart_;
};

}  // namespace kr7
