#include "engine/EMathError.h"
#include "plugins/screen/_calculate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Ind = 10 µH, D = 10 mm, l = 20 mm, Ds = 20 mm, H = 40 mm.
TEST(CalcShieldedInductance, ReferenceCoilInBothShapes)
{
    struct Case {
        TScreenShape shape;
        double De, shielded, reduction;
        long double tolerance;
    };
    const Case cases[] = {
        {ssCylindrical, 20, 8.203125, 17.96875, 1e-15L},
        {ssRectangular, 24.1421, 8.7087, 12.913, 1e-4L},
    };
    for (const auto& c : cases) {
        const long double De = EffectiveScreenDiameter(20, c.shape);
        EXPECT_NEAR(static_cast<double>(De), c.De, static_cast<double>(c.tolerance));
        const long double Lp = CalcShieldedInductance(40, 20, De, 10, 10);
        EXPECT_NEAR(static_cast<double>(Lp), c.shielded, static_cast<double>(c.tolerance));
        EXPECT_NEAR(static_cast<double>(InductanceReduction(Lp, 10)), c.reduction, 1e-3);
    }
}

TEST(CalcShieldedInductance, ScreenTouchingTheCoil)
{
    EXPECT_TRUE(ScreenFitsCoil(20, 40, 20, 40));
    EXPECT_FALSE(ScreenFitsCoil(20.5L, 20, 20, 40));
    EXPECT_FALSE(ScreenFitsCoil(10, 40.5L, 20, 40));
    const long double Lp = CalcShieldedInductance(40, 40, 20, 20, 10);
    EXPECT_EQ(Lp, 0);
    EXPECT_EQ(InductanceReduction(Lp, 10), 100);
}

TEST(CalcShieldedInductance, ZeroScreenOrInductanceRaises)
{
    EXPECT_THROW(CalcShieldedInductance(40, 20, 0, 0, 10), EMathError);
    EXPECT_THROW(CalcShieldedInductance(0, 0, 20, 10, 10), EMathError);
    EXPECT_THROW(InductanceReduction(0, 0), EMathError);
}

} // namespace
