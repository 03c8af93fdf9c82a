/*
 * Estimates how a screen lowers a coil's inductance: a rectangular screen is first turned into an
 * equivalent cylinder, whose diameter goes into CalcShieldedInductance, and InductanceReduction
 * then expresses the loss in percent.
 */
#include "plugins/screen/_calculate.h"

#include "engine/EMathError.h"

#include <cmath>

long double CalcShieldedInductance(long double H, long double l, long double Ds, long double D, long double Ind)
{
    // With D = 10, Ds = 20, l = 10 and H = 20, r is 0.5 and q is 0.25, so 0.875 * 0.9375 leaves
    // about 82 % of Ind.
    const long double r = mathchk::div(D, Ds);
    const long double q = mathchk::div(l, 2.0L * H);
    return mathchk::physical(Ind * (1.0L - r * r * r) * (1.0L - q * q));
}

long double EffectiveScreenDiameter(long double Ds, TScreenShape shape)
{
    // The mean of the side and the diagonal of a square: a side of 20 acts as a diameter of about
    // 24.14.
    if (shape == ssRectangular)
        return mathchk::finite(Ds * (std::sqrt(2.0L) + 1.0L) / 2.0L);
    return Ds;
}

bool ScreenFitsCoil(long double D, long double l, long double Ds, long double H) { return !(D > Ds || l > H); }

long double InductanceReduction(long double shielded, long double Ind)
{
    // A screen never raises the inductance; a negative reduction comes from a negative diameter.
    return mathchk::physical(100.0L - mathchk::div(shielded * 100.0L, Ind));
}
