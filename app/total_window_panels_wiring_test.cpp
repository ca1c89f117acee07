// The price, service-life and option panels of the total-analysis window, reached from its "Arkiv"
// menu as a user reaches them: what each shows when it opens, how its boxes lock and free each other,
// what reaches the window's copy, and how each looks in Swedish and English.
#include "app/language_choice_fixture.h"

#include "core/ui/typed_values_test_support.h"
#include "core/ui/typing_test_support.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "model/project/project_model.h"
#include "project/services/project_sections.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <cmath>
#include <functional>

namespace kr7 {
namespace {

class TotalWindowPanels : public testing::LanguageChoosingProgram {
protected:
    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    // The window from "Totalanalys" on a new project's analysis of one measure, in the language of `file`.
    // `setup` gives the program's analysis its values before the window opens.
    TotalAnalys& open(const char* file = "Svenska.cod", const std::function<void(TotalAnalysClass&)>& setup = {})
    {
        choose("MNUFile_new1");
        QString name = QString::fromLatin1(file);
        EXPECT_EQ(app->settings().Language().SetLanguage(name), 2);
        TotalAnalysClass& a = analysis();
        for (int m = 1; m <= 255; ++m)
            a.Åtgärder.release(m);
        TotalAnalysÅtgärdClass& x = a.Åtgärd(1);
        x.nr = 1;
        x.typ = 1;
        x.UnderTyp = 1;
        x.Namn = QStringLiteral("A");
        if (setup)
            setup(a);
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        EXPECT_TRUE(w.isVisible());
        return w;
    }

    void trigger(TotalAnalys& w, const char* entry)
    {
        QAction* a = w.findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_NE(a, nullptr) << entry;
        a->trigger();
    }
    QLineEdit* box(TotalAnalys& w, const QString& name) { return control<QLineEdit>(w, name); }
    QCheckBox* check(TotalAnalys& w, const QString& name) { return control<QCheckBox>(w, name); }
};

TEST_F(TotalWindowPanels, ThePricePanelShowsEachRowInTheStateOfItsStoredMode)
{
    app->settings().EnergyCostHeat = 0.65f;
    app->settings().EnergyCostElectr = 1.4f;
    app->settings().EnergyCostCool = 0.9f;
    struct Case {
        const char* what;
        std::int16_t modes[3];
        // Per row: the text shown, the field free, mode-1 box ticked/enabled, mode-2 box ticked/enabled.
        const char* text[3];
        bool field[3], one[3], oneOn[3], two[3], twoOn[3];
    };
    const Case cases[] = {
        {"new analysis", {0, 0, 0}, {"0.8", "1", "1"}, {true, true, true}, {false, false, false},
         {true, true, true}, {false, false, false}, {true, true, true}},
        // The economy's prices of now; the cooling row's mode 2 comes only from a template file.
        {"economy heat, kind electricity, kind cooling", {1, 2, 2}, {"0.65", "1", "1"}, {false, false, false},
         {true, false, false}, {true, false, false}, {false, true, true}, {false, true, true}},
        {"economy electricity and cooling", {0, 1, 1}, {"0.8", "1.4", "0.9"}, {true, false, false},
         {false, true, true}, {true, true, true}, {false, false, false}, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TotalAnalys& w = open("Svenska.cod", [&](TotalAnalysClass& a) {
            a.PrisVärme = 0.8f;
            a.PrisEl = a.PrisKyla = 1.0f;
            a.PrisVärmeVal = c.modes[0];
            a.PrisElVal = c.modes[1];
            a.PrisKylaVal = c.modes[2];
        });
        trigger(w, "MNUPriser");
        ASSERT_TRUE(control<QWidget>(w, QStringLiteral("FrameForPrices"))->isVisible());
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            QLineEdit* price = box(w, QStringLiteral("ManuellIndata_%1").arg(i));
            EXPECT_EQ(price->text(), QLocale().toString(QString::fromLatin1(c.text[i]).toDouble()));
            EXPECT_EQ(price->isEnabled(), c.field[i]);
            QCheckBox* one = check(w, QStringLiteral("UsePrice1_%1").arg(i));
            QCheckBox* two = check(w, QStringLiteral("UsePrice2_%1").arg(i));
            EXPECT_EQ(one->isChecked(), c.one[i]);
            EXPECT_EQ(one->isEnabled(), c.oneOn[i]);
            EXPECT_EQ(two->isChecked(), c.two[i]);
            EXPECT_EQ(two->isEnabled(), c.twoOn[i]);
            // District cooling has no kind in the heat-generation data.
            EXPECT_EQ(two->isVisible(), i != 2);
        }
        // Ok stores what the rows show and each row's mode.
        control<QPushButton>(w, QStringLiteral("PriceOk"))->click();
        const float stored[] = {w.workingCopy().PrisVärme, w.workingCopy().PrisEl, w.workingCopy().PrisKyla};
        const std::int16_t modes[] = {w.workingCopy().PrisVärmeVal, w.workingCopy().PrisElVal, w.workingCopy().PrisKylaVal};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(stored[i], QString::fromLatin1(c.text[i]).toFloat()) << i;
            EXPECT_EQ(modes[i], c.modes[i]) << i;
        }
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

TEST_F(TotalWindowPanels, AnEconomyPriceChangedBetweenOpeningsIsShownAndAClearedBoxKeepsTheTypedPrice)
{
    TotalAnalys& w = open();
    app->settings().EnergyCostHeat = 0.65f;
    trigger(w, "MNUPriser");
    check(w, QStringLiteral("UsePrice1_0"))->setChecked(true);
    control<QPushButton>(w, QStringLiteral("PriceOk"))->click();
    EXPECT_FLOAT_EQ(w.workingCopy().PrisVärme, 0.65f);
    // The economy's heat price of now, at the next opening, and Ok stores it.
    app->settings().EnergyCostHeat = 0.7f;
    trigger(w, "MNUPriser");
    EXPECT_EQ(box(w, QStringLiteral("ManuellIndata_0"))->text(), QLocale().toString(0.7));
    control<QPushButton>(w, QStringLiteral("PriceOk"))->click();
    EXPECT_FLOAT_EQ(w.workingCopy().PrisVärme, 0.7f);
    // Clearing the box frees the field with the economy price in it; a typed price is then the row's own.
    trigger(w, "MNUPriser");
    check(w, QStringLiteral("UsePrice1_0"))->setChecked(false);
    QLineEdit* heat = box(w, QStringLiteral("ManuellIndata_0"));
    EXPECT_TRUE(heat->isEnabled());
    EXPECT_TRUE(check(w, QStringLiteral("UsePrice2_0"))->isEnabled());
    EXPECT_EQ(heat->text(), QLocale().toString(0.7));
    heat->setText(QStringLiteral("1,25"));
    control<QPushButton>(w, QStringLiteral("PriceOk"))->click();
    EXPECT_FLOAT_EQ(w.workingCopy().PrisVärme, 1.25f);
    EXPECT_EQ(w.workingCopy().PrisVärmeVal, 0);
    trigger(w, "MNUPriser");
    EXPECT_EQ(heat->text(), QLocale().toString(1.25));
    // Cancel after edits stores nothing, and the next opening shows what is stored.
    check(w, QStringLiteral("UsePrice2_1"))->setChecked(true);
    control<QPushButton>(w, QStringLiteral("PriceCancel"))->click();
    EXPECT_FALSE(control<QWidget>(w, QStringLiteral("FrameForPrices"))->isVisible());
    EXPECT_EQ(w.workingCopy().PrisElVal, 0);
    trigger(w, "MNUPriser");
    EXPECT_FALSE(check(w, QStringLiteral("UsePrice2_1"))->isChecked());
    EXPECT_TRUE(box(w, QStringLiteral("ManuellIndata_1"))->isEnabled());
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    EXPECT_FLOAT_EQ(analysis().PrisVärme, 0.8f);
}

TEST_F(TotalWindowPanels, TheServiceLifeCountLaysOutTheRowsAndIsKeptBetweenOneAndTwentyFive)
{
    TotalAnalys& w = open();
    trigger(w, "MNUBrukstioder");
    QLineEdit* count = box(w, QStringLiteral("AntalBrukstiderLabelText"));
    auto shownRows = [&] {
        int n = 0;
        for (int r = 0; r < 25; ++r)
            n += control<QLabel>(w, QStringLiteral("BrukstidLabel_%1").arg(r))->isVisible() ? 1 : 0;
        return n;
    };
    auto rightHeads = [&] { return control<QLabel>(w, QStringLiteral("DescLabel1_1"))->isVisible(); };
    // A new analysis: three classes of 15, 30 and 40 years, the left heads only.
    EXPECT_EQ(count->text(), QStringLiteral("3"));
    EXPECT_EQ(shownRows(), 3);
    EXPECT_FALSE(rightHeads());
    EXPECT_TRUE(control<QLabel>(w, QStringLiteral("DescLabel2_0"))->isVisible());
    const char* years[] = {"15", "30", "40"};
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(box(w, QStringLiteral("BrukstiderÅrText_%1").arg(r))->text(), QString::fromLatin1(years[r]));
    struct Step {
        const char* typed;  // nullptr: the button
        const char* button;
        const char* shown;
        int rows;
        bool right;
    };
    const Step steps[] = {
        {"13", nullptr, "13", 13, true},   {"12", nullptr, "12", 12, false}, {"0", nullptr, "1", 1, false},
        {"-4", nullptr, "1", 1, false},    {"30", nullptr, "25", 25, true},  {nullptr, "AntalBrukstiderAdd", "25", 25, true},
        {"1", nullptr, "1", 1, false},     {nullptr, "AntalBrukstiderSub", "1", 1, false},
        {nullptr, "AntalBrukstiderAdd", "2", 2, false},
        // A comma is the decimal sign, and the count is the nearest whole number.
        {"3,6", nullptr, "3,6", 4, false}, {"2.5", nullptr, "2.5", 2, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed ? s.typed : s.button);
        if (s.typed)
            count->setText(QString::fromLatin1(s.typed));
        else
            control<QPushButton>(w, QString::fromLatin1(s.button))->click();
        EXPECT_EQ(count->text(), QString::fromLatin1(s.shown));
        EXPECT_EQ(shownRows(), s.rows);
        EXPECT_EQ(rightHeads(), s.right);
    }
    // Ok stores the count the rows show: 2.5 is two classes.
    control<QPushButton>(w, QStringLiteral("BrukstidsOk"))->click();
    EXPECT_EQ(w.workingCopy().AntalBrukstider, 2);
    // "Cancel" leaves the analysis as it was, and the next opening shows what is stored.
    trigger(w, "MNUBrukstioder");
    box(w, QStringLiteral("BrukstiderÅrText_0"))->setText(QStringLiteral("22"));
    count->setText(QStringLiteral("5"));
    control<QPushButton>(w, QStringLiteral("BrukstidsCancel"))->click();
    EXPECT_FALSE(control<QWidget>(w, QStringLiteral("BrukstiderFrame"))->isVisible());
    EXPECT_EQ(w.workingCopy().AntalBrukstider, 2);
    EXPECT_FLOAT_EQ(w.workingCopy().BrukstidsTid(1), 15);
    trigger(w, "MNUBrukstioder");
    EXPECT_EQ(count->text(), QStringLiteral("2"));
    EXPECT_EQ(box(w, QStringLiteral("BrukstiderÅrText_0"))->text(), QStringLiteral("15"));
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

TEST_F(TotalWindowPanels, TheOptionPanelShowsTheStoredRatesAndKeepsEveryEditInTheCopy)
{
    // Stored rates: a ticked row with its rate and the short caption, a cleared row with the long one.
    TotalAnalys& w = open("Svenska.cod", [](TotalAnalysClass& a) {
        a.LägstaLönsamhetInd = 3;
        a.LägstaLönsamhetVärme = 2.5f;
        a.TaVärmeSist = 0;
        a.SolarArea = 999999;
    });
    trigger(w, "MNUOptions");
    ASSERT_TRUE(control<QWidget>(w, QStringLiteral("Options"))->isVisible());
    EXPECT_TRUE(check(w, QStringLiteral("LowestRentAct_0"))->isChecked());
    EXPECT_EQ(check(w, QStringLiteral("LowestRentAct_0"))->text(), QStringLiteral("Utför inte åtgärd med ränta lägre än "));
    EXPECT_EQ(box(w, QStringLiteral("LowestRent_0"))->text(), QStringLiteral("3"));
    EXPECT_TRUE(box(w, QStringLiteral("LowestRent_0"))->isVisible());
    EXPECT_EQ(check(w, QStringLiteral("LowestRentAct_1"))->text(),
              QStringLiteral("Bryt analys vid ränta (för all åtgärder) lägre än ett visst värde (större än 0)"));
    EXPECT_FALSE(control<QLabel>(w, QStringLiteral("LowestRentLabel_1"))->isVisible());
    // The heat rows stand only while the heat measures are calculated last, a cleared row with its field at 0.
    for (int i = 2; i < 4; ++i) {
        EXPECT_FALSE(check(w, QStringLiteral("LowestRentAct_%1").arg(i))->isVisible());
        EXPECT_FALSE(box(w, QStringLiteral("LowestRent_%1").arg(i))->isVisible());
    }
    check(w, QStringLiteral("SplitHeat"))->setChecked(true);
    for (int i = 2; i < 4; ++i) {
        EXPECT_TRUE(check(w, QStringLiteral("LowestRentAct_%1").arg(i))->isVisible());
        EXPECT_TRUE(box(w, QStringLiteral("LowestRent_%1").arg(i))->isVisible());
        EXPECT_TRUE(control<QLabel>(w, QStringLiteral("LowestRentLabel_%1").arg(i))->isVisible());
    }
    EXPECT_EQ(box(w, QStringLiteral("LowestRent_2"))->text(), QStringLiteral("0"));
    EXPECT_EQ(check(w, QStringLiteral("LowestRentAct_2"))->text(),
              QStringLiteral("Utför inte värmeåtgärd vid ränta lägre än ett visst värde (större än 0)"));
    EXPECT_EQ(box(w, QStringLiteral("LowestRent_3"))->text(), QLocale().toString(2.5));
    box(w, QStringLiteral("LowestRent_3"))->setText(QStringLiteral("1,5"));
    EXPECT_FLOAT_EQ(w.workingCopy().LägstaLönsamhetVärme, 1.5f);
    check(w, QStringLiteral("LowestRentAct_3"))->setChecked(false);
    EXPECT_FLOAT_EQ(w.workingCopy().LägstaLönsamhetVärme, 0.0f);
    // The roof area of the building in m² is the solar area while only the roof is used; clearing the
    // box leaves it as the typed area.
    app->project().building.Kr_Roof(0) = 480;
    QLineEdit* area = box(w, QStringLiteral("SolfångarArea"));
    EXPECT_FLOAT_EQ(w.workingCopy().SolarArea, 999999);
    check(w, QStringLiteral("SolfångarAreaRoof"))->setChecked(true);
    EXPECT_EQ(area->text(), QStringLiteral("480"));
    EXPECT_FLOAT_EQ(w.workingCopy().SolarArea, 480);
    check(w, QStringLiteral("SolfångarAreaRoof"))->setChecked(false);
    EXPECT_TRUE(area->isEnabled());
    EXPECT_EQ(area->text(), QStringLiteral("480"));
    EXPECT_EQ(w.workingCopy().SolarAreaRoof, 0);
    area->setText(QStringLiteral("120,5"));
    EXPECT_FLOAT_EQ(w.workingCopy().SolarArea, 120.5f);
    // Hiding the panel keeps every edit; opening it again shows the controls as they were left.
    control<QPushButton>(w, QStringLiteral("OptionCancel"))->click();
    EXPECT_FALSE(control<QWidget>(w, QStringLiteral("Options"))->isVisible());
    trigger(w, "MNUOptions");
    EXPECT_EQ(area->text(), QStringLiteral("120,5"));
    EXPECT_TRUE(check(w, QStringLiteral("SplitHeat"))->isChecked());
    EXPECT_EQ(w.workingCopy().LägstaLönsamhetInd, 3);
    // The window's Avbryt drops them with the copy.
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    EXPECT_FLOAT_EQ(analysis().SolarArea, 999999);
    EXPECT_EQ(analysis().TaVärmeSist, 0);
}

// A stop rate is stored as typed however large, a negative one too (1500 %, -2000 %), and the panel hides
// without a word; a text that is no number, or a negative solar area, is named when the panel is hidden.
// A service life of any length that is not negative and a price of any size, a negative one too, are
// stored as typed.
TEST_F(TotalWindowPanels, AnyServiceLifeAndPriceIsStoredAsTyped)
{
    TotalAnalys& w = open();
    trigger(w, "MNUBrukstioder");
    box(w, QStringLiteral("BrukstiderÅrText_0"))->setText(testing::TypedNumber(1500));
    prompt.clear();
    control<QPushButton>(w, QStringLiteral("BrukstidsOk"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(w.workingCopy().BrukstidsTid(1), 1500);
    trigger(w, "MNUPriser");
    check(w, QStringLiteral("UsePrice1_0"))->setChecked(false);
    box(w, QStringLiteral("ManuellIndata_0"))->setText(testing::TypedNumber(-2e6));
    control<QPushButton>(w, QStringLiteral("PriceOk"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(w.workingCopy().PrisVärme, -2e6f);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

TEST_F(TotalWindowPanels, AnyStopRateIsStoredAsTypedAndTheAreaCannotBeNegative)
{
    TotalAnalys& w = open("Svenska.cod", [](TotalAnalysClass& a) {
        a.LägstaLönsamhetInd = 3;
        a.LägstaLönsamhet = 4;
    });
    trigger(w, "MNUOptions");
    box(w, QStringLiteral("LowestRent_0"))->setText(QStringLiteral("1500"));
    box(w, QStringLiteral("LowestRent_1"))->setText(QStringLiteral("-2000"));
    prompt.clear();
    control<QPushButton>(w, QStringLiteral("OptionCancel"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(control<QWidget>(w, QStringLiteral("Options"))->isVisible());
    EXPECT_FLOAT_EQ(w.workingCopy().LägstaLönsamhetInd, 1500);
    EXPECT_FLOAT_EQ(w.workingCopy().LägstaLönsamhet, -2000);
    for (auto [name, bad] : {std::pair{"LowestRent_0", "abc"}, std::pair{"SolfångarArea", "-5"}}) {
        SCOPED_TRACE(name);
        trigger(w, "MNUOptions");
        const QString before = box(w, QString::fromUtf8(name))->text();
        box(w, QString::fromUtf8(name))->setText(QString::fromLatin1(bad));
        prompt.clear();
        control<QPushButton>(w, QStringLiteral("OptionCancel"))->click();
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_TRUE(control<QWidget>(w, QStringLiteral("Options"))->isVisible());
        box(w, QString::fromUtf8(name))->setText(before);
        control<QPushButton>(w, QStringLiteral("OptionCancel"))->click();
    }
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// A count, a service life or a price that no Single holds, or that is no number, is named in a message
// of the field and nothing of the panel reaches the copy: the box shows its value again and the panel
// stays open. A count beyond 25, however large, is 25.
TEST_F(TotalWindowPanels, ACountLifeOrPriceNoSingleHoldsIsNamedAndTheOldValueKept)
{
    TotalAnalys& w = open();
    struct Case {
        const char* typed;
        bool refused;
    };
    const Case cases[] = {{"1e40", true}, {"1e400", true}, {"-1E400", true}, {"NaN", true}, {"x", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The years of the first class and the count of classes.
        for (const char* name : {"BrukstiderÅrText_0", "AntalBrukstiderLabelText"}) {
            SCOPED_TRACE(name);
            trigger(w, "MNUBrukstioder");
            QLineEdit* b = box(w, QString::fromUtf8(name));
            const QString before = b->text();
            b->setText(QString::fromLatin1(c.typed));
            const bool countOfBigNumber = QByteArray(name) == "AntalBrukstiderLabelText" && QByteArray(c.typed) == "1e40";
            if (countOfBigNumber) {
                // Read as a number of classes it is more than 25: the box shows 25, and Ok keeps the
                // classes of different years, 15, 30, 40 and the 0 of the rows a new analysis leaves empty.
                EXPECT_EQ(b->text(), QStringLiteral("25"));
            }
            prompt.clear();
            control<QPushButton>(w, QStringLiteral("BrukstidsOk"))->click();
            if (countOfBigNumber) {
                EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
                EXPECT_EQ(w.workingCopy().AntalBrukstider, 4);
                trigger(w, "MNUBrukstioder");
                box(w, QString::fromUtf8(name))->setText(QStringLiteral("3"));
                control<QPushButton>(w, QStringLiteral("BrukstidsOk"))->click();
                continue;
            }
            ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
            EXPECT_TRUE(prompt.messages().value(0).contains(QStringLiteral("Livslängd")) ||
                        prompt.messages().value(0).contains(QStringLiteral("Antal möjliga livslängder")))
                << prompt.messages().value(0).toStdString();
            EXPECT_TRUE(control<QWidget>(w, QStringLiteral("BrukstiderFrame"))->isVisible());
            EXPECT_EQ(b->text(), before);
            EXPECT_EQ(w.workingCopy().AntalBrukstider, 3);
            EXPECT_FLOAT_EQ(w.workingCopy().BrukstidsTid(1), 15);
            control<QPushButton>(w, QStringLiteral("BrukstidsCancel"))->click();
        }
        // The typed heat price.
        trigger(w, "MNUPriser");
        QLineEdit* price = box(w, QStringLiteral("ManuellIndata_0"));
        ASSERT_TRUE(price->isEnabled());
        const QString before = price->text();
        price->setText(QString::fromLatin1(c.typed));
        prompt.clear();
        control<QPushButton>(w, QStringLiteral("PriceOk"))->click();
        ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(prompt.messages().value(0).contains(QStringLiteral("Pris för värme"))) << prompt.messages().value(0).toStdString();
        EXPECT_TRUE(control<QWidget>(w, QStringLiteral("FrameForPrices"))->isVisible());
        EXPECT_EQ(price->text(), before);
        EXPECT_FLOAT_EQ(w.workingCopy().PrisVärme, 0.8f);
        EXPECT_TRUE(std::isfinite(w.workingCopy().PrisEl));
        control<QPushButton>(w, QStringLiteral("PriceCancel"))->click();
    }
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// Typed key by key, "1e40" passes through "1e4", which the option panel takes into the copy as it comes;
// leaving the box refuses "1e40" and the copy holds the rate and the area of before again.
TEST_F(TotalWindowPanels, ARateOrAreaTypedKeyByKeyPastWhatASingleHoldsGivesTheCopyItsValueBack)
{
    TotalAnalys& w = open("Svenska.cod", [](TotalAnalysClass& a) { a.LägstaLönsamhet = 4; });
    trigger(w, "MNUOptions");
    QLineEdit* rate = box(w, QStringLiteral("LowestRent_1"));
    QLineEdit* area = box(w, QStringLiteral("SolfångarArea"));
    area->setText(QStringLiteral("120"));
    emit area->editingFinished();
    for (const char* typed : {"1e40", "-1e40", "1e400"}) {
        SCOPED_TRACE(typed);
        for (QLineEdit* b : {rate, area}) {
            const QString before = b->text();
            b->clear();
            testing::TypeInto(b, QString::fromLatin1(typed));
            prompt.clear();
            emit b->editingFinished();
            EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
            EXPECT_EQ(b->text(), before);
        }
        EXPECT_FLOAT_EQ(w.workingCopy().LägstaLönsamhet, 4.0f);
        EXPECT_FLOAT_EQ(w.workingCopy().SolarArea, 120.0f);
    }
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

class TotalWindowPanelsInLanguage : public TotalWindowPanels, public ::testing::WithParamInterface<const char*> {};

// Every text of the three panels is one of the language's own, none is cut off, and the window with a
// panel open fits a 1366 × 768 screen.
TEST_P(TotalWindowPanelsInLanguage, ThePanelsSpeakTheLanguageAndFitTheScreen)
{
    // Every row of the option panel shown, one ticked.
    TotalAnalys& w = open(GetParam(), [](TotalAnalysClass& a) {
        a.LägstaLönsamhet = 4;
        a.TaVärmeSist = 1;
    });
    const Texts& texts = app->settings().Language();
    struct Panel {
        const char* entry;
        const char* frame;
    };
    for (const Panel& p : {Panel{"MNUPriser", "FrameForPrices"}, Panel{"MNUBrukstioder", "BrukstiderFrame"},
                           Panel{"MNUOptions", "Options"}}) {
        SCOPED_TRACE(p.entry);
        trigger(w, p.entry);
        if (std::string(p.entry) == "MNUBrukstioder")
            box(w, QStringLiteral("AntalBrukstiderLabelText"))->setText(QStringLiteral("25"));
        QWidget* frame = control<QWidget>(w, QString::fromLatin1(p.frame));
        ASSERT_TRUE(frame->isVisible());
        for (int i = 0; i < 100 && w.windowHandle() && !w.windowHandle()->isExposed(); ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        QApplication::processEvents();
        EXPECT_TRUE(kr7::testing::UnboundTexts(*frame, texts).isEmpty())
            << kr7::testing::UnboundTexts(*frame, texts).join(u'|').toStdString();
        EXPECT_LE(w.frameGeometry().width(), 1366);
        EXPECT_LE(w.frameGeometry().height(), 768);
        // Nothing of the panel is cut off: each shown control has the room its text needs and stands
        // inside the panel.
        for (QWidget* c : frame->findChildren<QWidget*>()) {
            if (!c->isVisible() || (!qobject_cast<QLabel*>(c) && !qobject_cast<QAbstractButton*>(c)))
                continue;
            // The colour swatches carry no text.
            const auto* button = qobject_cast<QAbstractButton*>(c);
            if (!button || !button->text().isEmpty()) {
                EXPECT_GE(c->width(), c->minimumSizeHint().width()) << c->objectName().toStdString();
            }
            const QRect inFrame(c->mapTo(frame, QPoint(0, 0)), c->size());
            EXPECT_TRUE(frame->rect().contains(inFrame)) << c->objectName().toStdString();
        }
        kr7::testing::SaveScreenGrab(
            w, QStringLiteral("total_%1_%2").arg(QString::fromLatin1(p.frame), QString::fromLatin1(GetParam()).left(2)));
    }
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

INSTANTIATE_TEST_SUITE_P(Languages, TotalWindowPanelsInLanguage, ::testing::Values("Svenska.cod", "English.cod"));

}  // namespace
}  // namespace kr7
