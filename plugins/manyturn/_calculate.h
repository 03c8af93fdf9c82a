#pragma once
// Round loop of several turns wound into one bundle: turns and bundle thickness for a wanted
// inductance.

struct TMultiLoopResult {
    long double N = 0;  // turns, 1 decimal
    long double T = 0;  // bundle thickness, mm, 2 decimals
};

// The search gives up beyond this many turns.
constexpr int MaxLoopTurns = 100000;

// Thickness of the bundle of N turns (N may be fractional) of wire dw, mm.
long double LoopBundleThickness(long double dw, long double N);

// Inductance, µH, of N turns in a bundle of thickness T around the inner diameter D (mm).
long double MultiLoopInductance(long double N, long double T, long double D);

// The first N among 0.01, 0.02, ... whose inductance reaches L (µH); dw and D in mm. L <= 0
// tries no N and leaves R at zero; so does a bundle at least as thick as the loop's inner
// diameter (T >= D), where the formula stops. An arithmetic fault, or no N within MaxLoopTurns,
// raises EMathError.
void CalcMultiwindingLoopTurns(TMultiLoopResult& R, long double dw, long double D, long double L);
