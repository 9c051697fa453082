#pragma once

#include <SDL.h>

#include <cstdint>

#include "core/StageData.h"

// The right panel's minimap: the whole tile grid in the editor's tile
// colours, and the part of it the map view shows.

// Writes the grid's picture as MINIMAP_W x MINIMAP_H pixels of three bytes
// (red, green, blue), rows `pitch` bytes apart: each pixel takes the colour
// of the top-left tile of the 2x2 block it stands for.
void fillMinimapPixels(const TileGrid& tiles, uint8_t* pixels, int pitch);

// The view's rectangle on the minimap for a map scrolled by (scrollX, scrollY)
// px at `zoom` px per tile; never smaller than 4x3.
SDL_Rect minimapViewRect(int scrollX, int scrollY, int zoom);
