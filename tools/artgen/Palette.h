// The game's one palette: every painter takes its colours from here so the set looks of a piece.
#pragma once

#include "Canvas.h"

namespace art::palette {

inline constexpr Rgba ink = hex(0x23262F);        // dark text on light panels
inline constexpr Rgba paper = hex(0xFFF9EE);      // panel body
inline constexpr Rgba paperEdge = hex(0xE4D3B4);  // panel rim
inline constexpr Rgba gold = hex(0xF5B83D);
inline constexpr Rgba goldDark = hex(0xB07A1E);
inline constexpr Rgba green = hex(0x3DAA5C);  // primary action
inline constexpr Rgba blue = hex(0x3A7FC2);   // secondary action
inline constexpr Rgba red = hex(0xD8534A);    // destructive action
inline constexpr Rgba slate = hex(0x6B7385);  // quiet action, disabled look
inline constexpr Rgba white = hex(0xFFFFFF);
inline constexpr Rgba shadow = hex(0x000000, 0.35);

// Table cloth centre and rim per card theme 0, 1, 2.
inline constexpr Rgba feltCentre[3] = {hex(0x2F8F55), hex(0x2D6AA8), hex(0x8A3250)};
inline constexpr Rgba feltRim[3] = {hex(0x0F4A2A), hex(0x102C55), hex(0x3A0F22)};

}  // namespace art::palette
