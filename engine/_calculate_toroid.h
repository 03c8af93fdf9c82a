#pragma once
// toroid coil routines; included by engine/_calculate.h.
struct TCoil1Result;
