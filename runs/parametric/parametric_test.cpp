#include "runs/parametric/parametric.h"

#include "engine/driver/run_tables.h"
#include "model/project/project_model.h"

#include <gtest/gtest.h>

namespace kr7::parametric {
namespace {

// Facade d's values all hold 10 d + something, so a move shows which facade went where.
ProjectModel Marked()
{
    ProjectModel p;
    for (int d = 0; d <= 3; ++d) {
        for (int k = 0; k <= 3; ++k) {
            p.building.Kr_Wall(d, k) = float(10 * d + k);
            p.building.Kr_Window(d, k) = float(100 + 10 * d + k);
        }
        p.building.Kr_PortArea(d) = float(d);
        p.building.Kr_PortUVal(d) = float(d) + 0.5f;
        p.building.Kr_PortFlag(d) = std::int16_t(d);
        p.building.Bl_Avskuggning(d) = std::int16_t(7 + d);
    }
    return p;
}

bool SameFacades(const envelope::BuildingValues& a, const envelope::BuildingValues& b)
{
    return a.Kr_Wall == b.Kr_Wall && a.Kr_Window == b.Kr_Window && a.Kr_PortArea == b.Kr_PortArea &&
           a.Kr_PortUVal == b.Kr_PortUVal && a.Kr_PortFlag == b.Kr_PortFlag && a.Bl_Avskuggning == b.Bl_Avskuggning;
}

int WhichFacade(const ProjectModel& p, int d) { return int(p.building.Kr_Wall(d, 0)) / 10; }

TEST(Parametric, AnglesTurnTheBuildingInQuarterTurnsAndKeepTheRemainder)
{
    const struct {
        float angle;
        int turns;
        float orientation;
    } cases[] = {{-90, 3, 0}, {45, 0, 45}, {45.5f, 1, -44.5f}, {330, 0, 330}, {360, 0, 0}, {120, 1, 30}, {180, 2, 0},
                 // 1e12 is 999 999 995 904 as a Single, 144 degrees past whole turns; -1e12 is 216.
                 {1e12f, 2, -36}, {-1e12f, 2, 36}, {725.5f, 0, 5.5f}};
    for (const auto& c : cases) {
        const Turn t = TurnOf(c.angle);
        EXPECT_EQ(t.quarterTurns, c.turns) << c.angle;
        EXPECT_FLOAT_EQ(t.orientation, c.orientation) << c.angle;
    }
    // One quarter turn: new facade 0 is old 1, 1 old 3, 2 old 0, 3 old 2; the blocks move whole.
    ProjectModel p = Marked();
    TurnFacades(p.building, 1);
    EXPECT_EQ(WhichFacade(p, 0), 1);
    EXPECT_EQ(WhichFacade(p, 1), 3);
    EXPECT_EQ(WhichFacade(p, 2), 0);
    EXPECT_EQ(WhichFacade(p, 3), 2);
    EXPECT_FLOAT_EQ(p.building.Kr_Window(1, 2), 132);
    EXPECT_EQ(p.building.Kr_PortFlag(1), 3);
    EXPECT_FLOAT_EQ(p.building.Kr_PortUVal(2), 0.5f);
    // Shading values never move.
    EXPECT_EQ(p.building.Bl_Avskuggning(0), 7);
    // Three turns equal one done three times; four bring it back.
    ProjectModel q = Marked();
    TurnFacades(q.building, 3);
    TurnFacades(q.building, 1);
    EXPECT_TRUE(SameFacades(q.building, Marked().building));
    TurnFacades(q.building, 4);
    EXPECT_TRUE(SameFacades(q.building, Marked().building));

    // A step of -90 on a copy: three turns from the state before the run and the orientation 0.
    ProjectModel copy = Marked();
    ParamCorrections c;
    ApplyStep(copy, c, Angle, -90, 1);
    ProjectModel expected = Marked();
    TurnFacades(expected.building, 3);
    EXPECT_TRUE(SameFacades(copy.building, expected.building));
    EXPECT_FLOAT_EQ(copy.envelope.omgivning.ByggnadsVinkel, 0);
}

TEST(Parametric, StepsSetTheirFactorsAndTheFlowStudyItsSelection)
{
    ProjectModel p;
    ParamCorrections c;
    ApplyStep(p, c, UValue, 0, 1);
    EXPECT_FLOAT_EQ(c.ParamUFactor, 0.00001f);
    ApplyStep(p, c, UValue, 200000, 1);
    EXPECT_FLOAT_EQ(c.ParamUFactor, 100000);
    ApplyStep(p, c, SolarCorrection, 1.5f, 1);
    ApplyStep(p, c, GainCorrection, 0.5f, 1);
    p.hvac.Bl_UserFlowSel(2) = 3;
    ApplyStep(p, c, FlowCorrection, 2, 2);
    EXPECT_EQ(p.hvac.Bl_UserFlowSel(2), 1);
    RunKeep keep;
    c.applyTo(keep);
    EXPECT_EQ(keep.Pl_ParamStudy, 1);
    EXPECT_FLOAT_EQ(keep.Pv_ParamFactorUA, 100000);
    EXPECT_FLOAT_EQ(keep.ParamSolarFactor, 1.5f);
    EXPECT_FLOAT_EQ(keep.ParamGainFactor, 0.5f);
    EXPECT_EQ(keep.Pl_FlowScale, 1);
    EXPECT_FLOAT_EQ(keep.Pv_FlowScale, 2);
    c.ResetParametricCorrections();
    EXPECT_FLOAT_EQ(c.ParamUFactor, 1);
    EXPECT_FALSE(c.flowStudy);
}

TEST(Parametric, RangesTablesAndLabels)
{
    EXPECT_EQ(StepValues(0, 10, 1).size(), 11u);
    EXPECT_TRUE(StepValues(0, 10, 0).empty());
    EXPECT_TRUE(StepValues(5, 1, 1).empty());
    EXPECT_EQ(TableRows(5, 1, 1), 1);
    // The maximum is reached whatever the rounding of the steps: added up in single precision, ten
    // steps of 0.1 give 1.0000001 and four of 0.2 from 0.6 give 1.4000001, which lost the last case.
    const std::vector<float> tenths = StepValues(0, 1, 0.1f);
    ASSERT_EQ(tenths.size(), 11u);
    EXPECT_EQ(tenths.back(), 1.0f);
    EXPECT_EQ(tenths[3], 0.3f);
    EXPECT_EQ(StepCount(0, 1, 0.1f), 11);
    const std::vector<float> factors = StepValues(0.6f, 1.4f, 0.2f);
    ASSERT_EQ(factors.size(), 5u);
    EXPECT_EQ(factors.back(), 1.4f);
    EXPECT_EQ(StepValueText(factors.back()), QStringLiteral(" 1.4"));
    EXPECT_EQ(TableRows(0.6f, 1.4f, 0.2f), 5);
    // A maximum between two steps is not a step.
    EXPECT_EQ(StepValues(0, 1.05f, 0.1f).size(), 11u);
    EXPECT_EQ(StepCount(0, 10, 0), 0);

    // A range beyond the step counter, or a step too small to move the value on, ends the enumeration
    // instead of running out of memory or on for ever.
    const struct {
        float minimum, maximum, step;
        int count;
        std::size_t values;
    } limits[] = {
        {1, 32767, 1, 32767, 32767},
        {1, 32768, 1, 32768, 32767},
        {0, 1e9f, 0.5f, 32768, 32767},
        {1e8f, 2e8f, 1, 32768, 1},  // 1e8 + 1 is 1e8 in single precision
        {1e12f, 1e12f, 1, 1, 1},    // one step, though the next does not move: the maximum is reached
    };
    for (const auto& l : limits) {
        EXPECT_EQ(StepCount(l.minimum, l.maximum, l.step), l.count) << l.maximum;
        EXPECT_EQ(StepValues(l.minimum, l.maximum, l.step).size(), l.values) << l.maximum;
    }

    EXPECT_EQ(StepValueText(0.5f), QStringLiteral(" .5"));
    EXPECT_EQ(StepValueText(-0.5f), QStringLiteral("-.5"));
    EXPECT_EQ(StepValueText(10), QStringLiteral(" 10"));
    EXPECT_EQ(StepValueText(0), QStringLiteral(" 0"));

    const BuildingTables t = MakeBuildingTables(0, 10, 1, 0);
    EXPECT_EQ(t.result.rows(), 12);
    EXPECT_EQ(t.result.columns(), 6);
    EXPECT_EQ(t.result.at(0, 0).toString(), QStringLiteral(" - "));
    EXPECT_EQ(t.result.at(0, 1).toString(), QStringLiteral("HeatBatt"));
    EXPECT_EQ(t.result.at(1, 0).toString(), QStringLiteral("  0 "));
    EXPECT_EQ(t.second.at(11, 0).toString(), QStringLiteral("  10 "));
    EXPECT_FALSE(t.second.at(0, 1).isValid());
    EXPECT_EQ(MakeBuildingTables(0, 1, 0.5f, 1).result.at(2, 0).toString(), QStringLiteral("  .5 "));

    // The sheet of 11 steps fills rows 4 to 14 of columns A and B.
    BuildingTables filled = MakeBuildingTables(0, 10, 1, 0);
    for (int i = 1; i <= 11; ++i)
        filled.result.at(i, 1) = 100.0 * i;
    const multirun::Cells cells = ExportCells(QStringLiteral("UVärde"), QStringLiteral("[-]"), 0, 10, 1, filled.result,
                                              {QStringLiteral("Värmebatteri")}, 600, QStringLiteral("[kWh/år]"));
    int lastRow = 0;
    for (const multirun::Cell& c : cells)
        lastRow = std::max(lastRow, c.row);
    EXPECT_EQ(lastRow, 14);
    EXPECT_TRUE(cells.front().bold);

    // The tables hold Wh per m² of floor; the sheet heads its column "[kWh/år]" and writes the year's kWh
    // of the whole building: 300 Wh/m² is 180 kWh on 600 m² and 720 kWh on 2400 m².
    for (const float area : {600.0f, 2400.0f}) {
        const multirun::Cells sheet = ExportCells(QStringLiteral("UVärde"), QStringLiteral("[-]"), 0, 10, 1, filled.result,
                                                    {QStringLiteral("Värmebatteri")}, area, QStringLiteral("[kWh/år]"));
        const auto cell = [&sheet](int row, int column) {
            for (const multirun::Cell& c : sheet)
                if (c.row == row && c.column == column)
                    return c.value;
            return QVariant();
        };
        EXPECT_EQ(cell(2, 2).toString(), QStringLiteral("[kWh/år]"));
        const double hand = 300.0 * area / 1000.0;
        EXPECT_NEAR(cell(6, 2).toDouble() / hand, 1.0, 1e-9) << area << " m²";
    }
    EXPECT_EQ(UnitOutputUse(4), 3);
}

// The sheet holds every series of the table under its own caption, and the step values as numbers.
TEST(ParametricSheet, EverySeriesUnderItsCaptionAndTheStepsAsNumbers)
{
    BuildingTables t = MakeBuildingTables(0, 1, 0.5f, 0);
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 5; ++k)
            t.result.at(i, k) = 1000.0 * i + k;  // Wh/m² of floor
    const QStringList captions{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                               QStringLiteral("e")};
    const multirun::Cells sheet = ExportCells(QStringLiteral("UVärde"), QStringLiteral("[-]"), 0, 1, 0.5f, t.result, captions, 600,
                                              QStringLiteral("[kWh/år]"));
    const auto cell = [&sheet](int row, int column) {
        for (const multirun::Cell& c : sheet)
            if (c.row == row && c.column == column)
                return c;
        return multirun::Cell{};
    };
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(cell(1, 1 + k).value.toString(), captions[k - 1]) << k;
        EXPECT_TRUE(cell(1, 1 + k).bold) << k;
        EXPECT_EQ(cell(2, 1 + k).value.toString(), QStringLiteral("[kWh/år]")) << k;
        // Step 0.5 (row 5): (2000 + k) Wh/m² on 600 m² is (2000 + k) × 0.6 kWh.
        EXPECT_NEAR(cell(5, 1 + k).value.toDouble() / ((2000.0 + k) * 0.6), 1.0, 1e-9) << k;
    }
    EXPECT_FALSE(cell(1, 7).value.isValid());
    // Column A: 0, 0.5 and 1 as numbers, not the labels " 0", " .5" and " 1".
    const double steps[] = {0, 0.5, 1};
    for (int i = 0; i < 3; ++i) {
        const QVariant v = cell(4 + i, 1).value;
        EXPECT_NE(v.typeId(), QMetaType::QString) << i;
        EXPECT_EQ(v.toDouble(), steps[i]) << i;
    }
    EXPECT_EQ(StepValueNumber(0.1f), 0.1);
    EXPECT_EQ(StepValueNumber(-2.5f), -2.5);
}

}  // namespace
}  // namespace kr7::parametric
