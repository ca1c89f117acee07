/*
 * Drives the real calculator window through its named widgets and checks labels, stored flows and
 * hand-over. The fixture fills one room type, and open() builds and shows a window whose callbacks
 * read and write fixture members, so a test sets area before opening and inspects day, night and
 * handOvers afterwards. Expected figures follow from 50 summer and 30 winter persons on 1000 m²
 * unless a test changes the area.
 */
#include "input/air_treatment/hyg_flow_calc_form.h"

#include "core/numbers/number_format.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class HygFlowCalcTest : public ::testing::Test {
protected:
    // One room type with 50 persons counted on the working day's summer; 30 in winter.
    HygFlowCalcTest()
    {
        loads.Ll_Max_rumstyper = 1;
        loads.Lv_diff_area(1) = 100;
        for (int p = 1; p <= 2; ++p)
            for (int s = 1; s <= 2; ++s) {
                // Day and night get the same persons, so only the season tells the flows apart.
                loads.Lv_Load(1, 5, p, s, 1) = s == 1 ? 50.0f : 30.0f;
                loads.Lv_SamEne(1, 2, p, s, 1) = 1;
            }
    }
    void open(const Texts& texts)
    {
        // Assigning replaces an earlier window, while the hand-over counter in the fixture runs
        // on.
        w = std::make_unique<HygFlowCalcForm>(texts, loads, [this] { return area; },
                                              [this](const QString& d, const QString& n) {
                                                  day = d;
                                                  night = n;
                                                  ++handOvers;
                                              });
        w->Show();
    }
    QString label(int i) const { return w->findChild<QLabel*>(QStringLiteral("ResText_%1").arg(i))->text(); }
    QRadioButton* option(int i) const { return w->findChild<QRadioButton*>(QStringLiteral("SelOption_%1").arg(i)); }
    QPushButton* button(const char* name) const { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Uses the form's own number format, so the expected text agrees with the label in its decimal
    // separator too.
    static QString two(double v) { return Format(v, QStringLiteral("0.00")); }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ProjectLoads loads;
    float area = 1000;
    QString day, night;
    int handOvers = 0;
    // Declared last and so destroyed first, while the texts and loads it refers to still exist.
    std::unique_ptr<HygFlowCalcForm> w;
};

TEST_F(HygFlowCalcTest, ShowsTheFlowsOfEachRuleUnderTheirOwnSeason)
{
    open(swedish.texts());
    // Ten litres a second a person at opening: 50 persons on 1000 m² in summer, 30 in winter.
    EXPECT_TRUE(option(2)->isChecked());
    EXPECT_TRUE(label(0).startsWith(QStringLiteral("Dag sommartid veckodagar"))) << label(0).toStdString();
    EXPECT_TRUE(label(1).startsWith(QStringLiteral("Natt sommartid veckodagar")));
    EXPECT_TRUE(label(2).startsWith(QStringLiteral("Dag vintertid veckodagar")));
    EXPECT_TRUE(label(0).contains(two(0.50)));
    // Label 3 is winter night: 30 persons * 10 l/s / 1000 m² = 0.30.
    EXPECT_TRUE(label(3).contains(two(0.30)));
    struct Case {
        int rule;
        double summer;
    };
    // Rule 0 adds the area part: (50 * 7 + 0.35 * 1000) / 1000 = 0.70; the others are persons
    // alone, such as 50 * 8 / 1000 = 0.40.
    for (const Case c : {Case{0, 0.70}, Case{1, 0.40}, Case{2, 0.50}, Case{3, 0.60}, Case{4, 0.75}}) {
        // click() sends the clicked signal that recalculates; setChecked would only move the mark.
        option(c.rule)->click();
        EXPECT_TRUE(label(0).contains(two(c.summer))) << c.rule << " " << label(0).toStdString();
        EXPECT_NEAR((*w->HygFlow())[0][0], c.summer, 1e-5) << c.rule;
    }
}

TEST_F(HygFlowCalcTest, TheRulesAndTheHandOverCarryTheCalculatorsOwnSwedishTexts)
{
    open(swedish.texts());
    const char* rules[] = {"Arbetsmiljöverket (0.35l/sm2 + 7 l/s pers)", " 8 l/spers", "10 l/spers", "12 l/spers",
                           "15 l/spers"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(option(i)->text(), QString::fromUtf8(rules[i])) << i;
    EXPECT_EQ(button("Command1")->text(), QStringLiteral("Lägg in flöden som hygirnflöden"));
    EXPECT_EQ(label(0), QStringLiteral("Dag sommartid veckodagar ger ett flöde på ") + two(0.50) + QStringLiteral(" l/sm2"));
}

TEST_F(HygFlowCalcTest, HandsTheSummerFlowsOverAndCloses)
{
    open(swedish.texts());
    option(4)->click();
    button("Command1")->click();
    EXPECT_EQ(handOvers, 1);
    // 15 * 50 / 1000 = 0.75, for both day parts since the fixture gives them equal persons.
    EXPECT_EQ(day, two(0.75));
    EXPECT_EQ(night, two(0.75));
    EXPECT_FALSE(w->isVisible());

    open(swedish.texts());
    button("Cancel")->click();
    // Still the one call from the first window: Cancel hands nothing over.
    EXPECT_EQ(handOvers, 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(HygFlowCalcTest, WithoutAFloorAreaThereIsNoFlowToHandOver)
{
    // Set before opening, because Show calculates at once.
    area = 0;
    open(swedish.texts());
    EXPECT_FALSE(w->HygFlow().has_value());
    EXPECT_TRUE(label(0).contains(QStringLiteral(" - "))) << label(0).toStdString();
    EXPECT_FALSE(button("Command1")->isEnabled());
}

TEST_F(HygFlowCalcTest, EveryTextComesFromTheLanguageFile)
{
    for (auto* language : {&swedish, &english}) {
        open(language->texts());
        const QStringList unbound = kr7::testing::UnboundTexts(*w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(*w, QStringLiteral("hyg_flow_calc_%1").arg(language == &swedish ? "sv" : "en"));
    }
}

}  // namespace
}  // namespace kr7
