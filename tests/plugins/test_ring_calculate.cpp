/*
 * Checks the arithmetic of the ring plug-in without a window or a host. Two tables of inputs go
 * through CalcRingPermeability, one with the expected whole permeabilities and one whose rows must
 * throw EMathError, and RingInductanceFactor is checked by itself. The ratio D1 / D2 picks the
 * formula, and fractions are rounded up.
 */
#include "engine/EMathError.h"
#include "plugins/toroid_gauge/_calculate.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Rows are filled by position, with the inner diameter D2 before the outer D1. The refused cases
// set mu to 0 but do not compare it.
struct RingCase {
    long double L, N, h, D2, D1;
    int32_t mu;
    const char* why;
};

TEST(RingPermeability, Examples)
{
    const RingCase cases[] = {
        {10, 10, 10, 10, 20, 73, "ratio 2, toroid formula: 72.13 rounds up"},
        {10, 10, 10, 10, 15, 125, "ratio 1.5, thin-ring formula: an exact 125 stays"},
        // At the switch the logarithm is taken: ln 1.75 gives 89.35, the thin-ring form 91.67.
        {10, 10, 10, 10, 17.5L, 90, "ratio 1.75 exactly takes the toroid formula"},
        {10, 10, 10, 10, 17.4999L, 92, "just below 1.75 the thin-ring formula"},
        {0, 10, 10, 10, 20, 0, "no inductance, no permeability"},
        {10, 2.5L, 10, 10, 15, 2000, "a turn count need not be whole"},
    };
    for (const RingCase& c : cases)
        EXPECT_EQ(CalcRingPermeability(c.L, c.N, c.h, c.D2, c.D1), c.mu) << c.why;
}

TEST(RingPermeability, BadInputsAreRefused)
{
    const RingCase cases[] = {
        {10, 0, 10, 10, 20, 0, "N = 0"},
        {10, 10, 0, 10, 20, 0, "h = 0"},
        {10, 10, 10, 0, 20, 0, "D2 = 0"},
        {10, 10, 10, 10, 10, 0, "D1 = D2"},
        // Ratio 0.5 < 1.75: the thin-ring formula with D1 - D2 < 0 gives -75, no permeability.
        {10, 10, 10, 20, 10, 0, "swapped diameters"},
        {1e12L, 1, 1, 10, 20, 0, "above the 32-bit range"},
        {-1e12L, 1, 1, 10, 20, 0, "below the 32-bit range"},
        {std::numeric_limits<long double>::max(), 1e-3L, 1e-3L, 10, 20, 0, "overflow"},
    };
    for (const RingCase& c : cases)
        EXPECT_THROW(CalcRingPermeability(c.L, c.N, c.h, c.D2, c.D1), EMathError) << c.why;
}

// The factor is 1000 * L / N²: 1000 * 10 / 100 = 100, and L = 1 with N = 3 gives 1000 / 9.
TEST(RingPermeability, InductanceFactor)
{
    EXPECT_DOUBLE_EQ(static_cast<double>(RingInductanceFactor(10, 10)), 100.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(RingInductanceFactor(1, 3)), 1000.0 / 9.0);
    EXPECT_THROW(RingInductanceFactor(10, 0), EMathError);
}

} // namespace
