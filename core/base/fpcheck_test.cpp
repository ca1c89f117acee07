#include "core/base/fpcheck.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kr7;

namespace {
// volatile keeps the compiler from folding the faulty operations away.
volatile double zero = 0.0;
volatile double one = 1.0;
volatile double huge = 1e308;
volatile float hugeF = 3e38f;
}  // namespace

TEST(FloatingPointStage, CleanArithmeticRaisesNothing)
{
    FloatingPointStage stage(QStringLiteral("clean"));
    volatile double x = std::sqrt(one * 4.0) / 3.0;
    (void)x;
    EXPECT_NO_THROW(stage.check());
}

TEST(FloatingPointStage, FaultsBecomeTheProgramsErrors)
{
    {
        FloatingPointStage stage;
        volatile double x = one / zero;
        (void)x;
        EXPECT_THROW(stage.check(), DivisionByZeroError);
    }
    {
        FloatingPointStage stage;
        volatile double x = huge * 10.0;
        (void)x;
        EXPECT_THROW(stage.check(), OverflowError);
    }
    {
        FloatingPointStage stage;
        volatile float x = hugeF * 10.0f;  // Single overflow
        (void)x;
        EXPECT_THROW(stage.check(), OverflowError);
    }
    {
        FloatingPointStage stage(QStringLiteral("step 7"));
        volatile double x = zero / zero;  // invalid: the original reports it as an overflow
        (void)x;
        try {
            stage.check();
            ADD_FAILURE() << "no error";
        } catch (const OverflowError& e) {
            EXPECT_EQ(e.detail(), QStringLiteral("step 7"));
        }
    }
}

TEST(FloatingPointStage, StatusIsClearedAfterRaisingAndAtTheNextStage)
{
    volatile double x = one / zero;
    (void)x;
    EXPECT_THROW(raiseFloatingPointFaults(), DivisionByZeroError);
    EXPECT_NO_THROW(raiseFloatingPointFaults());
    x = one / zero;
    FloatingPointStage stage;  // a new stage starts clean
    EXPECT_NO_THROW(stage.check());
}

// A window's work in the middle of a run neither adds a fault to the calculation nor hides one.
TEST(FloatingPointPause, WhatAWindowMeetsIsDroppedAndTheCalculationsOwnStays)
{
    clearFloatingPointFaults();
    {
        const FloatingPointPause window;
        volatile double x = one / zero;
        (void)x;
    }
    EXPECT_NO_THROW(raiseFloatingPointFaults());

    volatile double y = huge * huge;
    (void)y;
    {
        const FloatingPointPause window;
        volatile double x = one / zero;
        (void)x;
    }
    EXPECT_THROW(raiseFloatingPointFaults(), OverflowError);
}
