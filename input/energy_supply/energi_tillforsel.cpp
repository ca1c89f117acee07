#include "input/energy_supply/energi_tillforsel.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/form_translation.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/unit_list_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// The work mode's option and the unit's code: off, each consumer alone, radiators and ventilation
// together, all together.
constexpr std::array<std::int16_t, 4> connectCodes{0, 1, 12, 123};

int workModeOf(std::int16_t connect)
{
    switch (connect) {
    case 0: return 0;
    case 12: return 2;
    case 123: return 3;
    default: return 1;
    }
}

const QString markStyle = QStringLiteral("background-color: #ffff00;");

}  // namespace

EnergiTillforsel::EnergiTillforsel(EnergySupplyContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this)
{
    setObjectName(QStringLiteral("EnergiTillforsel"));
    setProperty("Tag", 928);
    setModal(true);
    build();
    SetFormLanguageTexts(*this, c_.texts);
}

EnergiTillforsel::~EnergiTillforsel() = default;

void EnergiTillforsel::build()
{
    const Texts& t = c_.texts;
    auto* page = new QHBoxLayout(this);

    // The unit list.
    auto* left = new QVBoxLayout;
    auto* count = new QHBoxLayout;
    count->addWidget(Named(new QLabel(this), QStringLiteral("Nrofx"), 5213));
    NrOfUnits_ = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("NrOfUnits"));
    NrOfUnits_->setMaximumWidth(50);
    NrOfUnits_->installEventFilter(this);
    count->addWidget(NrOfUnits_);
    count->addStretch(1);
    left->addLayout(count);
    left->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), 5410));
    auto* selectLabel = Named(new QLabel(this), QStringLiteral("SelectSystemLabel"), 5214);
    left->addWidget(selectLabel);
    auto* prio = Named(new QLabel(this), QStringLiteral("PrioritetLabel"), 5430);
    auto* arrow = Named(new QLabel(QStringLiteral("\u2193"), this), QStringLiteral("downarrow"));
    auto* listRow = new QHBoxLayout;
    SelectSystem_ = Named(new QListWidget(this), QStringLiteral("SelectSystem"));
    SelectSystem_->setProperty("DataText", true);
    listRow->addWidget(SelectSystem_, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(prio);
    arrows->addWidget(arrow);
    MoveUp_ = Named(new QPushButton(QStringLiteral("\u2191"), this), QStringLiteral("MoveUp"));
    MoveDown_ = Named(new QPushButton(QStringLiteral("\u2193"), this), QStringLiteral("MoveDown"));
    MoveUp_->setToolTip(t.Strings(6932));
    MoveDown_->setToolTip(t.Strings(6933));
    arrows->addWidget(MoveUp_);
    arrows->addWidget(MoveDown_);
    arrows->addStretch(1);
    listRow->addLayout(arrows);
    left->addLayout(listRow, 1);
    auto* unitNr = new QHBoxLayout;
    auto* enhet = Named(new QLabel(this), QStringLiteral("enhet"), 6931);
    NrI_ = Named(new QLabel(QStringLiteral("0"), this), QStringLiteral("NrI"));
    unitNr->addWidget(enhet);
    unitNr->addWidget(NrI_);
    unitNr->addStretch(1);
    left->addLayout(unitNr);
    listControls_ = {enhet, NrI_, arrow, prio, selectLabel, SelectSystem_};
    auto* addRemove = new QHBoxLayout;
    AddUnit_ = Named(new QPushButton(this), QStringLiteral("AddUnit"), 5407);
    SubUnit_ = Named(new QPushButton(this), QStringLiteral("SubUnit"), 51);
    addRemove->addWidget(AddUnit_);
    addRemove->addWidget(SubUnit_);
    left->addLayout(addRemove);
    left->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), 5374));
    page->addLayout(left, 1);

    // The shown unit.
    auto* right = new QVBoxLayout;
    auto* property = Named(new QGroupBox(this), QStringLiteral("PropertySimple"), 5219);
    auto* propertyLayout = new QVBoxLayout(property);
    auto* heater = new QGridLayout;
    heater->addWidget(Named(new QLabel(property), QStringLiteral("HeaterTypeLabel"), 6934), 0, 0);
    HeaterType_ = Named(new QComboBox(property), QStringLiteral("HeaterType"));
    heater->addWidget(HeaterType_, 0, 1);
    heater->addWidget(Named(new QLabel(property), QStringLiteral("HeaterNameLabel"), 6935), 1, 0);
    HeaterName_ = Named(new QLineEdit(property), QStringLiteral("HeaterName"));
    heater->addWidget(HeaterName_, 1, 1);
    heater->setColumnStretch(1, 1);
    propertyLayout->addLayout(heater);

    SSTab2_ = Named(new QTabWidget(property), QStringLiteral("SSTab2"));
    // Every tab's caption shows in full: the window grows to hold them rather than scroll them.
    SSTab2_->setUsesScrollButtons(false);
    propertyLayout->addWidget(SSTab2_, 1);
    auto tab = [this](QGridLayout*& grid) {
        auto* w = new QWidget(SSTab2_);
        grid = new QGridLayout(w);
        SSTab2_->addTab(w, QString());
        return w;
    };
    QGridLayout* g = nullptr;

    // 0 power
    QWidget* w = tab(g);
    g->addWidget(Named(new QLabel(w), QStringLiteral("PowerMenyLabel"), 6936), 0, 0);
    PowerMenyLista_ = Named(new QComboBox(w), QStringLiteral("PowerMenyLista"));
    g->addWidget(PowerMenyLista_, 0, 1);
    LimetedPowerLabel_ = Named(new QLabel(w), QStringLiteral("LimetedPowerLabel"), 6937);
    g->addWidget(LimetedPowerLabel_, 1, 0);
    LimetedPower_ = Named(new QLineEdit(w), QStringLiteral("LimetedPower"));
    g->addWidget(LimetedPower_, 1, 1);
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);

    // 1 efficiency
    w = tab(g);
    g->addWidget(Named(new QLabel(w), QStringLiteral("COPmenyLabel"), 6938), 0, 0);
    COPmenyLista_ = Named(new QComboBox(w), QStringLiteral("COPmenyLista"));
    g->addWidget(COPmenyLista_, 0, 1);
    g->addWidget(Named(new QLabel(w), QStringLiteral("DetailDataLabel_1"), 5472), 1, 0);
    Efficiency_ = Named(new QLineEdit(w), QStringLiteral("DetailDataText_1"));
    g->addWidget(Efficiency_, 1, 1);
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);

    // 2 priorities and work mode
    w = tab(g);
    const int consumerText[4] = {0, 5431, 5470, 5452};
    for (int level = 1; level <= 3; ++level)
        g->addWidget(Named(new QLabel(w), QStringLiteral("PriorLabel_%1").arg(level), 6938 + level), 0, level);
    for (int cons = 1; cons <= 3; ++cons) {
        g->addWidget(Named(new QLabel(w), QStringLiteral("ConsumerLabel_%1").arg(cons), consumerText[cons]), cons, 0);
        for (int level = 1; level <= 3; ++level) {
            Prior_[level][cons] = Named(new QCheckBox(w), QStringLiteral("Prior%1_%2").arg(level).arg(cons));
            g->addWidget(Prior_[level][cons], cons, level, Qt::AlignHCenter);
        }
    }
    const int modeText[4] = {6942, 6943, 6944, 6946};
    for (int m = 0; m < 4; ++m) {
        WorkMode_[m] = Named(new QRadioButton(w), QStringLiteral("WorkMode_%1").arg(m), modeText[m]);
        g->addWidget(WorkMode_[m], 4 + m, 0, 1, 4);
    }
    for (int d = 0; d < 3; ++d) {
        DayAcc_[d] = Named(new QCheckBox(w), QStringLiteral("DayAcc_%1").arg(d), 6947 + d);
        g->addWidget(DayAcc_[d], 8 + d, 0, 1, 4);
    }
    g->setRowStretch(11, 1);

    // 3 fuel
    w = tab(g);
    auto fuelRow = [&](int row, const char* name, int text, QWidget* field) {
        g->addWidget(Named(new QLabel(w), QString::fromLatin1(name), text), row, 0);
        g->addWidget(field, row, 1);
    };
    FuelName_ = Named(new QLineEdit(w), QStringLiteral("PropertySimple_FuelName"));
    FuelNameShort_ = Named(new QLineEdit(w), QStringLiteral("PropertySimple_FuelNameShort"));
    FuelSort_ = Named(new QComboBox(w), QStringLiteral("PropertySimple_FuelSort"));
    FuelSort_->setEditable(true);
    FuelEnergy_ = Named(new QLineEdit(w), QStringLiteral("PropertySimple_FuelEnergy"));
    FuelCO2_ = Named(new QLineEdit(w), QStringLiteral("PropertySimple_FuelCO2"));
    fuelRow(0, "FuelNameLabel", 6950, FuelName_);
    fuelRow(1, "FuelNameShortLabel", 6951, FuelNameShort_);
    fuelRow(2, "FuelSortLabel", 6952, FuelSort_);
    fuelRow(3, "FuelEnergyLabel", 6953, FuelEnergy_);
    fuelRow(4, "FuelCO2Label", 5358, FuelCO2_);
    g->setRowStretch(5, 1);
    g->setColumnStretch(1, 1);

    // 4 price
    w = tab(g);
    TaxeOption_[0] = Named(new QRadioButton(w), QStringLiteral("TaxeOption_0"), 6954);
    TaxeOption_[1] = Named(new QRadioButton(w), QStringLiteral("TaxeOption_1"), 6955);
    g->addWidget(TaxeOption_[0], 0, 0, 1, 2);
    g->addWidget(TaxeOption_[1], 1, 0, 1, 2);
    FuelPrice_ = Named(new QLineEdit(w), QStringLiteral("PropertySimple_FuelPrice"));
    g->addWidget(Named(new QLabel(w), QStringLiteral("FuelPriceLabel"), 5377), 2, 0);
    g->addWidget(FuelPrice_, 2, 1);
    g->setRowStretch(3, 1);
    g->setColumnStretch(1, 1);

    // 5 system temperatures
    w = tab(g);
    g->addWidget(Named(new QLabel(w), QStringLiteral("SysTempMenyLabel"), 5449), 0, 0);
    SysTempMenyLista_ = Named(new QComboBox(w), QStringLiteral("SysTempMenyLista"));
    g->addWidget(SysTempMenyLista_, 0, 1);
    g->setRowStretch(1, 1);
    g->setColumnStretch(1, 1);

    right->addWidget(property, 1);

    // The add panel, over the unit while it is open.
    SelectANewUnitPic_ = Named(new QGroupBox(this), QStringLiteral("SelectANewUnitPic"), 6956);
    auto* add = new QGridLayout(SelectANewUnitPic_);
    add->addWidget(Named(new QLabel(SelectANewUnitPic_), QStringLiteral("SelectANewUnitTypeLabel"), 6957), 0, 0);
    SelectANewUnitTypelist_ = Named(new QListWidget(SelectANewUnitPic_), QStringLiteral("SelectANewUnitTypelist"));
    SelectANewUnitTypelist_->setProperty("DataText", true);
    add->addWidget(SelectANewUnitTypelist_, 1, 0, 3, 1);
    add->addWidget(Named(new QLabel(SelectANewUnitPic_), QStringLiteral("SelectANewUnitNameLabel"), 6935), 0, 1);
    SelectANewUnitText_ = Named(new QLineEdit(SelectANewUnitPic_), QStringLiteral("SelectANewUnitText"));
    add->addWidget(SelectANewUnitText_, 1, 1);
    add->addWidget(Named(new QLabel(SelectANewUnitPic_), QStringLiteral("SelectANewUnitLabel10"), 6958), 2, 1);
    SelectANewUnitReorder_ = Named(new QListWidget(SelectANewUnitPic_), QStringLiteral("SelectANewUnitReorder"));
    SelectANewUnitReorder_->setProperty("DataText", true);
    add->addWidget(SelectANewUnitReorder_, 3, 1);
    SelectANewUnitPrioritet_[0] = Named(new QRadioButton(SelectANewUnitPic_), QStringLiteral("SelectANewUnitPrioritet_0"), 6959);
    SelectANewUnitPrioritet_[1] = Named(new QRadioButton(SelectANewUnitPic_), QStringLiteral("SelectANewUnitPrioritet_1"), 6929);
    SelectANewUnitPrioritet_[0]->setChecked(true);
    auto* place = new QHBoxLayout;
    place->addWidget(SelectANewUnitPrioritet_[0]);
    place->addWidget(SelectANewUnitPrioritet_[1]);
    add->addLayout(place, 4, 1);
    auto* addButtons = new QHBoxLayout;
    addButtons->addStretch(1);
    auto* addOk = Named(new QPushButton(SelectANewUnitPic_), QStringLiteral("SelectANewUnitPicOk"), 286);
    auto* addCancel = Named(new QPushButton(SelectANewUnitPic_), QStringLiteral("SelectANewUnitCancel"), 246);
    addButtons->addWidget(addOk);
    addButtons->addWidget(addCancel);
    add->addLayout(addButtons, 5, 0, 1, 2);
    SelectANewUnitPic_->hide();
    right->addWidget(SelectANewUnitPic_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("ok"), 286);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), 246);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    page->addLayout(right, 3);

    // The library's names are data of the library file, not language texts.
    for (QWidget* list : std::initializer_list<QWidget*>{HeaterType_, PowerMenyLista_, COPmenyLista_, SysTempMenyLista_, FuelSort_})
        list->setProperty("DataText", true);

    // Number boxes: a text that is no number in range is refused and the box shows the unit's value.
    fields_.addHeld(LimetedPower_, 6937, 0, 1e6);
    fields_.addHeld(Efficiency_, 5472, 0, 100);
    fields_.addHeld(FuelEnergy_, 6953, 0, 1e9);
    fields_.addHeld(FuelCO2_, 5358, 0, 1e6);
    fields_.addHeld(FuelPrice_, 5377, 0, 1e6);

    // Handlers: what code writes into a control while a unit is shown never marks it.
    for (QLineEdit* box : {HeaterName_, LimetedPower_, Efficiency_, FuelName_, FuelNameShort_, FuelEnergy_, FuelCO2_,
                           FuelPrice_})
        markOnEdit(box);
    markOnEdit(COPmenyLista_);
    markOnEdit(SysTempMenyLista_);
    markOnEdit(FuelSort_);
    for (int level = 1; level <= 3; ++level)
        for (int cons = 1; cons <= 3; ++cons)
            markOnEdit(Prior_[level][cons]);
    for (QRadioButton* b : WorkMode_)
        markOnEdit(b);
    for (QCheckBox* b : DayAcc_)
        markOnEdit(b);
    for (QRadioButton* b : TaxeOption_)
        markOnEdit(b);
    onChange(PowerMenyLista_, [this] {
        PowerMenyLista_Click();
        if (!showing_.isSet())
            SetEdit(PowerMenyLista_);
    });
    onChange(HeaterType_, [this] {
        if (!showing_.isSet())
            HeaterType_Click();
    });
    onChange(SelectSystem_, [this] {
        if (!loading_)
            SelectSystem_Click();
    });
    onChange(NrOfUnits_, [this] {
        if (!loading_)
            NrOfUnits_Change();
    });
    onChange(SelectANewUnitTypelist_, [this] { SelectANewUnitTypelist_Click(); });
    onChange(SelectANewUnitText_, [this] {
        if (SelectANewUnitText_->hasFocus())
            nameEdited_ = true;
    });
    onClick(AddUnit_, [this] { AddUnit_Click(); });
    onClick(SubUnit_, [this] { SubUnit_Click(); });
    onClick(MoveUp_, [this] { MoveUp_Click(); });
    onClick(MoveDown_, [this] { MoveDown_Click(); });
    onClick(addOk, [this] { SelectANewUnitPicOk_Click(); });
    onClick(addCancel, [this] { SelectANewUnitPic_->hide(); });
    onClick(ok, [this] { Ok_Click(); });
    onClick(cancel, [this] { reject(); });
}

void EnergiTillforsel::markOnEdit(QLineEdit* box)
{
    onChange(box, [this, box] {
        if (!showing_.isSet())
            SetEdit(box);
    });
}

void EnergiTillforsel::markOnEdit(QComboBox* box)
{
    onChange(box, [this, box] {
        if (!showing_.isSet())
            SetEdit(box);
    });
}

void EnergiTillforsel::markOnEdit(QAbstractButton* box)
{
    onChange(box, [this, box](bool on) {
        // An option button marks when it is chosen, not when another of its group takes over.
        if (!showing_.isSet() && (on || qobject_cast<QCheckBox*>(box)))
            SetEdit(box);
    });
}

void EnergiTillforsel::fillChoiceLists()
{
    auto _ = showing_.set();
    const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
    auto fill = [](auto add, const PrimEnergyDataUnitBlock& block) {
        for (int i = block.IndexStart; i <= block.IndexStop && block.NrOf > 0; ++i)
            if (block.hasUnit(i))
                add(block.Unit(i).Name);
    };
    FuelSort_->clear();
    HeaterType_->clear();
    SelectANewUnitTypelist_->clear();
    PowerMenyLista_->clear();
    COPmenyLista_->clear();
    SysTempMenyLista_->clear();
    if (!lib)
        return;
    fill([this](const QString& s) { FuelSort_->addItem(s); }, lib->Sorts());
    fill([this](const QString& s) {
        HeaterType_->addItem(s);
        SelectANewUnitTypelist_->addItem(s);
    }, lib->Heaters());
    fill([this](const QString& s) { PowerMenyLista_->addItem(s); }, lib->Types());
    fill([this](const QString& s) { COPmenyLista_->addItem(s); }, lib->COPs());
    fill([this](const QString& s) { SysTempMenyLista_->addItem(s); }, lib->SysTemps());
}

void EnergiTillforsel::Form_Load(Primärenergi& target)
{
    loading_ = true;
    target_ = &target;
    editsPending_ = false;
    shownUnitIndex_ = -99;
    shownOnce_ = 0;
    ResetAllEditMarks();
    SelectANewUnitPic_->hide();
    for (int i = 0; i < SSTab2_->count(); ++i)
        SSTab2_->setTabText(i, c_.texts.Strings(std::array{5370, 5472, 5430, 5355, 5376, 5449}[std::size_t(i)]));
    SSTab2_->setCurrentIndex(5);
    fillChoiceLists();
    if (c_.english && c_.english()) {
        findChild<QLabel*>(QStringLiteral("Nrofx"))->setText(QStringLiteral("Number of units"));
        findChild<QLabel*>(QStringLiteral("SelectSystemLabel"))->setText(QStringLiteral("Select a unit"));
    }
    workPrim_ = std::make_unique<Primärenergi>(target.library());
    workPrim_->CopyOf(target, &c_.prompt, &c_.texts);
    editUnit_ = std::make_unique<PrimärEnergiUnits>(*workPrim_->newUnit());
    if (workPrim_->UnitNr <= 0) {
        workPrim_->UnitNr = 1;
        workPrim_->setUnit(1, workPrim_->newUnit());
    }
    for (int i = 1; i <= workPrim_->UnitNr; ++i)
        if (!workPrim_->Unit(i))
            workPrim_->setUnit(i, workPrim_->newUnit());
    {
        auto _ = showing_.set();
        NrOfUnits_->setText(QString::number(workPrim_->UnitNr));
    }
    loading_ = false;
    NrOfUnits_Change();
}

int EnergiTillforsel::listedCount() const
{
    return SelectSystem_->count();
}

void EnergiTillforsel::refillList(int count)
{
    const bool wasLoading = std::exchange(loading_, true);
    SelectSystem_->clear();
    for (int i = 1; i <= count; ++i) {
        if (!workPrim_->Unit(i))
            workPrim_->setUnit(i, workPrim_->newUnit());
        SelectSystem_->addItem(workPrim_->Unit(i)->Name);
    }
    loading_ = wasLoading;
}

void EnergiTillforsel::showListControls(int n)
{
    const bool many = n > 1;
    for (QWidget* control : listControls_)
        control->setVisible(many);
    SubUnit_->setVisible(many);
    AddUnit_->setVisible(n < Primärenergi::MaxUnits);
}

void EnergiTillforsel::NrOfUnits_Change()
{
    const int n = ReadUnitCountWhileTyping(NrOfUnits_->text());
    showListControls(n);
    workPrim_->NrOfUnits = static_cast<std::int16_t>(n);
    refillList(n);
    {
        const bool wasLoading = std::exchange(loading_, true);
        SelectSystem_->setCurrentRow(n - 1);
        loading_ = wasLoading;
    }
    SelectSystem_Click();
}

void EnergiTillforsel::NrOfUnits_LostFocus()
{
    const UnitCountEntry e = ReadUnitCountOnLeaving(NrOfUnits_->text());
    if (e.message != 0)
        c_.prompt.message(c_.texts.Strings(e.message), Buttons::Ok, Icon::None, windowTitle());
    const QString text = QString::number(e.count);
    if (NrOfUnits_->text() != text)
        NrOfUnits_->setText(text);
}

bool EnergiTillforsel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NrOfUnits_ && event->type() == QEvent::FocusOut)
        NrOfUnits_LostFocus();
    return QDialog::eventFilter(watched, event);
}

void EnergiTillforsel::SelectSystem_Click()
{
    if (selectReentry_) {
        selectReentry_ = false;
        return;
    }
    const int row = SelectSystem_->currentRow();
    if (skipNextSelection_) {
        skipNextSelection_ = false;
        return;
    }
    Check_HitchUnit();
    {
        const bool wasLoading = std::exchange(loading_, true);
        SelectSystem_->setCurrentRow(row);
        loading_ = wasLoading;
    }
    const int count = listedCount();
    MoveUp_->setVisible(row > 0 && count > 1);
    MoveDown_->setVisible(row >= 0 && row < count - 1 && count > 1);
    unitIndex_ = std::max(row, 0) + 1;
    NrI_->setText(QString::number(unitIndex_));
    if (!workPrim_->Unit(unitIndex_))
        workPrim_->setUnit(unitIndex_, workPrim_->newUnit());
    if (shownUnitIndex_ != unitIndex_)
        DisscardEdits_Click();
}

void EnergiTillforsel::SetEdit(QWidget* control)
{
    if (!control)
        return;
    const bool known = std::any_of(remembered_.begin(), remembered_.end(),
                                   [control](const Remembered& r) { return r.control == control; });
    if (!known) {
        remembered_.push_back({control, control->styleSheet()});
        control->setStyleSheet(markStyle);
    }
    editsPending_ = true;
}

void EnergiTillforsel::ResetAllEditMarks()
{
    for (const Remembered& r : remembered_)
        if (r.control)
            r.control->setStyleSheet(r.styleSheet);
    remembered_.clear();
}

bool EnergiTillforsel::Check_HitchUnit()
{
    bool stored = false;
    if (editsPending_) {
        const QString text = c_.texts.Strings(7479) + QString::number(unitIndex_) + c_.texts.Strings(7480);
        if (c_.prompt.message(text, Buttons::YesNo, Icon::Question, c_.texts.Strings(928)) == Answer::Yes) {
            SaveEdits_Click();
            stored = true;
        } else {
            // The edits are dropped: the controls show the unit as the working copy holds it.
            DisscardEdits_Click();
        }
    }
    editsPending_ = false;
    return stored;
}

void EnergiTillforsel::PowerMenyLista_Click()
{
    // The first library type is shown as the second: it has no handling of its own.
    if (PowerMenyLista_->currentIndex() == 0 && PowerMenyLista_->count() > 1) {
        PowerMenyLista_->setCurrentIndex(1);
        return;
    }
    const bool limited = PowerMenyLista_->currentIndex() == 2;
    LimetedPower_->setVisible(limited);
    LimetedPowerLabel_->setText(c_.texts.Strings(limited ? 6937 : 5429));
}

void EnergiTillforsel::Update_Click()
{
    auto _ = showing_.set();
    const PrimärEnergiUnits& u = *editUnit_;
    const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
    const int d = u.Heater_Nr - (lib ? lib->Heaters().IndexStart : 0);
    if (d >= 0 && d < HeaterType_->count())
        HeaterType_->setCurrentIndex(d);
    else if (HeaterType_->count() == 0) {
        c_.prompt.message(c_.texts.Strings(5383), Buttons::Ok, Icon::None, windowTitle());
        return;
    } else
        HeaterType_->setCurrentIndex(0);
    WorkMode_[std::size_t(workModeOf(u.Connect))]->setChecked(true);
    for (int cons = 1; cons <= 3; ++cons)
        for (int level = 1; level <= 3; ++level)
            Prior_[level][cons]->setChecked(u.Prior(level, cons) != 0);
    for (int dd = 0; dd < 3; ++dd)
        DayAcc_[std::size_t(dd)]->setChecked(std::lround(u.DayAcc(dd + 1)) != 0);
    if (PowerMenyLista_->count() > 3)
        PowerMenyLista_->setItemText(3, u.TypeNr == 3 ? c_.texts.Strings(5440) : QString());
    PowerMenyLista_->setCurrentIndex(u.TypeNr >= 0 && u.TypeNr < PowerMenyLista_->count() ? u.TypeNr : 0);
    PowerMenyLista_Click();
    COPmenyLista_->setCurrentIndex(u.COPMenyNr < COPmenyLista_->count() ? u.COPMenyNr : -1);
    Efficiency_->setText(QString::number(u.Efficiency));
    SysTempMenyLista_->setCurrentIndex(u.SysTempMenyNr < SysTempMenyLista_->count() ? u.SysTempMenyNr : -1);
    if (HeaterType_->currentIndex() >= 1) {
        HeaterName_->setText(u.Name);
        FuelName_->setText(u.Fuel().Name);
        FuelNameShort_->setText(u.Fuel().NameShort);
        FuelCO2_->setText(QString::number(u.FuelCO2));
        FuelSort_->setCurrentText(u.Sort);
        FuelEnergy_->setText(QString::number(u.Energy));
        // The price the calculation takes: the unit's own.
        FuelPrice_->setText(QString::number(u.Price().Value(0)));
        if (u.Price().TaxeSystem == 0 || u.Price().TaxeSystem == 1)
            TaxeOption_[std::size_t(u.Price().TaxeSystem)]->setChecked(true);
        LimetedPower_->setText(QString::number(u.LimitedPower < 1e19f ? u.LimitedPower : 0.0f));
    }
    shownOnce_ = 1;
}

float EnergiTillforsel::numberOf(QLineEdit* box) const
{
    return static_cast<float>(fields_.value(box).value_or(NumValueSimple(box->text())));
}

void EnergiTillforsel::SaveEdits_Click()
{
    PrimärEnergiUnits& u = *editUnit_;
    for (int m = 0; m < 4; ++m)
        if (WorkMode_[std::size_t(m)]->isChecked()) {
            u.Connect = connectCodes[std::size_t(m)];
            break;
        }
    for (int cons = 3; cons >= 1; --cons)
        for (int level = 1; level <= 3; ++level)
            u.Prior(level, cons) = Prior_[level][cons]->isChecked() ? 1 : 0;
    for (int d = 0; d < 3; ++d)
        u.setDayAcc(d + 1, DayAcc_[std::size_t(d)]->isChecked() ? 1.0f : 0.0f);
    u.TypeNr = static_cast<std::int16_t>(PowerMenyLista_->currentIndex());
    if (u.TypeNr == 2) {
        u.Limited = 1;
        u.LimitedPower = numberOf(LimetedPower_);
    } else if (u.TypeNr != 3) {
        u.Limited = 0;
        u.LimitedPower = 1e20f;
    } else {
        u.Limited = 0;
    }
    u.FuelCO2 = numberOf(FuelCO2_);
    if (COPmenyLista_->currentIndex() >= 0)
        u.COPMenyNr = static_cast<std::int16_t>(COPmenyLista_->currentIndex());
    if (u.COPMenyNr <= 2)
        u.Efficiency = numberOf(Efficiency_);
    if (SysTempMenyLista_->currentIndex() >= 0)
        u.SysTempMenyNr = static_cast<std::int16_t>(SysTempMenyLista_->currentIndex());
    if (HeaterType_->currentIndex() >= 1 || !HeaterName_->text().isEmpty())
        u.Name = HeaterName_->text();
    u.Fuel().Name = FuelName_->text();
    u.Fuel().NameShort = FuelNameShort_->text();
    u.Sort = FuelSort_->currentText();
    u.Energy = numberOf(FuelEnergy_);
    // One price, shown and stored in the unit's own price object, which the calculation reads.
    u.Price().setValue(0, numberOf(FuelPrice_));
    if (TaxeOption_[0]->isChecked())
        u.Price().TaxeSystem = 0;
    else if (TaxeOption_[1]->isChecked())
        u.Price().TaxeSystem = 1;

    const int n = unitIndex_;
    if (!workPrim_->Unit(n))
        workPrim_->setUnit(n, workPrim_->newUnit());
    workPrim_->Unit(n)->CopyOf(&u);
    if (workPrim_->UnitNr < n)
        workPrim_->UnitNr = static_cast<std::int16_t>(n);
    refillList(workPrim_->NrOfUnits);
    {
        const bool wasLoading = std::exchange(loading_, true);
        SelectSystem_->setCurrentRow(n - 1);
        loading_ = wasLoading;
    }
    shownUnitIndex_ = n;
    ResetAllEditMarks();
}

void EnergiTillforsel::DisscardEdits_Click()
{
    ResetAllEditMarks();
    editUnit_->CopyOf(workPrim_->Unit(unitIndex_).get());
    shownUnitIndex_ = unitIndex_;
    Update_Click();
}

void EnergiTillforsel::HeaterType_Click()
{
    if (HeaterType_->currentIndex() == 0 && HeaterType_->count() > 1) {
        HeaterType_->setCurrentIndex(1);
        return;
    }
    SetStd_Click();
    SetEdit(HeaterType_);
    HeaterName_->setFocus();
}

bool EnergiTillforsel::SetStd_Click()
{
    const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
    if (!lib)
        return false;
    const int k = std::max(0, HeaterType_->currentIndex() - 1);
    const auto& heaters = lib->Heaters();
    const QString name = heaters.hasUnit(k) ? heaters.Unit(k).Name : QString();
    const QString text = c_.texts.Strings(5427) + QString::number(unitIndex_) + c_.texts.Strings(5325) + name
        + c_.texts.Strings(5327);
    if (c_.prompt.message(text, Buttons::YesNo, Icon::Question, c_.texts.Strings(928)) != Answer::Yes)
        return false;
    editUnit_->Heater_Nr = static_cast<std::int16_t>(heaters.IndexStart + HeaterType_->currentIndex());
    editUnit_->SetStandardValues(*lib, static_cast<std::int16_t>(k));
    Update_Click();
    return true;
}

void EnergiTillforsel::AddUnit_Click()
{
    if (workPrim_->NrOfUnits >= Primärenergi::MaxUnits - 1) {
        c_.prompt.message(c_.texts.Strings(5501), Buttons::Ok, Icon::None, windowTitle());
        return;
    }
    Check_HitchUnit();
    nameEdited_ = false;
    const int entry = std::min(3, SelectANewUnitTypelist_->count() - 1);
    if (entry >= 0) {
        if (SelectANewUnitTypelist_->currentRow() == entry)
            SelectANewUnitTypelist_Click();
        SelectANewUnitTypelist_->setCurrentRow(entry);
    }
    SelectANewUnitReorder_->clear();
    for (int i = 0; i < SelectSystem_->count(); ++i)
        SelectANewUnitReorder_->addItem(SelectSystem_->item(i)->text());
    if (SelectANewUnitReorder_->count() > 0)
        SelectANewUnitReorder_->setCurrentRow(0);
    SelectANewUnitPrioritet_[0]->setChecked(true);
    SelectANewUnitPic_->show();
}

void EnergiTillforsel::SelectANewUnitTypelist_Click()
{
    if (nameEdited_ || !SelectANewUnitTypelist_->currentItem())
        return;
    SelectANewUnitText_->setText(c_.texts.Strings(3059) + u':' + QString::number(workPrim_->NrOfUnits + 1) + u' '
                                 + SelectANewUnitTypelist_->currentItem()->text());
}

void EnergiTillforsel::SelectANewUnitPicOk_Click()
{
    Primärenergi& w = *workPrim_;
    if (w.NrOfUnits >= Primärenergi::MaxUnits) {
        c_.prompt.message(c_.texts.Strings(5501), Buttons::Ok, Icon::None, windowTitle());
        SelectANewUnitPic_->hide();
        return;
    }
    const int p = NewUnitPosition(SelectANewUnitReorder_->currentRow(), SelectANewUnitPrioritet_[1]->isChecked(),
                                  w.NrOfUnits);
    std::shared_ptr<PrimärEnergiUnits> unit = InsertUnitAt(w, p);
    if (!unit)
        return;
    unit->Name = SelectANewUnitText_->text();
    if (const PrimEnergyData* lib = c_.library ? c_.library() : nullptr) {
        const int h = lib->Heaters().IndexStart + std::max(0, SelectANewUnitTypelist_->currentRow());
        unit->Heater_Nr = static_cast<std::int16_t>(h);
        if (lib->Heaters().hasUnit(h)) {
            unit->SetStandardValues(*lib, static_cast<std::int16_t>(h));
            unit->FuelNr = lib->Heaters().Unit(h).HeatersFuelNr();
            if (lib->Fuels().hasUnit(unit->FuelNr))
                unit->FuelCO2 = lib->Fuels().Unit(unit->FuelNr).FuelsCO2();
        }
        unit->Name = SelectANewUnitText_->text();
    }
    if (w.UnitNr < w.NrOfUnits)
        w.UnitNr = w.NrOfUnits;
    SelectANewUnitPic_->hide();
    shownUnitIndex_ = -99;
    {
        const bool wasLoading = std::exchange(loading_, true);
        NrOfUnits_->setText(QString::number(w.NrOfUnits));
        loading_ = wasLoading;
    }
    showListControls(w.NrOfUnits);
    refillList(w.NrOfUnits);
    {
        const bool wasLoading = std::exchange(loading_, true);
        SelectSystem_->setCurrentRow(p - 1);
        loading_ = wasLoading;
    }
    SelectSystem_Click();
}

void EnergiTillforsel::SubUnit_Click()
{
    Primärenergi& w = *workPrim_;
    const int d = unitIndex_;
    const QString text = c_.texts.Strings(5478) + QString::number(d) + u' ' + editUnit_->Name + u'?';
    if (c_.prompt.message(text, Buttons::YesNo, Icon::Question, c_.texts.Strings(5451)) == Answer::Yes) {
        const int c = RemoveUnitAt(w, d, listedCount());
        editsPending_ = false;
        ResetAllEditMarks();
        w.NrOfUnits = static_cast<std::int16_t>(c);
        shownUnitIndex_ = -99;
    }
    const bool wasLoading = std::exchange(loading_, true);
    NrOfUnits_->setText(QString::number(w.UnitNr));
    loading_ = wasLoading;
    NrOfUnits_Change();
}

void EnergiTillforsel::MoveUp_Click()
{
    Check_HitchUnit();
    const int r = SelectSystem_->currentRow();
    MoveUnitUp(*workPrim_, r);
    shownUnitIndex_ = -99;
    refillList(workPrim_->NrOfUnits);
    const bool wasLoading = std::exchange(loading_, true);
    SelectSystem_->setCurrentRow(std::max(r - 1, 0));
    loading_ = wasLoading;
    SelectSystem_Click();
}

void EnergiTillforsel::MoveDown_Click()
{
    Check_HitchUnit();
    const int r = SelectSystem_->currentRow();
    MoveUnitDown(*workPrim_, r);
    shownUnitIndex_ = -99;
    refillList(workPrim_->NrOfUnits);
    // The selection stays on its row, which now holds the unit that was below.
    const bool wasLoading = std::exchange(loading_, true);
    SelectSystem_->setCurrentRow(r);
    loading_ = wasLoading;
    SelectSystem_Click();
}

void EnergiTillforsel::Ok_Click()
{
    if (!fields_.acceptAll())
        return;
    Check_HitchUnit();
    Primärenergi& t = *target_;
    for (int i = 1; i <= t.UnitNr; ++i)
        t.setUnit(i, nullptr);
    const int n = ReadUnitCountOnOk(NrOfUnits_->text());
    for (int i = 1; i <= n; ++i) {
        if (!workPrim_->Unit(i))
            workPrim_->setUnit(i, workPrim_->newUnit());
        t.setUnit(i, workPrim_->Unit(i));
    }
    t.NrOfUnits = static_cast<std::int16_t>(n);
    t.UnitNr = static_cast<std::int16_t>(n);
    accept();
    if (c_.stored)
        c_.stored();
}

void EnergiTillforsel::reject()
{
    editsPending_ = false;
    QDialog::reject();
}

}  // namespace kr7
