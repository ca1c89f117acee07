// The hot-water windows as a new user meets them in each shipped language: opened from their entries,
// every caption, unit and panel text shows, in the chosen language only.

#include "app/language_choice_fixture.h"

#include "app/application.h"
#include "app/test_function_form.h"
#include "core/ui/form_translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QScreen>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace kr7 {
namespace {

struct Language {
    const char* name;
    bool english;
};

class HotWaterCaptions : public testing::LanguageChoosingProgram, public ::testing::WithParamInterface<Language> {
protected:
    // What is wrong with the texts of the window that is open modally: a tagged text that is empty or
    // a missing-number mark, a named caption that is empty, a Swedish letter in the English window.
    QStringList problemsOf(QWidget& w, const QStringList& named)
    {
        QStringList problems;
        static const QRegularExpression swedish(QStringLiteral("[åäöÅÄÖ]"));
        static const QRegularExpression missing(QStringLiteral("^<\\d+>$"));
        auto check = [&](QWidget* c, const QString& text) {
            const int tag = c->property("Tag").toInt();
            if (tag > 0 && (text.trimmed().isEmpty() || missing.match(text).hasMatch()))
                problems << QStringLiteral("%1 (%2) is '%3'").arg(c->objectName()).arg(tag).arg(text);
            if (GetParam().english && swedish.match(text).hasMatch())
                problems << QStringLiteral("%1 reads '%2'").arg(c->objectName(), text);
        };
        for (QLabel* l : w.findChildren<QLabel*>())
            check(l, l->text());
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
            check(b, b->text());
        for (QGroupBox* g : w.findChildren<QGroupBox*>())
            check(g, g->title());
        for (const QString& name : named) {
            QWidget* c = w.findChild<QWidget*>(name);
            if (!c) {
                problems << name + QStringLiteral(" is missing");
                continue;
            }
            const QString text = qobject_cast<QLabel*>(c) ? static_cast<QLabel*>(c)->text()
                                 : qobject_cast<QGroupBox*>(c) ? static_cast<QGroupBox*>(c)->title()
                                                               : static_cast<QAbstractButton*>(c)->text();
            if (text.trimmed().isEmpty())
                problems << name + QStringLiteral(" is empty");
        }
        return problems;
    }

    // Opens a modal window by `open`, collects its problems and closes it.
    QStringList inspect(const QString& objectName, const QStringList& named, const std::function<void()>& open)
    {
        QStringList problems;
        bool seen = false;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != objectName)
                return;
            seen = true;
            problems = problemsOf(*w, named);
            w->close();
        });
        open();
        EXPECT_TRUE(seen) << objectName.toStdString();
        return problems;
    }
};

// The captions both windows share: the sizing parameters of the detail panel and the calculator's rows.
QStringList sharedPanels()
{
    QStringList names{QStringLiteral("Label1_0"), QStringLiteral("Label1_1"), QStringLiteral("Label1_3"),
                      QStringLiteral("Label1_4"), QStringLiteral("Label1_5"), QStringLiteral("Spec_0"),
                      QStringLiteral("Spec_3"),   QStringLiteral("Spec_4"),   QStringLiteral("Label3")};
    for (int i = 0; i < 7; ++i)
        names << QStringLiteral("HelpTTL_%1").arg(i) << QStringLiteral("HelpTTS_%1").arg(i);
    return names << QStringLiteral("GoOn") << QStringLiteral("Cancel_2") << QStringLiteral("ok_2");
}

TEST_P(HotWaterCaptions, TheHotWaterWindowFromTheBuildingMenu)
{
    chooseLanguage(QString::fromUtf8(GetParam().name));
    app->project().HotWater.Menu = 0;
    const QStringList problems = inspect(QStringLiteral("HotWater"), sharedPanels() << QStringLiteral("Label2_0") << QStringLiteral("Allmäntext_4"),
                                         [this] { choose("MNUQtvv"); });
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

// Opened from the menu, the hot-water window is the one the Edit menu works on, centred on the main window.
TEST_P(HotWaterCaptions, TheHotWaterWindowOpensCentredOnTheMainWindow)
{
    chooseLanguage(QString::fromUtf8(GetParam().name));
    app->project().HotWater.Menu = 0;
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != QStringLiteral("HotWater"))
            return;
        seen = true;
        EXPECT_EQ(app->uiState().CurrentForm, w);
        const QWidget& m = app->mainWindow();
        // Over the middle of the main window, as far as the screen lets it lie.
        const QRect screen = m.screen()->availableGeometry();
        const int middle = m.geometry().x() + (m.width() - w->width()) / 2;
        EXPECT_EQ(w->pos().x(), std::max(screen.left(), std::min(middle, screen.right() + 1 - w->width())));
        w->close();
    });
    choose("MNUQtvv");
    EXPECT_TRUE(seen);
}

// The modal window's help opens over it, headed by the main window's active child window (the results
// window), or "Information" while no child window shows.
TEST_P(HotWaterCaptions, TheHelpIsHeadedByTheMainWindowsActiveChildWindow)
{
    chooseLanguage(QString::fromUtf8(GetParam().name));
    app->project().HotWater.Menu = 0;
    QMdiArea* area = app->mainWindow().mdiArea();
    ASSERT_NE(area->currentSubWindow(), nullptr);
    const QString results = WithoutAccessMarks(area->currentSubWindow()->windowTitle());
    ASSERT_FALSE(results.isEmpty());
    for (bool childShown : {true, false}) {
        SCOPED_TRACE(childShown);
        area->currentSubWindow()->setVisible(childShown);
        prompt.clear();
        QTimer::singleShot(0, qApp, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != QStringLiteral("HotWater"))
                return;
            w->findChild<QPushButton*>(QStringLiteral("hlp_0"))->click();
            w->close();
        });
        choose("MNUQtvv");
        const QString help = app->settings().Language().Strings(3500);
        const auto shown = std::find_if(prompt.shown().begin(), prompt.shown().end(),
                                        [&help](const auto& m) { return m.text.startsWith(help); });
        ASSERT_NE(shown, prompt.shown().end()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(shown->title, childShown ? results : app->settings().Language().Strings(1816));
    }
    area->currentSubWindow()->setVisible(true);
}

TEST_P(HotWaterCaptions, TheNormalisedWindowFromTheLauncher)
{
    chooseLanguage(QString::fromUtf8(GetParam().name));
    QStringList named = sharedPanels();
    named << QStringLiteral("DayFrame") << QStringLiteral("WeekFrame") << QStringLiteral("Label7") << QStringLiteral("Label8")
          << QStringLiteral("TempSort_0") << QStringLiteral("TempCurveCaption") << QStringLiteral("HeatBalanceSort")
          << QStringLiteral("VVSLossisSort") << QStringLiteral("ResultCaption") << QStringLiteral("MonthCaption")
          << QStringLiteral("MonthValueCaption") << QStringLiteral("MonthNameCaption") << QStringLiteral("MonthUnit")
          << QStringLiteral("resultat") << QStringLiteral("Allmäntext_1") << QStringLiteral("Allmäntext_4")
          << QStringLiteral("Allmäntext_8") << QStringLiteral("Label4");
    TestFunctionForm& launcher = app->testFunctionForm();
    const QStringList problems = inspect(QStringLiteral("HotWater_BEN"), named, [&] {
        launcher.findChild<QPushButton*>(QStringLiteral("Meny_26"))->click();
    });
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST_P(HotWaterCaptions, TheDetailedWindowFromTheBuildingMenu)
{
    chooseLanguage(QString::fromUtf8(GetParam().name));
    app->project().HotWater.Menu = 1;
    const QStringList problems = inspect(QStringLiteral("HotWater_II_Form"), {}, [this] { choose("MNUQtvv"); });
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

// A language file of the user's own that lacks the calculator's and the right-click panel's texts:
// both windows fill them with their own wording.
class HotWaterPanelTexts : public testing::LanguageChoosingProgram {
protected:
    void chooseFileWithoutPanelTexts()
    {
        const QString folder = QDir(data).filePath(QStringLiteral("Language"));
        QFile in(QDir(folder).filePath(QStringLiteral("Svenska.cod")));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray kept;
        for (const QByteArray& line : in.readAll().split('\n')) {
            const int n = line.left(line.indexOf('\t')).trimmed().toInt();
            if (!line.isEmpty() && (n < 3633 || n > 3647))
                kept += line + '\n';
        }
        QFile out(QDir(folder).filePath(QStringLiteral("Eget.cod")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(kept);
        out.close();
        chooseLanguage(QStringLiteral("Eget"));
    }

    QStringList panelTexts(const QString& objectName, const std::function<void()>& open)
    {
        QStringList texts;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != objectName)
                return;
            for (const char* name : {"HelpTTL_1", "HelpTTL_6", "HelpTTS_1", "HelpTTS_6"})
                texts << w->findChild<QLabel*>(QString::fromLatin1(name))->text();
            for (const char* name : {"GoOn", "Cancel_2", "ok_2"})
                texts << w->findChild<QPushButton*>(QString::fromLatin1(name))->text();
            w->close();
        });
        open();
        return texts;
    }
};

TEST_F(HotWaterPanelTexts, BothWindowsFillWhatTheLanguageFileLacks)
{
    chooseFileWithoutPanelTexts();
    const QStringList expected{QString::fromUtf8("Antal m³/år och lägenhet"), QString::fromUtf8("Energiförbrukning för varmvatten per m²"),
                               QString::fromUtf8("m³/år,lagenh"), QString::fromUtf8("kWh/m²,år"),
                               QString::fromUtf8("Fortsätt i detta fönster"), QString::fromUtf8("Stäng fönstret"),
                               QString::fromUtf8("Spara ändringar och stäng fönster")};
    // Each window registers the texts itself: the normalised window, opened first, cannot lean on the other.
    TestFunctionForm& launcher = app->testFunctionForm();
    EXPECT_EQ(panelTexts(QStringLiteral("HotWater_BEN"), [&] { launcher.findChild<QPushButton*>(QStringLiteral("Meny_26"))->click(); }),
              expected);
    app->project().HotWater.Menu = 0;
    EXPECT_EQ(panelTexts(QStringLiteral("HotWater"), [this] { choose("MNUQtvv"); }), expected);
}

// The hot-water window of a new type dwelling opens on the dwelling and its first method without a word
// about methods: the building type chosen at its opening keeps the method list's index and so chooses no
// method ("This method is not for dwellings" was shown, and then Dwelling chosen). A method the user then
// picks is still refused where it does not fit.
TEST_P(HotWaterCaptions, TheWindowOfANewDwellingOpensWithoutTheMethodMessage)
{
    chooseLanguage(QString::fromUtf8(GetParam().name));
    choose("MNUFile_new2");
    app->project().HotWater.Menu = 0;
    const Texts& texts = app->settings().Language();
    prompt.clear();
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != QStringLiteral("HotWater"))
            return;
        seen = true;
        EXPECT_FALSE(prompt.showed(texts.Strings(2818))) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        auto* dwelling = w->findChild<QRadioButton*>(QStringLiteral("typval_0"));
        ASSERT_NE(dwelling, nullptr);
        EXPECT_TRUE(dwelling->isChecked());
        auto* method = w->findChild<QComboBox*>(QStringLiteral("DimMetod"));
        ASSERT_NE(method, nullptr);
        EXPECT_TRUE(method->isEnabled());
        EXPECT_EQ(method->currentIndex(), 1);
        // Chosen by the user, method 0 is refused for the dwelling.
        method->setCurrentIndex(0);
        EXPECT_TRUE(prompt.showed(texts.Strings(2818)));
        EXPECT_EQ(method->currentIndex(), 1);
        w->close();
    });
    choose("MNUQtvv");
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, HotWaterCaptions,
                         ::testing::Values(Language{"Svenska", false}, Language{"English", true}),
                         [](const auto& info) { return std::string(info.param.english ? "English" : "Swedish"); });

}  // namespace
}  // namespace kr7
