#include "input/shading/horizon_editor.h"

#include "input/shading/horizon_diagram.h"
#include "input/shading/horizon_progress.h"
#include "input/shading/horizon_sketch.h"
#include "model/shading/horizon_file.h"
#include "input/shading/horizon_texts.h"

#include "engine/shading/horizon_calculation.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/project/input_ranges.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QIcon>
#include <QVBoxLayout>

namespace kr7 {

namespace t = horizon_text;

namespace {

// The field of a part that cell c of the part editor holds (cells 8 and 9 are not used).
float& cellField(ShadingFactorData& p, int c)
{
    switch (c) {
    case 0: return p.AngleLow;
    case 1: return p.AngleHigh;
    case 2: return p.TopAngleLow;
    case 3: return p.TopAngleHigh;
    case 4: return p.BottomAngleLow;
    case 5: return p.BottomAngleHigh;
    case 6: return p.OpacBottomAngleLow;
    case 7: return p.OpacBottomAngleHigh;
    case 10: return p.OpacTopAngleLow;
    default: return p.OpacTopAngleHigh;
    }
}

constexpr int UsedCells[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11};

// The columns of the manual table (diffuse and direct in winter, diffuse and direct in summer) and the
// five directions (horizontal, south, east, west, north).
constexpr int ColumnTexts[] = {9415, 9416, 9417, 9418};
constexpr int DirectionTexts[] = {9419, 9420, 9421, 9422, 9423};

QString singleText(float v, const QLocale& locale) { return PlainText(DynamicValue(v), locale); }

}  // namespace

HorizontalShading::HorizontalShading(ShadingFactor& horizon, std::int16_t Mode, HorizonWindowHooks hooks,
                                     Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), target_(horizon), Mode_(Mode), hooks_(std::move(hooks)), prompt_(prompt), texts_(texts),
      partFields_(new NumberFields(prompt, texts, this)), manualFields_(new NumberFields(prompt, texts, this))
{
    setObjectName(QStringLiteral("HorizontalShading"));
    setProperty("Tag", t::Caption);
    work_.CopyOf(target_);
    const bool collectors = Mode_ == 2;
    work_.Name = texts_.Strings(collectors ? t::CollectorName : t::BuildingName);
    build();
    SetFormLanguageTexts(*this, texts_);
    PendingEdit_ = 0;
    FocusedFactorColumn_.clear();
    Del_->hide();
    Change_->hide();
    WriteParts();
    Manual_->setChecked(work_.Manual == 1);
    showManualState();
    prepareGrid();
    redraw();
    // Wide and high enough from the start, in the language shown, for the part editor beside the
    // diagram: opening it later does not make the window grow.
    ensurePolished();
    PunktEditor_->show();
    // A layout of a window not yet shown keeps the sizes it worked out before: each works them out anew.
    for (QLayout* l : findChildren<QLayout*>())
        l->invalidate();
    layout()->activate();
    const QSize withEditor = minimumSizeHint();
    PunktEditor_->hide();
    resize(std::max(1100, withEditor.width()), std::max(680, withEditor.height()));
}

HorizontalShading::~HorizontalShading() = default;

void HorizontalShading::prepareGrid()
{
    RunV = 0;
    // Factors typed by hand keep the horizon's sky view and sums as they are; the note says so.
    if (Manual_->isChecked()) {
        ManualMode_->show();
        return;
    }
    ManualMode_->hide();
    // A display of 13 steps: the sky view's rebuilding takes the first three, the diagram that follows
    // the rest.
    setAct(-13);
    work_.RebuildSkyView([this](float pos) { setAct(pos); });
}

void HorizontalShading::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top, 1);

    // The part list.
    listArea_ = new QWidget(this);
    auto* list = new QVBoxLayout(listArea_);
    list->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QHBoxLayout;
    heading->addWidget(Named(new QLabel(listArea_), QStringLiteral("Solavskärmning"), t::PartListHeading), 1);
    heading->addWidget(helpButton(5));
    heading->addWidget(helpButton(6));
    list->addLayout(heading);
    PointList_ = Named(new QListWidget(listArea_), QStringLiteral("PointList"));
    PointList_->setMinimumWidth(220);
    list->addWidget(PointList_, 1);
    auto* listButtons = new QHBoxLayout;
    Add_ = Named(new QPushButton(listArea_), QStringLiteral("Add"), t::Add);
    Change_ = Named(new QPushButton(listArea_), QStringLiteral("Change"), t::Change);
    Del_ = Named(new QPushButton(listArea_), QStringLiteral("Del"), t::Delete);
    for (auto* b : {Add_, Change_, Del_})
        listButtons->addWidget(b);
    list->addLayout(listButtons);
    top->addWidget(listArea_);
    // A click shows Delete for a part the user may remove; a click on the base part afterwards leaves it
    // shown, as a double click on the base part shows it too.
    connect(PointList_, &QListWidget::itemClicked, this, [this] {
        Change_->show();
        if (PointList_->currentRow() > 0)
            Del_->show();
    });
    connect(PointList_, &QListWidget::itemDoubleClicked, this, [this] {
        Change_->show();
        Del_->show();
    });
    connect(Add_, &QPushButton::clicked, this, [this] { openPartEditor(1); });
    connect(Change_, &QPushButton::clicked, this, [this] { openPartEditor(3); });
    connect(Del_, &QPushButton::clicked, this, [this] { openPartEditor(2); });

    SSTab1_ = Named(new QTabWidget(this), QStringLiteral("SSTab1"));
    top->addWidget(SSTab1_, 3);

    // Tab 0: the part editor, the sky diagram and the ten factor boxes.
    tab0_ = new QWidget(SSTab1_);
    auto* tab0 = new QVBoxLayout(tab0_);
    PunktEditor_ = Named(new QFrame(tab0_), QStringLiteral("PunktEditor"));
    PunktEditor_->setFrameShape(QFrame::StyledPanel);
    auto* editor = new QGridLayout(PunktEditor_);
    PunktEditor_descript_ = Named(new QLabel(PunktEditor_), QStringLiteral("PunktEditor_descript"));
    editor->addWidget(PunktEditor_descript_, 0, 0, 1, 3);
    NameS_ = Named(new QLineEdit(PunktEditor_), QStringLiteral("NameS"));
    editor->addWidget(NameS_, 1, 0, 1, 3);
    editor->addWidget(Named(new QLabel(PunktEditor_), QStringLiteral("PunktEditor_Header_0"), t::Start), 2, 1);
    editor->addWidget(Named(new QLabel(PunktEditor_), QStringLiteral("PunktEditor_Header_1"), t::Stop), 2, 2);
    // The rows: direction, upper angle, its density, lower angle, its density. A direction may be written
    // beyond a half turn and an edge below the eye: the sky view takes each into its own range when the
    // part is laid on it. Only an elevation beyond the zenith or the nadir is no angle at all, and a
    // density is a share of the radiation.
    constexpr int RowTexts[] = {t::Direction, t::UpperAngle, t::Density, t::LowerAngle, t::Density};
    constexpr double AnyDirection = input_ranges::SingleMax;
    const struct {
        int help;
        const char* name;
        int start, stop;
        double min, max;
    } rows[] = {
        {4, "PunktEditor_Header_2", 0, 1, -AnyDirection, AnyDirection},
        {0, "PunktEditor_Header_3", 2, 3, -90, 90},
        {1, "PunktEditor_Header_5", 10, 11, 0, 1},
        {2, "PunktEditor_Header_4", 4, 5, -90, 90},
        {3, "PunktEditor_Header_7", 6, 7, 0, 1},
    };
    int r = 3;
    for (const auto& row : rows) {
        const int rowText = RowTexts[r - 3];
        editor->addWidget(Named(new QLabel(PunktEditor_), QString::fromLatin1(row.name), rowText), r, 0);
        for (int side = 0; side < 2; ++side) {
            const int c = side == 0 ? row.start : row.stop;
            auto* box = new QLineEdit(PunktEditor_);
            box->setObjectName(QStringLiteral("PunktEditor_Value_%1").arg(c));
            cellBoxes_[c] = box;
            connect(box, &QLineEdit::textChanged, this, [this] { drawSketches(); });
            editor->addWidget(box, r, 1 + side);
            const int sideText = side == 0 ? t::Start : t::Stop;
            partFields_->add(
                box,
                [rowText, sideText](const Texts& tx) { return tx.Strings(rowText) + QStringLiteral(", ") + tx.Strings(sideText); },
                row.min, row.max, [this, c] { return double(cellField(cells_, c)); },
                [this, c](double v) { cellField(cells_, c) = float(v); },
                [this](double v) { return singleText(float(v), hooks_.locale); });
        }
        editor->addWidget(helpButton(row.help), r, 3);
        ++r;
    }
    // The sketches: the section at the start direction, the plan, the section at the stop direction.
    auto* sketches = new QGridLayout;
    sketches->addWidget(Named(new QLabel(PunktEditor_), QStringLiteral("Label9"), 9486), 1, 0);
    sketches->addWidget(Named(new QLabel(PunktEditor_), QStringLiteral("Label7"), 9484), 0, 2, Qt::AlignHCenter);
    sketches->addWidget(Named(new QLabel(PunktEditor_), QStringLiteral("Label8"), 9485), 2, 2, Qt::AlignHCenter);
    sketches->addWidget(Named(new QLabel(PunktEditor_), QStringLiteral("Label10"), 9487), 1, 4);
    Im_[0] = new PartSketch(PartSketch::Kind::Section, 0, PunktEditor_);
    Im_[1] = new PartSketch(PartSketch::Kind::Section, 1, PunktEditor_);
    Im_[2] = new PartSketch(PartSketch::Kind::Plan, 2, PunktEditor_);
    sketches->addWidget(Im_[0], 1, 1);
    sketches->addWidget(Im_[2], 1, 2);
    sketches->addWidget(Im_[1], 1, 3);
    editor->addLayout(sketches, r, 0, 1, 4);
    PunktEditor_->hide();
    // The part editor stands beside the diagram and the factor boxes: shown, it takes room from them,
    // not from the screen below the window.
    auto* tab0Columns = new QHBoxLayout;
    tab0->addLayout(tab0Columns, 1);
    auto* diagrams = new QVBoxLayout;
    tab0Columns->addLayout(diagrams, 1);
    tab0Columns->addWidget(PunktEditor_, 0, Qt::AlignTop);
    auto* tabHelp = new QHBoxLayout;
    tabHelp->addWidget(helpButton(8, tab0_));
    tabHelp->addStretch(1);
    diagrams->addLayout(tabHelp);
    DRW_ = new SkyDiagram(tab0_);
    diagrams->addWidget(DRW_, 2);
    helpButton(7, DRW_)->move(2, 2);
    auto* boxes = new QGridLayout;
    for (int k = 0; k < 10; ++k) {
        auto* cell = new QVBoxLayout;
        auto* caption = Named(new QLabel(tab0_), QStringLiteral("ResLable_%1").arg(k));
        ResLable_[k] = caption;
        cell->addWidget(caption);
        Result_[k] = new FactorDiagram(k, tab0_);
        cell->addWidget(Result_[k], 1);
        boxes->addLayout(cell, k / 5, k % 5);
    }
    diagrams->addLayout(boxes, 1);
    nameResultBoxes();
    ManualMode_ = Named(new QLabel(tab0_), QStringLiteral("ManualMode"), t::ManualModeNote);
    ManualMode_->hide();
    diagrams->addWidget(ManualMode_);
    SSTab1_->addTab(tab0_, texts_.Strings(t::SunPathTab));

    // Tab 1: the factors typed by hand.
    auto* tab1w = new QWidget(SSTab1_);
    auto* tab1 = new QGridLayout(tab1w);
    tab1->addWidget(Named(new QLabel(tab1w), QStringLiteral("Label1_0"), t::FacadeDirection), 0, 0);
    for (int c = 0; c < 4; ++c) {
        const QString headName = QStringLiteral("Label1_%1").arg(c + 1);
        auto* head = Named(new QLabel(tab1w), headName, ColumnTexts[c]);
        head->setWordWrap(true);
        tab1->addWidget(head, 0, c + 1);
    }
    for (int i = 0; i <= 4; ++i) {
        const QString rowName = QStringLiteral("ShFakLabel_%1").arg(i);
        tab1->addWidget(Named(new QLabel(tab1w), rowName, DirectionTexts[i]), i + 1, 0);
        for (int c = 0; c < 4; ++c) {
            auto* box = new QLineEdit(tab1w);
            box->setObjectName(QStringLiteral("ShFak%1_%2").arg(c + 1).arg(i));
            box->installEventFilter(this);
            ShFak_[c][i] = box;
            tab1->addWidget(box, i + 1, c + 1);
            manualFields_->add(
                box,
                [c, i](const Texts& tx) {
                    return tx.Strings(ColumnTexts[c]) + QStringLiteral(", ") + tx.Strings(DirectionTexts[i]);
                },
                0, 1, [this, c, i] { return double(manual_.value[i][c]); },
                [this, c, i](double v) { manual_.value[i][c] = float(v); },
                [this](double v) { return hooks_.locale.toString(v, 'f', 4); });
            // Typing a factor switches to the factors typed by hand; the program's own fills do not.
            const QString column = QStringLiteral("ShFak%1").arg(c + 1);
            connect(box, &QLineEdit::textEdited, this, [this, column] {
                if (FocusedFactorColumn_ == column)
                    Manual_->setChecked(true);
            });
        }
    }
    Manual_ = Named(new QCheckBox(tab1w), QStringLiteral("Manual"), t::ManualBox);
    tab1->addWidget(Manual_, 6, 0, 1, 5);
    tab1->setRowStretch(7, 1);
    connect(Manual_, &QCheckBox::toggled, this, [this](bool on) {
        work_.Manual = on ? 1 : 0;
        showManualState();
    });
    SSTab1_->addTab(tab1w, texts_.Strings(t::CorrectionTab));

    // The progress display of a running calculation.
    Actvate_ = Named(new QFrame(this), QStringLiteral("Actvate"));
    auto* progress = new QHBoxLayout(Actvate_);
    ActV_ = Named(new QLabel(Actvate_), QStringLiteral("ActV"));
    ActV_->setText(QStringLiteral("-"));
    ActvBase_ = Named(new QFrame(Actvate_), QStringLiteral("ActvBase"));
    ActvBase_->setFrameShape(QFrame::Box);
    ActvBase_->setFixedSize(300, 14);
    ActvC_ = Named(new QFrame(ActvBase_), QStringLiteral("ActvC"));
    ActvC_->setStyleSheet(QStringLiteral("background-color: #3060c0;"));
    ActvC_->setGeometry(0, 0, 0, 14);
    Stop_ = Named(new QPushButton(Actvate_), QStringLiteral("Stop"), t::Stop);
    connect(Stop_, &QPushButton::clicked, this, [this] { RunV = 1; });
    progress->addWidget(ActV_);
    progress->addWidget(ActvBase_);
    progress->addWidget(Stop_);
    // The progress display, the help panel and the angle help lie over the window (the first and the
    // last at its top left corner): shown, they do not make the window grow.
    Actvate_->setAutoFillBackground(true);
    Actvate_->setFrameShape(QFrame::Box);
    Actvate_->hide();

    // The help panel of the "?" buttons and the elevation-angle help.
    QuestionAnserFrame_ = Named(new QFrame(this), QStringLiteral("QuestionAnserFrame"));
    QuestionAnserFrame_->setFrameShape(QFrame::StyledPanel);
    auto* answer = new QHBoxLayout(QuestionAnserFrame_);
    QuestionAnser_ = Named(new QLabel(QuestionAnserFrame_), QStringLiteral("QuestionAnser"));
    QuestionAnser_->setWordWrap(true);
    answer->addWidget(QuestionAnser_, 1);
    auto* answerClose = Named(new QPushButton(QuestionAnserFrame_), QStringLiteral("QuestionAnserCancel"), t::CancelButton);
    buildHelpPictures();
    answer->addWidget(i1_);
    answer->addWidget(I2_);
    connect(answerClose, &QPushButton::clicked, this, [this] {
        QuestionAnserFrame_->hide();
        i1_->hide();
        I2_->hide();
    });
    answer->addWidget(answerClose);
    QuestionAnserFrame_->setAutoFillBackground(true);
    QuestionAnserFrame_->hide();
    AngleHelp_ = new AngleHelpPanel(prompt_, texts_, hooks_.locale, this);
    AngleHelp_->setAutoFillBackground(true);
    AngleHelp_->hide();

    auto* buttons = new QHBoxLayout;
    auto* angleHelp = Named(new QPushButton(this), QStringLiteral("Command1"), t::AngleHelp);
    connect(angleHelp, &QPushButton::clicked, this, [this] {
        AngleHelp_->recompute();
        AngleHelp_->adjustSize();
        AngleHelp_->move(0, 0);
        AngleHelp_->raise();
        AngleHelp_->show();
    });
    buttons->addWidget(angleHelp);
    auto* image3 = Named(new QToolButton(this), QStringLiteral("Image3"));
    image3->setIcon(QIcon(i1_->pixmap()));
    image3->setIconSize(QSize(60, 24));
    image3->setAutoRaise(true);
    connect(image3, &QToolButton::clicked, this, [this] {
        PcPic_->move(0, 0);
        PcPic_->raise();
        PcPic_->show();
    });
    buttons->addWidget(image3);
    Simulate_ = Named(new QPushButton(this), QStringLiteral("Simulate"), t::Calculate);
    auto* load = Named(new QPushButton(this), QStringLiteral("Load"), t::LoadFile);
    auto* save = Named(new QPushButton(this), QStringLiteral("Save"), t::SaveFile);
    auto* print = Named(new QPushButton(this), QStringLiteral("Print"), t::Print);
    auto* detalj = Named(new QPushButton(this), QStringLiteral("Detalj"), t::UseSimplified);
    auto* okButton = Named(new QPushButton(this), QStringLiteral("ok"), t::EditorOk);
    auto* cancelButton = Named(new QPushButton(this), QStringLiteral("cancel"), t::EditorCancel);
    okButton->setDefault(true);
    print->setVisible(bool(hooks_.print));
    for (auto* b : {Simulate_, load, save, print, detalj})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    busyButtons_ = {Simulate_, load, save, print, detalj, okButton, cancelButton, Add_, Change_, Del_};
    connect(Simulate_, &QPushButton::clicked, this, [this] { Update(); });
    connect(load, &QPushButton::clicked, this, [this] { loadFile(); });
    connect(save, &QPushButton::clicked, this, [this] { saveFile(); });
    connect(print, &QPushButton::clicked, this, [this] {
        if (hooks_.print)
            hooks_.print(work_);
    });
    connect(detalj, &QPushButton::clicked, this, [this] { switchToSimplified(); });
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
}

QPushButton* HorizontalShading::helpButton(int i, QWidget* parent)
{
    // The help texts by button: upper angle, density, lower angle, density, direction, the part list,
    // building the horizon (beside the Add button, at the diagram's corner and on the sun-path tab).
    static constexpr int HelpTexts[] = {9478, 9479, 9480, 9479, 9481, 9482, 9483, 9483, 9483};
    auto* b = Named(new QPushButton(parent ? parent : this), QStringLiteral("Questionmark_%1").arg(i), 9488);
    b->setMaximumWidth(28);
    connect(b, &QPushButton::clicked, this, [this, i, b] {
        QuestionAnser_->setText(texts_.Strings(HelpTexts[i]));
        // The diagram's button shows the example diagram, the tab's the example's sketches; a picture
        // stays until the panel is closed.
        if (i == 7)
            i1_->show();
        if (i == 8)
            I2_->show();
        // At the button: its left edge no further right than leaves the panel inside the window, its top
        // the button's (kept inside the window too, so that its close stays within reach).
        QuestionAnserFrame_->setMaximumWidth(width());
        QuestionAnserFrame_->adjustSize();
        const QPoint at = b->mapTo(this, QPoint(0, 0));
        QuestionAnserFrame_->move(std::max(0, std::min(at.x(), width() - QuestionAnserFrame_->width())),
                                  std::max(0, std::min(at.y(), height() - QuestionAnserFrame_->height())));
        QuestionAnserFrame_->raise();
        QuestionAnserFrame_->show();
    });
    return b;
}

void HorizontalShading::buildHelpPictures()
{
    const ShadingFactor example = ExampleHorizon(texts_);
    i1_ = Named(new QLabel(QuestionAnserFrame_), QStringLiteral("i1"));
    i1_->setPixmap(ExampleSkyPicture(example, QSize(300, 96)));
    i1_->hide();
    // The example's house as the part editor sketches it: the section at its start, its directions,
    // the section at its stop.
    I2_ = Named(new QWidget(QuestionAnserFrame_), QStringLiteral("I2"));
    auto* sketches = new QHBoxLayout(I2_);
    sketches->setContentsMargins(0, 0, 0, 0);
    const auto& house = example.Part(1);
    for (auto kind : {PartSketch::Kind::Section, PartSketch::Kind::Plan, PartSketch::Kind::Section}) {
        auto* sketch = new PartSketch(kind, 0, I2_);
        sketch->setObjectName(QString());
        sketch->setFixedSize(90, 90);
        if (kind == PartSketch::Kind::Plan)
            sketch->setAngles(house.AngleLow, house.AngleHigh);
        else
            sketch->setAngles(house.BottomAngleLow, house.TopAngleLow, house.OpacTopAngleLow,
                              house.OpacBottomAngleLow);
        sketches->addWidget(sketch);
    }
    I2_->hide();

    PcPic_ = Named(new QFrame(this), QStringLiteral("PcPic"));
    PcPic_->setFrameShape(QFrame::Box);
    PcPic_->setAutoFillBackground(true);
    auto* big = new QVBoxLayout(PcPic_);
    auto* picture = new QLabel(PcPic_);
    picture->setPixmap(ExampleSkyPicture(example, QSize(760, 380)));
    big->addWidget(picture);
    auto* close = Named(new QPushButton(PcPic_), QStringLiteral("pc"), t::CancelButton);
    connect(close, &QPushButton::clicked, PcPic_, &QWidget::hide);
    big->addWidget(close, 0, Qt::AlignRight);
    PcPic_->adjustSize();
    PcPic_->hide();
}

void HorizontalShading::drawSketches()
{
    if (!Im_[0])
        return;
    // Each cell as typed so far: a comma or a point, the leading number, an empty cell 0.
    auto cell = [this](int c) {
        return NumValue(cellBoxes_[c]->text(), prompt_, texts_, hooks_.locale).toDouble();
    };
    Im_[2]->setAngles(cell(0), cell(1));
    Im_[0]->setAngles(cell(4), cell(2), cell(10), cell(6));
    Im_[1]->setAngles(cell(5), cell(3), cell(11), cell(7));
}

QString HorizontalShading::heading(int text, int number) const
{
    return texts_.Strings(text) + QString::number(number);
}

void HorizontalShading::WriteParts()
{
    listParts();
    fillManualTable();
}

void HorizontalShading::listParts()
{
    PointList_->clear();
    for (int i = 0; i <= work_.NrOfPart(); ++i) {
        const auto& p = work_.Part(i);
        PointList_->addItem(p.Name + QLatin1Char(' ') + singleText(p.AngleLow, hooks_.locale) +
                            texts_.Strings(t::DegreesTo) + singleText(p.AngleHigh, hooks_.locale) +
                            texts_.Strings(t::Degrees));
    }
}

void HorizontalShading::nameResultBoxes()
{
    for (int k = 0; k < 10; ++k)
        ResLable_[k]->setText(texts_.Strings(k < 5 ? t::Direct : t::Diffuse) + QLatin1Char(' ') +
                              texts_.Strings(DirectionTexts[k % 5]));
}

void HorizontalShading::followLanguage()
{
    // The factor table keeps what the user typed: only the composed captions and list lines follow.
    nameResultBoxes();
    const QSignalBlocker quiet(PointList_);
    const int row = PointList_->currentRow();
    listParts();
    if (row >= 0 && row < PointList_->count())
        PointList_->setCurrentRow(row);
}

void HorizontalShading::fillManualTable()
{
    manual_ = work_.manualFactors();
    manualFields_->showAll();
    // A fill by the program is no typing of the user's.
    FocusedFactorColumn_.clear();
}

void HorizontalShading::showManualState()
{
    const bool manual = Manual_->isChecked();
    listArea_->setEnabled(!manual);
    tab0_->setEnabled(!manual);
    Simulate_->setVisible(!manual);
}

void HorizontalShading::redraw()
{
    DrawHorizonDiagram(work_, *DRW_, Result_, false, prompt_, texts_, hooks_.locale,
                       [this](float pos) { setAct(pos); });
    setAct(13);
    fillManualTable();
    setAct(256);
}

void HorizontalShading::setAct(float pos)
{
    ShowHorizonProgress({Actvate_, ActV_, ActvBase_, ActvC_}, pos, steps_, hooks_.locale);
}

void HorizontalShading::runCalculation()
{
    if (running_)
        return;
    running_ = true;
    for (auto* b : busyButtons_)
        b->setEnabled(false);
    shading::ShadingRun run;
    run.SetAct = [this](float pos) { setAct(pos); };
    run.stopRequested = [this] {
        QApplication::processEvents();
        return RunV == 1;
    };
    run.manual = Manual_->isChecked();
    run.showManualMode = [this](bool visible) { ManualMode_->setVisible(visible); };
    RunV = 0;
    // A calculation that failed leaves the horizon marked as not calculated, so that OK asks again; one
    // the user stopped counts as done.
    bool computed = true;
    try {
        shading::Draw(work_, hooks_.siteLatitude ? hooks_.siteLatitude() : 0.0f, run);
    } catch (const RuntimeError& e) {
        prompt_.inform(e.message(), Icon::Exclamation);
        computed = false;
    }
    // The diagram goes on with the calculation's display, which it ends.
    redraw();
    Actvate_->hide();
    if (computed)
        work_.Actual = 1;
    for (auto* b : busyButtons_)
        b->setEnabled(true);
    running_ = false;
}

void HorizontalShading::Update() { runCalculation(); }

void HorizontalShading::openPartEditor(int mode)
{
    if (mode != 2)
        SSTab1_->setCurrentIndex(0);
    const int n = PointList_->currentRow();
    if (mode == 1) {
        PendingEdit_ = 1;
        NameS_->setText(texts_.Strings(t::NewPartName));
        NameS_->setEnabled(true);
        PunktEditor_descript_->setText(texts_.Strings(t::NewPartHeading) + QLatin1Char(' ') +
                                       QString::number(work_.NrOfPart() + 1));
        PunktEditor_descript_->show();
        for (int c : {0, 1, 2, 3})
            cellField(cells_, c) = 0;
        partFields_->showAll();
        for (int c : UsedCells)
            cellBoxes_[c]->setEnabled(true);
        PunktEditor_->show();
        return;
    }
    if (n < 0 || n > work_.NrOfPart())
        return;
    if (mode == 2)
        ActuNr = static_cast<std::int16_t>(n);
    // The part in the editor: part 0 keeps its name and direction range.
    cells_.CopyOf(work_.Part(n));
    NameS_->setText(cells_.Name);
    NameS_->setEnabled(n > 0);
    PunktEditor_descript_->setText(heading(mode == 2 ? t::DeleteHeading : t::ChangeHeading, n));
    PunktEditor_descript_->setVisible(n > 0);
    partFields_->showAll();
    for (int c : UsedCells)
        cellBoxes_[c]->setEnabled(c > 1 || n > 0);
    PunktEditor_->show();
    PendingEdit_ = mode;
}

void HorizontalShading::endEdit()
{
    Del_->hide();
    Change_->hide();
    WriteParts();
    PunktEditor_->hide();
    PendingEdit_ = 0;
}

void HorizontalShading::commitEdit()
{
    if (PendingEdit_ != 2 && !partFields_->acceptAll())
        return;
    cells_.Name = NameS_->text();
    if (PendingEdit_ == 1 && work_.NrOfPart() >= shading::MaxPartIndex) {
        prompt_.inform(texts_.Strings(9470), Icon::Exclamation);
        return;
    }
    work_.EditData = 1;
    work_.Actual = 0;
    if (PendingEdit_ == 1) {
        work_.AddPart(cells_);
    } else if (PendingEdit_ == 2) {
        work_.DelPart(ActuNr);
    } else {
        const int n = PointList_->currentRow();
        if (n >= 0 && n <= work_.NrOfPart()) {
            auto& p = work_.Part(n);
            const std::int16_t nr = p.nr;
            p.CopyOf(cells_);
            p.nr = nr;
        }
    }
    endEdit();
    runCalculation();
}

void HorizontalShading::ok()
{
    if (running_)
        return;
    if (PendingEdit_ != 0) {
        commitEdit();
        return;
    }
    if (work_.Actual == 0) {
        const Answer a = prompt_.message(texts_.Strings(t::NotCalculated), Buttons::YesNoCancel, Icon::Question,
                                         texts_.Strings(t::CalculationTitle));
        if (a == Answer::Cancel)
            return;
        if (a == Answer::Yes)
            runCalculation();
    }
    // Factors typed by hand go with the building's horizon when it is set by hand; the collectors'
    // horizon takes the factor table into its factors whatever the box holds, and spreads them over the
    // outdoor temperatures.
    if (Manual_->isChecked() || Mode_ == 2) {
        if (!manualFields_->acceptAll()) {
            SSTab1_->setCurrentIndex(1);
            return;
        }
        work_.SetFactor(manual_);
    }
    if (Manual_->isChecked() || Mode_ == 2)
        if (hooks_.yearDistribution)
            if (const auto* distribution = hooks_.yearDistribution())
                work_.TempDistrube_SFT(*distribution);
    work_.Manual = Manual_->isChecked() ? 1 : 0;
    target_.CopyOf(work_);
    if (Mode_ == 2) {
        accept();
        if (hooks_.collectorTest)
            hooks_.collectorTest();
        return;
    }
    if (target_.EditData == 1 && hooks_.deleteEntryVisible)
        hooks_.deleteEntryVisible(true);
    accept();
    if (hooks_.StampProjectChange)
        hooks_.StampProjectChange();
    if (hooks_.setCalcCause)
        hooks_.setCalcCause(QStringLiteral("Horizontalshading 1"));
    if (hooks_.calculate)
        hooks_.calculate();
}

void HorizontalShading::cancel()
{
    if (running_)
        return;
    if (PendingEdit_ != 0) {
        endEdit();
        return;
    }
    QDialog::reject();
}

void HorizontalShading::reject()
{
    // Escape and the title bar's close: a pending edit is dropped and the window closes unapplied.
    if (running_) {
        RunV = 1;
        return;
    }
    QDialog::reject();
}

bool HorizontalShading::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        for (int c = 0; c < 4; ++c)
            for (auto* box : ShFak_[c])
                if (box == watched)
                    FocusedFactorColumn_ = QStringLiteral("ShFak%1").arg(c + 1);
    return QDialog::eventFilter(watched, event);
}

void HorizontalShading::loadFile()
{
    if (prompt_.message(texts_.Strings(t::LoadLosesData), Buttons::YesNo, Icon::Question,
                        texts_.Strings(t::SimplifiedTitle)) != Answer::Yes)
        return;
    const auto path = prompt_.openFile(
        {texts_.Strings(t::LoadTitle), folder(), QStringLiteral("*.txt"), texts_.Strings(t::FileFilter)});
    if (!path)
        return;
    if (hooks_.horizonFileChosen)
        hooks_.horizonFileChosen(*path);
    QString error;
    if (!LoadHorizonFile(*path, work_, &error)) {
        prompt_.inform(texts_.Strings(t::FileNotRead).arg(*path, error), Icon::Exclamation);
        return;
    }
    Del_->hide();
    WriteParts();
    Manual_->setChecked(work_.Manual == 1);
    showManualState();
    prepareGrid();
    redraw();
}

QString HorizontalShading::folder() const
{
    return hooks_.horizonFolder ? hooks_.horizonFolder() : QString();
}

void HorizontalShading::saveFile()
{
    // A name typed without an extension is saved as a text file, the kind the dialog offers, so that the
    // open dialog's filter finds it again; a dot inside a name ("Kv. Tallen") begins no extension.
    const auto path = SaveFileOfChosenKind(
        prompt_, {texts_.Strings(t::LoadTitle), folder(), QStringLiteral("*.txt"), texts_.Strings(t::FileFilter)},
        QStringLiteral("txt"), texts_.Strings(FileExistsQuestionText));
    if (!path)
        return;
    QString error;
    if (!SaveHorizonFile(*path, work_, &error))
        prompt_.inform(texts_.Strings(t::FileNotSaved).arg(*path, error), Icon::Exclamation);
}

void HorizontalShading::switchToSimplified()
{
    if (running_)
        return;
    if (prompt_.message(texts_.Strings(t::SwitchLosesData), Buttons::YesNo, Icon::Question,
                        texts_.Strings(t::SimplifiedTitle)) != Answer::Yes)
        return;
    target_.Reset(texts_);
    target_.WorkingMode = 1;
    done(HorizonHandedOver);
}

}  // namespace kr7
