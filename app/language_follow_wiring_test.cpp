// Windows are made on first use and kept: a language chosen in the options window reaches every window
// made so far, the ones open at the switch at once and the closed ones by their next showing.
#include "app/language_choice_fixture.h"
#include "app/test_function_form.h"
#include "input/construction/bygg_kon.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QChartView>
#include <QAbstractSeries>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <vector>

namespace kr7 {
namespace {

// The tests here switch the running program between Swedish and English through the options window
// and check that windows made before the switch show the new language. Each begins in Swedish with
// a new project, opens or finds its windows, then goes to English and back, so both directions are
// tried on the same window objects. After a switch the texts are compared with the language then
// loaded in the settings. The fixture adds a list of the visible windows, from which the first
// test learns what each menu choice or button opened.
struct LanguageFollowWired : kr7::testing::LanguageChoosingProgram {
    LanguageFollowWired() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // The program's visible named windows but the main window and the options window.
    QList<QWidget*> shownWindows() const
    {
        // The main window is left out because the test checks it separately, and the options
        // window because chooseLanguage opens it for every switch. Menus are top-level widgets in
        // Qt too, so they are filtered out by type.
        QList<QWidget*> shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !top->objectName().isEmpty() && top != &app->mainWindow()
                && top->objectName() != QLatin1String("OptionForm") && !qobject_cast<QMenu*>(top))
                shown << top;
        return shown;
    }
};

TEST_F(LanguageFollowWired, EveryWindowMadeFollowsTheChosenLanguage)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    // Windows of several folders, made in Swedish; some stay open over the switch, the others are closed.
    struct Opening {
        std::function<void()> open;
        bool staysOpen;
    };
    // The flag decides how a window meets the switch: true leaves it visible throughout, false
    // hides it first and shows it again afterwards.
    const std::vector<Opening> openings{
        {[this] { choose("MNU_HeatGeneration"); }, false},
        {[this] { control<QPushButton>(app->testFunctionForm(), QStringLiteral("Meny_5"))->click(); }, false},
        {[this] { choose("MNUVkv"); }, true},
    };
    // A QPointer turns null when its widget is destroyed, so the check in the loop below catches a
    // window that was deleted instead of kept.
    QList<QPointer<QWidget>> closed, open;
    for (const Opening& opening : openings) {
        // What an opening made is the difference between two lists: if A was visible before and A
        // and B are visible after, only B is recorded. One choice may add several windows.
        const QList<QWidget*> before = shownWindows();
        opening.open();
        for (QWidget* w : shownWindows())
            if (!before.contains(w))
                (opening.staysOpen ? open : closed) << w;
    }
    // Without this floor, openings that showed nothing would leave both groups empty and the loops
    // below would pass without checking a window.
    ASSERT_GE(closed.size() + open.size(), 3);
    // Hidden only after all the openings, and before the first switch, so these windows are not
    // visible while the language changes.
    for (QWidget* w : closed)
        w->hide();
    for (const char* language : {"English", "Svenska"}) {
        chooseLanguage(QString::fromLatin1(language));
        for (const QList<QPointer<QWidget>>* group : {&open, &closed})
            for (const QPointer<QWidget>& w : *group) {
                ASSERT_FALSE(w.isNull());
                // Shown only after the switch, so the texts read next are those of the window's
                // next showing.
                if (group == &closed)
                    w->show();
                const QStringList unbound = kr7::testing::UnboundTexts(*w, app->settings().Language());
                EXPECT_TRUE(unbound.isEmpty()) << language << " " << w->objectName().toStdString() << "\n"
                                               << unbound.join(u'\n').toStdString();
                kr7::testing::SaveScreenshot(*w, QStringLiteral("language_follow_%1_%2")
                                                     .arg(w->objectName(), QString::fromLatin1(language).left(2)));
                if (group == &closed)
                    w->hide();
            }
        // The main window's menus too; its title is the program's name.
        QStringList unbound = kr7::testing::UnboundTexts(app->mainWindow(), app->settings().Language());
        // Only the title's line is dropped; any other unbound text of the main window still fails.
        unbound.removeIf([](const QString& line) { return line.startsWith(QLatin1String("Grunden (title)")); });
        EXPECT_TRUE(unbound.isEmpty()) << language << " main window\n" << unbound.join(u'\n').toStdString();
    }
    for (QWidget* w : open)
        w->close();
}

// The results window is always made: after a switch its caption, its identification lines, its figures
// and its bar chart speak the language chosen.
TEST_F(LanguageFollowWired, TheResultsWindowFollowsTheChosenLanguage)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    app->calculate();
    QWidget* res = app->mainWindow().findChild<QWidget*>(QStringLiteral("Res"));
    ASSERT_NE(res, nullptr);
    for (const char* language : {"English", "Svenska"}) {
        chooseLanguage(QString::fromLatin1(language));
        // Read after the switch, so the expected strings are those of the language just chosen.
        const Texts& t = app->settings().Language();
        const QStringList unbound = kr7::testing::UnboundTexts(*res, t);
        EXPECT_TRUE(unbound.isEmpty()) << language << "\n" << unbound.join(u'\n').toStdString();
        EXPECT_EQ(res->windowTitle(), t.Strings(4357)) << language;
        EXPECT_EQ(res->findChild<QLabel*>(QStringLiteral("Text1_0"))->text(), t.Strings(2893)) << language;
        // Only the first four characters are compared, so the rest of the line may differ from the
        // language's text.
        EXPECT_TRUE(res->findChild<QLabel*>(QStringLiteral("Gruppnamn_4"))->text().startsWith(t.Strings(6086).left(4)))
            << language;
        QStringList series;
        for (QChartView* view : res->findChildren<QChartView*>())
            for (QAbstractSeries* s : view->chart()->series())
                series << s->name();
        const bool english = QString::fromLatin1(language) == QStringLiteral("English");
        // These Swedish words may not appear in a series name in the English round; in the Swedish
        // round they are allowed and nothing is checked.
        for (const QString& name : series)
            for (const char* word : {"Belysning", "Fläktar", "Värme"}) {
                if (english) {
                    EXPECT_FALSE(name.contains(QString::fromUtf8(word))) << name.toStdString();
                }
            }
    }
}

TEST_F(LanguageFollowWired, TheConstructionWindowComposesItsFigureLinesInTheChosenLanguage)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    // Both labels are looked up once and read after each switch, so the window has to change their
    // texts in place, not replace the labels.
    auto* ua = construction.findChild<QLabel*>(QStringLiteral("ua_text_0"));
    auto* heaviness = construction.findChild<QLabel*>(QStringLiteral("ua_text_1"));
    ASSERT_TRUE(ua && heaviness);
    // Takes the last two space-separated parts in Swedish, before any switch. From a text ending
    // in "123 W/K" it keeps "123 W/K", and the check in the loop looks for "123" alone, so the
    // unit is not compared.
    const QString figures = ua->text().section(u' ', -2);
    for (const char* language : {"English", "Svenska"}) {
        chooseLanguage(QString::fromLatin1(language));
        const Texts& texts = app->settings().Language();
        EXPECT_TRUE(ua->text().startsWith(texts.Strings(395))) << language << ": " << ua->text().toStdString();
        EXPECT_TRUE(ua->text().contains(figures.section(u' ', 0, 0))) << ua->text().toStdString();
        EXPECT_TRUE(heaviness->text().startsWith(texts.Strings(397))) << heaviness->text().toStdString();
    }
    construction.close();
}

}  // namespace
}  // namespace kr7
