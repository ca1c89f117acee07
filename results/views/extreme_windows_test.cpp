/*
 * Drives both windows through their real controls, found by object name, against tables filled by
 * hand. ExtremeRig owns the tables, the settings, the prompt and the two windows, and joins them
 * as the program would: the button of the first window loads the second. Its callbacks read the
 * rig's fields at each call, so a test can take the calculation away after the windows are built.
 * The tests cover captions, starting limits, refused and very large limits, a missing calculation,
 * the chart's read-out and activation.
 */
#include "results/views/extrem_show.h"
#include "results/views/extrem_tab.h"

#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "engine/driver/run_tables.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The two windows over a year of their own: day-part hours 50 at 10 °C, 150 at 5 °C and 3450 at 0 °C,
// night hours 110 at 5 °C and 5000 at 0 °C; indoor 20 °C + class/10 on weekdays, one kelvin less on
// holidays.
struct ExtremeRig {
    explicit ExtremeRig(const Texts& texts, bool apart = false) : apart(apart)
    {
        auto& c = t.climateStep;
        // The last index counts half degrees outdoors, so 20 stands for 10 °C and 10 for 5 °C.
        c.Kv_FikHours(1, 20) = 50, c.Kv_FikHours(1, 10) = 150, c.Kv_FikHours(1, 0) = 3450;
        c.Kv_FikHours(2, 10) = 110, c.Kv_FikHours(2, 0) = 5000;
        // Sums of the hours above: 50 + 150 + 3450 = 3650 for the day and 110 + 5000 = 5110 for
        // the night, together the 8760 hours of a year.
        c.Kv_FikHoursTotal(1) = 3650, c.Kv_FikHoursTotal(2) = 5110;
        c.Kv_MaxTempFik(1) = 10, c.Kv_MaxTempFik(2) = 5;
        t.Kv_MaxTempClass(1) = 20, t.Kv_MaxTempClass(2) = 10;
        // The 200 hours are the day's 50 and 150 taken together.
        c.Kv_ClimateHours(1, 1, 20) = 200, c.Kv_ClimateHours(1, 1, 0) = 3450;
        c.Kv_ClimateHours(2, 1, 10) = 110, c.Kv_ClimateHours(2, 1, 0) = 5000;
        c.Kv_MaxTempClassReal(1) = 20, c.Kv_MaxTempClassReal(2) = 10;
        c.Kv_MaxTempReal(1) = 10, c.Kv_MaxTempReal(2) = 5;
        for (int dp = 1; dp <= 2; ++dp)
            for (int k = -100; k <= 100; ++k) {
                // Class 20 gives 22 °C, class 10 gives 21 °C and class 0 gives 20 °C; the next
                // line makes them 21, 20 and 19 °C for holidays.
                t.Lv_InDoorTempFreq(1, -dp, k) = 20 + k / 10.0f;
                t.Lv_InDoorTempFreq(2, -dp, k) = 19 + k / 10.0f;
            }
        // The callbacks capture the rig itself, so it must stay where it was built. Inside the
        // constructor this->apart names the field, which the parameter of the same name hides.
        ExtremeWindowContext ctx{prompt, texts, settings, [this]() -> const RunTables* { return calculated ? &t : nullptr; },
                                 [] { return std::int16_t(1); }, [this] { return this->apart; },
                                 [this](QWidget& w) { centred.push_back(w.objectName()); }};
        // The tab does not exist yet; the callback looks it up when the button is clicked, after
        // the next line has made it.
        show = std::make_unique<Extrem_Show>(ctx, [this]() -> QDialog* { return tab->Form_Load() ? tab.get() : nullptr; });
        tab = std::make_unique<ExtremTab>(ctx);
    }
    ~ExtremeRig()
    {
        // The windows hold references to the prompt and the settings, so they are gone before the
        // fields are destroyed.
        tab.reset();
        show.reset();
    }
    template <typename T>
    static T* control(QWidget& w, const char* name)
    {
        // A missing name is reported with the test and gives null.
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QString text(QWidget& w, const char* name) { return control<QLineEdit>(w, name)->text(); }

    // Declared before the settings, which take their place on disk from this directory, and so
    // removed after them.
    QTemporaryDir dir;
    ProgramSettings settings{testing::environmentIn(dir.path())};
    testing::ScriptedPrompt prompt;
    RunTables t;
    bool calculated = true;
    bool apart = false;
    // The windows centred over the main window, in order.
    QStringList centred;
    std::unique_ptr<Extrem_Show> show;
    std::unique_ptr<ExtremTab> tab;
};

TEST(ExtremeWindows, ShowEveryTextFromTheLanguageFilesInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        // Day types apart, so that the weekday and holiday texts are on show as well.
        ExtremeRig rig(language.texts(), true);
        ASSERT_TRUE(rig.show->Form_Load());
        const QString base = QString::fromLatin1(file).section(u'.', 0, 0);
        // Temperature and solar gain in both modes lead to different captions for the frame, the
        // options and the units.
        for (int kind : {2, 3}) {
            for (int mode : {1, 0}) {
                ExtremeRig::control<QRadioButton>(*rig.show, kind == 2 ? "Typeofvalues_2" : "Typeofvalues_3")->click();
                ExtremeRig::control<QRadioButton>(*rig.show, mode == 1 ? "Fixlimit_1" : "Fixlimit_0")->click();
                const QStringList unbound = testing::UnboundTexts(*rig.show, language.texts());
                EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
            }
        }
        ExtremeRig::control<QRadioButton>(*rig.show, "Typeofvalues_2")->click();
        ExtremeRig::control<QRadioButton>(*rig.show, "Fixlimit_1")->click();
        // The size hint is what the layout asks for with this language's texts, so a caption that
        // grows too long fails here.
        EXPECT_LE(rig.show->sizeHint().width(), 1366);
        EXPECT_LE(rig.show->sizeHint().height(), 768);
        testing::SaveScreenshot(*rig.show, QStringLiteral("Extrem_Show_") + base);
        ExtremeRig::control<QPushButton>(*rig.show, "ShowExt")->click();
        ASSERT_TRUE(rig.tab->isVisible());
        // The read-out stays hidden until the pointer first moves; this call brings its texts into
        // the check and the screenshot.
        rig.tab->Staples_G_MouseMove(2, 100);
        // Loading the twin ends with a kind switch, so its frame carries the caption for that
        // case, which the loop above replaced by a mode click before it looked.
        const QStringList unbound = testing::UnboundTexts(*rig.tab, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        EXPECT_LE(rig.tab->sizeHint().height(), 768);
        testing::SaveScreenshot(*rig.tab, QStringLiteral("ExtremTab_") + base);
    }
}

TEST(ExtremeWindows, OpenOnIndoorTemperatureWithTheDefaultLevelsAndCountTheHours)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ExtremeRig rig(language.texts());
    // Levels stored before are loaded, then the activation puts the indoor kind's own levels.
    rig.settings.setLimitValue(1, 1, 22);
    rig.settings.setLimitValue(2, 1, 21);
    ASSERT_TRUE(rig.show->Form_Load());
    QWidget& w = *rig.show;
    EXPECT_EQ(rig.centred, QStringList{QStringLiteral("Extrem_Show")});
    // The first kind title, 1074, plus kind 2.
    EXPECT_EQ(w.windowTitle(), language.texts().Strings(1076));
    EXPECT_TRUE(ExtremeRig::control<QRadioButton>(w, "Fixlimit_1")->isChecked());
    EXPECT_TRUE(ExtremeRig::control<QRadioButton>(w, "Typeofvalues_2")->isChecked());
    EXPECT_EQ(rig.settings.FixTyp, 1);
    const char* defaults[5] = {"40", "35", "30", "25", "20"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rig.text(w, QStringLiteral("inputv_%1").arg(i).toLatin1().constData()), QString::fromLatin1(defaults[i]));
        // The levels put by the program go through the change handler and are therefore stored as
        // typed ones are.
        EXPECT_FLOAT_EQ(rig.settings.LimitValue(i + 1, 1), QString::fromLatin1(defaults[i]).toFloat());
    }
    // Never 40 °C; at or above 20 °C every hour of the day part (3650 h) and of the night part (5110 h).
    EXPECT_EQ(rig.text(w, "dvarde_0"), QStringLiteral("0"));
    EXPECT_EQ(rig.text(w, "dvarde_4"), QStringLiteral("3650"));
    EXPECT_EQ(rig.text(w, "nvarde_4"), QStringLiteral("5110"));
    // The highest day class, 20, holds 20 + 20/10 = 22 °C.
    EXPECT_EQ(rig.text(w, "dvardet_0"), QStringLiteral("22"));
    // The day types are not apart here, so the blank page covers their columns. isVisibleTo asks
    // about the control within its window, whatever the state of the window itself.
    EXPECT_TRUE(ExtremeRig::control<QWidget>(w, "HideIt")->isVisibleTo(&w));

    // 22 °C in the top 50 day hours, 21 °C down to 5 °C outdoors, 200 h; each level kept at once.
    testing::TypeInto(ExtremeRig::control<QLineEdit>(w, "inputv_0"), QStringLiteral("22"));
    testing::TypeInto(ExtremeRig::control<QLineEdit>(w, "inputv_1"), QStringLiteral("21"));
    EXPECT_EQ(rig.text(w, "dvarde_0"), QStringLiteral("50"));
    EXPECT_EQ(rig.text(w, "dvarde_1"), QStringLiteral("200"));
    // A level typed with a decimal comma is kept at once.
    testing::TypeInto(ExtremeRig::control<QLineEdit>(w, "inputv_2"), QStringLiteral("24,5"));
    EXPECT_FLOAT_EQ(rig.settings.LimitValue(3, 1), 24.5f);
    // A kind switch puts the kind's levels; time mode the hours.
    ExtremeRig::control<QRadioButton>(w, "Typeofvalues_0")->click();
    EXPECT_EQ(w.windowTitle(), language.texts().Strings(1074));
    EXPECT_EQ(rig.text(w, "inputv_0"), QStringLiteral("25"));
    ExtremeRig::control<QRadioButton>(w, "Fixlimit_0")->click();
    EXPECT_EQ(rig.settings.FixTyp, 0);
    // Nothing in this test has written an hour limit yet, so the 1 is the settings' own starting
    // value.
    EXPECT_EQ(rig.text(w, "inputv_0"), QStringLiteral("1"));
    // The day part has 50 hours at 10 °C, its highest outdoor temperature, so that level is
    // reached during one hour.
    EXPECT_EQ(rig.text(w, "dvarde_0"), QStringLiteral("10"));

    // Back from the bar chart: still time mode, but indoor temperature again with the hours 1 to 240.
    ExtremeRig::control<QRadioButton>(w, "Typeofvalues_3")->click();
    // Differs from the fixed 240, so the last check shows that returning from the chart replaces a
    // typed limit.
    testing::TypeInto(ExtremeRig::control<QLineEdit>(w, "inputv_4"), QStringLiteral("500"));
    ExtremeRig::control<QPushButton>(w, "ShowExt")->click();
    // The click has returned while the twin is still open.
    ASSERT_TRUE(rig.tab->isVisible());
    EXPECT_EQ(rig.centred.last(), QStringLiteral("ExtremTab"));
    ExtremeRig::control<QPushButton>(*rig.tab, "cancel_knapp")->click();
    EXPECT_EQ(rig.centred.last(), QStringLiteral("Extrem_Show"));
    // Each window has its own mode: the twin opened in level mode, and this one is still in time
    // mode.
    EXPECT_EQ(rig.show->FixMode, 0);
    EXPECT_EQ(rig.show->ValueKind, 2);
    EXPECT_EQ(w.windowTitle(), language.texts().Strings(1076));
    EXPECT_TRUE(ExtremeRig::control<QRadioButton>(w, "Typeofvalues_2")->isChecked());
    EXPECT_TRUE(ExtremeRig::control<QRadioButton>(w, "Fixlimit_0")->isChecked());
    EXPECT_EQ(rig.text(w, "inputv_4"), QStringLiteral("240"));
    EXPECT_FLOAT_EQ(rig.settings.LimitValue(5, 2), 240);
}

TEST(ExtremeWindows, ABadLimitIsRefusedAndTheStoredOneStays)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    ExtremeRig rig(language.texts());
    ASSERT_TRUE(rig.show->Form_Load());
    QLineEdit* box = ExtremeRig::control<QLineEdit>(*rig.show, "inputv_1");
    // The window opened on the indoor levels, so this is 35, and the figure beside it is 0 hours,
    // as the rig goes no higher than 22 °C.
    const float before = rig.settings.LimitValue(2, 1);
    const QString shown = rig.text(*rig.show, "dvarde_1");
    // No number at all, a number beyond a float (about 3.4e38), one beyond even a double (about
    // 1.8e308), and a word that some parsers accept as a number.
    for (const char* bad : {"abc", "1e40", "1e400", "NaN"}) {
        SCOPED_TRACE(bad);
        // Emptied for each input, so that a message from the one before cannot satisfy the check.
        rig.prompt.clear();
        testing::TypeInto(box, QString::fromLatin1(bad));
        // Leaving the box.
        QFocusEvent out(QEvent::FocusOut);
        // Sent straight to the box, so the test does not depend on which widget has the keyboard
        // focus.
        QApplication::sendEvent(box, &out);
        EXPECT_FALSE(rig.prompt.messages().isEmpty());
        EXPECT_FLOAT_EQ(rig.settings.LimitValue(2, 1), before);
        EXPECT_EQ(rig.text(*rig.show, "dvarde_1"), shown);
    }
}

// A limit of any size is a limit: hours beyond the year count as the whole year, and a level that no
// temperature class can hold is kept while the figures stay as they were.
TEST(ExtremeWindows, ALimitOfAnySizeIsKept)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    ExtremeRig rig(language.texts());
    ASSERT_TRUE(rig.show->Form_Load());
    QWidget& w = *rig.show;
    QLineEdit* level = ExtremeRig::control<QLineEdit>(w, "inputv_1");
    const QString shown = rig.text(w, "dvarde_1");
    rig.prompt.clear();
    // Far above any temperature but well inside the range of a float, so it must pass without a
    // message.
    testing::TypeInto(level, QStringLiteral("200000"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(level, &out);
    EXPECT_TRUE(rig.prompt.messages().isEmpty()) << rig.prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(rig.settings.LimitValue(2, 1), 200000);
    EXPECT_EQ(rig.text(w, "dvarde_1"), shown);

    // Time mode loads set 2, so the level of 200000 stays behind in set 1 and the figures can be
    // computed again.
    ExtremeRig::control<QRadioButton>(w, "Fixlimit_0")->click();
    QLineEdit* hours = ExtremeRig::control<QLineEdit>(w, "inputv_4");
    testing::TypeInto(hours, QStringLiteral("8760"));
    // Taken at exactly a year's hours, as the measure for the larger limit below.
    const QString wholeYear = rig.text(w, "dvarde_4");
    testing::TypeInto(hours, QStringLiteral("200000"));
    QApplication::sendEvent(hours, &out);
    EXPECT_TRUE(rig.prompt.messages().isEmpty()) << rig.prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(rig.settings.LimitValue(5, 2), 200000);
    EXPECT_EQ(rig.text(w, "dvarde_4"), wholeYear);
}

TEST(ExtremeWindows, WithoutACalculationTheWindowSaysSoAndStaysClosed)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    ExtremeRig rig(language.texts());
    // From here on the results callback gives null, as before a first calculation.
    rig.calculated = false;
    EXPECT_FALSE(rig.show->Form_Load());
    EXPECT_FALSE(rig.show->isVisible());
    // Stops the test when there is no message, since front() needs one.
    ASSERT_EQ(rig.prompt.messages().size(), 1);
    EXPECT_EQ(rig.prompt.messages().front(), language.texts().Strings(ExtremePanelWindow::NoCalculationText));
}

TEST(ExtremeWindows, TheChartShowsTheWeekdayFirstAndReadsTheHoursUnderThePointer)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    // With the day types apart the chart shows one at a time and brings up its two buttons.
    ExtremeRig rig(language.texts(), true);
    ASSERT_TRUE(rig.show->Form_Load());
    ExtremeRig::control<QPushButton>(*rig.show, "ShowExt")->click();
    ExtremTab& tab = *rig.tab;
    EXPECT_TRUE(tab.DayTypeMode);
    // The disabled button is the one whose day type is shown.
    EXPECT_FALSE(ExtremeRig::control<QPushButton>(tab, "TYpd_0")->isEnabled());
    EXPECT_EQ(ExtremeRig::control<QLabel>(tab, "WT_Text")->text(), language.texts().Strings(7578));
    // Above 21.5 °C: the weekday's 50 day hours (22 °C) as 5/7 of the week: 36.
    tab.Staples_G_MouseMove(1.5, 10);
    EXPECT_EQ(ExtremeRig::control<QLabel>(tab, "Value_1")->text(), QStringLiteral("36"));
    // Formatted in the same way as the read-out, so the decimal mark agrees.
    EXPECT_EQ(ExtremeRig::control<QLabel>(tab, "Value_3")->text(), Format(21.5, QStringLiteral("0.0")));
    ExtremeRig::control<QPushButton>(tab, "TYpd_1")->click();
    EXPECT_EQ(tab.SelectedDayType, 1);
    // The holiday never passes 21.5 °C.
    tab.Staples_G_MouseMove(1.5, 10);
    EXPECT_EQ(ExtremeRig::control<QLabel>(tab, "Value_1")->text(), QStringLiteral("0"));
}

// Whenever one of the windows becomes active again it is centred over the main window; the limits the
// user typed stay, and the chart goes back to the weekday.
TEST(ExtremeWindows, EveryActivationCentresTheWindowAndKeepsTheTypedLimits)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ExtremeRig rig(language.texts(), true);
    QDialog other;
    ASSERT_TRUE(rig.show->Form_Load());
    QLineEdit* limit = ExtremeRig::control<QLineEdit>(*rig.show, "inputv_1");
    // Row 1 starts at 35, so a return to the default levels would show.
    testing::TypeInto(limit, QStringLiteral("23"));
    // Opening has already centred the window once; the list must hold the next activation alone.
    rig.centred.clear();
    other.show();
    // Losing the activation also sends a change event, and the single entry expected below shows
    // that it does not centre the window.
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(rig.show.get());
    // Without a real activation the checks that follow would say nothing about the window.
    ASSERT_TRUE(rig.show->isActiveWindow());
    EXPECT_EQ(rig.centred, QStringList{QStringLiteral("Extrem_Show")});
    EXPECT_EQ(limit->text(), QStringLiteral("23"));

    ExtremeRig::control<QPushButton>(*rig.show, "ShowExt")->click();
    ExtremTab& tab = *rig.tab;
    QLineEdit* tabLimit = ExtremeRig::control<QLineEdit>(tab, "inputv_2");
    testing::TypeInto(tabLimit, QStringLiteral("27"));
    // Moves the chart away from the weekday, so that the return to 0 after activation can be seen.
    ExtremeRig::control<QPushButton>(tab, "TYpd_1")->click();
    ASSERT_EQ(tab.SelectedDayType, 1);
    rig.centred.clear();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&tab);
    ASSERT_TRUE(tab.isActiveWindow());
    EXPECT_EQ(rig.centred, QStringList{QStringLiteral("ExtremTab")});
    EXPECT_EQ(tab.SelectedDayType, 0);
    EXPECT_EQ(tabLimit->text(), QStringLiteral("27"));
    // The twin closes first, because its closing activates the window that opened it.
    tab.reject();
    rig.show->reject();
}

}  // namespace
}  // namespace kr7
