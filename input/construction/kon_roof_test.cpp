#include "input/construction/kon_roof.h"

#include "core/testing/locale_numbers.h"
#include "input/construction/part_window_fixture.h"

#include "core/ui/typed_values_test_support.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

namespace kr7 {
namespace {

struct RoofWindow : testing::PartWindow {
    void SetUp() override
    {
        PartWindow::SetUp();
        auto& b = project.building;
        b.Kr_Roof(1) = 0.02f, b.Kr_Roof(3) = 4, b.Kr_Roof(4) = 90, b.Kr_Roof(5) = 0.6f, b.Kr_Roof(6) = 1.2f;
        project.kr.Kr_Roofdeep = 0.2f;
        window->Show();
    }
    QDialog* openRoof() { return open("ROOF", "Kon_roof"); }
};

// A field of the roof window takes a new value by typing over the old one: its whole text is selected
// when it gets the focus, by a click as by the tab key.
TEST_F(RoofWindow, AFieldSelectsItsTextWhenItGetsTheFocus)
{
    QDialog* roof = openRoof();
    ASSERT_NE(roof, nullptr);
    roof->activateWindow();
    for (const char* name : {"rvarde_0", "rvarde_2", "rvarde_3", "rvarde_4", "rvarde_5", "rvarde_6"}) {
        QLineEdit* box = in(roof, QString::fromLatin1(name));
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus()) << name;
        EXPECT_EQ(box->selectedText(), box->text()) << name;
        EXPECT_FALSE(box->text().isEmpty()) << name;
    }
}

TEST_F(RoofWindow, ARoofWindowValuePutInByAnotherWindowIsStoredByOk)
{
    QDialog* roof = openRoof();
    ASSERT_NE(roof, nullptr);
    EXPECT_FALSE(window->putWindowValue(0, true, 1.0f));
    EXPECT_TRUE(window->putWindowValue(4, false, 0.35f));
    EXPECT_TRUE(window->putWindowValue(4, true, 0.9f));
    EXPECT_EQ(in(roof, "rvarde_5")->text(), kr7::testing::InLocale("0.35"));
    EXPECT_EQ(in(roof, "rvarde_6")->text(), kr7::testing::InLocale("0.9"));
    EXPECT_EQ(copy().edit.Kr_RoofEdit(5), 0.6f);
    click(roof, "ok");
    ASSERT_FALSE(roof->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(copy().edit.Kr_RoofEdit(5), 0.35f);
    EXPECT_EQ(copy().edit.Kr_RoofEdit(6), 0.9f);
    EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("ROOF"))->isEnabled());
}

TEST_F(RoofWindow, OpensFromTheRoofButtonAndItsOkReachesTheProjectThroughTheConstructionWindow)
{
    QDialog* roof = openRoof();
    ASSERT_NE(dynamic_cast<Kon_roof*>(roof), nullptr);
    // Not modal: the construction window's own controls wait while it is open, no other window does.
    EXPECT_EQ(roof->windowModality(), Qt::NonModal);
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("ROOF"))->isEnabled());
    EXPECT_EQ(roof->windowTitle(), "Tak");
    EXPECT_EQ(in(roof, "rvarde_0")->text(), "200");
    EXPECT_EQ(in(roof, "rvarde_6")->text(), kr7::testing::InLocale("1.2"));
    EXPECT_TRUE(in<QRadioButton>(roof, "heavyness_1")->isChecked());
    click(roof, "Calc");
    EXPECT_EQ(calculators, 1);

    window->findChild<QCheckBox*>(QStringLiteral("Defval_tak"))->setChecked(true);
    type(roof, "rvarde_0", QStringLiteral("250,5"));
    // A click on the heavy option writes its factor.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(in<QRadioButton>(roof, "heavyness_2"), &press);
    EXPECT_EQ(in(roof, "rvarde_1")->text(), kr7::testing::InLocale("0.0075"));
    click(roof, "ok");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(roof->isVisible());
    EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("Defval_tak"))->isChecked());
    // The project changes only with the construction window's OK.
    EXPECT_EQ(project.building.Kr_Roof(0), 200.0f);
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(origin, "Byggnadskonstruktion Tak");
    EXPECT_EQ(project.building.Kr_Roof(0), 250.5f);
    EXPECT_EQ(project.building.Kr_Roof(1), 0.0075f);
    // The special values go through unchanged.
    EXPECT_EQ(project.kr.Kr_Roofdeep, 0.2f);
}

// The roof windows' curtains number has no meaning of its own in any calculation: whatever is typed is
// stored, a large or a negative number too.
TEST_F(RoofWindow, TheCurtainsNumberIsStoredAsTyped)
{
    for (const char* typed : {"150", "-2.5"}) {
        window->Show();
        QDialog* roof = openRoof();
        type(roof, "intshade", kr7::testing::InLocale(typed));
        click(roof, "ok");
        ASSERT_FALSE(roof->isVisible()) << typed << " " << prompt.messages().join(u'|').toStdString();
        okConstruction();
        EXPECT_EQ(project.building.Kr_Roof(8), QString::fromLatin1(typed).toFloat()) << typed;
    }
}

TEST_F(RoofWindow, ShadingAloneIsAChangeThatReachesTheProject)
{
    QDialog* roof = openRoof();
    click(roof, "skugg_af");
    click(roof, "ok");
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(project.building.Kr_Roof(7), 1.0f);
}

// The roof window's shading parameters offer the standard solutions of the facades too: the film on the
// south facade takes the climate's temperatures of the last calculation, and that change alone reaches
// the project through the roof's and the construction window's OK.
TEST_F(RoofWindow, AStandardShadingPickedFromTheRoofFollowsTheClimateAndReachesTheProject)
{
    shadeLimits = {-2.5f, 11.0f};
    QDialog* roof = openRoof();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        QWidget* shading = QApplication::activeModalWidget();
        ASSERT_NE(shading, nullptr);
        ASSERT_EQ(shading->objectName(), "SolSkPar");
        shown = true;
        shading->findChild<QRadioButton*>(QStringLiteral("StdSel1_1"))->click();
        shading->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    click(roof, "SetParasol");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    click(roof, "ok");
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_FLOAT_EQ(project.building.Kr_ShadeOnTemp(1, 0), -2.5f);
    EXPECT_FLOAT_EQ(project.building.Kr_ShadeOnTemp(1, 1), 11.0f);
    EXPECT_FLOAT_EQ(project.building.Kr_ShadeFaktorDir(1, 0), 0.5f);
}

// The shading box, the curtains and the shading parameters are no roof values: changed alone, they reach
// the project through both OKs, and the roof keeps its mark of default values. (The parameters are asked
// for from the curtains box, so that no roof value loses the keyboard.)
TEST_F(RoofWindow, ShadingCurtainsAndShadingParametersKeepTheDefaultValuesMark)
{
    shadeLimits = {-2.5f, 11.0f};
    for (const char* change : {"skugg_af", "intshade", "SetParasol"}) {
        window->Show();
        window->findChild<QCheckBox*>(QStringLiteral("Defval_tak"))->setChecked(true);
        const int before = stored;
        QDialog* roof = openRoof();
        const std::string what = change;
        if (what == "intshade") {
            type(roof, "intshade", QStringLiteral("3"));
        } else if (what == "SetParasol") {
            QTimer::singleShot(0, [] {
                QWidget* shading = QApplication::activeModalWidget();
                ASSERT_NE(shading, nullptr);
                shading->findChild<QRadioButton*>(QStringLiteral("StdSel1_1"))->click();
                shading->findChild<QPushButton*>(QStringLiteral("ok"))->click();
            });
            in(roof, "intshade")->setFocus();
            click(roof, "SetParasol");
        } else {
            click(roof, "skugg_af");
        }
        click(roof, "ok");
        ASSERT_FALSE(roof->isVisible()) << what << " " << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(window->findChild<QCheckBox*>(QStringLiteral("Defval_tak"))->isChecked()) << what;
        okConstruction();
        EXPECT_EQ(stored, before + 1) << what;
    }
    EXPECT_EQ(project.building.Kr_Roof(7), 1.0f);
    EXPECT_EQ(project.building.Kr_Roof(8), 3.0f);
    EXPECT_FLOAT_EQ(project.building.Kr_ShadeFaktorDir(1, 0), 0.5f);
}

TEST_F(RoofWindow, CancelAndTheTitleBarLeaveTheCopy)
{
    QDialog* roof = openRoof();
    type(roof, "rvarde_0", QStringLiteral("999"));
    click(roof, "Command3D2");
    EXPECT_FALSE(roof->isVisible());
    EXPECT_EQ(copy().edit.Kr_RoofEdit(0), 200.0f);

    roof = openRoof();
    type(roof, "rvarde_0", QStringLiteral("999"));
    roof->close();
    EXPECT_FALSE(roof->isVisible());
    EXPECT_EQ(copy().edit.Kr_RoofEdit(0), 200.0f);
    okConstruction();
    EXPECT_EQ(stored, 0);
}

// The roof's area, heaviness factor and U-values take any value that is not negative; the glass share
// and the solar factor lie within their whole.
TEST_F(RoofWindow, AnyAreaOrUValueIsTakenAndAShareBeyondTheWholeRefused)
{
    QDialog* roof = openRoof();
    ASSERT_NE(roof, nullptr);
    testing::ExpectTypedValues(*roof, prompt,
                               {{"rvarde_0", 2e6, true},
                                {"rvarde_0", -1, false},
                                {"rvarde_2", 150, true},
                                {"rvarde_4", 101, false},
                                {"rvarde_5", 1.5, false},
                                {"intshade", 150, true},
                                {"intshade", -2, true}});
}

TEST_F(RoofWindow, ABadNumberIsRefusedNamingTheFieldAndNothingIsStored)
{
    for (const char* bad : {"abc", "", "1e40", "-1"}) {
        QDialog* roof = openRoof();
        in(roof, "rvarde_0")->setText(QStringLiteral("300"));
        in(roof, "rvarde_4")->setText(QString::fromLatin1(bad));
        prompt.clear();
        click(roof, "ok");
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().front().contains(text(2018))) << bad;
        EXPECT_TRUE(roof->isVisible());
        EXPECT_EQ(copy().edit.Kr_RoofEdit(0), 200.0f);
        EXPECT_EQ(copy().edit.Kr_RoofEdit(4), 90.0f);
        roof->close();
    }
}

TEST_F(RoofWindow, HeavinessOptionFollowsTheFactorAndTwoConfirmationsAreListed)
{
    copy().edit.Kr_RoofEdit(1) = 0.0351f;
    QDialog* roof = openRoof();
    EXPECT_TRUE(in<QRadioButton>(roof, "heavyness_0")->isChecked());
    click(roof, "ok");
    copy().edit.Kr_RoofEdit(1) = 0.035f;
    roof = openRoof();
    EXPECT_TRUE(in<QRadioButton>(roof, "heavyness_1")->isChecked());
    type(roof, "rvarde_2", kr7::testing::InLocale("0.2"));
    click(roof, "ok");
    okConstruction();
    EXPECT_EQ(origin, "Byggnadskonstruktion Tak - Tak");
}

TEST_F(RoofWindow, TheThermalBridgeNoteFollowsTheAverageRecord)
{
    copy().LocalCooldbrige.Exist = 1;
    QDialog* roof = openRoof();
    EXPECT_EQ(in<QLabel>(roof, "CooldBrigesWarning")->text(), text(8128));
    EXPECT_TRUE(in<QPushButton>(roof, "CooldbrigeChange")->isHidden());
    roof->close();
    copy().LocalCooldbrige.Exist = 0;
    roof = openRoof();
    EXPECT_EQ(in<QLabel>(roof, "CooldBrigesWarning")->text(), text(8129));
}

TEST_F(RoofWindow, ShowsOneLanguage)
{
    showsOneLanguage(
        QStringLiteral("kon_roof"), 1858,
        [this](const Texts& texts) { return std::make_unique<Kon_roof>(copy(), prompt, texts, PartDialogHooks{}); },
        [](QWidget&) {});
}

}  // namespace
}  // namespace kr7
