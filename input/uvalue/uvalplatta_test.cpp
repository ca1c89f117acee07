/*
 * Drives the slab calculator through its named widgets, as a user would, and checks the figures
 * shown, the place where store puts the result and the input kept in the settings. The fixture
 * opens each window on a default record and on a building whose slab holds 0.3, so that any write
 * to the building shows. Expected numbers go through InLocale because the window formats them by
 * locale.
 */
#include "input/uvalue/uvalplatta.h"

#include "core/ui/typed_values_test_support.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/building_values.h"
#include "model/envelope/layered_construction.h"
#include "model/project/construction_working_copy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// The order of the members matters: the window is declared last and so destroyed first, while the
// settings its destructor writes to, and the building, prompt and texts it refers to, still exist.
struct SlabCalculator : ::testing::Test {
    QTemporaryDir root;
    SettingsEnvironment env = testing::environmentIn(root.path());
    ProgramSettings settings{env};
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    envelope::BuildingValues building;
    ScriptedPrompt prompt;
    ConstructionWorkingCopy copy;
    bool constructionOpen = false;
    std::unique_ptr<Uvalplatta> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        settings.setUvalBase(std::make_shared<envelope::UvalBaseType>());
        building.Kr_Base(2) = 0.3f;
        open();
    }
    // The new window is built before the assignment destroys the old one. Tests that reopen press
    // store first, so the old window has kept its input by then and its destructor writes nothing
    // more.
    void open()
    {
        UvalplattaHooks hooks;
        // Reads the flag at each call, so a test decides with constructionOpen where store
        // delivers. The other two hooks stay unset, which leaves the building as the last
        // receiver.
        hooks.workingCopy = [this] { return constructionOpen ? &copy : nullptr; };
        window = std::make_unique<Uvalplatta>(settings, building, prompt, swedish.texts(), hooks);
    }
    envelope::UvalBaseType& record() { return *dynamic_cast<envelope::UvalBaseType*>(settings.UvalBase().get()); }
    QLineEdit* box(const char* name) { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QRadioButton* option(const char* name) { return window->findChild<QRadioButton*>(QString::fromLatin1(name)); }
    void click(const char* name) { window->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
    QString shown(const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
};

// None of the slab's inputs is negative; how large is the user's to say, and an area of 0 divides nothing
// (the figures become 0).
TEST_F(SlabCalculator, AnyInputThatIsNotNegativeIsTaken)
{
    window->show();
    testing::ExpectTypedValues(*window, prompt,
                               {{"golvyta", -1, false},
                                {"golvyta", 0, true},
                                {"golvyta", 2e7, true},
                                {"golvomkrets", 2e6, true},
                                {"ri", 150, true},
                                {"lamdaval", 2000, true}});
}

TEST_F(SlabCalculator, OpensWithTheKeptInputAndCalculates)
{
    EXPECT_EQ(window->windowTitle(), "Beräkning av U-värde för platta på mark");
    EXPECT_EQ(box("golvyta")->text(), "234");
    EXPECT_TRUE(option("Rfval_1")->isChecked());
    EXPECT_TRUE(option("lamda_1")->isChecked());
    // The kept area of 234 with perimeter 100 gives 234 / (0.5 · 100) = 4.68; the Uf below is 1 /
    // 1.13 = 0.885, cut to two decimals as 0.88, and its box is disabled because it is computed.
    EXPECT_EQ(shown("B_value"), kr7::testing::InLocale("4.68"));
    EXPECT_EQ(box("u")->text(), kr7::testing::InLocale("0.88"));
    EXPECT_FALSE(box("u")->isEnabled());
    EXPECT_EQ(box("Uval")->text(), kr7::testing::InLocale("0.50400"));
}

// A larger slab loses less per m²: by hand, with the default resistances (d = 2.3·1.13 = 2.599 m),
// B = 2A/P and U = 2λ/(πB + d)·ln(πB/d + 1).
TEST_F(SlabCalculator, TheUValueFollowsTheFloorArea)
{
    const struct {
        const char* area;
        const char* perimeter;
        const char* B;
        double hand;
    } cases[] = {{"600", "100", "12.00", 0.31290}, {"2400", "200", "24.00", 0.20061}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        box("golvyta")->setText(QString::fromLatin1(c.area));
        box("golvomkrets")->setText(QString::fromLatin1(c.perimeter));
        EXPECT_EQ(shown("B_value"), kr7::testing::InLocale(c.B));
        // The tolerance is relative and smaller than one step of the fifth decimal (0.00001 /
        // 0.31290 = 3.2e-5), so the shown figure must agree with the hand calculation in all five
        // decimals.
        EXPECT_NEAR(kr7::testing::ShownNumber(box("Uval")->text()) / c.hand, 1, 2e-5);
    }
}

TEST_F(SlabCalculator, SmallThickSlabAndGivenUValue)
{
    box("golvyta")->setText("10");
    box("golvomkrets")->setText("20");
    option("Rfval_2")->setChecked(true);
    option("lamda_0")->setChecked(true);
    // B = 10 / (0.5 · 20) = 1.
    EXPECT_EQ(shown("B_value"), kr7::testing::InLocale("1.00"));
    EXPECT_EQ(box("Uval")->text(), kr7::testing::InLocale("0.22955"));
    option("Rfinval_1")->setChecked(true);
    EXPECT_TRUE(box("u")->isEnabled());
    EXPECT_FALSE(box("ri")->isEnabled());
    // A given Uf of 0 must show d as 0.00 and not the outcome of a division by zero.
    box("u")->setText("0");
    EXPECT_EQ(shown("d_value"), kr7::testing::InLocale("0.00"));
}

TEST_F(SlabCalculator, StoreWritesTheBuildingOrTheWorkingCopyAndKeepsTheInput)
{
    box("golvyta")->setText("10");
    click("store");
    // Compared with the text and not with a fresh calculation, since store passes on the rounded
    // figure that is shown.
    EXPECT_NEAR(building.Kr_Base(2), float(kr7::testing::ShownNumber(box("Uval")->text())), 1e-6);
    EXPECT_NE(building.Kr_Base(2), 0.3f);
    EXPECT_FLOAT_EQ(record().golvyta, 10);

    constructionOpen = true;
    // Back to the marker value, so that a write to the building instead of the copy would be
    // noticed. The new window must also show the area of 10 that the first one kept.
    building.Kr_Base(2) = 0.3f;
    open();
    EXPECT_EQ(box("golvyta")->text(), "10");
    click("store");
    EXPECT_FLOAT_EQ(building.Kr_Base(2), 0.3f);
    EXPECT_GT(copy.edit.Kr_BaseEdit(2), 0);
}

// Inputs that give no U-value are not stored as a slab without heat loss: the user is told and the
// window stays open.
TEST_F(SlabCalculator, NoUValueIsToldAndNotStored)
{
    window->show();
    option("Rfinval_1")->click();
    box("u")->setText("0");
    ASSERT_EQ(box("Uval")->text(), kr7::testing::InLocale("0.00000"));
    click("store");
    EXPECT_TRUE(prompt.showed(swedish.texts().Strings(4703))) << prompt.messages().join('|').toStdString();
    EXPECT_FLOAT_EQ(building.Kr_Base(2), 0.3f);
    EXPECT_TRUE(window->isVisible());
}

// With a sender set, the result goes out as text in the shown format and the building is left
// alone. The second window has no sender, so there it is the cancelling that keeps the building
// unchanged.
TEST_F(SlabCalculator, SenderTakesTheTextAndCancelWritesNothing)
{
    QString received;
    window->setSender([&](const QString& t) { received = t; });
    click("store");
    EXPECT_EQ(received, kr7::testing::InLocale("0.50400"));
    EXPECT_FLOAT_EQ(building.Kr_Base(2), 0.3f);
    open();
    click("Cancel");
    EXPECT_FLOAT_EQ(building.Kr_Base(2), 0.3f);
}

TEST_F(SlabCalculator, BadNumberIsNamedAndChangesNothing)
{
    // Not a number, empty, too large for single precision, and below the lower limit of 0. Each
    // must give a message that names the field by its caption.
    for (const char* bad : {"abc", "", "1e40", "-5"}) {
        prompt.clear();
        box("golvyta")->setText(QString::fromLatin1(bad));
        click("store");
        ASSERT_FALSE(prompt.messages().isEmpty()) << bad;
        EXPECT_TRUE(prompt.messages().last().contains("golvarea")) << prompt.messages().last().toStdString();
        EXPECT_FLOAT_EQ(building.Kr_Base(2), 0.3f);
        EXPECT_TRUE(window->isVisible() || window->result() != QDialog::Accepted);
    }
    click("Cancel");
    // The box still holds the refused "-5" when Cancel writes the input back, so the kept area
    // stays at its default of 234.
    EXPECT_FLOAT_EQ(record().golvyta, 234);
}

TEST_F(SlabCalculator, Screenshot)
{
    window->show();
    testing::SaveScreenshot(*window, QStringLiteral("uvalplatta"));
}

}  // namespace
}  // namespace kr7
