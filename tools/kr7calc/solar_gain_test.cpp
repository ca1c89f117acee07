// The type buildings' solar gain through their windows against the hand figure of EN ISO 13790
// (Q_sol = sum of g x A_w x I_sol over the windows, no shading, all glass). The first test takes the
// year's irradiation of each facade from the climate's solar curve over the hours of the day part, which
// carry the whole day's radiation; the others from the hour file of the climate's station, summed hour by
// hour, which the calculation never reads.
#include "tools/tool_run.h"

#include "engine/driver/run_tables.h"
#include "engine/driver/solar_factor.h"
#include "model/climate/sveby16_places.h"
#include "model/results/calc_results.h"
#include "project/services/project_scale.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace kr7 {
namespace {

using tools::ToolRun;

// The year's irradiation of the roof and the facades south, east, west and north (Wh per m² of surface,
// beam and diffuse) from the hour file of the station whose climate file is number; empty when there is
// none or it cannot be read.
std::optional<std::array<double, 5>> hourlyIrradiation(const QString& bin, std::int32_t number)
{
    QString name;
    for (int i = 0; i < Sveby16PlaceRowCount; ++i) {
        const QString clm = QString::fromUtf8(Sveby16PlaceRows[i].stationClimateFile);
        if (clm.section(QLatin1Char(' '), 0, 0).toInt() == number)
            name = QString::fromUtf8(Sveby16PlaceRows[i].stationHourFile);
    }
    QFile file(bin + QStringLiteral("/data/Climate/Sveby16/") + name);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QTextStream in(&file);
    in.readLine();
    in.readLine();
    const QStringList head = in.readLine().split(QLatin1Char(';'));
    std::array<int, 10> column{};
    int k = 0;
    for (const char* surface : {"Roof", "South", "East", "West", "North"})
        for (const char* part : {"beam", "diffuse"}) {
            column[std::size_t(k)] = int(head.indexOf(QStringLiteral("%1 %2 W/m2").arg(surface, part)));
            if (column[std::size_t(k++)] < 0)
                return std::nullopt;
        }
    std::array<double, 5> sum{};
    int hours = 0;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char(';'));
        if (f.size() < head.size())
            continue;
        ++hours;
        for (std::size_t c = 0; c < column.size(); ++c)
            sum[c / 2] += f[column[c]].toDouble();
    }
    if (hours != 8760)
        return std::nullopt;
    return sum;
}

struct TypeBuilding {
    int type;  // 1 office, 2 dwelling, 3 school
    const char* name;
};
constexpr TypeBuilding TypeBuildings[] = {{1, "office"}, {3, "school"}, {2, "dwelling"}};

TEST(Kr7calcSolarGain, TheOfficesSolarGainIsTheSunOnItsWindowsOnce)
{
    const QString bin = QCoreApplication::applicationDirPath();
    for (const double scale : {1.0, 4.0}) {
        ToolRun r(bin);
        ASSERT_TRUE(r.open(tools::ShippedTypeBuilding(bin, 1)));
        if (scale != 1.0)
            ScaleProject(r.project, scale);
        ASSERT_TRUE(r.useClimate());
        ASSERT_TRUE(r.run().complete);
        const CalcContext& ctx = *r.context();
        const SolarCurveInputs curve = SolarCurveInputsOf(ctx);
        const auto& b = r.project.building;
        const double area = b.Kr_Totalyta;
        ASSERT_NEAR(area, 600.0 * scale, 1e-3);
        const std::string at = std::to_string(int(area)) + " m²";
        // The hand figure holds for unshaded windows of clear glass on a site without ground reflection.
        ASSERT_EQ(r.project.kr.Kv_MarkReflektion, 0.0f);
        ASSERT_EQ(r.project.envelope.omgivning.ByggnadsVinkel, 0.0f);
        ASSERT_EQ(b.Kr_Roof(3), 0.0f);
        double hand = 0;  // Wh a year for the building
        for (int q = 1; q <= 4; ++q) {
            ASSERT_EQ(b.Bl_Avskuggning(q - 1), 0);
            ASSERT_EQ(b.Kr_Window(q - 1, 3), 100.0f);
            // Each class of the day part at the mean outdoor temperature of the hours it stands for.
            double I = 0;  // Wh per m² of facade a year
            const auto sun = [&](float t) { return double(SolarFactorAt(curve, q, 1, t)) + SolarFactorAt(curve, q, 2, t); };
            for (int c = -100; c <= 100; ++c) {
                const double x = 2.0 * double(ctx.tables.climateStep.Kv_MeanOutTemp(1, c));
                const double low = std::floor(x);
                I += double(ctx.tables.climateStep.Kv_FikHours(1, c)) *
                     (sun(float(low / 2)) * (low + 1 - x) + sun(float((low + 1) / 2)) * (x - low));
            }
            // A south facade at the office's site gets 600 to 900 kWh per m² a year, a north one 250 to 400.
            if (q == 1) {
                EXPECT_GT(I, 600e3) << at;
            }
            if (q == 4) {
                EXPECT_LT(I, 400e3) << at;
            }
            hand += double(b.Kr_Window(q - 1, 1)) * b.Kr_Window(q - 1, 0) * I;
        }
        // kWh per m² of floor and year; the program's year figure is Wh per m² of floor.
        const double program = ctx.results.CalcResult.SolarPart()->Ene(0) / 1000.0;
        hand /= 1000.0 * area;
        EXPECT_NEAR(program / hand, 1.0, 0.02) << at << ": " << program << " against " << hand << " kWh/m²";
    }
}

// The calculation gives each class of its day part the sun of the curve at the mean outdoor temperature
// of the hours the class stands for (between the two classes around it). Over those class hours every
// facade's and the roof's solar curve gives the year's irradiation of the hour file, on every station and
// for every heaviness of the type buildings: the curve is the sun of the day hours, which carry the
// whole day's radiation.
TEST(Kr7calcSolarGain, TheSolarCurvesGiveTheYearsSunOverTheDayPartsClassHours)
{
    const QString bin = QCoreApplication::applicationDirPath();
    for (const TypeBuilding& building : {TypeBuildings[0], TypeBuildings[2]})
        for (std::int32_t number = 57401; number <= 57411; ++number) {
            ToolRun r(bin);
            ASSERT_TRUE(r.open(tools::ShippedTypeBuilding(bin, building.type)));
            ASSERT_TRUE(r.useClimate(number)) << number;
            ASSERT_TRUE(r.run().complete) << number;
            const auto hourly = hourlyIrradiation(bin, number);
            ASSERT_TRUE(hourly) << "no hour file for climate " << number;
            const CalcContext& ctx = *r.context();
            const auto& step = ctx.tables.climateStep;
            SolarCurveInputs curve = SolarCurveInputsOf(ctx);
            curve.Pv_StorageClass = 0;  // the radiation itself, without the storage between days
            for (int q = 0; q <= 4; ++q) {
                auto radiation = [&](float t) {
                    return double(SolarFactorAt(curve, q, 1, t)) + SolarFactorAt(curve, q, 2, t);
                };
                double day = 0;  // Wh per m² of surface a year
                for (int c = -100; c <= 100; ++c) {
                    const double x = 2.0 * double(step.Kv_MeanOutTemp(1, c));
                    const double low = std::floor(x);
                    const double sun = radiation(float(low / 2)) * (low + 1 - x) + radiation(float((low + 1) / 2)) * (x - low);
                    day += double(step.Kv_FikHours(1, c)) * sun;
                }
                const double I = (*hourly)[std::size_t(q)];
                EXPECT_NEAR(day / I, 1.0, 0.01) << building.name << " on " << number << ", direction " << q;
            }
        }
}

// The solar gain of each type building on five climates from the south to the north, at 600 and at
// 2400 m² of floor, against g x A_w x I_sol of its windows with the hour file's irradiation.
TEST(Kr7calcSolarGain, EachTypeBuildingsSolarGainIsTheHourlySunOnItsWindows)
{
    const QString bin = QCoreApplication::applicationDirPath();
    for (const TypeBuilding& building : TypeBuildings)
        for (const std::int32_t number : {57401, 57405, 57407, 57408, 57403})
            for (const double scale : {1.0, 4.0}) {
                ToolRun r(bin);
                ASSERT_TRUE(r.open(tools::ShippedTypeBuilding(bin, building.type)));
                if (scale != 1.0)
                    ScaleProject(r.project, scale);
                ASSERT_TRUE(r.useClimate(number));
                ASSERT_TRUE(r.run().complete);
                const auto hourly = hourlyIrradiation(bin, number);
                ASSERT_TRUE(hourly);
                const auto& b = r.project.building;
                const double area = b.Kr_Totalyta;
                const std::string at = std::string(building.name) + " on " + std::to_string(number) + ", " +
                                       std::to_string(int(area)) + " m²";
                // The hand figure holds for unshaded windows of clear glass on a site without ground
                // reflection, the facades facing the four directions.
                ASSERT_EQ(r.project.kr.Kv_MarkReflektion, 0.0f) << at;
                ASSERT_EQ(r.project.envelope.omgivning.ByggnadsVinkel, 0.0f) << at;
                double hand = double(b.Kr_Roof(3)) * b.Kr_Roof(4) / 100 * b.Kr_Roof(5) * (*hourly)[0];  // Wh a year
                for (int q = 1; q <= 4; ++q) {
                    ASSERT_EQ(b.Bl_Avskuggning(q - 1), 0) << at;
                    hand += double(b.Kr_Window(q - 1, 1)) * b.Kr_Window(q - 1, 0) * b.Kr_Window(q - 1, 3) / 100 *
                            (*hourly)[std::size_t(q)];
                }
                hand /= 1000.0 * area;  // kWh per m² of floor a year
                const double program = r.context()->results.CalcResult.SolarPart()->Ene(0) / 1000.0;
                std::printf("%s: %.2f against %.2f kWh/m² (%.3f)\n", at.c_str(), program, hand, program / hand);
                EXPECT_NEAR(program / hand, 1.0, 0.03) << at << ": " << program << " against " << hand << " kWh/m²";
            }
}

// The year's solar gain of the type office with windows of a twentieth of its floor on facade q only
// (1 south .. 4 north), at scale times 600 m², on climate number, with the heat-storage value storage,
// against g x A_w x I_sol of that facade with the hour file's irradiation (kWh per m² of floor a year
// both). Without the storage between days the storage factors are all 0.
struct FacadeSun {
    double program = 0, hand = 0;
    std::string at;
};
FacadeSun facadeSun(const QString& bin, std::int32_t number, float storage, int q, double scale, bool betweenDays)
{
    const char* const directions[] = {"", "south", "east", "west", "north"};
    FacadeSun s;
    ToolRun r(bin);
    EXPECT_TRUE(r.open(tools::ShippedTypeBuilding(bin, 1)));
    if (scale != 1.0)
        ScaleProject(r.project, scale);
    auto& b = r.project.building;
    const double area = b.Kr_Totalyta;
    for (int f = 1; f <= 4; ++f)
        b.Kr_Window(f - 1, 0) = f == q ? float(area / 20) : 0.0f;
    b.Kr_Roof(3) = 0;
    b.Lv_MaxStoreEffekt = storage;
    if (!betweenDays)
        r.project.kr.Pv_SolLagringFac.fill(0);
    s.at = std::string(directions[q]) + " facade on " + std::to_string(number) + ", storage " +
           std::to_string(int(storage)) + ", " + std::to_string(int(area)) + " m²";
    const auto hourly = hourlyIrradiation(bin, number);
    EXPECT_TRUE(hourly) << s.at;
    EXPECT_TRUE(r.useClimate(number)) << s.at;
    EXPECT_TRUE(r.run().complete) << s.at;
    if (!hourly || !r.context())
        return s;
    EXPECT_EQ(r.project.kr.Kv_MarkReflektion, 0.0f) << s.at;
    EXPECT_EQ(r.project.envelope.omgivning.ByggnadsVinkel, 0.0f) << s.at;
    EXPECT_EQ(b.Bl_Avskuggning(q - 1), 0) << s.at;
    if (betweenDays && storage >= 300000) {
        // The normal and the heavy building store the sun between days with the built-in factors.
        EXPECT_GT(r.project.kr.Pv_SolLagringFac(r.context()->tables.climateStep.Pv_StorageClass, q), 0.0001f) << s.at;
    }
    s.hand = double(b.Kr_Window(q - 1, 1)) * b.Kr_Window(q - 1, 0) * b.Kr_Window(q - 1, 3) / 100 *
             (*hourly)[std::size_t(q)] / (1000.0 * area);
    s.program = r.context()->results.CalcResult.SolarPart()->Ene(0) / 1000.0;
    return s;
}

// Windows on one facade only, facing each of the four directions in turn, on five climates from the
// south to the north, at 600 and at 2400 m² of floor: the year's solar gain is g x A_w x I_sol of that
// facade with the hour file's irradiation, whatever share of its sun the direction gives the night part
// (from none on a south facade in winter to two thirds on a west one in summer), for a light, a normal
// and a heavy building. The hand figure knows no storage of solar heat between days, so the runs have
// none.
TEST(Kr7calcSolarGain, EachFacadeDirectionsSolarGainIsTheHourlySunOnItsWindows)
{
    const QString bin = QCoreApplication::applicationDirPath();
    double lowest = 10, highest = 0;
    for (const std::int32_t number : {57401, 57405, 57407, 57408, 57403})
        for (const float storage : {100000.0f, 500000.0f, 2000000.0f})
            for (int q = 1; q <= 4; ++q)
                for (const double scale : {1.0, 4.0}) {
                    const FacadeSun s = facadeSun(bin, number, storage, q, scale, false);
                    const double ratio = s.program / s.hand;
                    lowest = std::min(lowest, ratio);
                    highest = std::max(highest, ratio);
                    EXPECT_NEAR(ratio, 1.0, 0.02) << s.at << ": " << s.program << " against " << s.hand << " kWh/m²";
                }
    std::printf("facades: %.3f to %.3f of the sun on their windows\n", lowest, highest);
}

// The same table with the built-in storage of solar heat between days (none for a light building, a
// little for a normal one, much for a heavy one). The storage moves the sun from the sunniest and the
// dullest days towards the others; the year keeps its sun, so each facade still gets g x A_w x I_sol.
TEST(Kr7calcSolarGain, EachFacadeDirectionKeepsTheYearsSunWhenTheBuildingStoresItBetweenDays)
{
    const QString bin = QCoreApplication::applicationDirPath();
    double lowest = 10, highest = 0;
    for (const std::int32_t number : {57401, 57405, 57407, 57408, 57403})
        for (const float storage : {100000.0f, 500000.0f, 2000000.0f})
            for (int q = 1; q <= 4; ++q)
                for (const double scale : {1.0, 4.0}) {
                    const FacadeSun s = facadeSun(bin, number, storage, q, scale, true);
                    const double ratio = s.program / s.hand;
                    lowest = std::min(lowest, ratio);
                    highest = std::max(highest, ratio);
                    std::printf("%s: %.3f against %.3f kWh/m² (%.4f)\n", s.at.c_str(), s.program, s.hand, ratio);
                    EXPECT_NEAR(ratio, 1.0, 0.02) << s.at << ": " << s.program << " against " << s.hand << " kWh/m²";
                }
    std::printf("facades storing the sun between days: %.3f to %.3f of the sun on their windows\n", lowest, highest);
}

}  // namespace
}  // namespace kr7
