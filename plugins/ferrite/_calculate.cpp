#include "plugins/ferrite/_calculate.h"

#include "engine/EMathError.h"
#include "plugins/ferrite/Mathematics.h"

#include <cmath>

long double FerriteShiftFactor(long double a)
{
    // Fitted polynomial, highest power first (Horner).
    static constexpr long double c[] = {-440.9943706L, 1318.707293L, -1604.5491034L, 1021.078226L,  -363.8218957L,
                                        71.6178135L,   -7.6027344L,  0.3013663L,     0.995L};
    long double k = 0.0L;
    for (long double ci : c)
        k = mathchk::finite(k * a + ci);
    return k;
}

namespace {

// Lengths along the rod are compared in mm as typed, with a relative slack far above the rounding
// of a decimal fraction (200 turns of 0.3 mm are not 60 mm in binary) and far below any length a
// winding can tell.
constexpr long double LengthSlack = 1e-12L;

// A former narrower than the rod cannot be slid over it.
void CheckFormerFitsRod(long double dk, long double d)
{
    if (dk < d)
        throw EMathError("former narrower than the rod");
}

} // namespace

void CalcFerriteRod(TFerriteRodResult& R, long double a, long double p, long double dw, long double dk,
                    long double mu, long double l, long double d, long double L)
{
    // A former of 0 is none: the wire lies on the rod. Beyond this check the former's diameter
    // does not enter the model.
    if (dk != 0.0L)
        CheckFormerFitsRod(dk, d);
    // The winding is measured against the rod in mm, as typed: a winding exactly as long as the
    // rod must not be lost to the rounding of the conversion to cm. Its centre lies |x| = |a·l|/2
    // off the rod's, so its ends stay on the rod while s + 2|x| <= l.
    const long double rodMm = l, wireMm = dw, shiftMm = std::fabs(a * l);
    d /= 10.0L;
    l /= 10.0L;
    dw /= 10.0L;

    // The rod is the same seen from either end: a shift to one side gives the factor of the same
    // shift to the other, and the polynomial is fitted to shifts of 0 and up only.
    const long double k = FerriteShiftFactor(std::fabs(a));
    if (k < 0.0L || k > 1.0L)
        return;

    long double N = 0.0L, Lp = 0.0L, Al = 0.0L, s = 0.0L;
    while (L > Lp) {
        if (N >= MaxFerriteTurns)
            return;
        N += 1.0L;
        s = dw * N * p;
        Al = mathchk::div(RealPower(mathchk::div(l, s), 1.0L / 3.0L) * 2.356194490192344929L * mu * d * d, l);
        Lp = mathchk::finite(0.001L * Al * N * N * k);
        // The inductance grows with N only when Al·k is positive; otherwise no N reaches L.
        if (!(Lp > 0.0L))
            return;
        // The winding only grows: once an end of it leaves the rod, no answer is left.
        if (wireMm * N * p + shiftMm > rodMm * (1.0L + LengthSlack))
            return;
    }
    R.N = mathchk::physical(N);
    R.Al = mathchk::physical(std::nearbyint(Al));
    R.s = mathchk::physical(s * 10.0L);
}

long double FerriteEffectivePermeability(long double mu, long double l, long double D)
{
    const long double lambda = mathchk::div(l, D);
    return mathchk::div(mu, mathchk::div(mathchk::ln(lambda) - 0.818L, lambda * lambda) * (mu - 1.0L) + 1.0L);
}

void CalcFerriteRodOld(TFerriteRodOldResult& R, long double dw, long double dk, long double mu, long double l,
                       long double D, long double L)
{
    CheckFormerFitsRod(dk, D);
    dw = mathchk::physical(dw) / 10.0L;
    dk /= 10.0L;
    l /= 10.0L;
    D /= 10.0L;
    const long double u = dk + dw; // the winding's diameter measure
    const long double mue = FerriteEffectivePermeability(mu, l, D);

    long double x = 0.0L, Lp = 0.0L, s = 0.0L;
    while (L > Lp) {
        x += 0.1L;
        s = x * dw;
        if (s > l || x > MaxFerriteTurns) {
            x = -1.0L;
            break;
        }
        const long double w = RealPower(mathchk::div(s, u), 1.2L);
        const long double q = mathchk::div(0.1L, 6.4L * w + 1.0L);
        const long double t = RealPower(mathchk::div(s, 2.0L * l), 1.0L / 3.0L);
        Lp = mathchk::finite(mathchk::div(q * x * x * u * mue * t * D * D, u * u));
    }
    R.x = x;
    R.mue = std::nearbyint(mue);
    R.s = s * 10.0L;
    // A winding that outgrew the rod is reported as such; any other answer must be one.
    if (x >= 0.0L) {
        mathchk::physical(R.mue);
        mathchk::physical(R.s);
    }
}
