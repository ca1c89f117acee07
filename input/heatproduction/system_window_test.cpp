#include "input/heatproduction/system_window.h"

#include "model/heatproduction/production_unit.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"

#include <QApplication>
#include <QKeyEvent>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// Types over the whole text of a box key by key, as a user does (an empty text deletes it).
void typeOverText(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(box, &del);
    kr7::testing::TypeInto(box, text);
}

struct SystemWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    Primärenergi project;
    int stored = 0;
    std::unique_ptr<System> w;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        project.Clear();
        w = std::make_unique<System>(
            SystemWindowContext{prompt, swedish.texts(), [this]() -> Primärenergi& { return project; }, {}, [this] { ++stored; }});
    }
    void withUnits(int n, int advanced)
    {
        for (int i = 2; i <= n; ++i)
            project.setUnit(i, project.newUnit());
        project.UnitNr = std::int16_t(n);
        project.Advanced = std::int16_t(advanced);
    }
    template <typename T = QLineEdit>
    T* find(const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    void click(const QString& name) { find<QPushButton>(name)->click(); }
    void type(const QString& box, const QString& text)
    {
        typeOverText(find(box), text);
        emit find(box)->editingFinished();
    }
    bool shown(const char* name) { return find<QWidget>(QString::fromLatin1(name))->isVisibleTo(w.get()); }
};

TEST_F(SystemWindow, TheUnitCountChoosesTheOptionAndTheTable)
{
    withUnits(3, 1);
    w->Form_Load();
    w->show();
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("SystemOption_2"))->isChecked());
    EXPECT_TRUE(shown("System3"));
    EXPECT_FALSE(shown("System1"));
    EXPECT_EQ(find(QStringLiteral("UnitNr"))->text(), QStringLiteral("3"));

    // Without the advanced flag the window works on one unit; the project keeps its three.
    project.Advanced = 0;
    w->Form_Load();
    EXPECT_TRUE(shown("System1"));
    EXPECT_FALSE(shown("SamePrimEnergi"));
    EXPECT_EQ(w->Working().UnitNr, 1);
    EXPECT_EQ(project.UnitNr, 3);
}

TEST_F(SystemWindow, AUnitCountTheModelCannotHoldIsRefused)
{
    withUnits(3, 1);
    w->Form_Load();
    for (const char* bad : {"26", "255", "0", "abc", "1e40"}) {
        prompt.clear();
        type(QStringLiteral("UnitNr"), QString::fromLatin1(bad));
        EXPECT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_EQ(w->Working().UnitNr, 3) << bad;
        EXPECT_EQ(find(QStringLiteral("UnitNr"))->text(), QStringLiteral("3")) << bad;
    }
    prompt.clear();
    type(QStringLiteral("UnitNr"), QStringLiteral("25"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(w->Working().UnitNr, 25);
    EXPECT_NE(w->Working().Unit(25), nullptr);
}

TEST_F(SystemWindow, OkPutsTheWorkingCopyInTheModelAndCancelDropsIt)
{
    withUnits(2, 1);
    w->Form_Load();
    click(QStringLiteral("UnitOptionSet_4"));
    EXPECT_TRUE(shown("UnitOptionSim"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("idtext_0"))->text(), QStringLiteral("System 2"));
    type(QStringLiteral("OptionText_1"), QStringLiteral("Spetspanna"));
    type(QStringLiteral("SEffisim"), QStringLiteral("0,85"));
    click(QStringLiteral("UnitOptionOkSim"));
    EXPECT_EQ(w->Working().Unit(2)->Name, QStringLiteral("Spetspanna"));
    EXPECT_FLOAT_EQ(w->Working().Unit(2)->SEffi, 0.85f);
    EXPECT_NE(project.Unit(2)->Name, QStringLiteral("Spetspanna"));
    click(QStringLiteral("Cancelgen"));
    EXPECT_NE(project.Unit(2)->Name, QStringLiteral("Spetspanna"));
    EXPECT_EQ(stored, 0);

    w->Form_Load();
    click(QStringLiteral("UnitOptionSet_4"));
    type(QStringLiteral("OptionText_1"), QStringLiteral("Spetspanna"));
    type(QStringLiteral("SEffisim"), QStringLiteral("abc"));
    click(QStringLiteral("UnitOptionOkSim"));
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(shown("UnitOptionSim"));
    type(QStringLiteral("SEffisim"), QStringLiteral("0.9"));
    click(QStringLiteral("UnitOptionOkSim"));
    click(QStringLiteral("OkGen"));
    EXPECT_EQ(project.Unit(2)->Name, QStringLiteral("Spetspanna"));
    EXPECT_FLOAT_EQ(project.Unit(2)->SEffi, 0.9f);
    EXPECT_EQ(stored, 1);
}

TEST_F(SystemWindow, ACurveOfMoreThan255PointsIsRefusedInTheAdvancedPanel)
{
    withUnits(3, 1);
    project.Unit(2)->Advance = 1;
    project.Unit(2)->NrOfSetPointP = 2;
    project.Unit(2)->PowerType = 2;
    w->Form_Load();
    find<QScrollBar>(QStringLiteral("SelSys3Scroll"))->setValue(2);
    click(QStringLiteral("UnitOptionSet_6"));
    EXPECT_TRUE(shown("UnitOptionHolder"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("idtext_1"))->text(), QStringLiteral("System 2"));
    EXPECT_EQ(find(QStringLiteral("NrOfPointP"))->text(), QStringLiteral("2"));
    typeOverText(find(QStringLiteral("NrOfPointP")), QStringLiteral("300"));
    click(QStringLiteral("UnitOptionOk"));
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(w->Working().Unit(2)->NrOfSetPointP, 2);
    EXPECT_TRUE(shown("UnitOptionHolder"));
    typeOverText(find(QStringLiteral("NrOfPointP")), QStringLiteral("3"));
    click(QStringLiteral("UnitOptionOk"));
    EXPECT_EQ(w->Working().Unit(2)->NrOfSetPointP, 3);
    EXPECT_EQ(w->Working().Unit(2)->Advance, 1);
    EXPECT_FALSE(shown("UnitOptionHolder"));
}

TEST_F(SystemWindow, TheCurvePanelChecksTheOrderOfItsPoints)
{
    w->Form_Load();
    click(QStringLiteral("Framledninsopt_0"));
    EXPECT_TRUE(shown("FramledningOptions"));
    EXPECT_EQ(find(QStringLiteral("OutDTemp_0"))->text(), QStringLiteral("-18"));
    EXPECT_EQ(find(QStringLiteral("FramTemp_2"))->text(), QStringLiteral("20"));
    EXPECT_FALSE(shown("OutDTemp_1"));
    type(QStringLiteral("FramLedningsBryt"), QStringLiteral("1"));
    EXPECT_TRUE(shown("OutDTemp_1"));
    EXPECT_FALSE(shown("VScroll2"));
    // A break point colder than the minimum point.
    type(QStringLiteral("OutDTemp_1"), QStringLiteral("-20"));
    type(QStringLiteral("FramTemp_1"), QStringLiteral("60"));
    click(QStringLiteral("FramledningOk"));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Temperaturer är ej i ordning")});
    EXPECT_TRUE(shown("FramledningOptions"));
    EXPECT_EQ(w->Working().FrRadCurvFrBryt, 0);
    type(QStringLiteral("OutDTemp_1"), QStringLiteral("0"));
    click(QStringLiteral("FramledningOk"));
    EXPECT_FALSE(shown("FramledningOptions"));
    EXPECT_EQ(w->Working().FrRadCurvFrBryt, 1);
    EXPECT_EQ(w->Working().FrRadCurv(1, 1), 0.0f);
    EXPECT_EQ(w->Working().FrRadCurv(2, 1), 60.0f);
    float fram = 0, retur = 0;
    w->Working().FindFramRadTemp(0, fram, retur);
    EXPECT_EQ(fram, 60.0f);
    // A temperature beyond the field's range is refused.
    prompt.clear();
    click(QStringLiteral("Framledninsopt_1"));
    type(QStringLiteral("FramTemp_0"), QStringLiteral("1e40"));
    EXPECT_EQ(prompt.messages().size(), 1);
    click(QStringLiteral("FramledningOk"));
    EXPECT_EQ(w->Working().FrVentCurv(2, 0), 70.0f);

    click(QStringLiteral("Framledninsopt_2"));
    type(QStringLiteral("FramWater"), QStringLiteral("55"));
    click(QStringLiteral("FramWaterOk"));
    EXPECT_EQ(w->Working().FrWaterFram, 55.0f);
    EXPECT_EQ(project.FrWaterFram, 60.0f);
    click(QStringLiteral("OkGen"));
    EXPECT_EQ(project.FrWaterFram, 55.0f);
    EXPECT_EQ(project.FrRadCurvFrBryt, 1);
}

TEST_F(SystemWindow, EveryTextComesFromTheLanguageInBothLanguages)
{
    withUnits(3, 1);
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        System window(SystemWindowContext{prompt, language.texts(), [this]() -> Primärenergi& { return project; }, {}, {}});
        window.Form_Load();
        window.show();
        QStringList unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'|').toStdString();
        const QString lang = QString::fromLatin1(file).left(2);
        testing::SaveScreenshot(window, QStringLiteral("System_") + lang);
        window.findChild<QPushButton*>(QStringLiteral("Framledninsopt_0"))->click();
        unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'|').toStdString();
        testing::SaveScreenshot(window, QStringLiteral("System_curves_") + lang);
        window.findChild<QPushButton*>(QStringLiteral("FramledningCancel"))->click();
        window.findChild<QPushButton*>(QStringLiteral("UnitOptionSet_5"))->click();
        testing::SaveScreenshot(window, QStringLiteral("System_unit_") + lang);
    }
}

}  // namespace
}  // namespace kr7
