#pragma once

#include "editor/EditorLayout.h"

// Whether the palette draws the row whose top lies at `top`: while any of it
// lies in the list's band, from its top at 94 down to 667, one pixel above
// the MOVE ITEM button.
constexpr bool paletteRowShown(int top) {
    return top + PALETTE_ROW_H >= PALETTE_LIST_Y && top < MOVE_BUTTON_Y - 1;
}
