#include "engine/EMathError.h"
#include "plugins/manyturn/_calculate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LoopBundleThickness, WholeTurnsAndRounding)
{
    const long double s3 = 1 / std::sin(M_PIl / 3), s7 = 1 / std::sin(M_PIl / 7), s9 = 1 / std::sin(M_PIl / 9),
                      s15 = 1 / std::sin(M_PIl / 15);
    const long double cases[][3] = {
        // dw, N, thickness
        {5, 0.01L, 1},  {5, 1, 1},  {0.1L, 0.5L, 1},                  // up to one turn: 1 mm
        {1, 6.68L, 1 + s7 + 1},                                        // c = 7
        {1, 3, 1 + s3 + 0},  {1, 2.5L, 1 + s3 + 0},                    // round(0.5) = 0
        {1, 9, 1 + s9 + 2},                                            // round(1.5) = 2
        {1, 15, 1 + s15 + 2},                                          // round(2.5) = 2
    };
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(LoopBundleThickness(c[0], c[1])), static_cast<double>(c[2]), 1e-12)
            << "dw " << static_cast<double>(c[0]) << " N " << static_cast<double>(c[1]);
    EXPECT_NEAR(static_cast<double>(LoopBundleThickness(1, 6.68L)), 4.30476, 1e-5);
}

// The search as a plain loop over every step: the answer the fast search must give.
TEST(CalcMultiwindingLoopTurns, SameAnswerAsTheStepByStepSearch)
{
    const long double cases[][3] = {
        // dw, D, L
        {1, 100, 10}, {0.5L, 20, 0.05L}, {0.2L, 50, 3}, {2, 300, 100}, {0.1L, 15, 50}, {3, 100, 0.01L},
    };
    for (const auto& c : cases) {
        long long k = 0;
        long double Lp = 0, T = 0;
        while (c[2] > Lp) {
            ++k;
            const long double N = k / 100.0L;
            T = LoopBundleThickness(c[0], N);
            Lp = MultiLoopInductance(N, T, c[1]);
        }
        TMultiLoopResult R;
        CalcMultiwindingLoopTurns(R, c[0], c[1], c[2]);
        EXPECT_EQ(R.N, std::nearbyint(k / 10.0L) / 10) << "L " << static_cast<double>(c[2]);
        EXPECT_EQ(R.T, std::nearbyint(T * 100) / 100) << "L " << static_cast<double>(c[2]);
    }
}

TEST(CalcMultiwindingLoopTurns, ReferenceLoop)
{
    // dw = 1, D = 100, L = 10: the search stops at N = 6.68 with T = 4.30476.
    EXPECT_LT(MultiLoopInductance(6.67L, LoopBundleThickness(1, 6.67L), 100), 10);
    EXPECT_GE(MultiLoopInductance(6.68L, LoopBundleThickness(1, 6.68L), 100), 10);
    TMultiLoopResult R;
    CalcMultiwindingLoopTurns(R, 1, 100, 10);
    EXPECT_NEAR(static_cast<double>(R.N), 6.7, 1e-15);
    EXPECT_NEAR(static_cast<double>(R.T), 4.3, 1e-15);
}

TEST(CalcMultiwindingLoopTurns, OneTurnOrLessShowsThicknessOne)
{
    for (long double dw : {0.1L, 1.0L, 5.0L}) {
        TMultiLoopResult R;
        CalcMultiwindingLoopTurns(R, dw, 100, 0.01L);
        EXPECT_LE(R.N, 1);
        EXPECT_EQ(R.T, 1);
    }
}

// The formula stops where the bundle is as thick as the loop's inner diameter: a thickness T of at
// least D gives no turns. One turn or less is 1 mm thick whatever the wire.
TEST(CalcMultiwindingLoopTurns, BundleAsThickAsTheInnerDiameterGivesNoTurns)
{
    struct Case {
        const char* what;
        long double dw, D, L;
    };
    const Case refused[] = {
        {"789.2 turns in a bundle of 258.23 mm around 200 mm", 0.5L, 200, 100000},
        {"no opening", 1, 0, 1},
        {"a bundle of 1 mm around 1 mm", 1, 1, 0.0005L},
    };
    for (const Case& c : refused) {
        TMultiLoopResult R{-1, -1};
        CalcMultiwindingLoopTurns(R, c.dw, c.D, c.L);
        EXPECT_EQ(R.N, 0) << c.what;
        EXPECT_EQ(R.T, 0) << c.what;
    }
    // Around 1.01 mm the same bundle fits: 8.5048e-4 µH per turn squared, so N = 0.77.
    TMultiLoopResult R;
    CalcMultiwindingLoopTurns(R, 1, 1.01L, 0.0005L);
    EXPECT_NEAR(static_cast<double>(R.N), 0.8, 1e-15);
    EXPECT_EQ(R.T, 1);
}

TEST(CalcMultiwindingLoopTurns, NoWantedInductanceTriesNothing)
{
    for (long double L : {0.0L, -5.0L}) {
        TMultiLoopResult R{-1, -1};
        CalcMultiwindingLoopTurns(R, 1, 100, L);
        EXPECT_EQ(R.N, 0);
        EXPECT_EQ(R.T, 0);
    }
}

TEST(CalcMultiwindingLoopTurns, FaultsAndHopelessSearchesRaise)
{
    TMultiLoopResult R;
    EXPECT_THROW(CalcMultiwindingLoopTurns(R, 0, 0, 10), EMathError);    // zero thickness on a zero diameter
    EXPECT_THROW(CalcMultiwindingLoopTurns(R, 1, -100, 10), EMathError); // negative diameter
    EXPECT_THROW(CalcMultiwindingLoopTurns(R, 1, 100, 1e30L), EMathError); // beyond the turns bound
}

} // namespace
