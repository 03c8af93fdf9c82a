#pragma once
// Coil routines: single-layer, multilayer, toroidal, pot-core and planar coils.
#include <QString>

struct TCoil1Result {
    long double w = 0;
    long double sec = 0;
    long double thd = 0;
    long double fourth = 0;
    long double five = 0;
};

// A wire length in metres as a value (rounded to 3 decimals) in the display system that the
// length multiplier implies; the unit text ("mm", "cm", "m", "inches", "fit") goes to unitText.
long double LengthToText(QString& unitText, long double length, long double multiplier);

// The routines, grouped by coil family.
#include "engine/_calculate_single.h"
#include "engine/_calculate_multilayer.h"
#include "engine/_calculate_toroid.h"
