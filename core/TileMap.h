#pragma once

#include <cstdint>
#include <vector>

#include "core/Geometry.h"
#include "core/StageData.h"

// Placeholder until the tile world lands: a rectangle with a tile code or a
// cover zone's active flag as its kind.
struct TypedRect {
    Rect rect;
    uint8_t kind = 0;
};

// Placeholder until the tile world lands: holds the grid and the derived lists
// the drawing reads.
class TileMap {
public:
    TileGrid tiles{};
    std::vector<TypedRect> coverZones;
    std::vector<TypedRect> typedRects;
};
