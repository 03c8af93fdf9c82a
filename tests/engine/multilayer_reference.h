#pragma once
// The multilayer routines in their plainest form, for tests and benchmarks to hold the engine
// against: every turn recomputes its layer, position and radius from the turn number and
// evaluates the mutual inductance with every earlier turn afresh. Valid inputs only.
#include "engine/EMathError.h"
#include "engine/_calculate.h"
#include "engine/_const.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace multilayer_reference {

inline constexpr long double Pi = std::numbers::pi_v<long double>;

struct Winding {
    long double L = 0;      // µH
    long double length = 0; // cm
    int turns = 0;
    int layer = 0;          // of the last turn
    long double q = 0;
    long double c = 0;      // cm

    long double Resistance() const { return 0.0175L * length * 1e-4L * mathchk::div(4.0L, Pi * c * c); }
};

// One winding in centimetres; keeps adding turns while more(winding) holds after a turn.
template <class More>
Winding Wind(long double D, long double l, long double c, long double k, More more)
{
    Winding w;
    D /= 10.0L;
    l /= 10.0L;
    c /= 10.0L;
    k /= 10.0L;
    w.c = c;
    w.q = std::trunc(l / k);
    const int q = static_cast<int>(w.q);
    const long double r0 = (D + k) / 2.0L;
    const long double g = c / 2.0L * std::exp(-0.25L);
    do {
        const int m = w.turns + 1;
        const int jm = (m - 1) / q;
        const int im = (m - 1) % q;
        const long double rm = jm * k + r0;
        long double sum = 0.0L;
        for (int j = 1; j < m; ++j) {
            const int jj = (j - 1) / q;
            const int ij = (j - 1) % q;
            const long double rj = jj * k + r0;
            sum += 2.0L * LoopMutualInductance(g, static_cast<long double>(im - ij) * k, rj, rm);
        }
        w.L = w.L + LoopMutualInductance(0.0L, g, rm, rm) + sum;
        w.length += 2.0L * Pi * rm;
        w.layer = jm;
        w.turns = m;
    } while (more(w));
    return w;
}

// The first n turns.
inline Winding WindTurns(long double D, long double l, long double c, long double k, int n)
{
    return Wind(D, l, c, k, [n](const Winding& w) { return w.turns < n; });
}

// The wire wound for c and k: as typed with a real insulated diameter; any other k takes the
// table's thickest wire not thicker than c with its type-2 enamel, within the table.
inline void TableWire(long double& c, long double& k)
{
    for (int row = 0; row < WireTableRows && !(k > c); ++row)
        if (WireTable[row][0] > c) {
            if (row > 0) {
                c = WireTable[row - 1][0];
                k = WireTable[row - 1][2];
            }
            break;
        }
}

inline void MultilayerTurns(TCoil1Result& R, long double D, long double l, long double c, long double k, long double Lt)
{
    TableWire(c, k);
    const Winding w = Wind(D, l, c, k, [Lt](const Winding& w) { return w.L < Lt; });
    R.w = w.turns;
    R.sec = w.layer + 1;
    R.thd = RoundResult(w.length / 100.0L);
    R.fourth = RoundResult(w.Resistance());
}

inline void MultilayerInductance(TCoil1Result& R, long double D, long double l, long double c, long double k, long double t)
{
    TableWire(c, k);
    // Wind to the first turn of the layer that reaches t, then on to that layer full.
    int begun = 0;
    const Winding w = Wind(D, l, c, k, [&](const Winding& w) {
        // A thickness within 1e-12 of a whole number of layers names that number.
        if (begun == 0 && !(t > (w.layer + 1) * k * (1.0L + 1e-12L))) {
            begun = w.turns;
            R.thd = w.turns;
            R.sec = RoundResult(w.L);
        }
        return begun == 0 || w.turns < begun + w.q - 1;
    });
    R.fourth = w.turns;
    R.w = RoundResult(w.L);
}

inline void MultilayerTurnsByResistance(int wireType, TCoil1Result& R, long double D, long double l, long double Rmax, long double Lt)
{
    Winding w;
    long double c = 0, k = 0;
    for (int row = 0; row < WireTableRows; ++row) {
        c = WireTable[row][0];
        k = WireTable[row][wireType == 0 ? 2 : wireType]; // no insulation: the table's enamel
        w = Wind(D, l, c, k, [Lt](const Winding& w) { return w.L < Lt; });
        if (Rmax >= w.Resistance())
            break;
    }
    R.w = Rmax >= w.Resistance() ? w.turns : 0;
    R.sec = w.layer + 1;
    R.thd = RoundResult(w.length / 100.0L);
    R.fourth = RoundResult(c);
    R.five = RoundResult(k);
}

inline void MultilayerInductanceByResistance(TCoil1Result& R, long double D, long double l, long double Rmax, long double k, long double t)
{
    // The layer that reaches t, within 1e-12 of a whole number of layers.
    int layers = 1;
    while (t > layers * k * (1.0L + 1e-12L))
        ++layers;
    R = TCoil1Result{};
    bool found = false;
    long double lowest = 0, highest = 0;
    // Every wire with an insulated diameter of the table (types 1 to 4) not above k whose winding
    // reaches the layer of t within Rmax: from that layer's first turn to the most turns within
    // Rmax, or the layer full.
    for (int row = 0; row < WireTableRows; ++row) {
        const long double* const insulated = &WireTable[row][1];
        if (*std::min_element(insulated, insulated + 4) > k * (1.0L + 1e-12L))
            continue;
        const long double c = WireTable[row][0];
        const Winding ends = Wind(D, l, c, k, [&](const Winding& w) { return Rmax >= w.Resistance() && w.turns < layers * w.q; });
        const int most = Rmax >= ends.Resistance() ? ends.turns : ends.turns - 1;
        const int begun = static_cast<int>((layers - 1) * ends.q + 1);
        if (most < begun)
            continue;
        const long double first = WindTurns(D, l, c, k, begun).L, last = WindTurns(D, l, c, k, most).L;
        if (!found || first < lowest) {
            lowest = first;
            R.thd = c;
        }
        if (!found || last > highest) {
            highest = last;
            R.fourth = c;
        }
        found = true;
    }
    R.sec = RoundResult(lowest);
    R.w = RoundResult(highest);
}

} // namespace multilayer_reference
