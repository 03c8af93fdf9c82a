#pragma once
// Wire materials, and (below) the quality factor and loss resistance of coils and loops.

enum material { Al = 0, Cu = 1, Ag = 2 };

struct TMaterialRow {
    long double resistivity;    // ohm·m
    long double susceptibility; // relative permeability is 1 + susceptibility
};

extern const TMaterialRow MaterialTable[3];
