/*
 * Builds the three indoor windows over a made-up project and result tables and checks what their
 * controls show, hide, colour and give back. Each test makes its own rig, so nothing carries over
 * from one test to the next. The usual path is to load a language, build the rig, construct a
 * window from the rig's context, call Form_Load and then look controls up by object name. Changes
 * to the project or tables reach a window only through its next load, selection or activation, and
 * several tests depend on that timing.
 */
#include "results/views/indoor_views.h"

#include "core/ui/typed_values_test_support.h"
#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "engine/driver/run_tables.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The context refers to the prompt and project beside it, and its results callback captures this,
// so a rig must stay where it was built and outlive every window made from it. A window takes the
// context by value: a callback replaced later is seen only by windows constructed afterwards.
struct IndoorRig {
    explicit IndoorRig(const Texts& texts)
        : context{prompt, texts, project, [this]() -> const RunTables* { return &t; }, {}}
    {
        auto& h = project.hvac;
        for (int d = 1; d <= 2; ++d)
            for (int p = 1; p <= 2; ++p) {
                h.Lv_MinTillatenTemp(d, p) = 20;
                // 999 marks a highest limit that is not in use; the hiding test relies on all four
                // being so.
                h.Lv_MaxTillatenTemp(d, p) = 999;
                h.Lv_BörTemp(d, p) = 24;
            }
        // Each mean spells out its own indices, so a wrong lookup shows in the digits: day type 0,
        // period 4, part 0 gives 20.4, and day type 2, period 0, part 2 gives 22.02.
        for (int g = 0; g <= 2; ++g)
            for (int p = 0; p <= 14; ++p)
                for (int part = 0; part <= 2; ++part)
                    t.Lv_IndoorMeanAcc(g, p, part) = 20 + g + p / 10.0f + part / 100.0f;
        // 21 and 20 lie on either side of a colour boundary, and both sit in class 41, which the
        // colour test scrolls to.
        t.climateStep.Kv_ClimateHours(1, 1, 41) = 21;
        t.climateStep.Kv_ClimateHours(2, 3, 41) = 20;
    }
    // Finds a child by object name and type. A miss is recorded with EXPECT_NE because the ASSERT
    // macros cannot be used in a function that returns a value; null is then handed back.
    template <typename T>
    static T* control(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    testing::ScriptedPrompt prompt;
    ProjectModel project;
    RunTables t;
    IndoorViewsContext context;
};

TEST(IndoorViews, ShowEveryTextFromTheLanguageFilesInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        const QString base = QString::fromLatin1(file).section(u'.', 0, 0);
        IndoorRig rig(language.texts());
        // Set before Form_Load, since the windows are filled there. A highest limit of 26 instead
        // of 999 gives the limits dialog one that is in use, unlike in the hiding test.
        rig.project.kr.HVACDAY = 1;
        rig.project.hvac.Lv_MaxTillatenTemp(1, 1) = 26;
        IndoorTempAverageShow means(rig.context);
        KlomatTemperaturer limits(rig.context);
        koll hours(rig.context);
        means.Form_Load();
        limits.Form_Load();
        hours.Form_Load();
        // The limits dialog's buttons carry its own captions in either language.
        EXPECT_EQ(IndoorRig::control<QPushButton>(limits, "Ok")->text(), QStringLiteral("Ok"));
        EXPECT_EQ(IndoorRig::control<QPushButton>(limits, "Cancel")->text(), QStringLiteral("Cancel"));
        for (QWidget* w : std::initializer_list<QWidget*>{&means, &limits, &hours}) {
            // The texts found are joined into the failure message, so one run names every offender
            // in a window.
            const QStringList unbound = testing::UnboundTexts(*w, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << w->objectName().toStdString() << ": " << unbound.join(u'\n').toStdString();
            // The preferred size has to fit a screen of 1366 by 768 in both languages, as longer
            // captions widen a window.
            EXPECT_LE(w->sizeHint().width(), 1366);
            EXPECT_LE(w->sizeHint().height(), 768);
            testing::SaveScreenshot(*w, w->objectName() + QLatin1Char('_') + base);
        }
    }
}

TEST(IndoorViews, TheMeansFollowThePeriodAndTheDecimals)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    IndoorRig rig(language.texts());
    IndoorTempAverageShow w(rig.context);
    w.Form_Load();
    // The label is fetched once and read again after later changes, so the window must refill its
    // labels and not replace them.
    QLabel* all = IndoorRig::control<QLabel>(w, "MedelinomhustemperaturValue_8");
    EXPECT_EQ(all->text(), Format(20.0, QStringLiteral("0.0")));
    EXPECT_EQ(IndoorRig::control<QLabel>(w, "MedelinomhustemperaturHead_2")->text(), QStringLiteral("Medel över året"));
    // The click alone must redraw the figures with two decimals; no new period is chosen in
    // between.
    IndoorRig::control<QCheckBox>(w, "dec")->click();
    // Holiday, night part: 20 + 2 + 0.02.
    EXPECT_EQ(IndoorRig::control<QLabel>(w, "MedelinomhustemperaturValue_3")->text(), Format(22.02, QStringLiteral("0.00")));
    // Entry 0 is the whole year, 1 to 12 are the months and 13 and 14 the half-years, so 4 is
    // April and its mean is 20 + 4 / 10 = 20.4.
    IndoorRig::control<QComboBox>(w, "PeriodInd")->setCurrentIndex(4);
    EXPECT_EQ(IndoorRig::control<QLabel>(w, "MedelinomhustemperaturHead_2")->text(), QStringLiteral("Medel månaden April"));
    EXPECT_EQ(all->text(), Format(20.4, QStringLiteral("0.00")));
    IndoorRig::control<QComboBox>(w, "PeriodInd")->setCurrentIndex(13);
    EXPECT_EQ(IndoorRig::control<QLabel>(w, "MedelinomhustemperaturHead_2")->text(),
              QStringLiteral("Medel över Sommarhalvåret"));
    IndoorRig::control<QComboBox>(w, "PeriodInd")->setCurrentIndex(14);
    EXPECT_EQ(IndoorRig::control<QLabel>(w, "MedelinomhustemperaturHead_2")->text(),
              QStringLiteral("Medel över Vinterhalvåret"));
    EXPECT_EQ(IndoorRig::control<QLabel>(w, "MedelinomhustemperaturSort_0")->text(), QStringLiteral("[ °C ]"));
}

TEST(IndoorViews, TheWeekdayAndHolidayColumnsFollowTheSplitEachTimeTheWindowIsActive)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    IndoorRig rig(language.texts());
    IndoorTempAverageShow w(rig.context);
    QDialog other;
    w.Form_Load();
    auto colour = [&w](const char* name) { return IndoorRig::control<QLabel>(w, name)->palette().color(QPalette::WindowText); };
    const QColor grey(192, 192, 192);
    // The fresh tables do not keep the day types apart, so the weekday and holiday columns start
    // out grey.
    EXPECT_EQ(colour("MedelinomhustemperaturValue_0"), grey);
    EXPECT_EQ(colour("MedelinomhustemperaturHead_1"), grey);
    // A calculation with the day types apart while the window stays open: the next activation shows them.
    rig.t.Pl_DetailMode = 1;
    other.show();
    // The other window has to take the activation first; otherwise activating w might change
    // nothing and send it no event.
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&w);
    // Asserted, because the colours below say nothing if the activation did not take place.
    ASSERT_TRUE(w.isActiveWindow());
    EXPECT_EQ(colour("MedelinomhustemperaturValue_0"), w.palette().color(QPalette::ButtonText));
    EXPECT_EQ(colour("MedelinomhustemperaturHead_1"), w.palette().color(QPalette::ButtonText));
    // The column for all days keeps the ordinary text colour, as it does not depend on the split.
    EXPECT_EQ(colour("MedelinomhustemperaturValue_8"), w.palette().color(QPalette::WindowText));
}

TEST(IndoorViews, TheClassHoursAreColouredByTheirSize)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    IndoorRig rig(language.texts());
    koll w(rig.context);
    w.Form_Load();
    IndoorRig::control<QScrollBar>(w, "HScroll1")->setValue(41);
    EXPECT_EQ(IndoorRig::control<QLineEdit>(w, "Text1_1")->text(), PlainText(DynamicValue(20.5)));
    QLineEdit* dayLevel1 = IndoorRig::control<QLineEdit>(w, "Text2_0");
    // The first five boxes are the day's levels and the next five the night's, so night level 3 is
    // 5 + 3 - 1 = 7.
    QLineEdit* nightLevel3 = IndoorRig::control<QLineEdit>(w, "Text2_7");
    EXPECT_EQ(dayLevel1->text(), QStringLiteral("21"));
    EXPECT_EQ(dayLevel1->palette().color(QPalette::Base), QColor(192, 64, 0));
    EXPECT_EQ(nightLevel3->palette().color(QPalette::Base), QColor(255, 255, 0));
    // One value from inside each colour band. Together with the 20 and 21 hours above they show
    // that 20 still belongs to the band of 15 and 21 already to that of 50.
    const struct {
        double hours;
        QColor colour;
    } cases[] = {{0, Qt::white}, {15, QColor(255, 255, 0)}, {50, QColor(192, 64, 0)}, {150, QColor(255, 0, 0)},
                 {700, QColor(255, 0, 255)}, {2000, QColor(0, 0, 255)}};
    for (const auto& c : cases)
        EXPECT_EQ(koll::colourOf(c.hours), c.colour) << c.hours;
}

// The limits take any temperature from the -999 of an unused limit up, as the climate-control system's
// window does; no check is made between them.
TEST(IndoorViews, AnyTemperatureLimitIsTaken)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    IndoorRig rig(language.texts());
    KlomatTemperaturer w(rig.context);
    w.Form_Load();
    w.show();
    // 1500 shows that 999 is no upper bound, and -1000 lies just below the lowest value taken.
    testing::ExpectTypedValues(w, rig.prompt, {{"Value_0", -60, true}, {"Value_8", 1500, true}, {"Value_0", -1000, false}});
}

TEST(IndoorViews, UnusedLimitsAndTheHolidayColumnsAreHidden)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    IndoorRig rig(language.texts());
    KlomatTemperaturer w(rig.context);
    w.Form_Load();
    // No highest temperature anywhere: its row heading and boxes go; one set of settings: the holidays go.
    EXPECT_FALSE(IndoorRig::control<QLabel>(w, "Label1_1")->isVisibleTo(&w));
    EXPECT_FALSE(IndoorRig::control<QLineEdit>(w, "Value_4")->isVisibleTo(&w));
    EXPECT_TRUE(IndoorRig::control<QLineEdit>(w, "Value_8")->isVisibleTo(&w));
    // The boxes run in fours, one group for each limit, with the holidays in the second half of a
    // group: 10 is a holiday box of the last group.
    EXPECT_FALSE(IndoorRig::control<QLineEdit>(w, "Value_10")->isVisibleTo(&w));
    EXPECT_FALSE(IndoorRig::control<QLabel>(w, "Label6")->isVisibleTo(&w));
    // Ok writes the hidden 999s back unchanged and calculates all the same, without a change to stamp.
    std::vector<std::pair<QString, bool>> stored;
    // Must be set before the next dialog is constructed, since the dialog keeps its own copy of
    // the context.
    rig.context.limitsStored = [&stored](const QString& origin, bool changed) { stored.emplace_back(origin, changed); };
    KlomatTemperaturer again(rig.context);
    again.Form_Load();
    again.Ok_Click();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], std::make_pair(QStringLiteral("KlomatTemp"), false));
    EXPECT_FLOAT_EQ(rig.project.hvac.Lv_MaxTillatenTemp(2, 2), 999);
    // A limit changed elsewhere while the dialog is open keeps its new value; the one typed is stored.
    KlomatTemperaturer open(rig.context);
    open.Form_Load();
    // Changed after the load, so the dialog still holds 24 for this limit. Ok may write back only
    // what differs from the loaded values, or the 26 would be lost.
    rig.project.hvac.Lv_BörTemp(1, 2) = 26;
    testing::TypeInto(IndoorRig::control<QLineEdit>(open, "Value_0"), QStringLiteral("19"));
    open.Ok_Click();
    ASSERT_EQ(stored.size(), 2u);
    // Value_0 went from 20 to 19, and one changed limit is enough to report a change.
    EXPECT_TRUE(stored[1].second);
    EXPECT_FLOAT_EQ(rig.project.hvac.Lv_MinTillatenTemp(1, 1), 19);
    EXPECT_FLOAT_EQ(rig.project.hvac.Lv_BörTemp(1, 2), 26);
}

}  // namespace
}  // namespace kr7
