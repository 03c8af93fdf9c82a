#pragma once
// Inductance of a single-layer coil inside a cylindrical or rectangular screen.

enum TScreenShape { ssCylindrical = 0, ssRectangular = 1 };

// Ind in µH, lengths in mm; result in µH. A zero screen diameter or height, or a negative
// result (a negative inductance), raises EMathError.
long double CalcShieldedInductance(long double H, long double l, long double Ds, long double D, long double Ind);

// The diameter of a cylinder that acts as the screen of the given shape and size (side).
long double EffectiveScreenDiameter(long double Ds, TScreenShape shape);

// A coil wider than the screen, or longer than it is high, does not fit.
bool ScreenFitsCoil(long double D, long double l, long double Ds, long double H);

// Lowering of the inductance in percent, not rounded; Ind = 0 or a negative lowering raises
// EMathError.
long double InductanceReduction(long double shielded, long double Ind);
