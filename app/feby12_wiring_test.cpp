#include "app/language_choice_fixture.h"

#include "app/heat_pump_fixture.h"
#include "app/test_function_form.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/typed_values_test_support.h"
#include "core/ui/picture_box.h"
#include "output/print/print_engine.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "model/heatproduction/primar_energi.h"
#include "model/results/calc_results.h"
#include "rules/feby12/zero_energy.h"
#include "model/climate/climate_class.h"
#include "model/project/project_model.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"
#include "results/feby12/feby12_windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace kr7 {
namespace {

class Feby12Wiring : public testing::LanguageChoosingProgram {
protected:
    Feby12Wiring() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}
    // The window's own texts are checked in Swedish, the language the criteria are written in.
    void SetUp() override
    {
        LanguageChoosingProgram::SetUp();
        app->settings().setDefinedLanguage(QStringLiteral("SVENSKA"), prompt);
    }
    Feby12CriteriaWindow& openFromLauncher(const char* button)
    {
        TestFunctionForm& launcher = app->testFunctionForm();
        auto* b = launcher.findChild<QPushButton*>(QString::fromLatin1(button));
        EXPECT_NE(b, nullptr);
        EXPECT_TRUE(b->isEnabled());
        b->click();
        if (QString::fromLatin1(button) == QStringLiteral("Meny_17"))
            return app->feby12Windows().miniEnergyHouse();
        return app->feby12Windows().passiveHouse();
    }
    FEBY12_class& record() { return app->projectSections().FEBY12; }
};

// The texts of a criteria window that are no text of the language: its controls' and the words of its
// result picture.
QStringList ForeignTexts(Feby12CriteriaWindow& w, const Texts& texts)
{
    QStringList out = testing::UnboundTexts(w, texts);
    const testing::LanguageTextSet set(texts);
    for (const QString& t : w.findChild<PictureBox*>(QStringLiteral("ResPic"))->printedTexts())
        if (!set.isBound(t))
            out << QStringLiteral("ResPic: ") + t;
    return out;
}

// Both criteria windows speak the language the user chose and no word of the other: captions, lists,
// the requirement sentences, the result picture, the reference list and the coefficient panel. A change
// of language while a window is open rewrites it and keeps what it shows.
TEST_F(Feby12Wiring, TheCriteriaWindowsSpeakTheChosenLanguageOnly)
{
    choose("MNUFile_new1");
    for (const char* launcher : {"Meny_17", "Meny_19"}) {
        for (const char* language : {"English", "Svenska"}) {
            SCOPED_TRACE(std::string(launcher) + " " + language);
            chooseLanguage(QString::fromLatin1(language));
            const testing::ShippedLanguage shipped(QString::fromLatin1(language) + QStringLiteral(".cod"));
            ASSERT_TRUE(shipped.loaded());
            Feby12CriteriaWindow& w = openFromLauncher(launcher);
            ASSERT_TRUE(w.isVisible());
            auto look = [&](const char* what) {
                const QStringList foreign = ForeignTexts(w, shipped.texts());
                EXPECT_TRUE(foreign.isEmpty()) << what << ":\n" << foreign.join(u'\n').toStdString();
            };
            look("as opened");
            EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("FEBY12")));
            control<QCheckBox>(w, "Blandade")->setChecked(true);  // every energy row shows
            look("mixed fuels");
            control<QPushButton>(w, "Verksamhetstid_Referensvärde")->click();
            look("the reference list");
            control<QComboBox>(w, "Verksamhetstid_RefLista")->setCurrentIndex(3);  // the offices
            EXPECT_EQ(control<QLineEdit>(w, "Verksamhetstid")->text(), QStringLiteral("45"));
            control<QPushButton>(w, "Select_E_and_F")->click();
            look("the coefficient panel");
            control<QPushButton>(w, "Cancel_1")->click();
            control<QPushButton>(w, "Cancel")->click();
        }
    }
    // Open in Swedish with zone II chosen, then English: the window follows and keeps the zone.
    chooseLanguage(QStringLiteral("Svenska"));
    Feby12CriteriaWindow& w = openFromLauncher("Meny_19");
    control<QComboBox>(w, "Klimatzon")->setCurrentIndex(1);
    chooseLanguage(QStringLiteral("English"));
    const testing::ShippedLanguage english(QStringLiteral("English.cod"));
    const QStringList foreign = ForeignTexts(w, english.texts());
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(u'\n').toStdString();
    EXPECT_EQ(control<QComboBox>(w, "Klimatzon")->currentIndex(), 1);
    EXPECT_EQ(w.workRecord().Klimatzon_, 2);
    EXPECT_EQ(w.windowTitle(), english.texts().Strings(Feby12CriteriaTexts + 31));
    control<QPushButton>(w, "Cancel")->click();
}

// The zero-energy window too speaks the language chosen, and no word of the other.
TEST_F(Feby12Wiring, TheZeroEnergyWindowSpeaksTheChosenLanguageOnly)
{
    choose("MNUFile_new1");
    for (const char* language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        const testing::ShippedLanguage shipped(QString::fromLatin1(language) + QStringLiteral(".cod"));
        control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_18"))->click();
        FEBY12_Nollenergihus& w = app->feby12Windows().zeroEnergyHouse();
        ASSERT_TRUE(w.isVisible());
        const QStringList foreign = testing::UnboundTexts(w, shipped.texts());
        EXPECT_TRUE(foreign.isEmpty()) << foreign.join(u'\n').toStdString();
        control<QPushButton>(w, "Cancel")->click();
    }
}

// The design outdoor temperature is any temperature and the energies, U-value, areas, flows and
// coefficients any value that is not negative; the operating hours lie within a week's 168.
TEST_F(Feby12Wiring, TheCriteriaTakeAnyPossibleValue)
{
    choose("MNUFile_new1");
    Feby12CriteriaWindow& w = openFromLauncher("Meny_17");
    ASSERT_TRUE(w.isVisible());
    control<QCheckBox>(w, "AT_5")->setChecked(false);
    testing::ExpectTypedValues(w, prompt,
                               {{"Verksamhetstid", 169, false},
                                {"ET_5", -1, false},
                                {"DVUT_12", -70, true},
                                {"ET_5", 15, true},
                                {"ET_10", 2000, true}});
    control<QPushButton>(w, "Cancel")->click();
}

// A criteria window or the zero-energy window standing open when another project is made shows the
// new project's record: its OK never carries the closed project's inputs into the new one.
TEST_F(Feby12Wiring, AnOpenWindowShowsTheProjectMadeMeanwhileAndOkStoresNothingOfTheOldOne)
{
    choose("MNUFile_new1");
    Feby12CriteriaWindow& w = openFromLauncher("Meny_17");
    ASSERT_TRUE(w.isVisible());
    testing::TypeInto(control<QLineEdit>(w, "Verksamhetstid"), QStringLiteral("70"));
    control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_18"))->click();
    FEBY12_Nollenergihus& z = app->feby12Windows().zeroEnergyHouse();
    ASSERT_TRUE(z.isVisible());
    control<QCheckBox>(z, "AF_0")->setChecked(false);
    testing::TypeInto(control<QLineEdit>(z, "EF_0"), QStringLiteral("5"));
    ASSERT_FLOAT_EQ(w.workRecord().Verksamhetstid, 70);

    choose("MNUFile_new1");
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(control<QLineEdit>(w, "Verksamhetstid")->text(), QStringLiteral("40"));
    EXPECT_FLOAT_EQ(w.workRecord().Verksamhetstid, 40);
    control<QPushButton>(w, "Ok")->click();
    EXPECT_FLOAT_EQ(record().Minienergihus.Verksamhetstid, 40);
    ASSERT_TRUE(z.isVisible());
    EXPECT_TRUE(control<QCheckBox>(z, "AF_0")->isChecked());
    EXPECT_EQ(control<QLineEdit>(z, "EF_0")->text(), QStringLiteral("0"));
    control<QPushButton>(z, "Ok")->click();
    EXPECT_FLOAT_EQ(record().Nollenergihus.E_el_.Från, 0);
    EXPECT_EQ(record().Nollenergihus.E_el_.Från_Auto, 1);
}

// A calculation made while a criteria window and the zero-energy window stand open counts at their next
// reading: their automatic bought energies are those of the new calculation, whose heat production is a
// new one (the one they opened with is gone).
TEST_F(Feby12Wiring, ACalculationMadeWhileAWindowStandsOpenCountsAtItsNextReading)
{
    choose("MNUFile_new1");
    app->calculate();
    auto shown = [](QLineEdit* box) { return kr7::testing::ShownNumber(box->text()); };
    // Everything bought, kWh/m², and the district heat of it, as the last calculation has them.
    auto boughtIn = [this](bool districtOnly) {
        const ResultatClass& y = app->resultSets().CalcResult;
        double sum = 0;
        if (!districtOnly)
            for (const FysikalPtr& q : {y.CoolMachWaterEl(), y.CoolMachEl(), y.LightPart(), y.AuxPart(), y.FanPart(), y.ExtraEl()})
                sum += (double(q->Ene(1)) + q->Ene(2)) / 1000;
        const Primärenergi& heat = *app->heatModel();
        for (int u = 1; u <= heat.UnitNr; ++u)
            if (heat.Unit(u) && heat.Unit(u)->Use == 1 && (!districtOnly || heat.Unit(u)->FuelNr == 1))
                sum += heat.BoughtEnergy(0, 0, u) / 1000;
        return sum;
    };
    auto districtBought = [&boughtIn] { return boughtIn(true); };
    const double before = districtBought();
    ASSERT_GT(before, 1.0);
    control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_18"))->click();
    FEBY12_Nollenergihus& z = app->feby12Windows().zeroEnergyHouse();
    ASSERT_TRUE(z.isVisible());
    EXPECT_NEAR(shown(control<QLineEdit>(z, "ET_2")), before, 1e-3);
    Feby12CriteriaWindow& w = openFromLauncher("Meny_17");
    ASSERT_TRUE(w.isVisible());
    ASSERT_EQ(w.workRecord().El_värmd, 0);
    ASSERT_EQ(w.workRecord().Blandade, 0);
    EXPECT_NEAR(w.workRecord().E_sum_, before, 1e-3);

    // Three times the air leakage: more district heat.
    app->project().building.Kr_Leaking *= 3;
    app->calculate();
    const double after = districtBought();
    ASSERT_GT(after - before, 0.5);

    // The next reading: an Auto box of district cooling off and on again.
    for (QCheckBox* box : {control<QCheckBox>(z, "AT_3"), control<QCheckBox>(w, "AT_3")}) {
        box->setChecked(false);
        box->setChecked(true);
    }
    EXPECT_NEAR(shown(control<QLineEdit>(z, "ET_4")), boughtIn(false), 0.006);
    EXPECT_NEAR(w.workRecord().E_sum_, after, 1e-3);
    control<QPushButton>(z, "Ok")->click();
    EXPECT_NEAR(record().Nollenergihus.E_fjv_.Till, after, 1e-3);
    control<QPushButton>(w, "Cancel")->click();
}

// Two calculations made while the window stands open: the second heat production may take the place the
// first one left, and the window still reads the project as it is now: the leakage flow of three times
// the air leakage, V × n / 3.6 l/s.
TEST_F(Feby12Wiring, TwoCalculationsMadeWhileAWindowStandsOpenCountAtItsNextReading)
{
    choose("MNUFile_new1");
    app->calculate();
    Feby12CriteriaWindow& w = openFromLauncher("Meny_17");
    ASSERT_TRUE(w.isVisible());
    const auto& b = app->project().building;
    const double opened = b.Kr_VOLYM * b.Kr_Leaking / 3.6;
    ASSERT_GT(opened, 1.0);
    EXPECT_NEAR(kr7::testing::ShownNumber(control<QLineEdit>(w, "ET_7")->text()), opened, 0.01 * opened);
    app->project().building.Kr_Leaking *= 3;
    for (int calculation = 0; calculation < 2; ++calculation)
        app->calculate();
    // The next reading: the leakage flow's Auto box off and on again shows its automatic value.
    QCheckBox* box = control<QCheckBox>(w, "AT_7");
    box->setChecked(false);
    box->setChecked(true);
    EXPECT_NEAR(kr7::testing::ShownNumber(control<QLineEdit>(w, "ET_7")->text()), 3 * opened, 0.01 * opened);
    control<QPushButton>(w, "Cancel")->click();
}

TEST_F(Feby12Wiring, TheMiniEnergyHouseWindowStoresOnOkOnlyAndMarksTheProject)
{
    choose("MNUFile_new1");
    Feby12CriteriaWindow& w = openFromLauncher("Meny_17");
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("FEBY12 Minienergihus"));
    const FEBY12_class before = record();
    const double stamp = app->activeProject().ChangeStamp;
    // The requirement text is written from the first showing on.
    EXPECT_TRUE(control<QLabel>(w, "Label6_0")->text().startsWith(QStringLiteral("Max värmeförlusttal är ")));
    // The automatic electricity is that of the last calculation: its box is disabled.
    EXPECT_TRUE(control<QCheckBox>(w, "AT_0")->isChecked());
    EXPECT_FALSE(control<QLineEdit>(w, "ET_0")->isEnabled());
    // Typing the operating time and Cancel: nothing reaches the project.
    testing::TypeInto(control<QLineEdit>(w, "Verksamhetstid"), QStringLiteral("70"));
    EXPECT_FLOAT_EQ(w.workRecord().Verksamhetstid, 70);
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(record(), before);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);

    // Again, with the reference list, and OK.
    openFromLauncher("Meny_17");
    EXPECT_EQ(control<QLineEdit>(w, "Verksamhetstid")->text(), QStringLiteral("40"));
    control<QPushButton>(w, "Verksamhetstid_Referensvärde")->click();
    control<QComboBox>(w, "Verksamhetstid_RefLista")->setCurrentIndex(3);  // "Kontor - 45"
    EXPECT_EQ(control<QLineEdit>(w, "Verksamhetstid")->text(), QStringLiteral("45"));
    EXPECT_TRUE(control<QPushButton>(w, "Verksamhetstid_Referensvärde")->isVisible());
    control<QComboBox>(w, "Klimatzon")->setCurrentIndex(0);
    control<QRadioButton>(w, "CalcMethod_I_0")->setChecked(true);
    // Zone I, 600 m², 45 h: 17 + 2 + 5.
    EXPECT_EQ(control<QLabel>(w, "Label6_0")->text(), QStringLiteral("Max värmeförlusttal är 24"));
    control<QPushButton>(w, "Ok")->click();
    EXPECT_FALSE(w.isVisible()) << prompt.messages().join(u'|').toStdString() << control<QLineEdit>(w, "ET_1")->text().toStdString();
    EXPECT_FLOAT_EQ(record().Minienergihus.Verksamhetstid, 45);
    EXPECT_EQ(record().Minienergihus.Klimatzon_, 1);
    EXPECT_TRUE(record().Minienergihus.DataChecked);
    EXPECT_EQ(record().Passivhus, before.Passivhus);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
}

TEST_F(Feby12Wiring, ABadNumberIsRefusedWithTheFieldsNameAndNothingIsStored)
{
    choose("MNUFile_new1");
    Feby12CriteriaWindow& w = openFromLauncher("Meny_19");
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("FEBY12_Passivhus"));
    const FEBY12_class before = record();
    for (const QString& bad : {QStringLiteral("abc"), QString(), QStringLiteral("500"), QStringLiteral("1e40")}) {
        prompt.clear();
        QLineEdit* box = control<QLineEdit>(w, "Verksamhetstid");
        if (bad.isEmpty()) {
            box->setFocus();
            box->selectAll();
            QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(box, &erase);
        } else {
            testing::TypeInto(box, bad);
        }
        ASSERT_EQ(box->text(), bad);
        control<QPushButton>(w, "Ok")->click();
        EXPECT_TRUE(w.isVisible()) << bad.toStdString() << " " << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(prompt.showed(QStringLiteral("Verksamhetstid"))) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(record(), before);
    }
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_EQ(record(), before);
}

// Every number box of the three windows, typed by hand: a number beyond what the record holds, one
// beyond any double, "NaN" and a letter are each refused on OK with a message naming the box, the box
// shows what the record holds again, and nothing reaches the project.
TEST_F(Feby12Wiring, EveryNumberBoxRefusesAnInfinityANaNAndALetterAndKeepsItsValue)
{
    choose("MNUFile_new1");
    const QStringList bad{QStringLiteral("1e40"), QStringLiteral("1e400"), QStringLiteral("NaN"), QStringLiteral("x")};
    const auto tryBoxes = [&](QDialog& w, const QStringList& boxes) {
        const FEBY12_class before = record();
        for (const QString& name : boxes) {
            QLineEdit* box = control<QLineEdit>(w, name);
            ASSERT_TRUE(box->isVisible() && box->isEnabled()) << name.toStdString();
            const QString shown = box->text();
            for (const QString& text : bad) {
                prompt.clear();
                testing::TypeInto(box, text);
                control<QPushButton>(w, "Ok")->click();
                EXPECT_TRUE(w.isVisible()) << name.toStdString() << " " << text.toStdString();
                EXPECT_EQ(prompt.messages().size(), 1) << name.toStdString() << " " << text.toStdString() << " "
                                                       << prompt.messages().join(u'|').toStdString();
                EXPECT_FALSE(prompt.messages().join(u'|').contains(QStringLiteral("unexpected"), Qt::CaseInsensitive));
                EXPECT_EQ(box->text(), shown) << name.toStdString() << " " << text.toStdString();
                EXPECT_EQ(record(), before) << name.toStdString() << " " << text.toStdString();
            }
        }
        control<QPushButton>(w, "Cancel")->click();
        EXPECT_EQ(record(), before);
    };
    for (const char* button : {"Meny_17", "Meny_19"}) {
        SCOPED_TRACE(button);
        Feby12CriteriaWindow& w = openFromLauncher(button);
        ASSERT_TRUE(w.isVisible());
        // Mixed fuels show every energy row; every Auto box unticked opens its row for typing.
        control<QCheckBox>(w, "Blandade")->click();
        QStringList boxes{QStringLiteral("DVUT_12"), QStringLiteral("Verksamhetstid")};
        for (int r = 0; r <= 12; ++r) {
            if (r == 4)
                continue;
            auto* tick = control<QCheckBox>(w, QStringLiteral("AT_%1").arg(r));
            if (tick->isVisible() && tick->isChecked())
                tick->click();
            boxes << QStringLiteral("ET_%1").arg(r);
        }
        tryBoxes(w, boxes);
    }
    TestFunctionForm& launcher = app->testFunctionForm();
    launcher.findChild<QPushButton*>(QStringLiteral("Meny_18"))->click();
    FEBY12_Nollenergihus& z = app->feby12Windows().zeroEnergyHouse();
    ASSERT_TRUE(z.isVisible());
    QStringList boxes;
    for (int i = 0; i < 4; ++i)
        for (const char* kind : {"T", "F"}) {
            control<QCheckBox>(z, QStringLiteral("A%1_%2").arg(QLatin1String(kind)).arg(i))->click();
            boxes << QStringLiteral("E%1_%2").arg(QLatin1String(kind)).arg(i);
        }
    tryBoxes(z, boxes);
}

TEST_F(Feby12Wiring, PrintingPutsTheRequirementTextAndTheRowsInUseOnOnePage)
{
    choose("MNUFile_new1");
    Feby12CriteriaWindow& w = openFromLauncher("Meny_17");
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    // The printer dialog comes first; cancelled, nothing is printed.
    int asked = 0;
    std::optional<int> answer;
    app->printEngine().setPrinterChoice([&](const std::vector<QString>&, int) {
        ++asked;
        return answer;
    });
    control<QPushButton>(w, "Print")->click();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(printer.lastDocument().has_value());
    answer = int(app->printEngine().PrinterList.size()) - 1;
    control<QPushButton>(w, "Print")->click();
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(printer.lastDocument().has_value());
    ASSERT_EQ(printer.lastDocument()->pageCount(), 1);
    QStringList texts;
    for (const PageOp& op : printer.lastDocument()->pages[0].ops)
        if (op.kind == PageOp::Kind::Text)
            texts << op.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Minienergihus FEBY12"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(control<QLabel>(w, "Label6_0")->text()));
    EXPECT_TRUE(texts.contains(QStringLiteral("Summa")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Auto")));
    // District heating alone: the electricity row stays off the page, as do the coefficient labels.
    EXPECT_FALSE(texts.contains(QStringLiteral("El")));
    EXPECT_FALSE(texts.contains(QStringLiteral("0.10")));
    control<QPushButton>(w, "Cancel")->click();
}

TEST_F(Feby12Wiring, TheZeroEnergyWindowBalancesBoughtAgainstProduced)
{
    choose("MNUFile_new1");
    TestFunctionForm& launcher = app->testFunctionForm();
    auto* button = launcher.findChild<QPushButton*>(QStringLiteral("Meny_18"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    FEBY12_Nollenergihus& w = app->feby12Windows().zeroEnergyHouse();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("FEBY12 Nollenergihuskrav"));
    const FEBY12_class before = record();
    const double stamp = app->activeProject().ChangeStamp;
    // A fresh project: every Auto box checked and its value locked; the electricity of the last
    // calculation is bought.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(control<QCheckBox>(w, QStringLiteral("AT_%1").arg(i))->isChecked()) << i;
        EXPECT_FALSE(control<QLineEdit>(w, QStringLiteral("EF_%1").arg(i))->isEnabled()) << i;
    }
    EXPECT_GT(kr7::testing::ShownNumber(control<QLineEdit>(w, "ET_0")->text()), 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(control<QLabel>(w, QStringLiteral("Sort_%1").arg(i))->isVisible()) << i;
    // Typed values: bought 10, 2, 3, 0 and produced 4, 0, 0, 0.
    const char* bought[4] = {"10", "2", "3", "0"};
    for (int i = 0; i < 4; ++i) {
        control<QCheckBox>(w, QStringLiteral("AT_%1").arg(i))->click();
        testing::TypeInto(control<QLineEdit>(w, QStringLiteral("ET_%1").arg(i)), QString::fromLatin1(bought[i]));
    }
    control<QCheckBox>(w, "AF_0")->click();
    testing::TypeInto(control<QLineEdit>(w, "EF_0"), QStringLiteral("4"));
    const QString point = QLocale::system().decimalPoint();
    EXPECT_EQ(control<QLineEdit>(w, "ET_4")->text(), QStringLiteral("15") + point + QStringLiteral("00"));
    EXPECT_EQ(control<QLineEdit>(w, "EF_4")->text(), QStringLiteral("4") + point + QStringLiteral("00"));
    EXPECT_EQ(control<QLineEdit>(w, "Bal")->text(), QStringLiteral("11") + point + QStringLiteral("00"));
    // Avbryt: the project keeps its record.
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_EQ(record(), before);
    // Again: 12,5 for other fuels, a bad number refused, then OK.
    button->click();
    control<QCheckBox>(w, "AT_1")->click();
    testing::TypeInto(control<QLineEdit>(w, "ET_1"), QStringLiteral("12,5"));
    control<QCheckBox>(w, "AF_2")->click();
    testing::TypeInto(control<QLineEdit>(w, "EF_2"), QStringLiteral("x"));
    control<QPushButton>(w, "Ok")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(prompt.showed(QStringLiteral("Fjärrvärme, producerad energi"))) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(record(), before);
    testing::TypeInto(control<QLineEdit>(w, "EF_2"), QStringLiteral("1"));
    control<QPushButton>(w, "Ok")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FLOAT_EQ(record().Nollenergihus.E_ö_.Till, 12.5f);
    EXPECT_EQ(record().Nollenergihus.E_ö_.Till_Auto, 0);
    EXPECT_FLOAT_EQ(record().Nollenergihus.E_fjv_.Från, 1);
    EXPECT_TRUE(record().Nollenergihus.DataChecked);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    // The page.
    button->click();
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    // The printer dialog comes first; cancelled, nothing is printed.
    int asked = 0;
    std::optional<int> answer;
    app->printEngine().setPrinterChoice([&](const std::vector<QString>&, int) {
        ++asked;
        return answer;
    });
    control<QPushButton>(w, "Print")->click();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(printer.lastDocument().has_value());
    answer = int(app->printEngine().PrinterList.size()) - 1;
    control<QPushButton>(w, "Print")->click();
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(printer.lastDocument().has_value());
    QStringList texts;
    for (const PageOp& op : printer.lastDocument()->pages[0].ops)
        if (op.kind == PageOp::Kind::Text)
            texts << op.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Nollenergihus FEBY12")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Manuell")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Balans")));
    // The page repeats the window's design grid at 600 twips per cm, 2 cm in and 5 cm down, whatever
    // size the window has on screen: "El" at (240, 600) twips, "Vägning" at (2160, 120), "Balans" at
    // (240, 4200), the electricity's checked Auto box at (3120, 960).
    auto at = [&](const QString& text) {
        std::vector<QPointF> places;
        for (const PageOp& op : printer.lastDocument()->pages[0].ops)
            if (op.kind == PageOp::Kind::Text && op.text == text)
                places.push_back(op.rect.topLeft());
        return places;
    };
    ASSERT_EQ(at(QStringLiteral("El")).size(), 1u);
    ASSERT_EQ(at(QStringLiteral("Vägning")).size(), 1u);
    const QPointF el = at(QStringLiteral("El"))[0];
    const double perCm = (at(QStringLiteral("Vägning"))[0].x() - el.x()) / (5.6 - 2.4);
    ASSERT_GT(perCm, 0);
    EXPECT_NEAR(el.x() / perCm, 2.4, 1e-6);
    EXPECT_NEAR(el.y() / perCm, 6.0, 1e-6);
    EXPECT_NEAR(at(QStringLiteral("Vägning"))[0].y() / perCm, 5.2, 1e-6);
    ASSERT_EQ(at(QStringLiteral("Balans")).size(), 1u);
    EXPECT_NEAR(at(QStringLiteral("Balans"))[0].x() / perCm, 2.4, 1e-6);
    EXPECT_NEAR(at(QStringLiteral("Balans"))[0].y() / perCm, 12.0, 1e-6);
    bool electricityAuto = false;
    for (const QPointF& p : at(QStringLiteral("Auto")))
        electricityAuto |= std::abs(p.x() / perCm - 7.2) < 1e-6 && std::abs(p.y() / perCm - 6.6) < 1e-6;
    EXPECT_TRUE(electricityAuto);
    const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS");
    if (!dir.isEmpty()) {
        w.hide();
        button->click();
        w.grab().save(QDir(dir).filePath(QStringLiteral("feby12_nollenergihus.png")));
    }
    control<QPushButton>(w, "Cancel")->click();
}

TEST_F(Feby12Wiring, ABuildingWithoutFloorAreaGetsNoHeatLossVerdictAndAMessage)
{
    choose("MNUFile_new1");
    app->project().building.Kr_Totalyta = 0;
    prompt.clear();
    Feby12CriteriaWindow& w = openFromLauncher("Meny_19");
    const Texts& texts = app->settings().Language();
    EXPECT_TRUE(prompt.showed(texts.Strings(Feby12NoFloorAreaText))) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(control<QLabel>(w, "Label6_2")->text(),
              QStringLiteral("Byggnadens värmeförlusttal är ") + texts.Strings(Feby12NoFloorAreaText + 1));
    control<QPushButton>(w, "Cancel")->click();
    const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS");
    if (!dir.isEmpty()) {
        // The window in both languages: its captions are the same fixed texts, the reason follows the language.
        for (const char* file : {"Svenska.cod", "English.cod"}) {
            QString name = QString::fromLatin1(file);
            ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
            openFromLauncher("Meny_19");
            w.grab().save(QDir(dir).filePath(QStringLiteral("feby12_passivhus_%1.png").arg(name.left(2))));
            control<QPushButton>(w, "Cancel")->click();
        }
    }
    // Both language files hold the message and the four reasons.
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        for (int n = Feby12NoFloorAreaText; n <= Feby12NoFloorAreaText + 4; ++n)
            EXPECT_NE(language.texts().Strings(n), QStringLiteral("<%1>").arg(n)) << file << " " << n;
    }
}

TEST_F(Feby12Wiring, TheCoefficientPanelChoosesEAndF)
{
    choose("MNUFile_new1");
    Feby12CriteriaWindow& w = openFromLauncher("Meny_19");
    control<QPushButton>(w, "Select_E_and_F")->click();
    QWidget* panel = control<QWidget>(w, "PCQLÄCK_Picture");
    ASSERT_TRUE(panel->isVisible());
    // The default e 0.07: several sides exposed, moderate shielding.
    EXPECT_TRUE(control<QCheckBox>(w, "CheckKoeff_1_0")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "CheckKoeff_2_1")->isChecked());
    EXPECT_TRUE(control<QPushButton>(w, "Ok_1")->isVisible());
    // One side exposed with heavy shielding: e 0.01 and f 20.
    control<QCheckBox>(w, "CheckKoeff_1_1")->click();
    control<QCheckBox>(w, "CheckKoeff_2_2")->click();
    EXPECT_FALSE(control<QCheckBox>(w, "CheckKoeff_1_0")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(w, "CheckKoeff_2_1")->isChecked());
    control<QPushButton>(w, "Ok_1")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FLOAT_EQ(w.workRecord().Koefficient_E, 0.01f);
    EXPECT_FLOAT_EQ(w.workRecord().Koefficient_F, 20);
    // Clicking a checked shielding box empties its group and hides OK.
    control<QPushButton>(w, "Select_E_and_F")->click();
    control<QCheckBox>(w, "CheckKoeff_2_2")->click();
    EXPECT_FALSE(control<QPushButton>(w, "Ok_1")->isVisible());
    control<QPushButton>(w, "Cancel_1")->click();
    control<QPushButton>(w, "Cancel")->click();
}

// The passive-house window by the DVUT of a station: choosing the station puts its DVUT into the box and
// stores both; the window beeps once for each new temperature and not for the same one typed again; the
// limit follows the station, and OK stores what was chosen.
TEST_F(Feby12Wiring, ThePassiveHouseLimitByAStationsDvut)
{
    choose("MNUFile_new1");
    Feby12CriteriaWindow& w = openFromLauncher("Meny_19");
    ASSERT_EQ(w.windowTitle(), QStringLiteral("FEBY12_Passivhus"));
    auto beeps = [this] {
        return std::count_if(prompt.shown().begin(), prompt.shown().end(),
                             [](const auto& s) { return s.kind == kr7::testing::ScriptedPrompt::Kind::Beep; });
    };
    control<QRadioButton>(w, "CalcMethod_I_1")->click();
    EXPECT_EQ(w.workRecord().CalcMethod_I, 1);
    prompt.clear();
    control<QComboBox>(w, "DVUT_12_Lista")->setCurrentIndex(12 - 1);  // Stockholm Bromma, -12.7 °C
    EXPECT_EQ(w.workRecord().Ort_, 12);
    EXPECT_EQ(w.workRecord().Ort_Auto, 0);
    EXPECT_FLOAT_EQ(w.workRecord().DVUT_12_, -12.7f);
    EXPECT_EQ(w.workRecord().DVUT_12_Auto, 0);
    EXPECT_EQ(control<QLineEdit>(w, "DVUT_12")->text(), kr7::testing::InLocale("-12.7"));
    const auto afterStation = beeps();
    EXPECT_EQ(afterStation, 1);
    // A new temperature beeps (each keystroke that changes the number does); the same number written
    // otherwise does not.
    testing::TypeInto(control<QLineEdit>(w, "DVUT_12"), QStringLiteral("-15"));
    const auto afterTyping = beeps();
    control<QLineEdit>(w, "DVUT_12")->setText(kr7::testing::InLocale("-15.0"));
    EXPECT_EQ(beeps(), afterTyping);
    EXPECT_GT(afterTyping, afterStation);
    EXPECT_FLOAT_EQ(w.workRecord().DVUT_12_, -15);
    // Choosing the same station again in the list brings its design temperature back.
    auto* stations = control<QComboBox>(w, "DVUT_12_Lista");
    QCoreApplication::processEvents();
    emit stations->activated(stations->currentIndex());
    EXPECT_EQ(control<QLineEdit>(w, "DVUT_12")->text(), kr7::testing::InLocale("-12.7"));
    testing::TypeInto(control<QLineEdit>(w, "DVUT_12"), QStringLiteral("-15"));
    // The reference hours: an item chosen, then the same item again after typing, covers the list.
    control<QPushButton>(w, "Verksamhetstid_Referensvärde")->click();
    auto* reference = control<QComboBox>(w, "Verksamhetstid_RefLista");
    ASSERT_TRUE(reference->isVisible());
    reference->setCurrentIndex(0);
    const QString hours = control<QLineEdit>(w, "Verksamhetstid")->text();
    EXPECT_FALSE(reference->isVisible());
    control<QLineEdit>(w, "Verksamhetstid")->setText(QStringLiteral("5000"));
    control<QPushButton>(w, "Verksamhetstid_Referensvärde")->click();
    QCoreApplication::processEvents();
    emit reference->activated(0);
    EXPECT_EQ(control<QLineEdit>(w, "Verksamhetstid")->text(), hours);
    EXPECT_FALSE(reference->isVisible());
    // The limit by the station's DVUT of heaviness class 12: 12.3 - 0.0227 × -12.7, plus 2 over 400 m².
    const float area = app->project().building.Kr_Totalyta;
    const float limit = 12.3f - 0.0227f * -12.7f + (area > 400 ? 2 : 0);
    EXPECT_TRUE(control<QLabel>(w, "Label6_0")->text().startsWith(QStringLiteral("Max värmeförlusttal är ")));
    EXPECT_NEAR(kr7::testing::ShownNumber(control<QLabel>(w, "Label6_0")->text().mid(23)), limit, 1e-4);
    control<QPushButton>(w, "Ok")->click();
    EXPECT_EQ(record().Passivhus.Ort_, 12);
    EXPECT_EQ(record().Passivhus.CalcMethod_I, 1);
    EXPECT_FLOAT_EQ(record().Passivhus.DVUT_12_, -15);
    EXPECT_TRUE(record().Passivhus.DataChecked);
}

TEST_F(Feby12Wiring, HeatingTypeRowsAndTheInputsSurviveSaveAndNew)
{
    choose("MNUFile_new1");
    const FEBY12_class newProject = record();
    Feby12CriteriaWindow& w = openFromLauncher("Meny_19");
    QCheckBox* electric = control<QCheckBox>(w, "El_värmd");
    QCheckBox* mixed = control<QCheckBox>(w, "Blandade");
    // District heating alone: only its row.
    EXPECT_FALSE(control<QLineEdit>(w, "ET_0")->isVisible());
    EXPECT_TRUE(control<QLineEdit>(w, "ET_2")->isVisible());
    mixed->click();
    for (int r : {0, 1, 2, 3})
        EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("ET_%1").arg(r))->isVisible()) << r;
    electric->setEnabled(true);
    electric->click();
    EXPECT_FALSE(mixed->isChecked());
    EXPECT_FALSE(mixed->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(w, "ET_0")->isVisible());
    EXPECT_FALSE(control<QLineEdit>(w, "ET_2")->isVisible());
    // A typed value needs its Auto box unchecked.
    control<QCheckBox>(w, "AT_5")->click();
    EXPECT_TRUE(control<QLineEdit>(w, "ET_5")->isEnabled());
    testing::TypeInto(control<QLineEdit>(w, "ET_5"), QStringLiteral("0,25"));
    control<QPushButton>(w, "Ok")->click();
    EXPECT_EQ(record().Passivhus.El_värmd, 1);
    EXPECT_EQ(record().Passivhus.UM_Auto, 0);
    EXPECT_FLOAT_EQ(record().Passivhus.UM_, 0.25f);

    const QString path = QDir(root.path()).filePath(QStringLiteral("Feby.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    choose("MNUFile_new1");
    EXPECT_EQ(record(), newProject);
    prompt.file(path);
    app->MNUFile_load_Click();
    EXPECT_FLOAT_EQ(record().Passivhus.UM_, 0.25f);
    EXPECT_EQ(record().Passivhus.El_värmd, 1);
    openFromLauncher("Meny_19");
    EXPECT_TRUE(electric->isChecked());
    EXPECT_EQ(control<QLineEdit>(w, "ET_5")->text(), QStringLiteral("0.25").replace(u'.', QLocale::system().decimalPoint()));
    const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS");
    if (!dir.isEmpty()) {
        mixed->setEnabled(true);
        electric->click();
        mixed->click();
        w.grab().save(QDir(dir).filePath(QStringLiteral("feby12_passivhus.png")));
        control<QPushButton>(w, "Select_E_and_F")->click();
        w.grab().save(QDir(dir).filePath(QStringLiteral("feby12_coefficients.png")));
        control<QPushButton>(w, "Cancel_1")->click();
    }
    control<QPushButton>(w, "Cancel")->click();
}

}  // namespace
}  // namespace kr7
namespace kr7 {
namespace {

double shownNumber(QLineEdit* box) { return kr7::testing::ShownNumber(box->text()); }

// A new project's climate, 37405 Göteborg, has its station (Säve) and its zone (III): the window opens
// with both and judges the heat-loss number.
TEST_F(Feby12Wiring, TheStartClimateOpensWithItsStationZoneAndDesignTemperature)
{
    choose("MNUFile_new1");
    ASSERT_EQ(app->climate().SiteNr, 37405);
    Feby12CriteriaWindow& w = openFromLauncher("Meny_19");
    EXPECT_EQ(control<QComboBox>(w, "Klimatzon")->currentIndex(), 2);
    EXPECT_EQ(control<QComboBox>(w, "DVUT_12_Lista")->currentIndex(), 19 - 1);
    EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "DVUT_12")), -10.6, 1e-6);
    const QString verdict = control<QLabel>(w, "Label6_2")->text();
    EXPECT_FALSE(verdict.contains(app->settings().Language().Strings(Feby12NoFloorAreaText + 2))) << verdict.toStdString();
    // Zone III, 600 m²: 15 + 2.
    EXPECT_EQ(control<QLabel>(w, "Label6_0")->text(), QStringLiteral("Max värmeförlusttal är 17"));
    control<QPushButton>(w, "Cancel")->click();
}

// A standard-climate place takes the station and the zone of its own name and position: Kiruna is
// zone I with the station Kiruna Flygplats (DVUT -24.3 °C), whatever climate was read before it.
struct Feby12Sveby : Feby12Wiring {
    void SetUp() override
    {
        Feby12Wiring::SetUp();
        ASSERT_NO_FATAL_FAILURE(kr7::testing::CopyKirunaSvebyFiles(data));
    }
};

TEST_F(Feby12Sveby, AStandardClimatePlaceOpensWithTheStationAndZoneOfThePlace)
{
    choose("MNUFile_new1");
    choose("mnusveby16");
    QWidget* site = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("sel_ort_sveby") && top->isVisible())
            site = top;
    ASSERT_NE(site, nullptr);
    auto* list = control<QListWidget>(*site, "Ortlista");
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->text().startsWith(QStringLiteral("Kiruna")))
            list->setCurrentRow(r);
    control<QPushButton>(*site, "Ok")->click();
    ASSERT_TRUE(app->climate().Name.startsWith(QStringLiteral("Kiruna"))) << prompt.messages().join(u'|').toStdString();
    Feby12CriteriaWindow& w = openFromLauncher("Meny_19");
    EXPECT_EQ(control<QComboBox>(w, "Klimatzon")->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>(w, "DVUT_12_Lista")->currentIndex(), 0);
    EXPECT_TRUE(control<QComboBox>(w, "DVUT_12_Lista")->currentText().startsWith(QStringLiteral("Kiruna Flygplats")));
    EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "DVUT_12")), -24.3, 1e-6);
    // Zone I, 600 m²: 17 + 2.
    EXPECT_EQ(control<QLabel>(w, "Label6_0")->text(), QStringLiteral("Max värmeförlusttal är 19"));
    control<QPushButton>(w, "Cancel")->click();
}

// A heat pump before the district heating: the building buys electricity beside the district heat, so
// the window opens as mixed fuels and the weighted energy counts the heat pump's electricity; once the
// user has stored a heating type of his own, the window keeps it.
TEST_F(Feby12Wiring, AHeatPumpsElectricityCountsInTheDeliveredEnergy)
{
    choose("MNUFile_new1");
    // A compressor of 1.8 kW: the pump covers part of the office's heat, district heating the rest.
    ASSERT_EQ(testing::PutLimitedHeatPumpFirst(*app, 1.8f), 1);
    app->calculate();
    Feby12CriteriaWindow& w = openFromLauncher("Meny_19");
    EXPECT_TRUE(control<QCheckBox>(w, "Blandade")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(w, "El_värmd")->isChecked());
    const double el = shownNumber(control<QLineEdit>(w, "ET_0"));
    const double fuels = shownNumber(control<QLineEdit>(w, "ET_1"));
    const double district = shownNumber(control<QLineEdit>(w, "ET_2"));
    const double cooling = shownNumber(control<QLineEdit>(w, "ET_3"));
    // The heat pump's electricity is part of the electricity: more than the building's own.
    const Primärenergi& heat = *app->heatModel();
    const double pump = heat.Energy(0, 0, 3, 1) / 1000;  // Wh/m² of floor → kWh/m²
    EXPECT_GT(pump, 1.0);
    EXPECT_GT(district, 1.0);
    EXPECT_NEAR(el - pump, feby12::DeliveredEnergy(feby12::Carrier::Electricity, {&app->resultSets().CalcResult, nullptr}),
                1e-3 * el);
    // By hand: the building's electricity but for lighting and equipment, and the pump's.
    const ResultatClass& y = app->resultSets().CalcResult;
    double building = 0;
    for (const FysikalPtr& q : {y.CoolMachWaterEl(), y.CoolMachEl(), y.FanPart(), y.ExtraEl()})
        building += (double(q->Ene(1)) + q->Ene(2)) / 1000;  // Wh/m² → kWh/m²
    EXPECT_NEAR(el / (building + pump), 1.0, 1e-4);
    const double hand = 0.8 * district + 2.5 * el + fuels + 0.4 * cooling;
    EXPECT_NEAR(w.workRecord().E_sum_, hand, 1e-4 * hand);
    EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_4")), hand, 0.05);
    // Zone III mixed fuels, over 400 m²: 63 + 5.
    EXPECT_EQ(control<QLabel>(w, "Label6_1")->text(), QStringLiteral("Max energiförbrukning är 68"));
    // The weighted energy with the lighting and equipment of the business counted as delivered
    // electricity exceeds the limit; they are the users' electricity, not the building's, and without them
    // the office with its heat pump keeps under it.
    const double business = (double(y.LightPart()->Ene(1)) + y.LightPart()->Ene(2) + y.AuxPart()->Ene(1) +
                             y.AuxPart()->Ene(2)) / 1000;  // Wh/m² → kWh/m²
    std::printf("office, heat pump first: weighted %.2f kWh/m2, with lighting and equipment %.2f, limit 68\n", hand,
                hand + 2.5 * business);
    EXPECT_GT(hand + 2.5 * business, 68);
    EXPECT_LT(hand, 68);
    // The user's own choice stands: neither box, stored with OK, opens as it was stored.
    control<QCheckBox>(w, "Blandade")->click();
    EXPECT_NEAR(w.workRecord().E_sum_, district, 1e-4);
    control<QPushButton>(w, "Ok")->click();
    openFromLauncher("Meny_19");
    EXPECT_FALSE(control<QCheckBox>(w, "Blandade")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(w, "El_värmd")->isChecked());
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        control<QCheckBox>(w, "Blandade")->setChecked(true);
        testing::SaveScreenshot(w, QStringLiteral("feby12_heat_pump_%1").arg(name.left(2)));
    }
    control<QPushButton>(w, "Cancel")->click();
}

// Unticking an Auto box leaves the figure just shown in the box, to be edited from there; the envelope
// area, the average U-value and the leakage flow show what the record holds. OK stores the figures last
// read and the station, zone and DVUT as the user's own.
TEST_F(Feby12Wiring, UntickingAnAutoBoxKeepsTheFigureJustShown)
{
    choose("MNUFile_new1");
    app->calculate();
    Feby12CriteriaWindow& w = openFromLauncher("Meny_19");
    struct Row { const char* box; const char* edit; bool keeps; };
    for (const Row& r : {Row{"AT_0", "ET_0", true}, Row{"AT_2", "ET_2", true}, Row{"AT_11", "ET_11", true},
                         Row{"AT_12", "ET_12", true}, Row{"AT_5", "ET_5", false}}) {
        SCOPED_TRACE(r.box);
        ASSERT_TRUE(control<QCheckBox>(w, r.box)->isChecked());
        const QString shown = control<QLineEdit>(w, r.edit)->text();
        control<QCheckBox>(w, r.box)->click();
        EXPECT_TRUE(control<QLineEdit>(w, r.edit)->isEnabled());
        if (r.keeps) {
            EXPECT_GT(shownNumber(control<QLineEdit>(w, r.edit)), 0);
            EXPECT_EQ(control<QLineEdit>(w, r.edit)->text(), shown);
        } else {
            EXPECT_EQ(shownNumber(control<QLineEdit>(w, r.edit)), 0);
        }
    }
    const float district = w.workRecord().E_fjv_;
    const std::int16_t station = w.workRecord().Ort_;
    EXPECT_GT(station, 0);
    control<QPushButton>(w, "Ok")->click();
    const FEBY12_PAM_Class& stored = record().Passivhus;
    EXPECT_EQ(stored.E_fjv_Auto, 0);
    EXPECT_FLOAT_EQ(stored.E_fjv_, district);
    EXPECT_EQ(stored.Ort_, station);
    EXPECT_EQ(stored.Ort_Auto, 0);
    EXPECT_EQ(stored.Klimatzon_Auto, 0);
    EXPECT_EQ(stored.DVUT_12_Auto, 0);
}

// The delivered energy of the district-heated office, against the year result at two floor areas: the
// district heat alone makes the sum of a building heated neither by electricity nor by mixed fuels;
// with mixed fuels the electricity row holds the cooling machines', fans' and extra electricity, not the
// lighting and equipment of the business, and the sum weighs the carriers 2.5, 1, 0.8 and 0.4. kWh per m²
// of floor a year.
TEST_F(Feby12Wiring, TheDeliveredEnergyIsTheYearResultsPerSquareMetreAtEveryFloorArea)
{
    choose("MNUFile_new1");
    std::map<int, double> districtAt;
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        const ResultatClass& y = app->resultSets().CalcResult;
        double el = 0;
        for (const FysikalPtr& q : {y.CoolMachWaterEl(), y.CoolMachEl(), y.FanPart(), y.ExtraEl()})
            el += (double(q->Ene(1)) + q->Ene(2)) / 1000;  // Wh/m² → kWh/m²
        const Primärenergi& heat = *app->heatModel();
        double district = 0;
        for (int u = 1; u <= heat.UnitNr; ++u)
            if (heat.Unit(u) && heat.Unit(u)->FuelNr == 1)
                district += heat.BoughtEnergy(0, 0, u) / 1000;
        ASSERT_GT(district, 1.0);
        districtAt[area] = district;
        Feby12CriteriaWindow& w = openFromLauncher("Meny_19");
        ASSERT_FALSE(control<QCheckBox>(w, "El_värmd")->isChecked());
        ASSERT_FALSE(control<QCheckBox>(w, "Blandade")->isChecked());
        EXPECT_FALSE(control<QLineEdit>(w, "ET_0")->isVisible());
        EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_2")) / district, 1.0, 1e-4);
        EXPECT_NEAR(w.workRecord().E_sum_ / district, 1.0, 1e-4);
        // The district heat alone: a plain sum.
        const Texts& t = app->settings().Language();
        EXPECT_EQ(control<QLabel>(w, "Names_4")->text(), t.Strings(9173).split(u'|').value(4));
        control<QCheckBox>(w, "Blandade")->click();
        EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_0")) / el, 1.0, 1e-4);
        const double weighted = 2.5 * el + 0.8 * district;  // no other fuel, no district cooling
        EXPECT_NEAR(w.workRecord().E_sum_ / weighted, 1.0, 1e-4);
        EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_4")), weighted, 0.051);
        // Mixed fuels: the row and the sentence of the figure say that it is weighted, and by what.
        EXPECT_EQ(control<QLabel>(w, "Names_4")->text(), t.Strings(9522));
        const QLocale l = QLocale::system();
        const QString terms = t.Strings(9523).arg(l.toString(2.5), l.toString(0.8), l.toString(0.4));
        EXPECT_TRUE(control<QLabel>(w, "Label6_3")->text().endsWith(QStringLiteral(" (") + terms + u')'))
            << control<QLabel>(w, "Label6_3")->text().toStdString();
        // Every figure of the window with the one decimal sign of the system, the weights included.
        const QString other = l.decimalPoint() == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
        const QRegularExpression mixed(QStringLiteral("\\d") + QRegularExpression::escape(other) + QStringLiteral("\\d"));
        for (int i = 0; i < 4; ++i) {
            const QString text = control<QLabel>(w, QStringLiteral("Label6_%1").arg(i).toLatin1().constData())->text();
            EXPECT_FALSE(text.contains(mixed)) << text.toStdString();
        }
        for (int i = 0; i <= 11; ++i)
            if (auto* box = w.findChild<QLineEdit*>(QStringLiteral("ET_%1").arg(i))) {
                EXPECT_FALSE(box->text().contains(mixed)) << box->text().toStdString();
            }
        control<QPushButton>(w, "Cancel")->click();
    }
    EXPECT_NEAR(districtAt[2400] / districtAt[600], 1.0, 1e-3);
}

// The type dwelling in the passive-house window, heated by district heating and then by an electric boiler
// chosen in the heat-production window, at 600 and at 2400 m²: each figure against a hand figure, kWh per m²
// of floor a year. The delivered electricity is the building's own (cooling machines, fans, extra) and the
// boiler's; the household's lighting and equipment are not delivered energy in these criteria, so the
// electrically heated dwelling is judged by its heating, hot water and fans against 25 to 29 kWh/m².
TEST_F(Feby12Wiring, TheDwellingsDeliveredEnergyAndItsLimitAsByHandForBothHeatings)
{
    for (int area : {600, 2400}) {
        for (bool electric : {false, true}) {
            SCOPED_TRACE(::testing::Message() << area << (electric ? " m2, electric boiler" : " m2, district heating"));
            if (app->activeProject().hasUnsavedChanges())
                prompt.answer(Answer::No);
            choose("MNUFile_new2");
            ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
            if (electric)
                chooseElectricBoiler();
            app->calculate();
            const ResultatClass& y = app->resultSets().CalcResult;
            const auto kwh = [](const FysikalPtr& q) { return (double(q->Ene(1)) + q->Ene(2)) / 1000; };
            const double own = kwh(y.CoolMachWaterEl()) + kwh(y.CoolMachEl()) + kwh(y.FanPart()) + kwh(y.ExtraEl());
            const double household = kwh(y.LightPart()) + kwh(y.AuxPart());
            const Primärenergi& heat = *app->heatModel();
            double units[4] = {0, 0, 0, 0};  // bought by fuel: 1 district heat, 3 electricity, 0 the rest
            for (int u = 1; u <= heat.UnitNr; ++u)
                if (const auto unit = heat.Unit(u))
                    units[unit->FuelNr == 1 || unit->FuelNr == 3 ? unit->FuelNr : 0] += heat.BoughtEnergy(0, 0, u) / 1000;
            Feby12CriteriaWindow& w = openFromLauncher("Meny_19");
            ASSERT_EQ(control<QCheckBox>(w, "El_värmd")->isChecked(), electric);
            ASSERT_FALSE(control<QCheckBox>(w, "Blandade")->isChecked());
            const int zone = control<QComboBox>(w, "Klimatzon")->currentIndex() + 1;
            ASSERT_GE(zone, 1);
            ASSERT_LE(zone, 3);
            double delivered, limit;
            if (electric) {
                ASSERT_GT(units[3], 10.0);
                delivered = own + units[3];
                EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_0")) / delivered, 1.0, 1e-4);
                limit = std::array{29, 27, 25}[std::size_t(zone - 1)] + (area > 400 ? 2 : 0);
            } else {
                ASSERT_GT(units[1], 10.0);
                delivered = units[1];
                EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_2")) / delivered, 1.0, 1e-4);
                limit = std::array{58, 54, 50}[std::size_t(zone - 1)] + (area > 400 ? 5 : 0);
            }
            EXPECT_NEAR(w.workRecord().E_sum_ / delivered, 1.0, 1e-4);
            EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_4")), delivered, 0.051);
            EXPECT_EQ(control<QLabel>(w, "Label6_1")->text(), QStringLiteral("Max energiförbrukning är %1").arg(limit));
            std::printf("%d m2 %s: zone %d, delivered %.2f kWh/m2 (program/hand %.6f; household %.2f kWh/m2 left out), "
                        "limit %.0f\n",
                        area, electric ? "electric boiler" : "district heating", zone, w.workRecord().E_sum_,
                        w.workRecord().E_sum_ / delivered, household, limit);
            control<QPushButton>(w, "Cancel")->click();
        }
    }
}

// The zero-energy window's automatic bought energies, against the year result and the heat-production
// units at two floor areas: electricity is the result's electricity plus the electric units, district
// heating the district-heating units, other fuels the rest; kWh per m² of floor a year, the same at
// every floor area of the scaled office.
// Unticking the Auto box of a bought energy keeps the figure the row shows: the sum and the balance go
// on counting it, and OK stores it as the typed value, also in a project whose record was never
// stored with a calculation (its bought energies 0 until now).
TEST_F(Feby12Wiring, UntickingABoughtEnergysAutoBoxKeepsTheFigureShown)
{
    choose("MNUFile_new1");
    app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_18"))->click();
    FEBY12_Nollenergihus& w = app->feby12Windows().zeroEnergyHouse();
    ASSERT_TRUE(w.isVisible());
    ASSERT_FLOAT_EQ(record().Nollenergihus.E_el_.Till, 0);
    const double el = shownNumber(control<QLineEdit>(w, "ET_0"));
    const double district = shownNumber(control<QLineEdit>(w, "ET_2"));
    ASSERT_GT(el, 1.0);
    const double sum = shownNumber(control<QLineEdit>(w, "ET_4"));
    control<QCheckBox>(w, "AT_0")->click();
    ASSERT_FALSE(control<QCheckBox>(w, "AT_0")->isChecked());
    EXPECT_TRUE(control<QLineEdit>(w, "ET_0")->isEnabled());
    EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_0")), el, 1e-9);
    EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_4")), sum, 1e-9);
    EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "Bal")), sum, 1e-9);
    control<QCheckBox>(w, "AT_2")->click();
    control<QPushButton>(w, "Ok")->click();
    ASSERT_FALSE(w.isVisible());
    EXPECT_EQ(record().Nollenergihus.E_el_.Till_Auto, 0);
    EXPECT_NEAR(record().Nollenergihus.E_el_.Till / el, 1.0, 1e-5);
    EXPECT_EQ(record().Nollenergihus.E_fjv_.Till_Auto, 0);
    EXPECT_NEAR(record().Nollenergihus.E_fjv_.Till / district, 1.0, 1e-5);
}

TEST_F(Feby12Wiring, TheZeroEnergyBoughtEnergiesArePerSquareMetreAtEveryFloorArea)
{
    choose("MNUFile_new1");
    std::map<int, double> districtAt;
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        const ResultatClass& y = app->resultSets().CalcResult;
        double el = 0;
        for (const FysikalPtr& q : {y.CoolMachWaterEl(), y.CoolMachEl(), y.LightPart(), y.AuxPart(), y.FanPart(), y.ExtraEl()})
            el += (double(q->Ene(1)) + q->Ene(2)) / 1000;  // Wh/m² → kWh/m²
        const Primärenergi& heat = *app->heatModel();
        double district = 0, other = 0;
        for (int u = 1; u <= heat.UnitNr; ++u) {
            if (!heat.Unit(u) || heat.Unit(u)->Use != 1)
                continue;
            const double kWh = heat.BoughtEnergy(0, 0, u) / 1000;
            (heat.Unit(u)->FuelNr == 1 ? district : heat.Unit(u)->FuelNr == 3 ? el : other) += kWh;
        }
        ASSERT_GT(district, 1.0);
        districtAt[area] = district;
        app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_18"))->click();
        FEBY12_Nollenergihus& w = app->feby12Windows().zeroEnergyHouse();
        ASSERT_TRUE(w.isVisible());
        EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_0")) / el, 1.0, 1e-4);
        EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_1")), other, 1e-4);
        EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_2")) / district, 1.0, 1e-4);
        EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_3")), 0, 1e-9);
        EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "ET_4")), el + other + district, 0.006);
        EXPECT_NEAR(shownNumber(control<QLineEdit>(w, "Bal")), el + other + district, 0.006);
        control<QPushButton>(w, "Cancel")->click();
    }
    EXPECT_NEAR(districtAt[2400] / districtAt[600], 1.0, 1e-3);
}

}  // namespace
}  // namespace kr7
