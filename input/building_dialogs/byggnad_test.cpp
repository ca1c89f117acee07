/*
 * Drives the building category and input-mode windows through their widgets, found by object name,
 * and checks the values behind them. The fixture owns the four project values and hands the window
 * pointers to them, so the effect of OK or Cancel can be read from its members. A scripted prompt
 * collects the messages of refused input. The remaining tests build their own values, and two of
 * them repeat their checks in Swedish and English.
 */
#include "input/building_dialogs/byggnad.h"
#include "input/building_dialogs/select_num_or_graph.h"

#include "core/settings/language.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Googletest builds a new fixture for each test, so values changed by one test do not reach the
// next.
class ByggnadTest : public ::testing::Test {
protected:
    ByggnadValues values() { return {&category, &apartments, &zone, &factor}; }
    // The window keeps pointers and callbacks into the fixture, and each reported change adds one
    // to changed.
    std::unique_ptr<Byggnad> open()
    {
        auto w = std::make_unique<Byggnad>([this] { return values(); }, prompt, swedish.texts(), [this] { ++changed; });
        w->Show();
        return w;
    }
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ScriptedPrompt prompt;
    // Category 2 is the one that shows the count, and zone 2 agrees with the factor below: 3 - 2 =
    // 1.
    std::int16_t category = 2, apartments = 12, zone = 2;
    float factor = 1;
    int changed = 0;
};

TEST_F(ByggnadTest, DwellingsShowTheirApartments)
{
    auto w = open();
    auto* count = w->findChild<QLineEdit*>("AntLgt");
    EXPECT_EQ(count->text(), "12");
    EXPECT_TRUE(count->isVisible());
    w->findChild<QComboBox*>("TypAvByggnad")->setCurrentIndex(1);
    EXPECT_FALSE(count->isVisible());
    EXPECT_FALSE(w->findChild<QLabel*>("AntLgt_Label")->isVisible());
    w->findChild<QComboBox*>("BBRKlimatZon")->setCurrentIndex(3);
    w->findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(category, 1);
    // The count was hidden when OK was clicked, yet its stored value must survive.
    EXPECT_EQ(apartments, 12);
    EXPECT_EQ(zone, 3);
    // Zone 3 gives 3 - 3 = 0.
    EXPECT_FLOAT_EQ(factor, 0);
    // Category, zone and factor all changed, but the callback runs once for the whole OK.
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ByggnadTest, ZoneZeroKeepsTheFactorAndHalvesRoundToEven)
{
    // Zone 2 would give factor 1, so a 2 that survives OK shows that choosing zone 0 writes no
    // factor at all.
    factor = 2;
    auto w = open();
    w->findChild<QComboBox*>("BBRKlimatZon")->setCurrentIndex(0);
    // Typed with a decimal comma; 2.5 lies midway between 2 and 3 and goes to the even 2, where
    // rounding halves up would give 3.
    w->findChild<QLineEdit*>("AntLgt")->setText("2,5");
    w->findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(zone, 0);
    EXPECT_FLOAT_EQ(factor, 2);
    EXPECT_EQ(apartments, 2);
}

TEST_F(ByggnadTest, ValuesOutsideTheListsOpenTheFirstEntry)
{
    // The last category is 11 and the last zone is 3, so both numbers lie past their lists.
    category = 40;
    zone = 9;
    auto w = open();
    EXPECT_EQ(w->findChild<QComboBox*>("TypAvByggnad")->currentIndex(), 0);
    EXPECT_EQ(w->findChild<QComboBox*>("BBRKlimatZon")->currentIndex(), 0);
}

// The window's heads and buttons in its own words, in either language.
TEST(ByggnadWords, HeadsAndButtons)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        std::int16_t category = 2, apartments = 0, zone = 0;
        float factor = 0;
        kr7::testing::ScriptedPrompt prompt;
        Byggnad w([&] { return ByggnadValues{&category, &apartments, &zone, &factor}; }, prompt, language.texts());
        w.Show();
        // The same caption is expected in both languages, so it is written out instead of looked
        // up.
        EXPECT_EQ(w.findChild<QPushButton*>("ok")->text(), QStringLiteral("&Ok")) << file;
        EXPECT_EQ(w.findChild<QPushButton*>("cancel")->text(), language.texts().Strings(287)) << file;
        EXPECT_EQ(w.findChild<QLabel*>("Label2")->text(), language.texts().Strings(9949)) << file;
    }
}

TEST_F(ByggnadTest, CancelAndABadCountStoreNothing)
{
    auto w = open();
    w->findChild<QComboBox*>("TypAvByggnad")->setCurrentIndex(5);
    w->findChild<QPushButton*>("cancel")->click();
    EXPECT_EQ(category, 2);
    // A word, an empty box, a number above the limit of 32767, one too large for float, one too
    // large for double, and a text that may parse as a number but lies in no range.
    for (const char* bad : {"tolv", "", "40000", "1e40", "1e400", "NaN"}) {
        w = open();
        // A valid zone is changed along with the bad count, to show that the refusal holds back
        // the other values too.
        w->findChild<QComboBox*>("BBRKlimatZon")->setCurrentIndex(1);
        w->findChild<QLineEdit*>("AntLgt")->setText(QString::fromLatin1(bad));
        w->findChild<QPushButton*>("ok")->click();
        // An assertion, because front() below needs a message to exist.
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().front().contains(swedish.texts().Strings(9948))) << bad;
        EXPECT_EQ(apartments, 12);
        EXPECT_EQ(zone, 2);
        EXPECT_TRUE(w->isVisible());
        // Emptied so that the next round again expects exactly one message.
        prompt.clear();
    }
    EXPECT_EQ(changed, 0);
}

TEST(SelectNumOrGraphWindow, TextsOfTheInputModeAndMissingDefaults)
{
    // No language file is loaded, so the texts expected below are the defaults that Language
    // itself supplies.
    Language empty;
    bool graphic = true;
    SelectNumOrGraph w(empty, [&graphic] { return graphic; });
    w.Show();
    // The question before the change: modal.
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(w.findChild<QPushButton*>("Convert")->text(), QString::fromUtf8("Ändra till numeriskt läge"));
    EXPECT_EQ(empty.Strings(5253), QString::fromUtf8("Ändra till numeriskt läge"));
    // The window asks the function again at each Show, so changing the variable is enough to
    // switch the mode.
    graphic = false;
    w.Show();
    // In numeric mode Cancel offers to stay numeric, while in graphic mode Convert offered the
    // change to it.
    EXPECT_EQ(w.findChild<QPushButton*>("Cancel")->text(), QString::fromUtf8("Fortsätt använda numeriskt läge"));
    w.findChild<QPushButton*>("Cancel")->click();
    EXPECT_FALSE(w.isVisible());

    // Without the change of mode Convert rests and says it comes later; with it, Convert changes to the
    // other mode and closes the window.
    auto* convert = w.findChild<QPushButton*>("Convert");
    EXPECT_FALSE(convert->isEnabled());
    EXPECT_TRUE(convert->property("ComesLater").toBool());
    std::vector<bool> changes;
    // Set on a window that already exists; the next Show must enable the button.
    w.setConvert([&changes](bool toGraphic) { changes.push_back(toGraphic); });
    for (bool drawn : {true, false}) {
        graphic = drawn;
        w.Show();
        ASSERT_TRUE(convert->isEnabled());
        convert->click();
        EXPECT_FALSE(w.isVisible());
    }
    // The argument is the mode to change to, so starting from graphic gives false and from numeric
    // gives true.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST(BuildingCategoryWindows, ShowOneLanguageAndFitASmallScreen)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        kr7::testing::ScriptedPrompt prompt;
        std::int16_t category = 2, apartments = 3, zone = 1;
        float factor = 2;
        Byggnad w([&] { return ByggnadValues{&category, &apartments, &zone, &factor}; }, prompt, language.texts());
        w.Show();
        QStringList unbound = kr7::testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        SelectNumOrGraph s(language.language(), [] { return true; });
        s.Show();
        unbound = kr7::testing::UnboundTexts(s, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        // The size hint is the height the layout asks for, so the check does not depend on how the
        // desktop sizes the window.
        EXPECT_LE(s.sizeHint().height(), 700);
        // The part before the dot, so Svenska.cod gives byggnad_Svenska and the two languages do
        // not overwrite each other's pictures.
        const QString name = QString::fromLatin1(file).section(u'.', 0, 0);
        kr7::testing::SaveScreenshot(w, QStringLiteral("byggnad_%1").arg(name));
        kr7::testing::SaveScreenshot(s, QStringLiteral("select_num_or_graph_%1").arg(name));
    }
}

}  // namespace
}  // namespace kr7
