#include "input/geometry/graph_menu.h"

#include "input/construction/construct_spec.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/plan_geometry.h"
#include "core/ui/form_translation.h"
#include "input/geometry/geometry_dialogs.h"
#include "model/envelope/building_values.h"
#include "model/envelope/omgivning.h"
#include "model/geometry/plot_drawing.h"
#include "project/geometry/kr7_arch_file.h"
#include "model/project/input_ranges.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

enum Text {
    TextCancel = 287,
    TextSelPart = 2298,
    TextCalculate = 2378,
    TextTurnStep = 3562,
    TextRotate = 3563,
    TextNewPart = 4012,
    TextDelete = 4014,
    TextDeleteQuestion = 4048,
    TextDeleteQuestionEnd = 4049,
    TextDeleteTitle = 4050,
    TextBodyName = 4070,
    TextFillScreen = 4095,
    TextChooseObject = 4098,
    TextProperties = 4100,
    TextConstructionDetails = 4101,
    TextCopy = 4102,
    TextSettings = 7031,
    TextGraphicInput = 7102,
    TextTransferring = 4204,
    TextShowCombinedRun = 4212,
    TextGeometryFailed = 4558,
    TextDrawingFull = 4231,
    TextDescriptionTooLong = 8190,
    TextComesLater = 8200,
    TextPrint = 8227,
    TextOpen = 32,
    TextCopyOf = 8243,
    TextBridges = 3604,
};

}  // namespace

// The mini-map of the fill mode: the plot with the part the editor shows marked red.
class MiniMapView : public QWidget {
public:
    MiniMapView(GraphMenu& menu, QWidget* parent) : QWidget(parent), menu_(menu)
    {
        setObjectName(QStringLiteral("ScrollPic"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const QRectF box = menu_.miniMapBox();
        if (!box.isEmpty()) {
            const double sx = width() / double(menu_.plotWidth()), sy = height() / double(menu_.plotLength());
            p.fillRect(QRectF(box.left() * sx, height() - box.bottom() * sy, box.width() * sx, box.height() * sy),
                       Qt::red);
        }
        p.setPen(Qt::gray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    GraphMenu& menu_;
};

// ------------------------------------------------------------------ the plot

PlotView::PlotView(GraphMenu& menu, QWidget* parent) : QWidget(parent), menu_(menu)
{
    setObjectName(QStringLiteral("Lot"));
    setMouseTracking(true);
    setMinimumSize(400, 300);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}


double PlotView::scale() const { return menu_.plotFrame().scale; }

QPointF PlotView::toPlot(QPointF pixel) const
{
    const PlotFrame f = menu_.plotFrame();
    return {(pixel.x() - f.left) / f.scale, (f.bottom - pixel.y()) / f.scale};
}

QPointF PlotView::toPixel(QPointF plot) const
{
    const PlotFrame f = menu_.plotFrame();
    return {f.left + plot.x() * f.scale, f.bottom - plot.y() * f.scale};
}

void PlotView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    menu_.paintPlot(p, *this);
}

void PlotView::resizeEvent(QResizeEvent*)
{
    menu_.DrawLot();
}

void PlotView::mousePressEvent(QMouseEvent* e)
{
    const QPointF at = toPlot(e->position());
    menu_.Lot_MouseDown(e->button(), e->modifiers() != Qt::NoModifier, static_cast<float>(at.x()),
                        static_cast<float>(at.y()));
}

void PlotView::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF at = toPlot(e->position());
    menu_.Lot_MouseMove(e->buttons(), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PlotView::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF at = toPlot(e->position());
    menu_.Lot_MouseUp(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

// ------------------------------------------------------------------ the window

GraphMenu::GraphMenu(GraphMenuContext context, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(std::move(context)), fields_(*ctx_.prompt, *ctx_.texts, this)
{
    setObjectName(QStringLiteral("Graph_Menu"));
    // The window's caption carries no text number: it reads the same in every language.
    setWindowTitle(QStringLiteral("-----"));
    model_.texts = ctx_.texts;

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, int tag) {
        auto* b = Named(new QPushButton(this), QString::fromLatin1(name), tag);
        buttons->addWidget(b);
        return b;
    };
    options_ = button("options", TextSettings);
    newSquar_ = button("NewSquar", TextNewPart);
    elPart_ = button("elPart", TextSelPart);
    calculate_ = button("Calculate", TextCalculate);
    cancel_ = button("Cancel", TextCancel);
    buttons->addSpacing(12);
    buttons->addWidget(Named(new QLabel(this), QStringLiteral("Rotera"), TextRotate));
    auto* left = Named(new QPushButton(QStringLiteral("<"), this), QStringLiteral("Turnx_0"));
    degrq_ = Named(new QLineEdit(QStringLiteral("5"), this), QStringLiteral("Degrq"));
    degrq_->setMaximumWidth(50);
    auto* right = Named(new QPushButton(QStringLiteral(">"), this), QStringLiteral("Turnx_1"));
    for (QPushButton* b : {left, right})
        b->setMaximumWidth(30);
    buttons->addWidget(left);
    buttons->addWidget(degrq_);
    buttons->addWidget(right);
    buttons->addSpacing(12);
    // The thermal bridges of the envelope, entered for the drawn building as for one described with figures.
    auto* bridges = button("BRIGES", TextBridges);
    auto* print = button("PrintGraph", TextPrint);
    auto* filing = button("filing", TextOpen);
    side_ = Named(new QCheckBox(this), QStringLiteral("Side"), TextFillScreen);
    buttons->addWidget(side_);
    scrollPic_ = new MiniMapView(*this, this);
    scrollPic_->hide();
    buttons->addWidget(scrollPic_, 0, Qt::AlignVCenter);
    picScroll_ = Named(new QScrollBar(Qt::Horizontal, this), QStringLiteral("PicScroll"));
    picScroll_->setFixedWidth(160);
    picScroll_->hide();
    buttons->addWidget(picScroll_, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    fields_.addHeld(degrq_, TextTurnStep, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);

    lot_ = new PlotView(*this, this);
    auto* layout = new QVBoxLayout(this);
    // The editor's menu: the command that shows the window of the last combined run again. The row of
    // buttons has no room left for it at the window's opening size.
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    QAction* showResult = Named(bar->addAction(QString()), QStringLiteral("ShowResult"), TextShowCombinedRun);
    layout->addLayout(buttons);
    layout->addWidget(lot_, 1);

    partSelection_ = Named(new QComboBox(lot_), QStringLiteral("PartSelection"));
    partSelection_->hide();
    partProperty_ = Named(new QFrame(lot_), QStringLiteral("PartProperty"));
    partProperty_->setFrameShape(QFrame::Box);
    partProperty_->setAutoFillBackground(true);
    QPalette pal = partProperty_->palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    partProperty_->setPalette(pal);
    auto* panel = new QVBoxLayout(partProperty_);
    const int propTexts[4] = {TextProperties, TextConstructionDetails, TextCopy, TextDelete};
    for (int i = 0; i < 4; ++i) {
        // The commands that change the body are set apart from those that open a window.
        if (i == 2 || i == 3) {
            auto* line = new QFrame(partProperty_);
            line->setFrameShape(QFrame::HLine);
            panel->addWidget(line);
        }
        auto* b = Named(new QPushButton(partProperty_), QStringLiteral("PropL_%1").arg(i), propTexts[i]);
        b->setFlat(true);
        // The entry under the pointer stands out in white on blue.
        b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 2px 8px; color: black; "
                                        "background: transparent; border: none; }"
                                        "QPushButton:hover { color: white; background: #0000FF; }"));
        panel->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { PropL_Click(i); });
    }
    partProperty_->hide();

    graphTimer_ = new QTimer(this);
    graphTimer_->setObjectName(QStringLiteral("GraphTimer"));
    graphTimer_->setInterval(300);
    connect(graphTimer_, &QTimer::timeout, this, [this] { GraphTimer_Timer(); });
    showCalcs_ = Named(new QFrame(lot_), QStringLiteral("ShowCalcs"));
    showCalcs_->setFrameShape(QFrame::Box);
    showCalcs_->setAutoFillBackground(true);
    auto* progress = new QVBoxLayout(showCalcs_);
    progress->addWidget(Named(new QLabel(showCalcs_), QStringLiteral("Label3"), TextTransferring));
    timeS_ = Named(new QProgressBar(showCalcs_), QStringLiteral("TimeS"));
    timeS_->setRange(0, 100);
    timeS_->setTextVisible(false);
    timeS_->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: rgb(255, 128, 0); }"));
    progress->addWidget(timeS_);
    // The bar of the splitting of the walls at each other, shown while that pass runs.
    splitBar_ = Named(new QProgressBar(showCalcs_), QStringLiteral("TimeS_2"));
    splitBar_->setRange(0, 100);
    splitBar_->setTextVisible(false);
    splitBar_->setMaximumHeight(8);
    // The panel is sized when it is shown, before this bar is: the bar's room is kept while it is hidden,
    // so that showing it squeezes nothing else of the panel.
    QSizePolicy keepRoom = splitBar_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    splitBar_->setSizePolicy(keepRoom);
    splitBar_->hide();
    progress->addWidget(splitBar_);
    showCalcs_->hide();

    connect(options_, &QPushButton::clicked, this, [this] { Options_Click(); });
    connect(print, &QPushButton::clicked, this, [this] { PrintGraph_Click(); });
    connect(bridges, &QPushButton::clicked, this, [this] {
        if (ctx_.editThermalBridges)
            ctx_.editThermalBridges(*this);
    });
    connect(filing, &QPushButton::clicked, this, [this] { filing_Click(); });
    connect(showResult, &QAction::triggered, this, [this] { ShowResult_Click(); });
    connect(side_, &QCheckBox::toggled, this, [this] { Side_Click(); });
    connect(picScroll_, &QScrollBar::valueChanged, this, [this] { PicScroll_Change(); });
    connect(newSquar_, &QPushButton::clicked, this, [this] { NewSquar_Click(); });
    connect(elPart_, &QPushButton::clicked, this, [this] { elPart_Click(); });
    connect(calculate_, &QPushButton::clicked, this, [this] { Calculate_Click(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(left, &QPushButton::clicked, this, [this] { Turnx_Click(0); });
    connect(right, &QPushButton::clicked, this, [this] { Turnx_Click(1); });
    connect(partSelection_, &QComboBox::activated, this, [this](int index) { PartSelection_Click(index); });

    nameControls();
    resize(1200, 700);
}

void GraphMenu::nameControls()
{
    // The window is made once a run: its texts follow the language in force each time it is opened or
    // brought forward.
    SetFormLanguageTexts(*this, *ctx_.texts);
    degrq_->setToolTip(text(TextTurnStep));
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property("kr7LaterTip").toBool())
            w->setToolTip(text(TextComesLater));
}

GraphMenu::~GraphMenu() = default;

void GraphMenu::followLanguage() { degrq_->setToolTip(text(TextTurnStep)); }

// ------------------------------------------------------------------ options, printout, fill mode

void GraphMenu::Options_Click()
{
    // The project is marked as changed by an OK that changes something, not by the opening.
    if (!options_dialog_)
        options_dialog_ = std::make_unique<OptionsGraf>(
            [this]() -> geometry::KR7ArchFile& { return arch(); }, [this] { return bodies(); }, *ctx_.prompt,
            *ctx_.texts,
            [this] {
                // Back to the editor, laid out and drawn with the new plot.
                raise();
                activateWindow();
                rebuild();
                Form_Resize();
            },
            this, [this] { return ctx_.building; },
            [this] {
                if (ctx_.stampChange)
                    ctx_.stampChange();
            });
    // Chosen again while it is open, the window only comes forward: its unconfirmed edits stay.
    if (options_dialog_->isVisible()) {
        options_dialog_->raise();
        options_dialog_->activateWindow();
        return;
    }
    options_dialog_->setWindowFlag(Qt::Window);
    options_dialog_->Show();
}

void GraphMenu::filing_Click()
{
    if (!ctx_.openGeometryFile || !ctx_.openGeometryFile())
        return;
    // The bodies read take the place of those drawn: shown afresh, nothing selected.
    clearSelection();
    rebuild();
    Form_Resize();
}

void GraphMenu::ShowResult_Click()
{
    // Only shows the window: the figures stay those of the last combined run, the editor stays as it is.
    if (ctx_.showCombinedRunResult)
        ctx_.showCombinedRunResult();
}

void GraphMenu::PrintGraph_Click()
{
    // The description of the bodies as drawn, with the section's descriptions and constructions. The
    // listing starts with the body count in its first line, which is printed too.
    geometry::KR7ArchFile::Integer count = 0;
    QStringList lines;
    try {
        arch().Printme(count, lines, bodies());
    } catch (const geometry::KR7ArchFile::ListingTooLong&) {
        // More lines than the listing holds: nothing is printed rather than a cut description.
        ctx_.prompt->message(text(TextDescriptionTooLong), Buttons::Ok, Icon::Exclamation);
        return;
    } catch (const RuntimeError& e) {
        // Any other error of the listing (a face that names no description) is told as it is, and
        // nothing is printed.
        ctx_.prompt->message(e.message(), Buttons::Ok, Icon::Exclamation);
        return;
    }
    if (ctx_.print)
        ctx_.print(geometry::DescriptionPages(lines, count, text(TextGraphicInput)));
}

bool GraphMenu::fillMode() const { return side_->isChecked(); }

void GraphMenu::Side_Click()
{
    // The scroll bar and the mini-map belong to the fill mode alone: the plain view hides them.
    if (!fillMode()) {
        picScroll_->hide();
        scrollPic_->hide();
    }
    DrawLot();
}

void GraphMenu::PicScroll_Change() { DrawLot(); }

void GraphMenu::DrawLot()
{
    if (layingOut_)
        return;
    layingOut_ = true;
    fillValid_ = false;
    if (fillMode() && geometry::FillModeLayout(lot_->width(), lot_->height(), plotWidth(), plotLength(), fill_)) {
        fillValid_ = true;
        picScroll_->setRange(0, fill_.Max);
        const geometry::MiniMapSize m = geometry::MiniMap(newSquar_->height(), fill_.HBK);
        scrollPic_->setFixedSize(std::max(1, int(std::lround(m.width))), std::max(1, int(std::lround(m.height))));
        scrollPic_->show();
        picScroll_->show();
        if (arch().Lot_GridDraw > 0) {
            // The mini-map keeps its last box while no grid is drawn.
            const geometry::PlotRange r = visibleRange();
            miniBox_ = QRectF(QPointF(r.visibleX1, r.visibleY1), QPointF(r.visibleX2, r.visibleY2));
        }
        scrollPic_->update();
    }
    layingOut_ = false;
    lot_->update();
}

geometry::PlotRange GraphMenu::visibleRange() const
{
    const float W = plotWidth(), L = plotLength();
    if (fillMode() && fillValid_)
        return geometry::FillModeRange(fill_, W, L, picScroll_->value());
    return {-0.02 * W, 1.02 * W, -0.02 * L, 1.02 * L, 0, W, 0, L};
}

QString GraphMenu::text(int n) const { return ctx_.texts->Strings(n); }

int GraphMenu::exec(QDialog& d) { return ctx_.execDialog ? ctx_.execDialog(d) : d.exec(); }

int GraphMenu::CubeNr() const { return arch().CubeNr; }

geometry::CubeClass& GraphMenu::Cube(int i) { return arch().Cube(i); }

geometry::Bodies GraphMenu::bodies() const
{
    return arch().bodies();
}

void GraphMenu::stampChange() const
{
    if (ctx_.stampChange)
        ctx_.stampChange();
}

void GraphMenu::rebuild(bool tell)
{
    // The bodies may have changed: the outline of the last calculation no longer holds, nor the
    // centre of the last turn.
    outline_.clear();
    polygons_.clear();
    turnCross_.clear();
    for (int i = 1; i <= CubeNr(); ++i)
        Cube(i).MyNr = static_cast<std::int16_t>(i);
    // After an edit a body that registers one of its points twice is told (as the calculation and a read
    // tell it); a redraw that changes no body tells nothing again.
    model_.Set_all_point_and_lines(bodies(), tell ? ctx_.prompt : nullptr);
    lot_->update();
    if (buildPart_ && buildPart_->isVisible())
        buildPart_->PartsChanged();
}

void GraphMenu::hideEvent(QHideEvent* e)
{
    // The bodies' window belongs to the drawing: it goes when the editor goes.
    if (buildPart_ && buildPart_->isVisible())
        buildPart_->reject();
    QWidget::hideEvent(e);
}

void GraphMenu::Show()
{
    if (isVisible()) {
        // Open already: the drawing in hand stays.
        raise();
        activateWindow();
        return;
    }
    model_.Udx = model_.Udy = 0.1f;
    nameControls();
    clearSelection();
    rebuild();
    show();
    raise();
    activateWindow();
}

void GraphMenu::clearSelection()
{
    ValdFigur_ = 0;
    GraphicMode_ = 0;
    Moved_ = 0;
    preview_ = false;
    partProperty_->hide();
    partSelection_->hide();
}

void GraphMenu::changeEvent(QEvent* e)
{
    // Coming back to the editor starts without a selection: a body chosen before the focus went
    // elsewhere (to its properties, to another window) is not edited by the next press by mistake.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
        // The tooltip of the turning step and the captions in the language in force.
        nameControls();
        // The edit mode stays: a press after coming back only ends it, as after a drag. The panel goes
        // with the selection, since its commands act on the selected body.
        ValdFigur_ = 0;
        Moved_ = 0;
        preview_ = false;
        partProperty_->hide();
        DrawLot();
    }
    QWidget::changeEvent(e);
}

void GraphMenu::closeEvent(QCloseEvent* e)
{
    // The title bar's close ends as Cancel does.
    e->accept();
    if (buildPart_ && buildPart_->isVisible())
        buildPart_->reject();
    // Nothing drawn is undone: the bodies are the project's own.
    if (ctx_.showResults)
        ctx_.showResults();
}

// ------------------------------------------------------------------ commands

void GraphMenu::NewSquar_Click()
{
    auto body = std::make_unique<geometry::CubeClass>();
    body->Name = text(TextBodyName) + QLatin1Char(' ') + QString::number(CubeNr() + 1);
    if (arch().addCube(std::move(body)) == 0) {
        // Every body number is taken.
        ctx_.prompt->message(text(TextDrawingFull), Buttons::Ok, Icon::Exclamation);
        return;
    }
    stampChange();
    rebuild();
}

void GraphMenu::Cancel_Click()
{
    close();
}

void GraphMenu::Turnx_Click(int index)
{
    if (!fields_.check(degrq_))
        return;
    // A step of a full turn or more turns the bodies as its remainder does, to the same places: the
    // body's angle of a step of 1e12 degrees would hold no whole degree in a Single, and the search of
    // the angle's sector at the next press on the body would never end.
    float degrees = std::fmod(static_cast<float>(fields_.value(degrq_).value_or(0.0)), 360.0f);
    if (index == 1)
        degrees = -degrees;
    // The centre of the plan's extent, marked after the turn by a cross over the extent before it (a
    // plan without points has the extent's starting values, and the cross lies on the axes).
    float minX = 10000, minY = 10000, maxX = -10000, maxY = -10000;
    for (int i = 1; i <= model_.PunktNr(); ++i) {
        const geometry::PointClass& p = model_.Punkt(i);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    }
    const float xm = (maxX + minX) / 2, ym = (maxY + minY) / 2;
    turnCross_ = {{minX, ym, maxX, ym}, {xm, minY, xm, maxY}};
    const auto cross = turnCross_;
    // The turned bodies are registered afresh: one that now registers a point twice is told, as after an
    // edit.
    model_.TurnBuilding(bodies(), degrees, ctx_.prompt);
    stampChange();
    outline_.clear();
    polygons_.clear();
    turnCross_ = cross;
    lot_->update();
}

AccknowDrawing GraphMenu::drawingOfLevels() const
{
    // The height levels with the plan section of each interval; the top view is the editor's own sketch
    // of the whole building, every interval at its height.
    AccknowDrawing d;
    const int n = model_.HeigthNr();
    for (int i = 0; i <= n; ++i)
        d.heights.push_back(model_.Heigth(i));
    d.sections.resize(std::size_t(std::max(n, 0) + 1));
    for (int h = 1; h <= n; ++h)
        d.sections[std::size_t(h)] = model_.OutlineSegments(h);
    d.topView = model_.SketchSegments();
    d.lotWidth = plotWidth();
    d.lotLength = plotLength();
    return d;
}

void GraphMenu::Calculate_Click()
{
    geometry::KR7ArchFile& arch = this->arch();
    clearSelection();
    bool computed = false;
    {
        // The progress on the plot while the drawing is worked out: the bar is painted at once after each
        // step; no other event runs before the calculation is through.
        showCalcs_->adjustSize();
        showCalcs_->setMinimumWidth(std::min(lot_->width(), std::max(showCalcs_->width(), 320)));
        showCalcs_->adjustSize();
        showCalcs_->move(std::max(0, (lot_->width() - showCalcs_->width()) / 2),
                         std::max(0, (lot_->height() - showCalcs_->height()) / 2));
        timeS_->setValue(0);
        showCalcs_->show();
        showCalcs_->raise();
        model_.progress = [this](double share) {
            timeS_->setValue(static_cast<int>(std::lround(share * 100)));
            showCalcs_->repaint();
        };
        model_.splitProgress = [this](double share) {
            splitBar_->setVisible(share >= 0);
            splitBar_->setValue(static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * 100)));
            showCalcs_->repaint();
        };
        struct Done {
            GraphMenu& m;
            ~Done()
            {
                m.model_.progress = {};
                m.model_.splitProgress = {};
                m.showCalcs_->hide();
            }
        } done{*this};
        try {
            computed = model_.Calc(bodies(), arch.lists(), *ctx_.prompt);
            if (computed)
                model_.PrepareHandOver(bodies());
        } catch (const std::exception&) {
            // A drawing the calculation cannot work out hands nothing over; the drawing stays in the
            // editor, so that the user can mend it.
            computed = false;
            ctx_.prompt->message(text(TextGeometryFailed), Buttons::Ok, Icon::Exclamation);
            rebuild();
            return;
        }
    }
    if (!computed)
        return;
    const std::vector<std::array<float, 4>> outline =
        model_.HeigthNr() >= 1 ? model_.OutlineSegments(1) : std::vector<std::array<float, 4>>{};
    // The revised values are the project's (its file keeps them): the values and marks the user gave at an
    // earlier calculation are offered again, and only the dialog's OK changes them.
    envelope::GraphResultClass& revised = ctx_.projectModel ? ctx_.projectModel->Rev() : model_.Rev();
    Accknow dialog(model_.Results(), revised, *ctx_.prompt, *ctx_.texts, model_.SketchSegments(), this);
    dialog.SetData(drawingOfLevels());
    // The outline of the lowest interval, and the polygons drawn while the areas were measured, are on
    // the plot while the values are looked at.
    const std::vector<geometry::DrawnPolygon> polygons = model_.DrawnPolygons();
    outline_ = outline;
    polygons_ = polygons;
    lot_->update();
    const int answer = exec(dialog);
    rebuild();
    outline_ = outline;
    polygons_ = polygons;
    lot_->update();
    if (answer != QDialog::Accepted)
        return;
    // Accepted: the values go into the building.
    if (ctx_.projectModel)
        arch.CalcMyBuilding(*ctx_.projectModel);
    revised.SetKR7_Data(*ctx_.building, *ctx_.omgivning);
    if (ctx_.stampChange)
        ctx_.stampChange();
    if (ctx_.calculate)
        ctx_.calculate();
    hide();
    if (ctx_.showResults)
        ctx_.showResults();
}

void GraphMenu::elPart_Click()
{
    ShowPartSelection();
}

void GraphMenu::ShowPartSelection()
{
    partProperty_->hide();
    partSelection_->clear();
    partSelection_->setPlaceholderText(text(TextChooseObject));
    for (int i = 1; i <= CubeNr(); ++i)
        partSelection_->addItem(QString::number(i) + QLatin1Char(' ') + Cube(i).Name);
    partSelection_->setCurrentIndex(-1);
    partSelection_->adjustSize();
    partSelection_->move(std::max(0, lot_->width() / 2 - partSelection_->width() / 2), 0);
    partSelection_->show();
    partSelection_->raise();
}

void GraphMenu::PartSelection_Click(int index)
{
    partSelection_->hide();
    if (index < 0 || index >= CubeNr())
        return;
    ValdFigur_ = index + 1;
    lot_->update();
    const QPointF at = lot_->toPlot(QPointF(partSelection_->x(), partSelection_->y() + partSelection_->height()));
    ShowPart(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void GraphMenu::ShowPart(float x, float y)
{
    if (ValdFigur_ < 1 || ValdFigur_ > CubeNr())
        return;  // the panel's commands need a body
    partProperty_->adjustSize();
    const QPointF px = lot_->toPixel(QPointF(x, y));
    const int left = std::clamp(static_cast<int>(px.x()), 0, std::max(0, lot_->width() - partProperty_->width()));
    const int top = std::clamp(static_cast<int>(px.y()), 0, std::max(0, lot_->height() - partProperty_->height()));
    partProperty_->move(left, top);
    partProperty_->show();
    partProperty_->raise();
}

void GraphMenu::PropL_Click(int index)
{
    partProperty_->hide();
    const int nr = ValdFigur_;
    if (nr >= 1 && nr <= CubeNr()) {
        if (index == 0) {
            if (!buildPart_) {
                BuildPartContext part;
                part.parts = [this] { return bodies(); };
                part.lists = &arch().lists();
                part.lotWidth = [this] { return plotWidth(); };
                part.lotLength = [this] { return plotLength(); };
                part.stampChange = ctx_.stampChange;
                // A save redraws the drawing at once; the window stays above it.
                part.saved = [this] { rebuild(true); };
                part.execDialog = ctx_.execDialog;
                part.prepareConstruction = [this](ConstructSpec& spec) { prepareConstruction(spec); };
                // The surface descriptions are the section's own: the drawn bodies and the section's
                // bodies both refer to them.
                part.descriptionUsedBy = [this](int nr) {
                    auto uses = [nr](const geometry::CubeClass& b) {
                        for (int i = 0; i <= 5; ++i)
                            if (geometry::NamedDescription(i, b.FasadDataRef(i)) == nr)
                                return true;
                        return false;
                    };
                    const int shown = buildPart_ ? buildPart_->ValdFigur : 0;
                    for (int i = 1; i <= CubeNr(); ++i)
                        if (i != shown && uses(Cube(i)))
                            return i;
                    return 0;
                };
                part.descriptionDeleted = [this](int nr) {
                    auto follow = [nr](geometry::CubeClass& b) {
                        for (int i = 0; i <= 5; ++i)
                            b.FasadDataRef(i) = geometry::ReferenceAfterDeletion(i, b.FasadDataRef(i), nr);
                    };
                    for (int i = 1; i <= CubeNr(); ++i)
                        follow(Cube(i));
                };
                buildPart_ = std::make_unique<BuildPart>(std::move(part), nr, *ctx_.prompt, *ctx_.texts, this);
                buildPart_->setWindowFlag(Qt::Window);
            } else if (buildPart_->isVisible()) {
                // The open window turns to this body, asking first about changes it has not saved.
                buildPart_->PartSelection_Click(nr - 1);
            } else {
                buildPart_->ValdFigur = nr;
                buildPart_->Form_Load();
            }
            buildPart_->show();
            buildPart_->raise();
            buildPart_->activateWindow();
        } else if (index == 1) {
            // The construction descriptions of the geometry; no facade specification waits on it.
            ConstructSpec spec(arch().lists(), *ctx_.prompt, *ctx_.texts, ctx_.stampChange, this);
            spec.IndexToEdit = -1;
            prepareConstruction(spec);
            spec.load();
            exec(spec);
        } else if (index == 2) {
            auto copy = std::make_unique<geometry::CubeClass>();
            Cube(nr).CopyTo(*copy, text(TextCopyOf));
            if (arch().addCube(std::move(copy)) != 0)
                stampChange();
            else  // every body number is taken, as for "Ny del"
                ctx_.prompt->message(text(TextDrawingFull), Buttons::Ok, Icon::Exclamation);
        } else if (index == 3) {
            const QString question = text(TextDeleteQuestion) + QLatin1Char(' ') + QString::number(nr) + QLatin1Char('(')
                                     + Cube(nr).Name + text(TextDeleteQuestionEnd);
            if (ctx_.prompt->message(question, Buttons::YesNo, Icon::Question, text(TextDeleteTitle)) == Answer::Yes) {
                arch().removeCube(nr);
                stampChange();
            }
        }
    }
    // Every command ends as a press beside the bodies does: no selection, the results window hidden.
    if (ctx_.hideResults)
        ctx_.hideResults();
    clearSelection();
    rebuild(true);
}

void GraphMenu::prepareConstruction(ConstructSpec& spec) const
{
    if (ctx_.editLeakage)
        spec.setLeakageEditor(ctx_.editLeakage);
    spec.setCalculators(ctx_.specCalculators);
}

// ------------------------------------------------------------------ the mouse

int GraphMenu::GetPointedObject(float x, float y)
{
    for (int i = 1; i <= CubeNr(); ++i)
        if (Cube(i).InFigControl(0, x, y) >= 1)
            return i;
    return 0;
}

void GraphMenu::SelectCube(float x, float y)
{
    if (!bodySelected())
        return;
    GraphicMode_ = 5;
    edit_.PickUpCube(Cube(ValdFigur_), model_, x, y);
    // Drawn as selected from now on: its handles, and its hits beside its extent, take the radius of
    // this drawing. A body never selected is hit only inside its extent.
    Cube(ValdFigur_).HandleRadius = handleRadius();
}

void GraphMenu::Lot_MouseDown(Qt::MouseButton button, bool modifier, float x, float y)
{
    partSelection_->hide();
    partProperty_->hide();
    if (ctx_.hideResults)
        ctx_.hideResults();
    edit_.DownX = x, edit_.DownY = y;
    edit_.DrawX(-1) = x, edit_.DrawY(-1) = y;
    edit_.RotateStarted = false;
    preview_ = false;
    // Only a left press in edit mode on the selected body's handles, ring or inner area begins a drag: a
    // press that selects a body does not drag it as a handle pressed before it would.
    dragCode_ = 0;
    if (modifier) {
        int best = 0;
        double bestDistance = 0;
        for (int i = 1; i <= CubeNr(); ++i) {
            // The body's centre point of the plan, which holds its centre on the drawing steps.
            const geometry::CubeClass& b = Cube(i);
            const bool registered = b.CenterPunkt >= 1 && b.CenterPunkt <= model_.PunktNr();
            const double d = registered ? Distance2D(x, y, model_.Punkt(b.CenterPunkt).x, model_.Punkt(b.CenterPunkt).Y)
                                        : Distance2D(x, y, b.Xo, b.Yo);
            if (best == 0 || d < bestDistance)
                best = i, bestDistance = d;
        }
        if (best == 0) {
            ShowPartSelection();
        } else {
            ValdFigur_ = best;
            SelectCube(x, y);
            ShowPart(x, y);
        }
    } else if (GraphicMode_ == 0) {
        // Only the left and the right button take the body under the pointer; another keeps the selection.
        if (button == Qt::LeftButton) {
            ValdFigur_ = GetPointedObject(x, y);
            SelectCube(x, y);
        } else if (button == Qt::RightButton) {
            ValdFigur_ = GetPointedObject(x, y);
            if (ValdFigur_ == 0) {
                ShowPartSelection();
            } else {
                SelectCube(x, y);
                ShowPart(x, y);
            }
        }
        Moved_ = 0;
    } else if (button == Qt::LeftButton) {
        dragCode_ = bodySelected() ? Cube(ValdFigur_).InFigControl(1, x, y) : 0;
        if (dragCode_ == 0) {
            ValdFigur_ = 0;
            GraphicMode_ = 0;
        }
    } else if (button == Qt::RightButton) {
        ValdFigur_ = GetPointedObject(x, y);
        if (ValdFigur_ > 0) {
            SelectCube(x, y);
            ShowPart(x, y);
        } else {
            // Nothing under the pointer: no panel that would act on no body.
            GraphicMode_ = 0;
            ShowPartSelection();
        }
    }
    lot_->update();
}

void GraphMenu::Lot_MouseMove(Qt::MouseButtons buttons, float x, float y)
{
    if (buttons & Qt::LeftButton) {
        if (bodySelected() && GraphicMode_ == 5 && dragCode_ != 0) {
            if (dragCode_ >= geometry::HitSide1 && dragCode_ <= geometry::HitSide4) {
                // A side drag reshapes once a tick: the moves in between are dropped.
                if (WaitFlag_ == 1) {
                    Moved_ = 1;
                    return;
                }
                graphTimer_->start();
                WaitFlag_ = 1;
            }
            edit_.ModCube(Cube(ValdFigur_), dragCode_, x, y, model_.Udx, model_.Udy);
            preview_ = true;
            Moved_ = 1;
            lot_->update();
        }
        return;
    }
    if (buttons != Qt::NoButton)
        return;
    if (partProperty_->isVisible()) {
        // The panel goes once the pointer has moved well away from it (20 m on the plot).
        const QPointF topLeft = lot_->toPlot(QPointF(partProperty_->geometry().topLeft()));
        const QPointF bottomRight = lot_->toPlot(QPointF(partProperty_->geometry().bottomRight()));
        constexpr double away = 20;
        if (x < topLeft.x() - away || x > bottomRight.x() + away || y > topLeft.y() + away
            || y < bottomRight.y() - away)
            partProperty_->hide();
    }
    int code = 0;
    if (bodySelected())
        code = Cube(ValdFigur_).InFigControl(1, x, y);
    Qt::CursorShape shape = Qt::ArrowCursor;
    const bool northSouthFirst = edit_.AngleSector == 1 || edit_.AngleSector == 3;
    if (code == geometry::HitCentre)
        shape = Qt::SizeAllCursor;
    else if (code == 11 || code == 13)
        shape = northSouthFirst ? Qt::SizeVerCursor : Qt::SizeHorCursor;
    else if (code == 12 || code == 14)
        shape = northSouthFirst ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    else if (code == geometry::HitRing)
        shape = Qt::ForbiddenCursor;
    lot_->setCursor(shape);
}

void GraphMenu::GraphTimer_Timer()
{
    graphTimer_->stop();
    WaitFlag_ = 0;
}

void GraphMenu::Lot_MouseUp(float, float)
{
    if (GraphicMode_ == 5) {
        if (Moved_ == 1 && bodySelected()) {
            // The body is committed and let go; the edit mode stays, so the next left press only ends
            // it and does not take up another body by mistake.
            edit_.Commit(Cube(ValdFigur_), model_.Udx, model_.Udy);
            stampChange();
            ValdFigur_ = 0;
            rebuild(true);
        }
        preview_ = false;
        Moved_ = 0;
        lot_->update();
    } else {
        Moved_ = 0;
    }
}

// ------------------------------------------------------------------ drawing

float GraphMenu::plotWidth() const { return arch().Lot_Width > 0 ? arch().Lot_Width : 100.0f; }
float GraphMenu::plotLength() const { return arch().Lot_Length > 0 ? arch().Lot_Length : 62.0f; }

float GraphMenu::northLetterPoints() const { return 2 * 0.1f * plotWidth(); }

float GraphMenu::handleRadius() const
{
    // The picture's outer size in twips, as the handle radius is defined on it.
    const double twips = 1440.0 / std::max(1, lot_->logicalDpiX());
    return geometry::CubeClass::HandleRadiusOf(plotWidth(), plotLength(), lot_->height() * twips,
                                               lot_->width() * twips);
}

PlotFrame GraphMenu::plotFrame() const
{
    if (fillMode() && fillValid_) {
        // The shown part fills the picture with the same scale both ways: the scrolled axis shows its
        // whole range from its start, the other axis is centred.
        const double w = std::max(1, lot_->width()), h = std::max(1, lot_->height());
        const geometry::PlotRange r = visibleRange();
        const double s = std::min(w / (r.right - r.left), h / (r.top - r.bottom));
        if (fill_.ScrollDirectionX == 1)
            return {s, -r.left * s, h - (h - (r.top - r.bottom) * s) / 2 + r.bottom * s};
        return {s, (w - (r.right - r.left) * s) / 2 - r.left * s, h + r.bottom * s};
    }
    // The whole plot with a margin of 2 % of its extent on each side, centred in the picture.
    const double w = std::max(1, lot_->width()), h = std::max(1, lot_->height());
    const double width = plotWidth() * 1.04, length = plotLength() * 1.04;
    const double s = std::min(w / width, h / length);
    return {s, (w - width * s) / 2 + 0.02 * plotWidth() * s, h - (h - length * s) / 2 - 0.02 * plotLength() * s};
}

void GraphMenu::paintPlot(QPainter& p, const QWidget& view)
{
    const geometry::KR7ArchFile& arch = this->arch();
    const float W = plotWidth(), L = plotLength();
    const PlotFrame f = plotFrame();
    auto px = [&](double x, double y) { return QPointF(f.left + x * f.scale, f.bottom - y * f.scale); };
    auto line = [&](const geometry::PlotLine& l) { p.drawLine(px(l.x1, l.y1), px(l.x2, l.y2)); };

    p.fillRect(view.rect(), Qt::white);
    const geometry::PlotRange shown = visibleRange();
    for (const geometry::PlotLine& l : geometry::GridLines(float(shown.visibleX1), float(shown.visibleX2),
                                                           float(shown.visibleY1), float(shown.visibleY2),
                                                           arch.Lot_GridDraw, arch.Lot_GridDrawThick)) {
        p.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), l.thick ? 3 : 1));
        line(l);
    }
    p.setPen(QPen(Qt::black, 1));
    for (const geometry::PlotLine& l : geometry::NorthArrow(0.1f * W, 0.9f * L, 0.1f * W))
        line(l);
    QFont font = p.font();
    font.setPointSizeF(northLetterPoints());
    p.setFont(font);
    // Centred on the arrow; its top one and a half letter heights below the point a quarter of the
    // arrow's size above its base.
    const QFontMetricsF metrics(font, lot_);
    const QPointF nAt = px(0.1 * W, 0.9 * L + 0.1 * W / 4);
    p.drawText(QPointF(nAt.x() - metrics.horizontalAdvance(QStringLiteral("N")) / 2,
                       nAt.y() + 1.5 * metrics.height() + metrics.ascent()),
               QStringLiteral("N"));

    // Each redraw puts the plan's rotation centre at the mean of its points.
    model_.CentreOnPoints();

    // Sides 1 to 4 (top, right, bottom, left while not turned) in red, blue, light grey and green.
    const QColor sideColours[4] = {QColor(0xFF, 0, 0), QColor(0, 0, 0xFF), QColor(0xC0, 0xC0, 0xC0), QColor(0, 0xC0, 0)};
    const float r = handleRadius();
    const double handle = r * f.scale;
    for (int i = 1; i <= CubeNr(); ++i) {
        geometry::CubeClass& b = Cube(i);
        const bool selected = i == ValdFigur_;
        if (selected)
            b.HandleRadius = r;
        // While a body is dragged it stays at its stored place, with its handles, drawn all in black
        // beside the dashed outline of where it would go.
        const bool dragged = selected && preview_;
        const auto ink = [dragged](const QColor& c) { return dragged ? QColor(Qt::black) : c; };
        if (selected) {
            // The rotation ring: a dotted light-grey circle with grey hatching inside.
            p.setPen(QPen(ink(QColor(0xE0, 0xE0, 0xE0)), 1, Qt::DotLine));
            p.setBrush(QBrush(ink(QColor(0xB0, 0xB0, 0xB0)), Qt::FDiagPattern));
            p.drawEllipse(px(b.CentreX(), b.CentreY()), b.Radie * f.scale, b.Radie * f.scale);
            p.setBrush(Qt::NoBrush);
        }
        for (int s = 1; s <= 4; ++s) {
            const int t = s % 4 + 1;
            p.setPen(QPen(ink(sideColours[s - 1]), 5));
            p.drawLine(px(b.CornerXAt(s), b.CornerYAt(s)), px(b.CornerXAt(t), b.CornerYAt(t)));
        }
        if (selected) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(ink(QColor(0, 0xFF, 0)));
            p.drawEllipse(px(b.CentreX(), b.CentreY()), handle, handle);
            // A body not turned shows its corners too; they mark its extent and take no drag.
            if (b.Angle == 0)
                for (int k = 1; k <= 4; ++k)
                    p.drawEllipse(px(b.CornerXAt(k), b.CornerYAt(k)), handle, handle);
            p.setBrush(ink(QColor(0, 0, 0xFF)));
            for (int k = 1; k <= 4; ++k)
                p.drawEllipse(px(b.MittX(k), b.MittY(k)), handle, handle);
            p.setBrush(Qt::NoBrush);
        }
    }
    if (!turnCross_.empty()) {
        p.setPen(QPen(Qt::black, 1));
        for (const auto& s : turnCross_)
            p.drawLine(px(s[0], s[1]), px(s[2], s[3]));
    }
    for (const geometry::DrawnPolygon& polygon : polygons_) {
        p.setPen(QPen(QColor((polygon.colour >> 16) & 0xFF, (polygon.colour >> 8) & 0xFF, polygon.colour & 0xFF), 1));
        const std::size_t n = polygon.points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto& a = polygon.points[i];
            const auto& b = polygon.points[(i + 1) % n];
            p.drawLine(px(a[0], a[1]), px(b[0], b[1]));
        }
    }
    if (!outline_.empty()) {
        // The outline the last calculation found, in wide lines over the bodies.
        p.setPen(QPen(Qt::black, 5));
        for (const auto& s : outline_)
            p.drawLine(px(s[0], s[1]), px(s[2], s[3]));
    }
    if (preview_ && ValdFigur_ > 0) {
        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(px(edit_.DrawX(0), edit_.DrawY(0)), 0.3 * f.scale, 0.3 * f.scale);
        for (int k = 1; k <= 4; ++k) {
            const int t = k % 4 + 1;
            p.drawLine(px(edit_.DrawX(k), edit_.DrawY(k)), px(edit_.DrawX(t), edit_.DrawY(t)));
        }
    }
}

}  // namespace kr7
