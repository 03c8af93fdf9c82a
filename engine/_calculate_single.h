#pragma once
// single coil routines; included by engine/_calculate.h.
// Single-layer coils of round wire: the one-turn loop (form 0), the close-wound coil (form 1), the
// coil wound with a pitch (form 2) and the pitched coil on a polygonal former (form 3).
// Lengths in mm, inductances in µH, wire lengths in metres. Results that fill a TCoil1Result or
// are returned as "rounded" are rounded to InitMeasure.dwAccuracy decimals.
struct TCoil1Result;

// Turns, not rounded, of a coil of winding diameter Dc (through the wire centres), wire d and
// pitch p that has the inductance Lt within 0.1 %; wireLength receives the filament length of
// the last evaluation. A search that does not settle within a few hundred coils fails
// (EMathError).
long double TurnsForInductance(long double& wireLength, long double Dc, long double d, long double p, long double Lt);
// Same on an n-sided polygonal former whose corner-to-corner winding diameter is Dc.
long double TurnsForInductancePolygon(long double& wireLength, long double Dc, long double d, long double p, int n,
                                      long double Lt);

// One-turn loop: the diameter that reaches Lt with wire d, not rounded, so that a caller decides
// on the loop whatever the decimals shown; 0 when none up to 10000 mm reaches it, or the one that
// does is not wider than its wire.
long double LoopDiameterForInductance(long double d, long double Lt);
// One-turn loop of diameter Dl and wire d, rounded; a loop not wider than its wire fails
// (EMathError).
long double LoopInductance(long double Dl, long double d);

// Former D, wire d, outer diameter k, pitch p: R.w turns, R.sec winding length, R.thd wire length.
void SingleLayerTurns(TCoil1Result& R, long double D, long double d, long double k, long double p, long double Lt);
// The winding length of a close-wound coil of N turns of outer diameter k is (N + 1)·k, from the
// outer edge of the first turn to that of the last, on both tabs.
// Close-wound coil of winding length l on former D: R.w turns, R.sec bare wire diameter (outer
// taken as 1.07 times), R.thd wire length; all 0 when no wire from a micrometre to 10 mm gives
// the length, or none is found within the search's evaluations.
void SingleLayerWireDiameter(TCoil1Result& R, long double D, long double l, long double Lt);
// Close-wound coil of winding length l: R.w turns (l/k − 1), R.sec inductance, R.thd wire length.
// A length of k or less holds no turn and fails (EMathError).
void CloseWoundInductance(TCoil1Result& R, long double D, long double d, long double k, long double l);
// Coil of N turns wound with pitch p, rounded.
long double PitchedInductance(long double D, long double d, long double k, long double p, long double N);
// n-sided polygonal former: R.w turns, R.sec winding length, R.thd wire length.
void PolygonTurns(int n, TCoil1Result& R, long double D, long double d, long double k, long double p, long double Lt);
// Polygonal former of n sides, N turns, rounded.
long double PolygonInductance(int n, long double D, long double d, long double k, long double p, long double N);
