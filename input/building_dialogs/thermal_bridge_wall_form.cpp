#include "input/building_dialogs/thermal_bridge_wall_form.h"

#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "input/building_dialogs/show_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

// "Comes in a later version".
constexpr int LaterText = 8200;

QHBoxLayout* commandRow(QWidget* w, std::array<QPushButton*, 3>& out)
{
    auto* row = new QHBoxLayout;
    const std::pair<const char*, int> commands[] = {{"TB_AddCommand", 9972}, {"TB_EditCommand", 4015}, {"TB_SubCommand", 4014}};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = Named(new QPushButton(w), QString::fromLatin1(commands[i].first), commands[i].second);
        row->addWidget(out[i]);
    }
    return row;
}

QHBoxLayout* okCancel(QDialog* w, QPushButton*& ok, QPushButton*& cancel)
{
    auto* row = new QHBoxLayout;
    ok = Named(new QPushButton(w), QStringLiteral("Ok"), 16);
    cancel = Named(new QPushButton(w), QStringLiteral("Cancel"), 15);
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

// The list and one-bridge windows: add, change and delete in a row, OK and Avbryt below; then the
// window is translated.
struct Buttons {
    std::array<QPushButton*, 3> commands{};
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};
Buttons addButtons(QDialog& w, QVBoxLayout& layout, const Texts& texts)
{
    Buttons b;
    layout.addLayout(commandRow(&w, b.commands));
    layout.addLayout(okCancel(&w, b.ok, b.cancel));
    SetFormLanguageTexts(w, texts);
    // Changing and deleting a bridge or a type come with a later version: the buttons say so and rest.
    for (QPushButton* later : {b.commands[1], b.commands[2]}) {
        later->setEnabled(false);
        later->setProperty("ComesLater", true);
        later->setToolTip(texts.Strings(LaterText));
    }
    return b;
}

}  // namespace

// ------------------------------------------------------------------ type window

ThermalBridge_Types_Form::ThermalBridge_Types_Form(const Texts& texts, QWidget* parent) : QDialog(parent), texts_(texts)
{
    setObjectName(QStringLiteral("ThermalBridge_Types_Form"));
    setProperty("Tag", 9970);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("BridgeNameLabel"), 4013), 0, 0);
    grid->addWidget(Named(new QLineEdit(this), QStringLiteral("BridgeName")), 0, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("BridgeTypeLabel"), 9974), 1, 0);
    BridgeType_ = Named(new QComboBox(this), QStringLiteral("BridgeType"));
    grid->addWidget(BridgeType_, 1, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("SizeTypeLabel"), 9977), 2, 0);
    SizeType_ = Named(new QComboBox(this), QStringLiteral("SizeType"));
    grid->addWidget(SizeType_, 2, 1);
    for (int k = 0; k < 3; ++k) {
        Parameter_1_Label_[std::size_t(k)] = Named(new QLabel(this), QStringLiteral("Parameter_1_Label_%1").arg(k));
        Parameter_1_[std::size_t(k)] = Named(new QLineEdit(this), QStringLiteral("Parameter_1_%1").arg(k));
        Parameter_1_Label_[std::size_t(k)]->setVisible(false);
        Parameter_1_[std::size_t(k)]->setVisible(false);
        grid->addWidget(Parameter_1_Label_[std::size_t(k)], 3 + k, 0);
        grid->addWidget(Parameter_1_[std::size_t(k)], 3 + k, 1);
    }
    QPushButton *ok = nullptr, *cancel = nullptr;
    grid->addLayout(okCancel(this, ok, cancel), 6, 0, 1, 2);
    SetFormLanguageTexts(*this, texts);
    onChange(BridgeType_, [this](int i) { bridgeTypeChosen(i); });
    onChange(SizeType_, [this](int i) { sizeTypeChosen(i); });
    // OK hands the working copy back to the type it was made from; Avbryt drops it.
    onClick(ok, [this] {
        if (TBI)
            TBI->CopyOf(TBII);
        accept();
    });
    onClick(cancel, [this] { reject(); });
}

void ThermalBridge_Types_Form::Show()
{
    Load();
    ShowInFront(*this);
}

void ThermalBridge_Types_Form::Load()
{
    {
        const QSignalBlocker block(BridgeType_);
        BridgeType_->clear();
        for (int n : {9978, 9979, 9980})
            BridgeType_->addItem(texts_.Strings(n));
        BridgeType_->setCurrentIndex(-1);
    }
    // The longest way of giving the amount ("... per m² för väggarean") shows whole, whichever type is
    // chosen later.
    int longest = 0;
    for (int n = 9981; n <= 9986; ++n)
        longest = std::max(longest, int(texts_.Strings(n).size()));
    SizeType_->setMinimumContentsLength(longest);
    adjustSize();
    TBII = envelope::ThermalBridgeType_Class();
    if (TBI)
        TBII.CopyOf(*TBI);
    BridgeType_->setCurrentIndex(TBII.BridgeType - 1);
    if (BridgeType_->currentIndex() < 0)
        bridgeTypeChosen(-1);
    SizeType_->setCurrentIndex(TBII.IndataType - 1);
}

void ThermalBridge_Types_Form::bridgeTypeChosen(int index)
{
    const QSignalBlocker block(SizeType_);
    SizeType_->clear();
    SizeType_->setCurrentIndex(-1);
    if (index < 0 || index > 2)
        return;
    SizeType_->addItem(texts_.Strings(9981 + 2 * index));
    SizeType_->addItem(texts_.Strings(9982 + 2 * index));
    SizeType_->setCurrentIndex(-1);
}

void ThermalBridge_Types_Form::sizeTypeChosen(int index)
{
    const int key = BridgeType_->currentIndex() * 100 + index;
    static const int oneRow[] = {0, 1, 100, 101, 200, 201, 102, 103, 202, 203};
    if (index < 0 || std::find(std::begin(oneRow), std::end(oneRow), key) == std::end(oneRow))
        return;
    const int rows = 1;
    Parameter_1_Label_[0]->setText(texts_.Strings(9987));
    Parameter_1_[0]->setText(PlainText(DynamicValue(TBII.ThermalRes)));
    for (int k = 0; k < 3; ++k) {
        Parameter_1_Label_[std::size_t(k)]->setVisible(k < rows);
        Parameter_1_[std::size_t(k)]->setVisible(k < rows);
    }
}

// ------------------------------------------------------------------ one-bridge window

ThermalBridge_One_Form::ThermalBridge_One_Form(ThermalBridge_Wall_Form& list, const Texts& texts, QWidget* parent)
    : QDialog(parent), list_(list)
{
    setObjectName(QStringLiteral("ThermalBridge_One_Form"));
    setProperty("Tag", 9969);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(this), QStringLiteral("BridgeNameLabel"), 4013), 0, 0);
    BridgeName_ = Named(new QLineEdit(this), QStringLiteral("BridgeName"));
    grid->addWidget(BridgeName_, 0, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Combo1Label"), 9974), 1, 0);
    grid->addWidget(Named(new QComboBox(this), QStringLiteral("Combo1")), 1, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("List1Label"), 9975), 2, 0);
    auto* sizes = Named(new QListWidget(this), QStringLiteral("List1"));
    sizes->setMaximumHeight(80);
    grid->addWidget(sizes, 2, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("NrOfLabel"), 9976), 3, 0);
    grid->addWidget(Named(new QLineEdit(this), QStringLiteral("NrOf")), 3, 1);
    layout->addLayout(grid);
    const Buttons buttons = addButtons(*this, *layout, texts);
    auto [commands, ok, cancel] = buttons;

    // A new type of the list, edited in the type window.
    onClick(commands[0], [this] {
        if (!TBE.Mother)
            return;
        envelope::ThermalBridges_Class& m = *TBE.Mother;
        m.setNrOfBridgeType(m.NrOfBridgeType() + 1);
        m.setBridgeType(m.NrOfBridgeType(), std::make_unique<envelope::ThermalBridgeType_Class>());
        list_.typesForm().TBI = &m.BridgeType(m.NrOfBridgeType());
        list_.typesForm().Show();
    });
    // OK takes the typed name with the working copy back into the bridge; Avbryt rebuilds the list
    // window's list. Neither closes the window: a further bridge type can be added to the same bridge.
    onClick(ok, [this] {
        TBE.BridgeName = BridgeName_->text();
        if (TB) {
            TB->BridgeName = TBE.BridgeName;
            TB->Mother = TBE.Mother;
        }
    });
    onClick(cancel, [this] { list_.WriteAllData(); });
}

void ThermalBridge_One_Form::Show()
{
    Load();
    ShowInFront(*this);
}

void ThermalBridge_One_Form::Load()
{
    TBE = envelope::ThermalBridge_Class();
    if (TB) {
        TBE.BridgeName = TB->BridgeName;
        TBE.Mother = TB->Mother;
    }
    BridgeName_->setText(TBE.BridgeName);
}

// ------------------------------------------------------------------ list window

ThermalBridge_Wall_Form::ThermalBridge_Wall_Form(const Texts& texts, QWidget* parent) : QDialog(parent), texts_(texts)
{
    setObjectName(QStringLiteral("ThermalBridge_Wall_Form"));
    setProperty("Tag", 9968);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Text1Label"), 4013), 0, 0);
    grid->addWidget(Named(new QLineEdit(this), QStringLiteral("Text1")), 0, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("TB_ListLabel"), 9971), 1, 0);
    TB_List_ = Named(new QListWidget(this), QStringLiteral("TB_List"));
    grid->addWidget(TB_List_, 1, 1);
    // The sums of the list have their places under it; nothing fills them yet.
    auto* sums = new QHBoxLayout;
    for (int i : {0, 3, 4}) {
        auto* sum = Named(new QLabel(this), QStringLiteral("SumRes_1_Label_%1").arg(i));
        sum->setProperty("DataText", true);
        sums->addWidget(sum);
    }
    grid->addLayout(sums, 2, 1);
    layout->addLayout(grid);
    const Buttons buttons = addButtons(*this, *layout, texts);
    auto [commands, ok, cancel] = buttons;
    // Windows of their own over this one, so that they take the user's input wherever this one does
    // (over the wall part's window, which waits modally while they are open).
    one_ = std::make_unique<ThermalBridge_One_Form>(*this, texts, this);
    types_ = std::make_unique<ThermalBridge_Types_Form>(texts, this);
    onClick(commands[0], [this] { add(); });
    onClick(ok, [this] { accept(); });
    onClick(cancel, [this] { reject(); });
}

ThermalBridge_Wall_Form::~ThermalBridge_Wall_Form() = default;

void ThermalBridge_Wall_Form::Show()
{
    Load();
    ShowInFront(*this);
}

void ThermalBridge_Wall_Form::Load()
{
    // The one-bridge and type windows point into the list that goes now.
    one_->hide();
    one_->TB = nullptr;
    types_->hide();
    types_->TBI = nullptr;
    wallBridges_ = std::make_unique<envelope::ThermalBridges_Class>();
    WriteAllData();
}

void ThermalBridge_Wall_Form::WriteAllData()
{
    TB_List_->clear();
    envelope::ThermalBridges_Class& list = *wallBridges_;
    // Only the bridges that are not active go; an active one after them keeps its place in the order.
    for (int b = list.NrOfBridge(); b >= 1; --b) {
        if (list.Bridge(b).Active)
            continue;
        // The one-bridge window's bridge may move or go.
        one_->TB = nullptr;
        for (int g = b; g < list.NrOfBridge(); ++g)
            list.Bridge(g).CopyOf(list.Bridge(g + 1));
        list.setNrOfBridge(list.NrOfBridge() - 1);
    }
    for (int b = 1; b <= list.NrOfBridge(); ++b)
        TB_List_->addItem(list.Bridge(b).BridgeName);
    list.CalcAll();
}

void ThermalBridge_Wall_Form::add()
{
    envelope::ThermalBridges_Class& list = *wallBridges_;
    list.setNrOfBridge(list.NrOfBridge() + 1);
    envelope::ThermalBridge_Class& b = list.Bridge(list.NrOfBridge());
    b.BridgeName = texts_.Strings(9973);
    b.Bridge().BridgeType = 1;
    b.Mother = &list;
    one_->TB = &b;
    one_->Show();
}

}  // namespace kr7
