#pragma once
// The coil forms, numbered as the items of the coil-form bar (the window's FormCoil), and the
// numbered texts of the resource module that name the inputs and results.

namespace coilform {

constexpr int Loop = 0;         // one-turn loop
constexpr int CloseWound = 1;   // single layer, turn to turn
constexpr int Pitched = 2;      // single layer with a pitch
constexpr int Polygon = 3;      // single layer with a pitch on a polygonal former
constexpr int Multilayer = 4;
constexpr int Toroid = 5;       // single layer on a toroid
constexpr int FerriteRing = 6;
constexpr int PotCore = 7;
constexpr int SquareSpiral = 8; // flat coil on a PCB, square turns
constexpr int PcbSpiral = 9;    // flat coil on a PCB, spiral turns
constexpr int Strip = 10;       // single straight conductor on a PCB
constexpr int Count = 11;

constexpr bool IsForm(int form) { return form >= 0 && form < Count; }
// The single-layer forms: insulation list, additional results, the LC results switch.
constexpr bool IsSingleLayer(int form) { return form >= CloseWound && form <= Polygon; }

} // namespace coilform

namespace textid {

constexpr int BlockRule = 2000;
constexpr int FormerDiameter = 2005;
constexpr int WindingLength = 2006;
constexpr int WireDiameter = 2010;
constexpr int WindingPitch = 2011;
constexpr int WindingThickness = 2013;
constexpr int PolygonSides = 2014;
constexpr int OutsideDiameter = 2015;
constexpr int InsideDiameter = 2016;
constexpr int Height = 2017;
constexpr int WindingSpaceDiameter = 2018;
constexpr int CentrePostDiameter = 2019;
constexpr int Permeability = 2020;
constexpr int CoreHeight = 2021;
constexpr int WindingSpaceHeight = 2022;
constexpr int CircuitFrequency = 2023;
constexpr int CircuitCapacitance = 2024;
constexpr int CircuitInductance = 2025;
constexpr int FindFrequency = 2033;
constexpr int FindInductance = 2034;
constexpr int FindCapacitance = 2035;
constexpr int InductanceL = 2037;
constexpr int LoopDiameterResult = 2038;
constexpr int WhatToCalculate = 2040;
constexpr int InitialData = 2041;
constexpr int ByWireDiameter = 2042;
constexpr int ByWindingLength = 2043;
constexpr int TurnPitch = 2047;        // "Winding pitch t:", shown as "s:" on the square spiral
constexpr int ConductorWidth = 2067;   // "... b:", shown as "W:" on the square spiral
constexpr int ConductorLength = 2068;
constexpr int Turns = 2069;
constexpr int CalculationMethod = 2078;
constexpr int WorkingFrequency = 2079;
constexpr int WindingResistance = 2080;
constexpr int Ohm = 2081;
constexpr int LoopDiameter = 2093;
constexpr int MethodOne = 2103;
constexpr int MethodTwo = 2104;
constexpr int WireDiameterList = 2106; // the standard bare diameters, mm, ";"-separated
constexpr int InsulatedWireDiameter = 2107;
constexpr int WireInsulation = 2108;
constexpr int OuterDiameter = 2113;
constexpr int InnerDiameter = 2114;
constexpr int RatioWs = 2115;

} // namespace textid
