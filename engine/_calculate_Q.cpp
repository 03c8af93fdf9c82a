/*
 * Estimates the quality factor of single-layer coils and of loops as a reactance over a loss
 * resistance. The resistance starts as the direct-current value of the wire and is raised by
 * SkinEffectRatio; for coils, ProximityFactor then weights that rise for the neighbouring turns.
 * Its factors come from constant tables up to the last abscissa and from closed forms or constants
 * beyond it. All shared data is constant, so the functions can be called in any order.
 */
#include "engine/_calculate_Q.h"
#include "engine/EMathError.h"
#include "engine/_const.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>

// Indexed by the value of the enum material, so the rows must stay in the order Al, Cu, Ag.
const TMaterialRow MaterialTable[3] = {
    {2.824e-8L, 2.21e-5L},
    {1.7241e-8L, -9.56e-6L},
    {1.59e-8L, -2.63e-5L},
};

using mathchk::div;

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// A view of two parallel arrays; it owns nothing, so the arrays must outlive it, as the constants
// below do.
struct Table {
    const long double* X;
    const long double* Y;
    int size;
};

template <std::size_t N, std::size_t M>
constexpr Table table(const long double (&X)[N], const long double (&Y)[M])
{
    static_assert(N == M, "every abscissa needs its ordinate");
    return {X, Y, static_cast<int>(N)};
}

// Linear interpolation; the caller has already taken x above the last abscissa to its closed
// form. Below the first abscissa the first ordinate stands (thin wires at low frequency, coils
// of fewer than two turns).
long double interpolate(const Table& t, long double x)
{
    // Comparisons with a NaN are false, so without this check the search would run to the last
    // entry and return NaN.
    mathchk::finite(x, "table argument is not a number");
    int i = 0;
    // Stops at the first abscissa above x, or at the last entry, so x equal to the last abscissa
    // yields the last ordinate. With TurnsA and x = 11 it stops at 12, and the result is 1.33 +
    // (1.5 - 1.33) * (11 - 10) / (12 - 10) = 1.415.
    while (i < t.size - 1 && !(t.X[i] > x))
        ++i;
    if (i == 0)
        return t.Y[0];
    return t.Y[i - 1] + (t.Y[i] - t.Y[i - 1]) * (x - t.X[i - 1]) / (t.X[i] - t.X[i - 1]);
}

// Shared by ConductorAY and ConductorBY. Like every abscissa list here it must ascend strictly, or
// the search picks a wrong interval and equal neighbours divide by zero.
constexpr long double ConductorX[] = {
    0.5L, 0.6L, 0.7L, 0.8L, 0.9L, 1.0L, 1.1L, 1.2L, 1.3L, 1.4L, 1.5L, 1.6L, 1.7L, 1.8L, 1.9L, 2.0L, 2.1L,
    2.2L, 2.3L, 2.4L, 2.5L, 2.6L, 2.7L, 2.8L, 2.9L, 3.0L, 3.2L, 3.4L, 3.6L, 3.8L, 4.0L, 4.2L, 4.4L, 4.6L,
    4.8L, 5.0L, 5.2L, 5.4L, 5.6L, 5.8L, 6.0L, 6.5L, 7.0L, 7.5L, 8.0L, 8.5L, 9.0L, 9.5L, 10.0L};
static_assert(std::size(ConductorX) == 49);

constexpr long double ConductorAY[] = {
    0.001L, 0.003L, 0.005L, 0.008L, 0.013L, 0.02L, 0.029L, 0.041L, 0.055L, 0.072L, 0.092L, 0.114L, 0.139L,
    0.167L, 0.196L, 0.226L, 0.257L, 0.288L, 0.319L, 0.349L, 0.378L, 0.406L, 0.432L, 0.457L, 0.48L, 0.501L,
    0.539L, 0.571L, 0.599L, 0.622L, 0.643L, 0.661L, 0.677L, 0.691L, 0.704L, 0.716L, 0.727L, 0.737L, 0.746L,
    0.755L, 0.763L, 0.782L, 0.797L, 0.811L, 0.823L, 0.833L, 0.843L, 0.851L, 0.858L};

constexpr long double ConductorBY[] = {
    0.001L, 0.002L, 0.004L, 0.006L, 0.01L, 0.015L, 0.022L, 0.03L, 0.041L, 0.053L, 0.067L, 0.083L, 0.101L,
    0.12L, 0.14L, 0.16L, 0.18L, 0.199L, 0.218L, 0.235L, 0.251L, 0.265L, 0.278L, 0.289L, 0.299L, 0.307L,
    0.32L, 0.33L, 0.337L, 0.343L, 0.348L, 0.353L, 0.357L, 0.361L, 0.365L, 0.37L, 0.374L, 0.378L, 0.382L,
    0.386L, 0.389L, 0.397L, 0.404L, 0.41L, 0.416L, 0.42L, 0.425L, 0.428L, 0.432L};

constexpr long double TurnsX[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18,
                                  20, 25, 30, 35, 40, 45, 50, 67, 100, 125, 167, 250, 500};
static_assert(std::size(TurnsX) == 26);

constexpr long double TurnsAY[] = {-1.0L, -0.25L, 0.21L, 0.52L, 0.76L, 0.94L, 1.09L, 1.22L, 1.33L,
                                   1.5L,  1.63L,  1.73L, 1.82L, 1.91L, 2.06L, 2.17L, 2.26L, 2.33L,
                                   2.39L, 2.44L,  2.56L, 2.71L, 2.77L, 2.85L, 2.94L, 3.05L};

constexpr long double TurnsBY[] = {1.0L, 2.4L, 3.5L, 4.3L, 4.9L, 5.4L, 5.9L, 6.3L, 6.6L,
                                   7.0L, 7.4L, 7.8L, 8.0L, 8.2L, 8.6L, 8.9L, 9.1L, 9.3L,
                                   9.4L, 9.5L, 9.7L, 10.0L, 10.2L, 10.3L, 10.4L, 10.6L};

constexpr long double TurnsCX[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 25, 34, 50, 100};
static_assert(std::size(TurnsCX) == 18);
constexpr long double TurnsCY[] = {2.29L, 1.79L, 1.48L, 1.28L, 1.12L, 1.01L, 0.91L, 0.84L, 0.78L,
                                   0.68L, 0.6L,  0.54L, 0.5L,  0.46L, 0.39L, 0.31L, 0.22L, 0.12L};

constexpr long double ShapeAX[] = {
    0.1L, 0.2L, 0.3L, 0.4L, 0.6L, 0.8L, 1.0L, 1.2L, 1.4L, 1.6L, 1.8L, 2.0L, 2.2L, 2.4L, 2.6L,
    2.8L, 3.0L, 3.2L, 3.4L, 3.6L, 3.8L, 4.0L, 4.2L, 4.4L, 4.6L, 4.8L, 5.0L, 5.6L, 6.25L, 7.14L,
    7.7L, 8.33L, 9.1L, 10.0L, 11.1L, 12.5L, 14.28L, 16.66L, 20.0L, 25.0L, 33.33L, 50.0L, 100.0L};
static_assert(std::size(ShapeAX) == 43);
constexpr long double ShapeAY[] = {
    0.06L, 0.18L, 0.32L, 0.49L, 0.85L, 1.23L, 1.61L, 1.99L, 2.36L, 2.71L, 3.04L, 3.35L, 3.63L, 3.9L, 4.16L,
    4.39L, 4.61L, 4.82L, 5.01L, 5.19L, 5.36L, 5.51L, 5.66L, 5.8L, 5.93L, 6.06L, 6.18L, 6.46L, 6.76L, 7.09L,
    7.26L, 7.43L, 7.61L, 7.79L, 7.98L, 8.17L, 8.37L, 8.57L, 8.78L, 9.0L, 9.21L, 9.43L, 9.65L};

// Starts at 0, the value J takes for a single turn, so a lookup there returns a tabulated
// ordinate.
constexpr long double ShapeX[] = {0.0L, 0.2L, 0.4L, 0.6L, 0.8L, 1.0L, 1.2L, 1.4L, 1.6L,
                                  1.8L, 2.0L, 2.2L, 2.4L, 2.6L, 2.8L, 3.0L, 3.5L, 4.0L,
                                  4.5L, 5.0L, 5.5L, 6.0L, 6.5L, 7.0L, 7.5L, 8.0L};
static_assert(std::size(ShapeX) == 26);

constexpr long double ShapeBY[] = {3.29L, 3.24L, 3.13L, 2.99L, 2.83L, 2.67L, 2.51L, 2.36L, 2.21L,
                                   2.07L, 1.95L, 1.83L, 1.72L, 1.63L, 1.54L, 1.46L, 1.28L, 1.14L,
                                   1.02L, 0.93L, 0.85L, 0.78L, 0.72L, 0.67L, 0.63L, 0.59L};

constexpr long double ShapeCY[] = {0.0L,  -0.03L, -0.04L, -0.04L, -0.03L, -0.02L, -0.01L, 0.0L,  0.01L,
                                   0.02L, 0.03L,  0.04L,  0.04L,  0.05L,  0.06L,  0.06L,  0.08L, 0.09L,
                                   0.1L,  0.11L,  0.12L,  0.12L,  0.13L,  0.13L,  0.13L,  0.14L};

constexpr Table ConductorA = table(ConductorX, ConductorAY);
constexpr Table ConductorB = table(ConductorX, ConductorBY);
constexpr Table TurnsA = table(TurnsX, TurnsAY);
constexpr Table TurnsB = table(TurnsX, TurnsBY);
constexpr Table TurnsC = table(TurnsCX, TurnsCY);
constexpr Table ShapeA = table(ShapeAX, ShapeAY);
constexpr Table ShapeB = table(ShapeX, ShapeBY);
constexpr Table ShapeC = table(ShapeX, ShapeCY);

const TMaterialRow& materialRow(material mt)
{
    const int i = static_cast<int>(mt);
    // An enum variable can hold a value outside its enumerators, which would index past the table.
    if (i < 0 || i > 2)
        mathchk::fault("unknown wire material");
    return MaterialTable[i];
}

// Q = X / R as the nearest whole number, halves to even, within the 32-bit range.
int wholeQ(long double q)
{
    const long double r = std::nearbyint(mathchk::finite(q));
    // Tested before the cast, since converting an out-of-range floating value to int is undefined.
    // Rounding comes first, so 2147483647.4 still passes.
    if (r > INT32_MAX || r < INT32_MIN)
        mathchk::fault("quality factor out of range");
    return static_cast<int>(r);
}

} // namespace

long double ConductorFactorA(long double x)
{
    // Close to the table at the switch: at 10 the formula gives about 0.8586 and the table 0.858.
    // A NaN fails the comparison and is caught in interpolate.
    if (x > 10.0L)
        return 1.0L - div(std::numbers::sqrt2_v<long double>, x);
    return interpolate(ConductorA, x);
}

long double ConductorFactorB(long double x)
{
    if (x > 10.0L)
        return 0.5L - div(1.0L, std::numbers::sqrt2_v<long double> * x);
    return interpolate(ConductorB, x);
}

long double TurnsFactorA(long double x) { return x > 500.0L ? 3.29L : interpolate(TurnsA, x); }
long double TurnsFactorB(long double x) { return x > 500.0L ? 10.8L : interpolate(TurnsB, x); }
// Tiny rather than zero, because ProximityFactor divides by this factor; the term it feeds there
// then falls to about 1e-6.
long double TurnsFactorC(long double x) { return x > 100.0L ? 0.000001L : interpolate(TurnsC, x); }
long double ShapeFactorA(long double x) { return x > 100.0L ? 9.87L : interpolate(ShapeA, x); }

long double ShapeFactorB(long double x)
{
    // At 8 this gives 0.594 against the table's 0.59.
    if (x > 8.0L)
        return div(19.0L, 4.0L * x);
    return interpolate(ShapeB, x);
}

long double ShapeFactorC(long double x)
{
    if (x > 8.0L)
        return 4.0L / 19.0L - div(3.0L, 5.0L * x);
    return interpolate(ShapeC, x);
}

long double SkinEffectRatio(material mt, long double f, long double d)
{
    using mathchk::pow;
    const TMaterialRow& m = materialRow(mt);
    const long double r = d / 2000.0L;
    // Skin depth in metres, sqrt(resistivity / (pi * frequency * permeability)), with f taken from
    // kHz to Hz. For copper at 1000 kHz it is about 6.6e-5 m, or 0.066 mm.
    const long double delta =
        mathchk::sqrt(div(m.resistivity, 1000.0L * f * Pi * 1.256637e-6L * (1.0L + m.susceptibility)));
    const long double re = div(r, delta);
    // Saturates the depth so that it stays below the radius: for a thin wire it approaches r, for
    // a thick one delta.
    const long double deltaE = (1.0L - mathchk::exp(-re)) * delta;
    const long double z = 0.62006L * re;
    // Zero at z = 1 and growing in size on both sides, so Y peaks there at 0.189774 and fades for
    // much thinner and much thicker wires.
    const long double u = pow(z, 1.82938L) - pow(z, -0.99457L);
    const long double Y = div(0.189774L, pow(1.0L + 0.272481L * u * u, 1.0941L));
    // The full cross-section over that of a ring deltaE deep, r² / (r² - (r - deltaE)²). As deltaE
    // stays below r the divisor is positive, and the ratio tends to 1 at low frequency.
    return mathchk::finite(div(r * r, 2.0L * r * deltaE - deltaE * deltaE) * (1.0L - Y));
}

// Combines three kinds of tabulated factors: CA and CB depend on wire thickness and frequency
// through x, the T factors on the number of turns, the S factors on the shape of the winding
// through J. As the wire gets thin against the pitch, H goes to 0, P1 to 1 and the other terms
// drop out.
long double ProximityFactor(material mt, long double D, long double d, long double p, long double N, long double f)
{
    using mathchk::pow;
    using mathchk::sqrt;
    const TMaterialRow& m = materialRow(mt);
    // Lengths in centimetres.
    const long double x = Pi * (d / 10.0L) * sqrt(div(2.0L * 1000.0L * f * 1e-11L, m.resistivity));
    const long double H = div(d, p);
    const long double r = (D + d) / 20.0L;
    const long double I = div(p / 10.0L, r);
    const long double J = (N - 1.0L) * I;

    const long double CA = ConductorFactorA(x), CB = ConductorFactorB(x);
    const long double TA = TurnsFactorA(N), TB = TurnsFactorB(N), TC = TurnsFactorC(N);
    const long double SA = ShapeFactorA(J), SB = ShapeFactorB(J), SC = ShapeFactorC(J);

    const long double H2 = H * H, H4 = H2 * H2;
    const long double P1 = div(1.0L + 0.209L * TB * CA * CA * H4, 1.0L + 0.084L * TB * CA * CA * H4);
    // The base of the fractional power must stay positive. With d not above p it does, since TA is
    // at most 3.29 and CA below 1, which leaves at least 0.085; a wire thicker than the pitch can
    // break this.
    const long double P2 = div(SB - div(1.0L, div(1.0L, TC) + J * SC), pow(1.0L - 0.278L * TA * CA * H2, 1.8L));
    const long double P3 =
        div(div(SA, pow(I, 1.5L) * (div(2.8L, sqrt(J)) + 1.35L) + sqrt(I) * (div(0.3L, J) + 0.42L) + 1.0L),
            pow(1.0L + 0.385L * TA * CA * H2, 1.3L));
    return mathchk::finite(P1 + H2 * CB * (P2 + P3));
}

int CoilQualityFactor(material mt, long double L, long double /*l*/, long double D, long double p, long double d,
                      long double f, long double N, long double Cs)
{
    const TMaterialRow& m = materialRow(mt);
    const long double a = (D + d) / 1000.0L, b = p / 1000.0L;
    // Each turn is taken as pi * sqrt(a² + b²/4), so the pitch lengthens the wire a little beyond
    // N circles of the mean diameter a.
    const long double lw = Pi * N * mathchk::sqrt(a * a + b * b / 4.0L);
    const long double r = d / 2000.0L;
    const long double Rdc = div(m.resistivity * lw, Pi * r * r);
    const long double S = SkinEffectRatio(mt, f, d);
    const long double P = ProximityFactor(mt, D, d, p, N, f);
    // Equals Rdc * (1 + (S - 1) * (1 + P * (N - 1)) / N): one turn carries the plain skin-effect
    // rise and the other N - 1 carry it times P. With S = 3, P = 2 and N = 10 the multiplier is 1
    // + 2 * 19 / 10 = 4.8.
    const long double Rac = Rdc * (div((S - 1.0L) * P * (div(1.0L, P) + N - 1.0L), N) + 1.0L);
    // The self-capacitance raises the effective resistance towards self-resonance.
    const long double k = 1.0L - f * L * Cs / 2.53e7L;
    const long double Reff = div(Rac, k * k);
    const long double XL = 2.0L * Pi * 1000.0L * f * L * 1e-6L;
    const long double XC = div(1.0L, 2.0L * Pi * 1000.0L * f * Cs * 1e-12L);
    const long double X = div(1.0L, div(1.0L, XL) + div(1.0L, XC));
    return wholeQ(div(X, Reff));
}

// A loop is one turn, so ProximityFactor is not used; its J would be zero and a divisor. Dl is
// taken as the diameter of the wire's own circle, whereas the coil routine adds d to the former
// diameter.
int LoopQualityFactor(material mt, long double L, long double Dl, long double d, long double f)
{
    const TMaterialRow& m = materialRow(mt);
    const long double lw = Pi * Dl / 1000.0L;
    const long double r = d / 2000.0L;
    const long double Rac = div(m.resistivity * lw, Pi * r * r) * SkinEffectRatio(mt, f, d);
    return wholeQ(div(2.0L * Pi * 1000.0L * f * L * 1e-6L, Rac));
}
