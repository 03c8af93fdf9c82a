#pragma once
// Permeability of an unknown ferrite or powdered-iron ring from a few test turns: L in µH,
// lengths in mm, N a count. Bad inputs (a zero turn count, height or inner diameter, equal
// diameters), a negative result (diameters swapped, a negative inductance) and a permeability
// that is no 32-bit integer raise EMathError.
#include <cstdint>

// Relative permeability, rounded up to a whole number. The toroid formula with ln(D1/D2) from
// a diameter ratio of 1.75 on; below it, ln(D1/D2) ~ 2(D1 - D2)/(D1 + D2) of a thin ring.
int32_t CalcRingPermeability(long double L, long double N, long double h, long double D2, long double D1);

// Inductance factor Al in nH per turn squared.
long double RingInductanceFactor(long double L, long double N);
