#pragma once
// Coil on a ferrite rod: turns, inductance factor and winding length for a wanted inductance.

struct TFerriteRodResult {
    long double N = 0;   // turns
    long double Al = 0;  // inductance factor, nH per turn squared, a whole number
    long double s = 0;   // winding length, mm
};

// The search gives up beyond this many turns (a rod that can never reach the inductance).
constexpr int MaxFerriteTurns = 100000;

// Inductance factor of a winding shifted from the rod's centre; a = 2x / l.
long double FerriteShiftFactor(long double a);

// Lengths in mm, L in µH. R is filled only when the search succeeds; it is left untouched when
// the winding or its shift does not fit the rod, or when no number of turns within
// MaxFerriteTurns reaches L. Arithmetic faults (l = 0, dw = 0) raise EMathError.
void CalcFerriteRod(TFerriteRodResult& R, long double a, long double p, long double dw, long double dk,
                    long double mu, long double l, long double d, long double L);
