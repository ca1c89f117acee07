/*
 * Calculates how warm the supply air gets when part of the extract air is mixed back in, with up
 * to two heat exchangers, and hands the resulting efficiency to a hook or the project. Every edit
 * of a box is copied into model_ and ends in RecalcReturnAir, which writes the derived boxes,
 * labels and result line and then sets the fields the schematic paints from. The flag filling_
 * marks the time when code rather than the user is writing the boxes, so their change handlers do
 * not start another round. Show fills the boxes from model_ before the window appears. The project
 * is written in ok, and there if the hook did not take the value.
 */
#include "input/climate_control/calc_return_air.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/project_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

// Everything is drawn in fractions of the widget's size, so the minimum keeps ducts up to 20
// pixels thick and their arrow heads apart: at 150 high the two ducts lie 90 pixels from each
// other.
ReturnAirSchematic::ReturnAirSchematic(QWidget* parent) : QWidget(parent) { setMinimumSize(480, 150); }

// Paints from the public fields alone and calculates no flows. RecalcReturnAir sets those fields
// and then calls update(); a field changed without update() shows at the next repaint.
void ReturnAirSchematic::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double W = width(), H = height();
    // Extract air runs along the top and supply air along the bottom, with outdoors at the left
    // and the building at the right. At 480 by 150 the junction is at x = 240 and the ducts are at
    // y = 30 and y = 120.
    const double top = 0.2 * H, bottom = 0.8 * H, junction = 0.5 * W, left = 0.04 * W, right = 0.88 * W;
    const QColor exhaust(0xC0, 0x40, 0x40), supply(0x40, 0x70, 0xC0), mixed(0x80, 0x50, 0x90);
    struct Segment {
        QPointF a, b;
        QColor colour;
    };
    // The order must match flows[] in RecalcReturnAir, because lineWidth and lineDirection are
    // matched to a segment by index alone. Each segment goes from a to b the way a positive flow
    // runs, so swapping the two points would turn its arrow round.
    const Segment segments[Lines] = {{{right, top}, {junction, top}, exhaust},
                                     {{junction, top}, {left, top}, exhaust},
                                     {{junction, top}, {junction, bottom}, exhaust},
                                     {{left, bottom}, {junction, bottom}, supply},
                                     {{junction, bottom}, {right, bottom}, mixed}};
    for (int i = 0; i < Lines; ++i) {
        // Width 0 stands for a flow too small to draw; the line and its arrow are both left out.
        if (lineWidth[std::size_t(i)] <= 0)
            continue;
        const Segment& s = segments[i];
        // Widths of 5 to 40 become pens of 2.5 to 20 pixels. The flat cap ends a thick line
        // exactly at its end point instead of letting it run on past the junction or into the
        // building.
        p.setPen(QPen(s.colour, lineWidth[std::size_t(i)] / 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(s.a, s.b);
        if (lineDirection[std::size_t(i)] == 0)
            continue;
        // An arrow head at the middle of the line, pointing the way the air goes.
        const QPointF mid = (s.a + s.b) / 2;
        // Scaled to length 1 and then multiplied by the direction, so -1 turns the whole head
        // round, as when the return flow exceeds the supply flow and air runs out through the
        // inlet duct.
        QPointF along = s.b - s.a;
        const double length = std::hypot(along.x(), along.y());
        along /= length;
        along *= lineDirection[std::size_t(i)];
        const QPointF across(-along.y(), along.x());
        // The head grows with the line so that it stays wider than it: width 20 gives a 10 pixel
        // line and size 13, thus a head 26 pixels across.
        const double size = 8 + lineWidth[std::size_t(i)] / 4.0;
        QPainterPath head;
        head.moveTo(mid + along * size);
        head.lineTo(mid - along * size / 2 + across * size);
        head.lineTo(mid - along * size / 2 - across * size);
        head.closeSubpath();
        p.fillPath(head, Qt::black);
    }
    p.setPen(QPen(Qt::black, 1.5));
    // A crossed box from 0.08 to 0.92 of the height, so that it spans both the extract and the
    // supply duct, between which the exchanger moves heat.
    auto exchanger = [&](double x) {
        const QRectF box(x - 0.035 * W, top - 0.12 * H, 0.07 * W, bottom - top + 0.24 * H);
        p.drawRect(box);
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
    };
    // Exchanger 2 sits between the junction and the building, where the full extract and supply
    // flows pass. Exchanger 3 sits on the outdoor side, where the extract air left over and the
    // inlet air pass.
    if (exchanger2)
        exchanger(0.7 * W);
    if (exchanger3)
        exchanger(0.27 * W);
    // The building, and the air that leaves or enters it through leakage.
    p.setPen(QPen(Qt::gray, 2));
    p.drawRect(QRectF(right, top - 0.1 * H, 0.1 * W, bottom - top + 0.2 * H));
    // A positive value points the arrow up and a negative one down; RecalcReturnAir gives +1 when
    // more air is supplied than extracted.
    if (leakage != 0) {
        const double x = right + 0.05 * W;
        p.setPen(QPen(Qt::darkGray, 3));
        p.drawLine(QPointF(x, 0.4 * H), QPointF(x, 0.6 * H));
        const double tip = leakage > 0 ? 0.35 * H : 0.65 * H, base = leakage > 0 ? 0.42 * H : 0.58 * H;
        QPainterPath head;
        head.moveTo(x, tip);
        head.lineTo(x - 6, base);
        head.lineTo(x + 6, base);
        head.closeSubpath();
        p.fillPath(head, Qt::darkGray);
    }
}

// Builds the widgets first, then registers the input checks, and connects the handlers last.
// Adding the first entry to the empty combo box already changes its index, and the handlers use
// widgets that are created further down.
Calc_ReturnAir::Calc_ReturnAir(ReturnAirHooks hooks, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)), prompt_(prompt), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("Calc_ReturnAir"));
    setProperty("Tag", 9328);
    auto* page = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto label = [this](const char* name, int text) { return Named(new QLabel(this), QString::fromLatin1(name), text); };
    auto box = [this](const char* name) {
        auto* b = Named(new QLineEdit(this), QString::fromLatin1(name));
        b->setMaximumWidth(80);
        return b;
    };
    QFont bold = font();
    bold.setBold(true);
    for (auto [name, text, column] : {std::tuple{"Outdoor_Label", 7574, 0}, std::tuple{"Exhaust_Label", 7576, 1},
                                      std::tuple{"Building_Label", 7575, 2}}) {
        QLabel* l = label(name, text);
        l->setFont(bold);
        grid->addWidget(l, 0, column, column == 1 ? Qt::AlignHCenter : (column == 0 ? Qt::AlignLeft : Qt::AlignRight));
    }
    // A flow and a temperature box with their labels and units.
    auto pair = [&](QLineEdit* flow, const char* flowUnit, int unitIndex, QLineEdit* temp, const char* tempUnit) {
        // Made without a parent: the addLayout call that receives the returned grid takes
        // ownership of it. A null flow or temp leaves out that row.
        auto* g = new QGridLayout;
        int r = 0;
        if (flow) {
            g->addWidget(Named(new QLabel(this), flow->objectName() + QStringLiteral("_Label"), 7593), r, 0);
            g->addWidget(flow, r, 1);
            // Text number 0 because this caption is no fixed text: flowSort writes the chosen unit
            // into all four entries of flowUnit_. The unit index must therefore differ for each
            // flow, and index 1 belongs to the return flow below.
            flowUnit_[std::size_t(unitIndex)] = label(flowUnit, 0);
            g->addWidget(flowUnit_[std::size_t(unitIndex)], r, 2);
            ++r;
        }
        if (temp) {
            g->addWidget(Named(new QLabel(this), temp->objectName() + QStringLiteral("_Label"), 7560), r, 0);
            g->addWidget(temp, r, 1);
            g->addWidget(label(tempUnit, 3938), r, 2);
        }
        return g;
    };
    ExtFlow_Text_ = box("ExtFlow_Text");
    ExtTemp_Text_ = box("ExtTemp_Text");
    ReFlow_Text_ = box("ReFlow_Text");
    InletFlow_Text_ = box("InletFlow_Text");
    // Read-only, as RecalcReturnAir derives it from the supply and return flows; the supply
    // temperature below is likewise a result.
    InletFlow_Text_->setReadOnly(true);
    InletTemp_Text_ = box("InletTemp_Text");
    SupFlow_Text_ = box("SupFlow_Text");
    SupTemp_Text_ = box("SupTemp_Text");
    SupTemp_Text_->setReadOnly(true);
    // These four show the temperatures that CalcEff returns as text. They are laid out beside the
    // ducts they belong to: exchanger 3 towards the outdoor side and exchanger 2 towards the
    // building, the exhaust pair above the schematic and the supply pair below it.
    TempBeforeVXX_3_ = Named(new QLabel(this), QStringLiteral("TempBeforeVXX_3"));
    TempAfterVXX_2_ = Named(new QLabel(this), QStringLiteral("TempAfterVXX_2"));
    TempAfterVXX_3_ = Named(new QLabel(this), QStringLiteral("TempAfterVXX_3"));
    TempBeforeVXX_2_ = Named(new QLabel(this), QStringLiteral("TempBeforeVXX_2"));
    auto* exhaustRow = new QHBoxLayout;
    exhaustRow->addWidget(TempBeforeVXX_3_);
    exhaustRow->addStretch(1);
    exhaustRow->addWidget(TempAfterVXX_2_);
    exhaustRow->addStretch(1);
    grid->addLayout(exhaustRow, 1, 0, 1, 2);
    grid->addLayout(pair(ExtFlow_Text_, "ExtFlow_LabelS", 0, ExtTemp_Text_, "ExtTemp_LabelS"), 1, 2);
    schematic_ = Named(new ReturnAirSchematic(this), QStringLiteral("Schematic"));
    grid->addWidget(schematic_, 2, 0, 1, 3);
    auto* returnRow = new QHBoxLayout;
    returnRow->addStretch(1);
    returnRow->addWidget(label("ReFlow_Label", 7566));
    returnRow->addWidget(ReFlow_Text_);
    flowUnit_[1] = label("ReFlow_LabelS", 0);
    returnRow->addWidget(flowUnit_[1]);
    returnRow->addStretch(1);
    grid->addLayout(returnRow, 3, 0, 1, 3);
    auto* inletBox = new QVBoxLayout;
    inletBox->addWidget(label("Inlet_Label", 7569));
    inletBox->addLayout(pair(InletFlow_Text_, "InletFlow_LabelS", 2, InletTemp_Text_, "InletTemp_LabelS"));
    auto* supplyRow = new QHBoxLayout;
    supplyRow->addLayout(inletBox);
    supplyRow->addWidget(TempAfterVXX_3_);
    supplyRow->addStretch(1);
    supplyRow->addWidget(TempBeforeVXX_2_);
    grid->addLayout(supplyRow, 4, 0, 1, 2);
    auto* supplyBox = new QVBoxLayout;
    QLabel* supplyLabel = label("Supply_Label", 7577);
    supplyLabel->setFont(bold);
    supplyBox->addWidget(supplyLabel);
    supplyBox->addLayout(pair(SupFlow_Text_, "SupFlow_LabelS", 3, SupTemp_Text_, "SupTemp_LabelS"));
    OverAirLineLabel_ = label("OverAirLineLabel", 7582);
    OverAirLineText_ = Named(new QLabel(this), QStringLiteral("OverAirLineText"));
    auto* leak = new QHBoxLayout;
    leak->addWidget(OverAirLineLabel_);
    leak->addWidget(OverAirLineText_);
    supplyBox->addLayout(leak);
    grid->addLayout(supplyBox, 4, 2);
    grid->setColumnStretch(1, 1);
    page->addLayout(grid, 1);

    auto* options = new QHBoxLayout;
    // Sets the check box and line edit members through its reference parameters, so both calls
    // must come before the members are registered with fields_ or connected.
    auto exchangerPanel = [&](const char* panel, const char* check, int text, QCheckBox*& c, const char* effName,
                              QLineEdit*& e) {
        auto* w = Named(new QGroupBox(this), QString::fromLatin1(panel));
        auto* l = new QGridLayout(w);
        c = Named(new QCheckBox(w), QString::fromLatin1(check), text);
        e = Named(new QLineEdit(w), QString::fromLatin1(effName));
        e->setMaximumWidth(70);
        l->addWidget(c, 0, 0, 1, 2);
        l->addWidget(Named(new QLabel(w), QString::fromLatin1(effName) + QStringLiteral("_Label"), 6865), 1, 0);
        l->addWidget(e, 1, 1);
        options->addWidget(w);
        return w;
    };
    exchangerPanel("Picture2", "BeforeVXX_use", 7561, BeforeVXX_use_, "Effency2", Effency2_);
    // This panel is kept in a member because RecalcReturnAir shows or hides it according to the
    // result; the other one stays visible.
    Picture1_ = exchangerPanel("Picture1", "AfterVXX_use", 7562, AfterVXX_use_, "Effency3", Effency3_);
    auto* sortBox = new QVBoxLayout;
    sortBox->addWidget(label("FlowSort_Label", 6866));
    FlowSort_Combo_ = Named(new QComboBox(this), QStringLiteral("FlowSort_Combo"));
    // The unit only labels the flows: no number is converted when it changes.
    FlowSort_Combo_->addItem(QStringLiteral("%"));
    // The position in the list is what model_.Flowsort stores, 0 for % and 1 to 3 for these, so a
    // new order would give stored choices another unit.
    for (int text : {7550, 7549, 7552})
        FlowSort_Combo_->addItem(texts_.Strings(text));
    sortBox->addWidget(FlowSort_Combo_);
    sortBox->addStretch(1);
    options->addLayout(sortBox);
    page->addLayout(options);
    ResLabel_ = Named(new QLabel(this), QStringLiteral("ResLabel"));
    ResLabel_->setFont(bold);
    ResLabel_->setWordWrap(true);
    page->addWidget(ResLabel_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* okButton = Named(new QPushButton(this), QStringLiteral("Ok"), 286);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    page->addLayout(buttons);

    // A flow may run either way (the schematic has an arrow for each direction) and a temperature is any
    // number; only an efficiency outside 0..100 % cannot be.
    const int flowName = 7593, tempName = 7560;
    // A wide bound of ten million either way, which leaves room for negative flows and
    // temperatures. The two read-only boxes are not registered, since nobody types in them.
    constexpr double any = 1e7;
    fields_.addHeld(ExtFlow_Text_, flowName, -any, any);
    fields_.addHeld(ReFlow_Text_, 7566, -any, any);
    fields_.addHeld(SupFlow_Text_, flowName, -any, any);
    fields_.addHeld(ExtTemp_Text_, tempName, -any, any);
    fields_.addHeld(InletTemp_Text_, tempName, -any, any);
    fields_.addHeld(Effency2_, 6865, 0, 100);
    fields_.addHeld(Effency3_, 6865, 0, 100);

    onChange(FlowSort_Combo_, [this](int i) { flowSort(i); });
    // Stops while code is filling the boxes, and on a text that gives no number, so a half-typed
    // value does not reach the model.
    onChange(ReFlow_Text_, [this] {
        if (filling_ || !fields_.value(ReFlow_Text_))
            return;
        // The return flow is part of the extract flow and may not exceed it. With extract 100,
        // typing 120 here sets extract to 120; that box's own handler then sees 120 against 120,
        // changes nothing back and stores its flow.
        if (number(ReFlow_Text_) > number(ExtFlow_Text_))
            ExtFlow_Text_->setText(ReFlow_Text_->text());
        model_.ReFlow = number(ReFlow_Text_);
        RecalcReturnAir();
    });
    onChange(ExtFlow_Text_, [this] {
        if (filling_ || !fields_.value(ExtFlow_Text_))
            return;
        // The same rule from the other side: lowering extract from 100 to 80 while the return flow
        // is 90 brings the return flow down to 80.
        if (number(ReFlow_Text_) > number(ExtFlow_Text_))
            ReFlow_Text_->setText(ExtFlow_Text_->text());
        model_.ExtFlow = number(ExtFlow_Text_);
        RecalcReturnAir();
    });
    // The handlers keep pointers into model_, which is a member of this dialog and so lives as
    // long as they do. The init-captures copy the loop's structured bindings, which cannot be
    // captured by name before C++20.
    for (auto [b, target] : {std::pair{SupFlow_Text_, &model_.SupFlow}, std::pair{ExtTemp_Text_, &model_.ExtTemp},
                             std::pair{InletTemp_Text_, &model_.InletTemp}})
        onChange(b, [this, b = b, target = target] {
            if (filling_ || !fields_.value(b))
                return;
            *target = number(b);
            RecalcReturnAir();
        });
    // These two follow a calculated box, so they neither check filling_ nor recalculate; a
    // recalculation from here would be started by its own output.
    onChange(InletFlow_Text_, [this] { model_.InletFlow = number(InletFlow_Text_); });
    onChange(SupTemp_Text_, [this] { model_.SupTemp = number(SupTemp_Text_); });
    onChange(BeforeVXX_use_, [this] { exchanger(2); });
    onChange(AfterVXX_use_, [this] { exchanger(3); });
    onChange(Effency2_, [this] { exchanger(2); });
    onChange(Effency3_, [this] { exchanger(3); });
    onClick(okButton, [this] { ok(); });
    onClick(cancel, [this] { reject(); });
    SetFormLanguageTexts(*this, texts_);
}

// A box without a valid number counts as 0. Handlers that must tell an empty box from a typed 0
// test fields_.value first.
float Calc_ReturnAir::number(QLineEdit* box) const { return float(fields_.value(box).value_or(0.0)); }

// Loads before showing, so no old figures appear. Raising and activating bring the window forward
// when it is already open behind another.
void Calc_ReturnAir::Show()
{
    load();
    show();
    raise();
    activateWindow();
}

// Starts each opening with both exchangers unticked and 80 in their boxes, while flows,
// temperatures and unit come from model_.
void Calc_ReturnAir::load()
{
    // Without the flag, each setText would run its handler against boxes not yet filled: a new
    // extract flow below the old return flow would overwrite the return flow.
    filling_ = true;
    auto text = [](float v) { return PlainText(DynamicValue(v), QLocale()); };
    BeforeVXX_use_->setChecked(false);
    AfterVXX_use_->setChecked(false);
    Effency2_->setText(QStringLiteral("80"));
    Effency3_->setText(QStringLiteral("80"));
    ExtFlow_Text_->setText(text(model_.ExtFlow));
    ExtTemp_Text_->setText(text(model_.ExtTemp));
    ReFlow_Text_->setText(text(model_.ReFlow));
    InletFlow_Text_->setText(text(model_.InletFlow));
    InletTemp_Text_->setText(text(model_.InletTemp));
    SupFlow_Text_->setText(text(model_.SupFlow));
    SupTemp_Text_->setText(text(model_.SupTemp));
    filling_ = false;
    // The clamp keeps an out-of-range stored unit inside the four entries. A combo box does not
    // signal when its index stays the same, hence the direct call to flowSort after it.
    FlowSort_Combo_->setCurrentIndex(std::clamp<int>(model_.Flowsort, 0, 3));
    flowSort(FlowSort_Combo_->currentIndex());
    // Called after flowSort so that their recalculation leaves the ordinary result sentence, not
    // the one for a unit choice. They also hide the temperature labels of the unticked exchangers.
    exchanger(2);
    exchanger(3);
}

void Calc_ReturnAir::flowSort(int index)
{
    // A combo box reports -1 when nothing is selected.
    if (index < 0)
        return;
    model_.Flowsort = std::int16_t(index);
    for (QLabel* l : flowUnit_)
        l->setText(FlowSort_Combo_->itemText(index));
    RecalcReturnAir();
    // The unit only labels the flows; its choice tells the efficiency in a sentence of its own.
    if (filling_)
        return;
    // Must follow RecalcReturnAir, which has just written the ordinary sentence that this one
    // replaces. The display texts from this second calculation are not used.
    RetAirDisplay display;
    ResLabel_->setText(resultText(model_.CalcEff(display, QLocale()), UnitChoiceResultText));
}

// Takes 2 for the exchanger at the building; any other number means exchanger 3.
void Calc_ReturnAir::exchanger(int which)
{
    QCheckBox* use = which == 2 ? BeforeVXX_use_ : AfterVXX_use_;
    QLineEdit* eff = which == 2 ? Effency2_ : Effency3_;
    float& target = which == 2 ? model_.Efficency2 : model_.Efficency3;
    // Reads the box again on every tick, because RecalcReturnAir sets the efficiency of an
    // unticked exchanger to 0. A text that is no number leaves the earlier efficiency in place.
    if (use->isChecked() && fields_.value(eff))
        target = number(eff);
    // Done before the recalculation, which may hide the labels of exchanger 3 again when it has no
    // air. The arrays give both branches of the conditional one type, which bare braces could not.
    for (QLabel* l : which == 2 ? std::array{TempAfterVXX_2_, TempBeforeVXX_2_} : std::array{TempAfterVXX_3_, TempBeforeVXX_3_})
        l->setVisible(use->isChecked());
    RecalcReturnAir();
}

// No value means that no efficiency could be calculated, and gives the same text that ok shows as
// a message. Otherwise the number fills the placeholder in the chosen sentence.
QString Calc_ReturnAir::resultText(const std::optional<float>& efficiency, int sentence) const
{
    if (!efficiency)
        return texts_.Strings(7568);
    return texts_.Strings(sentence).arg(PlainText(DynamicValue(*efficiency), QLocale()));
}

// Brings every derived figure and the schematic up to date from the boxes and model_. It returns
// at once while filling_ is set, which covers both load and the texts it writes itself.
void Calc_ReturnAir::RecalcReturnAir()
{
    if (filling_)
        return;
    if (!BeforeVXX_use_->isChecked())
        model_.Efficency2 = 0;
    if (!AfterVXX_use_->isChecked())
        model_.Efficency3 = 0;
    filling_ = true;
    // Outdoor air makes up what the return air does not supply: supply 100 and return 30 give 70.
    // With supply 20 and return 30 it is -10, and the inlet arrow turns round.
    InletFlow_Text_->setText(PlainText(DynamicValue(number(SupFlow_Text_) - number(ReFlow_Text_)), QLocale()));
    model_.InletFlow = number(SupFlow_Text_) - number(ReFlow_Text_);
    const float mixed = model_.TempAfterRecuric(model_.InletTemp, model_.ExtTemp);
    SupTemp_Text_->setText(Format(mixed, QStringLiteral("0.0"), QLocale()));
    // Stored after the box is set, because setText runs the box's handler, which stores what it
    // reads back from the rounded text. A mix of 18.26 shows as 18.3, and this line puts 18.26
    // back.
    model_.SupTemp = mixed;
    RetAirDisplay display;
    const std::optional<float> efficiency = model_.CalcEff(display, QLocale());
    filling_ = false;
    ResLabel_->setText(resultText(efficiency));
    // Without an efficiency the four temperature labels keep their earlier texts, and the supply
    // box keeps the mixed temperature.
    if (efficiency) {
        TempAfterVXX_2_->setText(display.TempAfterVXX_2);
        TempBeforeVXX_2_->setText(display.TempBeforeVXX_2);
        TempAfterVXX_3_->setText(display.TempAfterVXX_3);
        TempBeforeVXX_3_->setText(display.TempBeforeVXX_3);
        if (!display.SupTemp_Text.isEmpty()) {
            // The box has a change handler that writes model_.SupTemp; blocking its signals makes
            // this a change of the shown text alone.
            const QSignalBlocker block(SupTemp_Text_);
            SupTemp_Text_->setText(display.SupTemp_Text);
        }
    }
    // Exchanger 3 without air to work with (no extract air left over, or no outdoor air) shows no
    // temperatures of its own.
    if (efficiency && display.ThirdExchangerSet)
        for (QLabel* l : {TempAfterVXX_3_, TempBeforeVXX_3_})
            l->setVisible(AfterVXX_use_->isChecked() && display.ThirdExchangerVisible);
    schematic_->exchanger2 = BeforeVXX_use_->isChecked();
    schematic_->exchanger3 = AfterVXX_use_->isChecked() && display.ThirdExchangerVisible;
    Picture1_->setVisible(display.Picture1Visible);
    // What is supplied beyond the extract flow must leave through the building, and a shortfall
    // must enter. Supply 110 and extract 100 show 10.00 with an arrow up. A difference of 0.1 or
    // less counts as balanced and hides the line.
    const float d = model_.SupFlow - model_.ExtFlow;
    const bool leaking = std::fabs(d) > 0.1f;
    OverAirLineText_->setText(Format(std::fabs(d), QStringLiteral("0.00"), QLocale()));
    OverAirLineText_->setVisible(leaking);
    OverAirLineLabel_->setVisible(leaking);
    schematic_->leakage = leaking ? (d > 0 ? 1 : -1) : 0;
    // The smallest flow above 0.01 is drawn 20 wide, the others in proportion, 5 to 40.
    float m = 9999;
    // With no flow above 0.01, m stays 9999, so the division below cannot be by zero. The return
    // flow is not among the candidates and may be drawn thinner than 20.
    for (float q : {model_.ExtFlow, model_.SupFlow, model_.InletFlow, model_.ExtFlowLeft})
        if (std::fabs(q) > 0.01f && std::fabs(q) < m)
            m = std::fabs(q);
    // Same order as the segments in paintEvent.
    const float flows[ReturnAirSchematic::Lines] = {model_.ExtFlow, model_.ExtFlowLeft, model_.ReFlow, model_.InletFlow,
                                                    model_.SupFlow};
    for (int i = 0; i < ReturnAirSchematic::Lines; ++i) {
        const float q = std::fabs(flows[i]);
        // With m = 70, a flow of 70 is drawn 20 wide, 100 gives 28.57 and thus 29, and a return
        // flow of 30 gives 9. The sign is dropped here and kept in lineDirection.
        schematic_->lineWidth[std::size_t(i)] = q < 0.01f ? 0 : int(std::lround(std::clamp(q * 20.0f / m, 5.0f, 40.0f)));
        schematic_->lineDirection[std::size_t(i)] = q > 0.01f ? (flows[i] > 0 ? 1 : -1) : 0;
    }
    schematic_->update();
}

// Escape also ends here, as QDialog routes it to reject(). Accepted edits remain in model_ and are
// shown at the next opening, but nothing reaches the project.
void Calc_ReturnAir::reject()
{
    // The keystrokes on the way to a refused text (1e4 on the way to 1e40) are not what was typed.
    fields_.showRefused();
    QDialog::reject();
}

// The result sentence and the number formats are put together at run time, so they must be built
// again. A hidden window can wait, since Show recalculates.
void Calc_ReturnAir::followLanguage()
{
    if (isVisible())
        RecalcReturnAir();
}

// Stays open when a box is refused or no efficiency can be calculated; in both cases nothing has
// been handed on.
void Calc_ReturnAir::ok()
{
    if (!fields_.checkAll())
        return;
    RetAirDisplay display;
    const std::optional<float> efficiency = model_.CalcEff(display, QLocale());
    if (!efficiency) {
        prompt_.message(texts_.Strings(7568), Buttons::Ok, Icon::Exclamation);
        return;
    }
    // The hook gets the efficiency first, and if it returns true the project is left alone. If it
    // is unset or returns false, the value goes into the project, so hooks_.project must be set in
    // that case.
    if (!(hooks_.toClimateWindow && hooks_.toClimateWindow(*efficiency))) {
        ProjectModel& p = hooks_.project();
        // Compared before the assignment, which would make both equal. With 60 and 55 stored, a
        // result of 60 is still a change because of the second value; with 60 in both, stored() is
        // not called.
        const bool changed = p.hvac.Kr_Verkningsgrad(1) != *efficiency || p.hvac.Kr_Verkningsgrad(2) != *efficiency;
        p.hvac.Kr_Verkningsgrad(1) = p.hvac.Kr_Verkningsgrad(2) = *efficiency;
        if (changed && hooks_.stored)
            hooks_.stored();
    }
    accept();
}

}  // namespace kr7
