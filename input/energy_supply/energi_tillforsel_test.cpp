#include "core/ui/typed_values_test_support.h"
#include "core/base/conversions.h"
#include "core/testing/locale_numbers.h"
#include "input/energy_supply/energi_tillforsel.h"

#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "engine/driver/solar_collector.h"
#include "model/heatproduction/heat_model_fixture.h"
#include "model/heatproduction/heat_pump_texts.h"
#include "model/heatproduction/power_description.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/taxesystem_class.h"

#include <QApplication>
#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QBuffer>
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
        // The program reads the heat-plant library of its language.
        for (auto [lib, name] : {std::pair{&library, "Svenska"}, std::pair{&englishLibrary, "English"}}) {
            QFile file(QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral("data/HeatPlants/Data [%1].KR7HPData").arg(QLatin1String(name))));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            lib->ReadData(file, file.fileName());
        }
        supply.setLibrary(&library);
        for (const char* name : {"A", "B", "C"}) {
            auto u = supply.newUnit();
            u->Heater_Nr = 1;
            u->Name = QString::fromLatin1(name);
            u->Price().setValue(0, 0.5f);
            u->FuelsMenyNr = 1;  // a bought fuel, with its price
            supply.setUnit(supply.UnitNr + 1, u);
            ++supply.UnitNr;
        }
        supply.NrOfUnits = supply.UnitNr;
    }
    std::unique_ptr<EnergiTillforsel> open(const Texts& texts)
    {
        auto w = std::make_unique<EnergiTillforsel>(
            EnergySupplyContext{prompt, texts, [this, &texts] { return &texts == &english.texts() ? &englishLibrary : &library; }, {}, [this] { ++calculations; }, {},
                                editTariff, {}, {}, [this]() -> std::int16_t& { return siffM2; }, debug, heatPumpTest,
                                [this] { return demand; }, editCollectorHorizon, printSolar});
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
    static QStringList lines(const QListWidget& list)
    {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.item(i)->text();
        return out;
    }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    PrimEnergyData library{&prompt, &swedish.texts()};
    PrimEnergyData englishLibrary{&prompt, &english.texts()};
    Primärenergi supply;
    int calculations = 0;
    std::function<bool(Taxesystem_Class&)> editTariff;
    std::int16_t siffM2 = 0;
    std::function<bool()> debug;
    std::function<void(const PrimärEnergiUnits&, QWidget*)> heatPumpTest;
    BuildingClassDemand demand;
    std::function<void()> editCollectorHorizon;
    std::function<void(const PrimärEnergiUnits&, int, const std::array<QString, 10>&)> printSolar;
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

// A count that is no number would hand back no units at all: it is refused and the box shows the count
// it held; a number too large for the box is the Part's 25 with its message.
TEST_F(EnergySupplyEditorTest, AUnitCountThatIsNoNumberIsRefusedAndTheUnitsKept)
{
    const struct {
        const char* typed;
        const char* shown;
        bool refused;
    } cases[] = {{"x", "3", true}, {"NaN", "3", true}, {"", "3", true}, {"1e40", "25", false}, {"1e400", "25", false}};
    for (const auto& c : cases)
        for (bool enter : {false, true}) {
            SCOPED_TRACE(std::string(c.typed) + (enter ? " Enter" : " left"));
            auto w = open(swedish.texts());
            const qsizetype seen = prompt.messages().size();
            QLineEdit* box = find<QLineEdit>(*w, "NrOfUnits");
            w->activateWindow();
            box->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(box->hasFocus());
            box->setText(QString::fromLatin1(c.typed));
            if (enter)
                w->Ok_Click();  // Enter presses OK with the focus still in the box
            else
                w->NrOfUnits_LostFocus();
            const QStringList shown = prompt.messages().mid(seen);
            ASSERT_EQ(shown.size(), 1);
            if (c.refused) {
                EXPECT_TRUE(shown[0].contains(swedish.texts().Strings(5213))) << shown[0].toStdString();
                EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
                EXPECT_EQ(find<QListWidget>(*w, "SelectSystem")->count(), 3);
                EXPECT_TRUE(w->isVisible());
                click(*w, "ok");
                EXPECT_EQ(supply.UnitNr, 3);
            } else if (!enter) {
                EXPECT_EQ(shown[0], swedish.texts().Strings(5505));
                EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
            }
        }
}

// A count the user typed and left the box with is the count a later text that is no number gives way
// to, not the one the window showed before it.
TEST_F(EnergySupplyEditorTest, ARefusedUnitCountGivesWayToTheCountLastLeft)
{
    for (const char* typed : {"2", "30"}) {
        SCOPED_TRACE(typed);
        auto w = open(swedish.texts());
        QLineEdit* box = find<QLineEdit>(*w, "NrOfUnits");
        QLineEdit* name = find<QLineEdit>(*w, "HeaterName");
        w->activateWindow();
        box->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        box->selectAll();
        box->insert(QString::fromLatin1(typed));
        name->setFocus();  // leaving the box accepts the count
        QApplication::processEvents();
        ASSERT_FALSE(box->hasFocus());
        const QString left = box->text();
        const int units = find<QListWidget>(*w, "SelectSystem")->count();
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        box->insert(QStringLiteral("x"));
        const qsizetype seen = prompt.messages().size();
        name->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(prompt.messages().size(), seen + 1);
        EXPECT_EQ(box->text(), left);
        EXPECT_EQ(find<QListWidget>(*w, "SelectSystem")->count(), units);
        click(*w, "ok");
        EXPECT_EQ(supply.UnitNr, units);
    }
}

// A new unit is named after the word for a unit, its number and its type, in the window's language.
TEST_F(EnergySupplyEditorTest, ANewUnitIsNamedAUnitInEitherLanguage)
{
    struct Case {
        const kr7::testing::ShippedLanguage* language;
        const char* prefix;
    };
    for (const Case& c : {Case{&swedish, "Enhet:4 "}, Case{&english, "Unit:4 "}}) {
        auto w = open(c.language->texts());
        click(*w, "AddUnit");
        QListWidget* types = find<QListWidget>(*w, "SelectANewUnitTypelist");
        ASSERT_GT(types->count(), 1);
        types->setCurrentRow(1);
        EXPECT_EQ(find<QLineEdit>(*w, "SelectANewUnitText")->text(),
                  QString::fromLatin1(c.prefix) + types->item(1)->text());
    }
}

TEST_F(EnergySupplyEditorTest, AddBeforeRemoveAndMove)
{
    auto w = open(swedish.texts());
    QListWidget* list = find<QListWidget>(*w, "SelectSystem");
    auto names = [list] { return lines(*list); };
    click(*w, "AddUnit");
    // The panel's own captions.
    const char* captions[][2] = {{"SelectANewUnitPicOk", "Ok"}, {"SelectANewUnitCancel", "Avbryt"}};
    for (const auto& c : captions)
        EXPECT_EQ(find<QPushButton>(*w, c[0])->text(), QString::fromUtf8(c[1])) << c[0];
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

// The kind menu's redirections and the heat pumps that have no heat-source limit, and the way a limit
// is given: a choice the user makes, kept when another unit is chosen.
TEST_F(EnergySupplyEditorTest, TheKindMenuRedirectsAndTheLimitsInputTypeIsKept)
{
    for (int i = 1; i <= 3; ++i) {
        PrimärEnergiUnits& u = *supply.Unit(i);
        u.TypeNr = 2;
        u.Heater_TypeNr = 2;
        u.Limited = 1;
        u.LimitedPower = 9;
        u.LimitedPowerType = 0;
        u.LimitedPowerTypeData = 3;
        u.COPBrineHighHeatCircHigh = 3.5f;
    }
    // Unit 3 an electric boiler with its source limit ticked: no heat pump of a limited source.
    supply.Unit(3)->Heater_Nr = 2;
    supply.Unit(3)->LimetedSourcePower = 1;
    auto w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
    auto* kind = find<QComboBox>(*w, "PowerMenyLista");
    ASSERT_GE(kind->count(), 4);
    EXPECT_TRUE(kind->itemText(3).isEmpty());
    EXPECT_FALSE(find<QCheckBox>(*w, "LimetedSourcePower")->isVisible());
    EXPECT_FALSE(find<QCheckBox>(*w, "LimetedSourcePower")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(*w, "InputSelector_Option_0")->isChecked());
    EXPECT_EQ(w->EditUnit().LimetedSourcePower, 1);

    struct Case {
        int chosen;
        int shown;
    };
    for (const Case c : {Case{0, 1}, Case{3, 1}, Case{2, 2}}) {
        kind->setFocus();
        kind->setCurrentIndex(c.chosen);
        EXPECT_EQ(kind->currentIndex(), c.shown) << c.chosen;
        EXPECT_EQ(w->EditUnit().TypeNr, c.shown) << c.chosen;
        EXPECT_EQ(find<QLineEdit>(*w, "LimetedPower")->isVisible(), c.shown == 2) << c.chosen;
        EXPECT_EQ(find<QLabel>(*w, "LimetedPowerLabel")->text(), swedish.texts().Strings(c.shown == 2 ? 5500 : 5429));
    }
    prompt.answer(Answer::No);
    w->findChild<QListWidget*>(QStringLiteral("SelectSystem"))->setCurrentRow(1);

    // Unit 2: a ground-source pump given as a heat power of 9 kW at heat factor 3.
    auto* heatPower = find<QRadioButton>(*w, "LimetedPowerInputType_1");
    ASSERT_TRUE(heatPower->isVisible());
    EXPECT_TRUE(find<QCheckBox>(*w, "LimetedSourcePower")->isVisible());
    heatPower->click();
    EXPECT_EQ(w->EditUnit().LimitedPowerType, 1);
    EXPECT_TRUE(w->EditsPending());
    const PowerFigures f = DescribePowerFigures(w->EditUnit(), false);
    EXPECT_FLOAT_EQ(f.compressor, 3.0f);
    EXPECT_FLOAT_EQ(f.heat, 3.0f * 3.5f);
    prompt.answer(Answer::Yes);
    w->findChild<QListWidget*>(QStringLiteral("SelectSystem"))->setCurrentRow(0);
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(w->WorkPrim().Unit(2)->LimitedPowerType, 1);
    w->findChild<QListWidget*>(QStringLiteral("SelectSystem"))->setCurrentRow(1);
    EXPECT_TRUE(heatPower->isChecked());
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

// Opening the editor and leaving it with OK keeps every digit of a heat-pump value: the box shows all
// seven digits of the Single, and OK reads the boxes back.
TEST_F(EnergySupplyEditorTest, OkWithoutAChangeKeepsTheHeatPumpValues)
{
    supply.Unit(3)->COPBrineLowHeatCircHigh = 3.141593f;
    supply.Unit(3)->HeatCircHigh = 1234.567f;
    auto w = open(english.texts());
    EXPECT_EQ(find<QLineEdit>(*w, "HPtext_17")->text(), PlainText(DynamicValue(3.141593f)));
    EXPECT_EQ(find<QLineEdit>(*w, "HPtext_15")->text(), PlainText(DynamicValue(1234.567f)));
    EXPECT_EQ(find<QLineEdit>(*w, "HPtext_15")->text().size(), 8);
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    EXPECT_EQ(supply.Unit(3)->COPBrineLowHeatCircHigh, 3.141593f);
    EXPECT_EQ(supply.Unit(3)->HeatCircHigh, 1234.567f);
}

// The power, source, fuel and price boxes show every digit of the unit's Single, so that OK without a
// change, which reads the boxes back into the unit, keeps the values.
TEST_F(EnergySupplyEditorTest, OkWithoutAChangeKeepsThePowerAndFuelValues)
{
    PrimärEnergiUnits& u = *supply.Unit(3);
    u.Heater_Nr = 1;
    u.Heater_TypeNr = 2;
    u.TypeNr = 2;
    u.Limited = 1;
    u.LimitedPower = 12.34567f;
    u.LimetedSourcePower = 1;
    u.LimetedSourcePowerValue_v = 3.141593f;
    u.LimetedSourcePowerValue_s = 2.718282f;
    u.Energy = 9.876543f;
    u.FuelCO2 = 0.1234567f;
    u.Price().setValue(0, 0.8765432f);
    auto w = open(english.texts());
    const struct {
        const char* box;
        float value;
    } boxes[] = {{"LimetedPower", 12.34567f}, {"LimetedSourcePowerValue_v", 3.141593f},
                 {"LimetedSourcePowerValue_s", 2.718282f}, {"PropertySimple_FuelEnergy", 9.876543f},
                 {"PropertySimple_FuelCO2", 0.1234567f}, {"PropertySimple_FuelPrice", 0.8765432f}};
    for (const auto& b : boxes)
        EXPECT_EQ(find<QLineEdit>(*w, QString::fromLatin1(b.box))->text(), PlainText(DynamicValue(b.value))) << b.box;
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    const PrimärEnergiUnits& after = *supply.Unit(3);
    EXPECT_EQ(after.LimitedPower, 12.34567f);
    EXPECT_EQ(after.LimetedSourcePowerValue_v, 3.141593f);
    EXPECT_EQ(after.LimetedSourcePowerValue_s, 2.718282f);
    EXPECT_EQ(after.Energy, 9.876543f);
    EXPECT_EQ(after.FuelCO2, 0.1234567f);
    EXPECT_EQ(after.Price().Value(0), 0.8765432f);
}

// A power limit takes any power that is not negative; a fuel's emission any value, a negative one too (a
// credited emission), and its energy content any that is not negative, however large. OK stores them.
TEST_F(EnergySupplyEditorTest, AnyPossiblePowerEnergyEmissionOrPriceIsStored)
{
    auto w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
    find<QComboBox>(*w, "PowerMenyLista")->setCurrentIndex(2);
    testing::ExpectTypedValues(*w, prompt, {{"LimetedPower", -1, false}, {"LimetedPower", 2e6, true}});
    const QString fuelTab = QStringLiteral("SSTab2");
    for (int tab = 0; tab < w->findChild<QTabWidget*>(fuelTab)->count(); ++tab) {
        w->findChild<QTabWidget*>(fuelTab)->setCurrentIndex(tab);
        if (find<QLineEdit>(*w, "PropertySimple_FuelCO2")->isVisible())
            break;
    }
    testing::ExpectTypedValues(*w, prompt,
                               {{"PropertySimple_FuelCO2", -0.05, true},
                                {"PropertySimple_FuelEnergy", -1, false},
                                {"PropertySimple_FuelEnergy", 2e9, true}});
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    const PrimärEnergiUnits& after = *supply.Unit(3);
    EXPECT_EQ(after.LimitedPower, 2e6f);
    EXPECT_EQ(after.FuelCO2, -0.05f);
    EXPECT_EQ(after.Energy, 2e9f);
}

// A unit without a power limit holds it as 1E+20. Turned into a unit of limited power, or shown as one that
// holds that limit, its box shows the limit as the unit holds it, and OK without a typed power keeps it,
// rather than a limit of 0 kW that would leave the unit producing nothing.
TEST_F(EnergySupplyEditorTest, AnUnlimitedPowerIsShownAndKeptAsItIs)
{
    for (const std::int16_t kindBefore : {std::int16_t(1), std::int16_t(2)}) {
        SCOPED_TRACE(kindBefore);
        calculations = 0;
        PrimärEnergiUnits& u = *supply.Unit(3);
        u.TypeNr = kindBefore;
        u.Limited = kindBefore == 2 ? 1 : 0;
        u.LimitedPower = 1e20f;
        auto w = open(swedish.texts());
        w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
        auto* kind = find<QComboBox>(*w, "PowerMenyLista");
        if (kindBefore != 2) {
            kind->setFocus();
            kind->setCurrentIndex(2);
        }
        ASSERT_EQ(kind->currentIndex(), 2);
        QLineEdit* power = find<QLineEdit>(*w, "LimetedPower");
        ASSERT_TRUE(power->isVisible());
        EXPECT_EQ(power->text(), PlainText(DynamicValue(1e20f)));
        prompt.answer(Answer::Yes);
        click(*w, "ok");
        EXPECT_EQ(calculations, 1);
        EXPECT_EQ(supply.Unit(3)->TypeNr, 2);
        EXPECT_EQ(supply.Unit(3)->Limited, 1);
        EXPECT_EQ(supply.Unit(3)->LimitedPower, 1e20f);
    }
}

// The quick test lists the heat factors of the unit's stored rating lines at five outdoor temperatures
// and the Carnot efficiency of its rating point. Rating lines: 35 °C supply over a 0 °C source at 0 °C
// outdoors, 50 °C over -5 °C at -20 °C outdoors, least lift 5 K, efficiency factor 0.5.
// By hand: efficiency 0.5 / (308 / 35) = 0.0568182; at 0 °C the factor is 308/35 × 0.0568182 = 0.5,
// at -20 °C 323/55 × 0.0568182 = 0.333678, at 10 °C (supply 27.5, source 2.5) 300.5/25 × 0.0568182
// = 0.682955, at -10 °C (42.5 over -2.5) 315.5/45 × 0.0568182 = 0.398359.
TEST_F(EnergySupplyEditorTest, TheQuickTestListsTheHeatFactorsOfTheRatingLines)
{
    PrimärEnergiUnits& u = *supply.Unit(3);
    // A heat pump with its COP table, on whose panel the test lies.
    u.COPMenyNr = 3;
    u.SysTempMenyNr = 3;
    u.SEffi = 0.5f;
    u.POwerR(3) = 35;
    u.POwerR(4) = 50;
    u.POwerR(5) = 0;
    u.POwerR(6) = -5;
    u.POwerR(7) = 5;
    u.POwerR(9) = 0;
    u.POwerR(10) = -20;
    const float stored = u.POwerR(11);
    auto w = open(english.texts());
    find<QTabWidget>(*w, "SSTab2")->setCurrentIndex(1);
    auto* text = find<QLabel>(*w, "HPTestText");
    EXPECT_FALSE(text->isVisible());
    click(*w, "VPTest_0");
    EXPECT_TRUE(text->isVisible());
    const QStringList lines = text->text().split(u'\n');
    ASSERT_EQ(lines.size(), 6) << text->text().toStdString();
    const QString at = english.texts().Strings(5497);
    const struct {
        float t;
        double factor;
    } hand[] = {{10, 0.682955}, {0, 0.5}, {-10, 0.398359}, {-20, 0.333678}, {-10, 0.398359}};
    for (int i = 0; i < 5; ++i) {
        const QString head = at.arg(PlainText(DynamicValue(hand[i].t)), QString());
        ASSERT_TRUE(lines[i].startsWith(head)) << lines[i].toStdString();
        EXPECT_NEAR(NumValueSimple(lines[i].mid(head.size())) / hand[i].factor, 1.0, 1e-5) << lines[i].toStdString();
    }
    const QString carnot = english.texts().Strings(5498).arg(QString());
    ASSERT_TRUE(lines[5].startsWith(carnot));
    EXPECT_NEAR(NumValueSimple(lines[5].mid(carnot.size())) / 0.0568182, 1.0, 1e-5);
    // Showing the figures changes no unit.
    EXPECT_EQ(w->EditUnit().POwerR(11), stored);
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
    // The choice is an edit of the shown unit: choosing another unit asks before it is dropped, and a
    // Yes keeps it, so that it is stored with the unit on OK.
    EXPECT_TRUE(w->EditsPending());
    auto* list = find<QListWidget>(*w, "SelectSystem");
    const int shown = list->currentRow();
    prompt.answer(Answer::Yes);
    list->setCurrentRow(shown == 0 ? 1 : 0);
    EXPECT_EQ(prompt.messages().size(), 1u);
    list->setCurrentRow(shown);
    EXPECT_TRUE(find<QRadioButton>(*w, "TaxeOption_0")->isChecked());
    click(*w, "ok");
    EXPECT_EQ(supply.Unit(3)->Price().TaxeSystem, 0);
}

TEST_F(EnergySupplyEditorTest, AConfirmedTariffIsAnEditOfTheShownUnit)
{
    // The tariff window writes into the shown unit's tariff on its OK; its Cancel writes nothing.
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed);
        supply.Unit(3)->Price().TaxeSystem = 1;
        supply.Unit(3)->Price().Taxa().SetData(2, 1, 0, 111.0f);
        int opened = 0;
        editTariff = [&](Taxesystem_Class& tariff) {
            ++opened;
            if (confirmed)
                tariff.SetData(2, 1, 0, 222.0f);
            return confirmed;
        };
        auto w = open(swedish.texts());
        w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(4);
        auto* button = find<QPushButton>(*w, "TaxaEdit");
        EXPECT_TRUE(button->isEnabled());
        click(*w, "TaxaEdit");
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(w->EditsPending(), confirmed);
        // Choosing another unit asks before a confirmed tariff is dropped.
        if (confirmed)
            prompt.answer(Answer::Yes);
        find<QListWidget>(*w, "SelectSystem")->setCurrentRow(0);
        EXPECT_EQ(prompt.messages().size(), confirmed ? 1u : 0u);
        click(*w, "cancel");
        EXPECT_FLOAT_EQ(supply.Unit(3)->Price().Taxa().Data(2, 1, 0), 111.0f);
        auto again = open(swedish.texts());
        again->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(4);
        click(*again, "TaxaEdit");
        if (confirmed)
            prompt.answer(Answer::Yes);
        click(*again, "ok");
        EXPECT_FLOAT_EQ(supply.Unit(3)->Price().Taxa().Data(2, 1, 0), confirmed ? 222.0f : 111.0f);
        prompt.clear();
    }
}

TEST_F(EnergySupplyEditorTest, TheFuelPickTakesTheFuelItShows)
{
    auto w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(3);
    auto* pick = find<QGroupBox>(*w, "SelectFuel");
    auto* list = find<QListWidget>(*w, "StdFuels");
    EXPECT_FALSE(pick->isVisible());
    click(*w, "fetch");
    EXPECT_TRUE(pick->isVisible());
    // The gases are listed from level 2 only; the short list still picks the fuel of the row.
    EXPECT_EQ(list->count(), 7);
    list->setCurrentRow(2);
    EXPECT_EQ(find<QLineEdit>(*w, "PropertySimple_FuelEnergy")->text(), "9960");
    EXPECT_EQ(find<QComboBox>(*w, "PropertySimple_FuelSort")->currentText(), QStringLiteral("m³"));
    EXPECT_TRUE(find<QLabel>(*w, "HelpLine")->text().startsWith(QStringLiteral("Bränsle:Eldningsolja 1 (Olja) köps i m³")));
    EXPECT_FALSE(w->EditsPending());  // a preview marks nothing
    click(*w, "ShowAll");
    EXPECT_EQ(list->count(), 9);
    list->setCurrentRow(7);
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_fuel_pick_sv"));
    click(*w, "SelectThis");
    EXPECT_FALSE(pick->isVisible());
    EXPECT_EQ(find<QLineEdit>(*w, "PropertySimple_FuelName")->text(), "Naturgas");
    EXPECT_EQ(find<QLabel>(*w, "FuelNrIn")->text(), "7");
    EXPECT_EQ(find<QLabel>(*w, "PropertySimple_FuelPriceSort")->text(), QStringLiteral("[kr/Nm³ Gas]"));
    EXPECT_TRUE(w->EditsPending());
    EXPECT_EQ(w->RememberCount(), 6);
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    const PrimärEnergiUnits& u = *supply.Unit(3);
    EXPECT_EQ(u.Fuel().Name, "Naturgas");
    EXPECT_EQ(u.Fuel().NameShort, "Gas");
    EXPECT_EQ(u.Sort, QStringLiteral("Nm³"));
    EXPECT_EQ(u.FuelNr, 7);
    EXPECT_FLOAT_EQ(u.Energy, 11.0f);
    EXPECT_FLOAT_EQ(u.FuelCO2, 0.2f);
    EXPECT_FLOAT_EQ(u.Price().Value(0), 16.0f);
}

TEST_F(EnergySupplyEditorTest, ACancelledFuelPickLeavesTheBoxesAndTheTariffKind)
{
    supply.Unit(3)->Price().TaxeSystem = 1;
    supply.Unit(3)->Energy = 1;
    auto w = open(swedish.texts());
    click(*w, "fetch");
    find<QListWidget>(*w, "StdFuels")->setCurrentRow(4);
    EXPECT_EQ(find<QLineEdit>(*w, "PropertySimple_FuelEnergy")->text(), "4800");
    EXPECT_TRUE(find<QRadioButton>(*w, "TaxeOption_0")->isChecked());
    click(*w, "Cancelby");
    EXPECT_FALSE(find<QGroupBox>(*w, "SelectFuel")->isVisible());
    EXPECT_EQ(find<QLineEdit>(*w, "PropertySimple_FuelEnergy")->text(), "1");
    EXPECT_EQ(find<QComboBox>(*w, "PropertySimple_FuelSort")->currentText(), "kWh");
    EXPECT_EQ(find<QLineEdit>(*w, "PropertySimple_FuelPrice")->text(), kr7::testing::InLocale("0.5"));
    EXPECT_TRUE(find<QRadioButton>(*w, "TaxeOption_1")->isChecked());
    EXPECT_FALSE(w->EditsPending());
    click(*w, "ok");
    EXPECT_EQ(supply.Unit(3)->Price().TaxeSystem, 1);
    EXPECT_FLOAT_EQ(supply.Unit(3)->Energy, 1.0f);
}

TEST_F(EnergySupplyEditorTest, TheSortAndCo2BoxesAreEditsOfTheUnit)
{
    auto w = open(swedish.texts());
    auto* sort = find<QComboBox>(*w, "PropertySimple_FuelSort");
    // The unit's sort "kWh" is row 1 of the sorts ("-" first).
    EXPECT_EQ(sort->currentIndex(), 1);
    EXPECT_EQ(find<QLabel>(*w, "PropertySimple_FuelPriceSort")->text(), "[kr/kWh]");
    sort->setFocus();
    sort->setCurrentIndex(2);
    EXPECT_EQ(w->EditUnit().Sort, "MWh");
    sort->setCurrentIndex(1);
    EXPECT_EQ(w->EditUnit().Sort, "kWh");  // the row's text, never its number
    EXPECT_TRUE(w->EditsPending());
    prompt.answer(Answer::No);
    find<QListWidget>(*w, "SelectSystem")->setCurrentRow(0);
    // A changed CO2 value is asked for like any other edit.
    type(*w, "PropertySimple_FuelCO2", QStringLiteral("0,3"));
    EXPECT_TRUE(w->EditsPending());
    prompt.answer(Answer::Yes);
    find<QListWidget>(*w, "SelectSystem")->setCurrentRow(1);
    EXPECT_EQ(prompt.messages().size(), 2);
    EXPECT_FLOAT_EQ(w->WorkPrim().Unit(1)->FuelCO2, 0.3f);
}

TEST_F(EnergySupplyEditorTest, AUnitThatBuysNoFuelShowsNoFuelBoxesAndNoPrice)
{
    supply.Unit(2)->FuelsMenyNr = 0;
    auto w = open(swedish.texts());
    auto* menu = find<QComboBox>(*w, "FuelMenyLista");
    EXPECT_EQ(menu->currentIndex(), 1);
    EXPECT_FALSE(menu->isEnabled());
    find<QListWidget>(*w, "SelectSystem")->setCurrentRow(1);
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(3);
    EXPECT_EQ(menu->currentIndex(), 0);
    EXPECT_TRUE(find<QWidget>(*w, "NoFuel")->isVisible());
    EXPECT_FALSE(find<QLineEdit>(*w, "PropertySimple_FuelName")->isVisible());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(4);
    EXPECT_FALSE(find<QLineEdit>(*w, "PropertySimple_FuelPrice")->isVisible());
    EXPECT_FALSE(w->EditsPending());
}

TEST_F(EnergySupplyEditorTest, TheFuelPickInEnglish)
{
    auto w = open(english.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(3);
    click(*w, "fetch");
    find<QListWidget>(*w, "StdFuels")->setCurrentRow(2);
    EXPECT_TRUE(find<QLabel>(*w, "HelpLine")->text().contains(QStringLiteral("bought in m³, energy content 9960kWh/m³")));
    const QStringList unbound = kr7::testing::UnboundTexts(*w, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_fuel_pick_en"));
}

TEST_F(EnergySupplyEditorTest, TheQuickCopTestFollowsTheOutdoorTemperatureAndTheTexts)
{
    // A heat pump with its COP table and its system-temperature curve, on whose panels the test lies.
    supply.Unit(3)->COPMenyNr = 3;
    supply.Unit(3)->SysTempMenyNr = 3;
    auto w = open(swedish.texts());
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab2"));
    tabs->setCurrentIndex(1);
    // A ground-source pump's data (the figures of the headless test of the quick test).
    const char* values[HpTextCount] = {"5",  "-20", "0",  "0",  "8",   "55",  "55",  "45", "55",
                                       "39", "29",  "-20", "20", "-6", "10",  "55",  "35", "2.5",
                                       "3.6", "3.5", "5.2", "60", "-10", "25", "15", "25"};
    for (int e = 0; e < HpTextCount; ++e)
        type(*w, QStringLiteral("HPtext_%1").arg(e).toLatin1().constData(), QString::fromLatin1(values[e]));
    auto* frame = find<QGroupBox>(*w, "Res_S_0");
    EXPECT_FALSE(frame->isVisible());
    auto box = [&w](int b) { return find<QLineEdit>(*w, QStringLiteral("res_%1").arg(b))->text(); };
    auto shown = [](const char* n) { return QString::fromLatin1(n).replace(u'.', QLocale::system().decimalPoint()); };
    click(*w, "VPTest_0");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(find<QPushButton>(*w, "VPTest_1")->text(), swedish.texts().Strings(2975));
    EXPECT_EQ(box(0), "-10");
    EXPECT_EQ(box(5), "-10");
    EXPECT_EQ(box(17), shown("3.31"));
    EXPECT_EQ(box(2), shown("51.00"));
    EXPECT_FALSE(find<QLineEdit>(*w, "res_13")->isVisible());
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_quick_test_sv"));
    // Typing into the other panel's outdoor box recomputes both.
    type(*w, "res_0", QStringLiteral("20"));
    EXPECT_EQ(box(5), "20");
    EXPECT_EQ(box(8), shown("39.00"));
    // A changed data text recomputes while the test runs, and nothing while it stands.
    type(*w, "HPtext_9", QStringLiteral("43"));
    EXPECT_EQ(box(8), shown("43.00"));
    click(*w, "StopTestX_0");
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(find<QPushButton>(*w, "VPTest_0")->text(), swedish.texts().Strings(5453));
    type(*w, "HPtext_9", QStringLiteral("41"));
    EXPECT_EQ(box(8), shown("43.00"));
    // The test changes no unit.
    EXPECT_FLOAT_EQ(w->EditUnit().SysTempHeatCircHigh(1), 41.0f);
}

// The quick test and the building test lie on the heat-pump table: a boiler's constant efficiency
// shows neither, and a running quick test hides its frame with the table.
TEST_F(EnergySupplyEditorTest, TheHeatPumpTestsShowWithTheHeatPumpTableOnly)
{
    supply.Unit(2)->COPMenyNr = 0;
    supply.Unit(3)->COPMenyNr = 3;
    supply.Unit(3)->SysTempMenyNr = 3;
    auto w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(1);
    EXPECT_TRUE(find<QPushButton>(*w, "VPTest_0")->isVisible());
    EXPECT_TRUE(find<QPushButton>(*w, "VPTest2_0")->isVisible());
    click(*w, "VPTest_0");
    EXPECT_TRUE(find<QGroupBox>(*w, "Res_S_0")->isVisible());
    w->findChild<QListWidget*>(QStringLiteral("SelectSystem"))->setCurrentRow(1);
    EXPECT_FALSE(find<QPushButton>(*w, "VPTest_0")->isVisible());
    EXPECT_FALSE(find<QPushButton>(*w, "VPTest2_0")->isVisible());
    EXPECT_FALSE(find<QGroupBox>(*w, "Res_S_0")->isVisible());
    w->findChild<QListWidget*>(QStringLiteral("SelectSystem"))->setCurrentRow(2);
    EXPECT_TRUE(find<QPushButton>(*w, "VPTest2_0")->isVisible());
    EXPECT_TRUE(find<QGroupBox>(*w, "Res_S_0")->isVisible());
    // Opened again, the window starts with the test standing.
    click(*w, "cancel");
    w->Form_Load(supply);
    w->show();
    EXPECT_FALSE(w->QuickTestRunning());
    EXPECT_FALSE(find<QGroupBox>(*w, "Res_S_0")->isVisible());
    EXPECT_EQ(find<QPushButton>(*w, "VPTest_0")->text(), swedish.texts().Strings(5453));
}

TEST_F(EnergySupplyEditorTest, TheQuickCopTestInEnglish)
{
    supply.Unit(3)->COPMenyNr = 3;
    supply.Unit(3)->SysTempMenyNr = 3;
    auto w = open(english.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(5);
    click(*w, "VPTest_1");
    EXPECT_TRUE(find<QGroupBox>(*w, "Res_S_1")->isVisible());
    const QStringList unbound = kr7::testing::UnboundTexts(*w, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_quick_test_en"));
}

TEST_F(EnergySupplyEditorTest, TheCopModeLaysOutItsValueRows)
{
    supply.Unit(1)->COPMenyNr = 1;
    supply.Unit(1)->Efficiency = 0.9f;
    supply.Unit(1)->OutdoorTempMin = -20;
    supply.Unit(2)->COPMenyNr = 3;
    supply.Unit(3)->COPMenyNr = 7;
    supply.Unit(3)->SolarEfficiencyDiffuse = 0.4f;
    auto w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(1);
    auto shownRows = [&w] {
        QList<int> rows;
        for (int n = 1; n <= 12; ++n)
            if (find<QLineEdit>(*w, QStringLiteral("DetailDataText_%1").arg(n))->isVisible())
                rows << n;
        return rows;
    };
    auto* table = find<QGroupBox>(*w, "VPPic");
    // The solar-cell mode shows the efficiencies only.
    EXPECT_EQ(shownRows(), (QList<int>{2, 3}));
    EXPECT_EQ(find<QLineEdit>(*w, "DetailDataText_2")->text(), kr7::testing::InLocale("0.4"));
    EXPECT_FALSE(table->isVisible());
    auto* list = find<QListWidget>(*w, "SelectSystem");
    list->setCurrentRow(1);
    EXPECT_TRUE(shownRows().isEmpty());
    EXPECT_TRUE(table->isVisible());
    list->setCurrentRow(0);
    EXPECT_EQ(shownRows(), (QList<int>{1, 2, 3}));
    EXPECT_FALSE(table->isVisible());
    // Showing the units changed and marked nothing.
    EXPECT_FALSE(w->EditsPending());
    EXPECT_EQ(w->EditUnit().COPMenyNr, 1);
    type(*w, "DetailDataText_2", QStringLiteral("-15"));
    EXPECT_FLOAT_EQ(w->EditUnit().OutdoorTempMin, -15.0f);
    EXPECT_FLOAT_EQ(w->EditUnit().Efficiency, 0.9f);
    EXPECT_TRUE(w->EditsPending());
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    EXPECT_FLOAT_EQ(supply.Unit(1)->OutdoorTempMin, -15.0f);
    EXPECT_FLOAT_EQ(supply.Unit(3)->SolarEfficiencyDiffuse, 0.4f);
}

// "1e40" is a number, but none a Single holds: typed key by key into a value row or the power limit, no
// keystroke puts an infinity into the unit, and leaving the box refuses it with a message and gives the
// field its value back; so too for a number too large for a Double, "NaN" and a letter.
TEST_F(EnergySupplyEditorTest, ANumberNoSingleHoldsNeverReachesTheUnitWhileTyped)
{
    supply.Unit(1)->COPMenyNr = 1;
    supply.Unit(1)->Efficiency = 0.9f;
    supply.Unit(1)->OutdoorTempMin = -20;
    supply.Unit(1)->OutdoorTempMax = 15;
    supply.Unit(1)->TypeNr = 2;
    supply.Unit(1)->Limited = 1;
    supply.Unit(1)->LimitedPower = 12;
    auto w = open(swedish.texts());
    find<QListWidget>(*w, "SelectSystem")->setCurrentRow(0);
    const struct {
        const char* box;
        int tab;
        float PrimärEnergiUnits::*field;
        float before;
    } rows[] = {{"DetailDataText_1", 1, &PrimärEnergiUnits::Efficiency, 0.9f},
                {"DetailDataText_2", 1, &PrimärEnergiUnits::OutdoorTempMin, -20.0f},
                {"DetailDataText_3", 1, &PrimärEnergiUnits::OutdoorTempMax, 15.0f},
                {"LimetedPower", 0, &PrimärEnergiUnits::LimitedPower, 12.0f}};
    for (const auto& r : rows)
        for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(r.box) + " " + typed);
            w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(r.tab);
            QLineEdit* box = find<QLineEdit>(*w, QString::fromLatin1(r.box));
            ASSERT_TRUE(box->isVisible());
            box->setFocus();
            box->selectAll();
            for (const QChar key : QString::fromLatin1(typed)) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
                QApplication::sendEvent(box, &press);
                EXPECT_TRUE(std::isfinite(w->EditUnit().*r.field)) << box->text().toStdString();
            }
            ASSERT_EQ(box->text(), QString::fromLatin1(typed));
            prompt.clear();
            emit box->editingFinished();
            EXPECT_EQ(prompt.messages().size(), 1);
            EXPECT_FLOAT_EQ(w->EditUnit().*r.field, r.before);
        }
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    EXPECT_FLOAT_EQ(supply.Unit(1)->Efficiency, 0.9f);
    EXPECT_FLOAT_EQ(supply.Unit(1)->LimitedPower, 12.0f);
}

TEST_F(EnergySupplyEditorTest, TheSystemTemperatureCurveShowsTheServedConsumers)
{
    supply.Unit(3)->SysTempMenyNr = 3;
    supply.Unit(3)->DoRad = 1;
    supply.Unit(3)->DoVent = 0;
    supply.Unit(3)->DoWater = -1;  // counts as not served
    supply.Unit(3)->OutdoorTempLow = -20;
    supply.Unit(3)->OutdoorTempHigh = 15;
    supply.Unit(3)->SysTempHeatCircLow(1) = 55;
    supply.Unit(3)->SysTempHeatCircHigh(1) = 30;
    supply.Unit(3)->SysTempBrineLow = -2;
    supply.Unit(3)->SysTempBrineHigh = 5;
    supply.Unit(2)->SysTempMenyNr = 0;
    {
        auto english = open(this->english.texts());
        english->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(5);
        const QStringList unbound = kr7::testing::UnboundTexts(*english, this->english.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(*english, QStringLiteral("energy_supply_systemp_curve_en"));
        prompt.answer(Answer::No);
        click(*english, "cancel");
    }
    auto w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(5);
    EXPECT_TRUE(find<QGroupBox>(*w, "SysTempPic")->isVisible());
    EXPECT_TRUE(find<QLineEdit>(*w, "HPtext_6")->isVisible());
    EXPECT_TRUE(find<QLineEdit>(*w, "HPtext_9")->isVisible());
    EXPECT_FALSE(find<QLineEdit>(*w, "HPtext_7")->isVisible());
    EXPECT_FALSE(find<QLineEdit>(*w, "HPtext_5")->isVisible());
    EXPECT_FALSE(find<QLabel>(*w, "SysTempLabel_8")->isVisible());
    // The two outdoor temperatures of the curve, left and right, are each named as an outdoor
    // temperature in degrees.
    EXPECT_EQ(find<QLabel>(*w, "SysTempLabel_11")->text(), swedish.texts().Strings(5465));
    EXPECT_EQ(find<QLabel>(*w, "SysTempLabel_12")->text(), swedish.texts().Strings(5465));
    // The drawn curve has the radiators' line and the brine line, not the hot water's or the
    // ventilation's.
    auto colourCount = [&](auto near) {
        const QImage image = find<QWidget>(*w, "SysTempCurve")->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += near(QColor(image.pixel(x, y))) ? 1 : 0;
        return n;
    };
    auto radiators = [](const QColor& c) { return c.red() > 200 && c.green() > 90 && c.green() < 150 && c.blue() < 60; };
    auto hotWater = [](const QColor& c) { return c.red() > 150 && c.green() < 50 && c.blue() < 50; };
    auto ventilation = [](const QColor& c) { return c.red() < 50 && c.green() > 110 && c.blue() < 50; };
    auto brine = [](const QColor& c) { return c.red() < 50 && c.green() < 50 && c.blue() > 150; };
    EXPECT_GT(colourCount(radiators), 20);
    EXPECT_GT(colourCount(brine), 20);
    EXPECT_EQ(colourCount(hotWater), 0);
    EXPECT_EQ(colourCount(ventilation), 0);
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_systemp_sv"));
    find<QListWidget>(*w, "SelectSystem")->setCurrentRow(1);
    EXPECT_FALSE(find<QGroupBox>(*w, "SysTempPic")->isVisible());
    EXPECT_FALSE(w->EditsPending());
}

TEST_F(EnergySupplyEditorTest, ThePowerDependentTableRenamesItsAxesAndHidesTheQuickTest)
{
    supply.Unit(3)->COPMenyNr = 3;
    auto w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(1);
    click(*w, "InputSelector_Option_1");
    EXPECT_EQ(w->EditUnit().EfficencyMode, 1);
    EXPECT_FALSE(w->EditsPending());
    EXPECT_EQ(find<QLabel>(*w, "VPHeatAxisLabel")->text(), swedish.texts().Strings(8000));
    EXPECT_EQ(find<QLabel>(*w, "VPMinBrineLabel")->text(), swedish.texts().Strings(8002));
    EXPECT_FALSE(find<QPushButton>(*w, "VPTest_0")->isVisible());
    click(*w, "InputSelector_Option_0");
    EXPECT_EQ(find<QLabel>(*w, "VPHeatAxisLabel")->text(), swedish.texts().Strings(5485));
    EXPECT_TRUE(find<QPushButton>(*w, "VPTest_0")->isVisible());
    click(*w, "ok");
    EXPECT_EQ(supply.Unit(3)->EfficencyMode, 0);
}

TEST_F(EnergySupplyEditorTest, TheFiguresPerSquareMetreAreChosenOnOkOnly)
{
    auto w = open(swedish.texts());
    auto* box = find<QCheckBox>(*w, "EnergySiff_M2_Check");
    EXPECT_FALSE(box->isChecked());
    box->click();
    click(*w, "cancel");
    EXPECT_EQ(siffM2, 0);
    w = open(swedish.texts());
    find<QCheckBox>(*w, "EnergySiff_M2_Check")->click();
    click(*w, "ok");
    EXPECT_EQ(siffM2, 1);
    w = open(swedish.texts());
    EXPECT_TRUE(find<QCheckBox>(*w, "EnergySiff_M2_Check")->isChecked());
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

// Each file command's dialog shows the files of its own kind first, and a name typed without an
// extension gets that kind's.
TEST_F(EnergySupplyEditorTest, EachFileCommandShowsItsOwnKindOfFile)
{
    QTemporaryDir dir;
    const struct {
        const char* command;
        const char* pattern;
        int filter;
        const char* written;
    } commands[] = {{"MNUFile_SaveUnit", "*.huu", 0, "u.huu"}, {"MNUFile_SaveUnits", "*.hsu", 1, "u.hsu"},
                    {"MNUFile_LoadUnit", "*.huu", 0, nullptr}, {"MNUFile_LoadUnits", "*.hsu", 1, nullptr}};
    for (const kr7::testing::ShippedLanguage* language : {&swedish, &english})
        for (const auto& c : commands) {
            SCOPED_TRACE(c.command);
            auto w = open(language->texts());
            const std::size_t seen = prompt.shown().size();
            if (c.written)
                QFile::remove(dir.filePath(QString::fromLatin1(c.written)));
            else
                prompt.answer(Answer::Yes);  // replace the shown unit's data
            prompt.file(c.written ? std::optional<QString>(dir.filePath(QStringLiteral("u"))) : std::nullopt);
            w->findChild<QAction*>(QString::fromLatin1(c.command))->trigger();
            const auto& shown = prompt.shown();
            ASSERT_GT(shown.size(), seen);
            const auto& dialog = shown.back();
            EXPECT_EQ(dialog.choices.value(0), QString::fromLatin1(c.pattern));
            EXPECT_EQ(dialog.filterIndex, c.filter);
            EXPECT_TRUE(dialog.choices.value(1).split(QStringLiteral(";;")).value(c.filter).contains(QString::fromLatin1(c.pattern)));
            if (c.written) {
                EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(c.written))));
            }
        }
}

TEST_F(EnergySupplyEditorTest, AUnitSetFileHoldsTheListedUnits)
{
    QTemporaryDir dir;
    const QString setPath = dir.filePath(QStringLiteral("a.hsu"));
    auto w = open(swedish.texts());
    auto trigger = [&w](const char* name) { w->findChild<QAction*>(QString::fromLatin1(name))->trigger(); };
    // A name typed without an extension gets the set file's.
    prompt.file(dir.filePath(QStringLiteral("a")));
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

// Unit 3 as a heat pump of COP 4 everywhere with a compressor of `compressor` kW.
void makeHeatPump(PrimärEnergiUnits& u, float compressor)
{
    const auto pump = testing::heatPump();
    u.CopyOf(pump.get());
    u.Name = QStringLiteral("C");
    u.FuelsMenyNr = 1;
    u.TypeNr = 2;
    u.Limited = 1;
    u.LimitedPowerType = 0;
    u.LimitedPower = compressor;
    u.COPMenyNr = 3;  // the heat-pump table of the library's ground-source pump
}

TEST_F(EnergySupplyEditorTest, TheCo2FactorIsShownInTheUnitTheFuelsHoldIt)
{
    supply.Unit(3)->FuelCO2 = 0.05f;
    auto w = open(swedish.texts());
    EXPECT_EQ(find<QLineEdit>(*w, "PropertySimple_FuelCO2")->text(), kr7::testing::InLocale(QString::number(0.05f)));
    EXPECT_EQ(find<QLabel>(*w, "FuelCO2Sort")->text(), "kg/kWh");
    EXPECT_FALSE(find<QLabel>(*w, "FuelCO2Label")->text().contains(QStringLiteral("MWh")));
    // A library fuel brings its factor as the library holds it, per kWh.
    find<QPushButton>(*w, "fetch")->click();
    auto* fuels = find<QListWidget>(*w, "StdFuels");
    fuels->setCurrentRow(1);
    click(*w, "SelectThis");
    const int n = w->findChild<QLabel*>(QStringLiteral("FuelNrIn"))->text().toInt();
    EXPECT_EQ(find<QLineEdit>(*w, "PropertySimple_FuelCO2")->text(), kr7::testing::InLocale(QString::number(library.Fuels().Unit(n).FuelsCO2())));
    EXPECT_LT(library.Fuels().Unit(n).FuelsCO2(), 1.0f);  // kg per kWh, never per MWh
}

TEST_F(EnergySupplyEditorTest, TheDeveloperControlsAreThereInDebugModeOnly)
{
    auto w = open(swedish.texts());
    EXPECT_FALSE(w->DebugMode());
    EXPECT_FALSE(find<QPushButton>(*w, "SaveEdits")->isVisible());
    EXPECT_FALSE(find<QPushButton>(*w, "SetStd")->isVisible());
    EXPECT_FALSE(find<QComboBox>(*w, "COPmenyLista")->isEnabled());
    EXPECT_FALSE(find<QComboBox>(*w, "SysTempMenyLista")->isEnabled());
    w.reset();

    debug = [] { return true; };
    w = open(swedish.texts());
    EXPECT_TRUE(find<QPushButton>(*w, "SaveEdits")->isVisible());
    EXPECT_TRUE(find<QPushButton>(*w, "DisscardEdits")->isVisible());
    EXPECT_TRUE(find<QPushButton>(*w, "Update")->isVisible());
    EXPECT_TRUE(find<QPushButton>(*w, "SetStd")->isEnabled());
    EXPECT_TRUE(find<QComboBox>(*w, "COPmenyLista")->isEnabled());
    // The developer buttons carry the program's own captions.
    const char* captions[][2] = {{"SaveEdits", "Lagra ändringar"}, {"DisscardEdits", "Återgå till tidigare värden"},
                                 {"Update", "Uppdatera"}, {"SetStd", "SetStd"}};
    for (const auto& c : captions)
        EXPECT_EQ(find<QPushButton>(*w, c[0])->text(), QString::fromUtf8(c[1])) << c[0];
    const QStringList unbound = kr7::testing::UnboundTexts(*w, swedish.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    // Storing puts the shown unit into the working copy and removes the marks; discarding shows it anew.
    type(*w, "PropertySimple_FuelPrice", QStringLiteral("0,8"));
    click(*w, "SaveEdits");
    EXPECT_FLOAT_EQ(w->WorkPrim().Unit(3)->Price().Value(0), 0.8f);
    EXPECT_EQ(w->RememberCount(), 0);
    type(*w, "PropertySimple_FuelPrice", QStringLiteral("0,9"));
    click(*w, "DisscardEdits");
    EXPECT_EQ(find<QLineEdit>(*w, "PropertySimple_FuelPrice")->text(), kr7::testing::InLocale(QString::number(0.8f)));
    EXPECT_FLOAT_EQ(supply.Unit(3)->Price().Value(0), 0.5f);
}

TEST_F(EnergySupplyEditorTest, TheBuildingTestShowsThePumpAgainstTheLastDemand)
{
    makeHeatPump(*supply.Unit(3), 2);
    for (int d = 1; d <= 2; ++d)
        for (int t = -100; t <= 100; ++t)
            demand.tables.ClassPartTemperature(d, t) = float(t) / 2;
    demand.lowestClass = -4;
    demand.highestClass = 4;
    demand.radiator(1, 0) = demand.radiator(2, 0) = 6;
    demand.hours(1, 0) = 100;
    demand.hours(2, 0) = 200;
    demand.fillEdges();
    auto w = open(swedish.texts());
    const auto before = std::make_shared<PrimärEnergiUnits>();
    before->CopyOf(&w->EditUnit());
    click(*w, "VPTest2_0");
    EXPECT_TRUE(find<QWidget>(*w, "VPTest2Pic")->isVisible());
    EXPECT_FALSE(find<QTabWidget>(*w, "SSTab2")->isVisible());
    EXPECT_EQ(find<QLabel>(*w, "ResVPt_1")->text(), Format(8.0, QStringLiteral("0.0")));   // 2 kW × COP 4
    EXPECT_EQ(find<QLabel>(*w, "ResVPtp_7")->text(), Format(6.0, QStringLiteral("0.0")));  // 0 °C radiators
    EXPECT_EQ(find<QLabel>(*w, "ResVPt_16")->text(), Format(1.8, QStringLiteral("0.0")));  // 1800 kWh
    EXPECT_EQ(find<QLabel>(*w, "ResVPt_24")->text(), "-");
    // The test works on its scratch unit: the shown unit and the working copy stay as they were.
    EXPECT_FLOAT_EQ(w->oMyUnit().Efficiency, 1.0f);
    EXPECT_EQ(w->EditUnit().Efficiency, before->Efficiency);
    EXPECT_EQ(w->EditUnit().Connect, before->Connect);
    EXPECT_FALSE(w->EditsPending());
    const QStringList unbound = kr7::testing::UnboundTexts(*w, swedish.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_building_test_sv"));
    click(*w, "VPTest2Cancel");
    EXPECT_FALSE(find<QWidget>(*w, "VPTest2Pic")->isVisible());
    EXPECT_TRUE(find<QTabWidget>(*w, "SSTab2")->isVisible());
    click(*w, "cancel");
    EXPECT_EQ(calculations, 0);
}

// A power left behind on the power tab as a text the box refuses is refused when the building test
// starts, and the test runs on the power the box held.
TEST_F(EnergySupplyEditorTest, TheBuildingTestRefusesAPowerLeftOnAnotherTab)
{
    makeHeatPump(*supply.Unit(3), 2);
    for (int d = 1; d <= 2; ++d)
        for (int t = -100; t <= 100; ++t)
            demand.tables.ClassPartTemperature(d, t) = float(t) / 2;
    demand.lowestClass = -4;
    demand.highestClass = 4;
    demand.radiator(1, 0) = demand.radiator(2, 0) = 6;
    demand.hours(1, 0) = 100;
    demand.hours(2, 0) = 200;
    demand.fillEdges();
    for (const char* text : {"1e40", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(text);
        auto w = open(swedish.texts());
        auto* tabs = find<QTabWidget>(*w, "SSTab2");
        tabs->setCurrentIndex(0);
        QLineEdit* power = find<QLineEdit>(*w, "LimetedPower");
        ASSERT_TRUE(power->isVisible());
        const QString held = power->text();
        power->setFocus();
        power->selectAll();
        power->insert(QString::fromLatin1(text));
        tabs->setCurrentIndex(1);
        const qsizetype seen = prompt.messages().size();
        click(*w, "VPTest2_0");
        const QStringList shown = prompt.messages().mid(seen);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(swedish.texts().Strings(8009))) << shown[0].toStdString();
        EXPECT_EQ(power->text(), held);
        EXPECT_EQ(find<QLabel>(*w, "ResVPt_1")->text(), Format(8.0, QStringLiteral("0.0")));  // 2 kW × COP 4
        EXPECT_FLOAT_EQ(w->oMyUnit().LimitedPower, 2.0f);
        click(*w, "VPTest2Cancel");
        click(*w, "cancel");
    }
}

TEST_F(EnergySupplyEditorTest, TheBuildingTestInEnglishAndWithAHeatFactorOfZero)
{
    makeHeatPump(*supply.Unit(3), 9);
    supply.Unit(3)->LimitedPowerType = 1;
    supply.Unit(3)->LimitedPowerTypeData = 0;
    auto w = open(english.texts());
    click(*w, "VPTest2_0");
    // A heat power at a heat factor of 0 gives no compressor power: no figure rather than 10^12 times it.
    EXPECT_EQ(find<QLabel>(*w, "ResVPt_0")->text(), "-");
    // A number too large to hold in the limited power stops neither the test nor the program.
    click(*w, "VPTest2Cancel");
    find<QLineEdit>(*w, "LimetedPower")->setText(QStringLiteral("1e400"));
    EXPECT_NO_THROW(click(*w, "VPTest2_0"));
    const QStringList unbound = kr7::testing::UnboundTexts(*w, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_building_test_en"));
}

TEST_F(EnergySupplyEditorTest, TheHeatPumpTestWindowGetsThePumpOfTheControls)
{
    auto w = open(swedish.texts());
    EXPECT_FALSE(find<QPushButton>(*w, "TestHP")->isEnabled());  // no test window: a later version
    w.reset();

    makeHeatPump(*supply.Unit(3), 2);
    supply.Unit(3)->COPMenyNr = 3;  // the COP table with its axes
    supply.Unit(1)->TypeNr = 1;
    PrimärEnergiUnits seen;
    float compressor = 0;
    int opened = 0;
    heatPumpTest = [&](const PrimärEnergiUnits& unit, QWidget*) {
        seen.CopyOf(&unit);
        compressor = unit.LimitedPowerTemp;
        ++opened;
    };
    w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(1);
    auto* button = find<QPushButton>(*w, "TestHP");
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(find<QWidget>(*w, "GreyAxes")->isVisible());
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_cop_table_sv"));
    type(*w, "HPtext_17", QStringLiteral("3,5"));
    button->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(seen.Heater_TypeNr, 2);
    EXPECT_FLOAT_EQ(compressor, 2);
    EXPECT_FLOAT_EQ(seen.COPBrineLowHeatCircHigh, 3.5f);  // the text as shown, not yet stored
    // Only a unit of limited power has the button.
    prompt.answer(Answer::No);
    find<QListWidget>(*w, "SelectSystem")->setCurrentRow(0);
    EXPECT_FALSE(button->isVisible());
}

// Unit 3 as a solar collector of 4 m² facing south-west at 30°.
void makeCollector(PrimärEnergiUnits& u, int heater)
{
    const auto collector = testing::collector();
    u.CopyOf(collector.get());
    u.Name = QStringLiteral("C");
    u.Heater_Nr = static_cast<std::int16_t>(heater);
    u.TypeNr = 3;
    u.COPMenyNr = 5;
    u.SolarArea = 4;
    u.SolarDirection = 45;
    u.SolarInClin = 30;
    u.UseHorisont = 0;
}

TEST_F(EnergySupplyEditorTest, TheSolarPanelShowsAndStoresTheCollector)
{
    makeCollector(*supply.Unit(3), 10);
    supply.Unit(3)->LimitedPower = 7;  // left from a kind with a power limit
    auto w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
    EXPECT_TRUE(find<QWidget>(*w, "Solarcollector")->isVisible());
    EXPECT_EQ(find<QLineEdit>(*w, "SolarArea")->text(), "4");
    EXPECT_EQ(find<QLineEdit>(*w, "RiktningDegree")->text(), "45");
    EXPECT_EQ(find<QLineEdit>(*w, "InclinationDegree")->text(), "30");
    // The direction and tilt boxes explain their angles in the program's own words.
    EXPECT_EQ(find<QLineEdit>(*w, "RiktningDegree")->toolTip(), QString::fromUtf8("Riktning 0=söder 90=väster -90=öster 180=norr"));
    EXPECT_EQ(find<QLineEdit>(*w, "InclinationDegree")->toolTip(), QStringLiteral("0=hor.90=vertikalt"));
    EXPECT_FALSE(w->EditsPending());
    EXPECT_EQ(find<QLabel>(*w, "TestResLabel_7")->text(), swedish.texts().Strings(2999));
    EXPECT_TRUE(find<QLabel>(*w, "TestRes_9")->isVisible());
    const QStringList unbound = kr7::testing::UnboundTexts(*w, swedish.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_solar_sv"));

    // A tilt beyond upside down is kept at 180 and one below horizontal at 0; the box keeps the text.
    type(*w, "InclinationDegree", QStringLiteral("200"));
    EXPECT_EQ(w->EditUnit().SolarInClin, 180);
    EXPECT_EQ(find<QLineEdit>(*w, "InclinationDegree")->text(), "200");
    type(*w, "InclinationDegree", QStringLiteral("-5"));
    EXPECT_EQ(w->EditUnit().SolarInClin, 0);
    // A direction is kept as typed, a half going to the even neighbour; the top view names what lies
    // in front of the collector.
    type(*w, "RiktningDegree", QStringLiteral("270"));
    EXPECT_EQ(w->EditUnit().SolarDirection, 270);
    EXPECT_EQ(find<QLabel>(*w, "FrontT")->text(), CollectorDirections(270, swedish.texts()).front);
    type(*w, "RiktningDegree", QStringLiteral("2,5"));
    EXPECT_EQ(w->EditUnit().SolarDirection, 2);
    // No area: no figure per m².
    type(*w, "SolarArea", QStringLiteral("0"));
    EXPECT_EQ(find<QLabel>(*w, "TestRes_0")->text(), "-");
    // The area takes any size that is not negative.
    testing::ExpectTypedValues(*w, prompt, {{"SolarArea", 2e6, true}, {"SolarArea", -1, false}});
    type(*w, "SolarArea", QStringLiteral("6"));
    // The collector's own horizon needs its button.
    auto* sheild = find<QComboBox>(*w, "Sheild");
    sheild->setCurrentIndex(2);
    EXPECT_TRUE(find<QPushButton>(*w, "SheildSet")->isVisible());
    EXPECT_EQ(w->EditUnit().UseHorisont, 2);
    sheild->setCurrentIndex(1);
    EXPECT_FALSE(find<QPushButton>(*w, "SheildSet")->isVisible());

    // A direction beyond what the unit can hold is refused at OK, and nothing is stored.
    type(*w, "RiktningDegree", QStringLiteral("40000"));
    prompt.clear();
    click(*w, "ok");
    EXPECT_EQ(calculations, 0);
    EXPECT_EQ(prompt.messages().size(), 1);
    type(*w, "RiktningDegree", QStringLiteral("-90"));
    type(*w, "InclinationDegree", QStringLiteral("200"));
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(supply.Unit(3)->SolarDirection, -90);
    EXPECT_EQ(supply.Unit(3)->SolarInClin, 180);
    EXPECT_FLOAT_EQ(supply.Unit(3)->SolarArea, 6);
    EXPECT_EQ(supply.Unit(3)->UseHorisont, 1);
    EXPECT_EQ(supply.Unit(3)->Limited, 0);
    EXPECT_FLOAT_EQ(supply.Unit(3)->LimitedPower, 1e20f);
}

// A direction of many turns or none a Single holds, typed into the direction box, still leaves the top
// view drawn and named, and the unit keeps its direction until a number it holds is typed.
TEST_F(EnergySupplyEditorTest, AHugeDirectionTypedIntoTheCollectorLeavesTheViewsDrawn)
{
    makeCollector(*supply.Unit(3), 10);
    auto w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
    for (const char* typed : {"1e40", "1e400", "1e20", "-1e12"}) {
        type(*w, "RiktningDegree", QString::fromLatin1(typed));
        w->grab();
        EXPECT_EQ(w->EditUnit().SolarDirection, 45) << typed;
        EXPECT_FALSE(find<QLabel>(*w, "FrontT")->text().isEmpty()) << typed;
        // The side view takes its tilt the same way.
        type(*w, "InclinationDegree", QString::fromLatin1(typed));
        w->grab();
        EXPECT_EQ(w->EditUnit().SolarInClin, 30) << typed;
    }
}

// A number no Single holds, typed into a box the editor takes into the unit as it is typed, reaches
// no field of the unit; leaving the box refuses it and the unit keeps its value.
TEST_F(EnergySupplyEditorTest, ANumberTooLargeTypedIntoTheFuelOrTheAreaReachesNoField)
{
    supply.Unit(3)->Energy = 2.5f;
    const struct {
        const char* box;
        int tab;
        std::function<float(const PrimärEnergiUnits&)> field;
    } boxes[] = {{"PropertySimple_FuelPrice", 4, [](const PrimärEnergiUnits& u) { return u.Price().Value(0); }},
                 {"PropertySimple_FuelEnergy", 3, [](const PrimärEnergiUnits& u) { return u.Energy; }},
                 {"SolarArea", 0, [](const PrimärEnergiUnits& u) { return u.SolarArea; }}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        if (b.tab == 0)
            makeCollector(*supply.Unit(3), 10);
        auto w = open(swedish.texts());
        find<QTabWidget>(*w, "SSTab2")->setCurrentIndex(b.tab);
        QLineEdit* box = find<QLineEdit>(*w, QString::fromLatin1(b.box));
        ASSERT_TRUE(box->isVisible());
        const float before = b.field(w->EditUnit());
        box->setFocus();
        box->selectAll();
        box->insert(QStringLiteral("1e40"));
        EXPECT_FLOAT_EQ(b.field(w->EditUnit()), before);
        const qsizetype seen = prompt.messages().size();
        box->clearFocus();
        emit box->editingFinished();
        EXPECT_EQ(prompt.messages().size(), seen + 1);
        EXPECT_FLOAT_EQ(b.field(w->EditUnit()), before);
    }
}

// A collector figure left behind on another tab as a text the box refuses is refused when the user
// starts the collector's test, which runs on the figure the box held.
TEST_F(EnergySupplyEditorTest, TheSolarTestRefusesAFigureLeftOnAnotherTab)
{
    makeCollector(*supply.Unit(3), 10);
    for (const char* text : {"1e40", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(text);
        auto w = open(swedish.texts());
        auto* tabs = find<QTabWidget>(*w, "SSTab2");
        tabs->setCurrentIndex(0);
        const QString gain = find<QLabel>(*w, "TestRes_5")->text();
        ASSERT_NE(gain, QStringLiteral("-"));
        tabs->setCurrentIndex(1);
        QLineEdit* direct = find<QLineEdit>(*w, "DetailDataText_3");
        ASSERT_TRUE(direct->isVisible() && direct->isEnabled());
        const QString held = direct->text();
        direct->setFocus();
        direct->selectAll();
        direct->insert(QString::fromLatin1(text));
        tabs->setCurrentIndex(0);
        const qsizetype seen = prompt.messages().size();
        click(*w, "TestSolarcolectorkn");
        EXPECT_EQ(prompt.messages().size(), seen + 1);
        EXPECT_EQ(direct->text(), held);
        EXPECT_EQ(find<QLabel>(*w, "TestRes_5")->text(), gain);
    }
    // The printout the same: its page gets the gains of the figure the box held.
    std::optional<std::array<QString, 10>> printed;
    printSolar = [&](const PrimärEnergiUnits&, int, const std::array<QString, 10>& gains) { printed = gains; };
    auto w = open(swedish.texts());
    auto* tabs = find<QTabWidget>(*w, "SSTab2");
    tabs->setCurrentIndex(0);
    click(*w, "PrinSolar");
    ASSERT_TRUE(printed);
    const std::array<QString, 10> page = *printed;
    for (const char* text : {"1e40", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(std::string("print ") + text);
        tabs->setCurrentIndex(1);
        QLineEdit* direct = find<QLineEdit>(*w, "DetailDataText_3");
        const QString held = direct->text();
        direct->setFocus();
        direct->selectAll();
        direct->insert(QString::fromLatin1(text));
        tabs->setCurrentIndex(0);
        printed.reset();
        const qsizetype seen = prompt.messages().size();
        click(*w, "PrinSolar");
        EXPECT_EQ(prompt.messages().size(), seen + 1);
        EXPECT_EQ(direct->text(), held);
        ASSERT_TRUE(printed);
        EXPECT_EQ(*printed, page);
    }
}

// The collector's area is shown as every other value box of the editor shows a Single: all seven digits,
// with the decimal sign of the user's locale; OK without a change keeps it to the last digit.
TEST_F(EnergySupplyEditorTest, TheSolarAreaShowsTheLocalesDecimalSign)
{
    makeCollector(*supply.Unit(3), 10);
    supply.Unit(3)->SolarArea = 12.34567f;
    auto w = open(swedish.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
    EXPECT_EQ(find<QLineEdit>(*w, "SolarArea")->text(), QStringLiteral("12") + QLocale::system().decimalPoint() + QStringLiteral("34567"));
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(supply.Unit(3)->SolarArea, 12.34567f);
}

TEST_F(EnergySupplyEditorTest, SolarCellsShowTheirOwnRowsAndTheHorizonAndPrintAreAsked)
{
    makeCollector(*supply.Unit(3), 14);
    supply.Unit(3)->UseHorisont = 2;
    int horizons = 0;
    editCollectorHorizon = [&horizons] { ++horizons; };
    QString printedName;
    int printedNr = 0;
    std::array<QString, 10> printedGains;
    float printedArea = 0;
    printSolar = [&](const PrimärEnergiUnits& unit, int nr, const std::array<QString, 10>& gains) {
        printedName = unit.Name;
        printedNr = nr;
        printedGains = gains;
        printedArea = unit.SolarArea;
    };
    auto w = open(english.texts());
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
    EXPECT_EQ(find<QLabel>(*w, "TestResLabel_7")->text(), english.texts().Strings(5848));
    for (int r : {3, 6, 8, 9})
        EXPECT_FALSE(find<QLabel>(*w, QStringLiteral("TestRes_%1").arg(r).toLatin1().constData())->isVisible()) << r;
    EXPECT_TRUE(find<QLabel>(*w, "TestRes_7")->isVisible());
    click(*w, "SheildSet");
    EXPECT_EQ(horizons, 1);
    // The page gets the unit the panel shows, under its name and number, with the collector's full
    // gain table even for solar cells.
    click(*w, "PrinSolar");
    EXPECT_EQ(printedName, supply.Unit(3)->Name);
    EXPECT_EQ(printedNr, 3);
    EXPECT_FLOAT_EQ(printedArea, supply.Unit(3)->SolarArea);
    EXPECT_FALSE(printedGains[9].isEmpty());
    EXPECT_FALSE(w->EditsPending());  // the test and the printout change nothing of the unit
    const QStringList unbound = kr7::testing::UnboundTexts(*w, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_supply_solar_cells_en"));
}

// What one unit shows is never stored into another: the solar-cell options of a solar-cell unit are
// not left in the boxes for the next unit shown, whose page has no solar-cell strip.
TEST_F(EnergySupplyEditorTest, TheSolarCellOptionsBelongToTheShownUnit)
{
    PrimärEnergiUnits& cells = *supply.Unit(1);
    cells.DoRad = cells.DoVent = cells.DoWater = 0;
    cells.Solarcell_1 = 1;
    cells.Solarcell_2 = 1;
    supply.Unit(3)->Solarcell_1 = 0;
    supply.Unit(3)->Solarcell_2 = 0;
    auto w = open(swedish.texts());
    QListWidget* list = find<QListWidget>(*w, "SelectSystem");
    list->setCurrentRow(0);
    EXPECT_TRUE(find<QCheckBox>(*w, "SolarCell_0")->isChecked());
    list->setCurrentRow(2);
    EXPECT_FALSE(find<QCheckBox>(*w, "SolarCell_0")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(*w, "SolarCell_1")->isChecked());
    EXPECT_FALSE(w->EditsPending());
    click(*w, "ok");
    EXPECT_EQ(supply.Unit(3)->Solarcell_1, 0);
    EXPECT_EQ(supply.Unit(3)->Solarcell_2, 0);
    EXPECT_EQ(supply.Unit(1)->Solarcell_1, 1);
}

// The fuel menu's position follows the unit; a position past its end shows a purchased fuel.
TEST_F(EnergySupplyEditorTest, AFuelMenuPositionPastTheEndShowsAPurchasedFuel)
{
    const struct {
        std::int16_t fuelsMenyNr;
        int shown;
        bool boxes;
    } cases[] = {{0, 0, false}, {1, 1, true}, {2, 1, true}, {9, 1, true}, {-1, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fuelsMenyNr);
        supply.Unit(3)->FuelsMenyNr = c.fuelsMenyNr;
        auto w = open(swedish.texts());
        EXPECT_EQ(find<QComboBox>(*w, "FuelMenyLista")->currentIndex(), c.shown);
        w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(3);
        EXPECT_EQ(find<QWidget>(*w, "FuelBoxes")->isVisible(), c.boxes);
        EXPECT_EQ(find<QWidget>(*w, "NoFuel")->isVisible(), !c.boxes);
        EXPECT_FALSE(w->EditsPending());
    }
}

// The power-dependent table offers neither test of the temperature-dependent one; the options carry
// their own texts.
TEST_F(EnergySupplyEditorTest, ThePowerDependentTableHidesBothHeatPumpTests)
{
    supply.Unit(3)->COPMenyNr = 3;
    for (const Texts* texts : {&swedish.texts(), &english.texts()}) {
        auto w = open(*texts);
        w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(1);
        EXPECT_EQ(find<QRadioButton>(*w, "InputSelector_Option_0")->text(), texts->Strings(8003));
        EXPECT_EQ(find<QRadioButton>(*w, "InputSelector_Option_1")->text(), texts->Strings(8004));
        click(*w, "InputSelector_Option_1");
        EXPECT_FALSE(find<QPushButton>(*w, "VPTest_0")->isVisible());
        EXPECT_FALSE(find<QPushButton>(*w, "VPTest2_0")->isVisible());
        click(*w, "InputSelector_Option_0");
        EXPECT_TRUE(find<QPushButton>(*w, "VPTest_0")->isVisible());
        EXPECT_TRUE(find<QPushButton>(*w, "VPTest2_0")->isVisible());
        click(*w, "cancel");
    }
}

// The hint on standard values that shows with the first edit takes no room from the controls: the
// unit's tabs stay where the user's pointer found them, in either language (they moved down a line).
TEST_F(EnergySupplyEditorTest, TheHintOnStandardValuesMovesNoControl)
{
    for (const Texts* texts : {&swedish.texts(), &english.texts()}) {
        auto w = open(*texts);
        auto* tabs = find<QTabWidget>(*w, "SSTab2");
        auto* hint = find<QLabel>(*w, "Help2");
        QCoreApplication::processEvents();
        const QPoint before = tabs->mapTo(w.get(), QPoint(0, 0));
        ASSERT_FALSE(hint->isVisible());
        type(*w, "HeaterName", QStringLiteral("Top-up"));
        QCoreApplication::processEvents();
        ASSERT_TRUE(hint->isVisible());
        EXPECT_EQ(tabs->mapTo(w.get(), QPoint(0, 0)), before);
        click(*w, "cancel");
        prompt.clear();
    }
}

// Marks: a control array is one control to them (the first element marked is yellow, the others
// are not); the hint on standard values shows with the first edit; a control that holds no value is
// a slip that is said.
TEST_F(EnergySupplyEditorTest, TheMarksTreatAControlArrayAsOneControl)
{
    auto w = open(swedish.texts());
    auto* hint = find<QLabel>(*w, "Help2");
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(hint->text(), swedish.texts().Strings(1591));
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(2);
    click(*w, "WorkMode_2");
    click(*w, "WorkMode_1");
    EXPECT_EQ(w->RememberCount(), 1);
    EXPECT_FALSE(find<QRadioButton>(*w, "WorkMode_2")->styleSheet().isEmpty());
    EXPECT_TRUE(find<QRadioButton>(*w, "WorkMode_1")->styleSheet().isEmpty());
    EXPECT_TRUE(hint->isVisible());
    // Two typed boxes that are not an array are two marks; a box typed twice is one.
    type(*w, "PropertySimple_FuelPrice", QStringLiteral("0,7"));
    type(*w, "PropertySimple_FuelPrice", QStringLiteral("0,8"));
    type(*w, "PropertySimple_FuelEnergy", QStringLiteral("2"));
    EXPECT_EQ(w->RememberCount(), 3);
    EXPECT_TRUE(prompt.messages().isEmpty());
    auto* stray = new QPushButton(QStringLiteral("x"), w.get());
    w->SetEdit(stray);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().front(), QStringLiteral("Cant set a control type:QPushButton"));
    click(*w, "cancel");
    // A new opening starts without marks and without the hint.
    w = open(swedish.texts());
    EXPECT_FALSE(find<QLabel>(*w, "Help2")->isVisible());
    EXPECT_EQ(w->RememberCount(), 0);
}

// One unit needs no list: its list and labels are hidden, and shown in the developer mode.
TEST_F(EnergySupplyEditorTest, TheListOfOneUnitShowsInTheDeveloperModeOnly)
{
    for (int i = 2; i <= 3; ++i)
        supply.setUnit(i, nullptr);
    supply.UnitNr = supply.NrOfUnits = 1;
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        debug = [developer] { return developer; };
        auto w = open(swedish.texts());
        for (const char* name : {"SelectSystem", "SelectSystemLabel", "PrioritetLabel", "NrI", "enhet", "downarrow"})
            EXPECT_EQ(find<QWidget>(*w, QString::fromLatin1(name))->isVisible(), developer) << name;
        EXPECT_FALSE(find<QPushButton>(*w, "SubUnit")->isVisible());
        EXPECT_TRUE(find<QPushButton>(*w, "AddUnit")->isVisible());
    }
}

// The fuel block's captions.
TEST_F(EnergySupplyEditorTest, TheFuelBlockCarriesItsCaptions)
{
    const struct {
        const char* name;
        int text;
    } captions[] = {{"FuelNameLabel1_0", 5355}, {"FuelNameLabel1_1", 5399}, {"FuelSortLabel", 5443},
                    {"FuelEnergyLabel", 5375},  {"PropertySimple_FuelPriceLabel", 5377},
                    {"FuelCO2Label", 5358},     {"UseOwnFuelName", 5339}, {"SelectThis", 5481}, {"Cancelby", 246}};
    for (const Texts* texts : {&swedish.texts(), &english.texts()}) {
        auto w = open(*texts);
        for (const auto& c : captions) {
            QWidget* control = find<QWidget>(*w, QString::fromLatin1(c.name));
            const QString shown = qobject_cast<QLabel*>(control) ? static_cast<QLabel*>(control)->text()
                                                                 : static_cast<QAbstractButton*>(control)->text();
            EXPECT_EQ(shown, texts->Strings(c.text)) << c.name;
        }
        EXPECT_FALSE(texts->Strings(5399).isEmpty());
    }
}

// Adding stops at 24 units with its message; a typed name outlives a change of type; "Efter" puts the
// new unit behind the chosen one; removing the first unit asks by its name.
TEST_F(EnergySupplyEditorTest, AddingStopsAt24UnitsAndKeepsATypedName)
{
    auto w = open(swedish.texts());
    QListWidget* list = find<QListWidget>(*w, "SelectSystem");
    auto names = [list] { return lines(*list); };
    click(*w, "AddUnit");
    QListWidget* types = find<QListWidget>(*w, "SelectANewUnitTypelist");
    ASSERT_GT(types->count(), 2);
    QLineEdit* name = find<QLineEdit>(*w, "SelectANewUnitText");
    name->clear();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_N, Qt::ShiftModifier, QStringLiteral("N"));
    QApplication::sendEvent(name, &key);
    types->setCurrentRow(2);
    EXPECT_EQ(name->text(), "N");
    find<QListWidget>(*w, "SelectANewUnitReorder")->setCurrentRow(0);
    find<QRadioButton>(*w, "SelectANewUnitPrioritet_1")->setChecked(true);
    click(*w, "SelectANewUnitPicOk");
    EXPECT_EQ(names(), (QStringList{"A", "N", "B", "C"}));
    EXPECT_EQ(w->EditUnit().Name, "N");

    list->setCurrentRow(0);
    // No removes nothing and leaves the selection.
    prompt.answer(Answer::No);
    click(*w, "SubUnit");
    EXPECT_EQ(names(), (QStringList{"A", "N", "B", "C"}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(find<QLineEdit>(*w, "HeaterName")->text(), "A");
    prompt.answer(Answer::Yes);
    click(*w, "SubUnit");
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().text, swedish.texts().Strings(5478) + QStringLiteral("1 A?"));
    EXPECT_EQ(prompt.shown().back().title, swedish.texts().Strings(5451));
    EXPECT_EQ(names(), (QStringList{"N", "B", "C"}));
    EXPECT_EQ(w->WorkPrim().Unit(4), nullptr);

    // 24 units: the panel does not open.
    QLineEdit* count = find<QLineEdit>(*w, "NrOfUnits");
    count->setText(QStringLiteral("24"));
    EXPECT_TRUE(find<QPushButton>(*w, "AddUnit")->isVisible());
    prompt.clear();
    click(*w, "AddUnit");
    EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(5501)});
    EXPECT_FALSE(find<QWidget>(*w, "SelectANewUnitPic")->isVisible());
    count->setText(QStringLiteral("25"));
    EXPECT_FALSE(find<QPushButton>(*w, "AddUnit")->isVisible());
    count->setText(QStringLiteral("23"));
    prompt.clear();
    click(*w, "AddUnit");
    EXPECT_TRUE(prompt.messages().isEmpty());
    click(*w, "SelectANewUnitPicOk");
    EXPECT_EQ(list->count(), 24);
    EXPECT_EQ(count->text(), "24");
    click(*w, "cancel");
    EXPECT_EQ(supply.UnitNr, 3);
}

// Choosing a heater type offers its standard values; the first entry (no type) moves on to the second
// before the question, which names the unit and the library's heater.
TEST_F(EnergySupplyEditorTest, AHeaterTypeOffersItsStandardValues)
{
    const Texts& t = swedish.texts();
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(int(answer));
        supply.Unit(3)->Heater_Nr = static_cast<std::int16_t>(library.Heaters().IndexStart + 2);
        auto w = open(t);
        QComboBox* type = find<QComboBox>(*w, "HeaterType");
        ASSERT_EQ(type->currentIndex(), 2);
        prompt.clear();
        prompt.answer(answer);
        type->setCurrentIndex(0);
        EXPECT_EQ(type->currentIndex(), 1);
        ASSERT_EQ(prompt.shown().size(), 1u);
        // The question names the heater the list shows chosen, and a yes sets that heater's values.
        const int chosen = library.Heaters().IndexStart + 1;
        EXPECT_EQ(prompt.shown().back().text, t.Strings(5427) + QStringLiteral("3") + t.Strings(5325)
                                                  + library.Heaters().Unit(chosen).Name + t.Strings(5327));
        EXPECT_EQ(w->EditUnit().Heater_Nr,
                  library.Heaters().IndexStart + (answer == Answer::Yes ? 1 : 2));
        if (answer == Answer::Yes) {
            EXPECT_EQ(w->EditUnit().TypeNr, library.Heaters().Unit(chosen).HeatersChoise());
        }
        EXPECT_TRUE(w->EditsPending());
        EXPECT_TRUE(find<QLabel>(*w, "Help2")->isVisible());
        click(*w, "cancel");
    }
}

// A heat-plant library whose heat-pump table lacks most of its values: choosing the heat pump tells
// once, in the program's language, which library and heater type lack which values, and which values
// the table holds.
TEST_F(EnergySupplyEditorTest, AHeaterTypeOfADamagedLibraryTellsOnceWhatItLacks)
{
    const Texts& t = swedish.texts();
    const int pump = library.Heaters().IndexStart + 1;
    const int cop = CInt(library.Heaters().Unit(pump).HeatersCOP());
    ASSERT_TRUE(cop == 3 || cop == 4 || cop == 6) << cop;
    // Its names row holds names of another edition: none of the fourteen values is found.
    QStringList names;
    for (int i = 1; i <= 14; ++i)
        names << QStringLiteral("Old%1").arg(i);
    QByteArray damaged = QStringLiteral("Skadad\r\nCOPS*,4,%1,1,14,%2\r\n").arg(cop).arg(names.join(u',')).toLatin1();
    QBuffer file(&damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Skadad.KR7HPData"));
    library.ReadData(file, path);
    supply.Unit(3)->Heater_Nr = static_cast<std::int16_t>(library.Heaters().IndexStart + 2);
    auto w = open(t);
    prompt.clear();
    prompt.answer(Answer::Yes);
    find<QComboBox>(*w, "HeaterType")->setCurrentIndex(1);
    ASSERT_EQ(prompt.shown().size(), 2u) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(prompt.shown().back().text,
              t.Strings(9551).arg(QDir::toNativeSeparators(path), library.Heaters().Unit(pump).Name,
                                  QStringLiteral("BrineLowLimit, BrineHighLimit, HeatCircLowLimit, HeatCircHighLimit, "
                                                 "BrineLow, BrineHigh, HeatCircLow, HeatCircHigh, COPBrineHighHeatCircHigh, "
                                                 "COPBrineLowHeatCircHigh, COPBrineHighHeatCircLow, COPBrineLowHeatCircLow, "
                                                 "UMinDt, NoLoEff")) +
                  QLatin1Char('\n') +
                  t.Strings(9558).arg(library.COPs().Unit(cop).Name,
                                      QStringLiteral("\nOld1, Old2, Old3, Old4, Old5, \nOld6, Old7, Old8, Old9, Old10, "
                                                     "\nOld11, Old12, Old13, Old14, ")));
    EXPECT_TRUE(prompt.shown().back().text.startsWith(QStringLiteral("Värmeverksbiblioteket "))) << prompt.shown().back().text.toStdString();
    click(*w, "cancel");
}

// OK with 0 units leaves the heat supply without units, and the next opening starts with one new
// unit and no list; a later opening that stores a unit and is cancelled leaves what the OK handed back.
TEST_F(EnergySupplyEditorTest, OkWithNoUnitsAndANewOpeningEditsACopyAgain)
{
    auto w = open(swedish.texts());
    QLineEdit* count = find<QLineEdit>(*w, "NrOfUnits");
    count->setText(QStringLiteral("0"));
    w->NrOfUnits_LostFocus();
    EXPECT_EQ(count->text(), "0");
    click(*w, "ok");
    EXPECT_EQ(supply.UnitNr, 0);
    EXPECT_EQ(supply.NrOfUnits, 0);
    EXPECT_EQ(calculations, 1);

    w = open(swedish.texts());
    EXPECT_EQ(find<QLineEdit>(*w, "NrOfUnits")->text(), "1");
    EXPECT_FALSE(find<QListWidget>(*w, "SelectSystem")->isVisible());
    EXPECT_EQ(supply.UnitNr, 0);
    type(*w, "HeaterName", QStringLiteral("Ny"));
    prompt.clear();
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    EXPECT_FALSE(w->isVisible()) << prompt.messages().join(u'|').toStdString();
    ASSERT_EQ(supply.UnitNr, 1);
    const auto handedBack = supply.Unit(1);
    EXPECT_EQ(handedBack->Name, "Ny");

    w = open(swedish.texts());
    type(*w, "HeaterName", QStringLiteral("Annan"));
    w->SaveEdits_Click();
    click(*w, "cancel");
    EXPECT_EQ(supply.Unit(1), handedBack);
    EXPECT_EQ(supply.Unit(1)->Name, "Ny");
}

// A unit without a heater type shows its own name, fuel and price, not those of the unit shown before:
// OK stores the boxes into it.
TEST_F(EnergySupplyEditorTest, AUnitWithoutAHeaterTypeShowsItsOwnNameAndFuel)
{
    PrimärEnergiUnits& b = *supply.Unit(2);
    b.Heater_Nr = static_cast<std::int16_t>(library.Heaters().IndexStart);
    b.FuelsMenyNr = 0;
    b.Fuel().Name = QStringLiteral("Eget");
    b.Energy = 2;
    supply.Unit(3)->Energy = 5;
    auto w = open(swedish.texts());
    find<QListWidget>(*w, "SelectSystem")->setCurrentRow(1);
    EXPECT_EQ(find<QComboBox>(*w, "HeaterType")->currentIndex(), 0);
    EXPECT_EQ(find<QLineEdit>(*w, "HeaterName")->text(), "B");
    EXPECT_EQ(find<QLineEdit>(*w, "PropertySimple_FuelName")->text(), "Eget");
    EXPECT_FALSE(w->EditsPending());
    click(*w, "ok");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(supply.Unit(2)->Name, "B");
    EXPECT_EQ(supply.Unit(2)->Fuel().Name, "Eget");
    EXPECT_FLOAT_EQ(supply.Unit(2)->Energy, 2.0f);
}


// The question that puts a unit's values back for the heater chosen is titled with the tool's own
// "RESET" in either language.
TEST_F(EnergySupplyEditorTest, TheHeaterQuestionIsTitledInTheLanguageChosen)
{
    const struct {
        const Texts* texts;
        const char* title;
    } cases[] = {{&swedish.texts(), "RESET"}, {&english.texts(), "RESET"}};
    for (const auto& c : cases) {
        supply.Unit(3)->Heater_Nr = 2;
        auto w = open(*c.texts);
        prompt.clear();
        prompt.answer(Answer::No);
        QComboBox* heater = find<QComboBox>(*w, "HeaterType");
        heater->setFocus();
        heater->setCurrentIndex(1);
        ASSERT_EQ(prompt.shown().size(), 1u) << c.title;
        EXPECT_EQ(prompt.shown().back().title, QString::fromUtf8(c.title));
    }
}

// Choosing the ground-source heat pump from the heater list: the question names it, a yes gives the
// unit its kind (a limited power with the heat-pump input options on the power page), and the window
// keeps its size while the heat pump's pages and the source limit show.
TEST_F(EnergySupplyEditorTest, AChosenHeatPumpShowsItsPowerPageInAWindowThatKeepsItsSize)
{
    supply.Unit(3)->Heater_Nr = 2;
    auto w = open(swedish.texts());
    const QSize opened = w->size();
    EXPECT_GE(opened.height(), 10800 / 15);
    QComboBox* heater = find<QComboBox>(*w, "HeaterType");
    ASSERT_EQ(heater->itemText(1), QStringLiteral("Bergvärmepump"));
    prompt.clear();
    prompt.answer(Answer::Yes);
    heater->setFocus();
    heater->setCurrentIndex(1);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(prompt.shown().back().text.contains(QStringLiteral("Bergvärmepump")));
    EXPECT_EQ(prompt.shown().back().title, QStringLiteral("RESET"));
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(find<QComboBox>(*w, "PowerMenyLista")->currentIndex(), 2);
    EXPECT_TRUE(find<QLineEdit>(*w, "LimetedPower")->isVisible());
    EXPECT_TRUE(find<QRadioButton>(*w, "LimetedPowerInputType_1")->isVisible());
    EXPECT_EQ(w->size(), opened);
    // A heat power of 12 kW at the heat factor of the box: the compressor power is 12 / 3 = 4.0 kW, and
    // the largest heat power that compressor gives at the unit's best heat factor C is 4.0 x C.
    type(*w, "LimetedPowerInputTypeData", QStringLiteral("3"));
    click(*w, "LimetedPowerInputType_1");
    type(*w, "LimetedPower", QStringLiteral("12"));
    const PrimärEnergiUnits& u = w->EditUnit();
    const float c = std::max({u.LimitedPowerTypeData, u.COPBrineHighHeatCircHigh, u.COPBrineLowHeatCircHigh,
                              u.COPBrineLowHeatCircLow, u.COPBrineHighHeatCircLow});
    const QString text = find<QLabel>(*w, "ProdHeat")->text();
    EXPECT_TRUE(text.contains(Format(4.0 * c, QStringLiteral("0.0")) + QStringLiteral(" kW"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Format(4.0, QStringLiteral("0.0")) + QStringLiteral(" kW"))) << text.toStdString();
    click(*w, "LimetedSourcePower");
    QApplication::processEvents();
    EXPECT_EQ(w->size(), opened);
    prompt.clear();
    prompt.answer(Answer::Yes);
    click(*w, "ok");
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().back().title, QStringLiteral("RESET"));
    EXPECT_EQ(calculations, 1);
    EXPECT_FLOAT_EQ(supply.Unit(3)->LimitedPower, 12);
    EXPECT_EQ(supply.Unit(3)->Limited, 1);
    EXPECT_EQ(supply.Unit(3)->TypeNr, 2);
}

TEST_F(EnergySupplyEditorTest, ABadNumberLeftByTurningTheTabIsRefusedWhenTheUnitIsStored)
{
    // Turning to another tab hides the box being typed in before it is left: the text is checked when
    // the unit is stored on leaving it, and the unit keeps its value.
    const struct {
        const char* box;
        int tab;
        int name;
    } boxes[] = {{"PropertySimple_FuelPrice", 4, 5377}, {"PropertySimple_FuelEnergy", 3, 6953}};
    for (const auto& b : boxes)
        for (const char* text : {"1e40", "1e400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(b.box) + " " + text);
            const float before = b.tab == 4 ? supply.Unit(3)->Price().Value(0) : supply.Unit(3)->Energy;
            auto w = open(swedish.texts());
            const qsizetype seen = prompt.messages().size();
            auto* tabs = find<QTabWidget>(*w, "SSTab2");
            tabs->setCurrentIndex(b.tab);
            QLineEdit* box = find<QLineEdit>(*w, QString::fromLatin1(b.box));
            box->setFocus();
            box->selectAll();
            box->insert(QString::fromLatin1(text));
            tabs->setCurrentIndex(0);
            ASSERT_EQ(prompt.messages().size(), seen);
            prompt.answer(Answer::Yes);  // store the edits of unit 3
            find<QListWidget>(*w, "SelectSystem")->setCurrentRow(1);
            const QStringList shown = prompt.messages().mid(seen);
            ASSERT_EQ(shown.size(), 2);
            EXPECT_TRUE(shown[1].contains(swedish.texts().Strings(b.name))) << shown[1].toStdString();
            const PrimärEnergiUnits& kept = *w->WorkPrim().Unit(3);
            EXPECT_FLOAT_EQ(b.tab == 4 ? kept.Price().Value(0) : kept.Energy, before);
            click(*w, "ok");
            EXPECT_FLOAT_EQ(b.tab == 4 ? supply.Unit(3)->Price().Value(0) : supply.Unit(3)->Energy, before);
        }
}

}  // namespace
}  // namespace kr7
