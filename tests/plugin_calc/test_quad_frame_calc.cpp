#include "engine/EMathError.h"
#include "plugins/quad_frame/_calculate.h"

#include <gtest/gtest.h>

namespace {

TEST(RectangularLoopInductance, ReferenceLoops)
{
    struct Case {
        long double a, b, d, mu;
        double exact, shown;
    };
    const Case cases[] = {
        {100, 50, 1, 1, 0.26270, 0.263},
        {100, 100, 2, 1, 0.32649, 0.327},
    };
    for (const auto& c : cases) {
        const long double L = RectangularLoopInductance(c.a, c.b, c.d, c.mu);
        EXPECT_NEAR(static_cast<double>(L), c.exact, 5e-6);
        EXPECT_NEAR(static_cast<double>(RoundUpToThousandths(L)), c.shown, 1e-12);
    }
}

TEST(RoundUpToThousandths, MovesOnlyValuesBetweenMultiples)
{
    const long double cases[][2] = {
        {0.263L, 0.263L}, {0.2631L, 0.264L}, {0.26201L, 0.263L}, {5, 5}, {0, 0}, {-0.0015L, -0.001L}, {2147483.0L, 2147483.0L},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(RoundUpToThousandths(c[0])), static_cast<double>(c[1]), 1e-12)
            << static_cast<double>(c[0]);
    EXPECT_NEAR(static_cast<double>(RoundUpToThousandths(263 / 1000.0L)), 0.263, 1e-12);
}

TEST(RectangularLoopInductance, FaultsRaise)
{
    EXPECT_THROW(RectangularLoopInductance(0, 50, 1, 1), EMathError);
    EXPECT_THROW(RectangularLoopInductance(100, 50, 0, 1), EMathError);
    EXPECT_THROW(RectangularLoopInductance(-100, 50, 1, 1), EMathError);
    EXPECT_THROW(RoundUpToThousandths(3e6L), EMathError);
}

} // namespace
