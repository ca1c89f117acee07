// The climate data the program ships: every numbered climate file, old site file, side file and hour file
// reads without a message and holds a plausible Swedish year.
#include "model/climate/climate_file.h"

#include "core/base/texts.h"
#include "core/settings/adress.h"
#include "core/testing/scripted_prompt.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_info.h"
#include "model/climate/climate_tables.h"
#include "model/climate/sveby16_climate.h"
#include "model/climate/sveby16_places.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace kr7 {
namespace {

class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

QString climateFolder() { return QCoreApplication::applicationDirPath() + "/data/Climate"; }

// Algorithm of the solar lookup: low level below the low break, high level above the high break, the
// polynomial between them.
float solar(const ClimateTables& t, int component, int direction, float x)
{
    auto p = [&](int i) { return t.Kv_SolarCurves(2, component, direction, i); };
    if (x < p(-4))
        return p(-3);
    if (x > p(-2))
        return p(-1);
    return p(0) + p(1) * x + p(2) * x * x + p(3) * x * x * x + p(4) * x * x * x * x;
}

struct Shipped {
    std::int32_t number;
    const char* name;
    float annualMean;
};

class ShippedClimate : public ::testing::Test {
protected:
    void SetUp() override
    {
        adress.Climate()->Dir = climateFolder();
        adress.Program()->Dir = QCoreApplication::applicationDirPath();
    }
    ClimateReader reader()
    {
        return ClimateReader(climate, tables, choice,
                             ClimateReadServices{adress, {}, {}, nullptr, texts, prompt, {}, {}, {}});
    }
    void expectYear(float annualMean)
    {
        for (int g = 1; g <= 5; ++g) {
            int day = 0;
            int night = 0;
            double sum = 0;
            for (int c = -100; c <= 100; ++c) {
                day += tables.Kv_ClassHours(1, g, c);
                night += tables.Kv_ClassHours(2, g, c);
                sum += (tables.Kv_ClassHours(1, g, c) + tables.Kv_ClassHours(2, g, c)) * c / 2.0;
            }
            EXPECT_EQ(day, 3650) << "group " << g;
            EXPECT_EQ(night, 5110) << "group " << g;
            EXPECT_NEAR(sum / 8760, annualMean, 0.5) << "group " << g;
        }
        // Cold and warm ends: the hour temperature is colder and warmer than its smoothed means.
        EXPECT_LT(tables.Kv_DurationCurves(3, 0), tables.Kv_DurationCurves(3, 40));
        EXPECT_GT(tables.Kv_DurationCurves(0, 0), tables.Kv_DurationCurves(0, 40));
        // Solar curves: nothing direct on the north facade in winter, the south facade the sunniest.
        EXPECT_EQ(solar(tables, 1, 4, -10.0f), 0.0f);
        for (float x : {-5.0f, 0.0f, 5.0f, 10.0f}) {
            EXPECT_GT(solar(tables, 1, 1, x), solar(tables, 1, 2, x)) << x;
            EXPECT_GT(solar(tables, 1, 1, x), solar(tables, 1, 3, x)) << x;
            EXPECT_GT(solar(tables, 1, 1, x), solar(tables, 1, 4, x)) << x;
            EXPECT_GE(solar(tables, 2, 0, x), 0.0f) << x;
        }
        // Warm days are sunnier than cold days on the roof.
        EXPECT_GT(solar(tables, 1, 0, 20.0f), solar(tables, 1, 0, -5.0f));
    }

    Adress adress;
    NumberTexts texts;
    testing::ScriptedPrompt prompt;
    ClimateClass climate;
    ClimateTables tables;
    ClimateChoice choice;
};

TEST_F(ShippedClimate, EveryNumberedFileReadsWithItsSideFiles)
{
    const std::vector<Shipped> files = {
        {57401, "Malmo", 8.4f},      {57402, "karlstad", 6.3f},   {57403, "Jokkmokk", -1.4f},
        {57404, "Eskilstuna", 6.5f}, {57405, "Göteborg", 7.9f},   {57406, "Mora", 3.5f},
        {57407, "Stockholm", 7.3f},  {57408, "Sundsvall", 4.3f},  {57409, "Umeå", 3.1f},
        {57410, "Växjö", 6.4f},      {57411, "Östersund", 2.8f},  {37405, "Göteborg", 7.9f},
        {37416, "Stockholm", 7.3f},
    };
    for (const Shipped& f : files) {
        SCOPED_TRACE(f.name);
        prompt.clear();
        choice.Kr_ClimateSite = f.number;
        ClimateReader r = reader();
        r.ReadClimateFile(f.number);
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();
        EXPECT_EQ(climate.Name, QString::fromUtf8(f.name));
        EXPECT_EQ(climate.SiteNr, f.number);
        EXPECT_TRUE(climate.Description.contains("generated from approximate"));
        EXPECT_EQ(tables.Kv_MonthDataOk, 1);
        EXPECT_EQ(tables.Kv_HumidityDataOk, 1);
        EXPECT_EQ(tables.Kv_MonthClassHours(0, 101), 8760);
        EXPECT_EQ(tables.Kv_MonthClassHours(2, 101), 28 * 24);
        EXPECT_GT(tables.Kv_BBRZone2008, 0);
        int humidity = 0;
        for (int t = -50; t <= 50; ++t)
            for (int rh = 0; rh <= 100; ++rh)
                humidity += tables.Kv_HumidityHours(t, rh);
        EXPECT_EQ(humidity, 8760);
        expectYear(f.annualMean);
    }
}

TEST_F(ShippedClimate, EveryNumberedFileHasDetailedTemperaturesThatAgreeWithItsCurves)
{
    const QStringList files = QDir(climateFolder()).entryList({QStringLiteral("*.clm")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    ASSERT_FALSE(QDir(climateFolder()).entryList({QStringLiteral("*.stf")}, QDir::Files).isEmpty())
        << "the build made no detailed temperature files: install Python 3 (tools/dev.sh installs it)";
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const std::int32_t number = file.section(QLatin1Char(' '), 0, 0).toInt();
        prompt.clear();
        choice.Kr_ClimateSite = number;
        ClimateReader r = reader();
        r.ReadClimateFile(number);
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();
        ASSERT_TRUE(climate.DetaljedTemp);
        EXPECT_EQ(climate.DetaljedTempNr, 8760);
        // 365 days, each numbered, none beyond.
        EXPECT_EQ(climate.OutdoorTempDay(0, 365, -1), 365.0f);
        EXPECT_EQ(climate.OutdoorTempDay(0, 366, -1), 0.0f);
        for (std::int16_t heavy : {0, 17, 39}) {
            // The year's mean of the daily means is the file's annual mean, whatever the heaviness.
            double sum = 0;
            for (std::int16_t d = 1; d <= 365; ++d)
                sum += climate.OutdoorTempDay(0, d, heavy);
            EXPECT_NEAR(sum / 365, climate.AverageTemperature, 0.05) << "heaviness " << heavy;
            // The extremes of the day hours (8..17) and the night hours of a heaviness column are the
            // temperature curves of the climate file's row of the same number (kept to a tenth of a degree).
            float dayMax = -1e9f, nightMax = -1e9f, dayMin = 1e9f, nightMin = 1e9f;
            for (std::int16_t h = 1; h <= 8760; ++h) {
                const float t = climate.OutDoorTempHour(h, heavy);
                const float hour = climate.HourOfDay(h);
                const bool day = hour >= 8 && hour <= 17;
                (day ? dayMax : nightMax) = std::max(day ? dayMax : nightMax, t);
                (day ? dayMin : nightMin) = std::min(day ? dayMin : nightMin, t);
            }
            EXPECT_NEAR(dayMax, tables.Kv_DurationCurves(0, heavy), 0.06) << "heaviness " << heavy;
            EXPECT_NEAR(nightMax, tables.Kv_DurationCurves(1, heavy), 0.06) << "heaviness " << heavy;
            EXPECT_NEAR(dayMin, tables.Kv_DurationCurves(2, heavy), 0.06) << "heaviness " << heavy;
            EXPECT_NEAR(nightMin, tables.Kv_DurationCurves(3, heavy), 0.06) << "heaviness " << heavy;
        }
        // The heavier the building, the milder its coldest day.
        float coldest0 = 1e9f, coldest39 = 1e9f;
        for (std::int16_t d = 1; d <= 365; ++d) {
            coldest0 = std::min(coldest0, climate.OutdoorTempDay(0, d, 0));
            coldest39 = std::min(coldest39, climate.OutdoorTempDay(0, d, 39));
        }
        EXPECT_LT(coldest0, coldest39);
        // Day 20's day part is the mean of its ten hours 8..17 (rows 19 * 24 + 9 .. 19 * 24 + 18).
        double day20 = 0;
        for (int h = 19 * 24 + 9; h <= 19 * 24 + 18; ++h)
            day20 += climate.OutDoorTempHour(std::int16_t(h), 17);
        EXPECT_NEAR(climate.OutdoorTempDay(1, 20, 17), day20 / 10, 1e-4);
    }
}

TEST_F(ShippedClimate, EveryOldSiteFileReads)
{
    const std::vector<Shipped> sites = {{0, "Malmö version 2000", 8.4f},     {1, "Växjö version 2000", 6.4f},
                                        {2, "Göteborg version 2000", 7.9f},  {3, "Stockholm version 2000", 7.3f},
                                        {4, "Borlänge version 2000", 4.7f},  {5, "Östersund version 2000", 2.8f}};
    for (const Shipped& s : sites) {
        SCOPED_TRACE(s.name);
        prompt.clear();
        EXPECT_EQ(QFileInfo(climateFolder() + "/klm/" + QStringList{"Malmo.klm", "Vaxjo.klm", "Goteborg.klm",
                                                                    "Stokholm.klm", "Borlange.klm",
                                                                    "Ostersnd.klm"}[s.number])
                      .size(),
                  ClimateBodySize);
        choice.Kr_ClimateSite = s.number;
        ClimateReader r = reader();
        r.ReadClimateFile(s.number);
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();
        EXPECT_EQ(r.Kv_ClimateDisplayName, QString::fromUtf8(s.name));
        EXPECT_EQ(tables.Kv_BBRZone2008, 0);
        expectYear(s.annualMean);
    }
}

TEST_F(ShippedClimate, EveryPlaceHasAnHourFileAndStockholmReadsAsAStandardPlace)
{
    ASSERT_TRUE(QDir(climateFolder() + "/Sveby16").exists())
        << "the build made no hour files: install Python 3 (tools/dev.sh installs it)";
    // The current climate's own place table.
    SVEBY16_DataClass& places = climate.D;
    places = SVEBY16_DataClass(QCoreApplication::applicationDirPath() + "/data");
    EXPECT_EQ(places.Build(prompt), 0);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();

    choice.SVEBY16 = 211;
    choice.Ps_Sveby16SiteName = "Stockholm";
    choice.Kr_ClimateSite = 57407;
    ClimateReader r = reader();
    r.ReadClimateClm();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();
    EXPECT_EQ(climate.Name, QStringLiteral("Stockholm(Sveby 2016)"));
    EXPECT_FLOAT_EQ(places.RadCorrection(1), 1.0f);
    EXPECT_FLOAT_EQ(places.RadCorrection(2), 1.0f);
    EXPECT_EQ(tables.Kv_MonthDataOk, 1);
    // The place's own hours are those of its station; the smoothed groups start from 0 °C here.
    int day = 0;
    for (int c = -100; c <= 100; ++c)
        day += tables.Kv_ClassHours(1, 1, c);
    EXPECT_EQ(day, 3650);
    EXPECT_NEAR(climate.AverageTempDygn, 7.3f, 0.5f);
    EXPECT_LT(climate.MinTempDygn, -14.0f);
    // By hand from the place's hour file (°C): day hours 8..17 average 8.7997, night hours 6.2225, the
    // day as (10 x day + 14 x night) / 24 = 7.2963; the highest day hour 25.4, the lowest hour -16.0.
    EXPECT_NEAR(climate.AverageTempDag, 8.7997, 0.001);
    EXPECT_NEAR(climate.AverageTempNatt, 6.2225, 0.001);
    EXPECT_NEAR(climate.AverageTempDygn, 7.2963, 0.001);
    EXPECT_FLOAT_EQ(climate.MaxTempDag, 25.4f);
    EXPECT_FLOAT_EQ(climate.MinTempDygn, -16.0f);

    // A place north of its station: colder, less sun.
    choice.SVEBY16 = 1;
    choice.Ps_Sveby16SiteName = "Abisko";
    choice.Kr_ClimateSite = 57403;
    r.ReadClimateClm();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();
    EXPECT_LT(places.RadCorrection(1), 1.0f);
    EXPECT_GT(places.RadCorrection(1), 0.8f);
    // By hand: the place's hours are its station's with the radiation scaled by 1 - 0.02 per degree north
    // (Abisko 68.356, Jokkmokk 66.606: 0.965); both radiation fields give the same ratio.
    EXPECT_NEAR(places.RadCorrection(1), 1.0 - 0.02 * (68.356 - 66.606), 0.001);
    EXPECT_NEAR(places.RadCorrection(2), 1.0 - 0.02 * (68.356 - 66.606), 0.001);
}

TEST_F(ShippedClimate, EveryHourFileAndItsMonthFileRead)
{
    const QDir folder(climateFolder() + "/Sveby16");
    ASSERT_TRUE(folder.exists()) << "the build made no hour files: install Python 3 (tools/dev.sh installs it)";
    const QStringList files = folder.entryList({"*.csv"}, QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), 11 + 308);  // the stations' files and one per place name
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        SVEBY16_ClimateClass hours;
        ClimateTables t;
        ASSERT_TRUE(hours.SetTempDuration_FromFile(folder.filePath(name), t, climate, prompt));
        int day = 0;
        int night = 0;
        for (int c = -100; c <= 100; ++c) {
            day += t.Kv_ClassHours(1, 1, c);
            night += t.Kv_ClassHours(2, 1, c);
        }
        EXPECT_EQ(day, 3650);
        EXPECT_EQ(night, 5110);
        EXPECT_EQ(t.Kv_MonthDataOk, 1);
        EXPECT_EQ(t.Kv_MonthClassHours(0, 101), 8760);
        EXPECT_GT(climate.AverageTempDygn, -4.0f);
        EXPECT_LT(climate.AverageTempDygn, 10.0f);
        EXPECT_GT(hours.STRL(1) + hours.STRL(2), 700000.0f);  // W/m² over the year's hours: 700 kWh/m² and more
        EXPECT_LT(hours.STRL(1) + hours.STRL(2), 1100000.0f);
    }
    EXPECT_TRUE(prompt.messages().isEmpty());
}

}  // namespace
}  // namespace kr7
