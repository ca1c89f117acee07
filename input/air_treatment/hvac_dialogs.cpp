/*
 * Builds and runs the hub window for a project's air treatment, together with the smaller dialogs
 * it opens. Showing the hub copies the data of both day types from the climate-control window's
 * system copy into work records, which the controls then read and change. OK checks the times and
 * copies both work records back, while Cancel leaves the system copy as it was. The sub-dialogs
 * are built when first asked for, and what is typed in the info, air-flow and control-point
 * dialogs is not stored. The air-flow dialog reads the hub's record and radio buttons anew each
 * time it is shown or activated, so it follows choices made in the hub meanwhile.
 */
#include "input/air_treatment/hvac_dialogs.h"

#include "input/air_treatment/air_diagram.h"
#include "input/air_treatment/hvac_losses.h"

#include "core/base/errors.h"
#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/numbers/num_value.h"
#include "core/numbers/units.h"
#include "core/ui/form_translation.h"
#include "model/project/project_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

// Numbers of texts in the language files. Controls are given a number instead of a string, and
// SetFormLanguageTexts is called once a form's controls are in place. Headings that change at run
// time are looked up with Strings.
enum : int {
    CancelText = 15,
    OkText = 16,
    HubTitleText = 5741,
    DayStartsText = 6751,
    NightStartsText = 6752,
    TwoPartText = 6753,
    SameAllDayText = 6754,
    SupplyTempText = 6723,
    AirFlowText = 6755,
    OneSpeedText = 6756,
    TwoSpeedText = 7971,
    VariableText = 6757,
    FanSystemText = 6758,
    FreeCoolingText = 1523,
    CoolingText = 713,
    NightCoolingText = 7981,
    LossesButtonText = 8705,
    ElectricityText = 6759,
    RecoveryText = 6760,
    SystemText = 6761,
    DayText = 6707,
    NightText = 6708,
    OutdoorTempText = 6762,
    SupplyTempShortText = 2591,
    DegreesText = 7988,
    TempText = 6728,
    DemandTempText = 2011,
    NormalText = 468,
    AdvancedText = 5742,
    FullUseText = 5743,
    NoHeatText = 5744,
    EfficiencyText = 4647,
    ExhaustLimitText = 4640,
    ReductionText = 5745,
    StaticText = 6763,
    VaryingText = 5746,
    FullUseHelpText = 6764,
    NoHeatHelpText = 6765,
    FullFlowText = 7966,
    LowSpeedFlowText = 7967,
    BreakPointText = 7972,
    OutdoorSortText = 7990,
    HygieneText = 6766,
    AutoFlowText = 7970,
    OutdoorControlText = 6767,
    IndoorControlText = 6768,
    OnlyNightLowText = 7973,
    ControlPointsText = 6769,
    NightInstructionText = 6770,
    PerAreaText = 4637,
    NecessaryFlowText = 7974,
    WholeDayText = 6771,
    DayTimeText = 1154,
    NightTimeText = 4427,
    CurrentDataText = 6772,
    ManualFlowText = 3257,
    OutdoorDegreesText = 5747,
    NoSystemWindowText = 6773,
};

// Makes the label without a string of its own; it carries just the object name and the text
// number.
QLabel* label(QWidget* parent, const QString& name, int text)
{
    return Named(new QLabel(parent), name, text);
}

// Goes through DynamicValue so that the figure is written in its short form: a stored 2.0f appears
// as "2", and 0.35f as 0.35 with the decimal sign of the locale.
QString numberText(float v) { return PlainText(DynamicValue(v)); }

// Fills a unit list so that the row of an entry equals its unit number, 0 to 11. Other code relies
// on this: the row is passed on directly as the unit of a flow, and stored unit numbers are used
// as rows.
void fillUnits(QComboBox* box, const Texts& texts)
{
    // Without clearing, a second fill would append the units again, and rows from 12 on would no
    // longer match unit numbers.
    box->clear();
    for (std::int16_t k = 0; k <= 11; ++k)
        box->addItem(AirFlowSortText(k, texts));
    // Unit symbols, the same in every language.
    box->setProperty("DataText", true);
}

// The unit lists in the language in force, the chosen unit kept: the share of the design flow is a text.
void renameUnits(QComboBox* box, const Texts& texts)
{
    // The texts are replaced in place. Clearing and refilling would lose the chosen row and signal
    // an index change, which in the full-flow list can start a new calculation. The count bound
    // leaves a list with fewer rows alone.
    for (std::int16_t k = 0; k <= 11 && k < box->count(); ++k)
        box->setItemText(k, AirFlowSortText(k, texts));
}

// A stored unit outside the list, such as 12 in a list of twelve, selects no row instead of a
// wrong one.
void setUnit(QComboBox* box, int sort)
{
    box->setCurrentIndex(sort >= 0 && sort < box->count() ? sort : -1);
}

}  // namespace

// Gives the display name for system kinds 1 to 5 and an empty string for other kinds, 0 for a
// missing system among them. Callers test for the empty string and keep or set the general system
// text instead.
QString HvacSystemName(int kind, const Texts& texts)
{
    switch (kind) {
    case 1: return texts.Strings(3385);
    case 2: return texts.Strings(3386);
    case 3: return texts.Strings(2460);
    case 4: return texts.Strings(2436);
    case 5: return NumberFields::withoutAccelerators(texts.Strings(3991));
    default: return {};
    }
}

// ---- The small dialogs ----

HvacInfoDialog::HvacInfoDialog(const QString& name, int captionText, const Texts& texts, QWidget* parent)
    : QDialog(parent)
{
    // The object name is also the key under which the hub keeps the dialog, and the name by which
    // the hub picks its contents.
    setObjectName(name);
    // Just the number of the caption is kept here. The body is still empty in the constructor, so
    // the hub sets the language texts after the contents have been built.
    setProperty("Tag", captionText);
    auto* layout = new QVBoxLayout(this);
    auto* heads = new QHBoxLayout;
    Dayperiod = Named(new QLabel(this), QStringLiteral("Dayperiod"));
    TimePeriod = Named(new QLabel(this), QStringLiteral("TimePeriod"));
    heads->addWidget(Dayperiod);
    heads->addWidget(TimePeriod);
    heads->addStretch();
    layout->addLayout(heads);
    // An empty area between the headings and the buttons. A builder function puts its own layout
    // on it; dialogs without a builder leave it empty.
    body_ = new QWidget(this);
    layout->addWidget(body_);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), OkText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CancelText);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Nothing a dialog of the hub shows is stored: both buttons only close it.
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    // Rejecting hides the dialog but does not destroy it. The old object stays with the hub until
    // freshDialog replaces it at the next opening.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    (void)texts;
}

namespace {

// Fills the supply-temperature dialog. The input boxes start empty, since no stored value is read
// here.
void buildAirTemp(HvacInfoDialog& d)
{
    QWidget* b = d.body();
    auto* g = new QGridLayout(b);
    g->addWidget(label(b, QStringLiteral("Label1"), SupplyTempShortText), 0, 0);
    g->addWidget(label(b, QStringLiteral("Label2"), DegreesText), 0, 2);
    g->addWidget(label(b, QStringLiteral("STemp"), TempText), 1, 0);
    // The numbers in the object names have gaps, so the grid column is counted separately:
    // invalue_0, 1, 3 and 5 land in columns 1, 2, 3 and 4.
    const int boxes[] = {0, 1, 3, 5};
    int column = 1;
    for (int i : boxes) {
        auto* box = Named(new QLineEdit(b), QStringLiteral("invalue_%1").arg(i));
        box->setMaximumWidth(70);
        g->addWidget(box, 1, column++);
    }
    g->addWidget(label(b, QStringLiteral("Label3"), OutdoorTempText), 2, 0);
    g->addWidget(label(b, QStringLiteral("Label4"), DegreesText), 2, 1);
    g->addWidget(Named(new QCheckBox(b), QStringLiteral("DiffrentInAirTemp"), DemandTempText), 3, 0, 1, 3);
    auto* help = Named(new QPushButton(QStringLiteral("?"), b), QStringLiteral("hlp_40"));
    help->setMaximumWidth(30);
    g->addWidget(help, 3, 4);
    g->addWidget(Named(new QLabel(b), QStringLiteral("sysnamn"), SystemText), 4, 0, 1, 4);
}

// These radio buttons have the same object names as the hub's own, Fantype_0 to Fantype_2, and the
// dialog is a child of the hub. A recursive search by name from the hub can therefore meet both
// sets. They are not connected to the hub's fan choice.
void buildFanType(HvacInfoDialog& d)
{
    auto* v = new QVBoxLayout(d.body());
    const int captions[] = {OneSpeedText, TwoSpeedText, VariableText};
    for (int i = 0; i < 3; ++i)
        v->addWidget(Named(new QRadioButton(d.body()), QStringLiteral("Fantype_%1").arg(i), captions[i]));
}

// Fills the heat-recovery dialog: a choice between normal and advanced, and a panel with the
// advanced inputs. Neither choice is preset, so the dialog starts with the panel hidden.
void buildHeatExchange(HvacInfoDialog& d)
{
    QWidget* b = d.body();
    auto* v = new QVBoxLayout(b);
    auto* normal = Named(new QRadioButton(b), QStringLiteral("AdvancedVVX_0"), NormalText);
    auto* advanced = Named(new QRadioButton(b), QStringLiteral("AdvancedVVX_1"), AdvancedText);
    v->addWidget(normal);
    v->addWidget(advanced);
    // The panel is the parent of its own radio buttons. Qt makes radio buttons exclusive among
    // those with the same parent, so static or varying efficiency can be chosen without undoing
    // the choice of "advanced" outside the panel.
    auto* panel = Named(new QGroupBox(b), QStringLiteral("AvanceradHR"));
    auto* g = new QGridLayout(panel);
    g->addWidget(Named(new QCheckBox(panel), QStringLiteral("FullUse"), FullUseText), 0, 0, 1, 5);
    auto* fullHelp = Named(new QLabel(panel), QStringLiteral("FullUseHelp"), FullUseHelpText);
    fullHelp->setWordWrap(true);
    g->addWidget(fullHelp, 1, 0, 1, 5);
    g->addWidget(Named(new QCheckBox(panel), QStringLiteral("NoHeat"), NoHeatText), 2, 0, 1, 5);
    auto* noHeatHelp = Named(new QLabel(panel), QStringLiteral("NoHeatHelp"), NoHeatHelpText);
    noHeatHelp->setWordWrap(true);
    g->addWidget(noHeatHelp, 3, 0, 1, 5);
    g->addWidget(label(panel, QStringLiteral("VGRADLabel"), EfficiencyText), 4, 0, 1, 5);
    // Nine boxes, five to a row from grid row 5: box 4 goes to row 5, column 4, box 5 to row 6,
    // column 0, and box 8 to row 6, column 3. The switches below start at row 7 for that reason;
    // more than ten boxes would run into them.
    for (int i = 0; i <= 8; ++i) {
        auto* box = Named(new QLineEdit(panel), QStringLiteral("VGRAD_%1").arg(i));
        box->setMaximumWidth(60);
        g->addWidget(box, 5 + i / 5, i % 5);
    }
    // The two switches of the advanced recovery, as in the unit window's advanced heat exchanger.
    g->addWidget(Named(new QCheckBox(panel), QStringLiteral("FiLimit"), ExhaustLimitText), 7, 0, 1, 5);
    g->addWidget(Named(new QCheckBox(panel), QStringLiteral("Desi"), ReductionText), 8, 0, 1, 5);
    g->addWidget(Named(new QRadioButton(panel), QStringLiteral("VariatingEff_0"), StaticText), 9, 0, 1, 2);
    g->addWidget(Named(new QRadioButton(panel), QStringLiteral("VariatingEff_1"), VaryingText), 9, 2, 1, 3);
    v->addWidget(panel);
    panel->setVisible(false);
    // The advanced inputs show exactly while "advanced" is chosen.
    auto follow = [panel, advanced] { panel->setVisible(advanced->isChecked()); };
    // The clicked signal comes from a click, not from setChecked. Code that chooses a button with
    // setChecked must show or hide the panel itself.
    QObject::connect(normal, &QRadioButton::clicked, panel, follow);
    QObject::connect(advanced, &QRadioButton::clicked, panel, follow);
}

}  // namespace

// ---- The hub ----

HVAC::HVAC(HvacDialogsContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this)
{
    // The field list was initialised from c_, not from the parameter, which has been moved from by
    // then. Members are initialised in the order of their declaration, so c_ has to stay declared
    // before fields_.
    setObjectName(QStringLiteral("HVAC"));
    setProperty("Tag", int(HubTitleText));
    // The controls must exist before the language texts are set on them. Project data is not read
    // into the controls yet; that waits for Form_Load.
    build();
    SetFormLanguageTexts(*this, c_.texts);
}

// The sub-dialogs have the hub as Qt parent but are owned by its unique pointers. The members are
// destroyed before the QObject base, and each dialog then takes itself off the parent's list of
// children, so none is deleted twice. Releasing one of these pointers without deleting the dialog
// would change who owns it.
HVAC::~HVAC() = default;

// Creates the hub's controls and connections once. Callbacks fetch the work record through
// current() when they run, so they need no renewal when other data is loaded.
void HVAC::build()
{
    auto* g = new QGridLayout(this);
    sysnamn_ = Named(new QLabel(this), QStringLiteral("sysnamn"), SystemText);
    QFont bold = sysnamn_->font();
    bold.setBold(true);
    sysnamn_->setFont(bold);
    g->addWidget(sysnamn_, 0, 0, 1, 4);
    // Its designer caption, which the hub never changes.
    g->addWidget(Named(new QLabel(this), QStringLiteral("Desc"), SystemText), 1, 0, 1, 4);

    auto timeBox = [this](const QString& name) {
        auto* box = Named(new QLineEdit(this), name);
        box->setMaximumWidth(50);
        return box;
    };
    Hour1_ = timeBox(QStringLiteral("Hour1"));
    Minute1_ = timeBox(QStringLiteral("Minute1"));
    Hour2_ = timeBox(QStringLiteral("Hour2"));
    Minute2_ = timeBox(QStringLiteral("Minute2"));
    g->addWidget(label(this, QStringLiteral("Label1"), DayStartsText), 2, 0);
    g->addWidget(Hour1_, 2, 1);
    g->addWidget(Minute1_, 2, 2);
    g->addWidget(label(this, QStringLiteral("Label2"), NightStartsText), 3, 0);
    g->addWidget(Hour2_, 3, 1);
    g->addWidget(Minute2_, 3, 2);
    // The times are whole hours and minutes of the day; a part of an hour or minute is dropped.
    auto time = [this](QLineEdit* box, int nameText, double max, std::int16_t KR7_2012_HVAC::*field) {
        // The member pointer tells which time the box stands for, while current() picks the record
        // at each read and write. A reference taken here instead would stay with the day type in
        // force when the hub was built.
        fields_.add(
            box, nameText, 0, max, [this, field] { return double(current().*field); },
            [this, field](double v) { current().*field = std::int16_t(std::floor(v)); });
    };
    time(Hour1_, DayStartsText, 23, &KR7_2012_HVAC::StartTimeHour1);
    time(Minute1_, DayStartsText, 59, &KR7_2012_HVAC::StartTimeMinute1);
    time(Hour2_, NightStartsText, 23, &KR7_2012_HVAC::StartTimeHour2);
    time(Minute2_, NightStartsText, 59, &KR7_2012_HVAC::StartTimeMinute2);

    TwoPart_ = Named(new QCheckBox(this), QStringLiteral("TwoPart"), TwoPartText);
    g->addWidget(TwoPart_, 4, 0, 1, 4);
    // Toggled also fires when Form_Load sets the box. That is harmless, as the state then comes
    // from the same record it is written to.
    connect(TwoPart_, &QCheckBox::toggled, this, [this] { twoPartClick(); });

    auto* fans = new QGroupBox(this);
    auto* fv = new QVBoxLayout(fans);
    const int fanCaptions[] = {OneSpeedText, TwoSpeedText, VariableText};
    for (int i = 0; i < 3; ++i) {
        Fantype_[std::size_t(i)] = Named(new QRadioButton(fans), QStringLiteral("Fantype_%1").arg(i), fanCaptions[i]);
        fv->addWidget(Fantype_[std::size_t(i)]);
        // A change of choice makes two buttons signal, the one going off and the one going on.
        // Just the second may store its index.
        connect(Fantype_[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                fanTypeClick(i);
        });
    }
    g->addWidget(fans, 5, 0, 1, 2);

    // The whole-day buttons, shown while day and night run alike; the day and night buttons beside them.
    DayAndNight_ = Named(new QGroupBox(this), QStringLiteral("DayAndNight"));
    auto* dn = new QVBoxLayout(DayAndNight_);
    dn->addWidget(label(DayAndNight_, QStringLiteral("Label5"), SameAllDayText));
    auto* parts = new QGridLayout;
    parts->addWidget(label(this, QStringLiteral("Label3"), DayText), 0, 1);
    parts->addWidget(label(this, QStringLiteral("Label4"), NightText), 0, 2);
    for (int i = 0; i <= 2; ++i) {
        // Button 0 belongs to the group box and disappears with it when the two-part day is
        // chosen. Buttons 1 and 2 belong to the hub itself and do not depend on that group.
        QWidget* owner = i == 0 ? DayAndNight_ : static_cast<QWidget*>(this);
        auto* temp = Named(new QPushButton(owner), QStringLiteral("Command1_%1").arg(i), SupplyTempText);
        auto* flow = Named(new QPushButton(owner), QStringLiteral("Flow_%1").arg(i), AirFlowText);
        // The button's index tells the handler which period to show: 0 the whole day, 1 the day
        // part, 2 the night part.
        connect(temp, &QPushButton::clicked, this, [this, i] { command1Click(i); });
        connect(flow, &QPushButton::clicked, this, [this, i] { flowClick(i); });
        if (i == 0) {
            dn->addWidget(temp);
            dn->addWidget(flow);
        } else {
            parts->addWidget(temp, 1, i);
            parts->addWidget(flow, 2, i);
        }
    }
    g->addWidget(DayAndNight_, 6, 0, 1, 2);
    g->addLayout(parts, 6, 2, 1, 2);

    struct Opener {
        const char* name;
        int text;
        const char* dialog;
    };
    const Opener openers[] = {
        {"FanTypeC", FanSystemText, "HVAC_FanType"},      {"Command2", FreeCoolingText, "HVAC_FreeCooling"},
        {"Command3", CoolingText, "HVAC_Cooling"},        {"Command4", NightCoolingText, "HVAC_NightCooling"},
        {"Command6", ElectricityText, "HVAC_SFP"},        {"Exchanger", RecoveryText, "HVAC_HeatExchange"},
    };
    auto* side = new QVBoxLayout;
    for (const Opener& o : openers) {
        auto* button = Named(new QPushButton(this), QString::fromUtf8(o.name), o.text);
        // Copied into the callback by value, since the loop's entry is gone when the button is
        // clicked. The dialog is looked up by this name at each click, because an earlier object
        // may have been replaced.
        const QString dialogName = QString::fromUtf8(o.dialog);
        connect(button, &QPushButton::clicked, this, [this, dialogName] { freshDialog(dialogName).show(); });
        side->addWidget(button);
    }
    // Stands outside the table because the losses window is a type of its own, created by losses()
    // and opened with its own Show.
    auto* lossesButton = Named(new QPushButton(this), QStringLiteral("Command5"), LossesButtonText);
    connect(lossesButton, &QPushButton::clicked, this, [this] { losses().Show(); });
    // Six buttons are already in the column at positions 0 to 5. Position 4 puts this one between
    // Command4 and Command6; a change in the table above may need another position here.
    side->insertWidget(4, lossesButton);
    side->addStretch();
    g->addLayout(side, 2, 4, 5, 1);

    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), OkText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CancelText);
    cancel->setProperty("CancelsInput", true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    g->addLayout(buttons, 7, 0, 1, 5);
    connect(ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &HVAC::reject);
}

// The work record of the day type in force. A day type other than 2, or no callback for it, counts
// as 1. The reference stays with the record it was taken for, so fetch it again where the day type
// may have changed.
KR7_2012_HVAC& HVAC::current()
{
    const int d = c_.dayType ? c_.dayType() : 1;
    return HvacDayDataWork(d == 2 ? 2 : 1);
}

// Read from the climate-control window's copy at each call, not from the work records. Without a
// copy the result is 0, for which the system name is empty and the air-flow dialog hides both its
// full-flow and its hygiene group.
int HVAC::systemKind() const
{
    const ProjectHvac* sys = c_.systemCopy ? c_.systemCopy() : nullptr;
    const int d = c_.dayType ? c_.dayType() : 1;
    return sys ? sys->Kr_Systemval(d == 2 ? 2 : 1) : 0;
}

// Lets the air-flow dialog ask for the choice as the hub shows it now. An index outside 0 to 2
// gives false instead of reaching past the three buttons.
bool HVAC::fanTypeSelected(int index) const
{
    return index >= 0 && index <= 2 && Fantype_[std::size_t(index)]->isChecked();
}

// Opens the hub, or brings it to the front, and returns false after a message if there is no
// system copy to work on. Calling it while the hub is open loads the copy again, so changes not
// yet confirmed with OK are replaced.
bool HVAC::Show()
{
    if (!c_.systemCopy || !c_.systemCopy()) {
        c_.prompt.message(c_.texts.Strings(NoSystemWindowText), Buttons::Ok, Icon::Information);
        return false;
    }
    Form_Load();
    show();
    raise();
    activateWindow();
    return true;
}

void HVAC::Form_Load()
{
    // Checked before the loading flag is set, so an early return cannot leave the flag on and
    // silence later fan choices.
    ProjectHvac* sys = c_.systemCopy ? c_.systemCopy() : nullptr;
    if (!sys)
        return;
    // While this is set, fanTypeClick stores nothing: checking the buttons below shows the record
    // and does not count as a choice by the user.
    loading_ = true;
    // Both day types are loaded although one is shown, because OK hands both back. Loading just
    // the current one would let OK overwrite the other with whatever its work record held before.
    for (int d = 1; d <= 2; ++d)
        HvacDayDataWork(d).CopyOf(sys->HvacDayData(d));
    KR7_2012_HVAC& o = current();
    const int fan = o.Fantype;
    for (int i = 0; i < 3; ++i)
        Fantype_[std::size_t(i)]->setChecked(i == fan);
    const int system = systemKind();
    // Two speeds are offered for systems other than kind 2, variable speed for kind 2 alone; one
    // speed stays open to all. Kind 1 thus leaves buttons 0 and 1 enabled, kind 2 buttons 0 and 2.
    // Disabling a button does not uncheck it.
    Fantype_[1]->setEnabled(system != 2);
    Fantype_[2]->setEnabled(system == 2);
    // The fields read their values through current(), so the copying above has to come first.
    fields_.showAll();
    TwoPart_->setChecked(o.DiffDayAndNight != 0);
    // Set here as well as in twoPartClick, since a box that already has the wanted state sends no
    // toggled signal.
    DayAndNight_->setVisible(!TwoPart_->isChecked());
    const QString name = HvacSystemName(system, c_.texts);
    sysnamn_->setText(name.isEmpty() ? c_.texts.Strings(SystemText) : name);
    loading_ = false;
}

void HVAC::twoPartClick()
{
    current().DiffDayAndNight = TwoPart_->isChecked() ? 1 : 0;
    DayAndNight_->setVisible(!TwoPart_->isChecked());
}

void HVAC::fanTypeClick(int index)
{
    if (!loading_)
        current().Fantype = std::int16_t(index);
}

// Opens the supply-temperature dialog with the heading of the chosen period. The headings are set
// after freshDialog, which may just have built a new object with empty ones.
void HVAC::command1Click(int index)
{
    HvacInfoDialog& d = freshDialog(QStringLiteral("HVAC_AirTemp"));
    d.Dayperiod->clear();
    // Index 0, the whole day, has no period text: 0 marks that and leaves the heading empty
    // instead of looking up text number 0.
    const int texts[] = {0, DayTimeText, NightTimeText};
    d.TimePeriod->setText(texts[index] != 0 ? c_.texts.Strings(texts[index]) : QString());
    d.show();
}

// The three buttons share one air-flow dialog; the index stored in it decides which period it
// shows.
void HVAC::flowClick(int index)
{
    HVAC_AirFlow& f = airFlow();
    // Must be set before the dialog is shown or refreshed, as Form_Activate takes the heading and
    // the day or night view from it.
    f.FromButton = index;
    f.Dayperiod->clear();
    // Showing a window that is already visible brings no new show event, so a switch from the day
    // to the night button has to refresh the contents here.
    if (f.isVisible())
        f.Form_Activate();
    f.show();
    f.raise();
}

void HVAC::Ok_Click()
{
    // The times first: a refused time leaves the hub open and nothing handed back.
    if (!fields_.acceptAll())
        return;
    // Taken after the times were accepted, so that these choices go into the same record as the
    // times before both records are copied back.
    KR7_2012_HVAC& o = current();
    o.DiffDayAndNight = TwoPart_->isChecked() ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        if (Fantype_[std::size_t(i)]->isChecked())
            o.Fantype = std::int16_t(i);
    // The climate-control window closed meanwhile: its copy is gone and there is nothing to hand back.
    if (ProjectHvac* sys = c_.systemCopy ? c_.systemCopy() : nullptr)
        for (int d = 1; d <= 2; ++d)
            sys->HvacDayData(d).CopyOf(HvacDayDataWork(d));
    QDialog::accept();
}

// Closes without touching the system copy. The work records keep their changed values until
// Form_Load overwrites them. Qt also comes here for Escape and for the window's close button.
void HVAC::reject()
{
    QDialog::reject();
}

// Created at first use and then kept while the hub lives, so references to it stay valid after the
// dialog is closed. This differs from the dialogs of freshDialog.
HVAC_AirFlow& HVAC::airFlow()
{
    if (!airFlow_)
        airFlow_ = std::make_unique<HVAC_AirFlow>(*this, this);
    return *airFlow_;
}

// The context callback is asked once, at the first call. Where it gives no system copy or day
// type, the hub's own callbacks are used, so that the losses window works on the same copy and day
// type as the hub.
HVAC_Losses& HVAC::losses()
{
    if (!losses_) {
        HvacLossesContext lc = c_.losses ? c_.losses() : HvacLossesContext{};
        if (!lc.systemCopy)
            lc.systemCopy = c_.systemCopy;
        if (!lc.dayType)
            lc.dayType = c_.dayType;
        losses_ = std::make_unique<HVAC_Losses>(c_.prompt, c_.texts, std::move(lc), this);
    }
    return *losses_;
}

HvacInfoDialog& HVAC::freshDialog(const QString& name)
{
    // A closed dialog is opened anew from its design state: what was typed or chosen in it before is gone,
    // as nothing of it is stored. One still open is only brought up again.
    const auto found = dialogs_.find(name);
    // Erasing destroys the dialog. A reference to it from an earlier call is invalid from here on,
    // so callers should not keep one past closing.
    if (found != dialogs_.end() && !found->second->isVisible())
        dialogs_.erase(found);
    return dialog(name);
}

// Returns the dialog kept under this name, open or closed, or builds it. Unlike freshDialog it
// does not reset a closed one.
HvacInfoDialog& HVAC::dialog(const QString& name)
{
    auto found = dialogs_.find(name);
    if (found != dialogs_.end())
        return *found->second;
    struct Kind {
        const char* name;
        int caption;
        void (*build)(HvacInfoDialog&);
    };
    // The name links the opener buttons, this table and the stored dialogs, and must be spelled
    // alike in all three. A null builder gives a dialog with just headings and buttons.
    const Kind kinds[] = {
        {"HVAC_AirTemp", SupplyTempText, buildAirTemp},   {"HVAC_FanType", FanSystemText, buildFanType},
        {"HVAC_FreeCooling", FreeCoolingText, nullptr},   {"HVAC_Cooling", CoolingText, nullptr},
        {"HVAC_NightCooling", NightCoolingText, nullptr}, {"HVAC_SFP", ElectricityText, nullptr},
        {"HVAC_HeatExchange", RecoveryText, buildHeatExchange},
    };
    for (const Kind& k : kinds) {
        if (name != QString::fromUtf8(k.name))
            continue;
        auto d = std::make_unique<HvacInfoDialog>(name, k.caption, c_.texts, this);
        if (k.build)
            k.build(*d);
        SetFormLanguageTexts(*d, c_.texts);
        // Taken before the move, which leaves d empty. The dialog itself stays at the same address
        // when its owner changes.
        HvacInfoDialog& ref = *d;
        dialogs_[name] = std::move(d);
        return ref;
    }
    // Reached for a name that is not in the table, such as a misspelled one in an opener.
    throw SubscriptError(QStringLiteral("HVAC::dialog"));
}

// ---- The air flows ----

HVAC_AirFlow_Control::HVAC_AirFlow_Control(const Texts& texts, QWidget* parent) : QDialog(parent)
{
    // A display beside the air-flow dialog: controlPointsClick fills its headings, flows,
    // temperatures and unit, and both buttons just close it.
    setObjectName(QStringLiteral("HVAC_AirFlow_Control"));
    setProperty("Tag", int(ControlPointsText));
    auto* g = new QGridLayout(this);
    sysnamn = Named(new QLabel(this), QStringLiteral("sysnamn"), SystemText);
    Dayperiod = Named(new QLabel(this), QStringLiteral("Dayperiod"));
    TimePeriod = Named(new QLabel(this), QStringLiteral("TimePeriod"));
    g->addWidget(sysnamn, 0, 0, 1, 2);
    g->addWidget(Dayperiod, 0, 2);
    g->addWidget(TimePeriod, 0, 3);
    g->addWidget(label(this, QStringLiteral("Label1"), AirFlowText), 1, 0);
    HighFlow = Named(new QLineEdit(this), QStringLiteral("HighFlow"));
    LowFlow = Named(new QLineEdit(this), QStringLiteral("LowFlow"));
    SelSortFlow = Named(new QComboBox(this), QStringLiteral("SelSortFlow"));
    g->addWidget(HighFlow, 1, 1);
    g->addWidget(LowFlow, 1, 2);
    g->addWidget(SelSortFlow, 1, 3);
    g->addWidget(label(this, QStringLiteral("Label2"), OutdoorDegreesText), 2, 0);
    HighTemp = Named(new QLineEdit(this), QStringLiteral("HighTemp"));
    LowTemp = Named(new QLineEdit(this), QStringLiteral("LowTemp"));
    g->addWidget(HighTemp, 2, 1);
    g->addWidget(LowTemp, 2, 2);
    g->addWidget(label(this, QStringLiteral("Label3"), DegreesText), 2, 3);
    fillUnits(SelSortFlow, texts);
    FlowCurve = Named(new AirDiagram(this), QStringLiteral("FlowCurve"));
    FlowCurve->setMinimumSize(240, 140);
    // The diagram calls this when it needs its picture. The pointer is captured by value, and the
    // diagram owns the callback, so the two go together.
    FlowCurve->redraw = [d = FlowCurve] {
        d->Cls();
        // Left, top, right and bottom in drawing units. With the top at 11 and the bottom at -1, y
        // grows upwards, and the axes from 0 to 10 keep a margin of one unit.
        d->Scale(-1, 11, 11, -1);
        // The flow axis upwards, the outdoor temperature across.
        d->Line(0, 0, 10, 0);
        d->Line(0, 0, 0, 10);
        // The colour has blue in the highest of its three bytes and red in the lowest, so 0xFF0000
        // is blue here, not red.
        constexpr std::uint32_t blue = 0xFF0000;
        // A fixed sketch, not scaled from the inputs: level at 8 up to x = 3, falling to 3 at x =
        // 7, then level to the edge.
        d->Line(0, 8, 3, 8, blue);
        d->Line(3, 8, 7, 3, blue);
        d->Line(7, 3, 10, 3, blue);
    };
    g->addWidget(FlowCurve, 3, 0, 1, 4);
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), OkText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CancelText);
    g->addWidget(ok, 4, 2);
    g->addWidget(cancel, 4, 3);
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetFormLanguageTexts(*this, texts);
}

HVAC_AirFlow::HVAC_AirFlow(HVAC& hub, QWidget* parent) : QDialog(parent), hub_(hub), texts_(hub.context().texts)
{
    setObjectName(QStringLiteral("HVAC_AirFlow"));
    setProperty("Tag", int(AirFlowText));
    auto* g = new QGridLayout(this);
    sysnamn_ = Named(new QLabel(this), QStringLiteral("sysnamn"), SystemText);
    Dayperiod = Named(new QLabel(this), QStringLiteral("Dayperiod"));
    TimePeriod_ = Named(new QLabel(this), QStringLiteral("TimePeriod"));
    g->addWidget(sysnamn_, 0, 0, 1, 2);
    g->addWidget(Dayperiod, 0, 2);
    g->addWidget(TimePeriod_, 0, 3);
    NightInstuction_ = Named(new QLabel(this), QStringLiteral("NightInstuction"), NightInstructionText);
    NightInstuction_->setVisible(false);
    g->addWidget(NightInstuction_, 1, 0, 1, 5);

    auto helpButton = [this](int i) {
        auto* b = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("hlp_%1").arg(i));
        b->setMaximumWidth(30);
        connect(b, &QPushButton::clicked, this, [this, i] { help(i); });
        // Kept under the help number so that visibility() can hide a help button together with its
        // inputs; the same number selects the text in help().
        hlp_[i] = b;
        return b;
    };
    MaxFlowLabel_ = label(this, QStringLiteral("MaxFlowLabel"), FullFlowText);
    MaxFlow_ = Named(new QLineEdit(QStringLiteral("-"), this), QStringLiteral("MaxFlow"));
    SelSortMaxFlow_ = Named(new QComboBox(this), QStringLiteral("SelSortMaxFlow"));
    g->addWidget(MaxFlowLabel_, 2, 0);
    g->addWidget(MaxFlow_, 2, 1);
    g->addWidget(SelSortMaxFlow_, 2, 2);
    g->addWidget(helpButton(7), 2, 3);
    Auto_flow_ = Named(new QCheckBox(this), QStringLiteral("Auto_flow"), AutoFlowText);
    g->addWidget(Auto_flow_, 3, 1, 1, 2);

    MinFlowLabel_ = label(this, QStringLiteral("MinFlowLabel"), LowSpeedFlowText);
    MinFlow_ = Named(new QLineEdit(this), QStringLiteral("MinFlow"));
    SelSortMinFlow_ = Named(new QComboBox(this), QStringLiteral("SelSortMinFlow"));
    g->addWidget(MinFlowLabel_, 4, 0);
    g->addWidget(MinFlow_, 4, 1);
    g->addWidget(SelSortMinFlow_, 4, 2);
    g->addWidget(helpButton(6), 4, 3);
    MinFlowBreakPointLabel_ = label(this, QStringLiteral("MinFlowBreakPointLabel"), BreakPointText);
    MinFlowBreakPoint_ = Named(new QLineEdit(this), QStringLiteral("MinFlowBreakPoint"));
    MinFlowBreakPointSort_ = label(this, QStringLiteral("MinFlowBreakPointSort"), OutdoorSortText);
    g->addWidget(MinFlowBreakPointLabel_, 5, 0);
    g->addWidget(MinFlowBreakPoint_, 5, 1);
    g->addWidget(MinFlowBreakPointSort_, 5, 2);
    g->addWidget(helpButton(8), 5, 3);

    HygFlowLabel_ = label(this, QStringLiteral("HygFlowLabel"), HygieneText);
    HygFlow_ = Named(new QLineEdit(this), QStringLiteral("HygFlow"));
    SelSortHygFlow_ = Named(new QComboBox(this), QStringLiteral("SelSortHygFlow"));
    g->addWidget(HygFlowLabel_, 6, 0);
    g->addWidget(HygFlow_, 6, 1);
    g->addWidget(SelSortHygFlow_, 6, 2);
    g->addWidget(helpButton(9), 6, 3);

    OutdoorTempFlow_ = Named(new QCheckBox(this), QStringLiteral("OutdoorTempFlow"), OutdoorControlText);
    IndoorTempFlow_ = Named(new QCheckBox(this), QStringLiteral("IndoorTempFlow"), IndoorControlText);
    OnlyNightLowFlow_ = Named(new QCheckBox(this), QStringLiteral("OnlyNightLowFlow"), OnlyNightLowText);
    g->addWidget(OutdoorTempFlow_, 7, 0, 1, 3);
    g->addWidget(IndoorTempFlow_, 8, 0, 1, 3);
    g->addWidget(OnlyNightLowFlow_, 9, 0, 1, 3);
    g->addWidget(helpButton(12), 9, 3);
    ControlPoints_ = Named(new QPushButton(this), QStringLiteral("ControlPoints"), ControlPointsText);
    g->addWidget(ControlPoints_, 10, 0, 1, 2);
    g->addWidget(label(this, QStringLiteral("Lagfartsort"), PerAreaText), 10, 2);

    auto* picture = Named(new QGroupBox(this), QStringLiteral("Picture3"));
    auto* pv = new QVBoxLayout(picture);
    pv->addWidget(Named(new QRadioButton(picture), QStringLiteral("selflowfrcap_0"), NecessaryFlowText));
    pv->addWidget(Named(new QRadioButton(picture), QStringLiteral("selflowfrcap_1"), ManualFlowText));
    g->addWidget(picture, 11, 0, 1, 3);
    auto* h42 = helpButton(42);
    auto* h43 = helpButton(43);
    g->addWidget(h42, 11, 3);
    g->addWidget(h43, 11, 4);

    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), OkText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CancelText);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    g->addLayout(buttons, 12, 0, 1, 5);
    // Nothing the dialog shows is stored: both buttons close it.
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Filled before the signals are connected: the first entry added to an empty list becomes the
    // current one, and that change must not count as a choice of unit.
    for (QComboBox* box : {SelSortMaxFlow_, SelSortMinFlow_, SelSortHygFlow_})
        fillUnits(box, texts_);
    // A unit chosen by the user (or set as by the user while the dialog fills) recomputes the automatic flow.
    connect(SelSortMaxFlow_, &QComboBox::currentIndexChanged, this, [this] { maxFlowUnitChosen(); });
    connect(Auto_flow_, &QCheckBox::toggled, this, [this] { autoFlowClick(); });
    connect(OutdoorTempFlow_, &QCheckBox::toggled, this, [this] { visibility(); });
    connect(ControlPoints_, &QPushButton::clicked, this, [this] { controlPointsClick(); });
    SetFormLanguageTexts(*this, texts_);
    // Comes after the language texts, so that the name of the system replaces the general heading
    // and is not replaced by it.
    const QString name = HvacSystemName(hub_.systemKind(), texts_);
    if (!name.isEmpty())
        sysnamn_->setText(name);
}

HVAC_AirFlow::~HVAC_AirFlow() = default;

void HVAC_AirFlow::followLanguage()
{
    // Renamed rather than refilled, so a change of language keeps the chosen units. The
    // control-point dialog may not have been opened yet and is then skipped.
    for (QComboBox* box : {SelSortMaxFlow_, SelSortMinFlow_, SelSortHygFlow_})
        renameUnits(box, texts_);
    if (control_)
        renameUnits(control_->SelSortFlow, texts_);
}

void HVAC_AirFlow::showEvent(QShowEvent* event)
{
    // Filled before the base class handles the event, so the dialog comes up with the current
    // figures.
    Form_Activate();
    QDialog::showEvent(event);
}

// Refilling on activation replaces figures typed here but not stored with those of the hub's
// record. A hidden dialog is left alone, as its show event will fill it.
bool HVAC_AirFlow::event(QEvent* event)
{
    // Coming back to the dialog (from the hub, say) shows the settings as they stand now.
    if (event->type() == QEvent::WindowActivate && isVisible())
        Form_Activate();
    return QDialog::event(event);
}

// Fills the dialog from the hub's record in a fixed order: reset, figures, units, switches,
// locking for the night, visibility. The automatic flow needs both figure and unit in place, and
// the night locking has to come after the reset that enables everything.
void HVAC_AirFlow::Form_Activate()
{
    const KR7_2012_HVAC& o = hub_.current();
    const int texts[] = {WholeDayText, DayTimeText, NightTimeText};
    // An origin other than 0 or 1 counts as the night part.
    TimePeriod_->setText(texts_.Strings(texts[FromButton == 0 ? 0 : FromButton == 1 ? 1 : 2]));
    const QString name = HvacSystemName(hub_.systemKind(), texts_);
    sysnamn_->setText(name.isEmpty() ? texts_.Strings(SystemText) : name);
    // A fresh opening starts from the design state: everything enabled, the night note hidden, the
    // automatic flow off, so that a stored automatic flow is computed once the unit is in place.
    filling_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{MaxFlow_, MinFlow_, MinFlowBreakPoint_, SelSortMaxFlow_,
                                                      SelSortMinFlow_, Auto_flow_, OutdoorTempFlow_, IndoorTempFlow_})
        w->setEnabled(true);
    NightInstuction_->setVisible(false);
    Auto_flow_->setChecked(false);
    MaxFlowLabel_->setText(texts_.Strings(FullFlowText));
    filling_ = false;

    // These three come from the day part in the night view too, where they are shown locked. The
    // night part's own values are the hygiene flow, the units and the low-flow switch.
    MaxFlow_->setText(numberText(o.MaxFlow1));
    MinFlow_->setText(numberText(o.MinFlow1));
    MinFlowBreakPoint_->setText(numberText(o.MinFlowBreakPoint1));
    if (nightView()) {
        NightInstuction_->setVisible(true);
        HygFlow_->setText(numberText(o.HygFlow2));
        setUnit(SelSortMaxFlow_, o.SelSortMaxFlow2);
        setUnit(SelSortMinFlow_, o.SelSortMinFlow2);
        setUnit(SelSortHygFlow_, o.SelSortHygFlow2);
        OnlyNightLowFlow_->setChecked(o.OnlyNightLowFlow2 != 0);
        // Offered for the night part with a two-speed fan; the day branch hides it.
        OnlyNightLowFlow_->setVisible(hub_.fanTypeSelected(1));
    } else {
        HygFlow_->setText(numberText(o.HygFlow1));
        setUnit(SelSortMaxFlow_, o.SelSortMaxFlow1);
        setUnit(SelSortMinFlow_, o.SelSortMinFlow1);
        setUnit(SelSortHygFlow_, o.SelSortHygFlow1);
        OnlyNightLowFlow_->setChecked(false);
        OnlyNightLowFlow_->setVisible(false);
    }
    // Checking the box sends toggled, which computes the automatic flow with the unit just set and
    // the stored full flow still in the box as reference. When nothing automatic is stored the box
    // stays unchecked, no signal comes, and the stored figure remains.
    Auto_flow_->setChecked(o.Auto_flow1 != 0);
    OutdoorTempFlow_->setChecked(o.OutdoorTempFlow1 != 0);
    IndoorTempFlow_->setChecked(o.IndoorTempFlow1 != 0);
    if (nightView())
        for (QWidget* w : std::initializer_list<QWidget*>{MaxFlow_, MinFlow_, MinFlowBreakPoint_, SelSortMaxFlow_,
                                                          SelSortMinFlow_, Auto_flow_, OutdoorTempFlow_,
                                                          IndoorTempFlow_})
            w->setEnabled(false);
    // Called directly too, because the outdoor switch signals just when its state changes, while
    // the system or the fan type may have changed without it.
    visibility();
}

// Shows the groups by system kind: 1 has the full flow, 2 the full and the hygiene flow, 3 and 4
// the hygiene flow, 5 neither. The low-speed group depends on the hub's two-speed fan alone,
// whatever the system.
void HVAC_AirFlow::visibility()
{
    const int s = hub_.systemKind();
    const bool twoSpeed = hub_.fanTypeSelected(1);
    OutdoorTempFlow_->setVisible(s == 2);
    for (QWidget* w : std::initializer_list<QWidget*>{Auto_flow_, MaxFlow_, MaxFlowLabel_, SelSortMaxFlow_, hlp_[7]})
        w->setVisible(s == 1 || s == 2);
    for (QWidget* w : std::initializer_list<QWidget*>{MinFlow_, MinFlowLabel_, SelSortMinFlow_, hlp_[6],
                                                      MinFlowBreakPoint_, MinFlowBreakPointLabel_,
                                                      MinFlowBreakPointSort_, hlp_[8]})
        w->setVisible(twoSpeed);
    for (QWidget* w : std::initializer_list<QWidget*>{HygFlow_, HygFlowLabel_, SelSortHygFlow_, hlp_[9]})
        w->setVisible(s > 1 && s < 5);
    // The check state counts even while the switch itself is hidden, so a stored outdoor control
    // offers the control points for other system kinds too.
    ControlPoints_->setVisible(s == 2 || OutdoorTempFlow_->isChecked());
}

void HVAC_AirFlow::autoFlowClick()
{
    // The reset in Form_Activate unchecks the box. Without this exit it would change the label and
    // write a figure as if the user had turned the automatic flow off.
    if (filling_)
        return;
    if (Auto_flow_->isChecked()) {
        showAutomaticFlow();
        return;
    }
    MaxFlowLabel_->setText(texts_.Strings(ManualFlowText));
    SelSortMaxFlow_->setEnabled(true);
    MaxFlow_->setEnabled(true);
    const KR7_2012_HVAC& o = hub_.current();
    // Brings back the stored flow, so the next automatic calculation has it as reference and not
    // the last computed figure.
    MaxFlow_->setText(numberText(nightView() ? o.MaxFlow2 : o.MaxFlow1));
}

void HVAC_AirFlow::maxFlowUnitChosen()
{
    // With the automatic flow off, a new unit leaves the number as it stands; no conversion takes
    // place.
    if (!filling_ && Auto_flow_->isChecked())
        showAutomaticFlow();
}

// Converts the necessary flow to the chosen unit, cuts it to two significant digits and writes it
// in the locked box. The old content of the box is read first, as it may serve as reference.
void HVAC_AirFlow::showAutomaticFlow()
{
    MaxFlowLabel_->setText(texts_.Strings(CurrentDataText));
    MaxFlow_->setEnabled(false);
    const HvacDialogsContext& c = hub_.context();
    const int d = c.dayType ? c.dayType() : 1;
    // Without a callback the necessary flow is 0. The day type is narrowed to 1 or 2 as in
    // current().
    const float F = c.necessaryFlow ? c.necessaryFlow(d == 2 ? 2 : 1) : 0.0f;
    const int U = SelSortMaxFlow_->currentIndex();
    // The number in the box is the 100 % reference; a box without a number counts as no reference.
    const std::optional<double> typed = ReadNumberField(MaxFlow_->text(), -1e30, 1e30);
    // A share of the full flow needs a full flow to be a share of: without one there is no figure.
    if (U == 9 && !(typed && *typed > 0)) {
        MaxFlow_->setText(QStringLiteral("-"));
        return;
    }
    // Unit 9 gets here with a positive number. For the other units a box without a number simply
    // gives 0.
    const double R = typed.value_or(0.0);
    const double area = c.area ? c.area() : 0.0;
    const double volume = c.volume ? c.volume() : 0.0;
    // For 1.234 l/s m² on 100 m² with a volume of 300 m³, unit 2 gives 4.4424 m³/h m², unit 7
    // gives 444.24 m³/h and unit 8 gives 1.48 air changes an hour. Unit 9 with a full flow of 2
    // gives 61.7 %.
    const double shown = AirFlowToUnitExact(F, U, area, volume, R);
    // Cuts instead of rounding: 444.24 becomes 440, 1.48 becomes 1.4 and 61.7 becomes 61.
    const DynamicValue cut = TruncToSignificant(DynamicValue(float(shown)), 2);
    MaxFlow_->setText(numberText(float(cut.toDouble())));
}

// Copies what the air-flow dialog shows at the moment of the click. Later changes there reach the
// control-point dialog at the next click.
void HVAC_AirFlow::controlPointsClick()
{
    HVAC_AirFlow_Control& d = control();
    d.show();
    d.raise();
    d.sysnamn->setText(sysnamn_->text());
    d.Dayperiod->setText(Dayperiod->text());
    d.TimePeriod->setText(TimePeriod_->text());
    d.HighFlow->setText(MaxFlow_->text());
    d.LowFlow->setText(HygFlow_->text());
    const KR7_2012_HVAC& o = hub_.current();
    // "High" and "low" refer to the flow, not to the temperature: with points at -20 °C and +20
    // °C, HighTemp shows -20, the outdoor temperature that belongs to the high flow.
    d.HighTemp->setText(numberText(o.ControlPoints1_1));
    d.LowTemp->setText(numberText(o.ControlPoints1_2));
    // The row can be copied as it is, because fillUnits gave both lists the same order.
    d.SelSortFlow->setCurrentIndex(SelSortMaxFlow_->currentIndex());
}

HVAC_AirFlow_Control& HVAC_AirFlow::control()
{
    if (!control_)
        control_ = std::make_unique<HVAC_AirFlow_Control>(texts_, this);
    return *control_;
}

void HVAC_AirFlow::help(int index)
{
    // The general text for numbers without a case of their own, such as 42 and 43.
    int text = 302;
    switch (index) {
    case 6: text = 3292; break;
    case 7: text = 3293; break;
    case 8: text = 3294; break;
    // The hygiene flow has one explanation for system kind 2 and another for the rest, so the kind
    // is read at the click.
    case 9: text = hub_.systemKind() == 2 ? 3295 : 3296; break;
    case 12: text = 3299; break;
    default: break;
    }
    MessageBoxes::ShowInfobox(hub_.context().prompt, texts_, texts_.Strings(text));
}

}  // namespace kr7
