/*
 * Drives the settings window through its named controls and checks the labels, the working copy
 * and the committed record that result. A fixture holds the record, the program's figures and
 * counters for the window's callbacks; a test sets the record and figures first, opens the window,
 * edits controls and then closes it or leaves it open. Edits reach the working copy at once, and
 * the record changes on OK. Expected texts are in Swedish, with decimals put through the locale
 * helper, so the tests do not depend on the machine's number format.
 */
#include "input/building_dialogs/bbr_options.h"

#include "core/testing/locale_numbers.h"
#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace kr7 {
namespace {

// The window keeps references to the record, the prompt and the texts held here. Tests keep their
// windows as locals of the test body, so each window is gone before these members are destroyed.
class BBROptionsTest : public ::testing::Test {
protected:
    BBROptionsTest()
    {
        // Edition 22, first building type, larger than 50 m², not electric, zone II, own flow 0.35.
        global.Version = 22;
        // The building type is 0-based in the record, matching the combo's list index, while
        // SetBBRcodes takes a 1-based type.
        global.Byggnads_Index = 0;
        global.NormalStorlek = 1;
        global.NormalStorlek_Auto = 0;
        global.ElUppvärmt = 0;
        global.ElUppvärmt_Auto = 0;
        global.ZON = 2;
        global.Zon_Auto = 0;
        // Kind 3 is the user's own flow, the one kind whose figure is typed. Kinds 0 to 2 show
        // figures of the last calculation.
        global.Luftflöde_Typ = 3;
        global.Luftflöde_Eget = 0.35f;
        global.Luftflöde_DVUT_Auto = 0;
        global.Effekt_MaxInstallerad_Auto = 0;
        // The functions capture the fixture, not the values, so a test that assigns area, power,
        // total or zone changes what an already open window reads next. Sources not set here stay
        // empty; a test that needs their figures sets them itself.
        sources.totalArea = [this] { return area; };
        sources.maxElectricPower = [this] { return power; };
        sources.electricity = [this](int) { return total; };
        sources.climateZone = [this] { return zone; };
        sources.committed = [this] { ++committed; };
        sources.changed = [this] { ++changed; };
        sources.closed = [this] { ++closed; };
    }
    // The window takes its own copy of sources, so a source must be replaced before this call. The
    // record is passed by reference, and Show loads the working copy from it, so record values a
    // test wants to see must also be set first.
    std::unique_ptr<BBR_Options> open()
    {
        auto w = std::make_unique<BBR_Options>(global, sources, prompt, swedish.texts());
        w->Show();
        return w;
    }
    // Looks a control up by type and object name together, so a renamed control or one of another
    // class fails here. The streamed name tells which control was not found.
    template <typename T>
    static T* find(BBR_Options& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    BBR_Class global;
    BBROptionsSources sources;
    kr7::testing::ScriptedPrompt prompt;
    float area = 600, power = 0, total = 0;
    int zone = 0, committed = 0, changed = 0, closed = 0;
};

TEST_F(BBROptionsTest, ShowsTheRequirementLinesOfTheChoices)
{
    auto w = open();
    EXPECT_EQ(find<QComboBox>(*w, "VerCom")->currentText(), "SVERIGE BBR 22 (2015)");
    EXPECT_EQ(find<QComboBox>(*w, "ZonCom")->currentText(), "II");
    // Here the own flow is 0.35, and no flow supplement is added to the base of 110.
    EXPECT_EQ(find<QLabel>(*w, "Add_1_desc_Label_0")->text(), kr7::testing::InLocale("Max specifik energi : 110.0 + 0.0 = 110.0 kWh/m²"));
    // The middle term is 0.030 kW for each m² above 130: 0.030 x (600 - 130) = 14.1.
    EXPECT_EQ(find<QLabel>(*w, "Add_1_desc_Label_1")->text(), kr7::testing::InLocale("Max installerad effek : 5.0 + 14.1 + 0.0 = 19.1 kW"));
    EXPECT_EQ(find<QLabel>(*w, "Add_1_desc_Label_2")->text(), kr7::testing::InLocale("Max Um värde : 0.4 W/m²,C"));
    // A higher building air flow raises the energy line at once.
    find<QComboBox>(*w, "BuiCom")->setCurrentIndex(2);
    // The flow lies 0.5 - 0.35 = 0.15 above the threshold, and the supplement of 13.5 is 90 x
    // 0.15. Setting the text is enough; the line must follow without OK or a change of focus.
    find<QLineEdit>(*w, "AirFlowVal")->setText(kr7::testing::InLocale("0.5"));
    EXPECT_EQ(find<QLabel>(*w, "Add_1_desc_Label_0")->text(), kr7::testing::InLocale("Max specifik energi : 90.0 + 13.5 = 103.5 kWh/m²"));
    EXPECT_FLOAT_EQ(w->working().Luftflöde_Eget, 0.5f);
}

// The installed-power line of a premises building in zone II of edition 22: 5.0 kW, 0.030 kW per m² above
// 130 m² and 0.026 kW per m² for each l/s·m² of air flow at DVUT above 0.35, here 0.5 - 0.35 = 0.15.
// The own air flows, the installed power and the property electricity take any value that is not
// negative; a share of the electricity lies within 0..100 %.
TEST_F(BBROptionsTest, AnyFlowOrPowerThatIsNotNegativeIsTaken)
{
    auto w = open();
    // The flow box holds the user's own figure only for kind 3, and the two boxes below are the
    // user's own while their automatic rules are off.
    find<QComboBox>(*w, "AirFlowSel")->setCurrentIndex(3);
    find<QCheckBox>(*w, "AirflowDVUT_Auto")->setChecked(false);
    find<QCheckBox>(*w, "InstalledPower_Auto")->setChecked(false);
    // Each entry gives the box, the value typed and whether it is to be taken. Large values such
    // as 150 l/s·m² pass because the only limit is at zero.
    kr7::testing::ExpectTypedValues(*w, prompt,
                                    {{"AirFlowVal", 150, true},
                                     {"AirFlowVal", -1, false},
                                     {"AirFlowVal_DVUT", 150, true},
                                     {"InstalledPower", 2e6, true}});
}

TEST_F(BBROptionsTest, ThePowerLineGrowsWithTheFloorArea)
{
    struct Case {
        float area;
        const char* line;
    };
    const Case cases[] = {{600, "Max installerad effek : 5.0 + 14.1 + 2.3 = 21.4 kW"},    // 0.03 x 470, 0.026 x 0.15 x 600
                          {2400, "Max installerad effek : 5.0 + 68.1 + 9.4 = 82.5 kW"}};  // 0.03 x 2270, 0.026 x 0.15 x 2400
    for (const Case& c : cases) {
        // Assigned before the window opens, so that the lines are worked out from this area from
        // the start.
        area = c.area;
        auto w = open();
        find<QComboBox>(*w, "BuiCom")->setCurrentIndex(2);
        find<QLineEdit>(*w, "AirFlowVal_DVUT")->setText(kr7::testing::InLocale("0.5"));
        EXPECT_EQ(find<QLabel>(*w, "Add_1_desc_Label_1")->text(), kr7::testing::InLocale(c.line)) << c.area;
    }
}

TEST_F(BBROptionsTest, EditionsSelectTheirListEntries)
{
    global.Version = 23;
    // The window made by open() is a temporary that lives to the end of this statement, long
    // enough for the index to be read.
    EXPECT_EQ(find<QComboBox>(*open(), "VerCom")->currentIndex(), 5);
    global.Version = 17;
    auto w = open();
    EXPECT_EQ(find<QComboBox>(*w, "VerCom")->currentIndex(), 0);
    // The lists depend on the edition: edition 17 has two building types and three zones, while
    // edition 22 offers at least a third type and a zone IV.
    EXPECT_EQ(find<QComboBox>(*w, "BuiCom")->count(), 2);
    EXPECT_EQ(find<QComboBox>(*w, "ZonCom")->count(), 3);
}

TEST_F(BBROptionsTest, ZoneFromTheClimateOnlyFromEdition22)
{
    // The record says zone 2 and the climate says 3, so the test can tell a displayed zone from a
    // stored one.
    global.Zon_Auto = 1;
    zone = 3;
    auto w = open();
    auto* zonAuto = find<QCheckBox>(*w, "ZonAuto");
    EXPECT_TRUE(zonAuto->isChecked());
    EXPECT_EQ(find<QComboBox>(*w, "ZonCom")->currentText(), "III");
    EXPECT_EQ(w->working().ZON, 2);  // loading stores nothing
    // Choosing an edition, unlike loading, writes the climate's zone into the working copy.
    find<QComboBox>(*w, "VerCom")->setCurrentIndex(5);
    EXPECT_EQ(w->working().ZON, 3);
    // An edition before 22 has no automatic zone, so the flag is cleared in the working copy as
    // well as on screen. Going back to a later edition enables the box again but does not restore
    // the tick.
    find<QComboBox>(*w, "VerCom")->setCurrentIndex(3);
    EXPECT_FALSE(zonAuto->isChecked());
    EXPECT_FALSE(zonAuto->isEnabled());
    EXPECT_EQ(w->working().Zon_Auto, 0);
    find<QComboBox>(*w, "VerCom")->setCurrentIndex(4);
    EXPECT_TRUE(zonAuto->isEnabled());
    EXPECT_FALSE(zonAuto->isChecked());
}

TEST_F(BBROptionsTest, AutomaticSizeAndElectricHeating)
{
    // Exactly 50 m² is the edge case: the size flag means larger than 50 m², so the automatic rule
    // must leave it off.
    area = 50;
    auto w = open();
    auto* size = find<QCheckBox>(*w, "StorCheck");
    find<QCheckBox>(*w, "StorCheckAuto")->setChecked(true);
    EXPECT_FALSE(size->isChecked());
    EXPECT_FALSE(size->isEnabled());
    find<QCheckBox>(*w, "StorCheckAuto")->setChecked(false);
    EXPECT_TRUE(size->isChecked());  // the committed flag comes back

    // Electrically heated above 10 W per m² of Atemp: the building's kW against its floor area.
    auto* el = find<QCheckBox>(*w, "ElCheck");
    // The limit is 10 W per m², so 600 m² allows 6 kW and 2400 m² allows 24 kW. Reaching the limit
    // exactly is not electric heating. The last row, 6.1 kW on 2400 m², is about 2.5 W per m² and
    // guards against comparing the building's power with a fixed figure.
    const std::tuple<float, float, bool> heating[] = {{600, 6, false}, {600, 6.1f, true}, {2400, 24, false},
                                                      {2400, 24.5f, true}, {2400, 6.1f, false}};
    for (const auto& [a, kW, electric] : heating) {
        area = a;
        power = kW;
        // Qt sends the toggled signal only when the state changes, so the box is cleared before it
        // is ticked; otherwise the second and later rows would not be evaluated again.
        find<QCheckBox>(*w, "ElCheckAuto")->setChecked(false);
        find<QCheckBox>(*w, "ElCheckAuto")->setChecked(true);
        EXPECT_EQ(el->isChecked(), electric) << a << " m², " << kW << " kW";
        EXPECT_FALSE(el->isEnabled());
    }

    area = 49.9f;
    // Calls the static rule directly on the window's box. The box was ticked when its automatic
    // rule was switched off, so both checks below show a change made by this call.
    BBR_Options::SetBBRcodes(2, area, size);
    EXPECT_FALSE(size->isChecked());
    EXPECT_FALSE(size->isEnabled());
}

TEST_F(BBROptionsTest, PropertyElectricityAbsoluteAndShares)
{
    // The results hold 25 kWh of lighting per m² (25000 Wh/m²): the label shows the building's MWh under
    // its heading, the share of an entry in kWh/m² compares per m², and a share gives the building's MWh.
    struct Case {
        float area;
        const char *opened, *absolute, *share;
    };
    // For 600 m² the building uses 25 kWh/m² x 600 = 15 MWh, and 10 of 25 kWh/m² is 40 %. At 2400
    // m² the share stays 40 % while the MWh grow fourfold, which would expose a mix-up of per-m²
    // and whole-building figures.
    const Case cases[] = {{600, "15", "15.0 (10=40.0%)", "15.0 (40%=6.0)"},
                          {2400, "60", "60.0 (10=40.0%)", "60.0 (40%=24.0)"}};
    for (const Case& c : cases) {
        area = c.area;
        total = 25000;
        auto w = open();
        EXPECT_EQ(find<QLabel>(*w, "BuilLightEl_Act")->text(), c.opened);
        find<QLineEdit>(*w, "BuilLightEl")->setText("10");
        EXPECT_EQ(find<QLabel>(*w, "BuilLightEl_Act")->text(), kr7::testing::InLocale(c.absolute));
        find<QRadioButton>(*w, "BuilElOption_1")->setChecked(true);
        EXPECT_EQ(find<QLabel>(*w, "BuilLightElLabel")->text(), QString::fromUtf8("Andel av belysning är fastighetsel [%]"));
        find<QLineEdit>(*w, "BuilLightEl")->setText("40");
        EXPECT_EQ(find<QLabel>(*w, "BuilLightEl_Act")->text(), kr7::testing::InLocale(c.share));
        // The absolute value and the share are kept in separate fields: switching back shows the
        // 10 typed earlier, and the 40 stays stored as the share.
        find<QRadioButton>(*w, "BuilElOption_0")->setChecked(true);
        EXPECT_EQ(find<QLineEdit>(*w, "BuilLightEl")->text(), "10");
        EXPECT_FLOAT_EQ(w->working().Fastighetsel_Belysning_Andel, 40);
    }
    // Nothing calculated: only the total, no share.
    total = 0;
    auto w = open();
    find<QLineEdit>(*w, "BuilLightEl")->setText("10");
    EXPECT_EQ(find<QLabel>(*w, "BuilLightEl_Act")->text(), kr7::testing::InLocale("0.0"));
}

TEST_F(BBROptionsTest, EachFlowKindShowsItsOwnFigureAndTheOwnFlowIsTheChecks)
{
    // The run's three mean flows, the flow at DVUT and the own mean flow the check takes.
    sources.airFlow = [](int kind) { return kind == 0 ? 1.25f : kind == 1 ? 0.75f : kind == 2 ? 1.5f : 9.0f; };
    sources.dvutAirFlow = [] { return 0.8f; };
    float own = 0.6f;
    int stored = 0;
    // The captured locals are declared before the window, so they outlive it.
    sources.ownAirFlow = [&own] { return own; };
    sources.storeOwnAirFlow = [&own, &stored](float v) {
        own = v;
        ++stored;
    };
    global.Luftflöde_DVUT_Auto = 1;
    global.Byggnads_Index = 2;  // premises, zone II
    auto w = open();
    auto* kinds = find<QComboBox>(*w, "AirFlowSel");
    auto* flow = find<QLineEdit>(*w, "AirFlowVal");
    // The last figure must come from ownAirFlow: the record holds 0.35 and the airFlow source
    // would answer 9.0 for kind 3, so either wrong origin would show.
    const char* const shown[] = {"1.25", "0.75", "1.5", "0.6"};
    for (int k = 0; k < 4; ++k) {
        kinds->setCurrentIndex(k);
        EXPECT_EQ(flow->text(), kr7::testing::InLocale(shown[k])) << k;
    }
    EXPECT_EQ(find<QLineEdit>(*w, "AirFlowVal_DVUT")->text(), kr7::testing::InLocale("0.8"));
    // 0.8 l/s per m² at DVUT: 0.45 above 0.35 at zone II's 0.026 kW per m² and l/s·m² of 600 m² = 7.02 kW;
    // 5.0 kW and 0.030 kW per m² above 130 m² = 14.1 kW before it.
    EXPECT_TRUE(find<QLabel>(*w, "Add_1_desc_Label_1")->text().endsWith(kr7::testing::InLocale("5.0 + 14.1 + 7.0 = 26.1 kW")))
        << find<QLabel>(*w, "Add_1_desc_Label_1")->text().toStdString();
    // OK with the own flow as it came leaves the check's own flow alone (another window may have
    // changed it since); a newly typed one goes to it.
    find<QPushButton>(*w, "Ok_Button")->click();
    EXPECT_EQ(stored, 0);
    // The assignment destroys the first window, and kinds and flow then point to deleted controls.
    // The controls are therefore looked up again below.
    w = open();
    find<QComboBox>(*w, "AirFlowSel")->setCurrentIndex(3);
    find<QLineEdit>(*w, "AirFlowVal")->setText(kr7::testing::InLocale("0.9"));
    find<QPushButton>(*w, "Ok_Button")->click();
    EXPECT_EQ(stored, 1);
    EXPECT_FLOAT_EQ(own, 0.9f);
    // A typed own flow goes to two places on OK: the check's own value through the source, and the
    // record.
    EXPECT_FLOAT_EQ(global.Luftflöde_Eget, 0.9f);
}

TEST_F(BBROptionsTest, OkStoresCancelAndCloseDoNot)
{
    const BBR_Class before = global;
    auto w = open();
    // An edit is made before each way of leaving, so that there is something to drop.
    find<QCheckBox>(*w, "ElCheck")->setChecked(true);
    find<QPushButton>(*w, "Cancel_Button")->click();
    EXPECT_EQ(global, before);
    EXPECT_EQ(closed, 1);

    w->Show();
    find<QCheckBox>(*w, "ElCheck")->setChecked(true);
    // Qt turns the close of a visible dialog into a reject, so this path also ends in done() and
    // reports closed.
    w->close();  // the title bar
    EXPECT_EQ(global, before);
    EXPECT_EQ(closed, 2);

    w->Show();
    find<QPushButton>(*w, "Ok_Button")->click();
    // OK always reports committed here, but changed only when the record really differs.
    EXPECT_EQ(changed, 0);  // nothing changed: the project stays unchanged
    EXPECT_EQ(committed, 1);
    w->Show();
    EXPECT_EQ(find<QCheckBox>(*w, "ElCheck")->isChecked(), false);
    find<QCheckBox>(*w, "ElCheck")->setChecked(true);
    // The decimal comma is typed as it stands, not through the locale helper, and must be read as
    // 12.5.
    find<QLineEdit>(*w, "InstalledPower")->setText("12,5");
    find<QPushButton>(*w, "Ok_Button")->click();
    EXPECT_EQ(global.ElUppvärmt, 1);
    EXPECT_FLOAT_EQ(global.Effekt_MaxInstallerad_Eget, 12.5f);
    EXPECT_EQ(committed, 2);
    EXPECT_EQ(changed, 1);
    // One for each close: Cancel, the title bar and two OKs.
    EXPECT_EQ(closed, 4);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(BBROptionsTest, TheNormalUseCategoryIsStoredOnOkOnly)
{
    auto w = open();
    QComboBox* categories = find<QComboBox>(*w, "BenIndexCombo");
    // Fatal on a mismatch, because the steps after it address categories by list index, which is
    // also the stored code.
    ASSERT_EQ(categories->count(), 7);
    EXPECT_EQ(categories->currentIndex(), 0);  // not used
    categories->setCurrentIndex(3);
    find<QPushButton>(*w, "Cancel_Button")->click();
    EXPECT_FALSE(global.BEN.Active());

    w->Show();
    EXPECT_EQ(find<QComboBox>(*w, "BenIndexCombo")->currentIndex(), 0);
    find<QComboBox>(*w, "BenIndexCombo")->setCurrentIndex(3);
    find<QPushButton>(*w, "Ok_Button")->click();
    EXPECT_EQ(global.BEN.ByggnadsIndex, 3);  // offices
    EXPECT_EQ(changed, 1);
    w->Show();
    EXPECT_EQ(find<QComboBox>(*w, "BenIndexCombo")->currentIndex(), 3);
}

TEST_F(BBROptionsTest, ABadNumberIsRefusedAndNamed)
{
    // Covers letters, an empty box, a negative number and a number that a double holds but a
    // float, ending near 3.4e38, does not.
    for (const char* bad : {"abc", "", "-1", "1e40"}) {
        const BBR_Class before = global;
        auto w = open();
        // A valid edit beside the bad one: OK must hold this back too, since it stores everything
        // or nothing.
        find<QCheckBox>(*w, "ElCheck")->setChecked(true);
        find<QLineEdit>(*w, "AirFlowVal")->setText(QString::fromLatin1(bad));
        find<QPushButton>(*w, "Ok_Button")->click();
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        // The message must contain the caption of the box at fault, so the user knows where to
        // look.
        EXPECT_TRUE(prompt.messages().front().contains(swedish.texts().Strings(9891))) << bad;
        EXPECT_EQ(global, before) << bad;
        EXPECT_TRUE(w->isVisible()) << bad;
        EXPECT_EQ(committed, 0);
        // The prompt collects messages across passes, so it is emptied for the count of one to
        // hold next time.
        prompt.clear();
    }
}

// Every number box of the window, given a number beyond a Single, beyond a double, "NaN" or a letter: OK
// names the box in one message, keeps the window open and the committed settings as they were, and the
// working copy keeps the box's value from before (no infinity, no 0).
TEST_F(BBROptionsTest, EveryNumberBoxRefusesWhatNoSingleHoldsAndKeepsItsValue)
{
    // All six values are non-zero, so a kept value cannot be mistaken for a box that fell back to
    // 0.
    global.Luftflöde_Eget = 0.4f;
    global.Luftflöde_DVUT_Eget = 0.6f;
    global.Effekt_MaxInstallerad_Eget = 12;
    global.Fastighetsel_Belysning = 3;
    global.Fastighetsel_Maskiner = 4;
    global.Fastighetsel_Extra = 5;
    struct Box {
        const char* name;
        int caption;
        // A pointer to member lets one loop body read the working-copy field that belongs to each
        // box.
        float BBR_Class::*field;
    };
    const Box boxes[] = {{"AirFlowVal", 9891, &BBR_Class::Luftflöde_Eget},
                         {"AirFlowVal_DVUT", 9892, &BBR_Class::Luftflöde_DVUT_Eget},
                         {"InstalledPower", 9895, &BBR_Class::Effekt_MaxInstallerad_Eget},
                         {"BuilLightEl", 9911, &BBR_Class::Fastighetsel_Belysning},
                         {"BuilAuxEl", 9913, &BBR_Class::Fastighetsel_Maskiner},
                         {"BuilXtraEl", 9915, &BBR_Class::Fastighetsel_Extra}};
    for (const Box& b : boxes)
        for (const char* bad : {"1e40", "1e400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(b.name) + " " + bad);
            const BBR_Class before = global;
            auto w = open();
            find<QCheckBox>(*w, "AirflowDVUT_Auto")->setChecked(false);
            find<QCheckBox>(*w, "InstalledPower_Auto")->setChecked(false);
            const float kept = w->working().*b.field;
            prompt.clear();
            find<QLineEdit>(*w, b.name)->setText(QString::fromLatin1(bad));
            // Checked once after typing and again after the refused OK, since either step could
            // overwrite the field. A stored NaN would fail too, as it equals nothing.
            EXPECT_FLOAT_EQ(w->working().*b.field, kept);
            find<QPushButton>(*w, "Ok_Button")->click();
            ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
            EXPECT_TRUE(prompt.messages().front().contains(swedish.texts().Strings(b.caption)));
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(global, before);
            EXPECT_FLOAT_EQ(w->working().*b.field, kept);
            EXPECT_EQ(committed, 0);
        }
}

TEST_F(BBROptionsTest, StandardValuesFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BBRStandard.txt"));
    // The path lies in a fresh temporary directory, so the file does not exist until the window
    // writes it.
    sources.standardValuesFile = [path] { return path; };
    auto w = open();
    const BBR_Class shown = w->working();
    w->findChild<QAction*>(QStringLiteral("MNUGet"))->trigger();
    ASSERT_EQ(prompt.messages().size(), 1);  // no file yet: said, and nothing changes
    EXPECT_EQ(w->working(), shown);
    prompt.clear();
    // Zone IV is saved to the file, then the combo is moved to another zone, so that the IV seen
    // after reading can only have come from the file.
    find<QComboBox>(*w, "ZonCom")->setCurrentIndex(3);
    w->findChild<QAction*>(QStringLiteral("MNUSet"))->trigger();
    find<QComboBox>(*w, "ZonCom")->setCurrentIndex(0);
    w->findChild<QAction*>(QStringLiteral("MNUGet"))->trigger();
    EXPECT_EQ(find<QComboBox>(*w, "ZonCom")->currentText(), "IV");
    EXPECT_EQ(global.ZON, 2);  // only OK commits
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(BBROptionsTest, ShowsOneLanguageAndFitsASmallScreen)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        // Built directly because open() always passes the Swedish texts.
        BBR_Options w(global, sources, prompt, language.texts());
        w.Show();
        const QStringList unbound = kr7::testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.sizeHint().width(), 1366) << file;
        EXPECT_LE(w.sizeHint().height(), 700) << file;
        // The part before the dot names the picture, so Svenska.cod gives bbr_options_Svenska and
        // the two languages do not overwrite each other.
        kr7::testing::SaveScreenshot(w, QStringLiteral("bbr_options_%1").arg(QString::fromLatin1(file).section(u'.', 0, 0)));
    }
}

}  // namespace
}  // namespace kr7
