#pragma once
// Inductance of a single rectangular loop of round wire.

// Sides a, b and wire diameter d in mm, mu the relative permeability of the wire's metal.
// Result in µH, not rounded. A zero side or diameter, a logarithm of a non-positive number, or a
// negative inductance (a wire thicker than a side) raises EMathError.
long double RectangularLoopInductance(long double a, long double b, long double d, long double mu);

// L rounded up to the next multiple of 0.001 (a value already on a multiple stays); a value that
// does not fit a 32-bit integer once multiplied by 1000 raises EMathError.
long double RoundUpToThousandths(long double L);
