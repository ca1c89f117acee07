// A case of the case heat balance for the tests of its stages: one CaseCall on run tables of its own, the
// class at 0 °C, the day part, day type 1 and a weight of 100 hours in both day parts.
#pragma once

#include "engine/case_balance/case_call.h"
#include "engine/driver/calc_rig_test.h"

#include "model/heatproduction/heat_class_tables.h"
#include "model/heatproduction/primar_energi.h"

#include <gtest/gtest.h>

namespace kr7::casebalance {

class CaseStageTest : public ::testing::Test {
protected:
    static constexpr std::int16_t u = 1;
    static constexpr std::int16_t t = 0;

    CalcRig<NumberTexts> rig;
    Primärenergi model;
    HeatClassTables heat;
    CaseCall cc{rig.ctx, model, heat};

    RunTables& T() { return rig.tables; }
    ProjectHvac& hvac() { return rig.project.hvac; }
    ResultatClass& R() { return rig.results.CalcResult; }

    void SetUp() override
    {
        rig.ctx.USERDAY_I = u;
        cc.FtempI = t;
        cc.Tout = 0;
        dayPart(1);
        T().Kv_UseHours(1, t) = 100;
        T().Kv_UseHours(2, t) = 100;
        rig.project.building.Kr_Totalyta = 1000;
    }

    void dayPart(std::int16_t d) { cc.Dag_ = d; }
    std::int16_t d() const { return cc.Dag_; }

    // Heat-recovery options and data by the index the stages use (options 0..9, data 0..19).
    void hxFlag(int k, float v) { hvac().Kr_VerkningsgradVariUse(u, k + 1) = v; }
    void hxData(int k, float v) { hvac().Kr_VerkningsgradVariabel(u, k % 2, k / 2 + 1) = v; }
};

}  // namespace kr7::casebalance
