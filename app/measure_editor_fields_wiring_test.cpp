// The measure editor's value fields, its effect texts and its text panel, reached as the user reaches
// them: "Totalanalys", then "Lägg till", a measure of the list or a favourite package.
#include "app/language_choice_fixture.h"
#include "app/measure_editor_fixture.h"
#include "app/total_analysis_office.h"
#include "app/wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/totalanalysis/measure_editor.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "project/services/project_sections.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>

namespace kr7 {
namespace {

class MeasureEditorFields : public testing::MeasureEditorProgram {
protected:
    template <typename T>
    T* at(TotalAnalysÅtgärd& e, const QString& name) { return control<T>(e, name); }

    void choose(TotalAnalysÅtgärd& e, int type, int sub)
    {
        at<QComboBox>(e, QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(type - 1);
        at<QComboBox>(e, QStringLiteral("SubTypeCombo_%1").arg(type - 1))->setCurrentIndex(sub - 1);
    }
    using WiredProgram::choose;
};

// The value boxes store what they show: box 1 as typed, the other boxes as numbers, the unit lists and
// the kind list as their positions.
TEST_F(MeasureEditorFields, EachFieldStoresItsValueInItsOwnForm)
{
    TotalAnalys& w = newWindow({QStringLiteral("A")});
    TotalAnalysÅtgärd& e = add(w);
    const auto value = [&e](int n) { return e.Åtgärd().DataText(n); };

    // The manual screen.
    choose(e, 1, 1);
    at<QLineEdit>(e, QStringLiteral("DataText_1_0"))->setText(QStringLiteral("2,5"));
    EXPECT_EQ(value(1), QStringLiteral("2,5")) << "box 1 keeps what was typed";
    at<QLineEdit>(e, QStringLiteral("DataText_3_0"))->setText(QStringLiteral("2,5"));
    EXPECT_EQ(value(3), local("2.5"));
    EXPECT_EQ(at<QLineEdit>(e, QStringLiteral("DataText_3_0"))->text(), QStringLiteral("2,5")) << "the box keeps it too";
    at<QComboBox>(e, QStringLiteral("DataList_3_0"))->setCurrentIndex(2);
    EXPECT_EQ(at<QComboBox>(e, QStringLiteral("DataList_3_0"))->currentText(), QStringLiteral("kWh/m².år"));
    EXPECT_EQ(value(7), QStringLiteral("2"));
    at<QComboBox>(e, QStringLiteral("DataList_1_0"))->setCurrentIndex(1);
    EXPECT_EQ(value(5), QStringLiteral("1"));
    at<QComboBox>(e, QStringLiteral("DataList_2_0"))->setCurrentIndex(-1);
    EXPECT_EQ(value(6), QStringLiteral("-1")) << "no unit chosen";

    // The lighting screen has eight boxes.
    choose(e, 7, 1);
    const struct {
        const char* typed;
        const char* stored;
    } numbers[] = {{"12abc", "12"}, {"", "0"}, {"abc", "0"}, {"-0,25", "-0.25"}, {"1e3", "1000"}};
    for (const auto& c : numbers) {
        at<QLineEdit>(e, QStringLiteral("DataText_4_6"))->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(value(4), local(c.stored)) << c.typed;
    }
    at<QLineEdit>(e, QStringLiteral("DataText_8_6"))->setText(QStringLiteral("0,7"));
    EXPECT_EQ(value(8), local("0.7"));

    // The climate-control screen's kind of fan-power change: a number only for a new value or a per cent.
    choose(e, 6, 2);
    QComboBox* kind = at<QComboBox>(e, QStringLiteral("DataListSort_2_5"));
    ASSERT_TRUE(kind->isVisible());
    EXPECT_EQ(kind->itemText(2), QStringLiteral("minskning enligt flödesminskning"));
    const struct {
        int position;
        bool box;
    } kinds[] = {{2, false}, {3, true}, {1, false}, {0, true}};
    for (const auto& c : kinds) {
        kind->setCurrentIndex(c.position);
        EXPECT_EQ(at<QLineEdit>(e, QStringLiteral("DataText_2_5"))->isVisible(), c.box) << c.position;
        EXPECT_EQ(value(4), QString::number(c.position));
    }
    at<QPushButton>(e, QStringLiteral("Cancel"))->click();
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// Every new measure starts at the investment of 100, also the second one the same editor opens.
TEST_F(MeasureEditorFields, EachNewMeasureStartsAtTheSameInvestment)
{
    TotalAnalys& w = newWindow({QStringLiteral("A")});
    for (int k = 1; k <= 2; ++k) {
        TotalAnalysÅtgärd& e = add(w);
        EXPECT_EQ(at<QLineEdit>(e, QStringLiteral("ÅKostnad"))->text(), QStringLiteral("100")) << k;
        EXPECT_FLOAT_EQ(e.Åtgärd().kostnad, 100.0f) << k;
        at<QPushButton>(e, QStringLiteral("Ok"))->click();
        EXPECT_FLOAT_EQ(w.workingCopy().Åtgärder.at(k + 1)->kostnad, 100.0f) << k;
    }
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// A number too large to be held is no value of a measure: a data box refuses it with a message and
// shows the measure's value again, the cost and share boxes take it while typed and their check
// refuses it on Ok, and the measure opens again as it was.
TEST_F(MeasureEditorFields, ANumberTooLargeToBeHeldIsRefusedAndTheMeasureOpensAgain)
{
    TotalAnalys& w = newWindow({QStringLiteral("A")});
    TotalAnalysÅtgärd& e = add(w);
    choose(e, 2, 1);
    QLineEdit* first = at<QLineEdit>(e, QStringLiteral("DataText_1_1"));
    first->setText(QStringLiteral("0,5"));
    ASSERT_EQ(e.Åtgärd().DataText(1), QStringLiteral("0,5"));
    QLineEdit* second = at<QLineEdit>(e, QStringLiteral("DataText_2_1"));
    second->setText(QStringLiteral("0,1"));
    const QString secondStored = e.Åtgärd().DataText(2);
    // A number the analysis could not hold as the Single it reads ("1e40") is refused as well as one no double holds.
    for (const char* typed : {"1e999", "-1E400", "1,5e999", "1e40", "-3,5e38"}) {
        SCOPED_TRACE(typed);
        prompt.clear();
        first->setText(QString::fromLatin1(typed));
        EXPECT_EQ(e.Åtgärd().DataText(1), QStringLiteral("0,5"));
        EXPECT_EQ(first->text(), QStringLiteral("0,5"));
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_TRUE(prompt.messages()[0].contains(QStringLiteral("för stort"))) << prompt.messages()[0].toStdString();
        prompt.clear();
        second->setText(QString::fromLatin1(typed));
        EXPECT_EQ(e.Åtgärd().DataText(2), secondStored);
        EXPECT_EQ(prompt.messages().size(), 1);
    }
    prompt.clear();
    at<QLineEdit>(e, QStringLiteral("ÅKostnad"))->setText(QStringLiteral("1e999"));
    EXPECT_TRUE(prompt.messages().isEmpty()) << "typing reads no value yet";
    at<QPushButton>(e, QStringLiteral("Ok"))->click();
    EXPECT_TRUE(e.isVisible()) << "the investment's check refuses it";
    EXPECT_FALSE(prompt.messages().isEmpty());
    at<QLineEdit>(e, QStringLiteral("ÅKostnad"))->setText(QStringLiteral("100"));
    prompt.clear();
    at<QPushButton>(e, QStringLiteral("Ok"))->click();
    ASSERT_FALSE(e.isVisible()) << prompt.messages().join(u'|').toStdString();
    TotalAnalysÅtgärd& again = edit(w, 1);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(at<QLineEdit>(again, QStringLiteral("DataText_1_1"))->text(), local("0.5"));
    at<QPushButton>(again, QStringLiteral("Cancel"))->click();
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// The running cost priced per treated area follows the area as the investment does: after a value
// that sizes a solar installation, and after the share of the building.
// A measure whose stored value is a number too large to read (a file written elsewhere) opens: its
// effect text reads the value as the boxes show it, not through the error trap.
TEST_F(MeasureEditorFields, AStoredValueTooLargeToReadStillOpensTheMeasure)
{
    TotalAnalys& w = newWindow({QStringLiteral("A")});
    TotalAnalysÅtgärdClass& m = *w.workingCopy().Åtgärder.at(1);
    for (int type : {2, 3, 4}) {
        SCOPED_TRACE(type);
        m.typ = static_cast<std::int16_t>(type);
        m.UnderTyp = 1;
        m.setData(1, QStringLiteral("1e400"));
        m.setData(2, QStringLiteral("1e400"));
        TotalAnalysÅtgärd& e = edit(w, 0);
        EXPECT_TRUE(e.isVisible());
        at<QPushButton>(e, QStringLiteral("Cancel"))->click();
    }
}

// A solar measure whose stored size is a number too large to read opens too: its treated area reads the
// value as the box shows it (0), cancelling keeps the stored text and OK stores what the box showed.
TEST_F(MeasureEditorFields, AStoredSolarSizeTooLargeToReadStillOpensTheMeasure)
{
    TotalAnalys& w = newWindow({QStringLiteral("A")});
    for (int type : {13, 14}) {
        for (int sub : {1, 2}) {
            for (const char* button : {"Cancel", "Ok"}) {
                SCOPED_TRACE(QStringLiteral("%1.%2 %3").arg(type).arg(sub).arg(QLatin1String(button)).toStdString());
                TotalAnalysÅtgärdClass& m = *w.workingCopy().Åtgärder.at(1);
                m.typ = static_cast<std::int16_t>(type);
                m.UnderTyp = static_cast<std::int16_t>(sub);
                m.setData(1, QStringLiteral("1e400"));
                // The cells' export and no-negative choices are read from the measure's values 2 and 3.
                m.setData(2, QStringLiteral("1e400"));
                m.setData(3, QStringLiteral("1e400"));
                TotalAnalysÅtgärd& e = edit(w, 0);
                EXPECT_TRUE(e.isVisible());
                EXPECT_FLOAT_EQ(e.Åtgärd().ÅtgärdadArea, 0.0f);
                const QString shown = at<QLineEdit>(e, QStringLiteral("DataText_1_%1").arg(type - 1))->text();
                EXPECT_EQ(shown, QStringLiteral("0"));
                at<QPushButton>(e, QString::fromLatin1(button))->click();
                EXPECT_FALSE(e.isVisible());
                // Cancel keeps the stored text; OK stores what the box showed.
                EXPECT_EQ(w.workingCopy().Åtgärder.at(1)->Data(1), button[0] == 'C' ? QStringLiteral("1e400") : shown);
                prompt.clear();
            }
        }
    }
}

// The summary of a measure whose stored values are numbers too large to read shows while the pointer
// rests on its label, the values read as the boxes show them, not through the error trap.
TEST_F(MeasureEditorFields, TheSummaryOfAStoredValueTooLargeToReadStillShows)
{
    TotalAnalys& w = newWindow({QStringLiteral("A")});
    for (int type : {1, 2, 3, 13, 14}) {
        SCOPED_TRACE(type);
        TotalAnalysÅtgärdClass& m = *w.workingCopy().Åtgärder.at(1);
        m.typ = static_cast<std::int16_t>(type);
        m.UnderTyp = 1;
        for (int k = 1; k <= 7; ++k)
            m.setData(k, QStringLiteral("1e400"));
        TotalAnalysÅtgärd& e = edit(w, 0);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(at<QLabel>(e, QStringLiteral("Print_Test")), &enter);
        EXPECT_TRUE(at<QLabel>(e, QStringLiteral("Info_Screen_TextR"))->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(at<QLabel>(e, QStringLiteral("Print_Test")), &leave);
        at<QPushButton>(e, QStringLiteral("Cancel"))->click();
        prompt.clear();
    }
}

// A cost, a group's set-up cost or a detail of any size a measure holds is taken as typed: a large
// building's investment runs into thousands of millions of kronor, and no value of these boxes is
// impossible.
TEST_F(MeasureEditorFields, ACostGroupCostOrDetailOfAnySizeIsStoredAsTyped)
{
    TotalAnalys& w = newWindow({QStringLiteral("A")});
    TotalAnalysÅtgärd& e = add(w);
    choose(e, 13, 1);
    at<QLineEdit>(e, QStringLiteral("ÅKostnad"))->setText(QStringLiteral("5000000000000"));
    at<QLineEdit>(e, QStringLiteral("DKostnad"))->setText(QStringLiteral("-3000000000000"));

    at<QComboBox>(e, QStringLiteral("Grupp_0"))->setCurrentIndex(1);
    at<QPushButton>(e, QStringLiteral("GruppChance_0"))->click();
    at<QLineEdit>(e, QStringLiteral("GruppÄndringKostnad"))->setText(QStringLiteral("2000000000000"));
    prompt.clear();
    at<QPushButton>(e, QStringLiteral("GruppÄndringOk"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();

    at<QCheckBox>(e, QStringLiteral("Detajed_indata"))->setChecked(true);
    at<QPushButton>(e, QStringLiteral("Detalj"))->click();
    at<QPushButton>(e, QStringLiteral("DetaljSet"))->click();
    at<QLineEdit>(e, QStringLiteral("DetaljData_1"))->setText(QStringLiteral("4000000000"));
    prompt.clear();
    at<QPushButton>(e, QStringLiteral("DetaljOk"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(e.Åtgärd().Detalj(2), 4e9f);

    prompt.clear();
    at<QPushButton>(e, QStringLiteral("Ok"))->click();
    ASSERT_FALSE(e.isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    const TotalAnalysClass& a = w.workingCopy();
    const TotalAnalysÅtgärdClass& m = *a.Åtgärder.at(a.AntalÅtgärder);
    EXPECT_FLOAT_EQ(m.kostnad, 5e12f);
    EXPECT_FLOAT_EQ(m.DriftKostnad, -3e12f);
    EXPECT_FLOAT_EQ(m.Detalj(2), 4e9f);
    EXPECT_FLOAT_EQ(a.GruppKostnad(1, 1), 2e12f);
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

TEST_F(MeasureEditorFields, TheCostTotalsFollowTheTreatedArea)
{
    TotalAnalys& w = newWindow({QStringLiteral("A")});
    TotalAnalysÅtgärd& e = add(w);
    QLabel* investment = at<QLabel>(e, QStringLiteral("ÅKostnadLabel"));
    QLabel* running = at<QLabel>(e, QStringLiteral("DKostLabel"));
    choose(e, 13, 1);
    at<QComboBox>(e, QStringLiteral("KostnadSortVal"))->setCurrentIndex(10);  // kr/m² solceller/solfångare
    at<QComboBox>(e, QStringLiteral("DKostList"))->setCurrentIndex(7);        // kr/år.m² arbetad area
    at<QLineEdit>(e, QStringLiteral("DKostnad"))->setText(QStringLiteral("10"));
    at<QLineEdit>(e, QStringLiteral("ÅKostnad"))->setText(QStringLiteral("4000"));
    const struct {
        const char* area;
        const char* invested;  // 4000 kr/m² × area / 1000, kkr
        const char* yearly;    // 10 kr/år·m² × area / 1000, kkr a year
    } cases[] = {{"40", "160.0", "0.4"}, {"60", "240.0", "0.6"}};
    for (const auto& c : cases) {
        at<QLineEdit>(e, QStringLiteral("DataText_1_12"))->setText(QString::fromUtf8(c.area));
        EXPECT_EQ(investment->text(), local((std::string("= ") + c.invested + " kkr (" + c.area + "m²)").c_str()));
        EXPECT_EQ(running->text(), local((std::string("= ") + c.yearly + " kkr/år (" + c.area + "m²)").c_str()));
    }
    // The share of the building halves the treated facade.
    choose(e, 2, 1);
    at<QComboBox>(e, QStringLiteral("DKostList"))->setCurrentIndex(7);
    const auto area = [running] {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\(([0-9]+)m²\\)$")).match(running->text());
        EXPECT_TRUE(m.hasMatch()) << running->text().toStdString();
        return m.captured(1).toDouble();
    };
    const double whole = area();
    ASSERT_GT(whole, 10);
    at<QLineEdit>(e, QStringLiteral("Andel"))->setText(QStringLiteral("0,5"));
    EXPECT_NEAR(area(), whole / 2, 0.6);
    at<QPushButton>(e, QStringLiteral("Cancel"))->click();
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// A stored measure opens with its own cost units and share, shows its door effect on that share and
// keeps on Ok what the editor does not show; a new measure has the units of its own.
TEST_F(MeasureEditorFields, AStoredMeasureOpensWithItsUnitsAndItsEffectOnItsShare)
{
    language("Svenska.cod");
    choose("MNUFile_new1");
    for (int k = 0; k < 4; ++k)
        app->project().building.Kr_PortUVal(k) = 2.0f;
    testing::SetNamedMeasures(analysis(), {QStringLiteral("Dörrar"), QStringLiteral("B")});
    TotalAnalysÅtgärdClass& doors = *analysis().Åtgärder.at(1);
    doors.typ = 17;
    doors.UnderTyp = 1;
    doors.setData(1, QStringLiteral("1.2"));
    doors.Andel = 0.5f;
    doors.KostnadSort = 4;
    doors.DriftKostnadSort = 7;
    doors.DayAction = 1;  // read from a file; the editor does not show it
    choose("MNU_Total");
    TotalAnalys& w = app->totalAnalysisWindow();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TotalAnalysÅtgärd& e = edit(w, 0);
        EXPECT_EQ(at<QComboBox>(e, QStringLiteral("DKostList"))->currentIndex(), 7);
        EXPECT_EQ(at<QComboBox>(e, QStringLiteral("KostnadSortVal"))->currentIndex(), 4);
        EXPECT_EQ(at<QLineEdit>(e, QStringLiteral("Andel"))->text(), local("0.5"));
        // 0.5 × 1.2 + 0.5 × 2.0 = 1.6 W/m²·°C on every facade
        for (int f = 1; f <= 4; ++f)
            EXPECT_EQ(at<QLabel>(e, QStringLiteral("Label_Info_%1_16").arg(f))->text(), local("Uvärde=1.60")) << f;
        at<QPushButton>(e, QStringLiteral("Ok"))->click();
        const TotalAnalysÅtgärdClass& stored = *w.workingCopy().Åtgärder.at(1);
        EXPECT_EQ(stored.DriftKostnadSort, 7);
        EXPECT_EQ(stored.KostnadSort, 4);
        EXPECT_FLOAT_EQ(stored.Andel, 0.5f);
        EXPECT_FLOAT_EQ(stored.DayAction, 1.0f);
        // The other measure in between, so that the editor's boxes show another measure's values.
        at<QPushButton>(edit(w, 1), QStringLiteral("Cancel"))->click();
    }
    // A share typed in the editor is the one stored.
    TotalAnalysÅtgärd& again = edit(w, 0);
    at<QLineEdit>(again, QStringLiteral("Andel"))->setText(QStringLiteral("0,25"));
    at<QPushButton>(again, QStringLiteral("Ok"))->click();
    EXPECT_FLOAT_EQ(w.workingCopy().Åtgärder.at(1)->Andel, 0.25f);
    TotalAnalysÅtgärd& fresh = add(w);
    EXPECT_EQ(at<QComboBox>(fresh, QStringLiteral("DKostList"))->currentIndex(), 1);
    EXPECT_EQ(fresh.Åtgärd().DriftKostnadSort, 1);
    at<QPushButton>(fresh, QStringLiteral("Cancel"))->click();
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// The file of a climate-control system names the measure after type, sub-type and file while the
// automatic name is ticked, and changes only the file otherwise.
TEST_F(MeasureEditorFields, TheSystemFileNamesTheMeasureOnlyWithTheAutomaticName)
{
    TotalAnalys& w = newWindow({QStringLiteral("Ventilation")});
    TotalAnalysÅtgärd& e = edit(w, 0);
    choose(e, 6, 1);
    QLineEdit* name = at<QLineEdit>(e, QStringLiteral("Namn"));
    QLineEdit* file = at<QLineEdit>(e, QStringLiteral("TextText_1_5"));
    ASSERT_TRUE(file->isVisible());
    at<QCheckBox>(e, QStringLiteral("AutoName"))->setChecked(false);
    name->setText(QStringLiteral("Eget namn"));
    file->setText(QStringLiteral("/tmp/system/FTX gammal.krs"));
    EXPECT_EQ(e.Åtgärd().DataText(1), QStringLiteral("/tmp/system/FTX gammal.krs"));
    EXPECT_EQ(name->text(), QStringLiteral("Eget namn"));
    at<QCheckBox>(e, QStringLiteral("AutoName"))->setChecked(true);
    file->setText(QStringLiteral("/tmp/system/FTX ny.krs"));
    EXPECT_EQ(name->text(), QStringLiteral("Åtgärder på klimathållningssystem Byte av ventilationssystem FTX ny"));
    EXPECT_EQ(e.Åtgärd().Namn, name->text());
    EXPECT_EQ(e.Åtgärd().DataText(1), QStringLiteral("/tmp/system/FTX ny.krs"));
    at<QPushButton>(e, QStringLiteral("Ok"))->click();
    EXPECT_EQ(w.workingCopy().Åtgärder.at(1)->DataText(1), QStringLiteral("/tmp/system/FTX ny.krs"));
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// The period boxes store their state and rebuild the screen; the solar-cell export box stores its
// inverted coding and rebuilds nothing.
TEST_F(MeasureEditorFields, TheCheckBoxesStoreTheirStateAndTheScreensFollow)
{
    TotalAnalys& w = newWindow({QStringLiteral("A")});
    TotalAnalysÅtgärd& e = add(w);
    const auto value = [&e](int n) { return e.Åtgärd().DataText(n); };

    choose(e, 7, 1);
    QCheckBox* periods = at<QCheckBox>(e, QStringLiteral("DataCheck_6"));
    EXPECT_EQ(periods->text(), QStringLiteral("Sommar/Vinter eller Vardag/helg"));
    EXPECT_EQ(at<QCheckBox>(e, QStringLiteral("DataCheck_2_6"))->text(),
              QStringLiteral("Olika för Sommar,Vinter ,Vardag och helg"));
    const QString before = at<QLabel>(e, QStringLiteral("DataLabel_1_6"))->text();
    periods->setChecked(true);
    EXPECT_EQ(value(9), QStringLiteral("1"));
    EXPECT_EQ(value(10), QStringLiteral("0")) << "the second box as it stands";
    EXPECT_NE(at<QLabel>(e, QStringLiteral("DataLabel_1_6"))->text(), before) << "the screen was rebuilt";
    EXPECT_TRUE(at<QLabel>(e, QStringLiteral("DataLabel_1_6"))->text().contains(QStringLiteral("vardag")));
    periods->setChecked(false);
    EXPECT_EQ(value(9), QStringLiteral("0"));
    EXPECT_EQ(at<QLabel>(e, QStringLiteral("DataLabel_1_6"))->text(), before);

    choose(e, 10, 1);
    QCheckBox* days = at<QCheckBox>(e, QStringLiteral("DataCheck_9"));
    EXPECT_EQ(days->text(), QStringLiteral("Olika temperaturer vardag helg"));
    EXPECT_FALSE(at<QLabel>(e, QStringLiteral("HelgL_9"))->isVisible());
    days->setChecked(true);
    EXPECT_EQ(value(7), QStringLiteral("1"));
    EXPECT_TRUE(at<QLabel>(e, QStringLiteral("HelgL_9"))->isVisible()) << "the holiday column";
    EXPECT_TRUE(at<QLineEdit>(e, QStringLiteral("DataText_2_9"))->isVisible());

    choose(e, 14, 1);
    QCheckBox* export_ = at<QCheckBox>(e, QStringLiteral("DataCheck_1_13"));
    EXPECT_EQ(export_->text(), QStringLiteral("Möjlighet finns att exportera el vid överskott"));
    at<QLineEdit>(e, QStringLiteral("DataText_1_13"))->setText(QStringLiteral("40"));
    export_->setChecked(true);
    EXPECT_EQ(value(2), QStringLiteral("0"));
    EXPECT_EQ(at<QLineEdit>(e, QStringLiteral("DataText_1_13"))->text(), QStringLiteral("40")) << "nothing rebuilt";
    export_->setChecked(false);
    EXPECT_EQ(value(2), QStringLiteral("1"));
    at<QPushButton>(e, QStringLiteral("Cancel"))->click();
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// The effect texts compare the measure with the building's present values (W/m²·°C for the U-values,
// air changes per hour for the leakage); the hand calculations are in the table.
TEST_F(MeasureEditorFields, TheEffectTextsShowTheOldAndTheNewValuesInBothLanguages)
{
    choose("MNUFile_new1");
    envelope::BuildingValues& b = app->project().building;
    b.Kr_Wall(0, 2) = 0.40f;
    b.Kr_Window(0, 2) = 2.90f;
    b.Kr_Roof(2) = 0.40f;
    b.Kr_Base(2) = 0.30f;
    b.Kr_Leaking = 0.50f;
    b.Kr_Leaking2 = 0.90f;
    const struct {
        const char* file;
        int type, sub;
        int box;  // the value box typed into
        const char* typed;
        const char* label;
        const char* shown;
    } cases[] = {
        // 0.5 × 0.40 = 0.20
        {"Svenska.cod", 2, 1, 1, "0,5", "HjälpText_1_1", "Gammalt uvärde är 0.40 [W/m²·°C] Nytt uvärde blir 0.20 [W/m²·°C]"},
        // 1 / (1/0.2 + 1/0.40) = 0.133
        {"Svenska.cod", 2, 2, 1, "0.2", "HjälpText_1_1", "Gammalt uvärde är 0.40 [W/m²·°C] Nytt uvärde blir 0.13 [W/m²·°C]"},
        // an empty box reads 0, guarded to 1E-5: 1 / (1E5 + 2.5) = 0.00001
        {"Svenska.cod", 2, 2, 1, "", "HjälpText_1_1", "Gammalt uvärde är 0.40 [W/m²·°C] Nytt uvärde blir 0.00 [W/m²·°C]"},
        {"Svenska.cod", 2, 3, 1, "0,18", "HjälpText_1_1", "Gammalt uvärde är 0.40 [W/m²·°C] Nytt uvärde blir 0.18 [W/m²·°C]"},
        // R = 0.100 m / 0.037 W/m·°C = 2.70 m²·°C/W, layer 1/R = 0.370, new 1 / (2.70 + 2.5) = 0.192
        {"Svenska.cod", 2, 5, 1, "100", "HjälpText_1_1",
         "Gammalt uvärde är 0.40 [W/m²·°C] Nytt(addera 0.370 blir 0.19 [W/m²·°C]"},
        // (1 − 25/100) × 0.40 = 0.30
        {"Svenska.cod", 4, 4, 1, "25", "Hjälptext_3", "Gammalt uvärde är 0.40 [W/m²·°C] Nytt uvärde blir 0.30 [W/m²·°C]"},
        // 0.5 × 0.30 = 0.15
        {"Svenska.cod", 5, 1, 1, "0,5", "Hjälptext_4", "Gammalt uvärde är 0.30 [W/m²·°C] Nytt uvärde blir 0.15 [W/m²·°C]"},
        // the new windows' U-value is value 2
        {"Svenska.cod", 3, 1, 2, "1.1", "Hjälptext_2", "Gammalt uvärde är 2.90 [W/m²·°C] Nytt uvärde blir 1.10 [W/m²·°C]"},
        // 0.50 − 0.1 = 0.40 and 0.90 − 0.1 = 0.80
        {"Svenska.cod", 16, 2, 1, "0.1", "Hjälptext_15",
         "Gammalt läckage är 0.50 [oms/tim] Nytt läckage blir 0.40 [oms/tim] \n"
         "Gammalt läckage är vid stor tempdiff 0.90 [oms/tim] Nytt läckage blir här blir 0.80 [oms/tim] "},
        // 0.8 × 0.50 and 0.8 × 0.90
        {"Svenska.cod", 16, 4, 1, "20", "Hjälptext_15",
         "Gammalt läckage är 0.50 [oms/tim] Nytt läckage blir 0.40 [oms/tim] \n"
         "Gammalt läckage är vid stor tempdiff 0.90 [oms/tim] Nytt läckage blir här blir 0.72 [oms/tim] "},
        {"Svenska.cod", 14, 1, 1, "40", "Hjälptext_13", " "},
        {"English.cod", 2, 1, 1, "0,5", "HjälpText_1_1",
         "The old U-value is 0.40 [W/m²·°C] The new U-value is 0.20 [W/m²·°C]"},
        {"English.cod", 2, 5, 1, "100", "HjälpText_1_1",
         "The old U-value is 0.40 [W/m²·°C] The new one (adding a layer of U-value 0.370) is 0.19 [W/m²·°C]"},
        {"English.cod", 16, 1, 1, "0,8", "Hjälptext_15",
         "The old leakage is 0.50 [ach] The new leakage is 0.40 [ach] \n"
         "The old leakage at a large temperature difference is 0.90 [ach] The new leakage here is 0.72 [ach] "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " type " + std::to_string(c.type) + " sub " + std::to_string(c.sub));
        language(c.file);
        TotalAnalys& w = window({QStringLiteral("A")});
        TotalAnalysÅtgärd& e = add(w);
        choose(e, c.type, c.sub);
        QLineEdit* box = at<QLineEdit>(e, QStringLiteral("DataText_%1_%2").arg(c.box).arg(c.type - 1));
        // From another text, so that the box really changes.
        box->setText(QStringLiteral("7"));
        box->setText(QString::fromUtf8(c.typed));
        QLabel* label = at<QLabel>(e, QString::fromUtf8(c.label));
        EXPECT_EQ(label->text(), local(c.shown));
        EXPECT_TRUE(label->isVisible());
        if (c.type == 2) {
            EXPECT_TRUE(at<QLabel>(e, QStringLiteral("HjälpText_2_1"))->text().isEmpty());
        }
        // Nothing of the building changes, and the measure keeps only what was typed.
        EXPECT_FLOAT_EQ(b.Kr_Wall(0, 2), 0.40f);
        EXPECT_FLOAT_EQ(b.Kr_Leaking, 0.50f);
        at<QPushButton>(e, QStringLiteral("Cancel"))->click();
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

// Types without an effect text leave their screen's help line as the set-up left it.
TEST_F(MeasureEditorFields, TypesWithoutAnEffectTextTouchNoLabel)
{
    TotalAnalys& w = newWindow({QStringLiteral("A")});
    TotalAnalysÅtgärd& e = add(w);
    for (int type : {1, 7, 8, 9, 10, 15}) {
        choose(e, type, 1);
        QLabel* help = at<QLabel>(e, QStringLiteral("Hjälptext_%1").arg(type - 1));
        const QString before = help->text();
        at<QLineEdit>(e, QStringLiteral("DataText_1_%1").arg(type - 1))->setText(QStringLiteral("3"));
        at<QLineEdit>(e, QStringLiteral("DataText_2_%1").arg(type - 1))->setText(QStringLiteral("4"));
        EXPECT_EQ(help->text(), before) << type;
    }
    at<QPushButton>(e, QStringLiteral("Cancel"))->click();
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// The area of a solar installation sized by its share of the last calculation's demand, at two floor
// areas: collectors from the hot water (Wh/m² × m² / 1000 = kWh a year, 500 kWh a year per m² of
// collector), cells from the electricity (kWh a year, 100 kWh a year per m² of cells).
TEST_F(MeasureEditorFields, TheSolarAreaTextFollowsTheFloorAreaAndTheShare)
{
    language("Svenska.cod");
    double collectors600 = 0, cells600 = 0;
    for (const float floor : {600.0f, 2400.0f}) {
        SCOPED_TRACE(floor);
        choose("MNUFile_new1");
        app->project().building.Kr_Totalyta = floor;
        app->calculate();
        ASSERT_TRUE(app->isCalculated());
        const ResultatClass& year = app->resultSets().CalcResult;
        const double hotWater = double(year.HotWater()->Ene(1)) + double(year.HotWater()->Ene(2));  // Wh/m² of floor
        const double el = double(year.ElTotal()->Ene(1)) + double(year.ElTotal()->Ene(2));          // Wh/m² of floor
        ASSERT_GT(hotWater, 0);
        ASSERT_GT(el, 0);
        const auto area = [](QLabel* label) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("^Ytan blir för denna byggnad ([0-9]+) m²$")).match(label->text());
            EXPECT_TRUE(m.hasMatch()) << label->text().toStdString();
            return m.captured(1).toDouble();
        };

        // The standard package's solar heating covers 70 % of the hot water.
        TotalAnalys& w = window({QStringLiteral("A")});
        QAction* favourite = w.findChild<QAction*>(QStringLiteral("mnuSubItem_0"));
        ASSERT_NE(favourite, nullptr);
        favourite->trigger();
        TotalAnalysÅtgärd& solar = edit(w, 11);
        ASSERT_EQ(solar.Åtgärd().typ, 13);
        ASSERT_EQ(solar.Åtgärd().UnderTyp, 2);
        const double collectors = hotWater * floor / 1000 / 500 * 0.70;
        EXPECT_NEAR(area(at<QLabel>(solar, QStringLiteral("Hjälptext_12"))), collectors, 0.5);
        // Half the share of the building, half the area.
        at<QLineEdit>(solar, QStringLiteral("Andel"))->setText(QStringLiteral("0,5"));
        at<QLineEdit>(solar, QStringLiteral("DataText_1_12"))->setText(QStringLiteral("50"));
        EXPECT_NEAR(area(at<QLabel>(solar, QStringLiteral("Hjälptext_12"))), hotWater * floor / 1000 / 500 * 0.50 * 0.5, 0.5);
        at<QPushButton>(solar, QStringLiteral("Cancel"))->click();

        TotalAnalysÅtgärd& cell = add(w);
        choose(cell, 14, 2);
        at<QLineEdit>(cell, QStringLiteral("DataText_1_13"))->setText(QStringLiteral("20"));
        const double cellArea = el * floor / 1000 * 0.20 / 100;
        EXPECT_NEAR(area(at<QLabel>(cell, QStringLiteral("Hjälptext_13"))), cellArea, 0.5);
        at<QPushButton>(cell, QStringLiteral("Cancel"))->click();
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
        // Program / hand, within the rounding of the shown whole m².
        std::printf("floor %.0f m2: hot water %.1f Wh/m2, collectors %.2f m2; electricity %.1f Wh/m2, cells %.2f m2\n",
                    double(floor), hotWater, collectors, el, cellArea);
        if (floor == 600.0f) {
            collectors600 = collectors;
            cells600 = cellArea;
        } else {
            EXPECT_GT(collectors, collectors600 * 3.9) << "four times the floor, about four times the hot water";
            EXPECT_GT(cellArea, cells600 * 3.0);
        }
    }
}

// The text panel shows the measure's name and description for copying; the copies never change the
// measure.
TEST_F(MeasureEditorFields, TheTextPanelCopiesItsBoxesAndLeavesTheMeasureAlone)
{
    TotalAnalys& w = newWindow({QStringLiteral("Tilläggsisolering"), QStringLiteral("B")});
    w.workingCopy().Åtgärder.at(1)->Beskrivning = QStringLiteral("Vind 200 mm");
    TotalAnalysÅtgärd& e = edit(w, 0);
    QPushButton* imp = at<QPushButton>(e, QStringLiteral("Imp"));
    QWidget* panel = at<QWidget>(e, QStringLiteral("TextViewer"));
    EXPECT_EQ(imp->text(), QStringLiteral("Imp"));
    EXPECT_TRUE(imp->isVisible());
    EXPECT_FALSE(panel->isVisible()) << "hidden until opened";
    imp->click();
    EXPECT_TRUE(panel->isVisible());
    QLineEdit* name = at<QLineEdit>(e, QStringLiteral("TextViewerText_0"));
    QLineEdit* middle = at<QLineEdit>(e, QStringLiteral("TextViewerText_1"));
    QLineEdit* description = at<QLineEdit>(e, QStringLiteral("TextViewerText_2"));
    EXPECT_EQ(name->text(), QStringLiteral("Tilläggsisolering"));
    EXPECT_EQ(middle->text(), QStringLiteral("Text2"));
    EXPECT_EQ(description->text(), QStringLiteral("Vind 200 mm"));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(at<QPushButton>(e, QStringLiteral("CopyT_%1").arg(k))->text(), QStringLiteral("Kopiera"));
    EXPECT_EQ(at<QPushButton>(e, QStringLiteral("OkApop"))->text(), QStringLiteral("Ok"));

    // An edited name goes to the clipboard only.
    name->setText(QStringLiteral("Isolering av vinden"));
    at<QPushButton>(e, QStringLiteral("CopyT_0"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Isolering av vinden"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(e.Åtgärd().Namn, QStringLiteral("Tilläggsisolering"));
    EXPECT_EQ(at<QLineEdit>(e, QStringLiteral("Namn"))->text(), QStringLiteral("Tilläggsisolering"));

    // Opened again: name and description afresh, the middle box as the user left it.
    middle->setText(QStringLiteral("egen"));
    imp->click();
    EXPECT_EQ(name->text(), QStringLiteral("Tilläggsisolering"));
    at<QPushButton>(e, QStringLiteral("CopyT_1"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("egen"));
    EXPECT_FALSE(panel->isVisible());
    imp->click();
    at<QPushButton>(e, QStringLiteral("CopyT_2"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Vind 200 mm"));
    imp->click();
    at<QPushButton>(e, QStringLiteral("OkApop"))->click();
    EXPECT_FALSE(panel->isVisible());
    at<QPushButton>(e, QStringLiteral("Ok"))->click();
    EXPECT_EQ(w.workingCopy().Åtgärder.at(1)->Namn, QStringLiteral("Tilläggsisolering"));
    EXPECT_EQ(w.workingCopy().Åtgärder.at(1)->Beskrivning, QStringLiteral("Vind 200 mm"));

    // A new measure has no description: its copy leaves the clipboard empty.
    TotalAnalysÅtgärd& fresh = add(w);
    at<QPushButton>(fresh, QStringLiteral("Imp"))->click();
    EXPECT_TRUE(at<QLineEdit>(fresh, QStringLiteral("TextViewerText_2"))->text().isEmpty());
    EXPECT_EQ(at<QLineEdit>(fresh, QStringLiteral("TextViewerText_1"))->text(), QStringLiteral("egen"))
        << "the middle box keeps what the user typed";
    at<QPushButton>(fresh, QStringLiteral("CopyT_2"))->click();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    at<QPushButton>(fresh, QStringLiteral("Cancel"))->click();
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// Pictures of the editor with its effect texts and its text panel, in Swedish and English, for looking
// at; each speaks one language.
TEST_F(MeasureEditorFields, TheEffectTextsAndTheTextPanelSpeakOneLanguage)
{
    choose("MNUFile_new1");
    app->project().building.Kr_Wall(0, 2) = 0.40f;
    app->project().building.Kr_Leaking = 0.50f;
    app->project().building.Kr_Leaking2 = 0.90f;
    for (const char* file : {"Svenska", "English"}) {
        // As the user changes it: the windows made before follow.
        chooseLanguage(QString::fromLatin1(file));
        const QString tag = QString::fromLatin1(file).left(2);
        TotalAnalys& w = window({QStringLiteral("A")});
        TotalAnalysÅtgärd& e = add(w);
        e.resize(1366, 740);
        const auto look = [&](const QString& shot) {
            QApplication::processEvents();
            const QStringList unbound = testing::UnboundTexts(e, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << file << " " << shot.toStdString() << ": " << unbound.join(u'|').toStdString();
            testing::SaveScreenGrab(e, QStringLiteral("measure_fields_%1_%2").arg(tag, shot));
        };
        choose(e, 2, 5);
        at<QLineEdit>(e, QStringLiteral("DataText_1_1"))->setText(QStringLiteral("100"));
        look(QStringLiteral("facade"));
        choose(e, 16, 1);
        at<QLineEdit>(e, QStringLiteral("DataText_1_15"))->setText(QStringLiteral("0,8"));
        look(QStringLiteral("sealing"));
        choose(e, 17, 1);
        at<QLineEdit>(e, QStringLiteral("DataText_1_16"))->setText(QStringLiteral("1,2"));
        look(QStringLiteral("doors"));
        at<QPushButton>(e, QStringLiteral("Imp"))->click();
        look(QStringLiteral("texts"));
        at<QPushButton>(e, QStringLiteral("OkApop"))->click();
        at<QPushButton>(e, QStringLiteral("Cancel"))->click();
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

}  // namespace
}  // namespace kr7
