/*
 * Runs the options dialog of the results window: it builds the widgets, fills them from the
 * program settings and the result store, and writes them back on OK. The constructor calls build()
 * and then load(), so the handlers are already connected while the widgets are filled, and
 * loading_ holds back the redraws meanwhile. Typed bar names wait in stapleNames_, and axis
 * scales, units and cost switches wait in their widgets. StaplesProbOk_Click has the number boxes
 * checked before it stores anything, and closing the window also deletes it.
 */
#include "results/window/option_res.h"

#include "results/window/res.h"

#include "core/base/conversions.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "core/settings/program_settings.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/project/input_ranges.h"
#include "output/charts/bar_chart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kr7 {

namespace {

constexpr int CaptionText = 7280;
constexpr int YearWordText = 735;
constexpr int HelpTitleText = 7046;
constexpr int ExampleAndText = 3799;
constexpr int PrintTitleText = 7082;
constexpr int PrimaryUnitText = 8037;
constexpr int AlsoInTableText = 8038;
constexpr int ChangeCostsText = 8039;
// "Comes in a later version", the tooltip of what is not built yet.
constexpr int LaterVersionText = 8200;
// The body text of each help topic 0..18; topic 9 begins with its text and goes on with the digit rule.
constexpr int HelpTopicTexts[19] = {7044, 7058, 7050, 7021, 7056, 7057, 7103, 7285, 7286, 7287,
                                    7288, 7289, 7290, 7291, 7292, 7293, 7294, 302, 302};
// The axis grid: row captions (energy, power) and column captions (max, min, sub-divisions, labelled).
constexpr int AxisRowTexts[2] = {7002, 7001};
// This order is also the order of the boxes in eAxis_ and pAxis_ and of the column argument of
// axisName(), so a change here has to be made in build(), load(), autoAxis() and the OK handler
// too.
constexpr int AxisColumnTexts[4] = {7003, 7004, 7005, 7006};

// The topic number travels in the object name, for example HelpO_14 for topic 14. The loop at the
// end of build() finds the buttons by that name and connects them, so a caller just places the
// button in a layout.
QPushButton* helpButton(QWidget* parent, int topic)
{
    auto* b = Named(new QPushButton(QStringLiteral("?"), parent), QStringLiteral("HelpO_%1").arg(topic));
    b->setProperty("DataText", true);  // a sign, the same in every language
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("?")) + 16);
    return b;
}

// A figure as the settings hold it: a whole number with all its digits (the divisions, the power minimum,
// a large axis end), any other with the seven digits a single keeps, so that an OK without a change
// stores what it showed.
QString numberText(double value)
{
    // A whole number such as 12345678 would come out of the 'g' format with seven digits as
    // 1.234568e+07, so it takes the fixed format. Below 1e15 a double still holds whole numbers
    // exactly. A single such as 0.1, which widens to 0.10000000149, shows as 0.1 through the
    // second format.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return EditableNumberText(value, 'f', 0, QLocale::system());
    return EditableNumberText(value, 'g', 7, QLocale::system());
}

}  // namespace

// The window deletes itself when it closes, so it has to be created on the heap, and a pointer to
// it must not be used after closing. It keeps a reference to res, which therefore has to outlive
// it.
OptionRes::OptionRes(Res& res, QWidget* mainWindow) : QDialog(mainWindow), res_(res)
{
    setObjectName(QStringLiteral("OptionRes"));
    setProperty("Tag", CaptionText);
    setAttribute(Qt::WA_DeleteOnClose);
    // Shown without waiting for it, but the main window takes no input while it is open; a print
    // preview opened from here stays usable.
    setWindowModality(Qt::WindowModal);
    // Has to exist before build(), which registers the number boxes and their ranges with it.
    // load() comes last because it fills the widgets that build() creates.
    fields_ = new NumberFields(res_.mainModule()->prompt, res_.texts(), this);
    build();
    load();
}

OptionRes::~OptionRes() = default;

// Creates the widgets, registers the ranges of the number boxes and connects the handlers, but
// reads no stored values; load() does that. The handlers are connected at the end, when the
// widgets they use all exist.
void OptionRes::build()
{
    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);

    // Number of bars and the automatic store.
    auto* count = Named(new QGroupBox(this), QStringLiteral("TotNrCFrame"), 7047);
    auto* countGrid = new QGridLayout(count);
    // The entries are the counts 1, 2, 3 and so on, so the chosen count is the index plus one. An
    // empty list has index -1 and gives 0, which the readers of this list have to handle.
    totNrC_ = Named(new QComboBox(count), QStringLiteral("TotNrC"));
    totNrC_->setProperty("DataText", true);  // numbers
    countGrid->addWidget(totNrC_, 0, 0);
    countGrid->addWidget(helpButton(count, 2), 0, 2);
    autoSetData_ = Named(new QCheckBox(count), QStringLiteral("AutoSetData"), 7048);
    autotNrC_ = Named(new QComboBox(count), QStringLiteral("AutotNrC"));
    autotNrC_->setProperty("DataText", true);
    countGrid->addWidget(autoSetData_, 1, 0);
    countGrid->addWidget(autotNrC_, 1, 1);
    countGrid->addWidget(helpButton(count, 3), 1, 2);
    left->addWidget(count);

    // Bar names.
    auto* names = Named(new QGroupBox(this), QStringLiteral("NameFrame"), 7062);
    auto* namesGrid = new QGridLayout(names);
    selectserie_ = Named(new QComboBox(names), QStringLiteral("Selectserie"));
    selectserie_->setProperty("DataText", true);
    nameto_ = Named(new QLineEdit(names), QStringLiteral("Nameto"));
    namesGrid->addWidget(selectserie_, 0, 0);
    namesGrid->addWidget(helpButton(names, 0), 0, 1);
    namesGrid->addWidget(nameto_, 1, 0, 1, 2);
    left->addWidget(names);

    // Drawing switches.
    auto* switches = new QGridLayout;
    intELc_ = Named(new QCheckBox(this), QStringLiteral("intELc"), 7060);
    useref_ = Named(new QCheckBox(this), QStringLiteral("Useref"), 7020);
    stacked_ = Named(new QCheckBox(this), QStringLiteral("Stacked"), 7281);
    bw_ = Named(new QCheckBox(this), QStringLiteral("BW"), 7282);
    cool_ = Named(new QCheckBox(this), QStringLiteral("Cool"), 7283);
    // The second figure is the help topic; -1 marks a switch that gets no help button.
    const std::pair<QCheckBox*, int> switchRows[5] = {{intELc_, 1}, {useref_, -1}, {stacked_, 14}, {bw_, 15}, {cool_, 16}};
    for (int i = 0; i < 5; ++i) {
        switches->addWidget(switchRows[i].first, i, 0);
        if (switchRows[i].second >= 0)
            switches->addWidget(helpButton(this, switchRows[i].second), i, 1);
    }
    left->addLayout(switches);

    // Units.
    auto unitFrame = [&](const QString& name, int text, QComboBox*& list, const QString& listName, int topic) {
        // The list parameter is a reference to a member pointer, so the assignment below is what
        // sets pSort_, eSort_ or peSort_. Calling a handler that uses one of them before this has
        // run would read an unset list.
        auto* frame = Named(new QGroupBox(this), name, text);
        auto* row = new QHBoxLayout(frame);
        list = Named(new QComboBox(frame), listName);
        list->setProperty("DataText", true);
        row->addWidget(list, 1);
        row->addWidget(helpButton(frame, topic));
        left->addWidget(frame);
    };
    unitFrame(QStringLiteral("PSortFrame"), 7063, pSort_, QStringLiteral("StaplesPropPSortT"), 7);
    unitFrame(QStringLiteral("ESortFrame"), 7064, eSort_, QStringLiteral("StaplesPropESortT"), 8);
    unitFrame(QStringLiteral("PESortFrame"), PrimaryUnitText, peSort_, QStringLiteral("StaplesPropESortPE"), 18);
    left->addStretch(1);

    // The axis grid.
    auto* axes = Named(new QGroupBox(this), QStringLiteral("AxisFrame"), 7000);
    auto* axesGrid = new QGridLayout(axes);
    static const char* columnNames[4] = {"Maxopt", "Minopt", "Ticopt", "Labopt"};
    for (int c = 0; c < 4; ++c)
        axesGrid->addWidget(Named(new QLabel(axes), QString::fromLatin1(columnNames[c]), AxisColumnTexts[c]), 0, 1 + c);
    axesGrid->addWidget(Named(new QLabel(axes), QStringLiteral("AxiesSort"), 7009), 0, 5);
    axesGrid->addWidget(helpButton(axes, 4), 0, 7);
    static const char* rowNames[2] = {"Esopt", "Label2_0"};
    static const char* energyBoxes[4] = {"StaplesPropEMaxT", "StaplesPropEMinT", "StaplesPropETicT", "StaplesPropELabT"};
    static const char* powerBoxes[4] = {"StaplesPropPMaxT", "StaplesPropPMinT", "StaplesPropPTicT", "StaplesPropPLabT"};
    for (int r = 0; r < 2; ++r) {
        axesGrid->addWidget(Named(new QLabel(axes), QString::fromLatin1(rowNames[r]), AxisRowTexts[r]), 1 + r, 0);
        std::array<QLineEdit*, 4>& boxes = r == 0 ? eAxis_ : pAxis_;
        for (int c = 0; c < 4; ++c) {
            boxes[std::size_t(c)] = Named(new QLineEdit(axes), QString::fromLatin1(r == 0 ? energyBoxes[c] : powerBoxes[c]));
            boxes[std::size_t(c)]->setMinimumWidth(70);
            boxes[std::size_t(c)]->setMaximumWidth(110);
            axesGrid->addWidget(boxes[std::size_t(c)], 1 + r, 1 + c);
            // Maximum and minimum are any numbers their fields hold (the power minimum is a whole number
            // of 32 bits); a number of divisions is a whole number of 32 bits that is not negative.
            const bool division = c >= 2;
            const double most = division || (r == 1 && c == 1) ? double(std::numeric_limits<std::int32_t>::max())
                                                               : input_ranges::SingleMax;
            // The name is handed over as a callback that asks axisName(), so it comes from the
            // texts when it is called. Row and column are captured by value because the callback
            // outlives the loop variables.
            fields_->addHeld(boxes[std::size_t(c)], [this, r, c](const Texts&) { return axisName(r, c); },
                             division ? 0.0 : -most, most);
        }
        // Another reference to a member pointer: row 0 sets the energy label and row 1 the power
        // label. The automatic boxes below are chosen the same way.
        QLabel*& unit = r == 0 ? axisSortE_ : axisSortP_;
        unit = Named(new QLabel(axes), QString::fromLatin1(r == 0 ? "AxiesSortE" : "AxiesSortP"));
        unit->setProperty("DataText", true);
        axesGrid->addWidget(unit, 1 + r, 5);
        QCheckBox*& automatic = r == 0 ? eAuto_ : pAuto_;
        automatic = Named(new QCheckBox(axes), QString::fromLatin1(r == 0 ? "StaplesPropEAutoT" : "StaplesPropPAutoT"), 7008);
        axesGrid->addWidget(automatic, 1 + r, 6);
    }
    right->addWidget(axes);

    // Digits.
    auto* digits = Named(new QGroupBox(this), QStringLiteral("DigFrame"), 7037);
    auto* digitsGrid = new QGridLayout(digits);
    static constexpr int digitTexts[3] = {7038, 7039, 7040};
    for (int i = 0; i < 3; ++i) {
        digOption_[std::size_t(i)] = Named(new QRadioButton(digits), QStringLiteral("DigOption_%1").arg(i), digitTexts[i]);
        digitsGrid->addWidget(digOption_[std::size_t(i)], i, 0);
    }
    // The 1 is the value that stays when load() writes to the other box: it fills only the box of
    // the rule in force, and neither of them when no decimals are shown.
    nrOfDecimal_ = Named(new QLineEdit(QStringLiteral("1"), digits), QStringLiteral("NrOfDecimal"));
    nrOfDigit_ = Named(new QLineEdit(QStringLiteral("1"), digits), QStringLiteral("NrOfDigit"));
    for (QLineEdit* box : {nrOfDecimal_, nrOfDigit_})
        box->setMaximumWidth(60);
    digitsGrid->addWidget(nrOfDecimal_, 1, 1);
    digitsGrid->addWidget(nrOfDigit_, 2, 1);
    digitsGrid->addWidget(helpButton(digits, 9), 0, 2);
    // Counts of decimals and of digits: not negative, and whole numbers of 16 bits as the rule is kept.
    fields_->addHeld(nrOfDecimal_, 7039, 0, std::numeric_limits<std::int16_t>::max());
    // The OK handler stores this count negated, and the limit leaves room for that: 32767 becomes
    // -32767, which still fits in 16 bits.
    fields_->addHeld(nrOfDigit_, 7040, 0, std::numeric_limits<std::int16_t>::max());
    right->addWidget(digits);

    // Costs.
    auto* costs = Named(new QGroupBox(this), QStringLiteral("CostFrame"), 7059);
    auto* costGrid = new QGridLayout(costs);
    useCost_[0] = Named(new QCheckBox(costs), QStringLiteral("UseCost_0"), 7014);
    useCost_[1] = Named(new QCheckBox(costs), QStringLiteral("UseCost_1"), 7013);
    kostintable_[0] = Named(new QCheckBox(costs), QStringLiteral("kostintable_0"), AlsoInTableText);
    kostintable_[1] = Named(new QCheckBox(costs), QStringLiteral("kostintable_1"), AlsoInTableText);
    costGrid->addWidget(useCost_[0], 0, 0, 1, 2);
    costGrid->addWidget(kostintable_[0], 0, 2, 1, 2);
    costGrid->addWidget(useCost_[1], 1, 0, 1, 2);
    costGrid->addWidget(kostintable_[1], 1, 2, 1, 2);
    costGrid->addWidget(helpButton(costs, 5), 0, 4);
    // The price table sits on three covers: what both prices share, the energy prices, the
    // installation prices.
    for (int i = 0; i < 3; ++i) {
        // UseCost_Click shows and hides these covers as a whole, so a label must have the right
        // cover as its parent to appear and disappear with its prices.
        hideIns_[std::size_t(i)] = new QWidget(costs);
        hideIns_[std::size_t(i)]->setObjectName(QStringLiteral("HideIns_%1").arg(i));
    }
    auto* shared = new QGridLayout(hideIns_[0]);
    shared->setContentsMargins(0, 0, 0, 0);
    shared->addWidget(Named(new QLabel(hideIns_[0]), QStringLiteral("Label15"), 7061), 0, 0);
    shared->addWidget(Named(new QLabel(hideIns_[0]), QStringLiteral("CostPerUnit"), 7015), 0, 1);
    static constexpr int priceRowTexts[3] = {7016, 7017, 7018};
    static const char* priceRowNames[3] = {"ColorDisc_5", "ColorDisc_3", "ColorDisc_4"};
    for (int r = 0; r < 3; ++r)
        shared->addWidget(Named(new QLabel(hideIns_[0]), QString::fromLatin1(priceRowNames[r]), priceRowTexts[r]), 1 + r, 0);
    static const char* energyPriceNames[3] = {"HeatCE", "ElectricCe", "CoolCE"};
    static const char* powerPriceNames[3] = {"HeatCP", "ElectricCP", "CoolCP"};
    for (int part = 1; part <= 2; ++part) {
        auto* g = new QGridLayout(hideIns_[std::size_t(part)]);
        g->setContentsMargins(0, 0, 0, 0);
        QLabel*& sort = part == 1 ? eCostSort_ : pCostSort_;
        QLabel*& out = part == 1 ? outSortE_ : outSortP_;
        // This label is hidden further down but still needed: it holds the currency word, which
        // UseCost_Click, ECostSort_Change and PCostSort_Change read back with text() to build the
        // unit texts.
        sort = Named(new QLabel(hideIns_[std::size_t(part)]), QString::fromLatin1(part == 1 ? "ECostSort" : "PCostSort"));
        out = Named(new QLabel(hideIns_[std::size_t(part)]), QString::fromLatin1(part == 1 ? "OutSortE" : "OutSortP"));
        sort->setProperty("DataText", true);
        out->setProperty("DataText", true);
        g->addWidget(out, 0, 0);
        std::array<QLabel*, 3>& prices = part == 1 ? energyPrice_ : powerPrice_;
        for (int r = 0; r < 3; ++r) {
            prices[std::size_t(r)] =
                Named(new QLabel(hideIns_[std::size_t(part)]), QString::fromLatin1(part == 1 ? energyPriceNames[r] : powerPriceNames[r]));
            prices[std::size_t(r)]->setProperty("DataText", true);
            prices[std::size_t(r)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(prices[std::size_t(r)], 1 + r, 0);
        }
        // The currency words are shown in the unit texts beside the prices.
        sort->hide();
    }
    costGrid->addWidget(hideIns_[0], 2, 0, 1, 2);
    costGrid->addWidget(hideIns_[1], 2, 2);
    costGrid->addWidget(hideIns_[2], 2, 3);
    auto* changeCosts = Named(new QPushButton(costs), QStringLiteral("ChangeCosts"), ChangeCostsText);
    // Decided once, when the window is built: without an editPrices callback the button stays
    // disabled, and load() explains that in its tooltip.
    changeCosts->setEnabled(bool(res_.sources().editPrices));
    connect(changeCosts, &QPushButton::clicked, this, [this] { ChangeCosts_Click(); });
    costGrid->addWidget(changeCosts, 3, 3);
    right->addWidget(costs);
    right->addStretch(1);

    // The command row.
    auto* commands = new QHBoxLayout;
    wherethedataissaved_ = Named(new QLineEdit(this), QStringLiteral("Wherethedataissaved"));
    commands->addWidget(wherethedataissaved_, 1);
    auto* save = Named(new QPushButton(this), QStringLiteral("browse_0"), 7095);
    auto* open = Named(new QPushButton(this), QStringLiteral("browse_1"), 7094);
    commands->addWidget(save);
    commands->addWidget(helpButton(this, 17));
    commands->addWidget(open);
    commands->addWidget(helpButton(this, 10));
    locks_ = Named(new QPushButton(this), QStringLiteral("Locks"), 7022);
    commands->addWidget(locks_);
    commands->addWidget(helpButton(this, 13));
    auto* print = Named(new QPushButton(this), QStringLiteral("printmu"), 7284);
    commands->addWidget(print);
    commands->addWidget(helpButton(this, 11));
    auto* copy = Named(new QPushButton(this), QStringLiteral("CopyP"), 48);
    commands->addWidget(copy);
    commands->addWidget(helpButton(this, 12));
    outer->addLayout(commands);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("StaplesProbOk"), 596);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("StaplesProbCancel"), 287);
    cancel->setProperty("CancelsInput", true);
    closing->addWidget(ok);
    closing->addWidget(cancel);
    closing->addWidget(helpButton(this, 6));
    outer->addLayout(closing);

    // The help panel floats over the window.
    helpScreen_ = Named(new QFrame(this), QStringLiteral("HelpScreen"));
    // The panel is a child of the window but belongs to none of its layouts, which is why it can
    // lie over the other widgets. HelpO_Click therefore has to give it its size and position.
    helpScreen_->setFrameShape(QFrame::Box);
    helpScreen_->setAutoFillBackground(true);
    helpScreen_->setStyleSheet(QStringLiteral("QFrame#HelpScreen { background: rgb(255, 255, 225); }"));
    auto* helpLayout = new QVBoxLayout(helpScreen_);
    helpTitle_ = Named(new QLabel(helpScreen_), QStringLiteral("HelpText_1"));
    helpBody_ = Named(new QLabel(helpScreen_), QStringLiteral("HelpText_0"));
    helpBody_->setWordWrap(true);
    helpBody_->setMinimumWidth(420);
    for (QLabel* l : {helpTitle_, helpBody_})
        l->setProperty("DataText", true);
    QFont bold = helpTitle_->font();
    bold.setBold(true);
    helpTitle_->setFont(bold);
    auto* helpCancel = Named(new QPushButton(helpScreen_), QStringLiteral("HelpCancel"), 287);
    helpLayout->addWidget(helpTitle_);
    helpLayout->addWidget(helpBody_);
    helpLayout->addWidget(helpCancel, 0, Qt::AlignRight);
    helpScreen_->hide();

    // Handlers. The lists and boxes answer code that sets them as they answer the user.
    onChange(totNrC_, [this] { TotNrC_Click(); });
    onChange(selectserie_, [this] { Selectserie_Click(); });
    // textEdited answers typing only, not setText(). Selectserie_Click and TotNrC_Click can thus
    // show another bar's name in this box without it being taken as a new name.
    connect(nameto_, &QLineEdit::textEdited, this, [this] { Nameto_KeyUp(); });
    connect(wherethedataissaved_, &QLineEdit::textChanged, this, [this] { Wherethedataissaved_Change(); });
    onChange(eAuto_, [this] { StaplesPropEAutoT_Click(); });
    onChange(pAuto_, [this] { StaplesPropPAutoT_Click(); });
    onChange(eSort_, [this] { StaplesPropESortT_Click(); });
    onChange(pSort_, [this] { StaplesPropPSortT_Click(); });
    onChange(autoSetData_, [this] { AutoSetData_Click(); });
    onClick(useref_, [this] { Useref_Click(); });
    for (int i = 0; i < 3; ++i)
        onChange(digOption_[std::size_t(i)], [this, i](bool on) {
            // Choosing a radio button also switches the earlier one off, which reports a change
            // too. Acting just on the button that goes on makes DigOption_Click run once for a
            // choice, with the new index.
            if (on)
                DigOption_Click(i);
        });
    connect(nrOfDecimal_, &QLineEdit::textChanged, this, [this] { NrOfDecimal_Change(); });
    for (QCheckBox* box : useCost_)
        onChange(box, [this] { UseCost_Click(); });
    onClick(save, [this] { browse_Click(0); });
    onClick(open, [this] { browse_Click(1); });
    onClick(locks_, [this] { Locks_Click(); });
    onClick(print, [this] { printmu_Click(); });
    onClick(copy, [this] { CopyP_Click(); });
    onClick(ok, [this] { StaplesProbOk_Click(); });
    onClick(cancel, [this] { StaplesProbCancel_Click(); });
    onClick(helpCancel, [this] { helpScreen_->hide(); });
    // Has to come after the last helpButton() call, since a button made later would not be found
    // and would stay without a handler.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        bool isNumber = false;
        // "HelpO_14" gives 14. Other names are cut at the same place and normally yield no number,
        // as "HelpCancel" gives "ncel"; the prefix test below still decides, so that a different
        // name ending in a number is not taken for a help topic.
        const int topic = b->objectName().mid(QStringLiteral("HelpO_").size()).toInt(&isNumber);
        if (b->objectName().startsWith(QStringLiteral("HelpO_")) && isNumber)
            onClick(b, [this, topic] { HelpO_Click(topic); });
    }
}

// Joins the row and column captions, so row 0 and column 1 give the energy caption followed by the
// minimum caption. Both the range check and the question about the decimal sign name a box this
// way.
QString OptionRes::axisName(int row, int column) const
{
    const Texts& texts = res_.texts();
    return texts.Strings(AxisRowTexts[row]) + QLatin1Char(' ') + texts.Strings(AxisColumnTexts[column]);
}

// Reads the prices from the settings and not from the labels, so it can be called again after the
// prices were edited; load() and ChangeCosts_Click both do. The row order is heat, electricity,
// cooling, as in the captions on the shared cover.
void OptionRes::showPrices()
{
    const ProgramSettings& s = res_.settings();
    const float energyPrices[3] = {s.EnergyCostHeat, s.EnergyCostElectr, s.EnergyCostCool};
    const float powerPrices[3] = {s.PowerCostHeat, s.PowerCostElectr, s.PowerCostCool};
    for (int r = 0; r < 3; ++r) {
        energyPrice_[std::size_t(r)]->setText(numberText(double(energyPrices[r])));
        powerPrice_[std::size_t(r)]->setText(numberText(double(powerPrices[r])));
    }
}

void OptionRes::load()
{
    // Filling the widgets runs the connected handlers. While this flag is set, autoAxis(), the
    // unit handlers and the digit handlers leave the results window alone, so it is not drawn
    // again from half-filled boxes.
    loading_ = true;
    const Texts& texts = res_.texts();
    const ProgramSettings& s = res_.settings();
    SetFormLanguageTexts(*this, texts);
    if (auto* changeCosts = findChild<QPushButton*>(QStringLiteral("ChangeCosts")); changeCosts && !changeCosts->isEnabled())
        changeCosts->setToolTip(texts.Strings(LaterVersionText));
    stacked_->setChecked(s.StaplesPropStacking);
    for (const char* unit : {"kWh", "MWh", "Wh/m²", "kWh/m²", "MWh/m²"})
        peSort_->addItem(QString::fromUtf8(unit));
    // The setting is the position in this list, so 0 means kWh and 3 means kWh/m². Reordering the
    // entries would change the meaning of stored settings.
    peSort_->setCurrentIndex(s.PrimEnergySort);
    // The power and energy unit lists, filled and set to the stored units; again after the other boxes.
    const auto unitLists = [this, &texts, &s] {
        // Clearing first lets this run twice without doubling the entries. The position in each
        // list equals the number given to PowerSortText or EnergySortText, and the settings store
        // that same number.
        pSort_->clear();
        eSort_->clear();
        for (int i = 0; i <= 5; ++i)
            pSort_->addItem(PowerSortText(i));
        for (int i = 0; i <= 7; ++i)
            eSort_->addItem(EnergySortText(i, texts.Strings(YearWordText)));
        pSort_->setCurrentIndex(s.StaplesPropPSort);
        eSort_->setCurrentIndex(s.StaplesPropESort);
    };
    unitLists();
    for (int bar = 1; bar <= 12; ++bar)
        stapleNames_[std::size_t(bar - 1)] = res_.sources().store->GetStaplename(bar);
    // The stored count may be larger than the 21 names this window handles, so both limits are
    // needed.
    for (int i = 0; i < s.StaplesPropNrOfCol && i < 21; ++i)
        selectserie_->addItem(stapleNames_[std::size_t(i)]);
    selectedName_ = 0;
    selectserie_->setCurrentIndex(0);
    nameto_->setText(stapleNames_[0]);
    // The digit rule: no decimals, a number of decimals, or a number of significant digits.
    if (s.ResDecimals == 0) {
        digOption_[0]->setChecked(true);
    } else if (s.ResDecimals > 0) {
        // Setting the text runs NrOfDecimal_Change, which writes the same number back to
        // ResDecimals; loading_ keeps it from redrawing the results.
        nrOfDecimal_->setText(QString::number(s.ResDecimals));
        digOption_[1]->setChecked(true);
    } else {
        // A negative setting counts significant digits: -3 shows 3 in this box and picks the third
        // button, while 2 would mean two decimals.
        nrOfDigit_->setText(QString::number(-s.ResDecimals));
        digOption_[2]->setChecked(true);
    }
    if (s.StaplesPropMaxCol > 0) {
        for (int i = 1; i <= s.StaplesPropMaxCol; ++i)
            totNrC_->addItem(QString::number(i));
        // Adding the first entry already selected index 0, so TotNrC_Click may have run for a
        // single bar and cut the name list to one entry. Setting the stored count brings the other
        // names back from stapleNames_.
        totNrC_->setCurrentIndex(s.StaplesPropNrOfCol - 1);
        // Called directly because a stored count of 1 leaves the index at 0, and then no change is
        // reported.
        TotNrC_Click();
    }
    // Possible only now, since TotNrC_Click is what fills this list. The stored bar number counts
    // from 1 and the index from 0.
    autotNrC_->setCurrentIndex(s.StaplesPropAutoStoreInCol - 1);
    // Set after the bar count on purpose: TotNrC_Click ticks this box whenever the count is one,
    // which can happen in passing while the list is filled. The stored state has to win.
    autoSetData_->setChecked(s.StaplesPropAutoStore == 1);
    // Setting a box to the state it already has reports no change, so the visibility of the bar
    // list is brought into line here.
    AutoSetData_Click();
    intELc_->setChecked(s.StaplesPropShowInternalElec == 1);
    useref_->setChecked(s.StaplesPropCompare == 1);
    // The axes: the chart's own scale while automatic, the fixed one otherwise.
    const auto fill = [this](std::array<QLineEdit*, 4>& boxes, double max, double min, double tic, double lab) {
        const double values[4] = {max, min, tic, lab};
        for (int c = 0; c < 4; ++c)
            boxes[std::size_t(c)]->setText(numberText(values[c]));
    };
    fill(pAxis_, s.StaplesPropPMax, s.StaplesPropPMin, s.StaplesPropPTic, s.StaplesPropPLab);
    fill(eAxis_, s.StaplesPropEMax, s.StaplesPropEMin, s.StaplesPropETic, s.StaplesPropELab);
    {
        // The ticks are set silently; the two axis handlers are called by hand at the end, when
        // the boxes and unit lists hold their final values.
        const QSignalBlocker blockP(pAuto_), blockE(eAuto_);
        pAuto_->setChecked(s.StaplesPropPAuto == 1);
        eAuto_->setChecked(s.StaplesPropEAuto == 1);
    }
    // Costs.
    useCost_[0]->setChecked(s.UseEnergyCost == 1);
    useCost_[1]->setChecked(s.UsePowerCost == 1);
    kostintable_[0]->setChecked(s.UseEnergyCostTable == 1);
    kostintable_[1]->setChecked(s.UsePowerCostTable == 1);
    eCostSort_->setText(s.EnergyCostSort);
    pCostSort_->setText(s.PowerCostSort);
    showPrices();
    unitLists();
    bw_->setChecked(s.StaplesPropBW);
    cool_->setChecked(s.StaplesPropCool);
    // Must be cleared before the calls below, because autoAxis() returns at once while it is set,
    // and the boxes would then be neither filled from the chart nor disabled.
    loading_ = false;
    // The power axis first and the energy axis last: the results window's chart then shows energy.
    StaplesPropPAutoT_Click();
    StaplesPropEAutoT_Click();
    // Comes last because it builds the unit texts from the currency words and the selected units,
    // which all have to be in place.
    UseCost_Click();
}

// ---- Bars ----

void OptionRes::TotNrC_Click()
{
    // Read before the list is cleared below; an empty list gives 0.
    const int k = autotNrC_->currentIndex() + 1;
    const int n = totNrC_->currentIndex() + 1;
    if (n < 1)
        return;
    {
        const QSignalBlocker block(autotNrC_);
        autotNrC_->clear();
        for (int i = 1; i <= n; ++i)
            autotNrC_->addItem(QString::number(i));
        // Keeps the chosen bar if it still exists and otherwise takes the last one. With bar 2
        // chosen and five bars, the index becomes 1; with bar 5 chosen and three bars left, it
        // becomes 2. If nothing was chosen, the index is -1 and the list stays without a
        // selection.
        autotNrC_->setCurrentIndex(n > k ? k - 1 : n - 1);
    }
    // One bar always takes the latest calculation; the results window follows the count on OK.
    if (n == 1) {
        autoSetData_->setChecked(true);
        autotNrC_->setCurrentIndex(0);
    }
    // The names typed for the bars kept in the list survive a shorter list and come back.
    std::array<QString, 21> all;
    // Takes the entries the list shows from the list itself and the rest from stapleNames_. Going
    // from five bars to three and back to five therefore brings the names of bars 4 and 5 back.
    for (int i = 0; i < 21; ++i)
        all[std::size_t(i)] = i < selectserie_->count() ? selectserie_->itemText(i) : stapleNames_[std::size_t(i)];
    // Clearing and refilling the list would otherwise run Selectserie_Click for passing selections
    // and change selectedName_ and the name box along the way.
    const QSignalBlocker block(selectserie_);
    // Has to be read before clear(), which resets the index to -1. With index 4 selected and three
    // entries left, the clamp gives 2; with no selection it gives 0.
    const int selected = selectserie_->currentIndex();
    selectserie_->clear();
    for (int i = 0; i < n && i < 21; ++i)
        selectserie_->addItem(all[std::size_t(i)]);
    // A selection beyond the shortened list moves to its last entry.
    selectedName_ = std::clamp(selected, 0, std::max(0, selectserie_->count() - 1));
    selectserie_->setCurrentIndex(selectedName_);
    nameto_->setText(stapleNames_[std::size_t(selectedName_)]);
}

// Moves the name box to the chosen bar. An index of -1, as a cleared list has, is ignored, so
// selectedName_ keeps pointing at a real bar.
void OptionRes::Selectserie_Click()
{
    if (selectserie_->currentIndex() < 0)
        return;
    selectedName_ = selectserie_->currentIndex();
    nameto_->setText(stapleNames_[std::size_t(selectedName_)]);
}

// Writes the typed name to the list entry and to stapleNames_, since TotNrC_Click rebuilds the
// list from both. The result store learns of the name only when OK is clicked.
void OptionRes::Nameto_KeyUp()
{
    if (selectedName_ < 0 || selectedName_ >= 21)
        return;
    if (selectedName_ < selectserie_->count())
        selectserie_->setItemText(selectedName_, nameto_->text());
    stapleNames_[std::size_t(selectedName_)] = nameto_->text();
}

void OptionRes::Wherethedataissaved_Change()
{
    if (selectedName_ >= 0 && selectedName_ < 21)
        stapleNames_[std::size_t(selectedName_)] = wherethedataissaved_->text();
}

// Serves both axes. With the automatic box ticked it has the results window draw its chart in the
// selected unit and copies the resulting scale into the four boxes, so calling it also changes
// which chart that window shows. While load() is running it does nothing.
void OptionRes::autoAxis(bool energy)
{
    if (loading_)
        return;
    QCheckBox* automatic = energy ? eAuto_ : pAuto_;
    std::array<QLineEdit*, 4>& boxes = energy ? eAxis_ : pAxis_;
    if (automatic->isChecked()) {
        // The chart of the results window is drawn with an automatic axis in the chosen unit, and its
        // scale is shown here.
        charts::BarChartView& chart = res_.chartEP();
        if (energy)
            res_.DrawEnergy(chart, 1, eSort_->currentIndex());
        else
            res_.DrawPower(chart, 1, pSort_->currentIndex());
        // The scale belongs to the drawing just made, so it has to be read after DrawEnergy or
        // DrawPower.
        const charts::ValueScale scale = chart.valueScale();
        boxes[0]->setText(numberText(scale.max));
        boxes[1]->setText(numberText(scale.min));
        // Box 2 takes the minor divisions and box 3 the major ones, matching the Tic and Lab
        // settings that load() puts there.
        boxes[2]->setText(numberText(scale.minorDivisions));
        boxes[3]->setText(numberText(scale.majorDivisions));
    }
    // Runs in both states. After the tick is removed the boxes open with the last figures still in
    // them, so the user starts from the scale the chart had chosen.
    for (QLineEdit* box : boxes) {
        box->setEnabled(!automatic->isChecked());
        box->setStyleSheet(automatic->isChecked() ? QStringLiteral("background: rgb(192, 192, 192); color: black;") : QString());
    }
}

void OptionRes::StaplesPropEAutoT_Click() { autoAxis(true); }

void OptionRes::StaplesPropPAutoT_Click() { autoAxis(false); }

// With the automatic scale on, a new unit means a new drawing and new figures in the boxes. With a
// fixed scale just the unit text changes: the figures in the boxes are not converted.
void OptionRes::StaplesPropESortT_Click()
{
    if (loading_)
        return;
    if (eAuto_->isChecked())
        StaplesPropEAutoT_Click();
    ECostSort_Change();
}

// The power counterpart of the energy handler above, with the same treatment of fixed figures.
void OptionRes::StaplesPropPSortT_Click()
{
    if (loading_)
        return;
    if (pAuto_->isChecked())
        StaplesPropPAutoT_Click();
    PCostSort_Change();
}

// The list is hidden but keeps its selection, so the OK handler still stores a bar number from it
// while the automatic store is off.
void OptionRes::AutoSetData_Click() { autotNrC_->setVisible(autoSetData_->isChecked()); }

void OptionRes::Useref_Click() { res_.Staples_Resize(); }

// ---- Digits ----

void OptionRes::DigOption_Click(int index)
{
    // Index 0, no decimals, disables both boxes; otherwise just the box of the chosen rule can be
    // edited.
    nrOfDecimal_->setEnabled(index == 1);
    nrOfDigit_->setEnabled(index == 2);
    if (!loading_)
        res_.Redisplay();
}

void OptionRes::NrOfDecimal_Change()
{
    // The number of decimals takes effect at once, before OK.
    const std::optional<double> d = fields_->value(nrOfDecimal_);
    // Text that yields no number, such as an emptied box during typing, leaves the earlier setting
    // in force.
    if (!d)
        return;
    res_.settings().ResDecimals = CInt(*d);
    if (!loading_)
        res_.Redisplay();
}

// ---- Costs ----

void OptionRes::UseCost_Click()
{
    if (useCost_[0]->isChecked()) {
        // The price unit uses a fixed unit number and does not follow the selection in eSort_. The
        // power prices below work the same way with their own number.
        outSortE_->setText(PerEnergySortText(eCostSort_->text(), 5));
        hideIns_[1]->show();
    } else {
        outSortE_->setText(eSort_->currentText());
        hideIns_[1]->hide();
    }
    if (useCost_[1]->isChecked()) {
        outSortP_->setText(PerPowerSortText(pCostSort_->text(), 3));
        hideIns_[2]->show();
    } else {
        outSortP_->setText(pSort_->currentText());
        hideIns_[2]->hide();
    }
    // The row captions on this cover serve both price columns, so it goes away only when neither
    // cost is in use.
    hideIns_[0]->setVisible(useCost_[0]->isChecked() || useCost_[1]->isChecked());
    ECostSort_Change();
    PCostSort_Change();
}

void OptionRes::ChangeCosts_Click()
{
    ResultsSources& src = res_.sources();
    // The button is disabled when this callback is not set; the test also protects a direct call,
    // since calling an empty std::function throws.
    if (!src.editPrices)
        return;
    ProgramSettings& s = res_.settings();
    s.Wait1 = 1;
    // Keeps the user from changing this window while the prices are edited. The settings are read
    // back right after the call, so this relies on editPrices returning when the editing is over.
    setEnabled(false);
    src.editPrices(this);
    setEnabled(true);
    // The stored switches, currency words and prices, whatever was clicked here since the window opened.
    useCost_[0]->setChecked(s.UseEnergyCost == 1);
    useCost_[1]->setChecked(s.UsePowerCost == 1);
    eCostSort_->setText(s.EnergyCostSort);
    pCostSort_->setText(s.PowerCostSort);
    showPrices();
    // Called directly because the currency words may have changed while both ticks stayed the
    // same, in which case the check boxes report nothing.
    UseCost_Click();
    raise();
    activateWindow();
}

// Picks the unit text beside the energy axis: the currency word per area when energy costs are in
// use, otherwise the unit selected in the list. It has to run after a change of the unit, the
// currency word or the cost switch.
void OptionRes::ECostSort_Change()
{
    if (useCost_[0]->isChecked()) {
        outSortE_->setText(PerEnergySortText(eCostSort_->text(), 5));
        axisSortE_->setText(EnergySortAreaText(eCostSort_->text(), 5));
    } else {
        axisSortE_->setText(eSort_->currentText());
    }
}

// Does for the power axis what ECostSort_Change does for the energy axis.
void OptionRes::PCostSort_Change()
{
    if (useCost_[1]->isChecked()) {
        outSortP_->setText(PerPowerSortText(pCostSort_->text(), 3));
        axisSortP_->setText(PowerSortAreaText(pCostSort_->text(), 3));
    } else {
        axisSortP_->setText(pSort_->currentText());
    }
}

// ---- Commands ----

void OptionRes::browse_Click(int index)
{
    ResultsSources& src = res_.sources();
    if (index == 0) {
        // Saving and opening are callbacks that may be unset; the button then does nothing.
        if (!src.saveProjectAs)
            return;
        const QString saved = src.saveProjectAs(wherethedataissaved_->text());
        // An empty result leaves the path as it was typed.
        if (!saved.isEmpty())
            wherethedataissaved_->setText(saved);
        return;
    }
    if (src.openProject)
        src.openProject(wherethedataissaved_->text());
}

void OptionRes::Locks_Click()
{
    // Looks at the stored number of bars and not at the list in this window, so a count changed
    // here has no effect on this button until OK has stored it.
    if (res_.settings().StaplesPropNrOfCol == 1) {
        res_.StoreData(1);
        return;
    }
    // With several bars the latest calculation goes into the bar chosen in the name list.
    const int bar = selectserie_->currentIndex() + 1;
    // An empty name list has index -1 and so gives bar 0, for which nothing is stored.
    if (bar >= 1)
        res_.StoreData(bar);
}

void OptionRes::printmu_Click() { res_.printShownChart(res_.texts().Strings(PrintTitleText)); }

void OptionRes::CopyP_Click() { res_.CopyP_Click(); }

void OptionRes::HelpO_Click(int topic)
{
    // The limits are those of HelpTopicTexts, which has 19 entries.
    if (topic < 0 || topic > 18)
        return;
    const Texts& texts = res_.texts();
    helpTitle_->setText(texts.Strings(HelpTitleText) + QStringLiteral("[") + QString::number(topic) + QStringLiteral("]"));
    QString body;
    if (topic == 9) {
        // The rule in force with an example line cut from fixed figures.
        const QString decimals = QStringLiteral("1.21432312323133100000000000000000000");
        const QString big = QStringLiteral("129.330000000000000000000000000000000000");
        QString second, example;
        // The word between the two example figures is the language's own ("och", "and").
        const QString and129 = QLatin1Char(' ') + texts.Strings(ExampleAndText) + QStringLiteral(" 129.33 =>");
        if (digOption_[0]->isChecked()) {
            second = texts.Strings(7295);
            example = QStringLiteral(" 1.214323123231331 => 1 , 124.33 =>124");
        } else if (digOption_[1]->isChecked()) {
            second = texts.Strings(7296);
            // The example is cut from the long figures. With 2 in the box, left(4) gives 1.21 and
            // left(6) gives 129.33: the added 2 and 4 cover the digits before the point and the
            // point itself. The figures are cut and not rounded, and text without a number counts
            // as 0.
            const double d = NumValueOrZero(nrOfDecimal_->text());
            if (!(d > 0))
                example = QStringLiteral("0-> 1.214323123231331 => 1 , 124.33 =>124");
            else
                example = nrOfDecimal_->text() + QStringLiteral("-> 1.214323123231331 => ") + decimals.left(int(std::lround(d + 2))) +
                          and129 + big.left(int(std::lround(d + 4)));
        } else {
            second = texts.Strings(7297);
            const double g = NumValueOrZero(nrOfDigit_->text());
            // These are written out because cutting a string cannot show a rounding to tens or
            // hundreds, as in 120 or 100.
            static const char* fixed[5] = {"0-> 1.214323123231331 => 0 , 129.33 =>0",
                                           "1-> 1.214323123231331 => 1 ,  124.33 =>100",
                                           "2-> 1.214323123231331 => 1.2 ,  124.33 =>120",
                                           "3-> 1.214323123231331 => 1.21 ,  124.33 =>124",
                                           "4-> 1.214323123231331 => 1.214 ,  124.33 =>124.3"};
            // From 5 to 14 digits the example is cut, with one place added for the point: 5 gives
            // left(6), which is 1.2143 and 129.33. A fraction, a negative number or more than 14
            // matches neither branch, and the example line stays empty.
            if (g == std::floor(g) && g >= 0 && g <= 4)
                example = QString::fromLatin1(fixed[int(g)]);
            else if (g == std::floor(g) && g >= 5 && g <= 14)
                example = nrOfDigit_->text() + QStringLiteral("-> 1.214323123231331 => ") + decimals.left(int(g + 1)) +
                          and129 + big.left(int(g + 1));
        }
        body = texts.Strings(HelpTopicTexts[9]) + QStringLiteral("\n\n") + second + QLatin1Char('\n') + example;
    } else {
        body = texts.Strings(HelpTopicTexts[topic]);
    }
    helpBody_->setText(body);
    // The size depends on the body text, so it is taken after the text is set. Since no layout
    // places the panel, it is moved to the upper left corner by hand and raised above the widgets
    // around it.
    helpScreen_->adjustSize();
    helpScreen_->move(0, 0);
    helpScreen_->show();
    helpScreen_->raise();
}

// ---- OK and Cancel ----

void OptionRes::StaplesProbOk_Click()
{
    // Works in stages: check all number boxes, store the bar settings, read the eight axis values,
    // then store the rest. The order matters, because a return in the middle leaves the later
    // settings as they were.
    ProgramSettings& s = res_.settings();
    // The axis numbers first: a box that holds no number in its range is refused with a message, and the
    // window stays with the user's values; nothing is stored until every box is good.
    if (!fields_->checkAll())
        return;
    // The axis numbers as the regional setting reads them; a text with the other decimal sign asks which
    // sign was meant. Cancel, or a text the regional setting cannot read, shows the window again: what
    // was set before the axes stays stored, nothing after them is.
    std::array<double, 8> axes{};
    // The order here is the order in which the axes array is read below: energy minimum and
    // maximum, power minimum and maximum, then the energy divisions and the power divisions.
    // axisColumns runs in step with it and gives the caption column of each box.
    const std::array<QLineEdit*, 8> axisBoxes = {eAxis_[1], eAxis_[0], pAxis_[1], pAxis_[0],
                                                 eAxis_[2], eAxis_[3], pAxis_[2], pAxis_[3]};
    const std::array<int, 8> axisColumns = {1, 0, 1, 0, 2, 3, 2, 3};
    const DecimalSigns signs = DecimalSignsOf(s);
    // The window is out of sight while the sign question may be asked; the refusal branch in the
    // loop has to show it again.
    hide();
    // An empty list gives 0, which the clamp raises to 1. The inner maximum keeps the upper limit
    // at 1 or more even if the stored maximum is 0, since clamp needs a lower limit that is not
    // above the upper one.
    s.StaplesPropNrOfCol = std::int16_t(std::clamp(totNrC_->currentIndex() + 1, 1, std::max<int>(1, s.StaplesPropMaxCol)));
    // Limited by the count stored on the line before, so these two must keep their order: with
    // three bars, bar 5 becomes bar 3.
    s.StaplesPropAutoStoreInCol = std::int16_t(std::clamp(autotNrC_->currentIndex() + 1, 1, int(s.StaplesPropNrOfCol)));
    if (s.StaplesPropNrOfCol == 1)
        res_.setOneStaple();
    else
        res_.setseveralStaple();
    s.StaplesPropAutoStore = autoSetData_->isChecked() ? 1 : 0;
    s.StaplesPropShowInternalElec = intELc_->isChecked() ? 1 : 0;
    s.StaplesPropCompare = useref_->isChecked() ? 1 : 0;
    s.StaplesPropStacking = stacked_->isChecked();
    const auto value = [this](QLineEdit* box) { return fields_->value(box).value_or(0.0); };
    for (std::size_t i = 0; i < axisBoxes.size(); ++i) {
        // Positions 0, 1, 4 and 5 of axisBoxes are energy boxes; the others belong to the power
        // axis. The row is needed just for the name in the question.
        const int row = i == 0 || i == 1 || i == 4 || i == 5 ? 0 : 1;
        const DynamicValue read = NumValueAskSign(axisBoxes[i]->text(),
                                                  axisName(row, axisColumns[i]) + QStringLiteral(" value"),
                                                  res_.mainModule()->prompt, signs);
        // Two outcomes refuse the box: no value was read, or the question was cancelled, which
        // NumValueAskSign reports as the special number AskSignCancelled. The focus goes to the
        // box concerned.
        if (read.isEmpty() || read.toDouble() == AskSignCancelled) {
            show();
            axisBoxes[i]->setFocus();
            return;
        }
        axes[i] = read.toDouble();
    }
    // Reached only when all eight boxes have been read, so the stored scale is never a mix of old
    // and new axis values.
    s.StaplesPropEMin = float(axes[0]);
    s.StaplesPropEMax = float(axes[1]);
    // Unlike the energy minimum, the power minimum is kept as a whole number. build() limits its
    // box to the 32-bit range for that reason, and the division boxes likewise.
    s.StaplesPropPMin = CLng(axes[2]);
    s.StaplesPropPMax = float(axes[3]);
    s.StaplesPropETic = CLng(axes[4]);
    s.StaplesPropELab = CLng(axes[5]);
    s.StaplesPropPTic = CLng(axes[6]);
    s.StaplesPropPLab = CLng(axes[7]);
    s.StaplesPropEAuto = eAuto_->isChecked() ? 1 : 0;
    s.StaplesPropPAuto = pAuto_->isChecked() ? 1 : 0;
    s.StaplesPropESort = eSort_->currentIndex();
    s.StaplesPropPSort = pSort_->currentIndex();
    s.StaplesPropESortText = eSort_->currentText();
    s.StaplesPropPSortText = pSort_->currentText();
    // With an automatic axis these two calls draw the chart again and refill the boxes. The axis
    // values stored above were read before that and are not touched by it.
    StaplesPropESortT_Click();
    StaplesPropPSortT_Click();
    s.UseEnergyCost = useCost_[0]->isChecked() ? 1 : 0;
    s.UsePowerCost = useCost_[1]->isChecked() ? 1 : 0;
    s.UseEnergyCostTable = kostintable_[0]->isChecked() ? 1 : 0;
    s.UsePowerCostTable = kostintable_[1]->isChecked() ? 1 : 0;
    ResultSetStore& store = *res_.sources().store;
    // This is where the names collected in stapleNames_ reach the result store. Bars beyond the
    // chosen count are left as the store has them.
    for (int bar = 1; bar <= s.StaplesPropNrOfCol && bar <= 21; ++bar)
        store.SetStaplename(bar, stapleNames_[std::size_t(bar - 1)]);
    // Must follow the loop, because the name kept for the automatic store replaces the one just
    // written for that bar.
    if (s.StaplesPropAutoStore == 1 && !s.StaplesPropAutoStoreName.isEmpty())
        store.SetStaplename(s.StaplesPropAutoStoreInCol, s.StaplesPropAutoStoreName);
    res_.StoredataAreaCancel_Click();
    // The digit rule.
    if (digOption_[0]->isChecked()) {
        s.ResDecimals = 0;
        s.StaplesDigs = 0;
    } else if (digOption_[1]->isChecked()) {
        // The sign of ResDecimals carries the rule: positive counts decimals, negative counts
        // significant digits. A count of 0 stores the same value as the first rule, so load() will
        // pick that button next time.
        s.ResDecimals = CInt(value(nrOfDecimal_));
        s.StaplesDigs = s.ResDecimals;
    } else {
        // With 3 in the box, ResDecimals becomes -3 and StaplesDigs becomes 3, the plain count
        // without the sign.
        s.ResDecimals = CInt(-value(nrOfDigit_));
        s.StaplesDigs = std::int16_t(-s.ResDecimals);
    }
    s.StaplesPropESortText = EnergySortText(s.StaplesPropESort, res_.texts().Strings(YearWordText));
    s.StaplesPropPSortText = PowerSortText(s.StaplesPropPSort);
    s.StaplesPropBW = bw_->isChecked();
    s.StaplesPropCool = cool_->isChecked();
    // A list without a selection has index -1, which is stored as 0, the first unit.
    s.PrimEnergySort = std::int16_t(std::max(0, peSort_->currentIndex()));
    // Comes after the last setting is stored, so that the results are shown with the complete new
    // set.
    res_.Redisplay();
    // Closing also deletes the window, so nothing after this should count on its members for long.
    close();
}

// Stores nothing; the values still held in the widgets and in stapleNames_ go away with the
// window.
void OptionRes::StaplesProbCancel_Click() { close(); }

}  // namespace kr7
