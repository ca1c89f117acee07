/*
 * Drives the thermal bridge window through its widgets, found by object name, and checks labels,
 * list cells, prompt messages and the record behind them. The fixture prepares a wall and a
 * record, and open() hands both to the window, so a test changes its input before it calls open().
 * Data goes from the caller's record into the window's own copy, from a group's panel into that
 * copy on PointOK, and back to the caller on Ok; Cancel and the title bar drop the copy. Groups
 * count from 1 while list rows count from 0. Panel names end in the kind: 0 for points, 1 for
 * linear, 2 for area bridges.
 */
#include "input/thermal_bridges/um_itegated.h"

#include "core/testing/locale_numbers.h"
#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/building_values.h"
#include "model/envelope/um_class.h"
#include "input/thermal_bridges/thermal_bridge_windows.h"
#include "input/thermal_bridges/um_window.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// A south wall of 20 m² with 4 m² of windows at 1.2 and 2 m² of doors at 1.5, U 0.2, and a record with
// two linear groups.
struct ThermalBridgeWindow : ::testing::Test {
    // Members are destroyed in reverse order, so the window goes first, before the record, the
    // values, the prompt and the texts it was given. Keep the window last when adding members.
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    envelope::BuildingValues model;
    envelope::BuildingEditValues edit;
    std::unique_ptr<envelope::UmClass> caller;
    std::unique_ptr<UmItegated> window;

    void SetUp() override
    {
        // Checked first, because the record and the window below are built on these texts; a
        // failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(swedish.loaded());
        // In these arrays the south wall is index 0 in the first argument; 0 in the second is the
        // area and 2 the U-value. In the bridge record the same wall is surface 1, since the roof
        // takes 0 there.
        edit.Kr_WallEdit(0, 0) = 20;
        edit.Kr_WallEdit(0, 2) = 0.2f;
        edit.Kr_WindowEdit(0, 0) = 4;
        edit.Kr_WindowEdit(0, 2) = 1.2f;
        edit.Kr_PortAreaEdit(0) = 2;
        edit.Kr_PortUValEdit(0) = 1.5f;
        caller = std::make_unique<envelope::UmClass>(&swedish.texts());
        // With Exist at 1 the bridges count as included elsewhere; 0 lets the groups below take
        // part.
        caller->Exist = 0;
        // Sets the number of linear groups to two before their values are filled in. Called again
        // with another number it changes the count: 1 drops the second group, 25 makes room for
        // more.
        caller->Length_Bridge_Check(2);
        for (int i = 1; i <= 2; ++i) {
            caller->setLength_Bridge_Name(i, QStringLiteral("Bjälklag %1").arg(i));
            // Group 1 gets 0.1 and group 2 gets 0.2, so a mix-up of the two groups shows in the
            // tests. Each stands once on surface 1, the south wall, and is 5 m long.
            caller->setLength_Bridge_Uvalue(i, 0.1f * i);
            caller->setLength_Bridge_Length(i, 5);
            caller->setLength_Bridge_NumberPerDirection(1, i, 1);
        }
        window = std::make_unique<UmItegated>(prompt, swedish.texts());
    }
    void open(const QString& callerName = QStringLiteral("Bygg_kon"))
    {
        // May be called more than once on one window: each call takes the caller's record afresh,
        // which the tests use to show that a cancelled change is gone.
        window->setSupervice(callerName, *caller, model, edit);
    }
    template <typename W = QLineEdit>
    W* find(const QString& name)
    {
        // findChild searches all levels below the window, so a widget is found whichever tab or
        // panel holds it. EXPECT is used since ASSERT cannot stand in a function that returns a
        // value; a missing widget is reported by its name and comes back as null.
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // QPushButton::click() works on a hidden button too and does nothing on a disabled one. It
    // runs the connected slots before it returns, so the result can be checked on the next line.
    void click(const QString& name) { find<QPushButton>(name)->click(); }
    QTableWidget* list(const char* name) { return find<QTableWidget>(QString::fromLatin1(name)); }
    QString cell(const char* name, int row, int column)
    {
        QTableWidgetItem* item = list(name)->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    // Summary labels are named row, underscore, column: SVaArea_1 is the south wall's base area.
    // Columns 0 to 5 are the surfaces from roof to slab, and 6 is the sum.
    QString summary(const char* row, int column) { return find<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(column))->text(); }
};

TEST_F(ThermalBridgeWindow, OpensOnACopyOfTheCallersGroups)
{
    open();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(find<QLabel>(QStringLiteral("LK_Nr"))->text(), QStringLiteral("2"));
    EXPECT_EQ(list("LK_VName")->rowCount(), 2);
    EXPECT_EQ(cell("LK_VName", 1, 0), QStringLiteral("Bjälklag 2"));
    EXPECT_EQ(cell("LK_VName", 1, 1), kr7::testing::InLocale("0.2"));
    // Roof column empty, south column the count.
    EXPECT_EQ(cell("LK_VName", 0, 3), QStringLiteral(" "));
    EXPECT_EQ(cell("LK_VName", 0, 4), QStringLiteral("1"));
    // Tabs 0, 1 and 2 hold the point, linear and area groups; 3 is the summary, where the window
    // opens.
    EXPECT_EQ(find<QTabWidget>(QStringLiteral("VISNINGSDATA"))->currentIndex(), 3);
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("Exist"))->isChecked());
    EXPECT_EQ(window->windowTitle(), swedish.texts().Strings(4132));
    testing::SaveScreenshot(*window, QStringLiteral("um_itegated_summary"));
    find<QTabWidget>(QStringLiteral("VISNINGSDATA"))->setCurrentIndex(1);
    click(QStringLiteral("LK_NrAdd"));
    testing::SaveScreenshot(*window, QStringLiteral("um_itegated_linear"));
}

// A linear group of 1200.5 m at -0.05 W/m°C shows in the list and in its panel in the decimal sign of the
// day's locale, without a thousands separator and with a plain minus, and its Edit and OK with no change
// give the same group back, under every locale and in both languages: 1200.5 m was read back as 1.2005 m
// from "1,200.5"'s cousin "1,200" (its UA 60 W/°C as 0.06), and -0.05 was refused for its Swedish minus.
TEST_F(ThermalBridgeWindow, AGroupEditedWithNoChangeKeepsItsNumbersUnderEveryLocale)
{
    // The default locale belongs to the whole process, so it is kept here and put back at the end;
    // otherwise later tests would run under the last one tried.
    const QLocale before;
    ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    for (const ShippedLanguage* language : {&swedish, &english})
        for (const QLocale& day : {QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::English, QLocale::UnitedStates),
                                   QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
            SCOPED_TRACE(day.name().toStdString());
            QLocale::setDefault(day);
            caller->setLength_Bridge_Uvalue(1, -0.05f);
            caller->setLength_Bridge_Length(1, 1200.5f);
            // Made anew after the default locale is set, so that both the making and the filling
            // of the window run under the locale being tried. The old window is destroyed by the
            // assignment.
            window = std::make_unique<UmItegated>(prompt, language->texts());
            // Drops messages from the round before, so that the check for no messages speaks of
            // this language and locale alone.
            prompt.clear();
            open();
            find<QTabWidget>(QStringLiteral("VISNINGSDATA"))->setCurrentIndex(1);
            EXPECT_EQ(cell("LK_VName", 0, 1), kr7::testing::InLocale("-0.05", day));
            EXPECT_EQ(cell("LK_VName", 0, 2), kr7::testing::InLocale("1200.5", day));
            list("LK_VName")->selectRow(0);
            click(QStringLiteral("LK_NrEdit"));
            EXPECT_EQ(find(QStringLiteral("MM_UvalT_1"))->text(), kr7::testing::InLocale("-0.05", day));
            EXPECT_EQ(find(QStringLiteral("MM_LengthT_1"))->text(), kr7::testing::InLocale("1200.5", day));
            click(QStringLiteral("PointOK_1"));
            click(QStringLiteral("Ok"));
            EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
            // Compared in the caller's record after both OKs, so the number has gone the whole
            // way: record, copy, text in the box, parsed number, copy, record.
            EXPECT_FLOAT_EQ(caller->Length_Bridge_Length(1), 1200.5f);
            EXPECT_FLOAT_EQ(caller->Length_Bridge_Uvalue(1), -0.05f);
        }
    QLocale::setDefault(before);
}

TEST_F(ThermalBridgeWindow, EachTabsHelpButtonTellsWhatItsFiguresMean)
{
    open();
    auto* panel = find<QWidget>(QStringLiteral("Helpruta"));
    EXPECT_FALSE(panel->isVisible());
    auto* tabs = find<QTabWidget>(QStringLiteral("VISNINGSDATA"));
    for (int tab = 0; tab < 4; ++tab) {
        tabs->setCurrentIndex(tab);
        // Help buttons count from 1 while tabs count from 0, and the four help texts lie in a row
        // from 8089: tab 2 has HelpG3_0 and text 8091.
        click(QStringLiteral("HelpG%1_0").arg(tab + 1));
        EXPECT_TRUE(panel->isVisible()) << tab;
        EXPECT_EQ(find<QLabel>(QStringLiteral("HelprutaText"))->text(), swedish.texts().Strings(8089 + tab)) << tab;
        // Closed in each round, so that the next tab's button has to open the panel itself and
        // cannot pass on one left open.
        click(QStringLiteral("HelprutaCancel"));
        EXPECT_FALSE(panel->isVisible()) << tab;
    }
}

TEST_F(ThermalBridgeWindow, SummaryOfAWallWithAllThreeKinds)
{
    // 1 m² of area bridges (0.4 W/°C), 0.5 W/°C of points and 1.0 W/°C of linear bridges on the south wall.
    caller->Length_Bridge_Check(1);
    // Gives 0.5 * 2 m * 1 = 1.0 W/°C. The second group from SetUp must be gone by now: its 0.2 * 5
    // * 1 would add another 1.0 and make the linear sum 2.
    caller->setLength_Bridge_Uvalue(1, 0.5f);
    caller->setLength_Bridge_Length(1, 2);
    caller->setLength_Bridge_NumberPerDirection(1, 1, 1);
    caller->setPoint_Bridge_Nr(1);
    // Meas 0 means a count per surface, so the 2 set below for the south wall is two points: 0.25
    // * 2 = 0.5 W/°C.
    caller->setPoint_Bridge_Meas(1, 0);
    caller->setPoint_Bridge_Uvalue(1, 0.25f);
    for (int s = 0; s <= 5; ++s)
        caller->setPoint_Bridge_NumberPerDirection(s, 1, s == 1 ? 2 : 0);
    caller->setArea_Bridge_Nr(1);
    caller->setArea_Bridge_Meas(1, 0);
    caller->setArea_Bridge_Uvalue(1, 0.4f);
    caller->setArea_Bridge_Area(1, 1);
    caller->setArea_Bridge_NumberPerDirection(1, 1, 1);
    open();
    // The area bridge takes its 1 m² out of the wall: 20 - 4 - 2 - 1 = 13 m².
    EXPECT_EQ(summary("SVaArea", 1), QStringLiteral("13"));
    // Wall, windows and doors together: 13 * 0.2 + 4 * 1.2 + 2 * 1.5 = 2.6 + 4.8 + 3.0 = 10.40
    // W/°C.
    EXPECT_EQ(summary("SVaUAval", 1), kr7::testing::InLocale("10.40"));
    EXPECT_EQ(summary("SVaPK", 1), kr7::testing::InLocale("0.5000"));
    EXPECT_EQ(summary("SVaLK", 1), QStringLiteral("1"));
    EXPECT_EQ(summary("SVaYK", 1), kr7::testing::InLocale("0.4000"));
    // The surfaces and all three kinds of bridge: 10.40 + 0.5 + 1.0 + 0.4 = 12.30 W/°C.
    EXPECT_EQ(summary("SVa", 1), kr7::testing::InLocale("12.30"));
    // Divided by the whole 20 m² including openings, not by the net area: 12.30 / 20 = 0.6150. The
    // sum column shows the same, since the south wall is the one surface with an area here.
    EXPECT_EQ(summary("SV", 1), kr7::testing::InLocale("0.6150"));
    EXPECT_EQ(summary("SV", 6), kr7::testing::InLocale("0.6150"));
    // The slab has no windows or doors: their cells are hidden.
    EXPECT_FALSE(find<QLabel>(QStringLiteral("SVaWin_5"))->isVisibleTo(window.get()));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// A count per m² of net area shows the count it gives on the surface beside it: 0.5 per m² on a south
// wall of 30 m² less 4 m² of windows and 2 m² of doors gives 12 (the net areas are the project's, as
// the record reads them); a count per surface shows alone.
TEST_F(ThermalBridgeWindow, CountPerSquareMetreShowsTheCountItGives)
{
    // The project's wall differs on purpose from the 20 m² in the edit values: those would leave
    // 14 m² net and show 0.5(7), so the 12 proves which of the two was read.
    model.Kr_Wall(0, 0) = 30;
    model.Kr_Window(0, 0) = 4;
    model.Kr_PortArea(0) = 2;
    caller->setLength_Bridge_NumberPerDirection(1, 1, 0.5f);
    // Meas 1 makes the count one per m² of net area and 0 makes it one per surface. Both groups
    // get 0.5, so the measure is what separates their cells.
    caller->setLength_Bridge_Meas(1, 1);
    caller->setLength_Bridge_Meas(2, 0);
    caller->setLength_Bridge_NumberPerDirection(1, 2, 0.5f);
    open();
    EXPECT_EQ(cell("LK_VName", 0, 4), kr7::testing::InLocale("0.5(12)"));
    EXPECT_EQ(cell("LK_VName", 1, 4), kr7::testing::InLocale("0.5"));
    // No count on a surface: a blank, so the columns stay in step.
    EXPECT_EQ(cell("LK_VName", 0, 3), QStringLiteral(" "));
    // A count typed with a decimal comma is read as its number.
    list("LK_VName")->selectRow(1);
    click(QStringLiteral("LK_NrEdit"));
    find(QStringLiteral("MM_FasadeT1_1"))->setText(QStringLiteral("1,5"));
    click(QStringLiteral("PointOK_1"));
    // Read from the window's copy, since the panel's OK stores there; the caller still holds 0.5
    // for this group.
    EXPECT_FLOAT_EQ(window->LocalCooldbrige().Length_Bridge_NumberPerDirection(1, 2), 1.5f);
}

TEST_F(ThermalBridgeWindow, OpeningsLargerThanTheWallAreReportedOnce)
{
    // Leaves 20 - 30 - 2 = -12 m² of wall, so the summary's base area starts with a minus sign.
    edit.Kr_WindowEdit(0, 0) = 30;
    open();
    // The whole message list is compared, so a second report of the same fault during one opening
    // would fail the test.
    EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(4192)});
    EXPECT_TRUE(summary("SVaArea", 1).startsWith(QLatin1Char('-')));
}

// A bridge's coefficient takes any value, a negative one too; its length and its counts any that is not
// negative.
TEST_F(ThermalBridgeWindow, AnyCoefficientAndAnyLengthThatIsNotNegativeIsTaken)
{
    open();
    // Opens the linear panel on a new group, so that the boxes tried below are there to be typed
    // in.
    click(QStringLiteral("LK_NrAdd"));
    testing::ExpectTypedValues(*window, prompt,
                               {{"MM_LengthT_1", -1, false},
                                {"MM_UvalT_1", -20000, true},
                                {"MM_LengthT_1", 2e6, true},
                                {"MM_FasadeT2_1", 2e6, true}});
}

TEST_F(ThermalBridgeWindow, AddedGroupStoredByTheCallersOk)
{
    open();
    click(QStringLiteral("LK_NrAdd"));
    EXPECT_TRUE(find<QGroupBox>(QStringLiteral("LengthSc"))->isVisibleTo(window.get()));
    // A new group is proposed under the next number, here 3 after the two from SetUp, with 1 as
    // both its coefficient and its length.
    EXPECT_EQ(find(QStringLiteral("MM_NameT_1"))->text(), swedish.texts().Strings(4142) + QStringLiteral("3"));
    EXPECT_EQ(find(QStringLiteral("MM_UvalT_1"))->text(), QStringLiteral("1"));
    EXPECT_EQ(find(QStringLiteral("MM_LengthT_1"))->text(), QStringLiteral("1"));
    find(QStringLiteral("MM_NameT_1"))->setText(QStringLiteral("Balkong"));
    // Typed with a comma, and must arrive in the record as 0.8.
    find(QStringLiteral("MM_UvalT_1"))->setText(QStringLiteral("0,8"));
    // The digit after FasadeT is the surface, so this is a count of 3 on surface 2, read back
    // below as NumberPerDirection(2, 3).
    find(QStringLiteral("MM_FasadeT2_1"))->setText(QStringLiteral("3"));
    click(QStringLiteral("PointOK_1"));
    EXPECT_FALSE(find<QGroupBox>(QStringLiteral("LengthSc"))->isVisibleTo(window.get()));
    EXPECT_EQ(find<QLabel>(QStringLiteral("LK_Nr"))->text(), QStringLiteral("3"));
    EXPECT_EQ(cell("LK_VName", 2, 0), QStringLiteral("Balkong"));
    // Only the window's copy has it until OK.
    EXPECT_EQ(caller->Length_Bridge_Nr(), 2);
    click(QStringLiteral("Ok"));
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(caller->Length_Bridge_Nr(), 3);
    EXPECT_EQ(caller->Length_Bridge_Name(3), QStringLiteral("Balkong"));
    EXPECT_FLOAT_EQ(caller->Length_Bridge_Uvalue(3), 0.8f);
    EXPECT_FLOAT_EQ(caller->Length_Bridge_NumberPerDirection(2, 3), 3);
    // Stays 0 because the box is unticked and there are groups; OK with no groups at all sets it
    // to 1.
    EXPECT_EQ(caller->Exist, 0);
}

// Each group list heads the counts on the six surfaces with "Antal per fasad", over the six columns.
TEST_F(ThermalBridgeWindow, TheCountsOnTheSurfacesStandUnderOneHeader)
{
    open();
    auto* tabs = find<QTabWidget>(QStringLiteral("VISNINGSDATA"));
    for (int k = 0; k < 3; ++k) {
        const QString prefix = QString::fromLatin1(k == 0 ? "PK" : k == 1 ? "LK" : "YK");
        SCOPED_TRACE(prefix.toStdString());
        tabs->setCurrentIndex(k);
        // Lets the pending layout of the tab just shown run first; the positions measured below
        // would otherwise be those from before it.
        QApplication::processEvents();
        auto* groups = find<QTableWidget>(prefix + QStringLiteral("_VName"));
        auto* head = find<QLabel>(prefix + QStringLiteral("_FasadspecHeader"));
        ASSERT_TRUE(groups && head);
        EXPECT_TRUE(head->isVisible());
        EXPECT_EQ(head->text(), QStringLiteral("Antal per fasad"));
        // The linear list has the length in column 2 and its counts from column 3; the point list
        // has no length, so its counts begin one column earlier.
        const int first = k == 0 ? 2 : 3;
        QHeaderView* header = groups->horizontalHeader();
        // The section's position is in the header's own coordinates, so both it and the label are
        // mapped to the window before they are compared.
        const int left = header->mapTo(window.get(), QPoint(header->sectionViewportPosition(first), 0)).x();
        const int right =
            header->mapTo(window.get(), QPoint(header->sectionViewportPosition(first + 5) + header->sectionSize(first + 5), 0)).x();
        const QRect over(head->mapTo(window.get(), QPoint(0, 0)), head->size());
        EXPECT_NEAR(over.left(), left, 2);
        // QRect::right() is the last pixel inside, left + width - 1, while the value to compare
        // with is the first pixel past the sixth column; hence the + 1. Two pixels are allowed for
        // frames.
        EXPECT_NEAR(over.right() + 1, right, 2);
        EXPECT_LT(over.bottom(), header->mapTo(window.get(), QPoint(0, 0)).y());
    }
}

// The panel's OK rebuilds the list, and a rebuilt list has no row chosen: the linear list hides its Edit
// and Delete, the point list leaves them as they were, and either asks for a choice before it edits.
TEST_F(ThermalBridgeWindow, AfterThePanelsOkNoGroupIsChosen)
{
    caller->setPoint_Bridge_Nr(1);
    caller->setPoint_Bridge_Uvalue(1, 0.25f);
    open();
    for (const char* kind : {"LK", "PK"}) {
        SCOPED_TRACE(kind);
        const QString k = QLatin1String(kind);
        // The kind's number serves both as the tab to show and as the ending of its panel's names.
        const int i = k == QLatin1String("PK") ? 0 : 1;
        QTableWidget* groups = list(k == QLatin1String("PK") ? "PK_VName" : "LK_VName");
        // Needed before the visibility checks: widgets on a tab page that is not current do not
        // count as visible to the window.
        find<QTabWidget>(QStringLiteral("VISNINGSDATA"))->setCurrentIndex(i);
        groups->selectRow(0);
        ASSERT_TRUE(find<QPushButton>(k + QStringLiteral("_NrEdit"))->isVisibleTo(window.get()));
        click(k + QStringLiteral("_NrEdit"));
        find(QStringLiteral("MM_UvalT_%1").arg(i))->setText(kr7::testing::InLocale("0.3"));
        click(QStringLiteral("PointOK_%1").arg(i));
        EXPECT_EQ(cell(k == QLatin1String("PK") ? "PK_VName" : "LK_VName", 0, 1), kr7::testing::InLocale("0.3"));
        EXPECT_TRUE(groups->selectionModel()->selectedRows().isEmpty());
        // True for the points and false for the linear groups: after the rebuild only the point
        // list still shows its buttons.
        EXPECT_EQ(find<QPushButton>(k + QStringLiteral("_NrEdit"))->isVisibleTo(window.get()), i == 0);
        EXPECT_EQ(find<QPushButton>(k + QStringLiteral("_NrDelete"))->isVisibleTo(window.get()), i == 0);
        prompt.clear();
        // For the linear list this button is hidden by now; click() still reaches its slot, which
        // must ask for a choice and leave the panel shut.
        find<QPushButton>(k + QStringLiteral("_NrEdit"))->click();
        EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(4156)});
        EXPECT_FALSE(find<QGroupBox>(QString::fromLatin1(i == 0 ? "PointSc" : "LengthSc"))->isVisibleTo(window.get()));
    }
}

TEST_F(ThermalBridgeWindow, CancelledAddLeavesNoGroupOfAnyKind)
{
    open();
    for (const char* kind : {"PK", "LK", "YK"}) {
        click(QStringLiteral("%1_NrAdd").arg(QLatin1String(kind)));
        // Cancel must take back the group that Add began, also in the count: points and areas stay
        // at 0 and linear groups at 2.
        click(QStringLiteral("PointCancel_%1").arg(kind == QLatin1String("PK") ? 0 : kind == QLatin1String("LK") ? 1 : 2));
    }
    EXPECT_EQ(window->LocalCooldbrige().Point_Bridge_Nr(), 0);
    EXPECT_EQ(window->LocalCooldbrige().Length_Bridge_Nr(), 2);
    EXPECT_EQ(window->LocalCooldbrige().Area_Bridge_Nr(), 0);
    EXPECT_EQ(list("PK_VName")->rowCount(), 0);
    EXPECT_EQ(list("LK_VName")->rowCount(), 2);
}

TEST_F(ThermalBridgeWindow, BadNumberInThePanelIsRefusedAndNothingStored)
{
    open();
    list("LK_VName")->selectRow(0);
    click(QStringLiteral("LK_NrEdit"));
    EXPECT_EQ(find(QStringLiteral("MM_NameT_1"))->text(), QStringLiteral("Bjälklag 1"));
    struct Case {
        const char* box;
        const char* text;
    };
    // One case for each way to fail: not a number, nothing typed, a number beyond the range of
    // float (about 3.4e38), and a negative count.
    for (const Case c : {Case{"MM_UvalT_1", "abc"}, Case{"MM_LengthT_1", ""}, Case{"MM_FasadeT1_1", "1e40"},
                         Case{"MM_FasadeT3_1", "-2"}}) {
        prompt.clear();
        QLineEdit* box = find(QString::fromLatin1(c.box));
        // A refused entry is replaced by the text that stood there before, so after each round the
        // panel is valid again and the next case fails on its own box alone.
        const QString before = box->text();
        box->setText(QString::fromLatin1(c.text));
        click(QStringLiteral("PointOK_1"));
        // Exactly one message for each refusal. ASSERT also makes sure that there is a first
        // message to read after the loop.
        ASSERT_EQ(prompt.messages().size(), 1) << c.box;
        EXPECT_EQ(box->text(), before) << c.box;
        EXPECT_TRUE(find<QGroupBox>(QStringLiteral("LengthSc"))->isVisibleTo(window.get()));
        EXPECT_FLOAT_EQ(window->LocalCooldbrige().Length_Bridge_Uvalue(1), 0.1f);
    }
    // The message names the field.
    EXPECT_TRUE(prompt.messages().first().contains(swedish.texts().Strings(4150)));
}

TEST_F(ThermalBridgeWindow, EditOfAScrolledRowChangesThatRow)
{
    caller->Length_Bridge_Check(25);
    for (int i = 1; i <= 25; ++i)
        caller->setLength_Bridge_Name(i, QStringLiteral("Grupp %1").arg(i));
    open();
    EXPECT_EQ(list("LK_VName")->rowCount(), 25);
    list("LK_VName")->scrollToBottom();
    // Row 21 is group 22. A row counted from the top of the scrolled view would lead to an earlier
    // group, so the name in the panel tells whether the right one was opened.
    list("LK_VName")->selectRow(21);
    click(QStringLiteral("LK_NrEdit"));
    EXPECT_EQ(find(QStringLiteral("MM_NameT_1"))->text(), QStringLiteral("Grupp 22"));
    find(QStringLiteral("MM_NameT_1"))->setText(QStringLiteral("Ny"));
    click(QStringLiteral("PointOK_1"));
    EXPECT_EQ(window->LocalCooldbrige().Length_Bridge_Name(22), QStringLiteral("Ny"));
    EXPECT_EQ(window->LocalCooldbrige().Length_Bridge_Name(5), QStringLiteral("Grupp 5"));
    // Delete of row 23 asks about group 23 and removes it.
    list("LK_VName")->selectRow(22);
    // The answer is laid ready before the click, because the question is asked and answered while
    // click() runs.
    prompt.answer(Answer::Yes);
    click(QStringLiteral("LK_NrDelete"));
    EXPECT_TRUE(prompt.messages().last().contains(QStringLiteral("Grupp 23")));
    EXPECT_EQ(window->LocalCooldbrige().Length_Bridge_Nr(), 24);
    // The groups behind the deleted one move up a place, so the former group 24 now answers to
    // number 23.
    EXPECT_EQ(window->LocalCooldbrige().Length_Bridge_Name(23), QStringLiteral("Grupp 24"));
}

TEST_F(ThermalBridgeWindow, DeleteAndEditWithoutAChoiceAreRefused)
{
    open();
    click(QStringLiteral("PK_NrAdd"));
    click(QStringLiteral("PointCancel_0"));
    // No row chosen: Edit and Delete are hidden; double-clicking nothing asks for a choice.
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("PK_NrEdit"))->isVisibleTo(window.get()));
    // Opening chooses the last group by itself, so the choice has to be cleared to get a list
    // without one.
    list("LK_VName")->clearSelection();
    // The signal is sent by hand with -1 for row and column, the mark for no cell; the handler
    // must not take it for a group number.
    emit list("LK_VName")->cellDoubleClicked(-1, -1);
    EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(4156)});
    list("LK_VName")->selectRow(0);
    // With a row chosen the question does come, and No must leave both groups in place.
    prompt.answer(Answer::No);
    click(QStringLiteral("LK_NrDelete"));
    EXPECT_EQ(window->LocalCooldbrige().Length_Bridge_Nr(), 2);
}

// Opening chooses each kind's last group, but at most the seventeenth: with 18 point groups Edit opens
// group 17, with 3 groups group 3, and a kind without groups has nothing chosen.
TEST_F(ThermalBridgeWindow, OpeningChoosesTheLastGroupButAtMostTheSeventeenth)
{
    for (const int n : {18, 3, 0}) {
        SCOPED_TRACE(n);
        // A fresh record in each round, so that no groups or names from the round before remain,
        // nor the linear groups from SetUp.
        caller = std::make_unique<envelope::UmClass>(&swedish.texts());
        caller->Exist = 0;
        if (n > 0)
            caller->setPoint_Bridge_Nr(std::int16_t(n));
        for (int i = 1; i <= n; ++i)
            caller->setPoint_Bridge_Name(i, QStringLiteral("Punkt %1").arg(i));
        open();
        find<QTabWidget>(QStringLiteral("VISNINGSDATA"))->setCurrentIndex(0);
        EXPECT_EQ(find<QPushButton>(QStringLiteral("PK_NrEdit"))->isVisibleTo(window.get()), n > 0);
        const auto rows = list("PK_VName")->selectionModel()->selectedRows();
        ASSERT_EQ(rows.size(), n > 0 ? 1 : 0);
        if (n == 0)
            continue;
        // Rows count from 0: 18 groups give row 16 and 3 groups give row 2.
        EXPECT_EQ(rows.first().row(), std::min(n, 17) - 1);
        click(QStringLiteral("PK_NrEdit"));
        EXPECT_EQ(find(QStringLiteral("MM_NameT_0"))->text(), QStringLiteral("Punkt %1").arg(std::min(n, 17)));
        // Closes the window before the next round replaces the record it was opened on.
        click(QStringLiteral("Cancel"));
    }
}

// A rebuild empties the choice of every list; the point list leaves its Edit and Delete in sight, and
// without a choice they ask for one and change nothing. The delete question's parts follow one another.
TEST_F(ThermalBridgeWindow, ThePointListsRebuildLeavesEditAndDeleteAndTheQuestionReadsAsItsParts)
{
    caller->setPoint_Bridge_Nr(2);
    caller->setPoint_Bridge_Name(1, QStringLiteral("Balk"));
    caller->setPoint_Bridge_Name(2, QStringLiteral("Konsol"));
    open();
    find<QTabWidget>(QStringLiteral("VISNINGSDATA"))->setCurrentIndex(0);
    list("PK_VName")->selectRow(0);
    prompt.answer(Answer::Yes);
    click(QStringLiteral("PK_NrDelete"));
    const Texts& t = swedish.texts();
    ASSERT_FALSE(prompt.messages().isEmpty());
    // The number in the question is the group's, counted from 1, so row 0 reads as 1. This
    // compares with whatever the language file says; the last check of the test pins the actual
    // words.
    EXPECT_EQ(prompt.messages().first(), t.Strings(4153) + QStringLiteral("1") + t.Strings(4189) + QStringLiteral("Balk"));
    EXPECT_EQ(window->LocalCooldbrige().Point_Bridge_Nr(), 1);
    EXPECT_TRUE(list("PK_VName")->selectionModel()->selectedRows().isEmpty());
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("PK_NrEdit"))->isVisibleTo(window.get()));
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("PK_NrDelete"))->isVisibleTo(window.get()));
    prompt.clear();
    click(QStringLiteral("PK_NrEdit"));
    EXPECT_EQ(prompt.messages(), QStringList{t.Strings(4156)});
    EXPECT_FALSE(find<QGroupBox>(QStringLiteral("PointSc"))->isVisibleTo(window.get()));
    prompt.clear();
    click(QStringLiteral("PK_NrDelete"));
    // Delete has its own text for a missing choice, 4154, where Edit uses 4156.
    EXPECT_EQ(prompt.messages(), QStringList{t.Strings(4154)});
    EXPECT_EQ(window->LocalCooldbrige().Point_Bridge_Nr(), 1);
    // The linear list hides them again when it is rebuilt.
    find<QTabWidget>(QStringLiteral("VISNINGSDATA"))->setCurrentIndex(1);
    list("LK_VName")->selectRow(0);
    prompt.answer(Answer::Yes);
    click(QStringLiteral("LK_NrDelete"));
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("LK_NrEdit"))->isVisibleTo(window.get()));
    // The question reads whole in the language file's words.
    EXPECT_EQ(t.Strings(4153) + QStringLiteral("1") + t.Strings(4189) + QStringLiteral("Balk"),
              QStringLiteral("Vill du ta bort spec nr 1 indata enligt Balk"));
}

TEST_F(ThermalBridgeWindow, CancelAndTheTitleBarLeaveTheCallerAlone)
{
    open();
    list("LK_VName")->selectRow(0);
    prompt.answer(Answer::Yes);
    click(QStringLiteral("LK_NrDelete"));
    // Shows that the copy did change; without this, the caller's unchanged count below would prove
    // nothing.
    EXPECT_EQ(window->LocalCooldbrige().Length_Bridge_Nr(), 1);
    click(QStringLiteral("Cancel"));
    EXPECT_EQ(caller->Length_Bridge_Nr(), 2);
    // The second round needs the record taken anew: the copy is back at two groups, so row 0 can
    // be deleted again.
    open();
    list("LK_VName")->selectRow(0);
    prompt.answer(Answer::Yes);
    click(QStringLiteral("LK_NrDelete"));
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(caller->Length_Bridge_Nr(), 2);
}

TEST_F(ThermalBridgeWindow, ExistTickedAndNoGroupsBothMeanIncludedElsewhere)
{
    open();
    find<QCheckBox>(QStringLiteral("Exist"))->setChecked(true);
    // The groups have no say when they are included elsewhere, so their tabs and the summary are
    // hidden while the box is ticked.
    EXPECT_FALSE(find<QTabWidget>(QStringLiteral("VISNINGSDATA"))->isVisible());
    click(QStringLiteral("Ok"));
    EXPECT_EQ(caller->Exist, 1);

    // A record without groups. The window was closed by Ok above, so the old record can be let go
    // here.
    caller = std::make_unique<envelope::UmClass>(&swedish.texts());
    caller->Exist = 0;
    open();
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("Exist"))->isChecked());
    click(QStringLiteral("Ok"));
    // The box was left unticked and Exist was 0, yet OK sets 1: without a group there is nothing
    // to count, so the record is marked as included elsewhere.
    EXPECT_EQ(caller->Exist, 1);
}

// Opened for a drawn building, where no construction window holds copies of the surfaces, the summary
// shows the building's own surfaces: the south wall of 20 m² with 4 m² of windows at 1.2 and 2 m² of doors
// at 1.5, U 0.2, gives 14 m² of base area, UA 4.8 + 2.8 + 3.0 = 10.60 W/°C without bridges and, with the
// project's linear bridge of 0.5 W/(m·°C), 2 m, once on it, Um 11.60 / 20 = 0.58 W/(m²·°C), and the sum
// column the same. It showed 0 everywhere.
TEST_F(ThermalBridgeWindow, ForADrawnBuildingTheSummaryShowsTheBuildingsOwnSurfaces)
{
    ProjectModel project(&swedish.texts());
    envelope::BuildingValues& b = project.building;
    // Resets every value first, so that the south wall below is the one surface with an area and
    // the sum column must equal its column.
    b = envelope::BuildingValues{};
    b.Kr_Wall(0, 0) = 20;
    b.Kr_Wall(0, 2) = 0.2f;
    b.Kr_Window(0, 0) = 4;
    b.Kr_Window(0, 2) = 1.2f;
    b.Kr_PortArea(0) = 2;
    b.Kr_PortUVal(0) = 1.5f;
    envelope::UmClass& um = project.envelope.Um;
    um.Exist = 0;
    um.Length_Bridge_Check(1);
    um.setLength_Bridge_Uvalue(1, 0.5f);
    um.setLength_Bridge_Length(1, 2);
    // Sets the count on all six surfaces, with 1 on the south wall and 0 elsewhere, so the 0.5 * 2
    // * 1 = 1.0 W/°C falls on that wall alone.
    for (int s = 0; s <= 5; ++s)
        um.setLength_Bridge_NumberPerDirection(s, 1, s == 1 ? 1 : 0);
    ThermalBridgeWindows windows({project, prompt, swedish.texts(), nullptr, {}, {}});
    QWidget editor;
    editor.setObjectName(QStringLiteral("Graph_Menu"));
    windows.openForDrawing(editor);
    UmItegated* drawn = windows.madeForDrawing();
    ASSERT_NE(drawn, nullptr);
    // The fixture's summary() looks in its own window; these labels belong to the one made for the
    // drawing.
    auto cellOf = [drawn](const char* row, int column) {
        auto* label = drawn->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(column));
        return label ? label->text() : QStringLiteral("<none>");
    };
    EXPECT_EQ(cellOf("SVaAreaT", 1), QStringLiteral("20"));
    EXPECT_EQ(cellOf("SVaArea", 1), QStringLiteral("14"));
    EXPECT_EQ(cellOf("SVaUAval", 1), kr7::testing::InLocale("10.60"));
    EXPECT_EQ(cellOf("SVaLK", 1), QStringLiteral("1"));
    EXPECT_EQ(cellOf("SV", 1), kr7::testing::InLocale("0.5800"));
    EXPECT_EQ(cellOf("SV", 6), kr7::testing::InLocale("0.5800"));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    // Closed while the project, the windows object and the editor are still alive; all three go at
    // the end of this test.
    drawn->reject();
}

TEST_F(ThermalBridgeWindow, CallerDecidesTheMarkedSurfaces)
{
    struct Case {
        const char* caller;
        std::array<bool, 6> marks;
    };
    // Marks are in surface order: roof, four walls, slab. Empty braces set all six to false.
    // Kon_base_2 marks nothing although it begins like Kon_base, so the whole name has to match.
    for (const Case& c : {Case{"Kon_roof", {true, false, false, false, false, false}},
                          Case{"Kon_wall", {false, true, true, true, true, false}},
                          Case{"Kon_base", {false, false, false, false, false, true}},
                          Case{"Kon_base_2", {}}, Case{"Bygg_kon", {}}}) {
        open(QString::fromLatin1(c.caller));
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(window->marked(s), c.marks[s]) << c.caller << " " << s;
        // Closes the window, so that each caller's marks are set by a new opening.
        window->reject();
    }
}

TEST_F(ThermalBridgeWindow, SidePanelsOpenAndClose)
{
    open();
    click(QStringLiteral("DescriptionV"));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("Descript"))->isVisible());
    click(QStringLiteral("DescriptCancel"));
    EXPECT_FALSE(find<QWidget>(QStringLiteral("Descript"))->isVisible());
    click(QStringLiteral("Hints1"));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("TypicalValues"))->isVisible());
    auto* typical = find<QTableWidget>(QStringLiteral("Image1"));
    // Row 7 in column 4, the fourth of the five levels; columns 1 to 5 are the levels, the same
    // span as the header measured below.
    EXPECT_EQ(typical->item(7, 4)->text(), kr7::testing::InLocale("0.8"));
    // The five levels, "Inget" to "Mycket dåligt", stand under one common header, "Prestanda".
    auto* performance = find<QLabel>(QStringLiteral("TypicalPerformance"));
    ASSERT_NE(performance, nullptr);
    EXPECT_TRUE(performance->isVisible());
    EXPECT_EQ(performance->text(), QStringLiteral("Prestanda"));
    QHeaderView* header = typical->horizontalHeader();
    // The panel has only just been shown, so its layout must run before columns and label are
    // measured.
    QApplication::processEvents();
    const int left = header->mapTo(window.get(), QPoint(header->sectionViewportPosition(1), 0)).x();
    const int right = header->mapTo(window.get(), QPoint(header->sectionViewportPosition(5) + header->sectionSize(5), 0)).x();
    const QRect over(performance->mapTo(window.get(), QPoint(0, 0)), performance->size());
    EXPECT_NEAR(over.left(), left, 2);
    EXPECT_NEAR(over.right() + 1, right, 2);
    EXPECT_LT(over.bottom(), header->mapTo(window.get(), QPoint(0, 0)).y());
    testing::SaveScreenshot(*window, QStringLiteral("um_itegated_typical"));
    click(QStringLiteral("Command1"));
    EXPECT_FALSE(find<QWidget>(QStringLiteral("TypicalValues"))->isVisible());
}

// The administrator's panel: its export and import only say what they are; the caller's groups and
// the working copy stay as they were.
TEST_F(ThermalBridgeWindow, AdministratorPanelTellsItsExportAndImportAndTouchesNothing)
{
    open();
    auto* administer = find<QPushButton>(QStringLiteral("Administera"));
    EXPECT_TRUE(administer->isVisible());
    EXPECT_FALSE(find<QWidget>(QStringLiteral("Adminstratorpanel"))->isVisible());
    click(QStringLiteral("Administera"));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("Adminstratorpanel"))->isVisible());
    EXPECT_FALSE(administer->isVisible());
    testing::SaveScreenshot(*window, QStringLiteral("um_itegated_administrator"));
    // The entries read as what they would do; each tells in its message that it is not there yet.
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Export_0"))->text(), QStringLiteral("Exportera värden för köldbryggor till fil"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Export_1"))->text(), QStringLiteral("Importera värden för köldbryggor från fil"));
    click(QStringLiteral("Export_0"));
    click(QStringLiteral("Export_1"));
    // One message for each button, in the order they were clicked; ASSERT guards the two lookups
    // below.
    ASSERT_EQ(prompt.messages().size(), 2);
    EXPECT_EQ(prompt.messages()[0], swedish.texts().Strings(4190));
    EXPECT_EQ(prompt.messages()[1], swedish.texts().Strings(4191));
    EXPECT_EQ(window->LocalCooldbrige().Length_Bridge_Nr(), 2);
    click(QStringLiteral("CancelPryrt"));
    EXPECT_FALSE(find<QWidget>(QStringLiteral("Adminstratorpanel"))->isVisible());
    EXPECT_TRUE(administer->isVisible());
    // A new opening starts with the panel closed.
    click(QStringLiteral("Administera"));
    // Called while the window is still in sight with the panel open: setSupervice() itself has to
    // close the panel and bring the button back.
    open();
    EXPECT_FALSE(find<QWidget>(QStringLiteral("Adminstratorpanel"))->isVisible());
    EXPECT_TRUE(administer->isVisible());
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST_F(ThermalBridgeWindow, PrintButtonsHandTheCopyToThePrinters)
{
    int inputs = 0, summaries = 0;
    int groups = 0;
    float um = 0;
    // Both functions write to the locals above by reference. The first gets the copy and the
    // summary, the second the summary alone; they must be in place before a print button is
    // clicked.
    window->setPrint({[&](envelope::UmClass& copy, const envelope::EnvelopeSummary& s) {
                          ++inputs;
                          groups = copy.Length_Bridge_Nr();
                          um = s.summaryUm();
                      },
                      [&](const envelope::EnvelopeSummary&) { ++summaries; }});
    open();
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("UMPrint"))->isVisible());
    find<QTabWidget>(QStringLiteral("VISNINGSDATA"))->setCurrentIndex(1);
    // The summary's print button shows on the summary tab only; the lists are printed with
    // PrinHole.
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("UMPrint"))->isVisible());
    // Changes not yet confirmed are printed too.
    list("LK_VName")->selectRow(0);
    prompt.answer(Answer::Yes);
    click(QStringLiteral("LK_NrDelete"));
    click(QStringLiteral("PrinHole"));
    EXPECT_EQ(inputs, 1);
    // One group, though the caller still has two: the printer gets the window's copy with the
    // unconfirmed delete in it.
    EXPECT_EQ(groups, 1);
    // The surfaces alone give (2.8 + 4.8 + 3.0) / 20 = 0.53 W/(m²·°C), so 0 would mean a summary
    // that was never worked out.
    EXPECT_GT(um, 0.0f);
    find<QTabWidget>(QStringLiteral("VISNINGSDATA"))->setCurrentIndex(3);
    click(QStringLiteral("UMPrint"));
    EXPECT_EQ(summaries, 1);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// Stands outside the fixture, which loads Swedish and has figures of its own; here the values and
// the record are left as they are made.
TEST(ThermalBridgeWindowsInEnglish, EveryVisibleTextIsALanguageText)
{
    testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    testing::ScriptedPrompt prompt;
    envelope::BuildingValues model;
    envelope::BuildingEditValues edit;
    envelope::UmClass caller(&english.texts());
    UmItegated window(prompt, english.texts());
    window.setSupervice(QStringLiteral("Bygg_kon"), caller, model, edit);
    for (int tab = 0; tab < 4; ++tab) {
        window.findChild<QTabWidget*>(QStringLiteral("VISNINGSDATA"))->setCurrentIndex(tab);
        // Opens the panel of each group kind, so that its texts are checked along with the list's.
        // The summary tab has nothing to add.
        if (tab < 3)
            window.findChild<QPushButton*>(QStringLiteral("%1_NrAdd").arg(QLatin1String(tab == 0 ? "PK" : tab == 1 ? "LK" : "YK")))->click();
        // Gathers the texts shown that do not come from the language file, once for each tab; they
        // are listed in the failure message, one to a line.
        const QStringList unbound = testing::UnboundTexts(window, english.texts());
        EXPECT_TRUE(unbound.isEmpty()) << tab << ": " << unbound.join(u'\n').toStdString();
    }
    // Both side panels are closed until their buttons are clicked, so they are opened here and
    // checked together.
    window.findChild<QPushButton*>(QStringLiteral("Hints1"))->click();
    window.findChild<QPushButton*>(QStringLiteral("DescriptionV"))->click();
    EXPECT_TRUE(testing::UnboundTexts(window, english.texts()).isEmpty()) << testing::UnboundTexts(window, english.texts()).join(u'\n').toStdString();
    // The project's other thermal bridge window gets the same check on each of its four tabs.
    UM um(prompt, english.texts());
    um.Show();
    for (int tab = 0; tab < 4; ++tab) {
        um.findChild<QTabWidget*>(QStringLiteral("UmTabs"))->setCurrentIndex(tab);
        const QStringList unbound = testing::UnboundTexts(um, english.texts());
        EXPECT_TRUE(unbound.isEmpty()) << "UM " << tab << ": " << unbound.join(u'\n').toStdString();
    }
    testing::SaveScreenshot(um, QStringLiteral("um_window_english"));
}

}  // namespace
}  // namespace kr7
