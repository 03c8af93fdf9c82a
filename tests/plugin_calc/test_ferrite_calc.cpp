#include "engine/EMathError.h"
#include "plugins/ferrite/Mathematics.h"
#include "plugins/ferrite/_calculate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PowerCase {
    long double base, exponent, expected;
};

TEST(RealPower, EverySignOfBaseAndExponent)
{
    const PowerCase cases[] = {
        {2, 3, 8},          {8, 1.0L / 3, 2},   {4, -0.5L, 0.5L}, {0, 2.5L, 0},  {0, 0, 1},
        {-3, 0, 1},         {-8, 1.0L / 3, -2}, {-2, 3, -8},      {-2, 2, 4},    {-2, -1, -0.5L},
        {-32, 1.0L / 5, -2}, {1e-3L, 1.0L / 3, 0.1L},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(RealPower(c.base, c.exponent)), static_cast<double>(c.expected), 1e-12)
            << static_cast<double>(c.base) << " ^ " << static_cast<double>(c.exponent);
}

TEST(RealPower, NoRealResultIsAnError)
{
    const PowerCase cases[] = {{0, -1, 0}, {-8, 0.5L, 0}, {-16, 0.25L, 0}, {10, 1e6L, 0}, {NAN, 1, 0}};
    for (const auto& c : cases)
        EXPECT_THROW(RealPower(c.base, c.exponent), EMathError) << static_cast<double>(c.base) << " ^ "
                                                                 << static_cast<double>(c.exponent);
}

TEST(FerriteShiftFactor, KnownShifts)
{
    EXPECT_NEAR(static_cast<double>(FerriteShiftFactor(0)), 0.995, 1e-15);
    EXPECT_NEAR(static_cast<double>(FerriteShiftFactor(0.5L)), 0.8757, 5e-5);
    EXPECT_NEAR(static_cast<double>(FerriteShiftFactor(0.9L)), -0.2728, 5e-5);
}

// L = 100 µH, l = 100 mm, d = 10 mm, µ = 400, x = 0, dk = 10 mm, dw = 0.5 mm, p = 1.
TEST(CalcFerriteRod, ReferenceRod)
{
    TFerriteRodResult R;
    CalcFerriteRod(R, 0, 1, 0.5L, 10, 400, 100, 10, 100);
    EXPECT_EQ(R.N, 23);
    EXPECT_EQ(R.Al, 194);
    EXPECT_NEAR(static_cast<double>(R.s), 11.5, 1e-12);
}

TEST(CalcFerriteRod, LargerPackingFactorLengthensTheWinding)
{
    TFerriteRodResult R1, R2;
    CalcFerriteRod(R1, 0, 1, 0.5L, 10, 400, 100, 10, 100);
    CalcFerriteRod(R2, 0, 1.5L, 0.5L, 10, 400, 100, 10, 100);
    EXPECT_GE(R2.N, R1.N);
    EXPECT_GT(R2.s, R1.s);
}

// Inputs that can never give a winding leave the result untouched, and end.
TEST(CalcFerriteRod, NoWindingLeavesResultUntouched)
{
    struct Case {
        const char* what;
        long double a, dw, mu, d, L, p = 1;
    };
    const Case cases[] = {
        {"shift beyond the rod", 0.9L, 0.5L, 400, 10, 100},
        {"zero permeability", 0, 0.5L, 0, 10, 100},
        {"zero rod diameter", 0, 0.5L, 400, 0, 100},
        {"negative permeability", 0, 0.5L, -400, 10, 100},
        // A wire this thin stays shorter than the rod all the way to the bound.
        {"inductance beyond the turns bound", 0, 1e-6L, 400, 10, 1e30L},
        // 361 turns of 0.5 mm: a winding of 180.5 mm on a rod of 100 mm.
        {"winding longer than the rod", 0, 0.5L, 400, 10, 10000},
        // 158 turns: 79 mm of wire side by side, 158 mm at the packing factor 2.
        {"winding longer than the rod at its packing", 0, 0.5L, 400, 10, 2000, 2},
        // 199 turns: 99.5 mm centred 30 mm off the rod's middle, 29.75 mm past its end.
        {"winding shifted past the rod's end", 0.6L, 0.5L, 400, 10, 3000},
        // 181 turns: 90.5 mm centred 5 mm off to the other side.
        {"winding shifted past the rod's other end", -0.1L, 0.5L, 400, 10, 3150},
    };
    for (const auto& c : cases) {
        TFerriteRodResult R{-1, -1, -1};
        CalcFerriteRod(R, c.a, c.p, c.dw, 10, c.mu, 100, c.d, c.L);
        EXPECT_EQ(R.N, -1) << c.what;
        EXPECT_EQ(R.Al, -1) << c.what;
        EXPECT_EQ(R.s, -1) << c.what;
    }
}

// The rod is the same seen from either end: a shift of x to one side or the other gives one coil.
// The first rows are the help's example (L = 100 µH, l = 100 mm, d = 10 mm, µ = 400, dk = 10 mm,
// dw = 0.5 mm) shifted; the last one's 180 turns reach the rod's end exactly, 90 mm from 5 mm off.
TEST(CalcFerriteRod, ShiftToEitherSideGivesTheSameCoil)
{
    struct Case {
        const char* what;
        long double x, L, N, Al, s;
    };
    const Case cases[] = {
        {"help's example shifted 5 mm", 5, 100, 23, 194, 11.5L},
        {"help's example shifted 10 mm", 10, 100, 23, 194, 11.5L},
        {"shift far to the other side", 25, 100, 25, 188, 12.5L},
        {"winding reaching the rod's end", 5, 3140, 180, 98, 90},
    };
    for (const Case& c : cases) {
        for (long double x : {c.x, -c.x}) {
            TFerriteRodResult R;
            CalcFerriteRod(R, 2 * x / 100, 1, 0.5L, 10, 400, 100, 10, c.L);
            EXPECT_EQ(R.N, c.N) << c.what << ", x " << static_cast<double>(x);
            EXPECT_EQ(R.Al, c.Al) << c.what << ", x " << static_cast<double>(x);
            EXPECT_NEAR(static_cast<double>(R.s), static_cast<double>(c.s), 1e-12)
                << c.what << ", x " << static_cast<double>(x);
        }
    }
}

// Windings that fill the rod exactly: 200 turns of 0.5 mm on 100 mm (199 turns give 3719.8 µH,
// 200 give 3751.1 µH; Al = 3π/4 · 400 · 1 cm² / 10 cm = 94.2), and on 60 mm sizes binary cannot
// hold: 0.3 · 200, 0.6 · 100, 0.5 · 100 · 1.2 (Al = 3π/4 · 400 · 1 cm² / 6 cm = 157.1).
TEST(CalcFerriteRod, WindingAsLongAsTheRodFits)
{
    struct Case {
        long double dw, p, l, L, N, Al;
    };
    const Case cases[] = {
        {0.5L, 1, 100, 3740, 200, 94},
        {0.3L, 1, 60, 6225.8L, 200, 157},
        {0.6L, 1, 60, 1550, 100, 157},
        {0.5L, 1.2L, 60, 1550, 100, 157},
    };
    for (const Case& c : cases) {
        TFerriteRodResult R;
        CalcFerriteRod(R, 0, c.p, c.dw, 10, 400, c.l, 10, c.L);
        EXPECT_EQ(R.N, c.N) << static_cast<double>(c.dw);
        EXPECT_EQ(R.Al, c.Al) << static_cast<double>(c.dw);
        EXPECT_NEAR(static_cast<double>(R.s), static_cast<double>(c.l), 1e-12) << static_cast<double>(c.dw);
    }
}

// A former narrower than the rod cannot be slid over it; one as wide as the rod can. The current
// method takes a former of 0 for none (the wire on the rod); the older one winds on the former.
TEST(FerriteRodFormer, NarrowerThanTheRodRaisesInBothMethods)
{
    TFerriteRodResult R;
    TFerriteRodOldResult O;
    for (long double dk : {9.9L, -10.0L})
        EXPECT_THROW(CalcFerriteRod(R, 0, 1, 0.5L, dk, 400, 100, 10, 100), EMathError) << static_cast<double>(dk);
    for (long double dk : {0.0L, 9.9L})
        EXPECT_THROW(CalcFerriteRodOld(O, 0.5L, dk, 400, 100, 10, 10), EMathError) << static_cast<double>(dk);
    for (long double dk : {0.0L, 10.0L})
        EXPECT_NO_THROW(CalcFerriteRod(R, 0, 1, 0.5L, dk, 400, 100, 10, 100)) << static_cast<double>(dk);
    EXPECT_NO_THROW(CalcFerriteRodOld(O, 0.5L, 10, 400, 100, 10, 10));
}

TEST(CalcFerriteRod, NoWantedInductanceGivesNoTurns)
{
    TFerriteRodResult R{-1, -1, -1};
    CalcFerriteRod(R, 0, 1, 0.5L, 10, 400, 100, 10, 0);
    EXPECT_EQ(R.N, 0);
}

TEST(CalcFerriteRod, ZeroRodLengthOrWireRaises)
{
    TFerriteRodResult R;
    EXPECT_THROW(CalcFerriteRod(R, 0, 1, 0.5L, 10, 400, 0, 10, 100), EMathError);
    EXPECT_THROW(CalcFerriteRod(R, 0, 1, 0, 10, 400, 100, 10, 100), EMathError);
}

} // namespace

// --- The older build's method -------------------------------------------------------------------

namespace {

TEST(CalcFerriteRodOld, ExampleStopsAtFourTurnsWithATwoMillimetreWinding)
{
    EXPECT_NEAR(static_cast<double>(FerriteEffectivePermeability(400, 100, 10)), 57.77, 0.005);
    TFerriteRodOldResult R;
    CalcFerriteRodOld(R, 0.5L, 10, 400, 100, 10, 10);
    EXPECT_NEAR(static_cast<double>(R.x), 4, 1e-12);
    EXPECT_EQ(R.mue, 58);
    EXPECT_NEAR(static_cast<double>(R.s), 2, 1e-12);
}

TEST(CalcFerriteRodOld, WindingLongerThanTheRodOrNoWireGivesUp)
{
    struct Case {
        long double dw, dk, L;
    } cases[] = {
        {0.5L, 10, 100000}, // outgrows the rod
        {0, 10, 10},        // never outgrows it: the bound ends the search
        {1e-6L, 10, 1e12},  // would take ages to outgrow it
    };
    for (const Case& c : cases) {
        TFerriteRodOldResult R;
        CalcFerriteRodOld(R, c.dw, c.dk, 400, 100, 10, c.L);
        EXPECT_EQ(R.x, -1) << static_cast<double>(c.dw);
    }
}

TEST(CalcFerriteRodOld, ArithmeticFaultsRaise)
{
    struct Case {
        long double dw, dk, l, D;
    } cases[] = {{0.5L, 10, 0, 10}, {0.5L, 10, 100, 0}, {-0.5L, 10, 100, 10}, {0, 0, 100, 10}};
    for (const Case& c : cases) {
        TFerriteRodOldResult R;
        EXPECT_THROW(CalcFerriteRodOld(R, c.dw, c.dk, 400, c.l, c.D, 10), EMathError)
            << static_cast<double>(c.l) << " " << static_cast<double>(c.D);
    }
}

} // namespace
