#include "input/uvalue/wall_simple_form.h"

#include "input/solar/sol_sk_par.h"

#include "core/ui/form_translation.h"
#include "input/building_dialogs/widget_form_controls.h"
#include "core/numbers/number_format.h"
#include "model/envelope/simple_facades.h"
#include "model/envelope/uvalue_calc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace kr7 {

namespace {

constexpr int CaptionText = 9665;
constexpr int DetailedShadingText = 2015;
constexpr int OwnValuesText = 9666;
constexpr int SameAsText = 9667;

// The sections of a facade and their link lists: 1 the wall, 2 the windows, 3 the doors.
const char* const SectionLists[4] = {"AllData_Combo", "FasadData_Combo", "WindowData_Combo", "PortData_Combo"};

}  // namespace

Wall_Simple::Wall_Simple(envelope::Walls_Class& facades, int wallNr, const Texts& texts, Prompt& prompt, QWidget* parent)
    : QDialog(parent), facades_(facades), wallNr_(wallNr), texts_(texts), prompt_(prompt), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("Wall_Simple"));
    setProperty("Tag", CaptionText);
    auto* layout = new QVBoxLayout(this);
    auto list = [&](const char* name) {
        auto* combo = Named(new QComboBox(this), QString::fromLatin1(name));
        combo->addItem(texts_.Strings(OwnValuesText));
        for (int i = 1; i <= facades_.NrOfWall(); ++i)
            combo->addItem(texts_.Strings(SameAsText) + QString::number(i) + QStringLiteral(": ") + facades_.Wall(i).Name);
        return combo;
    };
    layout->addWidget(list("AllData_Combo"));

    // A section: its frame, its value rows (label, box, unit) and its link list.
    auto section = [&](const char* frameName, int frameText, int sectionNr) {
        auto* frame = Named(new QGroupBox(this), QString::fromLatin1(frameName), frameText);
        auto* grid = new QGridLayout(frame);
        layout->addWidget(frame);
        sections_[sectionNr] = frame;
        return grid;
    };
    auto row = [&](QGridLayout* grid, int sectionNr, const char* name, int labelText, const QString& unit, double min,
                   double max) {
        const int r = grid->rowCount();
        auto* label = Named(new QLabel(this), QString::fromLatin1(name) + QStringLiteral("_Label"), labelText);
        auto* box = Named(new QLineEdit(this), QString::fromLatin1(name));
        box->setMaximumWidth(110);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1);
        auto* unitLabel = Named(new QLabel(unit, this), QString::fromLatin1(name) + QStringLiteral("_Unit"));
        grid->addWidget(unitLabel, r, 2);
        sectionControls_[sectionNr] << label << box << unitLabel;
        if (max > min)
            fields_.addHeld(box, labelText, min, max);
        return box;
    };
    const QString m2 = QStringLiteral("[m²]"), uUnit = QStringLiteral("[W/m²·°C]");
    // An area or a U-value has no upper bound but what a Single holds; a share, a solar factor and the
    // heaviness choice have theirs.
    constexpr double Largest = std::numeric_limits<float>::max();
    QGridLayout* wall = section("Fasad", 9668, 1);
    auto* name = row(wall, 1, "Namn_Text", 9671, {}, 0, 0);
    name->setMaximumWidth(QWIDGETSIZE_MAX);
    // The name stays the facade's own, with its caption: a link gives a section's values, not its name.
    sectionControls_[1].removeAll(name);
    sectionControls_[1].removeAll(findChild<QLabel*>(QStringLiteral("Namn_Text_Label")));
    row(wall, 1, "Area_Text", 9672, m2, 0, Largest);
    row(wall, 1, "Intertia_Text", 9673, texts_.Strings(9674), 1, 3)->setToolTip(texts_.Strings(9687));
    row(wall, 1, "UVal_Text", 9675, uUnit, 0, Largest);
    wall->addWidget(list("FasadData_Combo"), wall->rowCount(), 0, 1, 3);

    QGridLayout* windows = section("Fönster", 9669, 2);
    row(windows, 2, "WindowArea_Text", 9676, m2, 0, Largest);
    row(windows, 2, "WindowGlasPart_Text", 9677, QStringLiteral("[%]"), 0, 100);
    row(windows, 2, "WindowSolarFactor_Text", 9678, texts_.Strings(9679), 0, 1);
    row(windows, 2, "WindowUVal_Text", 9680, uUnit, 0, Largest);
    row(windows, 2, "WindowCurtain_Text", 9681, texts_.Strings(9679), 0, 1);
    auto* shield = Named(new QCheckBox(this), QStringLiteral("WindowSheild_Check"), 9682);
    windows->addWidget(shield, windows->rowCount(), 0, 1, 3);
    sectionControls_[2] << shield;
    auto* reflections = new QHBoxLayout;
    for (int i = 0; i <= 2; ++i) {
        auto* option = Named(new QRadioButton(this), QStringLiteral("WindowRefFak_Option_%1").arg(i), 9683 + i);
        reflections->addWidget(option);
        sectionControls_[2] << option;
    }
    windows->addLayout(reflections, windows->rowCount(), 0, 1, 3);
    windows->addWidget(list("WindowData_Combo"), windows->rowCount(), 0, 1, 3);
    // The standard solar protection: six choices and the values they give, covered until a choice.
    shadingGrid_ = new QWidget(this);
    auto* sg = new QGridLayout(shadingGrid_);
    sg->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        auto* option = Named(new QRadioButton(shadingGrid_), QStringLiteral("StdSel1_%1").arg(i), 9692 + i);
        sg->addWidget(option, i / 3, i % 3);
        connect(option, &QRadioButton::clicked, this, [this, i] { StdSel1_MouseUp(i); });
    }
    Hideit_ = new QWidget(shadingGrid_);
    auto* values = new QGridLayout(Hideit_);
    values->setContentsMargins(0, 0, 0, 0);
    const int heads[4] = {9698, 9699, 9700, 9701};  // winter, winter limit, summer limit, summer
    for (int h = 0; h < 4; ++h)
        values->addWidget(Named(new QLabel(Hideit_), QStringLiteral("TAL_%1").arg(h), heads[h]), 0, 1 + h);
    // The rows "Direkt" and "Diffus" are named on both sides of the values.
    values->addWidget(Named(new QLabel(Hideit_), QStringLiteral("TAL_4"), 9702), 1, 0);
    values->addWidget(Named(new QLabel(Hideit_), QStringLiteral("TAL_5"), 9703), 2, 0);
    values->addWidget(Named(new QLabel(Hideit_), QStringLiteral("TAL_6"), 9702), 1, 5);
    values->addWidget(Named(new QLabel(Hideit_), QStringLiteral("TAL_7"), 9703), 2, 5);
    const int place[6][2] = {{1, 1}, {2, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}};
    for (int i = 0; i < 6; ++i) {
        TA_[i] = Named(new QLineEdit(Hideit_), QStringLiteral("TA_%1").arg(i));
        TA_[i]->setReadOnly(true);  // for display: the choices set the values
        TA_[i]->setMaximumWidth(60);
        values->addWidget(TA_[i], place[i][0], place[i][1]);
    }
    sg->addWidget(Hideit_, 2, 0, 1, 3);
    Hideit_->hide();
    // The detailed parameters of the solar protection, in the solar-shading window.
    auto* detailed = Named(new QPushButton(shadingGrid_), QStringLiteral("Windowskf_Button"), DetailedShadingText);
    sg->addWidget(detailed, 3, 0, 1, 3);
    sectionControls_[2] << detailed;
    connect(detailed, &QPushButton::clicked, this, [this] {
        if (!shading_.limitTemp || !shading_.direct || !shading_.diffuse)
            return;
        std::int16_t ownSame = 0, facade = 1;
        std::int16_t& same = shading_.same ? *shading_.same : ownSame;
        std::array<float, 5> standard{};
        SolSkPar window({{*shading_.limitTemp, *shading_.direct, *shading_.diffuse}, same, facade, standard,
                         shading_.temp20, shading_.temp80, shading_.changed},
                        prompt_, texts_, this);
        window.Form_Load();
        window.exec();
    });
    shadingGrid_->hide();
    windows->addWidget(shadingGrid_, windows->rowCount(), 0, 1, 3);

    QGridLayout* doors = section("Portar", 9670, 3);
    row(doors, 3, "PortArea_Text", 9686, m2, 0, Largest);
    row(doors, 3, "PortUVal_Text", 9675, uUnit, 0, Largest);
    doors->addWidget(list("PortData_Combo"), doors->rowCount(), 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    // The thermal bridges of the wall part, in their own window.
    auto* bridges = Named(new QPushButton(this), QStringLiteral("ThermalBridge"), 9691);
    connect(bridges, &QPushButton::clicked, this, [this] {
        if (openThermalBridges)
            openThermalBridges();
    });
    buttons->addWidget(bridges);
    auto* ok = Named(new QPushButton(this), QStringLiteral("OK"), 16);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 15);
    cancel->setProperty("CancelsInput", true);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { this->ok(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetFormLanguageTexts(*this, texts_);

    {
        auto scope = loading_.set();
        WidgetFormControls controls(*this);
        facades_.SetDataToForm(controls, wallNr_);
    }
    // The all-data link sets the sections' lists as the form was filled; then each section shows what
    // its own link says, so that a section linked to another facade ends locked.
    linkChosen(0);
    for (int s = 1; s <= 3; ++s)
        linkChosen(s);
    for (int s = 0; s <= 3; ++s)
        onChange(findChild<QComboBox*>(QLatin1String(SectionLists[s])), [this, s] { linkChosen(s); }, &loading_);
}

QComboBox* Wall_Simple::linkList(int section) const
{
    return findChild<QComboBox*>(QLatin1String(SectionLists[section]));
}

void Wall_Simple::linkChosen(int section)
{
    QComboBox* list = linkList(section);
    auto scope = loading_.set();
    // A facade cannot take its values from itself.
    if (list->currentIndex() < 0 || list->currentIndex() == wallNr_)
        list->setCurrentIndex(0);
    const int n = list->currentIndex();
    WidgetFormControls controls(*this);
    if (section == 0) {
        for (int s = 1; s <= 3; ++s) {
            if (n != 0) {
                linkList(s)->setCurrentIndex(n);
                linkChosen(s);
            } else if (s == 1) {
                setSectionEnabled(1, true);
            }
            linkList(s)->setEnabled(n == 0);
        }
        return;
    }
    if (n != 0) {
        envelope::Wall_Class& source = facades_.Wall(n);
        if (section == 1)
            source.SetDataToForm_SimpleF(controls, false);
        else if (section == 2)
            source.SetDataToForm_SimpleW(controls, false);
        else
            source.SetDataToForm_SimpleP(controls, false);
    }
    // A linked section shows the other facade's values; released, they stay to be edited.
    setSectionEnabled(section, n == 0);
}

void Wall_Simple::setSectionEnabled(int section, bool enabled)
{
    for (QWidget* w : sectionControls_[section])
        w->setEnabled(enabled);
}

void Wall_Simple::setShading(Shading shading)
{
    shading_ = shading;
    shadingGrid_->setVisible(shading_.limitTemp && shading_.direct && shading_.diffuse);
}

void Wall_Simple::StdSel1_MouseUp(int index)
{
    if (!shading_.limitTemp || !shading_.direct || !shading_.diffuse)
        return;
    const int g = wallNr_;
    std::array<float, 6> v = chosenShade_.value_or(std::array<float, 6>{
        (*shading_.direct)(g, 0), (*shading_.diffuse)(g, 0), (*shading_.limitTemp)(g, 0),
        (*shading_.limitTemp)(g, 1), (*shading_.direct)(g, 1), (*shading_.diffuse)(g, 1)});
    if (const std::optional<envelope::StandardShade> s =
            envelope::StandardSolarProtection(index, wallNr_, shading_.temp20, shading_.temp80)) {
        v = {s->winterDirect, s->winterDiffuse, s->winterLimit, s->summerLimit, s->summerDirect, s->summerDiffuse};
        chosenShade_ = v;
    }
    for (int i = 0; i < 6; ++i)
        TA_[i]->setText(PlainText(DynamicValue(v[i])));
    Hideit_->show();
}

void Wall_Simple::ok()
{
    // Only a whole, good input is stored: a bad number is named and nothing changes.
    if (!fields_.checkAll())
        return;
    WidgetFormControls controls(*this);
    facades_.Wall(wallNr_).GetDataFromForm_Simple(controls, true);
    // The solar protection chosen goes into the working copy with the rest, not before.
    if (chosenShade_ && shading_.limitTemp) {
        const std::array<float, 6>& v = *chosenShade_;
        const int g = wallNr_;
        (*shading_.direct)(g, 0) = v[0];
        (*shading_.diffuse)(g, 0) = v[1];
        (*shading_.limitTemp)(g, 0) = v[2];
        (*shading_.limitTemp)(g, 1) = v[3];
        (*shading_.direct)(g, 1) = v[4];
        (*shading_.diffuse)(g, 1) = v[5];
    }
    accept();
}

}  // namespace kr7
