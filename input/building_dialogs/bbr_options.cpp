/*
 * Runs the dialog that edits the BBR settings of one record through a private copy. Load copies
 * the record into working_, SetData fills the controls from it, and the control handlers write
 * choices back into working_ and refresh the limit texts. The record behind global_ is written in
 * ok alone, once the number fields are accepted, so leaving in another way keeps it as it was.
 * Areas, flows and powers come through the callbacks in sources_, where an absent one counts as
 * zero. While filled_ is false, the handlers that test it store nothing.
 */
#include "input/building_dialogs/bbr_options.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "input/building_dialogs/show_window.h"
#include "model/heatproduction/floor_units.h"
#include "model/regulation/bbr_editions.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kr7 {

namespace {

// The editions of the list: the number between blanks is what the record reads back from the entry.
constexpr const char* EditionSuffixes[] = {" 16 (2010)", " 19 (2011)", " 20 (2013)", " 21 (2014)", " 22 (2015)",
                                           " 24 (2016)"};
// Listed in the order of Luftflöde_Typ 0 to 3. Position 3 is the user's own flow, and the handlers
// test for that index, so the order must stay.
constexpr int AirFlowTexts[] = {9900, 9901, 9902, 9903};
// The property-electricity rows: captions in the two modes.
constexpr int ElCaptionAbsolute[] = {9911, 9913, 9915};
constexpr int ElCaptionShare[] = {9912, 9914, 9916};

// Pointers to members, indexed by electricity row, let the same code serve both modes:
// working_.*ElAbsolute[1] is Fastighetsel_Maskiner. The row order must match ElShare, the caption
// tables and rowNames in the constructor.
float BBR_Class::*const ElAbsolute[] = {&BBR_Class::Fastighetsel_Belysning, &BBR_Class::Fastighetsel_Maskiner,
                                         &BBR_Class::Fastighetsel_Extra};
float BBR_Class::*const ElShare[] = {&BBR_Class::Fastighetsel_Belysning_Andel,
                                      &BBR_Class::Fastighetsel_Maskiner_Andel, &BBR_Class::Fastighetsel_Extra_Andel};

// The leading number of a text, either decimal sign; 0 when there is none. Display only: the stored
// values go through the number fields.
float leading(const QString& text)
{
    QString t = text;
    // A decimal comma becomes a point before reading, so "12,5" counts as 12.5.
    t.replace(u',', u'.');
    try {
        const double v = Val(t);
        // Infinity or NaN would spread into the limit figures, so it becomes 0, as does a text
        // that makes Val throw.
        return std::isfinite(v) ? float(v) : 0.0f;
    } catch (const std::exception&) {
        return 0.0f;
    }
}

QString plain(float v)
{
    return NumberFieldText(double(v));
}

int check(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

// Fills a list without running its handler, then selects the position so that the handler runs once.
void fillList(QComboBox* box, const QStringList& entries)
{
    {
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(entries);
        // Adding entries to an empty combo box selects the first one. Going back to -1 makes the
        // next selection a change even when it is position 0; otherwise the handler would not run
        // for a stored first position.
        box->setCurrentIndex(-1);
    }
}

}  // namespace

// Creates the controls, then the number fields, then the handlers, and calls Load last. That order
// matters: filling the edition list relies on its handler to fill the zone and type lists.
BBR_Options::BBR_Options(BBR_Class& global, BBROptionsSources sources, Prompt& prompt, const Texts& texts,
                         QWidget* parent)
    : QDialog(parent), global_(global), sources_(std::move(sources)), prompt_(prompt), texts_(texts),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("BBR_Options"));
    setProperty("Tag", 9882);
    auto* layout = new QVBoxLayout(this);

    auto* menuBar = new QMenuBar(this);
    QMenu* head = Named(menuBar->addMenu(texts.Strings(9897)), QStringLiteral("MNUHead"), 9897);
    QAction* get = Named(head->addAction(texts.Strings(9898)), QStringLiteral("MNUGet"), 9898);
    QAction* set = Named(head->addAction(texts.Strings(9899)), QStringLiteral("MNUSet"), 9899);
    connect(get, &QAction::triggered, this, [this] { getStandardValues(); });
    connect(set, &QAction::triggered, this, [this] { setStandardValues(); });
    layout->setMenuBar(menuBar);

    auto* grid = new QGridLayout;
    auto label = [this](const QString& name, int tag) { return Named(new QLabel(this), name, tag); };
    auto checkBox = [this](const QString& name, int tag) { return Named(new QCheckBox(this), name, tag); };
    VerCom_ = Named(new QComboBox(this), QStringLiteral("VerCom"));
    BuiCom_ = Named(new QComboBox(this), QStringLiteral("BuiCom"));
    ZonCom_ = Named(new QComboBox(this), QStringLiteral("ZonCom"));
    // Zone names are the regulation's Roman numerals, the same in every language.
    ZonCom_->setProperty("DataText", true);
    ZonAuto_ = checkBox(QStringLiteral("ZonAuto"), 9886);
    StorCheck_ = checkBox(QStringLiteral("StorCheck"), 9887);
    StorCheckAuto_ = checkBox(QStringLiteral("StorCheckAuto"), 9888);
    ElCheck_ = checkBox(QStringLiteral("ElCheck"), 9889);
    ElCheckAuto_ = checkBox(QStringLiteral("ElCheckAuto"), 9890);
    AirFlowSel_ = Named(new QComboBox(this), QStringLiteral("AirFlowSel"));
    AirFlowVal_ = Named(new QLineEdit(this), QStringLiteral("AirFlowVal"));
    AirFlowVal_DVUT_ = Named(new QLineEdit(this), QStringLiteral("AirFlowVal_DVUT"));
    AirflowDVUT_Auto_ = checkBox(QStringLiteral("AirflowDVUT_Auto"), 9894);
    InstalledPower_ = Named(new QLineEdit(this), QStringLiteral("InstalledPower"));
    InstalledPower_Auto_ = checkBox(QStringLiteral("InstalledPower_Auto"), 9894);

    grid->addWidget(label(QStringLiteral("VerComLabel"), 9883), 0, 0);
    grid->addWidget(VerCom_, 0, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("BuiComLabel"), 9884), 1, 0);
    grid->addWidget(BuiCom_, 1, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("ZonComLabel"), 9885), 2, 0);
    grid->addWidget(ZonCom_, 2, 1, 1, 2);
    grid->addWidget(ZonAuto_, 2, 3);
    grid->addWidget(StorCheck_, 3, 1, 1, 2);
    grid->addWidget(StorCheckAuto_, 3, 3);
    grid->addWidget(ElCheck_, 4, 1, 1, 2);
    grid->addWidget(ElCheckAuto_, 4, 3);
    grid->addWidget(label(QStringLiteral("AirFlowSelLabel"), 9891), 5, 0);
    grid->addWidget(AirFlowSel_, 5, 1, 1, 3);
    grid->addWidget(AirFlowVal_, 6, 1);
    grid->addWidget(label(QStringLiteral("AirFlowSortLabel_0"), 9893), 6, 2);
    grid->addWidget(label(QStringLiteral("Label9"), 9892), 7, 0);
    grid->addWidget(AirFlowVal_DVUT_, 7, 1);
    grid->addWidget(label(QStringLiteral("AirFlowSortLabel_2"), 9893), 7, 2);
    grid->addWidget(AirflowDVUT_Auto_, 7, 3);
    grid->addWidget(label(QStringLiteral("InstalledPowerLabel"), 9895), 8, 0);
    grid->addWidget(InstalledPower_, 8, 1);
    grid->addWidget(InstalledPower_Auto_, 8, 3);
    BenIndexCombo_ = Named(new QComboBox(this), QStringLiteral("BenIndexCombo"));
    grid->addWidget(label(QStringLiteral("BenIndexComboLabel"), 6377), 9, 0);
    grid->addWidget(BenIndexCombo_, 9, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    // Property electricity: absolute values or shares of the calculated use.
    auto* el = new QGroupBox(this);
    auto* elGrid = new QGridLayout(el);
    // The button's index is the electricity mode kept in Fastighetsel_Sort: 0 for absolute values,
    // 1 for shares.
    for (int i = 0; i < 2; ++i) {
        BuilElOption_[i] = Named(new QRadioButton(el), QStringLiteral("BuilElOption_%1").arg(i), i == 0 ? 9908 : 9909);
        elGrid->addWidget(BuilElOption_[i], 0, i);
    }
    elGrid->addWidget(Named(new QLabel(el), QStringLiteral("Label1"), 9910), 1, 2);
    const char* const rowNames[] = {"BuilLightEl", "BuilAuxEl", "BuilXtraEl"};
    for (int r = 0; r < 3; ++r) {
        const QString name = QString::fromLatin1(rowNames[r]);
        elCaption_[r] = Named(new QLabel(el), name + QStringLiteral("Label"), ElCaptionAbsolute[r]);
        elEntry_[r] = Named(new QLineEdit(el), name);
        elResult_[r] = Named(new QLabel(el), name + QStringLiteral("_Act"));
        elResult_[r]->setProperty("DataText", true);
        elGrid->addWidget(elCaption_[r], 2 + r, 0);
        elGrid->addWidget(elEntry_[r], 2 + r, 1);
        elGrid->addWidget(elResult_[r], 2 + r, 2);
    }
    layout->addWidget(el);

    for (int i = 0; i < 3; ++i) {
        Add_1_desc_Label_[i] = Named(new QLabel(this), QStringLiteral("Add_1_desc_Label_%1").arg(i));
        layout->addWidget(Add_1_desc_Label_[i]);
    }

    auto* buttons = new QHBoxLayout;
    auto* info = Named(new QPushButton(this), QStringLiteral("ViewInfo_BBR"), 9896);
    auto* okButton = Named(new QPushButton(this), QStringLiteral("Ok_Button"), 16);
    auto* cancelButton = Named(new QPushButton(this), QStringLiteral("Cancel_Button"), 15);
    cancelButton->setProperty("CancelsInput", true);
    buttons->addWidget(info);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    SetFormLanguageTexts(*this, texts);

    // Number fields: the stored values go in only when the text is one number in range; OK checks
    // them all before anything is copied. A flow, a power or an energy is not negative and may be as large
    // as a Single holds; a share of the electricity lies within 0..100 %.
    constexpr double High = input_ranges::SingleMax;
    // The box shows either the user's own flow or a calculated one. The own flow is read from and
    // written to the working copy at position 3 alone; at the other positions the getter answers
    // with the shown text and the setter does nothing, so accepting the fields cannot overwrite
    // the own flow with a calculated one. The two fields below do the same with their automatic
    // boxes.
    fields_.add(
        AirFlowVal_, 9891, 0, High,
        [this] { return AirFlowSel_->currentIndex() == 3 ? double(working_.Luftflöde_Eget) : double(leading(AirFlowVal_->text())); },
        [this](double v) {
            if (AirFlowSel_->currentIndex() == 3)
                working_.Luftflöde_Eget = float(v);
        });
    fields_.add(
        AirFlowVal_DVUT_, 9892, 0, High,
        [this] { return AirflowDVUT_Auto_->isChecked() ? double(leading(AirFlowVal_DVUT_->text())) : double(working_.Luftflöde_DVUT_Eget); },
        [this](double v) {
            if (!AirflowDVUT_Auto_->isChecked())
                working_.Luftflöde_DVUT_Eget = float(v);
        });
    fields_.add(
        InstalledPower_, 9895, 0, High,
        [this] { return InstalledPower_Auto_->isChecked() ? double(leading(InstalledPower_->text())) : double(working_.Effekt_MaxInstallerad_Eget); },
        [this](double v) {
            if (!InstalledPower_Auto_->isChecked())
                working_.Effekt_MaxInstallerad_Eget = float(v);
        });
    // Range, getter and setter look at Fastighetsel_Sort each time they run, so one box serves
    // both modes: 150 is accepted as an absolute value but refused as a share.
    for (int r = 0; r < 3; ++r) {
        fields_.add(
            elEntry_[r], [this, r](const Texts&) { return elCaption_[r]->text(); },
            [this] { return working_.Fastighetsel_Sort == 1 ? std::pair{0.0, 100.0} : std::pair{0.0, input_ranges::SingleMax}; },
            [this, r] { return double(working_.*(working_.Fastighetsel_Sort == 1 ? ElShare : ElAbsolute)[r]); },
            [this, r](double v) { working_.*(working_.Fastighetsel_Sort == 1 ? ElShare : ElAbsolute)[r] = float(v); });
    }

    onChange(VerCom_, [this](int i) { edition(i); });
    // The filled_ test separates showing from choosing. When SetData fills the window, a type
    // clamped to a shorter list is only shown and the stored type survives; when the user changes
    // the edition, the clamped type is stored.
    onChange(BuiCom_, [this](int i) {
        if (filled_)
            working_.Byggnads_Index = std::int16_t(i);
        showBBRLimits();
    });
    // Zones count from 1 and list positions from 0: choosing the third entry stores zone 3 from
    // index 2.
    onChange(ZonCom_, [this](int i) {
        if (filled_)
            working_.ZON = std::int16_t(i + 1);
        showBBRLimits();
    });
    onChange(ZonAuto_, [this](bool on) { working_.Zon_Auto = on ? 1 : 0; });
    onChange(BenIndexCombo_, [this](int i) {
        if (filled_ && i >= 0)
            working_.BEN.ByggnadsIndex = std::int16_t(i);
    });
    onChange(StorCheck_, [this](bool on) {
        if (filled_)
            working_.NormalStorlek = on ? 1 : 0;
        showBBRLimits();
    });
    onChange(StorCheckAuto_, [this](bool on) { sizeAuto(on); });
    onChange(ElCheck_, [this](bool on) {
        if (filled_)
            working_.ElUppvärmt = on ? 1 : 0;
        showBBRLimits();
    });
    onChange(ElCheckAuto_, [this](bool on) { electricAuto(on); });
    onChange(AirFlowSel_, [this](int i) { airFlowChoice(i); });
    // Each change of text refreshes the limits, but the text is stored only at position 3 and only
    // when it reads as a valid number.
    onChange(AirFlowVal_, [this] {
        if (AirFlowSel_->currentIndex() == 3)
            if (auto v = fields_.value(AirFlowVal_))
                working_.Luftflöde_Eget = float(*v);
        showBBRLimits();
    });
    onChange(AirflowDVUT_Auto_, [this](bool on) { dvutAuto(on); });
    onChange(AirFlowVal_DVUT_, [this] {
        if (!AirflowDVUT_Auto_->isChecked())
            if (auto v = fields_.value(AirFlowVal_DVUT_))
                working_.Luftflöde_DVUT_Eget = float(*v);
        showBBRLimits();
    });
    onChange(InstalledPower_Auto_, [this](bool on) { powerAuto(on); });
    // No refresh of the limit texts here, because showBBRLimits does not read the installed power.
    onChange(InstalledPower_, [this] {
        if (!InstalledPower_Auto_->isChecked())
            if (auto v = fields_.value(InstalledPower_))
                working_.Effekt_MaxInstallerad_Eget = float(*v);
    });
    // Switching one radio button on switches the other off, so both handlers run; the test of on
    // lets just the chosen one act. settingMode_ keeps applyElectricityMode from calling itself
    // through its own setChecked.
    for (int i = 0; i < 2; ++i)
        onChange(BuilElOption_[i], [this, i](bool on) {
            if (on && !settingMode_ && filled_)
                applyElectricityMode(i, true);
        });
    for (int r = 0; r < 3; ++r)
        onChange(elEntry_[r], [this, r] { electricityEntry(r); });

    onClick(info, [this] {
        if (sources_.openUrl)
            sources_.openUrl(QString::fromLatin1(BBRInformationAddress));
    });
    onClick(okButton, [this] { ok(); });
    onClick(cancelButton, [this] { reject(); });
    Load();
}

// Automatic ticks the box above 50 m² and locks it, so 50 m² exactly stays unticked. Setting the
// box runs its own handler, which stores the result in NormalStorlek once the window is filled.
void BBR_Options::sizeAuto(bool on)
{
    if (on) {
        StorCheck_->setChecked(area() > 50);
        StorCheck_->setEnabled(false);
    } else {
        // Read from global_, not working_: leaving automatic goes back to the last accepted
        // choice.
        StorCheck_->setChecked(global_.NormalStorlek != 0);
        StorCheck_->setEnabled(true);
    }
    if (filled_)
        working_.NormalStorlek_Auto = on ? 1 : 0;
    showBBRLimits();
}

// Decides electric heating from the power per area, or hands the box back to the user with the
// value last accepted in global_. With 12 kW over 1000 m² the quotient is 0.012 and the box is
// ticked; 5 kW gives 0.005 and it is not.
void BBR_Options::electricAuto(bool on)
{
    if (on) {
        // Electrically heated above 0.01 kW per m² of Atemp, as the check decides it.
        const float power = sources_.maxElectricPower ? sources_.maxElectricPower() : 0.0f;
        const float a = area();
        // A zero area gives 0 instead of a division by zero, and so counts as not electrically
        // heated.
        const float perArea = a != 0 ? float(power / a) : 0.0f;
        ElCheck_->setChecked(perArea > 0.01f);
        ElCheck_->setEnabled(false);
    } else {
        ElCheck_->setChecked(global_.ElUppvärmt != 0);
        ElCheck_->setEnabled(true);
    }
    if (filled_)
        working_.ElUppvärmt_Auto = on ? 1 : 0;
    showBBRLimits();
}

float BBR_Options::area() const
{
    return sources_.totalArea ? sources_.totalArea() : 0.0f;
}

// Loading anew before showing drops the edits of an earlier opening that was cancelled.
void BBR_Options::Show()
{
    Load();
    ShowInFront(*this);
}

void BBR_Options::Load()
{
    // Each opening speaks the language chosen now, also when the window was made in another.
    SetFormLanguageTexts(*this, texts_);
    // A whole copy of the record, so edits stay private until ok assigns it back.
    working_ = global_;
    // The own flow shown and typed here is the one the check takes.
    if (sources_.ownAirFlow)
        working_.Luftflöde_Eget = sources_.ownAirFlow();
    SetData();
    // Filling the window settles a few fields (the edition's list position); only the user's changes count.
    shown_ = working_;
}

// Fills the controls from working_, both when the window opens and after standard values are read.
// The edition comes first because the zone and type lists depend on it.
void BBR_Options::SetData()
{
    filled_ = false;
    fillList(VerCom_, editionEntries());
    const int v = working_.Version;
    // Maps the version to a list position: 16 and 18 give 0, 19 gives 1, 22 gives 22 - 18 = 4, and
    // 23 and later give 5, the last entry.
    const int position = v <= 18 ? 0 : v >= 23 ? 5 : v - 18;
    // This runs edition through the handler, which ends by setting filled_ to true. The steps
    // below therefore store what they settle, such as an automatic tick for electric heating. Load
    // takes shown_ afterwards, so these values do not count as the user's changes.
    VerCom_->setCurrentIndex(position);
    // An automatic flag shows what the last calculation and the area decide, also when the box was
    // already ticked by an earlier filling (setting it again would run nothing).
    ElCheck_->setChecked(working_.ElUppvärmt != 0);
    {
        // Blocked because the handler's branch for off takes its value from global_. After
        // standard values have been read, working_ can differ from global_, and the value just
        // loaded would be replaced.
        const QSignalBlocker block(ElCheckAuto_);
        ElCheckAuto_->setChecked(working_.ElUppvärmt_Auto != 0);
    }
    if (working_.ElUppvärmt_Auto != 0)
        electricAuto(true);
    else
        ElCheck_->setEnabled(true);  // the user's again, also after a filling that had it automatic
    StorCheck_->setChecked(working_.NormalStorlek != 0);
    {
        const QSignalBlocker block(StorCheckAuto_);
        StorCheckAuto_->setChecked(working_.NormalStorlek_Auto != 0);
    }
    // No else branch is needed to unlock the box: edition has already set its enabled state
    // through SetBBRcodes.
    if (working_.NormalStorlek_Auto != 0)
        sizeAuto(true);
    applyElectricityMode(working_.Fastighetsel_Sort == 1 ? 1 : 0, false);
    fillList(AirFlowSel_, flowEntries());
    // A stored type outside 0..3 is brought to the nearest end, for instance 5 to 3. The selection
    // runs airFlowChoice, which fills the flow box and stores the clamped type.
    AirFlowSel_->setCurrentIndex(std::clamp<int>(working_.Luftflöde_Typ, 0, 3));
    // The normal-use categories in code order: "not used", then the six categories.
    fillList(BenIndexCombo_, BEN_Class::Lista_BenBuildings(texts_));
    BenIndexCombo_->setCurrentIndex(std::clamp<int>(working_.BEN.ByggnadsIndex, 0, 6));
    {
        // Setting the box runs its handler even when the value stays.
        const QSignalBlocker block(AirflowDVUT_Auto_);
        AirflowDVUT_Auto_->setChecked(working_.Luftflöde_DVUT_Auto != 0);
    }
    // Called only after the box has its new state. The handler of the flow box looks at that
    // state, and with an outdated one it could store a calculated flow as the user's own. The same
    // holds for powerAuto below.
    dvutAuto(working_.Luftflöde_DVUT_Auto != 0);
    {
        const QSignalBlocker block(InstalledPower_Auto_);
        InstalledPower_Auto_->setChecked(working_.Effekt_MaxInstallerad_Auto != 0);
    }
    powerAuto(working_.Effekt_MaxInstallerad_Auto != 0);
    // These labels start with the bare building totals in whole MWh; electricityEntry replaces
    // them with a comparison once an entry is changed.
    for (int r = 0; r < 3; ++r)
        elResult_[r]->setText(Format(double(buildingTotal(r)), QStringLiteral("0")));
    filled_ = true;
}

// Takes the version from the chosen entry, then refills everything that depends on it: the
// automatic zone box, the zones, the building types and the small-building box. The version must
// be stored first, because typeEntries reads it from working_.
void BBR_Options::edition(int index)
{
    if (index < 0)
        return;
    const QString text = VerCom_->itemText(index);
    working_.Version_Index = std::int16_t(index);
    working_.SET_BBR_VersionfromText(text);
    working_.Version = BBR_Class::Get_BBR_VersionfromText(text);
    const BBREdition e = BBREditionFor(working_.Version);
    // The automatic zone is offered from version 22 on; for earlier versions the box is unticked
    // and locked.
    if (working_.Version > 21) {
        ZonAuto_->setChecked(working_.Zon_Auto != 0);
        ZonAuto_->setEnabled(true);
    } else {
        ZonAuto_->setChecked(false);
        ZonAuto_->setEnabled(false);
    }
    QStringList zones;
    for (int z = 1; z <= ZonNr(e); ++z)
        zones << ZonNamn(e, z);
    fillList(ZonCom_, zones);
    int zone = working_.ZON;
    const int climateZone = sources_.climateZone ? sources_.climateZone() : 0;
    // The climate's zone wins only when automatic is ticked and a zone above 0 is known; otherwise
    // the stored one is used.
    if (ZonAuto_->isChecked() && climateZone > 0)
        zone = climateZone;
    // Held to the zones the edition has: with three zones, a stored 4 selects index 2, the third
    // entry. Because fillList left the list at -1, the selection is a change and the handler runs
    // even for the first zone.
    ZonCom_->setCurrentIndex(std::clamp(zone, 1, ZonNr(e)) - 1);

    fillList(BuiCom_, typeEntries());
    // A type beyond the edition's list (a premises building in an edition with two types) takes the last.
    BuiCom_->setCurrentIndex(std::clamp<int>(working_.Byggnads_Index, 0, BuildNr(e) - 1));
    // The building type is passed counting from 1, so list position 0 is type 1, the one that may
    // leave the small-building box to the user.
    SetBBRcodes(BuiCom_->currentIndex() + 1, area(), StorCheck_);
    // From here on the handlers store what is chosen, also when edition was reached from SetData.
    filled_ = true;
}

QStringList BBR_Options::editionEntries() const
{
    // showBBRLimits reads the version back from the entry's text, so the number in the suffix must
    // be the same in every language; only the word before it is translated.
    QStringList editions;
    for (const char* suffix : EditionSuffixes)
        editions << texts_.Strings(9904) + QString::fromLatin1(suffix);
    return editions;
}

QStringList BBR_Options::flowEntries() const
{
    QStringList flows;
    for (int flowText : AirFlowTexts)
        flows << texts_.Strings(flowText);
    return flows;
}

QStringList BBR_Options::typeEntries() const
{
    // The building types of the edition in the working copy, in the window's language.
    const BBREdition e = BBREditionFor(working_.Version);
    QStringList types;
    static const std::pair<const char*, int> typeTexts[] = {
        {"Bostad", 9919}, {"Lokal", 9920}, {"Småhus", 9921}, {"Flerbostadshus", 9922}};
    for (int t = 1; t <= BuildNr(e); ++t) {
        // A name that matches none of the four known types stays as the edition gives it.
        QString name = BuildNamn(e, t);
        for (const auto& [swedish, typeText] : typeTexts)
            if (name == QString::fromUtf8(swedish))
                name = texts_.Strings(typeText);
        types << name;
    }
    return types;
}

void BBR_Options::followLanguage()
{
    // The entries are named anew where they stand: no choice changes, no handler runs.
    auto rename = [](QComboBox* box, const QStringList& entries) {
        // Limited by the shorter of the two lists, so an entry without a new name keeps its old
        // one and no index runs past the end.
        for (int i = 0; i < std::min<int>(box->count(), int(entries.size())); ++i)
            box->setItemText(i, entries[i]);
    };
    rename(VerCom_, editionEntries());
    rename(AirFlowSel_, flowEntries());
    rename(BuiCom_, typeEntries());
    rename(BenIndexCombo_, BEN_Class::Lista_BenBuildings(texts_));
    showBBRLimits();
}

// Sets whether the box is free or fixed. Below 50 m² it is unticked and locked whatever the type;
// from 50 m² on, type 1 leaves it to the user, and other types have it ticked and locked. At 40 m²
// type 2 is thus unticked, at 60 m² ticked.
void BBR_Options::SetBBRcodes(int MasterType, float BuildingArea, QCheckBox* SmallBuil_Checkbox)
{
    if (BuildingArea < 50) {
        SmallBuil_Checkbox->setChecked(false);
        SmallBuil_Checkbox->setEnabled(false);
    } else if (MasterType == 1) {
        SmallBuil_Checkbox->setEnabled(true);
    } else {
        SmallBuil_Checkbox->setChecked(true);
        SmallBuil_Checkbox->setEnabled(false);
    }
}

// Computes the limits from what the controls show, not from working_. Handlers can therefore call
// it also when they have stored nothing, and the calculated flows count as well as the user's own.
void BBR_Options::showBBRLimits()
{
    const int version = BBR_Class::Get_BBR_VersionfromText(VerCom_->currentText());
    const int code = BBRBuildingCode(BuiCom_->currentIndex(), check(StorCheck_), check(ElCheck_));
    const int zone = ZonCom_->currentIndex() + 1;
    // The flows go through leading, so an empty or unreadable box counts as 0 while the user is
    // still typing.
    const BBRLimitValues v = ComputeBBRLimits(version, code, zone, leading(AirFlowVal_->text()),
                                              leading(AirFlowVal_DVUT_->text()), area());
    auto F = [](float x) { return Format(double(x), QStringLiteral("0.0")); };
    Add_1_desc_Label_[0]->setText(texts_.Strings(9905).arg(F(v.energy), F(v.energyFlowAddition), F(v.energyTotal)));
    Add_1_desc_Label_[1]->setText(
        texts_.Strings(9906).arg(F(v.power), F(v.powerAreaAddition), F(v.powerFlowAddition), F(v.powerTotal)));
    Add_1_desc_Label_[2]->setText(texts_.Strings(9907).arg(F(v.um)));
}

// Shows the flow that belongs to the chosen position, and opens the box for typing at position 3
// only. When the text changes, the list already stands at the new position, so the box's handler
// does not store a calculated flow as the own one.
void BBR_Options::airFlowChoice(int index)
{
    if (index < 0)
        return;
    if (index == 3) {
        AirFlowVal_->setText(plain(working_.Luftflöde_Eget));
    } else {
        AirFlowVal_->setText(plain(sources_.airFlow ? sources_.airFlow(index) : 0.0f));
    }
    AirFlowVal_->setEnabled(index == 3);
    working_.Luftflöde_Typ = std::int16_t(index);
    // The own value shown above was typed before position 3 was chosen: store and refresh now.
    if (index == 3)
        showBBRLimits();
}

// Switches the box between the calculated flow and the user's own. The own flow stays in
// Luftflöde_DVUT_Eget while automatic is on, so unticking brings it back.
void BBR_Options::dvutAuto(bool checked)
{
    working_.Luftflöde_DVUT_Auto = checked ? 1 : 0;
    if (checked)
        AirFlowVal_DVUT_->setText(plain(sources_.dvutAirFlow ? sources_.dvutAirFlow() : 0.0f));
    else
        AirFlowVal_DVUT_->setText(plain(working_.Luftflöde_DVUT_Eget));
    AirFlowVal_DVUT_->setEnabled(!checked);
}

void BBR_Options::powerAuto(bool checked)
{
    // The calculated power is shown with one decimal, so 12.34 appears as 12.3; the user's own
    // value goes through plain instead.
    if (checked)
        InstalledPower_->setText(
            Format(double(sources_.maxElectricPower ? sources_.maxElectricPower() : 0.0f), QStringLiteral("0.0")));
    else
        InstalledPower_->setText(plain(working_.Effekt_MaxInstallerad_Eget));
    InstalledPower_->setEnabled(!checked);
    working_.Effekt_MaxInstallerad_Auto = checked ? 1 : 0;
}

// Switches the three rows between absolute values and shares. With store false the window is being
// filled and only the display changes; with store true the user has switched, and the mode and
// values go into working_ too.
void BBR_Options::applyElectricityMode(int mode, bool store)
{
    settingMode_ = true;
    BuilElOption_[mode]->setChecked(true);
    settingMode_ = false;
    if (store) {
        // Once the mode is stored, the number fields apply the new mode's range. The absolute
        // texts still in the boxes are therefore read with ReadNumberField and their own limit; as
        // shares, a value of 450 would be refused.
        working_.Fastighetsel_Sort = std::int16_t(mode);
        // Leaving the absolute values: keep what the boxes hold.
        if (mode == 1)
            for (int r = 0; r < 3; ++r)
                if (auto v = ReadNumberField(elEntry_[r]->text(), 0, input_ranges::SingleMax))
                    working_.*ElAbsolute[r] = float(*v);
    }
    {
        // The boxes show the other mode's values: nothing is stored while they change.
        const bool wasFilled = filled_;
        filled_ = false;
        for (int r = 0; r < 3; ++r) {
            elEntry_[r]->setText(plain(working_.*(mode == 1 ? ElShare : ElAbsolute)[r]));
            const int captionText = (mode == 1 ? ElCaptionShare : ElCaptionAbsolute)[r];
            // The tag gets the same text number as the caption, so the two stay in step when the
            // mode changes.
            elCaption_[r]->setProperty("Tag", captionText);
            elCaption_[r]->setText(texts_.Strings(captionText));
        }
        filled_ = wasFilled;
    }
    // This has to wait until filled_ is restored, because electricityEntry returns at once while
    // it is false. It brings the result labels to the new mode.
    if (store)
        for (int r = 0; r < 3; ++r)
            electricityEntry(r);
}

float BBR_Options::electricityTotal(int row) const
{
    // The results hold the energy in Wh per m² of floor area: the entries compare with kWh per m².
    return sources_.electricity ? float(floor_units::kWhPerM2(double(sources_.electricity(row)))) : 0.0f;
}

float BBR_Options::buildingTotal(int row) const
{
    // What the heading promises: the building's yearly total in MWh.
    return sources_.electricity ? float(floor_units::buildingMWh(double(sources_.electricity(row)), double(area())))
                                : 0.0f;
}

// Stores one row's entry and shows it against the calculated use: an absolute value with the
// percentage it makes, a share with the energy it makes.
void BBR_Options::electricityEntry(int row)
{
    if (!filled_)
        return;
    const float T = electricityTotal(row);
    // Two scales of the same use: 5000 Wh per m² over 1000 m² gives T = 5 kWh per m² and building
    // = 5 MWh. Absolute entries are compared with T, shares are taken of building.
    const float building = buildingTotal(row);
    const QString text = elEntry_[row]->text();
    const int mode = BuilElOption_[1]->isChecked() ? 1 : 0;
    const std::optional<double> value = fields_.value(elEntry_[row]);
    auto F = [](double x) { return Format(x, QStringLiteral("0.0")); };
    if (mode == 0) {
        // A refused text leaves the stored value alone, so the percentage then still comes from
        // the last accepted value while the caption repeats what was typed.
        if (value)
            working_.*ElAbsolute[row] = float(*value);
        // With T = 5, building = 5 and an entry of 4, the caption reads "5.0 (4=80.0%)". When T is
        // 0 the bracket is left out, which also avoids dividing by zero.
        QString caption = F(building);
        if (T > 0)
            caption += QStringLiteral(" (") + text + QStringLiteral("=") +
                       F(double(float(working_.*ElAbsolute[row] / T * 100))) + QStringLiteral("%)");
        elResult_[row]->setText(caption);
    } else {
        if (value)
            working_.*ElShare[row] = float(*value);
        // A share of 80 with building = 5 gives 80 × 5 / 100 = 4, shown as "5.0 (80%=4.0)".
        elResult_[row]->setText(F(building) + QStringLiteral(" (") + text + QStringLiteral("%=") +
                                F(double(float(working_.*ElShare[row] * building / 100))) + QStringLiteral(")"));
    }
}

void BBR_Options::ok()
{
    // A refused box keeps the window open and the record as it was.
    if (!fields_.acceptAll())
        return;
    // Compared with the state right after filling, not with global_, since filling itself may
    // settle some fields.
    const bool change = !(shown_ == working_);
    // Only a newly typed own flow goes back: one the check took meanwhile from elsewhere stays.
    if (working_.Luftflöde_Eget != shown_.Luftflöde_Eget && sources_.storeOwnAirFlow)
        sources_.storeOwnAirFlow(working_.Luftflöde_Eget);
    // Assigned before changed and committed run, so both find the new values in the record.
    // committed follows each accepted OK, changed only one that altered something.
    global_ = working_;
    if (change && sources_.changed)
        sources_.changed();
    if (sources_.committed)
        sources_.committed();
    accept();
}

void BBR_Options::done(int result)
{
    // The base class closes the dialog first, so the callback finds it already finished.
    QDialog::done(result);
    // OK, Cancel and the title bar's close all end here: a window waiting for this one goes on.
    if (sources_.closed)
        sources_.closed();
}

// Replaces the working copy with the values of the standard file. The record itself is untouched
// until OK.
void BBR_Options::getStandardValues()
{
    const QString path = sources_.standardValuesFile ? sources_.standardValuesFile() : QString();
    // Kept because a read that fails partway may already have altered working_.
    const BBR_Class before = working_;
    bool read = false;
    try {
        read = !path.isEmpty() && working_.LoadTextFileAt(path);
    } catch (const std::exception&) {
        read = false;
    }
    if (!read) {
        // A missing or damaged file leaves the window's values as they were.
        working_ = before;
        prompt_.message(texts_.Strings(9917).arg(path), Buttons::Ok, Icon::Exclamation);
        return;
    }
    // Refills the controls but leaves shown_ as it was, so values from the file that differ from
    // the opening state count as a change on OK.
    SetData();
}

// Writes the working copy as it stands, including choices not yet confirmed with OK. A text that
// its number field refuses is not part of it; the last accepted value is saved instead.
void BBR_Options::setStandardValues()
{
    const QString path = sources_.standardValuesFile ? sources_.standardValuesFile() : QString();
    if (path.isEmpty() || !working_.SaveTextFileAt(path))
        prompt_.message(texts_.Strings(9918).arg(path), Buttons::Ok, Icon::Exclamation);
}

}  // namespace kr7
