#include "results/views/show_pattern.h"

#include "core/ui/picture_box.h"
#include "core/ui/test_window_texts.h"
#include "engine/driver/run_tables.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

using testing::ShippedLanguage;

TEST(DailyPatternView, TheAxisReachesTheNextTenBeyondTheRoomTemperatures)
{
    struct Case {
        float hi, lo, top, bottom;
    };
    const Case cases[] = {{26.3f, 18.2f, 30, 0}, {30, 20, 40, 10}, {0, 0, 10, -10}, {-999, 999, -990, 980}};
    for (const Case& c : cases) {
        const std::array<float, 2> l = PatternAxisLimits(c.hi, c.lo);
        EXPECT_EQ(l[0], c.top) << c.hi;
        EXPECT_EQ(l[1], c.bottom) << c.lo;
    }
    EXPECT_EQ(PatternGridStep(19.9), 1);
    EXPECT_EQ(PatternGridStep(20), 5);
    EXPECT_EQ(PatternGridStep(39.9), 5);
    EXPECT_EQ(PatternGridStep(40), 10);
}

TEST(DailyPatternView, APickedTemperatureFindsItsClassInFourStrictPasses)
{
    Array<float, 2> T{{0, 2}, {-100, 100}};
    for (int i = -100; i <= 100; ++i) {
        T(1, i) = i / 2.0f + 0.1f;  // day a little warmer than night
        T(2, i) = i / 2.0f - 0.1f;
    }
    EXPECT_EQ(PatternClassOfTemperature(T, 5.0f), 10);    // pass 1: between night and day of class 10
    EXPECT_EQ(PatternClassOfTemperature(T, 5.25f), 10);   // pass 2: between the day of 10 and of 11
    EXPECT_EQ(PatternClassOfTemperature(T, -80.0f), -100);  // pass 4: colder than every day
    EXPECT_FALSE(PatternClassOfTemperature(T, 80.0f).has_value());
    // On a border of pass 1 the search goes on with pass 2.
    EXPECT_EQ(PatternClassOfTemperature(T, 5.1f), 10);
}

TEST(DailyPatternView, TheReferenceKeepsTheRecordsButNotTheStaticTemperatureNorLaterPeriods)
{
    Array<PatternPeriod, 2> table{{1, 8}, {-100, 100}};
    Array<PatternPeriod, 2> ref{{1, 8}, {-100, 100}};
    table(1, 4).NightCooling = 1;
    table(1, 4).Rate = 0.5f;
    table(1, 4).Nr = 3;
    table(2, 4).StaticTemp = 21;
    table(2, 4).NightCooling = 1;
    table(2, 4).TowardTemp = 24;
    table(5, 4).Nr = 9;
    StorePatternReference(table, ref);
    EXPECT_EQ(ref(1, 4).NightCooling, 1);
    EXPECT_EQ(ref(1, 4).Rate, 0.5f);
    EXPECT_EQ(ref(1, 4).Nr, 3);
    EXPECT_EQ(ref(2, 4).TowardTemp, 24.0f);
    EXPECT_EQ(ref(2, 4).StaticTemp, 0.0f);
    EXPECT_EQ(ref(2, 4).NightCooling, 0);
    EXPECT_EQ(ref(5, 4).Nr, 0);
}

// True when a pixel of a vertical line at hour x is in the colour: the line may fall beside the pixel
// that the point's conversion picks.
bool LineAt(const PictureBox& g, double x, double y, std::uint32_t colour)
{
    for (double dx : {-0.03, 0.0, 0.03})
        if (g.Point(x + dx, y) == colour)
            return true;
    return false;
}

struct PatternView {
    ShippedLanguage language{QStringLiteral("English.cod")};
    RunTables run;
    Array<PatternPeriod, 2> reference{{1, 8}, {-100, 100}};
    ShowPattern window{DayPatternContext{language.texts(), [this] { return &run; }, [] { return 1; },
                                         [](int) { return std::array<float, 3>{21, 26, 20}; }, &reference}};
    PatternView()
    {
        run.Kv_MinTempClass.redim({0, 2});
        run.Kv_MaxTempClass.redim({0, 2});
        run.Kv_MinTempClass(0) = -10;
        run.Kv_MaxTempClass(0) = 10;
        for (int c = -10; c <= 10; ++c) {
            run.Lv_InDoorTempCase(1, 0, c) = 25.5f;
            run.Lv_InDoorTempCase(1, -1, c) = 18.5f;
            run.Lv_InDoorTempCase(1, 1, c) = 22.0f;
            run.Lv_InDoorTempCase(1, 2, c) = 20.5f;
        }
        // Class 0: one rising day segment from 20 toward 24 over 10 hours and a night step.
        PatternPeriod& day = run.dayCourse.Pv_PatternPeriod(1, 0);
        day.Nr = 1;
        day.CurveKind = 1;
        day.StartTemp = 20;
        day.TowardTemp = 24;
        day.StopTemp = 23;
        day.Duration1 = 10;
        day.Duration2 = 10;
        day.Rate = 0.3f;
        day.PartAverage = 22;
        day.NightCooling = 1;
        PatternPeriod& night = run.dayCourse.Pv_PatternPeriod(3, 0);
        night.Nr = 2;
        night.CurveKind = 99;
        night.StartHour = 10;
        night.StartTemp = 23;
        night.TowardTemp = 19;
    }
    QLineEdit* box(const QString& name) { return window.findChild<QLineEdit*>(name); }
};

TEST(DailyPatternView, AClassDrawsItsSegmentsAndFillsTheTable)
{
    PatternView v;
    ASSERT_TRUE(v.language.loaded());
    v.window.Form_Load();
    v.window.show();
    EXPECT_EQ(v.box(QStringLiteral("max"))->text(), QStringLiteral("30"));
    EXPECT_EQ(v.box(QStringLiteral("min"))->text(), QStringLiteral("0"));
    v.window.findChild<QCheckBox*>(QStringLiteral("nollställ"))->setChecked(true);
    v.box(QStringLiteral("Ftempiin"))->setText(QStringLiteral("0"));
    EXPECT_EQ(v.box(QStringLiteral("nrtex_0"))->text(), QStringLiteral("1"));
    EXPECT_EQ(v.box(QStringLiteral("nrtex_2"))->text(), QStringLiteral("2"));
    EXPECT_EQ(v.box(QStringLiteral("nrtex_1"))->text(), QStringLiteral("*"));
    EXPECT_EQ(v.box(QStringLiteral("St_1"))->text(), v.language.texts().Strings(1329));
    EXPECT_EQ(v.box(QStringLiteral("Medel_0"))->text(), QLocale::system().toString(22.0, 'g', 7));
    EXPECT_TRUE(v.window.findChild<QLabel*>(QStringLiteral("Nattkyl1"))->isVisible());
    EXPECT_FALSE(v.window.findChild<QWidget*>(QStringLiteral("showit"))->isVisible());
    // The night step is drawn black at 18:00 (hour 10) between 23 and 19 °C; the day part is light cyan.
    const PictureBox& g = v.window.Graf();
    EXPECT_TRUE(LineAt(g, 10, 21, 0u));
    EXPECT_EQ(g.Point(5.5, 28), 0xFFFFC0u);
    EXPECT_EQ(g.Point(17.5, 28), 0xC0C0C0u);
    const QStringList unbound = testing::UnboundTexts(v.window, v.language.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(v.window, QStringLiteral("ShowPattern_en"));

    // A class the calculation did not reach shows the notice; one outside the tables changes nothing.
    v.box(QStringLiteral("Ftempiin"))->setText(QStringLiteral("3"));
    EXPECT_TRUE(v.window.findChild<QWidget*>(QStringLiteral("showit"))->isVisible());
    v.box(QStringLiteral("Ftempiin"))->setText(QStringLiteral("60"));
    EXPECT_TRUE(v.window.findChild<QWidget*>(QStringLiteral("showit"))->isVisible());
}

// After a change of language the segment table names a segment not computed in the new language and
// keeps the figures of the drawing beside it, also when a calculation since has left other figures in
// the tables that the chart does not show yet.
TEST(DailyPatternView, AChangeOfLanguageTranslatesTheTableAndKeepsTheFiguresDrawn)
{
    PatternView v;
    v.window.Form_Load();
    v.window.show();
    v.box(QStringLiteral("Ftempiin"))->setText(QStringLiteral("0"));
    const QString start = v.box(QStringLiteral("Starttemp_0"))->text();
    ASSERT_EQ(v.box(QStringLiteral("St_1"))->text(), v.language.texts().Strings(1329));
    // A new calculation: other figures for class 0, and its second day segment computed now.
    v.run.dayCourse.Pv_PatternPeriod(1, 0).StartTemp = 5;
    v.run.dayCourse.Pv_PatternPeriod(1, 0).Nr = 7;
    v.run.dayCourse.Pv_PatternPeriod(2, 0).Nr = 8;
    QString file = QStringLiteral("Svenska.cod");
    ASSERT_EQ(v.language.language().SetLanguage(file), 2);
    ASSERT_NE(v.language.texts().Strings(1329), ShippedLanguage(QStringLiteral("English.cod")).texts().Strings(1329));
    v.window.followLanguage();
    EXPECT_EQ(v.box(QStringLiteral("St_1"))->text(), v.language.texts().Strings(1329));
    EXPECT_EQ(v.box(QStringLiteral("nrtex_1"))->text(), QStringLiteral("*"));
    EXPECT_EQ(v.box(QStringLiteral("nrtex_0"))->text(), QStringLiteral("1"));
    EXPECT_EQ(v.box(QStringLiteral("Starttemp_0"))->text(), start);
}

// A temperature axis typed far beyond any temperature still paints its grid and comes back: lines
// closer than the chart's pixels paint it white, as they would; any number, or none, leaves the program
// running and the day drawn.
TEST(DailyPatternView, AScaleOfAnyHeightPaintsItsGridAndComesBack)
{
    for (const char* top : {"1e40", "1e6", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(top);
        PatternView v;
        v.window.Form_Load();
        v.window.show();
        v.box(QStringLiteral("max"))->setText(QString::fromLatin1(top));
        v.window.findChild<QCheckBox*>(QStringLiteral("nollställ"))->click();
        const PictureBox& g = v.window.Graf();
        const double span = std::abs(g.ScaleHeight());
        if (span > 1000) {
            EXPECT_EQ(g.Point(5.5, span / 2), 0xFFFFFFu);
        }
        v.box(QStringLiteral("Ftempiin"))->setText(QStringLiteral("0"));
        EXPECT_EQ(v.box(QStringLiteral("nrtex_0"))->text(), QStringLiteral("1"));
    }
}

TEST(DailyPatternView, TheStoredReferenceIsDrawnInYellowBesideTheCurrentState)
{
    PatternView v;
    v.window.Form_Load();
    v.window.show();
    v.window.findChild<QPushButton*>(QStringLiteral("Store1"))->click();
    EXPECT_EQ(v.reference(3, 0).CurveKind, 99.0f);
    // The current night step moves; the reference keeps the old one at hour 10.
    v.run.dayCourse.Pv_PatternPeriod(3, 0).StartHour = 14;
    v.window.findChild<QCheckBox*>(QStringLiteral("DrawRef"))->setChecked(true);
    v.window.findChild<QCheckBox*>(QStringLiteral("nollställ"))->setChecked(true);
    v.window.rita(0);
    EXPECT_TRUE(LineAt(v.window.Graf(), 10, 21, 0xFFFFu));
    EXPECT_TRUE(LineAt(v.window.Graf(), 14, 21, 0u));
    EXPECT_TRUE(v.window.findChild<QLabel*>(QStringLiteral("Nattkyl2"))->isVisible());

    ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ShowPattern sv{DayPatternContext{swedish.texts(), [&v] { return &v.run; }, [] { return 1; },
                                     [](int) { return std::array<float, 3>{21, 26, 20}; }, &v.reference}};
    sv.Form_Load();
    sv.show();
    sv.rita(0);
    const QStringList unbound = testing::UnboundTexts(sv, swedish.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(sv, QStringLiteral("ShowPattern_sv"));
}

// The Swedish window carries its own design texts, spelling included, and its mean boxes say "medel"
// until the first drawing fills them.
TEST(DailyPatternView, TheSwedishTextsAreTheDesignTexts)
{
    ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ShowPattern sv{DayPatternContext{swedish.texts(), [] { return static_cast<const RunTables*>(nullptr); },
                                     [] { return 1; }, [](int) { return std::array<float, 3>{21, 26, 20}; }, nullptr}};
    const struct {
        const char* control;
        const char* text;
    } cases[] = {{"Label10_0", "Medel temperatur dag"}, {"Label10_1", "Medel temperatur natt"},
                 {"Label9", "Medelvärde/p"},         {"Label8", "st"},
                 {"Label10_2", "Statisk temperatur dag"}, {"Label10_3", "Statisk temperatur natt"}};
    for (const auto& c : cases) {
        const QLabel* l = sv.findChild<QLabel*>(QString::fromLatin1(c.control));
        ASSERT_NE(l, nullptr) << c.control;
        EXPECT_EQ(l->text(), QString::fromUtf8(c.text)) << c.control;
    }
    EXPECT_EQ(sv.findChild<QPushButton*>(QStringLiteral("Store1"))->text(), QStringLiteral("Lagra dtta som ref"));
    EXPECT_EQ(sv.findChild<QCheckBox*>(QStringLiteral("DrawRef"))->text(), QStringLiteral("Rita Ref"));
    for (const char* box : {"Medel_0", "Medel_1"})
        EXPECT_EQ(sv.findChild<QLineEdit*>(QString::fromLatin1(box))->text(), QStringLiteral("medel")) << box;
}

}  // namespace
}  // namespace kr7
