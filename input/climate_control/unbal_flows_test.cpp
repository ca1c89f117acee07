#include "input/climate_control/unbal_flows.h"

#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/form_translation.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct UnbalFlowsTest : ::testing::Test {
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    const Texts& t = english.texts();
    kr7::testing::ScriptedPrompt prompt;

    static QLineEdit* box(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    static QString label(QWidget& w, const char* name) { return w.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QString result(double eta, int reference) const
    {
        return t.Strings(7590) + Format(eta, QStringLiteral("0.0")) + QStringLiteral("% ") + t.Strings(7591) +
               QStringLiteral(" ") + t.Strings(reference);
    }
};

TEST_F(UnbalFlowsTest, TheEfficiencyAtUnbalancedFlowsIsReferredToTheLargerFlow)
{
    UnbalFlows w(prompt, t);
    w.Show();
    // Balanced at the defaults: the efficiency as entered, referred to the supply air.
    EXPECT_EQ(label(w, "reslab"), result(80, 7588));
    EXPECT_EQ(label(w, "Label3"), QStringLiteral("% ") + t.Strings(7592) + QStringLiteral(" 5 l/s m²"));
    struct Case { const char* supply; const char* exhaust; const char* eff; double eta; int reference; };
    // R = 0.5, N = 4: 100 (1 - e^4) / (1 - 2 e^4) = 49.5; a difference of 0.0001 is no difference; a
    // flow of 1 % or less of the other gives nothing; beyond the exponential's range the limit 100 R.
    for (const Case& c : {Case{"5", "10", "80", 49.5, 7589}, Case{"5", "5.00005", "70", 70, 7589},
                          Case{"10", "0.1", "80", 0, 7588}, Case{"0", "3", "80", 0, 7589},
                          Case{"2", "5", "99.8", 40, 7589}, Case{"4", "5", "99.95", 80, 7589}}) {
        box(w, "SF")->setText(QString::fromLatin1(c.supply));
        box(w, "EF")->setText(QString::fromLatin1(c.exhaust));
        box(w, "Eff")->setText(QString::fromLatin1(c.eff));
        EXPECT_EQ(label(w, "reslab"), result(c.eta, c.reference)) << c.supply << " " << c.exhaust << " " << c.eff;
    }
    // The unit only labels the flows.
    box(w, "SF")->setText("5");
    box(w, "EF")->setText("10");
    box(w, "Eff")->setText("80");
    w.findChild<QComboBox*>("SelSortMinFlow")->setCurrentIndex(7);
    EXPECT_EQ(label(w, "reslab"), result(49.5, 7589));
    EXPECT_EQ(label(w, "Label2"), QStringLiteral("m³/h"));
    EXPECT_EQ(label(w, "Label3"), QStringLiteral("% ") + t.Strings(7592) + QStringLiteral(" 10 m³/h"));
    // Letters read as no number; a number too large to hold stops nothing; the next opening starts from
    // the defaults.
    box(w, "Eff")->setText("abc");
    EXPECT_EQ(label(w, "reslab"), result(0, 7589));
    box(w, "Eff")->setText("80");
    prompt.clear();
    EXPECT_NO_THROW(box(w, "SF")->setText("1e400"));
    EXPECT_NO_THROW(box(w, "SF")->setText("1e300"));
    EXPECT_EQ(label(w, "reslab"), result(0, 7588));
    w.findChild<QPushButton*>("ok")->click();
    EXPECT_FALSE(w.isVisible());
    w.Show();
    EXPECT_EQ(box(w, "SF")->text(), "5");
    EXPECT_EQ(label(w, "reslab"), result(80, 7588));
}

TEST_F(UnbalFlowsTest, ShownAgainWhileOpenItKeepsItsInputsAndAfterClosingStartsFromTheDefaults)
{
    UnbalFlows w(prompt, t);
    w.Show();
    box(w, "SF")->setText(QStringLiteral("7"));
    w.Show();
    EXPECT_EQ(box(w, "SF")->text(), QStringLiteral("7"));
    w.close();
    w.Show();
    EXPECT_EQ(box(w, "SF")->text(), QStringLiteral("5"));
}

// A typed text that is no number a Single holds is refused when the box is left: a message naming the
// box, and the box and the result keep the last number.
TEST_F(UnbalFlowsTest, EachBoxRefusesWhatIsNoNumberAndKeepsItsLastOne)
{
    UnbalFlows w(prompt, t);
    w.Show();
    for (const char* name : {"SF", "EF", "Eff"}) {
        QLineEdit* b = box(w, name);
        const QString before = b->text();
        for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
            prompt.clear();
            kr7::testing::TypeInto(b, QString::fromLatin1(typed));
            emit b->editingFinished();
            ASSERT_EQ(prompt.messages().size(), 1) << name << " " << typed;
            const int field = QLatin1String(name) == QLatin1String("SF") ? 7588 : QLatin1String(name) == QLatin1String("EF") ? 7589 : 3258;
            EXPECT_TRUE(prompt.messages()[0].contains(t.Strings(field))) << prompt.messages()[0].toStdString();
            EXPECT_EQ(b->text(), before) << name << " " << typed;
            EXPECT_EQ(label(w, "reslab"), result(80, 7588)) << name << " " << typed;
        }
    }
    // A number is taken as typed, a negative one too: the larger and the smaller flow are picked before
    // their signs go, so 5 and -10 count as balanced.
    for (const auto& [typed, eta] : {std::pair{"10", 49.5}, std::pair{"-10", 80.0}}) {
        prompt.clear();
        kr7::testing::TypeInto(box(w, "EF"), QString::fromLatin1(typed));
        emit box(w, "EF")->editingFinished();
        EXPECT_TRUE(prompt.messages().isEmpty()) << typed;
        EXPECT_EQ(label(w, "reslab"), result(eta, 7589)) << typed;
    }
}

// Chosen in Swedish, the window speaks English after a change of language: the unit list, the unit
// shown and both result lines, open or opened again.
TEST_F(UnbalFlowsTest, AChangeOfLanguageReachesTheUnitListAndTheResultLines)
{
    kr7::testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    UnbalFlows w(prompt, language.texts());
    w.Show();
    w.findChild<QComboBox*>("SelSortMinFlow")->setCurrentIndex(9);
    ASSERT_EQ(label(w, "Label2"), QStringLiteral("% ") + swedish.texts().Strings(3850));
    QString name = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(name), 2);
    QWidget main;
    FollowLanguageInWindows(main, language.texts(), {});
    const QString unit = QStringLiteral("% ") + t.Strings(3850);
    EXPECT_EQ(w.findChild<QComboBox*>("SelSortMinFlow")->itemText(9), unit);
    EXPECT_EQ(label(w, "Label2"), unit);
    EXPECT_EQ(label(w, "reslab"), result(80, 7588));
    EXPECT_EQ(label(w, "Label3"), QStringLiteral("% ") + t.Strings(7592) + QStringLiteral(" 5 ") + unit);
    w.findChild<QPushButton*>("ok")->click();
    w.Show();
    EXPECT_EQ(w.findChild<QComboBox*>("SelSortMinFlow")->itemText(9), unit);
}

TEST_F(UnbalFlowsTest, EveryTextComesFromTheLanguageFiles)
{
    for (auto* language : {&swedish, &english}) {
        UnbalFlows w(prompt, language->texts());
        w.Show();
        const QStringList unbound = kr7::testing::UnboundTexts(w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w, QStringLiteral("unbal_flows_%1").arg(language == &swedish ? "sv" : "en"));
    }
}

}  // namespace
}  // namespace kr7
