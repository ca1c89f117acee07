#include "model/climate/sveby16_places.h"

#include "core/base/errors.h"
#include "core/testing/scripted_prompt.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/climate/sveby16_climate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace kr7 {
namespace {

void touch(const QString& path, const QByteArray& text = {})
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
}

// A folder "Climate/Sveby16" with an hour file for every place (the form of its name and " 2016.csv") and
// the stations' own files, as the shipped data have them; `extra` are further file names.
class PlaceTable : public ::testing::Test {
protected:
    void makeFolder(const QStringList& skip = {}, const QStringList& extra = {})
    {
        QDir(dir.path()).mkpath("Climate/Sveby16");
        const QString folder = dir.filePath("Climate/Sveby16/");
        for (int i = 0; i < Sveby16PlaceRowCount; ++i) {
            const QString form = SVEBY16_DataClass::RemoveSwedSign(QString::fromUtf8(Sveby16PlaceRows[i].name));
            if (!skip.contains(form))
                touch(folder + form + " 2016.csv");
            if (Sveby16PlaceRows[i].stationFlag == 1)
                touch(folder + QString::fromUtf8(Sveby16PlaceRows[i].stationHourFile));
        }
        for (const QString& name : extra)
            touch(folder + name);
    }
    QTemporaryDir dir;
    testing::ScriptedPrompt prompt;
};

TEST_F(PlaceTable, BuildsThePlacesStationsAndNearestStations)
{
    makeFolder();
    SVEBY16_DataClass t(dir.path());
    EXPECT_EQ(t.Build(prompt), 0);
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(t.NrOfSite, 310);
    EXPECT_EQ(t.NrOfRef, 11);
    EXPECT_EQ(t.SiteName(1, 0), QStringLiteral("Abisko"));
    EXPECT_FLOAT_EQ(t.Latitude(1), 68.356f);
    EXPECT_FLOAT_EQ(t.Longitud(1), 18.821f);
    EXPECT_EQ(t.SiteName(154, 1), QStringLiteral("Mora SVEBY TESTÅR 2015"));
    EXPECT_EQ(t.SiteName(154, 2), QStringLiteral("ERROR in sweby 16 climate name!"));
    EXPECT_EQ(t.SiteName(-3, 0), QStringLiteral("Jokkmokk"));
    EXPECT_EQ(t.KR7_NR(-3), 57403);
    EXPECT_EQ(t.Lan(-3), QString());
    EXPECT_EQ(t.BBR(-3), 0.0f);
    EXPECT_EQ(t.BBR(63), 4.0f);
    EXPECT_EQ(t.BBR(3), 3.0f);
    EXPECT_EQ(t.Lan(3), QStringLiteral("Västra Götalands län"));
    EXPECT_EQ(t.SiteName(211, 0), QStringLiteral("Stockholm"));
    EXPECT_EQ(t.KR7_Name(211), QStringLiteral("57407 Stockholm.clm"));
    EXPECT_EQ(t.SVEBY_Name(211), QStringLiteral("Stockholm 81-10 SvebySMHI.csv"));
    // Nearest stations.
    EXPECT_EQ(t.KR7_NR(1), 57403);    // Abisko: Jokkmokk
    EXPECT_EQ(t.KR7_NR(212), 57407);  // Stockholm-Bromma: Stockholm
    EXPECT_EQ(t.KR7_NR(143), 57401);  // Lund: Malmö
    EXPECT_EQ(t.KR7_NR(264), 57407);  // Uppsala: Stockholm
    EXPECT_EQ(t.KR7_NR(142), 57403);  // Luleå: Jokkmokk, by the sum of the differences in degrees
    EXPECT_EQ(t.KR7_NR(198), 57409);  // Skellefteå: Umeå
    EXPECT_EQ(t.GetDistance(38, 1), 0.0f);
    for (std::int16_t k = 1; k <= 11; ++k)
        EXPECT_EQ(t.GetDistance(0, k), 1e25f);
    // Every place number 1..310 exists once, in Swedish alphabetical order, with a zone of its county.
    for (std::int16_t n = 1; n <= 310; ++n) {
        EXPECT_GE(t.BBR(n), 1.0f);
        EXPECT_LE(t.BBR(n), 4.0f);
        EXPECT_GT(t.Latitude(n), 55.0f);
        EXPECT_LT(t.Latitude(n), 69.1f);
        EXPECT_GT(t.Longitud(n), 10.9f);
        EXPECT_LT(t.Longitud(n), 24.2f);
        EXPECT_FALSE(t.FileName(n, 0).isEmpty()) << n;
        EXPECT_EQ(t.FileName(n, 1), QString());
    }
    EXPECT_THROW(t.SiteName(316, 0), SubscriptError);
    // The current climate's own table takes the latitudes over.
    ClimateClass climate;
    climate.D = t;
    EXPECT_FLOAT_EQ(climate.D.Latitude(1), 68.356f);
    EXPECT_FLOAT_EQ(climate.D.Latitude(-7), 59.283f);
    EXPECT_THROW(t.RadCorrection(3), SubscriptError);
    EXPECT_THROW(t.Fileplace(2), SubscriptError);
}

TEST_F(PlaceTable, FindsHourFilesByTheFormOfTheName)
{
    makeFolder({}, {"Edsbyn x.csv"});
    SVEBY16_DataClass t(dir.path());
    t.Build(prompt);
    EXPECT_EQ(t.FileName(33, 0), QStringLiteral("Ed 2016.csv"));
    EXPECT_EQ(t.FileName(34, 0), QStringLiteral("Edsbyn 2016.csv"));
    EXPECT_EQ(t.FileName(305, 0), t.FileName(306, 0));
    EXPECT_EQ(t.FileName(230, 0), QStringLiteral("Salen-Hogfjallshotell 2016.csv"));
    EXPECT_EQ(t.FileName(47, 0), QStringLiteral("FilmsKyrkby 2016.csv"));
    // A station's place takes its own file, not the station's "81-10" file.
    EXPECT_EQ(t.FileName(211, 0), QStringLiteral("Stockholm 2016.csv"));
}

TEST_F(PlaceTable, AStationFileFirstGivesTheNextMatch)
{
    // Only the station file and another place's file start with "Mora": the next match is taken.
    makeFolder({"Mora"}, {"Morapark 1.csv"});
    SVEBY16_DataClass t(dir.path());
    t.Build(prompt);
    EXPECT_EQ(t.FileName(154, 0), QStringLiteral("Morapark 1.csv"));
}

TEST_F(PlaceTable, PlacesWithoutAFileAreReportedOnce)
{
    makeFolder({"Abisko", "Ale", "Visby"});
    SVEBY16_DataClass t(dir.path());
    EXPECT_EQ(t.Build(prompt), 3);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages()[0], QStringLiteral("Site Abisko do not have any file!\nSite Ale do not have any "
                                                   "file!\nSite Visby do not have any file!"));
    EXPECT_EQ(t.NrOfSite, 310);
    EXPECT_EQ(t.FileName(1, 0), QString());

    // Without any folder every place is missing, still in one message.
    testing::ScriptedPrompt quiet;
    SVEBY16_DataClass none(dir.filePath("nowhere"));
    EXPECT_EQ(none.Build(quiet), 310);
    EXPECT_EQ(quiet.messages().size(), 1);
    EXPECT_TRUE(quiet.messages()[0].endsWith("(+300)"));
}

TEST(PlaceTableRows, SetDataRemoveSwedSignAndNearestPlace)
{
    testing::ScriptedPrompt prompt;
    SVEBY16_DataClass t(QStringLiteral("/nowhere"));
    t.SetData(0, "Ignored", 1, 1, "", 1, 0, "", "", prompt);
    EXPECT_EQ(t.NrOfSite, 0);
    t.SetData(1, "A", 60.0f, 15.0f, "L", 2, 1, "A 81-10.csv", "xx A.clm", prompt);
    EXPECT_EQ(prompt.messages(), QStringList{" Not correct filenr for file xx A.clm"});
    EXPECT_EQ(t.NrOfSite, 1);
    EXPECT_EQ(t.KR7_NR(1), 0);
    t.SetData(1, "B", 61.0f, 15.0f, "L", 2, 1, "B 81-10.csv", "57499 B.clm", prompt);
    EXPECT_EQ(t.KR7_NR(2), 57499);
    t.SetData(1, "C", 62.0f, 15.0f, "L", 2, 0, "C.csv", "57498 C.clm", prompt);
    EXPECT_EQ(t.KR7_Name(3), QString());
    // Equally far from places 1 and 2: the lower number.
    EXPECT_EQ(t.SelSiteFromLatAndLong(60.5f, 15.0f), 1);
    EXPECT_EQ(t.SelSiteFromLatAndLong(61.9f, 15.2f), 3);

    EXPECT_EQ(SVEBY16_DataClass::RemoveSwedSign("Sälen-Högfjällshotell"), QStringLiteral("Salen-Hogfjallshotell"));
    EXPECT_EQ(SVEBY16_DataClass::RemoveSwedSign("Films Kyrkby"), QStringLiteral("FilmsKyrkby"));
    EXPECT_EQ(SVEBY16_DataClass::RemoveSwedSign("Åre (Ö)"), QStringLiteral("Are_O"));
    EXPECT_EQ(SVEBY16_DataClass::RemoveSwedSign("(Ö) x"), QStringLiteral("(O)x"));
}

// ------------------------------------------------------------------------------------ hour files ---

QByteArray hourLine(int hour, const QString& temperature, const QString& r1 = "0", const QString& r2 = "0")
{
    return QStringLiteral("2001;1;1;%1;0;1;%2;80;0;0;%3;%4\r\n").arg(hour).arg(temperature, r1, r2).toLatin1();
}

TEST(PlaceTableRows, TheRegulationZoneOfAClimate)
{
    struct Case {
        const char* climate;
        std::int16_t place;
        float latitude, longitude;
        std::int16_t zone;
    };
    // The stations' climate files give their place's own position; a chosen place wins over it; a
    // climate of another country has no zone.
    const Case cases[] = {
        {"Stockholm", 0, 59.283f, 18.040f, 3}, {"Göteborg", 0, 57.672f, 11.958f, 4},
        {"Jokkmokk", 0, 66.606f, 19.843f, 1},  {"Sundsvall", 0, 62.388f, 17.311f, 2},
        {"Malmö", 0, 55.592f, 13.025f, 4},     {"Oslo", 0, 59.91f, 10.75f, 0},
        {"Tallinn", 0, 59.44f, 24.75f, 0},     {"Göteborg at Jokkmokk's place", 96, 57.672f, 11.958f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegulationZoneOfClimate(c.place, c.latitude, c.longitude), c.zone) << c.climate;
}

TEST(HourFile, ClassesExtremesAndRadiationSums)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.csv");
    QByteArray text = "h1\r\nh2\r\nh3\r\n";
    text += hourLine(8, "0,2", "1,5", "2") + hourLine(9, "0,25", "1", "1") + hourLine(17, "-0,25") +
            hourLine(18, "-0,3", "10", "0") + hourLine(7, "21,25") + hourLine(3, "-5");
    touch(path, text);
    SVEBY16_ClimateClass reader;
    ClimateClass climate;
    testing::ScriptedPrompt prompt;
    ASSERT_TRUE(reader.ReadHourFile(path, ",", climate, prompt));
    EXPECT_EQ(reader.classHours(0, 1, 1), 2);   // 0.2 and -0.25, day hours
    EXPECT_EQ(reader.classHours(1, 1, 1), 1);   // 0.25
    EXPECT_EQ(reader.classHours(-1, 1, 2), 1);  // -0.3, hour 18 is a night hour
    EXPECT_EQ(reader.classHours(43, 1, 2), 1);  // 21.25, hour 7
    EXPECT_FLOAT_EQ(reader.STRL(1), 12.5f);
    EXPECT_FLOAT_EQ(reader.STRL(2), 3.0f);
    EXPECT_FLOAT_EQ(climate.MaxTempNatt, 21.2f);  // 212.5 rounds to the even 212
    EXPECT_FLOAT_EQ(climate.MaxTempDag, 0.2f);    // 2.5 rounds to 2
    EXPECT_FLOAT_EQ(climate.MinTempNatt, -5.0f);
    EXPECT_FLOAT_EQ(climate.MaxTempDygn, 21.2f);
    EXPECT_FLOAT_EQ(climate.MinTempDygn, -5.0f);
    EXPECT_NEAR(climate.AverageTempDag, (0.2 + 0.25 - 0.25) / 3, 1e-6);
    EXPECT_NEAR(climate.AverageTempDygn, (reader.AverageTemp(2) * 14 + reader.AverageTemp(1) * 10) / 24, 1e-5);
    // The smoothed groups start from 0 °C: the first hour of 0.2 gives S2 = 0.2 (1 - e^-0.069) ≈ 0.013.
    EXPECT_EQ(reader.classHours(0, 2, 1), 3);
    EXPECT_THROW(reader.STRL(3), SubscriptError);
}

// The day and night means are a Single sum over the hours divided by their count: 3650 day hours of
// 0.1 °C sum to 365.0 °C in exact figures but to the Single sum below, and the mean is that sum's.
TEST(HourFile, TheMeansAreOfSingleSums)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.csv");
    QByteArray text = "h1\r\nh2\r\nh3\r\n";
    const int dayHours = 3650;
    float single = 0;
    for (int i = 0; i < dayHours; ++i) {
        text += hourLine(12, "0,1");
        single += 0.1f;
    }
    text += hourLine(3, "-5");
    touch(path, text);
    SVEBY16_ClimateClass reader;
    ClimateClass climate;
    testing::ScriptedPrompt prompt;
    ASSERT_TRUE(reader.ReadHourFile(path, ",", climate, prompt));
    const float mean = single / float(dayHours);
    ASSERT_NE(mean, float(365.0 / dayHours));  // the Single sum drifts from the exact one
    EXPECT_EQ(reader.AverageTemp(1), mean);
    EXPECT_EQ(climate.AverageTempDag, mean);
}

TEST(HourFile, MissingAndDamagedFiles)
{
    QTemporaryDir dir;
    ClimateClass climate;
    climate.MaxTempDag = 99.0f;
    testing::ScriptedPrompt prompt;
    SVEBY16_ClimateClass reader;
    EXPECT_FALSE(reader.ReadHourFile(dir.filePath("none.csv"), ",", climate, prompt));
    EXPECT_EQ(prompt.messages(), QStringList{"Cant find climatefile " + dir.filePath("none.csv")});
    EXPECT_EQ(reader.STRL(1), 0.0f);

    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"short line", "1\r\n2\r\n3\r\n" + hourLine(9, "1") + "2001;1;1;10;0;1;5\r\n"},
        {"empty line", "1\r\n2\r\n3\r\n" + hourLine(9, "1") + "\r\n" + hourLine(20, "1")},
        {"class out of range", "1\r\n2\r\n3\r\n" + hourLine(9, "60") + hourLine(20, "1")},
        {"no night hours", "1\r\n2\r\n3\r\n" + hourLine(9, "1")},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        touch(dir.filePath("bad.csv"), text);
        EXPECT_THROW(reader.ReadHourFile(dir.filePath("bad.csv"), ",", climate, prompt), RuntimeError);
        EXPECT_EQ(climate.MaxTempDag, 99.0f);
    }
}

// The sun of a station's hour file, which the solar cells of a numbered climate take: a whole year of
// hours is read; a file that is missing, damaged or cut short gives nothing, and the climate's classes
// stand alone, rather than the sun of part of a year standing for the year's.
TEST(HourFile, TheStationsSunIsOnlyAWholeYearsSun)
{
    QTemporaryDir dir;
    const auto year = [](int hours, const QString& temperature) {
        QByteArray text = "h1\r\nh2\r\nh3\r\n";
        for (int i = 0; i < hours; ++i)
            text += hourLine(i % 24, temperature, "100", "50");
        return text;
    };
    const QString path = dir.filePath("station.csv");
    touch(path, year(8760, "1,5"));
    const std::optional<ClimateHourSunTable> whole = ReadHourFileSun(path, 62.4f, 17.3f);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->hours.size(), 8760u);
    EXPECT_EQ(whole->hours[9].hour, 9);
    EXPECT_EQ(whole->hours[9].cls, 3);
    EXPECT_FLOAT_EQ(whole->hours[9].beam, 100.0f);
    EXPECT_FLOAT_EQ(whole->hours[9].diffuse, 50.0f);
    EXPECT_FLOAT_EQ(whole->latitude, 62.4f);

    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"half a year", year(4380, "1")},
        {"a year and an hour", year(8761, "1")},
        {"headings only", year(0, "1")},
        {"a short line", year(8759, "1") + "2001;12;31;23;0;8760;5\r\n"},
        {"a number too large", year(8759, "1") + hourLine(23, "1e400")},
        {"a month beyond the whole numbers", year(8759, "1") + "2001;99999;1;23;0;1;1;80;0;0;0;0\r\n"},
        {"a class outside the classes", year(8759, "1") + hourLine(23, "60")},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        touch(path, text);
        EXPECT_FALSE(ReadHourFileSun(path, 62.4f, 17.3f));
    }
    EXPECT_FALSE(ReadHourFileSun(dir.filePath("none.csv"), 62.4f, 17.3f));
    EXPECT_FALSE(ReadHourFileSun(dir.path(), 62.4f, 17.3f));
}

// The radiation correction of a place reads its station's hour file only for the radiation: the climate
// keeps the temperature statistics of the place's own hours, the hours its class tables hold. (Taken
// from the station, a place at 10 °C read beside a station at 0 °C would show a mean of 0 °C over class
// tables of 10 °C.)
TEST_F(PlaceTable, TheRadiationCorrectionKeepsThePlacesOwnTemperatureStatistics)
{
    makeFolder();
    SVEBY16_DataClass t(dir.path());
    ASSERT_EQ(t.Build(prompt), 0);
    const std::int16_t number = 1;
    const QString folder = dir.filePath("Climate/Sveby16/");
    QByteArray own = "1\r\n2\r\n3\r\n", station = own;
    for (int d = 0; d < 365; ++d)
        for (int h = 0; h < 24; ++h) {
            own += hourLine(h, "10", "2", "4");
            station += hourLine(h, "0", "1", "1");
        }
    ASSERT_FALSE(t.FileName(number, 0).isEmpty());
    touch(folder + t.FileName(number, 0), own);
    touch(folder + t.SVEBY_Name(number), station);
    ClimateTables tables;
    ClimateClass climate;
    t.Generation = 0;
    t.CalcCorr(number, tables, climate, prompt);
    EXPECT_FLOAT_EQ(climate.AverageTempDag, 10.0f);
    EXPECT_FLOAT_EQ(climate.AverageTempNatt, 10.0f);
    EXPECT_FLOAT_EQ(climate.MaxTempDygn, 10.0f);
    EXPECT_FLOAT_EQ(climate.MinTempDygn, 10.0f);
    EXPECT_EQ(tables.Kv_ClassHours(1, 1, 20), 3650);
    EXPECT_FLOAT_EQ(t.RadCorrection(1), 2.0f);
    EXPECT_FLOAT_EQ(t.RadCorrection(2), 4.0f);
}

TEST(HourFile, TheDurationOfAPlaceGoesIntoTheTablesWithItsMonthFile)
{
    QTemporaryDir dir;
    ClimateClass climate;
    testing::ScriptedPrompt prompt;
    ClimateTables tables;
    tables.Kv_ClassHours(1, 1, 0) = 77;
    tables.Kv_MonthDataOk = 1;

    // Missing file: both messages, nothing changes.
    SVEBY16_ClimateClass a;
    EXPECT_FALSE(a.SetTempDuration_FromFile(dir.filePath("x.csv"), tables, climate, prompt));
    EXPECT_EQ(prompt.messages().size(), 2);
    EXPECT_EQ(prompt.messages()[1], "File " + dir.filePath("x.csv") + " give zero solar!");
    EXPECT_EQ(tables.Kv_ClassHours(1, 1, 0), 77);

    // A whole year at 10 °C (day hours) and 0 °C (night hours), without a month file.
    QByteArray text = "1\r\n2\r\n3\r\n";
    for (int d = 0; d < 365; ++d)
        for (int h = 0; h < 24; ++h)
            text += hourLine(h, h > 7 && h < 18 ? "10" : "0");
    touch(dir.filePath("y.csv"), text);
    SVEBY16_ClimateClass b;
    ASSERT_TRUE(b.SetTempDuration_FromFile(dir.filePath("y.csv"), tables, climate, prompt));
    EXPECT_EQ(tables.Kv_ClassHours(1, 1, 20), 3650);
    EXPECT_EQ(tables.Kv_ClassHours(2, 1, 0), 5110);
    EXPECT_EQ(tables.Kv_ClassHours(1, 1, 0), 0);
    EXPECT_EQ(tables.Kv_ClassHoursCopy(2, 1, 0), 5110);
    EXPECT_EQ(tables.Kv_MonthDataOk, 0);
    int group5 = 0;
    for (int c = -100; c <= 100; ++c)
        group5 += tables.Kv_ClassHours(1, 5, c) + tables.Kv_ClassHours(2, 5, c);
    EXPECT_EQ(group5, 8760);
}

}  // namespace
}  // namespace kr7
