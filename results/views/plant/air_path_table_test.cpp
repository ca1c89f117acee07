/*
 * Checks the air path table at three levels: text to class, class to table cell, and the window
 * that joins the two. The tests write a few distinct values into otherwise untouched run tables
 * and look for them at the other end, so a swapped index or a wrong array shows as a wrong number.
 * Expected texts are built with the system locale, which lets the tests pass with either decimal
 * sign.
 */
#include "results/views/plant/air_path_table.h"

#include "core/numbers/number_format.h"
#include "core/ui/test_window_texts.h"
#include "results/views/plant/plant_test_tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::PlantTestTables;
using testing::ShippedLanguage;

TEST(AirPathTable, TheTypedTemperatureBecomesOneClassHalvesToEven)
{
    struct Case {
        const char* text;
        int cls;
    };
    // The quarter degrees land on ties: 0.25 doubles to 0.5 and goes to 0, 0.75 to 1.5 and goes to
    // 2. 50.25 doubles to 100.5 and goes to 100, which is still a valid class.
    const Case cases[] = {{"12,5", 25}, {"12.5", 25}, {"0.25", 0}, {"-0.25", 0}, {"0.75", 2},
                          {"50.25", 100}, {"abc", 0}, {"", 0}, {"1e40", 32767}};
    for (const Case& c : cases)
        EXPECT_EQ(AirPathClass(QString::fromLatin1(c.text)), c.cls) << c.text;
}

TEST(AirPathTable, EachRowReadsItsClassArrayForTheDayAndTheNight)
{
    PlantTestTables p;
    RunTables& t = *p.run;
    t.Lv_AirFlowCase(2, 1, 25) = 1.25f;
    t.Lv_SupplyTemp2(1, 2, 25) = 14.5f;
    // The path point is the second index here, between day type and day part: point 4 is read back
    // as row 4, point 5 as row 7.
    t.Lv_AirPathTemps(1, 4, 1, 25) = 18.0f;
    t.Lv_AirPathTemps(1, 5, 2, 25) = 21.0f;
    t.Lv_InDoorTempCase(1, 1, 25) = 22.25f;
    EXPECT_EQ(AirPathValue(p.tables, 0, 2, 1, 25), 1.25f);
    EXPECT_EQ(AirPathValue(p.tables, 2, 1, 2, 25), 14.5f);
    EXPECT_EQ(AirPathValue(p.tables, 4, 1, 1, 25), 18.0f);
    EXPECT_EQ(AirPathValue(p.tables, 7, 1, 2, 25), 21.0f);
    EXPECT_EQ(AirPathValue(p.tables, 6, 1, 1, 25), 22.25f);
    // 101 is the first class past the end. The next check uses a valid class, so there the missing
    // run alone must give no value.
    EXPECT_FALSE(AirPathValue(p.tables, 1, 1, 1, 101).has_value());
    EXPECT_FALSE(AirPathValue(PlantTables{}, 1, 1, 1, 0).has_value());
}

TEST(AirPathTable, TheWindowShowsTheClassOfTheTemperatureAndTheDayTypeAtTheNextChange)
{
    PlantTestTables p;
    RunTables& t = *p.run;
    t.Lv_InDoorTempCase(1, 1, 25) = 21.5f;
    t.Lv_InDoorTempCase(1, 2, 25) = 19.0f;
    t.Lv_InDoorTempCase(2, 1, 25) = 17.0f;
    // Class 0 is what Form_Load shows, because the temperature box starts at "0".
    t.Lv_AirFlowCase(1, 1, 0) = 0.35f;
    ShippedLanguage english(QStringLiteral("English.cod"));
    ASSERT_TRUE(english.loaded());
    ShowDatac w(english.texts(), [&p] { return p.tables; });
    w.Form_Load();
    auto box = [&w](const QString& name) { return w.findChild<QLineEdit*>(name); };
    const QLocale locale = QLocale::system();
    EXPECT_EQ(box(QStringLiteral("Data1_0"))->text(), locale.toString(0.35f, 'g', 7));
    // Setting a different text emits textChanged, which refills the boxes just as typing does;
    // 12.5 degrees is class 25.
    box(QStringLiteral("Temp"))->setText(QStringLiteral("12,5"));
    EXPECT_EQ(box(QStringLiteral("Data1_6"))->text(), locale.toString(21.5, 'g', 7));
    EXPECT_EQ(box(QStringLiteral("Data2_6"))->text(), locale.toString(19.0, 'g', 7));
    // The weekend shows at the next change of the temperature, not at the choice.
    w.findChild<QRadioButton*>(QStringLiteral("Week_1"))->setChecked(true);
    EXPECT_EQ(box(QStringLiteral("Data1_6"))->text(), locale.toString(21.5, 'g', 7));
    box(QStringLiteral("Temp"))->setText(QStringLiteral("12.5"));  // the other sign: a change of the text
    EXPECT_EQ(box(QStringLiteral("Data1_6"))->text(), locale.toString(17.0, 'g', 7));
    // A temperature without a class empties the boxes.
    box(QStringLiteral("Temp"))->setText(QStringLiteral("80"));
    // 80 degrees would be class 160, past the last class, 100.
    EXPECT_TRUE(box(QStringLiteral("Data1_6"))->text().isEmpty());
    // The units stand in their own column, the flow's in the calculation's spelling.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Sort_0"))->text(), QStringLiteral("[l/s,m2]"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Sort_1"))->text(), QStringLiteral("[°C]"));
    const QStringList unbound = testing::UnboundTexts(w, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(w, QStringLiteral("ShowDatac_en"));
    ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    // A second window over the same tables repeats the check of bound texts in the other language.
    ShowDatac sv(swedish.texts(), [&p] { return p.tables; });
    sv.Form_Load();
    const QStringList unboundSv = testing::UnboundTexts(sv, swedish.texts());
    EXPECT_TRUE(unboundSv.isEmpty()) << unboundSv.join(u'\n').toStdString();
    testing::SaveScreenshot(sv, QStringLiteral("ShowDatac_sv"));
}

}  // namespace
}  // namespace kr7
