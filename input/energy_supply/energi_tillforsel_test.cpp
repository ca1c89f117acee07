#include "input/energy_supply/energi_tillforsel.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class EnergySupplyEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile file(QDir(QCoreApplication::applicationDirPath())
                       .filePath(QStringLiteral("data/HeatPlants/Data [Svenska].KR7HPData")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        library.ReadData(file, file.fileName());
        supply.setLibrary(&library);
        for (const char* name : {"A", "B", "C"}) {
            auto u = supply.newUnit();
            u->Heater_Nr = 1;
            u->Name = QString::fromLatin1(name);
            u->Price().setValue(0, 0.5f);
            supply.setUnit(supply.UnitNr + 1, u);
            ++supply.UnitNr;
        }
        supply.NrOfUnits = supply.UnitNr;
    }
    std::unique_ptr<EnergiTillforsel> open(const Texts& texts)
    {
        auto w = std::make_unique<EnergiTillforsel>(
            EnergySupplyContext{prompt, texts, [this] { return &library; }, {}, [this] { ++calculations; }});
        w->Form_Load(supply);
        w->show();
        return w;
    }
    template <typename T>
    static T* find(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static void type(QWidget& w, const char* box, const QString& text)
    {
        QLineEdit* e = find<QLineEdit>(w, QString::fromLatin1(box));
        e->setFocus();
        e->setText(text);
    }
    static void click(QWidget& w, const char* button) { find<QPushButton>(w, QString::fromLatin1(button))->click(); }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    PrimEnergyData library{&prompt, &swedish.texts()};
    Primärenergi supply;
    int calculations = 0;
};

TEST_F(EnergySupplyEditorTest, OpensOnTheLastUnitOfAWorkingCopy)
{
    auto w = open(swedish.texts());
    EXPECT_EQ(find<QListWidget>(*w, "SelectSystem")->count(), 3);
    EXPECT_EQ(w->UnitIndex(), 3);
    EXPECT_EQ(find<QLineEdit>(*w, "HeaterName")->text(), "C");
    EXPECT_TRUE(find<QPushButton>(*w, "SubUnit")->isVisible());
    EXPECT_NE(w->WorkPrim().Unit(1), supply.Unit(1));
    const QStringList unbound = kr7::testing::UnboundTexts(*w, swedish.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(3);
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_sv"));
}

TEST_F(EnergySupplyEditorTest, OkHandsBackTheEditedPriceAndCalculatesOnce)
{
    auto w = open(swedish.texts());
    type(*w, "PropertySimple_FuelPrice", QStringLiteral("0,8"));
    EXPECT_TRUE(w->EditsPending());
    EXPECT_EQ(w->RememberCount(), 1);
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    EXPECT_EQ(calculations, 1);
    EXPECT_FLOAT_EQ(supply.Unit(3)->Price().Value(0), 0.8f);
    EXPECT_EQ(supply.UnitNr, 3);
}

TEST_F(EnergySupplyEditorTest, NoToThePendingQuestionDropsTheEdits)
{
    auto w = open(swedish.texts());
    type(*w, "PropertySimple_FuelPrice", QStringLiteral("0,8"));
    prompt.answer(Answer::No);
    click(*w, "ok");
    EXPECT_FLOAT_EQ(supply.Unit(3)->Price().Value(0), 0.5f);
    EXPECT_EQ(calculations, 1);
}

TEST_F(EnergySupplyEditorTest, CancelLeavesTheSupplyAsItWas)
{
    auto w = open(swedish.texts());
    const auto first = supply.Unit(1);
    type(*w, "PropertySimple_FuelPrice", QStringLiteral("0,8"));
    click(*w, "cancel");
    EXPECT_EQ(calculations, 0);
    EXPECT_EQ(supply.Unit(1), first);
    EXPECT_FLOAT_EQ(supply.Unit(3)->Price().Value(0), 0.5f);
}

TEST_F(EnergySupplyEditorTest, ABadNumberIsRefusedAndNothingStored)
{
    auto w = open(swedish.texts());
    type(*w, "PropertySimple_FuelPrice", QStringLiteral("1e40"));
    click(*w, "ok");
    EXPECT_EQ(calculations, 0);
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_FLOAT_EQ(supply.Unit(3)->Price().Value(0), 0.5f);
}

TEST_F(EnergySupplyEditorTest, TheUnitCountBoxHoldsZeroTo25)
{
    auto w = open(swedish.texts());
    struct Case {
        const char* typed;
        const char* shown;
        int message;
    };
    const Case cases[] = {{"-2", "0", 5504}, {"30", "25", 5505}, {"2,6", "3", 0}};
    for (const Case& c : cases) {
        prompt.clear();
        QLineEdit* box = find<QLineEdit>(*w, "NrOfUnits");
        box->setText(QString::fromLatin1(c.typed));
        w->NrOfUnits_LostFocus();
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed;
        if (c.message)
            EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(c.message)}) << c.typed;
        else
            EXPECT_TRUE(prompt.messages().isEmpty()) << c.typed;
    }
    EXPECT_FALSE(find<QPushButton>(*w, "AddUnit")->isVisible() && w->WorkPrim().NrOfUnits >= 25);
}

TEST_F(EnergySupplyEditorTest, AddBeforeRemoveAndMove)
{
    auto w = open(swedish.texts());
    QListWidget* list = find<QListWidget>(*w, "SelectSystem");
    auto names = [list] {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    };
    click(*w, "AddUnit");
    find<QListWidget>(*w, "SelectANewUnitReorder")->setCurrentRow(1);
    find<QLineEdit>(*w, "SelectANewUnitText")->setText(QStringLiteral("N"));
    find<QRadioButton>(*w, "SelectANewUnitPrioritet_0")->setChecked(true);
    click(*w, "SelectANewUnitPicOk");
    EXPECT_EQ(names(), (QStringList{"A", "N", "B", "C"}));
    EXPECT_EQ(w->UnitIndex(), 2);

    list->setCurrentRow(2);
    prompt.answer(Answer::Yes);
    click(*w, "SubUnit");
    EXPECT_EQ(names(), (QStringList{"A", "N", "C"}));

    list->setCurrentRow(2);
    click(*w, "MoveUp");
    EXPECT_EQ(names(), (QStringList{"A", "C", "N"}));
    EXPECT_EQ(list->currentRow(), 1);
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    EXPECT_EQ(supply.UnitNr, 3);
    EXPECT_EQ(supply.Unit(2)->Name, "C");
}

TEST_F(EnergySupplyEditorTest, WorkModeAndPrioritiesAreStored)
{
    auto w = open(english.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(2);
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_en"));
    find<QRadioButton>(*w, "WorkMode_3")->setChecked(true);
    find<QCheckBox>(*w, "Prior2_1")->setChecked(!w->EditUnit().Prior(2, 1));
    const int before = supply.Unit(3)->Prior(2, 1);
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    EXPECT_EQ(supply.Unit(3)->Connect, 123);
    EXPECT_EQ(supply.Unit(3)->Prior(2, 1), before ? 0 : 1);
    const QStringList unbound = kr7::testing::UnboundTexts(*w, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
}

}  // namespace
}  // namespace kr7
