/*
 * Solves the LC resonance equation for each of its three quantities and sizes wires, in µH, pF,
 * kHz, ohms and millimetres.
 */
#include "engine/Mathematics.h"
#include "engine/EMathError.h"
#include "engine/_const.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using mathchk::div;

namespace {
constexpr long double Pi = std::numbers::pi_v<long double>;
}

long double ResonanceFrequency(long double L, long double C)
{
    // With 100 µH and 100 pF the root is 100, giving about 1591.5 kHz before rounding.
    return RoundResult(div(1e6L, 2.0L * Pi * mathchk::sqrt(L * C)));
}

long double ResonanceInductance(long double C, long double f)
{
    const long double x = div(1e6L, 2.0L * Pi * f);
    return RoundResult(div(x * x, C));
}

long double ResonanceCapacity(long double L, long double f)
{
    const long double x = div(1e6L, 2.0L * Pi * f);
    return RoundResult(div(x * x, L));
}

long double CharacteristicImpedance(long double L, long double C)
{
    return 1000.0L * mathchk::sqrt(div(L, C));
}

long double InsulatedDiameter(long double d)
{
    // A zero or negative d throws in ln, before the maximum is taken.
    return std::max(mathchk::exp(0.96344L * mathchk::ln(d) - 0.19861L), 1.09L * d);
}

// Gauge 0000 goes in as -3: the exponent becomes 1, giving 11.684 mm.
long double AwgDiameter(int gauge)
{
    // 0.005 inch at AWG 36, a ratio of 92 over 39 gauges.
    return 0.005L * 25.4L * std::pow(92.0L, (36.0L - gauge) / 39.0L);
}
