// Measures the accuracy figures of the help page on the single-layer coil with a pitch: the
// program's model (the engine's PitchedInductance, unrounded) against an independent sum over N
// coaxial rings of round wire at the same pitch, the mutual inductances of circles taken exactly
// (complete elliptic integrals) and averaged over both wires' cross-sections, uniform current.
//
// Build and run (not part of the default build):
//   cmake --build build --target spirex_pitch_accuracy && build/tools/spirex_pitch_accuracy [D/d ...]
// Without arguments it measures the page's columns over the wire each names: D/100 to D/20,
// D/20 to D/12 and D/5, the wire stepped evenly in d/D from one bound to the other. Each
// argument, the former diameter over the bare wire diameter, is a column of that one wire (the
// figures of the text below the table: 50 30 20). Each row is measured over its band of p/d in
// steps of 0.05.
// The range is the page's: formers of 5, 10, 20 and 50 mm, 2 to 200 whole turns, windings
// ((N + 1)·p, the program's winding length) up to 15 former diameters, bare wire (k = d), so both
// models see the same diameter through the wire centres D + d. Each row prints the smallest and
// the largest deviation with the coil that gives it, for all turns and split at 10 turns.
#include "engine/_calculate.h"
#include "engine/_const.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Real = long double;
constexpr Real Pi = std::numbers::pi_v<Real>;

// Gauss–Legendre nodes and weights on [0, 1].
struct Rule {
    std::vector<Real> x, w;
};

Rule GaussLegendre(int n)
{
    Rule r;
    for (int i = 1; i <= n; ++i) {
        Real t = std::cos(Pi * (i - 0.25L) / (n + 0.5L)), dp = 0;
        for (int it = 0; it < 100; ++it) {
            Real p0 = 1, p1 = t;
            for (int k = 2; k <= n; ++k) {
                const Real p2 = ((2 * k - 1) * t * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            dp = n * (t * p1 - p0) / (t * t - 1);
            const Real step = p1 / dp;
            t -= step;
            if (std::fabs(step) < 1e-18L)
                break;
        }
        r.x.push_back((1 - t) / 2);
        r.w.push_back(1 / ((1 - t * t) * dp * dp));
    }
    return r;
}

// Mutual inductance, µH, of two coaxial circles of radii r1, r2 (mm) an axial distance z apart:
// µ0·sqrt(r1·r2)·((2/κ − κ)·K(κ) − 2·E(κ)/κ), κ² = 4·r1·r2 / ((r1 + r2)² + z²), K and E by the
// arithmetic-geometric mean from the complementary modulus, which stays exact for close circles.
Real CircleMutual(Real r1, Real r2, Real z)
{
    const Real s = (r1 + r2) * (r1 + r2) + z * z;
    const Real kc = std::sqrt(((r1 - r2) * (r1 - r2) + z * z) / s);
    const Real k2 = 4 * r1 * r2 / s, k = std::sqrt(k2);
    Real a = 1, b = kc, sum = k2 / 2, pow2 = 0.5L;
    // Quadratic convergence: once a and b agree to 1e-16 the next term is below the precision.
    for (int i = 0; i < 64 && std::fabs(a - b) > 1e-16L * a; ++i) {
        const Real c = (a - b) / 2, an = (a + b) / 2;
        b = std::sqrt(a * b);
        a = an;
        pow2 *= 2;
        sum += pow2 * c * c;
    }
    const Real K = Pi / (2 * a), E = K * (1 - sum);
    // µ0 = 4π·10⁻⁷ H/m; radii in mm give µH with 4π·10⁻⁴.
    return 4e-4L * Pi * std::sqrt(r1 * r2) * ((2 / k - k) * K - 2 * E / k);
}

// Points of a disc of radius a (polar Gauss in the radius, even steps in the angle), weights
// summing to 1: the average over the cross-section.
struct DiscPoint {
    Real dr, dz, w;
};

std::vector<DiscPoint> Disc(Real a, int nr, int nphi)
{
    const Rule g = GaussLegendre(nr);
    std::vector<DiscPoint> pts;
    for (int i = 0; i < nr; ++i) {
        const Real rho = a * g.x[i], w = g.w[i] * 2 * g.x[i] / nphi; // ρ dρ / (a²/2), normalised
        for (int j = 0; j < nphi; ++j) {
            const Real phi = 2 * Pi * (j + 0.5L) / nphi;
            pts.push_back({rho * std::cos(phi), rho * std::sin(phi), w});
        }
    }
    return pts;
}

// Mutual inductance of two rings of radius R (wire centre), an axial distance z apart, averaged
// over both cross-sections (disc: the points of one).
Real RingMutual(Real R, Real z, const std::vector<DiscPoint>& disc)
{
    Real m = 0;
    for (const DiscPoint& p : disc)
        for (const DiscPoint& q : disc)
            m += p.w * q.w * CircleMutual(R + p.dr, R + q.dr, z + q.dz - p.dz);
    return m;
}

// Self-inductance of a ring of radius R and round wire of radius a with uniform current: the
// circles' mutual averaged over the cross-section against itself. The inner average is taken in
// polar coordinates about the outer point, ρ = ρmax·t², which takes the logarithmic singularity.
Real RingSelf(Real R, Real a, int nr, int nphi, int nt, int npsi)
{
    const std::vector<DiscPoint> outer = Disc(a, nr, nphi);
    const Rule g = GaussLegendre(nt);
    const Real area = Pi * a * a;
    Real L = 0;
    for (const DiscPoint& p : outer) {
        Real inner = 0;
        for (int j = 0; j < npsi; ++j) {
            const Real psi = 2 * Pi * (j + 0.5L) / npsi, ex = std::cos(psi), ez = std::sin(psi);
            const Real b = p.dr * ex + p.dz * ez;
            const Real rmax = -b + std::sqrt(b * b + a * a - p.dr * p.dr - p.dz * p.dz);
            Real ray = 0;
            for (int i = 0; i < nt; ++i) {
                const Real t = g.x[i], rho = rmax * t * t;
                // ρ dρ = 2·ρmax²·t³ dt
                ray += g.w[i] * 2 * rmax * rmax * t * t * t
                    * CircleMutual(R + p.dr, R + p.dr + rho * ex, rho * ez);
            }
            inner += ray * 2 * Pi / npsi;
        }
        L += p.w * inner / area;
    }
    return L;
}

// The ring sum of N whole turns of pitch p: N·Ls + 2·Σ (N − m)·M(m·p).
struct RingCoil {
    Real Ls;
    std::vector<Real> M; // M[m], m = 1 ... turns − 1
};

RingCoil MakeRingCoil(Real R, Real a, Real p, int maxTurns)
{
    RingCoil c;
    c.Ls = RingSelf(R, a, 16, 32, 24, 64);
    const std::vector<DiscPoint> disc = Disc(a, 6, 12);
    c.M.assign(maxTurns, 0);
    for (int m = 1; m < maxTurns; ++m)
        c.M[m] = RingMutual(R, m * p, disc);
    return c;
}

Real RingSum(const RingCoil& c, int N)
{
    Real L = N * c.Ls;
    for (int m = 1; m < N; ++m)
        L += 2 * (N - m) * c.M[m];
    return L;
}

// The checks that the reference is computed well: the thin ring against its known limit
// µ0·R·(ln(8R/a) − 7/4), and the quadratures against finer ones.
void SelfChecks()
{
    std::printf("Reference checks\n");
    for (Real ratio : {1000.0L, 100.0L}) {
        const Real R = 1, a = R / ratio;
        const Real thin = 4e-4L * Pi * R * (std::log(8 * R / a) - 1.75L);
        std::printf("  ring R/a = %g: %.9Lf µH, thin-ring formula %.9Lf µH\n", static_cast<double>(ratio),
                    RingSelf(R, a, 16, 32, 24, 64), thin);
    }
    const Real R = 6, a = 1;
    std::printf("  ring R/a = 6: %.9Lf µH; finer quadrature %.9Lf µH\n", RingSelf(R, a, 16, 32, 24, 64),
                RingSelf(R, a, 24, 48, 40, 128));
    std::printf("  rings R/a = 6 at 3a: %.12Lf µH; finer %.12Lf µH; circles %.12Lf µH\n",
                RingMutual(R, 3 * a, Disc(a, 6, 12)), RingMutual(R, 3 * a, Disc(a, 12, 24)),
                CircleMutual(R, R, 3 * a));
}

struct Extreme {
    Real dev = 0;
    Real D = 0, ratio = 0, pd = 0;
    int N = 0;
};

struct Range {
    Extreme lo{1e9L}, hi{-1e9L};
    void Add(const Extreme& e)
    {
        if (e.dev < lo.dev)
            lo = e;
        if (e.dev > hi.dev)
            hi = e;
    }
};

void Print(const char* what, const Range& r)
{
    std::printf("  %-10s %+8.3Lf … %+8.3Lf %%   (low: D %g, D/%.1Lf, p/d %.2Lf, N %d; high: D %g, D/%.1Lf, p/d %.2Lf, N %d)\n",
                what, r.lo.dev, r.hi.dev, static_cast<double>(r.lo.D), r.lo.ratio, r.lo.pd, r.lo.N,
                static_cast<double>(r.hi.D), r.hi.ratio, r.hi.pd, r.hi.N);
}

// A column of the page: the wire from D/thinnest to D/thickest, steps + 1 wires even in d/D.
struct Column {
    std::string name;
    Real thinnest, thickest;
    int steps;
    std::vector<Real> Ratios() const
    {
        std::vector<Real> r;
        for (int i = 0; i <= steps; ++i) {
            const Real share = steps ? static_cast<Real>(i) / steps : 0;
            r.push_back(1 / (1 / thinnest + share * (1 / thickest - 1 / thinnest)));
        }
        return r;
    }
};

// A row of the page: p/d from the first to the last, in steps of 0.05.
struct Row {
    const char* name;
    Real first, last;
    std::vector<Real> Pitches() const
    {
        std::vector<Real> pd;
        const int steps = static_cast<int>(std::lround((last - first) / 0.05L));
        for (int i = 0; i <= steps; ++i)
            pd.push_back(first + i * 0.05L);
        return pd;
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Results unrounded (PitchedInductance rounds to this many decimals).
    InitMeasure.dwAccuracy = 15;
    std::vector<Column> columns;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const Real ratio = std::strtold(argv[i], &end);
        if (end == argv[i] || *end || !(ratio >= 2 && ratio <= 1000)) {
            std::fprintf(stderr, "%s: not a former diameter over a wire diameter from 2 to 1000\n", argv[i]);
            return 2;
        }
        columns.push_back({std::string("D/") + argv[i], ratio, ratio, 0});
    }
    if (columns.empty())
        columns = {{"D/100 to D/20", 100, 20, 16}, {"D/20 to D/12", 20, 12, 8}, {"D/5", 5, 5, 0}};

    SelfChecks();

    const Row rows[] = {
        {"1.5–1.8", 1.5L, 1.8L},
        {"1.9–2.1", 1.9L, 2.1L},
        {"2.5–2.8", 2.5L, 2.8L},
        {"3.2–4", 3.2L, 4.0L},
    };
    const Real formers[] = {5, 10, 20, 50};
    constexpr int MaxTurns = 200;
    constexpr Real MaxLengthInFormers = 15;

    for (const Column& column : columns) {
        std::printf("\nWire %s: program over ring sum − 1\n", column.name.c_str());
        for (const Row& row : rows) {
            Range all, few, many;
            for (Real ratio : column.Ratios())
                for (Real pd : row.Pitches()) {
                    // The ring sum is proportional to the size: one per shape, scaled to each former.
                    const Real D = 1, d = D / ratio, p = pd * d;
                    const int turns = std::min<int>(MaxTurns, static_cast<int>(MaxLengthInFormers * D / p - 1 + 1e-9L));
                    if (turns < 2)
                        continue;
                    const RingCoil ring = MakeRingCoil((D + d) / 2, d / 2, p, turns);
                    for (Real former : formers)
                        for (int N = 2; N <= turns; ++N) {
                            const Real ref = RingSum(ring, N) * former;
                            const Real wire = former / ratio;
                            const Real prog = PitchedInductance(former, wire, wire, pd * wire, N);
                            const Extreme e{100 * (prog / ref - 1), former, ratio, pd, N};
                            all.Add(e);
                            (N < 10 ? few : many).Add(e);
                        }
                }
            std::printf("p/d %s\n", row.name);
            Print("all turns", all);
            Print("N < 10", few);
            if (many.hi.N)
                Print("N >= 10", many);
        }
    }
    return 0;
}
