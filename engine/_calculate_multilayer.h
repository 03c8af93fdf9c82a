#pragma once
// multilayer coil routines; included by engine/_calculate.h.
struct TCoil1Result;
