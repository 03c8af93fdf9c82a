#pragma once
// Meander (zigzag) coil printed on a board: inductance and trace length from a fitted power law.

struct TMeanderResult {
    long double L = 0;  // inductance, nH, 3 decimals
    long double s = 0;  // length of the winding, mm, 1 decimal
};

// N turns; W trace width, h turn height, d turn width, a length, all in mm. A zero dimension
// gives L = 0 (the coil cannot be realized); a negative one raises EMathError.
void CalcMeanderInductance(int N, TMeanderResult& R, long double W, long double h, long double d, long double a);
