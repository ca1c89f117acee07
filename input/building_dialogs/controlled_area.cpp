#include "input/building_dialogs/controlled_area.h"

#include "input/building_dialogs/widget_form_controls.h"
#include "model/envelope/external_building_part.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

ControlledArea::ControlledArea(envelope::ExternalBuildingPart& space, Prompt& prompt, QWidget* parent)
    : QDialog(parent), space_(space), prompt_(prompt)
{
    setObjectName(QStringLiteral("ControlledArea"));
    setWindowTitle(QStringLiteral("Controlled area"));
    auto* layout = new QVBoxLayout(this);

    auto* parts = new QGridLayout;
    const char* const partRows[] = {"Area", "UVal", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"};
    const char* const partLabels[] = {"Area", "U-value", "Glass part", "Shade sommer", "Shade winter", "Temp"};
    const char* const partColumns[] = {"Roof", "South", "East", "West", "North", "Ground", "Building"};
    for (int i = 0; i <= 6; ++i)
        parts->addWidget(new QLabel(QLatin1String(partColumns[i]), this), 0, i + 1);
    for (int r = 0; r < 6; ++r) {
        parts->addWidget(new QLabel(QLatin1String(partLabels[r]), this), r + 1, 0);
        for (int i = 0; i <= 6; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(partRows[r])).arg(i));
            parts->addWidget(box, r + 1, i + 1);
        }
    }
    layout->addLayout(parts);

    auto* columns = new QGridLayout;
    const char* const colRows[] = {"flow",    "FlowTemp",   "LowTemp",      "StartAirtempcooltemp", "StopAirtempcooltemp",
                                   "Maxtemp", "AirCooling", "Internalload", "InternalloadE"};
    const char* const colLabels[] = {"Flow from building", "Flow temperature", "Lowest temperature",
                                     "Start of air cooling", "Full air cooling", "Highest temperature",
                                     "Effenciency of cooling", "internal load", "internal load light/person"};
    const char* const seasons[] = {"Day winter", "Night winter", "Day summer", "Night summer"};
    for (int k = 0; k <= 3; ++k)
        columns->addWidget(new QLabel(QLatin1String(seasons[k]), this), 0, k + 1);
    for (int r = 0; r < 9; ++r) {
        columns->addWidget(new QLabel(QLatin1String(colLabels[r]), this), r + 1, 0);
        for (int k = 0; k <= 3; ++k) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(colRows[r])).arg(k));
            columns->addWidget(box, r + 1, k + 1);
        }
    }
    layout->addLayout(columns);

    auto* building = new QCheckBox(QStringLiteral("Use buildingtemp"), this);
    building->setObjectName(QStringLiteral("BuildingtempLoc"));
    auto* flow = new QCheckBox(QStringLiteral("Use return temp"), this);
    flow->setObjectName(QStringLiteral("FlowTempLoc"));
    layout->addWidget(building);
    layout->addWidget(flow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { ok(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    WidgetFormControls form(*this);
    space_.SetForm(form);
}

void ControlledArea::ok()
{
    WidgetFormControls form(*this);
    space_.ReadForm(form, prompt_);
    accept();
}

}  // namespace kr7
