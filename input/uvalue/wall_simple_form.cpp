#include "input/uvalue/wall_simple_form.h"

#include "input/building_dialogs/widget_form_controls.h"
#include "model/envelope/simple_facades.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

Wall_Simple::Wall_Simple(envelope::Walls_Class& facades, int wallNr, QWidget* parent)
    : QDialog(parent), facades_(facades), wallNr_(wallNr)
{
    setObjectName(QStringLiteral("Wall_Simple"));
    setWindowTitle(facades_.Wall(wallNr_).Name);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto addBox = [&](const char* name, const char* label) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        form->addRow(QString::fromUtf8(label), box);
    };
    auto addList = [&](const char* name, const char* label) {
        auto* list = new QComboBox(this);
        list->setObjectName(QLatin1String(name));
        list->addItem(QStringLiteral("Unikt värde"));
        for (int i = 1; i <= facades_.NrOfWall(); ++i)
            list->addItem(facades_.Wall(i).Name);
        form->addRow(QString::fromUtf8(label), list);
    };
    addBox("Namn_Text", "Namn");
    addList("AllData_Combo", "Alla värden som");
    addList("FasadData_Combo", "Fasad som");
    addBox("Area_Text", "Fasadarea");
    addBox("Intertia_Text", "Tyngd");
    addBox("UVal_Text", "U-värde");
    addList("WindowData_Combo", "Fönster som");
    addBox("WindowArea_Text", "Fönsterarea");
    addBox("WindowGlasPart_Text", "Glasandel");
    addBox("WindowSolarFactor_Text", "Solfaktor");
    addBox("WindowUVal_Text", "Fönstrets U-värde");
    addBox("WindowCurtain_Text", "Gardiner");
    auto* shield = new QCheckBox(QStringLiteral("Solskydd"), this);
    shield->setObjectName(QStringLiteral("WindowSheild_Check"));
    form->addRow(shield);
    for (int i = 0; i <= 2; ++i) {
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("WindowRefFak_Option_%1").arg(i));
        form->addRow(option);
    }
    addList("PortData_Combo", "Portar som");
    addBox("PortArea_Text", "Portarea");
    addBox("PortUVal_Text", "Portens U-värde");

    // The thermal bridges of the wall part, in their own window.
    auto* bridges = new QPushButton(QStringLiteral("Köldbryggor"), this);
    bridges->setObjectName(QStringLiteral("Köldbryggor"));
    connect(bridges, &QPushButton::clicked, this, [this] {
        if (openThermalBridges)
            openThermalBridges();
    });
    layout->addWidget(bridges);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { ok(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    {
        auto scope = loading_.set();
        WidgetFormControls controls(*this);
        facades_.SetDataToForm(controls, wallNr_);
    }
    onChange(findChild<QComboBox*>(QStringLiteral("AllData_Combo")), [this] { showGroup("AllData_Combo", 0); },
             &loading_);
    onChange(findChild<QComboBox*>(QStringLiteral("FasadData_Combo")), [this] { showGroup("FasadData_Combo", 1); },
             &loading_);
    onChange(findChild<QComboBox*>(QStringLiteral("WindowData_Combo")), [this] { showGroup("WindowData_Combo", 2); },
             &loading_);
    onChange(findChild<QComboBox*>(QStringLiteral("PortData_Combo")), [this] { showGroup("PortData_Combo", 3); },
             &loading_);
}

// Shows the values of the facade picked in a same-as list (its own values for "Unikt värde").
void Wall_Simple::showGroup(const char* list, int group)
{
    WidgetFormControls controls(*this);
    const int position = controls.listIndex(QLatin1String(list));
    envelope::Wall_Class& source = facades_.Wall(position >= 1 && position <= facades_.NrOfWall() ? position : wallNr_);
    if (group == 0 || group == 1)
        source.SetDataToForm_SimpleF(controls, false);
    if (group == 0 || group == 2)
        source.SetDataToForm_SimpleW(controls, false);
    if (group == 0 || group == 3)
        source.SetDataToForm_SimpleP(controls, false);
}

void Wall_Simple::ok()
{
    WidgetFormControls controls(*this);
    facades_.Wall(wallNr_).GetDataFromForm_Simple(controls, true);
    accept();
}

}  // namespace kr7
