#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Rect;

// One 5x7 character: five column bytes, leftmost first; bit 0 is the top row.
using Glyph = std::array<uint8_t, 5>;

// The glyph of a byte (a-z read as A-Z); the empty glyph for characters the
// font does not draw, bytes of 128 and above included.
Glyph getGlyph(char c);

// The few characters beyond the font's own that the editor's texts use: a
// bar, a tilde, the arrows of the enemy dialog's directions, a long dash and
// a plus-minus sign, by code point. False, and the glyph untouched, for any
// other.
bool symbolGlyph(uint32_t codePoint, Glyph& glyph);

// True for the bytes text may hold without a warning: 32..95 after folding a-z
// to A-Z, except '$', '\' and '^'.
bool isKnownTextChar(char c);

// Text widths are held at this many px: wider than any screen by far, and
// small enough that centring or offsetting one never overflows an int.
constexpr int kMaxTextWidth = 1 << 26;

// The width of `length` characters at `scale` (cells of 6*scale px; 3 px at
// the half-size scale 0; nothing at a negative scale), held at kMaxTextWidth.
int textWidth(size_t length, int scale);

// The characters [first, last) of a text whose pen starts at x and moves
// `advance` px a character, with glyphs `glyphWidth` px wide, that can land
// on columns [0, surfaceWidth). Only these need looking at, however long the
// text: at most surfaceWidth / advance + 1 of them.
struct GlyphSpan {
    size_t first = 0;
    size_t last = 0;
};
GlyphSpan visibleGlyphs(size_t length, int x, int advance, int glyphWidth, int surfaceWidth);

// How many px wide, in drawing coordinates, the renderer's current target
// is: the logical width, or the target's (or window's) pixels over the scale.
int drawSurfaceWidth(SDL_Renderer* renderer);

// Adds the lit pixels of `glyph` with its top-left corner at (x, y) as
// scale x scale cells.
void appendGlyphCells(std::vector<SDL_Rect>& cells, const Glyph& glyph, int x, int y, int scale);
