// The office at 600 and 2400 m² of floor, calculated as the program calculates it: its design heating
// power (W/m² of floor, and kW for the building) and its average U-value with thermal bridges (W/m²·K)
// against figures worked out by hand from the project's own inputs, and the project itself unchanged by
// the run.
#include "tools/tool_run.h"

#include "engine/driver/day_type_copies.h"
#include "engine/driver/design_power.h"
#include "engine/driver/envelope_um.h"
#include "engine/driver/run_tables.h"
#include "model/project/project_model.h"
#include "project/services/project_scale.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

using tools::ToolRun;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct OfficeAtArea : ::testing::TestWithParam<double> {
    const QString bin = QCoreApplication::applicationDirPath();
    ToolRun r{bin};
    double area = 0;

    void SetUp() override
    {
        ASSERT_TRUE(r.open(tools::ShippedTypeBuilding(bin, 1)));
        if (GetParam() != 1.0)
            ScaleProject(r.project, GetParam());
        ASSERT_TRUE(r.useClimate());
        area = r.project.building.Kr_Totalyta;
        ASSERT_NEAR(area, 600.0 * GetParam(), 1e-3);
    }
};

// Um = (roof, facades with their windows and doors, ground slab, each U times its area, plus the thermal
// bridges) / the whole envelope area.
TEST_P(OfficeAtArea, AverageUValueIsTheEnvelopesHeatLossPerKelvinOverItsArea)
{
    const auto& b = r.project.building;
    double sumA = double(b.Kr_Roof(0)) + b.Kr_Base(0);
    double sumUA = double(b.Kr_Roof(2)) * (double(b.Kr_Roof(0)) - b.Kr_Roof(3)) + double(b.Kr_Roof(6)) * b.Kr_Roof(3) +
                   double(b.Kr_Base(2)) * b.Kr_Base(0);
    for (int f = 0; f <= 3; ++f) {
        const double A = b.Kr_Wall(f, 0), Aw = b.Kr_Window(f, 0), Ad = b.Kr_PortArea(f);
        sumA += A;
        sumUA += double(b.Kr_Wall(f, 2)) * (A - Aw - Ad) + double(b.Kr_Window(f, 2)) * Aw + double(b.Kr_PortUVal(f)) * Ad;
    }
    // The office has no thermal bridges of its own, so the sums by part are the whole heat loss.
    envelope::UmClass um = r.project.envelope.Um;
    um.IntegratedCalc(1, {b, {}, r.prompt});
    for (int part = 0; part <= 5; ++part)
        ASSERT_EQ(um.Point_Bridge_Direction_UA(part) + um.Length_Bridge_Direction_UA(part) +
                      um.Area_Bridge_Direction_UA(part) + um.Area_Bridge_Direction_Area(part),
                  0.0f)
            << part;
    const double hand = sumUA / sumA;
    const double program = CalcBridgeUA(r.project, r.prompt);
    EXPECT_NEAR(program / hand, 1.0, 1e-6) << area << " m²: " << program << " / " << hand;
    // The same building made larger keeps its average U-value.
    EXPECT_NEAR(program, 0.3072444, 1e-6) << area;
}

// The design-power window's calculation on the run's own tables, with the calculated design temperatures
// and no gains counted: the building loses (indoor - design outdoor temperature) times the envelope's UA
// and the air leakage, per m² of floor; the coil heats the design flow from the lowest real outdoor
// temperature (or the pre-heating limit) to the supply-air temperature.
TEST_P(OfficeAtArea, DesignPowerPerSquareMetreAndForTheBuildingAgreeWithTheHandFigures)
{
    ASSERT_TRUE(r.run().complete);
    const CalcContext& ctx = *r.context();
    const RunTables& t = r.tables;
    const auto& b = r.project.building;
    const auto& h = r.project.hvac;
    const std::int16_t d = 1;
    ASSERT_EQ(ctx.USERDAY_I, d);
    // The office's unit is no exhaust-air or natural-draught system with its own air-change curve.
    ASSERT_LT(h.Kr_Systemval(d), 4);

    DimEffektData in;
    in.IndoorTemp = h.Lv_MinTillatenTemp(d, 1);
    in.UA = float((double(t.Lv_PartUA(8)) + t.Lv_PartUA(6)) / 1000);  // kW/K, as the window takes it
    in.DutOption = {-1, 0, 0};
    in.EutOption = {-1, 0};

    // The envelope's UA by hand: walls and roof net of their windows and doors, windows and doors; the
    // ground slab counts through its own gain at the ground temperature.
    double ua = double(b.Kr_Roof(2)) * (double(b.Kr_Roof(0)) - b.Kr_Roof(3)) + double(b.Kr_Roof(6)) * b.Kr_Roof(3);
    for (int f = 0; f <= 3; ++f)
        ua += double(b.Kr_Wall(f, 2)) * (double(b.Kr_Wall(f, 0)) - b.Kr_Window(f, 0) - b.Kr_PortArea(f)) +
              double(b.Kr_Window(f, 2)) * b.Kr_Window(f, 0) + double(b.Kr_PortUVal(f)) * b.Kr_PortArea(f);
    EXPECT_NEAR(in.UA * 1000 / ua, 1.0, 1e-5) << area;

    const auto& k = t.climateStep;
    // One set of temperatures for both day parts: the colder day part's (the night part on a tie).
    const int cold = k.Kv_MinTempClassReal(1) < k.Kv_MinTempClassReal(2) ? 1 : 2;
    const double DUT = t.Kv_MinTempClass(cold) / 2.0;
    const double EUT = k.Kv_MinTempClassReal(cold) / 2.0;
    const int a = t.Kv_MinTempClass(cold);
    const double dT = in.IndoorTemp - DUT;
    // Air leakage: (leakage factor x sqrt(dT) / 100 + 1) x the leakage rate (1/h) x the volume (m³) / 3600
    // x 1215.6 J/m³K.
    const double leak = (double(b.Kr_Leakfakt) * std::sqrt(dT) / 100 + 1) * b.Kr_Leaking * b.Kr_VOLYM / 3600 * 1215.6;
    const double buildingWm2 = dT * (ua + leak) / area;
    const double groundWm2 = (double(b.Kr_Base(3)) - in.IndoorTemp) * t.Lv_BaseUA / area;

    for (const std::int16_t whole : {0, 1}) {
        in.WholeBuilding = whole;
        for (const std::int16_t gains : {0, 2}) {
            in.GainFlags = gains;
            const DimEffektData out = CalcDesignPower(ctx, in);
            const double unit = whole ? area / 1000 : 1;  // kW for the building, W/m² of floor
            const std::string at = std::to_string(int(area)) + " m², " + (whole ? "kW" : "W/m²") +
                                   (gains ? ", ground gain" : "");
            EXPECT_FLOAT_EQ(out.DutShown[0], float(DUT)) << at;
            EXPECT_NEAR(out.BuildingPower[2] / (buildingWm2 * unit), 1.0, 1e-5) << at << ": " << out.BuildingPower[2];
            const double net = buildingWm2 - (gains ? groundWm2 : 0);
            EXPECT_NEAR(out.BuildingPower[0] / (net * unit), 1.0, 1e-5) << at;
            // The coil of each day part, with no recovery or fan heat counted before it.
            for (int p = 1; p <= 2; ++p) {
                const double q = std::max(t.Lv_AirFlowCase(d, 1, a), t.Lv_AirFlowCase(d, 2, a));  // l/s per m²
                const double Ts = t.Lv_SupplyAirTemp(d, p, a);
                const double low = h.Kr_LowLimit(d);
                const double start = EUT <= low ? low : EUT;
                const double pre = EUT <= low ? (low - EUT) * q * 1.2156 : 0;
                const double coil = pre + (Ts - start) * q * 1.2156;
                EXPECT_NEAR(out.CoilPower[p - 1], coil * unit, 1e-4 * std::max(1.0, std::fabs(coil * unit))) << at << " " << p;
                EXPECT_NEAR(out.AirFlow[p - 1], whole ? q * area : q, 1e-4 * q * area) << at;
                EXPECT_NEAR(out.TotalPower[p - 1], out.CoilPower[p - 1] + out.BuildingPower[p - 1], 1e-4) << at;
            }
        }
    }
    // For the record: the office's design power.
    in.WholeBuilding = 0;
    in.GainFlags = 0;
    const DimEffektData perM2 = CalcDesignPower(ctx, in);
    std::printf("%g m²: DUT %g °C, building %.4f W/m² (hand %.4f), coil %.4f W/m², UA %.2f W/K, leakage %.2f W/K\n",
                area, DUT, perM2.BuildingPower[2], buildingWm2, perM2.CoilPower[1], ua, leak);
}

// A run reads the project and writes nothing into it: the project file written after the run holds
// the same bytes as the one written before it.
TEST_P(OfficeAtArea, ARunLeavesTheProjectAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("office.kr7"));
    ASSERT_TRUE(r.write(path));
    const QByteArray before = bytesOf(path);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(r.run().complete);
    // Again with the weekday/holiday split of the loads and of the system, whose copies the run makes
    // for itself.
    for (const auto split : {&ProjectBuilding::USERDAY, &ProjectBuilding::HVACDAY}) {
        r.project.kr.*split = 1;
        ASSERT_TRUE(r.write(path));
        const QByteArray splitBefore = bytesOf(path);
        r.run();
        ASSERT_TRUE(r.write(path));
        EXPECT_EQ(bytesOf(path), splitBefore) << area;
        r.project.kr.*split = 0;
    }
    ASSERT_TRUE(r.write(path));
    EXPECT_EQ(bytesOf(path), before) << area;
}

// The holiday's cases are those of its own inputs, whatever the weekday before it left in the tables:
// each day type starts its steps from the start values. The office runs a holiday of its own system
// (night set-back to 14 °C, or an exhaust-air system) once after the office's own weekday and once after
// a weekday that is the holiday itself.
TEST_P(OfficeAtArea, TheHolidayDoesNotDependOnTheWeekdayBeforeIt)
{
    struct Holiday {
        const char* name;
        void (*make)(ProjectHvac&);
    };
    const Holiday holidays[] = {
        {"set-back", [](ProjectHvac& h) { h.Lv_MinTillatenTemp(2, 1) = 16, h.Lv_MinTillatenTemp(2, 2) = 14; }},
        {"exhaust air", [](ProjectHvac& h) { h.Kr_Systemval(2) = 4; }},
    };
    const ProjectModel office = r.project;
    for (const Holiday& holiday : holidays) {
        Array<float, 3> indoor[2];
        Array<float, 4> cases[2];
        for (const bool weekdayIsHoliday : {false, true}) {
            r.project = office;
            r.project.kr.HVACDAY = 1;
            ProjectHvac& h = r.project.hvac;
            CopySystemDayType(h, 2, 1);
            CopyDayTypeSettings(h, 1, 2);
            holiday.make(h);
            if (weekdayIsHoliday) {
                CopySystemDayType(h, 1, 2);
                CopyDayTypeSettings(h, 2, 1);
            }
            ASSERT_TRUE(r.run().complete) << holiday.name;
            indoor[weekdayIsHoliday] = r.tables.Lv_InDoorTempCase;
            cases[weekdayIsHoliday] = r.tables.Lv_DayCase;
        }
        // The two weekdays differ, the two holidays do not.
        bool weekdaysDiffer = false;
        for (int c = -100; c <= 100; ++c)
            for (int plane = -2; plane <= 2; ++plane) {
                weekdaysDiffer = weekdaysDiffer || indoor[0](1, plane, c) != indoor[1](1, plane, c);
                ASSERT_EQ(indoor[0](2, plane, c), indoor[1](2, plane, c)) << holiday.name << " class " << c;
            }
        EXPECT_TRUE(weekdaysDiffer) << holiday.name;
        for (int q = 0; q <= 3; ++q)
            for (int j = 1; j <= 2; ++j)
                for (int c = -100; c <= 100; ++c)
                    ASSERT_EQ(cases[0](2, q, j, c), cases[1](2, q, j, c)) << holiday.name << " " << q << " " << j << " " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(SixHundredAndTwentyFourHundred, OfficeAtArea, ::testing::Values(1.0, 4.0));

}  // namespace
}  // namespace kr7
