#include "input/heatproduction/unit_panel.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Language texts of the panel.
constexpr int TextDesignation = 9020;
constexpr int TextPowerPoints = 9021;
constexpr int TextEfficiencyPoints = 9022;
constexpr int TextPowerFrame = 9023;
constexpr int TextEfficiency = 9024;
constexpr int TextPowerTypes[5] = {9025, 9026, 9027, 9028, 9029};
constexpr int TextEffiTypes[4] = {9030, 9027, 9028, 9031};
constexpr int TextMinPowerCH = 9032;
constexpr int TextMaxPowerCH = 9033;
constexpr int TextBelowTemperature = 9034;
constexpr int TextAboveTemperature = 9035;
constexpr int TextMinEffiCH = 9036;
constexpr int TextMaxEffiCH = 9037;
constexpr int TextPower = 9038;
constexpr int TextUses[3] = {9039, 9040, 9041};
constexpr int TextPriority = 9043;

// The controls each limit check box governs.
struct Governed {
    const char* check;
    QStringList boxes;
};
const Governed governed[] = {
    {"MinPowerCH", {QStringLiteral("MinPower")}},
    {"MaxPowerCH", {QStringLiteral("MaxPower")}},
    {"MinPowerTempCH", {QStringLiteral("MinPowerTemp"), QStringLiteral("MinPowerTempP")}},
    {"MaxPowerTempCH", {QStringLiteral("MaxPowerTemp"), QStringLiteral("MaxPowerTempP")}},
    {"MinEffiCH", {QStringLiteral("MinEffi")}},
    {"MaxEffiCH", {QStringLiteral("MaxEffi")}},
    {"MinEffiTempCH", {QStringLiteral("MinEffiTemp"), QStringLiteral("MinEffiTempE")}},
    {"MaxEffiTempCH", {QStringLiteral("MaxEffiTemp"), QStringLiteral("MaxEffiTempE")}},
};

const QStringList powerTableControls = {QStringLiteral("NrOfPointP"), QStringLiteral("optionlabel_4"),
                                        QStringLiteral("MinPowerCH"), QStringLiteral("MaxPowerCH"),
                                        QStringLiteral("MinPowerTempCH"), QStringLiteral("MaxPowerTempCH")};
const QStringList effiTableControls = {QStringLiteral("NrOfPointE"), QStringLiteral("optionlabel_1"),
                                       QStringLiteral("MinEffiCH"), QStringLiteral("MaxEffiCH"),
                                       QStringLiteral("MinEffiTempCH"), QStringLiteral("MaxEffiTempCH")};

QLineEdit* box(const QString& name) { return Named(new QLineEdit, name); }

}  // namespace

UnitPanel::UnitPanel(const Texts& texts, QWidget* parent) : QWidget(parent), texts_(texts)
{
    setObjectName(QStringLiteral("UnitOption"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    head->addWidget(Named(new QLabel, QStringLiteral("OptionLabelName"), TextDesignation), 0, 0);
    head->addWidget(box(QStringLiteral("OptionText_0")), 0, 1);
    layout->addLayout(head);

    // One curve: kind options, single value, point count and four limits.
    auto curve = [&](const QString& frame, int frameText, const QString& array, const int* kindTexts, int kinds,
                     const QString& single, int singleText, const QString& count, const QString& countLabel,
                     int countText, const Governed* limits, const int* limitTexts) {
        auto* group = Named(new QGroupBox, frame, frameText);
        auto* grid = new QGridLayout(group);
        int row = 0;
        for (int k = 0; k < kinds; ++k) {
            auto* option = Named(new QRadioButton, QStringLiteral("%1_%2").arg(array).arg(k), kindTexts[k]);
            grid->addWidget(option, row++, 0, 1, 3);
            connect(option, &QRadioButton::toggled, this, [this, array, k](bool on) {
                if (on)
                    optionClick(array, static_cast<std::int16_t>(k));
            });
        }
        grid->addWidget(Named(new QLabel, single + QStringLiteral("L"), singleText), row, 0);
        grid->addWidget(box(single), row++, 1);
        grid->addWidget(Named(new QLabel, countLabel, countText), row, 0);
        grid->addWidget(box(count), row++, 1);
        for (int l = 0; l < 4; ++l) {
            const QString check = QString::fromLatin1(limits[l].check);
            auto* c = Named(new QCheckBox, check, limitTexts[l]);
            grid->addWidget(c, row, 0);
            int column = 1;
            for (const QString& b : limits[l].boxes)
                grid->addWidget(box(b), row, column++);
            ++row;
            connect(c, &QCheckBox::stateChanged, this, [this, check] { click(check); });
        }
        layout->addWidget(group);
    };
    const int powerLimitTexts[4] = {TextMinPowerCH, TextMaxPowerCH, TextBelowTemperature, TextAboveTemperature};
    const int effiLimitTexts[4] = {TextMinEffiCH, TextMaxEffiCH, TextBelowTemperature, TextAboveTemperature};
    curve(QStringLiteral("PowerFrame"), TextPowerFrame, QStringLiteral("PowerType"), TextPowerTypes, 5,
          QStringLiteral("PPower"), TextPower, QStringLiteral("NrOfPointP"), QStringLiteral("optionlabel_4"),
          TextPowerPoints, governed, powerLimitTexts);
    curve(QStringLiteral("EffiFrame"), TextEfficiency, QStringLiteral("EffiType"), TextEffiTypes, 4,
          QStringLiteral("SEffi"), TextEfficiency, QStringLiteral("NrOfPointE"), QStringLiteral("optionlabel_1"),
          TextEfficiencyPoints, governed + 4, effiLimitTexts);

    auto* priority = Named(new QGroupBox, QStringLiteral("PriorFrame"), TextPriority);
    auto* priorityLayout = new QVBoxLayout(priority);
    for (int level = 1; level <= 3; ++level)
        priorityLayout->addWidget(Named(new QLabel, QStringLiteral("PriorText_%1").arg(level)));
    layout->addWidget(priority);

    for (int u = 1; u <= 3; ++u)
        Prior(1, u) = 1;
    SetFormLanguageTexts(*this, texts_);
    for (const Governed& g : governed)
        click(QString::fromLatin1(g.check));
    setOptionValue(QStringLiteral("PowerType"), 0);
    setOptionValue(QStringLiteral("EffiType"), 0);
    PowerType_Click(0);
    EffiType_Click(0);
    SetPrior();
}

bool UnitPanel::hasControl(const QString& name) const
{
    return findChild<QWidget*>(name) != nullptr;
}

QString UnitPanel::text(const QString& name) const
{
    auto* b = findChild<QLineEdit*>(name);
    if (!b)
        throw ObjectNotSetError(name);
    return b->text();
}

void UnitPanel::setText(const QString& name, const QString& text)
{
    auto* b = findChild<QLineEdit*>(name);
    if (!b)
        throw ObjectNotSetError(name);
    b->setText(text);
}

std::int16_t UnitPanel::checkValue(const QString& name) const
{
    auto* c = findChild<QCheckBox*>(name);
    if (!c)
        throw ObjectNotSetError(name);
    switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void UnitPanel::setCheckValue(const QString& name, std::int16_t value)
{
    auto* c = findChild<QCheckBox*>(name);
    if (!c)
        throw ObjectNotSetError(name);
    // A value other than 0 and 1 shows grey, as such a check box does.
    c->setTristate(value != 0 && value != 1);
    c->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void UnitPanel::click(const QString& name)
{
    for (const Governed& g : governed)
        if (name == QLatin1String(g.check))
            show(g.boxes, checkValue(name) == 1);
}

bool UnitPanel::optionValue(const QString& array, std::int16_t index) const
{
    auto* o = findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(array).arg(index));
    return o && o->isChecked();
}

void UnitPanel::setOptionValue(const QString& array, std::int16_t index)
{
    if (auto* o = findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(array).arg(index))) {
        const QSignalBlocker quiet(o);  // the binding runs the handler itself
        o->setChecked(true);
    }
}

void UnitPanel::optionClick(const QString& array, std::int16_t index)
{
    if (array == QLatin1String("PowerType"))
        PowerType_Click(index);
    else if (array == QLatin1String("EffiType"))
        EffiType_Click(index);
}

void UnitPanel::PowerType_Click(std::int16_t index)
{
    // 0 unlimited, 1 one value, 2..4 a table with its limits.
    show({QStringLiteral("PPower")}, index == 1);
    show(powerTableControls, index >= 2);
    for (int l = 0; l < 4; ++l)
        show(governed[l].boxes, index >= 2 && checkValue(QString::fromLatin1(governed[l].check)) == 1);
}

void UnitPanel::EffiType_Click(std::int16_t index)
{
    show({QStringLiteral("SEffi")}, index == 0);
    show(effiTableControls, index >= 1);
    for (int l = 4; l < 8; ++l)
        show(governed[l].boxes, index >= 1 && checkValue(QString::fromLatin1(governed[l].check)) == 1);
}

Array<float, 1>& UnitPanel::pointTable(const QString& name)
{
    return const_cast<Array<float, 1>&>(static_cast<const UnitPanel&>(*this).pointTable(name));
}

const Array<float, 1>& UnitPanel::pointTable(const QString& name) const
{
    if (name == QLatin1String("TempP"))
        return tempP_;
    if (name == QLatin1String("POwer"))
        return power_;
    if (name == QLatin1String("TempE"))
        return tempE_;
    if (name == QLatin1String("Effi"))
        return effi_;
    throw ObjectNotSetError(name);
}

float UnitPanel::table(const QString& name, int index) const
{
    return pointTable(name)(index);
}

void UnitPanel::setTable(const QString& name, int index, float value)
{
    pointTable(name)(index) = value;
}

void UnitPanel::SetPrior()
{
    for (int level = 1; level <= 3; ++level) {
        QStringList uses;
        for (int u = 1; u <= 3; ++u)
            if (Prior(level, u) == 1)
                uses << texts_.Strings(TextUses[u - 1]);
        if (auto* label = findChild<QLabel*>(QStringLiteral("PriorText_%1").arg(level)))
            label->setText(QStringLiteral("%1: %2").arg(level).arg(uses.join(QStringLiteral(", "))));
    }
}

void UnitPanel::show(const QStringList& names, bool visible)
{
    for (const QString& n : names)
        if (auto* w = findChild<QWidget*>(n))
            w->setVisible(visible);
}

}  // namespace kr7
