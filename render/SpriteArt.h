#pragma once

#include <cstdint>
#include <vector>

// One sprite picture as ARGB words (alpha in the top byte), row by row from the
// top; alpha 0 is transparent, every other pixel opaque.
struct SpritePicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// The drawn picture of a sprite slot. The left-facing hero slots (12..16) have
// no picture of their own (they mirror 7..11) and come back empty, as does any
// slot outside 0..25.
SpritePicture spritePicture(int slot);
