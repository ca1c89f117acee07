/*
 * Lets the user set duct loss shares, fan data and fan power of an air-handling unit, and
 * recalculates the temperature rises while they type. The boxes and radio buttons are the working
 * state: open() and preset() fill them, CalcUnitLosses() reads them back through values(), and OK
 * passes those same values to the accepted callback, while Cancel only hides the panel. Two
 * members separate typing from the panel's own writing: filling_ is set while code writes into
 * inputs, and focusedInput_ names the share box that has the focus. The temperature view runs
 * beside this, fed by a callback that arrives with open(), so it does not depend on the shares
 * being edited.
 */
#include "input/air_handling_unit/unit_loss_panel.h"

#include "core/base/texts.h"
#include "input/air_handling_unit/fan_temperature_rise_table.h"
#include "input/air_handling_unit/unit_schematic.h"
#include "core/numbers/number_format.h"
#include "core/numbers/num_value.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/hvac/unit_losses.h"
#include "model/project/details_default.h"
#include "model/project/input_ranges.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Numbers of language texts. Most go to Named() when a widget is built; captions() and
// ShowSeTemp() look others up through texts_ because they join them with figures, and so have to
// run again after a change of language.
enum : int {
    LossTextOk = 286, LossTextCancel = 287, LossTextExhaustFan = 5513, LossTextSupplyFan = 5514,
    LossTextMotorEff = 5515, LossTextFanEff = 5516, LossTextBefore = 5517, LossTextAfter = 5518,
    LossTextMotorAt = 5519, LossTextInDuct = 5520, LossTextHeated = 5521, LossTextUnheated = 5522,
    LossTextDefault = 5523, LossTextZero = 5524, LossTextTitle = 5525, LossTextSensor = 5526, LossTextRoom = 5527,
    LossTextLowLimit = 5533, LossTextSurroundings = 5534, LossTextSfp = 5536, LossTextFanAt = 5541,
    LossTextSetPoint = 5553, LossTextFanMounted = 5554, LossTextFanMountedAt = 5555, LossTextDegrees = 7988,
    LossTextSfpUnit = 7989, LossTextShare = 7744, LossTextTemperature = 5528, LossTextHeat = 5529,
    LossTextCool = 5530, LossTextSeeTemp = 5531, LossTextShowTemps = 7745, LossTextOutdoorTemp = 7748,
    LossTextDay = 7749, LossTextPowerUnit = 8600, LossTextSupplyTempIs = 3031, LossTextRecoveryFormula = 5535, LossTextNight = 7750, LossTextDeltaT = 7751,
};

// The colours of the temperature view's categories.
const QString TemperatureColour = QStringLiteral("rgb(255,255,192)");
const QString HeatColour = QStringLiteral("rgb(255,224,192)");
const QString CoolColour = QStringLiteral("rgb(192,192,255)");
const QString DeltaColour = QStringLiteral("rgb(255,192,255)");

// Reads a box in whatever state it is in, since the calculation runs while a number is half typed.
// Ranges are not looked at here; they are enforced only by checkAll() on OK.
double Number(const QLineEdit* b) { return NumValueOrZero(b->text()); }

// A label with a text number shows that language text. One without a number is marked DataText,
// because its text is a figure or is put together by code and has no single language text behind
// it.
QLabel* Label(QWidget* parent, const QString& name, int text = 0)
{
    auto* l = Named(new QLabel(parent), name, text);
    if (text == 0)
        l->setProperty("DataText", true);
    return l;
}

// The bare per-cent sign after an efficiency, the same in every language.
QLabel* Percent(QWidget* parent, const QString& name)
{
    QLabel* l = Label(parent, name);
    l->setText(QStringLiteral("%"));
    return l;
}

}  // namespace

// Builds the widgets once; open() then adapts them to the system kind. The order matters: the
// schematic creates the share boxes through lossBox(), and the rows below and the field checks use
// those boxes afterwards.
UnitLossPanel::UnitLossPanel(Prompt& prompt, const Texts& texts, QWidget* window)
    : QFrame(window), texts_(texts), fields_(std::make_unique<NumberFields>(prompt, texts, this))
{
    setObjectName(QStringLiteral("AdvancedPic"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    auto* title = Named(new QLabel(this), QStringLiteral("Label30"), LossTextTitle);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* top = new QHBoxLayout;
    top->addWidget(title);
    top->addWidget(helpButton(37));
    top->addStretch();
    // The image that opens the fan temperature-rise table.
    auto* look = Named(new QToolButton(this), QStringLiteral("Look"));
    look->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    look->setToolTip(QString::number(LossTextShowTemps));
    connect(look, &QToolButton::clicked, this, [this] { Look_Click(); });
    top->addWidget(look);
    v->addLayout(top);

    // The drawing of the unit with the shares typed into the duct sections they describe.
    schematic_ = new UnitSchematic(this, [this](QWidget* host, int i) { return lossBox(host, i); });
    // Labels 0 to 9 belong to the schematic and are only borrowed here; 10 and 11 are made further
    // down, beside the low limit.
    for (int i = 0; i <= 9; ++i)
        DiffTemp_[std::size_t(i)] = schematic_->rise(i);
    v->addWidget(schematic_);
    // These three boxes stand outside the ducts but exist already: lossBox() makes them along with
    // box 5. The schematic must therefore have asked for box 5 by now, or these pointers would
    // still be null.
    for (int k : {6, 7, 8})
        Lees_[std::size_t(k)]->setMaximumWidth(90);

    // The two fans.
    auto* fans = new QHBoxLayout;
    v->addLayout(fans);
    // The exhaust fan (1) is added before the supply fan (0), so it stands first in the row. The
    // index order stays supply, exhaust in the arrays.
    fans->addWidget(fanFrame(1));
    fans->addWidget(fanFrame(0));
    v->addWidget(temperatureView());

    // The rest of the inputs and the results.
    auto* g = new QGridLayout;
    v->addLayout(g);
    // Lays out one line of the grid: caption, box, unit. The object names matter as well, since
    // open() finds some of these labels by name to hide them.
    auto row = [&](int r, const QString& caption, int text, QWidget* box, int unitText, const QString& unitName) {
        g->addWidget(Named(new QLabel(this), caption, text), r, 0);
        g->addWidget(box, r, 1);
        g->addWidget(Named(new QLabel(this), unitName, unitText), r, 2);
    };
    LowLimit_ = Named(new QLineEdit(this), QStringLiteral("LowLimit"));
    LowLimit_->setMaximumWidth(90);
    row(0, QStringLiteral("LowLimitL_0"), LossTextLowLimit, LowLimit_, LossTextDegrees, QStringLiteral("LowLimitL_1"));
    row(1, QStringLiteral("LowLimitL_2"), LossTextSurroundings, Lees_[6], LossTextShare, QStringLiteral("LeesL_6"));
    row(2, QStringLiteral("Lees07Label"), LossTextSensor, Lees_[7], LossTextShare, QStringLiteral("LeesL_7"));
    row(3, QStringLiteral("Label27"), LossTextSfp, Lees_[8], LossTextSfpUnit, QStringLiteral("Label28"));
    DiffTemp_[10] = Label(this, QStringLiteral("DiffTemp_10"));
    DiffTemp_[11] = Label(this, QStringLiteral("DiffTemp_11"));
    // Label 11 quotes the supply-air temperature the calculation starts from, and label 10 under
    // it shows the calculated temperature at the room.
    g->addWidget(DiffTemp_[11], 0, 3);
    g->addWidget(DiffTemp_[10], 1, 3);
    g->addWidget(helpButton(38), 2, 3, Qt::AlignLeft);
    g->setColumnStretch(3, 1);
    v->addStretch();

    auto* buttons = new QHBoxLayout;
    auto* zero = Named(new QPushButton(this), QStringLiteral("AdvancedZero"), LossTextZero);
    auto* standard = Named(new QPushButton(this), QStringLiteral("AdvancedDefault"), LossTextDefault);
    auto* ok = Named(new QPushButton(this), QStringLiteral("AdvancedOk"), LossTextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("AdvancedCancel"), LossTextCancel);
    cancel->setProperty("CancelsInput", true);
    // The panel as it stands, printed on a sheet; offered when the program prints.
    PrintL_ = Named(new QPushButton(this), QStringLiteral("PrintL"), 7284);
    // Hidden until open() finds a print callback. The callback is tested again at the click, as an
    // empty std::function throws when called.
    PrintL_->setVisible(false);
    connect(PrintL_, &QPushButton::clicked, this, [this] {
        if (print)
            print();
    });
    for (QPushButton* b : {zero, standard, PrintL_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    // Row 0 is the zero preset. The default button reads kind_ at the click, not now, so it takes
    // the row of the system kind the panel was last opened for.
    connect(zero, &QPushButton::clicked, this, [this] { preset(0); });
    connect(standard, &QPushButton::clicked, this, [this] { preset(kind_); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    // A failed check leaves the panel open and nothing is handed over. Otherwise the panel hides
    // first and then passes on its values; the SFP goes separately as text, since values() does
    // not hold it.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (!fields_->checkAll())
            return;
        hide();
        if (accepted)
            accepted(values(), sfpText());
    });

    // Every number is refused on OK when it is none; a share or an efficiency far beyond 100 % (which no
    // fan has) and a negative fan power too. The lowest temperature is any temperature (-99 for none).
    for (int i = 0; i <= 7; ++i)
        fields_->addHeld(Lees_[i], i == 6 ? LossTextSurroundings : i == 7 ? LossTextSensor : LossTextTitle, -1000, 1000);
    fields_->addHeld(Lees_[8], LossTextSfp, input_ranges::FanPower.min, input_ranges::FanPower.max);
    fields_->addHeld(LowLimit_, LossTextLowLimit, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    // Up to 1000 is let through, so an efficiency of 120 passes the check. CalcUnitLosses()
    // therefore has to cope with figures above 100 when it draws the motor's heat arrow.
    for (int f = 0; f < 2; ++f) {
        fields_->addHeld(EngEff_[f], LossTextMotorEff, 0, 1000);
        fields_->addHeld(FanEff_[f], LossTextFanEff, 0, 1000);
    }
    // Created after the other children, so it stacks above them when it is shown over the panel.
    ViewTemp_ = new FanTemperatureRiseTable(texts, this);
    hide();
}

// Without a focus policy a click leaves the focus in the box being edited, so focusedInput_ keeps
// its value. The help callback is looked up at the click and may be set after construction.
QPushButton* UnitLossPanel::helpButton(int k)
{
    auto* b = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("hlp_%1").arg(k));
    b->setProperty("DataText", true);
    b->setFixedWidth(24);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, [this, k] {
        if (help)
            help(k);
    });
    return b;
}

// Builds the view hidden and filled with dashes; open() decides whether it is shown and
// ShowSeTemp() writes the figures. The index ranges of the label arrays are shared with
// ShowSeTemp(), so a change of layout has to be made in both.
QWidget* UnitLossPanel::temperatureView()
{
    // The calculation's temperatures along both air paths, laid out as the ducts above: the exhaust path
    // from the room (right) to the outlet (left) over the supply path from the intake to the room, the
    // differences between the points, heat and cooling under the exchanger and the coil.
    SeTempView_ = new QWidget(this);
    SeTempView_->setObjectName(QStringLiteral("SeTempView"));
    auto* h = new QHBoxLayout(SeTempView_);
    h->setContentsMargins(0, 0, 0, 0);

    auto* frame = Named(new QGroupBox(SeTempView_), QStringLiteral("SeFrame"), LossTextSeeTemp);
    auto* fg = new QGridLayout(frame);
    fg->addWidget(Named(new QLabel(frame), QStringLiteral("Label14"), LossTextOutdoorTemp), 0, 0, 1, 3);
    auto* minus = Named(new QPushButton(QStringLiteral("-"), frame), QStringLiteral("st_0"));
    auto* plus = Named(new QPushButton(QStringLiteral("+"), frame), QStringLiteral("st_1"));
    FtempT_ = Named(new QLineEdit(QStringLiteral("0"), frame), QStringLiteral("FtempT"));
    FtempT_->setMaximumWidth(60);
    for (QPushButton* b : {minus, plus}) {
        b->setProperty("DataText", true);
        b->setFixedWidth(24);
    }
    fg->addWidget(minus, 1, 0);
    fg->addWidget(FtempT_, 1, 1);
    fg->addWidget(plus, 1, 2);
    auto* days = new QButtonGroup(frame);
    for (int k = 0; k < 2; ++k) {
        DayS_[std::size_t(k)] = Named(new QRadioButton(frame), QStringLiteral("DayS_%1").arg(k), k == 0 ? LossTextDay : LossTextNight);
        days->addButton(DayS_[std::size_t(k)], k);
        fg->addWidget(DayS_[std::size_t(k)], 2 + k, 0, 1, 3);
        connect(DayS_[std::size_t(k)], &QRadioButton::clicked, this, [this] { ShowSeTemp(); });
    }
    // Does not start ShowSeTemp(), because clicked is emitted for the user's clicks and not for
    // setChecked(). That is needed here: the value labels ShowSeTemp() writes to are created only
    // further down.
    DayS_[0]->setChecked(true);
    connect(minus, &QPushButton::clicked, this, [this] { st_Click(0); });
    connect(plus, &QPushButton::clicked, this, [this] { st_Click(1); });
    onChange(FtempT_, [this] { ShowSeTemp(); });
    h->addWidget(frame);

    auto value = [this](const QString& name, const QString& colour) {
        auto* l = Named(new QLabel(QStringLiteral("-"), SeTempView_), name);
        l->setProperty("DataText", true);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setMinimumWidth(48);
        l->setStyleSheet(QStringLiteral("background-color: %1").arg(colour));
        return l;
    };
    // The index tells the kind of figure: 0 to 4 temperatures along the supply path, 5 to 7 heat,
    // 8 and 9 cooling, 10 to 13 differences between neighbouring temperatures.
    for (int k = 0; k < 14; ++k)
        Intemp_[std::size_t(k)] = value(QStringLiteral("Intemp_%1").arg(k), k <= 4 ? TemperatureColour
                                                                      : k <= 7 ? HeatColour
                                                                      : k <= 9 ? CoolColour
                                                                               : DeltaColour);
    // The same scheme for the exhaust path: 0 to 3 temperatures, 4 to 6 differences, 7 heat.
    for (int k = 0; k < 8; ++k)
        Uttemp_[std::size_t(k)] = value(QStringLiteral("Uttemp_%1").arg(k), k <= 3 ? TemperatureColour
                                                                     : k <= 6 ? DeltaColour
                                                                              : HeatColour);
    const std::array<QString, 4> legendColours{TemperatureColour, HeatColour, CoolColour, DeltaColour};
    // Labels 0 to 3 hold the rise for four percentages of the fans' work; 4 to 7 are the colour
    // legend under them.
    for (int k = 0; k < 8; ++k) {
        ChTemp_[std::size_t(k)] = value(QStringLiteral("ChTemp_%1").arg(k), k < 4 ? TemperatureColour : legendColours[std::size_t(k - 4)]);
        if (k >= 4) {
            // An invalid QVariant removes the dynamic property that value() has just set. The
            // legend is a real caption, so it gets a text number instead.
            ChTemp_[std::size_t(k)]->setProperty("DataText", QVariant());
            Named(ChTemp_[std::size_t(k)], ChTemp_[std::size_t(k)]->objectName(),
                  std::array<int, 4>{LossTextTemperature, LossTextHeat, LossTextCool, LossTextDeltaT}[std::size_t(k - 4)]);
        }
    }
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(2);
    for (int k = 0; k < 4; ++k) {
        g->addWidget(ChTemp_[std::size_t(k)], 0, 2 * k, 1, 2);
        g->addWidget(ChTemp_[std::size_t(4 + k)], 1, 2 * k, 1, 2);
    }
    // Exhaust: outlet, its difference, after the exchanger, across it, before it, the duct's difference,
    // the room; the exchanger's heat on the exhaust side is not calculated.
    const std::array<int, 5> exhaust{3, 6, 2, 5, 1};
    // The exhaust air runs from right to left, so the indexes fall along the row. Column 3 is the
    // exchanger in both paths, which puts the two differences across it one above the other.
    for (int col = 0; col < 5; ++col)
        g->addWidget(Uttemp_[std::size_t(exhaust[std::size_t(col)])], 2, col);
    g->addWidget(Uttemp_[4], 2, 5, 1, 3);
    g->addWidget(Uttemp_[0], 2, 8);
    // ShowSeTemp() writes labels 0 to 6 only, so this one keeps its dash.
    g->addWidget(Uttemp_[7], 3, 3);
    // Supply: intake, intake duct, before the exchanger, across it, after it, fan section, after the fan,
    // duct to the room, entering the room.
    const std::array<int, 9> supply{0, 10, 1, 11, 2, 12, 3, 13, 4};
    // Temperatures fall in the even columns and the differences in the odd ones, each between the
    // two points it compares: column 3 holds label 11, between labels 1 and 2.
    for (int col = 0; col < 9; ++col)
        g->addWidget(Intemp_[std::size_t(supply[std::size_t(col)])], 4, col);
    g->addWidget(Intemp_[5], 5, 0);
    // Heat goes in row 5 and cooling in row 6, with the exchanger in column 3 and the coil in
    // column 5, each under the difference it belongs to.
    g->addWidget(Intemp_[6], 5, 3);
    g->addWidget(Intemp_[7], 5, 5);
    g->addWidget(Intemp_[8], 6, 3);
    g->addWidget(Intemp_[9], 6, 5);
    h->addLayout(g, 1);
    SeTempView_->hide();
    return SeTempView_;
}

// Defined here, where NumberFields is a complete type, as the unique_ptr that owns it needs for
// deletion.
UnitLossPanel::~UnitLossPanel() = default;

// Called by the schematic for the boxes in the ducts, with the widget that is to hold them. The
// start text is set before the change handler is attached, so building a box calculates nothing.
QLineEdit* UnitLossPanel::lossBox(QWidget* parent, int i)
{
    auto* box = Named(new QLineEdit(QStringLiteral("0"), parent), QStringLiteral("Lees_%1").arg(i));
    box->setMaximumWidth(70);
    box->setAlignment(Qt::AlignCenter);
    box->installEventFilter(this);
    Lees_[std::size_t(i)] = box;
    // Only typing into the box that has the focus recalculates; what code writes into a box does not.
    onChange(box, [this, i] { Lees_Change(i); });
    // The boxes outside the ducts.
    if (i == 5)
        for (int k : {6, 7, 8})
            lossBox(this, k);
    // Boxes 6 to 8 were made by the recursion above, which ends there because only index 5 starts
    // it.
    return box;
}

// Builds the inputs of one fan, 0 for supply and 1 for exhaust. Each fan uses six label numbers,
// so those of the supply fan are 0 to 5 and those of the exhaust fan 6 to 11.
QGroupBox* UnitLossPanel::fanFrame(int fan)
{
    const QString prefix = fan == 0 ? QStringLiteral("InFan_") : QStringLiteral("ExhaustFan_");
    auto* frame = Named(new QGroupBox(this), QStringLiteral("InAirFanFrame_%1").arg(fan),
                        fan == 0 ? LossTextSupplyFan : LossTextExhaustFan);
    InAirFanFrame_[std::size_t(fan)] = frame;
    auto* g = new QGridLayout(frame);
    const int l = fan * 6;
    g->addWidget(Named(new QLabel(frame), QStringLiteral("InAirFanFramel_%1").arg(l), LossTextMotorEff), 0, 0);
    EngEff_[std::size_t(fan)] = Named(new QLineEdit(QStringLiteral("90"), frame), prefix + QStringLiteral("EngEff"));
    g->addWidget(EngEff_[std::size_t(fan)], 0, 1);
    g->addWidget(Percent(frame, QStringLiteral("InAirFanFramel_%1").arg(l + 1)), 0, 2);
    g->addWidget(Named(new QLabel(frame), QStringLiteral("InAirFanFramel_%1").arg(l + 2), LossTextFanEff), 1, 0);
    FanEff_[std::size_t(fan)] = Named(new QLineEdit(QStringLiteral("90"), frame), prefix + QStringLiteral("FanEff"));
    g->addWidget(FanEff_[std::size_t(fan)], 1, 1);
    g->addWidget(Percent(frame, QStringLiteral("InAirFanFramel_%1").arg(l + 3)), 1, 2);
    for (QLineEdit* b : {EngEff_[std::size_t(fan)], FanEff_[std::size_t(fan)]}) {
        b->setMaximumWidth(70);
        // These boxes have no event filter, so filling_ alone decides here. The index 0 only has
        // to differ from 6, the one index CalcUnitLosses() treats differently.
        onChange(b, [this] {
            if (!filling_)
                CalcUnitLosses(0);
        });
    }
    positionLabel_[std::size_t(fan)] =
        Named(new QLabel(frame), QStringLiteral("InAirFanFramel_%1").arg(l + 4), LossTextFanAt);
    g->addWidget(positionLabel_[std::size_t(fan)], 2, 0, 1, 3);
    // Radio buttons under one parent exclude each other by default. The two groups keep position
    // and motor place apart; without them choosing one would clear the other.
    auto* positions = new QButtonGroup(frame);
    auto* ph = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        auto* o = Named(new QRadioButton(frame), prefix + QStringLiteral("position_%1").arg(k),
                        k == 0 ? LossTextBefore : LossTextAfter);
        positions->addButton(o, k);
        position_[std::size_t(fan)][std::size_t(k)] = o;
        ph->addWidget(o);
        onChange(o, [this] {
            if (!filling_)
                CalcUnitLosses(0);
        });
    }
    ph->addStretch();
    g->addLayout(ph, 3, 0, 1, 3);
    g->addWidget(Named(new QLabel(frame), QStringLiteral("InAirFanFramel_%1").arg(l + 5), LossTextMotorAt), 4, 0, 1, 3);
    auto* placements = new QButtonGroup(frame);
    auto* eh = new QHBoxLayout;
    const std::array<int, 3> placeTexts{LossTextInDuct, LossTextHeated, LossTextUnheated};
    for (int k = 0; k < 3; ++k) {
        auto* o = Named(new QRadioButton(frame), prefix + QStringLiteral("EngHeat_%1").arg(k), placeTexts[std::size_t(k)]);
        placements->addButton(o, k);
        EngHeat_[std::size_t(fan)][std::size_t(k)] = o;
        eh->addWidget(o);
        onChange(o, [this] {
            if (!filling_)
                CalcUnitLosses(0);
        });
    }
    eh->addStretch();
    g->addLayout(eh, 5, 0, 1, 3);
    return frame;
}

// Writes a set of values into the inputs, for open() and preset() alike. Box 6 is left out because
// it is calculated from the others, and box 8 because the SFP is not part of these values.
void UnitLossPanel::fill(const ahu::LossPanelValues& v)
{
    // Silences the change handlers, which would otherwise calculate from a mixture of old and new
    // shares.
    filling_ = true;
    for (int i = 0; i <= 5; ++i)
        Lees_[std::size_t(i)]->setText(PlainText(DynamicValue(float(v.ductShares[std::size_t(i)]))));
    Lees_[7]->setText(PlainText(DynamicValue(float(v.afterSensorShare))));
    LowLimit_->setText(PlainText(DynamicValue(float(v.lowLimit))));
    filling_ = false;
    // The fans' efficiencies and motor places are written as typed ones are: each change that the
    // opening makes runs the loss calculation too. Their positions are set without one, as by no mouse.
    const std::array<const ahu::FanInputs*, 2> fans{&v.supply, &v.exhaust};
    for (std::size_t f = 0; f < 2; ++f) {
        // filling_ is off here, so these writes do calculate, from inputs that are only partly
        // filled. Both callers end with CalcUnitLosses(0), which replaces those results by ones
        // from the complete set.
        EngEff_[f]->setText(PlainText(DynamicValue(float(fans[f]->motorEfficiency))));
        FanEff_[f]->setText(PlainText(DynamicValue(float(fans[f]->fanEfficiency))));
        filling_ = true;
        // The clamp keeps the array index valid whatever was stored: a position of 5 selects
        // button 1, and -1 selects button 0.
        position_[f][std::size_t(std::clamp(fans[f]->position, 0, 1))]->setChecked(true);
        filling_ = false;
        EngHeat_[f][std::size_t(std::clamp(fans[f]->placement, 0, 2))]->setChecked(true);
    }
}

// Sets the panel up for one unit and shows it. The callbacks are expected beforehand, as the print
// button's visibility is settled here, and opening_ is kept because captions, the temperature view
// and the fan table read it later.
void UnitLossPanel::open(const LossPanelOpening& o)
{
    opening_ = o;
    PrintL_->setVisible(bool(print));
    ViewTemp_->hide();
    kind_ = o.kind;
    unitSfp_ = o.sfp;
    supplyTemp_ = o.supplyTemp;
    // Must come before fill(), whose writes can run the calculation. With "Lees6" left over, that
    // run would count as typing in box 6 and overwrite the duct shares.
    focusedInput_.clear();
    fill(o.values);
    filling_ = true;
    // The text is taken over as it stands. Runs started by fill() still saw the former SFP; the
    // calculation further down is the first to use this one.
    Lees_[8]->setText(o.sfp);
    filling_ = false;
    // The schematic of the system kind: a unit with two fans draws both ducts, the exchanger only when it
    // recovers heat; the exhaust-air unit only its exhaust duct from the room and its one fan.
    const bool twoFans = kind_ >= 1 && kind_ <= 3;
    // A kind 2 unit with efficiency 0 has two fans and no exchanger: the low limit stays visible,
    // but the choice of fan position goes, as there is nothing to sit before or after.
    const bool exchanger = twoFans && o.efficiency > 0;
    schematic_->layOut(kind_, exchanger);
    InAirFanFrame_[0]->setVisible(kind_ != 4);
    for (QWidget* w : std::initializer_list<QWidget*>{LowLimit_, Lees_[7], DiffTemp_[10], DiffTemp_[11]})
        w->setVisible(twoFans);
    // The labels are found by the names given in the constructor. A name changed there and not
    // here makes findChild() return null, which is dereferenced at once.
    for (const char* name : {"LowLimitL_0", "LowLimitL_1", "Lees07Label", "LeesL_7"})
        findChild<QLabel*>(QString::fromLatin1(name))->setVisible(twoFans);
    // The exhaust-air unit's fan is put at the first position, without a calculation of its own.
    if (kind_ == 4) {
        filling_ = true;
        position_[1][0]->setChecked(true);
        filling_ = false;
    }
    for (std::size_t f = 0; f < 2; ++f) {
        // Kept as the label's text number, so that a change of language keeps the caption chosen.
        positionLabel_[f]->setProperty("Tag", exchanger ? LossTextFanMountedAt : LossTextFanMounted);
        // Hidden buttons keep their state, so values() still returns the position that was filled
        // in.
        for (QRadioButton* b : position_[f])
            b->setVisible(exchanger);
    }
    // From now on followLanguage() may rebuild the captions. Before the first opening there is
    // neither an efficiency nor a supply temperature to quote.
    opened_ = true;
    setPointCaption_ = true;
    // Comes after the loop above, since it reads the text number stored there in each position
    // label's Tag.
    captions();
    findChild<QPushButton*>(QStringLiteral("hlp_38"))->setVisible(twoFans);
    CalcUnitLosses(0);
    SeTempView_->setVisible(o.showTemperatures);
    ShowSeTemp();
    // The panel lies over the whole window, which grows to hold it.
    QWidget* window = parentWidget();
    // expandedTo() takes the larger of each dimension, so the window can grow but not shrink. The
    // panel's geometry is taken after that, to cover the new size.
    window->resize(window->size().expandedTo(sizeHint()));
    setGeometry(window->rect());
    show();
    raise();
}

// Row 0 holds the zero values and the system kinds use the rows of their own number. The SFP box
// is not touched.
void UnitLossPanel::preset(int row)
{
    // The presets fill the panel only, the low limit with "no limit"; OK stores.
    fill(ahu::LossPanelPreset(MakeDetailsDefault(), std::clamp(row, 0, 9)));
    // The supply-air temperature the presets' temperatures start from.
    setPointCaption_ = row != 0;
    // Needs setPointCaption_ to be set already, as it chooses between the two wordings for the
    // supply-air temperature.
    captions();
    DiffTemp_[11]->show();
    // With no box named as typed into, the next calculation takes the preset duct shares as given
    // and derives box 6 from them, not the other way round.
    focusedInput_.clear();
    CalcUnitLosses(0);
}

// Puts together the texts that join a language text with a figure. It relies on open() having
// stored opening_, supplyTemp_ and the labels' Tag.
void UnitLossPanel::captions()
{
    // The exchanger's efficiency under its formula, the fans' position caption, the supply-air temperature.
    schematic_->efficiencyLabel()->setText(texts_.Strings(LossTextRecoveryFormula) + QStringLiteral(" = ") +
                                           opening_.efficiencyText + QStringLiteral(" %"));
    for (QLabel* l : positionLabel_)
        l->setText(texts_.Strings(l->property("Tag").toInt()));
    const QString prefix = setPointCaption_ ? texts_.Strings(LossTextSetPoint) + QLatin1Char(' ')
                                            : texts_.Strings(LossTextSupplyTempIs);
    DiffTemp_[11]->setText(prefix + supplyTemp_ + QStringLiteral("°C"));
}

void UnitLossPanel::followLanguage()
{
    if (!opened_)
        return;
    // The legend of the temperature view joins captions with units too, so ShowSeTemp() has to
    // write it again when the view is in use.
    captions();
    if (opening_.showTemperatures)
        ShowSeTemp();
}

// Collects the inputs as they stand, unchecked, for the calculation and for OK. The fan order,
// supply then exhaust, must match the one in fill(). Share 6 is not returned, because it follows
// from the others.
ahu::LossPanelValues UnitLossPanel::values() const
{
    ahu::LossPanelValues v;
    for (int i = 0; i <= 5; ++i)
        v.ductShares[std::size_t(i)] = Number(Lees_[std::size_t(i)]);
    v.afterSensorShare = Number(Lees_[7]);
    const std::array<ahu::FanInputs*, 2> fans{&v.supply, &v.exhaust};
    for (std::size_t f = 0; f < 2; ++f) {
        fans[f]->motorEfficiency = Number(EngEff_[f]);
        fans[f]->fanEfficiency = Number(FanEff_[f]);
        fans[f]->position = position_[f][0]->isChecked() ? ahu::BeforeExchanger : ahu::AfterExchanger;
        // Button 0, in the duct, is the fallback: it results whenever neither of the other two is
        // checked.
        fans[f]->placement = EngHeat_[f][1]->isChecked() ? ahu::MotorInHeatedSpace
                             : EngHeat_[f][2]->isChecked() ? ahu::MotorInUnheatedSpace
                                                           : ahu::MotorInDuct;
    }
    v.lowLimit = Number(LowLimit_);
    return v;
}

QString UnitLossPanel::sfpText() const { return Lees_[8]->text(); }

// Works in two directions. Normally share 6 is a result and is written into its box; while the
// user types in box 6 it is the input, and the duct shares are rewritten to suit it.
void UnitLossPanel::CalcUnitLosses(int index)
{
    // The test goes by the focus and not by index. The spelling has to match what eventFilter()
    // stores, which has no underscore, unlike the object name.
    const bool typed = focusedInput_ == QLatin1String("Lees6");
    if (index == 6 && !typed)
        return;
    const ahu::LossPanelValues v = values();
    ahu::UnitLossInputs in;
    in.systemKind = kind_;
    in.supply = v.supply;
    in.exhaust = v.exhaust;
    // The callback, when set, gives the unit's SFP as it is now; the text from the opening is only
    // the substitute.
    in.unitSfp = NumValueOrZero(unitSfp ? unitSfp() : unitSfp_);
    in.panelSfp = Number(Lees_[8]);
    for (int i = 0; i <= 7; ++i)
        in.shares[std::size_t(i)] = Number(Lees_[std::size_t(i)]);
    in.supplyAirTemp = NumValueOrZero(supplyTemp_);
    const ahu::UnitLosses out = ahu::CalcUnitLosses(in, typed);
    // The writes below land in boxes whose change handlers lead back to this method.
    filling_ = true;
    if (!typed) {
        // Box 6 is written only when it is not the one being typed in; otherwise the text would
        // change under the user's cursor.
        Lees_[6]->setText(Format(out.shares[6], QStringLiteral("0.0")));
    } else if (kind_ == 4) {
        Lees_[3]->setText(Format(out.shares[3], QStringLiteral("0.00")));
    } else {
        // The boxes are the only store, so rounding stays: a share of 3.333 is written as 3.33,
        // and 3.33 is what the next calculation and OK read.
        for (int i = 0; i <= 5; ++i)
            Lees_[std::size_t(i)]->setText(Format(out.shares[std::size_t(i)], QStringLiteral("0.00")));
    }
    filling_ = false;
    for (int i = 0; i <= 7; ++i)
        DiffTemp_[std::size_t(i)]->setText(Format(out.rise[std::size_t(i)], QStringLiteral("0.00")) + QStringLiteral("°C"));
    // The fans drawn on the side of the exchanger where they sit; the exhaust-air unit's one fan sits in
    // the duct from the room whatever its option says.
    if (kind_ == 4) {
        schematic_->placeFan(1, UnitSchematic::RoomSide);
    } else {
        // The two air streams run in opposite directions, so the same option means opposite sides:
        // after the exchanger is the room side for supply air and the outdoor side for exhaust
        // air.
        schematic_->placeFan(0, v.supply.position == ahu::AfterExchanger ? UnitSchematic::RoomSide : UnitSchematic::OutdoorSide);
        schematic_->placeFan(1, v.exhaust.position == ahu::AfterExchanger ? UnitSchematic::OutdoorSide : UnitSchematic::RoomSide);
        DiffTemp_[6]->setVisible(true);
    }
    DiffTemp_[7]->setVisible(true);
    // A motor outside the duct: its loss, and the arrow of its heat, out of the air (or into it when the
    // efficiency typed is no efficiency at all). The exhaust-air unit leaves them as they are.
    for (int f = 0; f < 2 && kind_ != 4; ++f) {
        QLabel* motor = DiffTemp_[std::size_t(8 + f)];
        // Arrows 0 and 1 point out of the air and 2 and 3 into it, for the supply and the exhaust
        // fan in turn.
        QWidget* out1 = schematic_->findChild<QWidget*>(QStringLiteral("Fange_%1").arg(f));
        QWidget* in1 = schematic_->findChild<QWidget*>(QStringLiteral("Fange_%1").arg(f + 2));
        if (out.motorInDuct[f]) {
            out1->hide();
            motor->hide();
            continue;
        }
        motor->setText(Format(out.motorLoss[f], QStringLiteral("0.00")) + QStringLiteral(" kW/(m³/s)"));
        motor->show();
        const double e = Number(EngEff_[std::size_t(f)]);
        // An efficiency of 90 shows the outward arrow and 120 the inward one. The limits 0 and 100
        // themselves still count as outward.
        const bool intoAir = e < 0 || e > 100;
        in1->setVisible(intoAir);
        out1->setVisible(!intoAir);
    }
    DiffTemp_[10]->setText(Format(out.supplyTempAtRoom, QStringLiteral("0.00")) + QStringLiteral(" °C"));
}

// Both tests are needed by box 6 above all: a write by code that passed as typing would turn the
// direction of the calculation round.
void UnitLossPanel::Lees_Change(int i)
{
    // Only the user's typing recalculates: texts the panel writes itself come back here too.
    if (!filling_ && focusedInput_ == QStringLiteral("Lees%1").arg(i))
        CalcUnitLosses(i);
}

// Fills the temperature view for the outdoor temperature and the day or night chosen. It only
// shows what the opening's callback returns for that class; unsaved changes in the panel's boxes
// are not passed to it.
void UnitLossPanel::ShowSeTemp()
{
    const int c = ahu::OutdoorClassOf(NumValueOrZero(FtempT_->text()));
    // Day is part 1 and night part 2, one more than the radio button's index.
    const int part = DayS_[1]->isChecked() ? 2 : 1;
    const ahu::UnitClassTemperatures t =
        opening_.temperatures ? opening_.temperatures(c, part) : ahu::UnitClassTemperatures{};
    const QString f = QStringLiteral("0.00");
    std::array<double, 14> in{};
    for (std::size_t k = 0; k < 5; ++k)
        in[k] = t.supply[k];
    in[5] = 0;
    in[6] = t.exchangerHeat;
    in[7] = t.coilHeat;
    in[8] = t.exchangerCool;
    in[9] = t.coilCool;
    // Each difference is the later point less the earlier: supply temperatures of 5 before and 14
    // after the exchanger give 9 in label 11.
    for (std::size_t k = 0; k < 4; ++k)
        in[10 + k] = in[k + 1] - in[k];
    for (std::size_t k = 0; k < 14; ++k)
        Intemp_[k]->setText(Format(in[k], f));
    std::array<double, 7> out{};
    for (std::size_t k = 0; k < 4; ++k)
        out[k] = t.exhaust[k];
    // Also later less earlier along the flow, so cooling exhaust air gives a negative figure: 20
    // before and 8 after the exchanger give -12 in label 5.
    for (std::size_t k = 0; k < 3; ++k)
        out[4 + k] = out[k + 1] - out[k];
    for (std::size_t k = 0; k < 7; ++k)
        Uttemp_[k]->setText(Format(out[k], f));
    // The legend says the unit of each kind of figure: temperatures and their differences in °C, the heat
    // and cooling of the exchanger and the coils in W per m² of floor.
    const std::array<int, 4> legend{LossTextTemperature, LossTextHeat, LossTextCool, LossTextDeltaT};
    const std::array<int, 4> units{LossTextDegrees, LossTextPowerUnit, LossTextPowerUnit, LossTextDegrees};
    // Replaces the bare captions from the building of the view by caption and unit together.
    for (std::size_t k = 0; k < 4; ++k)
        ChTemp_[4 + k]->setText(texts_.Strings(legend[k]) + QLatin1Char(' ') + texts_.Strings(units[k]));
    // How many kelvin one per cent of the fans' work stands for.
    const std::array<int, 4> percent{1, 5, 10, 25};
    // With a fan rise of 1.2, the label for 5 per cent reads 5%=0.06 and the one for 25 per cent
    // 25%=0.30.
    for (std::size_t k = 0; k < 4; ++k)
        ChTemp_[k]->setText(QStringLiteral("%1%=").arg(percent[k]) + Format(percent[k] / 100.0 * t.fanRise, f));
}

// Moves the outdoor temperature by half a degree, from 0 to 0.5 or -0.5. Writing the box is
// enough, because its change handler refreshes the view.
void UnitLossPanel::st_Click(int index)
{
    const double step = index == 1 ? 0.5 : -0.5;
    FtempT_->setText(Format(NumValueOrZero(FtempT_->text()) + step, QStringLiteral("0.0")));
}

void UnitLossPanel::Look_Click()
{
    // The flows are those of the opening, but the SFP is read from the box, so the table follows a
    // value not yet confirmed with OK.
    ViewTemp_->open(opening_.maxFlow, opening_.hygieneDay, opening_.hygieneNight, Lees_[8]->text());
}

// Keeps focusedInput_ up to date for the nine share boxes. The text stored on leaving matches none
// of the comparisons, so later writes by code do not count as typing.
bool UnitLossPanel::eventFilter(QObject* o, QEvent* e)
{
    for (int i = 0; i <= 8; ++i) {
        if (o != Lees_[std::size_t(i)])
            continue;
        if (e->type() == QEvent::FocusIn)
            focusedInput_ = QStringLiteral("Lees%1").arg(i);
        else if (e->type() == QEvent::FocusOut)
            focusedInput_ = QStringLiteral("unset %1").arg(i);
    }
    // The event is only watched; passing it on lets the box handle its focus as usual.
    return QFrame::eventFilter(o, e);
}

}  // namespace kr7
