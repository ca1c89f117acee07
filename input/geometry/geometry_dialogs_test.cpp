#include "input/geometry/geometry_dialogs.h"

#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/descriptions.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A body's OK that refuses a value keeps the dialog open and the body as it was; only a good OK
// closes it, and the title bar's close ends it as Cancel does.
TEST(BuildPartDialog, OkClosesOnlyWhenEverythingWasStored)
{
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(swedish.loaded());
    testing::ScriptedPrompt prompt;
    geometry::CubeClass body;
    body.XL = 10;
    BuildPart dialog(body, prompt, swedish.texts());
    dialog.open();
    dialog.findChild<QLineEdit*>(QStringLiteral("XL"))->setText(QStringLiteral("abc"));
    dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_FLOAT_EQ(body.XL, 10);

    dialog.findChild<QLineEdit*>(QStringLiteral("XL"))->setText(QStringLiteral("12,5"));
    dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_FLOAT_EQ(body.XL, 12.5f);

    dialog.open();
    dialog.findChild<QLineEdit*>(QStringLiteral("XL"))->setText(QStringLiteral("20"));
    dialog.close();
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    EXPECT_FLOAT_EQ(body.XL, 12.5f);
}

// Two bodies on a plot 20 m wide and 30 m long, the window on body 1.
class BuildPartTest : public ::testing::Test {
protected:
    BuildPartTest() : swedish(QStringLiteral("Svenska.cod"))
    {
        bodies[0].Name = QStringLiteral("Hus A");
        bodies[1].Name = QStringLiteral("Hus B");
        bodies[1].Xo = 5;
        for (auto& b : bodies)
            for (int i = 1; i <= 4; ++i)
                b.FasadDataRef(i) = 5;
        BuildPartContext c;
        c.parts = [this] { return std::vector<geometry::CubeClass*>{&bodies[0], &bodies[1]}; };
        c.lotWidth = [] { return 20.0f; };
        c.lotLength = [] { return 30.0f; };
        c.stampChange = [this] { ++stamps; };
        c.saved = [this] { ++redraws; };
        window = std::make_unique<BuildPart>(std::move(c), 1, prompt, swedish.texts());
        window->show();
    }
    template <typename W>
    W* find(const char* name)
    {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void type(const char* box, const char* text) { find<QLineEdit>(box)->setText(QString::fromUtf8(text)); }
    void click(const char* button) { find<QPushButton>(button)->click(); }
    bool pending() { return !find<QWidget>("ChangeOBS")->isHidden(); }
    QString T(int n) { return swedish.texts().Strings(n); }

    testing::ShippedLanguage swedish;
    testing::ScriptedPrompt prompt;
    geometry::CubeClass bodies[2];
    int stamps = 0, redraws = 0;
    std::unique_ptr<BuildPart> window;
};

TEST_F(BuildPartTest, SaveStoresTheWorkingCopyRedrawsAndStaysOpen)
{
    EXPECT_EQ(find<QLabel>("MyNrL")->text(), QStringLiteral("1"));
    EXPECT_EQ(find<QComboBox>("PartSelection")->count(), 2);
    EXPECT_FALSE(pending());
    type("XL", "12");
    type("Namn", "Nytt hus");
    EXPECT_TRUE(pending());
    EXPECT_FLOAT_EQ(bodies[0].XL, 10);  // only the working copy so far
    click("Apply");
    EXPECT_FLOAT_EQ(bodies[0].XL, 12);
    EXPECT_EQ(bodies[0].Name, QStringLiteral("Nytt hus"));
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(pending());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->NoChanges());
    EXPECT_TRUE(prompt.messages().isEmpty());
    testing::SaveScreenshot(*window, QStringLiteral("build_part_parts_sv"));
}

// A body's height, lengths and depth take any size that is not negative, its place, angle and level any
// value; a negative length is refused.
TEST_F(BuildPartTest, AnyPossibleSizeOrPlaceIsTakenAndANegativeLengthRefused)
{
    testing::ExpectTypedValues(*window, prompt,
                               {{"XL", -1, false},
                                {"Heights", 1500, true},
                                {"Angle", 720, true},
                                {"Xo", -20000, true},
                                {"XL", 20000, true}});
}

TEST_F(BuildPartTest, TheValuesTheWindowDoesNotShowAreKeptAsTheyAre)
{
    bodies[0].UndergroundLevel = -5;
    bodies[0].Baselevel = 2.5f;
    bodies[0].heavyness = 7;
    bodies[0].HeavynessValue = 3e7f;
    window->Form_Load();
    EXPECT_FALSE(find<QLineEdit>("Baselevel")->isVisibleTo(window.get()));
    type("Heights", "12");
    EXPECT_TRUE(window->Apply_Click());
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_FLOAT_EQ(bodies[0].Height, 12);
    EXPECT_FLOAT_EQ(bodies[0].UndergroundLevel, -5);
    EXPECT_FLOAT_EQ(bodies[0].Baselevel, 2.5f);
    EXPECT_EQ(bodies[0].heavyness, 7);
    EXPECT_FLOAT_EQ(bodies[0].HeavynessValue, 3e7f);
}

TEST_F(BuildPartTest, AShortLengthIsSavedAsATwentiethOfAMetreAndTheAngleAloneIsNoPendingChange)
{
    type("Angle", "30");
    EXPECT_FALSE(pending());
    type("XL", "0");
    type("YL", "0,1");
    click("Apply");
    EXPECT_FLOAT_EQ(bodies[0].XL, 0.2f);
    EXPECT_FLOAT_EQ(bodies[0].YL, 0.2f);
    EXPECT_FLOAT_EQ(bodies[0].Angle, 30);
    EXPECT_EQ(find<QLineEdit>("XL")->text(), QStringLiteral("0"));
}

TEST_F(BuildPartTest, FacadesReferringToEachOtherInACircleAreRefused)
{
    find<QComboBox>("SelFasade_1")->setCurrentIndex(1);  // facade 1 as facade 2
    find<QComboBox>("SelFasade_2")->setCurrentIndex(0);  // facade 2 as facade 1
    EXPECT_EQ(window->working().FasadDataRef[1], 2);
    EXPECT_FALSE(window->Apply_Click());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().front(), T(7484) + QStringLiteral("1. ") + T(4015) + QStringLiteral("!"));
    EXPECT_EQ(bodies[0].FasadDataRef(1), 5);
    EXPECT_EQ(stamps, 1);  // stamped before the check
    EXPECT_TRUE(pending());
    // Facade 2 back on a description: facade 1 as facade 2 passes.
    window->SetDataRefTemp(2, 5);
    EXPECT_TRUE(window->Apply_Click());
    EXPECT_EQ(bodies[0].FasadDataRef(1), 2);
    EXPECT_EQ(bodies[0].FasadDataRef(2), 5);
}

TEST_F(BuildPartTest, OkWithTheBodyOffThePlotShowsWhyAndKeepsTheWindowOpen)
{
    type("Xo", "16");  // right edge at 21 m on a plot 20 m wide
    click("ok");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().front(), T(4122) + QStringLiteral(" ") + T(4124) + QStringLiteral(", ") + T(4125)
                                             + QStringLiteral(" ") + T(4128) + QStringLiteral(" ") + T(4129)
                                             + QStringLiteral(" (20m)"));
    EXPECT_FLOAT_EQ(bodies[0].Xo, 10);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(pending());
    type("Xo", "-2");
    click("ok");
    EXPECT_TRUE(prompt.messages().back().endsWith(T(4127) + QStringLiteral(" 0")));
    type("Xo", "15");
    click("ok");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FLOAT_EQ(bodies[0].Xo, 15);
}

TEST_F(BuildPartTest, ABadNumberIsRefusedNamingTheField)
{
    type("Heights", "1e40");
    EXPECT_FALSE(window->Apply_Click());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(T(4076)));
    EXPECT_FLOAT_EQ(bodies[0].Height, 10);
    click("cancel");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FLOAT_EQ(bodies[0].Height, 10);
}

// Every number box, given a number beyond a Single, beyond a double, "NaN" or a letter: "Spara" names the box
// in one message and stores nothing, and the working copy keeps the value from before.
TEST_F(BuildPartTest, EveryNumberBoxRefusesWhatNoSingleHoldsAndKeepsItsValue)
{
    const std::pair<const char*, int> boxes[] = {{"Heights", 4076}, {"NrFloor", 4085}, {"Xo", 4079}, {"Yo", 4080},
                                                 {"XL", 4082},      {"YL", 4083},      {"Angle", 4081}};
    const geometry::CubeData before = window->working();
    for (const auto& [box, caption] : boxes)
        for (const char* bad : {"1e40", "1e400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(box) + " " + bad);
            prompt.clear();
            const QString shown = find<QLineEdit>(box)->text();
            type(box, bad);
            EXPECT_FALSE(window->Apply_Click());
            ASSERT_EQ(prompt.messages().size(), 1);
            EXPECT_TRUE(prompt.messages().front().contains(T(caption)));
            EXPECT_TRUE(bodies[0].SameAsMe(before));
            EXPECT_TRUE(bodies[0].SameAsMe(window->working()));
            type(box, shown.toUtf8().constData());
        }
}

// The count of storeys is a whole number: a half goes to the even neighbour, as a whole-number box reads it;
// any count an Integer holds goes into the working copy as it is typed.
TEST_F(BuildPartTest, AHalfStoreyGoesToTheEvenCount)
{
    const std::pair<const char*, int> cases[] = {{"2,5", 2}, {"3,5", 4}, {"2.5", 2}, {"4,4", 4}, {"300", 300}};
    for (const auto& [typed, floors] : cases) {
        type("NrFloor", typed);
        EXPECT_EQ(window->working().NrFloor, floors) << typed;
        click("Apply");
        EXPECT_EQ(bodies[0].NrFloor, floors) << typed;
    }
}

TEST_F(BuildPartTest, SwitchingPartsAsksAboutPendingChanges)
{
    type("Namn", "Ändrat");
    prompt.answer(Answer::Cancel);
    window->PartSelection_Click(1);
    EXPECT_EQ(window->ValdFigur, 1);
    EXPECT_EQ(find<QLineEdit>("Namn")->text(), QStringLiteral("Ändrat"));
    prompt.answer(Answer::No);
    window->PartSelection_Click(1);
    EXPECT_EQ(window->ValdFigur, 2);
    EXPECT_EQ(find<QLabel>("MyNrL")->text(), QStringLiteral("2"));
    EXPECT_EQ(find<QLineEdit>("Namn")->text(), QStringLiteral("Hus B"));
    EXPECT_EQ(bodies[0].Name, QStringLiteral("Hus A"));
    EXPECT_FALSE(pending());
    type("Namn", "Hus C");
    type("Xo", "40");  // off the plot: the save is refused and the window stays on body 2
    prompt.answer(Answer::Yes);
    window->PartSelection_Click(0);
    EXPECT_EQ(window->ValdFigur, 2);
    EXPECT_EQ(bodies[1].Name, QStringLiteral("Hus B"));
    EXPECT_EQ(find<QLineEdit>("Namn")->text(), QStringLiteral("Hus C"));
    type("Xo", "5");
    prompt.answer(Answer::Yes);
    window->PartSelection_Click(0);
    EXPECT_EQ(bodies[1].Name, QStringLiteral("Hus C"));
    EXPECT_EQ(window->ValdFigur, 1);
    EXPECT_EQ(prompt.messages().size(), 5);
}

TEST_F(BuildPartTest, OneHeightForSeveralParts)
{
    type("Heights", "7,5");
    click("MultiHeight");
    ASSERT_TRUE(find<QWidget>("MultiHeightMenu")->isVisible());
    EXPECT_EQ(find<QLabel>("MultiHeightText")->text(), T(7483) + QStringLiteral("7,5m"));
    EXPECT_FALSE(find<QPushButton>("MultiHeightDo")->isEnabled());
    auto* list = find<QListWidget>("MultiHeightList");
    ASSERT_EQ(list->count(), 2);
    list->item(1)->setSelected(true);
    EXPECT_TRUE(find<QPushButton>("MultiHeightDo")->isEnabled());
    testing::SaveScreenshot(*window, QStringLiteral("build_part_multi_sv"));
    click("MultiHeightDo");
    EXPECT_FALSE(find<QWidget>("MultiHeightMenu")->isVisible());
    EXPECT_FLOAT_EQ(bodies[1].Height, 7.5f);
    EXPECT_FLOAT_EQ(bodies[0].Height, 10);
    // The parts changed in the project: it is marked changed and the drawing shows the new height.
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(redraws, 1);
    // The same height again changes nothing.
    click("MultiHeight");
    find<QListWidget>("MultiHeightList")->item(1)->setSelected(true);
    click("MultiHeightDo");
    EXPECT_EQ(stamps, 1);
}

// The row heads are numbered as the facades (0 to 3 for facades 1 to 4, 4 the roof, 5 the row below), and
// the three heaviness options carry the texts of heavy, medium and light.
TEST_F(BuildPartTest, TheControlsNumberedByTheirRowCarryTheirOwnTexts)
{
    const std::pair<const char*, int> heads[] = {{"FasadHeader_0", 4072}, {"FasadHeader_1", 4073}, {"FasadHeader_2", 4074},
                                                 {"FasadHeader_3", 4086}, {"FasadHeader_4", 4071}, {"FasadHeader_5", 4075}};
    for (const auto& [name, text] : heads)
        EXPECT_EQ(find<QLabel>(name)->text(), T(text)) << name;
    const std::pair<const char*, int> options[] = {{"Tyngd_0", 371}, {"Tyngd_1", 370}, {"Tyngd_2", 369}};
    for (const auto& [name, text] : options)
        EXPECT_EQ(find<QRadioButton>(name)->text(), T(text)) << name;
}

// A language chosen while the window stands open is the one it speaks at its next activation.
TEST_F(BuildPartTest, EachActivationSpeaksTheLanguageChosenNow)
{
    EXPECT_EQ(find<QPushButton>("Apply")->text(), T(3999));
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(swedish.language().SetLanguage(english), 2);
    ASSERT_NE(T(4072), QStringLiteral("Fasad 1"));
    window->activateWindow();
    // On a desktop the window manager hands the activation over a little later.
    QElapsedTimer waited;
    waited.start();
    do
        QApplication::processEvents();
    while (!window->isActiveWindow() && waited.elapsed() < 5000);
    ASSERT_TRUE(window->isActiveWindow());
    EXPECT_EQ(find<QPushButton>("Apply")->text(), T(3999));
    EXPECT_EQ(find<QLabel>("FasadHeader_0")->text(), T(4072));
    EXPECT_EQ(find<QLabel>("NamnLabel")->text(), T(4013));
}

// A language chosen while the window stands open names the lists' "same as facade" entries in it; the
// choices and the working copy stay.
TEST_F(BuildPartTest, TheFacadeListsFollowALanguageChosenWhileOpen)
{
    auto* list = find<QComboBox>("SelFasade_2");
    list->setCurrentIndex(0);  // the same as facade 1
    const geometry::CubeData work = window->working();
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(swedish.language().SetLanguage(english), 2);
    window->followLanguage();
    for (int i = 1; i <= 4; ++i)
        for (int f = 1; f <= 4; ++f)
            EXPECT_EQ(find<QComboBox>(QStringLiteral("SelFasade_%1").arg(i).toLatin1().constData())->itemText(f - 1),
                      T(4094) + QStringLiteral(" %1").arg(f));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(window->working().FasadDataRef[2], work.FasadDataRef[2]);
    EXPECT_EQ(window->working().FasadDataRef[2], 1);
}

// The facade specification window stored a new description (the second) for facade 3: list 3 chooses it,
// and of the lists only those whose choice differs from the stored body stay marked, here facade 1's
// choice "the same as facade 2" and facade 3's new description.
TEST(BuildPartFacades, AfterTheFacadeSpecificationStoresOnlyTheChangedListsStayMarked)
{
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    testing::ScriptedPrompt prompt;
    envelope::KR7ArchLists lists;
    lists.setFasadeDataNrInternt(2);
    lists.FasadeDataAt(1).Name = QStringLiteral("Tegel");
    lists.FasadeDataAt(2).Name = QStringLiteral("Trä");
    geometry::CubeClass body;
    body.XL = 10;
    for (int i = 1; i <= 4; ++i)
        body.FasadDataRef(i) = 5;  // description 1
    BuildPart w(body, prompt, swedish.texts(), &lists);
    w.show();
    auto list = [&w](int i) { return w.findChild<QComboBox*>(QStringLiteral("SelFasade_%1").arg(i)); };
    auto yellow = [&](int i) { return list(i)->palette().color(QPalette::Base) == QColor(255, 255, 0); };
    EXPECT_EQ(list(3)->currentIndex(), 4);
    list(1)->setCurrentIndex(1);  // the same as facade 2
    list(2)->setCurrentIndex(5);
    list(2)->setCurrentIndex(4);  // chosen away and back: the stored description
    ASSERT_TRUE(yellow(1) && yellow(2));
    // What the facade specification window does after it stored description 2 for facade 3.
    w.SetLists();
    w.SetData();
    w.SetFasadDataRefTemp(3, 2);
    EXPECT_EQ(list(3)->currentIndex(), 5);
    EXPECT_EQ(w.working().FasadDataRef[3], 6);
    EXPECT_EQ(list(1)->currentIndex(), 1);
    EXPECT_TRUE(yellow(1));
    EXPECT_FALSE(yellow(2));
    EXPECT_TRUE(yellow(3));
    EXPECT_FALSE(yellow(4));
    EXPECT_FLOAT_EQ(body.FasadDataRef(3), 5);  // nothing stored before "Spara"
}

}  // namespace
}  // namespace kr7
