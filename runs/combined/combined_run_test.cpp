#include "runs/combined/combined_run.h"

#include "core/base/texts.h"
#include "model/heatproduction/primar_energi.h"

#include <gtest/gtest.h>

#include <map>

namespace kr7::combined {
namespace {

class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("<%1>").arg(n); }
};

// A zone file: radiator energy and power per m², hot-water energy in a month cell, air flows, area and
// the units' heat.
struct FakeFile {
    float energy = 0;
    float power = 0;
    float month = 0;
    float flow = 0;
    float area = 0;
    float unitHeat = 0;
    double stamp = 260504100000.0;
};

struct Zones {
    NumberTexts texts;
    zonelist::ZoneList list;
    std::map<QString, FakeFile> files;
    int calls = 0;

    ZoneCalculator calculator()
    {
        return [this](const QString& path, QString& error) -> std::optional<ZoneFigures> {
            ++calls;
            const auto f = files.find(path);
            if (f == files.end()) {
                error = QStringLiteral("missing");
                return std::nullopt;
            }
            ZoneFigures z;
            z.results = std::make_shared<CalcResultSets>(&texts);
            z.results->CalcResult.HeatRad()->setEne(1, f->second.energy);
            z.results->CalcResult.HeatRad()->setMaxeff(1, f->second.power);
            z.results->MonthResults(1, 3).HotWater()->setEne(1, f->second.month);
            z.heat = std::make_shared<Primärenergi>();
            z.heat->setEnergy(0, 0, 1, 1, f->second.unitHeat);
            z.airFlows = {f->second.flow, 2 * f->second.flow, 0, 0};
            z.dvutFlow = 1.5f * f->second.flow;
            z.area = f->second.area;
            z.changeStamp = f->second.stamp;
            return z;
        };
    }
    void zone(int t, int a, const QString& file) { list.Kr_BatchFiler(t, a).Filname = file; }
    CombinedOutcome run() { return RunCombined(list, calculator(), texts, QStringLiteral("stamp")); }
};

TEST(CombinedRun, AreaZonesOfSixtyAndFortyPercentWeighTheirFiguresAndGiveTheZoneAreas)
{
    Zones z;
    z.list.Kr_ZonAntalTime = 1;
    z.list.Kr_ZonAntalArea = 2;
    z.list.Kr_BatchFiler(0, 0).TotArea = 1000;
    z.list.Kr_BatchFiler(0, 1).Area = 60;
    z.list.Kr_BatchFiler(0, 2).Area = 40;
    z.zone(1, 1, QStringLiteral("a.kr7"));
    z.zone(1, 2, QStringLiteral("b.kr7"));
    z.files[QStringLiteral("a.kr7")] = {100, 10, 5, 1, 600, 1000, 999999999999.0};
    z.files[QStringLiteral("b.kr7")] = {50, 20, 10, 2, 400, 3000};
    const CombinedOutcome out = z.run();
    ASSERT_TRUE(out.complete) << out.message.toStdString();
    EXPECT_FLOAT_EQ(out.results->CalcResult.HeatRad()->Ene(1), 0.6f * 100 + 0.4f * 50);
    // Area zones sum their powers by area too.
    EXPECT_FLOAT_EQ(out.results->CalcResult.HeatRad()->Maxeff(1), 0.6f * 10 + 0.4f * 20);
    EXPECT_FLOAT_EQ(out.results->MonthResults(1, 3).HotWater()->Ene(1), 0.6f * 5 + 0.4f * 10);
    EXPECT_FLOAT_EQ(out.ZoneAreas(1), 600);
    EXPECT_FLOAT_EQ(out.ZoneAreas(2), 400);
    EXPECT_FLOAT_EQ(out.ZoneAreas(0), 1000);
    EXPECT_FLOAT_EQ(out.AreaSum, 1000);
    EXPECT_FLOAT_EQ(out.airFlows[1], 0.6f * 2 + 0.4f * 4);
    // The flows at DVUT by the same shares of the floor, l/s per m² of the building's floor.
    EXPECT_FLOAT_EQ(out.dvutFlow, 0.6f * 1.5f + 0.4f * 3);
    // The heat-production energies are Wh per m² of each file's floor: they weigh by the area shares
    // like the results, 0.6 × 1000 + 0.4 × 3000 Wh/m² of the building's floor.
    EXPECT_FLOAT_EQ(out.heat->Energy(0, 0, 1, 1), 1800);
    EXPECT_EQ(z.list.Kr_BatchFiler(1, 1).FileId, QStringLiteral("<2470>"));
    EXPECT_EQ(z.list.Kr_BatchFiler(1, 2).FileId, QStringLiteral(" 260504100000"));
    // One calculation per zone file.
    EXPECT_EQ(z.calls, 2);
}

// Two area zones that keep their files' own floors, 600 and 1800 m² of a 2400 m² building, bought
// 1000 and 3000 Wh/m² of their floors: 0.6 + 5.4 = 6.0 MWh for the building, 2500 Wh per m² of its floor.
TEST(CombinedRun, TheHeatProductionEnergyOfAreaZonesIsTheBuildingsPerSquareMetreOfItsFloor)
{
    Zones z;
    z.list.Kr_ZonAntalTime = 1;
    z.list.Kr_ZonAntalArea = 2;
    z.list.Kr_BatchFiler(0, 0).TotArea = 2400;
    z.list.Kr_BatchFiler(0, 1).Area = 100;
    z.list.Kr_BatchFiler(0, 2).Area = 100;
    z.zone(1, 1, QStringLiteral("small.kr7"));
    z.zone(1, 2, QStringLiteral("large.kr7"));
    z.files[QStringLiteral("small.kr7")] = {100, 10, 0, 1, 600, 1000};
    z.files[QStringLiteral("large.kr7")] = {50, 20, 0, 2, 1800, 3000};
    const CombinedOutcome out = z.run();
    ASSERT_TRUE(out.complete) << out.message.toStdString();
    EXPECT_FLOAT_EQ(out.AreaSum, 2400);
    const double perM2 = out.heat->Energy(0, 0, 1, 1);
    EXPECT_NEAR(perM2 / 2500.0, 1.0, 1e-6);
    EXPECT_NEAR(perM2 * out.AreaSum / 1000.0 / (600 + 5400), 1.0, 1e-6);  // kWh of the building
    // The results weigh alike: 0.25 × 100 + 0.75 × 50 Wh/m².
    EXPECT_FLOAT_EQ(out.results->CalcResult.HeatRad()->Ene(1), 62.5f);
}

TEST(CombinedRun, TimeZonesWeighEnergiesByTheirDaysAndTakeTheLargerPower)
{
    Zones z;
    z.list.Kr_ZonAntalTime = 2;
    z.list.Kr_ZonAntalArea = 1;
    z.list.Kr_BatchFiler(1, 0).Time = 5;
    z.list.Kr_BatchFiler(2, 0).Time = 2;
    z.zone(1, 1, QStringLiteral("week.kr7"));
    z.zone(2, 1, QStringLiteral("weekend.kr7"));
    z.files[QStringLiteral("week.kr7")] = {70, 30, 0, 1, 500, 700};
    z.files[QStringLiteral("weekend.kr7")] = {140, 12, 0, 3, 500, 1400};
    const CombinedOutcome out = z.run();
    ASSERT_TRUE(out.complete);
    EXPECT_FLOAT_EQ(out.results->CalcResult.HeatRad()->Ene(1), 70.0f * 5 / 7 + 140.0f * 2 / 7);
    EXPECT_FLOAT_EQ(out.results->CalcResult.HeatRad()->Maxeff(1), 30);
    EXPECT_FLOAT_EQ(out.heat->Energy(0, 0, 1, 1), 700.0f * 5 / 7 + 1400.0f * 2 / 7);
    EXPECT_FLOAT_EQ(out.airFlows[0], 1.0f * 5 / 7 + 3.0f * 2 / 7);
    EXPECT_FLOAT_EQ(out.dvutFlow, 1.5f * 5 / 7 + 4.5f * 2 / 7);
    // One area zone: the areas are not touched, the file keeps its own floor area.
    EXPECT_FLOAT_EQ(out.AreaSum, 0);
    EXPECT_FLOAT_EQ(out.lastFileArea, 500);

    // A time zone of no share leaves the result as it was, its powers included.
    z.list.Kr_BatchFiler(2, 0).Time = 0;
    z.files[QStringLiteral("weekend.kr7")].power = 99;
    const CombinedOutcome zero = z.run();
    EXPECT_FLOAT_EQ(zero.results->CalcResult.HeatRad()->Maxeff(1), 30);
    EXPECT_FLOAT_EQ(zero.results->CalcResult.HeatRad()->Ene(1), 50);
}

// A time zone whose share is of neither kind the setup window offers (a zone list file may hold any
// number there) counts nowhere, as the time check counts it: not in the results and not in the air
// flows or the heat production either, so that the combined figures stay of one building.
TEST(CombinedRun, ATimeZoneOfAnUnknownKindCountsNowhere)
{
    Zones z;
    z.list.Kr_ZonAntalTime = 2;
    z.list.Kr_ZonAntalArea = 1;
    z.list.Kr_BatchFiler(1, 0).Time = 7;
    z.list.Kr_BatchFiler(2, 0).Time = 50;
    z.list.Kr_BatchFiler(2, 0).TimeSort = 2;
    z.zone(1, 1, QStringLiteral("week.kr7"));
    z.zone(2, 1, QStringLiteral("other.kr7"));
    z.files[QStringLiteral("week.kr7")] = {70, 30, 0, 1, 500, 700};
    z.files[QStringLiteral("other.kr7")] = {140, 12, 0, 3, 500, 1400};
    const CombinedOutcome out = z.run();
    ASSERT_TRUE(out.complete) << out.message.toStdString();
    EXPECT_FLOAT_EQ(out.results->CalcResult.HeatRad()->Ene(1), 70);
    EXPECT_FLOAT_EQ(out.airFlows[0], 1);
    EXPECT_FLOAT_EQ(out.airFlows[1], 2);
    EXPECT_FLOAT_EQ(out.dvutFlow, 1.5f);
    EXPECT_FLOAT_EQ(out.heat->Energy(0, 0, 1, 1), 700);
}

TEST(CombinedRun, AnAreaZoneOfAHundredPercentKeepsItsFilesFloorArea)
{
    Zones z;
    z.list.Kr_ZonAntalTime = 1;
    z.list.Kr_ZonAntalArea = 2;
    z.list.Kr_BatchFiler(0, 0).TotArea = 1000;
    z.list.Kr_BatchFiler(0, 1).Area = 100;
    z.list.Kr_BatchFiler(0, 2).Area = 100;
    z.list.Kr_BatchFiler(0, 1).TotArea = 300;
    z.list.Kr_BatchFiler(0, 2).TotArea = 700;
    z.zone(1, 1, QStringLiteral("a"));
    z.zone(1, 2, QStringLiteral("b"));
    z.files[QStringLiteral("a")] = {10, 0, 0, 0, 300, 0};
    z.files[QStringLiteral("b")] = {20, 0, 0, 0, 700, 0};
    const CombinedOutcome out = z.run();
    ASSERT_TRUE(out.complete);
    EXPECT_FLOAT_EQ(out.results->CalcResult.HeatRad()->Ene(1), 0.3f * 10 + 0.7f * 20);
    EXPECT_FLOAT_EQ(out.ZoneAreas(2), 700);
    EXPECT_FLOAT_EQ(out.AreaSum, 1000);
    // Areas in m² are shares of the total.
    const zonelist::AreaShare m2 = [&] {
        z.list.Kr_BatchFiler(0, 1).AreaSort = 1;
        z.list.Kr_BatchFiler(0, 1).Area = 250;
        return zonelist::AreaFactor(z.list, 1, 300);
    }();
    EXPECT_DOUBLE_EQ(m2.factor, 0.25);
    EXPECT_FLOAT_EQ(m2.zoneArea, 250);
}

TEST(CombinedRun, AZoneFileThatCannotBeCalculatedStopsTheRunWithNoCombinedResult)
{
    Zones z;
    z.list.Kr_ZonAntalTime = 2;
    z.list.Kr_ZonAntalArea = 1;
    z.list.Kr_BatchFiler(1, 0).Time = 5;
    z.list.Kr_BatchFiler(2, 0).Time = 2;
    z.zone(1, 1, QStringLiteral("there.kr7"));
    z.zone(2, 1, QStringLiteral("gone.kr7"));
    z.files[QStringLiteral("there.kr7")] = {70, 30, 0, 1, 500, 700};
    const CombinedOutcome out = z.run();
    EXPECT_FALSE(out.complete);
    EXPECT_EQ(out.results, nullptr);
    EXPECT_TRUE(out.message.contains(QStringLiteral("gone.kr7")));

    // Several area zones without a total area cannot be shared out.
    Zones area;
    area.list.Kr_ZonAntalTime = 1;
    area.list.Kr_ZonAntalArea = 2;
    const CombinedOutcome none = area.run();
    EXPECT_FALSE(none.complete);
    EXPECT_EQ(none.message, QStringLiteral("<6601>"));
    EXPECT_EQ(area.calls, 0);
}

TEST(CombinedRun, TheStampNamesTheUserAndTheTime)
{
    NumberTexts texts;
    EXPECT_EQ(RunStamp(texts, 42, QDateTime(QDate(2026, 5, 4), QTime(9, 8, 7))),
              QStringLiteral("<3236>00042:20260504-090807"));
    EXPECT_EQ(RunStamp(texts, 17, QDateTime(QDate(2016, 3, 14), QTime(9, 30, 5))),
              QStringLiteral("<3236>00017:20160314-093005"));
}

}  // namespace
}  // namespace kr7::combined
