#pragma once
// Toroidal, pot-core and planar coil routines; included by engine/_calculate.h.
// Lengths mm, inductance µH; results rounded to InitMeasure.dwAccuracy decimals.
struct TCoil1Result;

// Ring of rectangular cross-section. R.w turns, R.sec wire length in m with 100 mm of leads
// (0 when the winding does not fit through the hole).
void ToroidTurns(TCoil1Result& R, long double OD, long double ID, long double h, long double Lt, long double d);
long double ToroidInductance(long double OD, long double ID, long double h, long double N);
void FerriteRingTurns(TCoil1Result& R, long double OD, long double ID, long double h, long double mu,
                      long double Lt, long double d);
long double FerriteRingInductance(long double OD, long double ID, long double h, long double N, long double mu);

// variant 0 and any other variant select the two core constants.
long double PotCoreTurns(int variant, long double D7_1, long double D7_2, long double d7_3, long double d7_4,
                         long double h7_1, long double h7_2, long double mu, long double Lt);

// Square spiral: R.w turns (0 when not realizable), R.sec pitch (dout - din)/(2N), R.thd
// conductor width.
void SquareSpiralTurns(TCoil1Result& R, long double dout, long double din, long double ratio, long double Lt);
// Fails (EMathError) for N turns of pitch s and width W that overrun the inner size by more than
// half a pitch on each side: 2·((N - 1)·s + W) > dout - din + s.
long double SquareSpiralInductance(long double dout, long double din, long double s, long double W, long double N);

// Round printed spiral: R.w turns (0 when not realizable), R.sec pitch, R.thd conductor width.
void PcbSpiralTurns(TCoil1Result& R, long double OD, long double ID, long double ratio, long double Lt);
long double PcbSpiralInductance(long double OD, long double ID, long double N);

// Straight printed conductor: the length for an inductance, 0 when 1000 mm or more would be needed.
long double StripLengthForInductance(long double b, long double Lt);
long double StripInductance(long double l, long double b);
