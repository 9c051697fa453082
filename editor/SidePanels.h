#pragma once

#include <SDL.h>

#include <algorithm>
#include <string>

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

// The right panel's zoom line, "Zoom: 100%  [-] [+]" at (1048, 58), and its
// two marks, which answer a click as ZOOM- and ZOOM+ do. The marks move with
// the number of digits, so the drawing and the clicks both take them from
// here; each answers over its three characters and 2 px around them.
struct ZoomLine {
    std::string text;
    SDL_Rect minus, plus;
};
constexpr int ZOOM_LINE_X = 1048;
constexpr int ZOOM_LINE_Y = 58;
ZoomLine zoomLine(int zoom);
