#include "engine/EMathError.h"
#include "plugins/zigzag_board/_calculate.h"

#include <gtest/gtest.h>

namespace {

TEST(CalcMeanderInductance, ReferenceCoil)
{
    TMeanderResult R;
    CalcMeanderInductance(5, R, 0.5L, 10, 2, 10);
    EXPECT_NEAR(static_cast<double>(R.L), 67.515, 1e-12);
    EXPECT_NEAR(static_cast<double>(R.s), 40, 1e-12);
}

// A zero dimension gives no inductance (the coil cannot be realized); a negative one is an error.
TEST(CalcMeanderInductance, ZeroAndNegativeDimensions)
{
    struct Case {
        int N;
        long double W, h, d, a;
    };
    const Case zero[] = {{0, 0.5L, 10, 2, 10}, {5, 0, 10, 2, 10}, {5, 0.5L, 0, 2, 10}, {5, 0.5L, 10, 0, 10},
                         {5, 0.5L, 10, 2, 0}};
    for (const auto& c : zero) {
        TMeanderResult R{-1, -1};
        CalcMeanderInductance(c.N, R, c.W, c.h, c.d, c.a);
        EXPECT_EQ(R.L, 0) << c.N << " " << static_cast<double>(c.W) << " " << static_cast<double>(c.h);
    }
    const Case negative[] = {{-5, 0.5L, 10, 2, 10}, {5, -0.5L, 10, 2, 10}, {5, 0.5L, -10, 2, 10},
                             {5, 0.5L, 10, -2, 10}, {5, 0.5L, 10, 2, -10}};
    for (const auto& c : negative) {
        TMeanderResult R;
        EXPECT_THROW(CalcMeanderInductance(c.N, R, c.W, c.h, c.d, c.a), EMathError);
    }
}

} // namespace
