/*
 * Shows a result set as a grid of editable numbers and writes the edited ones back. The
 * constructor makes the boxes and registers each with a getter and a setter in NumberFields; PRI
 * fills them through SetRow, which also remembers each shown text in shown_. OK and Save-as go
 * through StoreRows, whose setters compare a box with that remembered text and leave the figure
 * alone when they agree. ShowMode_ decides the units, and writing back is refused unless it is 1,
 * because the setters convert from the per-m² units only.
 */
#include "results/figures/change_results.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

using Q = ResultatClass::Quantity;

// One line of the grid. The row number is the key in rows_ and the suffix of the object names, not
// the position on screen: row 6 follows row 4 directly. The text number gives the caption and
// names the row in messages.
struct RowDef {
    int row;
    int text;
    Q quantity;
};

// The shown rows; 5, 13, 18 and 21..23 stay hidden.
const RowDef Rows[] = {
    {0, 8327, Q::HeatRad},        {1, 8328, Q::HeatBatt},      {2, 818, Q::HotWater},
    {3, 8329, Q::TotalHeat},      {4, 8330, Q::HeatHX},        {6, 8331, Q::CoolMachWaterEl},
    {7, 8332, Q::CoolMachEl},     {8, 8333, Q::LightPart},     {9, 8334, Q::AuxPart},
    {10, 8335, Q::FanPart},       {11, 8336, Q::ExtraEl},      {12, 8337, Q::ElTotal},
    {14, 8338, Q::CoolMachWater}, {15, 8339, Q::CoolBatt},     {16, 8340, Q::CoolTotal},
    {17, 8341, Q::CoolHX},        {19, 8342, Q::BuildingHeat}, {20, 8343, Q::BuildingCool},
};

// The day part of the three columns: day, night, whole day.
constexpr int ColumnIndex[3] = {1, 2, 0};
// Indexed by Stra's kind: 0 energy per m² (Wh to kWh), 1 power per m² (W as it is), 2 energy of
// the building (Wh to MWh), 3 power of the building (W to kW), 4 unchanged.
constexpr float StraFactors[5] = {0.001f, 1.0f, 0.000001f, 0.001f, 1.0f};
constexpr int MessagePerM2 = 8347;
// The bound either way for a typed figure, in the unit shown. It is well inside what a float can
// hold, even after an energy is multiplied by 1000.
constexpr double Largest = 1e12;

}  // namespace

// Energy 50000 with kind 0 gives 50 and with kind 1 stays 50000. The range is tested first because
// Ove is used directly as an array index.
QString ChangeResults::Stra(int Ove, double Value)
{
    if (Ove < 0 || Ove > 4)
        return QStringLiteral("XXX");
    return Format(Value * StraFactors[Ove], QStringLiteral("0.000"));
}

// The result, the area, the prompt and the texts are all kept as references, so they must live
// longer than the window. The boxes are made and registered first, then the texts are set, and
// Form_Load comes last because it needs every row in place.
ChangeResults::ChangeResults(ResultatClass& result, float& totalArea, Prompt& prompt, const Texts& texts,
                             QWidget* parent)
    : QDialog(parent), result_(result), totalArea_(totalArea), prompt_(prompt), texts_(texts)
{
    setObjectName(QStringLiteral("ChangeResults"));
    setProperty("Tag", 5228);
    fields_ = new NumberFields(prompt_, texts_, this);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("EnergyHead"), 8325), 0, 1, 1, 3, Qt::AlignHCenter);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("PowerHead"), 8326), 0, 5, 1, 3, Qt::AlignHCenter);
    const int energyHeads[3] = {481, 480, 2872};
    const int powerHeads[3] = {481, 480, 8348};
    for (int c = 0; c < 3; ++c) {
        grid->addWidget(Named(new QLabel(this), QStringLiteral("EnergyColumn_%1").arg(c), energyHeads[c]), 1, 1 + c,
                        Qt::AlignHCenter);
        grid->addWidget(Named(new QLabel(this), QStringLiteral("PowerColumn_%1").arg(c), powerHeads[c]), 1, 5 + c,
                        Qt::AlignHCenter);
    }
    const QString energyNames[3] = {QStringLiteral("EnergyDay"), QStringLiteral("EnergyNight"),
                                    QStringLiteral("EnergyTotal")};
    const QString powerNames[3] = {QStringLiteral("PowerDay"), QStringLiteral("PowerNight"), QStringLiteral("PowerSet")};
    int gridRow = 2;
    for (const RowDef& def : Rows) {
        // Creates the row's entry. A std::map keeps its elements in place as others are added, so
        // the reference stays good, and SetRow later finds the row with at(), which throws for one
        // not made here.
        RowBoxes& boxes = rows_[def.row];
        boxes.caption = Named(new QLabel(this), QStringLiteral("TypeOfResult_%1").arg(def.row), def.text);
        grid->addWidget(boxes.caption, gridRow, 0);
        const FysikalPtr quantity = result_.quantity(def.quantity);
        for (int c = 0; c < 3; ++c) {
            for (const bool energy : {true, false}) {
                // A reference to the pointer in the row's entry, so one loop body serves both
                // halves of the grid and still stores the box where SetRow looks for it.
                QLineEdit*& box = energy ? boxes.energy[c] : boxes.power[c];
                box = Named(new QLineEdit(this), QStringLiteral("%1_%2").arg(energy ? energyNames[c] : powerNames[c]).arg(def.row));
                box->setMinimumWidth(80);
                box->setMaximumWidth(100);
                box->setAlignment(Qt::AlignRight);
                grid->addWidget(box, gridRow, energy ? 1 + c : 5 + c);
                const int index = ColumnIndex[c];
                const int headText = energy ? energyHeads[c] : powerHeads[c];
                const int caption = def.text;
                // Puts the name together when it is asked for: the row's caption, energy or power,
                // and the column's head. It captures text numbers by value, since the loop
                // variables are gone by then.
                NumberFields::Namer name = [caption, headText, energy](const Texts& t) {
                    return t.Strings(caption) + QLatin1Char(' ') + t.Strings(energy ? 8325 : 8326) +
                           QLatin1Char(' ') + t.Strings(headText);
                };
                // The setter writes only a figure whose text the user changed, so that writing back
                // never rounds a figure to the three decimals it is shown with.
                fields_->add(
                    box, name, -Largest, Largest, [this, quantity, energy, index] { return shownValue(*quantity, energy, index); },
                    [this, quantity, energy, index, box](double v) {
                        // An energy of 1234.5678 is shown as 1.235; written back it would become
                        // 1235. Equal text means the user left it, and the stored figure keeps all
                        // its digits.
                        if (box->text() == shown_[box])
                            return;
                        // Undoes the per-m² display: 42.5 kWh is stored as 42500, while a power is
                        // stored as typed. Figures of the whole building would come out wrong
                        // here, which is why the callers check ShowMode_ first.
                        if (energy)
                            quantity->setEne(index, v * 1000);
                        else
                            quantity->setMaxeff(index, v);
                    },
                    [](double v) { return Format(v, QStringLiteral("0.000")); });
            }
        }
        boxes.energySort = Named(new QLabel(this), QStringLiteral("EnergySort_%1").arg(def.row));
        boxes.powerSort = Named(new QLabel(this), QStringLiteral("PowerSort_%1").arg(def.row));
        grid->addWidget(boxes.energySort, gridRow, 4);
        grid->addWidget(boxes.powerSort, gridRow, 8);
        ++gridRow;
    }
    layout->addLayout(grid);

    // The area row and the buttons (the panel HGT).
    auto* hgt = Named(new QWidget(this), QStringLiteral("HGT"));
    auto* bottom = new QGridLayout(hgt);
    bottom->setContentsMargins(0, 8, 0, 0);
    bottom->addWidget(Named(new QLabel(hgt), QStringLiteral("TypeOfResult_24"), 8344), 0, 0);
    totyta_ = Named(new QLineEdit(hgt), QStringLiteral("totyta"));
    totyta_->setMaximumWidth(90);
    totyta_->setAlignment(Qt::AlignRight);
    bottom->addWidget(totyta_, 0, 1);
    bottom->addWidget(Named(new QLabel(hgt), QStringLiteral("EnergySort_24"), 8780), 0, 2);
    showalls_ = Named(new QCheckBox(hgt), QStringLiteral("Showalls"), 8345);
    bottom->addWidget(showalls_, 1, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    saveAs_ = Named(new QPushButton(hgt), QStringLiteral("SaveAs"), 8346);
    ok_ = Named(new QPushButton(hgt), QStringLiteral("OK"), 9431);
    auto* cancel = Named(new QPushButton(hgt), QStringLiteral("Cancel"), 9432);
    cancel->setProperty("CancelsInput", true);
    buttons->addStretch(1);
    buttons->addWidget(saveAs_);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    bottom->addLayout(buttons, 2, 0, 1, 3);
    bottom->setColumnStretch(0, 1);
    layout->addWidget(hgt);

    fields_->add(
        totyta_, 8344, input_ranges::FloorArea.min, input_ranges::FloorArea.max, [this] { return double(totalArea_); },
        [this](double v) {
            // The same guard as for the figures: an untouched area is not replaced by the number
            // read from its text.
            if (totyta_->text() != shown_[totyta_])
                totalArea_ = static_cast<float>(v);
        },
        [](double v) { return PlainText(DynamicValue(static_cast<float>(v))); });

    connect(showalls_, &QCheckBox::toggled, this, [this](bool on) {
        ShowMode_ = on ? 2 : 1;
        // An area the box cannot take is told, and the project's own is shown again.
        if (ShowMode_ == 2)
            fields_->check(totyta_);
        // Overwrites every figure box from the result set, so figures typed but not yet stored are
        // lost when the view is switched. The area box is not refilled here.
        PRI();
    });
    connect(ok_, &QPushButton::clicked, this, &ChangeResults::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveAs_, &QPushButton::clicked, this, &ChangeResults::saveAsClicked);

    SetFormLanguageTexts(*this, texts_);
    Form_Load();
}

ChangeResults::~ChangeResults() = default;

// Falls back to the project's area when the box holds no acceptable number, so the building's
// figures can always be worked out.
double ChangeResults::shownArea() const
{
    return fields_->value(totyta_).value_or(double(totalArea_));
}

// The number behind the text SetRow shows, with the same factors. Energy 50000 gives 50 per m²,
// and for 600 m² 50000 x 600 x 0.000001 = 30 MWh.
double ChangeResults::shownValue(const FysikalClass& q, bool energy, int index) const
{
    // Per m²: kWh/m² and W/m²; the whole building: MWh and kW.
    const double area = ShowMode_ == 2 ? shownArea() : 1.0;
    if (energy)
        return double(q.Ene(index)) * area * (ShowMode_ == 2 ? StraFactors[2] : StraFactors[0]);
    return double(q.Maxeff(index)) * area * (ShowMode_ == 2 ? StraFactors[3] : StraFactors[1]);
}

void ChangeResults::SetRow(int RowNr, const FysikalClass& Matrix)
{
    RowBoxes& boxes = rows_.at(RowNr);
    boxes.caption->setVisible(true);
    for (int c = 0; c < 3; ++c) {
        const int index = ColumnIndex[c];
        if (ShowMode_ == 1) {
            boxes.energy[c]->setText(Stra(0, Matrix.Ene(index)));
            boxes.power[c]->setText(Stra(1, Matrix.Maxeff(index)));
        } else {
            const double area = shownArea();
            boxes.energy[c]->setText(Stra(2, Matrix.Ene(index) * area));
            boxes.power[c]->setText(Stra(3, Matrix.Maxeff(index) * area));
        }
        // Must follow setText: this text is what the setters compare with, and an old one would
        // make an untouched figure look edited.
        shown_[boxes.energy[c]] = boxes.energy[c]->text();
        shown_[boxes.power[c]] = boxes.power[c]->text();
    }
    const QString perM2 = QLatin1Char('/') + texts_.Strings(8780);
    boxes.energySort->setText(ShowMode_ == 1 ? texts_.Strings(8824) + perM2 : texts_.Strings(8825));
    boxes.powerSort->setText(ShowMode_ == 1 ? texts_.Strings(8775) : texts_.Strings(8797));
}

void ChangeResults::HideRow(int RowNr)
{
    RowBoxes& boxes = rows_.at(RowNr);
    boxes.caption->hide();
    for (QLineEdit* b : boxes.energy)
        b->hide();
    for (QLineEdit* b : boxes.power)
        b->hide();
    boxes.energySort->hide();
    boxes.powerSort->hide();
}

// Puts a kept window back to its starting state, so it is called again at each opening. Whatever
// was typed and not stored is replaced.
void ChangeResults::Form_Load()
{
    totyta_->setText(PlainText(DynamicValue(totalArea_)));
    shown_[totyta_] = totyta_->text();
    {
        // Without the block, clearing the tick would run the toggled handler and fill the grid
        // once more than needed.
        const QSignalBlocker block(showalls_);
        showalls_->setChecked(false);
    }
    ShowMode_ = 1;
    PRI();
}

void ChangeResults::PRI()
{
    // The area box keeps what the user typed: the view's switch shows the figures for it.
    saveAs_->setEnabled(static_cast<bool>(saveProjectAs));
    for (const RowDef& def : Rows)
        SetRow(def.row, *result_.quantity(def.quantity));
}

bool ChangeResults::StoreRows()
{
    if (!fields_->acceptAll())
        return false;
    return true;
}

// The view is checked before anything is stored, and a refused number leaves the window open with
// its texts for correction.
void ChangeResults::okClicked()
{
    if (ShowMode_ != 1) {
        prompt_.message(texts_.Strings(MessagePerM2), Buttons::Ok, Icon::None);
        return;
    }
    // Taken before StoreRows, which may overwrite totalArea_; afterwards there would be nothing
    // left to compare with.
    const float areaBefore = totalArea_;
    if (!StoreRows())
        return;
    // A zone gets its area at every OK, changed or not, while the project is marked only for a
    // changed area. Edited figures alone do not call projectChanged, and either callback may be
    // empty.
    if ((ForceT != 0 || ForceA != 0) && setZoneArea)
        setZoneArea(ForceT, ForceA, totalArea_);
    if (totalArea_ != areaBefore && projectChanged)
        projectChanged();
    accept();
}

// Stores like OK but keeps the window open, with no accept().
void ChangeResults::saveAsClicked()
{
    if (ShowMode_ != 1) {
        prompt_.message(texts_.Strings(MessagePerM2), Buttons::Ok, Icon::None);
        return;
    }
    const float areaBefore = totalArea_;
    if (!StoreRows())
        return;
    if (totalArea_ != areaBefore && projectChanged)
        projectChanged();
    // Shows what was stored and renews the remembered texts: a typed 42.5 becomes "42.500" and
    // counts as untouched at the next store. The file is saved only after the figures are in the
    // result set.
    PRI();
    if (saveProjectAs)
        saveProjectAs();
}

}  // namespace kr7
