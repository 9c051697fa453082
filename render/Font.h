#pragma once

#include <array>
#include <cstdint>

// Placeholder until the font lands: the 5x7 glyph lookup (five column bytes,
// bit 0 the top row; a-z fold to A-Z; unknown characters are empty).
using Glyph = std::array<uint8_t, 5>;
Glyph getGlyph(char c);
