#pragma once
// Coil on a ferrite rod: turns, inductance factor and winding length for a wanted inductance.

struct TFerriteRodResult {
    long double N = 0;   // turns
    long double Al = 0;  // inductance factor, nH per turn squared, a whole number
    long double s = 0;   // winding length, mm
};

// The search gives up beyond this many turns (a rod that can never reach the inductance).
constexpr int MaxFerriteTurns = 100000;

// Inductance factor of a winding shifted from the rod's centre; a = 2x / l, fitted for
// 0 <= a < 0.88.
long double FerriteShiftFactor(long double a);

// Lengths in mm, L in µH. a = 2x / l may be negative: a shift to either side takes the factor at
// |a|. R is filled only when the search succeeds; it is left untouched when an end of the winding
// (s + 2|x| > l, with 2|x| = |a·l|) leaves the rod or the shift factor falls outside 0..1, or when
// no number of turns within MaxFerriteTurns reaches L. A former given
// (dk != 0) and narrower than the rod, arithmetic faults (l = 0, dw = 0) and results beyond the
// double range raise EMathError.
void CalcFerriteRod(TFerriteRodResult& R, long double a, long double p, long double dw, long double dk,
                    long double mu, long double l, long double d, long double L);

// The older build's method: the turns advance in steps of 0.1 from a winding-length model of the
// effective permeability.
struct TFerriteRodOldResult {
    long double x = 0;   // turns; -1 when the winding outgrows the rod (or no turns reach L)
    long double mue = 0; // effective permeability, a whole number
    long double s = 0;   // winding length, mm
};

// Effective permeability of a rod of length l and diameter D (any one length unit).
long double FerriteEffectivePermeability(long double mu, long double l, long double D);

// Lengths in mm, L in µH. The search gives up (x = -1) when the winding grows longer than the
// rod or beyond MaxFerriteTurns turns (a wire diameter of 0 never outgrows the rod). A former
// narrower than the rod, arithmetic faults (l = 0, D = 0), a negative wire and a negative result
// raise EMathError.
void CalcFerriteRodOld(TFerriteRodOldResult& R, long double dw, long double dk, long double mu, long double l,
                       long double D, long double L);
