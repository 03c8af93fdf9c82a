#include "engine/EMathError.h"
#include "engine/_calculate.h"
#include "engine/_const.h"
#include "multilayer_reference.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

namespace {

namespace ref = multilayer_reference;

struct AccuracyGuard {
    uint32_t saved = InitMeasure.dwAccuracy;
    explicit AccuracyGuard(uint32_t n) { InitMeasure.dwAccuracy = n; }
    ~AccuracyGuard() { InitMeasure.dwAccuracy = saved; }
};

void ExpectSameResult(const TCoil1Result& a, const TCoil1Result& b, const char* what)
{
    EXPECT_EQ(a.w, b.w) << what;
    EXPECT_EQ(a.sec, b.sec) << what;
    EXPECT_EQ(a.thd, b.thd) << what;
    EXPECT_EQ(a.fourth, b.fourth) << what;
    EXPECT_EQ(a.five, b.five) << what;
}

TEST(Multilayer, TurnsForWantedInductance)
{
    AccuracyGuard acc(3);
    const struct {
        long double Lt;
        long double turns, layers, wireLength, resistance;
    } cases[] = {
        // q = 18 turns per layer; 10.17 µH is reached with the 36th turn.
        {10, 36, 2, 1.255L, 0.112L},
        {1, 10, 1, 0.331L, 0.030L},
    };
    for (const auto& c : cases) {
        TCoil1Result R;
        MultilayerTurns(R, 10, 10, 0.5L, 0.55L, c.Lt);
        EXPECT_EQ(R.w, c.turns) << c.Lt;
        EXPECT_EQ(R.sec, c.layers) << c.Lt;
        EXPECT_EQ(R.thd, c.wireLength) << c.Lt;
        EXPECT_EQ(R.fourth, c.resistance) << c.Lt;
    }
    EXPECT_NEAR(static_cast<double>(ref::WindTurns(10, 10, 0.5L, 0.55L, 36).L), 10.17, 0.005);
    EXPECT_LT(ref::WindTurns(10, 10, 0.5L, 0.55L, 35).L, 10.0L);
}

TEST(Multilayer, InductanceRangeIsTheLayerThatReachesTheThickness)
{
    AccuracyGuard acc(6);
    // c = 0.93 keeps row 44 with k = 1.02, so q = 3: two full layers and the third's first turn
    // (7 turns), up to the third layer full (9 turns); both ends of both ranges are those windings.
    for (const long double D : {5.0L, 10.0L, 20.0L}) {
        TCoil1Result R;
        MultilayerInductance(R, D, 3.1L, 0.93L, 0.5L, 2.5L);
        EXPECT_EQ(R.thd, 7) << D;
        EXPECT_EQ(R.fourth, 9) << D;
        EXPECT_EQ(R.sec, RoundResult(ref::WindTurns(D, 3.1L, 0.93L, 1.02L, 7).L)) << D;
        EXPECT_EQ(R.w, RoundResult(ref::WindTurns(D, 3.1L, 0.93L, 1.02L, 9).L)) << D;
    }
    // Five layers of 0.24 mm typed as 1.2 mm, a unit in the last place above 5 × 0.24: still the
    // fifth layer of q = 83 turns, turns 333 to 415.
    TCoil1Result R;
    ASSERT_GT(1.2L, 5 * 0.24L);
    MultilayerInductance(R, 10, 20, 0.2L, 0.24L, 1.2L);
    EXPECT_EQ(R.thd, 333);
    EXPECT_EQ(R.fourth, 415);
    // One turn per layer: the layer begun is the layer full.
    MultilayerInductance(R, 10, 1.5L, 0.93L, 0.5L, 2.5L);
    EXPECT_EQ(R.thd, 3);
    EXPECT_EQ(R.fourth, 3);
    EXPECT_EQ(R.sec, R.w);
}

// A real insulated diameter (k above c) is wound as typed; a k of 0 or not above c (no
// insulation: bare wire touching would short every turn) takes the wire table's wire, in both
// directions.
TEST(Multilayer, TurnsAndInductanceWindTheTypedWireOrFitItToTheTable)
{
    AccuracyGuard acc(6);
    const struct {
        long double c, k;         // given
        long double cFit, kFit;   // wound
    } cases[] = {
        {0.5L, 0.6L, 0.5L, 0.6L},     // insulated diameter given: as typed
        {0.51L, 0.7L, 0.51L, 0.7L},   // between two rows of the table, too
        {0.5L, 0.5L, 0.5L, 0.57L},    // no insulation: a table value keeps its row
        {0.51L, 0, 0.5L, 0.57L},      // between two rows: the thinner one
        {0.06L, 0.05L, 0.06L, 0.09L}, // the first row
        {2.5L, 2.5L, 2.5L, 2.5L},     // from the last row on: as given
        {3.0L, 3.2L, 3.0L, 3.2L},
        {0.05L, 0.05L, 0.05L, 0.05L}, // below the table: as given, not the first row
    };
    for (const auto& c : cases) {
        TCoil1Result R;
        MultilayerInductance(R, 10, 12, c.c, c.k, 1.5L * c.kFit);
        const ref::Winding w = ref::WindTurns(10, 12, c.cFit, c.kFit, static_cast<int>(R.thd));
        EXPECT_EQ(R.sec, RoundResult(w.L)) << c.c;
        EXPECT_EQ(MultilayerTableWire(c.c, c.k).bare, c.cFit) << c.c;
        EXPECT_EQ(MultilayerTableWire(c.c, c.k).outer, c.kFit) << c.c;
        // 1.5 layers of the fitted wire: the first layer and one turn of the second.
        EXPECT_EQ(R.thd, w.q + 1) << c.c;
        TCoil1Result N;
        MultilayerTurns(N, 10, 12, c.c, c.k, 20);
        TCoil1Result fitted;
        ref::MultilayerTurns(fitted, 10, 12, c.cFit, c.kFit, 20);
        ExpectSameResult(N, fitted, "turns");
    }
}

TEST(Multilayer, TurnsAndInductanceRoundTrip)
{
    AccuracyGuard acc(6);
    // A thickness between one and two outer diameters: the second layer of q = 17 turns, from its
    // first turn (18) to full (34). Each inductance of the range winds its turns of the range
    // (1e-6 below the shown value, which may be rounded up).
    TCoil1Result L;
    MultilayerInductance(L, 10, 10, 0.5L, 0.57L, 0.6L);
    ASSERT_EQ(L.thd, 18);
    ASSERT_EQ(L.fourth, 34);
    TCoil1Result N;
    MultilayerTurns(N, 10, 10, 0.5L, 0.57L, L.sec - 1e-6L);
    EXPECT_EQ(N.w, 18);
    EXPECT_EQ(N.sec, 2);
    MultilayerTurns(N, 10, 10, 0.5L, 0.57L, L.w - 1e-6L);
    EXPECT_EQ(N.w, 34);
    EXPECT_EQ(N.sec, 2);
}

TEST(Multilayer, TurnsByResistanceTakesTheThinnestWireWithinTheLimit)
{
    AccuracyGuard acc(3);
    // With the type-2 insulation row 40 (0.75 mm) needs 0.053 ohm for 10 µH, row 41 (0.8 mm)
    // 0.049 ohm.
    TCoil1Result R;
    MultilayerTurnsByResistance(2, R, 10, 10, 0.05L, 10);
    TCoil1Result direct;
    MultilayerTurns(direct, 10, 10, 0.8L, 0.89L, 10);
    EXPECT_EQ(R.w, direct.w);
    EXPECT_EQ(R.sec, direct.sec);
    EXPECT_EQ(R.thd, direct.thd);
    EXPECT_EQ(R.fourth, 0.8L);
    EXPECT_EQ(R.five, 0.89L);
    MultilayerTurns(direct, 10, 10, 0.75L, 0.84L, 10);
    EXPECT_GT(direct.fourth, 0.05L);

    // Insulation type 0 (manual) gives no insulation: the wire takes the type-2 enamel.
    MultilayerTurnsByResistance(0, R, 10, 10, 1e9, 10);
    EXPECT_EQ(R.fourth, 0.06L);
    EXPECT_EQ(R.five, 0.09L);
    for (const long double Rmax : {0.05L, 1.0L, 3.0L}) {
        TCoil1Result typeTwo;
        MultilayerTurnsByResistance(0, R, 10, 10, Rmax, 200);
        MultilayerTurnsByResistance(2, typeTwo, 10, 10, Rmax, 200);
        ExpectSameResult(R, typeTwo, "manual insulation");
    }
}

TEST(Multilayer, TurnsByResistanceWithoutAFittingWireDescribesTheLastRow)
{
    AccuracyGuard acc(3);
    for (const long double Rmax : {0.0L, 0.001L, -1.0L}) {
        TCoil1Result R;
        MultilayerTurnsByResistance(2, R, 10, 10, Rmax, 10);
        TCoil1Result last;
        MultilayerTurns(last, 10, 10, 2.5L, 2.63L, 10);
        EXPECT_EQ(R.w, 0) << Rmax;
        EXPECT_EQ(R.sec, last.sec) << Rmax;
        EXPECT_EQ(R.thd, last.thd) << Rmax;
        EXPECT_EQ(R.fourth, 2.5L) << Rmax;
        EXPECT_EQ(R.five, 2.63L) << Rmax;
    }
}

// The windings of the thickness within the limit at the spacing k, of the wires of the table
// that lie at k: one of their insulated diameters (types 1 to 4) is not above it. The figures of
// D 10, l 10, R 3 come from an independent calculation: at k = 0.25 mm the wires up to 0.21 mm
// (0.24 mm in type 1) lie at it, the 0.224 mm wire's thinnest insulation being 0.256 mm, and
// only 0.21 mm reaches the fifth layer within the limit; at k = 0.3 mm the wires up to 0.25 mm
// (0.275 mm at the thinnest). Bare wire touching, a wire as thick as k, never takes part.
TEST(Multilayer, InductanceByResistanceIsTheRangeOfTheWindingsOfTheThickness)
{
    AccuracyGuard acc(3);
    const struct {
        long double k;
        long double lowest, highest, lowestWire, highestWire; // µH, µH, mm, mm
    } cases[] = {
        {0.25L, 190.369L, 211.556L, 0.21L, 0.21L},
        {0.3L, 131.382L, 206.791L, 0.19L, 0.25L},
    };
    for (const auto& c : cases) {
        TCoil1Result R;
        MultilayerInductanceByResistance(R, 10, 10, 3, c.k, 1.25L);
        EXPECT_EQ(R.sec, c.lowest) << double(c.k);
        EXPECT_EQ(R.w, c.highest) << double(c.k);
        EXPECT_EQ(R.thd, c.lowestWire) << double(c.k);
        EXPECT_EQ(R.fourth, c.highestWire) << double(c.k);
    }
    // Five layers of q = 40 turns: the fifth layer's first turn, and the 0.21 mm wire's 170 turns
    // within 3 ohm (the 171st passes it).
    TCoil1Result R;
    MultilayerInductanceByResistance(R, 10, 10, 3, 0.25L, 1.25L);
    EXPECT_EQ(R.sec, RoundResult(ref::WindTurns(10, 10, 0.21L, 0.25L, 161).L));
    EXPECT_EQ(R.w, RoundResult(ref::WindTurns(10, 10, 0.21L, 0.25L, 170).L));
    EXPECT_GT(ref::WindTurns(10, 10, 0.21L, 0.25L, 171).Resistance(), 3);
    // A wire whose insulated diameter equals k lies at it: 0.315 mm is 0.35 mm in type 1.
    MultilayerInductanceByResistance(R, 20, 20, 5, 0.35L, 1.75L);
    EXPECT_EQ(R.fourth, 0.315L);
    // Within 10 ohm the 0.236 mm wire (0.26 mm in type 1) fills the ninth layer of 44 turns.
    MultilayerInductanceByResistance(R, 15, 12, 10, 0.27L, 2.43L);
    EXPECT_EQ(R.fourth, 0.236L);
    EXPECT_EQ(R.w, RoundResult(ref::WindTurns(15, 12, 0.236L, 0.27L, 9 * 44).L));
}

// The tab "Coil" by resistance picks a wire of an insulation of the table; typed back with its
// outer diameter as k and its thickness, the range holds the inductance it was asked for.
TEST(Multilayer, InductanceByResistanceHoldsTheWindingOfTheTurnsByResistance)
{
    AccuracyGuard acc(3);
    const struct {
        long double Lt, D, l, Rmax;
    } cases[] = {{100, 10, 10, 2.198L}, {1000, 20, 20, 5}, {30, 8, 10, 1}, {2000, 15, 12, 10}, {200, 10, 10, 3}};
    for (const auto& c : cases)
        for (int type = 0; type <= 4; ++type) {
            TCoil1Result picked, R;
            MultilayerTurnsByResistance(type, picked, c.D, c.l, c.Rmax, c.Lt);
            ASSERT_GT(picked.w, 0);
            MultilayerInductanceByResistance(R, c.D, c.l, c.Rmax, picked.five, picked.sec * picked.five);
            // Only a winding that ends with its layer's first turn may pass the wanted
            // inductance there.
            const long double q = std::trunc(c.l / picked.five);
            EXPECT_TRUE(R.sec <= c.Lt || picked.w == (picked.sec - 1) * q + 1) << double(c.Lt) << " type " << type;
            EXPECT_GE(R.w, c.Lt) << double(c.Lt) << " type " << type;
        }
}

// No wire of the table winds to the layer of the thickness within the limit: nothing is found.
TEST(Multilayer, InductanceByResistanceWithoutAWireForTheThickness)
{
    const struct {
        const char* what;
        long double Rmax, k, t;
    } cases[] = {
        {"limit below the first turn", -1, 0.5L, 0.1L},
        // Three layers of 0.2 mm within 2.198 ohm are the most its wires reach (0.17 mm, 0.197 mm
        // in type 1, is the thickest that lies at it).
        {"four layers of 0.2 mm", 2.198L, 0.2L, 0.8L},
        {"spacing below the thinnest wire", 1e6L, 0.05L, 1},
        // The thinnest wire is 0.06 mm bare, 0.075 mm in its thinnest insulation.
        {"spacing of the thinnest bare wire", 1e6L, 0.06L, 1},
    };
    for (const auto& c : cases) {
        TCoil1Result R{1, 1, 1, 1, 1};
        MultilayerInductanceByResistance(R, 10, 10, c.Rmax, c.k, c.t);
        ExpectSameResult(R, TCoil1Result{}, c.what);
    }
}

// The engine groups the pairs of turns by layers and distance instead of adding them one by one;
// its results must be those of the plain summation, to every decimal the program can show.
TEST(Multilayer, SameResultsAsPlainSummation)
{
    using Routine = std::function<void(TCoil1Result&)>;
    const struct {
        const char* what;
        Routine engine, plain;
    } cases[] = {
        {"turns 36", [](TCoil1Result& R) { MultilayerTurns(R, 10, 10, 0.5L, 0.55L, 10); },
            [](TCoil1Result& R) { ref::MultilayerTurns(R, 10, 10, 0.5L, 0.55L, 10); }},
        {"turns 3000 in 37 layers", [](TCoil1Result& R) { MultilayerTurns(R, 20, 20, 0.2L, 0.24L, 151430); },
            [](TCoil1Result& R) { ref::MultilayerTurns(R, 20, 20, 0.2L, 0.24L, 151430); }},
        {"turns 3200 in 80 layers", [](TCoil1Result& R) { MultilayerTurns(R, 8, 4.8L, 0.1L, 0.12L, 113700); },
            [](TCoil1Result& R) { ref::MultilayerTurns(R, 8, 4.8L, 0.1L, 0.12L, 113700); }},
        {"turns one per layer", [](TCoil1Result& R) { MultilayerTurns(R, 0, 1, 0.5L, 0.6L, 5); },
            [](TCoil1Result& R) { ref::MultilayerTurns(R, 0, 1, 0.5L, 0.6L, 5); }},
        {"turns 7 per layer", [](TCoil1Result& R) { MultilayerTurns(R, 4, 2.2L, 0.27L, 0.31L, 20); },
            [](TCoil1Result& R) { ref::MultilayerTurns(R, 4, 2.2L, 0.27L, 0.31L, 20); }},
        {"inductance fitted", [](TCoil1Result& R) { MultilayerInductance(R, 10, 3.1L, 0.93L, 0.5L, 2.5L); },
            [](TCoil1Result& R) { ref::MultilayerInductance(R, 10, 3.1L, 0.93L, 0.5L, 2.5L); }},
        {"inductance thin, wire as typed", [](TCoil1Result& R) { MultilayerInductance(R, 20, 20, 0.2L, 0.3L, 5); },
            [](TCoil1Result& R) { ref::MultilayerInductance(R, 20, 20, 0.2L, 0.3L, 5); }},
        {"inductance thin, fitted", [](TCoil1Result& R) { MultilayerInductance(R, 20, 20, 0.2L, 0.2L, 5); },
            [](TCoil1Result& R) { ref::MultilayerInductance(R, 20, 20, 0.2L, 0.2L, 5); }},
        {"inductance 2962 turns in 64 layers", [](TCoil1Result& R) { MultilayerInductance(R, 12, 5, 0.08L, 0, 6.72L); },
            [](TCoil1Result& R) { ref::MultilayerInductance(R, 12, 5, 0.08L, 0, 6.72L); }},
        {"inductance below table", [](TCoil1Result& R) { MultilayerInductance(R, 12, 7, 0.05L, 0.07L, 1); },
            [](TCoil1Result& R) { ref::MultilayerInductance(R, 12, 7, 0.05L, 0.07L, 1); }},
        {"by resistance, whole table", [](TCoil1Result& R) { MultilayerTurnsByResistance(2, R, 20, 20, 0, 1000); },
            [](TCoil1Result& R) { ref::MultilayerTurnsByResistance(2, R, 20, 20, 0, 1000); }},
        {"by resistance, type 1", [](TCoil1Result& R) { MultilayerTurnsByResistance(1, R, 10, 10, 0.05L, 10); },
            [](TCoil1Result& R) { ref::MultilayerTurnsByResistance(1, R, 10, 10, 0.05L, 10); }},
        {"by resistance, type 3", [](TCoil1Result& R) { MultilayerTurnsByResistance(3, R, 10, 10, 0.0292L, 10); },
            [](TCoil1Result& R) { ref::MultilayerTurnsByResistance(3, R, 10, 10, 0.0292L, 10); }},
        {"by resistance, type 4", [](TCoil1Result& R) { MultilayerTurnsByResistance(4, R, 15, 8, 0.2L, 30); },
            [](TCoil1Result& R) { ref::MultilayerTurnsByResistance(4, R, 15, 8, 0.2L, 30); }},
        {"by resistance, type 0", [](TCoil1Result& R) { MultilayerTurnsByResistance(0, R, 15, 8, 1e9, 30); },
            [](TCoil1Result& R) { ref::MultilayerTurnsByResistance(0, R, 15, 8, 1e9, 30); }},
        {"by resistance, type 0, 3 ohm", [](TCoil1Result& R) { MultilayerTurnsByResistance(0, R, 10, 10, 3, 200); },
            [](TCoil1Result& R) { ref::MultilayerTurnsByResistance(0, R, 10, 10, 3, 200); }},
        {"turns, no insulation", [](TCoil1Result& R) { MultilayerTurns(R, 10, 10, 0.1L, 0.1L, 1000); },
            [](TCoil1Result& R) { ref::MultilayerTurns(R, 10, 10, 0.1L, 0.1L, 1000); }},
        {"inductance by resistance", [](TCoil1Result& R) { MultilayerInductanceByResistance(R, 10, 10, 0.5L, 0.6L, 3); },
            [](TCoil1Result& R) { ref::MultilayerInductanceByResistance(R, 10, 10, 0.5L, 0.6L, 3); }},
        {"inductance by resistance, wide, second layer", [](TCoil1Result& R) { MultilayerInductanceByResistance(R, 20, 20, 2, 0.3L, 0.6L); },
            [](TCoil1Result& R) { ref::MultilayerInductanceByResistance(R, 20, 20, 2, 0.3L, 0.6L); }},
        {"inductance by resistance, thickness filled", [](TCoil1Result& R) { MultilayerInductanceByResistance(R, 15, 12, 10, 0.224L, 1.792L); },
            [](TCoil1Result& R) { ref::MultilayerInductanceByResistance(R, 15, 12, 10, 0.224L, 1.792L); }},
        // 15 layers of 40 turns: 0.06 mm ends in the 14th, 0.063 mm in the 15th, the rest fill it.
        {"inductance by resistance, 600 turns in 15 layers",
            [](TCoil1Result& R) { MultilayerInductanceByResistance(R, 8, 4.8L, 100, 0.12L, 1.8L); },
            [](TCoil1Result& R) { ref::MultilayerInductanceByResistance(R, 8, 4.8L, 100, 0.12L, 1.8L); }},
    };
    // 8 decimals are the most the options offer; an inductance of 1e5 µH then shows 14 digits.
    for (const uint32_t decimals : {3u, 8u}) {
        AccuracyGuard acc(decimals);
        for (const auto& c : cases) {
            TCoil1Result a, b;
            c.engine(a);
            c.plain(b);
            ExpectSameResult(a, b, c.what);
        }
    }
}

// Real thin-wire windings of up to 50 000 turns, each answered; the expected values are those of
// the plain summation, run once outside the tests (minutes each).
TEST(Multilayer, LargeWindingsGiveThePlainSummationsResults)
{
    AccuracyGuard acc(3);
    const struct {
        const char* what;
        long double D, l, c, k, Lt;
        long double turns, layers, wireLength, resistance;
    } turns[] = {
        {"induction pickup, 2 H", 6, 10, 0.05L, 0.062L, 2e6L, 18537, 116, 765.132L, 6819.373L},
        {"ignition-coil secondary, 5 H", 25, 50, 0.07L, 0.08L, 5e6L, 21386, 35, 1863.595L, 8474.296L},
        {"ignition-coil secondary, 10 H", 25, 50, 0.07L, 0.08L, 1e7L, 29753, 48, 2692.809L, 12244.969L},
        {"1 H on a 1 m former", 10, 1000, 0.5L, 0.55L, 1e6L, 49825, 28, 3925.52L, 349.869L},
    };
    for (const auto& c : turns) {
        TCoil1Result R;
        MultilayerTurns(R, c.D, c.l, c.c, c.k, c.Lt);
        EXPECT_EQ(R.w, c.turns) << c.what;
        EXPECT_EQ(R.sec, c.layers) << c.what;
        EXPECT_EQ(R.thd, c.wireLength) << c.what;
        EXPECT_EQ(R.fourth, c.resistance) << c.what;
    }

    // 2 H within 3 kOhm: 0.09 mm wire (0.12 mm with type-2 insulation).
    TCoil1Result R;
    MultilayerTurnsByResistance(2, R, 20, 20, 3000, 2e6L);
    EXPECT_EQ(R.w, 11028);
    EXPECT_EQ(R.sec, 67);
    EXPECT_EQ(R.thd, 969.121L);
    EXPECT_EQ(R.fourth, 0.09L);
    EXPECT_EQ(R.five, 0.12L);

    // A relay bobbin: 80 layers of 322 turns and the first of the 81st, about 3.84 H, up to the
    // 81st layer full.
    for (const auto& [decimals, begun, full] : {
             std::tuple{3u, 3844727.837L, 3958039.233L},
             std::tuple{8u, 3844727.83713324L, 3958039.23267432L},
         }) {
        AccuracyGuard digits(decimals);
        MultilayerInductance(R, 10, 20, 0.05L, 0.062L, 5);
        EXPECT_EQ(R.sec, begun) << decimals;
        EXPECT_EQ(R.w, full) << decimals;
        EXPECT_EQ(R.thd, 25761);
        EXPECT_EQ(R.fourth, 26082);
    }
}

// Windings whose sum would keep the user waiting are refused with a fault of their own. The
// Inductance tab's turns follow from the data, so those routines refuse before any work.
TEST(Multilayer, WindingsBeyondTheLimitAreRefused)
{
    AccuracyGuard acc(3);
    using Call = std::function<void(TCoil1Result&)>;
    const struct {
        const char* what;
        Call call;
    } cases[] = {
        {"turns for 1e12 µH", [](TCoil1Result& R) { MultilayerTurns(R, 10, 10, 0.5L, 0.55L, 1e12L); }},
        {"by resistance for 1e12 µH", [](TCoil1Result& R) { MultilayerTurnsByResistance(2, R, 10, 10, 1e12L, 1e12L); }},
        {"inductance of a 1e12 mm thick winding", [](TCoil1Result& R) { MultilayerInductance(R, 10, 10, 0.5L, 0.55L, 1e12L); }},
        {"inductance by resistance of a 1e12 mm thick winding",
            [](TCoil1Result& R) { MultilayerInductanceByResistance(R, 10, 10, 1e12L, 0.55L, 1e12L); }},
        {"inductance by resistance of 5000 layers",
            [](TCoil1Result& R) { MultilayerInductanceByResistance(R, 10, 10, 1e12L, 0.55L, 5000 * 0.55L); }},
    };
    for (const auto& c : cases) {
        TCoil1Result R;
        EXPECT_THROW(c.call(R), EWindingTooLarge) << c.what;
    }
    // A limit of 1e12 ohm winds no further than the thickness: every wire fills two layers of
    // three turns, the thinnest with the most inductance.
    TCoil1Result R;
    MultilayerInductanceByResistance(R, 4.54L, 8.62L, 1e12L, 2.78L, 3.08L);
    EXPECT_EQ(R.fourth, 0.06L);
    EXPECT_EQ(R.w, RoundResult(ref::WindTurns(4.54L, 8.62L, 0.06L, 2.78L, 6).L));
}

// One turn per layer: n turns cost n(n + 1)/2 mutual inductances, 9 997 156 for 4471 turns and
// 10 001 628 for 4472. The counting pass and the sum itself must not both spend the limit.
TEST(Multilayer, LimitCountsMutualInductances)
{
    AccuracyGuard acc(3);
    TCoil1Result R;
    MultilayerInductance(R, 10, 5, 3.0L, 3.1L, 4471 * 3.1L);
    EXPECT_EQ(R.thd, 4471);
    EXPECT_THROW(MultilayerInductance(R, 10, 5, 3.0L, 3.1L, 4471 * 3.1L + 0.1L), EWindingTooLarge);
    // The layer the range fills counts too: the one turn of a layer just begun costs one
    // mutual inductance, the layer full q = 10 000 002 of them, beyond the limit.
    EXPECT_THROW(MultilayerInductance(R, 10, 3.1L * (MultilayerMaxMutuals + 1.5L), 3.0L, 3.1L, 1), EWindingTooLarge);
}

TEST(Multilayer, FaultyInputsRaiseMathErrors)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    using Call = std::function<void(TCoil1Result&)>;
    const struct {
        const char* what;
        Call call;
    } cases[] = {
        {"turns: length below one wire", [](TCoil1Result& R) { MultilayerTurns(R, 10, 0.5L, 0.5L, 0.55L, 10); }},
        {"turns: zero length", [](TCoil1Result& R) { MultilayerTurns(R, 10, 0, 0.5L, 0.55L, 10); }},
        {"turns: negative length", [](TCoil1Result& R) { MultilayerTurns(R, 10, -10, 0.5L, 0.55L, 10); }},
        {"turns: negative spacing", [](TCoil1Result& R) { MultilayerTurns(R, 10, -10, 0.5L, -0.55L, 10); }},
        {"turns: zero wire", [](TCoil1Result& R) { MultilayerTurns(R, 10, 10, 0, 0.55L, 10); }},
        {"turns: negative wire", [](TCoil1Result& R) { MultilayerTurns(R, 10, 10, -0.5L, 0.55L, 10); }},
        {"turns: negative former", [](TCoil1Result& R) { MultilayerTurns(R, -10, 10, 0.5L, 0.55L, 10); }},
        {"turns: NaN inductance", [nan](TCoil1Result& R) { MultilayerTurns(R, 10, 10, 0.5L, 0.55L, nan); }},
        {"turns: infinite inductance", [inf](TCoil1Result& R) { MultilayerTurns(R, 10, 10, 0.5L, 0.55L, inf); }},
        {"inductance: length below one wire", [](TCoil1Result& R) { MultilayerInductance(R, 10, 0.5L, 0.5L, 0.57L, 2); }},
        {"inductance: zero wire", [](TCoil1Result& R) { MultilayerInductance(R, 10, 10, 0, 0.57L, 2); }},
        {"inductance: NaN wire", [nan](TCoil1Result& R) { MultilayerInductance(R, 10, 10, nan, 0.57L, 2); }},
        {"inductance: NaN thickness", [nan](TCoil1Result& R) { MultilayerInductance(R, 10, 10, 0.5L, 0.57L, nan); }},
        {"inductance: infinite thickness", [inf](TCoil1Result& R) { MultilayerInductance(R, 10, 10, 0.5L, 0.57L, inf); }},
        {"inductance: zero thickness", [](TCoil1Result& R) { MultilayerInductance(R, 10, 10, 0.5L, 0.57L, 0); }},
        {"inductance: negative thickness", [](TCoil1Result& R) { MultilayerInductance(R, 10, 10, 0.5L, 0.57L, -1); }},
        {"by resistance: length below the thinnest wire", [](TCoil1Result& R) { MultilayerTurnsByResistance(2, R, 10, 0.05L, 1, 10); }},
        {"by resistance: insulation type 5", [](TCoil1Result& R) { MultilayerTurnsByResistance(5, R, 10, 10, 1, 10); }},
        {"by resistance: insulation type -1", [](TCoil1Result& R) { MultilayerTurnsByResistance(-1, R, 10, 10, 1, 10); }},
        {"by resistance: NaN limit", [nan](TCoil1Result& R) { MultilayerTurnsByResistance(2, R, 10, 10, nan, 10); }},
        {"by resistance: infinite inductance", [inf](TCoil1Result& R) { MultilayerTurnsByResistance(2, R, 10, 10, 1, inf); }},
        {"inductance by resistance: length below one wire", [](TCoil1Result& R) { MultilayerInductanceByResistance(R, 10, 0.5L, 1, 0.6L, 2); }},
        {"inductance by resistance: zero spacing", [](TCoil1Result& R) { MultilayerInductanceByResistance(R, 10, 10, 1, 0, 2); }},
        {"inductance by resistance: negative spacing", [](TCoil1Result& R) { MultilayerInductanceByResistance(R, 10, 10, 1, -0.6L, 2); }},
        {"inductance by resistance: infinite limit", [inf](TCoil1Result& R) { MultilayerInductanceByResistance(R, 10, 10, inf, 0.6L, 2); }},
        {"inductance by resistance: NaN thickness", [nan](TCoil1Result& R) { MultilayerInductanceByResistance(R, 10, 10, 1, 0.6L, nan); }},
        {"inductance by resistance: zero thickness", [](TCoil1Result& R) { MultilayerInductanceByResistance(R, 10, 10, 1, 0.6L, 0); }},
    };
    for (const auto& c : cases) {
        TCoil1Result R;
        EXPECT_THROW(c.call(R), EMathError) << c.what;
    }
}

} // namespace
