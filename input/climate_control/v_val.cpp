/*
 * Runs the dialog in which a project's climate system is set for the workday and the holiday. Load
 * copies the project into set_ (the numbers) and memory_ (the box texts and ticks of both day
 * types); the handlers work on those copies, commitAll checks them and writes them to the project,
 * and reject leaves them unused. WeekType, 1 or 2, says whose values the one set of controls
 * shows, and weekClick swaps them. Setting a control in code runs its change handler too, so
 * UseMenu, switchingDay_ and the order of the steps decide what those handlers may do. Other
 * windows and the main window are reached through hooks_, most of them optional, and Fixit asks
 * how to mend temperatures that are out of order.
 */
#include "input/climate_control/v_val.h"

#include "input/climate_control/window_airing.h"

#include "core/base/errors.h"
#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/files/binary_file.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/heatproduction/floor_units.h"
#include "model/hvac/climate_system_file.h"
#include "model/project/details_default.h"
#include "model/schedules/shema_grupp.h"
#include "model/project/input_ranges.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Language texts of the window.
enum : int {
    CaptionText = 3336,
    WorkdayText = 5778,
    HolidayText = 5779,
    WorkdaySystemText = 3927,
    HolidaySystemText = 3928,
    WarningText1 = 3929,
    WarningText2 = 3930,
    LaterVersionText = 8200,
    NoCoolingPowerText = 3381,
    DefaultCoolPowerText = 3919,
    DefaultCoolPowerText2 = 3920,
    NoParametersText = 3383,
    NoParametersTitle = 3384,
    KindNumberText = 587,
    AiringOffText = 3253,
    AiringOnText = 3264,
    LowestText = 3127,
    LowestHeatOnlyText = 3141,
    HeatLimitText = 3373,
    FixTitleText = 3934,
    CavDemandHelpText = 6040,
    SystemFileFilterText = 3691,
    KindSetsText = 3393,
    // Two words in one text, parted by a vertical bar: off first, then on. systemKindChanged
    // splits it and picks by index 0 or 1.
    OffOnText = 3394,
    // Filled with three arguments in this order: the value's caption, its old value, its new
    // value.
    ChangedValueText = 3395,
    RecoveryText = 7975,
    HygDayText = 7968,
    HygNightText = 7969,
    FlowUnitText = 9102,
    ActiveNightCoolingText = 3483,
    CoolRecoveryText = 3487,
    NightFanText = 3276,
    CoolingMachineText = 7976,
};

// The captions of the system kinds 0..5.
constexpr int kindText[6] = {3353, 3354, 3355, 3356, 3352, 3991};
// The help texts of the "?" buttons 0..10 (8 stands beside nothing that acts and is not shown).
constexpr int helpText[11] = {3374, 3375, 3376, 3377, 3378, 3379, 3145, 3146, 3379, 3937, 3380};
// The unit window's caption by system kind 1..5.
constexpr int unitCaption[6] = {0, 3385, 3386, 2460, 2436, 3991};

// The rows of the temperature boxes: day box, night box.
constexpr int lowBoxes[2] = {0, 10};
// A box number is its row plus 10 for the night column: 0 and 10 the lowest, 1 and 11 the highest,
// 2 and 12 the set point. The numbers 3 to 9 have no box, so those entries of tvarde_ stay null.
constexpr int highBoxes[2] = {1, 11};
constexpr int setBoxes[2] = {2, 12};
// The box numbers that exist; loops over the boxes go through this list and so avoid the null
// entries. The lowest temperatures come first, which matters to weekClick: a change in them can
// write 999 into hidden boxes of the other rows.
constexpr int shownBoxes[6] = {0, 10, 1, 11, 2, 12};

// A design power shown to the tenth above: 12.34 gives 12.4, 12.0 gives 12.1.
double tenthAbove(double x) { return std::floor(10.0 * x + 1.0) / 10.0; }

// For captions that mark an access key with an ampersand and are shown as part of another text.
// Taken by value, because remove changes the string it works on.
QString withoutAmpersands(QString s) { return s.remove(QLatin1Char('&')); }

}  // namespace

// Makes the widgets once; the project's values come in with Load at each Show. build already tests
// whether openUnitWindow is set, so hooks_ must be filled before it runs.
V_VAL::V_VAL(V_VALHooks hooks, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)), prompt_(prompt), texts_(texts), fields_(prompt, texts, this)
{
    build();
}

// Defined here, where the window types held by airing_ and increases_ are complete, as deleting
// them requires.
V_VAL::~V_VAL() = default;

// The airing window is made at its first use and kept for later ones. Its hooks capture this
// object, which is sound because airing_ is owned here and goes with it.
FönsteröppningarForm& V_VAL::airingForm()
{
    if (!airing_) {
        AiringHooks h;
        h.project = hooks_.project;
        // The lowest allowed temperature the project holds for the day type shown: what is typed in this
        // window counts only once its OK has stored it.
        h.lowestAllowed = [this] { return project().hvac.Lv_MinTillatenTemp(WeekType, 1); };
        // The hook is looked up at the time of the call and may be unset.
        h.changed = [this] {
            if (hooks_.airingChanged)
                hooks_.airingChanged();
        };
        // Undoes the setEnabled(false) of the airing button's click; without it this window would
        // stay disabled after the airing closes. The button's text and colour are then worked out
        // anew from the project's openings.
        h.closed = [this] {
            setEnabled(true);
            CollaVadring();
        };
        h.openIncreases = [this] { increasesForm().Show(); };
        h.centerInMain = hooks_.centerInMain;
        // No parent: a disabled climate-control window would disable it too.
        airing_ = std::make_unique<FönsteröppningarForm>(std::move(h), prompt_, texts_);
    }
    return *airing_;
}

// Hands the window set_'s own array, so what it edits is this window's working copy and not the
// project's. The lambda must name its reference return type: a deduced one would return a copy,
// and edits would be lost.
extrem& V_VAL::increasesForm()
{
    if (!increases_) {
        increases_ = std::make_unique<extrem>([this]() -> Array<float, 3>& { return set_.hvac.Lv_extrem; },
                                              [this] { return int(WeekType); }, [] {}, prompt_, texts_);
        // Opened from the airing window, which is a top-level window of its own, so modality for
        // the whole application is what keeps both that one and this one waiting.
        increases_->setWindowModality(Qt::ApplicationModal);
        // By the climate-control window's airing button, where the user asked for the airing.
        increases_->place = [this] { return extrem_knapp_->mapToGlobal(QPoint(0, 0)); };
    }
    return *increases_;
}

// Runs once, from the constructor. The starting choices (set point off, W/m²) are made before the
// handlers are connected, so they run nothing, and the language texts are set last, when every
// widget exists.
void V_VAL::build()
{
    setObjectName(QStringLiteral("V_VAL"));
    setProperty("Tag", CaptionText);
    setModal(false);
    auto* page = new QVBoxLayout(this);

    // The day types.
    auto* days = new QHBoxLayout;
    workholi_ = Named(new QCheckBox(this), QStringLiteral("workholi"), 5780);
    days->addWidget(workholi_);
    for (int i = 0; i < 2; ++i) {
        Week_[i] = Named(new QPushButton(this), QStringLiteral("Week_%1").arg(i), i == 0 ? WorkdayText : HolidayText);
        days->addWidget(Week_[i]);
    }
    HelgVar_ = Named(new QWidget(this), QStringLiteral("HelgVar"));
    auto* helgLayout = new QHBoxLayout(HelgVar_);
    helgLayout->setContentsMargins(8, 0, 8, 0);
    HelgVarL_ = Named(new QLabel(HelgVar_), QStringLiteral("HelgVarL"), WorkdayText);
    QFont bold = HelgVarL_->font();
    bold.setBold(true);
    HelgVarL_->setFont(bold);
    helgLayout->addWidget(HelgVarL_);
    days->addWidget(HelgVar_);
    days->addStretch(1);
    BEN_Picture_ = Named(new QWidget(this), QStringLiteral("BEN_Picture"));
    auto* benLayout = new QHBoxLayout(BEN_Picture_);
    benLayout->setContentsMargins(0, 0, 0, 0);
    benLayout->addWidget(Named(new QLabel(BEN_Picture_), QStringLiteral("BenLabel"), 3933));
    days->addWidget(BEN_Picture_);
    page->addLayout(days);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // The kinds of system.
    Frame1_ = Named(new QGroupBox(this), QStringLiteral("Frame1"), 3350);
    auto* kinds = new QGridLayout(Frame1_);
    // The id of each button is its system kind. The group is also what lets selectKind and
    // resetControls clear the choice, by lifting its exclusiveness for a moment.
    kindGroup_ = new QButtonGroup(this);
    for (int k = 0; k < 6; ++k) {
        SYSTEMVAL_[k] = Named(new QRadioButton(Frame1_), QStringLiteral("SYSTEMVAL_%1").arg(k), kindText[k]);
        kindGroup_->addButton(SYSTEMVAL_[k], k);
        kinds->addWidget(SYSTEMVAL_[k], k, 0);
    }
    // Created as children of the dialog; adding one to a frame's layout makes it a child of that
    // frame.
    for (int i = 0; i < 11; ++i) {
        hlp_[i] = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("hlp_%1").arg(i));
        hlp_[i]->setFixedWidth(hlp_[i]->fontMetrics().horizontalAdvance(QStringLiteral("??")) + 16);
    }
    // The help button beside each kind. Kind 5 has number 9, because number 5 stands beside the
    // unit button: kind 5 shows hlp_[9], whose text is helpText[9].
    const int kindHelp[6] = {0, 1, 2, 3, 4, 9};
    for (int k = 0; k < 6; ++k)
        kinds->addWidget(hlp_[kindHelp[k]], k, 1);
    WorkMode_ = Named(new QPushButton(Frame1_), QStringLiteral("WorkMode_0"), 3351);
    kinds->addWidget(WorkMode_, 0, 2);
    kinds->addWidget(hlp_[5], 0, 3);
    FrameOfWarning_ = Named(new QLabel(Frame1_), QStringLiteral("FrameOfWarning_Label"));
    FrameOfWarning_->setWordWrap(true);
    FrameOfWarning_->setStyleSheet(QStringLiteral("background-color: #ffff80; border: 1px solid #808080; padding: 6px;"));
    FrameOfWarning_->setMinimumWidth(260);
    FrameOfWarning_->hide();
    kinds->addWidget(FrameOfWarning_, 1, 2, 4, 2);
    kinds->setColumnStretch(2, 1);
    left->addWidget(Frame1_);
    for (int i = 0; i < 2; ++i) {
        SystemInfo_[i] = Named(new QLabel(this), QStringLiteral("SystemInfo_%1").arg(i));
        left->addWidget(SystemInfo_[i]);
    }

    // The indoor temperatures.
    auto* Frame4 = Named(new QGroupBox(this), QStringLiteral("Frame4"), 1046);
    auto* temps = new QGridLayout(Frame4);
    temps->addWidget(Named(new QLabel(Frame4), QStringLiteral("Label5"), 3917), 0, 3);
    temps->addWidget(Named(new QLabel(Frame4), QStringLiteral("Label6"), 3132), 0, 4);
    for (int i : shownBoxes) {
        tvarde_[i] = Named(new QLineEdit(Frame4), QStringLiteral("tvarde_%1").arg(i));
        tvarde_[i]->setMaximumWidth(90);
        tvarde_[i]->setMinimumWidth(60);
    }
    // These labels are not numbered as the boxes are: so_[1] belongs to the lowest temperature,
    // so_[0] to the set point and so_[2] to the highest. The code that hides a row depends on that
    // mapping.
    for (int i = 0; i < 3; ++i)
        so_[i] = Named(new QLabel(Frame4), QStringLiteral("so_%1").arg(i), 3140);
    heaton_ = Named(new QCheckBox(Frame4), QStringLiteral("heaton"), 3918);
    text6_ = Named(new QLabel(Frame4), QStringLiteral("text_6"), 3339);
    temps->addWidget(heaton_, 1, 0);
    temps->addWidget(text6_, 1, 2);
    temps->addWidget(tvarde_[0], 1, 3);
    temps->addWidget(tvarde_[10], 1, 4);
    temps->addWidget(so_[1], 1, 5);
    temps->addWidget(hlp_[6], 1, 6);
    setpointGroup_ = new QButtonGroup(this);
    Setpoint_on_[0] = Named(new QRadioButton(Frame4), QStringLiteral("Setpoint_on_0"), 3922);
    Setpoint_on_[1] = Named(new QRadioButton(Frame4), QStringLiteral("Setpoint_on_1"), 3923);
    setpointGroup_->addButton(Setpoint_on_[0], 0);
    setpointGroup_->addButton(Setpoint_on_[1], 1);
    // Button 0 means that a set point is used and button 1 that none is. Its handler is connected
    // further down, so nothing runs here.
    Setpoint_on_[1]->setChecked(true);
    auto* modes = new QVBoxLayout;
    modes->addWidget(Setpoint_on_[0]);
    modes->addWidget(Setpoint_on_[1]);
    temps->addLayout(modes, 2, 0, 1, 2);
    SetLabel_ = Named(new QLabel(Frame4), QStringLiteral("SetLabel"), 3526);
    temps->addWidget(SetLabel_, 2, 2);
    temps->addWidget(tvarde_[2], 2, 3);
    temps->addWidget(tvarde_[12], 2, 4);
    temps->addWidget(so_[0], 2, 5);
    temps->addWidget(hlp_[10], 2, 6);
    coolon_ = Named(new QCheckBox(Frame4), QStringLiteral("coolon"), 3921);
    MaxLabel_ = Named(new QLabel(Frame4), QStringLiteral("MaxLabel"), 3525);
    temps->addWidget(coolon_, 3, 0, 1, 2);
    temps->addWidget(MaxLabel_, 3, 2);
    temps->addWidget(tvarde_[1], 3, 3);
    temps->addWidget(tvarde_[11], 3, 4);
    temps->addWidget(so_[2], 3, 5);
    temps->addWidget(hlp_[7], 3, 6);
    extrem_knapp_ = Named(new QPushButton(Frame4), QStringLiteral("extrem_knapp"), AiringOffText);
    extrem_knapp_->setAutoFillBackground(true);
    temps->addWidget(extrem_knapp_, 4, 0, 1, 2);
    temps->setColumnStretch(2, 1);
    left->addWidget(Frame4);
    left->addStretch(1);
    middle->addLayout(left, 3);

    // The power limits and design powers.
    auto* komframe = Named(new QGroupBox(this), QStringLiteral("komframe"), 3340);
    auto* powers = new QGridLayout(komframe);
    for (int i = 0; i < 5; ++i)
        sorttext_[i] = Named(new QLabel(komframe), QStringLiteral("sorttext_%1").arg(i), 3931);
    dimcool_ = Named(new QLabel(komframe), QStringLiteral("dimcool"), 3342);
    dimheat_ = Named(new QLabel(komframe), QStringLiteral("dimheat"), 3344);
    ventcool_ = Named(new QLabel(komframe), QStringLiteral("ventcool"), 3346);
    // The ventilation's share is that of the cooling power: it stands under the cooling, the heating last.
    const int labelText[3] = {3341, 3345, 3343};
    QLabel* values[3] = {dimcool_, ventcool_, dimheat_};
    // Unit label of each row: 2 for the cooling, 3 for the ventilation's share, 4 for the heating.
    // Label 0 belongs to the limit below.
    const int units[3] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        auto* l = Named(new QLabel(komframe), QStringLiteral("Label2_%1").arg(i), labelText[i]);
        l->setWordWrap(true);
        powers->addWidget(l, i, 0);
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        powers->addWidget(values[i], i, 1);
        powers->addWidget(sorttext_[units[i]], i, 2);
    }
    komcool0_ = Named(new QLineEdit(komframe), QStringLiteral("komcool_0"));
    komcool0_->setMaximumWidth(90);
    komcool0_->setMinimumWidth(60);  // room for the limit in every language
    powers->addWidget(Named(new QLabel(komframe), QStringLiteral("Komtext_1"), 3349), 3, 0);
    powers->addWidget(komcool0_, 3, 1);
    powers->addWidget(sorttext_[0], 3, 2);
    auto* Frame2 = Named(new QGroupBox(komframe), QStringLiteral("Frame2"), 3347);
    auto* sorts = new QHBoxLayout(Frame2);
    for (int i = 0; i < 2; ++i) {
        sort_[i] = Named(new QRadioButton(Frame2), QStringLiteral("sort_%1").arg(i), i == 0 ? 3931 : 3932);
        sorts->addWidget(sort_[i]);
    }
    sort_[0]->setChecked(true);
    powers->addWidget(Frame2, 4, 0, 1, 3);
    HeatLimit_ = Named(new QCheckBox(komframe), QStringLiteral("HeatLimit"), 3924);
    powers->addWidget(HeatLimit_, 5, 0, 1, 3);
    powers->setColumnStretch(0, 1);
    // The heating limit beside it is no input of this window; its unit label has no place.
    sorttext_[1]->hide();
    auto* right = new QVBoxLayout;
    right->addWidget(komframe);
    // The limits and design powers are kept out of sight: they keep the project's values for OK, and the
    // user neither sees nor edits them here.
    komframe->hide();
    // The solar load is the gains window's to set; here it only carries the project's value.
    Sollast_ = Named(new QCheckBox(this), QStringLiteral("Sollast"), 3467);
    right->addWidget(Sollast_);
    Sollast_->hide();
    auto* FileHandeling = Named(new QGroupBox(this), QStringLiteral("FileHandeling"), 3167);
    auto* files = new QGridLayout(FileHandeling);
    SystemFromFile_ = Named(new QListWidget(FileHandeling), QStringLiteral("SystemFromFile_0"));
    SystemFromFile_->setProperty("DataText", true);
    SystemFromFile_->setMinimumHeight(70);
    SystemFromFile_->setMaximumHeight(130);
    files->addWidget(SystemFromFile_, 0, 0, 1, 2);
    auto* save = Named(new QPushButton(FileHandeling), QStringLiteral("Adm_0"), 3168);
    auto* load = Named(new QPushButton(FileHandeling), QStringLiteral("Adm_1"), 3944);
    files->addWidget(save, 1, 0);
    files->addWidget(load, 1, 1);
    right->addWidget(FileHandeling);
    right->addStretch(1);
    middle->addLayout(right, 2);
    page->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* okButton = Named(new QPushButton(this), QStringLiteral("OK_0"), 286);
    okButton->setDefault(true);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    page->addLayout(buttons);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    // Takes the yellow note away after two seconds. Starting a timer that already runs begins the
    // interval again, so a second choice within that time gets its full two seconds.
    Timer1_->setSingleShot(true);
    Timer1_->setInterval(2000);
    connect(Timer1_, &QTimer::timeout, this, [this] { FrameOfWarning_->hide(); });

    // The temperature boxes keep their texts (the memory of each day type); a text that is no number in
    // range is refused on leaving the box and on OK.
    const int boxName[13] = {3339, 3525, 3526, 0, 0, 0, 0, 0, 0, 0, 3339, 3525, 3526};
    for (int i : shownBoxes)
        fields_.addHeld(tvarde_[i], boxName[i], input_ranges::SystemTemperature.min, input_ranges::SystemTemperature.max);
    // coolLimit_ is kept in W/m² whatever the box shows. In kW mode the getter converts with the
    // building's area and the setter converts back, so a change of unit alters the view and leaves
    // the stored limit alone.
    fields_.add(
        komcool0_, 3349, 0, input_ranges::SingleMax,
        [this] {
            const float A = project().building.Kr_Totalyta;
            return powerUnit_ == 1 ? floor_units::buildingKW(coolLimit_, A) : double(coolLimit_);
        },
        [this](double v) {
            const float A = project().building.Kr_Totalyta;
            coolLimit_ = powerUnit_ == 1 ? float(floor_units::wPerM2(v, A)) : float(v);
        });

    for (int k = 0; k < 6; ++k) {
        // Qt sends pressed before the choice changes, then toggled, then released. So
        // systemKindDefaults runs while set_ still holds the old kind, systemKindClick stores the
        // new one, and systemKindChanged compares the two. A choice made in code sends no press
        // and therefore brings neither defaults nor a message.
        connect(SYSTEMVAL_[k], &QAbstractButton::pressed, this, [this, k] { systemKindDefaults(k); });
        // The button that loses the choice changes as well; the test of the new state passes it
        // over, so one choice is handled once.
        onChange(SYSTEMVAL_[k], [this, k](bool on) {
            if (on) {
                systemKindClick(k);
                systemKindChanged(k);
            }
        });
        // A press that chose nothing (released outside, or on the kind already chosen) leaves nothing behind.
        connect(SYSTEMVAL_[k], &QAbstractButton::released, this, [this] { pressedFrom_.reset(); });
    }
    for (int i = 0; i < 11; ++i)
        onClick(hlp_[i], [this, i] { help(i); });
    for (int i : shownBoxes)
        onChange(tvarde_[i], [this, i] { tvardeChange(i); });
    // Runs for ticks set in code as well as for the user's, and writes 22 or 999 into the highest
    // boxes. Code that ticks it therefore has to fill those boxes afterwards.
    onChange(coolon_, [this] { coolonClick(); });
    // Connected to clicked, which setChecked does not send. Load, weekClick and ShowClimateSystem
    // can thus set the tick from stored values without 22 or -999 being written over the lowest
    // temperatures.
    connect(heaton_, &QCheckBox::clicked, this, [this](bool ticked) { heatonClicked(ticked); });
    for (int i = 0; i < 2; ++i) {
        onChange(Setpoint_on_[i], [this, i](bool on) {
            if (on)
                setpointClick(i);
        });
        onClick(Week_[i], [this, i] { weekClick(i); });
        onChange(sort_[i], [this, i](bool on) {
            if (on)
                sortClick(i);
        });
    }
    onChange(workholi_, [this] { workholiClick(); });
    // A change of the tick only shows or hides the day-type controls; the user's click also makes
    // the holiday equal to the workday. When Load or a system file sets the tick, clicked is not
    // sent and the holiday keeps its own values.
    connect(workholi_, &QCheckBox::clicked, this, [this] { workholiMouseUp(); });
    onChange(Sollast_, [this](bool on) { solarLoad_ = on ? -1 : 0; });
    onChange(HeatLimit_, [this](bool on) {
        if (!on)
            return;
        // Runs this handler once more with the tick off, and that call returns at its first test.
        HeatLimit_->setChecked(false);
        MessageBoxes::ShowInfobox(prompt_, texts_, texts_.Strings(HeatLimitText));
    });
    onClick(WorkMode_, [this] { workMode(); });
    onClick(extrem_knapp_, [this] {
        // The climate-control window waits while the airing is set.
        setEnabled(false);
        airingForm().Show();
    });
    onClick(okButton, [this] { ok(); });
    onClick(cancel, [this] { reject(); });
    onClick(save, [this] {
        // The file holds the temperatures as the boxes show them: a box that holds no number is told, as
        // OK tells it, before a file is asked for.
        if (!fields_.checkAll())
            return;
        FileChoice choice{texts_.Strings(3939), hooks_.systemFolder ? hooks_.systemFolder() : QString(),
                          QStringLiteral("*.krs"), texts_.Strings(SystemFileFilterText)};
        // A name typed without an extension is the system file with "krs"; one of that name is replaced
        // only after a yes.
        if (const auto path = SaveFileWithExtension(prompt_, choice, QStringLiteral("krs"),
                                                    texts_.Strings(FileExistsQuestionText));
            path && !path->isEmpty()) {
            FileSave(*path);
            fillFileList();
        }
    });
    // Loading fills the window alone; the project gets the values when OK is pressed.
    onClick(load, [this] {
        FileChoice choice{texts_.Strings(3940), hooks_.systemFolder ? hooks_.systemFolder() : QString(),
                          QStringLiteral("*.krs"), texts_.Strings(SystemFileFilterText)};
        if (const auto path = prompt_.openFile(choice)) {
            LoadClimateSystem(*path);
            fillFileList();
        }
    });
    // A single click on a name asks first, since loading replaces everything set in the window so
    // far. Any answer but yes leaves it as it is.
    connect(SystemFromFile_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!item || !hooks_.systemFolder)
            return;
        if (prompt_.message(texts_.Strings(3941) + item->text(), Buttons::YesNo, Icon::Question, texts_.Strings(3942)) ==
            Answer::Yes)
            LoadClimateSystem(QDir(hooks_.systemFolder()).filePath(item->text()));
    });

    // Windows that do not exist yet: their buttons say so instead of doing nothing.
    auto later = [this](QPushButton* b, bool exists) {
        b->setEnabled(exists);
        b->setToolTip(exists ? QString() : texts_.Strings(LaterVersionText));
    };
    later(WorkMode_, bool(hooks_.openUnitWindow));
    // In no layout, it would lie in the window's top left corner if shown. resetControls, which
    // shows the other help buttons at each opening, leaves it out for the same reason.
    hlp_[8]->hide();
    SetFormLanguageTexts(*this, texts_);
}

// Starts from the project at each call. Load comes before show so that the window appears already
// filled, and activate is called here because event lets the first activation pass while
// wasActivated_ is false.
void V_VAL::Show()
{
    Load();
    show();
    raise();
    activateWindow();
    activate();
}

// Goes through float, the precision in which the temperatures are held, and formats in the
// program's default locale.
QString V_VAL::numberText(double v) const { return PlainText(DynamicValue(float(v)), QLocale()); }

bool V_VAL::workholiTicked() const { return workholi_->isChecked(); }

bool V_VAL::coolonTicked() const { return coolon_->isChecked(); }

QString V_VAL::text(int box) const { return tvarde_[std::size_t(box)]->text(); }

// A changed text runs tvardeChange, so a box filled in code also reaches memory_, unless UseMenu
// is 0 or the day type is being switched.
void V_VAL::setText(int box, const QString& t) { tvarde_[std::size_t(box)]->setText(t); }

float V_VAL::boxNumber(int box) const { return float(NumValueOrZero(text(box))); }

// Fills the window from the project in three stages. With UseMenu 0 the controls are reset and the
// working copies taken; with UseMenu 1 the handlers act while the boxes and ticks are set; at the
// end UseMenu is -1 and loaded_ is true. The code here tells apart just zero and non-zero. The
// order of the middle stage matters, because several of its steps write into boxes that later
// steps fill.
void V_VAL::Load()
{
    ProjectModel& p = project();
    const ProjectHvac& h = p.hvac;
    // Cleared first: sortClick and the refresh in event do nothing until the window is filled
    // again.
    loaded_ = false;
    // reject returns at once while this is set, so a window closed before could not be cancelled
    // again without the reset.
    closing_ = false;
    resetControls();
    BEN_Picture_->setVisible(hooks_.benActive && hooks_.benActive());
    wasActivated_ = false;
    // selectKind below runs systemKindClick, which would show the yellow note at every opening.
    // activate arms it once the window is up.
    warningArmed_ = false;
    FrameOfWarning_->hide();
    UseMenu = 0;
    // Both are emptied before they are filled, so that nothing from an opening that was cancelled
    // comes back.
    set_ = ClimateSystemSet();
    memory_ = ClimateWindowMemory();
    set_.loadFrom(p);
    coolLimit_ = h.Kr_CoolPowerLimit(1);
    schedulesChanged_ = false;
    // Each day type's system schedule is copied, not shared: SetEqual may change the copies, and a
    // cancel must leave the project's own untouched. A slot of 0 or less means that there is none,
    // and the pointer stays null.
    ShemaGrupp* gs = hooks_.schedules ? hooks_.schedules() : nullptr;
    for (int d = 1; d <= 2; ++d) {
        schedules_[std::size_t(d - 1)].reset();
        const std::int16_t slot = gs ? gs->ExistShema(d, 0, 1, 1) : 0;
        if (slot > 0)
            if (ShemaRef sh = gs->slotShema(d, slot)) {
                auto copy = std::make_shared<Shema>();
                copy->CopyOf(*sh);
                schedules_[std::size_t(d - 1)] = copy;
            }
    }
    // From here on the handlers act on what is set below.
    UseMenu = 1;
    fillFileList();
    WeekType = 1;
    // 0 is W/m² and 1 is kW for the whole building.
    powerUnit_ = 0;
    {
        const QSignalBlocker block(sort_[0]);
        sort_[0]->setChecked(true);
    }
    for (QLabel* l : sorttext_)
        l->setText(texts_.Strings(3931));
    workholi_->setChecked(p.kr.HVACDAY == 1);
    // Called directly because resetControls has cleared the tick: for a project without a split
    // the line above changes nothing, no handler runs, and the day-type controls would stay
    // visible.
    workholiClick();
    // Stands in for the caller's flag when no hook gives one.
    std::int16_t dummy = 0;
    // A reference to the caller's own variable. It is set to 1 here and never back to 0, so once a
    // project without a system has been opened, kind 0 stays on offer for as long as the caller
    // keeps the flag.
    std::int16_t& showNone = hooks_.showNoClimateSystem ? hooks_.showNoClimateSystem() : dummy;
    if (h.Kr_Systemval(1) == 0)
        showNone = 1;
    SYSTEMVAL_[0]->setVisible(showNone == 1);
    hlp_[0]->setVisible(showNone == 1);
    if (hooks_.opened)
        hooks_.opened();
    solarLoad_ = p.kr.SOLBELASTNING != 0 ? -1 : 0;
    Sollast_->setChecked(solarLoad_ != 0);
    const bool setDay = set_.hvac.Lv_BörTemp(1, 1) > -900, setNight = set_.hvac.Lv_BörTemp(1, 2) > -900;
    selectSetpoint(setDay && setNight);
    so_[0]->setVisible(setDay && setNight);
    tvarde_[2]->setVisible(setDay);
    tvarde_[12]->setVisible(setNight);
    // Both day types go into memory_ as texts, since the boxes can show one of them at a time; the
    // boxes themselves are filled with day type 1 below.
    for (int d = 1; d <= 2; ++d) {
        memory_.Memory_TVarde(d, 0) = numberText(h.Lv_MinTillatenTemp(d, 1));
        memory_.Memory_TVarde(d, 10) = numberText(h.Lv_MinTillatenTemp(d, 2));
        memory_.Memory_TVarde(d, 2) = numberText(h.Lv_BörTemp(d, 1));
        memory_.Memory_TVarde(d, 12) = numberText(h.Lv_BörTemp(d, 2));
        memory_.Memory_TVarde(d, 1) = numberText(h.Lv_MaxTillatenTemp(d, 1));
        memory_.Memory_TVarde(d, 11) = numberText(h.Lv_MaxTillatenTemp(d, 2));
    }
    memory_.DayTypeText(1) = p.kr.HVACDAY == 1 ? texts_.Strings(WorkdayText) : QString();
    memory_.DayTypeText(2) = texts_.Strings(HolidayText);
    HelgVarL_->setText(memory_.DayTypeText(1));
    setText(0, numberText(h.Lv_MinTillatenTemp(1, 1)));
    setText(10, numberText(h.Lv_MinTillatenTemp(1, 2)));
    // A lowest temperature above -100 counts as heating in use. An unticked box stores -999, which
    // falls below that.
    heaton_->setChecked(h.Lv_MinTillatenTemp(1, 1) > -100);
    // After boxes 0 and 10 on purpose: a change there writes 999 into the set-point boxes if they
    // are hidden, and these lines put the project's values back.
    setText(2, numberText(h.Lv_BörTemp(1, 1)));
    setText(12, numberText(h.Lv_BörTemp(1, 2)));
    // A highest temperature of 100 or more means no cooling; 999 is the value written for it. Both
    // the day and the night value must lie below: 24 by day and 999 by night counts as no cooling.
    if (h.Lv_MaxTillatenTemp(2, 1) < 100 && h.Lv_MaxTillatenTemp(2, 2) < 100) {
        memory_.Memory_CoolOn(2) = 1;
    } else {
        memory_.Memory_CoolOn(2) = 0;
        memory_.Memory_TVarde(2, 1) = memory_.Memory_TVarde(2, 11) = QStringLiteral("999");
    }
    const bool cool = h.Lv_MaxTillatenTemp(1, 1) < 100 && h.Lv_MaxTillatenTemp(1, 2) < 100;
    memory_.Memory_CoolOn(1) = cool ? 1 : 0;
    // When this turns the tick on, coolonClick writes 22 into both highest boxes. The project's
    // values are therefore written after it, a few lines down.
    coolon_->setChecked(cool);
    for (QWidget* w : {static_cast<QWidget*>(hlp_[7]), static_cast<QWidget*>(tvarde_[1]),
                       static_cast<QWidget*>(tvarde_[11]), static_cast<QWidget*>(so_[2]),
                       static_cast<QWidget*>(MaxLabel_), static_cast<QWidget*>(SetLabel_)})
        w->setVisible(cool);
    const QString high1 = cool ? numberText(h.Lv_MaxTillatenTemp(1, 1)) : QStringLiteral("999");
    const QString high2 = cool ? numberText(h.Lv_MaxTillatenTemp(1, 2)) : QStringLiteral("999");
    memory_.Memory_TVarde(1, 1) = high1;
    memory_.Memory_TVarde(1, 11) = high2;
    setText(1, high1);
    setText(11, high2);
    memory_.Memory_HeatOn(1) = memory_.Memory_HeatOn(2) = 1;
    // Needs the boxes filled: for kinds 1 and 2 systemKindClick reads the highest temperatures
    // back from them into set_. A stored kind outside 1 to 5 is shown as kind 0.
    selectKind(h.Kr_Systemval(1) >= 1 && h.Kr_Systemval(1) <= 5 ? h.Kr_Systemval(1) : 0);
    if (h.Lv_MaxTillatenTemp(1, 1) == 999.0f) {
        hlp_[2]->setEnabled(false);
        hlp_[3]->setEnabled(false);
    }
    sett(1);
    sett(2);
    showCoolLimit();
    showDesignPowers();
    if (!coolon_->isChecked())
        for (QWidget* w : {static_cast<QWidget*>(Setpoint_on_[0]), static_cast<QWidget*>(Setpoint_on_[1]),
                           static_cast<QWidget*>(so_[0]), static_cast<QWidget*>(hlp_[10]),
                           static_cast<QWidget*>(tvarde_[2]), static_cast<QWidget*>(tvarde_[12])})
            w->hide();
    // Non-zero, so the handlers go on acting for the user's input.
    UseMenu = -1;
    loaded_ = true;
}

void V_VAL::resetControls()
{
    // The one window serves every opening: what an earlier opening hid, disabled or chose goes back to
    // how the window starts, so that this opening shows the project alone. No handler runs for it.
    for (QWidget* w : findChildren<QWidget*>()) {
        const QSignalBlocker block(w);
        w->setEnabled(true);
    }
    // The loop above enabled every widget, so the button without a window to open is disabled
    // again.
    WorkMode_->setEnabled(bool(hooks_.openUnitWindow));
    for (QWidget* w : {static_cast<QWidget*>(text6_), static_cast<QWidget*>(SetLabel_),
                       static_cast<QWidget*>(MaxLabel_), static_cast<QWidget*>(WorkMode_)})
        w->show();
    // Entries without a box are null.
    for (QLineEdit* b : tvarde_)
        if (b)
            b->show();
    for (QLabel* l : so_)
        l->show();
    for (QRadioButton* b : Setpoint_on_)
        b->show();
    for (std::size_t i = 0; i < hlp_.size(); ++i)
        hlp_[i]->setVisible(i != 8);
    text6_->setText(texts_.Strings(3339));
    for (QCheckBox* b : {workholi_, heaton_, coolon_, Sollast_}) {
        const QSignalBlocker block(b);
        b->setChecked(false);
    }
    {
        const QSignalBlocker block(Setpoint_on_[1]);
        Setpoint_on_[1]->setChecked(true);
    }
    // An exclusive group refuses to uncheck its chosen button. With the group exclusive the
    // earlier choice would survive, and selecting the same kind again would then run no handler.
    kindGroup_->setExclusive(false);
    for (QRadioButton* b : SYSTEMVAL_) {
        const QSignalBlocker block(b);
        b->setChecked(false);
    }
    kindGroup_->setExclusive(true);
}

// The base class handles the event first. wasActivated_ holds the refresh back until Show has
// called activate itself, so that the first one finds a complete window.
bool V_VAL::event(QEvent* e)
{
    const bool handled = QDialog::event(e);
    // Every return to the window (also from a window opened from it) refreshes what those may change.
    if (e->type() == QEvent::WindowActivate && loaded_ && wasActivated_)
        activate();
    return handled;
}

// Brings up to date what may have changed while another window was in front: language, unit
// labels, design powers, the airing button and the system lines. It runs at every return, so each
// step must bear being repeated.
void V_VAL::activate()
{
    // Comes first, because the texts that depend on the window's state, such as the units, the
    // airing button and the day name, are written over it below.
    SetFormLanguageTexts(*this, texts_);
    for (QLabel* l : sorttext_)
        l->setText(texts_.Strings(powerUnit_ == 1 ? 3932 : 3931));
    showDesignPowers();
    showVentCool();
    // Every activation, the return from a window opened from it too, puts the window back over the
    // middle of the main window.
    if (hooks_.centerInMain)
        hooks_.centerInMain(*this);
    CollaVadring();
    wasActivated_ = true;
    workholiClick();
    HelgVarL_->setText(memory_.DayTypeText(WeekType));
    FrameOfWarning_->setText(texts_.Strings(WarningText1) + QLatin1Char('\n') + texts_.Strings(WarningText2));
    warningArmed_ = true;
    if (!texts_.Strings(CaptionText).isEmpty())
        setWindowTitle(texts_.Strings(CaptionText));
}

// Keeps memory_'s copy of the flow choice in step with set_, which both have to agree on for the
// day type.
void V_VAL::sett(int dayType)
{
    set_.sett(project(), dayType);
    memory_.Memory_UserFlowSel(dayType) = set_.hvac.Bl_UserFlowSel(dayType);
}

// Makes the holiday's system the same as the workday's. A holiday that has a schedule gets the
// workday's contents in an object of its own, or loses it when the workday has none; a holiday
// without one gets none.
void V_VAL::SetEqual()
{
    // The holiday's system schedule, when it has one, follows the workday's.
    if (schedules_[1]) {
        if (!schedules_[0]) {
            schedules_[1].reset();
        } else {
            schedules_[1]->CopyOf(*schedules_[0]);
            schedules_[1]->CalcAverFan();
        }
        // commitAll writes the schedules to the project when this is set.
        schedulesChanged_ = true;
    }
    set_.setEqual(project(), WeekType);
    memory_.Memory_UserFlowSel(2) = memory_.Memory_UserFlowSel(1);
    {
        const QSignalBlocker block(Sollast_);
        Sollast_->setChecked(solarLoad_ != 0);
    }
    // The set-point boxes are shown when a set point is stored and cooling is ticked; either one
    // missing hides them.
    const bool on = set_.hvac.Lv_BörTemp(WeekType, 1) > -900 && coolon_->isChecked();
    selectSetpoint(on);
    tvarde_[2]->setVisible(on);
    tvarde_[12]->setVisible(on);
    so_[0]->setVisible(on);
}

void V_VAL::CollaVadring()
{
    const auto& a = project().Fönsteröppningar.Öppningsgr;
    // Absolute values are added so that openings of opposite sign cannot cancel: 0.5 and -0.5 give
    // 1, which counts as airing.
    float sum = 0;
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 1; ++j)
            sum += std::fabs(a(i, j));
    extrem_knapp_->setText(texts_.Strings(sum > 0 ? AiringOnText : AiringOffText));
    // Keeps the number of the text now shown, in step with the text itself.
    extrem_knapp_->setProperty("Tag", sum > 0 ? AiringOnText : AiringOffText);
    extrem_knapp_->setStyleSheet(sum > 0 ? QStringLiteral("background-color: #ffc080;") : QString());
}

// kind must be 0 to 5, since it indexes SYSTEMVAL_; callers turn other values into 0 first. If the
// kind is chosen already, nothing changes and systemKindClick does not run. No press is sent, so
// the kind's defaults stay out of it.
void V_VAL::selectKind(int kind)
{
    // Clearing the choice runs nothing; selecting one that was not selected runs its click.
    kindGroup_->setExclusive(false);
    for (int k = 0; k < 6; ++k)
        if (k != kind) {
            const QSignalBlocker block(SYSTEMVAL_[k]);
            SYSTEMVAL_[k]->setChecked(false);
        }
    kindGroup_->setExclusive(true);
    SYSTEMVAL_[std::size_t(kind)]->setChecked(true);
}

// The buttons count the other way round from the flag: true selects button 0. A change of choice
// runs setpointClick.
void V_VAL::selectSetpoint(bool on) { Setpoint_on_[on ? 0 : 1]->setChecked(true); }

void V_VAL::showCoolLimit() { fields_.show(komcool0_); }

// Asks the hook for fresh values in W/m²; without a hook the last ones are shown again.
void V_VAL::showDesignPowers()
{
    if (hooks_.designPowers) {
        const auto [cool, heat] = hooks_.designPowers();
        dimCool_ = cool;
        dimHeat_ = heat;
    }
    dimcool_->setText(powerText(dimCool_));
    dimheat_->setText(powerText(dimHeat_));
}

QString V_VAL::powerText(double wPerM2)
{
    // In kW the whole building's power, rounded to a tenth above as the W/m² figures are.
    const double A = project().building.Kr_Totalyta;
    // The conversion comes before the rounding. Rounding the W/m² first would multiply the added
    // tenth by the whole floor area.
    return numberText(tenthAbove(powerUnit_ == 1 ? floor_units::buildingKW(wPerM2, A) : wPerM2));
}

void V_VAL::showVentCool()
{
    const int d = WeekType;
    const ProjectHvac& s = set_.hvac;
    // The cooling the supply air carries at the system's design flow (l/s m²) from the lowest supply
    // temperature up to the highest allowed indoor temperature, 1215.6 J/(m³ K) of air: W/m², as the unit
    // window's largest cooling of the supply air. Shown in the unit its label names.
    const double x =
        (double(s.Lv_MaxTillatenTemp(d, 1)) - s.Kr_SupplyAirTemp_low(d)) * s.Kr_SupplyAirFlow_Dim(d) * 1215.6 / 1000.0;
    // With 24 °C allowed, supply air from 16 °C and 2.0 l/s m²: 8 · 2.0 · 1215.6 / 1000 = 19.45
    // W/m², shown as 19.5.
    ventcool_->setText(powerText(x));
}

// Rewrites the texts that are kept as finished strings or put together here and so do not follow
// from a text number alone. An empty one is not in use yet and stays empty.
void V_VAL::followLanguage()
{
    // The day-type names are kept for the day shown; a working day without a name of its own (no split)
    // stays without one.
    if (!memory_.DayTypeText(1).isEmpty())
        memory_.DayTypeText(1) = texts_.Strings(WorkdayText);
    if (!memory_.DayTypeText(2).isEmpty())
        memory_.DayTypeText(2) = texts_.Strings(HolidayText);
    HelgVarL_->setText(memory_.DayTypeText(WeekType));
    if (!FrameOfWarning_->text().isEmpty())
        FrameOfWarning_->setText(texts_.Strings(WarningText1) + QLatin1Char('\n') + texts_.Strings(WarningText2));
    if (wasActivated_)
        writeSystemInfo();
}

void V_VAL::writeSystemInfo()
{
    // Reads set_, so a kind chosen but not yet stored is already named. A kind outside 0 to 5 has
    // no caption and appears as its number.
    auto caption = [this](int d) {
        const int kind = set_.hvac.Kr_Systemval(d);
        return kind >= 0 && kind <= 5 ? withoutAmpersands(texts_.Strings(kindText[kind])) : QString::number(kind);
    };
    SystemInfo_[0]->setText(texts_.Strings(WorkdaySystemText) + caption(1));
    SystemInfo_[1]->setText(texts_.Strings(HolidaySystemText) + caption(2));
}

// Changes visibility and nothing else, which is why it can be called from Load, activate and the
// click alike.
void V_VAL::workholiClick()
{
    const bool split = workholi_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Week_[0]), static_cast<QWidget*>(Week_[1]), HelgVar_,
                       static_cast<QWidget*>(SystemInfo_[0]), static_cast<QWidget*>(SystemInfo_[1])})
        w->setVisible(split);
    if (wasActivated_ && split)
        writeSystemInfo();
}

// The user's own change of the split. In both directions the holiday ends up as a copy of the
// workday: turned on, it starts from the workday's system; turned off, its own values are given
// up.
void V_VAL::workholiMouseUp()
{
    const bool split = workholi_->isChecked();
    // Turning the split off while the holiday is shown: the workday is the system that stays.
    if (!split && WeekType == 2)
        weekClick(0);
    memory_.DayTypeText(1) = split ? texts_.Strings(WorkdayText) : QString();
    memory_.DayTypeText(2) = texts_.Strings(HolidayText);
    // The workday must be on show by now, since SetEqual works from WeekType and the loop below
    // takes the holiday's texts from the boxes.
    SetEqual();
    HelgVarL_->setText(memory_.DayTypeText(WeekType));
    for (int i : shownBoxes)
        memory_.Memory_TVarde(2, i) = text(i);
    memory_.Memory_CoolOn(2) = coolon_->isChecked() ? 1 : 0;
    memory_.Memory_HeatOn(2) = heaton_->isChecked() ? 1 : 0;
    workholiClick();
}

// Must run before WeekType changes, or the boxes would be filed under the wrong day type. Texts
// are kept and not numbers, so an unfinished entry survives a look at the other day.
void V_VAL::saveShownDay()
{
    for (int i : shownBoxes)
        memory_.Memory_TVarde(WeekType, i) = text(i);
    memory_.Memory_HeatOn(WeekType) = heaton_->isChecked() ? 1 : 0;
    memory_.Memory_CoolOn(WeekType) = coolon_->isChecked() ? 1 : 0;
}

// Shows the other day type in the same controls: the old day's boxes are saved, the kind and the
// ticks of the new one are set, and its texts come last, because the handlers run by the kind and
// the ticks write into the boxes.
void V_VAL::weekClick(int index)
{
    saveShownDay();
    if (index == 0 || index == 1)
        WeekType = std::int16_t(index + 1);
    HelgVarL_->setText(memory_.DayTypeText(WeekType));
    const int kind = set_.hvac.Kr_Systemval(WeekType);
    // While this is set, tvardeChange stores nothing, systemKindClick puts off reading the highest
    // temperatures, and an exhaust-air system keeps its own flows.
    switchingDay_ = true;
    dayHighestPending_ = false;
    selectKind(kind >= 0 && kind <= 5 ? kind : 0);
    heaton_->setChecked(memory_.Memory_HeatOn(WeekType) != 0);
    coolon_->setChecked(memory_.Memory_CoolOn(WeekType) != 0);
    switchingDay_ = false;
    for (int i : shownBoxes)
        setText(i, memory_.Memory_TVarde(WeekType, i));
    // systemKindClick wanted the highest temperatures while the boxes still held the other day's.
    // They hold the right texts now, so the reading is made up for here.
    if (dayHighestPending_) {
        set_.hvac.Lv_MaxTillatenTemp(WeekType, 1) = boxNumber(1);
        set_.hvac.Lv_MaxTillatenTemp(WeekType, 2) = boxNumber(11);
        dayHighestPending_ = false;
    }
    showVentCool();
}

void V_VAL::tvardeChange(int index)
{
    // While the day type shown changes, what the kind and the switches write into the boxes is not the
    // new day type's input: its own texts follow from its memory.
    if (UseMenu == 0 || switchingDay_)
        return;
    // A hidden box marks a value that is not in use, and 999 stands for that. Each setText comes
    // back to this method for its own box, where the text is simply stored. isHidden is asked and
    // not isVisible, because Load runs before the window is shown, when no box is visible.
    if ((index == 0 || index == 10) && tvarde_[2]->isHidden()) {
        setText(2, QStringLiteral("999"));
        setText(12, QStringLiteral("999"));
    }
    if ((index == 0 || index == 10) && tvarde_[1]->isHidden()) {
        setText(1, QStringLiteral("999"));
        setText(11, QStringLiteral("999"));
    }
    memory_.Memory_TVarde(WeekType, index) = text(index);
}

// A snapshot of the values that a change of kind may reset. Taken at the press and again after the
// change, the two show what to tell the user.
V_VAL::KindValues V_VAL::kindValues(int d) const
{
    const ProjectHvac& s = set_.hvac;
    KindValues v;
    v.recovery = s.Kr_Verkningsgrad(d);
    v.hygDay = s.Kr_HygienFlow(d, 1);
    v.hygNight = s.Kr_HygienFlow(d, 2);
    v.forcedNightCool = s.Bl_ForcedNightCool(d);
    v.coolRegen = s.Kr_CoolRegen(d);
    v.nightFan = s.Kr_NightFan(d);
    v.ac = s.Bl_AC(d);
    return v;
}

// Runs at the press, before the choice moves, so set_ still holds the old kind. It writes the new
// kind's starting values; storing the kind itself is left to systemKindClick.
void V_VAL::systemKindDefaults(int index)
{
    if (index < 0 || index > 5)
        return;
    const int d = WeekType;
    ProjectHvac& s = set_.hvac;
    const int from = s.Kr_Systemval(d);
    // Taken before any default is written, and also when none will be, because systemKindChanged
    // needs the old kind in either case.
    pressedFrom_ = std::pair{from, kindValues(d)};
    // The kinds with a supply-air unit, CAV, VAV and water-borne cooling, start from the same defaults: a
    // change among them, or a press on the kind already chosen, keeps the user's values of what both have
    // (a heat recovery of 85 % went back to 70, the cooling limits to the lowest temperatures).
    const auto unitKind = [](int k) { return k >= 1 && k <= 3; };
    // From 2 to 3 nothing below runs; from 0 to 3, or from 3 to 4, the defaults go in.
    if (from == index || (unitKind(from) && unitKind(index)))
        return;
    // Made at the first press that gets this far and shared by later ones.
    static const DetailsDefaultTable defaults = MakeDetailsDefault();
    auto takeDefaults = [&](int kind) {
        // Rows 1 and 2 have three columns, rows 3 and 4 have four: 14 values in all.
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= (i <= 2 ? 3 : 4); ++j)
                s.Kr_Details(d, i, j) = DetailsDefault(defaults, kind, i, j);
    };
    constexpr float lowLimitDefault = -50.0f;
    constexpr float flowData2Default = 0.0f, flowData3Default = 0.0f;
    switch (index) {
    case 0:
        takeDefaults(0);
        s.Kr_SFP_FlowData2(d) = 0;
        s.Kr_SFP_FlowData3(d) = 0;
        s.Kr_LowLimit(d) = -999;
        break;
    case 1:
    case 2:
    case 3:
        // Kinds 1, 2 and 3 share the table of kind 1, which fits the rule above that a change
        // among them resets nothing.
        takeDefaults(1);
        s.Kr_SFP_FlowData2(d) = flowData2Default;
        s.Kr_SFP_FlowData3(d) = flowData3Default;
        s.Kr_LowLimit(d) = lowLimitDefault;
        s.Kr_SupplyAirTemp_high(d) = 18;
        break;
    case 4:
        takeDefaults(4);
        s.Kr_SFP_FlowData2(d) = flowData2Default;
        s.Kr_SFP_FlowData3(d) = 1;
        s.Kr_LowLimit(d) = -999;
        break;
    case 5:
        for (int j = 1; j <= 3; ++j)
            s.Kr_Details(d, 1, j) = s.Kr_Details(d, 2, j) = 0;
        s.Kr_Details(d, 3, 1) = s.Kr_Details(d, 3, 2) = s.Kr_Details(d, 4, 1) = s.Kr_Details(d, 4, 2) = 90;
        s.Kr_Details(d, 3, 3) = s.Kr_Details(d, 4, 3) = 1;
        s.Kr_Details(d, 3, 4) = s.Kr_Details(d, 4, 4) = 0;
        s.Kr_HygienExist(d) = 0;
        s.Kr_HygienFlow(d, 1) = s.Kr_HygienFlow(d, 2) = 0;
        s.Kr_LowLimit(d) = -99;
        break;
    }
    const bool cooling = index >= 1 && index <= 3;
    s.Kr_CoolRegen(d) = cooling ? 1 : 0;
    s.Kr_Verkningsgrad(d) = cooling ? 70 : 0;
    s.Bl_AC(d) = cooling ? 1 : 0;
    // The two night settings are also on for kind 4, unlike the daytime ones above.
    s.Bl_ACnight(d) = cooling || index == 4 ? 1 : 0;
    s.Kr_NightFan(d) = cooling || index == 4 ? 1 : 0;
    if (cooling) {
        // Written to set_ and to the boxes as well. set_ alone would not do: for kinds 1 and 2
        // systemKindClick reads the highest temperatures back from the boxes a moment later.
        const float day = boxNumber(0), night = boxNumber(10);
        s.Lv_MaxTillatenTemp(d, 1) = s.Lv_BörTemp(d, 1) = day;
        s.Lv_MaxTillatenTemp(d, 2) = s.Lv_BörTemp(d, 2) = night;
        setText(1, numberText(day));
        setText(11, numberText(night));
        setText(2, numberText(day));
        setText(12, numberText(night));
        Setpoint_on_[0]->setChecked(true);
        coolon_->setChecked(true);
    } else {
        // Marks the highest temperature and the set point as unused, by day and by night.
        for (int p = 1; p <= 2; ++p)
            s.Lv_MaxTillatenTemp(d, p) = s.Lv_BörTemp(d, p) = 999;
        // Kind 0 leaves the tick as the user set it; the other kinds that come here have it taken
        // off and locked in systemKindClick.
        if (index != 0)
            coolon_->setChecked(false);
    }
}

// Fits the window to the chosen kind: which buttons, boxes and main-window menus it offers and
// whether cooling can be switched. It runs for the user's choice and for selectKind, so what
// belongs to a user's choice alone must be held off by switchingDay_ or be placed in the press and
// change handlers.
void V_VAL::systemKindClick(int index)
{
    if (warningArmed_) {
        FrameOfWarning_->show();
        Timer1_->start();
    }
    if (UseMenu != 0) {
        const int d = WeekType;
        ProjectHvac& s = set_.hvac;
        s.Kr_Systemval(d) = std::int16_t(index);
        // During a switch of day type the boxes still hold the other day's texts. The reading is
        // then left to weekClick, which does it once the new texts are in.
        auto highestFromBoxes = [&] {
            if (switchingDay_) {
                dayHighestPending_ = true;
                return;
            }
            s.Lv_MaxTillatenTemp(d, 1) = boxNumber(1);
            s.Lv_MaxTillatenTemp(d, 2) = boxNumber(11);
        };
        auto noHighest = [&] {
            tvarde_[1]->hide();
            tvarde_[11]->hide();
            so_[2]->hide();
            setText(1, QStringLiteral("999"));
            setText(11, QStringLiteral("999"));
        };
        switch (index) {
        case 0:
            if (coolLimit_ == 0)
                prompt_.message(texts_.Strings(NoCoolingPowerText), Buttons::Ok, Icon::Information);
            WorkMode_->hide();
            systemMenus(false, false);
            showAiring(false);
            s.Kr_DiffrentInAirTemp(0, d) = 0;
            coolon_->setEnabled(true);
            break;
        case 1:
            WorkMode_->show();
            systemMenus(true, true);
            showAiring(false);
            coolon_->setEnabled(true);
            highestFromBoxes();
            break;
        case 2:
            WorkMode_->show();
            systemMenus(true, true);
            s.Kr_DiffrentInAirTemp(0, d) = 0;
            showAiring(false);
            // Kind 2 works towards a highest temperature, so cooling is ticked and locked. This
            // comes before the reading: if cooling was off, coolonClick puts 22 into both boxes,
            // and 22 is then what set_ receives.
            coolon_->setChecked(true);
            coolon_->setEnabled(false);
            highestFromBoxes();
            break;
        case 3:
            WorkMode_->show();
            systemMenus(true, false);
            showAiring(false);
            coolon_->setChecked(true);
            coolon_->setEnabled(false);
            break;
        case 4:
        case 5:
            WorkMode_->show();
            systemMenus(false, false);
            if (index == 5)
                s.Kr_DiffrentInAirTemp(0, d) = 0;
            coolon_->setChecked(false);
            // Needed beside the line above, which runs coolonClick only when the tick was on. The
            // highest boxes are hidden and marked 999 here in both cases.
            noHighest();
            if (index == 4) {
                s.Lv_MaxTillatenTemp(d, 1) = s.Lv_MaxTillatenTemp(d, 2) = 999;
                s.Kr_DiffrentInAirTemp(0, d) = 0;
                // The flows an exhaust-air system starts from when it is chosen; showing a day type that
                // has one already keeps its own.
                if (!switchingDay_)
                    s.Kr_HygienFlow(d, 1) = s.Kr_HygienFlow(d, 2) = 0.5f;
            }
            showAiring(true);
            coolon_->setEnabled(false);
            break;
        default:
            break;
        }
        CollaVadring();
    }
    if (wasActivated_ && workholi_->isChecked())
        writeSystemInfo();
}

// Tells the user which values the change of kind has altered. Without a press before it the kind
// was selected in code, and nothing is said.
void V_VAL::systemKindChanged(int index)
{
    if (!pressedFrom_)
        return;
    // A copy, so it outlives the reset on the next line; a reference into pressedFrom_ would not.
    const auto [from, before] = *pressedFrom_;
    pressedFrom_.reset();
    if (from == index)
        return;
    const int d = WeekType;
    ProjectHvac& s = set_.hvac;
    // The daytime air flow is the full flow of a CAV or VAV unit, which stores no hygiene flow by day, and
    // the day hygiene flow of a unit with water-borne cooling: it goes over as the full flow, in its unit,
    // as a unit window stores a full flow for a day row it does not show, where it started from 0 (the
    // school's 2.0 l/s m² became no daytime ventilation at all).
    if ((from == 1 || from == 2) && index == 3 && s.Kr_HygienFlow(d, 1) == 0) {
        // With a full flow of 2.0 and a day hygiene flow of 0 the latter becomes 2.0; one of 0.35
        // already there is kept. The unit and its data move from row 1 to row 3 with it, so that
        // the number keeps its meaning.
        s.Kr_HygienFlow(d, 1) = s.Kr_SupplyAirFlow_Max(d);
        s.Kr_FlowExcSort(d, 3) = s.Kr_FlowExcSort(d, 1);
        s.Kr_FlowExcData(d, 3) = s.Kr_FlowExcData(d, 1);
    }
    // Water-borne cooling, exhaust air and natural draught have no active night cooling: their unit
    // window clears it, and so does the change, so that the note below tells it.
    if (index >= 3)
        s.Bl_ForcedNightCool(d) = 0;
    // Read after the two adjustments above, so that the message tells of them too.
    const KindValues after = kindValues(d);
    const QStringList offOn = texts_.Strings(OffOnText).split(QLatin1Char('|'));
    // value gives an empty text when the word is missing, where indexing would run out of range.
    const auto onOff = [&offOn](double v) { return offOn.value(v != 0 ? 1 : 0); };
    const auto caption = [this](int n) { return NumberFields::withoutAccelerators(texts_.Strings(n)).trimmed(); };
    const QString flowUnit = texts_.Strings(FlowUnitText);
    QStringList lines;
    // Compares the texts as shown, so a difference too small to be seen adds no line. A recovery
    // going from 0 to 70 adds one. The three arguments are put in together, so a percent sign in
    // one of them is not taken for another's place.
    const auto line = [&](int name, const QString& was, const QString& now) {
        if (was != now)
            lines << texts_.Strings(ChangedValueText).arg(caption(name), was, now);
    };
    line(RecoveryText, numberText(before.recovery), numberText(after.recovery));
    line(HygDayText, numberText(before.hygDay) + flowUnit, numberText(after.hygDay) + flowUnit);
    line(HygNightText, numberText(before.hygNight) + flowUnit, numberText(after.hygNight) + flowUnit);
    line(ActiveNightCoolingText, onOff(before.forcedNightCool), onOff(after.forcedNightCool));
    line(CoolRecoveryText, onOff(before.coolRegen), onOff(after.coolRegen));
    line(NightFanText, onOff(before.nightFan), onOff(after.nightFan));
    line(CoolingMachineText, onOff(before.ac), onOff(after.ac));
    if (lines.isEmpty())
        return;
    const QString kind = NumberFields::withoutAccelerators(texts_.Strings(kindText[index]));
    prompt_.message(texts_.Strings(KindSetsText).arg(kind) + QLatin1Char('\n') + lines.join(QLatin1Char('\n')),
                    Buttons::Ok, Icon::Information);
}

// Runs for each change of the tick, by the user or by code. On shows the highest and set-point
// rows and starts from 22; off marks the highest as 999, drops the set point and clears the
// cooling machine in set_ for day and night.
void V_VAL::coolonClick()
{
    if (UseMenu == 0)
        return;
    const int d = WeekType;
    const bool on = coolon_->isChecked();
    memory_.Memory_CoolOn(d) = on ? 1 : 0;
    if (on) {
        tvarde_[1]->show();
        tvarde_[11]->show();
        so_[2]->show();
        setText(1, QStringLiteral("22"));
        setText(11, QStringLiteral("22"));
        hlp_[7]->show();
        // Kind 0 has its cooling power bounded by coolLimit_ alone. With a limit of 0 the tick
        // would have no effect, so 100 W/m² is taken and the user is told.
        if (set_.hvac.Kr_Systemval(d) == 0 && coolLimit_ == 0) {
            prompt_.message(texts_.Strings(DefaultCoolPowerText) + QLatin1Char('\n') + texts_.Strings(DefaultCoolPowerText2),
                            Buttons::Ok, Icon::Information);
            coolLimit_ = 100;
            showCoolLimit();
        }
        for (QWidget* w : {static_cast<QWidget*>(SetLabel_), static_cast<QWidget*>(MaxLabel_),
                           static_cast<QWidget*>(tvarde_[2]), static_cast<QWidget*>(tvarde_[12]),
                           static_cast<QWidget*>(so_[0]), static_cast<QWidget*>(hlp_[10]),
                           static_cast<QWidget*>(Setpoint_on_[0]), static_cast<QWidget*>(Setpoint_on_[1])})
            w->show();
    } else {
        tvarde_[1]->hide();
        tvarde_[11]->hide();
        so_[2]->hide();
        setText(1, QStringLiteral("999"));
        setText(11, QStringLiteral("999"));
        // Runs setpointClick if a set point was chosen, which hides its boxes; the loop below
        // hides them in the other case too.
        Setpoint_on_[1]->setChecked(true);
        for (QWidget* w : {static_cast<QWidget*>(tvarde_[2]), static_cast<QWidget*>(tvarde_[12]),
                           static_cast<QWidget*>(so_[0]), static_cast<QWidget*>(hlp_[10]),
                           static_cast<QWidget*>(SetLabel_), static_cast<QWidget*>(MaxLabel_)})
            w->hide();
        set_.hvac.Bl_AC(d) = 0;
        set_.hvac.Bl_ACnight(d) = 0;
    }
}

void V_VAL::heatonClicked(bool ticked)
{
    // Ticking heating starts from 22 °C; unticking marks the lowest allowed temperatures unused.
    if (ticked) {
        text6_->show();
        // The caption depends on cooling: with it the temperature is one of two limits, without it
        // the only one.
        text6_->setText(texts_.Strings(coolon_->isChecked() ? LowestText : LowestHeatOnlyText));
        tvarde_[0]->show();
        tvarde_[10]->show();
        setText(0, QStringLiteral("22"));
        setText(10, QStringLiteral("22"));
    } else {
        text6_->hide();
        tvarde_[0]->hide();
        tvarde_[10]->hide();
        // Well below the -100 above which Load and ShowClimateSystem tick the heating, so the
        // choice is recognised when the project is read again.
        setText(0, QStringLiteral("-999"));
        setText(10, QStringLiteral("-999"));
    }
}

void V_VAL::setpointClick(int index)
{
    if (UseMenu == 0)
        return;
    const bool on = index == 0;
    if (on)
        hlp_[10]->show();
    tvarde_[2]->setVisible(on);
    tvarde_[12]->setVisible(on);
    so_[0]->setVisible(on);
}

void V_VAL::help(int index)
{
    if (helpText[index] <= 0)
        return;
    QString text = texts_.Strings(helpText[index]);
    // The CAV system's help goes on with the supply-air temperature controlled by the cooling demand.
    if (index == 1)
        text += QLatin1Char('\n') + texts_.Strings(CavDemandHelpText);
    MessageBoxes::ShowInfobox(prompt_, texts_, text);
}

void V_VAL::sortClick(int index)
{
    // The values stay in W/m²; only what is shown changes unit.
    if (!loaded_)
        return;
    // Comes while powerUnit_ is still the old unit, because the limit's setter converts by it: a
    // number typed as kW must not be read as W/m².
    fields_.checkAll();
    powerUnit_ = index;
    for (QLabel* l : sorttext_)
        l->setText(texts_.Strings(index == 1 ? 3932 : 3931));
    showCoolLimit();
    showDesignPowers();
    showVentCool();
}

// Puts the boxes of the day type shown into set_ and opens the unit window for its kind. A fault
// in the temperatures, a give-up in Fixit or kind 0, which has no unit, ends it before that.
void V_VAL::workMode()
{
    // The unit window starts from these temperatures: a box that holds no number is told, as OK tells it,
    // and the unit window does not open on it (an infinity would reach its working copy).
    if (!fields_.checkAll() || !CheckTemperatures())
        return;
    const int d = WeekType;
    ProjectHvac& s = set_.hvac;
    s.Lv_MinTillatenTemp(d, 1) = boxNumber(0);
    s.Lv_MinTillatenTemp(d, 2) = boxNumber(10);
    if (coolon_->isChecked()) {
        s.Lv_MaxTillatenTemp(d, 1) = boxNumber(1);
        s.Lv_MaxTillatenTemp(d, 2) = boxNumber(11);
        const bool setPoint = Setpoint_on_[0]->isChecked();
        // Without a chosen set point 999 is stored, whatever the hidden boxes hold.
        s.Lv_BörTemp(d, 1) = setPoint ? boxNumber(2) : 999.0f;
        s.Lv_BörTemp(d, 2) = setPoint ? boxNumber(12) : 999.0f;
    } else {
        for (int p = 1; p <= 2; ++p)
            s.Lv_MaxTillatenTemp(d, p) = s.Lv_BörTemp(d, p) = 999;
        s.Bl_AC(d) = 0;
    }
    const int kind = s.Kr_Systemval(d);
    switch (kind) {
    case 0:
        prompt_.message(texts_.Strings(NoParametersText) + QLatin1Char('\n') + texts_.Strings(KindNumberText) +
                            QString::number(kind),
                        Buttons::Ok, Icon::None, texts_.Strings(NoParametersTitle));
        return;
    case 1: break;
    // -1 stands for on here, as 1 does in systemKindDefaults; kindValues' readers test against 0,
    // so both count.
    case 2: s.Bl_TwoFlow(d) = -1; break;
    case 3: s.Bl_AC(d) = -1; break;
    case 4:
    case 5: s.Bl_ForcedNightCool(d) = 0; break;
    default: return;
    }
    if (hooks_.openUnitWindow)
        hooks_.openUnitWindow(d, unitCaption[kind]);
}

// Asks about one pair at a time until the shown day type's temperatures are in order. Mending one
// pair can upset another, so each round reads the boxes anew and checks from the start. False
// means that the user gave up or that 100 rounds were not enough.
bool V_VAL::CheckTemperatures()
{
    Fixit fixit(texts_, this);
    // Each pair: the left box must not hold more than the right one.
    const std::pair<const int*, const int*> pairs[3] = {{lowBoxes, highBoxes}, {setBoxes, highBoxes}, {lowBoxes, setBoxes}};
    for (int guard = 0; guard < 100; ++guard) {
        TemperatureTexts t;
        for (int c = 0; c < 2; ++c) {
            t.low[c] = text(lowBoxes[c]);
            t.high[c] = text(highBoxes[c]);
            t.setPoint[c] = text(setBoxes[c]);
        }
        const auto fault = FirstTemperatureFault(t, Setpoint_on_[0]->isChecked());
        if (!fault)
            return true;
        const int answer = fixit.Ask(fault->check);
        // The day pair when it is still out of order, else the night pair.
        const auto [left, right] = pairs[fault->check - 1];
        // With 20 and 24 by day but 25 and 24 by night, the day pair is in order and column 1, the
        // night, is mended.
        const int column = boxNumber(left[0]) > boxNumber(right[0]) ? 0 : 1;
        const QString l = text(left[column]), r = text(right[column]);
        // For a left value of 23 and a right one of 21: answer 0 makes both 21, answer 1 makes
        // both 23, and answer 2 swaps them. Anything else gives up.
        switch (answer) {
        case 0: setText(left[column], r); break;
        case 1: setText(right[column], l); break;
        case 2:
            setText(left[column], r);
            setText(right[column], l);
            break;
        default: return false;
        }
    }
    return false;
}

// The day type on show is checked from its boxes, the other from memory_. When the other is in
// order the window does not move; when it is not, it is brought on show and stays there after the
// questions.
bool V_VAL::checkDayType(int dayType)
{
    if (dayType != WeekType) {
        TemperatureTexts t;
        for (int c = 0; c < 2; ++c) {
            t.low[c] = memory_.Memory_TVarde(dayType, lowBoxes[c]);
            t.high[c] = memory_.Memory_TVarde(dayType, highBoxes[c]);
            t.setPoint[c] = memory_.Memory_TVarde(dayType, setBoxes[c]);
        }
        if (!FirstTemperatureFault(t, Setpoint_on_[0]->isChecked()))
            return true;
        // The day type at fault is shown, so that the user sees what the question is about.
        weekClick(dayType - 1);
    }
    return CheckTemperatures();
}

// Checks everything, writes the project and closes the window. False means that a box or a pair of
// temperatures was refused; the window then stays open and nothing is stored.
bool V_VAL::commitAll()
{
    if (!fields_.checkAll())
        return false;
    // checkDayType reads the day type not shown from memory_, so memory_ has to be current before
    // the checks start.
    saveShownDay();
    // Both day types are checked before anything is stored: a give-up leaves the project as it was.
    const bool split = workholi_->isChecked();
    const int shown = WeekType;
    if (!checkDayType(shown))
        return false;
    if (split && !checkDayType(shown == 1 ? 2 : 1))
        return false;
    // Once more, because the questions may have changed the boxes and the day type shown.
    saveShownDay();
    fields_.acceptAll();

    ProjectModel& p = project();
    ClimateCommitInput in;
    in.workHoliSplit = split;
    in.setPointMode = Setpoint_on_[0]->isChecked();
    in.coolPowerLimit = coolLimit_;
    in.calcAirFlow = hooks_.calcAirFlow;
    in.unknownFlowChoice = [this] {
        prompt_.message(texts_.Strings(1194), Buttons::Ok, Icon::Question, QStringLiteral("Modul: Darire Vovovoro"));
    };
    bool changed = CommitClimateSystem(p, set_, memory_, in);
    // Written only when it differs, so that the flag handed to the stored hook reports a real
    // change.
    if (p.kr.SOLBELASTNING != solarLoad_) {
        p.kr.SOLBELASTNING = solarLoad_;
        changed = true;
    }
    // Untouched schedules are left alone. A changed one is assigned from the copy, and an empty
    // pointer removes the schedule the project still has for that day type.
    if (schedulesChanged_ && hooks_.schedules)
        if (ShemaGrupp* gs = hooks_.schedules())
            for (int d = 1; d <= 2; ++d) {
                if (const ShemaRef& sh = schedules_[std::size_t(d - 1)])
                    gs->Tilldela_PShema(prompt_, texts_, d, 0, 1, 1, *sh);
                else if (gs->ExistShema(d, 0, 1, 1) > 0)
                    gs->RemoveShema(prompt_, texts_, d, 0, 1, 1);
            }
    if (hooks_.rememberFlowUnit)
        for (int k = 0; k <= 12; ++k)
            hooks_.rememberFlowUnit(k, p.hvac.Kr_FlowExcSort(2, k));
    // Set before anything closes, so a reject that arrives meanwhile returns at once. For the same
    // reason the base class's reject is called by name below: this class's own would do nothing
    // now.
    closing_ = true;
    if (airing_ && airing_->isVisible())
        airing_->reject();
    QDialog::reject();
    if (hooks_.closed)
        hooks_.closed();
    // Last, when the project is complete and the window has closed.
    if (hooks_.stored)
        hooks_.stored(changed);
    return true;
}

void V_VAL::ok() { commitAll(); }

// Goes into set_, so the project gets it on OK. Without a split both day types take it; with one,
// the day type on show.
void V_VAL::takeRecoveryEfficiency(float efficiency)
{
    if (!workholi_->isChecked()) {
        set_.hvac.Kr_Verkningsgrad(1) = set_.hvac.Kr_Verkningsgrad(2) = efficiency;
        return;
    }
    set_.hvac.Kr_Verkningsgrad(WeekType) = efficiency;
}

// Reached by Cancel, Esc and the window's close button. Nothing has to be undone: set_, memory_
// and the schedule copies are made anew by Load. closing_ keeps the closed hook from being called
// twice for one opening.
void V_VAL::reject()
{
    if (closing_)
        return;
    closing_ = true;
    if (airing_ && airing_->isVisible())
        airing_->reject();
    Timer1_->stop();
    QDialog::reject();
    if (hooks_.closed)
        hooks_.closed();
}

// Read from the folder each time, sorted by name, so a file just saved appears. Without a folder
// hook the list is empty.
void V_VAL::fillFileList()
{
    SystemFromFile_->clear();
    memory_.MemoryFiles_NrOf = 0;
    if (!hooks_.systemFolder)
        return;
    const QStringList names = QDir(hooks_.systemFolder()).entryList({QStringLiteral("*.krs")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        SystemFromFile_->addItem(name);
        // The window's own list keeps the first 257 names.
        if (memory_.MemoryFiles_NrOf <= memory_.MemoryFiles.ubound(1))
            memory_.MemoryFiles(memory_.MemoryFiles_NrOf++) = name;
    }
}

// Saves what the window holds, whether or not the project has it yet. The caller has already
// checked that the boxes hold numbers.
bool V_VAL::FileSave(const QString& path)
{
    // What the window shows, the boxes of the day type on show included.
    saveShownDay();
    const ClimateSystemFile content = ClimateSystemFileOf(set_, memory_, workholi_->isChecked(),
                                                          Setpoint_on_[0]->isChecked(), schedules_[0],
                                                          schedules_[1], project().hvac);
    BinaryFile file;
    QString reason;
    if (file.open(path, BinaryFile::Mode::Write)) {
        try {
            WriteClimateSystemFile(file, path, content);
            // The file counts as written once commit succeeds. If it fails, control falls through
            // to the message below.
            if (file.commit())
                return true;
        } catch (const RuntimeError& e) {
            reason = QString::fromUtf8(e.what());
        }
    }
    // Empty unless the writing threw: a failure to open or to commit is explained by the file's
    // own error text.
    if (reason.isEmpty())
        reason = file.errorString();
    prompt_.message(texts_.Strings(3166).arg(path, reason), Buttons::Ok, Icon::Critical);
    return false;
}

// Reads a system file into set_, memory_ and the schedule copies, then shows it. If the file
// cannot be opened or read to its end, a message is given and the window stays as it was.
bool V_VAL::LoadClimateSystem(const QString& path)
{
    // The whole file is read before the window takes anything of it.
    ClimateSystemFile content;
    BinaryFile file;
    bool complete = file.open(path, BinaryFile::Mode::Read);
    if (complete) {
        try {
            content = ReadClimateSystemFile(file);
        } catch (const RuntimeError&) {
            complete = false;
        }
    }
    file.close();
    if (!complete) {
        prompt_.message(texts_.Strings(3943).arg(path), Buttons::Ok, Icon::Exclamation);
        return false;
    }
    const std::int16_t useMenu = UseMenu;
    // With 0 the box, cooling and set-point handlers return at once and systemKindClick stores
    // nothing, so the file's values are not overwritten while they are shown. ShowClimateSystem
    // therefore does by itself what those handlers would do.
    UseMenu = 0;
    // The file's values go into the system set only: the project takes them on OK.
    ClimateSystemSet loaded = content.set;
    ClimateSystemSet& s = set_;
    s.Kr_SFP_Curve = loaded.Kr_SFP_Curve;
    s.Kr_Leaking = loaded.Kr_Leaking;
    s.Kr_Leaking2 = loaded.Kr_Leaking2;
    TakeClimateSystemFileValues(s.hvac, content);
    for (int d = 1; d <= 2; ++d)
        memory_.Memory_CoolOn(d) = content.coolOn(d);
    schedules_[0] = content.workdaySchedule;
    schedules_[1] = content.holidaySchedule;
    // Set even when the file has no schedules, so that OK removes the ones the project has.
    schedulesChanged_ = true;
    // setChecked sends no click, so the holiday read from the file is not replaced by the workday.
    workholi_->setChecked(content.workHoliSplit != 0);
    ShowClimateSystem();
    UseMenu = useMenu;
    return true;
}

// The main window's diagram and energy menus that a system kind offers.
void V_VAL::systemMenus(bool diagram, bool energy)
{
    if (hooks_.systemMenus)
        hooks_.systemMenus(diagram, energy);
}

// The window-airing button and its help show for the kinds that air through windows.
void V_VAL::showAiring(bool shown)
{
    extrem_knapp_->setVisible(shown);
    hlp_[5]->setVisible(shown);
}

// Shows the contents of set_ after a file has been read, starting with the workday. It mirrors
// Load but runs with UseMenu 0: visibility, enabling and memory_ are all set here step by step,
// since the handlers stay silent.
void V_VAL::ShowClimateSystem()
{
    const ProjectHvac& s = set_.hvac;
    const int k = s.Kr_Systemval(1);
    switch (k) {
    case 0:
        if (coolLimit_ == 0)
            prompt_.message(texts_.Strings(NoCoolingPowerText), Buttons::Ok, Icon::Information);
        WorkMode_->hide();
        systemMenus(false, false);
        showAiring(false);
        set_.hvac.Kr_DiffrentInAirTemp(0, 1) = set_.hvac.Kr_DiffrentInAirTemp(1, 1) = 0;
        coolon_->setEnabled(true);
        break;
    case 1:
    case 2:
    case 3:
        WorkMode_->show();
        systemMenus(true, k != 3);
        showAiring(false);
        coolon_->setEnabled(true);
        break;
    case 4:
    case 5:
        WorkMode_->show();
        systemMenus(false, false);
        tvarde_[1]->hide();
        so_[2]->hide();
        showAiring(true);
        coolon_->setEnabled(false);
        break;
    default:
        break;
    }
    if (WeekType != 1) {
        WeekType = 1;
        HelgVarL_->setText(memory_.DayTypeText(1));
    }
    std::int16_t dummy = 0;
    std::int16_t& showNone = hooks_.showNoClimateSystem ? hooks_.showNoClimateSystem() : dummy;
    if (project().hvac.Kr_Systemval(1) == 0)
        showNone = 1;
    SYSTEMVAL_[0]->setVisible(showNone == 1);
    hlp_[0]->setVisible(showNone == 1);
    const bool setPoint = s.Lv_BörTemp(1, 1) > -900;
    selectSetpoint(setPoint);
    tvarde_[2]->setVisible(setPoint);
    so_[0]->setVisible(setPoint);
    // The night values are shown and kept as well as the day values: the file holds both.
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p) {
            // Offset of the column: the night's highest temperature goes to 10 + 1 = 11, the day's
            // set point to 0 + 2 = 2.
            const int o = p == 1 ? 0 : 10;
            memory_.Memory_TVarde(d, o) = numberText(s.Lv_MinTillatenTemp(d, p));
            memory_.Memory_TVarde(d, o + 1) = numberText(s.Lv_MaxTillatenTemp(d, p));
            memory_.Memory_TVarde(d, o + 2) = numberText(s.Lv_BörTemp(d, p));
        }
    setText(0, numberText(s.Lv_MinTillatenTemp(1, 1)));
    setText(10, numberText(s.Lv_MinTillatenTemp(1, 2)));
    heaton_->setChecked(s.Lv_MinTillatenTemp(1, 1) > -100);
    setText(2, numberText(s.Lv_BörTemp(1, 1)));
    setText(12, numberText(s.Lv_BörTemp(1, 2)));
    for (int d = 2; d >= 1; --d) {
        const bool cool = s.Lv_MaxTillatenTemp(d, 1) < 100;
        memory_.Memory_CoolOn(d) = cool ? 1 : 0;
        if (!cool)
            memory_.Memory_TVarde(d, 1) = memory_.Memory_TVarde(d, 11) = QStringLiteral("999");
    }
    const bool cool = s.Lv_MaxTillatenTemp(1, 1) < 100;
    coolon_->setChecked(cool);
    for (QWidget* w : {static_cast<QWidget*>(hlp_[7]), static_cast<QWidget*>(tvarde_[1]),
                       static_cast<QWidget*>(tvarde_[11]), static_cast<QWidget*>(so_[2]),
                       static_cast<QWidget*>(MaxLabel_), static_cast<QWidget*>(SetLabel_)})
        w->setVisible(cool);
    // Taken from memory_, where a day type without cooling has just been given 999.
    setText(1, memory_.Memory_TVarde(1, 1));
    setText(11, memory_.Memory_TVarde(1, 11));
    memory_.Memory_HeatOn(1) = memory_.Memory_HeatOn(2) = 1;
    selectKind(k >= 1 && k <= 5 ? k : 0);
    // Exactly 999 marks an unused highest temperature. Kinds 2 and 3 cannot be chosen then, since
    // they need one.
    const bool blocked = s.Lv_MaxTillatenTemp(1, 1) == 999.0f;
    for (QWidget* w : {static_cast<QWidget*>(SYSTEMVAL_[2]), static_cast<QWidget*>(SYSTEMVAL_[3]),
                       static_cast<QWidget*>(hlp_[2]), static_cast<QWidget*>(hlp_[3])})
        w->setEnabled(!blocked);
    coolLimit_ = s.Kr_CoolPowerLimit(1);
    showDesignPowers();
    if (cool) {
        if (k == 0 && coolLimit_ == 0) {
            prompt_.message(texts_.Strings(DefaultCoolPowerText) + QLatin1Char('\n') + texts_.Strings(DefaultCoolPowerText2),
                            Buttons::Ok, Icon::Information);
            coolLimit_ = 100;
        }
        for (QWidget* w : {static_cast<QWidget*>(SetLabel_), static_cast<QWidget*>(MaxLabel_),
                           static_cast<QWidget*>(tvarde_[2]), static_cast<QWidget*>(tvarde_[12]),
                           static_cast<QWidget*>(so_[0]), static_cast<QWidget*>(hlp_[10]),
                           static_cast<QWidget*>(Setpoint_on_[0]), static_cast<QWidget*>(Setpoint_on_[1])})
            w->show();
        SYSTEMVAL_[2]->setEnabled(true);
        SYSTEMVAL_[3]->setEnabled(true);
    } else {
        for (QWidget* w : {static_cast<QWidget*>(Setpoint_on_[0]), static_cast<QWidget*>(Setpoint_on_[1]),
                           static_cast<QWidget*>(tvarde_[1]), static_cast<QWidget*>(tvarde_[11]),
                           static_cast<QWidget*>(tvarde_[2]), static_cast<QWidget*>(tvarde_[12]),
                           static_cast<QWidget*>(so_[0]), static_cast<QWidget*>(so_[2]),
                           static_cast<QWidget*>(hlp_[10]), static_cast<QWidget*>(SetLabel_),
                           static_cast<QWidget*>(MaxLabel_)})
            w->hide();
        if (SYSTEMVAL_[2]->isChecked() || SYSTEMVAL_[3]->isChecked()) {
            // A variable flow or water-borne cooling needs the requirement on the highest temperature.
            selectKind(1);
            // Stored by hand: selectKind runs systemKindClick, but with UseMenu 0 that does not
            // write the kind.
            set_.hvac.Kr_Systemval(1) = 1;
        }
        SYSTEMVAL_[2]->setEnabled(false);
        SYSTEMVAL_[3]->setEnabled(false);
    }
    // After the limit may have been raised to 100 above, so the box shows the value that OK would
    // store.
    showCoolLimit();
    showVentCool();
    CollaVadring();
    workholiClick();
}

// A question with radio buttons that act as push buttons: a click on one is the answer and closes
// the dialog.
Fixit::Fixit(const Texts& texts, QWidget* parent) : QDialog(parent), texts_(texts)
{
    setObjectName(QStringLiteral("Fixit"));
    setProperty("Tag", FixTitleText);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    Texts_ = Named(new QLabel(this), QStringLiteral("Texts"));
    Texts_->setWordWrap(true);
    Texts_->setMinimumWidth(360);
    layout->addWidget(Texts_);
    for (int i = 0; i < 5; ++i) {
        Select_[i] = Named(new QRadioButton(this), QStringLiteral("Select_%1").arg(i), 1126);
        // Automatic exclusiveness would keep the chosen button from being unchecked, and Ask has
        // to clear the buttons between two questions.
        Select_[i]->setAutoExclusive(false);
        layout->addWidget(Select_[i]);
        connect(Select_[i], &QRadioButton::clicked, this, [this, i] {
            answer_ = i;
            accept();
        });
    }
    SetFormLanguageTexts(*this, texts_);
}

// Returns 0, 1, 2 or 4 for the button clicked, or -1 when the dialog is closed without a choice or
// check is not 1 to 3. Callers treat what is not 0, 1 or 2 as giving up.
int Fixit::Ask(int check)
{
    // A row for each check: the question first, then the four answers. The last answer is the same
    // in all three.
    static constexpr int question[3][5] = {
        {3357, 3358, 3359, 3360, 3361}, {3362, 3363, 3364, 3365, 3361}, {3366, 3367, 3368, 3369, 3361}};
    if (check < 1 || check > 3)
        return -1;
    const int* t = question[check - 1];
    Texts_->setText(texts_.Strings(t[0]));
    // The button behind each answer text. Number 3 is passed over and hidden, so the fourth text
    // goes to button 4.
    const int options[4] = {0, 1, 2, 4};
    for (int k = 0; k < 4; ++k) {
        Select_[std::size_t(options[k])]->setText(texts_.Strings(t[k + 1]));
        Select_[std::size_t(options[k])]->setChecked(false);
    }
    Select_[3]->hide();
    // Reset before the dialog runs, or closing it would return the answer to the question before.
    answer_ = -1;
    adjustSize();
    exec();
    return answer_;
}

}  // namespace kr7
