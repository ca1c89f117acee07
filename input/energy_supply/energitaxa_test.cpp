/*
 * Drives the price window through its named widgets, as a user would, and checks what reaches the
 * project. The fixture plays the project: the window reads its prices from there and writes them
 * back on OK, and a counter tells a write of equal prices from no write. The tests cover units and
 * number format, refused input, boxes that are not stored, and the tick that hides the heat
 * prices.
 */
#include "input/energy_supply/energitaxa.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The window keeps references to prompt and texts and its callbacks point at this fixture, so a
// test holds the window in a local that ends before these members do.
struct PriceWindowTest : ::testing::Test {
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    // The new-project defaults in kr/Wh.
    ElPrices project{0.00036f, 0.000192f, 0.000174f, 0.000144f, 0.000108f, 0.000096f};
    int writes = 0;

    // Loads before showing, as the program does. The window has to be really shown, or isVisible
    // would be false for its children too.
    std::unique_ptr<energitaxa> open(const Texts& texts)
    {
        auto w = std::make_unique<energitaxa>(PriceWindowContext{prompt, texts, [this] { return project; },
                                                                 [this](const ElPrices& p) {
                                                                     project = p;
                                                                     ++writes;
                                                                 }});
        w->Form_Load();
        w->show();
        return w;
    }
    template <typename T>
    static T* child(QWidget& w, const char* name)
    {
        // EXPECT_NE notes a wrong name but does not stop the test, so the null still reaches the
        // caller.
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

// The prices are written as the platform writes a Single: every digit, the decimal sign of the locale.
TEST_F(PriceWindowTest, ShowsKronorPerKilowattHourAndStoresPerWattHour)
{
    // Slot 2 is the spring and autumn day price, shown in dvalue_1; times 1000 it gives 0.1234567,
    // seven digits that must not be rounded away.
    project[2] = 0.0001234567f;
    auto w = open(swedish.texts());
    const QString point = QLocale::system().decimalPoint();
    EXPECT_EQ(child<QLineEdit>(*w, "dvalue_2")->text(), QStringLiteral("0") + point + QStringLiteral("36"));
    EXPECT_EQ(child<QLineEdit>(*w, "nvalue_0")->text(), QStringLiteral("0") + point + QStringLiteral("096"));
    EXPECT_EQ(child<QLineEdit>(*w, "dvalue_1")->text(), QStringLiteral("0") + point + QStringLiteral("1234567"));
    child<QLineEdit>(*w, "nvalue_0")->setText(QStringLiteral("0,5"));
    child<QPushButton>(*w, "OK")->click();
    EXPECT_EQ(writes, 1);
    // nvalue_0 is the summer night, slot 5: 0.5 kr/kWh divided by 1000. The untouched slot 4 must
    // survive the trip through its box.
    EXPECT_FLOAT_EQ(project[5], 0.0005f);
    EXPECT_FLOAT_EQ(project[4], 0.000108f);
}

TEST_F(PriceWindowTest, CancelAndARefusedPriceStoreNothing)
{
    auto w = open(swedish.texts());
    child<QLineEdit>(*w, "dvalue_0")->setText(QStringLiteral("0,9"));
    child<QPushButton>(*w, "Command3D1")->click();
    EXPECT_EQ(writes, 0);
    w = open(swedish.texts());
    // Text, nothing at all, and a number that a double can hold but a Single, ending near 3.4e38,
    // cannot.
    for (const char* bad : {"abc", "", "1e40"}) {
        // Cleared each round so that the count below belongs to one refusal. The window stays open
        // after it, so the same one serves the whole loop.
        prompt.clear();
        child<QLineEdit>(*w, "dvalue_0")->setText(QString::fromLatin1(bad));
        child<QPushButton>(*w, "OK")->click();
        EXPECT_EQ(writes, 0) << bad;
        EXPECT_EQ(prompt.messages().size(), 1) << bad;
    }
}

// A price may be negative (paid for taking the energy) or far above the usual: either is stored as typed.
TEST_F(PriceWindowTest, ANegativeOrALargePriceIsStoredAsTyped)
{
    auto w = open(swedish.texts());
    child<QLineEdit>(*w, "dvalue_0")->setText(QStringLiteral("-1"));
    child<QLineEdit>(*w, "nvalue_0")->setText(QStringLiteral("2500"));
    child<QPushButton>(*w, "OK")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(writes, 1);
    // The stored values are the typed ones divided by 1000: -1 becomes -0.001 and 2500 becomes
    // 2.5.
    EXPECT_FLOAT_EQ(project[4], -0.001f);
    EXPECT_FLOAT_EQ(project[5], 2.5f);
}

TEST_F(PriceWindowTest, TheHeatPricesAndTheCostsPerKwAreTypedButNeverStored)
{
    const struct {
        const char* box;
        const char* first;
    } unbound[] = {{"dvalue_10", ".50"}, {"nvalue_11", ".50"}, {"dvalue_12", ".50"},
                   {"dvalue_20", "1000"}, {"dvalue_21", "1000"}, {"dvalue_22", "1000"}};
    auto w = open(swedish.texts());
    const ElPrices before = project;
    for (const auto& u : unbound) {
        auto* box = child<QLineEdit>(*w, u.box);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isReadOnly()) << u.box;
        box->setText(QStringLiteral("7"));
    }
    child<QPushButton>(*w, "OK")->click();
    EXPECT_EQ(writes, 1);
    // Compared exactly, with no tolerance: prices nobody touched must come through showing and OK
    // bit for bit.
    EXPECT_EQ(project, before);
    EXPECT_TRUE(prompt.messages().empty());
    // The window holds nothing of its own: the next opening shows the first texts again.
    w->Form_Load();
    for (const auto& u : unbound)
        EXPECT_EQ(child<QLineEdit>(*w, u.box)->text(), QString::fromLatin1(u.first)) << u.box;
}

TEST_F(PriceWindowTest, TheElectricHeatTickHidesTheHeatPrices)
{
    for (const kr7::testing::ShippedLanguage* language : {&swedish, &english}) {
        auto w = open(language->texts());
        auto* heat = child<QGroupBox>(*w, "Frame3D1_0");
        EXPECT_TRUE(heat->isVisible());
        // Ticked from code, so this also checks that the window reacts to the change itself and
        // not just to a mouse click.
        child<QCheckBox>(*w, "Check3D1")->setChecked(true);
        EXPECT_FALSE(heat->isVisible());
        child<QCheckBox>(*w, "Check3D1")->setChecked(false);
        EXPECT_TRUE(heat->isVisible());
        const QStringList unbound = kr7::testing::UnboundTexts(*w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // Taken after the tick is removed, so the picture includes the heat prices; a name per
        // language keeps the second from replacing the first.
        kr7::testing::SaveScreenshot(*w, language == &swedish ? QStringLiteral("price_window_sv")
                                                              : QStringLiteral("price_window_en"));
    }
}

}  // namespace
}  // namespace kr7
