/*
 * Shows the current diagram in a window of its own, lets the user set its font, size and look, and
 * hands it on as a clipboard object, a bitmap or a BMP file. The controls are built once;
 * Form_Load then fills them from size set 0 and draws, and closeEvent writes set 0 back and
 * restores the settings changed meanwhile. DrawIt picks between two surfaces, a bar chart or a
 * painted picture, and whether the picture is visible later decides what gets copied, saved and
 * offered as options. The options panel lies over both, with the panel for named size sets on top
 * of it. HoldSize_ and SetIndex_ tie these parts together: the first stops resizing from
 * overwriting sizes, the second remembers the chosen set.
 */
#include "results/window/copy_graph_form.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/safe_write.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/copy_size.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "core/ui/main_module.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"
#include "output/charts/bar_chart.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kr7 {

namespace {

// Text numbers. Some go to Named when a control is built, others are looked up through
// c_.texts.Strings when a message or caption is needed. The values follow no sequence, so each one
// is written out.
enum CopyGraphText {
    CgCaption = 6000,
    CgFont = 6197,
    CgName = 6002,
    CgFontSize = 6003,
    CgBold = 6198,
    CgItalic = 6199,
    CgSize = 6006,
    CgHeight = 6164,
    CgWidth = 6165,
    CgBars = 6009,
    CgLegend = 6166,
    CgBlackWhite = 6011,
    CgDuration = 6012,
    CgKind = 6013,
    CgStyle = 6014,
    CgSaveSize = 6015,
    CgLoadSize = 6016,
    CgDelete = 6017,
    CgSavedAs = 6018,
    CgNew = 6019,
    CgModeSave = 6020,
    CgModeLoad = 6021,
    CgModeDelete = 6022,
    CgUsedSet = 6023,
    CgNewSet = 6024,
    CgAskOverwrite = 6025,
    CgAskSaveNew = 6026,
    CgTitleSave = 6027,
    CgAskLoad = 6028,
    CgNamed = 6029,
    CgTitleLoad = 6030,
    CgAskDelete = 6031,
    CgTitleDelete = 6032,
    CgPictureIn = 6033,
    CgCancelled = 6034,
    CgMenuFile = 6035,
    CgSaveAs = 6036,
    CgMenuEdit = 6167,
    CgCopyObject = 6038,
    CgCopyBitmap = 6039,
    CgOptions = 6968,
    CgBmpFilter = 6977,
    CgSaveTitle = 6978,
    CgReplaceFile = 2359,
    CgTableFull = 7936,
    // The panels' own buttons read "ok" and "cancel"; the menu's command is the common "&Avbryt".
    CgOk = 247,
    CgCancel = 8124,
    CgMenuCancel = 287,
};
// Diagram kinds -2..1 in option order.
constexpr int KindTexts[4] = {6969, 6970, 6971, 6972};
// Layouts 1..6: day, night, side by side, one above the other, one graph, the whole day.
constexpr int LayoutTexts[6] = {481, 480, 6973, 6974, 6975, 6976};

// All three are shades of grey, so each reads the same whichever end of the number holds red.
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0;
constexpr std::uint32_t LightGrey = 0xE0E0E0;
// A window's size in twips: 15 twips a pixel at the screen's 96 dots per inch.
constexpr double TwipsPerPixel = 15.0;
// The name the font field starts with when no size set was kept yet.
const QString FirstFontName = QStringLiteral("Ariel");

// A figure in a box as the number boxes show one: the decimal sign of the user's locale, so that a font size
// of 10,5 reads as the user writes it.
QString plainNumber(double v)
{
    return NumberFieldText(v);
}

}  // namespace

CopyGraphForm::CopyGraphForm(CopyGraphContext context, QWidget* parent) : QMainWindow(parent, Qt::Window), c_(std::move(context))
{
    setObjectName(QStringLiteral("CopyGraphForm"));
    setProperty("Tag", int(CgCaption));
    // Closing hides the window instead of deleting it, so field values survive to the next showing
    // and the owner decides when it is destroyed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The rest of the program waits while the window is open.
    setWindowModality(Qt::ApplicationModal);
    // Must come before the next two steps: the callback returns Varak_, and the language texts are
    // set on controls that build makes.
    build();
    // The lambda holds this window's address, so it may not outlive the window; the destructor
    // takes it away again.
    c_.module.diagrams.copyGraphPicture = [this] { return Varak_; };
    SetFormLanguageTexts(*this, c_.texts);
}

CopyGraphForm::~CopyGraphForm()
{
    // The diagram code would otherwise keep a callback into a destroyed window. The module must
    // therefore still exist when the window goes.
    c_.module.diagrams.copyGraphPicture = nullptr;
}

// Creates every menu, panel and field once and connects them to their handlers. Nothing is drawn
// here, and the views inside holder_ get no layout; layoutPanels places them.
void CopyGraphForm::build()
{
    auto* file = Named(menuBar()->addMenu(QString()), QStringLiteral("MNUArkiv"), CgMenuFile);
    MNUSaveAs_ = Named(file->addAction(QString()), QStringLiteral("MNUSaveAs"), CgSaveAs);
    auto* edit = Named(menuBar()->addMenu(QString()), QStringLiteral("MNUedit"), CgMenuEdit);
    MNUCopy_ = Named(edit->addAction(QString()), QStringLiteral("MNUCopy"), CgCopyObject);
    auto* copyBmp = Named(edit->addAction(QString()), QStringLiteral("MNUCopyBMP"), CgCopyBitmap);
    auto* option = Named(edit->addAction(QString()), QStringLiteral("MNUOption"), CgOptions);
    auto* cancel = Named(edit->addAction(QString()), QStringLiteral("MNUCancel"), CgMenuCancel);
    connect(MNUSaveAs_, &QAction::triggered, this, [this] { MNUSaveAs_Click(); });
    connect(MNUCopy_, &QAction::triggered, this, [this] { MNUCopy_Click(); });
    connect(copyBmp, &QAction::triggered, this, [this] { MNUCopyBMP_Click(); });
    connect(option, &QAction::triggered, this, [this] { MNUOption_Click(); });
    connect(cancel, &QAction::triggered, this, [this] { MNUCancel_Click(); });

    // The chart's holder, the picture and the options panel are siblings in here and cover the
    // same area, so stacking order and visibility decide which one is seen.
    holder_ = new QWidget(this);
    setCentralWidget(holder_);
    CopyHolder_ = Named(new QWidget(holder_), QStringLiteral("CopyHolder"));
    Chart_ = Named(new charts::BarChartView(CopyHolder_), QStringLiteral("Chart"));
    Varak_ = Named(new PictureBox(holder_), QStringLiteral("Varak"));

    // The options panel scrolls where the window is smaller than the panel, so nothing of it is cut off.
    optionScroll_ = new QScrollArea(holder_);
    optionScroll_->setFrameShape(QFrame::NoFrame);
    optionScroll_->setWidgetResizable(true);
    // Made without a parent because the scroll area takes ownership of it in setWidget.
    OptionHolder_ = Named(new QWidget, QStringLiteral("OptionHolder"));
    OptionHolder_->setAutoFillBackground(true);
    optionScroll_->setWidget(OptionHolder_);
    auto* options = new QGridLayout(OptionHolder_);
    auto* ok = Named(new QPushButton(OptionHolder_), QStringLiteral("OptionHolderOk"), CgOk);
    auto* cancelOptions = Named(new QPushButton(OptionHolder_), QStringLiteral("OptionHolderCancel"), CgCancel);
    connect(ok, &QPushButton::clicked, this, [this] { OptionHolderOk_Click(); });
    connect(cancelOptions, &QPushButton::clicked, this, [this] { OptionHolderCancel_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancelOptions);
    buttons->addStretch(1);
    options->addLayout(buttons, 0, 0, 1, 2);

    auto* left = new QVBoxLayout;
    auto* fontFrame = Named(new QGroupBox(OptionHolder_), QStringLiteral("Frame2"), CgFont);
    auto* fontGrid = new QGridLayout(fontFrame);
    fontGrid->addWidget(Named(new QLabel(fontFrame), QStringLiteral("Label3"), CgName), 0, 0);
    FontNameData_ = Named(new QLineEdit(FirstFontName, fontFrame), QStringLiteral("FontNameData"));
    fontGrid->addWidget(FontNameData_, 0, 1);
    auto* browse = Named(new QPushButton(QStringLiteral("..."), fontFrame), QStringLiteral("FontBrows"));
    // Room for four dots in the current font plus 16 pixels, which keeps the three-dot button
    // narrow in any font size.
    browse->setFixedWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    connect(browse, &QPushButton::clicked, this, [this] { FontBrows_Click(); });
    fontGrid->addWidget(browse, 0, 2);
    fontGrid->addWidget(Named(new QLabel(fontFrame), QStringLiteral("Label2"), CgFontSize), 1, 0);
    FontSizeData_ = Named(new QLineEdit(QStringLiteral("12"), fontFrame), QStringLiteral("FontSizeData"));
    fontGrid->addWidget(FontSizeData_, 1, 1);
    FontBoldData_ = Named(new QCheckBox(fontFrame), QStringLiteral("FontBoldData"), CgBold);
    FontItalicData_ = Named(new QCheckBox(fontFrame), QStringLiteral("FontItalicData"), CgItalic);
    fontGrid->addWidget(FontBoldData_, 2, 0);
    fontGrid->addWidget(FontItalicData_, 2, 1);
    left->addWidget(fontFrame);

    auto* sizeFrame = Named(new QGroupBox(OptionHolder_), QStringLiteral("Frame3"), CgSize);
    auto* sizeGrid = new QGridLayout(sizeFrame);
    sizeGrid->addWidget(Named(new QLabel(sizeFrame), QStringLiteral("Label4"), CgHeight), 0, 0);
    HeightData_ = Named(new QLineEdit(QStringLiteral("0"), sizeFrame), QStringLiteral("HeightData"));
    sizeGrid->addWidget(HeightData_, 0, 1);
    sizeGrid->addWidget(Named(new QLabel(sizeFrame), QStringLiteral("Label1"), CgWidth), 1, 0);
    WidthData_ = Named(new QLineEdit(QStringLiteral("0"), sizeFrame), QStringLiteral("WidthData"));
    sizeGrid->addWidget(WidthData_, 1, 1);
    left->addWidget(sizeFrame);
    // The three numbers are stored as single-precision figures: a text beyond that range is refused with
    // a message and the box shows its last accepted value, so no infinity reaches the stored size sets.
    constexpr double SingleLargest = double(std::numeric_limits<float>::max());
    // The fields must exist before they are registered. Zero and negative numbers pass this range
    // check; chosenFont and setOuterTwips deal with them by falling back to 12 points and to the
    // present size. A text such as 1e39 lies above the largest float, about 3.4e38, and is
    // refused.
    fields_ = std::make_unique<NumberFields>(c_.prompt, c_.texts, this);
    fields_->addHeld(FontSizeData_, CgFontSize, -SingleLargest, SingleLargest);
    fields_->addHeld(HeightData_, CgHeight, -SingleLargest, SingleLargest);
    fields_->addHeld(WidthData_, CgWidth, -SingleLargest, SingleLargest);

    Frame6_ = Named(new QGroupBox(OptionHolder_), QStringLiteral("Frame6"), CgBars);
    auto* bars = new QVBoxLayout(Frame6_);
    LegendData_ = Named(new QCheckBox(Frame6_), QStringLiteral("LegendData"), CgLegend);
    LegendData_->setChecked(true);
    BW_ = Named(new QCheckBox(Frame6_), QStringLiteral("BW"), CgBlackWhite);
    bars->addWidget(LegendData_);
    bars->addWidget(BW_);
    left->addWidget(Frame6_);

    Frame4_ = Named(new QGroupBox(OptionHolder_), QStringLiteral("Frame4"), CgDuration);
    auto* layouts = new QVBoxLayout(Frame4_);
    for (int i = 0; i < 6; ++i) {
        VarakOption_[std::size_t(i)] =
            Named(new QRadioButton(Frame4_), QStringLiteral("VarakOption_%1").arg(i), LayoutTexts[i]);
        layouts->addWidget(VarakOption_[std::size_t(i)]);
    }
    // Side by side is the first choice. Form_Load does not touch these buttons, so a later choice
    // stays for the next showing.
    VarakOption_[2]->setChecked(true);
    left->addWidget(Frame4_);

    Frame5_ = Named(new QGroupBox(OptionHolder_), QStringLiteral("Frame5"), CgKind);
    auto* kinds = new QVBoxLayout(Frame5_);
    for (int i = 0; i < 4; ++i) {
        TypeOfVarak_[std::size_t(i)] =
            Named(new QRadioButton(Frame5_), QStringLiteral("TypeOfVarak_%1").arg(i), KindTexts[i]);
        // The clicked signal comes from the user and not from setChecked, so Form_Load can tick a
        // button without writing DiagramKind back.
        connect(TypeOfVarak_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { TypeOfVarak_Click(i); });
        kinds->addWidget(TypeOfVarak_[std::size_t(i)]);
    }
    left->addWidget(Frame5_);
    left->addStretch(1);
    options->addLayout(left, 1, 0);

    auto* styleFrame = Named(new QGroupBox(OptionHolder_), QStringLiteral("Frame1"), CgStyle);
    auto* style = new QVBoxLayout(styleFrame);
    auto* saveData = Named(new QPushButton(styleFrame), QStringLiteral("SaveData"), CgSaveSize);
    auto* loadData = Named(new QPushButton(styleFrame), QStringLiteral("LoadData"), CgLoadSize);
    auto* deleteData = Named(new QPushButton(styleFrame), QStringLiteral("Deletedata"), CgDelete);
    connect(saveData, &QPushButton::clicked, this, [this] { SaveData_Click(); });
    connect(loadData, &QPushButton::clicked, this, [this] { LoadData_Click(); });
    connect(deleteData, &QPushButton::clicked, this, [this] { Deletedata_Click(); });
    style->addWidget(saveData);
    style->addWidget(loadData);
    style->addWidget(deleteData);
    style->addStretch(1);
    options->addWidget(styleFrame, 1, 1);
    options->setColumnStretch(0, 1);

    // The size-set panel lies over the option groups.
    SavePic_ = Named(new QWidget(OptionHolder_), QStringLiteral("SavePic"));
    // The panel is a child of OptionHolder_ but not in its layout, so it needs a filled background
    // to hide the groups below and a geometry set by hand.
    SavePic_->setAutoFillBackground(true);
    auto* savePic = new QGridLayout(SavePic_);
    SavePicText_ = Named(new QLabel(SavePic_), QStringLiteral("SavePicText"), CgSavedAs);
    savePic->addWidget(SavePicText_, 0, 0, 1, 2);
    Storlekslista_ = Named(new QComboBox(SavePic_), QStringLiteral("Storlekslista"));
    Storlekslista_->setEditable(true);
    // The activated signal is sent for a user's choice and not for setCurrentIndex, which is why
    // the code calls Storlekslista_Click itself after changing the list.
    connect(Storlekslista_, &QComboBox::activated, this, [this] { Storlekslista_Click(); });
    // This signal also comes when the program changes the text. Signal blockers and the focus test
    // in Storlekslista_KeyUp keep such changes away from the name field.
    connect(Storlekslista_, &QComboBox::editTextChanged, this, [this] { Storlekslista_KeyUp(); });
    savePic->addWidget(Storlekslista_, 1, 0, 1, 2);
    SavePicName_ = Named(new QLineEdit(SavePic_), QStringLiteral("SavePicName"));
    savePic->addWidget(SavePicName_, 2, 0, 1, 2);
    forkl_ = Named(new QLabel(QStringLiteral("-"), SavePic_), QStringLiteral("forkl"));
    savePic->addWidget(forkl_, 3, 0, 1, 2);
    SavePicOk_ = Named(new QPushButton(SavePic_), QStringLiteral("SavePicOk"), CgOk);
    auto* savePicCancel = Named(new QPushButton(SavePic_), QStringLiteral("SavePicCancel"), CgCancel);
    connect(SavePicOk_, &QPushButton::clicked, this, [this] { SavePicOk_Click(); });
    connect(savePicCancel, &QPushButton::clicked, this, [this] { SavePicCancel_Click(); });
    savePic->addWidget(SavePicOk_, 4, 0);
    savePic->addWidget(savePicCancel, 4, 1);
    savePic->setRowStretch(5, 1);
    // Both panels are hidden explicitly, since child widgets otherwise appear together with their
    // window.
    SavePic_->hide();
    optionScroll_->hide();

    resize(640, 480);
}

// Gives the stacked views the whole inner area. Chart_ can take the same rectangle as its parent
// CopyHolder_ because both start at 0,0. SavePic_ follows OptionHolder_ instead, which may be
// larger than the visible part of the scroll area.
void CopyGraphForm::layoutPanels()
{
    const QRect inner(QPoint(0, 0), holder_->size());
    Chart_->setGeometry(inner);
    Varak_->setGeometry(inner);
    CopyHolder_->setGeometry(inner);
    optionScroll_->setGeometry(inner);
    SavePic_->setGeometry(QRect(QPoint(0, 0), OptionHolder_->size()));
    optionScroll_->raise();
}

// Returns the height first and the width second, both with the window frame included. An outer
// size of 640 by 480 pixels gives {7200, 9600}.
std::pair<float, float> CopyGraphForm::outerTwips() const
{
    const QRect outer = frameGeometry();
    return {float(outer.height() * TwipsPerPixel), float(outer.width() * TwipsPerPixel)};
}

// Takes the height first, in the same order as outerTwips returns it. The frame is subtracted
// because resize sets the inner size: 7200 twips are 480 pixels, and with a frame 30 pixels high
// the inner height becomes 450.
void CopyGraphForm::setOuterTwips(float height, float width)
{
    // The frame is part of the outer size; a size that is no positive number keeps the present one.
    const QSize frame = frameGeometry().size() - size();
    // A size beyond what a window can have is the largest one it can have.
    const auto pixels = [](float twips) { return int(std::lround(std::min(double(twips) / TwipsPerPixel, double(QWIDGETSIZE_MAX)))); };
    // Zero, negative, infinite and NaN values all fail this test and leave the height alone. The
    // limit inside pixels is applied before rounding, so the result fits an int.
    const int h = std::isfinite(height) && height > 0 ? pixels(height) - frame.height() : this->height();
    const int w = std::isfinite(width) && width > 0 ? pixels(width) - frame.width() : this->width();
    // The inner size never goes below 200 by 150 pixels, so a tiny stored or typed number still
    // leaves a usable window.
    resize(std::max(w, 200), std::max(h, 150));
}

// Prepares the window for a showing: restores set 0, ticks the current diagram kind, lays out the
// panels and draws. It also remembers the settings that closeEvent puts back, so it has to run
// before each showing.
void CopyGraphForm::Form_Load()
{
    // The language may have changed since the window was made.
    SetFormLanguageTexts(*this, c_.texts);
    // While this is set, a resize event leaves set 0 and the size boxes alone, so restoring the
    // stored size cannot write into the set being read.
    HoldSize_ = true;
    // Taken before DrawIt, which overwrites the setting with the state of the BW box.
    SavedBW_ = c_.settings.StaplesPropBW;
    SetIndex_ = 0;
    // Set 0 holds the window's own values from its last closing, not a set the user named. Without
    // it the fields keep what they show.
    if (c_.settings.StapleSizeDataIs(0)) {
        if (const std::shared_ptr<CopySizeClass> own = c_.settings.StapleSizeData(0)) {
            FontSizeData_->setText(plainNumber(own->Fontsize));
            FontNameData_->setText(own->FontName);
            FontBoldData_->setChecked(own->FontBold);
            FontItalicData_->setChecked(own->FontItalic);
            setOuterTwips(own->Height, own->Width);
            LegendData_->setChecked(own->Legend);
            BW_->setChecked(own->BW);
        }
    }
    HoldSize_ = false;
    SavedDiagramKind_ = c_.module.state.DiagramKind;
    // Kinds -2 to 1 belong to options 0 to 3, so kind -1 ticks option 1.
    const int kind = c_.module.state.DiagramKind;
    // Qt refuses to untick the checked button of an exclusive group. With exclusivity off for the
    // moment, each button takes exactly the state given, and a kind outside -2 to 1 leaves all
    // four unticked.
    for (int i = 0; i < 4; ++i)
        TypeOfVarak_[std::size_t(i)]->setAutoExclusive(false);
    for (int i = 0; i < 4; ++i)
        TypeOfVarak_[std::size_t(i)]->setChecked(kind + 2 == i);
    for (int i = 0; i < 4; ++i)
        TypeOfVarak_[std::size_t(i)]->setAutoExclusive(true);
    // The views need their sizes before DrawIt paints on them.
    layoutPanels();
    const auto [h, w] = outerTwips();
    // The boxes show the size the window really got, which can differ from the stored one after
    // the limits in setOuterTwips.
    HeightData_->setText(plainNumber(h));
    WidthData_->setText(plainNumber(w));
    DrawIt();
}

// Keeps the views, set 0 and the size boxes in step with the window, then redraws. Before the
// window is visible the drawing is left to Form_Load.
void CopyGraphForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutPanels();
    // Held while the options panel is open, so that dragging the window edge does not replace a
    // height or width the user is typing.
    if (!HoldSize_) {
        const auto [h, w] = outerTwips();
        if (const std::shared_ptr<CopySizeClass> own = c_.settings.StapleSizeData(0)) {
            own->Height = h;
            own->Width = w;
        }
        HeightData_->setText(plainNumber(h));
        WidthData_->setText(plainNumber(w));
    }
    if (isVisible())
        DrawIt();
}

// Builds the font for the chart's texts and for the font dialog from the four font fields. The
// painted picture does not use it; ScreenGraph passes the fields on through the settings.
QFont CopyGraphForm::chosenFont() const
{
    QFont font(FontNameData_->text());
    // Whole points, a half going to the even neighbour, any size a font takes; a size that is no positive
    // number keeps 12.
    const double size = std::nearbyint(NumValueOrZero(FontSizeData_->text()));
    // 10.5 becomes 10 and 11.5 becomes 12. A text that is no number counts as 0 and so gives 12,
    // as does 0.5, which rounds to 0.
    font.setPointSize(size >= 1 && size <= 32767 ? int(size) : 12);
    font.setBold(FontBoldData_->isChecked());
    font.setItalic(FontItalicData_->isChecked());
    return font;
}

// Redraws from the current fields. Modes 1 and 2 fill the bar chart through the callbacks, mode 3
// paints the picture; in any other mode, or with no viewMode callback, just the chart's font and
// legend are refreshed.
void CopyGraphForm::DrawIt()
{
    ProgramSettings& s = c_.settings;
    // Set before the drawing callbacks run, since the black-and-white choice is not among their
    // arguments.
    s.StaplesPropBW = BW_->isChecked();
    const int mode = c_.viewMode ? c_.viewMode() : 0;
    if (mode == 1 || mode == 2) {
        // More than tidying: shownPicture, MNUOption_Click and OptionHolderCancel_Click read this
        // visibility to tell which surface is in use.
        Varak_->hide();
        MNUCopy_->setEnabled(true);
        if (mode == 1 && c_.drawEnergy)
            c_.drawEnergy(*Chart_, s.StaplesPropEAuto, s.StaplesPropESort);
        if (mode == 2 && c_.drawPower)
            c_.drawPower(*Chart_, s.StaplesPropPAuto, s.StaplesPropPSort);
    } else if (mode == 3) {
        // A painted picture has no series to copy as a table, so the object command is off and the
        // bitmap command remains.
        MNUCopy_->setEnabled(false);
        for (int i = 0; i < 6; ++i) {
            if (!VarakOption_[std::size_t(i)]->isChecked())
                continue;
            Varak_->setGeometry(QRect(QPoint(0, 0), holder_->size()));
            Varak_->show();
            Varak_->raise();
            // Raising Varak_ has just put it above the options panel, so the panel must be raised
            // after it.
            optionScroll_->raise();
            ScreenGraph(std::int16_t(i + 1));
        }
    }
    // Read after the callbacks, so the font and legend chosen here win over whatever they put in
    // the specification.
    charts::BarChartSpec spec = Chart_->spec();
    spec.textFont = chosenFont();
    spec.legend = LegendData_->isChecked();
    Chart_->setSpec(spec);
}

// Paints the picture in one of the layouts 1 to 6, one step for each day part. The drawing
// functions get no layout or font argument; both are placed in the settings first, and the day
// part in the module's state.
void CopyGraphForm::ScreenGraph(std::int16_t layout)
{
    ProgramSettings& s = c_.settings;
    MainModule& m = c_.module;
    s.prints().ActivePrint = 0;
    // Holds for the duration of this drawing and is set back to 0 at the end. An early return
    // added in between would leave the layout switched on.
    s.VarakPropType = layout;
    // Cleared once before the loop and not inside it, so that the second day part does not wipe
    // out the first.
    Varak_->Cls();
    s.VarakPropFontName = FontNameData_->text();
    s.VarakPropFontBold = FontBoldData_->isChecked();
    // If the box holds no usable number, the size from the last drawing stays. Unlike in
    // chosenFont, fractions are kept here.
    s.VarakPropFontsize = float(fields_->value(FontSizeData_).value_or(s.VarakPropFontsize));
    s.VarakPropFontitalic = FontItalicData_->isChecked();
    // The day parts of the layout in drawing order, each with the day part its frame is drawn for.
    struct Step {
        std::int16_t part;
        std::int16_t frame;
    };
    std::vector<Step> steps;
    // Layouts 3 and 4 run the same steps and differ only through VarakPropType. Layout 5 draws
    // parts 1 and 2 but passes frame 0 for both, which puts them in one graph. An unknown layout
    // leaves the list empty and nothing is drawn.
    switch (layout) {
    case 1: steps = {{1, 1}}; break;
    case 2: steps = {{2, 2}}; break;
    case 3:
    case 4: steps = {{1, 1}, {2, 2}}; break;
    case 5: steps = {{1, 0}, {2, 0}}; break;
    case 6: steps = {{0, 0}}; break;
    default: break;
    }
    for (const Step& step : steps) {
        // Must be set first, because the preparation and scaling calls below take no day part as
        // argument.
        m.state.VarakIndex = step.part;
        m.PrepareDiagramPicture(White, Black);
        m.AutoScaleDiagrams();
        // The drawing functions are optional callbacks; one that is not set is skipped, since
        // calling an empty std::function throws.
        if (m.diagrams.Axlar)
            m.diagrams.Axlar(step.frame, White, Black, LightGrey);
        switch (m.state.DiagramKind) {
        case -2: if (m.diagrams.DrawIndoorTemp) m.diagrams.DrawIndoorTemp(0, false); break;
        case -1: if (m.diagrams.Draw_Build_Temp) m.diagrams.Draw_Build_Temp(0, false); break;
        case 0: if (m.diagrams.DrawKlimatTemp) m.diagrams.DrawKlimatTemp(-1, true); break;
        case 1: if (m.diagrams.DrawBuilding) m.diagrams.DrawBuilding(0, false); break;
        default: break;  // another kind gets its frame alone
        }
    }
    s.VarakPropType = 0;
}

// Gives the image of the surface in use: a deep copy of the painted picture, which later painting
// cannot change, or the chart rendered at its present screen size.
QImage CopyGraphForm::shownPicture() const
{
    if (Varak_->isVisible())
        return Varak_->picture().copy();
    return charts::ChartImage(Chart_->spec(), Chart_->size());
}

void CopyGraphForm::MNUCopy_Click()
{
    // The chart as an object: its picture for a document, its figures as a table for a spreadsheet.
    const charts::BarChartSpec& spec = Chart_->spec();
    // Tab-separated, with an empty corner cell. Series A and B with the category Jan, where A is
    // 12 and B has no value, give a first line of tab, A, tab, B and a second of Jan, tab, 12,
    // tab. The empty cell keeps the columns aligned when a series is shorter than the category
    // list.
    QString table;
    for (const charts::BarSeries& series : spec.series)
        table += QLatin1Char('\t') + series.name;
    table += QStringLiteral("\r\n");
    for (qsizetype row = 0; row < spec.categories.size(); ++row) {
        table += spec.categories[row];
        for (const charts::BarSeries& series : spec.series)
            table += QLatin1Char('\t') + (std::size_t(row) < series.values.size()
                                               ? EditableNumberText(series.values[std::size_t(row)], 'g', 7)
                                               : QString());
        table += QStringLiteral("\r\n");
    }
    // Not deleted here, because the clipboard takes ownership in setMimeData.
    auto* data = new QMimeData;
    data->setImageData(charts::ChartImage(spec, Chart_->size()));
    data->setText(table);
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setMimeData(data);
    // Copying ends the visit to the window; closeEvent then stores set 0 as for any other way of
    // closing.
    close();
}

void CopyGraphForm::MNUCopyBMP_Click()
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(shownPicture());
    close();
}

void CopyGraphForm::MNUSaveAs_Click()
{
    // Taken before the dialog opens, so the file gets the picture as it was when the command was
    // chosen.
    const QImage picture = shownPicture();
    FileChoice choice;
    choice.title = c_.texts.Strings(CgSaveTitle);
    choice.filter = c_.texts.Strings(CgBmpFilter);
    // A name typed without an extension gets ".bmp"; the dialog asked about replacing only the name as
    // typed, so a picture file of that name is replaced only when the user says so.
    const std::optional<QString> chosen =
        SaveFileWithExtension(c_.prompt, choice, QStringLiteral("bmp"), c_.texts.Strings(CgReplaceFile));
    if (!chosen || chosen->isEmpty()) {
        c_.prompt.message(c_.texts.Strings(CgCancelled));
        return;
    }
    const QString path = *chosen;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    // The BMP is encoded in memory first, and a failed encoding stops before the file is touched.
    // In that case the error text is still empty when it reaches ShowWriteFailed.
    if (!picture.save(&buffer, "BMP") || !WriteFileSafely(path, bytes, &error)) {
        ShowWriteFailed(c_.prompt, c_.texts, path, error);
        return;
    }
    c_.prompt.message(c_.texts.Strings(CgPictureIn) + QFileInfo(path).absoluteFilePath());
}

// Opens the options panel, and is called again by SavePicOk_Click to return to it after a set was
// used. The groups shown depend on the surface: layout and kind for the painted picture, legend
// and black-and-white for the chart.
void CopyGraphForm::MNUOption_Click()
{
    // Before the list is first filled its index is -1, and SetIndex_ becomes -1 here. The later
    // steps accept that value and treat it as entry 0.
    Storlekslista_Click();
    HoldSize_ = true;
    const bool diagram = Varak_->isVisible();
    Frame4_->setVisible(diagram);
    Frame5_->setVisible(diagram);
    Frame6_->setVisible(!diagram);
    // Copying and saving stay off until OptionHolderCancel_Click switches them on again.
    MNUSaveAs_->setEnabled(false);
    MNUCopy_->setEnabled(false);
    optionScroll_->show();
    optionScroll_->raise();
}

// Fills the font fields from the font dialog without redrawing; the drawing follows when the panel
// is accepted. No dialog callback, or a cancelled dialog, changes nothing.
void CopyGraphForm::FontBrows_Click()
{
    if (!c_.chooseFont)
        return;
    const std::optional<QFont> font = c_.chooseFont(chosenFont(), this);
    if (!font)
        return;
    FontSizeData_->setText(plainNumber(font->pointSizeF()));
    FontNameData_->setText(font->family());
    FontBoldData_->setChecked(font->bold());
    FontItalicData_->setChecked(font->italic());
}

void CopyGraphForm::TypeOfVarak_Click(int index)
{
    // Options 0 to 3 become kinds -2 to 1. The shared state changes at once, and closeEvent puts
    // the earlier kind back.
    if (index >= 0 && index < 4)
        c_.module.state.DiagramKind = std::int16_t(index - 2);
}

void CopyGraphForm::OptionHolderOk_Click()
{
    // Also what makes it valid to dereference the two values below without a test of their own.
    if (!fields_->checkAll())
        return;
    HoldSize_ = true;
    setOuterTwips(float(*fields_->value(HeightData_)), float(*fields_->value(WidthData_)));
    DrawIt();
    // Accepting ends with the same steps as cancelling: it releases HoldSize_, restores the menu
    // and hides both panels.
    OptionHolderCancel_Click();
}

void CopyGraphForm::OptionHolderCancel_Click()
{
    HoldSize_ = false;
    MNUSaveAs_->setEnabled(true);
    // The same rule as in DrawIt: the object command belongs to the chart.
    MNUCopy_->setEnabled(!Varak_->isVisible());
    SavePic_->hide();
    optionScroll_->hide();
}

// The mode is kept nowhere but in the caption that openSetPanel sets. The load and delete captions
// must therefore differ in every language, and any other text, such as the one the label starts
// with, counts as Save.
CopyGraphForm::SetMode CopyGraphForm::setMode() const
{
    const QString caption = SavePicText_->text();
    if (caption == c_.texts.Strings(CgModeLoad))
        return SetMode::Load;
    if (caption == c_.texts.Strings(CgModeDelete))
        return SetMode::Delete;
    return SetMode::Save;
}

void CopyGraphForm::openSetPanel(SetMode mode)
{
    // Has to come first, since Storlekslista_Click below asks setMode, which reads this caption.
    SavePicText_->setText(c_.texts.Strings(mode == SetMode::Save   ? CgModeSave
                                           : mode == SetMode::Load ? CgModeLoad
                                                                   : CgModeDelete));
    fillSetList();
    Storlekslista_Click();
    if (mode == SetMode::Delete && Storlekslista_->currentIndex() < 1)
        SavePicOk_->setEnabled(false);
    // With nothing chosen yet, the entry for a new set is shown. setCurrentIndex does not send
    // activated, so SetIndex_ stays -1, and SavePicOk_Click reads that as 0.
    if (Storlekslista_->currentIndex() == -1)
        Storlekslista_->setCurrentIndex(0);
    SavePicName_->setText(Storlekslista_->currentText());
    // The options panel may have changed size since the last layoutPanels, as its groups come and
    // go.
    SavePic_->setGeometry(QRect(QPoint(0, 0), OptionHolder_->size()));
    SavePic_->show();
    SavePic_->raise();
}

// Rebuilds the list so that entry n is size set n, with entry 0 standing for a new set. Three sets
// give four entries.
void CopyGraphForm::fillSetList()
{
    // Clearing and refilling an editable box changes its text, and each change would otherwise
    // call Storlekslista_KeyUp.
    const QSignalBlocker quiet(Storlekslista_);
    Storlekslista_->clear();
    Storlekslista_->addItem(c_.texts.Strings(CgNew));
    for (int n = 1; n <= c_.settings.stapleSizeDataNrOf; ++n) {
        const std::shared_ptr<CopySizeClass> set = c_.settings.StapleSizeData(n);
        // A missing set still gets an entry, with an empty name, so that the later entries keep
        // their numbers.
        Storlekslista_->addItem(set ? set->Name : QString());
    }
    // The remembered place may lie past the end of the new list: with three sets, 5 becomes 3.
    Storlekslista_->setCurrentIndex(std::clamp(SetIndex_, -1, int(Storlekslista_->count()) - 1));
}

void CopyGraphForm::SaveData_Click() { openSetPanel(SetMode::Save); }
void CopyGraphForm::LoadData_Click() { openSetPanel(SetMode::Load); }
void CopyGraphForm::Deletedata_Click() { openSetPanel(SetMode::Delete); }

// Takes the list's index over into SetIndex_ and brings the OK button and the line below into step
// with it. With four sets and the new entry chosen, the line shows number 5. Deleting needs an
// existing set, so OK is off there for the new entry.
void CopyGraphForm::Storlekslista_Click()
{
    const int i = Storlekslista_->currentIndex();
    SetIndex_ = i;
    if (i > 0) {
        SavePicOk_->setEnabled(true);
        forkl_->setText(c_.texts.Strings(CgUsedSet) + QString::number(i));
    } else {
        if (setMode() == SetMode::Delete)
            SavePicOk_->setEnabled(false);
        else
            SavePicOk_->setEnabled(true);
        forkl_->setText(c_.texts.Strings(CgNewSet) + QString::number(c_.settings.stapleSizeDataNrOf + 1));
    }
}

void CopyGraphForm::Storlekslista_KeyUp()
{
    // The typed text is the name to store; the chosen place stays.
    if (Storlekslista_->hasFocus())
        SavePicName_->setText(Storlekslista_->currentText());
}

// Carries out the save, load or delete the panel was opened for, after a question. Answering no
// leaves the panel open with nothing changed; otherwise the list is rebuilt and the options panel
// comes back.
void CopyGraphForm::SavePicOk_Click()
{
    if (SetIndex_ >= 0 && SetIndex_ < Storlekslista_->count()) {
        // Moving the list back to the chosen place also resets its text. Unblocked, that could
        // overwrite the name typed in SavePicName_.
        const QSignalBlocker quiet(Storlekslista_);
        Storlekslista_->setCurrentIndex(SetIndex_);
    }
    const int i = std::max(0, SetIndex_);
    ProgramSettings& s = c_.settings;
    const Texts& t = c_.texts;
    bool yes = false;
    switch (setMode()) {
    case SetMode::Save: {
        // The limit of 100 applies to new sets; with a full table an existing set can still be
        // overwritten.
        if (i == 0 && s.stapleSizeDataNrOf >= 100) {
            // Every place of the table is taken: the user is told, and nothing is stored.
            c_.prompt.message(t.Strings(CgTableFull), Buttons::Ok, Icon::Exclamation, t.Strings(CgTitleSave));
            return;
        }
        // A refused number is told before the question, and nothing is stored.
        if (!fields_->checkAll())
            return;
        const QString question = i != 0 ? t.Strings(CgAskOverwrite) + QString::number(i)
                                        : t.Strings(CgAskSaveNew) + QString::number(s.stapleSizeDataNrOf + 1);
        yes = c_.prompt.message(question, Buttons::YesNo, Icon::Question, t.Strings(CgTitleSave)) == Answer::Yes;
        if (!yes)
            return;
        if (i != 0) {
            SetIndex_ = i;
        } else {
            SetIndex_ = s.stapleSizeDataNrOf + 1;
            // The place has to be made before it is fetched and filled below.
            s.StapleSizeDataNew(SetIndex_);
        }
        if (const std::shared_ptr<CopySizeClass> set = s.StapleSizeData(SetIndex_)) {
            set->Name = SavePicName_->text();
            set->Fontsize = float(*fields_->value(FontSizeData_));
            set->FontName = FontNameData_->text();
            set->FontBold = FontBoldData_->isChecked();
            set->FontItalic = FontItalicData_->isChecked();
            set->Height = float(*fields_->value(HeightData_));
            set->Width = float(*fields_->value(WidthData_));
            set->Legend = LegendData_->isChecked();
        }
        // Raised just for a new set: with four sets, overwriting number 2 leaves the count at 4
        // and a new one makes it 5.
        if (s.stapleSizeDataNrOf < SetIndex_)
            s.stapleSizeDataNrOf = std::int16_t(SetIndex_);
        break;
    }
    case SetMode::Load: {
        // Entry 0 loads set 0, the values the window kept at its last closing.
        const std::shared_ptr<CopySizeClass> set = s.StapleSizeData(i);
        const QString name = set ? set->Name : QString();
        yes = c_.prompt.message(t.Strings(CgAskLoad) + QString::number(i) + t.Strings(CgNamed) + name, Buttons::YesNo,
                                Icon::Question, t.Strings(CgTitleLoad)) == Answer::Yes;
        if (!yes)
            return;
        // Loading fills the fields and no more. The window takes the new size and font when the
        // options panel is accepted.
        if (set) {
            FontSizeData_->setText(plainNumber(set->Fontsize));
            FontNameData_->setText(set->FontName);
            FontBoldData_->setChecked(set->FontBold);
            FontItalicData_->setChecked(set->FontItalic);
            HeightData_->setText(plainNumber(set->Height));
            WidthData_->setText(plainNumber(set->Width));
            LegendData_->setChecked(set->Legend);
        }
        break;
    }
    case SetMode::Delete: {
        const std::shared_ptr<CopySizeClass> set = s.StapleSizeData(i);
        const QString name = set ? set->Name : QString();
        yes = c_.prompt.message(t.Strings(CgAskDelete) + QString::number(i) + t.Strings(CgNamed) + name, Buttons::YesNo,
                                Icon::Question, t.Strings(CgTitleDelete)) == Answer::Yes;
        if (!yes)
            return;
        // Set 0 is never deleted here, since it belongs to the window itself.
        if (i > 0) {
            s.StapleSizeDataDelete(i);
            // The place before the deleted one becomes current: deleting 3 goes to 2, and deleting
            // 1 goes to the entry for a new set.
            SetIndex_ = i - 1;
        }
        break;
    }
    }
    // The list shows the sets as they are now, at the place just used.
    fillSetList();
    SavePic_->hide();
    // The list was refilled with its signals blocked, so this call also brings the OK button and
    // the set number up to date.
    MNUOption_Click();
}

// Leaves the options panel open underneath.
void CopyGraphForm::SavePicCancel_Click() { SavePic_->hide(); }

void CopyGraphForm::MNUCancel_Click() { close(); }

// Keeps the window's present values as set 0 for the next Form_Load. The size comes from the
// window itself and not from the boxes, which may hold a typed size that was never applied.
void CopyGraphForm::storeSlotZero()
{
    ProgramSettings& s = c_.settings;
    s.StapleSizeDataNew(0);
    const std::shared_ptr<CopySizeClass> own = s.StapleSizeData(0);
    if (!own)
        return;
    own->Name = SavePicName_->text();
    // No message is shown for an unusable number while closing; the value the set already has
    // stays.
    own->Fontsize = float(fields_->value(FontSizeData_).value_or(own->Fontsize));
    own->FontName = FontNameData_->text();
    own->FontBold = FontBoldData_->isChecked();
    own->FontItalic = FontItalicData_->isChecked();
    own->Legend = LegendData_->isChecked();
    own->BW = BW_->isChecked();
    const auto [h, w] = outerTwips();
    own->Height = h;
    own->Width = w;
}

// The copy commands, the cancel command and the window's own close button all end here.
void CopyGraphForm::closeEvent(QCloseEvent* event)
{
    // The kind chosen here was meant for this window, so the rest of the program gets its own
    // back.
    c_.module.state.DiagramKind = SavedDiagramKind_;
    storeSlotZero();
    // The user's choice lives on in set 0, which is written from the BW box just before, while the
    // shared setting returns to its value from Form_Load.
    c_.settings.StaplesPropBW = SavedBW_;
    // Closed with the panels hidden, so the next showing starts with the diagram.
    optionScroll_->hide();
    SavePic_->hide();
    QMainWindow::closeEvent(event);
}

}  // namespace kr7
