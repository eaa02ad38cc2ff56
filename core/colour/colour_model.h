#pragma once
// Hue/saturation/value colours as the hub stores them, their screen colour, and the
// geometry of the colour wheel. The hub and the screens both see these numbers, so the
// arithmetic keeps its single-precision steps, its truncations and its value of pi.
#include <cstdint>

// Screen colour of hue h (degrees), saturation s and value v (percent). A hue of 360 or
// more falls into the magenta-to-red sixth; out-of-range s and v give components whose
// low 8 bits are used as they fall.
void HSVtoRGB(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, std::int32_t h, std::int32_t s, std::int32_t v);

// Top-left corner (x, y) of the wheel cursor for hue H and saturation S, in the 172 x 172
// wheel's own pixels: the disc is centred on (75, 75) with radius 75.
void HSV2Location(std::int32_t H, std::int32_t S, double& x, double& y);

// Hue H and saturation S of a cursor corner (x, y). A corner outside the disc is pulled
// onto its rim along the line to the centre, and the moved corner is handed back.
void Location2HSV(double& x, double& y, double& H, double& S);
