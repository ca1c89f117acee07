#include "input/energy_supply/energi_tillforsel.h"

#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

#include <QApplication>
#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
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
            EnergySupplyContext{prompt, texts, [this] { return &library; }, {}, [this] { ++calculations; }, {}, {}, {}});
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
    static void click(QWidget& w, const char* button) { find<QAbstractButton>(w, QString::fromLatin1(button))->click(); }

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
    click(*w, "WorkMode_1");
    // Radiators alone first: their box is locked, the second row opens, and hot water ticked there
    // leaves ventilation the one box of the third row.
    for (const char* box : {"Prior1_1", "Prior1_2", "Prior1_3"})
        find<QCheckBox>(*w, QString::fromLatin1(box))->setChecked(false);
    click(*w, "Prior1_1");
    EXPECT_TRUE(find<QCheckBox>(*w, "Prior1_1")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(*w, "Prior1_1")->isEnabled());
    EXPECT_FALSE(find<QGroupBox>(*w, "PriorSimFrame_1")->isHidden());
    find<QCheckBox>(*w, "Prior2_2")->setChecked(false);
    click(*w, "Prior2_3");
    EXPECT_FALSE(find<QGroupBox>(*w, "PriorSimFrame_2")->isHidden());
    EXPECT_TRUE(find<QCheckBox>(*w, "Prior3_2")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>(*w, "Prior3_3")->isEnabled());
    click(*w, "Prior3_2");
    EXPECT_TRUE(w->EditsPending());
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    const PrimärEnergiUnits& u = *supply.Unit(3);
    EXPECT_EQ(u.Connect, 1);
    EXPECT_EQ(u.Prior(1, 1), 1);
    EXPECT_EQ(u.Prior(2, 3), 1);
    EXPECT_EQ(u.Prior(3, 2), 1);
    EXPECT_EQ(u.Prior(1, 3), 0);
    const QStringList unbound = kr7::testing::UnboundTexts(*w, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
}

TEST_F(EnergySupplyEditorTest, AllAtOnceTicksEveryConsumerFirstAndHidesTheRows)
{
    auto w = open(swedish.texts());
    click(*w, "WorkMode_3");
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(find<QCheckBox>(*w, QStringLiteral("Prior1_%1").arg(c))->isChecked()) << c;
    EXPECT_TRUE(find<QGroupBox>(*w, "PriorSimFrame_0")->isHidden());
    EXPECT_TRUE(find<QCheckBox>(*w, "DayAcc_1")->isHidden());
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    EXPECT_EQ(supply.Unit(3)->Connect, 123);
}

TEST_F(EnergySupplyEditorTest, TheListLineFollowsTheTypedName)
{
    auto w = open(swedish.texts());
    QListWidget* list = find<QListWidget>(*w, "SelectSystem");
    type(*w, "HeaterName", QStringLiteral("Panna"));
    EXPECT_EQ(list->item(2)->text(), "Panna");
    EXPECT_EQ(w->EditUnit().Name, "Panna");
    EXPECT_TRUE(w->EditsPending());
    type(*w, "HeaterName", QString());
    EXPECT_EQ(list->item(2)->text(), "");
    EXPECT_EQ(w->EditUnit().Name, "");
    type(*w, "HeaterName", QStringLiteral("A"));
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    // Two units may carry one name.
    EXPECT_EQ(supply.Unit(1)->Name, "A");
    EXPECT_EQ(supply.Unit(3)->Name, "A");
}

TEST_F(EnergySupplyEditorTest, ALimitedHeatPumpDescribesItsPowersAndTakesItsSourceLimit)
{
    PrimärEnergiUnits& u = *supply.Unit(3);
    u.Heater_Nr = 1;
    u.Heater_TypeNr = 2;
    u.TypeNr = 2;
    u.Limited = 1;
    u.LimitedPower = 2;
    u.LimitedPowerType = 0;
    u.LimitedPowerTypeData = 3;
    u.COPBrineHighHeatCircHigh = 3.5f;
    auto w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
    QLabel* description = find<QLabel>(*w, "ProdHeat");
    EXPECT_TRUE(description->text().contains(Format(7.0, QStringLiteral("0.0")))) << description->text().toStdString();
    EXPECT_TRUE(find<QRadioButton>(*w, "LimetedPowerInputType_0")->isChecked());
    EXPECT_FALSE(find<QLineEdit>(*w, "LimetedSourcePowerValue_v")->isVisible());
    click(*w, "LimetedSourcePower");
    EXPECT_TRUE(find<QLineEdit>(*w, "LimetedSourcePowerValue_v")->isVisible());
    EXPECT_TRUE(description->isVisible());
    type(*w, "LimetedSourcePowerValue_v", QStringLiteral("2,5"));
    type(*w, "LimetedSourcePowerValue_s", QStringLiteral("2,5"));
    EXPECT_EQ(description->text().count(u'\n'), 2);
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_power_sv"));
    // A source power that is no number is refused and nothing is stored.
    type(*w, "LimetedSourcePowerValue_s", QStringLiteral("abc"));
    click(*w, "ok");
    EXPECT_EQ(calculations, 0);
    EXPECT_EQ(supply.Unit(3)->LimetedSourcePower, 0);
    type(*w, "LimetedSourcePowerValue_s", QStringLiteral("2,5"));
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(supply.Unit(3)->LimetedSourcePower, 1);
    EXPECT_FLOAT_EQ(supply.Unit(3)->LimetedSourcePowerValue_v, 2.5f);
    EXPECT_FLOAT_EQ(supply.Unit(3)->LimitedPower, 2);
}

TEST_F(EnergySupplyEditorTest, HeatPumpTextsReachTheEditedUnitAtOnce)
{
    supply.Unit(3)->COPBrineLowHeatCircHigh = 3;
    supply.Unit(3)->NoLimitSolarCell = 2;
    auto w = open(english.texts());
    EXPECT_EQ(find<QLineEdit>(*w, "HPtext_17")->text(), "3");
    EXPECT_EQ(find<QCheckBox>(*w, "SellEl")->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(w->EditsPending());
    type(*w, "HPtext_17", QStringLiteral("2,5"));
    EXPECT_FLOAT_EQ(w->EditUnit().COPBrineLowHeatCircHigh, 2.5f);
    EXPECT_TRUE(w->EditsPending());
    // Reading the texts into another unit leaves the edited one as it is.
    PrimärEnergiUnits other;
    w->EditUnit().HeatCircHigh = 55;
    w->Read_HPtext_AllData(other);
    EXPECT_FLOAT_EQ(other.COPBrineLowHeatCircHigh, 2.5f);
    EXPECT_EQ(other.NoLimitSolarCell, 2);
    EXPECT_FLOAT_EQ(w->EditUnit().HeatCircHigh, 55);
    prompt.clear();
    w->Read_HPtext_UnoData(other, 27);
    EXPECT_EQ(prompt.messages().size(), 1);

    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab2"));
    tabs->setCurrentIndex(1);
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_cop_en"));
    tabs->setCurrentIndex(5);
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_systemp_en"));
    // A heat factor that is no number is refused at OK.
    type(*w, "HPtext_18", QStringLiteral("1e40"));
    prompt.clear();
    click(*w, "ok");
    EXPECT_EQ(calculations, 0);
    EXPECT_EQ(prompt.messages().size(), 1);
    type(*w, "HPtext_18", QStringLiteral("4"));
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    EXPECT_FLOAT_EQ(supply.Unit(3)->COPBrineLowHeatCircHigh, 2.5f);
    EXPECT_FLOAT_EQ(supply.Unit(3)->COPBrineHighHeatCircHigh, 4);
}

TEST_F(EnergySupplyEditorTest, ThePowerTariffShowsItsButtonAndTheChoiceIsStoredWithTheUnit)
{
    supply.Unit(3)->Price().TaxeSystem = 1;
    auto w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(4);
    auto* button = find<QPushButton>(*w, "TaxaEdit");
    EXPECT_TRUE(find<QRadioButton>(*w, "TaxeOption_1")->isChecked());
    EXPECT_TRUE(button->isVisible());
    click(*w, "TaxeOption_0");
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(w->EditsPending());
    click(*w, "ok");
    EXPECT_EQ(supply.Unit(3)->Price().TaxeSystem, 0);
}

TEST_F(EnergySupplyEditorTest, AUnitSavedToItsFileLoadsIntoAnotherUnit)
{
    QTemporaryDir dir;
    const QString unitPath = dir.filePath(QStringLiteral("a.huu"));
    auto w = open(swedish.texts());
    auto trigger = [&w](const char* name) {
        QAction* a = w->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    };
    QListWidget* list = find<QListWidget>(*w, "SelectSystem");
    list->setCurrentRow(0);
    type(*w, "PropertySimple_FuelPrice", QStringLiteral("0,7"));
    // No to storing the pending edits writes no file and keeps them pending.
    prompt.answer(Answer::No);
    trigger("MNUFile_SaveUnit");
    EXPECT_FALSE(QFile::exists(unitPath));
    EXPECT_TRUE(w->EditsPending());
    prompt.answer(Answer::Yes).file(unitPath);
    trigger("MNUFile_SaveUnit");
    ASSERT_TRUE(QFile::exists(unitPath));
    QFile f(unitPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(4), QByteArray("\x85\x13\x03\x00", 4));

    list->setCurrentRow(2);
    prompt.answer(Answer::Yes).file(unitPath);
    trigger("MNUFile_LoadUnit");
    EXPECT_EQ(find<QLineEdit>(*w, "HeaterName")->text(), "A");
    EXPECT_EQ(list->item(2)->text(), "A");
    EXPECT_TRUE(w->WorkPrim().Unit(3)->sameRecord(*w->WorkPrim().Unit(1)));
    // Nothing reaches the project before OK.
    EXPECT_EQ(supply.Unit(3)->Name, "C");
    click(*w, "ok");
    EXPECT_EQ(supply.Unit(3)->Name, "A");
    EXPECT_FLOAT_EQ(supply.Unit(3)->Price().Value(0), 0.7f);
}

TEST_F(EnergySupplyEditorTest, AUnitSetFileHoldsTheListedUnits)
{
    QTemporaryDir dir;
    const QString setPath = dir.filePath(QStringLiteral("a.hsu"));
    auto w = open(swedish.texts());
    auto trigger = [&w](const char* name) { w->findChild<QAction*>(QString::fromLatin1(name))->trigger(); };
    prompt.file(setPath);
    trigger("MNUFile_SaveUnits");
    ASSERT_TRUE(QFile::exists(setPath));

    QLineEdit* count = find<QLineEdit>(*w, "NrOfUnits");
    count->setText(QStringLiteral("1"));
    find<QLineEdit>(*w, "HeaterName")->setText(QStringLiteral("X"));
    prompt.answer(Answer::Yes).file(setPath);
    trigger("MNUFile_LoadUnits");
    EXPECT_EQ(find<QListWidget>(*w, "SelectSystem")->count(), 3);
    EXPECT_EQ(w->UnitIndex(), 3);
    EXPECT_EQ(find<QLineEdit>(*w, "HeaterName")->text(), "C");
    EXPECT_FALSE(w->EditsPending());
    EXPECT_TRUE(find<QRadioButton>(*w, "SelectANewUnitPrioritet_0")->isChecked());
    EXPECT_FALSE(find<QWidget>(*w, "SelectANewUnitPic")->isHidden());
}

}  // namespace
}  // namespace kr7
