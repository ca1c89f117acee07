/*
 * Runs the dialog that edits one measure of an analysis. Form_Load copies the measure into work_
 * and the group tables into the Edit arrays; the handlers change those copies, Ok_Click writes
 * them back and Cancel drops them. Choosing a type shows one of the screens built beforehand,
 * SubTypeCombo_Click then lays out its rows, and a changed box goes through DataText_1_Change to
 * the effect and cost texts. The flag loaded_ holds many handlers back while lists are filled, so
 * it must be true again afterwards. Further panels are pages of the same stack, with the measure
 * itself on page 0.
 */
#include "input/totalanalysis/measure_editor.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/files/path_helpers.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "economy/total/total_descriptions.h"
#include "input/totalanalysis/total_analysis_texts.h"
#include "model/project/input_ranges.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

using namespace measure_editor;

namespace {

// The name of element i of a control array (names may hold Swedish letters: the source is UTF-8).
QString indexed(const char* name, int i) { return QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(i); }


// The zones a measure keeps: area zones 1..10, time zones 1..7.
constexpr int ZoneAreas = 10;
// The zone panel has 12 by 12 check boxes, more than the measure can keep. Both the handler of a
// box and the code that shows the boxes hold themselves to these two limits before they touch
// ZonVal.
constexpr int ZoneTimes = 7;

// Packs a colour with red in the lowest byte: Rgb(255, 128, 0) gives 255 + 256 * 128 = 33023. The
// unpacking code below takes red from the low 8 bits, green from the next 8 and blue from the 8
// above them. Qt's own QRgb has red and blue the other way round, so such a value cannot be handed
// to QColor as a single number.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// The marker colours of the four group boxes.
constexpr std::array<std::int32_t, 4> GroupColours{Rgb(255, 0, 0), Rgb(255, 128, 0), Rgb(128, 255, 128),
                                                   Rgb(128, 128, 255)};

// A colour button drawn by its style sheet alone, so that it shows the colour itself and not a shade of it.
QString ButtonSwatch(std::int32_t rgb) { return SwatchStyle(rgb) + QStringLiteral(" border: 1px solid gray;"); }

// The solar-shading measure: its roof box is the share of the roof windows it shades.
constexpr int ShadingType = 12;
// The screen of the heating-system measure (type 8).
constexpr int HeatingSystemScreen = 7;

// Type numbers count from 1, while a screen's index is one less. These two tests decide which
// share boxes buildScreen creates; later code asks whether the pointer is null instead. Type 2
// gets the four facades without a roof, type 11 a roof (and a ground box) without facades, type 3
// both.
bool hasFacades(int t) { return t == 2 || t == 3 || t == 12 || t == 13 || t == 17; }
bool hasRoof(int t) { return t == 3 || t == 11 || t == 12 || t == 13 || t == 17; }

}  // namespace

// One input screen: the controls of the arrays that carry its index.
struct TotalAnalysÅtgärd::Screen {
    // A pointer stays null when the type of this screen has no such control, so shared code has to
    // test it before use. Screen does not delete the controls: those placed in the box belong to
    // it through Qt's parent relation.
    QWidget* box = nullptr;
    QLabel* caption = nullptr;
    QComboBox* subType = nullptr;
    // The arrays are indexed by the number in the control's name, not from 0, and have room for
    // boxes up to number 8. Entry 0 is filled for labels alone, and there just on the type 6
    // screen, as the caption of the file row.
    std::array<QLabel*, 9> label{};      // DataLabel_0..6 (0: the file row)
    std::array<QLineEdit*, 9> text{};    // DataText_1..8
    std::array<QLabel*, 9> sort{};       // DataLabelSort_1..6
    // Entries 1 to 3 exist on the type 1 screen; entry 0 stays null.
    std::array<QComboBox*, 4> list{};    // DataList_1..3
    QComboBox* kind = nullptr;           // DataListSort_2
    QLineEdit* file = nullptr;           // TextText_1
    QPushButton* fetch = nullptr;        // FilFetch
    QPushButton* doit = nullptr;
    QCheckBox* check = nullptr;          // DataCheck
    QCheckBox* check1 = nullptr;         // DataCheck_1
    QCheckBox* check2 = nullptr;         // DataCheck_2
    std::array<QLabel*, 2> heads{};      // Ava_1/Ava_2 or VardagL/HelgL
    QLabel* descript = nullptr;          // ÅtgDescript / DescriptionText
    QLabel* help = nullptr;              // Hjälptext
    QLabel* help1 = nullptr;             // HjälpText_1
    QLabel* help2 = nullptr;             // HjälpText_2
    // Box k shows fasad(k) of the measure, k from 1 to 4. Entry 0 has no box: fasad(0) is set from
    // the roof box by the shading measure.
    std::array<QLineEdit*, 5> facade{};  // FacadePart1..4
    QLineEdit* roof = nullptr;
    QLineEdit* ground = nullptr;
    std::array<QLabel*, 5> info{};       // Label_Info_1..4
};

// The context is moved into c_, so the field sets take prompt and texts from c_ and not from the
// parameter. Members are initialised in the order the class declares them, which means that c_ has
// to be declared before the three field sets.
TotalAnalysÅtgärd::TotalAnalysÅtgärd(MeasureEditorContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), work_(std::make_unique<TotalAnalysÅtgärdClass>()),
      standard_(std::make_unique<TotalAnalysClass>()),
      fields_(c_.prompt, c_.texts, this), partFields_(c_.prompt, c_.texts, this), detailFields_(c_.prompt, c_.texts, this)
{
    setObjectName(QStringLiteral("TotalAnalysÅtgärd"));
    setProperty("Tag", 8163);
    pages_ = Named(new QStackedWidget, QStringLiteral("Pages"));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(pages_);
    // The frame is added to pages_ before the panels and thereby becomes page 0, the page
    // hidePanel goes back to. The language texts are set last, when the controls of both builders
    // exist.
    buildFrame();
    buildPanels();
    SetFormLanguageTexts(*this, c_.texts);
    resize(1180, 720);
}

// Defaulted here and not in the class, because destroying the owned screens needs the complete
// Screen type, which is defined in this source.
TotalAnalysÅtgärd::~TotalAnalysÅtgärd() = default;

// Gives a cost calculation over the edited copy, so its figures follow what the user has typed and
// not what the analysis holds. Callers pass a local copy of the building's costs and keep it for
// as long as they use the result.
MeasureCosts TotalAnalysÅtgärd::costs(MeasureBuilding& b)
{
    return MeasureCosts(*work_, b, &c_.prompt);
}

// The same calculation with the treated area already worked out. Callers that show a total or an
// area per unit use this one, so that the figures belong to the present type, sub-type and shares.
MeasureCosts TotalAnalysÅtgärd::treatedCosts(MeasureBuilding& b)
{
    MeasureCosts mc = costs(b);
    mc.SetÅtgärdadArea();
    return mc;
}

// Builds page 0 from top to bottom and connects its handlers at the end. Some handlers test
// loaded_ and some do not: those that simply copy a control's value into work_ also run while
// Form_Load fills the controls, and there they write back what was just read.
void TotalAnalysÅtgärd::buildFrame()
{
    const Texts& t = c_.texts;
    auto* scroll = Named(new QScrollArea, QStringLiteral("MainScroll"));
    scroll->setWidgetResizable(true);
    main_ = Named(new QWidget, QStringLiteral("Main"));
    scroll->setWidget(main_);
    // The buttons stand below the scrolled fields, so that Ok and Avbryt show whatever the screen's height.
    auto* page = new QWidget;
    // The scroll area takes the stretch of this layout; the button row is added to it further
    // down, outside the scrolled widget.
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll, 1);
    pages_->addWidget(page);
    auto* outer = new QVBoxLayout(main_);

    // Tight rows: the tallest type screen and the fields every measure has fit a 1366 x 768 screen together.
    outer->setSpacing(4);
    auto* head = new QGridLayout;
    head->setVerticalSpacing(3);
    outer->addLayout(head);
    head->addWidget(Named(new QLabel, QStringLiteral("NameLabel"), NameText), 0, 0);
    namn_ = Named(new QLineEdit, QStringLiteral("Namn"));
    head->addWidget(namn_, 0, 1, 1, 3);
    autoName_ = Named(new QCheckBox, QStringLiteral("AutoName"), AutoNameText);
    head->addWidget(autoName_, 0, 4);
    auto* typeLabel = Named(new QLabel, QStringLiteral("TypAvÅtgärdLabel"), TypeOfMeasureText);
    head->addWidget(typeLabel, 1, 0);
    typeList_ = Named(new QComboBox, QStringLiteral("TypAvÅtgärdList"));
    head->addWidget(typeList_, 1, 1, 1, 2);
    typeNr_ = Named(new QLabel, QStringLiteral("TypAvÅtgärdList_nr"));
    head->addWidget(typeNr_, 1, 3);
    subNr_ = Named(new QLabel, QStringLiteral("SubTypeCombo_nr"));
    head->addWidget(subNr_, 1, 4);

    // Costs, life, share, colour and placement.
    head->addWidget(Named(new QLabel, QStringLiteral("KostnadLabel_0"), InvestmentText), 2, 0);
    kostnad_ = Named(new QLineEdit, QStringLiteral("ÅKostnad"));
    head->addWidget(kostnad_, 2, 1);
    kostnadSort_ = Named(new QComboBox, QStringLiteral("KostnadSortVal"));
    head->addWidget(kostnadSort_, 2, 2);
    kostnadLabel_ = Named(new QLabel, QStringLiteral("ÅKostnadLabel"));
    head->addWidget(kostnadLabel_, 2, 3, 1, 2);
    head->addWidget(Named(new QLabel, QStringLiteral("KostnadLabel_1"), MaintenanceText), 3, 0);
    dKostnad_ = Named(new QLineEdit, QStringLiteral("DKostnad"));
    head->addWidget(dKostnad_, 3, 1);
    dKostList_ = Named(new QComboBox, QStringLiteral("DKostList"));
    head->addWidget(dKostList_, 3, 2);
    dKostLabel_ = Named(new QLabel, QStringLiteral("DKostLabel"));
    head->addWidget(dKostLabel_, 3, 3, 1, 2);
    head->addWidget(Named(new QLabel, QStringLiteral("KostnadLabel_4"), LifeText), 4, 0);
    auto* lifeRow = new QHBoxLayout;
    lifeRow->setSpacing(6);
    brukstid_ = Named(new QComboBox, QStringLiteral("Brukstid"));
    lifeRow->addWidget(brukstid_);
    lifeRow->addWidget(Named(new QLabel, QStringLiteral("KostnadLabel_5"), 7148));
    brukstidShape_ = Named(new QLabel, QStringLiteral("BrukstidShape"));
    brukstidShape_->setFixedSize(24, 16);
    lifeRow->addWidget(brukstidShape_);
    addBruksTid_ = Named(new QPushButton, QStringLiteral("AddBruksTid"), 4176);
    lifeRow->addWidget(addBruksTid_);
    lifeRow->addStretch();
    head->addLayout(lifeRow, 4, 1, 1, 2);
    andelRow_[0] = Named(new QLabel, QStringLiteral("AndelLabe_13"), ShareText);
    andel_ = Named(new QLineEdit, QStringLiteral("Andel"));
    andelRow_[1] = andel_;
    andelRow_[2] = Named(new QLabel, QStringLiteral("KostnadLabel_12"), ShareRangeText);
    head->addWidget(andelRow_[0], 5, 0);
    head->addWidget(andel_, 5, 1);
    head->addWidget(andelRow_[2], 5, 2);
    färgLabel_ = Named(new QLabel, QStringLiteral("KostnadLabel_8"), 2071);
    head->addWidget(färgLabel_, 4, 3);
    färg_ = Named(new QPushButton, QStringLiteral("Färg"));
    färg_->setFixedWidth(60);
    head->addWidget(färg_, 4, 4);
    head->addWidget(Named(new QLabel, QStringLiteral("KostnadLabel_6"), FixedPlaceText), 5, 3);
    fix_ = Named(new QComboBox, QStringLiteral("FixOrdningsplats"));
    head->addWidget(fix_, 5, 4);

    auto* flags = new QGridLayout;
    flags->setVerticalSpacing(2);
    outer->addLayout(flags);
    workDay_ = Named(new QCheckBox, QStringLiteral("WorkDayAction"), WorkDayText);
    weekEnd_ = Named(new QCheckBox, QStringLiteral("WeekEndAction"), WeekEndText);
    partOfRoom_ = Named(new QCheckBox, QStringLiteral("ParthOfRoom"), PartOfRoomText);
    setRum_ = Named(new QPushButton, QStringLiteral("TotalAnalysÅtgärdSetRum"), ChooseRoomsText);
    partOfBatch_ = Named(new QCheckBox, QStringLiteral("PartOfBatch"), PartOfBatchText);
    setZones_ = Named(new QPushButton, QStringLiteral("TotalAnalysÅtgärdSet"), ChooseZonesText);
    detajed_ = Named(new QCheckBox, QStringLiteral("Detajed_indata"), DetailedInputText);
    detalj_ = Named(new QPushButton, QStringLiteral("Detalj"), DetailsText);
    // Two restrictions to a row, each with its button, so that the type screens below keep their room.
    flags->addWidget(workDay_, 0, 0);
    flags->addWidget(weekEnd_, 0, 2);
    flags->addWidget(partOfRoom_, 1, 0);
    flags->addWidget(setRum_, 1, 1, Qt::AlignLeft);
    flags->addWidget(partOfBatch_, 1, 2);
    flags->addWidget(setZones_, 1, 3, Qt::AlignLeft);
    flags->addWidget(detajed_, 2, 0);
    flags->addWidget(detalj_, 2, 1, Qt::AlignLeft);
    flags->setColumnStretch(1, 1);
    flags->setColumnStretch(3, 1);
    horisontLabel_ = Named(new QLabel, QStringLiteral("HorisontLabel"), HorizonText);
    sheild_ = Named(new QComboBox, QStringLiteral("Sheild"));
    sheildSet_ = Named(new QPushButton, QStringLiteral("SheildSet"), 5847);
    horisontFile_ = Named(new QLineEdit, QStringLiteral("UseHorisontFile"));
    auto* hor = new QHBoxLayout;
    hor->setSpacing(6);
    hor->addWidget(horisontLabel_);
    hor->addWidget(sheild_);
    hor->addWidget(sheildSet_);
    // The file box takes the room of the row, so that a long path shows; without it the row keeps its
    // button at its own width.
    hor->addWidget(horisontFile_, 8);
    hor->addStretch(1);
    // A row of its own (shown for the solar measures only), so that the file box has the width of the window.
    flags->addLayout(hor, 3, 0, 1, 4);

    // The screens of the types, one shown at a time.
    auto* screens = new QVBoxLayout;
    outer->addLayout(screens);
    // buildScreen appends to screens_, so the loop must run upwards from 0: the rest of the class
    // finds type t at screens_[t - 1]. The boxes are hidden when built, and TypAvÅtgärdList_Click
    // shows the chosen one.
    for (int i = 0; i < TypeCount; ++i) {
        buildScreen(i);
        screens->addWidget(screens_.back()->box);
    }

    // The groups.
    auto* groups = new QGridLayout;
    outer->addLayout(groups);
    // Boxes 0 to 2 choose a group out of the three group tables, whose first index is i + 1. Box 3
    // lists the measures of the analysis instead, so Grupp_Click keeps its change button hidden.
    for (int i = 0; i < 4; ++i) {
        auto* frame = captions_.keep(Named(new QGroupBox, indexed("GruppFrame", i)), t, GroupFramesText, i);
        auto* row = new QHBoxLayout(frame);
        grupp_[i] = Named(new QComboBox, indexed("Grupp", i));
        grupp_[i]->setProperty("DataText", true);  // the analysis's group and measure names
        grupp_[i]->setMinimumWidth(220);
        gruppChance_[i] = Named(new QPushButton, indexed("GruppChance", i), 3625);
        gruppFärg_[i] = Named(new QLabel, indexed("GruppFärg", i));
        gruppFärg_[i]->setFixedSize(16, 16);
        // Grupp_Click colours this label through its palette, and a label paints the palette's
        // window colour only when it fills its own background.
        gruppFärg_[i]->setAutoFillBackground(true);
        row->addWidget(grupp_[i], 1);
        row->addWidget(gruppChance_[i]);
        row->addWidget(gruppFärg_[i]);
        if (i == 2) {
            gruppBeskr_ = Named(new QLabel, QStringLiteral("GruppBeskr_2"));
            gruppBeskr_->setWordWrap(true);
            row->addWidget(gruppBeskr_, 1);
        }
        groups->addWidget(frame, i / 2, i % 2);
        onChange(grupp_[i], [this, i] { Grupp_Click(i); });
        onClick(gruppChance_[i], [this, i] { GruppChance_Click(i); });
    }

    // Help texts and the summary. The room the screens leave stands above them, so that each help box stays
    // under its caption.
    outer->addStretch(1);
    auto* help = new QGridLayout;
    outer->addLayout(help);
    help->addWidget(Named(new QLabel, QStringLiteral("Label1"), InformationTextText), 0, 0);
    help->addWidget(Named(new QLabel, QStringLiteral("Label2"), ReferenceTextText), 0, 1);
    // The numbering crosses over: box 2 holds help text 3 and box 3 holds help text 2. The larger
    // boxes 0 and 1 of the information panel pair with texts 3 and 2 in the same way, and
    // Form_Load follows it when it fills the boxes.
    for (int i : {2, 3}) {
        infoText_[i] = Named(new QPlainTextEdit, indexed("Info_Screen_Text", i));
        infoText_[i]->setMaximumHeight(48);
        help->addWidget(infoText_[i], 1, i - 2);
        onChange(infoText_[i], [this, i] {
            if (loaded_)
                work_->setHelp(i == 2 ? 3 : 2, infoText_[i]->toPlainText());
        });
    }
    auto* infoButton = Named(new QPushButton, QStringLiteral("InfoText_0"), 8080);
    summaryLabel_ = Named(new QLabel, QStringLiteral("Print_Test"), SummaryText);
    // A label has no signal for the mouse entering or leaving it, so the summary is shown and
    // hidden from eventFilter.
    summaryLabel_->installEventFilter(this);
    auto* imp = Named(new QPushButton, QStringLiteral("Imp"), TextViewerText);
    auto* ok = Named(new QPushButton, QStringLiteral("Ok"), 16);
    auto* cancel = Named(new QPushButton, QStringLiteral("Cancel"), 15);
    cancel->setProperty("CancelsInput", true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(infoButton);
    buttons->addWidget(summaryLabel_);
    buttons->addWidget(imp);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->setContentsMargins(9, 3, 9, 6);
    pageLayout->addLayout(buttons);
    // Given main_ as parent but put in no layout, so that it can lie over the fields. eventFilter
    // sets its text, size and place each time before showing it.
    summary_ = Named(new QLabel(main_), QStringLiteral("Info_Screen_TextR"));
    summary_->setProperty("DataText", true);
    summary_->setAutoFillBackground(true);
    summary_->setFrameShape(QFrame::Box);
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    summary_->hide();

    // Handlers of the frame.
    onClick(ok, [this] { Ok_Click(); });
    onClick(cancel, [this] { Cancel_Click(); });
    onChange(typeList_, [this](int) { if (loaded_) TypAvÅtgärdList_Click(); });
    // Names composed from type and sub-type are put into the box with setText and reach the
    // measure through this handler, just as typed ones do.
    onChange(namn_, [this](const QString& text) { work_->Namn = text; });
    // Typing into the name box ends the naming after type and sub-type.
    namn_->installEventFilter(this);
    // A cost of any size the measure can hold is the user's to give, a negative one (a saving) too.
    fields_.add(kostnad_, InvestmentText, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max,
                [this] { return work_->kostnad; }, [this](double v) { work_->kostnad = static_cast<float>(v); });
    fields_.add(dKostnad_, MaintenanceText, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max,
                [this] { return work_->DriftKostnad; },
                [this](double v) { work_->DriftKostnad = static_cast<float>(v); });
    fields_.add(andel_, ShareText, 0, 1, [this] { return work_->Andel; },
                [this](double v) { work_->Andel = static_cast<float>(v); });
    // The amount goes into work_ first, because KostnadSortVal_Click calculates the total from
    // work_ and does not read the box. The range check of the field set comes later, at the latest
    // when Ok_Click runs checkAll.
    onChange(kostnad_, [this](const QString& text) {
        work_->kostnad = static_cast<float>(TypedNumber(text));
        KostnadSortVal_Click();
    });
    onChange(kostnadSort_, [this] { KostnadSortVal_Click(); });
    onChange(dKostnad_, [this](const QString& text) {
        work_->DriftKostnad = static_cast<float>(TypedNumber(text));
        DKostList_Click();
    });
    onChange(dKostList_, [this] { DKostList_Click(); });
    // The share enters both totals, so both labels are refreshed. For the running cost
    // showRunningCost is called and not DKostList_Click, which would also store the unit the list
    // shows at that moment.
    onChange(andel_, [this](const QString& text) {
        work_->Andel = static_cast<float>(TypedNumber(text));
        KostnadSortVal_Click();
        showRunningCost();
    });
    // Brukstid is the number of a service life in the analysis's list, counted from 1, and not a
    // number of years: the third entry has position 2 and stores 3. Position -1 comes when the
    // list is emptied and must leave the stored number alone.
    onChange(brukstid_, [this](int p) {
        if (p < 0)
            return;
        work_->Brukstid = static_cast<std::int16_t>(p + 1);
        brukstidShape_->setStyleSheet(SwatchStyle(analysis().BrukstidsFärg(work_->Brukstid)));
    });
    onClick(addBruksTid_, [this] { c_.addServiceLife(); });
    // The click handler calls the callback without testing it, and calling an empty std::function
    // throws. Without a callback the button is therefore not shown.
    addBruksTid_->setVisible(bool(c_.addServiceLife));
    onClick(färg_, [this] {
        std::optional<std::int32_t> chosen;
        // A caller that supplies chooseColor replaces Qt's dialog altogether, and both ways start
        // from the colour of the swatch. An empty answer from either is handled in one place
        // below.
        if (c_.chooseColor) {
            chosen = c_.chooseColor(swatchColour_);
        } else {
            const std::int32_t rgb = swatchColour_;
            const QColor colour = QColorDialog::getColor(QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF), this);
            if (colour.isValid())
                chosen = Rgb(colour.red(), colour.green(), colour.blue());
        }
        // A cancelled dialog gives the colour it started from: the swatch's, which the measure then
        // takes, so that the diagrams draw it as the editor shows it.
        const std::int32_t colour = chosen.value_or(swatchColour_);
        work_->Färg = colour;
        swatchColour_ = colour;
        färg_->setStyleSheet(ButtonSwatch(colour));
    });
    // The position in the list is itself the stored place. A stored place that the list does not
    // have is shown as -1, which is not written back.
    onChange(fix_, [this](int p) { if (p >= 0) work_->Prioritet = static_cast<float>(p); });
    // Work days and weekends exclude each other. Ticking one unticks and disables the other;
    // unticking it opens the other again, but only if this box is enabled itself, because
    // TypAvÅtgärdList_Click disables both for types that have no such choice. Unticking through
    // setChecked runs the other box's handler, which sets its flag in work_ to 0.
    onChange(workDay_, [this](bool on) {
        if (on)
            weekEnd_->setChecked(false);
        weekEnd_->setEnabled(!on && workDay_->isEnabled());
        work_->WorkDayAction = on ? 1 : 0;
    });
    // The mirror image of the handler above. The two must stay symmetrical, or a type without this
    // choice could end up with one box open.
    onChange(weekEnd_, [this](bool on) {
        if (on)
            workDay_->setChecked(false);
        workDay_->setEnabled(!on && weekEnd_->isEnabled());
        work_->WeekEndAction = on ? 1 : 0;
    });
    onChange(partOfRoom_, [this](bool on) { work_->PartOfRoom = on ? 1 : 0; });
    onChange(partOfBatch_, [this](bool on) { work_->PartOfBatch = on ? 1 : 0; });
    onClick(setRum_, [this] { TotalAnalysÅtgärdSetRum_Click(); });
    onClick(setZones_, [this] { TotalAnalysÅtgärdSet_Click(); });
    // The button that opens the details follows the tick, here and in TypAvÅtgärdList_Click.
    onChange(detajed_, [this](bool on) {
        work_->Detajed_indata = on ? 1 : 0;
        detalj_->setVisible(work_->Detajed_indata == 1);
    });
    onClick(detalj_, [this] { Detalj_Click(); });
    onChange(sheild_, [this](int p) {
        if (p < 0)
            return;
        work_->UseHorisont = static_cast<std::int16_t>(p);
        // Position 2 is the choice that uses a file. isHidden is asked and not isVisible, because
        // isVisible is false for as long as the dialog itself is not on screen, while isHidden
        // tells whether the type has hidden the list.
        horisontFile_->setVisible(p == 2 && !sheild_->isHidden());
    });
    onChange(horisontFile_, [this](const QString& text) {
        work_->UseHorisontFile = text;
        horisontFile_->setToolTip(text);
    });
    onClick(sheildSet_, [this] { SheildSet_Click(); });
    // The panel is filled from work_ at the moment it opens, so it shows what has just been typed
    // into the small help boxes. Its own Ok button writes the two texts back.
    onClick(infoButton, [this] {
        infoText_[0]->setPlainText(work_->Help(3));
        infoText_[1]->setPlainText(work_->Help(2));
        showPanel(infoScreen_);
    });
    onClick(imp, [this] {
        viewerText_[0]->setText(work_->Namn);
        viewerText_[2]->setText(work_->Beskrivning);
        showPanel(textViewer_);
    });
}

// Builds the screen of type i + 1 with the controls that type can need, and leaves the rows hidden
// for SubTypeCombo_Click to show. The local s is moved into screens_ at the end, so handlers
// capture the index and look the screen up through screens_[i] when they run.
void TotalAnalysÅtgärd::buildScreen(int i)
{
    const Texts& t = c_.texts;
    const int type = i + 1;
    auto s = std::make_unique<Screen>();
    s->box = Named(new QGroupBox, indexed("Indatascreen", i));
    auto* g = new QGridLayout(s->box);
    s->caption = captions_.keep(Named(new QLabel, indexed("IndatascreenLabel", i)), t, ScreenCaptionsText, i);
    QFont bold = s->caption->font();
    bold.setBold(true);
    s->caption->setFont(bold);
    g->addWidget(s->caption, 0, 0, 1, 4);
    // Types 2 to 6 have a title of their own for the sub-type list, at entry type - 2: type 4
    // takes entry 2. The other types share one common title.
    const bool envelope = type >= 2 && type <= 6;
    g->addWidget(captions_.keep(Named(new QLabel, indexed("SubTypeLabel", i)), t,
                                envelope ? SubTypeTitlesText : TypeOfMeasureText, envelope ? type - 2 : 0),
                 1, 0);
    s->subType = Named(new QComboBox, indexed("SubTypeCombo", i));
    g->addWidget(s->subType, 1, 1, 1, 3);
    s->descript = Named(new QLabel, indexed(type == 16 ? "DescriptionText" : "ÅtgDescript", i));
    s->descript->setWordWrap(true);
    s->descript->hide();
    g->addWidget(s->descript, 2, 0, 1, 5);
    constexpr int base = 3;

    // The three makers below store a control under its number k and give it a name with both
    // numbers: label 3 of screen 11 becomes DataLabel_3_11. They capture locals by reference, so
    // they may be used only while this method runs.
    auto label = [&](int k) {
        s->label[k] = Named(new QLabel, indexed(("DataLabel_" + std::to_string(k)).c_str(), i));
        s->label[k]->hide();
        return s->label[k];
    };
    auto text = [&](int k) {
        s->text[k] = Named(new QLineEdit(QStringLiteral("0")), indexed(("DataText_" + std::to_string(k)).c_str(), i));
        s->text[k]->setMaximumWidth(type == 8 && k == 1 ? 400 : 110);
        // The heating system's file box is a wide one: it shows a path.
        if (type == 8 && k == 1)
            s->text[k]->setMinimumWidth(360);
        s->text[k]->hide();
        return s->text[k];
    };
    auto sort = [&](int k) {
        s->sort[k] = Named(new QLabel, indexed(("DataLabelSort_" + std::to_string(k)).c_str(), i));
        s->sort[k]->hide();
        return s->sort[k];
    };
    // These types have boxes 1 to 4 in the first column and 5 to 8 in the second, under two column
    // heads. The same flag later selects their two check boxes and where those are stored.
    const bool twoColumns = type == 7 || type == 9 || type == 15;
    // The boxes are numbered down the columns: 1, 2 and 5 stand in the first, 3, 4 and 6 in the
    // second. doit_Click relies on this pairing when it fills them. Units 1 and 2 serve as heads
    // above the columns.
    if (type == 12) {
        g->addWidget(sort(1), base, 1);
        g->addWidget(sort(2), base, 2);
        g->addWidget(label(1), base + 1, 0);
        g->addWidget(text(1), base + 1, 1);
        g->addWidget(text(3), base + 1, 2);
        g->addWidget(sort(3), base + 1, 3);
        g->addWidget(label(2), base + 2, 0);
        g->addWidget(text(2), base + 2, 1);
        g->addWidget(text(4), base + 2, 2);
        g->addWidget(sort(4), base + 2, 3);
        g->addWidget(label(5), base + 3, 0);
        g->addWidget(text(5), base + 3, 1);
        g->addWidget(text(6), base + 3, 2);
        g->addWidget(sort(5), base + 4, 1);
        g->addWidget(sort(6), base + 3, 3);
        // The prompts of rows 3, 4 and 6 stay empty: they share the cells of the rows they stand beside, so that
        // they take no room of their own.
        g->addWidget(label(3), base + 1, 0);
        g->addWidget(label(4), base + 2, 0);
        g->addWidget(label(6), base + 3, 4);
    } else if (type == 10) {
        s->heads[0] = captions_.keep(Named(new QLabel, indexed("VardagL", i)), t, IndoorText, 7);
        s->heads[1] = captions_.keep(Named(new QLabel, indexed("HelgL", i)), t, IndoorText, 8);
        g->addWidget(s->heads[0], base, 1);
        g->addWidget(s->heads[1], base, 2);
        // Row k takes boxes 2k - 1 and 2k, so row 2 has boxes 3 and 4. Here the number of a box
        // differs from that of its row, which is why a ScreenRow can name its box separately.
        for (int k = 1; k <= 3; ++k) {
            g->addWidget(label(k), base + k, 0);
            g->addWidget(text(2 * k - 1), base + k, 1);
            g->addWidget(text(2 * k), base + k, 2);
            g->addWidget(sort(k), base + k, 3);
        }
        for (int k = 4; k <= 6; ++k)
            label(k), sort(k);
    } else {
        if (twoColumns) {
            s->heads[0] = captions_.keep(Named(new QLabel, indexed("Ava_1", i)), t, OperationChecksText, 0);
            s->heads[1] = captions_.keep(Named(new QLabel, indexed("Ava_2", i)), t, OperationChecksText, 1);
            g->addWidget(s->heads[0], base, 1);
            g->addWidget(s->heads[1], base, 2);
        }
        if (type == 6) {
            g->addWidget(label(0), base, 0);
            s->file = Named(new QLineEdit, indexed("TextText_1", i));
            // Wide enough for a path of a few folders.
            s->file->setMinimumWidth(420);
            s->file->hide();
            g->addWidget(s->file, base, 1, 1, 2);
        }
        if (type == 6 || type == 8) {
            s->fetch = Named(new QPushButton(QStringLiteral("...")), indexed("FilFetch", i));
            s->fetch->hide();
            // The button stands beside the box that shows the path: the file row on the type 6
            // screen, box 1 in the first row on the type 8 screen.
            g->addWidget(s->fetch, type == 6 ? base : base + 1, 3);
            onClick(s->fetch, [this, i] { FilFetch_Click(i); });
        }
        for (int k = 1; k <= 6; ++k) {
            g->addWidget(label(k), base + k, 0);
            // Boxes 5 and 6 of the operation screens are the second column of rows 1 and 2.
            if (!twoColumns || k <= 4)
                g->addWidget(text(k), base + k, 1, 1, type == 8 && k == 1 ? 2 : 1);
            g->addWidget(sort(k), base + k, twoColumns ? 3 : 2);
        }
        // Puts box k beside box k - 4: box 5 lands in row base + 1 next to box 1. The loop above
        // leaves out boxes 5 and 6 on these screens, so that no box is built twice.
        if (twoColumns)
            for (int k = 5; k <= 8; ++k)
                g->addWidget(text(k), base + k - 4, 2);
        if (type == 1)
            for (int k = 1; k <= 3; ++k) {
                s->list[k] = Named(new QComboBox, indexed(("DataList_" + std::to_string(k)).c_str(), i));
                g->addWidget(s->list[k], base + k, 2);
                // List k keeps its position in data slot k + 4, that is slots 5 to 7. The test of
                // loaded_ matters because SubTypeCombo_Click empties and refills these lists, and
                // the positions raised on the way are no choices of the user.
                onChange(s->list[k], [this, k, i](int p) {
                    if (loaded_)
                        work_->setData(k + 4, QString::number(p));
                    (void)i;
                });
            }
        if (type == 6) {
            s->kind = Named(new QComboBox, indexed("DataListSort_2", i));
            s->kind->hide();
            // In the place of the row's unit, which it stands for.
            g->addWidget(s->kind, base + 2, 2, 1, 2);
            // The kind is kept in data slot 4. The number box of row 2 is used for positions 0 and
            // 3 and hidden for the others; SubTypeCombo_Click applies the same rule when it shows
            // a stored kind, so the two must be changed together.
            onChange(s->kind, [this, i](int p) {
                if (!loaded_)
                    return;
                screens_[i]->text[2]->setVisible(p == 0 || p == 3);
                work_->setData(4, QString::number(p));
            });
        }
    }
    // Box 1 has a handler of its own, since on some screens it holds a path or is hidden. The
    // other boxes store their number in the slot of the same number and then go on through the
    // handler of box 1.
    for (int k = 1; k <= 8; ++k)
        if (s->text[k]) {
            if (k == 1)
                onChange(s->text[k], [this, i] { if (loaded_) DataText_1_Change(i); });
            else
                onChange(s->text[k], [this, k, i] { if (loaded_) DataText_n_Change(k, i); });
        }
    // The path of the climate-control screen goes to data slot 1, the slot that box 1 fills on
    // other screens. With automatic naming on, the file's title follows type and sub-type in the
    // name.
    if (s->file)
        onChange(s->file, [this, i](const QString& text) {
            if (!loaded_)
                return;
            work_->setData(1, text);
            if (autoName_->isChecked())
                namn_->setText(typeList_->currentText() + u' ' + screens_[i]->subType->currentText() + u' ' +
                               FileTitleOf(text));
        });

    // Check boxes of the operation and solar-cell screens.
    int extra = base + 7;
    // The tick goes to slot 7 for type 10 and to slot 9 for the operation screens. There the
    // second box is stored along with it, in slot 10, so that after a click both slots hold what
    // the screen shows. check2 is built further down and is therefore fetched when the handler
    // runs. The set-up is run again because its rows follow these choices.
    if (twoColumns || type == 10) {
        s->check = captions_.keep(Named(new QCheckBox, indexed("DataCheck", i)), t,
                                  type == 10 ? IndoorText : OperationChecksText, type == 10 ? 9 : 2);
        g->addWidget(s->check, extra++, 0, 1, 3);
        onChange(s->check, [this, i, type](bool on) {
            if (!loaded_)
                return;
            if (type == 10) {
                work_->setData(7, on ? QStringLiteral("1") : QStringLiteral("0"));
            } else {
                work_->setData(9, on ? QStringLiteral("1") : QStringLiteral("0"));
                work_->setData(10, screens_[i]->check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
            }
            SubTypeCombo_Click(i);
        });
    }
    if (twoColumns || type == 14) {
        s->check2 = captions_.keep(Named(new QCheckBox, indexed("DataCheck_2", i)), t,
                                   twoColumns ? OperationChecksText : SolarText, twoColumns ? 3 : 7);
        g->addWidget(s->check2, extra++, 0, 1, 3);
        // For the operation screens this stores the same pair of slots as the handler of the first
        // box. For type 14 the tick goes to slot 3 and changes no rows, so no new set-up is run.
        onChange(s->check2, [this, i, twoColumns](bool on) {
            if (!loaded_)
                return;
            if (twoColumns) {
                work_->setData(9, screens_[i]->check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
                work_->setData(10, on ? QStringLiteral("1") : QStringLiteral("0"));
                SubTypeCombo_Click(i);
            } else {
                work_->setData(3, on ? QStringLiteral("1") : QStringLiteral("0"));
            }
        });
    }
    if (type == 14) {
        s->check1 = captions_.keep(Named(new QCheckBox, indexed("DataCheck_1", i)), t, SolarText, 6);
        g->addWidget(s->check1, extra++, 0, 1, 3);
        // Stored the other way round: a ticked box writes 0 and an empty one 1. exportCheck of the
        // set-up already says whether the box is to be ticked.
        onChange(s->check1, [this](bool on) {
            if (loaded_)
                work_->setData(2, on ? QStringLiteral("0") : QStringLiteral("1"));
        });
    }

    // The parts of the building the measure treats.
    if (hasFacades(type) || hasRoof(type) || type == 11) {
        auto* parts = new QGridLayout;
        parts->addWidget(Named(new QLabel, indexed("WallIndexLabel", i), WallIndexText), 0, 0, 1, 6);
        // The text numbers are not in rising order, so box k has to take entry k - 1 of this list
        // for its caption and for the name given in a refusal.
        static constexpr int facadeTexts[] = {620, 618, 619, 617};
        // A refused share shows the measure's share again, written as the screen writes it.
        auto shareText = [this](double v) { return PlainText(DynamicValue(static_cast<float>(v)), c_.locale); };
        // Counts the columns in use, so that roof and ground follow directly after the facades. On
        // the type 3 screen the roof gets column 4 after four facades; on the type 11 screen the
        // roof gets column 0 and the ground column 1.
        int col = 0;
        if (hasFacades(type))
            for (int k = 1; k <= 4; ++k, ++col) {
                parts->addWidget(Named(new QLabel, indexed(("FacadePart" + std::to_string(k) + "Label").c_str(), i),
                                       facadeTexts[k - 1]),
                                 1, col);
                s->facade[k] = Named(new QLineEdit(QStringLiteral("1")),
                                     indexed(("FacadePart" + std::to_string(k)).c_str(), i));
                s->facade[k]->setMaximumWidth(80);
                parts->addWidget(s->facade[k], 2, col);
                partFields_.add(s->facade[k], facadeTexts[k - 1], 0, 1, [this, k] { return work_->fasad(k); },
                                [this, k](double v) { work_->fasad(k) = static_cast<float>(v); }, shareText);
                // Only a share the box's check accepts reaches the measure: a refused one ("1e40", a letter)
                // leaves the share the measure had, which the check then shows again.
                onChange(s->facade[k], [this, k, i] {
                    if (!loaded_)
                        return;
                    if (const std::optional<double> v = partFields_.value(screens_[i]->facade[k]))
                        work_->fasad(k) = static_cast<float>(*v);
                    // The treated area and the effect text both depend on the facade shares, and
                    // this call works them out anew. It runs after a refused share too, with the
                    // share the measure still has.
                    DataText_1_Change(i);
                });
                if (type == 17) {
                    s->info[k] = Named(new QLabel, indexed(("Label_Info_" + std::to_string(k)).c_str(), i));
                    parts->addWidget(s->info[k], 3, col);
                }
            }
        if (hasRoof(type)) {
            parts->addWidget(Named(new QLabel, indexed("RoofPartLabel", i), 442), 1, col);
            s->roof = Named(new QLineEdit(QStringLiteral("1")), indexed("RoofPart", i));
            s->roof->setMaximumWidth(80);
            parts->addWidget(s->roof, 2, col++);
            partFields_.add(s->roof, 442, 0, 1, [this] { return work_->ROOF; },
                            [this](double v) { work_->ROOF = static_cast<float>(v); }, shareText);
            onChange(s->roof, [this, type, i] {
                if (!loaded_)
                    return;
                const std::optional<double> v = partFields_.value(screens_[i]->roof);
                if (!v)
                    return;
                work_->ROOF = static_cast<float>(*v);
                // The shading of the roof windows takes the measure's first facade share: the roof box
                // is the share of the roof windows that the shading measure treats.
                if (type == ShadingType)
                    work_->fasad(0) = work_->ROOF;
            });
        }
        if (type == 11) {
            parts->addWidget(Named(new QLabel, indexed("GroundPartLabel", i), 3532), 1, col);
            s->ground = Named(new QLineEdit(QStringLiteral("1")), indexed("GroundPart", i));
            s->ground->setMaximumWidth(80);
            parts->addWidget(s->ground, 2, col++);
            partFields_.add(s->ground, 3532, 0, 1, [this] { return work_->Ground; },
                            [this](double v) { work_->Ground = static_cast<float>(v); }, shareText);
            onChange(s->ground, [this, i] {
                if (!loaded_)
                    return;
                if (const std::optional<double> v = partFields_.value(screens_[i]->ground))
                    work_->Ground = static_cast<float>(*v);
            });
        }
        g->addLayout(parts, extra++, 0, 1, 5);
    }
    // The read button of the screens that read the building's present values.
    if (type == 3 || type == 12 || type == 16 || type == 17) {
        s->doit = Named(new QPushButton, indexed("doit", i));
        s->doit->hide();
        g->addWidget(s->doit, extra++, 0);
        // The button fills boxes and nothing more; their change handlers store the values as if
        // they had been typed.
        onClick(s->doit, [this, i] { doit_Click(i); });
    }
    s->help = Named(new QLabel, indexed("Hjälptext", i));
    s->help->setWordWrap(true);
    g->addWidget(s->help, extra++, 0, 1, 5);
    if (type == 2) {
        s->help1 = Named(new QLabel, indexed("HjälpText_1", i));
        s->help2 = Named(new QLabel, indexed("HjälpText_2", i));
        g->addWidget(s->help1, extra++, 0, 1, 5);
        g->addWidget(s->help2, extra++, 0, 1, 5);
    }
    g->setColumnStretch(4, 1);
    // While TypAvÅtgärdList_Click refills this list loaded_ is false, so that the first entry,
    // which the list selects by itself, does not replace the stored sub-type.
    onChange(s->subType, [this, i] { if (loaded_) SubTypeCombo_Click(i); });
    s->box->hide();
    screens_.push_back(std::move(s));
}

// Builds the side panels as further pages of pages_. Each is filled by the method or handler that
// opens it, and leaving it means going back to page 0. What a panel writes into work_ or the Edit
// arrays still waits for the Ok of the whole editor.
void TotalAnalysÅtgärd::buildPanels()
{
    const Texts& t = c_.texts;
    // Group change.
    gruppÄndring_ = Named(new QWidget, QStringLiteral("GruppÄndring"));
    {
        auto* g = new QGridLayout(gruppÄndring_);
        gruppHead_ = Named(new QLabel, QStringLiteral("GruppÄndringsHead"));
        g->addWidget(gruppHead_, 0, 0, 1, 3);
        g->addWidget(Named(new QLabel, QStringLiteral("KostnadLabel_2"), 683), 1, 0);
        gruppNamn_ = Named(new QLineEdit, QStringLiteral("GruppÄndringNamn"));
        g->addWidget(gruppNamn_, 1, 1, 1, 2);
        g->addWidget(Named(new QLabel, QStringLiteral("KostnadLabel_10"), GroupCostText), 2, 0);
        gruppKostnad_ = Named(new QLineEdit, QStringLiteral("GruppÄndringKostnad"));
        g->addWidget(gruppKostnad_, 2, 1);
        g->addWidget(Named(new QLabel, QStringLiteral("KostnadLabel_3"), 5443), 3, 0);
        gruppSort_ = Named(new QComboBox, QStringLiteral("GruppÄndringKostnadSort"));
        g->addWidget(gruppSort_, 3, 1);
        gruppSortLabel_ = Named(new QLabel, QStringLiteral("KostnadLabel_11"));
        g->addWidget(gruppSortLabel_, 3, 2);
        auto* ok = Named(new QPushButton, QStringLiteral("GruppÄndringOk"), 16);
        auto* cancel = Named(new QPushButton, QStringLiteral("GruppÄndringCancel"), 15);
        cancel->setProperty("CancelsInput", true);
        g->addWidget(ok, 4, 1);
        g->addWidget(cancel, 4, 2);
        g->setRowStretch(5, 1);
        g->setColumnStretch(3, 1);
        // Reads the cost of the group now chosen in the box that opened the panel:
        // GruppÄndringsIndex 1 with list position 3 reads EditGruppKostnad(2, 3). The writer is
        // empty because the cost is stored together with name and unit in GruppÄndringOk_Click.
        fields_.add(gruppKostnad_, GroupCostText, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max,
                    [this] {
                        return EditGruppKostnad(GruppÄndringsIndex + 1, std::max(0, grupp_[GruppÄndringsIndex]->currentIndex()));
                    },
                    [](double) {});
        onChange(gruppSort_, [this] { GruppÄndringKostnadSort_Click(); });
        // The cost is checked before anything is stored. If it is refused the panel stays open and
        // the Edit arrays keep their values.
        onClick(ok, [this] {
            if (fields_.check(gruppKostnad_))
                GruppÄndringOk_Click();
        });
        onClick(cancel, [this] { hidePanel(); });
        pages_->addWidget(gruppÄndring_);
    }
    // Details.
    detaljer_ = Named(new QWidget, QStringLiteral("Detaljer"));
    {
        auto* g = new QGridLayout(detaljer_);
        // Row r shows detail r + 1, and 21 rows are the most the panel can show. As with the group
        // cost, the writer of the field is empty: DetaljOk_Click stores the rows together once
        // they have been checked.
        for (int r = 0; r < 21; ++r) {
            detaljLabel_[r] = Named(new QLabel, indexed("DetaljLabel", r));
            detaljData_[r] = Named(new QLineEdit, indexed("DetaljData", r));
            detaljSort_[r] = Named(new QLabel, indexed("DetaljSort", r));
            // A detail is named by its row's caption; a refused value shows the stored one again.
            detailFields_.add(
                detaljData_[r], [this, r](const Texts&) { return detaljLabel_[r]->text(); }, input_ranges::AnyFinite.min,
                input_ranges::AnyFinite.max,
                [this, r] { return work_->Detalj(r + 1); }, [](double) {},
                [this](double v) { return PlainText(DynamicValue(static_cast<float>(v)), c_.locale); });
            g->addWidget(detaljLabel_[r], r, 0);
            g->addWidget(detaljData_[r], r, 1);
            g->addWidget(detaljSort_[r], r, 2);
        }
        auto* ok = Named(new QPushButton, QStringLiteral("DetaljOk"), 16);
        auto* cancel = Named(new QPushButton, QStringLiteral("DetaljCancel"), 15);
        auto* set = Named(new QPushButton, QStringLiteral("DetaljSet"), StandardValuesText);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        buttons->addWidget(set);
        buttons->addStretch();
        g->addLayout(buttons, 21, 0, 1, 4);
        // The rows in use stand together at the top, however few they are.
        g->setRowStretch(22, 1);
        g->setColumnStretch(3, 1);
        onClick(ok, [this] { DetaljOk_Click(); });
        onClick(cancel, [this] { hidePanel(); });
        // The standard values go into work_ at once, not on the panel's Ok, and Detalj_Click then
        // shows them by filling the rows again.
        onClick(set, [this] {
            work_->SetStandardDetalj();
            Detalj_Click();
        });
        pages_->addWidget(detaljer_);
    }
    // Information texts.
    infoScreen_ = Named(new QWidget, QStringLiteral("Info_Screen"));
    {
        auto* g = new QGridLayout(infoScreen_);
        g->addWidget(Named(new QLabel, QStringLiteral("Info_Screen_Label_0"), 8080), 0, 0);
        g->addWidget(Named(new QLabel, QStringLiteral("Info_Screen_Label_1"), ReferenceText), 2, 0);
        infoText_[0] = Named(new QPlainTextEdit, QStringLiteral("Info_Screen_Text_0"));
        infoText_[1] = Named(new QPlainTextEdit, QStringLiteral("Info_Screen_Text_1"));
        g->addWidget(infoText_[0], 1, 0, 1, 3);
        g->addWidget(infoText_[1], 3, 0, 1, 3);
        auto* ok = Named(new QPushButton, QStringLiteral("Ok_Info_Screen"), 16);
        auto* cancel = Named(new QPushButton, QStringLiteral("Cancel_Info_Screen"), 15);
        g->addWidget(ok, 4, 1);
        g->addWidget(cancel, 4, 2);
        onClick(ok, [this] {
            work_->setHelp(3, infoText_[0]->toPlainText());
            work_->setHelp(2, infoText_[1]->toPlainText());
            hidePanel();
        });
        onClick(cancel, [this] { hidePanel(); });
        pages_->addWidget(infoScreen_);
    }
    // Rooms and zones.
    selection_ = Named(new QWidget, QStringLiteral("TotalAnalysÅtgärdFrame"));
    {
        auto* v = new QVBoxLayout(selection_);
        auto* grid = new QGridLayout;
        // Columns are area zones and rows are time zones. The names count areas from 1 and times
        // from 0, so the first box is Check1_0. The boxes start hidden, and
        // TotalAnalysÅtgärdSet_Click shows those the building and the measure have.
        for (int c = 0; c < 12; ++c) {
            areaLabels_[c] = Named(new QLabel, indexed("Area_Label", c + 1));
            areaLabels_[c]->setProperty("DataText", true);
            areaLabels_[c]->hide();
            grid->addWidget(areaLabels_[c], 0, c);
            for (int r = 0; r < 12; ++r) {
                auto* box = Named(new QCheckBox, QStringLiteral("Check%1_%2").arg(c + 1).arg(r));
                box->hide();
                grid->addWidget(box, r + 1, c);
                zoneChecks_[c][r] = box;
                // A zone tick is stored straight away, unlike a room tick, which waits for
                // PartOfBatchOk_Click. The test keeps the boxes beyond the measure's 10 by 7 zones
                // from addressing a ZonVal that it does not have.
                onChange(box, [this, c, r](bool on) {
                    if (c + 1 <= ZoneAreas && r + 1 <= ZoneTimes)
                        work_->ZonVal(c + 1, r + 1) = on ? 1.0f : 0.0f;
                });
            }
        }
        v->addLayout(grid);
        roomArea_ = Named(new QWidget, QStringLiteral("RoomArea"));
        // The layout installs itself on roomArea_. TotalAnalysÅtgärdSetRum_Click fetches it back
        // with a static_cast, so it has to remain a grid layout.
        new QGridLayout(roomArea_);
        v->addWidget(roomArea_);
        auto* buttons = new QHBoxLayout;
        auto* all = Named(new QPushButton, QStringLiteral("TotalAnalysÅtgärdFrame_SelectAll_1"), SelectAllText);
        auto* none = Named(new QPushButton, QStringLiteral("TotalAnalysÅtgärdFrame_SelectAll_0"), 7136);
        auto* ok = Named(new QPushButton, QStringLiteral("PartOfBatchOk"), 16);
        auto* cancel = Named(new QPushButton, QStringLiteral("PartOfBatchCancel"), 15);
        for (QPushButton* b : {all, none, ok, cancel})
            buttons->addWidget(b);
        buttons->addStretch();
        v->addLayout(buttons);
        v->addStretch();
        // Only the room boxes in use; the zone grid keeps its boxes.
        auto selectRooms = [this](bool on) {
            // roomBoxTypes_ lists the boxes of the present opening, while roomBoxes_ also holds
            // those kept from earlier ones. It is empty while zones are being chosen, and that is
            // why the two buttons change nothing then.
            for (size_t k = 0; k < roomBoxTypes_.size() && k < roomBoxes_.size(); ++k)
                roomBoxes_[k]->setChecked(on);
        };
        onClick(all, [selectRooms] { selectRooms(true); });
        onClick(none, [selectRooms] { selectRooms(false); });
        onClick(ok, [this] { PartOfBatchOk_Click(); });
        onClick(cancel, [this] { hidePanel(); });
        pages_->addWidget(selection_);
    }
    // Text viewer.
    textViewer_ = Named(new QWidget, QStringLiteral("TextViewer"));
    {
        auto* g = new QGridLayout(textViewer_);
        for (int k = 0; k < 3; ++k) {
            // The boxes start with their own texts; the middle one is never filled and keeps its text
            // or what the user types into it.
            viewerText_[k] = Named(new QLineEdit(QStringLiteral("Text%1").arg(k + 1)), indexed("TextViewerText", k));
            auto* copy = Named(new QPushButton, indexed("CopyT", k), 9923);
            g->addWidget(viewerText_[k], k, 0);
            g->addWidget(copy, k, 1);
            // Emptying the clipboard first drops what it held in other formats. The panel closes
            // after copying, so one visit copies one text.
            onClick(copy, [this, k] {
                QApplication::clipboard()->clear();
                QApplication::clipboard()->setText(viewerText_[k]->text());
                hidePanel();
            });
        }
        auto* ok = Named(new QPushButton, QStringLiteral("OkApop"), 16);
        g->addWidget(ok, 3, 1);
        g->setRowStretch(4, 1);
        onClick(ok, [this] { hidePanel(); });
        pages_->addWidget(textViewer_);
    }
    (void)t;
}

void TotalAnalysÅtgärd::showPanel(QWidget* panel) { pages_->setCurrentWidget(panel); }
// Relies on the frame having been the first page added to pages_.
void TotalAnalysÅtgärd::hidePanel() { pages_->setCurrentIndex(0); }

// Prepares the editor for measure ÅtgärdsNr, which must be set beforehand. It takes the copies
// first, fills the lists next and selects the stored values last. The selections run the handlers,
// and those need filled lists and a complete work_.
void TotalAnalysÅtgärd::Form_Load()
{
    const Texts& t = c_.texts;
    captions_.putAll(t);
    // From here until the lists are filled, handlers that test loaded_ do nothing. Without this,
    // the first entry that each list selects by itself could be stored as if the user had chosen
    // it.
    loaded_ = false;
    hidePanel();
    TotalAnalysClass& a = analysis();
    // Ok_Click and Grupp_Click use this number and not ÅtgärdsNr, so the measure goes back to the
    // slot it was read for even if ÅtgärdsNr has changed meanwhile.
    loadedNr_ = ÅtgärdsNr;
    const int n = a.AntalÅtgärder;
    fix_->clear();
    fix_->addItems(FixedPlaces(t, n));
    // Copies three tables of 26 groups with name, cost and unit. The panel for a group edits these
    // copies, and Ok_Click writes them back with the same bounds.
    for (int k = 1; k <= 3; ++k)
        for (int g = 0; g <= 25; ++g) {
            EditGruppNamn(k, g) = a.Gruppnamn(k, g);
            EditGruppKostnad(k, g) = a.GruppKostnad(k, g);
            EditGruppKostnadsSort(k, g) = a.GruppKostnadsSort(k, g);
        }
    // A copy of the measure; reading never creates one in an empty slot.
    work_ = std::make_unique<TotalAnalysÅtgärdClass>();
    // With two measures in the analysis, number 3 is new; so is number 2 if its slot is empty.
    const bool isNew = n < ÅtgärdsNr || !a.Åtgärder.at(ÅtgärdsNr);
    // A slot beyond the measures may hold a measure deleted earlier: a new measure starts afresh.
    loadedNew_ = isNew;
    if (!isNew) {
        const TotalAnalysÅtgärdClass& source = *a.Åtgärder.at(ÅtgärdsNr);
        // The number of room types is a floating-point value. Adding 0.5 before cutting off the
        // decimals rounds it, so that 2.9999 counts as 3 and not as 2. Ok_Click does the same on
        // the way back.
        work_->CopyOf(source, static_cast<int>(c_.building().roomTypes + 0.5f));
        // The copy leaves out the share of the building, which the editor shows and edits.
        work_->Andel = source.Andel;
    }
    // Set after the copying, for new and existing measures alike. GruppText gets nothing but this
    // measure to find the other members of a group by, so the link to the analysis has to be in
    // place before the groups are selected below.
    work_->Parent = &a;
    work_->nr = static_cast<std::int16_t>(ÅtgärdsNr);
    // The lists read the Edit arrays, so those must have been copied by now.
    for (int k = 1; k <= 4; ++k)
        SetGruppKostnader(k);
    kostnadSort_->clear();
    gruppSort_->clear();
    // The measure's list and the group panel's list get the same units in the same order, so that
    // a position means the same unit in both.
    for (int i = 0; i < MeasureCosts::KostnadSortAntal; ++i) {
        kostnadSort_->addItem(InvestmentUnit(t, i));
        gruppSort_->addItem(InvestmentUnit(t, i));
    }
    dKostList_->clear();
    for (int i = 0; i < MeasureCosts::DriftKostnadSortAntal; ++i)
        dKostList_->addItem(MaintenanceUnit(t, i));
    typeList_->clear();
    // The second bound protects screens_, which has TypeCount entries: an analysis that names more
    // types gets no list entries for the rest.
    for (int k = 1; k <= a.ÅtgärdsTypAntal && k <= TypeCount; ++k) {
        typeList_->addItem(CatalogueName(c_.texts, a, *standard_, k, 0));
        screens_[k - 1]->box->hide();
    }
    // An analysis without service lives gets one, 30 years long and red. It is entered in the
    // analysis itself, because both the list below and the colour of the swatch are read from
    // there.
    if (a.AntalBrukstider < 1) {
        a.AntalBrukstider = 1;
        a.BrukstidsTid(1) = 30;
        a.BrukstidsFärg(1) = Rgb(255, 0, 0);
    }
    {
        // Filling a list chooses its first entry: that is no choice of the user's, and the measure keeps
        // its own service life and horizon until they are shown below.
        const QSignalBlocker block(brukstid_);
        brukstid_->clear();
        for (int i = 1; i <= a.AntalBrukstider; ++i)
            brukstid_->addItem(PlainText(DynamicValue(a.BrukstidsTid(i)), c_.locale));
        const QSignalBlocker blockHorizon(sheild_);
        sheild_->clear();
        sheild_->addItems(t.Strings(HorizonListText).split(u'|'));
    }
    loaded_ = true;

    // Selects a stored position and makes sure that its handler runs. A combo box that already
    // stands at the position raises no signal, so it is raised by hand. A position outside the
    // list becomes -1: a stored group 30 in a list of 26 shows nothing, and since Grupp_Click
    // returns on -1 the stored 30 stays.
    auto select = [](QComboBox* box, int p) {
        const int q = p >= 0 && p < box->count() ? p : -1;
        if (box->currentIndex() == q)
            emit box->currentIndexChanged(q);
        else
            box->setCurrentIndex(q);
    };
    select(grupp_[0], work_->SkallGrupp);
    select(grupp_[1], work_->KombinationsIndex);
    select(grupp_[2], work_->EjKombinationsIndex);
    select(grupp_[3], work_->EfterAnnanÅtgärd);
    // A new measure starts with type 1 and sub-type 1. They are written before typeList_ is
    // selected, because that selection runs the set-up of the type, which reads the sub-type from
    // work_.
    if (isNew) {
        work_->typ = 1;
        work_->UnderTyp = 1;
        select(kostnadSort_, 0);
        select(grupp_[0], 0);
        select(grupp_[1], 0);
        select(typeList_, 0);
        select(dKostList_, work_->DriftKostnadSort);
        dKostnad_->setText(QStringLiteral("0"));
        // Stored as well as shown: a box that already shows 100 from the measure before raises no change.
        work_->kostnad = 100;
        kostnad_->setText(QStringLiteral("100"));
        select(brukstid_, 0);
        // A new measure shows blue; its own colour is written only when the user picks one.
        swatchColour_ = Rgb(0, 0, 255);
        färg_->setStyleSheet(ButtonSwatch(swatchColour_));
        andel_->setText(QStringLiteral("1"));
        namn_->setText(work_->Namn);
    } else {
        select(kostnadSort_, work_->KostnadSort);
        namn_->setText(work_->Namn);
        // Type and sub-type count from 1. A lower stored value would give list position -1, for
        // which TypAvÅtgärdList_Click shows no screen.
        if (work_->typ < 1)
            work_->typ = 1;
        if (work_->UnderTyp < 1)
            work_->UnderTyp = 1;
        const int typ = work_->typ;
        select(typeList_, typ - 1);
        kostnad_->setText(PlainText(DynamicValue(work_->kostnad), c_.locale));
        select(dKostList_, work_->DriftKostnadSort);
        dKostnad_->setText(PlainText(DynamicValue(work_->DriftKostnad), c_.locale));
        select(brukstid_, work_->Brukstid - 1);
        // Prioritet is a floating-point number, while the list needs a whole position.
        select(fix_, static_cast<int>(detail::roundHalfEven(work_->Prioritet)));
        swatchColour_ = work_->Färg;
        färg_->setStyleSheet(ButtonSwatch(swatchColour_));
        andel_->setText(PlainText(DynamicValue(work_->Andel), c_.locale));
    }
    fields_.showAll();
    workDay_->setChecked(work_->WorkDayAction == 1);
    weekEnd_->setChecked(work_->WeekEndAction == 1);
    partOfRoom_->setChecked(work_->PartOfRoom == 1);
    partOfBatch_->setChecked(work_->PartOfBatch == 1);
    // The colour of the measure can be edited only while AnvändBrukstidsfärg is 0; label and
    // button go together.
    färgLabel_->setVisible(AnvändBrukstidsfärg == 0);
    färg_->setVisible(AnvändBrukstidsfärg == 0);
    infoText_[3]->setPlainText(work_->Help(2));
    infoText_[2]->setPlainText(work_->Help(3));
    select(sheild_, work_->UseHorisont);
    {
        // The box shows the file of this measure, not one of a measure edited before in this editor.
        const QSignalBlocker block(horisontFile_);
        horisontFile_->setText(work_->UseHorisontFile);
        horisontFile_->setToolTip(work_->UseHorisontFile);
    }
    // The selection of the type above has run this already, but before the ticks and the horizon
    // were set. It runs once more because which day box is open, and whether the horizon file
    // shows, depend on them.
    TypAvÅtgärdList_Click();
}

// Shows the screen of the chosen type, opens the restrictions that type allows, puts the shares
// into its boxes and fills the sub-type list. SubTypeCombo_Click then does the rest.
void TotalAnalysÅtgärd::TypAvÅtgärdList_Click()
{
    const int p = typeList_->currentIndex();
    if (p < 0)
        return;
    const int t = p + 1;
    typeNr_->setText(QString::number(t));
    for (int i = 0; i < TypeCount; ++i)
        screens_[i]->box->setVisible(i == p);
    // Counts from 1, unlike the index of the screen. effectTexts, doit_Click and Ok_Click go by it
    // to know which type is on show.
    selType_ = t;
    const bool solar = t == SolarCollectorType || t == SolarCellType;
    // Detailed input belongs to the two solar types; for type 11 the flag that the measure brings
    // with it stands. Where it is not allowed the choice itself is cleared below, so changing from
    // a solar type to, say, type 5 and back shows the box unticked.
    if (t != 11)
        work_->Detajed_indata_enabled = solar ? 1 : 0;
    work_->typ = static_cast<std::int16_t>(t);
    detajed_->setEnabled(work_->Detajed_indata_enabled == 1);
    if (work_->Detajed_indata_enabled == 0)
        work_->Detajed_indata = 0;
    detajed_->setChecked(work_->Detajed_indata == 1);
    detalj_->setVisible(work_->Detajed_indata == 1);
    const bool days = t == 6 || t == 7 || t == 9 || t == 10 || t == 11 || t == 12 || t == 13;
    // A box is open when the type allows the choice and the other box is not ticked. This is the
    // same rule that the two handlers keep after a click.
    workDay_->setEnabled(days && !weekEnd_->isChecked());
    weekEnd_->setEnabled(days && !workDay_->isChecked());
    // Choosing rooms makes sense with more than one room type, or when BatchLoaded is set; with a
    // single type there is nothing to leave out.
    const bool rooms = (t == 7 || t == 9) && (c_.building().roomTypes > 1 || BatchLoaded);
    partOfRoom_->setEnabled(rooms);
    setRum_->setVisible(rooms);
    horisontLabel_->setVisible(solar);
    sheild_->setVisible(solar);
    sheildSet_->setVisible(solar);
    horisontFile_->setVisible(solar && work_->UseHorisont == 2);
    partOfBatch_->setEnabled(BatchLoaded);
    setZones_->setVisible(BatchLoaded);
    Screen& s = *screens_[p];
    auto plain = [this](float v) { return PlainText(DynamicValue(v), c_.locale); };
    // The building parts of every screen that has them show the measure's shares.
    for (int k = 1; k <= 4; ++k)
        if (s.facade[k])
            s.facade[k]->setText(plain(work_->fasad(k)));
    if (s.roof)
        s.roof->setText(plain(work_->ROOF));
    // The roof windows' shading share follows the roof box the screen shows.
    if (t == ShadingType)
        work_->fasad(0) = work_->ROOF;
    if (s.ground)
        s.ground->setText(plain(work_->Ground));
    const TotalAnalysClass& a = analysis();
    const int count = a.ÅtgärdsSubTypAntal(t);
    if (work_->UnderTyp < 1)
        work_->UnderTyp = 1;
    // The sub-type may come from the type chosen before. If it was 5 and this type has 3, it
    // becomes 3, so that the list has an entry to select.
    if (work_->UnderTyp > count)
        work_->UnderTyp = static_cast<std::int16_t>(count);
    // Filling the list chooses its first entry by itself: the choice of the stored sub-type is made quietly
    // and set up once, so that a sub-type without a set-up is named once.
    loaded_ = false;
    s.subType->clear();
    for (int k = 1; k <= count; ++k)
        s.subType->addItem(CatalogueName(c_.texts, a, *standard_, t, k));
    s.subType->setCurrentIndex(work_->UnderTyp - 1);
    loaded_ = true;
    SubTypeCombo_Click(p);
    // Caption, box and range text of the share are hidden together for type 8.
    for (QWidget* w : andelRow_)
        w->setVisible(t != 8);
}

// Stores the sub-type, asks SetUpOf how the screen is to look and applies the answer. An optional
// part of the set-up that is not given leaves its control as it stands. The order counts: rows
// come after the unit lists, the kind list after the rows, and the effect and cost texts come
// last.
void TotalAnalysÅtgärd::SubTypeCombo_Click(int index)
{
    Screen& s = *screens_[index];
    const int pos = s.subType->currentIndex();
    subNr_->setText(QString::number(pos + 1));
    work_->UnderTyp = static_cast<std::int16_t>(pos + 1);
    subSel_ = pos;
    // NewItem is set to 0 when the name box gets the focus, after which the name follows type and
    // sub-type only while the box for it is ticked.
    if (NewItem == 1 || autoName_->isChecked())
        namn_->setText(typeList_->currentText() + u' ' + s.subType->currentText());
    {
        // Both the building copy and the calculation are gone after this block, so what remains of
        // the area for later steps is what the call leaves in work_. It comes after the sub-type
        // has been stored and before the set-up reads the measure.
        MeasureBuilding b = c_.building().costs;
        costs(b).SetÅtgärdadArea();
    }
    const ScreenSetUp set = SetUpOf(selType_, pos + 1, *work_, c_.texts);
    // The boxes show the stored choices: showing them stores nothing, so a stored state that no box can
    // show stays as it is, and the set-up below already follows both choices.
    auto show = [](QCheckBox* box, bool on) {
        // Without the blocker the handler of the box would run, store the tick and call
        // SubTypeCombo_Click again from within itself.
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    };
    if (set.check && s.check)
        show(s.check, *set.check == 1);
    if (set.check2 && s.check2)
        show(s.check2, *set.check2 == 1);
    if (set.secondColumn)
        for (QLabel* h : s.heads)
            if (h)
                h->setVisible(*set.secondColumn);
    // Kept as a lambda because it is needed in two places: before a failed set-up is reported, and
    // in the normal order further down. Box 0 in a row means the box with the row's own number. A
    // hidden row that names a value still gets its text, so the box does not keep one from another
    // measure or sub-type.
    auto applyRows = [this, &s, &set] {
        for (const ScreenRow& r : set.rows) {
            const int box = r.box ? r.box : r.row;
            if (!r.shown) {
                if (r.hasLabel && s.label[r.row])
                    s.label[r.row]->hide();
                if (s.text[box])
                    s.text[box]->hide();
                if (r.hasUnit && s.sort[r.row])
                    s.sort[r.row]->hide();
                if (r.value && s.text[box])
                    s.text[box]->setText(r.asTyped ? work_->Data(r.value) : Num(work_->Data(r.value)));
                continue;
            }
            if (r.hasLabel && s.label[r.row]) {
                s.label[r.row]->setText(r.caption);
                s.label[r.row]->show();
            }
            if (s.text[box]) {
                s.text[box]->show();
                if (r.value)
                    s.text[box]->setText(r.asTyped ? work_->Data(r.value) : Num(work_->Data(r.value)));
            }
            if (r.hasUnit && s.sort[r.row]) {
                s.sort[r.row]->setText(r.unit);
                s.sort[r.row]->show();
            }
        }
    };
    if (set.readShown && s.doit) {
        s.doit->setVisible(*set.readShown);
        s.doit->setText(set.readCaption);
    }
    if (set.description) {
        s.descript->setText(*set.description);
        s.descript->show();
    }
    if (set.screenCaption)
        s.caption->setText(*set.screenCaption);
    if (!set.ok) {
        // What the set-up does before it looks at the sub-type stands; then the failure is named.
        applyRows();
        c_.prompt.message(set.failure);
        return;
    }
    // Caption, box and button of the file row appear and disappear together. The path is put into
    // the box only when the row is shown, because slot 1 holds an ordinary number for the other
    // sub-types.
    if (set.fileRow && s.file) {
        s.label[0]->setVisible(*set.fileRow);
        s.label[0]->setText(set.fileCaption);
        s.file->setVisible(*set.fileRow);
        s.fetch->setVisible(*set.fileRow);
        if (*set.fileRow)
            s.file->setText(work_->Data(1));
    }
    if (set.fetchShown && s.fetch)
        s.fetch->setVisible(*set.fetchShown);
    if (set.unitLists)
        for (int k = 1; k <= 3; ++k) {
            // Emptying the list and setting it to -1 both change its position. With loaded_ false
            // the handler ignores that and does not write -1 over the stored unit. The stored
            // position is selected after loaded_ is true again, which writes back the value it
            // came from.
            loaded_ = false;
            s.list[k]->clear();
            s.list[k]->addItems(c_.texts.Strings(ManualUnitsText).split(u'|'));
            s.list[k]->setCurrentIndex(-1);
            loaded_ = true;
            // A stored unit that is no entry of the list shows none and stays as stored.
            if (set.unitPositions[k - 1])
                s.list[k]->setCurrentIndex(*set.unitPositions[k - 1]);
        }
    applyRows();
    if (set.kindList && s.kind) {
        s.kind->setVisible(*set.kindList);
        // The list takes the cell of this unit label. applyRows may just have shown the label, so
        // hiding it has to come after the rows.
        if (s.sort[2] && *set.kindList)
            s.sort[2]->hide();
        if (*set.kindList) {
            // The list is filled afresh at each set-up, in the language of the moment.
            loaded_ = false;
            s.kind->clear();
            s.kind->addItems(c_.texts.Strings(ClimateKindsText).split(u'|'));
            loaded_ = true;
            // A stored kind that is no entry of the list shows none and stays as stored.
            if (set.kindPosition) {
                s.kind->setCurrentIndex(*set.kindPosition);
                // Filling the list has already selected entry 0. A stored position 0 therefore
                // raises no signal, and what the handler of the list would do is done here by
                // hand.
                s.text[2]->setVisible(*set.kindPosition == 0 || *set.kindPosition == 3);
                work_->setData(4, QString::number(*set.kindPosition));
            } else {
                // Showing no entry must not reach the handler, which would store -1 in slot 4.
                loaded_ = false;
                s.kind->setCurrentIndex(-1);
                loaded_ = true;
            }
        }
    }
    if (set.exportCheck && s.check1)
        show(s.check1, *set.exportCheck);
    if (set.noNegativeCheck && s.check2)
        show(s.check2, *set.noNegativeCheck);
    if (set.clearHelp)
        s.help->clear();
    showEffectLabels(s);
    // Indexes 5 and 11 are types 6 and 12, whose box 1 is not stored again at this point. For the
    // other types DataText_1_Change stores it and renews the effect text. That call ends with the
    // cost label too, so the call below is the one that types 6 and 12 depend on.
    if (index != 5 && index != 11)
        DataText_1_Change(index);
    KostnadSortVal_Click();
}

// Returns true if the text of the box was refused, and the caller then has to stop without
// storing. The second argument is what the box is to show again.
bool TotalAnalysÅtgärd::refusedAsTooLarge(QLineEdit* box, const QString& stored)
{
    if (!TooLargeToRead(box->text()))
        return false;
    // The number cannot be held: said, and the box shows what the measure holds.
    c_.prompt.message(c_.texts.Strings(TooLargeNumberText), Buttons::Ok, Icon::Exclamation, c_.texts.Strings(WrongNumberTitleText));
    // Putting the old text back is a change as well; blocked, it does not start the handler again
    // in the middle of its own run.
    const QSignalBlocker block(box);
    box->setText(stored);
    return true;
}

// The common end of a changed input on a type's screen: it stores box 1 and the sub-type, works
// out the treated area and refreshes the effect text and both cost labels. Other boxes come here
// after storing their own slot.
void TotalAnalysÅtgärd::DataText_1_Change(int index)
{
    Screen& s = *screens_[index];
    // The heating system's box 1 holds a file's path, which is no number however it begins.
    if (s.text[1] && index != HeatingSystemScreen && refusedAsTooLarge(s.text[1], work_->Data(1)))
        return;
    // An empty list has position -1 and counts as the first sub-type here.
    subSel_ = std::max(0, s.subType->currentIndex());
    work_->UnderTyp = static_cast<std::int16_t>(subSel_ + 1);
    // On the type 6 screen slot 1 holds the file's path when box 1 is hidden, and the hidden box
    // must not overwrite it. isVisibleTo asks whether the box would show once its screen does, so
    // the answer is right even before the dialog is on screen.
    if (s.text[1] && (index != 5 || s.text[1]->isVisibleTo(s.box)))
        work_->setData(1, s.text[1]->text());
    MeasureBuilding b = c_.building().costs;
    // Has to come before effectTexts, which reads an area from a calculation of its own without
    // working out the treated area first.
    costs(b).SetÅtgärdadArea();
    effectTexts(index);
    KostnadSortVal_Click();
    // A running cost priced per treated area changes with the area as the investment does. Only its label:
    // while the editor opens a measure the unit list is not yet showing the measure's unit.
    showRunningCost();
}

// Slot n belongs to box n. The text passes through Num before it is stored, and through Num again
// for the value shown after a refusal, whereas slot 1 is kept as typed because it may hold a path.
void TotalAnalysÅtgärd::DataText_n_Change(int n, int index)
{
    if (refusedAsTooLarge(screens_[index]->text[n], Num(work_->Data(n))))
        return;
    work_->setData(n, Num(screens_[index]->text[n]->text()));
    DataText_1_Change(index);
}

void TotalAnalysÅtgärd::effectTexts(int index)
{
    // A box on a screen other than the shown one can change too; its text would be worked out for
    // the wrong type.
    if (index != selType_ - 1)
        return;
    Screen& s = *screens_[index];
    // The building is kept in a local for the whole method because v refers into it.
    const MeasureEditorBuilding building = c_.building();
    const envelope::BuildingValues& v = building.values;
    EffectBuilding b;
    b.wallU = v.Kr_Wall(0, 2);
    b.windowU = v.Kr_Window(0, 2);
    b.roofU = v.Kr_Roof(2);
    b.baseU = v.Kr_Base(2);
    b.leak = v.Kr_Leaking;
    b.leak2 = v.Kr_Leaking2;
    for (int k = 0; k < 4; ++k)
        b.doorU[k] = v.Kr_PortUVal(k);
    // Facades without a box count as fully treated, with share 1. Box k goes to position k - 1.
    // The shares are read from the boxes and not from work_, so the text follows what the user
    // sees.
    std::array<double, 4> shares{1, 1, 1, 1};
    for (int k = 1; k <= 4; ++k)
        if (s.facade[k])
            shares[k - 1] = TypedNumber(s.facade[k]->text());
    MeasureBuilding mb = building.costs;
    const double area = costs(mb).NormAreaI_(8);
    const EffectTexts e = EffectOf(selType_, subSel_ + 1, *work_, b, shares,
                                   TypedNumber(andel_->text()),
                                   s.text[1] ? TypedNumber(s.text[1]->text()) : 0, area,
                                   c_.texts, c_.locale);
    // EffectOf says where its text belongs: a separate line that may also clear the one below it,
    // the common help line, or one text under each door share. Labels that are not its target keep
    // their text.
    switch (e.target) {
    case EffectTexts::Target::Help1:
        s.help1->setText(e.text);
        if (e.clearHelp2)
            s.help2->clear();
        break;
    case EffectTexts::Target::Help: {
        // The leakage text's two lines are parted by a carriage return, which a label shows as a line break only
        // when it is a line feed.
        QString shown = e.text;
        shown.replace(QChar(13), QChar(10));
        s.help->setText(shown);
        break;
    }
    case EffectTexts::Target::Doors:
        for (int k = 1; k <= 4; ++k)
            if (s.info[k])
                s.info[k]->setText(e.doors[k - 1]);
        break;
    case EffectTexts::Target::None: break;
    }
    showEffectLabels(s);
}

void TotalAnalysÅtgärd::showEffectLabels(Screen& s)
{
    // An effect line without a text takes no room of the screen.
    for (QLabel* l : {s.help, s.help1, s.help2})
        if (l)
            l->setVisible(!l->text().isEmpty());
}

// Stores the unit of the investment and shows the total and the area that go with it. Units from
// position 3 on are priced per something, so the label gives the total in thousands: 12 345 reads
// 12.3 where the decimal sign is a point. For positions 0 to 2, or no position, the label is
// empty.
void TotalAnalysÅtgärd::KostnadSortVal_Click()
{
    if (!loaded_)
        return;
    MeasureBuilding b = c_.building().costs;
    MeasureCosts mc = treatedCosts(b);
    const int p = kostnadSort_->currentIndex();
    if (p >= 0)
        work_->KostnadSort = static_cast<std::int16_t>(p);
    if (p > 2)
        kostnadLabel_->setText(c_.texts.Strings(InvestmentTotalText)
                                   .arg(Format(mc.NormKostnadI(p) / 1000, QStringLiteral("0.0"), c_.locale),
                                        Format(mc.NormAreaI_(p), QStringLiteral("0"), c_.locale)));
    else
        kostnadLabel_->clear();
}

// Stores the chosen unit and then refreshes the label. Position -1 leaves the stored unit as it
// is.
void TotalAnalysÅtgärd::DKostList_Click()
{
    if (!loaded_)
        return;
    const int p = dKostList_->currentIndex();
    if (p >= 0)
        work_->DriftKostnadSort = static_cast<std::int16_t>(p);
    showRunningCost();
}

// Takes the unit from work_ and not from the list, which makes it safe to call before the list
// shows the measure's unit. A total is shown for units from position 5 on, against 3 for the
// investment, so the two limits are not interchangeable.
void TotalAnalysÅtgärd::showRunningCost()
{
    if (!loaded_)
        return;
    MeasureBuilding b = c_.building().costs;
    MeasureCosts mc = treatedCosts(b);
    const int p = work_->DriftKostnadSort;
    if (p > 4)
        dKostLabel_->setText(c_.texts.Strings(MaintenanceTotalText)
                                 .arg(Format(mc.NormDriftKostnadI(p) / 1000, QStringLiteral("0.0"), c_.locale),
                                      Format(mc.NormDriftAreaI(p), QStringLiteral("0"), c_.locale)));
    else
        dKostLabel_->clear();
}

// Refills list index, counted from 1, without running its handler. The list then stands at its
// first entry, so the caller has to select the wanted position afterwards.
void TotalAnalysÅtgärd::SetGruppKostnader(int index)
{
    QComboBox* box = grupp_[index - 1];
    // The earlier value is put back at the end and not simply true, because Form_Load calls this
    // while loaded_ is still false and must stay so.
    const bool was = loaded_;
    loaded_ = false;
    const QSignalBlocker block(box);
    box->clear();
    if (index <= 3) {
        for (int g = 0; g <= 25; ++g)
            box->addItem(GroupName(c_.texts, EditGruppNamn(index, g), index, g));
    } else {
        box->addItem(c_.texts.Strings(AlwaysPossibleText));
        // Entry 0 means no condition, so position k is measure number k. The caller may give a
        // count other than that of the analysis. An empty slot still gets its line, without a
        // name, so that the positions after it keep their numbers.
        const int n = c_.shownMeasures ? c_.shownMeasures() : analysis().AntalÅtgärder;
        for (int k = 1; k <= n && k <= 255; ++k) {
            const TotalAnalysÅtgärdClass* m = analysis().Åtgärder.at(k);
            box->addItem(c_.texts.Strings(MeasureDoneText).arg(k).arg(m ? m->Namn : QString()));
        }
    }
    loaded_ = was;
}

// Stores the choice of one of the four group boxes in work_ and updates its button and colour
// mark. Position 0 means no group: the mark takes the button colour and there is nothing to
// change. For box 2 it also describes the group's members.
void TotalAnalysÅtgärd::Grupp_Click(int index)
{
    const int p = grupp_[index]->currentIndex();
    if (p < 0)
        return;
    gruppChance_[index]->setVisible(p != 0 && index <= 2);
    QPalette pal = gruppFärg_[index]->palette();
    pal.setColor(QPalette::Window, p == 0 ? palette().color(QPalette::Button)
                                          : QColor(GroupColours[index] & 0xFF, (GroupColours[index] >> 8) & 0xFF,
                                                   (GroupColours[index] >> 16) & 0xFF));
    gruppFärg_[index]->setPalette(pal);
    const auto v = static_cast<std::int16_t>(p);
    switch (index) {
    case 0: work_->SkallGrupp = v; break;
    case 1: work_->KombinationsIndex = v; break;
    case 2: work_->EjKombinationsIndex = v; break;
    default: work_->EfterAnnanÅtgärd = v; break;
    }
    if (index == 2) {
        if (p < 1) {
            gruppBeskr_->clear();
        } else {
            // The analysis's own measure stands where the edited one is, with the edited group.
            TotalAnalysClass& a = analysis();
            TotalAnalysÅtgärdClass* own = a.Åtgärder.at(loadedNr_);
            const std::int16_t kept = own ? own->EjKombinationsIndex : 0;
            if (own)
                own->EjKombinationsIndex = v;
            const QString text = GruppText(*work_, 2, p, c_.texts.Strings(GroupMembersText),
                                           c_.texts.Strings(GroupAloneText), c_.texts.Strings(GroupLastMemberText));
            // Put back directly after the text has been made, so that the analysis holds its own
            // value again and a later Cancel has nothing to undo.
            if (own)
                own->EjKombinationsIndex = kept;
            gruppBeskr_->setText(text);
        }
    }
}

void TotalAnalysÅtgärd::GruppChance_Click(int index)
{
    const int p = std::max(0, grupp_[index]->currentIndex());
    gruppHead_->setText(Entry(c_.texts, GroupHeadingsText, index));
    // Must be set before fields_.show, which reads the cost through this index.
    GruppÄndringsIndex = index;
    const int k = index + 1;
    gruppNamn_->setText(GroupName(c_.texts, EditGruppNamn(k, p), k, p));
    fields_.show(gruppKostnad_);
    gruppSort_->setCurrentIndex(EditGruppKostnadsSort(k, p));
    // Called explicitly, since selecting the unit that the list already shows raises no signal,
    // while the label also depends on the cost just shown.
    GruppÄndringKostnadSort_Click();
    showPanel(gruppÄndring_);
}

// Recalculates the text beside the unit from the cost in the box, so a cost not yet stored is
// counted as well. From position 3 on it shows the total in thousands and the area, below that the
// name of the unit.
void TotalAnalysÅtgärd::GruppÄndringKostnadSort_Click()
{
    const int s = gruppSort_->currentIndex();
    if (s < 0)
        return;
    if (s >= 3) {
        MeasureBuilding b = c_.building().costs;
        MeasureCosts mc = treatedCosts(b);
        const double v = TypedNumber(gruppKostnad_->text());
        gruppSortLabel_->setText(c_.texts.Strings(GroupCostTotalText)
                                     .arg(Format(v * mc.NormKostnadsFaktorI(s) / 1000, QStringLiteral("0.0"), c_.locale),
                                          Format(mc.NormAreaI_(s), QStringLiteral("0"), c_.locale)));
    } else {
        gruppSortLabel_->setText(InvestmentUnit(c_.texts, s));
    }
}

void TotalAnalysÅtgärd::GruppÄndringOk_Click()
{
    const int m = GruppÄndringsIndex;
    const int k = m + 1;
    const int p = std::max(0, grupp_[m]->currentIndex());
    // A standard name shown in the language of the window stays the standard name unless it was edited.
    if (gruppNamn_->text() != GroupName(c_.texts, EditGruppNamn(k, p), k, p))
        EditGruppNamn(k, p) = gruppNamn_->text();
    // The list takes its names from EditGruppNamn, so it is refilled after the name has been
    // stored. Refilling moves it to the first entry, hence the position is put back. Grupp_Click
    // is called by hand because selecting position 0 again raises no signal.
    SetGruppKostnader(k);
    grupp_[m]->setCurrentIndex(p);
    Grupp_Click(m);
    // Goes to the editor's own table; the analysis gets it in Ok_Click.
    EditGruppKostnad(k, p) = static_cast<float>(TypedNumber(gruppKostnad_->text()));
    EditGruppKostnadsSort(k, p) = static_cast<std::int16_t>(std::max(0, gruppSort_->currentIndex()));
    hidePanel();
}

// Fills the rows that the measure's type uses, at most 21, and opens the panel. Details 1 to 9
// take their names and units from the program's texts, with units that differ between collector
// and cell; those from 10 on bring their own.
void TotalAnalysÅtgärd::Detalj_Click()
{
    const int n = std::min(work_->AntalDetaljer(), 21);
    const bool collector = work_->typ == SolarCollectorType;
    for (int i = 1; i <= 21; ++i) {
        const bool used = i <= n;
        // Counts from 1 like the details, while the control arrays count from 0. DetaljOk_Click
        // checks and stores just the rows marked here.
        detailRows_[i] = used ? 1 : 0;
        detaljLabel_[i - 1]->setVisible(used);
        detaljData_[i - 1]->setVisible(used);
        detaljSort_[i - 1]->setVisible(used);
        if (!used)
            continue;
        detaljLabel_[i - 1]->setText(i <= 9 ? Entry(c_.texts, DetailNamesText, i - 1) : work_->DetaljNamn(i));
        detaljData_[i - 1]->setText(PlainText(DynamicValue(work_->Detalj(i)), c_.locale));
        detaljSort_[i - 1]->setText(i <= 9 ? Entry(c_.texts, collector ? CollectorUnitsText : CellUnitsText, i - 1)
                                           : work_->DetaljSort(i));
    }
    showPanel(detaljer_);
}

void TotalAnalysÅtgärd::DetaljOk_Click()
{
    // A refused value ends the method with the panel open and not one detail stored, which is why
    // checking and storing are two separate loops.
    const int n = std::min(work_->AntalDetaljer(), 21);
    // Every value of the rows in use must be a number before any is stored.
    for (int i = 1; i <= n; ++i)
        if (detailRows_[i] == 1 && !detailFields_.check(detaljData_[i - 1]))
            return;
    for (int i = 1; i <= n; ++i)
        if (detailRows_[i] == 1)
            work_->Detalj(i) = static_cast<float>(TypedNumber(detaljData_[i - 1]->text()));
    hidePanel();
}

// Opens the selection panel for rooms. Check boxes are created once and used again at later
// openings, so their number grows with the highest number of room types seen, up to 71.
void TotalAnalysÅtgärd::TotalAnalysÅtgärdSetRum_Click()
{
    selectionMode_ = QStringLiteral("Rum");
    const MeasureEditorBuilding b = c_.building();
    const int n = std::min(static_cast<int>(detail::roundHalfEven(b.roomTypes)), 71);
    auto* grid = static_cast<QGridLayout*>(roomArea_->layout());
    roomBoxTypes_.clear();
    for (int k = 0; k < n; ++k) {
        const int t = k + 1;
        if (k >= static_cast<int>(roomBoxes_.size())) {
            auto* box = Named(new QCheckBox, QStringLiteral("mvarCheckBox%1").arg(t, 2, 10, QLatin1Char('0')));
            box->setProperty("DataText", true);  // names of the project's room types
            // Twenty boxes to a column: box k = 25 stands in row 5 of column 1.
            grid->addWidget(box, k % 20, k / 20);
            roomBoxes_.push_back(box);
        }
        roomBoxTypes_.push_back(t);
        QCheckBox* box = roomBoxes_[k];
        // Shows the stored choice. Changing a room box stores nothing by itself;
        // PartOfBatchOk_Click collects the ticks.
        box->setChecked(detail::roundHalfEven(work_->RumVal(t)) == 1);
        box->setText(c_.texts.Strings(RoomTypeText).arg(t).arg(b.roomTypeName ? b.roomTypeName(t) : QString()));
        box->show();
    }
    // Boxes left over from a building with more room types are hidden, not deleted.
    for (size_t k = n; k < roomBoxes_.size(); ++k)
        roomBoxes_[k]->hide();
    roomArea_->show();
    showPanel(selection_);
}

// Opens the same panel for zones. Emptying roomBoxTypes_ and hiding the room boxes takes the rooms
// out of play, for the select buttons as well as for the eye.
void TotalAnalysÅtgärd::TotalAnalysÅtgärdSet_Click()
{
    selectionMode_ = QStringLiteral("Batch");
    roomBoxTypes_.clear();
    for (QCheckBox* box : roomBoxes_)
        box->hide();
    if (MyKr_ZonAntalArea >= 1) {
        const MeasureEditorBuilding b = c_.building();
        for (int k = 1; k <= 12; ++k) {
            areaLabels_[k - 1]->setVisible(MyKr_ZonAntalArea >= k);
            if (k <= 10)
                areaLabels_[k - 1]->setText(
                    c_.texts.Strings(AreaZoneText).arg(k).arg(ShortName(b.areaZoneFile ? b.areaZoneFile(k) : QString())));
        }
        for (int r = 0; r < 12; ++r)
            for (int c = 1; c <= 12; ++c) {
                QCheckBox* box = zoneChecks_[c - 1][r];
                // The measure keeps the zones of as many area and time zones as a combined building has.
                const bool shown = r < std::min(MyKr_ZonAntalTime, ZoneTimes) && c <= std::min(MyKr_ZonAntalArea, ZoneAreas);
                // ZonVal is read for shown boxes only, so the indexes stay within what the measure
                // keeps. With 3 area zones and 9 time zones, 3 columns of 7 boxes appear.
                box->setVisible(shown);
                if (shown)
                    box->setChecked(detail::roundHalfEven(work_->ZonVal(c, r + 1)) == 1);
            }
    }
    showPanel(selection_);
}

// Stores the room ticks as 1 or 0. For zones there is nothing left to store, as each tick went
// into work_ when it was made.
void TotalAnalysÅtgärd::PartOfBatchOk_Click()
{
    if (selectionMode_ == QStringLiteral("Rum"))
        for (size_t k = 0; k < roomBoxTypes_.size(); ++k)
            work_->RumVal(roomBoxTypes_[k]) = roomBoxes_[k]->isChecked() ? 1.0f : 0.0f;
    hidePanel();
}

// Puts the building's present values into the boxes of the shown screen. Each setText runs the
// change handler of its box, which stores the value and renews the texts, so nothing is written to
// work_ here.
void TotalAnalysÅtgärd::doit_Click(int index)
{
    Screen& s = *screens_[index];
    const envelope::BuildingValues v = c_.building().values;
    auto plain = [this](float x) { return PlainText(DynamicValue(x), c_.locale); };
    if (selType_ == 3 && subSel_ + 1 == 1) {
        for (int j = 1; j <= 3; ++j)
            s.text[j]->setText(plain(v.Kr_Window(0, j)));
    } else if (selType_ == 12) {
        // The shading of the window group the construction window shows.
        const int k = std::clamp<int>(c_.building().shadeKind, -1, 4);
        // Second index 0 fills the first column of the screen, boxes 1, 2 and 5; index 1 fills the
        // second, boxes 3, 4 and 6.
        s.text[1]->setText(plain(v.Kr_ShadeFaktorDir(k, 0)));
        s.text[2]->setText(plain(v.Kr_ShadeFaktorDiff(k, 0)));
        s.text[5]->setText(plain(v.Kr_ShadeOnTemp(k, 0)));
        s.text[6]->setText(plain(v.Kr_ShadeOnTemp(k, 1)));
        s.text[3]->setText(plain(v.Kr_ShadeFaktorDir(k, 1)));
        s.text[4]->setText(plain(v.Kr_ShadeFaktorDiff(k, 1)));
    } else if (selType_ == 17) {
        // The doors' present U-value: the mean of the facades' doors.
        float sum = 0;
        for (int k = 0; k < 4; ++k)
            sum += v.Kr_PortUVal(k);
        // The four facades weigh alike: 1.2, 1.2, 2.0 and 2.0 add up to 6.4 and give 1.6.
        s.text[1]->setText(plain(sum / 4));
    }
}

void TotalAnalysÅtgärd::FilFetch_Click(int index)
{
    const QString folder = c_.projectFolder ? c_.projectFolder() : QString();
    const std::optional<QString> file = c_.prompt.openFile(
        FileChoiceOf(c_.texts, index == 5 ? MeasureFile::ClimateSystem : MeasureFile::HeatingUnit, folder));
    // A cancelled choice, an empty path and a file that cannot be read all leave the measure with
    // the file it had.
    if (!file || file->isEmpty() || !readable(*file))
        return;
    Screen& s = *screens_[index];
    // On the heating-system screen the handler of this box stores the path. On the climate-control
    // screen the path is stored through the file field, which is filled just below.
    s.text[1]->setText(*file);
    // The climate-control screen shows its file in a field of its own.
    if (s.file)
        s.file->setText(*file);
}

void TotalAnalysÅtgärd::SheildSet_Click()
{
    const QString folder = c_.projectFolder ? c_.projectFolder() : QString();
    const std::optional<QString> file = c_.prompt.openFile(FileChoiceOf(c_.texts, MeasureFile::Horizon, folder));
    // Setting the text runs the handler of the box, which stores the path in the measure and shows
    // it as the tool tip.
    if (file && !file->isEmpty() && readable(*file))
        horisontFile_->setText(*file);
}

bool TotalAnalysÅtgärd::readable(const QString& file)
{
    const QFileInfo info(file);
    if (info.isFile() && info.isReadable())
        return true;
    // The measure would be calculated with a file that isn't there: the choice is refused and the measure
    // keeps the file it had.
    c_.prompt.message(c_.texts.Strings(UnreadableFileText).arg(QDir::toNativeSeparators(file)), Buttons::Ok, Icon::Exclamation);
    return false;
}

// A caller's slip, not the user's: the message names the routine and the row as the program's own text.
void TotalAnalysÅtgärd::WrongRow(int row)
{
    c_.prompt.message(QStringLiteral("Wrong index in TotalAnalyticAss:Show:Step%1").arg(row), Buttons::Ok,
                      Icon::Critical, QStringLiteral("KR7-2016-TotalAnalyticAss:Show"));
}

// Shows one row of screen index with caption, value and unit. Rows run from 1 to 6, and another
// number is reported without touching a control. The box is shown before its value is set, because
// DataText_1_Change does not store a hidden box 1 of the climate-control screen.
void TotalAnalysÅtgärd::showit(int row, int index, const QString& header, const QString& value, const QString& sort)
{
    if (row < 1 || row > 6) {
        WrongRow(row);
        return;
    }
    Screen& s = *screens_[index];
    s.label[row]->setText(header);
    s.label[row]->show();
    s.text[row]->show();
    s.text[row]->setText(value);
    s.sort[row]->setText(sort);
    s.sort[row]->show();
}

// Hides what showit shows, with the same limits on the row. Texts are left in place, so the stored
// values do not change.
void TotalAnalysÅtgärd::Hideit(int row, int index)
{
    if (row < 1 || row > 6) {
        WrongRow(row);
        return;
    }
    Screen& s = *screens_[index];
    s.label[row]->hide();
    s.text[row]->hide();
    s.sort[row]->hide();
}

// Refills the list after the analysis has got another service life and selects that one, the last.
// The handler is not blocked here, so the choice is stored too: with four lives, position 3 stores
// number 4.
void TotalAnalysÅtgärd::ServiceLifeAdded()
{
    const TotalAnalysClass& a = analysis();
    brukstid_->clear();
    for (int i = 1; i <= a.AntalBrukstider; ++i)
        brukstid_->addItem(PlainText(DynamicValue(a.BrukstidsTid(i)), c_.locale));
    brukstid_->setCurrentIndex(a.AntalBrukstider - 1);
}

QString TotalAnalysÅtgärd::ShortName(const QString& path)
{
    // Names stored on either platform: the folder ends at the last separator of either kind.
    QString s = path.mid(std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1);
    s.remove(QStringLiteral(".kr7"));
    s.remove(QStringLiteral(".KR7"));
    return s;
}

// Checks the input, then writes the copies back to the analysis and closes. The checks come first
// and end the method on a refusal, so the analysis takes either the whole edit or nothing of it.
void TotalAnalysÅtgärd::Ok_Click()
{
    if (!fields_.checkAll())
        return;
    // The building parts of the screen shown; the other screens' boxes are filled anew when they show.
    if (selType_ >= 1 && selType_ <= TypeCount) {
        const Screen& shown = *screens_[selType_ - 1];
        for (QLineEdit* box : {shown.facade[1], shown.facade[2], shown.facade[3], shown.facade[4], shown.roof, shown.ground})
            if (box && !partFields_.check(box))
                return;
    }
    TotalAnalysClass& a = analysis();
    const int nr = loadedNr_;
    // Storing beyond the last measure makes the list longer: number 3 in an analysis of two raises
    // the count to 3. The count is not lowered for an earlier number.
    if (a.AntalÅtgärder < nr)
        a.AntalÅtgärder = static_cast<std::int16_t>(nr);
    work_->typ = static_cast<std::int16_t>(typeList_->currentIndex() + 1);
    if (work_->typ >= 1)
        work_->UnderTyp = static_cast<std::int16_t>(screens_[work_->typ - 1]->subType->currentIndex() + 1);
    // What the editor does not edit (the copy leaves it out) stays the measure's own; the share of the
    // building is the one the editor shows.
    const TotalAnalysÅtgärdClass* before = loadedNew_ ? nullptr : a.Åtgärder.at(nr);
    auto stored = before ? std::make_unique<TotalAnalysÅtgärdClass>(*before) : std::make_unique<TotalAnalysÅtgärdClass>();
    // Copied onto the object made above, so that fields CopyOf passes over keep the values of the
    // stored measure. The share and the number are set after it for the same reason.
    stored->CopyOf(*work_, static_cast<int>(c_.building().roomTypes + 0.5f));
    stored->Andel = work_->Andel;
    stored->nr = static_cast<std::int16_t>(nr);
    // Hands a new object to the slot. The pointer before refers to the measure that stood there
    // and is not to be used after this line.
    a.setÅtgärd(nr, std::move(stored));
    for (int k = 1; k <= 3; ++k)
        for (int g = 0; g <= 25; ++g) {
            a.Gruppnamn(k, g) = EditGruppNamn(k, g);
            a.GruppKostnad(k, g) = EditGruppKostnad(k, g);
            a.GruppKostnadsSort(k, g) = EditGruppKostnadsSort(k, g);
        }
    NewItem = 0;
    // Called when measure, count and groups are in the analysis, so that the caller reads finished
    // data, and before the dialog closes.
    if (c_.stored)
        c_.stored();
    accept();
}

// Needs no undoing: work_ and the Edit arrays are left behind, and the next Form_Load fills them
// anew.
void TotalAnalysÅtgärd::Cancel_Click() { reject(); }

// Qt sends both accept and reject through here, the Escape key included. Whichever way the dialog
// closes, it leaves page 0 in front and the summary hidden for the next opening.
void TotalAnalysÅtgärd::done(int result)
{
    hidePanel();
    summary_->hide();
    QDialog::done(result);
}

// Watches two controls: the mouse over the summary label shows and hides the summary, and focus in
// the name box ends the naming of a new measure. The events are passed on in each case, so the
// controls behave as usual.
bool TotalAnalysÅtgärd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == summaryLabel_) {
        if (event->type() == QEvent::Enter) {
            MeasureDescriptionContext context;
            const MeasureEditorBuilding b = c_.building();
            context.building = b.costs;
            context.roomTypes = b.roomTypes;
            context.roomTypeName = b.roomTypeName;
            context.areaZones = MyKr_ZonAntalArea;
            context.timeZones = MyKr_ZonAntalTime;
            context.shownMeasures = c_.shownMeasures ? c_.shownMeasures() : analysis().AntalÅtgärder;
            context.locale = c_.locale;
            // The analysis's own lines about the measure, as the printed report gives them.
            context.SetStrings = [this](TotalAnalysClass& a, const TotalAnalysÅtgärdClass& m) { SetStrings(a, m, c_.locale); };
            // The summary is made from work_ at this moment and therefore shows edits that have
            // not been stored.
            summary_->setText(NicePrint(*work_, context));
            // As tall as the summary needs, at least half the window and at most all of it.
            const int width = main_->width() - 20;
            // With main_ 600 high, a summary needing 200 gets 300 and one needing 900 gets 580.
            // The inner std::max keeps the upper limit from falling below the lower one in a very
            // low window, which std::clamp does not allow: at a height of 30 both limits are 15.
            const int height = std::clamp(summary_->heightForWidth(width) + 10, main_->height() / 2,
                                          std::max(main_->height() / 2, main_->height() - 20));
            summary_->setGeometry(10, 10, width, height);
            summary_->raise();
            summary_->show();
        } else if (event->type() == QEvent::Leave) {
            summary_->hide();
        }
    } else if (watched == namn_ && event->type() == QEvent::FocusIn) {
        NewItem = 0;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kr7
