/*
 * Two modal windows edit the ground slab, the basement and the floor heating of a construction, on
 * a copy of their own that reaches the project's working copy only through OK. A derived
 * constructor creates the widgets of the main area and then calls build(), which adds two frames
 * behind it. Show() copies the records into Sheild, fills the widgets and keeps the result in
 * loaded_ for the change test. Numbers of the main area wait in their fields until ok() checks and
 * stores them, while numbers typed in the frames go straight into Sheild through StoreData().
 * Week_Old and Day_Old say which value set the frames show, and Ready tells an edit by the user
 * from a fill by code.
 */
#include "input/ground/ground_window.h"

#include "model/project/input_ranges.h"

#include "core/base/errors.h"
#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "model/project/construction_working_copy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

// Numbers of the texts that texts_.Strings() looks up. The same numbers are handed to named() as
// tags, so a widget carries the number of its own wording. Some help texts are given as plain
// numbers where their buttons are made.
enum : int {
    TextCancel = 287,
    TextNoHelp = 302,
    TextUvalue = 358,
    TextCombinedNote = 360,
    TextTemperature = 361,
    TextArea = 363,
    TextSlabAreaName = 423,
    TextSlabUvalName = 427,
    TextGroundTempName = 428,
    TextOk = 596,
    TextFloorHeat = 854,
    TextSlabWindow = 1904,
    TextCalculateU = 1905,
    TextFloorHeatFrame = 4413,
    TextDesignFloorTemp = 4414,
    TextLowestFloorTemp = 4415,
    TextOutdoorLow = 4416,
    TextOutdoorHigh = 4417,
    TextDifferentDay = 4418,
    TextDifferentWeek = 4419,
    TextCooling = 4420,
    TextAirInfluence = 7584,
    TextAirInfluenceHelp = 7585,
    TextComesLater = 8200,
    TextGroundButton = 8559,
    TextBasement = 8560,
    TextCellarWalls = 8561,
    TextWallsAbovePart = 8562,
    TextWallsBelowPart = 8563,
    TextBasementZone = 8564,
    TextSettings = 8565,
    TextBasementWarm = 8566,
    TextBasementCold = 8567,
    TextHeatEl = 8568,
    TextHeatFree = 8569,
    TextZoneUval = 8570,
    TextZoneArea = 8571,
    TextFromZoneFlow = 8572,
    TextOutAirFlow = 8573,
    TextBasementSlabArea = 8574,
    TextBasementSlabUval = 8575,
    TextAuto = 8576,
    TextAutoTemp = 8577,
    TextUpperU = 8578,
    TextLowerU = 8579,
    TextPartOfBuilding = 8580,
    TextPartOfGround = 8581,
    TextPartOfBasement = 8582,
    TextBasementNotice = 8583,
    TextGroundWindow = 8584,
    TextWallsAbove = 8585,
    TextWallsBelow = 8586,
    TextFloorArea = 8587,
    TextAlsoWallsBelow = 8588,
    TextMergeTitle = 8589,
    TextMergeDay = 8590,
    TextMergeWeek = 8591,
    TextZoneNotComputable = 8592,
    TextAllTime = 8593,
    TextAboveAreaName = 8594,
    TextAboveUvalName = 8595,
    TextBelowAreaName = 8596,
    TextBelowUvalName = 8597,
    TextChangeBridges = 8598,
    TextTooLarge = 4982,
    TextCurvesTooLarge = 4983,
};

// Ranges of the fields.
// The areas and U-values take the ranges a run checks them against; a heat or a flow is not negative; a
// temperature is any.
constexpr double MaxArea = input_ranges::Area.max;
constexpr double MaxUval = input_ranges::UValue.max;
constexpr double MinTemp = input_ranges::AnyFinite.min, MaxTemp = input_ranges::AnyFinite.max;
constexpr double MaxHeat = input_ranges::SingleMax;
constexpr double MaxFlow = input_ranges::SingleMax;

// Shown when the chosen list entry and the two variation boxes give no period. It does not go
// through Texts and so reads the same in all languages.
const QString ShouldNotHappen = QStringLiteral("This should not be happen!");

// Returns the widget in its own type, so that a widget can be created, named and stored in a
// member in one expression. The tag stays 0 for a widget that has no fixed text of its own.
template <typename W>
W* named(W* w, const QString& name, int tag = 0)
{
    return Named(w, name, tag);
}

QLabel* label(QWidget* parent, const QString& name, int tag) { return named(new QLabel(parent), name, tag); }

// The note beside the U-value: a few lines of its own.
QLabel* note(QWidget* parent, const QString& name)
{
    auto* l = named(new QLabel(parent), name, TextCombinedNote);
    // Without wrapping, the long text would ask for its full length in one line and widen the
    // window; the minimum width keeps the wrapped text from becoming a tall, narrow strip.
    l->setWordWrap(true);
    l->setMinimumWidth(240);
    return l;
}

}  // namespace

// True when the program folder holds the marker file, whatever the case of its letters. A folder
// that does not exist lists no files and so gives false.
bool ExploringMarkerExists(const QString& programFolder)
{
    const QDir dir(programFolder);
    const QString wanted = QString::fromLatin1(ExploringMarkerFile);
    // The names are compared one by one because a direct existence test would depend on whether
    // the file system tells upper from lower case. The filter lists files only, so a folder of
    // that name does not count.
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Creates no widgets: the derived constructor makes those of its main area and calls build()
// afterwards. withBasementSlab decides whether the basement frame gets its two slab rows and their
// automatic box, and how the U-value button is named.
GroundWindow::GroundWindow(bool withBasementSlab, ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts,
                           GroundHooks hooks, QWidget* parent)
    : QDialog(parent), copy_(copy), prompt_(prompt), texts_(texts), hooks_(std::move(hooks)),
      mainFields_(prompt, texts, this), frameFields_(prompt, texts, this), withBasementSlab_(withBasementSlab),
      LocalCooldbrige_(&texts)
{
    // While the window is open the construction window waits for it.
    setModal(true);
}

GroundWindow::~GroundWindow() = default;

// Creates the number field of the main area with the given index and enters it in bvarde_. Its
// name for messages and its range come later, in build(), so all number fields have to be made
// before build() runs.
QLineEdit* GroundWindow::numberBox(QWidget* parent, int index)
{
    auto* box = named(new QLineEdit(parent), QStringLiteral("bvarde_%1").arg(index));
    bvarde_[index] = box;
    // Entering a field selects its text, so that typing replaces it; leaving it shows the number in its
    // normal form ("1,50" as 1.5 in the user's decimal sign). A text that is no number is left to the
    // field's own check, which refuses it.
    SelectTextOnFocus(box);
    // The number passes through float before it is formatted, because that is the precision
    // mainValue() hands on. Setting the text only when it differs spares the field's undo history,
    // which setText() clears.
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
        if (const auto v = mainFields_.value(box)) {
            const QString text = NumberFieldText(static_cast<float>(*v));
            if (box->text() != text)
                box->setText(text);
        }
    });
    return box;
}

// Creates a help button and enters it in ask_, through which applyMarker() and the wall rows reach
// it later; an index used twice in one window would lose the first button. With text 0 the button
// is left unconnected, so that the caller can attach a handler of its own.
QPushButton* GroundWindow::helpButton(QWidget* parent, int index, int text)
{
    auto* b = named(new QPushButton(QStringLiteral("?"), parent), QStringLiteral("ask_%1").arg(index));
    b->setFixedWidth(28);
    if (text != 0)
        connect(b, &QPushButton::clicked, this, [this, text] { help(text); });
    ask_[index] = b;
    return b;
}

// The index travels with the click to SetCalculatedUValue(), which picks the field that takes the
// result. Without a calculator hook the button is disabled and marked, and translate() gives
// marked buttons their tooltip.
QPushButton* GroundWindow::uvalueButton(QWidget* parent, int index)
{
    // The slab-on-ground window has one such button, the ground construction window a pair.
    const QString name = withBasementSlab_ ? QStringLiteral("uvalbestam") : QStringLiteral("uvalbestam_%1").arg(index);
    auto* b = named(new QPushButton(parent), name, TextCalculateU);
    if (!hooks_.slabCalculator) {
        b->setEnabled(false);
        b->setProperty("ComesLater", true);
        return b;
    }
    // The calculator gets a function to call instead of returning a value, so it can deliver its
    // result at a later time. The inner function carries the index along, which keeps the results
    // of the two buttons apart.
    connect(b, &QPushButton::clicked, this, [this, index] {
        hooks_.slabCalculator([this, index](const QString& uValue) { SetCalculatedUValue(index, uValue); });
    });
    return b;
}

// The thermal bridges are edited in LocalCooldbrige_, the window's own copy. The function handed
// to the hook only notes that something changed; ok() copies the bridges back when that note is
// set.
QPushButton* GroundWindow::bridgesButton(QWidget* parent)
{
    CooldbrigeChange_ = named(new QPushButton(parent), QStringLiteral("CooldbrigeChange"), TextChangeBridges);
    if (hooks_.thermalBridges) {
        connect(CooldbrigeChange_, &QPushButton::clicked, this, [this] {
            hooks_.thermalBridges(*this, LocalCooldbrige_, [this] { bridgesChanged_ = true; });
        });
    } else {
        CooldbrigeChange_->setEnabled(false);
        CooldbrigeChange_->setProperty("ComesLater", true);
    }
    return CooldbrigeChange_;
}

void GroundWindow::help(int text) { help(texts_.Strings(text)); }

void GroundWindow::help(const QString& text) { MessageBoxes::ShowInfobox(prompt_, texts_, text); }

// A field without an accepted number counts as 0. This does not turn a bad entry into a zero on
// OK, since ok() reads the fields only after checkAll() has accepted them.
float GroundWindow::mainValue(int index) const
{
    return static_cast<float>(mainFields_.value(bvarde_[index]).value_or(0));
}

void GroundWindow::fillFrameBox(QLineEdit* box, double value) { box->setText(NumberFieldText(value)); }

// Keeps "no accepted number" apart from a real 0, so that StoreHits() can leave the stored value
// alone while the user is halfway through typing.
std::optional<float> GroundWindow::frameValue(const QLineEdit* box) const
{
    if (const auto v = frameFields_.value(box))
        return static_cast<float>(*v);
    return std::nullopt;
}

// ------------------------------------------------------------------ building

void GroundWindow::build(QWidget* main)
{
    // Called by the derived constructors once their main area is complete, because the loop below
    // needs the number fields and translate() needs the widgets.
    auto* layout = new QVBoxLayout(this);
    // The order in which the pages are added gives showPanel() its numbers: 0 is the main area, 1
    // the floor heating and 2 the basement.
    stack_ = named(new QStackedWidget(this), QStringLiteral("GroundPanels"));
    stack_->addWidget(main);
    stack_->addWidget(buildFloorHeatFrame());
    stack_->addWidget(buildBasementFrame());
    layout->addWidget(stack_);
    for (int i = 0; i < 9; ++i) {
        if (!bvarde_[i])
            continue;
        // Fields 0, 6 and 7 hold areas, field 3 the ground temperature, field 4 a share from 0 to
        // 1, and the others U-values. Field 6, for example, runs from 0 to MaxArea, and field 5
        // from 0 to MaxUval. Only the temperature may be negative.
        const bool area = i == 0 || i == 6 || i == 7;
        const bool temp = i == 3;
        const double min = temp ? MinTemp : 0;
        const double max = area ? MaxArea : temp ? MaxTemp : i == 4 ? 1 : MaxUval;
        // Names of the fields by index, for the messages about them. Neither window creates field
        // 1, so its entry only keeps the later ones in their places.
        const int names[9] = {TextSlabAreaName, TextSlabUvalName, TextSlabUvalName,  TextGroundTempName, TextAirInfluence,
                              TextAboveUvalName, TextAboveAreaName, TextBelowAreaName, TextBelowUvalName};
        // No reader or writer is given here, unlike in frameBox(): the number stays in its field
        // until ok() collects it through entries().
        mainFields_.addHeld(bvarde_[i], names[i], min, max);
    }
    translate();
}

void GroundWindow::translate()
{
    // The tooltip of the marked buttons is set here and not where they are made, so that it is
    // renewed together with the other texts whenever the window is translated.
    SetFormLanguageTexts(*this, texts_);
    for (auto* b : findChildren<QPushButton*>())
        if (b->property("ComesLater").toBool())
            b->setToolTip(texts_.Strings(TextComesLater));
}

// The field is tied to a function that returns a reference, not to a fixed variable. It is called
// anew for each reading and writing, so one field can stand for different value sets as the chosen
// period changes.
QLineEdit* GroundWindow::frameBox(QWidget* parent, const QString& name, int nameText, double min, double max,
                                  std::function<float&()> value)
{
    auto* box = named(new QLineEdit(parent), name);
    frameFields_.add(box, nameText, min, max, [value] { return double(value()); },
                     [value](double v) { value() = float(v); });
    return box;
}

QWidget* GroundWindow::buildFloorHeatFrame()
{
    auto* frame = named(new QGroupBox, QStringLiteral("FloorHeatFrame"), TextFloorHeatFrame);
    auto* grid = new QGridLayout(frame);
    // Finds the value set at the moment of the call. Holding on to the set itself would tie the
    // fields to the period that was chosen while the window was being built.
    auto period = [this]() -> envelope::Floorheat_Value_Class& {
        return Sheild.Base.FloorHeat.Value(shownPeriod().week, shownPeriod().day);
    };
    auto& fh = Sheild.Base.FloorHeat;
    Info_ = named(new QLabel(frame), QStringLiteral("Info"));
    WHEN_[0] = named(new QLabel(frame), QStringLiteral("WHEN_0"));
    grid->addWidget(Info_, 0, 0);
    grid->addWidget(WHEN_[0], 0, 1);

    auto* left = new QGridLayout;
    La_[0] = label(frame, QStringLiteral("La_0"), TextDesignFloorTemp);
    FloorTemp_High_ = frameBox(frame, QStringLiteral("FloorTemp_High"), TextDesignFloorTemp, MinTemp, MaxTemp,
                               [period]() -> float& { return period().FloorTemp_High; });
    FloorTemp_HighAuto_ = named(new QCheckBox(frame), QStringLiteral("FloorTemp_HighAuto"), TextAuto);
    La_[1] = label(frame, QStringLiteral("La_1"), TextLowestFloorTemp);
    FloorTemp_Low_ = frameBox(frame, QStringLiteral("FloorTemp_Low"), TextLowestFloorTemp, MinTemp, MaxTemp,
                              [period]() -> float& { return period().FloorTemp_Low; });
    La_[3] = label(frame, QStringLiteral("La_3"), TextOutdoorHigh);
    OutDoorTemp_High_[0] = frameBox(frame, QStringLiteral("OutDoorTemp_High_0"), TextOutdoorHigh, MinTemp, MaxTemp,
                                    [period]() -> float& { return period().OutDoorTemp_High; });
    La_[2] = label(frame, QStringLiteral("La_2"), TextOutdoorLow);
    OutDoorTemp_Low_[0] = frameBox(frame, QStringLiteral("OutDoorTemp_Low_0"), TextOutdoorLow, MinTemp, MaxTemp,
                                   [period]() -> float& { return period().OutDoorTemp_Low; });
    // The marks of the two outdoor temperatures in the sketch of the entered curve.
    Line5_ = named(new QFrame(frame), QStringLiteral("Line5"));
    Line6_ = named(new QFrame(frame), QStringLiteral("Line6"));
    for (QFrame* line : {Line5_, Line6_}) {
        line->setFrameShape(QFrame::VLine);
        line->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    }
    left->addWidget(La_[0], 0, 0, 1, 2);
    left->addWidget(FloorTemp_High_, 1, 0);
    left->addWidget(FloorTemp_HighAuto_, 1, 1);
    left->addWidget(La_[1], 2, 0, 1, 2);
    left->addWidget(FloorTemp_Low_, 3, 0);
    left->addWidget(La_[3], 4, 0);
    left->addWidget(OutDoorTemp_High_[0], 4, 1);
    left->addWidget(Line5_, 4, 2);
    left->addWidget(La_[2], 5, 0);
    left->addWidget(OutDoorTemp_Low_[0], 5, 1);
    left->addWidget(Line6_, 5, 2);
    grid->addLayout(left, 1, 0);

    auto* right = new QVBoxLayout;
    AutoTempPicture_ = named(new PictureBox(frame), QStringLiteral("AutoTempPicture"));
    AutoTempPicture_->setFixedSize(242, 134);
    right->addWidget(AutoTempPicture_);
    const char* const colors[3] = {"rgb(192, 0, 0)", "rgb(0, 0, 128)", "rgb(0, 128, 0)"};
    for (int i = 0; i < 3; ++i) {
        LineInfo_[i] = named(new QLabel(frame), QStringLiteral("LineInfo_%1").arg(i));
        LineInfo_[i]->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colors[i])));
        right->addWidget(LineInfo_[i]);
    }
    Cooling_ = named(new QCheckBox(frame), QStringLiteral("Cooling"), TextCooling);
    // Nothing offers cooling by the floor; its stored state is kept as it is.
    Cooling_->hide();
    right->addWidget(Cooling_);
    right->addStretch();
    grid->addLayout(right, 1, 1);

    AutoTemp_ = named(new QCheckBox(frame), QStringLiteral("AutoTemp"), TextAutoTemp);
    grid->addWidget(AutoTemp_, 2, 0, 1, 2);
    auto* values = new QGridLayout;
    const int texts[4] = {TextUpperU, TextLowerU, TextPartOfBuilding, TextPartOfGround};
    const int labels[4] = {2, 7, 9, 10};
    // These four values exist once for the floor heating, whatever the period, so plain pointers
    // will do. They point into Sheild, which Show() refills in place, and so they still fit after
    // the window is shown again.
    float* members[4] = {&fh.UpperUVAL, &fh.LowerUVAL, &fh.PartOfHeating, &fh.PartOfGround};
    for (int i = 0; i < 4; ++i) {
        auto* l = label(frame, QStringLiteral("AreaLabel_%1").arg(labels[i]), texts[i]);
        // This label is kept because floorHeatFrameOpening() changes its wording depending on
        // whether there is a basement.
        if (i == 2)
            AreaLabel9_ = l;
        float* m = members[i];
        // The first two rows are U-values and the last two are shares from 0 to 1. The pointer is
        // captured by value, since the loop variable is gone when the field calls the function.
        FloorVal_[i] = frameBox(frame, QStringLiteral("FloorVal_%1").arg(i), texts[i], 0, i < 2 ? MaxUval : 1,
                                [m]() -> float& { return *m; });
        values->addWidget(l, i, 0);
        values->addWidget(FloorVal_[i], i, 1);
    }
    values->setColumnStretch(0, 1);
    grid->addLayout(values, 3, 0, 1, 2);

    QPushButton* okButton = periodRow(*grid, 4, frame, 0, helpButton(frame, 8, 4425));
    // OK of the frame only goes back to the main area. The edits are already in Sheild, and they
    // reach the project when the window itself is confirmed.
    connect(okButton, &QPushButton::clicked, this, [this] { showPanel(0); });
    // textChanged also comes when code sets a text. That is why SetFloorHeatFrame() lowers Ready
    // while it fills these fields: otherwise the first field set would store the old contents of
    // the others into the newly chosen period.
    for (QLineEdit* box : {FloorTemp_High_, FloorTemp_Low_, OutDoorTemp_High_[0], OutDoorTemp_Low_[0], FloorVal_[0],
                           FloorVal_[1], FloorVal_[2], FloorVal_[3]})
        connect(box, &QLineEdit::textChanged, this, [this] { StoreData(0); });
    for (QCheckBox* box : {FloorTemp_HighAuto_, AutoTemp_, Cooling_})
        connect(box, &QCheckBox::toggled, this, [this] { StoreData(0); });
    return frame;
}

QWidget* GroundWindow::buildBasementFrame()
{
    auto* frame = named(new QGroupBox, QStringLiteral("BasementFrame"), TextBasementZone);
    auto* grid = new QGridLayout(frame);
    // As in the floor heating frame, the value set is looked up at each call, so the fields follow
    // the chosen period.
    auto period = [this]() -> envelope::Basement_Value_Class& {
        return Sheild.Base.Basement.Value(shownPeriod().week, shownPeriod().day);
    };
    // This is a reference to the member itself, so the functions below that capture it still refer
    // to Sheild after this method has returned.
    auto& b = Sheild.Base.Basement;
    WHEN_[1] = named(new QLabel(frame), QStringLiteral("WHEN_1"));
    grid->addWidget(WHEN_[1], 0, 0, 1, 2);

    auto* left = new QGridLayout;
    La_[7] = label(frame, QStringLiteral("La_7"), TextBasementWarm);
    BasmentTemp_High_ = frameBox(frame, QStringLiteral("BasmentTemp_High"), TextBasementWarm, MinTemp, MaxTemp,
                                 [period]() -> float& { return period().BasementTemp_High; });
    La_[4] = label(frame, QStringLiteral("La_4"), TextOutdoorHigh);
    OutDoorTemp_High_[1] = frameBox(frame, QStringLiteral("OutDoorTemp_High_1"), TextOutdoorHigh, MinTemp, MaxTemp,
                                    [period]() -> float& { return period().OutDoorTemp_High; });
    La_[6] = label(frame, QStringLiteral("La_6"), TextBasementCold);
    BasmentTemp_Low_ = frameBox(frame, QStringLiteral("BasmentTemp_Low"), TextBasementCold, MinTemp, MaxTemp,
                                [period]() -> float& { return period().BasementTemp_Low; });
    La_[5] = label(frame, QStringLiteral("La_5"), TextOutdoorLow);
    OutDoorTemp_Low_[1] = frameBox(frame, QStringLiteral("OutDoorTemp_Low_1"), TextOutdoorLow, MinTemp, MaxTemp,
                                   [period]() -> float& { return period().OutDoorTemp_Low; });
    left->addWidget(La_[7], 0, 0, 1, 2);
    left->addWidget(BasmentTemp_High_, 1, 0);
    left->addWidget(La_[4], 2, 0);
    left->addWidget(OutDoorTemp_High_[1], 2, 1);
    left->addWidget(La_[6], 3, 0, 1, 2);
    left->addWidget(BasmentTemp_Low_, 4, 0);
    left->addWidget(La_[5], 5, 0);
    left->addWidget(OutDoorTemp_Low_[1], 5, 1);
    grid->addLayout(left, 1, 0);
    BasementTemp_Picture_ = named(new PictureBox(frame), QStringLiteral("BasementTemp_Picture"));
    BasementTemp_Picture_->setFixedSize(242, 134);
    grid->addWidget(BasementTemp_Picture_, 1, 1, Qt::AlignTop);

    auto* values = new QGridLayout;
    struct Row {
        int label, text;
        double max;
        std::function<float&()> value;
    };
    // The order of the rows gives BaseVal_ its indexes, which SetBasementFrame() and StoreHits()
    // use as fixed numbers; a row moved here has to be moved there too. The rows that use period()
    // differ between periods, while those that use b hold one value for all periods.
    const Row rows[8] = {
        {8, TextHeatEl, MaxHeat, [period]() -> float& { return period().HeatEl; }},
        {6, TextHeatFree, MaxHeat, [period]() -> float& { return period().HeatFree; }},
        {3, TextZoneUval, MaxUval, [&b]() -> float& { return b.BuildingZon.Uval; }},
        {103, TextZoneArea, MaxArea, [&b]() -> float& { return b.BuildingZon.Area; }},
        {4, TextFromZoneFlow, MaxFlow, [period]() -> float& { return period().FromZone_Flow; }},
        {5, TextOutAirFlow, MaxFlow, [period]() -> float& { return period().FromOutAir_Flow; }},
        {11, TextBasementSlabArea, MaxArea, [&b]() -> float& { return b.GroundSlab.Area; }},
        {12, TextBasementSlabUval, MaxUval, [&b]() -> float& { return b.GroundSlab.Uval; }},
    };
    // The last two rows describe the basement's own slab and exist only in the window that has
    // one. In the other window BaseVal_[6] and BaseVal_[7] are not created, so code that touches
    // them first tests withBasementSlab_.
    const int count = withBasementSlab_ ? 8 : 6;
    for (int i = 0; i < count; ++i) {
        // The zone area's label is UvalueLabel(3); the others are AreaLabel(n).
        const QString labelName = rows[i].label == 103 ? QStringLiteral("UvalueLabel_3")
                                                       : QStringLiteral("AreaLabel_%1").arg(rows[i].label);
        values->addWidget(label(frame, labelName, rows[i].text), i, 0);
        BaseVal_[i] = frameBox(frame, QStringLiteral("BaseVal_%1").arg(i), rows[i].text, 0, rows[i].max, rows[i].value);
        values->addWidget(BaseVal_[i], i, 1);
    }
    if (withBasementSlab_) {
        GroundSlabAuto_ = named(new QCheckBox(frame), QStringLiteral("GroundSlabAuto"), TextAuto);
        values->addWidget(GroundSlabAuto_, 6, 2);
        values->addWidget(helpButton(frame, 10, TextNoHelp), 7, 2);
    }
    values->setColumnStretch(0, 1);
    grid->addLayout(values, 2, 0, 1, 2);

    QPushButton* okButton = periodRow(*grid, 3, frame, 1, nullptr);
    // The derived window gets its say while the basement frame is still in view, so that a message
    // appears in front of the values it speaks of. The frame is left in either case.
    connect(okButton, &QPushButton::clicked, this, [this] {
        basementFrameClosing();
        showPanel(0);
    });
    for (QLineEdit* box : {BasmentTemp_High_, BasmentTemp_Low_, OutDoorTemp_High_[1], OutDoorTemp_Low_[1]})
        connect(box, &QLineEdit::textChanged, this, [this] { StoreData(1); });
    for (int i = 0; i < count; ++i)
        connect(BaseVal_[i], &QLineEdit::textChanged, this, [this] { StoreData(1); });

    return frame;
}

// Builds the bottom row that both frames share and returns its OK button, so that the caller
// decides what leaving the frame does. The index is 0 for the floor heating and 1 for the
// basement, and it selects the variation boxes, the list and the handlers that belong together.
QPushButton* GroundWindow::periodRow(QGridLayout& grid, int row, QWidget* frame, int index, QWidget* help)
{
    auto* bottom = new QHBoxLayout;
    Different_Day_[index] =
        named(new QCheckBox(frame), QStringLiteral("Different_Day_%1").arg(index), TextDifferentDay);
    Different_Week_[index] =
        named(new QCheckBox(frame), QStringLiteral("Different_Week_%1").arg(index), TextDifferentWeek);
    TimeSelector_[index] = named(new QComboBox(frame), QStringLiteral("TimeSelector_%1").arg(index));
    bottom->addWidget(Different_Day_[index]);
    bottom->addWidget(Different_Week_[index]);
    bottom->addWidget(TimeSelector_[index]);
    bottom->addStretch();
    if (help)
        bottom->addWidget(help);
    // The names are numbered from 1 because ok_0 and cancel_0 are the buttons of the main area.
    auto* okButton = named(new QPushButton(frame), QStringLiteral("ok_%1").arg(index + 1), TextOk);
    // Every edit of a frame is stored at once: there is nothing for a Cancel of the frame to undo.
    auto* cancelButton = named(new QPushButton(frame), QStringLiteral("cancel_%1").arg(index + 1), TextCancel);
    cancelButton->hide();
    bottom->addWidget(okButton);
    bottom->addWidget(cancelButton);
    grid.addLayout(bottom, row, 0, 1, 2);
    grid.setColumnStretch(0, 1);
    connect(Different_Day_[index], &QCheckBox::toggled, this, [this, index] { differentClicked(index, true); });
    connect(Different_Week_[index], &QCheckBox::toggled, this, [this, index] { differentClicked(index, false); });
    connect(TimeSelector_[index], &QComboBox::currentIndexChanged, this, [this, index] { TimeSelector_Click(index); });
    return okButton;
}

// Value sets are counted from 1, and 0 in Week_Old or Day_Old means that no period has been chosen
// yet. The first set then stands in: 0 and 2 give week 1, day 2.
envelope::Period GroundWindow::shownPeriod() const { return {Week_Old ? Week_Old : 1, Day_Old ? Day_Old : 1}; }

// ------------------------------------------------------------------ load and close

void GroundWindow::Show()
{
    // The same window can be shown again after it was closed, so the guard that close() sets has
    // to be taken back first.
    closing_ = false;
    showPanel(0);
    // From here on the window works on its own copy, so leaving it without OK needs no undoing.
    Sheild.CopyOf(copy_.LocalBuildingSheild);
    // The fields show the ground the project calculates with, also where the envelope's own ground
    // record never held it.
    envelope::GroundFromWorkingValues(Sheild.Base, workingValues());
    LocalCooldbrige_.CopyOf(copy_.LocalCooldbrige);
    bridgesChanged_ = false;
    // While this is false, filled fields store nothing and a variation box asks no question. It
    // stays false until one of the two frames is opened; changes in the main area do not depend on
    // it.
    Ready = false;
    Week_Old = Day_Old = 0;
    {
        // The signal is held back and floorHeatSwitch() is called by hand below, because toggled
        // comes only when the state changes. A box that already has the right state would
        // otherwise leave the rest of the window unadjusted.
        const QSignalBlocker block(FloorHeatEnabled_);
        FloorHeatEnabled_->setChecked(Sheild.Base.FloorHeat.Enabled == 1);
    }
    floorHeatSwitch();
    // The frames' variation boxes follow the records from the start, so that their lists offer the
    // periods the records hold; the floor heating's list is filled with them.
    for (int i = 0; i < 2; ++i) {
        // Without the blockers, setting the boxes would run differentClicked(), which writes the
        // flags and rebuilds the lists in the middle of the load.
        const QSignalBlocker day(Different_Day_[i]), week(Different_Week_[i]);
        Different_Day_[i]->setChecked(i == 0 ? Sheild.Base.FloorHeat.Different_Day != 0
                                             : Sheild.Base.Basement.Different_Day != 0);
        Different_Week_[i]->setChecked(i == 0 ? Sheild.Base.FloorHeat.Different_Week != 0
                                              : Sheild.Base.Basement.Different_Week != 0);
    }
    // Only the floor heating list is filled here. The basement's list is filled when its frame
    // opens.
    SetLists(0);
    loadBasementSwitch();
    // The basement as a zone of its own: its switch runs when the load ticks the box; an unticked box
    // leaves the settings button as the window starts, hidden.
    {
        const QSignalBlocker block(BasementZon_);
        BasementZon_->setChecked(Sheild.Base.Basement.DifferentZoneEnabled == 1);
    }
    if (BasementZon_->isChecked())
        basementZoneSwitch();
    else
        BasementSettings_->hide();
    const auto& slab = Sheild.Base.GroundSlab;
    bvarde_[0]->setText(NumberFieldText(slab.Area));
    bvarde_[2]->setText(NumberFieldText(slab.Uval));
    bvarde_[3]->setText(NumberFieldText(slab.GroundTemp));
    bvarde_[4]->setText(NumberFieldText(slab.AirInfluence));
    loadMainArea();
    // Thermal bridges counted in the other input leave nothing to change here.
    CooldbrigeChange_->setVisible(copy_.LocalCooldbrige.Exist != 1);
    // Filling may have worked out the floor-heating curve again; the change test of OK starts here.
    loaded_.CopyOf(Sheild.Base);
    translate();
    // Comes after the load, since what the marker shows can also depend on the basement box that
    // the load has just set.
    applyMarker(exploring());
    // A window that is already open is only brought to the front here. A hidden one is sized
    // before it is centred, because centring depends on the final size.
    if (!isVisible()) {
        adjustSize();
        show();
        if (hooks_.centerInMain)
            hooks_.centerInMain(*this);
    }
    raise();
    activateWindow();
}

void GroundWindow::showPanel(int panel) { stack_->setCurrentIndex(panel); }

// The test of FloorHeatEnabled_ keeps an early activation from reaching applyMarker() before the
// derived window has made its widgets. The event goes on to QDialog in any case.
bool GroundWindow::event(QEvent* e)
{
    // Each activation translates the window again, looks for the marker file again and puts the window
    // back over the middle of the main window.
    if (e->type() == QEvent::WindowActivate && FloorHeatEnabled_) {
        translate();
        applyMarker(exploring());
        if (hooks_.centerInMain)
            hooks_.centerInMain(*this);
    }
    return QDialog::event(e);
}

// Show() fills the window from these parts of the working copy and ok() stores with the same ones,
// so both sides agree on where the ground is kept.
envelope::GroundWorkingValues GroundWindow::workingValues()
{
    return {copy_.edit.Kr_BaseEdit, copy_.Kr_CellarWallEdit, copy_.Kr_BaseFloor_AirInfluenceEdit};
}

// Checks the fields one by one, then tests them together, and only then stores, copies back and
// closes. Either refusal leaves the window open with its entries and the working copy unchanged.
void GroundWindow::ok()
{
    // The ground is named among the last actions that the next run backup records.
    if (hooks_.recordAction)
        hooks_.recordAction(QStringLiteral("Ground slab"));
    // Every field of the main area is checked before anything is stored. A refused field's message shows
    // with the default pointer, so the hourglass comes only once the fields are taken.
    if (!mainFields_.checkAll())
        return;
    // Values each within its range may still multiply or add up beyond what the project holds.
    const envelope::GroundEntries e = entries();
    // loaded_ is the ground as Show() left it, and Sheild.Base is the same ground with the edits
    // made in the frames since then.
    if (!envelope::GroundEntriesFit(e, loaded_, Sheild.Base)) {
        prompt_.message(texts_.Strings(TextTooLarge), Buttons::Ok, Icon::Exclamation,
                        texts_.Strings(NumberFieldTitleText));
        return;
    }
    // The hourglass while the ground is stored, the default pointer again however the storing ends.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt keeps override cursors on a stack, so the one set above has to be taken off exactly once.
    // The destructor does this at the end of the method and also when storing throws.
    struct Pointer {
        ~Pointer() { QApplication::restoreOverrideCursor(); }
    } pointer;
    // The entries have to be in Sheild.Base before the next line, which copies the whole of Sheild
    // into the working copy. loaded_ serves as the state to compare with, so an OK without changes
    // can be told from one with changes.
    bool changed = envelope::StoreGroundEntries(e, loaded_, Sheild.Base, workingValues());
    copy_.LocalBuildingSheild.CopyOf(Sheild);
    // The bridges are copied back only when their own window reported a change. That counts as a
    // change of the ground even when all number fields are as they were loaded.
    if (bridgesChanged_) {
        copy_.LocalCooldbrige.CopyOf(LocalCooldbrige_);
        changed = true;
    }
    // Told before the window closes, so that the receiver of closed already knows the outcome.
    if (hooks_.confirmed)
        hooks_.confirmed(changed);
    close(true);
}

// QDialog calls this for the Escape key and for the close button of the title bar as well, so
// those ways out end like Cancel.
void GroundWindow::reject() { close(false); }

// Both ways out of the window meet here. The guard lets the closed hook run once per showing, even
// if closing leads back to this method.
void GroundWindow::close(bool confirmed)
{
    if (closing_)
        return;
    closing_ = true;
    // The base class is named on purpose: a plain reject() would be the override above, which
    // would come back here, be stopped by the guard and leave the window open.
    if (confirmed)
        QDialog::accept();
    else
        QDialog::reject();
    if (hooks_.closed)
        hooks_.closed();
}

// Index 1 is the button for the walls below the ground and fills field 8; any other index fills
// the slab's field 2. setText() does not raise editingFinished, so the text stays as delivered and
// is checked with the other fields on OK.
void GroundWindow::SetCalculatedUValue(int senderIndex, const QString& text)
{
    // Each button's result goes into the field beside it, never over the other one.
    QLineEdit* box = senderIndex == 1 ? bvarde_[8] : bvarde_[2];
    if (box)
        box->setText(text);
}

// ------------------------------------------------------------------ switches of the main area

void GroundWindow::floorHeatSwitch()
{
    const bool on = FloorHeatEnabled_->isChecked();
    // The switch goes into Sheild at once, while entries() reads the box again on OK. The early
    // write matters because the drawing of the curves is given the whole of Sheild.
    Sheild.Base.FloorHeat.Enabled = on ? 1 : 0;
    FloorheatSettings_->setVisible(on);
    // The switch puts the shown window back over the middle of the main window across, at the height
    // it has; the load places the window once it shows.
    if (isVisible() && hooks_.centerAcrossMain)
        hooks_.centerAcrossMain(*this);
    floorHeatShown(on);
    // Fills the floor heating frame again for the chosen period and draws its curve anew.
    TimeSelector_Click(0);
}

void GroundWindow::basementZoneSwitch()
{
    const bool on = BasementZon_->isChecked();
    BasementSettings_->setVisible(on);
    Sheild.Base.Basement.DifferentZoneEnabled = on ? 1 : 0;
}

void GroundWindow::floorHeatFrameOpening()
{
    // Lowered for the whole of the opening, so that filling the list and the fields is not taken
    // for input. It is raised as the last step, and from then on edits in the frame are stored.
    Ready = false;
    {
        const QSignalBlocker day(Different_Day_[0]), week(Different_Week_[0]);
        Different_Day_[0]->setChecked(Sheild.Base.FloorHeat.Different_Day != 0);
        Different_Week_[0]->setChecked(Sheild.Base.FloorHeat.Different_Week != 0);
    }
    SetLists(0);
    showPanel(1);
    const bool basement = Sheild.Base.Basement.Enabled == 1;
    Info_->setText(basement ? texts_.Strings(TextBasementNotice) : QString());
    // The number in the Tag is changed together with the text, so that a later translation finds
    // the number that matches the present wording and does not bring back the other one.
    AreaLabel9_->setProperty("Tag", basement ? TextPartOfBasement : TextPartOfBuilding);
    AreaLabel9_->setText(texts_.Strings(basement ? TextPartOfBasement : TextPartOfBuilding));
    Ready = true;
}

void GroundWindow::basementFrameOpening()
{
    // Same order as for the floor heating: boxes first, then the list that depends on them, then
    // the frame, and storing is let in at the end.
    Ready = false;
    {
        const QSignalBlocker day(Different_Day_[1]), week(Different_Week_[1]);
        Different_Day_[1]->setChecked(Sheild.Base.Basement.Different_Day != 0);
        Different_Week_[1]->setChecked(Sheild.Base.Basement.Different_Week != 0);
    }
    SetLists(1);
    showPanel(2);
    Ready = true;
}

// ------------------------------------------------------------------ periods and frames

void GroundWindow::SetLists(int index)
{
    // Rebuilds the choice of periods from the two variation boxes. Clearing and adding entries
    // would each report a new current entry, so the signals are held back and TimeSelector_Click()
    // runs once, when the list is complete.
    QComboBox* list = TimeSelector_[index];
    {
        const QSignalBlocker block(list);
        list->clear();
        const std::vector<int> entries =
            envelope::PeriodListTexts(Different_Week_[index]->isChecked(), Different_Day_[index]->isChecked());
        for (int entry : entries)
            list->addItem(texts_.Strings(entry));
        // With nothing to choose between, the list is hidden but still gets one entry. Its current
        // index is then 0 and not the -1 of an empty list, and the same index is what
        // ChoosePeriod() and StoredPeriods() are given.
        if (entries.empty())
            list->addItem(texts_.Strings(TextAllTime));
        list->setVisible(!entries.empty());
        list->setCurrentIndex(0);
    }
    TimeSelector_Click(index);
}

void GroundWindow::TimeSelector_Click(int index)
{
    // Turns the two boxes and the list position into a week and a day number. If they give no
    // period, the frame and the remembered period stay as they were.
    const auto chosen = envelope::ChoosePeriod(Different_Week_[index]->isChecked(), Different_Day_[index]->isChecked(),
                                               TimeSelector_[index]->currentIndex());
    if (!chosen) {
        prompt_.message(ShouldNotHappen);
        return;
    }
    SetFrame(index, chosen->period.week, chosen->period.day);
    WHEN_[index]->setText(chosen->captionText != 0 ? texts_.Strings(chosen->captionText) : QString());
    Week_Old = chosen->period.week;
    Day_Old = chosen->period.day;
}

void GroundWindow::SetFrame(int index, int week, int day)
{
    if (index == 0)
        SetFloorHeatFrame(week, day);
    else if (index == 1)
        SetBasementFrame(week, day);
}

void GroundWindow::SetFloorHeatFrame(int week, int day)
{
    // The earlier state is put back at the end instead of simply setting true, because this also
    // runs during Show() and during the opening of the frame, where storing has to stay off
    // afterwards.
    const bool ready = Ready;
    Ready = false;
    auto& fh = Sheild.Base.FloorHeat;
    const auto& v = fh.Value(week, day);
    fillFrameBox(FloorTemp_High_, v.FloorTemp_High);
    fillFrameBox(FloorTemp_Low_, v.FloorTemp_Low);
    fillFrameBox(OutDoorTemp_High_[0], v.OutDoorTemp_High);
    fillFrameBox(OutDoorTemp_Low_[0], v.OutDoorTemp_Low);
    Cooling_->setChecked(v.CoolingEnabled != 0);
    // These four values do not depend on the period and show the same numbers whichever entry of
    // the list is chosen.
    fillFrameBox(FloorVal_[0], fh.UpperUVAL);
    fillFrameBox(FloorVal_[1], fh.LowerUVAL);
    fillFrameBox(FloorVal_[2], fh.PartOfHeating);
    fillFrameBox(FloorVal_[3], fh.PartOfGround);
    AutoTemp_->setChecked(fh.AutoTemp != 0);
    // The record keeps this switch as a fraction number, so it is rounded first: 0.4 counts as off
    // and 0.9 as on.
    FloorTemp_HighAuto_->setChecked(std::nearbyint(v.FloorTemp_HighAuto) != 0);
    // Set before the drawing, which asks shownPeriod() for the value set. Otherwise the curve
    // would still be that of the period chosen before.
    Week_Old = week;
    Day_Old = day;
    Ready = ready;
    // Comes after Ready is restored, so that a temperature worked out for the automatic curve and
    // written into its field is stored like an edit when the frame is in use.
    Draw_FloorHeat();
}

void GroundWindow::SetBasementFrame(int week, int day)
{
    const bool ready = Ready;
    Ready = false;
    auto& b = Sheild.Base.Basement;
    const auto& v = b.Value(week, day);
    fillFrameBox(BasmentTemp_High_, v.BasementTemp_High);
    fillFrameBox(BasmentTemp_Low_, v.BasementTemp_Low);
    fillFrameBox(OutDoorTemp_High_[1], v.OutDoorTemp_High);
    fillFrameBox(OutDoorTemp_Low_[1], v.OutDoorTemp_Low);
    fillFrameBox(BaseVal_[0], v.HeatEl);
    fillFrameBox(BaseVal_[1], v.HeatFree);
    fillFrameBox(BaseVal_[2], b.BuildingZon.Uval);
    fillFrameBox(BaseVal_[3], b.BuildingZon.Area);
    fillFrameBox(BaseVal_[4], v.FromZone_Flow);
    fillFrameBox(BaseVal_[5], v.FromOutAir_Flow);
    if (withBasementSlab_) {
        GroundSlabAuto_->setChecked(b.GroundSlabAuto != 0);
        // With the automatic box ticked, the fields show the building's slab and cannot be edited.
        // The basement's own slab record is not changed by showing it; StoreHits() takes the
        // values over.
        const bool useBuildingSlab = GroundSlabAuto_->isChecked();
        const auto& slab = Sheild.Base.GroundSlab;
        fillFrameBox(BaseVal_[6], useBuildingSlab ? slab.Area : b.GroundSlab.Area);
        fillFrameBox(BaseVal_[7], useBuildingSlab ? slab.Uval : b.GroundSlab.Uval);
        BaseVal_[6]->setEnabled(!useBuildingSlab);
        BaseVal_[7]->setEnabled(!useBuildingSlab);
    }
    Week_Old = week;
    Day_Old = day;
    Ready = ready;
    Draw_BasementTemp();
}

void GroundWindow::StoreData(int index)
{
    if (!Ready)
        return;
    // One edit can belong to several value sets: the two boxes and the list position decide which
    // ones the shown fields stand for, and the same entries are stored in each of them.
    const std::vector<envelope::Period> periods = envelope::StoredPeriods(
        Different_Week_[index]->isChecked(), Different_Day_[index]->isChecked(), TimeSelector_[index]->currentIndex());
    if (periods.empty()) {
        prompt_.message(ShouldNotHappen);
        return;
    }
    for (const envelope::Period& p : periods)
        StoreHits(index, p.week, p.day);
}

void GroundWindow::StoreHits(int index, int week, int day)
{
    if (!Ready)
        return;
    // A field whose text is no accepted number keeps the value stored before; leaving the field tells
    // the user and shows that value again.
    auto store = [this](QLineEdit* box, float& target) {
        if (const auto v = frameValue(box))
            target = *v;
    };
    if (index == 1) {
        auto& b = Sheild.Base.Basement;
        store(BasmentTemp_High_, b.Value(week, day).BasementTemp_High);
        store(BasmentTemp_Low_, b.Value(week, day).BasementTemp_Low);
        store(OutDoorTemp_High_[1], b.Value(week, day).OutDoorTemp_High);
        store(OutDoorTemp_Low_[1], b.Value(week, day).OutDoorTemp_Low);
        store(BaseVal_[0], b.Value(week, day).HeatEl);
        store(BaseVal_[1], b.Value(week, day).HeatFree);
        // The zone's U-value and area have to be stored before the product below is formed from
        // them. An area of 20 with a U-value of 0.5 gives a conductance of 10; if one field holds
        // no accepted number, its earlier value takes part.
        store(BaseVal_[2], b.BuildingZon.Uval);
        store(BaseVal_[3], b.BuildingZon.Area);
        // The basement's balance reads the surface's conductance.
        b.BuildingZon.UA = b.BuildingZon.Area * b.BuildingZon.Uval;
        store(BaseVal_[4], b.Value(week, day).FromZone_Flow);
        store(BaseVal_[5], b.Value(week, day).FromOutAir_Flow);
        if (withBasementSlab_) {
            // The fields are read first, and with the automatic box ticked the building's slab
            // then replaces what they held, in the record as well as on the screen.
            store(BaseVal_[6], b.GroundSlab.Area);
            store(BaseVal_[7], b.GroundSlab.Uval);
            b.GroundSlabAuto = GroundSlabAuto_->isChecked() ? 1 : 0;
            if (GroundSlabAuto_->isChecked()) {
                // The basement takes the building's slab.
                b.GroundSlab.Area = Sheild.Base.GroundSlab.Area;
                b.GroundSlab.Uval = Sheild.Base.GroundSlab.Uval;
                // Ready is still true at this point, so filling the two fields without the
                // blockers would start another StoreData() inside the one that is running.
                const QSignalBlocker area(BaseVal_[6]), uval(BaseVal_[7]);
                fillFrameBox(BaseVal_[6], b.GroundSlab.Area);
                fillFrameBox(BaseVal_[7], b.GroundSlab.Uval);
            }
            BaseVal_[6]->setEnabled(!GroundSlabAuto_->isChecked());
            BaseVal_[7]->setEnabled(!GroundSlabAuto_->isChecked());
        }
        Draw_BasementTemp();
    } else if (index == 0) {
        auto& fh = Sheild.Base.FloorHeat;
        store(FloorTemp_High_, fh.Value(week, day).FloorTemp_High);
        store(FloorTemp_Low_, fh.Value(week, day).FloorTemp_Low);
        store(OutDoorTemp_High_[0], fh.Value(week, day).OutDoorTemp_High);
        store(OutDoorTemp_Low_[0], fh.Value(week, day).OutDoorTemp_Low);
        fh.Value(week, day).CoolingEnabled = Cooling_->isChecked() ? 1 : 0;
        store(FloorVal_[0], fh.UpperUVAL);
        store(FloorVal_[1], fh.LowerUVAL);
        store(FloorVal_[2], fh.PartOfHeating);
        store(FloorVal_[3], fh.PartOfGround);
        fh.AutoTemp = AutoTemp_->isChecked() ? 1 : 0;
        // Kept as 1 or 0 in a fraction number, which SetFloorHeatFrame() rounds when it reads the
        // switch back.
        fh.Value(week, day).FloorTemp_HighAuto = FloorTemp_HighAuto_->isChecked() ? 1.0f : 0.0f;
        Draw_FloorHeat();
    }
}

void GroundWindow::differentClicked(int index, bool day)
{
    // Putting the tick back after a Cancel raises the same signal again. That inner call ends
    // here, and the outer one finishes the work.
    if (differentReentry_)
        return;
    QCheckBox* box = day ? Different_Day_[index] : Different_Week_[index];
    bool on = box->isChecked();
    auto& fh = Sheild.Base.FloorHeat;
    auto& b = Sheild.Base.Basement;
    // Turning a variation on needs no question, since no value set is lost. Turning it off makes
    // two sets into one, so the user decides; while code is filling the window no question is
    // asked.
    if (!on && Ready) {
        const Answer a = prompt_.message(texts_.Strings(day ? TextMergeDay : TextMergeWeek), Buttons::YesNoCancel,
                                         Icon::Question, texts_.Strings(TextMergeTitle));
        // Yes and No both merge and differ only in the last argument, which tells the merge which
        // answer was given. Any other answer leaves the sets apart and the variation on.
        if (a == Answer::Yes || a == Answer::No) {
            // The flag is still set here, so that the sets to merge are distinct.
            if (index == 0)
                envelope::MergeValueSets(fh, day, a == Answer::Yes);
            else
                envelope::MergeValueSets(b, day, a == Answer::Yes);
        } else {
            differentReentry_ = true;
            box->setChecked(true);
            differentReentry_ = false;
            on = true;
        }
    }
    const std::int16_t flag = on ? 1 : 0;
    if (index == 0)
        (day ? fh.Different_Day : fh.Different_Week) = flag;
    else
        (day ? b.Different_Day : b.Different_Week) = flag;
    // The list now offers other periods, so it is built again. This goes back to its first entry
    // and fills the frame from the records, which shows the merged values.
    SetLists(index);
}

// ------------------------------------------------------------------ pictures

namespace {

void drawLines(PictureBox& picture, const std::vector<envelope::GraphLine>& lines)
{
    // Clearing first means that an empty set of lines leaves an empty picture, which is what the
    // floor heating shows when its curves cannot be worked out.
    picture.Cls();
    // The upper edge is given as GraphHeight and the lower edge as 0, so that y grows upwards as
    // in a graph and not downwards as on the screen.
    picture.Scale(0, envelope::GraphHeight, envelope::GraphWidth, 0);
    for (const envelope::GraphLine& l : lines) {
        picture.setDrawWidth(static_cast<std::int16_t>(l.width));
        picture.Line(l.x1, l.y1, l.x2, l.y2, l.color);
    }
}

}  // namespace

void GroundWindow::Draw_BasementTemp()
{
    const envelope::Period period = shownPeriod();
    // Without the hook both ends of the range are 0, and the picture is still drawn.
    const auto [cmin, cmax] = hooks_.classRange ? hooks_.classRange(period.day) : std::pair<int, int>{0, 0};
    auto& values = Sheild.Base.Basement.Value(period.week, period.day);
    drawLines(*BasementTemp_Picture_, envelope::BasementTempGraph(values, cmin, cmax));
}

void GroundWindow::Draw_FloorHeat()
{
    const bool automatic = AutoTemp_->isChecked();
    // The window shows either the typed curve or the automatic one. The outdoor temperatures and
    // their marks belong to the first, the picture, its legend and the automatic design
    // temperature to the second.
    for (QWidget* w : std::initializer_list<QWidget*>{Line5_, Line6_, OutDoorTemp_Low_[0], OutDoorTemp_High_[0], La_[2],
                                                      La_[3]})
        w->setVisible(!automatic);
    AutoTempPicture_->setVisible(automatic);
    for (QLabel* l : LineInfo_)
        l->setVisible(automatic);
    FloorTemp_HighAuto_->setVisible(automatic);
    if (!automatic) {
        // The automatic design temperature exists only with the automatic curve, so its box is
        // cleared here. Clearing a ticked box can store the data and run this method again; the
        // second pass finds the box already clear and goes no further.
        FloorTemp_HighAuto_->setChecked(false);
        FloorTemp_High_->setEnabled(true);
        return;
    }
    const bool autoHigh = FloorTemp_HighAuto_->isChecked();
    FloorTemp_High_->setEnabled(!autoHigh);
    const envelope::Period period = shownPeriod();
    const auto [cmin, cmax] = hooks_.classRange ? hooks_.classRange(period.day) : std::pair<int, int>{0, 0};
    // The ground temperature as the slab's field holds it now, or as stored while it holds no number.
    const auto typed = mainFields_.value(bvarde_[3]);
    const float groundTemp = typed ? static_cast<float>(*typed) : Sheild.Base.GroundSlab.GroundTemp;
    envelope::FloorHeatGraph graph;
    try {
        graph = envelope::DrawFloorHeatGraph(Sheild, period, cmin, cmax, groundTemp, QLocale(), texts_);
    } catch (const OverflowError&) {
        // Heat sources, flows or U-values so large that the basement's balance overflows: the picture
        // stays empty and its legend says why, until the values are mended.
        graph = {};
        graph.caption[1] = texts_.Strings(TextCurvesTooLarge);
    }
    drawLines(*AutoTempPicture_, graph.lines);
    // The first legend line has just been shown with the other two. It is hidden again when the
    // graph has no basement curve to explain.
    LineInfo_[0]->setVisible(graph.basementShown);
    for (int i = 0; i < 3; ++i)
        LineInfo_[i]->setText(graph.caption[i]);
    // The field shows the record's temperature with one decimal, so 21.37 appears as 21.4. Setting
    // the text can lead through StoreData() back into this method; the comparison ends that round,
    // because the second pass finds the text it would set.
    if (autoHigh) {
        const QString text =
            Format(Sheild.Base.FloorHeat.Value(period.week, period.day).FloorTemp_High, QStringLiteral("0.0"));
        if (FloorTemp_High_->text() != text)
            FloorTemp_High_->setText(text);
    }
}

// ------------------------------------------------------------------ Kon_base

Kon_base::Kon_base(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, GroundHooks hooks,
                   QWidget* parent)
    : GroundWindow(true, copy, prompt, texts, std::move(hooks), parent)
{
    // The main area comes first, then build(), then the connections of the switches and buttons,
    // so the switches run no handlers while the window is being put together.
    setObjectName(QStringLiteral("Kon_base"));
    setProperty("Tag", TextSlabWindow);
    auto* main = named(new QWidget, QStringLiteral("MainArea"));
    auto* layout = new QVBoxLayout(main);

    auto* ground = named(new QGroupBox(main), QStringLiteral("GroundFrame"), TextSlabWindow);
    auto* g = new QGridLayout(ground);
    // One row of label, number field and help button. field is the index in bvarde_, ask the index
    // in ask_, and helpText the number of the text the button shows.
    auto row = [&](int r, QWidget* l, int field, int ask, int helpText) {
        g->addWidget(l, r, 0);
        g->addWidget(numberBox(ground, field), r, 1);
        g->addWidget(helpButton(ground, ask, helpText), r, 2);
    };
    row(0, label(ground, QStringLiteral("AreaLabel_0"), TextArea), 0, 0, 1914);
    row(1, label(ground, QStringLiteral("UvalueLabel_0"), TextUvalue), 2, 1, 1915);
    g->addWidget(uvalueButton(ground, 0), 1, 3);
    g->addWidget(bridgesButton(ground), 1, 4);
    // The field numbers do not follow the rows: the third row holds field 4 and the fourth row
    // field 3. Loading, ranges and entries go by the number, so rows can be rearranged without
    // touching them.
    row(2, label(ground, QStringLiteral("Label3_0"), TextAirInfluence), 4, 3, TextAirInfluenceHelp);
    row(3, label(ground, QStringLiteral("TempLabel"), TextTemperature), 3, 2, 1916);
    g->addWidget(note(ground, QStringLiteral("Label2")), 0, 3, 1, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(3, 1);
    layout->addWidget(ground);

    BasementEnabled_ = named(new QCheckBox(main), QStringLiteral("BasementEnabled"), TextBasement);
    layout->addWidget(BasementEnabled_);
    CellarWallFrame_ = named(new QGroupBox(main), QStringLiteral("CellarWallFrame"), TextCellarWalls);
    auto* c = new QGridLayout(CellarWallFrame_);
    // The walls above the ground use field 6 for the area and field 5 for the U-value; the walls
    // below use 7 and 8. The zone box and its settings button sit in the same group and so
    // disappear with it when there is no basement.
    c->addWidget(label(CellarWallFrame_, QStringLiteral("UvalueLabel_4"), TextWallsAbovePart), 0, 0, 1, 5);
    c->addWidget(label(CellarWallFrame_, QStringLiteral("UvalueLabel_1"), TextArea), 1, 0);
    c->addWidget(numberBox(CellarWallFrame_, 6), 1, 1);
    c->addWidget(label(CellarWallFrame_, QStringLiteral("AreaLabel_1"), TextUvalue), 1, 2);
    c->addWidget(numberBox(CellarWallFrame_, 5), 1, 3);
    c->addWidget(helpButton(CellarWallFrame_, 4, 4421), 1, 4);
    c->addWidget(label(CellarWallFrame_, QStringLiteral("UvalueLabel_5"), TextWallsBelowPart), 2, 0, 1, 5);
    c->addWidget(label(CellarWallFrame_, QStringLiteral("Label3_1"), TextArea), 3, 0);
    c->addWidget(numberBox(CellarWallFrame_, 7), 3, 1);
    c->addWidget(label(CellarWallFrame_, QStringLiteral("UvalueLabel_2"), TextUvalue), 3, 2);
    c->addWidget(numberBox(CellarWallFrame_, 8), 3, 3);
    c->addWidget(helpButton(CellarWallFrame_, 9, 4434), 3, 4);
    BasementZon_ = named(new QCheckBox(CellarWallFrame_), QStringLiteral("BasementZon"), TextBasementZone);
    BasementSettings_ = named(new QPushButton(CellarWallFrame_), QStringLiteral("BasementSettings"), TextSettings);
    c->addWidget(BasementZon_, 4, 0, 1, 2);
    c->addWidget(BasementSettings_, 4, 2, 1, 2);
    c->addWidget(helpButton(CellarWallFrame_, 5, 4422), 4, 4);
    layout->addWidget(CellarWallFrame_);
    layout->addWidget(buildSection(main), 0, Qt::AlignHCenter);

    auto* bottom = new QHBoxLayout;
    FloorHeatEnabled_ = named(new QCheckBox(main), QStringLiteral("FloorHeatEnabled"), TextFloorHeat);
    FloorheatSettings_ = named(new QPushButton(main), QStringLiteral("FloorheatSettings"), TextSettings);
    bottom->addWidget(FloorHeatEnabled_);
    bottom->addWidget(FloorheatSettings_);
    bottom->addWidget(helpButton(main, 7, 4424));
    bottom->addStretch();
    auto* okButton = named(new QPushButton(main), QStringLiteral("ok_0"), TextOk);
    auto* cancelButton = named(new QPushButton(main), QStringLiteral("cancel_0"), TextCancel);
    okButton->setDefault(true);
    cancelButton->setProperty("CancelsInput", true);
    bottom->addWidget(okButton);
    bottom->addWidget(cancelButton);
    layout->addStretch();
    layout->addLayout(bottom);
    // By now the number fields and switches exist, which build() relies on.
    build(main);

    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
    connect(BasementEnabled_, &QCheckBox::toggled, this, [this] { basementSwitch(); });
    connect(BasementZon_, &QCheckBox::toggled, this, [this] { basementZoneSwitch(); });
    connect(FloorHeatEnabled_, &QCheckBox::toggled, this, [this] { floorHeatSwitch(); });
    connect(BasementSettings_, &QPushButton::clicked, this, [this] { basementFrameOpening(); });
    connect(FloorheatSettings_, &QPushButton::clicked, this, [this] { floorHeatFrameOpening(); });
}

void Kon_base::floorHeatShown(bool on) { FloorHeatLine_->setVisible(on); }

QWidget* Kon_base::buildSection(QWidget* parent)
{
    section_ = named(new QWidget(parent), QStringLiteral("Section"));
    section_->setFixedSize(300, 120);
    struct Shape {
        const char* name;
        int x, y, w, h;
        const char* color;
    };
    // The section is put together from plain rectangles, given as x, y, width and height. The
    // ground starts at y 72, the slab lies on it from 60 to 72, and the heating line runs from 64
    // to 67, inside the slab. Later widgets lie over earlier ones, so the line has to come after
    // the slab to be seen.
    const Shape shapes[] = {
        {"Shape1", 0, 72, 300, 48, "rgb(128, 64, 0)"},      {"Shape2", 20, 60, 260, 12, "rgb(128, 128, 128)"},
        {"Shape3_0", 20, 10, 12, 50, "rgb(192, 192, 192)"}, {"Shape3_1", 268, 10, 12, 50, "rgb(192, 192, 192)"},
        {"Shape4", 20, 0, 260, 10, "palette(button)"},      {"FloorHeatLine", 26, 64, 248, 3, "rgb(255, 0, 0)"},
    };
    for (const Shape& shape : shapes) {
        auto* w = named(new QFrame(section_), QString::fromLatin1(shape.name));
        w->setGeometry(shape.x, shape.y, shape.w, shape.h);
        w->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(shape.color)));
    }
    // Found by its name, so the name in the table and the one here have to stay the same;
    // floorHeatShown() uses the pointer without testing it.
    FloorHeatLine_ = section_->findChild<QFrame*>(QStringLiteral("FloorHeatLine"));
    return section_;
}

void Kon_base::basementSwitch()
{
    const bool on = BasementEnabled_->isChecked();
    Sheild.Base.Basement.Enabled = on ? 1 : 0;
    CellarWallFrame_->setVisible(on);
    // The section of the building on its slab stands where the basement walls are not shown.
    section_->setVisible(!on);
    // The zone box needs both the basement and the marker file. applyMarker() applies the same
    // rule, because either of the two can change without the other.
    BasementZon_->setVisible(on && exploring());
}

void Kon_base::loadBasementSwitch()
{
    {
        // A stored value other than 1 counts as no basement. The switch is called by hand
        // afterwards, so that the wall group and the section are set even when the box did not
        // change.
        const QSignalBlocker block(BasementEnabled_);
        BasementEnabled_->setChecked(Sheild.Base.Basement.Enabled == 1);
    }
    basementSwitch();
}

void Kon_base::loadMainArea()
{
    // The wall fields are filled even when the basement is off and their group is hidden, so
    // ticking the box shows the stored values.
    auto& b = Sheild.Base.Basement;
    bvarde_[6]->setText(NumberFieldText(b.Outdoor.Area));
    bvarde_[5]->setText(NumberFieldText(b.Outdoor.Uval));
    bvarde_[7]->setText(NumberFieldText(b.Ground.Area));
    bvarde_[8]->setText(NumberFieldText(b.Ground.Uval));
}

envelope::GroundEntries Kon_base::entries() const
{
    // The wall fields are read whether or not the basement is ticked; the basement flag goes along
    // with them, so the storing can tell the two cases apart.
    envelope::GroundEntries e;
    e.slabArea = mainValue(0);
    e.slabUval = mainValue(2);
    e.groundTemp = mainValue(3);
    e.airInfluence = mainValue(4);
    e.aboveArea = mainValue(6);
    e.aboveUval = mainValue(5);
    e.belowArea = mainValue(7);
    e.belowUval = mainValue(8);
    e.floorHeat = FloorHeatEnabled_->isChecked() ? 1 : 0;
    e.basementZone = BasementZon_->isChecked() ? 1 : 0;
    e.basement = static_cast<std::int16_t>(BasementEnabled_->isChecked() ? 1 : 0);
    return e;
}

void Kon_base::applyMarker(bool exploring)
{
    // The floor heating box and the help buttons of the two switches depend on the marker alone,
    // while the zone box also needs a ticked basement.
    FloorHeatEnabled_->setVisible(exploring);
    ask_[7]->setVisible(exploring);
    ask_[5]->setVisible(exploring);
    BasementZon_->setVisible(exploring && BasementEnabled_->isChecked());
}

// ------------------------------------------------------------------ Kon_base_2

Kon_base_2::Kon_base_2(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, GroundHooks hooks,
                       QWidget* parent)
    : GroundWindow(false, copy, prompt, texts, std::move(hooks), parent)
{
    setObjectName(QStringLiteral("Kon_base_2"));
    setProperty("Tag", TextGroundWindow);
    auto* main = named(new QWidget, QStringLiteral("MainArea"));
    auto* layout = new QVBoxLayout(main);
    auto* g = new QGridLayout;
    // Counts the grid rows as they are filled. row() returns the row it has just used and moves
    // on, so that further widgets can be put beside that row, as with the note and the button next
    // to the U-value.
    int r = 0;
    auto row = [&](QLabel* l, int field, int ask, int helpText) {
        g->addWidget(l, r, 0);
        g->addWidget(numberBox(main, field), r, 1);
        g->addWidget(helpButton(main, ask, helpText), r, 2);
        return r++;
    };
    row(label(main, QStringLiteral("AreaLabel_0"), TextFloorArea), 0, 0, 1914);
    const int uRow = row(label(main, QStringLiteral("UvalueLabel_0"), TextUvalue), 2, 1, 1915);
    g->addWidget(note(main, QStringLiteral("Label2_0")), uRow, 3);
    g->addWidget(uvalueButton(main, 0), uRow, 4);
    // Text 0 leaves the help button without a handler. The next statement gives it one that joins
    // two texts with an empty line between them.
    row(label(main, QStringLiteral("Label3_0"), TextAirInfluence), 4, 3, 0);
    connect(ask_[3], &QPushButton::clicked, this, [this] {
        help(texts_.Strings(TextAirInfluenceHelp) + QStringLiteral("\r\r") + texts_.Strings(TextAlsoWallsBelow));
    });
    row(label(main, QStringLiteral("TempLabel"), TextTemperature), 3, 2, 1916);

    // The first pass makes the rows for the walls above the ground, the second those for the walls
    // below. In the second pass the area is field 7 with help button 9, and the U-value is field 8
    // with help button 11.
    for (int w = 0; w < 2; ++w) {
        wallSwitch_[w] = named(new QCheckBox(main),
                               w == 0 ? QStringLiteral("Groundconstruction_UpperWall")
                                      : QStringLiteral("Groundconstruction_LowerWall"),
                               w == 0 ? TextWallsAbove : TextWallsBelow);
        g->addWidget(wallSwitch_[w], r, 0, 1, 2);
        g->addWidget(helpButton(main, w == 0 ? 4 : 7, w == 0 ? 4421 : 4434), r++, 2);
        auto* areaLabel = label(main, QStringLiteral("AreaLabel_%1").arg(w == 0 ? 13 : 14), TextArea);
        const int areaRow = row(areaLabel, w == 0 ? 6 : 7, w == 0 ? 5 : 9, w == 0 ? 4421 : 4434);
        auto* uLabel = label(main, QStringLiteral("UvalueLabel_%1").arg(w == 0 ? 1 : 2), TextUvalue);
        const int uvalRow = row(uLabel, w == 0 ? 5 : 8, w == 0 ? 6 : 11, w == 0 ? 4423 : TextNoHelp);
        // Collects what wallSwitch() shows and hides. The fields and help buttons can be taken
        // from their arrays only now, after the two row() calls have created them; the switch and
        // its own help button are left out, so they stay visible.
        wallRow_[w] = {areaLabel, uLabel, bvarde_[w == 0 ? 6 : 7], bvarde_[w == 0 ? 5 : 8], ask_[w == 0 ? 5 : 9],
                       ask_[w == 0 ? 6 : 11]};
        if (w == 1) {
            auto* belowNote = note(main, QStringLiteral("Label2_1"));
            // Index 1 sends the calculator's result into field 8, the U-value of the walls below
            // the ground.
            auto* button = uvalueButton(main, 1);
            g->addWidget(belowNote, uvalRow, 3);
            g->addWidget(button, uvalRow, 4);
            wallRow_[w].push_back(belowNote);
            wallRow_[w].push_back(button);
        }
        (void)areaRow;
        connect(wallSwitch_[w], &QCheckBox::toggled, this, [this, w] { wallSwitch(w); });
    }
    // The zone and floor-heating switches.
    BasementZon_ = named(new QCheckBox(main), QStringLiteral("BasementZon"), TextBasementZone);
    BasementSettings_ = named(new QPushButton(main), QStringLiteral("BasementSettings"), TextSettings);
    g->addWidget(BasementZon_, r, 0);
    g->addWidget(BasementSettings_, r, 1);
    g->addWidget(helpButton(main, 12, 4422), r++, 2);
    FloorHeatEnabled_ = named(new QCheckBox(main), QStringLiteral("FloorHeatEnabled"), TextFloorHeat);
    FloorheatSettings_ = named(new QPushButton(main), QStringLiteral("FloorheatSettings"), TextSettings);
    g->addWidget(FloorHeatEnabled_, r, 0);
    g->addWidget(FloorheatSettings_, r, 1);
    g->addWidget(helpButton(main, 13, 4424), r++, 2);
    g->addWidget(bridgesButton(main), r++, 0);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(3, 1);
    layout->addLayout(g);
    layout->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* okButton = named(new QPushButton(main), QStringLiteral("ok_0"), TextOk);
    auto* cancelButton = named(new QPushButton(main), QStringLiteral("cancel_0"), TextCancel);
    okButton->setDefault(true);
    cancelButton->setProperty("CancelsInput", true);
    bottom->addWidget(okButton);
    bottom->addWidget(cancelButton);
    layout->addLayout(bottom);
    build(main);

    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
    connect(BasementZon_, &QCheckBox::toggled, this, [this] { basementZoneSwitch(); });
    connect(FloorHeatEnabled_, &QCheckBox::toggled, this, [this] { floorHeatSwitch(); });
    connect(BasementSettings_, &QPushButton::clicked, this, [this] { basementFrameOpening(); });
    connect(FloorheatSettings_, &QPushButton::clicked, this, [this] { floorHeatFrameOpening(); });
}

void Kon_base_2::wallSwitch(int w)
{
    // Switching a row off sets its fields to 0, so that OK stores no such wall, but remembers the
    // texts. An area of 12.5 with a U-value of 0.3 becomes 0 and 0, and ticking the box again
    // brings both numbers back.
    const bool on = wallSwitch_[w]->isChecked();
    const int areaField = w == 0 ? 6 : 7, uField = w == 0 ? 5 : 8;
    if (on) {
        bvarde_[areaField]->setText(SavedText[areaField]);
        bvarde_[uField]->setText(SavedText[uField]);
    } else {
        // The texts have to be saved before the fields are overwritten, or the zeros themselves
        // would be remembered.
        SavedText[areaField] = bvarde_[areaField]->text();
        SavedText[uField] = bvarde_[uField]->text();
        bvarde_[areaField]->setText(QStringLiteral("0"));
        bvarde_[uField]->setText(QStringLiteral("0"));
    }
    for (QWidget* widget : wallRow_[w])
        widget->setVisible(on);
}

void Kon_base_2::loadMainArea()
{
    const auto& b = Sheild.Base.Basement;
    const envelope::Area_Class* records[2] = {&b.Outdoor, &b.Ground};
    for (int w = 0; w < 2; ++w) {
        const int areaField = w == 0 ? 6 : 7, uField = w == 0 ? 5 : 8;
        // The fields and the saved texts start at 0, so that the call of wallSwitch() below, in
        // whichever direction it goes, brings back nothing from an earlier showing.
        bvarde_[areaField]->setText(QStringLiteral("0"));
        bvarde_[uField]->setText(QStringLiteral("0"));
        SavedText[areaField] = SavedText[uField] = QStringLiteral("0");
        {
            const QSignalBlocker block(wallSwitch_[w]);
            // A row counts as present only when both its area and its U-value are set. An area of
            // 15 with a U-value of 0 loads with the box unticked and the row hidden.
            wallSwitch_[w]->setChecked(records[w]->Area != 0 && records[w]->Uval != 0);
        }
        wallSwitch(w);
        // Filled after wallSwitch(), which has just written its own texts into the fields. The
        // saved texts are then taken from the fields, so ticking a row that loaded hidden shows
        // the project's numbers.
        bvarde_[areaField]->setText(NumberFieldText(records[w]->Area));
        bvarde_[uField]->setText(NumberFieldText(records[w]->Uval));
        SavedText[areaField] = bvarde_[areaField]->text();
        SavedText[uField] = bvarde_[uField]->text();
    }
}

envelope::GroundEntries Kon_base_2::entries() const
{
    // This window has no switch for the basement itself, so that entry is left as the structure
    // starts out.
    envelope::GroundEntries e;
    e.slabArea = mainValue(0);
    e.slabUval = mainValue(2);
    e.groundTemp = mainValue(3);
    e.airInfluence = mainValue(4);
    // A row switched off by hand holds "0" in both fields; a row that loaded switched off (an area
    // without a U-value) still holds the project's values, which OK keeps.
    e.aboveArea = mainValue(6);
    e.aboveUval = mainValue(5);
    e.belowArea = mainValue(7);
    e.belowUval = mainValue(8);
    e.floorHeat = FloorHeatEnabled_->isChecked() ? 1 : 0;
    e.basementZone = BasementZon_->isChecked() ? 1 : 0;
    return e;
}

void Kon_base_2::applyMarker(bool exploring)
{
    // The help buttons that go with the two switches follow them.
    BasementZon_->setVisible(exploring);
    FloorHeatEnabled_->setVisible(exploring);
    ask_[12]->setVisible(exploring);
    ask_[13]->setVisible(exploring);
}

void Kon_base_2::basementFrameClosing()
{
    // The basement's balance needs a link to something of known temperature besides the ground: a
    // surface towards the building's zone or an air flow.
    const auto& b = Sheild.Base.Basement;
    // The surface links the zone only when both its factors are above 0: an area of 20 with a
    // U-value of 0 gives 0, and then the air flows decide. One flow above 0 in any of the four
    // value sets is enough, and the loops stop at the first one found.
    bool linked = b.BuildingZon.Area * b.BuildingZon.Uval > 0;
    for (int w = 1; w <= 2 && !linked; ++w)
        for (int d = 1; d <= 2 && !linked; ++d)
            linked = b.Value(w, d).FromZone_Flow > 0 || b.Value(w, d).FromOutAir_Flow > 0;
    // The message only informs. The values stay stored and the frame closes afterwards.
    if (!linked)
        prompt_.message(texts_.Strings(TextZoneNotComputable));
}

}  // namespace kr7
