#include "input/totalanalysis/calcyl_sheet.h"

#include "core/testing/locale_numbers.h"
#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "model/totalanalysis/total_analys.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// An analysis that chose two measures: 1000 kr saving 150 kr a year for 10 years, 2000 kr saving 200
// for 20, in a building that used 30 000 kWh of electricity and 60 000 of heat a year before them.
TotalAnalysClass twoChosen()
{
    TotalAnalysClass a;
    a.EnergiResult(1, 0) = 30000;
    a.EnergiResult(2, 0) = 60000;
    a.AntalÅtgärderValda = 2;
    a.kostnad(1) = 1000;
    a.kostnad(2) = 2000;
    a.Besparing(0, 1) = 150;
    a.Besparing(0, 2) = 200;
    a.Brukstid(1) = 10;
    a.Brukstid(2) = 20;
    a.ValdÅtgärd(1) = 1;
    a.ValdÅtgärd(2) = 2;
    a.setÅtgärd(1, std::make_unique<TotalAnalysÅtgärdClass>());
    a.Åtgärder.at(1)->Namn = QStringLiteral("Fönsterbyte");
    a.setÅtgärd(2, std::make_unique<TotalAnalysÅtgärdClass>());
    a.Åtgärder.at(2)->Namn = QStringLiteral("Tilläggsisolering");
    a.LägstaLönsamhetInd = 6;
    return a;
}

template <typename T>
T* child(QWidget& w, const QString& name)
{
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// A period and a service life take any length that is not negative, a rate any above -100 % a year. (A
// period of some 400 years takes the diagram's figures beyond what it can hold, and the sheet says that the
// diagram could not be drawn, as the calculator passes such an overflow on.)
TEST(CalcylSheet, AnyPeriodRateOrLifeIsTakenAndAnImpossibleOneRefused)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    kr7::testing::ScriptedPrompt prompt;
    CalcylSheet w(prompt, swedish.texts(), QStringLiteral("Svenska"), SheetOfAnalysis(twoChosen(), 600));
    w.show();
    kr7::testing::ExpectTypedValues(w, prompt,
                                    {{"DemandRentValue", -100, false},
                                     {"YearsValue", -1, false},
                                     {"DemandRentValue", 150, true},
                                     {"MyBruk_0", 201, true},
                                     {"YearsValue", 201, true}});
}

// Every number box of the sheet, on either page, refuses a number no Single holds, a number too large to
// read, "NaN" and a letter pasted into it with one message naming the box, and shows the value it had
// again on leaving: nothing becomes an infinity, nothing reaches the unexpected-error message.
TEST(CalcylSheet, EveryNumberBoxRefusesWhatNoSingleHoldsAndKeepsItsValue)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    kr7::testing::ScriptedPrompt prompt;
    CalcylSheet w(prompt, swedish.texts(), QStringLiteral("Svenska"), SheetOfAnalysis(twoChosen(), 600));
    w.show();
    auto* pages = child<QTabWidget>(w, QStringLiteral("SheetPages"));
    pages->setCurrentIndex(1);
    // The axes as typed, so that their boxes are open to the user too.
    child<QCheckBox>(w, QStringLiteral("Autoscale"))->setChecked(false);
    int boxes = 0;
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        for (QLineEdit* box : w.findChildren<QLineEdit*>()) {
            const QString name = box->objectName();
            // The names of the measures and the diagram's title are texts.
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || name.startsWith(QStringLiteral("MyName")) ||
                name == QStringLiteral("DiagramTitle"))
                continue;
            ++boxes;
            for (const char* typed : {"1e40", "-1e40", "1e400", "NaN", "x"}) {
                SCOPED_TRACE(name.toStdString() + " " + typed);
                const QString before = box->text();
                prompt.clear();
                // Pasted whole: the keystrokes on the way to "1e40" ("1e4", ten thousand years) are
                // values of their own that the sheet takes as they come.
                box->setText(QString::fromLatin1(typed));
                emit box->editingFinished();
                ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
                EXPECT_FALSE(prompt.messages().value(0).contains(QStringLiteral("oväntat"), Qt::CaseInsensitive))
                    << prompt.messages().value(0).toStdString();
                EXPECT_EQ(box->text(), before);
            }
        }
    }
    // The period, the rates, the building's energies, the annuity's figures, the axes, the font and the
    // figures of each measure row.
    EXPECT_GE(boxes, 10);
    prompt.clear();
}

// "1e40" typed key by key into a measure's service life passes "1e4", a life of ten thousand years that
// the sheet takes and recalculates as any other; the one message is the refusal of "1e40" on leaving.
// A life of three centuries is taken with no message at all.
TEST(CalcylSheet, ALifeTypedKeyByKeyPastWhatASingleHoldsIsRefusedOnceAndNothingElseIsTold)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    kr7::testing::ScriptedPrompt prompt;
    CalcylSheet w(prompt, swedish.texts(), QStringLiteral("Svenska"), SheetOfAnalysis(twoChosen(), 600));
    w.show();
    auto* life = child<QLineEdit>(w, QStringLiteral("MyBruk_0"));
    const QString before = life->text();
    prompt.clear();
    life->clear();
    kr7::testing::TypeInto(life, QStringLiteral("1e40"));
    emit life->editingFinished();
    ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(prompt.messages().value(0).contains(QStringLiteral("Diagrammet"))) << prompt.messages().value(0).toStdString();
    EXPECT_EQ(life->text(), before);
    prompt.clear();
    life->clear();
    kr7::testing::TypeInto(life, QStringLiteral("300"));
    emit life->editingFinished();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(life->text(), QStringLiteral("300"));
    prompt.clear();
}

// A sheet of the two chosen measures, opened on its diagram settings with the axes as typed.
struct SheetOnItsSettings {
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ScriptedPrompt prompt;
    CalcylSheet w{prompt, swedish.texts(), QStringLiteral("Svenska"), SheetOfAnalysis(twoChosen(), 600)};
    SheetOnItsSettings()
    {
        w.show();
        child<QTabWidget>(w, QStringLiteral("SheetPages"))->setCurrentIndex(1);
        child<QCheckBox>(w, QStringLiteral("Autoscale"))->setChecked(false);
    }
    // Each diagram in turn, none with a message.
    void everyDiagram()
    {
        auto* kind = child<QComboBox>(w, QStringLiteral("DiagramKind"));
        for (int k = 0; k < kind->count(); ++k) {
            SCOPED_TRACE(k);
            prompt.clear();
            kind->setCurrentIndex(k);
            EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        }
    }
};

// A measure's cost and saving take any amount; the diagram settings any step, position and axis end,
// an annuity share any above 0; a step that is not positive draws its axis without the grid. Every
// diagram is drawn with them, or says that it could not be.
TEST(CalcylSheet, AnyAmountStepOrPositionIsTakenAndEveryDiagramDrawsWithIt)
{
    SheetOnItsSettings t;
    CalcylSheet& w = t.w;
    kr7::testing::ExpectTypedValues(w, t.prompt,
                                    {{"MsP0", -500, true},
                                     {"MsP1", 0, true},
                                     {"MsX0", 5e12, true},
                                     {"XPos", -2e12, true},
                                     {"YposAtCurve", 3e12, true}});
    child<QTabWidget>(w, QStringLiteral("SheetPages"))->setCurrentIndex(0);
    kr7::testing::ExpectTypedValues(w, t.prompt,
                                    {{"Pt_1_0", 0.00005, true},
                                     {"Pt_1_0", 0, false},
                                     {"MyKostp_0", 2e9, true},
                                     {"MyTBesp_1", -3e9, true}});
    EXPECT_NEAR(profitability::NVal(w.sheet().measures[0].MyKostp), 2e9, 1e3);
    t.everyDiagram();
    // And on the axes the sheet scales itself.
    child<QCheckBox>(w, QStringLiteral("Autoscale"))->setChecked(true);
    t.everyDiagram();
}

// The investment and saving axes are linear: an end below 0 is taken and turns the axis over; an end
// of 0 is taken too, and the diagrams on those axes then say they cannot be drawn, with no scale.
TEST(CalcylSheet, AnAxisEndBelowZeroIsTakenAndOneOfZeroStopsTheDiagramWithItsMessage)
{
    SheetOnItsSettings t;
    CalcylSheet& w = t.w;
    kr7::testing::ExpectTypedValues(w, t.prompt, {{"MsX0", -5000, true}, {"MsX1", -800, true}});
    EXPECT_DOUBLE_EQ(profitability::NVal(w.sheet().OptionVALUE.MsX0), -5000);
    EXPECT_DOUBLE_EQ(profitability::NVal(w.sheet().OptionVALUE.MsX1), -800);
    t.everyDiagram();
    child<QComboBox>(w, QStringLiteral("DiagramKind"))->setCurrentIndex(int(profitability::CalcylDiagram::InvestmentSavings));
    t.prompt.clear();
    auto* end = child<QLineEdit>(w, QStringLiteral("MsX0"));
    kr7::testing::TypeInto(end, kr7::testing::TypedNumber(0));
    emit end->editingFinished();
    EXPECT_DOUBLE_EQ(profitability::NVal(w.sheet().OptionVALUE.MsX0), 0);
    ASSERT_EQ(t.prompt.messages().size(), 1) << t.prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(t.prompt.messages().first().startsWith(QStringLiteral("Diagrammet kunde inte ritas: Invalid procedure call")))
        << t.prompt.messages().first().toStdString();
}

// The present-value curves move a measure list typed outside the diagram back into it and keep the new
// place, which the position boxes then show: a list 2 × X0 across stands at 1.05 × X0, one below the
// axis at 0.
TEST(CalcylSheet, TheListMovedIntoThePresentValueCurvesShowsItsNewPlace)
{
    SheetOnItsSettings t;
    CalcylSheet& w = t.w;
    child<QCheckBox>(w, QStringLiteral("ShowListInGraph"))->setChecked(true);
    kr7::testing::ExpectTypedValues(w, t.prompt, {{"MsX0", 5000, true}, {"MsX1", 1000, true}, {"XPos", 10000, true},
                                                  {"YPos", -300, true}});
    child<QComboBox>(w, QStringLiteral("DiagramKind"))->setCurrentIndex(int(profitability::CalcylDiagram::SavingsValueCurves));
    EXPECT_TRUE(t.prompt.messages().isEmpty()) << t.prompt.messages().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(w.sheet().OptionVALUE.XPos, 5250);
    EXPECT_DOUBLE_EQ(w.sheet().OptionVALUE.YPos, 0);
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("XPos"))->text(), NumberFieldText(5250));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("YPos"))->text(), NumberFieldText(0));
}

// A text that is no number (beyond a Single, not a number, a letter) in an axis, font, position or period
// box is refused with a message on leaving it: the sheet keeps its value and the box shows it again.
TEST(CalcylSheet, ATextThatIsNoNumberIsRefusedAndTheSheetKeepsItsValue)
{
    SheetOnItsSettings t;
    CalcylSheet& w = t.w;
    kr7::testing::ExpectTypedValues(w, t.prompt, {{"MsX0", 5000, true}, {"Fontsize", 10, true}, {"XPos", 300, true}});
    for (const char* typed : {"1e40", "1e400", "NaN", "x"})
        for (const char* name : {"MsX0", "Fontsize", "XPos"}) {
            SCOPED_TRACE(std::string(typed) + " " + name);
            auto* box = child<QLineEdit>(w, QString::fromLatin1(name));
            const QString shown = box->text();
            t.prompt.clear();
            kr7::testing::TypeInto(box, QString::fromLatin1(typed));
            emit box->editingFinished();
            EXPECT_EQ(t.prompt.messages().size(), 1) << t.prompt.messages().join(u'|').toStdString();
            EXPECT_EQ(box->text(), shown);
        }
    EXPECT_DOUBLE_EQ(profitability::NVal(w.sheet().OptionVALUE.MsX0), 5000);
    EXPECT_DOUBLE_EQ(w.sheet().OptionVALUE.Fontsize, 10);
    EXPECT_DOUBLE_EQ(w.sheet().OptionVALUE.XPos, 300);
}

TEST(CalcylSheet, OpensOnTheChosenMeasuresAndAnEditMovesTheirPointAndRate)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    kr7::testing::ScriptedPrompt prompt;
    const TotalAnalysClass analysis = twoChosen();
    CalcylSheet w(prompt, swedish.texts(), QStringLiteral("Svenska"), SheetOfAnalysis(analysis, 600));
    w.show();
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("MyName_0"))->text(), QStringLiteral("Fönsterbyte"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("MyKostp_1"))->text(), QStringLiteral("2"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("DemandRentValue"))->text(), QStringLiteral("6"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("LV_0"))->text(), kr7::testing::InLocale("8.14"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("SumLabel_1"))->text(), kr7::testing::InLocale("3.00"));
    EXPECT_TRUE(w.calculator().ShowTexts);
    EXPECT_EQ(w.calculator().ColorMode, 0);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();

    // The first measure costs 500 kr instead: its rate rises and its point moves on the curve.
    const QImage before = child<PictureBox>(w, QStringLiteral("Picture1"))->picture().copy();
    kr7::testing::TypeInto(child<QLineEdit>(w, QStringLiteral("MyKostp_0")), QStringLiteral("0,5"));
    EXPECT_FLOAT_EQ(w.sheet().measures[0].My_Kost, 500);
    EXPECT_NE(child<QLabel>(w, QStringLiteral("LV_0"))->text(), QStringLiteral("8.14"));
    EXPECT_NE(child<PictureBox>(w, QStringLiteral("Picture1"))->picture(), before);

    // Shown in thousands, the factors follow the unit selectors.
    child<QComboBox>(w, QStringLiteral("CFC"))->setCurrentIndex(1);
    EXPECT_FLOAT_EQ(w.calculator().CFC, 0.001f);
    EXPECT_FLOAT_EQ(w.calculator().CFB, 1);

    // A life that is no number is refused with the field's name, and the sheet keeps its value.
    QLineEdit* life = child<QLineEdit>(w, QStringLiteral("MyBruk_1"));
    kr7::testing::TypeInto(life, QStringLiteral("tjugo"));
    emit life->editingFinished();
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(prompt.messages().back().contains(QStringLiteral("Livslängd [år] 2"))) << prompt.messages().back().toStdString();
    EXPECT_FLOAT_EQ(w.sheet().measures[1].MyBruk, 20);
    EXPECT_EQ(life->text(), QStringLiteral("20"));

    // Every diagram draws without a message; copy puts the picture on the clipboard.
    prompt.clear();
    QComboBox* kind = child<QComboBox>(w, QStringLiteral("DiagramKind"));
    for (int k = 0; k < kind->count(); ++k)
        kind->setCurrentIndex(k);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    kind->setCurrentIndex(6);
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("Ct_1_0"))->text(), kr7::testing::InLocale("Ränta = 8.1"));
    // The quoted diagram's period is the longest service life, 20 years, and the period box says so.
    kind->setCurrentIndex(int(profitability::CalcylDiagram::InvestmentQuotedSavings));
    EXPECT_EQ(w.sheet().YearsValue, QStringLiteral("20"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("YearsValue"))->text(), QStringLiteral("20"));
    child<QPushButton>(w, QStringLiteral("CopyDiagram"))->click();
    EXPECT_EQ(QApplication::clipboard()->image().size(), child<PictureBox>(w, QStringLiteral("Picture1"))->picture().size());
}

// The building's energies reach the sheet per m² of the floor the analysis ran on: 30 000 kWh of
// electricity and 60 000 kWh of heat a year before the measures; the first step saves 3000 kWh of
// electricity and 12 000 kWh of heat, the second 6000 kWh of heat.
TEST(CalcylSheet, TheBuildingsEnergiesArePerSquareMetreOfItsFloor)
{
    TotalAnalysClass a = twoChosen();
    a.EnergiResult(1, 0) = 30000;
    a.EnergiResult(2, 0) = 60000;
    a.EnergiBesparing(1, 1) = 3000;
    a.EnergiBesparing(2, 1) = 12000;
    a.EnergiBesparing(2, 2) = 6000;
    a.Besparing(1, 1) = 3000;
    a.Besparing(2, 1) = 9600;
    a.Besparing(3, 2) = 40;
    struct Case {
        double floor;
        double el, heat, el1, heat1, heat2;  // kWh a year per m² of floor, by hand
    };
    for (const Case& c : {Case{600, 50, 100, 5, 20, 10}, Case{2400, 12.5, 25, 1.25, 5, 2.5}}) {
        SCOPED_TRACE(c.floor);
        const profitability::CalcylSheetData s = SheetOfAnalysis(a, c.floor);
        EXPECT_DOUBLE_EQ(profitability::NVal(s.ElUseKWhM2), c.el);
        EXPECT_DOUBLE_EQ(profitability::NVal(s.HeatUseKWhM2), c.heat);
        ASSERT_EQ(s.measures.size(), 2u);
        EXPECT_FLOAT_EQ(s.measures[0].MyEBespkWhM2, float(c.el1));
        EXPECT_FLOAT_EQ(s.measures[0].MyVBespkWhM2, float(c.heat1));
        EXPECT_FLOAT_EQ(s.measures[1].MyEBespkWhM2, 0);
        EXPECT_FLOAT_EQ(s.measures[1].MyVBespkWhM2, float(c.heat2));
        // The building's own kWh and the kr by kind stay as the analysis gives them.
        EXPECT_FLOAT_EQ(s.measures[0].MyVBespkWh, 12000);
        EXPECT_FLOAT_EQ(s.measures[0].MyEBesp, 3000);
        EXPECT_FLOAT_EQ(s.measures[0].MyVBesp, 9600);
        EXPECT_FLOAT_EQ(s.measures[1].MyOBesp, 40);
    }
    // No floor gives no per-m² figure rather than a division by zero.
    const profitability::CalcylSheetData none = SheetOfAnalysis(a, 0);
    EXPECT_DOUBLE_EQ(profitability::NVal(none.ElUseKWhM2), 0);
    EXPECT_FLOAT_EQ(none.measures[0].MyVBespkWhM2, 0);

    // The window shows them in their fields and the energy diagram draws them.
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    kr7::testing::ScriptedPrompt prompt;
    CalcylSheet w(prompt, swedish.texts(), QStringLiteral("Svenska"), SheetOfAnalysis(a, 2400));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("ElUseKWhM2"))->text(), NumberFieldText(12.5));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("HeatUseKWhM2"))->text(), QStringLiteral("25"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("MyVBespkWhM2_0"))->text(), QStringLiteral("5"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("MyEBespkWhM2_0"))->text(), NumberFieldText(1.25));
    // The totals of the per-m² columns: 5 + 2.5 of heat, 1.25 of electricity.
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("SumLabel_3"))->text(), kr7::testing::InLocale("7.50"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("SumLabel_5"))->text(), kr7::testing::InLocale("1.25"));
    // The package's rate stands under the second rate in the accumulated views only.
    w.show();
    QLabel* rate = child<QLabel>(w, QStringLiteral("SumLabel_9"));
    EXPECT_FALSE(rate->isVisible());
    child<QComboBox>(w, QStringLiteral("TotalMode"))->setCurrentIndex(4);
    EXPECT_TRUE(rate->isVisible());
    EXPECT_EQ(rate->text(), profitability::NStr(w.sheet().measures[1].MyProcAccN, QLocale::system()));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("LVX_1"))->text().left(3), rate->text().left(3));
    child<QComboBox>(w, QStringLiteral("TotalMode"))->setCurrentIndex(0);
    EXPECT_FALSE(rate->isVisible());

    // The electricity savings shown in MWh/m² are the same savings: 1.25 kWh/m² reads 0.00125.
    QComboBox* unit = child<QComboBox>(w, QStringLiteral("ebespSortIn_0"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("SortLabel_3"))->text(), QStringLiteral("[kWh/m²]"));
    unit->setCurrentIndex(1);
    emit unit->activated(1);
    EXPECT_EQ(w.sheet().SOEBespData[0], 1);
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("SortLabel_3"))->text(), QStringLiteral("[MWh/m²]"));
    EXPECT_FLOAT_EQ(w.sheet().measures[0].MyEBespkWhM2, 0.00125f);
    EXPECT_FLOAT_EQ(w.sheet().measures[0].My_EBespkWhM2, 1250);  // Wh/m², as before
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("MyEBespkWhM2_0"))->text(), NumberFieldText(0.00125));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("SumLabel_5"))->text(), profitability::NStr(0.00125, QLocale::system()));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// A diagram looks the same whichever was drawn before it: the rate lines' labels on their white ground
// leave the next diagram's texts as they are.
TEST(CalcylSheet, ADiagramDoesNotDependOnTheOneBeforeIt)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    kr7::testing::ScriptedPrompt prompt;
    CalcylSheet w(prompt, swedish.texts(), QStringLiteral("Svenska"), SheetOfAnalysis(twoChosen(), 600));
    w.show();
    QComboBox* kind = child<QComboBox>(w, QStringLiteral("DiagramKind"));
    PictureBox* picture = child<PictureBox>(w, QStringLiteral("Picture1"));
    for (int k : {0, 3}) {
        kind->setCurrentIndex(k);
        const QImage first = picture->picture().copy();
        kind->setCurrentIndex(int(profitability::CalcylDiagram::RateLines));
        kind->setCurrentIndex(k);
        EXPECT_EQ(picture->picture(), first) << k;
    }
}

TEST(CalcylSheet, MeasuresAreAddedAndTheTickedOnesDeleted)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    kr7::testing::ScriptedPrompt prompt;
    CalcylSheet w(prompt, swedish.texts(), QStringLiteral("Svenska"), SheetOfAnalysis(twoChosen(), 600));
    child<QPushButton>(w, QStringLiteral("NewMeasure"))->click();
    ASSERT_EQ(w.sheet().measures.size(), 3u);
    EXPECT_NE(w.findChild<QLineEdit*>(QStringLiteral("MyName_2")), nullptr);
    QPushButton* del = child<QPushButton>(w, QStringLiteral("Command3"));
    EXPECT_FALSE(del->isEnabled());
    child<QCheckBox>(w, QStringLiteral("DelAct_0"))->setChecked(true);
    EXPECT_TRUE(del->isEnabled());
    del->click();
    ASSERT_EQ(w.sheet().measures.size(), 2u);
    EXPECT_EQ(w.sheet().measures[0].MyName, QStringLiteral("Tilläggsisolering"));

    // Deleting every measure tells once that the list is empty.
    child<QCheckBox>(w, QStringLiteral("DelAct_0"))->setChecked(true);
    child<QCheckBox>(w, QStringLiteral("DelAct_1"))->setChecked(true);
    del->click();
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Antal åtgärder är fel. Ange minst en åtgärd.")});
}

TEST(CalcylSheet, ShowsOneLanguageAndFitsTheScreen)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language{QString::fromLatin1(file)};
        kr7::testing::ScriptedPrompt prompt;
        CalcylSheet w(prompt, language.texts(), QString::fromLatin1(file).section(u'.', 0, 0), SheetOfAnalysis(twoChosen(), 600));
        w.show();
        EXPECT_LE(w.width(), 1366);
        EXPECT_LE(w.height(), 768);
        const QStringList unbound = kr7::testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w, QStringLiteral("calcyl_sheet_") + QString::fromLatin1(file).section(u'.', 0, 0));
        child<QComboBox>(w, QStringLiteral("DiagramKind"))->setCurrentIndex(3);
        kr7::testing::SaveScreenshot(w, QStringLiteral("calcyl_sheet_investment_") + QString::fromLatin1(file).section(u'.', 0, 0));
    }
}

}  // namespace
}  // namespace kr7
