// The order in which a unit fills a window: each kind's option and handler before the values it
// governs, each check box before its handler and the handler before its boxes.
#include "model/heatproduction/production_unit.h"

#include "core/numbers/numbers_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "model/heatproduction/unit_form.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A window that has every control, holds what is set and logs each call.
class RecordingForm : public UnitForm {
public:
    QStringList log;
    QMap<QString, QString> texts;
    QMap<QString, std::int16_t> checks;
    QMap<QString, float> tables;
    QString chosen[2];

    bool hasControl(const QString&) const override { return true; }
    QString text(const QString& name) const override { return texts.value(name); }
    void setText(const QString& name, const QString& t) override
    {
        texts[name] = t;
        log << name;
    }
    std::int16_t checkValue(const QString& name) const override { return checks.value(name); }
    void setCheckValue(const QString& name, std::int16_t v) override
    {
        checks[name] = v;
        log << name + QStringLiteral("=") + QString::number(v);
    }
    void click(const QString& name) override { log << name + QStringLiteral("_Click"); }
    bool optionValue(const QString& array, std::int16_t i) const override
    {
        return texts.value(array + QStringLiteral("_set")) == QString::number(i);
    }
    void setOptionValue(const QString& array, std::int16_t i) override
    {
        texts[array + QStringLiteral("_set")] = QString::number(i);
        log << QStringLiteral("%1_%2").arg(array).arg(i);
    }
    void optionClick(const QString& array, std::int16_t i) override
    {
        log << QStringLiteral("%1_Click(%2)").arg(array).arg(i);
    }
    float table(const QString& name, int i) const override { return tables.value(QStringLiteral("%1(%2)").arg(name).arg(i)); }
    void setTable(const QString& name, int i, float v) override
    {
        tables[QStringLiteral("%1(%2)").arg(name).arg(i)] = v;
        log << QStringLiteral("%1(%2)").arg(name).arg(i);
    }
    void SetPrior() override { log << QStringLiteral("SetPrior"); }
};

TEST(UnitFormBinding, TheWindowIsFilledInItsOrder)
{
    PrimärEnergiUnits u;
    u.NrOfSetPointP = 1;
    u.PowerType = 3;
    u.MinPowerCH = 1;
    u.EffiType = 7;  // no option for it: none is chosen
    RecordingForm form;
    u.SetDataToForm(form);
    const QStringList expected = {
        "OptionText_0", "SetPrior", "selel=0", "selel_Click", "NrOfPointP", "TempP(1)", "POwer(1)",
        "PowerType_3", "PowerType_Click(3)", "PPower", "MinPowerCH=1", "MinPowerCH_Click", "MinPower",
        "MaxPowerCH=0", "MaxPowerCH_Click", "MaxPower", "MaxXPower", "MinPowerTempCH=0", "MinPowerTempCH_Click",
        "MinPowerTemp", "MinPowerTempP", "MaxPowerTempCH=0", "MaxPowerTempCH_Click", "MaxPowerTemp",
        "MaxPowerTempP", "NrOfPointE", "SEffi", "MinEffiCH=0", "MinEffiCH_Click", "MinEffi", "MaxEffiCH=0",
        "MaxEffiCH_Click", "MaxEffi", "MinEffiTempCH=0", "MinEffiTempCH_Click", "MinEffiTemp", "MinEffiTempE",
        "MaxEffiTempCH=0", "MaxEffiTempCH_Click", "MaxEffiTemp", "MaxEffiTempE"};
    EXPECT_EQ(form.log, expected);

    // No option set reads as kind 0; a count of 0 moves no point either way.
    testing::ScriptedPrompt prompt;
    testing::NumberedTexts texts;
    form.texts[QStringLiteral("NrOfPointP")] = QStringLiteral("0");
    PrimärEnergiUnits back;
    back.TempP(1) = 5.0f;
    back.GetDataFromForm(form, prompt, texts);
    EXPECT_EQ(back.PowerType, 3);
    EXPECT_EQ(back.EffiType, 0);
    EXPECT_EQ(back.NrOfSetPointP, 0);
    EXPECT_EQ(back.TempP(1), 5.0f);
    EXPECT_EQ(back.MinPowerCH, 1);
}

// What the panel's boxes hold comes back as numbers: a comma is a decimal sign, an empty box is 0, a
// point count is rounded with halves to the even neighbour and takes exactly that many points.
TEST(UnitFormBinding, TheBoxesComeBackAsNumbers)
{
    struct Case {
        const char* box;
        const char* typed;
        float single;        // the Single field, or
        int count;           // the point count
    };
    const Case cases[] = {{"MaxPower", "12,5", 12.5f, -1}, {"MaxPower", "", 0.0f, -1}, {"MinEffi", "0,85", 0.85f, -1},
                          {"NrOfPointP", "7,5", 0.0f, 8},  {"NrOfPointP", "6,5", 0.0f, 6}, {"NrOfPointP", "3", 0.0f, 3}};
    for (const Case& c : cases) {
        testing::ScriptedPrompt prompt;
        testing::NumberedTexts texts;
        RecordingForm form;
        PrimärEnergiUnits shown;
        shown.SetDataToForm(form);
        for (int i = 1; i <= 8; ++i)
            form.tables[QStringLiteral("TempP(%1)").arg(i)] = float(i);
        form.texts[QString::fromLatin1(c.box)] = QString::fromLatin1(c.typed);
        PrimärEnergiUnits back;
        back.MaxPower = 99.0f;
        back.MinEffi = 99.0f;
        back.GetDataFromForm(form, prompt, texts);
        if (c.count < 0) {
            const float got = QString::fromLatin1(c.box) == u"MaxPower" ? back.MaxPower : back.MinEffi;
            EXPECT_FLOAT_EQ(got, c.single) << c.box << " " << c.typed;
        } else {
            EXPECT_EQ(back.NrOfSetPointP, c.count) << c.typed;
            EXPECT_EQ(back.TempP(c.count), float(c.count)) << c.typed;
            EXPECT_EQ(back.TempP(c.count + 1), 0.0f) << c.typed;
        }
    }
}

}  // namespace
}  // namespace kr7
