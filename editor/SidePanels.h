#pragma once

#include <algorithm>

#include "editor/EditorLayout.h"

// Whether the palette draws the row whose top lies at `top`: while any of it
// lies in the list's band, from its top at 94 down to 667, one pixel above
// the MOVE ITEM button.
constexpr bool paletteRowShown(int top) {
    return top + PALETTE_ROW_H >= PALETTE_LIST_Y && top < MOVE_BUTTON_Y - 1;
}

// How far a list of `rows` entries scrolls: until its last row shows whole
// above the MOVE ITEM button, where the thumb reaches the track's end; 0 when
// the list fits.
constexpr int paletteScrollMax(int rows) { return std::max(0, PALETTE_ROW_H * rows - PALETTE_LIST_SHOWN); }
