#include "engine/_calculate_one_layer.h"
#include "engine/EMathError.h"
#include "engine/_parallel.h"

#include <array>
#include <cmath>
#include <numbers>

using mathchk::div;

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// Newton's method for the displacement converges in a handful of steps from its seed; a run this
// long means it is cycling.
constexpr int NewtonStepLimit = 1000;

// Panels per sub-interval beyond which the Simpson refinement counts as not converging. The helical
// model needs 512; this is 2048 times that.
constexpr long PanelLimit = 1L << 20;

long double ArcSin(long double x)
{
    if (!(std::fabs(x) <= 1.0L))
        mathchk::fault("arcsine of a number outside -1..1");
    return std::asin(x);
}

struct Displacement {
    long double phi0;
    long double z0;
};

// The second filament is shifted so that the chord between corresponding points is g long and
// lies across the wire on the winding's cylinder.
Displacement SecondFilament(long double g, long double a, long double psi)
{
    const long double a2 = a * a;
    if (psi == 0.0L)
        return {0.0L, g};
    if (Pi / 2.0L - psi == 0.0L) {
        const long double t = 1.0L - div(g * g, 2.0L * a2);
        return {-std::fabs(std::atan(div(mathchk::sqrt(1.0L - t * t), t))), 0.0L};
    }
    const long double T = std::tan(Pi / 2.0L - psi);
    const long double T2 = T * T;
    const long double c = div(g * g, 2.0L * a2);
    long double x = std::sin(psi) * div(g, a);
    for (int step = 0;; ++step) {
        if (step == NewtonStepLimit)
            mathchk::fault("displacement of the second filament does not converge");
        const long double f = std::cos(x) + c - 1.0L - (T2 / 2.0L) * x * x;
        const long double df = -std::sin(x) - T2 * x;
        const long double next = mathchk::finite(x - div(f, df));
        const bool done = std::fabs(next - x) < 1e-12L;
        x = next;
        if (done)
            break;
    }
    const long double phi0 = -std::fabs(x);
    return {phi0, mathchk::sqrt(g * g - 2.0L * a2 * (1.0L - std::cos(phi0)))};
}

// The Neumann integrand from cos theta rather than theta.
inline long double Integrand(long double u, long double cosTheta, long double sinPsi, long double cos2Psi,
                             long double a2, long double z0)
{
    const long double Z = u * sinPsi - z0;
    // 1 - cos theta >= 0, so the root's argument is never negative; it is zero only where the two
    // filaments meet, which the division reports.
    return div(1.0L + cos2Psi * (cosTheta - 1.0L), std::sqrt(2.0L * a2 * (1.0L - cosTheta) + Z * Z));
}

// cos(k·π/2 + x) from the quadrant k.
inline long double CosQuadrant(long long k, long double x)
{
    switch (k & 3) {
    case 0: return std::cos(x);
    case 1: return -std::sin(x);
    case 2: return -std::cos(x);
    default: return std::sin(x);
    }
}

// cos(A - phi) and cos(A + phi) for a small phi. The library cosine spends most of its time
// reducing a large argument; A is reduced here once, by π/2 split into three parts (Cody and
// Waite) so that k·P1 and k·P2 are exact, and both cosines then take the library's fast path.
inline void CosinesAround(long double A, long double phi, long double& cosMinus, long double& cosPlus)
{
    constexpr long double TwoOverPi = 2.0L / Pi;
    constexpr long double P1 = 0xc90fdaa200000000p-63L; // 32 bits of π/2
    constexpr long double P2 = 0x85a308d300000000p-97L; // the next 32
    constexpr long double P3 = 0x98cc51701b839a25p-132L; // the next 64
    const long double quarters = A * TwoOverPi;
    if (!(std::fabs(quarters) < 0x1p30L)) {
        // Beyond the exact products (or not a number): the library reduces it.
        cosMinus = std::cos(A - phi);
        cosPlus = std::cos(A + phi);
        return;
    }
    // Nearest quadrant by truncation (the rounding functions are slow here); a tie going either
    // way leaves r within π/4.
    const long long k = static_cast<long long>(quarters + (quarters < 0.0L ? -0.5L : 0.5L));
    const long double q = static_cast<long double>(k);
    const long double r = ((A - q * P1) - q * P2) - q * P3;
    cosMinus = CosQuadrant(k, r - phi);
    cosPlus = CosQuadrant(k, r + phi);
}

// Sub-intervals of the integral.
constexpr int Parts = 16;

// Simpson's rule on [s0, s1], where G is G0 and G1 at the ends: the panels double until the estimate
// changes by no more than tolerance (relative), and at least to 512.
template <class Integrand>
long double Simpson(const Integrand& G, long double s0, long double s1, long double G0, long double G1,
                    long double tolerance)
{
    const long double H = s1 - s0;
    long n = 1;
    long double h = H;
    long double ends = G0 + G1;
    long double previous = ends * H / 2.0L;
    long double change = 2.0L * tolerance;
    while (change > tolerance || n < 512) {
        if (n >= PanelLimit)
            mathchk::fault("helix integral does not converge");
        n *= 2;
        h /= 2.0L;
        long double mid = 0.0L;
        for (long i = 1; i <= n / 2; ++i)
            mid += G(s0 + (2 * i - 1) * h);
        const long double estimate = (ends + 4.0L * mid) * h / 3.0L;
        change = std::fabs(div(estimate, previous) - 1.0L);
        previous = estimate;
        ends += 2.0L * mid;
    }
    return previous;
}

} // namespace

long double HelixIntegrand(long double u, long double theta, long double sinPsi, long double cos2Psi,
                           long double a2, long double z0)
{
    return Integrand(u, std::cos(theta), sinPsi, cos2Psi, a2, z0);
}

long double HelixIntegral(long double tolerance, long double d, long double a, long double psi, long double len)
{
    const long double turnLength = 2.0L * Pi * a;
    if (len > turnLength && ArcSin(div(d, turnLength)) > psi)
        return OverlappingTurns;

    const long double g = (d / 2.0L) * std::exp(-0.25L);
    const auto [phi0, z0] = SecondFilament(g, a, psi);

    const long double sinPsi = std::sin(psi);
    const long double cosPsi = std::cos(psi);
    const long double cos2Psi = cosPsi * cosPsi;
    const long double a2 = a * a;
    // Both signs of the arc length, weighted by the overlap len - s of the two filaments. The turn
    // angles are theta(s) = A - phi0 and theta(-s) = -(A + phi0) with A = s·cos psi / a.
    auto G = [&](long double s) {
        long double cosAhead = 0.0L;
        long double cosBehind = 0.0L;
        CosinesAround(s * cosPsi / a, phi0, cosAhead, cosBehind);
        const long double plus = Integrand(s, cosAhead, sinPsi, cos2Psi, a2, z0);
        const long double minus = Integrand(-s, cosBehind, sinPsi, cos2Psi, a2, z0);
        return (len - s) * (plus + minus);
    };

    // The integrand peaks at s = 0 (the two filaments are closest there), so the sub-intervals
    // double in length from a short first one: [0, len/2^15], then up to len/2^14, ..., up to len.
    long double total = 0.0L;
    if (parallel::Threads() == 1) {
        // Each sub-interval takes G at its start from the end of the one before.
        long double s0 = 0.0L;
        long double s1 = len / 32768.0L;
        long double G1 = G(s0);
        for (int part = 0; part < Parts; ++part) {
            const long double G0 = G1;
            G1 = G(s1);
            total += Simpson(G, s0, s1, G0, G1, tolerance);
            s0 = s1;
            s1 = 2.0L * s1;
        }
    } else {
        // The sub-intervals side by side, each with both its ends, and their contributions added in
        // the same order as above: the same sum to the bit.
        std::array<long double, Parts + 1> ends{0.0L, len / 32768.0L};
        for (int part = 2; part <= Parts; ++part)
            ends[part] = 2.0L * ends[part - 1];
        std::array<long double, Parts> contribution{};
        parallel::ForEach(Parts, [&](int part) {
            const long double G0 = G(ends[part]);
            const long double G1 = G(ends[part + 1]);
            contribution[part] = Simpson(G, ends[part], ends[part + 1], G0, G1, tolerance);
        });
        for (const long double c : contribution)
            total += c;
    }
    // µ0/4π = 1e-7 H/m; in µH.
    return mathchk::finite(0.1L * total);
}

long double HelixInductance(long double& wireLength, long double d, long double D, long double p, long double N)
{
    d /= 1000.0L;
    D /= 1000.0L;
    p /= 1000.0L;
    const long double x = div(p, Pi * D);
    const long double psi = std::atan(div(x, mathchk::sqrt(1.0L - x * x)));
    const long double len = div(Pi * D * N, std::cos(psi));
    const long double L = HelixIntegral(10000.0L, d, D / 2.0L, psi, len);
    wireLength = len;
    return L;
}
