#include "input/construction/bygg_kon.h"

#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "input/construction/construction_pictures.h"
#include "input/construction/kon_floor.h"
#include "input/construction/kon_port.h"
#include "input/construction/kon_roof.h"
#include "input/construction/kon_wall.h"
#include "input/construction/kon_win.h"
#include "input/construction/val_ori.h"
#include "input/ground/ground_window.h"
#include "input/building_dialogs/thermal_bridge_wall_form.h"
#include "input/thermal_bridges/um_itegated.h"
#include "input/uvalue/wall_simple_form.h"
#include "input/uvalue/walls_list.h"
#include "model/envelope/simple_facades.h"
#include "model/envelope/um_class.h"
#include "model/project/input_ranges.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPalette>
#include <QColor>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <type_traits>

namespace kr7 {

namespace {

// Language texts of the window.
enum : int {
    TextOk = 286,
    TextCancel = 287,
    TextPrint = 38,
    TextFacades = 440,
    TextWindows = 444,
    TextRoof = 442,
    TextGroundSlab = 441,
    TextDoors = 439,
    TextBridges = 3604,
    TextSummary = 3628,
    TextInternalMass = 368,
    TextOrientation = 373,
    TextLeakage = 365,
    TextLeakageL0 = 3629,
    TextLeakageL20 = 3630,
    TextNaturalDraught = 3627,
    TextStoreys = 355,
    TextAreaPerStorey = 350,
    TextRoomHeight = 374,
    TextChangeDivision = 375,
    TextVolume = 372,
    TextUALine = 386,
    TextHeavinessLine = 385,
    TextReflection = 448,
    TextUAPrefix = 395,
    TextHeavinessPrefix = 397,
    TextDrawingUsed = 3980,
    TextUseNumbers = 3981,
    TextOpeningsTooLarge = 7542,
    TextEnvelopeOnly = 408,
    TextCannotCalculate = 409,
    TextNegativeReflection = 411,
    TextChangeAndRetry = 412,
    TextNoTotalArea = 413,
    TextFloorArea = 414,
    TextAngleLimit = 422,
    TextLeakageOrder = 388,
    TextKeepLeakage = 7543,
    TextLeakageTitle = 7544,
    TextAxisUnit = 7541,
    TextComesLater = 8200,
    TextCalculator = 8142,
    // The internal-mass classes heavy, medium and light; the own value has a text of its own.
    TextHeavyClass = 371,
    TextMediumClass = 370,
    TextLightClass = 369,
    TextOwnValue = 8544,
    TextWindowTitle = 8545,
    TextAreasPage = 8546,
    TextTotalArea = 8547,
    TextAreaPerPlane = 8548,
    TextAreaWhole = 8549,
    TextWalls = 8550,
    TextHours = 8551,
    TextPartsTooLarge = 8552,
    TextCapacity = 8553,
    TextFlowUnit = 8554,
    TextKiloUA = 8555,
    TextUA = 8556,
    TextAngleField = 8557,
    TextBack = 8558,
    TextGroundConstruction = 8559,
    TextEnvelopeApart = 9391,
    TextGraphicInputWhere = 3982,
    // The captions of the main window's menus on the road to the graphic input.
    TextFileMenu = 30,
    TextSettingsMenu = 7031,
    TextInputModeEntry = 7330,
    TextChangeToGraphic = 5256,
    TextHelpMenu = 117,
    TextAdministrationMenu = 9350,
    TextShowAllMenus = 9353,
};

// Help texts of the "?" buttons by the places they sit.
enum : int {
    HelpLeakage = 387,
    HelpOrientation = 3631,
    HelpTotalArea = 389,
    HelpVolume = 390,
    HelpInternalMass = 391,
    HelpAreas = 393,
    HelpBridges = 3632,
};

// The capacity the natural-draught system takes the leakage from.
constexpr int NaturalDraught = 5;

template <typename W>
W* named(W* w, const QString& name, int tag = 0)
{
    return Named(w, name, tag);
}

QPushButton* helpButton(QWidget* parent, int index)
{
    auto* b = named(new QPushButton(QStringLiteral("?"), parent), QStringLiteral("ask_%1").arg(index));
    b->setFixedWidth(28);
    return b;
}

// The property that marks the windows of the single parts among this window's children.
constexpr char PartWindowProperty[] = "kr7PartWindow";

// The construction window's own controls, not the windows over it.
void SetOwnControlsEnabled(QWidget& owner, bool enabled)
{
    for (QWidget* child : owner.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->setEnabled(enabled);
}

// The open window of that part among the owner's children. The part windows declare no meta-object of
// their own, so findChildren<Part*> would take any dialog for one: the type is checked here.
template <typename Part>
Part* OpenPartWindow(const QWidget& owner)
{
    for (QDialog* child : owner.findChildren<QDialog*>())
        if (auto* part = dynamic_cast<Part*>(child); part && part->isVisible())
            return part;
    return nullptr;
}

// Puts its window back over the middle of the main window each time the window becomes active.
class CentreWhenActive : public QObject {
public:
    CentreWhenActive(QWidget& window, std::function<void(QWidget&)> centre)
        : QObject(&window), window_(window), centre_(std::move(centre))
    {
        window.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::WindowActivate)
            centre_(window_);
        return false;
    }
    QWidget& window_;
    std::function<void(QWidget&)> centre_;
};

// Shows the window of one part of the building on the working copy, one at a time. The part window is
// not modal: the standard values and the calculators may put values into its boxes meanwhile. This
// window's own controls wait while it is open, whichever way it closes. It opens over the middle of the
// main window and, but for the doors window, which is placed there once, goes back there each time it
// becomes active.
template <typename Part, typename Hooks>
void ShowPartWindow(QWidget* owner, ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, Hooks hooks,
                    const std::function<void(QWidget&)>& centerInMain)
{
    if (Part* open = OpenPartWindow<Part>(*owner)) {
        open->raise();
        return;
    }
    auto* window = new Part(copy, prompt, texts, std::move(hooks), owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setProperty(PartWindowProperty, true);
    SetOwnControlsEnabled(*owner, false);
    QObject::connect(window, &QDialog::finished, owner, [owner] { SetOwnControlsEnabled(*owner, true); });
    window->show();
    if (centerInMain) {
        centerInMain(*window);
        if constexpr (!std::is_same_v<Part, Kon_Port>)
            new CentreWhenActive(*window, centerInMain);
    }
}

}  // namespace

Bygg_kon::Bygg_kon(ProjectModel& project, Prompt& prompt, const Texts& texts, ByggKonHooks hooks, QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt), texts_(texts), hooks_(std::move(hooks)),
      copy_(std::make_unique<ConstructionWorkingCopy>(&texts)), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("Bygg_kon"));
    setProperty("Tag", TextWindowTitle);
    setModal(false);
    build();
    declareFields();
    watchForChanges();
    SetFormLanguageTexts(*this, texts_);
    // The translation puts the tooltips of buttons from their captions; the later ones keep theirs.
    for (auto* b : findChildren<QPushButton*>())
        if (b->property("ComesLater").toBool())
            b->setToolTip(texts_.Strings(TextComesLater));
}

Bygg_kon::~Bygg_kon() = default;

void Bygg_kon::build()
{
    auto* layout = new QVBoxLayout(this);
    tabs_ = named(new QTabWidget(this), QStringLiteral("BuildingTabs"));
    tabs_->addTab(buildMainPage(), QString());
    tabs_->addTab(buildAreasPage(), QString());
    tabs_->addTab(buildSummaryPage(), QString());
    const int tabTexts[] = {TextWindowTitle, TextAreasPage, TextSummary};
    for (int i = 0; i < 3; ++i)
        tabs_->tabBar()->setTabData(i, tabTexts[i]);
    layout->addWidget(tabs_);
    // The summary is worked out whenever its tab comes to the front, also when the tab itself is
    // clicked: it always shows the working copy as it stands.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 2)
            ShowEnvelopeSummary();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* okButton = named(new QPushButton(this), QStringLiteral("Ok"), TextOk);
    auto* cancelButton = named(new QPushButton(this), QStringLiteral("cancel"), TextCancel);
    cancelButton->setProperty("CancelsInput", true);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
}

QWidget* Bygg_kon::buildMainPage()
{
    auto* page = named(new QWidget, QStringLiteral("MainPage"));
    auto* pageLayout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    pageLayout->addLayout(row, 1);

    // The part buttons and the UA lines.
    auto* left = new QVBoxLayout;
    auto* facades = named(new QPushButton(page), QStringLiteral("FASADER"), TextFacades);
    connect(facades, &QPushButton::clicked, this, [this] { openWalls(); });
    left->addWidget(facades);
    auto* windows = named(new QPushButton(page), QStringLiteral("WINDOWS"), TextWindows);
    connect(windows, &QPushButton::clicked, this, [this] { openWindows(); });
    left->addWidget(windows);
    auto* roof = named(new QPushButton(page), QStringLiteral("ROOF"), TextRoof);
    connect(roof, &QPushButton::clicked, this,
            [this] { openPart<Kon_roof>(QStringLiteral("Tak"), QStringLiteral(" - Tak"), 3, false); });
    left->addWidget(roof);
    auto* ground = named(new QPushButton(page), QStringLiteral("BFLOOR"), TextGroundSlab);
    connect(ground, &QPushButton::clicked, this, [this] { BFLOOR_Click(); });
    left->addWidget(ground);
    auto* doors = named(new QPushButton(page), QStringLiteral("DOORS"), TextDoors);
    connect(doors, &QPushButton::clicked, this,
            [this] { openPart<Kon_Port>(QStringLiteral("Portar"), QStringLiteral(" - Port"), -1, true); });
    left->addWidget(doors);
    auto* bridges = named(new QPushButton(page), QStringLiteral("BRIGES"), TextBridges);
    connect(bridges, &QPushButton::clicked, this, [this] { openThermalBridges(); });
    left->addWidget(bridges);
    auto* floor = named(new QPushButton(page), QStringLiteral("FLOOR"), TextAreasPage);
    connect(floor, &QPushButton::clicked, this, [this] {
        tabs_->setCurrentIndex(1);
        areaChanged();
    });
    left->addWidget(floor);
    auto* refView = named(new QPushButton(page), QStringLiteral("RefView"), TextSummary);
    connect(refView, &QPushButton::clicked, this, [this] {
        GraphicdataActiveL_->hide();
        GraphicdataActiveCom_->hide();
        showSummaryTab();
    });
    left->addWidget(refView);
    // The regulation text window's button; every activation hides it again.
    auto* bbrview = named(new QPushButton(page), QStringLiteral("bbrview"), 6326);
    connect(bbrview, &QPushButton::clicked, this, [this] {
        if (hooks_.regulationText)
            hooks_.regulationText();
    });
    bbrview->hide();
    left->addWidget(bbrview);
    // The facade list: the simple input of one facade at a time.
    auto* facadeList = named(new QPushButton(page), QStringLiteral("new"), TextWalls);
    connect(facadeList, &QPushButton::clicked, this, [this] { openFacadeList(); });
    left->addWidget(facadeList);
    left->addStretch();
    // The UA lines under the whole page.
    auto* lines = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        ua_text_[i] = named(new QLabel(page), QStringLiteral("ua_text_%1").arg(i));
        lines->addWidget(ua_text_[i]);
        lines->addSpacing(24);
    }
    lines->addWidget(helpButton(page, 10));
    lines->addStretch();
    lines->addWidget(calculatorButton(page, 0));
    pageLayout->addLayout(lines);
    // Where the building is drawn instead of described with figures: the road through the main menus.
    graphicInputWhere_ = named(new QLabel(page), QStringLiteral("GraphicInputWhere"));
    graphicInputWhere_->setWordWrap(true);
    pageLayout->addWidget(graphicInputWhere_);
    connect(page->findChild<QPushButton*>(QStringLiteral("ask_10")), &QPushButton::clicked, this,
            [this] { help(HelpBridges); });
    row->addLayout(left, 1);

    // Internal mass and leakage.
    auto* middle = new QVBoxLayout;
    auto* mass = named(new QGroupBox(page), QStringLiteral("Frame3D3"), TextInternalMass);
    auto* massGrid = new QGridLayout(mass);
    const int massTexts[4] = {TextHeavyClass, TextMediumClass, TextLightClass, TextOwnValue};
    for (int i = 0; i < 4; ++i) {
        Tyngd_[i] = named(new QRadioButton(mass), QStringLiteral("Tyngd_%1").arg(i), massTexts[i]);
        massGrid->addWidget(Tyngd_[i], i / 2, i % 2);
        connect(Tyngd_[i], &QRadioButton::toggled, this, [this, i](bool on) { massChosen(i, on); });
        // A click, also on the option already chosen, applies the class's preset.
        connect(Tyngd_[i], &QRadioButton::clicked, this, [this, i] { massClicked(i); });
    }
    massGrid->addWidget(named(new QLabel(mass), QStringLiteral("fleffektLabel"), TextCapacity), 2, 0);
    fleffekt_ = named(new QLineEdit(mass), QStringLiteral("fleffekt"));
    massGrid->addWidget(fleffekt_, 2, 1);
    EValIM_ = named(new QLineEdit(mass), QStringLiteral("EValIM"));
    EValIMSort_ = named(new QLabel(mass), QStringLiteral("EValIMSort"), TextHours);
    auto* own = new QHBoxLayout;
    own->addWidget(EValIM_);
    own->addWidget(EValIMSort_);
    massGrid->addLayout(own, 3, 1);
    auto* massHelp = helpButton(mass, 4);
    massGrid->addWidget(massHelp, 3, 0, Qt::AlignLeft);
    connect(massHelp, &QPushButton::clicked, this, [this] { help(HelpInternalMass); });
    connect(fleffekt_, &QLineEdit::textChanged, this, [this] { capacityChanged(); });
    // The own time constant goes into the copy as it is given, rounded to whole hours: choosing the own
    // value again after a class proposes it.
    connect(EValIM_, &QLineEdit::textChanged, this, [this] {
        if (loading_.isSet())
            return;
        if (const auto hours = fields_.value(EValIM_))
            copy_->Lv_InternalMassHoursEdit = static_cast<std::int16_t>(std::nearbyint(*hours));
    });
    middle->addWidget(mass);

    // The leakage frame, with the notice that covers it when natural draught is chosen.
    auto* leakHolder = new QWidget(page);
    auto* stack = new QVBoxLayout(leakHolder);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* leak = named(new QGroupBox(leakHolder), QStringLiteral("Frame1"), TextLeakage);
    leakFrame_ = leak;
    auto* leakGrid = new QGridLayout(leak);
    auto* l0 = named(new QLabel(leak), QStringLiteral("leakingtext"), TextLeakageL0);
    auto* l20 = named(new QLabel(leak), QStringLiteral("leakfakttext"), TextLeakageL20);
    leaking_ = named(new QLineEdit(leak), QStringLiteral("leaking"));
    leakfakt_ = named(new QLineEdit(leak), QStringLiteral("leakfakt"));
    leakingexpl_ = named(new QLabel(QStringLiteral("-"), leak), QStringLiteral("leakingexpl"));
    leakfaktexpl_ = named(new QLabel(QStringLiteral("-"), leak), QStringLiteral("leakfaktexpl"));
    leakGrid->addWidget(l0, 0, 0, 1, 2);
    leakGrid->setColumnStretch(0, 1);
    leakGrid->addWidget(leaking_, 1, 0);
    leakGrid->addWidget(leakingexpl_, 1, 1);
    leakGrid->addWidget(l20, 2, 0, 1, 2);
    leakGrid->addWidget(leakfakt_, 3, 0);
    leakGrid->addWidget(leakfaktexpl_, 3, 1);
    LeakingPicture_ = named(new LeakagePicture(leak), QStringLiteral("LeakingPicture"));
    leakGrid->addWidget(LeakingPicture_, 4, 0, 1, 3);
    auto* leakHelp = helpButton(leak, 0);
    leakGrid->addWidget(leakHelp, 0, 2, Qt::AlignRight | Qt::AlignTop);
    connect(leakHelp, &QPushButton::clicked, this, [this] { help(HelpLeakage); });
    HideLeakage_ = named(new QLabel(leakHolder), QStringLiteral("HideLeakageLabel"), TextNaturalDraught);
    HideLeakage_->setWordWrap(true);
    HideLeakage_->setAlignment(Qt::AlignCenter);
    HideLeakage_->setFrameShape(QFrame::Box);
    stack->addWidget(leak);
    stack->addWidget(HideLeakage_);
    for (QLineEdit* box : {leaking_, leakfakt_})
        connect(box, &QLineEdit::textChanged, this, [this] {
            showLeakageFlows();
            DrawLeaking();
        });
    middle->addWidget(leakHolder, 1);
    row->addLayout(middle, 2);

    // The house sketch and the orientation.
    auto* right = new QVBoxLayout;
    Husbild_ = named(new HouseSketch(page), QStringLiteral("Husbild"));
    right->addWidget(Husbild_, 1);
    auto* orientation = named(new QGroupBox(page), QStringLiteral("Frame2"), TextOrientation);
    auto* og = new QGridLayout(orientation);
    og->addWidget(named(new QLabel(orientation), QStringLiteral("vinkLabel"), TextAngleField), 0, 0);
    vink_ = named(new QLineEdit(orientation), QStringLiteral("vink"));
    vink_->setMinimumWidth(60);
    og->addWidget(vink_, 0, 1);
    auto* turn = named(new QPushButton(orientation), QStringLiteral("Command3D3"), TextOrientation);
    connect(turn, &QPushButton::clicked, this, [this] { openOrientation(); });
    og->addWidget(turn, 1, 0);
    auto* orientationHelp = helpButton(orientation, 1);
    og->addWidget(orientationHelp, 1, 1, Qt::AlignLeft);
    connect(orientationHelp, &QPushButton::clicked, this, [this] { help(HelpOrientation); });
    connect(vink_, &QLineEdit::editingFinished, this, [this] { angleLeft(); });
    right->addWidget(orientation);

    // Values the window keeps without showing them: the ground reflection, the roof shape of the
    // sketch and the standard-values flags of facades, windows, floor structure, roof and ground slab.
    refl_ = named(new QLineEdit(page), QStringLiteral("refl"));
    refl_->hide();
    vind_ = named(new QCheckBox(page), QStringLiteral("vind"));
    vind_->hide();
    const char* const defaults[5] = {"Defval_fas", "Defval_fon", "Defval_bjl", "Defval_tak", "Defval_bop"};
    for (int i = 0; i < 5; ++i) {
        Defval_[i] = named(new QCheckBox(page), QString::fromLatin1(defaults[i]));
        Defval_[i]->hide();
    }
    row->addLayout(right, 1);
    return page;
}

QWidget* Bygg_kon::buildAreasPage()
{
    auto* page = named(new QWidget, QStringLiteral("AREAS"));
    auto* grid = new QGridLayout(page);
    AreaPerPlane_[0] = named(new QCheckBox(page), QStringLiteral("AreaPerPlane_0"), TextAreaPerPlane);
    AreaPerPlane_[1] = named(new QCheckBox(page), QStringLiteral("AreaPerPlane_1"), TextAreaWhole);
    grid->addWidget(AreaPerPlane_[0], 0, 0, 1, 2);
    grid->addWidget(AreaPerPlane_[1], 1, 0, 1, 2);
    for (int i = 0; i < 2; ++i)
        connect(AreaPerPlane_[i], &QCheckBox::toggled, this, [this, i](bool on) { areaModeChanged(i, on); });

    auto frame = [page](const QString& name, int tag, QLineEdit*& box, const QString& boxName) {
        auto* g = named(new QGroupBox(page), name, tag);
        auto* l = new QHBoxLayout(g);
        box = named(new QLineEdit(g), boxName);
        l->addWidget(box, 1);
        return g;
    };
    kant_[1] = frame(QStringLiteral("kant_4"), TextStoreys, fvarde3_, QStringLiteral("fvarde_3"));
    kant_[0] = frame(QStringLiteral("kant_1"), TextAreaPerStorey, fvarde0_, QStringLiteral("fvarde_0"));
    auto* heights = frame(QStringLiteral("hppframe"), TextRoomHeight, hpp_, QStringLiteral("hpp"));
    // The storey division: the storeys window with the floor area per storey and the storeys above
    // ground, which sets the total area.
    auto* division = named(new QPushButton(heights), QStringLiteral("chdiv"), TextChangeDivision);
    connect(division, &QPushButton::clicked, this,
            [this] { openPart<Kon_floor>(QStringLiteral("Plan"), QStringLiteral(" - Pl"), 2, false); });
    heights->layout()->addWidget(division);
    auto* total = frame(QStringLiteral("totytframe"), TextTotalArea, totyta_, QStringLiteral("totyta"));
    auto* volume = frame(QStringLiteral("Frame3D4"), TextVolume, voltext_, QStringLiteral("voltext"));
    auto* areasHelp = helpButton(page, 9);
    auto* totalHelp = helpButton(total, 2);
    auto* volumeHelp = helpButton(volume, 3);
    total->layout()->addWidget(totalHelp);
    volume->layout()->addWidget(volumeHelp);
    connect(areasHelp, &QPushButton::clicked, this, [this] { help(HelpAreas); });
    connect(totalHelp, &QPushButton::clicked, this, [this] { help(HelpTotalArea); });
    connect(volumeHelp, &QPushButton::clicked, this, [this] { help(HelpVolume); });
    grid->addWidget(kant_[1], 2, 0);
    grid->addWidget(kant_[0], 2, 1);
    grid->addWidget(total, 3, 0);
    grid->addWidget(heights, 3, 1);
    grid->addWidget(volume, 4, 0);
    auto* helpAndCalculator = new QHBoxLayout;
    helpAndCalculator->addWidget(areasHelp);
    helpAndCalculator->addWidget(calculatorButton(page, 1));
    helpAndCalculator->addStretch();
    grid->addLayout(helpAndCalculator, 5, 0);
    auto* back = named(new QPushButton(page), QStringLiteral("OK_AREAS"), TextOk);
    connect(back, &QPushButton::clicked, this, [this] { tabs_->setCurrentIndex(0); });
    grid->addWidget(back, 5, 1, Qt::AlignRight);
    // The facades, roof and slab keep the areas their own windows give them: the storeys and the room
    // height change the floor area and the volume only, and the user is told so here.
    auto* apart = named(new QLabel(page), QStringLiteral("EnvelopeApart"), TextEnvelopeApart);
    apart->setWordWrap(true);
    grid->addWidget(apart, 6, 0, 1, 2);
    grid->setRowStretch(7, 1);

    connect(fvarde0_, &QLineEdit::textChanged, this, [this] { storeysOrAreaChanged(); });
    connect(fvarde3_, &QLineEdit::textChanged, this, [this] { storeysOrAreaChanged(); });
    // Typing a storey count or an area per storey switches to that way of giving the area.
    for (QLineEdit* box : {fvarde0_, fvarde3_})
        connect(box, &QLineEdit::textEdited, this, [this] { AreaPerPlane_[0]->setChecked(true); });
    connect(totyta_, &QLineEdit::textEdited, this, [this] { AreaPerPlane_[1]->setChecked(true); });
    connect(totyta_, &QLineEdit::textChanged, this, [this] { areaChanged(); });
    connect(hpp_, &QLineEdit::textChanged, this, [this] { heightChanged(); });
    connect(voltext_, &QLineEdit::textChanged, this, [this] { volumeChanged(); });
    voltext_->installEventFilter(this);
    hpp_->installEventFilter(this);
    return page;
}

QWidget* Bygg_kon::buildSummaryPage()
{
    auto* page = named(new QWidget, QStringLiteral("GraphicdataActive"));
    auto* layout = new QVBoxLayout(page);
    GraphicdataActiveL_ = named(new QLabel(page), QStringLiteral("GraphicdataActiveL"), TextDrawingUsed);
    GraphicdataActiveL_->setWordWrap(true);
    layout->addWidget(GraphicdataActiveL_);
    auto* useNumbers = named(new QPushButton(page), QStringLiteral("GraphicdataActiveCom"), TextUseNumbers);
    GraphicdataActiveCom_ = useNumbers;
    connect(useNumbers, &QPushButton::clicked, this, [this] {
        // From now on the building is described by the numeric input.
        if (hooks_.useNumericInput)
            hooks_.useNumericInput();
        GraphicdataActiveL_->hide();
        GraphicdataActiveCom_->hide();
        tabs_->setCurrentIndex(0);
    });
    layout->addWidget(useNumbers, 0, Qt::AlignLeft);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    BuildEnvelopeSummaryTable(*page, *grid, summaryCell_, true);
    layout->addLayout(grid);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    auto* print = named(new QPushButton(page), QStringLiteral("UMPrint"), TextPrint);
    connect(print, &QPushButton::clicked, this, [this] { UMPrint_Click(); });
    auto* back = named(new QPushButton(page), QStringLiteral("Return"), TextBack);
    connect(back, &QPushButton::clicked, this, [this] {
        // With the geometry from the drawing the summary is all the window shows: leaving it leaves
        // the window.
        if (fromDrawing())
            reject();
        else
            tabs_->setCurrentIndex(0);
    });
    buttons->addWidget(print);
    buttons->addStretch();
    buttons->addWidget(back);
    layout->addLayout(buttons);
    return page;
}

void Bygg_kon::declareFields()
{
    // The fields whose values a run checks take the run's ranges.
    ConstructionWorkingCopy& c = *copy_;
    auto text = [](double v) { return NumberFieldText(v); };
    // Any storage value that is not negative: an own time constant of up to 32767 hours makes one of
    // 1.18e9, which the box shows at the next opening.
    fields_.add(fleffekt_, TextCapacity, input_ranges::NotNegative.min, input_ranges::NotNegative.max,
                [&c] { return double(c.StoreCapacityEdit); },
                [&c](double v) { c.StoreCapacityEdit = float(v); }, text);
    // The time constant is held as a whole number of hours (Integer).
    fields_.addHeld(EValIM_, TextHours, 0, 32767);
    fields_.add(leaking_, TextLeakageL0, input_ranges::Leakage.min, input_ranges::Leakage.max, [&c] { return double(c.Kr_LeakingEdit); },
                [&c](double v) { c.Kr_LeakingEdit = float(v); }, text);
    fields_.add(leakfakt_, TextLeakageL20, input_ranges::Leakage.min, input_ranges::Leakage.max, [&c] { return double(c.Kr_Leaking2Edit); },
                [&c](double v) { c.Kr_Leaking2Edit = float(v); }, text);
    fields_.add(vink_, TextAngleField, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, [&c] { return double(c.ByggnadsVinkelEdit); },
                [&c](double v) { c.ByggnadsVinkelEdit = float(v); }, text);
    fields_.add(refl_, TextReflection, 0, 1, [&c] { return double(c.Kv_MarkReflektionEdit); },
                [&c](double v) { c.Kv_MarkReflektionEdit = float(v); }, text);
    fields_.add(fvarde0_, TextAreaPerStorey, 0, input_ranges::FloorArea.max, [&c] { return double(c.Kr_FloorEdit(0)); },
                [&c](double v) { c.Kr_FloorEdit(0) = float(v); }, text);
    fields_.add(fvarde3_, TextStoreys, 0, input_ranges::SingleMax, [&c] { return double(c.Kr_FloorEdit(3)); },
                [&c](double v) { c.Kr_FloorEdit(3) = float(envelope::StoreysAboveGroundOf(v)); }, text);
    fields_.addHeld(hpp_, TextRoomHeight, 0, input_ranges::SingleMax);
    fields_.add(totyta_, TextTotalArea, input_ranges::FloorArea.min, input_ranges::FloorArea.max, [&c] { return double(c.Kr_TotalytaEdit); },
                [&c](double v) { c.Kr_TotalytaEdit = float(v); }, text);
    fields_.add(voltext_, TextVolume, input_ranges::Volume.min, input_ranges::Volume.max, [&c] { return double(c.Kr_VOLYMEdit); },
                [&c](double v) { c.Kr_VOLYMEdit = float(v); }, text);
}

void Bygg_kon::watchForChanges()
{
    for (auto* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textChanged, this, [this] { markChanged(); });
    for (auto* box : findChildren<QAbstractButton*>())
        if (box->isCheckable())
            connect(box, &QAbstractButton::toggled, this, [this] { markChanged(); });
}

void Bygg_kon::markChanged()
{
    if (!loading_.isSet())
        changed_ = true;
}

void Bygg_kon::Show()
{
    // A thermal-bridge window still open on the old copy is dropped with it.
    if (thermalBridges_ && thermalBridges_->isVisible())
        thermalBridges_->reject();
    copy_->load(project_);
    changed_ = false;
    changedParts_.clear();
    storeEffectBefore_ = 0;
    RecalcDone = 0;
    showCopy();
    // The ground button names the ground window the marker file chooses.
    if (auto* ground = findChild<QPushButton*>(QStringLiteral("BFLOOR"))) {
        const int caption = hooks_.groundConstructionChosen && hooks_.groundConstructionChosen()
                                ? TextGroundConstruction
                                : TextGroundSlab;
        ground->setProperty("Tag", caption);
        ground->setText(texts_.Strings(caption));
    }
    if (hooks_.opened)
        hooks_.opened();
    if (auto* bbrview = findChild<QPushButton*>(QStringLiteral("bbrview")))
        bbrview->hide();
    // The thermal-bridge button stands out from the other part buttons in capitals.
    if (auto* bridges = findChild<QPushButton*>(QStringLiteral("BRIGES")))
        bridges->setText(texts_.Strings(TextBridges).toUpper());
    if (!shownOnce_) {
        // Wrapped texts ask for their height only once they are laid out: the first opening makes
        // room for all of them.
        shownOnce_ = true;
        adjustSize();
        resize(std::max(width(), 1000), std::max(height(), 620));
    }
    show();
    // Over the middle of the main window at every opening.
    if (hooks_.centerInMain)
        hooks_.centerInMain(*this);
    raise();
    activateWindow();
}

void Bygg_kon::showCopy()
{
    const EditMark::Scope scope(loading_);
    ConstructionWorkingCopy& c = *copy_;
    fields_.showAll();
    lastAngleText_ = vink_->text();
    // The room height follows from the volume and the area.
    if (c.Kr_TotalytaEdit != 0)
        hpp_->setText(NumberFieldText(std::floor(double(c.Kr_VOLYMEdit) / c.Kr_TotalytaEdit * 1000 + 0.5) / 1000));
    else
        hpp_->clear();
    showVolumeColours();
    vind_->setChecked(c.Bl_VindEdit != 0);
    for (int i = 0; i < 5; ++i)
        Defval_[i]->setChecked(c.Pl_stdkompEdit(i) != 0);

    // The internal mass: the own time constant, or the class of the stored capacity.
    const int mode = c.Lv_InternalMassModeEdit == envelope::OwnInternalMass
                         ? envelope::OwnInternalMass
                         : envelope::InternalMassClassOf(c.StoreCapacityEdit);
    Tyngd_[mode]->setChecked(true);
    const bool own = mode == envelope::OwnInternalMass;
    EValIM_->setText(own ? NumberFieldText(c.Lv_InternalMassHoursEdit) : QString());
    EValIM_->setVisible(own);
    EValIMSort_->setVisible(own);

    const bool perStorey = c.AreaPerPlaneModeEdit != 0;
    AreaPerPlane_[0]->setChecked(perStorey);
    AreaPerPlane_[1]->setChecked(!perStorey);
    for (QWidget* k : kant_)
        k->setVisible(perStorey);
    totyta_->setEnabled(!perStorey);

    const bool naturalDraught = hooks_.systemOfDay && hooks_.systemOfDay() == NaturalDraught;
    HideLeakage_->setVisible(naturalDraught);
    leakFrame_->setVisible(!naturalDraught);

    showUALines();
    showLeakageFlows();
    showGraphicInputRoad();
    DrawLeaking();
    drawHouse();
    if (fromDrawing()) {
        GraphicdataActiveL_->show();
        GraphicdataActiveCom_->show();
        showSummaryTab();
    } else {
        GraphicdataActiveL_->hide();
        GraphicdataActiveCom_->hide();
        tabs_->setCurrentIndex(0);
    }
}

bool Bygg_kon::fromDrawing() const { return hooks_.geometryFromDrawing && hooks_.geometryFromDrawing(); }

QString Bygg_kon::areaText(double v) const { return NumberFieldText(v); }

void Bygg_kon::areaChanged()
{
    if (loading_.isSet())
        return;
    const std::optional<double> area = fields_.value(totyta_);
    if (!area)
        return;
    // An area of 0 would leave the results per m² without meaning: it becomes 1.
    if (*area == 0) {
        totyta_->setText(QStringLiteral("1"));
        return;
    }
    if (copy_->Bl_VolChangeEdit != -1) {
        if (const auto height = fields_.value(hpp_))
            voltext_->setText(areaText(std::floor(*height * *area)));
    } else if (const auto volume = fields_.value(voltext_)) {
        hpp_->setText(areaText(std::floor(*volume / *area * 1000 + 0.5) / 1000));
    }
    showLeakageFlows();
}

void Bygg_kon::heightChanged()
{
    if (loading_.isSet() || copy_->Bl_VolChangeEdit == -1)
        return;
    const auto height = fields_.value(hpp_);
    const auto area = fields_.value(totyta_);
    if (height && area)
        voltext_->setText(areaText(std::floor(*height * *area)));
}

void Bygg_kon::volumeChanged()
{
    if (loading_.isSet())
        return;
    showLeakageFlows();
    if (copy_->Bl_VolChangeEdit != -1)
        return;
    const auto volume = fields_.value(voltext_);
    const auto area = fields_.value(totyta_);
    if (volume && area && *area != 0)
        hpp_->setText(areaText(std::floor(*volume / *area * 1000 + 0.5) / 1000));
}

void Bygg_kon::volumeClicked(bool twice)
{
    if (twice) {
        // The volume goes back to the program: the default room height times the area.
        copy_->Bl_VolChangeEdit = 0;
        if (const auto area = fields_.value(totyta_))
            voltext_->setText(areaText(*area * 2.7));
    } else {
        copy_->Bl_VolChangeEdit = -1;
        volumeChanged();
    }
    showVolumeColours();
    changed_ = true;
}

void Bygg_kon::heightClicked()
{
    copy_->Bl_VolChangeEdit = 0;
    const auto height = fields_.value(hpp_);
    const auto area = fields_.value(totyta_);
    if (height && area)
        voltext_->setText(areaText(std::floor(*height * *area)));
    showVolumeColours();
    changed_ = true;
}

void Bygg_kon::showVolumeColours()
{
    const bool ownVolume = copy_->Bl_VolChangeEdit == -1;
    auto paint = [](QLineEdit* box, bool derived) {
        QPalette p = box->palette();
        p.setColor(QPalette::Text, derived ? QColor(128, 0, 0) : QColor(Qt::black));
        box->setPalette(p);
    };
    paint(voltext_, !ownVolume);
    paint(hpp_, ownVolume);
}

bool Bygg_kon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == voltext_ && voltext_->isEnabled()) {
        if (event->type() == QEvent::MouseButtonDblClick)
            volumeClicked(true);
        else if (event->type() == QEvent::MouseButtonPress)
            volumeClicked(false);
    } else if (watched == hpp_ && hpp_->isEnabled() && event->type() == QEvent::MouseButtonPress) {
        heightClicked();
    }
    return QDialog::eventFilter(watched, event);
}

void Bygg_kon::storeysOrAreaChanged()
{
    drawHouse();
    if (loading_.isSet() || !AreaPerPlane_[0]->isChecked())
        return;
    const auto storeys = fields_.value(fvarde3_);
    const auto perStorey = fields_.value(fvarde0_);
    if (storeys && perStorey)
        totyta_->setText(areaText(envelope::StoreysAboveGroundOf(*storeys) * *perStorey));
}

void Bygg_kon::areaModeChanged(int box, bool checked)
{
    if (loading_.isSet())
        return;
    {
        // The two boxes work as a pair.
        const QSignalBlocker block(AreaPerPlane_[1 - box]);
        AreaPerPlane_[1 - box]->setChecked(!checked);
    }
    const bool perStorey = AreaPerPlane_[0]->isChecked();
    copy_->AreaPerPlaneModeEdit = perStorey ? 1 : 0;
    for (QWidget* k : kant_)
        k->setVisible(perStorey);
    totyta_->setEnabled(!perStorey);
    if (perStorey)
        storeysOrAreaChanged();
}

void Bygg_kon::massChosen(int index, bool checked)
{
    if (!checked)
        return;
    const bool own = index == envelope::OwnInternalMass;
    EValIM_->setVisible(own);
    EValIMSort_->setVisible(own);
    copy_->Lv_InternalMassModeEdit = static_cast<std::int16_t>(index);
}

void Bygg_kon::massClicked(int index)
{
    ConstructionWorkingCopy& c = *copy_;
    if (index < envelope::OwnInternalMass) {
        storeEffectBefore_ = envelope::InternalMassPreset(index);
        const QSignalBlocker block(fleffekt_);
        fleffekt_->setText(NumberFieldText(storeEffectBefore_));
        changed_ = true;
    } else {
        const int hours = c.Lv_InternalMassHoursEdit != 0 ? c.Lv_InternalMassHoursEdit
                                                           : envelope::ProposedInternalMassHours(storeEffectBefore_);
        EValIM_->setText(NumberFieldText(hours));
    }
}

void Bygg_kon::capacityChanged()
{
    if (loading_.isSet() || copy_->Lv_InternalMassModeEdit == envelope::OwnInternalMass)
        return;
    const auto capacity = fields_.value(fleffekt_);
    if (!capacity)
        return;
    // A typed capacity picks its class; the class's preset does not overwrite what was typed.
    const int massClass = envelope::InternalMassClassOf(*capacity);
    const QSignalBlocker block(Tyngd_[massClass]);
    Tyngd_[massClass]->setChecked(true);
    copy_->Lv_InternalMassModeEdit = static_cast<std::int16_t>(massClass);
}

void Bygg_kon::angleLeft()
{
    const auto typed = fields_.value(vink_);
    if (!typed)
        return;  // the number field has refused it already
    if (const auto accepted = envelope::AcceptedBuildingAngle(*typed)) {
        const QString text = NumberFieldText(*accepted);
        if (vink_->text() != text)
            vink_->setText(text);
        lastAngleText_ = text;
        return;
    }
    // Every angle beyond the limit is refused with the message, not only the first one.
    prompt_.inform(texts_.Strings(TextAngleLimit), Icon::Exclamation);
    vink_->setText(lastAngleText_);
    vink_->setFocus();
}

void Bygg_kon::showGraphicInputRoad()
{
    const auto road = [this](std::initializer_list<int> captions) {
        QStringList names;
        for (int n : captions)
            names << WithoutAccessMarks(texts_.Strings(n)).trimmed();
        return names.join(QStringLiteral(" > "));
    };
    graphicInputWhere_->setText(texts_.Strings(TextGraphicInputWhere)
                                    .arg(road({TextFileMenu, TextSettingsMenu, TextInputModeEntry}),
                                         texts_.Strings(TextChangeToGraphic),
                                         road({TextHelpMenu, TextAdministrationMenu, TextShowAllMenus})));
}

void Bygg_kon::followLanguage()
{
    showGraphicInputRoad();
    // The thermal-bridge button stands out in capitals in every language.
    if (auto* bridges = findChild<QPushButton*>(QStringLiteral("BRIGES")))
        bridges->setText(texts_.Strings(TextBridges).toUpper());
    if (!copy_)
        return;
    showUALines();
    showLeakageFlows();
}

void Bygg_kon::showUALines()
{
    const envelope::EnvelopeUALines l = envelope::EnvelopeUAOf(copy_->edit);
    const envelope::UATotal total = envelope::UATotalOf(l.opaqueUA + l.openingsUA);
    const QLocale locale;
    ua_text_[0]->setText(texts_.Strings(TextUAPrefix) + QLatin1Char(' ') + EditableNumberText(total.value, 'g', 12, locale) +
                         QLatin1Char(' ') + texts_.Strings(total.kilo ? TextKiloUA : TextUA));
    ua_text_[1]->setText(texts_.Strings(TextHeavinessPrefix) + QLatin1Char(' ') +
                         EditableNumberText(std::trunc(l.meanHeaviness * 1000) / 1000, 'g', 12, locale) +
                         QStringLiteral(" actv "));
}

void Bygg_kon::showLeakageFlows()
{
    const auto area = fields_.value(totyta_);
    const auto volume = fields_.value(voltext_);
    if (!area || !volume)
        return;
    const QLocale locale;
    for (auto [box, label] : {std::pair{leaking_, leakingexpl_}, std::pair{leakfakt_, leakfaktexpl_}}) {
        const auto changes = fields_.value(box);
        if (!changes)
            continue;
        if (const auto flow = envelope::LeakagePerFloorArea(*changes, *volume, *area))
            label->setText(QStringLiteral("(= ") + EditableNumberText(*flow, 'f', 2, locale) + QLatin1Char(' ') +
                           texts_.Strings(TextFlowUnit) + QLatin1Char(')'));
    }
}

void Bygg_kon::DrawLeaking()
{
    const double L0 = fields_.value(leaking_).value_or(0);
    const double L20 = fields_.value(leakfakt_).value_or(0);
    LeakingPicture_->setLeakage(L0, L20, texts_.Strings(TextAxisUnit));
}

void Bygg_kon::drawHouse()
{
    // The sketch draws whole storeys, each count taken to its nearest whole number (halves to even), as
    // the total area takes a count below one storey.
    const double above = fields_.value(fvarde3_).value_or(copy_->Kr_FloorEdit(3));
    Husbild_->setHouse(static_cast<int>(std::nearbyint(std::min(above, 1000.0))),
                       static_cast<int>(std::nearbyint(std::min(double(copy_->Kr_FloorEdit(2)), 1000.0))),
                       vind_->isChecked());
}

envelope::Walls_Class& Bygg_kon::simpleFacades()
{
    if (!project_.envelope.SimpleFacades)
        project_.envelope.renewSimpleFacades(project_.building);
    return *project_.envelope.SimpleFacades;
}

void Bygg_kon::openFacadeList()
{
    Walls list(simpleFacades(), texts_, [this](int wallNr) { editFacade(wallNr); }, this);
    list.exec();
}

void Bygg_kon::editFacade(int wallNr)
{
    // The facade window works on building values: it gets the working copy's and gives them back.
    ConstructionWorkingCopy& c = *copy_;
    envelope::BuildingValues values = project_.building;
    auto exchange = [&c, &values](bool toValues) {
        auto move = [toValues](auto& value, auto& copy) {
            if (toValues)
                value = static_cast<std::remove_reference_t<decltype(value)>>(copy);
            else
                copy = static_cast<std::remove_reference_t<decltype(copy)>>(value);
        };
        for (int f = 0; f <= 3; ++f) {
            for (int j = 0; j <= 3; ++j) {
                move(values.Kr_Wall(f, j), c.edit.Kr_WallEdit(f, j));
                move(values.Kr_Window(f, j), c.edit.Kr_WindowEdit(f, j));
            }
            move(values.Kr_PortArea(f), c.edit.Kr_PortAreaEdit(f));
            move(values.Kr_PortUVal(f), c.edit.Kr_PortUValEdit(f));
            move(values.Bl_Avskuggning(f), c.Bl_AvskuggningEdit(f));
        }
        move(values.Lv_InternalShade, c.Lv_InternalShadeEdit);
    };
    exchange(true);
    // The project's facades keep what only they hold (names, the same-as choices, the heaviness index and
    // the reflection choice) from one opening to the next; their values are taken anew from the copy,
    // so that the window never shows, nor gives back, values older than the ones edited elsewhere.
    envelope::Walls_Class& facades = simpleFacades();
    for (int i = 1; i <= facades.NrOfWall(); ++i) {
        envelope::Wall_Class& wall = facades.Wall(i);
        const envelope::WallSimple_Class kept = wall.Wall_Simple();
        const QString name = wall.Name;
        wall.SetFromOldData(facades, i, values);
        envelope::WallSimple_Class& w = wall.Wall_Simple();
        wall.Name = name;
        w.SameAs_A = kept.SameAs_A;
        w.SameAs_F = kept.SameAs_F;
        w.SameAs_W = kept.SameAs_W;
        w.SameAs_P = kept.SameAs_P;
        w.WallHeavyIndex = kept.WallHeavyIndex;
        w.WindowProp = kept.WindowProp;
    }
    Wall_Simple window(facades, wallNr, texts_, prompt_, this);
    const std::pair<float, float> limits = hooks_.shadeLimitTemps ? hooks_.shadeLimitTemps() : std::pair<float, float>{0, 10};
    window.setShading({&c.Kr_ShadeOnTempEdit, &c.Kr_ShadeFaktorDirEdit, &c.Kr_ShadeFaktorDiffEdit, limits.first, limits.second,
                       &c.Kr_ShadeSameEdit, hooks_.shadingChanged});
    // The wall part's thermal bridges: a window of its own over the facade window, which goes with it.
    ThermalBridge_Wall_Form* bridges = nullptr;
    window.openThermalBridges = [this, &window, &bridges] {
        if (!bridges) {
            bridges = new ThermalBridge_Wall_Form(texts_, &window);
            bridges->setWindowFlag(Qt::Window);
        }
        bridges->Show();
    };
    if (window.exec() != QDialog::Accepted)
        return;
    facades.Wall(wallNr).PutThisToOldData(facades, wallNr, values);
    exchange(false);
    changed_ = true;
    showUALines();
}

void Bygg_kon::openWalls()
{
    KonWallHooks hooks;
    hooks.verifyChanges = hooks_.verifyChanges;
    hooks.editBridges = [this](QWidget& caller, envelope::UmClass& bridges, std::function<void()> accepted) {
        openPartThermalBridges(caller, bridges, std::move(accepted));
    };
    hooks.confirmed = [this](bool changed) {
        partConfirmed(QStringLiteral("Fasader"), QStringLiteral(" - Fasad"), 0, changed, true);
    };
    ShowPartWindow<Kon_wall>(this, *copy_, prompt_, texts_, std::move(hooks), hooks_.centerInMain);
}

void Bygg_kon::openWindows()
{
    KonWinHooks hooks;
    hooks.verifyChanges = hooks_.verifyChanges;
    hooks.reflectionVariants = hooks_.reflectionVariants;
    hooks.shadeLimitTemps = hooks_.shadeLimitTemps;
    hooks.shadingChanged = hooks_.shadingChanged;
    hooks.confirmed = [this](bool changed, bool stored) {
        partConfirmed(QStringLiteral("Fönster"), QStringLiteral(" - Fönst"), 1, changed, changed || stored);
    };
    ShowPartWindow<Kon_win>(this, *copy_, prompt_, texts_, std::move(hooks), hooks_.centerInMain);
}

template <typename Part>
void Bygg_kon::openPart(const QString& name, const QString& shortName, int defaultsBox, bool alwaysChanged)
{
    PartDialogHooks hooks;
    hooks.startCalculator = hooks_.startCalculator;
    hooks.thermalBridges = [this](QWidget& caller, envelope::UmClass& bridges, std::function<void()> accepted) {
        openPartThermalBridges(caller, bridges, std::move(accepted));
    };
    hooks.shadeLimitTemps = hooks_.shadeLimitTemps;
    hooks.shadingChanged = hooks_.shadingChanged;
    hooks.confirmed = [this, name, shortName, defaultsBox, alwaysChanged](bool changed, bool stored) {
        const bool counts = changed || alwaysChanged;
        partConfirmed(name, shortName, defaultsBox, counts, counts || stored);
    };
    ShowPartWindow<Part>(this, *copy_, prompt_, texts_, std::move(hooks), hooks_.centerInMain);
}

void Bygg_kon::openOrientation()
{
    const envelope::BuildingEditValues before = copy_->edit;
    // The hourglass while the orientation window loads; it is shown with the default pointer.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<Val_ori> window;
    try {
        window.emplace(*copy_, prompt_, texts_, this);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    window->exec();
    // Turned facades are a change of the construction input, stored on this window's OK.
    if (copy_->edit.Kr_WallEdit != before.Kr_WallEdit || copy_->edit.Kr_WindowEdit != before.Kr_WindowEdit
        || copy_->edit.Kr_PortAreaEdit != before.Kr_PortAreaEdit || copy_->edit.Kr_PortUValEdit != before.Kr_PortUValEdit) {
        changed_ = true;
        showUALines();
    }
}

void Bygg_kon::partConfirmed(const QString& name, const QString& shortName, int defaultsBox, bool partChanged,
                             bool inputChanged)
{
    if (partChanged && defaultsBox >= 0 && defaultsBox < 5)
        Defval_[defaultsBox]->setChecked(false);
    if (inputChanged)
        changed_ = true;
    changedParts_ += changedParts_.isEmpty() ? name : shortName;
    showUALines();
}

void Bygg_kon::BFLOOR_Click()
{
    const bool second = hooks_.groundConstructionChosen && hooks_.groundConstructionChosen();
    if (ground_ && (dynamic_cast<Kon_base_2*>(ground_.get()) != nullptr) != second)
        ground_.reset();
    if (!ground_) {
        GroundHooks hooks;
        hooks.classRange = hooks_.climateClassRange;
        hooks.thermalBridges = [this](QWidget& caller, envelope::UmClass& bridges, std::function<void()> accepted) {
            openPartThermalBridges(caller, bridges, std::move(accepted));
        };
        hooks.exploring = hooks_.groundConstructionChosen;
        hooks.slabCalculator = hooks_.slabCalculator;
        hooks.recordAction = hooks_.recordAction;
        hooks.centerInMain = hooks_.centerInMain;
        hooks.centerAcrossMain = hooks_.centerAcrossMain;
        hooks.confirmed = [this](bool changed) {
            // A changed ground has no longer the default values and is stored with the window's OK.
            if (changed) {
                changed_ = true;
                Defval_[4]->setChecked(false);
            }
            showUALines();
        };
        if (second)
            ground_ = std::make_unique<Kon_base_2>(*copy_, prompt_, texts_, std::move(hooks), this);
        else
            ground_ = std::make_unique<Kon_base>(*copy_, prompt_, texts_, std::move(hooks), this);
    }
    ground_->Show();
}

void Bygg_kon::openThermalBridges()
{
    if (!thermalBridges_) {
        thermalBridges_ = new UmItegated(prompt_, texts_, this);
        // The thermal bridges edit this window's copy, so this window waits until they are done.
        thermalBridges_->setWindowModality(Qt::WindowModal);
        // Thermal bridges handed back are a change of this window's copy.
        connect(thermalBridges_, &QDialog::accepted, this, [this] { markChanged(); });
        thermalBridges_->setPrint(hooks_.printThermalBridges);
    }
    thermalBridges_->setSupervice(objectName(), copy_->LocalCooldbrige, project_.building, copy_->edit);
    if (hooks_.centerInMain)
        hooks_.centerInMain(*thermalBridges_);
}

void Bygg_kon::openPartThermalBridges(QWidget& caller, envelope::UmClass& bridges, std::function<void()> accepted)
{
    // The part window's own thermal-bridge window: it edits the part window's copy, which the part
    // window hands on with its OK; the caller's name decides which surfaces are marked.
    auto* window = new UmItegated(prompt_, texts_, &caller);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    window->setPrint(hooks_.printThermalBridges);
    connect(window, &QDialog::accepted, &caller, std::move(accepted));
    window->setSupervice(caller.objectName(), bridges, project_.building, copy_->edit);
    if (hooks_.centerInMain)
        hooks_.centerInMain(*window);
}

void Bygg_kon::help(int textNumber) { MessageBoxes::ShowInfobox(prompt_, texts_, texts_.Strings(textNumber)); }

void Bygg_kon::showSummaryTab()
{
    // Coming to the front works the summary out; a tab already in front is worked out again here.
    if (tabs_->currentIndex() == 2)
        ShowEnvelopeSummary();
    else
        tabs_->setCurrentIndex(2);
}

void Bygg_kon::ShowEnvelopeSummary()
{
    ConstructionWorkingCopy& c = *copy_;
    const envelope::EnvelopeSummary s = envelope::SummarizeWithBridges(c.LocalCooldbrige, project_.building, c.edit, prompt_);
    ShowEnvelopeSummaryCells(summaryCell_, s);
    if (s.netAreaNegative)
        prompt_.inform(texts_.Strings(TextPartsTooLarge), Icon::Exclamation);
}

void Bygg_kon::UMPrint_Click()
{
    ShowEnvelopeSummary();
    // The page prints the summary the tab shows, over the window's own values and bridges: the same
    // building gives the same U and Um on screen and on paper, whichever window printed it.
    ConstructionWorkingCopy& c = *copy_;
    if (hooks_.printSummary)
        hooks_.printSummary(envelope::SummarizeWithBridges(c.LocalCooldbrige, project_.building, c.edit, prompt_));
}

QPushButton* Bygg_kon::calculatorButton(QWidget* parent, int index)
{
    auto* b = named(new QPushButton(parent), QStringLiteral("Calc_%1").arg(index), TextCalculator);
    b->setIcon(QIcon::fromTheme(QStringLiteral("accessories-calculator")));
    connect(b, &QPushButton::clicked, this, [this] {
        if (hooks_.startCalculator)
            hooks_.startCalculator();
    });
    return b;
}

void Bygg_kon::ok()
{
    using Refusal = ConstructionWorkingCopy::Refusal;
    ConstructionWorkingCopy& c = *copy_;
    // Nothing typed here and nothing pending elsewhere: after the checks of the envelope's areas the
    // window closes, storing and recalculating nothing, whatever the other values hold.
    const bool pending = hooks_.pendingChange && hooks_.pendingChange();
    if (!changed_ && !pending) {
        if (c.openingsExceedParts())
            prompt_.inform(texts_.Strings(TextOpeningsTooLarge), Icon::Exclamation);
        if (!envelopeAreaAccepted())
            return;
        RecalcDone = 1;
        hide();
        if (hooks_.closed)
            hooks_.closed();
        if (hooks_.resultPending)
            hooks_.resultPending();
        accept();
        return;
    }
    // Every field is checked before anything is taken; a refused one keeps the window open.
    if (!fields_.checkAll())
        return;
    if (const auto typed = fields_.value(vink_); !envelope::AcceptedBuildingAngle(*typed)) {
        prompt_.inform(texts_.Strings(TextAngleLimit), Icon::Exclamation);
        vink_->setFocus();
        return;
    }
    fields_.acceptAll();
    if (EValIM_->isVisible() || c.Lv_InternalMassModeEdit == envelope::OwnInternalMass)
        if (const auto hours = fields_.value(EValIM_))
            c.Lv_InternalMassHoursEdit = static_cast<std::int16_t>(std::nearbyint(*hours));
    c.Bl_VindEdit = vind_->isChecked() ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        c.Pl_stdkompEdit(i) = Defval_[i]->isChecked() ? 1 : 0;
    c.AreaPerPlaneModeEdit = AreaPerPlane_[0]->isChecked() ? 1 : 0;

    if (c.openingsExceedParts())
        prompt_.inform(texts_.Strings(TextOpeningsTooLarge), Icon::Exclamation);
    if (!envelopeAreaAccepted())
        return;
    switch (c.check()) {
    case Refusal::None:
    case Refusal::NoEnvelope:
        break;
    case Refusal::NegativeReflection:
        prompt_.inform(texts_.Strings(TextNegativeReflection) + QLatin1Char('\n') + texts_.Strings(TextChangeAndRetry),
                       Icon::Information);
        return;
    case Refusal::NoTotalArea:
        prompt_.inform(texts_.Strings(TextNoTotalArea), Icon::None, texts_.Strings(TextFloorArea));
        totyta_->setFocus();
        return;
    case Refusal::BadAngle:
        prompt_.inform(texts_.Strings(TextAngleLimit), Icon::Exclamation);
        vink_->setFocus();
        return;
    }
    if (c.Kr_LeakingEdit > c.Kr_Leaking2Edit) {
        const Answer keep = prompt_.message(texts_.Strings(TextLeakageOrder) + QStringLiteral("\r\n") +
                                                texts_.Strings(TextKeepLeakage),
                                            Buttons::YesNo, Icon::Question, texts_.Strings(TextLeakageTitle));
        if (keep == Answer::No) {
            c.Kr_Leaking2Edit = c.Kr_LeakingEdit;
            const EditMark::Scope scope(loading_);
            leakfakt_->setText(leaking_->text());
        }
    }
    c.store(project_);
    RecalcDone = 1;
    hide();
    if (hooks_.closed)
        hooks_.closed();
    if (hooks_.stored)
        hooks_.stored(changedParts_.isEmpty() ? QStringLiteral("Byggnadskonstruktion")
                                              : QStringLiteral("Byggnadskonstruktion ") + changedParts_);
    accept();
}

bool Bygg_kon::envelopeAreaAccepted()
{
    ConstructionWorkingCopy& c = *copy_;
    if (c.check() == ConstructionWorkingCopy::Refusal::NoEnvelope) {
        prompt_.inform(texts_.Strings(TextEnvelopeOnly) + EditableNumberText(c.envelopeArea(), 'g', 6) +
                           QStringLiteral(" m²\n") + texts_.Strings(TextCannotCalculate),
                       Icon::Information);
        return false;
    }
    // With hardly any UA of the opaque parts the summary is worked out, which warns of a part whose
    // openings and bridge areas exceed it.
    if (envelope::EnvelopeUAOf(c.edit).opaqueUA < 0.1)
        ShowEnvelopeSummary();
    return true;
}

bool Bygg_kon::partWindowOpen() const
{
    for (QDialog* part : findChildren<QDialog*>())
        if (part->property(PartWindowProperty).toBool() && part->isVisible())
            return true;
    return false;
}

bool Bygg_kon::putWindowValue(int target, bool uValue, float value)
{
    return putWindowText(target, uValue, NumberFieldText(value));
}

void Bygg_kon::putRoofWindowValueToCopy(bool uValue, float value)
{
    copy_->edit.Kr_RoofEdit(uValue ? 6 : 5) = value;
}

int Bygg_kon::Pl_ActiveConstructForm() const
{
    if (OpenPartWindow<Kon_wall>(*this))
        return 2;
    if (OpenPartWindow<Kon_roof>(*this))
        return 3;
    if (ground_ && ground_->isVisible())
        return 4;
    return 1;
}

bool Bygg_kon::putWallUValues(const std::array<bool, 4>& facades, const QString& text)
{
    Kon_wall* walls = OpenPartWindow<Kon_wall>(*this);
    if (walls)
        walls->putUValues(facades, text);
    return walls != nullptr;
}

std::optional<std::pair<int, QString>> Bygg_kon::wallWindowUValueChoice() const
{
    const Kon_wall* walls = OpenPartWindow<Kon_wall>(*this);
    if (!walls)
        return std::nullopt;
    int option = 0;
    for (int mode : {1, 2, 4}) {
        const auto* b = walls->findChild<QRadioButton*>(QStringLiteral("a_val_%1_2").arg(mode));
        if (option == 0 && b && b->isChecked())
            option = mode;
    }
    return std::pair<int, QString>{option, ActiveControlName(walls)};
}

bool Bygg_kon::putRoofUValue(const QString& text)
{
    Kon_roof* roof = OpenPartWindow<Kon_roof>(*this);
    if (roof)
        roof->putRoofUValue(text);
    return roof != nullptr;
}

bool Bygg_kon::putSlabUValue(const QString& text)
{
    if (!ground_ || !ground_->isVisible())
        return false;
    ground_->SetCalculatedUValue(0, text);
    return true;
}

bool Bygg_kon::putWindowText(int target, bool uValue, const QString& text)
{
    if (target >= 0 && target <= 3) {
        if (Kon_win* windows = OpenPartWindow<Kon_win>(*this)) {
            windows->putValue(target, uValue, text);
            return true;
        }
    } else if (target == 4) {
        if (Kon_roof* roof = OpenPartWindow<Kon_roof>(*this)) {
            roof->putValue(uValue, text);
            return true;
        }
    }
    return false;
}

bool Bygg_kon::putWindowTextAllFacades(bool uValue, const QString& text)
{
    Kon_win* windows = OpenPartWindow<Kon_win>(*this);
    if (windows)
        windows->putAllFacades(uValue, text);
    return windows != nullptr;
}

void Bygg_kon::reject()
{
    RecalcDone = 0;
    const bool wasOpen = isVisible();
    // The windows of the single parts go with it, as their own Cancel would end them.
    for (QDialog* part : findChildren<QDialog*>())
        if (part->property(PartWindowProperty).toBool() && part->isVisible())
            part->reject();
    if (thermalBridges_ && thermalBridges_->isVisible())
        thermalBridges_->reject();
    QDialog::reject();
    if (wasOpen && hooks_.closed)
        hooks_.closed();
}

}  // namespace kr7
