#include "input/construction/kon_win.h"
#include "input/construction/info_win.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/number_fields.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"

#include "input/construction/part_window_fixture.h"
#include "model/project/construction_working_copy.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <functional>

namespace kr7 {
namespace {

using Windows = testing::PartWindow;
const QString Ok = QStringLiteral("Ok");

TEST_F(Windows, OpenFromTheWindowButtonAndOkStoresIntoTheCopyThenTheProject)
{
    QDialog* windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    type(windows, QStringLiteral("v0_2"), QStringLiteral("0,9"));
    click(windows, Ok);
    EXPECT_FALSE(windows->isVisible());
    for (int f = 0; f <= 3; ++f)
        EXPECT_EQ(copy().edit.Kr_WindowEdit(f, 2), 0.9f) << f;
    EXPECT_EQ(project.building.Kr_Window(0, 2), 1.2f);
    EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("Defval_fon"))->isChecked());
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(origin, QStringLiteral("Byggnadskonstruktion Fönster"));
    EXPECT_EQ(project.building.Kr_Window(2, 2), 0.9f);
}

// The standard values put a facade's window value into the open window window: it shows in the
// facade's box, also where the row showed one value for all facades, and OK stores it as typed.
TEST_F(Windows, AValuePutInByAnotherWindowShowsInItsFacadesBoxAndOkStoresIt)
{
    QDialog* windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    ASSERT_TRUE(in<QRadioButton>(windows, QStringLiteral("a_val_1_2"))->isChecked());
    EXPECT_TRUE(window->putWindowValue(1, true, 1.5f));
    EXPECT_TRUE(window->putWindowValue(0, false, 0.45f));
    // No roof window is open: the roof is not this window's.
    EXPECT_FALSE(window->putWindowValue(4, true, 2.0f));
    EXPECT_TRUE(in<QRadioButton>(windows, QStringLiteral("a_val_4_2"))->isChecked());
    EXPECT_TRUE(in<QGroupBox>(windows, QStringLiteral("Panel4_2"))->isVisibleTo(windows));
    EXPECT_EQ(in(windows, QStringLiteral("vo0_2"))->text(), kr7::testing::InLocale("1.5"));
    EXPECT_EQ(in(windows, QStringLiteral("vs0_2"))->text(), kr7::testing::InLocale("1.2"));
    EXPECT_EQ(in(windows, QStringLiteral("vs0_1"))->text(), kr7::testing::InLocale("0.45"));
    EXPECT_EQ(in(windows, QStringLiteral("v0_1"))->text(), kr7::testing::InLocale("0.45"));
    EXPECT_EQ(copy().edit.Kr_WindowEdit(1, 2), 1.2f);
    click(windows, Ok);
    ASSERT_FALSE(windows->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(copy().edit.Kr_WindowEdit(1, 2), 1.5f);
    EXPECT_EQ(copy().edit.Kr_WindowEdit(0, 2), 1.2f);
    EXPECT_EQ(copy().edit.Kr_WindowEdit(2, 2), 1.2f);
    EXPECT_EQ(copy().edit.Kr_WindowEdit(0, 1), 0.45f);
    EXPECT_EQ(project.building.Kr_Window(1, 2), 1.2f);
    okConstruction();
    EXPECT_EQ(project.building.Kr_Window(1, 2), 1.5f);
    EXPECT_EQ(project.building.Kr_Window(3, 2), 1.2f);
    // With the window window closed the construction window takes nothing.
    EXPECT_FALSE(window->putWindowValue(2, true, 1.1f));
}

// A row that shows one value for all facades, or one per pair, stores that value for each facade, as
// the user sees it, also where the stored facades differed; the glass share, which follows the area
// row's way of entry without one of its own, keeps its facades.
TEST_F(Windows, ARowOfOneValueOrOnePerPairStoresWhatItShowsForEachFacade)
{
    copy().edit.Kr_WindowEdit(3, 0) = 12;  // m², the north facade's windows; the others 10 m²
    copy().edit.Kr_WindowEdit(3, 3) = 70;  // %, the north facade's glass share; the others 80 %
    copy().Bl_WindowEdit(2) = 2;           // U-values per pair: S 1.2, E 1.3, W 1.4, N 1.5 W/m²K
    copy().edit.Kr_WindowEdit(1, 2) = 1.3f, copy().edit.Kr_WindowEdit(2, 2) = 1.4f, copy().edit.Kr_WindowEdit(3, 2) = 1.5f;
    window->findChild<QCheckBox*>(QStringLiteral("Defval_fon"))->setChecked(true);
    QDialog* windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(in(windows, QStringLiteral("v0_0"))->text(), QStringLiteral("10"));
    EXPECT_EQ(in(windows, QStringLiteral("vns0_2"))->text(), kr7::testing::InLocale("1.2"));
    EXPECT_EQ(in(windows, QStringLiteral("vov0_2"))->text(), kr7::testing::InLocale("1.3"));
    click(windows, Ok);
    ASSERT_FALSE(windows->isVisible()) << prompt.messages().join(u'|').toStdString();
    const float u[4] = {1.2f, 1.3f, 1.3f, 1.2f};
    for (int f = 0; f <= 3; ++f) {
        EXPECT_EQ(copy().edit.Kr_WindowEdit(f, 0), 10.0f) << f;
        EXPECT_EQ(copy().edit.Kr_WindowEdit(f, 2), u[f]) << f;
        EXPECT_EQ(copy().edit.Kr_WindowEdit(f, 3), f == 3 ? 70.0f : 80.0f) << f;
    }
    // The windows changed: they no longer have the standard values.
    EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("Defval_fon"))->isChecked());
}

// Leaving a box of the window window marks the windows changed, its value unchanged or a text it
// refused: the standard values' mark goes and the construction window stores them; an OK after no box
// was visited leaves both as they were.
TEST_F(Windows, LeavingABoxMarksTheWindowsChangedThoughItsValueStays)
{
    QCheckBox* defaults = window->findChild<QCheckBox*>(QStringLiteral("Defval_fon"));
    const struct {
        bool visit;
        const char* typed;  // nullptr: nothing typed
    } cases[] = {{false, nullptr}, {true, nullptr}, {true, "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : c.visit ? "visited" : "not visited");
        window->Show();
        defaults->setChecked(true);
        QDialog* windows = open("WINDOWS", "Kon_win");
        ASSERT_NE(windows, nullptr);
        windows->activateWindow();
        if (c.visit) {
            QLineEdit* box = in(windows, QStringLiteral("v0_2"));
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(box->hasFocus());
            if (c.typed)
                box->setText(QString::fromLatin1(c.typed));
            in(windows, QStringLiteral("v0_1"))->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            EXPECT_EQ(box->text(), kr7::testing::InLocale("1.2"));
        }
        prompt.clear();
        click(windows, Ok);
        ASSERT_FALSE(windows->isVisible()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(defaults->isChecked(), !c.visit);
        const int before = stored;
        okConstruction();
        EXPECT_EQ(stored - before, c.visit ? 1 : 0);
        EXPECT_EQ(copy().edit.Kr_WindowEdit(3, 2), 1.2f);
    }
}

// The change of a row to one value for all facades, once the user said yes to it, waits one tick of the
// window's 100 ms timer, which is off until then, and the window's waiting work runs meanwhile.
TEST_F(Windows, TheChangeToOneValueWaitsOneTickOfTheTimerLettingWaitingWorkRun)
{
    copy().Bl_WindowEdit(2) = 4;
    QDialog* windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    auto* w = dynamic_cast<Kon_win*>(windows);
    ASSERT_NE(w, nullptr);
    auto* timer = windows->findChild<QTimer*>(QStringLiteral("Timer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_FALSE(timer->isActive());
    bool waitingWorkRan = false;
    QTimer::singleShot(0, [&waitingWorkRan] { waitingWorkRan = true; });
    prompt.answer(Answer::Yes);
    windows->findChild<QRadioButton*>(QStringLiteral("a_val_1_2"))->click();
    EXPECT_TRUE(waitingWorkRan);
    EXPECT_TRUE(w->ticked());
    EXPECT_FALSE(timer->isActive());
    click(windows, Ok);
    ASSERT_FALSE(windows->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(copy().Bl_WindowEdit(2), 1);
}

// A wall or window window closed during the short wait of a row's change to one value for all facades
// goes, and the wait with it: the program goes on, the working copy as it was and the construction
// window usable again.
TEST_F(Windows, ClosedWhileARowWaitsForItsTickTheWindowGoesAndStoresNothing)
{
    const struct {
        const char *button, *name;
    } cases[] = {{"WINDOWS", "Kon_win"}, {"FASADER", "Kon_wall"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->Show();
        copy().Bl_WindowEdit(2) = 4;
        copy().Bl_WallEdit(2) = 4;
        QDialog* part = open(c.button, c.name);
        ASSERT_NE(part, nullptr);
        const QPointer<QDialog> alive(part);
        // The user closes the window while the change waits.
        QTimer::singleShot(0, part, [part] { part->close(); });
        prompt.answer(Answer::Yes);
        part->findChild<QRadioButton*>(QStringLiteral("a_val_1_2"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());
        EXPECT_FALSE(window->partWindowOpen());
        EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("Ok"))->isEnabled());
        EXPECT_EQ(copy().Bl_WindowEdit(2), 4);
        EXPECT_EQ(copy().Bl_WallEdit(2), 4);
        window->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    }
}

// The window window is no modal window: other windows stay usable beside it, while the construction
// window's own controls wait until it closes; the construction window's close ends it as its Cancel.
TEST_F(Windows, OnlyTheConstructionWindowWaitsWhileItIsOpen)
{
    QDialog* windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(windows->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window->partWindowOpen());
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("FASADER"))->isEnabled());
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("Ok"))->isEnabled());
    EXPECT_TRUE(windows->isEnabled());
    click(windows, QStringLiteral("Cancel"));
    EXPECT_FALSE(window->partWindowOpen());
    EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("FASADER"))->isEnabled());

    windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    type(windows, QStringLiteral("v0_0"), QStringLiteral("50"));
    window->close();
    EXPECT_FALSE(windows->isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(copy().edit.Kr_WindowEdit(0, 0), 10.0f);
    EXPECT_EQ(stored, 0);
}

TEST_F(Windows, TwoConfirmationsNameThePartTwice)
{
    for (int i = 0; i < 2; ++i) {
        QDialog* windows = open("WINDOWS", "Kon_win");
        ASSERT_NE(windows, nullptr);
        type(windows, QStringLiteral("v0_0"), QString::number(12 + i));
        click(windows, Ok);
        QApplication::processEvents();
    }
    okConstruction();
    EXPECT_EQ(origin, QStringLiteral("Byggnadskonstruktion Fönster - Fönst"));
}

TEST_F(Windows, CancelLeavesTheCopyAsItWas)
{
    QDialog* windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    type(windows, QStringLiteral("v0_0"), QStringLiteral("50"));
    click(windows, QStringLiteral("Cancel"));
    EXPECT_EQ(copy().edit.Kr_WindowEdit(0, 0), 10.0f);
    okConstruction();
    EXPECT_EQ(stored, 0);
}

// Every refusal and every "no" stores nothing: not the reflection variant, not the values.
TEST_F(Windows, RefusalsAndNoAnswersStoreNothing)
{
    const struct {
        const char* row;
        const char* value;
        std::vector<Answer> answers;
        int message;
        QStringList buttons;  // the program's own question box: its yes and "no (go back)" buttons
    } cases[] = {
        {"0", "-1", {}, 1978, {}},
        {"1", "1.2", {Answer::No}, 2048, {text(2069), text(2068)}},
        {"1", "-0.5", {}, 1981, {}},
        {"2", "5.01", {Answer::No}, 2049, {text(2069), text(2068)}},
        {"2", "-1", {}, 2050, {}},
        {"3", "8", {Answer::No}, 8028, {}},
    };
    for (const auto& c : cases) {
        window->Show();
        QDialog* windows = open("WINDOWS", "Kon_win");
        ASSERT_NE(windows, nullptr);
        click(windows, QStringLiteral("a_val_4_0"));
        click(windows, QStringLiteral("RefFak_2"));
        type(windows, QStringLiteral("vo0_%1").arg(QLatin1String(c.row)), QString::fromLatin1(c.value));
        prompt.clear();
        for (Answer a : c.answers)
            prompt.answer(a);
        click(windows, Ok);
        ASSERT_EQ(prompt.messages().size(), 1) << c.row << c.value;
        EXPECT_TRUE(prompt.messages().front().startsWith(text(c.message))) << c.row << c.value;
        EXPECT_EQ(prompt.shown().front().choices, c.buttons) << c.row << c.value;
        EXPECT_TRUE(windows->isVisible());
        EXPECT_EQ(copy().Kv_VstreckTypEdit, 2);
        EXPECT_EQ(copy().Bl_WindowEdit(0), 1);
        EXPECT_EQ(copy().edit.Kr_WindowEdit(1, 3), 80.0f);
        windows->close();
        QApplication::processEvents();
    }
}

TEST_F(Windows, AReflectionOrCurtainFactorChangedAloneReachesTheProject)
{
    // Neither is a change of the window values (the window defaults stay ticked), but the construction
    // window's OK must store it: otherwise the choice confirmed with OK is silently dropped.
    const struct {
        const char* what;
        std::function<void(QDialog*)> edit;
        std::function<bool()> stored;
    } cases[] = {
        {"reflection", [](QDialog* w) { click(w, QStringLiteral("RefFak_2")); },
         [this] { return project.kv.Kv_VstreckTyp == 3; }},
        {"curtains", [](QDialog* w) { in(w, QStringLiteral("intshade"))->setText(QStringLiteral("0,35")); },
         [this] { return project.building.Lv_InternalShade == 0.35f; }},
    };
    for (const auto& c : cases) {
        stored = 0;
        window->Show();
        window->findChild<QCheckBox*>(QStringLiteral("Defval_fon"))->setChecked(true);
        QDialog* windows = open("WINDOWS", "Kon_win");
        ASSERT_NE(windows, nullptr);
        c.edit(windows);
        click(windows, Ok);
        EXPECT_FALSE(windows->isVisible()) << c.what;
        EXPECT_TRUE(window->findChild<QCheckBox*>(QStringLiteral("Defval_fon"))->isChecked()) << c.what;
        okConstruction();
        EXPECT_EQ(stored, 1) << c.what;
        EXPECT_TRUE(c.stored()) << c.what;
        QApplication::processEvents();
    }
}

TEST_F(Windows, AYesToTheQuestionsStoresAndALimitValueAsksNothing)
{
    QDialog* windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    type(windows, QStringLiteral("v0_1"), QStringLiteral("1"));
    type(windows, QStringLiteral("v0_2"), QStringLiteral("6"));
    type(windows, QStringLiteral("v0_3"), QStringLiteral("9"));
    prompt.answer(Answer::Yes).answer(Answer::Yes);
    click(windows, Ok);
    EXPECT_EQ(prompt.messages(), (QStringList{text(2049), text(8028)}));
    EXPECT_EQ(copy().edit.Kr_WindowEdit(3, 2), 6.0f);
    EXPECT_EQ(copy().edit.Kr_WindowEdit(3, 3), 9.0f);
}

TEST_F(Windows, TheReflectionChoiceShowsOnlyTheOfferedVariants)
{
    project.kv.Kv_VstreckTyp = 1;
    const struct {
        int offered;
        bool frame;
        int stored;
    } cases[] = {{111, true, 1}, {110, true, 2}, {10, false, 2}};
    for (const auto& c : cases) {
        reflections = c.offered;
        window->Show();
        QDialog* windows = open("WINDOWS", "Kon_win");
        ASSERT_NE(windows, nullptr);
        EXPECT_EQ(in<QGroupBox>(windows, QStringLiteral("GlasReflectionFrame"))->isVisible(), c.frame) << c.offered;
        EXPECT_EQ(in<QRadioButton>(windows, QStringLiteral("RefFak_0"))->isVisibleTo(windows), c.offered % 10 == 1);
        click(windows, Ok);
        EXPECT_EQ(copy().Kv_VstreckTypEdit, c.stored) << c.offered;
    }
}

TEST_F(Windows, ModeChangesFollowTheSouthAndEastAndCarryTheGlassShareAndShading)
{
    project.building.Bl_Window(0) = 4, project.building.Bl_Window(1) = 4;
    project.building.Kr_Window(1, 0) = 20, project.building.Kr_Window(1, 3) = 70;
    project.building.Bl_Avskuggning(1) = 1;
    window->Show();
    QDialog* windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    // Only the east facade shaded: the detailed parameters and their help are reachable.
    EXPECT_TRUE(in<QCheckBox>(windows, QStringLiteral("skugg_1"))->isChecked());
    const auto parametersReachable = [windows] {
        const bool cover = windows->findChild<QWidget*>(QStringLiteral("shmarkis"))->isVisible();
        const bool skf = in<QPushButton>(windows, QStringLiteral("skf"))->isVisible();
        const bool help = in<QPushButton>(windows, QStringLiteral("ask_5"))->isVisible();
        EXPECT_EQ(skf, help);
        EXPECT_NE(cover, skf);
        return skf;
    };
    EXPECT_TRUE(parametersReachable());
    verify = true;
    prompt.answer(Answer::Yes);
    click(windows, QStringLiteral("a_val_2_0"));
    EXPECT_EQ(prompt.messages(), QStringList{text(2037)});
    EXPECT_EQ(in(windows, QStringLiteral("vv0_0"))->text(), "20");
    EXPECT_EQ(in(windows, QStringLiteral("vv0_3"))->text(), "70");
    EXPECT_EQ(in(windows, QStringLiteral("vov0_3"))->text(), "70");
    // Without verification: no question; the south facade's shading wins.
    verify = false;
    click(windows, QStringLiteral("a_val_1_1"));
    EXPECT_EQ(prompt.messages().size(), 1);
    for (int f = 0; f < 4; ++f)
        EXPECT_FALSE(in<QCheckBox>(windows, QStringLiteral("skugg_%1").arg(f))->isChecked()) << f;
    EXPECT_TRUE(in<QCheckBox>(windows, QStringLiteral("skugg_af"))->isEnabled());
    // No facade shaded: a cover lies over the parameters until one is.
    EXPECT_FALSE(parametersReachable());
    click(windows, QStringLiteral("skugg_af"));
    EXPECT_TRUE(parametersReachable());
    click(windows, QStringLiteral("ask_5"));
    ASSERT_EQ(prompt.messages().size(), 2);
    const QString help = prompt.messages().back();
    EXPECT_TRUE(help.startsWith(text(2040) + QStringLiteral("\r\r") + text(2041) + text(2042) + QLatin1Char('\r')));
    EXPECT_TRUE(help.endsWith(text(2046) + QStringLiteral("\r\r") + text(2047) + QLatin1Char('\r')));
    click(windows, Ok);
    EXPECT_EQ(copy().Bl_WindowEdit(0), 2);
    EXPECT_EQ(copy().Bl_WindowEdit(1), 1);
    EXPECT_EQ(copy().edit.Kr_WindowEdit(2, 0), 20.0f);
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(copy().Bl_AvskuggningEdit(f), 1) << f;
}

TEST_F(Windows, ABadCurtainFactorIsRefused)
{
    QDialog* windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    in(windows, QStringLiteral("intshade"))->setText(QStringLiteral("x"));
    click(windows, Ok);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(text(3425)));
    EXPECT_TRUE(windows->isVisible());
    in(windows, QStringLiteral("intshade"))->setText(QStringLiteral("0,4"));
    click(windows, Ok);
    EXPECT_EQ(copy().Lv_InternalShadeEdit, 0.4f);
}

TEST_F(Windows, ShowsOneLanguageAndFitsASmallScreen)
{
    showsOneLanguage(
        QStringLiteral("kon_win"), 2008,
        [this](const Texts& texts) {
            return std::make_unique<Kon_win>(copy(), prompt, texts, KonWinHooks{[] { return true; }, [] { return 111; }, {}, {}, {}});
        },
        [](QWidget& w) {
            for (const char* name : {"a_val_4_0", "a_val_4_1", "a_val_2_2"})
                w.findChild<QRadioButton*>(QString::fromLatin1(name))->click();
        });
}

// "Detaljerade parametrar för solskyddens användande" opens the solar-shading window on the working
// copies: an awning picked for the south facade reaches the project with the construction window's OK.
TEST_F(Windows, TheShadingParametersGoIntoTheCopyThenTheProject)
{
    QDialog* windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    QPushButton* parameters = windows->findChild<QPushButton*>(QStringLiteral("skf"));
    ASSERT_NE(parameters, nullptr);
    EXPECT_TRUE(parameters->isEnabled());
    const float projectStart = project.building.Kr_ShadeOnTemp(1, 0);
    for (const bool accept : {false, true}) {
        QTimer::singleShot(0, [accept] {
            QWidget* shading = QApplication::activeModalWidget();
            ASSERT_NE(shading, nullptr);
            ASSERT_EQ(shading->objectName(), "SolSkPar");
            shading->findChild<QRadioButton*>(QStringLiteral("StdSel1_4"))->click();
            shading->findChild<QPushButton*>(QString::fromLatin1(accept ? "ok" : "cancel"))->click();
        });
        parameters->click();
        // The option is written into the working copy at once, Cancel or not.
        EXPECT_EQ(copy().Kr_ShadeOnTempEdit(1, 0), 15.0f);
        EXPECT_EQ(copy().Kr_ShadeFaktorDirEdit(1, 1), 0.39f);
        EXPECT_EQ(project.building.Kr_ShadeOnTemp(1, 0), projectStart);
    }
    EXPECT_TRUE(window->findChild<QCheckBox*>(QStringLiteral("Defval_fon"))->isChecked());
    click(windows, Ok);
    // The shading parameters are no window values: the windows keep their default values.
    EXPECT_TRUE(window->findChild<QCheckBox*>(QStringLiteral("Defval_fon"))->isChecked());
    okConstruction();
    EXPECT_EQ(project.building.Kr_ShadeOnTemp(1, 1), 17.0f);
    EXPECT_EQ(project.kr.Kr_ShadeStandard(1), 4.0f);
    EXPECT_EQ(project.kr.Kr_ShadeStandard(2), 0.0f);
}

// The solar-shading window's OK that changed a parameter stamps the project as changed, from the window
// window and from the roof window; an OK that changed nothing does not.
TEST_F(Windows, AShadingOkThatChangedAParameterStampsTheProject)
{
    struct Entry {
        const char* button;
        const char* window;
        const char* parameters;
        const char* factor;  // a direct winter factor the set does not hold yet
    };
    for (const Entry& e : {Entry{"WINDOWS", "Kon_win", "skf", "0.8"},
                           Entry{"ROOF", "Kon_roof", "SetParasol", "0.6"}}) {
        SCOPED_TRACE(e.window);
        QDialog* part = open(e.button, e.window);
        ASSERT_NE(part, nullptr);
        QPushButton* parameters = part->findChild<QPushButton*>(QString::fromLatin1(e.parameters));
        ASSERT_NE(parameters, nullptr);
        const int before = shadingChanges;
        for (const char* factor : std::initializer_list<const char*>{e.factor, nullptr}) {
            QTimer::singleShot(0, [factor] {
                QWidget* shading = QApplication::activeModalWidget();
                ASSERT_NE(shading, nullptr);
                ASSERT_EQ(shading->objectName(), "SolSkPar");
                // One set for all facades: the editor's set goes to every facade.
                QCheckBox* same = shading->findChild<QCheckBox*>(QStringLiteral("Same"));
                if (!same->isChecked())
                    same->click();
                if (factor)
                    testing::TypeInto(shading->findChild<QLineEdit*>(QStringLiteral("Solv_0")), testing::InLocale(factor));
                shading->findChild<QPushButton*>(QStringLiteral("ok"))->click();
            });
            parameters->click();
            EXPECT_EQ(shadingChanges, before + 1) << (factor ? factor : "no change");
        }
        part->reject();
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST(WindowKeyFiguresTest, RatioCutDownAndSharesOfTheBuildingArea)
{
    const WindowKeyFigures f = KeyFiguresOf({12.34, 0, 0, 0}, {100, 0, 0, 0}, 200);
    EXPECT_DOUBLE_EQ(f.windowArea, 12.34);
    EXPECT_DOUBLE_EQ(f.ratio, 12.3);  // 123.4 cut down, not rounded
    EXPECT_NEAR(f.shares[0], 100 * 12.34 / 200, 1e-6);
    EXPECT_NEAR(f.shares[4], f.shares[0], 1e-12);
    EXPECT_DOUBLE_EQ(KeyFiguresOf({5, 5, 5, 5}, {0, 0, 0, 0}, 100).ratio, -1);
    // The ratio of the areas the boxes show: 12.7 + 4.1 m² typed (single precision) add up to 16.7999997,
    // shown as 16.8 m², and 16.8 m² of window on 100 m² of facade is 16.8 %, not 16.7.
    const WindowKeyFigures typed = KeyFiguresOf({double(12.7f), double(4.1f), 0, 0}, {60, 40, 0, 0}, 600);
    EXPECT_EQ(NumberFieldText(typed.windowArea), kr7::testing::InLocale("16.8"));
    EXPECT_DOUBLE_EQ(typed.ratio, 16.8);
    // No building area: very large but finite shares.
    const WindowKeyFigures none = KeyFiguresOf({1, 0, 0, 0}, {10, 0, 0, 0}, 0);
    EXPECT_TRUE(std::isfinite(none.shares[0]));
    EXPECT_NEAR(none.shares[0], 1e7, 1);
}

TEST_F(Windows, TheKeyFiguresButtonShowsTheWindowsAgainstTheFacades)
{
    copy().edit.Kr_WallEdit(0, 0) = 100;
    copy().edit.Kr_WallEdit(1, 0) = 0;
    copy().edit.Kr_WallEdit(2, 0) = 0;
    copy().edit.Kr_WallEdit(3, 0) = 0;
    copy().Kr_TotalytaEdit = 200;
    QDialog* windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    auto* button = windows->findChild<QPushButton*>(QStringLiteral("VisaSnabbRes"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    QString ratio, south;
    QStringList unbound, shares;
    QTimer::singleShot(0, [&] {
        auto* info = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(info, nullptr);
        ratio = info->findChild<QLineEdit*>(QStringLiteral("TotWinPart"))->text();
        south = info->findChild<QLineEdit*>(QStringLiteral("TotWinArea"))->text();
        for (int k = 0; k < 5; ++k)
            shares << info->findChild<QLabel*>(QStringLiteral("Label4_%1").arg(k))->text();
        unbound = kr7::testing::UnboundTexts(*info, swedish.texts());
        info->findChild<QPushButton*>(QStringLiteral("close"))->click();
    });
    // The window areas as typed (a decimal comma) in the facades' boxes.
    QLineEdit* allFacades = windows->findChild<QLineEdit*>(QStringLiteral("v0_0"));
    ASSERT_NE(allFacades, nullptr);
    button->click();
    EXPECT_FALSE(ratio.isEmpty());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    // Each facade's share of the building area under its own caption.
    EXPECT_EQ(shares, (QStringList{QStringLiteral("Söderfasads fönsteryta i förhållande till byggnadsarean ="),
                                   QStringLiteral("Österfasads fönsteryta i förhållande till byggnadsarean ="),
                                   QStringLiteral("Västerfasads fönsteryta i förhållande till byggnadsarean ="),
                                   QStringLiteral("Norrfasads fönsteryta i förhållande till byggnadsarean ="),
                                   QStringLiteral("Summa fönsteryta i förhållande till byggnadsarean =")}));
    click(windows, QStringLiteral("Cancel"));
}

// A facade's share of the building area is read from its box as typed: 35.06 m² of south windows on
// 70120 m² of building area are 100 x 35.06 / 70120.00001 = 0.0499999993 %, shown 0.0 (the box's value
// in single precision, 35.0600014, gave 0.1).
TEST_F(Windows, TheKeyFiguresReadTheFacadesBoxesAsTyped)
{
    for (int d = 0; d < 4; ++d)
        copy().edit.Kr_WallEdit(d, 0) = 100;
    copy().Kr_TotalytaEdit = 70120;
    QDialog* windows = open("WINDOWS", "Kon_win");
    ASSERT_NE(windows, nullptr);
    // The building area as the construction window shows it.
    QLineEdit* total = windows->parentWidget() ? windows->parentWidget()->findChild<QLineEdit*>(QStringLiteral("totyta")) : nullptr;
    if (total)
        total->setText(QStringLiteral("70120"));
    click(windows, QStringLiteral("a_val_4_0"));
    type(windows, QStringLiteral("vs0_0"), kr7::testing::InLocale("35.06"));
    for (const char* box : {"vo0_0", "vv0_0", "vn0_0"})
        type(windows, QString::fromLatin1(box), QStringLiteral("0"));
    QString south, sum;
    QTimer::singleShot(0, [&] {
        auto* info = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(info, nullptr);
        south = info->findChild<QLineEdit*>(QStringLiteral("Text1_0"))->text();
        sum = info->findChild<QLineEdit*>(QStringLiteral("Text1_4"))->text();
        info->findChild<QPushButton*>(QStringLiteral("close"))->click();
    });
    click(windows, QStringLiteral("VisaSnabbRes"));
    EXPECT_EQ(south, kr7::testing::InLocale("0.0"));
    EXPECT_EQ(sum, kr7::testing::InLocale("0.0"));
    click(windows, QStringLiteral("Cancel"));
}

// The window writes every figure in the decimal sign of the locale: the areas and the ratio as the shares
// (a Swedish window showed "16.8" beside "2,1").
TEST(WindowKeyFiguresTest, EveryFigureInTheDecimalSignOfTheLocale)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        InfoWin info(KeyFiguresOf({double(12.7f), double(4.1f), 0, 0}, {60, 40, 0, 0}, 600), language.texts());
        const auto shown = [&info](const char* name) { return info.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); };
        EXPECT_EQ(shown("TotWinArea"), kr7::testing::InLocale("16.8")) << file;
        EXPECT_EQ(shown("TotWallArea"), QStringLiteral("100")) << file;
        EXPECT_EQ(shown("TotWinPart"), kr7::testing::InLocale("16.8")) << file;
        EXPECT_EQ(shown("Text1_0"), kr7::testing::InLocale("2.1")) << file;  // 12.7 / 600
        EXPECT_EQ(shown("Text1_1"), kr7::testing::InLocale("0.7")) << file;  // 4.1 / 600
        EXPECT_EQ(shown("Text1_4"), kr7::testing::InLocale("2.8")) << file;  // 16.8 / 600
    }
}

// The sum's share of the building area is taken from the window area as its box shows it: 35.06 + 29.7 +
// 44.83 + 8.81 m² typed in single precision add up to 118.4000044, shown 118.4; on 1280 m² of building
// area 100 x 118.4 / 1280.00001 = 9.2499999 %, shown 9.2 (the unrounded sum gave 9.3).
TEST(WindowKeyFiguresTest, TheSumsShareIsThatOfTheShownWindowArea)
{
    kr7::testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(language.loaded());
    InfoWin info(KeyFiguresOf({double(35.06f), double(29.7f), double(44.83f), double(8.81f)}, {100, 0, 0, 0}, 1280),
                 language.texts());
    const auto shown = [&info](const char* name) { return info.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); };
    EXPECT_EQ(shown("TotWinArea"), kr7::testing::InLocale("118.4"));
    EXPECT_EQ(shown("Text1_4"), kr7::testing::InLocale("9.2"));
}

TEST(WindowKeyFiguresTest, TheSharesCaptionsInEnglish)
{
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    InfoWin info(KeyFiguresOf({1, 1, 1, 1}, {10, 10, 10, 10}, 100), english.texts());
    EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("Label4_0"))->text(),
              QStringLiteral("South facade's window area in relation to the building area ="));
    EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("Label4_4"))->text(),
              QStringLiteral("Sum of window area in relation to the building area ="));
}

TEST_F(Windows, TheKeyFiguresAreTheWindowsShareOfFacadesAndOfTheFloorArea)
{
    // 4 x 10 m² of window in 4 x 100 m² of facade: 10 % of the facades. Against the floor area each
    // facade's 10 m² is 10 / 600 = 1.7 % (10 / 2400 = 0.4 %) and all 40 m² 6.7 % (1.7 %). The floor
    // area is the one just typed in the construction window, not yet stored (the project holds 800).
    const struct {
        float floorArea;
        const char* south;
        const char* total;
    } cases[] = {{600, "1.7", "6.7"}, {2400, "0.4", "1.7"}};
    for (const auto& c : cases) {
        window->findChild<QLineEdit*>(QStringLiteral("totyta"))->setText(QString::number(c.floorArea));
        QDialog* windows = open("WINDOWS", "Kon_win");
        ASSERT_NE(windows, nullptr);
        QString ratio, area, facades, south, total;
        QTimer::singleShot(0, [&] {
            auto* info = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(info, nullptr);
            auto box = [info](const char* name) { return info->findChild<QLineEdit*>(QString::fromLatin1(name))->text(); };
            ratio = box("TotWinPart"), area = box("TotWinArea"), facades = box("TotWallArea");
            south = box("Text1_0"), total = box("Text1_4");
            info->findChild<QPushButton*>(QStringLiteral("close"))->click();
        });
        windows->findChild<QPushButton*>(QStringLiteral("VisaSnabbRes"))->click();
        EXPECT_EQ(area, "40") << c.floorArea;
        EXPECT_EQ(facades, "400") << c.floorArea;
        EXPECT_EQ(ratio, "10") << c.floorArea;
        // Every box in the locale's decimal sign: the shares as the areas and the ratio.
        EXPECT_EQ(south, kr7::testing::InLocale(c.south)) << c.floorArea;
        EXPECT_EQ(total, kr7::testing::InLocale(c.total)) << c.floorArea;
        click(windows, QStringLiteral("Cancel"));
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace kr7
