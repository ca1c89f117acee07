// Cases side by side: the pool gives the figures of the same cases one after another, whatever the
// number of threads, stops on its cancel flag and hands back what each case said.
#include "engine/driver/case_pool.h"
#include "engine/driver/case_setup.h"

#include "engine/driver/office_rig_test.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr7 {
namespace {

struct Office : ::testing::Test, OfficeRig {
    void SetUp() override { makeOffice(); }

    CaseShared shared() const { return {climate, site, GS, texts}; }

    // Case i: the office with its facade and roof U-values scaled and its floor area varied.
    PoolCase variant(std::size_t i) const
    {
        PoolCase c;
        c.project = std::make_unique<ProjectModel>(project);
        auto& b = c.project->building;
        const float u = 0.6f + 0.2f * float(i % 4);
        for (int f = 0; f <= 3; ++f)
            b.Kr_Wall(f, 2) *= u;
        b.Kr_Roof(2) *= u;
        b.Kr_Totalyta *= 0.8f + 0.1f * float(i / 4);
        return c;
    }
};

// Every single quantity of the year result: the year and each month, energy and power.
std::vector<float> yearTable(const CalcResultSets& r)
{
    std::vector<float> out;
    for (int q = 0; q < ResultatClass::SingleCount; ++q) {
        const FysikalPtr& f = r.CalcResult.quantity(static_cast<ResultatClass::Quantity>(q));
        for (int m = 0; m <= 12; ++m) {
            out.push_back(f->Ene(m));
            out.push_back(f->Eff(m));
        }
    }
    return out;
}

TEST_F(Office, OneAndFourThreadsGiveTheFiguresOfOneCaseAfterAnother)
{
    constexpr std::size_t Cases = 6;
    const auto make = [this](std::size_t i) { return variant(i); };

    // Case by case, each on its own context, as the program calculates one project.
    std::vector<std::vector<float>> alone;
    for (std::size_t i = 0; i < Cases; ++i) {
        PoolCase c = variant(i);
        CalcResultSets results(&texts);
        RunTables runTables;
        RunKeep runKeep;
        testing::ScriptedPrompt own;
        CalcContext one(*c.project, climate, results, GS, runTables, runKeep, own, texts);
        UseCaseSteps(one, site);
        HeatModelRef heat = std::make_shared<Primärenergi>(c.project->heatProduction);
        const RunOutcome outcome = RunCalculation(heat, one);
        ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        ASSERT_GT(results.CalcResult.TotalHeat()->Ene(0), 0);
        ASSERT_TRUE(outcome.complete) << outcome.incomplete.join('|').toStdString();
        alone.push_back(yearTable(results));
    }
    EXPECT_NE(alone[0], alone[1]);

    for (const int threads : {1, 4}) {
        CasePool pool(shared(), threads);
        ASSERT_EQ(pool.threads(), threads);
        std::vector<int> told;
        pool.progress = [&told](int percent) { told.push_back(percent); };
        const PoolOutcome out = pool.run(Cases, make);
        ASSERT_EQ(out.cases.size(), Cases);
        EXPECT_FALSE(out.cancelled);
        for (std::size_t i = 0; i < Cases; ++i) {
            const CaseResult& r = out.cases[i];
            ASSERT_TRUE(r.ran) << i;
            EXPECT_TRUE(r.outcome.complete) << r.outcome.incomplete.join('|').toStdString();
            ASSERT_TRUE(r.results);
            EXPECT_EQ(yearTable(*r.results), alone[i]) << threads << " threads, case " << i;
        }
        // The progress only grows, and reaches the end.
        ASSERT_FALSE(told.empty());
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        EXPECT_EQ(told.back(), 100);
    }
    // A pool of the machine's own size has at least one thread.
    EXPECT_GE(CasePool(shared()).threads(), 1);
}

TEST_F(Office, ACancelStopsTheRunningCasesAndStartsNoOther)
{
    constexpr std::size_t Cases = 12;
    std::atomic<bool> cancel{false};
    CasePool pool(shared(), 4);
    pool.cancel = &cancel;
    // The cancel comes while the first cases are under way.
    pool.progress = [&cancel](int percent) {
        if (percent >= 2)
            cancel = true;
    };
    const PoolOutcome out = pool.run(Cases, [this](std::size_t i) { return variant(i); });
    EXPECT_TRUE(out.cancelled);
    EXPECT_FALSE(out.complete());
    int notStarted = 0, stopped = 0;
    for (const CaseResult& r : out.cases) {
        if (!r.ran) {
            ++notStarted;
            continue;
        }
        // A case the cancel reached says so and keeps no figures.
        if (r.outcome.cancelled) {
            ++stopped;
            EXPECT_FALSE(r.outcome.complete);
            EXPECT_EQ(r.results->CalcResult.TotalHeat()->Ene(0), 0);
        }
    }
    EXPECT_GT(notStarted, 0);
    // The case whose progress set the flag stopped at its next step.
    EXPECT_GT(stopped, 0);

    // A flag set before the start runs nothing.
    const PoolOutcome none = pool.run(3, [this](std::size_t i) { return variant(i); });
    EXPECT_TRUE(none.cancelled);
    for (const CaseResult& r : none.cases)
        EXPECT_FALSE(r.ran);
}

// Each case's messages come back with the case; shown afterwards, each text comes once.
TEST_F(Office, WhatTheCasesSaidIsShownOnceAfterThePool)
{
    CasePool pool(shared(), 4);
    pool.prepare = [](std::size_t i, CalcContext& ctx) {
        ctx.hooks.CalcSunFactors = [i, step = ctx.hooks.CalcSunFactors](CalcContext& c) {
            step(c);
            c.prompt.message(QStringLiteral("every case"));
            if (i == 2)
                c.prompt.message(QStringLiteral("case 2"), Buttons::Ok, Icon::Exclamation);
        };
    };
    // The caller keeps only what it reads of the tables: the rest may go.
    std::vector<float> flows(4, -1);
    pool.collect = [&flows](std::size_t i, const CalcContext& ctx, CaseResult& r) {
        flows[i] = ctx.tables.caseBalance.Lv_AverageFlows(0, 0, 0);
        r.project.reset();
    };
    const PoolOutcome out = pool.run(4, [this](std::size_t i) { return variant(i); });
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(out.cases[i].project);
        EXPECT_GE(flows[i], 0) << i;
        ASSERT_FALSE(out.cases[i].shown.empty()) << i;
        EXPECT_EQ(out.cases[i].shown.front().text, QStringLiteral("every case"));
    }
    testing::ScriptedPrompt shownTo;
    ShowRecorded(shownTo, out);
    EXPECT_EQ(shownTo.messages(), (QStringList{QStringLiteral("every case"), QStringLiteral("case 2")}));
    EXPECT_EQ(shownTo.shown()[1].icon, Icon::Exclamation);
}

// A question inside a case is answered by nobody: the answer that does nothing, and it is kept.
TEST(RecordingPromptTest, AnswersEveryQuestionWithTheAnswerThatDoesNothing)
{
    RecordingPrompt p;
    EXPECT_EQ(p.message(QStringLiteral("a"), Buttons::Ok), Answer::Ok);
    EXPECT_EQ(p.message(QStringLiteral("b"), Buttons::YesNo), Answer::No);
    EXPECT_EQ(p.message(QStringLiteral("c"), Buttons::YesNoCancel), Answer::Cancel);
    EXPECT_EQ(p.message(QStringLiteral("d"), Buttons::AbortRetryIgnore), Answer::Abort);
    EXPECT_FALSE(p.inputBox(QStringLiteral("e")));
    EXPECT_FALSE(p.openFile(FileChoice{QStringLiteral("f"), {}, {}, {}}));
    ASSERT_EQ(p.shown().size(), 6u);
    EXPECT_EQ(p.shown()[4].text, QStringLiteral("e"));
}

}  // namespace
}  // namespace kr7
