#include "engine/_calculate.h"
#include "engine/EMathError.h"
#include "engine/_const.h"
#include "engine/_stepping.h"

#include <numbers>

using mathchk::div;

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// The stepping searches of the two spirals give up here: no printed or thin-film spiral has more
// turns, and the bound keeps a wanted inductance they never reach from stepping forever.
constexpr long double MaxSpiralTurns = 10000.0L;

// Input the formulas would turn into a meaningless number (a negative inductance, a negative
// wire length) instead of failing is rejected as the fault it is.
void require(bool ok, const char* what)
{
    if (!ok)
        mathchk::fault(what);
}

void checkRing(long double OD, long double ID, long double h)
{
    require(OD > 0.0L && ID > 0.0L && h > 0.0L, "ring dimensions must be positive");
    require(ID < OD, "ring inner diameter must be below the outer diameter");
}

long double ringInductance(long double OD, long double ID, long double h, long double N, long double mu)
{
    checkRing(OD, ID, h);
    require(mu > 0.0L, "permeability must be positive");
    require(N >= 0.0L, "number of turns must not be negative");
    const long double ratio = div(OD, ID);
    if (ratio < 1.75L)
        return RoundResult(0.0004L * mu * h * N * N * div(OD - ID, OD + ID));
    return RoundResult(0.0002L * mu * h * N * N * mathchk::ln(ratio));
}

// Wire length in metres of N turns of bare diameter d wound layer by layer through the ring's
// hole, with 100 mm for the leads; 0 when the winding fills the hole.
long double toroidWireLength(long double OD, long double ID, long double h, long double N, long double d)
{
    require(d > 0.0L, "wire diameter must be positive");
    long double a = OD, b = ID, c = h;
    long double total = 0.0L, count = 0.0L;
    // Ends when the hole is used up (b falls by d per layer) or, for a wire too thin for b to
    // fall, when the 3 % per layer makes the total overflow.
    for (;;) {
        const long double t = div(Pi * b, d);
        count = mathchk::finite(count + t);
        if (N <= count) {
            total += (N - (count - t)) * ((a - b) + 2.0L * c);
            break;
        }
        total = mathchk::finite(1.03L * (total + t * ((a - b) + 2.0L * c)));
        a += d;
        b -= d;
        c += 2.0L * d;
        if (b <= d) {
            total = -100.0L;
            break;
        }
    }
    return RoundResult((total + 100.0L) / 1000.0L);
}

void ringTurns(TCoil1Result& R, long double OD, long double ID, long double h, long double mu, long double Lt,
               long double d)
{
    checkRing(OD, ID, h);
    require(mu > 0.0L, "permeability must be positive");
    const long double ratio = div(OD, ID);
    const long double N = ratio < 1.75L
        ? 100.0L * mathchk::sqrt(div((OD + ID) * Lt, 4.0L * h * mu * (OD - ID)))
        : 100.0L * mathchk::sqrt(div(Lt, 2.0L * h * mu * mathchk::ln(ratio)));
    const long double w = RoundResult(N);
    // The wire is measured for the turns the user will wind: the rounded number.
    const long double length = toroidWireLength(OD, ID, h, w, d);
    R.w = w;
    R.sec = length;
}

// x^y with a zero base taken as 0, whatever the sign of y.
long double powZero(long double x, long double y) { return x == 0.0L ? 0.0L : mathchk::pow(x, y); }

long double squareSpiralL(long double dout, long double din, long double s, long double W, long double N)
{
    const long double davg = (dout + din) / 2.0L;
    return mathchk::finite(0.00162L * powZero(dout, -1.12L) * powZero(W, -0.147L) * powZero(davg, 2.4L)
                           * powZero(N, 1.78L) * powZero(s - W, -0.03L));
}

long double pcbSpiralL(long double OD, long double ID, long double N)
{
    const long double rho = div(OD - ID, OD + ID);
    const long double davg = (OD + ID) / 2.0L;
    return mathchk::finite(2.0L * Pi * 1e-4L * N * N * davg * (mathchk::ln(div(2.46L, rho)) + 0.2L * rho * rho));
}

long double stripL(long double l, long double b)
{
    return mathchk::finite(0.0002L * l * (mathchk::ln(div(4.0L * l, b)) + 0.5L + div(0.224L * b, 2.0L * l)));
}

} // namespace

void ToroidTurns(TCoil1Result& R, long double OD, long double ID, long double h, long double Lt, long double d)
{
    ringTurns(R, OD, ID, h, 1.0L, Lt, d);
}

long double ToroidInductance(long double OD, long double ID, long double h, long double N)
{
    return ringInductance(OD, ID, h, N, 1.0L);
}

void FerriteRingTurns(TCoil1Result& R, long double OD, long double ID, long double h, long double mu,
                      long double Lt, long double d)
{
    ringTurns(R, OD, ID, h, mu, Lt, d);
}

long double FerriteRingInductance(long double OD, long double ID, long double h, long double N, long double mu)
{
    return ringInductance(OD, ID, h, N, mu);
}

long double PotCoreTurns(int variant, long double D7_1, long double D7_2, long double d7_3, long double d7_4,
                         long double h7_1, long double h7_2, long double mu, long double Lt)
{
    require(D7_1 > 0.0L && D7_2 > 0.0L && d7_3 > 0.0L && d7_4 > 0.0L && h7_1 > 0.0L && h7_2 > 0.0L,
            "pot core dimensions must be positive");
    require(mu > 0.0L, "permeability must be positive");
    const long double C = variant == 0 ? 9.87L : 60.0L;
    const long double A = (div(1.0L, D7_1 * D7_1 - d7_3 * d7_3) + div(1.0L, d7_4 * d7_4 - D7_2 * D7_2)) * (h7_1 + h7_2);
    const long double B = div(mathchk::ln(div(D7_1 + d7_3, D7_2 + d7_4)), h7_1 - h7_2);
    return RoundResult(100.0L * mathchk::sqrt(div((A + B) * Lt, C * mu)));
}

void SquareSpiralTurns(TCoil1Result& R, long double dout, long double din, long double ratio, long double Lt)
{
    require(dout > 0.0L && din > 0.0L, "spiral sizes must be positive");
    require(din <= dout, "spiral inner size must not exceed the outer size");
    long double N = 0.5L + 0.01L, s = 0.0L, W = 0.0L;
    bool found = false;
    // N turns on each side share the room between the half sizes: (dout - din)/2 = N·s.
    const auto spiral = [&](long double n) {
        const long double pitch = div(dout - din, 2.0L * n);
        return squareSpiralL(dout, din, pitch, pitch * ratio, n);
    };
    // Equal sizes leave no room for a turn: every step would give L = 0.
    if (din < dout) {
        stepping::Skipper skip(0.01L, Lt, spiral, [](long double last, long double) { return last < MaxSpiralTurns; });
        for (;;) {
            skip.BeforeStep(N);
            s = div(dout - din, 2.0L * N);
            W = s * ratio;
            found = squareSpiralL(dout, din, s, W, N) >= Lt;
            if (found || !(N < MaxSpiralTurns))
                break;
            N += 0.01L;
        }
    }
    if (!found) {
        R.w = R.sec = R.thd = 0.0L;
        return;
    }
    const long double w = RoundResult(N), sec = RoundResult(s), thd = RoundResult(W);
    R.w = w;
    R.sec = sec;
    R.thd = thd;
}

long double SquareSpiralInductance(long double dout, long double din, long double s, long double W, long double N)
{
    require(dout > 0.0L && din > 0.0L, "spiral sizes must be positive");
    require(din <= dout, "spiral inner size must not exceed the outer size");
    // From the outer size inwards the turns take (N - 1)·s + W on each side. The formula knows
    // only turns laid between the two sizes; half a pitch over on each side is let pass, for the
    // rounded figures of a layout that fits (SquareSpiralTurns leaves a gap free on each side).
    require(!(2.0L * ((N - 1.0L) * s + W) > (dout - din) + s), "spiral turns do not fit between its sizes");
    return RoundResult(squareSpiralL(dout, din, s, W, N));
}

void PcbSpiralTurns(TCoil1Result& R, long double OD, long double ID, long double ratio, long double Lt)
{
    require(OD > 0.0L && ID > 0.0L, "spiral diameters must be positive");
    require(ID < OD, "spiral inner diameter must be below the outer diameter");
    long double N = 0.01L;
    long steps = 1;
    bool found = false;
    const auto spiral = [&](long double n) { return pcbSpiralL(OD, ID, n); };
    stepping::Skipper skip(0.01L, Lt, spiral, [](long double last, long double) { return last < MaxSpiralTurns; });
    for (;;) {
        steps += skip.BeforeStep(N);
        found = pcbSpiralL(OD, ID, N) >= Lt;
        if (found || !(N < MaxSpiralTurns))
            break;
        N += 0.01L;
        ++steps;
    }
    // Half a turn or less has no pitch (2N - 1 is zero or negative): not realizable, and no
    // pitch or width is reported for it either.
    if (!found || steps <= 50) {
        R.w = R.sec = R.thd = 0.0L;
        return;
    }
    const long double s = div(OD - ID, 2.0L * N - 1.0L);
    const long double W = s * ratio;
    const long double w = RoundResult(N), sec = RoundResult(s), thd = RoundResult(W);
    R.w = w;
    R.sec = sec;
    R.thd = thd;
}

long double PcbSpiralInductance(long double OD, long double ID, long double N)
{
    require(OD > 0.0L && ID > 0.0L, "spiral diameters must be positive");
    require(ID < OD, "spiral inner diameter must be below the outer diameter");
    require(N >= 0.0L, "number of turns must not be negative");
    return RoundResult(pcbSpiralL(OD, ID, N));
}

long double StripLengthForInductance(long double b, long double Lt)
{
    require(b > 0.0L, "conductor width must be positive");
    const auto strip = [b](long double x) { return stripL(x, b); };
    long double l = 0.001L;
    stepping::Skipper skip(0.001L, Lt, strip, [](long double last, long double) { return last < 1000.0L; });
    for (;;) {
        skip.BeforeStep(l);
        const long double L = stripL(l, b);
        if (l >= 1000.0L) {
            l = 0.0L;
            break;
        }
        if (L >= Lt)
            break;
        l += 0.001L;
    }
    return RoundResult(l);
}

long double StripInductance(long double l, long double b)
{
    require(l > 0.0L && b > 0.0L, "conductor length and width must be positive");
    return RoundResult(stripL(l, b));
}
