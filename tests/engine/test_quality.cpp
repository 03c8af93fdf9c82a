#include "engine/EMathError.h"
#include "engine/_calculate_Cs.h"
#include "engine/_calculate_Q.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// A value stated to n decimals is met when it lies within half a unit of the n-th decimal.
long double halfUnit(int decimals)
{
    long double u = 0.5L;
    for (int i = 0; i < decimals; ++i)
        u /= 10;
    return u;
}

TEST(QualityTables, InterpolationAndClosedForms)
{
    const struct {
        const char* what;
        long double (*f)(long double);
        long double x, expected;
        int decimals;
    } cases[] = {
        {"conductor A, halfway between the first points", ConductorFactorA, 0.55L, 0.002L, 6},
        {"conductor A, the last point is the table's", ConductorFactorA, 10, 0.858L, 6},
        {"conductor A, closed form", ConductorFactorA, 20, 0.929289L, 6},
        {"conductor B, closed form", ConductorFactorB, 20, 0.464645L, 6},
        {"conductor B, between 5.2 and 5.4", ConductorFactorB, 5.35L, 0.377L, 6},
        {"turns A, halfway", TurnsFactorA, 2.5L, -0.625L, 6},
        {"turns A, closed form", TurnsFactorA, 600, 3.29L, 6},
        {"turns A, last point", TurnsFactorA, 500, 3.05L, 6},
        {"turns B, last point", TurnsFactorB, 500, 10.6L, 6},
        {"turns B, closed form", TurnsFactorB, 501, 10.8L, 6},
        {"turns C, closed form", TurnsFactorC, 150, 0.000001L, 6},
        {"turns C, last point", TurnsFactorC, 100, 0.12L, 6},
        {"shape A, halfway", ShapeFactorA, 0.15L, 0.12L, 6},
        {"shape A, closed form", ShapeFactorA, 101, 9.87L, 6},
        {"shape B, first point", ShapeFactorB, 0, 3.29L, 6},
        {"shape B, closed form", ShapeFactorB, 10, 0.475L, 6},
        {"shape C, closed form", ShapeFactorC, 10, 0.150526L, 6},
        {"shape C, last point", ShapeFactorC, 8, 0.14L, 6},
        // Below the first abscissa the first ordinate stands.
        {"conductor A, thin wire at low frequency", ConductorFactorA, 0.1L, 0.001L, 6},
        {"conductor B, zero", ConductorFactorB, 0, 0.001L, 6},
        {"turns A, one and a half turns", TurnsFactorA, 1.5L, -1, 6},
        {"turns C, one turn", TurnsFactorC, 1, 2.29L, 6},
        {"shape A, short winding", ShapeFactorA, 0.05L, 0.06L, 6},
        {"shape B, negative", ShapeFactorB, -1, 3.29L, 6},
        {"shape C, negative", ShapeFactorC, -1, 0, 6},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.f(c.x), c.expected, halfUnit(c.decimals)) << c.what;
}

TEST(Quality, StatedValues)
{
    const struct {
        const char* what;
        std::function<long double()> f;
        long double expected;
        int decimals;
    } cases[] = {
        {"skin effect, 1 kHz", [] { return SkinEffectRatio(Cu, 1, 0.5L); }, 1.000628L, 6},
        {"skin effect, 1 MHz", [] { return SkinEffectRatio(Cu, 1000, 0.5L); }, 2.164363L, 6},
        {"proximity", [] { return ProximityFactor(Cu, 9.5L, 0.5L, 1, 10, 1000); }, 1.329969L, 6},
        {"self-capacitance", [] { return SelfCapacitance(1, 10, 10); }, 0.311068L, 6},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.f(), c.expected, halfUnit(c.decimals)) << c.what;

    EXPECT_EQ(CoilQualityFactor(Cu, 0.667L, 0, 9.5L, 1, 0.5L, 1000, 10, 0.311068L), 60);
    // The winding length is not used.
    EXPECT_EQ(CoilQualityFactor(Cu, 0.667L, 1e9L, 9.5L, 1, 0.5L, 1000, 10, 0.311068L), 60);
    EXPECT_EQ(LoopQualityFactor(Cu, 0.310L, 100, 1, 10000), 231);
}

TEST(Quality, MaterialsRankByResistivity)
{
    // Silver conducts best and aluminium worst; at 1 kHz the skin effect hardly differs.
    const int ag = LoopQualityFactor(Ag, 0.310L, 100, 1, 10000);
    const int cu = LoopQualityFactor(Cu, 0.310L, 100, 1, 10000);
    const int al = LoopQualityFactor(Al, 0.310L, 100, 1, 10000);
    EXPECT_GT(ag, cu);
    EXPECT_GT(cu, al);
    EXPECT_NEAR(SkinEffectRatio(Al, 1, 0.5L), 1.0L, 1e-3L);
}

TEST(Quality, FaultsThrow)
{
    const struct {
        const char* what;
        std::function<void()> f;
    } cases[] = {
        {"proximity of a single turn", [] { ProximityFactor(Cu, 9.5L, 0.5L, 1, 1, 1000); }},
        {"quality of a single turn", [] { CoilQualityFactor(Cu, 0.1L, 0, 9.5L, 1, 0.5L, 1000, 1, 0.3L); }},
        {"quality, zero pitch", [] { CoilQualityFactor(Cu, 0.667L, 0, 9.5L, 0, 0.5L, 1000, 10, 0.3L); }},
        {"quality, zero frequency", [] { CoilQualityFactor(Cu, 0.667L, 0, 9.5L, 1, 0.5L, 0, 10, 0.3L); }},
        {"quality, zero wire", [] { CoilQualityFactor(Cu, 0.667L, 0, 9.5L, 1, 0, 1000, 10, 0.3L); }},
        {"skin effect, zero frequency", [] { SkinEffectRatio(Cu, 0, 0.5L); }},
        {"skin effect, negative frequency", [] { SkinEffectRatio(Cu, -1, 0.5L); }},
        {"skin effect, zero wire", [] { SkinEffectRatio(Cu, 1000, 0); }},
        {"loop quality, zero wire", [] { LoopQualityFactor(Cu, 0.31L, 100, 0, 10000); }},
        {"loop quality, zero loop", [] { LoopQualityFactor(Cu, 0.31L, 0, 1, 10000); }},
        {"loop quality beyond a whole number", [] { LoopQualityFactor(Ag, 1e12L, 100, 1, 10000); }},
        {"unknown material", [] { SkinEffectRatio(static_cast<material>(3), 1000, 0.5L); }},
        {"self-capacitance, zero length", [] { SelfCapacitance(1, 10, 0); }},
        {"self-capacitance, zero diameter", [] { SelfCapacitance(1, 0, 10); }},
        {"self-capacitance, negative diameter", [] { SelfCapacitance(1, -10, 10); }},
    };
    for (const auto& c : cases)
        EXPECT_THROW(c.f(), EMathError) << c.what;
}

} // namespace
