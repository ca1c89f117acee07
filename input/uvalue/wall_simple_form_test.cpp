/*
 * Opens the simple facade form on facades built from known numbers, works it through its named
 * widgets, and compares what it shows and stores with the facade objects behind it. A test usually
 * goes through open(), then edits boxes or lists, then ok(), and last reads facades or the
 * messages collected in prompt. Nothing the user types should reach a facade before OK, and a
 * refused OK must leave the facade as it was. The shading tests also hand the form arrays of their
 * own, which stand in for the shading parameters it edits.
 */
#include "input/uvalue/wall_simple_form.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "model/envelope/building_values.h"
#include "model/envelope/simple_facades.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace kr7::envelope;

namespace {

// Members are destroyed in reverse order, so the window goes before the facades, prompt and texts
// it was opened with. Keep window declared last.
struct SimpleFacade : ::testing::Test {
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ScriptedPrompt prompt;
    BuildingValues b;
    std::unique_ptr<Walls_Class> facades;
    std::unique_ptr<kr7::Wall_Simple> window;

    // Each facade gets its own numbers, so a value on the screen tells which facade it came from.
    // Index f is facade f + 1: wall areas 100, 110, 120, 130, wall U-values 0.2 to 0.5 and window
    // areas 5 to 8. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        for (int f = 0; f <= 3; ++f) {
            b.Kr_Wall(f, 0) = 100 + 10 * f;
            b.Kr_Wall(f, 2) = 0.2f + 0.1f * f;
            b.Kr_Window(f, 0) = 5 + f;
        }
        // Built once the values are in place, as the tests count on facade 1 opening with area 100
        // and facade 3 with 120.
        facades = std::make_unique<Walls_Class>(b);
    }
    // A second call replaces the form but keeps the facades, so what an earlier OK stored is what
    // the new form opens on. The wall number counts from 1.
    void open(int wall) { window = std::make_unique<kr7::Wall_Simple>(*facades, wall, swedish.texts(), prompt); }
    // Gives null for a name the form does not have. Most callers use the result directly, so a
    // renamed widget shows up as a crash rather than as a failed expectation.
    QLineEdit* box(const char* name) { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QComboBox* list(const char* name) { return window->findChild<QComboBox*>(QString::fromLatin1(name)); }
    // click() sends its signal before it returns, so the result and the stored values can be read
    // on the next line.
    void ok() { window->findChild<QPushButton*>("OK")->click(); }
};

// The link lists have five entries: 0 for a value of its own, then one per facade, so that entry n
// means facade n. The other tests rely on this when they pass a facade number as list index.
TEST_F(SimpleFacade, ShowsTheFacadeWithEastAndWestInTheirPlaces)
{
    open(1);
    EXPECT_EQ(window->windowTitle(), "Vägg");
    EXPECT_EQ(box("Namn_Text")->text(), "Söderfasad");
    EXPECT_EQ(box("Area_Text")->text(), "100");
    QComboBox* windows = list("WindowData_Combo");
    // Stops the test when the count is wrong, since the entries are read by index just below.
    ASSERT_EQ(windows->count(), 5);
    EXPECT_EQ(windows->itemText(0), "Unikt värde");
    EXPECT_EQ(windows->itemText(2), "Samma som fasad 2: Österfasad");
    EXPECT_EQ(windows->itemText(3), "Samma som fasad 3: Västerfasad");
    EXPECT_TRUE(window->findChild<QRadioButton*>("WindowRefFak_Option_0")->isChecked());
}

// Linking the window section of facade 2 to facade 4 must change and lock that section and leave
// the wall section alone.
TEST_F(SimpleFacade, ASectionLinkShowsTheOtherFacadeAndLocksTheSection)
{
    open(2);
    // A facade cannot be linked to itself: entry 2 on facade 2 falls back to entry 0, its own
    // values.
    list("WindowData_Combo")->setCurrentIndex(2);  // itself
    EXPECT_EQ(list("WindowData_Combo")->currentIndex(), 0);
    // Facade 4 has window area 5 + 3 = 8, while facade 2 started with 5 + 1 = 6, so the 8 can only
    // have come through the link.
    list("WindowData_Combo")->setCurrentIndex(4);
    EXPECT_EQ(box("WindowArea_Text")->text(), "8");
    // The whole section is locked: its boxes, their captions and units, and the detailed solar protection.
    const char* const locked[] = {"WindowArea_Text", "WindowArea_Text_Label", "WindowArea_Text_Unit",
                                  "WindowUVal_Text_Unit", "Windowskf_Button"};
    for (const char* name : locked)
        EXPECT_FALSE(window->findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
    // The unit of a box in another section shows that the lock ends at the window section.
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("Area_Text_Unit"))->isEnabled());
    EXPECT_EQ(box("Area_Text")->text(), "110");  // the wall section stays
    list("WindowData_Combo")->setCurrentIndex(0);
    for (const char* name : locked)
        EXPECT_TRUE(window->findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
    // Releasing the link does not bring back the 6 that facade 2 had before it was linked.
    EXPECT_EQ(box("WindowArea_Text")->text(), "8");  // released, the values stay to be edited
}

// The all-data link drives the three section links: they take its index and can't be changed on
// their own while it holds. OK then stores both the links and the values they brought in.
TEST_F(SimpleFacade, AllDataLinkSetsTheSectionsAndOkStoresIntoTheOpenedFacade)
{
    open(2);
    list("AllData_Combo")->setCurrentIndex(3);
    for (const char* l : {"FasadData_Combo", "WindowData_Combo", "PortData_Combo"}) {
        EXPECT_EQ(list(l)->currentIndex(), 3) << l;
        EXPECT_FALSE(list(l)->isEnabled()) << l;
    }
    // Facade 3's wall area, 100 + 10 * 2, in place of facade 2's own 110.
    EXPECT_EQ(box("Area_Text")->text(), "120");
    EXPECT_FALSE(box("UVal_Text")->isEnabled());
    // The facade keeps its name, and the name its caption, to be edited.
    EXPECT_TRUE(box("Namn_Text")->isEnabled());
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("Namn_Text_Label"))->isEnabled());
    ok();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // Read after OK. The stored links are facade numbers, the same as the list indexes, so entry 3
    // is kept as 3.
    const WallSimple_Class& east = facades->Wall(2).Wall_Simple();
    EXPECT_FLOAT_EQ(east.WallArea, 120);
    EXPECT_EQ(east.SameAs_A, 3);
    EXPECT_EQ(east.SameAs_W, 3);
    // The facade linked to is a source only and must come through the store unchanged.
    EXPECT_FLOAT_EQ(facades->Wall(3).Wall_Simple().WallArea, 120);
}

// A facade stored with its wall section linked to another facade and its own all-data link opens with
// the wall section locked on the other facade's values, and OK stores those with the link.
TEST_F(SimpleFacade, AFacadeStoredWithASectionLinkOpensWithThatSectionLocked)
{
    // The reference is taken before the form opens and read again after OK, so the test also
    // relies on the form storing into this same object rather than replacing it.
    WallSimple_Class& east = facades->Wall(2).Wall_Simple();
    east.SameAs_F = 1;
    east.SameAs_A = 0;
    // Differs on purpose from facade 1's 100: if the form showed the stored number instead of
    // following the link, 77 would appear in the box.
    east.WallArea = 77;
    open(2);
    EXPECT_EQ(list("AllData_Combo")->currentIndex(), 0);
    EXPECT_EQ(list("FasadData_Combo")->currentIndex(), 1);
    EXPECT_TRUE(list("FasadData_Combo")->isEnabled());
    EXPECT_EQ(box("Area_Text")->text(), "100");  // facade 1's
    EXPECT_FALSE(box("Area_Text")->isEnabled());
    EXPECT_FALSE(box("UVal_Text")->isEnabled());
    EXPECT_TRUE(box("WindowArea_Text")->isEnabled());  // the window section is its own
    ok();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // The 77 is overwritten by the linked facade's value, and the link itself survives the store.
    EXPECT_FLOAT_EQ(east.WallArea, 100);
    EXPECT_EQ(east.SameAs_F, 1);
}

// The four texts fail for different reasons: no number, nothing at all, a number beyond the float
// range (about 3.4e38), and a number that is no possible area. One form serves all four, so a
// refused OK must leave it ready for another try.
TEST_F(SimpleFacade, BadNumbersAreNamedAndNothingIsStored)
{
    open(1);
    for (const char* bad : {"abc", "", "1e40", "-5"}) {
        // Without this the message from the previous text would satisfy the check for the next
        // one.
        prompt.clear();
        box("Area_Text")->setText(QString::fromLatin1(bad));
        ok();
        ASSERT_FALSE(prompt.messages().isEmpty()) << bad;
        EXPECT_TRUE(prompt.messages().last().contains("Hela fasdens area")) << prompt.messages().last().toStdString();
        EXPECT_FLOAT_EQ(facades->Wall(1).Wall_Simple().WallArea, 100) << bad;
    }
}

// Every number box of the facade refuses what is no number or no Single (an infinity, a NaN, a letter)
// with a message naming it, and the facade keeps every value it had.
TEST_F(SimpleFacade, EveryNumberBoxRefusesWhatNoSingleHoldsAndTheFacadeKeepsItsValues)
{
    // Reads the facade anew at each call. Vector comparison is exact, and a NaN is not equal even
    // to itself, so a NaN that slipped into the facade would fail the test as well.
    auto values = [this] {
        const WallSimple_Class& w = facades->Wall(1).Wall_Simple();
        return std::vector<float>{w.WallArea,  w.WallHeavyIndex,    w.WallUval,   w.WindowArea, w.WindowGlasArea,
                                  w.WindowSolarfactor, w.WindowUval, w.WindowIndCur, w.PortArea, w.PortUVal};
    };
    const std::vector<float> before = values();
    for (const char* name : {"Area_Text", "Intertia_Text", "UVal_Text", "WindowArea_Text", "WindowGlasPart_Text",
                             "WindowSolarFactor_Text", "WindowUVal_Text", "WindowCurtain_Text", "PortArea_Text",
                             "PortUVal_Text"}) {
        // 1e40 fits a double but not a float, while 1e400 is too large for a double too, so both
        // steps of the conversion are tried. NaN may be accepted by a number parser and therefore
        // needs a case of its own.
        for (const char* bad : {"1e40", "1e400", "-1e400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(name) + " " + bad);
            // A new form for each case: otherwise the bad text left in the previous box would be
            // refused first and hide what happens to this one.
            open(1);
            ASSERT_NE(box(name), nullptr);
            prompt.clear();
            box(name)->setText(QString::fromLatin1(bad));
            ok();
            // Exactly one message per refused OK, not one for each box the form looks at.
            EXPECT_EQ(prompt.messages().size(), 1);
            EXPECT_NE(window->result(), QDialog::Accepted);
            EXPECT_EQ(values(), before);
        }
    }
}

// Areas and U-values are taken however large (2 000 000 m², 150 W/m²·°C); what cannot be (a share
// above 100 %, a solar factor above 1, a heaviness choice other than 1 to 3) is refused.
TEST_F(SimpleFacade, LargeAreasAndUValuesAreStoredAndImpossibleValuesRefused)
{
    // The first half stores large values through one OK. The second half puts one impossible value
    // at a time into a fresh form.
    open(1);
    kr7::testing::TypeInto(box("Area_Text"), QStringLiteral("2000000"));
    kr7::testing::TypeInto(box("UVal_Text"), QStringLiteral("150"));
    kr7::testing::TypeInto(box("WindowArea_Text"), QStringLiteral("3000000"));
    kr7::testing::TypeInto(box("PortUVal_Text"), QStringLiteral("120"));
    ok();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    const WallSimple_Class& south = facades->Wall(1).Wall_Simple();
    // Whole numbers up to 16 777 216 are exact in a float, so 2 000 000 and 3 000 000 lose nothing
    // when stored.
    EXPECT_FLOAT_EQ(south.WallArea, 2e6f);
    EXPECT_FLOAT_EQ(south.WallUval, 150);
    EXPECT_FLOAT_EQ(south.WindowArea, 3e6f);
    EXPECT_FLOAT_EQ(south.PortUVal, 120);
    // Each text lies just outside its own limit: 101 against 100 %, 1.5 against 1, and 4 against
    // the choices 1 to 3.
    for (auto [name, bad] : {std::pair{"WindowGlasPart_Text", "101"}, std::pair{"WindowSolarFactor_Text", "1.5"},
                             std::pair{"Intertia_Text", "4"}}) {
        SCOPED_TRACE(name);
        // Opens on the facade as the first OK left it, large values included, and then one box is
        // changed.
        open(1);
        prompt.clear();
        box(name)->setText(QString::fromLatin1(bad));
        ok();
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_NE(window->result(), QDialog::Accepted);
    }
}

// The form does not open the bridge list itself but calls openThermalBridges, which its owner sets
// after construction. One click must give one call.
TEST_F(SimpleFacade, TheThermalBridgeButtonOpensTheBridgeList)
{
    open(1);
    int opened = 0;
    window->openThermalBridges = [&opened] { ++opened; };
    window->findChild<QPushButton*>("ThermalBridge")->click();
    EXPECT_EQ(opened, 1);
}

// Picking a standard protection fills the boxes and nothing more; the arrays change at OK. The
// form gets pointers to the arrays, so they must still exist when OK writes to them. The first
// index is the facade number, here 4.
TEST_F(SimpleFacade, StandardSolarProtectionIsStoredByOkOnly)
{
    kr7::Array<float, 2> limit({-1, 4}, {0, 1}), direct({-1, 4}, {0, 1}), diffuse({-1, 4}, {0, 1});
    limit(4, 0) = 3;
    limit(4, 1) = 4;
    direct(4, 0) = 0.9f;
    open(4);
    window->setShading({&limit, &direct, &diffuse, -2, 12});
    // Comes before the visibility checks, because isVisible() is false for everything in a window
    // that is not shown.
    window->show();
    EXPECT_FALSE(box("TA_0")->isVisible());
    window->StdSel1_MouseUp(5);  // own values: what is stored
    EXPECT_EQ(box("TA_0")->text(), kr7::testing::InLocale("0.9"));
    EXPECT_EQ(box("TA_2")->text(), "3");
    // The expected texts differ from the stored 0.9 and 3, so the boxes must have been refilled by
    // this choice and not left from the one before.
    window->StdSel1_MouseUp(4);  // folding awning on the north facade
    QStringList shown;
    for (int i = 0; i < 6; ++i)
        shown << box(QStringLiteral("TA_%1").arg(i).toLatin1().constData())->text();
    EXPECT_EQ(shown, (QStringList{"1", "1", "15", "17", kr7::testing::InLocale("0.5"), kr7::testing::InLocale("0.5")}));
    // The direct and diffuse rows are named on both sides of the values.
    QStringList rows;
    for (const char* label : {"TAL_4", "TAL_5", "TAL_6", "TAL_7"}) {
        auto* l = window->findChild<QLabel*>(QString::fromLatin1(label));
        ASSERT_NE(l, nullptr) << label;
        EXPECT_TRUE(l->isVisible()) << label;
        rows << l->text();
    }
    EXPECT_EQ(rows, (QStringList{"Direkt", "Diffus", "Direkt", "Diffus"}));
    EXPECT_LT(window->findChild<QLabel*>("TAL_4")->x(), box("TA_0")->x());
    EXPECT_GT(window->findChild<QLabel*>("TAL_6")->x(), box("TA_4")->x());
    EXPECT_FLOAT_EQ(limit(4, 0), 3);  // nothing stored yet
    ok();
    // OK now replaces the stored limits 3 and 4 with the 15 and 17 in the boxes, and the shading
    // factors with them.
    EXPECT_FLOAT_EQ(limit(4, 0), 15);
    EXPECT_FLOAT_EQ(limit(4, 1), 17);
    EXPECT_FLOAT_EQ(direct(4, 1), 0.5f);
    EXPECT_FLOAT_EQ(diffuse(4, 0), 1);
}

// Has no expectations of its own: it produces a picture of the form with a standard protection
// chosen, so that the shading values are filled in.
TEST_F(SimpleFacade, Screenshot)
{
    kr7::Array<float, 2> limit({-1, 4}, {0, 1}), direct({-1, 4}, {0, 1}), diffuse({-1, 4}, {0, 1});
    open(1);
    window->setShading({&limit, &direct, &diffuse, -2, 12});
    window->StdSel1_MouseUp(2);
    window->show();
    kr7::testing::SaveScreenshot(*window, QStringLiteral("wall_simple"));
}

// Unlike the standard choices, which wait for the form's OK, a set accepted in the detailed window
// is in the arrays as soon as that window closes. The form's own OK is never clicked here.
TEST_F(SimpleFacade, TheDetailedShadingParametersOpenTheShadingWindowOnTheWorkingCopy)
{
    kr7::Array<float, 2> limit({-1, 4}, {0, 1}), direct({-1, 4}, {0, 1}), diffuse({-1, 4}, {0, 1});
    open(1);
    window->setShading({&limit, &direct, &diffuse, -2, 12});
    window->show();
    QPushButton* detailed = window->findChild<QPushButton*>("Windowskf_Button");
    ASSERT_NE(detailed, nullptr);
    ASSERT_TRUE(detailed->isVisible());
    // Queued before the click, because click() does not return while the modal window is open. The
    // timer fires inside that window's event loop, works the window and closes it, which lets the
    // test go on.
    QTimer::singleShot(0, [] {
        QWidget* shading = QApplication::activeModalWidget();
        ASSERT_NE(shading, nullptr);
        // Makes sure the right window has come up before its buttons are looked for by name.
        ASSERT_EQ(shading->objectName(), "SolSkPar");
        // The awning of the south facade.
        shading->findChild<QRadioButton*>(QStringLiteral("StdSel1_4"))->click();
        shading->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    detailed->click();
    // Row 1 is the opened south facade. Its awning gives a direct factor of 0.39, where the awning
    // on the north facade in the test above gives 0.5.
    EXPECT_FLOAT_EQ(limit(1, 0), 15);
    EXPECT_FLOAT_EQ(direct(1, 1), 0.39f);
}

// With one parameter set for all facades (the construction window's setting), a set edited in the
// detailed window reaches every facade.
TEST_F(SimpleFacade, TheDetailedParametersGoToEveryFacadeWhenTheyAreTheSameForAll)
{
    // The optional last member of the shading data is a pointer to the flag. Set to 1, it must
    // show as a ticked box in the detailed window.
    kr7::Array<float, 2> limit({-1, 4}, {0, 1}), direct({-1, 4}, {0, 1}), diffuse({-1, 4}, {0, 1});
    std::int16_t same = 1;
    open(1);
    window->setShading({&limit, &direct, &diffuse, -2, 12, &same});
    window->show();
    // The timer has to be queued before the click, since the click waits until the modal window is
    // closed.
    QTimer::singleShot(0, [] {
        QWidget* shading = QApplication::activeModalWidget();
        ASSERT_NE(shading, nullptr);
        ASSERT_EQ(shading->objectName(), "SolSkPar");
        EXPECT_TRUE(shading->findChild<QCheckBox*>(QStringLiteral("Same"))->isChecked());
        kr7::testing::TypeInto(shading->findChild<QLineEdit*>(QStringLiteral("Solv_1")), QStringLiteral("0,6"));
        shading->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    window->findChild<QPushButton*>("Windowskf_Button")->click();
    // The form was opened on facade 1 alone, yet rows 0 to 4 must all hold the 0.6 typed as "0,6",
    // and the flag must keep its value.
    for (int f = 0; f <= 4; ++f)
        EXPECT_FLOAT_EQ(direct(f, 1), 0.6f) << f;
    EXPECT_EQ(same, 1);
}

}  // namespace
