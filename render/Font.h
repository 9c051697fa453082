#pragma once

#include <array>
#include <cstdint>

// One 5x7 character: five column bytes, leftmost first; bit 0 is the top row.
using Glyph = std::array<uint8_t, 5>;

// The glyph of a byte (a-z read as A-Z); the empty glyph for characters the
// font does not draw, bytes of 128 and above included.
Glyph getGlyph(char c);

// True for the bytes text may hold without a warning: 32..95 after folding a-z
// to A-Z, except '$', '\' and '^'.
bool isKnownTextChar(char c);
