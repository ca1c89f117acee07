// The unit panel and a unit's form binding: a unit shown in the panel comes back unchanged, and what
// the user types is read as the unit's values.
#include "input/heatproduction/unit_panel.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "model/heatproduction/production_unit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::MapTexts;
using testing::ScriptedPrompt;

struct Panel {
    MapTexts texts{{9039, "Radiatorer"}, {9040, "Ventilation"}, {9041, "Varmvatten"}, {9028, "Varierar med Framledningstemp"}};
    ScriptedPrompt prompt;
    UnitPanel panel{texts};

    template <typename T>
    T* get(const QString& name)
    {
        T* c = panel.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QString text(const QString& name) { return get<QLineEdit>(name)->text(); }
    void type(const QString& name, const QString& t) { get<QLineEdit>(name)->setText(t); }
    bool shown(const QString& name) { return get<QWidget>(name)->isVisibleTo(&panel); }
};

PrimärEnergiUnits shownUnit()
{
    PrimärEnergiUnits u;
    u.Name = QStringLiteral("Panna 2");
    u.NrOfSetPointP = 3;
    for (int i = 1; i <= 3; ++i) {
        u.TempP(i) = -10.0f * static_cast<float>(i);
        u.POwer(i) = 2.5f * static_cast<float>(i);
    }
    u.PowerType = 3;
    u.SPower = 12.25f;
    u.MinPowerCH = 1;
    u.MinPower = 0.5f;
    u.MaxPowerCH = 0;
    u.MaxPower = 40.0f;
    u.MinPowerTempCH = 1;
    u.MinTempP = -22.5f;
    u.MinTempPP = 3.0f;
    u.MaxPowerTempCH = 1;
    u.MaxTempP = 18.0f;
    u.MaxTempPP = 0.25f;
    u.NrOfSetPointE = 2;
    u.TempE(1) = 1.0f;
    u.Effi(1) = 0.85f;
    u.TempE(2) = 2.0f;
    u.Effi(2) = 0.9f;
    u.EffiType = 2;
    u.SEffi = 0.95f;
    u.MinEffiCH = 1;
    u.MinEffi = 0.6f;
    u.MaxEffiCH = 1;
    u.MaxEffi = 0.99f;
    u.MinEffiTempCH = 0;
    u.MinTempE = -5.0f;
    u.MinTempEE = 0.7f;
    u.MaxEffiTempCH = 1;
    u.MaxTempE = 25.0f;
    u.MaxTempEE = 0.8f;
    return u;
}

TEST(UnitPanel, AUnitShownInThePanelComesBackUnchanged)
{
    Panel p;
    const PrimärEnergiUnits u = shownUnit();
    u.SetDataToForm(p.panel);
    EXPECT_EQ(p.text(QStringLiteral("OptionText_0")), QStringLiteral("Panna 2"));
    EXPECT_TRUE(p.get<QRadioButton>(QStringLiteral("PowerType_3"))->isChecked());
    EXPECT_TRUE(p.get<QRadioButton>(QStringLiteral("EffiType_2"))->isChecked());
    EXPECT_EQ(p.text(QStringLiteral("NrOfPointP")), QStringLiteral("3"));
    EXPECT_EQ(p.panel.table(QStringLiteral("POwer"), 3), 7.5f);
    EXPECT_TRUE(p.get<QCheckBox>(QStringLiteral("MinPowerCH"))->isChecked());
    // The table kinds show their limits; each limit box follows its check box.
    EXPECT_TRUE(p.shown(QStringLiteral("MinPower")));
    EXPECT_FALSE(p.shown(QStringLiteral("MaxPower")));
    EXPECT_TRUE(p.shown(QStringLiteral("MaxPowerTempP")));
    EXPECT_FALSE(p.shown(QStringLiteral("MinEffiTemp")));
    EXPECT_FALSE(p.shown(QStringLiteral("PPower")));
    EXPECT_FALSE(p.shown(QStringLiteral("SEffi")));
    EXPECT_EQ(p.get<QLabel>(QStringLiteral("PriorText_1"))->text(),
              QStringLiteral("1: Radiatorer, Ventilation, Varmvatten"));

    PrimärEnergiUnits back;
    back.MaxXPower = 5.0f;
    back.NoLimitSolarCell = 1;
    back.GetDataFromForm(p.panel, p.prompt, p.texts);
    EXPECT_EQ(back.Name, u.Name);
    EXPECT_EQ(back.NrOfSetPointP, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(back.TempP(i), u.TempP(i));
        EXPECT_EQ(back.POwer(i), u.POwer(i));
    }
    EXPECT_EQ(back.TempE(2), 2.0f);
    EXPECT_EQ(back.Effi(2), 0.9f);
    for (auto field : {&PrimärEnergiUnits::SPower, &PrimärEnergiUnits::MinPower, &PrimärEnergiUnits::MaxPower,
                       &PrimärEnergiUnits::MinTempP, &PrimärEnergiUnits::MinTempPP, &PrimärEnergiUnits::MaxTempP,
                       &PrimärEnergiUnits::MaxTempPP, &PrimärEnergiUnits::SEffi, &PrimärEnergiUnits::MinEffi,
                       &PrimärEnergiUnits::MaxEffi, &PrimärEnergiUnits::MinTempE, &PrimärEnergiUnits::MinTempEE,
                       &PrimärEnergiUnits::MaxTempE, &PrimärEnergiUnits::MaxTempEE})
        EXPECT_EQ(back.*field, u.*field);
    for (auto field : {&PrimärEnergiUnits::PowerType, &PrimärEnergiUnits::EffiType, &PrimärEnergiUnits::MinPowerCH,
                       &PrimärEnergiUnits::MaxPowerCH, &PrimärEnergiUnits::MinPowerTempCH,
                       &PrimärEnergiUnits::MaxPowerTempCH, &PrimärEnergiUnits::MinEffiCH, &PrimärEnergiUnits::MaxEffiCH,
                       &PrimärEnergiUnits::MinEffiTempCH, &PrimärEnergiUnits::MaxEffiTempCH, &PrimärEnergiUnits::NrOfSetPointE})
        EXPECT_EQ(back.*field, u.*field);
    // The panel has no control for these two; the binding passes over them.
    EXPECT_EQ(back.MaxXPower, 5.0f);
    EXPECT_EQ(back.NoLimitSolarCell, 1);
    EXPECT_TRUE(p.prompt.messages().isEmpty());
}

TEST(UnitPanel, WhatTheUserTypesIsReadAsTheUnitsValues)
{
    Panel p;
    PrimärEnergiUnits u;
    u.SetDataToForm(p.panel);
    p.panel.setTable(QStringLiteral("TempP"), 1, 99.0f);

    const struct {
        const char* count;
        std::int16_t points;
        const char* maxPower;
        float value;
    } cases[] = {
        {"7,5", 8, "12,5", 12.5f}, {"6,5", 6, "", 0.0f}, {"2.5", 2, "3 kW", 3.0f}, {"", 0, "1e60", 1.0f},
        {"900", 255, "-4", -4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        p.type(QStringLiteral("NrOfPointP"), QString::fromUtf8(c.count));
        p.type(QStringLiteral("MaxPower"), QString::fromUtf8(c.maxPower));
        PrimärEnergiUnits back;
        back.GetDataFromForm(p.panel, p.prompt, p.texts);
        EXPECT_EQ(back.NrOfSetPointP, c.points);
        EXPECT_EQ(back.MaxPower, c.value);  // a number no Single holds keeps the unit's value
        EXPECT_EQ(back.TempP(1), c.points > 0 ? 99.0f : 0.0f);
    }

    // A click on a kind shows what it needs, and no kind chosen reads as 0.
    p.get<QRadioButton>(QStringLiteral("PowerType_1"))->setChecked(true);
    EXPECT_TRUE(p.shown(QStringLiteral("PPower")));
    EXPECT_FALSE(p.shown(QStringLiteral("NrOfPointP")));
    p.get<QRadioButton>(QStringLiteral("PowerType_4"))->setChecked(true);
    EXPECT_FALSE(p.shown(QStringLiteral("PPower")));
    EXPECT_TRUE(p.shown(QStringLiteral("NrOfPointP")));
    p.get<QCheckBox>(QStringLiteral("MaxPowerCH"))->setChecked(true);
    EXPECT_TRUE(p.shown(QStringLiteral("MaxPower")));
    p.get<QRadioButton>(QStringLiteral("PowerType_4"))->setAutoExclusive(false);
    p.get<QRadioButton>(QStringLiteral("PowerType_4"))->setChecked(false);
    PrimärEnergiUnits none;
    none.PowerType = 2;
    none.GetDataFromForm(p.panel, p.prompt, p.texts);
    EXPECT_EQ(none.PowerType, 0);
    EXPECT_EQ(none.MaxPowerCH, 1);
}

}  // namespace
}  // namespace kr7
