#include "input/building_dialogs/controlled_area.h"

#include "input/building_dialogs/widget_form_controls.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "model/envelope/external_building_part.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

ControlledArea::ControlledArea(envelope::ExternalBuildingPart& space, Prompt& prompt, const Texts& texts,
                               QWidget* parent)
    : QDialog(parent), space_(space), prompt_(prompt), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("ControlledArea"));
    setProperty("Tag", 8620);
    setWindowTitle(QStringLiteral("Kontrollerat utrymme"));
    auto* layout = new QVBoxLayout(this);
    auto label = [this](const QString& name, int tag) { return Named(new QLabel(this), name, tag); };

    // Surfaces: roof, south, east, west, north, toward the ground, toward the building.
    auto* parts = new QGridLayout;
    const char* const partRows[] = {"Area", "UVal", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"};
    const int partLabels[] = {8628, 8629, 8630, 8631, 8632, 8633};
    const int partColumns[] = {442, 8622, 8623, 8624, 8625, 8626, 8627};
    for (int i = 0; i <= 6; ++i) {
        parts->addWidget(label(QStringLiteral("ColHead_%1").arg(i), partColumns[i]), 0, i + 1);
        parts->setColumnStretch(i + 1, 1);
    }
    // Accepted values per row: areas, U-values, shares 0..1 (glass and shading), temperatures.
    const double partMin[] = {0, 0, 0, 0, 0, -100};
    const double partMax[] = {1e6, 100, 1, 1, 1, 100};
    using Get = float (envelope::ExternalBuildingPart::*)(int) const;
    const Get partGet[] = {&envelope::ExternalBuildingPart::Area,      &envelope::ExternalBuildingPart::Uval,
                           &envelope::ExternalBuildingPart::GlasPart,  &envelope::ExternalBuildingPart::ShadeWarm,
                           &envelope::ExternalBuildingPart::ShadeCold, &envelope::ExternalBuildingPart::Temp};
    for (int r = 0; r < 6; ++r) {
        parts->addWidget(label(QStringLiteral("RowHead_%1").arg(r), partLabels[r]), r + 1, 0);
        for (int i = 0; i <= 6; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(partRows[r])).arg(i));
            parts->addWidget(box, r + 1, i + 1);
            addField(box, partLabels[r], partColumns[i], partMin[r], partMax[r], partGet[r], i);
        }
    }
    layout->addLayout(parts);

    // Cases: winter day and night, summer day and night.
    auto* columns = new QGridLayout;
    const char* const colRows[] = {"flow",    "FlowTemp",   "LowTemp",      "StartAirtempcooltemp", "StopAirtempcooltemp",
                                   "Maxtemp", "AirCooling", "Internalload", "InternalloadE"};
    const int colLabels[] = {8638, 8639, 8640, 8641, 8642, 8643, 8644, 8645, 8646};
    const int seasons[] = {8634, 8635, 8636, 8637};
    for (int k = 0; k <= 3; ++k)
        columns->addWidget(label(QStringLiteral("CaseHead_%1").arg(k), seasons[k]), 0, k + 1);
    // Accepted values per row: flow, temperatures, the cooling efficiency 0..1, loads.
    const double colMin[] = {0, -100, -100, -100, -100, -100, 0, 0, 0};
    const double colMax[] = {1e6, 100, 100, 100, 100, 100, 1, 1e6, 1e6};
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
        columns->addWidget(label(QStringLiteral("CaseRow_%1").arg(r), colLabels[r]), r + 1, 0);
        for (int k = 0; k <= 3; ++k) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(colRows[r])).arg(k));
            columns->addWidget(box, r + 1, k + 1);
            addField(box, colLabels[r], seasons[k], colMin[r], colMax[r], colGet[r], k);
        }
    }
    layout->addLayout(columns);

    layout->addWidget(Named(new QCheckBox(this), QStringLiteral("BuildingtempLoc"), 8647));
    layout->addWidget(Named(new QCheckBox(this), QStringLiteral("FlowTempLoc"), 8648));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Named(buttons->button(QDialogButtonBox::Ok), QStringLiteral("OK"), 16);
    Named(buttons->button(QDialogButtonBox::Cancel), QStringLiteral("Cancel"), 287);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { ok(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    SetFormLanguageTexts(*this, texts);

    WidgetFormControls form(*this);
    space_.SetForm(form);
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

void ControlledArea::ok()
{
    // A refused box keeps the window open and the record as it was.
    if (!fields_.acceptAll())
        return;
    WidgetFormControls form(*this);
    space_.ReadForm(form, prompt_, texts_);
    accept();
}

}  // namespace kr7
