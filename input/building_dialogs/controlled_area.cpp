#include "input/building_dialogs/controlled_area.h"

#include "input/building_dialogs/balance_picture.h"
#include "input/building_dialogs/widget_form_controls.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "input/building_dialogs/show_window.h"
#include "model/envelope/external_building_part.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <vector>

namespace kr7 {

namespace {
constexpr int TextDraw = 9229;
constexpr int TextHeating = 9230;
constexpr int TextCooling = 9231;
constexpr int TextDay = 9232;
constexpr int TextNight = 9233;
constexpr int TextCalculateFirst = 9234;
constexpr int TextSquareMetre = 9552;
constexpr int TextUValueUnit = 9553;
constexpr int TextOk = 6586;
}  // namespace

ControlledArea::ControlledArea(envelope::ExternalBuildingPart& space, Prompt& prompt, const Texts& texts,
                               QWidget* parent, std::function<void()> recalculate)
    : QDialog(parent), space_(space), prompt_(prompt), texts_(texts), fields_(prompt, texts, this),
      recalculate_(std::move(recalculate))
{
    setObjectName(QStringLiteral("ControlledArea"));
    setProperty("Tag", 8620);
    setWindowTitle(QStringLiteral("Kontrollerat utrymme"));
    // The surfaces on top; under them the cases on the left and the balance diagram with its totals on
    // the right.
    auto* outer = new QVBoxLayout(this);
    auto* sides = new QHBoxLayout;
    outer->addLayout(sides);
    auto* layout = new QVBoxLayout;
    sides->addLayout(layout);
    auto label = [this](const QString& name, int tag) { return Named(new QLabel(this), name, tag); };

    // Surfaces: roof, south, east, west, north, toward the ground, toward the building.
    auto* parts = new QGridLayout;
    const char* const partRows[] = {"Area", "UVal", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"};
    const int partLabels[] = {8628, 8629, 8630, 8631, 8632, 8633};
    const int partColumns[] = {442, 8622, 8623, 8624, 8625, 8626, 8627};
    const int partUnits[] = {TextSquareMetre, TextUValueUnit};
    for (int i = 0; i <= 6; ++i) {
        parts->addWidget(label(QStringLiteral("ColHead_%1").arg(i), partColumns[i]), 0, i + 1);
        parts->setColumnStretch(i + 1, 1);
    }
    // Above each outdoor column: Copy; above each but the building column: Set and Zero.
    for (int i = 0; i <= 5; ++i) {
        if (i <= 4) {
            auto* copy = Named(new QPushButton(this), QStringLiteral("Copy_%1").arg(i), 9923);
            connect(copy, &QPushButton::clicked, this, [this, i] { CopiedColumn = i; });
            parts->addWidget(copy, 1, i + 1);
        }
        auto* pair = new QHBoxLayout;
        auto* set = Named(new QPushButton(this), QStringLiteral("Set_%1").arg(i), 9924);
        auto* zero = Named(new QPushButton(this), QStringLiteral("Zero_%1").arg(i), 9925);
        connect(set, &QPushButton::clicked, this, [this, i] { setColumn(i); });
        connect(zero, &QPushButton::clicked, this, [this, i] { zeroColumn(i); });
        pair->addWidget(set);
        pair->addWidget(zero);
        parts->addLayout(pair, 2, i + 1);
    }
    // Accepted values per row: areas and U-values (not negative), shares 0..1 (glass and shading), any
    // temperature.
    constexpr double High = input_ranges::SingleMax, Low = input_ranges::AnyFinite.min;
    const double partMin[] = {0, 0, 0, 0, 0, Low};
    const double partMax[] = {High, High, 1, 1, 1, High};
    using Get = float (envelope::ExternalBuildingPart::*)(int) const;
    const Get partGet[] = {&envelope::ExternalBuildingPart::Area,      &envelope::ExternalBuildingPart::Uval,
                           &envelope::ExternalBuildingPart::GlasPart,  &envelope::ExternalBuildingPart::ShadeWarm,
                           &envelope::ExternalBuildingPart::ShadeCold, &envelope::ExternalBuildingPart::Temp};
    for (int r = 0; r < 6; ++r) {
        // The temperature row's caption is hidden with its boxes while the building's temperature is used.
        const QString rowName = r == 5 ? QStringLiteral("Label9") : QStringLiteral("RowHead_%1").arg(r);
        parts->addWidget(label(rowName, partLabels[r]), r + 3, 0);
        // The units of the area and U-value rows stand at the right end of their rows.
        if (r <= 1)
            parts->addWidget(label(QStringLiteral("Sort_%1").arg(r), partUnits[r]), r + 3, 8);
        for (int i = 0; i <= 6; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(partRows[r])).arg(i));
            parts->addWidget(box, r + 3, i + 1);
            addField(box, partLabels[r], partColumns[i], partMin[r], partMax[r], partGet[r], i);
            // The ground has no glass or shading; the outdoor surfaces have no temperature beyond them.
            // The hidden boxes are still read back on OK.
            const bool hidden = (i == 5 && r >= 2 && r <= 4) || (r == 5 && i <= 4);
            if (hidden) {
                QSizePolicy keep = box->sizePolicy();
                keep.setRetainSizeWhenHidden(true);
                box->setSizePolicy(keep);
                box->setVisible(false);
            }
        }
    }
    outer->insertLayout(0, parts);

    // Cases: winter day and night, summer day and night.
    auto* columns = new QGridLayout;
    const char* const colRows[] = {"flow",    "FlowTemp",   "LowTemp",      "StartAirtempcooltemp", "StopAirtempcooltemp",
                                   "Maxtemp", "AirCooling", "Internalload", "InternalloadE"};
    const int colLabels[] = {8638, 8639, 8640, 8641, 8642, 8643, 8644, 8645, 8646};
    const int seasons[] = {8634, 8635, 8636, 8637};
    // The seasons over their two columns each: winter over the first two, summer over the last two.
    columns->addWidget(label(QStringLiteral("CaseGroup_0"), 3128), 0, 1, 1, 2, Qt::AlignHCenter);
    columns->addWidget(label(QStringLiteral("CaseGroup_1"), 3130), 0, 3, 1, 2, Qt::AlignHCenter);
    // The column heads carry their own numbers: 2 and 3 over the winter columns, 0 and 1 over the summer ones.
    const int headIndex[] = {2, 3, 0, 1};
    for (int k = 0; k <= 3; ++k) {
        columns->addWidget(label(QStringLiteral("Iternalhead_%1").arg(headIndex[k]), seasons[k]), 1, k + 1);
        if (k >= 1) {
            Visil_[k] = Named(new QCheckBox(this), QStringLiteral("Visil_%1").arg(k), 9926);
            columns->addWidget(Visil_[k], 2, k + 1);
            connect(Visil_[k], &QCheckBox::toggled, this, [this, k] { caseColumnRule(k); });
        }
    }
    // Accepted values per row: flow (not negative), any temperature, the cooling efficiency 0..1, loads
    // (not negative).
    const double colMin[] = {0, Low, Low, Low, Low, Low, 0, 0, 0};
    const double colMax[] = {High, High, High, High, High, High, 1, High, High};
    const Get colGet[] = {&envelope::ExternalBuildingPart::Flow,
                          &envelope::ExternalBuildingPart::FlowTemp,
                          &envelope::ExternalBuildingPart::LowTemp,
                          &envelope::ExternalBuildingPart::StartAirtempcooltemp,
                          &envelope::ExternalBuildingPart::StopAirtempcooltemp,
                          &envelope::ExternalBuildingPart::MaxTemp,
                          &envelope::ExternalBuildingPart::AirCooling,
                          &envelope::ExternalBuildingPart::Internalload,
                          &envelope::ExternalBuildingPart::InternalloadE};
    for (int r = 0; r < 9; ++r) {
        columns->addWidget(label(QStringLiteral("CaseRow_%1").arg(r), colLabels[r]), r + 3, 0);
        for (int k = 0; k <= 3; ++k) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(colRows[r])).arg(k));
            columns->addWidget(box, r + 3, k + 1);
            addField(box, colLabels[r], seasons[k], colMin[r], colMax[r], colGet[r], k);
            caseBoxes_[r][k] = box;
            // A change in a column carries over to every column whose "enabled" box is clear.
            connect(box, &QLineEdit::textChanged, this, [this, r, k] { copyRow(r, k); });
        }
    }
    layout->addLayout(columns);

    auto* buildingTemp = Named(new QCheckBox(this), QStringLiteral("BuildingtempLoc"), 8647);
    auto* flowTemp = Named(new QCheckBox(this), QStringLiteral("FlowTempLoc"), 8648);
    layout->addWidget(buildingTemp);
    layout->addWidget(flowTemp);
    connect(buildingTemp, &QCheckBox::clicked, this, [this] { activate(); });
    connect(flowTemp, &QCheckBox::clicked, this, [this] { activate(); });

    layout->addStretch(1);

    auto* diagram = new QVBoxLayout;
    auto* draw = Named(new QPushButton(this), QStringLiteral("DrawEffekts"), TextDraw);
    connect(draw, &QPushButton::clicked, this, [this] { DrawEffekts_Click(); });
    diagram->addWidget(draw, 0, Qt::AlignLeft);
    picture_ = new BalancePicture(this);
    diagram->addWidget(picture_, 1);
    auto* totals = new QGridLayout;
    totals->addWidget(label(QStringLiteral("TotalsDay"), TextDay), 0, 1);
    totals->addWidget(label(QStringLiteral("TotalsNight"), TextNight), 0, 2);
    totals->addWidget(label(QStringLiteral("TotalsHeating"), TextHeating), 1, 0);
    totals->addWidget(label(QStringLiteral("TotalsCooling"), TextCooling), 2, 0);
    const char* const totalBoxes[2][2] = {{"HeatingDay", "Heatingnight"}, {"Coolingday", "Coolingnight"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            // The totals are the diagram's results, not inputs.
            auto* box = new QLineEdit(this);
            box->setObjectName(QLatin1String(totalBoxes[r][c]));
            box->setReadOnly(true);
            box->setAlignment(Qt::AlignRight);
            totals->addWidget(box, r + 1, c + 1);
        }
    diagram->addLayout(totals);
    sides->addLayout(diagram, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Named(buttons->button(QDialogButtonBox::Ok), QStringLiteral("Ok"), TextOk);
    Named(buttons->button(QDialogButtonBox::Cancel), QStringLiteral("Cancel"), 287);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { ok(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);
    SetFormLanguageTexts(*this, texts);
    Load();
}

void ControlledArea::Show()
{
    Load();
    ShowInFront(*this);
}

void ControlledArea::Load()
{
    // Each opening speaks the language chosen now, also when the window was made in another.
    SetFormLanguageTexts(*this, texts_);
    WidgetFormControls form(*this);
    space_.SetForm(form);
    CopiedColumn = -1;
    // A case column that differs from column 0 keeps its own values: its box starts ticked.
    for (int k = 1; k <= 3; ++k) {
        bool own = false;
        for (const auto& row : caseBoxes_)
            own = own || row[k]->text() != row[0]->text();
        const QSignalBlocker block(Visil_[k]);
        Visil_[k]->setChecked(own);
    }
    activate();
}

void ControlledArea::activate()
{
    for (int k = 1; k <= 3; ++k)
        caseColumnRule(k);
    const bool returnTemp = findChild<QCheckBox*>(QStringLiteral("FlowTempLoc"))->isChecked();
    for (QLineEdit* box : caseBoxes_[1])
        box->setVisible(!returnTemp);
    const bool buildingTemp = findChild<QCheckBox*>(QStringLiteral("BuildingtempLoc"))->isChecked();
    findChild<QLabel*>(QStringLiteral("Label9"))->setVisible(!buildingTemp);
    for (int i : {5, 6})
        findChild<QLineEdit*>(QStringLiteral("Temp_%1").arg(i))->setVisible(!buildingTemp);
}

void ControlledArea::caseColumnRule(int column)
{
    const bool own = Visil_[column]->isChecked();
    for (const auto& row : caseBoxes_)
        row[column]->setEnabled(own);
    for (int r = 0; r < int(caseBoxes_.size()); ++r)
        copyRow(r, 0);
}

void ControlledArea::copyRow(int row, int from)
{
    const QString text = caseBoxes_[row][from]->text();
    for (int k = 1; k <= 3; ++k)
        if (k != from && !Visil_[k]->isChecked())
            caseBoxes_[row][k]->setText(text);
}

void ControlledArea::setColumn(int column)
{
    if (CopiedColumn < 0) {
        prompt_.message(texts_.Strings(9927), Buttons::Ok, Icon::None);
        return;
    }
    for (const char* row : {"Area", "UVal", "GlasPart", "ShadeWarm", "ShadeCold"}) {
        const QString name = QString::fromLatin1(row);
        findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(name).arg(column))
            ->setText(findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(name).arg(CopiedColumn))->text());
    }
}

void ControlledArea::zeroColumn(int column)
{
    const std::pair<const char*, const char*> values[] = {
        {"Area", "0"}, {"UVal", "0"}, {"GlasPart", "0"}, {"ShadeWarm", "1"}, {"ShadeCold", "1"}};
    for (const auto& [row, value] : values)
        findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(QString::fromLatin1(row)).arg(column))
            ->setText(QString::fromLatin1(value));
}

void ControlledArea::addField(QLineEdit* box, int rowText, int columnText, double min, double max,
                              float (envelope::ExternalBuildingPart::*get)(int) const, int index)
{
    // The record reads the boxes itself on OK; the fields check them first, and an accepted box is
    // written back in the regional form the record reads without asking about the decimal sign.
    auto text = [](double v) { return PlainText(DynamicValue(float(v))); };
    fields_.add(
        box, [rowText, columnText](const Texts& t) { return t.Strings(rowText) + QStringLiteral(", ") + t.Strings(columnText); },
        min, max, [this, get, index] { return double((space_.*get)(index)); },
        [box, text](double v) { box->setText(text(v)); }, text);
}

namespace {

// Every value the window shows of the record, to tell whether reading the window changed one.
std::vector<float> shownValues(const envelope::ExternalBuildingPart& s)
{
    std::vector<float> v{float(s.BuildingTempLogic), float(s.FlowTempLogic)};
    for (int i = 0; i <= 6; ++i)
        for (float x : {s.Area(i), s.Uval(i), s.GlasPart(i), s.ShadeWarm(i), s.ShadeCold(i), s.Temp(i)})
            v.push_back(x);
    for (int k = 0; k <= 3; ++k)
        for (float x : {s.Flow(k), s.FlowTemp(k), s.LowTemp(k), s.StartAirtempcooltemp(k), s.StopAirtempcooltemp(k),
                        s.MaxTemp(k), s.AirCooling(k), s.Internalload(k), s.InternalloadE(k)})
            v.push_back(x);
    return v;
}

}  // namespace

void ControlledArea::readIntoRecord()
{
    const std::vector<float> before = shownValues(space_);
    WidgetFormControls form(*this);
    space_.ReadForm(form, prompt_, texts_);
    // The record is part of the project file: a change must not be lost by closing without a question.
    if (shownValues(space_) != before && changed_)
        changed_();
}

void ControlledArea::ok()
{
    // A refused box keeps the window open and the record as it was.
    if (!fields_.acceptAll())
        return;
    readIntoRecord();
    if (recalculate_)
        recalculate_();
    accept();
}

void ControlledArea::DrawEffekts_Click()
{
    // Before a calculation there are no classes, temperatures or hours to draw from.
    const std::optional<envelope::AttachedSpaceRun> run = lastRun_ ? lastRun_() : std::nullopt;
    if (!run) {
        prompt_.message(texts_.Strings(TextCalculateFirst), Buttons::Ok, Icon::Information);
        return;
    }
    // The values on screen become the record's, as on OK; a refused box leaves the record and the picture.
    if (!fields_.acceptAll())
        return;
    readIntoRecord();
    // The passes run in one go, without letting other events in: a second "Draw", OK or Cancel waits
    // until the picture and the totals are complete.
    envelope::AttachedSpaceBalance drawing = envelope::DrawAttachedSpaceBalance(space_, *run);
    const std::pair<const char*, double> totals[] = {{"Heatingnight", drawing.heatNight},
                                                     {"Coolingnight", drawing.coolNight},
                                                     {"HeatingDay", drawing.heatDay},
                                                     {"Coolingday", drawing.coolDay}};
    for (const auto& [name, wattHours] : totals)
        findChild<QLineEdit*>(QLatin1String(name))->setText(envelope::BalanceMWhText(wattHours));
    picture_->setDrawing(std::move(drawing));
}

}  // namespace kr7
