/*
 * Edits a heat-production system in a working copy, work_, which OkGen_Click copies into the
 * project's model and Cancelgen_Click abandons. The main page and four panels share one stacked
 * layout; a panel fills its own buffers when it opens, and its OK moves them into work_. Form_Load
 * must run before use, since the constructor only builds the controls around an empty model.
 * SystemOption_Click is the common refresh: it fits the units to the chosen system, runs the
 * calculation and shows the matching table. loading_ mutes the option and advanced handlers while
 * code sets their boxes.
 */
#include "input/heatproduction/system_window.h"

#include "input/heatproduction/priority_list.h"
#include "input/heatproduction/supply_curve_chart.h"
#include "input/heatproduction/system_print.h"
#include "input/heatproduction/unit_panel.h"
#include "model/heatproduction/heat_supply_files.h"
#include "model/heatproduction/prim_energy_data_fuel.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/unit_curves.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "core/ui/screen_fit.h"
#include "model/project/input_ranges.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

constexpr int TextCaption = 2834;  // "systems"
constexpr int TextSelectHeatPump = 5871;
constexpr int TextAdvanced = 7841;     // the simple panel's button
constexpr int TextAdvancedBox = 2833;  // the window's check box
constexpr int TextSystem = 7842;
constexpr int TextOptions[3] = {7843, 7844, 7845};
constexpr int TextUnitCount = 7846;
constexpr int TextSameFuel = 7847;
constexpr int TextBuilding = 7848;
constexpr int TextCurveButtons[3] = {7849, 7850, 7851};
constexpr int TextProperties = 7853;
constexpr int TextCircuits[2] = {7855, 7856};
constexpr int TextMinRow = 7877;  // Min utetemp [0C]
constexpr int TextMaxRow = 7878;  // Max utetemp [0C]
constexpr int TextBreakRow = 7859;
constexpr int TextBreakCount = 7860;
constexpr int TextSupply = 7861;
constexpr int TextReturn = 7862;
constexpr int TextOutdoor = 7863;
constexpr int TextLowConst = 7864;
constexpr int TextHighConst = 7865;
constexpr int TextShowReturn = 7866;
constexpr int TextNotInOrder = 7867;
constexpr int TextWaterTitle = 7868;
constexpr int TextWaterSupply = 7869;
constexpr int TextDegrees = 7870;
constexpr int TextFuel = 7872;
constexpr int TextEfficiency = 7873;
constexpr int TextSortSeeSystem1 = 7875;
constexpr int TextShownUnit = 7876;
constexpr int TextDesignation = 9020;
constexpr int TextPowerPoints = 9021;
constexpr int TextEfficiencyPoints = 9022;
// In the order of the table rows: produced energy by day, by night and in total, then fuel
// likewise. The last one also heads the row for the fuel of all units together; tables 2 and 3
// replace it in their blocks with a caption that names the system.
constexpr int TextRowCaptions[6] = {7893, 7894, 7895, 7896, 7897, 7898};
constexpr int TextFuelOfSystem = 7899;
constexpr int TextUpdate = 7950;
constexpr int TextChangeSys = 7951;
constexpr int TextDayAndNight = 7952;
constexpr int TextRecalculate = 7953;
// Column captions: ventilation, radiators, hot water, total.
constexpr int TextColumns[4] = {9040, 9039, 9041, 2872};
constexpr int TextWhPerM2 = 6626;  // "Wh/m2": the model's energies per m² of floor
constexpr int TextFetchUnit = 7954;
constexpr int TextStoreUnit = 7955;
constexpr int TextNoFileLoaded = 7956;
constexpr int TextFetchTitle = 7957;
constexpr int TextStoreTitle = 7958;
constexpr int TextHeatPlantFiles = 7959;
constexpr int TextAllFiles = 7828;
constexpr int TextNoFileSaved = 9010;
constexpr int TextReplaceFile = 2359;
constexpr int TextFuelUnit = 5910;
constexpr int TextSimpleInput = 5909;
constexpr int TextChange = 3625;
constexpr int TextBaseLoad = 5911;
constexpr int TextPeakLoad = 5912;
constexpr int TextNew = 5913;
constexpr int TextDash = 3342;
constexpr int TextUnlimited = 5885;
constexpr int TextTestTemperature = 5902;
constexpr int TextKW = 3932;
constexpr int TextPrint = 7284;
constexpr int TextOk = 16;
constexpr int TextCancel = 15;

// The model holds at most this many units.
constexpr int MaxUnits = 25;
// Temperatures of the curves, °C: any temperature.
constexpr double MinCurveTemp = input_ranges::AnyFinite.min, MaxCurveTemp = input_ranges::AnyFinite.max;

QString numberText(float v) { return PlainText(DynamicValue(v)); }

QPushButton* button(QWidget* parent, const QString& name, int text)
{
    return Named(new QPushButton(parent), name, text);
}

}  // namespace

System::System(SystemWindowContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("System"));
    setProperty("Tag", TextCaption);
    // The number fields' getters and setters reach through work_, so an empty model stands here
    // until Form_Load puts a copy of the project's in its place.
    work_ = std::make_shared<Primärenergi>();
    build();
    SetFormLanguageTexts(*this, c_.texts);
}

// Destroying the unique_ptr members needs the complete types Systemprint and PrimärEnergiUnits,
// which this file includes.
System::~System() = default;

void System::build()
{
    // The advanced panel comes first: the simple panel shows the same priority list.
    unitPanel_ = new UnitPanel(c_.texts, c_.prompt);
    // A stacked layout shows the first page added to it, so the main page opens without a call to
    // hidePanel.
    pages_ = new QStackedLayout(this);
    pages_->addWidget(main_ = buildMain());
    pages_->addWidget(simple_ = buildSimplePanel());
    pages_->addWidget(advanced_ = buildAdvancedPanel());
    pages_->addWidget(curvePanel_ = buildCurvePanel());
    pages_->addWidget(waterPanel_ = buildWaterPanel());
}

QWidget* System::buildMain()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Main"));
    auto* layout = new QVBoxLayout(page);
    Advanced_ = Named(new QCheckBox(page), QStringLiteral("Advanced"), TextAdvancedBox);
    layout->addWidget(Advanced_);
    onClick(Advanced_, [this] {
        if (!loading_)
            Advanced_Click();
    });

    SystemFrame_ = Named(new QGroupBox(page), QStringLiteral("SystemFrame"), TextSystem);
    auto* frame = new QGridLayout(SystemFrame_);
    for (int i = 0; i < 3; ++i) {
        SystemOption_[std::size_t(i)] =
            Named(new QRadioButton(SystemFrame_), QStringLiteral("SystemOption_%1").arg(i), TextOptions[i]);
        frame->addWidget(SystemOption_[std::size_t(i)], i, 0, 1, 2);
        // A change of option toggles two buttons, one off and one on. Testing on lets just the
        // newly chosen one act, and loading_ keeps out changes made by code.
        connect(SystemOption_[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !loading_)
                SystemOption_Click(i);
        });
    }
    // The one-source system is chosen until a unit count of 1 to 3 chooses its own; a count of four or
    // more leaves the choice as it stands.
    loading_ = true;
    SystemOption_[0]->setChecked(true);
    loading_ = false;
    frame->addWidget(Named(new QLabel(SystemFrame_), QStringLiteral("UnitNrLabel"), TextUnitCount), 3, 0);
    UnitNr_ = Named(new QLineEdit(SystemFrame_), QStringLiteral("UnitNr"));
    UnitNr_->setMaximumWidth(60);
    frame->addWidget(UnitNr_, 3, 1);
    layout->addWidget(SystemFrame_);
    SamePrimEnergi_ = Named(new QCheckBox(page), QStringLiteral("SamePrimEnergi"), TextSameFuel);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(SamePrimEnergi_);
    layout->addLayout(boxes);
    onClick(SamePrimEnergi_, [this] { SamePrimEnergi_Click(); });

    fields_ = new NumberFields(c_.prompt, c_.texts, this);
    fields_->add(
        UnitNr_, TextUnitCount, 1, MaxUnits, [this] { return double(work_->UnitNr); },
        [this](double v) { work_->UnitNr = std::int16_t(std::lround(v)); });
    // The count is taken when the user leaves the box or presses Enter, not at each key, so typing
    // 12 does not pass through a system of one unit.
    connect(UnitNr_, &QLineEdit::editingFinished, this, [this] { UnitNr_Change(); });

    DayAndNight_ = Named(new QCheckBox(page), QStringLiteral("DayAndNight"), TextDayAndNight);
    DayAndNight_->setChecked(true);
    boxes->addWidget(DayAndNight_);
    boxes->addStretch(1);
    onClick(DayAndNight_, [this] { DayAndNight_Click(); });

    // The tables: one, two or any number of units; beside them the base-load and peak-load rows and the
    // unit choice, so that the window keeps within a small screen's height.
    auto* middle = new QHBoxLayout;
    auto* tablesColumn = new QVBoxLayout;
    auto* side = new QVBoxLayout;
    middle->addLayout(tablesColumn, 1);
    middle->addLayout(side);
    layout->addLayout(middle);
    for (int t = 1; t <= 3; ++t) {
        // The tables are stacked in one column and SystemOption_Click shows at most one. The
        // selector of the lower block, SelSys3_ and SelSys3Scroll_, is made with the third table;
        // code that needs it must run after this loop.
        tables_[std::size_t(t - 1)] = buildTable(t, page);
        tablesColumn->addWidget(tables_[std::size_t(t - 1)]);
    }

    auto* building = Building_ = Named(new QGroupBox(page), QStringLiteral("Building"), TextBuilding);
    auto* b = new QHBoxLayout(building);
    for (int i = 0; i < 3; ++i) {
        auto* open = button(building, QStringLiteral("Framledninsopt_%1").arg(i), TextCurveButtons[i]);
        b->addWidget(open);
        onClick(open, [this, i] { Framledninsopt_Click(i); });
    }
    auto* print = button(building, QStringLiteral("PrintBuild"), TextPrint);
    b->addWidget(print);
    onClick(print, [this] { PrintBuild_Click(); });
    layout->addWidget(building);

    // The base-load and peak-load rows of a two-source system, with their unit choice.
    Simples_ = Named(new QGroupBox(page), QStringLiteral("Simples"));
    auto* simples = new QGridLayout(Simples_);
    for (int i = 0; i < 2; ++i) {
        simples->addWidget(Named(new QLabel(Simples_), QStringLiteral("SimplesL_%1").arg(i), i == 0 ? TextBaseLoad : TextPeakLoad), i, 0);
        auto* change = button(Simples_, QStringLiteral("Change_%1").arg(i), TextChange);
        simples->addWidget(change, i, 1);
        onClick(change, [this, i] { Change_Click(i); });
    }
    auto* simplesProps = button(Simples_, QStringLiteral("UnitOptionSet_1"), TextProperties);
    simples->addWidget(simplesProps, 0, 2);
    // The button passes index 1, which UnitOptionSet_Click turns into unit 1, the base-load unit.
    onClick(simplesProps, [this] { UnitOptionSet_Click(1); });
    side->addWidget(Simples_);
    Simples_->hide();

    // The unit choice: a new unit or one of the stored units; hidden until a row's "Ändra" opens it.
    ChangeFrame_ = Named(new QGroupBox(page), QStringLiteral("ChangeFrame"));
    auto* change = new QVBoxLayout(ChangeFrame_);
    BaseEnergyProd_ = Named(new QListWidget(ChangeFrame_), QStringLiteral("BaseEnergyProd"));
    BaseEnergyProd_->setProperty("DataText", true);
    BaseEnergyProd_->setMaximumHeight(120);
    change->addWidget(BaseEnergyProd_);
    auto* changeButtons = new QHBoxLayout;
    changeButtons->addStretch(1);
    ChangeOk_ = button(ChangeFrame_, QStringLiteral("ChangeOk"), TextOk);
    auto* changeCancel = button(ChangeFrame_, QStringLiteral("ChangeCancel"), TextCancel);
    changeButtons->addWidget(ChangeOk_);
    changeButtons->addWidget(changeCancel);
    change->addLayout(changeButtons);
    onClick(ChangeOk_, [this] { ChangeOk_Click(); });
    onClick(changeCancel, [this] { ChangeCancel_Click(); });
    // Row 0 of this list stands for a new unit and each later row for a stored file. The selection
    // drives the OK button, and a double click does the same as pressing it.
    connect(BaseEnergyProd_, &QListWidget::itemSelectionChanged, this, [this] { BaseEnergyProd_Click(); });
    connect(BaseEnergyProd_, &QListWidget::itemDoubleClicked, this, [this] { ChangeOk_Click(); });
    side->addWidget(ChangeFrame_);
    side->addStretch(1);
    ChangeFrame_->hide();

    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* recalc = button(page, QStringLiteral("Command1"), TextRecalculate);
    buttons->addWidget(recalc);
    onClick(recalc, [this] { Command1_Click(); });
    buttons->addStretch(1);
    auto* ok = button(page, QStringLiteral("OkGen"), TextOk);
    auto* cancel = button(page, QStringLiteral("Cancelgen"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    onClick(ok, [this] { OkGen_Click(); });
    onClick(cancel, [this] { Cancelgen_Click(); });
    return page;
}

QWidget* System::buildSimplePanel()
{
    auto* panel = Named(new QGroupBox(this), QStringLiteral("UnitOptionSim"));
    auto* grid = new QGridLayout(panel);
    idtext0_ = Named(new QLabel(panel), QStringLiteral("idtext_0"));
    idtext0_->setProperty("DataText", true);
    grid->addWidget(idtext0_, 0, 0, 1, 4);
    grid->addWidget(Named(new QLabel(panel), QStringLiteral("OptionLabel_1"), TextDesignation), 1, 0);
    name_ = Named(new QLineEdit(panel), QStringLiteral("OptionText_1"));
    grid->addWidget(name_, 1, 1, 1, 3);
    grid->addWidget(Named(new QLabel(panel), QStringLiteral("OptionLabel_2"), TextFuel), 2, 0);
    fuel_ = Named(new QLineEdit(panel), QStringLiteral("OptionText_2"));
    grid->addWidget(fuel_, 2, 1);
    fuelSortSimL_ = Named(new QLabel(panel), QStringLiteral("FuelSortsimL"), TextFuelUnit);
    grid->addWidget(fuelSortSimL_, 2, 2);
    fuelSortSim_ = Named(new QLineEdit(panel), QStringLiteral("FuelSortsim"));
    fuelSortSim_->setMaximumWidth(80);
    grid->addWidget(fuelSortSim_, 2, 3);
    connect(fuelSortSim_, &QLineEdit::textChanged, this, [this] { FuelSortsim_Change(); });
    hidesort0_ = Named(new QLabel(panel), QStringLiteral("HidesortL_0"), TextSortSeeSystem1);
    // This note shares the cells of the fuel boxes. coverFuel shows either the one or the other,
    // so they do not lie on top of each other.
    grid->addWidget(hidesort0_, 2, 1, 1, 3);
    hidesort0_->hide();
    grid->addWidget(Named(new QLabel(panel), QStringLiteral("SEffisimLabel"), TextEfficiency), 3, 0);
    SEffisim_ = Named(new QLineEdit(panel), QStringLiteral("SEffisim"));
    grid->addWidget(SEffisim_, 3, 1);
    SEffisiml_ = Named(new QLabel(panel), QStringLiteral("SEffisiml"), TextDash);
    grid->addWidget(SEffisiml_, 3, 2);
    simpleFields_ = new NumberFields(c_.prompt, c_.texts, this);
    // The efficiency is edited in simpleEffi_, not in the unit, so that the panel's Cancel has
    // nothing to undo. UnitOptionOkSim_Click copies it into the unit.
    simpleFields_->add(
        SEffisim_, TextEfficiency, input_ranges::UnitEfficiency.min, input_ranges::UnitEfficiency.max, [this] { return double(simpleEffi_); },
        [this](double v) { simpleEffi_ = float(v); }, [](double v) { return numberText(float(v)); });
    // Rows 3 to 5 are the second copy of the list that belongs to the advanced panel. unitPanel_
    // must therefore exist before this method runs.
    grid->addWidget(unitPanel_->priority().buildRows(3, panel), 4, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    auto* advanced = button(panel, QStringLiteral("Avancerat"), TextAdvanced);
    buttons->addWidget(advanced);
    onClick(advanced, [this] { Avancerat_Click(); });
    buttons->addStretch(1);
    auto* ok = button(panel, QStringLiteral("UnitOptionOkSim"), TextOk);
    auto* cancel = button(panel, QStringLiteral("UnitOptionCancelSim"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 4);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);
    onClick(ok, [this] { UnitOptionOkSim_Click(); });
    onClick(cancel, [this] { UnitOptionCancel_Click(); });
    return panel;
}

// Wraps the unit panel in a scroll area, adds the buttons and registers the number boxes that are
// checked. Every box is looked up by its object name in unitPanel_, so a box renamed there must be
// renamed here too.
QWidget* System::buildAdvancedPanel()
{
    auto* holder = Named(new QWidget(this), QStringLiteral("UnitOptionHolder"));
    auto* layout = new QVBoxLayout(holder);
    idtext1_ = Named(new QLabel(holder), QStringLiteral("idtext_1"));
    idtext1_->setProperty("DataText", true);
    layout->addWidget(idtext1_);
    auto* scroll = new QScrollArea(holder);
    scroll->setWidgetResizable(true);
    scroll->setWidget(unitPanel_);
    layout->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = button(holder, QStringLiteral("UnitOptionOk"), TextOk);
    auto* cancel = button(holder, QStringLiteral("UnitOptionCancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    onClick(ok, [this] { UnitOptionOk_Click(); });
    onClick(cancel, [this] { UnitOptionCancel_Click(); });
    auto* fetch = button(holder, QStringLiteral("LoadPrimSource"), TextFetchUnit);
    auto* store = button(holder, QStringLiteral("SavePrimSource"), TextStoreUnit);
    auto* toSimple = button(holder, QStringLiteral("simple"), TextSimpleInput);
    // Each insertion at position 0 pushes the earlier ones to the right. Together with the heat
    // pump button below, the row ends up as heat pump choice, simple input, fetch, store, a gap,
    // OK and Cancel.
    buttons->insertWidget(0, store);
    buttons->insertWidget(0, fetch);
    buttons->insertWidget(0, toSimple);
    onClick(toSimple, [this] { simple_Click(); });
    unitPanel_->onTest = [this](bool power) { power ? TestPC_Click() : TestEC_Click(); };
    onClick(fetch, [this] { LoadPrimSource_Click(); });
    auto* selectHeatPump = button(holder, QStringLiteral("selectheatpump"), TextSelectHeatPump);
    buttons->insertWidget(0, selectHeatPump);
    // The choice of a heat pump is an optional callback. Without it the button stays in its place
    // but is disabled and explains itself in its tooltip.
    if (c_.selectHeatPump)
        onClick(selectHeatPump, [this] { c_.selectHeatPump(); });
    else {
        selectHeatPump->setEnabled(false);
        selectHeatPump->setProperty("ComesLater", true);
        selectHeatPump->setToolTip(c_.texts.Strings(8200));
    }
    onClick(store, [this] { SavePrimSource_Click(); });
    // A curve holds at most 255 points: a larger count is refused, not cut.
    advancedFields_ = new NumberFields(c_.prompt, c_.texts, this);
    // Held fields are given a range but no getter or setter: they are checked here, and their
    // contents reach the unit through GetDataFromForm.
    advancedFields_->addHeld(unitPanel_->findChild<QLineEdit*>(QStringLiteral("NrOfPointP")), TextPowerPoints, 0, 255);
    advancedFields_->addHeld(unitPanel_->findChild<QLineEdit*>(QStringLiteral("NrOfPointE")), TextEfficiencyPoints, 0, 255);
    // The panel's other number boxes: a text that is no number in range ("1e400", letters) is refused
    // with its message on leaving the box or on the panel's OK, instead of being read as 0. A box is
    // named by the caption beside it, which follows the curve's kind.
    const auto captionOf = [this](QStringList names) {
        // The returned function looks the captions up each time it is called, not when the field
        // is registered, so a message quotes the caption as it reads at that moment. A name is
        // tried as a label, then as a button, then as a group box; one that fits none adds
        // nothing.
        return [this, names = std::move(names)](const Texts&) {
            QStringList parts;
            for (const QString& n : names)
                if (const auto* l = unitPanel_->findChild<QLabel*>(n))
                    parts << l->text();
                else if (const auto* b = unitPanel_->findChild<QAbstractButton*>(n))
                    parts << b->text();
                else if (const auto* g = unitPanel_->findChild<QGroupBox*>(n))
                    parts << g->title();
            return NumberFields::withoutAccelerators(parts.join(QLatin1Char(' ')));
        };
    };
    // Registers a box by name; a name that the unit panel does not have is passed over.
    const auto held = [this](const QString& name, NumberFields::Namer namer, double min, double max) {
        if (auto* box = unitPanel_->findChild<QLineEdit*>(name))
            advancedFields_->addHeld(box, std::move(namer), min, max);
    };
    // Any figure a Single holds: a power, an efficiency or a limit of any size is the unit's own.
    constexpr double MaxFigure = input_ranges::SingleMax;
    for (const QString& s : {QStringLiteral("P"), QStringLiteral("E")})
        for (int r = 0; r < 3; ++r) {
            // For P and row 1 this yields the boxes MTempP_1 and MPower_1, captioned by MTempPL_1
            // and MPowerL_1, each followed by the row's number label TempNrP_1. For E the value
            // box is MEffi_1 instead.
            const QString nr = QStringLiteral("TempNr%1_%2").arg(s).arg(r);
            held(QStringLiteral("MTemp%1_%2").arg(s).arg(r), captionOf({QStringLiteral("MTemp%1L_%2").arg(s).arg(r), nr}),
                 -MaxFigure, MaxFigure);
            const QString value = s == QLatin1String("P") ? QStringLiteral("MPower") : QStringLiteral("MEffi");
            held(QStringLiteral("%1_%2").arg(value).arg(r), captionOf({QStringLiteral("%1L_%2").arg(value).arg(r), nr}),
                 -MaxFigure, MaxFigure);
        }
    held(QStringLiteral("PPower"), captionOf({QStringLiteral("PPowerL_0")}), -MaxFigure, MaxFigure);
    held(QStringLiteral("SEffi"), captionOf({QStringLiteral("PEffiL_0")}), -MaxFigure, MaxFigure);
    for (const QString& w : {QStringLiteral("Power"), QStringLiteral("Effi")}) {
        // The temperature box at a curve's end has the curve's letter as its suffix. For Power and
        // Min the three boxes are MinPower, MinPowerTemp and MinPowerTempP, named in messages by
        // MinPowerCH, MinPowerTempCH and MinPowerCHL_3.
        const QString end = w == QLatin1String("Power") ? QStringLiteral("P") : QStringLiteral("E");
        for (const QString& side : {QStringLiteral("Min"), QStringLiteral("Max")}) {
            held(side + w, captionOf({side + w + QStringLiteral("CH")}), -MaxFigure, MaxFigure);
            held(side + w + QStringLiteral("Temp"), captionOf({side + w + QStringLiteral("TempCH")}), -MaxFigure, MaxFigure);
            held(side + w + QStringLiteral("Temp") + end, captionOf({side + w + QStringLiteral("CHL_3")}), -MaxFigure,
                 MaxFigure);
        }
    }
    held(QStringLiteral("AckEnergi"), captionOf({QStringLiteral("AckEnergiL")}), -MaxFigure, MaxFigure);
    // A collector's direction and tilt: any angle.
    held(QStringLiteral("RiktningDegree"), captionOf({QStringLiteral("DirectionFrame")}), input_ranges::AnyFinite.min,
         input_ranges::AnyFinite.max);
    held(QStringLiteral("InclinationDegree"), captionOf({QStringLiteral("InclinationFrame")}), input_ranges::AnyFinite.min,
         input_ranges::AnyFinite.max);
    // The x values of the two curve tests, checked when a test runs.
    testFields_ = new NumberFields(c_.prompt, c_.texts, this);
    // Both test boxes start at 0, so a test can be run before anything is typed. They have a field
    // group of their own: a bad test value does not stop the panel's OK, which checks
    // advancedFields_.
    for (const char* name : {"testp", "teste"}) {
        auto* box = unitPanel_->findChild<QLineEdit*>(QString::fromLatin1(name));
        box->setText(QStringLiteral("0"));
        testFields_->addHeld(box, TextTestTemperature, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    }
    return holder;
}

// Builds the editor that both circuits share. All boxes work on the buffer curve_, whose first
// index is the quantity (1 outdoor, 2 supply, 3 return) and whose second is the point: 0 the
// minimum, -1 the maximum and 1 to 256 the break points.
QWidget* System::buildCurvePanel()
{
    auto* panel = Named(new QGroupBox(this), QStringLiteral("FramledningOptions"));
    auto* grid = new QGridLayout(panel);
    Namv_ = Named(new QLabel(panel), QStringLiteral("Namv"));
    grid->addWidget(Namv_, 0, 0, 1, 7);
    // A heading over its box and the box's unit, so that the unit stays beside the box.
    grid->addWidget(Named(new QLabel(panel), QStringLiteral("OutDC"), TextOutdoor), 1, 1, 1, 2);
    grid->addWidget(Named(new QLabel(panel), QStringLiteral("Framlc"), TextSupply), 1, 3, 1, 2);
    ReturC_ = Named(new QLabel(panel), QStringLiteral("ReturC"), TextReturn);
    grid->addWidget(ReturC_, 1, 5, 1, 2);
    // The separator before the return column shows and hides with it.
    Line2_ = Named(new QFrame(panel), QStringLiteral("Line2"));
    Line2_->setFrameShape(QFrame::VLine);
    grid->addWidget(Line2_, 1, 5, 4, 1, Qt::AlignLeft);
    // Rows: 0 the minimum point, 1 the chosen break point, 2 the maximum point.
    const int rowLabel[3] = {0, 2, 1};
    const int rowText[3] = {TextMinRow, TextBreakRow, TextMaxRow};
    curveFields_ = new NumberFields(c_.prompt, c_.texts, this);
    for (int row = 0; row < 3; ++row) {
        auto* label = Named(new QLabel(panel), QStringLiteral("FrLeLabel_%1").arg(rowLabel[row]), rowText[row]);
        // The captions are numbered 0, 2, 1 from top to bottom while the boxes are numbered by
        // row. The break point's caption is thus FrLeLabel_[2], next to boxes with index 1.
        FrLeLabel_[std::size_t(rowLabel[row])] = label;
        grid->addWidget(label, 2 + row, 0);
        std::array<QLineEdit*, 3>* columns[3] = {&OutDTemp_, &FramTemp_, &ReturTemp_};
        static const char* const names[3] = {"OutDTemp", "FramTemp", "ReturTemp"};
        // Static because the caption function below reads it long after this method has returned;
        // rowText is a local and is captured by copy for the same reason.
        static const int nameTexts[3] = {TextOutdoor, TextSupply, TextReturn};
        for (int col = 0; col < 3; ++col) {
            auto* box = Named(new QLineEdit(panel), QStringLiteral("%1_%2").arg(QString::fromLatin1(names[col])).arg(row));
            box->setMaximumWidth(70);
            (*columns[col])[std::size_t(row)] = box;
            grid->addWidget(box, 2 + row, 1 + 2 * col);
            auto* unit = Named(new QLabel(panel), QStringLiteral("Sort_%1").arg(3 * row + col), TextDegrees);
            // Units are numbered three to a row: 3, 4 and 5 belong to the break point, and 2, 5
            // and 8 to the return column. The methods that show and hide parts of the panel rely
            // on these numbers.
            Sort_[std::size_t(3 * row + col)] = unit;
            grid->addWidget(unit, 2 + row, 2 + 2 * col);
            const int quantity = col + 1;
            // Turns a row into its point in curve_. The middle row asks the scroll bar at each
            // call, so one set of boxes serves every break point. The bar is made further down, so
            // this must not be called while the rows are being built.
            const auto point = [this, row] { return row == 0 ? 0 : row == 2 ? -1 : VScroll2_->value(); };
            curveFields_->add(
                box,
                [row, col, rowText](const Texts& t) {
                    return t.Strings(rowText[row]) + QStringLiteral(", ") + t.Strings(nameTexts[col]);
                },
                MinCurveTemp, MaxCurveTemp, [this, quantity, point] { return double(curve_(quantity, point())); },
                [this, quantity, point](double v) { curve_(quantity, point()) = float(v); },
                [](double v) { return numberText(float(v)); });
            // On leaving a box its own text is checked first; the other boxes of the panel are
            // accepted only when that one passes.
            connect(box, &QLineEdit::editingFinished, this, [this, box] {
                if (curveFields_->check(box))
                    curveFields_->acceptAll();
            });
            // The chart follows every keystroke that reads as a temperature.
            connect(box, &QLineEdit::textChanged, this, [this, box, quantity, point] {
                // A text that does not read as a temperature, such as a lone minus sign, leaves
                // the last good value in curve_. Since the value is stored at once, it is in the
                // buffer before the scroll bar moves on to another break point.
                if (const auto v = ReadNumberField(box->text(), MinCurveTemp, MaxCurveTemp))
                    curve_(quantity, point()) = float(*v);
                DrawFramledning();
            });
        }
    }
    Snnr_ = Named(new QLabel(panel), QStringLiteral("Snnr"));
    Snnr_->setProperty("DataText", true);
    grid->addWidget(Snnr_, 3, 7);
    VScroll2_ = Named(new QScrollBar(Qt::Vertical, panel), QStringLiteral("VScroll2"));
    // Raising the lower limit moves the bar's value from 0 to 1. This is done before the signal is
    // connected, so that no break point is written into the boxes while the panel is half built.
    VScroll2_->setRange(1, 1);
    grid->addWidget(VScroll2_, 3, 8);
    connect(VScroll2_, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
    LowConst_ = Named(new QCheckBox(panel), QStringLiteral("LowConst"), TextLowConst);
    grid->addWidget(LowConst_, 2, 9);
    HighConst_ = Named(new QCheckBox(panel), QStringLiteral("HighConst"), TextHighConst);
    grid->addWidget(HighConst_, 4, 9);
    grid->addWidget(Named(new QLabel(panel), QStringLiteral("Label27"), TextBreakCount), 5, 0, 1, 4);
    FramLedningsBryt_ = Named(new QLineEdit(panel), QStringLiteral("FramLedningsBryt"));
    FramLedningsBryt_->setMaximumWidth(60);
    grid->addWidget(FramLedningsBryt_, 5, 5);
    // The upper limit of 256 matches the highest slot that Framledninsopt_Click copies into
    // curve_.
    curveFields_->addHeld(FramLedningsBryt_, TextBreakCount, 0, 256);
    connect(FramLedningsBryt_, &QLineEdit::editingFinished, this, [this] {
        if (curveFields_->check(FramLedningsBryt_))
            FramLedningsBryt_Change();
    });
    // Every change of the count that reads as one shows its rows at once; a text that is none is told on
    // leaving the box.
    connect(FramLedningsBryt_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (ReadNumberField(text, 0, 256))
            FramLedningsBryt_Change();
    });
    ReturShow_ = Named(new QCheckBox(panel), QStringLiteral("ReturShow"), TextShowReturn);
    grid->addWidget(ReturShow_, 6, 0, 1, 4);
    // The option hides boxes without clearing them: the return temperatures stay in curve_ and
    // come back when it is ticked again.
    onClick(ReturShow_, [this] {
        showReturnColumn();
        DrawFramledning();
    });
    onClick(LowConst_, [this] { DrawFramledning(); });
    onClick(HighConst_, [this] { DrawFramledning(); });
    MyChartFra_ = Named(new SupplyCurveChart(c_.texts, panel), QStringLiteral("MyChartFra"));
    grid->addWidget(MyChartFra_, 0, 10, 8, 1);
    grid->setColumnStretch(10, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = button(panel, QStringLiteral("FramledningOk"), TextOk);
    auto* cancel = button(panel, QStringLiteral("FramledningCancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 7, 0, 1, 10);
    grid->setRowStretch(8, 1);
    onClick(ok, [this] { FramledningOk_Click(); });
    onClick(cancel, [this] { FramledningCancel_Click(); });
    return panel;
}

QWidget* System::buildWaterPanel()
{
    auto* panel = Named(new QGroupBox(this), QStringLiteral("FramleldningWaterOptions"));
    auto* grid = new QGridLayout(panel);
    grid->addWidget(Named(new QLabel(panel), QStringLiteral("Label1"), TextWaterTitle), 0, 0, 1, 3);
    grid->addWidget(Named(new QLabel(panel), QStringLiteral("Label2"), TextWaterSupply), 1, 0);
    FramWater_ = Named(new QLineEdit(panel), QStringLiteral("FramWater"));
    FramWater_->setMaximumWidth(70);
    grid->addWidget(FramWater_, 1, 1);
    grid->addWidget(Named(new QLabel(panel), QStringLiteral("Sort_9"), TextDegrees), 1, 2);
    waterFields_ = new NumberFields(c_.prompt, c_.texts, this);
    // The box edits water_, which Framledninsopt_Click loads and FramWaterOk_Click stores, so
    // Cancel leaves the working copy as it was.
    waterFields_->add(
        FramWater_, TextWaterSupply, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, [this] { return double(water_); }, [this](double v) { water_ = float(v); },
        [](double v) { return numberText(float(v)); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = button(panel, QStringLiteral("FramWaterOk"), TextOk);
    auto* cancel = button(panel, QStringLiteral("FramWaterCancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0, 1, 3);
    grid->setRowStretch(3, 1);
    // The box beside its label; the room to the right stays empty.
    grid->setColumnStretch(3, 1);
    onClick(ok, [this] { FramWaterOk_Click(); });
    onClick(cancel, [this] { FramWaterCancel_Click(); });
    return panel;
}

// Starts the window over from the project's model: a new working copy, a new test unit, the list
// of stored units and then the two settings that decide what is shown. It serves both the first
// opening and the recalculation, so everything left from an earlier round must be reset here.
void System::Form_Load()
{
    loading_ = true;
    hidePanel();
    DayAndNight_Click();
    work_ = std::make_shared<Primärenergi>();
    // The copy is what makes Cancel possible: edits go into work_, and the project's model is left
    // alone until the window's OK.
    work_->CopyOf(c_.heat(), &c_.prompt, &c_.texts);
    test_ = std::make_unique<PrimärEnergiUnits>();
    ChangeFrame_->hide();

    BaseEnergyProd_->clear();
    // This must remain the first entry, since ChangeOk_Click recognises a new unit by row 0.
    // Without a folder callback, or with an empty folder name, it is the sole entry.
    BaseEnergyProd_->addItem(c_.texts.Strings(TextNew));
    const QString folder = c_.heatPlantFolder ? c_.heatPlantFolder() : QString();
    if (!folder.isEmpty())
        for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.kr7heatp")}, QDir::Files))
            if (const QString name = heat::HeatPlantFileName(f.absoluteFilePath()); !name.isEmpty()) {
                // The item adds itself to the list through its parent argument. It shows the name
                // read for the file and carries the full path, which is what ChangeOk_Click loads.
                // Files that yield no name are left out.
                auto* item = new QListWidgetItem(name, BaseEnergyProd_);
                item->setData(Qt::UserRole, f.absoluteFilePath());
            }

    fields_->show(UnitNr_);
    const int n = work_->UnitNr;
    // A count of 1 to 3 picks the button one below it. The button is set with loading_ on, because
    // a button that is already checked gives no signal; the handler is called by hand below, so it
    // runs exactly once either way.
    if (n >= 1 && n <= 3)
        SystemOption_[std::size_t(n - 1)]->setChecked(true);
    loading_ = false;
    // With two units the index is 1. With five it is 3, which is no option: no table is shown, and
    // the five units are kept.
    SystemOption_Click(n >= 1 && n <= 3 ? n - 1 : 3);
    loading_ = true;
    Advanced_->setChecked(work_->Advanced != 0);
    loading_ = false;
    // Comes after the option, because a model without the advanced flag is now set to the
    // one-source system, whatever its unit count was.
    Advanced_Click();
}

// Returns unit n of the working copy and makes a new one when the slot is empty, so callers need
// no null check. The reference holds while work_ keeps that unit: setUnit can replace it, and
// Update_Click can exchange the whole model. Fetch it again after either.
PrimärEnergiUnits& System::unitAt(int n)
{
    if (!work_->Unit(n))
        work_->setUnit(n, work_->newUnit());
    return *work_->Unit(n);
}

// Applies a system option: index 0 for one unit, 1 for two, 2 for any number. It trims or makes
// the units, resets the selector and names, hides fuel rows of solar units, calculates and shows
// the table. The order matters: units must exist before their names are read, and the day and
// night choice comes last.
void System::SystemOption_Click(int index)
{
    for (QWidget* t : tables_)
        t->hide();
    Simples_->hide();
    // Outside 0..2 the tables stay hidden and the units and their count are left untouched. This
    // is the path for four or more units when the many-unit table is not in use.
    if (index < 0 || index > 2) {
        DayAndNight_Click();
        relayout();
        return;
    }
    const int n = work_->UnitNr;
    SamePrimEnergi_->setVisible(index != 0);
    if (index != 0) {
        loading_ = true;
        SamePrimEnergi_->setChecked(work_->SamePrimEnergi == 1);
        loading_ = false;
    }
    if (index == 0) {
        // Empties the slots above unit 1. With four units these are 2, 3 and 4; with a count of 1
        // slot 2 is still emptied, because the upper bound is at least 2.
        for (int i = 2; i <= std::max(n, 2) && i <= MaxUnits; ++i)
            work_->setUnit(i, nullptr);
        unitAt(1);
        work_->UnitNr = 1;
    } else if (index == 1) {
        // The same from slot 3 upwards. Units 1 and 2 keep their data, and a missing one is made
        // new.
        for (int i = 3; i <= std::max(n, 3) && i <= MaxUnits; ++i)
            work_->setUnit(i, nullptr);
        unitAt(1);
        unitAt(2);
        work_->UnitNr = 2;
    } else {
        // The third option keeps the count as it stands and fills any gaps up to it.
        for (int i = 1; i <= n && i <= MaxUnits; ++i)
            unitAt(i);
    }
    work_->NrOfUnits = work_->UnitNr;
    fields_->show(UnitNr_);
    // The bar would pass its new value on to SelSys3_ and so refill the lower block before the
    // calculation has run. Signals are therefore blocked here and for the text box below;
    // Update_Click fills the block afterwards.
    SelSys3Scroll_->blockSignals(true);
    SelSys3Scroll_->setRange(1, std::max<int>(1, work_->UnitNr));
    SelSys3Scroll_->setValue(std::max<int>(1, work_->UnitNr));
    SelSys3Scroll_->blockSignals(false);
    // Options count from 0, tables from 1. In the label numbers used below, 37 is the unit of the
    // day's fuel row, 40 the unit name in table 1, and 84 and 85 the names of the upper and lower
    // block.
    const int t = index + 1;
    // The fuel rows share the unit of the day row.
    tableText(t, 38)->setText(tableText(t, 37)->text());
    tableText(t, 39)->setText(tableText(t, 37)->text());
    if (t == 1) {
        tableText(1, 40)->setText(work_->Unit(1)->Name);
    } else {
        tableText(t, 84)->setText(work_->Unit(1)->Name);
        if (t == 2)
            tableText(2, 85)->setText(work_->Unit(2)->Name);
        SamePrimEnergi_Click();
    }
    applySolarRule(t, 1, false);
    if (t == 2)
        applySolarRule(2, 2, true);
    tables_[std::size_t(index)]->show();
    Simples_->setVisible(index == 1);
    // The lower block follows the selector, which the count has just set.
    SelSys3_->blockSignals(true);
    SelSys3_->setText(QString::number(SelSys3Scroll_->value()));
    SelSys3_->blockSignals(false);
    // Runs the calculation and fills the cells. It can put another model into work_, so a unit
    // reference taken earlier in this method would no longer belong to the working copy.
    Update_Click(t);
    // Must follow applySolarRule, which turns on all fuel rows of a unit that burns fuel,
    // including the day and night ones. This call hides them again when the box is clear.
    DayAndNight_Click();
    relayout();
}

void System::relayout()
{
    // A layout forgets the sizes of its inner layouts only when told: the hidden tables and panels of
    // the side column must not keep their room.
    for (QLayout* l : main_->findChildren<QLayout*>())
        l->invalidate();
    if (main_->layout())
        main_->layout()->invalidate();
    // The window grows with a larger table; it is moved back onto the screen once it has its new size.
    QTimer::singleShot(0, this, [this] { keepOnScreen(); });
}

void System::keepOnScreen()
{
    // The bottom edge with the window's Ok and Cancel comes back onto the screen.
    if (isVisible() && isWindow())
        FitOnScreen(*this);
}

void System::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] { keepOnScreen(); });
}

void System::Advanced_Click()
{
    // The system settings and the building's curves belong to the advanced view; without it the system
    // with one primary heat source is chosen first.
    const bool advanced = Advanced_->isChecked();
    // Choosing the one-source system drops the other units from the working copy. Ticking the box
    // again brings back the settings, not the units; those return with the project's model in
    // Form_Load.
    if (!advanced) {
        loading_ = true;
        SystemOption_[0]->setChecked(true);
        loading_ = false;
        SystemOption_Click(0);
    }
    SystemFrame_->setVisible(advanced);
    Building_->setVisible(advanced);
    // Written after SystemOption_Click, whose calculation may have replaced work_, so that the
    // flag lands in the model the window goes on with.
    work_->Advanced = advanced ? 1 : 0;
}

// Takes the typed unit count into the working copy. False means the text was refused or held no
// number, and the count is unchanged.
bool System::UnitNr_Change()
{
    if (!fields_->check(UnitNr_))
        return false;
    const std::optional<double> v = fields_->value(UnitNr_);
    if (!v)
        return false;
    // Rounds to the nearest whole number, a half to the even one: 2.5 becomes 2 and 3.5 becomes 4.
    // The box is then rewritten with the count that was really taken.
    work_->UnitNr = std::int16_t(std::nearbyint(*v));
    if (work_->UnitNr < 1)
        work_->UnitNr = 1;
    fields_->show(UnitNr_);
    // The selector follows the count and shows that unit in the lower block, which makes it when it is
    // missing; the other units come into being when an option is applied.
    SelSys3Scroll_->setRange(1, work_->UnitNr);
    // A changed value travels from the bar to SelSys3_ and on to SelSys3_Change, which fills the
    // lower block. When the bar already stands there, no signal is sent and nothing is refilled.
    SelSys3Scroll_->setValue(work_->UnitNr);
    return true;
}

void System::UnitOptionSet_Click(int index)
{
    int n = 1;
    // The indices are the numbers in the buttons' names. The upper block's buttons and the
    // base-load row mean unit 1, number 4 the second unit of table 2, and number 6 whichever unit
    // the lower block of table 3 shows.
    switch (index) {
    case 1: case 2: case 3: case 5: n = 1; break;
    case 4: n = 2; break;
    case 6: n = lowerBlockUnit(); break;
    default: return;
    }
    OpenSystem(n);
}

// Opens unit n in the panel named by its Advance flag and makes it the current unit. Every later
// OK, fetch and store works on current_, so it is set first.
void System::OpenSystem(int n)
{
    current_ = n;
    PrimärEnergiUnits& u = unitAt(n);
    const QString heading = c_.texts.Strings(TextSystem) + QLatin1Char(' ') + QString::number(n);
    // Every unit takes the fuel kind of unit 1 when the systems share one.
    const bool sortOfOne = n != 1 && !SystemOption_[0]->isChecked() && SamePrimEnergi_->isChecked();
    // Loading the list also resets its changed flag. The panel's OK writes priorities back only
    // when that flag is set, so this must happen at each opening, or a change made for another
    // unit could be written into this one.
    unitPanel_->priority().takeFrom(u.Prior);
    if (u.Advance != 0) {
        idtext1_->setText(heading);
        UnitOptionSets_Click();
        showPanel(advanced_);
    } else {
        idtext0_->setText(heading);
        name_->setText(u.Name);
        fuel_->setText(u.Fuel().Name);
        simpleEffi_ = u.SEffi;
        simpleFields_->showAll();
        unitPanel_->priority().SetPrior();
        showPanel(simple_);
    }
    coverFuel(sortOfOne);
}

// Swaps the fuel inputs for a note saying that the fuel follows system 1. Both panels are treated
// at once, so the state is still right when the user moves between simple and advanced input.
void System::coverFuel(bool covered)
{
    for (QWidget* w : {static_cast<QWidget*>(fuel_), static_cast<QWidget*>(fuelSortSim_),
                       static_cast<QWidget*>(fuelSortSimL_)})
        w->setVisible(!covered);
    hidesort0_->setVisible(covered);
    for (const char* name : {"OptionText_17", "OptionLabel_17", "FuelSort", "FuelSortL"})
        if (auto* w = unitPanel_->findChild<QWidget*>(QString::fromLatin1(name)))
            w->setVisible(!covered);
    if (auto* cover = unitPanel_->findChild<QWidget*>(QStringLiteral("HidesortL_1")))
        cover->setVisible(covered);
}

PriorityList& System::priority() { return unitPanel_->priority(); }

void System::UnitOptionSets_Click()
{
    // Fills the advanced panel from the current unit, so current_ must be set before the call.
    PrimärEnergiUnits& u = unitAt(current_);
    u.SetDataToForm(*unitPanel_);
    // The fuel's name is the unit's own; it comes back with the panel's OK.
    unitPanel_->setText(QStringLiteral("OptionText_17"), u.Fuel().Name);
}

// Carries what is typed in the simple panel over to the advanced one. The unit itself is neither
// read nor written, so Cancel still leaves it as it was.
void System::Avancerat_Click()
{
    idtext1_->setText(c_.texts.Strings(TextSystem) + QLatin1Char(' ') + QString::number(current_));
    // The simple panel has no curves, and its OK stores type 0 for both power and efficiency; the
    // advanced panel is put into the same state. The click handlers are called so that the panel
    // is updated for the new type.
    unitPanel_->setOptionValue(QStringLiteral("PowerType"), 0);
    unitPanel_->PowerType_Click(0);
    unitPanel_->setOptionValue(QStringLiteral("EffiType"), 0);
    unitPanel_->EffiType_Click(0);
    unitPanel_->setText(QStringLiteral("OptionText_0"), name_->text());
    unitPanel_->setText(QStringLiteral("OptionText_17"), fuel_->text());
    unitPanel_->setText(QStringLiteral("FuelSort"), fuelSortSim_->text());
    unitPanel_->setText(QStringLiteral("SEffi"), SEffisim_->text());
    showPanel(advanced_);
}

// The way back from the advanced panel, again as texts only. The efficiency is put into the box
// and reaches simpleEffi_ when the simple panel's OK accepts its fields.
void System::simple_Click()
{
    idtext0_->setText(c_.texts.Strings(TextSystem) + QLatin1Char(' ') + QString::number(current_));
    name_->setText(unitPanel_->text(QStringLiteral("OptionText_0")));
    fuel_->setText(unitPanel_->text(QStringLiteral("OptionText_17")));
    fuelSortSim_->setText(unitPanel_->text(QStringLiteral("FuelSort")));
    SEffisim_->setText(unitPanel_->text(QStringLiteral("SEffi")));
    showPanel(simple_);
}

void System::FuelSortsim_Change()
{
    // The label begins as a fixed text, a dash. From the first fuel unit on it shows data, so its
    // text number is removed and it is marked as data before the new text is set.
    SEffisiml_->setProperty("Tag", QVariant());
    SEffisiml_->setProperty("DataText", true);
    SEffisiml_->setText(c_.texts.Strings(TextKW) + QLatin1Char('/') + fuelSortSim_->text());
}

void System::TestPC_Click() { testCurve(true); }

void System::TestEC_Click() { testCurve(false); }

void System::testCurve(bool power)
{
    // The test unit takes what the panels show; the curve's value at the typed x is shown beside the
    // button. A test x that is no number is refused with its message and nothing is shown.
    test_->GetDataFromForm(*unitPanel_, c_.prompt, c_.texts);
    auto* box = unitPanel_->findChild<QLineEdit*>(power ? QStringLiteral("testp") : QStringLiteral("teste"));
    auto* result = unitPanel_->findChild<QLabel*>(power ? QStringLiteral("ResultP") : QStringLiteral("ResultE"));
    if (!testFields_->check(box)) {
        result->setText(c_.texts.Strings(TextDash));
        return;
    }
    const float x = float(testFields_->value(box).value_or(0));
    if (power) {
        // A power curve may give no value at all, which is shown as unlimited power; the
        // efficiency curve returns a number in every case and needs no such branch.
        const std::optional<float> p = PowerCurveAt(*test_, x);
        result->setText(p ? Format(*p, QStringLiteral("0.0")) + QLatin1Char(' ') + c_.texts.Strings(TextKW)
                          : c_.texts.Strings(TextUnlimited));
    } else
        result->setText(Format(EffiCurveAt(*test_, x), QStringLiteral("0.00")));
}

void System::Change_Click(int index)
{
    // The base-load row chooses unit 1, the peak-load row unit 2.
    current_ = index + 1;
    // Clearing a selection calls BaseEnergyProd_Click, which disables OK. When nothing was
    // selected no signal comes, hence the explicit setEnabled below.
    BaseEnergyProd_->clearSelection();
    BaseEnergyProd_->setCurrentRow(-1);
    ChangeOk_->setEnabled(false);
    ChangeFrame_->show();
    relayout();
}

void System::BaseEnergyProd_Click()
{
    ChangeOk_->setEnabled(!BaseEnergyProd_->selectedItems().isEmpty());
}

void System::ChangeOk_Click()
{
    const QList<QListWidgetItem*> chosen = BaseEnergyProd_->selectedItems();
    // Must be read before ChangeCancel_Click, which clears the selection. The item pointers in
    // chosen stay valid, because the list itself is not rebuilt. With nothing selected the row is
    // -1 and the frame simply closes.
    const int row = chosen.isEmpty() ? -1 : BaseEnergyProd_->row(chosen.first());
    ChangeCancel_Click();
    if (row == 0) {
        // Row 0 opens the advanced panel on the current unit whatever its Advance flag says.
        // OpenSystem is not used here, so the priority list has to be loaded by hand.
        unitPanel_->priority().takeFrom(unitAt(current_).Prior);
        idtext1_->setText(c_.texts.Strings(TextSystem) + QLatin1Char(' ') + QString::number(current_));
        UnitOptionSets_Click();
        showPanel(advanced_);
    } else if (row > 0) {
        // A stored unit is read into the current unit, which then opens in the panel its flag names.
        if (!fetchInto(current_, chosen.first()->data(Qt::UserRole).toString())) {
            c_.prompt.message(c_.texts.Strings(TextNoFileLoaded), Buttons::Ok);
            return;
        }
        OpenSystem(current_);
    }
}

void System::ChangeCancel_Click()
{
    BaseEnergyProd_->clearSelection();
    ChangeFrame_->hide();
    relayout();
}

// Confirms the advanced panel in three stages: check the number boxes, read the panel into a copy,
// then put the copy into the unit. A failed check keeps the panel open with the unit untouched.
void System::UnitOptionOk_Click()
{
    if (!advancedFields_->checkAll())
        return;
    PrimärEnergiUnits& u = unitAt(current_);
    // The panel is read into a copy: a value the unit refuses leaves the unit as it was.
    PrimärEnergiUnits copy(u);
    copy.Advance = 1;
    copy.GetDataFromForm(*unitPanel_, c_.prompt, c_.texts);
    // While the fuel box is covered its text is not what the user chose, so the unit keeps its own
    // fuel name. Visibility is asked relative to the panel, so it does not depend on whether the
    // page is on screen.
    if (unitPanel_->findChild<QWidget*>(QStringLiteral("OptionText_17"))->isVisibleTo(advanced_))
        copy.Fuel().Name = unitPanel_->text(QStringLiteral("OptionText_17"));
    // The priorities go into the unit only when the user changed the list: a unit that serves several
    // uses at one level keeps them so.
    if (unitPanel_->priority().changed())
        unitPanel_->priority().giveTo(copy.Prior);
    u.CopyOf(&copy);
    hidePanel();
    // The refresh recalculates with the new unit data and redraws names and cells; without it the
    // main page would show the figures from before the edit.
    SystemOption_Click(optionAfterUnitOk());
}

void System::UnitOptionOkSim_Click()
{
    if (!simpleFields_->acceptAll())
        return;
    // Nothing can be refused after acceptAll, so the unit is written directly. Advance 0 makes
    // OpenSystem choose this panel next time, and type 0 for power and efficiency matches a panel
    // without curves.
    PrimärEnergiUnits& u = unitAt(current_);
    u.Advance = 0;
    u.PowerType = 0;
    u.EffiType = 0;
    u.Name = name_->text();
    // The fuel name is skipped only when the note covers the box on screen. This has to be asked
    // before hidePanel: on a hidden page no child is visible, and the test would then pass in both
    // cases.
    if (fuel_->isVisible() || !hidesort0_->isVisible())
        u.Fuel().Name = fuel_->text();
    u.SEffi = simpleEffi_;
    if (unitPanel_->priority().changed())
        unitPanel_->priority().giveTo(u.Prior);
    hidePanel();
    SystemOption_Click(optionAfterUnitOk());
}

int System::optionAfterUnitOk() const
{
    // The option of the unit count; a system of four or more units shown in the many-unit table stays
    // there, so that the table the user works in does not vanish with the unit's OK.
    const int byCount = work_->UnitNr - 1;
    // With five units byCount is 4. If the many-unit option is chosen the result is 2 and its
    // table stays; otherwise 4 is passed on, which shows no table. Two units give 1, the table of
    // two.
    return byCount > 2 && SystemOption_[2]->isChecked() ? 2 : byCount;
}

void System::UnitOptionCancel_Click() { hidePanel(); }

FileChoice System::heatPlantChoice(int title) const
{
    FileChoice choice;
    choice.title = c_.texts.Strings(title);
    choice.folder = c_.heatPlantFolder ? c_.heatPlantFolder() : QString();
    // The pattern stands in as the file name, so both dialogs open on files of this kind.
    // Form_Load lists the same pattern from the same folder.
    choice.fileName = QStringLiteral("*.kr7heatp");
    choice.filter = c_.texts.Strings(TextHeatPlantFiles) + QStringLiteral(" (*.kr7heatp);;") + c_.texts.Strings(TextAllFiles);
    return choice;
}

// Reads a stored unit into the current one and opens it. The unit in the working copy changes at
// once: the panel's Cancel afterwards does not bring the old unit back, but the window's Cancel
// does. A dismissed dialog and an unreadable file give the same message.
void System::LoadPrimSource_Click()
{
    const std::optional<QString> path = c_.prompt.openFile(heatPlantChoice(TextFetchTitle));
    if (!path) {
        c_.prompt.message(c_.texts.Strings(TextNoFileLoaded), Buttons::Ok);
        return;
    }
    if (!fetchInto(current_, *path)) {
        c_.prompt.message(c_.texts.Strings(TextNoFileLoaded), Buttons::Ok);
        return;
    }
    // The fetched unit is shown in the panel its own flag names.
    OpenSystem(current_);
}

// Loads a file into unit n and tells whether that succeeded. There are two readers: a file from
// which LoadName gets a name goes to LoadLong, and any other is tried with LoadHeatPlantFile.
bool System::fetchInto(int n, const QString& path)
{
    // The file is read into a copy of the unit: the unit changes only when the whole file was read.
    PrimärEnergiUnits& u = unitAt(n);
    PrimärEnergiUnits fetched(u);
    bool read = false;
    // The question is put to a temporary copy, so whatever LoadName sets on its object reaches
    // neither the unit nor the copy being filled.
    if (!PrimärEnergiUnits(u).LoadName(path).isEmpty())
        read = fetched.LoadLong(path) == 1;
    else
        read = heat::LoadHeatPlantFile(fetched, path, c_.prompt, c_.texts);
    if (!read)
        return false;
    u = fetched;
    return true;
}

void System::SavePrimSource_Click()
{
    // A name typed without an extension gets the heat-plant files' own, in the case of the listing's
    // pattern: the unit stored is listed at the next opening and offered by the fetch dialog's filter.
    // A dot in a unit's name ("Panna 2.5 MW") makes no extension of what follows it.
    const std::optional<QString> path = SaveFileOfChosenKind(c_.prompt, heatPlantChoice(TextStoreTitle),
                                                             QStringLiteral("kr7heatp"), c_.texts.Strings(TextReplaceFile));
    // The unit as it stands in the working copy; what the panel holds comes in with its OK.
    if (!path || unitAt(current_).SaveLong(*path) != 1) {
        // Reached when the dialog is dismissed as well as when the unit could not be written.
        c_.prompt.message(c_.texts.Strings(TextNoFileSaved), Buttons::Ok);
        return;
    }
    // The list on the main page was filled in Form_Load, so a newly stored unit is added by hand.
    // A name that is already listed is not added again, for example after an existing file was
    // replaced.
    if (const QString name = heat::HeatPlantFileName(*path);
        !name.isEmpty() && BaseEnergyProd_->findItems(name, Qt::MatchExactly).isEmpty()) {
        auto* item = new QListWidgetItem(name, BaseEnergyProd_);
        item->setData(Qt::UserRole, QFileInfo(*path).absoluteFilePath());
    }
}

void System::showPanel(QWidget* panel) { pages_->setCurrentWidget(panel); }

// Going back to the main page stores nothing. This is why each Cancel needs no more than this
// call, and why each OK must copy its values before or alongside it.
void System::hidePanel() { pages_->setCurrentWidget(main_); }

// Opens the hot-water panel for index 2 and the curve editor for the others: 0 the radiator
// circuit, 1 the ventilation circuit. circuit_ remembers which one, so that the panel's OK stores
// to the right curve.
void System::Framledninsopt_Click(int index)
{
    if (index == 2) {
        water_ = work_->FrWaterFram;
        waterFields_->showAll();
        showPanel(waterPanel_);
        return;
    }
    circuit_ = index == 1 ? 1 : 0;
    Namv_->setText(c_.texts.Strings(TextCircuits[circuit_]));
    const bool rad = circuit_ == 0;
    const int n = rad ? work_->FrRadCurvFrBryt : work_->FrVentCurvFrBryt;
    ReturShow_->setChecked((rad ? work_->FrRadCurvReturShow : work_->FrVentCurvReturShow) == 1);
    // Set before the points are copied. A changed text runs FramLedningsBryt_Change, which writes
    // the middle row's boxes while curve_ still holds the former curve; the copy below then
    // overwrites every slot.
    FramLedningsBryt_->setText(QString::number(n));
    // Every slot, also those above the count: raising the count shows the copy's points there, never
    // the edits of a panel or a window that was cancelled.
    for (int p = -1; p <= 256; ++p)
        for (int q = 1; q <= 3; ++q)
            curve_(q, p) = rad ? work_->FrRadCurv(q, p) : work_->FrVentCurv(q, p);
    LowConst_->setChecked((rad ? work_->FrRadCurvLowConst : work_->FrVentCurvLowConst) == 1);
    HighConst_->setChecked((rad ? work_->FrRadCurvHighConst : work_->FrVentCurvHighConst) == 1);
    // The end rows are refreshed here and the break point row by FramLedningsBryt_Change. That
    // call is needed even though the count was set above, since an unchanged count sends no signal
    // and the new points would not be shown.
    writeCurveRow(0);
    writeCurveRow(2);
    FramLedningsBryt_Change();
    showPanel(curvePanel_);
}

void System::writeCurveRow(int row)
{
    curveFields_->show(OutDTemp_[std::size_t(row)]);
    curveFields_->show(FramTemp_[std::size_t(row)]);
    curveFields_->show(ReturTemp_[std::size_t(row)]);
}

// Fits the panel to the break count: with 0 the middle row is hidden, with 1 it is shown without a
// scroll bar, and with 3 the bar runs from 1 to 3. It runs at each keystroke that gives a readable
// count, and selects break point 1 again each time.
void System::FramLedningsBryt_Change()
{
    const int n = breakCount();
    const bool middle = n > 0;
    for (QWidget* w : {static_cast<QWidget*>(OutDTemp_[1]), static_cast<QWidget*>(FramTemp_[1]),
                       static_cast<QWidget*>(FrLeLabel_[2]), static_cast<QWidget*>(Sort_[3]),
                       static_cast<QWidget*>(Sort_[4])})
        w->setVisible(middle);
    ReturTemp_[1]->setVisible(middle && ReturShow_->isChecked());
    Sort_[5]->setVisible(middle && ReturShow_->isChecked());
    VScroll2_->setVisible(n > 1);
    Snnr_->setVisible(n > 1);
    // Break point 1 is selected; its boxes hold its values even while the row is hidden.
    VScroll2_->blockSignals(true);
    // The range keeps at least 1 even without break points. At 0 the middle row would stand for
    // slot 0, the minimum point, and its hidden boxes would write there.
    VScroll2_->setRange(1, std::max(1, n));
    VScroll2_->setValue(1);
    VScroll2_->blockSignals(false);
    // Called by hand because the bar's signals were blocked; the row is then written once, also
    // when the bar already stood at 1 but curve_ holds another curve.
    VScroll2_Change();
    showReturnColumn();
    DrawFramledning();
}

// Redraws the chart from the current state of the panel, confirmed or not. The end points come
// from the texts of their boxes, and the break points from curve_, since the boxes show just one
// of them at a time.
void System::DrawFramledning()
{
    if (!MyChartFra_)
        return;
    // Read at every keystroke: a number too large to hold draws as 0 here, and the box refuses it when
    // the user leaves it or presses OK.
    auto boxes = [this](int row) {
        auto read = [](QLineEdit* b) { return NumValueOrZero(b->text()); };
        return CurvePoint{read(OutDTemp_[std::size_t(row)]), read(FramTemp_[std::size_t(row)]),
                          read(ReturTemp_[std::size_t(row)])};
    };
    // The value is limited to 0..256 before it becomes an int, so an oversized number cannot
    // overflow the conversion or reach past slot 256: 300 draws 256 break points, and 2.5 draws 2.
    const double read = NumValueOrZero(FramLedningsBryt_->text());
    // The count as the panel and its OK take it: the nearest whole number, a half to the even one.
    const int n = std::isfinite(read) ? int(std::nearbyint(std::clamp(read, 0.0, 256.0))) : 0;
    MyChartFra_->setGrid(MakeSupplyCurveGrid(
        boxes(0), boxes(2), n,
        [this](int k) { return CurvePoint{curve_(1, k), curve_(2, k), curve_(3, k)}; }, LowConst_->isChecked(),
        HighConst_->isChecked(), ReturShow_->isChecked()));
}

void System::PrintBuild_Click()
{
    // The page is made at the first click and reused. It also has this window as its Qt parent;
    // the unique_ptr member is destroyed before the dialog's base class deletes its children, so
    // the page is deleted once.
    if (!printPage_)
        printPage_ = std::make_unique<Systemprint>(c_.texts, this);
    // The page speaks the language chosen since it was made.
    printPage_->translate();
    // The page shows the working copy as it stands now, including changes not yet confirmed with
    // the window's OK. Later edits appear after another click.
    printPage_->PrintIt(*work_);
    printPage_->show();
    printPage_->raise();
}

void System::VScroll2_Change()
{
    Snnr_->setText(QString::number(VScroll2_->value()));
    writeCurveRow(1);
}

int System::breakCount() const
{
    // The count as typed while it reads as one, else the count the box held last.
    const std::optional<double> typed = ReadNumberField(FramLedningsBryt_->text(), 0, 256);
    // While the box is empty or holds a number above 256, the last accepted count stands in, so
    // rows do not vanish halfway through typing.
    return int(std::nearbyint(typed ? *typed : curveFields_->value(FramLedningsBryt_).value_or(0)));
}

// Shows or hides everything that belongs to the return temperature. The middle row needs a break
// point as well as the option; FramLedningsBryt_Change applies the same rule, so the two must
// agree.
void System::showReturnColumn()
{
    const bool on = ReturShow_->isChecked();
    const int n = breakCount();
    for (QWidget* w : {static_cast<QWidget*>(ReturC_), static_cast<QWidget*>(Line2_), static_cast<QWidget*>(ReturTemp_[0]),
                       static_cast<QWidget*>(ReturTemp_[2]), static_cast<QWidget*>(Sort_[2]),
                       static_cast<QWidget*>(Sort_[8])})
        w->setVisible(on);
    ReturTemp_[1]->setVisible(on && n > 0);
    Sort_[5]->setVisible(on && n > 0);
}

void System::FramledningOk_Click()
{
    // Brings all boxes into curve_ first. The check and the copy below work on that buffer, and
    // work_ is not touched until both the fields and the order have passed.
    if (!curveFields_->acceptAll())
        return;
    const int n = int(std::nearbyint(curveFields_->value(FramLedningsBryt_).value_or(0)));
    // The outdoor temperatures must not fall from the minimum point over the break points to the
    // maximum point.
    float previous = curve_(1, 0);
    for (int p = 1; p <= n + 1; ++p) {
        // With two break points p runs 1, 2, 3 and reads slots 1, 2 and -1, so the maximum is
        // compared last. Equal temperatures are allowed; only a fall is refused, and the panel
        // then stays open.
        const float t = curve_(1, p <= n ? p : -1);
        if (t < previous) {
            c_.prompt.message(c_.texts.Strings(TextNotInOrder), Buttons::Ok);
            return;
        }
        previous = t;
    }
    const bool rad = circuit_ == 0;
    (rad ? work_->FrRadCurvReturShow : work_->FrVentCurvReturShow) = ReturShow_->isChecked() ? 1 : 0;
    (rad ? work_->FrRadCurvFrBryt : work_->FrVentCurvFrBryt) = std::int16_t(n);
    // Stores the maximum (-1), the minimum (0) and the break points in use. Slots above the count
    // keep what the working copy had, so edits made there before the count was lowered are not
    // stored.
    for (int p = -1; p <= n; ++p)
        for (int q = 1; q <= 3; ++q) {
            if (rad)
                work_->setFrRadCurv(q, p, curve_(q, p));
            else
                work_->setFrVentCurv(q, p, curve_(q, p));
        }
    (rad ? work_->FrRadCurvLowConst : work_->FrVentCurvLowConst) = LowConst_->isChecked() ? 1 : 0;
    (rad ? work_->FrRadCurvHighConst : work_->FrVentCurvHighConst) = HighConst_->isChecked() ? 1 : 0;
    hidePanel();
}

void System::FramledningCancel_Click() { hidePanel(); }

void System::FramWaterOk_Click()
{
    if (!waterFields_->acceptAll())
        return;
    // Runs after acceptAll has moved the text into water_, and the curve buffers play no part in
    // it.
    work_->FrWaterFram = water_;
    hidePanel();
}

void System::FramWaterCancel_Click() { hidePanel(); }

void System::OkGen_Click()
{
    // A panel left open keeps its edits out of the model, as its Cancel would.
    hidePanel();
    // The project's model keeps its identity and takes over the contents. The stored callback
    // comes after the copy, so it finds the new values, and the dialog closes last.
    c_.heat().CopyOf(*work_, &c_.prompt, &c_.texts);
    if (c_.stored)
        c_.stored();
    accept();
}

void System::Cancelgen_Click() { reject(); }

// Builds table t and numbers its labels, by which all other methods find them. Upper block:
// captions 0 to 5, columns 6 to 9, cells 10 to 33, units 34 to 39. Lower block: captions 40 to 45,
// cells 46 to 69, units 70 to 75, columns 86 to 89. Shared fuel: 76 to 81. Titles are 82 and 83,
// names 84 and 85; in table 1, which has no lower block, number 40 is the name.
QWidget* System::buildTable(int t, QWidget* parent)
{
    auto* table = Named(new QGroupBox(parent), QStringLiteral("System%1").arg(t));
    auto* grid = new QGridLayout(table);
    auto& text = tableText_[std::size_t(t - 1)];
    auto label = [&](int index, int textNumber, bool data) {
        auto* l = Named(new QLabel(table), QStringLiteral("System%1text_%2").arg(t).arg(index), textNumber);
        if (data)
            l->setProperty("DataText", true);
        // Each number may be used once per table: a second label with the same number would take
        // the first one's place here, and the first could no longer be reached.
        text[index] = l;
        return l;
    };
    // A block: the unit's title and name, column captions, six rows of four cells with their units.
    auto block = [&](int top, int title, int name, int firstCaption, const std::array<int, 4>& columns,
                     int firstCell, int firstUnit, int systemNumber) {
        // A negative title number means no title, as in table 1; the name then starts in the first
        // column and spans five instead of four.
        if (title >= 0) {
            auto* l = label(title, 0, false);
            l->setText(c_.texts.Strings(TextSystem) + QLatin1Char(' ') + QString::number(systemNumber));
            grid->addWidget(l, top, 0);
        }
        grid->addWidget(label(name, 0, true), top, title >= 0 ? 1 : 0, 1, title >= 0 ? 4 : 5);
        for (int c = 0; c < 4; ++c) {
            auto* l = label(columns[std::size_t(c)], TextColumns[c], false);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(l, top + 1, 1 + c);
        }
        for (int r = 0; r < 6; ++r) {
            auto* caption = label(firstCaption + r, r == 5 && t > 1 ? 0 : TextRowCaptions[r], false);
            if (r == 5 && t > 1)
                caption->setText(c_.texts.Strings(TextFuelOfSystem) + QLatin1Char(' ') + QString::number(systemNumber));
            grid->addWidget(caption, top + 2 + r, 0);
            for (int c = 0; c < 4; ++c) {
                // Cells are numbered row by row, four to a row: with first cell 10, row 2 and
                // column 3 give 21. fillBlock uses the same formula.
                auto* cell = label(firstCell + 4 * r + c, 0, true);
                cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                cell->setMinimumWidth(70);
                grid->addWidget(cell, top + 2 + r, 1 + c);
            }
            grid->addWidget(label(firstUnit + r, TextWhPerM2, false), top + 2 + r, 5);
        }
    };
    static const int propsA[3] = {2, 3, 5};
    block(0, t == 1 ? -1 : 82, t == 1 ? 40 : 84, 0, {6, 7, 8, 9}, 10, 34, 1);
    auto* propsButton = button(table, QStringLiteral("UnitOptionSet_%1").arg(propsA[t - 1]), TextProperties);
    grid->addWidget(propsButton, 0, 6);
    onClick(propsButton, [this, index = propsA[t - 1]] { UnitOptionSet_Click(index); });
    // A block takes eight grid rows: title, column captions and six data rows. The second block
    // therefore starts at row 8, the shared fuel stands in row 16 and the update button goes to
    // 17, or to 8 in table 1.
    int row = 8;
    if (t > 1) {
        // The second block's column captions are numbered downwards, 89 to 86 from left to right;
        // its cells are numbered upwards like those of the first.
        block(8, 83, 85, 40, {89, 88, 87, 86}, 46, 70, 2);
        const int index = t == 2 ? 4 : 6;
        auto* props = button(table, QStringLiteral("UnitOptionSet_%1").arg(index), TextProperties);
        grid->addWidget(props, 8, 6);
        onClick(props, [this, index] { UnitOptionSet_Click(index); });
        if (t == 2) {
            auto* swap = button(table, QStringLiteral("ChangeSys"), TextChangeSys);
            grid->addWidget(swap, 9, 6);
            onClick(swap, [this] { ChangeSys_Click(); });
        } else {
            auto* selector = new QHBoxLayout;
            selector->addWidget(Named(new QLabel(table), QStringLiteral("SelSys3Label"), TextShownUnit));
            SelSys3_ = Named(new QLineEdit(table), QStringLiteral("SelSys3"));
            SelSys3_->setMaximumWidth(50);
            SelSys3_->setProperty("DataText", true);
            // The start text is set before the signal is connected. SelSys3_Change would otherwise
            // run while the labels it writes, such as the shared fuel row, are still missing.
            SelSys3_->setText(QStringLiteral("2"));
            selector->addWidget(SelSys3_);
            SelSys3Scroll_ = Named(new QScrollBar(Qt::Horizontal, table), QStringLiteral("SelSys3Scroll"));
            SelSys3Scroll_->setMinimumWidth(80);
            selector->addWidget(SelSys3Scroll_);
            grid->addLayout(selector, 9, 6);
            // The bar writes the box, and the box's change fills the lower block. It does not work
            // the other way: a number typed into the box changes the block but leaves the bar
            // where it is.
            connect(SelSys3Scroll_, &QScrollBar::valueChanged, this,
                    [this](int v) { SelSys3_->setText(QString::number(v)); });
            connect(SelSys3_, &QLineEdit::textChanged, this, [this] { SelSys3_Change(); });
        }
        // The fuel of all units together, shown while they share one fuel.
        auto* caption = label(81, TextRowCaptions[5], false);
        grid->addWidget(caption, 16, 0);
        for (int c = 0; c < 4; ++c) {
            // These cells too are numbered from right to left: 80 is ventilation, 79 radiators, 78
            // hot water and 77 the total, which is why other methods write 80 - c.
            auto* cell = label(80 - c, 0, true);
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(cell, 16, 1 + c);
        }
        grid->addWidget(label(76, TextWhPerM2, false), 16, 5);
        for (int i = 76; i <= 81; ++i)
            text[i]->hide();
        row = 17;
    }
    auto* update = button(table, QStringLiteral("Update_%1").arg(t), TextUpdate);
    grid->addWidget(update, row, 6);
    onClick(update, [this, t] { Update_Click(t); });
    return table;
}

// Finds a label by table 1..3 and number, or gives null when there is none. The callers in this
// file use the result unchecked, so a number they use must have been made in buildTable for that
// table.
QLabel* System::tableText(int table, int index) const
{
    if (table < 1 || table > 3)
        return nullptr;
    const auto& text = tableText_[std::size_t(table - 1)];
    const auto it = text.find(index);
    return it == text.end() ? nullptr : it->second;
}

// Calculates and fills table index. Table 1 asks for unit 0, the figures of all units together;
// tables 2 and 3 show unit 1 in the upper block, and table 3 leaves its lower block and shared
// fuel row to SelSys3_Change.
void System::Update_Click(int index)
{
    if (index < 1 || index > 3)
        return;
    if (c_.calculate) {
        // The run hands back the model that holds its energies; the window keeps working on that one.
        std::shared_ptr<Primärenergi> model = work_;
        // The local pointer is passed so that the callback can exchange it. If it comes back null,
        // work_ stays as it was and the table shows that model's energies.
        c_.calculate(model, false);
        if (model)
            work_ = std::move(model);
    }
    if (index == 1) {
        fillBlock(1, 10, 0, false);
    } else if (index == 2) {
        fillBlock(2, 10, 1, false);
        fillBlock(2, 46, 2, false);
        for (int c = 0; c < 4; ++c)
            tableText(2, 80 - c)->setText(Format(double(work_->BoughtEnergy(0, c == 3 ? 0 : c + 1, 0)), QStringLiteral("0")));
    } else {
        fillBlock(3, 10, 1, false);
        SelSys3_Change();
    }
}

// Writes the 24 cells of one block from the energies of the given unit, with 0 for all units.
// plain chooses between the number as it is and one rounded to whole figures.
void System::fillBlock(int table, int firstCell, int unit, bool plain)
{
    // Rows: produced energy day, night, whole day; consumed fuel day, night, whole day, as the energy
    // it holds. Columns: the ventilation coil, the radiator circuit, hot water and all three. Wh per m²
    // of floor, as the model keeps them.
    static const int parts[6] = {1, 2, 0, 1, 2, 0};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) {
            // The columns count ventilation as 1, radiators as 2, hot water as 3 and the total as
            // 0. The priority matrix numbers radiators 1 and ventilation 2, so the two must not be
            // mixed. Row 4, column 1 reads night fuel for the radiators, BoughtEnergy(2, 2, unit).
            const int use = c == 3 ? 0 : c + 1;
            const float v = r < 3 ? work_->Energy(parts[r], use, 2, unit) : work_->BoughtEnergy(parts[r], use, unit);
            tableText(table, firstCell + 4 * r + c)
                ->setText(plain ? PlainText(DynamicValue(v)) : Format(double(v), QStringLiteral("0")));
        }
}

// Fills the lower block and the shared fuel row of table 3 for the chosen unit. It shows the
// energies of the last calculation and does not start a new one. A unit that does not exist yet is
// made on the way by unitAt.
void System::SelSys3_Change()
{
    if (!SelSys3_)
        return;
    const int n = lowerBlockUnit();
    PrimärEnergiUnits& u = unitAt(n);
    tableText(3, 83)->setText(c_.texts.Strings(TextSystem) + QLatin1Char(' ') + QString::number(n));
    tableText(3, 85)->setText(u.Name);
    tableText(3, 45)->setText(c_.texts.Strings(TextFuelOfSystem) + QLatin1Char(' ') + QString::number(n));
    fillBlock(3, 46, n, true);
    for (int c = 0; c < 4; ++c)
        tableText(3, 80 - c)->setText(PlainText(DynamicValue(work_->BoughtEnergy(0, c == 3 ? 0 : c + 1, 0))));
    applySolarRule(3, n, true);
}

// Gives the unit number typed into the selector, forced into the units there are. With three
// units, 7 gives 3, 0 gives 1 and 2.5 gives 2. The box keeps the typed text; just the result is
// limited.
int System::lowerBlockUnit() const
{
    double v = SelSys3_ ? NumValue(SelSys3_->text(), c_.prompt, c_.texts).toDouble() : 1.0;
    if (!std::isfinite(v))
        v = 0;
    // Limited before the conversion, because turning a number that an int cannot hold into one is
    // undefined. The bounds lie one or two outside the valid range, and the tests below do the
    // rest.
    v = std::nearbyint(std::clamp(v, -1.0, double(MaxUnits) + 1));
    int n = int(v);
    if (n > work_->UnitNr)
        n = work_->UnitNr;
    if (n < 1)
        n = 1;
    return std::min(n, MaxUnits);
}

void System::applySolarRule(int table, int unit, bool lowerBlock)
{
    // A unit that lives on the sun burns no fuel: its fuel rows are left out.
    const auto u = unit >= 1 && unit <= MaxUnits ? work_->Unit(unit) : nullptr;
    // A missing unit counts as one that burns fuel, so its rows stay visible.
    const bool fuel = !(u && u->PowerType == 4);
    // The first numbers of the block's fuel rows: three captions, twelve cells and three units. In
    // the lower block these are 43 to 45, 58 to 69 and 73 to 75.
    const int caption = lowerBlock ? 43 : 3, cells = lowerBlock ? 58 : 22, units = lowerBlock ? 73 : 37;
    for (int i = 0; i < 3; ++i) {
        tableText(table, caption + i)->setVisible(fuel);
        tableText(table, units + i)->setVisible(fuel);
    }
    for (int i = 0; i < 12; ++i)
        tableText(table, cells + i)->setVisible(fuel);
}

// Shows or hides the day and night rows in all three tables, shown or not, so that a table is
// right as soon as it appears. The whole-day rows are not in the list and stay.
void System::DayAndNight_Click()
{
    const bool on = DayAndNight_->isChecked();
    for (int t = 1; t <= 3; ++t) {
        // Captions 0 and 1 are produced energy by day and night, 3 and 4 fuel by day and night;
        // the units 34, 35, 37 and 38 and the cells 10 to 17 and 22 to 29 belong to the same rows.
        // The lower block repeats the pattern below.
        std::vector<int> labels{0, 1, 3, 4, 34, 35, 37, 38};
        for (int i = 10; i <= 17; ++i)
            labels.push_back(i);
        for (int i = 22; i <= 29; ++i)
            labels.push_back(i);
        if (t > 1) {
            for (int i : {40, 41, 43, 44, 70, 71, 73, 74})
                labels.push_back(i);
            for (int i = 46; i <= 53; ++i)
                labels.push_back(i);
            for (int i = 58; i <= 65; ++i)
                labels.push_back(i);
        }
        for (int i : labels)
            tableText(t, i)->setVisible(on);
    }
    // The day and night fuel rows of a unit that burns no fuel stay out.
    if (on && work_) {
        // Done only when the rows are switched on. applySolarRule shows day and night fuel rows
        // for a unit that burns fuel, so calling it with the box clear would undo the hiding
        // above.
        applySolarRule(1, 1, false);
        applySolarRule(2, 1, false);
        applySolarRule(2, 2, true);
        applySolarRule(3, 1, false);
        if (SelSys3_) {
            applySolarRule(3, lowerBlockUnit(), true);
        }
    }
}

// Stores the shared-fuel choice and shows or hides the row with the fuel of all units. The table
// is picked by the chosen option button, so code that calls this must have set the option first.
void System::SamePrimEnergi_Click()
{
    work_->SamePrimEnergi = SamePrimEnergi_->isChecked() ? 1 : 0;
    const int t = SystemOption_[1]->isChecked() ? 2 : 3;
    if (work_->SamePrimEnergi == 1)
        tableText(t, 73)->setText(tableText(t, 37)->text());
    for (int i = 76; i <= 81; ++i)
        tableText(t, i)->setVisible(work_->SamePrimEnergi == 1);
    // All fuel rows of the lower block and the shared row take the unit text of the day row, label
    // 73, which has itself just been set from the upper block when the fuel is shared.
    for (int i : {74, 75, 76})
        tableText(t, i)->setText(tableText(t, 73)->text());
}

void System::ChangeSys_Click()
{
    // Both units are held by local pointers, so neither is destroyed while the slots are
    // overwritten. The swap moves whole units, with their fuel, curves and priorities.
    std::shared_ptr<PrimärEnergiUnits> one = work_->Unit(1);
    std::shared_ptr<PrimärEnergiUnits> two = work_->Unit(2);
    work_->setUnit(1, two);
    work_->setUnit(2, one);
    loading_ = true;
    // Muted by loading_, because the refresh is called directly on the next lines and would
    // otherwise run twice if the button had not been checked.
    SystemOption_[1]->setChecked(true);
    loading_ = false;
    SystemOption_Click(1);
}

void System::Command1_Click()
{
    // The callback is handed the working copy with the window's edits, before Form_Load discards
    // it.
    if (c_.recalculate)
        c_.recalculate(*work_);
    // A fresh start from the project's model: what was changed here since the window opened is dropped.
    Form_Load();
}

}  // namespace kr7
