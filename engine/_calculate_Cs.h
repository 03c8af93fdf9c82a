#pragma once
// Self-capacitance of a single-layer coil.

// Pitch p, winding diameter D and winding length l in mm; the result in pF, not rounded.
long double SelfCapacitance(long double p, long double D, long double l);
