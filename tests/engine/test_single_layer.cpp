#include "engine/EMathError.h"
#include "engine/_calculate.h"
#include "engine/_calculate_one_layer.h"
#include "engine/_const.h"
#include "engine/_parallel.h"

#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <thread>
#include <vector>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// Every test sets the number of decimals it reads results at, and gives the old one back.
class SingleLayer : public ::testing::Test {
protected:
    void SetUp() override { saved = InitMeasure.dwAccuracy; }
    void TearDown() override { InitMeasure.dwAccuracy = saved; }
    static void Decimals(uint32_t n) { InitMeasure.dwAccuracy = n; }

private:
    uint32_t saved = 0;
};

// The searches stop once the inductance is within 0.1 % of the wanted one.
constexpr long double SearchTolerance = 0.001L;

TEST_F(SingleLayer, PublishedValues)
{
    Decimals(6);
    long double wire = 0;
    const long double helix = HelixInductance(wire, 0.5L, 10, 1, 10);
    const long double pitched = PitchedInductance(9.5L, 0.5L, 0.5L, 1, 10);
    // Quoted to 6 decimals, so each is good to half a unit in the last place.
    const struct { const char* name; long double got, want; } cases[] = {
        {"helix inductance", helix, 0.674882L},
        {"helix wire length", wire, 0.314319L},
        {"pitched coil", pitched, 0.666707L},
        {"Rosa part of the pitched coil", helix - pitched, 0.008175L},
        {"loop", LoopInductance(100, 1), 0.310051L},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.got, c.want, 5e-7L) << c.name;

    Decimals(3);
    EXPECT_EQ(PitchedInductance(9.5L, 0.5L, 0.5L, 1, 10), RoundTo(0.667L, 3));
    EXPECT_EQ(LoopInductance(100, 1), RoundTo(0.310L, 3));
}

TEST_F(SingleLayer, TurnsForInductanceFindsTheWindingOfTheHelixExample)
{
    Decimals(10);
    long double wire = 0;
    const long double N = TurnsForInductance(wire, 10, 0.5L, 1, 0.66671L);
    EXPECT_NEAR(N, 10.0017L, 5e-5L);
    // The wire length is the one of the coil evaluated last, the coil returned.
    long double back = 0;
    HelixInductance(back, 0.5L, 10, 1, N);
    EXPECT_EQ(wire, back);
}

TEST_F(SingleLayer, LowWantedInductanceBisectsBelowTheStartValue)
{
    Decimals(10);
    const long double Lt = 0.05L;
    // The seed for Dc = 10 mm, whose coil already exceeds 0.05 µH.
    const long double seed = std::sqrt(Lt / (2 * Pi * 1e-4L * 10 * 0.642584L));
    ASSERT_GT(PitchedInductance(9, 0.5L, 1, 1, seed), Lt);
    long double wire = 0;
    const long double N = TurnsForInductance(wire, 10, 0.5L, 1, Lt);
    EXPECT_GT(N, 0);
    EXPECT_LT(N, seed);
    EXPECT_NEAR(PitchedInductance(9, 0.5L, 1, 1, N) / Lt, 1, SearchTolerance);
}

// With no pitch, one turn is a ring facing a ring one geometric mean distance g away along the
// axis: the mutual inductance of two coaxial loops. The tolerance is the Simpson error at 512
// panels per sub-interval for these wires.
TEST_F(SingleLayer, FlatTurnUsesAxialDisplacement)
{
    const struct { long double d, D; } cases[] = {{0.5L, 10}, {1, 5}, {1, 10}};
    for (const auto& c : cases) {
        long double wire = 0;
        const long double flat = HelixInductance(wire, c.d, c.D, 0, 1);
        const long double g = c.d / 2 * std::exp(-0.25L);
        const long double rings = LoopMutualInductance(0, g / 10, c.D / 20, c.D / 20); // cm
        EXPECT_NEAR(flat / rings, 1, 1e-7L) << c.d << " " << c.D;
        // A barely pitched turn takes the general displacement and must join on smoothly.
        EXPECT_NEAR(HelixInductance(wire, c.d, c.D, 1e-9L, 1) / flat, 1, 1e-9L);
    }
}

// A pitch angle of π/2 is a straight wire: two parallel filaments g apart, whose mutual
// inductance has a closed form.
TEST_F(SingleLayer, StraightWireMatchesParallelFilaments)
{
    const long double d = 0.0005L, a = 0.005L;
    const long double g = d / 2 * std::exp(-0.25L);
    for (long double len : {0.01L, 0.1L, 1.0L}) {
        const long double exact = 0.2L * len * (std::asinh(len / g) - std::sqrt(1 + (g / len) * (g / len)) + g / len);
        EXPECT_NEAR(HelixIntegral(10000, d, a, Pi / 2, len) / exact, 1, 1e-10L) << double(len);
    }
}

TEST_F(SingleLayer, OverlappingTurnsCountAsVeryLarge)
{
    long double wire = 0;
    EXPECT_EQ(HelixInductance(wire, 1, 10, 0.5L, 10), 1e200L);
    // One turn cannot overlap itself.
    EXPECT_LT(HelixInductance(wire, 1, 10, 0.5L, 0.9L), 1);
    // The search meets the jump at one turn and can never reach 0.1 %: it stops where the bracket
    // cannot narrow, at the last coil it evaluated.
    const long double N = TurnsForInductance(wire, 10, 1, 0.5L, 0.5L);
    EXPECT_NEAR(N, 1, 0.001L);
}

// The turns found for a wanted inductance give it back within the search's tolerance.
TEST_F(SingleLayer, RoundTrips)
{
    Decimals(12);
    const struct { long double D, d, k, p, Lt; } coils[] = {
        {10, 0.5L, 0.55L, 0.55L, 3},   // close-wound
        {9.45L, 0.5L, 0.55L, 1, 4.46L}, // pitched, about 50 turns
        {20, 1, 1.1L, 2.5L, 0.8L},
        {5, 0.2L, 0.23L, 0.3L, 12},
    };
    for (const auto& c : coils) {
        TCoil1Result R;
        SingleLayerTurns(R, c.D, c.d, c.k, c.p, c.Lt);
        EXPECT_NEAR(PitchedInductance(c.D, c.d, c.k, c.p, R.w) / c.Lt, 1, SearchTolerance) << double(c.Lt);
        EXPECT_NEAR(R.sec, (R.w + 1) * c.p, 1e-9L);
        if (c.p == c.k) {
            // The winding length found is the one the other direction reads.
            TCoil1Result C;
            CloseWoundInductance(C, c.D, c.d, c.k, R.sec);
            EXPECT_NEAR(C.w, R.w, 1e-9L);
            EXPECT_NEAR(C.sec / c.Lt, 1, SearchTolerance);
            EXPECT_NEAR(C.thd, R.thd, 1e-9L);
        }
    }
}

TEST_F(SingleLayer, WireDiameterForAWindingLength)
{
    Decimals(12);
    const struct { long double D, l, Lt; } coils[] = {{10, 20, 1}, {5, 80, 3}, {10, 100, 10}};
    for (const auto& c : coils) {
        TCoil1Result R;
        SingleLayerWireDiameter(R, c.D, c.l, c.Lt);
        const long double d = R.sec, k = 1.07L * d;
        ASSERT_GT(d, 0) << double(c.l);
        EXPECT_NEAR((R.w + 1) * k, c.l, 0.1L);
        // The search winds on D + d; CloseWoundInductance winds on D + k.
        TCoil1Result C;
        CloseWoundInductance(C, c.D + d - k, d, k, (R.w + 1) * k);
        EXPECT_NEAR(C.sec / c.Lt, 1, SearchTolerance);
        EXPECT_NEAR(C.thd, R.thd, 1e-9L);
    }
}

TEST_F(SingleLayer, WireDiameterSearchAlwaysEnds)
{
    Decimals(12);
    // Longer than a 10 mm wire winds, shorter than the search's 0.1 mm, and negative: no coil.
    const struct { long double l; } unwindable[] = {{1000}, {0.1L}, {0}, {-5}};
    for (const auto& c : unwindable) {
        TCoil1Result R;
        R.fourth = 7;
        SingleLayerWireDiameter(R, 10, c.l, 1);
        EXPECT_EQ(R.w, 0) << double(c.l);
        EXPECT_EQ(R.sec, 0) << double(c.l);
        EXPECT_EQ(R.thd, 0) << double(c.l);
        EXPECT_EQ(R.fourth, 7) << "left as it was";
    }
    // A long coil: the 0.1 % steps of the turns search make the length jump by more than the
    // 0.1 mm window. The coil nearest the wanted length is reported.
    TCoil1Result R;
    SingleLayerWireDiameter(R, 10, 150, 200);
    EXPECT_GT(R.sec, 0);
    EXPECT_NEAR((R.w + 1) * 1.07L * R.sec, 150, 0.3L);
}

TEST_F(SingleLayer, PolygonFormer)
{
    Decimals(12);
    // Of equal corner-to-corner diameter, fewer sides enclose less: less inductance.
    long double previous = 0;
    for (int n : {3, 4, 6, 12}) {
        const long double L = PolygonInductance(n, 9.45L, 0.5L, 0.55L, 1, 10);
        EXPECT_GT(L, previous) << n;
        previous = L;
    }
    // Many sides are a circle.
    const long double circle = PitchedInductance(9.45L, 0.5L, 0.55L, 1, 10);
    EXPECT_LT(previous, circle);
    EXPECT_NEAR(PolygonInductance(1000, 9.45L, 0.5L, 0.55L, 1, 10) / circle, 1, 1e-5L);

    TCoil1Result P, S;
    PolygonTurns(1000, P, 9.45L, 0.5L, 0.55L, 1, 2);
    SingleLayerTurns(S, 9.45L, 0.5L, 0.55L, 1, 2);
    EXPECT_NEAR(P.w / S.w, 1, 1e-4L);
    EXPECT_NEAR(P.sec, (P.w + 1) * 1, 1e-9L);
    EXPECT_NEAR(P.thd / S.thd, 1, 1e-4L);
    EXPECT_NEAR(PolygonInductance(1000, 9.45L, 0.5L, 0.55L, 1, P.w) / 2, 1, SearchTolerance);

    // A hexagon: the turns direction takes Rosa's correction on Dc, the inductance direction on
    // the equivalent diameter, so the way back is not bound by the search's 0.1 %.
    PolygonTurns(6, P, 9.45L, 0.5L, 0.55L, 1, 2);
    EXPECT_GT(P.w, S.w);
    EXPECT_NEAR(PolygonInductance(6, 9.45L, 0.5L, 0.55L, 1, P.w) / 2, 1, 0.005L);
    // The wire follows the hexagon's perimeter, lengthened by the pitch.
    const long double Dc = 10, psi = std::asin(1 / (Pi * Dc));
    EXPECT_NEAR(P.thd, P.w * 6 * Dc * std::sin(Pi / 6) / 1000 / std::cos(psi), 1e-9L);
}

TEST_F(SingleLayer, LoopDiameter)
{
    Decimals(3);
    // The diameter returned is the step after the first one whose loop reaches the inductance:
    // L(100) = 0.3100508 falls short of 0.310051, L(100.001) reaches it.
    EXPECT_EQ(RoundResult(LoopDiameterForInductance(1, 0.310051L)), RoundTo(100.002L, 3));
    // Nothing up to 10 m reaches 1 H.
    EXPECT_EQ(LoopDiameterForInductance(1, 1e6L), 0);
}

// A loop is wound around something: one whose diameter is not above its wire's is no loop, on
// both tabs, whatever the decimals (L(0.999) is reached at 0.999 mm, so the search ends at
// 1 mm, as the steps add it up; L(1) one step later).
TEST_F(SingleLayer, LoopNotWiderThanItsWireIsRefused)
{
    const long double atWire = 2 * Pi * 1e-4L * 0.999L * (std::log(8 * 0.999L) - 1.75L);
    const long double oneStepOn = 2 * Pi * 1e-4L * 1.0L * (std::log(8.0L) - 1.75L);
    for (const uint32_t decimals : {0u, 3u, 8u}) {
        Decimals(decimals);
        EXPECT_EQ(LoopDiameterForInductance(1, 0.0001L), 0) << decimals; // 0.866 mm
        EXPECT_EQ(LoopDiameterForInductance(1, atWire), 0) << decimals;
        EXPECT_NEAR(LoopDiameterForInductance(1, oneStepOn), 1.001L, 1e-12L) << decimals;
        // A loop of 0.18 mm of 0.1 mm wire is one, shown as 0 mm or not.
        EXPECT_GT(LoopDiameterForInductance(0.1L, 0.0001L), 0.1L) << decimals;
        for (const long double D : {0.5L, 1.0L, 1.0L + 1e-14L})
            EXPECT_THROW(LoopInductance(D, 1), EMathError) << double(D) << " " << decimals;
        // Just wider is a loop: L(1.001) = 2.0782985e-4 µH.
        EXPECT_EQ(LoopInductance(1.001L, 1), RoundTo(2.0782985e-4L, decimals)) << decimals;
    }
}

// The loop search passes over blocks of diameters that cannot reach the wanted inductance; it
// must still stop at the step the plain loop, one evaluation per step, stops at.
TEST_F(SingleLayer, LoopDiameterStopsWhereThePlainLoopStops)
{
    Decimals(18);
    const auto plain = [](long double d, long double Lt) {
        long double Dl = 0.001L, L = 0;
        do {
            L = 2 * Pi * 1e-4L * Dl * (std::log(8 * Dl / d) - 1.75L);
            Dl += 0.001L;
            if (Dl > 10000)
                return 0.0L;
        } while (!(L >= Lt));
        return Dl > d * (1 + 1e-12L) ? Dl : 0.0L;
    };
    // Negative and tiny wanted values stop at the first step or where the loop's inductance
    // turns positive, inside the wire (no loop); the others from a few to a million steps on.
    const long double wanted[] = {-1, 1e-12L, 0.0001L, 0.02L, 0.310051L, 1.5L, 4.4L, 30};
    for (const long double d : {0.5L, 1.0L, 20.0L})
        for (const long double Lt : wanted)
            EXPECT_EQ(LoopDiameterForInductance(d, Lt), plain(d, Lt)) << double(d) << " " << double(Lt);
}

// Inputs that kept a search going for seconds to minutes end at once with a sound answer.
TEST_F(SingleLayer, FormerlyEndlessSearchesEnd)
{
    Decimals(3);
    // On a former of no size: 1 µH would need a wire thinner than a micrometre, which winds
    // nothing (not realizable). For 1e-12 µH the winding length (N + 1)·k leaves room for a
    // thick wire: 0.434 of a turn of 6.562 mm wire spans 1.434 × 1.07 × 6.562 = 10.07 mm.
    {
        TCoil1Result R;
        SingleLayerWireDiameter(R, 1e-12L, 10, 1);
        EXPECT_EQ(R.w, 0);
        EXPECT_EQ(R.sec, 0);
        EXPECT_EQ(R.thd, 0);
        SingleLayerWireDiameter(R, 1e-12L, 10, 1e-12L);
        EXPECT_EQ(R.w, 0.434L);
        EXPECT_EQ(R.sec, 6.562L);
    }
    // Met only where a third of a turn makes the Rosa series meaningless, a thousand growth
    // steps away from its seed: the search fails instead.
    long double wire = 0;
    EXPECT_THROW(TurnsForInductance(wire, 10.55L, 0.5L, 0.55L, 1e-300L), EMathError);
    TCoil1Result R;
    EXPECT_THROW(PolygonTurns(6, R, 10, 0.5L, 0.55L, 0.55L, 1e-300L), EMathError);
    // Far out but settling: a result as before.
    SingleLayerTurns(R, 10, 0.5L, 0.55L, 0.55L, 1e300L);
    EXPECT_GT(R.w, 1e150L);
    // No loop up to 10 m reaches 1 H, and the search says so without stepping through 10 million
    // diameters.
    EXPECT_EQ(LoopDiameterForInductance(1, 1e6L), 0);
}

TEST_F(SingleLayer, ResultsAreRoundedToTheChosenDecimals)
{
    TCoil1Result fine, coarse;
    Decimals(12);
    SingleLayerTurns(fine, 10, 0.5L, 0.55L, 1, 2);
    Decimals(2);
    SingleLayerTurns(coarse, 10, 0.5L, 0.55L, 1, 2);
    EXPECT_EQ(coarse.w, RoundTo(fine.w, 2));
    EXPECT_EQ(coarse.sec, RoundTo(fine.sec, 2));
    EXPECT_EQ(coarse.thd, RoundTo(fine.thd, 2));
}

// Zero or negative dimensions, turns or inductance fail at the first bad operation; none of them
// runs on.
TEST_F(SingleLayer, BadInputFails)
{
    Decimals(6);
    TCoil1Result R;
    long double w = 0;
    const struct { const char* name; std::function<void()> run; } cases[] = {
        {"helix on no former", [&] { HelixInductance(w, 0.5L, 0, 1, 10); }},
        {"helix pitch beyond a turn", [&] { HelixInductance(w, 0.5L, 10, 40, 10); }},
        {"helix of no wire", [&] { HelixInductance(w, 0, 10, 1, 10); }},
        {"helix of no turns", [&] { HelixInductance(w, 0.5L, 10, 1, 0); }},
        {"helix of no radius", [&] { HelixIntegral(10000, 0.0005L, 0, 0.1L, 0.1L); }},
        {"integral that never settles", [&] { HelixIntegral(-1, 0.0005L, 0.005L, 0.03L, 0.1L); }},
        {"turns for no inductance", [&] { TurnsForInductance(w, 10, 0.5L, 1, 0); }},
        {"turns for negative inductance", [&] { TurnsForInductance(w, 10, 0.5L, 1, -1); }},
        {"turns on no former", [&] { TurnsForInductance(w, 0, 0.5L, 1, 1); }},
        {"polygon turns with no sides", [&] { TurnsForInductancePolygon(w, 10, 0.5L, 1, 0, 1); }},
        {"loop of no wire", [&] { LoopInductance(100, 0); }},
        {"loop of no diameter", [&] { LoopInductance(0, 1); }},
        {"loop diameter of no wire", [&] { LoopDiameterForInductance(0, 1); }},
        {"loop diameter of negative wire", [&] { LoopDiameterForInductance(-1, 1); }},
        {"single-layer turns for no inductance", [&] { SingleLayerTurns(R, 10, 0.5L, 0.55L, 1, 0); }},
        {"single-layer turns of no wire", [&] { SingleLayerTurns(R, 10, 0, 0.55L, 1, 1); }},
        {"wire diameter for no inductance", [&] { SingleLayerWireDiameter(R, 10, 20, 0); }},
        {"wire diameter on a negative former", [&] { SingleLayerWireDiameter(R, -5, 20, 1); }},
        {"close-wound of no outer diameter", [&] { CloseWoundInductance(R, 10, 0.5L, 0, 5); }},
        {"close-wound of no length", [&] { CloseWoundInductance(R, 10, 0.5L, 0.55L, 0); }},
        // From the outer edge of the first turn to that of the last: k alone holds no turn.
        {"close-wound of one wire's length", [&] { CloseWoundInductance(R, 10, 0.5L, 0.55L, 0.55L); }},
        {"close-wound of less than a wire", [&] { CloseWoundInductance(R, 10, 0.5L, 0.55L, 0.3L); }},
        {"pitched of no turns", [&] { PitchedInductance(10, 0.5L, 0.55L, 1, 0); }},
        {"pitched of no pitch", [&] { PitchedInductance(10, 0.5L, 0.55L, 0, 1); }},
        {"polygon turns with no sides", [&] { PolygonTurns(0, R, 10, 0.5L, 0.55L, 1, 1); }},
        {"polygon turns for no inductance", [&] { PolygonTurns(6, R, 10, 0.5L, 0.55L, 1, 0); }},
        {"polygon of no sides", [&] { PolygonInductance(0, 10, 0.5L, 0.55L, 1, 10); }},
        {"polygon of no turns", [&] { PolygonInductance(6, 10, 0.5L, 0.55L, 1, 0); }},
    };
    for (const auto& c : cases)
        EXPECT_THROW(c.run(), EMathError) << c.name;
}

// The 80 bits of an extended number: the same bits, not merely equal values.
std::array<unsigned char, 10> Bits(long double x)
{
    static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended");
    std::array<unsigned char, 10> bits;
    std::memcpy(bits.data(), &x, bits.size());
    return bits;
}

using Values = std::vector<long double>;

Values OnOneThread(const std::function<Values()>& calculate)
{
    const parallel::OneThread one;
    return calculate();
}

void ExpectSameBits(const Values& got, const Values& want, const std::string& name)
{
    ASSERT_EQ(got.size(), want.size()) << name;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(Bits(got[i]), Bits(want[i])) << name << ", value " << i;
}

Values Helix(long double d, long double D, long double p, long double N)
{
    long double wire = 0;
    const long double L = HelixInductance(wire, d, D, p, N);
    return {L, wire};
}

// The integral's sub-intervals on the engine's threads give what the plain integral on one thread
// gives, to the last bit: for single coils, and for every coil a search walks through on its way.
TEST_F(SingleLayer, ThreadsGiveTheBitsOfOneThread)
{
    Decimals(18);
    const struct { const char* name; std::function<Values()> calculate; } cases[] = {
        {"helix example", [] { return Helix(0.5L, 10, 1, 10); }},
        {"flat turn", [] { return Helix(0.5L, 10, 0, 1); }},
        {"half a turn", [] { return Helix(1, 20, 2.5L, 0.5L); }},
        {"close-wound 50 turns", [] { return Helix(0.5L, 10.55L, 0.55L, 50); }},
        {"fine wire, 1000 turns", [] { return Helix(0.1L, 100, 0.2L, 1000); }},
        {"straight wire", [] { return Values{HelixIntegral(10000, 0.0005L, 0.005L, Pi / 2, 0.1L)}; }},
        {"integral to a tight tolerance", [] { return Values{HelixIntegral(1e-12L, 0.0005L, 0.005L, 0.03L, 0.1L)}; }},
        {"turns search", [] {
             long double wire = 0;
             const long double N = TurnsForInductance(wire, 10, 0.5L, 1, 0.66671L);
             return Values{N, wire};
         }},
        {"polygon turns search", [] {
             long double wire = 0;
             const long double N = TurnsForInductancePolygon(wire, 10, 0.5L, 1, 6, 2);
             return Values{N, wire};
         }},
        {"wire diameter, 10 uH on 10 mm x 30 mm", [] {
             TCoil1Result R;
             SingleLayerWireDiameter(R, 10, 30, 10);
             return Values{R.w, R.sec, R.thd};
         }},
        {"wire diameter, 1 uH on 20 mm x 10 mm", [] {
             TCoil1Result R;
             SingleLayerWireDiameter(R, 20, 10, 1);
             return Values{R.w, R.sec, R.thd};
         }},
    };
    for (const auto& c : cases)
        ExpectSameBits(c.calculate(), OnOneThread(c.calculate), c.name);
}

// The worker calls the engine while tests or another calculation may too, and a calculation may
// run inside a piece of another: every caller gets its own coil's bits.
TEST_F(SingleLayer, ThreadsServeSeveralCallersAtOnce)
{
    const struct { long double d, D, p, N; } coils[] = {
        {0.5L, 10, 1, 10}, {0.5L, 10.55L, 0.55L, 50}, {1, 20, 2.5L, 3}, {0.2L, 5.23L, 0.3L, 200}};
    std::vector<Values> plain;
    for (const auto& c : coils)
        plain.push_back(OnOneThread([&] { return Helix(c.d, c.D, c.p, c.N); }));

    std::vector<Values> fromThreads(std::size(coils)), fromPieces(std::size(coils));
    {
        std::vector<std::jthread> callers;
        for (size_t i = 0; i < std::size(coils); ++i)
            callers.emplace_back([&, i] {
                const auto& c = coils[i];
                for (int repeat = 0; repeat < 3; ++repeat)
                    fromThreads[i] = Helix(c.d, c.D, c.p, c.N);
            });
    }
    parallel::ForEach(static_cast<int>(std::size(coils)), [&](int i) {
        const auto& c = coils[i];
        fromPieces[i] = Helix(c.d, c.D, c.p, c.N);
    });
    for (size_t i = 0; i < std::size(coils); ++i) {
        ExpectSameBits(fromThreads[i], plain[i], "caller thread " + std::to_string(i));
        ExpectSameBits(fromPieces[i], plain[i], "piece " + std::to_string(i));
    }
}

} // namespace
